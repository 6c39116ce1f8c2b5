#pragma once
// The columns through which rows of other tables point at a job bag, where
// the column's name does not say which of the job bag's two identities it
// holds: szallit.taskaszam holds the internal number szam, tetel.taska the
// job-bag number text. Callers read, write and select through these, never
// through the column names.

#include <QString>
#include <QVariant>

class TDataSet;

namespace TaskaHivatkozas {

// Dispatch lines (szallit): the job bag's internal number.
struct TSzallit {
    static QString Oszlop() { return QStringLiteral("taskaszam"); }
    static int Olvas(const TDataSet* Szallit);
    static void Ir(TDataSet* Szallit, int Szam);
    // "szallit.taskaszam = :<Param>" with its bound value.
    static QString Feltetel(const QString& Param) { return QStringLiteral("szallit.taskaszam = :") + Param; }
    static QVariant Ertek(int Szam) { return Szam; }
};

// Production entries (tetel): the job-bag number text.
struct TTetel {
    static QString Oszlop() { return QStringLiteral("taska"); }
    static QString Olvas(const TDataSet* Tetel);
    static void Ir(TDataSet* Tetel, const QString& Taskaszam);
    static QString Feltetel(const QString& Param) { return QStringLiteral("tetel.taska = :") + Param; }
    static QVariant Ertek(const QString& Taskaszam) { return Taskaszam; }
};

}  // namespace TaskaHivatkozas
