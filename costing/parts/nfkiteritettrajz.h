#pragma once
// The unrolled layout of a product as coloured strips: the product's sizes
// along X and along Y are lists of segments (flap, panel, flap, ...), each
// with its size and the kinds of its factors, drawn scaled to fit a picture.

#include "base/kxgraphicstools.h"

#include <QList>
#include <QString>

class QImage;

struct TNFKR_Szegmens {
    double Meret = 0;
    // Parameter words, each after a blank: " X", " Y", " 1", " 2", " E".
    QString Parameterek;
    // Upper-cases the word and appends " " + word unless Parameterek holds
    // it after its first character.
    void AddParam(const QString& Szo);
};

using TNFKR_SzegmensTomb = QList<TNFKR_Szegmens>;

class TNFKR_Rajzolo {
public:
    QImage* RajzVaszon = nullptr;
    int RajzX = 0, RajzY = 0;
    // 0: the X strips with one Y segment, else X and see-through Y strips
    // when there are several X segments, else the Y strips; 1: the
    // direction with more segments (X on a tie); 2: RajzIranyX chooses.
    int RajzMod = 0;
    bool RajzIranyX = false;
    int VaszonW = 0, VaszonH = 0;
    TColor Szin = 0xF0FBFF;      // a plain segment
    TColor SzinB1 = 0xF0CAA6;    // parameters with "1"
    TColor SzinB2 = 0x80FFFF;    // with "2"
    TColor SzinB1B2 = 0x0000FF;  // with both
    TColor HatterSzin = 0xFFFFFF;
    TNFKR_SzegmensTomb SzegmensTombX, SzegmensTombY;

    // Draws onto RajzVaszon at (RajzX, RajzY); false when there was nothing
    // to draw (no segment in a direction, a sum that is not positive). Raises
    // "Érvénytelen rajzolási mód!" for a mode other than 0, 1 and 2.
    bool Rajzolas();
};
