// The cost dataset of a job on the test server: every golden job of the
// costing tests costed and listed, its list reconciled with the costed part
// and job columns; the lists' worked numbers as cases; the row rules; a
// failing cost procedure reported.
#include "costing/engine/gyekdata_koltseglista.h"
#include "costing/engine/gyekdatamodule.h"
#include "costing/engine/kalkmotor.h"
#include "costing/engine/kalkulacioinit.h"
#include "costing/engine/techkontrollerunit.h"
#include "costing/engine/techunit.h"
#include "tests/costing/engine/kalkdbsuite.h"
#include "tests/costing/engine/kalkgolden.h"
#include "tests/costing/engine/kalktabla.h"
#include "tests/support/qtprinters.h"

#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/core/exceptions.h"
#include "platform/db/fields.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>

namespace test_gyekdata_koltseglista {

namespace {

using TervixCommonTools::Nyomda;
using namespace KoltsegLista;

// One cost line as text: tag|muvelet|nev|mennyiseg|perdb|ar|me|total.
QString Sor(TDataSet* T)
{
    // The text form decides how the expected rows are written: fractions have a decimal comma, as
    // in 55,5, and a null field is empty, so a row without a total ends in a bare bar.
    QStringList c;
    for (const char* m : {"tag", "MUVELET", "NEV", "MENNYISEG", "PERDB", "AR", "ME", "TOTAL"})
        c << T->FieldByName(QLatin1String(m))->AsString();
    return c.join(QLatin1Char('|'));
}

QStringList Sorok(TDataSet* T)
{
    // the order of the index, equal keys in the order appended
    if (auto* c = dynamic_cast<TClientDataSet*>(T)) {
        // Only a client dataset has the TM index to set; any other dataset is read in the order it
        // already has.
        c->SetIndexName(QString());
        c->SetIndexName(QStringLiteral("TM"));
    }
    QStringList s;
    // The walk leaves the dataset at its end. A caller that wants to read it afterwards has to
    // start with First or Locate.
    for (T->First(); !T->Eof(); T->Next())
        s << Sor(T);
    return s;
}

// The caller owns the opened query and must keep it alive while the listing reads the job from it.
std::unique_ptr<TTervixQuery> Munka(int kod)
{
    std::unique_ptr<TTervixQuery> q(
        CreateTervixQuery(nullptr, QStringLiteral("select * from munka where kod=%1").arg(kod)));
    q->Open();
    return q;
}

// A database with the engine set up for one installation.
class KtgListaSuite : public kalkteszt::KalkDbSuite {
public:
    // The order matters: database first, then the seed, then the installation code and switches,
    // and only then the engine and the data module, so that both start under the settings of this
    // suite. The switches in the list are turned on; none is turned off here.
    static void Felallit(const char* Seed, int Nyomdakod, std::initializer_list<int> Kapcsolok)
    {
        KalkDbSuite::SetUpTestSuite();
        if (Seed)
            Db().ExecFile(QString::fromUtf8(Seed));
        Nyomda.kod = Nyomdakod;
        Nyomda.MeretValto = 1000;
        for (int k : Kapcsolok)
            GyekDataModule::TechnologiaKapcsolok.Set(k, true);
        KalkulacioInit::Initialization();
        TechUnit::RegisterTechKalkulacio(kalkteszt::SimaTech, kalkteszt::SimaTagKalkulacio);
        GetGyekData();
    }
    // Registered lists are global and would reach the next suite, so they are cleared together
    // with the engine, before the base class ends its own set-up.
    static void TearDownTestSuite()
    {
        kalkteszt::MotorLeallitas();
        KoltsegLista::ClearTagKtgListak();
        KalkDbSuite::TearDownTestSuite();
    }

protected:
    static QStringList Lista(int Munka)
    {
        // The parameter hides the function of the same name, hence the qualified call. The query
        // lives to the end of the method, past the listing that reads it.
        auto m = test_gyekdata_koltseglista::Munka(Munka);
        const QStringList hibak = GyekData->PrepareTKtg(m.get());
        // A reported error fails the test but does not stop it, and the rows that were listed are
        // still returned. A test that expects errors has to call PrepareTKtg itself.
        EXPECT_TRUE(hibak.isEmpty()) << hibak.join(QLatin1Char('\n')).toStdString();
        return Sorok(GyekData->TKtg);
    }
};

// ---- reconciliation over the golden jobs

struct TMag {
    // A golden seed and the settings it is costed under: the SQL file, the installation code, the
    // switches to turn on and the jobs to check.
    const char* Seed;
    int Nyomdakod;
    std::initializer_list<int> Kapcsolok;
    std::vector<std::pair<int, int>> Munkak;   // job, binding base
};

// Technologies whose cost list belongs to the part editors: their parts'
// costs do not show in these lists.
bool MasListaja(int Techkod)
{
    // A part with one of these codes is taken out of the comparison on both sides. If its code
    // were absent here, its costed columns would be compared with a list that has no rows for it.
    for (int t : {10, 12, 14, 30, 40, 42, 43, 45, 46, 51})
        if (t == Techkod)
            return true;
    return false;
}

// The general template is only declared, so a number without a specialization does not compile.
// Each seed is a type because a typed suite runs its set-up once for each type, which gives every
// seed its own start; that is why job 9800 can occur in two of them.
template <int N>
struct Mag;
template <> struct Mag<0> { static TMag Get() { return {"tests/costing/engine/golden/jobs.sql", 0, {}, {{9101, 0}, {9102, 0}, {9103, 1}}}; } };
template <> struct Mag<1> { static TMag Get() { return {"tests/costing/engine/golden/ivoffset.sql", 100, {15}, {{9500, 0}}}; } };
template <> struct Mag<2> { static TMag Get() { return {"tests/costing/engine/golden/ives_technologiak.sql", 0, {}, {{9501, 0}}}; } };
template <> struct Mag<3> { static TMag Get() { return {"tests/costing/engine/golden/dobozos.sql", 100, {}, {{9800, 0}}}; } };
template <> struct Mag<4> { static TMag Get() { return {"tests/costing/engine/golden/dobozok.sql", 100, {20}, {{9600, 0}}}; } };
template <> struct Mag<5> { static TMag Get() { return {"tests/costing/engine/golden/ktabla.sql", 100, {1}, {{9700, 0}}}; } };
template <> struct Mag<6> { static TMag Get() { return {"tests/costing/engine/golden/boritek.sql", 100, {}, {{9800, 0}}}; } };

template <class M>
class GoldenLista : public KtgListaSuite {
public:
    // This hides the set-up of the base class, and the framework calls it once for each seed type.
    static void SetUpTestSuite()
    {
        const TMag m = M::Get();
        Felallit(m.Seed, m.Nyomdakod, m.Kapcsolok);
    }
};

using GoldenMagok = ::testing::Types<Mag<0>, Mag<1>, Mag<2>, Mag<3>, Mag<4>, Mag<5>, Mag<6>>;
// A new seed runs only when its type is also added to the list above this line.
TYPED_TEST_SUITE(GoldenLista, GoldenMagok);

// The list's totals against the costed columns, to within one unit a row:
// the rows of each part against the part's operation columns, the material
// rows against the job's material, the separately priced rows against the
// job's separate costs, all rows against the job's five sums. The lists
// show the fixed amounts of cost rows only in the partner edition, and the
// carton costing keeps its paper on the part only: both are taken out.
TYPED_TEST(GoldenLista, ListTotalsEqualTheCostedPartAndJobColumns)
{
    const TMag m = TypeParam::Get();
    auto& Db = KtgListaSuite::Db;
    // Text that is no number, such as a null column, converts to 0 and so adds nothing to a sum.
    const auto D = [](const QString& s) { return s.toDouble(); };
    for (const auto& [munka, alap] : m.Munkak) {
        SCOPED_TRACE(munka);
        // Costing comes first because it writes the part and job columns that the list is compared
        // with.
        const TKalkEredmeny e = KtgListaSuite::Szamol(munka, alap);
        ASSERT_TRUE(e.Sikeres()) << e.Hibak.join(QLatin1Char('\n')).toStdString();
        // The returned text is not needed here; the call is made to fill GyekData->TKtg.
        KtgListaSuite::Lista(munka);
        TDataSet* T = GyekData->TKtg;
        struct TOsszeg {
            double Total = 0;
            int Sorok = 0;
            void Add(double x) { Total += x, ++Sorok; }
            // Each row may be off by up to one unit through rounding, so 12 rows allow a
            // difference of 12. A group without rows still gets 1, and the small extra covers
            // floating point noise.
            double Tures() const { return std::max(Sorok, 1) + 1e-6; }
        };
        // parts whose technology rows are listed elsewhere, and carton paper
        std::map<int, double> kivul;
        double kivulAnyag = 0, kartonPapir = 0;
        std::map<int, double> tagOszlopok;
        // The fields are, in order, the part, its technology, the sum of its operation columns,
        // its material and its paper.
        for (const QString& s : Db().QueryRows(QStringLiteral(
                 "select kod, techkod, elokeszit + nyomas + koteszet + alvall, anyag, panyag from tag where munka=%1")
                                                   .arg(munka))) {
            const QStringList p = s.split(QLatin1Char('|'));
            if (MasListaja(p[1].toInt())) {
                // The whole cost of such a part has to leave the job's total, and its material
                // also has to leave the job's material. With operations of 300 and material of
                // 200, 500 goes into kivul and 200 into kivulAnyag.
                kivul[p[0].toInt()] = D(p[2]) + D(p[3]);
                kivulAnyag += D(p[3]);
            } else {
                tagOszlopok[p[0].toInt()] = D(p[2]);
                if (p[1].toInt() == 27)
                    kartonPapir += D(p[4]);
            }
        }
        // fixed amounts of the stored cost rows
        std::map<int, double> rejtettTag;
        double rejtettAnyag = 0, rejtett = 0, rejtettKulon = 0;
        // The union keeps duplicates on purpose: two cost rows with equal values are two amounts.
        // Rows of the job itself come under the job's number, so they count in the overall sums
        // without touching a part.
        for (const QString& s : Db().QueryRows(QStringLiteral(
                 "select r.kod, r.muvelet, r.kulonar, r.tktg_muvelet, r.tktg_anyag, r.tktg_alvall from tagktg r "
                 "join tag t on t.kod=r.kod where t.munka=%1 union all select r.kod, r.muvelet, r.kulonar, "
                 "r.tktg_muvelet, r.tktg_anyag, r.tktg_alvall from munkaktg r where r.kod=%1")
                                                   .arg(munka))) {
            const QStringList p = s.split(QLatin1Char('|'));
            const double tm = D(p[3]), ta = D(p[4]), tv = D(p[5]);
            // A separately priced row counts against the separate costs with its full amount and
            // must not reach the other sums, so the loop moves on.
            if (p[2] == QLatin1String("t")) {
                rejtettKulon += tm + ta + tv;
                continue;
            }
            rejtett += tm + ta + tv;
            // In group 7 the operation amount counts as material too. With amounts of 100, 50 and
            // 20, a row of group 3 puts 50 into material and 120 into the part; a row of group 7
            // puts 150 into material and 20 into the part.
            rejtettAnyag += ta + (p[1].toInt() == 7 ? tm : 0);
            rejtettTag[p[0].toInt()] += tv + (p[1].toInt() == 7 ? 0 : tm);
        }
        // The envelope's list has no row for the press's fixed make-ready
        // (change-over, form change and make-ready of the plates), which
        // its costing prices into the printing.
        for (const QString& s : Db().QueryRows(QStringLiteral(
                 "select kod, raallasar + formavaltasar + beigar * lemez from tag where munka=%1 and techkod=100")
                                                   .arg(munka))) {
            const QStringList p = s.split(QLatin1Char('|'));
            // This amount is an operation cost, so it is taken from the overall sum and from the
            // part, but not from the material.
            rejtett += D(p[1]);
            rejtettTag[p[0].toInt()] += D(p[1]);
        }
        std::map<int, TOsszeg> tagonkent;
        TOsszeg anyag, kulon, mind;
        for (T->First(); !T->Eof(); T->Next()) {
            const double total = T->FieldByName(QStringLiteral("TOTAL"))->AsFloat();
            const int tag = T->FieldByName(QStringLiteral("tag"))->AsInteger();
            // Only rows that carry the part's own number can be recognised here. Material rows
            // stand under a common group number instead of a part's.
            if (kivul.count(tag))
                continue;
            // This test comes before the one for material, so a separately priced material row is
            // counted once, under the separate costs.
            if (T->FieldByName(QStringLiteral("kulonar"))->AsBoolean()) {
                kulon.Add(total);
                continue;
            }
            mind.Add(total);
            if (T->FieldByName(QStringLiteral("MUVELET"))->AsInteger() == 7)
                anyag.Add(total);
            else
                tagonkent[tag].Add(total);
        }
        // The text is for failure messages only. It is built after the loop because Sorok moves
        // the same dataset's cursor.
        const QString lista = Sorok(T).join(QLatin1Char('\n'));
        for (const auto& [kod, oszlopok] : tagOszlopok) {
            SCOPED_TRACE(kod);
            // A part without any row gets an empty sum here, with a total of 0 and a tolerance of
            // 1, so its columns must then be practically 0 as well.
            EXPECT_NEAR(tagonkent[kod].Total, oszlopok - rejtettTag[kod], tagonkent[kod].Tures()) << lista.toStdString();
        }
        const QStringList j = Db().QueryRows(QStringLiteral("select elokeszit + nyomas + koteszet + alvall + anyag, "
                                                            "anyag, kulonktg, pld from munka where kod=%1")
                                                 .arg(munka))
                                  .value(0)
                                  .split(QLatin1Char('|'));
        double kivulOsszes = 0;
        for (const auto& [kod, v] : kivul)
            kivulOsszes += v;
        // Carton paper is taken off the list's side, since the list shows it and the job's
        // material does not hold it. The other corrections come off the costed side, for amounts
        // that the list does not show.
        EXPECT_NEAR(anyag.Total - kartonPapir, D(j[1]) - kivulAnyag - rejtettAnyag, anyag.Tures()) << lista.toStdString();
        EXPECT_NEAR(kulon.Total, D(j[2]) - rejtettKulon, kulon.Tures());
        EXPECT_NEAR(mind.Total - kartonPapir, D(j[0]) - kivulOsszes - rejtett, mind.Tures());
        // An empty list could agree with a job whose sums are all 0, so at least one compared row
        // is required.
        EXPECT_GT(mind.Sorok, 0);
        EXPECT_EQ(GyekData->TKtg->Tag, int(D(j[3])));
    }
}

// ---- worked numbers and row rules on a database of its own

class KtgLista : public KtgListaSuite {
public:
    // There is no seed, and the database stays for the whole suite. Each test that stores a job
    // therefore uses job and part numbers of its own.
    static void SetUpTestSuite() { Felallit(nullptr, 0, {}); }

protected:
    void SetUp() override
    {
        Nyomda.kod = 0;
        // The listing methods append to the dataset, so rows of the previous test have to go
        // before a test calls one of them directly.
        GyekData->TKtg->RecreateDataSet();
    }
    void TearDown() override { Nyomda.kod = 0; }
    static TKtgDataSet* T() { return GyekData->TKtg; }
};

// A part row of the sheet-fed list with every row switched off.
kalkteszt::TMezok IvesAlap()
{
    // Prices and quantities are 0 while the divisors vagas and nyomasiv are 1, so a test needs to
    // set only the fields its worked number depends on.
    return {{"kod", 7001},        {"techkod", 1},      {"gep_alv", false},  {"gepnev", QStringLiteral("Gép")},
            {"montir", false},    {"flmontir", 0.0},   {"montirar", 0.0},   {"masol", false},
            {"lemez", 0.0},       {"lemezcsere", 0.0}, {"masolar", 0.0},    {"nobeig", false},
            {"nyomasiv", 1.0},    {"ford", 0.0},       {"nyomasar", 0.0},   {"nyomasido", 0.0},
            {"biv", 0.0},         {"Niv", 0.0},        {"vagas", 1.0},      {"gepilakk1", false},
            {"papirnev", QStringLiteral("Papír")},     {"papirsuly", 100.0}, {"Papirx", 700.0},
            {"Papiry", 1000.0},   {"szi", QStringLiteral("H")},             {"papirar", 0.0},
            {"panyag", 0.0},      {"papireng", 0.0},   {"lanyag", 0.0},     {"lemezar", 0.0}};
}

TEST_F(KtgLista, WorkedNumbersOfThePartLists)
{
    // Only the row named in Vart has to be present; other rows, such as the run or the paper at 0,
    // may stand beside it.
    struct TEset {
        const char* Nev;
        int Techkod;
        kalkteszt::TMezok Tag;
        QString Vart;   // the row that must be in the list
    };
    // Sheet and carton paper round up, 1001 / 2 = 500.5 to 501, while foam keeps the 500,5. The
    // run is ford / nyomasiv x price: 3 / 2 x 1000 = 1500, and 5 / 2 x 1 = 2.5 goes to the even 2.
    // A divisor of 0 gives an empty total and not an error.
    const TEset esetek[] = {
        {"paper of 1001 sheets cut in 2 is 501 stock sheets", 1, {{"biv", 1001.0}, {"vagas", 2.0}},
         QStringLiteral("2147483645|7|Papír 100 g (700x1000) H|501|1|0|ív|0")},
        {"a run of 3 passes at 1000 for 2 totals 1500", 1, {{"ford", 3.0}, {"nyomasiv", 2.0}, {"nyomasar", 1000.0}},
         QStringLiteral("7001|2|Nyomás -Gép|3|2|1000|ív|1500")},
        {"2.5 rounds to the even 2", 1, {{"ford", 5.0}, {"nyomasiv", 2.0}, {"nyomasar", 1.0}},
         QStringLiteral("7001|2|Nyomás -Gép|5|2|1|ív|2")},
        {"no passes leaves the run total empty and the row stays", 1, {{"ford", 5.0}, {"nyomasiv", 0.0}, {"nyomasar", 1.0}},
         QStringLiteral("7001|2|Nyomás -Gép|5|0|1|ív|")},
        {"a subcontractor machine puts the run into group 8", 1, {{"gep_alv", true}, {"ford", 4.0}, {"nyomasar", 3.0}},
         QStringLiteral("7001|8|Nyomás -Gép|4|1|3|ív|12")},
        {"carton of 1001 sheets cut in 2 is 501", 27, {{"biv", 1001.0}, {"vagas", 2.0}},
         QStringLiteral("2147483645|7|Papír 100 g/m2 (700x1000) H|501|1|0|ív|0")},
        {"foam of 1001 sheets cut in 2 is 500.5", 26, {{"biv", 1001.0}, {"vagas", 2.0}, {"Papirz", 5.0}},
         QStringLiteral("2147483645|7|Papír 100 kg/m3 (700x1000x5) |500,5|1|0|tábla|0")},
        {"a discount names the paper by it", 1, {{"biv", 10.0}, {"papireng", 5.0}},
         QStringLiteral("2147483645|7|Papír Eng.:5%|10|1|0|ív|0")},
    };
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Nev);
        GyekData->TKtg->RecreateDataSet();
        // The case's fields are laid over the base last, so they win over both the base row and
        // the technology.
        auto t = kalkteszt::Sor(kalkteszt::Valtozat(kalkteszt::Valtozat(IvesAlap(), {{"techkod", e.Techkod}}), e.Tag));
        // Foam and carton parts have material lists of their own, called directly here; the
        // remaining cases go through the sheet list.
        if (e.Techkod == 26)
            GyekData->ListHabAnyag(t.get());
        else if (e.Techkod == 27)
            GyekData->ListKartonAnyag(t.get());
        else
            GyekData->ListIvesDigittagKtg(t.get());
        const QStringList s = Sorok(T());
        EXPECT_TRUE(s.contains(e.Vart)) << s.join(QLatin1Char('\n')).toStdString();
    }
}

TEST_F(KtgLista, MakeReadyRowsFollowTheFlagAndZeroRowsGo)
{
    // 8 pages at 8 to a form make one form. Doubled for technology 1 it is 2 x 10 = 20, while the
    // set-up of 100 is charged once.
    auto t = kalkteszt::Sor(kalkteszt::Valtozat(
        IvesAlap(), {{"nobeig", true}, {"raallasar", 100.0}, {"formavaltasar", 10.0}, {"beigar", 0.0},
                     {"beforgar", 0.0}, {"beigido", 0.0}, {"sf", false}, {"sw", false}, {"szin2", 4.0},
                     {"oldal", 8.0}, {"maxoldal", 8.0}, {"dupla", false}}));
    GyekData->ListIvesDigittagKtg(t.get());
    // one form, doubled for a two-sided part of technology 1; make-ready
    // and own form of 0 are dropped, the run and the paper of 0 stay
    EXPECT_EQ(Sorok(T()), QStringList({"7001|2|Ráállás|1|1|100|db|100", "7001|2|Formaváltás|2|1|10|db|20",
                                       "7001|2|Nyomás -Gép|0|1|0|ív|0",
                                       "2147483645|7|Papír 100 g (700x1000) H|0|1|0|ív|0"}));
    GyekData->TKtg->RecreateDataSet();
    // The same row is changed in place, so the technology is the only difference from the list
    // above: the form change falls from 2 to 1.
    t->Edit();
    t->FieldByName(QStringLiteral("techkod"))->SetAsInteger(20);
    t->Post();
    GyekData->ListIvesDigittagKtg(t.get());
    // Technology 20 does not double the form, so one change at 10 remains.
    EXPECT_TRUE(Sorok(T()).contains(QStringLiteral("7001|2|Formaváltás|1|1|10|db|10")));
}

// The Tolvenk part list counts the paper row and the package remainder by
// one rule: stock sheets rounded up (1000 / 3 = 334, remainder 100 - 34).
TEST_F(KtgLista, TolvenkPaperAndRemainderBothRoundTheStockSheetsUp)
{
    // Papir and Maradek are texts because they go straight into the expected rows; an empty
    // Maradek stands for no remainder row.
    struct TEset {
        const char* Nev;
        double Biv, Vagas, Csomag;
        QString Papir, Maradek;   // remainder empty: no remainder row
    };
    // 1000 / 3 = 333.3 goes up to 334, and 66 more sheets fill the fourth pack of 100. 1000 / 2 =
    // 500 is exactly five packs, so nothing remains. A pack size of 0 must not be divided by and
    // gives no remainder either.
    const TEset esetek[] = {
        {"1000 in 3, packs of 100", 1000, 3, 100, QStringLiteral("334"), QStringLiteral("66")},
        {"a pack size that divides the sheets", 1000, 2, 100, QStringLiteral("500"), QString()},
        {"no pack size", 1000, 3, 0, QStringLiteral("334"), QString()},
    };
    Nyomda.kod = 1;
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Nev);
        GyekData->TKtg->RecreateDataSet();
        auto t = kalkteszt::Sor(kalkteszt::Valtozat(
            IvesAlap(), {{"biv", e.Biv}, {"vagas", e.Vagas}, {"csomagolas", e.Csomag}, {"tipusnev", QStringLiteral("Belív")},
                         {"ivesar", true}, {"Papirar", 2.0}, {"Papirsuly", 100.0}, {"lemez2", 0.0},
                         {"elokeszit", 0.0}, {"AtFord", 0.0}, {"mutacio", 0.0}, {"mutacio2", 0.0}, {"mutacio3", 0.0},
                         {"Mutar", 0.0}, {"BORITEK", false}, {"NyomasAr2", 0.0}, {"NyomFelar", 0.0}, {"Gep2", 0}}));
        GyekData->ListTolvenkIves(t.get());
        // all prices 0: the paper row, the separator and the remainder stay
        QStringList vart({QStringLiteral("7001|1|Papír 100 g /2|%1|1|2||0").arg(e.Papir)});
        // The remainder is priced at 2 a sheet, so 66 sheets come to 132.
        if (!e.Maradek.isEmpty())
            vart << QStringLiteral("7001|1|Papír - marad|%1|1|2||%2").arg(e.Maradek).arg(e.Maradek.toInt() * 2);
        // The separator belongs to group 9, so the index puts it after the rows of group 1,
        // whatever their number.
        vart << QStringLiteral("7001|9|-----------------|0|1|0||0");
        EXPECT_EQ(Sorok(T()), vart);
    }
}

TEST_F(KtgLista, TolvenkMarginRows)
{
    Nyomda.kod = 1;
    struct TEset {
        const char* Nev;
        double Fedezet, Afedezet, Fedalv;
        QStringList Vart;
    };
    // The general margin is taken on printing, prepress and binding: 10 % of 2000 is 200. The
    // material margin is 20 % of 400 = 80 and shares the first row's name. The subcontracting
    // margin, 5 % of 300 = 15, has a row under another group number, with the percentage in its
    // name.
    const TEset esetek[] = {
        {"10 % on 1000 + 500 + 500 is 200", 10, 0, 0,
         {QStringLiteral("2147483644|1|Művelet+anyag fedezet|1|1|200||200")}},
        {"material and subcontracting margins", 0, 20, 5,
         {QStringLiteral("2147483644|1|Művelet+anyag fedezet|1|1|80||80"),
          QStringLiteral("2147483646|1|Alv. fedezet 5 %|1|1|15||15")}},
        {"no margins, no rows", 0, 0, 0, {}},
    };
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Nev);
        GyekData->TKtg->RecreateDataSet();
        auto m = kalkteszt::Sor({{"kod", 1}, {"fedezet", e.Fedezet}, {"afedezet", e.Afedezet}, {"fedalv", e.Fedalv},
                                 {"nyomas", 1000.0}, {"elokeszit", 500.0}, {"koteszet", 500.0}, {"anyag", 400.0},
                                 {"alvall", 300.0}});
        GyekData->ListTolvenkFedezet(m.get());
        EXPECT_EQ(Sorok(T()), e.Vart);
    }
    // a job row without margin columns adds nothing
    auto m = kalkteszt::Sor({{"kod", 1}, {"nyomas", 1000.0}});
    // The last case left the dataset empty, so an empty list here shows that this call added
    // nothing.
    GyekData->ListTolvenkFedezet(m.get());
    EXPECT_TRUE(Sorok(T()).isEmpty());
}

// A kit of one component at 1000 for every total: 1100 x 3 + 1050 + 1200;
// the list's value is the run's, and an inactive link lists nothing.
TEST_F(KtgLista, KitComponentValueEqualsTheRunsAndIs5550)
{
    // Both active components have the same costs and margins and differ in the number of pieces.
    // The 7s of the inactive one would show up in the sums if its link were followed.
    Db().Exec(QStringLiteral(
        "insert into munka (kod, ajanlat, taska, cim, pld, mun_techkod) values (8100, 1, -1, 'készlet', 10, 70);"
        "insert into munka (kod, ajanlat, taska, cim, pld, meretx, merety, meretz, elokeszit, nyomas, koteszet, alvall,"
        " anyag, fedezet, fedalv, afedezet, egyeb) values (8101, -99, -99, 'Doboz', 100, 200, 100, 50, 1000, 1000,"
        " 1000, 1000, 1000, 10, 5, 20, 0), (8102, -99, -99, 'Nulla', 0, 1, 1, 1, 1000, 1000, 1000, 1000, 1000, 10, 5,"
        " 20, 0), (8103, -99, -99, 'Inaktív', 5, 1, 1, 1, 7, 7, 7, 7, 7, 0, 0, 0, 0);"
        "insert into munkakomp (mkomp_munkakod, mkomp_almunkakod, mkomp_x_aktiv) values (8100, 8101, true),"
        " (8100, 8102, true), (8100, 8103, false);"));
    Nyomda.kod = 5099;
    // The kit has to be costed first, since the comparison at the end reads the columns which that
    // run stores.
    ASSERT_TRUE(Szamol(8100).Sikeres());
    // Prepress, printing and binding carry 10 % each, subcontracting 5 % and material 20 %: 3300 +
    // 1050 + 1200 = 5550. Over 100 pieces that is 55,5 each. With 0 pieces the unit price stays
    // empty, but the value is still listed.
    EXPECT_EQ(Lista(8100), QStringList({"2147483645|7|Doboz 200x100x50 mm|100|1|55,5|db|5550",
                                        "2147483645|7|Nulla 1x1x1 mm|0|1||db|5550"}));
    double lista = 0;
    for (T()->First(); !T()->Eof(); T()->Next())
        lista += T()->FieldByName(QStringLiteral("TOTAL"))->AsFloat();
    // Two components of 5550 make 11100 on both sides. No tolerance for rounded rows is given, as
    // nothing is rounded here.
    EXPECT_DOUBLE_EQ(lista, Db().QueryValue(QStringLiteral(
                                "select elokeszit + nyomas + koteszet + alvall + anyag from munka where kod=8100"))
                                .toDouble());
}

// The broker list shows the price of one sheet in the total's money: price
// times sheets is the total, also for a euro price per kilogram.
TEST_F(KtgLista, BrokerPriceTimesSheetsIsTheTotalAlsoInEuro)
{
    // The first paper is priced by the sheet, the second by the kilogram in euro with a rate of
    // 400, so the second has to go through both weight and currency.
    Db().Exec(QStringLiteral(
        "insert into munka (kod, ajanlat, taska, cim, pld) values (8200, 1, -1, 'bróker', 1);"
        "insert into munkaanyag (munkaany_munkakod, munkaany_nev, munkaany_szi, munkaany_artipus, munkaany_x,"
        " munkaany_y, munkaany_suly, munkaany_iv, munkaany_ar, munkaany_arfolyam, munkaany_dev) values"
        " (8200, 'Ofszet', 'H', 0, 700, 1000, 80, 500, 2, 1, 'HUF'),"
        " (8200, 'Műnyomó', 'K', 1, 500, 1000, 100, 200, 1.5, 400, 'EUR');"));
    Nyomda.kod = 5084;
    // Lista sorts the dataset through Sorok, so the walk below meets the two papers in the order
    // they were added.
    Lista(8200);
    QStringList s;
    for (T()->First(); !T()->Eof(); T()->Next()) {
        const double ar = T()->FieldByName(QStringLiteral("AR"))->AsFloat();
        const double m = T()->FieldByName(QStringLiteral("MENNYISEG"))->AsFloat();
        // This holds for the euro paper only if its shown price has been converted too: 30 x 200 =
        // 6000. The 1.5 of the stored row would give 300.
        EXPECT_NEAR(ar * m, T()->FieldByName(QStringLiteral("TOTAL"))->AsFloat(), 1e-6);
        s << Sor(T()) + u'|' + T()->FieldByName(QStringLiteral("dev"))->AsString();
    }
    // 500 sheets at 2 a sheet; 200 x 0.05 kg x 1.5 EUR x 400 = 6000 forints, 30 a sheet
    EXPECT_EQ(s, QStringList({"2147483645|7|Ofszet 80 g (700x1000) H|500|1|2|ív|1000|HUF",
                              "2147483645|7|Műnyomó 100 g (500x1000) K|200|1|30|ív|6000|EUR"}));
}

TEST_F(KtgLista, StoredCostRowsHoursMaterialGroupAndDescriptions)
{
    // Hajtogatás refers to a stored cost type with times, while Fólia and Szállítás refer to code
    // 9999, which has no type here. That difference shows later in the hours.
    Db().Exec(QStringLiteral(
        "insert into ktg (kod, nev, beigido, gyartasido) values (8301, 'órás', 0.5, 1000);"
        "insert into munka (kod, ajanlat, taska, cim, pld) values (8300, 1, -1, 'sorok', 250);"
        "insert into tag (kod, munka, tipus, techkod, oldal, maxoldal, niv, biv, vagottx, vagotty, papirnev, papirsuly,"
        " tipusnev) values (83001, 8300, 1, 0, 4, 8, 1000, 1100, 210, 297, 'Ofszet', 90, 'Borító');"
        "insert into tagktg (kod, ktg, nev, muvelet, perdb, mennyiseg, ar, total, me) values"
        " (83001, 8301, 'Hajtogatás', 3, 1, 1001, 2, 2002, 'db'),"
        " (83001, 9999, 'Fólia', 7, 1, 10, 3, 30, 'm2');"
        "insert into munkaktg (kod, ktg, nev, muvelet, perdb, mennyiseg, ar, total, me) values"
        " (8300, 9999, 'Szállítás', 8, 1, 1, 500, 500, 'db');"));
    // Type 8301 was inserted after the module was made, so the local copy is refreshed; the hours
    // are worked out from its times.
    GyekData->RefreshLocalKtg();
    struct TEset {
        const char* Nev;
        int Nyomdakod;
        QStringList Vart;
    };
    // The tag in front of each row decides its group. Fólia moves from 2147483645 to the part's
    // own number, and from group 7 to 1, under installation 1; the job's own row stays under
    // 2147483644 in all three cases.
    const TEset esetek[] = {
        {"material rows go to the material group", 0,
         {"83001|3|Hajtogatás|1001|1|2|db|2002", "2147483644|8|Szállítás|1|1|500|db|500",
          "2147483645|7|Fólia|10|1|3|m2|30"}},
        {"a Tolvenk installation keeps them with the part as prepress", 1,
         {"83001|1|Fólia|10|1|3|m2|30", "83001|3|Hajtogatás|1001|1|2|db|2002", "2147483644|8|Szállítás|1|1|500|db|500"}},
        {"the partner edition adds nothing without fixed amounts", 6044,
         {"83001|3|Hajtogatás|1001|1|2|db|2002", "2147483644|8|Szállítás|1|1|500|db|500",
          "2147483645|7|Fólia|10|1|3|m2|30"}},
    };
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Nev);
        Nyomda.kod = e.Nyomdakod;
        QStringList tarolt;
        // The part's other rows, such as its paper, are filtered out, since only the three stored
        // rows are the subject here.
        for (const QString& s : Lista(8300))
            if (s.contains(QStringLiteral("Hajtogatás")) || s.contains(QStringLiteral("Fólia")) ||
                s.contains(QStringLiteral("Szállítás")))
                tarolt << s;
        EXPECT_EQ(tarolt, e.Vart);
    }
    // The last case left the partner edition set, so the list is built again under installation 0
    // before its fields are read.
    Nyomda.kod = 0;
    Lista(8300);
    // The dataset's Tag carries the job's number of copies.
    EXPECT_EQ(T()->Tag, 250);
    ASSERT_TRUE(T()->Locate(QStringLiteral("NEV"), QStringLiteral("Hajtogatás")));
    // 0.5 + 1001 / 1000 rounded up to two decimals
    EXPECT_DOUBLE_EQ(T()->FieldByName(QStringLiteral("ora"))->AsFloat(), 1.51);
    // The text is built from the part row: 1000 net sheets of 1100 leave 100 as allowance, and 4
    // pages on a form of 8 give two products from one form.
    EXPECT_EQ(T()->FieldByName(QStringLiteral("tagnev"))->AsString(),
              QStringLiteral("Borító: 4 oldal 0 + 0 szín 1 f./ 2 prod.  1 000 nettó ív + 100 hozzálék = 1 100 ív "
                             "(210×297) Ofszet 90 g"));
    EXPECT_EQ(T()->FieldByName(QStringLiteral("muvnev"))->AsString(), QStringLiteral("Kötészet"));
    ASSERT_TRUE(T()->Locate(QStringLiteral("NEV"), QStringLiteral("Fólia")));
    // Code 9999 has no cost type, so there are no times to work with and the field stays null
    // instead of 0.
    EXPECT_TRUE(T()->FieldByName(QStringLiteral("ora"))->IsNull());
    EXPECT_EQ(T()->FieldByName(QStringLiteral("tagnev"))->AsString(), QStringLiteral("Anyag"));
    ASSERT_TRUE(T()->Locate(QStringLiteral("NEV"), QStringLiteral("Szállítás")));
    EXPECT_EQ(T()->FieldByName(QStringLiteral("tagnev"))->AsString(), QStringLiteral("Egyéb művelet"));

    // the partner edition's fixed material amount: a row of its own, on the part
    Db().Exec(QStringLiteral("update tagktg set tktg_anyag=500 where nev='Hajtogatás'"));
    Nyomda.kod = 6044;
    // Unlike Fólia, this row of group 7 stays under the part's number and is not moved to the
    // common material group.
    EXPECT_TRUE(Lista(8300).contains(QStringLiteral("83001|7|Hajtogatás fix anyag|1|1|500|db|500")));
    // The database lives on for the rest of the suite, so the amount is taken back.
    Db().Exec(QStringLiteral("update tagktg set tktg_anyag=0 where nev='Hajtogatás'"));
}

// The finishing steps of continuous forms after a line break: the
// leporello steps with the two counts always, the perforations with their
// kinds (punching has none).
TEST_F(KtgLista, ContinuousFormDescriptionsListTheirFinishingSteps)
{
    // The three parts differ in their step fields: the first has drying and a count of 2, the
    // second a perforation kind and punching, the third nothing. Each has one stored cost row,
    // which is what carries the description into the list.
    Db().Exec(QStringLiteral(
        "insert into munka (kod, ajanlat, taska, cim, pld) values (8890, 1, -1, 'leporelló', 1);"
        "insert into tag (kod, munka, tipus, techkod, oldal, maxoldal, tipusnev, lep1, lep2, lep3, lep3db, lep5,"
        " lep5db, lep2tipus, lep4tipus) values"
        " (88901, 8890, 1, 12, 2, 2, 'Leporelló', true, false, true, 2, false, 0, null, null),"
        " (88902, 8890, 1, 14, 2, 2, 'Tekercs', false, true, false, 0, true, 0, '1:2', 'micro'),"
        " (88903, 8890, 1, 14, 2, 2, 'Üres', false, false, false, 0, false, 0, null, null);"
        "insert into tagktg (kod, ktg, nev, muvelet, perdb, mennyiseg, ar, total, me) values"
        " (88901, 9999, 'L1', 3, 1, 1, 1, 1, 'db'), (88902, 9999, 'L2', 3, 1, 1, 1, 1, 'db'),"
        " (88903, 9999, 'L3', 3, 1, 1, 1, 1, 'db');"));
    Lista(8890);
    struct TEset {
        const char* Sor;
        const char* Vart;
    };
    // L1 shows 0 db although lep5 is off, because the counts are written for technology 12 in any
    // case. L3 has no steps and keeps a single blank after the break. The leading blanks are part
    // of the text and are compared too.
    for (const TEset& e : {TEset{"L1", "  UV szárítás Mech. sorszám. 2 db 0 db"},
                           TEset{"L2", "  Hosszperforáció 1:2 Stancolás"}, TEset{"L3", " "}}) {
        SCOPED_TRACE(e.Sor);
        ASSERT_TRUE(T()->Locate(QStringLiteral("NEV"), QString::fromUtf8(e.Sor)));
        const QString nev = T()->FieldByName(QStringLiteral("tagnev"))->AsString();
        // Exactly one carriage return is required, because everything after the first one is taken
        // as the list of steps.
        ASSERT_EQ(nev.count(QLatin1Char('\r')), 1) << nev.toStdString();
        EXPECT_EQ(nev.section(QLatin1Char('\r'), 1), QString::fromUtf8(e.Vart));
    }
}

// A failing cost procedure of the controller is reported with its part; the
// other procedures and the later parts still list.
TEST_F(KtgLista, AFailingCostProcedureIsReportedAndTheOthersRun)
{
    // There are two parts, so that the test can tell a failing procedure from a failing part: only
    // 84001 raises the error.
    Db().Exec(QStringLiteral(
        "insert into munka (kod, ajanlat, taska, cim, pld) values (8400, 1, -1, 'eljárások', 1);"
        "insert into tag (kod, munka, tipus, techkod, oldal) values (84001, 8400, 1, 0, 2), (84002, 8400, 1, 0, 2);"));
    TTervixListTagKtgList* l = GyekDataModule::TechKontroller->TervixListTagKtgList();
    // Any procedure already registered could add rows of its own and spoil the exact list below,
    // so the test stops if there is one.
    ASSERT_EQ(l->Count(), 0);
    l->AddProc([](TDataSet* dsTag, TDataSet*) {
        if (dsTag->FieldByName(QStringLiteral("kod"))->AsInteger() == 84001)
            throw Exception(QStringLiteral("hibás sor"));
    });
    // Registered after the failing procedure, this one shows that the error ends only the
    // procedure that raised it: part 84001 still gets its row.
    l->AddProc([](TDataSet* dsTag, TDataSet* Tktg) {
        Hozzafuz(Tktg, {.Tag = dsTag->FieldByName(QStringLiteral("kod"))->AsInteger(), .Muvelet = 3, .Mennyiseg = 1,
                        .Nev = QStringLiteral("eljárás"), .Ar = 5, .Total = 5.0},
                 kiMindig);
    });
    auto m = Munka(8400);
    // Called directly, since Lista would count the expected message as a failure.
    const QStringList hibak = GyekData->PrepareTKtg(m.get());
    EXPECT_EQ(hibak, QStringList({"84001. tag: hibás sor"}));
    EXPECT_EQ(Sorok(T()), QStringList({"84001|3|eljárás|1|1|5||5", "84002|3|eljárás|1|1|5||5"}));
    // The two procedures sit in the controller's list and would run in every later listing, so the
    // controller is replaced by a new one. The pointer l is no longer valid after this.
    delete GyekDataModule::TechKontroller;
    GyekDataModule::TechKontroller = new TTechKontroller();
}

TEST_F(KtgLista, MountingListsItsFirstRowOnly)
{
    // The second mounting row is filled with 99s and 1s, so any use of it would change a number in
    // the expected list.
    Db().Exec(QStringLiteral(
        "insert into kasirgep (kod, nev) values (1, 'Kasírgép');"
        "insert into munka (kod, ajanlat, taska, cim, pld) values (8500, 1, -1, 'kasír', 1);"
        "insert into tag (kod, munka, tipus, techkod, oldal, vagas, papirnev, papirar, ivesar) values"
        " (85001, 8500, 1, 0, 2, 2, 'Karton', 3, true);"
        "insert into kasirtag (tag, kasirgep, kasirmod, kasirx, kasiry, kasirvagas, kasirbeig, kasirar, kasirrag,"
        " kasiriv, kasirm2, kasirpapirar, kasirszi, kasirmegjegyzes) values"
        " (85001, 1, 1, 1000, 500, 2, 1000, 20, 5, 101, 40, 100, 'H', 'matt'),"
        " (85001, 1, 0, 1, 1, 1, 99, 99, 99, 1, 1, 99, '', '');"));
    // The switch is global, so it is on for this one listing only and goes off again before the
    // comparison.
    GyekDataModule::TechnologiaKapcsolok.Set(11, true);
    const QStringList s = Lista(8500);
    GyekDataModule::TechnologiaKapcsolok.Set(11, false);
    // 51 mounting sheets of 0.5 m2; the counter-sheet: 51 sheets at 3
    EXPECT_EQ(s, QStringList({"85001|3|Kasírozás - beigazítás|1|1|1000|db|1000", "85001|3|Kasírgép|40|1|20|m2|800",
                              "2147483645|7|Kasírozás - ragasztó|40|1|5|m2|200",
                              "2147483645|7|Ismeretlen papír H matt|25,5|1|100|m2|2550",
                              "2147483645|7|Nyomatlan ellenkasír - Karton|51|1|3|ív|153"}));
}

}  // namespace

namespace {

// Which list a part gets, by installation and technology: the run row of a
// sheet list shows it; a registered list of another subsystem is called
// with the part, the job and the dataset.
TEST_F(KtgLista, EachPartGetsTheListOfItsInstallationAndTechnology)
{
    // The parts have the same printing values and differ only in technology, so whether a run row
    // appears depends on the list chosen and not on the amounts.
    Db().Exec(QStringLiteral(
        "insert into munka (kod, ajanlat, taska, cim, pld, arfolyam) values (8600, 1, -1, 'választás', 3, 1);"
        "insert into tag (kod, munka, tipus, techkod, oldal, ford, nyomasiv, nyomasar, tnyomasmod, vagas) values"
        " (86001, 8600, 1, 28, 2, 10, 1, 5, 1, 1), (86002, 8600, 1, 20, 2, 10, 1, 5, 1, 1),"
        " (86003, 8600, 1, 50, 2, 10, 1, 5, 1, 1), (86004, 8600, 1, 777, 2, 10, 1, 5, 1, 1),"
        " (86005, 8600, 1, 12, 2, 10, 1, 5, 1, 1);"));
    QStringList hivasok;
    // The callback notes the part, the job and whether it was given the module's own dataset,
    // shown as 1. It holds a reference to hivasok, so it must not stay registered after this test
    // ends.
    RegisterTagKtgLista(12, [&](TDataSet* dsTag, TDataSet* dsMunka, TDataSet* Tktg) {
        hivasok << QStringLiteral("%1 %2 %3")
                       .arg(dsTag->FieldByName(QStringLiteral("kod"))->AsInteger())
                       .arg(dsMunka->FieldByName(QStringLiteral("kod"))->AsInteger())
                       .arg(Tktg == GyekData->TKtg);
    });
    struct TEset {
        const char* Nev;
        int Nyomdakod;
        QStringList Futasok;   // parts with a run row
    };
    // Technology 20 has a run row under both installations, and 28 only under 372. Technologies 50
    // and 777 get none under either.
    const TEset esetek[] = {
        {"die-cut parts get the die-cut list, info and unknown parts nothing", 0, {"86002"}},
        {"a Selund installation lists die-cut parts as sheets", 372, {"86001", "86002"}},
    };
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Nev);
        Nyomda.kod = e.Nyomdakod;
        QStringList futasok;
        // The run row serves as the mark of a sheet list; the first field of its text is the
        // part's number.
        for (const QString& s : Lista(8600))
            if (s.contains(QStringLiteral("|Nyomás -")))
                futasok << s.section(QLatin1Char('|'), 0, 0);
        EXPECT_EQ(futasok, e.Futasok);
    }
    // One call for each of the two cases: the list registered for technology 12 is used under both
    // installations.
    EXPECT_EQ(hivasok, QStringList({"86005 8600 1", "86005 8600 1"}));
    ClearTagKtgListak();
}

// An envelope part: the die-cutter on sheets, the window and envelope
// machines on pieces, a step of price 0 not at all, the run row even with
// an empty total.
TEST_F(KtgLista, EnvelopeFinishingStepsOnSheetsAndPieces)
{
    // The second window step has a machine but a price of 0, and the first has a make-ready time
    // of 0. The one must leave no row at all, the other only its running row.
    Db().Exec(QStringLiteral(
        "insert into gep (kod, nev) values (8701, 'Stancoló'), (8702, 'Ablakozó'), (8703, 'Borítékoló');"
        "insert into munka (kod, ajanlat, taska, cim, pld) values (8700, 1, -1, 'boríték', 1);"
        "insert into tag (kod, munka, tipus, techkod, oldal) values (87001, 8700, 1, 100, 1);"
        "insert into bortag (tag, lstanc, stancgep, bortag_stancbeigido, bortag_stancar, bortag_stancsebesseg,"
        " lablak1, ablakgep1, bortag_ablakbeigido1, bortag_ablakar1, bortag_ablaksebesseg1, lablak2, ablakgep2,"
        " bortag_ablakar2, lragaszt, boritekgep, bortag_boritekbeigido, bortag_boritekar, bortag_boriteksebesseg)"
        " values (87001, true, 8701, 0.5, 1000, 2000, true, 8702, 0, 600, 3000, true, 8702, 0, true, 8703, 1, 900, 6000);"));
    // The machines were inserted after the module was made; without the refresh their names could
    // not be found for the rows.
    GyekData->RefreshLocalGep();
    // The part row exists only in memory, while its finishing data is read from bortag, so kod has
    // to match the 87001 stored there.
    auto t = kalkteszt::Sor(kalkteszt::Valtozat(
        IvesAlap(), {{"kod", 87001}, {"techkod", 100}, {"gepnev", QStringLiteral("Ofszet")}, {"BIv", 3000.0},
                     {"NIv", 2800.0}, {"biv", 3000.0}, {"maxoldal", 4.0}, {"beigido", 0.5}, {"nyomasar", 8000.0},
                     {"ford", 3000.0}, {"nyomasiv", 0.0}, {"tnyomasmod", 1.0}}));
    GyekData->ListBoritek(t.get());
    // 3000 sheets; 12000 pieces; the second window has no price
    EXPECT_EQ(Sorok(T()), QStringList({"87001|2|Beigazítás - Stancoló|0,5|1|1000|db|500",
                                       "87001|2|Stancoló|3000|2000|1000|ív|1500",
                                       "87001|2|Ablakozó|12000|3000|600|db|2400",
                                       "87001|2|Beigazítás|0,5|1|8000|óra|4000",
                                       "87001|2|Nyomás -Ofszet|3000|0|8000|ív|",
                                       "87001|2|Beigazítás - Borítékoló|1|1|900|db|900",
                                       "87001|2|Borítékoló|12000|6000|900|db|1800",
                                       "2147483645|7|Papír 100 g (700x1000) H|3000|1|0|ív|0"}));
}

}  // namespace

}  // namespace test_gyekdata_koltseglista
