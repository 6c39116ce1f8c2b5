#pragma once
// TLokacioListaForm: the frame the location windows share, a read-only list
// grid over a query and, above it, the warehouse filter (warehouse kind,
// the warehouse check box and its look-up over the warehouses).

#include "framework/tervixformdevexunit.h"
#include "platform/grid/gridcolumns.h"

#include <initializer_list>

class QCheckBox;
class QComboBox;
class TDataSource;
class TTervixQuery;
class TcxGrid;
class TcxGridDBTableView;
class TcxLookupComboBox;

class TLokacioListaForm : public TTervixDevExForm {
    Q_OBJECT
public:
    // RaktarSQL: what the warehouse look-up lists first.
    TLokacioListaForm(QObject* AOwner, const QString& RaktarSQL);
    ~TLokacioListaForm() override;

    // The chosen warehouse kind, 0 for every kind.
    int RaktarTipus() const;

    TTervixQuery *q_lista = nullptr, *q_raktar = nullptr;
    TDataSource *dsLista = nullptr, *dsRaktar = nullptr;
    QComboBox* FTipusValaszto = nullptr;
    QCheckBox* FRaktarJelolo = nullptr;
    TcxLookupComboBox* FRaktarValaszto = nullptr;
    TcxGrid* FRacs = nullptr;
    TcxGridDBTableView* tvLista = nullptr;

protected:
    // After setupUi: takes the form's filter and grid, fills the kinds,
    // binds the warehouse look-up and builds the list's view "tvLista",
    // keyed by Kulcs, with its columns.
    void ListaBeallitas(QComboBox* Tipus, QCheckBox* Raktar, TcxLookupComboBox* RaktarLista, TcxGrid* Grid,
                        const QString& Kulcs, const TGridColumns& Oszlopok);
    // The kind set without its change signal; the combo is locked when a
    // kind is given.
    void TipusBeallitas(int aRaktarTipus);
};
