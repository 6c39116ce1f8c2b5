#pragma once
// The reel identification sheet ("Raktári azonosító lap"): a label of
// 60 x 50 mm with the article's data and its number as a Code 128 symbol.

#include <QObject>

class TClientDataSet;
class TQRBarcode;
class TQuickRep;
class TTervixQuery;

class TRAzonForm_ZUP_Tekercs : public QObject {
    Q_OBJECT
public:
    explicit TRAzonForm_ZUP_Tekercs(QObject* AOwner = nullptr);
    ~TRAzonForm_ZUP_Tekercs() override;

    TTervixQuery* Cikk;           // the article with its type's name
    TClientDataSet* Adat;         // the sheet's one row
    TQuickRep* Report;
    TQRBarcode* bcCikkszam;

    // Reads the article into the sheet's row.
    void Betoltes(int aCikk_Kod);
};

namespace RAzon_ZUP_Tekercs {

// Previews the sheet of the article modally.
void Tekercs_Azonosito_Lap(int aCikk_Kod);

}  // namespace RAzon_ZUP_Tekercs
