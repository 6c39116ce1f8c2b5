#pragma once
// Desktop shortcuts: freedesktop.org desktop entries (".desktop" files) in
// the user's desktop folder.

#include <QString>
#include <QStringList>

namespace desktopentry {

// The user's desktop folder (XDG_DESKTOP_DIR, else ~/Desktop); empty when
// there is none.
QString DesktopFolder();

// Desktop folder + the executable's file name with the extension ".desktop".
QString DesktopShortcutPath(const QString& ExePath);

// Writes the launcher of ExePath into the desktop folder (created when
// missing): its name is the executable's base name, the comment Comment
// (none when empty), the working folder the executable's folder, the icon
// IconPath when given. An existing shortcut of that name is left as it is.
// True when a new one was saved.
bool CreateDesktopShortcut(const QString& ExePath, const QString& IconPath = QString(),
                           const QString& Comment = QString());

// One argument of an Exec key, quoted as the Desktop Entry Specification
// asks and escaped as a string value of the file.
QString ExecArgument(const QString& Argument);

}  // namespace desktopentry
