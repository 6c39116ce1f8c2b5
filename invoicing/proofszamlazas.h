#pragma once
// "Proofok": a partner's graphic proofs to invoice, each moved onto a job
// bag's waiting items (table szamla) and marked invoiced in one transaction.

#include "framework/tervixformdevexunit.h"
#include "ui_proofszamlazas.h"

class TDataSource;
class TTervixQuery;
class TcxGridDBTableView;

class TProofSzamlazasForm : public TTervixDevExForm, public Ui::TProofSzamlazasForm {
    Q_OBJECT
public:
    explicit TProofSzamlazasForm(QObject* AOwner = nullptr);
    ~TProofSzamlazasForm() override;

    // The job bag (internal number) of the proofs without one.
    int taskaszam = 0;
    TTervixQuery* Proofok = nullptr;
    TDataSource* dsProofok = nullptr;
    TcxGridDBTableView* tvProofok = nullptr;

    void Megnyitas(int Partner, int Taska);
    // The current proof onto the waiting items; raises when it was taken
    // meanwhile (nothing written then).
    void EgysorSzamlara();
    void SorFelveteleClick();
    void TaskahozTartozokClick();
    void NemTaskasClick();
    void MindClick();
    void NemSzamlazandoClick();

private:
    // Every listed proof that Kell accepts, from the first.
    template <class F> void Mindegyik(F Kell);
    void Frissites(int Kod);
};

namespace ProofSzamlazas {
void ProofokSzamlazasa(int Partner, int Taska);
}  // namespace ProofSzamlazas
