#pragma once

// The Tolvenk quote's versions and prices: the quantity list of a copy, the
// copy of a version with its child rows in one transaction, and the price
// figures of the quote editor (totals, commissions, offered prices, euro).

#include <QList>
#include <QString>

#include <functional>

class TPgTransaction;

namespace TolvenkVerzio {

// The statement that copies a version's row (see the source).
extern const char* const MunkaMasolasSql;

// --- Quantity list ---------------------------------------------------------------

struct TPldLista {
    QList<qint64> Pldk;  // the quantities up to the first empty or zero item
    QString Hiba;        // set when an item is no whole number; then Pldk is empty
};

// Items are separated by commas (or semicolons); blanks inside an item group
// its digits by thousands ("1 000"). An empty item or a zero ends the list;
// an item with anything else (a decimal mark, a letter) refuses the list.
TPldLista PldListaOlvas(const QString& Szoveg);

// A whole number grouped by thousands with blanks ("1 000 000").
QString EzresTagolt(qint64 Szam);

// --- Copying ---------------------------------------------------------------------

// The company's default margins, used when the partner has none of its own.
struct TAlapFedezet {
    double Fedmuv = 0, Fedanyag = 0, Fedalv = 0;
};

struct TMasolasEredmeny {
    int UjKod = -1;     // the new version's kod
    int Verzio = 0;     // its version number in the target quote
    int FixTagok = 0;   // parts of the source with a fixed quantity
    bool RegiKelt = false;    // the source is older than 90 days
    bool VanMondat = false;   // the source has sentences (memo1)
    int Irasok = 0;           // rows written
};

// Copies version Kod into quote CelAjanlat (its own quote or another) as
// its last version: the version row with the copy's settings, its cost
// lines, boxes and description rows, its parts with their tool, cost and
// attachment rows. The version number is taken from the target quote and
// raised by one statement. All in one transaction: on any error nothing is
// written and the error passes on. A version with "alter" set is refused
// ("UV ár nem másolható!"). The second form works in a savepoint of the
// caller's transaction: an error undoes the copy alone.
TMasolasEredmeny VerzioMasolas(int Kod, int CelAjanlat, int UserKod, const TAlapFedezet& Alap);
TMasolasEredmeny VerzioMasolas(TPgTransaction& Tr, int Kod, int CelAjanlat, int UserKod, const TAlapFedezet& Alap);

// A copy of version Kod for each quantity, each in its own transaction,
// with its pld and cim set to the quantity; Utana runs after each copy (the
// costing). Returns the new kods.
QList<int> PldListaMasolas(int Kod, const QList<qint64>& Pldk, int UserKod, const TAlapFedezet& Alap,
                           const std::function<void(int UjKod)>& Utana = nullptr);

// --- Prices ----------------------------------------------------------------------

// A total with the surcharge percent: (egyeb + 100) / 100 x sum.
double Felaras(double Egyeb, double Osszeg);

// The total with commissions: the amounts added, the percentages grossed up
// so that they make up jut1 + jut3 percent of it; capped at J + maxjutalek.
double JutalekosOsszeg(double J, double Jut1, double Jut2, double Jut3, double Jut4, double MaxJutalek);

// The unit price shown: total / pld to the nearest hundredth.
double Egysegar(double Osszeg, double Pld);

// The offered unit price of an approved version from total T: the hundredths
// or, unless rounding them up to tenths adds more than 10 000 over the
// quantity, the tenths above.
double JovahagyottEgysegar(double T, double Pld);

// An offered price is posted without asking when it lies strictly between
// 80 % and 150 % of the calculated one.
bool KiarElfogadhato(double Ar, double Kiar);
// The difference shown when it is not: both rounded to whole numbers.
qint64 KiarElteres(double Ar, double Kiar);

enum class TKiarSzin { Nincs, Sarga, Piros };
TKiarSzin KiarSzin(double Ar, double Kiar);

// The percent line of K: its name ("Fa 10%", "Fa -5%") and offered price.
QString SzazalekSorNev(int Szazalek);
double SzazalekSorKiar(int Szazalek, double K);

// The euro offered price of kekar; false when the rate is not above 0.
enum class TEuroMod { Egesz, Darab, Ezer };
struct TEuroAr {
    double Kitotal = 0;
    QString Dev, Kime;
};
bool EuroAr(TEuroMod Mod, double Kekar, double Pld, double Arfolyam, TEuroAr& Ar);

// --- Totals and states on the server ----------------------------------------------

// K, J and T of version Kod from its good-price lines, its surcharge and
// commissions and its partner's largest commission.
struct TOsszegek {
    double K = 0, J = 0, T = 0;
};
TOsszegek Osszegek(int Kod);

// Keeps kekar equal to T after a recalculation; a closed version is never
// written. True when the row changed.
bool KekarIras(int Kod, double T);

// Every state change writes the version's state and its automatic-log row
// (type -2, the version's kod, the new state) in one transaction.
void AllapotIras(int Kod, int Allapot, int UserKod);

// Approval: state 2, approved now by UserKod, closed; a version without an
// offered unit price gets the one derived from T. A version locked by a job
// bag is refused ("Lezárt verzió").
void Jovahagyas(int Kod, int UserKod);
// Every version of quote Ajanlat handed over (state 1) and not locked is
// approved; the number approved.
int MindetJovahagy(int Ajanlat, int UserKod);
// Reopening a closed version needs right -2.
void Feloldas(int Kod, int UserKod);
// "Kamu" and "Tech.": announced without announcement, on a closed version only.
void BemondasNelkul(int Kod, int UserKod, bool Tech);

// Deletes a version that is not closed with its parts, cost lines and
// good-price lines in one transaction; errors pass on.
void VerzioTorles(int Kod);

}  // namespace TolvenkVerzio
