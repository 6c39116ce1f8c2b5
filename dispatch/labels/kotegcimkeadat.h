#pragma once
// The values of a bundle label's data fields: the job bag, its article, the
// label row and the dispatch row behind one label, the free-text lines taken
// one after the other, and the bundle counts of a print.

#include <QDate>
#include <QString>
#include <QStringList>

namespace KotegCimkeAdat {

struct TAdatok {
    // The job bag.
    QString Taskaszam, TaskaCim, Megrendelo, TaskaRendszam, TaskaCikkszam, ISBN, Grafikaszam, FSCTipus;
    bool FSC = false;
    double MeretX = 0, MeretY = 0, MeretZ = 0;   // of its work
    double TaskaPld = 0, TdSuly = 0, Suly = 0;   // copies, kg of the whole quantity
    // Its article, when the dispatch row has one.
    bool VanCikk = false;
    QString CikkNev, CikkRendszam, CikkEan, CikkEan2, CikkCikkszam, CikkInfo, CikkMeret;
    double CikkMeretX = 0, CikkMeretY = 0, CikkMeretZ = 0;
    // The label row.
    QString CimkeCim, Sorszam;
    QStringList Szabadszoveg;
    // The dispatch row and the dialog.
    double Pld = 0;
    int Koteg = 0;
    QString Ceg, CegCim, Raklapjel, Megjegyzes, Azonosito1, Azonosito2;
    double EkaerSuly = 0;   // grams a copy
    QString Felhasznalo;
    QDate Ma = QDate::currentDate();
};

// The weight of one copy in grams: the dispatch row's, else the job bag's
// weight (tdsuly before suly) over its copies.
double DarabSuly(const TAdatok& A);

// One label's values; the free-text position starts at the first line.
class TErtekek {
public:
    explicit TErtekek(const TAdatok& A) : FA(A) {}
    // The value of a data-field code; DatumFormatum in the format letters
    // of FormatDateTime, FixSzoveg the cell's fixed text.
    QString Ertek(int Kod, const QString& DatumFormatum, const QString& FixSzoveg);
    void Elolrol() { FPozicio = 0; }

private:
    QString KovetkezoSor();
    const TAdatok& FA;
    int FPozicio = 0;
};

// The bundles of a print: whole bundles and labels (a partial one included).
// Raises "Nincs példányszám!" or "Nincs csomagolás!" for 0.
struct TKotegek {
    int Osszes = 0, OsszesCimke = 0;
};
TKotegek Kotegek(double Pld, int Koteg);

}  // namespace KotegCimkeAdat
