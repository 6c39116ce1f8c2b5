/*
 * Builds a small rich-text editor whose toolbar actions work straight on the QTextEdit's current
 * selection or caret. Style actions read the present state, invert it and merge just that one
 * property. The large editor is reached through SzerkesztoClick, which passes the result to the
 * virtual StoreEditedText, so a derived frame can send the text elsewhere than into the editor.
 */
#include "ui/framehtmleditor.h"

#include "ui/htmleditor.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFontComboBox>
#include <QMenu>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextList>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

THtmlEditorFrame::THtmlEditorFrame(QWidget* parent) : QWidget(parent)
{
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    Beallitasok = new QToolBar(QStringLiteral("Beállítások"), this);
    l->addWidget(Beallitasok);
    HtmlEditor = new QTextEdit(this);
    HtmlEditor->setObjectName(QStringLiteral("HtmlEditor"));
    l->addWidget(HtmlEditor, 1);
    // The format starts empty and gets one property from the caller, so merging it leaves the
    // font, colour and other styles of the selection as they were.
    auto merge = [this](auto apply) {
        QTextCharFormat f;
        apply(f);
        HtmlEditor->mergeCurrentCharFormat(f);
    };
    Beallitasok->addAction(QStringLiteral("Félkövér"), this, [this, merge] {
        // Any weight below bold, such as demi-bold, turns bold first; a second click then gives
        // normal weight.
        const bool on = HtmlEditor->fontWeight() < QFont::Bold;
        merge([on](QTextCharFormat& f) { f.setFontWeight(on ? QFont::Bold : QFont::Normal); });
    });
    Beallitasok->addAction(QStringLiteral("Dőlt"), this, [this, merge] {
        const bool on = !HtmlEditor->fontItalic();
        merge([on](QTextCharFormat& f) { f.setFontItalic(on); });
    });
    Beallitasok->addAction(QStringLiteral("Aláhúzott"), this, [this, merge] {
        const bool on = !HtmlEditor->fontUnderline();
        merge([on](QTextCharFormat& f) { f.setFontUnderline(on); });
    });
    Beallitasok->addAction(QStringLiteral("Áthúzott"), this, [this, merge] {
        const bool on = !HtmlEditor->currentCharFormat().fontStrikeOut();
        merge([on](QTextCharFormat& f) { f.setFontStrikeOut(on); });
    });
    Beallitasok->addSeparator();
    auto* align = new QMenu(QStringLiteral("Igazítás"), this);
    align->addAction(QStringLiteral("Balra"), this, [this] { HtmlEditor->setAlignment(Qt::AlignLeft); });
    align->addAction(QStringLiteral("Középre"), this, [this] { HtmlEditor->setAlignment(Qt::AlignHCenter); });
    align->addAction(QStringLiteral("Jobbra"), this, [this] { HtmlEditor->setAlignment(Qt::AlignRight); });
    align->addAction(QStringLiteral("Sorkizárt"), this, [this] { HtmlEditor->setAlignment(Qt::AlignJustify); });
    Beallitasok->addAction(align->menuAction());
    Beallitasok->addAction(QStringLiteral("Felsorolás"), this,
                           [this] { HtmlEditor->textCursor().createList(QTextListFormat::ListDisc); });
    Beallitasok->addAction(QStringLiteral("Kép beillesztése vágólapról"), this, [this] {
        const QMimeData* m = QApplication::clipboard()->mimeData();
        // Without a picture on the clipboard the action does nothing.
        if (m && m->hasImage())
            HtmlEditor->textCursor().insertImage(qvariant_cast<QImage>(m->imageData()));
    });
    HeaderButton = new QToolButton(this);
    HeaderButton->setText(QStringLiteral("Normál"));
    Beallitasok->addWidget(HeaderButton);
    FontCombo = new QFontComboBox(this);
    Beallitasok->addWidget(FontCombo);
    SizeCombo = new QComboBox(this);
    for (int s : {8, 9, 10, 11, 12, 14, 16, 18, 20, 24, 28, 36})
        SizeCombo->addItem(QString::number(s));
    Beallitasok->addWidget(SizeCombo);
    acSzerkeszto = Beallitasok->addAction(QStringLiteral("Szerkesztő"), this, [this] { SzerkesztoClick(); });
    acSablonok = Beallitasok->addAction(QStringLiteral("Sablonok"));
    // Has no handler here and stays hidden; a derived frame that offers templates shows and
    // connects it.
    acSablonok->setVisible(false);
    // Moving the caret into another paragraph may change the heading level, so the caption is
    // worked out again each time.
    connect(HtmlEditor, &QTextEdit::cursorPositionChanged, this, [this] { HeaderButton->setText(HeaderCaption()); });
}

THtmlEditorFrame::~THtmlEditorFrame() = default;

QString THtmlEditorFrame::HeaderCaption() const
{
    const int level = HtmlEditor->textCursor().blockFormat().headingLevel();
    // Level 0 is an ordinary paragraph. A level 6 heading, possible in loaded HTML, is also shown
    // as "Normál", since just 1 to 5 have captions.
    return level >= 1 && level <= 5 ? QStringLiteral("Header %1").arg(level) : QStringLiteral("Normál");
}

void THtmlEditorFrame::SzerkesztoClick()
{
    QString html = HtmlEditor->toHtml();
    // The dialog works on a local copy, so a false result leaves the editor untouched.
    if (HtmlEditor::HTMLSzerkesztes(html, QString()))
        StoreEditedText(html);
}

// Default target of the large editor's text; the data-bound frame overrides it to write its field.
void THtmlEditorFrame::StoreEditedText(const QString& Html)
{
    HtmlEditor->setHtml(Html);
}
