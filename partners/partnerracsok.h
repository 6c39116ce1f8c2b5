#pragma once
// The list grids of the partner windows: a view over a data source and its
// columns from a table of fields and captions.

#include <QString>

#include <initializer_list>

class TDataSource;
class TcxGrid;
class TcxGridDBColumn;
class TcxGridDBTableView;

namespace PartnerRacsok {

struct TOszlop {
    const char* Mezo;
    const char* Felirat;   // UTF-8
};

// A view of the grid over the source, keyed by KeyFields.
TcxGridDBTableView* Nezet(TcxGrid* Grid, const QString& Nev, TDataSource* Source, const QString& KeyFields);
// The columns "col_<field>" in order; the first one added.
TcxGridDBColumn* Oszlopok(TcxGridDBTableView* View, std::initializer_list<TOszlop> Oszlopok);

}  // namespace PartnerRacsok
