#pragma once
// "KÉSZÁRU CSOMAG AZONOSÍTÓ LAP": an A4 sheet naming one finished-goods
// package in large print with a Code 128 of its package number.

#include <QObject>
#include <QString>

class QWidget;
class TQRBand;
class TQRBarcode;
class TQuickRep;
class TTervixQuery;

class TfrmKeszaruCsomagCimke : public QObject {
    Q_OBJECT
public:
    explicit TfrmKeszaruCsomagCimke(QObject* AOwner = nullptr);
    ~TfrmKeszaruCsomagCimke() override;
    // Opens the package's row and puts its number on the barcode.
    void Betoltes(int aCsomagKod);

    TTervixQuery* Query = nullptr;
    TQuickRep* Report = nullptr;
    TQRBarcode* Vonalkod = nullptr;

private:
    // The title and the rows beside the barcode; the bottom of the last.
    double Sorok(TQRBand* b);
    // The printed values, on_<label>_Print.
    QString on_Meret_Print() const;
};

namespace RKaruCsomagCimke {

// The sheet of the package in the modal preview.
void KeszaruCsomagCimkeNyomtatas(int aCsomagKod, QWidget* aOwner);
// The quantity as the sheet prints it: ",0.####", a blank and the unit.
QString MennyisegSzoveg(double aMennyiseg, const QString& aMe);

}  // namespace RKaruCsomagCimke
