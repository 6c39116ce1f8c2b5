// The analysis grid frame over real grids: 100,000 rows of the test server
// grouped with group footers, filtered through the filter row and searched;
// the layout saved under the grid's sections of gridslayout.ini, the frame
// closed, reopened and restored, other grids' sections surviving; the
// overwrite question, several views, hidden fields, the designed layout,
// the toggles, the copy button, the export and a grid destroyed first.
#include "ui/frmelemzogrid.h"

#include "framework/tervixlocalappstore.h"
#include "platform/core/inifile.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgquery.h"
#include "platform/grid/cxgrid.h"
#include "platform/gui/dialogs.h"
#include "tests/support/envscope.h"
#include "tests/support/pgfixture.h"
#include "ui/tervixalapdbgrid.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QToolBar>

#include <gtest/gtest.h>

#include <memory>

namespace test_frmelemzogrid {

namespace {

class ElemzoGrid : public tvxtest::DbSuite {
public:
    static void SetUpTestSuite()
    {
        tvxtest::DbSuite::SetUpTestSuite();
        Db().Exec(QStringLiteral(
            "CREATE TABLE elemzo (id integer PRIMARY KEY, csoport varchar(20), nev varchar(40), osszeg integer);"
            "INSERT INTO elemzo SELECT g, 'Csoport ' || (g % 7), 'nev ' || g, g % 100 FROM generate_series(1, 100000) g"));
    }

protected:
    void SetUp() override
    {
        ASSERT_TRUE(Home.isValid());
        Q.SetConnection(Conn());
        Q.SetSQLText(QStringLiteral("SELECT * FROM elemzo ORDER BY id"));
        Q.Open();
        Src.SetDataSet(&Q);
    }

    // The list form as designed: a grid of one view (or more), every field a column.
    struct TListForm {
        explicit TListForm(TDataSource* src, int views = 1)
        {
            Grid = new TcxGrid(&Form);
            Grid->setObjectName(QStringLiteral("cxGrid1"));
            for (int i = 0; i < views; ++i) {
                TcxGridDBTableView* v = Grid->CreateView(QStringLiteral("cxGrid1DBTableView%1").arg(i + 1));
                v->DataController()->SetDataSource(src);
                v->DataController()->KeyFieldNames = QStringLiteral("id");
                v->CreateAllItems();
                v->DataController()->Summary().FooterSummaryItems().Add(QStringLiteral("osszeg"), skSum);
            }
            Frame = new TElemzoGrid(&Form);
            Form.resize(900, 600);
        }
        TcxGridDBTableView* View(int i = 0) const { return Grid->Views(i); }
        TcxGridDBColumn* Column(const char* field, int view = 0) const
        {
            return View(view)->GetColumnByFieldName(QString::fromLatin1(field));
        }
        // A form class of the tree: its name without "T" starts the grid name.
        TTervixAlapDBGrid Form;
        TcxGrid* Grid;
        TElemzoGrid* Frame;
    };

    QString IniFile() const { return Home.path() + QStringLiteral("/Tervix4/gridslayout.ini"); }

    QTemporaryDir Home;
    tvxtest::TEnvScope Config{"XDG_CONFIG_HOME", Home.path()};
    TPgQuery Q;
    TDataSource Src;
};

}  // namespace

TEST_F(ElemzoGrid, HundredThousandRowsLayoutSavedClosedReopenedRestored)
{
    // Another grid's layout is already in the file.
    QDir().mkpath(Home.path() + QStringLiteral("/Tervix4"));
    {
        TIniFile ini(IniFile());
        ini.WriteString(QStringLiteral("MasikForm.cxGrid1: TcxGridDBTableView"), QStringLiteral("Sajat"), QStringLiteral("megmarad"));
        ini.UpdateFile();
    }
    auto form = std::make_unique<TListForm>(&Src);
    form->Frame->InitFrame(form->Grid, &form->Form, false);
    EXPECT_EQ(form->Frame->GridNev(), QStringLiteral("TervixAlapDBGrid.cxGrid1"));
    EXPECT_EQ(form->Frame->InifileNev(), IniFile());
    EXPECT_FALSE(form->Frame->btnLoadLayout->isEnabled());
    TcxGridDBTableView* v = form->View();
    ASSERT_EQ(v->DataController()->RecordCount(), 100000);

    // Grouped by a column with group footers and the footer on.
    v->DataController()->Summary().DefaultGroupSummaryItems().Add(QStringLiteral("osszeg"), skSum);
    form->Column("csoport")->SetGroupIndex(0);
    form->Frame->N1Click(1);
    form->Frame->FooterBtnClick();
    EXPECT_TRUE(v->OptionsView().Footer());
    EXPECT_EQ(v->OptionsView().GroupFooters(), gfAlwaysVisible);
    EXPECT_EQ(v->ViewData()->RowCount(), 14);   // 7 groups, each with its footer
    form->Column("nev")->SetWidth(222);

    // The filter row: the first click shows it.
    form->Frame->dxBarButton9Click();
    ASSERT_TRUE(v->FilterRow().Visible());
    auto* edit = form->Grid->findChild<QLineEdit*>(QStringLiteral("FilterRow_cxGrid1DBTableView1nev"));
    ASSERT_NE(edit, nullptr);
    edit->setText(QStringLiteral("nev 1"));
    EXPECT_EQ(v->DataController()->FilteredRecordCount(),
              Db().QueryValue(QStringLiteral("SELECT count(*) FROM elemzo WHERE nev LIKE 'nev 1%'")).toInt());

    // The find panel.
    form->Frame->dxBarButton12Click();
    EXPECT_EQ(v->FindPanel().DisplayMode(), fpdmAlways);
    auto* find = form->Grid->findChild<QLineEdit*>(QStringLiteral("FindPanelEdit"));
    ASSERT_NE(find, nullptr);
    find->setText(QStringLiteral("NEV 1999"));
    EXPECT_EQ(v->DataController()->FilteredRecordCount(), 11);   // 1999 and 19990 to 19999
    find->clear();
    form->Frame->dxBarButton12Click();
    EXPECT_EQ(v->FindPanel().DisplayMode(), fpdmNever);

    // Saved: no question while there is no saved layout.
    form->Frame->dxBarButton7Click();
    EXPECT_TRUE(form->Frame->btnLoadLayout->isEnabled());
    {
        const TIniFile ini(IniFile());
        EXPECT_TRUE(ini.SectionExists(QStringLiteral("TervixAlapDBGrid.cxGrid1: TcxGridDBTableView")));
        EXPECT_EQ(ini.ReadString(QStringLiteral("MasikForm.cxGrid1: TcxGridDBTableView"), QStringLiteral("Sajat"), {}),
                  QStringLiteral("megmarad"));
    }

    // Closed and opened again as designed, then the saved layout loaded.
    form.reset();
    form = std::make_unique<TListForm>(&Src);
    form->Frame->InitFrame(form->Grid, &form->Form, false);
    v = form->View();
    EXPECT_EQ(form->Column("csoport")->GroupIndex(), -1);
    EXPECT_EQ(v->DataController()->FilteredRecordCount(), 100000);
    ASSERT_TRUE(form->Frame->btnLoadLayout->isEnabled());
    form->Frame->btnLoadLayoutClick();
    EXPECT_EQ(form->Column("csoport")->GroupIndex(), 0);
    EXPECT_EQ(form->Column("nev")->Width(), 222);
    EXPECT_EQ(v->DataController()->Filter().FieldFilterText(QStringLiteral("nev")), QStringLiteral("nev 1"));
    EXPECT_EQ(v->DataController()->FilteredRecordCount(),
              Db().QueryValue(QStringLiteral("SELECT count(*) FROM elemzo WHERE nev LIKE 'nev 1%'")).toInt());
    EXPECT_EQ(v->DataController()->Summary().DefaultGroupSummaryItems().Count(), 1);

    // The designed layout comes back.
    form->Frame->btnLoadDefaultsClick();
    EXPECT_EQ(form->Column("csoport")->GroupIndex(), -1);
    EXPECT_EQ(v->DataController()->FilteredRecordCount(), 100000);
    EXPECT_EQ(v->DataController()->Summary().DefaultGroupSummaryItems().Count(), 0);

    // Saving over a saved layout asks; "Nem" leaves the file as it is.
    QFile f(IniFile());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray before = f.readAll();
    f.close();
    {
        TDialogScript script;
        script.Expect(QStringLiteral("Felülírja a mentett beállításokat?"), QStringLiteral("Nem"));
        form->Frame->dxBarButton7Click();
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);
    f.close();
    {
        TDialogScript script;
        script.Expect(QStringLiteral("Felülírja a mentett beállításokat?"), QStringLiteral("Igen"));
        form->Frame->dxBarButton7Click();
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
    form->Frame->btnLoadLayoutClick();
    EXPECT_EQ(form->Column("csoport")->GroupIndex(), -1);
    const TIniFile ini(IniFile());
    EXPECT_EQ(ini.ReadString(QStringLiteral("MasikForm.cxGrid1: TcxGridDBTableView"), QStringLiteral("Sajat"), {}),
              QStringLiteral("megmarad"));
}

TEST_F(ElemzoGrid, ViewSectionsHiddenFieldsAndToggles)
{
    TListForm form(&Src, 3);
    form.Frame->SetGridNev(QStringLiteral("CIKK_KERESO_GRID"));
    form.Frame->InitFrame(form.Grid, &form.Form, false);
    form.Frame->dxBarButton7Click();
    const TIniFile ini(IniFile());
    for (const char* s : {"CIKK_KERESO_GRID", "CIKK_KERESO_GRID_1", "CIKK_KERESO_GRID_2"})
        EXPECT_TRUE(ini.SectionExists(QString::fromLatin1(s) + QStringLiteral(": TcxGridDBTableView"))) << s;
    EXPECT_FALSE(ini.SectionExists(QStringLiteral("CIKK_KERESO_GRID_3: TcxGridDBTableView")));

    // A field the form hides: its columns stay hidden after a load, in
    // every view, even though the stored layout shows them.
    Q.FieldByName(QStringLiteral("osszeg"))->SetVisible(false);
    form.Frame->btnLoadLayoutClick();
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(form.Column("osszeg", i)->Visible()) << i;
        EXPECT_FALSE(form.Column("osszeg", i)->VisibleForCustomization()) << i;
        EXPECT_TRUE(form.Column("nev", i)->Visible()) << i;
    }
    Q.FieldByName(QStringLiteral("osszeg"))->SetVisible(true);

    // Filter row: the first click shows, the second hides, in every view.
    form.Frame->dxBarButton9Click();
    EXPECT_TRUE(form.View(2)->FilterRow().Visible());
    form.Frame->dxBarButton9Click();
    EXPECT_FALSE(form.View(0)->FilterRow().Visible());
    form.Frame->GroupByBtnClick();
    EXPECT_EQ(form.View(1)->OptionsView().GroupByBox(), form.Frame->GroupByBtn->isChecked());
    form.Frame->N1Click(3);
    EXPECT_EQ(form.View(2)->OptionsView().GroupFooters(), gfInvisible);
    form.Frame->N1Click(2);
    EXPECT_EQ(form.View(2)->OptionsView().GroupFooters(), gfVisibleWhenExpanded);

    // The cell clicked last, "-" for a null value; the form's own handler still runs.
    TcxGridTableDataCellViewInfo cell;
    cell.Value = QVariant();
    bool handled = false;
    form.View()->OnCellClick(form.View(), cell, Qt::LeftButton, {}, handled);
    form.Frame->btnCopyCellValueClick();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("-"));
    cell.Value = 42;
    form.View()->OnCellClick(form.View(), cell, Qt::LeftButton, {}, handled);
    EXPECT_EQ(form.Frame->LastClickedCellValue(), QStringLiteral("42"));

    // Display labels: taken once, re-applied after a rename.
    form.Column("nev")->SetCaption(QStringLiteral("Megnevezés"));
    form.Frame->SaveDisplayLabels();
    form.Column("nev")->SetCaption(QString());
    form.Frame->LoadDisplayLabels();
    EXPECT_EQ(form.Column("nev")->Caption(), QStringLiteral("Megnevezés"));
}

// "Frissít" on a frame attached with the saved layout: the data set is
// read again, the saved layout comes back over what the user changed, and
// the captions taken with SaveDisplayLabels over a renamed one.
TEST_F(ElemzoGrid, RefreshReopensAndBringsBackTheSavedLayoutAndCaptions)
{
    Db().Exec(QStringLiteral("CREATE TABLE elemzo_frissit AS SELECT * FROM elemzo WHERE id <= 50"));
    Q.Close();
    Q.SetSQLText(QStringLiteral("SELECT * FROM elemzo_frissit ORDER BY id"));
    Q.Open();
    {
        TListForm designed(&Src);
        designed.Frame->InitFrame(designed.Grid, &designed.Form, false);
        designed.Column("csoport")->SetGroupIndex(0);
        designed.Column("nev")->SetWidth(222);
        designed.Frame->dxBarButton7Click();
    }
    TListForm form(&Src);
    form.Frame->InitFrame(form.Grid, &form.Form, true);
    EXPECT_TRUE(form.Frame->AutoLoadSavedLayout);
    EXPECT_EQ(form.Column("csoport")->GroupIndex(), 0) << "loaded at attach";
    EXPECT_EQ(form.Column("nev")->Width(), 222);
    form.Column("nev")->SetCaption(QStringLiteral("Megnevezés"));
    form.Frame->SaveDisplayLabels();

    // The user regroups and resizes, a caller renames, the data change.
    form.Column("csoport")->SetGroupIndex(-1);
    form.Column("nev")->SetWidth(80);
    form.Column("nev")->SetCaption(QStringLiteral("nev"));
    Db().Exec(QStringLiteral("INSERT INTO elemzo_frissit VALUES (51, 'Csoport 9', 'új sor', 1)"));
    form.Frame->dxBarButton14Click();
    EXPECT_EQ(form.View()->DataController()->RecordCount(), 51);
    EXPECT_EQ(form.Column("csoport")->GroupIndex(), 0);
    EXPECT_EQ(form.Column("nev")->Width(), 222);
    EXPECT_EQ(form.Column("nev")->Caption(), QStringLiteral("Megnevezés"));
    EXPECT_EQ(form.Column("osszeg")->Caption(), QStringLiteral("osszeg"));

    // Without AutoLoadSavedLayout the refresh keeps the user's layout.
    form.Frame->AutoLoadSavedLayout = false;
    form.Column("nev")->SetWidth(80);
    form.Frame->dxBarButton14Click();
    EXPECT_EQ(form.Column("nev")->Width(), 80);
    EXPECT_EQ(form.Column("nev")->Caption(), QStringLiteral("Megnevezés"));
}

TEST_F(ElemzoGrid, TabSeparatedExportAndAGridDestroyedFirst)
{
    Q.Close();
    Q.SetSQLText(QStringLiteral("SELECT id, nev FROM elemzo WHERE id <= 3 ORDER BY id"));
    Q.Open();
    TListForm form(&Src);
    form.View()->DataController()->Summary().FooterSummaryItems().Clear();
    form.Frame->SetGridNev(QStringLiteral("EXPORT_GRID"));
    form.Frame->InitFrame(form.Grid, &form.Form, false);
    const QString out = Home.path() + QStringLiteral("/lista.txt");
    {
        TDialogScript script;
        script.ExpectFile(TDialogKind::SaveFile, QStringLiteral("Exportálás"), out);
        form.Frame->X2Click(5);
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
    QFile f(out);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(f.readAll()),
              QStringLiteral("\"id\"\t\"nev\"\r\n\"1\"\t\"nev 1\"\r\n\"2\"\t\"nev 2\"\r\n\"3\"\t\"nev 3\"\r\n"));

    delete form.Grid;
    EXPECT_EQ(form.Frame->FrameGrid(), nullptr);
    EXPECT_FALSE(form.Frame->isEnabled());
    form.Frame->dxBarButton7Click();   // no grid: nothing happens
    form.Frame->dxBarButton9Click();
    EXPECT_FALSE(QFile::exists(IniFile()) && TIniFile(IniFile()).SectionExists(QStringLiteral("EXPORT_GRID: TcxGridDBTableView")));
}

}  // namespace test_frmelemzogrid
