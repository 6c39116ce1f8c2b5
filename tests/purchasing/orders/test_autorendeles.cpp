// The automatic re-order behind a stock booking of the simple path: an order
// line in mode 1, head, line and queued letter in mode 2, open orders
// counted, and the mail's address when the supplier has none.
#include "purchasing/merchant/purchasinginit.h"
#include "purchasing/orders/autorendeles.h"
#include "stock/engine/tervixcikkdata.h"
#include "stock/engine/tervixkeszletrutinok.h"

#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "tests/purchasing/levelfixture.h"

#include <gtest/gtest.h>
#include "hooks/purchasinghooks.h"

namespace test_autorendeles {

namespace {

// Article 7701 starts with a stock of 100, a re-order point of 40 and an order quantity of 500.
// The tests lower the stock with Kiadas and then read what the re-order left in rendal, rendfo and
// mailtosend.
class Autorendeles : public tvxtest::BeszerzesLevel {
protected:
    void SetUp() override
    {
        BeszerzesLevel::SetUp();
        // The state is a program-wide variable, so the old value is kept here and put back in
        // TearDown.
        FAllapot = TervixCommonTools::UjRendelesAllapot;
        TervixCommonTools::UjRendelesAllapot = 1;
        PurchasingInit::Initialization();
        // Movement 7702 has keszletmod -1, so booking it takes stock away. The two letter
        // templates differ in every text and in default_, which lets a test tell from the written
        // head which of them was used.
        Db().Exec("truncate rendfo, rendal, mailtosend restart identity;"
                  "delete from bizal; delete from bizfo; delete from cikk where kod = 7701;"
                  "delete from mozgas where kod = 7702; delete from levelsablon where tipus = 6;"
                  "delete from nev where kod = 7703;"
                  "insert into mozgas (kod, nev, keszletmod, beszerzes, jel, sorszam) values (7702, 'Kiadás', -1, false,"
                  " 'K', 1);"
                  "insert into cikk (kod, cikkszam, nev, raktar, ubear, cikk_autorendeles, cikk_alapert_beszallito_kod,"
                  " cikk_ujrarendeles, cikk_optimalis_rendelesi_mennyiseg) values"
                  " (7701, 'P-70', 'Ofszet 70', 100, 12.5, 1, 601, 40, 500);"
                  "insert into levelsablon (tipus, default_, szotar, datum, udv, levstart, levend, levmemo,"
                  " megszolitas) values (6, true, 'Hossz=H', 'yyyy.mm.dd', 'Üdv', 'Kérjük', 'Köszönjük', 'memo',"
                  " 'Tisztelt <NÉV>!'), (6, false, 'Hossz=h', 'yyyy', 'Üdv2', 'Start2', 'Vég2', 'memo2',"
                  " 'Kedves {Név} és <név> <NÉV>!');"
                  "insert into nev (kod, partner, nev, email) values (7703, 601, 'Kovács Ede', 'ede@ker.hu')");
        TervixCommonTools::GetPartnerData(601, true);
    }
    void TearDown() override
    {
        TervixCommonTools::UjRendelesAllapot = FAllapot;
        // The hook outlives the fixture. Left set, it would let stock bookings of later tests in
        // the same process write orders too.
        PurchasingHooks.Auto_Rendeles_Irasa = nullptr;
        TervixCikkData::Megosztott_Rekordok_Felszabaditasa();
        BeszerzesLevel::TearDown();
    }
    static void Kiadas(double Menny)
    {
        // The tests read the outcome through Db(), which is another connection, so the booking has
        // to be committed by the time this method returns.
        TervixQuery::StartTransaction();
        QString szam;
        TervixKeszletRutinok::Egy_Tetelu_Bizonylat_Keszitese(7702, 0, 7701, 0, 0, Menny, true, QString(), 0, 0,
                                                             QString(), 0, szam);
    }
    static std::string Sor(const QString& Sql) { return Db().QueryValue(Sql).toStdString(); }
    int FAllapot = 0;
};

TEST_F(Autorendeles, ModeOneWritesAnOrderLineOnceTheStockReachesTheReorderPointCountingOpenOrders)
{
    Kiadas(50);  // 50 > 40: nothing yet
    EXPECT_EQ(Sor("select count(*) from rendal"), "0");
    Kiadas(10);  // 40: at the point
    // concat_ws drops nulls, so a column that is unexpectedly null shortens the row and fails the
    // comparison. The quantity 500 and the price 12.5 come from the article, delivery is one day
    // ahead, and the missing kod means that the line has no head yet.
    EXPECT_EQ(Sor("select concat_ws('|', cikk, partner, mennyiseg, rendeltmennyiseg, allapot, ok, keszdb, ft,"
                  " arfolyam, ar, rendeltar, megnevezes, megjegyzes2, szallitas - current_date, kod is null)"
                  " from rendal"),
              "7701|601|500|500|1|f|0|HUF|1|12.5|12.5|Ofszet 70|Automatikus rendelés|1|t");
    Kiadas(5);  // 35 + 500 open: covered
    EXPECT_EQ(Sor("select count(*) from rendal"), "1");
    EXPECT_EQ(Sor("select count(*) from rendfo") + Sor("select count(*) from mailtosend"), "00");
}

TEST_F(Autorendeles, ModeTwoWritesHeadLineAndTheLetterMailToTheOrderAddress)
{
    Db().Exec("update cikk set cikk_autorendeles = 2 where kod = 7701;"
              "update partner set par_rendel_nev = 7703, par_rendel_email = 'rendeles@ker.hu' where code = 601");
    // 100 - 70 leaves 30, below the re-order point of 40, so one booking is enough.
    Kiadas(70);
    const std::string fej = Sor("select kod from rendfo");
    // The template's date format is expected as an extra Dátum entry at the end of the dictionary,
    // after a bare carriage return. Of the three name marks in the greeting two are filled, and
    // the last <NÉV> stays as it is.
    EXPECT_EQ(Sor("select concat_ws('|', partner, userkod, alanev, szotar, udv, levstart, levend, memo, nev, ugyi,"
                  " megszolit, kelt = current_date) from rendfo"),
              "601|-2|Automatikus rendelés|Hossz=h\rDátum=yyyy|Üdv2|Start2|Vég2|memo2|7703|Kovács Ede|"
              "Kedves Kovács Ede és Kovács Ede <NÉV>!|t")
        << "the template not marked default comes first; the first <név>, then the first {név}";
    EXPECT_EQ(Sor("select concat_ws('|', kod, allapot) from rendal"), fej + "|2");
    // The partner's own order address is used, although contact 7703 has an e-mail address as
    // well. The subject ends with the number of the head.
    EXPECT_EQ(Sor("select concat_ws('|', targy, cimzett, titkos, ez_html_formatumu, leveltipus,"
                  " position('Ofszet 70' in html_tartalom) > 0) from mailtosend"),
              "Automatikus rendelés " + fej + "|rendeles@ker.hu|t|t|autorendeles|t");
}

TEST_F(Autorendeles, WithoutAnyAddressTheMailGoesToThePrintShopOrTheSupportMailbox)
{
    Db().Exec("update cikk set cikk_autorendeles = 2 where kod = 7701; update partner set email = null where code = 601");
    TervixCommonTools::Nyomda.email = "iroda@proba.hu";
    Kiadas(70);
    EXPECT_EQ(Sor("select concat_ws('|', targy like '% - NINCS BEÁLLÍTOTT RENDELÉSI E-MAIL CÍM!!!', cimzett) from"
                  " mailtosend"),
              "t|iroda@proba.hu");
    // With no order contact set on the partner, the head gets -1 as contact and the company's name
    // in place of a person's.
    EXPECT_EQ(Sor("select concat_ws('|', nev, ugyi) from rendfo"), "-1|Papír <Ker> & Társa Kft.");
    // The open line of 500 would cover the next booking (29 + 500), so it has to go before a
    // second order can arise. Emptying the mail table leaves just the new mail for the query
    // below.
    Db().Exec("truncate rendal, mailtosend");
    TervixCommonTools::Nyomda.email.clear();
    Kiadas(1);
    // The leading colons are needed because the fixture class of the same name hides the namespace
    // Autorendeles here.
    EXPECT_EQ(Sor("select cimzett from mailtosend"), std::string(::Autorendeles::TamogatasEmailCim));
}

TEST_F(Autorendeles, NoOrderWithoutSupplierOrInModeThreeAndTheLineBelongsToTheBooking)
{
    Db().Exec("update cikk set cikk_alapert_beszallito_kod = 0 where kod = 7701");
    Kiadas(70);
    Db().Exec("update cikk set cikk_alapert_beszallito_kod = 601, cikk_autorendeles = 3 where kod = 7701");
    // Stock is at 29 and the supplier is back, so mode 3 alone keeps the order from being written.
    Kiadas(1);
    EXPECT_EQ(Sor("select count(*) from rendal"), "0");
    // Rolled back with the booking it came from.
    Db().Exec("update cikk set cikk_autorendeles = 1 where kod = 7701");
    // The test opens the transaction itself and books at a lower level than Kiadas, so that it can
    // still roll back what the booking did.
    TervixQuery::StartTransaction();
    double ar = 0;
    EXPECT_TRUE(TervixKeszletRutinok::Cikk_Keszlet_Modositas(7701, 7702, ar, -1));
    EXPECT_EQ(Sor("select count(*) from rendal"), "0") << "other connections see nothing before the commit";
    QString szoveg;
    TervixQuery::TryRollbackTransaction(szoveg);
    // 100 - 70 - 1 = 29: the last booking of -1 is undone together with its order line.
    EXPECT_EQ(Sor("select raktar from cikk where kod = 7701"), "29");
}

}  // namespace

}  // namespace test_autorendeles
