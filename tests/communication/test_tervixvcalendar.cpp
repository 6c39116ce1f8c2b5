// The meeting invitation: the calendar text against a golden file and
// libical, the new event's defaults and checks, the reminders, the dialog
// run through its opener, and a mail carrying the invitation to the sink.

#include "communication/mail/tervixvcalendar.h"
#include "communication/mail/universaltervixsmtp.h"

#include "platform/core/datetime.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "platform/gui/dialogs.h"
#include "tests/communication/mailservers.h"
#include "tests/support/pgfixture.h"
#include "tests/support/raised.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <memory>

namespace test_tervixvcalendar {

namespace {

// The clock for every dialog in these tests. It lies between two full hours, so the default start
// of 15:00 shows that the time is moved up to the next hour, not copied.
const QDateTime CNow(QDate(2025, 3, 14), QTime(14, 20, 31));

// Gives a dialog holding a new event. The clock must be replaced before UjMeghivo, which computes
// the default times from it. The dialog is left in silent mode, where a failed check raises an
// error instead of showing a message.
std::unique_ptr<TfrmVCALENDAR> NewDialog()
{
    auto f = std::make_unique<TfrmVCALENDAR>();
    f->NowProvider = [] { return CNow; };
    f->UjMeghivo(QString(), true);
    return f;
}

QString Field(TfrmVCALENDAR& f, const char* name)
{
    return f.qEvents->FieldByName(QString::fromLatin1(name))->AsString();
}

// The text as a file holds it: CR LF line ends.
QByteArray AsFile(const QString& text)
{
    // The calendar text separates its lines with a lone CR and has none after the last, so each is
    // widened and a final one added. Text that already held CR LF would come out as CR LF LF. The
    // inner copy is needed because replace changes its string in place.
    return QString(text).replace(u'\r', QStringLiteral("\r\n")).append(QStringLiteral("\r\n")).toUtf8();
}

TEST(VCalendar, NewEventDefaults)
{
    auto f = NewDialog();
    EXPECT_EQ(f->eSummary->Text(), QStringLiteral("Meghívó"));
    EXPECT_EQ(f->deStart->DateTime(), QDateTime(QDate(2025, 3, 14), QTime(15, 0)));
    EXPECT_EQ(f->deEnd->DateTime(), QDateTime(QDate(2025, 3, 14), QTime(16, 0)));
    EXPECT_FALSE(f->cbAllday->isChecked());
    // Listed from the longest notice to the shortest. The six states become one string, so a
    // failure shows them all at once: "000011" means that only one hour and ten minutes are
    // ticked.
    const QCheckBox* boxes[] = {f->cbAlarm2Week, f->cbAlarm1Week, f->cbAlarm1Day, f->cbAlarm2h, f->cbAlarm1h,
                                f->cbAlarm10min};
    QString checked;
    for (const QCheckBox* b : boxes)
        checked += b->isChecked() ? u'1' : u'0';
    EXPECT_EQ(checked, QStringLiteral("000011"));
}

TEST(VCalendar, TextEqualsTheGoldenFileAndLibicalAcceptsIt)
{
    auto f = NewDialog();
    // The three texts contain semicolons, commas, a backslash and a line break, which iCalendar
    // requires to be escaped inside text values.
    f->eSummary->SetText(QStringLiteral("Nyomdai egyeztetés; árak, határidők"));
    f->eLocation->SetText(QStringLiteral("Budapest, Fő utca 1."));
    f->mDescription->SetText(QStringLiteral("Első sor\nMásodik, \\ harmadik"));
    f->cbAlarm1Day->setChecked(true);
    ASSERT_TRUE(f->PostEvent());
    // The UID is new at every post; the golden file holds a fixed one.
    const QString uid = Field(*f, "uid");
    // The identifier starts with the replaced clock, 2025-03-14 14:20:31 written without
    // separators, followed by 32 upper-case hexadecimal digits. Only the digits change from post
    // to post.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^20250314142031-[0-9A-F]{32}@tervixpro\\.hu$")).match(uid).hasMatch())
        << uid.toStdString();
    // This has to come after PostEvent, which would overwrite the value with a new identifier, and
    // before ICalSzoveg, which writes out what the data set holds.
    f->qEvents->Edit();
    f->qEvents->FieldByName(QStringLiteral("uid"))->SetAsString(QStringLiteral("20250314142031-UID@tervixpro.hu"));
    f->qEvents->Post();

    const QString text = f->ICalSzoveg();
    // Opened without text mode, so the CR LF pairs reach the comparison unchanged on every
    // platform.
    QFile golden(tvxtest::SourceDir() + QStringLiteral("/tests/communication/golden/meghivo.ics"));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    EXPECT_EQ(AsFile(text), golden.readAll());
    QString error;
    EXPECT_TRUE(TervixVCALENDAR::ICalendarValid(text, &error)) << error.toStdString();
    // The check can fail: an event without its end.
    EXPECT_FALSE(TervixVCALENDAR::ICalendarValid(QString(text).remove(QStringLiteral("END:VEVENT\r"))));
}

TEST(VCalendar, AllDayAndReminders)
{
    // Alarms follows the order of the check boxes listed in the loop below, and Triggers expects
    // the same order in the text.
    struct TCase {
        const char* Name;
        bool AllDay;
        bool Alarms[6];
        QString Start;
        QStringList Triggers;
    } cases[] = {
        {"all day, no reminder", true, {false, false, false, false, false, false},
         QStringLiteral("DTSTART;TZID=\"Europe/Budapest\":20250314"), {}},
        {"timed, every reminder", false, {true, true, true, true, true, true},
         QStringLiteral("DTSTART;TZID=\"Europe/Budapest\":20250314T150000"),
         {QStringLiteral("-P2W"), QStringLiteral("-P1W"), QStringLiteral("-P1D"), QStringLiteral("-PT2H"),
          QStringLiteral("-PT1H"), QStringLiteral("-PT10M")}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        auto f = NewDialog();
        f->cbAllday->setChecked(c.AllDay);
        QCheckBox* boxes[] = {f->cbAlarm2Week, f->cbAlarm1Week, f->cbAlarm1Day, f->cbAlarm2h, f->cbAlarm1h,
                              f->cbAlarm10min};
        // Every box is set in both directions. Only ticking the wanted ones would leave the two
        // default reminders on and break the case that expects none.
        for (int i = 0; i < 6; ++i)
            boxes[i]->setChecked(c.Alarms[i]);
        ASSERT_TRUE(f->PostEvent());
        const QStringList lines = f->ICalSzoveg().split(u'\r');
        // The list is searched for a whole line. The all-day start ends at the date, so a timed
        // line with "T150000" behind the same date does not satisfy it.
        EXPECT_TRUE(lines.contains(c.Start));
        QStringList triggers;
        for (const QString& l : lines)
            if (l.startsWith(QLatin1String("TRIGGER:")))
                triggers << l.mid(8);
        // The prefix "TRIGGER:" is 8 characters long, so what is compared is the bare duration,
        // such as "-PT10M". The order counts as well as the content.
        EXPECT_EQ(triggers, c.Triggers);
        EXPECT_EQ(lines.count(QStringLiteral("BEGIN:VALARM")), c.Triggers.size());
        QString error;
        EXPECT_TRUE(TervixVCALENDAR::ICalendarValid(f->ICalSzoveg(), &error)) << error.toStdString();
    }
}

TEST(VCalendar, ChecksBeforePost)
{
    struct TCase {
        const char* Name;
        QString Summary;
        int EndMinutes;   // from the start
        std::optional<QString> Raised;
    } cases[] = {
        {"end equal to start passes", QStringLiteral("Egyeztetés"), 0, std::nullopt},
        {"empty subject", QStringLiteral("   "), 60, QStringLiteral("A tárgy kitöltendő!")},
        {"end before start", QStringLiteral("Egyeztetés"), -1,
         QStringLiteral("A kezdő időpont nem lehet később a záró időpontnál!")},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        auto f = NewDialog();
        f->eSummary->SetText(c.Summary);
        // The end is derived from the default start of 15:00. Minus one minute gives 14:59 and is
        // refused, while zero gives 15:00 and passes, so an event without length is allowed.
        f->deEnd->SetDateTime(f->deStart->DateTime().addSecs(60 * c.EndMinutes));
        EXPECT_EQ(tvxtest::RaisedMessage([&] { f->PostEvent(); }), c.Raised);
    }
    // Without silent mode the message is shown and the post refused.
    auto f = NewDialog();
    // Outside silent mode the same failed check shows its message and PostEvent returns false, so
    // a caller has to look at the result instead of catching an error.
    f->fCsendesMod = false;
    f->eSummary->SetText(QString());
    TDialogScript script;
    script.Expect(QStringLiteral("A tárgy kitöltendő!"), QStringLiteral("OK"));
    EXPECT_FALSE(f->PostEvent());
    EXPECT_TRUE(script.Ok()) << script.Failures().join(u'\n').toStdString();
    // Each post makes a new UID.
    f->eSummary->SetText(QStringLiteral("Újra"));
    ASSERT_TRUE(f->PostEvent());
    const QString first = Field(*f, "uid");
    ASSERT_TRUE(f->PostEvent());
    EXPECT_NE(Field(*f, "uid"), first);
}

TEST(VCalendar, OpenerReturnsTheTextOnOkOnly)
{
    // A recognisable starting value, so that the check after Cancel can tell an untouched string
    // from one that was cleared.
    QString text = QStringLiteral("változatlan");
    {
        TDialogScript script;
        script.ExpectForm(QStringLiteral("TfrmVCALENDAR"), QStringLiteral("btnMegsem"));
        EXPECT_FALSE(TervixVCALENDAR::MeghivoKeszites(text));
        EXPECT_TRUE(script.Ok()) << script.Failures().join(u'\n').toStdString();
    }
    EXPECT_EQ(text, QStringLiteral("változatlan"));
    TDialogScript script;
    // The cast relies on the class name given to ExpectForm. The handler fills in the subject,
    // calls the OK handler directly and hands back the modal result which that call has set.
    script.ExpectForm(QStringLiteral("TfrmVCALENDAR"), [](TForm* form) {
        auto* f = static_cast<TfrmVCALENDAR*>(form);
        f->eSummary->SetText(QStringLiteral("Átadás"));
        f->btnOkClick(f->btnOk);
        return f->ModalResult();
    });
    EXPECT_TRUE(TervixVCALENDAR::MeghivoKeszites(text));
    EXPECT_TRUE(script.Ok()) << script.Failures().join(u'\n').toStdString();
    EXPECT_TRUE(text.startsWith(QStringLiteral("BEGIN:VCALENDAR\r")));
    // The CR on both sides makes this match a complete line, so the subject may have nothing
    // before or after it.
    EXPECT_TRUE(text.contains(QStringLiteral("\rSUMMARY:Átadás\r")));
}

TEST(VCalendar, MailWithTheInvitationReachesTheSink)
{
    // The sink has to exist before the settings are filled in, because the port to send to is read
    // from it.
    mailtest::TSmtpSink sink({mailtest::TSmtpSink::TMode::Plain, QString(), false});
    auto f = NewDialog();
    ASSERT_TRUE(f->PostEvent());
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("meghivo1A2B3C4D.vcs"));
    {
        // The inner block closes the file before the mail is sent. Without it the last bytes could
        // still sit in the buffer when the attachment is read.
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(AsFile(f->ICalSzoveg()));
    }
    TMailSettings s;
    s.Smtp.Server = QStringLiteral("127.0.0.1");
    s.Smtp.Port = sink.Port();
    s.Smtp.Email = QStringLiteral("robot@nyomda.hu");
    const QStringList attachments{file};
    ASSERT_TRUE(UniversalTervixSMTP::UniversalTervixMail(1, QStringLiteral("a@x.hu"),
                                                         QStringLiteral("[SMTP LEVÉLKÜLDÉSI TESZT ÜZENET]"),
                                                         QStringLiteral("<p>x</p>"), &attachments, s, false));
    const auto got = sink.Messages();
    // Ends the test when nothing arrived, since first() on an empty list is not allowed.
    ASSERT_EQ(got.size(), 1);
    const mailtest::TParsed p = mailtest::Parse(got.first().Data);
    // The recipient sees the bare file name, without the temporary folder, and the content must
    // arrive byte for byte, line ends included.
    EXPECT_EQ(p.AttachmentNames, QStringList{QStringLiteral("meghivo1A2B3C4D.vcs")});
    EXPECT_EQ(p.AttachmentData.value(0), AsFile(f->ICalSzoveg()));
}

}  // namespace

}  // namespace test_tervixvcalendar
