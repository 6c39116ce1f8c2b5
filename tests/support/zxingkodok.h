#pragma once
// The two-dimensional and stacked symbols zbar cannot read (DataMatrix,
// PDF417, GS1 DataBar Expanded Stacked), decoded with ZXing from a page
// image. The page is cut into a grid of cells, one label each, since the
// library finds one DataMatrix of a page only and its DataBar reader mixes
// the rows of symbols standing side by side.

#include <QString>
#include <QStringList>

namespace tvxtest {

// "Format:text" of every symbol of the given ZXing formats ("DataMatrix",
// "PDF417", "DataBarExpanded", joined by '|') found in each cell of a grid
// of Oszlopok × Sorok cells over the PNG page, cell by cell, row by row (in
// no set order within a cell; a symbol repeated within a cell counts once).
QStringList ZXingKodok(const QString& Png, const QString& Formatok, int Oszlopok = 1, int Sorok = 1);

}  // namespace tvxtest
