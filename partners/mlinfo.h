#pragma once
// The worksheet entries booked on a job bag, grouped and summed with the
// achieved rate per group.

#include "framework/tervixformdevexunit.h"
#include "ui_mlinfo.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

class TDataSource;
class TElemzoGrid;
class TTervixQuery;
class TcxGrid;
class TcxGridDBColumn;
class TcxGridDBTableView;

class TMLInfoForm : public TTervixDevExForm, public Ui::TMLInfoForm {
    Q_OBJECT
public:
    explicit TMLInfoForm(QObject* AOwner = nullptr);
    ~TMLInfoForm() override;

    TTervixQuery* SQL;
    TDataSource* SQLSource;
    TcxGridDBTableView* TableView1;
    TcxGridDBColumn *colDolgozo, *colDatum, *colGepnev, *colMuvnev, *colKtghelynev, *colNetto, *colOra, *colBrutto,
        *colKezd, *colVege, *colMegjegyzes, *colIv, *colTnorma, *colNorma, *colFtora, *colKtg;

    QString FTaskaszam;
    int FMuvelet = -1;

    // Keeps the job bag and applies the column rights of its state.
    void Beallitas(const QString& Taskaszam, int Muvelet);
    // Opens the entries of the job bag.
    void Megnyitas();
    void HeidelbergClick();
};

namespace MLInfo {

// Quantity per hour of an entry: quantity / minutes × 60; null when the
// time is not above 0.
QVariant ElertNorma(double Mennyiseg, double Perc);
// The rate of a group from its sums, to two decimals; 0 when the time sum
// is not above 0.
double CsoportNorma(double MennyisegOsszeg, double PercOsszeg);
// The footer's time: minutes shown as hours with two decimals and " óra".
QString IdoLablec(double Perc);
// The entries of a job bag (parameter taska), with the sheet column of the
// installations that keep one.
QString MunkalapSQL(bool IvOszlop);


// Shows the entries of a job bag modally.
void MLInfoMegnyitas(const QString& Taskaszam, int Muvelet);

}  // namespace MLInfo
