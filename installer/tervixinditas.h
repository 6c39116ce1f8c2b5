#pragma once
// Start-up steps of the program that other units fill in. The main program
// runs them in their order; a step nobody filled in does nothing.

#include <functional>

namespace TervixInditas {

struct TInditasiLepesek {
    // The cloud tools: the hidden staging switch and the auth client credentials.
    std::function<void()> FelhoEszkozok;
    // The file-service client: its shared instance cleared.
    std::function<void()> FajlSzolgaltatas;
    // The "/updto" updater check (may end the process).
    std::function<void()> UpdtoFrissito;
    // The self-update replace step for "/updatetervix" (may end the process).
    std::function<void()> OnFrissites;
};

TInditasiLepesek& InditasiLepesek();
// Runs a step when it is filled in.
void LepesFuttatasa(const std::function<void()>& Lepes);

}  // namespace TervixInditas
