/*
 * Builds the program's modal message and question boxes and turns the button pressed into a small
 * result number. The free routines only choose kind, caption, flags and result test, then call
 * TervixMessageDialog, which creates a Tfrm_TervixMsgDialog, fits its buttons, font, icon and
 * text, runs it through the dialog service and logs the outcome. The order of those steps matters,
 * because the memo is measured with the font and width in force when SetMessage runs, and the form
 * is then sized from its content.
 */
#include "framework/frmtervixmsgdialog.h"

#include "base/kxsystools.h"
#include "framework/dmskin.h"
#include "framework/kxsimpletranstools.h"
#include "framework/tervixnaplo.h"
#include "platform/core/sysutils.h"
#include "platform/core/exceptions.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/guiapplication.h"
#include "platform/gui/guitools.h"
#include "platform/gui/imagelist.h"
#include "platform/gui/layoutcontrol.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// The most wrapped lines the memo shows in full; from the 26th on it scrolls instead of growing.
constexpr int MaxLines = 25;

QString Trans(const QString& s)
{
    return kxsimpletranstools::GlobalTransTool()->CrossTransEx(s);
}

}  // namespace

// --- Tfrm_TervixMsgDialog --------------------------------------------------------------

Tfrm_TervixMsgDialog::Tfrm_TervixMsgDialog(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    setObjectName(QStringLiteral("frm_TervixMsgDialog"));
    SetBorderStyle(bsDialog);
    SetBorderIcons(biSystemMenu);
    resize(534, 210);
    setMaximumSize(540, 540);
    setFont(QFont(QStringLiteral("Tahoma"), font().pointSize()));
    SetKeyPreview(true);
    SetPosition(poScreenCenter);
    SetCanSaveUserSetting(false);

    auto* formLayout = new QVBoxLayout(this);
    formLayout->setContentsMargins(0, 0, 0, 0);
    // Without a constraint the layout sets no minimum size on the form, so TervixMessageDialog can
    // shrink it to a height of 10 before fitting it to the content.
    formLayout->setSizeConstraint(QLayout::SetNoConstraint);
    dxLayoutControl1 = new TLayoutControl(this);
    dxLayoutControl1->setObjectName(QStringLiteral("dxLayoutControl1"));
    formLayout->addWidget(dxLayoutControl1);

    dxLayoutGroup1 = dxLayoutControl1->AddGroup(ldVertical);
    dxLayoutGroup1->setMaximumHeight(500);
    m_uzenet = new QPlainTextEdit;
    m_uzenet->setObjectName(QStringLiteral("m_uzenet"));
    m_uzenet->setReadOnly(true);
    m_uzenet->setFrameShape(QFrame::NoFrame);
    m_uzenet->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    QPalette pal = m_uzenet->palette();
    pal.setColor(QPalette::Base, QColor(237, 240, 243));
    m_uzenet->setPalette(pal);
    m_uzenet->setAutoFillBackground(true);
    m_uzenet->setFixedWidth(510);
    // A hidden item takes no room: without an icon the memo's row is the memo.
    TLayoutGroup* uzenetSor = dxLayoutGroup1->AddGroup(ldHorizontal);
    i_Ikon = new QLabel;
    i_Ikon->setObjectName(QStringLiteral("i_Ikon"));
    i_Ikon->setAlignment(Qt::AlignTop);
    dlc_Ikon = uzenetSor->AddItem(i_Ikon, QString(), ahLeft);
    dlc_Ikon->SetVisible(false);
    uzenetSor->AddItem(m_uzenet);

    // Left to right: OK (yes), the custom button (no), Mégsem.
    dxLayoutGroupButtons = dxLayoutGroup1->AddGroup(ldHorizontal, ahRight);
    b_OK = new TButton(QStringLiteral("OK"));
    b_OK->setObjectName(QStringLiteral("b_OK"));
    b_OK->SetModalResult(mrOk);
    dlc_OK = dxLayoutGroupButtons->AddItem(b_OK, QString(), ahRight);
    b_Custom1 = new TButton;
    b_Custom1->setObjectName(QStringLiteral("b_Custom1"));
    dlc_Custom1 = dxLayoutGroupButtons->AddItem(b_Custom1, QString(), ahRight);
    dlc_Custom1->SetVisible(false);
    b_Megsem = new TButton(QStringLiteral("Mégsem"));
    b_Megsem->setObjectName(QStringLiteral("b_Megsem"));
    b_Megsem->SetModalResult(mrCancel);
    b_Megsem->SetCancel(true);
    dlc_megsem = dxLayoutGroupButtons->AddItem(b_Megsem, QString(), ahRight);

    // Without an image list the buttons simply stay text-only.
    if (TImageList* images = dmSkin::GlobalSkinData()->BtnImageList) {
        b_OK->setIcon(images->Icon(TSkinData::imgOK));
        b_Megsem->setIcon(images->Icon(TSkinData::imgMegsem));
    }
    for (TButton* b : {b_OK, b_Custom1, b_Megsem})
        b->setAutoDefault(false);
    b_OK->setDefault(true);

    OnCreate = [this](QObject* s) { FormCreate(s); };
    OnShow = [this](QObject* s) { FormShow(s); };
    OnKeyDown = [this](QObject* s, int& k, Qt::KeyboardModifiers m) { FormKeyDown(s, k, m); };
}

void Tfrm_TervixMsgDialog::FormCreate(QObject*)
{
}

void Tfrm_TervixMsgDialog::FormShow(QObject*)
{
}

void Tfrm_TervixMsgDialog::FormKeyDown(QObject*, int& Key, Qt::KeyboardModifiers Shift)
{
    // Only the Control bit is tested, so Ctrl+Shift+C copies as well; other keys pass through
    // unchanged.
    if (Key != Qt::Key_C || !(Shift & Qt::ControlModifier))
        return;
    const QString crlf = QStringLiteral("\r\n");
    guitools::SetClipboardText(Application()->Title() + crlf + Caption() + crlf + QString(40, u'-') + crlf
                               + MessageText());
    guitools::Beep();
    // A zero key marks the stroke as handled, so the memo's own copy does not replace this text
    // with its selection.
    Key = 0;
}

QString Tfrm_TervixMsgDialog::MessageText() const
{
    return m_uzenet->toPlainText();
}

void Tfrm_TervixMsgDialog::SetMessage(const QString& Msg)
{
    QString text = Msg;
    // The pairs must go first: "a\r\nb" becomes "a\nb". Replacing single carriage returns first
    // would give "a\n\nb" and count an extra line.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    m_uzenet->setPlainText(text);
    // Uses the memo's current font, so a font change after this call leaves the height and the
    // line count out of date.
    const QFontMetrics fm(m_uzenet->font());
    const int lineHeight = fm.boundingRect(QStringLiteral("Wq")).height();
    // Lines as the memo shows them: long lines wrap at the memo's width.
    const int width = m_uzenet->width() - int(m_uzenet->document()->documentMargin() * 2) - 4;
    int lines = 0;
    for (const QString& line : text.split(u'\n')) {
        const int w = fm.horizontalAdvance(line);
        // Division rounded up, with at least one row so that an empty line still counts. With a
        // memo width of 510 and a document margin of 4, width is 510 - 8 - 4 = 498; a line of 1000
        // pixels takes (1000 + 497) / 498 = 3 rows.
        lines += qMax(1, (w + width - 1) / width);
    }
    FLineCount = lines;
    const int margins = int(m_uzenet->document()->documentMargin() * 2);
    if (lines > MaxLines) {
        m_uzenet->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        // Equals the height the other branch gives for exactly 25 lines: with a line height of 16,
        // 25 * 16 + 25 = 425 and 17 * 25 = 425, each plus margins. The memo therefore does not
        // jump in size when the scroll bar appears.
        m_uzenet->setFixedHeight(MaxLines * lineHeight + 25 + margins);
    } else {
        m_uzenet->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_uzenet->setFixedHeight((lineHeight + 1) * lines + margins);
    }
    m_uzenet->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void Tfrm_TervixMsgDialog::SetIcon(int Flags)
{
    QStyle::StandardPixmap pixmap;
    // The mask keeps only the icon bits, so other message-box bits do no harm: 36 & 0xF0 is 32,
    // the question icon. Flags without a known icon leave the label hidden and the memo at full
    // width.
    switch (Flags & 0xF0) {
    case 16:
        pixmap = QStyle::SP_MessageBoxCritical;
        break;
    case 32:
        pixmap = QStyle::SP_MessageBoxQuestion;
        break;
    case 48:
        pixmap = QStyle::SP_MessageBoxWarning;
        break;
    case 64:
        pixmap = QStyle::SP_MessageBoxInformation;
        break;
    default:
        return;
    }
    const int size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    i_Ikon->setPixmap(style()->standardIcon(pixmap, nullptr, this).pixmap(size, size));
    i_Ikon->setFixedWidth(size);
    dlc_Ikon->SetVisible(true);
    // The icon's width plus a gap of 6 comes off the memo, so a 32-pixel icon leaves 472.
    // SetMessage wraps by this width, so calling it earlier would count too few rows.
    m_uzenet->setFixedWidth(510 - size - 6);
}

void Tfrm_TervixMsgDialog::ShowTheMessage(const QString& Msg)
{
    // The label is never shown; it only tells how high Msg gets when wrapped at 600 pixels.
    QLabel probe;
    probe.setFont(font());
    probe.setWordWrap(true);
    probe.setText(Msg);
    probe.setFixedWidth(600);
    const QSize hint = probe.sizeHint();
    const QFontMetrics fm(font());
    // Text size is held to 192..640 by 64..540. The height takes the larger of the label's hint
    // and the font's own measurement.
    const int textWidth = qBound(192, fm.boundingRect(QRect(0, 0, 600, 10000), Qt::TextWordWrap, Msg).width(), 640);
    const int textHeight = qBound(64, qMax(hint.height(), fm.boundingRect(QRect(0, 0, textWidth, 10000),
                                                                              Qt::TextWordWrap, Msg).height()), 540);
    SetMessage(Msg);
    // Replaces the height SetMessage has just derived from the line count, so it has to follow
    // that call.
    m_uzenet->setFixedHeight(textHeight);
    // The form's own maximum wins over the text bounds: a text width of 640 asks for 660 but gets
    // 540, while 300 gives 320.
    resize(qMin(textWidth + 20, maximumWidth()), qMin(textHeight + b_OK->sizeHint().height() + 40, maximumHeight()));
    dialogs::ExecuteMessageDialog(this, MessageText(), {b_OK, b_Custom1, b_Megsem});
}

// --- unit routines -------------------------------------------------------------------------

namespace frmTervixMsgDialog {

bool FlagIcons = false;
// Both variables start with this unit's own dialogs, so callers get a working box even if nothing
// else is assigned.
std::function<bool(const QString& Text, int DefaultButton)> TervixQuestionProc = DefaultQuestion;
std::function<void(const QString& Text)> TervixMessageProc = DefaultMessage;

int TervixMessageDialog(int Kind, const QString& Caption, const QString& Message, int DefaultButton,
                        QWidget* Parent, bool, int Flags, const QString& LayoutStyleName,
                        const QString& YesCaption, const QString& NoCaption)
{
    std::unique_ptr<Tfrm_TervixMsgDialog, TFormDeleter> dlg(CreateForm<Tfrm_TervixMsgDialog>(nullptr));
    // A parent control only names the form the dialog belongs to; the
    // dialog's own placement does not change.
    if (Parent && Parent->parentWidget())
        Parent = Parent->window();
    dlg->SetCanSaveUserSetting(false);
    // An empty name, or one that leads to no TLayoutLookAndFeel, leaves the layout's look as it
    // is.
    if (!LayoutStyleName.isEmpty()) {
        if (auto* look = qobject_cast<TLayoutLookAndFeel*>(kxsystools::FindComponentByPath(
                qApp, LayoutStyleName, &TLayoutLookAndFeel::staticMetaObject)))
            dlg->dxLayoutControl1->SetLookAndFeel(look);
    }

    TButton* ok = dlg->b_OK;
    TButton* custom = dlg->b_Custom1;
    TButton* cancel = dlg->b_Megsem;
    QWidget* focus = ok;
    switch (Kind) {
    case 0:
        ok->setText(Trans(QStringLiteral("OK")));
        ok->SetModalResult(mrOk);
        // The only button also answers Esc.
        ok->SetCancel(true);
        dlg->dlc_megsem->SetVisible(false);
        break;
    case 1:
        ok->setText(Trans(QStringLiteral("OK")));
        ok->SetModalResult(mrOk);
        cancel->setText(Trans(QStringLiteral("Mégsem")));
        cancel->SetModalResult(mrCancel);
        // A DefaultButton of 0 or the usual -1 keeps the focus on the first button; any positive
        // value moves it to the second.
        if (DefaultButton > 0)
            focus = cancel;
        break;
    case 2:
        ok->setText(Trans(QStringLiteral("Igen")));
        ok->SetModalResult(mrYes);
        cancel->setText(Trans(QStringLiteral("Nem")));
        // The button keeps the cancel role set in the constructor, so Esc answers "Nem" here and
        // the result is 1.
        cancel->SetModalResult(mrNo);
        if (DefaultButton > 0)
            focus = cancel;
        break;
    case 3:
        // The caller's two captions are shown as passed, without Trans. The icons are cleared
        // because b_OK would otherwise keep its OK picture beside a caption of any meaning.
        ok->setText(YesCaption);
        ok->SetModalResult(mrYes);
        ok->setIcon(QIcon());
        custom->setText(NoCaption);
        custom->SetModalResult(mrNo);
        custom->setIcon(QIcon());
        dlg->dlc_Custom1->SetVisible(true);
        cancel->setText(Trans(QStringLiteral("Mégsem")));
        cancel->SetModalResult(mrCancel);
        // Here 1 means the custom button and 2 means "Mégsem"; every other value leaves the focus
        // on the first button.
        if (DefaultButton == 1)
            focus = custom;
        else if (DefaultButton == 2)
            focus = cancel;
        break;
    default:
        break;
    }

    // An empty caption falls back to the application's title.
    dlg->SetCaption(Trans(Caption.isEmpty() ? Application()->Title() : Caption));
    // Takes over the main form's text size, if there is a main form yet. Must precede SetMessage,
    // which measures the text.
    if (TForm* main = Application()->MainForm()) {
        QFont f = dlg->font();
        f.setPointSizeF(main->font().pointSizeF());
        dlg->setFont(f);
    }
    if (FlagIcons)
        dlg->SetIcon(Flags);
    dlg->SetMessage(Trans(Message));

    // The form is made flat first and then takes the size the layout reports for its content, up
    // to the form's maximum.
    dlg->resize(dlg->width(), 10);
    const QSize content = dlg->dxLayoutControl1->ContentSize();
    dlg->resize(qMin(content.width(), dlg->maximumWidth()), qMin(content.height(), dlg->maximumHeight()));

    // The chosen button, else the first one.
    auto canFocus = [](QWidget* w) {
        // Tests isHidden rather than isVisible, since before the dialog is shown isVisible is
        // false for every control in it. The parent is checked too, for a button whose
        // surroundings are hidden.
        return w && w->isEnabled() && !w->isHidden() && !w->parentWidget()->isHidden()
               && w->focusPolicy() != Qt::NoFocus;
    };
    // A chosen button that cannot take the focus gives way to the first one, and if that fails too
    // no control is made active.
    if (!canFocus(focus))
        focus = canFocus(ok) ? ok : nullptr;
    dlg->SetActiveControl(focus);

    const TModalResult mr = dialogs::ExecuteMessageDialog(dlg.get(), dlg->MessageText(), {ok, custom, cancel});
    // The log gets at most the first 200 characters of the message and the raw modal result, not
    // the number returned to the caller.
    TervixNaplo::Naploz(QStringLiteral("Üzenetablak (%1): %2 -> %3")
                            .arg(dlg->Caption(), dlg->MessageText().left(200))
                            .arg(mr));
    // Turns modal results into button positions, so "Igen" and "OK" both come back as 0. Any
    // result that belongs to neither button of the kind gives -1; kind 3 returns the modal result
    // itself.
    switch (Kind) {
    case 0:
        return mr == mrOk ? 0 : -1;
    case 1:
        return mr == mrOk ? 0 : mr == mrCancel ? 1 : -1;
    case 2:
        return mr == mrYes ? 0 : mr == mrNo ? 1 : -1;
    default:
        return mr;
    }
}

void TervixShowMessage(const QString& Text, int DefaultButton, QWidget* Parent, bool Unused, int Flags)
{
    // Only kind 3 reads the last two captions, so the ones passed here and in the other wrappers
    // have no effect.
    TervixMessageDialog(0, QString(), Text, DefaultButton, Parent, Unused, Flags, QString(),
                        QStringLiteral("Igen"), QStringLiteral("Nem"));
}

void TervixShowMessageFmt(const QString& Fmt, const QVariantList& Args, int DefaultButton, QWidget* Parent,
                          bool Unused, int Flags)
{
    // The text is formatted before it reaches the translator, which therefore sees the finished
    // sentence and not the pattern.
    TervixShowMessage(Format(Fmt, Args), DefaultButton, Parent, Unused, Flags);
}

void TervixErrorMessage(const QString& Text, int DefaultButton, QWidget* Parent, bool Unused, int Flags)
{
    TervixMessageDialog(0, QString(), Text, DefaultButton, Parent, Unused, Flags, QString(),
                        QStringLiteral("Igen"), QStringLiteral("Nem"));
}

void TervixExceptionHandler(QObject* Sender, const std::exception& E)
{
    // Null for exceptions outside the Exception family, which are then logged under the name
    // "std::exception".
    const auto* e = dynamic_cast<const Exception*>(&E);
    QString hely;
    if (Sender)
        hely = QStringLiteral(" (%1 %2)").arg(QString::fromLatin1(Sender->metaObject()->className()),
                                              Sender->objectName());
    // Logged before the box opens, because the box is modal and the handler waits in it until it
    // is answered.
    TervixNaplo::NaplozHiba((e ? e->ClassName() : QStringLiteral("std::exception")) + hely + QStringLiteral(": ")
                            + ExceptionMessage(E));
    // Only a widget has a window to name as parent; for a null or non-widget Sender the parent
    // stays null.
    QWidget* ablak = Sender && Sender->isWidgetType() ? static_cast<QWidget*>(Sender)->window() : nullptr;
    TervixErrorMessage(guiapplication::ErrorBoxText(E), -1, ablak);
}

bool TervixQuestion(const QString& Text, int DefaultButton, QWidget* Parent, bool Unused, int Flags)
{
    // True only for "Igen": both "Nem" (1) and any other way out (-1) count as a refusal.
    return TervixMessageDialog(2, QString(), Text, DefaultButton, Parent, Unused, Flags, QString(),
                               QStringLiteral("Igen"), QStringLiteral("Nem"))
           == 0;
}

bool TervixConfirmDelete(const QString& Text, int DefaultButton, QWidget* Parent, bool Unused, int Flags)
{
    // Text should name just the thing to delete, since the question's opening words and the
    // question mark are added here.
    const QString message = Trans(QStringLiteral("Valóban törli ")) + u' ' + Trans(Text) + u'?';
    return TervixMessageDialog(2, QStringLiteral("Törlés"), message, DefaultButton, Parent, Unused, Flags,
                               QString(), QStringLiteral("Igen"), QStringLiteral("Nem"))
           == 0;
}

void TervixShowMessageCaption(const QString& Caption, const QString& Text, int DefaultButton, QWidget* Parent,
                              bool Unused, int Flags)
{
    TervixMessageDialog(0, Caption, Text, DefaultButton, Parent, Unused, Flags, QString(),
                        QStringLiteral("Igen"), QStringLiteral("Nem"));
}

void TervixErrorMessageCaption(const QString& Caption, const QString& Text, int DefaultButton, QWidget* Parent,
                               bool Unused, int Flags)
{
    TervixMessageDialog(0, Caption, Text, DefaultButton, Parent, Unused, Flags, QString(),
                        QStringLiteral("Igen"), QStringLiteral("Nem"));
}

bool TervixQuestionCaption(const QString& Caption, const QString& Text, int DefaultButton, QWidget* Parent,
                           bool Unused, int Flags)
{
    return TervixMessageDialog(2, Caption, Text, DefaultButton, Parent, Unused, Flags, QString(),
                               QStringLiteral("Igen"), QStringLiteral("Nem"))
           == 0;
}

bool DefaultQuestion(const QString& Text, int DefaultButton)
{
    // Passes 48, so with FlagIcons on this question carries the warning icon instead of
    // TervixQuestion's default question icon.
    return TervixQuestion(Text, DefaultButton, nullptr, false, 48);
}

void DefaultMessage(const QString& Text)
{
    TervixShowMessage(Text, -1, nullptr, false, 0);
}

}  // namespace frmTervixMsgDialog
