#pragma once
// The pallet file for the outside pallet system: tab-separated, one header
// line of English names and one line per pallet, CR LF, windows-1250; and
// the day class of a pallet's deadline that tells the state station where
// the pallet goes.

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>

namespace PalettaFajl {

// One pallet of the file: the pallet, its instruction and its job bag.
struct TSor {
    QVariant Kod, Taskaszam, Cim, Ceg, Osszpaletta, Sorszam, RaklaponDb, Sor, Csomag, Darab, Koteg, Alap;
    QDateTime Datum;
};

// X rounded away from zero to a whole number.
double FelfeleKerekitNullatol(double X);
// Appends a value to a line: a TAB inside it written as ",", a TAB before it
// unless it is the line's first.
void CSVMezoHozzafuzes(QString& Sor, const QString& Ertek);
// The bytes of the file. A pallet whose packages cannot be counted (koteg 0
// or empty) raises "A PackageTotal nem számolható! …" and gives no file.
QByteArray Tartalom(const QList<TSor>& Sorok);
// The rows of the pallets, in the order given.
QList<TSor> Sorok(const QList<int>& Palettak);
// The offered file name: the job-bag number and the title with every
// character but ASCII letters and digits left out, joined by "-".
QString FajlNev(const QString& Taskaszam, const QString& Cim);
// Writes the file of the pallets to Utvonal; the message of success. Raises
// on the package-total message and when the file cannot be written.
QString Export(const QList<int>& Palettak, const QString& Utvonal);

// 0 today (or already passed), 1 within the next-day window, 2 later.
int SzallitasiNapOsztaly(const QDateTime& Hatarido, const QDateTime& Most = QDateTime::currentDateTime());

}  // namespace PalettaFajl
