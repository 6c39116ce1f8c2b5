// Row colours on a real list: the join with the grid name bound, colours
// stored per grid and key and painted at once (pixel probes on an offscreen
// grab), clearing, duplicate rows, a missing key, the menu, the swatches
// and the local switch.
#include "ui/gridszinezopopup.h"

#include "framework/tervixlocalappstore.h"
#include "framework/tervixquery.h"
#include "platform/db/datasource.h"
#include "platform/db/pgconnection.h"
#include "platform/grid/cxgrid.h"
#include "platform/gui/layoutcontrol.h"
#include "tests/support/envscope.h"
#include "tests/support/businesssuite.h"
#include "tests/support/raised.h"
#include "ui/tervixgridrowcolorizer.h"

#include <QApplication>
#include <QCheckBox>
#include <QMenu>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace test_gridszinezopopup {

namespace {

// A grid name with a quote: it can only work bound.
const QString GridName = QStringLiteral("Terheles.'cxGrid1");

// Fixture for colouring rows of a live grid. It puts six rows on the grid, seeds one stored colour
// for this grid and one for another, and routes the view's style callback to the helper, so a test
// can compare what is stored with what is painted.
class GridSzinezes : public tvxtest::BusinessSuite {
protected:
    // The order matters: the helper must exist before ReadList, which takes the join from it, and
    // the query is opened before it is bound to the view.
    void SetUp() override
    {
        // Keys run from 1 to 6 and the list is ordered by key, so without duplicate colour rows
        // record index n holds key n + 1.
        Db().Exec(QStringLiteral("DROP TABLE IF EXISTS szin_probe; TRUNCATE gridszinezes;"
                                 "CREATE TABLE szin_probe (kod integer, nev varchar(20));"
                                 "INSERT INTO szin_probe SELECT g, 'sor ' || g FROM generate_series(1, 6) g;"));
        // The doubled quote is SQL escaping and stores exactly GridName. The second row shares key
        // 1 with a listed row but belongs to another grid, so it must not colour record 0.
        Db().Exec(QStringLiteral("INSERT INTO gridszinezes (gridnev, kulcs, userkod, szin) VALUES "
                                 "('Terheles.''cxGrid1', '5', 1, 65280), ('Masik.grid', '1', 1, 255)"));
        Grid = std::make_unique<TcxGrid>();
        Grid->resize(500, 300);
        View = Grid->CreateView(QStringLiteral("cxGrid1DBTableView1"));
        View->OptionsSelection.MultiSelect = true;
        // Two columns of 150 pixels fit in the 500 pixel grid, which keeps the probed cell inside
        // the grabbed viewport.
        for (const char* f : {"kod", "nev"}) {
            TcxGridDBColumn* c = View->CreateColumn();
            c->SetName(QString::fromLatin1(f));
            c->SetFieldName(QString::fromLatin1(f));
            c->SetWidth(150);
        }
        // The key field and the user code 7 given here reach the stored rows: colouring key 1 red
        // later reads back as 255/7.
        Helper = GridSzinezoPopup::GridSzinezesLetrehozas(&Form, &Menu, nullptr, true, QStringLiteral("kod"), 7,
                                                          Grid.get(), nullptr, GridName);
        // Painting asks the helper through this callback for each cell's style. Helper is looked
        // up when the callback runs, since the lambda captures the fixture.
        View->OnGetContentStyle = [this](TcxGridDBTableView* v, const TcxCustomGridRecord& r, TcxGridDBColumn* c,
                                         TcxStyle*& s) { Helper->GetRowContentStyle(v, r, c, s); };
        Query.reset(CreateTervixQuery(nullptr, QString()));
        ReadList();
        Source.SetDataSet(Query.get());
        View->DataController()->SetDataSource(&Source);
        Grid->show();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        // Query and Source are declared after Grid and so are destroyed before it. Unbinding here
        // keeps the living grid from holding a destroyed data source.
        View->DataController()->SetDataSource(nullptr);
    }

    // Reads the list again through the join.
    void ReadList()
    {
        Query->Close();
        QString colField, join, sqlField;
        // The true asks for the key to be cast to text. The keys here are integers and the stored
        // ones are text, and PostgreSQL has no equality operator between integer and varchar.
        Helper->BuildQueryJoin(QStringLiteral("m"), colField, true, join, sqlField);
        EXPECT_EQ(colField, QStringLiteral("gridszinezes_szin"));
        // The name contains a quote, so it must travel as a parameter and never appear in the join
        // text.
        EXPECT_FALSE(join.contains(GridName));
        Query->SetSQLText(QStringLiteral("select m.kod, m.nev,") + TGridSzinezes_Popup_Helper::QueryJoinMezok()
                          + QStringLiteral(" from szin_probe m") + join + QStringLiteral(" order by m.kod"));
        // The grid name parameter exists only once the SQL text is set, and it needs its value
        // before Open.
        Helper->SetQueryJoinParams(Query.get());
        Query->Open();
    }

    // The colour of a record's row, with the focus and selection elsewhere.
    QColor Probe(int record)
    {
        // Focus and selection highlighting would hide the row colour, so focus moves to record 0,
        // or to record 1 when record 0 is probed. The selection is lost as well, so a test must
        // call Select again before its next colouring.
        View->DataController()->SetFocusedRecordIndex(record == 0 ? 1 : 0);
        View->Controller()->ClearSelection();
        QApplication::processEvents();
        auto* body = View->Site()->findChild<QTableView*>();
        const QImage img = body->viewport()->grab().toImage();
        int row = -1;
        // A view row and a record index are different numbers, so the row is searched by its
        // record. If nothing matches, row stays -1 and the check below reports it.
        for (int r = 0; r < View->ViewData()->RowCount(); ++r)
            if (View->ViewData()->Rows(r).RecordIndex() == record)
                row = r;
        int col = -1;
        for (int c = 0; c < body->model()->columnCount(); ++c)
            if (body->model()->headerData(c, Qt::Horizontal).toString() == QStringLiteral("nev"))
                col = c;
        EXPECT_GE(row, 0);
        EXPECT_GE(col, 0);
        const QRect rect = body->visualRect(body->model()->index(row, col));
        // Three pixels in from the right edge lies away from short text such as "sor 5", so the
        // background is read and not a letter.
        return img.pixelColor(rect.right() - 3, rect.center().y());
    }

    // Takes record indices, not keys: {0, 2, 3} means keys 1, 3 and 4 in the seeded list.
    void Select(const QList<int>& records)
    {
        View->Controller()->ClearSelection();
        View->Controller()->SelectRecords(records);
    }

    // Joins every stored row of the key as colour/user, so two rows left for one key would show as
    // two entries. With no row string_agg yields NULL, which becomes an empty string.
    QString Stored(const QString& key)
    {
        return Conn()->QueryValue(QStringLiteral("select string_agg(szin::text || '/' || userkod, ',') from gridszinezes "
                                                 "where gridnev = $1 and kulcs = $2"),
                                  {GridName, key}).toString();
    }

    // Declared first, so it is destroyed after the menu, grid, query and source that follow it.
    QObject Form;
    QMenu Menu;
    std::unique_ptr<TcxGrid> Grid;
    TcxGridDBTableView* View = nullptr;
    TGridSzinezes_Popup_Helper* Helper = nullptr;
    std::unique_ptr<TTervixQuery> Query;
    TDataSource Source;
};

}  // namespace

TEST_F(GridSzinezes, JoinCarriesTheStoredColoursOfThisGridOnly)
{
    QString colField, join, sqlField;
    Helper->BuildQueryJoin(QStringLiteral("munka"), colField, false, join, sqlField);
    EXPECT_EQ(join, QStringLiteral(" left join gridszinezes on (gridszinezes.gridnev = :gridszinezes_gridnev and "
                                   "munka.kod = gridszinezes.kulcs) "));
    EXPECT_EQ(sqlField, QStringLiteral(" gridszinezes.szin"));
    EXPECT_EQ(Helper->QueryJoinTabla(QStringLiteral("m"), true),
              QStringLiteral(" left join gridszinezes on (gridszinezes.gridnev = :gridszinezes_gridnev and "
                             "cast(m.kod as varchar(20))  = gridszinezes.kulcs) "));
    // The hidden colour column came with the helper; record 5 (index 4) is green.
    ASSERT_NE(View->GetColumnByFieldName(QStringLiteral("gridszinezes_szin")), nullptr);
    EXPECT_FALSE(View->GetColumnByFieldName(QStringLiteral("gridszinezes_szin"))->Visible());
    EXPECT_EQ(Helper->GetRecordColor(View, View->ViewData()->Rows(4)).toInt(), 65280);
    // Key 1 has a stored colour only under the other grid's name, so a null here shows that the
    // join filters by grid.
    EXPECT_TRUE(Helper->GetRecordColor(View, View->ViewData()->Rows(0)).isNull());
    // 65280 is 0x00FF00: the low byte is red, the middle one green and the high one blue.
    EXPECT_EQ(Probe(4), QColor(0, 255, 0));
    EXPECT_EQ(Probe(0), View->Site()->findChild<QTableView*>()->palette().color(QPalette::Base));
}

TEST_F(GridSzinezes, ColouringSelectedRowsStoresAndPaintsAtOnce)
{
    Select({0, 2, 3});
    Helper->SzinIndexKattintas(1);   // clRed
    for (const char* k : {"1", "3", "4"})
        EXPECT_EQ(Stored(QString::fromLatin1(k)), QStringLiteral("255/7")) << k;
    // The two seeded rows plus one for each of the three coloured records.
    EXPECT_EQ(Conn()->QueryValue(QStringLiteral("select count(*) from gridszinezes")).toInt(), 5);
    // Painted without reading the list again.
    EXPECT_EQ(Probe(0), QColor(255, 0, 0));
    EXPECT_EQ(Probe(2), QColor(255, 0, 0));
    EXPECT_EQ(Probe(1), View->Site()->findChild<QTableView*>()->palette().color(QPalette::Base));

    // Clearing a row the list still shows coloured: uncoloured at once.
    Select({4});
    Helper->SzinIndexKattintas(0);
    EXPECT_EQ(Stored(QStringLiteral("5")), QString());
    // The open list still carries 65280 for this record, so the cached clearing has to win over
    // the list's own value.
    EXPECT_EQ(Probe(4), View->Site()->findChild<QTableView*>()->palette().color(QPalette::Base));
    QVariant cached;
    // True with a null value means "known to have no colour". This differs from a key that is not
    // cached, for which the list's value counts.
    EXPECT_TRUE(Helper->Colorizer()->GetRowColor(QStringLiteral("5"), cached));
    EXPECT_TRUE(cached.isNull());

    // Reading the list again empties the cache; the stored colours come
    // with the list.
    ReadList();
    EXPECT_EQ(Helper->Colorizer()->Count(), 0);
    EXPECT_EQ(Probe(3), QColor(255, 0, 0));

    // The custom colour (index 11).
    Helper->SetCustomColor(0x00102030);
    Select({1});
    Helper->SzinIndexKattintas(11);
    // 0x00102030 is 16 * 65536 + 32 * 256 + 48 = 1056816. As the low byte is red, it paints as red
    // 0x30, green 0x20, blue 0x10.
    EXPECT_EQ(Stored(QStringLiteral("2")), QStringLiteral("1056816/7"));
    EXPECT_EQ(Probe(1), QColor(0x30, 0x20, 0x10));
}

TEST_F(GridSzinezes, DuplicatesNegativeColoursAndAMissingKey)
{
    Db().Exec(QStringLiteral("INSERT INTO gridszinezes (gridnev, kulcs, userkod, szin) VALUES "
                             "('Terheles.''cxGrid1', '2', 3, 255), ('Terheles.''cxGrid1', '2', 4, 255),"
                             "('Terheles.''cxGrid1', '6', 4, -5)"));
    ReadList();
    // The join repeats key 2 for its two stored rows, so key 6 is record 6.
    // A negative colour paints nothing.
    ASSERT_EQ(Query->RecordCount(), 7);
    EXPECT_EQ(Probe(6), View->Site()->findChild<QTableView*>()->palette().color(QPalette::Base));
    Select({1});
    Helper->SzinIndexKattintas(8);   // clAqua
    // A single entry with user 7 shows that colouring replaced both stored rows of the key, not
    // just one of them.
    EXPECT_EQ(Stored(QStringLiteral("2")), QString::number(0xFFFF00) + QStringLiteral("/7"));

    // A row without a key stops the colouring; the rows before keep theirs.
    Db().Exec(QStringLiteral("INSERT INTO szin_probe VALUES (NULL, 'kulcs nélkül')"));
    // Key 2 now has one stored row again, so the list has six keyed rows plus the keyless one.
    // PostgreSQL sorts NULL last, which puts it at record 6.
    ReadList();
    Select({0, 6});
    EXPECT_EQ(tvxtest::RaisedMessage([&] { Helper->SzinIndexKattintas(2); }),
              QStringLiteral("Ismeretlen hiba: a rekord kulcs üres!"));
    // Record 0 comes before the failing record, so its green, 32768 or 0x008000, is already stored
    // and stays.
    EXPECT_EQ(Stored(QStringLiteral("1")), QStringLiteral("32768/7"));
    EXPECT_EQ(Probe(0), QColor(0, 128, 0));
}

TEST_F(GridSzinezes, MenuSwatchesAndTheLocalSwitch)
{
    const QStringList captions = {"Színt töröl", "Szín 1.", "Szín 2.", "Szín 3.", "Szín 4.", "Szín 5.", "Szín 6.",
                                  "Szín 7.", "Szín 8.", "Szín 9.", "Szín 10.", "Szín 11. (egyedi)",
                                  "Egyedi szín módosítása"};
    QStringList seen;
    QList<int> tags;
    for (QAction* a : Helper->MenuItems()) {
        seen << a->text();
        tags << a->data().toInt();
    }
    EXPECT_EQ(seen, captions);
    // The tag is the colour index that a click passes on, with 0 for clearing. The item that edits
    // the custom colour carries -1, as it colours nothing.
    EXPECT_EQ(tags, (QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, -1}));
    EXPECT_EQ(Menu.actions().size(), 15);   // two separators
    EXPECT_TRUE(Menu.actions()[1]->isSeparator());
    EXPECT_TRUE(Menu.actions()[13]->isSeparator());
    // Counting the separator at 1, action 2 is the first colour, red.
    EXPECT_EQ(Menu.actions()[2]->icon().pixmap(48, 8).toImage().pixelColor(10, 4), QColor(255, 0, 0));

    // A menu item colours the selected rows as the swatches do.
    Select({5});
    // MenuItems leaves out the separators, so index 2 is the second colour here, while index 2 of
    // the menu's actions is the first.
    Helper->MenuItems()[2]->trigger();   // Szín 2.: clGreen
    EXPECT_EQ(Stored(QStringLiteral("6")), QStringLiteral("32768/7"));

    TLayoutGroup group;
    // A second helper on the same grid shows the colours as buttons. It is declared after the
    // group and so is destroyed before it.
    TGridSzinezes_Popup_Helper strip(&Form);
    strip.SetGrid(Grid.get());
    strip.Init_Frame(&group, true);
    QStringList hints;
    for (QToolButton* b : strip.Swatches())
        hints << b->toolTip();
    EXPECT_EQ(hints, captions);
    EXPECT_EQ(strip.Swatches()[3]->icon().pixmap(22, 22).toImage().pixelColor(5, 5), QColor(0, 128, 255));

    QTemporaryDir home;
    // The switch is saved under a temporary directory, so the test neither reads nor changes the
    // settings of the user who runs it.
    const tvxtest::TEnvScope config("XDG_CONFIG_HOME", home.path());
    TervixLocalAppStore::GlobalLocalAppStore()->SetIniFilePlace(tsifp_LocalApplication);
    EXPECT_FALSE(Helper->Allapot_Betoltese());
    QCheckBox box;
    QWidget item1, item2;
    // A top-level widget that was never shown already counts as hidden. Showing it first makes the
    // later isHidden check prove that the call hid it.
    item1.show();
    TGridSzinezes_Popup_Helper::InitSwitchCheckBox(Helper, &box, {&item1, &item2});
    EXPECT_FALSE(box.isChecked());
    EXPECT_TRUE(item1.isHidden());
    Helper->Allapot_Mentese(true);
    TGridSzinezes_Popup_Helper::InitSwitchCheckBox(Helper, &box, {&item1, &item2});
    EXPECT_TRUE(box.isChecked());
    EXPECT_FALSE(item1.isHidden());
    // With no helper the items are hidden even though the saved switch is on.
    TGridSzinezes_Popup_Helper::InitSwitchCheckBox(nullptr, &box, {&item1, &item2});
    EXPECT_TRUE(item1.isHidden());
}

}  // namespace test_gridszinezopopup
