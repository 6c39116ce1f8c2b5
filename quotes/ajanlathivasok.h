#pragma once
// Routines of the quote editor, the job and quote picker, the job-part
// helpers and the offer letters that the automatic costing and the network
// quote requests call. The units that own them assign these at start-up
// (QuotesInit); unassigned, a call does what its comment says.

#include <QString>

#include <functional>

class TDataSet;
class QObject;

namespace AjanlatHivasok {

// Ajanlat.UjAjanlatLetrehozas: an empty quote for the partner and contact;
// true with Szam set when made. Unassigned: false.
extern std::function<bool(int Partner, int NevKod, int& Szam, int Kateg, const QString& Cim, int KovVerzio,
                          bool Egyszeru, int Techmod)>
    UjAjanlatLetrehozasProc;
bool UjAjanlatLetrehozas(int Partner, int NevKod, int& Szam, int Kateg, const QString& Cim, int KovVerzio,
                         bool Egyszeru, int Techmod);
// Ajanlat.AjanlatSzerkesztoMegnyitas on the quote and version (negative:
// the first). Unassigned: nothing.
extern std::function<void(int Szam, int Verzio)> AjanlatSzerkesztoMegnyitasProc;
void AjanlatSzerkesztoMegnyitas(int Szam, int Verzio);
// Ajanlat.KalkOsszesitoFeltoltes: the costing summary of the version the
// dataset stands on into the view. Unassigned: nothing.
extern std::function<void(QObject* View, TDataSet* Verziok)> KalkOsszesitoFeltoltesProc;
// Leker.LekerAjanlatValasztas with the preset (size, quantity, extent) and
// the partner; true with the picked quote, version and calculation code.
// Unassigned: false.
extern std::function<bool(int& Szam, int& Verzio, int& Munkakod, double Meretx, double Merety, int Pld,
                          const QString& Terjedelem, int Partner)>
    LekerAjanlatValasztasProc;
// Leker.UjTagLetrehozas: a new part of the version with the technology's
// defaults; its code. Unassigned: -1.
extern std::function<int(int Munkakod, int Techkod, int Partner, bool TermekKtg)> UjTagLetrehozasProc;
// Leker.TagAnyagValasztas over the part query in edit state.
bool TagAnyagValasztasProc(TDataSet* Tag);
// Level.HalozatiAjanlatLevel: the offer letter answering a network request;
// true with LevelKod when registered. Unassigned: false.
extern std::function<bool(int KeroKod, int HalozatiKod, int Partner, int Ajanlat, int& LevelKod)>
    HalozatiAjanlatLevelProc;

}  // namespace AjanlatHivasok
