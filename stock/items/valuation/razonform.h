#pragma once
// Warehouse ID sheets ("RAKTÁRI AZONOSÍTÓ LAP"): one full page per line of
// a received voucher, or one for an article, with the article's data, its
// number as a Code 128 symbol and a three-character check code. The
// variant of the 374 family shows the stock quantity instead of the
// location.

#include <QObject>
#include <QString>

class TDataSet;
class TQRBand;
class TQRBarcode;
class TQRDBText;
class TQRLabel;
class TQuickRep;
class TTervixQuery;

class TRAzonForm : public QObject {
    Q_OBJECT
public:
    explicit TRAzonForm(QObject* AOwner = nullptr, bool Mennyiseggel = false);
    ~TRAzonForm() override;

    TTervixQuery* Cikk = nullptr;
    TTervixQuery* Bizal = nullptr;
    TTervixQuery* Bizfo = nullptr;
    TQuickRep* Report = nullptr;            // "Bizonylatos": a sheet per voucher line
    TQuickRep* Report2 = nullptr;           // "Normál": the sheet of one article
    TQuickRep* Report_Fekvo_A5 = nullptr;   // "A5 fekvő"
    TQRDBText* QRDBText21 = nullptr;        // the article number in large print (Report2)

    // X × Y, and × cikk_z when the article has a non-zero one.
    static QString MeretSzoveg(TDataSet* Cikk);
    // The stock with its unit ("0.##" + " " + me); empty without a row.
    static QString KeszletSzoveg(TDataSet* Cikk);

private:
    TQuickRep* Lap(const QString& Nev, const QString& Cim, bool Bizonylatos, bool A5Fekvo, TDataSet* Adat);
    bool FMennyiseggel;
};

class TRAzonForm_QVR : public TRAzonForm {
    Q_OBJECT
public:
    explicit TRAzonForm_QVR(QObject* AOwner = nullptr) : TRAzonForm(AOwner, true) {}
};

namespace RAzonForm {

bool QVRAzonositoLapValtozat();
// The sheets of every line of a voucher: printed when Nyomtat, else previewed.
// Errors of the print are logged, never raised.
void Cikk_Azonosito_Lap_Nyomtatas(int BizfoKod, bool Nyomtat);
void Cikk_Azonosito_Lap_Cikkre(int CikkKod);
void Cikk_Azonosito_Lap_Nyomtatas_QVR(int BizfoKod, bool Nyomtat);
void Cikk_Azonosito_Lap_Cikkre_QVR(int CikkKod);
// The report of a voucher's sheets, prepared on an open form (for the tests
// and the two entry points).
void Bizonylat_Lapok_Megnyitasa(TRAzonForm* Form, int BizfoKod);
// The report of an article's sheet: Report2, or on request Report_Fekvo_A5.
TQuickRep* Cikk_Lap_Megnyitasa(TRAzonForm* Form, int CikkKod);

}  // namespace RAzonForm
