// Stock value accumulation on the test server: running quantities, average
// prices and re-priced issues against a hand-computed fixture, a restart
// from a date in the middle, a rerun that writes nothing, the article lock
// held to the end of the caller's transaction and two workstations
// accumulating one article; the accumulation order texts, the value
// restore, the closed-period checks and the article-code ranges.
#include "stock/items/valuation/halmozo.h"

#include "stock/documents/keszletcikkszolgaltatasok.h"
#include "stock/engine/keszletutomunka.h"
#include "stock/items/stockitemsinit.h"

#include "base/kxrangeparser.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/core/datetime.h"
#include "platform/db/pgconnection.h"
#include "platform/gui/dialogs.h"
#include "platform/db/pgtransaction.h"
#include "tests/support/businesssuite.h"
#include "tests/support/raised.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <QThread>

#include <atomic>
#include <thread>

namespace test_halmozo {

namespace {

const QStringList Tablak = {"bizfo", "bizal", "mozgas", "cikk", "keszlet_utomunka"};

// Movements: 1 purchase receipt, 2 issue, 3 receipt that is no purchase.
// Article 1 holds the fixture; its lines, with the values after each
// (Q running quantity, A running average, the issue's new unit value):
//   id 1  01-02  purchase 10 @ 100        Q 10  A 100
//   id 2  01-03  issue 4                  Q 6   A 100      issue at 100
//   id 3  01-04  purchase 10 @ 130        Q 16  A (100*6 + 10*130) / 16 = 118.75
//   id 4  01-05  issue 20                 Q -4 -> 0, negative mark -4, issue at 118.75
//   id 5  01-06  purchase 3 @ 33.33333    Q 3   A r4(33.33333) = 33.3333
//   id 6  01-07  issue 1                  Q 2   issue at 33.3333
//   id 7  01-08  purchase 7 @ 12.34567    Q 9   A r4((33.3333*2 + 7*12.34567) / 9) = 17.0096
//   id 8  01-09  issue 5 (entered first)  receipts of a day come first: after id 9
//   id 9  01-09  purchase 5 @ 20          Q 14  A r4((17.0096*9 + 5*20) / 14) = 18.0776
//                 then id 8:              Q 9   issue at 18.0776
//   id 10 01-10  issue 2, reversed voucher (type 1): Q stays 9, its hertek 0
struct TVart {
    int Id;
    double HMennyiseg, HErtek, Ertek;
    const char* Nega;
};
const TVart Vartak[] = {
    {1, 10, 100, 100, "-"},         {2, 6, 100, 100, "-"},         {3, 16, 118.75, 130, "-"},
    {4, 0, 118.75, 118.75, "-4"},   {5, 3, 33.3333, 33.33333, "-"}, {6, 2, 33.3333, 33.3333, "-"},
    {7, 9, 17.0096, 12.34567, "-"}, {8, 9, 18.0776, 18.0776, "-"},  {9, 14, 18.0776, 20, "-"},
    {10, 9, 0, 0, "-"},
};

class Halmozo_ : public tvxtest::BusinessSuite {
protected:
    tvxtest::TTruncateEachTest FUres{Db(), Tablak};
    tvxtest::TInstallationScope FNyomda{237};   // average prices, plain order

    void SetUp() override
    {
        Halmozo::CikkErtekHalmozoFelszabaditas();
        Db().Exec("insert into mozgas (kod, keszletmod, nev, beszerzes) values"
                  " (1, 1, 'Beszerzés', true), (2, -1, 'Kiadás', false), (3, 1, 'Visszavét', false);"
                  "insert into cikk (kod, cikkszam, nev) values (1, '100001', 'Ofszet papír'), (2, '100002', 'Karton')");
    }
    void TearDown() override { Halmozo::CikkErtekHalmozoFelszabaditas(); }

    // One voucher with one line.
    static void Sor(int Id, int Cikk, const char* Datum, int Mozgas, double Mennyiseg, double Ertek, int Tipus = 0)
    {
        Db().Exec(QStringLiteral("insert into bizfo (kod, szam, datum, mozgas, bfo_tipus) values (%1, 'B%1', '%2', %3, %4);"
                                 "insert into bizal (id, kod, cikk, mennyiseg, ertek) values (%1, %1, %5, %6, %7)")
                      .arg(Id)
                      .arg(QString::fromLatin1(Datum))
                      .arg(Mozgas)
                      .arg(Tipus)
                      .arg(Cikk)
                      .arg(Mennyiseg, 0, 'g', QLocale::FloatingPointShortest)
                      .arg(Ertek, 0, 'g', QLocale::FloatingPointShortest));
    }
    static void Fixture()
    {
        Sor(1, 1, "2024-01-02", 1, 10, 100);
        Sor(2, 1, "2024-01-03", 2, 4, 0);
        Sor(3, 1, "2024-01-04", 1, 10, 130);
        Sor(4, 1, "2024-01-05", 2, 20, 0);
        Sor(5, 1, "2024-01-06", 1, 3, 33.33333);
        Sor(6, 1, "2024-01-07", 2, 1, 0);
        Sor(7, 1, "2024-01-08", 1, 7, 12.34567);
        Sor(8, 1, "2024-01-09", 2, 5, 0);
        Sor(9, 1, "2024-01-09", 1, 5, 20);
        Sor(10, 1, "2024-01-10", 2, 2, 0, 1);
    }
    static TDateTime Nap(int Y, int M, int D) { return EncodeDate(Y, M, D); }
    static QStringList Sorok(int Cikk)
    {
        return Db().QueryRows(QStringLiteral("select id || ' ' || hmennyiseg || ' ' || hertek || ' ' || ertek || ' '"
                                             " || coalesce(hnegamennyiseg::text, '-') from bizal where cikk = %1"
                                             " order by id")
                                  .arg(Cikk));
    }
    static QStringList Vart()
    {
        QStringList l;
        for (const TVart& v : Vartak)
            l << QStringLiteral("%1 %2 %3 %4 %5")
                     .arg(v.Id)
                     .arg(v.HMennyiseg, 0, 'g', QLocale::FloatingPointShortest)
                     .arg(v.HErtek, 0, 'g', QLocale::FloatingPointShortest)
                     .arg(v.Ertek, 0, 'g', QLocale::FloatingPointShortest)
                     .arg(QString::fromLatin1(v.Nega));
        return l;
    }
    // Rows updated by this backend and not yet reported to the statistics:
    // within one transaction, the difference of two readings is what the
    // statements between them updated.
    static int Frissitesek()
    {
        return Conn()
            ->QueryValue(QStringLiteral("select coalesce(sum(n_tup_upd), 0)::int from pg_stat_xact_user_tables"
                                        " where relname in ('bizal', 'cikk')"))
            .toInt();
    }
};

TEST_F(Halmozo_, ValuesOfTheHandComputedFixture)
{
    Fixture();
    Halmozo::Cikk_Halmozas_Futtatas(1, Nap(2000, 1, 1));
    EXPECT_EQ(Sorok(1), Vart());
    EXPECT_EQ(Db().QueryValue("select halmozott from cikk where kod = 1"), "18.0776");
    EXPECT_DOUBLE_EQ(Halmozo::GetCikkErtekHalmozo()->CikkHalmozottErtek(), 18.0776);
}

TEST_F(Halmozo_, RestartFromTheMiddleTakesTheLastLineBefore)
{
    Fixture();
    Halmozo::Cikk_Halmozas_Futtatas(1, Nap(2000, 1, 1));
    // Later lines spoiled; earlier ones must stay as they are.
    Db().Exec("update bizal set hmennyiseg = 99, hertek = 1, ertek = case when id in (4, 6, 8) then 7 else ertek end"
              " where id >= 4");
    Halmozo::Cikk_Halmozas_Futtatas(1, Nap(2024, 1, 5));
    EXPECT_EQ(Sorok(1), Vart());
}

TEST_F(Halmozo_, RerunOverUnchangedDataWritesNothing)
{
    Fixture();
    Halmozo::Cikk_Halmozas_Futtatas(1, Nap(2000, 1, 1));
    {
        TPgTransaction tr(Conn());
        const int irasok = Frissitesek();
        const quint64 elotte = Conn()->RoundTrips();
        Halmozo::Cikk_Halmozas_Futtatas(1, Nap(2000, 1, 1));
        const quint64 utana = Conn()->RoundTrips();
        EXPECT_EQ(Frissitesek() - irasok, 0);
        // The article lock, the latest date before the start and the list.
        EXPECT_LE(utana - elotte, 6u);
        tr.Commit();
    }
    // A line moved in time is the only change: one write of it and of the
    // lines after it whose figures changed.
    Db().Exec("update bizfo set datum = '2024-01-11' where kod = 6");
    TPgTransaction tr(Conn());
    const int irasok = Frissitesek();
    Halmozo::Cikk_Halmozas_Futtatas(1, Nap(2000, 1, 1));
    // The moved issue and the four lines after its old place, and the article.
    EXPECT_EQ(Frissitesek() - irasok, 6);
    tr.Commit();
}

TEST_F(Halmozo_, FirstLineIssueIsNotClamped)
{
    Sor(1, 2, "2024-02-01", 2, 5, 0);
    Sor(2, 2, "2024-02-02", 1, 10, 50);
    Sor(3, 2, "2024-02-03", 1, 1, -3);   // a negative price leaves the average alone
    Halmozo::Cikk_Halmozas_Futtatas(2, Nap(2000, 1, 1));
    // From -5 the receipt of 10 gives 5; its average weighs the running -5
    // at the average 0 and the line's own quantity: 500 / 5 = 100.
    EXPECT_EQ(Sorok(2), (QStringList{"1 -5 0 0 -5", "2 5 100 50 -", "3 6 100 -3 -"}));
}

// The negative mark is written when a line first goes below zero and
// cleared when it no longer does; a line that stays below zero keeps the
// mark it has, whatever the new amount.
TEST_F(Halmozo_, TheNegativeMarkChangesOnlyWhenTheLineCrossesZero)
{
    struct TEset {
        const char* Nev;
        const char* Elotte;   // update of bizal before the run
        int Id;
        const char* Nega;     // hnegamennyiseg of the line after the run
    };
    const TEset esetek[] = {
        {"first negative", "update bizal set hnegamennyiseg = null where id = 4", 4, "-4"},
        {"still negative with another amount", "update bizal set hnegamennyiseg = -7 where id = 4", 4, "-7"},
        {"back to positive", "update bizal set hnegamennyiseg = -1 where id = 5", 5, "-"},
        {"never negative", "update bizal set hnegamennyiseg = null where id = 5", 5, "-"},
    };
    Fixture();
    Halmozo::Cikk_Halmozas_Futtatas(1, Nap(2000, 1, 1));
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Nev);
        Db().Exec(QString::fromLatin1(e.Elotte));
        Halmozo::Cikk_Halmozas_Futtatas(1, Nap(2000, 1, 1));
        EXPECT_EQ(Db().QueryValue(QStringLiteral("select coalesce(hnegamennyiseg::text, '-') from bizal where id = %1").arg(e.Id)),
                  QString::fromLatin1(e.Nega));
    }
}

TEST_F(Halmozo_, ArticleLockIsHeldToTheEndOfTheCallersTransaction)
{
    Fixture();
    Halmozo::Cikk_Halmozas_Futtatas(1, Nap(2000, 1, 1));
    auto masik = Db().Connect();
    {
        // A rerun writes no row, yet holds the article until the caller ends.
        TPgTransaction tr(Conn());
        Halmozo::Cikk_Halmozas_Futtatas(1, Nap(2000, 1, 1));
        EXPECT_TRUE(Conn()->InTransaction());
        try {
            masik->ExecSQL(QStringLiteral("select kod from cikk where kod = 1 for update nowait"));
            ADD_FAILURE() << "the article row is not locked";
        } catch (const EPgError& e) {
            EXPECT_EQ(e.SqlState(), QStringLiteral("55P03"));
        }
        tr.Rollback();
    }
    masik->ExecSQL(QStringLiteral("select kod from cikk where kod = 1 for update nowait"));
}

// Workstation A saves a receipt and accumulates in its transaction; B
// accumulates the same article meanwhile. B waits for A's lock and then
// works on what A committed, so the end state is that of one run.
TEST_F(Halmozo_, TwoWorkstationsGiveTheValuesOfOne)
{
    Fixture();
    Halmozo::Cikk_Halmozas_Futtatas(1, Nap(2000, 1, 1));
    auto b = Db().Connect();
    const int bPid = b->BackendPid();
    TPgTransaction tr(Conn());
    Conn()->ExecSQL(QStringLiteral("insert into bizfo (kod, szam, datum, mozgas) values (11, 'B11', '2024-01-03 12:00', 1);"
                                   "insert into bizal (id, kod, cikk, mennyiseg, ertek) values (11, 11, 1, 6, 110)"));
    Halmozo::Cikk_Halmozas_Futtatas(1, Nap(2000, 1, 1));

    std::atomic<bool> kesz{false};
    QString hiba;
    std::thread t([&] {
        try {
            TTervixCikkErtekHalmozo h;
            h.SetKapcsolat(b.get());
            h.SetCikkID(QStringLiteral("1"));
            h.SetDatum(Nap(2000, 1, 1));
            h.Halmoz();
        } catch (const Exception& e) {
            hiba = e.Message();
        }
        kesz = true;
    });
    // B is waiting for the article lock.
    bool var = false;
    for (int i = 0; i < 500 && !var && !kesz; ++i) {
        var = Db().QueryValue(QStringLiteral("select count(*) from pg_stat_activity where pid = %1"
                                             " and wait_event_type = 'Lock'")
                                  .arg(bPid))
              == "1";
        if (!var)
            QThread::msleep(10);
    }
    EXPECT_TRUE(var);
    EXPECT_FALSE(kesz);
    tr.Commit();
    t.join();
    EXPECT_TRUE(hiba.isEmpty()) << hiba.toStdString();
    // A third run on the committed state has nothing left to change.
    TPgTransaction ujra(Conn());
    const int irasok = Frissitesek();
    Halmozo::Cikk_Halmozas_Futtatas(1, Nap(2000, 1, 1));
    EXPECT_EQ(Frissitesek() - irasok, 0);
    ujra.Commit();
    // The receipt of 6 at 110 on the 3rd: 6 + 6 = 12 at r4((100*6 + 6*110) / 12) = 105.
    EXPECT_EQ(Db().QueryValue("select hmennyiseg || ' ' || hertek from bizal where id = 11"), "12 105");
}

TEST_F(Halmozo_, VoucherRunAccumulatesItsArticlesFromItsDate)
{
    Fixture();
    Sor(20, 2, "2024-01-04", 1, 2, 10);
    Db().Exec("insert into bizal (id, kod, cikk, mennyiseg, ertek) values (21, 3, 2, 1, 40)");
    Halmozo::Bizonylat_Halmozas_Futtatas(3);
    // Article 1 from the 4th on: the lines before keep their empty figures.
    EXPECT_EQ(Db().QueryValue("select count(*) from bizal where cikk = 1 and hmennyiseg is null"), "2");
    EXPECT_EQ(Db().QueryValue("select hmennyiseg from bizal where id = 9"), "14");
    EXPECT_EQ(Db().QueryRows("select id || ' ' || hmennyiseg || ' ' || hertek from bizal where cikk = 2 order by id"),
              (QStringList{"20 2 10", "21 3 20"}));
}

TEST_F(Halmozo_, StockDocumentsReachTheAccumulationAndTheClosedPeriodCheck)
{
    StockItemsInit::Initialization();
    const KeszletDokumentumok::TKeszletCikkSzolgaltatasok& d = KeszletDokumentumok::KeszletCikk();
    ASSERT_TRUE(d.Bizonylat_Halmozas_Futtatas);
    Sor(20, 2, "2024-01-04", 1, 2, 10);
    d.Bizonylat_Halmozas_Futtatas(20);
    EXPECT_EQ(Db().QueryValue("select hmennyiseg || ' ' || hertek from bizal where id = 20"), "2 10");

    TDialogScript s;
    s.Expect(QStringLiteral("Lezárt időszak, "), QStringLiteral("OK"));
    EXPECT_FALSE(KeszletDokumentumok::Nyitott_Idoszak(Nap(2009, 12, 31)));
    EXPECT_TRUE(KeszletDokumentumok::Nyitott_Idoszak(Nap(2024, 1, 4)));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

TEST_F(Halmozo_, BatchRunContinuesAfterAFailingArticleWhenAsked)
{
    Fixture();
    TTervixCikkErtekHalmozo h;
    QStringList esemenyek;
    h.VisszaHivasRutin = [&](QObject*) {
        const THalmVisszaHivasRekord r = h.VisszaHivasRekord();
        if (r.Tipus == thvhrt_Hibauzenet)
            esemenyek << r.Uzenet + " / " + r.Hibauzenet;
    };
    h.Cikkek_Halmozasa({"77", "1"}, Nap(2000, 1, 1), true);
    EXPECT_EQ(esemenyek, QStringList{"Halmozási hiba / A cikk azonosító (77) nem található!"});
    EXPECT_EQ(Db().QueryValue("select halmozott from cikk where kod = 1"), "18.0776");
    EXPECT_EQ(tvxtest::RaisedMessage([&] { h.Cikkek_Halmozasa({"77"}, Nap(2000, 1, 1), false); }),
              QStringLiteral("A cikk azonosító (77) nem található!"));
    EXPECT_EQ(tvxtest::RaisedMessage([&] { h.SetCikkSzam("nincs"); }), QStringLiteral("A cikkszám (nincs) nem található!"));
}

TEST_F(Halmozo_, OrderClausesOfBothInstallationKinds)
{
    EXPECT_EQ(Halmozo::Halmozasi_Sorrend_Order_By(false, true),
              " order by bizfo.datum asc , \r\nmozgas.keszletmod desc , \r\nbizfo.szam asc , \r\nbizal.id asc \r\n");
    EXPECT_EQ(Halmozo::Halmozasi_Sorrend_Order_By(true, false),
              " order by datum desc , \r\nkeszletmod asc , \r\nszam desc , \r\nid desc \r\n");
    tvxtest::TInstallationScope szukitett(102);
    EXPECT_EQ(Halmozo::Halmozasi_Sorrend_Order_By(false, true),
              " order by \r\nbizfo.datum asc , \r\nbizfo.bfo_halmozas_sorrend asc , \r\n(cast((case when "
              "bizfo.bfo_reszstornozott_bizfo_kod is null then bizfo.kod else bizfo.bfo_reszstornozott_bizfo_kod + 0.5"
              " end) as numeric)) asc , \r\nbizal.id asc \r\n");
    EXPECT_TRUE(Halmozo::Halmozasi_Tetel_Lista_SQL("", "", "").contains(
        " bizfo.bfo_reszstornozott_bizfo_kod, bizfo.bfo_halmozas_sorrend ,\r\n mozgas.kod as mozgas_kod"));
}

TEST_F(Halmozo_, PartialReversalFollowsTheVoucherItReverses)
{
    tvxtest::TInstallationScope szukitett(102);
    // Same day: receipt 100, issue 101, then the partial reversal 102 of the receipt.
    Sor(100, 2, "2024-03-01", 1, 10, 50);
    Sor(101, 2, "2024-03-01", 2, 4, 0);
    Sor(102, 2, "2024-03-01", 2, 3, 0);
    Db().Exec("update bizfo set bfo_reszstornozott_bizfo_kod = 100 where kod = 102");
    Halmozo::Cikk_Halmozas_Futtatas(2, Nap(2000, 1, 1));
    EXPECT_EQ(Db().QueryRows("select id || ' ' || hmennyiseg from bizal order by id"),
              (QStringList{"100 10", "101 3", "102 7"}));
}

TEST_F(Halmozo_, ValueRestoreCarriesPurchasePricesForward)
{
    tvxtest::TInstallationScope nemAtlagaras(7);
    Sor(1, 2, "2024-01-02", 1, 10, 100);
    Sor(2, 2, "2024-01-03", 2, 4, 0);
    Sor(3, 2, "2024-01-04", 1, 10, 130);
    Sor(4, 2, "2024-01-05", 2, 2, 5);
    QStringList valtozasok;
    Halmozo::Cikk_Ertek_Helyreallitas_Futtatas(
        2, false,
        [&](QObject*, int Id, double Regi, double Uj) { valtozasok << QStringLiteral("%1 %2 %3").arg(Id).arg(Regi).arg(Uj); },
        Nap(2000, 1, 1));
    EXPECT_EQ(valtozasok, (QStringList{"2 0 100", "4 5 130"}));
    EXPECT_EQ(Db().QueryValue("select ubear || ' ' || ubed::date from cikk where kod = 2"), "130 2024-01-04");
    // Only to the next purchase: a later purchase exists, the article stays.
    Db().Exec("update cikk set ubear = 1 where kod = 2; update bizal set ertek = 9 where id = 2");
    Halmozo::Cikk_Ertek_Helyreallitas_Futtatas(2, true, nullptr, Nap(2024, 1, 2));
    EXPECT_EQ(Db().QueryValue("select ertek from bizal where id = 2"), "100");
    EXPECT_EQ(Db().QueryValue("select ubear from cikk where kod = 2"), "1");
}

// The stock engine's after-save work reaches the accumulation: a voucher
// queued in its transaction is accumulated by the queue after the commit.
TEST_F(Halmozo_, AfterSaveWorkAccumulatesTheQueuedVoucher)
{
    StockItemsInit::Initialization();
    Fixture();
    {
        TPgTransaction tr(Conn());
        KeszletUtomunka::Sorba(QStringLiteral("HALMOZAS"), 1);
        tr.Commit();
    }
    EXPECT_EQ(KeszletUtomunka::Feldolgozas(), 1);
    EXPECT_EQ(Sorok(1), Vart());
    EXPECT_EQ(Db().QueryValue("select count(*) from keszlet_utomunka where kesz is null"), "0");
}

TEST(HalmozoTartomany, ArticleRangesAreDigitsOnly)
{
    struct TEset {
        const char* Szoveg;
        const char* Hiba;
    } esetek[] = {
        {"100-200,305", ""},
        {"100-", ""},
        {"100-2a0", "Cikk tartomány érték hiba.\rHibás cikk tartomány!\rÉrvénytelen elem: \"100-2a0\"!"},
        {"12,x7", "Cikk tartomány érték hiba.\rHibás cikk tartomány!\rÉrvénytelen elem: \"x7\"!"},
        {"", "Cikk tartomány érték hiba.\rHibás tartomány!\rÜres tartomány!"},
    };
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Szoveg);
        TKXRange r;
        QString hiba;
        Halmozo::CikkTartomanyFeldolgozas(QString::fromUtf8(e.Szoveg), r, hiba);
        EXPECT_EQ(hiba, QString::fromUtf8(e.Hiba));
    }
}

}  // namespace

}  // namespace test_halmozo
