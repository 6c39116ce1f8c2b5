#pragma once

// The services of the editions (subsystem 25) that the lower subsystems call.
// Nothing assigns them until the subsystem is built; an unassigned hook does nothing.

#include <functional>

class TDataSet;

struct TEditionsHooks {
    // The costing of a whole job by the Tolvenk edition (installations 1, 111,
    // 1111) and of one part by the VQNX edition (488 group); unassigned, the
    // run reports that the edition is missing.
    std::function<void(int MunkaKod)> TolvenkKalkulacioProc;
    // The costing sheet of the 431 family's edition and the product sheet of the
    // 488 family's interface ("Kalk. idők"), assigned by their subsystems;
    // unassigned, the button does nothing there.
    std::function<void(TDataSet* Verziok)> PelmosKalklapProc;
    // The edition's job-bag parameters reloaded (installation 1 family).
    std::function<void()> TolvenkParambetoltesProc;
    // The VQNX edition's part-type list on a data set, with its deletion check
    // (488 family).
    std::function<void(TDataSet* Lista, std::function<bool()> Torolheto)> VQNXTagtipSzerkesztesProc;
    // An edition's own quote editor: true when it took the opening (then this
    // editor stays closed). Unassigned: this editor opens.
    std::function<bool(int Szam, int Verzio)> SajatSzerkesztoProc;
};

extern TEditionsHooks EditionsHooks;
