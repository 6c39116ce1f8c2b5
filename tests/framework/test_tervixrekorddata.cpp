// Record wrappers, the job-bag record and the general database log on the
// test server. Statements are counted through the query component's
// before-open hook, which every open of a wrapper passes.

#include "framework/tervixcommontools.h"
#include "framework/tervixdiszpodata.h"
#include "framework/tervixnevdata.h"
#include "framework/tervixpartnerdata.h"
#include "framework/tervixprojectdata.h"
#include "framework/tervixtaskadata.h"
#include "framework/tervixuserdata.h"
#include "framework/tervix_zarolasok.h"

#include "platform/core/datetime.h"
#include "platform/core/fmtbcd.h"
#include "platform/core/sysutils.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "tests/support/businesssuite.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QBuffer>

#include <memory>

namespace test_tervixrekorddata {

namespace {

// Fixture whose rows are seeded once for the suite and shared by its tests, so a test that changes
// a table, a default or a global has to put back whatever later tests read. The list of opened
// statements is emptied before each test, and a test empties it again whenever it wants to count a
// single step.
class Wrappers : public tvxtest::BusinessSuite {
public:
    static void SetUpTestSuite()
    {
        // The base class goes first, because the seeding below already works through Db().
        tvxtest::BusinessSuite::SetUpTestSuite();
        // The rows form one linked set: job bags point to partners, contacts and users, and
        // deliveries, invoices and dispatches point to the job bags. Many exist only to be left
        // out of a result, such as the deleted delivery note 4, the reversal invoice 2 or dispatch
        // 22 with adattipus 1. Changing a number here therefore shifts expected values in several
        // tests.
        Db().Exec(QStringLiteral(
            "insert into felhasznalo (kod, userkod, nev, email, alairas) values"
            "  (1, 'anna', 'Kiss Anna', 'anna@x.hu', '<b>A</b>'), (2, 'bela', 'Nagy Béla', null, null);"
            "insert into partner (code, company, zip, city, street, email, szamlaemail, ugyintezo, belsos, aszf,"
            "  aszflejar, raklapmagassag, tobbletinfo) values"
            "  (10, 'Alfa Kft.', '1111', 'Budapest', 'Fő utca 1', 'a@alfa.hu', '', 1, 2, true, current_date, 2.5, ''),"
            "  (11, 'Béta Bt.', '', '', 'Fő utca 2', 'b@beta.hu', 'szamla@beta.hu', 1, 1, true, current_date - 1, 3.5, 'x'),"
            "  (12, 'Gamma', '2000', 'Szentendre', '', '', '', 2, 2, false, null, null, null);"
            "insert into nev (kod, partner, nev, tel, tel2, mobil, alapertelmezett) values"
            "  (100, 10, 'Ádám', '1', null, '', false), (101, 10, 'Zoltán', '2', null, null, true),"
            "  (102, 11, 'Csaba', '', '+36 1 555', '', false);"
            "insert into tervixszotar (kod, szuro, nev) values (50, 'projektallapot', 'Folyamatban'), (60, 'fuvar', 'DHL');"
            "insert into project (kod, cim, allapot, partnerkod, nev, gazdakod) values (5, 'Katalógus', 50, 10, 101, 2);"
            "insert into taska (szam, taskaszam, cim, partner, nev, userkod, kereskedo, vip, utan, meretx, merety,"
            "  tas_szamlaegyseg) values"
            "  (1, 'T-1', 'Naptár', 10, 100, 1, 2, true, 3, 210, 297, 1000),"
            "  (2, 'T-2', 'Plakát', 11, 102, 2, 1, false, 0, 100, 100, null),"
            "  (3, 'T-3', 'Szórólap', 10, 100, 1, 1, false, 0, 1, 1, null);"
            "insert into munka (kod, taska, cim) values (900, 1, 'első'), (901, 2, 'második');"
            "insert into szallito (szam, tipus, torolt) values (1, 0, false), (2, 2, false), (3, 3, false), (4, 0, true);"
            "insert into szallital (szam, taska, db, visszadb) values (1, 'T-1', 100.5, 1), (2, 'T-1', 50, 0.25),"
            "  (3, 'T-1', 1000, 0), (4, 'T-1', 1000, 0), (1, 'T-2', 7, 0);"
            "insert into szamfo (kod, storno, stornozott) values (1, false, false), (2, true, false), (3, false, true);"
            "insert into szamal (kod, tipus, taska, db) values (1, 0, 'T-1', 10), (1, 1, 'T-1', 5), (2, 0, 'T-1', 3),"
            "  (3, 0, 'T-1', 4), (1, 0, 'T-2', 10), (1, 0, 'T-2', 0.5);"
            "insert into etikettraklapfo (kod, nev) values (3, 'Nagy címke');"
            "insert into szallit (kod, taskaszam, adattipus, tipus, datum, autokod, raklapfo, pld, cimke, sajat) values"
            "  (20, 1, 0, 1, '2024-03-04 10:00', 60, 3, 1500, 2, true),"
            "  (21, 1, 0, 7, '2024-03-01 10:00', null, null, 10, 0, false), (22, 1, 1, 1, '2024-03-01', null, null, 1, 0, false);"
            "insert into palettak (diszpokod, alap, sor, csomag, koteg, darab, statusz, tobblet, aktiv) values"
            "  (20, 2, 3, 1, 10, 5, 1, false, true), (20, 1, 1, 0, 100, 0, 1, true, true),"
            "  (20, 1, 1, 0, 100, 0, 0, false, true), (20, 1, 1, 0, 1, 0, 1, false, true);"));
        // The lambda captures nothing and reaches the list only because FOpened is static. Text is
        // simplified so that a failure message prints each statement on one line.
        QueryBeforeOpenProc = [](TPgQuery* q) { FOpened << q->SQL()->Text().simplified(); };
    }
    static void TearDownTestSuite()
    {
        // The hook is global to the program, so it is removed before the base class tears down;
        // otherwise queries of later suites would still be appended to this list.
        QueryBeforeOpenProc = nullptr;
        tvxtest::BusinessSuite::TearDownTestSuite();
    }

protected:
    void SetUp() override { FOpened.clear(); }
    static QStringList FOpened;
};

QStringList Wrappers::FOpened;

// Related records open on first use and are kept while their key stays the same. The cache belongs
// to each wrapper, not to the key: user 1 is read once as the partner's account manager and once
// more for the job bag, which with user 2 makes three user queries.
TEST_F(Wrappers, ChainOfRelatedRecordsRunsOneQueryPerDistinctKey)
{
    TTervixTaskaData t;
    t.Betoltes(1);
    EXPECT_EQ(t.daTaskaszamPartnerCim(), QStringLiteral("T-1 Alfa Kft. - Naptár"));
    EXPECT_EQ(t.dsMegrendelo()->dsKapcsolttarto()->daNev(), QStringLiteral("Kiss Anna"));
    EXPECT_EQ(t.daGyekesNev(), QStringLiteral("Kiss Anna"));   // another wrapper, same key: its own query
    EXPECT_EQ(t.daMegrendelonev(), QStringLiteral("Alfa Kft."));
    EXPECT_EQ(t.dsMegrendelo()->dsKapcsolttarto()->daEmail(), QStringLiteral("anna@x.hu"));
    EXPECT_EQ(t.dsMegrendelo()->dsBelsos()->daNev(), QStringLiteral("Nagy Béla"));
    EXPECT_EQ(FOpened.size(), 5) << FOpened.join(u'\n').toStdString();   // taska, partner, 3 users

    // The same partner again: nothing; another job bag of the same partner:
    // only the job bag.
    FOpened.clear();
    // Job bag 3 also belongs to partner 10, so the partner and the users below it stay open and
    // one statement suffices.
    t.Betoltes(3);
    EXPECT_EQ(t.daMegrendelonev(), QStringLiteral("Alfa Kft."));
    EXPECT_EQ(t.dsMegrendelo()->dsKapcsolttarto()->daNev(), QStringLiteral("Kiss Anna"));
    EXPECT_EQ(FOpened.size(), 1);

    FOpened.clear();
    // Partner 11 has the same account manager, user 1, yet that user is read again: moving the
    // partner to another row also renews the records hanging from it. That gives three statements,
    // not two.
    t.Betoltes(2);
    EXPECT_EQ(t.daMegrendelonev(), QStringLiteral("Béta Bt."));
    EXPECT_EQ(t.dsMegrendelo()->dsKapcsolttarto()->daNev(), QStringLiteral("Kiss Anna"));
    EXPECT_EQ(FOpened.size(), 3);   // job bag, partner, and its (re-opened) account manager
}

// The result of MegNyitas tells whether the row exists, also when the call is answered without a
// query. After a miss the getters give an empty string, 0 or false, and nothing of the user read
// before shows through.
TEST_F(Wrappers, MegNyitasReadsAgainOnlyWhenForcedAndMissingRowsGiveEmptyValues)
{
    TTervixUserData u;
    EXPECT_TRUE(u.MegNyitas(1));
    EXPECT_TRUE(u.MegNyitas(1));
    EXPECT_EQ(FOpened.size(), 1);
    EXPECT_TRUE(u.MegNyitas(1, true));
    EXPECT_EQ(FOpened.size(), 2);
    EXPECT_TRUE(u.VanHTMLAlairasa());
    EXPECT_FALSE(u.MegNyitas(999));
    EXPECT_EQ(u.daNev(), QString());
    EXPECT_EQ(u.daKod(), 0);
    EXPECT_FALSE(u.VanHTMLAlairasa());
}

TEST_F(Wrappers, PartnerTexts)
{
    // One wrapper serves all cases, so the test also shows that no value of the previous partner
    // survives the move to the next.
    TTervixPartnerData p;
    struct TCase {
        int Kod;
        const char* Cim;
        const char* SzamlaEmail;
        bool Ervenyes;
        int KontaktKod;
        int Magassag;
        const char* Tobbletinfo;
    };
    // Partner 10 has an empty invoice address and falls back to its general e-mail, while 12 has
    // neither. A contract is still valid on its expiry day. The contact flagged as default wins
    // (101 over 100), a lone unflagged one is taken (102), and none gives 0. Half values round to
    // the even neighbour, so 2.5 gives 2 where rounding up would give 3. Empty and null extra
    // information both become the fixed text.
    const TCase cases[] = {
        {10, "1111 Budapest, Fő utca 1", "a@alfa.hu", true, 101, 2, "nincs info"},   // expiry today; 2.5 to even
        {11, "Fő utca 2", "szamla@beta.hu", false, 102, 4, "x"},                   // expired yesterday; 3.5 to even
        {12, "2000 Szentendre", "", false, 0, 0, "nincs info"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Kod);
        ASSERT_TRUE(p.MegNyitas(c.Kod));
        EXPECT_EQ(p.dacim(), QString::fromUtf8(c.Cim));
        EXPECT_EQ(p.daSzamlaEmail(), QString::fromUtf8(c.SzamlaEmail));
        EXPECT_EQ(p.ErvenyesaSzerzodese(), c.Ervenyes);
        EXPECT_EQ(p.daKontaktKod(), c.KontaktKod);
        EXPECT_EQ(p.alapertelmezettRakhelyMagassag(), c.Magassag);
        EXPECT_EQ(p.daTobbletinfo(), QString::fromUtf8(c.Tobbletinfo));
    }
    EXPECT_EQ(p.alapertelmezettRaklapKod(), 0);
}

TEST_F(Wrappers, ContactAndProject)
{
    TTervixNevData n;
    // Contact 102 has an empty first number and an empty mobile, so the second number is the first
    // one that is filled.
    n.MegNyitas(102);
    EXPECT_EQ(n.daElsoTelefon(), QStringLiteral("+36 1 555"));
    TTervixProjectData pr;
    ASSERT_TRUE(pr.MegNyitas(5));
    // The state name comes from the dictionary row 50 that the project refers to; contact 101 and
    // owner 2 are likewise resolved through their keys.
    EXPECT_EQ(pr.daAllapotNev(), QStringLiteral("Folyamatban"));
    EXPECT_EQ(pr.daSzamPartnerCim(), QStringLiteral("5. Alfa Kft. - Katalógus"));
    EXPECT_EQ(pr.dsKontakt()->daNev(), QStringLiteral("Zoltán"));
    EXPECT_EQ(pr.daGazdaNev(), QStringLiteral("Nagy Béla"));
}

TEST_F(Wrappers, DispatchListComputesCarrierPalletsAndLabel)
{
    TTervixDiszpoData d;
    // Dispatches 20 and 21 are listed. Number 22 belongs to the same job bag but has adattipus 1
    // and is left out.
    d.ListaMegnyitas(1);
    ASSERT_EQ(d.RecordCount(), 2);
    // Ordered by date: the row of the 1st first.
    EXPECT_EQ(d.FBN(QStringLiteral("kod"))->AsInteger(), 21);
    // Type 7 has no name and this row has no label, so both show the placeholder. It has no
    // pallets either, and the sum is then 0, not null.
    EXPECT_EQ(d.FBN(QStringLiteral("tipusnev"))->AsString(), QStringLiteral("--"));
    EXPECT_EQ(d.FBN(QStringLiteral("raklapcimkenev"))->AsString(), QStringLiteral("--"));
    EXPECT_EQ(d.FBN(QStringLiteral("raklapozott"))->DataType(), ftFMTBcd);   // the exact sum
    EXPECT_EQ(d.FBN(QStringLiteral("raklapozott"))->AsString(), QStringLiteral("0"));
    d.Next();
    EXPECT_EQ(d.FBN(QStringLiteral("fuvarnev"))->AsString(), QStringLiteral("DHL"));
    // The two remaining pallet rows of dispatch 20 would each add 100: one is flagged tobblet, the
    // other has statusz 0, and neither is counted.
    EXPECT_EQ(d.FBN(QStringLiteral("raklapozott"))->AsString(), QStringLiteral("76"));   // (2*3+1)*10+5 + 1*1
    EXPECT_EQ(d.FBN(QStringLiteral("raklapcimkenev"))->AsString(), QStringLiteral("Nagy címke"));
    EXPECT_EQ(d.FBN(QStringLiteral("tipusnev"))->AsString(), QStringLiteral("Teljes"));
    // 4 March 2024 is a Monday, hétfő in Hungarian, hence H.
    EXPECT_EQ(d.FBN(QStringLiteral("napnev"))->AsString(), QStringLiteral("H"));
    EXPECT_TRUE(d.FBN(QStringLiteral("Egyedicimke"))->AsBoolean());
    EXPECT_EQ(d.FBN(QStringLiteral("sajat"))->DisplayText(), QStringLiteral("Nyomda"));
    // Display text groups the thousands; trimming keeps the check independent of padding around
    // the number.
    EXPECT_EQ(d.FBN(QStringLiteral("pld"))->DisplayText().trimmed(), QStringLiteral("1 500"));
    // The naming function also works without an open list, and 0 gets the same placeholder as the
    // unnamed type 7 above.
    EXPECT_EQ(TervixDiszpoData::DiszpoTipusNev(0), QStringLiteral("--"));
    EXPECT_EQ(TervixDiszpoData::DiszpoTipusNev(6), QStringLiteral("Belső"));
}

// The value to invoice of a job bag: 0.1 × 3 × 10 is 3 exactly (as doubles
// 3.0000000000000004, over a credit limit of 3).
TEST_F(Wrappers, TheJobBagsValueToInvoiceIsExact)
{
    Db().Exec("insert into taska (szam, taskaszam, ear, szamlazni, szamlaarfolyam) values (99, 'T-99', 0.1, 3, 10)");
    std::unique_ptr<TTervixTaskaData> t(TervixTaskaData::TaskaDataTaskaszamra(nullptr, QStringLiteral("T-99")));
    t->Open();
    // The value is copied out before the record is released and its row deleted, so the checks can
    // follow the cleanup. A missing row yields -1, which fails the comparison with 3 instead of
    // passing unnoticed.
    const TBcd ertek = t->IsEmpty() ? TBcd(-1) : TervixTaskaData::SzamlazandoErtek(t.get());
    t.reset();
    Db().Exec("delete from taska where szam = 99");   // the suite's rows stay as they were
    EXPECT_EQ(ertek.ToString(), QStringLiteral("3"));
    // This is the comparison a credit limit of 3 would make: an exact 3 does not exceed it.
    EXPECT_FALSE(TBcd(3) < ertek);
}

TEST_F(Wrappers, JobBagSumsOnSeededRows)
{
    // Starting from -1 shows that the function itself writes both results.
    double delivered = -1, back = -1;
    TervixTaskaData::LeszallitottMennyiseg(QStringLiteral("T-1"), delivered, back);
    EXPECT_EQ(delivered, 150.5);   // types 0 and 2; type 3 and the deleted note left out
    EXPECT_EQ(back, 1.25);
    // An unknown job bag sets both results to 0; the 150.5 and 1.25 of the previous call must not
    // remain.
    TervixTaskaData::LeszallitottMennyiseg(QStringLiteral("T-9"), delivered, back);
    EXPECT_EQ(delivered, 0);
    EXPECT_EQ(back, 0);
    // 10 units of 1000; the reversal and the reversed invoice do not count.
    EXPECT_EQ(TervixTaskaData::SzamlazottMennyiseg(QStringLiteral("T-1")), 10000);
    // No invoicing unit: the quantity itself.
    EXPECT_EQ(TervixTaskaData::SzamlazottMennyiseg(QStringLiteral("T-2")), 10.5);
    // The seed also holds a line of tipus 1 with quantity 5 on the valid invoice of T-1, which the
    // 10000 above leaves out. A job bag without invoice lines gives 0.
    EXPECT_EQ(TervixTaskaData::SzamlazottMennyiseg(QStringLiteral("T-9")), 0);
}

TEST_F(Wrappers, JobBagTextsStateAndJobs)
{
    // the VIP caption of the job-bag settings
    const QString vip = TervixCommonTools::TaskaParam.VIPFelirat;
    // The caption is a program-wide setting, so the test fixes it to a known text and restores the
    // old one after the last check that depends on it.
    TervixCommonTools::TaskaParam.VIPFelirat = QStringLiteral("VIP");
    TTervixTaskaData t;
    t.Betoltes(1);
    // Job bag 1 has vip set and utan 3, and each adds a suffix. Job bag 2 has neither, so its long
    // text equals the short one.
    EXPECT_EQ(t.daTaskaszamPartnerCimFontos(), QStringLiteral("T-1 Alfa Kft. - Naptár - VIP - Javítás"));
    EXPECT_EQ(t.daMeret(), QStringLiteral("210x297"));
    EXPECT_EQ(t.daMunkakod(), 900);
    EXPECT_EQ(t.dsMunka()->FBN(QStringLiteral("cim"))->AsString(), QStringLiteral("első"));
    t.Betoltes(2);
    EXPECT_EQ(t.daTaskaszamPartnerCimFontos(), t.daTaskaszamPartnerCim());
    // The job record follows the job bag: after loading number 2 it shows that bag's job without
    // an explicit reset.
    EXPECT_EQ(t.dsMunka()->FBN(QStringLiteral("cim"))->AsString(), QStringLiteral("második"));
    FOpened.clear();
    t.dsMunka();
    EXPECT_EQ(FOpened.size(), 0);
    // A second call to dsMunka for the same job bag runs no query; ResetMunka drops the kept
    // record, so the next call reads it again.
    t.ResetMunka();
    t.dsMunka();
    EXPECT_EQ(FOpened.size(), 1);
    TervixCommonTools::TaskaParam.VIPFelirat = vip;

    // No owner is passed, so the unique_ptr alone is responsible for deleting the record.
    std::unique_ptr<TTervixTaskaData> e(TervixTaskaData::TaskaDataSzamra(nullptr, 2));
    e->Open();
    e->Edit();
    // Setting state 0 leaves the record unmodified, whereas 5 is posted. That 5 stays in the
    // seeded row afterwards.
    e->SetAllapotkod(0);
    EXPECT_FALSE(e->Modified());
    e->SetAllapotkod(5);
    e->Post();
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select allapot from taska where szam = 2")), QStringLiteral("5"));
    std::unique_ptr<TTervixTaskaData> byNumber(TervixTaskaData::TaskaDataTaskaszamra(nullptr, QStringLiteral("T-3")));
    byNumber->Open();
    EXPECT_EQ(byNumber->daSzam(), 3);
}

TEST(RTFText, RichTextToPlainLines)
{
    // The font table, colour table and formatting words must leave no trace in the text. Lines end
    // at the par control word alone: the raw line breaks in the source add nothing, and the last
    // par leaves no empty line behind.
    const QString rtf = QStringLiteral(
        "{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl{\\f0\\fnil Tahoma;}}{\\colortbl ;\\red255\\green0\\blue0;}"
        "\\viewkind4\\uc1\\pard\\f0\\fs16 a \\cf1\\b b\\b0\\cf0\\par\r\nc\\par\r\n}");
    struct TCase {
        const char* Name;
        QString Rtf;
        // Chooses the separator between lines: a blank when true, a carriage return when false. A
        // line is quoted if it contains the blank used as separator or a quotation mark, so the
        // same "a b" is quoted in the first case and bare in the second.
        bool Space;
        QString Expected;
    };
    // Byte fb is ű only in code page 1250, so the declared page must be honoured. The question
    // mark after the unicode escape is its fallback character and is skipped. A single empty line
    // comes out as a quoted empty string, which tells it apart from no lines at all.
    const TCase cases[] = {
        {"blank separator quotes the line with a blank", rtf, true, QStringLiteral("\"a b\" c")},
        {"carriage return keeps the lines", rtf, false, QStringLiteral("a b\rc")},
        {"code page and unicode characters",
         QStringLiteral("{\\rtf1\\ansi\\ansicpg1250 \\'e1rv\\'edzt\\'fbr\\u337?\\par}"), false, QStringLiteral("árvíztűrő")},
        {"quotes doubled", QStringLiteral("{\\rtf1 say \"x\"\\par}"), false, QStringLiteral("\"say \"\"x\"\"\"")},
        {"one empty line", QStringLiteral("{\\rtf1 \\par}"), true, QStringLiteral("\"\"")},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        QString out;
        TervixTaskaData::RTFToPlainText(c.Rtf, c.Space, out);
        EXPECT_EQ(out, c.Expected);
    }
}

TEST(LegacySQL, WordsReplacedOutsideQuotesOnly)
{
    // Words match regardless of case. The replacement for CheckLimit brings its own leading blank,
    // hence the two blanks before limit in the expected text.
    QString s = QStringLiteral("select * from UserTabla where UserMezo = 1 CheckLimit");
    TervixUserData::ConvertLegacySQLText(s);
    EXPECT_EQ(s, QStringLiteral("select * from felhasznalo where userkod = 1  limit 1"));
    // Both kinds of quotes protect their content, and the doubled apostrophe stays part of the
    // literal. Only the bare table name changes.
    QString q = QStringLiteral("select 'usertabla' as t, \"UserMezo\" from usertabla where x = 'it''s usermezo'");
    TervixUserData::ConvertLegacySQLText(q);
    EXPECT_EQ(q, QStringLiteral("select 'usertabla' as t, \"UserMezo\" from felhasznalo where x = 'it''s usermezo'"));
}

// ------------------------------------------------------------ the database log

TEST_F(Wrappers, DatabaseLogKeepsItsLimitAndNeverDeletesTheNewRow)
{
    // Thirty rows are 61 months old and one is 59, placing them on either side of the age limit.
    // The sequence is moved to 100 so that the next entry is sure to get 101.
    Db().Exec(QStringLiteral("delete from altalanos_db_naplo;"
                             "insert into altalanos_db_naplo (kod, idopont, kategoria) select g, now() - interval '61 months', 'REGI'"
                             " from generate_series(1, 30) g;"
                             "insert into altalanos_db_naplo (kod, idopont, kategoria) values (31, now() - interval '59 months', 'FRISS');"
                             "select setval(pg_get_serial_sequence('altalanos_db_naplo', 'kod'), 100)"));
    QBuffer data;
    data.setData("<kerelem/>");
    data.open(QIODevice::ReadOnly);
    // The stream is deliberately left in the middle; the stored data must still be complete, from
    // its first byte.
    data.seek(5);
    // One call adds its row and clears away at most 25 expired ones, the oldest first: 1 to 25 go,
    // while 26 to 30 wait for the next call although they are expired too.
    Tervix_Zarolasok::AltalanosNaploElemLetrehozasa(1, QStringLiteral("TASKA_TORLES"), QStringLiteral("T-1"),
                                                    QStringLiteral("Táska törölve."), QString(), &data, QString());
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select string_agg(kod::text, ',' order by kod) from altalanos_db_naplo")),
              QStringLiteral("26,27,28,29,30,31,101"));
    // The empty strings passed for the other identifier and the other information are stored as
    // null.
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select user_kod, kategoria, azonosito, egyeb_azo is null, naplo,"
                                            " egyeb_info is null, convert_from(adat, 'UTF8') from altalanos_db_naplo where kod = 101")),
              QStringList{QStringLiteral("1|TASKA_TORLES|T-1|t|Táska törölve.|t|<kerelem/>")});

    // A new entry that is itself old (the clock of the server says so) is
    // never among the deleted ones.
    Db().Exec(QStringLiteral("alter table altalanos_db_naplo alter idopont set default '2000-01-01'"));
    // The column default was changed behind the connection's back, so its cached catalogue data is
    // dropped, and again after the default is restored.
    Conn()->ClearCatalogCache();
    // This call removes the remaining 26 to 30. Its own row 102, dated 2000, would qualify as well
    // but is spared.
    Tervix_Zarolasok::AltalanosNaploElemLetrehozasa(1, QString(), QString(), QStringLiteral("x"));
    Db().Exec(QStringLiteral("alter table altalanos_db_naplo alter idopont set default current_timestamp"));
    Conn()->ClearCatalogCache();
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select string_agg(kod::text, ',' order by kod) from altalanos_db_naplo")),
              QStringLiteral("31,101,102"));
    // The protection covers only the row being written: for this call 102 is an ordinary expired
    // entry and goes, leaving 103 as the new one.
    Tervix_Zarolasok::AltalanosNaploElemLetrehozasa(1, QString(), QString(), QStringLiteral("y"));
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select string_agg(kod::text, ',' order by kod) from altalanos_db_naplo")),
              QStringLiteral("31,101,103"));
}

TEST_F(Wrappers, DatabaseLogWithoutConnectionOrRefusedWritesNothingAndNeverRaises)
{
    // Without a global connection the entry is silently dropped. The suite's connection is put
    // back at once, since the calls below need it to reach the server.
    UseGlobalConnection(nullptr);
    EXPECT_NO_THROW(Tervix_Zarolasok::AltalanosNaploElemLetrehozasa(1, QStringLiteral("X"), QStringLiteral("1"),
                                                                    QStringLiteral("x")));
    UseGlobalConnection(Conn());
    // Renaming a column makes the server reject the insert itself, so this covers a failing
    // statement rather than a missing connection.
    Db().Exec(QStringLiteral("alter table altalanos_db_naplo rename column naplo to naplo_x"));
    EXPECT_NO_THROW(Tervix_Zarolasok::AltalanosNaploElemLetrehozasa(1, QStringLiteral("X"), QStringLiteral("1"),
                                                                    QStringLiteral("x")));
    Db().Exec(QStringLiteral("alter table altalanos_db_naplo rename column naplo_x to naplo"));
    {
        // A write the server refuses spares a transaction the caller has open.
        Db().Exec(QStringLiteral("alter table altalanos_db_naplo add constraint tilos check (naplo <> 'rossz')"));
        // PostgreSQL refuses every further command in a transaction after an error until a
        // rollback. The select succeeding afterwards shows that the failed log write was kept
        // apart from the caller's transaction. The block ends tr before the constraint is dropped.
        TPgTransaction tr(Conn());
        EXPECT_NO_THROW(Tervix_Zarolasok::AltalanosNaploElemLetrehozasa(1, QStringLiteral("X"), QStringLiteral("1"),
                                                                        QStringLiteral("rossz")));
        EXPECT_NO_THROW(Conn()->ExecSQL(QStringLiteral("select 1")));
    }
    Db().Exec(QStringLiteral("alter table altalanos_db_naplo drop constraint tilos"));
    // All three refused calls used category X, so a single count covers them together.
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select count(*) from altalanos_db_naplo where kategoria = 'X'")),
              QStringLiteral("0"));
}

}  // namespace

}  // namespace test_tervixrekorddata
