#pragma once
// Job bags onto an invoice: one job bag becomes its job line, its product-fee
// lines (its own and its packaging's) and its waiting items, appended to the
// in-memory head and items of the invoice editor. Nothing is written here:
// the editor's save writes the lines and takes the waiting items off their
// job bags (column szamla_kod of the items).
//
//   SzTaska::TaskaSzamlara(fej, tetelek, taskaSor, -1, varakozok);

#include "platform/core/datetime.h"

#include <QString>
#include <QVariantMap>

#include <functional>

class TDataSet;

namespace SzTaska {

// "HUF" for "FT" in any case, else the text as it is.
QString DevizaNev(const QString& Dev);
// The job bag's first work: its weight net of the part free of the fee (kg)
// and its copies.
double MunkaSuly(int Szam, int& Pld);
// The ledger code of a job bag's line: the tariff code's legal title, else
// the job bag's own code (empty while no ledger codes are kept).
QString TaskaKontir(const QString& Vtsz, const QString& Taskaszam);
// The product-fee category's invoice text with "<CSERE>" and "<FT>" filled;
// empty when the category has none.
QString TermekdijSzamlaSzoveg(int Kategoria, const QString& Csere, qint64 Osszeg);
// The weight of an invoiced part of a job: the per-copy grams (3 decimals)
// times the quantity, 10 kg and above up to a whole kg, below to 0.1 kg.
double AranyosSuly(double Suly, double Pld, double Mennyiseg);
// The weight of a packaging line: quantity x grams per copy, above 10 kg a
// whole number (not at packaging print shops), else two decimals.
double CsomagolasSuly(double Mennyiseg, double Gramm);
// The SaldoSoft posting is in use: the lines carry the product category.
bool SaldoSoftFeladasAktiv();

// One product-fee line (Dij 0: the category's fee) and its text in the note.
void TermekdijSorSzamlara(TDataSet* Fej, TDataSet* Tetelek, int Kategoria, double Dij, int Afa,
                          const QString& Taskaszam, const QString& Leiras, double Suly);
// The fee lines of the job bag's active packaging lines for Mennyiseg copies;
// a packaging code without a category gets one.
void CsomagolasTermekdijak(TDataSet* Fej, TDataSet* Tetelek, int Szam, int Afa, const QString& Taskaszam,
                           const QString& Leiras, double Mennyiseg);
// Puts one job bag (a row of taska) on the invoice; Mennyiseg <= 0 asks it.
// Varakozok: the job bag's waiting items (table szamla), or null. False when
// it stopped before adding a line.
bool TaskaSzamlara(TDataSet* Fej, TDataSet* Tetelek, TDataSet* Taska, double Mennyiseg, TDataSet* Varakozok);
// One waiting item as a line ("Egy sor a számlára"); false when refused.
bool VarakozoSzamlara(TDataSet* Fej, TDataSet* Tetelek, TDataSet* Taska, TDataSet* Varakozo);

// The picker's list: the filters and the statement they make, with the
// values of its parameters.
struct TTaskaSzuro {
    bool Nyitott = true;
    int Partner = 0;        // 0: every partner
    QString Taskaszam{};    // the beginning of the number
    TDateTime Tol = 0, Ig = 0;
    bool SzamlanMar = false;  // on an invoice already, else not yet
};
QString TaskaListaSQL(const TTaskaSzuro& Sz, QVariantMap& Ertekek);

// The picker on the editor's head and items.
void TaskakSzamlara(TDataSet* Fej, TDataSet* Tetelek);

}  // namespace SzTaska
