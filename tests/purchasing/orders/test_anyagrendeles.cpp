// The material purchase-order letter against golden files: every row kind,
// escaped texts, the dictionary's words, the portal link of family 1.
#include "purchasing/orders/anyagrendeles.h"

#include "communication/letters/tervixlevel.h"
#include "tests/purchasing/levelfixture.h"

#include <gtest/gtest.h>

namespace test_anyagrendeles {

namespace {

// Each test writes an order head with Fej, adds the two lines of Sorok where it needs them, and
// renders the order with Level.
class AnyagrendelesLevel : public tvxtest::BeszerzesLevel {
protected:
    void SetUp() override
    {
        BeszerzesLevel::SetUp();
        // Restarting the identities gives the first head and the first line the number 1, which
        // the portal link expected below ends in. Job 801 is deleted first because the truncate
        // does not touch taska.
        Db().Exec("truncate rendfo, rendal restart identity;"
                  "delete from taska where szam = 801;"
                  "insert into taska (szam, taskaszam) values (801, '26/0801')");
    }
    int Fej(const QString& szotar)
    {
        // The dictionary text is pasted into the SQL literal, so szotar must not hold a single
        // quote. The letter's other texts are fixed and carry angle brackets and ampersands for
        // the escaping.
        return Db()
            .QueryValue("insert into rendfo (partner, szotar, megszolit, levstart, fizetes, memo, levend, udv, userkod,"
                        " kelt) values (601, '" + szotar + "', 'Tisztelt <Uram>!', 'Kérjük & várjuk', '8 nap <átutalás>',"
                        " '<P>Megjegyzés</P>', 'Köszönettel', 'Üdvözlettel:', 501, '2026-12-16') returning kod")
            .toInt();
    }
    void Sorok(int kod)
    {
        // The first row fills nearly every column, while the second takes the blank cases: a zero
        // width, no job, no price, a null delivery date, a loading place of spaces only and a
        // grain word outside the known ones.
        Db().Exec(QString("insert into rendal (kod, megnevezes, meretx, merety, rnal_meretz, suly, szalirany,"
                          " cikkrendelesre, rendeltmennyiseg, me, taska, rendeltar, ft, ftme, ar, mennyiseg, arfolyam,"
                          " szallitas, rnal_lepakolas, megjegyzes, ekaerszam, connectallapot) values"
                          " (%1, 'Ofszet <90> & társa', 700, 1000, 0, 90, 'K', 'ív & tekercs', 2500, 'ív', 801, 12.5,"
                          "  'EUR', 'ív', 5000, 2500, 400, '2026-12-30', 'rámpa <2>', 'sürgős & fontos', 'EK-1', 1),"
                          " (%1, 'Karton', 0, 350, 0, 0, 'diagonal', '', 10, 'kg', 0, 0, 'HUF', 'kg', 0, 10, 1,"
                          "  null, '  ', '', '', 0)")
                      .arg(kod));
    }
    static QString Level(int kod)
    {
        // A new letter object for each call keeps words and text of an earlier rendering out of
        // the result.
        TTervixLevel l;
        Anyagrendeles::Anyagrendeles_Level(l, kod);
        return l.Text();
    }
};

TEST_F(AnyagrendelesLevel, LetterMatchesTheGoldenFiles)
{
    const int kod = Fej("Dátum=yyyy. mm. dd.\r\nHossz=hosszában\r\nKereszt=keresztben & át");
    Sorok(kod);
    Golden("anyagrendeles_7.html", Level(kod));
    // Stored under its type and key, row by row.
    EXPECT_EQ(Db().QueryValue(QString("select count(*) > 10 from tervixlevel where leveltipus = 'anyagrendeles'"
                                      " and levelkod = %1").arg(kod)),
              "t");
    // The stored rows, joined again by type and key, must equal a second rendering of the same
    // order.
    EXPECT_EQ(TervixLevel::HTMLLevelSzoveg("anyagrendeles", kod), Level(kod));

    // Family 1: the label-printing link of a portal order line.
    tvxtest::TInstallationScope csalad1{111};
    GlobalOpcioTabla()->WriteText("QORVANTA_URL", "https://portal.proba.hu/");
    const QString html = Level(kod);
    EXPECT_TRUE(html.contains("<A href=https://portal.proba.hu/rendelesek/tervix/111/1>link</A>")) << html.toStdString();
    // Two lines are printed but only one gets a link: the first has connectallapot 1, the second
    // 0.
    EXPECT_EQ(html.count(">link</A>"), 1);
}

TEST_F(AnyagrendelesLevel, EmptyLinePriceWordSuppressesTheLinePriceAndEmptyOrderKeepsTheFrame)
{
    // The key stands here with nothing after the equals sign, which differs from leaving the key
    // out: the line price disappears while the unit price stays.
    const int kod = Fej("Tétel ár=");
    Sorok(kod);
    const QString html = Level(kod);
    EXPECT_TRUE(html.contains("Egységár")) << html.toStdString();
    EXPECT_FALSE(html.contains("Tétel ár"));
    EXPECT_TRUE(Level(Fej("")).contains("Tisztelt &lt;Uram&gt;!"));
    Golden("anyagrendeles_ures.html", Level(Fej("")));
}

TEST_F(AnyagrendelesLevel, GrainDirectionWords)
{
    TTervixLevel l;
    l.SzotarFeltoltes("Hossz=long\r\nKereszt=cross");
    // Short and long forms match in either case; a word that is not recognised, and the empty one,
    // come back unchanged.
    for (const auto& [be, ki] : std::initializer_list<std::pair<const char*, const char*>>{
             {"h", "long"}, {"HOSSZ", "long"}, {"K", "cross"}, {"kereszt", "cross"}, {"diagonal", "diagonal"}, {"", ""}})
        EXPECT_EQ(Anyagrendeles::SzaliranySzoveg(l, be), ki) << be;
}

}  // namespace

}  // namespace test_anyagrendeles
