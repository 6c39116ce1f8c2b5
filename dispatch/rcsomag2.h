#pragma once
// The package accompanying labels of a job bag ("Csomagkisérő cimke"): one
// A4 page a package of products, the last one short when the package size
// does not divide the copies.

#include <QList>
#include <QObject>
#include <QString>

class TQuickRep;
class TTervixQuery;

class TRcsomag2Form : public QObject {
    Q_OBJECT
public:
    explicit TRcsomag2Form(QObject* AOwner = nullptr);
    ~TRcsomag2Form() override;

    void Betoltes(int Szam);

    TTervixQuery* Query = nullptr;
    TQuickRep* Report = nullptr;
    QString FMegrendelo;
    QList<int> FCsomagok;   // products of each page
    int FOldal = 0;
};

namespace RCsomag2 {

// The products of each package: full packages and the short last one; two
// pages without a package size.
QList<int> Csomagok(double Pld, int Csomegy);
// A package's net weight: the work's weight in proportion, 2 decimals.
QString NettoSuly(double Suly, double Pld, int Darab);
// The labels: printed at once, or previewed modally.
void CsomagKiseroCimkeNyomtatas(int Szam, bool Nyomtat);

}  // namespace RCsomag2
