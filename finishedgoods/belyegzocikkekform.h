#pragma once
// "Cikkek": the register of the stamp items with its search, the active
// filter, a new item by its name, the purchase price carried into the price
// groups and the tab-separated export; closed with "OK" it hands the current
// item to its caller. The stamp options of the job-bag module.

#include "framework/tervixformdevexunit.h"
#include "ui_belyegzocikkekform.h"

#include <QString>
#include <QStringList>

class TDataSet;
class TDataSource;
class TTervixQuery;
class TcxGridDBTableView;

class TBelyegzoCikkekForm : public TTervixDevExForm, public Ui::TBelyegzoCikkekForm {
    Q_OBJECT
public:
    explicit TBelyegzoCikkekForm(QObject* AOwner = nullptr);
    ~TBelyegzoCikkekForm() override;

    void KeresesChange();
    void chAktivClick();
    void btnUjCikkClick();
    void edBearExit();
    void btnExportClick();

    TTervixQuery* qCikk;
    TDataSource* dsCikk;
    TcxGridDBTableView* tvCikk;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
};

namespace BelyegzoCikkek {

// The stamp options (stamp.VIPGumi ... stamp.gyujtotaska).
struct TStampData {
    int VIPGumi = 0, ViszontGumi = 0, VegfelGumi = 0, EgyediArasGumi = 0;
    QString VTSz;
    int gyujtotaska = 76947;
};
extern TStampData StampData;
void Stamp_Opciok_Betoltese();

// The purchase price Bear of item Cikk into the price-group rows that do
// not keep their own; the number of rows changed.
int BeszarAtvezetes(int Cikk, double Bear);
// The items' export query written to the file, tab-separated.
void CikktorzsExport(const QString& FileName);
// The price fields of the dataset shown with thousands and two decimals
// after every open.
void ArFormatum(TDataSet* DataSet, const QStringList& Mezok);
// The register, modal: true after "OK" with the current item's key and
// purchase price (a whole number).
bool Belyegzo_Cikk_Valasztas(int& Kod, int& Bear);

}  // namespace BelyegzoCikkek
