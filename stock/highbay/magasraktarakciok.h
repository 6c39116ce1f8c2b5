#pragma once
// The six menu actions of the high-bay warehouse (tag 80, category
// "Automata Raktár", image 89, hidden), made once, and their publication
// into the application-wide action list as "hldr_" copies on the
// installations of the batch-level stock list.

#include <QList>

class QAction;

namespace MagasRaktarAkciok {

// actMRBetarolasiLista, actMRKitarolasiLista, actMRRaktaronKivuliCsomagok,
// actMRFeltoltendoCikkek, actMRKeszlet, actMRBlokkok.
QList<QAction*> Akciok();
// On a batch-level installation each action published as "hldr_" + its
// name; elsewhere nothing.
void Kozzetetel();

}  // namespace MagasRaktarAkciok
