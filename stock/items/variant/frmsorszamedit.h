#pragma once
// Tfrm_SorszamEdit ("Sorszám tartomány"): asks a serial range with its
// quantity. Serial numbers are 64-bit integers, edited as whole-number
// texts so that no digit is lost.

#include "framework/tervixformdevexunit.h"
#include "ui_frmsorszamedit.h"

#include <memory>

class QCheckBox;
class TcxCurrencyEdit;
class TcxTextEdit;

class Tfrm_SorszamEdit : public TTervixDevExForm, public Ui::Tfrm_SorszamEdit {
    Q_OBJECT
public:
    explicit Tfrm_SorszamEdit(QObject* AOwner = nullptr);
    ~Tfrm_SorszamEdit() override;

    void Beallitas(int aMennyiseg, bool aMennyisegModosithato, const QString& aTol, bool aUresEngedett,
                   const QString& aIg);
    void btnOKClick();
    void VanSorszamValtozas();
    void TolVagyMennyisegValtozas();
    void IgValtozas();

    bool FMennyMod = false;
    bool FEngediAzUresSorszamot = false;
    int FEredeti_Mennyiseg = 0;

private:
    bool FSzamolas = false;
};

namespace frmSorszamEdit {

bool Sorszam_Szerkesztes(int& vMennyiseg, bool aMennyisegModosithato, QString& vTol, bool aUresEngedett,
                         QString& vIg);

}  // namespace frmSorszamEdit
