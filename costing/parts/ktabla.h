#pragma once
// The hard-cover board items of a calculation (ktabla): the item types and
// what the row editor shows for each, the row filled from a binding
// material or a stock article, the pieces per sheet of a board, the
// make-ready allowances and the offer-letter items.

#include "platform/core/exceptions.h"

#include <QString>
#include <QVariant>

#include <vector>

class TDataSet;
class TNyomdaProfil;
class TTechKontroller;
class TTervixAlapOpcioTabla;

namespace KTabla {

// An error of the board routines (a calculation whose cover size is 0).
class EKTabla : public Exception {
public:
    using Exception::Exception;
    QString ClassName() const override { return QStringLiteral("EKTabla"); }
};

// An item type of the add dialog: which material list it draws from, its
// unit and the material columns shown.
struct TKTablaTipus {
    int Kod;
    QString Nev;
    QString Me;
    int AnyagKod;
    bool X, Y, Szi, Suly;
};

// The item types in the order of the add dialog; type 10 only where the
// installation keeps cases (237).
std::vector<TKTablaTipus> KTablaTipusok(const TNyomdaProfil& Profil);
// The nine material lists of the materials master with their price units.
std::vector<TKTablaTipus> AnyagListak();
// The type of that code from the full list; nullptr when there is none.
const TKTablaTipus* KTablaTipus(int Kod);

// What the row editor shows for a type.
struct TKTablaMegjelenes {
    bool Kiad = false;          // the "Kiad:" box
    bool KiadDb = false;        // the kiad quantity
    QString KiadDbFelirat;      // "Darab/pld:" for 11
    bool Meret1 = false, Meret2 = false;
    bool Szalirany = false, Suly = false;
    bool OptimalisIv = false;
    bool MeretEgyseg = false;   // the unit text beside the size
    bool FixPld = false;
    QString MeretFelirat;       // "Méret:", "Klisé méret:", "Széles.:"
    QString MeretKozott;        // between the two values
    QString EgysegSzoveg;       // the unit text
};
TKTablaMegjelenes Megjelenes(int Tipus, const TNyomdaProfil& Profil);

// The current ktabla row (in insert or edit state) from the current row
// of the material list and its type.
void AnyagbolKitoltes(TDataSet* KTabla, const TDataSet* Anyag, int MunkaKod);
// The current ktabla row from a stock article (nev, elszamar, x, y,
// szalirany, suly, kod).
void Keszletcikkbol(TDataSet* KTabla, const TDataSet* Cikk, int MunkaKod);
// "Hozott anyag": the name marked as brought by the customer, the price 0.
void HozottAnyag(TDataSet* KTabla);

// Pieces per sheet of a board row with long and with cross grain.
struct TIvOptimum {
    int Hossz = 0;
    int Kereszt = 0;
};
// From the calculation's spine (or block thickness), size and overhang;
// a cover size of 0 raises EKTabla.
TIvOptimum KTablaIvOptimum(double Gerinc, double Vastagsag, double MunkaX, double MunkaY, double Kantni, double SorX,
                           double SorY);
// The text of "Optimális ívméret".
QString IvOptimumSzoveg(const TIvOptimum& O);

// The allowances ktbeigN and bktbeigN (N 1..12) into the controller.
void FillKTBeig(TTervixAlapOpcioTabla* Opciok, TTechKontroller* Kontroller);

// The offer-letter items of the board rows of a calculation.
void KTablaLevelTetelek(int MunkaKod, TDataSet* Levelal, bool Mennyiseggel);

}  // namespace KTabla
