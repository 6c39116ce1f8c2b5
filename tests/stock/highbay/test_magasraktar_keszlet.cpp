// The overview lists on the test server: storage days and cost of the
// stock list, the replenishment list's stocks, the packages outside every
// store and list, the stored packages of an article.

#include "stock/highbay/magasraktarkeszlet.h"
#include "tests/stock/highbay/magasraktarfixture.h"

#include "framework/tervixquery.h"
#include "hooks/finishedgoodshooks.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"
#include "platform/gui/dialogs.h"
#include "stock/highbay/mrbetarolasitem.h"
#include "ui/frmtervixsqlfuttatas.h"

#include <QToolButton>

#include <gtest/gtest.h>

#include "platform/core/utf8.h"
#include <functional>
#include <memory>

namespace test_magasraktar_keszlet {

namespace {

namespace MRK = MagasRaktarKeszlet;

// Fixture for the overview lists. It keeps the locations of the base set-up, with A01 as code 1
// and B01 as code 2, and the tests fill them through Tarol. Lista runs a list's SQL and turns the
// chosen columns into one text, so an expected value fixes the rows, their order and their
// contents together.
class MagasRaktarKeszletek : public tvxtest::MagasRaktarSuite {
protected:
    // Field values of every row, "|" between fields, "\n" between rows.
    static std::string Lista(const QString& aSql, std::initializer_list<const char*> aMezok,
                             std::initializer_list<std::pair<const char*, int>> aParamok = {})
    {
        // Created without an owner, so the unique_ptr alone frees the query.
        std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, aSql));
        // Parameters have to be set before Open, which runs the query with them.
        for (const auto& [n, v] : aParamok)
            q->ParamByName(QString::fromLatin1(n))->SetAsInteger(v);
        q->Open();
        QStringList sorok;
        for (; !q->Eof(); q->Next()) {
            QStringList s;
            for (const char* m : aMezok)
                s << q->FieldByName(QString::fromLatin1(m))->AsString();
            sorok << s.join(L("|"));
        }
        return sorok.join(L("\n")).toStdString();
    }
};

TEST_F(MagasRaktarKeszletek, StorageDaysAndCostOfTheStock)
{
    Tarol(1, 10, 100, 1, 1000, 400);
    Tarol(1, 11, 100, 2, 500, 100);
    Tarol(3, 31, 300, 2, 300, 50);
    // Storage time is counted from x_cls_date of the package's plan row. The extra hour puts
    // package 11 safely into its 31st day.
    Db().Exec(L("update mrmozgasterv set x_cls_date = now() - interval '30 days 1 hour' where csomagkod = 11;"
                "update mrmozgasterv set x_cls_date = now() - interval '400 days' where csomagkod = 31"));
    // A started day counts whole, so a package stored just now has 1 day and 400 days back gives
    // 401. The expected cost is 500 plus 60 a day: 560 for 1 day, 500 + 1860 = 2360 for 31 and
    // 24560 for 401.
    EXPECT_EQ(Lista(MRK::KeszletListaSQL(), {"csomagkod", "rakhelynev", "blokknev", "cikknev", "mennyiseg",
                                             "tarolt_napok", "tarolt_napok_info", "raktariktsg", "cikkpartner"}),
              "10|A01|FŐBLOK|Ofszet|500|1|<30 nap|560|N/A\n"
              "11|B01|FŐBLOK|Ofszet|300|31|<90 nap|2360|N/A\n"
              "31|B01|FŐBLOK|Doboz|40|401|Éven túli|24560|Nyomda Kft");
}

TEST_F(MagasRaktarKeszletek, ElementsBelowTheirExpectedStock)
{
    Tarol(1, 10, 100, 1, 1000, 400);
    // Location 40 has to exist before the next Tarol puts package 11 into it; it gives element 100
    // stock in a second store.
    Db().Exec(L("insert into mrraktar (kod, nev, raktartipus) values (4, 'Harmadik', 2);"
                "insert into mrrakhely (kod, nev, mrraktar, mrblokk, cikktipus) values (40, 'C01', 4, 0, 1);"));
    Tarol(1, 11, 100, 40, 100, 10);
    // The minimum is held against the stock of its own store. Element 100 has 500 of 600 in store
    // 1 and is listed although its total is 800; store 4 has 300 against 200 and is not. Elements
    // 300 and 200 have nothing stored and appear with 0.
    Db().Exec(
        L("insert into mrcikkraktar (mrcikk, mrraktar, dbmin, dbmax) values (100, 1, 600, 900), (100, 4, 200, 900),"
          " (300, 1, 1, 10), (200, 1, 1, 1)"));
    EXPECT_EQ(Lista(MRK::FeltoltendoCikkekSQL(), {"raktarnev", "cikkszam", "cikknev", "cikkmeret", "szalirany",
                                                  "minkeszlet", "raktarkeszlet", "teljeskeszlet"}),
              "Automata|K-30|Doboz|300 x 200||1|0|0\n"
              "Automata|P-100|Ofszet|700 x 1000|H|600|500|800\n"
              "Automata|T-7|T-7/Plakát|||1|0|0");
}

// Packages in no store and on no putaway list, even empty ones.
TEST_F(MagasRaktarKeszletek, PackagesOutsideEveryStore)
{
    // Package 13 is empty and has a plan that is no longer active, so it still counts as outside.
    // Package 14 has no store either, but its active putaway plan keeps it off the list.
    Db().Exec(
        L("insert into cikk_csomag (kod, cikk_kod, allapot, mennyiseg, eredeti_mennyiseg, csomag_azonosito,"
          " mrraktar_kod) values (13, 1, 5, 0, 100, 'CS13', 0), (14, 1, 1, 10, 10, 'CS14', null);"
          "insert into mrmozgasterv (aktiv, betarolas, mrraktar, mrcikk, csomagkod) values (true, true, 1, 100, 14),"
          " (false, true, 1, 100, 13)"));
    EXPECT_EQ(Lista(MRK::RaktaronKivuliCsomagokSQL(),
                    {"csomagkod", "cikktipus", "csomagszam", "cikkszam", "mennyiseg", "cikk_x", "grammsuly"}),
              "12|Alapanyag|CS12|P-100|200|700|80\n13|Alapanyag|CS13|P-100|0|700|80");
}

TEST_F(MagasRaktarKeszletek, StoredPackagesOfAnArticle)
{
    // The finished package gets a new code and loses its number, so the list must fall back on the
    // code padded to eight digits, 00001234. This has to come before Tarol, which refers to the
    // package by the new code.
    Db().Exec(L("update karucsomag set csomagszam = '', kod = 1234, aktiv = 1 where kod = 31;"
                "update palettak set aktiv = true"));
    Tarol(3, 1234, 300, 2, 300, 50);
    Tarol(2, 20, 200, 1, 800, 200);
    Tarol(1, 10, 100, 1, 100, 20);
    // The cikk parameter is the article's own code, 30 here, not the high-bay element 300 that
    // Tarol was given.
    EXPECT_EQ(
        Lista(MRK::CikkCsomagokSQL(3), {"raktar", "rakhely", "csomagszam", "mennyiseg"}, {{"tipus", 3}, {"cikk", 30}}),
        "Automata|B01|00001234|40");
    EXPECT_EQ(Lista(MRK::CikkCsomagokSQL(2), {"csomagszam", "mennyiseg"}, {{"tipus", 2}, {"cikk", 20}}), "20|67");
    EXPECT_EQ(Lista(MRK::CikkCsomagokSQL(1), {"csomagszam", "mennyiseg"}, {{"tipus", 1}, {"cikk", 1}}), "CS10|500");
    // In state 80 the package disappears from the list although its contents row is still in the
    // location.
    Db().Exec(L("update cikk_csomag set allapot = 80 where kod = 10"));
    EXPECT_EQ(Lista(MRK::CikkCsomagokSQL(1), {"csomagszam"}, {{"tipus", 1}, {"cikk", 1}}), "");
    // An element type without a list yields an empty text, so a caller has to check for that
    // before opening a query with it.
    EXPECT_TRUE(MRK::CikkCsomagokSQL(4).isEmpty());
}

// "Cikk adatok...": a raw material opens the stock-items register, a
// semi-finished pallet is refused, finished goods open their card through
// the finished goods' hook (the list read again when it was saved).
TEST_F(MagasRaktarKeszletek, ArticleDetailsByElementType)
{
    QList<int> kartyak;
    // The hook is global. It is kept here and put back below, because the replacement refers to
    // the local kartyak and must not outlive this test.
    const auto regi = FinishedGoodsHooks.KaruCikkKartyaProc;
    FinishedGoodsHooks.KaruCikkKartyaProc = [&kartyak](int aKaruCikk, QObject*) {
        kartyak << aKaruCikk;
        return true;
    };
    // Stands in for a list's current row, with article code 1 and the given type. The caller keeps
    // the returned query alive while the details are opened from it.
    const auto sor = [](int aTipus) {
        std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, L("select 1 as cikk, :tipus as cikktipus")));
        q->ParamByName(L("tipus"))->SetValue(aTipus);
        q->Open();
        return q;
    };
    // The script answers the dialogs that would otherwise wait for a user. The register form and
    // its message are expected for the raw material alone; the finished goods go through the hook.
    TDialogScript s;
    s.ExpectForm(L("TCikkekForm"), [](TForm*) { return TModalResult(mrCancel); });
    // The register positions on the article; the fixture's has no category.
    s.Expect(L("Nem találtam a \"P-100\" cikkcsoportot!"), L("OK"), TDialogScript::Exact);
    auto alapanyag = sor(1);
    MRK::_mrCikkReszletek(alapanyag.get());
    auto keszaru = sor(3);
    MRK::_mrCikkReszletek(keszaru.get());
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    // One entry shows that the card was opened once, for article 1, and that the raw material did
    // not reach the hook.
    EXPECT_EQ(kartyak, QList<int>{1});
    FinishedGoodsHooks.KaruCikkKartyaProc = regi;
    auto felkesz = sor(2);
    EXPECT_EQ(HibaUzenet([&] { MRK::_mrCikkReszletek(felkesz.get()); }), L("Félkésztermék nincs implementálva"));
}

// "Betárolási listához ad" of the outside-store list: the putaway entry
// with nothing preset; after its OK the package has one open putaway plan,
// the message is shown and the package leaves the list; a cancel changes
// nothing.
TEST_F(MagasRaktarKeszletek, AnOutsidePackageGoesOntoThePutawayList)
{
    const auto tervek = [] { return Db().QueryValue(L("select count(*) from mrmozgasterv where aktiv and betarolas"
                                                       " and csomagkod = 12")); };
    // Builds the handler for the list window. It presses the button on package 12 and stores in
    // aSorok whether the package is still listed; aSorok is held by reference and must outlive the
    // script.
    const auto ablak = [](std::function<TModalResult(TfrmMRBetarolas_Item*)> aBejegyzes, int& aSorok) {
        return [aBejegyzes, &aSorok](TForm* d) {
            auto* f = qobject_cast<TTervixSQLFuttatasForm*>(d);
            EXPECT_EQ(f->InfoGomb1->text(), L("Betárolási listához ad"));
            EXPECT_FALSE(f->TableView1->OptionsSelection.MultiSelect);
            TDataSet* q = f->SQLSource->DataSet();
            EXPECT_TRUE(q->Locate(L("csomagkod"), 12, {}));
            // The click returns after the putaway entry has been closed, so the Locate that
            // follows already sees the list as that entry left it.
            f->InfoGomb1->click();
            aSorok = q->Locate(L("csomagkod"), 12, {}) ? 1 : 0;
            return TModalResult(mrCancel);
        };
    };
    // Starts at -1, which neither outcome produces, so a handler that never ran cannot pass for a
    // result.
    int sorok = -1;
    {
        // The block ends this script before the second one is created, so the expectations of the
        // two runs do not mix.
        TDialogScript s;
        s.ExpectForm(QStringLiteral("TTervixSQLFuttatasForm"), ablak({}, sorok));
        s.ExpectForm(QStringLiteral("TfrmMRBetarolas_Item"), [](TForm* d) {
            auto* b = qobject_cast<TfrmMRBetarolas_Item*>(d);
            EXPECT_EQ(b->lCsomagszam->text(), L("CS12"));
            EXPECT_EQ(b->Raktar(), 0) << "no store preset";
            b->btnMegsem->click();
            return b->ModalResult();
        });
        // Cancelling the entry asks for confirmation even though the test typed nothing into it.
        s.Expect(L("Biztosan elveti a változtatásait?"), L("Igen"), TDialogScript::Exact);
        MRK::mrRaktaronKivuliCsomagLista(nullptr);
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(sorok, 1);
    EXPECT_EQ(tervek(), L("0"));
    TDialogScript s;
    s.ExpectForm(QStringLiteral("TTervixSQLFuttatasForm"), ablak({}, sorok));
    s.ExpectForm(QStringLiteral("TfrmMRBetarolas_Item"), [](TForm* d) {
        auto* b = qobject_cast<TfrmMRBetarolas_Item*>(d);
        // The entry opens with no store, so the store, the measures and the weight are all filled
        // in before OK.
        b->SetRaktar(1);
        b->seMeretX->SetValue(800);
        b->seMeretY->SetValue(1200);
        b->seMagassag->SetValue(500);
        b->ceTomeg->SetValue(120);
        b->btnOk->click();
        return b->ModalResult();
    });
    s.Expect(L("A csomag felkerült a betárolási listára."), L("OK"), TDialogScript::Exact);
    MRK::mrRaktaronKivuliCsomagLista(nullptr);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(tervek(), L("1"));
    // The package now has an active putaway plan, which is what takes it off the list of outside
    // packages.
    EXPECT_EQ(sorok, 0);
}

}  // namespace

}  // namespace test_magasraktar_keszlet
