#pragma once
// The store list ("Automata raktárak") with its block and location counts:
// new, copied, edited, deleted and restored stores, their locations; the
// same window picks a store for the high-bay routines.

#include "framework/tervixformdevexunit.h"
#include "ui_mrraktarlistaform.h"

class TTervixQuery;
class TcxGridDBTableView;

class TfrmMagasRaktar_Lista : public TTervixDevExForm, public Ui::TfrmMagasRaktar_Lista {
    Q_OBJECT
public:
    explicit TfrmMagasRaktar_Lista(QObject* AOwner = nullptr);
    ~TfrmMagasRaktar_Lista() override;

    TTervixQuery* qData = nullptr;
    TcxGridDBTableView* tvData = nullptr;

    // Deleted stores listed too with aToroltek.
    void Init(bool aToroltek);
    // Picking: only OK and Mégsem.
    void ValasztoMod();
    int SelectedKey() const;
    void GombAllapot();

    void btnUjClick();
    void btnMasolClick();
    void btnModositClick();
    void btnTorolClick();
    void btnRakhelyekClick();
    void btnBlokkokClick();

private:
    void Frissites(int aKod);

private:
    // The FIFO order is kept at this installation.
    bool FFifo = false;

    // The handlers of the controls and data sets, on_<control>_<event>.
    void on_tvData_GetContentStyle(TcxGridDBTableView* v, const TcxCustomGridRecord& r, TcxGridDBColumn*,
                                   TcxStyle*& st);
    void on_qData_BeforePost(TDataSet* d);

    // The constructor's steps.
    void Racs(TDataSource* ds);
};

namespace mrRaktar_ListaForm {

// The store picker: true with the chosen store on OK.
bool MagasRaktarValasztas(int& aRaktar, QObject* aOwner);
void MagasRaktarListaMutatasa(QObject* aOwner);

}  // namespace mrRaktar_ListaForm
