// The costing summary of a version per installation family, on a version
// row with the costing module's calculated fields.
#include "tests/quotes/ajanlatsuite.h"

#include "costing/engine/gyekdata_munkacalc.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixquery.h"
#include "platform/db/clientdataset.h"
#include "platform/db/datasource.h"
#include "platform/grid/cxgrid.h"
#include "quotes/ajanlatosszesito.h"

#include <QHeaderView>

#include <memory>

namespace test_ajanlatosszesito {

namespace {

using ajanlatteszt::AjanlatSuite;

// Builds the summary rows of version 9601 under a chosen installation and turns them into text, so
// that one comparison covers label, amounts, type, group and note together.
class Osszesito : public AjanlatSuite {
protected:
    // NettoTotalLatszik is static and shared with other tests. Its value is taken when the fixture
    // is constructed, before SetUp() overwrites it, and TearDown() puts it back.
    bool FRegiNetto = GyekDataModule::NettoTotalLatszik;
    void SetUp() override
    {
        AjanlatSuite::SetUp();
        GyekDataModule::NettoTotalLatszik = true;
        // The amounts behind the expected rows: work 1000 + 2000 + 500 = 3500, with 20 percent
        // 4200; material 4000 with 10 percent 4400; subcontracting 1000 with 5 percent 1050.
        // Together they make 9650, and with the 12 percent of egyeb 10 808.
        Db().Exec("update munka set elokeszit=1000, nyomas=2000, koteszet=500, anyag=4000, alvall=1000, fedezet=20,"
                  " afedezet=10, fedalv=5, egyeb=12, pld=1000, arfolyam=400, kulonktg=0, mutacioktg=1234.5,"
                  " sco_muv=0, sco_anyag=0, sco_alv=0, kategfed=0, osszm2=25 where kod=9601");
    }
    void TearDown() override
    {
        GyekDataModule::NettoTotalLatszik = FRegiNetto;
        AjanlatSuite::TearDown();
    }
    // The rows of version 9601 as "label|total|unit|type|group|note".
    static QStringList Sorok(int Nyomda)
    {
        // The installation scope lasts until the function returns, so the query, the calculated
        // fields and the profile all work under the same number.
        tvxtest::TInstallationScope n{Nyomda};
        std::unique_ptr<TTervixQuery> m(CreateTervixQuery(nullptr, "select * from munka where kod=9601"));
        // The calculated fields are added while the query is closed, and Open() then fills them.
        // Each call reads the row again, so updates made between two calls are seen.
        GyekDataModule::AddMunkaOszlopokEsMezok(m.get(), m.get());
        m->Open();
        QStringList s;
        for (const TKalkOsszesitoSor& r : Ajanlat::KalkOsszesitoSorok(m.get(), TNyomdaProfil(Nyomda, {})))
            s << QStringLiteral("%1|%2|%3|%4|%5|%6")
                     .arg(r.Nev, QString::number(r.Total, 'f', 4), QString::number(r.Egysegar, 'f', 4))
                     .arg(r.Tipus)
                     .arg(r.Csoport)
                     .arg(r.Szoveg);
        return s;
    }
    static QStringList Cimkek(const QStringList& Sorok)
    {
        QStringList c;
        // Keeps the part before the first bar, which is the label.
        for (const QString& s : Sorok)
            c << s.section(u'|', 0, 0);
        return c;
    }
};

// The twelve rows that start the summary in all six installations tested below. The percentages in
// the labels are the margins set in SetUp().
const QStringList Alap{"Előkészítés:", "Nyomás:",        "Kötészet:",       "Művelet:",
                       "20%:",         "Bruttó művelet:", "Anyag:",          "10%:",
                       "Bruttó anyag:", "Alvállalkozó:", "5%:",             "Bruttó alvállalkozó:"};

TEST_F(Osszesito, RowsPerInstallationFamily)
{
    struct Eset {
        int nyomda;
        QStringList vege;
    };
    // What differs is the end of the list. The "0%" label comes from kategfed=0 and "12%" from
    // egyeb=12, so these labels change with the data of the version.
    const Eset esetek[] = {
        {7, {"12% eng./felár:", "Nettó összesen:", "Összesen:", "Árfolyam:"}},
        {107, {"Kalkulált ár:", "0% kateg.felár:", "12% eng./felár:", "Nettó összesen:", "Összesen:", "Árfolyam:"}},
        {5055, {"Kalkulált ár:", "0% kateg.felár:", "12% eng./felár:", "Nettó összesen:", "Összesen:", "m2:",
                "Árfolyam:"}},
        {396, {"12% eng./felár:", "Nettó összesen:", "Jutalék:", "Összesen:", "Árfolyam:"}},
        {325, {"12% eng./felár:", "Nettó összesen:", "Összesen:", "m2:", "Árfolyam:"}},
        {5060, {"12% eng./felár:", "Nettó összesen:", "Összesen:", "EUR:", "Árfolyam:", "Mutáció:",
                "Művelet (HUF):", "Művelet (EUR):", "Anyag (HUF):", "Anyag (EUR):", "Alvállalkozó (HUF):",
                "Alvállalkozó (EUR):", "Értékesítés:", "Anyag:", "DB1:", "DB2:", "DB3:", "EBIDTA:",
                "Vált.ktg HUF/1000 pld:", "Vált.ktg EUR/1000 pld:"}},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.nyomda);
        // The whole lists are compared, so a missing row, an extra one and a wrong order all fail.
        EXPECT_EQ(Cimkek(Sorok(e.nyomda)), Alap + e.vege);
    }
}

TEST_F(Osszesito, ValuesAndRoundingOfTheStandardRows)
{
    const QStringList s = Sorok(7);
    // margins in money, the gross groups with their shares of the total
    EXPECT_EQ(s[4], "20%:|700.0000|0.7000|7|1|");
    // The note is the share of the sum before the 12 percent: 4200 / 9650 = 43.52 percent.
    EXPECT_EQ(s[5], "Bruttó művelet:|4200.0000|4.2000|2|1|43,52");
    // 4 704 + 4 928 + 1 176 - 9 650
    EXPECT_EQ(s[12], "12% eng./felár:|1158.0000|1.1600|0|4|");
    // 3500 + 4000 + 1000, the costs without margins.
    EXPECT_EQ(s[13], "Nettó összesen:|8500.0000|8.5000|3|4|");
    EXPECT_EQ(s[14], "Összesen:|10808.0000|10.8100|4|4|100 %");
    // The rate is no amount to divide by the quantity, so it stands unchanged in both columns.
    EXPECT_EQ(s[15], "Árfolyam:|400.0000|400.0000|0|1|");
}

TEST_F(Osszesito, Family431AnalysisRowsAndTheirNudgedRounding)
{
    const QStringList s = Sorok(5060);
    // Gives the first row with the label, or an empty string, which then fails the comparison.
    // "Anyag:" occurs twice in this family and only its first row could be reached this way.
    auto sor = [&](const QString& Cimke) {
        for (const QString& r : s)
            if (r.startsWith(Cimke + u'|'))
                return r;
        return QString();
    };
    // 10 808 / 400 = 27.02 and 10.81 / 400 = 0.027025, nudged
    EXPECT_EQ(sor("EUR:"), "EUR:|27.0200|0.0270|4|4|");
    // 1234.5 becomes 1235, and the unit value is 1.24 where rounding 1.2345 to two decimals would
    // give 1.23.
    EXPECT_EQ(sor("Mutáció:"), "Mutáció:|1235.0000|1.2400|1|1|");
    // egyeb 12 as a whole number: e = 1.12
    EXPECT_EQ(sor("Művelet (HUF):"), "Művelet (HUF):|4704.0000|4.7040|1|1|");
    // The two columns have different bases: 4704 / 400 = 11.76 includes the 12 percent, while
    // 10.50 equals 4200 / 400, without it.
    EXPECT_EQ(sor("Művelet (EUR):"), "Művelet (EUR):|11.7600|10.5000|1|1|");
    // R = 10 808 - 1 158 = 9 650; DB1 = 4.65 nudged to 5; K1 2.27, K2 2.45, K3 3.5
    EXPECT_EQ(sor("Értékesítés:"), "Értékesítés:|9.6500|0.0000|5|4|");
    // The percentage is taken from the rounded amount: 5 / 9.65 = 51.81, whereas 4.65 would give
    // 48.19. The rows below follow the same way, with 3 / 9.65 = 31.09 and 1 / 9.65 = 10.36.
    EXPECT_EQ(sor("DB1:"), "DB1:|5.0000|2.0000|5|4|51,81 %");
    EXPECT_EQ(sor("DB2:"), "DB2:|3.0000|2.0000|5|4|31,09 %");
    EXPECT_EQ(sor("DB3:"), "DB3:|3.0000|4.0000|5|4|31,09 %");
    EXPECT_EQ(sor("EBIDTA:"), "EBIDTA:|1.0000|0.0000|5|4|10,36 %");
    // The cost per thousand copies stands in the unit column and the total stays zero. With 1000
    // copies it equals the full 10 808.
    EXPECT_EQ(sor("Vált.ktg HUF/1000 pld:"), "Vált.ktg HUF/1000 pld:|0.0000|10808.0000|5|4|");
    EXPECT_EQ(sor("Vált.ktg EUR/1000 pld:"), "Vált.ktg EUR/1000 pld:|0.0000|27.0200|5|4|");
}

// A zero rate cannot serve as a divisor, so the rows in euro disappear instead of showing zero or
// infinity. The forint rows stay.
TEST_F(Osszesito, NoRateDropsTheEuroRowsAndTheRate)
{
    Db().Exec("update munka set arfolyam=0 where kod=9601");
    const QStringList c = Cimkek(Sorok(5060));
    for (const char* nincs : {"EUR:", "Árfolyam:", "Művelet (EUR):", "Anyag (EUR):", "Alvállalkozó (EUR):",
                              "Vált.ktg EUR/1000 pld:"})
        EXPECT_FALSE(c.contains(QString::fromUtf8(nincs))) << nincs;
    EXPECT_TRUE(c.contains("Művelet (HUF):"));
    EXPECT_FALSE(Cimkek(Sorok(7)).contains("Árfolyam:"));
}

TEST_F(Osszesito, FurtherCostsPerPieceRoundUpAndAreZeroWithoutQuantity)
{
    struct Eset {
        int pld;
        const char* vart;
    };
    // With no copies the row is still listed, with 0 in place of a division by zero. For 7 copies
    // 300 / 7 = 42.857 becomes 42.86, and for 1000 it is 0.30.
    for (const Eset& e : {Eset{0, "További költség(ek):|300.0000|0.0000|-1|4|"},
                          Eset{7, "További költség(ek):|300.0000|42.8600|-1|4|"},
                          Eset{1000, "További költség(ek):|300.0000|0.3000|-1|4|"}}) {
        SCOPED_TRACE(e.pld);
        Db().Exec("update munka set kulonktg=300, pld=" + QString::number(e.pld) + " where kod=9601");
        // contains() on a string list compares whole elements, so total, unit value, type and
        // group must match too.
        EXPECT_TRUE(Sorok(7).contains(QString::fromUtf8(e.vart)));
    }
}

// Zero on either side gives a dash, which also avoids dividing by a zero base. A negative part
// keeps its sign, as -2 of 10 shows.
TEST(OsszesitoSzazalek, DashWhenEitherIsZero)
{
    EXPECT_EQ(Ajanlat::KalkOsszesitoSzazalek(5, 9.65), "51,81 %");
    EXPECT_EQ(Ajanlat::KalkOsszesitoSzazalek(0, 9.65), "-");
    EXPECT_EQ(Ajanlat::KalkOsszesitoSzazalek(5, 0), "-");
    EXPECT_EQ(Ajanlat::KalkOsszesitoSzazalek(-2, 10), "-20,00 %");
}

}  // namespace

// The summary grid: six columns, four shown, and no header row.
TEST(OsszesitoRacs, NoHeaderOverTheColumns)
{
    TcxGrid racs;
    TcxGridDBTableView* v = racs.CreateView();
    // The columns are built without a data source, so their number and visibility can be checked
    // with no query.
    Ajanlat::KalkOsszesitoNezetFeltoltes(v, nullptr);
    racs.show();
    EXPECT_EQ(v->ColumnCount(), 6);
    EXPECT_EQ(v->VisibleColumnCount(), 4);
    const QHeaderView* fejlec = v->Site()->findChild<QHeaderView*>();
    ASSERT_NE(fejlec, nullptr);
    EXPECT_TRUE(fejlec->isHidden());
}

}  // namespace test_ajanlatosszesito
