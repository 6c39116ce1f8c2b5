// The costing sheet of the 431 family: its rows from a calculation's
// figures, the parts and sums read from the test server, the grouped grid.
#include "editions/pelmos/pelmoskalklap.h"

#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "platform/grid/cxgrid.h"
#include "tests/support/businesssuite.h"

#include <QMap>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

namespace test_pelmoskalklap {

using namespace PelmosKalklap;

namespace {

// The expected amounts in the tests follow from these figures: Fedezet 10 and ScoMuv 5 multiply to
// 1.1 x 1.05 = 1.155, FedAlv 20 gives the 1.2 of the cooperation row, and 2000 copies turn a
// per-thousand value into a division by 2. MutacioKtg keeps its default, which adds no mutation
// row.
TMunka Fixture()
{
    TMunka m;
    m.Kod = 3001;
    m.Pld = 2000;
    m.Arfolyam = 1;
    m.Fedezet = 10;
    m.ScoMuv = 5;
    m.AFedezet = 0;
    m.Koteszet = 1200;
    m.FixKot = 200;
    m.Alvall = 300;
    m.FixAlv = 100;
    m.FedAlv = 20;
    return m;
}

// Fixed and variable shares are given apart: 1000 and 500 for printing, 12 and 500 kg of paper. A
// row's total adds the two, while its variable column holds the second share per thousand copies.
TTag Resz()
{
    TTag t;
    t.Nev = QStringLiteral("Borító");
    t.Forma = 2;
    t.FixNyomas = 1000;
    t.Nyomas = 500;
    t.FixKg = 12;
    t.ValtozoKg = 500;
    t.FixKgAr = 3000;
    t.ValtozoKgAr = 10000;
    return t;
}

// Type and name are both needed, since a part's name stands under "Paper" as well as under "Cost".
// The first match is returned as a pointer into the caller's vector, so that vector must outlive
// it; nullptr means no such row and has to be ruled out before the pointer is used.
const TSor* Sor(const std::vector<TSor>& r, const QString& Tipus, const QString& Nev)
{
    for (const TSor& s : r)
        if (s.Tipus == Tipus && s.Nev == Nev)
            return &s;
    return nullptr;
}

TEST(PelmosKalklap, MarginDiscountAndPerThousandCopies)
{
    const std::vector<TSor> r = Feltoltes(Fixture(), {Resz()}, {100, 150, 3});
    ASSERT_EQ(r.size(), 3u + 4u);  // three rows a part; no mutation cost
    const TSor* papir = Sor(r, QStringLiteral("Paper"), QStringLiteral("Borító"));
    ASSERT_TRUE(papir);
    EXPECT_DOUBLE_EQ(papir->Valtozo, 250);  // 500 kg on 2000 copies: 250 per thousand
    // The paper row counts kilograms, 12 + 500, and the factor 1.155 of the cost rows does not
    // enter it.
    EXPECT_DOUBLE_EQ(papir->Total, 512);
    const TSor* nyomas = Sor(r, QStringLiteral("Cost"), QStringLiteral("Borító"));
    ASSERT_TRUE(nyomas);
    EXPECT_EQ(nyomas->Db.toInt(), 2);
    EXPECT_DOUBLE_EQ(nyomas->Sconto.toDouble(), 5);
    EXPECT_NEAR(nyomas->Fix, 1155, 1e-9);  // 1.1 x 1.05 = 1.155
    EXPECT_NEAR(nyomas->Valtozo, 250 * 1.155, 1e-9);
    EXPECT_NEAR(nyomas->Total, 1500 * 1.155, 1e-9);
    const TSor* kot = Sor(r, QStringLiteral("Cost"), QStringLiteral("Binding"));
    ASSERT_TRUE(kot);
    // 1200 less 150 packing and 100 freight; its variable part less the fixed 200, per thousand.
    EXPECT_NEAR(kot->Fix, 200 * 1.155, 1e-9);
    EXPECT_NEAR(kot->Valtozo, 750 / 2.0 * 1.155, 1e-9);
    EXPECT_NEAR(kot->Total, 950 * 1.155, 1e-9);
    const TSor* cs = Sor(r, QStringLiteral("Cost"), QStringLiteral("Packaging"));
    ASSERT_TRUE(cs);
    EXPECT_EQ(cs->Db.toInt(), 3);
    EXPECT_NEAR(cs->Total, 150 * 1.155, 1e-9);
    EXPECT_NEAR(cs->Valtozo, 150 * 1.155 / 2, 1e-9);
    const TSor* alv = Sor(r, QStringLiteral("Cost"), QStringLiteral("Cooperation"));
    ASSERT_TRUE(alv);
    // Cooperation takes its own margin of 20 and not the 1.155: 300 x 1.2 = 360 in total, and (300
    // - 100) / 2 x 1.2 = 120 per thousand copies.
    EXPECT_NEAR(alv->Total, 300 * 1.2, 1e-9);
    EXPECT_NEAR(alv->Valtozo, 200 / 2.0 * 1.2, 1e-9);

    // A mutation cost adds its row; no parts leave the four closing rows.
    TMunka m = Fixture();
    m.MutacioKtg = 400;
    const std::vector<TSor> u = Feltoltes(m, {}, {});
    ASSERT_EQ(u.size(), 5u);
    EXPECT_EQ(u[0].Nev, QStringLiteral("Mutation"));
    EXPECT_NEAR(u[0].Total, 400 * 1.155, 1e-9);
}

TEST(PelmosKalklap, NoCopiesAndNoRateShowZeroNotInfinity)
{
    // Copies and rate are the two divisors, zeroed one at a time. The finite check catches
    // infinity and also the NaN of 0 / 0; without copies the variable column must be exactly 0.
    for (auto [pld, rate] : {std::pair{0.0, 1.0}, std::pair{2000.0, 0.0}}) {
        SCOPED_TRACE(pld);
        TMunka m = Fixture();
        m.Pld = pld;
        m.Arfolyam = rate;
        for (const TSor& s : Feltoltes(m, {Resz()}, {100, 150, 3})) {
            EXPECT_TRUE(std::isfinite(s.Fix) && std::isfinite(s.Valtozo) && std::isfinite(s.Total))
                << s.Nev.toStdString();
            if (pld == 0) {
                EXPECT_EQ(s.Valtozo, 0) << s.Nev.toStdString();
            }
        }
    }
}

class PelmosAdatok : public tvxtest::BusinessSuite {};

TEST_F(PelmosAdatok, PartsAndSumsFromTheServer)
{
    // The last cost line has the packing type 22 but operation 2, so it must stay out of the sums.
    // If it were let in, packing would come to 200 + 999 and its count to 5 + 9.
    Db().Exec(QStringLiteral(
        "insert into gep (kod, nev) values (7, 'B1');"
        "insert into levezetes (kod, nev) values (2, 'Offset');"
        "insert into munka (kod, pld) values (3001, 2000);"
        "insert into tag (kod, munka, tipusnev, gep, levezetes, oldal, maxoldal, papirnev, papirsuly, papirx, papiry,"
        " beighoz, biv, papirar, nyomas, fixnyomas, elokeszit)"
        " values (4001, 3001, 'Borító', 7, 2, 20, 16, 'Műnyomó', 100, 1000, 1000, 10, 110, 2000, 900, 300, 100);"
        "insert into munkaktg (kod, ktg, muvelet, total, mennyiseg, perdb) values"
        " (3001, 150, 3, 100, 1, 1), (3001, 22, 3, 150, 25, 10), (3001, 83, 3, 50, 2, 1), (3001, 22, 2, 999, 9, 1)"));
    const std::vector<TTag> t = Tagok(3001);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].Nev, QStringLiteral("Borító"));
    EXPECT_EQ(t[0].Forma, 2);  // 20 pages on 16: two forms, not one
    EXPECT_EQ(t[0].FixNyomas, 300);
    // The variable printing cost is what remains of printing and preparation after the fixed
    // share: 900 + 100 - 300 = 700.
    EXPECT_EQ(t[0].Nyomas, 700);
    EXPECT_EQ(t[0].FixKg, 1);    // 1 x 1 x 0.1 x 10
    // The sheets beyond the 10 make-ready ones count here: (110 - 10) sheets of 1 m2 at 0.1 kg
    // give 10 kg.
    EXPECT_EQ(t[0].ValtozoKg, 10);
    EXPECT_EQ(t[0].ValtozoKgAr, 20);
    EXPECT_EQ(t[0].NyomasSzoveg, QStringLiteral("B1 - Offset"));
    EXPECT_EQ(t[0].Papir, QString::fromUtf8("Műnyomó 100 g/m2"));
    const TFuvar f = Fuvar(3001);
    EXPECT_EQ(f.Fuvar, 100);
    EXPECT_EQ(f.Csomagolas, 200);   // binding lines only
    EXPECT_EQ(f.CsomagolasDb, 5);   // ceiling(25 / 10) + 2
}

// Each group's footer sums its own rows, as a hand sum of the sheet's rows
// gives them; there is no overall footer, which would add the paper's
// kilograms to the money of the costs.
TEST(PelmosAblak, GroupFootersWithTheirHandSumsAndNoOverallFooter)
{
    // The form has no parent, so the unique_ptr is its owner and deletes it at the end of the
    // test.
    std::unique_ptr<TPelmosKalklapForm> p(CreateForm<TPelmosKalklapForm>(nullptr));
    TPelmosKalklapForm& f = *p;
    f.Feltoltes(Fixture(), {Resz()}, {100, 150, 3});
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Kalklap"));
    EXPECT_EQ(f.Eredmeny->RecordCount(), 7);
    EXPECT_EQ(f.TableView1->Columns(0)->GroupIndex(), 0);
    EXPECT_FALSE(f.TableView1->OptionsView().Footer());
    EXPECT_EQ(f.TableView1->DataController()->Summary().FooterSummaryItems().Count(), 0);
    EXPECT_EQ(f.TableView1->OptionsView().GroupFooters(), gfAlwaysVisible);
    const TcxDataSummary& s = f.TableView1->DataController()->Summary();
    ASSERT_EQ(s.DefaultGroupSummaryItems().Count(), 3);

    // A type's first use inserts an array of zeros, so the sums can be added to without a check
    // for a new key.
    QMap<QString, std::array<double, 3>> kezi;
    for (const TSor& r : Feltoltes(Fixture(), {Resz()}, {100, 150, 3})) {
        std::array<double, 3>& a = kezi[r.Tipus];
        a[0] += r.Fix;
        a[1] += r.Valtozo;
        a[2] += r.Total;
    }
    // With a single group its footer would equal the overall sum, and the comparison could not
    // tell the two apart.
    ASSERT_GE(kezi.size(), 2);
    std::vector<std::array<double, 3>> vart(kezi.begin(), kezi.end()), racs;
    ASSERT_EQ(s.GroupCount(), int(kezi.size()));
    for (int g = 0; g < s.GroupCount(); ++g)
        racs.push_back({s.GroupSummaryValues(g, 0).toDouble(), s.GroupSummaryValues(g, 1).toDouble(),
                        s.GroupSummaryValues(g, 2).toDouble()});
    // The grid's group order need not be the key order of the map, so both lists are sorted before
    // they are compared pairwise. The equal group count asserted above keeps the index within
    // both.
    std::sort(vart.begin(), vart.end());
    std::sort(racs.begin(), racs.end());
    for (size_t i = 0; i < vart.size(); ++i)
        for (size_t j = 0; j < 3; ++j)
            EXPECT_NEAR(racs[i][j], vart[i][j], 1e-9) << i << ' ' << j;
}

}  // namespace

}  // namespace test_pelmoskalklap
