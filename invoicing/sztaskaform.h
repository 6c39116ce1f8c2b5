#pragma once
// "Táskák": the job bags of the invoice's partner to put on the invoice,
// with their waiting items; every line goes to the editor's in-memory items
// through SzTaska::TaskaSzamlara.

#include "framework/tervixformdevexunit.h"
#include "ui_sztaskaform.h"

#include <functional>

class TDataSet;
class TDataSource;
class TTervixQuery;
class TcxGridDBTableView;

class TSzTaskaForm : public TTervixDevExForm, public Ui::TSzTaskaForm {
    Q_OBJECT
public:
    explicit TSzTaskaForm(QObject* AOwner = nullptr);
    ~TSzTaskaForm() override;

    TDataSet* SzamlaFej = nullptr;
    TDataSet* SzamlaTetel = nullptr;
    bool Betoltes = false;

    TTervixQuery* Taskak = nullptr;
    TTervixQuery* Varakozok = nullptr;
    TDataSource *dsTaskak = nullptr, *dsVarakozok = nullptr;
    TcxGridDBTableView *tvTaskak = nullptr, *tvVarakozok = nullptr;

    // The list by the filters.
    void SetSQL();
    void FelveszClick();
    void EgySorClick();
    void MindenSorClick();
    void MemoSzamlaraClick();
    // The buttons and details of the current job bag.
    void TaskaValtozas();
    bool ProofokVannak() const;

private:
    void FormShow();
    int Partner() const;

    // The handlers of the controls and data sets, on_<control>_<event>.
    void on_Taskak_CalcFields(TDataSet* d);
    void on_Taskak_AfterScroll(TDataSet*);
    void on_btnSzamlak_clicked();
    void on_btnSzallitasok_clicked();
    void on_btnAlvallalkozo_clicked();
    void on_btnProofok_clicked();
    void FormCloseQuery(QObject*, bool& CanClose);
};

namespace SzTaska {
// The proofs of a partner to invoice (partner, job bag's internal number)
// in the proof window.
void ProofokProc(int Partner, int Szam);
}  // namespace SzTaska
