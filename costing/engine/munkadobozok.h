#pragma once
// Shipping boxes, pallets and export freight of a job: quantities and
// costs for the costing run, cost-list and material-list lines, texts.

#include <QString>

class TDataSet;
class TKalkMotor;

namespace MunkaDobozok {

// Boxes and pallets of the job's copies: writes kalk_db, raklap_db and the
// freight of each row, adds the box and pallet cost to Anyag and the
// freight in forints to Alvall; the result is the box and pallet cost.
double MunkaDobozokKalkulacio(int MunkaKod, double Pld, double& Anyag, double& Alvall);
// The export freight of a box row in edit or insert; true when a tariff
// line was found. When none is found the row's freight prices are cleared
// (and, with the automatic choice, its tariff). A foreign currency is
// converted at its own rate in table dev; a missing or non-positive rate
// raises EKalkHiba.
bool ExportFuvarKalkulacio(TDataSet* r);
void MunkaDobozokKtgLista(TDataSet* T, int MunkaKod);
void MunkaDobozokAnyagLista(TDataSet* L, int MunkaKod);
QString DobozLeiras(const TDataSet* Sor);
bool MunkaDobozokLeirasRaklappal(int MunkaKod, QString& Doboz, QString& Raklap);
bool MunkaDobozokLeiras(int MunkaKod, QString& Doboz);
bool MunkaDobozAdatok(int MunkaKod, int& DobozKod, int& RaklapKod, int& DobozbaFer);

// The step of the costing run (switch 20).
void MunkaDobozokLepes(TKalkMotor* Motor, int MunkaKod, double Pld);

}  // namespace MunkaDobozok
