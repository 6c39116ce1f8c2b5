#pragma once
// The one locale of the program's editors, whatever the system's: Hungarian
// numbers (decimal comma, blank thousands separator) and names, and the
// date and time formats of the program's format settings in Qt's date and
// time editors ("2026.12.18.", "09:05").
//
// Install() gives every Qt date, time or spin editor the program's forms
// when it is polished, unless its form names a display format of its own;
// editors the platform makes get them at once through Apply().

#include <QLocale>
#include <QString>

class QWidget;

namespace editlocale {

// Hungarian (Hungary): decimal comma, blank group separator, Hungarian
// day and month names.
QLocale ProgramLocale();

// Qt display formats of the program's ShortDateFormat, ShortTimeFormat and
// the two together (FormatSettings(), in Qt's letters: "yyyy.MM.dd.",
// "HH:mm", "yyyy.MM.dd. HH:mm").
QString DateFormat();
QString TimeFormat();
QString DateTimeFormat();
// A FormatDateTime format in Qt's letters ("yyyy.mm.dd. hh:nn" ->
// "yyyy.MM.dd. HH:mm"; "mm" after an hour is minutes).
QString QtDateTimeFormat(const QString& format);

// Gives one editor the program's locale: a date, time or date-and-time
// editor whose display format is still Qt's default for its locale takes
// the program's format; a spin box takes the locale, a decimal one shows
// its thousands separated. Other widgets are left alone.
void Apply(QWidget* editor);

// Installs the hook that applies ProgramLocale() to every editor of the
// application as it is polished (once per application; needs the
// application object). The default locale (QLocale(), text collation) is
// left as it is.
void Install();

}  // namespace editlocale
