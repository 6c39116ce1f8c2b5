/*
 * Ties a drop-down tool button to the job-bag hooks. A click on its face passes the number from
 * onGetTaskaszam to the opener hook, while the initialiser hook gets the button itself, at
 * creation or from Loaded, whichever comes first after the hook is set. Without hooks or without a
 * number above 0 the button does nothing. The free functions prepare search text, numbers and
 * dates, and test the installation.
 */
#include "ui/tervixtaskabtn.h"
#include "hooks/jobbaghooks.h"

#include "base/kxsystools.h"
#include "framework/tervixcommontools.h"
#include "platform/core/strutils.h"
#include "platform/core/sysutils.h"

#include <QMenu>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionToolButton>

TTervixTaskaBtn::TTervixTaskaBtn(QWidget* parent)
    : QToolButton(parent)
{
    setText(QStringLiteral("Táska"));
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    setFixedWidth(90);
    FMenu = new QMenu(this);
    setMenu(FMenu);
    setPopupMode(QToolButton::MenuButtonPopup);
    connect(this, &QToolButton::clicked, this, [this] { Click(); });
    InitButton();
}

int TTervixTaskaBtn::Taskaszam() const
{
    return onGetTaskaszam ? onGetTaskaszam() : 0;
}

void TTervixTaskaBtn::Click()
{
    if (!JobbagHooks.TaskaMegnyitoProc)
        return;
    const int szam = Taskaszam();
    if (szam > 0)
        JobbagHooks.TaskaMegnyitoProc(szam, false);
}

void TTervixTaskaBtn::Loaded()
{
    InitButton();
}

void TTervixTaskaBtn::InitButton()
{
    // once per button: at its creation, or at its loading when the job bag's
    // start-up came later
    if (!JobbagHooks.InitButtonProc || property("tvxTaskaBtnKesz").toBool())
        return;
    // Marked before the hook runs, so a hook that calls back into InitButton or Loaded returns at
    // once instead of filling the menu twice.
    setProperty("tvxTaskaBtnKesz", true);
    JobbagHooks.InitButtonProc(this);
}

bool TTervixTaskaBtn::PopupMenu()
{
    if (Taskaszam() <= 0)
        return false;
    showMenu();
    return true;
}

// The arrow is handled here so that the menu opens through PopupMenu and stays shut without a job
// bag; the base class would open it regardless. Other presses go on to the base class, which leads
// to clicked and Click().
void TTervixTaskaBtn::mousePressEvent(QMouseEvent* event)
{
    QStyleOptionToolButton opt;
    initStyleOption(&opt);
    const QRect arrow = style()->subControlRect(QStyle::CC_ToolButton, &opt, QStyle::SC_ToolButtonMenu, this);
    if (event->button() == Qt::LeftButton && arrow.contains(event->position().toPoint())) {
        PopupMenu();
        return;
    }
    QToolButton::mousePressEvent(event);
}

namespace TervixTaskaBtn {

bool DodezKapcsolatAktiv()
{
    if (TervixCommonTools::IsNyomda(364))
        return true;
    if (!TervixCommonTools::IsNyomda(998))
        return false;
    for (int i = 1; i <= ParamCount(); ++i)
        if (ParamStr(i).compare(QStringLiteral("/dodez_teszt"), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QString KeresoKifejezesEscape(const QString& Text)
{
    // The backslash has to stay first: placed later, it would double the backslashes added for the
    // other signs. "50%_" becomes "50\%\_".
    static const char* const specials[] = {"\\", "++", "+", "-", "..", "(", ")", "[", "]", "!", "%", "_", "@"};
    QString result = Text;
    for (const char* s : specials) {
        const QString from = QString::fromLatin1(s);
        result.replace(from, u'\\' + from);
    }
    return result;
}

QString FloatToTextComma(double Value)
{
    return kxsystools::FloatToStrSep(u',', Value);
}

QString DatumToYYYYMMDD(TDateTime Date)
{
    return FormatDateTime(QStringLiteral("YYYY.MM.DD"), Date);
}

}  // namespace TervixTaskaBtn
