#pragma once
// What the partner windows' lists share: a read-only grid view over a data
// source with its columns, and the row delete that shows a refusal.

#include <QString>

#include <initializer_list>

class TDataSet;
class TDataSource;
class TcxGrid;
class TcxGridDBTableView;

namespace PartnerRacs {

struct TOszlop {
    const char* Nev;      // the column's name (may be empty)
    const char* Mezo;
    const char* Felirat;  // UTF-8
};

// A view of the grid on the data source, no group-by box, read-only, with
// the columns in this order.
TcxGridDBTableView* Nezet(TcxGrid* Grid, const QString& Nev, TDataSource* Forras,
                          std::initializer_list<TOszlop> Oszlopok);
// Deletes the current row after the standard question; the database's
// refusal is shown.
void SorTorles(TDataSet* DataSet);

}  // namespace PartnerRacs
