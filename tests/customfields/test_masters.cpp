// The category and property masters, the bindings window and the
// multi-row editor window, driven through the dialog hook.
#include "cffixture.h"

#include "customfields/dmegyenimezok.h"
#include "customfields/frmegyenimezokshowbindings.h"
#include "customfields/frmegyenimezoktobbszoroseditor.h"
#include "customfields/frmegyenimezoktulajdonsagok.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "platform/gui/forms.h"

#include "platform/gui/layoutcontrol.h"

#include <QCheckBox>
#include <QMenu>

#include <gtest/gtest.h>

namespace test_masters {

using namespace cftest;

// Each test queues the dialogs it expects in a TDialogScript and then calls the routine that opens
// a master or editor window. The queued handlers run inside the open form and call its button
// handlers directly. A dialog raised by such a click is answered by a later entry of the same
// script, so the entries stand in the order in which the dialogs open, not close. After the window
// closes, the script is checked for a full match and the tables are read back to see what was
// kept.
class Masters : public CfDb {};

TEST_F(Masters, NewCategoryOfAnEmptyTableGetsOrderOneAndMayHaveNoName)
{
    TDialogScript script;
    script.ExpectForm(QStringLiteral("Tfrm_EgyeniMezok_Kategoria"), [](TForm* f) {
        auto* w = static_cast<Tfrm_EgyeniMezok_Kategoria*>(f);
        // The name prompt opens inside this call, while this handler is still running, and is
        // answered by the entry queued after this one. The count is therefore read after the new
        // row is in.
        w->b_ujClick();
        EXPECT_EQ(w->ql->RecordCount(), 1);
        return TModalResult(mrClose);
    });
    script.ExpectForm(QStringLiteral("Tfrm_GetValue"), QStringLiteral("OK"));
    KategoriakSzerkesztese(QStringLiteral("cikk"));
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    // In SQL a null joined with || makes the whole text null, so coalesce keeps the row readable
    // whether the empty name was stored as null or as ''. "|1" means no name and order 1.
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select coalesce(nev, '') || '|' || sorrend from egym_kategoria where tabla = 'cikk'")),
              QStringList{QStringLiteral("|1")});
    // Takes the row away again, so that the table 'cikk' has no category left when the test ends.
    Db().Exec(QStringLiteral("delete from egym_kategoria where tabla = 'cikk'"));
}

TEST_F(Masters, CategoryInUseNamesItsProperty)
{
    TDialogScript script;
    script.ExpectForm(QStringLiteral("Tfrm_EgyeniMezok_Kategoria"), [](TForm* f) {
        auto* w = static_cast<Tfrm_EgyeniMezok_Kategoria*>(f);
        EXPECT_TRUE(w->ql->Locate(QStringLiteral("kod"), 3));
        w->b_torolClick();
        return TModalResult(mrClose);
    });
    // The message has to carry the name of the property that holds category 3, hence the Exact
    // match.
    script.Expect(QStringLiteral("Mivel a kategória használatban van a(z) \"Szint\" tulajdonságnál, ezért nem törölhető!"),
                  QStringLiteral("OK"), TDialogScript::Exact);
    KategoriakSzerkesztese(QStringLiteral("nev"));
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    // The refusal has to come before any delete, so category 3 must still be there.
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select count(*) from egym_kategoria where kod = 3")), QStringLiteral("1"));
}

TEST_F(Masters, PropertyInUseOffersItsBindingsAndIsKept)
{
    // Two linked records get a value of property 9. That makes the property used, and it decides
    // which refusal appears and how many rows the bindings window lists.
    Ertek(2, 9, QStringLiteral("ertek_lookup"), QStringLiteral("10"));
    Ertek(1, 9, QStringLiteral("ertek_lookup"), QStringLiteral("10"));
    TDialogScript script;
    script.ExpectForm(QStringLiteral("Tfrm_EgyeniMezok_Tulajdonsagok"), [](TForm* f) {
        auto* w = static_cast<Tfrm_EgyeniMezok_Tulajdonsagok*>(f);
        EXPECT_TRUE(w->ql->Locate(QStringLiteral("kod"), 9));
        w->b_torolClick();
        return TModalResult(mrClose);
    });
    // Answering "Igen" opens the bindings window, which is why its entry follows directly.
    script.Expect(QStringLiteral("Az adott tulajdonság több helyen használatban van, ezért nem törölhető!"), QStringLiteral("Igen"));
    script.ExpectForm(QStringLiteral("Tfrm_EgyeniMezok_ShowBindings"), [](TForm* f) {
        auto* w = static_cast<Tfrm_EgyeniMezok_ShowBindings*>(f);
        QStringList rows;
        for (w->q->First(); !w->q->Eof(); w->q->Next())
            rows << w->q->FieldByName(QStringLiteral("nev"))->AsString() + QLatin1Char('|') +
                        w->q->FieldByName(QStringLiteral("company"))->AsString();
        // The comparison covers the order as well as the content: Anna has to come before Zsolt.
        EXPECT_EQ(rows, (QStringList{QStringLiteral("Anna|Alfa Nyomda"), QStringLiteral("Zsolt|Béta Kft.")}));
        EXPECT_EQ(w->q->FieldByName(QStringLiteral("nev"))->DisplayLabel(), QStringLiteral("Megnevezés"));
        // The link code stays in the dataset, where code can read it, but is not shown as a
        // column.
        EXPECT_FALSE(w->q->FieldByName(QStringLiteral("kapcsolt_kod"))->Visible());
        return TModalResult(mrClose);
    });
    TulajdonsagokSzerkesztese(QStringLiteral("nev"));
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select count(*) from egym_tulajdonsag where kod = 9")), QStringLiteral("1"));
    // relpersistence 't' marks temporary tables, and pg_class lists those of every session in the
    // database. A tmp_ table that outlived the bindings window, here or on another connection,
    // would make the count greater than 0.
    EXPECT_EQ(GlobalPgConnection->QueryValue(QStringLiteral("select count(*) from pg_class where relname ilike 'tmp_%' and relpersistence = 't'")).toInt(), 0);
}

// Property 9 must have no value here, because a value leads to the other refusal, the one tested
// above. With list entries alone the user is told to delete those first.
TEST_F(Masters, PropertyWithEntriesButNoValuesWaitsForItsEntries)
{
    TDialogScript script;
    script.ExpectForm(QStringLiteral("Tfrm_EgyeniMezok_Tulajdonsagok"), [](TForm* f) {
        auto* w = static_cast<Tfrm_EgyeniMezok_Tulajdonsagok*>(f);
        EXPECT_TRUE(w->ql->Locate(QStringLiteral("kod"), 9));
        w->b_torolClick();
        return TModalResult(mrClose);
    });
    script.Expect(QStringLiteral("Az adott tulajdonságnak lista értékei vannak, előbb ezeket törölje!"), QStringLiteral("OK"));
    TulajdonsagokSzerkesztese(QStringLiteral("nev"));
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
}

TEST_F(Masters, NewPropertyDefaultsAndTypeOfAnExistingOneIsFixed)
{
    TDialogScript script;
    script.ExpectForm(QStringLiteral("Tfrm_EgyeniMezok_Tulajdonsagok"), [](TForm* f) {
        auto* w = static_cast<Tfrm_EgyeniMezok_Tulajdonsagok*>(f);
        // The new and the modify click each open the property editor, one after the other, and the
        // two editor entries below answer them in that order.
        w->b_ujClick();
        EXPECT_TRUE(w->ql->Locate(QStringLiteral("kod"), 2));
        w->b_modClick();
        return TModalResult(mrClose);
    });
    script.ExpectForm(QStringLiteral("Tfrm_EgyeniMezok_Tulajdonsag"), [](TForm* f) {
        auto* w = static_cast<Tfrm_EgyeniMezok_Tulajdonsag*>(f);
        EXPECT_EQ(w->e_nev->Text(), QStringLiteral("?"));
        EXPECT_EQ(w->luc_tipus->EditValue().toString(), QStringLiteral("str"));
        EXPECT_TRUE(w->luc_tipus->isEnabled());
        EXPECT_TRUE(w->li_megj1->isHidden());
        w->e_nev->SetText(QStringLiteral("Alapítva"));
        w->luc_tipus->SetEditValue(QStringLiteral("int"));
        w->bbtn_ok->click();
        // The click on OK sets the form's own result, and handing that back closes the editor just
        // as a user's click would.
        return w->ModalResult();
    });
    script.ExpectForm(QStringLiteral("Tfrm_EgyeniMezok_Tulajdonsag"), [](TForm* f) {
        auto* w = static_cast<Tfrm_EgyeniMezok_Tulajdonsag*>(f);
        EXPECT_FALSE(w->luc_tipus->isEnabled());
        // The disabled combo only stops the user; code can still change its value. This reaches
        // the second check, the one made on OK.
        w->luc_tipus->SetEditValue(QStringLiteral("memo"));
        w->bbtn_ok->click();
        // A refused OK leaves the result at mrNone, which keeps the editor open, so the test has
        // to leave through Cancel.
        EXPECT_EQ(w->ModalResult(), mrNone);
        w->bbtn_cancel->click();
        return w->ModalResult();
    });
    script.Expect(QStringLiteral("A tulajdonság típusa nem módosítható!"), QStringLiteral("OK"), TDialogScript::Exact);
    TulajdonsagokSzerkesztese(QStringLiteral("partner"));
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    // The combo starts on the first category by name.
    const QString elso = Db().QueryValue(QStringLiteral("select kod from egym_kategoria where tabla = 'partner' order by nev limit 1"));
    // kod > 20 picks out the property created by this test, so properties supplied by the fixture
    // must keep codes up to 20.
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select nev || '|' || tipus || '|' || sorrend || '|' || kateg_kod from egym_tulajdonsag where kod > 20")),
              QStringList{QStringLiteral("Alapítva|int|100|") + elso});
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select tipus from egym_tulajdonsag where kod = 2")), QStringLiteral("str"));
    Db().Exec(QStringLiteral("delete from egym_tulajdonsag where kod > 20"));
}

TEST_F(Masters, MultiRowWindowAsksBeforeDroppingAPendingEdit)
{
    // Creating the table only if it is missing and emptying it first gives the same two keys, 1
    // and 2, on every run.
    Db().Exec(QStringLiteral("create table if not exists teszt_kulcsok2 (code integer); delete from teszt_kulcsok2; "
                             "insert into teszt_kulcsok2 values (1), (2)"));
    TDialogScript script;
    script.ExpectForm(QStringLiteral("Tfrm_EgyeniMezok_Tobbszoros_Editor"), [](TForm* f) {
        auto* w = static_cast<Tfrm_EgyeniMezok_Tobbszoros_Editor*>(f);
        // No fields means that opening the window has not loaded the rows yet. The refresh loads
        // them, so the checks below hold either way.
        if (w->FDS->FieldCount() == 0)
            w->b_frissitClick();
        EXPECT_EQ(w->FDS->RecordCount(), 2);
        EXPECT_EQ(w->p_listak->actions().size(), 3);
        w->FDS->Edit();
        w->FDS->FieldByName(QStringLiteral("EGYMP_2"))->SetAsString(QStringLiteral("rács"));
        EXPECT_TRUE(w->b_mentes->isEnabled());
        w->cxButton3Click();   // "Nem": the edit stays
        EXPECT_EQ(w->FDS->State(), dsEdit);
        // Saving takes the edit that is still pending. The question about dropping it is queued
        // once and was used up above, so it must not come again here.
        w->b_mentesClick();
        return TModalResult(mrClose);
    });
    script.Expect(QStringLiteral("Az adott sor szerkesztve lett. Elveti a módosításokat?"), QStringLiteral("Nem"));
    frmEgyeniMezokTobbszoros::EgyeniMezokTobbszorosSzerkesztes(QStringLiteral("Egyéni mezők"), QStringLiteral("TESZT"),
                                                             QStringLiteral("partner"), {QStringLiteral("code=Kód")},
                                                             QStringLiteral("teszt_kulcsok2"), QStringLiteral("code"), true);
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    // Only the edited row, key 1, gets a value; the untouched key 2 must not leave an empty entry
    // behind.
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select kapcsolt_kod || '|' || ertek_str from egym_adat")),
              QStringList{QStringLiteral("1|rács")});
}

}  // namespace test_masters
