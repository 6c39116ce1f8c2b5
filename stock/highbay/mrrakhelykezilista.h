#pragma once
// The locations of a manual store kept by hand in the grid ("Kézi
// rakhelyek módosítása"): added in the new row, renamed, annotated,
// blocked, and marked deleted while nothing is stored on them.

#include "framework/tervixformdevexunit.h"
#include "ui_mrrakhelykezilista.h"

class TTervixQuery;
class TcxGridDBTableView;

class TfrmKeziRakhely_EditLista : public TTervixDevExForm, public Ui::TfrmKeziRakhely_EditLista {
    Q_OBJECT
public:
    explicit TfrmKeziRakhely_EditLista(QObject* AOwner = nullptr);
    ~TfrmKeziRakhely_EditLista() override;

    int _mrraktar = 0;
    TTervixQuery* qData = nullptr;
    TcxGridDBTableView* tvData = nullptr;

    void Init();
    int SelectedKey() const;
    void btnTorolClick();

private:
    // The handlers of the controls and data sets, on_<control>_<event>.
    void on_qData_BeforeEdit(TDataSet* d);
    void on_qData_NewRecord(TDataSet* d);
    void on_qData_BeforePost(TDataSet* d);
    void on_tvData_GetContentStyle(TcxGridDBTableView* v, const TcxCustomGridRecord& r, TcxGridDBColumn* o,
                                   TcxStyle*& st);
    void on_btnTorol_clicked();
};

namespace mrRakhely_KeziListaForm {

void KeziRakhelyekMutatasa(int aRaktar, QObject* aOwner);

}  // namespace mrRakhely_KeziListaForm
