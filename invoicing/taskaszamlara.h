#pragma once
// "Számlára": the quantity of a job bag to put on the invoice, beside what
// was invoiced, delivered and received of it so far.

#include "framework/tervixformdevexunit.h"
#include "ui_taskaszamlara.h"

class TTaskaSzamlaraForm : public TTervixDevExForm, public Ui::TTaskaSzamlaraForm {
    Q_OBJECT
public:
    explicit TTaskaSzamlaraForm(QObject* AOwner = nullptr);
    ~TTaskaSzamlaraForm() override;

    // Fills the figures of the job bag (none when it does not exist).
    void Betoltes(const QString& Taskaszam, double Mennyiseg);
    double Mennyiseg() const;
};

namespace frmTaskaSzamlara {

// The figures shown: each rounded to a whole number with the 0.01 nudge.
struct TMennyisegek {
    bool Van = false;
    double Szamlazott = 0, Szamlazando = 0, Leszallitva = 0, Atveve = 0, Taskan = 0;
};
TMennyisegek Mennyisegek(const QString& Taskaszam);
// True and the chosen quantity on OK.
bool SzamlazandoMennyiseg(const QString& Taskaszam, double& Mennyiseg);

}  // namespace frmTaskaSzamlara
