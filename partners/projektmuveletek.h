#pragma once
// What the project window does to a project, as plain routines over the
// database by project code: the milestone deadlines and figures, "Eddig
// kész" and "Visszavon", the responsible, closing and deleting, quotes and
// job bags joining and leaving the project, and the milestone list's
// numbering. Every routine that changes more than one row runs in one
// transaction (joined when the caller has one open) and writes its log
// rows ("PRJ") inside it.

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace ProjektMuveletek {

// A responsible: Tipus 0 a user, 1 a user group.
struct TFelelos {
    int Tipus = 0;
    int Kod = 0;
    bool operator==(const TFelelos&) const = default;
};

// --- Log and messages ------------------------------------------------------------

// One log row of the project (type "PRJ"): the title translated.
void Naplo(int ProjektKod, const QString& Cim, const QString& Szoveg);
// "P:" + code + ". " + partner + " - " + title.
QString CimSor(int ProjektKod);
// The automatic message of an event (1114, 1115) with the title line before Szoveg.
void AutoUzenet(int ProjektKod, int Esemeny, const QString& Szoveg);

// --- Milestones -----------------------------------------------------------------

// The deadline chain from the creation time: done milestones count from
// their closing time, fixed ones from their deadline, the others add their
// days to the one before; changed hatarido / tervhatarido values are saved.
void HataridokSzamolasa(int ProjektKod);

// The code of the first milestone not done (by sorrend); -1 when all are done.
int ElsoNyitottMerfoldko(int ProjektKod);

// The responsible the template of milestone MilestoneKod asks for; none
// for "Nincs változás", an unknown milestone or an incomplete template.
std::optional<TFelelos> SablonFelelos(int ProjektKod, int MilestoneKod);

// The project's figures: completion = the highest completion among the
// done milestones (0 when none), deadline = the latest milestone deadline,
// at least the creation time; each written only when it changed. When the
// first milestone not done differs from ElozoElsoNyitott (-2: always), its
// template's responsible rule applies through SetUjFelelos. Returns the
// first milestone not done (-1 when all are done).
int MerfoldkovekSzamolasa(int ProjektKod, int ElozoElsoNyitott = -2);

enum class TMerfoldkoAllitas { EddigKesz, Visszavon };
// "Eddig kész": every milestone up to this one's sorrend not yet done is
// done now. "Visszavon": done exactly those below it, this and the later
// ones open again. Then the log, the automatic message (1114), the
// deadlines and the figures, in one transaction.
void MerfoldkoAllitas(int ProjektKod, int MilestoneKod, TMerfoldkoAllitas Mit);

// The sorrend the next new milestone of the project gets (last + 1; 1
// without milestones).
int KovetkezoSorrend(int ProjektKod);
// "% elosztás": from the last milestone back, 100, 100 - step, ...; step
// = 100 div n. Only changed rows are written.
void SzazalekElosztas(int ProjektKod);
// Moves milestone MilestoneKod: -2 first, -1 one up, 1 one down, 2 last;
// then every milestone is numbered 0, 1, 2 ... in the new order.
void MerfoldkoMozgatas(int ProjektKod, int MilestoneKod, int Irany);
// Milestone templates in use by a milestone cannot be deleted.
bool SablonHasznalatban(int SablonKod);

// --- Responsible, closing, deleting -------------------------------------------------

// The display name of a responsible (a group's name, a user's name).
QString FelelosNev(const TFelelos& Felelos);
// Nothing when unchanged; else sets it, logs "Felelős változott" and
// sends the owner and the new responsible (or the group's members) a
// message without showing it. True when it changed.
bool SetUjFelelos(int ProjektKod, const TFelelos& Uj);

// "Lezárás" as a toggle; true when the project is closed afterwards.
bool LezarasValtas(int ProjektKod);
// "Törlés" as a toggle of the live flag; true when live afterwards.
bool TorlesValtas(int ProjektKod);
// The partner and contact changed: logs "Partner változott".
void PartnerValtas(int ProjektKod, int PartnerKod, int NevKod);

// --- Quotes and job bags -------------------------------------------------------------

enum class TKapcsolt { Ajanlat, Taska };
// The project a quote (szam) or job bag (szam) belongs to; nullopt when
// the record does not exist, below 1 when it belongs to none.
std::optional<int> KapcsoltProjekt(TKapcsolt Mit, int Szam);
// Joins or leaves (ProjektKod -1) the project with its log row, in one
// transaction.
void Hozzaadas(int ProjektKod, TKapcsolt Mit, int Szam);
void Eltavolitas(int ProjektKod, TKapcsolt Mit, int Szam);
// The quote's state (ajanlat.mod); false and nothing written when it has it already.
bool AjanlatAllapotAllitas(int AjanlatSzam, int Allapot);

}  // namespace ProjektMuveletek
