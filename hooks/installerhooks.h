#pragma once

// The services of the installer's cloud tools that the framework below them calls.
// The start-up (AlrendszerInit::Initialization) assigns them; an unassigned hook does nothing.

#include <QString>

#include <functional>

struct TInstallerHooks {
    // Copies Source to Target showing the copy window; true when copied.
    // Unassigned, TervixUtils::FajlMasolas copies nothing and returns false.
    std::function<bool(const QString& Source, const QString& Target)> FajlMasolasAblakkalProc;
};

extern TInstallerHooks InstallerHooks;
