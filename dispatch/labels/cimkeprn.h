#pragma once
// Raw label-printer scripts: the <mezoN> placeholders filled with a label's
// values, the printer's own escapes for accented letters, the script file
// (windows-1250, CR LF lines) and its job, sent unfiltered through CUPS to
// the label printer. Installation 998 started with "/prn_debug" keeps a copy
// of each script under PRN_DEBUG instead of printing it.

#include <QList>
#include <QString>

#include <functional>

namespace CimkePrn {

// One placeholder with its value: "<mezo16>" -> "2026/500".
struct TMezo {
    QString Nev;
    QString Ertek;
};

// The label kinds of a job-bag template, by the catalogue column that says
// which data fields they offer.
enum TCimkeFajta { cfTaska, cfTekercs, cfTekercsDoboz };

// The script columns of a job-bag label template head.
struct TPrnSablon {
    QString Script;          // etfo_prnfile
    QString DatumFormatum;   // datumformatum, in Hungarian format letters
    bool Konvert = false;    // etfo_konvertstring
    QString Nyomtato;        // nyomtato: the printer's exact name; empty: the default printer
};

// The value of one data field of the label being printed: the code, the
// date format (already in format letters) and a fixed text.
using TErtekFv = std::function<QString(int Kod, const QString& DatumFormatum, const QString& FixSzoveg)>;

// The text with each accented letter of the printer's table replaced by its
// escape (a backslash and two hex digits); unchanged when Konvert is off.
QString PRNKonvertString(const QString& Szoveg, bool Konvert);
// The script with every occurrence of every placeholder (found regardless of
// case) replaced by its value through PRNKonvertString; where two pairs
// share a name the first wins. An inserted value is never searched again.
QString PRNMezokCsereje(const QString& Script, const QList<TMezo>& Mezok, bool Konvert);
// Installation 998 started with "/prn_debug" (any case).
bool PRNDebugMod();

// The bytes of a script file: split into lines at CR, LF or CR LF, each line
// ended by CR LF (the last too), windows-1250, no byte-order mark.
QByteArray PRNFajlTartalom(const QString& Script);
// Writes the script to a new "cimke<stamp>.prn" in the temporary folder and
// returns its path. Raises when it cannot be written.
QString PRNFajlIras(const QString& Script);
// The folder of the debug copies: PRN_DEBUG in the per-user data folder.
QString PRNDebugMappa();

// Sends the file as one raw job to the printer (empty: the default printer)
// and its tray (a keyword; empty: the printer's own). 0 when the printer took
// it, else the print system's status code, with its text in Hiba.
int PRNSpoolba(const QString& Fajl, const QString& Nyomtato, const QString& Talca = QString(),
               QString* Hiba = nullptr);
// Copies the file to PRN_DEBUG as "PRND_<stamp>-<n>.prn" (the first n not
// taken) with the information text beside it in "<same name>.info". Returns
// the copy's path; raises when it cannot be written.
QString PRNDebugMentes(const QString& Fajl, const QString& Info);
// In debug mode the debug copy ("SPOOL: " and the printer), else the job.
// The file is removed afterwards, whatever the outcome, except in debug
// mode. Raises "PRN fájl nyomtatási hiba! ..." with the code when the job
// fails.
void PRNNyomtatas(const QString& Fajl, const QString& Nyomtato, const QString& Talca = QString());
// The index in the system's printer list of the last printer whose name
// holds the text (case kept); -1 when none does or the text is empty.
int NyomtatoIndexNevbol(const QString& Szoveg);

// The script columns of template Kod; raises when there is no such template.
TPrnSablon PrnSablonBetoltes(int Kod);
// The pairs of the template road: every catalogue field that the kind offers
// and that can stand in a script, in code order, each value followed by a
// carriage return so that it ends its line in the file.
QList<TMezo> SablonMezok(TCimkeFajta Fajta, const QString& DatumFormatum, const TErtekFv& Ertek);
// Prints one label from the template's script: "Nincs PRN script!" when the
// script is empty or blank, else filled, written and sent to the template's
// printer.
void SablonPRNNyomtatas(const TPrnSablon& Sablon, TCimkeFajta Fajta, const TErtekFv& Ertek);

}  // namespace CimkePrn
