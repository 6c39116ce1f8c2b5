// Finished-goods customer orders on the test server: the orders made from
// a bulk-intake row and from a job bag, the copy, the discard of an order
// the opener saved, the order form under its record lock, the order list's
// filters and deletion, the proforma's prepared lines and the confirmation
// letter with its HTML, subject and sending. Head states follow their lines
// after every step, and a failure at any statement of a creation, copy or
// discard leaves every table as it was.

#include "finishedgoods/karurendeles_itemform.h"
#include "hooks/invoicinghooks.h"
#include "hooks/dispatchhooks.h"
#include "finishedgoods/karurendeles_listform.h"
#include "finishedgoods/karuvissza_itemform.h"
#include "finishedgoods/keszarudatamodule.h"

#include "communication/mail/tervixemail.h"
#include "partners/nevek.h"
#include "partners/partner.h"
#include "framework/tervix_zarolasok.h"
#include "framework/tervixjogok.h"
#include "framework/tervixopciotabla.h"
#include "framework/tervixquery.h"
#include "platform/core/datetime.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "platform/gui/dialogs.h"
#include "tests/stock/keszletinvariansok.h"
#include "tests/finishedgoods/karusuite.h"
#include "tests/support/businesssuite.h"
#include "tests/support/globalscopes.h"
#include "tests/support/gridtexts.h"
#include "tests/support/golden.h"
#include "tests/support/masikkliens.h"
#include "tests/support/raised.h"
#include "ui/frmgetvalue.h"
#include "ui/frmtervixsqlfuttatas.h"

#include <QAction>
#include <QDate>
#include <QDateEdit>
#include <QMenu>
#include <QToolButton>
#include <QLineEdit>
#include <QRegularExpression>

#include <QAbstractItemModel>
#include <QTableView>

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <vector>
#include "platform/core/utf8.h"

namespace test_karurendeles {

namespace {

using namespace karurendeles_itemform;
using tvxtest::RaisedMessage;

// The value dialog answered with a number.
TModalResult Ertekkel(TForm* f, double v)
{
    // The script hands over a plain TForm, so the cast gives access to the value field. Clicking
    // the button, instead of returning a fixed result, runs the dialog's own OK handling, and the
    // result that sets is passed back.
    auto* g = qobject_cast<Tfrm_GetValue*>(f);
    g->ce_float->SetValue(v);
    g->b_OK->click();
    return g->ModalResult();
}

// A second client holding the lock of one order until it is destroyed.
struct TMasikKliens : tvxtest::TMasikKliens {
    // The lock is identified by the table name and the key as text. An order form opened on the
    // same order meets this lock, which is how the refusal is tested from both sides.
    TMasikKliens(const QString& Db, int Kod)
        : tvxtest::TMasikKliens(Db, QStringLiteral("karurendelfej"), QString::number(Kod))
    {
    }
};

// Each test starts from empty order tables and the same small set of master data, so keys and
// counts can be written out in the checks. The static helpers run SQL, build orders and
// allocations directly in the tables and check the order states, which keeps the test data
// independent of the code under test.
class KaruRendeles : public tvxtest::KaruSuite {
public:
    static void SetUpTestSuite()
    {
        tvxtest::KaruSuite::SetUpTestSuite();
        // The connection for record locks is opened once for the suite under the user code teszt,
        // which is user 42 in the data below. It is closed before the base class takes the suite
        // down, the reverse of the set-up.
        ZarolasKapcsolat(QStringLiteral("teszt"));
    }
    static void TearDownTestSuite()
    {
        ZarolasZarasa();
        tvxtest::KaruSuite::TearDownTestSuite();
    }

protected:
    void SetUp() override
    {
        // Lines are deleted before heads and partners last. Number 42 is both a partner and the
        // current user, so a 42 in a user column below means the user. K-200 has a list price of
        // 12000 per 1000 pieces, that is 12 a piece, while K-100 and M_300 are priced singly. Job
        // bag 9001 has two finished-goods articles and one with item 0; 9002 has none.
        X(L("delete from karuvisszatet; delete from karuvisszafej; delete from karukiutalasnaplo;"
            " delete from karucsomag; delete from karucikkkeszlet; delete from karurendeltet; delete from karurendelfej;"
            " delete from karucikk; delete from szallit; delete from tervix_history; delete from tvxdb_zarolasok;"
            " delete from taskacikkek; delete from taska; delete from nev; delete from partner;"
            " delete from felhasznalo; delete from termekdij; delete from vtsz; delete from dev; delete from tervixparams;"
            "insert into felhasznalo (kod, userkod, nev, beosztas) values (42, 'teszt', 'Teszt Elek', 'értékesítő'),"
            " (7, 'kovacs', 'Kovács Béla', null);"
            "insert into partner (code, company, zip, city, street, tel, iso_orszagkod, nyomdaszallit, belsos) values"
            " (42, 'Vevő Kft.', '1111', 'Budapest', 'Fő u. 1.', '06-1-111', 'HU', true, 7),"
            " (43, 'Másik Bt.', '6720', 'Szeged', 'Kapu u. 3.', '06-62', 'HU', false, null);"
            "insert into nev (kod, partner, nev, tel, email, alapertelmezett) values"
            " (501, 42, 'Kiss <Anna> & Co', '06-30-1', 'anna@vevo.hu', true), (502, 42, 'Nagy Ödön', null, null, false);"
            "insert into vtsz (kod, nev, afa) values ('4819', 'Doboz', 27);"
            "insert into termekdij (kod, nev, ar, vtsz, szamlaszoveg) values"
            " (7, 'Papír', 50, '4819', 'A(z) <csere> termékdíja <Ft> Ft'), (8, 'Ingyenes', 0, '4819', 'semmi');"
            "insert into dev (dev, nev, arfolyam) values ('EUR', 'Euró', 400), ('HUF', 'Forint', 1);"
            "insert into karucikk (kod, partner, cikkszam, cikkszam2, nev, meegyseg, listaar, listaardb, arfolyam,"
            " afa, tomeg, termekdij, fsc_minosites, rendelesiegyseg) values"
            " (1, 42, 'K-100', 'X1', 'Doboz', 'db', 100, 1, 1, 27, 50, 7, null, 1),"
            " (2, 42, 'K-200', null, 'Címke', 'db', 12000, 1000, 1, 27, null, 8, 'FSC Mix 70%', 1),"
            " (3, 43, 'M_300', null, 'Tasak', 'db', 20, 1, 1, 5, 10, null, null, 1);"
            "insert into taska (szam, taskaszam, cim, partner, szallitas) values"
            " (9001, '26/9001', 'Doboz', 42, '2026-03-01 10:00'), (9002, '26/9002', 'Szórólap', 42, null);"
            "insert into taskacikkek (taska, keszarucikkkod, db, nev) values (9001, 1, 500, 'Doboz'),"
            " (9001, 2, 3000, 'Címke'), (9001, 0, 3, 'Nem készáru'), (9002, 0, 10, 'Szórólap')"));
        // The table of parameters has just been emptied, so the options held in memory are dropped
        // with it.
        FreeGlobalOpcioTabla();
        TervixJogok::FelhasznaloJogai() = {1820, 1830, 1831};
        // The hooks are global. They are cleared before and after each test, because the handlers
        // the tests install refer to locals that are gone once the test returns.
        DispatchHooks.KaruCikkValasztasProc = nullptr;
        InvoicingHooks.KaruProformaSzerkesztoProc = nullptr;
    }
    void TearDown() override
    {
        tvxtest::KaruSuite::TearDown();
        DispatchHooks.KaruCikkValasztasProc = nullptr;
        InvoicingHooks.KaruProformaSzerkesztoProc = nullptr;
        FreeGlobalOpcioTabla();
        keszarudatamodule::KeszaruData_Felszabaditas();
    }
    static QString E(const QString& sql) { return Db().QueryValue(sql); }
    // A null or any text that is not a number comes back as 0, so a check for 0 cannot tell an
    // empty result from a zero; counts are not affected.
    static int I(const QString& sql) { return E(sql).toInt(); }
    static void X(const QString& sql) { Db().Exec(sql); }

    // A head's state follows its lines (the order-state rules): a pending
    // line makes it 20, only finished lines 30.
    static QStringList A3()
    {
        // Collects the broken rules as text, so an empty list means that the states agree, and a
        // failed comparison prints which order is wrong and how.
        QStringList r;
        for (auto q = keszletinvariansok::Lekerdezes(
                 L("select f.kod, f.statusz, count(t.kod), count(*) filter (where t.statusz = 20),"
                   " count(*) filter (where t.statusz in (2, 5, 8, 10)), count(*) filter (where t.statusz = 30)"
                   " from karurendelfej f left join karurendeltet t on t.rendelfej = f.kod group by f.kod, f.statusz"));
             !q->Eof(); q->Next()) {
            const int kod = q->Fields()[0]->AsInteger(), s = q->Fields()[1]->AsInteger();
            // Heads at 30 or above and heads without lines are left out. An open line is one in
            // state 2, 5, 8 or 10: a head with a finished and an open line passes in whatever
            // state it is, while a single line in state 20 requires the head to be at 20.
            if (s >= 30 || q->Fields()[2]->AsInteger() == 0)
                continue;
            if (q->Fields()[3]->AsInteger() > 0 && s != 20)
                r << QStringLiteral("A3 order %1: a pending line, state %2").arg(kod).arg(s);
            else if (q->Fields()[3]->AsInteger() == 0 && q->Fields()[4]->AsInteger() == 0 &&
                     q->Fields()[5]->AsInteger() > 0 && s != 30)
                r << QStringLiteral("A3 order %1: only finished lines, state %2").arg(kod).arg(s);
        }
        // Lines of a cancelled head are cancelled too.
        if (I(L("select count(*) from karurendeltet t join karurendelfej f on f.kod = t.rendelfej"
                " where f.statusz = 40 and t.statusz <> 40")) > 0)
            r << L("A3: a line of a cancelled order is open");
        return r;
    }
    // Every failure at a statement of the operation leaves all tables as they were.
    static int Sopres(const std::function<bool()>& Muvelet, const std::function<void(TDialogScript&)>& Parbeszedek = {})
    {
        // An operation broken off halfway leaves scripted dialogs unanswered, which is expected
        // here, so the reports of the scripts are silenced for the sweep and turned back into test
        // failures afterwards.
        TDialogScript::SetFailureHandler([](const QString&) {});
        const int n = keszletinvariansok::HibaMindenUtasitasnal(Conn(), [&] {
            // The operation runs many times, once for each point of failure, so it needs a new
            // script in each run; one shared script would be used up after the first. The returned
            // count lets the callers prove that enough statements were reached.
            TDialogScript s;
            if (Parbeszedek)
                Parbeszedek(s);
            return Muvelet();
        });
        TDialogScript::SetFailureHandler([](const QString& text) { ADD_FAILURE() << text.toStdString(); });
        return n;
    }
    // An order of partner 42 in the state with lines (item, quantity, state).
    static int Rendeles(int aStatusz, const std::vector<std::tuple<int, double, int>>& aSorok,
                        const char* aSzam = nullptr)
    {
        // The counter is static, so the numbers R-1, R-2 and so on go on through the suite and two
        // orders of one test do not share a number.
        static int sorszam = 0;
        const QString szam = aSzam ? QString::fromLatin1(aSzam) : QStringLiteral("R-%1").arg(++sorszam);
        // The number is filled in last on purpose: it may hold a place marker itself, as A%1 does,
        // and a later arg call would replace that. Apostrophes are doubled because the text is
        // pasted into the statement, so X'1 arrives as X'1.
        const int kod = I(QStringLiteral("insert into karurendelfej (partner, ceg, statusz, megrendelesszam, kelt)"
                                         " values (42, 'Vevő Kft.', %1, '%2', '2026-02-01 09:00') returning kod")
                              .arg(aStatusz)
                              .arg(QString(szam).replace(QLatin1Char('\''), QStringLiteral("''"))));
        // The line takes its name and number from the item but gets no own price. Tests that need
        // one set it afterwards; the others work with the list price or with an unpriced line.
        for (const auto& [cikk, m, s] : aSorok)
            X(QStringLiteral("insert into karurendeltet (rendelfej, cikk, cikknev, cikkszam, mennyiseg, statusz)"
                             " select %1, kod, nev, cikkszam, %2, %3 from karucikk where kod = %4")
                  .arg(kod)
                  .arg(m)
                  .arg(s)
                  .arg(cikk));
        return kod;
    }
    // An allocation of m pieces of a new package of the item to the line.
    static void Kiutal(int aSor, int aCikk, double aM)
    {
        // The package holds twice the allocated quantity, so half of it stays free. For m = 2 the
        // package and the stock gain 4.
        const int cs = I(QStringLiteral("insert into karucsomag (cikk, mennyiseg, aktiv) values (%1, %2, 1) returning kod")
                             .arg(aCikk)
                             .arg(aM * 2));
        // An allocation is held in three places: the journal, the line and the item's stock. All
        // three are written together, because the discard has to bring each of them back. The
        // stock row is created on the first allocation of an item and added to on the next one.
        X(QStringLiteral("insert into karukiutalasnaplo (aktiv, rendeltet, csomag, mennyiseg) values (1, %1, %2, %3);"
                         "update karurendeltet set kiutalt = kiutalt + %3 where kod = %1;"
                         "insert into karucikkkeszlet (cikk, mennyiseg, kiutalt) values (%4, %5, %3)"
                         " on conflict (cikk) do update set mennyiseg = karucikkkeszlet.mennyiseg + %5,"
                         " kiutalt = karucikkkeszlet.kiutalt + %3")
              .arg(aSor)
              .arg(cs)
              .arg(aM)
              .arg(aCikk)
              .arg(aM * 2));
    }
};

// --- Creation from a bulk-intake row ------------------------------------------------------

TEST_F(KaruRendeles, BulkIntakeRowMakesOneOrderWithOneLine)
{
    struct TEset {
        const char* Nev;
        int Partner, Cikk;
        qint64 Tol, Ig;
        bool Szam;       // the order gets a number
        bool Sorszam;    // the line keeps the serial range
    } esetek[] = {
        {"item with a serial range", 42, 1, 100, 199, true, true},
        {"serial start without end", 42, 1, 100, 0, true, false},
        {"without partner", 0, 3, 0, 0, false, false},
    };
    // The call takes the end of the serial range before its start, so Ig stands ahead of Tol. In
    // the second case the range 100 to 0 has no end, and the line is expected without prefix,
    // start or end.
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.Nev);
        int kod = 0;
        ASSERT_TRUE(KaruRendeles_Uj(kod, e.Partner, e.Cikk, e.Ig, e.Tol, L("S-"), L("PO-9"),
                                    QDateTime(QDate(2026, 2, 3), QTime(8, 0)), 25));
        // concat_ws leaves out nulls together with their separator. Without a partner the number
        // is null, so the comparison with an empty text is null as well and the field vanishes:
        // the expected 0|PO-9|5||2026-02-03 has its double bar reduced to one to match.
        EXPECT_EQ(E(QStringLiteral("select concat_ws('|', coalesce(partner, 0), kulsomegrszam, statusz,"
                                   " megrendelesszam <> '', to_char(kelt, 'YYYY-MM-DD')) from karurendelfej where kod = %1")
                        .arg(kod)),
                  QStringLiteral("%1|PO-9|5|%2|2026-02-03").arg(e.Partner).arg(e.Szam ? L("t") : QString()).replace(
                      QStringLiteral("||"), QStringLiteral("|")));
        EXPECT_EQ(E(QStringLiteral("select concat_ws('|', cikk, cikkszam, mennyiseg, statusz, coalesce(sorszamelotag, '-'),"
                                   " coalesce(sorszamtol, 0), coalesce(sorszamig, 0)) from karurendeltet"
                                   " where rendelfej = %1")
                        .arg(kod)),
                  e.Sorszam ? L("1|K-100|25|5|S-|100|199")
                            : QStringLiteral("%1|%2|25|5|-|0|0").arg(e.Cikk).arg(e.Cikk == 1 ? L("K-100") : L("M_300")));
        // The head gets the address of partner 42 and, as the contact, the one marked as default.
        // The order without a partner has nothing to compare here.
        if (e.Partner == 42) {
            EXPECT_EQ(E(QStringLiteral("select concat_ws('|', ceg, isz, varos, kontakt, tel) from karurendelfej"
                                       " where kod = %1")
                            .arg(kod)),
                      L("Vevő Kft.|1111|Budapest|Kiss <Anna> & Co|06-30-1"));
        }
        EXPECT_EQ(A3(), QStringList());
    }
}

TEST_F(KaruRendeles, BulkIntakeRowWithAMissingItemWritesNothing)
{
    // The fingerprint of all tables is taken before the call, since a count of orders alone would
    // miss a change elsewhere, such as a head written before the item was looked up.
    const auto elotte = keszletinvariansok::Ujjlenyomat(true);
    int kod = 0;
    EXPECT_EQ(RaisedMessage([&] { KaruRendeles_Uj(kod, 42, 999, 0, 0, {}, L("PO"), QDateTime::currentDateTime(), 1); }),
              L("A keresett cikk nem található!"));
    EXPECT_EQ(keszletinvariansok::Eltero(elotte, keszletinvariansok::Ujjlenyomat(true)), QStringList());
}

// A4: a failure at every statement of each creation, the copy and the discard.
TEST_F(KaruRendeles, AFailureAtAnyStatementLeavesEveryTableAsItWas)
{
    // The lower bounds on the number of statements keep the sweep honest: an operation that
    // returned early would otherwise pass without having been broken anywhere inside.
    EXPECT_GT(Sopres([] {
                  int kod = 0;
                  return KaruRendeles_Uj(kod, 42, 1, 20, 10, L("S"), L("PO"), QDateTime::currentDateTime(), 3);
              }),
              4);
    const int forras = Rendeles(10, {{1, 5, 10}, {2, 3000, 10}});
    EXPECT_GT(Sopres([&] { return KaruRendeles_Masolas(forras) > 0; }), 4);
    const int fej = Rendeles(5, {{1, 4, 5}});
    // Two allocations, 2 and 1 of the line's 4 pieces, make the discard reverse more than one, so
    // a failure can also fall between the two.
    Kiutal(I(QStringLiteral("select kod from karurendeltet where rendelfej = %1").arg(fej)), 1, 2);
    Kiutal(I(QStringLiteral("select kod from karurendeltet where rendelfej = %1").arg(fej)), 1, 1);
    EXPECT_GT(Sopres([&] {
                  KaruRendeles_Elvetes(fej);
                  return true;
              }),
              6);
    // The order is written first and shown in the form afterwards, so each run needs an answer
    // ready for the form; mrCancel closes it without a change.
    EXPECT_GT(Sopres([] {
                  int kod = 0;
                  return KaruRendeles_Taskabol(kod, 9001, nullptr);
              },
                     [](TDialogScript& s) { s.ExpectForm(L("TfrmKaruRendeles_Item"), [](TForm*) { return mrCancel; }); }),
              5);
    EXPECT_EQ(A3(), QStringList());
}

// --- Copy, job bag, discard ----------------------------------------------------------------

TEST_F(KaruRendeles, ACopyKeepsTheLeadTimeInWholeDaysAndFiveLinesWithoutPrices)
{
    // The source repeats items and holds a finished line on purpose: the copy must keep five
    // separate lines in their order, merge none, and set each to state 5.
    const int forras = Rendeles(10, {{1, 5, 10}, {2, 3000, 10}, {1, 7, 10}, {3, 1, 30}, {2, 10, 10}});
    // Order date and delivery date lie 5 days and 12 hours apart. The approval, the own prices,
    // the discount, the notes and the serial range are filled in so that the checks below can show
    // they are not carried over.
    X(QStringLiteral("update karurendelfej set kelt = '2026-01-10 08:00', szallitas_datuma = '2026-01-15 20:00',"
                     " x_cnf_user = 7, x_cnf_date = now(), belso = 'belső', kulsomegrszam = 'PO-1' where kod = %1;"
                     "update karurendeltet set egyedi_cikk_ar = 99, kedvezmeny = 5, megjegyzes = 'm', sorszamtol = 1,"
                     " sorszamig = 9 where rendelfej = %1")
          .arg(forras));
    int kod = 0;
    ASSERT_TRUE(KaruRendeles_ItemCopy(kod, forras, nullptr));
    // The new order is dated now and delivered 5 whole days later. It has its own number, no
    // approval and the current user as its creator, while the internal note and the partner's
    // order number come along.
    EXPECT_EQ(E(QStringLiteral("select concat_ws('|', statusz, extract(day from szallitas_datuma - kelt),"
                               " kelt > now() - interval '1 minute', x_cnf_date is null, belso, kulsomegrszam,"
                               " x_ins_user, megrendelesszam <> (select megrendelesszam from karurendelfej where kod = %2))"
                               " from karurendelfej where kod = %1")
                    .arg(kod)
                    .arg(forras)),
              L("5|5|t|t|belső|PO-1|42|t"));
    EXPECT_EQ(E(QStringLiteral("select string_agg(concat_ws(':', cikk, cikknev, cikkszam, mennyiseg, statusz,"
                               " coalesce(egyedi_cikk_ar, 0), coalesce(kedvezmeny, 0), coalesce(megjegyzes, '-'),"
                               " coalesce(sorszamtol, 0)), ' ' order by kod) from karurendeltet where rendelfej = %1")
                    .arg(kod)),
              L("1:Doboz:K-100:5:5:0:0:-:0 2:Címke:K-200:3000:5:0:0:-:0 1:Doboz:K-100:7:5:0:0:-:0"
                " 3:Tasak:M_300:1:5:0:0:-:0 2:Címke:K-200:10:5:0:0:-:0"));
    // Key 0 stands for no order and is refused with an exception before anything is copied.
    EXPECT_EQ(RaisedMessage([&] { KaruRendeles_ItemCopy(kod, 0, nullptr); }), L("Hibás azonosító (0)!"));
    EXPECT_EQ(A3(), QStringList());
}

// Over random job bags of finished-goods articles (names, second numbers
// and list prices empty or given, other articles between them), the order's
// lines by one insert equal the insert per article.
TEST_F(KaruRendeles, TheJobBagsLinesByOneInsertEqualAnInsertPerArticle)
{
    // The fixed seed gives the same job bags on each run, so a failing round can be repeated; the
    // helper below yields numbers from 0 up to n - 1.
    std::mt19937 g(11921);
    const auto v = [&g](int n) { return int(g() % unsigned(n)); };
    // Reads the lines of the order with the highest key, so it serves both ways of creation. A
    // missing price reads as -1, which keeps it apart from a price of 0.
    const QString sorok = L("select string_agg(concat_ws(':', cikk, coalesce(cikknev, '-'), coalesce(cikkszam, '-'),"
                            " mennyiseg, coalesce(egyedi_cikk_ar, -1), statusz), ' ' order by kod) from karurendeltet"
                            " where rendelfej = (select max(kod) from karurendelfej)");
    for (int kor = 0; kor < 6; ++kor) {
        SCOPED_TRACE(kor);
        X(QStringLiteral("delete from taskacikkek where taska = 9001; update karucikk set nev = %1, cikkszam2 = %2,"
                         " listaar = %3 where kod = 2")
              .arg(v(2) == 0 ? L("null") : L("'Címke \"ő\"'"), v(2) == 0 ? L("null") : L("'X2'"),
                   v(2) == 0 ? L("null") : QString::number(v(1000) / 8.0)));
        // One to eight articles a round, about a quarter of them with item 0, which the order must
        // skip. Quantities go in quarters and list prices in eighths, both exact in binary, so
        // that rounding cannot cause a difference.
        for (int i = 0, n = 1 + v(8); i < n; ++i)
            X(QStringLiteral("insert into taskacikkek (taska, keszarucikkkod, db, nev) values (9001, %1, %2, 'x')")
                  .arg(v(4) == 0 ? 0 : 1 + v(3))
                  .arg(v(10000) / 4.0));
        // A bag without a finished-goods article would be refused with a message instead of giving
        // an order, so at least one is added.
        if (I(L("select count(*) from taskacikkek where taska = 9001 and keszarucikkkod > 0")) == 0)
            X(L("insert into taskacikkek (taska, keszarucikkkod, db, nev) values (9001, 1, 1, 'x')"));
        QString vart;
        {
            // An insert per article, rolled back.
            TPgTransaction tr(Conn());
            const int fej = Conn()
                                ->QueryValue(L("insert into karurendelfej (kelt, taska) values (current_date, 9001)"
                                               " returning kod"))
                                .toInt();
            for (const QString& k : Db().QueryRows(L("select tc.kod from taskacikkek tc where tc.taska = 9001 and"
                                                     " coalesce(tc.keszarucikkkod, 0) > 0 order by tc.kod")))
                Conn()->ExecSQL(L("insert into karurendeltet (rendelfej, cikk, cikknev, cikkszam, mennyiseg,"
                                  " egyedi_cikk_ar) select $1, kc.kod, kc.nev, kc.cikkszam, tc.db, kc.listaar from"
                                  " taskacikkek tc join karucikk kc on kc.kod = tc.keszarucikkkod where tc.kod = $2"),
                                {fej, k.toInt()});
            // Read through Conn() and before the rollback: the rows are not committed, so another
            // connection would not see them.
            vart = Conn()->QueryValue(sorok).toString();
            tr.Rollback();
        }
        int kod = 0;
        TDialogScript s;
        s.ExpectForm(L("TfrmKaruRendeles_Item"), [](TForm*) { return mrCancel; });
        ASSERT_TRUE(KaruRendeles_Taskabol(kod, 9001, nullptr));
        EXPECT_EQ(E(sorok), vart);
    }
}

TEST_F(KaruRendeles, TheOrderMadeFromAJobBagOpensInTheForm)
{
    int kod = 0;
    TDialogScript n;
    // The refusals are queued in the order of the calls: 9002 exists but its one article has item
    // 0, and 9999 does not exist. Both return false, and the count below shows that neither left a
    // head behind.
    n.Expect(L("Ehhez a táskához nem tartoznak készárus táskacikkek!"), L("OK"));
    n.Expect(L("Ismeretlen táska!"), L("OK"));
    EXPECT_FALSE(KaruRendeles_Taskabol(kod, 9002, nullptr));
    EXPECT_FALSE(KaruRendeles_Taskabol(kod, 9999, nullptr));
    EXPECT_TRUE(n.Ok()) << n.Report().toStdString();
    EXPECT_EQ(I(L("select count(*) from karurendelfej")), 0);

    TDialogScript s;
    int lathato = 0, sorok = 0;
    // By the time the form opens the order is in the database, so the form can be asked for its
    // key and lines. Of the three articles two became lines, as the third is not a finished-goods
    // item.
    s.ExpectForm(L("TfrmKaruRendeles_Item"), [&](TForm* f) {
        auto* r = qobject_cast<TfrmKaruRendeles_Item*>(f);
        lathato = r->SelectedKey;
        sorok = r->qTetelek->RecordCount();
        EXPECT_EQ(r->edTaskaszam->EditValue().toString(), L("26/9001"));
        return mrCancel;
    });
    ASSERT_TRUE(KaruRendeles_Taskabol(kod, 9001, nullptr));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(lathato, kod);
    EXPECT_EQ(sorok, 2);
    // Closing the form with mrCancel does not undo the order. The delivery date comes from the job
    // bag and is also kept as the original date.
    EXPECT_EQ(E(QStringLiteral("select concat_ws('|', partner, taska, taskaszam, megjegyzes, nyomda_szallit,"
                               " to_char(szallitas_datuma, 'YYYY-MM-DD'), to_char(eredeti_szallitas_datuma, 'YYYY-MM-DD'),"
                               " x_ins_user, megrendelesszam like '0042/%') from karurendelfej where kod = %1")
                    .arg(kod)),
              L("42|9001|26/9001|Táskaszám:26/9001|1|2026-03-01|2026-03-01|42|t"));
    // Unlike the lines of a bulk-intake row, these get the item's list price as their own price:
    // 100 for K-100 and 12000, the price of 1000 pieces, for K-200.
    EXPECT_EQ(E(QStringLiteral("select string_agg(concat_ws(':', cikk, mennyiseg, egyedi_cikk_ar, statusz), ' '"
                               " order by kod) from karurendeltet where rendelfej = %1")
                    .arg(kod)),
              L("1:500:100:5 2:3000:12000:5"));
    EXPECT_EQ(I(L("select count(*) from tvxdb_zarolasok")), 0) << "the lock goes with the form";
}

// "Mégsem" on an order the opener saved marks it and its lines 40 and
// reverses their allocations; on an order that existed it drops the edits.
TEST_F(KaruRendeles, CancellingAnOrderTheOpenerSavedDiscardsIt)
{
    // The opener asks for the item and the quantity before it shows the form, so the value dialog
    // comes first in the script and the form already has a line.
    DispatchHooks.KaruCikkValasztasProc = [](int& c, int) {
        c = 1;
        return true;
    };
    TDialogScript s;
    s.ExpectForm(L("Tfrm_GetValue"), L("OK"));
    s.ExpectForm(L("TfrmKaruRendeles_Item"), [&](TForm* f) {
        auto* r = qobject_cast<TfrmKaruRendeles_Item*>(f);
        EXPECT_TRUE(r->UjRendeles);
        EXPECT_EQ(r->qTetelek->RecordCount(), 1);
        // Another window allocated meanwhile.
        Kiutal(r->qTetelek->FieldByName(L("kod"))->AsInteger(), 1, 1);
        r->btnMegsem->click();
        return r->ModalResult();
    });
    s.Expect(L("Biztosan elveti a változtatásait?"), L("Igen"));
    int kod = 0;
    EXPECT_FALSE(KaruRendeles_ItemAppend(kod, nullptr, 0, false, L("PO-5")));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    // The discarded order stays in the table with state 40 and keeps its partner order number; it
    // is not deleted. The line's allocated quantity is back at 0.
    EXPECT_EQ(E(L("select concat_ws('|', f.statusz, t.statusz, t.kiutalt, f.kulsomegrszam, f.partner) from karurendelfej f"
                  " join karurendeltet t on t.rendelfej = f.kod")),
              L("40|40|0|PO-5|42"));
    // The same reversal seen from the other side: no active journal entry, nothing allocated in
    // the item's stock, and no dispatch row.
    EXPECT_EQ(E(L("select concat_ws('|', (select sum(aktiv) from karukiutalasnaplo), (select kiutalt from karucikkkeszlet"
                  " where cikk = 1), (select count(*) from szallit))")),
              L("0|0|0"));

    // The counterpart with an order that was there before: the same button and the same question,
    // but the answer drops the changed contact and leaves the order in state 10.
    const int regi = Rendeles(10, {{1, 5, 10}});
    X(QStringLiteral("update karurendelfej set kontakt = 'Régi' where kod = %1").arg(regi));
    TDialogScript m;
    m.ExpectForm(L("TfrmKaruRendeles_Item"), [&](TForm* f) {
        auto* r = qobject_cast<TfrmKaruRendeles_Item*>(f);
        r->qData->FieldByName(L("kontakt"))->SetAsString(L("Új"));
        r->btnMegsem->click();
        return r->ModalResult();
    });
    m.Expect(L("Biztosan elveti a változtatásait?"), L("Igen"));
    EXPECT_FALSE(KaruRendeles_ItemEdit(regi, nullptr));
    EXPECT_TRUE(m.Ok()) << m.Report().toStdString();
    EXPECT_EQ(E(QStringLiteral("select concat_ws('|', kontakt, statusz) from karurendelfej where kod = %1").arg(regi)),
              L("Régi|10"));
    EXPECT_EQ(A3(), QStringList());
}

// The form holds the order's lock: a second client is refused with the
// holder's name; saving and closing release it.
TEST_F(KaruRendeles, TheFormEditsTheOrderUnderItsRecordLock)
{
    const int kod = Rendeles(10, {{1, 5, 10}});
    QString masik;
    TDialogScript s;
    s.ExpectForm(L("TfrmKaruRendeles_Item"), [&](TForm* f) {
        auto* r = qobject_cast<TfrmKaruRendeles_Item*>(f);
        // The second client tries while the form is open and is destroyed at the end of the
        // statement, so it cannot hold up the save that follows.
        masik = TMasikKliens(Db().Name(), kod).Eredmeny();
        r->qData->FieldByName(L("tel"))->SetAsString(L("06-99"));
        r->btnOK->click();
        return r->ModalResult();
    });
    EXPECT_TRUE(KaruRendeles_ItemEdit(kod, nullptr));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_TRUE(masik.contains(L("Az adott elem már zárolva van! Felhasználói név: Teszt Elek"))) << masik.toStdString();
    // The save went through and recorded the current user, and the empty lock table shows that the
    // lock went with the form.
    EXPECT_EQ(E(QStringLiteral("select concat_ws('|', tel, x_mod_user) from karurendelfej where kod = %1").arg(kod)),
              L("06-99|42"));
    EXPECT_EQ(I(L("select count(*) from tvxdb_zarolasok")), 0);
    {
        // Held by the other client: the form does not open.
        TMasikKliens tarto(Db().Name(), kod);
        // Makes sure the other client really got the lock; otherwise the refusal below would test
        // nothing. It holds the lock until the end of the block.
        ASSERT_EQ(tarto.Eredmeny(), L("OK"));
        // No form is scripted here. The opening has to fail with an exception that names the
        // holder, user 7, before a form appears.
        const auto hiba = RaisedMessage([&] { KaruRendeles_ItemEdit(kod, nullptr); });
        ASSERT_TRUE(hiba.has_value());
        EXPECT_TRUE(hiba->contains(L("Kovács Béla"))) << hiba->toStdString();
    }
}

// The form shows the order's state and partner by their names, and the list
// its orders' states by name.
TEST_F(KaruRendeles, TheFormAndTheListShowTheStateAndThePartnerByName)
{
    const int kod = Rendeles(10, {{1, 5, 10}});
    TDialogScript s;
    s.ExpectForm(L("TfrmKaruRendeles_Item"), [&](TForm* f) {
        auto* r = qobject_cast<TfrmKaruRendeles_Item*>(f);
        EXPECT_EQ(r->edStatusz->Text(), L("Jóváhagyott"));
        EXPECT_EQ(r->edPartner->Text(), L("Vevő Kft."));
        return mrCancel;
    });
    KaruRendeles_ItemEdit(kod, nullptr);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();

    Rendeles(5, {{1, 1, 5}});
    Rendeles(30, {{1, 1, 30}});
    std::unique_ptr<TfrmKaruRendeles_Lista, TFormDeleter> l(CreateForm<TfrmKaruRendeles_Lista>(nullptr));
    // The list's own query is replaced by one in key order, so the last three rows are known to be
    // the orders made in this test. The grid and its display of the state stay as they are.
    l->qData->Close();
    l->qData->SetSQLText(L("select * from karurendelfej order by kod"));
    l->qData->Open();
    QStringList nevek;
    // The texts are read from the table view inside the grid, that is, after the code has been
    // turned into a name; the dataset itself would give the number.
    auto* v = l->cxGrid1->findChild<QTableView*>();
    ASSERT_NE(v, nullptr);
    QAbstractItemModel* m = v->model();
    // The column is found by its caption, so moving columns does not break the test, and the check
    // that follows reports a missing one.
    int oszlop = -1;
    for (int c = 0; c < m->columnCount(); ++c)
        if (m->headerData(c, Qt::Horizontal).toString() == L("Státusz"))
            oszlop = c;
    ASSERT_GE(oszlop, 0);
    for (int r = 0; r < m->rowCount(); ++r)
        nevek << m->index(r, oszlop).data().toString();
    EXPECT_EQ(nevek.mid(nevek.size() - 3), QStringList({L("Jóváhagyott"), L("Tervezett"), L("Leszallitott")}));
}

// The lines grid shows quantities and HUF sums in their grouped formats.
TEST_F(KaruRendeles, TheListsLinesShowQuantitiesAndSumsGrouped)
{
    // K-100 is priced by the piece: 400 × 3000 = 1 200 000 and 12000 × 3000 = 36 000 000. The
    // footer adds them up to 37 200 000, which with 27 % VAT makes 47 244 000.
    const int kod = Rendeles(10, {{1, 400, 10}, {1, 12000, 10}});
    X(QStringLiteral("update karurendeltet set egyedi_cikk_ar = 3000 where rendelfej = %1").arg(kod));
    std::unique_ptr<TfrmKaruRendeles_Lista, TFormDeleter> l(CreateForm<TfrmKaruRendeles_Lista>(nullptr));
    l->Init(nullptr);
    // The lines grid follows the current order, so the list has to stand on it before the rows are
    // counted.
    ASSERT_TRUE(l->qData->Locate(QStringLiteral("kod"), kod));
    TcxGridDBTableView* v = l->tvTetelek;
    ASSERT_EQ(v->ViewData()->RowCount(), 2);
    QStringList kapott;
    for (int r = 0; r < 2; ++r)
        for (const char* mezo : {"mennyiseg", "teljes_ertek_huf"})
            kapott << v->ViewData()->Rows(r).DisplayTexts(v->GetColumnByFieldName(QString::fromLatin1(mezo))->Index());
    EXPECT_EQ(kapott, QStringList({L("400,00"), L("1 200 000"), L("12 000,00"), L("36 000 000")}));
    EXPECT_EQ(tvxtest::FooterText(v, L("teljes_ertek_huf")), L("37 200 000"));
    EXPECT_EQ(tvxtest::FooterText(v, L("teljes_brutto_huf")), L("47 244 000"));
}

// The form's lines show their quantity and amounts grouped and add the HUF
// and currency amounts up in the footer.
TEST_F(KaruRendeles, TheFormsLinesShowAndSumTheirAmountsGrouped)
{
    const int kod = Rendeles(10, {{1, 1100, 10}});
    X(QStringLiteral("update karurendeltet set egyedi_cikk_ar = 1000 where rendelfej = %1").arg(kod));
    TDialogScript s;
    s.ExpectForm(L("TfrmKaruRendeles_Item"), [&](TForm* f) {
        // 1100 × 1000 = 1 100 000, with 27 % VAT 1 397 000. The order has no currency, so the sum
        // in currency equals the one in HUF. The form shows the quantity without decimals, unlike
        // the list.
        TcxGridDBTableView* v = qobject_cast<TfrmKaruRendeles_Item*>(f)->cxgListaDBTableView1;
        EXPECT_EQ(tvxtest::ColumnTexts(v, L("mennyiseg")), QStringList{L("1 100")});
        EXPECT_EQ(tvxtest::ColumnTexts(v, L("teljes_ertek_huf")), QStringList{L("1 100 000")});
        EXPECT_EQ(tvxtest::ColumnTexts(v, L("teljes_brutto_huf")), QStringList{L("1 397 000")});
        EXPECT_EQ(tvxtest::FooterText(v, L("teljes_ertek_huf")), L("1 100 000"));
        EXPECT_EQ(tvxtest::FooterText(v, L("teljes_brutto_huf")), L("1 397 000"));
        EXPECT_EQ(tvxtest::FooterText(v, L("teljes_ertek_deviza")), L("1 100 000"));
        return mrCancel;
    });
    KaruRendeles_ItemEdit(kod, nullptr);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

// A line added on the form: a new line, or the quantity added to the line of
// the same item; the price question only on an exact difference.
TEST_F(KaruRendeles, LinesAddedMergedDeletedAndClosed)
{
    const int kod = Rendeles(10, {});
    // The own price equals the list price of 100, so the merge that follows has no reason to ask
    // about prices.
    X(QStringLiteral("insert into karurendeltet (rendelfej, cikk, cikknev, cikkszam, mennyiseg, statusz, egyedi_cikk_ar)"
                     " values (%1, 1, 'Doboz', 'K-100', 5, 10, 100)")
          .arg(kod));
    int valasztott = 1;
    // The hook checks that the picker is opened for the order's partner and returns what
    // valasztott holds at that moment, so the second click brings another item.
    DispatchHooks.KaruCikkValasztasProc = [&](int& c, int partner) {
        EXPECT_EQ(partner, 42);
        c = valasztott;
        return true;
    };
    TDialogScript s;
    // The clicks run inside the form's handler, and the dialogs they raise are answered by the
    // expectations below, in the same sequence: quantity, merge, quantity, close, delete. A dialog
    // out of turn makes the script fail.
    s.ExpectForm(L("TfrmKaruRendeles_Item"), [&](TForm* f) {
        auto* r = qobject_cast<TfrmKaruRendeles_Item*>(f);
        r->btnTetelUj->click();   // K-100 again, merged, same price: no price question
        valasztott = 2;
        r->btnTetelUj->click();   // K-200: a new line with the FSC text
        // First and Last choose the line for the next button. The merged K-100 line comes first by
        // its key, and the newly added K-200 line is last.
        r->qTetelek->First();
        r->btnTetelLezar->click();
        r->qTetelek->Last();
        r->btnTetelTorles->click();
        return mrCancel;
    });
    s.ExpectForm(L("Tfrm_GetValue"), [](TForm* f) { return Ertekkel(f, 3); });
    s.Expect(L("A választott cikk már szerepel a tételek között"), L("Igen"));
    s.ExpectForm(L("Tfrm_GetValue"), [](TForm* f) { return Ertekkel(f, 2000); });
    s.Expect(L("Biztosan lezárja a kijelölt tételt?"), L("Igen"));
    s.Expect(L("Biztosan törli a kijelölt tételt?"), L("Igen"));
    TervixCommonTools::Nyomda.FSCSzoveg = L("FSC: {{tipus}}");
    KaruRendeles_ItemEdit(kod, nullptr);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    // 5 + 3 = 8 pieces on the merged line. Closing it sets state 30 and marks all 8 as not to be
    // delivered, since none had been. The K-200 line is gone.
    EXPECT_EQ(E(QStringLiteral("select string_agg(concat_ws(':', cikk, mennyiseg, statusz, nem_kell_szallitani,"
                               " egyedi_cikk_ar), ' ' order by kod) from karurendeltet where rendelfej = %1")
                    .arg(kod)),
              L("1:8:30:8:100"));
    // The head moved to 30 by itself: after the deletion the closed line is the only one left.
    EXPECT_EQ(I(QStringLiteral("select statusz from karurendelfej where kod = %1").arg(kod)), 30) << "A3";
}

// The price question compares exactly: 99.5 against 100 asks even though
// both read "100"; a "no" to the merge question adds a second line, in
// state 10 as the head is no longer below 5.
TEST_F(KaruRendeles, ThePriceQuestionComesOnAnExactDifferenceOnly)
{
    const int kod = Rendeles(5, {});
    X(QStringLiteral("insert into karurendeltet (rendelfej, cikk, cikknev, cikkszam, mennyiseg, statusz, egyedi_cikk_ar)"
                     " values (%1, 1, 'Doboz', 'K-100', 5, 5, 99.5)")
          .arg(kod));
    DispatchHooks.KaruCikkValasztasProc = [](int& c, int) {
        c = 1;
        return true;
    };
    TDialogScript s;
    s.ExpectForm(L("TfrmKaruRendeles_Item"), [&](TForm* f) {
        // The first click merges: 5 + 2 = 7, and the yes to the price question replaces 99.5 by
        // 100. The second click declines the merge, so its 4 pieces become a line of their own and
        // no price question follows.
        auto* r = qobject_cast<TfrmKaruRendeles_Item*>(f);
        r->btnTetelUj->click();
        r->btnTetelUj->click();
        return mrCancel;
    });
    s.ExpectForm(L("Tfrm_GetValue"), [](TForm* f) { return Ertekkel(f, 2); });
    s.Expect(L("A választott cikk már szerepel a tételek között"), L("Igen"));
    s.Expect(L("A cikk ára (100) eltér az egyedi árazástól (100)!"), L("Igen"));
    s.ExpectForm(L("Tfrm_GetValue"), [](TForm* f) { return Ertekkel(f, 4); });
    s.Expect(L("A választott cikk már szerepel a tételek között"), L("Nem"));
    KaruRendeles_ItemEdit(kod, nullptr);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(E(QStringLiteral("select string_agg(concat_ws(':', cikk, mennyiseg, egyedi_cikk_ar, statusz), ' '"
                               " order by kod) from karurendeltet where rendelfej = %1")
                    .arg(kod)),
              L("1:7:100:5 1:4:100:10"));
}

// The installations' ways of adding a line: the 5012 family picks from
// every partner's items, 415 and the 374 family write the item's second
// number, 424 starts the discount at 0.
TEST_F(KaruRendeles, AddedLinesFollowTheInstallation)
{
    // Each expected text holds the partner given to the item picker, the number written to the
    // line and the discount. Partner 0 means no restriction, and null as the discount differs from
    // a discount of 0.
    struct {
        int Nyomda;
        const char* Varhato;
    } const esetek[] = {{100, "42:K-100:null"}, {5012, "0:K-100:null"}, {415, "42:X1:null"},
                        {10374, "42:X1:null"},  {424, "42:K-100:0"}};
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.Nyomda);
        // The scope lives for one round, so the installation of a case does not reach the next.
        tvxtest::TInstallationScope nyomda{e.Nyomda};
        const int kod = Rendeles(10, {});
        // Starts at -1, which is not a filter value, so a picker that was not called cannot be
        // mistaken for one opened without a partner.
        int szuro = -1;
        DispatchHooks.KaruCikkValasztasProc = [&](int& c, int partner) {
            szuro = partner;
            c = 1;
            return true;
        };
        TDialogScript s;
        s.ExpectForm(L("TfrmKaruRendeles_Item"), [](TForm* f) {
            qobject_cast<TfrmKaruRendeles_Item*>(f)->btnTetelUj->click();
            return TModalResult(mrCancel);
        });
        s.ExpectForm(L("Tfrm_GetValue"), [](TForm* f) { return Ertekkel(f, 2); });
        KaruRendeles_ItemEdit(kod, nullptr);
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        EXPECT_EQ(QString::number(szuro) + L(":") +
                      E(QStringLiteral("select concat_ws(':', cikkszam, coalesce(kedvezmeny::text, 'null')) from"
                                       " karurendeltet where rendelfej = %1")
                            .arg(kod)),
                  L(e.Varhato));
    }
}

// Which line cells edit, and the discount's range.
TEST_F(KaruRendeles, LineCellsEditByTheOrdersApprovalAndTheLinesQuantities)
{
    const int kod = Rendeles(10, {{1, 5, 10}, {2, 10, 10}});
    // An allocated quantity on the second line alone makes the two lines differ in one respect,
    // which shows up as the missing quantity column.
    X(QStringLiteral("update karurendeltet set kiutalt = 2 where rendelfej = %1 and cikk = 2").arg(kod));
    // Lists the fields whose columns can be edited at the moment of the call, in column order. The
    // setting changes with the current line, so it is read again after each move.
    const auto szerkesztheto = [](TfrmKaruRendeles_Item* r) {
        QStringList m;
        for (int i = 0; i < r->cxgListaDBTableView1->ColumnCount(); ++i)
            if (r->cxgListaDBTableView1->Columns(i)->Options.Editing)
                m << r->cxgListaDBTableView1->Columns(i)->DataBinding.FieldName;
        return m.join(L(","));
    };
    QStringList kapott;
    QString hiba;
    TDialogScript s;
    s.ExpectForm(L("TfrmKaruRendeles_Item"), [&](TForm* f) {
        auto* r = qobject_cast<TfrmKaruRendeles_Item*>(f);
        r->qTetelek->First();
        kapott << szerkesztheto(r);
        r->qTetelek->Last();
        kapott << szerkesztheto(r);
        // The discount is checked when the record is posted, not when the value is set. Cancel
        // then leaves the edit state, or the rejected value would still be pending when the form
        // closes.
        r->qTetelek->Edit();
        r->qTetelek->FieldByName(L("kedvezmeny"))->SetAsFloat(120);
        hiba = RaisedMessage([&] { r->qTetelek->Post(); }).value_or(QString());
        r->qTetelek->Cancel();
        return mrCancel;
    });
    s.ExpectForm(L("TfrmKaruRendeles_Item"), [&](TForm* f) {
        kapott << szerkesztheto(qobject_cast<TfrmKaruRendeles_Item*>(f));
        return mrCancel;
    });
    KaruRendeles_ItemEdit(kod, nullptr);
    // An approval date is enough to close the grid for editing: the last entry is an empty text
    // although the order is still in state 10.
    X(QStringLiteral("update karurendelfej set x_cnf_date = now() where kod = %1").arg(kod));
    KaruRendeles_ItemEdit(kod, nullptr);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(kapott, (QStringList{L("egyedi_cikk_ar,kedvezmeny,mennyiseg,megjegyzes"),
                                   L("egyedi_cikk_ar,kedvezmeny,megjegyzes"), QString()}));
    EXPECT_EQ(hiba, L("A kedvezmény értékének 0 és 100 közé kell esnie!"));
}

// --- The head's pickers --------------------------------------------------------------------------

// The address window lists the partner's own addresses only; the chosen
// one, the contact picked in the partner's contacts (no phone of its own:
// the partner's) and the carrier from the register go into the saved head.
TEST_F(KaruRendeles, HeadPickersFillAddressContactAndCarrier)
{
    // The second address belongs to partner 43 and must not be offered. Contact 503 also belongs
    // to partner 43, who is chosen as the carrier later on.
    X(L("delete from partcimek; insert into partcimek (partner, ceg, orszagkod2, isz, varos, utca, kontakt, tel) values"
        " (42, 'Raktár Kft.', 'AT', '1010', 'Wien', 'Ring 1', 'Hans', '+43-1'),"
        " (43, 'Idegen', 'HU', '6720', 'Szeged', 'Kapu u. 3.', null, null);"
        "insert into nev (kod, partner, nev, tel) values (503, 43, 'Sofőr Sanyi', '06-20')"));
    const int kod = Rendeles(10, {{1, 5, 10}});
    QStringList kontaktok;
    int cimek = -1;
    TDialogScript s;
    s.ExpectForm(L("TfrmKaruRendeles_Item"), [&](TForm* f) {
        auto* r = qobject_cast<TfrmKaruRendeles_Item*>(f);
        kontaktok = r->edKontakt->Items();
        // Each button opens a window of its own, answered by the scripted forms below in the order
        // of the clicks. The order counts for the phone number as well: the address brings one,
        // and the contact picked after it replaces it.
        r->btnCim->click();
        r->btnKontakt->click();
        r->btnFuvarozo->click();
        r->btnOK->click();
        return r->ModalResult();
    });
    s.ExpectForm(L("TTervixSQLFuttatasForm"), [&](TForm* f) {
        auto* w = qobject_cast<TTervixSQLFuttatasForm*>(f);
        EXPECT_EQ(w->windowTitle(), L("Partnercím választás"));
        cimek = w->SQLSource->DataSet()->RecordCount();
        return TModalResult(mrOk);
    });
    s.ExpectForm(L("TNevekForm"), [](TForm* f) {
        EXPECT_TRUE(qobject_cast<TNevekForm*>(f)->Nev->Locate(L("kod"), 502));
        return TModalResult(mrOk);
    });
    // The register is driven through its own OK handler. The contact is set on the form after it,
    // and the head then shows both the carrier's name and the name of contact 503.
    s.ExpectForm(L("TPartnerForm"), [](TForm* f) {
        auto* p = qobject_cast<TPartnerForm*>(f);
        EXPECT_TRUE(p->PartnerLista->Locate(L("code"), 43));
        p->BitBtn1Click();
        p->NevKod = 503;
        return p->ModalResult();
    });
    EXPECT_TRUE(KaruRendeles_ItemEdit(kod, nullptr));
    // The partner form outlives the dialog, so it is released here and not left for the next test.
    Partner::PartnerFormFelszabaditas();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(kontaktok, (QStringList{L("Kiss <Anna> & Co"), L("Nagy Ödön")}));
    EXPECT_EQ(cimek, 1);
    // The address is the partner's own one from the list. Contact 502 has no phone, so the phone
    // is that of the partner and not the one of the address.
    EXPECT_EQ(E(QStringLiteral("select concat_ws('|', ceg, orszagkod2, isz, varos, utca, kontakt, tel, fuvarozo,"
                               " fuvarozonev) from karurendelfej where kod = %1")
                    .arg(kod)),
              L("Raktár Kft.|AT|1010|Wien|Ring 1|Nagy Ödön|06-1-111|Másik Bt.|Sofőr Sanyi"));
}

// A saved order shows the vehicle of its dispatch row and writes the one
// chosen into it; a new order has no vehicle combo. The notes button counts
// the order's notes and refuses an unsaved order; a partner under inventory
// hides the line buttons and locks the grid. The order date, required, is
// yellow when given and pink while empty.
TEST_F(KaruRendeles, VehicleNotesAndInventoryOnTheForm)
{
    X(L("delete from tervixszotar where szuro='diszpoauto'; delete from feljegyzesek; delete from karuleltarfej;"
        "insert into tervixszotar (kod, szuro, nev) values (71, 'diszpoauto', 'ABC-123'), (72, 'diszpoauto', 'XYZ-987')"));
    const int kod = Rendeles(10, {{1, 5, 10}});
    // Creates the order's dispatch row with vehicle 71, as an order made directly in the table has
    // none. The third note below carries the key of another order, so the count on the button has
    // to be 2.
    keszarudatamodule::DiszpoSync(kod, 71);
    X(QStringLiteral("insert into feljegyzesek (tipus, kod, targy) values ('KRU', %1, 'a'), ('KRU', %1, 'b'),"
                     " ('KRU', %1 + 1, 'c')")
          .arg(kod));
    QStringList lattott;
    TDialogScript s;
    s.ExpectForm(L("TfrmKaruRendeles_Item"), [&](TForm* f) {
        auto* r = qobject_cast<TfrmKaruRendeles_Item*>(f);
        // The form is not shown on a screen, so visibility is asked relative to the form;
        // isVisible would be false for each control.
        lattott << QString::number(r->cbAuto->isVisibleTo(r)) << r->cbAuto->EditValue().toString()
                << r->btnFeljegyzesek->text() << r->windowTitle() << r->edKelt->StyleColor().name();
        // Clearing the date changes the colour at once, without a save. The date is filled in
        // again because it is required for saving.
        r->qData->FieldByName(L("kelt"))->Clear();
        lattott << r->edKelt->StyleColor().name();
        r->qData->FieldByName(L("kelt"))->SetAsDateTime(Now());
        r->cbAuto->SetEditValue(72);
        r->btnOK->click();
        return r->ModalResult();
    });
    EXPECT_TRUE(KaruRendeles_ItemEdit(kod, nullptr));
    // In the dispatch table the order's key stands in taskaszam, and the row type 10 marks it as
    // that of a finished-goods order.
    EXPECT_EQ(I(QStringLiteral("select autokod from szallit where adattipus = 10 and taskaszam = %1").arg(kod)), 72);

    // With an open inventory of partner 42 the form still opens, but its title says so, and the
    // loop that collects editable columns must add nothing to the list.
    X(L("insert into karuleltarfej (partner) values (42)"));
    s.ExpectForm(L("TfrmKaruRendeles_Item"), [&](TForm* f) {
        auto* r = qobject_cast<TfrmKaruRendeles_Item*>(f);
        lattott << r->windowTitle() << QString::number(r->btnTetelUj->isVisibleTo(r));
        for (int i = 0; i < r->cxgListaDBTableView1->ColumnCount(); ++i)
            if (r->cxgListaDBTableView1->Columns(i)->Options.Editing)
                lattott << r->cxgListaDBTableView1->Columns(i)->DataBinding.FieldName;
        return mrCancel;
    });
    KaruRendeles_ItemEdit(kod, nullptr);
    s.ExpectForm(L("TfrmKaruRendeles_Item"), [&](TForm* f) {
        auto* r = qobject_cast<TfrmKaruRendeles_Item*>(f);
        lattott << QString::number(r->cbAuto->isVisibleTo(r));
        r->btnFeljegyzesek->click();
        return mrCancel;
    });
    s.Expect(L("Csak már elmentett rendelésekhez adhat feljegyzést!"), L("OK"));
    // The form is made directly for an order not saved yet, with partner 43, since 42 is under
    // inventory. ShowModal runs the handler queued just above.
    auto f = std::unique_ptr<TfrmKaruRendeles_Item, TFormDeleter>(CreateForm<TfrmKaruRendeles_Item>(nullptr));
    f->fPartner = 43;
    f->Init(0, 0);
    f->ShowModal();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(lattott, (QStringList{L("1"), L("71"), L("Feljegyzések (2)"), L("Készáru megrendelés"), L("#ffff80"),
                                    L("#ffdfe1"),
                                    L("Készáru megrendelés ** Aktív leltár folyamatban **"), L("0"), L("0")}));
}

// The delivery buttons by the order's state (notes list, preview, delivery):
// none for an offer, the delivery only from state 10. The preview of an
// unapproved order and a delivery with an unpriced line stop on "Nem" with
// nothing written; the notes list opens for a saved order.
TEST_F(KaruRendeles, TheDeliveryButtonsFollowTheStateAndStopOnNo)
{
    // The set-up does not empty the delivery tables, and the check at the end counts all delivery
    // notes, so they are cleared here.
    X(L("delete from karuszalltet; delete from karuszallfej"));
    const int ajanlat = Rendeles(2, {{1, 5, 2}});
    const int nyitott = Rendeles(5, {{1, 5, 5}});
    const int jovahagyott = Rendeles(10, {{1, 5, 10}});
    // All 5 pieces are allocated, so the delivery has something to deliver and gets as far as the
    // question about the missing price.
    Kiutal(I(QStringLiteral("select kod from karurendeltet where rendelfej = %1").arg(jovahagyott)), 1, 5);
    QStringList gombok;
    // Builds the handler for one form: it notes which of the three buttons are enabled, then does
    // the clicks of the case. Kattint is copied into the handler, because the handler is called
    // after this function has returned.
    const auto urlap = [&](const std::function<void(TfrmKaruRendeles_Item*)>& Kattint) {
        return [&gombok, Kattint](TForm* f) {
            auto* r = qobject_cast<TfrmKaruRendeles_Item*>(f);
            gombok << QStringLiteral("%1%2%3")
                          .arg(r->btnSzallitolevelek->isEnabled())
                          .arg(r->btnSzallitoElonezet->isEnabled())
                          .arg(r->btnSzallitora->isEnabled());
            Kattint(r);
            return mrCancel;
        };
    };
    TDialogScript s;
    s.ExpectForm(L("TfrmKaruRendeles_Item"), urlap([](TfrmKaruRendeles_Item*) {}));
    KaruRendeles_ItemEdit(ajanlat, nullptr);
    s.ExpectForm(L("TfrmKaruRendeles_Item"), urlap([](TfrmKaruRendeles_Item* r) {
        r->btnSzallitoElonezet->click();
        r->btnSzallitolevelek->click();
    }));
    // The whole text is compared here, line break included. After the no, the notes list is opened
    // from the same form, so the refusal does not block the other button.
    s.Expect(L("Ez a megrendelés jelenleg nincs jóváhagyva!\nEnnek ellenére megtekinti az előnézetet?"), L("Nem"),
             TDialogScript::Exact);
    s.ExpectForm(L("TTervixSQLFuttatasForm"), [](TForm* f) {
        EXPECT_EQ(f->windowTitle(), L("Szállítólevél lista"));
        return mrCancel;
    });
    KaruRendeles_ItemEdit(nyitott, nullptr);
    s.ExpectForm(L("TfrmKaruRendeles_Item"), urlap([](TfrmKaruRendeles_Item* r) { r->btnSzallitora->click(); }));
    s.Expect(L("A szállítandó tételek között olyan elem is szerepel, melynek nincs egységára!\nEnnek ellenére"
               " folytatja?"),
             L("Nem"), TDialogScript::Exact);
    KaruRendeles_ItemEdit(jovahagyott, nullptr);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    // One group of digits for each form: nothing in state 2, list and preview in state 5, all
    // three in state 10. The states read at the end show that neither refusal changed a line.
    EXPECT_EQ(gombok, (QStringList{L("000"), L("110"), L("111")}));
    EXPECT_EQ(I(L("select count(*) from karuszallfej")), 0);
    EXPECT_EQ(E(L("select string_agg(statusz::text, ',' order by kod) from karurendeltet")), L("2,5,10"));
}

// The release, approval and acceptance buttons of the form follow the
// order's state and the installation's group, with the list's captions.
TEST_F(KaruRendeles, TheReleaseApprovalAndAcceptanceButtonsFollowStateAndGroup)
{
    // E: "Elfogadott" shown; R: "Engedélyez" shown and enabled; J: "Jóváhagyás" shown and enabled.
    struct TEset {
        int Nyomda, Statusz;
        const char* Varas;
    };
    // Hidden and enabled are separate: in group 100 the release button is hidden, yet its state
    // still follows the order. Approval opens at state 8 in group 1 and already at 5 in group 100,
    // and closes at 20. The captions turn into their reversal: the release one outside state 5,
    // the approval one from 10 on.
    const TEset esetek[] = {
        {1, 2, "E0 R10 J10 Eng. vissza,Jóváhagyás"},     {1, 5, "E0 R11 J10 Engedélyez,Jóváhagyás"},
        {1, 8, "E0 R11 J11 Eng. vissza,Jóváhagyás"},     {1, 10, "E0 R10 J11 Eng. vissza,Jóvá.vissza"},
        {1, 20, "E0 R10 J10 Eng. vissza,Jóvá.vissza"},   {100, 2, "E0 R00 J10 Eng. vissza,Jóváhagyás"},
        {100, 5, "E0 R01 J11 Engedélyez,Jóváhagyás"},    {100, 8, "E0 R01 J11 Eng. vissza,Jóváhagyás"},
        {100, 10, "E0 R00 J11 Eng. vissza,Jóvá.vissza"}, {100, 20, "E0 R00 J10 Eng. vissza,Jóvá.vissza"},
        {424, 2, "E1 R00 J10 Eng. vissza,Jóváhagyás"},   {424, 10, "E1 R00 J11 Eng. vissza,Jóvá.vissza"},
    };
    for (const TEset& e : esetek) {
        tvxtest::TInstallationScope nyomda{e.Nyomda};
        const int kod = Rendeles(e.Statusz, {{1, 5, e.Statusz}});
        QString lett;
        TDialogScript s;
        s.ExpectForm(L("TfrmKaruRendeles_Item"), [&](TForm* f) {
            auto* r = qobject_cast<TfrmKaruRendeles_Item*>(f);
            // Visibility is read on the form itself: the form is not shown.
            const auto lathato = [r](QWidget* w) { return int(!w->isHidden()); };
            lett = QStringLiteral("E%1 R%2%3 J%4%5 %6,%7")
                       .arg(lathato(r->btnElfogadott))
                       .arg(lathato(r->btnEngedelyez))
                       .arg(int(r->btnEngedelyez->isEnabled()))
                       .arg(lathato(r->btnJovahagyas))
                       .arg(int(r->btnJovahagyas->isEnabled()))
                       .arg(r->btnEngedelyez->text(), r->btnJovahagyas->text());
            // State 2 is the one where acceptance has to be possible, so the button must be
            // enabled there even in the groups that hide it.
            if (e.Statusz == 2) {
                EXPECT_TRUE(r->btnElfogadott->isEnabled()) << e.Nyomda;
            }
            return mrCancel;
        });
        KaruRendeles_ItemEdit(kod, nullptr);
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        EXPECT_EQ(lett, L(e.Varas)) << e.Nyomda << " " << e.Statusz;
    }
}

// With package-level stock outside family 5012 the form offers the picking
// station, and its button opens it.
TEST_F(KaruRendeles, ThePickingButtonOpensThePickingStation)
{
    tvxtest::TInstallationScope alabontas{375};
    X(L("delete from karurakhely where kod = 921; delete from karuraktar where kod = 92;"
        "insert into karuraktar (kod, nev, mrraktar) values (92, 'Automata', 5);"
        "insert into karurakhely (kod, nev, raktar) values (921, 'MR', 92)"));
    // Released after the warehouse rows were written, so that the automatic store is known when
    // the form decides on the picking button.
    keszarudatamodule::KeszaruData_Felszabaditas();
    const int kod = Rendeles(10, {{1, 5, 10}});
    bool lathato = false;
    TDialogScript s;
    s.ExpectForm(L("TfrmKaruRendeles_Item"), [&](TForm* f) {
        auto* r = qobject_cast<TfrmKaruRendeles_Item*>(f);
        lathato = r->btnKomissio->isVisibleTo(r);
        r->btnKomissio->click();
        return mrCancel;
    });
    // The station opens on top of the order form, from within its handler, and is closed there by
    // its close box; the order form's handler then goes on.
    s.ExpectForm(L("TfrmKeszaruKomissio"), TDialogScript::CloseBox);
    KaruRendeles_ItemEdit(kod, nullptr);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_TRUE(lathato);
    // Warehouses and locations are not emptied by the set-up, so this test removes its own.
    X(L("delete from karurakhely where kod = 921; delete from karuraktar where kod = 92"));
}

// --- The order list ------------------------------------------------------------------------------

TEST_F(KaruRendeles, ListFiltersAreBoundAndTheUpperBoundTakesTheWholeDay)
{
    // The order numbers hold a percent sign and an apostrophe, and AB1 is the near miss: the
    // pattern a% would find it as well if the sign were a wildcard.
    const int a = Rendeles(5, {{1, 10, 5}}, "A%1");
    const int b = Rendeles(10, {{2, 2000, 10}}, "AB1");
    const int c = Rendeles(20, {{3, 1, 20}}, "X'1");
    // The times sit on both sides of 10 February: 23:59 on the 9th, 15:30 on the 10th and midnight
    // at the start of the 11th. Up to the 10th has to give the first two and leave out the third.
    X(QStringLiteral("update karurendelfej set x_ins_date = '2026-02-10 15:30', kulsomegrszam = 'po_7' where kod = %1;"
                     "update karurendelfej set x_ins_date = '2026-02-11 00:00', deviza = 'EUR', kulsomegrszam = 'pox7'"
                     " where kod = %2;"
                     "update karurendelfej set x_ins_date = '2026-02-09 23:59', partner = 43, taskaszam = '26/9001'"
                     " where kod = %3;"
                     "update karurendeltet set egyedi_cikk_ar = 12000 where rendelfej = %2")
          .arg(a)
          .arg(b)
          .arg(c));
    using namespace KaruRendeles_ListForm;
    struct TEset {
        const char* Nev;
        TSzuro Szuro;
        QList<int> Vart;
    } esetek[] = {
        {"recorded up to a day: its afternoon too", {KaruRendeles_ListForm::TIdoszak::Rogzitve, {}, QDate(2026, 2, 10)}, {a, c}},
        {"recorded from a day", {KaruRendeles_ListForm::TIdoszak::Rogzitve, QDate(2026, 2, 10), {}}, {a, b}},
        {"a percent sign is a character", {.Megrendelesszam = L("a%")}, {a}},
        {"an apostrophe is a character", {.Megrendelesszam = L("x'")}, {c}},
        {"an underscore is a character", {.PartnerPO = L("PO_")}, {a}},
        {"item number or second number", {.Cikkszam = L("k-2")}, {b}},
        {"partner", {.Partner = 43}, {c}},
        {"job bag", {.Taskaszam = L("9001")}, {c}},
        {"FSC items", {.FSC = 1}, {b}},
        {"items without FSC", {.FSC = 0}, {a, c}},
        {"orders of an item", {.Cikk = 3}, {c}},
    };
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, QString()));
    // One query object serves all the filters, so a parameter or condition left over from the case
    // before would show as a wrong list.
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.Nev);
        Kereses(q.get(), e.Szuro);
        QList<int> kapott;
        for (q->First(); !q->Eof(); q->Next())
            kapott << q->FieldByName(L("kod"))->AsInteger();
        // The order of the list is not the subject here, so the keys are sorted before they are
        // compared.
        std::sort(kapott.begin(), kapott.end());
        EXPECT_EQ(kapott, e.Vart);
    }
    // The value: own price or list price per price unit, at the order's rate.
    Kereses(q.get(), {});
    ASSERT_TRUE(q->Locate(L("kod"), b));
    // 12000 is the price of 1000 pieces, so one costs 12: 2000 × 12 × 400 = 9 600 000 HUF. The
    // other order has no own price and no currency, so the list price counts: 10 × 100 = 1000.
    EXPECT_DOUBLE_EQ(q->FieldByName(L("rendeles_ertek_huf"))->AsFloat(), 2000 * 12.0 * 400);
    ASSERT_TRUE(q->Locate(L("kod"), a));
    EXPECT_DOUBLE_EQ(q->FieldByName(L("rendeles_ertek_huf"))->AsFloat(), 1000);
}

// The order value of the grouped join equals the subquery per head it
// replaced: EUR, "FT", lower-case and empty currencies, a currency without a
// rate, own prices of 0 and none, price units, orders without lines; the
// whole list and a filtered one.
TEST_F(KaruRendeles, TheListsOrderValueEqualsTheSubqueryPerHead)
{
    // The row Ft with rate 2 is a trap: an order in FT or ft has to be valued as HUF at rate 1, so
    // a join that matched the row by its name would double the value.
    X(L("insert into dev (dev, nev, arfolyam) values ('USD', 'Dollár', 360.5), ('Ft', 'Forint', 2)"));
    std::mt19937 r(119);
    const char* devizak[] = {nullptr, "EUR", "eur", "FT", "ft", "", "USD", "GBP", "HUF"};
    for (int i = 0; i < 60; ++i) {
        std::vector<std::tuple<int, double, int>> sorok;
        // An order gets none to four lines, and quantities in quarters from 0 to 9.75, so orders
        // without lines and lines of quantity 0 both occur.
        for (int l = int(r() % 5); l > 0; --l)
            sorok.emplace_back(1 + int(r() % 3), double(r() % 40) / 4, 10);
        const int kod = Rendeles(10, sorok);
        const char* d = devizak[r() % std::size(devizak)];
        // The line's key decides its price: 0, none, or 7.25 times the key. The space after the
        // percent sign in the remainder matters, as without it arg would take %3 for a place
        // marker.
        X(QStringLiteral("update karurendelfej set deviza = %1, partner = %2 where kod = %3;"
                         "update karurendeltet set egyedi_cikk_ar = case kod % 3 when 0 then 0 when 1 then null"
                         " else 7.25 * kod end where rendelfej = %3")
              .arg(d ? QStringLiteral("'%1'").arg(QLatin1String(d)) : QStringLiteral("null"))
              .arg(42 + int(r() % 2))
              .arg(kod));
    }
    // The reference works out the value per head. A currency that is null or FT becomes HUF; an
    // empty one or GBP finds no rate and counts as 1. An order without lines has a null sum, and
    // null it stays after the multiplication.
    const QString regi = L(
        "select kf.kod, (select sum(coalesce(t.mennyiseg, 0) * coalesce(nullif(t.egyedi_cikk_ar, 0), c.listaar)"
        " / coalesce(nullif(c.listaardb, 0), 1)) from karurendeltet t join karucikk c on c.kod = t.cikk"
        " where t.rendelfej = kf.kod) * coalesce((select d.arfolyam from dev d where upper(d.dev) ="
        " coalesce(nullif(upper(kf.deviza), 'FT'), 'HUF') limit 1), 1) from karurendelfej kf");
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, QString()));
    for (const int partner : {0, 43}) {
        SCOPED_TRACE(partner);
        // Maps by order key make the comparison independent of the sort order, and null is written
        // out so that it cannot pass for 0.
        std::map<int, QString> vart, kapott;
        for (auto v = keszletinvariansok::Lekerdezes(regi + (partner ? QStringLiteral(" where kf.partner = 43") : QString()));
             !v->Eof(); v->Next())
            vart[v->Fields()[0]->AsInteger()] = v->Fields()[1]->IsNull() ? L("null") : v->Fields()[1]->AsString();
        KaruRendeles_ListForm::TSzuro szuro;
        szuro.Partner = partner;
        KaruRendeles_ListForm::Kereses(q.get(), szuro);
        for (q->First(); !q->Eof(); q->Next()) {
            TField* f = q->FieldByName(L("rendeles_ertek_huf"));
            kapott[q->FieldByName(L("kod"))->AsInteger()] = f->IsNull() ? L("null") : f->AsString();
        }
        EXPECT_GT(vart.size(), 10u);
        EXPECT_EQ(kapott, vart);
    }
}

// The list as a chooser hides its editing buttons, offers "Rendben" and
// "Mégsem", and gives the chosen order on OK only.
TEST_F(KaruRendeles, TheChooserGivesTheChosenOrderOnOkOnly)
{
    Rendeles(5, {{1, 10, 5}});
    const int b = Rendeles(10, {{2, 20, 10}});
    QStringList lathatok;
    TDialogScript s;
    s.ExpectForm(L("TfrmKaruRendeles_Lista"), [&](TForm* f) {
        auto* l = qobject_cast<TfrmKaruRendeles_Lista*>(f);
        // The nine buttons for editing, letters and closing come first, then the two of the
        // chooser, so the expected text is nine zeros and two ones.
        for (QWidget* w : std::initializer_list<QWidget*>{l->btnUj, l->btnMasol, l->btnUtalvanyoz, l->btnTorol,
                                                          l->btnEngedelyez, l->btnJovahagyas, l->btnLevel,
                                                          l->btnVisszaigazolas, l->btnBezar, l->btnRendben,
                                                          l->btnMegsem})
            lathatok << QString::number(w->isVisibleTo(l));
        EXPECT_TRUE(l->qData->Locate(L("kod"), b));
        l->btnRendben->click();
        return l->ModalResult();
    });
    s.ExpectForm(L("TfrmKaruRendeles_Lista"), [](TForm* f) {
        qobject_cast<TfrmKaruRendeles_Lista*>(f)->btnMegsem->click();
        return f->ModalResult();
    });
    int kod = 0;
    EXPECT_TRUE(KaruRendeles_ListForm::KaruRendelesValasztas(kod, nullptr));
    EXPECT_EQ(kod, b);
    // Set back to 0 so that the second call can show that cancelling leaves the caller's variable
    // alone.
    kod = 0;
    EXPECT_FALSE(KaruRendeles_ListForm::KaruRendelesValasztas(kod, nullptr));
    EXPECT_EQ(kod, 0);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(lathatok.join(QString()), L("00000000011"));
}

// The period button offers the six presets; the current month fills both dates.
TEST_F(KaruRendeles, ThePeriodPresetsFillTheListsDates)
{
    std::unique_ptr<TfrmKaruRendeles_Lista, TFormDeleter> f(CreateForm<TfrmKaruRendeles_Lista>(nullptr));
    QStringList nevek;
    QAction* honap = nullptr;
    for (QAction* a : f->cxButton1->menu()->actions()) {
        nevek << a->text();
        // The action is picked by its text, not by its position, and the check for null stops the
        // test before a missing one is used.
        if (a->text() == L("Aktuális hónap"))
            honap = a;
    }
    EXPECT_EQ(nevek, (QStringList{L("Előző hét"), L("Előző hónap"), L("Előző negyedév"), L("Aktuális hét"),
                                  L("Aktuális hónap"), L("Aktuális negyedév")}));
    ASSERT_NE(honap, nullptr);
    honap->trigger();
    // The month runs from its first to its last day, whatever today is: in a February of 28 days
    // the end date is the 28th.
    const QDate ma = QDate::currentDate();
    EXPECT_EQ(f->deTol->date(), QDate(ma.year(), ma.month(), 1));
    EXPECT_EQ(f->deIg->date(), QDate(ma.year(), ma.month(), ma.daysInMonth()));
}

TEST_F(KaruRendeles, DeletionIsRefusedForDeliveredAndAllocatedOrders)
{
    using namespace KaruRendeles_ListForm;
    const int kesz = Rendeles(30, {{1, 5, 30}});
    const int kiutalt = Rendeles(10, {{1, 5, 10}});
    // The journal entry is negative and the line's allocated quantity stays 0, so the refusal must
    // rest on an active entry in the journal, whatever its sign.
    X(QStringLiteral("insert into karukiutalasnaplo (aktiv, rendeltet, mennyiseg) select 1, kod, -3 from karurendeltet"
                     " where rendelfej = %1")
          .arg(kiutalt));
    const int jo = Rendeles(10, {{1, 5, 10}, {2, 10, 10}});
    // Both orders in state 10 get a dispatch row, so the deletion has one to remove.
    X(L("insert into szallit (adattipus, taskaszam) select 10, kod from karurendelfej where statusz = 10"));
    EXPECT_EQ(RaisedMessage([&] { Torles(kesz, L("x")); }), L("Ez a bejegyzés már nem törölhető!"));
    EXPECT_EQ(RaisedMessage([&] { Torles(kiutalt, L("x")); }), L("Előbb szüntesse meg az kapcsolódó kiutalásokat!"));
    Torles(jo, L("  rossz rendelés  "));
    // Deleting keeps the rows: head and lines go to state 40, the user, the time and the reason
    // without its outer spaces are recorded, and the dispatch row is gone.
    EXPECT_EQ(E(QStringLiteral("select concat_ws('|', f.statusz, f.x_del_user, f.x_del_comm, f.x_del_date is not null,"
                               " (select string_agg(cast(statusz as text), ',') from karurendeltet where rendelfej = f.kod),"
                               " (select count(*) from szallit where taskaszam = f.kod))"
                               " from karurendelfej f where kod = %1")
                    .arg(jo)),
              L("40|42|rossz rendelés|t|40,40|0"));
    EXPECT_EQ(I(QStringLiteral("select statusz from karurendelfej where kod = %1").arg(kiutalt)), 10);
    EXPECT_EQ(A3(), QStringList());
}

TEST_F(KaruRendeles, TheMessageToTheAccountManagerListsTheOrdersLines)
{
    const int kod = Rendeles(10, {{1, 5, 10}, {2, 2500.5, 10}}, "KR-15");
    // The delivery date is emptied to show that its label stays in the message with nothing after
    // it.
    X(QStringLiteral("update karurendelfej set kulsomegrszam = 'AB7', kelt = '2026-02-03 10:15', szallitas_datuma = null"
                     " where kod = %1")
          .arg(kod));
    int belsos = 0;
    // Quantities come without needless decimals, 5 and 2500,5, each with the unit. The second
    // argument is filled with the partner's account manager, user 7.
    EXPECT_EQ(KaruRendeles_ListForm::LevelSzoveg(kod, belsos),
              L("Partner: Vevő Kft.\r\nMegrendelésszám: KR-15\r\nKülső megrendelésszám: AB7\r\n"
                "Kelt: 2026.02.03. 10:15:00\r\nSzállítási dátum: \r\n\r\n"
                "\r\nCikkszám: K-100\r\nMennyiség: 5 db\r\n\r\n\r\nCikkszám: K-200\r\nMennyiség: 2500,5 db\r\n\r\n"));
    EXPECT_EQ(belsos, 7);
}

// --- Proforma ------------------------------------------------------------------------------------------

QStringList Sorok(TDataSet* t)
{
    // Turns each prepared line into one text of name, net unit price, quantity, VAT, tariff number
    // and unit. It starts from the first record, so the position in which the dataset arrives does
    // not matter.
    QStringList r;
    for (t->First(); !t->Eof(); t->Next())
        r << QStringLiteral("%1|%2|%3|%4|%5|%6")
                 .arg(t->FieldByName(L("Nev"))->AsString())
                 .arg(t->FieldByName(L("Netto"))->AsFloat())
                 .arg(t->FieldByName(L("DB"))->AsFloat())
                 .arg(t->FieldByName(L("AFA"))->AsString())
                 .arg(t->FieldByName(L("VTSZ"))->AsString())
                 .arg(t->FieldByName(L("ME"))->AsString());
    return r;
}

TEST_F(KaruRendeles, TheProformaPricesPerPieceWithDiscountAndFeeLines)
{
    tvxtest::TInstallationScope arcsoport{999};
    const int kod = Rendeles(10, {{2, 3000, 10}, {1, 200, 10}}, "KR-15");
    // K-200 is priced per 1000, so its line reads 12000 / 1000 = 12, and the 15 % discount is a
    // line of its own with -1.8 a piece. Both items get the tariff number, which the expected
    // lines show.
    X(QStringLiteral("update karurendelfej set kulsomegrszam = 'AB7', kelt = '2026-02-03 10:00' where kod = %1;"
                     "update karurendeltet set egyedi_cikk_ar = 12000, kedvezmeny = 15 where rendelfej = %1 and cikk = 2;"
                     "update karucikk set vtsz = '4819' where kod in (1, 2)")
          .arg(kod));
    std::vector<QStringList> kapott;
    QString megjegyzes, memo;
    // The hook takes the place of the invoice editor: it copies what was prepared and returns 77,
    // which the caller has to receive as the invoice's key.
    InvoicingHooks.KaruProformaSzerkesztoProc = [&](const TKaruProforma& a) {
        kapott.push_back(Sorok(a.Tetelek.get()));
        megjegyzes = a.Megjegyzes;
        memo = a.MemoKiegeszites;
        EXPECT_EQ(a.Partner, 42);
        EXPECT_EQ(a.Teljesites.date(), QDate(2026, 2, 3));
        return 77;
    };
    int szamla = 0;
    ASSERT_TRUE(KaruRendeles_Proforma(kod, szamla));
    EXPECT_EQ(szamla, 77);
    ASSERT_EQ(kapott.size(), 1u);
    // K-200 has no weight, hence 0,00 kg, and its fee is priced 0, so it gets no fee line. K-100
    // weighs 200 × 50 g = 10 kg, and at 50 a kilogram the fee is 500, which the memo repeats in
    // words.
    EXPECT_EQ(kapott[0], (QStringList{L("K-200, Címke (0,00 kg), KR-15, PO: AB7|12|3000|27|4819|db"),
                                      L(" 15% engedmény|-1.8|3000|27|4819|db"),
                                      L("K-100, X1, Doboz (10,00 kg), KR-15, PO: AB7|100|200|27|4819|db"),
                                      L("Termékdíj - Papír (Doboz)|50|10|27|4819|kg")}));
    EXPECT_EQ(megjegyzes, L("KR-15, PO: AB7"));
    EXPECT_EQ(memo, L("\rA(z) Doboz termékdíja 500 Ft"));

    // Cancelled in the editor, or refused at its start: no invoice.
    InvoicingHooks.KaruProformaSzerkesztoProc = [](const TKaruProforma&) { return 0; };
    EXPECT_FALSE(KaruRendeles_Proforma(kod, szamla));
    InvoicingHooks.KaruProformaSzerkesztoProc = [](const TKaruProforma&) { return -1; };
    EXPECT_FALSE(KaruRendeles_Proforma(kod, szamla));
    // An order in state 5 without lines gives no proforma data at all; the call raises an
    // exception and does not return an empty set.
    EXPECT_EQ(RaisedMessage([&] { KaruRendeles_ProformaAdatok(Rendeles(5, {}, "U")); }), L("A megrendelés nem található!"));
}

// The delivery-cost line of the release group: the rate in the VAT column,
// the tariff number empty; list prices without discounts there.
TEST_F(KaruRendeles, TheDeliveryCostLineCarriesItsRateAsVat)
{
    for (const int ny : {1, 100}) {
        SCOPED_TRACE(ny);
        tvxtest::TInstallationScope csoport{ny};
        const int kod = Rendeles(10, {{3, 4, 10}}, ny == 1 ? "D-1" : "D-2");
        // An own price of 999 and a discount of 50 are set to be ignored: both installations show
        // the list price of 20 and no discount line. The weight is 4 × 10 g = 0,04 kg.
        X(QStringLiteral("update karurendelfej set szallitas_szamlazando = true where kod = %1;"
                         "update karurendeltet set egyedi_cikk_ar = 999, kedvezmeny = 50 where rendelfej = %1")
              .arg(kod));
        const auto p = KaruRendeles_ProformaAdatok(kod);
        QStringList vart{QStringLiteral("M_300, Tasak (0,04 kg), %1|20|4|5||db").arg(ny == 1 ? L("D-1") : L("D-2"))};
        // Both orders ask for the delivery to be charged, but only installation 1 adds the line,
        // with price 0 and the rate 27.
        if (ny == 1)
            vart << L("Szállítási költség|0|1|27||db");
        EXPECT_EQ(Sorok(p->Tetelek.get()), vart);
    }
}

// --- The confirmation letter ----------------------------------------------------------------------

TEST_F(KaruRendeles, TheLetterCopiesTheLinesAndRendersEscapedHtml)
{
    tvxtest::TInstallationScope egyedi{999};
    TervixCommonTools::Nyomda.Varos = L("Győr");
    const int rendeles = Rendeles(10, {{1, 10, 10}}, "KR-15");
    // Contact, company and notes hold angle brackets and ampersands, so that each of these places
    // in the letter shows whether its text is escaped.
    X(QStringLiteral("update karurendelfej set kulsomegrszam = 'AB7', kontakt = 'Kiss <Anna> & Co', ceg = 'Vevő & Társa',"
                     " isz = '1111', varos = 'Budapest', utca = 'Fő u. 1.', szallitas_datuma = '2026-02-20',"
                     " megjegyzes = 'Raktárba <hátul>' where kod = %1;"
                     "update karurendeltet set egyedi_cikk_ar = 100, kedvezmeny = 10, megjegyzes = 'FSC & co'"
                     " where rendelfej = %1")
          .arg(rendeles));
    // Key 0 and an unknown key are told apart by their messages, and both are raised before a
    // letter is written.
    EXPECT_EQ(RaisedMessage([] { KaruVissza_ItemForm::KaruVissza_Letrehozas(0); }), L("Hibás megrendelés azonosító!"));
    EXPECT_EQ(RaisedMessage([] { KaruVissza_ItemForm::KaruVissza_Letrehozas(99999); }),
              L("Ismeretlen megrendelés azonosító!"));
    const int kod = KaruVissza_ItemForm::KaruVissza_Letrehozas(rendeles);
    EXPECT_EQ(E(QStringLiteral("select concat_ws('|', kontakt_kod, kontakt, email, megszolit, alanev, alabeoszt,"
                               " megrendelesszam) from karuvisszafej where kod = %1")
                    .arg(kod)),
              L("501|Kiss <Anna> & Co|anna@vevo.hu|Tisztelt <név>!|Teszt Elek|értékesítő|KR-15"));
    // The letter keeps its own copy of the prices. The total of 1000 is 10 × 100 before the
    // discount; the 10 % comes off when the letter is rendered.
    EXPECT_EQ(E(QStringLiteral("select concat_ws('|', cikkszam, mennyiseg, cikkme, listaar, egyedi_cikk_ar, kedvezmeny,"
                               " osszesen_ar) from karuvisszatet where visszafej = %1")
                    .arg(kod)),
              L("K-100|10|db|100|100|10|1000"));
    QString html;
    KaruVissza_ItemForm::KaruVissza_HTML(kod, QString(), html);
    // 10 × 100 at 10 %: 90 a piece, 900 net, 243 VAT, 1 143 gross.
    for (const char* v : {">90<", ">900<", ">243<", ">1 143<", "Kiss &lt;Anna&gt; &amp; Co!", "Vevő &amp; Társa",
                          "Raktárba &lt;hátul&gt;", "FSC &amp; co", "Megrendelés száma: KR-15 (Partner PO: AB7)"})
        EXPECT_TRUE(html.contains(L(v))) << v;
    EXPECT_FALSE(html.contains(L("<Anna>")));
    // The letter is dated with the current day, which would differ from the stored file on the
    // next day, so the date is replaced by a fixed text before the comparison.
    html.replace(QRegularExpression(QStringLiteral("Győr, [^<]*")), QStringLiteral("Győr, (ma)"));
    tvxtest::ExpectGolden(QStringLiteral("tests/finishedgoods/golden/karuvissza.html"), html.toUtf8());
    EXPECT_EQ(KaruVissza_ItemForm::KaruVissza_Targy(kod), L("Megrendelés visszaigazolás - kr-15(ab7)"));
    // The letter itself is unchanged. Subject and HTML read the order's state when they are made,
    // so state 2 turns the confirmation into an offer.
    X(QStringLiteral("update karurendelfej set statusz = 2 where kod = %1").arg(rendeles));
    EXPECT_EQ(KaruVissza_ItemForm::KaruVissza_Targy(kod), L("Ajánlat - kr-15(ab7)"));
    KaruVissza_ItemForm::KaruVissza_HTML(kod, QString(), html);
    EXPECT_TRUE(html.contains(L("Készáru ajánlat")));
    EXPECT_TRUE(html.contains(L("Ajánlat száma: KR-15")));
}

// "Címzett:" lists the partner's contacts; choosing one brings its name
// and e-mail, a contact without an address clears the old one.
TEST_F(KaruRendeles, TheLettersAddresseeIsChosenFromThePartnersContacts)
{
    const int rendeles = Rendeles(10, {{1, 10, 10}});
    X(QStringLiteral("update karurendelfej set kontakt = 'Kiss <Anna> & Co' where kod = %1").arg(rendeles));
    const int kod = KaruVissza_ItemForm::KaruVissza_Letrehozas(rendeles);
    std::unique_ptr<TfrmKaruVissza_Item, TFormDeleter> f(CreateForm<TfrmKaruVissza_Item>(nullptr));
    f->Init(kod, rendeles);
    QStringList lista;
    for (f->qKontaktok->First(); !f->qKontaktok->Eof(); f->qKontaktok->Next())
        lista << f->qKontaktok->FieldByName(L("nev"))->AsString();
    EXPECT_EQ(lista, (QStringList{L("Kiss <Anna> & Co"), L("Nagy Ödön")}));
    EXPECT_EQ(f->edKontakt->TextOfKey(501), L("Kiss <Anna> & Co"));
    // The contact is changed through its key, as a choice in the combo would do. Name and e-mail
    // have to follow from the contact, and 502 has no e-mail, so the stored one must become null
    // and not stay that of 501.
    f->qData->FieldByName(L("kontakt_kod"))->SetAsInteger(502);
    f->btnOK->click();
    EXPECT_EQ(E(QStringLiteral("select concat_ws('|', kontakt_kod, kontakt, coalesce(email, 'null')) from karuvisszafej"
                               " where kod = %1")
                    .arg(kod)),
              L("502|Nagy Ödön|null"));
}

// The letters of an order: none yet opens a new letter, whose "Mégsem"
// discards it; with letters their list shows, titled with the order number.
TEST_F(KaruRendeles, TheOrdersLettersOpenANewOneOrTheirList)
{
    const int rendeles = Rendeles(10, {{1, 10, 10}}, "KR-16");
    TDialogScript s;
    s.ExpectForm(L("TfrmKaruVissza_Item"), [](TForm* f) {
        qobject_cast<TfrmKaruVissza_Item*>(f)->btnMegsem->click();
        return f->ModalResult();
    });
    s.Expect(L("Biztosan elveti a változtatásait?"), L("Igen"));
    KaruVissza_ItemForm::KaruVissza_Rendeleshez(rendeles, nullptr);
    // The letter had been written before the form opened, so the cancel has to remove the head as
    // well as the lines.
    EXPECT_EQ(I(L("select count(*) from karuvisszafej")) + I(L("select count(*) from karuvisszatet")), 0);
    // The same call now meets an existing letter and must show the list instead of making another;
    // the one row counted below confirms it.
    KaruVissza_ItemForm::KaruVissza_Letrehozas(rendeles);
    QString cim;
    int sorok = -1;
    s.ExpectForm(L("TTervixSQLFuttatasForm"), [&](TForm* f) {
        auto* w = qobject_cast<TTervixSQLFuttatasForm*>(f);
        cim = w->windowTitle();
        sorok = w->SQLSource->DataSet()->RecordCount();
        return TModalResult(mrCancel);
    });
    KaruVissza_ItemForm::KaruVissza_Rendeleshez(rendeles, nullptr);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(cim, L("Visszaigazolások lista (KR-16)"));
    EXPECT_EQ(sorok, 1);
}

// The mail reaches the composer; a sent letter is closed and refuses a
// second send; a mail not sent leaves it open.
TEST_F(KaruRendeles, ASentLetterIsClosedAndRefusesASecondSend)
{
    const int rendeles = Rendeles(10, {{1, 10, 10}}, "KR-15");
    // The contact's name is changed in the register and on the order together, so the two still
    // agree and the letter finds the e-mail that belongs to the name.
    X(QStringLiteral("update nev set nev = 'Kiss Anna' where kod = 501;"
                     "update karurendelfej set kulsomegrszam = 'AB7', kontakt = 'Kiss Anna' where kod = %1")
          .arg(rendeles));
    const int kod = KaruVissza_ItemForm::KaruVissza_Letrehozas(rendeles);
    TDialogScript s;
    QString targy, szoveg;
    // The composer comes up twice: the first time it is closed without sending, the second time
    // the mail goes out. The first result must leave the closing date empty, or the second send
    // would be refused.
    s.ExpectForm(L("TTervixEmailForm"), [](TForm*) { return mrCancel; });
    s.ExpectForm(L("TTervixEmailForm"), [&](TForm* f) {
        auto* e = qobject_cast<TTervixEmailForm*>(f);
        targy = e->teTargy->text();
        szoveg = e->CimzettSzoveg();
        return mrOk;
    });
    EXPECT_FALSE(KaruVissza_ItemForm::KaruVissza_Kuldes(kod, nullptr));
    EXPECT_EQ(I(QStringLiteral("select count(*) from karuvisszafej where kod = %1 and x_cls_date is null").arg(kod)), 1);
    EXPECT_TRUE(KaruVissza_ItemForm::KaruVissza_Kuldes(kod, nullptr));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(targy, L("Megrendelés visszaigazolás - kr-15(ab7)"));
    EXPECT_TRUE(szoveg.contains(L("\"Kiss Anna\" <anna@vevo.hu>"))) << szoveg.toStdString();
    // Sending closes the letter with the current user and the time. That closing is what the next
    // attempt runs into, with an exception and without opening the composer.
    EXPECT_EQ(E(QStringLiteral("select concat_ws('|', x_cls_user, x_cls_date is not null) from karuvisszafej where kod = %1")
                    .arg(kod)),
              L("42|t"));
    EXPECT_EQ(RaisedMessage([&] { KaruVissza_ItemForm::KaruVissza_Kuldes(kod, nullptr); }),
              L("Ez a visszaigazolás már el lett küldve!"));
    // A cancelled new letter is removed with its lines.
    const int uj = KaruVissza_ItemForm::KaruVissza_Letrehozas(rendeles);
    // The discard of a letter really deletes, unlike that of an order, which keeps its rows in
    // state 40.
    KaruVissza_ItemForm::KaruVissza_Elvetes(uj);
    EXPECT_EQ(I(QStringLiteral("select count(*) from karuvisszatet where visszafej = %1").arg(uj)), 0);
    EXPECT_EQ(I(QStringLiteral("select count(*) from karuvisszafej where kod = %1").arg(uj)), 0);
}

}  // namespace

}  // namespace test_karurendeles
