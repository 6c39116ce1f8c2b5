#pragma once
// The import of dispatch instructions from a customer's tab-separated table:
// one instruction per data row of the job bag, all rows in one transaction.

#include "ui/tablaimport.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

class TKXTextDataObject;
class TPgTransaction;

namespace DiszpoImport {

// The field names of the table with their descriptions, in the list's order.
using TMezo = TablaImport::TMezo;
const TMezo* Mezok(int& Darab);
// The field names joined by TAB: the header row for the customer's table.
QString FejlecSablon();
// The help text of the dialog.
QString Sugo();

// A date written year.month.day with an optional hour:minute; blanks, "."
// and ":" ignored. Invalid for any other length or an impossible date.
QDateTime Datum(const QString& Ertek);
// The dispatch type by name, letter case ignored ("Alvállakozó" read as 3
// too); 0 for an unknown name.
int Tipus(const QString& Nev);

struct TEredmeny {
    int Sorok = 0;       // instructions written
    QStringList Hibak;   // refused cells and rows, by row number
};

// Writes the data rows of T into job bag Taska inside Tr. A row with an
// unknown type is left out; a cell whose value does not convert (a date of
// another length, a number that is none) is left empty; both are reported
// with their row. A row that sets no column is not written.
TEredmeny ListaBetoltes(TPgTransaction& Tr, int Taska, const TKXTextDataObject& T);

}  // namespace DiszpoImport
