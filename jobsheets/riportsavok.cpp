/*
 * Swaps a band between its recorded look and an empty one each time it is about to print.
 */
#include "jobsheets/riportsavok.h"

#include "platform/report/quickrep.h"

namespace RiportSavok {

void FeltetelesSav(TQRBand* Band, std::function<bool()> Feltetel)
{
    // Height and frame are recorded now, so set both before calling.
    const double magassag = Band->Height;
    const TQRFrame keret = Band->Frame;
    Band->BeforePrint = [Band, magassag, keret, Feltetel = std::move(Feltetel)](TQRBand*, bool&) {
        const bool be = Feltetel();
        Band->Height = be ? magassag : 0;
        Band->Frame = be ? keret : TQRFrame();
        for (TQRPrintable* c : Band->Controls())
            c->Enabled = be;
    };
}

}  // namespace RiportSavok
