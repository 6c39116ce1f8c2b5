#pragma once
// The partner statistics "Partner statisztika": a customer's quotes,
// versions and job bags of the last two years with monthly charts, its share
// of all orders, open and overdue receivables, payment habits, quotes by
// state and category, and its nonconformity sheets.

#include "framework/tervixformdevexunit.h"
#include "ui_partstat.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>

class QChartView;
class QLineEdit;
class QTabWidget;
class TDataSource;
class TKXDevexStyleList;
class TTervixQuery;
class TcxGrid;
class TcxGridDBTableView;

namespace PartStat {

// Today minus 740 days: the first day the monthly figures count.
QDate KezdoDatum(const QDate& Ma);

struct THaviAdat {
    int Ev = 0, Ho = 0;
    double Ertek = 0;   // a count, or the invoiced net
};

// The month chart: 25 rows from the month of the start date on, "yy.mm";
// a month without data keeps empty counts.
struct THonapSor {
    QString evho;
    QVariant ajanlat, taska;
};
QList<THonapSor> HonapTabla(const QDate& Kezdet, const QList<THaviAdat>& Ajanlatok, const QList<THaviAdat>& Taskak);

// The year comparison: months 1 to 12, suffix 1 the current calendar year,
// 2 the previous one; Hszamla the running totals of the invoiced net.
struct TEvSor {
    int ho = 0;
    double ajanlat1 = 0, ajanlat2 = 0, taska1 = 0, taska2 = 0, szamla1 = 0, szamla2 = 0, szamlanetto1 = 0,
           szamlanetto2 = 0, Hszamla1 = 0, Hszamla2 = 0;
};
QList<TEvSor> EvesTabla(int AktualisEv, const QList<THaviAdat>& Ajanlatok, const QList<THaviAdat>& Taskak,
                        const QList<THaviAdat>& SzamlaDb, const QList<THaviAdat>& SzamlaNetto);

// The share of the partner in percent to two places; none without orders.
std::optional<double> Reszesedes(double Partner, double Osszes);
// The average order value: the rounded sum over the count, rounded; none
// for no orders.
std::optional<double> Atlag(double Osszeg, int Darab);


// Opens the partner's statistics; "A partner nem található!" for an unknown code.
void PartnerStatisztikaMegnyitas(int PartnerKod);

}  // namespace PartStat

class TPartStatForm : public TTervixDevExForm, public Ui::TPartStatForm {
    Q_OBJECT
public:
    explicit TPartStatForm(QObject* AOwner = nullptr);
    ~TPartStatForm() override;

    int PartnerKod = 0;
    TTervixQuery *qPartner, *qNyitott, *qIso, *qOsszes;
    TDataSource *dsNyitott, *dsIso, *dsOsszes;
    TcxGridDBTableView *NyitottView, *IsoView, *OsszesView;
    // The figures by their object names in partstat.ui.
    QLineEdit* Mezo(const char* Nev) const;

    // Opens the partner's row; false when there is none.
    bool PartnerMegnyitas(int APartnerKod);
    // Fills the window (on show).
    void Betoltes();
    void EsemenyekClick();
    void MegnezClick();
    void SzamlaClick();

    // The tables the charts show, kept for the caller to read.
    QList<PartStat::THonapSor> HonapSorok;
    QList<PartStat::TEvSor> EvSorok;

protected:
    void DoShow() override;
    void DoClose(TCloseAction& Action) override;

private:
    void SetAjanlatTaskaGrafikon(const QList<PartStat::THaviAdat>& Ajanlatok, const QList<PartStat::THaviAdat>& Taskak,
                                 const QList<PartStat::THaviAdat>& SzamlaDb, const QList<PartStat::THaviAdat>& SzamlaNetto);
    void NyitottSzamlak();
    void AllapotKategoriaGrafikon();
    std::unique_ptr<TKXDevexStyleList> FStilusok;
};
