// The named timer list, the numeric keypad and the one-field entry dialog.
#include "platform/db/clientdataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/editors.h"
#include "platform/gui/dialogs.h"
#include "ui/kxtimerproctools.h"
#include "ui/mtetel.h"
#include "ui/vknumpad.h"
#include "tests/support/qtprinters.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace test_smalltools {

// Timers fire only while the event loop runs, so the waits below are what drive them. StartTimer
// itself returns at once and hands the name in use back through its third argument.
TEST(TimerList, ReplaceStopAndFireOnce)
{
    TKXTimerList list;
    QStringList fired;
    QString name;
    QObject sender;
    sender.setObjectName(QStringLiteral("s"));
    list.StartTimer(QStringLiteral("Frissit"), 30, name, &sender,
                    TKXTimerProc([&](QObject*, const QString& n) { fired << QStringLiteral("első ") + n; }));
    // the same name, another case: the first is replaced, only the second runs
    list.StartTimer(QStringLiteral("FRISSIT"), 30, name, &sender,
                    TKXTimerProc([&](QObject* s, const QString& n) {
                        // The name passed in is the one given at the latest start, so the entry
                        // reads "második FRISSIT s", with the sender's object name last.
                        fired << QStringLiteral("második %1 %2").arg(n, s->objectName());
                        // the timer is gone before its procedure runs
                        fired << (list.StopTimer(n) ? QStringLiteral("stopped") : QStringLiteral("not found"));
                    }));
    // Names match without regard to case: "FRISSIT" displaced "Frissit" instead of joining it, and
    // "frissit" finds it too.
    EXPECT_EQ(list.Count(), 1);
    EXPECT_TRUE(list.IsTimerActive(QStringLiteral("frissit")));
    // Two entries mean one firing, because the procedure adds its text and then the result of
    // StopTimer.
    QTRY_COMPARE_WITH_TIMEOUT(fired.size(), 2, 2000);
    // 80 ms is more than two further 30 ms periods, so a repeating timer, or the replaced one
    // still running, would have added entries by now.
    QTest::qWait(80);
    EXPECT_EQ(fired, (QStringList{QStringLiteral("második FRISSIT s"), QStringLiteral("not found")}));
    EXPECT_FALSE(list.IsTimerActive(QStringLiteral("frissit")));

    // unnamed timers get distinct generated names; Clear fires nothing; notify kind
    QString a, b;
    int notified = 0;
    list.StartTimer(QString(), 20, a, nullptr, TKXNotifyProc([&](QObject*) { ++notified; }));
    list.StartTimer(QString(), 20, b, nullptr, TKXNotifyProc([&](QObject*) { ++notified; }));
    EXPECT_NE(a, b);
    EXPECT_TRUE(a.contains(QLatin1Char('_')));
    // The event loop has not run since both starts, so stopping a here leaves only b to notify and
    // the counter reaches 1, not 2. The second stop finds no such name and returns false.
    EXPECT_TRUE(list.StopTimer(a));
    EXPECT_FALSE(list.StopTimer(a));
    QTRY_COMPARE_WITH_TIMEOUT(notified, 1, 2000);
    list.StartTimer(QStringLiteral("x"), 10, a, nullptr, TKXNotifyProc([&](QObject*) { ++notified; }));
    // The timer is cleared before the event loop gets a chance to run it; the 60 ms wait then
    // covers its 10 ms several times over.
    list.Clear();
    QTest::qWait(60);
    EXPECT_EQ(notified, 1);
}

TEST(NumPad, KeysAndZeroQuestion)
{
    std::unique_ptr<TVKNumPadForm, TFormDeleter> pad(CreateForm<TVKNumPadForm>(nullptr));
    pad->SpeedButton_N1->click();
    pad->SpeedButton_Comma->click();
    pad->SpeedButton_N5->click();
    EXPECT_EQ(pad->Text(), QStringLiteral("1,5"));
    EXPECT_DOUBLE_EQ(pad->Value(), 1.5);
    // "1,5" has three characters, and deleting the last one leaves "0" rather than an empty text:
    // "1,", "1", "0".
    for (int i = 0; i < 3; ++i)
        pad->SpeedButton_Del->click();
    EXPECT_EQ(pad->Text(), QStringLiteral("0"));
    EXPECT_DOUBLE_EQ(pad->Value(), 0);
    // The digit is appended to the remaining "0", giving "07", and the sign goes in front of the
    // whole text. The leading zero shows in Text but does not affect Value.
    pad->SpeedButton_N7->click();
    pad->bPlusMinusClick(pad->bPlusMinus);
    EXPECT_EQ(pad->Text(), QStringLiteral("-07"));
    EXPECT_DOUBLE_EQ(pad->Value(), -7);
    pad->bPlusMinusClick(pad->bPlusMinus);
    EXPECT_DOUBLE_EQ(pad->Value(), 7);
    // This key empties the text completely, whereas Del stops at "0".
    pad->SpeedButton13->click();
    EXPECT_EQ(pad->Text(), QString());

    // closing with 0 asks; "Nem" keeps the keypad open
    TDialogScript script;
    // The answers are used up in order, one for each close query below; a question not asked, or
    // asked once too often, shows in script.Ok().
    script.Expect(QStringLiteral("Valóban nulla mennyiséget rögzít?"), QStringLiteral("Nem"));
    script.Expect(QStringLiteral("Valóban nulla mennyiséget rögzít?"), QStringLiteral("Igen"));
    pad->SpeedButton_N0->click();
    pad->SetModalResult(mrOk);
    bool canClose = true;
    pad->TervixDevExFormCloseQuery(pad.get(), canClose);
    EXPECT_FALSE(canClose);
    // The refused close left the flag false, so it has to be set again for the second result to
    // mean anything.
    canClose = true;
    pad->TervixDevExFormCloseQuery(pad.get(), canClose);
    EXPECT_TRUE(canClose);
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    pad->SetCaption(QStringLiteral("Mennyiség?"));
    // The keypad is never shown here, so the handler that copies the caption into the label is
    // called by hand.
    pad->FormShow(pad.get());
    EXPECT_EQ(pad->Label1->text(), QStringLiteral("Mennyiség?"));
}

TEST(FieldEntry, OkKeepsTheTextCancelRestoresTheOldValue)
{
    TClientDataSet ds;
    ds.FieldDefs().Add(QStringLiteral("nev"), ftWideString, 40);
    ds.CreateDataSet();
    // The record is posted so that the data set starts in browse state, which the state check
    // after the cancelled dialog relies on.
    ds.Append();
    ds.FieldByName(QStringLiteral("nev"))->SetAsString(QStringLiteral("régi"));
    ds.Post();
    TDataSource src;
    src.SetDataSet(&ds);

    TDialogScript script;
    // The three expected forms answer the three MezoErtekBevitel calls below in the same order:
    // cancel, Return key, then OK with no text.
    script.ExpectForm(QStringLiteral("TMTetelForm"), [](TForm* f) {
        auto* t = qobject_cast<TMTetelForm*>(f);
        EXPECT_EQ(t->DBEdit1->Text(), QStringLiteral("régi"));
        t->DBEdit1->SetEditingText(QStringLiteral("beírt"));
        return TModalResult(mrCancel);
    });
    script.ExpectForm(QStringLiteral("TMTetelForm"), [](TForm* f) {
        auto* t = qobject_cast<TMTetelForm*>(f);
        t->DBEdit1->SetEditingText(QStringLiteral("új"));
        // The result is read back from the form instead of being fixed here, so the test covers
        // FormKeyDown turning Return into an accepting result.
        int key = Qt::Key_Return;
        t->FormKeyDown(t, key, {});
        return t->ModalResult();
    });
    script.ExpectForm(QStringLiteral("TMTetelForm"), [](TForm* f) {
        qobject_cast<TMTetelForm*>(f)->DBEdit1->SetEditingText(QString());
        return TModalResult(mrOk);
    });
    EXPECT_FALSE(MTetel::MezoErtekBevitel(&src, QStringLiteral("nev")));
    EXPECT_EQ(ds.FieldByName(QStringLiteral("nev"))->AsString(), QStringLiteral("régi"));
    // Cancelling leaves no edit open, whereas accepting leaves the data set in dsEdit with the new
    // text unposted, so a caller must finish the edit itself.
    EXPECT_EQ(ds.State(), dsBrowse);
    EXPECT_TRUE(MTetel::MezoErtekBevitel(&src, QStringLiteral("nev")));
    EXPECT_EQ(ds.State(), dsEdit) << "the caller posts";
    EXPECT_EQ(ds.FieldByName(QStringLiteral("nev"))->AsString(), QStringLiteral("új"));
    // Ends the edit left open by the accepted dialog, so the last call starts from browse state
    // with "új" stored.
    ds.Post();
    EXPECT_FALSE(MTetel::MezoErtekBevitel(&src, QStringLiteral("nev"))) << "an empty text";
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
}

}  // namespace test_smalltools
