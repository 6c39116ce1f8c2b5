#pragma once
// Small user-interface routines used by forms of every subsystem: the open
// form of a class, modal show of a form class, file-dialog preparation,
// menus under buttons, pop-up positions, modifier keys, safe focus and list
// indexes, font texts, the application message box and the pop-up-parent
// setters.

#include "platform/gui/forms.h"

#include <QFont>
#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <initializer_list>

class QMenu;
class QWidget;
class TFileDialog;

using TKXFormList = QList<TForm*>;

namespace kxvcltools {

// Every open form (creation order) of the class or a descendant.
TKXFormList FindFormsOfClass(const TFormClass& formClass);
// The first one; with RequireSingle, raises "Form class named "%s" not
// found!" unless exactly one is open.
TForm* FindFormOfClass(const TFormClass& formClass, bool RequireSingle);
// FindFormOfClass, or a new form of the class owned by the application.
TForm* GetOrCreateForm(const TFormClass& formClass, bool RequireSingle);
void AssignFormOfClass(const TFormClass& formClass, TForm*& Form, bool RequireSingle);
// Creates the form with Owner, shows it modally and frees it (Release when
// ReleaseAfter, else at once), also when showing raised.
TModalResult ShowModalForm(const TFormClass& formClass, QObject* Owner, bool ReleaseAfter);
// The same, handing the new form to Form first.
TModalResult ShowModalFormEx(TForm*& Form, const TFormClass& formClass, QObject* Owner,
                             bool ReleaseAfter);

void PrepareFileDialog(TFileDialog& Dialog, const QString& FileName, const QString& Filter,
                       const QString& Title);
// Pops the menu up at the button's bottom-left corner (nothing without
// either, or for a button without parent).
void PopupMenuBelow(QWidget* Button, QMenu* Menu);
// The mouse position, moved left (up) by the size when a window of that
// size would run past the screen's right (bottom) edge.
QPoint GetPopupPosition(int Width, int Height);
void GetModifierKeys(bool& Alt, bool& Ctrl, bool& Shift);
// Virtual-key codes of the modifier keys (VK_SHIFT 0x10, VK_CONTROL 0x11,
// VK_MENU 0x12 and their left/right kinds 0xA0..0xA5); other keys cannot be
// read on this platform and give false.
bool IsKeyDown(int VirtualKey);
void SetControlsVisible(std::initializer_list<QWidget*> Controls, bool Visible);
void SetControlsVisible(const QList<QWidget*>& Controls, bool Visible);
bool SafeFocus(QWidget* Control);
int SafeItemIndex(const QStringList& Strings, int Index);
// A picture of the control (null for no control).
QPixmap ControlToBitmap(QWidget* Control);
// Letters of the TFontStyle bits set, in the order B, I, U, S.
QString FontStyleToLetters(int FontStyles);
int FontStylesOf(const QFont& Font);
// "name size [letters]"
QString FontToText(const QFont& Font);
// A message box with an OK button and the application title.
void AppMessageBox(const QString& Text);
// Forms keep their default pop-up behaviour: nothing to do.
void SetPopupParent(TForm* Form, TForm* Parent);
void ClearPopupParent(TForm* Form);

}  // namespace kxvcltools
