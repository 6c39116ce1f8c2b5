#pragma once
// The after-save work queue of stock vouchers: work that must follow a saved
// voucher (re-accumulation, posting export) is queued in the voucher's own
// transaction, so it exists exactly when the voucher does, and is done after
// the commit by the handlers that the subsystems doing the work register.

#include <QString>

#include <functional>

namespace KeszletUtomunka {

// Queues a work item for a saved voucher inside the caller's open
// transaction (raises without one).
void Sorba(const QString& Tipus, int BizfoKod);

using TMunka = std::function<void(int BizfoKod)>;
// Handlers by kind, registered at start-up by the subsystems that do the
// work ("HALMOZAS" re-accumulation, "FELADAS" posting export, ...). An empty
// handler removes the registration.
void Regisztral(const QString& Tipus, TMunka Munka);
bool Regisztralt(const QString& Tipus);

// Runs the pending items of the registered kinds in queue order, each in its
// own transaction with its row locked (for update skip locked): the
// handler's writes and the done mark commit together, so a crash leaves the
// item pending and a rerun is harmless. A failing handler rolls back, its
// message is kept on the item and the item stays pending. Items of kinds
// without a handler stay pending. Does nothing inside an open transaction.
// Returns the number done.
int Feldolgozas();

}  // namespace KeszletUtomunka
