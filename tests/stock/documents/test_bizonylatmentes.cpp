// Saving a voucher through the engine's routine, without any window: head
// and lines as values, the stock invariants and the rows afterwards, the
// refusals, a failure at every statement rolling everything back, and the
// save inside a transaction of the caller's.

#include "stock/engine/tervixbizonylatmentes.h"
#include "tests/stock/documents/dokumentumfixture.h"

#include "platform/db/pgaftercommit.h"
#include "platform/db/pgtransaction.h"
#include "tests/support/raised.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <functional>

namespace test_bizonylatmentes {

namespace {

using dokumentumteszt::DokumentumSuite;
using TervixBizonylatMentes::Mentes;
using TervixBizonylatMentes::TBizonylat;
using TervixBizonylatMentes::TMentettBizonylat;
using tvxtest::RaisedMessage;

// Builds vouchers as plain values and runs them through Mentes. The tests then read the result
// back with SQL and the fixture's stock helpers.
class BizonylatMentesTest : public DokumentumSuite {
protected:
    // Ar goes into Ertek as a unit price, not a line total: 300 and 200 pieces at 12.5 end up as
    // one row of 500 that still carries 12.5. An omitted Csomag leaves the line without a named
    // package.
    static TKeszletTetel Sor(int Cikk, double Menny, double Ar, const QString& Csomag = QString())
    {
        TKeszletTetel t;
        t.Cikk_Kod = Cikk;
        t.Mennyiseg = Menny;
        t.Ertek = Ar;
        t.Csomag_Kod = Csomag;
        return t;
    }
    static TBizonylat Bizonylat(int Mozgas, std::vector<TKeszletTetel> Sorok)
    {
        TBizonylat b;
        b.Fej.Mozgas_Kod = Mozgas;
        // Receipts and returns count as +1, every other movement as -1. The sign has to agree with
        // the movement's keszletmod in the database, otherwise Mentes refuses the voucher, as the
        // "direction changed since entry" case shows.
        b.Fej.Irany = Mozgas == Bevet || Mozgas == Visszavet ? 1 : -1;
        b.Fej.Beszerzes = Mozgas == Bevet;
        b.Fej.Datum = QDate::currentDate();
        b.Fej.Megjegyzes = QStringLiteral("Importált");
        b.Fej.Szallito = QStringLiteral("SZ-17");
        b.Tetelek = std::move(Sorok);
        return b;
    }
    // Saved and committed in a transaction of the test's own, then the steps after.
    static TMentettBizonylat Mentve(const TBizonylat& b)
    {
        // Declared outside the block so that the result outlives the transaction object.
        TMentettBizonylat m;
        {
            TPgTransaction tr(Conn());
            m = Mentes(tr, b);
            tr.Commit();
        }
        // Runs only once the commit has succeeded and tr is gone; if Mentes or Commit raises, this
        // line is never reached.
        m.Utomuveletek();
        return m;
    }
};

TEST_F(BizonylatMentesTest, AVoucherGivenAsValuesIsSavedWithItsRowsAndTheStockInvariants)
{
    // Has to be taken before the save, because BizonylatMegsertesei below judges the voucher
    // against this earlier stock state.
    const auto elotte = keszletinvariansok::RaktarAllapot();
    const TMentettBizonylat m =
        Mentve(Bizonylat(Bevet, {Sor(Sarzs, 300, 12.5), Sor(Sarzs, 200, 12.5), Sor(Anonim, 40, 3)}));
    // An assertion rather than an expectation, since first() on an empty list is not allowed.
    ASSERT_EQ(m.Kodok().size(), 1);
    const int bizfo = m.Kodok().first();
    EXPECT_EQ(Ertek(QStringLiteral("select concat_ws('|', mozgas, szam, megjegyzes, szallito) from bizfo where kod = $1"),
                    {bizfo})
                  .toString(),
              QStringLiteral("901|") + m.Szam() + QStringLiteral("|Importált|SZ-17"));
    EXPECT_FALSE(m.Szam().isEmpty());
    EXPECT_EQ(Ertek(QStringLiteral("select string_agg(cikk || ':' || mennyiseg || ':' || ertek, ' ' order by cikk)"
                                   " from bizal where kod = $1"),
                    {bizfo})
                  .toString(),
              QStringLiteral("9101:500:12.5 9102:40:3"))
        << "lines of one article and price are one voucher line";
    EXPECT_EQ(Csomagjai(bizfo).size(), 3) << "one line package per package";
    EXPECT_EQ(Raktar(Sarzs), 500.0);
    EXPECT_EQ(Raktar(Anonim), 40.0);
    Invariansok();
    const QStringList h = keszletinvariansok::BizonylatMegsertesei(bizfo, elotte);
    EXPECT_TRUE(h.isEmpty()) << h.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(Conn()->InTransaction());
}

TEST_F(BizonylatMentesTest, TheNewLinesGoInOneStatementKeyedInTheirOrderWithTheirPackages)
{
    int sorIrasok = 0;
    // The space and bracket required after the name keep inserts into bizal_csomag out of the
    // count; the quotes around the name are optional.
    const QRegularExpression sorIras(QStringLiteral("insert into \"?bizal\"? \\("));
    // The lambda holds sorIrasok and sorIras by reference, so the hook is taken off as soon as the
    // save has returned, before the checking queries run.
    SetStatementHook(Conn(), [&](const QString& Sql) { sorIrasok += Sql.contains(sorIras) ? 1 : 0; });
    // Four entries make three voucher lines. The two Sarzs entries share the price 12.5 and merge
    // into 500, while the Anonim entries stay apart because their prices are 3 and 4.
    const TMentettBizonylat m = Mentve(Bizonylat(
        Bevet, {Sor(Anonim, 40, 3), Sor(Sarzs, 300, 12.5), Sor(Anonim, 5, 4), Sor(Sarzs, 200, 12.5)}));
    SetStatementHook(Conn(), nullptr);
    EXPECT_EQ(sorIrasok, 1);
    ASSERT_EQ(m.Kodok().size(), 1);
    const int bizfo = m.Kodok().first();
    EXPECT_EQ(Ertek(QStringLiteral("select string_agg(cikk || ':' || mennyiseg || ':' || ertek, ' ' order by id)"
                                   " from bizal where kod = $1"),
                    {bizfo})
                  .toString(),
              QStringLiteral("9102:40:3 9101:500:12.5 9102:5:4"))
        << "one line per article and price, keyed in the order of their first package";
    // Package rows keep the order of the entries even where lines merged: the 200 entered last
    // comes last, yet points to the same Sarzs line as the 300 entered second.
    EXPECT_EQ(Ertek(QStringLiteral("select string_agg(bizal.cikk || ':' || bizal.ertek || ':' || bc.mennyiseg, ' '"
                                   " order by bc.kod) from bizal_csomag bc join bizal on bizal.id = bc.bizal_id"
                                   " where bizal.kod = $1"),
                    {bizfo})
                  .toString(),
              QStringLiteral("9102:3:40 9101:12.5:300 9102:4:5 9101:12.5:200"));
    EXPECT_EQ(Raktar(Sarzs), 500.0);
    EXPECT_EQ(Raktar(Anonim), 45.0);
    Invariansok();
}

TEST_F(BizonylatMentesTest, ARefusedVoucherWritesNothing)
{
    // Some refusals arrive wrapped in this prefix and others bare, so each case below spells out
    // its complete message.
    const QString hiba = QStringLiteral("Az adott bizonylat rögzítése nem sikerült. A hibaüzenet: ");
    struct TEset {
        const char* Nev;
        const char* Mozgas_Sql;   // the movement changed before the save
        // May be empty, as in the cases that only change the movement; the loop tests it before
        // calling.
        std::function<void(TBizonylat&)> Valtoztatas;
        QString Uzenet;
    };
    const TEset esetek[] = {
        {"no lines", nullptr, [](TBizonylat& b) { b.Tetelek.clear(); }, QStringLiteral("Nincs tétel!")},
        {"direction changed since entry", "update mozgas set keszletmod = -1 where kod = 901", {},
         QStringLiteral("Az adott mozgás iránya megváltozott! Kérem, hogy zárja be az ablakot és indítsa újra a "
                        "bizonylat rögzítését!")},
        {"job bag required", "update mozgas set taska = true where kod = 901", {},
         QStringLiteral("A táskaszám megadása kötelező!")},
        {"unknown job bag", nullptr, [](TBizonylat& b) { b.Fej.Taskaszam = QStringLiteral("NINCS-1"); },
         hiba + QStringLiteral("Ismeretlen táskaszám!")},
        {"cost centre required", "update mozgas set ktghely = true where kod = 901", {},
         hiba + QStringLiteral("A költséghely megadása kötelező, de nincs kitöltve!")},
    };
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Nev);
        // Puts the three flags back first, because a case's update stays in the table and would
        // otherwise make the next case fail for the wrong reason.
        Conn()->ExecSQL(QStringLiteral("update mozgas set keszletmod = 1, taska = false, ktghely = false where kod = 901"));
        if (e.Mozgas_Sql)
            Conn()->ExecSQL(QString::fromUtf8(e.Mozgas_Sql));
        TBizonylat b = Bizonylat(Bevet, {Sor(Sarzs, 300, 12.5)});
        if (e.Valtoztatas)
            e.Valtoztatas(b);
        // Taken after the case has altered the movement, so that only what the save itself leaves
        // behind can show up as a difference.
        const auto elotte = keszletinvariansok::Ujjlenyomat();
        EXPECT_EQ(RaisedMessage([&] {
                      // The refusal leaves the lambda before Commit, and the destructor of tr
                      // rolls back.
                      TPgTransaction tr(Conn());
                      Mentes(tr, b);
                      tr.Commit();
                  }),
                  e.Uzenet);
        EXPECT_FALSE(Conn()->InTransaction());
        EXPECT_EQ(keszletinvariansok::Eltero(elotte, keszletinvariansok::Ujjlenyomat()), QStringList());
    }
}

// A failure at any statement, up to and including the caller's commit,
// leaves every table of the schema as it was.
TEST_F(BizonylatMentesTest, AFailureAtAnyStatementOfTheSaveRollsEverythingBack)
{
    Bevetelezes({{Sarzs, 300, 12.5}, {Anonim, 50, 3}});
    const int csomag = Ertek(QStringLiteral("select min(kod) from cikk_csomag where cikk_kod = $1"), {Sarzs}).toInt();
    // The Sarzs line names its package by code, passed as text; the Anonim line names none.
    const TBizonylat b = Bizonylat(Kiadas, {Sor(Sarzs, 100, 0, QString::number(csomag)), Sor(Anonim, 20, 0)});
    // The lambda is run again and again, so each run opens its own transaction and works from the
    // same constant voucher.
    const int n = keszletinvariansok::HibaMindenUtasitasnal(Conn(), [&] {
        TPgTransaction tr(Conn());
        Mentes(tr, b);
        tr.Commit();
        return true;
    });
    EXPECT_GT(n, 10) << "the sweep went through the whole save";
    // Exactly one issue has taken effect, 300 - 100 here and 50 - 20 below. A failed run that left
    // its stock change behind would make these figures lower.
    EXPECT_EQ(Raktar(Sarzs), 200.0);
    EXPECT_EQ(Raktar(Anonim), 30.0);
    Invariansok();
}

TEST_F(BizonylatMentesTest, InsideTheCallersTransactionTheVoucherJoinsItOrNestsInASavepoint)
{
    Bevetelezes({{Anonim, 50, 3}});
    // Asks for 80 where only 50 are in stock, so the save must raise; the 20 of the next voucher
    // fit.
    const TBizonylat tobb = Bizonylat(Kiadas, {Sor(Anonim, 80, 0)});
    const TBizonylat jo = Bizonylat(Kiadas, {Sor(Anonim, 20, 0)});
    auto kiadasok = [] { return Ertek(QStringLiteral("select count(*) from bizfo where mozgas = 902")).toInt(); };
    {
        TPgTransaction tr(Conn());
        // The caller's own write, used as a marker: it must survive the undone savepoint and later
        // be committed together with the good voucher.
        Conn()->ExecSQL(QStringLiteral("update cikk set nev = 'Hívó írta' where kod = $1"), {Sarzs});
        // Nested: the failed voucher is undone alone and the caller goes on.
        EXPECT_TRUE(RaisedMessage([&] {
            // The exception destroys resz uncommitted, which returns to the savepoint. Without
            // one, PostgreSQL would refuse further statements in the outer transaction after a
            // failed statement.
            TPgTransaction resz(tr, TPgNesting::Savepoint);
            Mentes(resz, tobb);
            resz.Commit();
        }));
        ASSERT_TRUE(Conn()->InTransaction());
        EXPECT_EQ(Ertek(QStringLiteral("select nev from cikk where kod = $1"), {Sarzs}).toString(),
                  QStringLiteral("Hívó írta"));
        EXPECT_EQ(kiadasok(), 0);
        // Joined: the voucher is the caller's work, committed by the caller.
        TMentettBizonylat m = Mentes(tr, jo);
        // Mentes leaves the commit to whoever owns the transaction.
        EXPECT_TRUE(Conn()->InTransaction());
        tr.Commit();
        // The caller commits first and then runs the steps itself, the same order as in Mentve.
        m.Utomuveletek();
    }
    EXPECT_EQ(Ertek(QStringLiteral("select nev from cikk where kod = $1"), {Sarzs}).toString(),
              QStringLiteral("Hívó írta"));
    EXPECT_EQ(kiadasok(), 1);
    EXPECT_EQ(Raktar(Anonim), 30.0);
    Invariansok();
    // Joined, and the caller fails after it: its one transaction object
    // rolls the voucher back with everything else.
    const auto elotte = keszletinvariansok::Ujjlenyomat();
    {
        // Never committed: leaving the block rolls back both the voucher and the renaming. The
        // fingerprint already contains the first good voucher, so that one must remain.
        TPgTransaction tr(Conn());
        Mentes(tr, jo);
        Conn()->ExecSQL(QStringLiteral("update cikk set nev = 'Elveszik' where kod = $1"), {Sarzs});
    }
    EXPECT_FALSE(Conn()->InTransaction());
    EXPECT_EQ(keszletinvariansok::Eltero(elotte, keszletinvariansok::Ujjlenyomat()), QStringList());
}

}  // namespace

}  // namespace test_bizonylatmentes
