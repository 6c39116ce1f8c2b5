#pragma once
// The meeting invitation dialog: one event (subject, begin, end or all day,
// place, description, up to six reminders) turned into an iCalendar text
// (version 2.0) that the mail settings dialog attaches to its test mail.

#include "framework/tervixformdevexunit.h"

#include <QDateTime>
#include <QString>

#include <functional>

class QCheckBox;
class QGroupBox;
class QListWidget;
class TClientDataSet;
class TcxDateTimeEdit;
class TcxMemo;
class TcxTextEdit;

class TfrmVCALENDAR : public TTervixDevExForm {
    Q_OBJECT
public:
    explicit TfrmVCALENDAR(QObject* AOwner = nullptr);
    ~TfrmVCALENDAR() override;

    TClientDataSet* qEvents;
    bool fCsendesMod = false;   // check failures raise instead of showing a message

    TcxDateTimeEdit* deStart;       // "Mettől:"
    TcxDateTimeEdit* deEnd;         // "Meddig:"
    QCheckBox* cbAllday;            // "Egész nap"
    TcxTextEdit* eSummary;          // "Tárgy:"
    TcxTextEdit* eLocation;         // "Helyszín:"
    TcxMemo* mDescription;          // "Leírás:"
    QGroupBox* gbEmlekeztetok;      // "Emlékeztetők"
    QCheckBox* cbAlarm2Week;        // "2 héttel korábban"
    QCheckBox* cbAlarm1Week;        // "1 héttel korábban"
    QCheckBox* cbAlarm1Day;         // "1 nappal korábban"
    QCheckBox* cbAlarm2h;           // "2 órával korábban"
    QCheckBox* cbAlarm1h;           // "1 órával korábban"
    QCheckBox* cbAlarm10min;        // "10 perccel korábban"
    QGroupBox* gbMeghivok;          // "Meghívók" (hidden)
    QListWidget* lbMeghivok;
    TButton* btnOk;                 // "OK"
    TButton* btnMegsem;             // "Mégsem"
    TButton* btnNyomtat;            // "Nyomtat" (hidden)

    // The clock of the new event's defaults (tests set a fixed one).
    std::function<QDateTime()> NowProvider;

    // Sets silent mode and appends a new event with its defaults.
    void UjMeghivo(const QString& aText, bool aSilent);
    // Writes the controls into the current event, checks it, makes its UID
    // and posts it. False when a check failed (not in silent mode, which
    // raises instead).
    bool PostEvent();
    // The calendar text of all events, lines separated by CR.
    QString ICalSzoveg();

    void btnOkClick(QObject* Sender);
    void cbAlldayClick(QObject* Sender);

private:
    QDateTime Now() const;
    void LoadControls();
    void StoreControls();
    void RefreshList();
};

namespace TervixVCALENDAR {

// Shows the dialog for a new event; on OK Text becomes the calendar text
// and the result is true. Text is not read.
bool MeghivoKeszites(QString& Text, QWidget* Owner = nullptr);
// The maker's domain of PRODID and UID (tervix4.ini [tervix] "MeghivoDomain").
QString MakerDomain();
// RFC 5545 text-value escaping: backslash, ";" and "," escaped, line breaks as "\n".
QString EscapeText(const QString& Text);
// Checks a calendar text with libical; the reason comes back in Error.
bool ICalendarValid(const QString& Text, QString* Error = nullptr);

}  // namespace TervixVCALENDAR
