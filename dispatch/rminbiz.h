#pragma once
// The quality certificate of a job bag ("MINŐSÉGI  BIZONYÍTVÁNY") for the
// pharmaceutical end customer: the print shop, the customer's order and
// article, the package split, the test table and the qualification.

#include <QDate>
#include <QObject>
#include <QString>

#include <functional>
#include <vector>

class TQuickRep;
class TTervixQuery;

class TRminBizForm : public QObject {
    Q_OBJECT
public:
    explicit TRminBizForm(QObject* AOwner = nullptr);
    ~TRminBizForm() override;

    // The job bag Szam with its end-customer fields, work and first part.
    void Betoltes(int Szam, const QDate& Datum);

    TTervixQuery* Query = nullptr;
    TQuickRep* Report = nullptr;
    QString FMegrendelo;
    QDate FDatum;

private:
    struct TLap;
    // A row of the test table: its test, requirement, measured value and
    // whether its box is ticked.
    struct TVizsgalat {
        QString Vizsgalat, Kovetelmeny;
        std::function<QString()> Ertek;
        std::function<bool()> Pipa;
    };

    // The sheet from the top.
    void Fejadatok(TLap& lap);
    void Termekadatok(TLap& lap);
    void VizsgalatiTabla(TLap& lap);
    std::vector<TVizsgalat> Vizsgalatok();
    void Minosites(TLap& lap);
    // The printed values, on_<label>_Print.
    QString on_Alapanyag_Print() const;
    static QString on_Minosites_Print();
};

namespace Rminbiz {

// The job bag with its end-customer row (left join), the work's copies and
// weight and its parts, for the certificate and the package labels.
QString AdatSQL();
// "-" without a package size, else the full packages "x" the size and
// " + 1x" the rest when there is one.
QString CsomagBontas(double Pld, int Csomegy);
// "H" prints "hossz", "K" "kereszt" (in either case), others as they are.
QString Szalirany(const QString& Szi);
// The certificate: printed at once, or previewed modally.
void MinosegiBizonyitvanyNyomtatas(int Szam, bool Nyomtat, const QDate& Datum);

}  // namespace Rminbiz
