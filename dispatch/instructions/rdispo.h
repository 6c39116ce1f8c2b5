#pragma once
// The dispatch print ("SZÁLLÍTÁSI DISZPOZÍCIÓ"): the outgoing dispatch
// instructions of one job bag with their addresses, quantities and packing,
// and the totals of the printed and the still open quantities.

#include <QObject>

class TDataSet;
class TQRBand;
class TQuickRep;
class TTervixQuery;

class TRDispoForm : public QObject {
    Q_OBJECT
public:
    explicit TRDispoForm(QObject* AOwner = nullptr);
    ~TRDispoForm() override;

    // Reads the job bag and its outgoing instructions and lays the report out.
    void Init(int Taska);

    TQuickRep* Report = nullptr;
    TTervixQuery* getPld = nullptr;
    TTervixQuery* Diszpo = nullptr;
    // The insert lines of the instruction being printed (the 431 family).
    TTervixQuery* DiszpoInzert = nullptr;
    // The quantity of the printed instructions still open.
    double megkell = 0;

private:
    // The steps of the longer functions.
    void CimEpites(TDataSet* fej, double w);
    void InzertekEpites(TQRBand* sor, TDataSet* d, double w);
    void OsszesenEpites(TDataSet* fej, double osszes);
};

namespace RDispo {

// Prints the job bag's dispatch list on the default printer (Nyomtat) or
// previews it modally.
void DiszpoNyomtatas(int Taska, bool Nyomtat);

}  // namespace RDispo
