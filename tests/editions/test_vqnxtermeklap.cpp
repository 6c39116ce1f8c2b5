// The product sheet: subtotals per semi-finished article, the operation
// and material sums, the price per copy cut to two decimals, the summed
// materials, and the styles by row kind.
#include "editions/vqnx/vqnxtermeklap.h"

#include "platform/core/utf8.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "platform/gui/forms.h"

#include <gtest/gtest.h>

namespace test_vqnxtermeklap {

namespace {

using VQNXTermeklap::TSor;

// Article-number lines: kod, parentkod, tipus, linkeles, cikkszam, total,
// mennyiseg, nemfeladott.
struct TForras {
    // Szulo becomes parentkod: the test data gives -1 to the rows of the first article and 1, the
    // first article's kod, to those of the second.
    int Kod, Szulo;
    const char* Tipus;
    bool Link;
    const char* Cikkszam;
    double Total, Mennyiseg;
    bool Nemfeladott = false;
};

class VqnxTermeklap : public ::testing::Test {
protected:
    // Defines the fields, opens D and appends the rows in the order given. Call it once per test:
    // gtest builds a new fixture, and so a new D, for each test, and a second call would add the
    // same field names again.
    void Tolt(std::initializer_list<TForras> Sorok)
    {
        for (const char* n : {"tipus", "cikkszam", "nev", "me", "megjegyzes"})
            D.FieldDefs().Add(L(n), ftWideString, 50);
        for (const char* n : {"kod", "parentkod"})
            D.FieldDefs().Add(L(n), ftInteger);
        for (const char* n : {"mennyiseg", "norma", "ora", "ar", "total", "KZWMennyiseg", "KZWRefMennyiseg"})
            D.FieldDefs().Add(L(n), ftFloat);
        for (const char* n : {"linkeles", "nemfeladott"})
            D.FieldDefs().Add(L(n), ftBoolean);
        D.CreateDataSet();
        // Fields not set here, such as norma, ora, ar and me, keep whatever Append leaves in them.
        for (const TForras& s : Sorok) {
            D.Append();
            D.FieldByName(L("kod"))->SetAsInteger(s.Kod);
            D.FieldByName(L("parentkod"))->SetAsInteger(s.Szulo);
            D.FieldByName(L("tipus"))->SetAsString(L(s.Tipus));
            D.FieldByName(L("linkeles"))->SetAsBoolean(s.Link);
            D.FieldByName(L("cikkszam"))->SetAsString(L(s.Cikkszam));
            D.FieldByName(L("nev"))->SetAsString(L(s.Cikkszam) + L(" neve"));
            D.FieldByName(L("total"))->SetAsFloat(s.Total);
            D.FieldByName(L("mennyiseg"))->SetAsFloat(s.Mennyiseg);
            D.FieldByName(L("nemfeladott"))->SetAsBoolean(s.Nemfeladott);
            // The same pair for all rows; it comes back as the text "2/1000" in the KZW of the
            // result.
            D.FieldByName(L("KZWMennyiseg"))->SetAsFloat(2);
            D.FieldByName(L("KZWRefMennyiseg"))->SetAsFloat(1000);
            D.Post();
        }
    }
    // Each row as cikkszam|nev|total|kind|link, the sum rows by name.
    static QStringList Szoveg(const std::vector<TSor>& r)
    {
        QStringList l;
        // An invalid Total gives an empty text, not 0, so a spacer row prints as four bare bars
        // while an article's head row shows its 0.
        for (const TSor& s : r)
            l << QStringList{s.Cikkszam, s.Nev, s.Total.isValid() ? QString::number(s.Total.toDouble()) : QString(),
                             s.Tipus, s.Link ? L("L") : QString()}
                     .join(u'|');
        return l;
    }
    TClientDataSet D;
};

// Subtotals are 100+40+7 = 147 and 60+5 = 65. N is a material row flagged nemfeladott and counts
// with the operations: 100+5 = 105, against 40+7+60 = 107 for materials. Both splits add up to
// 212. The closing summary merges the two P rows and leaves out the linked F0 and N.
TEST_F(VqnxTermeklap, SubtotalsSumsAndTheMaterialSummary)
{
    // Two semi-finished articles of one chain; paper P twice, a linked
    // material, a material not to be submitted.
    Tolt({{1, -1, "sor", false, "F1", 0, 1},
          {1, -1, "", false, "OP1", 100, 2},
          {1, -1, "anyagsor", false, "P", 40, 10},
          {1, -1, "anyagsor", true, "F0", 7, 1},
          {2, 1, "sor", false, "F2", 0, 1},
          {2, 1, "anyagsor", false, "P", 60, 15},
          {2, 1, "anyagsor", false, "N", 5, 1, true}});
    const std::vector<TSor> r = VQNXTermeklap::Sorok(&D, 1000);
    EXPECT_EQ(Szoveg(r), (QStringList{L("F1|F1 neve|0|ujtag|"), L("OP1|OP1 neve|100||"), L("P|P neve|40|anyagsor|"),
                                      L("F0|F0 neve|7|anyagsor|L"), L("||147|ar|"), L("||||"), L("F2|F2 neve|0|ujtag|"),
                                      L("P|P neve|60|anyagsor|"), L("N|N neve|5|anyagsor|"), L("||65|ar|"),
                                      L("|Művelet|105|ar|"), L("|Anyag|107|ar|"),
                                      L("|Összesen (1 000 pld)|212|total|"), L("||||"), L("||||"),
                                      L("P|P neve|100|anyagsor|")}));
    // The merged P row adds the quantities as well as the totals: 10 + 15.
    EXPECT_EQ(r.back().Mennyiseg.toDouble(), 25);
    EXPECT_EQ(r[1].KZW, u"2/1000");
    // Row 12 is the grand total: 212 over 1000 copies is 0.212, kept as 0.21.
    EXPECT_EQ(r[12].Ar.toDouble(), 0.21);
}

TEST_F(VqnxTermeklap, PricePerCopyIsCutToTwoDecimals)
{
    Tolt({{1, -1, "", false, "OP", 12345, 1}});
    // 12345 over 1000 copies is 12.345 and must give 12.34, where rounding the half up would give
    // 12.35. With 0 copies there is nothing to divide by, and the price stays an invalid QVariant.
    struct TEset {
        double Total;
        int Pld;
        QVariant Vart;
    } esetek[] = {{12345, 1000, 12.34}, {12339.99, 1000, 12.34}, {12345, 0, QVariant()}};
    for (const TEset& e : esetek) {
        // The single row is rewritten for each case; First puts the cursor back on it wherever the
        // previous call of Sorok left it.
        D.First();
        D.Edit();
        D.FieldByName(L("total"))->SetAsFloat(e.Total);
        D.Post();
        const std::vector<TSor> r = VQNXTermeklap::Sorok(&D, e.Pld);
        // With no materials to sum up, the list ends in the total and two spacer rows, so the
        // total is third from the end. The assertion on its kind stops the test if that layout
        // changes.
        const TSor& ossz = r[r.size() - 3];
        ASSERT_EQ(ossz.Tipus, u"total");
        EXPECT_EQ(ossz.Ar, e.Vart) << e.Total << " " << e.Pld;
    }
    EXPECT_EQ(VQNXTermeklap::OsszesenSzoveg(1234567), L("Összesen (1 234 567 pld)"));
}

TEST_F(VqnxTermeklap, SheetShowsTheRowsWithTheirKindsStyles)
{
    // Eight rows come of these two: the article, its material, the subtotal, the three sum rows
    // and two spacers. The linked F0 adds no summary row.
    Tolt({{1, -1, "sor", false, "F1", 0, 1}, {1, -1, "anyagsor", true, "F0", 7, 1}});
    std::unique_ptr<TVQNXTermeklapForm> f(CreateForm<TVQNXTermeklapForm>(nullptr));
    f->VQNXTermeklapKitoltes(&D, 500);
    EXPECT_EQ(f->Sorok->RecordCount(), 8);
    EXPECT_EQ(f->windowTitle(), L("Terméklap"));
    // Stilus chooses by row kind, link flag and column together: the same ujtag row has one style
    // for its article number and another for its name.
    EXPECT_EQ(f->Stilus(L("ujtag"), false, L("cikkszam")), f->styleFelkeszCikkszam);
    EXPECT_EQ(f->Stilus(L("ujtag"), false, L("nev")), f->styleSargaBold);
    EXPECT_EQ(f->Stilus(L("anyagsor"), true, L("nev")), f->styleLink);
    EXPECT_EQ(f->Stilus(L("anyagsor"), false, L("total")), f->styleKisKitty);
    EXPECT_EQ(f->Stilus(L("total"), false, L("total")), f->styleSzurkeBold);
    // An empty kind, as operation rows have, gets no style for the name, which is reported as
    // nullptr.
    EXPECT_EQ(f->Stilus(QString(), false, L("nev")), nullptr);
}

}  // namespace

}  // namespace test_vqnxtermeklap
