// The costing materials master: the editors each type shows, new rows
// named through the prompt (cancelled: no row), copies, and retiring
// instead of deleting.
#include "purchasing/orders/kalkanyagtorzs.h"

#include "hooks/purchasinghooks.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "platform/editors/editors.h"
#include "platform/gui/dialogs.h"
#include "purchasing/merchant/purchasinginit.h"
#include "tests/support/businesssuite.h"
#include "tests/support/globalscopes.h"
#include "ui/mtetel.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace test_kalkanyagtorzs {

namespace {

// F is declared last and so destroyed first, while the installation and constant scopes it was
// created under still hold.
class KalkAnyagok : public tvxtest::BusinessSuite {
protected:
    tvxtest::TInstallationScope FNyomda{1};
    tvxtest::TKonstansScope FKonstansok;
    std::unique_ptr<TKalkanyagtorzsForm, TFormDeleter> F;

    void SetUp() override
    {
        // Polimer B goes in before Polimer A, so a list in name order can be told from one in
        // insertion order. The inactive third polymer has to stay out of the lists but remain in
        // the table.
        Db().Exec("truncate kalkanyag restart identity;"
                  "insert into kalkanyag (kany_tipus, kany_nev, kany_ar, kany_x, kany_y, kany_x_aktiv) values"
                  " (100, 'Polimer B', 12.5, 700, 500, true), (100, 'Polimer A', 10, 600, 400, true),"
                  " (100, 'Polimer régi', 9, 0, 0, false), (102, 'Léc 30', 400, 0, 0, true)");
        F.reset(CreateForm<TKalkanyagtorzsForm>(nullptr));
        // The repeated 100 and the unknown 999 test the filtering of the codes: six go in and four
        // types come out.
        F->InitKodok({100, 101, 102, 103, 100, 999});
        F->KalkanyagTipus->First();
        F->TipusValtozas();
    }
    // Moves only the type cursor; the form has to notice the change and reload the materials
    // itself. A failed ASSERT here leaves this helper but not the calling test, which goes on with
    // the old type.
    void Tipus(int kod)
    {
        ASSERT_TRUE(F->KalkanyagTipus->Locate("kod", kod));
    }
    // Leaves the cursor at the end of the list, so a test that needs a certain row must position
    // it again afterwards.
    QString Nevek()
    {
        QStringList n;
        for (F->Kalkanyag->First(); !F->Kalkanyag->Eof(); F->Kalkanyag->Next())
            n << F->Kalkanyag->FieldByName("kany_nev")->AsString();
        return n.join(", ");
    }
};

TEST_F(KalkAnyagok, EachTypeShowsItsPropertiesAndItsActiveMaterials)
{
    EXPECT_EQ(F->KalkanyagTipus->RecordCount(), 4);   // a known type once, an unknown one never
    struct TEset {
        int kod;
        const char* latszik;
        const char* ar;
        const char* anyagok;
    } esetek[] = {
        {100, "x y vastagsag szaradas", "Ft/cm2", "Polimer A, Polimer B"},
        {101, "x suly vastagsag", "Ft/cm2", ""},
        {102, "", "Ft/m", "Léc 30"},
        {103, "vastagsag", "Ft/cm2", ""},
    };
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.kod);
        Tipus(e.kod);
        QStringList l;
        // isVisibleTo tells whether a control would show if the form did, so the form need not be
        // on screen. The names are collected in the order of this list, and the expected strings
        // must keep to it.
        for (auto [nev, w] : {std::pair{"x", static_cast<QWidget*>(F->edX)}, {"y", F->edY}, {"suly", F->edSuly},
                              {"volumen", F->edVolumen}, {"vastagsag", F->edVastagsag}, {"szaradas", F->edSzaradas}})
            if (w->isVisibleTo(F.get()))
                l << nev;
        EXPECT_EQ(l.join(' '), e.latszik);
        EXPECT_TRUE(F->edNev->isVisibleTo(F.get()) && F->edPapirlevelen->isVisibleTo(F.get()) &&
                    F->edAr->isVisibleTo(F.get()) && F->edMegjegyzes->isVisibleTo(F.get()));
        EXPECT_EQ(F->lblArMe->text(), e.ar);
        EXPECT_EQ(Nevek(), e.anyagok);
    }
}

TEST_F(KalkAnyagok, NewRowsAreNamedCopiedAndRetiredNeverDeleted)
{
    Tipus(103);
    {
        // The script is set up before the click because the prompt opens during the click and has
        // to be answered there.
        TDialogScript s;
        s.ExpectForm(QStringLiteral("TMTetelForm"), TDialogScript::CloseBox);
        F->cxButton2->click();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // Closing the prompt must also abandon the row that was begun; otherwise the dataset would
    // stay in insert state and a later type change could post a nameless row.
    EXPECT_EQ(F->Kalkanyag->State(), dsBrowse);
    EXPECT_EQ(Db().QueryValue("select count(*) from kalkanyag where kany_tipus = 103"), "0");
    {
        TDialogScript s;
        // The angle brackets check that the name is stored exactly as typed.
        s.ExpectForm(QStringLiteral("TMTetelForm"), [](TForm* f) {
            qobject_cast<TMTetelForm*>(f)->DBEdit1->SetEditingText(QStringLiteral("Ragasztó <kétoldalas>"));
            return mrOk;
        });
        F->cxButton2->click();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // The named row is still being edited, so the price and thickness are set on it without a
    // separate edit call.
    F->Kalkanyag->FieldByName("kany_ar")->SetAsFloat(3.25);
    F->Kalkanyag->FieldByName("kany_vastagsag")->SetAsFloat(0.2);
    F->cxButton1->click();   // "Másolás": the pending row is kept, the copy is a new row
    F->Kalkanyag->FieldByName("kany_nev")->SetAsString(QStringLiteral("Ragasztó másolat"));
    Tipus(100);              // the type changes: pending edits are posted
    // Both rows carry 3.25 and 0.2, which shows that the copy took over the values and that
    // renaming it left the first row alone. The trailing zeros come from the scale of the columns.
    EXPECT_EQ(Db().QueryRows("select concat_ws('|', kany_tipus, kany_nev, kany_ar, kany_vastagsag) from kalkanyag"
                             " where kany_tipus = 103 order by kany_kod"),
              (QStringList{"103|Ragasztó <kétoldalas>|3.2500|0.200", "103|Ragasztó másolat|3.2500|0.200"}));

    // Retiring the first polymer moves to the next one; the row stays.
    ASSERT_EQ(Nevek(), "Polimer A, Polimer B");
    // Nevek has run to the end of the list, so without this step the wrong polymer would be
    // retired.
    F->Kalkanyag->First();
    TDialogScript s;
    s.Expect(QStringLiteral("Valóban törli a kijelölt tételt?"), QStringLiteral("Igen"));
    F->cxButton4->click();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(F->Kalkanyag->FieldByName("kany_nev")->AsString(), "Polimer B");
    EXPECT_EQ(Nevek(), "Polimer B");
    // Three rows remain, Polimer A among them, although the list shows just one.
    EXPECT_EQ(Db().QueryValue("select count(*) from kalkanyag where kany_tipus = 100"), "3");

    // Copy on an empty list does nothing.
    Tipus(101);
    F->cxButton1->click();
    EXPECT_EQ(F->Kalkanyag->State(), dsBrowse);
    EXPECT_TRUE(F->Kalkanyag->IsEmpty());
}

TEST_F(KalkAnyagok, ThePlateDialogsMasterButtonOpensTheFourTypes)
{
    // Sets the hook called below, so it has to run first.
    PurchasingInit::Initialization();
    TDialogScript s;
    // Runs while the opened form is showing. That form is separate from F and has to fill its own
    // type list; the two materials are the active polymers. Returning mrCancel closes it.
    s.ExpectForm(QStringLiteral("TKalkanyagtorzsForm"), [](TForm* f) {
        auto* k = static_cast<TKalkanyagtorzsForm*>(f);
        EXPECT_EQ(k->KalkanyagTipus->RecordCount(), 4);
        EXPECT_EQ(k->KalkanyagTipus->FieldByName("nev")->AsString(), "Fotópolimer");
        EXPECT_EQ(k->Kalkanyag->RecordCount(), 2);
        return mrCancel;
    });
    PurchasingHooks.KalkanyagTorzsKliseMegnyitasProc();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

}  // namespace

}  // namespace test_kalkanyagtorzs
