// The finished-goods stock on the test server: the stock change and the
// voucher line, the rebuild from packages, package look-up, defaults and
// inventory guards; intake, scrapping, repricing, moves, merge and
// requalification with the stock invariants checked after every step; a
// failure injected at every statement of each operation; two workstations
// booking one item; customer-order numbers, states and dispatch rows; prices.

#include "dispatch/cikkkiutalasform.h"
#include "hooks/kommunikaciohooks.h"
#include "hooks/dispatchhooks.h"
#include "dispatch/csomagbontasform.h"
#include "dispatch/notes/karuszallitolevel_listaform.h"
#include "finishedgoods/karucsomag_listaform.h"
#include "finishedgoods/karurendeles_itemform.h"
#include "finishedgoods/keszarudatamodule.h"

#include "tests/stock/keszletinvariansok.h"

#include "stock/engine/tervixcsomagoperator.h"

#include "framework/kommunikacioszolgaltatas.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixjogok.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixopciotabla.h"
#include "framework/tervixquery.h"
#include "platform/core/datetime.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "platform/db/pgaftercommit.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "platform/gui/dialogs.h"
#include "platform/grid/cxgrid.h"
#include "tests/support/businesssuite.h"
#include "tests/support/childtest.h"
#include "tests/support/globalscopes.h"
#include "tests/support/raised.h"
#include "tests/support/zarvaras.h"
#include "ui/frmgetvalue.h"

#include <QDate>

#include <rapidcheck.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <random>
#include <thread>
#include <vector>
#include "platform/core/utf8.h"

namespace {

using namespace keszarudatamodule;
using tvxtest::RaisedMessage;

// Quantities are compared after rounding to four decimals, because sums of doubles can differ in
// digits the stock does not keep.
double R4(double x) { return TervixCommonTools::Kerekit4Tizedes(x); }

// The three keys must match the rows that SetUp inserts into karucikk. Raw SQL in the tests often
// writes the same items as plain 1, 2 and 3.
constexpr int Doboz = 1;    // item with raw material 501 (package type 50)
constexpr int Cimke = 2;    // item without list price and raw material
constexpr int Tasak = 3;    // item whose raw material has no package type
constexpr int Requal = 911; // raw-material movement of requalification

// The stock figure M and the allocated part K of one item. Equality rounds both, and comparing two
// maps from Keszletek() uses it, so a difference of 0.00001 is no change.
struct TKeszlet {
    double M = 0, K = 0;
    bool operator==(const TKeszlet& o) const { return R4(M) == R4(o.M) && R4(K) == R4(o.K); }
};

// Stock tests share this fixture. The rights and the administration parameters are process-wide,
// so their values are copied when the fixture is constructed, before SetUp replaces them, and
// TearDown writes the copies back.
class KeszaruKeszlet : public tvxtest::BusinessSuite {
protected:
    tvxtest::TInstallationScope FNyomda{100};
    tvxtest::TUserScope FUser{42, L("Teszt Elek")};
    tvxtest::TKonstansScope FKonstans;
    QList<int> FJogok = TervixJogok::FelhasznaloJogai();
    TervixCommonTools::TKAdmParam FAdm = TervixCommonTools::KAdmParam;

    void SetUp() override
    {
        // The seed holds the odd cases the tests need: location 30 belongs to no store, customer
        // 43 has no price type, item 2 has no list price and no raw material. Pallet 701 counts
        // (2*10+0)*1+5 = 25 pieces, 702 counts 15 and 703 counts 1 and is locked by its state.
        Db().Exec(L("delete from karubiztet; delete from karubizfej; delete from karucsomag; delete from karucikkkeszlet;"
                    " delete from karukiutalasnaplo; delete from karurendeltet; delete from karurendelfej;"
                    " delete from karucikk; delete from karurakhely; delete from karuraktar; delete from karuleltarfej;"
                    " delete from karuarlista; delete from szallit; delete from palettak; delete from tervix_history;"
                    " delete from bizal_csomag; delete from bizal; delete from bizfo; delete from cikk_csomag_naplo;"
                    " delete from cikk_csomag; delete from keszlet_utomunka; delete from mrcikk;"
                    " delete from cikk where kod in (501, 502); delete from mozgas where kod = 911;"
                    " delete from partner where code in (42, 43); delete from tervixparams;"
                    "insert into karuraktar (kod, nev) values (1, 'Fő raktár'), (2, 'Külső raktár');"
                    "insert into karurakhely (kod, nev, raktar) values (11, 'A-01', 1), (12, 'A-02', 1),"
                    " (21, 'K-01', 2), (30, 'Árva', null);"
                    "insert into karucikk (kod, cikkszam, cikkszam2, nev, listaar, listaardb, arfolyam, tomeg,"
                    " kijeloltalapanyag, szamlazando) values (1, 'K-100', 'X1', 'Doboz', 100, 10, 1, 50, 501, true),"
                    " (2, 'K-200', null, 'Címke', null, null, null, null, 0, false),"
                    " (3, 'K-300', null, 'Tasak', 20, 1, 1, 10, 502, false);"
                    "insert into cikk (kod, cikkszam, nev, raktar, cikk_csomag_tipus) values"
                    " (501, 'A-501', 'Karton', 0, 50), (502, 'A-502', 'Fólia', 0, 10);"
                    "insert into mozgas (kod, nev, keszletmod, beszerzes, jel, sorszam, taska, partner) values"
                    " (911, 'Átminősítés', 1, false, 'A', 1, false, false);"
                    "insert into partner (code, company, karuarlista) values (42, 'Vevő Kft.', 2), (43, 'Másik Bt.',"
                    " null);"
                    "insert into palettak (kod, sor, alap, csomag, koteg, darab, statusz) values"
                    " (701, 2, 10, 0, 1, 5, 0), (702, 0, 0, 0, 0, 15, 0), (703, 1, 1, 0, 1, 0, 20)"));
        FreeGlobalOpcioTabla();
        GlobalOpcioTabla()->WriteInt(QStringLiteral("def_karu_raktar"), 1);
        GlobalOpcioTabla()->WriteInt(QStringLiteral("def_karu_rakhely"), 11);
        // Replaces the rights of the user for the test. A test that needs a refusal empties or
        // shortens the list itself and relies on TearDown to restore it.
        TervixJogok::FelhasznaloJogai() = {1825, 1820, 1830, 1831};
        TervixCommonTools::KAdmParam.KeszarubolAlapanyag_mozgasnem = Requal;
    }
    void TearDown() override
    {
        // Rights, parameters, options, data module, statement hook and package operator all
        // outlive a test, so each is put back or released here and the next fixture starts from
        // nothing of this one.
        TervixJogok::FelhasznaloJogai() = FJogok;
        TervixCommonTools::KAdmParam = FAdm;
        FreeGlobalOpcioTabla();
        KeszaruData_Felszabaditas();
        SetStatementHook(Conn(), nullptr);
        TervixBizonylatGenerator::Kozos_Csomag_Operator_Felszabaditas();
    }

    static QVariant E(const QString& sql, const QVariantList& p = {}) { return Conn()->QueryValue(sql, p); }
    static double D(const QString& sql, const QVariantList& p = {}) { return E(sql, p).toDouble(); }
    static int I(const QString& sql, const QVariantList& p = {}) { return E(sql, p).toInt(); }
    static void X(const QString& sql) { Db().Exec(sql); }
    static void Opcio(const char* key, int v) { GlobalOpcioTabla()->WriteInt(QString::fromLatin1(key), v); }

    // Reads both figures of every item on the cards. An item without a stock row reads as 0 and 0,
    // the same as a row of zeros, so tests that care whether the row exists count the rows
    // themselves.
    static std::map<int, TKeszlet> Keszletek()
    {
        std::map<int, TKeszlet> r;
        for (auto q = keszletinvariansok::Lekerdezes(L("select c.kod, coalesce(k.mennyiseg, 0), coalesce(k.kiutalt, 0)"
                                                        " from karucikk c left join karucikkkeszlet k on k.cikk = c.kod"));
             !q->Eof(); q->Next())
            r[q->Fields()[0]->AsInteger()] = {q->Fields()[1]->AsFloat(), q->Fields()[2]->AsFloat()};
        return r;
    }

    // F1 and F3 over the whole database, each broken rule as a line.
    static QStringList Megsertesek()
    {
        QStringList r;
        // Read anew at each check, so a test that allows negative stock is spared the rule on free
        // quantity from then on, while the rule on packages below zero still holds.
        const bool negativ = GlobalOpcioTabla()->ReadBool(QStringLiteral("KeszaruNegativKeszlet"), false);
        // Compares what is kept per item with what it is made of: active packages against the
        // stock, active allocations against the allocated figure. An allocation counts whatever
        // the state of its package, so one left active on a closed package shows up as a
        // difference.
        for (auto q = keszletinvariansok::Lekerdezes(
                 L("select c.kod, coalesce(k.mennyiseg, 0), coalesce(k.kiutalt, 0),"
                   " coalesce((select sum(cs.mennyiseg) from karucsomag cs where cs.cikk = c.kod and cs.aktiv = 1), 0),"
                   " coalesce((select sum(n.mennyiseg) from karukiutalasnaplo n join karucsomag cs on cs.kod = n.csomag"
                   " where cs.cikk = c.kod and n.aktiv = 1), 0),"
                   " (select count(*) from karucikkkeszlet k2 where k2.cikk = c.kod)"
                   " from karucikk c left join karucikkkeszlet k on k.cikk = c.kod"));
             !q->Eof(); q->Next()) {
            const int c = q->Fields()[0]->AsInteger();
            const double m = R4(q->Fields()[1]->AsFloat()), k = R4(q->Fields()[2]->AsFloat());
            if (m != R4(q->Fields()[3]->AsFloat()))
                r << QStringLiteral("F1 item %1: stock %2, active packages %3").arg(c).arg(m).arg(q->Fields()[3]->AsFloat());
            if (k != R4(q->Fields()[4]->AsFloat()))
                r << QStringLiteral("F1 item %1: allocated %2, active allocations %3").arg(c).arg(k).arg(q->Fields()[4]->AsFloat());
            // The left join would list an item twice if it had two stock rows, and this count says
            // why.
            if (q->Fields()[5]->AsInteger() > 1)
                r << QStringLiteral("F1 item %1: %2 stock rows").arg(c).arg(q->Fields()[5]->AsInteger());
            if (!negativ && R4(m - k) < 0)
                r << QStringLiteral("F3 item %1: free quantity %2").arg(c).arg(m - k);
        }
        if (I(L("select count(*) from karucsomag where mennyiseg < 0")) > 0)
            r << QStringLiteral("F3 a package below zero");
        // The rebuild of any item changes nothing.
        const auto elotte = Keszletek();
        {
            // The rebuild runs in a transaction that is never committed, so the check itself
            // leaves the stock rows as it found them.
            TPgTransaction tr(Conn(), TPgTransactionMode::New);
            for (const auto& [c, k] : elotte)
                if (!KeszletUjraszamolas(tr, c))
                    r << QStringLiteral("F1 item %1: the rebuild failed").arg(c);
            // Compared inside that transaction, where the rebuilt rows can still be seen. A
            // difference means that the kept figures had drifted from the packages.
            if (Keszletek() != elotte)
                r << QStringLiteral("F1 the rebuild changed the stock rows");
        }
        return r;
    }
    // Names the step that was just done and does not stop the test, so later steps can still
    // report.
    void Ellenoriz(const char* lepes)
    {
        const QStringList m = Megsertesek();
        EXPECT_TRUE(m.isEmpty()) << "after " << lepes << ": " << m.join(QStringLiteral("; ")).toStdString();
    }
    // F2: per item the stock changed by the voucher's lines.
    void Bizonylat(int fej, const std::map<int, TKeszlet>& elotte)
    {
        // elotte must be read right before an operation that writes exactly this voucher. Items
        // without a line on it have a sum of 0 and must not have changed. For a move of 2.5 the
        // lines are -2.5 and 2.5, so the stock must stay the same.
        ASSERT_GT(fej, 0);
        const auto most = Keszletek();
        for (const auto& [c, k] : most) {
            const double sor = D(L("select coalesce(sum(mennyiseg), 0) from karubiztet where bizfejkod = $1 and cikk = $2"),
                                 {fej, c});
            const double volt = elotte.count(c) ? elotte.at(c).M : 0;
            EXPECT_EQ(R4(k.M), R4(volt + sor)) << "item " << c << " on voucher " << fej;
        }
    }
    // An intake with fixed details that the tests look for later: price 50, PO-1, note SZ-1, job
    // bag T-1, no serials. It returns the package key, or 0 when the intake was refused.
    static int Be(int cikk, double m, const QVector<int>& pal = {}, int raktar = 1, int rakhely = 11)
    {
        return KeszaruBeszallitas(cikk, raktar, rakhely, m, 50, pal, 0, L("PO-1"), QString(), L("SZ-1"), L("T-1"),
                                  L("megj"), QString(), 0, 0);
    }
    // For operations that return no voucher key. It is the voucher just written only as long as
    // nobody else books at the same time.
    static int UtolsoFej() { return I(L("select coalesce(max(kod), 0) from karubizfej")); }
    static double Csomag(int kod) { return D(L("select mennyiseg from karucsomag where kod = $1"), {kod}); }
    static int Aktiv(int kod) { return I(L("select aktiv from karucsomag where kod = $1"), {kod}); }
    // An order line of item with an allocation of q on package.
    static int Kiutal(int csomag, int cikk, double q)
    {
        // An allocation lives in three places: the order line, the allocation log and the item's
        // stock row. All three get the same q, otherwise the checks after the next step would
        // report a difference that the tested code did not make. The key of the order line is
        // returned.
        const int fej = I(L("insert into karurendelfej (partner, statusz) values (42, 10) returning kod"));
        const int sor = I(L("insert into karurendeltet (rendelfej, cikk, mennyiseg, kiutalt, statusz) values ($1, $2, $3,"
                            " $3, 10) returning kod"),
                          {fej, cikk, q});
        E(L("insert into karukiutalasnaplo (rendeltet, csomag, mennyiseg, bejegyzes) values ($1, $2, $3, 'Kiutalás')"
            " returning kod"),
          {sor, csomag, q});
        EXPECT_TRUE(KeszaruCikkKeszletModositas(cikk, true, 0, q));
        return sor;
    }
};

// --- The stock core ----------------------------------------------------------------

TEST_F(KeszaruKeszlet, StockChangeChecksAndBooksRelatively)
{
    // The row starts with 10 in stock and 4 allocated, so 6 are free. Taking 6 leaves 4 and 4 and
    // passes, taking 7 would leave 3 under the 4 allocated, taking 11 would go below zero. Raising
    // the allocation by 7 would make 11 out of 10. A change of 0.00004 rounds to nothing.
    struct TEset {
        const char* Nev;
        bool Sor;            // the item has a stock row of 10, 4 allocated
        bool Ellenorzes;
        double M, K;
        const char* Hiba;    // start of the message, nullptr: booked
        double UjM, UjK;
    } esetek[] = {
        {"out exactly the free quantity", true, true, -6, 0, nullptr, 4, 4},
        {"one unit above the free quantity", true, true, -7, 0, "(KeszaruCikkKeszletModositas) A kiutalás értéke nem viheti", 10, 4},
        {"below zero", true, true, -11, 0, "(KeszaruCikkKeszletModositas) A cikk készlete nem lehet negatív!", 10, 4},
        {"below zero unchecked", true, false, -11, 0, nullptr, -1, 4},
        {"allocation above the stock", true, true, 0, 7, "(KeszaruCikkKeszletModositas) A kiutalás értéke nem viheti", 10, 4},
        {"first booking in", false, true, 5, 0, nullptr, 5, 0},
        {"first booking out", false, true, -1, 0, "(KeszaruCikkKeszletModositas) A mennyiség értéke nem lehet negatív!", 0, 0},
        {"first allocation release", false, true, 0, -1, "(KeszaruCikkKeszletModositas) A kiutalás értéke nem lehet negatív!", 0, 0},
        {"first booking out unchecked", false, false, -2, 0, nullptr, -2, 0},
        {"four decimals", true, true, 0.00004, 0, nullptr, 10, 4},
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.Nev);
        X(L("delete from karucikkkeszlet"));
        if (e.Sor)
            X(L("insert into karucikkkeszlet (cikk, mennyiseg, kiutalt) values (2, 10, 4)"));
        // RaisedMessage returns the text of the exception, or nothing when none was raised, so one
        // call covers both booked and refused cases.
        const auto hiba = RaisedMessage([&] { EXPECT_TRUE(KeszaruCikkKeszletModositas(Cimke, e.Ellenorzes, e.M, e.K)); });
        if (e.Hiba) {
            ASSERT_TRUE(hiba.has_value());
            // Each message begins with the reason and ends with the item's key and number; the
            // middle is not compared.
            EXPECT_TRUE(hiba->startsWith(L(e.Hiba))) << hiba->toStdString();
            EXPECT_TRUE(hiba->endsWith(L("   cikk: 2 cikkszám: K-200"))) << hiba->toStdString();
        } else
            EXPECT_EQ(hiba, std::nullopt);
        // For a refused booking the expected figures are those from before it, and for an item
        // without a row they are zeros.
        EXPECT_EQ(Keszletek()[Cimke], (TKeszlet{e.UjM, e.UjK}));
        // A booking must add to the one row of the item and never put a second beside it.
        EXPECT_LE(I(L("select count(*) from karucikkkeszlet")), 1);
    }
}

// The log line of a booking shows the figures before it, also when the
// booking is refused.
TEST_F(KeszaruKeszlet, StockChangeLogsTheFiguresBefore)
{
    X(L("delete from karucikkkeszlet"));
    X(L("insert into karucikkkeszlet (cikk, mennyiseg, kiutalt) values (2, 10.5, 4)"));
    // Log lines are kept in memory while this is on, so the test can read them. They are read
    // before it is switched off again.
    TervixNaplo::NaploPufferbeIs(true, true);
    EXPECT_TRUE(KeszaruCikkKeszletModositas(Cimke, true, -2.25, 1));
    EXPECT_TRUE(RaisedMessage([&] { KeszaruCikkKeszletModositas(Cimke, true, -20, 0); }).has_value());
    const QStringList naplo = TervixNaplo::NaploMemoriaLista();
    TervixNaplo::NaploPufferbeIs(false, true);
    // The log writes the line break of the text as its own.
    const QString sorok = naplo.join(u'\n').replace(u'\r', u'\n');
    // The first line shows 10.5 and 4 from before the booking. The second, refused booking shows
    // 8.25 and 5, which is what the first one left, and the same figures are still in the row at
    // the end.
    EXPECT_TRUE(sorok.contains(L("KeszaruCikkKeszletModositas: (cikk: 2)(készlet: 10,5)(kiutalás: 4)\n   változás:"
                                 " (mennyiség: -2,25)(kiutalás: 1)")))
        << sorok.toStdString();
    EXPECT_TRUE(sorok.contains(L("KeszaruCikkKeszletModositas: (cikk: 2)(készlet: 8,25)(kiutalás: 5)\n   változás:"
                                 " (mennyiség: -20)(kiutalás: 0)")))
        << sorok.toStdString();
    EXPECT_EQ(Keszletek()[Cimke], (TKeszlet{8.25, 5}));
}

// The line's check is the caller's flag unless the option allows negative stock.
TEST_F(KeszaruKeszlet, VoucherLineCheckFollowsFlagAndOption)
{
    // Taking 20 out of 10 is refused in one of the four cases alone: the caller asks for the check
    // and the option does not allow negative stock. In the other three the stock goes to -10.
    struct TEset {
        bool Ellenorzes;
        int Opcio;
        bool Hiba;
    } esetek[] = {{true, 0, true}, {true, 1, false}, {false, 0, false}, {false, 1, false}};
    for (const auto& e : esetek) {
        SCOPED_TRACE(testing::Message() << "check " << e.Ellenorzes << " option " << e.Opcio);
        X(L("delete from karubiztet; delete from karucikkkeszlet; insert into karucikkkeszlet (cikk, mennyiseg,"
            " kiutalt) values (2, 10, 0)"));
        Opcio("KeszaruNegativKeszlet", e.Opcio);
        const int fej = UjKeszaruBizonylatFej(MozgasSelejtezes, QString(), QString(), QString(), 0, QString());
        // Package 0 makes a line without a package, so only the stock row can refuse it.
        const auto hiba = RaisedMessage([&] { UjKeszaruBizonylatTetel(fej, Cimke, 0, 11, 1, -20, 0, e.Ellenorzes, 1, 0, 0); });
        EXPECT_EQ(hiba.has_value(), e.Hiba);
        EXPECT_EQ(Keszletek()[Cimke].M, e.Hiba ? 10.0 : -10.0);
    }
}

TEST_F(KeszaruKeszlet, VoucherLineWithoutLocationBooksThePackagesPlace)
{
    // The package lies in store 2 at location 21. The line is given location 0 and store 1, and
    // both are then taken from the package, so the passed store has no effect.
    const int cs = I(L("insert into karucsomag (cikk, raktar, rakhely, mennyiseg) values (2, 2, 21, 5) returning kod"));
    const int fej = UjKeszaruBizonylatFej(MozgasAthelyezes, L("T-9"), L("SZ"), L("m"), 0, L("  SZ-1  "));
    EXPECT_EQ(E(L("select szamlaszam || '/' || rogzitette || '/' || mozgastipus from karubizfej where kod = $1"), {fej})
                  .toString(),
              L("SZ-1/42/4"));
    const int t = UjKeszaruBizonylatTetel(fej, Cimke, cs, 0, 1, 5, 0, true, 1, 0, 0);
    EXPECT_EQ(E(L("select raktar || '/' || rakhely from karubiztet where kod = $1"), {t}).toString(), L("2/21"));
    // With no location given the place can come only from the package, so an unknown package key
    // must raise.
    EXPECT_EQ(RaisedMessage([&] { UjKeszaruBizonylatTetel(fej, Cimke, 999999, 0, 1, 5, 0, true, 1, 0, 0); }),
              L("(UjKeszaruBizonylatTetel) Nem található a következő csomag: 999999"));
}

// Without a caller's transaction a refused line leaves nothing; inside one,
// the caller's rollback takes the line back with the head.
TEST_F(KeszaruKeszlet, RefusedLineInsideTheCallersTransactionRollsBackWithIt)
{
    const auto elotte = keszletinvariansok::Ujjlenyomat(true);
    {
        // The head is written before the line is refused. Leaving the block without a commit takes
        // it back, and the fingerprints on both sides of the block must agree.
        TPgTransaction tr(Conn(), TPgTransactionMode::New);
        const int fej = UjKeszaruBizonylatFej(MozgasSelejtezes, QString(), QString(), QString(), 0, QString());
        EXPECT_TRUE(RaisedMessage([&] { UjKeszaruBizonylatTetel(fej, Cimke, 0, 11, 1, -1, 0, true, 1, 0, 0); }));
        EXPECT_TRUE(tr.Active()) << "the line ends no transaction it did not begin";
    }
    EXPECT_TRUE(keszletinvariansok::Eltero(elotte, keszletinvariansok::Ujjlenyomat(true)).isEmpty());
}

TEST_F(KeszaruKeszlet, RebuildFromActivePackagesAndAllocations)
{
    // Packages 9001 and 9002 are active and give 10+2.5 = 12.5. Of the allocations only the 3 on
    // package 9001 counts: the 1 is ended and the 2 lies on closed package 9003. The 99 and 99 in
    // the row are replaced, not added to.
    X(L("insert into karucsomag (kod, cikk, raktar, rakhely, mennyiseg, aktiv) values (9001, 1, 1, 11, 10, 1),"
        " (9002, 1, 1, 11, 2.5, 1), (9003, 1, 1, 11, 7, 0);"
        "insert into karukiutalasnaplo (csomag, mennyiseg, aktiv) values (9001, 3, 1), (9001, 1, 0), (9003, 2, 1);"
        "insert into karucikkkeszlet (cikk, mennyiseg, kiutalt) values (1, 99, 99)"));
    ASSERT_TRUE(KeszletUjraszamolasCikk(Doboz));
    EXPECT_EQ(Keszletek()[Doboz], (TKeszlet{12.5, 3}));
    X(L("update karucsomag set aktiv = 0"));
    ASSERT_TRUE(KeszletUjraszamolasCikk(Doboz));
    EXPECT_EQ(I(L("select count(*) from karucikkkeszlet where cikk = 1")), 0) << "no active package, no stock row";
    // A failure inside the caller's transaction undoes the rebuild alone.
    X(L("update karucsomag set aktiv = 1 where kod = 9001"));
    TPgTransaction tr(Conn(), TPgTransactionMode::New);
    // The hook breaks the rebuild at its own update. The rebuild answers with false instead of
    // raising, and the caller's transaction stays open and usable.
    SetStatementHook(Conn(), [](const QString& sql) {
        if (sql.contains(QLatin1String("update karucikkkeszlet")))
            throw Exception(L("hiba"));
    });
    EXPECT_FALSE(KeszletUjraszamolas(tr, Doboz));
    // Removed at once, before the queries and the commit that follow on the same connection.
    SetStatementHook(Conn(), nullptr);
    EXPECT_EQ(I(L("select count(*) from karucikkkeszlet where cikk = 1")), 0);
    EXPECT_TRUE(Conn()->InTransaction());
    tr.Commit();
}

TEST_F(KeszaruKeszlet, PackageLookUpByNumberOrZeroPaddedKey)
{
    X(L("insert into karucsomag (kod, cikk, mennyiseg, csomagszam) values (4711, 1, 1, null), (4712, 1, 1, ''),"
        " (4713, 1, 1, 'CS-1')"));
    // A package with its own number is found by that number alone, so 00004713 finds nothing while
    // CS-1 does. One without a number, null or empty, is found by its key padded to eight digits;
    // the bare key is not enough. Outer spaces are ignored and an empty text finds nothing.
    struct TEset {
        const char* Szam;
        int Kod;
    } esetek[] = {{"00004711", 4711}, {"4711", 0}, {" 00004712 ", 4712}, {"CS-1", 4713}, {"00004713", 0}, {"", 0}};
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.Szam);
        // Starts at -1 so that the expected 0 of a failed look-up shows the value was really
        // written.
        int kod = -1;
        EXPECT_EQ(IsKeszaruCsomag(L(e.Szam), kod), e.Kod > 0);
        EXPECT_EQ(kod, e.Kod);
    }
    // Seven zeros before the key and the last eight characters of that: 4711 becomes 00000004711
    // and then 00004711. A key of one digit still reaches eight characters.
    EXPECT_EQ(CsomagszamKifejezes(L("cs.csomagszam"), L("cs.kod")),
              L("coalesce(nullif(cs.csomagszam,''), right('0000000' || cast(cs.kod as varchar),8))"));
    EXPECT_GT(I(L("select count(*) from pg_indexes where tablename = 'karucsomag' and indexname = 'ix_karucsomag_szam'")),
              0);
}

TEST_F(KeszaruKeszlet, DefaultsGuardsAndHelpers)
{
    // The module is one shared object, so two calls return the same pointer. That pointer is valid
    // only until the next release, which is why dm is fetched again further down.
    auto* dm = KeszaruData_Peldany();
    EXPECT_EQ(dm, KeszaruData_Peldany());
    EXPECT_EQ(dm->_AlapertelmezettRaktar(), 1);
    EXPECT_EQ(dm->_AlapertelmezettRakhely(), 11);
    EXPECT_EQ(dm->mdRendelesStatusz->RecordCount(), 6) << "no offers outside the offer installations";
    EXPECT_FALSE(dm->LehetNegativRaktarKeszlet());
    EXPECT_TRUE(dm->lookupKaruCikk->Active());
    EXPECT_FALSE(dm->_lookupKaruCsomag->Active());
    // Store 3 does not exist and location 0 means none. Both questions raise on the same module
    // object, so the defaults are checked when asked and not only when the module is made.
    Opcio("def_karu_raktar", 3);
    Opcio("def_karu_rakhely", 0);
    EXPECT_EQ(RaisedMessage([&] { dm->_AlapertelmezettRaktar(); }),
              L("Nem jelölt ki alapértelmezett raktárat és/vagy rakhelyet!"));
    EXPECT_TRUE(RaisedMessage([&] { dm->_AlapertelmezettRakhely(); }));
    {
        // The list of order states is filled when the module is made. The installation must
        // therefore change first and the old module be released, and then the list has seven
        // states instead of six.
        tvxtest::TInstallationScope n{424};
        KeszaruData_Felszabaditas();
        EXPECT_EQ(KeszaruData_Peldany()->mdRendelesStatusz->RecordCount(), 7);
    }
    // The module was made anew above.
    dm = KeszaruData_Peldany();
    // An inventory with partner 0 covers all partners. Asked for one partner it does not count,
    // asked for 0 or for a list of partners it does. The first argument tells whether a message is
    // shown as well.
    X(L("insert into karuleltarfej (partner) values (0)"));
    EXPECT_FALSE(KaruLeltarFolyamatban(false, 42)) << "an inventory of all partners does not count for one partner";
    EXPECT_TRUE(KaruLeltarFolyamatban(false, 0));
    EXPECT_TRUE(KaruLeltarFolyamatbanPartnerek(false, {43}));
    {
        TDialogScript s;
        s.Expect(L("A kapcsolódó partnerek között leltározás alatt álló is szerepel"), L("OK"));
        EXPECT_TRUE(KaruLeltarFolyamatbanPartnerek(true, {42}));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(IntArrayVesszovel({3, 1, 2}), L("3,1,2"));
    EXPECT_EQ(IntArrayVesszovel({}), QString());
    EXPECT_TRUE(Keszaru_Raktar_Zarolt());
    // The second item number goes in brackets and the invoicing remark at the end, each only if
    // the item has it. The label item has neither, and an unknown key gives N/A.
    EXPECT_EQ(KaruCikkMegnevezes(Doboz, true, true), L("K-100 (X1) - Doboz [Lehíváskor számlázandó]"));
    EXPECT_EQ(KaruCikkMegnevezes(Cimke, true, true), L("K-200 - Címke"));
    EXPECT_EQ(KaruCikkMegnevezes(77, false, false), L("N/A"));
    // The expression starts with a comma, so it is meant to follow a column in a select list.
    // Codes that are not in the list fall to N/A.
    EXPECT_EQ(KodlistaCaseKifejezes(L("rf.statusz"), dm->dmKaruSzallitoTipus, L("kod"), L("tipus"), L("nev")),
              L("\r, cast(case rf.statusz\r   when 1 then 'Készáru szállító'\r   when 2 then 'Raktárközi szállító'\r"
                "   else 'N/A'\r end as varchar(50)) as tipus"));
}

// A code-list name holding a quote and ending in a backslash reads back as
// itself, also with standard_conforming_strings off in the session.
TEST_F(KeszaruKeszlet, ACodeListNameWithAQuoteAndABackslashReadsAsItself)
{
    // A small list of one code, made in memory, stands in for the module's code lists.
    TClientDataSet lista;
    lista.FieldDefs().Add(L("kod"), ftInteger);
    lista.FieldDefs().Add(L("nev"), ftWideString, 50);
    lista.CreateDataSet();
    lista.Append();
    lista.FieldByName(L("kod"))->SetAsInteger(1);
    lista.FieldByName(L("nev"))->SetAsString(L("O'Brien \\"));
    lista.Post();
    const QString sql = L("select 1 as k") + KodlistaCaseKifejezes(L("1"), &lista, L("kod"), L("tipus"), L("nev"));
    // With the setting off, a backslash in a plain literal escapes the next character, so a
    // trailing one would swallow the closing quote. The same text has to come back under both
    // settings.
    for (const char* beallitas : {"on", "off"}) {
        SCOPED_TRACE(beallitas);
        Conn()->ExecSQL(L("set standard_conforming_strings = ") + QString::fromLatin1(beallitas));
        EXPECT_EQ(Conn()->QueryValue(L("select tipus from (") + sql + L(") x")).toString(), L("O'Brien \\"));
    }
    // The setting belongs to the session and not to a transaction, so it is set back by hand on
    // the connection that the test shares.
    Conn()->ExecSQL(L("set standard_conforming_strings = on"));
}

// With batch-level stock the module finds the store linked to the high-bay
// store and its first location, and warns when either is missing.
TEST_F(KeszaruKeszlet, AutomaticStoreOfBatchLevelInstallations)
{
    tvxtest::TInstallationScope n{375};
    {
        // The warning comes while the module is being made, so the old module is released inside
        // the script's block and the next call makes a new one under installation 375.
        TDialogScript s;
        s.Expect(L("FIGYELEM! A készáru raktáraknál hiányosan van beállítva az automata raktári kapcsolat!"), L("OK"));
        KeszaruData_Felszabaditas();
        EXPECT_EQ(KeszaruData_Peldany()->_AutomataRaktarKod(), 0);
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // Linking store 2 is enough: its first location, 21, is then found by itself. The module read
    // the link when it was made, so it is released once more.
    X(L("update karuraktar set mrraktar = 1 where kod = 2"));
    KeszaruData_Felszabaditas();
    EXPECT_EQ(KeszaruData_Peldany()->_AutomataRaktarKod(), 2);
    EXPECT_EQ(KeszaruData_Peldany()->_AutomataRakhelyKod(), 21);
}

TEST_F(KeszaruKeszlet, IntakeNotificationGoesToTheOptionsGroup)
{
    Opcio("KESZARUBESZALLITAS_UZENETCSOPKOD", 12);
    const auto regi = KommunikacioHooks.UjUzenetMegnyitasProc;
    QStringList uzenetek;
    // Replaces the opening of a message window by a note of its parameters. The former hook is
    // kept and put back before the comparison.
    KommunikacioHooks.UjUzenetMegnyitasProc = [&](const KommunikacioSzolgaltatas::TUjUzenetParameterek& p) {
        uzenetek << QStringLiteral("%1|%2|%3|%4|%5|%6").arg(p.Szoveg, p.UzenetTipus, p.Taskaszam).arg(p.CsoportKod)
                        .arg(p.Csendes).arg(p.Surgos);
        return true;
    };
    KeszaruBeszallitasUzenet(L("Új készáru"), L(" T-7 "));
    KeszaruBeszallitasUzenet(L("Más"), QString());
    KommunikacioHooks.UjUzenetMegnyitasProc = regi;
    // Text, type, job bag, group, silent, urgent. The job bag is trimmed, and without one the type
    // stays empty too. Both messages go to group 12 of the option, silent and not urgent.
    EXPECT_EQ(uzenetek, (QStringList{L("Új készáru|TSK|T-7|12|1|0"), L("Más|||12|1|0")}));
}

// --- Intake, scrapping, repricing, moves ----------------------------------------------

TEST_F(KeszaruKeszlet, IntakeOfOnePackage)
{
    auto elotte = Keszletek();
    // Location 0 means not given. The location then comes from the default and the store with it,
    // so the 5 is not kept.
    const int cs = Be(Doboz, 40, {}, 5, 0);
    ASSERT_GT(cs, 0);
    Bizonylat(UtolsoFej(), elotte);
    Ellenoriz("intake");
    EXPECT_EQ(E(L("select raktar || '/' || rakhely || '/' || mennyiseg || '/' || kulsomegrszam || '/' || taskaszam ||"
                  " '/' || (sorszamtol is null) from karucsomag where kod = $1"),
                {cs})
                  .toString(),
              L("1/11/40/PO-1/T-1/true"))
        << "store 5 with location 0 takes both defaults; serials 0-0 write no range";
    EXPECT_TRUE(E(L("select csomagszam from karucsomag where kod = $1"), {cs}).toString().startsWith(L("03")));
    EXPECT_EQ(E(L("select mozgastipus || '/' || szallito || '/' || megjegyzes from karubizfej where kod = $1"),
                {UtolsoFej()})
                  .toString(),
              L("1/SZ-1/megj"));
    // The line takes the list price 100 and its unit of 10 pieces from the item's card and the
    // cost of 50 from the call.
    EXPECT_EQ(E(L("select listaardb || '/' || beszarhuf || '/' || listaarhuf from karubiztet where csomag = $1"), {cs})
                  .toString(),
              L("10/50/100"));
    // The second intake gives what the first left out: a supplier, and a prefix with serials 10 to
    // 12, which must be stored as a range.
    const int c2 = KeszaruBeszallitas(Cimke, 1, 12, 3, 0, {}, 43, QString(), QString(), QString(), QString(), QString(),
                                      L("S"), 10, 12);
    EXPECT_EQ(E(L("select sorszamelotag || sorszamtol || '-' || sorszamig || '/' || beszallito from karucsomag where"
                  " kod = $1"),
                {c2})
                  .toString(),
              L("S10-12/43"));
    Ellenoriz("second intake");
}

// Every refusal creates nothing and leaves every table as it was.
TEST_F(KeszaruKeszlet, IntakeRefusalsLeaveNothing)
{
    // A package on pallet 702 is enough to mark the pallet as used, even though it is empty and
    // closed.
    X(L("insert into karucsomag (cikk, mennyiseg, paletta, aktiv) values (1, 0, 702, 0)"));
    // Each call is kept as a function, so it runs only after the fingerprint of its case was
    // taken. The pallet cases use 25 pieces on 701, 15 on 702 and 1 on 703: 24.9999 misses the
    // total by the smallest quantity kept, while 40 and 26 match and are refused for the pallets
    // themselves.
    struct TEset {
        const char* Nev;
        std::function<int()> Hivas;
        const char* Naplo;
    } esetek[] = {
        {"unknown item", [] { return Be(0, 5); }, "Ismeretlen Cikk!"},
        {"serial range", [] { return KeszaruBeszallitas(1, 1, 11, 5, 0, {}, 0, {}, {}, {}, {}, {}, {}, 10, 9); },
         "Hibás sorszámtartomány! (10-9)"},
        {"zero quantity", [] { return Be(Doboz, 0); }, "nem lehet 0 vagy negatív"},
        {"negative quantity", [] { return Be(Doboz, -3); }, "nem lehet 0 vagy negatív"},
        {"pallets total differs", [] { return Be(Doboz, 24.9999, {701}); },
         "A megadott mennyiség eltér az összesített paletta mennyiségtől!"},
        {"pallet used", [] { return Be(Doboz, 40, {701, 702}); }, "Az alábbi palettákból már készült készáru csomag:\r702"},
        {"pallet locked", [] { return Be(Doboz, 26, {701, 703}); }, "Az alábbi paletták zároltak:\r703"},
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.Nev);
        const auto elotte = keszletinvariansok::Ujjlenyomat(true);
        // An intake refuses by returning 0 and not by an exception, so callers have to look at the
        // result.
        EXPECT_EQ(e.Hivas(), 0);
        const QStringList elter = keszletinvariansok::Eltero(elotte, keszletinvariansok::Ujjlenyomat(true));
        EXPECT_TRUE(elter.isEmpty()) << elter.join(L(", ")).toStdString();
    }
    // With neither a location in the call nor a default, the goods have no place and the intake is
    // refused.
    Opcio("def_karu_rakhely", 0);
    EXPECT_EQ(Be(Doboz, 5, {}, 0, 0), 0);
    EXPECT_EQ(I(L("select count(*) from karucsomag where cikk = 1 and aktiv = 1")), 0);
}

// Outside family 1 every package of a pallet intake gets an id of its own;
// family 1 numbers them by their pallets and closes the pallets.
TEST_F(KeszaruKeszlet, IntakeFromPalletsMakesOnePackagePerPallet)
{
    auto elotte = Keszletek();
    // The quantity must be the total of the pallets, 25+15. One voucher is written and each pallet
    // becomes a package with its own count, whatever the order of the list.
    ASSERT_GT(Be(Doboz, 40, {702, 701}), 0);
    Bizonylat(UtolsoFej(), elotte);
    Ellenoriz("pallet intake");
    EXPECT_EQ(E(L("select string_agg(paletta || ':' || mennyiseg, ',' order by paletta) from karucsomag")).toString(),
              L("701:25,702:15"));
    EXPECT_EQ(I(L("select count(distinct csomagszam) from karucsomag where csomagszam like '03%'")), 2);
    EXPECT_EQ(I(L("select count(*) from palettak where statusz = 30")), 0);
    // The packages must go before the second part, since a pallet that already has one would be
    // refused.
    X(L("delete from karubiztet; delete from karubizfej; delete from karucsomag; delete from karucikkkeszlet"));
    tvxtest::TInstallationScope n{111};
    ASSERT_GT(Be(Doboz, 40, {701, 702}), 0);
    EXPECT_EQ(E(L("select string_agg(csomagszam, ',' order by paletta) from karucsomag")).toString(), L("701,702"));
    // Closing a pallet sets its state to 30 and makes it inactive. In the first part, at
    // installation 100, no pallet was touched.
    EXPECT_EQ(E(L("select string_agg(kod || ':' || statusz || ':' || aktiv, ',' order by kod) from palettak where"
                  " kod < 703")).toString(),
              L("701:30:false,702:30:false"));
    Ellenoriz("family 1 pallet intake");
}

TEST_F(KeszaruKeszlet, ScrappingPartAndWholePackages)
{
    const int a = Be(Doboz, 10), b = Be(Doboz, 4), c = Be(Doboz, 6);
    auto elotte = Keszletek();
    // With one package chosen the quantity counts: 3 of 10 leave 7 and the package stays active.
    ASSERT_TRUE(KeszaruCsomagSelejtezes({a}, L("sérült"), 3));
    Bizonylat(UtolsoFej(), elotte);
    Ellenoriz("scrapping 3 of 10");
    EXPECT_EQ(Csomag(a), 7.0);
    EXPECT_EQ(Aktiv(a), 1);
    elotte = Keszletek();
    // With several packages the quantity of 1 is not used. Both are scrapped whole, 4 and 6
    // pieces, and an emptied package is closed.
    ASSERT_TRUE(KeszaruCsomagSelejtezes({b, c}, L("lejárt"), 1));
    Bizonylat(UtolsoFej(), elotte);
    Ellenoriz("scrapping two packages whole");
    EXPECT_EQ(Csomag(b) + Csomag(c), 0.0);
    EXPECT_EQ(Aktiv(b) + Aktiv(c), 0);
    EXPECT_EQ(E(L("select megjegyzes from karubizfej where kod = $1"), {UtolsoFej()}).toString(), L("lejárt"));

    // Ok is the reason for scrapping, not a result. Package a holds 7 at this point, so 7.0001 is
    // just above it. These refusals raise, unlike those of the intake.
    struct TEset {
        const char* Nev;
        QVector<int> Csomagok;
        const char* Ok;
        double M;
        const char* Hiba;
    } esetek[] = {
        {"no package", {}, "x", 1, "Nem jelölt ki csomagot!"},
        {"no reason", {a}, "  ", 1, "Nem adott meg selejtezési okot!"},
        {"zero", {a}, "x", 0, "A selejtezendő mennyiség nem lehet 0 vagy negatív érték!"},
        {"above the package", {a}, "x", 7.0001, "A selejtezendő mennyiség nem lehet nagyobb a csomag mennyiségénél!"},
        {"missing package", {999999}, "x", 1, "A kijelölt csomagok nem találhatóak!"},
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.Nev);
        const auto f = keszletinvariansok::Ujjlenyomat(true);
        EXPECT_EQ(RaisedMessage([&] { KeszaruCsomagSelejtezes(e.Csomagok, L(e.Ok), e.M); }), L(e.Hiba));
        EXPECT_TRUE(keszletinvariansok::Eltero(f, keszletinvariansok::Ujjlenyomat(true)).isEmpty());
    }
    // Allocated goods are not scrapped from under their order.
    Kiutal(a, Doboz, 5);
    // The package holds 7 with 5 allocated. Scrapping 3 would leave 4 and is refused; scrapping 2
    // leaves exactly the 5 and passes.
    EXPECT_EQ(RaisedMessage([&] { KeszaruCsomagSelejtezes({a}, L("x"), 3); }),
              L("A selejtezés nem viheti a csomag mennyiségét a kiutalt mennyiség alá!"));
    ASSERT_TRUE(KeszaruCsomagSelejtezes({a}, L("x"), 2));
    Ellenoriz("scrapping beside an allocation");
    // Comes last, because without the right nothing in this test could be scrapped any more.
    TervixJogok::FelhasznaloJogai() = {};
    EXPECT_EQ(RaisedMessage([&] { KeszaruCsomagSelejtezes({a}, L("x"), 1); }),
              L("Önnek nincs jogosultsága ehhez a funkcióhoz!"));
}

TEST_F(KeszaruKeszlet, ScrappingWithNegativeStockKeepsEmptiedPackagesActive)
{
    const int a = Be(Cimke, 2);
    // When negative stock is allowed, a package at 0 is not closed. The stock figure is
    // unaffected, since an active package of 0 adds nothing.
    Opcio("KeszaruNegativKeszlet", 1);
    ASSERT_TRUE(KeszaruCsomagSelejtezes({a}, L("x"), 2));
    EXPECT_EQ(Aktiv(a), 1);
    EXPECT_EQ(Csomag(a), 0.0);
    Ellenoriz("scrapping with negative stock");
}

TEST_F(KeszaruKeszlet, RepricingChangesValuesOnly)
{
    const int a = Be(Doboz, 10), b = Be(Doboz, 2.5);
    const auto elotte = Keszletek();
    // Each package gets two lines, its quantity out at the old price and in at the new, so the
    // lines of an item add up to 0 and the stock does not move.
    const int fej = KaruCsomagAtarazas({a, b}, L("Év végi"), 61.23456);
    Bizonylat(fej, elotte);
    EXPECT_EQ(Keszletek(), elotte);
    Ellenoriz("repricing");
    // The new price is kept in three ways: two decimals in the remark, 61,23, four on the lines,
    // 61.2346, and in full on the package, 61.23456.
    EXPECT_EQ(E(L("select megjegyzes from karubizfej where kod = $1"), {fej}).toString(), L("Év végi Új besz.ár: 61,23"));
    EXPECT_EQ(E(L("select string_agg(mennyiseg || ':' || beszarhuf || ':' || aktualis_mennyiseg, ',' order by"
                  " mennyiseg) from karubiztet where bizfejkod = $1"),
                {fej})
                  .toString(),
              L("-10:50:10,-2.5:50:2.5,2.5:61.2346:2.5,10:61.2346:10"));
    EXPECT_EQ(D(L("select cikkbeszarnetto from karucsomag where kod = $1"), {a}), 61.23456);
}

TEST_F(KeszaruKeszlet, MoveBooksTheExactQuantityOutAndIn)
{
    // The quantity of 2.5 is chosen so that a move that counted whole pieces would show on the
    // lines.
    const int a = Be(Doboz, 2.5), b = Be(Doboz, 7);
    const auto elotte = Keszletek();
    int fej = 0;
    {
        // With false as the last argument the move asks about a delivery note, with true it asks
        // nothing and needs no script.
        TDialogScript s;
        s.Expect(L("Kíván most szállítólevelet nyomtatni?"), L("Nem"));
        fej = Keszaru_Csomag_Mozgat({a, b}, 21, false);
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    Bizonylat(fej, elotte);
    EXPECT_EQ(Keszletek(), elotte);
    Ellenoriz("move");
    // For each package the line out of the old place comes first and the line into the new one
    // second, with the same quantity.
    EXPECT_EQ(E(L("select string_agg(raktar || '/' || rakhely || ':' || mennyiseg, ',' order by kod) from karubiztet"
                  " where bizfejkod = $1"),
                {fej})
                  .toString(),
              L("1/11:-2.5,2/21:2.5,1/11:-7,2/21:7"));
    EXPECT_EQ(E(L("select string_agg(raktar || '/' || rakhely, ',') from karucsomag")).toString(), L("2/21,2/21"));
    // A location without a store is refused before any voucher; the flag asks nothing.
    const int fejek = I(L("select count(*) from karubizfej"));
    EXPECT_EQ(RaisedMessage([&] { Keszaru_Csomag_Mozgat({a}, 30, false); }), L("Ismeretlen raktár!"));
    EXPECT_EQ(I(L("select count(*) from karubizfej")), fejek);
    int jegyzet = 0;
    // Stands in for the making of a delivery note and keeps the voucher it is called with. After a
    // yes this must be the voucher of that very move.
    UjRaktarkoziSzallitoProc = [&](int f) { jegyzet = f; return 0; };
    EXPECT_GT(Keszaru_Csomag_Mozgat({a}, 12, true), 0);
    {
        TDialogScript s;
        s.Expect(L("Kíván most szállítólevelet nyomtatni?"), L("Igen"));
        fej = Keszaru_Csomag_Mozgat({a}, 11, false);
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(jegyzet, fej);
    // Cleared before the end of the test, because the lambda writes to a local variable.
    UjRaktarkoziSzallitoProc = nullptr;
    Ellenoriz("moves");
}

// --- Merge and requalification ----------------------------------------------------------

TEST_F(KeszaruKeszlet, MergeOfThreePackagesReleasesTheirAllocations)
{
    const int a = Be(Doboz, 10), b = Be(Doboz, 20), c = Be(Doboz, 30);
    // Package a has the lowest key. It is put in another store and loses its PO number, so the
    // result shows which value comes from the first package and which from the first one that has
    // any.
    X(QStringLiteral("update karucsomag set raktar = 2, rakhely = 21, kulsomegrszam = null where kod = %1").arg(a));
    const int sor = Kiutal(b, Doboz, 8);
    const auto elotte = Keszletek();
    {
        TDialogScript s;
        s.Expect(L("A csomagok összevonásával a kapcsolódó kiutalások megszűnnek!"), L("Igen"));
        // The form offers a PO number before it is accepted. a has none, so the value must come
        // from b.
        s.ExpectForm(L("Tfrm_GetValue"), [](TForm* f) {
            auto* d = qobject_cast<Tfrm_GetValue*>(f);
            EXPECT_EQ(d->e_str->Text(), L("PO-1")) << "the first PO number that is not empty";
            d->b_OK->click();
            return d->ModalResult();
        });
        s.Expect(L("A csomagok összevonása sikeresen megtörtént és a(z) Külső raktár raktárban került regisztrálásra!"),
                 L("OK"));
        ASSERT_TRUE(karucsomag_listaform::Keszaru_Csomag_Osszevonas({c, a, b}));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    const int fej = UtolsoFej();
    Bizonylat(fej, elotte);
    Ellenoriz("merge");
    // The new package comes in with 60 and the three old ones go out with 10, 20 and 30 in the
    // order of their keys, not of the call. The sum is 0, so the stock stays.
    EXPECT_EQ(E(L("select string_agg(mennyiseg::text, ',' order by kod) from karubiztet where bizfejkod = $1"), {fej})
                  .toString(),
              L("60,-10,-20,-30"));
    EXPECT_EQ(E(L("select megjegyzes || '/' || mozgastipus from karubizfej where kod = $1"), {fej}).toString(),
              QStringLiteral("3 csomag összevonása (%1, %2, %3)/3").arg(a).arg(b).arg(c));
    // Store 2 and location 21 are those of a, the package with the lowest key, though c was named
    // first.
    EXPECT_EQ(E(L("select mennyiseg || '/' || aktiv || '/' || raktar || '/' || rakhely || '/' || kulsomegrszam from"
                  " karucsomag where aktiv = 1")).toString(),
              L("60/1/2/21/PO-1"));
    EXPECT_EQ(E(L("select raktar || '/' || rakhely from karubiztet where bizfejkod = $1 and mennyiseg > 0"), {fej})
                  .toString(),
              L("2/21")) << "the new package's line books its own store";
    // The allocation of 8 on package b ends with the merge, in the log and on the order line; the
    // stock row is covered by the check of the invariants.
    EXPECT_EQ(I(L("select count(*) from karukiutalasnaplo where aktiv = 1")), 0);
    EXPECT_EQ(D(L("select kiutalt from karurendeltet where kod = $1"), {sor}), 0.0);
}

TEST_F(KeszaruKeszlet, MergeRefusals)
{
    // a and b differ in item, a and c in job bag. The item rule refuses outright, the job bag rule
    // asks at installation 100 and refuses at installation 1.
    const int a = Be(Doboz, 10), b = Be(Cimke, 5), c = Be(Doboz, 4);
    X(QStringLiteral("update karucsomag set taskaszam = 'T-2' where kod = %1").arg(c));
    const auto f = keszletinvariansok::Ujjlenyomat(true);
    {
        TDialogScript s;
        s.Expect(L("Csak azonos cikkhez tartozó csomagok vonhatóak össze!"), L("OK"));
        EXPECT_FALSE(karucsomag_listaform::Keszaru_Csomag_Osszevonas({a, b}));
        s.Expect(L("Eltérő táskaszámokhoz tartozó csomagok összevonásakor"), L("Nem"));
        EXPECT_FALSE(karucsomag_listaform::Keszaru_Csomag_Osszevonas({a, c}));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    {
        tvxtest::TInstallationScope n{1};
        TDialogScript s;
        s.Expect(L("Csak azonos táskaszámhoz tartozó csomagok vonhatóak össze!"), L("OK"));
        EXPECT_FALSE(karucsomag_listaform::Keszaru_Csomag_Osszevonas({a, c}));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(RaisedMessage([&] { karucsomag_listaform::Keszaru_Csomag_Osszevonas({}); }), L("Nem választott csomagot!"));
    // Whether refused by a message, by a no or by an exception, a merge that does not happen
    // leaves the tables alone.
    EXPECT_TRUE(keszletinvariansok::Eltero(f, keszletinvariansok::Ujjlenyomat(true)).isEmpty());
    // Yes to different job bags: the new package has none.
    TDialogScript s;
    s.Expect(L("Eltérő táskaszámokhoz"), L("Igen"));
    s.Expect(L("kiutalások megszűnnek"), L("Igen"));
    s.ExpectForm(L("Tfrm_GetValue"), L("OK"));
    s.Expect(L("A csomagok összevonása sikeresen megtörtént"), L("OK"));
    ASSERT_TRUE(karucsomag_listaform::Keszaru_Csomag_Osszevonas({a, c}));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    // Limited to item 1, because the label package b of this test is still active.
    EXPECT_TRUE(E(L("select taskaszam from karucsomag where aktiv = 1 and cikk = 1")).isNull());
    Ellenoriz("merge of two job bags");
}

// The scope of this class is constructed after that of the base class, so installation 375
// replaces 100 before SetUp runs, and the two are undone in reverse order.
class KeszaruAtminosites : public KeszaruKeszlet {
protected:
    tvxtest::TInstallationScope FKeszlet{375};   // batch-level raw-material stock
};

TEST_F(KeszaruAtminosites, RequalifyingPartOfOnePackageTakesItIntoRawMaterial)
{
    // A part of a single package can be requalified, so the quantity is asked for. 40 of 100 leave
    // the package active with 60.
    const int a = Be(Doboz, 100);
    X(QStringLiteral("update karucsomag set arfolyam = 1 where kod = %1").arg(a));
    Kiutal(a, Doboz, 30);
    const auto elotte = Keszletek();
    TDialogScript s;
    s.Expect(L("A kijelölt csomagok átminősítésével"), L("Igen"));
    s.ExpectForm(L("Tfrm_GetValue"), [](TForm* f) {
        auto* d = qobject_cast<Tfrm_GetValue*>(f);
        d->ce_float->SetEditingText(QStringLiteral("40"));
        d->b_OK->click();
        return d->ModalResult();
    });
    ASSERT_TRUE(karucsomag_listaform::Keszaru_Csomag_AlapanyaggaMinosites({a}));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    Bizonylat(UtolsoFej(), elotte);
    Ellenoriz("requalification of 40 of 100");
    EXPECT_EQ(Csomag(a), 60.0);
    EXPECT_EQ(Aktiv(a), 1);
    // The allocation of 30 ends although the 60 left would still cover it: requalifying drops the
    // allocations of the chosen package.
    EXPECT_EQ(I(L("select count(*) from karukiutalasnaplo where aktiv = 1")), 0);
    // The 40 pieces taken off must arrive as raw material 501, under one voucher of the
    // requalification movement and with a card in mrcikk.
    EXPECT_EQ(D(L("select coalesce(sum(mennyiseg), 0) from cikk_csomag where cikk_kod = 501")), 40.0);
    EXPECT_EQ(I(L("select count(*) from bizfo where mozgas = 911")), 1);
    EXPECT_EQ(I(L("select count(*) from mrcikk where cikktipus = 1 and cikk = 501")), 1);
    EXPECT_EQ(E(L("select megjegyzes from karubizfej where kod = $1"), {UtolsoFej()}).toString(),
              L("1 csomag, K-100 >> A-501"));
}

// The raw-material voucher and the finished-goods stage stand or fall
// together: a refused voucher leaves the goods where they were.
TEST_F(KeszaruAtminosites, RefusedRawMaterialVoucherLeavesTheGoods)
{
    // With two packages no quantity is asked, so the script holds one question only.
    const int a = Be(Doboz, 10), b = Be(Doboz, 5);
    Kiutal(a, Doboz, 2);
    X(L("insert into mrcikk (cikktipus, cikk, rakodasimod) values (1, 501, 2)"));
    TervixCommonTools::KAdmParam.KeszarubolAlapanyag_mozgasnem = 9999;   // no such movement: the voucher is refused
    const auto f = keszletinvariansok::Ujjlenyomat(true);
    TDialogScript s;
    s.Expect(L("A kijelölt csomagok átminősítésével"), L("Igen"));
    EXPECT_TRUE(RaisedMessage([&] { karucsomag_listaform::Keszaru_Csomag_AlapanyaggaMinosites({a, b}); }));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_FALSE(Conn()->InTransaction());
    // The finished goods, their allocation and the raw-material tables are all compared, as the
    // failure comes from the voucher of the other stock. No transaction may be left open either.
    const QStringList e = keszletinvariansok::Eltero(f, keszletinvariansok::Ujjlenyomat(true));
    EXPECT_TRUE(e.isEmpty()) << e.join(L(", ")).toStdString();
    Ellenoriz("refused requalification");
}

TEST_F(KeszaruAtminosites, RequalificationRefusals)
{
    // One package of each kind: a can be requalified, t has a raw material without a usable
    // package type, c has none at all.
    const int a = Be(Doboz, 10), t = Be(Tasak, 3), c = Be(Cimke, 3);
    const auto f = keszletinvariansok::Ujjlenyomat(true);
    struct TEset {
        const char* Nev;
        QVector<int> Csomagok;
        const char* Uzenet;
    } esetek[] = {
        {"no raw material", {a, c}, "Csak olyan csomag minősíthető át melynek készárucikkjéhez tartozik kijelölt"},
        {"two items", {a, t}, "Csak azonos cikkhez tartozó csomagok minősíthetőek át!"},
        {"raw material without package type", {t}, "A választott alapanyag cikk (A-502) alábontás típusa nincs beállítva!"},
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.Nev);
        TDialogScript s;
        s.Expect(L(e.Uzenet), L("OK"));
        EXPECT_FALSE(karucsomag_listaform::Keszaru_Csomag_AlapanyaggaMinosites(e.Csomagok));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_TRUE(keszletinvariansok::Eltero(f, keszletinvariansok::Ujjlenyomat(true)).isEmpty());
    // Without a movement even the good package is refused, with a message and not with an
    // exception.
    TervixCommonTools::KAdmParam.KeszarubolAlapanyag_mozgasnem = 0;
    TDialogScript s;
    s.Expect(L("Nincs alapértelmezett mozgásnem beállítva az átminősítéshez!"), L("OK"));
    EXPECT_FALSE(karucsomag_listaform::Keszaru_Csomag_AlapanyaggaMinosites({a}));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

// Scrapping, splitting, merging and requalifying from the package list:
// each asks its questions, changes the chosen packages, reloads the list
// and flags its opener for a refresh.
TEST_F(KeszaruAtminosites, PackageListOperationsChangeTheChosenPackages)
{
    // Makes an answer for the value form. The same form asks for a text or for a number, so the
    // answer looks at which panel is shown and types into that one.
    const auto ertek = [](const char* szoveg) {
        return [szoveg](TForm* f) {
            auto* d = qobject_cast<Tfrm_GetValue*>(f);
            if (d->p_str->isVisibleTo(d))
                d->e_str->SetEditingText(L(szoveg));
            else
                d->ce_float->SetEditingText(L(szoveg));
            d->b_OK->click();
            return d->ModalResult();
        };
    };
    // The split is started with a fixed 4 pieces instead of its own question, so 10 become 6 and
    // 4.
    DispatchHooks.CsomagBontasProc = [](int aCsomag, QWidget* aOwner) {
        return CsomagBontasForm::CsomagBontasInditasa(aCsomag, aOwner, 4);
    };
    // Gomb is the button pressed on the loaded list, and Aktivak the quantities of the active
    // packages afterwards in the order of their keys. The requalified 40 are missing from the last
    // one because they left the finished goods.
    struct Eset {
        const char* Nev;
        std::vector<double> Csomagok;
        void (TfrmKaruCsomag_Lista::*Gomb)();
        std::function<void(TDialogScript&)> Parbeszed;
        const char* Aktivak;
    };
    const Eset esetek[] = {
        {"scrap", {10}, &TfrmKaruCsomag_Lista::btnSelejtezesClick,
         [&](TDialogScript& s) {
             s.ExpectForm(L("Tfrm_GetValue"), ertek("sérült"));
             s.ExpectForm(L("Tfrm_GetValue"), ertek("3"));
         },
         "7"},
        {"split", {10}, &TfrmKaruCsomag_Lista::btnCsomagbontasClick, {}, "6,4"},
        {"merge", {10, 20}, &TfrmKaruCsomag_Lista::btnOsszevonasClick,
         [](TDialogScript& s) {
             s.Expect(L("A csomagok összevonásával a kapcsolódó kiutalások megszűnnek!"), L("Igen"));
             s.ExpectForm(L("Tfrm_GetValue"), L("OK"));
             s.Expect(L("A csomagok összevonása sikeresen megtörtént"), L("OK"));
         },
         "30"},
        {"requalify", {100}, &TfrmKaruCsomag_Lista::btnAlapanyaggaClick,
         [&](TDialogScript& s) {
             s.Expect(L("A kijelölt csomagok átminősítésével"), L("Igen"));
             s.ExpectForm(L("Tfrm_GetValue"), ertek("40"));
         },
         "60"},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.Nev);
        X(L("delete from karubiztet; delete from karubizfej; delete from karucsomag; delete from karucikkkeszlet"));
        for (const double m : e.Csomagok)
            Be(Doboz, m);
        std::unique_ptr<TfrmKaruCsomag_Lista> f(CreateForm<TfrmKaruCsomag_Lista>(nullptr));
        f->Init();
        // Stored or default conditions could hide a package, so they are cleared before the
        // search. The row count then proves that the list shows the packages of this case and no
        // others.
        f->btnFeltetelekTorleseClick();
        f->btnStartClick();
        ASSERT_EQ(f->qData->RecordCount(), int(e.Csomagok.size()));
        f->tvData->Controller()->SelectAll();
        TDialogScript s;
        if (e.Parbeszed)
            e.Parbeszed(s);
        (f.get()->*e.Gomb)();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        // The flag tells the window that opened the list that it has to read its data again.
        EXPECT_TRUE(f->RefreshNeeded);
        EXPECT_EQ(E(L("select string_agg(mennyiseg::float8::text, ',' order by kod) from karucsomag where aktiv = 1"))
                      .toString(),
                  L(e.Aktivak));
        double lista = 0;
        // Count and sum are taken from the dataset of the list and compared with the table. A list
        // that kept its old rows would show 10 and not 7 after the scrapping.
        for (f->qData->First(); !f->qData->Eof(); f->qData->Next())
            lista += f->qData->FieldByName(QStringLiteral("mennyiseg"))->AsFloat();
        EXPECT_EQ(QStringLiteral("%1/%2").arg(f->qData->RecordCount()).arg(lista),
                  E(L("select count(*) || '/' || sum(mennyiseg)::float8 from karucsomag where aktiv = 1")).toString())
            << "the list is reloaded";
    }
    DispatchHooks.CsomagBontasProc = nullptr;
    Ellenoriz("the list's operations");
}

// --- A failure at every statement --------------------------------------------------------

// Runs the sweep with the dialogs of each run answered from a script built
// for it; entries a failed run never reaches are no failure.
class KeszaruHibak : public KeszaruKeszlet {
protected:
    // Muvelet has to return true when it got through and false when it was refused; the sweep goes
    // on until a run succeeds. The result is a count of statements, and the callers ask for a
    // minimum so that a sweep that reached almost nothing does not pass.
    int Sopres(const std::function<bool()>& Muvelet, const std::function<void(TDialogScript&)>& Parbeszedek = {})
    {
        TDialogScript::SetFailureHandler([](const QString&) {});
        const int n = keszletinvariansok::HibaMindenUtasitasnal(Conn(), [&] {
            // A new script for each run, since a broken run may have used some of the answers. Its
            // entries have to be used up only in the run that succeeded.
            TDialogScript s;
            if (Parbeszedek)
                Parbeszedek(s);
            const bool r = Muvelet();
            if (r) {
                EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
            }
            return r;
        });
        TDialogScript::SetFailureHandler([](const QString& text) { ADD_FAILURE() << text.toStdString(); });
        Ellenoriz("the sweep");
        return n;
    }
};

TEST_F(KeszaruHibak, IntakeFromPallets)
{
    // The sweep also tests itself here: had a failed run left a package on pallet 701 or 702,
    // every later run would be refused as using a taken pallet.
    EXPECT_GT(Sopres([] { return Be(Doboz, 40, {701, 702}) > 0; }), 5);
}

TEST_F(KeszaruHibak, ScrappingRepricingAndMove)
{
    const int a = Be(Doboz, 10), b = Be(Doboz, 4), c = Be(Doboz, 6), d = Be(Doboz, 1.5);
    Kiutal(c, Doboz, 2);
    // The quantity of 0 passes because two packages are scrapped whole.
    EXPECT_GT(Sopres([&] { return KeszaruCsomagSelejtezes({a, b}, L("x"), 0); }), 5);
    // Package c holds 6 with 2 allocated, so taking 2 stays within the free part.
    EXPECT_GT(Sopres([&] { return KeszaruCsomagSelejtezes({c}, L("x"), 2); }), 5);
    // The repricing reports trouble by an exception. It is turned into false, so that the sweep
    // sees a failed run and goes on.
    EXPECT_GT(Sopres([&] {
                  try {
                      return KaruCsomagAtarazas({c, d}, L("x"), 12) > 0;
                  } catch (const Exception&) {
                      return false;
                  }
              }),
              4);
    EXPECT_GT(Sopres([&] { return Keszaru_Csomag_Mozgat({c, d}, 21, true) > 0; }), 5);
}

TEST_F(KeszaruHibak, MergeAndRequalification)
{
    const int a = Be(Doboz, 10), b = Be(Doboz, 20);
    // An allocation is added so that the statements that end it are among those made to fail.
    Kiutal(b, Doboz, 5);
    EXPECT_GT(Sopres([&] { return karucsomag_listaform::Keszaru_Csomag_Osszevonas({a, b}); },
                     [](TDialogScript& s) {
                         s.Expect(L("kiutalások megszűnnek"), L("Igen"));
                         s.ExpectForm(L("Tfrm_GetValue"), L("OK"));
                         s.Expect(L("sikeresen megtörtént"), L("OK"));
                     }),
              8);
}

TEST_F(KeszaruHibak, OrderStateTransition)
{
    const int fej = I(L("insert into karurendelfej (partner, statusz, ceg) values (42, 5, 'Vevő') returning kod"));
    X(QStringLiteral("insert into karurendeltet (rendelfej, cikk, mennyiseg, statusz) values (%1, 1, 5, 5)").arg(fej));
    EXPECT_GT(Sopres([&] { return karurendeles_itemform::KaruRendeles_Engedelyezes(fej); }), 5);
    // One dispatch row after many broken runs and a good one: the row is written with the change
    // of state or not at all.
    EXPECT_EQ(I(QStringLiteral("select count(*) from szallit where adattipus = 10 and taskaszam = %1").arg(fej)), 1);
}

class KeszaruAtminositesHibak : public KeszaruHibak {
protected:
    tvxtest::TInstallationScope FKeszlet{375};
};

TEST_F(KeszaruAtminositesHibak, Requalification)
{
    const int a = Be(Doboz, 10), b = Be(Doboz, 5);
    // The raw material's card exists beforehand, unlike in the test that requalifies 40 pieces,
    // and two packages mean no question about the quantity.
    X(L("update karucsomag set arfolyam = 1; insert into mrcikk (cikktipus, cikk, rakodasimod) values (1, 501, 2)"));
    Kiutal(a, Doboz, 3);
    EXPECT_GT(Sopres([&] {
                  try {
                      return karucsomag_listaform::Keszaru_Csomag_AlapanyaggaMinosites({a, b});
                  } catch (const Exception&) {
                      return false;
                  }
              },
                     [](TDialogScript& s) { s.Expect(L("A kijelölt csomagok átminősítésével"), L("Igen")); }),
              10);
}

// --- Two workstations ------------------------------------------------------------------------

TEST_F(KeszaruKeszlet, TwoWorkstationsLoseNoBooking)
{
    struct TEset {
        const char* Nev;
        bool Sor;   // the item has its stock row already
    } esetek[] = {{"booking an existing row", true}, {"two first bookings", false}};
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.Nev);
        X(L("delete from karucikkkeszlet"));
        if (e.Sor)
            X(L("insert into karucikkkeszlet (cikk, mennyiseg, kiutalt) values (2, 10, 0)"));
        // A second connection plays the other workstation. The stock code works on the global
        // connection, so that one is switched for the thread, while the test goes on using Conn()
        // directly.
        std::unique_ptr<TPgConnection> masik = Db().Connect();
        QString hiba;
        std::atomic<bool> kesz{false};
        {
            TPgTransaction tr(Conn(), TPgTransactionMode::New);
            // The first booking is done but not committed, so its row lock is held when the thread
            // starts. For a first booking there is no row yet that the second could find.
            ASSERT_TRUE(KeszaruCikkKeszletModositas(Cimke, true, 5, 0));
            UseGlobalConnection(masik.get());
            std::thread t([&] {
                // An exception that left the thread would end the process, so its text is carried
                // out and compared after the join.
                try {
                    KeszaruCikkKeszletModositas(Cimke, true, 3, 0);
                } catch (const std::exception& x) {
                    hiba = QString::fromUtf8(x.what());
                }
                kesz = true;
            });
            // Waits until the second connection is blocked by the first. Without it the test could
            // commit too early and prove nothing about waiting.
            EXPECT_TRUE(tvxtest::ZarraVar(Conn(), masik.get()));
            EXPECT_FALSE(kesz);
            tr.Commit();
            t.join();
        }
        UseGlobalConnection(Conn());
        EXPECT_EQ(hiba, QString());
        // Both bookings count: 10+5+3 = 18 with a row, 5+3 = 8 without. The single row shows that
        // two first bookings did not each insert one.
        EXPECT_EQ(Keszletek()[Cimke].M, e.Sor ? 18.0 : 8.0);
        EXPECT_EQ(I(L("select count(*) from karucikkkeszlet")), 1);
    }
}

// A booking that commits by itself queues for the item in the server's lock
// table before it waits for the row; a booking inside a transaction that
// holds the row already goes on past such a waiting workstation instead of
// queueing behind it (which would never be served).
TEST_F(KeszaruKeszlet, ABookingInsideATransactionHoldingTheRowPassesAWorkstationQueuedForIt)
{
    X(L("delete from karucikkkeszlet"));
    X(L("insert into karucikkkeszlet (cikk, mennyiseg, kiutalt) values (2, 10, 0)"));
    // The other workstation has to be a process of its own here. The child books three pieces on
    // the same item and commits by itself.
    tvxtest::TChildTest masik(QStringLiteral("KeszaruUgyfel.DISABLED_EgyKonyveles"));
    masik.Env(QStringLiteral("KARU_DB"), Db().Name());
    QString hiba;
    {
        TPgTransaction tr(Conn(), TPgTransactionMode::New);
        ASSERT_TRUE(KeszaruCikkKeszletModositas(Cimke, true, 5, 0));
        // A booking inside a caller's transaction relies on the row lock and takes no place in the
        // queue.
        EXPECT_EQ(I(L("select count(*) from pg_locks where pid = pg_backend_pid() and locktype = 'advisory'")), 0);
        masik.Start();
        // Asked outside the transaction, whose view of the server's
        // backends stays as it was at its first look.
        const std::unique_ptr<TPgConnection> figyelo = Db().Connect();
        int pid = 0;
        // Looks 400 times with 25 ms between, about ten seconds in all, until a backend other than
        // ours waits for a lock.
        for (int i = 0; i < 400 && pid == 0; ++i) {
            pid = figyelo->QueryValue(L("select coalesce(max(pid), 0) from pg_stat_activity where datname ="
                                        " current_database() and pid <> $1 and wait_event_type = 'Lock'"),
                                      {Conn()->BackendPid()})
                      .toInt();
            if (pid == 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(25));
        }
        ASSERT_NE(pid, 0) << "the other workstation waits for the row";
        // The key of the lock is the key of the item, and it must already be granted: the child
        // holds its place in the queue and waits for the row.
        EXPECT_EQ(figyelo
                      ->QueryValue(L("select count(*) from pg_locks where pid = $1 and locktype = 'advisory' and"
                                     " objid = $2 and granted"),
                                   {pid, Cimke})
                      .toInt(),
                  1)
            << "it holds its place in the queue";
        // The second booking of the same transaction must go through now, while the child still
        // waits. Afterwards all three are in the row: 10+5+2+3 = 20.
        hiba = RaisedMessage([&] { EXPECT_TRUE(KeszaruCikkKeszletModositas(Cimke, true, 2, 0)); }).value_or(QString());
        tr.Commit();
    }
    const tvxtest::TChildResult r = masik.Wait();
    EXPECT_TRUE(r.Ok()) << r.Output.toStdString() << r.Errors.toStdString();
    EXPECT_EQ(hiba, QString());
    EXPECT_EQ(Keszletek()[Cimke].M, 20.0);
}

// A rebuild holds the stock row: an intake of another workstation waits
// and adds to the rebuilt row instead of being lost.
TEST_F(KeszaruKeszlet, RebuildAndIntakeOfTwoWorkstations)
{
    Be(Doboz, 10);
    std::unique_ptr<TPgConnection> masik = Db().Connect();
    int csomag = 0;
    // The shared id query is made again on the other connection.
    TervixBizonylatGenerator::Kozos_Csomag_Operator_Felszabaditas();
    {
        TPgTransaction tr(Conn(), TPgTransactionMode::New);
        // The rebuild takes the row lock and keeps it until the commit, which is what the intake
        // on the other connection has to wait for.
        ASSERT_TRUE(KeszletUjraszamolas(tr, Doboz));
        UseGlobalConnection(masik.get());
        std::thread t([&] { csomag = Be(Doboz, 7); });
        EXPECT_TRUE(tvxtest::ZarraVar(Conn(), masik.get()));
        tr.Commit();
        t.join();
    }
    UseGlobalConnection(Conn());
    // Released again, because the operator was made during the intake on the second connection,
    // and that connection ends with this test.
    TervixBizonylatGenerator::Kozos_Csomag_Operator_Felszabaditas();
    EXPECT_GT(csomag, 0);
    // The rebuild gives 10 and the intake adds 7 to the new row. A rebuild that wrote over the
    // intake would leave 10.
    EXPECT_EQ(Keszletek()[Doboz].M, 17.0);
    Ellenoriz("rebuild beside an intake");
}

// --- Customer orders ----------------------------------------------------------------------------

TEST_F(KeszaruKeszlet, OrderNumberFormats)
{
    // Three orders lie on the same day, two of them for customer 42, and the next number for that
    // customer ends in 03. It consists of the customer in four digits, the date as yymmdd and a
    // counter.
    const double ma = QDateToDateTime(QDate(2021, 2, 3));
    for (int i = 0; i < 2; ++i)
        X(L("insert into karurendelfej (partner, kelt) values (42, '2021-02-03 10:00')"));
    const int kod = I(L("insert into karurendelfej (partner, kelt) values (43, '2021-02-03 11:00') returning kod"));
    EXPECT_EQ(KaruRendel_UjMegrendelesSzam(kod, 42, 0, ma), L("0042/210203-03"));
    // The number is taken by an order of another customer and another day, so the counter alone is
    // not enough and the next free one, 04, is given.
    X(L("insert into karurendelfej (partner, kelt, megrendelesszam) values (7, '2021-01-01', '0042/210203-03')"));
    EXPECT_EQ(KaruRendel_UjMegrendelesSzam(kod, 42, 0, ma), L("0042/210203-04"));
    Opcio("def_karu_rendelfej_szam_mod", 1);
    // Format 1 is the year and the order key in eight digits. Format 2 gives no number.
    EXPECT_EQ(KaruRendel_UjMegrendelesSzam(1234, 42, 0, ma), L("21/00001234"));
    Opcio("def_karu_rendelfej_szam_mod", 2);
    EXPECT_EQ(KaruRendel_UjMegrendelesSzam(1234, 42, 0, ma), QString());
    EXPECT_TRUE(RaisedMessage<EPgError>([&] {
        Conn()->ExecSQL(L("insert into karurendelfej (partner, megrendelesszam) values (1, '0042/210203-03')"));
    })) << "the number is unique";
}

// Two workstations saving orders of one partner on one day get two numbers.
TEST_F(KeszaruKeszlet, TwoWorkstationsNumberOrdersOfOnePartner)
{
    std::unique_ptr<TPgConnection> masik = Db().Connect();
    QString elso, masodik;
    {
        // The first number is saved but not committed. The second order has to wait, otherwise it
        // would not see 01 and would take it too.
        TPgTransaction tr(Conn(), TPgTransactionMode::New);
        const int a = I(L("insert into karurendelfej (partner) values (42) returning kod"));
        elso = KaruRendel_MegrendelesSzamMentes(tr, a, 42);
        UseGlobalConnection(masik.get());
        // The thread has its own transaction on its own connection, and both orders are for the
        // same customer, which is what makes them meet.
        std::thread t([&] {
            TPgTransaction tr2(masik.get(), TPgTransactionMode::New);
            const int b = masik->QueryValue(L("insert into karurendelfej (partner) values (42) returning kod")).toInt();
            masodik = KaruRendel_MegrendelesSzamMentes(tr2, b, 42);
            tr2.Commit();
        });
        EXPECT_TRUE(tvxtest::ZarraVar(Conn(), masik.get()));
        tr.Commit();
        t.join();
    }
    UseGlobalConnection(Conn());
    EXPECT_TRUE(elso.endsWith(L("-01"))) << elso.toStdString();
    EXPECT_TRUE(masodik.endsWith(L("-02"))) << masodik.toStdString();
}

TEST_F(KeszaruKeszlet, DispatchSynchronisationFromLineStates)
{
    // Fej is the state of the head, Sorok the states of its lines, Vart the head's state
    // afterwards and Diszpo whether a dispatch row is left. Lines at 30 and 40 are closed. If all
    // are closed the head becomes 30; an open line brings it to 10, or to 20 when one is pending.
    // Heads at 5, 30 and 40 keep their state.
    struct TEset {
        const char* Nev;
        int Fej;
        QVector<int> Sorok;
        int Vart;
        bool Diszpo;
    } esetek[] = {
        {"delivered and deleted lines", 10, {30, 40}, 30, false},
        {"one pending line", 10, {30, 20, 10}, 20, true},
        {"a normal line keeps the state", 10, {10, 30}, 10, true},
        {"a planned line counts as open", 10, {30, 5}, 10, true},
        {"a released line counts as open", 10, {30, 8}, 10, true},
        {"deleted order", 40, {10}, 40, false},
        {"planned order", 5, {5}, 5, false},
        {"delivered order is not recounted", 30, {10}, 30, false},
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.Nev);
        const int fej = I(L("insert into karurendelfej (partner, statusz, ceg, nyomda_szallit) values (42, $1, 'Vevő', 1)"
                            " returning kod"),
                          {e.Fej});
        for (int s : e.Sorok)
            E(L("insert into karurendeltet (rendelfej, cikk, mennyiseg, kiutalt, statusz) values ($1, 1, 5, 2, $2)"
                " returning kod"),
              {fej, s});
        // A dispatch row is there before the call, so both ways are seen: it is updated, with the
        // car changing from 3 to 7, or it is removed. It is never doubled.
        X(QStringLiteral("insert into szallit (adattipus, taskaszam, autokod) values (10, %1, 3)").arg(fej));
        ASSERT_TRUE(DiszpoSync(fej, 7));
        EXPECT_EQ(I(L("select statusz from karurendelfej where kod = $1"), {fej}), e.Vart);
        EXPECT_EQ(I(L("select count(*) from szallit where adattipus = 10 and taskaszam = $1"), {fej}), e.Diszpo ? 1 : 0);
        if (e.Diszpo) {
            EXPECT_EQ(E(L("select autokod || '/' || ceg || '/' || sajat || '/' || pld from szallit where adattipus = 10"
                          " and taskaszam = $1"),
                        {fej})
                          .toString(),
                      L("7/Vevő/true/1.00"));
            // Each line adds 200, which is its 2 allocated pieces at the list price of 100, and
            // 0.1 of weight, which is 2*50/1000. Closed lines count too: states 30, 20 and 10 give
            // 600 and 0.3.
            EXPECT_NEAR(D(L("select ekaer_ertek from szallit where adattipus = 10 and taskaszam = $1"), {fej}),
                        200.0 * e.Sorok.size(), 1e-9);
            EXPECT_NEAR(D(L("select ekaer_suly from szallit where adattipus = 10 and taskaszam = $1"), {fej}),
                        0.1 * e.Sorok.size(), 1e-9);
        }
    }
    TDialogScript s;
    // An order that does not exist ends in a message and false; DiszpoSync does not raise it to
    // the caller.
    s.Expect(L("A megrendelés diszpóját nem sikerült frissíteni. A hibaüzenet: A 999999 számú rendelés nem található"),
             L("OK"));
    EXPECT_FALSE(DiszpoSync(999999, 0));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

// Right × release group × state: what each transition does.
TEST_F(KeszaruKeszlet, OrderStateMatrix)
{
    using namespace karurendeles_itemform;
    // The values are the indexes into the array h below, so the two have to keep the same order.
    enum TMuvelet { Elfogad, Enged, EngVissza, Jovahagy, JovVissza };
    // Nyomda is the installation, as the same operation differs between them: approval needs a
    // release first at 1 but not at 100, and revoking an approval goes back to 8 or to 5.
    struct TEset {
        const char* Nev;
        TMuvelet M;
        int Nyomda;
        int Allapot;
        const char* Hiba;   // raised message; "" when refused for the right; nullptr: done
        int Uj;
    } esetek[] = {
        {"acceptance of an offer", Elfogad, 424, 2, nullptr, 5},
        {"acceptance of a planned order", Elfogad, 424, 5, "Ez a megrendelés nem ajánlat státuszú!", 5},
        {"release", Enged, 1, 5, nullptr, 8},
        {"release of a released order", Enged, 1, 8, "Ez a megrendelés már engedélyezett státuszú!", 8},
        {"revoking a release", EngVissza, 1, 8, nullptr, 5},
        {"revoking the release of an approved order", EngVissza, 1, 10, "Ez a megrendelés már jóváhagyott státuszú!", 10},
        {"direct approval outside the release group", Jovahagy, 100, 5, nullptr, 10},
        {"direct approval inside the release group", Jovahagy, 1, 5, "Ez a megrendelés még nincs engedélyezve!", 5},
        {"approval of a released order", Jovahagy, 1, 8, nullptr, 10},
        {"approval of an approved order", Jovahagy, 100, 10, "Ez a megrendelés már jóváhagyott státuszú!", 10},
        {"revoking an approval in the release group", JovVissza, 1, 10, nullptr, 8},
        {"revoking an approval elsewhere", JovVissza, 100, 10, nullptr, 5},
        {"revoking an approval in progress", JovVissza, 100, 20, "Ez a megrendelés már folyamatban van!", 20},
        {"release without the right", Enged, 1, 5, "", 5},
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.Nev);
        tvxtest::TInstallationScope n{e.Nyomda};
        // Only the case marked by an empty message runs without rights, and there the refusal is a
        // dialog and not an exception.
        TervixJogok::FelhasznaloJogai() = (e.Hiba && !*e.Hiba) ? QList<int>{} : QList<int>{1820, 1830, 1831};
        const int fej = I(L("insert into karurendelfej (partner, statusz) values (42, $1) returning kod"), {e.Allapot});
        // Two lines show how a change of state reaches the lines: one at 10, which must not be
        // lowered, and one at 2, which is raised to the new state.
        const int sor = I(L("insert into karurendeltet (rendelfej, cikk, statusz) values ($1, 1, 10) returning kod"), {fej});
        const int alacsony = I(L("insert into karurendeltet (rendelfej, cikk, statusz) values ($1, 1, 2) returning kod"),
                               {fej});
        TDialogScript s;
        if (e.Hiba && !*e.Hiba)
            s.Expect(L("Önnek nincs joga ehhez a művelethez!"), L("OK"));
        // The questions are expected only where the step succeeds. A refused one must raise before
        // it asks anything.
        if (!e.Hiba && e.M == EngVissza)
            s.Expect(L("Biztosan visszavonja az engedélyt?"), L("Igen"));
        if (!e.Hiba && e.M == JovVissza)
            s.Expect(L("Biztosan visszavonja a jóváhagyást?"), L("Igen"));
        if (!e.Hiba && e.M == Elfogad)
            s.ExpectForm(L("Tfrm_GetValue"), L("OK"));
        const std::function<bool()> h[] = {[&] { return KaruRendeles_UgyfelElfogadta(fej); },
                                           [&] { return KaruRendeles_Engedelyezes(fej); },
                                           [&] { return KaruRendeles_EngedelyezesVisszavonas(fej); },
                                           [&] { return KaruRendeles_Jovahagyas(fej); },
                                           [&] { return KaruRendeles_JovahagyasVisszavonas(fej); }};
        bool eredmeny = false;
        const auto hiba = RaisedMessage([&] { eredmeny = h[e.M](); });
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        if (e.Hiba && *e.Hiba)
            EXPECT_EQ(hiba, L(e.Hiba));
        else
            EXPECT_EQ(hiba, std::nullopt);
        EXPECT_EQ(eredmeny, e.Hiba == nullptr);
        const int uj = I(L("select statusz from karurendelfej where kod = $1"), {fej});
        // DiszpoSync recounts a state below 30 from the lines: a normal line keeps it.
        EXPECT_EQ(uj, e.Uj);
        EXPECT_EQ(I(L("select statusz from karurendeltet where kod = $1"), {sor}), 10) << "lines are only lifted";
        if (!e.Hiba) {
            // Revoking lifts nothing, so the low line stays at 2.
            const int lift = e.M == Elfogad ? 5 : e.M == Enged ? 8 : e.M == Jovahagy ? 10 : 2;
            EXPECT_EQ(I(L("select statusz from karurendeltet where kod = $1"), {alacsony}), lift);
            // A successful step leaves one history row for the order head.
            EXPECT_EQ(I(L("select count(*) from tervix_history where tablanev = 'karurendelfej' and tablakod = $1"), {fej}),
                      1);
            // The order has a dispatch row while its state lies between 5 and 30, both excluded:
            // releasing or approving makes one, and going back to 5 leaves none.
            EXPECT_EQ(I(L("select count(*) from szallit where adattipus = 10 and taskaszam = $1"), {fej}),
                      e.Uj > 5 && e.Uj < 30 ? 1 : 0);
        }
    }
    const int fej = I(L("insert into karurendelfej (partner, statusz) values (42, 2) returning kod"));
    tvxtest::TInstallationScope n{424};
    TervixJogok::FelhasznaloJogai() = {1820, 1830, 1831};
    TDialogScript s;
    s.ExpectForm(L("Tfrm_GetValue"), [](TForm* f) {
        auto* d = qobject_cast<Tfrm_GetValue*>(f);
        // The customer's remark is stored without its outer spaces, together with the user who
        // recorded it.
        d->e_str->SetEditingText(L("  elfogadta  "));
        d->b_OK->click();
        return d->ModalResult();
    });
    ASSERT_TRUE(KaruRendeles_UgyfelElfogadta(fej));
    EXPECT_EQ(E(L("select x_ugyfel_comm || '/' || x_ugyfel_user from karurendelfej where kod = $1"), {fej}).toString(),
              L("elfogadta/42"));
    // Answering no to a revocation gives false and no exception.
    s.Expect(L("Biztosan visszavonja az engedélyt?"), L("Nem"));
    EXPECT_FALSE(KaruRendeles_EngedelyezesVisszavonas(fej));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

// Two clerks releasing one order: the second one's check passes on the
// state it read, then waits for the first one's row lock and, reading the
// state again under it, refuses; one release, one history row.
TEST_F(KeszaruKeszlet, TwoClerksReleasingOneOrder)
{
    using namespace karurendeles_itemform;
    tvxtest::TInstallationScope n{1};
    TervixJogok::FelhasznaloJogai() = {1830};
    const int fej = I(L("insert into karurendelfej (partner, statusz) values (42, 5) returning kod"));
    X(QStringLiteral("insert into karurendeltet (rendelfej, cikk, statusz) values (%1, 1, 10)").arg(fej));
    std::unique_ptr<TPgConnection> masik = Db().Connect();
    // The other clerk's release is played by plain SQL: it locks the row and changes the state but
    // does not commit, so our check still reads state 5.
    masik->StartTransaction();
    masik->ExecSQL(L("select 1 from karurendelfej where kod = $1 for update"), {fej});
    masik->ExecSQL(L("update karurendelfej set statusz = 8 where kod = $1"), {fej});
    bool varakozott = false;
    // The roles are turned round here: the thread watches for our connection to be blocked and
    // then commits the other one, while the release runs in the test's own thread. The join comes
    // before the flag is read.
    std::thread szal([&] {
        varakozott = tvxtest::ZarraVar(masik.get(), Conn());
        masik->Commit();
    });
    const auto hiba = RaisedMessage([&] { KaruRendeles_Engedelyezes(fej); });
    szal.join();
    EXPECT_TRUE(varakozott) << "the second release waits for the first one's lock";
    EXPECT_EQ(hiba, L("Ez a megrendelés már engedélyezett státuszú!"));
    EXPECT_FALSE(Conn()->InTransaction());
    EXPECT_EQ(I(L("select statusz from karurendelfej where kod = $1"), {fej}), 8);
    // The plain SQL wrote no history, so a row here could come only from the refused release.
    EXPECT_EQ(I(L("select count(*) from tervix_history where tablanev = 'karurendelfej' and tablakod = $1"), {fej}), 0);
}

// --- Prices ------------------------------------------------------------------------------------------

TEST_F(KeszaruKeszlet, PricesByPartnerAndType)
{
    // Customer 42 has price type 2 and gets 88.5. Customer 43 without a type and the unknown
    // customer 999 get the list price, and an item without a list price costs 0.
    X(L("insert into karuarlista (cikk, tipus, ar) values (1, 2, 88.5), (1, 3, 70)"));
    EXPECT_TRUE(KaruArlista_Letezik());
    EXPECT_EQ(KaruCikkPartnerAr(Doboz, 42), 88.5);
    EXPECT_EQ(KaruCikkPartnerAr(Doboz, 43), 100.0) << "no price type: the list price";
    EXPECT_EQ(KaruCikkPartnerAr(Doboz, 999), 100.0);
    EXPECT_EQ(KaruCikkPartnerAr(Cimke, 42), 0.0);
    // The list is created by the call and belongs to the caller, so it goes into a unique_ptr
    // right away.
    TClientDataSet* lista = nullptr;
    ASSERT_TRUE(KaruCikkArlista(Doboz, lista));
    std::unique_ptr<TClientDataSet> tulaj(lista);
    QStringList sorok;
    for (lista->First(); !lista->Eof(); lista->Next())
        sorok << lista->FieldByName(L("tipus"))->AsString() + L(":") + lista->FieldByName(L("tipusnev"))->AsString() +
                     L(":") + (lista->FieldByName(L("ar"))->IsNull() ? L("-") : lista->FieldByName(L("ar"))->AsString());
    // Type 1 shows the list price of the card, not a row of the price table. A type without a
    // price is listed all the same, with a null price.
    EXPECT_EQ(sorok.join(L(",")), L("1:Normál:100,2:Viszonteladói:88,5,3:VIP:70,4:Akciós:-"));

    X(L("delete from munka where taska in (select szam from taska where taskaszam in ('P-1', 'P-2'));"
        " delete from taska where taskaszam in ('P-1', 'P-2');"
        "insert into taska (szam, taskaszam) values (88001, 'P-1'), (88002, 'P-2');"
        "insert into munka (taska, tenymuvelet, tenyanyag, tenyalvall) values (88001, 100, 50, 50)"));
    double ktg = -1;
    QString hiba;
    // The actual costs 100+50+50 = 200 are divided by the quantity, and its sign is kept: -40
    // pieces give -5.
    EXPECT_TRUE(Beszerzesi_Koltseg_Megallapitasa(-40, L("P-1"), ktg, hiba));
    EXPECT_EQ(ktg, -5.0);
    EXPECT_TRUE(Beszerzesi_Koltseg_Megallapitasa(40, L("P-2"), ktg, hiba));
    EXPECT_EQ(ktg, 0.0) << "no actual costs";
    // A missing quantity or an unknown job bag gives false and the reason in hiba, without an
    // exception. The zero is caught before it could be a divisor.
    EXPECT_FALSE(Beszerzesi_Koltseg_Megallapitasa(0, L("P-1"), ktg, hiba));
    EXPECT_EQ(hiba, L("Nincs megadva a mennyiség!"));
    EXPECT_FALSE(Beszerzesi_Koltseg_Megallapitasa(1, L("nincs"), ktg, hiba));
    EXPECT_EQ(hiba, L("Hibás táskaszám!"));
}

}  // namespace

// --- Random sequences against a model ---------------------------------------------------

namespace {

// The kinds of step of the random test. FajtaDb has to stay last, as it is the count that bounds
// the generated numbers.
enum TFajta { Bevet, Selejt, Atar, Mozgat, Osszevon, Atminosit, Bontas, Kiutalas, Szallitas, Visszavet, FajtaDb };

// A step holds plain numbers and no package keys. They are turned into packages when the step is
// carried out, so a step keeps a meaning whatever came before it, also when rapidcheck drops
// earlier steps to shorten a failing sequence.
struct TLepes {
    int Fajta = 0;
    int Cikk = 0;        // 0: Doboz, 1: Cimke
    int Valaszto = 0;    // picks packages
    int Tizezrelek = 1;  // a quantity in 1/10000
    int Hely = 0;        // 0: A-01, 1: A-02, 2: K-01
};

// Lets rapidcheck print the steps of a failing sequence in readable form.
std::ostream& operator<<(std::ostream& os, const TLepes& l)
{
    return os << "{fajta " << l.Fajta << ", cikk " << l.Cikk << ", valaszto " << l.Valaszto << ", menny "
              << l.Tizezrelek << ", hely " << l.Hely << "}";
}

}  // namespace

namespace rc {
template <>
struct Arbitrary<TLepes> {
    static Gen<TLepes> arbitrary()
    {
        // Fixed at the nominal size, so that every kind of step and place
        // comes up in short sequences too (the size scales the ranges).
        return gen::build<TLepes>(gen::set(&TLepes::Fajta, gen::resize(100, gen::inRange(0, int(FajtaDb)))),
                                  gen::set(&TLepes::Cikk, gen::resize(100, gen::inRange(0, 2))),
                                  gen::set(&TLepes::Valaszto, gen::resize(100, gen::inRange(0, 1000))),
                                  gen::set(&TLepes::Tizezrelek, gen::resize(100, gen::inRange(1, 500000))),
                                  gen::set(&TLepes::Hely, gen::resize(100, gen::inRange(0, 3))));
    }
};
}  // namespace rc

namespace {

// The model's copy of one package. Price and place start at the values of a plain intake.
struct TModellCsomag {
    int Cikk = 0;
    double Menny = 0;
    int Rakhely = 11;
    bool Aktiv = true;
    double Ar = 50;
};

// An allocation of the model: one order of one line on one package.
struct TModellKiutalas {
    int Rendel = 0, Csomag = 0;
    double Menny = 0;
    bool Aktiv = true;
};
// A finished-goods note of the model: the pieces it took off one package.
struct TModellSzallito {
    int Kod = 0, Csomag = 0;
    double Menny = 0;
    bool Vissza = false;
};

// Runs each step on the database and on a simple model in memory and compares the two. M holds the
// packages by key, K the allocations and SZ the notes. Closed packages, ended allocations and
// returned notes stay in them with a flag, so the packages can be compared one by one with the
// table.
class KeszaruModell : public KeszaruAtminosites {
protected:
    std::map<int, TModellCsomag> M;
    std::vector<TModellKiutalas> K;
    std::vector<TModellSzallito> SZ;

    double Kiutalt(int csomag) const
    {
        // The allocated part of one package. What is left of it is free for scrapping or for
        // another allocation.
        double r = 0;
        for (const auto& k : K)
            if (k.Aktiv && k.Csomag == csomag)
                r += k.Menny;
        return R4(r);
    }
    void KiutalasokVege(int csomag)
    {
        for (auto& k : K)
            if (k.Csomag == csomag)
                k.Aktiv = false;
    }
    // Every store's and location's active packages against the voucher
    // lines booked there.
    static QStringList HelyElteresek()
    {
        // The voucher lines of a place must add up to the packages that lie there. The full join
        // also finds a place that has only one of the two. This catches a line booked at the wrong
        // place, which the stock per item would not show.
        QStringList r;
        for (auto q = keszletinvariansok::Lekerdezes(
                 L("select coalesce(a.raktar, b.raktar), coalesce(a.rakhely, b.rakhely), coalesce(a.m, 0),"
                   " coalesce(b.m, 0) from (select raktar, rakhely, sum(mennyiseg) m from karucsomag where aktiv = 1"
                   " group by 1, 2) a full join (select raktar, rakhely, sum(mennyiseg) m from karubiztet group by 1,"
                   " 2) b on a.raktar = b.raktar and a.rakhely = b.rakhely where tervix_r4(coalesce(a.m, 0)) <>"
                   " tervix_r4(coalesce(b.m, 0))"));
             !q->Eof(); q->Next())
            r << QStringLiteral("%1/%2: packages %3, voucher lines %4")
                     .arg(q->Fields()[0]->AsInteger())
                     .arg(q->Fields()[1]->AsInteger())
                     .arg(q->Fields()[2]->AsFloat())
                     .arg(q->Fields()[3]->AsFloat());
        return r;
    }

    std::vector<int> Aktivak(int cikk) const
    {
        // The map is walked in the order of the keys, so a Valaszto picks the same package each
        // time a sequence is repeated.
        std::vector<int> r;
        for (const auto& [k, c] : M)
            if (c.Aktiv && c.Cikk == cikk)
                r.push_back(k);
        return r;
    }
    // The packages as the database holds them, against the model.
    void Osszevet()
    {
        std::map<int, TModellCsomag> db;
        for (auto q = keszletinvariansok::Lekerdezes(L("select kod, cikk, mennyiseg, rakhely, aktiv, cikkbeszarnetto from"
                                                        " karucsomag"));
             !q->Eof(); q->Next())
            db[q->Fields()[0]->AsInteger()] = {q->Fields()[1]->AsInteger(), R4(q->Fields()[2]->AsFloat()),
                                               q->Fields()[3]->AsInteger(), q->Fields()[4]->AsInteger() == 1,
                                               R4(q->Fields()[5]->AsFloat())};
        // With equal counts and each key of the model compared below, a surplus package on either
        // side is found. A key missing in the database reads as an empty entry with item 0 and
        // fails on the item.
        RC_ASSERT(db.size() == M.size());
        for (const auto& [k, c] : M) {
            const auto& d = db[k];
            RC_ASSERT(d.Cikk == c.Cikk);
            RC_ASSERT(d.Menny == R4(c.Menny));
            RC_ASSERT(d.Aktiv == c.Aktiv);
            RC_ASSERT(d.Rakhely == c.Rakhely);
            RC_ASSERT(d.Ar == R4(c.Ar));
        }
    }

    // One step on the database and the model; the voucher's lines against the stock.
    void Lepes(const TLepes& l)
    {
        const int cikk = l.Cikk == 0 ? Doboz : Cimke;
        // 125000 ten-thousandths are 12.5 pieces, so quantities with four decimals come up and the
        // rounding is tried as well.
        const double q = l.Tizezrelek / 10000.0;
        const int hely = std::array<int, 3>{11, 12, 21}[l.Hely];
        const auto aktivak = Aktivak(cikk);
        // Stock and last voucher are read before the step. The end of the method needs them to
        // check that one new voucher explains the whole change.
        const auto elotte = Keszletek();
        const int fejElotte = UtolsoFej();
        switch (l.Fajta) {
        case Bevet: {
            // The store is worked out from the place, as location 21 belongs to store 2 and the
            // other two to store 1.
            const int cs =
                KeszaruBeszallitas(cikk, hely == 21 ? 2 : 1, hely, q, 50, {}, 0, {}, {}, {}, L("T-1"), {}, {}, 0, 0);
            RC_ASSERT(cs > 0);
            M[cs] = {cikk, R4(q), hely, true, 50};
            break;
        }
        case Selejt: {
            if (aktivak.empty())
                return;
            const int k = aktivak[size_t(l.Valaszto) % aktivak.size()];
            // Limited to the free part, so the step is one that must succeed: from a package of 10
            // with 4 allocated, a drawn 12.5 becomes 6. With nothing free the step is skipped.
            const double s = std::min(R4(q), R4(M[k].Menny - Kiutalt(k)));
            if (s <= 0)
                return;
            RC_ASSERT(KeszaruCsomagSelejtezes({k}, L("x"), s));
            M[k].Menny = R4(M[k].Menny - s);
            M[k].Aktiv = M[k].Menny != 0;
            break;
        }
        case Atar: {
            if (aktivak.empty())
                return;
            const int k = aktivak[size_t(l.Valaszto) % aktivak.size()];
            RC_ASSERT(KaruCsomagAtarazas({k}, L("x"), q) > 0);
            M[k].Ar = q;
            break;
        }
        case Mozgat: {
            if (aktivak.empty())
                return;
            QVector<int> kodok;
            // The bits of Valaszto choose the packages: 5 is 101 in binary and takes the first and
            // the third. From the eleventh on the bits are used again. If no bit hits, the first
            // package is moved, possibly to the place where it already lies.
            for (size_t i = 0; i < aktivak.size(); ++i)
                if ((l.Valaszto >> (i % 10)) & 1)
                    kodok << aktivak[i];
            if (kodok.isEmpty())
                kodok << aktivak.front();
            RC_ASSERT(Keszaru_Csomag_Mozgat(kodok, hely, true) > 0);
            for (int k : kodok)
                M[k].Rakhely = hely;
            break;
        }
        case Osszevon: {
            if (aktivak.size() < 2)
                return;
            // Two neighbours in the list, going round at its end. With at least two packages they
            // are never the same one: 7 with four packages gives the last and the first.
            const int a = aktivak[size_t(l.Valaszto) % aktivak.size()];
            const int b = aktivak[size_t(l.Valaszto + 1) % aktivak.size()];
            TDialogScript s;
            s.Expect(L("kiutalások megszűnnek"), L("Igen"));
            s.ExpectForm(L("Tfrm_GetValue"), L("OK"));
            s.Expect(L("sikeresen megtörtént"), L("OK"));
            RC_ASSERT(karucsomag_listaform::Keszaru_Csomag_Osszevonas({a, b}));
            RC_ASSERT(s.Ok());
            KiutalasokVege(a);
            KiutalasokVege(b);
            const int uj = I(L("select max(kod) from karucsomag"));
            // Place and price of the merged package come from the one with the lower key, in
            // whichever order the two are passed.
            const int elso = std::min(a, b);
            M[uj] = {cikk, R4(M[a].Menny + M[b].Menny), M[elso].Rakhely, true, M[elso].Ar};
            M[a].Aktiv = M[b].Aktiv = false;
            break;
        }
        case Atminosit: {
            // Only the box item has a usable raw material. Two packages are taken so that no
            // quantity is asked and both leave whole.
            if (cikk != Doboz || aktivak.size() < 2)
                return;
            const int a = aktivak[size_t(l.Valaszto) % aktivak.size()];
            const int b = aktivak[size_t(l.Valaszto + 1) % aktivak.size()];
            TDialogScript s;
            s.Expect(L("A kijelölt csomagok átminősítésével"), L("Igen"));
            RC_ASSERT(karucsomag_listaform::Keszaru_Csomag_AlapanyaggaMinosites({a, b}));
            RC_ASSERT(s.Ok());
            KiutalasokVege(a);
            KiutalasokVege(b);
            M[a].Menny = M[b].Menny = 0;
            M[a].Aktiv = M[b].Aktiv = false;
            break;
        }
        case Bontas: {
            if (aktivak.empty())
                return;
            const int k = aktivak[size_t(l.Valaszto) % aktivak.size()];
            // At least 0.0001 has to stay behind, so a drawn 12.5 on a package of 10 becomes
            // 9.9999. Packages with an allocation are passed over here.
            const double elvart = R4(std::min(R4(q), R4(M[k].Menny - 0.0001)));
            if (elvart <= 0 || Kiutalt(k) > 0)
                return;
            RC_ASSERT(CsomagBontasForm::CsomagBontasInditasa(k, nullptr, elvart));
            // A split closes the old package and makes two new ones. The last key holds the part
            // taken off and the key before it the rest.
            const int uj = CsomagBontasForm::UtolsoCsomag();
            M[uj - 1] = {cikk, R4(M[k].Menny - elvart), M[k].Rakhely, true, M[k].Ar};
            M[uj] = {cikk, elvart, M[k].Rakhely, true, M[k].Ar};
            M[k].Menny = 0;
            M[k].Aktiv = false;
            break;
        }
        case Kiutalas: {
            if (aktivak.empty())
                return;
            const int k = aktivak[size_t(l.Valaszto) % aktivak.size()];
            const double m = std::min(R4(q), R4(M[k].Menny - Kiutalt(k)));
            if (m <= 0)
                return;
            const int rendel = I(L("insert into karurendelfej (partner, cegkod, ceg, statusz) values (42, 1, 'Vevő Kft.',"
                                   " 10) returning kod"));
            const int sor = I(L("insert into karurendeltet (rendelfej, cikk, cikkszam, cikknev, mennyiseg, statusz)"
                                " select $1, kod, cikkszam, nev, $2, 10 from karucikk where kod = $3 returning kod"),
                              {rendel, m, cikk});
            // Each allocation gets an order of its own with one line, so that a later note for the
            // order delivers exactly this allocation.
            CikkKiutalasForm::KiutalasKonyveles(sor, {{k, m}}, false);
            K.push_back({rendel, k, m, true});
            // An allocation writes no voucher. Its checks are therefore made here, and the step
            // returns before the common ones that ask for a new voucher.
            RC_ASSERT(Keszletek()[cikk] == (TKeszlet{elotte.at(cikk).M, R4(elotte.at(cikk).K + m)}));
            RC_ASSERT(HelyElteresek().isEmpty());
            return;
        }
        case Szallitas: {
            // Collects positions in K, because the chosen allocation has to be changed afterwards.
            // K does not grow in this step, so the reference to it stays valid.
            std::vector<size_t> nyitott;
            for (size_t i = 0; i < K.size(); ++i)
                if (K[i].Aktiv && M[K[i].Csomag].Cikk == cikk)
                    nyitott.push_back(i);
            if (nyitott.empty())
                return;
            TModellKiutalas& a = K[nyitott[size_t(l.Valaszto) % nyitott.size()]];
            const int szall = KeszaruSzallitoKeszites(a.Rendel, {});
            RC_ASSERT(szall > 0);
            // The note takes the allocated pieces off the package, and a package with nothing left
            // is closed. The allocation ends with its delivery.
            M[a.Csomag].Menny = R4(M[a.Csomag].Menny - a.Menny);
            M[a.Csomag].Aktiv = M[a.Csomag].Menny > 0;
            a.Aktiv = false;
            SZ.push_back({szall, a.Csomag, a.Menny, false});
            break;
        }
        case Visszavet: {
            // A note can be taken back once, so those already returned are not offered again.
            std::vector<size_t> nyitott;
            for (size_t i = 0; i < SZ.size(); ++i)
                if (!SZ[i].Vissza && M[SZ[i].Csomag].Cikk == cikk)
                    nyitott.push_back(i);
            if (nyitott.empty())
                return;
            TModellSzallito& sz = SZ[nyitott[size_t(l.Valaszto) % nyitott.size()]];
            RC_ASSERT(KaruSzallitoLevel_ListaForm::Visszavetelezes(sz.Kod, L("vissza"), nullptr) > 0);
            TModellCsomag& c = M[sz.Csomag];
            // A package with a rest takes the pieces back where it lies; an
            // emptied one comes back at the default place; the note's price
            // (none on these order lines) becomes its price.
            if (c.Aktiv && c.Menny > 0)
                c.Menny = R4(c.Menny + sz.Menny);
            else {
                c.Menny = sz.Menny;
                c.Rakhely = 11;
            }
            c.Aktiv = true;
            c.Ar = 0;
            sz.Vissza = true;
            break;
        }
        default:
            return;
        }
        const int fej = UtolsoFej();
        // Every step that comes this far must have written a voucher. Steps that found nothing to
        // do have returned earlier.
        RC_ASSERT(fej > fejElotte);
        Bizonylat(fej, elotte);
        const auto most = Keszletek();
        // Repricing, moving and splitting change neither the stock nor the allocated figure of any
        // item.
        if (l.Fajta == Atar || l.Fajta == Mozgat || l.Fajta == Bontas)
            RC_ASSERT(most == elotte);
        // A merge ends the allocations of its packages.
        if (l.Fajta == Osszevon)
            RC_ASSERT(R4(most.at(cikk).M) == R4(elotte.at(cikk).M));
        // The allocated figure of the item must be the sum of the open allocations in the model,
        // which also shows that merging and requalifying ended theirs.
        double kiutalt = 0;
        for (const auto& k : K)
            if (k.Aktiv && M[k.Csomag].Cikk == cikk)
                kiutalt += k.Menny;
        RC_ASSERT(R4(most.at(cikk).K) == R4(kiutalt));
        RC_ASSERT(HelyElteresek().isEmpty());
    }
};

TEST_F(KeszaruModell, RandomSequencesAgainstTheModel)
{
    X(L("update karucikk set arfolyam = 1; insert into mrcikk (cikktipus, cikk, rakodasimod) values (1, 501, 2)"));
    {
        // The data module is made where no automatic store is asked for.
        tvxtest::TInstallationScope n{100};
        KeszaruData_Peldany();
    }
    // rapidcheck reads this variable for its settings, so it is set before the check. The constant
    // seed makes the 30 sequences the same in each run.
    qputenv("RC_PARAMS", "seed=20261219 max_success=30 max_size=30 noshrink=0");
    const bool ok = rc::check("finished-goods stock against its model", [this](const std::vector<TLepes>& Lepesek) {
        // The body runs once for each sequence, also for the shortened ones after a failure, so
        // tables and model are emptied together at its start.
        X(L("delete from karubiztet; delete from karubizfej; delete from karucsomag; delete from karucikkkeszlet;"
            " delete from karukiutalasnaplo; delete from karuszalltet; delete from karuszallfej; delete from"
            " karurendeltet; delete from karurendelfej; delete from szallit"));
        M.clear();
        K.clear();
        SZ.clear();
        for (const TLepes& l : Lepesek) {
            // Compared after each step and not at the end, so a failure names the step that caused
            // it.
            Lepes(l);
            Osszevet();
            const QStringList m = Megsertesek();
            RC_ASSERT(m.isEmpty());
            // Bizonylat() reports through EXPECT, which does not stop the property. Without this
            // line such a failure would not be shortened.
            RC_ASSERT(!::testing::Test::HasFailure());
        }
    });
    EXPECT_TRUE(ok);
}

}  // namespace

// --- Several client processes ----------------------------------------------------------------

namespace {

// A client child's own connection to the parent's database, as the
// global one, at installation 100 and as user 43.
struct TUgyfelKapcsolat {
    // A base class, because bases are constructed before members: the connection is open when the
    // scope below makes it the global one, and it is closed only after that scope has ended.
    TPgConnection Conn;
    TUgyfelKapcsolat()
    {
        Conn.SetDatabase(qEnvironmentVariable("KARU_DB"));
        Conn.Connect();
    }
};
struct TUgyfel : TUgyfelKapcsolat {
    tvxtest::TGlobalConnectionScope Kapcsolat{&Conn};
    tvxtest::TInstallationScope Nyomda{100};
    tvxtest::TUserScope User{43, L("Kliens")};
};

// One client: intakes, scrappings and splits on the two shared items,
// chosen by its seed; refusals (a package another client took meanwhile)
// are part of the game. Runs as a child of the test below.
TEST(KeszaruUgyfel, DISABLED_Konyvelesek)
{
    // The DISABLED prefix keeps this out of normal runs. Should it be started by hand with the
    // disabled tests, it skips, as it has no database of a parent.
    if (!tvxtest::InChildTest())
        GTEST_SKIP();
    TUgyfel ugyfel;
    // No fixture runs in the child, so the right to scrap is given here.
    TervixJogok::FelhasznaloJogai() = {1825};
    TDialogScript::SetFailureHandler([](const QString&) {});
    std::mt19937 rnd(qEnvironmentVariableIntValue("KARU_SEED"));
    int sikeres = 0;
    for (int i = 0; i < 40; ++i) {
        TDialogScript s;   // refusals of a split are shown; no entry answers them
        const int cikk = 1 + int(rnd() % 2);
        // From 1 to 13.25 in quarters.
        const double q = 1 + double(rnd() % 50) / 4;
        try {
            // The package is picked by the server at random, so two clients often want the same
            // one. It is read without a lock, and another client may change it before the
            // operation begins.
            auto p = keszletinvariansok::Lekerdezes(QStringLiteral("select kod, mennyiseg from karucsomag where cikk = %1"
                                                                   " and aktiv = 1 order by random() limit 1")
                                                        .arg(cikk));
            const int kod = p->Eof() ? 0 : p->Fields()[0]->AsInteger();
            const double m = p->Eof() ? 0 : p->Fields()[1]->AsFloat();
            // Without an active package the client can only take goods in.
            switch (kod == 0 ? 0 : rnd() % 3) {
            case 0:
                sikeres += KeszaruBeszallitas(cikk, 1, 11, q, 10, {}, 0, {}, {}, {}, {}, {}, {}, 0, 0) > 0;
                break;
            case 1:
                sikeres += KeszaruCsomagSelejtezes({kod}, L("teszt"), std::min(q, m));
                break;
            default:
                // The split leaves at least half a piece behind, and packages of 1 or less are not
                // split.
                if (m > 1)
                    sikeres += CsomagBontasForm::CsomagBontasInditasa(kod, nullptr, std::min(q, m - 0.5));
            }
        } catch (const Exception&) {
            // refused under another client's change: nothing of it stays
        }
    }
    std::printf("sikeres %d\n", sikeres);
    // Most tries may be refused, but a child that booked nothing at all would prove nothing.
    EXPECT_GT(sikeres, 0);
}

// One booking of three units on item 2 that commits by itself, on its own
// connection. Runs as a child of the test of the queue above.
TEST(KeszaruUgyfel, DISABLED_EgyKonyveles)
{
    if (!tvxtest::InChildTest())
        GTEST_SKIP();
    TUgyfel ugyfel;
    EXPECT_TRUE(KeszaruCikkKeszletModositas(Cimke, true, 3, 0));
}

// Four client processes book intakes, scrappings and splits on two items
// at once: every item's stock row ends equal to its packages and to the sum
// of all voucher lines, with no package and no free quantity below zero.
TEST_F(KeszaruKeszlet, SeveralClientProcessesLoseNoBooking)
{
    // Both items start with 100 pieces, so the clients find something to scrap and split from
    // their first step.
    Be(Doboz, 100);
    Be(Cimke, 100);
    std::vector<std::unique_ptr<tvxtest::TChildTest>> kliensek;
    for (int i = 0; i < 4; ++i) {
        kliensek.push_back(std::make_unique<tvxtest::TChildTest>(QStringLiteral("KeszaruUgyfel.DISABLED_Konyvelesek")));
        // Each client has its own seed, 7 to 10, and they follow different courses. All four are
        // started before the first is waited for.
        kliensek.back()->Env(QStringLiteral("KARU_DB"), Db().Name()).Env(QStringLiteral("KARU_SEED"), QString::number(7 + i));
        kliensek.back()->Start();
    }
    for (auto& k : kliensek) {
        const tvxtest::TChildResult r = k->Wait(240000);
        EXPECT_TRUE(r.Ok()) << r.Output.toStdString() << r.Errors.toStdString();
    }
    Ellenoriz("four clients");
    // SetUp emptied the voucher tables, so all lines of an item together must give its stock. A
    // lost booking would leave the two apart.
    for (int c : {Doboz, Cimke})
        EXPECT_EQ(R4(Keszletek()[c].M), R4(D(L("select coalesce(sum(mennyiseg), 0) from karubiztet where cikk = $1"), {c})))
            << "item " << c;
    EXPECT_GT(I(L("select count(*) from karubizfej where mozgastipus = 3")), 0) << "some splits got through";
    EXPECT_GT(I(L("select count(*) from karubizfej where mozgastipus = 5")), 0) << "some scrappings got through";
}

}  // namespace
