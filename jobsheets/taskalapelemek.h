#pragma once
// Small building blocks shared by the job-bag sheet variants of the 238 and
// 1 families, the imposition sketch print and the cover sheet: reading a
// field by name, labels and boxes on a band, the printed number and date
// forms of these sheets.

#include "platform/report/qrelemek.h"

#include <QColor>
#include <QString>

#include <functional>

class TDataSet;
class TQRBand;
class TQRLabel;
class TQRShape;
class TQuickRep;

namespace TaskaLapElemek {

// A field's value by name; empty, 0 or false when the data set or the field
// is missing or the value is null.
QString Sz(const TDataSet* d, const char* Mezo);
double Szam(const TDataSet* d, const char* Mezo);
int Egesz(const TDataSet* d, const char* Mezo);
bool Log(const TDataSet* d, const char* Mezo);
bool Null(const TDataSet* d, const char* Mezo);
// The trimmed text is empty.
bool Ures(const TDataSet* d, const char* Mezo);
// The value as the sheets print a number: whole numbers without decimals.
QString SzamSz(const TDataSet* d, const char* Mezo);

// A fixed text; a text worked out when the band prints (X, Y, W, H).
inline constexpr QrElemek::TKoordinatan Felirat{};
inline constexpr QrElemek::TKoordinatan Ertek{};
// The label's font gives way, down to MinMeret points, when its one-line
// text is wider than the label, so that it never runs into its neighbour.
void Illesztes(TQRLabel* Label, int MinMeret = 6);
// A plain header band of a sub-detail (a group band would print as a
// group of the report's records).
TQRBand* FejSav(TQuickRep* Report, const QString& Nev);
// A framed box, filled when Kitoltes is valid.
TQRShape* Keret(TQRBand* Band, double X, double Y, double W, double H, const QColor& Kitoltes = QColor());

// Rounded to a whole number, halves away from zero, grouped by thousands.
QString Ezres(double X);
// "yy.mm.dd" and the short weekday name; empty for a null date.
QString HataridoSz(const TDataSet* d, const char* Mezo);
// "hh:nn" of a time; empty for null.
QString IdoSz(const TDataSet* d, const char* Mezo);
// "yyyy.mm.dd."; empty for a null date.
QString DatumSz(const TDataSet* d, const char* Mezo);
// "Nyomtatva: " and the date and time now.
QString NyomtatvaSz();
// For an FSC job the date 60 months after szallitas and
// "-ig nem szabad megsemmisíteni"; empty otherwise.
QString FscMegorzes(const TDataSet* Taska);
// The user's name.
QString FelhasznaloNev(int Kod);

// Colours of these sheets (RGB).
inline const QColor KozelFekete{0x05, 0x05, 0x05};
inline const QColor Vilagossarga{0xFF, 0xFF, 0x80};   // items that need attention
inline const QColor Ezust{0xC0, 0xC0, 0xC0};
inline const QColor Zold{0x00, 0x80, 0x00};
inline const QColor Bibor{0xFF, 0x00, 0xFF};
inline const QColor Vilagospiros{0xFF, 0x6C, 0x6C};

}  // namespace TaskaLapElemek
