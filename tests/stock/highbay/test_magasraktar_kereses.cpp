// The location search on the test server: each condition with one location
// that fails it, each ordering key with two locations that differ in it
// alone, both orientations of a pallet, manual stores, the refusals and the
// putaway proposal of a package number.

#include "stock/highbay/magasraktardata.h"
#include "stock/highbay/mrbetarolas.h"
#include "tests/stock/highbay/magasraktarfixture.h"
#include "tests/stock/keszletinvariansok.h"

#include "framework/tervixquery.h"
#include "platform/core/exceptions.h"
#include "platform/db/fields.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include "platform/core/utf8.h"
#include <functional>

namespace test_magasraktar_kereses {

namespace {

namespace MR = MagasRaktarDatamodule;

// Fixture for the location search. SetUp empties the location table, so a test's candidates are
// exactly the rows it makes with Rakhely. Igeny gives a need that such a default location meets,
// Keres runs the search and Hiba returns the text of its refusal. Tests then change one side, the
// need or the location, and compare the codes returned.
class MagasRaktarKereses : public tvxtest::MagasRaktarSuite {
protected:
    void SetUp() override
    {
        // The base set-up has to run before the delete: it brings locations of its own, and these
        // would turn up in the candidate lists or clash with the codes used here.
        tvxtest::MagasRaktarSuite::SetUp();
        Db().Exec(L("delete from mrrakhely"));
    }
    // An 800 x 1200 pallet of 1000 mm and 400 kg of article P-100 for store 1.
    static TRakhelyIgeny Igeny()
    {
        TRakhelyIgeny i;
        i.CikkTipus = MR::etAlapanyag;
        i.Cikkszam = L("P-100");
        // 800 x 1200 against the 1200 x 1200 of a default location leaves 400 mm in one direction,
        // which is the basis of the expected scores further down.
        i.PalettaX = 800;
        i.PalettaY = 1200;
        i.Magassag = 1000;
        i.Teher = 400;
        i.RakodasiMod = MR::rmBarmire;
        // Equals the forgasisebesseg that Rakhely writes. A location of 3 is refused for this
        // need, so a test of faster locations has to raise this value as well.
        i.Sebesseg = 2;
        i.RaktarKod = 1;
        return i;
    }
    // A location of block 1 that takes the pallet of Igeny(); aTobbi sets
    // further columns ("col = value, ...").
    static void Rakhely(int aKod, const QString& aNev, const QString& aTobbi = QString())
    {
        // The free height and free load start equal to the full 2000 and 1000, as for an empty
        // location. A test that changes one of these pairs has to keep the two columns consistent
        // itself.
        Db().Exec(QStringLiteral("insert into mrrakhely (kod, nev, mrraktar, mrblokk, cikktipus, szelesseg, melyseg,"
                                 " magassag, szabadmagassag, teherbiras, szabadteherbiras, maxpaletta, forgasisebesseg)"
                                 " values (%1, '%2', 1, 1, 1, 1200, 1200, 2000, 2000, 1000, 1000, 3, 2)")
                      .arg(aKod)
                      .arg(aNev));
        // A separate update, because the insert already names most columns: this way aTobbi can
        // override a default such as melyseg as well as set a further column.
        if (!aTobbi.isEmpty())
            Db().Exec(QStringLiteral("update mrrakhely set %1 where kod = %2").arg(aTobbi).arg(aKod));
    }
    static QList<int> Keres(const TRakhelyIgeny& aIgeny)
    {
        // A new data module for each search, so nothing held in the object carries over from one
        // call to the next.
        TMagasRaktarData dm;
        return dm.getMRRakhelyLista(aIgeny, false);
    }
    static QString Hiba(const TRakhelyIgeny& aIgeny)
    {
        return HibaUzenet([&aIgeny] { Keres(aIgeny); });
    }
};

// Each condition of the search, one location failing it; the same location
// without the change is found.
TEST_F(MagasRaktarKereses, EachConditionRefusesItsLocation)
{
    // Numeric limits in the table sit just past the need: 799 mm against a side of 800, 399 kg
    // against 400, 999 mm against a height of 1000. A comparison that is off by one step therefore
    // shows up.
    struct Eset {
        // More than a label for the trace: the loop compares it with "another store", so renaming
        // that case changes what is checked.
        const char* Mi;
        const char* Sql;  // run after the location is made
        // Runs before the first search, so what it changes in the need or stores in the location
        // must still leave the location findable, unless the case skips that search.
        std::function<void(TRakhelyIgeny&)> Igeny;
    } esetek[] = {
        {"deleted store", "update mrraktar set x_del_date = now() where kod = 1", nullptr},
        {"another store", "update mrraktar set raktartipus = 2 where kod = 3",
         [](TRakhelyIgeny& i) { i.RaktarKod = 3; }},
        {"not in use", "update mrrakhely set aktiv = false", nullptr},
        {"blocked", "update mrrakhely set tiltott = true", nullptr},
        {"deleted", "update mrrakhely set torolt = true", nullptr},
        {"other element type", "update mrrakhely set cikktipus = 2", nullptr},
        {"dedicated to another element", "update mrrakhely set mrcikk = 300", nullptr},
        {"too narrow either way", "update mrrakhely set szelesseg = 799", nullptr},
        {"footprint below the minimum", "update mrrakhely set minmelyseg = 1300, minszelesseg = 1300", nullptr},
        {"free load too small", "update mrrakhely set szabadteherbiras = 399, teherbiras = 399", nullptr},
        {"faster than the element", "update mrrakhely set forgasisebesseg = 3", nullptr},
        {"full", "update mrrakhely set maxpaletta = 1", [](TRakhelyIgeny&) { Tarol(1, 12, 100, 1, 10, 1); }},
        {"heavier minimum", "update mrrakhely set mintomeg = 400.0001", nullptr},
        {"categorised, element not", "update mrrakhely set kategoria = 5", nullptr},
        {"other category", "update mrrakhely set kategoria = 6", [](TRakhelyIgeny& i) { i.Kategoria = 5; }},
        {"opened packages only", "update mrrakhely set bontott = true", nullptr},
        {"not for opened packages", "select 1", [](TRakhelyIgeny& i) { i.Bontott = true; }},
        {"daily turnover", "update mrrakhely set napiforgo = true", nullptr},
        {"free height too small", "update mrrakhely set szabadmagassag = 999", nullptr},
        {"height below the minimum", "update mrrakhely set minmagassag = 1001", nullptr},
        {"not stackable, not empty", "select 1",
         [](TRakhelyIgeny& i) {
             i.RakodasiMod = MR::rmNemRakodhato;
             // Arguments are element type, package, element, location, height and weight. 10 mm
             // and 1 kg leave 1990 mm and 999 kg free, so lack of room cannot be what refuses the
             // location.
             Tarol(1, 12, 100, 1, 10, 1);
         }},
        {"same article only, another inside", "select 1",
         [](TRakhelyIgeny& i) {
             i.RakodasiMod = MR::rmAzonosCikkre;
             // Element 300 is inside while the need is for P-100, which is element 100. The pallet
             // is again tiny, so the stacking rule alone decides.
             Tarol(3, 31, 300, 1, 10, 1);
         }},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.Mi);
        // Cases also change stores and contents, so both are put back here, not just the
        // locations. Store 2 gets type 1, the manual one, and the others type 2; a pallet left by
        // an earlier case would otherwise count in the next.
        Db().Exec(L("delete from mrrakhelycikk; delete from mrmozgasterv; delete from mrrakhely;"
                    " update mrraktar set x_del_date = null, raktartipus = case kod when 2 then 1 else 2 end"));
        Rakhely(1, L("A01"));
        TRakhelyIgeny i = Igeny();
        if (e.Igeny)
            e.Igeny(i);
        // These cases fail through the need or its store, so there is no state in which the
        // location is found first. QByteArray makes the comparison one of text; two const char
        // pointers would compare addresses.
        if (QByteArray(e.Sql) != "select 1" && QByteArray(e.Mi) != "another store") {
            EXPECT_EQ(Keres(i), QList<int>{1}) << "found before the change";
        }
        Db().Exec(QString::fromUtf8(e.Sql));
        // No match is an empty list, not an exception; exceptions are kept for needs that are
        // refused as such.
        EXPECT_EQ(Keres(i), QList<int>{});
    }
}

// The pallet fits a location 1200 deep and 800 wide and one 800 deep and
// 1200 wide.
TEST_F(MagasRaktarKereses, PalletFitsInEitherOrientation)
{
    Rakhely(1, L("A01"), L("melyseg = 1200, szelesseg = 800"));
    Rakhely(2, L("A02"), L("melyseg = 800, szelesseg = 1200"));
    // 800 x 800 has room for the short side but not for the 1200 mm one, so it is left out
    // whichever way the pallet is turned.
    Rakhely(3, L("A03"), L("melyseg = 800, szelesseg = 800"));
    TRakhelyIgeny i = Igeny();
    EXPECT_EQ(Keres(i).size(), 2);
    // Swapping the sides must not change which locations are found. The result is sorted because
    // membership is the point here, not rank.
    std::swap(i.PalettaX, i.PalettaY);
    QList<int> l = Keres(i);
    std::sort(l.begin(), l.end());
    EXPECT_EQ(l, (QList<int>{1, 2}));
}

// Two locations differing in one ordering key alone; the second inserted
// (named to come first by name) is offered first unless the key says so.
TEST_F(MagasRaktarKereses, EachOrderingKeyDecides)
{
    struct Eset {
        const char* Mi;
        // Set on location 2 after the need's own change. Location 2 has the later name, B00
        // against A00, so without the key under test the answer would be 1, 2.
        const char* Jobb;  // columns of the location that must come first
        std::function<void(TRakhelyIgeny&)> Igeny;
    } esetek[] = {
        {"dedicated to the element", "mrcikk = 100", nullptr},
        {"of the element's category", "kategoria = 5", [](TRakhelyIgeny& i) { i.Kategoria = 5; }},
        {"less room left", "szelesseg = 900", nullptr},
        {"faster", "forgasisebesseg = 3", [](TRakhelyIgeny& i) { i.Sebesseg = 3; }},
        {"lower priority value", "prioritas = 5", nullptr},
        {"not a daily-turnover location", "napiforgo = false",
         [](TRakhelyIgeny& i) {
             // A need without this flag is refused by daily-turnover locations. Both locations are
             // made such first, which works because this runs after both inserts; Jobb then clears
             // the flag on location 2, leaving that as the single difference.
             i.NapiForgo = true;
             Db().Exec(L("update mrrakhely set napiforgo = true"));
         }},
        {"by name", "nev = 'A00'", nullptr},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.Mi);
        Db().Exec(L("delete from mrrakhely"));
        // In the name case location 1 gives up A00 at once, so that location 2 can take it later
        // and the pair becomes B01 and A00.
        Rakhely(1, L("A00"), QByteArray(e.Mi) == "by name" ? L("nev = 'B01'") : QString());
        Rakhely(2, L("B00"));
        TRakhelyIgeny i = Igeny();
        if (e.Igeny)
            e.Igeny(i);
        Db().Exec(L("update mrrakhely set ") + QString::fromUtf8(e.Jobb) + L(" where kod = 2"));
        // Both locations must stay in the list, since a key orders and does not exclude. For
        // example a width of 900 leaves 100 mm beside the pallet instead of 400, so location 2
        // moves ahead.
        EXPECT_EQ(Keres(i), (QList<int>{2, 1}));
        TMagasRaktarData dm;
        // The single-location call has to agree with the head of the list.
        EXPECT_EQ(dm.getMRRakhely(i), 2);
    }
}

TEST_F(MagasRaktarKereses, StackingOnTheSameArticleUntilFull)
{
    Rakhely(1, L("A01"), L("maxpaletta = 2"));
    TRakhelyIgeny i = Igeny();
    i.RakodasiMod = MR::rmAzonosCikkre;
    // The stored pallet takes 1000 of 2000 mm and 400 of 1000 kg. The next one needs exactly the
    // 1000 mm that remain, so a height equal to the free height still fits.
    Tarol(1, 10, 100, 1, 1000, 400);
    EXPECT_EQ(Keres(i), QList<int>{1});
    Tarol(1, 11, 100, 1, 10, 1);
    EXPECT_EQ(Keres(i), QList<int>{});
}

// An element without category takes only uncategorised locations; a daily
// element may take any location.
TEST_F(MagasRaktarKereses, CategoryAndDailyTurnoverOfTheElement)
{
    Rakhely(1, L("A01"), L("kategoria = 5"));
    Rakhely(2, L("A02"));
    Rakhely(3, L("A03"), L("napiforgo = true"));
    TRakhelyIgeny i = Igeny();
    // A01 is refused for its category and A03 for its daily turnover, which leaves the plain A02.
    EXPECT_EQ(Keres(i), QList<int>{2});
    i.Kategoria = 5;
    // With a category the uncategorised A02 stays allowed but ranks behind the location of the
    // matching category.
    EXPECT_EQ(Keres(i), (QList<int>{1, 2}));
    i.NapiForgo = true;
    // The flag opens A03 to the element without making it preferred: it comes after both ordinary
    // locations.
    EXPECT_EQ(Keres(i), (QList<int>{1, 2, 3}));
}

// A manual store gives its first location; the first search makes "01",
// and only once.
TEST_F(MagasRaktarKereses, ManualStoreGetsItsLocationOnce)
{
    TRakhelyIgeny i = Igeny();
    i.RaktarKod = 2;
    const QList<int> elso = Keres(i);
    // An assertion that stops the test, because first() below must not be called on an empty list.
    ASSERT_EQ(elso.size(), 1);
    EXPECT_EQ(Keres(i), elso);
    // Comparing the whole table also shows that the second search added no row. concat_ws skips
    // nulls, so a column left null would shorten the text and fail the comparison.
    EXPECT_EQ(Sorok(L("select concat_ws('|', kod, nev, mrraktar, mrblokk, cikktipus, x_ins_user) from mrrakhely")),
              QStringLiteral("%1|01|2|0|0|950").arg(elso.first()).toStdString());
    int kod = 0;
    QString nev;
    // Returns the location through kod and nev, and must name the one the search made. Store 1 is
    // not manual, so the same call answers false for it below.
    EXPECT_TRUE(MR::mrKeziRaktarRakhelye(2, kod, nev));
    EXPECT_EQ(kod, elso.first());
    EXPECT_EQ(nev, L("01"));
    EXPECT_FALSE(MR::mrKeziRaktarRakhelye(1, kod, nev));
    // A second "01" in the same store is refused by the database.
    EXPECT_THROW(Db().Exec(L("insert into mrrakhely (nev, mrraktar) values ('01', 2)")), std::exception);
}

// Each refused need must give its own message, and the stock fingerprint taken before the first
// case must still hold after the last. The comparison is made once at the end, so a difference
// does not tell which case wrote.
TEST_F(MagasRaktarKereses, RefusedArgumentsWriteNothing)
{
    struct Eset {
        std::function<void(TRakhelyIgeny&)> Valtoztat;
        const char* Uzenet;
    } esetek[] = {
        {[](TRakhelyIgeny& i) { i.CikkTipus = 0; }, "A cikk típusa nem lehet ismeretlen!"},
        {[](TRakhelyIgeny& i) { i.Cikkszam = L("  "); }, "A cikkszám kitöltendő!"},
        {[](TRakhelyIgeny& i) { i.PalettaX = 0; }, "A paletta X mérete nem lehet kevesebb, mint 1mm!"},
        {[](TRakhelyIgeny& i) { i.PalettaY = 0; }, "A paletta Y mérete nem lehet kevesebb, mint 1mm!"},
        {[](TRakhelyIgeny& i) { i.Magassag = 0; }, "A raklap magassága nem lehet kevesebb, mint 1mm!"},
        {[](TRakhelyIgeny& i) { i.Teher = 0; }, "A raklap bruttó tömege nem lehet negatív vagy 0kg!"},
        {[](TRakhelyIgeny& i) { i.Cikkszam = L("P'200"); },
         "A megadott cikkszámon nincs magasraktári cikk bejegyezve!"},
        {[](TRakhelyIgeny& i) { i.Cikkszam = L("X' or '1'='1"); },
         "A megadott cikkszámon (X' or '1'='1) nem található cikk!"},
    };
    // A location that fits the unchanged need is present, so a refusal comes from the arguments
    // and not from an empty store.
    Rakhely(1, L("A01"));
    const auto elotte = keszletinvariansok::Ujjlenyomat(true);
    // The last two cases carry apostrophes in the article number, which must be taken as plain
    // text: P'200 is found as an article without a high-bay element, while the other matches no
    // article and is quoted whole in its message.
    for (const Eset& e : esetek) {
        TRakhelyIgeny i = Igeny();
        e.Valtoztat(i);
        EXPECT_EQ(Hiba(i), QString::fromUtf8(e.Uzenet));
    }
    EXPECT_TRUE(keszletinvariansok::Eltero(elotte, keszletinvariansok::Ujjlenyomat(true)).isEmpty());
}

// The candidate list's fit scores: room left in width, free height and
// free load, each as a percentage.
TEST_F(MagasRaktarKereses, CandidateListShowsTheFitScores)
{
    Rakhely(1, L("A01"));
    // Leaves 1500 mm and 900 kg free, the figures the scores below start from.
    Tarol(1, 10, 100, 1, 500, 100);
    auto q = TMagasRaktarData::RakhelyKeresesNyitasa(
        TMagasRaktarData::RakhelyKeresesSQL(Igeny(), 100, TMagasRaktarData::JeloltOszlopok()));
    // Stops here when there is no row, since the field reads that follow need a current one.
    ASSERT_FALSE(q->Eof());
    QStringList sor;
    for (const char* m : {"rakhelynev", "cikktipusnev", "forgsebnev", "aktpalettakszama", "szabadmagassag"})
        sor << q->FieldByName(QString::fromLatin1(m))->AsString();
    EXPECT_EQ(sor.join(L("|")), L("A01|Alapanyag|Normál|1|1500"));
    // (1200-800)/1200, (1500-1000)/2000, (900-400)/1000
    EXPECT_NEAR(q->FieldByName(L("pont_1"))->AsFloat(), 100.0 / 3, 1e-9);
    // The base is the full height of 2000, not the free 1500: 500 / 2000 is 25, whereas 500 / 1500
    // would give 33.3.
    EXPECT_NEAR(q->FieldByName(L("pont_2"))->AsFloat(), 25, 1e-9);
    // Likewise 500 kg left over the full load of 1000, not over the 900 that are free.
    EXPECT_NEAR(q->FieldByName(L("pont_3"))->AsFloat(), 50, 1e-9);
    q->Next();
    EXPECT_TRUE(q->Eof());
}

// The proposal for a package number of the putaway list.
TEST_F(MagasRaktarKereses, PutawayProposalOfAPackageNumber)
{
    Rakhely(1, L("A01"));
    Db().Exec(L(
        "insert into mrmozgasterv (aktiv, betarolas, mrraktar, mrcikk, csomagkod, csomagszam, cikkszam,"
        " meret_x, meret_y, magassag, tomeg) values (true, true, 1, 100, 12, 'CS12', 'P-100', 800, 1200, 1000, 400)"));
    QString uzenet;
    // The package number is matched without regard to case. Success returns the location's code
    // and leaves the message empty; each failure below returns 0 with its reason in the message.
    EXPECT_EQ(MR::mrCsomagBetarolasRakhely(L("cs12"), uzenet, 1), 1);
    EXPECT_EQ(uzenet, L(""));
    // The last argument is the store asked for. The plan names store 1, so asking for 3 is refused
    // with the name of the store the package is planned for.
    EXPECT_EQ(MR::mrCsomagBetarolasRakhely(L("CS12"), uzenet, 3), 0);
    EXPECT_EQ(uzenet, L("CS12\nA megadott csomagszámon egy Automata raktárba tárolandó csomag szerepel!"));
    EXPECT_EQ(MR::mrCsomagBetarolasRakhely(L("CS10"), uzenet, 1), 0);
    EXPECT_EQ(uzenet, L("CS10\nA megadott csomagszám nem szerepel a betárolandó csomagok között!"));
    EXPECT_EQ(MR::mrCsomagBetarolasRakhely(L(" "), uzenet, 1), 0);
    EXPECT_EQ(uzenet, L("Nem adott meg csomagszámot!"));
    // Blocking the one location leaves the package and its plan valid, so the answer changes to
    // there being no suitable location.
    Db().Exec(L("update mrrakhely set tiltott = true"));
    EXPECT_EQ(MR::mrCsomagBetarolasRakhely(L("CS12"), uzenet, 1), 0);
    EXPECT_EQ(uzenet, L("Nincs megfelelő rakhely!"));
    // A reserved package goes to the picking place whatever would fit.
    Db().Exec(L("update mrrakhely set tiltott = false; update cikk_csomag set szamitott_foglalas = 5 where kod = 12"));
    EXPECT_TRUE(MR::mrCsomagTerhelt(L("cs12")));
    // The location was unblocked in the same step that set the reservation, so it would fit again;
    // the reservation is looked at before that counts.
    EXPECT_EQ(MR::mrCsomagBetarolasRakhely(L("CS12"), uzenet, 1), 0);
    EXPECT_EQ(uzenet, L("Terhelt csomag! Tegye a komissiózó-helyre!"));
    // The reservation of 5 is still on the package, but in state 80 it no longer counts as
    // reserved.
    Db().Exec(L("update cikk_csomag set allapot = 80 where kod = 12"));
    EXPECT_FALSE(MR::mrCsomagTerhelt(L("CS12")));
}

// The test putaway ranks its candidates its own way: by category name
// (none last), and a waste score in whole-number arithmetic, where only the
// load's term is left; the search ranks the same two locations the other
// way round.
TEST_F(MagasRaktarKereses, TestPutawayRanksOtherwiseThanTheSearch)
{
    Rakhely(1, L("A01"));
    Rakhely(2, L("A02"), L("szelesseg = 4000, teherbiras = 500, szabadteherbiras = 500"));
    const TRakhelyIgeny i = Igeny();
    // The search puts A01 first: beside the 800 mm side it leaves 400 mm of width, while A02
    // leaves 3200.
    EXPECT_EQ(Keres(i), (QList<int>{1, 2}));
    // Joins the ranked rows as name, free load expected after the pallet, speed and category. A
    // load of 400 leaves 600 of 1000 in A01 and 100 of 500 in A02.
    const auto sorrend = [](bool aBontott) {
        auto q = TMagasRaktarData::RakhelyKeresesNyitasa(
            MRBetarolas::BetarolasiLehetosegekSQL({1, 2, 3}, 800, 1000, 400, aBontott));
        QStringList r;
        for (; !q->Eof(); q->Next())
            r << q->FieldByName(L("mhnev"))->AsString() + L(":")
                     + q->FieldByName(L("varhatoszabadteherbiras"))->AsString() + L(":")
                     + q->FieldByName(L("sebesseg"))->AsString() + L(":") + q->FieldByName(L("rhkateg"))->AsString();
        return r.join(L(" "));
    };
    // In whole numbers 400 / 1200 and 3200 / 4000 both become 0. The load's 600 / 1000 and 100 /
    // 500 remain, 0.6 against 0.2, so A02 leads.
    EXPECT_EQ(sorrend(false), L("A02:100:Normál: A01:600:Normál:"));
    Db().Exec(L("update mrrakhely set kategoria = 5 where kod = 1"));
    // A01 now has a category and A02 has none. Category is compared before the score, so A01 leads
    // in spite of its larger waste.
    EXPECT_EQ(sorrend(false), L("A01:600:Normál:Hűtött A02:100:Normál:"));
    // Opened locations come last only when the query asks for opened ones.
    Db().Exec(L("update mrrakhely set kategoria = null; update mrrakhely set bontott = true where kod = 2; update "
                "mrrakhely set prioritas = 20"
                " where kod = 2; update mrrakhely set szabadteherbiras = 500, teherbiras = 500 where kod = 1"));
    // With both loads at 500 the scores are equal and the priority decides: 20 puts A02 behind.
    // A02 is listed although it is for opened packages, which the search would refuse for this
    // need.
    EXPECT_EQ(sorrend(false), L("A01:100:Normál: A02:100:Normál:"));
    Db().Exec(L("update mrrakhely set prioritas = 1 where kod = 2"));
    EXPECT_EQ(sorrend(false), L("A02:100:Normál: A01:100:Normál:"));
    // Asked for opened packages, the list puts the opened A02 last even though its priority of 1
    // led a moment ago, so that flag outranks priority.
    EXPECT_EQ(sorrend(true), L("A01:100:Normál: A02:100:Normál:"));
}

// A test pallet is a marked contents row whose code no real package has;
// it takes its room until it is removed, and a real row is never removed.
TEST_F(MagasRaktarKereses, TestPutawayRowIsMarkedAndRemovable)
{
    Rakhely(1, L("A01"));
    Tarol(1, 12, 100, 1, 300, 100);
    // Returns the code of the contents row, which the removal further down takes as its argument.
    const int teszt = MRBetarolas::ProbaBetarolasRogzitese(1, 100, 1, 500, 250.5);
    EXPECT_EQ(Sorok(L("select concat_ws('|', csomagkod < 0, teszt, magassag, tomeg) from mrrakhelycikk order by kod")),
              "f|f|300|100.0000\nt|t|500|250.5000");
    // 2000 - 300 - 500 leaves 1200 mm, and 1000 - 100 - 250.5 leaves 649.5 kg: the test pallet
    // uses up room just like the real one.
    EXPECT_EQ(Sorok(L("select szabadmagassag || '|' || szabadteherbiras from mrrakhely")), "1200|649.5000");
    EXPECT_TRUE(Megsertesek().isEmpty()) << Megsertesek().join(L("; ")).toStdString();
    // No package of the same type is taken for it.
    int raktar = 0, rakhely = 0, tartalom = 0;
    EXPECT_FALSE(MR::mrCsomagRakhelye(1, 13, raktar, rakhely, tartalom));
    // Given the code of the real row the removal answers false. The row count of 1 after the test
    // pallet is gone confirms that the real row stayed.
    EXPECT_FALSE(MRBetarolas::ProbaBetarolasTorlese(
        Db().QueryValue(L("select kod from mrrakhelycikk where not teszt")).toInt()));
    EXPECT_TRUE(MRBetarolas::ProbaBetarolasTorlese(teszt));
    // Removal gives back exactly the 500 mm and 250.5 kg of the test pallet; the real pallet's
    // share stays taken.
    EXPECT_EQ(Sorok(L("select szabadmagassag || '|' || szabadteherbiras from mrrakhely")), "1700|900.0000");
    EXPECT_EQ(Db().QueryValue(L("select count(*) from mrrakhelycikk")), L("1"));
    // A location filled since it was offered takes no test pallet.
    for (const char* tele : {"maxpaletta = 1", "szabadmagassag = 499", "szabadteherbiras = 250"}) {
        // Restores the state with one real pallet inside, then lowers a single limit below what is
        // needed: one place already used, 499 mm for 500, or 250 kg for 250.5.
        Db().Exec(L("update mrrakhely set maxpaletta = 3, szabadmagassag = 1700, szabadteherbiras = 900;"
                    " update mrrakhely set ")
                  + QString::fromLatin1(tele));
        EXPECT_THROW(MRBetarolas::ProbaBetarolasRogzitese(1, 100, 1, 500, 250.5), Exception) << tele;
        // The refusal must leave no contents row behind.
        EXPECT_EQ(Db().QueryValue(L("select count(*) from mrrakhelycikk")), L("1"));
    }
}

// Free height and load are derived from the location's own size less its contents, whatever the
// free columns held before.
TEST_F(MagasRaktarKereses, FreeRoomRecomputedFromTheContents)
{
    Rakhely(1, L("A01"));
    Tarol(1, 12, 100, 1, 300, 100);
    // The wrong 5s must be replaced. The height is lowered too, so the expected 700 is 1000 - 300
    // and shows that the current height is used; the load gives 1000 - 100 = 900.
    Db().Exec(L("update mrrakhely set szabadmagassag = 5, szabadteherbiras = 5, magassag = 1000"));
    EXPECT_TRUE(MRBetarolas::RakhelySzabadKapacitasFrissites(1));
    EXPECT_EQ(Sorok(L("select szabadmagassag || '|' || szabadteherbiras from mrrakhely")), "700|900.0000");
    // No location 99 exists and the call still answers true, so true does not prove that a row was
    // updated.
    EXPECT_TRUE(MRBetarolas::RakhelySzabadKapacitasFrissites(99));
}


// The search counts each location's contents once in a join; over a random
// store its candidates, their order and the candidate list's columns equal
// those of the form with two counting subqueries per location.
TEST_F(MagasRaktarKereses, SearchEqualsThePerLocationCounts)
{
    // All values are computed from g, so a failure repeats with the same data. The different
    // divisors mix the properties: g = 1 gives H001, 1200 wide, 1100 deep, 1500 high, 750 kg, two
    // pallets and speed 2.
    Db().Exec(L("insert into mrrakhely (kod, nev, mrraktar, mrblokk, cikktipus, szelesseg, melyseg, magassag,"
                " szabadmagassag, teherbiras, szabadteherbiras, maxpaletta, forgasisebesseg, kategoria, napiforgo,"
                " bontott, prioritas, mrcikk, minmagassag)"
                " select g, 'H' || lpad(g::text, 3, '0'), 1, 1, 1, 800 + (g * 7 % 5) * 200, 800 + (g * 3 % 7) * 100,"
                " 1000 + (g % 4) * 500, 1000 + (g % 4) * 500, 500 + (g % 6) * 250, 500 + (g % 6) * 250, g % 4 + 1,"
                " g % 3 + 1, case when g % 5 = 0 then 5 end, g % 11 = 0, g % 13 = 0, g % 7,"
                " case when g % 17 = 0 then 100 when g % 19 = 0 then 300 end, case when g % 23 = 0 then 1200 end"
                " from generate_series(1, 240) g"));
    // Contents: none, one, several, of this element, of another, of none.
    Db().Exec(L("insert into mrrakhelycikk (mrrakhely, mrcikk, csomagkod, csomagtipus, magassag, tomeg)"
                " select (g * 37) % 240 + 1, case g % 3 when 0 then 100 when 1 then 300 end, g, 1, 100 + g % 5 * 50,"
                " 20 + g % 9 * 10 from generate_series(1, 400) g where (g * 37) % 240 % 9 <> 0"));
    // The contents were inserted directly, so the free columns have to be brought in line here. A
    // location gets at most two rows, together no more than 600 mm and 200 kg, so free room stays
    // positive; empty locations are not joined and keep their full values.
    Db().Exec(L("update mrrakhely h set szabadmagassag = h.magassag - x.m, szabadteherbiras = h.teherbiras - x.w"
                " from (select mrrakhely, sum(magassag) m, sum(tomeg) w from mrrakhelycikk group by mrrakhely) x"
                " where x.mrrakhely = h.kod"));
    // Rewrites the search into the form with subqueries. The struct is taken by value, so the
    // caller's query is untouched and everything but the SQL text goes along unchanged.
    const auto regi = [](TRakhelyKeresesSQL k) {
        // The dot does not match a line break, so this finds the join only while it stands on one
        // line of its own in the search's SQL.
        static const QRegularExpression join(QStringLiteral("\\ncross join lateral \\(.*\\) t\\n"));
        // The closing parenthesis is left off on purpose: one use adds the condition on another
        // element before closing it, the other closes it at once.
        const QString darab = L("(select count(1) from mrrakhelycikk c where c.mrrakhely=h.kod");
        k.SQL.replace(join, L("\n"))
            .replace(L("(t.mas=0)"), L("(") + darab + L(" and c.mrcikk<>cast(:elem as integer))=0)"))
            .replace(L("t.db"), darab + L(")"));
        return k;
    };
    const auto sorok = [](const TRakhelyKeresesSQL& k) {
        QStringList r;
        auto q = TMagasRaktarData::RakhelyKeresesNyitasa(k);
        for (; !q->Eof(); q->Next()) {
            QStringList sor;
            // Takes all columns by position, so the comparison covers whatever the column list
            // contains without naming it.
            for (int i = 0; i < q->FieldCount(); ++i)
                sor << q->Fields()[i]->AsString();
            r << sor.join(u'|');
        }
        return r;
    };
    int talalat = 0;
    // The remainders vary the need: n = 0 is 600 x 800, 300 mm, 50 kg, not stackable, speed 1,
    // category 5, daily and opened. Stacking mode, speed and PalettaY all follow n % 3 and so
    // change together.
    for (int n = 0; n < 36; ++n) {
        TRakhelyIgeny i = Igeny();
        i.PalettaX = 600 + n % 4 * 200;
        i.PalettaY = 800 + n % 3 * 200;
        i.Magassag = 300 + n % 5 * 300;
        i.Teher = 50 + n % 6 * 150;
        i.RakodasiMod = n % 3 == 0 ? MR::rmNemRakodhato : n % 3 == 1 ? MR::rmAzonosCikkre : MR::rmBarmire;
        i.Sebesseg = n % 3 + 1;
        i.Kategoria = n % 4 == 0 ? 5 : 0;
        i.NapiForgo = n % 5 == 0;
        i.Bontott = n % 7 == 0;
        SCOPED_TRACE(n);
        // Runs the search with its own columns and with those of the candidate list, since both
        // forms contain the counts.
        for (const QString& oszlopok : {QString(), TMagasRaktarData::JeloltOszlopok()}) {
            const TRakhelyKeresesSQL k = TMagasRaktarData::RakhelyKeresesSQL(i, 100, oszlopok);
            // If the search's text changes so that none of the replacements applies, the query
            // would be compared with itself and pass; this stops the test instead.
            ASSERT_NE(regi(k).SQL, k.SQL);
            const QStringList uj = sorok(k);
            EXPECT_EQ(uj, sorok(regi(k)));
            talalat += int(uj.size());
        }
    }
    // Two empty lists are equal as well, so a minimum of rows shows that the comparisons had
    // something to compare.
    EXPECT_GT(talalat, 100);
}

}  // namespace

}  // namespace test_magasraktar_kereses
