// The message dialogs: button kinds, captions and focus, the long-text
// scroll, Ctrl+C, the routines' texts.
#include "testforms.h"

#include "base/kxdstools.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/kxsimpletranstools.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "platform/core/exceptions.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "platform/gui/guitools.h"

#include <QApplication>
#include <QTimer>
#include <QKeyEvent>
#include <QPlainTextEdit>

namespace test_frmtervixmsgdialog {

namespace {

using namespace frmTervixMsgDialog;

// Gives null when the open dialog is of another class.
Tfrm_TervixMsgDialog* Dlg(const TDialogRequest& r)
{
    return qobject_cast<Tfrm_TervixMsgDialog*>(r.Dialog);
}

TEST(TervixMessageDialog, ButtonKindsCaptionsResultsAndFocus)
{
    // The meaning of result depends on the kind: for kinds 0 to 2 it is the zero-based position of
    // the button, for kind 3 an mr constant. The field press holds a button caption or the
    // CloseBox marker.
    struct Case {
        const char* name;
        int kind;
        int defaultButton;
        QStringList buttons;   // visible, left to right
        QString focused;
        QString press;
        int result;
    };
    // The close box has no common result: -1 for kinds 0 and 2, 1 for kind 1 as if Mégsem was
    // pressed, and mrCancel for kind 3. A defaultButton of -1 focuses the first button, and so
    // does 1 for kind 0, which has no second button.
    const Case cases[] = {
        {"kind 0", 0, -1, {"OK"}, "OK", "OK", 0},
        {"kind 0 closed", 0, 1, {"OK"}, "OK", TDialogScript::CloseBox, -1},
        {"kind 1 OK", 1, -1, {"OK", "Mégsem"}, "OK", "OK", 0},
        {"kind 1 second", 1, 1, {"OK", "Mégsem"}, "Mégsem", "Mégsem", 1},
        {"kind 1 closed", 1, 0, {"OK", "Mégsem"}, "OK", TDialogScript::CloseBox, 1},
        {"kind 2 yes", 2, -1, {"Igen", "Nem"}, "Igen", "Igen", 0},
        {"kind 2 no focused", 2, 1, {"Igen", "Nem"}, "Nem", "Nem", 1},
        {"kind 2 closed", 2, 0, {"Igen", "Nem"}, "Igen", TDialogScript::CloseBox, -1},
        {"kind 3 yes", 3, 0, {"Ment", "Eldob", "Mégsem"}, "Ment", "Ment", mrYes},
        {"kind 3 no focused", 3, 1, {"Ment", "Eldob", "Mégsem"}, "Eldob", "Eldob", mrNo},
        {"kind 3 cancel focused", 3, 2, {"Ment", "Eldob", "Mégsem"}, "Mégsem", "Mégsem", mrCancel},
        {"kind 3 closed", 3, -1, {"Ment", "Eldob", "Mégsem"}, "Ment", TDialogScript::CloseBox, mrCancel},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TDialogScript script;
        QString focused, defaultButton;
        bool noImagesOnCustom = false;
        // The inspector runs while the dialog is open, so what is needed later is copied into
        // locals. A failed ASSERT inside it leaves only the lambda, not the test.
        script.Expect(QStringLiteral("Szöveg"), c.press).Inspect([&](const TDialogRequest& r) {
            EXPECT_EQ(r.Buttons, c.buttons);
            Tfrm_TervixMsgDialog* d = Dlg(r);
            ASSERT_NE(d, nullptr);
            if (auto* b = qobject_cast<QPushButton*>(d->ActiveControl()))
                focused = b->text();
            // The casts give the list one element type, which the range loop needs to deduce it.
            for (QPushButton* b : {static_cast<QPushButton*>(d->b_OK), static_cast<QPushButton*>(d->b_Custom1),
                                   static_cast<QPushButton*>(d->b_Megsem)})
                if (b->isDefault())
                    defaultButton = b->text();
            noImagesOnCustom = d->b_OK->icon().isNull() && d->b_Custom1->icon().isNull();
        });
        // The captions Ment and Eldob are passed for every kind, but only kind 3 may show them;
        // the expected buttons of the other kinds prove that they are ignored there.
        const int r = TervixMessageDialog(c.kind, QStringLiteral("Fejléc"), QStringLiteral("Szöveg"), c.defaultButton,
                                          nullptr, false, 0, QString(), QStringLiteral("Ment"), QStringLiteral("Eldob"));
        EXPECT_EQ(r, c.result);
        EXPECT_EQ(focused, c.focused);
        // The defaultButton argument moves the focus only. For kind 2 with 1 the focus is on Nem
        // while Igen remains the default.
        EXPECT_EQ(defaultButton, c.buttons.first());   // Enter presses the first button
        EXPECT_EQ(noImagesOnCustom, c.kind == 3);
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
}

TEST(TervixMessageDialog, TheRoutinesAndTheirTexts)
{
    // The title serves as the caption when a routine gets none, which is the second entry expected
    // in captions.
    Application()->SetTitle(QStringLiteral("Tervix teszt"));
    TDialogScript script;
    QString caption;
    QStringList captions;
    auto keepCaption = [&](const TDialogRequest& r) { captions << r.Caption; };
    // The expectations stand in the order of the calls below. The double space in the first text
    // is part of the message and must stay, because Exact compares the whole text.
    script.Expect(QStringLiteral("Valóban törli  a tételt?"), QStringLiteral("Igen"), TDialogScript::Exact)
        .Inspect(keepCaption)
        .Expect(QStringLiteral("Kész."), QStringLiteral("OK"), TDialogScript::Exact)
        .Inspect(keepCaption)
        .Expect(QStringLiteral("Hiba történt"), QStringLiteral("OK"))
        .Inspect(keepCaption)
        .Expect(QStringLiteral("3 tétel, 12,50"), QStringLiteral("OK"))
        .Expect(QStringLiteral("Mentsük?"), QStringLiteral("Nem"))
        .Inspect(keepCaption)
        .Expect(QStringLiteral("Felveszi a jelenlegi szöveget a listára?"), QStringLiteral("Igen"))
        .Expect(QStringLiteral("Üzenet"), QStringLiteral("OK"));
    EXPECT_TRUE(TervixConfirmDelete(QStringLiteral("a tételt")));
    TervixShowMessageCaption(QString(), QStringLiteral("Kész."));
    TervixErrorMessageCaption(QStringLiteral("Hiba"), QStringLiteral("Hiba történt"));
    // The number is formatted with a decimal comma: 12.5 through %.2f gives 12,50.
    TervixShowMessageFmt(QStringLiteral("%d tétel, %.2f"), {3, 12.5});
    EXPECT_FALSE(TervixQuestionCaption(QStringLiteral("Mentés"), QStringLiteral("Mentsük?")));
    EXPECT_TRUE(TervixQuestionProc(QStringLiteral("Felveszi a jelenlegi szöveget a listára?"), -1));
    TervixMessageProc(QStringLiteral("Üzenet"));
    // Only the four expectations with keepCaption add to the list, so seven dialogs leave four
    // captions.
    EXPECT_EQ(captions, (QStringList{"Törlés", "Tervix teszt", "Hiba", "Mentés"}));
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
}

TEST(TervixMessageDialog, ClosingAQuestionWithTheCloseBoxIsNo)
{
    TDialogScript script;
    script.Expect(QStringLiteral("Biztos?"), TDialogScript::CloseBox);
    // The close box presses neither button, and the boolean routine must not take that for
    // consent.
    EXPECT_FALSE(TervixQuestion(QStringLiteral("Biztos?")));
}

TEST(TervixMessageDialog, LongTextsScrollAfterTwentyFiveLines)
{
    struct Case {
        const char* name;
        int lines;
        bool scrolls;
    };
    // 25 lines is the largest text shown without a scroll bar, so that case and the 30-line one
    // lie on either side of the limit.
    const Case cases[] = {{"one line", 1, false}, {"25 lines", 25, false}, {"30 lines", 30, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList text;
        for (int i = 1; i <= c.lines; ++i)
            text << QStringLiteral("Sor %1").arg(i);
        TDialogScript script;
        script.Expect(QStringLiteral("Sor 1"), QStringLiteral("OK")).Inspect([&](const TDialogRequest& r) {
            Tfrm_TervixMsgDialog* d = Dlg(r);
            const QFontMetrics fm(d->m_uzenet->font());
            const int lh = fm.boundingRect(QStringLiteral("Wq")).height();
            // The document margin applies at the top and the bottom, hence the doubling.
            const int margins = int(d->m_uzenet->document()->documentMargin() * 2);
            EXPECT_EQ(d->MemoLineCount(), c.lines);
            EXPECT_EQ(d->m_uzenet->verticalScrollBarPolicy(),
                      c.scrolls ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
            // The height stops growing at 25 lines. With a line height of 16, 25 lines need 17 *
            // 25 = 425 pixels plus margins, and the scrolling case gives the same 25 * 16 + 25 =
            // 425.
            EXPECT_EQ(d->m_uzenet->height(), c.scrolls ? 25 * lh + 25 + margins : (lh + 1) * c.lines + margins);
            EXPECT_LE(d->height(), 540);
            EXPECT_LE(d->width(), 540);
            // The message goes in with CR LF line ends and comes back with LF alone.
            EXPECT_EQ(d->MessageText(), text.join(u'\n'));
        });
        TervixShowMessage(text.join(QStringLiteral("\r\n")));
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
}

TEST(TervixMessageDialog, CtrlCCopiesTitleCaptionAndMessage)
{
    Application()->SetTitle(QStringLiteral("Tervix teszt"));
    // Emptying the clipboard first makes sure that the text found at the end was put there by this
    // dialog.
    guitools::SetClipboardText(QString());
    TDialogScript script;
    script.Expect(QStringLiteral("Nem sikerült"), QStringLiteral("OK")).Inspect([](const TDialogRequest& r) {
        Tfrm_TervixMsgDialog* d = Dlg(r);
        QKeyEvent c(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier, QStringLiteral("c"));
        // sendEvent delivers the key at once, so the copy is made while the dialog is still open.
        // It goes to the memo, which must pass Ctrl+C on to the whole-dialog copy instead of
        // copying just its own selection.
        QApplication::sendEvent(d->m_uzenet, &c);
    });
    TervixErrorMessageCaption(QStringLiteral("Mentés"), QStringLiteral("Nem sikerült\r\nmenteni"));
    // Title, caption and the line of 40 dashes end in CR LF, but the line break inside the message
    // has become a plain LF.
    EXPECT_EQ(guitools::ClipboardText(),
              QStringLiteral("Tervix teszt\r\nMentés\r\n") + QString(40, u'-') + QStringLiteral("\r\nNem sikerült\nmenteni"));
}

TEST(TervixMessageDialog, TextsPassThroughTheTranslator)
{
    TKXSimpleTransTool* t = kxsimpletranstools::GlobalTransTool();
    t->Init(QStringLiteral("HUN"), {}, {});
    // Each entry is a source text and its translation joined by an equals sign. The message, the
    // caption and the buttons all go through this list, so the script has to wait for Save? and
    // press Yes.
    t->SelectLang(QStringLiteral("ENG"),
                  {QStringLiteral("Igen=Yes"), QStringLiteral("Nem=No"), QStringLiteral("Mentsük?=Save?"),
                   QStringLiteral("Kérdés=Question")},
                  {});
    TDialogScript script;
    QString caption;
    script.Expect(QStringLiteral("Save?"), QStringLiteral("Yes"), TDialogScript::Exact)
        .Inspect([&](const TDialogRequest& r) {
            caption = r.Caption;
            EXPECT_EQ(r.Buttons, (QStringList{"Yes", "No"}));
        });
    const bool yes = TervixQuestionCaption(QStringLiteral("Kérdés"), QStringLiteral("Mentsük?"));
    // The translator is global, so Hungarian is restored before the results are checked; left in
    // English, it would change the button captions later tests look for.
    t->SelectLang(QStringLiteral("HUN"), {}, {});
    EXPECT_TRUE(yes);
    EXPECT_EQ(caption, "Question");
}

// The program's start-up makes this dialog the box of exceptions that reach
// the event loop: the error goes into the application log, the message into
// the box, and the next event still runs; the end of the program puts the
// platform's box back.
TEST(TervixMessageDialog, ExceptionsOfTheEventLoopAreLoggedAndShownInTheErrorBox)
{
    TervixCommonTools::Inicializacio();
    // While buffering is on, log lines are kept in memory, where the test can read them back.
    TervixNaplo::NaploPufferbeIs(true, true);
    TDialogScript script;
    QString kind;
    script.Expect(QStringLiteral("'K' is not a valid integer value for field 'nev'"), QStringLiteral("OK"),
                  TDialogScript::Exact)
        .Inspect([&](const TDialogRequest& r) { kind = QString::fromLatin1(r.Dialog->metaObject()->className()); });
    bool next = false;
    QObject ablak;
    // The log entry names the object whose event failed by class and object name, which is where
    // QObject dbeNev in the expected line comes from.
    ablak.setObjectName(QStringLiteral("dbeNev"));
    QTimer::singleShot(0, &ablak, [] {
        throw EConvertError(QStringLiteral("'K' is not a valid integer value for field 'nev'"));
    });
    // This timer is queued after the throwing one, so it shows that the event loop survives the
    // exception.
    QTimer::singleShot(0, [&] { next = true; });
    // Several rounds are run so that both timers get their turn, even if one call does not handle
    // them together.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    // The lines are taken out before buffering is switched off again.
    const QString naplo = TervixNaplo::NaploMemoriaLista().join(u'\n');
    TervixNaplo::NaploPufferbeIs(false, true);
    TervixCommonTools::Finalizacio();
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    EXPECT_EQ(kind, QStringLiteral("Tfrm_TervixMsgDialog"));
    EXPECT_TRUE(next);
    EXPECT_TRUE(naplo.contains(QStringLiteral("EConvertError (QObject dbeNev): 'K' is not a valid integer value")))
        << naplo.toStdString();
}

// A lost position of the shared data-set routines is told in the message box.
TEST(TervixMessageDialog, TheDataSetRoutinesShowTheirMessageInTheMessageBox)
{
    TervixCommonTools::Inicializacio();
    TClientDataSet ds;
    // A client data set builds its fields from these definitions, so they must be in place before
    // CreateDataSet.
    ds.FieldDefs().Add(QStringLiteral("kod"), ftInteger);
    ds.CreateDataSet();
    ds.Append();
    ds.FieldByName(QStringLiteral("kod"))->SetAsInteger(1);
    ds.Post();
    TDialogScript script;
    script.Expect(QStringLiteral("Nem található az aktuális (előző) tétel, így nem sikerült rá visszapozicionálni!"),
                  QStringLiteral("OK"), TDialogScript::Exact);
    // The only record has kod 1, so the search for 7 finds nothing: the routine shows its message
    // and returns false.
    EXPECT_FALSE(kxdstools::RelocateByKeys(&ds, QStringLiteral("kod"), {QStringLiteral("7")}, true));
    // Pairs with Inicializacio above, so the message hook does not outlive this test.
    TervixCommonTools::Finalizacio();
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
}

}  // namespace

}  // namespace test_frmtervixmsgdialog
