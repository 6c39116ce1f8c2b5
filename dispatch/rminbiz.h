#pragma once
// The quality certificate of a job bag ("MINŐSÉGI  BIZONYÍTVÁNY") for the
// pharmaceutical end customer: the print shop, the customer's order and
// article, the package split, the test table and the qualification.

#include <QDate>
#include <QObject>
#include <QString>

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
