#pragma once
// The grid of the follow-up lists: a read-only view over one data source,
// without the group-by box, and its columns by name, field and caption.

#include <QString>

class QWidget;
class TDataSource;
class TcxGrid;
class TcxGridDBColumn;
class TcxGridDBTableView;

namespace FollowupLista {

TcxGridDBTableView* ListaGrid(QWidget* Form, TDataSource* Source, TcxGrid*& Grid);
TcxGridDBColumn* ListaOszlop(TcxGridDBTableView* View, const char* Nev, const char* Mezo, const QString& Felirat);

}  // namespace FollowupLista
