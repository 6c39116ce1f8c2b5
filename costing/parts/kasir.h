#pragma once
// The lamination row of a part (kasirtag, at most one per part): the
// panel's operations on the test-free side of its window, and the offer-
// letter items of laminated and booklet parts.

#include <QString>

class TDataSet;
class TPgConnection;

namespace Kasir {

// The panel query of a part's row, with the names of machine and material.
QString PanelSQL();

// "Kasírozás" on a part without a row: one with the first laminating
// machine; returns its key.
int KasirSorLetrehozas(TPgConnection* Kapcsolat, int TagKod);
// The row deleted (after the question, which the window asks).
void KasirSorTorles(TPgConnection* Kapcsolat, int TagKod);
// The question before the delete.
QString TorlesKerdes();

// "1:1" (1), "1:2" (-2), "1:3" (-3), "1:4" (4): the cut size of the
// material and the pieces, on the row (in edit state); false, nothing
// written, for a count the cut table lacks.
bool Vagas(TDataSet* KasirTag, int N);

// The item text: the material (free name before the master's) and the
// note before the item's paper.
QString LevelPapir(const QString& AnyagNev, const QString& Megjegyzes, const QString& Papir);
// The lamination of the part before the paper of the current letter item.
void KasirLevelTetel(TDataSet* Tag, TDataSet* Levelal);
// The carrier and (when laminated) the laminate of a booklet part as
// letter items.
void BookletLevelTetelek(TDataSet* Tag, TDataSet* Levelal);

}  // namespace Kasir
