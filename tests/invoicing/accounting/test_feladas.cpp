// Postings to the accounting package: the interface tables (an invoice
// posted once under repeated and concurrent postings, the type and tax
// codes, a line of an unknown tariff code writing nothing, a failure at
// every statement leaving every table as it was) and the tab-separated
// export of a fixture month against its golden files under two locales,
// a failure in the second file renaming nothing and leaving the period
// open.
#include "invoicing/accounting/feladastolvenk.h"
#include "invoicing/accounting/octx_tablak.h"

#include "framework/tervixopciotabla.h"
#include "framework/tervixquery.h"
#include "hooks/interfaceshooks.h"
#include "invoicing/accounting/accountinginit.h"
#include "invoicing/szamlamentes.h"
#include "partners/partnerlapok.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "platform/gui/dialogs.h"
#include "invoicing/data/szdata.h"
#include "jobbag/dtolig.h"
#include "platform/core/codepage.h"
#include "platform/editors/dropdownedits.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "tests/stock/keszletinvariansok.h"
#include "tests/support/businesssuite.h"
#include "tests/support/childtest.h"
#include "tests/support/globalscopes.h"
#include "tests/support/golden.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <algorithm>
#include <clocale>
#include <memory>
#include <random>
#include <vector>
#include "platform/core/utf8.h"

namespace test_feladas {

namespace {

// Invoices 1001 to 1003 and the incoming 2001 are dated in February 2021, 1004 on March 1st, just
// outside the exported month. Amounts fit the lines: 1002 has 20 * 3.75 = 75 EUR, at 390.5 that is
// 29287.5, stored as 29288. Tabs and line breaks inside texts are there on purpose, as they are
// separators in the export. The golden files and many expected texts depend on these rows.
constexpr const char* FeladasAdatok =
    "insert into partner (code, company, ceg, orszagtipus, orszag, isz, varos, utca, adoszam, bank, email, tel) values"
    " (5, 'Vevő Kft.', 'Vevő Kft.', 0, '', '1111', 'Budapest', 'Fő u. 1.', '12345678-2-41', '11700000-12345678',"
    "  ' a@b.hu ', '+36 1 234'),"
    " (6, 'Külföldi GmbH', 'Külföldi GmbH', 1, 'Ausztria', '1010', 'Wien', '', 'ATU12345678', '', '', ''),"
    " (7, 'Távoli Ltd', '', 2, 'Egyesült Királyság', '', 'London', 'High St' || chr(9) || '5', '', null, '', '');"
    "insert into vtsz (kod, nev, afa, afakod, eloleg, jogcim) values ('4911', 'Nyomtatvány', 27, 'B27', false, null),"
    " ('4901', 'Könyv', 0, 'EX', false, null), ('ELO', 'Előleg', 27, 'EU', true, '453100');"
    "insert into szamfo (kod, szamlaszam, partner, nev, cegkod, tipus, kelt, teljesites, fizetes, fizmod, dev, arfolyam,"
    " netto, afa, dnetto, dafa, adoszam, megjegyzes) values"
    " (1001, '21/0001', 5, 'Vevő Kft.', 1, 3, '2021-02-03', '2021-02-02', '2021-02-11', 2, 'HUF', 1, 7500, 2025, 7500,"
    "  2025, '12345678-2-41', 'Első'),"
    " (1002, '21/0002', 6, 'Külföldi GmbH', 1, 3, '2021-02-04', '2021-02-04', '2021-02-20', 4, 'EUR', 390.5, 29288, 0,"
    "  75, 0, 'ATU12345678', null),"
    " (1003, '21/0003', 7, 'Távoli Ltd', 1, 1, '2021-02-28', '2021-02-28', '2021-03-05', 9, 'EUR', 1.4, 140, 38, 100, 27,"
    "  '', null),"
    " (1004, '21/0004', 5, 'Vevő Kft.', 1, 3, '2021-03-01', '2021-03-01', '2021-03-09', 2, 'HUF', 1, 100, 27, 100, 27,"
    "  '', null);"
    "insert into szamal (kod, vtsz, nev, me, db, netto, afa) values"
    " (1001, '4911', 'Szórólap' || chr(9) || 'A5' || chr(13) || chr(10) || 'kétoldalas', 'db', 1000, 12.5, 27),"
    " (1001, 'ELO', 'Előleg beszámítás', 'db', 1, -5000, 27),"
    " (1002, '4901', 'Katalógus', 'db', 20, 3.75, 0),"
    " (1003, '4911', 'Előleg', 'db', 1, 100, 27),"
    " (1004, '4911', 'Márciusi', 'db', 1, 100, 27);"
    "insert into bszamfo (kod, partner, szamlaszam, szam, cegkod, nev, adoszam, kelt, teljesites, fizetes, fizmod, dev,"
    " arfolyam, netto, afa, dnetto, dafa) values"
    " (2001, 6, 'AT-77', 'BE21/0005', 1, 'Külföldi GmbH', 'ATU12345678', '2021-02-10', '2021-02-09', '2021-02-25', 1,"
    "  'Ft', 1, 3001, 810, 3001, 810);"
    "insert into bszamal (bszamfo, taska, vtsz, khkod, ktghely, nev, me, db, netto, afa) values"
    " (2001, null, '4911', '5110', 'K1', 'Papír', 'ív', 2, 1500.5, 27);"
    "insert into fizetes (kod, datum, dertek, ertek, szam, banki) values (1001, '2021-02-15', 9525, 9525, 'K-15', true),"
    " (1001, '2021-02-16', 1, 1, 'P-1', false);"
    "insert into bfizetes (kod, datum, bankdatum, dertek, ertek, bankszam, banki) values"
    " (2001, '2021-02-20', '2021-02-20', 3811.27, 3811.27, 'BK-9', true)";

// Every test starts from the same partners, tariff codes and invoices with empty interface tables.
// Installation 1 and user 7 are in force for the test, and the user number comes back in the
// posting records.
class Feladasok : public tvxtest::BusinessSuite {
protected:
    tvxtest::TTruncateEachTest FUres{Db(), {"partner", "vtsz", "szamfo", "szamal", "bszamfo", "bszamal", "fizetes",
                                            "bfizetes", "octx_partnerek", "octx_kiszmla", "octx_kiszmlit",
                                            "octx_beszmla", "octx_beszmlit", "szamla_feladas", "tervixparams", "szadm",
                                            "szamla_utomunka", "penztar", "penztaral"}};
    tvxtest::TInstallationScope FNyomda{1};
    tvxtest::TUserScope FUser{7};

    void SetUp() override
    {
        // Data remembered from an earlier test would not match the rows inserted here, so it is
        // dropped before the test and again after it.
        SzData::Felejt();
        Db().Exec("insert into szadm (jel) values ('21/')");
        Db().Exec(FeladasAdatok);
        // Closed after tervixparams was emptied, so the next option read opens the table anew and
        // does not see values of an earlier test.
        GlobalOpcioTabla()->Close();
    }
    void TearDown() override { SzData::Felejt(); }

    static QString Ertek(const QString& Sql) { return Db().QueryValue(Sql); }
    // These codes appear in the expected texts. Two digits are filled up to four: 31 is posted as
    // 3100 in the head of invoice 1001, and 91 as 9100 on the line of 1002. Tests that skip this
    // work with the object's defaults.
    static void Kodok(TOctx_Feladas& f)
    {
        f.B1_Text = QStringLiteral("31");
        f.E2_Text = QStringLiteral("91");
        f.E3_Text = QStringLiteral("41");
    }
};

// The outgoing invoice's head and lines as the package reads them; a
// second posting is refused by name and writes nothing more.
TEST_F(Feladasok, AnOutgoingInvoiceIsPostedToTheInterfaceTablesOnce)
{
    TOctx_Feladas f;
    Kodok(f);
    QStringList hibak;
    ASSERT_TRUE(f.Kimeno_Szamla_Feladas(1001, hibak)) << hibak.join(QLatin1Char('\n')).toStdString();
    // Empty columns are turned into "-" because concat_ws leaves out nulls, which would shift the
    // later values. The expected row shows the prefix KI- before the invoice number and the tax
    // number 12345678-2-41 reduced to its digits.
    EXPECT_EQ(Ertek("select concat_ws('|', kiszamlaid, _allapot, partnerkod, bizonylatszam, folytipuskod, bizdatum,"
                    " teljdatum, fizhat, fizmodid, dnem, arfolyam::float8, biztipuskod, megj, bizstatus,"
                    " coalesce(stornobkod, '-'), padoszam, coalesce(nullif(peuadoszam, ''), '-')) from octx_kiszmla"),
              L("1001|feladando|5|KI-21/0001|3100|2021-02-03|2021-02-02|2021-02-11|2|HUF|1|3400|Első|1|-|12345678241|-"));
    // The leading "t" says that the line points at the key of its own head. The ordinary line gets
    // the general code 911, while the advance line takes 453100 from its tariff code. Tab and line
    // break stay in the text here.
    EXPECT_EQ(Ertek("select string_agg(concat_ws('|', k._kod = i._fej_kod, i.tetelszam, i.jogcimkod, i.menny::float8,"
                    " i.egysar::float8, i.afakod, i.megj, i.me), ' / ' order by i.tetelszam) from octx_kiszmlit i"
                    " join octx_kiszmla k on k.kiszamlaid = i.kiszamlaid"),
              L("t|1|911|1000|12.5|B27|Szórólap\tA5\r\nkétoldalas|db / t|2|453100|1|-5000|EU|Előleg beszámítás|db"));
    ASSERT_FALSE(f.Kimeno_Szamla_Feladas(1001, hibak));
    EXPECT_EQ(hibak.join(QLatin1Char('\n')), L("A(z) KI-21/0001 számla már fel van adva, nem adható fel újra!"));
    // One head, two lines and one posting record remain after the refused second try.
    EXPECT_EQ(Ertek("select (select count(*) from octx_kiszmla) || ' ' || (select count(*) from octx_kiszmlit) || ' ' ||"
                    " (select count(*) from szamla_feladas where cel = 'OCTX')"),
              "1 2 1");
}

// Inside a caller's transaction (the queued step's) the posting is nested:
// a second one's refusal undoes itself alone, and the caller's rollback
// takes the first one back.
TEST_F(Feladasok, InsideACallersTransactionThePostingIsTheCallers)
{
    TOctx_Feladas f;
    Kodok(f);
    QStringList hibak;
    // Counts heads, lines and posting records in one text, so the same query serves inside the
    // transaction and after it.
    const QString darabok = QStringLiteral("select (select count(*) from octx_kiszmla) || ' ' || (select count(*) from"
                                           " octx_kiszmlit) || ' ' || (select count(*) from szamla_feladas)");
    {
        // Never committed: the end of the block destroys it and rolls back, which stands for a
        // caller giving up after a good posting.
        TPgTransaction tr(Conn());
        ASSERT_TRUE(f.Kimeno_Szamla_Feladas(tr, 1001, hibak)) << hibak.join(QLatin1Char('\n')).toStdString();
        EXPECT_FALSE(f.Kimeno_Szamla_Feladas(tr, 1001, hibak));
        EXPECT_EQ(hibak.join(QLatin1Char('\n')), L("A(z) KI-21/0001 számla már fel van adva, nem adható fel újra!"));
        // The refusal may undo only its own nested part. If it ended the outer transaction, the
        // caller's other work would be lost and the count below could not be 1 2 1.
        ASSERT_TRUE(tr.Active());
        EXPECT_EQ(Conn()->QueryValue(darabok).toString(), QStringLiteral("1 2 1"));
    }
    EXPECT_EQ(Ertek(darabok), "0 0 0");
}

// The type code follows the currency code, not the rate: EUR at 1.4 is a
// foreign-currency invoice; an advance invoice's VAT codes are translated.
TEST_F(Feladasok, TypeAndVatCodesFollowTheCurrencyAndTheAdvance)
{
    TOctx_Feladas f;
    Kodok(f);
    QStringList hibak;
    for (int kod : {1002, 1003})
        ASSERT_TRUE(f.Kimeno_Szamla_Feladas(kod, hibak)) << hibak.join(QLatin1Char('\n')).toStdString();
    // Both invoices get 311 because they are in EUR, though 1003 has a rate of only 1.4. Payment
    // modes are translated, 4 to 5 and 9 to 3, and the document type is 3700 for the ordinary
    // invoice and 3900 for the advance one. The EU tax number goes to its own column.
    EXPECT_EQ(Ertek("select string_agg(concat_ws('|', bizonylatszam, folytipuskod, fizmodid, dnem, biztipuskod,"
                    " coalesce(nullif(padoszam, ''), '-'), coalesce(nullif(peuadoszam, ''), '-')), ' / ' order by"
                    " kiszamlaid) from octx_kiszmla"),
              L("KI-21/0002|311|5|EUR|3700|-|ATU12345678 / KI-21/0003|311|3|EUR|3900|-|-"));
    // Only 1003 is an advance invoice, so its B27 becomes E27, while EX on 1002 stays as it is.
    EXPECT_EQ(Ertek("select string_agg(jogcimkod || ' ' || afakod, ' / ' order by kiszamlaid) from octx_kiszmlit"),
              L("9100 EX / 911 E27"));
    // A B code becomes E with the rate, so B5 at 5 gives E5. EX gives E0 even when 27 is passed,
    // so the rate does not count there. EEU stays EEU, so translating twice does no harm.
    EXPECT_EQ(Octx_Tablak::ElolegAfakod(QStringLiteral("EX"), 27), L("E0"));
    EXPECT_EQ(Octx_Tablak::ElolegAfakod(QStringLiteral("EU"), 27), L("EEU"));
    EXPECT_EQ(Octx_Tablak::ElolegAfakod(QStringLiteral("EEU"), 27), L("EEU"));
    EXPECT_EQ(Octx_Tablak::ElolegAfakod(QStringLiteral("B5"), 5), L("E5"));
}

// Over invoices of many random lines (advance and plain codes, quantities
// and prices past the columns' four places, empty units, tabs and breaks in
// the texts), the lines posted by one statement equal an insert per line.
TEST_F(Feladasok, LinesPostedByOneStatementEqualAnInsertPerLine)
{
    // A fixed seed makes the lines the same on each run, so a difference found once can be looked
    // at again.
    std::mt19937 r(11923);
    const char* const vtszek[] = {"4911", "4901", "ELO"};
    const char* const nevek[] = {"Szórólap", "Plakát\tB1", "Előleg\r\nbeszámítás", "", "O'Brien \\ \"Kft\""};
    // Values run from -1000000 to 1000000 divided by 7 or by 100. 1000000 / 7 gives 142857.142857,
    // more than the four places the columns keep, so both ways of inserting have to round alike;
    // division by 100 gives values that fit.
    const auto szam = [&r] { return QString::number(double(int(r() % 2000001) - 1000000) / (r() % 2 ? 7.0 : 100.0), 'g', 12); };
    // Each round adds one line to outgoing invoice 1004 and one to incoming 2001. With the line
    // each has from the fixture, that makes 41 on both.
    for (int i = 0; i < 40; ++i) {
        Conn()->ExecSQL(L("insert into szamal (kod, vtsz, nev, me, db, netto, afa) values (1004, $1, $2, $3, $4, $5, $6)"),
                        {L(vtszek[r() % 3]), L(nevek[r() % 5]), r() % 4 ? L("db") : QString(), szam(), szam(),
                         r() % 2 ? 27 : 5});
        Conn()->ExecSQL(L("insert into bszamal (bszamfo, vtsz, khkod, ktghely, nev, me, db, netto, afa) values"
                          " (2001, $1, $2, $3, $4, $5, $6, $7, 27)"),
                        {L(vtszek[r() % 3]), r() % 3 ? L("5110") : QString(), r() % 2 ? L("K1") : QString(),
                         L(nevek[r() % 5]), r() % 4 ? L("ív") : QString(), szam(), szam()});
    }
    // Makes one text of all lines in the order they were inserted. An empty text keeps its place
    // in it while a null drops out, so the two count as different. The head key is left out
    // because the reference rows below use a made-up one.
    const auto sorok = [](const char* Tabla, const char* Id) {
        return Conn()
            ->QueryValue(L("select string_agg(concat_ws('|', _allapot, %2, tetelszam, jogcimkod, menny, egysar, afakod,"
                           " koltseghely, cikknev, megj, me), ' / ' order by _kod) from %1")
                             .arg(L(Tabla), L(Id)))
            .toString();
    };
    TOctx_Feladas f;
    QString vartKi, vartBe;
    {
        // The statement per line of each direction, rolled back.
        TPgTransaction tr(Conn());
        int n = 0;
        // Reads the lines by szamal.id, the order in which they were entered; the line numbers
        // given by the posting must follow the same order.
        std::unique_ptr<TTervixQuery> ki(CreateTervixQuery(
            nullptr, L("select vtsz.eloleg, vtsz.jogcim, vtsz.afakod, szamal.* from szamal join vtsz on vtsz.kod ="
                       " szamal.vtsz where szamal.kod = 1004 order by szamal.id")));
        ki->Open();
        for (; !ki->Eof(); ki->Next()) {
            // Used as it stands, since 1004 is an ordinary invoice and only advance invoices have
            // their VAT codes translated.
            const QString afakod = ki->FieldByName(L("afakod"))->AsString();
            // States the rule for one line: an advance tariff code brings its own ledger code, any
            // other line gets the general one, and both go through Kiegeszites. The head key 1 is
            // a filler, as no head is written here.
            Conn()->ExecSQL(L("insert into octx_kiszmlit (_fej_kod, _allapot, kiszamlaid, tetelszam, jogcimkod, cikknev, menny,"
                              " egysar, afakod, koltseghely, megj, me) values ($1, $2, $3, $4, $5, '', $6, $7, $8, '', $9, $10)"),
                            {1, L("feladando"), 1004, ++n,
                             Octx_Tablak::Kiegeszites(ki->FieldByName(L("eloleg"))->AsBoolean()
                                                          ? ki->FieldByName(L("jogcim"))->AsString() : f.B2_Text),
                             ki->FieldByName(L("db"))->AsVariant(), ki->FieldByName(L("netto"))->AsVariant(), afakod,
                             ki->FieldByName(L("nev"))->AsString(), ki->FieldByName(L("me"))->AsString()});
        }
        n = 0;
        std::unique_ptr<TTervixQuery> be(CreateTervixQuery(
            nullptr, L("select vtsz.afakod, bszamal.* from bszamal join vtsz on vtsz.kod = bszamal.vtsz"
                       " where bszamal.bszamfo = 2001 order by bszamal.kod")));
        be->Open();
        for (; !be->Eof(); be->Next()) {
            const auto m = [&be](const char* Nev) { return be->FieldByName(L(Nev))->AsString(); };
            // An incoming line takes its ledger code and cost centre from the line itself, and its
            // name goes into both cikknev and megj.
            Conn()->ExecSQL(L("insert into octx_beszmlit (_fej_kod, _allapot, beszamlaid, tetelszam, jogcimkod, menny, egysar,"
                              " afakod, koltseghely, cikknev, megj, me) values ($1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11,"
                              " $12)"),
                            {1, L("feladando"), 2001, ++n, m("khkod"), be->FieldByName(L("db"))->AsVariant(),
                             be->FieldByName(L("netto"))->AsVariant(), m("afakod"), m("ktghely"), m("nev"), m("nev"),
                             m("me")});
        }
        // The texts have to be taken before the rollback, which then empties the tables again so
        // that the real postings start from nothing.
        vartKi = sorok("octx_kiszmlit", "kiszamlaid");
        vartBe = sorok("octx_beszmlit", "beszamlaid");
        tr.Rollback();
    }
    QStringList hibak;
    ASSERT_TRUE(f.Kimeno_Szamla_Feladas(1004, hibak)) << hibak.join(QLatin1Char('\n')).toStdString();
    ASSERT_TRUE(f.Bejovo_Szamla_Feladas({2001}, hibak)) << hibak.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(sorok("octx_kiszmlit", "kiszamlaid"), vartKi);
    EXPECT_EQ(sorok("octx_beszmlit", "beszamlaid"), vartBe);
    // The comparison above leaves the head key out, so this join checks that all 41 lines hang on
    // an existing head.
    EXPECT_EQ(Ertek("select count(*) from octx_kiszmlit i join octx_kiszmla k on k._kod = i._fej_kod"), "41");
    EXPECT_EQ(Ertek("select count(*) from octx_beszmlit i join octx_beszmla k on k._kod = i._fej_kod"), "41");
    // Makes sure the random lines included advance codes; without any, the branch for their ledger
    // code would not have been compared.
    EXPECT_GT(vartKi.count(L("453100")), 0) << vartKi.toStdString();
}

TEST(OctxAdoszam, DomesticDigitsOrTheEuColumn)
{
    struct TEset {
        const char* Adoszam;
        int Orszagtipus;
        bool VanEU;
        const char *Belfoldi, *EU;
    };
    // With VanEU set, a number starting with letters goes to the EU column even for country type
    // 0, and so does a plain number for type 1. With VanEU false the EU text stays empty and only
    // the digits are kept, so "ATU1" gives "1". Blanks around the number are dropped.
    for (const TEset& e : {TEset{" 12345678-2-41 ", 0, true, "12345678241", ""}, TEset{"hu12345678", 0, true, "", "hu12345678"},
                           TEset{"12345678", 1, true, "", "12345678"}, TEset{"ATU1", 0, false, "1", ""},
                           TEset{"", 0, true, "", ""}}) {
        SCOPED_TRACE(e.Adoszam);
        QString b, u;
        Octx_Tablak::AdoszamSzabaly(QString::fromLatin1(e.Adoszam), e.Orszagtipus, e.VanEU, b, u);
        EXPECT_EQ(b, QString::fromLatin1(e.Belfoldi));
        EXPECT_EQ(u, QString::fromLatin1(e.EU));
    }
}

// The partner row: tax number split, bank digits, address warnings and a
// missing company name as an error, the row written all the same.
TEST_F(Feladasok, ThePartnerIsAppendedWithItsWarnings)
{
    TOctx_Feladas f;
    QStringList figy, hibak;
    EXPECT_TRUE(f.Partner_Feladas(5, figy, hibak));
    // Partner 7 has an empty ceg, which is an error, so the result is false. Its row is written
    // nevertheless, as the query below shows.
    EXPECT_FALSE(f.Partner_Feladas(7, figy, hibak));
    // Both calls use the same lists, so these exact texts also show that partner 5 left neither an
    // error nor a warning.
    EXPECT_EQ(hibak.join(QLatin1Char('\n')), L("kitöltetlen cégnév."));
    EXPECT_EQ(figy.join(QLatin1Char('\n')), L(" - \"\" : kitöltetlen irányítószám."));
    // Partner 5 has no country stored and gets Magyarország by its country type. The blanks around
    // the e-mail and the dash in the account number are gone, and the missing account of partner 7
    // becomes 0.
    EXPECT_EQ(Ertek("select string_agg(concat_ws('|', partnerkod, coalesce(partnernev, ''), orszag, coalesce(adoszam, ''),"
                    " coalesce(euadoszam, ''), partkatkod, partnertipus, coalesce(email, ''), bankszamlaszam, delstatus),"
                    " ' / ' order by _kod) from octx_partnerek"),
              L("5|Vevő Kft.|Magyarország|12345678241||ISMERETLEN|szállító-vevő|a@b.hu|1170000012345678|1 / "
                "7||Egyesült Királyság|||ISMERETLEN|szállító-vevő||0|1"));
}

// A line of an unknown tariff code stops the posting, naming it; nothing
// is written, outgoing or incoming.
TEST_F(Feladasok, ALineOfAnUnknownTariffCodeWritesNothing)
{
    // NINCS and 9999 are not in vtsz. The incoming invoice keeps its good first line and gets the
    // faulty one as its second, so a posting that wrote line by line would leave the first behind.
    Db().Exec("update szamal set vtsz = 'NINCS' where kod = 1002;"
              "insert into bszamal (bszamfo, vtsz, khkod, nev, me, db, netto, afa) values (2001, '9999', '5110', 'Festék',"
              " 'kg', 1, 10, 27)");
    TOctx_Feladas f;
    QStringList hibak;
    EXPECT_FALSE(f.Kimeno_Szamla_Feladas(1002, hibak));
    EXPECT_EQ(hibak.join(QLatin1Char('\n')),
              L("Feladási hiba: a számla tételei között van olyan, ahol a VTSZ nem beazonosítható (üres v. hiányzik)!"));
    // The list still holds the message of the outgoing posting, yet only the new one is expected,
    // so a posting replaces what the caller's list contained.
    EXPECT_FALSE(f.Bejovo_Szamla_Feladas({2001}, hibak));
    EXPECT_EQ(hibak.join(QLatin1Char('\n')),
              L("Feladási hiba: a(z) BE-BE21/0005 számla 2. tétele (Festék): a VTSZ (\"9999\") nem beazonosítható, a"
                " számla nincs feladva!"));
    EXPECT_EQ(Ertek("select (select count(*) from octx_kiszmla) + (select count(*) from octx_beszmla) +"
                    " (select count(*) from octx_beszmlit) + (select count(*) from szamla_feladas)"),
              "0");
    // With the faulty line removed the same invoice goes through, so the refusal did not leave it
    // marked as posted.
    Db().Exec("delete from bszamal where vtsz = '9999'");
    EXPECT_TRUE(f.Bejovo_Szamla_Feladas({2001}, hibak)) << hibak.join(QLatin1Char('\n')).toStdString();
    // The currency stored as "Ft" is posted as HUF. The firm's own number gets the prefix BE-, and
    // the supplier's number AT-77 goes to a column of its own.
    EXPECT_EQ(Ertek("select concat_ws('|', h.bizonylatszam, h.idegenbizszam, h.folytipuskod, h.dnem, h.biztipuskod,"
                    " h.fizmodid, h.peuadoszam, i.jogcimkod, i.menny::float8, i.egysar::float8, i.afakod, i.koltseghely,"
                    " i.cikknev, i.megj, i.me) from octx_beszmla h join octx_beszmlit i on i._fej_kod = h._kod"),
              L("BE-BE21/0005|AT-77|411|HUF|3000|1|ATU12345678|5110|2|1500.5|B27|K1|Papír|Papír|ív"));
}

// A failure at any statement of a posting leaves every table as it was.
TEST_F(Feladasok, AFailureAtEveryStatementOfAPostingLeavesEveryTable)
{
    TOctx_Feladas f;
    // The helper repeats the posting and makes a different statement fail each time, checking the
    // tables after each failure. It returns how many statements it went through.
    const int n = keszletinvariansok::HibaMindenUtasitasnal(Conn(), [&] {
        QStringList hibak;
        return f.Kimeno_Szamla_Feladas(1001, hibak);
    });
    // A count this low would mean that the failures never reached the inserts, and the test would
    // pass without having checked anything.
    EXPECT_GT(n, 3);
    // The last round runs without a failure, so the invoice is posted once, with its two lines,
    // and nothing is doubled by the failed rounds.
    EXPECT_EQ(Ertek("select (select count(*) from octx_kiszmla) || ' ' || (select count(*) from octx_kiszmlit)"), "1 2");
}

// The partner form's "Vovidev feladás" and the saved invoice's queued
// posting step reach the interface tables; a failed step stays queued,
// one whose invoice is already posted is done.
TEST_F(Feladasok, ThePartnerFormAndTheSaveQueueReachThePosting)
{
    // Connects the partner form's hook and the queued posting step to the accounting code; without
    // it neither way below would reach the interface tables.
    AccountingInit::Initialization();
    {
        TDialogScript script;
        script.Expect(L("Partner feladva."), L("OK"), TDialogScript::Exact);
        EXPECT_TRUE(PartnerLapok::VovidevFeladas(5));
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
    // The line of 1002 loses its tariff code, so its step must fail, while 1001 beside it in the
    // queue can be posted.
    Db().Exec("update szamal set vtsz = null where kod = 1002;"
              "insert into szamla_utomunka (tipus, szamfo_kod, sorrend) values ('KONYVELES', 1001, 3),"
              " ('KONYVELES', 1002, 3)");
    TervixSzamlaMentes::UtomunkaFeldolgozas();
    // A failed step keeps kesz null and is tried again at the next run; the failure of 1002 does
    // not hold back 1001.
    EXPECT_EQ(Ertek("select string_agg(szamfo_kod || ' ' || (kesz is not null), ',' order by szamfo_kod) from"
                    " szamla_utomunka"),
              "1001 true,1002 false");
    EXPECT_EQ(Ertek("select string_agg(kiszamlaid::text, ',') from octx_kiszmla"), "1001");
    // Opens the step of 1001 again although the invoice is posted, as if the step had been
    // repeated. The refusal as already posted must count as done, or the step would stay in the
    // queue for good.
    Db().Exec("update szamla_utomunka set kesz = null where szamfo_kod = 1001");
    TervixSzamlaMentes::UtomunkaFeldolgozas();
    EXPECT_EQ(Ertek("select count(*) from szamla_utomunka where kesz is not null"), "1");
    EXPECT_EQ(Ertek("select count(*) from octx_kiszmla"), "1");
    // The partner form wrote one row and the two runs of 1001 one each. The row of 1002's partner
    // was undone together with its failed step.
    EXPECT_EQ(Ertek("select count(*) from octx_partnerek"), "3") << "the partner goes with every step that commits";
    // Step handlers and hooks are global. Left in place they would make invoices saved by later
    // tests post themselves.
    for (const QString& t : TervixSzamlaMentes::UtomunkaTipusok)
        TervixSzamlaMentes::Regisztral(t, nullptr);
    InterfacesHooks.PartnerFeladasProc = nullptr;
}

// The number of child processes that post the same invoice at the same time.
constexpr int FeladoGyerekek = 4;

// The body of one child process. The DISABLED_ prefix makes GoogleTest pass over it in a normal
// run, and the test below starts it by its full name with the database given in the environment.
TEST(FeladasGyerek, DISABLED_Feladas)
{
    const QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    TPgConnection conn;
    conn.SetDatabase(env.value("TVX_FE_DB"));
    conn.SetApplicationName(QStringLiteral("tervix posting child"));
    conn.Connect();
    // The posting is called without a connection and works on the global one, so the child's
    // connection is put there. Declared after conn, it is undone before the connection is
    // destroyed.
    tvxtest::TGlobalConnectionScope scope(&conn);
    tvxtest::TInstallationScope ny{1};
    TOctx_Feladas f;
    // Three rounds in each of four children make twelve attempts, which gives the processes more
    // chances to meet; one attempt in all may succeed.
    for (int i = 0; i < 3; ++i) {
        QStringList hibak;
        // Being refused as already posted is the expected outcome for the losers. Any other
        // failure, such as a database error from the race, is reported.
        if (!f.Kimeno_Szamla_Feladas(1001, hibak) &&
            !hibak.join(QLatin1Char('\n')).contains(QStringLiteral("már fel van adva")))
            ADD_FAILURE() << hibak.join(QLatin1Char('\n')).toStdString();
    }
}

// Several workstations posting the same invoice at once post it once.
TEST_F(Feladasok, ConcurrentPostingsOfOneInvoicePostItOnce)
{
    // Processes are used instead of threads because the connection and the installation are global
    // in a process; each child has its own, as a workstation would.
    std::vector<std::unique_ptr<tvxtest::TChildTest>> gyerekek;
    for (int n = 0; n < FeladoGyerekek; ++n) {
        gyerekek.push_back(std::make_unique<tvxtest::TChildTest>(QStringLiteral("FeladasGyerek.DISABLED_Feladas")));
        gyerekek.back()->Env("TVX_FE_DB", Db().Name());
        gyerekek.back()->Start();
    }
    // Waiting starts only after all children have been started. Waiting inside the first loop
    // would run them one after another and no two would compete.
    for (auto& g : gyerekek) {
        const tvxtest::TChildResult r = g->Wait();
        EXPECT_TRUE(r.Ok()) << r.Output.toStdString() << r.Errors.toStdString();
    }
    EXPECT_EQ(Ertek("select (select count(*) from octx_kiszmla) || ' ' || (select count(*) from octx_kiszmlit)"), "1 2");
}

// Adds a temporary export folder, fresh for each test and removed with it, to the posting
// fixture's data.
class TabosExport : public Feladasok {
protected:
    QTemporaryDir FDir;
    QString Fajl(const FeladasTolvenk::TExportEredmeny& e, const char* Nev) const
    {
        return QString::fromStdString((e.Konyvtar / Nev).string());
    }
    // A file that cannot be opened reads as empty, so a missing export file shows up as a
    // difference in the comparison.
    static QByteArray Tartalom(const QString& Ut)
    {
        QFile f(Ut);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

// The fixture month's five files byte for byte, the same under a
// Hungarian and a C locale; the period marked done and each invoice
// recorded; a second export of the period leaves them out by name.
TEST_F(TabosExport, TheMonthsFilesMatchTheGoldenFilesUnderEveryLocale)
{
    TOctx_Feladas k;
    Kodok(k);
    for (const char* helyi : {"hu_HU.UTF-8", "C"}) {
        SCOPED_TRACE(helyi);
        // The first pass records its invoices as posted; without this the second locale would
        // leave them out and its files would differ from the golden ones.
        Db().Exec("delete from szamla_feladas");
        // Both the C library's and Qt's locale are switched, as number formatting may go through
        // either. In the Hungarian one the decimal sign is a comma, which must not get into the
        // files. left(5) cuts "hu_HU.UTF-8" to "hu_HU" and leaves "C" as it is.
        std::setlocale(LC_ALL, helyi);
        QLocale::setDefault(QLocale(QString::fromLatin1(helyi).left(5)));
        const auto e = FeladasTolvenk::Export(EncodeDate(2021, 2, 1), EncodeDate(2021, 2, 28), FDir.path().toStdString(), k);
        // Set back right after the export, so the comparisons and the following tests do not run
        // under the Hungarian locale.
        std::setlocale(LC_ALL, "C");
        QLocale::setDefault(QLocale::c());
        EXPECT_EQ(QString::fromStdString(e.Konyvtar.filename().string()), L("20210201-20210228"));
        EXPECT_EQ(e.Fajlok.join(QLatin1Char(' ')),
                  L("kimenopartner.txt kimenoszamla.txt bejovopartner.txt bejovoszamla.txt bank.txt"));
        // Külföldi GmbH is reported twice because it is a customer on 1002 and a supplier on 2001,
        // and each direction has its own partner file.
        EXPECT_EQ(e.Uzenetek.join(QLatin1Char('\n')),
                  L("Külföldi GmbH: nincs utca\nTávoli Ltd: nincs cégnév\nTávoli Ltd: nincs irányítószám\n"
                    "Külföldi GmbH: nincs utca"));
        for (const char* nev : {"kimenopartner.txt", "kimenoszamla.txt", "bejovopartner.txt", "bejovoszamla.txt", "bank.txt"})
            tvxtest::ExpectGolden(QStringLiteral("tests/invoicing/accounting/golden/") + QString::fromLatin1(nev),
                                  Tartalom(Fajl(e, nev)));
        // The files are written under .tmp names and renamed at the end, so none of those may be
        // left after a good export.
        EXPECT_TRUE(QDir(QString::fromStdString(e.Konyvtar.string())).entryList({QStringLiteral("*.tmp")}).isEmpty());
    }
    // Invoice 1004 is missing because it is dated March 1st. Direction and key are recorded
    // together, as the outgoing and incoming invoices are numbered in separate tables.
    EXPECT_EQ(Ertek("select string_agg(irany || kod, ',' order by irany, kod) from szamla_feladas where cel = 'TXT'"),
              "BE2001,KI1001,KI1002,KI1003");
    EXPECT_EQ(Ertek("select ertek from tervixparams where upper(opcionev) = 'UTOLSOFELADAS'"), "2021.02.28");
    // The records are not deleted this time, so each invoice of the period has to be reported as
    // left out.
    const auto masodik =
        FeladasTolvenk::Export(EncodeDate(2021, 2, 1), EncodeDate(2021, 2, 28), FDir.path().toStdString(), k);
    EXPECT_EQ(masodik.Uzenetek.filter(QStringLiteral("kimarad")).join(QLatin1Char('\n')),
              L("21/0001: már fel van adva, kimarad.\n21/0002: már fel van adva, kimarad.\n21/0003: már fel van adva,"
                " kimarad.\nBE-BE21/0005: már fel van adva, kimarad."));
}

// Over a month of many random invoices, some posted before: the records of
// the export, one statement a direction, equal an insert per invoice; an
// invoice posted meanwhile fails the export by the Hungarian message and
// records nothing.
TEST_F(TabosExport, PostingRecordsByOneStatementEqualAnInsertPerInvoice)
{
    std::mt19937 r(11924);
    Db().Exec("delete from szamla_feladas");
    // Sixty invoices in each direction. Day offsets 0 to 27 from February 1st keep all of them
    // inside the month, so which ones are exported depends on the posting records alone.
    for (int i = 0; i < 60; ++i) {
        Conn()->ExecSQL(L("insert into szamfo (kod, szamlaszam, partner, nev, cegkod, tipus, kelt, teljesites, fizetes,"
                          " fizmod, dev, arfolyam) values ($1, $2, 5, 'Vevő Kft.', 1, 3, date '2021-02-01' + $3, '2021-02-01',"
                          " '2021-03-01', 2, 'HUF', 1)"),
                        {3000 + i, L("21/3%1").arg(i), int(r() % 28)});
        Conn()->ExecSQL(L("insert into bszamfo (kod, partner, szamlaszam, szam, cegkod, nev, kelt, teljesites, fizetes,"
                          " fizmod, dev, arfolyam) values ($1, 6, $2, $3, 1, 'Külföldi GmbH', date '2021-02-01' + $4,"
                          " '2021-02-01', '2021-03-01', 1, 'Ft', 1)"),
                        {4000 + i, L("AT-%1").arg(i), L("BE21/4%1").arg(i), int(r() % 28)});
        // About a quarter of them count as posted before, by user 3. The export runs as user 7, so
        // old and new records can be told apart.
        if (r() % 4 == 0)
            Conn()->ExecSQL(L("insert into szamla_feladas (cel, irany, kod, userkod) values ('TXT', 'KI', $1, 3)"), {3000 + i});
        if (r() % 4 == 0)
            Conn()->ExecSQL(L("insert into szamla_feladas (cel, irany, kod, userkod) values ('TXT', 'BE', $1, 3)"), {4000 + i});
    }
    // The trigger further down reacts to 3059, so that invoice must not be posted yet; otherwise
    // the export would leave it out and the trigger would have nothing to react to.
    Db().Exec("delete from szamla_feladas where kod = 3059");
    const QString rekordok = L("select string_agg(concat_ws(':', cel, irany, kod, userkod), ',' order by irany, kod)"
                               " from szamla_feladas");
    QString vart;
    {
        // An insert per invoice of the month not posted yet, in key order, rolled back.
        TPgTransaction tr(Conn());
        for (const char* irany : {"KI", "BE"}) {
            // The queries below cover the whole table, so the fixture's own February invoices are
            // part of the expected records too.
            const QString fej = L(irany) == L("KI") ? L("szamfo") : L("bszamfo");
            const QStringList kodok = Conn()
                                          ->QueryValue(L("select string_agg(kod::text, ',' order by kod) from %1 where kelt"
                                                         " between '2021-02-01' and '2021-02-28' and kod not in (select kod"
                                                         " from szamla_feladas where cel = 'TXT' and irany = $1)")
                                                           .arg(fej),
                                                       {L(irany)})
                                          .toString()
                                          .split(QLatin1Char(','));
            for (const QString& k : kodok)
                Conn()->ExecSQL(L("insert into szamla_feladas (cel, irany, kod, userkod) values ('TXT', $1, $2, $3)"),
                                {L(irany), k.toInt(), 7});
        }
        // Read before the rollback, while the reference records are still there; the export then
        // has to produce the same set by itself.
        vart = Conn()->QueryValue(rekordok).toString();
        tr.Rollback();
    }
    const QString elotte = Ertek(rekordok);
    TOctx_Feladas k;
    // Invoice 3059 posted by another workstation while the files are written.
    Db().Exec("create function teszt_kozben() returns trigger language plpgsql as $$ begin"
              " if pg_trigger_depth() = 1 and new.kod = 3059 then insert into szamla_feladas (cel, irany, kod, userkod)"
              " values (new.cel, new.irany, new.kod, 99); end if; return new; end $$;"
              "create trigger teszt_kozben before insert on szamla_feladas for each row execute function teszt_kozben()");
    QString uzenet;
    // The trigger set up above puts in a record of 3059 by user 99 just before the export's own,
    // so the export finds the invoice taken. pg_trigger_depth() = 1 limits this to the export's
    // insert; the trigger's own insert would otherwise fire it again without end.
    try {
        FeladasTolvenk::Export(EncodeDate(2021, 2, 1), EncodeDate(2021, 2, 28), FDir.path().toStdString(), k);
    } catch (const Exception& e) {
        uzenet = e.Message();
    }
    // Removed before the export is repeated, or the second run would meet the same clash.
    Db().Exec("drop trigger teszt_kozben on szamla_feladas; drop function teszt_kozben()");
    EXPECT_EQ(uzenet, L("Egy számlát közben már feladtak; a feladást meg kell ismételni."));
    // Not even the record of user 99 is left, since it was made inside the export's transaction
    // and went back with it.
    EXPECT_EQ(Ertek(rekordok), elotte);
    FeladasTolvenk::Export(EncodeDate(2021, 2, 1), EncodeDate(2021, 2, 28), FDir.path().toStdString(), k);
    EXPECT_EQ(Ertek(rekordok), vart);
    // Shows that the export had many invoices to record. Invoice keys here start with 1 to 4, so
    // ":7" can only match the user at the end of a record.
    EXPECT_GT(vart.count(L(":7")), 60);
}

// Many invoices of both directions whose lines were entered interleaved,
// some dated outside the period: the lines read for the whole period give
// each invoice its own lines in their order, in the invoices' order.
TEST_F(TabosExport, TheLinesReadForThePeriodGiveEachInvoiceItsOwnLinesInOrder)
{
    // The fixture's invoices are removed so that the files hold the generated ones only; its
    // partners and tariff codes are still needed.
    Db().Exec("delete from szamal; delete from szamfo; delete from bszamal; delete from bszamfo; delete from fizetes;"
              " delete from bfizetes");
    std::mt19937 r(11920);
    // Keeps in memory what was inserted: Nap is the day offset from February 1st, and Sorok holds
    // the line texts in the order they were entered.
    struct TFej {
        int Kod, Nap;
        QString Szam;
        QStringList Sorok;
    };
    std::vector<TFej> ki, be;
    for (int i = 0; i < 40; ++i) {
        // Days 0..29 from February 1st: the last two fall in March.
        ki.push_back({3000 + i, int(r() % 30), L("21/3%1").arg(i), {}});
        Conn()->ExecSQL(L("insert into szamfo (kod, szamlaszam, partner, nev, cegkod, tipus, kelt, teljesites, fizetes,"
                          " fizmod, dev, arfolyam) values ($1, $2, 5, 'Vevő Kft.', 1, 3, date '2021-02-01' + $3, '2021-02-01',"
                          " '2021-03-01', 2, 'HUF', 1)"),
                        {ki.back().Kod, ki.back().Szam, ki.back().Nap});
        be.push_back({4000 + i, int(r() % 30), L("BE21/4%1").arg(i), {}});
        Conn()->ExecSQL(L("insert into bszamfo (kod, partner, szamlaszam, szam, cegkod, nev, kelt, teljesites, fizetes,"
                          " fizmod, dev, arfolyam) values ($1, 6, $2, $3, 1, 'Külföldi GmbH', date '2021-02-01' + $4,"
                          " '2021-02-01', '2021-03-01', 1, 'Ft', 1)"),
                        {be.back().Kod, L("AT-%1").arg(i), be.back().Szam, be.back().Nap});
    }
    // Each round gives a line to a random invoice of either direction, so the lines of one invoice
    // lie scattered in the table. Reading them in table order without grouping would mix the
    // invoices.
    for (int n = 0; n < 150; ++n) {
        TFej& k = ki[r() % ki.size()];
        // The number in the text is the count of lines before this one, so invoice 3007 gets
        // K3007-0, then K3007-1. A line that strays or changes places can be seen from its text.
        k.Sorok << L("K%1-%2").arg(k.Kod).arg(k.Sorok.size());
        Conn()->ExecSQL(L("insert into szamal (kod, vtsz, nev, me, db, netto, afa) values ($1, '4911', $2, 'db', 1, 10, 27)"),
                        {k.Kod, k.Sorok.back()});
        TFej& b = be[r() % be.size()];
        b.Sorok << L("B%1-%2").arg(b.Kod).arg(b.Sorok.size());
        Conn()->ExecSQL(L("insert into bszamal (bszamfo, vtsz, khkod, nev, me, db, netto, afa) values ($1, '4911', '5110', $2,"
                          " 'db', 1, 10, 27)"),
                        {b.Kod, b.Sorok.back()});
    }
    // Takes a copy because it sorts. The order is by day and then by key, and only offsets below
    // 28 are kept: 27 is February 28th, 28 is already March 1st.
    const auto vart = [](std::vector<TFej> fejek) {
        std::sort(fejek.begin(), fejek.end(),
                  [](const TFej& a, const TFej& b) { return std::pair(a.Nap, a.Kod) < std::pair(b.Nap, b.Kod); });
        QStringList v;
        for (const TFej& f : fejek)
            for (const QString& s : f.Sorok)
                if (f.Nap < 28)
                    v << f.Szam + u'|' + s;
        return v.join(u'\n');
    };
    TOctx_Feladas k;
    const auto e = FeladasTolvenk::Export(EncodeDate(2021, 2, 1), EncodeDate(2021, 2, 28), FDir.path().toStdString(), k);
    // The invoice's number and the line's text of each row of a file.
    const auto sorok = [&](const char* Nev, int Szam, int Leiras) {
        QStringList v;
        // After the header row; the texts here are ASCII.
        for (const QString& s : QString::fromLatin1(Tartalom(Fajl(e, Nev))).split(L("\r\n"), Qt::SkipEmptyParts).mid(1)) {
            const QStringList m = s.split(u'\t');
            v << m.value(Szam) + u'|' + m.value(Leiras);
        }
        return v.join(u'\n');
    };
    // The outgoing file has the invoice number in column 1, the incoming one has the firm's own
    // number in column 16; the line text is in column 15 in both.
    EXPECT_EQ(sorok("kimenoszamla.txt", 1, 15).toStdString(), vart(ki).toStdString());
    EXPECT_EQ(sorok("bejovoszamla.txt", 16, 15).toStdString(), vart(be).toStdString());
}

// The second file cannot be written: nothing is renamed, no invoice
// recorded, the period stays open and the error is raised.
TEST_F(TabosExport, AFailureInTheSecondFileRenamesNothing)
{
    TOctx_Feladas k;
    // Asks for the folder the export itself will use, so that obstacles can be placed in it
    // beforehand.
    const auto konyvtar = FeladasTolvenk::ExportKonyvtar(FDir.path().toStdString(), EncodeDate(2021, 2, 1),
                                                         EncodeDate(2021, 2, 28));
    // A folder standing at the temporary name of the second file makes opening that file fail,
    // whatever rights the test runs with. mkpath creates the export folder on the way, which the
    // next lines need.
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString((konyvtar / "kimenoszamla.txt.tmp").string())));
    // Stands for the result of an earlier export. The first file is written without trouble, so if
    // it were renamed at once, this content would be overwritten.
    QFile regi(QString::fromStdString((konyvtar / "kimenopartner.txt").string()));
    ASSERT_TRUE(regi.open(QIODevice::WriteOnly));
    regi.write("korábbi");
    regi.close();
    bool hiba = false;
    try {
        FeladasTolvenk::Export(EncodeDate(2021, 2, 1), EncodeDate(2021, 2, 28), FDir.path().toStdString(), k);
    } catch (const Exception& e) {
        // Stays false both when nothing is raised and when the message does not name the second
        // file.
        hiba = e.Message().contains(QStringLiteral("kimenoszamla.txt"));
    }
    EXPECT_TRUE(hiba) << "the failure of the second file was not raised by name";
    EXPECT_EQ(Tartalom(QString::fromStdString((konyvtar / "kimenopartner.txt").string())), QByteArray("korábbi"));
    // Only files are listed, so the blocking folder does not appear. That the old file is alone
    // also shows that the temporary copy of the first file was cleaned up.
    EXPECT_EQ(QDir(QString::fromStdString(konyvtar.string())).entryList(QDir::Files).join(QLatin1Char(' ')),
              L("kimenopartner.txt"));
    // Neither the invoices nor the period may count as exported, so that the export can be
    // repeated once the obstacle is gone.
    EXPECT_EQ(Ertek("select count(*) from szamla_feladas"), "0");
    EXPECT_EQ(Ertek("select count(*) from tervixparams where upper(opcionev) = 'UTOLSOFELADAS'"), "0");
}

// An outgoing line of an unknown tariff code stops the export by name.
TEST_F(TabosExport, AnUnknownTariffCodeStopsTheExportByName)
{
    // A null tariff code has to be refused like an unknown one; the message shows it as empty
    // quotes and names the line by its number and text.
    Db().Exec("update szamal set vtsz = null where kod = 1002");
    TOctx_Feladas k;
    QString uzenet;
    try {
        FeladasTolvenk::Export(EncodeDate(2021, 2, 1), EncodeDate(2021, 2, 28), FDir.path().toStdString(), k);
    } catch (const Exception& e) {
        uzenet = e.Message();
    }
    EXPECT_EQ(uzenet, L("Feladási hiba: a(z) 21/0002 számla 1. tétele (Katalógus): a VTSZ (\"\") nem beazonosítható!"));
    EXPECT_EQ(Ertek("select count(*) from szamla_feladas"), "0");
}

// The export window starts the day after the last export with the codes
// of the options, exports through "OK" with its messages and "Kész.", and
// writes its settings back.
TEST_F(TabosExport, TheExportWindowExportsThePeriodAndKeepsItsSettings)
{
    // The option names are in lower case here while other tests look them up in upper case, so the
    // lookup must not depend on case. The codes are the ones Kodok sets, which the golden file
    // compared below requires.
    Db().Exec("insert into tervixparams (opcionev, ertek) values ('utolsofeladas', '2021.01.31'),"
              " ('szfeladas_b1', '31'), ('szfeladas_e3', '41'), ('szfeladas_e2', '91')");
    // The table may be open from before the insert, and the form reads its starting values from
    // it.
    GlobalOpcioTabla()->Close();
    std::unique_ptr<TFeladasTolvenkForm, TFormDeleter> f(CreateForm<TFeladasTolvenkForm>(nullptr));
    // The last export ended on January 31st, so the next period starts on February 1st and no day
    // is left out or exported twice.
    EXPECT_EQ(f->edTol->Date(), QDate(2021, 2, 1));
    EXPECT_EQ(f->edB1->Text(), L("31"));
    // No option was stored for this field, so it shows the form's default.
    EXPECT_EQ(f->edK3->Text(), L("411"));
    f->edIg->SetDate(QDate(2021, 2, 28));
    f->edKonyvtar->SetText(FDir.path());
    f->edEmail->SetText(QStringLiteral("konyvelo@example.hu"));
    {
        TDialogScript script;
        // Only the beginning of the list of messages is given; without Exact a part of the text is
        // enough. It must come before the closing "Kész.".
        script.Expect(L("Külföldi GmbH: nincs utca\nTávoli Ltd: nincs cégnév"), L("OK"));
        script.Expect(L("Kész."), L("OK"), TDialogScript::Exact);
        f->btnOKClick();
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
    // The export started from the window has to give the same bytes as the direct call, so the
    // fields were passed on correctly.
    EXPECT_EQ(Tartalom(FDir.path() + QStringLiteral("/20210201-20210228/kimenoszamla.txt")),
              tvxtest::ReadGolden(QStringLiteral("tests/invoicing/accounting/golden/kimenoszamla.txt")));
    // Writing the settings back must not put the old closing date over the new one: utolsofeladas
    // was 2021.01.31 when the form opened and has to be the end of the exported period now.
    f->Mentes();
    EXPECT_EQ(Ertek("select string_agg(lower(opcionev) || '=' || ertek, ',' order by lower(opcionev)) from tervixparams where"
                    " lower(opcionev) in ('konyveloemail', 'szfeladas_b1', 'utolsofeladas')"),
              L("konyveloemail=konyvelo@example.hu,szfeladas_b1=31,utolsofeladas=2021.02.28"));
}


// "Pénztár feladás" writes the company's vouchers of the period, the last
// day whole, with the received and paid amounts in their own columns in
// the order of the export.
TEST_F(TabosExport, TheCashDeskExportWritesThePeriodsVouchersInItsColumns)
{
    // B0001 and K0001 belong in the result, one received and one paid. K0001 is from 15:30 on the
    // last day, so a limit at midnight of the 28th would lose it. B0002 is from the day after, and
    // B0009 is inside the period but belongs to the company numbered one higher.
    Db().Exec(QStringLiteral("insert into penztar (datum, szam, partner, be, ertek, cegkod, letrehozva) values"
                             " ('2021-02-01 08:00', 'B0001', 5, 1, 12345, %1, '2021-02-01 08:00'),"
                             " ('2021-02-28 15:30', 'K0001', 6, 0, 500, %1, '2021-02-28 15:30'),"
                             " ('2021-03-01 08:00', 'B0002', 5, 1, 700, %1, '2021-03-01 08:00'),"
                             " ('2021-02-10 08:00', 'B0009', 5, 1, 900, %2, '2021-02-10 08:00')")
                  .arg(SzData::AktivCeg())
                  .arg(SzData::AktivCeg() + 1));
    std::unique_ptr<TFeladasTolvenkForm, TFormDeleter> f(CreateForm<TFeladasTolvenkForm>(nullptr));
    const QString fajl = FDir.filePath(QStringLiteral("export.html"));
    TDialogScript script;
    // The button asks for the period first and for the target file second; the script answers
    // both, so no real dialog opens.
    script.ExpectForm(QStringLiteral("TDTolIgForm"), [](TForm* d) {
        auto* p = static_cast<TDTolIgForm*>(d);
        p->edTol->SetDate(QDate(2021, 2, 1));
        p->edIg->SetDate(QDate(2021, 2, 28));
        return mrOk;
    });
    script.ExpectFile(TDialogKind::SaveFile, L("Exportálás"), fajl);
    f->btnPenztarClick();
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    QFile html(fajl);
    ASSERT_TRUE(html.open(QIODevice::ReadOnly));
    QString t = codepage::DecodeAnsi(html.readAll());
    // Line breaks are removed so that a text broken over two lines in the HTML is still found.
    t.remove(QLatin1Char('\n')).remove(QLatin1Char('\r'));
    // The column titles come first, in their order, followed by the vouchers by date with the
    // amount or the partner after each number.
    const QStringList sorrend = {L("Szám"), L("Dátum"), L("Partner"), L("Bevétel"), L("Kiadás"), L("Partnernév"),
                                 L("letrehozva"), L("B0001"), L("12 345"), L("K0001"), L("Külföldi GmbH")};
    qsizetype hol = 0;
    for (const QString& s : sorrend) {
        SCOPED_TRACE(s.toStdString());
        // Each search starts where the previous text was found, so a text that exists only earlier
        // in the file counts as missing.
        const qsizetype i = t.indexOf(s, hol);
        EXPECT_GE(i, 0) << t.toStdString();
        // A text that is not found gives -1; the maximum keeps the last good position, so one
        // missing text does not send the next searches back to the start.
        hol = std::max(hol, i);
    }
    EXPECT_FALSE(t.contains(QStringLiteral("B0002"))) << "after the period";
    EXPECT_FALSE(t.contains(QStringLiteral("B0009"))) << "another company's";
}

}  // namespace

}  // namespace test_feladas
