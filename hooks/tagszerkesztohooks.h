#pragma once

// The services of the part editors (subsystem 9) that the lower subsystems call.
// TagSzerkesztoInit::Initialization() assigns them; an unassigned hook does nothing.

#include <functional>

class QWidget;
class TDataSet;
class TIgenylesLista;
class TMunkaForm;
namespace Munka {
struct TMunkaKtgLista;
}  // namespace Munka
namespace Vissza {
struct TTermekTipus;
}  // namespace Vissza

struct TTagSzerkesztoHooks {
    std::function<bool(int Kod, Vissza::TTermekTipus& Tipus)> TermekTipusProc;
    // The technology letter lines of a job part, into the part rows.
    std::function<void(TDataSet* Tag, TDataSet* Levelal)> TechnologiaLevelTetelekProc;
    // The hard-cover board parts of a work, into the part rows.
    std::function<void(int MunkaKod, TDataSet* Levelal)> KTablaLevelTetelekProc;
    // The roll and continuous parts' rows of a calculation (the part editors
    // assign it); run once per build where roll offset or continuous forms are on.
    std::function<void(TIgenylesLista& Lista, int MunkaKod)> TekercsIgenylesProc;
    std::function<Munka::TMunkaKtgLista(QWidget* Hely, std::function<void()> Valtozott)> KtgListaFrameLetrehozasProc;
    // The board items' add dialog and row editor (subsystem 9 assigns them):
    // the add dialog on the open board items, true when it posted a row; the
    // row editor on the current row in edit state, true on OK (the caller
    // posts or cancels).
    std::function<bool(TDataSet* KTabla, TDataSet* Munka)> KTablaUjSorProc;
    std::function<bool(TDataSet* KTabla, TDataSet* Munka)> KTablaSzerkesztesProc;
    // The registration of the part editors (subsystem 9 assigns it).
    std::function<void(TMunkaForm& Form)> TechnologiakRegisztralasaProc;
    // The part-split check run last by the OK: true accepts the part. The
    // sheet-fed unit assigns it; unassigned every part is accepted.
    std::function<bool(TDataSet* Tag)> TagMegosztasProc;
};

extern TTagSzerkesztoHooks TagSzerkesztoHooks;
