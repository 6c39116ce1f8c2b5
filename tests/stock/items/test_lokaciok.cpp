// Warehouses and location codes: the location dialog's checks in order, the
// picker's filters (kind, warehouse, a name with LIKE characters), its
// maintenance with rights and the refused deletes, the bulk creation, the
// warehouse register, the stock list by location code, the editor's hook
// reaching the picker, and PNGs of the picker and the stock list.
#include "stock/items/variant/frmhelykodszerintilista.h"
#include "stock/items/variant/frmlokaciovalasztas.h"
#include "stock/items/variant/frmraktarak.h"
#include "stock/items/variant/frmuj_egyseg.h"
#include "stock/items/variant/frmujhelykod.h"
#include "stock/items/variant/virelbizonylat.h"

#include "stock/items/stockitemsinit.h"

#include "platform/editors/dbcheckbox.h"
#include "platform/editors/dropdownedits.h"
#include "tests/stock/items/virelfixture.h"
#include "tests/support/raised.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>

namespace test_lokaciok {

namespace {

using namespace virelteszt;

// Exercises the location and warehouse forms on the seed data of the base fixture, mostly by
// calling their click handlers directly. Dialogs a handler opens are answered by a script that
// must be filled before the click. HelyKod runs one pass of the location dialog, and Nevek turns a
// list into names for comparison. The picker is a shared instance obtained from Peldany, so its
// filters carry over between calls within a test, and TearDown frees it. Outcomes are checked in
// the forms' datasets and in the tables.
class Lokaciok : public VirelSuite {
protected:
    // The shared picker is freed before the base class cleans up; otherwise the next test would
    // get it with the filters and rights of this one.
    void TearDown() override
    {
        frmLokacioValasztas::Felszabaditas();
        VirelSuite::TearDown();
    }
    // Keeps the list's own order, so comparisons also check the sorting. The dataset is left at
    // its end, and a Locate is needed before working on a row.
    static QStringList Nevek(TDataSet* q)
    {
        QStringList r;
        for (q->First(); !q->Eof(); q->Next())
            r << q->FieldByName("nev")->AsString();
        return r;
    }
    // The dialog on the code with the name and warehouse typed; OK with the
    // messages and answers expected; the modal result.
    static TModalResult HelyKod(int Kod, const QString& Nev, QVariant Raktar,
                                const QList<QPair<QString, QString>>& Parbeszed)
    {
        std::unique_ptr<Tfrm_UjHelyKod, TFormDeleter> f(CreateForm<Tfrm_UjHelyKod>(nullptr));
        // Code -1 starts a new location, other codes load an existing one. Loading comes first
        // because the name and warehouse set afterwards stand for what the user typed over it.
        f->Betoltes(Kod);
        f->eNev->SetText(Nev);
        f->cbRaktar->SetEditValue(Raktar);
        TDialogScript s;
        for (const auto& [szoveg, gomb] : Parbeszed)
            s.Expect(szoveg, gomb, TDialogScript::Exact);
        // The handler is called without showing the form. Resetting the result first means that
        // mrOk can come from the click alone, and a refused entry leaves mrNone.
        f->SetModalResult(mrNone);
        f->btnOKClick();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        return f->ModalResult();
    }
};

TEST_F(Lokaciok, LocationDialogChecksInOrder)
{
    // Each case passes the checks before the one it is named for. The duplicate check ignores
    // case, so a-01 collides with A-01, but a location does not collide with itself: code 1 may
    // keep its name. An empty QVariant stands for no warehouse chosen. Warehouse 2 is external and
    // asks for confirmation; moving A-01 from warehouse 1 to 3 asks about the change instead.
    struct TEset {
        const char* Nev;
        int Kod;
        const char* Szoveg;
        QVariant Raktar;
        QList<QPair<QString, QString>> Parbeszed;
        TModalResult Eredmeny;
    } esetek[] = {
        {"empty name", -1, "  ", 1, {{L("Üres a helykód megnevezése!"), "OK"}}, mrNone},
        {"the same name in another case", -1, "a-01", 1, {{L("Ilyen nevű helykód már létezik másutt!"), "OK"}}, mrNone},
        {"no warehouse", -1, "C-01", {}, {{L("Adja meg a raktárat!"), "OK"}}, mrNone},
        {"external declined", -1, "C-01", 2, {{L("Az adott raktár külsős! Biztosan így szeretné létrehozni?"), "Nem"}},
         mrNone},
        {"its own name on edit", 1, "A-01", 1, {}, mrOk},
        {"warehouse changed declined", 1, "A-01", 3,
         {{L("Ön módosított a helykód raktárján. Biztos, hogy ezt akarja?"), "Nem"}}, mrNone},
        {"external accepted", -1, " K-02 ", 2, {{L("Az adott raktár külsős! Biztosan így szeretné létrehozni?"), "Igen"}},
         mrOk},
    };
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Nev);
        EXPECT_EQ(HelyKod(e.Kod, L(e.Szoveg), e.Raktar, e.Parbeszed), e.Eredmeny);
    }
    // The one added row is K-02, stored without the spaces typed around it. For a location without
    // a warehouse the concatenation is null, so coalesce falls back to the bare name.
    EXPECT_EQ(Db().QueryRows("select coalesce(nev || ' ' || raktar_kod, nev) from egyseg_lokacio order by kod"),
              (QStringList{"A-01 1", "B-01 1", "K-01 2", "R-01 3", L("Árva"), "K-02 2"}));
}

TEST_F(Lokaciok, PickerFiltersByKindWarehouseAndName)
{
    // The two names tell a literal per cent sign from a wildcard: as a wildcard, the filter "%"
    // would list AB1 and all the others too.
    Db().Exec("insert into egyseg_lokacio (kod, nev, raktar_kod) values (6, 'A%1', 1), (7, 'AB1', 1)");
    Tfrm_LokacioValasztas* f = frmLokacioValasztas::Peldany();
    struct TEset {
        const char* Nev;
        int Tipus;
        QVariant Raktar;
        const char* Szoveg;
        QStringList Vart;
    } esetek[] = {
        {"any kind", 0, {}, "", {"A%1", "A-01", "AB1", "B-01", "K-01", "R-01", L("Árva")}},
        {"external only", 2, {}, "", {"K-01"}},
        {"internal: kulsos null counts as internal, so does no warehouse", 1, {}, "",
         {"A%1", "A-01", "AB1", "B-01", "R-01", L("Árva")}},
        {"one warehouse", 0, 3, "", {"R-01"}},
        {"a per cent sign is a letter", 0, {}, "%", {"A%1"}},
        {"name in any case", 0, {}, "b-", {"B-01"}},
    };
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Nev);
        // Code -1 asks for no particular row. A kind other than 0 is fixed by the caller, so the
        // user cannot change it and the combo box is disabled.
        f->Megnyitas(-1, e.Tipus);
        EXPECT_EQ(f->cbTipus->isEnabled(), e.Tipus == 0);
        // The same picker serves all the cases, so every filter is set again here, including to
        // empty; a value left from the previous case would narrow the next list.
        f->chkRaktar->setChecked(e.Raktar.isValid());
        f->cbRaktar->SetEditValue(e.Raktar);
        f->eNev->SetText(L(e.Szoveg));
        f->RefreshQ();
        EXPECT_EQ(Nevek(f->q_lista), e.Vart);
    }
}

// The voucher editor's hook reaches the picker: the kind locked, the list
// on the given code, the chosen code back.
TEST_F(Lokaciok, EditorHookReachesThePicker)
{
    // Connects the editor's hook to the picker; the assertion on Lokacio_Valasztas below depends
    // on it.
    StockItemsInit::Initialization();
    TDialogScript s;
    s.ExpectForm("Tfrm_LokacioValasztas", [](TForm* w) {
        auto* f = qobject_cast<Tfrm_LokacioValasztas*>(w);
        EXPECT_EQ(f->windowTitle(), L("Hely kódok"));
        EXPECT_FALSE(f->cbTipus->isEnabled());
        // The picker opens on code 2, the value kod has at the call.
        EXPECT_EQ(f->q_lista->FieldByName("nev")->AsString(), "B-01");
        // R-01 is in an internal warehouse, so it is present in the list locked to kind 1.
        f->q_lista->Locate("nev", "R-01");
        f->btnOKClick();
        return f->ModalResult();
    });
    // Passed by reference: it carries the starting location 2 in and the chosen one, 4 for R-01,
    // back out.
    int kod = 2;
    ASSERT_TRUE(VirelBizonylat::Lokacio_Valasztas);
    EXPECT_TRUE(VirelBizonylat::Lokacio_Valasztas(1, kod));
    EXPECT_EQ(kod, 4);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

TEST_F(Lokaciok, PickerMaintenanceNeedsTheRightAndRefusesCodesInUse)
{
    // Two separate uses block a delete: a voucher line refers to location 2, B-01, and a stock
    // package to location 1, A-01.
    Db().Exec("insert into bizfo (kod, mozgas) values (1, 2);"
              "insert into bizal (kod, cikk, mennyiseg, lokacio_kod) values (1, 1, 1, 2);"
              "insert into cikk_egyseg (cikk_kod, lokacio_kod) values (1, 1)");
    Tfrm_LokacioValasztas* f = frmLokacioValasztas::Peldany();
    f->Megnyitas(-1, 0);
    for (const char* nev : {"A-01", "B-01"}) {
        SCOPED_TRACE(nev);
        f->q_lista->Locate("nev", nev);
        TDialogScript s;
        s.Expect(L("A tétel nem törölhető, mert már használatba van véve a rendszerben!"), "OK", TDialogScript::Exact);
        f->btnTorolClick();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    f->q_lista->Locate("nev", "K-01");
    {
        // K-01 is used by neither, so the click brings two dialogs, the question and then the
        // confirmation. The block ends the script's life before the next one is made.
        TDialogScript s;
        s.Expect(L("Valóban törli az adott elemet?"), "Igen", TDialogScript::Exact);
        s.Expect(L("Sikeres törlés!"), "OK", TDialogScript::Exact);
        f->btnTorolClick();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(Db().QueryValue("select count(*) from egyseg_lokacio where nev = 'K-01'"), "0");

    // A new code hidden by the filters: the filters are cleared on "Igen".
    f->Megnyitas(-1, 0);
    // The list is narrowed to warehouse 1, while the location created below goes into warehouse 3
    // and would therefore stay out of view.
    f->chkRaktar->setChecked(true);
    f->cbRaktar->SetEditValue(1);
    f->RefreshQ();
    {
        TDialogScript s;
        s.ExpectForm("Tfrm_UjHelyKod", [](TForm* w) {
            auto* d = qobject_cast<Tfrm_UjHelyKod*>(w);
            d->eNev->SetText("R-02");
            d->cbRaktar->SetEditValue(3);
            d->btnOKClick();
            return d->ModalResult();
        });
        s.Expect(L("Az adott helykód nem található a nézetben. Törölhetem a szűrőket, hogy megmutassam?"), "Igen",
                 TDialogScript::Exact);
        f->btnUjClick();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // After the answer the list stands on the new row and the warehouse filter is off.
    EXPECT_EQ(f->q_lista->FieldByName("nev")->AsString(), "R-02");
    EXPECT_FALSE(f->chkRaktar->isChecked());

    TervixJogok::FelhasznaloJogai() = {};
    // The rights are taken away first and the picker is created again afterwards, so that it is
    // built without them. The old pointer is invalid once the instance is freed and has to be
    // fetched anew.
    frmLokacioValasztas::Felszabaditas();
    f = frmLokacioValasztas::Peldany();
    EXPECT_FALSE(f->btnUj->isEnabled());
    TDialogScript s;
    s.Expect(L("Önnek nincs joga a módosításra vagy új tétel felvitelére!"), "OK", TDialogScript::Exact);
    // The handler is called directly and checks the right itself, so the refusal does not depend
    // on a disabled button.
    f->btnModositClick();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

TEST_F(Lokaciok, BulkCreationSkipsNamesTakenInAnyCase)
{
    Tfrm_LokacioValasztas* f = frmLokacioValasztas::Peldany();
    f->Megnyitas(-1, 0);
    // The warehouse chosen in the picker applies to all the names entered.
    f->cbRaktar->SetEditValue(2);
    TDialogScript s;
    s.ExpectForm("Tfrm_GetValue", [](TForm* d) {
        // Spaces are taken out, so "C 01" becomes C01. Then a-01 is skipped because A-01 exists,
        // the empty line is ignored, the second C01 repeats the first, and D-01 is new: two rows
        // from five lines.
        static_cast<Tfrm_GetValue*>(d)->m_memo->SetText(L("C 01\n a-01 \n\nC01\nD-01"));
        return TModalResult(mrOk);
    });
    s.Expect(L("Kész!"), "OK", TDialogScript::Exact);
    f->btnLetrehozasClick();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    // The seeded locations have low codes, so the condition on codes above 100 leaves the newly
    // created rows.
    EXPECT_EQ(Db().QueryRows("select nev || ' ' || raktar_kod from egyseg_lokacio where kod > 100 order by kod"),
              (QStringList{"C01 2", "D-01 2"}));
}

TEST_F(Lokaciok, WarehouseRegister)
{
    std::unique_ptr<Tfrm_Raktarak, TFormDeleter> f(CreateForm<Tfrm_Raktarak>(nullptr));
    EXPECT_EQ(f->windowTitle(), L("Raktárak"));
    f->btnUjClick();
    // A name of spaces counts as empty. The exception from Post leaves the record in edit, so the
    // name can be corrected and the same record posted below.
    f->q_raktar->FieldByName("nev")->SetAsString("   ");
    EXPECT_EQ(tvxtest::RaisedMessage([&] { f->q_raktar->Post(); }), L("Érvénytelen név!"));
    f->q_raktar->FieldByName("nev")->SetAsString(L("Új raktár"));
    // The check box writes the kulsos field of the record being edited, so it has to be set before
    // Post.
    f->chkKulsos->SetChecked(true);
    f->q_raktar->Post();
    EXPECT_EQ(Db().QueryValue(L("select kulsos from raktar where nev = 'Új raktár'")), "t");
    // This warehouse is in use, so the click brings the refusal without asking first; the new one,
    // which nothing refers to, brings the question.
    f->q_raktar->Locate("nev", L("Belső"));
    {
        TDialogScript s;
        s.Expect(L("A tétel nem törölhető, mert már használatba van véve a rendszerben!"), "OK", TDialogScript::Exact);
        f->btnToroClick();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    f->q_raktar->Locate("nev", L("Új raktár"));
    {
        TDialogScript s;
        s.Expect(L("Valóban törli az adott elemet?"), "Igen", TDialogScript::Exact);
        f->btnToroClick();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // Back to the three seeded warehouses: the new one is gone and the refused one still there.
    EXPECT_EQ(Db().QueryValue(L("select count(*) from raktar")), "3");

    // A second form is created after the rights are emptied. Besides the disabled controls its
    // dataset is read-only, so a change cannot get in through the data either.
    TervixJogok::FelhasznaloJogai() = {};
    std::unique_ptr<Tfrm_Raktarak, TFormDeleter> g(CreateForm<Tfrm_Raktarak>(nullptr));
    EXPECT_FALSE(g->btnUj->isEnabled());
    EXPECT_FALSE(g->gbAdatok->isEnabled());
    EXPECT_TRUE(g->q_raktar->ReadOnly());
}

TEST_F(Lokaciok, StockListByLocationCode)
{
    // The last argument is the location: a lies in internal warehouse 1, b in external warehouse
    // 2, c at a location without a warehouse. The fourth package, d, loses its location in the
    // update below.
    const int a = Csomag(10, {}, {}, 1);
    const int b = Csomag(4, 11, 14, 3);
    const int c = Csomag(2, {}, {}, 5);   // location without a warehouse
    const int d = Csomag(3, {}, {}, 4);
    // The inner Csomag call creates a fifth package whose quantity is then set to 0, so it must
    // not appear in the list or the totals.
    Db().Exec(QStringLiteral("update cikk_egyseg set lokacio_kod = null where kod = %1;"
                             "update cikk_egyseg set mennyiseg = 0 where kod = %2;"
                             "select 1")
                  .arg(d)
                  .arg(Csomag(1)));
    std::unique_ptr<Tfrm_HelykodSzerintiLista, TFormDeleter> f(CreateForm<Tfrm_HelykodSzerintiLista>(nullptr));
    f->Beallitas(0);
    // Reads the codes in the order shown, so the comparisons cover the sorting as well as the
    // filtering.
    auto Kodok = [&] {
        QStringList r;
        for (f->q_lista->First(); !f->q_lista->Eof(); f->q_lista->Next())
            r << f->q_lista->FieldByName("kod")->AsString();
        return r;
    };
    auto S = [](int k) { return QString::number(k); };
    // Sorting by warehouse and then location puts the rows with missing values last: c has no
    // warehouse, d not even a location.
    f->cbSorrend->setCurrentIndex(2);
    f->btnFrissitClick();
    EXPECT_EQ(Kodok(), (QStringList{S(a), S(b), S(c), S(d)})) << "warehouse, location; zero quantity left out";
    // The total is 10 + 4 + 2 + 3 = 19, shown with a decimal comma.
    EXPECT_EQ(f->lStatusz->text(), L("Összesen 4 db tétel | Mennyiségek: 19,00 db"));
    // Warehouse 1 is selected as well, and would leave a alone; c and d appear because this check
    // box overrides the other filters.
    f->chkNincsHelykod->setChecked(true);
    f->chkRaktar->setChecked(true);
    f->cbRaktar->SetEditValue(1);
    f->btnFrissitClick();
    EXPECT_EQ(Kodok(), (QStringList{S(c), S(d)})) << "no location or no warehouse, whatever the filters";
    // The warehouse filter is still set from the previous step and now takes effect, leaving a.
    f->chkNincsHelykod->setChecked(false);
    f->btnFrissitClick();
    EXPECT_EQ(Kodok(), QStringList{S(a)});
    // The warehouse filter has to go before the kind is set to external, because b lies in
    // warehouse 2 and both together would give an empty list.
    f->chkRaktar->setChecked(false);
    f->cbTipus->setCurrentIndex(2);
    f->btnFrissitClick();
    EXPECT_EQ(Kodok(), QStringList{S(b)});
    // A package code that is not a number is reported to the user when the list is refreshed.
    f->eCsomagKod->SetText("abc");
    TDialogScript s;
    s.Expect(L("Érvénytelen csomagkód!"), "OK", TDialogScript::Exact);
    f->btnFrissitClick();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

TEST_F(Lokaciok, PickerAndStockListPng)
{
    Csomag(10, {}, {}, 1, "raklap");
    Csomag(4, 11, 14, 3);
    Tfrm_LokacioValasztas* f = frmLokacioValasztas::Peldany();
    // Opened on location 1, so the picture shows the picker with a current row.
    f->Megnyitas(1, 0);
    Png(f, "lokaciovalasztas.png", 640, 560);
    std::unique_ptr<Tfrm_HelykodSzerintiLista, TFormDeleter> g(CreateForm<Tfrm_HelykodSzerintiLista>(nullptr));
    g->Beallitas(0);
    // The list is filled by the refresh click, which has to come before the picture is taken.
    g->btnFrissitClick();
    Png(g.get(), "helykodszerintilista.png", 1100, 640);
}

}  // namespace

namespace {

using namespace virelteszt;

// The customer-variant voucher editor itself reaches the real dialogs: its
// "Felvesz" the package dialog, its location ".." the picker.
TEST_F(Lokaciok, VoucherEditorReachesThePackageDialogAndThePicker)
{
    // Without the hooks set here the editor's buttons could not reach the two dialogs.
    StockItemsInit::Initialization();
    std::unique_ptr<TVirelBizonylatForm> f(CreateForm<TVirelBizonylatForm>(nullptr));
    ASSERT_TRUE(f->Beallitas(1, 0, false));
    f->FormShow();
    // The article has to be current before the click on "Felvesz", since the package is entered
    // for it.
    ASSERT_TRUE(f->Cikk->Locate("cikkszam", "100001"));
    TDialogScript s;
    s.ExpectForm("Tfrm_Uj_Egyseg", [](TForm* w) {
        auto* d = qobject_cast<Tfrm_Uj_Egyseg*>(w);
        d->FEgyseg->FieldByName("mennyiseg")->SetAsFloat(5);
        // Location 1 goes onto the new line; the picker opening on A-01 further down shows that it
        // arrived there.
        d->cbLokacio->SetEditValue(1);
        d->btnOKClick();
        return d->ModalResult();
    });
    s.ExpectForm("Tfrm_LokacioValasztas", [](TForm* w) {
        auto* p = qobject_cast<Tfrm_LokacioValasztas*>(w);
        EXPECT_EQ(p->q_lista->FieldByName("nev")->AsString(), "A-01");
        p->q_lista->Locate("nev", "B-01");
        p->btnOKClick();
        return p->ModalResult();
    });
    f->btnFelveszClick();
    // Works on the line added just before, so the order of the two clicks matters. It matches the
    // order of the expected dialogs.
    f->btnLokacioClick(false);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(f->Tetelek()->RecordCount(), 1);
    EXPECT_EQ(f->Tetelek()->FieldByName("MENNYISEG")->AsFloat(), 5);
    // B-01 has code 2, which replaces the 1 from the package dialog, while the line count stays 1
    // and the quantity 5.
    EXPECT_EQ(f->Tetelek()->FieldByName("lokacio_kod")->AsInteger(), 2);
}

}  // namespace

}  // namespace test_lokaciok
