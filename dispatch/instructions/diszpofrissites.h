#pragma once
// The bulk update of a job bag's dispatch instructions: the chosen values
// written on the chosen rows that are not closed, all in one transaction;
// and the two small figures of the dispatch list: the clipboard line of
// "Másolás" and the direction test of its painting.

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QTime>
#include <QVariant>

#include <optional>

namespace DiszpoFrissites {

// Which rows: none chosen yet, the customer deliveries (types below 3), the
// selected rows, every row.
enum class TSorok { Nincs, Megrendeloi, Kijeloltek, Mind };

// Each value is applied only when set.
struct TBeallitas {
    std::optional<QDate> Datum;
    std::optional<QTime> Ido;                 // only with Datum; else the row keeps its time of day
    std::optional<QDateTime> Felpakolas;
    std::optional<double> Koteg, Forgatas, Alap, Raklapsor;   // rounded to integers
    std::optional<int> RaklapTipus, Fuvar, Csomagkateg, Doboz;
    bool CsomagcimkeTorles = false;
    bool RaklapcimkeTorles = false;           // back to the job bag's template
    std::optional<bool> Sajat;
    std::optional<double> Suly;               // grams a copy
    std::optional<QString> Isz, Varos, Utca;  // the address, set together
    std::optional<QString> Ceg, Belso;
    TSorok Sorok = TSorok::Nincs;
};

// Updates the rows of job bag Szam (its internal number): the keys of
// Kijelolt with TSorok::Kijeloltek, else its instructions in list order.
// Closed rows are left untouched. Raises "Nincs megadva, hogy melyik sorokat
// aktualizáljuk!" without a row choice. The number of rows updated.
int Frissites(int Szam, const TBeallitas& B, const QList<int>& Kijelolt);

// The "Másolás" line: company TAB postcode city, street TAB TAB TAB and the
// job bag's gross value, (szamlazni x ear + its invoice lines) x (afa +
// 100) / 100 rounded up.
QString MasolasSor(int DiszpoKod);
qint64 BruttoErtek(double Szamlazni, double Ear, double Tetelek, double Afa);

// The direction of a row is outgoing: ki equal to the translated "KI".
bool KimenoIrany(const QString& Ki);

}  // namespace DiszpoFrissites
