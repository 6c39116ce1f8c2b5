// The postings into the outside job-management system's transfer tables on
// the test server: partners with contacts, job bags, invoices with their
// items and job-bag links, reversals, all-or-nothing under a failure at
// every statement, and two workstations posting one invoice.

#include "framework/tervixnaplo.h"
#include "hooks/interfaceshooks.h"
#include "interfaces/nm/dmzupfeladas.h"
#include "interfaces/nm/nminit.h"
#include "invoicing/szamlamentes.h"
#include "partners/partnerlapelemek.h"
#include "platform/core/exceptions.h"
#include "platform/core/utf8.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "platform/gui/dialogs.h"
#include "tests/stock/keszletinvariansok.h"
#include "tests/support/businesssuite.h"
#include "tests/support/childtest.h"
#include "tests/support/raised.h"

#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <cstdio>
#include <memory>

namespace test_nmfeladas {

namespace {

namespace nm = dmZUPFeladas;

// Fixture of the posting tests, with a full set of source rows and empty transfer tables. Several
// tests call SetUp again by hand, between the cases of a loop or between two runs, so it has to
// clear everything a posting can leave behind and must not rely on running just once.
class NMFeladas : public tvxtest::BusinessSuite {
protected:
    tvxtest::TInstallationScope FNyomda{325};
    tvxtest::TUserScope FUser{7, QStringLiteral("Kiss Anna")};
    tvxtest::TKonstansScope FKonstans;

    void SetUp() override
    {
        // Besides the transfer tables this clears the posting log and the invoice's after-save
        // queue. A head left over from an earlier case would make the next posting of 901 fail as
        // already posted.
        Db().Exec(L("truncate nm_partner, nm_partner_kontakt, nm_taska, nm_altaska, nm_szamla_fej, nm_szamla_tetel,"
                    " nm_szamla_tetel_altaska, nm_szamla_naplo, szamla_utomunka, szamal, szamfo, munka, taska, nev,"
                    " partner, felhasznalo, cegadat cascade"));
        // Three invoicing companies (company codes 1 to 3) for the invoice image.
        Db().Exec(L("insert into cegadat (kod, alapertelmezett, nev, isz, varos, adoszam, utcanev, utcajelleg, hazszam) values"
                    " (0, true, 'Nyomda Kft.', '1052', 'Budapest', '12345678-2-41', 'Fő', 'utca', '12'),"
                    " (1, false, 'Nyomda Két Kft.', '1052', 'Budapest', '22345678-2-41', 'Fő', 'utca', '14'),"
                    " (2, false, 'Nyomda Három Kft.', '1052', 'Budapest', '32345678-2-41', 'Fő', 'utca', '16')"));
        // The rows are chosen for their edges: a tax number with hyphens, blanks and an accented
        // letter, an empty office town beside a filled mailing town, a job bag titled with blanks
        // and one with production type -1. Invoice 901 has two items for T-0301, one written with
        // blanks around it, and one item without a job bag.
        Db().Exec(L("insert into felhasznalo (kod, nev) values (7, 'Kiss Anna');"
                    "insert into partner (code, company, adoszam, orszagtipus, isz, varos, utca, zip, city, street,"
                    " szamlaemail) values (1201, 'Alfa Nyomda Kft.', '1234-5678 -2-4x é', 0, '1111', '', 'Fő u. 1',"
                    " '2000', 'Szentendre', 'Posta u. 2', 'szamla@alfa.hu');"
                    "insert into nev (kod, partner, nev, tel, fax, email, mobil, tel2)"
                    " values (501, 1201, 'Nagy Béla', '+36 1', '+36 2', 'bela@alfa.hu', '+36 30', '+36 3');"
                    "insert into taska (szam, taskaszam, cim, ceg, nev, partner) values"
                    " (301, 'T-0301', 'Katalógus', 1, 501, 1201), (302, 'T-0302', '   ', 1, 501, 1201),"
                    " (303, 'T-0303', 'Plakát', 0, 501, 1201);"
                    "insert into munka (kod, taska, gyartas_tipus, geptipus, anyagtipus) values"
                    " (401, 301, 1, 'Ofszet', 'Papír'), (402, 301, 2, 'Digitális', 'Vinyl'),"
                    " (403, 302, 1, 'Ofszet', 'Papír'), (404, 303, -1, 'Ofszet', 'PVC');"
                    "insert into szamfo (kod, szamlaszam, tipus, partner, cegkod, userkod, kelt, fizetes, teljesites,"
                    " fizmod, dev, arfolyam, megjegyzes, memo) values"
                    " (901, 'Z/2026/0001', 0, 1201, 2, 7, '2026-03-02', '2026-03-10', '2026-03-01', 2, 'Ft', 1,"
                    " 'Első', ' második ');"
                    "insert into szamal (kod, taska, nev, vtsz, me, db, netto, afa) values"
                    " (901, 'T-0301', 'Katalógus A4', '4911', 'db', 1000, 12.345, 27),"
                    " (901, ' T-0301 ', 'Katalógus borító', '4911', 'db', 3, 0.333, 27),"
                    " (901, '', 'Szállítás', '9999', 'alk', 1, 5000, 27)"));
    }

    static QStringList Sorok(const char* Sql) { return Db().QueryRows(L(Sql)); }
    static QString Ertek(const char* Sql) { return Db().QueryValue(L(Sql)); }
    static int Db0(const char* Tabla) { return Db().QueryValue(QStringLiteral("select count(*) from ") + L(Tabla)).toInt(); }

    // A head of a further invoice with one item naming no job bag.
    static void Szamla(int Kod, const char* Mezok, const char* Ertekek)
    {
        // The arg calls fill the lowest marker each time, so the order is columns, code, values.
        // The code lands in several places: for 902 it is the key of the head, part of the number
        // Z/902 and the key of the item.
        Db().Exec(QStringLiteral("insert into szamfo (kod, szamlaszam, partner, userkod, kelt, fizmod, dev, %1)"
                                 " values (%2, 'Z/%2', 1201, 7, '2026-04-01', 1, 'EUR', %3);"
                                 "insert into szamal (kod, taska, nev, vtsz, me, db, netto, afa)"
                                 " values (%2, null, 'Tétel', '4911', 'db', 1, 10, 27)")
                      .arg(L(Mezok))
                      .arg(Kod)
                      .arg(L(Ertekek)));
    }

    // The one-shot posting, which opens and closes its own transaction. The second argument asks
    // for a head marked as rejected, the third gives the invoice a correction refers to.
    static void Felad(int Kod, bool CsakElutasitas = false, int Helyesbitett = 0)
    {
        nm::NMFeladasModul()->Szamlafeladas(Kod, CsakElutasitas, Helyesbitett);
    }
};

// --- Helpers of the views ---------------------------------------------------------------------

TEST_F(NMFeladas, CodeNamesComeFromBoundCaseExpressions)
{
    // The pairs become a values list with columns a and b, and each expression is evaluated by the
    // server over it. Codes without a name must come back as NULL. The status also depends on the
    // direction: code 2 is "Feladott" for -1 and "Nyomtatott" for 1.
    struct TEset {
        const char* Nev;
        const char* Ertekek;   // (a, b) pairs
        // The builder returns the SQL text and puts the names it needs into the parameter object
        // it is given. The text is therefore useless without that same object.
        std::function<QString(nm::TNMParameterek&)> Kifejezes;
        QStringList Vart;
    } esetek[] = {
        {"payment modes", "(1, 0), (3, 0), (5, 0), (6, 0), (null, 0)",
         [](nm::TNMParameterek& p) { return nm::NMFizetesiModCase(p, QStringLiteral("a")); },
         {L("készpénz"), L("bank"), L("barter"), QString(), QString()}},
        {"invoice types", "(1, 0), (-3, 0), (12, 0), (3, 0)",
         [](nm::TNMParameterek& p) { return nm::NMSzamlaTipusCase(p, QStringLiteral("v.a")); },
         {L("normál"), L("normál stornó"), L("helyesbítő számla"), QString()}},
        {"settlement, NULL as none", "(null, 0), (0, 0), (2, 0), (3, 0)",
         [](nm::TNMParameterek& p) { return nm::NMKiegyenlitesCase(p, QStringLiteral("a")); },
         {L("nincs"), L("nincs"), L("teljesen kiegyenlítve"), QString()}},
        {"status by direction", "(2, -1), (2, 1), (3, -1), (-1, -1), (4, 1), (1, 0)",
         [](nm::TNMParameterek& p) { return nm::NMSzamlaStatuszCase(p, QStringLiteral("a"), QStringLiteral("b")); },
         {L("Feladott"), L("Nyomtatott"), L("Szállítói számla másolat"), L("Rontott"), QString(), QString()}},
    };
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Nev);
        nm::TNMParameterek p;
        const QString kif = e.Kifejezes(p);
        EXPECT_FALSE(kif.contains(QLatin1Char('\''))) << "no literal in the text: " << kif.toStdString();
        std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
            nullptr, QStringLiteral("select %1 as nev from (values %2) v(a, b)").arg(kif, L(e.Ertekek))));
        // Binding comes after the query has its text and before Open. The names are parameters in
        // that text, so opening it unbound could not give them.
        p.Bind(q.get());
        q->Open();
        QStringList kapott;
        for (; !q->Eof(); q->Next())
            kapott << (q->Fields()[0]->IsNull() ? QString() : q->Fields()[0]->AsString());
        EXPECT_EQ(kapott, e.Vart);
    }
    nm::TNMParameterek p;
    // A column name cannot be bound as a parameter and goes into the SQL as it is, so the builders
    // accept plain names such as a or v.a and raise on the rest.
    EXPECT_THROW(nm::NMFizetesiModCase(p, QStringLiteral("a; drop table partner")), Exception);
    EXPECT_THROW(nm::NMSzamlaStatuszCase(p, QStringLiteral("a"), QStringLiteral("b)--")), Exception);
}

TEST_F(NMFeladas, CurrencyTablesAndContactIds)
{
    for (const char* ft : {"FT", "Ft", "ft", "fT"})
        EXPECT_EQ(nm::NMDeviza(L(ft)), L("HUF")) << ft;
    EXPECT_EQ(nm::NMDeviza(L("EUR")), L("EUR"));
    EXPECT_EQ(nm::NMDeviza(QString()), QString());
    // The third flag stands for the three invoice tables. The first two together give the partner
    // and job-bag tables, and with no flag the list is empty.
    EXPECT_EQ(nm::NMFeladasiTablak(false, false, true),
              (QStringList{L("nm_szamla_fej"), L("nm_szamla_tetel"), L("nm_szamla_tetel_altaska")}));
    EXPECT_EQ(nm::NMFeladasiTablak(true, true, false),
              (QStringList{L("nm_partner"), L("nm_partner_kontakt"), L("nm_taska"), L("nm_altaska")}));
    EXPECT_TRUE(nm::NMFeladasiTablak(false, false, false).isEmpty());
    // The id is the partner code times 100000. Code 21474 gives 2147400000, still below the 32-bit
    // limit of 2147483647; 21475 gives 2147500000, which is over it and raises instead of wrapping
    // round.
    EXPECT_EQ(nm::NMSzamlaKontaktId(21474), 2147400000);
    EXPECT_EQ(tvxtest::RaisedMessage([] { nm::NMSzamlaKontaktId(21475); }),
              L("A partner kódjából (21475) képzett kontakt azonosító (2147500000) nem fér el a NEV_ID mezőben!"));
}

// --- Partner ----------------------------------------------------------------------------------

TEST_F(NMFeladas, PartnerWithItsInvoiceMailAndNamedContact)
{
    QString naplo;
    // The seeded tax number "1234-5678 -2-4x é" must arrive as 1234567824x: hyphens and blanks go,
    // x keeps its case, and the accented é is dropped too.
    nm::ZUPPartnerFeladas(1201, 501, naplo);
    // Tax number: digits and letters only, in their case; the empty office
    // town is filled from the mailing town, whose own column stays unset.
    EXPECT_EQ(Sorok("select _beszuro_user_kod, partner_id, partner_nev, adoszam, eu_adoszam is null, idegen_adoszam is null,"
                    " partner_tipus, szekhely_cim_irsz, szekhely_cim_varos, szekhely_cim_utca, level_cim_irsz,"
                    " coalesce(level_cim_varos, '<null>'), level_cim_utca from nm_partner"),
              QStringList{L("7|1201|Alfa Nyomda Kft.|1234567824x|t|t|0|1111|Szentendre|Fő u. 1|2000|<null>|Posta u. 2")});
    // The first contact is made from the partner's invoice mail and has the derived id 1201 ×
    // 100000 = 120100000. The second is contact 501 as passed in. Joining on true works because
    // there is a single partner row at this point.
    EXPECT_EQ(Sorok("select k._partner_kod = p._kod, k._beszuro_user_kod, k.partner_id, k.nev, k.nev_id, k.nev_telefon,"
                    " k.nev_fax, k.nev_email, k.nev_mobil, k.nev_telefon2, k.nev_tipus_id"
                    " from nm_partner_kontakt k join nm_partner p on true order by k._kod"),
              (QStringList{L("t|7|1201|Partnerünk|120100000|||szamla@alfa.hu|||1"),
                           L("t|7|1201|Nagy Béla|501|+36 1|+36 2|bela@alfa.hu|+36 30|+36 3|2")}));
    EXPECT_TRUE(naplo.startsWith(L("\rZUP partner feladás kezdete. Kód: 1201\r")));
    EXPECT_TRUE(naplo.endsWith(L("\rErőforrások zárása. - kész.\rZUP partner feladás vége."))) << naplo.toStdString();

    // The foreign-country column; no invoice mail and contact -1: one row.
    Db().Exec(L("update partner set orszagtipus = 2, szamlaemail = '' where code = 1201"));
    // A partner may be posted again, and the second posting adds a row instead of changing the
    // first. That is why the next check reads the row with the highest _kod.
    nm::ZUPPartnerFeladas(1201, -1, naplo);
    EXPECT_EQ(Sorok("select adoszam is null, idegen_adoszam from nm_partner order by _kod desc limit 1"),
              QStringList{L("t|1234567824x")});
    // These are the two contacts of the first posting; the second one added none.
    EXPECT_EQ(Db0("nm_partner_kontakt"), 2);
}

TEST_F(NMFeladas, PartnerFailuresLeaveNoRow)
{
    // The cases fail at different points: the partner cannot be read, a required field is still
    // empty after the fallback because both towns are blank, and the contact id does not fit. The
    // last one renames the partner to 21475 to get over the limit.
    struct TEset {
        const char* Nev;
        const char* Elokeszites;
        int Kod;
        const char* Uzenet;
    } esetek[] = {
        {"unknown partner", "", 4242, "A partner nem található!"},
        {"no town anywhere", "update partner set varos = '', city = '' where code = 1201", 1201,
         "Partner (\"Alfa Nyomda Kft.\") feladási hiba. A hibaüzenet:\r--------------------\r"
         "A(z) partner tételnél a(z) \"Székhely város\" kötelező mező nincs kitöltve!"},
        {"contact id beyond 32 bits", "update partner set code = 21475 where code = 1201", 21475,
         "A partner kódjából (21475) képzett kontakt azonosító (2147500000) nem fér el a NEV_ID mezőben!"},
    };
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Nev);
        // The seed is restored first and the case's own change comes after it, otherwise the reset
        // would undo the change.
        SetUp();
        if (*e.Elokeszites)
            Db().Exec(L(e.Elokeszites));
        QString naplo;
        // RaisedMessage gives no value when nothing was thrown. The empty text then fails the
        // comparison below with a readable result.
        const QString uzenet = tvxtest::RaisedMessage([&] { nm::ZUPPartnerFeladas(e.Kod, 501, naplo); }).value_or(QString());
        EXPECT_TRUE(uzenet.endsWith(L(e.Uzenet))) << uzenet.toStdString();
        EXPECT_EQ(Db0("nm_partner") + Db0("nm_partner_kontakt"), 0);
        // The one-shot must also close its transaction when it fails, or the next case would run
        // inside it.
        EXPECT_FALSE(Conn()->InTransaction());
    }
}

// --- Job bag ----------------------------------------------------------------------------------

TEST_F(NMFeladas, JobBagWithItsSubJobAndPartner)
{
    QString naplo;
    // The argument is the code of a calculation row, not of the job bag. 402 leads to job bag 301,
    // and the other calculation of that job bag, 401, is not posted with it.
    nm::NMFeladasModul()->Taskafeladas(402, naplo);
    EXPECT_EQ(Sorok("select _beszuro_user_kod, partner_id, taskaszam, taskanev, vallalkozas from nm_taska"),
              QStringList{L("7|1201|T-0301|Katalógus|1")});
    EXPECT_EQ(Sorok("select a._taska_kod = t._kod, a._beszuro_user_kod, a.partner_id, a.taskaszam, a.altaskaszam,"
                    " a.gyartas_tipus, a.anyagcsoport, a.geptipus from nm_altaska a join nm_taska t on true"),
              QStringList{L("t|7|1201|T-0301|T-0301|2|Vinyl|Digitális")});
    // The job bag's contact goes with its partner.
    EXPECT_EQ(Sorok("select nev_tipus_id, nev_id from nm_partner_kontakt order by _kod"),
              (QStringList{L("1|120100000"), L("2|501")}));
    EXPECT_TRUE(naplo.endsWith(L("\rErőforrás felszabadítás. - kész.\rTáska feladás vége."))) << naplo.toStdString();
}

TEST_F(NMFeladas, EditorPostingRefusesIncompleteJobBags)
{
    // Comes before the loop because the test posts through InterfacesHooks, as the editor does,
    // and not through the module.
    NMInit::Initialization();
    // Gives the job bag as an open dataset, which is what the hook takes. The temporary pointer in
    // the call below lives to the end of the full expression, so the dataset outlasts the hook.
    auto taska = [](int Szam) {
        std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, QStringLiteral("select * from taska where szam = %1").arg(Szam)));
        q->Open();
        return q;
    };
    // Production types 0 and -1 both count as unfilled but have different messages. The first case
    // to change data sets the type on 402, the newest calculation of 301 and the one that gets
    // posted. The title of 302 is three blanks and is refused like an empty one.
    struct TEset {
        const char* Nev;
        int Szam;
        const char* Elokeszites;
        const char* Uzenet;   // empty: posted
    } esetek[] = {
        {"complete", 301, "", ""},
        {"production type 0", 301, "update munka set gyartas_tipus = 0 where kod = 402", "Egy NetMaster paraméter nincs kitöltve!"},
        {"production type -1", 303, "",
         "\r--------------------\rA gyártástípus nincs kitöltve!"},
        {"title of blanks", 302, "", "\r--------------------\rA táska címe nem lehet üres!"},
    };
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Nev);
        SetUp();
        if (*e.Elokeszites)
            Db().Exec(L(e.Elokeszites));
        QString hiba;
        // The hook does not throw for a refused job bag: it returns false and puts the wrapped
        // message into hiba. The editor can show that text as it is.
        const bool ok = InterfacesHooks.ZUPTaskaFeladasProc(taska(e.Szam).get(), hiba);
        EXPECT_EQ(ok, !*e.Uzenet);
        if (*e.Uzenet) {
            EXPECT_TRUE(hiba.startsWith(L("A táska feladása az átmeneti Netmaster táblákba nem sikerült. A hibaüzenet: \r"
                                          "====================\r")))
                << hiba.toStdString();
            EXPECT_TRUE(hiba.endsWith(L(e.Uzenet))) << hiba.toStdString();
            // The partner table is counted too, because a job bag takes its partner along and a
            // refusal must not leave that row alone in the table.
            EXPECT_EQ(Db0("nm_taska") + Db0("nm_altaska") + Db0("nm_partner"), 0);
        } else {
            // The job bag's newest calculation row is posted.
            EXPECT_EQ(Sorok("select altaskaszam, anyagcsoport from nm_altaska"), QStringList{L("T-0301|Vinyl")});
        }
    }
}

// The postings in the caller's transaction: a failure nested by the caller
// in a savepoint leaves its work usable, the posting's rows are the
// caller's to commit, and a roll-back of the caller leaves nothing. A
// one-shot is refused inside an open transaction.
TEST_F(NMFeladas, PostingsJoinTheCallersTransaction)
{
    QString naplo;
    {
        TPgTransaction tr(Conn());
        // An uncommitted change made by the caller. The posted name "Alfa Zrt." checked after the
        // commit shows that the posting read it inside the same transaction.
        Conn()->ExecSQL(L("update partner set company = 'Alfa Zrt.' where code = 1201"));
        {
            // Calculation 404 belongs to job bag 303 with production type -1, so its posting
            // throws. The savepoint ends uncommitted with this block and takes back what the
            // posting had written, while the outer transaction goes on.
            TPgTransaction sp(tr, TPgNesting::Savepoint);
            EXPECT_THROW(nm::NMFeladasModul()->Taskafeladas(sp, 404, naplo), Exception);
        }
        ASSERT_TRUE(Conn()->InTransaction());
        nm::NMFeladasModul()->Taskafeladas(tr, 401, naplo);
        ASSERT_TRUE(Conn()->InTransaction());
        // The form without a transaction argument wants to commit by itself, which it cannot do in
        // the middle of someone else's work. The refusal must leave the open transaction intact,
        // as the Commit after it needs it.
        EXPECT_ANY_THROW(nm::NMFeladasModul()->Taskafeladas(401, naplo));
        tr.Commit();
    }
    EXPECT_EQ(Sorok("select partner_nev from nm_partner"), QStringList{L("Alfa Zrt.")});
    // Just the row of 401 with type 1 is there; the failed 404 left nothing behind in the
    // committed work.
    EXPECT_EQ(Sorok("select taskaszam, gyartas_tipus from nm_altaska"), QStringList{L("T-0301|1")});

    SetUp();
    {
        TPgTransaction tr(Conn());
        nm::ZUPPartnerFeladas(tr, 1201, 501, naplo);
        nm::NMFeladasModul()->Taskafeladas(tr, 401, naplo);
        // Asked on Conn() itself, because rows of an open transaction can be seen only on the
        // connection that wrote them.
        EXPECT_EQ(Conn()->QueryValue(L("select count(*) from nm_taska")).toInt(), 1);
        tr.Rollback();
    }
    EXPECT_EQ(Db0("nm_partner") + Db0("nm_partner_kontakt") + Db0("nm_taska") + Db0("nm_altaska"), 0);
}

// --- Invoice ----------------------------------------------------------------------------------

TEST_F(NMFeladas, InvoiceWithItemsJobBagsPartnerAndLog)
{
    // The amounts checked below: 1000 × 12.345 = 12345 net and, with 27% VAT, 15678.15 gross. 3 ×
    // 0.333 = 0.999 becomes 1 net, and its gross 1.27. The item without a job bag gets amounts
    // like the others but no link row.
    Felad(901);
    // The head translates several codes: "Ft" becomes HUF, payment mode 2 becomes 3 and company
    // code 2 becomes 1. The note joins megjegyzes and memo with a blank and is trimmed at the end,
    // hence two blanks before "második". State and processing code stay empty for the other system
    // to fill.
    EXPECT_EQ(Sorok("select _beszuro_user_kod, partner_id, szamla_fej_id, szamla_tipus, szamla_tipus_id,"
                    " sztornozott_szamla_fej_id is null, deviza, fizetesimod, szamla_datum, fizetes_datum, teljesites_datum,"
                    " arfolyam, szamla_megjegyzes, vallalkozas, nyelv, felelos_nev, isnot_pu_teljesites, szamla_irany,"
                    " kiegyenlites, tvpx_szamlaszam, coalesce(_feladas_allapot, ''), isfeldolgozva_tvpx is null"
                    " from nm_szamla_fej"),
              QStringList{L("7|1201|901|1|1|t|HUF|3|2026-03-02|2026-03-10|2026-03-01|1|Első  második|1|HU|Kiss Anna|0|1|0|"
                            "Z/2026/0001||t")});
    // The image column must hold a real PDF, so its first five bytes are compared with the
    // format's header.
    EXPECT_EQ(Ertek("select substr(tvpx_szamlakep, 1, 5) = '%PDF-'::bytea from nm_szamla_fej"), L("t"));
    // Net = quantity × price, gross with the VAT rate, each to cents; the
    // job-bag number trimmed.
    EXPECT_EQ(Sorok("select szamla_fej_id, szamla_tipus, szamla_tetel_id, jogcim_id, egyseg_tipus, egyseg_db, egyseg_ardev,"
                    " termekdij_kategoria, nettodev, bruttodev, tetel_megjegyzes, altaskaszam from nm_szamla_tetel"
                    " order by szamla_tetel_id"),
              (QStringList{L("901|1|1|4911|db|1000|12.345|0|12345|15678.15|Katalógus A4|T-0301"),
                           L("901|1|2|4911|db|3|0.333|0|1|1.27|Katalógus borító|T-0301"),
                           L("901|1|3|9999|alk|1|5000|0|5000|6350|Szállítás|")}));
    // Two items of one job bag: two link rows, its calculation rows posted once each.
    EXPECT_EQ(Sorok("select szamla_fej_id, szamla_tipus, szamla_tetel_id, altaskaszam, kapcsolt_nettodev, taskaszam"
                    " from nm_szamla_tetel_altaska order by szamla_tetel_id"),
              (QStringList{L("901|1|1|T-0301|12345|T-0301"), L("901|1|2|T-0301|1|T-0301")}));
    // One job-bag row for each calculation, 401 and 402. The two items naming T-0301 do not double
    // them, since a job bag is posted once per invoice.
    EXPECT_EQ(Sorok("select taskaszam from nm_taska"), (QStringList{L("T-0301"), L("T-0301")}));
    EXPECT_EQ(Sorok("select gyartas_tipus, anyagcsoport from nm_altaska order by _kod"),
              (QStringList{L("1|Papír"), L("2|Vinyl")}));
    // The invoice's partner without contact, then one per job-bag posting.
    EXPECT_EQ(Db0("nm_partner"), 3);
    // The invoice's own partner row brings one contact, from the invoice mail. The two job-bag
    // postings bring that one and the named contact each: 1 + 2 × 2 = 5.
    EXPECT_EQ(Db0("nm_partner_kontakt"), 5);
    const QString naplo = Ertek("select naplo from nm_szamla_naplo where szamla_kod = 901");
    // The log must show the way through the posting: the options, the image, the head, both
    // calculations, the job-bag number and a dump of the source row.
    for (const char* s : {"\rCsak elutasítás végett szúrjuk be: nem", "\rSzámlakép előállítása. - kész.",
                          "\rSzámla fej feladva.", "\rMunka kód= 401", "\rMunka kód= 402", "\rFő táskaszám= T-0301",
                          "\rRekord értékek<\rkod= 901\r", "\rmemo=  második \r"})
        EXPECT_TRUE(naplo.contains(L(s))) << s;

    // Posted once: the second attempt is refused before any write.
    EXPECT_EQ(tvxtest::RaisedMessage([] { Felad(901); }), L("Ez a számla (kód: 901) már szerepel a feladás táblában!"));
    // A rejected head counts as a posting too, so an invoice already posted cannot be marked as
    // rejected afterwards.
    EXPECT_EQ(tvxtest::RaisedMessage([] { Felad(901, true); }), L("Ez a számla (kód: 901) már szerepel a feladás táblában!"));
    EXPECT_EQ(Db0("nm_szamla_fej"), 1);
    EXPECT_EQ(tvxtest::RaisedMessage([] { Felad(999); }), L("A számla (kód: 999) nem található!"));
}

// The schema's step that makes the index of the posted invoices, on a
// database that already holds an invoice posted twice: it stops naming the
// invoice and changes no row; once one row is gone it makes the index, which
// then refuses a second posting.
TEST_F(NMFeladas, IndexStepOverDoublePostingsStopsNamingThemAndChangesNoRow)
{
    // The step is cut out of the schema file itself, so the test runs the very text an
    // installation runs and follows its changes.
    QFile f(tvxtest::SourceDir() + L("/schema/business/24_interfaces.sql"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString schema = QString::fromUtf8(f.readAll());
    const qsizetype eleje = schema.indexOf(L("CREATE OR REPLACE FUNCTION nm_szamla_fej_kettos_feladasok"));
    const qsizetype index = schema.indexOf(L("CREATE UNIQUE INDEX ux_nm_szamla_fej_sajat"), eleje);
    // indexOf gives -1 for a text it cannot find. Both positions are checked before cutting, and
    // the second search starts at the first hit, so the order of the two statements is checked as
    // well.
    ASSERT_GT(eleje, 0);
    ASSERT_GT(index, eleje);
    // From the function's start to the semicolon that ends the index statement, the semicolon
    // included.
    const QString lepes = schema.mid(eleje, schema.indexOf(u';', index) + 1 - eleje);

    // The index has to go before double rows can be inserted. 901 is the true double: a missing
    // direction counts as 1. 902 appears in two directions and 903 has kind 2 twice, and neither
    // of these may be reported.
    Db().Exec(L("drop index ux_nm_szamla_fej_sajat;"
                "insert into nm_szamla_fej (szamla_fej_id, szamla_tipus, szamla_irany) values"
                " (901, 1, 1), (901, 1, null), (902, 1, 1), (902, 1, 2), (903, 2, 1), (903, 2, 1)"));
    // Taken before the step and compared after it, since the step must leave the choice of the row
    // to delete to the user.
    const QStringList elotte = Sorok("select _kod, szamla_fej_id, szamla_tipus from nm_szamla_fej order by _kod");
    std::unique_ptr<TPgConnection> c = Db().Connect();
    EXPECT_EQ(tvxtest::RaisedMessage([&] { c->ExecSQL(lepes); }),
              L("Többször feladott számlák az nm_szamla_fej táblában: 901 (1. irány, 2 sor). Számlánként egy sor "
                "maradhat: törölje azt, amelyik a másik rendszerben nem szerepel, majd futtassa újra a frissítést!"));
    EXPECT_EQ(Sorok("select _kod, szamla_fej_id, szamla_tipus from nm_szamla_fej order by _kod"), elotte);
    EXPECT_EQ(Ertek("select count(*) from pg_indexes where indexname = 'ux_nm_szamla_fej_sajat'"), L("0"));

    Db().Exec(L("delete from nm_szamla_fej where szamla_fej_id = 901 and szamla_irany is null"));
    // The same text runs a second time, which works because the function is created with "or
    // replace" and the first attempt made no index.
    c->ExecSQL(lepes);
    EXPECT_EQ(Ertek("select count(*) from pg_indexes where indexname = 'ux_nm_szamla_fej_sajat'"), L("1"));
    // The new row has kind 3, while the existing 902 in direction 2 has kind 1. The refusal shows
    // that the index treats these kinds as one invoice.
    EXPECT_NE(tvxtest::RaisedMessage([&] {
                  c->ExecSQL(L("insert into nm_szamla_fej (szamla_fej_id, szamla_tipus, szamla_irany) values (902, 3, 2)"));
              }),
              QString());
    // Six rows less the deleted one: the refused insert added nothing.
    EXPECT_EQ(Db0("nm_szamla_fej"), 5);
}

// A head table of the other system without the columns of the invoice image
// and number: the posting goes through without making an image, the other
// head columns written.
TEST_F(NMFeladas, HeadTableWithoutTheImageColumnsTakesThePostingWithoutAnImage)
{
    Db().Exec(L("alter table nm_szamla_fej drop column tvpx_szamlakep, drop column tvpx_szamlaszam"));
    // Puts the columns back in its destructor, so they return even if a check leaves the test
    // early. The tests that follow use the same table and expect both columns.
    struct TVissza {
        ~TVissza()
        {
            Db().Exec(L("alter table nm_szamla_fej add column tvpx_szamlaszam varchar(30), add column tvpx_szamlakep bytea"));
        }
    } vissza;
    Felad(901);
    EXPECT_EQ(Sorok("select _beszuro_user_kod, partner_id, szamla_fej_id, szamla_tipus, deviza, szamla_datum, felelos_nev"
                    " from nm_szamla_fej"),
              QStringList{L("7|1201|901|1|HUF|2026-03-02|Kiss Anna")});
    EXPECT_EQ(Db0("nm_szamla_tetel"), 3);
    const QString naplo = Ertek("select naplo from nm_szamla_naplo where szamla_kod = 901");
    // The log has no line about an image at all, so the image is not made and then thrown away:
    // the step is skipped.
    EXPECT_FALSE(naplo.contains(L("Számlakép"))) << naplo.toStdString();
    EXPECT_TRUE(naplo.contains(L("\rSzámla fej feladva.")));
}

TEST_F(NMFeladas, ReversalsCorrectionsAndRejectionOnlyHeads)
{
    // All three refer to invoice Z/2026/0001 but differ in company and kind. 902 has the company
    // of 901, 903 has another one, and 904 is of type 5, a correction.
    Szamla(902, "storno, kapcsoltszamla, cegkod", "true, 'Z/2026/0001', 2");
    Szamla(903, "storno, kapcsoltszamla, cegkod", "true, 'Z/2026/0001', 3");
    Szamla(904, "tipus, kapcsoltszamla, cegkod", "5, 'Z/2026/0001', 2");
    Felad(902);
    Felad(903);
    // For the correction the caller passes the code of the corrected invoice, 901.
    Felad(904, false, 901);
    // 902 finds 901 by number and company and refers to it. 903 looks in company 3, finds nothing
    // and gets 0 instead of a failed posting. Type id -3 is the reversal and 12 the correction.
    EXPECT_EQ(Sorok("select szamla_fej_id, szamla_tipus_id, sztornozott_szamla_fej_id, deviza, fizetesimod from nm_szamla_fej"
                    " order by szamla_fej_id"),
              (QStringList{L("902|-3|901|EUR|1"), L("903|-3|0|EUR|1"), L("904|12|901|EUR|1")}));

    // Rejection only: the head alone, marked, its empty columns filled.
    Szamla(905, "cegkod", "1");
    Db().Exec(L("update szamfo set partner = null, dev = '', kelt = null where kod = 905"));
    Felad(905, true);
    EXPECT_EQ(Sorok("select partner_id, deviza, szamla_datum, vallalkozas, isfeldolgozva_tvpx, isfeldolgozva_netmaster,"
                    " _feladas_allapot from nm_szamla_fej where szamla_fej_id = 905"),
              QStringList{L("0|_|1899-12-30|0|99|99|nemfeladni")});
    // The invoice has an item, but a rejected posting stops after the head.
    EXPECT_EQ(Ertek("select count(*) from nm_szamla_tetel where szamla_fej_id = 905"), L("0"));
}

TEST_F(NMFeladas, AFailingItemRollsTheWholePostingBack)
{
    // The fault is put on the last item each time. By then the head, the partner and the items
    // before it are already written, so the roll-back has work to do. T-0303 fails one level
    // deeper, in the posting of the job bag itself.
    struct TEset {
        const char* Nev;
        const char* Elokeszites;
        const char* Uzenet;
    } esetek[] = {
        {"tariff code 1.2", "update szamal set vtsz = '1.2' where nev = 'Szállítás'",
         "A VTSZ/Jogcím mező  értéke (\"1.2\") érvénytelen (nem egész szám?).\rA hibaüzenet: '1.2' is not a valid"
         " integer value\rA táska száma: "},
        {"tariff code with a blank", "update szamal set vtsz = '49 11' where nev = 'Szállítás'",
         "A VTSZ/Jogcím mező  értéke (\"49 11\") érvénytelen"},
        {"job bag unknown", "update szamal set taska = 'T-9999' where nev = 'Szállítás'",
         "Az adott altáskaszámhoz (\"T-9999\") nem tartozik főtáskaszám, vagy az üres!"},
        {"job bag failing its posting", "update szamal set taska = 'T-0303' where nev = 'Szállítás'",
         "A gyártástípus nincs kitöltve!"},
    };
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Nev);
        SetUp();
        Db().Exec(L(e.Elokeszites));
        const QString uzenet = tvxtest::RaisedMessage([] { Felad(901); }).value_or(QString());
        // The outer text names the invoice by its number and the cause follows after the dashed
        // line. The user sees both which invoice failed and why.
        EXPECT_TRUE(uzenet.startsWith(L("Számla (\"Z/2026/0001\") feladási hiba. A hibaüzenet:\r--------------------\r")))
            << uzenet.toStdString();
        EXPECT_TRUE(uzenet.contains(L(e.Uzenet))) << uzenet.toStdString();
        // The log table is in the list as well: the log row belongs to the posting and goes with
        // it.
        for (const char* t : {"nm_partner", "nm_partner_kontakt", "nm_taska", "nm_altaska", "nm_szamla_fej", "nm_szamla_tetel",
                              "nm_szamla_tetel_altaska", "nm_szamla_naplo"})
            EXPECT_EQ(Db0(t), 0) << t;
        EXPECT_FALSE(Conn()->InTransaction());
    }
    // Unposted, the invoice can be posted once the item is mended.
    Db().Exec(L("update szamal set taska = '' where nev = 'Szállítás'"));
    // Nothing of the failed attempts remains, so the check for an already posted invoice lets this
    // one through.
    Felad(901);
    EXPECT_EQ(Db0("nm_szamla_fej"), 1);
}

// A failure at every statement of an invoice posting leaves every table as
// it was. The log row may fail alone without failing the posting, so its
// own statements are not failed.
TEST_F(NMFeladas, AFailureAtEveryStatementLeavesEveryTable)
{
    // A first posting fills the caches; the second one's statements are those
    // every later run sends.
    Felad(901);
    // Clears the rows of the first posting, or the recorded one would be refused as a repeat.
    // Caches held in the program are not touched by this, and that is the point of the first
    // posting.
    SetUp();
    QStringList utasitasok;
    SetStatementHook(Conn(), [&](const QString& Sql) { utasitasok << Sql; });
    Felad(901);
    // The hook goes before the reseeding, so the list holds the statements of the posting alone.
    SetStatementHook(Conn(), nullptr);
    SetUp();
    // Finds the place of the log row's insert in the recorded run. It must be above 0, since -1
    // means not found and the savepoint has to stand before it.
    int naplo = -1;
    for (int i = 0; i < utasitasok.size() && naplo < 0; ++i)
        if (utasitasok[i].startsWith(QLatin1String("insert into nm_szamla_naplo")))
            naplo = i;
    ASSERT_GT(naplo, 0);
    // A fingerprint of the tables in the seeded state, against which the state after each failure
    // is compared.
    const std::map<QString, QString> elotte = keszletinvariansok::Ujjlenyomat(true);
    int futasok = 0;
    // n counts from 1 and the list from 0, so statement n is utasitasok[n - 1]. With the log
    // insert at index 50, for example, n = 50, 51 and 52 are passed over.
    for (int n = 1; n <= utasitasok.size(); ++n) {
        if (n - 1 >= naplo - 1 && n - 1 <= naplo + 1)   // savepoint, insert, release of the log row
            continue;
        // Counts the statements of this run. It is compared with n both to pick the one to fail
        // and, afterwards, to see whether the run got that far.
        int i = 0;
        SetStatementHook(Conn(), [&](const QString& Sql) {
            // Roll-backs are neither counted nor failed. The recorded run succeeded without them,
            // so counting them would shift the numbers, and failing them would stop the clean-up
            // under test.
            if (Sql.trimmed().startsWith(QLatin1String("rollback"), Qt::CaseInsensitive))
                return;
            // Digits and quotation marks are removed before comparing, because keys and similar
            // numbers in the text may differ from run to run while the statement is the same.
            static const QRegularExpression szamok(QStringLiteral("[0-9\"]+"));
            if (++i == n && QString(Sql).remove(szamok) != QString(utasitasok[n - 1]).remove(szamok))
                ADD_FAILURE() << "statement " << n << " differs from the recorded run: " << Sql.toStdString();
            if (i == n)
                throw Exception(QStringLiteral("injektált hiba a(z) %1. utasításnál").arg(n));
        });
        bool sikerult = true;
        try {
            Felad(901);
        } catch (const Exception&) {
            sikerult = false;
        }
        SetStatementHook(Conn(), nullptr);
        if (i < n)
            break;   // past the commit: nothing more to fail
        ++futasok;
        // A swallowed error would let the posting report success with a statement left out, so the
        // exception has to reach the caller.
        ASSERT_FALSE(sikerult) << "the failure at statement " << n << " went unnoticed: " << utasitasok[n - 1].toStdString();
        ASSERT_FALSE(Conn()->InTransaction()) << n;
        // Lists what differs from the seeded state, so a failure names the tables along with the
        // statement.
        const QStringList e = keszletinvariansok::Eltero(elotte, keszletinvariansok::Ujjlenyomat(true));
        ASSERT_TRUE(e.isEmpty()) << "statement " << n << " (" << utasitasok[n - 1].toStdString()
                                 << ") changed: " << e.join(L(", ")).toStdString();
    }
    RecordProperty("failed_statements", futasok);
    // The loop may end early by its break. This lower limit keeps the test from passing after a
    // handful of statements.
    EXPECT_GT(futasok, 40);
    // After all the failures the same connection and caches still carry a complete posting.
    Felad(901);
    EXPECT_EQ(Db0("nm_szamla_tetel"), 3);
}

// The invoice's after-save step posts it; a failing posting leaves the step
// pending with its message, and a later run posts it.
TEST_F(NMFeladas, TheInvoiceQueueStepPostsAndKeepsAFailureVisible)
{
    NMInit::Initialization();
    // The tariff code "x" makes the last item fail, and the queue row asks for the posting of 901.
    Db().Exec(L("update szamal set vtsz = 'x' where nev = 'Szállítás';"
                "insert into szamla_utomunka (tipus, szamfo_kod) values ('ZUP', 901)"));
    // The queue run does not throw for a failed step. The step keeps its empty kesz and stores the
    // message in hiba, so it is both visible and due again.
    TervixSzamlaMentes::UtomunkaFeldolgozas();
    EXPECT_EQ(Db0("nm_szamla_fej"), 0);
    EXPECT_TRUE(Ertek("select hiba from szamla_utomunka where kesz is null").contains(L("A VTSZ/Jogcím mező")));
    Db().Exec(L("update szamal set vtsz = '4911' where nev = 'Szállítás'"));
    // The second run's log is collected in memory. The lines are read before the buffer is
    // switched off again.
    TervixNaplo::NaploPufferbeIs(true, true);
    TervixSzamlaMentes::UtomunkaFeldolgozas();
    const QString naplo = TervixNaplo::NaploMemoriaLista().join(u'\n');
    TervixNaplo::NaploPufferbeIs(false, true);
    EXPECT_EQ(Db0("nm_szamla_fej"), 1);
    // The posting between the editor's two lines.
    const qsizetype feladas = naplo.indexOf(L("ZUP számla feladás.")), vege = naplo.indexOf(L("ZUP számla feladás vége."));
    // The final dot in the search text matters: "ZUP számla feladás." cannot match the posting's
    // own "ZUP számla feladás kezdete.". The expected order is the editor's line, the posting's
    // start, its end, and then "ZUP Auto esemény.".
    ASSERT_GE(feladas, 0) << naplo.toStdString();
    EXPECT_LT(feladas, naplo.indexOf(L("ZUP számla feladás kezdete.")));
    EXPECT_GT(vege, feladas);
    EXPECT_GT(naplo.indexOf(L("ZUP Auto esemény.")), vege);
    EXPECT_EQ(Ertek("select count(*) from szamla_utomunka where kesz is null"), L("0"));
}

// The queue's posting step writes in the step's own transaction: a failure
// of the step's done mark after the posting takes the posting back and
// leaves the step pending; a posting joined to a caller's transaction goes
// with the caller's rollback, and a one-shot is refused inside it.
TEST_F(NMFeladas, TheQueueStepPostsInsideTheStepsTransaction)
{
    NMInit::Initialization();
    Db().Exec(L("insert into szamla_utomunka (tipus, szamfo_kod) values ('ZUP', 901)"));
    // Fails just the statement that marks the step as done. At that moment the posting itself has
    // succeeded, so its rows can vanish only if both share one transaction.
    SetStatementHook(Conn(), [](const QString& Sql) {
        if (Sql.contains(QLatin1String("update szamla_utomunka set kesz")))
            throw Exception(L("injektált hiba"));
    });
    TervixSzamlaMentes::UtomunkaFeldolgozas();
    SetStatementHook(Conn(), nullptr);
    // Taken together, because a posting that had committed by itself would leave rows in these
    // tables while the step stays pending, and the next run would be refused as a repeat.
    EXPECT_EQ(Db0("nm_szamla_fej") + Db0("nm_szamla_tetel") + Db0("nm_szamla_naplo") + Db0("nm_partner"), 0);
    EXPECT_TRUE(Ertek("select hiba from szamla_utomunka where kesz is null").contains(L("injektált hiba")));
    {
        TPgTransaction tr(Conn());
        // Joined to the caller's transaction, so no commit happens here. The head can be seen on
        // Conn() and is gone after the roll-back.
        nm::NMFeladasModul()->Szamlafeladas(tr, 901, false, 0);
        EXPECT_EQ(Conn()->QueryValue(L("select count(*) from nm_szamla_fej")).toInt(), 1);
        EXPECT_ANY_THROW(nm::NMFeladasModul()->Szamlafeladas(901, false, 0));
        ASSERT_TRUE(Conn()->InTransaction());
        tr.Rollback();
    }
    EXPECT_EQ(Db0("nm_szamla_fej") + Db0("nm_szamla_tetel") + Db0("nm_szamla_naplo") + Db0("nm_partner"), 0);
    // With the hook removed, the step left pending by the first run is picked up again and goes
    // through without a new queue row.
    TervixSzamlaMentes::UtomunkaFeldolgozas();
    EXPECT_EQ(Db0("nm_szamla_fej"), 1);
    EXPECT_EQ(Db0("nm_szamla_tetel"), 3);
    EXPECT_EQ(Ertek("select count(*) from szamla_utomunka where kesz is null"), L("0"));
}

TEST_F(NMFeladas, PartnerRegisterMenuReachesThePosting)
{
    NMInit::Initialization();
    TDialogScript s;
    // The dialogs are expected in this order: the question before the posting, the success message
    // after it.
    s.Expect(L("Valóban feladja a tételt?"), L("Igen"));
    s.Expect(L("A partner sikeresen exportálva lett a Netmaster transzfer táblákba!"), L("OK"));
    EXPECT_TRUE(PartnerLapElemek::NMPartnerFeladas(1201));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(Db0("nm_partner"), 1);
    // One contact, the one made from the invoice mail: the register's menu passes no named contact
    // along.
    EXPECT_EQ(Db0("nm_partner_kontakt"), 1);
}

// --- Two workstations -------------------------------------------------------------------------

// The body of one workstation: posts the invoice of NM_KOD in the database
// NM_DB and prints its outcome.
TEST_F(NMFeladas, DISABLED_PostOnAnotherWorkstation)
{
    // The DISABLED_ prefix keeps this out of ordinary runs. The check also covers a run that
    // includes disabled tests, where the environment variables would not be set.
    if (!tvxtest::InChildTest())
        GTEST_SKIP();
    auto c = std::make_unique<TPgConnection>();
    c->SetDatabase(qEnvironmentVariable("NM_DB"));
    c->Connect();
    // The posting works on the global connection, so this one, to the parent's database, takes its
    // place.
    UseGlobalConnection(c.get());
    // A refusal is a valid outcome here, so its message is printed like "OK" and the child test
    // still passes. The parent decides what the pair of outcomes means.
    QString eredmeny = L("OK");
    try {
        Felad(qEnvironmentVariableIntValue("NM_KOD"));
    } catch (const Exception& e) {
        eredmeny = e.Message();
    }
    std::printf("EREDMENY:%s\n", eredmeny.toUtf8().constData());
    // Given back before c is destroyed at the end of the test, so the global connection never
    // points to a closed object.
    UseGlobalConnection(Conn());
}

// Both passed the first check and wait at the posting's lock; the one that
// comes second finds the first one's head and is refused.
TEST_F(NMFeladas, TwoWorkstationsPostingOneInvoiceGiveOneSuccess)
{
    // A third connection takes the lock on the same key as the posting, the table's name and the
    // invoice code. Both workstations get past their first check and then stop at the lock.
    std::unique_ptr<TPgConnection> zar = Db().Connect();
    zar->QueryValue(L("select pg_advisory_lock(hashtext('nm_szamla_fej'), 901)::text"));
    std::unique_ptr<tvxtest::TChildTest> a[2];
    for (auto& g : a) {
        g = std::make_unique<tvxtest::TChildTest>(L("NMFeladas.DISABLED_PostOnAnotherWorkstation"));
        g->Env(L("NM_DB"), Db().Name()).Env(L("NM_KOD"), L("901")).Start();
    }
    QElapsedTimer t;
    t.start();
    // Waits until two lock requests are pending, so both are known to be inside the posting.
    // Without this one could finish before the other starts, and the first check would refuse it.
    // After 90 seconds the wait ends anyway and the checks below decide.
    while (zar->QueryValue(L("select count(*) from pg_locks where locktype = 'advisory' and not granted")).toInt() < 2
           && t.elapsed() < 90000)
        QThread::msleep(50);
    zar->QueryValue(L("select pg_advisory_unlock(hashtext('nm_szamla_fej'), 901)::text"));
    QStringList eredmenyek;
    for (auto& g : a) {
        const tvxtest::TChildResult r = g->Wait();
        ASSERT_TRUE(r.Ok()) << r.Output.constData() << r.Errors.constData();
        // The child's output also has the lines of the test framework, so the outcome is found by
        // its mark. The mark is 9 characters long, and the text runs from there to the end of the
        // line.
        const int i = r.Output.indexOf("EREDMENY:");
        ASSERT_GE(i, 0) << r.Output.constData();
        eredmenyek << QString::fromUtf8(r.Output.mid(i + 9)).section(QLatin1Char('\n'), 0, 0);
    }
    // Which workstation wins is not fixed. Sorting puts "OK" first, so the checks need not know
    // the order in which they finished.
    eredmenyek.sort();
    ASSERT_EQ(eredmenyek.size(), 2);
    EXPECT_EQ(eredmenyek[0], L("OK"));
    EXPECT_TRUE(eredmenyek[1].contains(L("Ez a számla (kód: 901) már szerepel a feladás táblában!")))
        << eredmenyek[1].toStdString();
    EXPECT_EQ(Db0("nm_szamla_fej"), 1);
    // Three items and not six: the refused workstation left nothing of its own.
    EXPECT_EQ(Db0("nm_szamla_tetel"), 3);
}

}  // namespace

}  // namespace test_nmfeladas
