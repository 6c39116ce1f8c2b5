// The HTML letter builder: every row kind against a golden letter, stored
// letters on the test server, dictionaries and the small routines.
#include "communication/letters/tervixlevel.h"

#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/db/pgconnection.h"
#include "tests/support/golden.h"
#include "tests/support/businesssuite.h"

#include <gtest/gtest.h>
#include "hooks/quoteshooks.h"

namespace test_tervixlevel {

namespace {

// Fixture for the letter tests. The builder takes company name, logo, styles and sender address
// from globals, so the golden texts hold only while these carry the values set here. The headers
// and styles found before are kept in members and put back after each test.
class Level : public tvxtest::BusinessSuite {
protected:
    void SetUp() override
    {
        FHeaders = TervixCommonTools::Headers;
        FCss = TervixCommonTools::LevelCSS;
        TervixCommonTools::Nyomda.nev = "Próba Nyomda";
        TervixCommonTools::Headers.ceg1 = "logo.png";
        TervixCommonTools::LevelCSS = {"<style>x</style>"};
        TervixLevel::DefaultLevelEmailCim = "info@proba.hu";
    }
    void TearDown() override
    {
        TervixCommonTools::Headers = FHeaders;
        TervixCommonTools::LevelCSS = FCss;
        TervixLevel::DefaultLevelEmailCim.clear();
        // One test installs a lambda that captures its local counter by reference. Left in place,
        // the hook would later write into a stack frame that is gone.
        QuotesHooks.UjSzotarSzoBekeresProc = nullptr;
    }
    // A letter with every kind of row.
    static void MindenSor(TTervixLevel& l)
    {
        // The dictionary has to be loaded before any row is added, because labels are translated
        // when the row is built. The later "Ár" row is stored as "Price:", already translated.
        l.SzotarFeltoltes("Példány=Copies\r\nÁr=Price");
        l.FejlecLogoval("Árajánlat", 0);
        l.Iktatoszam("IK-1");
        l.Cegnev("Ügyfél Kft.");
        l.Megszolitas("Tisztelt Uram!");
        l.NagySzoveg("Első sor\r\nMásodik");
        l.NagySzoveg("");
        l.BelsoTablaKezd("width: 90%");
        l.CimSorSpacerrel("Cím", "cim");
        l.LeirasSorSpacerrel("Leírás", "leiras");
        l.AdatSorSpacerrel("Példány", "1000 db", "c", "a");
        l.AdatSorSpacerrel("", "üres címke", "c", "a");
        l.ArSorSpacerrel("Ár", "12 000 Ft", "c", "a");
        l.BelsoTablaVege();
        // This opener is stored under the same row type as BelsoTablaKezd, "belsotablakezd", only
        // with an empty style. The stored-letter test therefore finds two such rows, the first
        // with "width: 90%".
        l.SimaBelsoTablaKezd("");
        l.BelsoNagySzoveg("Belső", "kicsi", 3);
        l.BelsoTablaVege();
        l.LinkSor("<A href=\"x\">link</A>", "lnk");
        l.UresSor(0);
        l.Spacer(1);
        l.Egyedisor("<TR><TD>saját</TD></TR>");
        l.Udvozlet("Üdvözlettel:");
        // Alairas builds its row from AlairasAdat at the moment of the call, so the fields must be
        // filled before it.
        l.AlairasAdat.AlairoNev = "Kiss Anna";
        l.AlairasAdat.AlairoBeosztas = "értékesítő";
        l.AlairasAdat.AlairoTel = "+36 1 234";
        l.AlairasAdat.Alairo2Nev = "Nagy Béla";
        l.AlairasAdat.Alairo2Beosztas = "igazgató";
        l.AlairasAdat.Kelt = "Budapest, 2026.12.16.";
        l.Alairas();
        l.LevelVege();
    }
    // GoogleTest builds a new fixture object for each test, so these two members take effect anew
    // every time. A test that needs another table emptied has to do that itself.
    tvxtest::TTruncateEachTest FEmpty{Db(), {"tervixlevel", "szotaral"}};
    tvxtest::TInstallationScope FNyomda{7};
    TervixCommonTools::THeaders FHeaders;
    QStringList FCss;
};

TEST_F(Level, EveryRowKindMatchesTheGoldenLetter)
{
    TTervixLevel l;
    MindenSor(l);
    tvxtest::ExpectGolden("tests/communication/golden/level_minden_sor.html", l.Text().toUtf8());
    // An unbound letter writes nothing.
    EXPECT_EQ(Db().QueryValue("select count(*) from tervixlevel"), "0");
}

TEST_F(Level, StoredLetterReloadsByteIdenticalAndIsReplacedWhenWrittenAgain)
{
    // Kept outside the block so that the text outlives the letter that produced it and can be
    // compared with what the table gives back.
    QString elso;
    {
        TTervixLevel l;
        // Binding comes before the first row. From here on the rows also go to the table: the
        // count below is taken while the letter is still alive and already equals Count().
        l.ResetLevel("ajanlatkozlo", 42);
        MindenSor(l);
        elso = l.Text();
        EXPECT_EQ(Db().QueryValue("select count(*) from tervixlevel where leveltipus = 'ajanlatkozlo' and levelkod = 42"),
                  QString::number(l.Count()));
    }
    // What each kind of row keeps beside its HTML.
    EXPECT_EQ(Db().QueryRows("select sortipus || '|' || coalesce(cimkeclass, '') || '|' || coalesce(adatclass, '') || '|'"
                             " || coalesce(cimke, '') || '|' || coalesce(adat, '') || '|' || colspan from tervixlevel"
                             " where sortipus in ('adatsor', 'arsor', 'uressor', 'iktszam', 'udvozlet', 'belsotablakezd')"
                             " order by kod"),
              QStringList({"iktszam|iktszam||IK-1||-1", "belsotablakezd|width: 90%||||-1",
                           "adatsor|c|a|Példány|1000 db|-1", "adatsor|c|a||üres címke|-1",
                           "arsor|c|a|Price:|12 000 Ft|-1", "belsotablakezd|||||-1", "uressor|verzioelvalaszto||||0",
                           "udvozlet|text||||-1"}));
    EXPECT_EQ(Db().QueryValue("select cimke from tervixlevel where sortipus = 'nagyszoveg'"), "Első sor\r\nMásodik");
    // Five labelled rows (title, description, two data rows and the price row) each bring a
    // separator with colspan 2, and the direct Spacer(1) gives the closing 1.
    EXPECT_EQ(Db().QueryValue("select string_agg(colspan::text, ',' order by kod) from tervixlevel where sortipus = 'separator'"),
              "2,2,2,2,2,1");
    TTervixLevel vissza;
    EXPECT_TRUE(vissza.LevelBetoltes("ajanlatkozlo", 42));
    EXPECT_EQ(vissza.Text().toStdString(), elso.toStdString());
    EXPECT_FALSE(vissza.Mentessel());   // loading does not bind
    EXPECT_EQ(TervixLevel::HTMLLevelSzoveg("ajanlatkozlo", 42).toStdString(), elso.toStdString());

    // Written again: the old rows go first.
    {
        TTervixLevel l;
        l.ResetLevel("ajanlatkozlo", 42);
        l.Egyedisor("új");
    }
    // An exact match shows that no row of the long letter survived, and also that a one-row letter
    // gets no line end after its row.
    EXPECT_EQ(TervixLevel::HTMLLevelSzoveg("ajanlatkozlo", 42), "új");
    EXPECT_FALSE(TTervixLevel().LevelBetoltes("ajanlatkozlo", 43));
}

TEST_F(Level, BindingWithoutTypeOrCodeWritesNothing)
{
    // Each pair lacks one half of the key: an empty type, a zero code, a negative code. The first
    // pair spells out its type because the braces after it can only be converted to a type already
    // deduced.
    for (const auto& [tipus, kod] : {std::pair<QString, int>{"", 5}, {"ajanlatkero", 0}, {"ajanlatkero", -1}}) {
        TTervixLevel l;
        l.ResetLevel(tipus, kod);
        l.Egyedisor("x");
        // The row is still kept in memory, so an unusable key switches off storing only and the
        // letter can be built and read as usual.
        EXPECT_EQ(l.Count(), 1);
    }
    EXPECT_EQ(Db().QueryValue("select count(*) from tervixlevel"), "0");
}

TEST_F(Level, HeadOfTheFirstInstallationsAndNoSpacersNoLogo)
{
    // This installation code selects the head checked below. Clearing the logo name as well leaves
    // four head rows instead of writing an image without a source.
    TervixCommonTools::Nyomda.kod = 111;
    TervixCommonTools::Headers.ceg1.clear();
    TTervixLevel l;
    l.SetKellSpacer(false);
    l.FejlecLogoval("T", 0);
    // Stops the test here on a wrong count, since the next check indexes row 3 directly.
    ASSERT_EQ(l.Count(), 4);   // no logo row
    EXPECT_EQ(l.Strings()[3], "</head>\r<BODY>\r<CENTER><TABLE BORDER=0 CELLSPACING=0 CELLPADDING=2 class=\"level\">"
                              "\r<TR><TD><BR></TD></TR>");
    l.CimSorSpacerrel("a", "b");
    l.LeirasSorSpacerrel("a", "b");
    l.AdatSorSpacerrel("a", "b", "c", "d");
    l.ArSorSpacerrel("a", "b", "c", "d");
    // With spacers off each of the four calls adds exactly one row, 4 + 4 = 8. With them on, each
    // would add a separator too and the count would be 12.
    EXPECT_EQ(l.Count(), 8);
}

TEST_F(Level, SignatureFromHtmlHidesTitlePhoneAndMail)
{
    TTervixLevel l;
    l.AlairasAdat.AlairoNev = "Kiss Anna";
    l.AlairasAdat.AlairoBeosztas = "értékesítő";
    l.AlairasAdat.AlairoTel = "1";
    l.AlairasAdat.AlairoTel2 = "2";
    l.AlairasAdat.AlairoEmail = "a@b.hu";
    // A ready HTML signature takes the place of the name and blanks the title, first phone and
    // e-mail. The second phone stays and brings its own "<BR>Tel: " prefix, while the unset date
    // gives an empty field.
    l.AlairasAdat.AlairoHTML = "<B>Aláírás</B>";
    TervixLevel::LevelAlairasSablon = "{ALÁÍRÓ_NÉV}|{aláíró_beosztás}|{aláíró_telefon}|{aláíró_telefon2}|{aláíró_email}|{kelt}";
    l.Alairas();
    // The template is a global that TearDown does not touch, so each test that changes it restores
    // the default itself, right after the signature is built.
    TervixLevel::LevelAlairasSablon = TervixLevel::DefaultAlairasSablon();
    EXPECT_EQ(l.Strings().last(), "<TR><TD>\r<B>Aláírás</B>|||<BR>Tel: 2||</TD></TR>");
}

// A value holding another placeholder's text is not expanded again.
TEST_F(Level, SignatureValuesAreNotReadAsPlaceholders)
{
    TTervixLevel l;
    l.AlairasAdat.AlairoNev = "Kiss {kelt}";
    l.AlairasAdat.AlairoBeosztas = "{aláíró_név}";
    l.AlairasAdat.Kelt = "Budapest";
    // Replacing the placeholders one after another would turn the name into "Kiss Budapest" once
    // the date's turn came. The expected row needs a single pass over the template. {KELT} also
    // shows that letter case does not matter.
    TervixLevel::LevelAlairasSablon = "{aláíró_név}|{aláíró_beosztás}|{KELT}";
    l.Alairas();
    TervixLevel::LevelAlairasSablon = TervixLevel::DefaultAlairasSablon();
    EXPECT_EQ(l.Strings().last(), "<TR><TD>\rKiss {kelt}|{aláíró_név}|Budapest</TD></TR>");
}

// Labels with &, <, > or " are found as they stand; the translation is
// written escaped.
TEST_F(Level, DictionaryLabelsWithMarkupCharactersAreFound)
{
    TTervixLevel l;
    // Entries are separated by a bare line feed here and by CR LF in MindenSor; both are accepted.
    // Keys are written unescaped, so the lookup has to happen before the label is escaped for
    // HTML.
    l.SzotarFeltoltes("Minta & próba=Sample & test\nBorító <1>=Cover \"1\"\nNincs=");
    l.AdatSorSpacerrel("Borító <1>", "x", "c", "a");
    l.ArSorSpacerrel("Minta & próba", "y", "c", "a");
    l.AdatSorSpacerrel("Nincs <fordítás>", "z", "c", "a");
    const QStringList& sorok = l.Strings();
    EXPECT_TRUE(sorok.contains("<TR class=\"tablazat\"><TD class=\"c\">Cover &quot;1&quot;:</TD>"
                               "<TD width=\"75%\" class=\"a\">x</TD></TR>"))
        << sorok.join('\n').toStdString();
    // The price row is given the classes "c" and "a" but writes "ar_cimke" and "ar" into its HTML.
    // The passed classes show up only in the stored columns.
    EXPECT_TRUE(sorok.contains("<TR class=\"tablazat\"><TD class=\"ar_cimke\">Sample &amp; test:</TD>"
                               "<TD class=\"ar\">y</TD></TR>"))
        << sorok.join('\n').toStdString();
    // The dictionary knows "Nincs" but not "Nincs <fordítás>". Only whole labels match, so this
    // one is written untranslated, though still escaped.
    EXPECT_TRUE(sorok.contains("<TR class=\"tablazat\"><TD class=\"c\">Nincs &lt;fordítás&gt;:</TD>"
                               "<TD width=\"75%\" class=\"a\">z</TD></TR>"))
        << sorok.join('\n').toStdString();
}

TEST_F(Level, UserSignatureComesFromTheUserRecord)
{
    Db().Exec("insert into felhasznalo (kod, userkod, nev, beosztas, tel, user_tel2, email)"
              " values (901, 'kiss', 'Kiss Anna', 'értékesítő', '1', '2', 'anna@proba.hu')");
    TTervixLevel l;
    l.FelhasznaloAlairas(901);
    // This table is not emptied between tests, so the row is removed by hand. The checks after it
    // also show that the letter holds its own copy of the user's data.
    Db().Exec("delete from felhasznalo where kod = 901");
    EXPECT_EQ(l.AlairasAdat.AlairoNev, "Kiss Anna");
    EXPECT_EQ(l.AlairasAdat.AlairoBeosztas, "értékesítő");
    EXPECT_EQ(l.AlairasAdat.AlairoTel + "/" + l.AlairasAdat.AlairoTel2, "1/2");
    EXPECT_EQ(l.AlairasAdat.AlairoEmail, "anna@proba.hu");
}

TEST(LevelRoutines, NamesColspanAndDateFormat)
{
    // Only the first {név} is replaced, in whatever letter case, and a second one stays. The <név>
    // form is counted separately, so one text can receive the name twice, once for each form.
    EXPECT_EQ(TervixLevel::NevBehelyettesites("Kedves {NÉV}! {név}", "Anna"), "Kedves Anna! {név}");
    EXPECT_EQ(TervixLevel::NevBehelyettesites("<Név> és {név} és {név}", "Anna"), "Anna és Anna és {név}");
    // A name holding the other form is put in once, not expanded again.
    EXPECT_EQ(TervixLevel::NevBehelyettesites("Kedves <név>! {név}", "a {név} b"), "Kedves a {név} b! a {név} b");
    EXPECT_EQ(TervixLevel::ColspanAttributum(2), " colspan=\"2\"");
    EXPECT_EQ(TervixLevel::ColspanAttributum(1), "");
    EXPECT_EQ(TervixLevel::ColspanAttributum(0), "");
    TTervixLevel l;
    EXPECT_EQ(l.SzotarDatum(), "yyyy.mm.dd");
    EXPECT_EQ(l.Szotar("Ár"), "Ár");
    // The dictionary's "Dátum" entry is a date pattern in Hungarian letters: nn becomes dd, hh
    // becomes mm and éééé becomes yyyy, with the separators kept. An entry that merely repeats the
    // word falls back to the default pattern.
    l.SzotarFeltoltes("Dátum=nn/hh/éééé\nÁr=");
    EXPECT_EQ(l.SzotarDatum(), "dd/mm/yyyy");
    EXPECT_EQ(l.Szotar("Ár"), "Ár");   // an empty translation keeps the label
    l.SzotarFeltoltes("Dátum=Dátum");
    EXPECT_EQ(l.SzotarDatum(), "yyyy.mm.dd");
}

TEST_F(Level, DictionaryWordsAskedOnlyWhenAllowed)
{
    // Two dictionaries translate the same word, so a lookup that ignored the dictionary code could
    // return the wrong language.
    Db().Exec("insert into szotaral (kod, magyar, szotar) values (2, 'Ár', 'Price'), (3, 'Ár', 'Preț')");
    int kerdesek = 0;
    // Stands in for the user who is asked for a missing word. It translates "Példány" and answers
    // anything else with blanks and false, which counts as no translation.
    QuotesHooks.UjSzotarSzoBekeresProc = [&](const QString& szo, QString& forditas) {
        ++kerdesek;
        forditas = szo == "Példány" ? "Copies" : "  ";
        return !forditas.trimmed().isEmpty();
    };
    TTervixLevelSzotar sz;
    EXPECT_EQ(sz.Szo("Ár", false), "Ár");   // no dictionary yet
    sz.SetSzotarkod(2);
    EXPECT_EQ(sz.Szo("ár", false), "Price");
    // With true as the second argument a missing word comes back unchanged and nobody is asked.
    // Blank words are not asked about either, so the counter is still 0 after these calls.
    EXPECT_EQ(sz.Szo("Példány", true), "Példány");
    EXPECT_EQ(sz.Szo("  ", false), "  ");
    EXPECT_EQ(kerdesek, 0);
    EXPECT_EQ(sz.Szo("Példány", false), "Copies");
    EXPECT_EQ(sz.Szo("Határidő", false), "Határidő");
    EXPECT_EQ(kerdesek, 2);
    // In Hungarian mode a missing word raises no question, even with false as the second argument.
    sz.SetMagyar(true);
    EXPECT_EQ(sz.Szo("Szín", false), "Szín");
    EXPECT_EQ(kerdesek, 2);
    // The accepted answer was saved under the selected code 2, so it is found without asking next
    // time. The refused word left no row and would be asked again.
    EXPECT_EQ(Db().QueryRows("select kod || magyar || '=' || szotar from szotaral order by id"),
              QStringList({"2Ár=Price", "3Ár=Preț", "2Példány=Copies"}));
}

}  // namespace

}  // namespace test_tervixlevel
