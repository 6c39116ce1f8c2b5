/*
 * Shows the termellog table in a read-only grid, filtered by date range, job and machine. The
 * constructor binds an empty query to the grid, and btnStartClick rebuilds that same query's SQL
 * from the ticked filters and reopens it. LezarasLogMegnyitas runs the form modally, optionally
 * with a job already searched.
 */
#include "jobbag/lezaraslog.h"

#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "ui/frmelemzogrid.h"
#include "ui/kxdevextools.h"

#include <QDate>
#include "platform/core/utf8.h"

namespace {
}  // namespace

TLezarasLogForm::TLezarasLogForm(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    // The false condition yields the columns without any rows, so opening the form does not load
    // the whole log.
    LogSQL = CreateTervixQuery(this, L("select * from termellog where false"));
    LogSource = new TDataSource(this);
    LogSource->setObjectName(L("LogSource"));
    LogSource->SetDataSet(LogSQL);
    setupUi(this);
    const QDate ma = QDate::currentDate();
    // Both ends are inclusive, so the default range covers eight calendar days: on the 15th it
    // runs from the 8th to the 15th.
    dTol->setDate(ma.addDays(-7));
    dIg->setDate(ma);
    std::unique_ptr<TTervixQuery> g(CreateTervixQuery(nullptr, L("select kod, nev from program order by nev")));
    g->Open();
    for (g->First(); !g->Eof(); g->Next())
        cbGepNev->addItem(g->FBN(L("nev"))->AsString(), g->FBN(L("kod"))->AsInteger());
    const TGridColumns cxGrid1DBTableView1Oszlopok = {
        {"ido", "Időpont"},
        {"dolgozo", "Dolgozó"},
        {"gep", "Gép"},
        {"taska", "Munka"},
    };
    cxGrid1DBTableView1 = CreateGridView(cxGrid1, L("cxGrid1DBTableView1"), LogSource, cxGrid1DBTableView1Oszlopok,
        {.GroupByBox = true, .ReadOnly = true, .KeyFieldNames = L("id"), .ColumnPrefix = QStringLiteral("col_")});
    ElemzoGrid1->InitFrame(cxGrid1, this, true);
    connect(btnStart, &QPushButton::clicked, this, [this] { btnStartClick(); });
    btnBezaras->SetModalResult(mrCancel);
}

TLezarasLogForm::~TLezarasLogForm() = default;

void TLezarasLogForm::btnStartClick()
{
    // The constant condition lets each filter append its own " and ..." whichever others are
    // ticked. With none ticked the whole log is listed.
    QString sql = L("select * from termellog where 1=1");
    // Names and values run in parallel: entry i of one belongs to entry i of the other, so always
    // append to both together.
    QStringList nevek;
    QVariantList ertekek;
    if (cbDatum->isChecked()) {
        // The cast drops the time of day; otherwise entries after midnight on the last day would
        // be left out.
        sql += L(" and CAST(IDO AS DATE) BETWEEN :tol AND :ig");
        nevek << L("tol") << L("ig");
        ertekek << QVariant(dTol->date()) << QVariant(dIg->date());
    }
    if (cbTaska->isChecked()) {
        sql += L(" and kod=:kod");
        nevek << L("kod");
        ertekek << TervixCommonTools::TaskaszambolSzam(eTaska->text().trimmed());
    }
    if (cbGep->isChecked()) {
        sql += L(" and gep=:gep");
        nevek << L("gep");
        ertekek << cbGepNev->currentText();
    }
    sql += L(" order by ido");
    LogSQL->Close();
    LogSQL->SetSQLText(sql);
    // Parameters are bound after the new SQL is set, since their names come from that text. Dates
    // are passed as midnight of the day.
    for (int i = 0; i < nevek.size(); ++i) {
        TParam* p = LogSQL->ParamByName(nevek[i]);
        if (ertekek[i].typeId() == QMetaType::QDate)
            p->SetAsDate(QDateTimeToDateTime(ertekek[i].toDate().startOfDay()));
        else
            p->SetValue(ertekek[i]);
    }
    LogSQL->Open();
}

namespace Lezaraslog {

void LezarasLogMegnyitas(const QString& Taskaszam)
{
    std::unique_ptr<TLezarasLogForm> f(CreateForm<TLezarasLogForm>(nullptr));
    if (!Taskaszam.isEmpty()) {
        f->eTaska->setText(Taskaszam);
        f->cbTaska->setChecked(true);
        // Runs the search before the modal loop starts, so the rows are there when the form
        // appears.
        f->btnStartClick();
    }
    f->ShowModal();
}

}  // namespace Lezaraslog
