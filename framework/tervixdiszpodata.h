#pragma once
// The dispatch instructions of one job bag (table szallit) with the carrier's
// name, the quantity already on pallets and the pallet label layout's name.

#include "framework/tervixquery.h"

class TTervixDiszpoData : public TTervixQuery {
    Q_OBJECT
public:
    explicit TTervixDiszpoData(QObject* AOwner = nullptr);
    int Taskakod() const { return FTaskakod; }
    void SetTaska(int szam);
    void ListaMegnyitas(int szam);

protected:
    void DoBeforeOpen() override;

private:
    void CalcFields();
    bool FMezokLetrehozva = false;
    int FTaskakod = 0;
};

namespace TervixDiszpoData {
// The list's columns "from szallit", for a query of other rows.
QString DiszpoOszlopokSQL();
// 1 "Teljes" ... 6 "Belső", any other "--"; translated.
QString DiszpoTipusNev(int Tipus);
}  // namespace TervixDiszpoData
