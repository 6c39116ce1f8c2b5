#pragma once
// The program's diagnostic log: one UTF-8 text file per run under the log
// folder, step lines and errors of every subsystem. Also the program's
// version texts, the tervix4.ini reader and a stopwatch.
//
// No logging routine ever throws: a failure of the log is swallowed.

#include "platform/core/datetime.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

class QObject;

// Settings of the log, one program-wide instance (NaploBeallitasok()).
struct TNaploBeallitasok {
    QString NaploUtvonal;                 // configured root folder; empty: default
    bool NaploHosszuFajlnev = false;      // computer and user name in the file name
    int NaploFajlTorlesNapUtan = 60;      // retention in days; <= 0: never delete
    QString NaploIdoformatum = QStringLiteral("YY.MM.DD HH:MM:SS.ZZZ");
    bool Pufferbe_Is = false;             // also into the capture list
    int NaploMeretMaxMb = 8;              // size limit of one file in MiB
};

namespace TervixNaplo {

// --- Logging (never throws) -------------------------------------------------
void Naploz(const QString& text);
void NaplozHiba(const QString& text);
// Formats with Format() of the platform; an empty argument list writes the
// text unformatted.
void NaplozFmt(const QString& fmt, const QVariantList& args, bool isError = false);
void NaplozDebug(const QString& text);
void NaplozDebugFmt(const QString& fmt, const QVariantList& args, bool isError = false);
// Text, CR LF and Data scrambled inside the scrambler's block markers.
void NaplozKodoltAdattal(const QString& text, const QString& data, bool isError = false);
// The core writer all of the above end in (also the toolkit's log callback).
void NaploBejegyzesIrasa(const QString& text, bool isError);
// Optional detailed categories: none is switched on.
bool NaploKategoriaAktiv(const QString& name);

// --- Queries and capture ----------------------------------------------------
// The log folder (with trailing delimiter); tells the user when no usable
// folder can be found and returns the last candidate anyway.
QString NaploMappa();
// Full name of the current log file; empty before the first entry of the run.
QString AktualisNaploFajlNev();
// The capture list (lines written while capture is on).
QStringList& NaploMemoriaLista();
// Switches capture on or off; when the state changes and clear is set the
// list is emptied first.
void NaploPufferbeIs(bool on, bool clear);

// --- Settings and life cycle ------------------------------------------------
// The program-wide settings; read from tervix4.ini and the command line on
// first use. Changes take effect at the next entry.
TNaploBeallitasok& NaploBeallitasok();
// Reads the settings again: defaults, tervix4.ini [tervix], "/LogAgeInDays".
void NaploBeallitasokBeolvasasa();
// Closes the log: writes "A naplózás befejeződik." when a log file is
// current and closes it; the next entry starts a new file.
void NaploLezarasa();
// The unit's finalization: writes "A naplózás befejeződik." (into a new
// file when none is current) and closes the log. An exit procedure of
// kxmsapptools from the unit's first use on, so it runs on every way out
// (a return from main, Halt, HaltAppCorrectly).
void NaploFinalizalas();

// --- File names and maintenance (used by the writer, callable on their own) --
// Continuation name of a log file: X.log -> X.001.log, X.001.hiba.log ->
// X.002.hiba.log, after .999 a new time-stamped name.
QString KovetkezoNaploFajlNev(const QString& fileName);
// Deletes the *.log files of fileName's folder older than days; returns the
// full names of the deleted files, one per line ("/RemoveLogsRarely" may skip).
QString RegiNaplokTorlese(const QString& fileName, int days);
// Writes text into a numbered side file of fileName (or the current log file,
// or a temp "SN" file). Never throws.
void VeszNaploIras(const QString& text, const QString& fileName = QString());

// --- Program information ----------------------------------------------------
// Version parts of fileName (the program itself when empty or when it names
// the running program); all 0 when the file has no version information.
void ProgramVerzioReszei(const QString& fileName, int& major, int& minor,
                         int& release, int& build);
QString ProgramVerzio();      // "%d.%d.%d.%d" of the running program
int ProgramBuildSzam();       // its build part
QString ModulNev();           // program file name without folder and extension
QString ProgramFajlNev();     // full path of the program file
// Value of key in section [tervix] of tervix4.ini beside the program (the
// file is read at each call).
QString ProgramIniErtek(const QString& key, const QString& def);
// Link time of the program file in local time (Linux: its last write time).
TDateTime LinkelesIdopontja();

}  // namespace TervixNaplo

// A stopwatch: created running.
class TTvxElapsedTimer {
public:
    explicit TTvxElapsedTimer(QObject* owner = nullptr);   // owner is not kept

    bool Enabled() const { return FEnabled; }
    // true records Now as start time, false records Now as finish time.
    void SetEnabled(bool value);
    TDateTime StartTime() const { return FStartTime; }
    void SetStartTime(TDateTime value) { FStartTime = value; }
    // While running, records Now as finish time first.
    TDateTime FinishTime();
    void SetFinishTime(TDateTime value) { FFinishTime = value; }

    QString Elkezdve(const QString& caption);   // caption + start time
    QString Befejezve(const QString& caption);  // caption + finish time
    // caption + elapsed time as "hh:nn:ss.zzz" (wraps after 24 hours)
    QString ElteltIdo(const QString& caption);

private:
    TDateTime FStartTime = 0;
    TDateTime FFinishTime = 0;
    bool FEnabled = false;
};
