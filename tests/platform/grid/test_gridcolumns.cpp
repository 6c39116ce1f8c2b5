// A grid view made from a column table: each column's name, field, caption,
// width, visibility, display format and editing, and the view's options.
#include "platform/db/clientdataset.h"
#include "platform/db/datasource.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "tests/platform/grid/gridfixtures.h"

#include <map>

#include <QAbstractItemModel>
#include <QTableView>

#include <gtest/gtest.h>

namespace test_gridcolumns {

namespace {

// Members are destroyed in reverse order, so FGrid goes first, then FForras, and the products set
// they read goes last. Keep that order when adding members. The test framework builds a new
// fixture for each test, so an edit or a sort in one test does not reach the next.
class GridColumns : public ::testing::Test {
protected:
    std::unique_ptr<TClientDataSet> FTermekek = gridtest::Products();
    TDataSource FForras;
    TcxGrid FGrid;
    // Only a raw pointer is passed on; FTermekek stays the owner of the set.
    void SetUp() override { FForras.SetDataSet(FTermekek.get()); }

    // Whether the cell of the first row under the column edits in the view.
    static bool Szerkesztheto(TcxGridDBTableView* v, TcxGridDBColumn* c)
    {
        // This takes the first QTableView found below the view's site, so the answer is about the
        // model which that table shows, even if v is another view of the same grid.
        auto* t = v->Site()->findChild<QTableView*>();
        const QAbstractItemModel* m = t->model();
        // VisibleIndex serves as the model column, so the helper suits visible columns only. Row 0
        // must exist too, since an invalid index has no editable flag.
        return m->flags(m->index(0, c->VisibleIndex())) & Qt::ItemIsEditable;
    }
};

TEST_F(GridColumns, EveryColumnTakesWhatItsRowSays)
{
    // The values go by position: field, caption, column name, width, visible, read-only, display
    // format. Values left out take the defaults, so {"db"} is a visible, editable column with no
    // width or format of its own.
    const TGridColumns oszlopok = {
        {"nev", "Termék", "colNev", 180},
        {"db"},
        {"ar", "Ár", {}, 0, true, true, "0.000"},
        {"belso", "Belső", {}, 0, false},
    };
    // The prefix names the columns whose row gives no name: "tvTermek" and field "db" make
    // "tvTermekdb", while the first row keeps its own "colNev".
    TcxGridDBTableView* v = CreateGridView(&FGrid, QStringLiteral("tvTermek"), &FForras, oszlopok,
                                           {.ColumnPrefix = QStringLiteral("tvTermek")});
    ASSERT_EQ(v->ColumnCount(), 4);
    EXPECT_EQ(v->Name(), QStringLiteral("tvTermek"));
    EXPECT_EQ(FGrid.ViewCount(), 1);

    struct TVart {
        const char *Nev, *Mezo, *Felirat;
        bool Lathato, Szerk;
    } const vart[] = {{"colNev", "nev", "Termék", true, true},
                      {"tvTermekdb", "db", "Mennyiség", true, true},   // the field's display label
                      {"tvTermekar", "ar", "Ár", true, false},
                      {"tvTermekbelso", "belso", "Belső", false, true}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(vart[i].Mezo);
        TcxGridDBColumn* c = v->Columns(i);
        EXPECT_EQ(c->Name(), QString::fromUtf8(vart[i].Nev));
        EXPECT_EQ(c->DataBinding.FieldName, QString::fromUtf8(vart[i].Mezo));
        EXPECT_EQ(c->Caption(), QString::fromUtf8(vart[i].Felirat));
        EXPECT_EQ(c->Visible(), vart[i].Lathato);
        // A hidden column has no cell to ask about, so the Szerk value in the "belso" row is never
        // compared.
        if (vart[i].Lathato) {
            EXPECT_EQ(Szerkesztheto(v, c), vart[i].Szerk);
        }
    }
    EXPECT_TRUE(v->Columns(2)->Properties.ReadOnly);
    EXPECT_FALSE(v->Columns(0)->Properties.ReadOnly);
    EXPECT_EQ(v->Columns(0)->Width(), 180);
    EXPECT_EQ(v->Columns(2)->Properties.DisplayFormat, QStringLiteral("0.000"));
    EXPECT_TRUE(v->Columns(1)->Properties.DisplayFormat.isEmpty());
}

TEST_F(GridColumns, TheColumnsDisplayFormatShowsInTheCellsTheRecordsAndTheExport)
{
    // Number and date columns with a format of their own, a name column
    // whose format means nothing to text, and a count without one.
    TcxGridDBTableView* v = CreateGridView(&FGrid, QStringLiteral("tvFormatum"), &FForras,
                                           {{"nev", {}, {}, 0, true, false, "0.00"},
                                            {"db", {}, {}, 0, true, false, ",0.0"},
                                            {"ar", {}, {}, 0, true, false, ",0.00 Ft"},
                                            {"datum", {}, {}, 0, true, false, "yyyy.mm.dd."},
                                            {"belso", "Belső"}});
    const QAbstractItemModel* m = v->Site()->findChild<QTableView*>()->model();
    // Record 3 holds nulls but its name: an empty cell stays empty.
    const QStringList vart[] = {
        {"Árvíztűrő tükörfúrógép", "12,0", "1 234,50 Ft", "2024.03.15.", "901"},
        {"Ő \"idézett\" <b>&amp;</b>", "-3,0", "0,00 Ft", "1899.12.30.", "902"},
        {"Üres értékek", "", "", "", "903"},
        {"ŰŐ nagybetűk", "1 000 000,0", "0,00 Ft", "2026.12.31.", "904"},
    };
    // The same text is read by three routes: the Qt model, the view data's row and the record's
    // Texts. For example 12 under ",0.0" must come out as "12,0" from all three, and the name must
    // ignore its "0.00".
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 5; ++c) {
            SCOPED_TRACE(QStringLiteral("%1/%2").arg(r).arg(c).toStdString());
            EXPECT_EQ(m->index(r, c).data(Qt::DisplayRole).toString(), vart[r][c]);
            EXPECT_EQ(v->ViewData()->Rows(r).DisplayTexts(c), vart[r][c]);
            EXPECT_EQ(v->Row(r).Texts.value(c), vart[r][c]);
        }
    // The field's own text where the column has no format of its own.
    EXPECT_EQ(v->DataController()->DisplayTexts(0, QStringLiteral("db")), QStringLiteral("12"));

    // The painted cells of the formatted columns carry the same texts.
    std::map<std::pair<int, int>, QString> festett;
    // The handler notes the text of each cell as it is painted, keyed by record and visible
    // column. It leaves the bool argument alone and refers to the local map, so the painting has
    // to happen while this test runs.
    v->OnCustomDrawCell = [&](TcxGridDBTableView*, TcxCanvas&, const TcxGridTableDataCellViewInfo& i, bool&) {
        festett[{i.GridRecord.Index(), i.Item->VisibleIndex()}] = i.Text;
    };
    auto* tabla = v->Site()->findChild<QTableView*>();
    // Only cells inside the viewport are painted. The size must therefore be set before the grab
    // and be large enough for all the columns and rows, or the lookups below would miss.
    tabla->resize(3000, 300);
    // The grab renders the widget at once into a pixmap, without a window on screen, so the map is
    // filled when it returns.
    tabla->grab();
    // The loop stops after four columns, because the fifth, "belso", has no format.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            SCOPED_TRACE(QStringLiteral("painted %1/%2").arg(r).arg(c).toStdString());
            const auto it = festett.find(std::make_pair(r, c));
            // The assertion must come before the iterator is used, since the end iterator may not
            // be dereferenced.
            ASSERT_NE(it, festett.end());
            EXPECT_EQ(it->second, vart[r][c]);
        }
}

TEST_F(GridColumns, EditorKindSortOrderAndHeaderOptionsOfTheRow)
{
    // After the display format come editor kind, sort order, sorting and filtering. The third row
    // turns the last two off; the second leaves them out and gets both on.
    TcxGridDBTableView* v = CreateGridView(&FGrid, QStringLiteral("tvRendezett"), &FForras,
                                           {{"nev"},
                                            {"db", {}, {}, 0, true, false, {}, epkText, soDescending},
                                            {"belso", {}, {}, 0, true, false, {}, epkCheckBox, soNone, false, false}});
    EXPECT_TRUE(v->Columns(1)->Options.Sorting);
    EXPECT_TRUE(v->Columns(1)->Options.Filtering);
    EXPECT_FALSE(v->Columns(2)->Options.Sorting);
    EXPECT_FALSE(v->Columns(2)->Options.Filtering);
    EXPECT_FALSE(v->Columns(1)->ShowsCheckBox());
    EXPECT_TRUE(v->Columns(2)->ShowsCheckBox());
    EXPECT_EQ(v->Columns(1)->SortOrder(), soDescending);
    EXPECT_EQ(v->Columns(0)->SortOrder(), soNone);
    // the rows shown by the count, largest first
    const QAbstractItemModel* m = v->Site()->findChild<QTableView*>()->model();
    // Sorted by "db" downwards, 1000000 comes before 12, so the fourth record of the set is shown
    // first and the first record second.
    EXPECT_EQ(m->index(0, 0).data().toString(), QStringLiteral("ŰŐ nagybetűk"));
    EXPECT_EQ(m->index(1, 0).data().toString(), QStringLiteral("Árvíztűrő tükörfúrógép"));
}

TEST_F(GridColumns, AColumnTakesTheEditorKindItsRowNames)
{
    // Named initializers let a row skip the values between; those left out keep their defaults.
    const TGridColumns oszlopok = {
        {.FieldName = "db", .Kind = epkCheckBox},
        {"belso"},
        {.FieldName = "datum", .Caption = "Nap", .ReadOnly = true, .Kind = epkDate},
    };
    TcxGridDBTableView* v = CreateGridView(&FGrid, QStringLiteral("tvJelolo"), &FForras, oszlopok);
    ASSERT_EQ(v->ColumnCount(), 3);
    // a number field shown as a check box only where the row asks for it
    EXPECT_TRUE(v->Columns(0)->ShowsCheckBox());
    // Being shown as a check box does not make the column read-only.
    EXPECT_TRUE(Szerkesztheto(v, v->Columns(0)));
    EXPECT_FALSE(v->Columns(1)->ShowsCheckBox());
    EXPECT_EQ(v->Columns(1)->Properties.Kind, epkText);
    EXPECT_EQ(v->Columns(2)->Properties.Kind, epkDate);
    EXPECT_EQ(v->Columns(2)->Caption(), QStringLiteral("Nap"));
    EXPECT_FALSE(Szerkesztheto(v, v->Columns(2)));
}

TEST_F(GridColumns, TheViewOptionsOfTheCall)
{
    // Called without options, so these checks fix the defaults. The column gets no name and no
    // prefix, so its name is the view's, "Column" and its position counted from 1.
    TcxGridDBTableView* alap = CreateGridView(&FGrid, QStringLiteral("tvAlap"), &FForras, {{"nev"}});
    EXPECT_FALSE(alap->OptionsView().GroupByBox());
    EXPECT_TRUE(alap->OptionsData.Editing);
    EXPECT_TRUE(alap->OptionsData.Deleting);
    EXPECT_TRUE(alap->OptionsSelection.CellSelect);
    EXPECT_EQ(alap->Columns(0)->Name(), QStringLiteral("tvAlapColumn1"));

    // FGrid already has tvAlap as its first view, so Szerkesztheto would look at that one's model.
    // A second grid makes tvCsakOlvas the view that is shown.
    TcxGrid masik;   // the model of a grid's first view is the one shown
    TcxGridDBTableView* v = CreateGridView(&masik, QStringLiteral("tvCsakOlvas"), &FForras, {{"nev"}, {"db"}},
                                           {.GroupByBox = true,
                                            .ColumnAutoWidth = true,
                                            .ReadOnly = true,
                                            .Appending = true,
                                            .CellSelect = false,
                                            .MultiSelect = true,
                                            .KeyFieldNames = QStringLiteral("nev")});
    EXPECT_TRUE(v->OptionsView().GroupByBox());
    EXPECT_TRUE(v->OptionsView().ColumnAutoWidth());
    EXPECT_FALSE(v->OptionsData.Editing);
    EXPECT_FALSE(v->OptionsData.Appending);   // read-only wins
    EXPECT_FALSE(v->OptionsData.Deleting);
    EXPECT_FALSE(v->OptionsSelection.CellSelect);
    EXPECT_TRUE(v->OptionsSelection.MultiSelect);
    EXPECT_EQ(v->DataController()->KeyFieldNames, QStringLiteral("nev"));
    // The row itself does not ask for read-only; the flag is missing because of the view's option.
    EXPECT_FALSE(Szerkesztheto(v, v->Columns(0)));

    // more columns after the first ones, on a view without a data source yet
    TcxGridDBTableView* ures = CreateGridView(&FGrid, QStringLiteral("tvUres"), nullptr, {});
    // The return value is the first column added by this call, not the last one.
    TcxGridDBColumn* elso = AddGridColumns(ures, {{"nev", "Név"}, {"db"}}, QStringLiteral("col_"));
    EXPECT_EQ(elso, ures->Columns(0));
    // Without a prefix the number goes on from the columns already there: the third column, at
    // index 2, becomes "tvUresColumn3".
    TcxGridDBColumn* harmadik = AddGridColumns(ures, {{"ar"}});
    EXPECT_EQ(harmadik, ures->Columns(2));
    EXPECT_EQ(ures->Columns(1)->Name(), QStringLiteral("col_db"));
    EXPECT_EQ(ures->Columns(2)->Name(), QStringLiteral("tvUresColumn3"));
    // An empty list adds nothing, so there is no first column to return.
    EXPECT_EQ(AddGridColumns(ures, {}), nullptr);
}

}  // namespace

}  // namespace test_gridcolumns
