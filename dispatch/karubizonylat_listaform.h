#pragma once
// The finished-goods voucher list's search and its receipt quantity
// correction: the filters of the list as bound parameters over the list's
// query, and the correction of a received package's quantity as a voucher
// of type 10 in one transaction.

#include <QDate>
#include <QList>
#include <QString>

#include <memory>

class TTervixQuery;

namespace KaruBizonylat_ListaForm {

// The filter panel; empty members do not filter.
struct TSzuro {
    QDate Tol, Ig;
    int Partner = 0;
    QList<int> MozgasTipusok;
    QString Szallito;
    QString Bizonylatszam;
    QString Cikkszam;   // one number (contained) or a comma list (equal)
    QString Csomagszam;
};

// The list's query with the filters' conditions, opened.
std::unique_ptr<TTervixQuery> Kereses(const TSzuro& aSzuro);
// The article numbers of a comma list: double-quoted items, blanks also
// separate, upper-cased.
QStringList CikkszamLista(const QString& aSzoveg);

// Corrects the received quantity of the line's package to aUjMennyiseg
// (at most its current quantity): a type-10 voucher of the difference,
// the package and the item's stock changed by it, all in one transaction.
// Raises the refusals; false after a failed booking (logged and shown).
bool BevetJavitas(int aBizTetKod, double aUjMennyiseg, const QString& aMegjegyzes);

}  // namespace KaruBizonylat_ListaForm
