// The board material picker and master on the test server, on a real part
// row: what a move of the list takes over in each mode, "Választ", the
// cutting buttons and a board that cannot be cut, the required material
// type of installation 325, and the master's new row and copy.
#include "costing/parts/settpap.h"
#include "costing/parts/tabpapir.h"

#include "costing/editor/setpapir.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/core/codepage.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "platform/gui/dialogs.h"
#include "tests/support/businesssuite.h"
#include "tests/support/globalscopes.h"
#include "ui/mtetel.h"

#include <QCheckBox>
#include <QFile>
#include <QRadioButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include "hooks/interfaceshooks.h"
#include "hooks/stockitemshooks.h"

namespace test_tablavalaszto {

namespace {

class TablaValaszto : public tvxtest::BusinessSuite {
protected:
    tvxtest::TInstallationScope FNyomda{7};
    tvxtest::TUserScope FUser{950, QStringLiteral("Teszt Elek")};
    tvxtest::TTruncateEachTest FUres{Db(), {"tablapapir", "pcsoport", "munka", "meret"}};

    void SetUp() override
    {
        Db().Exec("insert into gep (kod, nev, techkod, aktiv) values (2301, 'Tábla A', 23, true), (2302, 'Tábla B', 23, true)"
                  " on conflict (kod) do nothing;"
                  "insert into pcsoport (kod, nev) values (1, 'Karton');"
                  "insert into munka (kod) values (1);"
                  "insert into tag (kod, munka, techkod, gep, papirnev, papirx, papiry, vagottx, vagotty, vagas)"
                  " values (10, 1, 23, 2301, 'Régi', 500, 600, 250, 600, 2);"
                  "insert into tablapapir (nev, pcsoport, suly, x, y, kgar, vaghato, festekmod, selejt, papirlevelen, gep) values"
                  " ('A vágható', 1, 450, 700, 1000, 3.5, true, 1.2, 5, 'Karton A', 2301),"
                  " ('B egész', 1, 300, 800, 1200, 2.5, false, 1.1, 3, 'Karton B', 2302)");
        FTag.reset(CreateTervixQuery(nullptr, QStringLiteral("select * from tag where kod = 10"), true, QStringLiteral("kod")));
        FTag->Open();
        FTag->Edit();
        FGep.reset(CreateTervixQuery(nullptr, QStringLiteral("select * from gep where techkod=23 order by kod")));
        FGep->Open();
    }
    void TearDown() override { Db().Exec("delete from gep where kod in (2301, 2302)"); }

    QString S(const char* Mezo) const { return FTag->FieldByName(QString::fromLatin1(Mezo))->AsString(); }
    double F(const char* Mezo) const { return FTag->FieldByName(QString::fromLatin1(Mezo))->AsFloat(); }
    static void Ablak(TDialogScript& s, std::function<void(TSetTPapForm*)> Teendo, TModalResult Vege = mrOk)
    {
        s.ExpectForm(QStringLiteral("TSetTPapForm"), [Teendo, Vege](TForm* f) {
            Teendo(qobject_cast<TSetTPapForm*>(f));
            return Vege;
        });
    }
    static void Sulyszures(TSetTPapForm* w, bool Be)
    {
        w->chkSuly->setChecked(Be);
        w->SzuresClick();
    }
    std::unique_ptr<TTervixQuery> FTag, FGep;
};

// Mode 1 ("Név:"): moving through the list changes nothing on the part
// until "Választ"; from then on every move takes the row over, and a board
// that cannot be cut forces the raw sheet with Vagas 1 over a chosen cut.
TEST_F(TablaValaszto, ModeOneTakesOverFromValasztAndABoardThatCannotBeCutForcesOneToOne)
{
    std::unique_ptr<TSetTPapForm, TFormDeleter> f(CreateForm<TSetTPapForm>(nullptr));
    TDialogScript s;
    Ablak(s, [&](TSetTPapForm* w) {
        EXPECT_TRUE(w->btnValaszt->isVisibleTo(w));
        Sulyszures(w, false);
        TAnyagValaszto* v = w->Valaszto();
        ASSERT_EQ(v->Lista()->RecordCount(), 2);
        v->Lista()->Last();
        v->Lista()->First();
        EXPECT_EQ(S("papirnev"), QStringLiteral("Régi")) << "protected until Választ";
        EXPECT_EQ(F("vagas"), 2);
        w->btnValaszt->click();
        EXPECT_FALSE(w->btnValaszt->isVisibleTo(w));
        EXPECT_EQ(S("papirnev"), QStringLiteral("A vágható"));
        EXPECT_EQ(S("papirlevelen"), QStringLiteral("Karton A"));
        EXPECT_EQ(F("papirx"), 700);
        EXPECT_EQ(F("papirar"), 3.5);
        EXPECT_EQ(F("selejt"), 5);
        EXPECT_EQ(F("vagottx"), 250) << "a cuttable board keeps the chosen cut";
        EXPECT_EQ(F("vagas"), 2);
        EXPECT_TRUE(w->btnHarmad->isEnabled());
        w->btnHarmad->click();
        EXPECT_EQ(F("vagottx"), 700);
        EXPECT_EQ(F("vagotty"), 333);
        EXPECT_EQ(F("vagas"), 1);
        EXPECT_TRUE(FTag->FieldByName(QStringLiteral("szipara"))->AsBoolean());
        w->btnFeleKeresztben->click();
        EXPECT_EQ(F("vagottx"), 350);
        EXPECT_EQ(F("vagas"), 2);
        v->Lista()->Next();
        EXPECT_EQ(S("papirnev"), QStringLiteral("B egész")) << "after Választ every move takes over";
        EXPECT_EQ(F("vagottx"), 800);
        EXPECT_EQ(F("vagotty"), 1200);
        EXPECT_EQ(F("vagas"), 1);
        for (TButton* b : {w->btnFeleKeresztben, w->btnFeleHosszaban, w->btnHarmad, w->btnKetHarmad})
            EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
        EXPECT_TRUE(w->btn11->isEnabled());
    });
    EXPECT_TRUE(f->SetTablaPapir(FTag.get(), FGep.get(), 1));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

// Mode 0 (a new part): the first row is taken over as the picker opens and
// every move takes over; the weight filter is bound; Mégsem says false.
TEST_F(TablaValaszto, ModeZeroTakesOverEveryRowAndTheWeightFilters)
{
    std::unique_ptr<TSetTPapForm, TFormDeleter> f(CreateForm<TSetTPapForm>(nullptr));
    f->chkSuly->setChecked(true);
    f->SulyElovalasztas(300);
    TDialogScript s;
    Ablak(s, [&](TSetTPapForm* w) {
        EXPECT_FALSE(w->btnValaszt->isVisibleTo(w));
        EXPECT_EQ(w->Valaszto()->Lista()->RecordCount(), 1) << "weight 300";
        EXPECT_EQ(S("papirnev"), QStringLiteral("B egész"));
        Sulyszures(w, false);
        EXPECT_EQ(S("papirnev"), QStringLiteral("A vágható")) << "the reopened list's first row";
        w->chkHullam->setChecked(true);
        w->cbHullam->SetEditValue(QStringLiteral("E"));
        EXPECT_EQ(w->Valaszto()->Lista()->RecordCount(), 0) << "no board of flute E";
    }, mrCancel);
    EXPECT_FALSE(f->SetTablaPapir(FTag.get(), FGep.get(), 0));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

// Installation 325: OK (not Mégsem) without a material type refuses with its text and
// stays open; the machine filter is on and the type is taken over.
TEST_F(TablaValaszto, Installation325RequiresTheMaterialTypeOnOkOnly)
{
    TervixCommonTools::Nyomda.kod = 325;
    Db().Exec("update tablapapir set anyagtipus='Vinyl' where nev='A vágható'");
    std::unique_ptr<TSetTPapForm, TFormDeleter> f(CreateForm<TSetTPapForm>(nullptr));
    TDialogScript s;
    Ablak(s, [&](TSetTPapForm* w) {
        EXPECT_TRUE(w->chkGep->isChecked());
        Sulyszures(w, false);
        EXPECT_EQ(w->Valaszto()->Lista()->RecordCount(), 1) << "the part's machine only";
        FTag->FieldByName(QStringLiteral("anyagtipus"))->Clear();
        w->SetModalResult(mrNone);
        {
            TDialogScript uzenet;
            uzenet.Expect(QStringLiteral("Az anyagtípus kitöltése kötelező!"), QStringLiteral("OK"), TDialogScript::Exact);
            w->OKClick();
            EXPECT_TRUE(uzenet.Ok()) << uzenet.Report().toStdString();
        }
        EXPECT_EQ(w->ModalResult(), mrNone);
        w->Valaszto()->Masolas();
        EXPECT_EQ(S("anyagtipus"), QStringLiteral("Vinyl"));
        w->OKClick();
        EXPECT_EQ(w->ModalResult(), mrOk);
    });
    EXPECT_TRUE(f->SetTablaPapir(FTag.get(), FGep.get(), 0));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    // Mégsem closes without the check (a new part is then discarded)
    Db().Exec("update tablapapir set anyagtipus=null");
    TDialogScript m;
    m.ExpectForm(QStringLiteral("TSetTPapForm"), QStringLiteral("btnMegsem"));
    EXPECT_FALSE(f->SetTablaPapir(FTag.get(), FGep.get(), 0));
    EXPECT_TRUE(m.Ok()) << m.Report().toStdString();
    EXPECT_EQ(S("anyagtipus"), QString());
}

// The master: a new row takes the filter group, ivesar false and the first
// board machine, its name asked first; "Másolás" duplicates the row.
TEST_F(TablaValaszto, TheMasterNewRowAndCopy)
{
    std::unique_ptr<TTabPapirForm, TFormDeleter> f(CreateForm<TTabPapirForm>(nullptr));
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Táblás anyagok"));
    f->Megnyitas();
    f->qCsoportok->Open();
    f->cbSzuroCsoport->SetEditValue(1);
    {
        TDialogScript s;
        s.ExpectForm(QStringLiteral("TMTetelForm"), [](TForm* m) {
            qobject_cast<TMTetelForm*>(m)->DBEdit1->SetEditingText(QStringLiteral("C új"));
            return TModalResult(mrOk);
        });
        EXPECT_TRUE(f->UjSor());
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    f->qTorzs->Post();
    const QString gep = Db().QueryValue(QStringLiteral("select min(kod)::text from gep where techkod=23"));
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select concat_ws('|', pcsoport, ivesar, gep) from tablapapir where nev='C új'")),
              QStringLiteral("1|f|") + gep);
    ASSERT_TRUE(f->qTorzs->Locate(QStringLiteral("nev"), QStringLiteral("B egész")));
    EXPECT_TRUE(f->Masolas());
    if (f->qTorzs->State() != dsBrowse)
        f->qTorzs->Post();
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select count(*)::text from tablapapir where nev='B egész' and x=800 and vaghato=false")),
              QStringLiteral("2"));
}

// "Készlet" opens the stock register as an article picker with nothing
// chosen beforehand and copies nothing; where the outside item list is
// offered, a yes opens that list instead and a no the stock register.
TEST_F(TablaValaszto, KeszletOpensTheStockRegisterAndCopiesNothing)
{
    int keszlet = 0, nav = 0;
    StockItemsHooks.KeszletCikkValasztasProc = [&](const SetPapir::TKeszletKereses& k,
                                             const std::function<void(const TDataSet&)>& Valasztott) {
        ++keszlet;
        EXPECT_EQ(k.Cikkkod, -1);
        EXPECT_EQ(k.Nev, QString());
        TClientDataSet cikk;
        cikk.FieldDefs().Add(QStringLiteral("nev"), ftString, 40);
        cikk.CreateDataSet();
        cikk.Append();
        cikk.FieldByName(QStringLiteral("nev"))->SetAsString(QStringLiteral("Raktári"));
        cikk.Post();
        Valasztott(cikk);
        return true;
    };
    InterfacesHooks.NAVCikktorzsProc = [&] { ++nav; };
    struct Case {
        int Kod;
        const char* Valasz;
        int Keszlet, Nav;
    };
    for (const Case& c : {Case{7, nullptr, 1, 0}, Case{369, "Igen", 0, 1}, Case{5055, "Nem", 1, 0}}) {
        SCOPED_TRACE(c.Kod);
        tvxtest::TInstallationScope nyomda{c.Kod};
        keszlet = nav = 0;
        std::unique_ptr<TSetTPapForm, TFormDeleter> f(CreateForm<TSetTPapForm>(nullptr));
        TDialogScript s;
        Ablak(s, [&](TSetTPapForm* w) {
            const QString nev = S("papirnev");
            w->btnKeszlet->click();
            EXPECT_EQ(S("papirnev"), nev) << "nothing is copied";
        }, mrCancel);
        if (c.Valasz)
            s.Expect(QStringLiteral("NAV cikktörzs nyíljon meg?"), QString::fromUtf8(c.Valasz), TDialogScript::Exact);
        f->SetTablaPapir(FTag.get(), FGep.get(), 1);
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        EXPECT_EQ(keszlet, c.Keszlet);
        EXPECT_EQ(nav, c.Nav);
    }
    StockItemsHooks.KeszletCikkValasztasProc = nullptr;
    InterfacesHooks.NAVCikktorzsProc = nullptr;
}

// The EUR/Ft item of the picker (the part's tag_anyageur) and of the
// master (tab_anyageur) only in packaging installations; a board taken
// over brings its currency into the part.
TEST_F(TablaValaszto, TheEuroItemOfThePickerAndTheMasterInPackagingInstallations)
{
    {
        std::unique_ptr<TSetTPapForm, TFormDeleter> f(CreateForm<TSetTPapForm>(nullptr));
        EXPECT_FALSE(f->rgAnyageur->isVisibleTo(f.get()));
        std::unique_ptr<TTabPapirForm, TFormDeleter> t(CreateForm<TTabPapirForm>(nullptr));
        EXPECT_FALSE(t->rgAnyageur->isVisibleTo(t.get()));
    }
    tvxtest::TInstallationScope nyomda{5099};
    Db().Exec("update tablapapir set tab_anyageur = true where nev = 'A vágható'");
    std::unique_ptr<TSetTPapForm, TFormDeleter> f(CreateForm<TSetTPapForm>(nullptr));
    TDialogScript s;
    Ablak(s, [&](TSetTPapForm* w) {
        EXPECT_TRUE(w->rgAnyageur->isVisibleTo(w));
        Sulyszures(w, false);
        ASSERT_TRUE(w->Valaszto()->Lista()->Locate(QStringLiteral("nev"), QStringLiteral("A vágható")));
        EXPECT_EQ(F("tag_anyageur"), 1);
        EXPECT_EQ(w->rgAnyageur->ItemIndex(), 0);
        w->rgAnyageur->RadioButton(1)->click();
        EXPECT_EQ(F("tag_anyageur"), 0);
    });
    EXPECT_TRUE(f->SetTablaPapir(FTag.get(), FGep.get(), 0));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();

    std::unique_ptr<TTabPapirForm, TFormDeleter> t(CreateForm<TTabPapirForm>(nullptr));
    t->Megnyitas();
    EXPECT_TRUE(t->rgAnyageur->isVisibleTo(t.get()));
    ASSERT_TRUE(t->qTorzs->Locate(QStringLiteral("nev"), QStringLiteral("B egész")));
    t->rgAnyageur->RadioButton(0)->click();
    t->qTorzs->Post();
    EXPECT_EQ(Db().QueryValue("select string_agg(nev, ',' order by nev) from tablapapir where tab_anyageur"),
              QStringLiteral("A vágható,B egész"));
}

// "Szabványos méretek" writes the chosen size into the board's x and y;
// "Exportálás" writes the list as an HTML table into the file named.
TEST_F(TablaValaszto, TheMasterTakesAStandardSizeAndExportsItsList)
{
    Db().Exec("insert into meret (meret, x, y) values ('B1', 707, 1000)");
    std::unique_ptr<TTabPapirForm, TFormDeleter> f(CreateForm<TTabPapirForm>(nullptr));
    f->Megnyitas();
    ASSERT_TRUE(f->qTorzs->Locate(QStringLiteral("nev"), QStringLiteral("B egész")));
    QTemporaryDir dir;
    const QString fajl = dir.filePath(QStringLiteral("tablak.html"));
    TDialogScript s;
    s.ExpectForm(QStringLiteral("TMeretForm"), QStringLiteral("OK"));
    s.ExpectFile(TDialogKind::SaveFile, QStringLiteral("Exportálás"), fajl);
    f->btnSzabvany->click();
    f->btnExport->click();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(Db().QueryValue("select x || 'x' || y from tablapapir where nev = 'B egész'"), QStringLiteral("707x1000"));
    QFile in(fajl);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    const QByteArray html = in.readAll();
    for (const char* nev : {"A vágható", "B egész", "707"})
        EXPECT_TRUE(html.contains(codepage::EncodeAnsi(QString::fromUtf8(nev)))) << nev;
}

}  // namespace

}  // namespace test_tablavalaszto
