/*
 * Collects a meeting event in a modal dialog and renders it as an iCalendar text. The dataset
 * qEvents is the shared state: UjMeghivo appends a record with defaults and copies it to the
 * controls, PostEvent copies the controls back, checks them, adds the UID and posts, and
 * ICalSzoveg then builds the text from the dataset without looking at the controls.
 * MeghivoKeszites runs these steps in that order for callers who just want the text. The free
 * functions beside it supply the domain, the escaping of text values and a check of a finished
 * text through libical.
 */
#include "tervixvcalendar.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixnaplo.h"
#include "platform/core/datetime.h"
#include "platform/core/exceptions.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "platform/gui/layoutcontrol.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QListWidget>
#include <QUuid>
#include <QVBoxLayout>

#include <libical/ical.h>

#include <functional>
#include <memory>

namespace {

// These entries run in step with CAlarmTriggers and with the box arrays in LoadControls and
// StoreControls: index 3, for example, is alarm_2h, "-PT2H" and cbAlarm2h. A reminder that is
// added or moved must change in all four places, together with the loops that count to 6.
const char* const CAlarmFields[] = {"alarm_2week", "alarm_1week", "alarm_1day", "alarm_2h", "alarm_1h", "alarm_10min"};
// The durations are negative because an iCalendar trigger counts from the start of the event by
// default, and these reminders fire before it.
const char* const CAlarmTriggers[] = {"-P2W", "-P1W", "-P1D", "-PT2H", "-PT1H", "-PT10M"};
const QString CZone = QStringLiteral("\"Europe/Budapest\"");

// Cuts the minutes and seconds but keeps the date: 14:37:20 becomes 14:00:00.
QDateTime WholeHour(const QDateTime& t)
{
    return QDateTime(t.date(), QTime(t.time().hour(), 0));
}

}  // namespace

TfrmVCALENDAR::TfrmVCALENDAR(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    setObjectName(QStringLiteral("frmVCALENDAR"));
    SetCaption(QStringLiteral("Meghívó beállítások"));
    SetPosition(poScreenCenter);

    qEvents = new TClientDataSet(this);
    qEvents->setObjectName(QStringLiteral("qEvents"));
    // The field definitions have to be complete before CreateDataSet builds the dataset from them.
    TFieldDefs& d = qEvents->FieldDefs();
    d.Add(QStringLiteral("id"), ftAutoInc);
    d.Add(QStringLiteral("uid"), ftString, 200);
    d.Add(QStringLiteral("summary"), ftString, 200);
    d.Add(QStringLiteral("created"), ftDateTime);
    d.Add(QStringLiteral("allday"), ftBoolean);
    d.Add(QStringLiteral("start"), ftDateTime);
    d.Add(QStringLiteral("end"), ftDateTime);
    d.Add(QStringLiteral("location"), ftString, 200);
    d.Add(QStringLiteral("description"), ftMemo);
    for (const char* f : CAlarmFields)
        d.Add(QString::fromLatin1(f), ftBoolean);
    qEvents->CreateDataSet();

    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    auto* lc = new TLayoutControl(this);
    lay->addWidget(lc);
    deStart = new TcxDateTimeEdit;
    deStart->setObjectName(QStringLiteral("deStart"));
    lc->AddItem(deStart, QStringLiteral("Mettől:"));
    deEnd = new TcxDateTimeEdit;
    deEnd->setObjectName(QStringLiteral("deEnd"));
    lc->AddItem(deEnd, QStringLiteral("Meddig:"));
    cbAllday = new QCheckBox(QStringLiteral("Egész nap"));
    cbAllday->setObjectName(QStringLiteral("cbAllday"));
    lc->AddItem(cbAllday);
    // Reacts to toggled rather than clicked, so a change made by code, as in LoadControls,
    // switches the date editors too.
    connect(cbAllday, &QCheckBox::toggled, this, [this] { cbAlldayClick(cbAllday); });
    eSummary = new TcxTextEdit;
    eSummary->setObjectName(QStringLiteral("eSummary"));
    lc->AddItem(eSummary, QStringLiteral("Tárgy:"));
    eLocation = new TcxTextEdit;
    eLocation->setObjectName(QStringLiteral("eLocation"));
    lc->AddItem(eLocation, QStringLiteral("Helyszín:"));
    mDescription = new TcxMemo;
    mDescription->setObjectName(QStringLiteral("mDescription"));
    lc->AddItem(mDescription, QStringLiteral("Leírás:"));

    gbEmlekeztetok = new QGroupBox(QStringLiteral("Emlékeztetők"));
    gbEmlekeztetok->setObjectName(QStringLiteral("gbEmlekeztetok"));
    auto* al = new QVBoxLayout(gbEmlekeztetok);
    // Makes one reminder box and adds it to the group's layout, which also gives it the group box
    // as its parent.
    auto box = [&](const char* name, const QString& caption) {
        auto* c = new QCheckBox(caption);
        c->setObjectName(QString::fromLatin1(name));
        al->addWidget(c);
        return c;
    };
    cbAlarm2Week = box("cbAlarm2Week", QStringLiteral("2 héttel korábban"));
    cbAlarm1Week = box("cbAlarm1Week", QStringLiteral("1 héttel korábban"));
    cbAlarm1Day = box("cbAlarm1Day", QStringLiteral("1 nappal korábban"));
    cbAlarm2h = box("cbAlarm2h", QStringLiteral("2 órával korábban"));
    cbAlarm1h = box("cbAlarm1h", QStringLiteral("1 órával korábban"));
    cbAlarm10min = box("cbAlarm10min", QStringLiteral("10 perccel korábban"));
    lc->AddItem(gbEmlekeztetok);

    gbMeghivok = new QGroupBox(QStringLiteral("Meghívók"));
    gbMeghivok->setObjectName(QStringLiteral("gbMeghivok"));
    auto* ml = new QVBoxLayout(gbMeghivok);
    lbMeghivok = new QListWidget;
    lbMeghivok->setObjectName(QStringLiteral("lbMeghivok"));
    ml->addWidget(lbMeghivok);
    lc->AddItem(gbMeghivok);
    // The list stays hidden, but RefreshList still fills it after each post.
    gbMeghivok->setVisible(false);

    TLayoutGroup* row = lc->Root()->AddGroup(ldHorizontal, ahRight);
    btnNyomtat = new TButton(QStringLiteral("Nyomtat"));
    btnNyomtat->setObjectName(QStringLiteral("btnNyomtat"));
    btnNyomtat->setVisible(false);
    btnOk = new TButton(QStringLiteral("OK"));
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnMegsem = new TButton(QStringLiteral("Mégsem"));
    btnMegsem->setObjectName(QStringLiteral("btnMegsem"));
    // Cancel closes the dialog through its modal result alone. OK has a handler instead, because a
    // failed check must keep the dialog open.
    btnMegsem->SetModalResult(mrCancel);
    row->AddItem(btnOk, QString(), ahRight);
    row->AddItem(btnMegsem, QString(), ahRight);
    connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(btnOk); });
}

TfrmVCALENDAR::~TfrmVCALENDAR()
{
    BeforeDestruction();
}

QDateTime TfrmVCALENDAR::Now() const
{
    // An empty NowProvider falls back to the local system time.
    return NowProvider ? NowProvider() : QDateTime::currentDateTime();
}

// Starts a new event and leaves its record in insert state. Nothing is posted here; PostEvent does
// that later, so a dialog closed with Cancel leaves no posted event behind.
void TfrmVCALENDAR::UjMeghivo(const QString& aText, bool aSilent)
{
    Q_UNUSED(aText);
    fCsendesMod = aSilent;
    // An event that was begun but not posted is dropped, so that calling this twice does not keep
    // a half-filled record.
    if (qEvents->State() != dsBrowse)
        qEvents->Cancel();
    // The clock is read once, so that the creation time and both default times derive from the
    // same moment.
    const QDateTime now = Now();
    qEvents->Append();
    qEvents->FieldByName(QStringLiteral("created"))->SetAsDateTime(QDateTimeToDateTime(now));
    qEvents->FieldByName(QStringLiteral("summary"))->SetAsString(QStringLiteral("Meghívó"));
    qEvents->FieldByName(QStringLiteral("allday"))->SetAsBoolean(false);
    for (const char* f : CAlarmFields)
        qEvents->FieldByName(QString::fromLatin1(f))->SetAsBoolean(false);
    qEvents->FieldByName(QStringLiteral("alarm_1h"))->SetAsBoolean(true);
    qEvents->FieldByName(QStringLiteral("alarm_10min"))->SetAsBoolean(true);
    // The hours are added before the cut to the whole hour, so the date rolls over correctly: at
    // 14:37 the event runs from 15:00 to 16:00, and at 23:30 it runs from 0:00 to 1:00 of the next
    // day.
    qEvents->FieldByName(QStringLiteral("start"))->SetAsDateTime(QDateTimeToDateTime(WholeHour(now.addSecs(3600))));
    qEvents->FieldByName(QStringLiteral("end"))->SetAsDateTime(QDateTimeToDateTime(WholeHour(now.addSecs(7200))));
    LoadControls();
}

// Copies the current record into the controls; StoreControls is the reverse and has to cover the
// same fields.
void TfrmVCALENDAR::LoadControls()
{
    auto f = [&](const char* n) { return qEvents->FieldByName(QString::fromLatin1(n)); };
    eSummary->SetText(f("summary")->AsString());
    eLocation->SetText(f("location")->AsString());
    mDescription->SetText(f("description")->AsString());
    cbAllday->setChecked(f("allday")->AsBoolean());
    deStart->SetDateTime(DateTimeToQDateTime(f("start")->AsDateTime()));
    deEnd->SetDateTime(DateTimeToQDateTime(f("end")->AsDateTime()));
    QCheckBox* boxes[] = {cbAlarm2Week, cbAlarm1Week, cbAlarm1Day, cbAlarm2h, cbAlarm1h, cbAlarm10min};
    for (int i = 0; i < 6; ++i)
        boxes[i]->setChecked(f(CAlarmFields[i])->AsBoolean());
    // Called directly because setChecked emits toggled only when the state changes. A box that
    // already had the right state would otherwise leave the editors with their old kind.
    cbAlldayClick(cbAllday);
}

// Copies the controls into the current record without posting it, and brings the dataset into a
// writable state first if needed.
void TfrmVCALENDAR::StoreControls()
{
    // After UjMeghivo the record is still in insert state and is written as it is. From browse
    // state the current event is edited, or a record is appended when there is none.
    if (qEvents->State() == dsBrowse) {
        if (qEvents->IsEmpty())
            qEvents->Append();
        else
            qEvents->Edit();
    }
    auto f = [&](const char* n) { return qEvents->FieldByName(QString::fromLatin1(n)); };
    f("summary")->SetAsString(eSummary->Text());
    f("location")->SetAsString(eLocation->Text());
    f("description")->SetAsString(mDescription->Text());
    f("allday")->SetAsBoolean(cbAllday->isChecked());
    f("start")->SetAsDateTime(QDateTimeToDateTime(deStart->DateTime()));
    f("end")->SetAsDateTime(QDateTimeToDateTime(deEnd->DateTime()));
    QCheckBox* boxes[] = {cbAlarm2Week, cbAlarm1Week, cbAlarm1Day, cbAlarm2h, cbAlarm1h, cbAlarm10min};
    for (int i = 0; i < 6; ++i)
        f(CAlarmFields[i])->SetAsBoolean(boxes[i]->isChecked());
}

bool TfrmVCALENDAR::PostEvent()
{
    // The checks below read the fields, not the controls, so the controls must be stored first.
    StoreControls();
    auto f = [&](const char* n) { return qEvents->FieldByName(QString::fromLatin1(n)); };
    QString error;
    // A subject of blanks counts as empty. An end equal to the start passes, since only an earlier
    // end is refused.
    if (f("summary")->AsString().trimmed().isEmpty())
        error = QStringLiteral("A tárgy kitöltendő!");
    else if (f("end")->AsDateTime() < f("start")->AsDateTime())
        error = QStringLiteral("A kezdő időpont nem lehet később a záró időpontnál!");
    // On a failed check the record stays unposted in its insert or edit state with the entered
    // values. The user can correct them and press OK again, which stores and checks everything
    // anew.
    if (!error.isEmpty()) {
        if (fCsendesMod)
            throw Exception(error);
        frmTervixMsgDialog::TervixErrorMessage(error);
        return false;
    }
    // The UID is the creation time as 14 digits, a hyphen, 32 uppercase hex digits of a random
    // UUID, an "@" and the domain. The hours run from 00 to 23 because the pattern has no AM/PM
    // part. The random part keeps two events created in the same second apart.
    const QDateTime created = DateTimeToQDateTime(f("created")->AsDateTime());
    f("uid")->SetAsString(created.toString(QStringLiteral("yyyyMMddhhmmss")) + u'-'
                          + QUuid::createUuid().toString(QUuid::Id128).toUpper() + u'@'
                          + TervixVCALENDAR::MakerDomain());
    // Posting comes before RefreshList, which walks through the whole dataset and should not do so
    // with an edit pending.
    qEvents->Post();
    RefreshList();
    return true;
}

void TfrmVCALENDAR::RefreshList()
{
    lbMeghivok->clear();
    // The bookmark brings the cursor back after the walk, so the current event is the same before
    // and after.
    TBookmark bm = qEvents->GetBookmark();
    qEvents->First();
    while (!qEvents->Eof()) {
        lbMeghivok->addItem(qEvents->FieldByName(QStringLiteral("summary"))->AsString());
        qEvents->Next();
    }
    qEvents->GotoBookmark(bm);
}

// Builds the calendar from the records of qEvents, so PostEvent has to come first for changes in
// the controls to appear. With no events the result holds just the header and the time zone.
QString TfrmVCALENDAR::ICalSzoveg()
{
    const QString domain = TervixVCALENDAR::MakerDomain();
    QStringList l;
    l << QStringLiteral("BEGIN:VCALENDAR") << QStringLiteral("VERSION:2.0")
      << QStringLiteral("PRODID:-//") + domain + QStringLiteral("//TervixPRO//HU") << QStringLiteral("CALSCALE:GREGORIAN");
    // The zone rules are written out in full: summer time (+0200) begins on the last Sunday of
    // March at 2:00, and standard time (+0100) returns on the last Sunday of October at 3:00.
    l << QStringLiteral("BEGIN:VTIMEZONE") << QStringLiteral("TZID:") + CZone << QStringLiteral("X-LIC-LOCATION:") + CZone
      << QStringLiteral("BEGIN:DAYLIGHT") << QStringLiteral("TZOFFSETFROM:+0100") << QStringLiteral("TZOFFSETTO:+0200")
      << QStringLiteral("TZNAME:CEST") << QStringLiteral("DTSTART:19700329T020000")
      << QStringLiteral("RRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=-1SU") << QStringLiteral("END:DAYLIGHT")
      << QStringLiteral("BEGIN:STANDARD") << QStringLiteral("TZOFFSETFROM:+0200") << QStringLiteral("TZOFFSETTO:+0100")
      << QStringLiteral("TZNAME:CET") << QStringLiteral("DTSTART:19701025T030000")
      << QStringLiteral("RRULE:FREQ=YEARLY;BYMONTH=10;BYDAY=-1SU") << QStringLiteral("END:STANDARD")
      << QStringLiteral("END:VTIMEZONE");

    TBookmark bm = qEvents->GetBookmark();
    qEvents->First();
    while (!qEvents->Eof()) {
        auto f = [&](const char* n) { return qEvents->FieldByName(QString::fromLatin1(n)); };
        const bool allday = f("allday")->AsBoolean();
        auto when = [&](const char* n) {
            const QDateTime t = DateTimeToQDateTime(f(n)->AsDateTime());
            return allday ? t.toString(QStringLiteral("yyyyMMdd")) : t.toString(QStringLiteral("yyyyMMdd'T'hhmmss"));
        };
        // Escaped once and used twice: as the subject and as the description of each reminder,
        // which iCalendar requires for the DISPLAY action.
        const QString summary = TervixVCALENDAR::EscapeText(f("summary")->AsString());
        l << QStringLiteral("BEGIN:VEVENT")
          << QStringLiteral("DTSTAMP:")
                 + DateTimeToQDateTime(f("created")->AsDateTime()).toString(QStringLiteral("yyyyMMdd'T'hhmmss"))
          << QStringLiteral("UID:") + f("uid")->AsString()
          << QStringLiteral("DTSTART;TZID=") + CZone + u':' + when("start")
          << QStringLiteral("DTEND;TZID=") + CZone + u':' + when("end")
          << QStringLiteral("SUMMARY:") + summary
          << QStringLiteral("DESCRIPTION:") + TervixVCALENDAR::EscapeText(f("description")->AsString())
          << QStringLiteral("LOCATION:") + TervixVCALENDAR::EscapeText(f("location")->AsString());
        // Adds one VALARM per ticked reminder. The defaults of UjMeghivo therefore give two, with
        // the triggers -PT1H and -PT10M.
        for (int i = 0; i < 6; ++i)
            if (f(CAlarmFields[i])->AsBoolean())
                l << QStringLiteral("BEGIN:VALARM") << QStringLiteral("ACTION:DISPLAY")
                  << QStringLiteral("DESCRIPTION:") + summary
                  << QStringLiteral("TRIGGER:") + QString::fromLatin1(CAlarmTriggers[i]) << QStringLiteral("END:VALARM");
        l << QStringLiteral("END:VEVENT");
        qEvents->Next();
    }
    qEvents->GotoBookmark(bm);
    l << QStringLiteral("END:VCALENDAR");
    return l.join(u'\r');
}

void TfrmVCALENDAR::btnOkClick(QObject*)
{
    if (PostEvent())
        SetModalResult(mrOk);
}

// Gives both editors the same kind, so start and end are both entered with a time or both without
// one.
void TfrmVCALENDAR::cbAlldayClick(QObject*)
{
    const TcxDateEditKind kind = cbAllday->isChecked() ? ckDate : ckDateTime;
    deStart->SetKind(kind);
    deEnd->SetKind(kind);
}

namespace TervixVCALENDAR {

bool MeghivoKeszites(QString& Text, QWidget* Owner)
{
    QObject* owner = Owner ? static_cast<QObject*>(Owner) : static_cast<QObject*>(qApp->activeWindow());
    // The pointer frees the form on each way out, also when an exception passes. Qt takes a
    // deleted child off its owner's list, so the owner does not free it again.
    std::unique_ptr<TfrmVCALENDAR> f(new TfrmVCALENDAR(owner));
    f->UjMeghivo(QString(), false);
    // On cancel the caller's Text keeps its old value.
    if (f->ShowModal() != mrOk)
        return false;
    Text = f->ICalSzoveg();
    return true;
}

QString MakerDomain()
{
    // The setting is trimmed because it goes straight into the UID after the "@" and into PRODID.
    return TervixNaplo::ProgramIniErtek(QStringLiteral("MeghivoDomain"), QStringLiteral("tervixpro.hu")).trimmed();
}

// Works in one pass over the source, so the backslashes it adds are not escaped again. The text
// a;b with a line break and c after it becomes a\;b\nc.
QString EscapeText(const QString& Text)
{
    QString r;
    r.reserve(Text.size());
    for (int i = 0; i < Text.size(); ++i) {
        const QChar c = Text.at(i);
        if (c == u'\\' || c == u';' || c == u',') {
            r += u'\\';
            r += c;
        } else if (c == u'\r') {
            r += QStringLiteral("\\n");
            // A CR followed by LF is one line break, so the LF is skipped; otherwise it would give
            // a second \n.
            if (i + 1 < Text.size() && Text.at(i + 1) == u'\n')
                ++i;
        } else if (c == u'\n') {
            r += QStringLiteral("\\n");
        } else {
            r += c;
        }
    }
    return r;
}

bool ICalendarValid(const QString& Text, QString* Error)
{
    QString text = Text;
    // Brings the line ends to LF, since ICalSzoveg separates lines with a lone CR. CR LF is
    // replaced first, or each such pair would become two breaks.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    const QByteArray utf8 = text.toUtf8();
    // The error number of libical outlives a call, so it is cleared to make sure that the message
    // below belongs to this parse.
    icalerror_clear_errno();
    icalcomponent* c = icalparser_parse_string(utf8.constData());
    if (!c) {
        if (Error)
            *Error = QStringLiteral("libical: ") + QString::fromUtf8(icalerror_strerror(icalerrno));
        return false;
    }
    QString problems;
    if (icalcomponent_isa(c) != ICAL_VCALENDAR_COMPONENT)
        problems = QStringLiteral("not a VCALENDAR;");
    // libical reports what it could not read, and what breaks the rules of
    // the components, as X-LIC-ERROR properties.
    icalrestriction_check(c);
    // A std::function, because the lambda has to call itself for nested components such as an
    // alarm inside an event. The libical iterators keep their position in the component itself, so
    // the recursion into sub does not disturb the walk over comp.
    std::function<void(icalcomponent*)> collect = [&](icalcomponent* comp) {
        for (icalproperty* p = icalcomponent_get_first_property(comp, ICAL_XLICERROR_PROPERTY); p;
             p = icalcomponent_get_next_property(comp, ICAL_XLICERROR_PROPERTY))
        {
            const QString e = QString::fromUtf8(icalproperty_get_xlicerror(p));
            // An empty text value (DESCRIPTION:, LOCATION:) is valid iCalendar;
            // libical only notes that it drops the property.
            if (!e.startsWith(QLatin1String("No value for DESCRIPTION ")) && !e.startsWith(QLatin1String("No value for LOCATION ")))
                problems += e + u';';
        }
        for (icalcomponent* sub = icalcomponent_get_first_component(comp, ICAL_ANY_COMPONENT); sub;
             sub = icalcomponent_get_next_component(comp, ICAL_ANY_COMPONENT))
            collect(sub);
    };
    // Has to follow icalrestriction_check, which adds the error properties that are gathered here.
    collect(c);
    // The messages were copied into problems, so the component can be freed before the result is
    // made. Error is written only on failure and keeps its old content for a valid text.
    icalcomponent_free(c);
    if (!problems.isEmpty() && Error)
        *Error = problems;
    return problems.isEmpty();
}

}  // namespace TervixVCALENDAR
