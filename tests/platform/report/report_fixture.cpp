/*
 * Builds the data and the report that the report tests print. CreateSampleTables has to run first
 * on the same database, as the two queries of TSampleReport read its tables. While the report
 * prints, Orders drives the group and detail bands, and the detail's BeforePrint reopens Items for
 * the current order before the sub-detail walks it. RunTool is separate and serves tests that need
 * the output of an external program.
 */
#include "tests/platform/report/report_fixture.h"

#include "platform/db/fields.h"
#include "platform/db/params.h"
#include "tests/support/pgfixture.h"

#include <QProcess>

#include <gtest/gtest.h>

namespace reptest {

void CreateSampleTables(const tvxtest::TTestDatabase& db)
{
    // Integer division deals out the towns: i = 12 gives 11 / 12 + 1 = 1 (Győr), i = 13 gives 2
    // (Pécs). The amounts i * 1000 add up to 78000, 222000 and 366000 per town. Items are inserted
    // by order with the town-independent names descending, so order r gets kod 2r - 1 for
    // "Szórólap r" and 2r for "Névjegykártya r", both with quantity 10r.
    db.Exec(QStringLiteral(
        "CREATE TABLE rep_rendeles (kod integer PRIMARY KEY, varos text NOT NULL, partner text NOT NULL,"
        " osszeg numeric(12,2) NOT NULL);"
        "CREATE TABLE rep_tetel (kod serial PRIMARY KEY, rendeles integer NOT NULL, megnevezes text NOT NULL,"
        " mennyiseg integer NOT NULL);"
        "INSERT INTO rep_rendeles SELECT i, (ARRAY['Győr','Pécs','Szeged'])[(i - 1) / 12 + 1],"
        " 'Ügyfél ' || lpad(i::text, 2, '0') || ' Kft.', i * 1000 FROM generate_series(1, 36) i;"
        "INSERT INTO rep_tetel (rendeles, megnevezes, mennyiseg) SELECT r, t || ' ' || r, r * 10"
        " FROM generate_series(1, 36) r, unnest(ARRAY['Szórólap','Névjegykártya']) t ORDER BY r, t DESC;"));
}

TSampleReport::TSampleReport(TPgConnection* connection)
    : Report(std::make_unique<TQuickRep>()), Orders(std::make_unique<TPgQuery>()),
      Items(std::make_unique<TPgQuery>())
{
    Orders->SetConnection(connection);
    // Expressions reach the query by this name, as in Rendelesek.varos below, so the two must
    // change together.
    Orders->SetName(QStringLiteral("Rendelesek"));
    // The sort by town keeps each town's orders together; unsorted rows would break the group
    // again whenever the town changed.
    Orders->SetSQLText(QStringLiteral("select * from rep_rendeles order by varos, kod"));
    Items->SetConnection(connection);
    Items->SetName(QStringLiteral("Tetelek"));
    Items->SetSQLText(QStringLiteral("select * from rep_tetel where rendeles = :r order by kod"));

    TQuickRep& r = *Report;
    r.ReportTitle = QStringLiteral("Rendelések városonként");
    r.SetDataSet(Orders.get());

    TQRBand* title = r.CreateBand(rbTitle, QStringLiteral("TitleBand"));
    title->Height = 40;
    auto* t = title->Add<TQRLabel>(QStringLiteral("lblTitle"));
    t->Caption = QStringLiteral("Árvíztűrő tükörfúrógép – rendelések");
    t->Font.PointSize = 16;
    t->Font.Bold = true;
    t->SetBounds(0, 4, 600, 30);

    TQRGroup* group = r.CreateGroup(QStringLiteral("grpVaros"));
    group->Expression = QStringLiteral("Rendelesek.varos");
    group->Height = 28;
    auto* gl = group->Add<TQRDBText>(QStringLiteral("dbVaros"));
    gl->SetDataSet(Orders.get());
    gl->DataField = QStringLiteral("varos");
    gl->Font.Bold = true;
    gl->Font.PointSize = 12;
    gl->SetBounds(0, 4, 300, 22);

    TQRBand* detail = r.CreateBand(rbDetail, QStringLiteral("DetailBand"));
    detail->Height = 20;
    auto* partner = detail->Add<TQRDBText>(QStringLiteral("dbPartner"));
    partner->SetDataSet(Orders.get());
    partner->DataField = QStringLiteral("partner");
    partner->SetBounds(10, 2, 300, 16);
    auto* amount = detail->Add<TQRDBText>(QStringLiteral("dbOsszeg"));
    amount->SetDataSet(Orders.get());
    amount->DataField = QStringLiteral("osszeg");
    amount->Mask = QStringLiteral("#,##0 Ft");
    amount->Alignment = Qt::AlignRight;
    amount->SetBounds(500, 2, 150, 16);
    TPgQuery* items = Items.get();
    TPgQuery* orders = Orders.get();
    // The query is closed, given the order's kod and opened again, so for order 5 the sub-detail
    // finds its two items of quantity 50. The print flag is left alone and the band prints. The
    // captured pointers belong to this struct, so the report must not be printed after it is gone.
    detail->BeforePrint = [items, orders](TQRBand*, bool&) {
        items->Close();
        items->ParamByName(QStringLiteral("r"))->SetAsInteger(orders->FieldByName(QStringLiteral("kod"))->AsInteger());
        items->Open();
    };

    TQRSubDetail* sub = r.CreateSubDetail(QStringLiteral("subTetelek"));
    sub->SetDataSet(Items.get());
    sub->Height = 16;
    auto* name = sub->Add<TQRDBText>(QStringLiteral("dbMegnevezes"));
    name->SetDataSet(Items.get());
    name->DataField = QStringLiteral("megnevezes");
    name->Font.Italic = true;
    name->SetBounds(40, 1, 300, 14);
    auto* qty = sub->Add<TQRDBText>(QStringLiteral("dbMennyiseg"));
    qty->SetDataSet(Items.get());
    qty->DataField = QStringLiteral("mennyiseg");
    qty->Mask = QStringLiteral("0 db");
    qty->Alignment = Qt::AlignRight;
    qty->SetBounds(350, 1, 100, 14);

    TQRBand* footer = r.CreateBand(rbGroupFooter, QStringLiteral("grpVarosFooter"));
    group->FooterBand = footer;
    footer->Height = 24;
    auto* sum = footer->Add<TQRExpr>(QStringLiteral("exSum"));
    sum->Expression = QStringLiteral("'Összesen ' + Rendelesek.varos + ': ' + STR(SUM(osszeg))");
    // Starts the sum afresh for the next town. Without it Pécs would show 78000 + 222000 = 300000
    // instead of 222000.
    sum->ResetAfterPrint = true;
    sum->Font.Bold = true;
    sum->SetBounds(10, 4, 600, 16);

    TQRBand* pageFooter = r.CreateBand(rbPageFooter, QStringLiteral("PageFooterBand"));
    pageFooter->Height = 24;
    auto* pn = pageFooter->Add<TQRSysData>(QStringLiteral("sdOldal"));
    pn->Data = qrsPageNumberOfCount;
    pn->Alignment = Qt::AlignHCenter;
    pn->SetBounds(0, 4, pageFooter->Width(), 16);
}

QByteArray RunTool(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    // EXPECT is used because gtest's ASSERT macros need a function returning void. After a failure
    // the caller therefore still gets whatever output there is, possibly none.
    EXPECT_TRUE(p.waitForFinished(60000)) << program.toStdString();
    EXPECT_EQ(p.exitCode(), 0) << program.toStdString() << ": " << p.readAllStandardError().toStdString();
    return p.readAllStandardOutput();
}

}  // namespace reptest
