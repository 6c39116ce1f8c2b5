// The offer letter editor: the price modes with their roundings, the part
// texts per installation, the recipients' address lines, and the editor on
// the test server: a new letter from a quote and a template, registering
// in one transaction, a failure that leaves nothing, a copy.

#include "quotes/letters/level.h"
#include "quotes/ajanlatlevel.h"
#include "quotes/letters/levelarmodok.h"
#include "quotes/letters/levelcimzettek.h"
#include "quotes/letters/levelfo_csoportositasa.h"
#include "quotes/letters/leveltagarak.h"
#include "quotes/letters/ujtag.h"
#include "quotes/tolvenkajanlat.h"

#include "costing/engine/gyekdatamodule.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "platform/core/datetime.h"
#include "platform/core/exceptions.h"
#include "platform/db/clientdataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"
#include "ui/cxtervixdevcombo.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/forms.h"
#include "tests/quotes/ajanlatsuite.h"
#include "ui/htmleditor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <iostream>
#include <memory>

namespace test_levelform {

namespace {

// A version row of the letter with its calculated prices.
std::unique_ptr<TClientDataSet> Verzio(double Tekercs = 0, double Kg = 25.4)
{
    // Builds a single posted row, so the price routines start from dsBrowse and any edit they
    // leave open shows up in the state. The two parameters are the quantities that can switch a
    // price off: the number of rolls and the weight.
    auto v = std::make_unique<TClientDataSet>();
    for (const char* n : {"ktotal", "ktotal2", "kmuv", "kanyag", "kalv", "kmuv2", "kanyag2", "kalv2", "EredetiKg",
                          "tekercsdb", "Tovabbi1000", "etd", "tdkg", "kitotal", "kimuv", "kianyag", "kialv",
                          "kiarfolyam", "nettodb", "kiegyeb", "td"})
        v->FieldDefs().Add(QString::fromLatin1(n), ftFloat);
    v->FieldDefs().Add(QStringLiteral("EredetiPld"), ftInteger);
    for (const char* n : {"dev", "kime", "egyebar", "ft", "ft2"})
        v->FieldDefs().Add(QString::fromLatin1(n), ftString, 50);
    v->CreateDataSet();
    v->Append();
    // The figures are chosen to be followed by hand: the total of 12345.6 for 1000 copies gives
    // the unit price 12.3456. kitotal starts at 7, a value no price mode produces here, so a
    // refused mode is recognised by finding 7 still in place.
    const std::pair<const char*, double> ertekek[] = {
        {"ktotal", 12.3456}, {"ktotal2", 12345.6}, {"kmuv", 5.6},      {"kanyag", 4.4},  {"kalv", 2.4456},
        {"kmuv2", 5600},     {"kanyag2", 4400},    {"kalv2", 2345.6},  {"EredetiPld", 1000},
        {"EredetiKg", Kg},   {"tekercsdb", Tekercs}, {"Tovabbi1000", 4321}, {"etd", 0.0254}, {"tdkg", 25.4},
        {"kitotal", 7},      {"kiarfolyam", 1},    {"nettodb", 1000},  {"td", 42}};
    for (const auto& e : ertekek)
        v->FieldByName(QString::fromLatin1(e.first))->SetAsFloat(e.second);
    v->FieldByName(QStringLiteral("ft"))->SetAsString(QStringLiteral("Ft/db"));
    v->FieldByName(QStringLiteral("dev"))->SetAsString(QStringLiteral("Ft"));
    v->Post();
    return v;
}

// Short readers for the checks below. S returns the field's text, so codes and numbers read
// through it are compared as strings.
double F(TDataSet* d, const char* n) { return d->FieldByName(QString::fromLatin1(n))->AsFloat(); }
QString S(TDataSet* d, const char* n) { return d->FieldByName(QString::fromLatin1(n))->AsString(); }

QStringList Feliratok(const QList<LevelArModok::TArMenuPont>& Menu)
{
    // Hidden entries are left out, because the menu list contains them too and marks them only by
    // Lathato.
    QStringList l;
    for (const auto& p : Menu)
        if (p.Lathato)
            l << p.Felirat;
    return l;
}

}  // namespace

TEST(LevelArModok, TheTwoRoundings)
{
    using namespace LevelArModok;
    // 0.125 is exact in binary and therefore a real tie. The first routine takes it away from
    // zero, to 0.13, and the second to the even digit, 0.12; the negative tie goes to -0.13 in the
    // same way.
    EXPECT_DOUBLE_EQ(BiztonsagosKerekites(0.125, 2), 0.13);
    EXPECT_DOUBLE_EQ(ParosKerekites(0.125, 2), 0.12);
    EXPECT_DOUBLE_EQ(BiztonsagosKerekites(-0.125, 2), -0.13);
    EXPECT_DOUBLE_EQ(BiztonsagosKerekites(3086.4, 0), 3086);
    EXPECT_DOUBLE_EQ(BiztonsagosKerekites(0.0308640, 4), 0.0309);   // 308.64 + 0.01 to the nearest
}

TEST(LevelArModok, ThePriceModesAndWhatTheySet)
{
    using namespace LevelArModok;
    // Installation 373 differs from 7 in the euro unit price alone among these cases: 12.3456 /
    // 400 = 0.030864 becomes 0.0309 with four decimals and 0.03086 with five.
    const TNyomdaProfil p7(7, {}), p373(373, {});
    // Expected fields after choosing a mode. Price per kg: the weight 25.4 rounds to 25, and
    // 12345.6 / 25 = 493.824 gives 493.82. Per 1000 in euro: 12.3456 * 1000 / 400 = 30.864 gives
    // 30.86. The breakdown is converted alongside, for example 5.6 / 400 = 0.014, but is zeroed
    // for the kg price.
    struct Eset {
        const char* Nev;
        int Mod;
        const TNyomdaProfil* Profil;
        double Kitotal;
        const char* Dev;
        const char* Kime;
        double Arfolyam, Muv, Anyag, Alv, Nettodb;
    } esetek[] = {
        {"unit price", amDarabar, &p7, 12.3456, "Ft", "db", 1, 5.6, 4.4, 2.4456, 1000},
        {"kg price", amKgar, &p7, 493.82, "Ft", "kg", 1, 0, 0, 0, 25},
        {"total price", amOsszesar, &p7, 12345.6, "Ft", "", 1, 5600, 4400, 2345.6, 1},
        {"EUR unit price to 4, breakdown even-rounded", amEurDarabar, &p7, 0.0309, "EUR", "db", 400, 0.014, 0.011, 0.0061, 1000},
        {"EUR unit price to 5 in 373", amEurDarabar, &p373, 0.03086, "EUR", "db", 400, 0.014, 0.011, 0.0061, 1000},
        {"EUR unit price in pcs", amEurPcs, &p7, 0.0309, "EUR", "pcs", 400, 0.014, 0.011, 0.0061, 1000},
        {"EUR per 1000, even-rounded", amEur1000, &p7, 30.86, "EUR", "1000db", 400, 14, 11, 6.11, 1},
        {"EUR total", amEurOsszes, &p7, 30.86, "EUR", "", 400, 14, 11, 5.86, 1},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.Nev);
        // A fresh version for each case, since choosing a mode overwrites the price, the unit and
        // the breakdown in the row itself.
        auto v = Verzio();
        ASSERT_TRUE(ArModBeallitas(v.get(), e.Mod, 400, *e.Profil));
        // The routine posts its own changes; the caller finds no open edit.
        EXPECT_EQ(v->State(), dsBrowse);
        EXPECT_DOUBLE_EQ(F(v.get(), "kitotal"), e.Kitotal);
        EXPECT_EQ(S(v.get(), "dev"), QString::fromLatin1(e.Dev));
        EXPECT_EQ(S(v.get(), "kime"), QString::fromLatin1(e.Kime));
        // The forint modes write the rate 1 even though 400 was passed in; the euro modes keep the
        // rate they were calculated with.
        EXPECT_DOUBLE_EQ(F(v.get(), "kiarfolyam"), e.Arfolyam);
        EXPECT_DOUBLE_EQ(F(v.get(), "kimuv"), e.Muv);
        EXPECT_DOUBLE_EQ(F(v.get(), "kianyag"), e.Anyag);
        EXPECT_NEAR(F(v.get(), "kialv"), e.Alv, 1e-9);
        // nettodb is the quantity the price refers to: 1000 for a unit price, the rounded 25 kg
        // for the kg price and 1 for a total.
        EXPECT_DOUBLE_EQ(F(v.get(), "nettodb"), e.Mod == amEur1000 ? 1 : e.Nettodb);
    }
}

TEST(LevelArModok, TheMenuCaptionsWithAndWithoutARate)
{
    using namespace LevelArModok;
    const TNyomdaProfil p5088(5088, {}), p7(7, {});
    // Four rolls: 12345.6 / 4 = 3086.4 per roll in forint, and divided by 400 that is 7.716, shown
    // as 7,72 in euro.
    auto v = Verzio(4);
    EXPECT_EQ(Feliratok(ArMenu(v.get(), 400, QDate(2026, 12, 1), p5088)),
              (QStringList{QStringLiteral(" 12,35 Ft/db"), QStringLiteral("  493,82 Ft/kg"), QStringLiteral(" 12 346 Ft"),
                           QStringLiteral("3 086,40 Ft/tekercs"), QStringLiteral(" 0,0309 EUR/db"),
                           QStringLiteral(" 0,0309 EUR/pcs"), QStringLiteral(" 30,86 EUR/1000db"),
                           QStringLiteral("7,72 EUR/tekercs"), QStringLiteral(" 30,86 EUR"),
                           QStringLiteral("400 Ft/EUR (26.12.01)")}));
    // The format's literal blanks stand where "#" finds no digit, as the
    // format routine writes them.
    // Without a rate every euro entry reads "---" and is disabled; the rate
    // entry still shows, disabled; the kg entry only in the 5088 group.
    const auto menu = ArMenu(v.get(), 0, QDate(2026, 12, 1), p7);
    EXPECT_EQ(Feliratok(menu),
              (QStringList{QStringLiteral(" 12,35 Ft/db"), QStringLiteral(" 12 346 Ft"), QStringLiteral("3 086,40 Ft/tekercs"),
                           QStringLiteral("---"), QStringLiteral("---"), QStringLiteral("---"),
                           QStringLiteral("--- EUR/tekercs"), QStringLiteral("---"), QStringLiteral("0 Ft/EUR (26.12.01)")}));
    for (const auto& p : menu) {
        if (!p.Lathato)
            continue;
        SCOPED_TRACE(p.Felirat.toStdString());
        // With the rate 0 only the forint modes can be chosen. The kg entry does not appear in
        // this condition because it is hidden for installation 7 and skipped above.
        EXPECT_EQ(p.Engedelyezett, p.Mod == amDarabar || p.Mod == amOsszesar || p.Mod == amTekercsar);
        EXPECT_EQ(p.Elvalaszto, p.Mod == amEurDarabar);
    }
    // Each euro mode is tried directly as well, since a disabled menu entry alone would not stop a
    // call. The routine itself refuses, and the 7 seeded in kitotal shows that nothing was
    // written.
    for (int mod : {amEurDarabar, amEurPcs, amEur1000, amEurOsszes, amEurTekercsar}) {
        SCOPED_TRACE(mod);
        EXPECT_FALSE(ArModBeallitas(v.get(), mod, 0, p7));
        EXPECT_DOUBLE_EQ(F(v.get(), "kitotal"), 7);
        EXPECT_EQ(v->State(), dsBrowse);
    }
    // Roll prices: the HUF and EUR roll modes.
    ASSERT_TRUE(ArModBeallitas(v.get(), amTekercsar, 400, p7));
    EXPECT_DOUBLE_EQ(F(v.get(), "kitotal"), 3086.4);
    // The roll mode writes "HUF" as the currency, unlike the other forint modes tested above,
    // which write "Ft".
    EXPECT_EQ(S(v.get(), "dev"), QStringLiteral("HUF"));
    EXPECT_EQ(S(v.get(), "kime"), QStringLiteral("tekercs"));
    ASSERT_TRUE(ArModBeallitas(v.get(), amEurTekercsar, 400, p7));
    EXPECT_DOUBLE_EQ(F(v.get(), "kitotal"), 7.72);
    // A version without rolls hides both roll entries and refuses them.
    auto tekercsNelkul = Verzio(0);
    for (const auto& p : ArMenu(tekercsNelkul.get(), 400, QDate(), p7)) {
        if (p.Mod == amTekercsar || p.Mod == amEurTekercsar) {
            EXPECT_FALSE(p.Lathato);
        }
    }
    // Calling the roll mode with no rolls is refused by the routine too, which keeps the number of
    // rolls from being used as a divisor of zero.
    EXPECT_FALSE(ArModBeallitas(tekercsNelkul.get(), amTekercsar, 400, p7));
}

// The weight rounds to 0 kg: no price per kg to compute; the entry reads
// "--- Ft/kg" and choosing it changes nothing.
TEST(LevelArModok, AKgPriceOfAWeightRoundingToZeroIsRefused)
{
    using namespace LevelArModok;
    const TNyomdaProfil p5088(5088, {});
    auto v = Verzio(0, 0.4);
    const auto menu = ArMenu(v.get(), 400, QDate(), p5088);
    // Fixes the position first, because the next checks address the entry by index; ASSERT ends
    // the test here if the order of the menu ever changes.
    ASSERT_EQ(menu[1].Mod, amKgar);
    EXPECT_EQ(menu[1].Felirat, QStringLiteral("--- Ft/kg"));
    EXPECT_FALSE(menu[1].Engedelyezett);
    EXPECT_FALSE(ArModBeallitas(v.get(), amKgar, 400, p5088));
    EXPECT_DOUBLE_EQ(F(v.get(), "kitotal"), 7);
    EXPECT_EQ(S(v.get(), "kime"), QString());
}

TEST(LevelArModok, FurtherPricesAndTheBreakdownMoves)
{
    using namespace LevelArModok;
    auto v = Verzio();
    // Adds the product fee as the further price: fee rate times weight per piece, rounded to two
    // decimals, in the unit of the main price.
    TermekdijHozzaadas(v.get());
    EXPECT_EQ(S(v.get(), "egyebar"), QStringLiteral("Termékdíj:"));
    EXPECT_DOUBLE_EQ(F(v.get(), "kiegyeb"), 1.07);   // 0.0254 * 42 = 1.0668
    EXPECT_EQ(S(v.get(), "ft2"), QStringLiteral("Ft/db"));
    ASSERT_TRUE(TermekdijjalAr(v.get()));
    // The same field is overwritten with the price including the fee. The fee is rounded before
    // kitotal is added, giving 1.07 + 7 = 8.07.
    EXPECT_EQ(S(v.get(), "egyebar"), QStringLiteral("Termékdíjjal:"));
    EXPECT_DOUBLE_EQ(F(v.get(), "kiegyeb"), 1.07 + 7);   // 42 * 25.4 / 1000 + kitotal
    Tovabbi1000Ar(v.get(), 400);
    EXPECT_DOUBLE_EQ(F(v.get(), "kiegyeb"), 10.8);        // 4321 / 400 = 10.8025
    EXPECT_EQ(S(v.get(), "ft2"), QStringLiteral("EUR/1000 pld"));
    // Without a rate the further price becomes 0, so there is no division by zero and no stale
    // euro amount either.
    Tovabbi1000Ar(v.get(), 0);
    EXPECT_DOUBLE_EQ(F(v.get(), "kiegyeb"), 0);
    v->FieldByName(QStringLiteral("td"))->SetAsFloat(0.4);   // no whole fee
    EXPECT_FALSE(TermekdijjalAr(v.get()));
    v->FieldByName(QStringLiteral("kimuv"))->SetAsFloat(10);
    v->FieldByName(QStringLiteral("kialv"))->SetAsFloat(3);
    // With true, the subcontractor amount goes to kimuv: 10 + 3 = 13, and kialv is emptied so that
    // the sum of the breakdown stays the same.
    AlvallalkozoAthelyezes(v.get(), true);
    EXPECT_DOUBLE_EQ(F(v.get(), "kimuv"), 13);
    EXPECT_DOUBLE_EQ(F(v.get(), "kialv"), 0);
}

// --- part texts per installation ------------------------------------------------------

namespace {

// A part row with one extra ink on the front (szin12) and none on the back (szin22). Families that
// count extra inks therefore print 4+4 as "5+4", and those that do not leave it as "4+4".
std::unique_ptr<TClientDataSet> Tag(int Tech, int Szin1, int Szin2, const QString& Cszin = QString())
{
    auto t = std::make_unique<TClientDataSet>();
    for (const char* n : {"techkod", "szin1", "szin2", "szin12", "szin22", "oldal", "gepilakk1"})
        t->FieldDefs().Add(QString::fromLatin1(n), ftInteger);
    for (const char* n : {"volumen", "papirsuly"})
        t->FieldDefs().Add(QString::fromLatin1(n), ftFloat);
    for (const char* n : {"tipusnev", "cszin", "papirnev", "papirlevelen", "felulet"})
        t->FieldDefs().Add(QString::fromLatin1(n), ftString, 100);
    t->CreateDataSet();
    t->Append();
    t->FieldByName(QStringLiteral("techkod"))->SetAsInteger(Tech);
    t->FieldByName(QStringLiteral("szin1"))->SetAsInteger(Szin1);
    t->FieldByName(QStringLiteral("szin2"))->SetAsInteger(Szin2);
    t->FieldByName(QStringLiteral("szin12"))->SetAsInteger(1);
    t->FieldByName(QStringLiteral("szin22"))->SetAsInteger(0);
    t->FieldByName(QStringLiteral("oldal"))->SetAsInteger(16);
    t->FieldByName(QStringLiteral("gepilakk1"))->SetAsInteger(0);
    t->FieldByName(QStringLiteral("papirsuly"))->SetAsFloat(115);
    t->FieldByName(QStringLiteral("tipusnev"))->SetAsString(QStringLiteral("Belív"));
    t->FieldByName(QStringLiteral("cszin"))->SetAsString(Cszin);
    t->FieldByName(QStringLiteral("papirnev"))->SetAsString(QStringLiteral("Offset"));
    t->FieldByName(QStringLiteral("felulet"))->SetAsString(QStringLiteral("Matt"));
    t->Post();
    return t;
}

}  // namespace

TEST(LevelSzovegek, PartTextsPerInstallationFamily)
{
    // The translation function hands each word back unchanged, so the expected texts are the words
    // from szavak and the part row themselves.
    const auto szo = [](const QString& s) { return s; };
    Level::TLevelSzavak szavak;
    // Inputs and the three texts that vary. Technology 22 prints a fixed "4 szín" although the row
    // says 1+1, except in 373 and 348, which keep 2+1. The 5088 group writes "4 szín" for 4+0,
    // where the others write "4+0 szín". No sides text is expected for technologies 22 and 40 or
    // for installation 389.
    struct Eset {
        const char* Nev;
        int Nyomda, Tech, Szin1, Szin2;
        QString Szin, Oldal, Egyeb;
    } esetek[] = {
        {"other installations: colours, extra colour, sides, surface", 7, 1, 4, 4, QStringLiteral("4+4 szín PMS"),
         QStringLiteral("16 oldal"), QStringLiteral("Matt")},
        {"unprinted", 7, 1, 0, 0, QStringLiteral("Nyomatlan PMS"), QStringLiteral("16 oldal"), QStringLiteral("Matt")},
        {"family 1: both sides with their extra inks, the machine's text", 1, 1, 4, 4, QStringLiteral("5+4 szín"),
         QStringLiteral("16 oldal"), QStringLiteral("Heidelberg kötészet")},
        {"family 1 alias 1111", 1111, 1, 4, 0, QStringLiteral("5+0 szín"), QStringLiteral("16 oldal"),
         QStringLiteral("Heidelberg kötészet")},
        {"technology 22 elsewhere: 4 colours, no sides", 7, 22, 1, 1, QStringLiteral("4 szín PMS"), QString(),
         QStringLiteral("Matt")},
        {"technology 22 in 373 keeps its colours", 373, 22, 2, 1, QStringLiteral("2+1 szín PMS"), QString(),
         QStringLiteral("Matt")},
        {"technology 22 in 348 keeps its colours", 348, 22, 2, 1, QStringLiteral("2+1 szín PMS"), QString(),
         QStringLiteral("Matt")},
        {"389: no sides text, no extra colour", 389, 1, 4, 4, QStringLiteral("4+4 szín"), QString(), QStringLiteral("Matt")},
        {"the 5088 group leaves out an unprinted back", 5088, 1, 4, 0, QStringLiteral("4 szín PMS"),
         QStringLiteral("16 oldal"), QStringLiteral("Matt")},
        {"a roll technology has no sides", 7, 40, 4, 0, QStringLiteral("4+0 szín PMS"), QString(), QStringLiteral("Matt")},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.Nev);
        auto t = Tag(e.Tech, e.Szin1, e.Szin2, QStringLiteral("PMS"));
        // The machine name and the further text are passed in every case but appear only in family
        // 1, where they take the place of the surface "Matt". The last argument lists extras that
        // are appended to the paper.
        const Level::TTagSzovegek s = Level::TagSzovegek(TNyomdaProfil(e.Nyomda, {}), t.get(), QStringLiteral("Belív"), szavak, szo,
                                                         QStringLiteral("Heidelberg"), QStringLiteral("kötészet"),
                                                         {QStringLiteral("fólia")});
        EXPECT_EQ(s.Tipus, QStringLiteral("Belív"));
        EXPECT_EQ(s.Szin, e.Szin);
        EXPECT_EQ(s.Oldal, e.Oldal);
        // Paper, weight and extras read the same for every installation in the table, so this
        // expectation is not part of the cases.
        EXPECT_EQ(s.Papir, QStringLiteral("Offset 115 g/m2 + fólia"));
        EXPECT_EQ(s.Egyeb, e.Egyeb);
    }
}

TEST(LevelSzovegek, TitleLinesAndTheWordList)
{
    // The description is an output that is written only when the size has to go there.
    // Installation 7 puts "A5" into the title and leaves "marad"; 368 keeps the title short and
    // moves "A5" into the description.
    QString leiras = QStringLiteral("marad");
    EXPECT_EQ(Level::VerzioCim(TNyomdaProfil(7, {}), 1234, 5, QStringLiteral("Szórólap"), QStringLiteral("A5"), &leiras),
              QStringLiteral("1234/5    Szórólap - A5"));
    EXPECT_EQ(leiras, QStringLiteral("marad"));
    EXPECT_EQ(Level::VerzioCim(TNyomdaProfil(368, {}), 1234, 5, QStringLiteral("Szórólap"), QStringLiteral("A5"), &leiras),
              QStringLiteral("1234/5    Szórólap"));
    EXPECT_EQ(leiras, QStringLiteral("A5"));
    const QStringList lista{QStringLiteral("pld=pcs"), QStringLiteral("Árajánlat=OFFER=X"), QStringLiteral("szín")};
    EXPECT_EQ(Level::SzotarSzo(QStringLiteral("PLD"), lista), QStringLiteral("pcs"));
    // The entry is split at its first "=", so the translation may contain one itself:
    // "Árajánlat=OFFER=X" gives "OFFER=X". The key is found whatever its letter case.
    EXPECT_EQ(Level::SzotarSzo(QStringLiteral("árajánlat"), lista), QStringLiteral("OFFER=X"));
    EXPECT_EQ(Level::SzotarSzo(QStringLiteral("szín"), lista), QStringLiteral("szín"));   // no "=": no entry
    // A word without an entry comes back as it is, so an empty list leaves a letter in its
    // original wording.
    EXPECT_EQ(Level::SzotarSzo(QStringLiteral("oldal"), {}), QStringLiteral("oldal"));
}

TEST(LevelCimzettek, AddressLinesOfTheRecipients)
{
    TClientDataSet t;
    t.FieldDefs().Add(QStringLiteral("nev"), ftString, 150);
    t.FieldDefs().Add(QStringLiteral("email"), ftString, 150);
    t.FieldDefs().Add(QStringLiteral("kod"), ftInteger);
    t.CreateDataSet();
    // The main recipient is already in the list, and the routine compares new addresses with it as
    // well as with each other.
    QStringList lista{QStringLiteral("TO: Fő Címzett <fo@vevo.hu>")};
    LevelCimzettek::CimzettekListaba(&t, lista);
    EXPECT_EQ(lista.size(), 1);   // an empty table adds nothing
    // Four rows, two of which repeat an address: the second differs from the first only by
    // capitals, and the third is the main recipient's. Names do not matter for this, so two lines
    // are added and the list ends with three.
    for (const auto& [nev, email] : {std::pair{"Kiss Anna", "anna@vevo.hu"}, std::pair{"Anna", "ANNA@vevo.hu"},
                                     std::pair{"Fő", "fo@vevo.hu"}, std::pair{"Nagy Béla", "bela@vevo.hu"}}) {
        t.Append();
        t.FieldByName(QStringLiteral("nev"))->SetAsString(QString::fromUtf8(nev));
        t.FieldByName(QStringLiteral("email"))->SetAsString(QString::fromUtf8(email));
        t.Post();
    }
    LevelCimzettek::CimzettekListaba(&t, lista);
    // ASSERT is used because the checks below index into the list and would run past its end if
    // lines were missing.
    ASSERT_EQ(lista.size(), 3);
    EXPECT_TRUE(lista[1].startsWith(QStringLiteral("CC:")));
    EXPECT_TRUE(lista[1].contains(QStringLiteral("anna@vevo.hu")));
    EXPECT_TRUE(lista[2].contains(QStringLiteral("bela@vevo.hu")));
}

// --- the editor on the test server ----------------------------------------------------------

namespace {

class LevelSzerkeszto : public ajanlatteszt::AjanlatSuite {
protected:
    void SetUp() override
    {
        AjanlatSuite::SetUp();
        // AdmParam is global, and the tests switch its options. The copy taken here is put back in
        // TearDown.
        FAdm = GyekDataModule::AdmParam;
        // Starts each test from known rows and also removes the trigger that the failing-store
        // test creates, so that test needs no clean-up of its own. Version 9501 is open with the
        // price 150; 9601 is closed with the price 90. Template 2 is the default, and template 3
        // has another type and must not be offered.
        Db().Exec(QStringLiteral(
            "drop trigger if exists t_hiba on levelal; delete from levelarak; delete from levelal; delete from levelkerdes;"
            " delete from levelanyag; delete from levelfo; delete from level; delete from levelsablon; delete from szotaral;"
            " delete from nev where partner = 7; delete from felhasznalo where kod in (950, 951);"
            "insert into felhasznalo (kod, nev, beosztas, email, tel) values"
            " (950, 'Teszt Elek', 'kalkulátor', 'elek@nyomda.hu', '+36 1 234'), (951, 'Ügy Intéző', 'üzletkötő', 'ugy@nyomda.hu', null);"
            "update partner set ugyintezo = 951, belsos = 950, ajanlatemail = 'ajanlat@vevo.hu', par_levelsablon = 0"
            " where code = 7;"
            "insert into nev (kod, partner, nev, beosztas, email) values (71, 7, 'Kiss Anna', 'beszerző', 'anna@vevo.hu');"
            "update ajanlat set nev = 71 where szam = 1234;"
            "update munka set kitotal = 150, userkod = 950, allapot = 2, kime = 'pld' where kod = 9501;"
            "update munka set kitotal = 90, lezart = true, allapot = 2 where kod = 9601;"
            "insert into levelsablon (id, tipus, nev, default_, szotarkod, szotar, datum, megszolitas, udv, levstart,"
            " levend, levmemo) values"
            " (1, 1, 'Első', false, 0, 'pld=pld', 'éééé.hh.nn', 'Kedves {név}!', 'Üdv', 'Első', '', ''),"
            " (2, 1, 'Magyar', true, 0, E'pld=pld\\nÁrajánlat=árajánlat', 'éééé.hh.nn', 'Tisztelt <NÉV>!',"
            " 'Üdvözlettel:', 'Ajánlatunk. Kapcsolat: <KAPCSOLATTARTO>', 'Vége', 'Belsős: {belsos}. Készítette: <KESZITETTE>'),"
            " (3, 0, 'Nem levél', false, 0, '', '', '', '', '', '', '')"));
        // These four switches decide what registering does: a letter number in the subject,
        // closing of the versions, and the two contact texts. Tests that need another behaviour
        // change them after SetUp.
        GyekDataModule::AdmParam.LevelTargybaIktszam = true;
        GyekDataModule::AdmParam.lezaras = true;
        GyekDataModule::AdmParam.Belsosiskap = true;
        GyekDataModule::AdmParam.Kapocsiskap = true;
        // Has to follow the SQL above, which has just changed the partner's account manager,
        // internal user and offer address.
        TervixCommonTools::GetPartnerData(7, true);
    }
    void TearDown() override
    {
        // A failed test shows the end of the letter diary.
        if (HasFailure())
            for (const QString& sor : Level::LevelNaplo().mid(std::max<qsizetype>(0, Level::LevelNaplo().size() - 4)))
                std::cerr << sor.toStdString() << '\n';
        // The editor form outlives its modal call and is reused by the next one. It is freed here
        // while the database is still available, so the next test builds a new form.
        Level::LevelFormFelszabaditas();
        GyekDataModule::AdmParam = FAdm;
        AjanlatSuite::TearDown();
    }
    // Gives null for a form of another class, because the cast checks the actual type.
    static TLevelForm* Ablak(TForm* f) { return qobject_cast<TLevelForm*>(f); }
    TAdmRecord FAdm;
};


// The price page: the calculated price is shown only, the offered prices
// in their display formats, the fee and VAT combos hold their choices and
// write their fields, the currency writes its rate, and "Összes ár
// frissítése" answered no changes nothing.
TEST_F(LevelSzerkeszto, ThePricePageControls)
{
    // Replaces the currency table with two rows, so that the rate 395.5 expected below is certain.
    Db().Exec(QStringLiteral("delete from dev; insert into dev (dev, nev, arfolyam) values ('EUR', 'Euró', 395.5),"
                             " ('Ft', 'Forint', 1);"));
    // The combo's query is shared and keeps the rows it has read; without closing and opening it
    // the new rates would not be seen.
    cxTervixDevCombo::DevQuery()->Close();
    cxTervixDevCombo::DevQuery()->Open();
    TDialogScript s;
    s.ExpectForm(QStringLiteral("TLevelForm"), [](TForm* f) -> TModalResult {
        TLevelForm* l = Ablak(f);
        l->btnCsakUj->click();
        TDataSet* v = l->Levelfo;
        EXPECT_EQ(v->RecordCount(), 1);
        // The editors are found by object name, since they are not reached as members here; a
        // renamed control would give null.
        auto* ktotal = l->findChild<TcxDBTextEdit*>(QStringLiteral("edKtotal"));
        auto* kitotal = l->findChild<TcxDBCurrencyEdit*>(QStringLiteral("edKitotal"));
        auto* kimuv = l->findChild<TcxDBCurrencyEdit*>(QStringLiteral("edKimuv"));
        auto* dev = l->findChild<TcxTervixDBDevizaCombo*>(QStringLiteral("edDev"));
        EXPECT_TRUE(ktotal && kitotal && kimuv && dev);
        // The lambda returns a value, so ASSERT cannot be used in it, and EXPECT alone would go on
        // into a null pointer. Returning mrCancel closes the editor and lets the test fail
        // cleanly.
        if (!ktotal || !kitotal || !kimuv || !dev)
            return mrCancel;
        l->pcLapok->setCurrentWidget(l->tsTagok);
        // Shown by hand on the price page so that the control can receive focus and key strokes;
        // hidden again before the lambda returns.
        l->show();
        const double kalkulalt = v->FieldByName(QStringLiteral("ktotal"))->AsFloat();
        EXPECT_TRUE(ktotal->ReadOnly());
        ktotal->InnerControl()->setFocus();
        // Typed into the read-only control; the comparison with the value saved before shows that
        // the calculated price did not take the keys.
        QTest::keyClicks(ktotal->InnerControl(), QStringLiteral("999"));
        EXPECT_DOUBLE_EQ(v->FieldByName(QStringLiteral("ktotal"))->AsFloat(), kalkulalt);

        // Written through the dataset, so the checks that follow are on what the bound controls
        // display. The offered price keeps four decimals, "0,0309", while the breakdown is shown
        // with two and a thousands separator.
        v->Edit();
        v->FieldByName(QStringLiteral("kitotal"))->SetAsFloat(0.0309);
        v->FieldByName(QStringLiteral("kimuv"))->SetAsFloat(1234.5);
        v->FieldByName(QStringLiteral("afa"))->SetAsInteger(5);
        v->FieldByName(QStringLiteral("etd"))->SetAsFloat(2);
        v->Post();
        EXPECT_EQ(kitotal->Text(), QStringLiteral("0,0309"));
        EXPECT_EQ(kimuv->Text(), QStringLiteral("1 234,50"));
        EXPECT_EQ(l->cbAfa->currentText(), QStringLiteral("5"));
        EXPECT_EQ(l->cbAfa->count(), 3);

        const int i = l->cbTd->findText(QStringLiteral("42"));
        EXPECT_EQ(l->cbTd->count(), 4);
        EXPECT_GE(i, 0);
        l->cbTd->setCurrentIndex(i);
        // In Qt, activated is emitted for a choice by the user and not by setCurrentIndex. It is
        // therefore sent by hand, because the fee field is written in answer to it.
        Q_EMIT l->cbTd->activated(i);
        EXPECT_DOUBLE_EQ(v->FieldByName(QStringLiteral("td"))->AsFloat(), 42);
        l->btnTermekdij->click();
        // The fee 42 times the 2 written to etd above.
        EXPECT_DOUBLE_EQ(v->FieldByName(QStringLiteral("kiegyeb"))->AsFloat(), 84);

        // Picking a currency writes two fields: the code, and the rate stored with it in the
        // table.
        dev->PickRecord(dev->RecNoOfKey(QStringLiteral("EUR")));
        EXPECT_EQ(v->FieldByName(QStringLiteral("dev"))->AsString(), QStringLiteral("EUR"));
        EXPECT_DOUBLE_EQ(v->FieldByName(QStringLiteral("kiarfolyam"))->AsFloat(), 395.5);
        // Picking may leave the row in edit; it is posted so that the question below starts from a
        // settled row.
        if (v->State() != dsBrowse)
            v->Post();

        // A second script inside the first: the outer one is still busy with the editor, and this
        // one answers the question the button asks. After "Nem" the offered price has to be the
        // 0.0309 set earlier.
        TDialogScript k;
        k.Expect(QStringLiteral("Valóban felülírja minden tételnél a kiajánlott árat?"), QStringLiteral("Nem"));
        l->btnOsszesAr->click();
        EXPECT_TRUE(k.Ok()) << k.Report().toStdString();
        EXPECT_DOUBLE_EQ(v->FieldByName(QStringLiteral("kitotal"))->AsFloat(), 0.0309);
        l->hide();
        return mrCancel;
    });
    EXPECT_FALSE(Level::AjanlatiLevelMegnyitas(true, 7, 1234, -1, false));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

}  // namespace

// Walks through one unsaved letter: first the head filled from template, partner and contact, then
// the versions added by the buttons. It ends with a cancel, and the count at the end shows that
// nothing was stored.
TEST_F(LevelSzerkeszto, ANewLetterTakesTheDefaultTemplateTheContactAndTheVersions)
{
    TDialogScript s;
    s.ExpectForm(QStringLiteral("TLevelForm"), [](TForm* f) -> TModalResult {
        TLevelForm* l = Ablak(f);
        TDataSet* h = l->TaLevel;
        EXPECT_EQ(l->windowTitle(), QStringLiteral("Ajánlati levél"));
        EXPECT_EQ(l->pcLapok->currentWidget(), l->tsCimzett);
        EXPECT_EQ(S(h, "sablonkod"), QStringLiteral("2"));   // the default one
        EXPECT_EQ(l->cbSablon->count(), 2);                  // offer letter templates only
        EXPECT_EQ(S(h, "partner"), QStringLiteral("7"));
        EXPECT_EQ(S(h, "cegnev"), QStringLiteral("Nyomda Vevő Kft."));
        EXPECT_EQ(S(h, "usernev"), QStringLiteral("Kiss Anna"));
        EXPECT_EQ(S(h, "email"), QStringLiteral("anna@vevo.hu"));
        EXPECT_EQ(S(h, "megszolit"), QStringLiteral("Tisztelt Kiss Anna!"));
        EXPECT_EQ(S(h, "alanev"), QStringLiteral("Teszt Elek"));
        // The contact placeholder is replaced by the partner's account manager, user 951. That
        // user has no telephone, so the text ends after the e-mail link; user 950 below shows the
        // form with a number.
        EXPECT_EQ(S(h, "fej"), QStringLiteral("Ajánlatunk. Kapcsolat: Ügy Intéző (e-mail: <A HREF=\"mailto: ugy@nyomda.hu\">"
                                             "ugy@nyomda.hu</A>)"));
        // The letter takes the template's word list and adds the template's date format as a
        // further "Dátum" entry, separated by a carriage return.
        EXPECT_EQ(S(h, "szotar"), QStringLiteral("pld=pld\nÁrajánlat=árajánlat\rDátum=éééé.hh.nn"));
        EXPECT_EQ(S(h, "leveltargy"), QStringLiteral("Árajánlat"));
        // The offer address and the account manager in copy; the internal
        // user is the one logged on.
        EXPECT_EQ(l->CimzettekCDS->RecordCount(), 2);
        l->CimzettekCDS->First();
        EXPECT_EQ(S(l->CimzettekCDS, "email"), QStringLiteral("ajanlat@vevo.hu"));
        l->CimzettekCDS->Next();
        EXPECT_EQ(S(l->CimzettekCDS, "email"), QStringLiteral("ugy@nyomda.hu"));
        // The prices button is off while the letter has no versions; with two of them it is on.
        EXPECT_FALSE(l->btnArak->isEnabled());

        // "Csak az új" skips the closed version; "Mind" takes it too.
        l->btnCsakUj->click();
        // Version 9601 is closed in the prepared data, so only 9501 is taken.
        EXPECT_EQ(l->Levelfo->RecordCount(), 1);
        l->Levelfo->First();
        EXPECT_EQ(S(l->Levelfo, "kod"), QStringLiteral("9501"));
        EXPECT_EQ(S(l->Levelfo, "cim"), QStringLiteral("1234/5    Szórólapok - Alap verzió"));
        // Quantity with a thousands separator, followed by the unit word after it has gone through
        // the letter's word list.
        EXPECT_EQ(S(l->Levelfo, "pld"), QStringLiteral("1 000 pld"));
        EXPECT_DOUBLE_EQ(F(l->Levelfo, "kitotal"), 150);
        EXPECT_TRUE(l->Levelfo->FieldByName(QStringLiteral("lmeret"))->AsBoolean());
        // With a single version the subject carries that version's full title. Once both versions
        // are in, further down, it falls back to the title of the quote.
        EXPECT_EQ(S(h, "leveltargy"), QStringLiteral("Árajánlat: 1234/5    Szórólapok - Alap verzió"));
        // The preparer placeholder took the version's user.
        EXPECT_EQ(S(h, "memo"), QStringLiteral("Belsős: ") + l->KontaktInfo(950) + QStringLiteral(". Készítette: ") +
                                    l->KontaktInfo(950));
        EXPECT_EQ(l->KontaktInfo(950), QStringLiteral("Teszt Elek (e-mail: <A HREF=\"mailto: elek@nyomda.hu\">"
                                                      "elek@nyomda.hu</A>, tel.: +36 1 234)"));
        // An unknown user code gives an empty text rather than a half-filled contact line.
        EXPECT_EQ(l->KontaktInfo(4711), QString());
        l->btnMind->click();
        EXPECT_EQ(l->Levelfo->RecordCount(), 2);
        EXPECT_TRUE(l->btnArak->isEnabled());
        EXPECT_EQ(S(h, "leveltargy"), QStringLiteral("Árajánlat: 1234. Szórólapok"));   // one quote title, once
        // Removes the current version from the letter only; the quote's versions are not compared
        // here.
        l->MLTorol->click();
        EXPECT_EQ(l->Levelfo->RecordCount(), 1);
        return mrCancel;
    });
    EXPECT_FALSE(Level::AjanlatiLevelMegnyitas(true, 7, 1234, -1, false));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(Ertek(QStringLiteral("select count(*) from level")), QStringLiteral("0"));
}

TEST_F(LevelSzerkeszto, RegisteringStoresTheRowsInOneTransactionAndClosesTheVersions)
{
    // One general question, which must end up once for each stored version, hence the count of 2
    // below.
    Db().Exec(QStringLiteral("insert into qw_kerdes (kod, nev, prior, tipus) values (5, 'Szállítás?', 2, 0)"));
    TDialogScript s;
    s.ExpectForm(QStringLiteral("TLevelForm"), [](TForm* f) -> TModalResult {
        TLevelForm* l = Ablak(f);
        l->btnMind->click();
        EXPECT_EQ(l->Levelfo->RecordCount(), 2);
        // The new price line belongs to the version that is current when it is added. Without this
        // step it could hang on 9601, and the join below would not find it.
        EXPECT_TRUE(l->Levelfo->Locate(QStringLiteral("kod"), 9501));
        l->btnUjSor->click();
        l->Levelarak->FieldByName(QStringLiteral("nev"))->SetAsString(QStringLiteral("Szállítás"));
        l->Levelarak->FieldByName(QStringLiteral("ar"))->SetAsFloat(5000);
        l->Levelarak->Post();
        // With the e-mail option on, registering would open the e-mail form, for which this script
        // has no answer.
        l->chkEmailre->setChecked(false);
        l->btnIktatas->click();
        EXPECT_EQ(l->ModalResult(), mrOk);
        return mrOk;
    });
    // After a successful registration the finished letter is opened in the HTML window; here it is
    // only closed. Its outcome does not change the result of the call.
    s.ExpectForm(QStringLiteral("THTMLEditorForm"), TDialogScript::CloseBox);
    EXPECT_TRUE(Level::AjanlatiLevelMegnyitas(true, 7, 1234, -1, false));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();

    // The letter's code is given at storing and is not known in advance, so it is read back and
    // used in the checks that follow.
    const QString kod = Ertek(QStringLiteral("select max(kod) from level"));
    EXPECT_EQ(Ertek(QStringLiteral("select count(*) from level")), QStringLiteral("1"));
    // The form is still there after the modal call and holds the code under which the letter was
    // stored.
    EXPECT_EQ(Level::LevelForm()->Levelkod, kod.toInt());
    // The registration number is appended to the subject because LevelTargybaIktszam is on, and it
    // can only be written once the letter has its code.
    EXPECT_EQ(Ertek(QStringLiteral("select leveltargy from level")),
              QStringLiteral("Árajánlat: 1234. Szórólapok [ikt.sz. L:") + kod + QStringLiteral("]"));
    EXPECT_EQ(Ertek(QStringLiteral("select kelt = current_date and partner = 7 and usernev = 'Kiss Anna' from level")),
              QStringLiteral("t"));
    // Ordered by the stored code, which shows the order of storing: 9601 first, then 9501. The
    // failing-store test below relies on this.
    EXPECT_EQ(Ertek(QStringLiteral("select string_agg(munkaszam::text, ',' order by kod) from levelfo where level = ") + kod),
              QStringLiteral("9601,9501"));
    // Each child row hangs on its stored version, not on the quote version.
    EXPECT_EQ(Ertek(QStringLiteral("select count(*) from levelarak a join levelfo f on f.kod = a.kod"
                                   " where f.munkaszam = 9501 and a.nev = 'Szállítás' and a.ar = 5000")),
              QStringLiteral("1"));
    EXPECT_EQ(Ertek(QStringLiteral("select count(*) from levelkerdes q join levelfo f on f.kod = q.kod where q.kerdes = 5")),
              QStringLiteral("2"));
    // The expected number is counted from the quote's own parts. Those of technology 12 do not
    // become part rows of the letter.
    EXPECT_EQ(Ertek(QStringLiteral("select count(*) from levelal a join levelfo f on f.kod = a.kod")),
              Ertek(QStringLiteral("select count(*) from tag where munka in (9501, 9601) and techkod <> 12")));
    EXPECT_EQ(Ertek(QStringLiteral("select count(*) from levelal where kod in (9501, 9601)")), QStringLiteral("0"));
    // The quote versions: state 3, then 4 and closed, each with its log row.
    EXPECT_EQ(Ertek(QStringLiteral("select string_agg(allapot || ':' || lezart, ',' order by kod) from munka"
                                   " where kod in (9501, 9601)")),
              QStringLiteral("4:true,4:true"));
    // Each version passes through state 3 before it reaches 4, and each step leaves a log row with
    // the user. One version is finished before the next begins.
    EXPECT_EQ(Ertek(QStringLiteral("select string_agg(kod || '/' || allapot || '/' || userkod, ',' order by id)"
                                   " from autolog where tipus = -2")),
              QStringLiteral("9601/3/950,9601/4/950,9501/3/950,9501/4/950"));
    // Registering writes the state of the quote version, but its offered price stays what it was.
    EXPECT_EQ(Ertek(QStringLiteral("select kitotal from munka where kod = 9501")), QStringLiteral("150.00000"));
}

TEST_F(LevelSzerkeszto, WithoutClosingTheVersionsStayOpenInState3)
{
    // SetUp switches both options on; this is the opposite case. State 4 and the closing are left
    // out, and the subject carries no registration number.
    GyekDataModule::AdmParam.lezaras = false;
    GyekDataModule::AdmParam.LevelTargybaIktszam = false;
    TDialogScript s;
    s.ExpectForm(QStringLiteral("TLevelForm"), [](TForm* f) -> TModalResult {
        TLevelForm* l = Ablak(f);
        l->btnCsakUj->click();
        l->chkEmailre->setChecked(false);
        l->btnIktatas->click();
        return l->ModalResult();
    });
    s.ExpectForm(QStringLiteral("THTMLEditorForm"), TDialogScript::CloseBox);
    EXPECT_TRUE(Level::AjanlatiLevelMegnyitas(true, 7, 1234, -1, false));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(Ertek(QStringLiteral("select allapot || ':' || lezart from munka where kod = 9501")), QStringLiteral("3:false"));
    EXPECT_EQ(Ertek(QStringLiteral("select leveltargy from level")), QStringLiteral("Árajánlat: 1234/5    Szórólapok - Alap verzió"));
}

TEST_F(LevelSzerkeszto, AFailureWhileStoringLeavesNothingAndTheEditorOpen)
{
    // The part rows of the version stored second are refused by the server.
    Db().Exec(QStringLiteral(
        "create or replace function f_hiba() returns trigger language plpgsql as $$ begin"
         " if (select munkaszam from levelfo where kod = new.kod) = 9501 then raise exception 'tárolási hiba'; end if;"
        " return new; end $$;"
        "create trigger t_hiba before insert on levelal for each row execute function f_hiba()"));
    // The trigger refuses only part rows of 9501, the version stored second. By then the letter
    // and the rows of 9601 have already been written, so empty tables afterwards prove that
    // everything was rolled back together.
    TDialogScript s;
    s.ExpectForm(QStringLiteral("TLevelForm"), [](TForm* f) -> TModalResult {
        TLevelForm* l = Ablak(f);
        l->btnMind->click();
        // Remembered before the attempt, to show that the editor's own part rows survive it and
        // the user can try again.
        const int tagok = l->Levelal->RecordCount();
        l->chkEmailre->setChecked(false);
        l->btnIktatas->click();
        EXPECT_NE(l->ModalResult(), mrOk);
        EXPECT_EQ(l->Levelfo->RecordCount(), 2);   // the editor keeps its rows
        EXPECT_EQ(l->Levelal->RecordCount(), tagok);
        return mrCancel;
    });
    // The error is not passed to the caller as an exception in this case; it is offered as a
    // question about viewing the diary, and the editor stays open.
    s.Expect(QStringLiteral("Levélgenerálási hiba történt. Szeretné megtekinteni a naplót?"), QStringLiteral("Nem"));
    EXPECT_FALSE(Level::AjanlatiLevelMegnyitas(true, 7, 1234, -1, false));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    for (const char* t : {"level", "levelfo", "levelal", "levelarak", "levelkerdes"}) {
        SCOPED_TRACE(t);
        EXPECT_EQ(Ertek(QStringLiteral("select count(*) from ") + QString::fromLatin1(t)), QStringLiteral("0"));
    }
    // Both versions are back at their starting state: 2 and open, 2 and closed. The state changes
    // belong to the same transaction as the letter, and so do the log rows checked next.
    EXPECT_EQ(Ertek(QStringLiteral("select string_agg(allapot || ':' || lezart, ',' order by kod) from munka"
                                   " where kod in (9501, 9601)")),
              QStringLiteral("2:false,2:true"));
    EXPECT_EQ(Ertek(QStringLiteral("select count(*) from autolog")), QStringLiteral("0"));
    // The server's own message is found in the diary once, so the cause can still be read after
    // the rollback.
    EXPECT_TRUE(Level::LevelNaplo().filter(QStringLiteral("### HIBA TÖRTÉNT: tárolási hiba")).size() == 1);
}

TEST_F(LevelSzerkeszto, AVersionWithoutPriceAsksAndNoStoresNothing)
{
    Db().Exec(QStringLiteral("update munka set kitotal = 0 where kod = 9501"));
    TDialogScript s;
    s.ExpectForm(QStringLiteral("TLevelForm"), [](TForm* f) -> TModalResult {
        TLevelForm* l = Ablak(f);
        l->btnCsakUj->click();
        l->btnIktatas->click();
        // Any result other than mrOk is turned into mrCancel. After the refused question the
        // editor has not closed itself, so the script has to end the modal run.
        return l->ModalResult() == mrOk ? mrOk : mrCancel;
    });
    // Two separate notices: this one lists the versions without a price by number, and the next
    // asks about the version by its title when the letter is registered.
    s.Expect(QStringLiteral("A következő verzió(k)nál nincs ár: 5"), QStringLiteral("OK"));
    s.Expect(QStringLiteral("A 1234/5    Szórólapok - Alap verzió verziónál nincs ár! Így is iktatja a levelet?"),
             QStringLiteral("Nem"));
    EXPECT_FALSE(Level::AjanlatiLevelMegnyitas(true, 7, 1234, -1, false));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(Ertek(QStringLiteral("select count(*) from level")), QStringLiteral("0"));
}

// Family 1: a version of no quantity has no unit price (no division by
// zero); choosing "Ft/db" leaves the letter without a price, and registering
// asks the no-price question.
TEST_F(LevelSzerkeszto, AVersionOfNoQuantityHasNoUnitPriceAndRegisteringAsks)
{
    // Saves quantity and cost price in one text, since other tests use the same version. A null is
    // saved as the word null, which fits unquoted into the restoring statement.
    const QString regi = Db().QueryValue(QStringLiteral("select pld || '|' || coalesce(kekar::text, 'null') from munka where kod = 9501"));
    Db().Exec(QStringLiteral("update munka set ok = true, pld = 0, kekar = 5000 where kod = 9501"));
    // Drops any existing form, so that the one opened below is built under installation 1.
    Level::LevelFormFelszabaditas();
    {
        tvxtest::TInstallationScope nyomda(1);
        TDialogScript s;
        s.ExpectForm(QStringLiteral("TLevelForm"), [](TForm* f) -> TModalResult {
            TLevelForm* l = Ablak(f);
            l->btnCsakUj->click();
            EXPECT_EQ(l->Levelfo->RecordCount(), 1);
            // With no quantity the unit price is 0 instead of 5000 / 0, while the total of 5000 is
            // kept.
            EXPECT_DOUBLE_EQ(F(l->Levelfo, "ktotal"), 0);
            EXPECT_DOUBLE_EQ(F(l->Levelfo, "ktotal2"), 5000);
            EXPECT_DOUBLE_EQ(F(l->Levelfo, "kitotal"), 150);
            // The version arrives with the offered price 150, but choosing the unit price copies
            // the calculated 0 over it. That is what makes registering ask its question.
            l->ArModValasztas(LevelArModok::amDarabar);
            EXPECT_DOUBLE_EQ(F(l->Levelfo, "kitotal"), 0);
            l->btnIktatas->click();
            return l->ModalResult() == mrOk ? mrOk : mrCancel;
        });
        s.Expect(QStringLiteral("A 1234/5    Szórólapok - Alap verzió verziónál nincs ár! Így is iktatja a levelet?"),
                 QStringLiteral("Nem"), TDialogScript::Exact);
        EXPECT_FALSE(Level::AjanlatiLevelMegnyitas(true, 7, 1234, -1, false));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        EXPECT_EQ(Ertek(QStringLiteral("select count(*) from level")), QStringLiteral("0"));
        // Freed while installation 1 is still set, so a form built for it does not carry over to
        // the tests that follow.
        Level::LevelFormFelszabaditas();
    }
    const QStringList r = regi.split(QLatin1Char('|'));
    Db().Exec(QStringLiteral("update munka set ok = false, pld = %1, kekar = %2 where kod = 9501").arg(r.value(0), r.value(1)));
}

TEST_F(LevelSzerkeszto, AQuickLetterWithoutOpenVersionsStaysOnTheRecipientPage)
{
    // Closes all versions of the quote, leaving the quick letter nothing to take.
    Db().Exec(QStringLiteral("update munka set lezart = true where ajanlat = 1234"));
    TDialogScript s;
    s.Expect(QStringLiteral("Nincs új verzió!"), QStringLiteral("OK"));
    s.ExpectForm(QStringLiteral("TLevelForm"), [](TForm* f) -> TModalResult {
        TLevelForm* l = Ablak(f);
        EXPECT_EQ(l->pcLapok->currentWidget(), l->tsCimzett);
        EXPECT_TRUE(l->Levelfo->IsEmpty());
        return mrCancel;
    });
    // The last argument asks for a quick letter, which takes the new versions by itself on
    // opening. As there are none, the message comes first and the form then stays on its first
    // page with no versions.
    EXPECT_FALSE(Level::AjanlatiLevelMegnyitas(true, 7, 1234, -1, true));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

TEST_F(LevelSzerkeszto, APartnerTemplateThatIsMissingFallsBackToTheDefault)
{
    // Each case gives the partner's own template number and the template that should be used.
    // Number 99 does not exist, and 3 exists but has another type, so both lead to the default, 2.
    struct Eset {
        const char* Nev;
        int Sajat;
        const char* Vart;
    } esetek[] = {{"the partner's own", 1, "1"}, {"none", 0, "2"}, {"a missing one", 99, "2"}, {"not an offer template", 3, "2"}};
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.Nev);
        // The partner is changed before each opening, and the form is opened anew for every case,
        // so the choice has to be made again each time.
        Db().Exec(QStringLiteral("update partner set par_levelsablon = %1 where code = 7").arg(e.Sajat));
        TDialogScript s;
        s.ExpectForm(QStringLiteral("TLevelForm"), [&](TForm* f) -> TModalResult {
            EXPECT_EQ(S(Ablak(f)->TaLevel, "sablonkod"), QString::fromLatin1(e.Vart));
            return mrCancel;
        });
        Level::AjanlatiLevelMegnyitas(true, 7, 1234, -1, false);
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // Without a default the first template is taken.
    Db().Exec(QStringLiteral("update levelsablon set default_ = false; update partner set par_levelsablon = 0"));
    TDialogScript s;
    s.ExpectForm(QStringLiteral("TLevelForm"), [](TForm* f) -> TModalResult {
        TLevelForm* l = Ablak(f);
        EXPECT_EQ(S(l->TaLevel, "sablonkod"), QStringLiteral("1"));
        // Template 1 writes the name placeholder as {név} and template 2 as <NÉV>; both forms are
        // replaced by the contact's name.
        EXPECT_EQ(S(l->TaLevel, "megszolit"), QStringLiteral("Kedves Kiss Anna!"));
        return mrCancel;
    });
    Level::AjanlatiLevelMegnyitas(true, 7, 1234, -1, false);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

// With the hard-cover technology a version's boards come after its parts as
// part rows of their own, with their quantity when "Anyag mennyiséggel" is on.
TEST_F(LevelSzerkeszto, AVersionsHardCoverBoardsFollowItsParts)
{
    Db().Exec(QStringLiteral("insert into ktabla (munka, tipus, nev, db, me) values (9501, 0, 'Szürkelemez 2 mm', 1200, 'db')"));
    // The technology switches are global, so the old value is kept and put back after the dialog.
    const bool elozo = Technologiak[1];
    Technologiak[1] = true;
    TDialogScript s;
    s.ExpectForm(QStringLiteral("TLevelForm"), [](TForm* f) -> TModalResult {
        TLevelForm* l = Ablak(f);
        // Has to be ticked before the version is taken, because the text of the rows is made at
        // that moment.
        l->chkAnyagMennyiseggel->setChecked(true);
        l->btnCsakUj->click();
        EXPECT_EQ(l->Levelfo->RecordCount(), 1);
        bool megvan = false;
        for (l->Levelal->First(); !l->Levelal->Eof(); l->Levelal->Next()) {
            // The board rows are recognised by their material name; the other part rows are passed
            // over. The flag set below makes the test fail if no such row exists, as the checks
            // inside the loop would then not run at all.
            if (S(l->Levelal, "papir") != QStringLiteral("Szürkelemez 2 mm"))
                continue;
            megvan = true;
            EXPECT_EQ(S(l->Levelal, "kod"), QStringLiteral("9501"));
            // Quantity and unit from the board's row, 1200 and "db", with the thousands separator.
            EXPECT_EQ(S(l->Levelal, "egyeb"), QStringLiteral("1 200 db"));
        }
        EXPECT_TRUE(megvan);
        return mrCancel;
    });
    EXPECT_FALSE(Level::AjanlatiLevelMegnyitas(true, 7, 1234, -1, false));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    Technologiak[1] = elozo;
    Db().Exec(QStringLiteral("delete from ktabla where munka = 9501"));
}

// "Angol" and "Német" (family 1): the version's description rows in the
// language, the Hungarian text where a translation is missing, a value with
// its unit; escaped into the remark, the certification sentence after it.
TEST_F(LevelSzerkeszto, TheLanguageButtonsWriteTheVersionsDescriptionInThatLanguage)
{
    Db().Exec(QStringLiteral(
        "insert into bemunka (munka, szoveg, szovegen, szovegde, ertek, ft) values"
        " (9501, 'Szórólap', 'Flyer <A5>', null, 0, null), (9501, 'Szállítás', 'Delivery', 'Lieferung', 12.5, 'EUR')"));
    QString en, de, hu;
    EXPECT_TRUE(TolvenkAjanlat::VerzioLeirasNyelven(9501, QStringLiteral("EN"), en));
    // The first row has the value 0 and shows its text alone; the second has 12.5 and is followed
    // by the value with its unit and a full stop. The routine returns raw text, so "<A5>" is still
    // unescaped here.
    EXPECT_EQ(en, QStringLiteral("Flyer <A5>\r\nDelivery: 12,5 EUR."));
    TolvenkAjanlat::VerzioLeirasNyelven(9501, QStringLiteral("DE"), de);
    // The first row has no German text and falls back to the Hungarian one, while the second is
    // translated: the choice is made row by row.
    EXPECT_EQ(de, QStringLiteral("Szórólap\r\nLieferung: 12,5 EUR."));
    TolvenkAjanlat::VerzioLeirasNyelven(9501, QStringLiteral("HU"), hu);
    EXPECT_EQ(hu, QStringLiteral("Szórólap\r\nSzállítás: 12,5 EUR."));
    QString nincs;
    // A version without description rows returns false and leaves the text empty, so a caller can
    // tell it from a real description.
    EXPECT_FALSE(TolvenkAjanlat::VerzioLeirasNyelven(9999, QStringLiteral("EN"), nincs));
    EXPECT_TRUE(nincs.isEmpty());

    Level::LevelFormFelszabaditas();
    Db().Exec(QStringLiteral("update munka set ok=true where kod=9501"));   // family 1 takes costed versions
    tvxtest::TInstallationScope nyomda(1);
    TDialogScript s;
    s.ExpectForm(QStringLiteral("TLevelForm"), [](TForm* f) -> TModalResult {
        TLevelForm* l = Ablak(f);
        l->btnCsakUj->click();
        EXPECT_EQ(l->Levelfo->RecordCount(), 1);
        EXPECT_FALSE(l->btnAngol->isHidden());
        l->btnAngol->click();
        const QString memo = S(l->Levelfo, "memo");
        // The description is escaped on its way into the remark, as it goes into HTML: "<A5>"
        // becomes numeric entities and the line break becomes <br>.
        EXPECT_TRUE(memo.startsWith(QStringLiteral("Flyer &#060;A5&#062;<br>Delivery: 12,5 EUR."))) << memo.toStdString();
        EXPECT_FALSE(memo.contains(QStringLiteral("<A5>")));
        // The certification sentence follows the description after a carriage return, so the
        // button replaces the text but keeps that sentence.
        EXPECT_TRUE(memo.endsWith(QLatin1Char('\r') + S(l->Levelfo, "FSCSzoveg"))) << memo.toStdString();
        return mrCancel;
    });
    Level::AjanlatiLevelMegnyitas(true, 7, 1234, -1, false);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    // The form was built for installation 1 and is removed before the version is set back to not
    // costed.
    Level::LevelFormFelszabaditas();
    Db().Exec(QStringLiteral("delete from bemunka; update munka set ok=false where kod=9501"));
}

TEST_F(LevelSzerkeszto, ACopyOfAStoredLetterCarriesNoMaterialRows)
{
    Db().Exec(QStringLiteral(
        "insert into level (kod, partner, usernev, kelt, sablonkod, leveltargy) values (801, 7, 'Régi Címzett', '2020-01-02', 1, 'Régi');"
        "insert into levelfo (kod, level, ajanlat, verzio, munkaszam, cim, kitotal) values (811, 801, 1234, 5, 9501, 'Régi cím', 120);"
        "insert into levelal (kod, tipus, papir) values (811, 'Borító', 'Karton');"
        "insert into levelarak (kod, nev, ar, ft) values (811, 'Csomagolás', 300, 'Ft');"
        "insert into levelanyag (lany_levelfokod, lany_nev, lany_iv, lany_me) values (811, 'Karton', 50, 'ív')"));
    TDialogScript s;
    s.ExpectForm(QStringLiteral("TLevelForm"), [](TForm* f) -> TModalResult {
        TLevelForm* l = Ablak(f);
        // Recipient and texts come from the stored letter, whose sender data differ from what a
        // new letter would take from the partner.
        EXPECT_EQ(S(l->TaLevel, "usernev"), QStringLiteral("Régi Címzett"));
        // The date is today's and not the stored 2020-01-02, since the copy is a new letter.
        EXPECT_EQ(l->TaLevel->FieldByName(QStringLiteral("kelt"))->AsDateTime(), Date());
        EXPECT_EQ(l->Levelfo->RecordCount(), 1);
        // In the editor a version is keyed by the code of the quote version, 9501, and not by 811,
        // the code it was stored under. The part and price rows of 811 have to be moved to that
        // key as well.
        EXPECT_EQ(S(l->Levelfo, "kod"), QStringLiteral("9501"));
        EXPECT_EQ(S(l->Levelal, "papir"), QStringLiteral("Karton"));
        EXPECT_EQ(S(l->Levelarak, "nev"), QStringLiteral("Csomagolás"));
        // The stored letter does have a material row, so an empty set here means that it was left
        // behind on purpose of the copy and not for lack of data.
        EXPECT_TRUE(l->LevelAnyag->IsEmpty());
        return mrCancel;
    });
    EXPECT_FALSE(Level::AjanlatiLevelMegnyitas(false, 7, -1, 801, false));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    // A letter that is not there.
    TDialogScript n;
    n.Expect(QStringLiteral("A levél nem található!"), QStringLiteral("OK"));
    // An unknown letter code ends with the message and false; no editor is expected in this
    // script.
    EXPECT_FALSE(Level::AjanlatiLevelMegnyitas(false, 7, -1, 999, false));
    EXPECT_TRUE(n.Ok()) << n.Report().toStdString();
}

TEST_F(LevelSzerkeszto, TheQuoteEditorsCallReachTheEditor)
{
    // Puts the editor's functions into the pointers that the quote editor calls, so neither side
    // has to include the other.
    Level::Initialization();
    ASSERT_TRUE(Ajanlatlevel::AjanlatiLevelMegnyitasProc);
    TDialogScript s;
    // Giving a button name instead of a function makes the script press that button.
    s.ExpectForm(QStringLiteral("TLevelForm"), QStringLiteral("btnMegsem1"));
    EXPECT_FALSE(Ajanlatlevel::AjanlatiLevelMegnyitasProc(true, 7, 1234, -1, false));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

TEST_F(LevelSzerkeszto, AnEmailTheUserDoesNotSendLeavesTheLetterStoredAndNotUploaded)
{
    GyekDataModule::AdmParam.VIDidoMegrendeles = true;
    int feltoltes = 0;
    // The upload function is global and is replaced by a counter for the length of this test.
    const auto regi = Level::LevelPortalFeltoltesProc;
    // Captures a local variable by reference, so it has to be taken out again before the test
    // ends; a later call would count into a variable that is gone.
    Level::LevelPortalFeltoltesProc = [&](int) {
        ++feltoltes;
        return true;
    };
    TDialogScript s;
    s.ExpectForm(QStringLiteral("TLevelForm"), [](TForm* f) -> TModalResult {
        TLevelForm* l = Ablak(f);
        EXPECT_TRUE(l->chkEmailre->isChecked());   // ticked outside 368
        l->btnCsakUj->click();
        l->btnIktatas->click();
        return l->ModalResult();
    });
    s.ExpectForm(QStringLiteral("TTervixEmailForm"), TDialogScript::CloseBox);
    EXPECT_TRUE(Level::AjanlatiLevelMegnyitas(true, 7, 1234, -1, false));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    Level::LevelPortalFeltoltesProc = regi;
    // The letter is stored before the e-mail window opens. Closing that window therefore does not
    // undo it, but the upload, which depends on the sending, does not take place.
    EXPECT_EQ(Ertek(QStringLiteral("select count(*) from level")), QStringLiteral("1"));
    EXPECT_EQ(feltoltes, 0);
}

TEST_F(LevelSzerkeszto, ANetworkRequestLetterTakesTheRequestedVersionsAndEnablesTheListAgain)
{
    // Three requested items, of which one is usable: 612 names version 9501, 611 has no version,
    // and 613 names one that does not exist.
    Db().Exec(QStringLiteral(
        "delete from qc_kero where qck_kod = 61;"
        "insert into qc_kero (qck_kod, qck_partner, qck_kerokod, qck_ajanlat) values (61, 7, 4711, 1234);"
        "insert into qc_kerofo (qckf_kod, qckf_kerokod, qckf_munka) values (612, 61, 9501), (611, 61, 0), (613, 61, 424242)"));
    TDialogScript s;
    s.ExpectForm(QStringLiteral("TLevelForm"), [](TForm* f) -> TModalResult {
        TLevelForm* l = Ablak(f);
        // The versions are fixed by the request, so the list is locked and the e-mail option
        // cannot be changed by the user.
        EXPECT_FALSE(l->grdVerziok->isEnabled());
        EXPECT_FALSE(l->chkEmailre->isEnabled());
        EXPECT_EQ(l->pcLapok->currentWidget(), l->tsTagok);
        // Only the item whose version belongs to the quote.
        EXPECT_EQ(l->Levelfo->RecordCount(), 1);
        EXPECT_EQ(S(l->Levelfo, "kod"), QStringLiteral("9501"));
        // The letter's version remembers the item it answers and the version asked for, so that
        // the stored row can be matched with the request later.
        EXPECT_EQ(S(l->Levelfo, "qc_kerofokod"), QStringLiteral("612"));
        EXPECT_EQ(S(l->Levelfo, "qc_munkaszam"), QStringLiteral("9501"));
        EXPECT_EQ(S(l->TaLevel, "qc_kerokod"), QStringLiteral("4711"));
        // Set from code although the control is disabled for the user, to keep the e-mail form out
        // of this run.
        l->chkEmailre->setChecked(false);
        l->btnIktatas->click();
        return l->ModalResult();
    });
    s.ExpectForm(QStringLiteral("THTMLEditorForm"), TDialogScript::CloseBox);
    int levelkod = 0;
    EXPECT_TRUE(Level::HalozatiAjanlatLevel(61, 4711, 7, 1234, levelkod));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(QString::number(levelkod), Ertek(QStringLiteral("select max(kod) from level")));
    EXPECT_EQ(Ertek(QStringLiteral("select l.qc_kerokod || '/' || f.qc_kerofokod || '/' || f.qc_munkaszam"
                                   " from level l join levelfo f on f.level = l.kod")),
              QStringLiteral("4711/612/9501"));
    // The form is reused for ordinary letters, so the lock must be lifted when the request is
    // finished.
    EXPECT_TRUE(Level::LevelForm()->grdVerziok->isEnabled());
    EXPECT_TRUE(Level::LevelForm()->chkEmailre->isEnabled());

    // Cancelled: false, the code untouched.
    TDialogScript m;
    m.ExpectForm(QStringLiteral("TLevelForm"), QStringLiteral("btnMegsem2"));
    // A value that cannot be a code, to show that a cancelled run does not write the output
    // parameter.
    levelkod = -5;
    EXPECT_FALSE(Level::HalozatiAjanlatLevel(61, 4711, 7, 1234, levelkod));
    EXPECT_TRUE(m.Ok()) << m.Report().toStdString();
    EXPECT_EQ(levelkod, -5);

    // An error while reading the request: reported, raised, and the list
    // and "E-mailre" enabled again.
    Db().Exec(QStringLiteral("alter table qc_kerofo rename to qc_kerofo_el"));
    TDialogScript h;
    h.Expect(QStringLiteral("Levélgenerálási hiba történt. Szeretné megtekinteni a naplót?"), QStringLiteral("Nem"));
    // With the table renamed, reading the request fails. Unlike the storing error above, this one
    // is reported and then raised to the caller as well.
    EXPECT_ANY_THROW(Level::HalozatiAjanlatLevel(61, 4711, 7, 1234, levelkod));
    // Renamed back before anything else is checked, so that other tests find the table whatever
    // the checks say.
    Db().Exec(QStringLiteral("alter table qc_kerofo_el rename to qc_kerofo"));
    EXPECT_TRUE(h.Ok()) << h.Report().toStdString();
    // The lock has to be lifted on the way of the exception too, or the reused form would stay
    // unusable.
    EXPECT_TRUE(Level::LevelForm()->grdVerziok->isEnabled());
    EXPECT_TRUE(Level::LevelForm()->chkEmailre->isEnabled());
}

TEST_F(LevelSzerkeszto, PartPricesAddAPriceLineToTheCurrentVersion)
{
    TDialogScript s;
    s.ExpectForm(QStringLiteral("TLevelForm"), [](TForm* f) -> TModalResult {
        TLevelForm* l = Ablak(f);
        l->btnMind->click();
        EXPECT_TRUE(l->Levelfo->Locate(QStringLiteral("kod"), 9501));
        const int elotte = l->Levelarak->RecordCount();
        TDialogScript t;
        // The price form is opened from within the editor, so its script is created inside the
        // editor's lambda and is checked before the editor closes.
        t.ExpectForm(QStringLiteral("TLeveltagArakForm"), [](TForm* a) -> TModalResult {
            auto* ta = qobject_cast<TLeveltagArakForm*>(a);
            ta->tvArak->Controller()->ClearSelection();
            ta->tvArak->Controller()->SelectRecords({0});
            // The selection was made from code; the handler is called directly so that the form
            // brings its state in line with the selected row.
            ta->SelectionChanged();
            ta->btnFelvesz->click();
            // Cancelling does not take the line back: it was added to the letter when the button
            // was pressed.
            return mrCancel;
        });
        l->btnTagArak->click();
        EXPECT_TRUE(t.Ok()) << t.Report().toStdString();
        EXPECT_EQ(l->Levelarak->RecordCount(), elotte + 1);
        l->Levelarak->Last();
        EXPECT_EQ(S(l->Levelarak, "kod"), QStringLiteral("9501"));
        EXPECT_EQ(S(l->Levelarak, "ft"), QStringLiteral("Ft/db"));
        // The other version does not show it.
        EXPECT_TRUE(l->Levelfo->Locate(QStringLiteral("kod"), 9601));
        // The price rows shown are those of the current version only, so moving to 9601 leaves
        // none although the line still exists.
        EXPECT_EQ(l->Levelarak->RecordCount(), 0);
        return mrCancel;
    });
    EXPECT_FALSE(Level::AjanlatiLevelMegnyitas(true, 7, 1234, -1, false));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

// The picture link is the user's text: it reaches the viewer escaped inside
// the attribute, so it cannot close the attribute or open another tag.
TEST_F(LevelSzerkeszto, ThePictureLinkReachesTheViewerEscaped)
{
    TDialogScript s;
    s.ExpectForm(QStringLiteral("TLevelForm"), [](TForm* f) -> TModalResult {
        TLevelForm* l = Ablak(f);
        l->btnMind->click();
        EXPECT_TRUE(l->Levelfo->Locate(QStringLiteral("kod"), 9501));
        l->Levelfo->Edit();
        // Holds all four characters that matter in an attribute: both angle brackets, the
        // ampersand and the double quote.
        l->Levelfo->FieldByName(QStringLiteral("keplink"))->SetAsString(QStringLiteral("kep<1>&\" onerror=\"x.png"));
        l->Levelfo->Post();
        TDialogScript t;
        t.ExpectForm(QStringLiteral("THTMLEditorForm"), [](TForm* h) -> TModalResult {
            // Each of them arrives as an entity and the src value ends only at the final quote, so
            // what looks like a second attribute remains part of the file name.
            EXPECT_EQ(static_cast<THTMLEditorForm*>(h)->FHTMLText,
                      QStringLiteral("<img src=\"kep&lt;1&gt;&amp;&quot; onerror=&quot;x.png\">"));
            return mrCancel;
        });
        l->KepClick();
        EXPECT_TRUE(t.Ok()) << t.Report().toStdString();
        return mrCancel;
    });
    EXPECT_FALSE(Level::AjanlatiLevelMegnyitas(true, 7, 1234, -1, false));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

// On the flexo program the plate costs of a version's flexo parts
// (mounting, and plates with their copying) make one "Klisé" price line of
// that version: made by the first part, added to by the next.
TEST_F(LevelSzerkeszto, FlexoPartsPlateCostsMakeOneKlisePriceLine)
{
    // One column list serves both the saving and the restoring statement, so the two cannot drift
    // apart.
    const char* mezok = "techkod, montir, flmontir, montirar, masol, lemez, lemezcsere, lemezar, masolar";
    Db().Exec(QStringLiteral("drop table if exists t_tag_mentes; create table t_tag_mentes as select kod, %1 from tag"
                             " where kod in (95011, 95012);"
                             "update tag set techkod = 40, montir = true, flmontir = 2, montirar = 1500, masol = true,"
                             " lemez = 1, lemezcsere = 1, lemezar = 100, masolar = 50 where kod = 95011;"
                             "update tag set techkod = 40, montir = true, flmontir = 1, montirar = 700, masol = false"
                             " where kod = 95012")
                  .arg(QLatin1String(mezok)));
    // The program switch is global as well; it is kept here and set back as soon as the dialog has
    // closed.
    const bool flexo = TervixCommonTools::ModulJelzok.FlexoProgram;
    TervixCommonTools::ModulJelzok.FlexoProgram = true;
    QStringList klise;
    TDialogScript s;
    s.ExpectForm(QStringLiteral("TLevelForm"), [&klise](TForm* f) -> TModalResult {
        TLevelForm* l = Ablak(f);
        l->btnCsakUj->click();
        EXPECT_TRUE(l->Levelfo->Locate(QStringLiteral("kod"), 9501));
        // Collects every line with this name, so a second line for the second part would show up
        // as an extra entry and not be missed.
        for (l->Levelarak->First(); !l->Levelarak->Eof(); l->Levelarak->Next())
            if (S(l->Levelarak, "nev") == QStringLiteral("Klisé"))
                klise << S(l->Levelarak, "kod") + QLatin1Char(':') + S(l->Levelarak, "ar") + QLatin1Char(' ') +
                             S(l->Levelarak, "ft");
        return mrCancel;
    });
    Level::AjanlatiLevelMegnyitas(true, 7, 1234, -1, false);
    TervixCommonTools::ModulJelzok.FlexoProgram = flexo;
    // Copies the saved columns back by part code and drops the work table. This runs before the
    // checks, so a failing expectation does not leave changed parts behind.
    Db().Exec(QStringLiteral("update tag set (%1) = (select %1 from t_tag_mentes m where m.kod = tag.kod)"
                             " where kod in (select kod from t_tag_mentes); drop table t_tag_mentes")
                  .arg(QLatin1String(mezok)));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    // Mounting of the first part is 2 * 1500 = 3000, and its two plates at 100 + 50 add 300; the
    // second part adds 1 * 700. Together that is 4000 on the one line.
    EXPECT_EQ(klise, QStringList{QStringLiteral("9501:4000 Ft")});
}

TEST_F(LevelSzerkeszto, TheMatrixTestKeepsTheChosenFieldsOnTheForm)
{
    TDialogScript s;
    s.ExpectForm(QStringLiteral("TLevelForm"), [](TForm* f) -> TModalResult {
        TLevelForm* l = Ablak(f);
        l->btnMind->click();
        // The options are kept on the editor form, and the dialog starts from them: "pld" as the
        // row appears as "Példányszám" in the combo.
        l->FCsop_Opciok = {QStringLiteral("pld"), QStringLiteral("meret")};
        TDialogScript c;
        // The letter's own versions are the sample; cancelled, nothing changes.
        c.ExpectForm(QStringLiteral("Tfrm_Levelfo_Csoportositasa"), [](TForm* a) -> TModalResult {
            auto* g = qobject_cast<Tfrm_Levelfo_Csoportositasa*>(a);
            EXPECT_EQ(g->cbSor->currentText(), QStringLiteral("Példányszám"));
            EXPECT_FALSE(g->grpMinta->isHidden());
            g->btnMinta->click();
            EXPECT_GT(g->cdsMinta->RecordCount(), 0);   // an empty sample would say "Üres mátrix!"
            g->cbSor->setCurrentIndex(3);               // "Kötészet"
            return mrCancel;
        });
        // Second opening, this time accepted. The two forms are answered in order, one for each
        // press of the matrix button.
        c.ExpectForm(QStringLiteral("Tfrm_Levelfo_Csoportositasa"), [](TForm* a) -> TModalResult {
            auto* g = qobject_cast<Tfrm_Levelfo_Csoportositasa*>(a);
            g->cbSor->setCurrentIndex(3);
            g->btnOK->click();
            return g->ModalResult();
        });
        l->btnArmatrix->click();
        // Checked between the two presses, while the first, cancelled dialog is the only one that
        // has run.
        EXPECT_EQ(l->FCsop_Opciok.Mezo_Sor, QStringLiteral("pld"));
        l->btnArmatrix->click();
        EXPECT_TRUE(c.Ok()) << c.Report().toStdString();
        // Only the row was changed in the dialog; the column keeps "meret" from the earlier
        // options.
        EXPECT_EQ(l->FCsop_Opciok.Mezo_Sor, QStringLiteral("koteszet"));
        EXPECT_EQ(l->FCsop_Opciok.Mezo_Oszlop, QStringLiteral("meret"));
        EXPECT_EQ(l->Levelfo->RecordCount(), 2);
        return mrCancel;
    });
    EXPECT_FALSE(Level::AjanlatiLevelMegnyitas(true, 7, 1234, -1, false));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

TEST_F(LevelSzerkeszto, ANewPartRowIsTypedInItsDialogAndCancelledLeavesNone)
{
    TDialogScript s;
    s.ExpectForm(QStringLiteral("TLevelForm"), [](TForm* f) -> TModalResult {
        TLevelForm* l = Ablak(f);
        l->btnCsakUj->click();
        const int elotte = l->Levelal->RecordCount();
        TDialogScript t;
        t.ExpectForm(QStringLiteral("TUjTagForm"), [](TForm* u) -> TModalResult {
            EXPECT_EQ(u->windowTitle(), QStringLiteral("Új tag"));
            // The dialog edits the letter's own part dataset, in a row the button has already
            // begun; filling the fields here is the same as typing them.
            auto* d = qobject_cast<TUjTagForm*>(u)->dsTag->DataSet();
            d->FieldByName(QStringLiteral("oldal"))->SetAsString(QStringLiteral("4 oldal"));
            d->FieldByName(QStringLiteral("papir"))->SetAsString(QStringLiteral("Karton 300 g/m2"));
            return mrOk;
        });
        t.ExpectForm(QStringLiteral("TUjTagForm"), [](TForm* u) -> TModalResult {
            qobject_cast<TUjTagForm*>(u)->dsTag->DataSet()->FieldByName(QStringLiteral("papir"))->SetAsString(
                QStringLiteral("Elvetett"));
            return mrCancel;
        });
        l->btnUjTag->click();
        l->btnUjTag->click();
        EXPECT_TRUE(t.Ok()) << t.Report().toStdString();
        // Two presses but one more row: the accepted one is posted and the cancelled one is
        // withdrawn.
        EXPECT_EQ(l->Levelal->RecordCount(), elotte + 1);
        // No begun row may be left open after the cancel, otherwise the next move in the dataset
        // could post it.
        EXPECT_EQ(l->Levelal->State(), dsBrowse);
        EXPECT_TRUE(l->Levelal->Locate(QStringLiteral("papir"), QStringLiteral("Karton 300 g/m2")));
        // The new row gets the code of the current version without being asked for it in the
        // dialog.
        EXPECT_EQ(S(l->Levelal, "kod"), QStringLiteral("9501"));
        EXPECT_EQ(S(l->Levelal, "oldal"), QStringLiteral("4 oldal"));
        EXPECT_FALSE(l->Levelal->Locate(QStringLiteral("papir"), QStringLiteral("Elvetett")));
        return mrCancel;
    });
    EXPECT_FALSE(Level::AjanlatiLevelMegnyitas(true, 7, 1234, -1, false));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

TEST_F(LevelSzerkeszto, TheLetterListReportsWhetherTheEmailWasSent)
{
    Level::Initialization();
    // A stored letter is written directly, as the list only needs rows to show and does not depend
    // on how they were made.
    Db().Exec(QStringLiteral("insert into level (kod, partner, usernev, email, kelt, sablonkod, leveltargy)"
                             " values (802, 7, 'Kiss Anna', 'anna@vevo.hu', current_date, 2, 'Árajánlat');"
                             "insert into levelfo (kod, level, ajanlat, verzio, munkaszam, cim, kitotal)"
                             " values (812, 802, 1234, 5, 9501, 'Cím', 150)"));
    TAjanlatLevelForm f;
    ASSERT_TRUE(f.Megnyitas(1234));
    TDialogScript s;
    // The same button is pressed twice: the first e-mail form reports mrOk and the second is
    // closed, and the return value has to follow that difference.
    s.ExpectForm(QStringLiteral("TTervixEmailForm"), [](TForm*) { return mrOk; });
    s.ExpectForm(QStringLiteral("TTervixEmailForm"), TDialogScript::CloseBox);
    EXPECT_TRUE(f.EmailClick());
    EXPECT_FALSE(f.EmailClick());
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    TDialogScript n;
    n.Expect(QStringLiteral("A levél nem található"), QStringLiteral("OK"));
    // Letter 803 does not exist, so the function gives the message and false without opening an
    // e-mail form.
    EXPECT_FALSE(Ajanlatlevel::AjanlatiLevelEmailKuldesProc(803));
    EXPECT_TRUE(n.Ok()) << n.Report().toStdString();
}

TEST_F(LevelSzerkeszto, TheFlexoProductParametersFollowTheSizeByName)
{
    // A product type whose first parameter is required and called "Harmonika". The version belongs
    // to this type, and its third size, 50, is the value that should appear under that name.
    Db().Exec(QStringLiteral(
        "delete from termektipus where tertip_kod = 93;"
        "insert into termektipus (tertip_kod, tertip_nev, tertip_param1kell, tertip_param1nev, tertip_param1jel)"
        " values (93, 'Tasak', true, 'Harmonika', 'H');"
        "update munka set mun_termektipus = 93, meretz = 50 where kod = 9501"));
    // The shared list is read again with the new type.
    GyekDataModule::TermekTipusLista()->Close();
    // The list was read before the new type existed, so it is opened again; otherwise the
    // parameter's name would not be found.
    GyekDataModule::TermekTipusLista()->Open();
    const bool flexo = GyekDataModule::TechnologiaKapcsolok[38];
    // Turns on the global switch under which the parameters are added to the size; the earlier
    // value is restored right after the dialog.
    GyekDataModule::TechnologiaKapcsolok.Set(38, true);
    QString meret;
    TDialogScript s;
    s.ExpectForm(QStringLiteral("TLevelForm"), [&meret](TForm* f) -> TModalResult {
        TLevelForm* l = Ablak(f);
        l->btnCsakUj->click();
        meret = S(l->Levelfo, "meret");
        return mrCancel;
    });
    Level::AjanlatiLevelMegnyitas(true, 7, 1234, -1, false);
    GyekDataModule::TechnologiaKapcsolok.Set(38, flexo);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    // Only the end of the size text is fixed: the parameter follows the unit after two blanks,
    // with its name, value and unit.
    EXPECT_TRUE(meret.contains(QStringLiteral(" mm  Harmonika: 50 mm"))) << meret.toStdString();
}

}  // namespace test_levelform
