// "Tag árak" on the test server: the per-copy prices of a job's parts and
// costs with its margins, the remainder row, the lines added to an item,
// and the jobs that cannot be priced.
#include "quotes/letters/leveltagarak.h"

#include "framework/tervixquery.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "platform/grid/cxgrid.h"
#include "platform/gui/dialogs.h"
#include "tests/support/businesssuite.h"
#include "tests/support/globalscopes.h"

#include <gtest/gtest.h>

#include <memory>
#include "platform/core/utf8.h"

namespace test_leveltagarak {

namespace {

// Gives a test an in-memory target with the three columns Sorok reads. CreateDataSet must follow
// the field definitions, because it builds the empty table from them. The caller owns the result
// and has to keep it alive while a form holds the raw pointer passed to SetArak.
std::unique_ptr<TClientDataSet> Arsorok()
{
    auto d = std::make_unique<TClientDataSet>();
    d->FieldDefs().Add(L("nev"), ftWideString, 100);
    d->FieldDefs().Add(L("ar"), ftFloat);
    d->FieldDefs().Add(L("ft"), ftWideString, 25);
    d->CreateDataSet();
    return d;
}

// Four decimals show whether a price was rounded: 12.446 would print as 12.4460, not 12.4500. The
// walk leaves the cursor at the end of the dataset.
QString Sorok(TDataSet* d)
{
    QStringList s;
    for (d->First(); !d->Eof(); d->Next())
        s << d->FieldByName(L("nev"))->AsString() + L(" ") + QString::number(d->FieldByName(L("ar"))->AsFloat(), 'f', 4)
                 + L(" ") + d->FieldByName(L("ft"))->AsString();
    return s.join(L("\n"));
}

// The jobs are inserted once and shared by the tests of the suite, so a test that adds rows to one
// of them has to remove them again.
class TagArak : public tvxtest::BusinessSuite {
protected:
    tvxtest::TInstallationScope FNyomda{300};

    static void SetUpTestSuite()
    {
        // The static function here hides the one in the base class, so the base setup runs only
        // through this call, and it must come before Db() is used.
        tvxtest::BusinessSuite::SetUpTestSuite();
        // 9701: margins 10 / 20 / 50 %, 10 % surcharge, 100 copies; its own
        // totals exceed its parts and costs by 1.21 per copy. 9702: the
        // same without the remainder. 9703: no margins, one copy. 9704:
        // nothing to price. 9705 and 9706: no copies.
        Db().Exec(L(
            "insert into tagtip (kod, nev) values (2, 'Belív') on conflict (kod) do update set nev = excluded.nev;"
            "insert into munka (kod, taska, pld, fedezet, afedezet, fedalv, egyeb, elokeszit, nyomas, koteszet, anyag, alvall) values "
            "(9701, -1, 100, 10, 20, 50, 10, 100, 300, 300, 600, 300),"
            "(9702, -1, 100, 10, 20, 50, 10, 100, 300, 200, 600, 300),"
            "(9703, -1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0),"
            "(9704, -1, 100, 0, 0, 0, 0, 0, 0, 0, 0, 0),"
            "(9705, -1, 0, 0, 0, 0, 0, 100, 0, 0, 0, 0),"
            "(9706, -1, null, 0, 0, 0, 0, 100, 0, 0, 0, 0);"
            "insert into tag (kod, munka, tipus, megj, elokeszit, nyomas, koteszet, anyag, alvall) values "
            "(97011, 9701, 1, 'Borító', 100, 200, 0, 500, 0),"
            "(97012, 9701, 2, '', 0, 100, 100, 0, 200),"
            "(97021, 9702, 1, 'Borító', 100, 200, 0, 500, 0),"
            "(97022, 9702, 2, null, 0, 100, 100, 0, 200),"
            "(97031, 9703, 1, 'Egyik', 12.345, 0, 0, 0, 0),"
            "(97032, 9703, 1, 'Másik', 0, 0.101, 0, 0, 0),"
            "(97033, 9703, 1, 'Harmadik', 0, 0, 0, 0, 0),"
            "(97051, 9705, 1, 'Borító', 100, 0, 0, 0, 0),"
            "(97061, 9706, 1, 'Borító', 100, 0, 0, 0, 0);"
            "insert into munkaktg (kod, nev, muvelet, total) values "
            "(9701, 'Csomagolás', 1, 100), (9701, 'Fólia', 7, 100), (9701, 'Szállítás', 8, 100),"
            "(9702, 'Csomagolás', 1, 100), (9702, 'Fólia', 7, 100), (9702, 'Szállítás', 8, 100);"));
    }

    // Reads the form's dataset, not the grid. Cost and remainder rows carry kod -1 and parts their
    // own tag.kod, so the text also shows which kind a row is.
    static QString Lista(TLeveltagArakForm& f)
    {
        QStringList s;
        for (f.qArak->First(); !f.qArak->Eof(); f.qArak->Next())
            s << f.qArak->FieldByName(L("kod"))->AsString() + L(" ") + f.qArak->FieldByName(L("tagnev"))->AsString()
                     + L(" ") + QString::number(f.qArak->FieldByName(L("ar"))->AsFloat(), 'f', 4);
        return s.join(L("\n"));
    }
};

// The remainder row, Egyéb művelet, closes the cost rows and stands before the parts.
TEST_F(TagArak, PartsAndCostsPerCopyWithTheirMarginsAndTheRemainderLast)
{
    TLeveltagArakForm f;
    ASSERT_TRUE(f.Megnyitas(9701));
    // A price is cost times margin times the 10 % surcharge, divided by 100 copies. The three
    // costs are 100 each and differ by muvelet: 1 takes 10 % (1.1 * 1.1 = 1.21), 7 takes 20 %
    // (1.32), 8 takes 50 % (1.65). Borító is (300 * 1.1 + 500 * 1.2) * 1.1 / 100 = 10.23, Belív is
    // (200 * 1.1 + 200 * 1.5) * 1.1 / 100 = 5.72.
    EXPECT_EQ(Lista(f).toStdString(),
              "-1 Csomagolás 1.2100\n"
              "-1 Fólia 1.3200\n"
              "-1 Szállítás 1.6500\n"
              "-1 Egyéb művelet 1.2100\n"
              "97011 Borító 10.2300\n"
              "97012 Belív 5.7200");
    EXPECT_EQ(f.tvArak->Columns(0)->Caption(), L("Megnevezés"));
    EXPECT_EQ(f.tvArak->Columns(1)->Caption(), L("Egységár"));
}

TEST_F(TagArak, AJobWhoseRowsAddUpToItsPriceHasNoRemainderRow)
{
    TLeveltagArakForm f;
    ASSERT_TRUE(f.Megnyitas(9702));
    EXPECT_EQ(Lista(f).toStdString(),
              "-1 Csomagolás 1.2100\n"
              "-1 Fólia 1.3200\n"
              "-1 Szállítás 1.6500\n"
              "97021 Borító 10.2300\n"
              "97022 Belív 5.7200")
        << "rounding noise of the sums makes no remainder";
}

TEST_F(TagArak, IdenticalRowsAreListedOnce)
{
    // Equal to the fixture's row in nev, muvelet and total; the id alone tells them apart.
    Db().Exec(L("insert into munkaktg (kod, nev, muvelet, total) values (9702, 'Fólia', 7, 100)"));
    TLeveltagArakForm f;
    ASSERT_TRUE(f.Megnyitas(9702));
    EXPECT_EQ(Lista(f).count(L("Fólia")), 1);
    // Without the max(id) condition the fixture's own Fólia row would go too, and a later test on
    // 9702 would miss it.
    Db().Exec(L("delete from munkaktg where kod = 9702 and nev = 'Fólia' and id = (select max(id) from munkaktg)"));
}

// The sum of 12.345 and 0.101 is rounded to two decimals after the nudge:
// 12.45 (the name stays the last part selected alone).
TEST_F(TagArak, TwoPartsGiveOneLineNamedAfterTheLastSingleSelectionRoundedToTwoDecimals)
{
    // Declared before the form, so it is destroyed after it.
    auto arak = Arsorok();
    TLeveltagArakForm f;
    ASSERT_TRUE(f.Megnyitas(9703));
    f.SetArak(arak.get());
    EXPECT_EQ(f.SorNev(), L("Egyik")) << "the first row's name to start with";
    TcxGridTableController* c = f.tvArak->Controller();
    c->ClearSelection();
    // SelectRecords adds to the selection: {1} here and {0} below leave two rows selected, which
    // the ASSERT confirms. SelectionChanged is called by hand so that the form takes over the new
    // selection.
    c->SelectRecords({1});
    f.SelectionChanged();
    EXPECT_EQ(f.SorNev(), L("Másik"));
    c->SelectRecords({0});
    f.SelectionChanged();
    ASSERT_EQ(c->SelectedRecordCount(), 2);
    f.FelveszClick();
    c->ClearSelection();
    f.SelectionChanged();
    // With nothing selected a line is still added, with the sum 0 and the name kept from before.
    f.FelveszClick();
    c->SelectRecords({2});
    f.SelectionChanged();
    f.FelveszClick();
    EXPECT_EQ(Sorok(arak.get()).toStdString(),
              "Másik 12.4500 Ft/db\n"
              "Másik 0.0000 Ft/db\n"
              "Harmadik 0.0000 Ft/db");
}

TEST_F(TagArak, TheRoutineShowsTheWindowOnlyForAJobWithRowsAndCopies)
{
    // the letter editor's price lines of its current item
    Db().Exec(L("insert into level (kod) values (8701); insert into levelfo (kod, level) values (87011, 8701);"));
    std::unique_ptr<TTervixQuery> arak(CreateTervixQuery(nullptr, L("select * from levelarak where kod = 87011 order by id"),
                                                         true, L("id"), L("levelarak_id_seq")));
    // Ties a new line to item 87011; the select above filters on this kod, and the window also
    // works on a table that has no such column.
    arak->OnNewRecord = [](TDataSet* d) { d->FieldByName(L("kod"))->SetAsInteger(87011); };
    arak->Open();
    {
        TDialogScript s;
        s.ExpectForm(L("TLeveltagArakForm"), [](TForm* m) {
            auto* f = qobject_cast<TLeveltagArakForm*>(m);
            EXPECT_EQ(f->qArak->RecordCount(), 6);
            f->tvArak->Controller()->ClearSelection();
            // Indexes count from 0: three costs, the remainder, then Borító at 4.
            f->tvArak->Controller()->SelectRecords({4});
            f->SelectionChanged();
            f->FelveszClick();
            // The added line survives this mrCancel, so FelveszClick does not wait for the
            // window's result.
            return TModalResult(mrCancel);
        });
        LeveltagArak::LeveltagArakMegnyitas(9701, arak.get());
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(Sorok(arak.get()).toStdString(), "Borító 10.2300 Ft/db");
    // Read through Db() instead of arak, which proves that the line was posted and not just
    // buffered.
    EXPECT_EQ(Db().QueryValue(L("select nev || ' ' || ar || ' ' || ft from levelarak where kod = 87011")),
              L("Borító 10.23 Ft/db"));
    {
        TDialogScript s;
        s.Expect(L("Nincs tag!"), L("OK"));
        LeveltagArak::LeveltagArakMegnyitas(9704, arak.get());
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
}

// A job without copies has no price per copy: the window is refused
// instead of the database's division error.
TEST_F(TagArak, AJobWithoutCopiesIsRefusedWithAMessage)
{
    auto arak = Arsorok();
    // Both jobs have a part, so the refusal cannot be the "Nincs tag!" one. A pld of 0 would fail
    // in the division; a null one would give null prices without any error.
    for (int munka : {9705, 9706}) {
        SCOPED_TRACE(munka);
        TDialogScript s;
        s.Expect(L("A munka példányszáma nincs megadva, a darabárak nem számolhatók!"), L("OK"));
        EXPECT_NO_THROW(LeveltagArak::LeveltagArakMegnyitas(munka, arak.get()));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(arak->RecordCount(), 0);
}

}  // namespace

}  // namespace test_leveltagarak
