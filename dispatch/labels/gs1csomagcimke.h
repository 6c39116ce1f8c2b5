#pragma once
// The GS1 package-label series of a job bag: its serial range (or its
// copies) split into packages, each with its package number, count, serials
// and page, and the series kept in selund_cimke once per job bag.

#include <QList>
#include <QString>

#include <optional>

namespace GS1CsomagCimke {

struct TSorozat {
    int Taska = 0;              // taska.szam
    QString Taskaszam;          // the batch
    QString CsomagEan;
    QString Elotag;             // serial prefix
    bool Sorszamozott = false;  // the job has a serial range
    int Tol = 0, Ig = 0;        // the range
    int EgyTermeken = 1;        // serials per product
    int CsomagbanDb = 1;        // products per package
    int OsszesPld = 0;          // the job's copies (no serials)
    int SorszamHossz = 0;       // digits of a serial; 0: not padded
    bool Kiloves = true;        // imposition: packages dealt out over the pages
};

struct TCsomag {
    QString taskaszam;          // the batch, 7 digits
    QString csomagszam;         // "k/n"
    int csomagban_db = 0;
    QString csomag_ean;
    std::optional<int> sorszamtol, sorszamig;
    QString sorszam_elotag;
    QChar egyedi_cimke;         // 'N' full, 'B' short
    int lapszam = 0;
};

// The refusal of the inputs, empty when they can be generated from: an
// invalid package EAN, a job-bag number that is not a number, a first
// serial above the last, a package below 1 product, a total below 1.
QString Ellenorzes(const TSorozat& S);
// The package count of the inputs.
int CsomagokSzama(const TSorozat& S);
// "Csomagszám" of the dialog: 1 and the count, zero-padded to the count's
// digits but at least 3 ("001/012").
QString CsomagszamKijelzes(int Darab);
// Pages for the count: 8 labels a page with imposition, 10 without.
int Lapok(int Darab, bool Kiloves);
// The packages of a valid series, in package order.
QList<TCsomag> Generalas(const TSorozat& S);
// A serial as printed: the prefix and the number padded to the length.
QString SorszamSzoveg(const QString& Elotag, int Szam, int Hossz);
// The element string of a package, with its "^" separators.
QString Elemek(const TCsomag& C, int Hossz);
// Keeps the series of job bag Taska in one statement under the job bag's
// row lock. Refused ("Ehhez a táskához már készültek csomagcimkék, nem
// generálhat újakat!") when the job bag has a series already.
void Mentes(int Taska, const QList<TCsomag>& Csomagok);

}  // namespace GS1CsomagCimke
