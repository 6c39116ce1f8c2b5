#pragma once
// "Fogyás": the consumption and the purchases of one article over the last
// 13 months, as daily, weekly and monthly bar charts and as the raw series.

#include "framework/tervixformdevexunit.h"
#include "ui_vndfogyas.h"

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

class TVndFogyasForm : public TTervixDevExForm, public Ui::TVndFogyasForm {
    Q_OBJECT
public:
    explicit TVndFogyasForm(QObject* AOwner = nullptr);
    ~TVndFogyasForm() override;

    // The period tables (datum, db, beszdb; the monthly one keyed by
    // "YYYY.MM" in honap) and the raw series (datum, db, beszdb).
    TTervixClientDataSet *cdsNapi, *cdsHeti, *cdsHavi, *cdsAdatsor;
    TDataSource* dsAdatsor;
    TcxGridDBTableView* tv_adatsor;

    // Rebuilds the tables and the charts from the movement sums of the
    // article (cikk, datum, db, beszdb) as of the day Ma.
    void Feltoltes(int aCikk_Kod, TDataSet* aDS, bool aBeszerzes, const QDate& Ma = QDate::currentDate());
};

namespace VndFogyas {

// The movement sums of the last 13 months, one row per voucher date.
QString Fogyas_SQL();
void CikkFogyas(int aCikk_Kod);
void FogyasMegjelenites(int aCikk_Kod, TDataSet* aDS, bool aBeszerzes);

}  // namespace VndFogyas
