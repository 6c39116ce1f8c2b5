#pragma once
// Controls placed on a band at coordinates: a fixed text, a text worked out
// when the band prints, and a field of a data set. The reports build their
// bands with these instead of setting each control's properties by hand.

#include "platform/report/quickrep.h"

#include <algorithm>
#include <functional>
#include <optional>

namespace QrElemek {

// The font and alignment of an element; what is left empty keeps the
// report's default.
struct TBetu {
    double Pont = 9;
    std::optional<bool> Felkover{};
    Qt::Alignment Igazitas = Qt::AlignLeft;
    QString Csalad{};
};

// A fixed text in Hely (report pixels).
TQRLabel* Felirat(TQRBand* B, const QString& Szoveg, const QRectF& Hely, const TBetu& Betu = {},
                  const QString& Nev = QString());
// A text asked of Szoveg each time the band prints.
TQRLabel* Szamitott(TQRBand* B, std::function<QString()> Szoveg, const QRectF& Hely, const TBetu& Betu = {},
                    const QString& Nev = QString());
// Field Mezo of D (D may be left to the band's report).
TQRDBText* Adat(TQRBand* B, TDataSet* D, const QString& Mezo, const QRectF& Hely, const TBetu& Betu = {},
                const QString& Nev = QString());

// Labels at coordinates, for layouts written as rows of X, Y, W calls. One
// object per family of layouts holds the family's defaults: the size, the
// weight, the height a label takes from its size when the call gives none
// (Szorzo times the size, at least Legalabb) and what is done to each label
// once made (Utana). The object is called as a function:
//   Felirat(Band, X, Y, W, Szoveg[, Pont[, Felkover]])
// with the label's height after W, or its name after the band; a function in
// place of the text gives the text each time the band prints.
struct TKoordinatan {
    using TSzoveg = std::function<QString()>;

    double Pont = 9;
    bool Felkover = false;
    double Szorzo = 1.8;
    double Legalabb = 0;
    void (*Utana)(TQRLabel*) = nullptr;

    TQRLabel* operator()(TQRBand* B, double X, double Y, double W, const QString& Szoveg, std::optional<double> P = {},
                         std::optional<bool> F = {}) const;
    TQRLabel* operator()(TQRBand* B, double X, double Y, double W, TSzoveg Szoveg, std::optional<double> P = {},
                         std::optional<bool> F = {}) const;
    TQRLabel* operator()(TQRBand* B, double X, double Y, double W, double H, const QString& Szoveg,
                         std::optional<double> P = {}, std::optional<bool> F = {}) const;
    TQRLabel* operator()(TQRBand* B, double X, double Y, double W, double H, TSzoveg Szoveg,
                         std::optional<double> P = {}, std::optional<bool> F = {}) const;
    TQRLabel* operator()(TQRBand* B, const QString& Nev, double X, double Y, double W, const QString& Szoveg,
                         std::optional<double> P = {}, std::optional<bool> F = {}) const;
    TQRLabel* operator()(TQRBand* B, const QString& Nev, double X, double Y, double W, TSzoveg Szoveg,
                         std::optional<double> P = {}, std::optional<bool> F = {}) const;

    // The height of a label of P points when the call gives none.
    double Magassag(double P) const { return std::max(Legalabb, P * Szorzo); }

private:
    TQRLabel* Uj(TQRBand* B, const QString& Nev, const QRectF& Hely, const QString& Szoveg, TSzoveg Szamitott, double P,
                 bool F) const;
};

// A new report of Owner on A4 portrait paper, with its name, its title
// and the same margin (mm) on all four sides.
TQuickRep* A4Riport(QObject* Owner, const QString& Nev, const QString& Cim, double Margo = 10);

// A value wider than its box, after its own print handler, prints smaller:
// in 0.5 pt steps from its font's size down to 5 pt; a wrapped text the
// same until its lines fit the box's height (one that stretches keeps its
// size).
void Illeszkedo(TQRCustomLabel* L);
// The same for every text of the band, or of every band of the report.
void Illeszkedok(TQRBand* B);
void Illeszkedok(TQuickRep* R);

// A band's columns of texts one under another, each headed by a name (an
// Illeszkedo label of one line): a name that does not fit its line even at
// 5 pt wraps at its own size on as many lines as it needs, up to MaxSor
// (and prints smaller when those are not enough). The controls under it in
// its column (starting within its width, above Alja) move down by the lines
// it takes more, the controls from Alja down by the most any column took,
// and the band grows by as much. Worked out again at every print of the
// band, after the band's own BeforePrint: names that fit leave the band as
// designed.
void NevOszlopok(TQRBand* B, const QList<TQRCustomLabel*>& Nevek, double Alja, int MaxSor = 3);

}  // namespace QrElemek
