#pragma once
// "Egyszerű raklap rögzítés": one pallet of an instruction from a sheet count
// and a production count, its label printed at once.

#include "framework/tervixformdevexunit.h"
#include "ui_egyszeruraklapform.h"

class TEgyszeruRaklapForm : public TTervixDevExForm, public Ui::TEgyszeruRaklapForm {
    Q_OBJECT
public:
    explicit TEgyszeruRaklapForm(QObject* AOwner = nullptr);
    ~TEgyszeruRaklapForm() override;

    // The template, pallet type and production count of the instruction.
    void Betoltes(int Diszpo);
    // OK: the pallet recorded and the dialog closed; a refusal keeps it open.
    void btnOKClick();

    int Paletta = 0;

private:
    int FDiszpo = 0;
};

namespace EgyszeruRaklap {
// False when the instruction is missing, closed, an incoming delivery not
// confirmed, or no pallet was recorded.
bool EgyszeruRaklapMegnyitas(int Diszpo);
}  // namespace EgyszeruRaklap
