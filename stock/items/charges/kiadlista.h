#pragma once
// The multi-charge issue dialog ("Kiadás"): the caller's in-memory table of
// charges, of which only the quantity to issue and the remark are edited.

#include "framework/tervixformdevexunit.h"
#include "ui_kiadlista.h"

#include <memory>

class TDataSet;
class TDataSource;
class TcxGrid;
class TcxGridDBTableView;

class TKiadListaForm : public TTervixDevExForm, public Ui::TKiadListaForm {
    Q_OBJECT
public:
    explicit TKiadListaForm(QObject* AOwner = nullptr);
    ~TKiadListaForm() override;

    void SetLista(TDataSet* aLista);
    // "Törlés": the current row after the question; no row left closes the
    // window as cancelled.
    void btnTorlesClick();

    TDataSource* dsterhel;
    TcxGridDBTableView* tvTerhel;
};

namespace KiadLista {

// True when closed with OK; the caller reads kiadni and ujmegjegyzes of
// the rows left.
bool KiadLista_Megnyitas(TDataSet* aLista);

}  // namespace KiadLista
