// The delivery-note data module and the pallet bookings on the test server:
// the printed numbers per company, also drawn by several clients at once;
// the line weights; the pallet kinds offered; the EUR pallet movements and
// the bookings per pallet kind with their stock vouchers, holding the
// balances (P1) and the vouchers (P2) after every step, all or nothing under
// a failure at every statement (P4), and twenty bookings of one partner at
// once.

#include "dispatch/pallets/frmraklapok.h"
#include "dispatch/pallets/getraklapok.h"
#include "dispatch/pallets/raklapkeszlet.h"
#include "dispatch/notes/szallitdata.h"

#include "tests/stock/keszletinvariansok.h"

#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "platform/gui/dialogs.h"
#include "ui/frmgetvalue.h"
#include "platform/grid/cxgrid.h"
#include "stock/engine/tervixbizonylatgenerator.h"
#include "tests/support/businesssuite.h"
#include "tests/support/raised.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <random>
#include <thread>
#include <vector>
#include "platform/core/utf8.h"

namespace test_szallitdata {

namespace {

// The article codes repeat the keys that SetUp inserts into cikk, and the expected strings of the
// tests spell them out as 21 and 22, so a change here needs both adjusted.
constexpr int Euro = 21;     // pallet article with stock
constexpr int Egyutas = 22;  // pallet article without stock
// Voucher kinds as seeded in mozgas: 2 takes from stock (keszletmod -1) and 1 adds to it. The
// queries of Invariansok and the expected results use the same numbers as literals.
constexpr int MozgKi = 2, MozgBe = 1;

// Fixture that rebuilds the pallet data before each test. SetUp clears and seeds the tables and
// receives a first stock, Tabla builds the table an editor would hand over, and Invariansok checks
// the balances and voucher lines afterwards. Tests may leave committed rows behind, because the
// next SetUp deletes them.
class SzallitDataSuite : public tvxtest::BusinessSuite {
protected:
    // An installation whose stock keeps packages below the articles.
    tvxtest::TInstallationScope FNyomda{375};
    // The code 42 comes back in the expected rows as x_ins_user and userkod.
    tvxtest::TUserScope FUser{42, L("Teszt Elek")};
    // Copied while the fixture is constructed, before SetUp overwrites the pallet voucher kinds.
    // TearDown puts this copy back, so the global parameters do not leak into other suites.
    TervixCommonTools::TKAdmParam FKAdm = TervixCommonTools::KAdmParam;
    std::unique_ptr<TSzallitData> FData = std::make_unique<TSzallitData>();

    void SetUp() override
    {
        // The four pallet kinds cover the cases of the booking: 1 and 2 have an article, 3 is for
        // costing only and has none, 4 carries the article code -1. The keys are set by hand, so
        // the sequence is moved to 100 and a kind added by a test gets 101 or higher.
        Db().Exec(L("delete from bizal_csomag; delete from bizal; delete from bizfo; delete from cikk_csomag_naplo;"
                    " delete from cikk_csomag; delete from keszlet_utomunka; delete from cikk; delete from mozgas;"
                    " delete from mrraktar; delete from szallitraklap; delete from \"PartnerRaklap\"; delete from"
                    " \"RaklapMozgas\"; delete from raklapleltar; delete from szallito; delete from"
                    " szallitoszam_szamlalo; delete from raklapok; delete from partner; delete from autolog;"
                    "insert into mozgas (kod, nev, keszletmod, beszerzes, jel, sorszam, taska, partner) values"
                    " (1, 'Raklap be', 1, false, 'B', 1, false, true), (2, 'Raklap ki', -1, false, 'K', 1, false,"
                    " true);"
                    "insert into cikk (kod, cikkszam, nev, raktar, cikk_csomag_tipus, ubear) values"
                    " (21, 'EUR', 'EUR raklap', 0, 50, 1500), (22, 'EGY', 'Egyutas raklap', 0, 50, 300);"
                    "insert into mrraktar (kod, nev, raktartipus) values (1, 'Főraktár', 1);"
                    "insert into partner (code, company) values (7, 'Vevő Kft'), (8, 'Másik Bt');"
                    "insert into raklapok (kod, megnevezes, cikk, csak_kalkhoz) values (1, 'EUR', 21, false),"
                    " (2, 'Egyutas', 22, false), (3, 'Kalkulációs', null, true), (4, 'Cikk nélküli', -1, false);"
                    "select setval('raklapok_kod_seq', 100)"));
        TervixCommonTools::KAdmParam.RaklapKi = MozgKi;
        TervixCommonTools::KAdmParam.Raklapbe = MozgBe;
        // Comes last because the receipt needs the article, the partner and the voucher kind
        // inserted above. Tests therefore start with 10 EUR pallets and none of article 22.
        Bevet(Euro, 10);
    }
    void TearDown() override { TervixCommonTools::KAdmParam = FKAdm; }

    static QString E(const QString& sql, const QVariantList& p = {}) { return Conn()->QueryValue(sql, p).toString(); }

    // Raises the stock through a real receipt voucher instead of writing cikk.raktar directly, so
    // stock and vouchers agree from the start. Partner 8 is the supplier, and the voucher has to
    // be saved for the stock to change.
    static void Bevet(int Cikk, double Menny)
    {
        TTervixBizonylatGenerator g;
        g.Uj_Bizonylat_Keszitese(MozgBe);
        g.Datum_Mezo()->SetAsDateTime(TervixQuery::GetServerTime());
        g.Partner_Kod_Mezo()->SetAsInteger(8);
        QString k;
        g.Csomag_Hozzaadasa(Cikk, Menny, 1500, false, QString(), QString(), QString(), QString(), k);
        g.Bizonylat_Mentese();
    }

    // The pallet-kind table of an editor with the counts per kind.
    std::unique_ptr<TClientDataSet> Tabla(const std::vector<std::tuple<int, int, int>>& Darabok)
    {
        // Fills mdRaklapok, from which the loop below takes the name and the article of each kind.
        FData->RaklapTipusokBetoltese();
        auto t = std::make_unique<TClientDataSet>();
        t->FieldDefs().Add(QStringLiteral("kod"), ftInteger);
        t->FieldDefs().Add(QStringLiteral("nev"), ftString, 50);
        t->FieldDefs().Add(QStringLiteral("oda"), ftInteger);
        t->FieldDefs().Add(QStringLiteral("vissza"), ftInteger);
        t->FieldDefs().Add(QStringLiteral("cikk"), ftInteger);
        t->CreateDataSet();
        // A tuple is kind, handed over, taken back. {1, 3, 1} becomes the row kod 1, nev EUR, cikk
        // 21, oda 3, vissza 1. A kind that is not offered, such as 3, fails the Locate
        // expectation.
        for (auto* md = FData->mdRaklapok; const auto& [kod, oda, vissza] : Darabok) {
            EXPECT_TRUE(md->Locate(QStringLiteral("kod"), kod, {}));
            t->Append();
            for (const char* m : {"kod", "nev", "cikk"})
                t->FieldByName(QString::fromLatin1(m))->SetAsVariant(md->FieldByName(QString::fromLatin1(m))->AsVariant());
            t->FieldByName(QStringLiteral("oda"))->SetAsInteger(oda);
            t->FieldByName(QStringLiteral("vissza"))->SetAsInteger(vissza);
            t->Post();
        }
        return t;
    }

    // P1 and P2 over the whole database, each broken rule as a line.
    static QStringList Invariansok()
    {
        // The queries select only rows that break a rule, so an empty list means that the rules
        // hold. The third one finds the booked rows of a voucher by the voucher number in their
        // remark and compares oda for an issue, vissza for a receipt.
        QStringList r;
        // A partner's EUR balance must equal the sum of the signed movements. Coalesce makes a
        // balance without movements compare with 0 instead of null, which would hide the
        // difference.
        for (const QString& s : Db().QueryRows(
                 L("select l.partner || ': ' || l.db || ' <> ' || coalesce((select sum(m.db) from \"RaklapMozgas\" m"
                   " where m.partner = l.partner), 0) from raklapleltar l where l.db <> coalesce((select sum(m.db)"
                   " from \"RaklapMozgas\" m where m.partner = l.partner), 0)")))
            r << L("P1 EUR balance of partner ") + s;
        // The balance per partner and article is what was handed over minus what was taken back: 3
        // out and 1 back must give 2.
        for (const QString& s : Db().QueryRows(
                 L("select p.parrak_partner || '/' || p.parrak_cikk from \"PartnerRaklap\" p where p.parrak_db <>"
                   " (select coalesce(sum(oda - vissza), 0) from szallitraklap s where s.partner = p.parrak_partner"
                   " and s.cikk = p.parrak_cikk)")))
            r << L("P1 pallet balance ") + s;
        // Every voucher line of a pallet voucher is a handed-over or taken-back count of a booked row.
        for (const QString& s : Db().QueryRows(
                 L("select b.kod || '/' || a.cikk from bizfo b join bizal a on a.kod = b.kod where b.mozgas in (1, 2)"
                   " and b.egyeb_megjegyzes like '%szám:%' and a.mennyiseg <> (select coalesce(sum(case when"
                   " b.mozgas = 2 then s.oda else s.vissza end), 0) from szallitraklap s where s.cikk = a.cikk and"
                   " s.megjegyzes like '%Bizonylat: ' || b.szam || '%')")))
            r << L("P2 voucher line ") + s;
        return r;
    }
};

TEST_F(SzallitDataSuite, PrintedNumbersPerCompany)
{
    // The numbers are drawn inside one transaction that is rolled back at the end, so the counters
    // and the eleven inserted notes disappear together.
    TPgTransaction tr(Conn());
    EXPECT_EQ(TSzallitData::KovetkezoSzallitoszam(tr, 2), 1) << "the first note of a company";
    EXPECT_EQ(TSzallitData::KovetkezoSzallitoszam(tr, 2), 2);
    // Numbers stored as text used to compare '9' above '10'.
    Conn()->ExecSQL(L("insert into szallito (szallitoszam, cegkod) select g, 3 from generate_series(1, 11) g"));
    // Company 3 has the notes 1 to 11 and no number drawn yet, so the numbering has to go on from
    // the notes: 12. Compared as text the highest would be 9 and the result 10, a number already
    // taken.
    EXPECT_EQ(TSzallitData::KovetkezoSzallitoszam(tr, 3), 12);
    // The notes of company 3 must not move the numbering of company 2, which had reached 2.
    EXPECT_EQ(TSzallitData::KovetkezoSzallitoszam(tr, 2), 3);
    TervixCommonTools::Nyomda.SzallitoTobbCeg = false;
    EXPECT_EQ(TSzallitData::SzallitoszamKiosztas(tr, 555, 2), 555) << "one numbering: the internal number";
    TervixCommonTools::Nyomda.SzallitoTobbCeg = true;
    // The answer 4 also shows that the call before, made with the switch off, drew nothing from
    // the counter of company 2, which stood at 3.
    EXPECT_EQ(TSzallitData::SzallitoszamKiosztas(tr, 556, 2), 4);
    tr.Rollback();
    // Runs after the rollback because in PostgreSQL a failed statement makes the rest of its
    // transaction unusable. Both rows carry number 5 of company 1, so the single insert collides
    // with itself.
    EXPECT_TRUE(tvxtest::RaisedMessage<EPgError>([] {
        Conn()->ExecSQL(L("insert into szallito (szallitoszam, cegkod) values (5, 1), (5, 1)"));
    })) << "the unique key is the backstop";
}

// Several clients draw numbers for one company at once: each gets its own,
// and together they are consecutive.
TEST_F(SzallitDataSuite, NumbersFromSeveralClientsAreDistinctAndConsecutive)
{
    constexpr int Kliensek = 6, Kor = 5;
    // One connection per thread, opened before the threads start. Transactions on a shared
    // connection would not compete with each other, and the test would prove nothing about
    // separate clients.
    std::vector<std::unique_ptr<TPgConnection>> kapcs;
    for (int i = 0; i < Kliensek; ++i)
        kapcs.push_back(Db().Connect());
    std::vector<std::vector<int>> szamok(Kliensek);
    std::atomic<int> hibak{0};
    std::vector<std::thread> szalak;
    for (int i = 0; i < Kliensek; ++i)
        szalak.emplace_back([&, i] {
            // An exception that leaves a thread function ends the whole program, so it is counted
            // here and reported by the expectation after the join.
            try {
                for (int k = 0; k < Kor; ++k) {
                    // The number is drawn and its note inserted in the same transaction, and the
                    // commit in each round lets the other clients go on in between.
                    TPgTransaction tr(kapcs[i].get());
                    const int n = TSzallitData::KovetkezoSzallitoszam(tr, 9);
                    kapcs[i]->ExecSQL(L("insert into szallito (szallitoszam, cegkod) values ($1, 9)"), {n});
                    tr.Commit();
                    szamok[i].push_back(n);
                }
            } catch (...) {
                ++hibak;
            }
        });
    // The threads use kapcs, szamok and hibak by reference, so they must have ended before the
    // results are read and the locals destroyed.
    for (auto& t : szalak)
        t.join();
    EXPECT_EQ(hibak, 0);
    // With 6 clients and 5 rounds the result must be 30/1/30. Thirty distinct numbers between 1
    // and 30 leave no room for a gap or a duplicate.
    EXPECT_EQ(E(L("select count(distinct szallitoszam) || '/' || min(szallitoszam) || '/' || max(szallitoszam) from"
                  " szallito where cegkod = 9")),
              QStringLiteral("%1/1/%1").arg(Kliensek * Kor));
}

TEST_F(SzallitDataSuite, LineWeights)
{
    // Grams per piece times pieces, in kilograms. 12.7 x 2500 is 31.75 and becomes 32, while 4.56
    // x 1000 is 4.56 and becomes 4.6: the small weight keeps one decimal, the larger ones are
    // rounded to whole kilograms. The text has a decimal comma and groups the thousands, as in 1
    // 235 for 1234.56.
    struct {
        double Gramm, Db, Kg;
        const char* Szoveg;
    } esetek[] = {{3.2, 2500, 8, "8"}, {12.7, 2500, 32, "32"}, {4.56, 1000, 4.6, "4,6"}, {10, 123456, 1235, "1 235"}};
    for (const auto& e : esetek) {
        SCOPED_TRACE(testing::Message() << e.Db << " x " << e.Gramm);
        EXPECT_DOUBLE_EQ(TSzallitData::TetelSulyKg(e.Gramm, e.Db), e.Kg);
        EXPECT_EQ(TSzallitData::TetelSulyKgSzoveg(e.Gramm, e.Db), L(e.Szoveg));
    }
}

TEST_F(SzallitDataSuite, TypesAndPalletKindsOffered)
{
    // The delivery types are read without a load call first, so they have to be in place once the
    // module is constructed.
    QStringList tipusok;
    for (auto* t = FData->Szalltipus; !t->Eof(); t->Next())
        tipusok << t->FieldByName(QStringLiteral("kod"))->AsString() + L(" ") + t->FieldByName(QStringLiteral("nev"))->AsString();
    EXPECT_EQ(tipusok.join(L(", ")), L("1 Teljes, 2 Rész, 3 Alvállalkozó, 4 Műszaki, 5 Egyéb, 6 Belső"));
    FData->RaklapTipusokBetoltese();
    FData->RaklapTipusokBetoltese();   // refilled, not appended
    QStringList kinalt;
    for (auto* md = FData->mdRaklapok; !md->Eof(); md->Next())
        kinalt << md->FieldByName(QStringLiteral("nev"))->AsString() + L("/") + md->FieldByName(QStringLiteral("cikk"))->AsString() +
                      L("/") + md->FieldByName(QStringLiteral("oda"))->AsString();
    // Kind 3 is missing because csak_kalkhoz is set. Kind 4 is offered although its article is -1.
    // The slash at the end of each entry is followed by nothing because the count handed over
    // starts out empty, not as 0.
    EXPECT_EQ(kinalt.join(L(", ")), L("EUR/21/, Egyutas/22/, Cikk nélküli/-1/")) << "costing-only kinds are not offered";
}

TEST_F(SzallitDataSuite, EuroPalletMovementsAndTheirBalance)
{
    {
        TPgTransaction tr(Conn());
        // The sign belongs to the caller: pallets handed over are passed as a positive count,
        // pallets taken back as a negative one, and the movement kind does not change it.
        TSzallitData::RaklapMozgasRogzites(tr, 7, 0, RaklapMozgasAtadva, 100);
        EXPECT_EQ(E(L("select count(*) from \"RaklapMozgas\"")), L("0")) << "a count of 0 writes nothing";
        TSzallitData::RaklapMozgasRogzites(tr, 7, 6, RaklapMozgasAtadva, 100);
        TSzallitData::RaklapMozgasRogzites(tr, 7, -4, RaklapMozgasVisszavetel, 100);
        TSzallitData::RaklapMozgasRogzites(tr, 8, 2, RaklapMozgasAtadva, 101);
        tr.Commit();
    }
    EXPECT_EQ(E(L("select string_agg(partner || ':' || db || ':' || mozgas || ':' || bizonylatszam || ':' || userkod, ','"
                  " order by kod) from \"RaklapMozgas\"")),
              L("7:6:1:100:42,7:-4:2:100:42,8:2:1:101:42"));
    // Partner 7 got 6 and returned 4, which leaves 2. Partner 8 has its single movement of 2.
    EXPECT_EQ(E(L("select string_agg(partner || ':' || db, ',' order by partner) from raklapleltar")), L("7:2,8:2"));
    EXPECT_TRUE(Invariansok().isEmpty()) << Invariansok().join(L("\n")).toStdString();
    // The movement and the balance stand or fall together.
    const int n = keszletinvariansok::HibaMindenUtasitasnal(Conn(), [] {
        // The transaction is opened inside the callback, so every attempt starts anew, and one
        // that fails before the commit must leave neither a movement nor a balance.
        TPgTransaction tr(Conn());
        TSzallitData::RaklapMozgasRogzites(tr, 9, 3, RaklapMozgasAtadva, 102);
        tr.Commit();
        return true;
    });
    EXPECT_GE(n, 3);
}

TEST_F(SzallitDataSuite, BookingThreeOutOneBack)
{
    // Three cases in one booking: a kind with both directions, a kind with no counts, and a kind
    // whose article is -1.
    auto t = Tabla({{1, 3, 1}, {2, 0, 0}, {4, 2, 0}});
    QList<int> sorok;
    {
        TPgTransaction tr(Conn());
        sorok = RaklapKeszlet::RaklapKeszletModositas(tr, t.get(), L("szl"), L("1234"), false, 7, 55);
        tr.Commit();
    }
    ASSERT_EQ(sorok.size(), 2) << "a kind with both counts 0 writes nothing";
    // The type is passed as szl and stored as SZL. Kind 4 gets its row like kind 1, only the steps
    // that need an article leave it out.
    EXPECT_EQ(E(L("select string_agg(tipus || ':' || szallito_kod || ':' || partner || ':' || raklap_kod || ':' || nev ||"
                  " ':' || cikk || ':' || oda || ':' || vissza || ':' || x_ins_user, ',' order by kod) from szallitraklap")),
              L("SZL:55:7:1:EUR:21:3:1:42,SZL:55:7:4:Cikk nélküli:-1:2:0:42"));
    EXPECT_EQ(E(L("select string_agg(parrak_partner || ':' || parrak_cikk || ':' || parrak_db::integer, ',') from"
                  " \"PartnerRaklap\"")),
              L("7:21:2")) << "a kind without an article changes no balance";
    // The issue is created before the receipt, as the order by voucher key shows. The filter on
    // egyeb_megjegyzes keeps the stock receipt of SetUp out of the result.
    EXPECT_EQ(E(L("select string_agg(concat_ws(':', m.keszletmod, a.cikk, a.mennyiseg::integer, b.megjegyzes,"
                  " b.egyeb_megjegyzes, b.partner), ',' order by b.kod) from bizfo b"
                  " join bizal a on a.kod = b.kod join mozgas m on m.kod = b.mozgas where b.egyeb_megjegyzes is not"
                  " null")),
              L("-1:21:3:Vevő Kft - 1234:Szállítólevél szám: 1234:7,1:21:1:Vevő Kft - 1234:Szállítólevél szám: 1234:7"));
    // 10 in stock, 3 issued and 1 received back make 8.
    EXPECT_EQ(E(L("select raktar::integer from cikk where kod = 21")), L("8"));
    // Both voucher numbers on the row, kept apart.
    EXPECT_TRUE(QRegularExpression(L("^Bizonylat: \\S+; Bizonylat: \\S+$"))
                    .match(E(L("select megjegyzes from szallitraklap where raklap_kod = 1")))
                    .hasMatch())
        << E(L("select megjegyzes from szallitraklap where raklap_kod = 1")).toStdString();
    EXPECT_TRUE(Invariansok().isEmpty()) << Invariansok().join(L("\n")).toStdString();
}

TEST_F(SzallitDataSuite, ShortPalletStockLeavesTheRowOutOfTheIssue)
{
    // 12 EUR pallets are asked for with 10 in stock, while kind 2 only has 2 coming back.
    auto t = Tabla({{1, 12, 0}, {2, 0, 2}});
    {
        TPgTransaction tr(Conn());
        RaklapKeszlet::RaklapKeszletModositas(tr, t.get(), L("KÁKI"), L("K-9"), false, 7, 77);
        tr.Commit();
    }
    // The row itself is kept and its remark tells the shortage with the stock found, and no
    // voucher number follows because the row is on no voucher.
    EXPECT_EQ(E(L("select megjegyzes from szallitraklap where raklap_kod = 1")),
              L("*****Nincs elég készlet!*****\rAktuális készlet: 10 Cikkszám: EUR"));
    // EUR stays at 10 since nothing is issued, not even the 10 available. Article 22 starts at 0
    // and receives 2.
    EXPECT_EQ(E(L("select raktar::integer || '/' || (select raktar::integer from cikk where kod = 22) from cikk where"
                  " kod = 21")),
              L("10/2")) << "the short kind is not issued; the other is received";
    // The partner balance does not depend on the stock: 12 - 0 is 12 and 0 - 2 is -2, so a balance
    // may be negative.
    EXPECT_EQ(E(L("select string_agg(parrak_cikk || ':' || parrak_db::integer, ',' order by parrak_cikk) from"
                  " \"PartnerRaklap\"")),
              L("21:12,22:-2")) << "the balance counts what the customer got";
    // One voucher, the receipt: the issue would have had no line and is not created. The type KÁKI
    // also brings another wording than the Szállítólevél szám of type SZL.
    EXPECT_EQ(E(L("select count(*) from bizfo where egyeb_megjegyzes like 'Készáru kiszállítás szám: K-9'")), L("1"));
    EXPECT_TRUE(Invariansok().isEmpty()) << Invariansok().join(L("\n")).toStdString();
}

TEST_F(SzallitDataSuite, FailureAtEveryStatementOfABooking)
{
    auto t = Tabla({{1, 3, 1}, {2, 1, 0}});
    // The pallet rows with their vouchers and the EUR movement share one transaction, so a failure
    // in the later call must also undo what the earlier one wrote.
    const int n = keszletinvariansok::HibaMindenUtasitasnal(Conn(), [&] {
        TPgTransaction tr(Conn());
        RaklapKeszlet::RaklapKeszletModositas(tr, t.get(), L("SZL"), L("77"), false, 7, 77);
        TSzallitData::RaklapMozgasRogzites(tr, 7, 3, RaklapMozgasAtadva, 77);
        tr.Commit();
        return true;
    });
    EXPECT_GT(n, 10);
    // Exactly the two rows of one complete booking. A row surviving from a failed attempt would
    // raise the count.
    EXPECT_EQ(E(L("select count(*) from szallitraklap")), L("2"));
    EXPECT_TRUE(Invariansok().isEmpty()) << Invariansok().join(L("\n")).toStdString();
}

// What a booking leaves: the rows (their keys as ranks, the voucher numbers
// of the remarks masked), the balances, the pallet vouchers and the stock.
QString FoglalasAllapot(TPgConnection* c)
{
    // Two runs are compared by this text, and they never draw the same keys, because PostgreSQL
    // does not give back sequence values on rollback. Keys of rows and vouchers therefore serve
    // for ordering only, and the voucher numbers in the remarks become #. Concat_ws skips nulls,
    // so a row without a remark simply has one part less.
    return c
        ->QueryValue(L(
            "select concat_ws(' | ', (select string_agg(concat_ws(':', tipus, szallito_kod, partner, raklap_kod, nev,"
            " cikk, oda, vissza, x_ins_user, regexp_replace(megjegyzes, 'Bizonylat: \\S+', 'Bizonylat: #', 'g')), ','"
            " order by kod) from szallitraklap), (select string_agg(parrak_partner || ':' || parrak_cikk || ':' ||"
            " parrak_db, ',' order by parrak_partner, parrak_cikk) from \"PartnerRaklap\"), (select"
            " string_agg(concat_ws(':', b.mozgas, b.partner, b.megjegyzes, b.egyeb_megjegyzes, a.cikk, a.mennyiseg,"
            " a.ertek), ',' order by b.kod, a.cikk, a.mennyiseg) from bizfo b join bizal a on a.kod = b.kod), (select"
            " string_agg(kod || ':' || raktar, ',' order by kod) from cikk))"))
        .toString();
}

// The booking as one statement per row did it, rolled back: its state.
QString FoglalasSoronkent(TPgConnection* c, TDataSet* K, const QString& Tipus, const QString& Szam,
                          bool NincsBizonylat, int Partner, int Kulcs)
{
    // Opened on the connection that all statements below use, so they belong to this transaction
    // and see each other's changes.
    TPgTransaction tr(c);
    struct TSor {
        int Kod, Cikk, Oda, Vissza;
    };
    std::vector<TSor> sorok;
    const auto egesz = [K](const char* m) { return K->FieldByName(QString::fromLatin1(m))->AsInteger(); };
    // The loop leaves the table behind its last row. The caller passes the same table to the real
    // booking next, which therefore has to start from the first row by itself.
    for (K->First(); !K->Eof(); K->Next()) {
        TSor s{0, egesz("cikk"), egesz("oda"), egesz("vissza")};
        if (s.Oda == 0 && s.Vissza == 0)
            continue;
        // The key is returned at once because the voucher steps below address the row by it, to
        // write the shortage text or the voucher number.
        s.Kod = c->QueryValue(L("insert into szallitraklap (oda, vissza, raklap_kod, partner, cikk, szallito_kod,"
                                " x_ins_user, nev, tipus) values ($1, $2, $3, $4, $5, $6, $7, $8, $9) returning kod"),
                              {s.Oda, s.Vissza, egesz("kod"), Partner, s.Cikk, Kulcs, TervixCommonTools::AktUserKod,
                               K->FieldByName(L("nev"))->AsString(), Tipus.toUpper()})
                    .toInt();
        // Creates the balance row on the first booking of a partner and article and adds to it
        // afterwards. Two kinds of article 21 in one booking thus end up in one balance.
        if (s.Cikk > 0)
            c->ExecSQL(L("insert into \"PartnerRaklap\" as p (parrak_partner, parrak_cikk, parrak_db) values ($1, $2,"
                         " $3) on conflict (parrak_partner, parrak_cikk) do update set parrak_db = p.parrak_db +"
                         " excluded.parrak_db"),
                       {Partner, s.Cikk, s.Oda - s.Vissza});
        sorok.push_back(s);
    }
    // The issue goes first, then the receipt, and the order decides about shortages: with 2 in
    // stock, 3 out and 1 back the issue is refused, since the returned pallet is received only in
    // the second pass.
    for (const auto& [mozgas, elojel] : {std::pair{MozgKi, +1}, std::pair{MozgBe, -1}}) {
        if (NincsBizonylat || sorok.empty())
            break;
        TTervixBizonylatGenerator gen;
        gen.Uj_Bizonylat_Keszitese(mozgas);
        // The whole part of a date-time value is the day, so the voucher is dated without a time.
        gen.Datum_Mezo()->SetAsDateTime(std::floor(TervixQuery::GetServerTime()));
        gen.Partner_Kod_Mezo()->SetAsInteger(Partner);
        gen.Megjegyzes_Mezo()->SetAsString(
            c->QueryValue(L("select company from partner where code = $1"), {Partner}).toString() + L(" - ") + Szam);
        // This wording fits the type SZL only, so the function can serve as reference just for
        // bookings of that type.
        gen.Egyeb_Megjegyzes_Mezo()->SetAsString(L("Szállítólevél szám: ") + Szam);
        QStringList hozzaadott;
        for (const TSor& s : sorok) {
            const int q = elojel > 0 ? s.Oda : s.Vissza;
            // An article code below 1 means that the kind has no article, so there is no stock to
            // move. A row with a count in one direction only takes part in that pass alone.
            if (s.Cikk < 1 || q <= 0)
                continue;
            const double raktar = c->QueryValue(L("select raktar from cikk where kod = $1"), {s.Cikk}).toDouble();
            const QString cikkszam = c->QueryValue(L("select cikkszam from cikk where kod = $1"), {s.Cikk}).toString();
            if (elojel > 0 && raktar < q) {
                // The remark is replaced, not extended, which is right in the first pass because
                // the new row has none yet. Skipping the rest keeps the row out of hozzaadott, so
                // it gets no number of the issue voucher.
                c->ExecSQL(L("update szallitraklap set megjegyzes = $1 where kod = $2"),
                           {RaklapKeszlet::KeszlethianySzoveg(raktar, cikkszam), s.Kod});
                continue;
            }
            QString cs;
            gen.Csomag_Hozzaadasa(s.Cikk, q,
                                  c->QueryValue(L("select ubear from cikk where kod = $1"), {s.Cikk}).toDouble(), false,
                                  QString(), QString(), QString(), QString(), cs);
            hozzaadott << QString::number(s.Kod);
        }
        // A voucher without lines is dropped unsaved, for instance the receipt when nothing came
        // back.
        if (hozzaadott.isEmpty())
            continue;
        // Saved within the given transaction, so the rollback at the end removes the voucher and
        // its effect on the stock too. The number is read from the generator after this.
        gen.Bizonylat_Mentese(tr);
        // The first number stands alone, and a later one is joined with a semicolon, giving
        // Bizonylat: A; Bizonylat: B. A shortage text from the issue pass is kept in the same way
        // before the number of the receipt. The keys go in as one array literal such as {12,13}.
        c->ExecSQL(L("update szallitraklap set megjegyzes = coalesce(nullif(megjegyzes, '') || '; ', '') ||"
                     " 'Bizonylat: ' || $1 where kod = any(cast($2 as integer[]))"),
                   {gen.Elkeszult_Bizonylat_Szam(), L("{") + hozzaadott.join(u',') + L("}")});
    }
    // The state has to be read before the rollback, which takes away everything this function
    // wrote.
    const QString r = FoglalasAllapot(c);
    tr.Rollback();
    return r;
}

// Over random counts of four pallet kinds (two of one article, one without
// stock, one without an article), with and without vouchers, with the
// stock running short, the booking by one statement a table leaves every
// table as the statements per row did.
TEST_F(SzallitDataSuite, BookingByOneStatementATableEqualsTheStatementsPerRow)
{
    // A second kind of article 21, so that one booking can hold two rows that share a stock and a
    // balance.
    Db().Exec(L("insert into raklapok (kod, megnevezes, cikk, csak_kalkhoz) values (5, 'EUR B', 21, false)"));
    // The fixed seed makes a run repeatable, so the round shown in a failure message can be
    // reached again. The helper v(n) gives 0 to n - 1.
    std::mt19937 g(11903);
    const auto v = [&g](int n) { return int(g() % unsigned(n)); };
    for (int kor = 0; kor < 12; ++kor) {
        SCOPED_TRACE(kor);
        // Stock is received in the rounds 0, 4 and 8, between 5 and 24 pallets. In the rounds
        // between it can run down, which brings the shortages.
        if (kor % 4 == 0)
            Bevet(Euro, 5 + v(20));
        std::vector<std::tuple<int, int, int>> darabok;
        // A kind is in the table three times out of four. Its counts reach at most 8 out and 4
        // back, with extra weight on 0, so rows with one direction or none occur as well, and the
        // table may even be empty.
        for (int kod : {1, 2, 4, 5})
            if (v(4) > 0)
                darabok.emplace_back(kod, v(3) == 0 ? 0 : v(9), v(2) == 0 ? 0 : v(5));
        auto t = Tabla(darabok);
        const bool nincs = v(4) == 0;
        const int partner = 7 + v(2), kulcs = 100 + kor;
        const QString szam = QString::number(5000 + kor);
        // The reference has to run first: it rolls back, so the real booking after it starts from
        // the same stock and balances. The other way round it would add to what the committed
        // booking left.
        const QString vart = FoglalasSoronkent(Conn(), t.get(), L("szl"), szam, nincs, partner, kulcs);
        {
            TPgTransaction tr(Conn());
            RaklapKeszlet::RaklapKeszletModositas(tr, t.get(), L("szl"), szam, nincs, partner, kulcs);
            tr.Commit();
        }
        EXPECT_EQ(FoglalasAllapot(Conn()), vart);
    }
    // These two guard the test itself: the random rounds must have produced a shortage and a
    // remark with a voucher number appended, otherwise the comparison above would not have covered
    // those branches.
    EXPECT_GT(E(L("select count(*) from szallitraklap where megjegyzes like '*****Nincs%'")).toInt(), 0);
    EXPECT_GT(E(L("select count(*) from szallitraklap where megjegyzes like '%; Bizonylat%'")).toInt(), 0);
    EXPECT_TRUE(Invariansok().isEmpty()) << Invariansok().join(L("\n")).toStdString();
}

// The counts typed into the dialog reach the caller's table whatever the button.
TEST_F(SzallitDataSuite, PalletCountDialog)
{
    auto t = Tabla({{1, 0, 0}, {2, 0, 0}});
    TDialogScript s;
    // The reaction is registered before the dialog is opened, because the opening call does not
    // return until the form is closed. The callback plays the user.
    s.ExpectForm(L("TGetRaklapokForm"), [&t](TForm* f) {
        auto* g = qobject_cast<TGetRaklapokForm*>(f);
        EXPECT_EQ(g->Caption(), L("Raklapok"));
        EXPECT_EQ(g->tvRaklapok->ColumnCount(), 3);
        t->First();
        // The edit is deliberately left without a Post, so the dialog has to complete it when it
        // closes.
        t->Edit();
        t->FieldByName(QStringLiteral("oda"))->SetAsInteger(3);
        return TModalResult(mrCancel);
    });
    // Cancel makes the function return false but does not take back the 3 typed in, so the result
    // tells about the button and not about the data.
    EXPECT_FALSE(GetRaklapok::RaklapokBekerese(t.get()));
    EXPECT_EQ(t->FieldByName(QStringLiteral("oda"))->AsInteger(), 3);
    EXPECT_EQ(t->State(), dsBrowse) << "the pending count is posted";
    // A table without rows, and without the cikk field, must open as well. There is nothing to
    // post, and OK still returns true.
    TClientDataSet ures;
    ures.FieldDefs().Add(QStringLiteral("kod"), ftInteger);
    ures.FieldDefs().Add(QStringLiteral("nev"), ftString, 50);
    ures.FieldDefs().Add(QStringLiteral("oda"), ftInteger);
    ures.FieldDefs().Add(QStringLiteral("vissza"), ftInteger);
    ures.CreateDataSet();
    s.ExpectForm(L("TGetRaklapokForm"), L("OK"));
    EXPECT_TRUE(GetRaklapok::RaklapokBekerese(&ures));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

// The dialog's navigator over the caller's table: moving, a cancelled and a
// posted edit, the bookmark, the filter row; the buttons follow the state.
TEST_F(SzallitDataSuite, PalletCountNavigator)
{
    auto t = Tabla({{1, 0, 0}, {2, 0, 0}});
    TGetRaklapokForm f;
    // The form is bound to the table and driven without being shown. Kotes comes before any click,
    // since the buttons act on that table.
    f.Kotes(t.get());
    auto kod = [&t] { return t->FieldByName(QStringLiteral("kod"))->AsInteger(); };
    // A click on a disabled button does nothing in Qt, so the enabled states checked here also
    // decide whether the later clicks have an effect.
    f.btnElso->click();
    EXPECT_FALSE(f.btnElozo->isEnabled());
    EXPECT_FALSE(f.btnRogzites->isEnabled());
    EXPECT_FALSE(f.btnKonyvjelzore->isEnabled()) << "no bookmark yet";
    EXPECT_FALSE(f.btnElso->isEnabled());
    EXPECT_TRUE(f.btnKovetkezo->isEnabled());
    f.btnUtolso->click();
    EXPECT_EQ(kod(), 2);
    EXPECT_FALSE(f.btnKovetkezo->isEnabled()) << "the last row";
    EXPECT_FALSE(f.btnUtolso->isEnabled()) << "the last row";
    EXPECT_TRUE(f.btnElozo->isEnabled());
    // The bookmark is set on kind 2, the last row. The moves that follow end on kind 1, so the
    // jump back is a real change of row.
    f.btnKonyvjelzo->click();
    f.btnElso->click();
    EXPECT_EQ(kod(), 1);
    f.btnKovetkezo->click();
    EXPECT_EQ(kod(), 2);
    EXPECT_FALSE(f.btnUtolso->isEnabled()) << "the last row reached by moving";
    f.btnElozo->click();
    EXPECT_FALSE(f.btnElozo->isEnabled()) << "the first row reached by moving";
    EXPECT_FALSE(f.btnElso->isEnabled());
    f.btnKonyvjelzore->click();
    EXPECT_EQ(kod(), 2);
    f.btnSzerkesztes->click();
    EXPECT_EQ(t->State(), dsEdit);
    EXPECT_FALSE(f.btnKovetkezo->isEnabled()) << "no moving while a count is edited";
    t->FieldByName(QStringLiteral("oda"))->SetAsInteger(5);
    // The cancelled edit returns the count to the 0 it had before the 5 was entered.
    f.btnElvetes->click();
    EXPECT_EQ(t->FieldByName(QStringLiteral("oda"))->AsInteger(), 0);
    f.btnSzerkesztes->click();
    t->FieldByName(QStringLiteral("vissza"))->SetAsInteger(4);
    f.btnRogzites->click();
    EXPECT_EQ(t->State(), dsBrowse);
    f.btnElso->click();
    EXPECT_EQ(kod(), 1);
    f.btnFrissites->click();
    // Kind 2 is looked up again, so the check does not rest on the row where the refresh leaves
    // the table. The 4 that was posted must have survived the refresh.
    ASSERT_TRUE(t->Locate(QStringLiteral("kod"), 2));
    EXPECT_EQ(t->FieldByName(QStringLiteral("vissza"))->AsInteger(), 4);
    // One button switches the filter row on and, pressed again, off.
    f.btnSzures->click();
    EXPECT_TRUE(f.tvRaklapok->FilterRow().Visible());
    f.btnSzures->click();
    EXPECT_FALSE(f.tvRaklapok->FilterRow().Visible());
}

// The pallet dictionary: a new kind gets a row per box kind, a kind a job's
// boxes use is not deleted, an unused one goes with its box rows.
TEST_F(SzallitDataSuite, PalletDictionary)
{
    // Job 9901 uses box kind 1 on pallet kind 1, which is what makes kind 1 undeletable below. Two
    // box kinds exist, so a new pallet kind has to get two rows.
    Conn()->ExecSQL(L("delete from dobozraklapon; delete from munka_dobozok; delete from dobozok;"
                      " insert into dobozok (kod, megnevezes) values (1, 'A4 doboz'), (2, 'A3 doboz');"
                      " insert into munka (kod) values (9901) on conflict do nothing;"
                      " insert into munka_dobozok (munka, doboz_kod, raklap_kod) values (9901, 1, 1)"));
    TRaklapSzotar f;
    TDialogScript s;
    // The new kind's name is asked for in an input form, so its answer must be registered before
    // the click.
    s.ExpectForm(L("Tfrm_GetValue"), [](TForm* d) {
        qobject_cast<Tfrm_GetValue*>(d)->e_str->SetText(L("Ládaraklap"));
        return TModalResult(mrOk);
    });
    f.btnUjSorClick();
    // The new row is the current one after the insert. Its key comes from the sequence and is kept
    // for finding the row again later.
    const int uj = f.eqData->FieldByName(QStringLiteral("kod"))->AsInteger();
    EXPECT_EQ(f.eqData->FieldByName(QStringLiteral("megnevezes"))->AsString(), L("Ládaraklap"));
    EXPECT_EQ(f.Dobozraklapon->RecordCount(), 2) << "one row per box kind, alap empty";
    EXPECT_EQ(E(QStringLiteral("select count(*) from dobozraklapon where raklap_kod = %1 and alap is null").arg(uj)), L("2"));
    f.eqData->Locate(QStringLiteral("kod"), 1, {});
    EXPECT_EQ(f.eqData->FieldByName(QStringLiteral("cikkszam"))->AsString(), L("EUR"));
    // The refusal comes as a message without a question, and the kind remains the current row for
    // the next click.
    s.Expect(L("A raklapot használja, nem törölhető!"), L("OK"));
    f.btnTorolClick();
    // Removing the article writes -1 and not null, the same mark for no article that the seeded
    // kind 4 carries.
    f.btnCikkTorlesClick();
    EXPECT_EQ(E(L("select cikk from raklapok where kod = 1")), L("-1"));
    f.eqData->Locate(QStringLiteral("kod"), uj, {});
    s.Expect(L("Valóban törli a kijelölt sort?"), L("Igen"));
    f.btnTorolClick();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    // Both counts must be 0: the rows per box kind and the pallet kind itself.
    EXPECT_EQ(E(QStringLiteral("select count(*) || '/' || (select count(*) from raklapok where kod = %1) from"
                               " dobozraklapon where raklap_kod = %1").arg(uj)),
              L("0/0"));
}

// Twenty bookings of one partner at once, each on its own connection: no
// balance row twice, no count lost.
TEST_F(SzallitDataSuite, TwentyParallelMovementsOfOnePartner)
{
    constexpr int N = 20;
    std::vector<std::unique_ptr<TPgConnection>> kapcs;
    std::vector<std::unique_ptr<TClientDataSet>> tablak;
    for (int i = 0; i < N; ++i) {
        kapcs.push_back(Db().Connect());
        // The tables are built one after another before any thread starts, because Tabla moves
        // through the shared mdRaklapok of the fixture. Each thread then reads its own table.
        tablak.push_back(Tabla({{1, 1 + i % 3, i % 2}, {2, 2, 1}}));
    }
    std::atomic<int> hibak{0};
    std::vector<std::thread> szalak;
    for (int i = 0; i < N; ++i)
        szalak.emplace_back([&, i] {
            try {
                TPgTransaction tr(kapcs[i].get());
                // The argument true switches the vouchers off, so the threads compete for the
                // balance rows alone and the stock of 10 cannot run short.
                RaklapKeszlet::RaklapKeszletModositas(tr, tablak[i].get(), L("SZL"), QString::number(i), true, 8, 1000 + i);
                TSzallitData::RaklapMozgasRogzites(tr, 8, 1 + i % 3, RaklapMozgasAtadva, 1000 + i);
                // For an even i the count is 0 and no movement is written, so ten of the twenty
                // bookings have a return.
                TSzallitData::RaklapMozgasRogzites(tr, 8, -(i % 2), RaklapMozgasVisszavetel, 1000 + i);
                tr.Commit();
            } catch (...) {
                ++hibak;
            }
        });
    for (auto& t : szalak)
        t.join();
    EXPECT_EQ(hibak, 0);
    // The counts 1 + i % 3 add up to 39 over the twenty bookings, and the ten returns take off 10,
    // which leaves 29. The 1 in front means that a single balance row came out of the simultaneous
    // first bookings.
    EXPECT_EQ(E(L("select count(*) || '/' || sum(db) from raklapleltar where partner = 8")), L("1/29"));
    // Article 21 has the same counts as the EUR movements, hence again 29. Article 22 gains 2 - 1
    // in each booking, hence 20.
    EXPECT_EQ(E(L("select string_agg(parrak_cikk || ':' || parrak_db::integer, ',' order by parrak_cikk) from"
                  " \"PartnerRaklap\" where parrak_partner = 8")),
              L("21:29,22:20"));
    EXPECT_TRUE(Invariansok().isEmpty()) << Invariansok().join(L("\n")).toStdString();
}

}  // namespace

}  // namespace test_szallitdata
