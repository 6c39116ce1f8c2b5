#pragma once
// What the Heidelberg presses reported: the press data of a job bag per
// press, sheet and side, and the events of one press in a period as a
// table and a chart.

#include "framework/tervixformdevexunit.h"
#include "platform/core/datetime.h"
#include "ui_heidi_nezetek.h"
#include "ui_heidi_log.h"

#include <QString>

#include <memory>

class QDateTimeEdit;
class QScrollBar;
class QSlider;
class QTabWidget;
class TDataSource;
class TElemzoGrid;
class TTervixQuery;
class TcxGrid;
class TcxGridDBTableView;
class TcxStyle;
class QChart;
class QChartView;

class THeidiTagokForm : public TTervixDevExForm, public Ui::THeidiTagokForm {
    Q_OBJECT
public:
    explicit THeidiTagokForm(QObject* AOwner = nullptr);
    ~THeidiTagokForm() override;

    TTervixQuery* SQL;
    TDataSource* SQLSource;
    TcxGridDBTableView* TableView1;

    void ReszletekClick();
};

class THeidiLogForm : public TTervixDevExForm, public Ui::THeidiLogForm {
    Q_OBJECT
public:
    explicit THeidiLogForm(QObject* AOwner = nullptr);
    ~THeidiLogForm() override;

    TTervixQuery* SQL;
    TDataSource* SQLSource;
    TcxGridDBTableView* TableView1;
    QString gepkod;

    void StartClick();
    // Fills the chart from the rows: one category per event.
    void GrafikonFeltoltes();
    // The chart's hint of a row's point: the series and value, then the
    // job, sheet and event lines; empty when it cannot be built.
    QString Hint(int Sor, const QString& Sorozat, double Ertek) const;
    // The style of a row by its kind (nullptr: default).
    TcxStyle* SorStilus(const QVariant& Tipus) const;
    int KategoriakLaponkent() const;

private:
    void Ablak();
    TcxStyle* FStilusok[5] = {};
};

namespace HeidiNezetek {
// Whole minutes between two times, absolute, truncated; a missing time
// counts as the zero date.
int PercKulonbseg(const QVariant& Kezd, const QVariant& Vege);
void Heidi_Tagok_Megnyitas(const QString& Taskaszam);
void Heidi_Log_Megnyitas(const QString& Gep, TDateTime Ig, TDateTime Tol);
}  // namespace HeidiNezetek
