// The picking of finished-goods packages on the test server: a package
// split into one new package per allocation with each allocation moved
// (G3: the package's sum kept), the pallet marks, the voucher of the split
// without the station, a failure at every statement, and the station driven
// by scanned command codes with its errors in the info memo.

#include "finishedgoods/keszarukomissio.h"
#include "hooks/dispatchhooks.h"
#include "finishedgoods/keszarudatamodule.h"
#include "tests/finishedgoods/karusuite.h"
#include "tests/stock/keszletinvariansok.h"
#include "tests/support/zarvaras.h"

#include "framework/dmskin.h"
#include "framework/tervixopciotabla.h"
#include "platform/gui/styles.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QDeadlineTimer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <random>
#include <thread>
#include <vector>
#include "platform/core/utf8.h"

namespace test_keszaru_komissio {

namespace {

using namespace KeszaruKomissio;

// Fixture for one order of two lines: FSorA asks for 40 and FSorB for 3. Package FP holds 10 with
// 4 and 3 allocated, so a split should leave 3 on it. FUres holds 5 with no allocation and serves
// the refusals. Tests check the stored rows with Ellenoriz after a picking or after one that
// failed.
class KeszaruKomissioTeszt : public tvxtest::KaruSuite {
protected:
    int FRendel = 0, FSorA = 0, FSorB = 0, FP = 0, FUres = 0;

    // Must be able to run more than once within a test, because the split test calls it again for
    // each case. It therefore clears its own tables first and gives the fields new keys; keys
    // saved before a repeated call no longer point at existing rows.
    void SetUp() override
    {
        Db().Exec(L("delete from karubiztet; delete from karubizfej; delete from karucsomag; delete from karucikkkeszlet;"
                    " delete from karukiutalasnaplo; delete from karurendeltet; delete from karurendelfej;"
                    " delete from karucikk; delete from karurakhely; delete from karuraktar; delete from szallit;"
                    " delete from tervixparams; delete from partner where code = 42;"
                    "insert into karuraktar (kod, nev) values (1, 'Fő raktár'), (2, 'Kiadás');"
                    "insert into karurakhely (kod, nev, raktar) values (11, 'A-01', 1), (21, 'K-01', 2);"
                    "insert into partner (code, company) values (42, 'Vevő Kft.');"
                    "insert into karucikk (kod, cikkszam, nev, listaardb, meret_x, meret_y, tomeg) values"
                    " (1, 'K-100', 'Doboz', 1, 300, 200, 250)"));
        // The parameter rows were deleted above, so the option table is dropped too and the two
        // defaults are written to a fresh one. Warehouse 2 and location 21 are where the new
        // packages are expected, while the source packages lie in 1/11.
        FreeGlobalOpcioTabla();
        GlobalOpcioTabla()->WriteInt(L("def_karu_raktar"), 2);
        GlobalOpcioTabla()->WriteInt(L("def_karu_rakhely"), 21);
        FRendel = I(L("insert into karurendelfej (partner, statusz, megrendelesszam, kulsomegrszam, szallitas_datuma, isz,"
                      " varos, utca, szallito) values (42, 10, 'R-1', 'PO-9', '2026-12-21', '1111', 'Budapest', 'Fő"
                      " utca 1', 'Saját') returning kod"));
        FSorA = I(L("insert into karurendeltet (rendelfej, cikk, mennyiseg, statusz) values ($1, 1, 40, 10) returning kod"),
                  {FRendel});
        FSorB = I(L("insert into karurendeltet (rendelfej, cikk, mennyiseg, statusz) values ($1, 1, 3, 10) returning kod"),
                  {FRendel});
        FP = Csomag(10);
        FUres = Csomag(5);
        Kiutal(FSorA, FP, 4);
        Kiutal(FSorB, FP, 3);
    }
    void TearDown() override
    {
        // A test can end early at a fatal assertion with its hooks still set. The label hook of
        // the station test holds a reference to a local list, so it must not outlive that test.
        SetStatementHook(Conn(), nullptr);
        DispatchHooks.RaklapCimkeNyomtatasProc = nullptr;
        FreeGlobalOpcioTabla();
        KaruSuite::TearDown();
    }
    static int I(const QString& sql, const QVariantList& p = {}) { return Conn()->QueryValue(sql, p).toInt(); }
    // Inserts an active package of m pieces and adds m to the item's stock row, which keeps the
    // stock equal to the sum of the packages. The net price 2 at rate 400 gives the 800 seen later
    // on the voucher lines. The fixed date 2026-01-02 lets a test tell a package stamped anew from
    // an untouched one.
    static int Csomag(double m)
    {
        const int k = I(L("insert into karucsomag (cikk, raktar, rakhely, mennyiseg, taskaszam, cikkbeszarnetto, arfolyam,"
                          " kulsomegrszam, csomagdatum) values (1, 1, 11, $1, '2026/77', 2, 400, 'PO-9', '2026-01-02')"
                          " returning kod"),
                        {m});
        // The first package creates the stock row and later ones add to it: after SetUp's packages
        // of 10 and 5 the item stands at 15. The allocated total is left as it was on the second
        // insert.
        Conn()->ExecSQL(L("insert into karucikkkeszlet (cikk, mennyiseg, kiutalt) values (1, $1, 0) on conflict (cikk)"
                          " do update set mennyiseg = karucikkkeszlet.mennyiseg + excluded.mennyiseg"),
                        {m});
        return k;
    }
    // Books an allocation in three places that have to agree: the log row, the order line's total
    // and the item's total. With 4 and 3 on FP the lines show 4 and 3 and the item 7. A test that
    // changes a log row directly has to adjust the two totals itself if it relies on them.
    static void Kiutal(int sor, int csomag, double m)
    {
        Conn()->ExecSQL(L("insert into karukiutalasnaplo (aktiv, rendeltet, csomag, mennyiseg) values (1, $1, $2, $3)"),
                        {sor, csomag, m});
        Conn()->ExecSQL(L("update karurendeltet set kiutalt = kiutalt + $2 where kod = $1"), {sor, m});
        Conn()->ExecSQL(L("update karucikkkeszlet set kiutalt = kiutalt + $1 where cikk = 1"), {m});
    }
    // G3 and the stock: a parent and its children hold the parent's first
    // quantity, every active allocation sits on a package it fits, and the
    // item's stock is its active packages.
    void Ellenoriz(const char* lepes, double eredeti)
    {
        // The query returns a row for each broken rule, so an empty result means that all three
        // hold, and the text of a row names the rule and the package. For FP after a split the
        // first part adds 3 + 4 + 3 and compares it with 10. Only direct children of FP are
        // summed, and the stock part counts active packages alone.
        QStringList m = Db().QueryRows(
            QStringLiteral("select 'G3 package ' || p.kod || ': ' || (p.mennyiseg + coalesce((select sum(c.mennyiseg) from"
                           " karucsomag c where c.szulocsomag = p.kod), 0)) from karucsomag p where p.kod = %1 and"
                           " p.mennyiseg + coalesce((select sum(c.mennyiseg) from karucsomag c where c.szulocsomag ="
                           " p.kod), 0) <> %2"
                           " union all select 'A2 package ' || cs.kod from karucsomag cs join karukiutalasnaplo n on"
                           " n.csomag = cs.kod and n.aktiv = 1 group by cs.kod having sum(n.mennyiseg) > min(cs.mennyiseg)"
                           " union all select 'F1 stock ' || k.mennyiseg from karucikkkeszlet k where k.mennyiseg <>"
                           " (select sum(mennyiseg) from karucsomag where aktiv = 1 and cikk = k.cikk)")
                .arg(FP)
                .arg(eredeti));
        EXPECT_TRUE(m.isEmpty()) << lepes << ": " << m.join(L("; ")).toStdString();
    }
};

// What a picking leaves: the packages (a key shown as its rank among the
// packages), the voucher lines, the allocations and the item's stock.
QString KomissioAllapot()
{
    // Builds one string from four parts so that two runs can be compared as text. Package keys are
    // replaced by ranks because a rolled-back insert still uses up sequence values, so the second
    // run gets other keys. The date is reduced to whether it is later than the fixture's, since
    // the timestamps differ too. The voucher part is coalesced to an empty string: without a
    // voucher it would be null, and the concatenation would turn the whole result into null. Log
    // keys can stay raw, as a picking updates those rows and inserts none.
    return GlobalPgConnection
        ->QueryValue(QStringLiteral(
            "with r as (select kod, dense_rank() over (order by kod) rk from karucsomag) select (select"
            " string_agg(concat_ws(' ', r.rk, (select rk from r p where p.kod = cs.szulocsomag), cs.mennyiseg,"
            " cs.beszallito, cs.cikk, cs.kulsomegrszam, cs.cikkbeszarnetto, cs.arfolyam, cs.taskaszam, cs.raktar,"
            " cs.rakhely, cs.aktiv, cs.raklapjel, cs.csomagdatum > '2026-01-02'), ',' order by r.rk) from karucsomag cs"
            " join r on r.kod = cs.kod) || ' | ' || (select coalesce(string_agg(concat_ws(' ', bf.mozgastipus,"
            " bf.megjegyzes, r.rk, bt.cikk, bt.rakhely, bt.raktar, bt.mennyiseg, bt.listaardb, bt.beszarhuf,"
            " bt.listaarhuf), ',' order by bt.kod), '') from karubiztet bt join karubizfej bf on bf.kod = bt.bizfejkod"
            " join r on r.kod = bt.csomag) || ' | ' || (select string_agg(n.kod || ':' || r.rk || '/' || n.mennyiseg ||"
            " '/' || n.aktiv, ',' order by n.kod) from karukiutalasnaplo n join r on r.kod = n.csomag) || ' | ' ||"
            " (select string_agg(cikk || ':' || mennyiseg || '/' || kiutalt, ',') from karucikkkeszlet)"))
        .toString();
}

// The picking as a statement per allocation wrote it, in a transaction that
// is rolled back.
QString KomissioAllokacionkent(int aCsomag, bool aBizonylat)
{
    TPgConnection* c = GlobalPgConnection.data();
    TPgTransaction tr(c);
    // Fetches five values as one space-separated string, in the order item, warehouse, location,
    // cost, list price. The cost is net price times rate, 2 * 400 = 800, where a missing or zero
    // rate counts as 1; a missing or zero list price becomes 1 as well.
    const QStringList p = c->QueryValue(QStringLiteral("select cs.cikk || ' ' || cs.raktar || ' ' || cs.rakhely || ' ' ||"
                                                       " coalesce(cs.cikkbeszarnetto, 0) * coalesce(nullif(cs.arfolyam, 0),"
                                                       " 1) || ' ' || coalesce(nullif(c.listaardb, 0), 1) from karucsomag"
                                                       " cs join karucikk c on c.kod = cs.cikk where cs.kod = $1"),
                                        {aCsomag})
                              .toString()
                              .split(u' ');
    const int cikk = p[0].toInt(), raktar = p[1].toInt(), rakhely = p[2].toInt(), listaardb = p[4].toInt();
    const double ertek = p[3].toDouble();
    // The head comes before the loop because the lines need its key. Without a voucher the key
    // stays 0 and is not used.
    const int fej = aBizonylat ? keszarudatamodule::UjKeszaruBizonylatFej(keszarudatamodule::MozgasAtcsomagolas, {}, {},
                                                                           L("Komissió"), 0, {})
                               : 0;
    // The order by key matters: children are inserted in this order, so their ranks and the
    // voucher lines come out in a fixed sequence that can be compared.
    const QStringList k = c->QueryValue(QStringLiteral("select string_agg(kod || ' ' || mennyiseg, ',' order by kod) from"
                                                       " karukiutalasnaplo where csomag = $1 and aktiv = 1"),
                                        {aCsomag})
                              .toString()
                              .split(u',');
    double osszes = 0;
    QList<int> ujak;
    for (const QString& a : k) {
        const int naplo = a.section(u' ', 0, 0).toInt();
        const double m = a.section(u' ', 1, 1).toDouble();
        // The child copies the parent's row except for the quantity, the place (2/21) and the
        // parent key. It also takes over the parent's date, which is why the parent is stamped
        // only after the loop; stamping it earlier would give the children the new date.
        const int kod = c->QueryValue(QStringLiteral("insert into karucsomag (szulocsomag, mennyiseg, beszallito,"
                                                     " sorszamelotag, sorszamtol, sorszamig, cikk, kulsomegrszam,"
                                                     " csomagdatum, cikkbeszarnetto, cikkbeszdeviza, arfolyam, taskaszam,"
                                                     " raktar, rakhely, aktiv) select kod, $2, beszallito, sorszamelotag,"
                                                     " sorszamtol, sorszamig, cikk, kulsomegrszam, csomagdatum,"
                                                     " cikkbeszarnetto, cikkbeszdeviza, arfolyam, taskaszam, 2, 21, 1 from"
                                                     " karucsomag where kod = $1 returning kod"),
                                      {aCsomag, m})
                            .toInt();
        if (aBizonylat)
            keszarudatamodule::UjKeszaruBizonylatTetel(fej, cikk, kod, 21, 2, m, 0, false, listaardb, ertek, 0);
        c->ExecSQL(QStringLiteral("update karucsomag set mennyiseg = tervix_r4(mennyiseg - $2) where kod = $1"),
                   {aCsomag, m});
        // The allocation row itself is moved to the new package and keeps its key, quantity and
        // active flag, so the order line's and the item's allocated totals need no change.
        c->ExecSQL(QStringLiteral("update karukiutalasnaplo set csomag = $2 where kod = $1"), {naplo, kod});
        osszes += m;
        ujak << kod;
    }
    // One closing line takes the whole moved quantity off the parent at its old place, which
    // balances the voucher: 4 + 3 - 7 = 0.
    if (aBizonylat)
        keszarudatamodule::UjKeszaruBizonylatTetel(fej, cikk, aCsomag, rakhely, raktar, -osszes, 0, true, listaardb,
                                                   ertek, 0);
    c->ExecSQL(QStringLiteral("update karucsomag set csomagdatum = current_timestamp where kod = $1"), {aCsomag});
    // Marks the new packages only: SZ where an active allocation with a positive quantity sits on
    // the package, R otherwise. The parent is not in the list, so its mark stays as it was.
    c->ExecSQL(QStringLiteral("update karucsomag cs set raklapjel = case when exists (select 1 from karukiutalasnaplo n"
                              " where n.csomag = cs.kod and n.aktiv = 1 and n.mennyiseg > 0) then 'SZ' else 'R' end"
                              " where cs.kod = any($1)"),
               {keszarudatamodule::IntTomb(QVector<int>(ujak.begin(), ujak.end()))});
    // The state has to be read before the rollback, which removes everything this function wrote.
    const QString r = KomissioAllapot();
    tr.Rollback();
    return r;
}

// Over random packages (one to five allocations of fractional quantities,
// the package taken whole or leaving a rest, with and without the voucher),
// the picking leaves every table as the statement per allocation did.
TEST_F(KeszaruKomissioTeszt, PickingEqualsTheStatementPerAllocationOverRandomPackages)
{
    // The fixed seed gives the same packages on each run, so a failing round, shown by its trace
    // number, can be repeated.
    std::mt19937 g(119);
    const auto v = [&g](int n) { return int(g() % unsigned(n)); };
    for (int kor = 0; kor < 12; ++kor) {
        SCOPED_TRACE(kor);
        // The helpers add to the stock row and to the allocated totals, so both are reset for a
        // new round; the order and its two lines are kept.
        Db().Exec(L("delete from karubiztet; delete from karubizfej; delete from karukiutalasnaplo; delete from"
                    " karucsomag; delete from karucikkkeszlet; update karurendeltet set kiutalt = 0"));
        const int n = 1 + v(5);
        std::vector<double> m;
        double osszes = 0;
        for (int i = 0; i < n; ++i) {
            // Quantities run from 1 to 40.75 in quarters. Quarters are exact in binary, so the sum
            // has no rounding error and a package taken whole ends at exactly 0.
            m.push_back(1 + v(40) + 0.25 * v(4));
            osszes += m.back();
        }
        // About half of the rounds allocate the whole package; the others leave a rest between 1.5
        // and 10.5.
        const int cs = Csomag(v(2) == 0 ? osszes : osszes + 1.5 + v(10));
        for (int i = 0; i < n; ++i)
            Kiutal(i % 2 == 0 ? FSorA : FSorB, cs, m[size_t(i)]);
        const bool bizonylat = v(2) == 1;
        // The expected state is computed first, from the same rows the picking will then see. The
        // picking commits its changes, so the reverse order would leave nothing to allocate.
        const QString soronkent = KomissioAllokacionkent(cs, bizonylat);
        QStringList lista;
        QString hiba;
        ASSERT_TRUE(KomissioEsCsomagCimke(cs, bizonylat, lista, hiba)) << hiba.toStdString();
        EXPECT_EQ(KomissioAllapot(), soronkent);
    }
}

TEST_F(KeszaruKomissioTeszt, SplitMovesEachAllocationToItsOwnPackage)
{
    struct {
        bool Teljes;        // one allocation of the whole package
        bool Bizonylat;
        QStringList Maradek;   // parent's quantity and mark
    } esetek[] = {{false, false, {L("3|-")}}, {false, true, {L("3|-")}}, {true, false, {L("0|-")}}};
    for (const auto& e : esetek) {
        // Each case needs an unsplit package, so the rows are built again and FP gets a new key.
        SetUp();
        // Turns the fixture's two allocations into one of 10 on FSorA; the row of FSorB gets
        // quantity 0 and is closed. The parent then ends at 0 but stays in the table.
        if (e.Teljes)
            Conn()->ExecSQL(L("update karukiutalasnaplo set mennyiseg = case when rendeltet = $1 then 10 else 0 end,"
                              " aktiv = case when rendeltet = $1 then 1 else 0 end"),
                            {FSorA});
        QStringList lista;
        QString hiba;
        ASSERT_TRUE(KomissioEsCsomagCimke(FP, e.Bizonylat, lista, hiba)) << hiba.toStdString();
        Ellenoriz("after the split", 10);
        const QStringList uj = Db().QueryRows(QStringLiteral("select kod || '=' || mennyiseg from karucsomag where"
                                                             " szulocsomag = %1 order by kod").arg(FP));
        // The list holds key=quantity pairs for the labels, the new packages in key order and the
        // parent last. The parent is listed even when nothing is left on it.
        EXPECT_EQ(lista, uj + QStringList{QStringLiteral("%1=%2").arg(FP).arg(e.Teljes ? 0 : 3)});
        EXPECT_EQ(Db().QueryRows(QStringLiteral("select mennyiseg || '|' || raklapjel || '|' || raktar || '/' || rakhely"
                                                " || '|' || taskaszam || '|' || kulsomegrszam || '|' || cikkbeszarnetto"
                                                " from karucsomag where szulocsomag = %1 order by kod").arg(FP)),
                  e.Teljes ? QStringList{L("10|SZ|2/21|2026/77|PO-9|2")}
                           : (QStringList{L("4|SZ|2/21|2026/77|PO-9|2"), L("3|SZ|2/21|2026/77|PO-9|2")}));
        // The remaining package keeps its mark (none here).
        EXPECT_EQ(Db().QueryRows(QStringLiteral("select mennyiseg || '|' || coalesce(raklapjel, '-') from karucsomag"
                                                " where kod = %1").arg(FP)),
                  e.Maradek);
        EXPECT_EQ(I(L("select count(*) from karukiutalasnaplo where aktiv = 1 and csomag = $1"), {FP}), 0);
        EXPECT_EQ(I(L("select count(*) from karucsomag where kod = $1 and csomagdatum > '2026-01-02'"), {FP}), 1);
        // With the voucher there are two receipts of 4 and 3 and one issue of -7, all at the cost
        // 2 * 400 = 800; without it no line may exist.
        EXPECT_EQ(Db().QueryRows(L("select bf.mozgastipus || '|' || bf.megjegyzes || '|' || bt.mennyiseg || '|' ||"
                                   " bt.beszarhuf from karubiztet bt join karubizfej bf on bf.kod = bt.bizfejkod order by"
                                   " bt.kod")),
                  e.Bizonylat ? (QStringList{L("3|Komissió|4|800"), L("3|Komissió|3|800"), L("3|Komissió|-7|800")})
                              : QStringList{});
    }
    // A package with nothing allocated is refused and nothing is written.
    const auto elotte = keszletinvariansok::Ujjlenyomat(true);
    QStringList lista;
    QString hiba;
    EXPECT_FALSE(KomissioEsCsomagCimke(FUres, false, lista, hiba));
    EXPECT_EQ(hiba, L("NINCS KIUTALÁS!"));
    EXPECT_TRUE(keszletinvariansok::Eltero(elotte, keszletinvariansok::Ujjlenyomat(true)).isEmpty());
}

// Two pickings from one package, the first child's allocation delivered in
// between: the second picking marks only its own new package; the first
// child keeps "SZ" and the remaining package keeps no mark.
TEST_F(KeszaruKomissioTeszt, ALaterPickingMarksOnlyItsOwnPackages)
{
    // Leaves 4 as the single active allocation and brings the order line and the item total in
    // step, so that the first picking makes one child and leaves 6 on the parent.
    Conn()->ExecSQL(L("update karukiutalasnaplo set aktiv = 0 where rendeltet = $1"), {FSorB});
    Conn()->ExecSQL(L("update karurendeltet set kiutalt = 0 where kod = $1"), {FSorB});
    Conn()->ExecSQL(L("update karucikkkeszlet set kiutalt = 4 where cikk = 1"));
    QStringList lista;
    QString hiba;
    ASSERT_TRUE(KomissioEsCsomagCimke(FP, false, lista, hiba)) << hiba.toStdString();
    const int elso = I(L("select max(kod) from karucsomag where szulocsomag = $1"), {FP});
    // The first child's allocation is delivered: its log row closes.
    Conn()->ExecSQL(L("update karukiutalasnaplo set aktiv = 0 where csomag = $1"), {elso});
    // Allocates 3 of the 6 left on the parent, so the second picking should leave 3. By then the
    // first child has no active allocation, and marking all children again by the SZ/R rule would
    // change it to R.
    Kiutal(FSorB, FP, 3);
    lista.clear();
    ASSERT_TRUE(KomissioEsCsomagCimke(FP, false, lista, hiba)) << hiba.toStdString();
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select mennyiseg || '|' || coalesce(raklapjel, '-') from karucsomag where"
                                            " szulocsomag = %1 or kod = %1 order by kod").arg(FP)),
              (QStringList{L("3|-"), L("4|SZ"), L("3|SZ")}));
}

TEST_F(KeszaruKomissioTeszt, FailureAtEveryStatementLeavesNothing)
{
    // Runs the split without the label list, as the part whose statements are to fail one after
    // the other.
    const int n = keszletinvariansok::HibaMindenUtasitasnal(Conn(), [this] {
        QStringList lista;
        QString hiba;
        return KeszaruKomissio_Szetbontas(FP, hiba);
    });
    EXPECT_GT(n, 10);
    // The sum is 10 both for an untouched package and for a finished split (3 + 4 + 3), so this
    // check catches a split left halfway, such as a child of 4 written while the parent still
    // holds 10.
    Ellenoriz("after the sweep", 10);
}

// Nested in a caller's transaction, a failed picking undoes its own work
// alone: the caller's row stays and its transaction commits.
TEST_F(KeszaruKomissioTeszt, AFailedPickingInsideACallersTransactionLeavesTheCallersWork)
{
    const auto elotte = keszletinvariansok::Ujjlenyomat(true);
    QStringList lista;
    QString hiba;
    {
        TPgTransaction tr(Conn());
        Conn()->ExecSQL(L("update karurendelfej set kulsomegrszam = 'hívó' where kod = $1"), {FRendel});
        // Statements pass until the first one that updates a package, so the picking fails partway
        // through its work. The exception must not reach the caller: it comes back as a false
        // result with its text in hiba.
        SetStatementHook(Conn(), [](const QString& sql) {
            if (sql.contains(QLatin1String("update karucsomag")))
                throw Exception(L("injektált hiba"));
        });
        EXPECT_FALSE(KomissioEsCsomagCimke(tr, FP, true, lista, hiba));
        // Removed before the commit and the checks, so that they run without the injected error.
        SetStatementHook(Conn(), nullptr);
        EXPECT_EQ(hiba, L("injektált hiba"));
        EXPECT_TRUE(lista.isEmpty());
        tr.Commit();
    }
    // The caller's own table is the only one allowed to differ, which shows both that its update
    // was committed and that nothing of the picking was.
    EXPECT_EQ(keszletinvariansok::Eltero(elotte, keszletinvariansok::Ujjlenyomat(true)), QStringList{L("karurendelfej")});
    EXPECT_EQ(Conn()->QueryValue(L("select kulsomegrszam from karurendelfej where kod = $1"), {FRendel}).toString(),
              L("hívó"));
    Ellenoriz("after the failed picking", 10);
}

// The station as the scanner drives it: command codes arrive as keys in the
// one-pixel field and act after the pause.
TEST_F(KeszaruKomissioTeszt, StationDrivenByTheScanner)
{
    QList<int> cimkek;
    // Collects the package keys sent for printing, in order, to compare them with the guidance
    // steps at the end.
    DispatchHooks.RaklapCimkeNyomtatasProc = [&cimkek](int k) { cimkek << k; };
    std::unique_ptr<TfrmKeszaruKomissio> f(CreateForm<TfrmKeszaruKomissio>(nullptr));
    f->SzunetMs = 1;
    f->show();
    // Plays one scan: the code, then Return. The field has to be empty at once, ready for the next
    // code, while the command itself waits for the timer. A fatal assertion in here leaves the
    // lambda but not the test.
    const auto olvas = [&f](const char* kod) {
        QTest::keyClicks(f->edFigyelo, QString::fromLatin1(kod));
        QTest::keyClick(f->edFigyelo, Qt::Key_Return);
        EXPECT_TRUE(f->edFigyelo->text().isEmpty());
        // The command acts once the pause is over, however long a busy machine takes.
        const QTimer* szunet = f->findChild<QTimer*>(QStringLiteral("FSzunet"));
        ASSERT_NE(szunet, nullptr);
        QDeadlineTimer vege(10000);
        // qWait runs the event loop, without which the timer could not fire. The deadline of ten
        // seconds ends the loop if the timer stays active.
        while (szunet->isActive() && !vege.hasExpired())
            QTest::qWait(5);
        EXPECT_FALSE(szunet->isActive());
    };
    struct {
        QString Vonalkod;
        QString Hiba;
    } hibak[] = {{L("NINCS-ILYEN"), L("ISMERETLEN KÉSZÁRU VONALKÓD!")},
                 {keszarudatamodule::CsomagSzamSzoveg(QString(), FUres), L("NINCS KIUTALÁS!")}};
    for (const auto& h : hibak) {
        f->ceVonalkod->setText(h.Vonalkod);
        // The code is typed in lower case here and in upper case further down; the station is
        // expected to act on both.
        olvas("1tovabb9");   // no package loaded: "OK" loads the field's text
        // The error is the last line of the memo, hence section -1. After a refused load no
        // package is held and the split button stays hidden, so the next command loads again
        // instead of splitting.
        EXPECT_EQ(f->memInfo->toPlainText().section(QLatin1Char('\n'), -1), h.Hiba);
        EXPECT_EQ(f->FCsomag, 0);
        EXPECT_FALSE(f->btnSzetbontas->isVisibleTo(f.get()));
    }
    Conn()->ExecSQL(L("update karucsomag set aktiv = 0 where kod = $1"), {FUres});
    f->ceVonalkod->setText(keszarudatamodule::CsomagSzamSzoveg(QString(), FUres));
    olvas("1TOVABB9");
    EXPECT_EQ(f->memInfo->toPlainText().section(QLatin1Char('\n'), -1), L("INAKTÍV CSOMAG!"));
    // Has to be active again before Ellenoriz runs: the stock row says 15, and without this
    // package the active ones would add up to 10.
    Conn()->ExecSQL(L("update karucsomag set aktiv = 1 where kod = $1"), {FUres});

    f->ceVonalkod->setText(keszarudatamodule::CsomagSzamSzoveg(QString(), FP));
    olvas("1TOVABB9");
    ASSERT_EQ(f->FCsomag, FP);
    // Eleven lines cover the item, the full block of the first order line and the heading of the
    // second, which shows that each allocation gets its own block although both belong to order
    // R-1.
    EXPECT_EQ(f->memInfo->toPlainText().split(QLatin1Char('\n')).mid(0, 11),
              (QStringList{L("K-100 - Doboz"), L("Méret(mm): 300x200"), L("Tömeg(g): 250"), L("Mennyiség: 10"),
                           L("Megrendelés: R-1 (PO-9)"), L("  Szállítás: 2026.12.21."), L("  1111 Budapest, Fő utca 1"),
                           L("  Szállító: Saját"), L("  Össz. teljesítendő: 40"), L("  Csomagból kiutalt: 4"),
                           L("Megrendelés: R-1 (PO-9)")}));
    EXPECT_TRUE(f->btnSzetbontas->isVisibleTo(f.get()));
    // The same command code now splits, because FCsomag holds a package; the station chooses the
    // action by its state, not by the code.
    olvas("1TOVABB9");   // a package loaded: "Szétbontás"
    Ellenoriz("after the split", 10);
    ASSERT_EQ(f->pcLapok->currentWidget(), f->tsMuvelet);
    const QStringList uj = Db().QueryRows(QStringLiteral("select kod from karucsomag where szulocsomag = %1 order by"
                                                         " kod").arg(FP));
    ASSERT_EQ(uj.size(), 2);
    QStringList lepesek;
    // The text is read before the command that prints the label and moves on, so the three steps
    // are 4, 3 and the remaining 3. The labels follow the same order, the parent last, and the
    // third command returns the form to the barcode page with no package held.
    for (int i = 0; i < 3; ++i) {
        lepesek << f->memMuvelet->toPlainText();
        olvas("1TOVABB9");   // the guidance page: "Cimke nyomtatás"
    }
    EXPECT_EQ(lepesek, (QStringList{L("Vegyen le 4 terméket a raklapról!"), L("Vegyen le 3 terméket a raklapról!"),
                                    L("A maradék 3 termék az utolsó raklap!")}));
    EXPECT_EQ(cimkek, (QList<int>{uj[0].toInt(), uj[1].toInt(), FP}));
    EXPECT_EQ(f->pcLapok->currentWidget(), f->tsVonalkod);
    EXPECT_EQ(f->ceVonalkod->text(), L("- vonalkód - "));
    EXPECT_EQ(f->FCsomag, 0);
    olvas("1MEGSEM9");
    EXPECT_EQ(f->ModalResult(), mrCancel);
}


// The info memo takes the skin's colours: green after a good load, the
// error style after a failed one; another skin's colours follow. Entering
// the barcode field by a click selects its text, so a scan replaces it.
TEST_F(KeszaruKomissioTeszt, TheMemoTakesTheSkinsColoursAndTheBarcodeFieldSelectsOnEntry)
{
    TSkinData* skin = dmSkin::GlobalSkinData();
    ASSERT_NE(skin, nullptr);
    TStyle* zold = skin->GetStyleByName(L("styleZold"));
    TStyle* hiba = skin->GetStyleByName(L("styleKozepKitty"));
    ASSERT_TRUE(zold && hiba);
    // The styles belong to the global skin, which other forms share, so the colours are saved here
    // and put back below. Between the change and the restore there are only non-fatal checks, so a
    // failed one cannot skip the restore.
    const QColor eredetiZold = zold->Color, eredetiHiba = hiba->Color;
    std::unique_ptr<TfrmKeszaruKomissio> f(CreateForm<TfrmKeszaruKomissio>(nullptr));
    const auto szin = [&f] { return f->memInfo->palette().color(QPalette::Active, QPalette::Base); };
    const auto betolt = [&f](const QString& kod) {
        f->ceVonalkod->setText(kod);
        return f->CsomagBetoltes(true);
    };
    EXPECT_TRUE(betolt(keszarudatamodule::CsomagSzamSzoveg(QString(), FP)));
    EXPECT_EQ(szin(), eredetiZold);
    EXPECT_FALSE(betolt(L("NINCS-ILYEN")));
    EXPECT_EQ(szin(), eredetiHiba);
    // The form stays open while the colours change, so the next loads show that it reads the
    // styles at each load and does not keep the first colours.
    zold->Color = QColor(10, 200, 10);
    hiba->Color = QColor(200, 10, 10);
    EXPECT_TRUE(betolt(keszarudatamodule::CsomagSzamSzoveg(QString(), FP)));
    EXPECT_EQ(szin(), QColor(10, 200, 10));
    EXPECT_FALSE(betolt(L("NINCS-ILYEN")));
    EXPECT_EQ(szin(), QColor(200, 10, 10));
    zold->Color = eredetiZold;
    hiba->Color = eredetiHiba;

    f->show();
    f->activateWindow();
    // Focus changes and the click need an active window, so the test stops here if the window does
    // not become active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));
    f->ceVonalkod->setText(L("RÉGI-KÓD"));
    // Focus is put elsewhere first so that the click counts as entering the barcode field.
    f->edFigyelo->setFocus();
    QTest::mouseClick(f->ceVonalkod, Qt::LeftButton, {}, QPoint(5, f->ceVonalkod->height() / 2));
    // Lets events still queued by the click run before the selection is read.
    QTest::qWait(20);
    EXPECT_EQ(f->ceVonalkod->selectedText(), L("RÉGI-KÓD"));
    QTest::keyClicks(f->ceVonalkod, L("UJ"));
    EXPECT_EQ(f->ceVonalkod->text(), L("UJ"));
}

// Two stations splitting one package: the second waits for its lock, then
// finds every allocation moved and writes nothing; G3 holds.
TEST_F(KeszaruKomissioTeszt, TwoStationsPickingOnePackage)
{
    std::unique_ptr<TPgConnection> masik = Db().Connect();
    // Starts as true so that the check for a refusal fails if the second picking does not store
    // its result.
    bool siker = true;
    QString hiba;
    std::atomic<bool> kesz{false};
    {
        // This transaction stays open after the first split, so its row locks are still held when
        // the second station starts.
        TPgTransaction tr(Conn(), TPgTransactionMode::New);
        QStringList elso;
        QString h;
        ASSERT_TRUE(KomissioEsCsomagCimke(tr, FP, false, elso, h)) << h.toStdString();
        // The overload called in the thread takes no transaction and works on the global
        // connection, so the second connection is installed before the thread starts. Sharing the
        // first one would put both pickings in one session, where neither blocks the other.
        UseGlobalConnection(masik.get());
        std::thread t([&] {
            QStringList masodik;
            siker = KomissioEsCsomagCimke(FP, false, masodik, hiba);
            kesz = true;
        });
        // Waits until the second session is seen blocked by the first; this makes the overlap
        // certain instead of depending on timing. From the thread's start to its join the checks
        // are non-fatal, since returning with a joinable thread would end the program.
        EXPECT_TRUE(tvxtest::ZarraVar(Conn(), masik.get()));
        EXPECT_FALSE(kesz);
        // The commit must come before the join: the thread waits for a lock that this transaction
        // holds, so joining first would hang. After the join siker and hiba can be read without a
        // lock.
        tr.Commit();
        t.join();
    }
    UseGlobalConnection(Conn());
    EXPECT_FALSE(siker);
    EXPECT_EQ(hiba, L("NINCS KIUTALÁS!"));
    // Two children, not four: the second station made none.
    EXPECT_EQ(I(L("select count(*) from karucsomag where szulocsomag = $1"), {FP}), 2);
    Ellenoriz("after both stations", 10);
}

}  // namespace

}  // namespace test_keszaru_komissio
