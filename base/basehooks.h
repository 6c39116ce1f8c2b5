#pragma once

// The services the base layer asks of the framework above it. The framework's
// start-up (TervixCommonTools::Inicializacio) assigns them; an unassigned hook
// does nothing. Listed with the hooks of hooks/ (HookLista), which stand above
// this layer.

#include <QString>

#include <functional>

struct TBaseHooks {
    // Shows a message to the user (the message dialog).
    std::function<void(const QString& Text)> ShowMessageProc;
};

extern TBaseHooks BaseHooks;
