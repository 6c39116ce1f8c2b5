#pragma once
// Stores and the locations of manual stores: a store deleted or restored
// with its blocks and locations, the single location "01" of a manual
// store, and the checks of hand-kept locations. Failures are raised to the
// caller, which shows them; nothing of a failed change stays.

#include <QString>

#include <functional>

namespace mrRaktarLista {

// Deletes an active store (or restores a deleted one): the store, its
// blocks and their locations in one transaction. True when it was active.
bool RaktarTorleseVisszaallitasa(int aRaktar);
// The location "01" of a manual store, made when it has none (once, however
// many workstations save the store at the same time).
void KeziRaktarRakhelye(int aRaktar);

// A hand-kept location may be saved under this name (aKod 0: a new one);
// raises the reason otherwise.
void KeziRakhelyMentheto(int aRaktar, int aKod, const QString& aNev);
// Marks a hand-kept location deleted; raises when it is the store's last
// live location or something is stored on it. aMegerosites, asked after
// those checks, may decline (false: nothing written).
bool KeziRakhelyTorlese(int aRakhely, const std::function<bool()>& aMegerosites = nullptr);

}  // namespace mrRaktarLista
