// The values of a bundle label's fields: the bundle counts and their
// refusals, the weight of a bundle, free-text lines taken in turn (the last
// one repeated), and the article before the job bag.

#include "dispatch/labels/kotegcimkeadat.h"

#include "platform/core/exceptions.h"

#include <gtest/gtest.h>

#include "platform/core/utf8.h"

namespace test_kotegcimkeadat {

namespace {

using namespace KotegCimkeAdat;

// Fills label data by hand and compares the text that TErtekek returns for a numeric field code.
// Tests start from these values and change single fields, so each expectation depends on few
// inputs. Where the order of free-text lines matters they keep one TErtekek, because it remembers
// between calls which line comes next.
TAdatok Alap()
{
    TAdatok a;
    a.Taskaszam = L("2026/500");
    a.TaskaCim = L("Naptár");
    a.Megrendelo = L("Vevő Kft");
    a.TaskaCikkszam = L("T-1");
    a.MeretX = 210;
    a.MeretY = 297;
    a.Pld = 1050;
    a.Koteg = 100;
    a.Sorszam = L("0001");
    a.Ma = QDate(2026, 12, 19);
    return a;
}

// Each call builds a new TErtekek, so free text starts again at the first line.
std::string Ertek(const TAdatok& A, int Kod)
{
    TErtekek e(A);
    return e.Ertek(Kod, QStringLiteral("yyyy.mm.dd"), L("fix")).toStdString();
}

TEST(KotegCimke, CountsAndTheirRefusals)
{
    // 1050 / 100 gives 10 whole bundles, and the remaining 50 copies need an eleventh label; 1000
    // divides evenly and adds none.
    const TKotegek k = Kotegek(1050, 100);
    EXPECT_EQ(k.Osszes, 10);
    EXPECT_EQ(k.OsszesCimke, 11);
    EXPECT_EQ(Kotegek(1000, 100).OsszesCimke, 10);
    TAdatok a = Alap();
    EXPECT_EQ(Ertek(a, 12), "11");
    EXPECT_EQ(Ertek(a, 5), "1 050");
    // The label field shows a dash for a zero bundle size, whereas calling Kotegek directly
    // throws.
    a.Koteg = 0;
    EXPECT_EQ(Ertek(a, 12), "-");
    struct {
        double Pld;
        int Koteg;
        const char* Uzenet;
    } hibak[] = {{0, 100, "Nincs példányszám!"}, {1050, 0, "Nincs csomagolás!"}};
    for (const auto& h : hibak) {
        try {
            Kotegek(h.Pld, h.Koteg);
            ADD_FAILURE() << h.Uzenet;
        } catch (const Exception& x) {
            EXPECT_EQ(x.Message(), L(h.Uzenet));
        }
    }
}

TEST(KotegCimke, BundleWeight)
{
    TAdatok a = Alap();
    a.EkaerSuly = 12.5;
    a.Koteg = 40;
    // 12.5 g times 40 copies is 500 g.
    EXPECT_EQ(Ertek(a, 45), "0,50 kg");
    // Without a unit weight: the job bag's 30 kg over 2,000 copies is 15 g.
    a.EkaerSuly = 0;
    a.TaskaPld = 2000;
    a.Suly = 30;
    EXPECT_DOUBLE_EQ(DarabSuly(a), 15);
    // TdSuly takes precedence over Suly, which is still 30: 40 kg over 2000 copies is 20 g.
    a.TdSuly = 40;
    EXPECT_DOUBLE_EQ(DarabSuly(a), 20);
    // With no copies to divide by, the weight field stays empty.
    a.TaskaPld = 0;
    EXPECT_EQ(Ertek(a, 45), "");
}

TEST(KotegCimke, FreeTextLinesAndTheArticleFirst)
{
    TAdatok a = Alap();
    a.Szabadszoveg = {L("első sor")};
    TErtekek e(a);
    // Two cells of code 17 and one line: the line in both.
    EXPECT_EQ(e.Ertek(17, QString(), QString()), L("első sor"));
    EXPECT_EQ(e.Ertek(17, QString(), QString()), L("első sor"));
    a.Szabadszoveg = {L("a"), L("b")};
    TErtekek m(a);
    EXPECT_EQ(m.Ertek(17, QString(), QString()), L("a"));
    EXPECT_EQ(m.Ertek(19, QString(), QString()), L("b")) << "no article EAN: the next line";
    // Code 24 draws on the same lines as 17 and 19; both are used up, so the last one repeats.
    EXPECT_EQ(m.Ertek(24, QString(), QString()), L("b"));
    a.Szabadszoveg.clear();
    EXPECT_EQ(Ertek(a, 17), "");

    // The last four codes give the same text with or without an article, and 99 yields an empty
    // one.
    struct {
        int Kod;
        const char* Taska;
        const char* Cikk;
    } esetek[] = {{2, "Naptár", "Falinaptár"},
                  {3, "2026/500 Naptár", "2026/500. Falinaptár"},
                  {21, "T-1", "C-9"},
                  {26, "210x297mm", "100x50x20mm"},
                  {44, "210 x 297", "A4"},
                  {15, "2026.12.19", "2026.12.19"},
                  {20, "fix", "fix"},
                  {13, "000", "000"},
                  {99, "", ""}};
    TAdatok c = Alap();
    c.VanCikk = true;
    c.CikkNev = L("Falinaptár");
    c.CikkCikkszam = L("C-9");
    c.CikkMeretX = 100;
    c.CikkMeretY = 50;
    c.CikkMeretZ = 20;
    c.CikkMeret = L("A4");
    for (const auto& e2 : esetek) {
        EXPECT_EQ(Ertek(Alap(), e2.Kod), e2.Taska) << e2.Kod;
        EXPECT_EQ(Ertek(c, e2.Kod), e2.Cikk) << e2.Kod;
    }
    // The label's own title outranks the article name, while code 3 keeps the job bag number in
    // front.
    c.CimkeCim = L("Helyette");
    EXPECT_EQ(Ertek(c, 2), "Helyette");
    EXPECT_EQ(Ertek(c, 3), "2026/500. Helyette");
    c.FSC = true;
    // The trailing space must not reach the label.
    c.FSCTipus = L("Mix ");
    EXPECT_EQ(Ertek(c, 37), "FSC Mix");
}

}  // namespace

}  // namespace test_kotegcimkeadat
