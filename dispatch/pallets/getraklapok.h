#pragma once
// The pallet count dialog ("Raklapok"): the pallets of each kind handed over
// and taken back, edited in the caller's pallet-kind table, with a navigator
// (moving, editing, posting, cancelling, refreshing, a bookmark, the filter
// row).

#include "framework/tervixformdevexunit.h"
#include "platform/db/dataset.h"
#include "ui_getraklapok.h"

class TcxGridDBTableView;
class TDataSet;
class TDataSource;

class TGetRaklapokForm : public TTervixDevExForm, public Ui::TGetRaklapokForm {
    Q_OBJECT
public:
    explicit TGetRaklapokForm(QObject* AOwner = nullptr);
    ~TGetRaklapokForm() override;
    // Binds the grid to the caller's table (kod, nev, cikk, oda, vissza).
    void Kotes(TDataSet* Tabla);
    TcxGridDBTableView* tvRaklapok = nullptr;

private:
    // The navigator's buttons enabled by the table's state.
    void NavigatorAllapot();
    TDataSource* FSource = nullptr;
    TDataSet* FTabla = nullptr;
    TBookmark FKonyvjelzo;
};

namespace GetRaklapok {

// Shows the dialog over the table; a count still being typed is posted into
// the table whatever the button. True when closed with "OK".
bool RaklapokBekerese(TDataSet* Tabla);

}  // namespace GetRaklapok
