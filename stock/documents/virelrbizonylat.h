#pragma once
// The print of a customer-variant stock voucher (serial-numbered units):
// head, one row per unit with its serial range and location, and a summary
// per unit of measure (its articles, then their total in bold italic).

#include <QObject>
#include <QString>

class TDataSet;
class TKXClientDataSet;
class TQRBand;
class TQRLabel;
class TQRSubDetail;
class TQuickRep;
class TTervixQuery;

class TVirelRBizonylatForm : public QObject {
    Q_OBJECT
public:
    explicit TVirelRBizonylatForm(QObject* AOwner = nullptr);
    ~TVirelRBizonylatForm() override;

    // Opens head and lines of the voucher and builds its summary, then
    // prints (aNyomtass) or previews it.
    void Mutasd_Ezt_A_Bizonylatot(int aFejKod, bool aNyomtass);
    // The same without output, for callers that export the report.
    void Megnyitas(int aFejKod);

    TQuickRep* Report = nullptr;
    TTervixQuery* FejDS = nullptr;
    TTervixQuery* TetelDS = nullptr;
    TTervixQuery* OsszesitoDS = nullptr;
    QString OsszesitoTabla;

    TQRBand* TitleBand = nullptr;
    TQRBand* ChildBand1 = nullptr;
    TQRBand* ChildBand2 = nullptr;
    TQRBand* ChildBand3 = nullptr;
    TQRSubDetail* TetelBand = nullptr;
    TQRSubDetail* OsszesitoBand = nullptr;
    TQRLabel* Cim = nullptr;
    TQRLabel* lblNyomdaNev = nullptr;
    TQRLabel* lblPartner = nullptr;
    TQRLabel* txtPartner = nullptr;
    TQRLabel* txtTaska = nullptr;

private:
    void Osszesito_Letrehozasa(int aFejKod);
    TKXClientDataSet* FSzamlalo = nullptr;
};

namespace VirelRBizonylat {

void VirelRBizonylat_Nyomtatas(int aFejKod, bool aNyomtass);

}  // namespace VirelRBizonylat
