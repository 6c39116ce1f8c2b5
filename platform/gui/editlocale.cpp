/*
 * Gives editors one fixed locale and the program's own date and time formats. Install() puts an
 * event filter on the application, and the filter hands each widget to Apply() as it is polished;
 * Apply() can also be called directly for a single editor. The formats are read from
 * FormatSettings() at each call and translated into Qt's letters, so an editor gets the settings
 * in force at that moment.
 */
#include "platform/gui/editlocale.h"

#include "platform/core/sysutils.h"

#include <QApplication>
#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QPointer>

namespace editlocale {

namespace {

// Gives every widget the program's forms as it is polished.
class TPolishHook : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Polish && watched->isWidgetType())
            Apply(static_cast<QWidget*>(watched));
        // The event is not consumed, so the widget is still polished as usual.
        return false;
    }
};

enum class TKind { Date, Time, DateTime };

TKind KindOf(const QDateTimeEdit* edit)
{
    // QTimeEdit and QDateEdit both derive from QDateTimeEdit, so they are asked for first; what is
    // left is the combined editor.
    if (qobject_cast<const QTimeEdit*>(edit))
        return TKind::Time;
    if (qobject_cast<const QDateEdit*>(edit))
        return TKind::Date;
    return TKind::DateTime;
}

// The format Qt gives an editor of that kind under the locale.
QString QtDefault(const QLocale& locale, TKind kind)
{
    switch (kind) {
    case TKind::Date: return locale.dateFormat(QLocale::ShortFormat);
    case TKind::Time: return locale.timeFormat(QLocale::ShortFormat);
    case TKind::DateTime: break;
    }
    return locale.dateTimeFormat(QLocale::ShortFormat);
}

QString ProgramFormat(TKind kind)
{
    switch (kind) {
    case TKind::Date: return DateFormat();
    case TKind::Time: return TimeFormat();
    case TKind::DateTime: break;
    }
    return DateTimeFormat();
}

}  // namespace

QLocale ProgramLocale() { return QLocale(QLocale::Hungarian, QLocale::Hungary); }

QString QtDateTimeFormat(const QString& format)
{
    QString out;
    // Set by an hour and cleared by a year or day, while punctuation leaves it alone: "hh:mm
    // dd.mm" becomes "HH:mm dd.MM".
    bool afterHour = false;
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format.at(i);
        if (c == u'\'' || c == u'"') {
            // quoted text stays literal
            const qsizetype end = format.indexOf(c, i + 1);
            // With no closing quote, end is -1 and the rest of the format counts as quoted.
            const QString text = format.mid(i + 1, end < 0 ? -1 : end - i - 1);
            out += u'\'' + QString(text).replace(u'\'', QStringLiteral("''")) + u'\'';
            i = end < 0 ? format.size() : end + 1;
            continue;
        }
        const QChar lower = c.toLower();
        qsizetype run = 1;
        while (i + run < format.size() && format.at(i + run).toLower() == lower)
            ++run;
        switch (lower.unicode()) {
        case u'y':
        case u'd':
            out += QString(run, lower);
            afterHour = false;
            break;
        case u's':
        case u'z':
            out += QString(run, lower);
            break;
        case u'h':
            out += QString(run, u'H');
            afterHour = true;
            break;
        case u'n':
            out += QString(run, u'm');
            break;
        // Three or more letters mean the month even after an hour.
        case u'm':
            // minutes right after an hour, the month elsewhere
            out += QString(run, afterHour && run <= 2 ? u'm' : u'M');
            break;
        default:
            // A letter with no meaning here is quoted, or Qt could read it as a format code.
            out += c.isLetter() ? u'\'' + QString(run, c) + u'\'' : QString(run, c);
            break;
        }
        i += run;
    }
    return out;
}

QString DateFormat() { return QtDateTimeFormat(FormatSettings().ShortDateFormat); }
QString TimeFormat() { return QtDateTimeFormat(FormatSettings().ShortTimeFormat); }
QString DateTimeFormat() { return DateFormat() + u' ' + TimeFormat(); }

void Apply(QWidget* editor)
{
    if (auto* edit = qobject_cast<QDateTimeEdit*>(editor)) {
        const TKind kind = KindOf(edit);
        // Compared before setLocale(), because edit->locale() gives the new locale afterwards. A
        // format that matches neither default was set by the form and stays.
        const QString format = edit->displayFormat();
        const bool qtDefault = format == QtDefault(QLocale(), kind) || format == QtDefault(edit->locale(), kind);
        edit->setLocale(ProgramLocale());
        if (qtDefault)
            edit->setDisplayFormat(ProgramFormat(kind));
    } else if (auto* spin = qobject_cast<QAbstractSpinBox*>(editor)) {
        spin->setLocale(ProgramLocale());
        if (auto* decimal = qobject_cast<QDoubleSpinBox*>(spin))
            decimal->setGroupSeparatorShown(true);
    }
}

void Install()
{
    static QPointer<QCoreApplication> installedOn;
    QCoreApplication* app = QCoreApplication::instance();
    // The pointer becomes null when its application is destroyed, so a later application object
    // gets a hook of its own.
    if (!app || installedOn == app)
        return;
    installedOn = app;
    app->installEventFilter(new TPolishHook(app));
}

}  // namespace editlocale
