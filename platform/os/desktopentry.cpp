/*
 * Builds the text of a launcher and saves it as a new file on the desktop. Values pass through up
 * to two layers: ExecArgument quotes a command argument, and ValueText then escapes it for the
 * file, while plain values get the second layer only. CreateDesktopShortcut puts the parts
 * together and removes its file again if writing or marking it executable fails.
 */
#include "platform/os/desktopentry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace desktopentry {

namespace {

// Escapes of the string and localestring value types.
QString ValueText(const QString& text)
{
    // Only a leading space is escaped, since readers drop blanks after the "=": " a" becomes
    // "\sa", while "a b" stays as it is.
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\\'))
            out += QLatin1String("\\\\");
        else if (c == QLatin1Char('\n'))
            out += QLatin1String("\\n");
        else if (c == QLatin1Char('\t'))
            out += QLatin1String("\\t");
        else if (c == QLatin1Char('\r'))
            out += QLatin1String("\\r");
        else if (c == QLatin1Char(' ') && i == 0)
            out += QLatin1String("\\s");
        else
            out += c;
    }
    return out;
}

}  // namespace

QString DesktopFolder()
{
    // The folder named here need not exist yet; CreateDesktopShortcut makes it before writing.
    return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
}

QString DesktopShortcutPath(const QString& ExePath)
{
    const QString folder = DesktopFolder();
    if (folder.isEmpty())
        return QString();
    // Only the last extension is dropped: "/opt/app-1.2.bin" gives "app-1.2.desktop".
    return QDir(folder).filePath(QFileInfo(ExePath).completeBaseName() + QStringLiteral(".desktop"));
}

QString ExecArgument(const QString& Argument)
{
    // Field codes start with "%"; a literal one is doubled.
    QString arg = Argument;
    arg.replace(QLatin1Char('%'), QLatin1String("%%"));
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    // An empty argument needs the quotes too, or it would vanish from the command line.
    bool needsQuotes = arg.isEmpty();
    for (const QChar c : arg)
        if (reserved.contains(c)) {
            needsQuotes = true;
            break;
        }
    if (needsQuotes) {
        QString quoted = QStringLiteral("\"");
        for (const QChar c : arg) {
            // These four keep a special meaning inside double quotes. For "/opt/a$b" the quoted
            // form holds "\$", and ValueText doubles the backslash, so the file holds "\\$".
            if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$')
                || c == QLatin1Char('\\'))
                quoted += QLatin1Char('\\');
            quoted += c;
        }
        quoted += QLatin1Char('"');
        arg = quoted;
    }
    // The string escapes apply first when the file is read, so they go on last.
    return ValueText(arg);
}

bool CreateDesktopShortcut(const QString& ExePath, const QString& IconPath, const QString& Comment)
{
    const QFileInfo exe(ExePath);
    const QString folder = DesktopFolder();
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return false;
    const QString path = DesktopShortcutPath(ExePath);
    QFile file(path);
    // NewOnly: an existing shortcut, also one made meanwhile, is never replaced.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    // All four values are filled in by one arg call, so a "%1" in the comment or a doubled "%" in
    // Exec is left alone. The comment brings its own line end, so an empty one leaves no blank
    // line. Path and Icon are plain string values and take no quotes.
    const QString text = QStringLiteral("[Desktop Entry]\n"
                                        "Type=Application\n"
                                        "Version=1.0\n"
                                        "Name=%1\n"
                                        "%2"
                                        "Exec=%3\n"
                                        "Path=%4\n"
                                        "Terminal=false\n")
                             .arg(ValueText(exe.completeBaseName()),
                                  Comment.isEmpty() ? QString() : QStringLiteral("Comment=") + ValueText(Comment) + QLatin1Char('\n'),
                                  ExecArgument(exe.absoluteFilePath()),
                                  ValueText(exe.absolutePath()))
                           + (IconPath.isEmpty() ? QString()
                                                 : QStringLiteral("Icon=") + ValueText(QFileInfo(IconPath).absoluteFilePath())
                                                       + QLatin1Char('\n'));
    const QByteArray data = text.toUtf8();
    // QFile buffers what is written, so a full disk may show only at the flush; both results are
    // needed before the file counts as saved.
    const bool written = file.write(data) == data.size() && file.flush();
    file.close();
    // Desktops start only launchers that are marked executable.
    if (!written || !file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                         | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther
                                         | QFile::ExeOther)) {
        // A leftover file would make the next attempt fail at NewOnly, as if the shortcut already
        // existed.
        file.remove();
        return false;
    }
    return true;
}

}  // namespace desktopentry
