#pragma once
// TSzamoloForm ("Számoló"): turns a weight in the article's secondary unit
// into a quantity in its primary unit, and a price per secondary unit into
// a price per primary unit.

#include "framework/tervixformdevexunit.h"
#include "ui_szamolo.h"

#include <memory>

class QLabel;
class TcxCurrencyEdit;

class TSzamoloForm : public TTervixDevExForm, public Ui::TSzamoloForm {
    Q_OBJECT
public:
    explicit TSzamoloForm(QObject* AOwner = nullptr);
    ~TSzamoloForm() override;

    void Beallitas(int aCikkKod);
    // The weight of one primary unit in secondary units.
    double Valto() const { return FValto; }
    void SulyKilepes();
    void ArKilepes();

    int ckod = 0;

private:
    double FValto = 0;
};

namespace Szamolo {

double Valto_Szamitas(double aValto, double aX, double aY, double aSuly);
bool Szamolo_Megnyitas(int aCikkKod, double& vMennyiseg, double& vAr);

}  // namespace Szamolo
