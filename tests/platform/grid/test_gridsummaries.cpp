// The grid's footer and group summaries while records change: after every
// append, edit, delete and cancel (told one by one, or after held
// controls as one reset), they equal the summaries of a new view over the
// same records, which reads every record, to the last bit, over more
// records than the data set keeps computed values of.

#include "platform/core/currency.h"
#include "platform/core/fmtbcd.h"
#include "platform/db/clientdataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/grid/cxgrid.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <random>

namespace test_gridsummaries {

namespace {

const char* const Csoportok[] = {"Ív", "Tekercs", "Doboz", "Címke"};

// Records: kod, csoport, nev, db (exact), ar (float); computed: ertek =
// db × 3 (exact), suly = ar × the outside Szorzo (float).
struct TLines {
    TClientDataSet Data;
    TDataSource Src;
    double Szorzo = 1.0;
    int NextKod = 1;
    std::mt19937 Rnd;

    explicit TLines(unsigned seed, int count) : Rnd(seed)
    {
        auto mezo = [this](const char* nev, TFieldType tipus, int meret, bool szamolt) {
            TField* f = DefaultFieldClass(tipus)(&Data);
            f->SetFieldName(QString::fromLatin1(nev));
            if (meret > 0)
                f->SetSize(meret);
            if (szamolt)
                f->SetFieldKind(fkCalculated);
            f->SetDataSet(&Data);
        };
        mezo("kod", ftInteger, 0, false);
        mezo("csoport", ftString, 10, false);
        mezo("nev", ftString, 20, false);
        mezo("db", ftFMTBcd, 4, false);
        mezo("ar", ftFloat, 0, false);
        mezo("ertek", ftFMTBcd, 4, true);
        mezo("suly", ftFloat, 0, true);
        Data.OnCalcFields = [this](TDataSet* d) {
            TField* db = d->FieldByName(QStringLiteral("db"));
            if (!db->IsNull())
                d->FieldByName(QStringLiteral("ertek"))->SetAsBCD(db->AsBCD() * TBcd::FromInt64(3));
            TField* ar = d->FieldByName(QStringLiteral("ar"));
            if (!ar->IsNull())
                d->FieldByName(QStringLiteral("suly"))->SetAsFloat(ar->AsFloat() * Szorzo);
        };
        Data.CreateDataSet();
        Src.SetDataSet(&Data);
        Data.DisableControls();
        for (int i = 0; i < count; ++i)
            Append();
        Data.EnableControls();
    }

    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(Rnd); }
    // Values whose float sums depend on their order; some null.
    void Fill()
    {
        Data.FieldByName(QStringLiteral("csoport"))->SetAsString(QString::fromUtf8(Csoportok[Pick(4)]));
        TField* nev = Data.FieldByName(QStringLiteral("nev"));
        if (Pick(10) == 0)
            nev->Clear();
        else
            nev->SetAsString(QStringLiteral("Tétel %1").arg(Pick(100000)));
        TField* db = Data.FieldByName(QStringLiteral("db"));
        if (Pick(12) == 0)
            db->Clear();
        else
            db->SetAsBCD(TBcd::FromInt64(Pick(2000000) - 1000000) * TBcd::FromDouble(0.0001));
        TField* ar = Data.FieldByName(QStringLiteral("ar"));
        if (Pick(12) == 0)
            ar->Clear();
        else
            ar->SetAsFloat((Pick(2000001) - 1000000) / 7.0 * (Pick(2) ? 1e-3 : 1e5));
    }
    void Append()
    {
        Data.Append();
        Data.FieldByName(QStringLiteral("kod"))->SetAsInteger(NextKod++);
        Fill();
        Data.Post();
    }
    void GoToAny() { Data.SetRecNo(1 + Pick(Data.RecordCount())); }
    // One change at random: append, edit, delete, an edit or an append
    // cancelled.
    void Change()
    {
        switch (Pick(5)) {
        case 0: Append(); break;
        case 1: GoToAny(); Data.Edit(); Fill(); Data.Post(); break;
        case 2: GoToAny(); Data.Delete(); break;
        case 3: GoToAny(); Data.Edit(); Fill(); Data.Cancel(); break;
        default: Data.Append(); Fill(); Data.Cancel(); break;
        }
    }
};

struct TGridOver {
    TcxGrid Grid;
    TcxGridDBTableView* View;
    TGridOver(TDataSource* src, bool grouped, bool sorted, TcxSummaryKind names = skCount)
    {
        View = Grid.CreateView(QStringLiteral("tv"));
        View->BeginUpdate();
        View->DataController()->SetDataSource(src);
        View->CreateAllItems();
        auto& footer = View->DataController()->Summary().FooterSummaryItems();
        footer.Add(QStringLiteral("ertek"), skSum);
        footer.Add(QStringLiteral("suly"), skSum);
        footer.Add(QStringLiteral("ar"), skAverage);
        footer.Add(QStringLiteral("db"), skMin);
        footer.Add(QStringLiteral("suly"), skMax);
        footer.Add(QStringLiteral("nev"), skMin);
        footer.Add(QStringLiteral("nev"), skMax);
        footer.Add(QStringLiteral("nev"), names);
        View->OptionsView().SetFooter(true);
        if (grouped) {
            auto& group = View->DataController()->Summary().DefaultGroupSummaryItems();
            group.Add(QStringLiteral("ertek"), skSum);
            group.Add(QStringLiteral("ar"), skSum);
            group.Add(QStringLiteral("nev"), skMax);
            View->GetColumnByFieldName(QStringLiteral("csoport"))->SetGroupIndex(0);
        }
        if (sorted)
            View->GetColumnByFieldName(QStringLiteral("ar"))->SetSortOrder(soDescending);
        View->EndUpdate();
    }
};

// A summary value as a text that tells every bit of a float apart.
QString Bits(const QVariant& v)
{
    if (v.metaType().id() == QMetaType::Double)
        return QStringLiteral("d:") + QString::number(v.toDouble(), 'g', 17);
    return QString::fromLatin1(v.typeName()) + QLatin1Char(':') + v.toString();
}

QStringList Summaries(TcxGridDBTableView* v)
{
    QStringList out;
    const TcxDataSummary& s = v->DataController()->Summary();
    for (int i = 0; i < s.FooterSummaryItems().Count(); ++i)
        out << Bits(s.FooterSummaryValues(i));
    for (int g = 0; g < s.GroupCount(); ++g)
        for (int i = 0; i < s.DefaultGroupSummaryItems().Count(); ++i)
            out << QStringLiteral("%1/%2=").arg(g).arg(i) + Bits(s.GroupSummaryValues(g, i));
    return out;
}

// The exact sum of ertek over the records, read without a grid.
Currency ErtekOsszeg(TDataSet& d)
{
    Currency s;
    d.DisableControls();
    const TBookmark b = d.GetBookmark();
    for (d.First(); !d.Eof(); d.Next())
        if (!d.FieldByName(QStringLiteral("ertek"))->IsNull())
            s += d.FieldByName(QStringLiteral("ertek"))->AsBCD().ToCurrency();
    d.GotoBookmark(b);
    d.EnableControls();
    return s;
}

}  // namespace

struct TSummaryCase {
    const char* Name;
    bool Grouped, Sorted;
    // Changes made while the controls are held, then shown as one reset
    // (1: each change told as it happens).
    int Batch;
};

void PrintTo(const TSummaryCase& c, std::ostream* os) { *os << c.Name; }

class GridSummaries : public ::testing::TestWithParam<TSummaryCase> {};

TEST_P(GridSummaries, FollowRandomChangesAsAFullRecountDoes)
{
    const TSummaryCase& c = GetParam();
    TLines lines(20261230u + unsigned(c.Batch) * 7u + (c.Grouped ? 1u : 0u) + (c.Sorted ? 2u : 0u), 1500);
    TGridOver grid(&lines.Src, c.Grouped, c.Sorted);
    auto same = [&](const char* step, int i) {
        TGridOver fresh(&lines.Src, c.Grouped, c.Sorted);
        ASSERT_EQ(Summaries(grid.View), Summaries(fresh.View)) << step << " " << i;
    };
    same("open", 0);
    for (int i = 1; i <= 60; ++i) {
        if (c.Batch > 1)
            lines.Data.DisableControls();
        for (int k = 0; k < c.Batch; ++k)
            lines.Change();
        if (c.Batch > 1)
            lines.Data.EnableControls();
        same("change", i);
    }
    // The exact sum is the records' own.
    EXPECT_EQ(grid.View->DataController()->Summary().FooterSummaryValues(0).toDouble(),
              ErtekOsszeg(lines.Data).ToDouble());

    // What the computed values read from outside changes: after Resync the
    // footer has every record's new value.
    lines.Szorzo = 3.0;
    lines.Data.Resync();
    same("resync", 0);
    // A filter of the data set, then none.
    lines.Data.SetFilter(QStringLiteral("csoport = 'Ív'"));
    lines.Data.SetFiltered(true);
    same("filtered", 0);
    lines.Change();
    same("filtered change", 0);
    lines.Data.SetFiltered(false);
    same("unfiltered", 0);
    // An item of another kind reads the records again: the count of names
    // becomes their maximum.
    grid.View->DataController()->Summary().FooterSummaryItems().Items(7).Kind = skMax;
    grid.View->DataChanged();
    TGridOver fresh(&lines.Src, c.Grouped, c.Sorted, skMax);
    EXPECT_EQ(Summaries(grid.View), Summaries(fresh.View));
}

INSTANTIATE_TEST_SUITE_P(Changes, GridSummaries,
                         ::testing::Values(TSummaryCase{"EachChangeTold", false, false, 1},
                                           TSummaryCase{"HeldControls", false, false, 5},
                                           TSummaryCase{"Sorted", false, true, 1},
                                           TSummaryCase{"GroupedHeldControls", true, false, 3}),
                         [](const ::testing::TestParamInfo<TSummaryCase>& i) { return std::string(i.param.Name); });

}  // namespace test_gridsummaries
