// The change history on the test server: copies written for changes and a
// deletion, the count on the button, the history grid with deletions red,
// and the date-range presets.
#include "ui/tervixdatasethistorylog.h"

#include "framework/tervixquery.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/editors/dropdownedits.h"
#include "platform/grid/cxgrid.h"
#include "platform/gui/dialogs.h"
#include "tests/support/businesssuite.h"
#include "tests/support/qtprinters.h"
#include "ui/frmelemzogrid.h"

#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>

#include "tests/ui/uitestenv.h"

#include <gtest/gtest.h>

#include <memory>

namespace test_tervixdatasethistorylog {

namespace {

// The initialiser registers the environment before main runs the tests, and googletest takes
// ownership of it. The variable exists only to make that call happen.
[[maybe_unused]] auto* env = ::testing::AddGlobalTestEnvironment(new THtmlUiEnvironment);

using namespace TervixDataSetHistoryLog;

class History : public tvxtest::BusinessSuite {
protected:
    void SetUp() override
    {
        // User 7 is there so that the history can show a name for the number that is logged.
        // Partner 11 gets the history, while partner 12 stays without any.
        Db().Exec("insert into felhasznalo (kod, userkod, nev) values (7, 'te', 'Teszt Elek');"
                  "insert into partner (code, company, city) values (11, 'Régi Kft', 'Győr'), (12, 'Más Bt', 'Pécs')");
    }
    // The partner form's data set: its fields give the history's columns.
    std::unique_ptr<TTervixQuery> PartnerForm()
    {
        // The caller owns the query. The order of the selected fields, code, company, city, is
        // also the order of the columns in the history grid.
        std::unique_ptr<TTervixQuery> q(
            CreateTervixQuery(nullptr, QStringLiteral("select code, company, city from partner where code=11")));
        q->Open();
        // A label all in capitals makes the two ways of building captions distinguishable:
        // "Cégnév" after loading, "CÉGNÉV" after RefreshColumnNames.
        q->FieldByName(QStringLiteral("company"))->SetDisplayLabel(QStringLiteral("CÉGNÉV"));
        return q;
    }
    // Without emptying these tables, the rows inserted by SetUp and the logged copies would pile
    // up from test to test and upset the exact counts.
    tvxtest::TTruncateEachTest FEmpty{Db(), {QStringLiteral("tervix_history"), QStringLiteral("partner"),
                                             QStringLiteral("felhasznalo")}};
};

TEST_F(History, UpdateAndDeleteAreStoredAndShownWithDeletionsRed)
{
    // The result is false although the copy is written: the three calls here leave three rows. It
    // therefore cannot be used to tell whether something was stored.
    EXPECT_FALSE(LogRecordHistory("partner", "code", 11, 7, false, 0));
    // Each call copies the record as it stands in the table at that moment, so the first copy has
    // the old company name and the next two the new one.
    Db().Exec("update partner set company = 'Új Kft' where code = 11");
    LogRecordHistory("partner", "code", 11, 7, false, 0);
    // A deletion is logged while the record still exists, because its contents are read for the
    // copy. The last argument ends up in masterkod.
    LogRecordHistory("partner", "code", 11, 7, true, 5);
    EXPECT_EQ(Db().QueryRows("select _tipus || '|' || tablanev || '|' || tablakod || '|' || _rogzitette || '|' || masterkod"
                             " from tervix_history order by _kod"),
              QStringList({"M|partner|11|7|0", "M|partner|11|7|0", "D|partner|11|7|5"}));
    // The highest _kod is the copy made for the deletion. An empty column is written as a bare
    // tag, as zip shows, and only the beginning is compared because further columns follow city.
    const QString xml = Db().QueryValue("select adatok from tervix_history order by _kod desc limit 1");
    EXPECT_TRUE(xml.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"ansi\"?><partner><code>11</code>"
                                              "<company>Új Kft</company><zip/><city>Győr</city>")))
        << xml.toStdString();
    EXPECT_FALSE(xml.contains(u'\n'));

    QPushButton button;
    // The number is the count of stored copies for that record, deletions included; with none the
    // button is disabled.
    UpdateHistoryButton(&button, "partner", 11);
    EXPECT_EQ(button.text(), QStringLiteral("3 módosítás"));
    EXPECT_TRUE(button.isEnabled());
    UpdateHistoryButton(&button, "partner", 12);
    EXPECT_EQ(button.text(), QStringLiteral("0 módosítás"));
    EXPECT_FALSE(button.isEnabled());
    // A missing button is accepted and simply does nothing, so callers need not check for it.
    UpdateHistoryButton(nullptr, "partner", 11);

    // Written before the column existed, and a copy that is no XML.
    Db().Exec("insert into tervix_history (_tipus, tablanev, tablakod, _rogzitette, adatok) values"
              " ('M', 'partner', 11, 99, '<partner><code>11</code><company>Régebbi</company></partner>'),"
              " ('M', 'partner', 11, 7, 'nem xml <')");
    std::unique_ptr<TTervixQuery> form = PartnerForm();
    TfrmDataSetHistoryForm w;
    // Besides the three real copies, the window now loads two awkward ones: one without a city and
    // with a user number that is not in felhasznalo, and one whose text cannot be parsed.
    w.ReloadHistory("partner", 11, form.get());
    ASSERT_NE(w.myCS, nullptr);
    TcxGridDBTableView* v = w.cxGrid1DBTableView1;
    QStringList captions;
    for (int i = 0; i < v->VisibleColumnCount(); ++i)
        captions << v->VisibleColumns(i)->Caption();
    // The three columns of the log itself come first, then the form's fields. Captions are set
    // with a capital first letter and the rest in small letters.
    EXPECT_EQ(captions, QStringList({"Típus", "Rögzítve", "Rögzítette", "Code", "Cégnév", "City"}));
    QStringList rows;
    // The copies come in the order they were written. An unknown user or a field absent from the
    // copy gives an empty text, and the unreadable copy still keeps its row with its type and
    // user, so no change disappears from the list.
    for (w.myCS->First(); !w.myCS->Eof(); w.myCS->Next())
        rows << QStringList{w.myCS->FieldByName("_TIPUS")->AsString(), w.myCS->FieldByName("_ROGZITETTE")->AsString(),
                            w.myCS->FieldByName("company")->AsString(), w.myCS->FieldByName("city")->AsString()}
                    .join(u'|');
    EXPECT_EQ(rows, QStringList({"M|Teszt Elek|Régi Kft|Győr", "M|Teszt Elek|Új Kft|Győr", "D|Teszt Elek|Új Kft|Győr",
                                 "M||Régebbi|", "M|Teszt Elek||"}));
    ASSERT_EQ(v->ViewData()->RowCount(), 5);
    QList<TcxStyle*> styles;
    for (int i = 0; i < 5; ++i) {
        TcxStyle* s = nullptr;
        // The handler is called directly and returns the style through its last argument; no item
        // is passed, since the style depends on the row alone.
        v->OnGetContentStyle(v, v->ViewData()->Rows(i), nullptr, s);
        styles << s;
    }
    // The two modification styles alternate by row position, and the deletion at index 2 takes its
    // own style without shifting the pattern: index 3 is again the even style and index 4 the odd
    // one.
    EXPECT_EQ(styles, QList<TcxStyle*>({w.cxsModifyOdd, w.cxsModifyEven, w.cxsDelete, w.cxsModifyEven, w.cxsModifyOdd}));
    EXPECT_EQ(w.cxsDelete->Color, QColor(253, 225, 225));

    // The focused cell's text goes into the memo.
    v->Controller()->SetFocusedColumn(v->GetColumnByFieldName("company"));
    // Index 1 is the second copy, made after the update, so the memo must show the new name.
    v->Controller()->SetFocusedRowIndex(1);
    w.ShowFocusedValue();
    EXPECT_EQ(w.cxmValue->toPlainText(), QStringLiteral("Új Kft"));

    // Captions from the form's display labels as they stand.
    w.RefreshColumnNames(form.get());
    EXPECT_EQ(v->GetColumnByFieldName("company")->Caption(), QStringLiteral("CÉGNÉV"));
    // Columns the form has no field for keep the caption they had.
    EXPECT_EQ(v->GetColumnByFieldName("_TIPUS")->Caption(), QStringLiteral("Típus"));
}

TEST_F(History, RefusedNamesAndMissingRecordsStoreNothing)
{
    struct TCase {
        const char* Name;
        QString Table, Key;
        int Value;
    };
    // Each case must be refused without an exception, for a different reason: no such row, no such
    // table or key in the history's own list, or a listed table that the database lacks.
    const TCase cases[] = {
        {"a record that no longer exists", "partner", "code", 999},
        {"a table the history does not cover", "felhasznalo", "kod", 7},
        {"a key that is not the table's", "partner", "company", 11},
        {"SQL in the table name", "partner where 1=1; delete from partner; --", "code", 11},
        {"a covered table not yet in the database", "karucikk", "kod", 1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_FALSE(LogRecordHistory(c.Table, c.Key, c.Value, 7, false, 0));
    }
    // Checked once after the loop, so it covers all five cases; the two partners from SetUp must
    // also still be there.
    EXPECT_EQ(Db().QueryValue("select count(*) from tervix_history"), "0");
    EXPECT_EQ(Db().QueryValue("select count(*) from partner"), "2");
    // Table and key are matched without regard to case.
    EXPECT_TRUE(HistoryTable("Partner", "CODE"));
}

TEST_F(History, WithoutADataSetTheWindowIsEmpty)
{
    // There is a copy for this partner, so the empty window checked below results from the missing
    // data set and not from an empty history.
    LogRecordHistory("partner", "code", 11, 7, false, 0);
    TDialogScript s;
    s.ExpectForm("TfrmDataSetHistoryForm", [](TForm* f) {
        auto* w = static_cast<TfrmDataSetHistoryForm*>(f);
        EXPECT_EQ(w->Caption(), QStringLiteral("Módosítás történet"));
        EXPECT_EQ(w->myCS, nullptr);
        EXPECT_EQ(w->cxGrid1DBTableView1->ViewData()->RowCount(), 0);
        // The analysis frame has to be connected to the window's own grid even when there is
        // nothing to show.
        EXPECT_EQ(w->ElemzoGrid1->FrameGrid(), w->cxGrid1);
        return mrCancel;
    });
    // This runs the window modally, so the expectations must already be in the script; the checks
    // inside the lambda take place during this call.
    ShowRecordHistory("partner", 11, nullptr);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

TEST(DateRangeMenu, PresetOrderSeparatorsAndTheFormsDateEdits)
{
    TForm form;
    auto* button = new QPushButton(&form);
    button->setObjectName(QStringLiteral("btnIdoszak"));
    AttachDateRangeMenu(button, DefaultDateRangeItems);
    ASSERT_NE(button->menu(), nullptr);
    EXPECT_EQ(button->menu()->objectName(), QStringLiteral("btnIdoszak_popup"));
    // The menu belongs to the form, not to the button, although its name is built from the
    // button's.
    EXPECT_EQ(button->menu()->parent(), &form);
    QStringList items;
    for (QAction* a : button->menu()->actions())
        items << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(items, QStringList({"Előző hét", "Előző hónap", "Előző negyedév", "-", "Aktuális hét", "Aktuális hónap",
                                  "Aktuális negyedév", "-"}));
    // Without both date edits a click does nothing.
    auto* mettol = new TcxDateEdit(&form);
    mettol->setObjectName(QStringLiteral("filterMettol"));
    // Action 4 is "Aktuális hét", with the separator at position 3 counted. Only the start edit
    // exists yet, and it must stay empty instead of being filled alone.
    button->menu()->actions().at(4)->trigger();
    EXPECT_FALSE(mettol->Date().isValid());
    auto* meddig = new TcxDateEdit(&form);
    meddig->setObjectName(QStringLiteral("filterMeddig"));
    // Both edits were created after the menu was attached, so they are looked up by object name on
    // the form at each click.
    button->menu()->actions().at(4)->trigger();
    QDate from, to;
    // The 4 here is the preset number, not the position in the menu; for the default items the two
    // happen to agree on the current week.
    DateRangePreset(4, QDate::currentDate(), from, to);
    EXPECT_EQ(mettol->Date(), from);
    EXPECT_EQ(meddig->Date(), to);

    // A given menu is refilled; the future group has no separator after it.
    QMenu own;
    own.addAction(QStringLiteral("régi"));
    // The mask has its twelve low bits set, one for each preset. Twelve items and the separators
    // after the past and the current group make 14, so the old entry must have been cleared.
    AttachDateRangeMenu(button, 0x0FFF, &own);
    EXPECT_EQ(button->menu(), &own);
    EXPECT_EQ(own.actions().size(), 14);
    EXPECT_EQ(own.actions().last()->text(), QStringLiteral("Következő negyedév"));
}

TEST(DateRangeMenu, PresetRanges)
{
    struct TCase {
        const char* Name;
        QDate Today;
        int Bit;
        QDate From, To;
    };
    // The presets go in threes of previous, current and next: weeks are 3 to 5, months 6 to 8,
    // quarters 9 to 11, with yesterday at 0 and tomorrow at 2. Weeks run from Monday to Sunday, so
    // Sunday 16 June 2024 still belongs to the week that began on the 10th. Both ends of a range
    // are included, which makes yesterday a range of one day.
    const TCase cases[] = {
        {"yesterday", QDate(2024, 3, 1), 0, QDate(2024, 2, 29), QDate(2024, 2, 29)},
        {"tomorrow", QDate(2024, 12, 31), 2, QDate(2025, 1, 1), QDate(2025, 1, 1)},
        {"previous quarter on 15 May", QDate(2024, 5, 15), 9, QDate(2024, 1, 1), QDate(2024, 3, 31)},
        {"current quarter on 15 May", QDate(2024, 5, 15), 10, QDate(2024, 4, 1), QDate(2024, 6, 30)},
        {"next quarter on 10 August", QDate(2024, 8, 10), 11, QDate(2024, 10, 1), QDate(2024, 12, 31)},
        {"previous quarter in January", QDate(2025, 1, 20), 9, QDate(2024, 10, 1), QDate(2024, 12, 31)},
        {"next quarter in December", QDate(2024, 12, 5), 11, QDate(2025, 1, 1), QDate(2025, 3, 31)},
        {"current week on a Sunday", QDate(2024, 6, 16), 4, QDate(2024, 6, 10), QDate(2024, 6, 16)},
        {"previous week", QDate(2024, 6, 12), 3, QDate(2024, 6, 3), QDate(2024, 6, 9)},
        {"next week", QDate(2024, 6, 10), 5, QDate(2024, 6, 17), QDate(2024, 6, 23)},
        {"previous month in March of a leap year", QDate(2024, 3, 31), 6, QDate(2024, 2, 1), QDate(2024, 2, 29)},
        {"current month", QDate(2024, 4, 15), 7, QDate(2024, 4, 1), QDate(2024, 4, 30)},
        {"next month in December", QDate(2024, 12, 15), 8, QDate(2025, 1, 1), QDate(2025, 1, 31)},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        QDate from, to;
        // The day is passed in instead of being read from the clock, which lets the table cover
        // year ends, a leap February and the 31st of a month.
        DateRangePreset(c.Bit, c.Today, from, to);
        EXPECT_EQ(from, c.From);
        EXPECT_EQ(to, c.To);
    }
}

}  // namespace

}  // namespace test_tervixdatasethistorylog
