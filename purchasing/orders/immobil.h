#pragma once
// "Immobil készlet": the articles with stock that hardly moved in the last
// days (no movement, a movement of at most a share of the stock, or less
// than the minimum), with their open requisitions, value and second-unit
// quantity, built into a temporary table and shown in an analysis grid; at
// the security-printing installations with each article's closing price as
// of the period's start. The tables of a run are dropped by the next run
// and when the window closes.

#include "framework/tervixformdevexunit.h"
#include "ui_immobil.h"

#include <QDate>
#include <QString>

class TDataSource;
class TElemzoGrid;
class TTervixQuery;
class TcxGridDBTableView;

class TImmobilForm : public TTervixDevExForm, public Ui::TImmobilForm {
    Q_OBJECT
public:
    explicit TImmobilForm(QObject* AOwner = nullptr);
    ~TImmobilForm() override;

    TTervixQuery* Lista;
    TDataSource* dsLista;
    TcxGridDBTableView* tvLista;
    TElemzoGrid* ElemzoGrid1;
    // "Today" of the run (the server's date by default).
    QDate FMa;
    // The run's tables: requisitions per article, result, closing prices.
    QString FTerhelTabla, FEredmenyTabla, FArTabla;

    void btnStartClick();
    void btnBizonylatokClick();
    void btnSzuresClick();
    void CsoportKiiras();

private:
    bool FMezok = false;
    void TablakTorlese();
};

namespace Immobil {

// The chosen group code, kept for the next opening while the program runs.
QString& CsoportKod();

}  // namespace Immobil
