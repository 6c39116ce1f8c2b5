#pragma once
// The general print of one saved stock voucher: head, lines with sizes,
// quantities, unit prices and values (shown by the voucher kind and the
// user's price right), signatures, and on batch-level installations the
// list of the voucher's packages. Keszlet_Bizonylat_Nyomtatas chooses this
// print or the customer-variant one.

#include <QObject>
#include <QString>

class TDataSet;
class TKXClientDataSet;
class TQRBand;
class TQRLabel;
class TQRPrintable;
class TQRShape;
class TQRSubDetail;
class TQuickRep;
class TTervixQuery;

class TRBizonylatForm : public QObject {
    Q_OBJECT
public:
    explicit TRBizonylatForm(QObject* AOwner = nullptr);
    ~TRBizonylatForm() override;

    // Opens head, lines and (on batch-level installations) packages of the voucher.
    void Megnyitas(int aKod);

    TQuickRep* Report = nullptr;
    TTervixQuery* q_Fej = nullptr;
    TTervixQuery* q_Tetel = nullptr;
    TTervixQuery* q_Csomag = nullptr;

    TQRBand* TitleBand = nullptr;
    TQRBand* ChildBand1 = nullptr;   // job bag, partner, cost centre
    TQRBand* ChildBand2 = nullptr;   // delivery note, invoice
    TQRBand* ChildBand3 = nullptr;   // remark
    TQRBand* EgyebBand = nullptr;    // "Egyéb:"
    TQRBand* FejlecBand = nullptr;   // headings
    TQRSubDetail* TetelBand = nullptr;
    TQRBand* VtszBand = nullptr;
    TQRBand* AktKeszletBand = nullptr;
    TQRBand* TetelLablec = nullptr;
    TQRSubDetail* CsomagBand = nullptr;
    TQRBand* CsomagFejlec = nullptr;
    TQRBand* CsomagLablec = nullptr;

    TQRLabel* lblNyomdaNev = nullptr;
    TQRLabel* lblEgysegarFejlec = nullptr;
    TQRLabel* lblErtekFejlec = nullptr;
    TQRPrintable* txtEgysegar = nullptr;
    TQRLabel* lblErtek = nullptr;
    TQRLabel* lblOsszesen = nullptr;
    TQRLabel* lblOsszesenErtek = nullptr;
    TQRShape* shOsszesenKeret1 = nullptr;
    TQRShape* shOsszesenKeret2 = nullptr;
    TQRLabel* lblCsomagFejlec = nullptr;
    TQRLabel* lblKtgHely = nullptr;

    double FSum = 0;
    bool FBevetel = false;

private:
    void ReportBeforePrint();
    TKXClientDataSet* FSzamlalo = nullptr;
};

namespace RBizonylat {

// aNyomtass: straight to the printer, else a modal preview.
void Keszlet_Bizonylat_Nyomtatas(int aKod, bool aNyomtass);

}  // namespace RBizonylat
