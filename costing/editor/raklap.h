#pragma once
// "Raklap címke": the paper of a calculation's parts summed by machine and
// paper (printed, raw and net sheets and their weight) for the material
// issue of a job, with the pallet labels and the material voucher printed
// from it.

#include "framework/tervixformdevexunit.h"
#include "ui_raklap.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

class TDataSet;
class TDataSource;
class TNyomdaProfil;
class TTervixQuery;
class TcxGrid;
class TcxGridDBTableView;

namespace Raklap {

// The grouped query of the parts of calculation :szam for the installation.
QString RaklapSQL(const TNyomdaProfil& Profil);
// The weight in kg of Ivszam printed sheets; none when it cannot be
// computed (no size unit).
std::optional<double> Kg(double vagottx, double vagotty, double papirsuly, double Ivszam, double MeretValto);

// The reports of the other subsystems, assigned by them; unassigned,
// nothing happens. The pallet label of the current row (Kozvetlen: printed
// without preview, on the installation's label printer).
extern std::function<void(TDataSet* Sor, bool Kozvetlen)> RaklapCimkeProc;
// The material voucher of the calculation.
extern std::function<void(int Munka)> AnyagutalvanyProc;

}  // namespace Raklap

class TRaklapForm : public TTervixDevExForm, public Ui::TRaklapForm {
    Q_OBJECT
public:
    explicit TRaklapForm(QObject* AOwner = nullptr);
    ~TRaklapForm() override;

    TTervixQuery* qRaklap;
    TDataSource* dsRaklap;
    TcxGridDBTableView* TableView1;
    int Szam = 0;

    void RaklapCimkeClick();
    void MindClick();
    void ListaClick();

protected:
    void DoShow() override;
    void DoClose(TCloseAction& Action) override;

private:
    void Init();
    static void SzamitottMezok(TDataSet* DataSet);
};

namespace Raklap {

// Shows the sheet and pallet counts of a calculation modally.
void RaklapSzamitasMegnyitas(int Munka);
// The material voucher of the calculation at Munka's current row.
void MunkaAnyagutalvany(TDataSet* Munka, const QString& EllenorzoKod);

}  // namespace Raklap
