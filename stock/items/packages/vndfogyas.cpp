/*
 * Shows the consumption of one article, and its purchases if asked, as daily, weekly and monthly
 * bar charts with a grid of the source rows. Feltoltes first lays out a zero row for each day,
 * week and month of the three windows, then adds each source row to the buckets it falls in, and
 * at last draws the charts. The rows come from a dataset given by the caller or, through
 * CikkFogyas, from a query kept between calls.
 */
#include "stock/items/packages/vndfogyas.h"

#include "platform/db/disablecontrols.h"
#include "stock/engine/tervixkeszletlekerdezesek.h"

#include "framework/tervixcds.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/core/datetime.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "ui/frmelemzogrid.h"
#include "ui/kxdevextools.h"

#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QPointer>

#include <algorithm>
#include <QTabWidget>
#include <QValueAxis>
#include "platform/core/utf8.h"

namespace {

// The two helpers differ only in the case of one letter: Honap gives year and month and is the key
// of the monthly table, while HoNap gives month and day, 03.05 for the fifth of March, and is just
// an axis label.
QString Honap(const QDate& d) { return d.toString(L("yyyy.MM")); }
QString HoNap(const QDate& d) { return d.toString(L("MM.dd")); }

// Rebuilds the table empty, so Feltoltes can be called again. The key is the text field honap for
// months and the date field datum otherwise; Sor, Hozzaad and Grafikon must be used with the same
// choice.
void Tabla(TTervixClientDataSet* ds, bool Honapos)
{
    ds->Close();
    ds->FieldDefs().Clear();
    if (Honapos)
        ds->FieldDefs().Add(L("honap"), ftWideString, 7);
    else
        ds->FieldDefs().Add(L("datum"), ftDate);
    ds->FieldDefs().Add(L("db"), ftFloat);
    ds->FieldDefs().Add(L("beszdb"), ftFloat);
    ds->CreateDataSet();
}

void Sor(TTervixClientDataSet* ds, const QVariant& Kulcs, bool Honapos)
{
    ds->Append();
    if (Honapos)
        ds->FieldByName(L("honap"))->SetAsString(Kulcs.toString());
    else
        ds->FieldByName(L("datum"))->SetAsDateTime(QDateToDateTime(Kulcs.toDate()));
    ds->FieldByName(L("db"))->SetAsFloat(0);
    ds->FieldByName(L("beszdb"))->SetAsFloat(0);
    ds->Post();
}

// Adds a quantity to the row with the given key, found by a walk from the first row. A key with no
// row lies outside the window of that table and is dropped without a sign. Without Beszerzes,
// beszdb keeps its starting 0. The cursor is left on the changed row.
void Hozzaad(TTervixClientDataSet* ds, const QString& Mezo, const QVariant& Kulcs, double Db, double BeszDb,
             bool Beszerzes)
{
    bool van = false;
    for (ds->First(); !ds->Eof(); ds->Next())
        if (Mezo == QLatin1String("honap") ? ds->FieldByName(Mezo)->AsString() == Kulcs.toString()
                                           : DateTimeToQDate(ds->FieldByName(Mezo)->AsDateTime()) == Kulcs.toDate()) {
            van = true;
            break;
        }
    if (!van)
        return;
    ds->Edit();
    ds->FieldByName(L("db"))->SetAsFloat(TervixCommonTools::Kerekit4Tizedes(ds->FieldByName(L("db"))->AsFloat() + Db));
    if (Beszerzes)
        ds->FieldByName(L("beszdb"))
            ->SetAsFloat(TervixCommonTools::Kerekit4Tizedes(ds->FieldByName(L("beszdb"))->AsFloat() + BeszDb));
    ds->Post();
}

void Grafikon(QChartView* Nezet, TTervixClientDataSet* ds, bool Honapos, bool Beszerzes)
{
    auto* chart = new QChart();
    auto* series = new QBarSeries(chart);
    auto* fel = new QBarSet(L("Felhasználás"), series);
    auto* besz = Beszerzes ? new QBarSet(L("Beszerzés"), series) : nullptr;
    QStringList kategoriak;
    double legfelso = 0;
    // One category and one value per set are added for each row, zero rows included, so bars and
    // labels stay in step and idle periods show as gaps.
    for (ds->First(); !ds->Eof(); ds->Next()) {
        kategoriak << (Honapos ? ds->FieldByName(L("honap"))->AsString()
                               : HoNap(DateTimeToQDate(ds->FieldByName(L("datum"))->AsDateTime())));
        const double d = ds->FieldByName(L("db"))->AsFloat(), b = ds->FieldByName(L("beszdb"))->AsFloat();
        *fel << d;
        legfelso = std::max(legfelso, d);
        if (besz) {
            *besz << b;
            legfelso = std::max(legfelso, b);
        }
    }
    series->append(fel);
    if (besz)
        series->append(besz);
    chart->addSeries(series);
    auto* x = new QBarCategoryAxis(chart);
    x->append(kategoriak);
    x->setLabelsAngle(-90);
    chart->addAxis(x, Qt::AlignBottom);
    series->attachAxis(x);
    auto* y = new QValueAxis(chart);
    // The upper end is at least 1, so a table of zeros still gets an axis with a real range.
    // applyNiceNumbers then moves the ends to round values.
    y->setRange(std::min(0.0, y->min()), std::max(1.0, legfelso));
    chart->addAxis(y, Qt::AlignLeft);
    series->attachAxis(y);
    y->applyNiceNumbers();
    chart->legend()->setAlignment(Qt::AlignBottom);
    QChart* regi = Nezet->chart();
    Nezet->setChart(chart);
    // setChart takes over the new chart and gives the ownership of the previous one back, so it
    // has to be deleted here.
    delete regi;
}

}  // namespace

namespace VndFogyas {

// One row per date, with both sums normally positive: an issue of 5 with keszletmod -1 gives -1 *
// (5 * -1) = 5 in db, and a purchase of 20 with keszletmod 1 gives 20 in beszdb.
QString Fogyas_SQL()
{
    return L("select bizal.cikk, bizfo.datum,     -1*sum(CASE WHEN mozgas.beszerzes THEN 0 else  bizal.mennyiseg * "
             "mozgas.keszletmod END) as db,      sum(CASE WHEN NOT mozgas.beszerzes THEN 0 else  bizal.mennyiseg * "
             "mozgas.keszletmod END) as beszdb  FROM bizfo inner join bizal on bizal.kod=bizfo.kod  inner join mozgas "
             "on mozgas.kod=bizfo.mozgas  where bizal.cikk=:cikkkod  and bizfo.datum >= now() - interval '13' month  "
             "group by bizfo.datum, bizal.cikk");
}

// aDS must be open and have the fields cikk, datum, db and beszdb. It may hold other articles too,
// as Feltoltes skips them.
void FogyasMegjelenites(int aCikk_Kod, TDataSet* aDS, bool aBeszerzes)
{
    std::unique_ptr<TVndFogyasForm, TFormDeleter> f(CreateForm<TVndFogyasForm>(nullptr));
    f->Feltoltes(aCikk_Kod, aDS, aBeszerzes);
    f->ShowModal();
}

void CikkFogyas(int aCikk_Kod)
{
    // One query for the program run, made on first use.
    static QPointer<TTervixQuery> q;
    // qApp owns the query, and the QPointer turns null if it is destroyed, so a dangling pointer
    // is never used.
    if (!q)
        q = CreateTervixQuery(qApp, Fogyas_SQL());
    // The query is still open from the previous call; it is closed so that Open runs it for the
    // new article.
    q->Close();
    q->ParamByName(L("cikkkod"))->SetAsInteger(aCikk_Kod);
    q->Open();
    FogyasMegjelenites(aCikk_Kod, q, true);
}

}  // namespace VndFogyas

TVndFogyasForm::TVndFogyasForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    SetPosition(poScreenCenter);
    cdsNapi = new TTervixClientDataSet(this);
    cdsHeti = new TTervixClientDataSet(this);
    cdsHavi = new TTervixClientDataSet(this);
    cdsAdatsor = new TTervixClientDataSet(this);
    dsAdatsor = new TDataSource(this);
    dsAdatsor->setObjectName(L("dsAdatsor"));
    dsAdatsor->SetDataSet(cdsAdatsor);
    setupUi(this);
    b_bezaras->SetModalResult(mrCancel);
    tv_adatsor = CreateGridView(g_adatsor, L("tv_adatsor"), dsAdatsor, {}, {.GroupByBox = true});
    kxdevextools::SetGridViewReadOnly(tv_adatsor);
    FElemzoGrid->SetGridNev(L("VND_FOGYAS_ADATSOR_GRID"));
}

TVndFogyasForm::~TVndFogyasForm() = default;

void TVndFogyasForm::Feltoltes(int aCikk_Kod, TDataSet* aDS, bool aBeszerzes, const QDate& Ma)
{
    Tabla(cdsNapi, false);
    Tabla(cdsHeti, false);
    Tabla(cdsHavi, true);
    Tabla(cdsAdatsor, false);
    // The windows count back from Ma and include it: 32 days here, then 27 weeks and 13 months.
    for (int i = 31; i >= 0; --i)
        Sor(cdsNapi, Ma.addDays(-i), false);
    // dayOfWeek runs from 1 for Monday to 7 for Sunday, so a Thursday moves back by 3 days. Rows
    // are put under their week by the same formula below, and the two must agree or the key is not
    // found.
    const QDate hetfo = Ma.addDays(1 - Ma.dayOfWeek());
    for (int i = 26; i >= 0; --i)
        Sor(cdsHeti, hetfo.addDays(-7 * i), false);
    // addMonths falls back to the last day of a shorter month, so each step lands in its own month
    // even when Ma is the 31st.
    for (int i = 12; i >= 0; --i)
        Sor(cdsHavi, Honap(Ma.addMonths(-i)), true);
    {
        // Holds back the controls bound to the caller's dataset during the walk; the return to the
        // first row below is still under this guard.
        const TDisableControls tiltas(aDS);
        for (aDS->First(); !aDS->Eof(); aDS->Next()) {
            if (aDS->FieldByName(L("cikk"))->AsInteger() != aCikk_Kod)
                continue;
            const QDate d = DateTimeToQDate(aDS->FieldByName(L("datum"))->AsDateTime());
            const double db = aDS->FieldByName(L("db"))->AsFloat();
            const double besz = aDS->FieldByName(L("beszdb"))->AsFloat();
            Hozzaad(cdsNapi, L("datum"), d, db, besz, aBeszerzes);
            Hozzaad(cdsHeti, L("datum"), d.addDays(1 - d.dayOfWeek()), db, besz, aBeszerzes);
            Hozzaad(cdsHavi, L("honap"), Honap(d), db, besz, aBeszerzes);
            // The grid takes each row of the article, also those too old for the daily or weekly
            // chart.
            cdsAdatsor->Append();
            cdsAdatsor->FieldByName(L("datum"))->SetAsDateTime(QDateToDateTime(d));
            cdsAdatsor->FieldByName(L("db"))->SetAsFloat(db);
            cdsAdatsor->FieldByName(L("beszdb"))->SetAsFloat(besz);
            cdsAdatsor->Post();
        }
        aDS->First();
    }
    cdsAdatsor->First();
    Grafikon(ch_napi, cdsNapi, false, aBeszerzes);
    Grafikon(ch_heti, cdsHeti, false, aBeszerzes);
    Grafikon(ch_havi, cdsHavi, true, aBeszerzes);
    if (tv_adatsor->ColumnCount() == 0) {
        TervixBizonylatGenerator::Grid_Oszlopok_Letrehozasa(
            tv_adatsor, {L("datum=Dátum"), L("db=Felhasználás"), L("beszdb=Beszerzés")},
            {L("datum=100"), L("db=100"), L("beszdb=100")}, {});
        FElemzoGrid->InitFrame(g_adatsor, this, true);
    }
    // Set at each call and not just when the columns are made, because aBeszerzes may differ
    // between calls.
    if (TcxGridDBColumn* c = tv_adatsor->GetColumnByFieldName(L("beszdb")))
        c->SetVisible(aBeszerzes);
}
