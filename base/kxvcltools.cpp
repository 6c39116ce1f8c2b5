#include "base/kxvcltools.h"

#include "base/kxtextfiles.h"
#include "platform/core/exceptions.h"
#include "platform/core/restoreguard.h"
#include "platform/core/strutils.h"
#include "platform/core/sysutils.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/styles.h"

#include <QCursor>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>

namespace kxvcltools {

TKXFormList FindFormsOfClass(const TFormClass& formClass)
{
    TKXFormList result;
    if (!formClass.Meta)
        return result;
    for (int i = 0; i < Screen()->FormCount(); ++i) {
        TForm* f = Screen()->Forms(i);
        if (f && f->metaObject()->inherits(formClass.Meta))
            result.append(f);
    }
    return result;
}

TForm* FindFormOfClass(const TFormClass& formClass, bool RequireSingle)
{
    const TKXFormList forms = FindFormsOfClass(formClass);
    if (RequireSingle && forms.size() != 1)
        throw Exception(Format(QStringLiteral("Form class named \"%s\" not found!"),
                               {formClass.ClassName()}));
    return forms.isEmpty() ? nullptr : forms.first();
}

TForm* GetOrCreateForm(const TFormClass& formClass, bool RequireSingle)
{
    // An empty screen is no error here: a new form is made instead.
    if (FindFormsOfClass(formClass).isEmpty()) {
        TForm* form = formClass.Create(nullptr);
        Application()->OwnForm(form);
        return form;
    }
    return FindFormOfClass(formClass, RequireSingle);
}

void AssignFormOfClass(const TFormClass& formClass, TForm*& Form, bool RequireSingle)
{
    Form = GetOrCreateForm(formClass, RequireSingle);
}

TModalResult ShowModalFormEx(TForm*& Form, const TFormClass& formClass, QObject* Owner,
                             bool ReleaseAfter)
{
    Form = formClass.Create(Owner);
    TForm* form = Form;
    const TRestoreGuard finish([&] {
        if (ReleaseAfter)
            form->Release();
        else
            form->Free();
    });
    return form->ShowModal();
}

TModalResult ShowModalForm(const TFormClass& formClass, QObject* Owner, bool ReleaseAfter)
{
    TForm* form = nullptr;
    return ShowModalFormEx(form, formClass, Owner, ReleaseAfter);
}

void PrepareFileDialog(TFileDialog& Dialog, const QString& FileName, const QString& Filter,
                       const QString& Title)
{
    if (!Title.isEmpty())
        Dialog.Title = Title;
    const QString ext = ExtractFileExt(FileName);
    Dialog.DefaultExt = ext;
    QString filter = Filter;
    if (filter.isEmpty() && !FileName.isEmpty())
        filter = QStringLiteral("*") + ext + QStringLiteral("|*") + ext;
    kxtextfiles::AppendWithSeparator(filter, QStringLiteral("|"), QStringLiteral("*.*|*.*"), true);
    Dialog.Filter = filter;
    if (Dialog.FileName.isEmpty())
        Dialog.FileName = FileName;
}

void PopupMenuBelow(QWidget* Button, QMenu* Menu)
{
    if (!Button || !Menu || !Button->parentWidget())
        return;
    Menu->popup(Button->mapToGlobal(QPoint(0, Button->height())));
}

QPoint GetPopupPosition(int Width, int Height)
{
    QPoint p = QCursor::pos();
    QScreen* s = QGuiApplication::screenAt(p);
    if (!s)
        s = QGuiApplication::primaryScreen();
    if (!s)
        return p;
    const QRect g = s->geometry();
    if (p.x() + Width > g.x() + g.width())
        p.setX(p.x() - Width);
    if (p.y() + Height > g.y() + g.height())
        p.setY(p.y() - Height);
    return p;
}

void GetModifierKeys(bool& Alt, bool& Ctrl, bool& Shift)
{
    const Qt::KeyboardModifiers m = QGuiApplication::queryKeyboardModifiers();
    Alt = m & Qt::AltModifier;
    Ctrl = m & Qt::ControlModifier;
    Shift = m & Qt::ShiftModifier;
}

bool IsKeyDown(int VirtualKey)
{
    const Qt::KeyboardModifiers m = QGuiApplication::queryKeyboardModifiers();
    switch (VirtualKey) {
    case 0x10: case 0xA0: case 0xA1:
        return m & Qt::ShiftModifier;
    case 0x11: case 0xA2: case 0xA3:
        return m & Qt::ControlModifier;
    case 0x12: case 0xA4: case 0xA5:
        return m & Qt::AltModifier;
    default:
        return false;
    }
}

void SetControlsVisible(std::initializer_list<QWidget*> Controls, bool Visible)
{
    for (QWidget* c : Controls)
        if (c)
            c->setVisible(Visible);
}

void SetControlsVisible(const QList<QWidget*>& Controls, bool Visible)
{
    for (QWidget* c : Controls)
        if (c)
            c->setVisible(Visible);
}

bool SafeFocus(QWidget* Control)
{
    if (!Control || !Control->isVisible() || !Control->isEnabled()
        || Control->focusPolicy() == Qt::NoFocus)
        return false;
    Control->setFocus(Qt::OtherFocusReason);
    return true;
}

int SafeItemIndex(const QStringList& Strings, int Index)
{
    if (Strings.isEmpty())
        return -1;
    return Index >= 0 && Index < Strings.size() ? Index : 0;
}

QPixmap ControlToBitmap(QWidget* Control)
{
    if (!Control)
        return QPixmap();
    return Control->grab(QRect(QPoint(0, 0), Control->size()));
}

QString FontStyleToLetters(int FontStyles)
{
    QString s;
    if (FontStyles & fsBold)
        s += QLatin1Char('B');
    if (FontStyles & fsItalic)
        s += QLatin1Char('I');
    if (FontStyles & fsUnderline)
        s += QLatin1Char('U');
    if (FontStyles & fsStrikeOut)
        s += QLatin1Char('S');
    return s;
}

int FontStylesOf(const QFont& Font)
{
    return (Font.bold() ? fsBold : 0) | (Font.italic() ? fsItalic : 0)
           | (Font.underline() ? fsUnderline : 0) | (Font.strikeOut() ? fsStrikeOut : 0);
}

QString FontToText(const QFont& Font)
{
    return Font.family() + QLatin1Char(' ') + QString::number(Font.pointSize()) + QStringLiteral(" [")
           + FontStyleToLetters(FontStylesOf(Font)) + QLatin1Char(']');
}

void AppMessageBox(const QString& Text)
{
    dialogs::MessageBox(Application()->Title(), Text, {{QStringLiteral("OK"), mrOk}});
}

void SetPopupParent(TForm*, TForm*)
{
}

void ClearPopupParent(TForm*)
{
    // Qt windows have no pop-up mode: the transient parent stays as Qt set it.
}

}  // namespace kxvcltools

