#pragma once
// "Fogyás": the consumption and the purchases of one article over the last
// 13 months, as daily, weekly and monthly bar charts and as the raw series.

#include "framework/tervixformdevexunit.h"

#include <QDate>

#include <memory>

class QChartView;
class QTabWidget;
class TDataSet;
class TDataSource;
class TElemzoGrid;
class TTervixClientDataSet;
class TcxGrid;
class TcxGridDBTableView;
namespace Ui {
class TVndFogyasForm;
}

class TVndFogyasForm : public TTervixDevExForm {
    Q_OBJECT
public:
    explicit TVndFogyasForm(QObject* AOwner = nullptr);
    ~TVndFogyasForm() override;

    // The period tables (datum, db, beszdb; the monthly one keyed by
    // "YYYY.MM" in honap) and the raw series (datum, db, beszdb).
    TTervixClientDataSet *cdsNapi, *cdsHeti, *cdsHavi, *cdsAdatsor;
    TDataSource* dsAdatsor;
    QTabWidget* pc_fogyas;
    QChartView *ch_napi, *ch_heti, *ch_havi;
    TElemzoGrid* FElemzoGrid;
    TcxGrid* g_adatsor;
    TcxGridDBTableView* tv_adatsor;
    TButton* b_bezaras;

    // Rebuilds the tables and the charts from the movement sums of the
    // article (cikk, datum, db, beszdb) as of the day Ma.
    void Feltoltes(int aCikk_Kod, TDataSet* aDS, bool aBeszerzes, const QDate& Ma = QDate::currentDate());

private:
    std::unique_ptr<Ui::TVndFogyasForm> FUi;
};

namespace VndFogyas {

// The movement sums of the last 13 months, one row per voucher date.
QString Fogyas_SQL();
void CikkFogyas(int aCikk_Kod);
void FogyasMegjelenites(int aCikk_Kod, TDataSet* aDS, bool aBeszerzes);

}  // namespace VndFogyas
