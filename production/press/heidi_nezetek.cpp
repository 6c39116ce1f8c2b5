/*
 * Shows what the presses logged in heidilog in two modal windows: one sums up a job per press,
 * sheet and side, the other lists the events of one press in a period as a grid and a line chart.
 * The job window's details button hands its current row's press and time span to the log window.
 * Each form builds its query, grid and connections in its constructor; parameters are filled and
 * data is fetched afterwards. In the log window the grid, the chart and the hover hint share one
 * dataset, so filling the chart saves and restores the cursor. Zooming and scrolling move the
 * visible part of the chart's axis without reading the rows again.
 */
#include "production/press/heidi_nezetek.h"

#include "framework/dmskin.h"
#include "framework/tervixquery.h"
#include "framework/tervixutils.h"
#include "platform/db/datasource.h"
#include "platform/db/disablecontrols.h"
#include "platform/db/fields.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "platform/gui/styles.h"
#include "ui/frmelemzogrid.h"
#include "ui/kxdevextools.h"

#include <QChart>
#include <QChartView>
#include <QCategoryAxis>
#include <QDateTimeEdit>
#include <QLineSeries>
#include <QScrollBar>
#include <QSlider>
#include <QTabWidget>
#include <QToolTip>
#include <QValueAxis>

#include <cmath>

namespace {

void Formatum(TDataSet* D, const char* Mezo, const char* Forma)
{
    // The cast also yields nullptr for a field of another type, so such a column silently keeps
    // its own format.
    if (auto* f = dynamic_cast<TDateTimeField*>(D->FindField(QLatin1String(Mezo))))
        f->SetDisplayFormat(QLatin1String(Forma));
}

// The kind of an event from the press's own list, matched by press, event
// and legacy event.
const char* MuveletJoin =
    " left join heidi_muvelet m on m.deviceid = h.deviceid and m.eventid = h.eventid"
    " and m.legacyeventid is not distinct from h.legacyeventid";

}  // namespace

namespace HeidiNezetek {

int PercKulonbseg(const QVariant& Kezd, const QVariant& Vege)
{
    // Both times become day numbers, with the fraction as the time of day, so their difference is
    // in days.
    auto nap = [](const QVariant& V) {
        return V.isNull() || !V.isValid() ? 0.0 : QDateTimeToDateTime(V.toDateTime());
    };
    // The small addition keeps rounding noise from losing a minute: five minutes stored as
    // 4.99999999 still gives 5, while 59 seconds gives 0. Two missing times give 0, but a single
    // missing one gives the minutes since the zero date.
    return int(std::trunc(std::abs(nap(Vege) - nap(Kezd)) * 24.0 * 60.0 + 1e-7));
}

void Heidi_Tagok_Megnyitas(const QString& Taskaszam)
{
    // The form has no owner, so the unique_ptr destroys it once ShowModal returns, together with
    // the query and the data source it owns.
    std::unique_ptr<THeidiTagokForm> f(CreateForm<THeidiTagokForm>(nullptr));
    TervixQuery::ReopenByParam(f->SQL, QStringLiteral("tsz"), Taskaszam, true);
    f->ShowModal();
}

// The end of the period comes before its start in the parameter list. Both are TDateTime, so
// swapped arguments would still compile.
void Heidi_Log_Megnyitas(const QString& Gep, TDateTime Ig, TDateTime Tol)
{
    std::unique_ptr<THeidiLogForm> f(CreateForm<THeidiLogForm>(nullptr));
    f->deTol->setDateTime(DateTimeToQDateTime(Tol));
    f->deIg->setDateTime(DateTimeToQDateTime(Ig));
    f->gepkod = Gep;
    // The search reads gepkod and the two date editors, so they have to be filled before this
    // call.
    f->StartClick();
    f->ShowModal();
}

}  // namespace HeidiNezetek

THeidiTagokForm::THeidiTagokForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    setupUi(this);
    // The event kind is left-joined, so events of unknown kind still count in the totals and in
    // kezd and vege, but not in the make-ready (1) or printing (2) times. Events of presses
    // missing from heidi_gep or mgep drop out. The two counters are the highest readings in the
    // group, not sums of its rows.
    SQL = CreateTervixQuery(
        this, QStringLiteral("select mgep.nev, h.deviceid, h.part_sheetname, h.side,"
                             " max(h.productioncounter) as joiv, max(h.waste) as selejt,"
                             " min(h.idopont) as kezd, max(h.idopont) as vege,"
                             " min(case when m.tipus = 1 then h.idopont end) as beigkezd,"
                             " max(case when m.tipus = 1 then h.idopont end) as beigvege,"
                             " min(case when m.tipus = 2 then h.idopont end) as nyomaskezd,"
                             " max(case when m.tipus = 2 then h.idopont end) as nyomasvege"
                             " from heidilog h"
                             " join heidi_gep g on g.deviceid = h.deviceid"
                             " join mgep on mgep.kod = g.gepkod") +
                  QLatin1String(MuveletJoin) +
                  QStringLiteral(" where h.jobid = :tsz"
                                 " group by mgep.nev, h.deviceid, h.part_sheetname, h.side"
                                 " order by mgep.nev, h.deviceid, h.part_sheetname, h.side desc"));
    SQL->setObjectName(QStringLiteral("SQL"));
    // The fields are created while the query is still closed, so that the formats set further down
    // have fields to work on.
    SQL->AddAllFields();
    SQL->AddCalcField(QStringLiteral("beigperc"), DefaultFieldClass(ftInteger), 0);
    SQL->AddCalcField(QStringLiteral("nyomasperc"), DefaultFieldClass(ftInteger), 0);
    SQL->OnCalcFields = [](TDataSet* D) {
        auto perc = [D](const char* k, const char* v) {
            return HeidiNezetek::PercKulonbseg(D->FieldByName(QLatin1String(k))->AsVariant(),
                                               D->FieldByName(QLatin1String(v))->AsVariant());
        };
        // beigkezd and beigvege are the minimum and maximum over the same events, so they are null
        // together; a sheet side without make-ready then shows 0 minutes. The printing pair works
        // the same way.
        D->FieldByName(QStringLiteral("beigperc"))->SetAsInteger(perc("beigkezd", "beigvege"));
        D->FieldByName(QStringLiteral("nyomasperc"))->SetAsInteger(perc("nyomaskezd", "nyomasvege"));
    };
    // The start alone shows month and day. A run past midnight therefore shows an end with a
    // smaller clock time than its start.
    Formatum(SQL, "kezd", "mm.dd hh:nn:ss");
    for (const char* m : {"vege", "beigkezd", "beigvege", "nyomaskezd", "nyomasvege"})
        Formatum(SQL, m, "hh:nn:ss");
    SQLSource = new TDataSource(this);
    SQLSource->SetDataSet(SQL);
    const TGridColumns TableView1Oszlopok = {
        {"nev", "Gép"}, {"deviceid", "DeviceID", {}, 0, false}, {"part_sheetname", "Ív"}, {"side", "Oldal"},
        {"joiv", "Jó ívszám"}, {"selejt", "Selejt"}, {"kezd", "Kezdés"}, {"vege", "Vége"},
        {"beigkezd", "Beig kezd"}, {"beigvege", "Beig vége"}, {"beigperc", "Beig. idő"},
        {"nyomaskezd", "Nyomás kezd"}, {"nyomasvege", "Nyomás vége"}, {"nyomasperc", "Nyomás idő"}};
    TableView1 = CreateGridView(cxGrid1, QStringLiteral("TableView1"), SQLSource, TableView1Oszlopok,
                                {.GroupByBox = true, .ColumnPrefix = QStringLiteral("col_")});
    kxdevextools::SetGridViewReadOnly(TableView1);
    ElemzoGrid1->InitFrame(cxGrid1, this, true);
    btnBezaras->SetModalResult(mrCancel);
    connect(btnReszletek, &QPushButton::clicked, this, [this] { ReszletekClick(); });
}

THeidiTagokForm::~THeidiTagokForm() = default;

void THeidiTagokForm::ReszletekClick()
{
    // Without a current row there is no press or period to pass on.
    if (!SQL->Active() || SQL->Eof())
        return;
    // The log window filters by press and time, not by job, so events of other jobs that ran on
    // this press between the two times are listed too.
    HeidiNezetek::Heidi_Log_Megnyitas(SQL->FieldByName(QStringLiteral("deviceid"))->AsString(),
                                      SQL->FieldByName(QStringLiteral("vege"))->AsDateTime(),
                                      SQL->FieldByName(QStringLiteral("kezd"))->AsDateTime());
}

THeidiLogForm::THeidiLogForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    setupUi(this);
    // Left joins keep events whose job or kind is unknown. The between condition takes in both
    // limits, and the id settles the order of events with equal times, which matters because the
    // chart and its hints address rows by position.
    SQL = CreateTervixQuery(this, QStringLiteral("select h.*, taska.cim, m.tipus from heidilog h"
                                                 " left join taska on taska.taskaszam = h.jobid") +
                                      QLatin1String(MuveletJoin) +
                                      QStringLiteral(" where h.deviceid = :gep and h.idopont between :tol and :ig"
                                                     " order by h.idopont, h.id"));
    SQL->setObjectName(QStringLiteral("SQL"));
    SQL->AddAllFields();
    Formatum(SQL, "idopont", "mm.dd hh:nn:ss");
    SQLSource = new TDataSource(this);
    SQLSource->SetDataSet(SQL);
    const TGridColumns TableView1Oszlopok = {
        {"idopont", "Időpont"}, {"personalid", "PersonalID"}, {"eventid", "EventID"}, {"jobid", "Táskaszám"},
        {"cim", "Cím"}, {"part_sheetname", "Forma"}, {"side", "Oldal"}, {"speed", "Sebesség"},
        {"productioncounter", "Jó ív"}, {"waste", "Selejt ív"}, {"totalproductioncounter", "Számláló"},
        {"legacyeventid", "LegacyEventID"}, {"deviceid", "DeviceID"}, {"tipus", "tipus", {}, 0, false}};
    TableView1 = CreateGridView(cxGrid1, QStringLiteral("TableView1"), SQLSource, TableView1Oszlopok,
                                {.GroupByBox = true, .ColumnPrefix = QStringLiteral("col_")});
    // The grid shows the newest event first, while the query and thus the chart run from the
    // oldest to the newest.
    TableView1->GetColumnByFieldName(QStringLiteral("idopont"))->SetSortOrder(soDescending);
    // The skin's colour styles by the event's kind: 1 make-ready ... 5.
    const char* nevek[] = {"styleSarga", "styleZold", "styleKek", "styleSzurke", "stylePiros"};
    for (int i = 0; i < 5; ++i) {
        // The style belongs to the form. If the skin or the named style is missing, it stays with
        // the colour it was created with.
        FStilusok[i] = new TcxStyle(this);
        if (TSkinData* s = dmSkin::GlobalSkinData())
            if (TStyle* st = s->GetStyleByName(QLatin1String(nevek[i])))
                FStilusok[i]->Color = st->Color;
    }
    // Zero-based position of "tipus" in the column list above. Inserting or removing a column
    // before it means changing this number, or rows are coloured by another field.
    const int tipusOszlop = 13;
    TableView1->OnGetContentStyle = [this](TcxGridDBTableView*, const TcxCustomGridRecord& R, TcxGridDBColumn*,
                                           TcxStyle*& Stilus) {
        // Group rows carry no event and are passed over. With no matching style, Stilus stays as
        // the grid set it.
        if (R.IsData())
            if (TcxStyle* s = SorStilus(R.Values(tipusOszlop)))
                Stilus = s;
    };
    kxdevextools::SetGridViewReadOnly(TableView1);
    ElemzoGrid1->InitFrame(cxGrid1, this, true);

    auto* chart = new QChart();
    chart->setTitle(QString());
    // The view takes ownership of the chart, so the form does not delete it.
    Grafikon->setChart(chart);
    Grafikon->setRenderHint(QPainter::Antialiasing);
    connect(Nagyitas, &QSlider::valueChanged, this, [this] { Ablak(); });
    connect(Lapozo, &QScrollBar::valueChanged, this, [this] { Ablak(); });
    btnBezaras->SetModalResult(mrCancel);
    connect(btnStart, &QPushButton::clicked, this, [this] { StartClick(); });
}

THeidiLogForm::~THeidiLogForm() = default;

TcxStyle* THeidiLogForm::SorStilus(const QVariant& Tipus) const
{
    bool ok = false;
    const int t = Tipus.toInt(&ok);
    // Kind 1 takes FStilusok[0] and kind 5 takes FStilusok[4]. A null or non-numeric value ends up
    // as a failed conversion or 0, and like 6 it gives nullptr.
    return ok && t >= 1 && t <= 5 ? FStilusok[t - 1] : nullptr;
}

// The zoom slider's value is directly the number of events visible at once.
int THeidiLogForm::KategoriakLaponkent() const { return Nagyitas->value(); }

void THeidiLogForm::StartClick()
{
    SQL->Close();
    SQL->ParamByName(QStringLiteral("gep"))->SetAsString(gepkod);
    SQL->ParamByName(QStringLiteral("tol"))->SetAsDateTime(QDateTimeToDateTime(deTol->dateTime()));
    SQL->ParamByName(QStringLiteral("ig"))->SetAsDateTime(QDateTimeToDateTime(deIg->dateTime()));
    TervixUtils::DataSetFrissites(SQL);
    // Moves to the newest event; GrafikonFeltoltes remembers this position and returns to it after
    // reading the rows.
    SQL->Last();
    GrafikonFeltoltes();
}

QString THeidiLogForm::Hint(int Sor, const QString& Sorozat, double Ertek) const
{
    try {
        const int vissza = SQL->RecNo();
        // Bound controls stay still while the cursor travels to the hovered row and back; they are
        // released when the try block is left.
        const TDisableControls tiltas(SQL);
        SQL->First();
        // Sor is the category number from the chart, which equals the zero-based row position, so
        // the row is reached by stepping Sor times from the first.
        for (int i = 0; i < Sor && !SQL->Eof(); ++i)
            SQL->Next();
        if (SQL->Eof())
            return QString();
        auto m = [this](const char* n) { return SQL->FieldByName(QLatin1String(n))->AsString(); };
        const QString s = Sorozat + QStringLiteral(": ") + SQL->FieldByName(QStringLiteral("idopont"))->DisplayText() + QStringLiteral("; ") + QString::number(Ertek) +
                          QStringLiteral("\r\nTáska: ") + m("jobid") + u' ' + m("cim") + QStringLiteral("\r\nForma: ") +
                          m("part_sheetname") + QStringLiteral(" /  ") + m("side") + QStringLiteral("\r\nEseménykód: ") +
                          m("eventid") + QStringLiteral("\r\nLegacyEventID: ") + m("legacyeventid");
        SQL->First();
        // RecNo counts from 1: for a saved position of 4, First and three steps lead back to it.
        for (int i = 1; i < vissza && !SQL->Eof(); ++i)
            SQL->Next();
        return s;
    } catch (const std::exception&) {
        // A hint is a mere extra, so an error while reading gives an empty text instead of
        // reaching the mouse event.
        return QString();
    }
}

void THeidiLogForm::GrafikonFeltoltes()
{
    QChart* c = Grafikon->chart();
    c->removeAllSeries();
    // axes() returns a separate list, so removing axes from the chart does not disturb the loop.
    for (QAbstractAxis* a : c->axes())
        c->removeAxis(a);
    auto* x = new QCategoryAxis();
    x->setTitleText(QStringLiteral("Időpont"));
    // Puts each label at the category's value, so label n stands under point n rather than midway
    // between two points.
    x->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    x->setLabelsAngle(-60);
    auto* y = new QValueAxis();
    c->addAxis(x, Qt::AlignBottom);
    c->addAxis(y, Qt::AlignLeft);
    const std::pair<const char*, const char*> sorozatok[] = {
        {"speed", "Speed"}, {"productioncounter", "ProductionCounter"}, {"waste", "Waste"}};
    double max = 0;
    int n = 0;
    const int vissza = SQL->RecNo();
    std::vector<QLineSeries*> vonalak;
    {
        const TDisableControls tiltas(SQL);
        for (const auto& [mezo, nev] : sorozatok) {
            auto* s = new QLineSeries();
            s->setName(QLatin1String(nev));
            vonalak.push_back(s);
        }
        // n is both the x position of the points and, at the end, the number of rows. Hint relies
        // on this match of position and row.
        for (SQL->First(); !SQL->Eof(); SQL->Next(), ++n) {
            for (size_t i = 0; i < vonalak.size(); ++i) {
                const double v = SQL->FieldByName(QLatin1String(sorozatok[i].first))->AsFloat();
                vonalak[i]->append(n, v);
                // The three series share one vertical axis, so a single maximum is kept for them.
                max = std::max(max, v);
            }
            // Category labels must differ: a repeated time gets its position.
            QString cimke = SQL->FieldByName(QStringLiteral("idopont"))->DisplayText();
            // Times are shown to the second, so events in the same second collide. With n = 4 the
            // repeated label gets " (5)" added; without that the axis would refuse the category.
            if (x->categoriesLabels().contains(cimke))
                cimke += QStringLiteral(" (%1)").arg(n + 1);
            x->append(cimke, n);
        }
        SQL->First();
        for (int i = 1; i < vissza && !SQL->Eof(); ++i)
            SQL->Next();
    }
    for (QLineSeries* s : vonalak) {
        c->addSeries(s);
        QPen toll = s->pen();  // the theme's colour, two pixels wide
        toll.setWidth(2);
        s->setPen(toll);
        // Attaching works only after both the series and the axes belong to the chart, hence the
        // order.
        s->attachAxis(x);
        s->attachAxis(y);
        // The pointer may be between two events, so x is rounded to the nearest row: 6.7 reads row
        // 7. The value shown is the one at the hovered point.
        connect(s, &QLineSeries::hovered, this, [this, s](const QPointF& P, bool Be) {
            if (Be)
                QToolTip::showText(QCursor::pos(), Hint(qRound(P.x()), s->name(), P.y()));
        });
    }
    // Leaves five percent of room on top, such as 0 to 210 for a maximum of 200. If there is
    // nothing above zero, 0 to 1 avoids an empty range.
    y->setRange(0, max > 0 ? max * 1.05 : 1);
    Lapozo->setRange(0, std::max(0, n - KategoriakLaponkent()));
    Lapozo->setValue(Lapozo->maximum());
    // Needed even after setValue: if the scroll bar's value did not change, no signal comes and
    // the new axis would keep its default range.
    Ablak();
}

void THeidiLogForm::Ablak()
{
    QChart* c = Grafikon->chart();
    const auto axes = c->axes(Qt::Horizontal);
    // The slider and the scroll bar can signal before the first fill, when the chart has no axes
    // yet.
    if (axes.isEmpty())
        return;
    const int n = SQL->Active() ? SQL->RecordCount() : 0;
    // Shrinking the range can change the scroll bar's value and so call this method again. The
    // inner call sets the same range, which changes nothing, and the nesting ends there.
    Lapozo->setRange(0, std::max(0, n - KategoriakLaponkent()));
    const int tol = Lapozo->value();
    // With 100 events, 20 per page and the bar at 80, events 80 to 99 are visible. With one event
    // or none the range is 0 to 1, so it never collapses to zero width.
    axes.first()->setRange(tol, std::max(tol + 1, std::min(n, tol + KategoriakLaponkent()) - 1));
}
