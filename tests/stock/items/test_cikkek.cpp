// The stock-items register on the test server: the category tree and its
// filters, the article list of a category, positioning on a number, the
// row colours, the save checks, the picker and its shared entry points,
// the hooks of the other windows reaching it, and the set-up of the window
// per installation and rights.
#include "stock/items/register/cikkek.h"
#include "stock/items/register/cikkekakciok.h"

#include "communication/attachments/fajl_csatolas_funkciok.h"
#include "communication/attachments/fajlkonyvtar.h"
#include "communication/attachments/fajlok.h"
#include "communication/followup/feljegyzesek.h"
#include "customfields/frmegyenimezok.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixjogok.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixopciotabla.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "ui/framekep.h"
#include "ui/tervixcimkecombo.h"
#include "ui/tervix_univerzalis_draganddrop.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "platform/grid/cxtreelist.h"
#include "platform/gui/dialogs.h"
#include "purchasing/merchant/purchasinginit.h"
#include "purchasing/orders/ujrendal.h"
#include "stock/documents/keszletcikkszolgaltatasok.h"
#include "stock/items/charges/cikkker.h"
#include "stock/items/charges/ujterhel.h"
#include "stock/items/stockitemsinit.h"
#include "stock/items/variant/virelbizonylat.h"
#include "stock/packages/cikkvalasztas.h"
#include "tests/stock/items/cikkfixture.h"
#include "tests/support/businesssuite.h"
#include "ui/frmgetvalue.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QUrl>
#include "hooks/stockitemshooks.h"
#include "platform/core/utf8.h"

namespace test_cikkek {

namespace {

using cikktest::TJogScope;

// Two main groups; "Papír" with the subgroup 1001 and its level-3 groups
// 100101 (articles) and 100102 (none); "Karton" with 200101 holding only an
// inactive article.
class Register : public tvxtest::BusinessSuite {
protected:
    tvxtest::TTruncateEachTest FUres{Db(), {"kateg", "cikk", "feljegyzesek", "tervix_history", "mrcikk", "idegencikk",
                                              "vridegencikk", "cikk_vonalkodok", "partner", "fajlok", "tervixkep"}};
    std::unique_ptr<tvxtest::TInstallationScope> FNyomda = std::make_unique<tvxtest::TInstallationScope>(7);
    tvxtest::TUserScope FUser{950, L("Teszt Elek")};
    TJogScope FJogok{{33}};

    void SetUp() override
    {
        Db().Exec(L("insert into kateg (kod, nev, szint, sorszam, alcsoport, focsoport, elo) values"
                    " (1, 'Papír', 1, 10, 1, 0, '10'), (2, 'Ofszet', 2, 1, 1, 1, '1001'),"
                    " (3, 'Famentes', 3, 1, 1, 2, '100101'), (4, 'Üres csoport', 3, 2, 1, 2, '100102'),"
                    " (5, 'Karton', 1, 20, 1, 0, '20'), (6, 'Dobozkarton', 2, 1, 1, 5, '2001'),"
                    " (7, 'Régi', 3, 1, 1, 6, '200101');"
                    "insert into cikk (kod, cikkszam, nev, me, raktar, minimum, valto, aktiv, fsc) values"
                    " (1, '1001010001', 'Ofszet 80g', 'ív', 100, 10, 0.05, true, false),"
                    " (2, '1001010002', 'Ofszet 90g', 'ív', 0, 0, 0, false, false),"
                    " (3, '1001010003', 'Ofszet 100g', 'ív', 5, 10, 2, true, true),"
                    " (4, '2001010001', 'Karton régi', 'ív', 0, 0, 0, false, false);"
                    "insert into feljegyzesek (tipus, kod, targy) values ('CIK', 1, 'a'), ('CIK', 1, 'b')"));
    }
    void TearDown() override { Cikkek::CikkekForm_Felszabaditas(); }
    // The old scope goes first, so that the new one is not undone by it.
    void Nyomda(int Kod)
    {
        FNyomda.reset();
        FNyomda = std::make_unique<tvxtest::TInstallationScope>(Kod);
    }

    static QStringList Kategoriak(TCikkekForm* f)
    {
        QStringList r;
        for (f->Cikkcsoportok->First(); !f->Cikkcsoportok->Eof(); f->Cikkcsoportok->Next())
            r << f->Cikkcsoportok->FieldByName(L("elo"))->AsString();
        r.sort();
        return r;
    }
    static QStringList Lista(TCikkekForm* f)
    {
        QStringList r;
        for (f->Cikkek->First(); !f->Cikkek->Eof(); f->Cikkek->Next())
            r << f->Cikkek->FieldByName(L("cikkszam"))->AsString();
        return r;
    }
    static void Kategoria(TCikkekForm* f, const char* Elo)
    {
        ASSERT_TRUE(f->Cikkcsoportok->Locate(L("elo"), L(Elo)));
        f->SetBox();
    }
    // The register made ready as FormShow leaves it, without showing it.
    TCikkekForm* Kesz()
    {
        TCikkekForm* f = Cikkek::CikkekForm_Peldany();
        f->Ujratoltes = false;
        return f;
    }
};

// Without "Üres is" only groups with an active article are in the tree;
// a main group lists the articles of its subgroups; no group at all gives
// an empty list.
TEST_F(Register, TreeAndListFollowTheFilters)
{
    TCikkekForm* f = Kesz();
    EXPECT_EQ(Kategoriak(f), (QStringList{"10", "1001", "100101", "100102", "20", "2001", "200101"}));
    f->cbUresIs->click();
    EXPECT_EQ(Kategoriak(f), (QStringList{"10", "1001", "100101"}));

    Kategoria(f, "10");
    EXPECT_EQ(Lista(f), (QStringList{"1001010001", "1001010002", "1001010003"}));
    f->cbAktiv->click();
    EXPECT_EQ(Lista(f), (QStringList{"1001010001", "1001010003"}));
    f->cbKeszleten->click();
    EXPECT_EQ(Lista(f), (QStringList{"1001010001", "1001010003"}));
    Db().Exec(L("update cikk set raktar = 0 where kod = 3"));
    f->SetSQL();
    EXPECT_EQ(Lista(f), (QStringList{"1001010001"}));

    Db().Exec(L("delete from kateg"));
    f->RefreshCikkCsoportok(0);
    EXPECT_TRUE(f->CikkListaSQL().contains(L("\nand false\n")));
    EXPECT_TRUE(f->Cikkek->IsEmpty());
}

// The list's own fields: notes counted, kg figures only with a conversion.
TEST_F(Register, ListFieldsNotesAndKgFigures)
{
    TCikkekForm* f = Kesz();
    Kategoria(f, "100101");
    ASSERT_TRUE(f->Cikkek->Locate(L("kod"), 1));
    EXPECT_EQ(f->Cikkek->FieldByName(L("v_fjegy_db"))->AsInteger(), 2);
    EXPECT_DOUBLE_EQ(f->Cikkek->FieldByName(L("kg"))->AsFloat(), 5);
    EXPECT_DOUBLE_EQ(f->Cikkek->FieldByName(L("kgminimum"))->AsFloat(), 0.5);
    EXPECT_EQ(f->pcAdatlap->tabText(f->pcAdatlap->indexOf(f->tsFeljegyzesek)), L("Feljegyzések - 2 db"));
    ASSERT_TRUE(f->Cikkek->Locate(L("kod"), 2));
    for (const char* n : {"kg", "kgar", "kgminimum"})
        EXPECT_TRUE(f->Cikkek->FieldByName(L(n))->IsNull()) << n;
    EXPECT_EQ(f->pcAdatlap->tabText(f->pcAdatlap->indexOf(f->tsFeljegyzesek)), L("Feljegyzések"));
}

// Positioning: a filtered-out article is found once the filters may go;
// with them fixed, or with no such group, the user is told.
TEST_F(Register, PositioningClearsFiltersOnlyWhenAllowed)
{
    TCikkekForm* f = Kesz();
    f->cbAktiv->setChecked(true);
    {
        TDialogScript s;
        s.Expect(L("Nem találtam a \"1001010002\" cikkszámú cikket a csoportban (\"100101\")!"), L("OK"),
                 TDialogScript::Exact);
        f->Cikkreallas(L("1001010002"), false);
    }
    EXPECT_TRUE(f->cbAktiv->isChecked());
    f->Cikkreallas(L("1001010002"), true);
    EXPECT_FALSE(f->cbAktiv->isChecked());
    EXPECT_EQ(f->Cikkek->FieldByName(L("kod"))->AsInteger(), 2);
    EXPECT_FALSE(f->Ujratoltes);
    {
        TDialogScript s;
        s.Expect(L("Nem találtam a \"999999\" cikkcsoportot!"), L("OK"), TDialogScript::Exact);
        f->Cikkreallas(L("9999990001"), true);
    }
    EXPECT_FALSE(f->Ujratoltes);
}

// Installation 390 finds the group by the number's first two characters,
// 5012 takes the text as part of a name first (bound, "%" literal).
TEST_F(Register, PositioningPerInstallation)
{
    Nyomda(390);
    TCikkekForm* f = Kesz();
    f->Cikkreallas(L("1001010003"), true);
    EXPECT_EQ(f->Cikkcsoportok->FieldByName(L("elo"))->AsString(), L("10"));
    EXPECT_EQ(f->Cikkek->FieldByName(L("kod"))->AsInteger(), 3);
    Cikkek::CikkekForm_Felszabaditas();

    Nyomda(5012);
    f = Kesz();
    f->Cikkreallas(L("100G"), true);
    EXPECT_EQ(f->Cikkek->FieldByName(L("kod"))->AsInteger(), 3);
    EXPECT_EQ(Cikkek::CikkszamNevreszletbol(L("ofszet 9")), L("1001010002"));
    EXPECT_EQ(Cikkek::CikkszamNevreszletbol(L("%")), QString());
}

// Later rules win; the number column knows FSC only; the stock column has
// its own order.
TEST(RegisterColours, RowAndColumnRules)
{
    struct Eset {
        const char* Nev;
        TCikkSorAllapot S;
        TCikkOszlop O;
        const char* Vart;
    } esetek[] = {
        {"plain", {}, TCikkOszlop::Egyeb, ""},
        {"fsc", {true}, TCikkOszlop::Egyeb, "styleZold"},
        {"fsc below minimum", {true, false, false, false, true, 1, 5}, TCikkOszlop::Egyeb, "styleKisKitty"},
        {"inactive fsc below minimum", {true, false, false, false, false, 1, 5}, TCikkOszlop::Egyeb, "styleSzurke"},
        {"protected remnant", {false, true, true, false, true, 3, 0}, TCikkOszlop::Egyeb, "styleLila"},
        {"remnant without stock", {false, false, true, false, true, 0, 0}, TCikkOszlop::Egyeb, ""},
        {"number column, inactive fsc", {true, false, false, false, false, 1, 5}, TCikkOszlop::Cikkszam, "styleZold"},
        {"number column, below minimum", {false, false, false, false, true, 1, 5}, TCikkOszlop::Cikkszam, ""},
        {"stock column, fsc remnant", {true, false, true, false, true, 3, 0}, TCikkOszlop::Keszlet, "styleZold"},
        {"stock column, below minimum last", {true, false, true, true, true, 3, 5}, TCikkOszlop::Keszlet,
         "styleKisKitty"},
        {"stock column, internal", {false, false, false, true, true, 3, 0}, TCikkOszlop::Keszlet, "styleAqua"},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.Nev);
        EXPECT_EQ(CikkSorStilus(e.S, e.O, true), L(e.Vart));
    }
    EXPECT_EQ(CikkSorStilus({false, false, false, true, true, 3, 0}, TCikkOszlop::Egyeb, false), QString());
}

// Saving an edit asks first; No leaves the row as it was; an empty unit is
// pointed out and saved all the same, and the change is in the history.
TEST_F(Register, SavingAsksAndWarnsAboutAnEmptyUnit)
{
    TCikkekForm* f = Kesz();
    Kategoria(f, "100101");
    ASSERT_TRUE(f->Cikkek->Locate(L("kod"), 1));
    f->Cikkek->Edit();
    f->Cikkek->FieldByName(L("nev"))->SetAsString(L("Új név"));
    {
        TDialogScript s;
        s.Expect(L("Módosítja a cikk adatait?"), L("Nem"));
        EXPECT_THROW(f->Cikkek->Post(), EAbort);
    }
    EXPECT_EQ(Db().QueryValue(L("select nev from cikk where kod = 1")), L("Ofszet 80g"));
    EXPECT_EQ(f->Cikkek->State(), dsBrowse);

    f->Cikkek->Edit();
    f->Cikkek->FieldByName(L("me"))->SetAsString(L("  "));
    {
        TDialogScript s;
        s.Expect(L("Módosítja a cikk adatait?"), L("Igen"));
        s.Expect(L("A cikk mértékegység üres!\r\nCikkszám: 1001010001"), L("OK"), TDialogScript::Exact);
        f->Cikkek->Post();
    }
    EXPECT_EQ(Db().QueryValue(L("select me from cikk where kod = 1")), L("  "));
    EXPECT_EQ(Db().QueryValue(L("select count(*) from tervix_history where tablanev = 'cikk' and tablakod = 1")),
              L("1"));
}

// A settlement price change dates itself.
TEST_F(Register, SettlementPriceDatesItself)
{
    TCikkekForm* f = Kesz();
    Kategoria(f, "100101");
    ASSERT_TRUE(f->Cikkek->Locate(L("kod"), 3));
    f->Cikkek->Edit();
    f->Cikkek->FieldByName(L("elszamar"))->SetAsFloat(12.5);
    TDialogScript s;
    s.Expect(L("Módosítja a cikk adatait?"), L("Igen"));
    f->Cikkek->Post();
    EXPECT_EQ(Db().QueryValue(L("select elszamard = current_date from cikk where kod = 3")), L("t"));
}

// The info line of a search record, and the paper fields taken into it.
TEST(RegisterSearchRecord, InfoLineAndPaperFields)
{
    TCikkkeresesRekord r;
    EXPECT_EQ(TCikkekForm::CikkinfoSzoveg(r), QString());
    r.aktiv = true;
    r.nev = L("Ofszet");
    r.suly = 80;
    r.x = 700;
    r.y = 1000;
    r.szi = L("H");
    r.mennyiseg = 5;
    EXPECT_EQ(TCikkekForm::CikkinfoSzoveg(r), L("Keresett anyag: Ofszet 80 g/m2 700x1000 mm \"H\": 5"));
    r.z = 2.5;
    EXPECT_EQ(TCikkekForm::CikkinfoSzoveg(r), L("Keresett anyag: Ofszet 80 g/m2 700x1000x2.5 mm \"H\": 5"));

    TClientDataSet p;
    for (const char* n : {"papirx", "papiry", "papirsuly", "vagas", "biv"})
        p.FieldDefs().Add(L(n), ftFloat);
    p.FieldDefs().Add(L("papirnev"), ftString, 50);
    p.FieldDefs().Add(L("szi"), ftString, 5);
    p.CreateDataSet();
    p.Append();
    p.FieldByName(L("papirx"))->SetAsFloat(640);
    p.FieldByName(L("papiry"))->SetAsFloat(900);
    p.FieldByName(L("papirsuly"))->SetAsFloat(115);
    p.FieldByName(L("vagas"))->SetAsFloat(5);
    p.FieldByName(L("biv"))->SetAsFloat(21);
    p.FieldByName(L("papirnev"))->SetAsString(L("Műnyomó"));
    p.FieldByName(L("szi"))->SetAsString(L("K"));
    p.Post();
    TCikkkeresesRekord t;
    t.z = 3;
    Cikkek::Papir_Adatok_Cikkbol(&p, t);
    EXPECT_TRUE(t.aktiv);
    EXPECT_EQ(t.mennyiseg, 5);   // 21 / 5 = 4.2 sheets rounded up
    EXPECT_EQ(t.z, 3);
    EXPECT_EQ(t.nev, L("Műnyomó"));
    p.Edit();
    p.FieldByName(L("vagas"))->SetAsFloat(0);
    p.Post();
    t.mennyiseg = 17;
    Cikkek::Papir_Adatok_Cikkbol(&p, t);
    EXPECT_EQ(t.mennyiseg, 17);
}

// The picker: OK gives the current article, cancel leaves the caller's
// code although the register remembers it; -1 starts on the last article
// of the run, a code that no longer exists too; a call while the register
// is shown returns false at once.
TEST_F(Register, PickerResultsAndTheLastArticle)
{
    int kod = 3;
    {
        TDialogScript s;
        s.ExpectForm(L("TCikkekForm"), [&](TForm* w) {
            auto* f = static_cast<TCikkekForm*>(w);
            EXPECT_EQ(f->Cikkek->FieldByName(L("kod"))->AsInteger(), 3);
            EXPECT_EQ(f->Cikkcsoportok->FieldByName(L("elo"))->AsString(), L("100101"));
            int belso = 1;
            EXPECT_FALSE(Cikkek::Cikk_Valasztas_Nyilvantartasbol(belso, false));
            EXPECT_TRUE(f->Cikkek->Locate(L("kod"), 1));
            f->btnOK->click();
            return f->ModalResult();
        });
        EXPECT_TRUE(Cikkek::Cikk_Valasztas_Nyilvantartasbol(kod, false));
    }
    EXPECT_EQ(kod, 1);
    EXPECT_EQ(Cikkek::CikkekForm_Peldany()->FKivalasztottCikkKod, 1);

    kod = -1;
    {
        TDialogScript s;
        s.ExpectForm(L("TCikkekForm"), [&](TForm* w) {
            auto* f = static_cast<TCikkekForm*>(w);
            EXPECT_EQ(f->Cikkek->FieldByName(L("kod"))->AsInteger(), 1);
            EXPECT_TRUE(f->Cikkek->Locate(L("kod"), 3));
            f->btnMegsem->click();
            return f->ModalResult();
        });
        EXPECT_FALSE(Cikkek::Cikk_Valasztas_Nyilvantartasbol(kod, false));
    }
    EXPECT_EQ(kod, -1);
    EXPECT_EQ(Cikkek::CikkekForm_Peldany()->FUgorjACikkKodra, 3);

    kod = 4242;
    QString szam = L("x");
    {
        TDialogScript s;
        s.ExpectForm(L("TCikkekForm"), [&](TForm* w) {
            auto* f = static_cast<TCikkekForm*>(w);
            EXPECT_EQ(f->Cikkek->FieldByName(L("kod"))->AsInteger(), 3);
            f->btnOK->click();
            return f->ModalResult();
        });
        s.ExpectForm(L("TCikkekForm"), [&](TForm* w) {
            auto* f = static_cast<TCikkekForm*>(w);
            EXPECT_EQ(f->Cikkek->FieldByName(L("kod"))->AsInteger(), 2);
            f->btnOK->click();
            return f->ModalResult();
        });
        EXPECT_TRUE(Cikkek::Cikk_Valasztas_Nyilvantartasbol(kod, false));
        szam = L("1001010002");
        EXPECT_TRUE(Cikkek::Cikk_Valasztas_Cikkszammal(szam));
    }
    EXPECT_EQ(kod, 3);
    EXPECT_EQ(szam, L("1001010002"));
}

// With nothing chosen in the run the picker starts on the first category;
// the info line shows only while a search is described and the record is
// emptied at closing.
TEST_F(Register, PickerStartsOnTheFirstCategoryAndShowsTheSearch)
{
    TCikkekForm* f = Cikkek::CikkekForm_Peldany();
    f->FCikkKeresesRekord.aktiv = true;
    f->FCikkKeresesRekord.nev = L("Ofszet");
    int kod = -1;
    TDialogScript s;
    s.ExpectForm(L("TCikkekForm"), [&](TForm*) {
        EXPECT_TRUE(f->Cikkinfo->isVisible());
        EXPECT_TRUE(f->Cikkinfo->text().startsWith(L("Keresett anyag: Ofszet ")));
        EXPECT_EQ(f->Cikkcsoportok->FieldByName(L("elo"))->AsString(), L("10"));
        EXPECT_EQ(f->Cikkek->FieldByName(L("kod"))->AsInteger(), 1);
        return mrCancel;
    });
    s.ExpectForm(L("TCikkekForm"), [&](TForm*) {
        EXPECT_FALSE(f->Cikkinfo->isVisible());
        return mrCancel;
    });
    EXPECT_FALSE(Cikkek::Cikk_Valasztas_Nyilvantartasbol(kod, false));
    EXPECT_FALSE(f->FCikkKeresesRekord.aktiv);
    EXPECT_FALSE(Cikkek::Cikk_Valasztas_Nyilvantartasbol(kod, false));
}

// Every window's hook reaches the register's picker once the libraries are
// initialised.
TEST_F(Register, CallersReachThePicker)
{
    StockItemsInit::Initialization();
    PurchasingInit::Initialization();
    int valasztva = 0;
    TDialogScript s;
    for (int i = 0; i < 6; ++i)
        s.ExpectForm(L("TCikkekForm"), [&](TForm* w) {
            auto* f = static_cast<TCikkekForm*>(w);
            ++valasztva;
            EXPECT_TRUE(f->Cikkek->Locate(L("kod"), 3));
            f->btnOK->click();
            return f->ModalResult();
        });
    int k = 0;
    EXPECT_TRUE(StockItemsHooks.Cikk_Valasztas(k, false) && k == 3);
    k = 0;
    EXPECT_TRUE(KeszletDokumentumok::KeszletCikk().Cikk_Valasztas(k, false) && k == 3);
    k = 0;
    EXPECT_TRUE(VirelBizonylat::Cikk_Valasztas(k) && k == 3);
    k = 0;
    EXPECT_TRUE(VirelBizonylat::CikkekForm_Megjelenites(k) && k == 3);
    TCikkkeresesRekord r;
    EXPECT_EQ(UjTerhel::CikkValasztas(r, 1), 3);
    k = 0;
    EXPECT_TRUE(UjRendAl::CikkValasztas(k) && k == 3);
    EXPECT_EQ(valasztva, 6);
}

// The register's buttons call the hooks of the actions built elsewhere
// with the current article.
TEST_F(Register, ButtonsCallTheActionHooks)
{
    QList<std::pair<int, int>> hivasok;
    CikkekAkciok::UjCikkClick = [&](const CikkekAkciok::TCikkekAkcio& a) { hivasok << std::pair{a.CikkKod, a.Tag}; };
    CikkekAkciok::Cikk_Tortenet_Megnyitas = [&](int Kod, int Bizal) { hivasok << std::pair{Kod, Bizal}; };
    CikkekAkciok::SulyValtas = [&](const CikkekAkciok::TCikkekAkcio& a) { hivasok << std::pair{a.CikkKod, -1}; };
    CikkekAkciok::TekercsBeallitasok = [&](const CikkekAkciok::TCikkekAkcio& a) {
        hivasok << std::pair{a.CikkKod, 100 + a.Tag};
    };
    TCikkekForm* f = Kesz();
    Kategoria(f, "100101");
    ASSERT_TRUE(f->Cikkek->Locate(L("kod"), 3));
    f->btnMasolas->click();
    f->btnBizonylatok->click();
    f->btnSulyValtas->click();
    f->pmBeallitasok->actions().at(2)->trigger();   // "Tekercs selejtezési indokok"
    CikkekAkciok::UjCikkClick = nullptr;
    CikkekAkciok::Cikk_Tortenet_Megnyitas = nullptr;
    CikkekAkciok::SulyValtas = nullptr;
    CikkekAkciok::TekercsBeallitasok = nullptr;
    f->btnMasolas->click();   // unassigned: nothing happens
    EXPECT_EQ(hivasok, (QList<std::pair<int, int>>{{3, 1}, {3, 0}, {3, -1}, {3, 102}}));
}

// The set-up per installation and rights, as a table.
TEST_F(Register, SetUpPerInstallationAndRights)
{
    // Kartya: the card's parts as a string of flags: T planning group,
    // C label-layout group, M "M. költséghely:", E value-type button shown,
    // R value type read-only, J "Megjegyzés" first, P package data editable.
    struct Eset {
        int Nyomda;
        QList<int> Jogok;
        bool UresIs, Abc, Sorrend, Aktiv, Belso, EgyebMod, UtolsoBeszAr, BeszArLathato;
        int Elotag;
        const char* Kartya;
    } esetek[] = {
        {7, {33}, true, true, true, false, false, false, false, true, 6, "C"},
        {1, {33}, false, true, false, true, false, false, false, true, 6, "TCJ"},
        {111, {}, false, true, false, true, false, false, false, true, 6, "TCJ"},
        {366, {33}, true, false, true, false, false, false, false, true, 6, "C"},
        {427, {33}, true, false, true, true, false, false, false, true, 6, "C"},
        {431, {33}, true, true, true, true, true, false, false, true, 6, "CM"},
        {431, {}, true, true, true, true, true, false, false, false, 6, "CM"},
        {251, {}, true, true, true, false, false, true, false, true, 6, "ER"},
        {251, {83}, true, true, true, false, false, true, true, true, 6, "ER"},
        {251, {-450}, true, true, true, false, false, true, false, true, 6, "ER"},
        {325, {33}, true, true, true, false, true, false, false, true, 6, "C"},
        {373, {}, true, true, true, false, false, false, true, true, 6, "C"},
        {390, {33}, true, true, true, false, false, false, false, true, 2, "C"},
        {5091, {2020}, true, true, true, false, false, false, false, true, 6, "CP"},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.Nyomda);
        tvxtest::TInstallationScope n(e.Nyomda);
        TJogScope j(e.Jogok);
        const TCikkekBeallitas b = TCikkekBeallitas::Aktualis();
        EXPECT_EQ(b.UresIs, e.UresIs);
        EXPECT_EQ(b.Abc, e.Abc);
        EXPECT_EQ(b.SorrendRendezes, e.Sorrend);
        EXPECT_EQ(b.AktivCikkek, e.Aktiv);
        EXPECT_EQ(b.BelsoGombok(), e.Belso);
        EXPECT_EQ(b.EgyebModositasGomb(), e.EgyebMod);
        EXPECT_EQ(b.UtolsoBeszArSzerkesztheto, e.UtolsoBeszAr);
        EXPECT_EQ(b.BeszArLathato, e.BeszArLathato);
        EXPECT_EQ(b.KategoriaElotagHossz, e.Elotag);
        QString k;
        for (const auto& [jel, be] : {std::pair{'T', b.TervezesCsoport()}, std::pair{'C', b.CimkeCsoport()},
                                      std::pair{'M', b.MKoltseghely()}, std::pair{'E', b.ErtekTipusGomb()},
                                      std::pair{'R', b.ErtekTipusCsakOlvashato()},
                                      std::pair{'J', b.MegjegyzesFulElol()},
                                      std::pair{'P', b.CsomagAdatSzerkesztheto()}})
            if (be)
                k += QLatin1Char(jel);
        EXPECT_EQ(k, L(e.Kartya));
        EXPECT_FALSE(b.VevoiArak);
        EXPECT_TRUE(b.EgyeniMezok);
    }
}

// Family 251 without right 33: minimum and VTSZ with -444 only; the
// company list of 325 without -10 is limited by a bound value.
TEST_F(Register, RightsOfFamily251And325)
{
    for (const auto& [jogok, szerk] : {std::pair{QList<int>{}, false}, std::pair{QList<int>{-444}, true}}) {
        tvxtest::TInstallationScope n(251);
        TJogScope j(jogok);
        const TCikkekBeallitas b = TCikkekBeallitas::Aktualis();
        EXPECT_EQ(b.MinimumSzerkesztheto(), szerk);
        EXPECT_FALSE(b.MegjegyzesSzerkesztheto());
    }
    Nyomda(325);
    {
        TJogScope j({33});
        TCikkekForm* f = Kesz();
        EXPECT_TRUE(f->CikkListaSQL().contains(L("and cikk.tipus=:ceg")));
        EXPECT_TRUE(f->CikkListaSQL().contains(L("group by cikk.kod, v_fjegy_db")));
        Cikkek::CikkekForm_Felszabaditas();
    }
    TJogScope j({33, -10});
    EXPECT_FALSE(Kesz()->CikkListaSQL().contains(L("cikk.tipus")));
}

// The article type from the dictionary "cikktipus": installation 325 hides
// its master list and lets only right -10 choose it.
TEST_F(Register, ArticleTypeFromTheDictionary)
{
    Db().Exec(L("delete from tervixszotar where szuro = 'cikktipus';"
                "insert into tervixszotar (kod, szuro, nev) values (901, 'cikktipus', 'Papír'), (902, 'cikktipus', 'Festék');"
                "update cikk set tipus = 902 where kod = 1"));
    for (const auto& [nyomda, jogok, torzs, szerk] :
         {std::tuple{7, QList<int>{33}, true, true}, std::tuple{325, QList<int>{33}, false, false},
          std::tuple{325, QList<int>{33, -10}, false, true}}) {
        SCOPED_TRACE(nyomda);
        Nyomda(nyomda);
        TJogScope j(jogok);
        TCikkekForm* f = Kesz();
        auto* tipus = f->findChild<TcxDBSzotarComboBox*>(L("lcTipus"));
        ASSERT_NE(tipus, nullptr);
        EXPECT_EQ(tipus->TorzsGomb(), torzs);
        EXPECT_EQ(!tipus->ReadOnly(), szerk);
        EXPECT_EQ(tipus->TextOfKey(902), L("Festék"));
        Cikkek::CikkekForm_Felszabaditas();
    }
}

// In a roll-label installation a user without the purchase-price rights
// sees no last purchase price and no settlement price; family 1 starts with
// "Üres is" unticked and "Aktív cikkek" ticked.
TEST_F(Register, WindowFollowsTheSetUp)
{
    Db().Exec(L("delete from ktghely; insert into ktghely (kod, nev) values (5, 'Nyomda'), (6, 'Kötészet');"
                "delete from listak where mezo = 'cikk.hely';"
                "insert into listak (mezo, lista) values ('cikk.hely', E'A polc\\nB polc');"
                "update cikk set cikk_mktghely_kod = 6 where kod = 1"));
    {
        // Roll labels also choose the article's cost centre from the list.
        Nyomda(431);
        TJogScope j({});
        TCikkekForm* f = Kesz();
        f->SetUgorjACikkKodra(1);
        f->show();
        EXPECT_FALSE(f->edUbear->isVisible());
        EXPECT_FALSE(f->edElszamar->isVisible());
        EXPECT_TRUE(f->btnBelso->isVisibleTo(f));
        auto* ktg = f->findChild<TcxDBLookupComboBox*>(L("lcMKtghely"));
        EXPECT_TRUE(ktg->isVisibleTo(f));
        EXPECT_EQ(ktg->Text(), L("Kötészet"));
        f->hide();
        Cikkek::CikkekForm_Felszabaditas();
    }
    // The storage place offers the usual values of listak.
    EXPECT_EQ(Kesz()->findChild<TcxDBComboBox*>(L("edHely"))->Items(), (QStringList{L("A polc"), L("B polc")}));
    Cikkek::CikkekForm_Felszabaditas();
    Nyomda(1);
    TCikkekForm* f = Kesz();
    EXPECT_FALSE(f->cbUresIs->isChecked());
    EXPECT_TRUE(f->cbAktiv->isChecked());
    EXPECT_FALSE(f->btnBelso->isVisibleTo(f));
}

// Lot-level installations: the package-type switch follows the article's
// type, its stock and right 1847; the list button is named after the
// package unit.
TEST_F(Register, PackageControlsFollowTheArticle)
{
    Nyomda(5091);
    {
        // The package group is usable with right 2020 or 1861 only.
        TCikkekForm* f = Kesz();
        Kategoria(f, "100101");
        EXPECT_FALSE(f->grpCsomag->isEnabled());
        Cikkek::CikkekForm_Felszabaditas();
    }
    TJogScope csoport({33, 1861});
    Db().Exec(L("update cikk set cikk_csomag_tipus = 100, csomag_megnevezes = 'tekercs' where kod = 1"));
    TCikkekForm* f = Kesz();
    Kategoria(f, "100101");
    ASSERT_TRUE(f->Cikkek->Locate(L("kod"), 1));   // type 100 with 100 in stock
    EXPECT_FALSE(f->btnCsomagTipus->isEnabled());
    EXPECT_FALSE(f->miSarzs->isVisible());
    EXPECT_TRUE(f->miNemSarzs->isVisible());
    EXPECT_FALSE(f->btnKiadasStorno->isHidden());
    EXPECT_EQ(f->btnCsomagLista->text(), L("Tekercs lista"));
    EXPECT_EQ(f->findChild<TcxDBLookupComboBox*>(L("lcCsomagTipus"))->Text(), L("sarzs (alábontott)"));
    ASSERT_TRUE(f->Cikkek->Locate(L("kod"), 2));   // type 50, no stock
    EXPECT_TRUE(f->btnCsomagTipus->isEnabled());
    EXPECT_TRUE(f->miSarzs->isVisible());
    EXPECT_FALSE(f->miNemSarzs->isVisible());
    EXPECT_TRUE(f->btnKiadasStorno->isHidden());
    EXPECT_EQ(f->btnCsomagLista->text(), L("Csomag lista"));
    Cikkek::CikkekForm_Felszabaditas();
    TJogScope j({33, 1861, 1847});
    f = Kesz();
    Kategoria(f, "100101");
    ASSERT_TRUE(f->Cikkek->Locate(L("kod"), 1));
    EXPECT_TRUE(f->btnCsomagTipus->isEnabled());
}

// Lot-level stock: a save makes the article's automatic-warehouse row with
// the package name; in family 1 a lot-managed article needs its default
// warehouse, and without one neither the article nor the row is saved.
TEST_F(Register, AutomaticWarehouseRowOnSave)
{
    Nyomda(5091);
    TCikkekForm* f = Kesz();
    Kategoria(f, "100101");
    ASSERT_TRUE(f->Cikkek->Locate(L("kod"), 3));
    f->Cikkek->Edit();
    f->Cikkek->FieldByName(L("csomag_megnevezes"))->SetAsString(L("raklap"));
    {
        TDialogScript s;
        s.Expect(L("Módosítja a cikk adatait?"), L("Igen"));
        f->Cikkek->Post();
    }
    EXPECT_EQ(Db().QueryRows(L("select cikktipus, cikk, rakodasimod, csomagnev from mrcikk")),
              (QStringList{"1|3|3|raklap"}));
    Cikkek::CikkekForm_Felszabaditas();

    Nyomda(1);
    Db().Exec(L("update cikk set cikk_csomag_tipus = 100 where kod = 1"));
    f = Kesz();
    Kategoria(f, "100101");
    ASSERT_TRUE(f->Cikkek->Locate(L("kod"), 1));
    f->Cikkek->Edit();
    f->Cikkek->FieldByName(L("nev"))->SetAsString(L("Más"));
    {
        TDialogScript s;
        s.Expect(L("Módosítja a cikk adatait?"), L("Igen"));
        EXPECT_THROW(f->Cikkek->Post(), Exception);
    }
    f->Cikkek->Cancel();
    EXPECT_EQ(Db().QueryValue(L("select nev from cikk where kod = 1")), L("Ofszet 80g"));
    EXPECT_EQ(Db().QueryValue(L("select count(*) from mrcikk where cikk = 1")), L("0"));
}

// "Rákeres" asks for the number; the article search's "Választ" positions
// the register that opened it.
TEST_F(Register, JumpByNumberAndFromTheSearch)
{
    StockItemsInit::Initialization();
    TCikkekForm* f = Kesz();
    {
        TDialogScript s;
        s.ExpectForm(L("Tfrm_GetValue"), [](TForm* w) {
            auto* d = qobject_cast<Tfrm_GetValue*>(w);
            EXPECT_EQ(d->windowTitle(), L("Ugrás cikkre"));
            EXPECT_EQ(d->e_str->MaxLength(), 12);
            d->e_str->SetEditingText(L("1001010003"));
            return mrOk;
        });
        f->RakeresClick(true);
    }
    EXPECT_EQ(f->Cikkek->FieldByName(L("kod"))->AsInteger(), 3);
    CikkKer::CikkreallasProc(f, L("1001010002"));
    EXPECT_EQ(f->Cikkek->FieldByName(L("kod"))->AsInteger(), 2);
}

// Test installation 998 chooses the data kind shown; the tree then holds
// the groups of that kind only.
TEST_F(Register, DataKindComboOfTheTestInstallation)
{
    Db().Exec(L("insert into kateg (kod, nev, szint, sorszam, alcsoport, focsoport, elo, ktg_tipus) values"
                " (8, 'Késztermék', 1, 1, 1, 0, 'K01', 1)"));
    Nyomda(998);
    TCikkekForm* f = Kesz();
    EXPECT_TRUE(f->cmbAdatTipus->isVisibleTo(f));
    EXPECT_FALSE(Kategoriak(f).contains(L("K01")));
    f->cmbAdatTipus->setCurrentIndex(1);
    Q_EMIT f->cmbAdatTipus->activated(1);
    EXPECT_EQ(f->FAdatTipus, 1);
    EXPECT_EQ(Kategoriak(f), QStringList{L("K01")});
    Cikkek::CikkekForm_Felszabaditas();
    Nyomda(7);
    EXPECT_FALSE(Kesz()->cmbAdatTipus->isVisibleTo(Cikkek::CikkekForm_Peldany()));
}

// Switching back to the window: the first time after showing nothing is
// reloaded, later the list is, except while the card is being edited.
TEST_F(Register, SwitchingBackRefreshesAfterTheFirstTime)
{
    TCikkekForm* f = Kesz();
    f->show();
    ASSERT_TRUE(f->Cikkek->Locate(L("kod"), 1));
    Db().Exec(L("update cikk set nev = 'Máshol átírva' where kod = 1"));
    f->OnSwitchON(f);
    EXPECT_EQ(f->Cikkek->FieldByName(L("nev"))->AsString(), L("Ofszet 80g"));
    f->OnSwitchON(f);
    EXPECT_EQ(f->Cikkek->FieldByName(L("nev"))->AsString(), L("Máshol átírva"));
    EXPECT_EQ(f->Cikkek->FieldByName(L("kod"))->AsInteger(), 1);
    Db().Exec(L("update cikk set nev = 'Harmadik' where kod = 1"));
    f->Cikkek->Edit();
    f->OnSwitchON(f);
    EXPECT_EQ(f->Cikkek->State(), dsEdit);
    f->Cikkek->Cancel();
    EXPECT_EQ(f->Cikkek->FieldByName(L("nev"))->AsString(), L("Máshol átírva"));
    f->hide();
}

// ---------------------------------------------------------------------------- the card's tabs

// The price text of a supplier number: the price per second unit follows
// when the units differ (in any case) or the factor is not 1.
TEST(RegisterSupplierPrice, TextPerUnitAndSecondUnit)
{
    struct Eset {
        double Ar;
        const char *Dev, *Me, *Me2;
        double Valto;
        const char* Szoveg;
    } esetek[] = {
        {1234.5, "HUF", "ív", "ív", 1, "1 234,5 HUF/ív"},
        {1234.5, "HUF", "KG", "kg", 1, "1 234,5 HUF/KG"},
        {100, "HUF", "ív", "kg", 0.05, "100 HUF/ív (2 000 HUF/kg)"},
        {100, "EUR", "ív", "ív", 2, "100 EUR/ív (50 EUR/ív)"},
        {0.1234, "EUR", "ív", "kg", 0, "0,123 EUR/ív (0 EUR/kg)"},
    };
    for (const Eset& e : esetek)
        EXPECT_EQ(IdegenCikkArSzoveg(e.Ar, L(e.Dev), L(e.Me), L(e.Me2), e.Valto), L(e.Szoveg));
}

// Every visible part of the card follows the current article: files (with
// the number as sub-folder), notes, custom fields, the picture; the tab
// captions carry the counts. The supplier numbers are open only on their
// tab, with the supplier's name (or "<Törölt partner>") in name order.
TEST_F(Register, CardTabsFollowTheArticle)
{
    Db().Exec(L("insert into partner (code, company) values (10, 'Zeta Papír'), (11, 'Alfa Papír');"
                "insert into idegencikk (cikk, partner, cikkszam, egysegar, dev) values"
                " (1, 10, 'Z-1', 100, 'HUF'), (1, 11, 'A-1', 120, 'HUF'), (1, 99, 'X-1', 90, 'HUF');"
                "insert into vridegencikk (vric_cikk, vric_partner, vric_cikkszam) values (1, 11, 'V-1');"
                "insert into cikk_vonalkodok (cikvk_cikkkod, cikvk_vonalkod) values (1, '5990001'), (3, '5990003');"
                "update cikk set cik_fajldb = 3, me2 = 'kg' where kod = 1"));
    TCikkekForm* f = Kesz();
    Kategoria(f, "100101");
    ASSERT_TRUE(f->Cikkek->Locate(L("kod"), 1));
    const auto felirat = [f](QWidget* t) { return f->pcAdatlap->tabText(f->pcAdatlap->indexOf(t)); };
    EXPECT_EQ(f->CikkFajlokform->kod, 1);
    EXPECT_EQ(f->CikkFajlokform->homedir, L("1001010001"));
    EXPECT_EQ(f->CikkFeljegyzesekform->kod, 1);
    EXPECT_EQ(f->CikkFeljegyzesekform->Feljegyzesek->RecordCount(), 2);
    EXPECT_EQ(felirat(f->tsFeljegyzesek), L("Feljegyzések - 2 db"));
    EXPECT_EQ(felirat(f->tsFajlok), L("Fájlok - 3 db"));
    ASSERT_NE(f->FEgyeniMezoForm, nullptr);
    EXPECT_EQ(f->KepFrame->Adat(), 1);
    EXPECT_EQ(f->KepFrame->Tipus(), L("CIK"));
    EXPECT_FALSE(f->pcAdatlap->isTabVisible(f->pcAdatlap->indexOf(f->tsEladasiArak)));
    EXPECT_TRUE(f->qVonalkod->Active());
    EXPECT_EQ(f->qVonalkod->RecordCount(), 1);
    EXPECT_FALSE(f->qIdegen->Active()) << "closed while another tab is active";

    f->pcAdatlap->setCurrentWidget(f->tsIdegen);
    ASSERT_TRUE(f->qIdegen->Active());
    QStringList sorok;
    for (f->qIdegen->First(); !f->qIdegen->Eof(); f->qIdegen->Next())
        sorok << f->qIdegen->FieldByName(L("partnernev"))->AsString() + L("|")
                     + f->qIdegen->FieldByName(L("calc_ear"))->AsString();
    EXPECT_EQ(sorok, (QStringList{L("<Törölt partner>|90 HUF/ív (1 800 HUF/kg)"), L("Alfa Papír|120 HUF/ív (2 400 HUF/kg)"),
                                  L("Zeta Papír|100 HUF/ív (2 000 HUF/kg)")}));
    ASSERT_TRUE(f->Cikkek->Locate(L("kod"), 3));
    EXPECT_EQ(f->qIdegen->RecordCount(), 0) << "the open list follows the article";
    EXPECT_EQ(f->CikkFajlokform->kod, 3);
    EXPECT_EQ(f->CikkFeljegyzesekform->kod, 3);
    EXPECT_EQ(f->KepFrame->Adat(), 3);
    EXPECT_EQ(felirat(f->tsFeljegyzesek), L("Feljegyzések"));
    EXPECT_EQ(felirat(f->tsFajlok), L("Fájlok"));
    EXPECT_EQ(f->qVonalkod->FieldByName(L("cikvk_vonalkod"))->AsString(), L("5990003"));
    f->pcAdatlap->setCurrentWidget(f->tsAlapadatok);
    EXPECT_FALSE(f->qIdegen->Active());
    Cikkek::CikkekForm_Felszabaditas();

    // Without right 33 the files and notes are read-only; the customer
    // prices are shown where the installation's setting switches them on.
    TervixQuery::ExecSQLParams(L("insert into tervixparams (opcionev, ertek) values (:k, '1')"), {L("k")},
                               {TCikkekBeallitas::VevoiArakOpcio});
    FreeGlobalOpcioTabla();
    TJogScope j({});
    f = Kesz();
    Kategoria(f, "100101");
    ASSERT_TRUE(f->Cikkek->Locate(L("kod"), 1));
    EXPECT_TRUE(f->CikkFajlokform->CsakLista);
    EXPECT_TRUE(f->CikkFeljegyzesekform->CsakOlvas);
    EXPECT_TRUE(f->pcAdatlap->isTabVisible(f->pcAdatlap->indexOf(f->tsEladasiArak)));
    EXPECT_EQ(f->qVevoi->FieldByName(L("partnernev"))->AsString() + L("|")
                  + f->qVevoi->FieldByName(L("vric_cikkszam"))->AsString(),
              L("Alfa Papír|V-1"));
    EXPECT_TRUE(f->grpVevoiAdat->isEnabled());
    ASSERT_TRUE(f->Cikkek->Locate(L("kod"), 3));
    EXPECT_FALSE(f->grpVevoiAdat->isEnabled()) << "no customer row to edit";
    Cikkek::CikkekForm_Felszabaditas();
    TervixQuery::ExecSQLText(L("delete from tervixparams where opcionev = 'cikk.vevoi_arak'"));
    FreeGlobalOpcioTabla();
}

// Changing the card's tab writes every step of the refresh into the log.
TEST_F(Register, TabChangeLogsItsSteps)
{
    TCikkekForm* f = Kesz();
    Kategoria(f, "100101");
    TervixNaplo::NaploPufferbeIs(true, true);
    f->pcAdatlap->setCurrentWidget(f->tsIdegen);
    const QStringList sorok = TervixNaplo::NaploMemoriaLista();
    TervixNaplo::NaploPufferbeIs(false, true);
    QStringList lepesek;
    for (const char* t : {"Adatlap fülek frissítése.", "Aktív fül: 2", "Frissíthető: True", "Idegen cikk nyitva: True",
                          "Egyéb fülek frissítése.", "Adatlap fülek frissítésének vége."})
        for (const QString& s : sorok)
            if (s.endsWith(L(t))) {
                lepesek << L(t);
                break;
            }
    EXPECT_EQ(lepesek.size(), 6) << lepesek.join(L(" / ")).toStdString() << "\n"
                                 << sorok.join(L("\n")).toStdString();
}

// A file dropped on the card goes to the current article's attachments;
// the drop target is registered when the window is shown, and again on the
// first switch back; without right 33 there is none. The change refreshes
// the row and the tab's count.
TEST_F(Register, DroppedFilesGoToTheCurrentArticle)
{
    QTemporaryDir d;
    TervixQuery::ExecSQLParams(L("insert into tervixparams (opcionev, ertek) values ('ROOTDIRCIK', :v)"), {L("v")},
                               {d.path()});
    FreeGlobalOpcioTabla();
    fajl_csatolas_funkciok::CsatolasBeallitasokFelszabaditasa();
    tvxtest::TKonstansScope konstansok;
    const QString rajz = d.filePath(L("adatlap.pdf"));
    {
        QFile fa(rajz);
        ASSERT_TRUE(fa.open(QIODevice::WriteOnly));
        fa.write("%PDF-1.4");
    }
    const auto ejtes = [&](TCikkekForm* f) {
        QMimeData m;
        m.setUrls({QUrl::fromLocalFile(rajz)});
        return f->CikkFajlokform->FDNDHolder && f->CikkFajlokform->FDNDHolder->Handler()->Drop(&m, 0, QPoint());
    };
    {
        TJogScope j({});
        TCikkekForm* f = Kesz();
        f->show();
        EXPECT_FALSE(ejtes(f)) << "no drop target without right 33";
        f->hide();
        Cikkek::CikkekForm_Felszabaditas();
    }
    TCikkekForm* f = Kesz();
    EXPECT_EQ(f->CikkFajlokform->FDNDHolder, nullptr) << "registered only when shown";
    f->SetUgorjACikkKodra(3);
    f->show();
    ASSERT_EQ(f->Cikkek->FieldByName(L("kod"))->AsInteger(), 3);
    TDialogScript s;
    s.ExpectForm(L("TFajlKonyvtarForm"), [](TForm* k) {
        static_cast<TFajlKonyvtarForm*>(k)->rgMuvelet->SetItemIndex(0);
        return mrOk;
    });
    EXPECT_TRUE(ejtes(f));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(Db().QueryRows(L("select tipus, kod, file from fajlok")), (QStringList{L("CIK|3|") + rajz}));
    EXPECT_EQ(f->Cikkek->FieldByName(L("cik_fajldb"))->AsInteger(), 1);
    EXPECT_EQ(f->pcAdatlap->tabText(f->pcAdatlap->indexOf(f->tsFajlok)), L("Fájlok - 1 db"));
    f->OnSwitchON(f);
    EXPECT_NE(f->CikkFajlokform->FDNDHolder, nullptr) << "registered again on the first switch back";
    f->hide();
}

// Family 251: the usability label's menu offers the opposite of the
// article's state and, on Yes, leaves the row in edit with the new flag; with
// right -425 it is not offered.
TEST_F(Register, UsabilityLabelMenuBlocksAndReleases)
{
    StockItemsInit::Initialization();
    Nyomda(251);
    {
        TJogScope j({33, -425});
        EXPECT_FALSE(Kesz()->HasznalhatosagMenuElokeszites());
        Cikkek::CikkekForm_Felszabaditas();
    }
    TCikkekForm* f = Kesz();
    Kategoria(f, "100101");
    ASSERT_TRUE(f->Cikkek->Locate(L("kod"), 1));
    EXPECT_EQ(f->lblHasznalhato->text(), L("HASZNÁLHATÓ"));
    ASSERT_TRUE(f->HasznalhatosagMenuElokeszites());
    EXPECT_FALSE(f->miEngedelyezes->isEnabled());
    EXPECT_TRUE(f->miLetiltas->isEnabled());
    {
        TDialogScript s;
        s.Expect(L("Az adott funkcióval letiltja az adott cikk bizonylatolását. Valóban ezt akarja?"), L("Igen"));
        f->miLetiltas->trigger();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(f->Cikkek->State(), dsEdit);
    EXPECT_TRUE(f->Cikkek->FieldByName(L("tiltott"))->AsBoolean());
    EXPECT_EQ(f->lblHasznalhato->text(), L("LETILTOTT"));
    ASSERT_TRUE(f->HasznalhatosagMenuElokeszites());
    EXPECT_TRUE(f->miEngedelyezes->isEnabled());
    EXPECT_FALSE(f->miLetiltas->isEnabled());
    f->Cikkek->Cancel();
}

// Family 251: the quantity groups are closed until the unit correction
// opens them for an article on no voucher; another row closes them again.
TEST_F(Register, QuantityGroupsOpenByTheUnitCorrection)
{
    Nyomda(251);
    TCikkekForm* f = Kesz();
    Kategoria(f, "100101");
    ASSERT_TRUE(f->Cikkek->Locate(L("kod"), 1));
    EXPECT_TRUE(f->btnMennyisegiEgysegek->isVisibleTo(f));
    EXPECT_FALSE(f->grpMennyiseg1->isEnabled());
    EXPECT_FALSE(f->grpMennyiseg2->isEnabled());
    f->btnMennyisegiEgysegek->click();
    EXPECT_TRUE(f->grpMennyiseg1->isEnabled());
    EXPECT_TRUE(f->grpMennyiseg2->isEnabled());
    ASSERT_TRUE(f->Cikkek->Locate(L("kod"), 3));
    EXPECT_FALSE(f->grpMennyiseg1->isEnabled());
    EXPECT_FALSE(f->grpMennyiseg2->isEnabled());
    // Leaving the factor at 0 asks first (the pack count 0 passes).
    auto* valto = f->findChild<TcxDBCurrencyEdit*>(L("edValto"));
    auto* csomag = f->findChild<TcxDBCurrencyEdit*>(L("edCsomagolas"));
    ASSERT_TRUE(valto->OnExit && csomag->OnExit);
    {
        TDialogScript s;
        s.Expect(L("Túl kicsi váltó! Biztos ezt használja?"), L("Nem"));
        valto->SetEditingText(L("0"));
        valto->OnExit(valto);
        csomag->SetEditingText(L("0"));
        csomag->OnExit(csomag);
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    Cikkek::CikkekForm_Felszabaditas();
    Nyomda(7);
    f = Kesz();
    EXPECT_FALSE(f->btnMennyisegiEgysegek->isVisibleTo(f));
    EXPECT_TRUE(f->grpMennyiseg1->isEnabled());
    EXPECT_FALSE(f->findChild<TcxDBCurrencyEdit*>(L("edValto"))->OnExit) << "no question outside family 251";
}

// The tree's menu collapses and expands every branch; the accounting
// method of a main group goes to its hook with the value type, enabled with
// right -450 once the window is shown.
TEST_F(Register, CategoryTreeMenu)
{
    int tipus = 0;
    CikkekAkciok::FocsoportElszamolasiMod = [&](const CikkekAkciok::TCikkekAkcio& a) { tipus = a.Tag; };
    TCikkekForm* f = Kesz();
    const QList<QAction*> m = f->pmKateg->actions();
    ASSERT_EQ(m.size(), 3);
    EXPECT_EQ(m[2]->text(), L("Főcsoport elszámolási mód"));
    m[1]->trigger();
    EXPECT_TRUE(f->tlKateg->Root(0)->Expanded());
    m[0]->trigger();
    EXPECT_FALSE(f->tlKateg->Root(0)->Expanded());
    f->show();
    EXPECT_FALSE(f->miFocsoportElszamolasiMod->isEnabled());
    f->hide();
    Cikkek::CikkekForm_Felszabaditas();
    TJogScope j({33, -450});
    f = Kesz();
    f->show();
    EXPECT_TRUE(f->miFocsoportElszamolasiMod->isEnabled());
    f->miFocsoportElszamolasiMod->menu()->actions().at(1)->trigger();   // "Átlagár"
    EXPECT_EQ(tipus, 30);
    f->hide();
    CikkekAkciok::FocsoportElszamolasiMod = nullptr;
}

// Multi-company stock: "Cég:" shows the article's company, and a choice
// writes its index into cegkod and saves; the list names the company.
TEST_F(Register, CompanyComboWritesTheIndexAndSaves)
{
    Nyomda(431);
    TervixCommonTools::Nyomda.TobbCeg = true;
    TervixCommonTools::Nyomda.CegNevekLista = QStringList{L("Első Kft."), L("Második Kft.")};
    Db().Exec(L("update cikk set cegkod = 1 where kod = 1"));
    TCikkekForm* f = Kesz();
    Kategoria(f, "100101");
    ASSERT_TRUE(f->Cikkek->Locate(L("kod"), 1));
    EXPECT_TRUE(f->grpCeg->isVisibleTo(f));
    EXPECT_EQ(f->cmbCeg->count(), 2);
    EXPECT_EQ(f->cmbCeg->currentIndex(), 1);
    EXPECT_EQ(f->Cikkek->FieldByName(L("cegnev"))->AsString(), L("Második Kft."));
    {
        TDialogScript s;
        s.Expect(L("Módosítja a cikk adatait?"), L("Igen"));
        f->cmbCeg->setCurrentIndex(0);
        Q_EMIT f->cmbCeg->activated(0);
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(Db().QueryValue(L("select cegkod from cikk where kod = 1")), L("0"));
    EXPECT_EQ(f->Cikkek->State(), dsBrowse);
    {
        // No to the save question leaves the article and puts the combo back.
        TDialogScript s;
        s.Expect(L("Módosítja a cikk adatait?"), L("Nem"));
        f->cmbCeg->setCurrentIndex(1);
        Q_EMIT f->cmbCeg->activated(1);
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(Db().QueryValue(L("select cegkod from cikk where kod = 1")), L("0"));
    EXPECT_EQ(f->cmbCeg->currentIndex(), 0);
    TervixCommonTools::Nyomda.TobbCeg = false;
    TervixCommonTools::Nyomda.CegNevekLista.clear();
}

// The barcode and customer-number buttons add and remove rows of the
// current article and reopen their lists.
TEST_F(Register, BarcodesOfTheCard)
{
    TCikkekForm* f = Kesz();
    Kategoria(f, "100101");
    ASSERT_TRUE(f->Cikkek->Locate(L("kod"), 3));
    {
        TDialogScript s;
        s.ExpectForm(L("Tfrm_GetValue"), [](TForm* w) {
            qobject_cast<Tfrm_GetValue*>(w)->e_str->SetEditingText(L("5990042"));
            return mrOk;
        });
        f->btnUjVonalkod->click();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(f->qVonalkod->FieldByName(L("cikvk_vonalkod"))->AsString(), L("5990042"));
    {
        TDialogScript s;
        s.Expect(L("Valóban törli a kijelölt sort?"), L("Igen"));
        f->btnVonalkodTorles->click();
    }
    EXPECT_TRUE(f->qVonalkod->IsEmpty());
    EXPECT_EQ(Db().QueryValue(L("select count(*) from cikk_vonalkodok")), L("0"));
}

// A picture of the register for a person to look at (under Xvfb: screenshots/).
TEST_F(Register, WindowPicture)
{
    Db().Exec(L("insert into partner (code, company) values (10, 'Papír Nagyker Kft.'), (11, 'Karton Zrt.');"
                "update cikk set me2 = 'kg' where kod = 1;"
                "insert into idegencikk (cikk, partner, cikkszam, megnevezes, egysegar, dev) values"
                " (1, 10, 'PN-80', 'Offset 80 g/m2 70x100', 21.5, 'HUF'), (1, 11, 'KZ-1', 'Ofszet 80', 0.06, 'EUR')"));
    TCikkekForm* f = Kesz();
    Kategoria(f, "100101");
    f->resize(1200, 700);
    f->show();
    QCoreApplication::processEvents();
    const QString dir = QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots");
    QDir().mkpath(dir);
    EXPECT_TRUE(f->grab().save(dir + QStringLiteral("/cikkek.png")));
    // And with a card tab: the supplier numbers.
    f->pcAdatlap->setCurrentWidget(f->tsIdegen);
    QCoreApplication::processEvents();
    EXPECT_TRUE(f->grab().save(dir + QStringLiteral("/cikkek_idegen.png")));
    f->hide();
}

}  // namespace

}  // namespace test_cikkek
