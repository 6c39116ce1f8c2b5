// The rich-text editor frame: its formatting actions, the field it edits,
// the default-font routine and the template window on the test server.
#include "ui/framerichedit.h"
#include "ui/re_sablonszoveg.h"

#include "framework/tervixquery.h"
#include "platform/db/clientdataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/editors/richedit.h"
#include "platform/gui/dialogs.h"
#include "platform/grid/cxgrid.h"
#include "platform/gui/rtf.h"
#include "tests/support/businesssuite.h"
#include "tests/support/qtprinters.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QListWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextList>
#include <QTimer>

#include "tests/ui/uitestenv.h"

#include <gtest/gtest.h>

namespace test_framerichedit {

namespace {

// Exercises a rich-text editor frame, first alone, then bound to a field of an in-memory data set,
// then with its template window on the test database. The tests select text, run an action or
// handler as the toolbar would, and read the format back from the document. With a field bound,
// edits travel as RTF into the record, and moving between records loads the text again. Dialogs
// and the template window are answered by a script filled beforehand. The shared environment is
// registered during static initialisation, before the tests run, and the test framework owns it.
[[maybe_unused]] auto* env = ::testing::AddGlobalTestEnvironment(new THtmlUiEnvironment);

QTextEdit* Edit(TRichEditFrame& f) { return f.Editor->RichEdit(); }

// textCursor() returns a copy, so the changed cursor has to be set back on the editor. Equal
// positions give a bare caret.
void Select(TRichEditFrame& f, int from, int to)
{
    QTextCursor c = Edit(f)->textCursor();
    c.setPosition(from);
    c.setPosition(to, QTextCursor::KeepAnchor);
    Edit(f)->setTextCursor(c);
}

// With no selection a cursor reports the format of the character before it, so pos 1 reads the
// first letter and pos 3 the third. The cursor is separate from the editor's, which leaves the
// selection alone.
QTextCharFormat FormatAt(TRichEditFrame& f, int pos)
{
    QTextCursor c(Edit(f)->document());
    c.setPosition(pos);
    return c.charFormat();
}

// Sets a checkable action as a click would leave it.
void Click(QAction* a, bool on)
{
    // trigger() flips a checkable action, so it starts from the opposite state and ends at the
    // wanted one. setChecked() alone doesn't emit triggered().
    a->setChecked(!on);
    a->trigger();
}

TEST(RichEditFrame, StyleBitsAlignmentBulletsAndLineSpacing)
{
    TRichEditFrame f;
    Edit(f)->setPlainText(QStringLiteral("egy kettő\nhárom"));
    Select(f, 0, 3);
    Click(f.acBold, true);
    Click(f.acItalic, true);
    // Unchecking bold on a bold-italic selection leaves it italic.
    Click(f.acBold, false);
    // The selection covers "egy": position 1 reads a letter inside it, position 5 the "k" outside
    // it, which must stay unstyled.
    EXPECT_LT(FormatAt(f, 1).fontWeight(), QFont::DemiBold);
    EXPECT_TRUE(FormatAt(f, 1).fontItalic());
    EXPECT_FALSE(FormatAt(f, 5).fontItalic());
    Click(f.acUnderline, true);
    Click(f.actStrike, true);
    EXPECT_TRUE(FormatAt(f, 1).fontUnderline() && FormatAt(f, 1).fontStrikeOut());
    // A bare caret after the first letter: RefreshControls must take the button states from the
    // text, where bold is off and the other three styles are on.
    Select(f, 1, 1);
    f.RefreshControls();
    EXPECT_FALSE(f.acBold->isChecked());
    EXPECT_TRUE(f.acItalic->isChecked() && f.acUnderline->isChecked() && f.actStrike->isChecked());

    // Alignment: the action's tag when on, left when off.
    struct TAlign {
        QAction* Action;
        bool On;
        Qt::Alignment Expected;
    };
    for (const TAlign& a : {TAlign{f.acAlignCenter, true, Qt::AlignHCenter}, TAlign{f.acAlignRight, true, Qt::AlignRight},
                            TAlign{f.acAlignRight, false, Qt::AlignLeft}}) {
        Click(a.Action, a.On);
        EXPECT_EQ(Edit(f)->document()->firstBlock().blockFormat().alignment() & Qt::AlignHorizontal_Mask, a.Expected);
    }
    Click(f.acAlignCenter, true);
    f.RefreshControls();
    EXPECT_TRUE(f.acAlignCenter->isChecked());
    EXPECT_FALSE(f.acAlignLeft->isChecked());

    Select(f, 0, 12);   // both paragraphs
    Click(f.acBullets, true);
    EXPECT_NE(Edit(f)->document()->firstBlock().textList(), nullptr);
    // The same list object for both paragraphs means one list of two items, not two lists. The
    // selection ends inside the second paragraph, which is enough to include it.
    EXPECT_EQ(Edit(f)->document()->lastBlock().textList(), Edit(f)->document()->firstBlock().textList());
    Click(f.acBullets, false);
    EXPECT_EQ(Edit(f)->document()->firstBlock().textList(), nullptr);
    EXPECT_EQ(Edit(f)->document()->lastBlock().textList(), nullptr);

    struct TSpacing {
        const char* Item;
        QTextBlockFormat::LineHeightTypes Type;
        double Height;
    };
    // The factor becomes a percentage: 1.5 gives 150 and 2 gives 200. The case "1" comes last so
    // that it has a proportional height to clear.
    for (const TSpacing& s : {TSpacing{"1.5", QTextBlockFormat::ProportionalHeight, 150},
                              TSpacing{"2", QTextBlockFormat::ProportionalHeight, 200},
                              TSpacing{"1", QTextBlockFormat::SingleHeight, 0}}) {
        SCOPED_TRACE(s.Item);
        f.Sorkoz->setCurrentText(QString::fromLatin1(s.Item));
        f.SorkozChange();
        const QTextBlockFormat bf = Edit(f)->document()->firstBlock().blockFormat();
        EXPECT_EQ(bf.lineHeightType(), s.Type);
        EXPECT_EQ(bf.lineHeight(), s.Height);
    }
}

TEST(RichEditFrame, NonNumericSizeIsRefusedAndTheOldSizeKept)
{
    TRichEditFrame f;
    Edit(f)->setPlainText(QStringLiteral("szöveg"));
    Select(f, 0, 6);
    // A valid size goes in first, so that the refused "nagy" has a 14 to fall back to, in the text
    // and in the box.
    f.FontSize->setCurrentText(QStringLiteral("14"));
    f.FontSizeChange();
    EXPECT_EQ(FormatAt(f, 2).fontPointSize(), 14);
    f.FontSize->setCurrentText(QStringLiteral("nagy"));
    f.FontSizeChange();
    EXPECT_EQ(FormatAt(f, 2).fontPointSize(), 14);
    EXPECT_EQ(f.FontSize->currentText(), QStringLiteral("14"));
    // While the toolbar follows the selection nothing is applied.
    f.FUpdatingControls = true;
    f.FontSize->setCurrentText(QStringLiteral("20"));
    f.FontSizeChange();
    f.FUpdatingControls = false;
    EXPECT_EQ(FormatAt(f, 2).fontPointSize(), 14);
}

TEST(RichEditFrame, FontColourFromTheComboAndTheColourDialog)
{
    TRichEditFrame f;
    Edit(f)->setPlainText(QStringLiteral("abc"));
    Select(f, 0, 1);
    f.FontColorCombo->setCurrentIndex(f.FontColorCombo->findText(QStringLiteral("Piros")));
    f.FontColorComboChange();
    EXPECT_EQ(f.FFontSzin, QColor(255, 0, 0));
    EXPECT_EQ(FormatAt(f, 1).foreground().color(), QColor(255, 0, 0));
    // The button's picture carries a bar of the colour.
    const QImage icon = f.acFontColor->icon().pixmap(20, 20).toImage();
    EXPECT_EQ(icon.pixelColor(10, 15), QColor(255, 0, 0));
    EXPECT_EQ(icon.pixelColor(10, 5).alpha(), 0);

    TDialogScript script;
    script.ExpectColor(QColor(0, 0, 255)).Inspect([](const TDialogRequest& r) {
        EXPECT_EQ(r.Caption, QStringLiteral("Szín beállítása"));
    });
    script.ExpectColor(QColor());
    Select(f, 1, 2);
    f.acSzinBeallitasa->trigger();
    // The chosen colour is kept in FFontSzin; the cancelled dialog below falls back on it, so the
    // third letter turns blue too.
    EXPECT_EQ(f.FFontSzin, QColor(0, 0, 255));
    EXPECT_EQ(FormatAt(f, 2).foreground().color(), QColor(0, 0, 255));
    // Cancelled: the colour chosen before is applied again.
    Select(f, 2, 3);
    f.acSzinBeallitasa->trigger();
    EXPECT_EQ(FormatAt(f, 3).foreground().color(), QColor(0, 0, 255));
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
}

TEST(RichEditFrame, TheFontDialogSetsTheSelectionsFontAndCancelKeepsIt)
{
    TRichEditFrame f;
    Edit(f)->setPlainText(QStringLiteral("abc"));
    QFont chosen(QStringLiteral("DejaVu Serif"), 20);
    chosen.setBold(true);
    TDialogScript script;
    script.ExpectFont(chosen);
    script.ExpectFont(std::nullopt);
    Select(f, 0, 2);
    f.acFont->trigger();
    EXPECT_EQ(FormatAt(f, 1).fontPointSize(), 20);
    EXPECT_EQ(FormatAt(f, 2).fontWeight(), QFont::Bold);
    EXPECT_EQ(FormatAt(f, 2).fontFamilies().toStringList(), QStringList{QStringLiteral("DejaVu Serif")});
    // The third letter keeps its font, also when the dialog is cancelled.
    EXPECT_NE(FormatAt(f, 3).fontPointSize(), 20);
    Select(f, 2, 3);
    f.acFont->trigger();
    EXPECT_NE(FormatAt(f, 3).fontPointSize(), 20);
    EXPECT_NE(FormatAt(f, 3).fontWeight(), QFont::Bold);
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
}

// Gives each test one posted record whose memo is null, the state the default-font test starts
// from. Members are destroyed in reverse order, so Src goes before the Data it points to. The
// object name matters too, as it becomes the first part of the template key.
class RichEditField : public ::testing::Test {
protected:
    void SetUp() override
    {
        Data.setObjectName(QStringLiteral("Partner"));
        Data.FieldDefs().Add(QStringLiteral("Megj"), ftMemo);
        Data.CreateDataSet();
        Data.Append();
        Data.Post();
        Src.SetDataSet(&Data);
    }
    TClientDataSet Data;
    TDataSource Src;
};

TEST_F(RichEditField, EditsAreStoredAsRtfAndTheFieldIsShownFormatted)
{
    TRichEditFrame f;
    f.SetDataBinding(&Src, QStringLiteral("Megj"));
    EXPECT_EQ(f.SablonKulcs(), QStringLiteral("partner.megj"));
    // Until a table name is set, the key uses the data set's name; both parts are lower-cased.
    f.SetTablanev(QStringLiteral("Taska"));
    EXPECT_EQ(f.SablonKulcs(), QStringLiteral("taska.megj"));

    Edit(f)->textCursor().insertText(QStringLiteral("árvíztűrő"));
    Select(f, 0, 3);
    Click(f.acBold, true);
    // The test never calls Edit() on the data set: changes in the editor have to put it in edit
    // state, and the RTF is in the field before Post.
    EXPECT_EQ(Data.State(), dsEdit);
    const QString stored = Data.FieldByName(QStringLiteral("Megj"))->AsString();
    EXPECT_TRUE(stored.startsWith(QStringLiteral("{\\rtf1"))) << stored.toStdString();
    // The accented letters are written as bytes of code page 1250: e1 is á, ed is í, fb is ű and
    // f5 is ő. Bold ends right after the third letter.
    EXPECT_NE(stored.indexOf(QStringLiteral("\\b\\'e1rv\\b0\\'edzt\\'fbr\\'f5")), -1) << stored.toStdString();
    Data.Post();

    Data.Append();
    Data.FieldByName(QStringLiteral("Megj"))->SetAsString(QStringLiteral("{\\rtf1 {\\i d\\'f5lt}\\par}"));
    Data.Post();
    EXPECT_EQ(Edit(f)->toPlainText(), QStringLiteral("dőlt"));
    EXPECT_TRUE(FormatAt(f, 1).fontItalic());
    Data.First();
    EXPECT_EQ(Edit(f)->toPlainText(), QStringLiteral("árvíztűrő"));
    EXPECT_GE(FormatAt(f, 1).fontWeight(), QFont::Bold);
}

TEST_F(RichEditField, DefaultFontsAndTheirLog)
{
    const QFont font(QStringLiteral("Arial"), 12, QFont::Bold, true);
    QString log;
    TRichEditFrame unbound;
    unbound.setObjectName(QStringLiteral("RichEditFrame3"));
    Edit(unbound)->setPlainText(QStringLiteral("marad"));
    // Without a field the call leaves the text alone and only reports. Each call replaces the log
    // argument instead of extending it, so one variable serves all three.
    unbound.SetDefaultFontsAndRefreshButtons(font, log);
    EXPECT_EQ(log, QStringLiteral("Alapértelmezett font beállítása ezen: RichEditFrame3 - Font: Arial 12 [BI]\r\n"
                                  "Üres Editor mező: igen"));
    EXPECT_EQ(Edit(unbound)->document()->toRawText(), QStringLiteral("marad"));
    EXPECT_NE(FormatAt(unbound, 2).fontFamilies().toStringList().value(0), QStringLiteral("Arial"));

    // A null memo: the empty text takes the font; the field stays null until typed into.
    TRichEditFrame f;
    f.setObjectName(QStringLiteral("memo"));
    f.SetDataBinding(&Src, QStringLiteral("Megj"));
    f.SetDefaultFontsAndRefreshButtons(font, log);
    EXPECT_EQ(log, QStringLiteral("Alapértelmezett font beállítása ezen: memo - Font: Arial 12 [BI]\r\n"
                                  "Üres Editor mező: nem - Mezőnév: Megj - Mező NULL: igen\r\n"
                                  "Editor attribútumok beállítása a fontra."));
    // Setting the font on empty text must not count as an edit, or a null memo would turn into
    // stored RTF without anyone typing.
    EXPECT_TRUE(Data.FieldByName(QStringLiteral("Megj"))->IsNull());
    EXPECT_EQ(f.FontSize->currentText(), QStringLiteral("12"));
    EXPECT_TRUE(f.acBold->isChecked() && f.acItalic->isChecked());
    Edit(f)->insertPlainText(QStringLiteral("új"));
    EXPECT_NE(Data.FieldByName(QStringLiteral("Megj"))->AsString().indexOf(QStringLiteral("Arial;")), -1);
    Data.Post();

    // A memo with text: the caret goes to the end and the log names the font there.
    Data.Append();
    // RTF sizes are in half points: fs20 is 10 points, fs28 is 14. The text ends in the second
    // font with underline, hence Courier New 14 [U] in the log instead of the Arial passed in.
    Data.FieldByName(QStringLiteral("Megj"))->SetAsString(
        QStringLiteral("{\\rtf1{\\fonttbl{\\f0 Tahoma;}{\\f1 Courier New;}}\\f0\\fs20 eleje \\f1\\fs28\\ul v\\'e9ge\\par}"));
    Data.Post();
    f.SetDefaultFontsAndRefreshButtons(font, log);
    EXPECT_EQ(log, QStringLiteral("Alapértelmezett font beállítása ezen: memo - Font: Arial 12 [BI]\r\n"
                                  "Üres Editor mező: nem - Mezőnév: Megj - Mező NULL: nem\r\n"
                                  "Már van tartalma, a végére állunk.\r\n"
                                  "A font: Courier New 14 [U]"));
    // characterCount() includes the final paragraph separator, so the last caret position is one
    // less.
    EXPECT_EQ(Edit(f)->textCursor().position(), Edit(f)->document()->characterCount() - 1);
}

// Supplies a posted record whose memo already holds "Eleje.", so that a template has text to
// follow. The data set's name and the field name give the key partner.taskamemo, which the
// template rows must carry to be listed.
class RichTextTemplates : public tvxtest::BusinessSuite {
protected:
    void SetUp() override
    {
        Caller.setObjectName(QStringLiteral("Partner"));
        Caller.FieldDefs().Add(QStringLiteral("taskamemo"), ftMemo);
        Caller.CreateDataSet();
        Caller.Append();
        Caller.FieldByName(QStringLiteral("taskamemo"))->SetAsString(QStringLiteral("{\\rtf1 Eleje.\\par}"));
        Caller.Post();
    }
    tvxtest::TTruncateEachTest FEmpty{Db(), {QStringLiteral("sabszov")}};
    TClientDataSet Caller;
};

TEST_F(RichTextTemplates, SablonokOpensTheTextsOfTheFieldAndInsertsAtTheEnd)
{
    // The backslashes are unescaped twice, by C++ and by the E'' literal, and a doubled quote
    // becomes one, so the first template is stored with \'ed for í and reads "Fordított ív". The
    // third row belongs to another field and must not be listed.
    Db().Exec("insert into sabszov (mezo, cimke, szoveg) values"
              " ('partner.taskamemo', 'Nyomás', E'{\\\\rtf1 {\\\\b Ford\\\\''edtott} \\\\''edv\\\\par}'),"
              " ('partner.taskamemo', 'Kötészet', E'{\\\\rtf1 Ragasztott\\\\par}'),"
              " ('masik.mezo', NULL, 'marad')");
    TRichEditFrame frame;
    TDataSource src;
    src.SetDataSet(&Caller);
    frame.SetDataBinding(&src, QStringLiteral("taskamemo"));
    bool shown = false;
    TDialogScript s;
    s.ExpectForm("TRE_SablonszovegForm", [&](TForm* form) {
        auto* w = static_cast<TRE_SablonszovegForm*>(form);
        shown = true;
        EXPECT_EQ(w->Mezo, QStringLiteral("partner.taskamemo"));
        // The window contains a frame of the same kind, whose own template button has to be
        // hidden.
        EXPECT_FALSE(w->RichEditFrame1->btnSablonok->isVisibleTo(w));
        EXPECT_EQ(w->GridView->DataController()->RecordCount(), 2);
        EXPECT_TRUE(w->Csoportositva);
        EXPECT_EQ(w->GridView->DataController()->DisplayTexts(0, QStringLiteral("rovidszoveg")),
                  QStringLiteral("Fordított ív"));
        EXPECT_EQ(Caller.State(), dsEdit);
        w->Felvesz();
        EXPECT_EQ(QApplication::clipboard()->text(), QString());
        const QString memo = Caller.FieldByName(QStringLiteral("taskamemo"))->AsString();
        // pasted at the caret after the last character
        EXPECT_EQ(rtf::PlainLines(memo), QStringList({"Eleje.Fordított ív"})) << memo.toStdString();
        EXPECT_NE(memo.indexOf(QStringLiteral("\\b Ford\\'edtott\\b0")), -1) << memo.toStdString();
        // A new text gets the field key without touching the label.
        w->UjSablonClick();
        // The text is written straight to the field, past the window's editor; mezo is left for
        // the form to fill, which the query at the end confirms.
        w->q_Szoveg->FieldByName(QStringLiteral("szoveg"))->SetAsString(QStringLiteral("{\\rtf1 \\'faj\\par}"));
        w->btnMent->click();
        return mrOk;
    });
    frame.SablonokClick();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_TRUE(shown);
    // In the stored RTF "új" is \'faj, so %faj% finds just the new row.
    EXPECT_EQ(Db().QueryValue("select mezo from sabszov where szoveg like '%faj%'"), "partner.taskamemo");
}

}  // namespace

}  // namespace test_framerichedit
