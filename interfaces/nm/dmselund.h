#pragma once
// Installation Selund's job-bag exports: the tab-separated text files its
// AXAPTA system reads (one per job bag and one per job-bag article) and the
// order in which the job-bag editor posts a job bag, its material requests
// and the deletion of a material charge to the Vovidev8 production system
// through the staging tables.

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>

class TTaskaForm;

namespace dmSelund {

// The AXAPTA drop folder: option "AXAPTAfeladas".
QString AxaptaMappa();

// One file of the AXAPTA export: its name in the folder and its bytes
// (windows-1250, CR LF, TAB-separated, numbers with "." whatever the locale).
struct TAxaptaFajl {
    QString Nev;
    QByteArray Tartalom;
};

// The files of the job bag of internal number Szam: the job file, then one
// per article. Raises "Ismeretlen táska!" for an unknown job bag.
QList<TAxaptaFajl> AxaptaFajlok(int Szam);

// Writes the job bag's files into Mappa ("A feladás sikerült!"; on failure
// "A táska feladása nem sikerült!" and the error raised again; files
// written before stay). False without a message for an unknown job bag
// after "Ismeretlen táska!".
bool TaskaFeladas(int Szam, const QString& Mappa);

// What the Vovidev8 posting of a job bag needs of it.
struct TVovidevTaska {
    int Szam = 0;
    QString Taskaszam;
    int Allapot = 0;
    int Utan = 0;
    QString Utannyomas;
};

// A job number below 1510082 or a job in state 99 is posted only after the
// user's yes.
bool VovidevKerdesKell(const TVovidevTaska& Taska);

// The posting: the production data unless a sub-job, then every material
// request (a sub-job's with its main job's number). A failure shows its
// message and offers a repeat. Elotte runs before each try (the editor
// saves its pending edits there).
void VovidevFeladas(const TVovidevTaska& Taska, const std::function<void()>& Elotte = {});

// The deletion request of a material charge ("Sikeres törlési igény feladás!").
void TerhelesTorlesFeladas(int TerhelKod, const TVovidevTaska& Taska);

// The job-bag editor's extension at this installation: the editor's Vovidev8
// posting and charge-deletion events.
void SelundFormLetrehozas(TTaskaForm* Form);

// Registers the editor extension.
void Initialization();

}  // namespace dmSelund
