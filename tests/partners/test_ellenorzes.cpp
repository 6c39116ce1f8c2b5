// The checks of a partner's data: tax numbers by country type with their
// exact message lines, the group tax rule, the postcode look-up and the bank
// account hint.
#include "partners/iranyitoszam.h"
#include "partners/partcimek.h"
#include "partners/partner.h"
#include "partners/partnerellenorzes.h"
#include "partners/partnerinit.h"
#include "partners/partnerstat2.h"
#include "partners/taskakereses.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace test_ellenorzes {

namespace {

// Starts with a line break and " - ", so findings can simply be joined: "12345678-0-01" expects
// Afa(...) + Megye(...) with no separator between them. The comparison below is exact, so a change
// of one character in the routine's text must be made here too.
const QString CHossz = QStringLiteral("\r\n - Az adószám nem megfelelelő hosszúságú!");
const QString CEuHossz = QStringLiteral("\r\n - Az EU adószám nem megfelelelő hosszúságú! [A-Z]{2}[0-9A-Z]{2,13}");

// Quotes the number as it was handed in, hyphens included, not the digits left after stripping:
// the row "1234567A-2-41" expects that whole text between the quotation marks.
QString Karakterek(const char* Szam)
{
    return QStringLiteral("\r\n - Az adószámában érvénytelen karakterek szerepelnek (\"") + QString::fromUtf8(Szam) +
           QStringLiteral("\")!");
}
// The 9th digit is counted without the separators: in 12345678-6-41 it is the 6, outside 1-5.
QString Afa(const char* Szam)
{
    return QStringLiteral("\r\n - Az adószámában érvénytelen az Áfakód (\"") + QString::fromUtf8(Szam) +
           QStringLiteral("\")! \r\n- A 9. szám csak 1-5 közötti érték lehet!");
}
// Counted without separators as well: digits 10 and 11 of 12345678-2-45 are the 45.
QString Megye(const char* Szam)
{
    return QStringLiteral("\r\n - Az adószámában érvénytelen a Megyekód (\"") + QString::fromUtf8(Szam) +
           QStringLiteral("\")! \r\n - A 10. és a 11. szám hibás!");
}

// The returned flag does not say that the number is right. Every malformed row expects true
// together with a message; false is expected just for the blank number. Callers therefore have to
// look at the message to learn about a format fault.
TEST(Adoszam, CasesByCountryTypeGiveTheExactLines)
{
    struct TEset {
        const char* Nev;
        const char* Szam;
        const char* Tipus;
        bool Eredmeny;
        QString Uzenet;
    };
    // The length and position checks use the digits left after other characters are dropped.
    // "12345678-2-41X" still leaves 11 digits, so it gets the character line alone;
    // "1234567A-2-41" leaves 10 and gets both lines. With 10 digits the positions have shifted, so
    // "1234567-6-01" reports neither its 6 nor its 01. For the EU type 2 letters and 2 to 13
    // characters are wanted: "DE1" has one, "DE12345678901234" has fourteen.
    const TEset esetek[] = {
        {"domestic with hyphens", "12345678-2-41", "0", true, {}},
        {"domestic with blanks, trimmed", "  12345678 2 41 ", "0", true, {}},
        {"VAT code 6", "12345678-6-41", "0", true, Afa("12345678-6-41")},
        {"VAT code 0 and county 01", "12345678-0-01", "0", true, Afa("12345678-0-01") + Megye("12345678-0-01")},
        {"county 21", "12345678-2-21", "0", true, Megye("12345678-2-21")},
        {"county 45", "12345678-2-45", "0", true, Megye("12345678-2-45")},
        {"county 50", "12345678-2-50", "0", true, Megye("12345678-2-50")},
        {"county 51 accepted", "12345678-2-51", "0", true, {}},
        {"county 02 accepted", "12345678-1-02", "0", true, {}},
        {"10 digits: only the length line", "1234567-6-01", "0", true, CHossz},
        {"a letter, 11 digits left", "12345678-2-41X", "0", true, Karakterek("12345678-2-41X")},
        {"a letter, 10 digits left", "1234567A-2-41", "0", true, Karakterek("1234567A-2-41") + CHossz},
        {"EU two letters and 8 digits", "HU12345678", "1", true, {}},
        {"EU lower case: characters only", "hu12345678", "1", true, Karakterek("hu12345678")},
        {"EU two letters and a digit", "DE1", "1", true, CEuHossz},
        {"EU with a hyphen", "AT-U1234567", "1", true, Karakterek("AT-U1234567")},
        {"EU 16 characters", "DE12345678901234", "1", true, CEuHossz},
        {"outside the EU not examined", "???", "2", true, {}},
        {"private person not examined", "abc", "3", true, {}},
        {"empty", "   ", "0", false, {}},
    };
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Nev);
        // Filled beforehand so that a routine which merely appends, or leaves the text alone on
        // success, fails: the old word would stay in the result.
        QString uzenet = QStringLiteral("régi");
        EXPECT_EQ(Partner::AdoszamEllenorzes(QString::fromUtf8(e.Szam), QString::fromLatin1(e.Tipus), uzenet),
                  e.Eredmeny);
        EXPECT_EQ(uzenet.toStdString(), e.Uzenet.toStdString());
    }
}

TEST(Adoszam, SplitAndGroupRule)
{
    QString alap, afa, megye;
    Partner::AdoszamBontas(QStringLiteral("12345678-4-41"), alap, afa, megye);
    EXPECT_EQ(QStringList({alap, afa, megye}), QStringList({"12345678", "4", "41"}));
    // Reuses the three strings of the first split, so it also shows that "4" and "41" are cleared
    // when the number is too short to hold these parts.
    Partner::AdoszamBontas(QStringLiteral("1234"), alap, afa, megye);
    EXPECT_EQ(QStringList({alap, afa, megye}), QStringList({"1234", "", ""}));

    struct TEset {
        const char* Nev;
        const char* Szam;
        const char* Csoport;
        const char* Tipus;
        bool Eredmeny;
    };
    // Code 4 in a domestic number asks for a group number whose own code is 5: 87654321-5-41
    // passes, 87654321-2-41 does not. The same code 4 passes for types "1" and "2" even with an
    // empty group number.
    const TEset esetek[] = {
        {"member with group number", "12345678-4-41", "87654321-5-41", "0", true},
        {"member with group of code 2", "12345678-4-41", "87654321-2-41", "0", false},
        {"member without group", "12345678-4-41", "", "0", false},
        {"VAT code 2 needs none", "12345678-2-41", "", "0", true},
        {"EU partner always passes", "12345678-4-41", "", "1", true},
        {"outside the EU always passes", "12345678-4-41", "", "2", true},
    };
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Nev);
        EXPECT_EQ(Partner::CsoportAdoszamEllenorzes(QString::fromUtf8(e.Szam), QString::fromUtf8(e.Csoport),
                                                     QString::fromLatin1(e.Tipus)),
                  e.Eredmeny);
    }
    EXPECT_EQ(Partner::CsoportAdoszamHiba().toStdString(),
              "Az adószám 4-es adókódú. Nincs megadva az 5-ös adókódú csoport adószám! Kitöltése kötelező!");
}

TEST(Iranyitoszam, LargeCitiesByExclusiveRangesThenTheDirectory)
{
    struct TEset {
        const char* Irsz;
        const char* Varos;
    };
    // 1000 and 1999 lie on the excluded bounds of the Budapest range and yield nothing, while 1117
    // inside it is answered. 3535, 6728 and 7635 are bounds too but still give their city, because
    // the directory has rows for them.
    const TEset esetek[] = {
        {"1117", "Budapest"}, {"1000", ""},          {"1999", ""},           {"3501", "Miskolc"},
        {"3535", "Miskolc"},  {"4033", "Debrecen"},  {"6727", "Szeged"},     {"6728", "Szeged"},
        {"7634", "Pécs"},     {"7635", "Pécs"},      {"9029", "Győr"},       {"2086", "Tinnye"},
        {"9985", "Felsőszölnök"}, {"2001", ""},      {"", ""},
    };
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Irsz);
        EXPECT_EQ(Partner::GetCityName(QString::fromLatin1(e.Irsz)).toStdString(), e.Varos);
    }
}

// The bounds of the ranges are excluded: a directory that names other
// settlements on them is asked for exactly those codes.
TEST(Iranyitoszam, TheRangeBoundsComeFromTheDirectory)
{
    // A reference to the shared directory that GetCityName reads, so Beallitas below changes its
    // answers. The old rows are copied first and put back at the end; the checks between are
    // EXPECT, which do not leave the test before that.
    Iranyitoszam::TJegyzek& j = Iranyitoszam::Jegyzek();
    const QList<Iranyitoszam::TSor> regi = j.Sorok();
    // "Soha" must not appear: 7634 lies inside the Pécs range, so the range answers before the
    // directory is asked. 3534 has no row and still gives Miskolc, one below the excluded 3535.
    j.Beallitas({{QStringLiteral("1000"), QStringLiteral("Ezres")},
                 {QStringLiteral("3500"), QStringLiteral("Alsó")},
                 {QStringLiteral("3535"), QStringLiteral("Felső")},
                 {QStringLiteral("6728"), QStringLiteral("Tápé")},
                 {QStringLiteral("7635"), QStringLiteral("Pécsbánya")},
                 {QStringLiteral("7634"), QStringLiteral("Soha")}});
    struct TEset {
        const char* Irsz;
        const char* Varos;
    };
    const TEset esetek[] = {{"1000", "Ezres"}, {"3500", "Alsó"},      {"3535", "Felső"}, {"3534", "Miskolc"},
                            {"6728", "Tápé"},  {"7635", "Pécsbánya"}, {"7634", "Pécs"}};
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Irsz);
        EXPECT_EQ(Partner::GetCityName(QString::fromLatin1(e.Irsz)).toStdString(), e.Varos);
    }
    j.Beallitas(regi);
}

TEST(Iranyitoszam, InstallationFileReplacesTheOwnTable)
{
    QTemporaryDir dir;
    const QString nev = dir.filePath(QStringLiteral("iranyitoszamok.txt"));
    QFile f(nev);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Five lines of which four are kept: the one without a tab is dropped, while the row with an
    // empty code and the second 2011 stay in the table.
    f.write("\tBudapest\n2011\tBudakalász\nrossz sor\n2011\tMásodik\n8000\tSzékesfehérvár\n");
    // Closed before loading, so that the buffered text is in the file when Betoltes opens it.
    f.close();
    Iranyitoszam::TJegyzek j;
    ASSERT_TRUE(j.Betoltes(nev));
    EXPECT_EQ(j.Sorok().size(), 4);
    EXPECT_EQ(j.Varos(QStringLiteral("2011")), QStringLiteral("Budakalász")) << "the first row of a code";
    EXPECT_EQ(j.Varos(QString()), QString()) << "rows without a code are never found";
    EXPECT_EQ(j.Varos(QStringLiteral("2000")), QString());
    EXPECT_FALSE(j.Betoltes(dir.filePath(QStringLiteral("nincs.txt"))));
    EXPECT_EQ(j.Sorok().size(), 4) << "a missing file leaves the table";
}

TEST(Bankszamla, HintForInvalidNumbers)
{
    EXPECT_EQ(Partner::BankszamlaHint(QString()), QString());
    // With the weights 9, 7, 3, 1 repeated, 11773016 sums to 80 and 12345676 to 150, both
    // divisible by 10. Ending in 7 the second half gives 151 and the hint appears.
    EXPECT_EQ(Partner::BankszamlaHint(QStringLiteral("11773016-12345676")), QString());
    EXPECT_EQ(Partner::BankszamlaHint(QStringLiteral("11773016-12345677")),
              QStringLiteral("Nem érvényes magyar bankszámlaszám!"))
        << "second check digit wrong";
    EXPECT_EQ(Partner::BankszamlaHint(QStringLiteral("12345678901234567890")),
              QStringLiteral("Nem érvényes magyar bankszámlaszám!"))
        << "20 digits";
}

// The library's start-up hands the register's seams and the address list's
// postcode look-up to the units that serve them.
TEST(PartnerInit, SeamsReachTheRoutinesOfTheLibrary)
{
    PartnerInit::Initialization();
    // ASSERT, because the next lines call the procedure and an empty one could not be called.
    ASSERT_TRUE(PartCimek::GetCityNameProc);
    EXPECT_EQ(PartCimek::GetCityNameProc(QStringLiteral("6727")), QStringLiteral("Szeged"));
    EXPECT_EQ(PartCimek::GetCityNameProc(QStringLiteral("1999")), QString());
    EXPECT_TRUE(Partner::NevKeresesProc);
    EXPECT_TRUE(Partner::BoritekNyomtatasProc);
    EXPECT_TRUE(PartnerStat2::PartnerValasztoMegnyitasProc);
    EXPECT_TRUE(Taskakereses::PartnerValasztoMegnyitasProc);
}

}  // namespace

}  // namespace test_ellenorzes
