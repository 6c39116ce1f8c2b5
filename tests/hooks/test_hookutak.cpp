// The hooks a lower subsystem calls, reached after the program's start-up
// through the windows that call them: the paper pickers' stock buttons, the
// letter's size name and the sheet-fed editor's template check.
#include "app/init/alrendszerinit.h"
#include "hooks/invoiceoutputhooks.h"

#include "communication/letters/vissza.h"
#include "costing/editor/meret.h"
#include "costing/engine/gyekdatamodule.h"
#include "costing/editor/munka.h"
#include "costing/editor/munkakit.h"
#include "costing/editor/partszin.h"
#include "costing/parts/framektglistak.h"
#include "costing/parts/ktglistaadatok.h"
#include "costing/editor/setpapir.h"
#include "framework/tervixquery.h"
#include "invoicing/ujszamla.h"
#include "platform/db/fields.h"
#include "platform/gui/dialogs.h"
#include "hooks/kalkszerkesztohooks.h"
#include "hooks/tagszerkesztohooks.h"
#include "jobbag/frmsablonmod.h"
#include "jobbag/ujinzert.h"
#include "stock/items/charges/cikkker.h"
#include "stock/items/register/cikkek.h"
#include "tests/stock/items/cikkfixture.h"
#include "tests/support/businesssuite.h"
#include "tests/support/globalscopes.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include <memory>
#include "platform/core/utf8.h"

namespace test_hookutak {

namespace {

// One part of the old paper and two articles of the register's paper group.
class HookUtak : public tvxtest::BusinessSuite {
public:
    static void SetUpTestSuite()
    {
        tvxtest::BusinessSuite::SetUpTestSuite();
        AlrendszerInit::Initialization();
        Db().Exec(L("insert into kateg (kod, nev, szint, sorszam, alcsoport, focsoport, elo) values"
                    " (1, 'Papír', 1, 10, 1, 0, '10'), (2, 'Ofszet', 2, 1, 1, 1, '1001'),"
                    " (3, 'Famentes', 3, 1, 1, 2, '100101');"
                    "insert into cikk (kod, cikkszam, nev, me, raktar, aktiv, fsc, x, y, suly, elszamar, ubear) values"
                    " (1, '1001010001', 'Ofszet 80g', 'ív', 100, true, false, 450, 320, 80, 0, 3.5),"
                    " (2, '1001010002', 'Ofszet 90g', 'ív', 20, true, false, 640, 900, 90, 0, 4);"
                    "insert into munka (kod) values (1); select setval('munka_kod_seq', 10000);"
                    "insert into tag (kod, munka, techkod, papirnev, papirx, papiry, papirsuly, vagas, vagottx, volumen)"
                    " values (10, 1, 1, 'Régi', 500, 700, 80, 4, 0, 0)"));
    }
    static void TearDownTestSuite()
    {
        SetPapir::SetPapirFormFelszabaditas();
        Cikkek::CikkekForm_Felszabaditas();
        tvxtest::BusinessSuite::TearDownTestSuite();
    }

protected:
    tvxtest::TInstallationScope FNyomda{0};
    tvxtest::TUserScope FUser{950, L("Teszt Elek")};
    cikktest::TJogScope FJogok{{7, 33}};

    static std::unique_ptr<TTervixQuery> Tag()
    {
        std::unique_ptr<TTervixQuery> q(
            CreateTervixQuery(nullptr, L("select * from tag where kod = 10"), true, L("kod")));
        q->Open();
        q->Edit();
        return q;
    }
    static QString S(TDataSet* d, const char* n) { return d->FieldByName(QString::fromLatin1(n))->AsString(); }
    static double F(TDataSet* d, const char* n) { return d->FieldByName(QString::fromLatin1(n))->AsFloat(); }
};

// "Készlet" opens the register on the part's paper; the article chosen there
// lands in the part.
TEST_F(HookUtak, TheStockButtonPicksTheArticleInTheRegister)
{
    auto tag = Tag();
    TDialogScript script;
    script.ExpectForm(L("TSetPapirForm"), [&](TForm* w) {
        auto* p = qobject_cast<TSetPapirForm*>(w);
        p->btnKeszlet->click();
        EXPECT_EQ(S(tag.get(), "papirnev"), L("Ofszet 80g"));
        EXPECT_EQ(F(tag.get(), "papirx"), 450);
        EXPECT_EQ(F(tag.get(), "papiry"), 320);
        EXPECT_EQ(S(tag.get(), "papirkod"), L("1"));
        return TModalResult(mrCancel);
    });
    script.ExpectForm(L("TCikkekForm"), [&](TForm* w) {
        auto* f = static_cast<TCikkekForm*>(w);
        EXPECT_TRUE(f->Cikkinfo->text().startsWith(L("Keresett anyag: Régi 80"))) << f->Cikkinfo->text().toStdString();
        EXPECT_TRUE(f->Cikkek->Locate(L("kod"), 1));
        f->btnOK->click();
        return f->ModalResult();
    });
    SetPapir::SetPapirValasztasEredmeny(tag.get(), nullptr, pmSemmi);
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
}

// "Maradék" opens the register with its search prepared for remnants of the
// part's grammage; the remnant chosen lands in the part.
TEST_F(HookUtak, TheRemnantButtonSearchesRemnantsOfTheGrammage)
{
    auto tag = Tag();
    TDialogScript script;
    script.ExpectForm(L("TSetPapirForm"), [&](TForm* w) {
        auto* p = qobject_cast<TSetPapirForm*>(w);
        p->btnMaradek->click();
        return p->ModalResult();
    });
    script.ExpectForm(L("TCikkekForm"), [&](TForm* w) {
        auto* f = static_cast<TCikkekForm*>(w);
        f->btnKereses->click();
        EXPECT_TRUE(f->Cikkek->Locate(L("kod"), 2));
        f->btnOK->click();
        return f->ModalResult();
    });
    script.ExpectForm(L("TCikkKerForm"), [&](TForm* w) {
        auto* k = static_cast<TCikkKerForm*>(w);
        EXPECT_TRUE(k->cbMaradek->isChecked());
        EXPECT_TRUE(k->cbSuly->isChecked());
        EXPECT_FALSE(k->cbMeret->isChecked());
        EXPECT_EQ(k->edSulyTol->text(), L("80"));
        EXPECT_EQ(k->edSulyIg->text(), L("80"));
        return TModalResult(mrCancel);
    });
    EXPECT_EQ(SetPapir::SetPapirValasztasEredmeny(tag.get(), nullptr, pmSemmi), TValasztasEredmeny::Valtozott);
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    EXPECT_EQ(S(tag.get(), "papirnev"), L("Ofszet 90g"));
    EXPECT_EQ(F(tag.get(), "papirsuly"), 90);
}

// The letter's size name and the job-bag sample types' list editor are the
// costing masters' own routines.
TEST_F(HookUtak, TheLetterNamesTheStandardSizeFromTheSizeMaster)
{
    Db().Exec(L("insert into meret (x, y, meret) values (210, 297, 'A4')"));
    Meret::MeretNevekTorlese();
    ASSERT_TRUE(KalkSzerkesztoHooks.MeretNevProc);
    EXPECT_EQ(KalkSzerkesztoHooks.MeretNevProc(297, 210), L("A4"));
    EXPECT_EQ(KalkSzerkesztoHooks.MeretNevProc(210, 297), QString());
}

// "Sablonként" of the calculation editor opens the new template's data
// dialog on the copy.
TEST_F(HookUtak, SavingAsTemplateOpensTheTemplatesDataDialog)
{
    Db().Exec(L("insert into munka (kod, ajanlat, taska, cim) values (9931, 12, -1, 'Szórólap')"));
    TMunkaForm f;
    ASSERT_TRUE(f.Megnyitas(9931, QString(), mfmAjanlat));
    TDialogScript script;
    script.Expect(L("Elmenti a munkát sablonként?"), L("Igen"));
    QString cim;
    script.ExpectForm(L("Tfrm_SablonMod"), [&cim](TForm* w) {
        cim = static_cast<Tfrm_SablonMod*>(w)->Sablon->FieldByName(L("cim"))->AsString();
        return TModalResult(mrCancel);
    });
    EXPECT_GT(f.btnSablonClick(), 0);
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    EXPECT_EQ(cim, L("Szórólap"));
}

// The letter's size line takes the parameter names of the roll product type.
TEST_F(HookUtak, TheProductTypeGivesTheLettersSizeParameters)
{
    Db().Exec(L("insert into termektipus (tertip_kod, tertip_nev, tertip_param1kell, tertip_param1nev,"
                " tertip_param2kell, tertip_param2nev) values (7, 'Tasak', true, 'Talp', false, 'Fül')"));
    GyekDataModule::TermekTipusLista()->Close();
    GyekDataModule::TermekTipusLista()->Open();
    ASSERT_TRUE(TagSzerkesztoHooks.TermekTipusProc);
    Vissza::TTermekTipus t;
    ASSERT_TRUE(TagSzerkesztoHooks.TermekTipusProc(7, t));
    EXPECT_TRUE(t.Param1Kell);
    EXPECT_EQ(t.Param1Nev, L("Talp"));
    EXPECT_FALSE(t.Param2Kell);
    EXPECT_FALSE(TagSzerkesztoHooks.TermekTipusProc(8, t));
}

// A cost-list frame's change marks the calculation editor that shows it.
TEST_F(HookUtak, ACostListChangeMarksTheOpenCalculationEditor)
{
    Db().Exec(L("insert into munka (kod, ajanlat, taska, cim) values (9932, 12, -1, 'Plakát')"));
    TMunkaForm f;
    ASSERT_TRUE(f.Megnyitas(9932, QString(), mfmAjanlat));
    EXPECT_FALSE(f.Szerkesztes().Valtozott());
    ASSERT_TRUE(KalkSzerkesztoHooks.TagokValtoztakProc);
    KalkSzerkesztoHooks.TagokValtoztakProc();
    EXPECT_TRUE(f.Szerkesztes().Valtozott());
}

// The kit window's cost list: the kit's own cost rows, bound when it loads.
TEST_F(HookUtak, TheKitWindowsCostListShowsTheKitsCostRows)
{
    Db().Exec(L("insert into munka (kod, ajanlat, taska, cim) values (9933, 12, -1, 'Készlet');"
                "insert into munkaktg (kod, nev) values (9933, 'Csomagolás'), (9933, 'Szállítás')"));
    TMunkaKitForm f;
    ASSERT_TRUE(f.Betoltes(9933));
    auto* lista = f.MunkaKtg->findChild<TKtgListaFrame*>();
    ASSERT_NE(lista, nullptr);
    TTervixQuery* ktg = lista->Adatok()->KtgQuery();
    ASSERT_TRUE(ktg->Active());
    QStringList nevek;
    for (ktg->First(); !ktg->Eof(); ktg->Next())
        nevek << ktg->FieldByName(L("nev"))->AsString();
    EXPECT_EQ(nevek, QStringList({L("Csomagolás"), L("Szállítás")}));
    f.KtgListaBezaras();
}

// The colour master's "Cikk" picks the colour's article in the register and
// shows its name.
TEST_F(HookUtak, TheColoursArticleIsPickedInTheRegisterAndNamed)
{
    Db().Exec(L("insert into partszin (id, partner, szin, szintipus, pantone) values (91, -1, 'Kék', 1, 'C')"));
    {
        TPartszinForm f;
        f.Megnyitas(-1);
        ASSERT_TRUE(f.qSzin->Locate(L("id"), 91));
        EXPECT_EQ(f.lblCikk->text(), L("---"));
        TDialogScript script;
        script.ExpectForm(L("TCikkekForm"), [&](TForm* w) {
            auto* c = static_cast<TCikkekForm*>(w);
            EXPECT_TRUE(c->Cikkek->Locate(L("kod"), 2));
            c->btnOK->click();
            return c->ModalResult();
        });
        f.btnCikk->click();
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
        EXPECT_EQ(f.qSzin->FieldByName(L("cikk_kod"))->AsInteger(), 2);
        EXPECT_EQ(f.lblCikk->text(), L("Ofszet 90g"));
    }
    Db().Exec(L("delete from partszin where id = 91"));
}

// The job bag's insert dialog picks the insert's article in the register.
TEST_F(HookUtak, TheInsertsArticleIsPickedInTheRegister)
{
    TDialogScript script;
    script.ExpectForm(L("TUjInzertForm"), [&](TForm* w) {
        auto* u = static_cast<TUjInzertForm*>(w);
        u->Inzert->FieldByName(L("nev"))->SetAsString(L("Betét"));
        u->btnCikk->click();
        EXPECT_EQ(u->Inzert->FieldByName(L("cikk"))->AsInteger(), 2);
        // The article field shows the article number and its name.
        EXPECT_EQ(u->lblCikk->text(), L("1001010002 - Ofszet 90g"));
        return TModalResult(mrOk);
    });
    script.ExpectForm(L("TCikkekForm"), [&](TForm* w) {
        auto* c = static_cast<TCikkekForm*>(w);
        EXPECT_TRUE(c->Cikkek->Locate(L("kod"), 2));
        c->btnOK->click();
        return c->ModalResult();
    });
    EXPECT_TRUE(UjInzert::InzertSzerkesztes(-1, 55, false, false));
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    EXPECT_EQ(Db().QueryValue(L("select cikk from inzertek where nev = 'Betét'")), L("2"));
    Db().Exec(L("delete from inzertek"));
}

// The invoice editor cleans names with the online report's filter: control
// characters go, TAB, LF and CR stay.
TEST_F(HookUtak, TheInvoiceEditorCleansNamesWithTheOnlineReportsFilter)
{
    ASSERT_TRUE(bool(InvoiceOutputHooks.SzovegTisztitasProc));
    EXPECT_EQ(InvoiceOutputHooks.SzovegTisztitasProc(L("Vevő\x01 Kft.\x1f\tBp.\r\n")), L("Vevő Kft.\tBp.\r\n"));
}

}  // namespace

}  // namespace test_hookutak
