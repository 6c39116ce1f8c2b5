#pragma once

// Every hook of every subsystem with whether it is assigned, for the check
// that lists the hooks still waiting for their subsystem.

#include <QList>
#include <QString>

namespace HookLista {

struct THook {
    int Alrendszer;   // the subsystem that assigns it
    QString Csoport;  // the hook struct, "DispatchHooks"
    QString Nev;      // the member
    bool Kitoltott;
};

QList<THook> Hookok();

}  // namespace HookLista
