#include "ui/framerichedit.h"

#include "framework/kxsimpletranstools.h"
#include "platform/db/dataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/richedit.h"
#include "platform/gui/dialogs.h"
#include "ui/re_sablonszoveg.h"

#include <QAction>
#include <QActionGroup>
#include <QColor>
#include <QComboBox>
#include <QFont>
#include <QFontComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextList>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace frameRichEdit {

QString FontLeiras(const QFont& Font)
{
    QString style;
    if (Font.bold())
        style += u'B';
    if (Font.italic())
        style += u'I';
    if (Font.underline())
        style += u'U';
    if (Font.strikeOut())
        style += u'S';
    return Font.family() + u' ' + QString::number(qRound(Font.pointSizeF())) + QStringLiteral(" [") + style + u']';
}

}  // namespace frameRichEdit

namespace {

QString YesNo(bool b) { return b ? QStringLiteral("igen") : QStringLiteral("nem"); }

QFont SelectionFont(QTextEdit* e)
{
    const QTextCharFormat f = e->currentCharFormat();
    QFont font = e->document()->defaultFont();
    const QStringList families = f.fontFamilies().toStringList();
    if (!families.isEmpty())
        font.setFamily(families.first());
    if (f.hasProperty(QTextFormat::FontPointSize))
        font.setPointSizeF(f.fontPointSize());
    if (f.hasProperty(QTextFormat::FontWeight))
        font.setBold(f.fontWeight() >= QFont::DemiBold);
    if (f.hasProperty(QTextFormat::FontItalic))
        font.setItalic(f.fontItalic());
    font.setUnderline(f.fontUnderline());
    font.setStrikeOut(f.fontStrikeOut());
    return font;
}

QTextCharFormat FontFormat(const QFont& font)
{
    QTextCharFormat f;
    f.setFontFamilies(QStringList{font.family()});
    f.setFontPointSize(font.pointSizeF());
    f.setFontWeight(font.bold() ? QFont::Bold : QFont::Normal);
    f.setFontItalic(font.italic());
    f.setFontUnderline(font.underline());
    f.setFontStrikeOut(font.strikeOut());
    return f;
}

}  // namespace

QFont& TRichEditFrame::DefaultFont()
{
    static QFont font(QStringLiteral("Tahoma"), 10);
    return font;
}

TRichEditFrame::TRichEditFrame(QWidget* Owner) : QWidget(Owner)
{
    setObjectName(QStringLiteral("RichEditFrame"));
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    Format = new QToolBar(QStringLiteral("Format"), this);
    l->addWidget(Format);
    Editor = new TcxDBRichEdit(this);
    Editor->setObjectName(QStringLiteral("Editor"));
    QTextEdit* e = Editor->RichEdit();
    e->setFont(QFont(QStringLiteral("Tahoma"), 10));
    e->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    e->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    e->setTabChangesFocus(false);
    l->addWidget(Editor, 1);
    HiddenButton = new QPushButton(this);
    HiddenButton->setFixedSize(0, 0);
    HiddenButton->setFlat(true);

    auto action = [this](const QString& text, const QKeySequence& key = QKeySequence(), bool checkable = false) {
        auto* a = new QAction(text, this);
        a->setShortcut(key);
        a->setCheckable(checkable);
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(a);
        return a;
    };
    acCut = action(QStringLiteral("Kivágás"));
    acCopy = action(QStringLiteral("Másolás"));
    acPaste = action(QStringLiteral("Beillesztés"));
    acClear = action(QStringLiteral("Törlés"));
    acSelectAll = action(QStringLiteral("Mindet kijelöl"), QKeySequence(Qt::CTRL | Qt::Key_A));
    acFont = action(QStringLiteral("&Font"));
    acBold = action(QStringLiteral("Félkövér"), QKeySequence(Qt::CTRL | Qt::Key_B), true);
    acItalic = action(QStringLiteral("Dőlt"), QKeySequence(Qt::CTRL | Qt::Key_I), true);
    acUnderline = action(QStringLiteral("Aláhúzás"), QKeySequence(Qt::CTRL | Qt::Key_U), true);
    actStrike = action(QStringLiteral("Áthúzás"), QKeySequence(), true);
    acAlignLeft = action(QStringLiteral("Igazítás balra"), QKeySequence(Qt::CTRL | Qt::Key_L), true);
    acAlignRight = action(QStringLiteral("Igazítás jobbra"), QKeySequence(Qt::CTRL | Qt::Key_R), true);
    acAlignCenter = action(QStringLiteral("Igazítás középre"), QKeySequence(Qt::CTRL | Qt::Key_E), true);
    acAlignLeft->setData(0);
    acAlignRight->setData(1);
    acAlignCenter->setData(2);
    AlignGroup = new QActionGroup(this);
    AlignGroup->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    for (QAction* a : {acAlignLeft, acAlignRight, acAlignCenter})
        AlignGroup->addAction(a);
    acBullets = action(QStringLiteral("Felsorolás"), QKeySequence(), true);
    acFontColor = action(QStringLiteral("Font szín"));
    acBold->setData(1);
    acItalic->setData(2);
    acUnderline->setData(4);
    actStrike->setData(8);

    FontName = new QFontComboBox(this);
    FontName->setObjectName(QStringLiteral("FontName"));
    FontName->setToolTip(QStringLiteral("Font"));
    Format->addWidget(FontName);
    FontSize = new QComboBox(this);
    FontSize->setObjectName(QStringLiteral("FontSize"));
    FontSize->setToolTip(QStringLiteral("Font méret"));
    FontSize->setEditable(true);
    FontSize->setMaxVisibleItems(12);
    for (int s : {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72})
        FontSize->addItem(QString::number(s));
    Format->addWidget(FontSize);
    FontColorButton = new QToolButton(this);
    FontColorButton->setDefaultAction(acFontColor);
    FontColorButton->setPopupMode(QToolButton::MenuButtonPopup);
    auto* colorMenu = new QMenu(FontColorButton);
    acSzinBeallitasa = colorMenu->addAction(QStringLiteral("Szín beállítása"));
    FontColorButton->setMenu(colorMenu);
    Format->addWidget(FontColorButton);
    FontColorCombo = new QComboBox(this);
    FontColorCombo->setObjectName(QStringLiteral("FontColorCombo"));
    FontColorCombo->setToolTip(QStringLiteral("Font szín"));
    const QList<QPair<QString, QColor>> colors = {
        {QStringLiteral("Fekete"), Qt::black},      {QStringLiteral("Piros"), QColor(255, 0, 0)},
        {QStringLiteral("Zöld"), QColor(0, 128, 0)}, {QStringLiteral("Kék"), QColor(0, 0, 255)},
        {QStringLiteral("Sárga"), QColor(255, 255, 0)}, {QStringLiteral("Szürke"), QColor(128, 128, 128)},
        {QStringLiteral("Fehér"), Qt::white}};
    for (const auto& c : colors) {
        QPixmap p(12, 12);
        p.fill(c.second);
        FontColorCombo->addItem(QIcon(p), c.first, c.second);
    }
    Format->addWidget(FontColorCombo);
    for (QAction* a : {acBold, acItalic, acUnderline, actStrike})
        Format->addAction(a);
    Format->addSeparator();
    for (QAction* a : {acAlignLeft, acAlignCenter, acAlignRight})
        Format->addAction(a);
    Sorkoz = new QComboBox(this);
    Sorkoz->setObjectName(QStringLiteral("Sorkoz"));
    Sorkoz->setToolTip(QStringLiteral("Sorköz"));
    Sorkoz->addItems({QStringLiteral("1"), QStringLiteral("1.5"), QStringLiteral("2")});
    Format->addWidget(Sorkoz);
    Format->addSeparator();
    Format->addAction(acBullets);
    Format->addSeparator();
    for (QAction* a : {acCopy, acCut, acPaste})
        Format->addAction(a);
    btnSablonok = new QPushButton(QStringLiteral("Sablonok"), this);
    btnSablonok->setObjectName(QStringLiteral("btnSablonok"));
    Format->addWidget(btnSablonok);

    FormatPopup = new QMenu(this);
    for (QAction* a : {acFont, acFontColor, acBold, acItalic, acUnderline, actStrike})
        FormatPopup->addAction(a);
    e->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(e, &QWidget::customContextMenuRequested, this, [this, e](const QPoint& p) {
        QMenu m;
        m.addAction(acCopy);
        m.addAction(acCut);
        m.addAction(acPaste);
        m.exec(e->viewport()->mapToGlobal(p));
    });

    connect(acCut, &QAction::triggered, e, &QTextEdit::cut);
    connect(acCopy, &QAction::triggered, e, &QTextEdit::copy);
    connect(acPaste, &QAction::triggered, e, &QTextEdit::paste);
    connect(acSelectAll, &QAction::triggered, e, &QTextEdit::selectAll);
    connect(acClear, &QAction::triggered, this, [e] { e->textCursor().removeSelectedText(); });
    connect(acFont, &QAction::triggered, this, &TRichEditFrame::FontClick);
    for (QAction* a : {acBold, acItalic, acUnderline, actStrike})
        connect(a, &QAction::triggered, this, [this, a] { StyleClick(a); });
    for (QAction* a : {acAlignLeft, acAlignRight, acAlignCenter})
        connect(a, &QAction::triggered, this, [this, a] { AlignClick(a); });
    connect(acBullets, &QAction::triggered, this, &TRichEditFrame::BulletsClick);
    connect(acFontColor, &QAction::triggered, this, &TRichEditFrame::ApplyFontColor);
    connect(acSzinBeallitasa, &QAction::triggered, this, &TRichEditFrame::SzinBeallitasaClick);
    connect(FontColorCombo, &QComboBox::activated, this, &TRichEditFrame::FontColorComboChange);
    connect(FontName, &QFontComboBox::currentFontChanged, this, &TRichEditFrame::FontNameChange);
    connect(FontSize, &QComboBox::activated, this, &TRichEditFrame::FontSizeChange);
    connect(FontSize->lineEdit(), &QLineEdit::editingFinished, this, &TRichEditFrame::FontSizeChange);
    connect(Sorkoz, &QComboBox::activated, this, &TRichEditFrame::SorkozChange);
    connect(btnSablonok, &QPushButton::clicked, this, &TRichEditFrame::SablonokClick);
    connect(e, &QTextEdit::cursorPositionChanged, this, &TRichEditFrame::RefreshControls);
    connect(e, &QTextEdit::currentCharFormatChanged, this, &TRichEditFrame::RefreshControls);
    connect(e, &QTextEdit::selectionChanged, this, &TRichEditFrame::RefreshControls);

    Fordito = new TTervixForditoObjektum(this);
    Fordito->FormTranslation(this, false);
    RefreshControls();
}

TRichEditFrame::~TRichEditFrame() = default;

void TRichEditFrame::HidebbSablonok()
{
    btnSablonok->setVisible(false);
}

void TRichEditFrame::SetDataBinding(TDataSource* DataSource, const QString& DataField)
{
    Editor->DataBinding()->SetDataSource(DataSource);
    Editor->DataBinding()->SetDataField(DataField);
    Editor->DataBinding()->UpdateDisplay();
}

TField* TRichEditFrame::Field() const
{
    return Editor->DataBinding()->Field();
}

QString TRichEditFrame::DataSourceName() const { return Editor->DataSourceName(); }
void TRichEditFrame::SetDataSourceName(const QString& Name) { Editor->SetDataSourceName(Name); }
QString TRichEditFrame::DataFieldName() const { return Editor->DataFieldName(); }
void TRichEditFrame::SetDataFieldName(const QString& Name) { Editor->SetDataFieldName(Name); }

QString TRichEditFrame::SablonKulcs() const
{
    QString table = FTablanev;
    if (table.isEmpty() && Editor->DataBinding()->DataSet())
        table = Editor->DataBinding()->DataSet()->Name();
    return (table + u'.' + Editor->DataBinding()->DataField()).toLower();
}

void TRichEditFrame::RefreshControls()
{
    QTextEdit* e = Editor->RichEdit();
    FUpdatingControls = true;
    const QFont font = SelectionFont(e);
    FontSize->setCurrentText(QString::number(qRound(font.pointSizeF())));
    FontName->setCurrentFont(QFont(font.family()));
    acBold->setChecked(font.bold());
    acItalic->setChecked(font.italic());
    acUnderline->setChecked(font.underline());
    actStrike->setChecked(font.strikeOut());
    acBullets->setChecked(e->textCursor().currentList() != nullptr);
    const Qt::Alignment a = e->alignment() & Qt::AlignHorizontal_Mask;
    if (a & Qt::AlignRight)
        acAlignRight->setChecked(true);
    else if (a & Qt::AlignHCenter)
        acAlignCenter->setChecked(true);
    else
        acAlignLeft->setChecked(true);
    FUpdatingControls = false;
}

void TRichEditFrame::MergeFormat(const QTextCharFormat& Format)
{
    Editor->RichEdit()->mergeCurrentCharFormat(Format);
}

void TRichEditFrame::FontNameChange()
{
    if (FUpdatingControls)
        return;
    QTextCharFormat f;
    f.setFontFamilies(QStringList{FontName->currentFont().family()});
    MergeFormat(f);
}

void TRichEditFrame::FontSizeChange()
{
    if (FUpdatingControls)
        return;
    bool ok = false;
    const int size = FontSize->currentText().trimmed().toInt(&ok);
    if (!ok || size <= 0) {
        // not a size: the selection keeps its size, the box shows it again
        RefreshControls();
        return;
    }
    QTextCharFormat f;
    f.setFontPointSize(size);
    MergeFormat(f);
}

void TRichEditFrame::StyleClick(QAction* Action)
{
    const bool on = Action->isChecked();
    QTextCharFormat f;
    switch (Action->data().toInt()) {
    case 1: f.setFontWeight(on ? QFont::Bold : QFont::Normal); break;
    case 2: f.setFontItalic(on); break;
    case 4: f.setFontUnderline(on); break;
    case 8: f.setFontStrikeOut(on); break;
    default: return;
    }
    MergeFormat(f);
}

void TRichEditFrame::AlignClick(QAction* Action)
{
    static const Qt::Alignment aligns[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter};
    Editor->RichEdit()->setAlignment(Action->isChecked() ? aligns[qBound(0, Action->data().toInt(), 2)]
                                                         : Qt::AlignLeft);
}

void TRichEditFrame::BulletsClick()
{
    QTextCursor c = Editor->RichEdit()->textCursor();
    if (acBullets->isChecked()) {
        if (!c.currentList())
            c.createList(QTextListFormat::ListDisc);
        return;
    }
    c.beginEditBlock();
    QTextBlock b = c.document()->findBlock(c.selectionStart());
    const QTextBlock last = c.document()->findBlock(c.selectionEnd());
    while (b.isValid()) {
        if (QTextList* l = b.textList()) {
            l->remove(b);
            QTextCursor bc(b);
            QTextBlockFormat bf = bc.blockFormat();
            bf.setIndent(0);
            bc.setBlockFormat(bf);
        }
        if (b == last)
            break;
        b = b.next();
    }
    c.endEditBlock();
}

void TRichEditFrame::FontClick()
{
    QFont font = SelectionFont(Editor->RichEdit());
    if (dialogs::GetFont(font, this))
        MergeFormat(FontFormat(font));
}

void TRichEditFrame::FontColorComboChange()
{
    FFontSzin = FontColorCombo->currentData().value<QColor>();
    ApplyFontColor();
}

void TRichEditFrame::SzinBeallitasaClick()
{
    const QColor chosen = dialogs::GetColor(Editor->RichEdit()->textColor(), this, acSzinBeallitasa->text());
    if (chosen.isValid())
        FFontSzin = chosen;
    ApplyFontColor();
}

void TRichEditFrame::ApplyFontColor()
{
    QPixmap p(20, 20);
    p.fill(Qt::transparent);
    QPainter painter(&p);
    painter.setPen(FFontSzin);
    for (int y = 14; y <= 17; ++y)
        painter.drawLine(2, y, 18, y);
    painter.end();
    acFontColor->setIcon(QIcon(p));
    QTextCharFormat f;
    f.setForeground(FFontSzin);
    MergeFormat(f);
}

void TRichEditFrame::SorkozChange()
{
    const QString t = Sorkoz->currentText();
    QTextBlockFormat f;
    if (t == QLatin1String("1"))
        f.setLineHeight(0, QTextBlockFormat::SingleHeight);
    else if (t == QLatin1String("1.5"))
        f.setLineHeight(150, QTextBlockFormat::ProportionalHeight);
    else if (t == QLatin1String("2"))
        f.setLineHeight(200, QTextBlockFormat::ProportionalHeight);
    else
        return;
    Editor->RichEdit()->textCursor().mergeBlockFormat(f);
}

void TRichEditFrame::SetDefaultFont()
{
    QTextEdit* e = Editor->RichEdit();
    e->document()->setDefaultFont(DefaultFont());
    e->setCurrentCharFormat(FontFormat(DefaultFont()));
    RefreshControls();
}

void TRichEditFrame::SetDefaultFontsAndRefreshButtons(const QFont& Font, QString& Log)
{
    using frameRichEdit::FontLeiras;
    QTextEdit* e = Editor->RichEdit();
    Log = QStringLiteral("Alapértelmezett font beállítása ezen: ") + objectName() + QStringLiteral(" - Font: ") +
          FontLeiras(Font);
    TField* f = Field();
    Log += QStringLiteral("\r\nÜres Editor mező: ") + YesNo(!f);
    if (!f)
        return;
    Log += QStringLiteral(" - Mezőnév: ") + f->FieldName() + QStringLiteral(" - Mező NULL: ") + YesNo(f->IsNull());
    if (f->IsNull()) {
        Log += QStringLiteral("\r\nEditor attribútumok beállítása a fontra.");
        e->selectAll();
        // an empty text takes the font for what is typed; a null field stays null
        e->mergeCurrentCharFormat(FontFormat(Font));
    } else {
        Log += QStringLiteral("\r\nMár van tartalma, a végére állunk.");
        QTextCursor c = e->textCursor();
        c.movePosition(QTextCursor::End);
        e->setTextCursor(c);
        Log += QStringLiteral("\r\nA font: ") + FontLeiras(SelectionFont(e));
        e->ensureCursorVisible();
        e->verticalScrollBar()->setValue(e->verticalScrollBar()->maximum());
    }
    RefreshControls();
}

void TRichEditFrame::SablonokClick()
{
    // the focus leaves the editor and comes back, so that its text is stored
    HiddenButton->setFocus();
    Editor->RichEdit()->setFocus();
    TDataSet* ds = Editor->DataBinding()->DataSet();
    if (!ds)
        return;
    if (ds->State() == dsBrowse)
        ds->Edit();
    RE_Sablonszoveg::SablonszovegValasztas(SablonKulcs(), Editor->DataBinding()->DataField(), ds);
}
