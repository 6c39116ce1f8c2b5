#pragma once
// Controls placed on a band at coordinates: a fixed text, a text worked out
// when the band prints, and a field of a data set. The reports build their
// bands with these instead of setting each control's properties by hand.

#include "platform/report/quickrep.h"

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

// A value wider than its box, after its own print handler, prints smaller:
// in 0.5 pt steps from its font's size down to 5 pt; a wrapped text the
// same until its lines fit the box's height (one that stretches keeps its
// size).
void Illeszkedo(TQRCustomLabel* L);
// The same for every text of the band, or of every band of the report.
void Illeszkedok(TQRBand* B);
void Illeszkedok(TQuickRep* R);

}  // namespace QrElemek
