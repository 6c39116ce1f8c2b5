// Issuing reserved packages of material charges on the test server: the
// issue engine (movement choice, voucher, label, return to the warehouse,
// technological scrap of a reel), the issue window, and the engine's
// invariants after every booking, also under a failure of every statement.
#include "stock/items/charges/cikkcsomagkiadasmotor.h"
#include "stock/items/charges/frmcikkcsomagterheleskiadas.h"
#include "stock/items/charges/kiad.h"
#include "stock/items/charges/terheles.h"
#include "stock/engine/tervixcikkdata.h"
#include "stock/engine/tervixcsomagkodok.h"
#include "framework/tervixquery.h"
#include "stock/items/stockitemsinit.h"
#include "platform/db/clientdataset.h"
#include "stock/packages/cikkcsomagvalaszto.h"
#include "stock/packages/cikkcsomagvalasztologika.h"
#include "tests/stock/keszletinvariansok.h"
#include "tests/stock/terhelesfixture.h"

#include "framework/tervixcommontools.h"
#include "platform/db/fields.h"
#include "platform/db/pgaftercommit.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/forms.h"
#include "tests/support/raised.h"
#include "ui/frmgetvalue.h"

#include <QCoreApplication>
#include <QDir>
#include <QPushButton>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include "hooks/dispatchhooks.h"

namespace test_terheles_kiadas {

namespace {

using namespace keszletinvariansok;
using tvxtest::RaisedMessage;

// Movement codes that SetUp inserts into mozgas with the marks F, P and S. A voucher booked with
// 912 is expected to have a number beginning with F.
constexpr int MozgKiadas = 912;
constexpr int MozgPot = 913;
constexpr int MozgSelejt = 914;

// Base fixture of every test here. It supplies a charge with a reserved package (Foglalt), one
// call of the engine (Kiad) and the list of labels asked for. The tests with several cases call
// SetUp again inside their loop, so everything SetUp does must be repeatable within one test.
class KiadasTest : public terhelesteszt::TerhelesSuite {
protected:
    // Copied when the fixture is constructed, before SetUp changes any parameter, so TearDown can
    // put back the whole global structure, including fields that only a single test sets.
    TervixCommonTools::TKAdmParam FRegiParam = TervixCommonTools::KAdmParam;
    // Package codes handed to the label hook, in the order of the calls; a package labelled twice
    // appears twice.
    QList<int> FCimkek;

    // Resets the movements, the two movement parameters and the label list. Other fields of
    // KAdmParam that a test has set stay until TearDown, so a test with several cases must set
    // them again in each case.
    void SetUp() override
    {
        TerhelesSuite::SetUp();
        // The movement rows are deleted first, because the insert below uses fixed codes and SetUp
        // may run several times in one test.
        Exec("delete from terhel_naplo; delete from vagolap_altetel; delete from keszlet_utomunka;"
             " delete from mozgas where kod in (912, 913, 914, 915)");
        // A keszletmod of -1 lowers the stock and 1 raises it. 912, 913 and 914 are plain
        // decreases; 915 raises the stock and exists to be refused as an issue movement.
        Exec("insert into mozgas (kod, nev, keszletmod, beszerzes, jel, sorszam) values"
             " (912, 'Felhasználás', -1, false, 'F', 1), (913, 'Pót', -1, false, 'P', 1),"
             " (914, 'Tech. selejt', -1, false, 'S', 1), (915, 'Rossz', 1, false, 'R', 1)");
        TervixCommonTools::KAdmParam.felhasznal = MozgKiadas;
        TervixCommonTools::KAdmParam.Potutalvany = MozgPot;
        FCimkek.clear();
        // The hook takes the place of the label printing and only notes the package code. It
        // captures this, so it must not outlive the fixture.
        DispatchHooks.CsomagCimkeNyomtatasKoddal = [this](int k) { FCimkek << k; };
    }
    void TearDown() override
    {
        // Cleared because the lambda still points to this fixture, which is destroyed after
        // TearDown.
        DispatchHooks.CsomagCimkeNyomtatasKoddal = nullptr;
        TervixCommonTools::KAdmParam = FRegiParam;
    }

    // A package of q on the batch article, its stock booked, reserved by a
    // new charge of db for foglalas.
    struct TTetel {
        // Codes of the package, the charge and the charge's package item (terhel_csomag); the
        // engine is called with the last one.
        int Csomag = 0, Terhel = 0, Tetel = 0;
    };
    // With Csomag given, q is not used and the charge is put on that existing package.
    // Foglalt(200, 100, 100) makes a package of 200 and a charge of 100 that reserves 100 of it,
    // so a full issue leaves 100. The type 'Nyomás' written to the charge is the text the tests
    // later look for in the voucher's remark.
    TTetel Foglalt(double q, double db, double foglalas, int PotTipus = 0, int Csomag = 0)
    {
        TTetel t;
        t.Csomag = Csomag ? Csomag : Csomag_(q);
        t.Terhel = Terheles(Sarzs, db, 0, 2, foglalas);
        Conn()->ExecSQL(QStringLiteral("update terhel set potutalvany_tipus = $2, tipus = 'Nyomás' where kod = $1"),
                        {t.Terhel, PotTipus});
        t.Tetel = TerhelCsomag(t.Terhel, t.Csomag, foglalas);
        // The reservation is added to what the package already has, not set, so several charges on
        // one package add up; coalesce covers a package whose reservation is still null.
        Conn()->ExecSQL(QStringLiteral("update cikk_csomag set szamitott_foglalas = coalesce(szamitott_foglalas, 0) + $2,"
                                       " allapot = 60 where kod = $1"),
                        {t.Csomag, foglalas});
        // Comes after the update, so that the newest log row carries the package's state 60 and
        // agrees with the package itself.
        Naplozas(t.Csomag);
        return t;
    }
    // Creates a package and raises the article's stock by the same quantity, so that the article's
    // stock and the sum of its packages stay equal. The text built from the quantity, T50 for 50,
    // is what the package filter test searches for; two packages of the same quantity get the same
    // text.
    int Csomag_(double q)
    {
        const int k = Csomag(Sarzs, q, 1, QStringLiteral("T%1").arg(q));
        Conn()->ExecSQL(QStringLiteral("update cikk set raktar = raktar + $2 where kod = $1"), {Sarzs, q});
        // The log row is copied from the package just inserted, so log and package start out with
        // identical values.
        Conn()->ExecSQL(QStringLiteral("insert into cikk_csomag_naplo (naplo_muvelet_kod, naplo_eredeti_rekord_id, allapot, mennyiseg,"
                                       " eredeti_mennyiseg, cikk_kod) select 50, kod, allapot, mennyiseg, eredeti_mennyiseg,"
                                       " cikk_kod from cikk_csomag where kod = $1"),
                        {k});
        return k;
    }
    // The package log row of a package changed by hand in the fixture.
    void Naplozas(int Csomag)
    {
        // Unlike the log row written at creation, this one also carries mrraktar_kod, which
        // matters when a test has moved the package into a high-bay store. Call it after the
        // change by hand, since it copies the row as it stands at that moment.
        Conn()->ExecSQL(QStringLiteral("insert into cikk_csomag_naplo (naplo_muvelet_kod, naplo_eredeti_rekord_id, allapot, mennyiseg,"
                                       " eredeti_mennyiseg, cikk_kod, mrraktar_kod) select 50, kod, allapot, mennyiseg,"
                                       " eredeti_mennyiseg, cikk_kod, mrraktar_kod from cikk_csomag where kod = $1"),
                        {Csomag});
    }

    // Collects the engine's output arguments. If the engine raises, no TEredmeny is returned at
    // all, so refusals are tested through RaisedMessage and not through Hiba.
    struct TEredmeny {
        int Naplo = 0, Raktar = 0;
        bool Valtozott = false;
        QString Szam, Hiba;
    };
    // Without m a new engine is used for each call, so no setting carries over from an earlier
    // issue. A test that needs engine fields set passes its own engine, on which this call also
    // switches Legyen_Csendes on.
    TEredmeny Kiad(int Tetel, bool Cimke = true, TTervixCikkCsomagKiadasMotor* m = nullptr)
    {
        TTervixCikkCsomagKiadasMotor sajat;
        if (!m)
            m = &sajat;
        m->Legyen_Csendes = true;
        TEredmeny e;
        m->Kiadas(Tetel, false, Cimke, true, e.Naplo, e.Valtozott, e.Raktar, e.Szam, true, e.Hiba);
        return e;
    }
    // A null or non-numeric value becomes 0, so an expected 0 does not by itself tell an absent
    // value from a stored zero.
    static int Db(const QString& Sql, const QVariantList& P = {}) { return Ertek(Sql, P).toInt(); }
    // Takes the highest voucher code, 0 when there is no voucher. It means the voucher of the last
    // issue only while nothing else has been booked after it.
    static int UtolsoBizfo() { return Db(QStringLiteral("select coalesce(max(kod), 0) from bizfo")); }
};

TEST_F(KiadasTest, AnIssueBooksTheItemAndKeepsTheInvariants)
{
    struct TEset {
        const char* Nev;
        double Csomag, Foglalas;
        bool Cimke;   // a remainder is labelled
    };
    // 200 - 100 leaves 100 in the package, so a label is expected; 100 - 100 leaves nothing and
    // the label list must stay empty.
    for (const TEset& e : {TEset{"remainder left", 200, 100, true}, TEset{"package used up", 100, 100, false}}) {
        SCOPED_TRACE(e.Nev);
        // Starts each case from a fresh state; the label list in particular must be empty, as it
        // is compared as a whole below.
        SetUp();
        const TTetel t = Foglalt(e.Csomag, 100, e.Foglalas);
        Naplozas(t.Csomag);
        // Taken after the package and the charge are prepared, because preparing them changes the
        // stock too. The check of the voucher needs the stock as it was just before the issue.
        const auto elotte = RaktarAllapot();
        const TEredmeny r = Kiad(t.Tetel);
        EXPECT_TRUE(r.Valtozott);
        EXPECT_TRUE(r.Hiba.isEmpty());
        EXPECT_TRUE(r.Szam.startsWith(QLatin1Char('F'))) << r.Szam.toStdString();
        const int biz = UtolsoBizfo();
        EXPECT_EQ(Db(QStringLiteral("select mozgas from bizfo where kod = $1"), {biz}), MozgKiadas);
        EXPECT_EQ(Ertek(QStringLiteral("select megjegyzes from bizfo where kod = $1"), {biz}).toString(),
                  QStringLiteral("Nyomás"));
        // The item goes from 1, active, to 2, issued; the engine refuses an item that is no longer
        // active.
        EXPECT_EQ(Mezo("terhel_csomag", "allapot", t.Tetel).toInt(), 2);
        EXPECT_DOUBLE_EQ(Mezo("terhel", "dbok", t.Terhel).toDouble(), 100);
        EXPECT_DOUBLE_EQ(Mezo("cikk_csomag", "mennyiseg", t.Csomag).toDouble(), e.Csomag - 100);
        EXPECT_EQ(FCimkek, e.Cimke ? QList<int>{t.Csomag} : QList<int>{});
        // Both checks return the broken rules as texts, so comparing with an empty list makes a
        // failing test print which rule was broken. The first looks at this voucher against the
        // stock before it, the second at the state of the tables afterwards.
        EXPECT_EQ(BizonylatMegsertesei(biz, elotte), QStringList());
        EXPECT_EQ(Megsertesek(), QStringList());
    }
}

// After the issue: a used-up package gets no label and is only taken off
// the putaway lists; a remainder is labelled and put back, except when it
// lay in a manual high-bay store and lies there still (an automatic store's
// package is put back all the same).
TEST_F(KiadasTest, TheLabelAndThePutBackFollowWhereThePackageLay)
{
    // Store 4 is of type 1 and store 5 of type 2, the manual and the automatic one. The mrcikk row
    // names store 6, which is the store expected in both cases where the remainder is put back,
    // whatever store the package came from.
    Exec("delete from mrcikk; delete from mrraktar;"
         " insert into mrraktar (kod, nev, raktartipus) values (4, 'Kézi', 1), (5, 'Automata', 2), (6, 'Alap', 1);"
         " insert into mrcikk (cikk, cikktipus, bonthato, raktar) values (1, 1, true, 6)");
    // The services are a shared object reached by reference, so replacing its functions here
    // affects the engine directly. The copy is written back at the end of the test, since the
    // replacements refer to local lists that cease to exist when the test returns.
    TervixBizonylatGenerator::TMagasRaktarSzolgaltatasok& mr = TervixBizonylatGenerator::MagasRaktar();
    const TervixBizonylatGenerator::TMagasRaktarSzolgaltatasok regi = mr;
    QStringList torolt, betarolt;
    // Reports every package as being on a putaway list, so the removal is expected in all four
    // cases, including the one where the package is used up.
    mr.mrCsomagBetarolasiListanVan = [](int, int) { return true; };
    mr.mrCsomagBetarolasiListabolTorol = [&](int, int k, const QString&) {
        torolt << QString::number(k);
        return true;
    };
    // Each call is noted as codes@store, for example 12@6 for package 12 put back into store 6, so
    // one comparison covers the package, the target and the number of calls.
    mr.mrCsomagBetarolasiListahozAd = [&](int, const QStringList& k, QObject*, const QString&, bool, int r, bool) {
        betarolt << k.join(u',') + QLatin1Char('@') + QString::number(r);
        return true;
    };
    struct TEset {
        const char* Nev;
        double Csomag;
        int Raktar;
        bool Cimke;
        int Vissza;   // store it is put back into, 0: not put back
    };
    const TEset esetek[] = {
        {"used up", 100, 4, false, 0},
        {"a remainder in a manual high-bay store stays put", 200, 4, true, 0},
        {"a remainder in an automatic store is put back", 200, 5, true, 6},
        {"a remainder in no high-bay store is put back", 200, 0, true, 6},
    };
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Nev);
        SetUp();
        const TTetel t = Foglalt(e.Csomag, 100, 100);
        // The store is set after Foglalt has already logged the package, hence the second log row
        // below; 0 stands for no high-bay store.
        Conn()->ExecSQL(QStringLiteral("update cikk_csomag set mrraktar_kod = $2 where kod = $1"), {t.Csomag, e.Raktar});
        Naplozas(t.Csomag);
        // These lists are local to the test, so SetUp does not empty them and each case has to.
        torolt.clear();
        betarolt.clear();
        const TEredmeny r = Kiad(t.Tetel);
        EXPECT_TRUE(r.Hiba.isEmpty()) << r.Hiba.toStdString();
        EXPECT_EQ(FCimkek, e.Cimke ? QList<int>{t.Csomag} : QList<int>{});
        EXPECT_TRUE(torolt.contains(QString::number(t.Csomag)));
        EXPECT_EQ(betarolt, e.Vissza ? QStringList{QStringLiteral("%1@%2").arg(t.Csomag).arg(e.Vissza)} : QStringList());
    }
    // Nothing in the loop leaves the test early through an ASSERT, so this line is reached even
    // when an expectation has failed.
    mr = regi;
}

// A charge with potutalvany_tipus 1 is issued with the movement in Potutalvany, the values 0 and 2
// with the one in felhasznal. The movement is then checked: it must exist, must not be a purchase
// and must lower the stock.
TEST_F(KiadasTest, TheIssueMovementFollowsTheChargeKindAndMustBeAPlainDecrease)
{
    struct TEset {
        const char* Nev;
        int PotTipus;
        int Felhasznal;
        const char* Uzenet;   // nullptr: issued with the movement
        int Mozgas;
    };
    const TEset esetek[] = {
        {"supplementary charge", 1, MozgKiadas, nullptr, MozgPot},
        {"normal charge", 0, MozgKiadas, nullptr, MozgKiadas},
        {"another kind is normal", 2, MozgKiadas, nullptr, MozgKiadas},
        {"stock-increasing movement", 0, 915, "Az automatikus kiadás csak csak készlet csökkentő lehet!", 0},
        {"purchase movement", 0, 916, "Az automatikus kiadás nem lehet beszerzés jellegű!", 0},
        {"neutral movement", 0, 917, "Az automatikus kiadás csak csak készlet csökkentő lehet!", 0},
        {"missing movement", 0, 999, "Érvénytelen kiadás mozgás típus!", 0},
    };
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Nev);
        SetUp();
        // 916 lowers the stock but is a purchase, so it can fail only the purchase check; 917 has
        // keszletmod 0 and shows that neutral is refused just like increasing. SetUp does not
        // remove these two codes, so they are deleted here before each insert.
        Exec("delete from mozgas where kod in (916, 917); insert into mozgas (kod, nev, keszletmod, beszerzes, jel,"
             " sorszam) values (916, 'Beszerzés', -1, true, 'B', 1), (917, 'Semleges', 0, false, 'N', 1)");
        // Must follow SetUp, which sets the parameter back to 912. Code 999 has no row in mozgas
        // and gives the missing movement.
        TervixCommonTools::KAdmParam.felhasznal = e.Felhasznal;
        const TTetel t = Foglalt(50, 20, 20, e.PotTipus);
        // RaisedMessage gives the text of the exception, or no value when the call went through;
        // both outcomes are checked below.
        const auto uz = RaisedMessage([&] { Kiad(t.Tetel); });
        if (e.Uzenet) {
            EXPECT_EQ(uz, QString::fromUtf8(e.Uzenet));
            // A refusal must come before any booking: there is no voucher and the item is still
            // active, so it can be issued once the parameter is corrected.
            EXPECT_EQ(Db(QStringLiteral("select count(*) from bizfo")), 0);
            EXPECT_EQ(Mezo("terhel_csomag", "allapot", t.Tetel).toInt(), 1);
        } else {
            ASSERT_EQ(uz, std::nullopt);
            // No condition is needed, as SetUp leaves no vouchers from the earlier cases and this
            // issue books exactly one.
            EXPECT_EQ(Db(QStringLiteral("select mozgas from bizfo")), e.Mozgas);
        }
    }
}

TEST_F(KiadasTest, AnItemNoLongerActiveIsNotIssuedAgain)
{
    const TTetel t = Foglalt(50, 20, 20);
    Kiad(t.Tetel);
    // The first issue moved the item to state 2. The second must stop on that state, otherwise the
    // same reservation would be taken from the stock twice.
    EXPECT_EQ(RaisedMessage([&] { Kiad(t.Tetel); }), QStringLiteral("A tétel állapota már nem aktív!"));
    EXPECT_EQ(Db(QStringLiteral("select count(*) from bizfo")), 1);
    // For an item code that does not exist only some non-empty message is required, not its
    // wording. If nothing were raised, value_or would give an empty text and the check would fail
    // as well.
    EXPECT_EQ(RaisedMessage([&] { Kiad(987654); }).value_or(QString()).isEmpty(), false);
}

TEST_F(KiadasTest, TheRemarkPrefixAndTheMachineFieldsReachTheVoucher)
{
    const TTetel t = Foglalt(50, 20, 20);
    TTervixCikkCsomagKiadasMotor m;
    // The spaces show that the prefix is trimmed before it is joined to the charge's type with one
    // space: "  Gyors  " and "Nyomás" give "Gyors Nyomás".
    m.Megjegyzes_Az_Elejere = QStringLiteral("  Gyors  ");
    m.Munkalap_Szam = 77;
    Kiad(t.Tetel, false, &m);
    EXPECT_EQ(Ertek(QStringLiteral("select megjegyzes from bizfo")).toString(), QStringLiteral("Gyors Nyomás"));
    EXPECT_EQ(Db(QStringLiteral("select munkalap_szam from bizfo")), 77);
}

// HibaMindenUtasitasnal for the issue: the engine's paper-state step of the
// job part runs under its own savepoint and only logs its failures (the
// issue stands without it), so a failure meant for a statement inside that
// step is moved to the first statement after it.
int HibaMindenUtasitasnalLepesenKivul(const std::function<bool()>& Muvelet)
{
    // Runs Muvelet again and again, letting a later statement fail each time, until a run gets
    // through without a failure. That last run really books, so after the call the caller finds
    // the finished issue in the tables. The result is the number of statements counted in it, or
    // -1 when a check failed.
    TPgConnection* Conn = GlobalPgConnection.data();
    // Every failed run is compared with this one fingerprint, so even a small change left by any
    // earlier run would show.
    const auto elotte = Ujjlenyomat(true);
    // The limit only ends the loop if the operation never gets through; normally it ends one round
    // after the last statement that can fail.
    for (int n = 1; n <= 5000; ++n) {
        // i counts the statements of this run and melyseg the savepoints open at the moment; both
        // start again for each n.
        int i = 0, melyseg = 0;
        bool lezarva = false, elsult = false;
        SetStatementHook(Conn, [&](const QString& Sql) {
            const QString u = Sql.trimmed().toLower();
            // Once the commit has gone through, the booking is final and later statements are
            // neither counted nor made to fail. Failing them could not undo anything, and the
            // comparison of the tables would wrongly report a change.
            if (lezarva)
                return;
            // Must be tested before the plain rollback below, whose prefix also matches "rollback
            // to". Ending a savepoint lowers the depth and is itself never made to fail.
            if (u.startsWith(QLatin1String("rollback to")) || u.startsWith(QLatin1String("release"))) {
                --melyseg;
                return;
            }
            // The rollback is the clean-up after a failure; making it fail too would test
            // something else.
            if (u.startsWith(QLatin1String("rollback")))
                return;
            // The savepoint statement itself belongs to the step, although the depth is raised
            // only after this line.
            const bool lepes = melyseg > 0 || u.startsWith(QLatin1String("savepoint"));
            if (u.startsWith(QLatin1String("savepoint")))
                ++melyseg;
            // Statements inside the step are counted but not made to fail, and >= instead of ==
            // carries the failure on to the next one outside. If the step takes up statements 5 to
            // 7, the rounds 5, 6, 7 and 8 all fail at statement 8. elsult limits each run to one
            // failure, so clean-up statements after it run normally.
            if (++i >= n && !elsult && !lepes) {
                elsult = true;
                throw Exception(QStringLiteral("injektált hiba a(z) %1. utasításnál: %2").arg(n).arg(Sql.left(60)));
            }
            // Set only after the check above, so the commit itself can still be the statement that
            // fails.
            if (u.startsWith(QLatin1String("commit")))
                lezarva = true;
        });
        bool sikerult = false;
        try {
            // A failure may surface as an exception or as a false result; both count as an
            // unsuccessful run. An exception of another type is not caught here.
            sikerult = Muvelet();
        } catch (const Exception&) {
            sikerult = false;
        }
        // Removed before the checks, because they run statements of their own and the hook refers
        // to variables of this round.
        SetStatementHook(Conn, nullptr);
        // The failure never went off, so n is beyond the last statement that can fail and every
        // one of them has been tried.
        if (!elsult) {
            EXPECT_TRUE(sikerult) << "the run without a failure did not succeed";
            return i;
        }
        EXPECT_FALSE(sikerult) << "the failure at statement " << n << " went unnoticed";
        EXPECT_FALSE(Conn->InTransaction()) << "a transaction left open after a failure at statement " << n;
        // An open transaction is already reported above; it is closed so that the fingerprint
        // shows what the database really keeps.
        if (Conn->InTransaction())
            Conn->Rollback();
        const QStringList e = Eltero(elotte, Ujjlenyomat(true));
        EXPECT_TRUE(e.isEmpty()) << "a failure at statement " << n << " changed: " << e.join(", ").toStdString();
        // Stops at the first failing statement instead of repeating the same report for each later
        // one. It also sees failures recorded earlier in the same test.
        if (::testing::Test::HasFailure())
            return -1;
    }
    ADD_FAILURE() << "the operation never got through";
    return -1;
}

// Every statement of the issue up to its commit fails in turn: nothing of
// the voucher, the item, the charge or the package may be left.
TEST_F(KiadasTest, AFailureAtAnyStatementOfTheIssueLeavesEverythingAsItWas)
{
    // One issue first: the columns of the tables written are then known
    // to the connection and their look-up is not among the statements.
    Kiad(Foglalt(30, 10, 10).Tetel, false);
    // The fixture rows are made outside the repeated operation, so each round tries to issue the
    // same item, which a clean failure must have left active.
    const TTetel t = Foglalt(200, 100, 100);
    Naplozas(t.Csomag);
    const auto elotte = RaktarAllapot();
    const int n = HibaMindenUtasitasnalLepesenKivul([&] {
        TEredmeny r = Kiad(t.Tetel, false);
        return r.Valtozott;
    });
    // Guards against an empty success: if the hook had seen hardly any statements, the loop would
    // end at once and prove nothing.
    EXPECT_GT(n, 10);
    // The last round went through, so the item is issued and the invariants must hold for that
    // booking as well, after all the failed attempts before it.
    EXPECT_EQ(Mezo("terhel_csomag", "allapot", t.Tetel).toInt(), 2);
    EXPECT_EQ(BizonylatMegsertesei(UtolsoBizfo(), elotte), QStringList());
    EXPECT_EQ(Megsertesek(), QStringList());
}

// Roll-label installations: the reel's remainder under the minimum is scrapped
// at once for its whole quantity, with the notice; without a scrap movement
// only the error log line is written.
class TekercsKiadasTest : public KiadasTest {
protected:
    // As a member it is constructed before SetUp runs and destroyed only after TearDown, so the
    // whole test, fixture data included, runs under it.
    tvxtest::TInstallationScope FTekercses{431};
};

TEST_F(TekercsKiadasTest, ARemainderBelowTheMinimumIsScrappedAsTechnologicalScrap)
{
    struct TEset {
        const char* Nev;
        double Kiadott;
        int SelejtMozgas;
        bool Selejt;
    };
    // The minimum is 10 and the reel holds 100. Issuing 95 leaves 5, which is scrapped; 90 leaves
    // exactly 10, which is kept, so the limit itself is not below the minimum; 100 leaves nothing
    // to scrap. With movement code 0 the remaining 5 stays in the package.
    for (const TEset& e : {TEset{"below the minimum", 95, MozgSelejt, true},
                           TEset{"at the minimum", 90, MozgSelejt, false},
                           TEset{"used up", 100, MozgSelejt, false},
                           TEset{"no scrap movement", 95, 0, false}}) {
        SCOPED_TRACE(e.Nev);
        SetUp();
        // SetUp does not touch these two parameters, so both are written in every case; TearDown
        // restores them.
        TervixCommonTools::KAdmParam.Tekercs_Technologiai_Selejt_Minimum = 10;
        TervixCommonTools::KAdmParam.Tekercs_Technologiai_Selejt_MozgasKod = e.SelejtMozgas;
        const TTetel t = Foglalt(100, 100, 100);
        Naplozas(t.Csomag);
        TTervixCikkCsomagKiadasMotor m;
        m.Tekercs_Uzemmod = true;
        m.Torolje_A_Terhelesrol = true;
        // The quantity actually issued may differ from the reservation: the item reserves 100, but
        // the package falls by 95 or 90 when that is given here.
        m.Kiadando_Tekercs_Mennyiseg = e.Kiadott;
        TDialogScript s;
        // The notice is scripted only for the case that books scrap, and its OK button is pressed.
        if (e.Selejt)
            s.ExpectForm(QStringLiteral("Tfrm_RTFMsgDialog"), QStringLiteral("btnOK"));
        ASSERT_EQ(RaisedMessage([&] { Kiad(t.Tetel, false, &m); }), std::nullopt);
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        EXPECT_EQ(Db(QStringLiteral("select count(*) from bizfo where mozgas = $1"), {MozgSelejt}), e.Selejt ? 1 : 0);
        // The scrap voucher must carry exactly the remainder, 100 - 95 = 5, and not the issued
        // quantity.
        if (e.Selejt) {
            EXPECT_DOUBLE_EQ(Ertek(QStringLiteral("select sum(mennyiseg) from bizal b join bizfo f on f.kod = b.kod"
                                                  " where f.mozgas = $1"),
                                   {MozgSelejt})
                                 .toDouble(),
                             100 - e.Kiadott);
        }
        // After scrapping the package is empty; otherwise it keeps 10, 0 or 5, following the order
        // of the cases.
        EXPECT_DOUBLE_EQ(Mezo("cikk_csomag", "mennyiseg", t.Csomag).toDouble(), e.Selejt ? 0 : 100 - e.Kiadott);
        EXPECT_EQ(Megsertesek(), QStringList());
    }
}

// An installation without lot-level stock: the issue voucher of the simple
// path and the charge's issued quantity and state commit together.
class EgyszeruKiadasTest : public KiadasTest {
protected:
    tvxtest::TInstallationScope FEgyszeru{7};
};

TEST_F(EgyszeruKiadasTest, TheVoucherAndTheIssuedQuantityOfTheChargeAreOneTransaction)
{
    // Article 2 is the one the tests call Anonim. Stock 100 is set directly and no packages are
    // made for it.
    Exec("update cikk set raktar = 100 where kod = 2");
    // 50 are needed and 10 already issued, so the issue of 40 below completes the charge: 10 + 40
    // = 50, state 3, and the stock falls from 100 to 60.
    const int t = Terheles(Anonim, 50, 10, 2);
    Exec("update terhel set tipus = 'Nyomás'");
    const auto elotte = RaktarAllapot();
    QString szam;
    // Each failed run raises before szam is assigned, so the number checked below comes from the
    // one run that went through.
    const int n = HibaMindenUtasitasnal(Conn(), [&] {
        szam = CikkCsomagKiadasMotor::Egyszeru_Terheles_Kiadas(t, 40, QStringLiteral(" Gyors "), true);
        return !szam.isEmpty();
    });
    EXPECT_GT(n, 4);
    EXPECT_TRUE(szam.startsWith(QLatin1Char('F'))) << szam.toStdString();
    const int biz = UtolsoBizfo();
    EXPECT_EQ(Ertek(QStringLiteral("select szam from bizfo where kod = $1"), {biz}).toString(), szam);
    // The link from the voucher line to the charge is part of the same transaction; without it the
    // issued quantity could not be traced back to a voucher.
    EXPECT_EQ(Db(QStringLiteral("select terhel_kod from bizal where kod = $1"), {biz}), t);
    EXPECT_EQ(Ertek(QStringLiteral("select megjegyzes from bizfo where kod = $1"), {biz}).toString(),
              QStringLiteral("Gyors Nyomás"));
    EXPECT_DOUBLE_EQ(Mezo("terhel", "dbok", t).toDouble(), 50);
    EXPECT_EQ(Mezo("terhel", "allapot", t).toInt(), 3);
    EXPECT_DOUBLE_EQ(Mezo("cikk", "raktar", Anonim).toDouble(), 60);
    // Exactly one row: a log row written by a failed run would have to disappear together with its
    // transaction.
    EXPECT_EQ(Db(QStringLiteral("select count(*) from autolog where kod = $1 and allapot = 3"), {t}), 1);
    // The simple path keeps no line packages: the stock part of I2 applies.
    EXPECT_EQ(BizonylatMegsertesei(biz, elotte).filter(QStringLiteral("I2 article")), QStringList());
    EXPECT_EQ(Megsertesek(false), QStringList());
}

TEST_F(EgyszeruKiadasTest, AChargeWithoutAQuantityNeverBecomesIssued)
{
    Exec("update cikk set raktar = 100 where kod = 2");
    // The charge needs 0. Issuing 5 raises dbok to 5, and a bare comparison of issued with needed
    // would call it complete (5 against 0), yet its state must stay 2.
    const int t = Terheles(Anonim, 0, 0, 2);
    CikkCsomagKiadasMotor::Egyszeru_Terheles_Kiadas(t, 5, QString(), true);
    EXPECT_DOUBLE_EQ(Mezo("terhel", "dbok", t).toDouble(), 5);
    EXPECT_EQ(Mezo("terhel", "allapot", t).toInt(), 2);
}

// The tables whose rows a run locks, in the order it first locks them
// ("select ... from T ... for update", "update T").
QStringList Zarolasok(TPgConnection* c, const std::function<void()>& Futas)
{
    // The first group takes the table after the first FROM of a SELECT that ends in FOR UPDATE,
    // the second the table of an UPDATE. The pattern is tied to the start of the statement, so an
    // INSERT is not noticed, and for a join only the first table is named. The dot matches line
    // breaks because statements may span several lines.
    static const QRegularExpression re(
        QStringLiteral("^\\s*(?:select\\b.*?\\bfrom\\s+\"?(\\w+)\"?.*\\bfor\\s+update|update\\s+\"?(\\w+)\"?)"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    QStringList r;
    SetStatementHook(c, [&r](const QString& sql) {
        const QRegularExpressionMatch m = re.match(sql);
        if (!m.hasMatch())
            return;
        const QString t = (m.captured(1).isEmpty() ? m.captured(2) : m.captured(1)).toLower();
        // A table is noted at its first lock only, so the position in the list is the order in
        // which the locks were first taken.
        if (!r.contains(t))
            r << t;
    });
    Futas();
    // The hook writes into the local list, so it is removed before the list is returned.
    SetStatementHook(c, {});
    return r;
}

// Every save that books a voucher on a charge locks the articles (and
// their packages) before the charge, as the voucher save and the release
// do, so two of them queue instead of deadlocking.
TEST_F(EgyszeruKiadasTest, BothIssuesOffLotLevelLockTheArticleBeforeTheCharge)
{
    Exec("update cikk set raktar = 100 where kod = 2");
    // Two different ways to the same booking. Each works on its own new charge, and both together
    // take 20 from the stock of 100, so no reset is needed between them.
    struct TEset {
        const char* Nev;
        std::function<void(int)> Kiadas;
    } esetek[] = {
        {"engine's simple issue",
         [](int t) { CikkCsomagKiadasMotor::Egyszeru_Terheles_Kiadas(t, 10, QString(), true); }},
        {"charge list's issue",
         [](int t) {
             // Terheles_Kiadas works on an open query standing on the charge and not on a code, so
             // the query is built here with its key, sequence and table to update.
             std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, QStringLiteral("select * from terhel where kod = :kod"),
                                                               true, QStringLiteral("kod"),
                                                               QStringLiteral("terhel_kod_seq")));
             q->SetUpdatingTable(QStringLiteral("terhel"));
             q->ParamByName(QStringLiteral("kod"))->SetAsInteger(t);
             q->Open();
             // The leading :: names the namespace, as the fixture has a helper called Terheles
             // too.
             EXPECT_TRUE(::Terheles::Terheles_Kiadas(q.get(), 0, false, QString(), 10));
             Kiad::KiadFormFelszabaditas();
         }},
    };
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Nev);
        const int t = Terheles(Anonim, 50, 0, 2);
        const QStringList z = Zarolasok(Conn(), [&] { e.Kiadas(t); });
        EXPECT_DOUBLE_EQ(Mezo("terhel", "dbok", t).toDouble(), 10);
        // Both tables must be present before their positions are compared: indexOf gives -1 for a
        // missing one, which would count as earlier than everything.
        ASSERT_TRUE(z.contains(QStringLiteral("cikk"))) << z.join(u',').toStdString();
        ASSERT_TRUE(z.contains(QStringLiteral("terhel"))) << z.join(u',').toStdString();
        EXPECT_LT(z.indexOf(QStringLiteral("cikk")), z.indexOf(QStringLiteral("terhel"))) << z.join(u',').toStdString();
    }
}

// --- The consignment branch on lot-level stock ---------------------------------------------

// The supplier's consignment article (packages of 40) mapped to the own
// automatic article, both with settlement prices; own stock 30 in one
// package, supplier stock 100 in three.
class KonszignaciosKiadasTest : public KiadasTest {
protected:
    // Code of the supplier's article inserted in SetUp; konszigcikkek maps it to article 2, the
    // own one.
    static constexpr int Konszig = 3;
    static constexpr int MozgKonszigKi = 918, MozgKonszigBe = 919;

    // Runs after the base SetUp, whose movements and parameters it extends. The articles' stock is
    // built up by AutoCsomag and not written directly, so stock and packages agree: 30 for the own
    // article, 40 + 40 + 20 = 100 for the supplier's.
    void SetUp() override
    {
        KiadasTest::SetUp();
        // Both articles get the same price 12 and the same unit, so the transfer between them is
        // allowed; the test of the refusals spoils one of these conditions at a time. The package
        // size 40 decides how many packages a transfer takes.
        Exec("delete from konszigcikkek; delete from mozgas where kod in (918, 919);"
             "insert into mozgas (kod, nev, keszletmod, beszerzes, jel, sorszam) values"
             " (918, 'Konszig ki', -1, false, 'KK', 1), (919, 'Konszig be', 1, false, 'KB', 1);"
             "insert into cikk (kod, cikkszam, nev, raktar, cikk_csomag_tipus, csomag, elszamar, me) values"
             " (3, 'K300', 'Beszállítói karton', 0, 50, 40, 12, 'ív');"
             "update cikk set elszamar = 12, me = 'ív' where kod = 2;"
             "insert into konszigcikkek (beszcikk, nyomdacikk) values (3, 2)");
        TervixCommonTools::KAdmParam.konszigKivet = MozgKonszigKi;
        TervixCommonTools::KAdmParam.konszigBevet = MozgKonszigBe;
        TervixCommonTools::KAdmParam.KonszigRaktar = true;
        TervixCommonTools::KAdmParam.kellbizonylat = false;
        TervixCommonTools::KAdmParam.raklapnyomtatas = 0;
        AutoCsomag(Anonim, 30);
        for (double q : {40.0, 40.0, 20.0})
            AutoCsomag(Konszig, q);
    }
    void TearDown() override
    {
        Kiad::KiadFormFelszabaditas();
        KiadasTest::TearDown();
    }
    // Raises the article's stock by the package's quantity and logs the package, as Csomag_ does
    // for the batch article.
    void AutoCsomag(int Cikk, double q)
    {
        const int k = Csomag(Cikk, q);
        Conn()->ExecSQL(QStringLiteral("update cikk set raktar = raktar + $2 where kod = $1"), {Cikk, q});
        Naplozas(k);
    }
    // Gives an open query on one charge, which the caller owns and must keep until the issue has
    // returned.
    static std::unique_ptr<TTervixQuery> Terhel(int Kod)
    {
        std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, QStringLiteral("select * from terhel where kod = :kod"),
                                                          true, QStringLiteral("kod"), QStringLiteral("terhel_kod_seq")));
        q->SetUpdatingTable(QStringLiteral("terhel"));
        q->ParamByName(QStringLiteral("kod"))->SetAsInteger(Kod);
        q->Open();
        return q;
    }
    // Describes each voucher as movement:article:quantity in the order of booking, so one
    // comparison shows which vouchers exist and in what sequence. min(a.cikk) stands for the
    // article, which is enough while a voucher has lines of one article.
    static QString Utalvanyok()
    {
        return Ertek(QStringLiteral("select string_agg(v, ',' order by kod) from (select b.kod, b.mozgas || ':' ||"
                                    " min(a.cikk) || ':' || sum(a.mennyiseg) as v from bizfo b join bizal a on a.kod ="
                                    " b.kod group by b.kod, b.mozgas) v"))
            .toString();
    }
};

// Need 100: two whole packages (80) move to the own article and 100 is
// issued from it through the generator; the engine completes the charge.
// A failure of any statement leaves every table as it was.
TEST_F(KonszignaciosKiadasTest, TransferAndIssueOnLotLevelAreOneTransaction)
{
    const int t = Terheles(Konszig, 100, 0, 2);
    QStringList elnyelt;
    // A run that fails before the question appears leaves the scripted dialog unanswered. That is
    // expected here, so such reports are collected instead of failing the test.
    TDialogScript::SetFailureHandler([&elnyelt](const QString& m) { elnyelt << m; });
    const int n = HibaMindenUtasitasnal(Conn(), [&] {
        TDialogScript s;
        // Own stock covers 30 of the 100, so 70 are missing; with packages of 40 that is rounded
        // up to two, hence 80.
        s.Expect(QStringLiteral("A kiadáshoz átszállítandó mennyiség:   80 ív = 2 raklap"), QStringLiteral("OK"));
        // Opened anew in every run, so no field changed by a failed attempt is carried into the
        // next one.
        auto q = Terhel(t);
        return ::Terheles::Terheles_Kiadas(q.get(), 0, false, QString(), 100);
    });
    // Reports of unmet dialogs fail the test again from here on. The earlier handler refers to the
    // local list and must not stay installed after the test.
    TDialogScript::SetFailureHandler([](const QString& m) { ADD_FAILURE() << m.toStdString(); });
    EXPECT_GT(n, 10);
    // The order matters: 80 leave article 3, 80 arrive on article 2, and only then are 100 issued,
    // which the own stock of 30 could not have covered. What remains is 30 + 80 - 100 = 10 and 100
    // - 80 = 20.
    EXPECT_EQ(Utalvanyok(), QStringLiteral("918:3:80,919:2:80,912:2:100"));
    EXPECT_DOUBLE_EQ(Mezo("cikk", "raktar", Anonim).toDouble(), 10);
    EXPECT_DOUBLE_EQ(Mezo("cikk", "raktar", Konszig).toDouble(), 20);
    EXPECT_DOUBLE_EQ(Mezo("terhel", "dbok", t).toDouble(), 100);
    EXPECT_EQ(Mezo("terhel", "allapot", t).toInt(), 3);
    // The issue took the old package and one moved over: both lines name the charge.
    EXPECT_EQ(Ertek(QStringLiteral("select string_agg(a.mennyiseg || ':' || coalesce(a.terhel_kod, 0), ','"
                                   " order by a.mennyiseg) from bizal a join bizfo b on b.kod = a.kod where b.mozgas ="
                                   " $1"),
                    {MozgKiadas})
                  .toString(),
              QStringLiteral("20:%1,80:%1").arg(t));
    EXPECT_EQ(Megsertesek(), QStringList());
}

TEST_F(KonszignaciosKiadasTest, TheConsignmentIssueLocksArticlesAndPackagesBeforeTheCharge)
{
    const int t = Terheles(Konszig, 100, 0, 2);
    TDialogScript s;
    s.Expect(QStringLiteral("A kiadáshoz átszállítandó mennyiség:   80 ív = 2 raklap"), QStringLiteral("OK"));
    auto q = Terhel(t);
    // The transfer and the issue run in one recorded pass, so a lock on the charge taken early,
    // before the transfer, would show in the order too.
    const QStringList z = Zarolasok(Conn(), [&] { EXPECT_TRUE(::Terheles::Terheles_Kiadas(q.get(), 0, false, QString(), 100)); });
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    const QString sorrend = z.join(u',');
    ASSERT_TRUE(z.contains(QStringLiteral("cikk_csomag"))) << sorrend.toStdString();
    ASSERT_TRUE(z.contains(QStringLiteral("terhel"))) << sorrend.toStdString();
    EXPECT_LT(z.indexOf(QStringLiteral("cikk")), z.indexOf(QStringLiteral("terhel"))) << sorrend.toStdString();
    EXPECT_LT(z.indexOf(QStringLiteral("cikk_csomag")), z.indexOf(QStringLiteral("terhel"))) << sorrend.toStdString();
}

// A zero settlement price (the own article allows none) and articles of
// different package handling are refused before anything is written.
TEST_F(KonszignaciosKiadasTest, PriceAndPackageHandlingAreCheckedFirst)
{
    // Each case spoils one condition of the SetUp data: the supplier article's price becomes 0, or
    // the own article gets handling type 100 while the supplier's stays 50.
    struct TEset {
        const char* Nev;
        const char* Sql;
        const char* Uzenet;
    } esetek[] = {
        {"no settlement price", "update cikk set elszamar = 0 where kod = 3",
         "A cikken szereplő elszámoló ár 0 vagy negatív!"},
        {"batch own article", "update cikk set cikk_csomag_tipus = 100 where kod = 2",
         "A konszignációs nyomdai és beszerzési cikkek típusa nem egyezik meg!"},
    };
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Nev);
        SetUp();
        Exec(e.Sql);
        // The article was changed directly in the database, so the shared article records are
        // released for the issue to read the new values.
        TervixCikkData::Megosztott_Rekordok_Felszabaditasa();
        const int t = Terheles(Konszig, 100, 0, 2);
        // Taken after the charge is created, so the comparison below covers the refused issue
        // alone.
        const auto elotte = Ujjlenyomat(true);
        TDialogScript s;
        s.Expect(QString::fromUtf8(e.Uzenet), QStringLiteral("OK"), TDialogScript::Exact);
        auto q = Terhel(t);
        EXPECT_FALSE(::Terheles::Terheles_Kiadas(q.get(), 0, false, QString(), 100));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        EXPECT_EQ(Eltero(elotte, Ujjlenyomat(true)), QStringList());
    }
}

// --- The issue window --------------------------------------------------------------------

TEST_F(KiadasTest, TheWindowIssuesEveryItemOfTheChargeAndLabelsEachPackageOnce)
{
    // One charge of 60 with three items: 30 and 20 on the first package, 10 on the second.
    const TTetel a = Foglalt(100, 60, 30);
    // A second item of the same package and one of another package on the charge.
    const int b = TerhelCsomag(a.Terhel, a.Csomag, 20);
    const int c2 = Csomag_(40);
    const int c = TerhelCsomag(a.Terhel, c2, 10);
    // The items were added by hand, so the reservations are worked out again from the active
    // items: 50 on the first package, 10 on the second and 60 on the charge. The log rows below
    // must follow this.
    Exec("update cikk_csomag set szamitott_foglalas = (select sum(mennyiseg) from terhel_csomag t where t.csomag_kod ="
         " cikk_csomag.kod and t.allapot = 1); update terhel set szamitott_foglalas = 60");
    Naplozas(a.Csomag);
    Naplozas(c2);
    bool valtozott = false;
    TDialogScript s;
    // The handler runs while the window is open, and its return value closes the window. The
    // script is set up before the call that opens it.
    s.ExpectForm(QStringLiteral("Tfrm_CikkCsomagTerhelesKiadas"), [&](TForm* f) {
        auto* w = qobject_cast<Tfrm_CikkCsomagTerhelesKiadas*>(f);
        EXPECT_EQ(w->qLista->RecordCount(), 3);
        EXPECT_EQ(w->te_megj->Text(), QStringLiteral("Sürgős"));
        w->btnMindetKiadja->click();
        // The list holds active items, so after all three are issued and it is refreshed nothing
        // may remain.
        EXPECT_EQ(w->qLista->RecordCount(), 0);
        return TModalResult(mrCancel);
    });
    valtozott = CikkCsomagTerhelesKiadas::CikkCsomagTerhelesKiadas_Megnyitas(
        Tfrm_CikkCsomagTerhelesKiadas::ModTerheles, a.Terhel, false, QStringLiteral("  Sürgős "));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    // The window is closed with cancel, yet the change must be reported, because the items were
    // booked while it was open.
    EXPECT_TRUE(valtozott);
    for (int k : {a.Tetel, b, c})
        EXPECT_EQ(Mezo("terhel_csomag", "allapot", k).toInt(), 2);
    // One voucher for each item, even for the two on the same package, and the typed remark heads
    // all three.
    EXPECT_EQ(Db(QStringLiteral("select count(*) from bizfo")), 3);
    EXPECT_EQ(Db(QStringLiteral("select count(*) from bizfo where megjegyzes like 'Sürgős%'")), 3);
    // The order of the labels is not prescribed, so they are sorted first. A label printed for
    // each item would give the first package twice and fail the comparison.
    std::sort(FCimkek.begin(), FCimkek.end());
    EXPECT_EQ(FCimkek, (QList<int>{a.Csomag, c2}));
    EXPECT_EQ(Megsertesek(), QStringList());
}

TEST_F(KiadasTest, ThePickersChargesButtonOpensTheIssueWindowOnTheFocusedPackage)
{
    const TTetel a = Foglalt(100, 60, 30);
    const TTetel b = Foglalt(50, 20, 20);
    StockItemsInit::Initialization();
    TDialogScript s;
    s.ExpectForm(QStringLiteral("Tfrm_CikkCsomagValaszto"), [&](TForm* f) {
        auto* w = qobject_cast<Tfrm_CikkCsomagValaszto*>(f);
        // The button works on the row the cursor stands on, so the cursor is moved to the second
        // package; the window must then list that package's item alone.
        EXPECT_TRUE(w->Logika()->Lista()->Locate(QStringLiteral("kod"), b.Csomag));
        w->b_terhelesek->click();
        return TModalResult(mrCancel);
    });
    // Expected second, because the issue window opens from the click while the picker is still
    // open.
    s.ExpectForm(QStringLiteral("Tfrm_CikkCsomagTerhelesKiadas"), [&](TForm* f) {
        auto* w = qobject_cast<Tfrm_CikkCsomagTerhelesKiadas*>(f);
        EXPECT_EQ(w->FMod, Tfrm_CikkCsomagTerhelesKiadas::ModCsomag);
        EXPECT_EQ(w->qLista->RecordCount(), 1);
        EXPECT_EQ(w->qLista->FieldByName(QStringLiteral("kod"))->AsInteger(), b.Tetel);
        return TModalResult(mrCancel);
    });
    QStringList kodok;
    QList<double> menny;
    TCikkCsomagValasztas_IgenyMod_Rekord igeny;
    CikkCsomagValaszto::CikkCsomag_Valasztas(Sarzs, true, QVariant(), -1, false, kodok, menny, false, false, false,
                                             QVariant(), igeny, 0, false);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    // Makes sure the check of the item code in the window can tell the two packages apart.
    EXPECT_NE(a.Tetel, b.Tetel);
}

TEST_F(KiadasTest, EveryItemModeHasNoIssueAllButTheIssueAtOnceFlagStillPressesIt)
{
    const TTetel a = Foglalt(50, 20, 20);
    Naplozas(a.Csomag);
    TDialogScript s;
    s.ExpectForm(QStringLiteral("Tfrm_CikkCsomagTerhelesKiadas"), [&](TForm* f) {
        auto* w = qobject_cast<Tfrm_CikkCsomagTerhelesKiadas*>(f);
        EXPECT_TRUE(w->btnMindetKiadja->isHidden());
        // Called directly to show that the flag is used up: an activation finds it cleared
        // afterwards, so returning to the window does not issue again.
        w->FormActivate();
        EXPECT_FALSE(w->FKiadas_Azonnal);
        return TModalResult(mrCancel);
    });
    EXPECT_TRUE(CikkCsomagTerhelesKiadas::CikkCsomagTerhelesKiadas_Megnyitas(Tfrm_CikkCsomagTerhelesKiadas::ModMind, 0,
                                                                              true, QString()));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    // The window was only closed with cancel, so the issue can have come from the flag alone,
    // although the button is hidden in this mode.
    EXPECT_EQ(Mezo("terhel_csomag", "allapot", a.Tetel).toInt(), 2);
}

// The typed filters are bound values: a quote finds its own row; a value
// that cannot stand in the column is refused before any query.
TEST_F(KiadasTest, TypedJobBagAndPackageFiltersAreBoundAndBadOnesRefused)
{
    const TTetel a = Foglalt(50, 20, 20);
    // The stored number is T'1 or 1=1. Pasted into the statement as text, its quote would end the
    // literal; as a bound value it matches just this row.
    Exec("insert into taska (szam, taskaszam, cim) values (501, 'T''1 or 1=1', 'Cím')");
    Conn()->ExecSQL(QStringLiteral("update terhel set taska = 501 where kod = $1"), {a.Terhel});
    // Gives the filters something to leave out; without it a list of one row would prove nothing.
    Foglalt(60, 20, 20);   // another job bag's item
    std::unique_ptr<Tfrm_CikkCsomagTerhelesKiadas> w(CreateForm<Tfrm_CikkCsomagTerhelesKiadas>(nullptr));
    // The mode is set before Elokeszit, which fills the filter for that mode and lists the items.
    w->FMod = Tfrm_CikkCsomagTerhelesKiadas::ModTaska;
    w->Elokeszit(501);
    EXPECT_EQ(w->e_taskaszam->Text(), QStringLiteral("T'1 or 1=1"));
    ASSERT_EQ(w->qLista->RecordCount(), 1);
    EXPECT_EQ(w->qLista->FieldByName(QStringLiteral("kod"))->AsInteger(), a.Tetel);

    w->FMod = Tfrm_CikkCsomagTerhelesKiadas::ModCsomag;
    // Typed in lower case and turned into T50 by the editor, the text Csomag_ gave to the package
    // of 50.
    w->e_csomag_azo->SetText(QStringLiteral("t50"));
    EXPECT_EQ(w->e_csomag_azo->Text(), QStringLiteral("T50"));
    ASSERT_TRUE(w->Kiadas_Lista_Frissites());
    EXPECT_EQ(w->qLista->RecordCount(), 1);

    struct TEset {
        int Mod;
        QString Szoveg;
        const char* Uzenet;
    };
    // A tab and a line break are examples of characters that neither filter accepts; each has its
    // own message.
    for (const TEset& e : {TEset{Tfrm_CikkCsomagTerhelesKiadas::ModTaska, QStringLiteral("12\t3"), "Érvénytelen táskaszám!"},
                           TEset{Tfrm_CikkCsomagTerhelesKiadas::ModCsomag, QStringLiteral("A\nB"),
                                 "Érvénytelen csomag azonosító!"}}) {
        SCOPED_TRACE(e.Uzenet);
        w->FMod = e.Mod;
        // Set straight on the editor's value: the typing limit is not what is tested.
        (e.Mod == Tfrm_CikkCsomagTerhelesKiadas::ModTaska ? w->e_taskaszam : w->e_csomag_azo)->SetEditValue(e.Szoveg);
        int utasitasok = 0;
        // Counts every statement sent during the refresh. It must stay at 0, which shows that the
        // value is refused before the database is asked.
        SetStatementHook(Conn(), [&](const QString&) { ++utasitasok; });
        TDialogScript s;
        s.Expect(QString::fromUtf8(e.Uzenet), QStringLiteral("OK"));
        EXPECT_FALSE(w->Kiadas_Lista_Frissites());
        // Removed within the round, as the hook refers to the counter of this round.
        SetStatementHook(Conn(), nullptr);
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        EXPECT_EQ(utasitasok, 0);
    }
}

TEST_F(TekercsKiadasTest, CancellingTheQuantityOfTheSecondReelLeavesTheFirstIssuedAndTheListAsItWas)
{
    // The charge of 100 is spread over two reels: 40 from the reel of 100 and 60 from a second one
    // of 60.
    const TTetel a = Foglalt(100, 100, 40);
    const int c2 = Csomag_(60);
    const int b = TerhelCsomag(a.Terhel, c2, 60);
    // The highest code is the reel just created. Its state and reservation are set by hand because
    // TerhelCsomag only adds the item; the charge then reserves 40 + 60 = 100.
    Exec("update cikk_csomag set szamitott_foglalas = 60, allapot = 60 where kod = (select max(kod) from cikk_csomag);"
         " update terhel set szamitott_foglalas = 100");
    Naplozas(a.Csomag);
    Naplozas(c2);
    TDialogScript s;
    s.ExpectForm(QStringLiteral("Tfrm_CikkCsomagTerhelesKiadas"), [&](TForm* f) {
        auto* w = qobject_cast<Tfrm_CikkCsomagTerhelesKiadas*>(f);
        // On these installations the button asks for the quantity of each reel, so the two
        // quantity windows scripted below open during this click.
        w->btnMindetKiadja->click();
        // Not refreshed: both rows still listed.
        EXPECT_EQ(w->qLista->RecordCount(), 2);
        return TModalResult(mrCancel);
    });
    s.ExpectForm(QStringLiteral("Tfrm_GetValue"), [](TForm* f) {
        auto* d = qobject_cast<Tfrm_GetValue*>(f);
        // The quantity offered is the item's reservation, not the 100 on the reel.
        EXPECT_DOUBLE_EQ(d->ce_float->Value(), 40);
        d->b_OK->click();
        return d->ModalResult();
    });
    // Closing the second question stops the round: the second item stays active, while the first,
    // already booked, is not taken back.
    s.ExpectForm(QStringLiteral("Tfrm_GetValue"), TDialogScript::CloseBox);
    // Still true, because one reel was issued before the cancelling; the caller has to learn that
    // data changed.
    EXPECT_TRUE(CikkCsomagTerhelesKiadas::CikkCsomagTerhelesKiadas_Megnyitas(Tfrm_CikkCsomagTerhelesKiadas::ModTerheles,
                                                                              a.Terhel, false, QString()));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(Mezo("terhel_csomag", "allapot", a.Tetel).toInt(), 2);
    EXPECT_EQ(Mezo("terhel_csomag", "allapot", b).toInt(), 1);
    EXPECT_TRUE(FCimkek.isEmpty());   // no labels on roll-label installations
    EXPECT_EQ(Megsertesek(), QStringList());
}

// A picture of the window for a person to look at (under Xvfb: screenshots/).
TEST_F(KiadasTest, WindowPicture)
{
    const TTetel a = Foglalt(100, 60, 30);
    Foglalt(80, 50, 50);
    // Created without an owner, so the unique_ptr alone deletes the window.
    std::unique_ptr<Tfrm_CikkCsomagTerhelesKiadas> w(CreateForm<Tfrm_CikkCsomagTerhelesKiadas>(nullptr));
    w->FMod = Tfrm_CikkCsomagTerhelesKiadas::ModMind;
    w->te_megj->SetText(QStringLiteral("Megjegyzés"));
    w->lcb_mgep->setVisible(false);
    w->Elokeszit(0);
    w->resize(900, 420);
    w->show();
    // Lets the window lay itself out and paint before it is grabbed; it is not run modally, so no
    // event loop is running here.
    QCoreApplication::processEvents();
    const QString dir = QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots");
    // Creates the folder if needed; saving into a missing folder would fail and with it the test.
    QDir().mkpath(dir);
    EXPECT_TRUE(w->grab().save(dir + QStringLiteral("/terheles_kiadas.png")));
    w->hide();
    EXPECT_EQ(w->qLista->RecordCount(), 2);
    Q_UNUSED(a);
}

}  // namespace

}  // namespace test_terheles_kiadas
