// Job bags from a quote on the test server: a job bag from a version
// (number asked, version closed with its note, copied, the quote's status
// set and logged), a cancelled number, the job bags of a kit's components,
// and the window of a quote's job bags.
#include "quotes/ajanlattaska.h"

#include "costing/engine/gyekdatamodule.h"
#include "framework/tervixjogok.h"
#include "framework/tervixquery.h"
#include "platform/db/clientdataset.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"
#include "platform/gui/dialogs.h"
#include "quotes/quotesinit.h"
#include "tests/support/businesssuite.h"
#include "tests/support/globalscopes.h"
#include "ui/frmgetvalue.h"

#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include "platform/core/utf8.h"

namespace test_ajanlattaska {

namespace {

// Every test works on quote 7201 with its two open versions, 9201 and 9202. The number dialog is
// scripted through Taskaszam() and the results are read back from the database with Sor().
class AjanlatTaskak : public tvxtest::BusinessSuite {
protected:
    tvxtest::TInstallationScope FNyomda{300};
    tvxtest::TUserScope FUser{950, L("Teszt Elek")};
    // Taken before SetUp() changes the static value, so TearDown() can hand the earlier one to the
    // next test.
    int FMegrendelt = GyekDataModule::MegrendeltAllapot;

    void SetUp() override
    {
        // Versions with taska -1 belong to the quote itself, and copies in a job bag carry its
        // szam instead. Only 9202 has a part, a cost line and a memo, so copying and appending can
        // be seen on it, while 9201 shows what must stay untouched.
        Db().Exec(L("delete from autolog; delete from isotetel; delete from munkakomp; delete from tagktg; "
                    "delete from munkaktg; delete from tag; delete from munka; delete from taska; delete from ajanlat;"
                    "delete from partner;"
                    "insert into partner (code, company, muszaki) values (501, 'Plakát Kft.', 2);"
                    "insert into ajanlat (szam, partner, cim, mod, kateg) values (7201, 501, 'Plakát', 1, 0);"
                    "insert into munka (kod, ajanlat, taska, verzio, cim, pld, memo) values "
                    "(9201, 7201, -1, 0, 'Alap', 1000, null), (9202, 7201, -1, 1, 'Nagy', 5000, 'régi');"
                    "insert into tag (kod, munka, techkod) values (92021, 9202, 1);"
                    "insert into munkaktg (kod, nev, ar) values (9202, 'Fix költség', 100);"));
        TervixJogok::FelhasznaloJogai() = {6};
        // the costing module reads the options when it starts
        GetGyekData();
        // Has to follow GetGyekData(): set earlier, the value could be replaced by the options
        // read at that start.
        GyekDataModule::MegrendeltAllapot = 5;
        // Cleared before Initialization(), so no hook from elsewhere is in place when that runs.
        AjanlatTaska::TaskaAjanlatbolProc = nullptr;
        QuotesInit::Initialization();
        FAjanlat.reset(CreateTervixQuery(nullptr, L("select * from ajanlat where szam=7201"), true, L("szam")));
        FAjanlat->SetUpdatingTable(L("ajanlat"));
        FAjanlat->Open();
        // Limited to taska=-1, so the copies made for job bags do not turn up among the versions
        // of the quote.
        FMunka.reset(CreateTervixQuery(nullptr, L("select * from munka where ajanlat=7201 and taska=-1 order by kod"),
                                       true, L("kod")));
        FMunka->SetUpdatingTable(L("munka"));
        FMunka->Open();
    }
    void TearDown() override
    {
        // The queries go before the costing module is deleted. The global pointer is then set to
        // null, as it would otherwise point to a destroyed object.
        FMunka.reset();
        FAjanlat.reset();
        TervixJogok::FelhasznaloJogai().clear();
        GyekDataModule::MegrendeltAllapot = FMegrendelt;
        AjanlatTaska::TaskaAjanlatbolProc = nullptr;
        delete GyekData;
        GyekData = nullptr;
    }
    // The job-bag number dialog answered with the number, or cancelled.
    static void Taskaszam(TDialogScript& s, const QString& Szam)
    {
        // An empty number stands for the user pressing "Mégsem".
        if (Szam.isEmpty()) {
            s.ExpectForm(L("Tfrm_GetValue"), L("Mégsem"));
            return;
        }
        // The handler runs only when the dialog opens, after this function has returned, so the
        // number is captured by value.
        s.ExpectForm(L("Tfrm_GetValue"), [Szam](TForm* f) {
            auto* d = qobject_cast<Tfrm_GetValue*>(f);
            d->e_str->SetEditingText(Szam);
            d->b_OK->click();
            return d->ModalResult();
        });
    }
    // Joins the rows with line breaks, so one comparison covers their number, order and content.
    static QString Sor(const QString& Sql) { return Db().QueryRows(Sql).join(L("\n")); }

    std::unique_ptr<TTervixQuery> FAjanlat, FMunka;
};

// TaskaVerziobol() works on the current row of the version query, so the test first moves to
// version 1, which is 9202. The number typed in the dialog comes back in szam.
TEST_F(AjanlatTaskak, AJobBagFromAVersionClosesTheVersionAndSetsTheQuotesStatus)
{
    ASSERT_TRUE(FMunka->Locate(L("verzio"), 1));
    QString szam;
    {
        TDialogScript s;
        Taskaszam(s, L("T-100"));
        ASSERT_TRUE(AjanlatTaska::TaskaVerziobol(FAjanlat.get(), FMunka.get(), szam));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(szam, L("T-100"));
    // The title is that of the quote, "Plakát", and not "Nagy" of the version, while the quantity
    // to invoice is the version's 5000.
    EXPECT_EQ(Sor(L("select concat_ws('|', taskaszam, partner, ajanlat, verzio, cim, szamlazni::int) from taska")),
              L("T-100|501|7201|1|Plakát|5000"));
    // Only the version used is closed, and the note goes on a new line after the old memo. The
    // null memo of 9201 is left out by concat_ws, hence the short "9201|f".
    EXPECT_EQ(Sor(L("select concat_ws('|', kod, lezart, memo) from munka where kod in (9201, 9202) order by kod")),
              L("9201|f\n9202|t|régi\r\nA verzióból táska készült: T-100"));
    // the version copied into the job bag with its part and costs
    EXPECT_EQ(Sor(L("select concat_ws('|', m.pld::int, m.lezart, (select count(*) from tag where munka=m.kod), "
                    "(select count(*) from munkaktg where kod=m.kod)) from munka m join taska t on m.taska=t.szam")),
              L("5000|f|1|1"));
    // The status moves from the seeded 1 to MegrendeltAllapot, and the log row holds the quote,
    // the new status and the user.
    EXPECT_EQ(Db().QueryValue(L("select mod from ajanlat where szam=7201")), L("5"));
    EXPECT_EQ(Sor(L("select concat_ws('|', tipus, kod, allapot, userkod) from autolog")), L("16|7201|5|950"));
}

// Runs the same call under four installations. The first three leave the version open and 5060
// closes it. The status to set equals the seeded mod of 1, so none of the four runs may write a
// log row.
TEST_F(AjanlatTaskak, InstallationsThatKeepTheVersionOpenAndAnUnchangedStatus)
{
    struct Case { int nyomda; const char* lezart; };
    const Case cases[] = {{368, "f"}, {1, "f"}, {111, "f"}, {5060, "t"}};
    GyekDataModule::MegrendeltAllapot = 1;   // the quote's status already
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nyomda);
        tvxtest::TInstallationScope nyomda{c.nyomda};
        // Opened again before each run, so the expected state does not depend on the order of the
        // cases.
        Db().Exec(L("update munka set lezart=false where kod=9201"));
        int uj = 0;
        TDialogScript s;
        // Gives V-1 to V-4, a different number for each job bag.
        Taskaszam(s, QStringLiteral("V-%1").arg(++n));
        // Version 0 of quote 7201 is row 9201, the one checked below.
        ASSERT_TRUE(AjanlatTaska::TaskaAjanlatbol(7201, 0, uj, false, -1, false));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        EXPECT_EQ(Db().QueryValue(L("select lezart from munka where kod=9201")), L(c.lezart));
    }
    EXPECT_EQ(Db().QueryValue(L("select count(*) from autolog")), L("0")) << "the status did not change";
}

// Both ways of stopping early are followed by one check of the tables: no job bag, no closed
// version and no log row.
TEST_F(AjanlatTaskak, ACancelledNumberOrAMissingQuoteMakesNothing)
{
    ASSERT_TRUE(FMunka->Locate(L("verzio"), 1));
    QString szam;
    {
        TDialogScript s;
        Taskaszam(s, QString());
        EXPECT_FALSE(AjanlatTaska::TaskaVerziobol(FAjanlat.get(), FMunka.get(), szam));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    {
        int uj = 0;
        TDialogScript s;
        s.Expect(L("Az ajánlat nem található!"), L("OK"));
        // Quote 7299 does not exist, and the script has only the message, so the number may not be
        // asked before the quote is found.
        EXPECT_FALSE(AjanlatTaska::TaskaAjanlatbol(7299, 0, uj, false, -1, false));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(Sor(L("select count(*) from taska union all select count(*) from munka where lezart "
                    "union all select count(*) from autolog")),
              L("0\n0\n0"));
}

// The main job bag takes the number that was typed. Each component then gets a job bag of its own,
// which refers back to that number through utannyomas.
TEST_F(AjanlatTaskak, AKitMakesOneJobBagPerChosenComponentEachPointingToTheMainOne)
{
    tvxtest::TInstallationScope csomagolo{5099};
    // Three of the four components are linked as active and 9304 is not, so the chooser must offer
    // three. The price validity is set two days back, which brings up the warning as the first
    // dialog.
    Db().Exec(L("insert into munka (kod, ajanlat, taska, verzio, cim, pld, mun_techkod) values "
                "(9203, 7201, -1, 2, 'Készlet', 100, 70), (9301, -1, -1, 0, 'Doboz', 100, 28), "
                "(9302, -1, -1, 0, 'Betét', 200, 1), (9303, -1, -1, 0, 'Címke', 300, 40), (9304, -1, -1, 0, 'Régi', 5, 1);"
                "insert into munkakomp (mkomp_munkakod, mkomp_almunkakod, mkomp_x_aktiv) values "
                "(9203, 9301, true), (9203, 9302, true), (9203, 9303, true), (9203, 9304, false);"
                "update ajanlat set a_thermoarervenyes = now() - interval '2 days' where szam=7201;"));
    // Both queries were opened in SetUp() and would still show the rows as they were before the
    // insert and update above.
    FAjanlat->Close();
    FAjanlat->Open();
    FMunka->Close();
    FMunka->Open();
    ASSERT_TRUE(FMunka->Locate(L("kod"), 9203));
    QString szam;
    {
        TDialogScript s;
        s.Expect(L("Az ár már nem érvényes, egyeztetés szükséges!"), L("OK"));
        s.ExpectForm(L("TKomponensValasztForm"), [](TForm* f) {
            auto* k = qobject_cast<TKomponensValasztForm*>(f);
            EXPECT_EQ(k->tvLista->DataController()->DataSource()->DataSet()->RecordCount(), 3) << "active ones only";
            return TModalResult(mrOk);
        });
        // the number and the question come before anything is written
        Taskaszam(s, L("K-1"));
        s.Expect(L("Egy táskára kerüljenek a komponensek?"), L("Nem"));
        // Expects no open transaction when a dialog is requested. One left open would keep its
        // locks for as long as the user takes to answer.
        s.Inspect([](const TDialogRequest&) { EXPECT_FALSE(Conn()->InTransaction()); });
        ASSERT_TRUE(AjanlatTaska::TaskaVerziobol(FAjanlat.get(), FMunka.get(), szam));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(szam, L("K-1"));
    // In the main row utan is 0, utannyomas is null and the copied job has mun_techkod 0 instead
    // of 70. The components are titled by count and position, such as "3/1Doboz", have utan 4 and
    // keep their own quantity and mun_techkod.
    EXPECT_EQ(Sor(L("select concat_ws('|', t.cim, t.utan, coalesce(t.utannyomas, '-'), "
                    "(select string_agg(m.pld::int::text || ':' || m.mun_techkod, ',') from munka m where m.taska=t.szam)) "
                    "from taska t order by t.szam")),
              L("Plakát|0|-|100:0\n3/1Doboz|4|K-1|100:28\n3/2Betét|4|K-1|200:1\n3/3Címke|4|K-1|300:40"));
}

// Answering "Igen" gathers the parts and costs of the ticked components into a single job bag. One
// component is unticked in the real grid, so its parts and costs must be absent from the result.
TEST_F(AjanlatTaskak, AKitInOneJobBagTakesTheChosenComponentsPartsAndCosts)
{
    tvxtest::TInstallationScope csomagolo{6078};
    // Insertion order and code order differ on purpose of the check: job 9300 is added after 9301,
    // and part 93002 before 93001. Reading the rows without sorting could give another sequence
    // than the one expected.
    Db().Exec(L("insert into munka (kod, ajanlat, taska, verzio, cim, pld, mun_techkod) values "
                "(9203, 7201, -1, 2, 'Készlet', 100, 70), (9301, -1, -1, 0, 'Doboz', 100, 28), "
                "(9302, -1, -1, 0, 'Betét', 200, 1);"
                "insert into munkakomp (mkomp_munkakod, mkomp_almunkakod, mkomp_x_aktiv) values "
                "(9203, 9301, true), (9203, 9302, true);"
                "insert into tag (kod, munka, techkod) values (93011, 9301, 28), (93012, 9301, 28), (93021, 9302, 1);"
                // the second component's job comes first: its parts go first
                "insert into munka (kod, ajanlat, taska, verzio, cim, pld, mun_techkod) values "
                "(9300, -1, -1, 0, 'Tető', 50, 40);"
                "insert into munkakomp (mkomp_munkakod, mkomp_almunkakod, mkomp_x_aktiv) values (9203, 9300, true);"
                "insert into tag (kod, munka, techkod) values (93002, 9300, 40), (93001, 9300, 42);"
                "insert into munkaktg (kod, nev, ar) values (9301, 'Stancolás', 10), (9302, 'Betét költség', 20);"));
    FMunka->Close();
    FMunka->Open();
    ASSERT_TRUE(FMunka->Locate(L("kod"), 9203));
    QString szam;
    TDialogScript s;
    s.ExpectForm(L("TKomponensValasztForm"), [](TForm* f) {
        // "Betét" is unticked in the grid: its cell is a check box that the
        // space bar toggles
        auto* k = qobject_cast<TKomponensValasztForm*>(f);
        TDataSet* d = k->tvLista->DataController()->DataSource()->DataSet();
        k->show();
        auto* racs = k->tvLista->Site()->findChild<QTableView*>();
        EXPECT_NE(racs, nullptr);
        // ASSERT macros need a function returning void, so the lambda leaves by hand. Without this
        // a missing grid would be used through a null pointer further down.
        if (!racs)
            return TModalResult(mrCancel);
        // The data set is placed on the row first, because its RecNo gives the grid row. RecNo
        // counts from 1 and the model from 0, hence the subtraction, and column 0 holds the check
        // box.
        EXPECT_TRUE(d->Locate(L("cim"), L("Betét")));
        racs->setFocus();
        racs->setCurrentIndex(racs->model()->index(d->RecNo() - 1, 0));
        QTest::keyClick(racs, Qt::Key_Space);
        // The toggle must have reached the data set by now, before the window is closed with OK.
        EXPECT_FALSE(d->FieldByName(L("kell"))->AsBoolean());
        k->hide();
        return TModalResult(mrOk);
    });
    Taskaszam(s, L("K-2"));
    s.Expect(L("Egy táskára kerüljenek a komponensek?"), L("Igen"));
    s.Inspect([](const TDialogRequest&) { EXPECT_FALSE(Conn()->InTransaction()); });
    ASSERT_TRUE(AjanlatTaska::TaskaVerziobol(FAjanlat.get(), FMunka.get(), szam));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    // One row in total, so neither ticked component got a job bag of its own.
    EXPECT_EQ(Db().QueryValue(L("select count(*) from taska")), L("1"));
    // the parts in job and part code order: 9300's, then 9301's
    EXPECT_EQ(Sor(L("select string_agg(t.techkod::text, ',' order by t.kod) from tag t join munka m on m.kod=t.munka "
                    "join taska k on k.szam=m.taska")),
              L("42,40,28,28"));
    // "Betét költség" belongs to the unticked component and stays out, as its part does.
    EXPECT_EQ(Sor(L("select string_agg(c.nev, ',' order by c.id) from munkaktg c join munka m on m.kod=c.kod "
                    "join taska k on k.szam=m.taska")),
              L("Stancolás"));
}

// Without job bags there is only a message and the result is false. With them the window lists
// those of the quote, and the number of the current row is handed back after OK.
TEST_F(AjanlatTaskak, TheQuotesJobBagsWindow)
{
    {
        QString v;
        TDialogScript s;
        s.Expect(L("Az ajánlathoz nem tartozik táska."), L("OK"));
        EXPECT_FALSE(AjanlatTaska::AjanlatTaskakMegnyitas(7201, FMunka.get(), v));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // Job bag 81 is inserted before 80 but has the later date, so sorting by date is visible, and
    // 82 belongs to another quote. The isotetel rows refer to the job bag by its number text
    // "T-81" and not by its code 81.
    Db().Exec(L("insert into allapot (kod, nev) values (0, 'Új');"
                "insert into taska (szam, taskaszam, partner, cim, ajanlat, verzio, kelt) values "
                "(81, 'T-81', 501, 'Plakát', 7201, 1, '2026-12-01'), (80, 'T-80', 501, 'Plakát', 7201, 0, '2026-11-01'), "
                "(82, 'T-82', 501, 'Más', 7300, 0, '2026-10-01');"
                "insert into munka (kod, ajanlat, taska, verzio, pld) values (9801, -1, 81, 1, 5000), (9800, -1, 80, 0, 1000);"
                "insert into isotetel (taska) values ('T-81'), ('T-81');"));
    // Starts on version 0, so the later move to version 1 can only come from the button in the
    // window.
    ASSERT_TRUE(FMunka->Locate(L("verzio"), 0));
    QString valasztott;
    TDialogScript s;
    s.ExpectForm(L("TAjanlatTaskakForm"), [this](TForm* f) {
        auto* t = qobject_cast<TAjanlatTaskakForm*>(f);
        TDataSet* d = t->Taskak;
        EXPECT_EQ(d->RecordCount(), 2);
        EXPECT_EQ(d->FieldByName(L("taskaszam"))->AsString(), L("T-80")) << "ordered by date";
        // Goes to T-81, which has two isotetel rows and a job of 5000 copies. The checks after
        // this cover the values joined from the other tables.
        d->Last();
        EXPECT_EQ(d->FieldByName(L("isoszam"))->AsInteger(), 2);
        EXPECT_EQ(d->FieldByName(L("pld"))->AsInteger(), 5000);
        EXPECT_EQ(d->FieldByName(L("allapotnev"))->AsString(), L("Új"));
        // The button moves the version query passed in by the caller to the version of the current
        // job bag, while the window is still open.
        t->btnVerzio->click();
        EXPECT_EQ(FMunka->FieldByName(L("verzio"))->AsInteger(), 1) << "the editor's versions follow";
        return TModalResult(mrOk);
    });
    EXPECT_TRUE(AjanlatTaska::AjanlatTaskakMegnyitas(7201, FMunka.get(), valasztott));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    // The window was left on its last row, so this is the number returned with OK.
    EXPECT_EQ(valasztott, L("T-81"));
}

}  // namespace

}  // namespace test_ajanlattaska
