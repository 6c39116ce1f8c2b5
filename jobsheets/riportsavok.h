#pragma once
// Bands of the job-bag prints that print only under a condition while the
// bands chained after them still follow.

#include <functional>

class TQRBand;

namespace RiportSavok {

// The band prints only when Feltetel holds. The engine ends a child chain
// at a band that does not print, so the band prints empty at no height
// instead and the bands after it still follow (their handlers run too).
void FeltetelesSav(TQRBand* Band, std::function<bool()> Feltetel);

}  // namespace RiportSavok
