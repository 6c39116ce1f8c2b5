// Lookup, contact and currency combos and the text window.
#include "tests/ui/combofixture.h"

#include "platform/db/datasource.h"
#include "platform/gui/dialogs.h"
#include "tests/support/recordingxdgemail.h"
#include "ui/cxtervixdblookupcombobox.h"
#include "ui/cxtervixdevcombo.h"
#include "ui/frmshowanymemo.h"
#include "ui/tervixdbnevcombo.h"

#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

#include <memory>

namespace test_lookups {

using namespace combotest;

namespace {

// One open query on t_rendeles and one data source feed every combo under test. The tests drive
// the combos by moving or editing that query's current record, so a combo reacts to the data
// source and not to calls made on it directly.
class Lookups : public ComboDb {
protected:
    void SetUp() override
    {
        // The order by kod matters: the tests step with Next() and expect a fixed sequence of
        // partners, so another order would change both the contact lists and the statement counts.
        rendeles.reset(CreateTervixQuery(nullptr, "select * from t_rendeles order by kod", true, "kod"));
        rendeles->Open();
        ds.SetDataSet(rendeles.get());
    }
    // Declared before ds, so it is destroyed after it. The data source holds a plain pointer to
    // this query and must not outlive it.
    std::unique_ptr<TTervixQuery> rendeles;
    TDataSource ds;
};

TEST_F(Lookups, ContactListReloadsOncePerPartnerChange)
{
    TcxDBNevComboBox combo;
    combo.DataBinding()->SetDataSource(&ds);
    combo.DataBinding()->SetDataField("nevkod");
    combo.SetPartnerSource(&ds);
    // The counter starts after the sources are bound and before the partner field is named, so the
    // single statement counted below belongs to the load that SetPartnerCodeField starts.
    TStatementCounter sql;
    combo.SetPartnerCodeField("partner");
    EXPECT_EQ(sql.Count, 1);
    EXPECT_EQ(Column(combo.ListQuery(), "nev"), (QStringList{"Kiss Anna", "Nagy Béla", "Tóth Cecília"}))
        << "partner 0 lists every contact";

    struct Step {
        const char* name;
        int statements;
        QStringList names;
    };
    // The cursor starts on a record of partner 0, and three Next() calls reach partners 5, 5 and
    // 6. The running count goes 1, 2, 2, 3: a new record with an unchanged partner must keep the
    // loaded list.
    const Step steps[] = {
        {"to partner 5", 1, {"Kiss Anna", "Nagy Béla"}},
        {"another record of partner 5", 0, {"Kiss Anna", "Nagy Béla"}},
        {"to partner 6", 1, {"Tóth Cecília"}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        // Count keeps growing over the whole test, so each step is judged by the difference and
        // not by the total.
        const int before = sql.Count;
        rendeles->Next();
        EXPECT_EQ(sql.Count - before, s.statements);
        EXPECT_EQ(Column(combo.ListQuery(), "nev"), s.names);
    }
    const int before = sql.Count;
    rendeles->Edit();
    // The cursor stands on partner 6 here. Changing the field value reloads the list at once,
    // before any Post, and the two contacts of partner 5 come back.
    rendeles->FieldByName("partner")->SetAsInteger(5);
    EXPECT_EQ(sql.Count - before, 1) << "the partner field edited";
    EXPECT_EQ(combo.ListQuery()->RecordCount(), 2);
    rendeles->Cancel();
}

// The combo has two sources: ownDs holds the contact code and ds supplies the partner. The partner
// side is open throughout, so the missing loads can be put down to the closed own data set first
// and to the unknown field name afterwards.
TEST_F(Lookups, NothingLoadsWhileTheOwnDataSetIsClosedOrTheFieldIsMissing)
{
    std::unique_ptr<TTervixQuery> own(CreateTervixQuery(nullptr, "select * from t_rendeles", true, "kod"));
    TDataSource ownDs;
    ownDs.SetDataSet(own.get());
    TcxDBNevComboBox combo;
    combo.DataBinding()->SetDataSource(&ownDs);
    combo.DataBinding()->SetDataField("nevkod");
    combo.SetPartnerSource(&ds);
    TStatementCounter sql;
    combo.SetPartnerCodeField("partner");
    rendeles->Next();
    EXPECT_EQ(sql.Count, 0) << "own data set closed";
    // The counter is not reset, so the 1 expected at the end is this opening query itself. Neither
    // the unknown field name nor the following step may add a list load to it.
    own->Open();
    combo.SetPartnerCodeField("nincs");
    rendeles->Next();
    EXPECT_EQ(sql.Count, 1) << "only the own data set opened";
}

TEST_F(Lookups, RefreshAllReloadsTheContactCombosOfTheSamePartnerField)
{
    QWidget form;
    auto* a = new TcxDBNevComboBox(&form);
    auto* b = new TcxDBNevComboBox(&form);
    auto* other = new TcxDBNevComboBox(&form);
    for (TcxDBNevComboBox* c : {a, b, other}) {
        c->DataBinding()->SetDataSource(&ds);
        c->DataBinding()->SetDataField("nevkod");
        c->SetPartnerSource(&ds);
    }
    a->SetPartnerCodeField("partner");
    b->SetPartnerCodeField("partner");
    other->SetPartnerCodeField("kod");
    // Created after the three combos have been set up, so their first loads are not counted. The
    // expected 2 stands for a and b, which follow partner; other follows kod on the same source
    // and stays as it is.
    TStatementCounter sql;
    a->RefreshAll();
    EXPECT_EQ(sql.Count, 2);
}

TEST_F(Lookups, CurrencyRateIsWrittenOnlyInEditState)
{
    // A known code gives its stored rate and an unknown one falls back to 1.0, so a caller gets no
    // error for a mistyped code. The lower case "eur" takes that same fallback.
    EXPECT_DOUBLE_EQ(cxTervixDevCombo::GetDevizaArfolyam("EUR"), 390.5);
    EXPECT_DOUBLE_EQ(cxTervixDevCombo::GetDevizaArfolyam("XYZ"), 1.0);
    EXPECT_DOUBLE_EQ(cxTervixDevCombo::GetDevizaArfolyam("eur"), 1.0) << "exact code only";

    // With automatic editing off, picking a currency cannot move the data set out of browse state,
    // which is what the first half of the test relies on.
    ds.SetAutoEdit(false);
    TcxTervixDBDevizaCombo combo;
    combo.DataBinding()->SetDataSource(&ds);
    combo.DataBinding()->SetDataField("dev");
    combo.SetArfolyamMezo("arfolyam");
    const int eur = combo.RecNoOfKey("EUR");
    ASSERT_GT(eur, 0);
    combo.PickRecord(eur);
    combo.SetArfolyam();
    EXPECT_EQ(rendeles->State(), dsBrowse);
    EXPECT_DOUBLE_EQ(rendeles->FieldByName("arfolyam")->AsFloat(), 1.0) << "browse: nothing written";

    rendeles->Edit();
    // In edit state one pick writes two fields: the code into dev and its rate into arfolyam,
    // without a separate SetArfolyam call.
    combo.PickRecord(combo.RecNoOfKey("USD"));
    EXPECT_EQ(rendeles->FieldByName("dev")->AsString(), "USD");
    EXPECT_DOUBLE_EQ(rendeles->FieldByName("arfolyam")->AsFloat(), 360.25);
    // A rate field that does not exist is passed over silently. Picking EUR would otherwise have
    // replaced 360.25 with 390.5.
    combo.SetArfolyamMezo("nincs_ilyen");
    combo.PickRecord(eur);
    EXPECT_DOUBLE_EQ(rendeles->FieldByName("arfolyam")->AsFloat(), 360.25) << "no such rate field";
    rendeles->Cancel();

    TcxTervixDevizaCombo free;
    EXPECT_EQ(free.ListSource(), cxTervixDevCombo::DevSource()) << "one shared currency list";
}

TEST_F(Lookups, ClearingALookupBoundToAnIntegerStoresZero)
{
    TcxTervixDBLookupComboBox combo;
    combo.DataBinding()->SetDataSource(&ds);
    combo.DataBinding()->SetDataField("userkod");
    EXPECT_TRUE(combo.TorzsGomb());
    EXPECT_FALSE(combo.TorlesGomb());
    combo.SetTorlesGomb(true);
    // Button 2 is the clearing button that was just switched on. The click itself puts the data
    // set into edit state and stores 0, not null, in the integer field.
    combo.ClickButton(2);
    ASSERT_EQ(rendeles->State(), dsEdit);
    EXPECT_FALSE(rendeles->FieldByName("userkod")->IsNull());
    EXPECT_EQ(rendeles->FieldByName("userkod")->AsInteger(), 0);
    rendeles->Cancel();

    int raised = 0;
    // The comparison adds 1 only when the sender is this combo, so the count checks the argument
    // as well as the call.
    combo.OnTorlesClick = [&](QObject* s) { raised += s == &combo; };
    combo.ClickButton(2);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(rendeles->State(), dsBrowse) << "the event replaces the clearing";
    combo.SetReadOnly(true);
    // The handler has to go first. While it is set it replaces the clearing, and the unchanged
    // state would then prove nothing about read-only.
    combo.OnTorlesClick = nullptr;
    combo.ClickButton(2);
    EXPECT_EQ(rendeles->State(), dsBrowse) << "read-only";
}

// The mail hand-off reads its settings from the database.
class ShowAnyMemo : public combotest::ComboDb {};

TEST_F(ShowAnyMemo, CopyLeavesNothingSelectedAndMailTakesCaptionAndText)
{
    tvxtest::TRecordingXdgEmail client;
    // Starts as true, so the later check for false also fails if the dialog callback never got as
    // far as the copy button.
    bool hadSelection = true;
    TDialogScript script;
    // The window is modal, so everything done to it has to be registered before ShowAnyMemo is
    // called. The returned mrClose ends the modal run.
    script.ExpectForm("Tfrm_ShowAnyMemo", [&](TForm* f) {
        auto* w = static_cast<Tfrm_ShowAnyMemo*>(f);
        EXPECT_EQ(w->Memo1->lineWrapMode(), QPlainTextEdit::NoWrap);
        w->BitBtn2->click();
        hadSelection = w->Memo1->textCursor().hasSelection();
        w->cxButton1->click();
        return mrClose;
    });
    frmShowAnyMemo::ShowAnyMemo("Napló", "első sor\nmásodik sor", false);
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    EXPECT_FALSE(hadSelection);
    EXPECT_EQ(QApplication::clipboard()->text(), "első sor\nmásodik sor");
    // No recipient and no attachment: the caption as subject, the text as body.
    EXPECT_EQ(client.Arguments(),
              QStringList({"--utf8", "--subject", "Napló - küldés", "--body", "első sor\nmásodik sor"}));
}

}  // namespace

}  // namespace test_lookups
