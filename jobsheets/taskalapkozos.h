#pragma once
// What the roll-product and the envelope sheet share: the head, the
// related job bags, the articles, the summary and the page items; the
// formatting routines of their values; the data sets both read.

#include "platform/report/qrelemek.h"

#include <QColor>
#include <QString>
#include <QStringList>

#include <functional>

class QObject;
class TDataSet;
class TQRBand;
class TQRImage;
class TQRLabel;
class TQRPrintable;
class TQRSubDetail;
class TQuickRep;
class TRichEdit_Leiras_Kezelo;
class TTervixQuery;

namespace TaskaLapKozos {

// The installation rules of the two sheets, over the policy object: 6022
// gives roll lengths in decimetres; the envelope sheet's HACCP band is for
// 998 and 102; switch 37 records materials laminated onto flexo parts,
// switch 38 is flexible packaging.
bool TekercsLapDeciMeter();
bool BoritekLapHACCP();
bool FlexoTarsitas();
bool FlexibilisCsomagolas();

// Values of the current row; empty, 0 or false when the column is missing.
QString S(const TDataSet* d, const char* n);
int I(const TDataSet* d, const char* n);
double F(const TDataSet* d, const char* n);
bool B(const TDataSet* d, const char* n);
// Null, or no such column.
bool Ures(const TDataSet* d, const char* n);

// Integer part grouped by thousands; two decimals.
QString Ezres(double x);
QString Tized2(double x);
// A date column as a format ("yy.mm.dd"); empty when null.
QString Datum(const TDataSet* d, const char* n, const QString& Formatum);

// Bands: a single band that prints once for each record of its master (the
// report, or a list band), and a band over the rows of a data set.
TQRSubDetail* Szakasz(TQuickRep* r, const QString& Nev, TQRSubDetail* Master = nullptr, double Magassag = 18);
TQRSubDetail* Lista(TQuickRep* r, const QString& Nev, TDataSet* d, TQRSubDetail* Master = nullptr,
                    double Magassag = 18);
// The header of a list band (a plain band: a group band would print at
// every record of the master).
TQRBand* Fejlecsav(TQuickRep* r, const QString& Nev, double Magassag = 18);
// A text and a value at coordinates: 8 pt, 1.9 times the size high, at
// least 15 pixels; values bold; a one-line text too wide gives way in size.
void CimkeIllesztes(TQRLabel* l);
inline constexpr QrElemek::TKoordinatan Cimke{.Pont = 8, .Szorzo = 1.9, .Legalabb = 15, .Utana = CimkeIllesztes};
inline constexpr QrElemek::TKoordinatan Adat{
    .Pont = 8, .Felkover = true, .Szorzo = 1.9, .Legalabb = 15, .Utana = CimkeIllesztes};

// The sheet's routines (same name on both sheets).
// Closes every query the form owns; the collected text is logged also
// when a close fails.
void RiportAdathalmazokBezarasa(QObject* Form);
// "VÉDETT TERMÉK" in place of the value for a protected product.
void Setvedett(const TDataSet* Fej, QString& Value);
// Bold red for a highlighted operation, else regular black.
void SetKiemeltMuvelet(TQRPrintable* c, bool Kiemelt);
// The extras booked under a part code (negated: its converting machine).
QString GetFlexoExtrak(int TagKod);
// The part's display name: tipusnev, else megj, else the type's name
// unless it is "Nincs".
QString getTagSQLNev(const TDataSet* Tag);

// The finished size of the head; the flexible-packaging switch adds the
// product type's extra dimensions.
QString KeszMeret(const TDataSet* Fej, bool Flexibilis);
// The numbering text and the colour of its numbers.
QString SorszamozasSzoveg(const TDataSet* Fej, QColor* Szin = nullptr);
// The overrun term.
QString TobbletSzoveg(int Tipus, int Db);
// Background of a die's state.
QColor StancAllapotSzin(const QString& Allapot);
// Contact name, phone and e-mail of a contact code.
QString KontaktNev(int Kod);
QString KontaktTel(int Kod);
QString KontaktEmail(int Kod);
QString FelhasznaloNev(int Kod);

// Boxes, full pallets and boxes on the last pallet; "---" and "-" when the
// counts are missing.
struct TRaklap {
    QString Dobozok, Raklapon, Egesz, Tort;
};
TRaklap RaklapSzamitas(double Pld, int Dobozban, int Alap, int Sor);

// The related job bags (four kinds) and the kind's text.
QString AltaskaSQLSzoveg();
QString AltaskaTipusSzoveg(int Tipus, int Utan);

// The data sets and bands both sheets build.
struct TLap {
    TQuickRep* Report = nullptr;
    TTervixQuery *Fej = nullptr, *Tag = nullptr, *Ktg = nullptr, *Stanc = nullptr, *Cikkek = nullptr,
                 *Altaska = nullptr;
    QStringList* Log = nullptr;
    bool GrafikaSzam = true;   // the graphic number and the "Tel:" caption in the title
    TQRLabel* Folyt = nullptr;
    TQRPrintable* NyomtatasIdo = nullptr;   // the printing time of the summary
};

// Page items (company, planned, barcode) and the page header.
void OldalElemek(TLap& l);
// The title band Fejlec.
void Fejlec(TLap& l);
// The article list and the related job bags.
void CikkekEsAltaskak(TLap& l);
// The summary and the page footer.
void Osszegzes(TLap& l, TQRSubDetail* Master);
void Lablec(TLap& l);
// A note band of the note store's index; printed when printable, or when
// Feltetel says so (it is told whether the note is printable).
TQRSubDetail* Jegyzet(TLap& l, ::TRichEdit_Leiras_Kezelo* Rlk, int Index, const QString& Nev,
                      const QString& Cim, TQRSubDetail* Master = nullptr,
                      std::function<bool(bool Nyomtathato)> Feltetel = {});
// A memo column of the head as a band; printed when the column is not null.
TQRSubDetail* MemoSav(TLap& l, TDataSet* d, const char* Mezo, const QString& Nev, const QString& Cim,
                      TQRSubDetail* Master = nullptr, std::function<bool()> Feltetel = {});

}  // namespace TaskaLapKozos
