#pragma once
// Shared steps of the hosts that add job parts: the quote editor, the job
// bag and the network quote requests. A new part row with its technology's
// defaults, the embedded part editor of a technology, and the material
// picker that fits a part.

#include "costing/engine/tagtechformkezelo.h"

#include <functional>

class QObject;
class TDataSet;

namespace Leker {

// A new part of the technology in version Munkakod, with the default
// machine, the automatic part costs (and with TermekAutoKtg the
// product-level ones) and the technology's defaults, all in one
// transaction; the code of the new part. Errors pass to the caller and
// leave nothing written.
int UjTagLetrehozas(int Munkakod, int Techkod, int Partnerkod, bool TermekAutoKtg);

// Appends one record to Kezelok and lets the part editor of the technology
// fill it, bound to the host's version query; Taskaban hides the editor's
// version title and costing items (the envelope editor never gets it).
// For a technology without an embedded editor the record stays empty.
void TagTechFormKezeloHozzaadas(int Techkod, TTagTechFormKezelok& Kezelok, TDataSet* MunkaQuery, bool Taskaban,
                                std::function<void(QObject* Sender)> TagElmentve, QObject* Host);

// The material picker of the part's technology on the part row (in edit
// state); true when a material was chosen or the technology has none.
bool TagAnyagValasztas(TDataSet* Tag);

}  // namespace Leker
