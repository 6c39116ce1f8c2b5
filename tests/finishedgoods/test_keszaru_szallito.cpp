// Finished-goods delivery notes of a customer order on the test server:
// the note's number, lines and stock voucher, only the allocated pieces
// leaving their packages, the order lines' delivered quantities and states
// after every step, the preview that writes nothing, the certification
// text of the print, the refusals and a failure at every statement; the
// delivery from the order with its checks first and its removals, picking
// and note in one transaction.

#include "finishedgoods/finishedgoodsinit.h"
#include "hooks/dispatchhooks.h"
#include "finishedgoods/karuszallitoadatok.h"
#include "finishedgoods/karucikk_itemform.h"
#include "finishedgoods/karurendeles_listform.h"
#include "finishedgoods/karurendeles_uj.h"
#include "finishedgoods/keszarudatamodule.h"
#include "finishedgoods/keszarukomissio.h"
#include "finishedgoods/partnerkeszletform.h"
#include "finishedgoods/stampegyediarform.h"
#include "finishedgoods/stamprendelform.h"
#include "finishedgoods/virel_csekkform.h"
#include "finishedgoods/virel_vevoiform.h"
#include "stock/engine/tervixcsomagkodok.h"
#include "ui/frmgetvalue.h"
#include "ui/frmtervixsqlfuttatas.h"
#include "tests/stock/keszletinvariansok.h"

#include "framework/tervixcommontools.h"
#include "framework/tervixopciotabla.h"
#include "framework/tervixrovid.h"
#include "platform/core/exceptions.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "platform/gui/dialogs.h"
#include "tests/support/businesssuite.h"
#include "tests/support/globalscopes.h"
#include "tests/support/raised.h"
#include "tests/support/zarvaras.h"

#include <QDate>
#include <QPlainTextEdit>
#include <QSpinBox>

#include <algorithm>
#include <atomic>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <thread>

#include <gtest/gtest.h>
#include "platform/core/utf8.h"

namespace test_keszaru_szallito {

namespace {

using namespace keszarudatamodule;

// The tests commit their work, so SetUp builds the same starting state again for each one. Item 1
// has 26 pieces in stock with 20 allocated to the order: line A is fully covered from P1, line B
// gets 4 from P2 and 6 from P3 of the 16 ordered. Item 2 has 8 pieces, 5 of them allocated to the
// other order.
class KeszaruSzallito : public tvxtest::BusinessSuite {
protected:
    tvxtest::TInstallationScope FNyomda{100};
    tvxtest::TUserScope FUser{42, L("Teszt Elek")};
    int FRendel = 0, FMasik = 0;             // the order and another order of the same items
    int FSorA = 0, FSorB = 0, FSorC = 0;     // A 10 of item 1, B 16 of item 1, C 5 of item 2 (other order)
    int FP1 = 0, FP2 = 0, FP3 = 0;           // packages of item 1: 10, 10, 6; P4 of item 2: 8
    int FP4 = 0;

    void SetUp() override
    {
        // Clears what an earlier test committed. The key sequences are not restarted, which is why
        // the tests use the keys returned by the inserts and never fixed ones for orders, lines
        // and packages.
        Db().Exec(L("delete from karubiztet; delete from karubizfej; delete from karucsomag; delete from karucikkkeszlet;"
                    " delete from karukiutalasnaplo; delete from karurendeltet; delete from karurendelfej;"
                    " delete from karuszalltet; delete from karuszallfej; delete from karucikk; delete from karurakhely;"
                    " delete from karuraktar; delete from szallit; delete from partner where code = 42;"
                    " delete from tervixparams;"
                    "insert into karuraktar (kod, nev) values (1, 'Fő raktár');"
                    "insert into karurakhely (kod, nev, raktar) values (11, 'A-01', 1);"
                    "insert into partner (code, company, adoszam) values (42, 'Vevő Kft.', '12345678-2-42');"
                    "insert into karucikk (kod, cikkszam, nev, listaar, listaardb, arfolyam, tomeg, meegyseg, vtsz)"
                    " values (1, 'K-100', 'Doboz', 100, 1, 1, 250, 'db', '4819'),"
                    " (2, 'K-200', 'Címke', 10, 1, 1, 5, 'db', '4821')"));
        // Comes after tervixparams is emptied, so that a global option table loaded from earlier
        // rows isn't used in this test. TearDown frees it again for the next one.
        FreeGlobalOpcioTabla();
        // The order of the calls matters: lines need their order, allocations need the line and
        // the package, and Kiutal updates the item's stock row that Csomag creates.
        FRendel = Rendeles(L("R-1"));
        FMasik = Rendeles(L("R-2"));
        FSorA = Sor(FRendel, 1, 10);
        FSorB = Sor(FRendel, 1, 16);
        FSorC = Sor(FMasik, 2, 5);
        // P1 alone has a job bag and a purchase price. Its value on the note is therefore 10 x
        // 4500 = 45000, while P2 and P3 with price 0 are valued at the item's list price of 100: 4
        // pieces give 400 and 6 give 600.
        FP1 = Csomag(1, 10, L("2026/77"), 4500);
        FP2 = Csomag(1, 10, QString(), 0);
        FP3 = Csomag(1, 6, QString(), 0);
        FP4 = Csomag(2, 8, QString(), 0);
        // Together 20 of item 1's 26 pieces and 5 of item 2's 8. P2 is the partly allocated
        // package on this order: 6 of its 10 pieces are free.
        Kiutal(FSorA, FP1, 10);
        Kiutal(FSorB, FP2, 4);
        Kiutal(FSorB, FP3, 6);
        Kiutal(FSorC, FP4, 5);
    }
    void TearDown() override
    {
        // The hooks are cleared here and not in the test bodies because TearDown also runs after a
        // failed ASSERT. Their lambdas hold references to a test's local variables and must not be
        // called once it is over.
        SetStatementHook(Conn(), nullptr);
        DispatchHooks.SzallitoReportNyomtatasProc = nullptr;
        TervixBizonylatGenerator::MagasRaktar().mrCsomagBetarolasiListabolTorol = nullptr;
        TervixCommonTools::Nyomda.FSCSzoveg.clear();
        TervixCommonTools::Nyomda.PEFCSzoveg.clear();
        FreeGlobalOpcioTabla();
    }

    // Shorthands for a single value on the suite's connection. A null value reads as an empty text
    // in S and as 0 in I, so a test that expects 0 doesn't tell the two apart.
    static QString S(const QString& sql, const QVariantList& p = {}) { return Conn()->QueryValue(sql, p).toString(); }
    static int I(const QString& sql, const QVariantList& p = {}) { return Conn()->QueryValue(sql, p).toInt(); }

    // Makes an order head in state 10 and returns its key. The outer number PO-9, the note "Hátsó
    // kapu" and the delivery mode 3 set here are what the dialog and print tests expect to get
    // back.
    static int Rendeles(const QString& szam)
    {
        return I(L("insert into karurendelfej (partner, cegkod, ceg, isz, varos, utca, statusz, megrendelesszam,"
                   " kulsomegrszam, megjegyzes, fuvar) values (42, 1, 'Vevő Kft.', '1111', 'Budapest', 'Fő utca 1', 10,"
                   " $1, 'PO-9', 'Hátsó kapu', '3') returning kod"),
                 {szam});
    }
    // Copies the item number and name from karucikk, as the line stores its own texts. The item
    // has to exist: without it the select gives no row, and no line is inserted.
    static int Sor(int fej, int cikk, double m)
    {
        return I(L("insert into karurendeltet (rendelfej, cikk, cikkszam, cikknev, mennyiseg, statusz) select $1, kod,"
                   " cikkszam, nev, $2, 10 from karucikk where kod = $3 returning kod"),
                 {fej, m, cikk});
    }
    // An empty job bag is stored as null. The package's quantity is also added to the item's
    // stock, so the stock stays equal to the sum of the active packages, which rule F1 checks.
    static int Csomag(int cikk, double m, const QString& taska, double beszar)
    {
        const int k = I(L("insert into karucsomag (cikk, raktar, rakhely, mennyiseg, taskaszam, cikkbeszarnetto, arfolyam)"
                          " values ($1, 1, 11, $2, nullif($3, ''), $4, 1) returning kod"),
                        {cikk, m, taska, beszar});
        // The first package of an item creates its stock row with nothing allocated; later ones
        // add to the quantity and leave the allocated figure alone. For item 1 the steps are 10,
        // 20 and 26.
        Conn()->ExecSQL(L("insert into karucikkkeszlet (cikk, mennyiseg, kiutalt) values ($1, $2, 0) on conflict (cikk)"
                          " do update set mennyiseg = karucikkkeszlet.mennyiseg + excluded.mennyiseg"),
                        {cikk, m});
        return k;
    }
    // An allocation as the allocation routine books it: the log row, the
    // order line's and the item's allocated figures.
    static void Kiutal(int sor, int csomag, double m)
    {
        // Leaves the package's quantity as it is: allocated pieces stay in the package until a
        // note takes them. The three figures written here have to move together or rule A1 breaks.
        Conn()->ExecSQL(L("insert into karukiutalasnaplo (aktiv, rendeltet, csomag, mennyiseg, bejegyzes) values"
                          " (1, $1, $2, $3, 'Kiutalás')"),
                        {sor, csomag, m});
        Conn()->ExecSQL(L("update karurendeltet set kiutalt = kiutalt + $2 where kod = $1"), {sor, m});
        Conn()->ExecSQL(L("update karucikkkeszlet set kiutalt = kiutalt + $2 where cikk = (select cikk from karucsomag"
                          " where kod = $1)"),
                        {csomag, m});
    }

    // G1: each order line's delivered quantity is the sum of its note lines;
    // G2 and the stock rules: an item's stock is its active packages, its
    // allocated figure its active log rows and its lines' figures, no
    // package allocated above its quantity, and every delivered piece left
    // through a voucher line.
    static QStringList Megsertesek()
    {
        // Gives one text for each broken rule and an empty list when all of them hold. Missing
        // rows count as 0, so an item that has neither stock nor packages passes. Voucher lines of
        // deliveries are negative and are negated before the comparison: -10, -4 and -6 match 20
        // delivered pieces. A2 also reports an inactive package that still has an active
        // allocation.
        QStringList r = Db().QueryRows(
            L("select 'G1 line ' || rt.kod || ': delivered ' || rt.leszallitott || ', note lines ' ||"
              " coalesce((select sum(t.mennyiseg) from karuszalltet t where t.rendeltetkod = rt.kod), 0)"
              " from karurendeltet rt where rt.leszallitott <> coalesce((select sum(t.mennyiseg) from karuszalltet t"
              " where t.rendeltetkod = rt.kod), 0)"
              " union all select 'F1 item ' || c.kod || ': stock ' || coalesce(k.mennyiseg, 0) || ', packages ' ||"
              " coalesce((select sum(cs.mennyiseg) from karucsomag cs where cs.cikk = c.kod and cs.aktiv = 1), 0)"
              " from karucikk c left join karucikkkeszlet k on k.cikk = c.kod where coalesce(k.mennyiseg, 0) <>"
              " coalesce((select sum(cs.mennyiseg) from karucsomag cs where cs.cikk = c.kod and cs.aktiv = 1), 0)"
              " union all select 'A1 item ' || c.kod || ': allocated ' || coalesce(k.kiutalt, 0) from karucikk c"
              " left join karucikkkeszlet k on k.cikk = c.kod where coalesce(k.kiutalt, 0) <> coalesce((select"
              " sum(n.mennyiseg) from karukiutalasnaplo n join karucsomag cs on cs.kod = n.csomag where cs.cikk = c.kod"
              " and n.aktiv = 1), 0) or coalesce(k.kiutalt, 0) <> coalesce((select sum(rt.kiutalt) from karurendeltet"
              " rt where rt.cikk = c.kod), 0)"
              " union all select 'A2 package ' || cs.kod || ': quantity ' || cs.mennyiseg || ', allocated ' ||"
              " sum(n.mennyiseg) from karucsomag cs join karukiutalasnaplo n on n.csomag = cs.kod and n.aktiv = 1"
              " group by cs.kod having sum(n.mennyiseg) > cs.mennyiseg or min(cs.aktiv) <> 1"
              " union all select 'G2 item ' || c.kod || ': delivered ' || coalesce((select sum(t.mennyiseg) from"
              " karuszalltet t where t.cikk = c.kod), 0) || ', voucher lines ' || coalesce((select -sum(bt.mennyiseg)"
              " from karubiztet bt join karubizfej bf on bf.kod = bt.bizfejkod where bt.cikk = c.kod and"
              " bf.mozgastipus = 2), 0) from karucikk c where coalesce((select sum(t.mennyiseg) from karuszalltet t"
              " where t.cikk = c.kod), 0) <> coalesce((select -sum(bt.mennyiseg) from karubiztet bt join karubizfej bf"
              " on bf.kod = bt.bizfejkod where bt.cikk = c.kod and bf.mozgastipus = 2), 0)"));
        return r;
    }
    // Uses EXPECT, so a broken rule is reported with the name of the step and the test goes on.
    void Ellenoriz(const char* lepes)
    {
        const QStringList m = Megsertesek();
        EXPECT_TRUE(m.isEmpty()) << lepes << ": " << m.join(L("; ")).toStdString();
    }
};

// The note takes exactly the allocated pieces: a package of 10 with 4
// allocated keeps its 6, another order's allocation stays, a fully
// delivered line ends in 30 and a partly delivered one in 20.
TEST_F(KeszaruSzallito, NoteDeliversTheAllocatedPiecesOnly)
{
    // Proves first that the rows made by SetUp keep the rules themselves; otherwise a violation
    // after the note could not be put down to the note.
    Ellenoriz("before");
    // The note's own text differs from the order's "Hátsó kapu", so the check of the head shows
    // that the given data are used.
    TKaruSzallitoAdatok a;
    a.Megjegyzes = L("Kapu 2");
    a.Raklap = 2;
    a.Fuvar = 3;
    const int fej = KeszaruSzallitoKeszites(FRendel, a);
    ASSERT_GT(fej, 0);
    Ellenoriz("after the note");
    // The number is K, the current year and the note's key filled up to eight digits: key 12 ends
    // in 00000012.
    const QString ev = QString::number(QDate::currentDate().year());
    EXPECT_EQ(S(L("select szallitolevelszama from karuszallfej where kod = $1"), {fej}),
              L("K") + ev + QStringLiteral("%1").arg(fej, 8, 10, QLatin1Char('0')));
    EXPECT_EQ(S(L("select szallitotipus || '|' || partner || '|' || ceg || '|' || adoszam || '|' || raklap || '|' ||"
                  " megjegyzes || '|' || fuvar from karuszallfej where kod = $1"),
                {fej}),
              L("1|42|Vevő Kft.|12345678-2-42|2|Kapu 2|3"));
    // One line per order line and package, with the package's job bag.
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select rendeltetkod || '|' || megnevezes || '|' || mennyiseg || '|' ||"
                                            " megjegyzes || '|' || ekaer_ertek || '|' || ekaer_suly from karuszalltet"
                                            " where szallfej = %1 order by kod").arg(fej)),
              (QStringList{QStringLiteral("%1|K-100 Doboz|10|Csomagszám: (2026/77) %2 |45000|2.5")
                               .arg(FSorA)
                               .arg(FP1, 8, 10, QLatin1Char('0')),
                           QStringLiteral("%1|K-100 Doboz|4|Csomagszám: %2 |400|1").arg(FSorB).arg(FP2, 8, 10, QLatin1Char('0')),
                           QStringLiteral("%1|K-100 Doboz|6|Csomagszám: %2 |600|1.5").arg(FSorB).arg(FP3, 8, 10, QLatin1Char('0'))}));
    // P1 and P3 are emptied and become inactive, P2 goes from 10 to 6 and stays active, and the
    // other order's P4 keeps its 8.
    EXPECT_EQ(Db().QueryRows(L("select aktiv || '|' || mennyiseg from karucsomag order by kod")),
              (QStringList{L("0|0"), L("1|6"), L("0|0"), L("1|8")}));
    // Line A has 10 of 10 delivered and gets state 30. Line B has 10 of 16 and gets 20. Line C of
    // the other order keeps its state and its allocation of 5.
    EXPECT_EQ(Db().QueryRows(L("select statusz || '|' || leszallitott || '|' || kiutalt from karurendeltet order by kod")),
              (QStringList{L("30|10|0"), L("20|10|0"), L("10|0|5")}));
    // A single voucher carries the three withdrawals, in the order the allocations were logged,
    // and points back to the note by both number and key.
    EXPECT_EQ(S(L("select string_agg(bt.mennyiseg::text, ',' order by bt.kod) || '|' || bf.szallito || '|' ||"
                  " (bf.szallfej = $1) from karubizfej bf join karubiztet bt on bt.bizfejkod = bf.kod where"
                  " bf.mozgastipus = 2 group by bf.kod"),
                {fej}),
              L("-10,-4,-6|K") + ev + QStringLiteral("%1|true").arg(fej, 8, 10, QLatin1Char('0')));
    // 26 less the 20 delivered leaves 6, and the allocated figure falls from 20 to 0 in the same
    // step.
    EXPECT_EQ(S(L("select mennyiseg || '|' || kiutalt from karucikkkeszlet where cikk = 1")), L("6|0"));
    EXPECT_EQ(I(L("select count(*) from karukiutalasnaplo where aktiv = 1 and rendeltet = $1"), {FSorC}), 1)
        << "another order's allocation stays";
    // Each delivered allocation gets a closing entry with the opposite sign. These entries are
    // inactive, so they don't enter the sums of active allocations.
    EXPECT_EQ(I(L("select count(*) from karukiutalasnaplo where aktiv = 0 and bejegyzes = 'Szállítás' and"
                  " mennyiseg < 0")),
              3);
    // The head follows its lines: while line B is at 20, the order can't be at 30.
    EXPECT_EQ(I(L("select statusz from karurendelfej where kod = $1"), {FRendel}), 20);

    // Nothing allocated is left: a second note is refused and writes nothing.
    const auto elotte = keszletinvariansok::Ujjlenyomat(true);
    // The fingerprints taken before and after the refused call are compared, so a head or a
    // voucher written before the refusal would show up.
    EXPECT_THROW(KeszaruSzallitoKeszites(FRendel, a), Exception);
    EXPECT_TRUE(keszletinvariansok::Eltero(elotte, keszletinvariansok::Ujjlenyomat(true)).isEmpty());

    // A new allocation of the rest closes line B and the order.
    Kiutal(FSorB, FP2, 6);
    Ellenoriz("after the second allocation");
    // The remaining 6 pieces of P2 bring line B to 10 + 6 = 16, the ordered quantity. The line and
    // with it the head reach state 30.
    const int fej2 = KeszaruSzallitoKeszites(FRendel, a);
    Ellenoriz("after the second note");
    EXPECT_GT(fej2, fej);
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select statusz || '|' || leszallitott from karurendeltet where"
                                            " rendelfej = %1 order by kod").arg(FRendel)),
              (QStringList{L("30|10"), L("30|16")}));
    // The package was emptied by two notes, 4 pieces and then 6, and becomes inactive just with
    // the second.
    EXPECT_EQ(S(L("select aktiv || '|' || mennyiseg from karucsomag where kod = $1"), {FP2}), L("0|0"));
    EXPECT_EQ(I(L("select statusz from karurendelfej where kod = $1"), {FRendel}), 30);
}

TEST_F(KeszaruSzallito, FailureAtEveryStatementLeavesNothing)
{
    Ellenoriz("before");
    // The note is made again and again with a failure placed at a later statement each time, until
    // a run gets through. The lambda's result tells the sweep that the note was made.
    const int n = keszletinvariansok::HibaMindenUtasitasnal(Conn(), [this] {
        return KeszaruSzallitoKeszites(FRendel, TKaruSzallitoAdatok{}) > 0;
    });
    // A lower bound on the statements reached, so that the sweep can't pass by covering next to
    // nothing.
    EXPECT_GT(n, 15);
    Ellenoriz("after the sweep");
    // The one note is that of the run that got through; a failed run that left its head behind
    // would raise the count.
    EXPECT_EQ(I(L("select count(*) from karuszallfej")), 1);
}

// Holds a second, step-by-step way of writing the note, which serves as the expected result for
// the real one, and a dump of the tables to compare the two.
class KeszaruSzallitoSoronkent : public KeszaruSzallito {
protected:
    // The rows of a query on the suite's connection (inside its transaction),
    // the text column r of each in the order of n.
    static QStringList SorokKapcsolaton(const QString& aSql)
    {
        // The rows are joined into one text by the server and split again here. The inner query
        // has to name its columns r and n, and r must not contain a line break. Empty rows are
        // dropped by the split, null ones by string_agg.
        return Conn()
            ->QueryValue(L("select coalesce(string_agg(r, E'\\n' order by n), '') from (") + aSql + L(") q"))
            .toString()
            .split(u'\n', Qt::SkipEmptyParts);
    }

    // The note written the way it was before its statements took whole
    // tables: each line inserted and its package linked, then per allocation in
    // log order the log's closing entry, the package lowered, the allocation
    // closed, the voucher line with its stock booking and the order line moved.
    static int SzallitoSoronkent(TPgTransaction& aTr, int aRendel)
    {
        // Locks the order before anything is read from it, so that a second delivery of the same
        // order would have to wait.
        Conn()->QueryValue(L("select kod from karurendelfej where kod = $1 for update"), {aRendel});
        // The note's number is built from its key, so the head is inserted without a number first
        // and gets it in the update below.
        const int fej = _UjKeszaruSzallitoFej(aRendel, 0, QString());
        const QString szam = KeszaruSzallitoSzam(QDate::currentDate().year(), fej);
        Conn()->ExecSQL(L("update karuszallfej set szallitolevelszama = $2 where kod = $1"), {fej, szam});
        // The condition shared by both loops: active allocations above 0, from active packages, on
        // lines not yet finished. The first loop writes note lines and package links but doesn't
        // touch the log or the states, so the second loop finds the same allocations.
        const QString kiutalt = L(" from karurendeltet rt join karukiutalasnaplo kn on kn.rendeltet = rt.kod and kn.aktiv = 1"
                                  " join karucsomag cs on cs.kod = kn.csomag and cs.aktiv = 1 where rt.rendelfej = ") +
                                QString::number(aRendel) + L(" and rt.statusz < 30 and kn.mennyiseg > 0");
        // Several allocations of one package to one line become a single note line with their sum.
        // Numbering by line and package fixes the order of the inserts and so the keys the note
        // lines get.
        for (const QString& r : SorokKapcsolaton(L("select rt.kod || '|' || rt.cikk || '|' || kn.csomag || '|' ||"
                                                   " sum(kn.mennyiseg) r, row_number() over (order by rt.kod, kn.csomag) n") +
                                                 kiutalt + L(" group by rt.kod, rt.cikk, kn.csomag"))) {
            const QStringList f = r.split(u'|');
            const QVariant kod = Conn()->QueryValue(L("insert into karuszalltet (szallfej, rendeltetkod, cikk, mennyiseg,"
                                                      " csomagkod) values ($1, $2, $3, $4, $5) returning kod"),
                                                    {fej, f[0].toInt(), f[1].toInt(), f[3].toDouble(), f[2].toInt()});
            // A package that serves several order lines ends up linked to the last note line
            // inserted for it. The real note has to give the same link.
            Conn()->ExecSQL(L("update karucsomag set karuszalltet = $1 where kod = $2"), {kod, f[2].toInt()});
        }
        // One voucher serves the whole note. It is made after the note has its number, since the
        // voucher's head stores that number.
        const int biz = UjKeszaruBizonylatFej(MozgasKiszallitas, QString(), szam, QString(), 0, QString());
        Conn()->ExecSQL(L("update karubizfej set szallfej = $1 where kod = $2"), {fej, biz});
        // This pass goes through the single allocations in log order, not by line and package.
        // That order decides the keys of the closing entries and of the voucher lines, which
        // NotaTablak compares.
        for (const QString& r : SorokKapcsolaton(L("select rt.kod || '|' || rt.cikk || '|' || kn.kod || '|' || kn.csomag ||"
                                                   " '|' || kn.mennyiseg r, kn.kod n") +
                                                 kiutalt)) {
            const QStringList f = r.split(u'|');
            const int sor = f[0].toInt(), cikk = f[1].toInt(), naplo = f[2].toInt(), csomag = f[3].toInt();
            const double m = TervixCommonTools::Kerekit4Tizedes(f[4].toDouble());
            // Written with aktiv 0 and a negative quantity, so the log shows the delivery without
            // counting as a new allocation.
            Conn()->ExecSQL(L("insert into karukiutalasnaplo (aktiv, rendeltet, csomag, mennyiseg, bejegyzes, x_ins_user)"
                              " values (0, $1, $2, $3, 'Szállítás', $4)"),
                            {sor, csomag, -m, TervixCommonTools::AktUserKod});
            // The condition refuses an inactive package or one that would go below zero, and then
            // no row is changed. That is why exactly one row is expected. A package that reaches 0
            // becomes inactive.
            EXPECT_EQ(Conn()->ExecSQL(L("update karucsomag set mennyiseg = tervix_r4(mennyiseg - $1), aktiv = case when"
                                        " tervix_r4(mennyiseg - $1) <= 0 then 0 else aktiv end where kod = $2 and aktiv = 1"
                                        " and tervix_r4(mennyiseg - $1) >= 0"),
                                      {m, csomag}),
                      1);
            EXPECT_EQ(Conn()->ExecSQL(L("update karukiutalasnaplo set aktiv = 0 where kod = $1 and aktiv = 1"), {naplo}), 1);
            UjKeszaruBizonylatTetel(biz, cikk, csomag, 0, 0, -m, -m, true, 1, 0, 0);
            // The right-hand sides of an update read the old row, so $1 is added just once in the
            // state's comparison. A line of 16 with 10 delivered goes to 20; 6 more pieces make it
            // 30. States from 40 up are kept, and the allocated figure doesn't fall below 0.
            Conn()->ExecSQL(L("update karurendeltet set leszallitott = tervix_r4(leszallitott + $1), kiutalt ="
                              " greatest(tervix_r4(kiutalt - $1), 0), statusz = case when statusz >= 40 then statusz when"
                              " tervix_r4(leszallitott + $1) >= mennyiseg then 30 else 20 end where kod = $2"),
                            {m, sor});
        }
        // Runs last, when the order lines have their final figures. The form that takes the
        // transaction is needed here, because the other one refuses to run while a transaction is
        // open.
        DiszpoSync(aTr, aRendel, 0);
        return fej;
    }

    // What a note leaves in the tables it writes, keys included.
    static QStringList NotaTablak()
    {
        // Each row starts with the name of its table and the whole set is sorted as text, so two
        // dumps can be compared directly. Columns that may be empty are replaced by 0, since a
        // null would turn the whole joined row into null.
        return SorokKapcsolaton(
            L("select r, r n from (select 'fej ' || kod || '|' || szallitolevelszama || '|' || rendelfej || '|' || partner from karuszallfej"
              " union all select 'sor ' || kod || '|' || szallfej || '|' || rendeltetkod || '|' || cikk || '|' || mennyiseg"
              " || '|' || csomagkod from karuszalltet"
              " union all select 'csomag ' || kod || '|' || mennyiseg || '|' || aktiv || '|' || coalesce(karuszalltet, 0)"
              " from karucsomag"
              " union all select 'napló ' || kod || '|' || aktiv || '|' || rendeltet || '|' || csomag || '|' || mennyiseg"
              " || '|' || bejegyzes || '|' || coalesce(x_ins_user, 0) from karukiutalasnaplo"
              " union all select 'bizfej ' || kod || '|' || mozgastipus || '|' || szallito || '|' || szallfej from karubizfej"
              " union all select 'biztet ' || kod || '|' || bizfejkod || '|' || cikk || '|' || csomag || '|' || rakhely || '|'"
              " || raktar || '|' || mennyiseg || '|' || listaardb || '|' || beszarhuf || '|' || listaarhuf from karubiztet"
              " union all select 'készlet ' || cikk || '|' || mennyiseg || '|' || kiutalt from karucikkkeszlet"
              " union all select 'rendeltet ' || kod || '|' || leszallitott || '|' || kiutalt || '|' || statusz from"
              " karurendeltet union all select 'rendelfej ' || kod || '|' || statusz from karurendelfej) t(r)"));
    }
};

// Over random orders (several lines of three items, packages shared by
// lines and split among them, partial and fractional quantities) the note
// leaves the same rows, keys included, as the note written allocation by
// allocation.
TEST_F(KeszaruSzallitoSoronkent, NoteEqualsThePerAllocationNoteOverRandomOrders)
{
    // Adds a third item to the two of SetUp; its price and weight differ from theirs. The next
    // SetUp removes it when it empties karucikk.
    Db().Exec(L("insert into karucikk (kod, cikkszam, nev, listaar, listaardb, arfolyam, tomeg, meegyseg) values (3,"
                " 'K-300', 'Tasak', 3, 1, 1, 1, 'db')"));
    // Builds a statement for every sequence of the schema that sets it back to its present value.
    // Sequences don't go back with a rollback, so without this the second note would get higher
    // keys. One that was never used has no last value; it is set to 1 and marked as not called, so
    // its next value is 1 again.
    const QString sorozatok = L("select string_agg(format('select setval(%L, %s, %L);', sequencename, coalesce(last_value,"
                                " 1), last_value is not null), '') from pg_sequences where schemaname = current_schema()");
    // The round number is the seed of the generator and is shown in the trace, so a failing round
    // can be run again by itself.
    for (unsigned mag = 1; mag <= 12; ++mag) {
        SCOPED_TRACE(mag);
        std::mt19937 g(mag);
        const auto egesz = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(g); };
        const int rendel = Rendeles(L("V-") + QString::number(mag));
        std::map<int, std::vector<std::pair<int, double>>> csomagok;   // item: package, free quantity
        for (int cikk = 1; cikk <= 3; ++cikk)
            for (int i = egesz(1, 4); i > 0; --i) {
                // Quantities are multiples of a quarter, from 0.5 to 10. Such values are exact in
                // binary, so the free quantities can be lowered and compared without rounding
                // errors.
                const double m = egesz(2, 40) * 0.25;
                csomagok[cikk].push_back({Csomag(cikk, m, QString(), egesz(0, 1) * 3.5), m});
            }
        for (int i = egesz(3, 8); i > 0; --i) {
            const int cikk = egesz(1, 3);
            const int sor = Sor(rendel, cikk, egesz(1, 30) * 0.5);
            std::vector<std::pair<int, double>>& cs = csomagok[cikk];
            // After the shuffle the first few packages are taken, each at its own index. One line
            // therefore never takes the same package twice, but different lines may share one.
            std::shuffle(cs.begin(), cs.end(), g);
            for (int j = std::min<int>(egesz(1, 3), int(cs.size())) - 1; j >= 0; --j) {
                // Bound by reference: lowering szabad below changes the entry in csomagok, and
                // later lines of the item see what is left.
                auto& [kod, szabad] = cs[size_t(j)];
                // In about one case of three the whole free quantity is taken, which empties the
                // package. Otherwise it is a quarter to 3 pieces, but never more than what is
                // free.
                const double m = egesz(0, 2) == 0 ? szabad : std::min(szabad, egesz(1, 12) * 0.25);
                // A package used up by an earlier line has 0 left and is passed over. The first
                // line always gets something, as the round's new packages start with at least 0.5,
                // so there is always a note to make.
                if (m <= 0)
                    continue;
                Kiutal(sor, kod, m);
                // Keeps the allocations of a package within its quantity; rule A2 is checked on
                // this just after the loops.
                szabad -= m;
            }
        }
        Ellenoriz("before");
        // Must be read before the first note draws any keys.
        const QString visszaallitas = S(sorozatok);
        QStringList soronkent;
        {
            // The expected note lives only inside this transaction. Its rows are dumped before the
            // rollback, and the dump in memory is what remains of it.
            TPgTransaction tr(Conn(), TPgTransactionMode::New);
            ASSERT_GT(SzallitoSoronkent(tr, rendel), 0);
            soronkent = NotaTablak();
            tr.Rollback();
        }
        // Comes after the rollback and before the real note, so both start from the same rows and
        // the same next keys.
        Db().Exec(visszaallitas);
        ASSERT_GT(KeszaruSzallitoKeszites(rendel, TKaruSzallitoAdatok{}), 0);
        Ellenoriz("after the note");
        // The dump covers whole tables. Rows committed by earlier rounds are in both lists, so a
        // note that touched an older order would show up as well.
        EXPECT_EQ(NotaTablak(), soronkent);
    }
}

// A check that fails on any allocation leaves every table as it was and
// raises the message of the first allocation or item that fails it.
// The note made inside a caller's transaction is the caller's work: a
// failure at any statement, the note's or the caller's after it, leaves
// every table as it was, and so does the caller's rollback.
TEST_F(KeszaruSzallito, TheNoteInsideACallersTransactionGoesWithItsRollback)
{
    Ellenoriz("before");
    const auto elotte = keszletinvariansok::Ujjlenyomat(true);
    {
        TPgTransaction tr(Conn());
        // The form that takes a transaction leaves the commit to the caller. The note is visible
        // on this connection at once, and the rollback removes it.
        ASSERT_GT(KeszaruSzallitoKeszites(tr, FRendel, TKaruSzallitoAdatok{}), 0);
        EXPECT_EQ(I(L("select count(*) from karuszallfej")), 1);
        tr.Rollback();
    }
    EXPECT_TRUE(keszletinvariansok::Eltero(elotte, keszletinvariansok::Ujjlenyomat(true)).isEmpty());
    // The lambda opens a transaction of its own for each attempt and commits after the caller's
    // update. A failure before the commit leaves the block without it, whether it came from the
    // note or from the caller's statement.
    const int n = keszletinvariansok::HibaMindenUtasitasnal(Conn(), [this] {
        TPgTransaction tr(Conn());
        const int fej = KeszaruSzallitoKeszites(tr, FRendel, TKaruSzallitoAdatok{});
        Conn()->ExecSQL(L("update karuszallfej set megjegyzes = 'a hívó sora' where kod = $1"), {fej});
        tr.Commit();
        return fej > 0;
    });
    EXPECT_GT(n, 15);
    Ellenoriz("after the sweep");
    // One note is left, with the caller's text on it: the note and the statement after it were
    // kept together.
    EXPECT_EQ(S(L("select megjegyzes from karuszallfej")), L("a hívó sora"));
}

// The routines that start their own work refuse to run inside an open
// transaction (a caller that holds one calls the form that takes it): the
// caller's transaction stays usable and nothing is written.
TEST_F(KeszaruSzallito, OneShotsAreRefusedInsideAnOpenTransaction)
{
    const auto elotte = keszletinvariansok::Ujjlenyomat(true);
    QStringList lista;
    QString hiba;
    int kod = 0;
    // Pairs of a name for the trace and a call that opens its own transaction. The lambdas that
    // capture by reference use the local lista, hiba and kod as their outputs.
    const std::pair<const char*, std::function<void()>> esetek[] = {
        {"the note", [this] { KeszaruSzallitoKeszites(FRendel, TKaruSzallitoAdatok{}); }},
        {"the inter-store note", [this] { RaktarkoziSzallitoKeszites(FRendel, nullptr); }},
        {"the order's dispatch row", [this] { DiszpoSync(FRendel, 0); }},
        {"the order's number", [this] { KaruRendel_MegrendelesSzamMentes(FRendel, 42); }},
        {"the stock rebuild", [] { KeszletUjraszamolasCikk(1); }},
        {"the voucher deletion", [] { _TELJESBIZONYLATTORLES(1); }},
        {"the picking", [&] { KeszaruKomissio::KomissioEsCsomagCimke(FP1, false, lista, hiba); }},
        {"a new order", [&] { karurendeles_itemform::KaruRendeles_Uj(kod, 42, 1, 0, 0, {}, L("PO"), QDate(2030, 1, 2), 1); }},
        {"the order's deletion", [this] { KaruRendeles_ListForm::Torles(FRendel, L("x")); }},
        {"an item from a job-bag article", [&] { KaruCikk_ItemForm::CreateKaruCikkFromTaskaCikk(kod, 1, false, {}); }},
        {"a stamp voucher", [] { StampKeszlet::BizonylatMentes(77, L("Bevételezés"), {}, {}); }},
        {"a stamp order's dispatch row", [] { StampRendeles::DiszpoSor(1, 1); }},
        {"a stamp group's prices", [] { StampArak::CsoportArakModositasa(1, 110); }},
        {"a cheque range", [] { VirelCsekk::SzamtartomanyFoglalas(1, 10); }},
        {"a customer order's packages", [] { VirelVevoi::CsomagokKotese(1, 1, {L("1")}); }},
    };
    for (const auto& [nev, muvelet] : esetek) {
        SCOPED_TRACE(nev);
        TPgTransaction tr(Conn());
        Conn()->ExecSQL(L("select 1"));
        EXPECT_THROW(muvelet(), Exception);
        // The refusal must neither commit nor roll back what the caller has open.
        EXPECT_TRUE(Conn()->InTransaction());
        // After a failed statement PostgreSQL rejects further ones until the rollback. A query
        // that still answers shows that the refusal came from the program, without a failing
        // statement on the server.
        EXPECT_EQ(I(L("select count(*) from karuszallfej")), 0) << "the caller's transaction is still usable";
        tr.Rollback();
    }
    EXPECT_TRUE(keszletinvariansok::Eltero(elotte, keszletinvariansok::Ujjlenyomat(true)).isEmpty());
}

TEST_F(KeszaruSzallito, FailedCheckOfTheNoteLeavesEveryTable)
{
    // The note takes 20 pieces of item 1. With a stock of 5 it would go below zero; with 120
    // allocated, 100 would remain against a stock of 6. P3 with 5 pieces can't give its 6. With P2
    // and P3 both at 3, the message names P2 and its 4 pieces, because that allocation was logged
    // first.
    struct TEset {
        const char* Nev;
        QString Elotte, Utana;   // the change made for the case and its undoing
        QString Uzenet;          // the start of the message
    } esetek[] = {
        {"the item's stock below zero", L("update karucikkkeszlet set mennyiseg = 5 where cikk = 1"),
         L("update karucikkkeszlet set mennyiseg = 26 where cikk = 1"),
         L("(KeszaruCikkKeszletModositas) A cikk készlete nem lehet negatív!\r   cikk: 1 cikkszám: K-100")},
        {"the allocated figure above the stock", L("update karucikkkeszlet set kiutalt = 120 where cikk = 1"),
         L("update karucikkkeszlet set kiutalt = 20 where cikk = 1"),
         L("(KeszaruCikkKeszletModositas) A kiutalás értéke nem viheti negatívba a készlet értékét!\r   cikk: 1")},
        {"a package below its allocation", L("update karucsomag set mennyiseg = 5 where kod = ") + QString::number(FP3),
         L("update karucsomag set mennyiseg = 6 where kod = ") + QString::number(FP3),
         QStringLiteral("A(z) %1 csomagban nincs 6 szállítható darab!").arg(FP3)},
        {"two packages below, the first allocation's message",
         QStringLiteral("update karucsomag set mennyiseg = 3 where kod in (%1, %2)").arg(FP2).arg(FP3),
         QStringLiteral("update karucsomag set mennyiseg = case when kod = %1 then 10 else 6 end where kod in (%1, %2)")
             .arg(FP2)
             .arg(FP3),
         QStringLiteral("A(z) %1 csomagban nincs 4 szállítható darab!").arg(FP2)},
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.Nev);
        Db().Exec(e.Elotte);
        // Taken after the case's own change, so the comparison shows what the failed note did and
        // not the preparation.
        const auto elotte = keszletinvariansok::Ujjlenyomat(true);
        const auto hiba = tvxtest::RaisedMessage([&] { KeszaruSzallitoKeszites(FRendel, TKaruSzallitoAdatok{}); });
        // An empty value means that nothing was raised; the test stops here, as the message is
        // read right after.
        ASSERT_TRUE(hiba.has_value());
        EXPECT_TRUE(hiba->startsWith(e.Uzenet)) << hiba->toStdString();
        EXPECT_TRUE(keszletinvariansok::Eltero(elotte, keszletinvariansok::Ujjlenyomat(true)).isEmpty());
        // The note opened its own transaction, so it also has to end it when a check fails.
        EXPECT_FALSE(Conn()->InTransaction());
        // Puts back the figures of SetUp, so the next case breaks just the one thing it names.
        Db().Exec(e.Utana);
    }
    Ellenoriz("after the cases");
    // With the figures restored the same order can be delivered, so the failed attempts left
    // nothing that stands in the way.
    EXPECT_GT(KeszaruSzallitoKeszites(FRendel, TKaruSzallitoAdatok{}), 0);
    Ellenoriz("after the note");
}

// The user's path: nothing allocated is told; the dialog's data reach the
// note; a cancelled dialog makes nothing; the preview prints "ELŐNÉZET"
// from temporary tables with the certification text and writes nothing.
TEST_F(KeszaruSzallito, DialogPreviewAndRefusals)
{
    // Starts from -1 so that the 0 set by a refusal can be told from an untouched variable.
    int fej = -1;
    {
        TDialogScript s;
        s.Expect(L("Nincs kiutalt mennyiség amihez szállítólevelet lehetne készíteni!"), L("OK"));
        // The allocations stay active, but lines in state 30 count as finished and are not offered
        // for delivery. The state is set back afterwards, as the rest of the test needs the order
        // open.
        Conn()->ExecSQL(L("update karurendeltet set statusz = 30 where rendelfej = $1"), {FRendel});
        EXPECT_FALSE(UjKeszaruSzallitoEhhez(FRendel, fej, false));
        EXPECT_EQ(fej, 0);
        Conn()->ExecSQL(L("update karurendeltet set statusz = 10 where rendelfej = $1"), {FRendel});
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // The order holds item 1 alone and the other order item 2 alone, so one print has to show the
    // FSC text and the other the PEFC text.
    Conn()->ExecSQL(L("update karucikk set fsc_minosites = case kod when 1 then 'FSC Mix' else 'PEFC 70%' end"));
    const auto elotte = keszletinvariansok::Ujjlenyomat(true);
    {
        TDialogScript s;
        // Cancelling the dialog returns false without a message and, as the later comparison of
        // the fingerprints shows, without a trace in the tables.
        s.ExpectForm(L("TfrmKaruSzallitoAdatok"), L("btnMegsem"));
        EXPECT_FALSE(UjKeszaruSzallitoEhhez(FRendel, fej, false));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    TervixCommonTools::Nyomda.FSCSzoveg = L("FSC tanúsított");
    TervixCommonTools::Nyomda.PEFCSzoveg = L("PEFC tanúsított");
    QStringList fejSor, tetelek;
    // Stands in for the printing and collects what would be printed: t holds the lines, f the
    // head. In the preview the print flag is false and the head's key is 1, as it comes from a
    // temporary table and not from karuszallfej.
    DispatchHooks.SzallitoReportNyomtatasProc = [&](TDataSet* t, TDataSet* f, bool nyomtat, int kod) {
        EXPECT_FALSE(nyomtat);
        EXPECT_EQ(kod, 1);
        fejSor << f->FieldByName(L("szam"))->AsString() << f->FieldByName(L("megjegyzes"))->AsString()
               << f->FieldByName(L("ceg"))->AsString() << QString::number(f->FieldByName(L("raklap"))->AsInteger());
        for (t->First(); !t->Eof(); t->Next())
            tetelek << t->FieldByName(L("nev"))->AsString() + L("|") + t->FieldByName(L("db"))->AsString();
    };
    {
        TDialogScript s;
        s.ExpectForm(L("TfrmKaruSzallitoAdatok"), [](TForm* f) {
            auto* d = static_cast<TfrmKaruSzallitoAdatok*>(f);
            // The dialog opens with the order's own note and delivery mode, which Rendeles set to
            // "Hátsó kapu" and 3.
            EXPECT_EQ(d->memMegjegyzes->toPlainText(), L("Hátsó kapu"));
            EXPECT_EQ(d->seFuvar->value(), 3);
            d->memMegjegyzes->setPlainText(L("Első sor\nmásodik"));
            d->seRaklap->setValue(4);
            return mrOk;
        });
        // The preview returns false even though the dialog was accepted, since no note has been
        // made.
        EXPECT_FALSE(UjKeszaruSzallitoEhhez(FRendel, fej, true));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // The head shows "ELŐNÉZET" in place of a number. The customer's order number goes in front of
    // the note, the line break typed in the dialog becomes a space, and the certification text
    // follows on a line of its own.
    EXPECT_EQ(fejSor, (QStringList{L("ELŐNÉZET"), L("Partner PO: PO-9 - Első sor második\r\nFSC tanúsított"),
                                   L("Vevő Kft."), L("4")}));
    // One line for A from P1 and two for B from P2 and P3.
    EXPECT_EQ(tetelek.size(), 3);
    EXPECT_TRUE(keszletinvariansok::Eltero(elotte, keszletinvariansok::Ujjlenyomat(true)).isEmpty())
        << "the preview wrote nothing";

    // The real note through the dialog; a PEFC item on it prints the PEFC text.
    {
        TDialogScript s;
        s.ExpectForm(L("TfrmKaruSzallitoAdatok"), L("btnOk"));
        EXPECT_TRUE(UjKeszaruSzallitoEhhez(FMasik, fej, false));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    ASSERT_GT(fej, 0);
    Ellenoriz("after the note of the other order");
    fejSor.clear();
    tetelek.clear();
    // Replaces the preview's hook: from here on the print flag has to be true and the data come
    // from the saved note.
    DispatchHooks.SzallitoReportNyomtatasProc = [&](TDataSet* t, TDataSet* f, bool nyomtat, int) {
        EXPECT_TRUE(nyomtat);
        fejSor << f->FieldByName(L("megjegyzes"))->AsString();
        for (t->First(); !t->Eof(); t->Next())
            tetelek << t->FieldByName(L("nev"))->AsString() + L("|") + t->FieldByName(L("db"))->AsString();
    };
    Keszaru_Szallitolevel_Nyomtatas(fej, L("karuszallfej"), L("karuszalltet"), true);
    // The dialog was accepted unchanged, so the order's own note is printed.
    EXPECT_EQ(fejSor, QStringList{L("Partner PO: PO-9 - Hátsó kapu\r\nPEFC tanúsított")});
    // The item's certification is put in brackets after its name; 5 is the allocated quantity, not
    // the package's 8.
    EXPECT_EQ(tetelek, QStringList{L("K-200 Címke (PEFC 70%)|5")});
    // The tables come in as names, and a head table that isn't one of a delivery note is refused
    // with an exception.
    EXPECT_THROW(Keszaru_Szallitolevel_Nyomtatas(fej, L("partner"), L("karuszalltet"), true), Exception);
}


// "Szállítóra": the checks run first and read-only, in their order, and a
// refusal, a "Nem" or a missing permission leaves every table as it was.
TEST_F(KeszaruSzallito, DeliveryFromTheOrderChecksBeforeWriting)
{
    // Job bag 802 carries the number 2026/77, the one written on P1; bag 801 is linked to the
    // order itself in one of the cases. These tables are not emptied by SetUp, so earlier rows are
    // deleted here.
    Db().Exec(L("delete from taskatodo; delete from taska where szam in (801, 802); delete from mrmozgasterv;"
                " delete from mrcikk where kod = 801;"
                "insert into taska (szam, taskaszam) values (801, '2026/80'), (802, '2026/77');"
                "insert into mrcikk (kod, cikktipus) values (801, 3)"));
    const QString p1 = CsomagSzamSzoveg(QString(), FP1);
    // One refusal for each row. Hiba is set where the check raises; where it is null the check
    // returns false after its questions. Kerdesek holds pairs of a question or message and the
    // button pressed. The texts contain placeholders because the keys are known only at run time.
    struct {
        const char* Nev;
        int Nyomda;
        const char* Sql;
        QStringList Kerdesek;   // the questions and the answer to each, then what is shown
        const char* Hiba;       // raised
    } esetek[] = {
        {"a package in the high bay", 375,
         "insert into mrrakhelycikk (mrrakhely, csomagkod, csomagtipus) values (1, {FP1}, 3)", {},
         "A kiutalt csomagok közül az alábbi(ak) automata raktárban van(nak) nyilvántartva:\r{P1}\r\rSzállítás előtt"
         " ezeket ki kell tárolnia!"},
        {"on a putaway list, no", 375, "insert into mrmozgasterv (mrcikk, csomagkod, betarolas) values (801, {FP1}, true)",
         {L("BETÁROLÁSI listáján"), L("Nem")}, nullptr},
        {"a locked package", 375, "update karucsomag set statusz = 10 where kod = {FP1}", {},
         "A kiutalt csomagok között ZÁROLT CSOMAG is szerepel!"},
        {"waiting for picking", 375, "", {}, "A kiutalt csomagok némelyike még komissiózásra vár!\rSzállítás előtt"
                                             " ezeket meg kell bontania!"},
        {"no unit price, no", 100, "", {L("nincs egységára"), L("Nem")}, nullptr},
        {"the order's job bag needs a permission", 100,
         "update karurendelfej set taska = 801 where kod = {REND}; insert into taskatodo (taska, tipus, allapot) values"
         " (801, 9, 1)",
         {L("nincs egységára"), L("Igen"), L("A megrendeléshez tartozó táska beállításai alapján"), L("OK")}, nullptr},
        {"a package's job bag needs a permission", 100, "insert into taskatodo (taska, tipus, allapot) values (802, 9, 2)",
         {L("nincs egységára"), L("Igen"), L("alapján, csak engedéllyel lehet szállítani:\n{P1} [Probléma]\n"), L("OK")},
         nullptr},
    };
    for (const auto& e : esetek) {
        tvxtest::TInstallationScope ny{e.Nyomda};
        // The cases commit their changes. Without this an earlier case's lock or list entry would
        // stop the check before it reaches the one under test.
        Conn()->ExecSQL(L("update karucsomag set statusz = 0; update karurendelfej set taska = null; delete from"
                          " taskatodo; delete from mrmozgasterv; delete from mrrakhelycikk"));
        // Fills in the package number, the package's key and the order's key. "{P1}" doesn't occur
        // inside "{FP1}", because of the brace in front, so the order of the replacements is free.
        const auto kitolt = [&](QString t) {
            return t.replace(L("{P1}"), p1).replace(L("{FP1}"), QString::number(FP1))
                .replace(L("{REND}"), QString::number(FRendel));
        };
        // The case of the package waiting for picking needs no change: P2 with 4 of its 10 pieces
        // allocated is enough.
        if (*e.Sql)
            Db().Exec(kitolt(QString::fromUtf8(e.Sql)));
        const auto elotte = keszletinvariansok::Ujjlenyomat(true);
        TDialogScript s;
        // Steps by two through question and answer. An empty list sets up no dialog, which is
        // right for the cases that raise.
        for (int i = 0; i + 1 < e.Kerdesek.size(); i += 2)
            s.Expect(kitolt(e.Kerdesek[i]), e.Kerdesek[i + 1]);
        TSzallitoraTerv terv;
        if (e.Hiba)
            EXPECT_EQ(tvxtest::RaisedMessage([&] { SzallitoraEllenorzes(FRendel, terv); }),
                      kitolt(QString::fromUtf8(e.Hiba)))
                << e.Nev;
        else
            EXPECT_FALSE(SzallitoraEllenorzes(FRendel, terv)) << e.Nev;
        EXPECT_TRUE(s.Ok()) << e.Nev << ": " << s.Report().toStdString();
        // The check reads and asks but doesn't write; this holds for the refusals by exception and
        // for those by an answer.
        EXPECT_TRUE(keszletinvariansok::Eltero(elotte, keszletinvariansok::Ujjlenyomat(true)).isEmpty()) << e.Nev;
    }
    // Outside package-level stock none of the high-bay, lock or picking checks run.
    Conn()->ExecSQL(L("update karucsomag set statusz = 10; update karurendeltet set egyedi_cikk_ar = 1;"
                      " delete from taskatodo; delete from mrrakhelycikk"));
    // All packages are locked now, yet the check passes without a question, since the order lines
    // have unit prices and the job bag entries are gone.
    TSzallitoraTerv terv;
    EXPECT_TRUE(SzallitoraEllenorzes(FRendel, terv));
    // The plan names the packages allocated to this order; P4 belongs to the other one and isn't
    // in it. Bontas stays false, although P2 is just partly allocated.
    EXPECT_EQ(terv.Csomagok, (QVector<int>{FP1, FP2, FP3}));
    EXPECT_FALSE(terv.Bontas);
}

// Family 5012: the putaway-list removal, the split of the partly allocated
// package and the note are one transaction: a failure at every statement
// leaves every table as it was (the removal's own row too); then the
// package keeps its unallocated rest and the finished line is closed.
TEST_F(KeszaruSzallito, DeliveryFromTheOrderPicksAndDeliversInOneTransaction)
{
    tvxtest::TInstallationScope ny{5012};
    // The unit price is set so that the check doesn't ask about it; the putaway list is then the
    // one question left.
    Db().Exec(L("delete from mrmozgasterv; delete from mrcikk where kod = 801;"
                "insert into mrcikk (kod, cikktipus) values (801, 3);"
                "update karurendeltet set egyedi_cikk_ar = 2"));
    Conn()->ExecSQL(L("insert into mrmozgasterv (mrcikk, csomagkod, betarolas) values (801, $1, true)"), {FP1});
    QList<int> levett;
    // Takes the place of the high bay's own removal. It writes on the suite's connection, so its
    // update belongs to the delivery's transaction and goes back with it when a later statement
    // fails.
    TervixBizonylatGenerator::MagasRaktar().mrCsomagBetarolasiListabolTorol = [&levett](int t, int k, const QString& ok) {
        EXPECT_EQ(t, 3);
        EXPECT_EQ(ok, L("Szállítás"));
        levett << k;
        Conn()->ExecSQL(L("update mrmozgasterv set aktiv = false where csomagkod = $1"), {k});
        return true;
    };
    TSzallitoraTerv terv;
    {
        TDialogScript s;
        s.Expect(L("BETÁROLÁSI listáján"), L("Igen"));
        ASSERT_TRUE(SzallitoraEllenorzes(FRendel, terv));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // The answer "Igen" doesn't remove anything yet. The check writes the package into the plan,
    // and SzallitoraKeszites does the removal later.
    EXPECT_EQ(terv.Betarolasbol, QVector<int>{FP1});
    // Here the packages are handled one by one, so the 4 allocated pieces of P2 have to be split
    // from its other 6 before delivery.
    EXPECT_TRUE(terv.Bontas);
    Ellenoriz("before");
    // The plan is made once and used by each attempt, so the delivery has to work from it without
    // changing it in a way that spoils the next run.
    const int n = keszletinvariansok::HibaMindenUtasitasnal(
        Conn(), [&] { return SzallitoraKeszites(FRendel, terv, 0, TKaruSzallitoAdatok{}) > 0; });
    EXPECT_GT(n, 25);
    Ellenoriz("after the sweep");
    // The list in memory isn't rolled back and collects a key for each attempt that got as far as
    // the removal. That is why its last entry is checked and not its length.
    EXPECT_EQ(levett.last(), FP1);
    EXPECT_EQ(I(L("select count(*) from mrmozgasterv where aktiv")), 0);
    // P2: 4 of its 10 allocated; the 4 went into a new package, delivered; P2 keeps 6 and its mark (none).
    EXPECT_EQ(S(L("select aktiv || '|' || mennyiseg || '|' || coalesce(raklapjel, '-') from karucsomag where kod = $1"),
                {FP2}),
              L("1|6|-"));
    // The new package is found through its parent P2. It received the 4 pieces, lost them to the
    // note and is inactive with 0.
    EXPECT_EQ(S(L("select aktiv || '|' || mennyiseg || '|' || raklapjel from karucsomag where szulocsomag = $1"), {FP2}),
              L("0|0|SZ"));
    // Splitting the package doesn't change the delivered figures: A has 10 of 10 and B has 10 of
    // 16, as with a plain note.
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select statusz || '|' || leszallitott from karurendeltet where rendelfej ="
                                            " %1 order by kod").arg(FRendel)),
              (QStringList{L("30|10"), L("20|10")}));
    EXPECT_EQ(I(L("select count(*) from karuszallfej")), 1);
}


// Two workstations delivering one order at once: the second waits for the
// order's lock, then finds nothing allocated; one note, G1 and G2 hold.
TEST_F(KeszaruSzallito, TwoClientsDeliveringOneOrder)
{
    // A connection of its own is what makes the second client: row locks don't hold up statements
    // of the same session.
    std::unique_ptr<TPgConnection> masik = Db().Connect();
    std::optional<QString> hiba;
    std::atomic<bool> kesz{false};
    {
        // The first note is written but not committed yet, so the lock on the order is still held
        // while the second client starts.
        TPgTransaction tr(Conn(), TPgTransactionMode::New);
        ASSERT_GT(KeszaruSzallitoKeszites(tr, FRendel, TKaruSzallitoAdatok{}), 0);
        // The call in the thread takes no connection and uses the global one, so the switch has to
        // come before the thread starts. Conn() keeps meaning the suite's connection.
        UseGlobalConnection(masik.get());
        std::thread t([&] {
            hiba = tvxtest::RaisedMessage([&] { KeszaruSzallitoKeszites(FRendel, TKaruSzallitoAdatok{}); });
            kesz = true;
        });
        // Checks that the second client really waits for a lock held by the first; without it the
        // test would also pass if the two simply ran one after the other.
        EXPECT_TRUE(tvxtest::ZarraVar(Conn(), masik.get()));
        EXPECT_FALSE(kesz);
        // The commit has to come before the join. The thread waits for this transaction's lock, so
        // joining first would never end.
        tr.Commit();
        t.join();
    }
    // Sets the global connection back before masik is destroyed. The thread has been joined, so
    // hiba can be read without a lock.
    UseGlobalConnection(Conn());
    EXPECT_EQ(hiba, L("Nincs kiutalt mennyiség amihez szállítólevelet lehetne készíteni!"));
    EXPECT_EQ(I(L("select count(*) from karuszallfej")), 1);
    Ellenoriz("after both");
}


// The inter-store note of a move voucher: the lines shown for confirmation,
// head, number, lines and the voucher's link made together; a cancelled
// confirmation and a second note of the voucher write nothing.
class RaktarkoziSzallito : public KeszaruSzallito {
protected:
    // Key of the voucher that moved P1 and P4 to the other warehouse; the note under test is made
    // from it.
    int FMozgas = 0;

    void SetUp() override
    {
        // The base class makes the packages that the lines below update and move.
        KeszaruSzallito::SetUp();
        // Adds the target warehouse with its shelf 21. Only P4 gets an outer order number, so that
        // the note shows both a package with one and a package without.
        Db().Exec(L("insert into karuraktar (kod, nev, varos, utcahsz, irsz) values (2, 'Külső raktár', 'Győr',"
                    " 'Ipar u. 3', '9027'); insert into karurakhely (kod, nev, raktar) values (21, 'B-01', 2);"
                    " update karucikk set partner = 42; update karucsomag set kulsomegrszam = 'PO-77' where kod = ") +
                  QString::number(FP4));
        FMozgas = Keszaru_Csomag_Mozgat({FP1, FP4}, 21, true);
        ASSERT_GT(FMozgas, 0);
    }
    // Puts the global connection back even when a two-client test stopped halfway, before the base
    // class cleans up.
    void TearDown() override
    {
        SetStatementHook(Conn(), nullptr);
        UseGlobalConnection(Conn());
        KeszaruSzallito::TearDown();
    }
    // Confirms (or cancels) the lines the note is about to take.
    static void Megerosites(TDialogScript& s, bool aOk, QStringList* vFejlecek = nullptr)
    {
        // The lambda runs later, when the form opens, and this function has returned by then. Its
        // arguments are therefore captured by value; the list behind vFejlecek has to outlive the
        // script.
        s.ExpectForm(L("TTervixSQLFuttatasForm"), [aOk, vFejlecek](TForm* d) {
            EXPECT_EQ(d->windowTitle(), L("Új Készáru szállító készítése az alábbi tételekkel"));
            if (vFejlecek) {
                auto* v = static_cast<TTervixSQLFuttatasForm*>(d)->TableView1;
                for (int i = 0; i < v->ColumnCount(); ++i)
                    if (v->Columns(i)->Visible())
                        *vFejlecek << v->Columns(i)->Caption();
            }
            return TModalResult(aOk ? mrOk : mrCancel);
        });
    }
};

TEST_F(RaktarkoziSzallito, NoteOfTheMoveVoucherWithItsLinesAndLink)
{
    const auto elotte = keszletinvariansok::Ujjlenyomat(true);
    int fej = -1;
    {
        TDialogScript s;
        Megerosites(s, false);
        // Cancelling the confirmation gives false and sets the key to 0, replacing the -1 it
        // started from.
        EXPECT_FALSE(UjRaktarkoziSzallito(FMozgas, fej, nullptr));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(fej, 0);
    EXPECT_TRUE(keszletinvariansok::Eltero(elotte, keszletinvariansok::Ujjlenyomat(true)).isEmpty());

    QStringList fejlecek;
    {
        // Through the start-up's wiring, as the package move and the voucher list call it.
        FinishedGoodsInit::Initialization();
        TDialogScript s;
        Megerosites(s, true, &fejlecek);
        // The wired function returns the new note's key itself, without an output parameter.
        fej = UjRaktarkoziSzallitoProc(FMozgas);
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // No package has serials: their columns stay hidden.
    EXPECT_EQ(fejlecek, (QStringList{L("Cikkszám"), L("Cikk neve"), L("Csomagszám"), L("Szállítandó"), L("Megjegyzés"),
                                     L("Me.egység"), L("vtsz"), L("Egységár (HUF)"), L("ekaer_ertek"), L("ekaer_suly")}));
    ASSERT_GT(fej, 0);
    const QString szam = L("K") + QString::number(QDate::currentDate().year()) +
                         QStringLiteral("%1").arg(fej, 8, 10, QLatin1Char('0'));
    // For this kind of note, type 2, rendelfej holds the key of the move voucher and not an
    // order's. The source warehouse stands as the sender's name, and the target goes into the
    // note's text.
    EXPECT_EQ(S(L("select szallitotipus || '|' || rendelfej || '|' || partner || '|' || ceg || '|' || megjegyzes ||"
                  " '|' || fuvar || '|' || szallitolevelszama || '|' || x_ins_user from karuszallfej where kod = $1"),
                {fej}),
              QStringLiteral("2|%1|42|Fő raktár|Raktárközi: Külső raktár |0|%2|42").arg(FMozgas).arg(szam));
    const auto csomag = [](int k) { return QStringLiteral("%1").arg(k, 8, 10, QLatin1Char('0')); };
    // Whole packages are listed, 10 and 8 pieces, whatever was allocated of them. The value uses
    // the list price here: 10 x 100 = 1000, not P1's purchase price. The weights are 10 x 250 g =
    // 2.5 and 8 x 5 g = 0.04. A missing order number or job bag is shown as a dash.
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select megnevezes || '|' || mennyiseg || '|' || me || '|' || ear || '|' ||"
                                            " ekaer_ertek || '|' || ekaer_suly || '|' || megjegyzes from karuszalltet"
                                            " where szallfej = %1 order by kod").arg(fej)),
              (QStringList{QStringLiteral("K-100 Doboz (Csomagszám: %1)|10|db|100|1000|2.5|Csomag PO: -,  Táskaszám:"
                                          " 2026/77, Cél: Külső raktár/B-01").arg(csomag(FP1)),
                           QStringLiteral("K-200 Címke (Csomagszám: %1)|8|db|10|80|0.04|Csomag PO: PO-77,  Táskaszám:"
                                          " -, Cél: Külső raktár/B-01").arg(csomag(FP4))}));
    // The link goes both ways: the voucher stores the note's key and number, and this is how a
    // second note is recognised.
    EXPECT_EQ(S(L("select szallfej || '|' || szallito from karubizfej where kod = $1"), {FMozgas}),
              QString::number(fej) + L("|") + szam);

    // The voucher has its note: a second one is refused and writes nothing.
    const auto utana = keszletinvariansok::Ujjlenyomat(true);
    {
        TDialogScript s;
        Megerosites(s, true);
        EXPECT_EQ(tvxtest::RaisedMessage([&] { UjRaktarkoziSzallito(FMozgas, fej, nullptr); }),
                  L("Ehhez a raktárközi mozgáshoz már készült szállítólevél!"));
    }
    EXPECT_TRUE(keszletinvariansok::Eltero(utana, keszletinvariansok::Ujjlenyomat(true)).isEmpty());
}

TEST_F(RaktarkoziSzallito, FailureAtEveryStatementLeavesNothing)
{
    // The lines are read once, before the sweep, and handed to each attempt; the note has to be
    // able to go through them again after a failed run.
    auto tetelek = RaktarkoziSzallitoTetelek(FMozgas);
    const int n = keszletinvariansok::HibaMindenUtasitasnal(Conn(), [&] {
        return RaktarkoziSzallitoKeszites(FMozgas, tetelek.get()) > 0;
    });
    EXPECT_GT(n, 6);
    EXPECT_EQ(I(L("select count(*) from karuszallfej")), 1);
    // One line for each moved package, P1 and P4.
    EXPECT_EQ(I(L("select count(*) from karuszalltet")), 2);
}

// Over random moves (both items, packages with and without a PO number, a
// job bag and serials, quarter quantities), the note's lines by one insert
// equal the insert per line, every column and in order.
TEST_F(RaktarkoziSzallito, LinesByOneInsertEqualTheInsertPerLine)
{
    std::mt19937 g(11918);
    const auto v = [&g](int n) { return int(g() % unsigned(n)); };
    // Gives the note's lines as JSON without their key, since the second set of inserts draws new
    // keys. The rows are still sorted by key, so a different order of insertion is noticed.
    const auto sorok = [](int fej) {
        return S(L("select string_agg((to_jsonb(t) - 'kod')::text, ' | ' order by kod) from karuszalltet t where"
                   " szallfej = $1"),
                 {fej})
            .split(L(" | "), Qt::SkipEmptyParts);
    };
    for (int kor = 0; kor < 6; ++kor) {
        SCOPED_TRACE(kor);
        QVector<int> csomagok;
        for (int i = 0, n = 1 + v(6); i < n; ++i) {
            // Quantities run from 1 to 20.75 in quarters, the purchase price is 0, 12.5 or 25, and
            // about half of the packages have no job bag.
            csomagok << Csomag(1 + v(2), 1 + v(20) + 0.25 * v(4), v(2) == 0 ? QString() : L("2026/9") + QString::number(i),
                               v(3) * 12.5);
            // The two ends of the serial range are drawn separately, so packages with just one of
            // them occur too. Package i uses the range from 100 x i to 100 x i + 99.
            Conn()->ExecSQL(L("update karucsomag set kulsomegrszam = nullif($2, ''), sorszamtol = $3, sorszamig = $4"
                              " where kod = $1"),
                            {csomagok.back(), v(2) == 0 ? QString() : L("PO-") + QString::number(v(50)),
                             v(3) == 0 ? QVariant(100 * i) : QVariant(), v(3) == 0 ? QVariant(100 * i + 99) : QVariant()});
        }
        const int mozgas = Keszaru_Csomag_Mozgat(csomagok, 21, true);
        ASSERT_GT(mozgas, 0);
        auto tetelek = RaktarkoziSzallitoTetelek(mozgas);
        // Both ways of writing the lines run in this transaction, on the same head; the first set
        // is deleted before the second is inserted.
        TPgTransaction tr(Conn());
        const int fej = RaktarkoziSzallitoKeszites(tr, mozgas, tetelek.get());
        const QStringList egyben = sorok(fej);
        EXPECT_EQ(egyben.size(), csomagok.size());
        // The insert per line, as it was, over the same lines.
        Conn()->ExecSQL(L("delete from karuszalltet where szallfej = $1"), {fej});
        // Reads a field of the dataset's current row, so it gives the right values only inside the
        // loop below.
        const auto f = [&tetelek](const char* m) { return tetelek->FieldByName(QString::fromLatin1(m))->AsVariant(); };
        // The name is put together as item number, item name and package number in brackets, and
        // the quantity comes from the field kiutalt.
        for (tetelek->First(); !tetelek->Eof(); tetelek->Next())
            TervixRovid::Vegrehajt(
                L("insert into karuszalltet ( szallfej,cikk,megnevezes,mennyiseg,me,ear, vtsz,ekaer_suly,"
                  "ekaer_ertek,megjegyzes) values ( :szallfej,:cikk,:megnevezes,:mennyiseg,:me,:ear, :vtsz,"
                  ":ekaer_suly,:ekaer_ertek,:megjegyzes)"),
                {{"szallfej", fej},
                 {"cikk", f("cikk")},
                 {"megnevezes", f("cikkszam").toString() + L(" ") + f("cikknev").toString() + L(" (Csomagszám: ") +
                                    f("csomagszam").toString() + L(")")},
                 {"mennyiseg", f("kiutalt")},
                 {"me", f("meegyseg")},
                 {"ear", f("earHUF")},
                 {"vtsz", f("vtsz")},
                 {"ekaer_suly", f("ekaer_suly")},
                 {"ekaer_ertek", f("ekaer_ertek")},
                 {"megjegyzes", f("megjegyzes")}});
        // In JSON a null differs from an empty text, so a column filled with the wrong kind of
        // nothing would also be found.
        EXPECT_EQ(egyben, sorok(fej));
        // Takes back the note and the voucher's link; the packages and the move of the round stay,
        // and the next round makes new ones.
        tr.Rollback();
    }
}

// Two workstations making the note of one move at once: the second waits
// for the voucher's lock, then finds the link and makes nothing.
TEST_F(RaktarkoziSzallito, TwoClientsMakingTheNoteOfOneMove)
{
    std::unique_ptr<TPgConnection> masik = Db().Connect();
    // Both clients use these lines. The first has finished with them before the thread starts, so
    // they are never read by two threads at once.
    auto tetelek = RaktarkoziSzallitoTetelek(FMozgas);
    std::optional<QString> hiba;
    std::atomic<bool> kesz{false};
    {
        TPgTransaction tr(Conn(), TPgTransactionMode::New);
        ASSERT_GT(RaktarkoziSzallitoKeszites(tr, FMozgas, tetelek.get()), 0);
        // As with the order's note, the switch comes before the thread, which calls the form that
        // opens its own transaction on the global connection.
        UseGlobalConnection(masik.get());
        std::thread t([&] {
            hiba = tvxtest::RaisedMessage([&] { RaktarkoziSzallitoKeszites(FMozgas, tetelek.get()); });
            kesz = true;
        });
        EXPECT_TRUE(tvxtest::ZarraVar(Conn(), masik.get()));
        EXPECT_FALSE(kesz);
        // Frees the voucher's row for the waiting client, which then reads the link just
        // committed. The join has to follow the commit, or both sides would wait.
        tr.Commit();
        t.join();
    }
    UseGlobalConnection(Conn());
    EXPECT_EQ(hiba, L("Ehhez a raktárközi mozgáshoz már készült szállítólevél!"));
    EXPECT_EQ(I(L("select count(*) from karuszallfej")), 1);
    // The two lines are those of the first note; the second client was stopped before adding its
    // own.
    EXPECT_EQ(I(L("select count(*) from karuszalltet")), 2);
}


// The order's notes: only its own (an inter-store note with the same key
// in rendelfej is another document), shown in the viewer; the note text
// edited from it with its history.
TEST_F(KeszaruSzallito, NotesOfTheOrder)
{
    const int fej = KeszaruSzallitoKeszites(FRendel, TKaruSzallitoAdatok{});
    // Gives the other document the order's key in rendelfej on purpose: the two differ in
    // szallitotipus, and the list has to look at that as well.
    Conn()->ExecSQL(L("insert into karuszallfej (szallitotipus, rendelfej, partner, szallitolevelszama) values (2, $1,"
                      " 42, 'RAKTARKOZI')"),
                    {FRendel});
    auto q = KaruRendelSzallitolevelekLista(FRendel);
    ASSERT_EQ(q->RecordCount(), 1);
    EXPECT_EQ(q->FieldByName(L("kod"))->AsInteger(), fej);
    EXPECT_FALSE(q->FieldByName(L("kod"))->Visible());
    EXPECT_EQ(q->FieldByName(L("utca"))->DisplayLabel(), L("Utca, hsz"));
    // The sum over the note's three lines: 45000 + 400 + 600.
    EXPECT_EQ(q->FieldByName(L("ekaer_ertek"))->AsFloat(), 46000);
    {
        TDialogScript s;
        s.ExpectForm(L("Tfrm_GetValue"), [](TForm* d) {
            auto* g = qobject_cast<Tfrm_GetValue*>(d);
            // The blanks around the text are there to be removed: "Rámpa 2" is what has to be
            // stored.
            g->m_memo->SetText(L("  Rámpa 2  "));
            g->b_OK->click();
            return g->ModalResult();
        });
        // Works on the dataset's current row, which is the order's one note, and takes the key to
        // update from it.
        SzallitolevelMegjegyzesModositas(q.get());
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(S(L("select megjegyzes from karuszallfej where kod = $1"), {fej}), L("Rámpa 2"));
    // The change leaves one history row, found by the table's name and the note's key.
    EXPECT_EQ(I(L("select count(*) from tervix_history where tablanev = 'karuszallfej' and tablakod = $1"), {fej}), 1);
    TDialogScript s;
    s.ExpectForm(L("TTervixSQLFuttatasForm"), [](TForm* d) {
        EXPECT_EQ(d->windowTitle(), L("Szállítólevél lista"));
        // The viewer offers three actions for the listed notes; closing it with cancel ends the
        // call.
        EXPECT_EQ(static_cast<TTervixSQLFuttatasForm*>(d)->aActions.size(), 3);
        return TModalResult(mrCancel);
    });
    KaruRendelSzallitolevelek(FRendel, nullptr);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

}  // namespace

}  // namespace test_keszaru_szallito
