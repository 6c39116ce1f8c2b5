/*
 * Drives the large HTML editor: the constructor wires toolbars, menus and side controls to one
 * QTextEdit, E, whose document holds the text being edited. LoadHTMLs fills it and OuterHTML gives
 * the present text to saving, PDF export and preview. Caret movement runs CaretMoved, which
 * refreshes the heading caption, the list style combo and the tag path. The picture menu stores
 * the clicked picture's position in ImagePosition for the align and delete actions. A small memo
 * dialog at the top serves both the search and the source editing.
 */
#include "ui/framenagyhtmleditor.h"

#include "ui/okmegsemgombok.h"

#include "framework/frmtervixmsgdialog.h"
#include "platform/core/boundedread.h"
#include "platform/core/exceptions.h"
#include "platform/gui/dialogs.h"
#include "framework/tervixnaplo.h"
#include "ui/tervixhtpreviewframe.h"
#include "ui/uaddimage.h"
#include "ui/urlszerkesztes.h"

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QFontComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QCheckBox>
#include <QSplitter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTextList>
#include <QTextTable>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

// --- memo entry ------------------------------------------------------------------

TfrmGetMemoValue::TfrmGetMemoValue(QObject* owner) : TForm(owner)
{
    setObjectName(QStringLiteral("frmGetValue"));
    auto* l = new QVBoxLayout(this);
    lblPrompt = new QLabel(this);
    Memo = new QPlainTextEdit(this);
    Memo->setObjectName(QStringLiteral("Memo"));
    l->addWidget(lblPrompt);
    l->addWidget(Memo, 1);
    l->addWidget(OkMegsemGombok(this));
    resize(700, 500);
}

namespace frmGetValue {

// Value is written only when the result is true, so a caller can pass its own variable and keep
// the old text on cancel.
bool GetMemoValue(const QString& Caption, const QString& Prompt, QString& Value, bool AllowEmpty, bool WordWrap)
{
    TfrmGetMemoValue f;
    f.SetCaption(Caption);
    f.lblPrompt->setText(Prompt);
    f.Memo->setPlainText(Value);
    f.Memo->setLineWrapMode(WordWrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    if (f.ShowModal() != mrOk)
        return false;
    const QString v = f.Memo->toPlainText();
    // Where empty text is not allowed, a blank entry such as two spaces ends like a cancel,
    // without a message.
    if (!AllowEmpty && v.trimmed().isEmpty())
        return false;
    // The text is stored as typed; trimming is used for the test alone.
    Value = v;
    return true;
}

}  // namespace frmGetValue

// --- the frame ---------------------------------------------------------------------

namespace {

// A page opened into the editor and a picture embedded into it are read whole.
constexpr qint64 CHtmlFajlHatar = 16LL * 1024 * 1024;
// 64 MiB, counted on the file itself. Embedding then encodes it in base64, which adds a third: 3
// MB of file become 4 MB of text in the document.
constexpr qint64 CKepFajlHatar = 64LL * 1024 * 1024;

// Decides for ApplyLink whether the caret touches a word.
bool IsWordChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'_';
}

// Point sizes offered in SizeCombo.
const int kFontSizes[] = {8, 9, 10, 11, 12, 13, 14, 16, 17, 18, 19, 20, 22, 24, 26, 28, 36, 48, 72};

}  // namespace

TNagyHTMLEditorFrame::TNagyHTMLEditorFrame(QWidget* parent) : QWidget(parent)
{
    // Has to come first, as everything below works on the widgets it sets up.
    setupUi(this);
    SugoPanel->hide();

    // Adds a button to the given bar; the shortcut is set only when a key is passed, so most
    // callers leave it out.
    auto add = [this](QToolBar* bar, const QString& caption, auto fn, const QKeySequence& key = {}) {
        QAction* a = bar->addAction(caption);
        if (!key.isEmpty())
            a->setShortcut(key);
        // With the frame as context the connection ends when the frame is destroyed.
        connect(a, &QAction::triggered, this, fn);
        return a;
    };
    acNew = add(MainBar, QStringLiteral("Új"), [this] { E->clear(); });
    acOpen = add(MainBar, QStringLiteral("Megnyitás"), [this] {
        TOpenDialog d;
        d.Filter = QStringLiteral("HTML|*.htm;*.html;*.rtf;*.docx");
        d.Options = ofFileMustExist;
        if (!d.Execute(this))
            return;
        QFile f(d.FileName);
        if (!f.open(QIODevice::ReadOnly))
            return;
        try {
            // The file is read before setHtml is called, so an exception from the reading leaves
            // the present text in the editor.
            E->setHtml(QString::fromUtf8(ReadAllWithin(f, CHtmlFajlHatar)));
        } catch (const std::exception& e) {
            frmTervixMsgDialog::TervixErrorMessage(ExceptionMessage(e));
        }
    }, QKeySequence(Qt::CTRL | Qt::Key_O));
    acSave = add(MainBar, QStringLiteral("Mentés"), [this] { E->document()->setModified(false); },
                 QKeySequence(Qt::CTRL | Qt::Key_S));
    auto* saveAs = new QMenu(QStringLiteral("Mentés másként"), this);
    acSaveAs = saveAs->addAction(QStringLiteral("Mentés másként"), this, [this] {
        TSaveDialog d;
        d.Filter = QStringLiteral("HTML|*.htm");
        d.DefaultExt = QStringLiteral(".htm");
        d.Options = ofOverwritePrompt;
        if (!d.Execute(this))
            return;
        QFile f(d.FileName);
        // Written as UTF-8, the encoding that the open action reads.
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.write(OuterHTML().toUtf8());
    });
    acPdfExport = saveAs->addAction(QStringLiteral("PDF export"), this, [this] { PdfExportClick(); });
    MainBar->addAction(saveAs->menuAction());
    MainBar->addSeparator();
    acNyomtatasiKep = add(MainBar, QStringLiteral("Nyomtatási kép"), [this] { NyomtatasiKepClick(); });
    acNyomtatas = add(MainBar, QStringLiteral("Nyomtatás"), [this] {
        QPrinter p;
        if (dialogs::PrintDialog(p, this,
                                QAbstractPrintDialog::PrintPageRange | QAbstractPrintDialog::PrintSelection))
            E->print(&p);
    });
    MainBar->addSeparator();
    add(MainBar, QStringLiteral("Másolás"), [this] { E->copy(); });
    add(MainBar, QStringLiteral("Kivágás"), [this] { E->cut(); }, QKeySequence(Qt::CTRL | Qt::Key_X));
    add(MainBar, QStringLiteral("Beillesztés"), [this] { E->paste(); });
    MainBar->addSeparator();
    add(MainBar, QStringLiteral("Visszavonás"), [this] { E->undo(); });
    add(MainBar, QStringLiteral("Újra"), [this] { E->redo(); });
    add(MainBar, QStringLiteral("Keresés"), [this] {
        // Offers the text of the highlight box as the search term, but works on a copy, so the
        // highlighting stays as it is.
        QString t = KiemelesEdit->text();
        // Searches from the caret towards the end of the document and does not start again from
        // the top. A cancelled or blank entry skips the search.
        if (frmGetValue::GetMemoValue(QStringLiteral("Keresés"), QStringLiteral("Szöveg:"), t, false, false))
            E->find(t);
    });
    MainBar->addSeparator();
    // Merges a format that holds just the property set by the caller, so other character styles in
    // a mixed selection survive.
    auto charFmt = [this](auto apply) {
        QTextCharFormat f;
        apply(f);
        E->mergeCurrentCharFormat(f);
    };
    add(MainBar, QStringLiteral("Félkövér"), [this, charFmt] {
        // The state at the caret decides for the whole selection: if it is not yet bold,
        // everything selected turns bold.
        const bool on = E->fontWeight() < QFont::Bold;
        charFmt([on](QTextCharFormat& f) { f.setFontWeight(on ? QFont::Bold : QFont::Normal); });
    }, QKeySequence(Qt::CTRL | Qt::Key_B));
    add(MainBar, QStringLiteral("Dőlt"), [this, charFmt] {
        const bool on = !E->fontItalic();
        charFmt([on](QTextCharFormat& f) { f.setFontItalic(on); });
    }, QKeySequence(Qt::CTRL | Qt::Key_I));
    add(MainBar, QStringLiteral("Aláhúzott"), [this, charFmt] {
        const bool on = !E->fontUnderline();
        charFmt([on](QTextCharFormat& f) { f.setFontUnderline(on); });
    }, QKeySequence(Qt::CTRL | Qt::Key_U));
    add(MainBar, QStringLiteral("Áthúzott"), [this, charFmt] {
        const bool on = !E->currentCharFormat().fontStrikeOut();
        charFmt([on](QTextCharFormat& f) { f.setFontStrikeOut(on); });
    });
    MainBar->addSeparator();
    // Subscript and superscript are values of the same property, so choosing one replaces the
    // other.
    add(MainBar, QStringLiteral("Alsó index"), [charFmt] {
        charFmt([](QTextCharFormat& f) { f.setVerticalAlignment(QTextCharFormat::AlignSubScript); });
    });
    add(MainBar, QStringLiteral("Felső index"), [charFmt] {
        charFmt([](QTextCharFormat& f) { f.setVerticalAlignment(QTextCharFormat::AlignSuperScript); });
    });
    MainBar->addSeparator();
    add(MainBar, QStringLiteral("Balra"), [this] { E->setAlignment(Qt::AlignLeft); }, QKeySequence(Qt::CTRL | Qt::Key_L));
    add(MainBar, QStringLiteral("Középre"), [this] { E->setAlignment(Qt::AlignHCenter); }, QKeySequence(Qt::CTRL | Qt::Key_E));
    add(MainBar, QStringLiteral("Jobbra"), [this] { E->setAlignment(Qt::AlignRight); }, QKeySequence(Qt::CTRL | Qt::Key_R));
    add(MainBar, QStringLiteral("Sorkizárt"), [this] { E->setAlignment(Qt::AlignJustify); });
    MainBar->addSeparator();
    add(MainBar, QStringLiteral("Felsorolás"), [this] { E->textCursor().createList(QTextListFormat::ListDisc); });
    add(MainBar, QStringLiteral("Számozás"), [this] { E->textCursor().createList(QTextListFormat::ListDecimal); });
    // The activated signal comes from a choice by the user, not from an index set in code.
    connect(ListStyleCombo, &QComboBox::activated, this, [this](int i) { ListStyleClick(i); });
    MainBar->addWidget(ListStyleCombo);
    add(MainBar, QStringLiteral("Behúzás növelése"), [this] {
        // textCursor returns a copy, but a block format set through it goes into the document, so
        // no setTextCursor is needed.
        QTextCursor c = E->textCursor();
        QTextBlockFormat f = c.blockFormat();
        f.setIndent(f.indent() + 1);
        c.setBlockFormat(f);
    }, QKeySequence(Qt::CTRL | Qt::Key_M));
    add(MainBar, QStringLiteral("Behúzás csökkentése"), [this] {
        QTextCursor c = E->textCursor();
        QTextBlockFormat f = c.blockFormat();
        // An indent of 0 stays 0 and cannot become negative.
        f.setIndent(std::max(0, f.indent() - 1));
        c.setBlockFormat(f);
    });
    MainBar->addSeparator();
    add(MainBar, QStringLiteral("Link szerkesztése"), [this] { LinkSzerkesztesClick(); }, QKeySequence(Qt::CTRL | Qt::Key_K));
    add(MainBar, QStringLiteral("Kép beillesztése"), [this] { KepBeillesztesClick(); });
    add(MainBar, QStringLiteral("Táblázat hozzáadása"), [this] { InsertTable(2, 2); });
    add(MainBar, QStringLiteral("Sor beszúrása"), [this] {
        // The new row goes below the caret's row: with the caret in row 0 it is inserted at index
        // 1. Outside a table currentTable is null and nothing happens.
        if (QTextTable* t = E->textCursor().currentTable())
            t->insertRows(t->cellAt(E->textCursor()).row() + 1, 1);
    });
    add(MainBar, QStringLiteral("Sor törlése"), [this] {
        if (QTextTable* t = E->textCursor().currentTable())
            t->removeRows(t->cellAt(E->textCursor()).row(), 1);
    });

    auto* hm = new QMenu(HeaderButton);
    hm->addAction(QStringLiteral("Normál"), this, [this] { HeaderClick(0); });
    // The level is captured by value, so each menu entry keeps its own number.
    for (int i = 1; i <= 5; ++i)
        hm->addAction(QStringLiteral("Header %1").arg(i), this, [this, i] { HeaderClick(i); });
    HeaderButton->setMenu(hm);
    FormatBar->addWidget(HeaderButton);
    for (int s : kFontSizes)
        SizeCombo->addItem(QString::number(s));
    fl->addWidget(SizeCombo);
    FormatBar->addWidget(g_font_allitas);
    connect(FontCombo, &QFontComboBox::currentFontChanged, this, [this](const QFont& f) {
        QTextCharFormat c;
        // Just the family is taken from the chosen font; size and weight of the text stay.
        c.setFontFamilies({f.family()});
        E->mergeCurrentCharFormat(c);
    });
    connect(SizeCombo, &QComboBox::textActivated, this, [this](const QString& s) {
        bool ok = false;
        const double v = s.toDouble(&ok);
        // Text that is not a number above 0 is ignored: "10.5" sets 10.5 points, while "0" and
        // "abc" change nothing.
        if (!ok || v <= 0)
            return;
        QTextCharFormat c;
        c.setFontPointSize(v);
        E->mergeCurrentCharFormat(c);
    });
    FormatBar->addSeparator();
    auto* snippets = new QMenu(QStringLiteral("Új elem"), this);
    snippets->addAction(QStringLiteral("Idézet"), this,
                        [this] { InsertSnippet(QStringLiteral("<blockquote type=cite>&nbsp;</blockquote>")); });
    snippets->addAction(QStringLiteral("Vízszintes vonal"), this, [this] { InsertSnippet(QStringLiteral("<hr>&nbsp;")); });
    snippets->addAction(QStringLiteral("Formázott szöveg"), this, [this] { InsertSnippet(QStringLiteral("<pre> </pre>")); });
    QMenu* pb = snippets->addMenu(QStringLiteral("Oldaltörés"));
    pb->addAction(QStringLiteral("Portrait"), this, [this] {
        InsertSnippet(QStringLiteral("<div style=\"page-break-before: always\" orientation=\"portrait\"></div>"));
    });
    pb->addAction(QStringLiteral("Landscape"), this, [this] {
        InsertSnippet(QStringLiteral("<div style=\"page-break-before: always\" orientation=\"landscape\"></div>"));
    });
    pb->addAction(QStringLiteral("Default"), this,
                  [this] { InsertSnippet(QStringLiteral("<div style=\"page-break-before: always\"></div>")); });
    FormatBar->addAction(snippets->menuAction());
    acForras = add(FormatBar, QStringLiteral("Forrás szerkesztése"), [this] { ForrasSzerkesztesClick(); });

    connect(E, &QTextEdit::cursorPositionChanged, this, &TNagyHTMLEditorFrame::CaretMoved);
    connect(KiemelesEdit, &QLineEdit::textChanged, this, &TNagyHTMLEditorFrame::Kiemeles);
    connect(TrackBar1, &QSlider::valueChanged, this, [this](int v) {
        QFont f = E->document()->defaultFont();
        // The slider is a percentage of the frame's own font size: at 10 points a value of 150
        // gives 15. The floor of 1 keeps the size positive at the low end. Text with an explicit
        // point size does not follow, since only the default font changes.
        f.setPointSizeF(std::max(1.0, font().pointSizeF() * v / 100.0));
        E->document()->setDefaultFont(f);
    });
    // Makes the editor send a signal in place of its own menu; ImageMenu still shows the standard
    // one away from pictures.
    E->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(E, &QTextEdit::customContextMenuRequested, this, &TNagyHTMLEditorFrame::ImageMenu);
    // The caret has not moved yet, so the caption, combo and tag path get their first values here.
    CaretMoved();
}

TNagyHTMLEditorFrame::~TNagyHTMLEditorFrame() = default;

// Replaces the edited text and the help text together. The log entries around each setHtml call
// show which of the two a slow or failed load had reached.
void TNagyHTMLEditorFrame::LoadHTMLs(const QString& HtmlText, const QString& SugoHtmlText)
{
    TervixNaplo::Naploz(QStringLiteral("HTML betöltés eljárás kezdete."));
    FHTMLText = HtmlText;
    FSugoHTMLText = SugoHtmlText;
    TervixNaplo::Naploz(QStringLiteral("HTML beállítása."));
    E->setHtml(HtmlText);
    TervixNaplo::Naploz(QStringLiteral("- kész."));
    TervixNaplo::Naploz(QStringLiteral("Súgó HTML beállítása."));
    SugoPanel->setHtml(SugoHtmlText);
    TervixNaplo::Naploz(QStringLiteral("- kész."));
    TervixNaplo::Naploz(QStringLiteral("Súgó panel."));
    // The help panel is visible only when there is help text, also after an earlier load had shown
    // it.
    SetSugoPanel(!SugoHtmlText.isEmpty());
    TervixNaplo::Naploz(QStringLiteral("HTML betöltés eljárás vége."));
}

// Qt writes this HTML from its document model, so it differs from the loaded text even when
// nothing was edited.
QString TNagyHTMLEditorFrame::OuterHTML() const
{
    return E->toHtml();
}

void TNagyHTMLEditorFrame::SavePDFbe(const QString& FileName)
{
    // toHtml does not carry the default style sheet, where KepBeillesztesClick puts a page
    // background, so it is handed over separately.
    TervixHtPreviewFrame::SaveHtmlToPDF(OuterHTML(), FileName, E->document()->defaultStyleSheet());
}

void TNagyHTMLEditorFrame::PdfExportClick()
{
    SavePDFbe(QString());
}

void TNagyHTMLEditorFrame::NyomtatasiKepClick()
{
    TervixHtPreviewFrame::ShowHtmlPrintPreview(OuterHTML(), E->document()->defaultStyleSheet(),
                                               QStringLiteral("Előnézet"), 1200, 800);
}

void TNagyHTMLEditorFrame::SetSugoPanel(bool On)
{
    SugoPanel->setVisible(On);
}

void TNagyHTMLEditorFrame::SetEditorCombos(bool) {}

void TNagyHTMLEditorFrame::ForrasSzerkesztesClick()
{
    const QString old = OuterHTML();
    QString text = old;
    // Empty source is accepted here, which lets the user clear the whole page.
    if (!frmGetValue::GetMemoValue(QStringLiteral("Forrás szerkesztése"), QStringLiteral("Kód:"), text, true, true))
        return;
    // Without a change the document is left alone, because setHtml would drop the undo history and
    // move the caret.
    if (text == old)
        return;
    E->setHtml(text);
    // Replacing the whole text is an edit by the user too, so the flag is set by hand.
    E->document()->setModified(true);
}

void TNagyHTMLEditorFrame::InsertSnippet(const QString& Html)
{
    E->textCursor().insertHtml(Html);
}

void TNagyHTMLEditorFrame::InsertTable(int Rows, int Cols)
{
    QTextTableFormat f;
    f.setBorder(1);
    f.setCellPadding(2);
    f.setCellSpacing(0);
    E->textCursor().insertTable(Rows, Cols, f);
}

QString TNagyHTMLEditorFrame::HeaderCaption() const
{
    const int level = E->textCursor().blockFormat().headingLevel();
    return level >= 1 && level <= 5 ? QStringLiteral("Header %1").arg(level) : QStringLiteral("Normál");
}

// Level 0 turns the paragraph back to normal, 1 to 5 make it a heading. The level alone is a mark
// in the block format; the visible size and weight are set on the characters.
void TNagyHTMLEditorFrame::HeaderClick(int Level)
{
    QTextCursor c = E->textCursor();
    // Groups the block and character changes into one undo step.
    c.beginEditBlock();
    QTextBlockFormat b = c.blockFormat();
    b.setHeadingLevel(Level);
    c.setBlockFormat(b);
    // The selection is made on a second cursor, so the user's caret and selection do not change.
    QTextCursor whole = c;
    whole.select(QTextCursor::BlockUnderCursor);
    QTextCharFormat f;
    // The adjustment is relative to the normal size: level 1 gives 3, level 4 gives 0 and level 5
    // gives -1.
    f.setProperty(QTextFormat::FontSizeAdjustment, Level ? 4 - Level : 0);
    f.setFontWeight(Level ? QFont::Bold : QFont::Normal);
    whole.mergeCharFormat(f);
    c.endEditBlock();
    // A format change does not move the caret, so the display is refreshed by a direct call.
    CaretMoved();
}

// True only for the five numbering styles that the combo offers; in a bullet list or outside a
// list the combo is disabled.
bool TNagyHTMLEditorFrame::ListStyleEnabled() const
{
    const QTextList* l = E->textCursor().currentList();
    if (!l)
        return false;
    const auto s = l->format().style();
    return s == QTextListFormat::ListDecimal || s == QTextListFormat::ListLowerAlpha ||
           s == QTextListFormat::ListUpperAlpha || s == QTextListFormat::ListLowerRoman ||
           s == QTextListFormat::ListUpperRoman;
}

void TNagyHTMLEditorFrame::ListStyleClick(int Index)
{
    QTextList* l = E->textCursor().currentList();
    // The index is checked against ListStyleMemo, while styles below has five entries. The two
    // lists must be kept the same length and in the same order.
    if (!l || !ListStyleEnabled() || Index < 0 || Index >= ListStyleMemo.size())
        return;
    // CSS list-style-type names in the order of the combo.
    static const QTextListFormat::Style styles[] = {QTextListFormat::ListDecimal, QTextListFormat::ListLowerAlpha,
                                                    QTextListFormat::ListUpperAlpha, QTextListFormat::ListLowerRoman,
                                                    QTextListFormat::ListUpperRoman};
    // Starts from the present format, so the list's indent and other settings are kept.
    QTextListFormat f = l->format();
    f.setStyle(styles[Index]);
    l->setFormat(f);
}

// Rebuilds a likely tag path from formats, because the document keeps no HTML tags. Bold text in a
// bullet list inside a table gives "html > body > table > tr > td > ul > li > b".
QString TNagyHTMLEditorFrame::TagPath() const
{
    const QTextCursor c = E->textCursor();
    QStringList path{QStringLiteral("html"), QStringLiteral("body")};
    if (QTextTable* t = c.currentTable()) {
        Q_UNUSED(t);
        path << QStringLiteral("table") << QStringLiteral("tr") << QStringLiteral("td");
    }
    if (const QTextList* l = c.currentList()) {
        // The three bullet styles count as ul, every other style as ol.
        path << (l->format().style() == QTextListFormat::ListDisc || l->format().style() == QTextListFormat::ListCircle ||
                         l->format().style() == QTextListFormat::ListSquare
                     ? QStringLiteral("ul")
                     : QStringLiteral("ol"))
             << QStringLiteral("li");
    } else {
        const int h = c.blockFormat().headingLevel();
        path << (h ? QStringLiteral("h%1").arg(h) : QStringLiteral("p"));
    }
    const QTextCharFormat f = c.charFormat();
    if (f.isAnchor())
        path << QStringLiteral("a");
    if (f.fontWeight() >= QFont::Bold)
        path << QStringLiteral("b");
    if (f.fontItalic())
        path << QStringLiteral("i");
    // Links are underlined by ApplyLink, so an underline inside a link is not reported as a
    // separate tag.
    if (f.fontUnderline() && !f.isAnchor())
        path << QStringLiteral("u");
    return path.join(QStringLiteral(" > "));
}

void TNagyHTMLEditorFrame::CaretMoved()
{
    HeaderButton->setText(HeaderCaption());
    ListStyleCombo->setEnabled(ListStyleEnabled());
    HtTagNavigator1->setText(TagPath());
}

// Marks every match with extra selections. These are drawn over the text and are not part of the
// document, so they reach neither the saved HTML nor the undo history.
void TNagyHTMLEditorFrame::Kiemeles(const QString& Text)
{
    QList<QTextEdit::ExtraSelection> sel;
    const QString needle = Text.toLower();
    if (!needle.isEmpty()) {
        QTextCursor c(E->document());
        // Each search goes on from the end of the previous match, so matches do not overlap: "aa"
        // is marked twice in "aaaa". A null cursor means no further match and ends the loop.
        while (!(c = E->document()->find(needle, c)).isNull()) {
            QTextEdit::ExtraSelection s;
            s.cursor = c;
            s.format.setBackground(Qt::yellow);
            sel << s;
        }
    }
    // For an empty search text the list is empty, which removes the old marks.
    E->setExtraSelections(sel);
}

// Picks the target in this order: the link around the caret, the selection, the word at the caret,
// and last the address itself inserted as new text. Only the inserted text is new; in the other
// cases the link format is merged, so bold or italic stays.
void TNagyHTMLEditorFrame::ApplyLink(const QString& Url, const QString& Title, const QString& Target)
{
    QTextCursor c = E->textCursor();
    QTextCharFormat f;
    f.setAnchor(true);
    f.setAnchorHref(Url);
    if (!Title.isEmpty())
        f.setToolTip(Title);
    Q_UNUSED(Target);  // Qt's rich text keeps no link target
    f.setForeground(E->palette().link());
    f.setFontUnderline(true);
    c.beginEditBlock();
    if (c.charFormat().isAnchor() && !c.hasSelection()) {
        // The whole link under the caret.
        QTextBlock b = c.block();
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment fr = it.fragment();
            // The character format at a caret is that of the character before it, so a caret just
            // behind the link counts as well. For a link at position 10 with length 5, contains
            // covers 10 to 14 and the second test covers 15.
            if (fr.contains(c.position()) || fr.position() + fr.length() == c.position()) {
                QTextCursor s(E->document());
                s.setPosition(fr.position());
                s.setPosition(fr.position() + fr.length(), QTextCursor::KeepAnchor);
                s.mergeCharFormat(f);
                break;
            }
        }
    } else {
        if (!c.hasSelection()) {
            const QString t = c.block().text();
            const int p = c.positionInBlock();
            // The test on p keeps the index inside the text when the caret stands at the start of
            // the paragraph.
            const bool before = p > 0 && IsWordChar(t[p - 1]);
            const bool after = p < t.size() && IsWordChar(t[p]);
            if (before || after)
                c.select(QTextCursor::WordUnderCursor);
        }
        // Tested again, because the word may have been selected just above.
        if (!c.hasSelection()) {
            c.insertText(Url, f);
        } else {
            c.mergeCharFormat(f);
            // Drops the selection, so that typing next does not overwrite the linked text.
            c.clearSelection();
        }
        // c is a copy, so the editor's own caret follows only after this call.
        E->setTextCursor(c);
    }
    c.endEditBlock();
    if (OnAfterAction)
        OnAfterAction();
}

void TNagyHTMLEditorFrame::LinkSzerkesztesClick()
{
    QTextCursor c = E->textCursor();
    QString url, title, target;
    // On an existing link the dialog starts with its address and title, otherwise with empty
    // fields.
    if (c.charFormat().isAnchor()) {
        url = c.charFormat().anchorHref();
        title = c.charFormat().toolTip();
    }
    if (!URLSzerkesztes::EditLink(url, title, target))
        return;
    ApplyLink(url, title, target);
}

void TNagyHTMLEditorFrame::KepBeillesztesClick()
{
    TAddImageForm f;
    const QTextCursor c = E->textCursor();
    QStringList tags;
    if (c.currentTable())
        tags << QStringLiteral("td") << QStringLiteral("tr") << QStringLiteral("table");
    // The innermost element comes first: a plain paragraph in a table gives p, td, tr, table,
    // body, and outside a table p, body.
    tags.prepend(c.blockFormat().headingLevel() ? QStringLiteral("h%1").arg(c.blockFormat().headingLevel())
                                                : QStringLiteral("p"));
    tags << QStringLiteral("body");
    f.cbElement->addItems(tags);
    f.cbElement->setCurrentIndex(0);
    if (f.ShowModal() != mrOk)
        return;
    const QString file = f.edFile->text().trimmed();
    if (!file.isEmpty() && f.cbEmbed->isChecked()) {
        QFile in(file);
        if (!in.open(QIODevice::ReadOnly))
            throw Exception(QStringLiteral("Nem található a fájl: ") + file);
        const QByteArray bytes = ReadAllWithin(in, CKepFajlHatar);
        QImage img;
        img.loadFromData(bytes);
        // The whole picture is carried in the image name as a data address, so the saved HTML
        // needs no separate file. The type comes from the file suffix: "Foto.PNG" gives
        // "data:image/png;base64,".
        const QString name = QStringLiteral("data:image/%1;base64,").arg(QFileInfo(file).suffix().toLower()) +
                             QString::fromLatin1(bytes.toBase64());
        // Registers the decoded picture under the same name, which lets the editor draw it at
        // once.
        E->document()->addResource(QTextDocument::ImageResource, QUrl(name), img);
        QTextImageFormat im;
        im.setName(name);
        E->textCursor().insertImage(im);
        return;
    }
    const QString url = uAddImage::KepURL(file, f.edUrl->text().trimmed());
    if (f.rbHatter->isChecked()) {
        // Qt's rich text has backgrounds on table cells and the page only.
        QTextCursor cur = E->textCursor();
        // Index 1 is td only when the caret is in a table; outside one it is body, so the table is
        // tested first.
        if (QTextTable* t = cur.currentTable(); t && f.cbElement->currentIndex() == 1) {
            QTextTableCellFormat cf = t->cellAt(cur).format().toTableCellFormat();
            cf.setBackground(QBrush(QImage(QUrl(url).toLocalFile())));
            t->cellAt(cur).setFormat(cf);
        } else {
            // The rule is appended, so existing styles stay and a later background stands after an
            // earlier one.
            E->document()->setDefaultStyleSheet(E->document()->defaultStyleSheet() +
                                                QStringLiteral("body {background-image: url('%1');}").arg(url));
        }
        return;
    }
    QTextImageFormat im;
    im.setName(url);
    // A width or height of 0 is not passed on, which leaves that side to the picture.
    if (f.seWidth->value() > 0)
        im.setWidth(f.seWidth->value());
    if (f.seHeight->value() > 0)
        im.setHeight(f.seHeight->value());
    if (f.rbBal->isChecked())
        im.setProperty(QTextFormat::CssFloat, QTextFrameFormat::FloatLeft);
    else if (f.rbJobb->isChecked())
        im.setProperty(QTextFormat::CssFloat, QTextFrameFormat::FloatRight);
    E->textCursor().insertImage(im);
}

void TNagyHTMLEditorFrame::ImageMenu(const QPoint& pos)
{
    // The caret position comes from the mouse point, not from the editor's caret, so a right click
    // need not select the picture first.
    QTextCursor c = E->cursorForPosition(pos);
    QTextCharFormat f = c.charFormat();
    // The format belongs to the character before the position. A click on the left half of a
    // picture lands in front of it, so one step forward is tried too.
    if (!f.isImageFormat()) {
        c.movePosition(QTextCursor::NextCharacter);
        f = c.charFormat();
    }
    if (!f.isImageFormat()) {
        E->createStandardContextMenu()->exec(E->mapToGlobal(pos));
        return;
    }
    ImageElement = f;
    // The position is behind the picture at this point, so the picture's own character is one
    // before it: position 8 gives 7.
    ImagePosition = c.position() - 1;
    QMenu m(this);
    // Without a stored float the property reads 0, which is InFlow, so "Inline" gets the check
    // mark.
    const int cur = f.intProperty(QTextFormat::CssFloat);
    QAction* l = m.addAction(QStringLiteral("Balra igazítás"), this, [this] { ImageAlignClick(1); });
    QAction* r = m.addAction(QStringLiteral("Jobbra igazítás"), this, [this] { ImageAlignClick(2); });
    QAction* i = m.addAction(QStringLiteral("Inline"), this, [this] { ImageAlignClick(0); });
    for (QAction* a : {l, r, i})
        a->setCheckable(true);
    (cur == QTextFrameFormat::FloatLeft ? l : cur == QTextFrameFormat::FloatRight ? r : i)->setChecked(true);
    m.addSeparator();
    m.addAction(QStringLiteral("Törlés"), this, [this] { ImageDeleteClick(); });
    m.exec(E->mapToGlobal(pos));
}

// Position 1 floats the picture left, 2 right, and any other value puts it back into the line.
void TNagyHTMLEditorFrame::ImageAlignClick(int Position)
{
    if (ImagePosition < 0)
        return;
    QTextCursor c(E->document());
    c.setPosition(ImagePosition);
    // A picture takes one character in the document, so selecting one character selects it whole.
    c.setPosition(ImagePosition + 1, QTextCursor::KeepAnchor);
    QTextImageFormat f = c.charFormat().toImageFormat();
    // Not valid when the character at this place is no picture, in which case nothing is changed.
    if (!f.isValid())
        return;
    f.setProperty(QTextFormat::CssFloat, Position == 1   ? QTextFrameFormat::FloatLeft
                                         : Position == 2 ? QTextFrameFormat::FloatRight
                                                         : QTextFrameFormat::InFlow);
    // f is the picture's full format with just the float changed, so its name and size are kept.
    c.setCharFormat(f);
}

void TNagyHTMLEditorFrame::ImageDeleteClick()
{
    if (ImagePosition < 0 || !frmTervixMsgDialog::TervixQuestion(QStringLiteral("Valóban törli a képet?")))
        return;
    QTextCursor c(E->document());
    c.setPosition(ImagePosition);
    c.setPosition(ImagePosition + 1, QTextCursor::KeepAnchor);
    // Checked again, so that ordinary text at the stored position is not removed.
    if (c.charFormat().isImageFormat())
        c.removeSelectedText();
    // The position no longer points at a picture; -1 makes both picture actions return at once
    // until the menu sets it again.
    ImagePosition = -1;
}
