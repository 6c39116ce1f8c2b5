#pragma once
// The article picker of the stock-items register, as the package windows
// call it. The register assigns it at start-up; unassigned, nothing is
// chosen.

#include <functional>

namespace Cikkek {

// Starts on aCikk_Kod; true when an article was chosen (its code in aCikk_Kod).
using TCikk_Valasztas = std::function<bool(int& aCikk_Kod, bool aCsakBelso)>;

}  // namespace Cikkek
