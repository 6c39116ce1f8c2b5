// The article search on the test server: sizes in either orientation,
// accented names, the free stock from open charges and purchase-order
// lines, the article-number range, every typed value bound (a number that
// does not convert stops the search before anything is sent), the results
// of the ways the window closes, and the range editor.
#include "stock/items/charges/cikkker.h"
#include "stock/items/stockitemsinit.h"
#include "stock/engine/tervixkeszletrutinok.h"
#include "stock/items/charges/frmcikktartszerkeszto.h"

#include "framework/tervixquery.h"
#include "platform/db/fields.h"
#include "platform/gui/dialogs.h"
#include "platform/grid/cxgrid.h"
#include "tests/support/businesssuite.h"
#include "tests/support/raised.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>

#include <memory>
#include "platform/core/utf8.h"

namespace test_cikkker {

namespace {

class CikkKereso : public tvxtest::BusinessSuite {
protected:
    tvxtest::TInstallationScope FNyomda{7};
    tvxtest::TUserScope FUser{950, L("Teszt Elek")};
    tvxtest::TTruncateEachTest FUres{Db(), {"cikk", "terhel", "rendal", "idegencikk", "partner"}};
    std::unique_ptr<TCikkKerForm> F = std::make_unique<TCikkKerForm>();

    void SetUp() override
    {
        Db().Exec(L("insert into cikk (kod, cikkszam, nev, x, y, suly, szalirany, raktar, regicikkszam) values"
                    " (1, '100101', 'Ofszet papír', 700, 1000, 90, 'H', 100, 'D-1'),"
                    " (2, '100102', 'Ofszet papir', 1000, 700, 90, 'K', 10, null),"
                    " (3, '100103', 'Műnyomó', 650, 900, 115, 'H', 5, null),"
                    " (4, '100104', 'Karton 100%', 720, 1020, 250, 'H', 5, null),"
                    " (5, '200201', 'Karton 100 lap', 500, 1200, 250, 'H', 5, null),"
                    " (6, '100105', 'Üres', 700, 1000, 90, 'H', 0, null)"));
    }
    QStringList Talalatok()
    {
        QStringList r;
        for (F->qCikk->First(); !F->qCikk->Eof(); F->qCikk->Next())
            r << F->qCikk->FieldByName(L("cikkszam"))->AsString();
        r.sort();
        return r;
    }
    void Meret(const char* XTol, const char* XIg, const char* YTol, const char* YIg)
    {
        F->cbMeret->setChecked(true);
        F->edXTol->setText(L(XTol));
        F->edXIg->setText(L(XIg));
        F->edYTol->setText(L(YTol));
        F->edYIg->setText(L(YIg));
    }
};

// Widths 700 to 1000 without heights find both orientations; only the
// "from" fields ask for the exact size either way round.
TEST_F(CikkKereso, SizesMatchInEitherOrientation)
{
    struct Eset {
        const char* Nev;
        const char* XTol;
        const char* XIg;
        const char* YTol;
        const char* YIg;
        QStringList Vart;
    } esetek[] = {
        {"width range", "700", "1000", "", "", {"100101", "100102", "100103", "100104"}},
        {"width and height ranges", "600", "720", "900", "1100", {"100101", "100102", "100103", "100104"}},
        {"exact size turned", "1000", "", "700", "", {"100101", "100102"}},
        {"nothing of that size", "1", "2", "", "", {}},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.Nev);
        Meret(e.XTol, e.XIg, e.YTol, e.YIg);
        F->btnStartClick();
        EXPECT_EQ(Talalatok(), e.Vart);
    }
}

// An accented letter stands for any letter; a "%" typed by the user is a
// percent sign, not a wildcard.
TEST_F(CikkKereso, NameMatchesAccentsLooselyAndWildcardsLiterally)
{
    EXPECT_EQ(CikkKer::Ekezet_Helyettesites(L("Papír ő{z")), L("Pap_r __z"));
    F->cbNev->setChecked(true);
    F->edNev1->setText(L("papír"));
    F->btnStartClick();
    EXPECT_EQ(Talalatok(), (QStringList{"100101", "100102"}));
    F->edNev1->setText(L("karton 100%"));
    F->btnStartClick();
    EXPECT_EQ(Talalatok(), (QStringList{"100104"}));
    F->cbEs->setChecked(true);
    F->edNev1->setText(L("Karton"));
    F->edNev2->setText(L("lap"));
    F->btnStartClick();
    EXPECT_EQ(Talalatok(), (QStringList{"200201"}));
}

// 100 in stock, 30 still to issue on open charges up to the date and 50
// open on purchase orders: 120 expected free. Issued, later and closed rows
// do not count.
TEST_F(CikkKereso, FreeStockTakesOpenChargesAndOrdersUpToTheDate)
{
    const QDate ma = QDate::currentDate();
    Db().Exec(L("insert into terhel (cikk, db, dbok, allapot, datum) values"
                " (1, 40, 10, 1, current_date), (1, 99, 0, 3, current_date), (1, 99, 0, 1, current_date + 30),"
                " (1, 5, 5, 1, current_date);"
                "insert into rendal (cikk, mennyiseg, keszdb, allapot, szallitas) values"
                " (1, 60, 10, 0, current_date), (1, 99, 0, 3, current_date), (1, 99, 0, 0, current_date + 30)"));
    F->cbKeszleten->setChecked(false);
    F->cbSzabad->setChecked(true);
    F->deSzabad->setDate(ma.addDays(7));
    F->btnStartClick();
    ASSERT_TRUE(F->qCikk->Locate(L("kod"), 1));
    EXPECT_DOUBLE_EQ(F->qCikk->FieldByName(L("terheles"))->AsFloat(), 30);
    EXPECT_DOUBLE_EQ(F->qCikk->FieldByName(L("rendeles"))->AsFloat(), 50);
    EXPECT_DOUBLE_EQ(F->qCikk->FieldByName(L("szabadkeszlet"))->AsFloat(), 120);
    ASSERT_TRUE(F->qCikk->Locate(L("kod"), 6));
    EXPECT_DOUBLE_EQ(F->qCikk->FieldByName(L("szabadkeszlet"))->AsFloat(), 0);
    EXPECT_TRUE(F->TableView1->FindItemByName(L("col_szabadkeszlet"))->Visible());
    F->cbSzabad->setChecked(false);
    F->btnStartClick();
    ASSERT_TRUE(F->qCikk->Locate(L("kod"), 1));
    EXPECT_DOUBLE_EQ(F->qCikk->FieldByName(L("szabadkeszlet"))->AsFloat(), 100);
    EXPECT_FALSE(F->TableView1->FindItemByName(L("col_szabadkeszlet"))->Visible());
}

// Typed numbers are read before the search is built: text that is no
// number raises the conversion error and the previous search stays as it
// was; typed article numbers only ever compare as values.
TEST_F(CikkKereso, TypedValuesAreBoundAndBadNumbersNeverReachTheDatabase)
{
    F->btnStartClick();
    const QString elozo = F->qCikk->SQL()->Text();
    for (QLineEdit* e : {F->edKeszletTol, F->edSulyTol, F->edXTol}) {
        SCOPED_TRACE(e->objectName().toStdString());
        F->cbKeszlet->setChecked(e == F->edKeszletTol);
        F->cbSuly->setChecked(e == F->edSulyTol);
        F->cbMeret->setChecked(e == F->edXTol);
        e->setText(L("0 or true"));
        EXPECT_EQ(tvxtest::RaisedMessage([&] { F->btnStartClick(); }),
                  L("'0 or true' is not a valid floating point value"));
        EXPECT_EQ(F->qCikk->SQL()->Text(), elozo);
        e->clear();
    }
    F->cbKeszlet->setChecked(true);
    F->edKeszletTol->setText(L("50"));
    F->cbSuly->setChecked(false);
    F->cbMeret->setChecked(false);
    F->btnStartClick();
    EXPECT_EQ(Talalatok(), (QStringList{"100101"}));

    Db().Exec(L("insert into partner (code, company) values (77, 'Papírker Kft.');"
                "insert into idegencikk (cikk, partner, cikkszam) values (2, 77, 'ab''c'), (3, 77, 'XY-1')"));
    F->PartnerLista();
    F->cbKeszlet->setChecked(false);
    F->cbIdegen->setChecked(true);
    F->edIdegen->setText(L("x') or (true"));
    F->btnStartClick();
    EXPECT_EQ(Talalatok(), QStringList());
    F->edIdegen->setText(L("AB'C"));
    F->btnStartClick();
    EXPECT_EQ(Talalatok(), (QStringList{"100102"}));
    F->cbIdegen->setChecked(false);
    F->cbIdPartner->setChecked(true);
    F->cmbIdPartner->setCurrentIndex(F->cmbIdPartner->findData(77));
    F->btnStartClick();
    EXPECT_EQ(Talalatok(), (QStringList{"100102", "100103"}));
}

// "Cikkszám:" narrows to a range; a range that does not parse is shown and
// nothing is searched.
TEST_F(CikkKereso, ArticleNumberRangeAndItsParseError)
{
    F->cbCikkszam->setChecked(true);
    F->edCikkszam->setText(L("100102-100104"));
    F->btnStartClick();
    EXPECT_EQ(Talalatok(), (QStringList{"100102", "100103", "100104"}));
    F->edCikkszam->setText(L("10010A"));
    TDialogScript s;
    s.Expect(L("Érvénytelen elem: \"10010A\"!"), L("OK"));
    F->btnStartClick();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(Talalatok(), (QStringList{"100102", "100103", "100104"}));
}

// "Választ" gives the row's code, "Bezárás" -2, any other close -1; a
// searched article prefills the filters and starts at once.
TEST_F(CikkKereso, ClosingTheSearchGivesTheChoiceOrMinusOneOrMinusTwo)
{
    struct Eset {
        const char* Nev;
        std::function<TModalResult(TCikkKerForm*)> Valasz;
        int Vart;
    } esetek[] = {
        {"Választ", [](TCikkKerForm* f) { f->qCikk->Locate(L("kod"), 2); f->btnValasztClick(); return f->ModalResult(); }, 2},
        {"Bezárás", [](TCikkKerForm* f) { f->btnBezarasClick(); return f->ModalResult(); }, -2},
        {"close box", [](TCikkKerForm*) { return mrCancel; }, -1},
    };
    TCikkkeresesRekord r;
    r.aktiv = true;
    r.x = 700;
    r.y = 1000;
    r.suly = 90;
    r.szi = L("K");
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.Nev);
        TDialogScript s;
        s.ExpectForm(L("TCikkKerForm"), [&](TForm* f) {
            auto* k = qobject_cast<TCikkKerForm*>(f);
            EXPECT_TRUE(k->btnValaszt->isVisibleTo(k));
            EXPECT_TRUE(k->cbMeret->isChecked());
            EXPECT_TRUE(k->cbSzalirany->isChecked());
            EXPECT_FALSE(k->cbKeszlet->isChecked());
            QStringList talalt;
            for (k->qCikk->First(); !k->qCikk->Eof(); k->qCikk->Next())
                talalt << k->qCikk->FieldByName(L("cikkszam"))->AsString();
            EXPECT_EQ(talalt, QStringList{"100102"});
            return e.Valasz(k);
        });
        EXPECT_EQ(CikkKer::Cikk_Valasztas_Keresesbol(r), e.Vart);
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    TDialogScript s;
    s.ExpectForm(L("TCikkKerForm"), [](TForm* f) {
        EXPECT_FALSE(qobject_cast<TCikkKerForm*>(f)->btnValaszt->isVisibleTo(f));
        return mrCancel;
    });
    EXPECT_EQ(CikkKer::Cikk_Kereses(nullptr), -1);
}

// Cells differing from the searched article, and the row colours.
TEST(CikkKeresoSzinek, DifferingCellsAndRowColours)
{
    TCikkkeresesRekord r;
    r.x = 700;
    r.y = 0;
    r.suly = 90;
    r.szi = L("H");
    struct Eset {
        const char* Mezo;
        QVariant Ertek;
        bool Piros;
    } esetek[] = {
        {"x", 700.0, false}, {"x", 1000.0, true}, {"y", 5.0, false}, {"suly", 80.0, true},
        {"szalirany", L("h"), false}, {"szalirany", L("K"), true}, {"nev", L("más"), false},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.Mezo);
        EXPECT_EQ(CikkKer::ElteroErtek(true, r, L(e.Mezo), e.Ertek), e.Piros);
        EXPECT_FALSE(CikkKer::ElteroErtek(false, r, L(e.Mezo), e.Ertek));
    }
    r.szi = L("-");
    EXPECT_FALSE(CikkKer::ElteroErtek(true, r, L("szalirany"), L("K")));
    EXPECT_EQ(CikkKer::SorSzin(false, false), CikkKer::ssNincs);
    EXPECT_EQ(CikkKer::SorSzin(true, false), CikkKer::ssFsc);
    EXPECT_EQ(CikkKer::SorSzin(true, true), CikkKer::ssVedett);
}

// The range editor trims, refuses a range that does not parse and an
// empty one unless allowed.
TEST_F(CikkKereso, RangeEditorChecksTheRange)
{
    Tfrm_CikkTartSzerkeszto f;
    f.edTartomany->setText(L("  100-200 "));
    f.btnOKClick();
    EXPECT_EQ(f.ModalResult(), mrOk);
    EXPECT_EQ(f.edTartomany->text(), L("100-200"));
    f.SetModalResult(mrNone);
    f.edTartomany->setText(L("   "));
    f.btnOKClick();
    EXPECT_EQ(f.ModalResult(), mrNone);
    f.FLehetUres = true;
    f.btnOKClick();
    EXPECT_EQ(f.ModalResult(), mrOk);
    f.SetModalResult(mrNone);
    f.edTartomany->setText(L("P100"));
    TDialogScript s;
    s.Expect(L("Érvénytelen elem: \"P100\"!"), L("OK"));
    f.btnOKClick();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(f.ModalResult(), mrNone);

    QString t = L(" 1 ");
    TDialogScript s2;
    s2.ExpectForm(L("Tfrm_CikkTartSzerkeszto"), [](TForm* w) {
        auto* e = qobject_cast<Tfrm_CikkTartSzerkeszto*>(w);
        EXPECT_EQ(e->edTartomany->text(), L("1"));
        EXPECT_EQ(e->Caption(), L("Nem tekercses cikktartomány"));
        e->edTartomany->setText(L("1-9 "));
        e->btnOKClick();
        return e->ModalResult();
    });
    // The stock engine's entry point reaches the editor.
    StockItemsInit::Initialization();
    EXPECT_TRUE(TervixKeszletRutinok::CikkTartomany_Szerkesztes(L("Nem tekercses cikktartomány"), false, t));
    EXPECT_EQ(t, L("1-9"));
}

}  // namespace

}  // namespace test_cikkker
