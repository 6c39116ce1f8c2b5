// The result window over a real query: formats by field type, sums,
// grouping by exact name, the counter, OK/Cancel, actions on selected rows,
// a read-only grid, the query handed back intact; the runner query on the
// program's connection with its date range; the data-source check.
#include "ui/frmtervixsqlfuttatas.h"

#include "framework/tervixquery.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/grid/cxgrid.h"
#include "platform/gui/dialogs.h"
#include "tests/support/envscope.h"
#include "tests/support/businesssuite.h"
#include "tests/support/raised.h"
#include "ui/frmelemzogrid.h"
#include "ui/tervixsqlfuttato.h"

#include <QAction>
#include <QDateEdit>
#include <QToolButton>
#include <QLabel>
#include <QMenu>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace test_frmtervixsqlfuttatas {

namespace {

// Gives each test a newly filled four-row table and an open query on it. Show() runs the result
// window over that query, with the checks passed in as a callback.
class SQLFuttatas : public tvxtest::BusinessSuite {
protected:
    void SetUp() override
    {
        // The drop clears a table left by an earlier run. Among the rows are two groups of two, a
        // null boolean and four different dates, which the range test relies on.
        Db().Exec(QStringLiteral(
            "DROP TABLE IF EXISTS futtatas_probe;"
            "CREATE TABLE futtatas_probe (id integer PRIMARY KEY, csoport varchar(10), ar_huf numeric(12,2), "
            "suly double precision, aktiv boolean, datum date);"
            "INSERT INTO futtatas_probe VALUES (1, 'A', 1000.50, 1.25, true, '2026-12-01'), "
            "(2, 'A', 2000, 0.5, false, '2026-12-10'), (3, 'B', 3000, 2, true, '2026-11-01'), "
            "(4, 'B', 10, 0.125, NULL, '2026-10-01')"));
        Q.reset(CreateTervixQuery(nullptr, QStringLiteral("SELECT * FROM futtatas_probe ORDER BY id"), true,
                                  QStringLiteral("id")));
        Q->Open();
    }

    // Blocks until the window closes and returns its modal result. The callback runs while the
    // window is open, so it can safely use the caller's locals by reference. The note is passed
    // with outer blanks to show that the window trims it.
    int Show(const TAkciok& actions, bool okCancel, const QStringList& sums, const QStringList& groups,
             const std::function<TModalResult(TTervixSQLFuttatasForm*)>& answer, bool multi = false,
             const TNotifyEvent& info1 = {}, const TNotifyEvent& init = {})
    {
        TDialogScript script;
        script.ExpectForm(QStringLiteral("TTervixSQLFuttatasForm"),
                          [&](TForm* f) { return answer(static_cast<TTervixSQLFuttatasForm*>(f)); });
        const int r = frmTervixSQLFuttatas::AdathalmazMutatasa(
            QStringLiteral("FUTTATAS_GRID"), QStringLiteral("Részletek"), Q.get(), nullptr, 700, 400, okCancel,
            QStringLiteral("Info"), QStringLiteral("Részletek"), info1, {}, sums, groups, {}, actions, multi,
            QStringLiteral("  megjegyzés  "), init);
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
        return r;
    }

    // Order matters: Config needs the path of Home, so Home comes first. Destruction runs
    // backwards, so the query goes first and the folder last.
    QTemporaryDir Home;
    tvxtest::TEnvScope Config{"XDG_CONFIG_HOME", Home.path()};
    std::unique_ptr<TTervixQuery> Q;
};

// The tests use the result unchecked, so the name must be that of an existing column.
TcxGridDBColumn* Col(TTervixSQLFuttatasForm* f, const char* name)
{
    return f->TableView1->GetColumnByFieldName(QString::fromLatin1(name));
}

}  // namespace

TEST_F(SQLFuttatas, FormatsSumsGroupingAndAReadOnlyGrid)
{
    // Taken before the window opens, so the test can see it attach one listener while open and
    // detach it on closing.
    const int listeners = Q->AfterOpen.ListenerCount();
    // The request contains two traps: a sum over a text field, which must be dropped, and a group
    // name in the wrong letter case, which must be ignored.
    const int r = Show({}, false, {QStringLiteral("ar_huf"), QStringLiteral("suly"), QStringLiteral("csoport")},
                       {QStringLiteral("CSOPORT")}, [&](TTervixSQLFuttatasForm* f) {
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Részletek"));
        EXPECT_EQ(f->labInfo->text(), QStringLiteral("4 bejegyzés"));
        EXPECT_FALSE(f->labComment->isHidden());
        EXPECT_EQ(f->labComment->text(), QStringLiteral("megjegyzés"));
        EXPECT_TRUE(f->lcFejlec->isHidden());
        EXPECT_FALSE(f->bBezar->isHidden());
        EXPECT_TRUE(f->bRendben->isHidden());
        EXPECT_EQ(Col(f, "id")->Properties.Kind, epkCalc);
        EXPECT_EQ(Col(f, "id")->Properties.DisplayFormat, QStringLiteral(",0"));
        // The column has two decimals in the database but is shown without any, while the
        // floating-point column shows one to four.
        EXPECT_EQ(Col(f, "ar_huf")->Properties.DisplayFormat, QStringLiteral(",0"));
        EXPECT_EQ(Col(f, "suly")->Properties.DisplayFormat, QStringLiteral(",0.0###"));
        EXPECT_EQ(Col(f, "aktiv")->Properties.Kind, epkCheckBox);
        EXPECT_EQ(Col(f, "datum")->Properties.Kind, epkDate);
        auto& footer = f->TableView1->DataController()->Summary().FooterSummaryItems();
        EXPECT_EQ(footer.Count(), 2);   // no sum for a text field
        // Footer items follow the order of the requested sums and take over the display format of
        // their columns.
        EXPECT_EQ(footer.Items(0).Format, QStringLiteral(",0"));
        EXPECT_EQ(footer.Items(1).Format, QStringLiteral(",0.0###"));
        EXPECT_EQ(f->TableView1->DataController()->Summary().DefaultGroupSummaryItems().Count(), 2);
        EXPECT_TRUE(f->TableView1->OptionsView().Footer());
        // Grouping by a name in other letter case does not group.
        EXPECT_EQ(Col(f, "csoport")->GroupIndex(), -1);
        EXPECT_TRUE(Col(f, "csoport")->Visible());
        // The window never changes the data.
        EXPECT_FALSE(f->TableView1->OptionsData.Editing);
        EXPECT_FALSE(f->TableView1->OptionsData.Deleting);
        EXPECT_FALSE(f->TableView1->OptionsData.Appending);
        EXPECT_EQ(Q->AfterOpen.ListenerCount(), listeners + 1);
        return mrCancel;
    });
    EXPECT_EQ(r, mrCancel);
    EXPECT_EQ(Q->AfterOpen.ListenerCount(), listeners);
    EXPECT_EQ(Q->State(), dsBrowse);
    // Reads the stored prices back from the table, showing that displaying and summing them wrote
    // nothing to the database.
    EXPECT_EQ(Conn()->QueryValue(QStringLiteral("SELECT string_agg(ar_huf::text, ',' ORDER BY id) FROM futtatas_probe")).toString(),
              QStringLiteral("1000.50,2000.00,3000.00,10.00"));

    // With the exact name the grouping works: the column moves to the group level and leaves the
    // visible ones. No sums are requested, so the footer stays off.
    Show({}, false, {}, {QStringLiteral("csoport")}, [&](TTervixSQLFuttatasForm* f) {
        EXPECT_EQ(Col(f, "csoport")->GroupIndex(), 0);
        EXPECT_FALSE(Col(f, "csoport")->Visible());
        EXPECT_TRUE(f->ElemzoGrid1->GroupByBtn->isChecked());
        EXPECT_TRUE(f->TableView1->OptionsView().GroupByBox());
        EXPECT_FALSE(f->TableView1->OptionsView().Footer());
        return mrCancel;
    });
}

TEST_F(SQLFuttatas, OkCancelActionsAndTheCounter)
{
    EXPECT_EQ(Show({}, true, {}, {}, [](TTervixSQLFuttatasForm* f) {
                  EXPECT_FALSE(f->bRendben->isHidden());
                  EXPECT_TRUE(f->bBezar->isHidden());
                  bool handled = false;
                  // Calls the grid's double-click handler directly. In OK/Cancel mode it acts as
                  // OK, which the modal result then shows.
                  f->TableView1->OnCellDblClick(f->TableView1, {}, Qt::LeftButton, {}, handled);
                  return f->ModalResult();
              }),
              mrOk);
    {
        TDialogScript script;
        script.ExpectForm(QStringLiteral("TTervixSQLFuttatasForm"), QStringLiteral("Mégsem"));
        // Empty grid name, zero size and no options must still open a window that can be
        // cancelled.
        EXPECT_EQ(frmTervixSQLFuttatas::AdathalmazMutatasa(QString(), QStringLiteral("x"), Q.get(), nullptr, 0, 0, true,
                                                          {}, {}, {}, {}, {}, {}, {}, {}, false, {}, {}),
                  mrCancel);
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }

    TAkciok actions;
    QObject* sender = nullptr;
    frmTervixSQLFuttatas::AkcioHozzaadas(actions, QStringLiteral("Első"), [&](QObject* s) { sender = s; });
    // An action without a callback still gets its menu entry, hence two entries below.
    frmTervixSQLFuttatas::AkcioHozzaadas(actions, QStringLiteral("Második"), {});
    Show(actions, false, {}, {}, [&](TTervixSQLFuttatasForm* f) {
        EXPECT_FALSE(f->InfoGomb1->isHidden());
        EXPECT_EQ(f->pmActions->actions().size(), 2);
        f->TableView1->Controller()->SelectRecords({0, 1, 2});
        // Refreshes the label after the selection made from code. The selected count is appended
        // to the total of four.
        f->UpdateCounter();
        EXPECT_EQ(f->labInfo->text(), QStringLiteral("4 bejegyzés, 3 kijelölt"));
        f->pmActions->actions()[0]->trigger();
        return mrCancel;
    }, true);
    // The callback receives the query as its sender, not the menu item or the window, even with
    // three rows selected.
    EXPECT_EQ(sender, Q.get());
}

TEST_F(SQLFuttatas, TheRunnerQueryAndTheDataSourceCheck)
{
    TTervixSQLFuttato futtato;
    EXPECT_EQ(futtato.Cim, QStringLiteral("Lekérdezés"));
    EXPECT_EQ(futtato.Idoszakcim, QStringLiteral("Időszak:"));
    EXPECT_TRUE(futtato.Dtolkell);
    EXPECT_FALSE(futtato.Infogomb2kell);
    // Futtatas shows the query in the window; START re-runs it with the
    // chosen range, on the program's connection.
    futtato.SetSQLText(QStringLiteral("SELECT * FROM futtatas_probe WHERE datum BETWEEN :dtol AND :dig ORDER BY id"));
    // This range covers all four rows, so the window opens with the full list before the narrower
    // range is applied.
    futtato.ParamByName(QStringLiteral("dtol"))->SetValue(QDate(2000, 1, 1));
    futtato.ParamByName(QStringLiteral("dig"))->SetValue(QDate(2100, 1, 1));
    futtato.Cim = QStringLiteral("Próba lista");
    // Letter case does not matter here: "DATUM" hides the field datum. Group names, by contrast,
    // must match exactly.
    futtato.EzenMezoketNeMutassa = {QStringLiteral("DATUM")};
    TDialogScript script;
    script.ExpectForm(QStringLiteral("TTervixSQLFuttatasForm"), [&](TForm* form) {
        auto* f = static_cast<TTervixSQLFuttatasForm*>(form);
        EXPECT_EQ(f->FFuttatoParams, &futtato);
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Próba lista"));
        EXPECT_TRUE(f->lcFejlec->isVisibleTo(f)) << "the query takes a date range";
        EXPECT_FALSE(futtato.FieldByName(QStringLiteral("datum"))->Visible());
        EXPECT_EQ(f->labInfo->text(), QStringLiteral("4 bejegyzés"));
        // Of the four dates only 1 and 10 December fall within this range, so rows 1 and 2 remain
        // after the restart.
        f->Dtol->setDate(QDate(2026, 11, 15));
        f->DIg->setDate(QDate(2026, 12, 31));
        // The query is run again within this call, so the record count and the label can be
        // checked right after it.
        f->btnStartClick();
        EXPECT_EQ(futtato.RecordCount(), 2);
        EXPECT_EQ(f->labInfo->text(), QStringLiteral("2 bejegyzés"));
        return mrCancel;
    });
    futtato.Futtatas();
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();

    // A missing data set raises a message prefixed with the title that was passed in.
    EXPECT_EQ(tvxtest::RaisedMessage([] { frmTervixSQLFuttatas::AdatforrasEllenorzes(QStringLiteral("Lista"), nullptr, {}); }),
              QStringLiteral("Lista: Hibás függvény hívás!"));
    // Both "nincs" and "x" are absent, but the message names just the first one.
    EXPECT_EQ(tvxtest::RaisedMessage([&] {
                  frmTervixSQLFuttatas::AdatforrasEllenorzes(QStringLiteral("Lista"), Q.get(),
                                                            {QStringLiteral("id"), QStringLiteral("nincs"), QStringLiteral("x")});
              }),
              QStringLiteral("Lista: Hiányos adatforrás (nincs)"));
    // Must return without raising: field names are compared regardless of letter case, so "ID"
    // finds id.
    frmTervixSQLFuttatas::AdatforrasEllenorzes(QStringLiteral("Lista"), Q.get(), {QStringLiteral("ID")});
}

}  // namespace test_frmtervixsqlfuttatas
