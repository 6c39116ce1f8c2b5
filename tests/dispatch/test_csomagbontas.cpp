// The finished-goods package split on the test server: the rows of an
// automatic split, the split on request with its voucher and the stock left
// unchanged, the refusals leaving every table as it was and shown to the
// user, an allocated package refused, the high-bay checks, and a failure at
// every statement of the booking.

#include "dispatch/csomagbontasform.h"

#include "finishedgoods/keszarudatamodule.h"
#include "tests/stock/keszletinvariansok.h"

#include "framework/tervixcommontools.h"
#include "framework/tervixopciotabla.h"
#include "framework/tervixquery.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "platform/gui/dialogs.h"
#include "tests/support/businesssuite.h"
#include "tests/support/raised.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include "platform/core/utf8.h"

namespace test_dispatch_test_csomagbontas {

namespace {

using namespace CsomagBontasForm;
using tvxtest::RaisedMessage;

// Each test starts from one package, 5001, with 10 pieces at place 11 and an item stock of 10 with
// nothing allocated. The package has no number of its own, and the item's list price of 100 at
// rate 2 lets the tests tell the converted price from the entered one.
class Csomagbontas : public tvxtest::BusinessSuite {
protected:
    tvxtest::TInstallationScope FNyomda{100};
    tvxtest::TUserScope FUser{42, L("Teszt Elek")};

    void SetUp() override
    {
        Db().Exec(L("delete from karubiztet; delete from karubizfej; delete from karucsomag; delete from karucikkkeszlet;"
                    " delete from karukiutalasnaplo; delete from karucikk; delete from karurakhely; delete from"
                    " karuraktar; delete from mrmozgasterv;"
                    "insert into karuraktar (kod, nev) values (1, 'Fő raktár');"
                    "insert into karurakhely (kod, nev, raktar) values (11, 'A-01', 1), (12, 'A-02', 1);"
                    "insert into karucikk (kod, cikkszam, nev, listaar, listaardb, arfolyam) values"
                    " (1, 'K-100', 'Doboz', 100, 10, 2);"
                    "insert into karucsomag (kod, cikk, raktar, rakhely, mennyiseg, csomagszam, taskaszam, beszallito,"
                    " cikkbeszarnetto, kulsomegrszam) values (5001, 1, 1, 11, 10, null, 'T-1', 43, 50, 'PO-9');"
                    "insert into karucikkkeszlet (cikk, mennyiseg, kiutalt) values (1, 10, 0)"));
        // The option table is global and outlives a test. It is freed before and after each one,
        // so that options read under another installation, such as 375 below, are not carried
        // over.
        FreeGlobalOpcioTabla();
    }
    void TearDown() override
    {
        FreeGlobalOpcioTabla();
    }
    static QVariant E(const QString& sql, const QVariantList& p = {}) { return Conn()->QueryValue(sql, p); }
    // Quantity and allocated quantity as one text, "10/0" at the start.
    static QString Keszlet() { return E(L("select mennyiseg || '/' || kiutalt from karucikkkeszlet")).toString(); }
};

TEST(AutomatikusCsomagbontas, WholeUnitsThenTheRest)
{
    // 10 by 3 gives three whole units and a rest of 1, while 10 by 2.5 comes out even and must not
    // add a row of 0. A unit larger than the quantity gives one row with the whole quantity, and a
    // unit of 0 gives no rows.
    struct TEset {
        double Menny, Egyseg;
        QVector<double> Sorok;
    } esetek[] = {{10, 3, {3, 3, 3, 1}}, {5, 7, {5}}, {10, 2.5, {2.5, 2.5, 2.5, 2.5}}, {0.5, 1, {0.5}}, {4, 0, {}}};
    for (const auto& e : esetek) {
        SCOPED_TRACE(testing::Message() << e.Menny << " by " << e.Egyseg);
        EXPECT_EQ(AutomatikusBontas(e.Menny, e.Egyseg), e.Sorok);
    }
}

TEST_F(Csomagbontas, SplitOnRequestCutsTheQuantityOff)
{
    // Asks for 4 of the 10 pieces, so two packages are made: the rest of 6 first, then the 4 cut
    // off.
    ASSERT_TRUE(CsomagBontasInditasa(5001, nullptr, 4));
    // Both new packages inherit supplier, order number, job number and place and point to 5001 as
    // parent. Since the parent has no number, its key filled up to eight digits, 00005001, becomes
    // theirs.
    EXPECT_EQ(E(L("select string_agg(mennyiseg || ':' || csomagszam || ':' || szulocsomag || ':' || taskaszam || ':' ||"
                  " beszallito || ':' || kulsomegrszam || ':' || rakhely, ',' order by kod) from karucsomag where"
                  " kod <> 5001")).toString(),
              L("6:00005001:5001:T-1:43:PO-9:11,4:00005001:5001:T-1:43:PO-9:11"));
    // The parent row is kept, inactive and with quantity 0, so the new packages can still refer to
    // it.
    EXPECT_EQ(E(L("select aktiv || '/' || mennyiseg from karucsomag where kod = 5001")).toString(), L("0/0"));
    // The last package is the one asked for, not the rest, so a caller can go on working with the
    // 4 pieces.
    EXPECT_EQ(UtolsoCsomag(), E(L("select kod from karucsomag where mennyiseg = 4")).toInt());
    // The lines add up to 0: 6 and 4 in, 10 out of the parent. The list price is 100 * 2 = 200 and
    // the purchase price 50, both with the list price's unit of 10 pieces.
    EXPECT_EQ(E(L("select string_agg(mennyiseg || ':' || listaarhuf || ':' || beszarhuf || ':' || listaardb, ','"
                  " order by kod) from karubiztet")).toString(),
              L("6:200:50:10,4:200:50:10,-10:200:50:10"));
    EXPECT_EQ(E(L("select mozgastipus from karubizfej")).toInt(), 3);
    EXPECT_EQ(Keszlet(), L("10/0")) << "a split leaves the item's stock";
    EXPECT_EQ(E(L("select sum(mennyiseg) from karucsomag where aktiv = 1")).toDouble(), 10.0);
}

TEST_F(Csomagbontas, RefusalsAreShownAndLeaveNothing)
{
    // A picture of the tables before the refusals, compared again at the end of them.
    const auto f = keszletinvariansok::Ujjlenyomat(true);
    {
        TDialogScript s;
        s.Expect(L("A mennyiség kitöltendő!"), L("OK"));
        // Cutting off the full 10 pieces would leave a package of 0, so it is refused as a missing
        // quantity.
        EXPECT_FALSE(CsomagBontasInditasa(5001, nullptr, 10)) << "a rest of 0 is refused";
        s.Expect(L("A létrehozandó csomagokban lévő mennyiségnek meg kell egyeznie"), L("OK"));
        // 3 + 6.9999 is 9.9999, so a difference of one ten-thousandth from the package's 10 is
        // already refused.
        EXPECT_FALSE(CsomagBontas(5001, {{QString(), 3, 1, 11}, {QString(), 6.9999, 1, 12}}, L("x")));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // Asking for more than the package holds raises an exception to the caller; the refusals above
    // are shown and return false.
    EXPECT_EQ(RaisedMessage([] { CsomagBontasInditasa(5001, nullptr, 10.0001); }),
              L("A kijelölt csomagban szereplő mennyiség nem éri el az elvárt mennyiséget!"));
    Conn()->ExecSQL(L("insert into karukiutalasnaplo (csomag, mennyiseg, aktiv) values (5001, 2, 0)"));
    // Taken again with the inactive allocation in place, since that row would otherwise count as a
    // difference from the first picture.
    const auto f2 = keszletinvariansok::Ujjlenyomat(true);
    Conn()->ExecSQL(L("insert into karukiutalasnaplo (csomag, mennyiseg, aktiv) values (5001, 2, 1)"));
    {
        TDialogScript s;
        s.Expect(L("A csomaghoz kiutalás tartozik, ezért nem bontható!"), L("OK"));
        EXPECT_FALSE(CsomagBontasInditasa(5001, nullptr, 4));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // Only the active allocation added above is removed, so the tables must match the second
    // picture; once the inactive one is gone too, they must match the first.
    Conn()->ExecSQL(L("delete from karukiutalasnaplo where aktiv = 1"));
    EXPECT_TRUE(keszletinvariansok::Eltero(f2, keszletinvariansok::Ujjlenyomat(true)).isEmpty());
    Conn()->ExecSQL(L("delete from karukiutalasnaplo"));
    EXPECT_TRUE(keszletinvariansok::Eltero(f, keszletinvariansok::Ujjlenyomat(true)).isEmpty());
    // An inactive allocation does not hold the split back; the rows may change the place.
    ASSERT_TRUE(CsomagBontas(5001, {{L("UJ-1"), 7, 1, 12}, {QString(), 3, 1, 11}}, L("átrakás")));
    // A package number given by the caller is kept, and an empty one is stored as null here, shown
    // as "-". The number made from the parent's key appears only on the road through
    // CsomagBontasInditasa.
    EXPECT_EQ(E(L("select string_agg(coalesce(csomagszam, '-') || ':' || rakhely, ',' order by kod) from karucsomag"
                  " where aktiv = 1")).toString(),
              L("UJ-1:12,-:11"));
}

// The high-bay answers come from the high bay's own tables: a package on a
// location is refused; one on the putaway list is taken off it (with the
// split's comment) before the split, and a list entry the high bay cannot
// close stops the split, shown, with nothing changed.
TEST_F(Csomagbontas, HighBayChecksWithBatchLevelStock)
{
    // Covers the fixture's installation 100 until the end of this test.
    tvxtest::TInstallationScope n{375};
    // The package is entered on a high-bay location under element type 3, the type of element 801
    // as well.
    Db().Exec(L("delete from mrrakhelycikk; delete from mrcikk where kod = 801;"
                "insert into mrcikk (kod, cikktipus) values (801, 3);"
                "insert into mrrakhelycikk (mrrakhely, csomagkod, csomagtipus) values (1, 5001, 3)"));
    {
        TDialogScript s;
        s.Expect(L("Ez a csomag jelenleg egy automata raktárban van nyilvántartva!"), L("OK"));
        EXPECT_FALSE(CsomagBontasInditasa(5001, nullptr, 4));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // State of the putaway list in one text: whether the entry is active, and its closing comment
    // or "-" if it has none.
    const auto terv = [] {
        return E(L("select string_agg(aktiv || '/' || coalesce(x_cls_comm, '-'), ',' order by kod) from mrmozgasterv"))
            .toString();
    };
    // A list entry of no finished-goods element: the high bay finds no plan to close.
    Db().Exec(L("delete from mrrakhelycikk;"
                "insert into mrmozgasterv (mrcikk, csomagkod, betarolas, aktiv) values (null, 5001, true, true)"));
    {
        const auto f = keszletinvariansok::Ujjlenyomat(true);
        TDialogScript s;
        // The answers are used in order: the user agrees to the removal, then the high bay's error
        // is shown. The entry must still be active afterwards.
        s.Expect(L("Kívánja törölni a betárolási listáról?"), L("Igen"));
        s.Expect(L("A megadott elemtípus és csomagkód alapján nem található betárolási terv!"), L("OK"));
        EXPECT_FALSE(CsomagBontasInditasa(5001, nullptr, 4));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        EXPECT_TRUE(keszletinvariansok::Eltero(f, keszletinvariansok::Ujjlenyomat(true)).isEmpty());
        EXPECT_EQ(terv(), L("true/-"));
    }
    // With element 801 on the entry the high bay can find the plan, so the same question can now
    // lead to a split.
    Db().Exec(L("update mrmozgasterv set mrcikk = 801"));
    {
        TDialogScript s;
        // Answering no stops the split and leaves the entry open, so the question comes again on
        // the next call.
        s.Expect(L("Kívánja törölni a betárolási listáról?"), L("Nem"));
        EXPECT_FALSE(CsomagBontasInditasa(5001, nullptr, 4));
        EXPECT_EQ(terv(), L("true/-"));
        s.Expect(L("Kívánja törölni a betárolási listáról?"), L("Igen"));
        EXPECT_TRUE(CsomagBontasInditasa(5001, nullptr, 4));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(terv(), L("false/Csomagbontás"));
    // The rest of 6 and the 4 asked for; the parent is inactive and not counted.
    EXPECT_EQ(E(L("select count(*) from karucsomag where aktiv = 1")).toInt(), 2) << "split";
}

TEST_F(Csomagbontas, FailureAtEveryStatementOfTheBooking)
{
    // An unanswered dialog normally fails the test. Here each failed attempt shows one, so the
    // handler is silenced for the loop and set back to reporting right after it.
    TDialogScript::SetFailureHandler([](const QString&) {});
    const int n = keszletinvariansok::HibaMindenUtasitasnal(Conn(), [] {
        TDialogScript s;   // the error of each failed run is shown; no entry answers it
        // The quantities, 3 + 3 + 3 + 1, have to add up to the package's 10, or the split would be
        // refused before it books anything.
        return CsomagBontas(5001, {{QString(), 3, 1, 11}, {QString(), 3, 1, 11}, {QString(), 3, 1, 11}, {QString(), 1, 1, 12}},
                            L("x"));
    });
    TDialogScript::SetFailureHandler([](const QString& text) { ADD_FAILURE() << text.toStdString(); });
    EXPECT_GT(n, 10);
    // Four children in total, from the one run that went through; a failed run that had left
    // packages behind would raise the count.
    EXPECT_EQ(E(L("select count(*) from karucsomag where aktiv = 1 and szulocsomag = 5001")).toInt(), 4);
    EXPECT_EQ(Keszlet(), L("10/0"));
}

// What a split leaves: the packages (a key shown as its rank), the voucher
// lines by package rank and the item stock.
QString BontasAllapot()
{
    // Sequence values are not given back on rollback, so the keys of two runs differ; ranks make
    // them comparable, with the parent as 1. The parent is joined with a left join, because 5001
    // has none itself and would drop out otherwise. A missing package number is written as "-",
    // since concat_ws would skip a null and hide it.
    return GlobalPgConnection
        ->QueryValue(QStringLiteral(
            "with r as (select kod, dense_rank() over (order by kod) rk from karucsomag) select (select"
            " string_agg(concat_ws(' ', r.rk, sz.rk, cs.beszallito, cs.sorszamelotag, cs.sorszamtol, cs.sorszamig,"
            " cs.cikk, cs.kulsomegrszam, cs.cikkbeszarnetto, cs.cikkbeszdeviza, cs.arfolyam, cs.taskaszam,"
            " coalesce(cs.csomagszam, '-'), cs.raktar, cs.rakhely, cs.mennyiseg, cs.aktiv), ',' order by r.rk) from"
            " karucsomag cs join r on r.kod = cs.kod left join r sz on sz.kod = cs.szulocsomag) || ' | ' || (select"
            " string_agg(concat_ws(' ', r.rk, t.cikk, t.rakhely, t.raktar, t.mennyiseg, t.listaardb, t.beszarhuf,"
            " t.listaarhuf), ',' order by t.kod) from karubiztet t join r on r.kod = t.csomag) || ' | ' || (select"
            " string_agg(mennyiseg || '/' || kiutalt, ',') from karucikkkeszlet)"))
        .toString();
}

// Over random splits (one to six packages, numbered or not, at both places,
// quarter quantities), the packages by one insert and the lines by one
// statement leave what the insert and line per new package left.
TEST_F(Csomagbontas, SplitByOneStatementATableEqualsTheStatementsPerPackage)
{
    // The fixed seed makes the twelve rounds the same in each run.
    std::mt19937 g(11970);
    const auto v = [&g](int n) { return int(g() % unsigned(n)); };
    for (int kor = 0; kor < 12; ++kor) {
        SCOPED_TRACE(kor);
        keszarudatamodule::TBontas b{5001, {}, L("bontás")};
        double maradt = 10;
        for (int i = 0, n = 1 + v(6); i < n && maradt > 0; ++i) {
            // The last package takes what remains; the others get 0.25 to 3 pieces, but no more
            // than is left. Quarters are exact in binary, so the quantities add up to exactly 10
            // and pass the check of the sum. If the 10 run out early, the loop ends with fewer
            // packages.
            const double m = i + 1 == n ? maradt : std::min(maradt, 0.25 * (1 + v(12)));
            maradt -= m;
            b.Ujak.append({v(2) == 0 ? QString() : QStringLiteral("U-%1").arg(v(100)), m, v(2) == 0 ? 0 : 1,
                           v(2) == 0 ? 11 : 12});
        }
        QString soronkent, egyben;
        int utolso = 0;
        {
            // The statements per new package, rolled back.
            TPgTransaction tr(GlobalPgConnection.data());
            const int fej = keszarudatamodule::UjKeszaruBizonylatFej(keszarudatamodule::MozgasAtcsomagolas, QString(),
                                                                     QString(), b.Megjegyzes, 0, QString());
            for (const keszarudatamodule::TBontas::TUj& u : b.Ujak) {
                // A warehouse of 0 means the parent's, which is 1 here.
                const int raktar = u.Raktar > 0 ? u.Raktar : 1;
                // Copies the parent's data into the new row and takes only number, warehouse,
                // place and quantity from the request. A blank number goes in as null.
                const int uj =
                    E(L("insert into karucsomag (szulocsomag, beszallito, sorszamelotag, sorszamtol, sorszamig, cikk,"
                        " kulsomegrszam, csomagdatum, cikkbeszarnetto, cikkbeszdeviza, arfolyam, taskaszam,"
                        " csomagszam, raktar, rakhely, mennyiseg) select kod, beszallito, sorszamelotag, sorszamtol,"
                        " sorszamig, cikk, kulsomegrszam, csomagdatum, cikkbeszarnetto, cikkbeszdeviza, arfolyam,"
                        " taskaszam, $1, $2, $3, $4 from karucsomag where kod = 5001 returning kod"),
                      {u.Csomagszam.trimmed().isEmpty() ? QVariant() : QVariant(u.Csomagszam), raktar, u.Rakhely,
                       u.Mennyiseg})
                        .toInt();
                keszarudatamodule::UjKeszaruBizonylatTetel(fej, 1, uj, u.Rakhely, raktar, u.Mennyiseg, 0, false, 10, 50,
                                                           200);
            }
            // The parent's outgoing line comes after those of the new packages; the order counts,
            // since the lines are compared by key.
            keszarudatamodule::UjKeszaruBizonylatTetel(fej, 1, 5001, 11, 1, -10, 0, false, 10, 50, 200);
            Conn()->ExecSQL(L("update karucsomag set aktiv=0, mennyiseg=0 where kod=5001"));
            // Has to be read before the rollback, which restores the package of 10 pieces for the
            // second way.
            soronkent = BontasAllapot();
            tr.Rollback();
        }
        {
            TPgTransaction tr(GlobalPgConnection.data());
            // Bontas works inside the caller's transaction, so its result can be read here and
            // undone afterwards. It returns the key of the last new package.
            utolso = keszarudatamodule::Bontas(tr, b);
            egyben = BontasAllapot();
            EXPECT_EQ(utolso, E(L("select max(kod) from karucsomag where szulocsomag = 5001")).toInt());
            // Undone as well, so the next round again starts from the full package.
            tr.Rollback();
        }
        EXPECT_EQ(egyben, soronkent);
    }
}

}  // namespace

}  // namespace test_dispatch_test_csomagbontas
