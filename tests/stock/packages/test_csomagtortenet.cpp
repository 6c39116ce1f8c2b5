// The package history (its own log rows only, bad search texts, the
// opening look-up) and the reel's complaint data: saved alone or with the
// move into a scrap store, in one transaction under a failure at every
// statement.

#include "stock/packages/cikkcsomagtortenet.h"
#include "stock/packages/tekercs_athelyezes_selejtraktarba.h"

#include "stock/engine/tervixcsomagoperator.h"
#include "stock/engine/tervixtekercsek.h"

#include "tests/stock/keszletinvariansok.h"
#include "tests/stock/packages/csomagfixture.h"
#include "tests/support/raised.h"

#include "framework/tervixopciotabla.h"
#include "platform/core/datetime.h"
#include "platform/db/pgtransaction.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/cxverticalgrid.h"
#include "platform/gui/dialogs.h"

#include <QDateTime>

#include <gtest/gtest.h>
#include "platform/core/utf8.h"

namespace test_csomagtortenet {

namespace {

using namespace keszletinvariansok;
using tvxtest::RaisedMessage;

class CsomagTortenet : public csomagteszt::CsomagSuite {};

TEST_F(CsomagTortenet, ListsTheLogRowsOfThePackageItselfOnly)
{
    const int p = Beszerzes(10);
    {
        // The split is committed before the window opens. The package keeps the first amount, 4,
        // which is checked further down, and the 6 goes to a new package whose log rows must not
        // show up in this history.
        TPgTransaction tr(Conn());
        TTervixCsomagOperator op;
        op.SetCsomagKod(p);
        QList<int> uj;
        op.Csomag_Megbontas({4, 6}, uj);
        tr.Commit();
    }
    std::unique_ptr<Tfrm_CsomagTortenet, TFormDeleter> f(CreateForm<Tfrm_CsomagTortenet>(nullptr));
    // Opening with type 1 looks the package up by its code, type 0 by its identifier. It fills in
    // the article; the log rows are listed by the Frissites call that follows.
    ASSERT_TRUE(f->Nyitas(1, p));
    EXPECT_EQ(f->FCikk_Kod, Cikk);
    EXPECT_FALSE(f->l_cikk_info->text().isEmpty());
    f->Frissites();
    // The expected number is counted in the database, not written down. The two checks after it
    // keep the comparison meaningful: the package has several rows of its own, and there are rows
    // of other packages that a missing filter would let in.
    const int sajat = Ertek(L("select count(*) from cikk_csomag_naplo where naplo_eredeti_rekord_id = $1"), {p}).toInt();
    ASSERT_GE(sajat, 2);   // created, then split
    EXPECT_GT(Ertek(L("select count(*) from cikk_csomag_naplo")).toInt(), sajat);   // the pieces' rows
    EXPECT_EQ(f->q_naplo->RecordCount(), sajat);
    for (f->q_naplo->First(); !f->q_naplo->Eof(); f->q_naplo->Next())
        EXPECT_EQ(f->q_naplo->FieldByName(L("naplo_eredeti_rekord_id"))->AsInteger(), p);
    EXPECT_GT(f->tv_tortenet->ColumnCount(), 0);
    EXPECT_EQ(f->q_csomag->FieldByName(L("mennyiseg"))->AsFloat(), 4);
    // the package rows: captioned fields shown, the others hidden
    int lathato = 0;
    for (int i = 0; i < f->vg_csomag->RowCount(); ++i) {
        const TcxDBEditorRow* r = f->vg_csomag->Rows(i);
        if (r->Properties.DataBinding.FieldName == L("csomag_azonosito")) {
            EXPECT_EQ(r->Properties.Caption, L("Azonosító"));
        }
        if (r->Properties.DataBinding.FieldName == L("xxx")) {
            EXPECT_FALSE(r->Visible);
        }
        lathato += r->Visible ? 1 : 0;
    }
    EXPECT_GT(lathato, 0);
    // Together with the check before it, this proves that some rows are shown and some hidden,
    // without tying the test to an exact number of fields.
    EXPECT_LT(lathato, f->vg_csomag->RowCount());
    // by identifier the same package
    f->cb_tipus->SetItemIndex(0);
    f->e_keres->SetText(Azonosito(p));
    f->Frissites();
    EXPECT_EQ(f->q_naplo->RecordCount(), sajat);
}

TEST_F(CsomagTortenet, BadSearchTextsAreRefusedAndNeverReachTheStatement)
{
    const int p = Beszerzes(10);
    std::unique_ptr<Tfrm_CsomagTortenet, TFormDeleter> f(CreateForm<Tfrm_CsomagTortenet>(nullptr));
    ASSERT_TRUE(f->Nyitas(1, p));
    // Loads a valid package first, so that the first bad text finds both queries open and really
    // has to close them. The later cases start with them closed and must leave them so.
    f->Frissites();
    const struct {
        const char* Nev;
        int Tipus;
        const char* Szoveg;
        const char* Uzenet;
    } esetek[] = {
        {"a code that is not a number", 1, "12a", "Érvénytelen csomag kód!"},
        {"a code with SQL after it", 1, "1 or 1=1", "Érvénytelen csomag kód!"},
        {"an identifier with a quote", 0, "x' or '1'='1", "Az adott csomag nem található!"},
        {"a code of no package", 1, "999999", "Az adott csomag nem található!"},
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.Nev);
        f->cb_tipus->SetItemIndex(e.Tipus);
        f->e_keres->SetText(L(e.Szoveg));
        EXPECT_EQ(RaisedMessage([&] { f->Frissites(); }), L(e.Uzenet));
        EXPECT_FALSE(f->q_csomag->Active());
        EXPECT_FALSE(f->q_naplo->Active());
    }
    // Opening reports an unknown package in a dialog and returns false, whereas Frissites raises
    // an error. The messages are scripted in the order of the three calls below.
    TDialogScript s;
    s.Expect(L("Nem található csomag a megadott kóddal: 999999!"), L("OK"), TDialogScript::Exact);
    s.Expect(L("Nem található csomag a megadott kóddal: 1 or 1=1!"), L("OK"), TDialogScript::Exact);
    s.Expect(L("Nem található csomag a megadott kóddal: x' or '1'='1!"), L("OK"), TDialogScript::Exact);
    std::unique_ptr<Tfrm_CsomagTortenet, TFormDeleter> g(CreateForm<Tfrm_CsomagTortenet>(nullptr));
    EXPECT_FALSE(g->Nyitas(1, 999999));
    EXPECT_FALSE(g->Nyitas(1, L("1 or 1=1")));
    EXPECT_FALSE(g->Nyitas(0, L("x' or '1'='1")));
    // the public opener shows no window then
    s.Expect(L("Nem található csomag a megadott kóddal: 5000!"), L("OK"), TDialogScript::Exact);
    CikkCsomagTortenet::CikkCsomag_Tortenet(1, 5000);
}

// --- Reels into the scrap store ---------------------------------------------------------

class SelejtRaktar : public csomagteszt::CsomagSuite {
protected:
    // As a member it takes effect before SetUp runs and lasts until after TearDown, so the base
    // fixture's preparation is covered too.
    tvxtest::TInstallationScope FTekercses{431};
    int FCsomag = 0;

    void SetUp() override
    {
        CsomagSuite::SetUp();
        Exec("insert into mrraktar (kod, nev, raktartipus) values (3, 'Főraktár', 1), (7, 'Selejt A', 1),"
             " (9, 'Selejt B', 1), (12, 'Automata', 2)");
        // The option table is global. It is dropped here and again in TearDown, so that the scrap
        // store codes written for one test are not carried into another.
        FreeGlobalOpcioTabla();
        // Written as 9, then 7, while the window is expected to list store 7, "Selejt A", first.
        // The list therefore cannot simply follow the order of the option.
        TervixBizonylatGenerator::Selejt_Raktarkodok_Iras({L("9"), L("7")});
        FCsomag = Beszerzes(50);
        Conn()->ExecSQL(L("update cikk_csomag set mrraktar_kod = 3, kulso_azo = 'K-1' where kod = $1"), {FCsomag});
        Conn()->ExecSQL(L("update cikk_csomag_naplo set mrraktar_kod = 3 where naplo_eredeti_rekord_id = $1"),
                        {FCsomag});
    }
    void TearDown() override
    {
        FreeGlobalOpcioTabla();
        CsomagSuite::TearDown();
    }
    std::unique_ptr<Tfrm_Tekercs_Athelyezes_SelejtRaktarba, TFormDeleter> Ablak(bool aAthelyezes)
    {
        std::unique_ptr<Tfrm_Tekercs_Athelyezes_SelejtRaktarba, TFormDeleter> f(
            CreateForm<Tfrm_Tekercs_Athelyezes_SelejtRaktarba>(nullptr));
        // The package code must be set before Inicializalas, which uses it to build the title and
        // load the stored complaint data. The argument chooses between moving the reel and editing
        // its data alone.
        f->FCsomag_Kod = FCsomag;
        f->Inicializalas(aAthelyezes);
        return f;
    }
    // A column name cannot be passed as a query parameter, so it is put into the statement text.
    // Pass only column names written in the test itself; the package code does go in as a
    // parameter.
    QVariant Oszlop(const char* aMezo)
    {
        return Ertek(QStringLiteral("select %1 from cikk_csomag where kod = $1").arg(L(aMezo)), {FCsomag});
    }
};

TEST_F(SelejtRaktar, MovesTheReelWithItsComplaintData)
{
    auto f = Ablak(true);
    EXPECT_EQ(f->windowTitle(), L("Tekercs  ") + Azonosito(FCsomag) + L(" - Külső azo: K-1 - áthelyezés selejt raktárba"));
    EXPECT_EQ(f->cb_sablon->Items().size(), 7);
    EXPECT_EQ(f->q_raktar->RecordCount(), 2);
    EXPECT_EQ(f->q_raktar->FieldByName(L("nev"))->AsString(), L("Selejt A"));
    // the template: replaces an empty description, asks before overwriting
    f->cb_sablon->SetItemIndex(4);
    f->SablonValasztClick();
    EXPECT_EQ(f->m_hiba->Text(), L("Elázás"));
    {
        TDialogScript s;
        // Answering "Nem" has to keep the description, so the text of template 4 is still there
        // although template 0 was chosen.
        s.Expect(L("Már van leírás. Felülírja a sablonból?"), L("Nem"), TDialogScript::Exact);
        f->cb_sablon->SetItemIndex(0);
        f->SablonValasztClick();
    }
    EXPECT_EQ(f->m_hiba->Text(), L("Elázás"));
    // no store chosen: nothing, no message
    EXPECT_FALSE(f->OkClick());
    f->lu_raktar->SetEditValue(7);
    const QDateTime mikor(QDate(2026, 3, 4), QTime(10, 30));
    f->de_hiba->SetDateTime(mikor);
    f->m_reklamacio->SetText(L("  szállítónak jelezve  "));
    // Taken just before the move. The reel changes its store, but the stock state compared
    // afterwards must stay the same, since a move neither adds nor uses up material.
    const auto elotte = RaktarAllapot();
    ASSERT_TRUE(f->OkClick());
    EXPECT_EQ(f->ModalResult(), mrOk);
    EXPECT_EQ(Oszlop("mrraktar_kod").toInt(), 7);
    EXPECT_EQ(Oszlop("reklamacio_oka").toString(), L("Elázás"));
    EXPECT_EQ(Oszlop("reklamacio_memo").toString(), L("szállítónak jelezve"));
    EXPECT_EQ(Oszlop("hiba_idopontja").toDateTime(), mikor);
    // The complaint date was not filled in, so it must be stored as null and not as some default
    // date.
    EXPECT_TRUE(Oszlop("reklamacio_idopontja").isNull());
    EXPECT_EQ(RaktarAllapot(), elotte);
    EXPECT_EQ(Megsertesek(), QStringList());

    // already in a scrap store: asked, and "Nem" leaves it there
    auto g = Ablak(true);
    EXPECT_EQ(g->m_hiba->Text(), L("Elázás"));   // the stored data come back
    EXPECT_EQ(g->de_hiba->DateTime(), mikor);
    g->lu_raktar->SetEditValue(9);
    TDialogScript s;
    s.Expect(L("A tekercs már selejt raktárban van! Folytatja?"), L("Nem"), TDialogScript::Exact);
    EXPECT_FALSE(g->OkClick());
    EXPECT_EQ(Oszlop("mrraktar_kod").toInt(), 7);
}

TEST_F(SelejtRaktar, RefusedByThePrecheck)
{
    // The reservation is written straight into the row to trigger the refusal. The fingerprint is
    // taken later, after this update, so it shows that neither the store nor the description typed
    // in was saved.
    Conn()->ExecSQL(L("update cikk_csomag set szamitott_foglalas = 5 where kod = $1"), {FCsomag});
    auto f = Ablak(true);
    f->lu_raktar->SetEditValue(7);
    f->m_hiba->SetText(L("Szakadás"));
    const auto ujj = Ujjlenyomat();
    TDialogScript s;
    s.Expect(L("Van még foglalás a tekercsen!"), L("OK"), TDialogScript::Exact);
    EXPECT_FALSE(f->OkClick());
    EXPECT_EQ(Eltero(ujj, Ujjlenyomat()), QStringList());
}

TEST_F(SelejtRaktar, EditModeSavesEmptyDatesAsEmpty)
{
    // Both dates are filled beforehand, because the test would prove nothing if they were already
    // null: saving has to overwrite them with empty values.
    Conn()->ExecSQL(L("update cikk_csomag set hiba_idopontja = now(), reklamacio_idopontja = now() where kod = $1"),
                    {FCsomag});
    auto f = Ablak(false);
    EXPECT_EQ(f->windowTitle(),
              L("Tekercs  ") + Azonosito(FCsomag) + L(" - Külső azo: K-1 - selejt reklamációs adatok módosítása"));
    // The window is not shown in the test, so isVisible() would be false in any case.
    // isVisibleTo() tells whether the field would appear if the window were shown.
    EXPECT_FALSE(f->lu_raktar->isVisibleTo(f.get()));
    f->m_hiba->SetText(L(" Duda hiba "));
    f->de_hiba->SetEditValue(QVariant());
    f->de_reklamacio->SetEditValue(QVariant());
    // Succeeds without a store being chosen, unlike in move mode, and the reel stays in store 3.
    ASSERT_TRUE(f->OkClick());
    EXPECT_EQ(Oszlop("reklamacio_oka").toString(), L("Duda hiba"));
    EXPECT_TRUE(Oszlop("hiba_idopontja").isNull());
    EXPECT_TRUE(Oszlop("reklamacio_idopontja").isNull());
    EXPECT_EQ(Oszlop("mrraktar_kod").toInt(), 3);
    EXPECT_EQ(Megsertesek(), QStringList());
}

TEST_F(SelejtRaktar, TheMoveIsOneTransactionUnderAFailureAtEveryStatement)
{
    TTekercs_Reklamacios_Adatok a;
    a.Van_Adat = true;
    a.Hiba_Leiras = L("Nagy sérülés");
    a.Mikor_Tortent = QDateTimeToDateTime(QDateTime(QDate(2026, 1, 2), QTime(8, 0)));
    // The save is called directly, without the window, and is repeated with a failure placed at
    // successive statements, so the lambda must be able to run again from the same start. The data
    // in a are not changed by the lambda itself.
    const int n = HibaMindenUtasitasnal(Conn(), [&] {
        Tekercs_Athelyezes_SelejtRaktarba::Mentes(FCsomag, true, 9, a);
        return true;
    });
    // Guards against an empty proof: the save must have run through more than three statements.
    // The checks below then look at the state after the run that was allowed to finish.
    EXPECT_GT(n, 3);
    EXPECT_EQ(Oszlop("mrraktar_kod").toInt(), 9);
    EXPECT_EQ(Oszlop("reklamacio_oka").toString(), L("Nagy sérülés"));
    EXPECT_EQ(Megsertesek(), QStringList());
}

}  // namespace

}  // namespace test_csomagtortenet
