// The reporting store on the test server: the status names, the presence
// test of the keys, the readers that decide whether an invoice counts as
// reported (test rows hidden outside test mode), the screens' filters, the
// writers and the schema version switch with its fall-back.
#include "invoicing/nav/nav2018.h"
#include "invoicing/nav/navinit.h"
#include "invoicing/nav/tervixnav2018.h"

#include "invoicing/data/szdata.h"
#include "framework/tervixopciotabla.h"
#include "hooks/invoiceoutputhooks.h"
#include "base/kxcrypttools.h"
#include "framework/tervixcds.h"
#include "framework/tervixquery.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "tests/support/businesssuite.h"
#include "tests/support/pgfixture.h"
#include "tests/support/raised.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace test_tervixnav2018 {

namespace {

using namespace Tervix_NAV_2018;
using tvxtest::RaisedMessage;

// Fixture for the store tests: SetUp writes one company, one invoice series row and version option
// 3.0, and tests add invoices with Szamla and their report rows with Sor. A test that changes
// tervixparams directly calls FreeGlobalOpcioTabla afterwards, because otherwise the option table
// already loaded in the process could still answer with the old value.
class NavTarolo : public tvxtest::BusinessSuite {
protected:
    // Members are built in this order and destroyed in reverse, so the table guard outlives both
    // the installation and the user scope.
    tvxtest::TTruncateEachTest FUres{Db(), {"nav_trans_hist", "nav_trans", "nav_keys", "nav_kliens_log", "szamfo",
                                            "szadm", "cegadat", "tervixparams", "mailtosend"}};
    // With no stored option this installation gets version 2.0, as the schema version test shows,
    // so SetUp has to store 3.0 explicitly.
    tvxtest::TInstallationScope FNyomda{375};
    // The key test passes the same 7 as its user, and the log rows of the writers' test must carry
    // it in x_ins_user.
    tvxtest::TUserScope FUser{7};

    void SetUp() override
    {
        // Company data and options remembered from an earlier test are dropped before the new rows
        // go in, so the first read afterwards comes from this test's tables.
        SzData::Felejt();
        FreeGlobalOpcioTabla();
        Db().Exec(QStringLiteral("insert into szadm (jel) values ('21/');"
                                 "insert into cegadat (kod, alapertelmezett, nev) values (0, true, 'Nyomda Kft.');"
                                 "insert into tervixparams (opcionev, ertek) values ('NAV_VERZIO', '3.0')"));
        // Read only after the cegadat row exists. Szamla and Sor write this code into their rows
        // and Szamok binds it, so rows and filters meet on the same company.
        FCeg = SzData::AktivCeg();
    }
    void TearDown() override
    {
        SzData::Felejt();
        FreeGlobalOpcioTabla();
        // The version test installs a callback that captures a local list by reference. Clearing
        // it here also covers a test that an ASSERT ended early; a later call would otherwise
        // reach a list that is gone.
        NAV_2018::NAVUzenetProc = nullptr;
    }

    int FCeg = 0;

    // Inserts one invoice head and returns its generated kod, which Sor needs. An empty Kapcsolt
    // is stored as null, so the invoice counts as an original and not as a correction. The default
    // date lies after the start date used by the unhandled filter; 2018-06-30 lies before it.
    int Szamla(const QString& Szam, const QString& Kapcsolt = {}, const char* Kelt = "2026-03-01")
    {
        return Conn()
            ->QueryValue(QStringLiteral("insert into szamfo (szamlaszam, cegkod, kelt, kapcsoltszamla) values ($1, $2,"
                                        " $3::date, nullif($4, '')) returning kod"),
                         {Szam, FCeg, QString::fromLatin1(Kelt), Kapcsolt})
            .toInt();
    }
    // Adds one report attempt to an invoice; repeated calls build up its history. The number is
    // copied from szamfo by the select, so it cannot differ from the head, but a kod missing there
    // inserts nothing and raises no error. An empty Trid becomes null, meaning no transaction id.
    void Sor(int Szamfo, const char* Statusz, bool Feladando = true, bool Teszt = false, const char* Trid = "")
    {
        Conn()->ExecSQL(QStringLiteral("insert into nav_trans (ceg_kod, szamfo_kod, szamlaszam, statusz, feladando,"
                                       " teszt_feladas, transaction_id, verzio) select $1, kod, szamlaszam, $3, $4,"
                                       " $5, nullif($6, ''), '3.0' from szamfo where kod = $2"),
                        {FCeg, Szamfo, QString::fromLatin1(Statusz), Feladando, Teszt, QString::fromLatin1(Trid)});
    }
    // Runs a filter as a subquery and returns the invoice numbers sorted, so the expectations do
    // not depend on the filter's own row order. The filter must deliver a column called szamlaszam
    // and take a cegkod parameter.
    QStringList Szamok(const QString& Sql, const QString& Statusz = {})
    {
        std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, QStringLiteral("select string_agg(szamlaszam, ','"
                                                                                    " order by szamlaszam) from (")
                                                                         + Sql + QStringLiteral(") x")));
        q->ParamByName(QStringLiteral("cegkod"))->SetAsInteger(FCeg);
        // Bound only on request, because only the status filter is called with a statusz value
        // here.
        if (!Statusz.isEmpty())
            q->ParamByName(QStringLiteral("statusz"))->SetAsString(Statusz);
        q->Open();
        // string_agg over no rows gives null; skipping empty parts turns an empty text into an
        // empty list instead of a list holding one empty number.
        return q->Fields()[0]->AsString().split(QLatin1Char(','), Qt::SkipEmptyParts);
    }
};

TEST_F(NavTarolo, StatusNamesFollowTheTableAndUnknownCodesShowThemselves)
{
    TDataSet* t = NAVStatuszNevek();
    QStringList sorok;
    for (t->First(); !t->Eof(); t->Next())
        sorok << t->FieldByName(QStringLiteral("kod"))->AsString() + u'=' + t->FieldByName(QStringLiteral("nev"))->AsString();
    // The order is checked as well as the names: the empty code with its <nincs> entry comes
    // first.
    EXPECT_EQ(sorok, (QStringList{QStringLiteral("=<nincs>"), QStringLiteral("nembekuldendo=[nem beküldendő]"),
                                  QStringLiteral("bekuldendo=Beküldendő"), QStringLiteral("bekuldve=Beküldve"),
                                  QStringLiteral("befogadva=Befogadva"), QStringLiteral("feldolgozva=Feldolgozva"),
                                  QStringLiteral("feldolgozva_hibaval=HIBÁS"),
                                  QStringLiteral("feldolgozva_figyelmeztetessel=Figyelmeztetéssel feldolgozva")}));
    // The loop above ran to the end, yet the next caller must find the table standing on its first
    // row.
    EXPECT_EQ(NAVStatuszNevek()->RecNo(), 1);

    TTervixClientDataSet ds;
    ds.FieldDefs().Add(QStringLiteral("statusz"), ftString, 30);
    ds.FieldDefs().Add(QStringLiteral("statusz_nev"), ftString, 50);
    ds.CreateDataSet();
    // The first code is missing from the table listed above, so its display name falls back to the
    // code itself; the second has an entry and becomes HIBÁS.
    for (const char* kod : {"bekuldesihiba", "feldolgozva_hibaval"}) {
        ds.Append();
        ds.FieldByName(QStringLiteral("statusz"))->SetAsString(QString::fromLatin1(kod));
        // Called while the appended row is still being edited: it reads statusz of the current
        // record and fills statusz_nev, and Post then stores both.
        NAVStatuszNevekBeallitasa(&ds);
        ds.Post();
    }
    ds.First();
    EXPECT_EQ(ds.FieldByName(QStringLiteral("statusz_nev"))->AsString(), QStringLiteral("bekuldesihiba"));
    ds.Next();
    EXPECT_EQ(ds.FieldByName(QStringLiteral("statusz_nev"))->AsString(), QStringLiteral("HIBÁS"));
}

// The lookup has two steps: a row with the user's own code decides if there is one, otherwise the
// company's row marked primary does. The chosen row must have its four values filled; a blank one
// counts as missing.
TEST_F(NavTarolo, UsableKeysAreTheUsersOwnRowElseTheCompanysPrimaryOne)
{
    struct TEset {
        const char* Sorok;   // user_kod, elsodleges, the four values
        bool Rendben;
    };
    // In the fourth set user 7 has a row whose signing key is a single space, so the answer is
    // false although the company's row is complete. In the fifth the row belongs to user 8, so the
    // company's row is used, and its null password makes the answer false.
    const TEset esetek[] = {
        {"(7, false, 'l', 'p', 'a', 'c')", true},
        {"(0, true, 'l', 'p', 'a', 'c')", true},
        {"(0, null, 'l', 'p', 'a', 'c')", false},                                       // null is not primary
        {"(7, false, 'l', 'p', ' ', 'c'), (0, true, 'l', 'p', 'a', 'c')", false},       // the user's row decides
        {"(8, false, 'l', 'p', 'a', 'c'), (0, true, 'l', null, 'a', 'c')", false},
        {"", false},
    };
    for (const auto& e : esetek) {
        Db().Exec(QStringLiteral("delete from nav_keys"));
        // An empty set inserts nothing, since a values list without rows is not valid SQL. The
        // boolean cast is for the set with a lone null: PostgreSQL types such a column as text,
        // which it would not store in a boolean column.
        if (*e.Sorok)
            Db().Exec(QStringLiteral("insert into nav_keys (ceg_kod, user_kod, elsodleges, techlogin, techpassword,"
                                     " techalairokulcs, techcserekulcs) select 1, u, e::boolean, l, p, a, c from (values %1) v(u, e, l, p, a, c)")
                          .arg(QString::fromLatin1(e.Sorok)));
        EXPECT_EQ(NAVKulcsRendben(1, 7), e.Rendben) << e.Sorok;
    }
    EXPECT_FALSE(NAVKulcsRendben(2, 7));
}

// Six invoices cover the histories that matter, from a test row alone to a failure followed by a
// success. The same rows are then read under version 3.0, under 2.0 and in test mode, so a changed
// answer can only come from the setting.
TEST_F(NavTarolo, ReportedInvoicesAreDecidedOverAllTheirRowsWithTestRowsHidden)
{
    const int csakTeszt = Szamla(QStringLiteral("A1"));
    // The last flag marks a test submission. As this is the invoice's only row, it looks
    // unreported until test mode is switched on at the end.
    Sor(csakTeszt, "feldolgozva", true, true);
    const int bekuldve = Szamla(QStringLiteral("A2"));
    Sor(bekuldve, "bekuldve");
    const int hibas = Szamla(QStringLiteral("A3"));
    Sor(hibas, "feldolgozva_hibaval");
    const int javitott = Szamla(QStringLiteral("A4"));
    // A failed attempt followed by a processed one: the success decides, so A4 counts as reported
    // while A3, with the failure alone, does not.
    Sor(javitott, "feldolgozva_hibaval");
    Sor(javitott, "feldolgozva_figyelmeztetessel");
    const int nem = Szamla(QStringLiteral("A5"));
    Sor(nem, "nembekuldendo", false);
    const int uj = Szamla(QStringLiteral("A6"));
    Sor(uj, "bekuldendo");

    // Kuldott30 and Kuldott20 are the loose answers under each version, Feldolgozott is the strict
    // answer with the second argument true, and Feladott is the answer of NAVFeladottE.
    struct TEset {
        int Kod;
        bool Kuldott30, Kuldott20, Feldolgozott, Feladott;
    };
    // A2 shows the version difference: a row that is merely bekuldve counts under 3.0 but not
    // under 2.0. A3 and A6 show that NAVFeladottE asks less: a failed or still waiting row is
    // enough, while A5, marked as not to be sent, is not.
    const TEset esetek[] = {
        {csakTeszt, false, false, false, false}, {bekuldve, true, false, false, true},
        {hibas, false, false, false, true},      {javitott, true, true, true, true},
        {nem, false, false, false, false},       {uj, false, false, false, true},
    };
    for (const auto& e : esetek) {
        EXPECT_EQ(NAVSzamlaBekuldve(e.Kod, false), e.Kuldott30) << e.Kod;
        EXPECT_EQ(NAVSzamlaBekuldve(e.Kod, true), e.Feldolgozott) << e.Kod;
        EXPECT_EQ(NAVFeladottE(e.Kod), e.Feladott) << e.Kod;
    }
    // The rows stay as they are; only the stored version changes, and the option table is reloaded
    // so that the readers see it.
    Db().Exec(QStringLiteral("update tervixparams set ertek = '2.0'"));
    FreeGlobalOpcioTabla();
    for (const auto& e : esetek)
        EXPECT_EQ(NAVSzamlaBekuldve(e.Kod, false), e.Kuldott20) << e.Kod;

    // In test mode the test rows count.
    tvxtest::TInstallationScope tesztmod{986};
    EXPECT_TRUE(NAVSzamlaBekuldve(csakTeszt, true));
    EXPECT_TRUE(NAVFeladottE(csakTeszt));
}

// E1 is the original and H1 to H3 point to it by number. H2 is still waiting, which alone makes
// the answer false although H1 and H3 have arrived.
TEST_F(NavTarolo, CorrectionsCountAsReportedOnlyWhenEveryOneIs)
{
    Sor(Szamla(QStringLiteral("E1")), "feldolgozva");
    Sor(Szamla(QStringLiteral("H1"), QStringLiteral("E1")), "feldolgozva");
    const int masodik = Szamla(QStringLiteral("H2"), QStringLiteral("E1"));
    Sor(masodik, "bekuldendo");
    Sor(Szamla(QStringLiteral("H3"), QStringLiteral("E1")), "befogadva");
    EXPECT_TRUE(NAVKapcsoltSzamlaBekuldve(QStringLiteral("E1"), true));
    EXPECT_FALSE(NAVHelyesbitokBekuldve(QStringLiteral("E1")));
    // Under version 3.0 bekuldve is already enough, so moving H2 to it turns the answer for the
    // whole group to true.
    Db().Exec(QStringLiteral("update nav_trans set statusz = 'bekuldve' where szamfo_kod = %1").arg(masodik));
    EXPECT_TRUE(NAVHelyesbitokBekuldve(QStringLiteral("E1")));
    // A number without an invoice raises an error instead of returning false, so a mistyped
    // reference is not taken for an unreported invoice.
    EXPECT_EQ(RaisedMessage([] { NAVKapcsoltSzamlaBekuldve(QStringLiteral("X9"), false); }),
              QStringLiteral("A kapcsolt számla nem található (számlaszám: X9)!"));
}

// The function returns 0 and fills the number when it finds the row, and -1 otherwise.
TEST_F(NavTarolo, TheTransactionIdLeadsToItsInvoiceNumber)
{
    Sor(Szamla(QStringLiteral("T1")), "befogadva", true, false, "TRID00000000001");
    Sor(Szamla(QStringLiteral("T2")), "befogadva", true, true, "TRID00000000002");
    QString szam = QStringLiteral("marad");
    // An empty id finds nothing, and the variable passed in keeps its former text.
    EXPECT_EQ(NAVTranzakcioSzamlaszama(FCeg, QString(), szam), -1);
    EXPECT_EQ(szam, QStringLiteral("marad"));
    // This id exists, but on a test row, which is hidden outside test mode. The next call has a
    // real id under the wrong company, which must not match either.
    EXPECT_EQ(NAVTranzakcioSzamlaszama(FCeg, QStringLiteral("TRID00000000002"), szam), -1);
    EXPECT_EQ(NAVTranzakcioSzamlaszama(FCeg + 1, QStringLiteral("TRID00000000001"), szam), -1);
    EXPECT_EQ(NAVTranzakcioSzamlaszama(FCeg, QStringLiteral("TRID00000000001"), szam), 0);
    EXPECT_EQ(szam, QStringLiteral("T1"));
}

// One set of invoices runs through the filters, so each expectation also shows which neighbours a
// filter leaves out.
TEST_F(NavTarolo, TheScreensFiltersPickTheirInvoices)
{
    Szamla(QStringLiteral("N1"));                                  // no row
    Szamla(QStringLiteral("N0"), {}, "2018-06-30");                // before the start date
    Sor(Szamla(QStringLiteral("N2")), "feldolgozva", true, true);  // test rows only
    Sor(Szamla(QStringLiteral("F1")), "nembekuldendo", false);
    const int ketszer = Szamla(QStringLiteral("F2"));
    Sor(ketszer, "nembekuldendo", false);
    // The later sending error overrides the earlier mark: F2 leaves the list of invoices not to be
    // sent and joins those not accepted yet.
    Sor(ketszer, "bekuldesihiba");
    Sor(Szamla(QStringLiteral("B1")), "bekuldendo");
    Sor(Szamla(QStringLiteral("B2")), "bekuldve");
    Sor(Szamla(QStringLiteral("K1")), "befogadva", true, false, "TRIDK1");
    const int hibas = Szamla(QStringLiteral("H1"));
    Sor(hibas, "feldolgozva_hibaval");
    const int javitott = Szamla(QStringLiteral("H2"));
    Sor(javitott, "feldolgozva_hibaval");
    // The success after the failure takes H2 out of the failed list, and its transaction id puts
    // it into the transaction list beside K1.
    Sor(javitott, "feldolgozva", true, false, "TRIDH2");

    const QString mezok = QStringLiteral("szamfo.szamlaszam");
    // N2 counts as unhandled because its only row is a test row; N0 has no row either but is kept
    // out by its date.
    EXPECT_EQ(Szamok(NAVNemKezeltSzamlakSQL(mezok)), (QStringList{QStringLiteral("N1"), QStringLiteral("N2")}));
    EXPECT_EQ(Szamok(NAVNemFeladandoSzamlakSQL(mezok)), QStringList{QStringLiteral("F1")});
    EXPECT_EQ(Szamok(NAVBeNemFogadottSzamlakSQL(mezok)),
              (QStringList{QStringLiteral("B1"), QStringLiteral("B2"), QStringLiteral("F2")}));
    // The status goes in twice: the first builds the SQL text, the second is bound to the statusz
    // parameter that the text contains.
    EXPECT_EQ(Szamok(NAVStatuszSzamlakSQL(QStringLiteral("feldolgozva_hibaval"), mezok), QStringLiteral("feldolgozva_hibaval")),
              QStringList{QStringLiteral("H1")});
    EXPECT_EQ(Szamok(NAVStatuszSzamlakSQL(QStringLiteral("bekuldesihiba"), mezok), QStringLiteral("bekuldesihiba")),
              QStringList{QStringLiteral("F2")});
    EXPECT_EQ(Szamok(NAVTranzakcioSzamlakSQL()), (QStringList{QStringLiteral("H2"), QStringLiteral("K1")}));

    tvxtest::TInstallationScope tesztmod{986};
    // Test mode changes the list in two ways: the start date no longer keeps N0 out, and N2's test
    // row now counts, so N2 drops out.
    EXPECT_EQ(Szamok(NAVNemKezeltSzamlakSQL(mezok)), (QStringList{QStringLiteral("N0"), QStringLiteral("N1")}));
}

// NAVFelAdatEllenorzes appends one line for each problem it finds and returns true when it appends
// none. Elado decides whether the messages speak of the seller or the buyer, and Tipus which form
// the tax number must have.
TEST_F(NavTarolo, ThePartyCheckNamesWhatTheServiceWouldRefuse)
{
    struct TEset {
        bool Elado;
        const char* Adoszam;
        const char* Nev;
        const char* Irsz;
        const char* Varos;
        int Tipus;
        const char* Hibak;
    };
    // The EU form is two letters and then 2 to 13 letters or digits. AT12345678 fits; A112345678
    // has a digit in second place and is refused for its characters; ATU leaves one character
    // after the country code and is refused for its length. Type 3 accepts an empty tax number.
    const TEset esetek[] = {
        {false, "12345678-1-42", "Vevő Kft.", "9700", "Szombathely", 0, ""},
        {false, "12345678/1/42", "Vevő Kft.", "9700", "Szombathely", 0,
         "\r\n - A(z) vevő adószámában érvénytelen karakterek szerepelnek (\"12345678/1/42\")!"},
        {false, "AT12345678", "Kunde GmbH", "1010", "Wien", 1, ""},
        {false, "A112345678", "Kunde GmbH", "1010", "Wien", 1,
         "\r\n - A(z) vevő adószámában érvénytelen karakterek szerepelnek (\"A112345678\")!"},
        {false, "ATU", "Kunde GmbH", "1010", "Wien", 1,
         "\r\n - A(z) vevő EU adószám nem megfelelelő hosszúságú! [A-Z]{2}[0-9A-Z]{2,13}"},
        {false, "", "Magán Péter", "9700", "Szombathely", 3, ""},
        {true, "1234567", "Nyomda Kft.", "1052", "Budapest", 1, ""},   // no length test for a foreign buyer's invoice
        {true, "1234567", " ", "", " ", 0,
         "\r\n - A(z) eladó neve kitöltetlen!\r\n - A(z) eladó irányítószám túl rövid (\"\")!"
         "\r\n - A(z) eladó adószám kitöltetlen vagy nem megfelelelő hosszúságú!\r\n - A(z) eladó város kitöltetlen!"},
    };
    for (const auto& e : esetek) {
        // Text put in beforehand shows that messages are added behind what the caller has already
        // collected, not written over it.
        QString hibak = QStringLiteral("elotte");
        EXPECT_EQ(NAVFelAdatEllenorzes(e.Elado, QString::fromUtf8(e.Adoszam), QString::fromUtf8(e.Nev),
                                       QString::fromUtf8(e.Irsz), QString::fromUtf8(e.Varos), hibak, e.Tipus),
                  !*e.Hibak)
            << e.Adoszam;
        EXPECT_EQ(hibak, QStringLiteral("elotte") + QString::fromUtf8(e.Hibak)) << e.Adoszam;
    }
    // Under 2.0 an EU number is held to the domestic form.
    Db().Exec(QStringLiteral("update tervixparams set ertek = '2.0'"));
    FreeGlobalOpcioTabla();
    QString hibak;
    EXPECT_FALSE(NAVFelAdatEllenorzes(false, QStringLiteral("AT12345678"), QStringLiteral("Kunde GmbH"),
                                      QStringLiteral("1010"), QStringLiteral("Wien"), hibak, 1));
    // The same number passed above under 3.0. Now it fails both the character test and the length
    // test, and the two messages come in that order.
    EXPECT_EQ(hibak, QStringLiteral("\r\n - A(z) vevő adószámában érvénytelen karakterek szerepelnek (\"AT12345678\")!"
                                    "\r\n - A(z) vevő adószám kitöltetlen vagy nem megfelelelő hosszúságú!"));

    TTervixClientDataSet fej;
    for (const char* m : {"kelt", "teljesites", "fizetes"})
        fej.FieldDefs().Add(QString::fromLatin1(m), ftDate);
    fej.CreateDataSet();
    fej.Append();
    // Only this date gets a value, so kelt and fizetes stay null and must both be named.
    fej.FieldByName(QStringLiteral("teljesites"))->SetAsDateTime(45000);
    fej.Post();
    QString datumok;
    // The result is true even with two dates missing; what was found is told only by the text, so
    // a caller has to look at that.
    EXPECT_TRUE(NAVDatumMezokEllenorzes(&fej, datumok));
    EXPECT_EQ(datumok, QStringLiteral("\r\n- A számla dátum mező (\"kelt\") kitöltetlen!"
                                      "\r\n- A számla dátum mező (\"fizetés\") kitöltetlen!"));
}

// Follows one invoice through the writers: create the report row, change its status, add history,
// then save client logs and the mail that a failure may queue.
TEST_F(NavTarolo, WritersKeepTheRowsAndSayWhatFailed)
{
    const int szamfo = Szamla(QStringLiteral("W1"));
    TNav_trans_mezok m;
    m.nyomda_kod = 375;
    m.ceg_kod = FCeg;
    m.szamfo_kod = szamfo;
    m.szamlaszam = QStringLiteral("W1");
    m.statusz = QStringLiteral("bekuldendo");
    m.feladando = true;
    m.verzio = QStringLiteral("2.0");
    m.muvelet = QStringLiteral("CREATE");
    const int kod = NAVTranzRekordLetrehozas(m);
    // CREATE was passed in, but the row is written for version 2.0 and its muvelet stays null,
    // which coalesce shows as a dash.
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select statusz || '|' || coalesce(muvelet, '-') from nav_trans where kod = %1")
                                  .arg(kod)),
              QStringLiteral("bekuldendo|-"));
    // A second open attempt of the invoice is refused by the store.
    const QString hiba = RaisedMessage([&] { NAVTranzRekordLetrehozas(m); }).value_or(QString());
    // Only the fixed beginning is compared, because the rest is the database's own error text. If
    // nothing was raised, value_or gives an empty string and the check fails.
    EXPECT_TRUE(hiba.startsWith(QStringLiteral("Nem sikerült a NAV tranzakció tábla rekord létrehozása! Hibaüzenet: ")))
        << hiba.toStdString();

    NAVTranzRekordModositas(kod, QStringLiteral("befogadva"), QStringLiteral("TRW1"));
    // An empty transaction id means no change: the status moves on, but TRW1 from the call before
    // must still be there.
    NAVTranzRekordModositas(kod, QStringLiteral("feldolgozva"), QString());
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select statusz || '|' || transaction_id from nav_trans where kod = %1").arg(kod)),
              QStringLiteral("feldolgozva|TRW1"));
    // An update that meets no row is an error naming the code, not a silent success.
    EXPECT_EQ(RaisedMessage([] { NAVTranzRekordModositas(999999, QStringLiteral("x"), QString()); }),
              QStringLiteral("Nem létező rekord (kód: 999999)!"));

    TNav_trans_hist_mezok h;
    h.trans_kod = kod;
    h.statusz = QStringLiteral("befogadva");
    h.statuszindok = QStringLiteral("TRW1");
    h.verzio = QStringLiteral("2.0");
    NAVTranzHistRekordLetrehozas(h);
    // The same record with a key that does not exist in nav_trans must be refused, so no history
    // is left without its row.
    h.trans_kod = 999999;
    EXPECT_TRUE(RaisedMessage([&] { NAVTranzHistRekordLetrehozas(h); })
                    .value_or(QString())
                    .startsWith(QStringLiteral("Nem sikerült a NAV tranzakció história tábla rekord létrehozása!")));

    const QString egyedi = NAVEgyediKod(QStringLiteral("SZFEL_"));
    // The code is the given prefix, 32 uppercase hexadecimal digits, an underscore and a decimal
    // number.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^SZFEL_[0-9A-F]{32}_\\d+$")).match(egyedi).hasMatch()) << egyedi.toStdString();
    NAVKliensNaploMentes(szamfo, egyedi, QStringLiteral("napló"), QString(), true);
    // A failure without an invoice or a code of its own: -1 stands for no invoice, and the store
    // makes up a code of 32 characters, checked at the end.
    NAVKliensNaploMentes(-1, QString(), QStringLiteral("adószám"), QStringLiteral("hiba"), false);
    // Without the developers' mailbox no report is queued; with it, one.
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select count(*) from mailtosend")), QStringLiteral("0"));
    Db().Exec(QStringLiteral("insert into tervixparams (opcionev, ertek) values ('Tervix.Fejlesztok.EmailCimek',"
                             " 'fejleszto@example.invalid')"));
    FreeGlobalOpcioTabla();
    NAVKliensNaploMentes(-1, QStringLiteral("ADOSZAM_X"), QStringLiteral("lépések"), QStringLiteral("a hiba"), false);
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select cimzett || '|' || targy from mailtosend")),
              QStringLiteral("fejleszto@example.invalid|NAV ONLINE Számla beküldési hiba ()"));
    const QString torzs = Db().QueryValue(QStringLiteral("select uzenet from mailtosend"));
    // The body starts with a readable line giving the log row's key and code, so the record can be
    // found without unscrambling anything.
    EXPECT_TRUE(torzs.startsWith(Db().QueryValue(QStringLiteral("select 'NKL-RECID: ' || kod || '/ADOSZAM_X' from"
                                                                " nav_kliens_log where egyedi_kod = 'ADOSZAM_X'"))
                                 + QStringLiteral("\r\n\r\n")));
    // The details themselves travel in scrambled blocks and are compared after being turned back.
    EXPECT_TRUE(kxcrypttools::UnscrambleTextBlocks(torzs).contains(
        QStringLiteral("Számla ID: -1\r\nEgyedi kód: ADOSZAM_X\r\nHibák: \r\n++++++++++++++++++++\r\n\r\na hiba\r\n"
                       "++++++++++++++++++++\r\nNapló: \r\n++++++++++++++++++++\r\n\r\nlépések\r\n++++++++++++++++++++")))
        << kxcrypttools::UnscrambleTextBlocks(torzs).toStdString();
    // Three saves give three rows in order: the success with its invoice, the failure with the
    // generated code of 32 characters, and ADOSZAM_X, which is 9 characters long.
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select x_ins_user || '|' || szamla_kod || '|' || length(egyedi_kod) || '|' ||"
                                            " sikeres from nav_kliens_log order by kod")),
              (QStringList{QStringLiteral("7|%1|%2|true").arg(szamfo).arg(egyedi.size()), QStringLiteral("7|-1|32|false"),
                           QStringLiteral("7|-1|9|false")}));
}

TEST_F(NavTarolo, TheSchemaVersionIsSetByTheInstallationAndFallsBackWithoutTheNewColumns)
{
    struct TEset {
        int Nyomda;
        const char* Verzio;
    };
    // With no option stored, the installation number decides the version and the answer is written
    // back to tervixparams, which the second check reads.
    for (const TEset& e : {TEset{986, "3.0"}, TEset{1111, "3.0"}, TEset{10427, "3.0"}, TEset{375, "2.0"}}) {
        Db().Exec(QStringLiteral("delete from tervixparams"));
        FreeGlobalOpcioTabla();
        tvxtest::TInstallationScope ny{e.Nyomda};
        EXPECT_EQ(NAV_2018::NAVVerzio(), QString::fromLatin1(e.Verzio)) << e.Nyomda;
        EXPECT_EQ(Db().QueryValue(QStringLiteral("select ertek from tervixparams where opcionev = 'NAV_VERZIO'")),
                  QString::fromLatin1(e.Verzio));
    }

    // An update is enough because the last turn of the loop left a stored row, holding 2.0 for
    // installation 375.
    Db().Exec(QStringLiteral("update tervixparams set ertek = '3.0'"));
    FreeGlobalOpcioTabla();
    QStringList uzenetek;
    NAV_2018::NAVUzenetProc = [&](const QString& u) { uzenetek << u; };
    {
        // A database not upgraded: the column is gone inside a transaction
        // rolled back afterwards, which the probe leaves usable.
        TPgTransaction tr(Conn());
        // PostgreSQL can undo a dropped column, so leaving the block without a commit brings it
        // back for the checks below.
        Conn()->ExecSQL(QStringLiteral("alter table nav_trans drop column muvelet"));
        // The option still says 3.0, but without the column the answer falls back to 2.0 and the
        // user is told once.
        EXPECT_EQ(NAV_2018::NAVVerzio(), QStringLiteral("2.0"));
        // PostgreSQL refuses further statements in a transaction after one has failed. That this
        // query still runs shows that looking for the missing column did not leave the transaction
        // broken.
        EXPECT_EQ(Conn()->QueryValue(QStringLiteral("select count(*) from nav_trans")).toInt(), 0);
    }
    // Stops the test here if no message came, since first() on an empty list is not allowed.
    ASSERT_EQ(uzenetek.size(), 1);
    EXPECT_EQ(uzenetek.first(), QStringLiteral("A NAV 3.0 átálláshoz az adatmezőtket frissíteni kell! (muvelet, kapcsoltszamla)"
                                               "\n\rVegye fel a kapcsolatot a TervixPRO  ügyfélszolgálattal!"
                                               "\n\rAddig a NAV 2.0 verzió fog továbbra is futni."));
    // The fall-back is not written to the option, so the installation returns to 3.0 by itself
    // once the column exists, as the next check shows.
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select ertek from tervixparams where opcionev = 'NAV_VERZIO'")),
              QStringLiteral("3.0"));
    EXPECT_EQ(NAV_2018::NAVVerzio(), QStringLiteral("3.0"));

    // The start-up hands the switch to the editor, the save and the partner
    // register.
    NavInit::Initialization();
    // Must stop on failure, because calling an empty function below would throw.
    ASSERT_TRUE(InvoiceOutputHooks.NAVVerzioProc);
    Db().Exec(QStringLiteral("update tervixparams set ertek = '2.0'"));
    FreeGlobalOpcioTabla();
    EXPECT_EQ(InvoiceOutputHooks.NAVVerzioProc(), QStringLiteral("2.0"));
    // The hook table is global and TearDown does not reset this entry, so it is cleared here for
    // the tests that follow.
    InvoiceOutputHooks.NAVVerzioProc = nullptr;
}

TEST(NavEredmenyUtvonal, ResultFilesGoIntoTheFolderBesideTheProgram)
{
    const QString mappa = QCoreApplication::applicationDirPath() + QStringLiteral("/NAV_Result");
    // Removed first, so that finding the folder afterwards proves that the call itself created it.
    QDir(mappa).removeRecursively();
    EXPECT_EQ(NAV_2018::EredmenyUtvonal(QStringLiteral("SZAMLA_21_0001.xml")), mappa + QStringLiteral("/SZAMLA_21_0001.xml"));
    EXPECT_TRUE(QFileInfo(mappa).isDir());
    // A path in the name never leads out of the folder.
    EXPECT_EQ(NAV_2018::EredmenyUtvonal(QStringLiteral("../../etc/x.xml")), mappa + QStringLiteral("/x.xml"));
    // Two dots leave no file name to keep, so the call raises an error instead of returning a
    // folder.
    EXPECT_TRUE(tvxtest::RaisedMessage([] { NAV_2018::EredmenyUtvonal(QStringLiteral("..")); }).value_or(QString()).startsWith(
        QStringLiteral("Érvénytelen fájlnév")));
    QDir(mappa).removeRecursively();
}

}  // namespace

}  // namespace test_tervixnav2018
