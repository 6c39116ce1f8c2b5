// The offer letter's HTML from the stored letter: golden letters for the
// default layout, installation 102 and the 366 family; the VAT suffix, the
// unit text and the paper row's "Anyag" label as tables of cases; the
// options' rows, the order links, and the view of a stored letter.
#include "quotes/letters/tervixleveldata.h"

#include "communication/letters/tervixlevel.h"
#include "framework/tervixopciotabla.h"
#include "tests/quotes/levelfixture.h"
#include "ui/htmleditor.h"

#include <QRegularExpression>

#include <gtest/gtest.h>
#include "hooks/portalhooks.h"

namespace test_levelhtml {

namespace {

using tvxtest::LevelSuite;

// Cases change database rows or global settings first and then render, since the generator reads
// both when Html() is called. Two kinds of check are used: goldens pin the whole letter, while
// substring checks pin one rule and name it in the failure.
class LevelHtml : public LevelSuite {
protected:
    // The portal hook is a global, so a lambda set by one case would still be installed in the
    // next unless it is cleared here.
    void TearDown() override
    {
        PortalHooks.AjanlatMeghivoURLProc = nullptr;
        LevelSuite::TearDown();
    }
    // Loads the letter from the database again on each call, so a case can update a row, call
    // Html() a second time and see the effect. The load is checked with EXPECT because ASSERT
    // cannot be used in a function that returns a value; after a failed load the generation still
    // runs.
    static QString Html(int Kod = 901)
    {
        TTervixLeveldata fej;
        EXPECT_TRUE(fej.Megnyitas(Kod));
        TTervixLevelVerzio* v = fej.dsLevelVerzio();
        TTervixLevel l;
        TervixLevelData::LevelHTMLGeneralas(&l, &fej, v, false, nullptr, nullptr, nullptr);
        return l.Text();
    }
    // Builds the complete price row, closing tags included, so a surplus suffix fails as surely as
    // an absent one: a row expected to end in "60 Ft" does not match a cell holding "60 Ft + ÁFA".
    // The colon is added here, and Ar goes in as it is, so leading spaces in the expected prices
    // count.
    static QString ArSor(const QString& Cimke, const QString& Ar)
    {
        return "<TR class=\"tablazat\"><TD class=\"ar_cimke\">" + Cimke + ":</TD><TD class=\"ar\">" + Ar + "</TD></TR>";
    }
};

TEST_F(LevelHtml, DefaultLetterMatchesTheGoldenWithEscapedTextsAndAnEncodedMailLink)
{
    const QString h = Html();
    GoldenEgyezik("ajanlatlevel_alap.html", h.toUtf8());
    // the data texts escaped, the HTML fields as they are
    EXPECT_TRUE(h.contains("Katalógus &quot;A&amp;B&quot; &lt;új&gt;"));
    // Looks through the whole letter, so it also catches a second, unescaped occurrence that the
    // positive check above would miss.
    EXPECT_FALSE(h.contains("<új>"));
    EXPECT_TRUE(h.contains("Tisztelt &lt;Kovács&gt; Úr!"));
    EXPECT_TRUE(h.contains("Magno 115 g &lt;matt&gt;"));
    EXPECT_TRUE(h.contains("<IMG src=\"https://kep.example/a.png?x=1&amp;y=&quot;2&quot;\">"));
    EXPECT_TRUE(h.contains("Bízunk a <B>közös</B> munkában."));
    EXPECT_TRUE(h.contains("Megjegyzés <B>fontos</B>"));
    // address, subject and body percent-encoded, the link HTML-escaped
    EXPECT_TRUE(h.contains("<A HREF=\"mailto:rendeles%2Baj@nyomda.hu?subject=Megrendel%C3%A9s%3A%207201%2F0%20%20%20%20"
                           "Katal%C3%B3gus%20%22A%26B%22%20%3C%C3%BAj%3E%0D%20%28m%C3%A9ret%3A%20A4%2C%20%20terjedelem"
                           "%3A%2016%20oldal%2C%20p%C3%A9ld%C3%A1nysz%C3%A1m%3A%201%20000%20db%29&amp;body=%20A%20"
                           "2026%2F901%20sz.%20%C3%A1raj%C3%A1nlat%20alapj%C3%A1n.\" class=\"megrendeles\">"
                           "Megrendelés</A>"));
}

// Calls the link builder directly, where the separator before body is still a bare ampersand; in
// the letter the same separator appears HTML-escaped, so that escaping comes after this step. The
// @ of the address stays, while an ampersand inside a part becomes %26 and cannot be taken for a
// separator.
TEST_F(LevelHtml, MailLinkPartsArePercentEncoded)
{
    EXPECT_EQ(TervixLevelData::MegrendelesMailto("a b&c@x.hu", "Rendelés: ?&=#\r", " A 1/2"),
              "mailto:a%20b%26c@x.hu?subject=Rendel%C3%A9s%3A%20%3F%26%3D%23%0D&body=%20A%201%2F2");
}

TEST_F(LevelHtml, Installation102MatchesTheGolden)
{
    // A reference to the global settings, so the assignments below reach the generator. They have
    // to come before Html().
    TervixCommonTools::TNyomda& ny = TervixCommonTools::Nyomda;
    ny.kod = 102;
    ny.nev = "Száz Kettő Nyomda & Társa";
    ny.Irsz = "1102";
    ny.Cim1 = "Nyomda u. 2.";
    ny.tel = "+36 1 102 1020";
    ny.Fax = "+36 1 102 1021";
    ny.Web = "https://www.szazketto.example";
    ny.email = "info@szazketto.example";
    TTervixOpcioTabla* o = GlobalOpcioTabla();
    o->WriteText("level.lablecikon1", "https://www.szazketto.example/fb.png");
    o->WriteText("level.lablecikon1link", "https://facebook.example/szazketto");
    o->WriteText("level.lablecikon2", "https://www.szazketto.example/in.png");
    // The ampersand in this address, like the one in the company name, puts a character that needs
    // HTML escaping into the installation's own data.
    o->WriteText("level.lablecikon2link", "https://linkedin.example/szazketto?a=1&b=2");
    const QString h = Html();
    GoldenEgyezik("ajanlatlevel_102.html", h.toUtf8());
    EXPECT_TRUE(h.contains("Ikt. szám: 2026/901"));
    EXPECT_TRUE(h.contains("Száz Kettő Nyomda &amp; Társa"));
}

TEST_F(LevelHtml, Family366MatchesTheGolden)
{
    TervixCommonTools::Nyomda.kod = 366;
    GoldenEgyezik("ajanlatlevel_366.html", Html().toUtf8());
}

// The three flags vary independently: 133 has the filing number without spacers, 389 has spacers
// without either head row, and 300 has both number and spacers. Comparing contains() with the flag
// checks absence as strictly as presence.
TEST_F(LevelHtml, HeadRowsAndSpacersByInstallation)
{
    struct Eset {
        int kod;
        bool iktatoszam, targysor, spacer;
    } const esetek[] = {
        {300, true, false, true},    {1, false, false, false},  {111, false, false, false},
        {1111, false, false, false}, {133, true, false, false}, {389, false, false, true},
        {366, false, true, true},    {6003, false, true, true}, {6023, false, true, true},
    };
    const QString targy = "<TR><TD ALIGN=RIGHT>Tárgy: árajánlat<BR>Budapest, 2026.12.01.</TD></TR>";
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.kod);
        TervixCommonTools::Nyomda.kod = e.kod;
        const QString h = Html();
        EXPECT_EQ(h.contains("<P class=\"iktszam\">Ikt. szám: 2026/901<BR><BR></P>"), e.iktatoszam);
        EXPECT_EQ(h.contains(targy), e.targysor);
        EXPECT_EQ(h.contains("class=\"separator\""), e.spacer);
        EXPECT_FALSE(h.contains("class=\"arajanlat\""));
    }
}

// The unit price and its split show the rate whenever it is not zero, whatever the label option
// says; price lines follow the option alone. With 27 and the label off, "Ár" ends in " + 27% ÁFA"
// while "Minta" has no suffix. With rate 0 both kinds depend on the option.
TEST_F(LevelHtml, VatSuffixOnUnitAndSplitPricesButOnlyTheLabelOnPriceLines)
{
    struct Eset {
        const char* nev;
        int afa;
        bool afaCimke;
        const char* arUtotag;
        const char* sorUtotag;
    } const esetek[] = {
        {"afa 0, label on", 0, true, " + ÁFA", " + ÁFA"},       {"afa 0, label off", 0, false, "", ""},
        {"afa 27, label on", 27, true, " + 27% ÁFA", " + ÁFA"}, {"afa 27, label off", 27, false, " + 27% ÁFA", ""},
        {"afa 5, label on", 5, true, " + 5% ÁFA", " + ÁFA"},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.nev);
        // The split adds up to the unit price, 60 + 39 = 99, and subcontracting is set to zero so
        // that its row should drop out. Each pass overwrites the same columns of item 912, so the
        // cases do not depend on their order.
        Db().Exec("update levelfo set afa = " + QString::number(e.afa)
                  + ", bontottar = true, kimuv = 60, kianyag = 39, kialv = 0 where kod = 912");
        GyekDataModule::AdmParam.AFAcimke = e.afaCimke;
        const QString h = Html();
        EXPECT_TRUE(h.contains(ArSor("Ár", QString("  99,00 Ft") + e.arUtotag))) << h.toStdString();
        EXPECT_TRUE(h.contains(ArSor("Művelet", QString("60 Ft") + e.arUtotag)));
        EXPECT_TRUE(h.contains(ArSor("Anyag", QString("39 Ft") + e.arUtotag)));
        EXPECT_TRUE(h.contains(ArSor("Minta", QString("  200,00 Ft") + e.sorUtotag)));
    }
    // zero subcontracting has no row; the extra price carries no suffix at all
    EXPECT_EQ(Html().count("Alvállalkozó"), 1);
    // The settings of the last case, 5% with the label on, are still in force here, so a suffix
    // would show if this row took one.
    EXPECT_TRUE(Html().contains(ArSor("Futárdíj", " 3 000,00 Ft")));
}

// Currency and quantity unit are joined with a slash, and the slash belongs to the quantity unit:
// "EUR" alone stays "EUR", "db" alone gives "/db". The ft column is used just when both are empty,
// as in the second case, where "Ft/ív" comes through unchanged.
TEST_F(LevelHtml, UnitTextFromCurrencyAndQuantityUnitElsePriceUnit)
{
    struct Eset {
        const char *dev, *kime, *ft, *egyseg;
    } const esetek[] = {
        {"Ft", "db", "Ft/ív", "Ft/db"},          {"", "", "Ft/ív", "Ft/ív"}, {"EUR", "", "Ft/ív", "EUR"},
        {"EUR", "1000 db", "Ft", "EUR/1000 db"}, {"", "db", "Ft", "/db"},
    };
    // With the label off and no VAT rate on item 912, the suffix is empty and the cell ends right
    // after the unit text, as ArSor needs.
    GyekDataModule::AdmParam.AFAcimke = false;
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.egyseg);
        Db().Exec(
            QString("update levelfo set dev = '%1', kime = '%2', ft = '%3' where kod = 912").arg(e.dev, e.kime, e.ft));
        EXPECT_TRUE(Html().contains(ArSor("Ár", QString("  99,00 ") + e.egyseg)));
    }
}

// A part is bare when its oldal is empty or blank, as the " " case shows. A bare part with a type
// uses the type as its paper label. In the group, "Anyag:" is left out right after a row that had
// it and then returns: three bare parts at 6048 give "Anyag:", "", "Anyag:". That memory is not
// reset between items, so in the last case P1 of item 911 takes the label and P9 of item 912 gets
// none.
TEST_F(LevelHtml, PaperRowLabelAnyagInTheRollGroupAnd331)
{
    struct Tag {
        const char *tipus, *oldal, *papir;
    };
    struct Eset {
        const char* nev;
        int kod;
        std::vector<Tag> tagok911, tagok912;
        QStringList cimkek;
    } const esetek[] = {
        {"printed part then bare part, 300", 300, {{"Belív", "16", "P1"}, {"", "", "P2"}}, {}, {"", ""}},
        {"printed part then bare part, 5088", 5088, {{"Belív", "16", "P1"}, {"", "", "P2"}}, {}, {"Anyag:", ""}},
        {"three bare parts, 6048",
         6048,
         {{"", "", "P1"}, {"", "", "P2"}, {"", "", "P3"}},
         {},
         {"Anyag:", "", "Anyag:"}},
        {"typed bare part keeps its type, 331", 331, {{"Borító", "", "P1"}}, {}, {"Borító:"}},
        {"typed bare part, 300", 300, {{"Borító", " ", "P1"}}, {}, {"Borító:"}},
        {"remembered across items, 331", 331, {{"", "", "P1"}}, {{"", "", "P9"}}, {"Anyag:", ""}},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.nev);
        TervixCommonTools::Nyomda.kod = e.kod;
        // Removes the parts of all letters and sets ltag on all items, so the rows inserted below
        // are the sole source of paper rows in both items.
        Db().Exec("delete from levelal; update levelfo set ltag = true");
        int azo = 1;
        QStringList papirok;
        // The counter is captured by reference and runs on from item 911 to 912, which keeps azo
        // unique and ascending within a case. The paper names are collected in the same order, so
        // the labels found later line up with the expected list.
        auto beszur = [&](int kod, const std::vector<Tag>& tagok) {
            for (const Tag& t : tagok) {
                Db().Exec(QString("insert into levelal (azo, kod, tipus, oldal, szin, egyeb, papir) values"
                                  " (%1, %2, '%3', '%4', '', '', '%5')")
                              .arg(azo++)
                              .arg(kod)
                              .arg(t.tipus, t.oldal, t.papir));
                papirok << t.papir;
            }
        };
        beszur(911, e.tagok911);
        beszur(912, e.tagok912);
        const QString h = Html();
        QStringList cimkek;
        for (const QString& p : papirok) {
            // Captures the label cell standing directly before the cell with the given paper. The
            // name goes into the pattern unescaped and the first match is taken, so paper names in
            // the table must be unique within a case and free of regular expression characters.
            const QRegularExpression re("<TD class=\"adat_cimke\">([^<]*)</TD><TD width=\"75%\" class=\"adat\">" + p
                                        + "</TD>");
            const QRegularExpressionMatch m = re.match(h);
            // Keeps a row with an empty label, which several cases expect, apart from a row that
            // was not rendered at all.
            cimkek << (m.hasMatch() ? m.captured(1) : "(no row)");
        }
        EXPECT_EQ(cimkek, e.cimkek);
    }
}

TEST_F(LevelHtml, PrintingRowTakesTheTypeOrNyomasTranslated)
{
    const QString h = Html();
    // a typed part: its type as label; the dictionary's translation of a key
    EXPECT_TRUE(
        h.contains("<TD class=\"adat_cimke\">Belív:</TD><TD width=\"75%\" class=\"adat\">16 4+4 szín lakk</TD>"));
    // Emptying the type changes the label alone; the value cell must stay the same in both checks.
    Db().Exec("update levelal set tipus = '' where azo = 921");
    EXPECT_TRUE(
        Html().contains("<TD class=\"adat_cimke\">Print:</TD><TD width=\"75%\" class=\"adat\">16 4+4 szín lakk</TD>"));
}

// The expected gross values follow from the net total at 27%: 125 500 × 1.27 = 159 385, and for 1
// 000 pieces that is 159,385 each. The net total of item 912 is 2 000 × 99 = 198 000, with no
// currency after it, which leaves two spaces before the suffix.
TEST_F(LevelHtml, CompanyNameNetAndGrossRowsFollowTheOptions)
{
    GyekDataModule::LevelCegnevIs = true;
    GyekDataModule::LevelNettoIs = true;
    GyekDataModule::LevelBruttoIs = true;
    const QString h = Html();
    EXPECT_TRUE(h.contains("<TR><TD><B>Ügyfél &amp; &quot;Társa&quot; &lt;Kft.&gt;</B><BR>1111 Budapest<BR>Fő u. 1."
                           "<BR><BR></TD></TR>"));
    EXPECT_TRUE(h.contains(ArSor("Bruttó ár", "  159,385 Ft/db")));
    EXPECT_TRUE(h.contains(ArSor("Nettó összköltség", "125 500 Ft + 27% ÁFA")));
    EXPECT_TRUE(h.contains(ArSor("Bruttó összköltség", "159 385 Ft")));
    // item 912: no VAT, so no gross rows; its net total has no rate
    EXPECT_EQ(h.count("Bruttó ár"), 1);
    EXPECT_TRUE(h.contains(ArSor("Nettó összköltség", "198 000  + ÁFA")));
    GyekDataModule::LevelBruttoIs = false;
    EXPECT_FALSE(Html().contains("Bruttó"));
}

TEST_F(LevelHtml, OrderLinkToThePortalOrByMailOrNone)
{
    GyekDataModule::AdmParam.VIDidoMegrendeles = true;
    // Supplies the address up to the letter; the generator appends the item's code as the
    // megrendeles parameter, so the two items get different links from one invitation.
    PortalHooks.AjanlatMeghivoURLProc = [](int Nyomda, int Level) {
        return QString("https://portal.example/meghivo/%1-%2/egyjog/ajanlat").arg(Nyomda).arg(Level);
    };
    QString h = Html();
    EXPECT_TRUE(h.contains("<TR class=\"link\"><TD COLSPAN=2><DIV ALIGN=CENTER><A HREF=\"https://portal.example/"
                           "meghivo/300-901/egyjog/ajanlat?megrendeles=911\" style=\""));
    EXPECT_TRUE(h.contains("<TR class=\"link2\"><TD COLSPAN=2><DIV ALIGN=CENTER><A HREF=\"https://portal.example/"
                           "meghivo/300-901/egyjog/ajanlat?megrendeles=912\" style=\""));
    EXPECT_TRUE(h.contains("background-color: #337ab7;border: 1px solid #2e6da4;padding: 3px 8px;"));
    EXPECT_FALSE(h.contains("mailto:"));
    // without the portal switch: the mail link; without that option: none
    GyekDataModule::AdmParam.VIDidoMegrendeles = false;
    // The hook is still installed here, so it is the option that chooses between portal and mail.
    // Two links are expected, one per item.
    EXPECT_EQ(Html().count("mailto:"), 2);
    GyekDataModule::AdmParam.megrendeleslink = false;
    h = Html();
    EXPECT_FALSE(h.contains("mailto:"));
    // The closing quote is left out on purpose of the search text, so that it covers both the link
    // and link2 rows.
    EXPECT_FALSE(h.contains("class=\"link"));
}

TEST_F(LevelHtml, HeadWithoutItemsHasAnEmptyInnerTable)
{
    Db().Exec("delete from levelfo");
    const QString h = Html();
    const int kezd = h.indexOf("<TABLE class=\"sor\"");
    const int fizetes = h.indexOf("átutalás &amp; 8 nap");
    const int vege = h.indexOf("</TABLE></CENTER></TD></TR>");
    // indexOf gives -1 for text that is not found, and -1 would pass the comparison below as the
    // smaller number. The other two positions need no such check, because -1 there fails the
    // ordering.
    ASSERT_GT(kezd, 0);
    EXPECT_LT(kezd, fizetes);
    EXPECT_LT(fizetes, vege);
    EXPECT_FALSE(h.mid(kezd, fizetes - kezd).contains("class=\"ar\""));
    for (const char* t : {"Tisztelt &lt;Kovács&gt; Úr!", "Köszönjük megkeresését.", "Várjuk válaszát.",
                          "Üdvözlettel:", "Kiss Anna", "</BODY></HTML>"})
        EXPECT_TRUE(h.contains(t)) << t;
}

TEST_F(LevelHtml, ViewGeneratesAndStoresOnceThenShowsTheStoredRows)
{
    QString lathato;
    // Scripts the editor window: it copies the HTML the form was given and closes it with cancel.
    // The text lands in a variable that outlives the scripts, so it can be examined after the view
    // has returned.
    auto nezet = [&lathato](TDialogScript& s) {
        s.ExpectForm("THTMLEditorForm", [&lathato](TForm* f) {
            lathato = static_cast<THTMLEditorForm*>(f)->FHTMLText;
            return mrCancel;
        });
    };
    {
        TDialogScript s;
        nezet(s);
        TervixLevelData::AjanlatiLevelMegtekintes(901, false);
    }
    // The first view has nothing stored yet, so it must show what a fresh generation gives. This
    // comparison has to come before the head is changed, since Html() always builds from the
    // current head.
    EXPECT_EQ(lathato, Html());
    EXPECT_GT(Db().QueryValue("select count(*) from tervixlevel where leveltipus = 'ajanlatkozlo' and levelkod = 901")
                  .toInt(),
              10);
    // a changed head is still shown as it was stored
    Db().Exec("update level set megszolit = 'Kedves Éva!' where kod = 901");
    {
        TDialogScript s;
        nezet(s);
        TervixLevelData::AjanlatiLevelMegtekintes(901, false);
    }
    EXPECT_TRUE(lathato.contains("Tisztelt &lt;Kovács&gt; Úr!"));
    EXPECT_FALSE(lathato.contains("Kedves"));
    // a letter that is neither stored nor a head: the message and an empty view
    {
        // The message is expected first and the editor after it. The variable still holds the
        // previous letter at this point, so finding it empty shows that the form did open with no
        // text.
        TDialogScript s;
        s.Expect("A levél nem található", "OK", TDialogScript::Exact);
        nezet(s);
        TervixLevelData::AjanlatiLevelMegtekintes(999, false);
    }
    EXPECT_TRUE(lathato.isEmpty());
}

}  // namespace

}  // namespace test_levelhtml
