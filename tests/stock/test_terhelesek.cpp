// Material charges on the test server: the charge-package query, the
// reserved sum over charge packages in every state, the charge state
// table, releasing packages, the stamps, and the paper state of the job
// part after a charge, on sheet and roll-label installations.
#include "stock/engine/tervixterhelesek.h"

#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/db/fields.h"
#include "platform/db/pgtransaction.h"
#include "platform/grid/cxgrid.h"
#include "tests/stock/terhelesfixture.h"
#include "tests/support/raised.h"

#include <memory>

namespace test_terhelesek {

namespace {

using namespace TervixBizonylatGenerator;
using terhelesteszt::TerhelesSuite;
using tvxtest::RaisedMessage;

// Builds charges, packages and the charge rows linking them with the fixture's helpers, calls one
// function, then reads single columns back. The parts form a chain: open charge rows add up to the
// reserved sum, the sum and the issued quantity decide the charge's state, and the release
// functions close rows and recount after them. On roll-label installations the recount also sets
// the paper state of the job part. A charge row is open in state 1, fulfilled in 2 and released in
// 10. Rules with many branches are checked through tables of cases, each case on a charge of its
// own.
class Terhelesek : public TerhelesSuite {};

TEST_F(Terhelesek, ChargePackageQueryPieces)
{
    QString s, f, w;
    Terhel_Csomag_SQL(s, f, w, 12, 1, true);
    // The three pieces are meant to be joined by the caller, so their exact text matters, with the
    // leading carriage returns and blanks. The condition starts with 1=1 so that further ones can
    // be appended with "and".
    EXPECT_EQ(s, "select terhel_csomag.* ");
    EXPECT_EQ(f, "\rfrom terhel_csomag ");
    EXPECT_EQ(w, " where 1=1  and terhel_csomag.terhel_kod = 12 and terhel_csomag.allapot = 1");
    // With the last argument false the state is not filtered, although a 1 is passed for it.
    Terhel_Csomag_SQL(s, f, w, QVariant(), 1, false);
    EXPECT_EQ(f, "\rfrom terhel_csomag \r inner join terhel on (terhel.kod = terhel_csomag.terhel_kod) ");
    EXPECT_EQ(w, " where 1=1 ");
    Terhel_Csomag_SQL(s, f, w, QString(""), 10, true);
    EXPECT_EQ(w, " where 1=1  and terhel_csomag.allapot = 10") << "an empty code is no code";
    // The code is placed into the text itself rather than bound as a parameter, so the function
    // has to refuse whatever is not an integer.
    EXPECT_TRUE(RaisedMessage([&] { Terhel_Csomag_SQL(s, f, w, QString("1 or true"), 1, true); }))
        << "a code that is no integer never reaches the SQL";
}

// Only open charge packages reserve; each is rounded to four places, the
// sum again; nothing reserved is null; a stale sum is cleared.
TEST_F(Terhelesek, ReservedSumCountsOpenChargePackagesOnly)
{
    const int a = Csomag(Sarzs, 100), b = Csomag(Sarzs, 100), c = Csomag(Sarzs, 100);
    // The stored 99 is deliberately wrong, to show that the sum is rebuilt from the rows and not
    // adjusted.
    const int t = Terheles(Sarzs, 50, 0, 2, 99.0);
    // 10.00004 is rounded to 10 before it is added to 2.5, which gives 12.5; the 7 and the 8 are
    // in other states and do not count.
    TerhelCsomag(t, a, 10.00004);
    TerhelCsomag(t, b, 2.5);
    TerhelCsomag(t, c, 7, 2);     // fulfilled
    TerhelCsomag(t, c, 8, 10);    // released
    const int masik = Terheles(Sarzs, 5, 0, 2);
    TerhelCsomag(masik, c, 3);
    Terheles_Foglalas_Szumma_Korrekcio(t);
    EXPECT_DOUBLE_EQ(Mezo("terhel", "szamitott_foglalas", t).toDouble(), 12.5);
    EXPECT_TRUE(Mezo("terhel", "szamitott_foglalas", masik).isNull()) << "another charge is not touched";

    // Now the charge has rows but no open one, and the sum must become null, not 0.
    Exec("update terhel_csomag set allapot = 10 where allapot = 1");
    Terheles_Foglalas_Szumma_Korrekcio(t);
    EXPECT_TRUE(Mezo("terhel", "szamitott_foglalas", t).isNull());

    Exec("update terhel set szamitott_foglalas = 0");
    Terheles_Foglalas_Szumma_Korrekcio(t);
    EXPECT_TRUE(Mezo("terhel", "szamitott_foglalas", t).isNull()) << "a stored 0 reads as nothing reserved";

    EXPECT_EQ(RaisedMessage([] { Terheles_Foglalas_Szumma_Korrekcio(987654); }),
              QString("Az adott terhelés hiányzik, nem létezik, vagy megnyitása nem sikerült!"));
}

// Db is the quantity needed and Dbok the quantity issued. Foglalas is the stored reserved sum, and
// also the quantity of the open charge row when NyitottCsomag asks for one.
struct TAllapotEset {
    const char* Nev;
    int Cikk;
    double Db, Dbok;
    QVariant Foglalas;
    bool NyitottCsomag;
    int Allapot;
    int Vart;   // -1: no change
};

// An issued quantity that reaches the need gives 3, unless an open package holds the charge back;
// for the anonymous article packages do not matter. Otherwise the sum is compared with the rest:
// 10 needed and 4 issued leave 6, so 6.0 gives 10 while 5.9999 sends states 10 and 3 back to 2 and
// leaves 1 and 2 alone. With a need of -1 the rest is negative, so a sum of 0 covers it. State 4
// is not touched.
TEST_F(Terhelesek, StateDerivationTable)
{
    const TAllapotEset esetek[] = {
        {"issued in full, no open package", Sarzs, 10, 10, QVariant(), false, 2, 3},
        {"issued in full, an open package keeps it open", Sarzs, 10, 10, 5.0, true, 2, -1},
        {"issued in full, an open package, closed falls back", Sarzs, 10, 10, 5.0, true, 3, 2},
        {"anonymous article issued in full despite a package", Anonim, 10, 10, 5.0, true, 2, 3},
        {"over-issued", Sarzs, 10, 12, QVariant(), false, 1, 3},
        {"reserved covers the rest", Sarzs, 10, 4, 6.0, true, 2, 10},
        {"reserved short by 0.0001, prepared falls back", Sarzs, 10, 4, 5.9999, true, 10, 2},
        {"reserved short by 0.0001, closed falls back", Sarzs, 10, 4, 5.9999, true, 3, 2},
        {"reserved short, assigned stays", Sarzs, 10, 4, 5.0, true, 2, -1},
        {"reserved short, requested stays", Sarzs, 10, 4, 5.0, true, 1, -1},
        {"prepared and still covered: no change", Sarzs, 10, 4, 6.0, true, 10, -1},
        {"anonymous, not issued in full", Anonim, 10, 4, 6.0, true, 10, -1},
        {"negative request", Sarzs, -1, 0, 0.0, false, 1, 10},
        {"cancelled is left alone", Sarzs, 10, 10, QVariant(), false, 4, -1},
    };
    for (const TAllapotEset& e : esetek) {
        SCOPED_TRACE(e.Nev);
        const int t = Terheles(e.Cikk, e.Db, e.Dbok, e.Allapot, e.Foglalas);
        if (e.NyitottCsomag)
            TerhelCsomag(t, Csomag(e.Cikk, 100), e.Foglalas.toDouble());
        TTerheles_AllapotValtozas_Rekord r;
        // Set to true beforehand so that the cases without a change prove that the function clears
        // the flag itself.
        r.Valtozas_Tortent = true;
        Terheles_Allapotvaltozas_Vizsgalat(t, r);
        EXPECT_EQ(r.Valtozas_Tortent, e.Vart >= 0);
        // Without a change the code and the new state are 0 as well, so a caller must look at the
        // flag before using them.
        EXPECT_EQ(r.Terheles_Kod, e.Vart >= 0 ? t : 0);
        EXPECT_EQ(r.Uj_Allapot, e.Vart >= 0 ? e.Vart : 0);
        // The function also writes the new state to the charge; the record just reports it.
        EXPECT_EQ(Mezo("terhel", "allapot", t).toInt(), e.Vart >= 0 ? e.Vart : e.Allapot);
    }
}

// A state found equal to the current one is no change: no flag, so the
// callers write no charge-state log row for it.
TEST_F(Terhelesek, NoChangeReportedWhenStateStays)
{
    // 10 of 10 issued gives state 3, which the charge already has.
    const int t = Terheles(Sarzs, 10, 10, 3);
    TTerheles_AllapotValtozas_Rekord r;
    Terheles_Allapotvaltozas_Vizsgalat(t, r);
    EXPECT_FALSE(r.Valtozas_Tortent);
    EXPECT_EQ(Mezo("terhel", "allapot", t).toInt(), 3);
}

TEST_F(Terhelesek, StateCheckOnlyOnBatchStockInstallations)
{
    // The same figures on a batch-stock installation would move the charge from 2 to 3, as in the
    // first case of the state table.
    tvxtest::TInstallationScope nemSarzsos{7};
    const int t = Terheles(Sarzs, 10, 10, 2);
    TTerheles_AllapotValtozas_Rekord r;
    Terheles_Allapotvaltozas_Vizsgalat(t, r);
    EXPECT_FALSE(r.Valtozas_Tortent);
    EXPECT_EQ(Mezo("terhel", "allapot", t).toInt(), 2);
}

TEST_F(Terhelesek, ReleaseAllPackagesOfACharge)
{
    // Package a starts in state 60, held for a job bag, and b in state 1; this lets the update
    // below address them by state.
    const int a = Csomag(Sarzs, 100, 60), b = Csomag(Sarzs, 100);
    const int t = Terheles(Sarzs, 50, 0, 2, 30.0);
    const int masik = Terheles(Sarzs, 50, 0, 2, 5.0);
    // The reserved sums set below follow from the open rows: 20 and 4 make 24 for a, while 6 here
    // and 5 for the other charge make 11 for b. The fulfilled 9 is in neither.
    const int ta1 = TerhelCsomag(t, a, 20), ta2 = TerhelCsomag(t, a, 4), tb = TerhelCsomag(t, b, 6);
    const int tkesz = TerhelCsomag(t, b, 9, 2);
    TerhelCsomag(masik, b, 5);
    Exec("update cikk_csomag set szamitott_foglalas = 24 where allapot = 60;"
         " update cikk_csomag set szamitott_foglalas = 11 where allapot = 1");
    Terheles_Csomagok_Torlese(t, true);
    // The function finishes the transaction it opened itself.
    EXPECT_FALSE(Conn()->InTransaction());
    // Both rows of package a must be released, not just the first one found, and each gets the
    // full set of stamps. The worker code is -1 because no worker is set.
    for (int k : {ta1, ta2, tb}) {
        EXPECT_EQ(Mezo("terhel_csomag", "allapot", k).toInt(), 10);
        EXPECT_EQ(Mezo("terhel_csomag", "mod_user_kod", k).toInt(), 950);
        EXPECT_EQ(Mezo("terhel_csomag", "mod_dolg_kod", k).toInt(), -1);
        EXPECT_EQ(Mezo("terhel_csomag", "mod_usernev", k).toString(), "Teszt Elek");
        EXPECT_FALSE(Mezo("terhel_csomag", "mod_date", k).isNull());
    }
    EXPECT_EQ(Mezo("terhel_csomag", "allapot", tkesz).toInt(), 2) << "a fulfilled row is history";
    EXPECT_TRUE(Mezo("terhel", "szamitott_foglalas", t).isNull());
    // Compared as a number, so null and 0 both pass here, unlike the charge's own sum, which has
    // to be null.
    EXPECT_EQ(Mezo("cikk_csomag", "szamitott_foglalas", a).toDouble(), 0);
    EXPECT_EQ(Mezo("cikk_csomag", "allapot", a).toInt(), 1) << "a reel held for a job bag is free again";
    // Of the 11 reserved on b the released 6 goes and 5 stays, so a package shared by two charges
    // must be recounted, not cleared.
    EXPECT_DOUBLE_EQ(Mezo("cikk_csomag", "szamitott_foglalas", b).toDouble(), 5) << "the other charge still holds it";
    EXPECT_DOUBLE_EQ(Mezo("terhel", "szamitott_foglalas", masik).toDouble(), 5);
}

TEST_F(Terhelesek, ReleaseWithoutPackagesRecountsOnlyWithoutTheSwitch)
{
    // The charge has no rows at all, so its stored 7 is stale. The second argument decides whether
    // that is noticed: with true the work ends when there is nothing to release.
    const int t = Terheles(Sarzs, 50, 0, 2, 7.0);
    Terheles_Csomagok_Torlese(t, true);
    EXPECT_DOUBLE_EQ(Mezo("terhel", "szamitott_foglalas", t).toDouble(), 7) << "nothing released, nothing recounted";
    Terheles_Csomagok_Torlese(t, false);
    EXPECT_TRUE(Mezo("terhel", "szamitott_foglalas", t).isNull()) << "the stale sum is cleared";
}

TEST_F(Terhelesek, DetachOnePackage)
{
    const int a = Csomag(Sarzs, 100, 60), b = Csomag(Sarzs, 100);
    // 10 needed and 4 issued leave 6, and 6 and 4 reserved cover that, hence the starting state
    // 10. Detaching package a leaves 4, which is short of 6, so the charge has to fall back to 2.
    const int t = Terheles(Sarzs, 10, 4, 10, 10.0);
    const int ta = TerhelCsomag(t, a, 6), tb = TerhelCsomag(t, b, 4);
    Exec("update cikk_csomag set szamitott_foglalas = 6 where allapot = 60;"
         " update cikk_csomag set szamitott_foglalas = 4 where allapot = 1");
    Csomag_Levalasztasa_Terhelesrol(a, ta);
    EXPECT_EQ(Mezo("terhel_csomag", "allapot", ta).toInt(), 10);
    EXPECT_EQ(Mezo("terhel_csomag", "allapot", tb).toInt(), 1);
    EXPECT_DOUBLE_EQ(Mezo("terhel", "szamitott_foglalas", t).toDouble(), 4);
    EXPECT_EQ(Mezo("cikk_csomag", "szamitott_foglalas", a).toDouble(), 0);
    EXPECT_EQ(Mezo("cikk_csomag", "allapot", a).toInt(), 1);
    EXPECT_EQ(Mezo("terhel", "allapot", t).toInt(), 2) << "no longer covered: back to assigned";
    // The change of state leaves one log row with the new state. The second detach finds the row
    // released already and must not add another.
    EXPECT_EQ(Ertek("select count(*) from autolog where tipus = 1 and kod = $1 and allapot = 2", {t}).toInt(), 1);
    EXPECT_FALSE(Conn()->InTransaction());

    // A row no longer open is left alone.
    Csomag_Levalasztasa_Terhelesrol(a, ta);
    EXPECT_EQ(Ertek("select count(*) from autolog where kod = $1", {t}).toInt(), 1);
}

TEST_F(Terhelesek, DetachIsAllOrNothingAndLeavesTheCallersTransactionOpen)
{
    const int a = Csomag(Sarzs, 100);
    const int t = Terheles(Sarzs, 10, 0, 2, 6.0);
    const int ta = TerhelCsomag(t, a, 6);
    // The package the row names does not exist: the recount fails after the
    // row and the charge were written.
    EXPECT_TRUE(RaisedMessage([&] { Csomag_Levalasztasa_Terhelesrol(a + 1000, ta); }));
    // The failure comes late on purpose: the charge row and the sum were already changed, so
    // finding the old values below proves a rollback and not an early refusal.
    EXPECT_FALSE(Conn()->InTransaction());
    EXPECT_EQ(Mezo("terhel_csomag", "allapot", ta).toInt(), 1);
    EXPECT_DOUBLE_EQ(Mezo("terhel", "szamitott_foglalas", t).toDouble(), 6);

    // With a transaction already open the callee works inside it. The rollback below must
    // therefore bring the row back to state 1, which would fail if the callee had committed.
    TPgTransaction tr(Conn(), TPgTransactionMode::New);
    Csomag_Levalasztasa_Terhelesrol(a, ta);
    EXPECT_TRUE(tr.Current()) << "the caller's transaction is not ended by the callee";
    tr.Rollback();
    EXPECT_EQ(Mezo("terhel_csomag", "allapot", ta).toInt(), 1);
}

TEST_F(Terhelesek, StampsOnlyRowsThatHaveTheColumns)
{
    tvxtest::TUserScope user{77, QStringLiteral("Minta Mária")};
    // This global has no scope object here, so it is set back to -1 by hand before the checks.
    TervixCommonTools::AktDolgozoKod = 12;
    const int t = Terheles(Sarzs, 1, 0, 1);
    const int ta = TerhelCsomag(t, Csomag(Sarzs, 5), 1);
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, "select * from terhel_csomag where kod = :kod", true, "kod"));
    q->ParamByName("kod")->SetAsInteger(ta);
    q->Open();
    q->Edit();
    // The function only fills the fields of the record being edited, so it needs Edit before it
    // and Post after it.
    Modositasi_Adatok_Kitoltese(q.get());
    q->Post();
    TervixCommonTools::AktDolgozoKod = -1;
    EXPECT_EQ(Mezo("terhel_csomag", "mod_user_kod", ta).toInt(), 77);
    EXPECT_EQ(Mezo("terhel_csomag", "mod_dolg_kod", ta).toInt(), 12);
    EXPECT_EQ(Mezo("terhel_csomag", "mod_usernev", ta).toString(), "Minta Mária");
    // The comparison is made on the server against its local time. A minute of tolerance allows
    // for slow runs, while a stamp shifted by a time zone would still fail.
    EXPECT_TRUE(Ertek("select abs(extract(epoch from mod_date - localtimestamp)) < 60 from terhel_csomag where kod = $1",
                      {ta})
                    .toBool());
    // A row without the column is left as it is.
    std::unique_ptr<TTervixQuery> c(CreateTervixQuery(nullptr, "select kod, nev from cikk where kod = 1", true, "kod"));
    c->Open();
    c->Edit();
    // No value means that nothing was raised: a query without the stamp columns is accepted.
    EXPECT_EQ(RaisedMessage([&] { Modositasi_Adatok_Kitoltese(c.get()); }), std::nullopt);
    c->Cancel();
}

// Megvagva is the admin switch for cut charges, Vagas the number of cuts, VagottX and VagottY the
// size after cutting, and Vart the expected paper state of the job part.
struct TPapirEset {
    const char* Nev;
    int Nyomda;
    bool Megvagva;
    int Vagas;
    int VagottX, VagottY;
    int Vart;
};

// The result is 3 when the switch is on, there is exactly one cut and the cut size equals the
// article's in either orientation. If any of these fails it is 2, and installation 129 gets 2 even
// when all of them hold.
TEST_F(Terhelesek, PaperStateAfterAChargeTable)
{
    const TPapirEset esetek[] = {
        {"cut once to the article's size", 375, true, 1, 700, 1000, 3},
        {"cut once, sizes swapped", 375, true, 1, 1000, 700, 3},
        {"cut twice", 375, true, 2, 700, 1000, 2},
        {"another size", 375, true, 1, 500, 700, 2},
        {"the cut flag off", 375, false, 1, 700, 1000, 2},
        {"installation 129 never cut", 129, true, 1, 700, 1000, 2},
        {"roll-label, batch article: nothing written", 431, true, 1, 700, 1000, 7},
    };
    for (const TPapirEset& e : esetek) {
        SCOPED_TRACE(e.Nev);
        tvxtest::TInstallationScope ny{e.Nyomda};
        // The switch is global, so it is saved here and put back right after the call, before any
        // check.
        const bool regi = TervixCommonTools::KAdmParam.TerhelesMegvagva;
        TervixCommonTools::KAdmParam.TerhelesMegvagva = e.Megvagva;
        // 7 is not a result of the rule, so finding it afterwards means that the state was not
        // written.
        Exec("update tag set pallapot = 7");
        const int t = Terheles(Sarzs, 10, 0, 2, QVariant(), Tag);
        Conn()->ExecSQL("update terhel set vagas = $1, vagottx = $2, vagotty = $3 where kod = $4",
                        {e.Vagas, e.VagottX, e.VagottY, t});
        Terheles_Papir_Allapot_Modositas(t);
        TervixCommonTools::KAdmParam.TerhelesMegvagva = regi;
        EXPECT_EQ(Mezo("tag", "pallapot", Tag).toInt(), e.Vart);
        // The log row is expected in every case, also in the roll-label one where the paper state
        // stays as it was.
        EXPECT_EQ(Ertek("select count(*) from altalanos_db_naplo where kategoria = $1 and azonosito = $2",
                        {QString("TERHELÉS PAPÍR ÁLLAPOT MÓDOSÍTÁS"), QString::number(t)})
                      .toInt(),
                  1);
    }
    // No job part: nothing is written.
    const int t = Terheles(Sarzs, 10, 0, 2);
    // The charge above is created without a job part, so the part of the fixture has to keep its
    // 7.
    Exec("update tag set pallapot = 7");
    Terheles_Papir_Allapot_Modositas(t);
    EXPECT_EQ(Mezo("tag", "pallapot", Tag).toInt(), 7);
}

// The roll paper state: the reels held for the charge (their current
// quantities) against its need, alone or beside the part's other charges.
struct TTekercsEset {
    const char* Nev;
    int Allapot;
    double Db, Dbok;
    QVariant Elozo;          // szamitott_foglalas before
    double Tekercs;          // quantity of the reel held for it (0: none)
    int MasikAllapot;        // another open charge of the part (0: none)
    double MasikTekercs;
    int P;                   // paper state before
    int Vart;
};

// Alone, a charge with nothing left to issue gives 130 and one whose reels cover the rest gives
// 120: 12 held against 10 needed. A partial reservation is compared with the sum stored before.
// Growing from nothing to 4 gives 110, but 100 if the part stood at 120; shrinking from 8 to 4
// gives 100. With other open charges the result also depends on whether their reels cover them, so
// full cover here still gives 100 while another is short.
TEST_F(Terhelesek, RollPaperStateTable)
{
    tvxtest::TInstallationScope tekercses{431};
    const TTekercsEset esetek[] = {
        {"assigned, no reels, reserved earlier", 2, 10, 0, 5.0, 0, 0, 0, 0, 100},
        {"assigned, no reels, never reserved", 2, 10, 0, QVariant(), 0, 0, 0, 0, 1},
        {"requested only, urgent goes back", 1, 10, 0, QVariant(), 0, 0, 0, 100, 0},
        {"requested only, other state stays", 1, 10, 0, QVariant(), 0, 0, 0, 110, 110},
        {"cancelled", 4, 10, 0, QVariant(), 6, 0, 0, 120, 0},
        {"nothing needed any more", 10, 10, 10, 4.0, 4, 0, 0, 120, 130},
        {"fully reserved", 2, 10, 0, QVariant(), 12, 0, 0, 0, 120},
        {"reservation grew from nothing", 2, 10, 0, QVariant(), 4, 0, 0, 0, 110},
        {"reservation grew, higher state before", 2, 10, 0, QVariant(), 4, 0, 0, 120, 100},
        {"reservation shrank", 2, 10, 0, 8.0, 4, 0, 0, 110, 100},
        {"beside others: all others in order", 2, 10, 0, QVariant(), 0, 2, 20, 0, 110},
        {"beside others: others assigned and empty", 2, 10, 0, QVariant(), 0, 2, 0, 0, 1},
        {"beside others: fully reserved, others short", 2, 10, 0, QVariant(), 12, 2, 3, 0, 100},
        {"beside others: fully reserved, all in order", 2, 10, 0, QVariant(), 12, 10, 20, 0, 120},
        {"beside others: grew, others short", 2, 10, 0, QVariant(), 4, 2, 3, 100, 100},
    };
    for (const TTekercsEset& e : esetek) {
        SCOPED_TRACE(e.Nev);
        // Other charges of the same part influence the result, so rows left from the previous case
        // would falsify the next one. Charge rows go before the charges they belong to.
        Exec("delete from terhel_csomag; delete from terhel");
        Conn()->ExecSQL("update tag set pallapot = $1", {e.P});
        // The stored sum is set to the earlier value on purpose and does not match the reel added
        // below; the difference is what the rule reads as growth or shrinkage.
        const int t = Terheles(Sarzs, e.Db, e.Dbok, e.Allapot, e.Elozo, Tag);
        if (e.Tekercs > 0)
            TerhelCsomag(t, Csomag(Sarzs, e.Tekercs, 60), e.Tekercs);
        if (e.MasikAllapot > 0) {
            // The other charge needs 10 in each case, so a reel of 20 covers it and one of 3
            // leaves it short.
            const int m = Terheles(Sarzs, 10, 0, e.MasikAllapot, QVariant(), Tag);
            if (e.MasikTekercs > 0)
                TerhelCsomag(m, Csomag(Sarzs, e.MasikTekercs, 60), e.MasikTekercs);
        }
        // The function takes the charge as an open record, not by its code, so the earlier
        // reserved sum is read from this query.
        std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, "select * from terhel where kod = :kod"));
        q->ParamByName("kod")->SetAsInteger(t);
        q->Open();
        Tekercs_Terheles_Papir_Allapot(q.get());
        EXPECT_EQ(Mezo("tag", "pallapot", Tag).toInt(), e.Vart);
    }
}

// The reserved-sum recount runs the roll procedure first, on the
// reservation stored before the recount.
TEST_F(Terhelesek, RollInstallationRecountSetsThePaperState)
{
    tvxtest::TInstallationScope tekercses{431};
    Exec("update tag set pallapot = 0");
    const int t = Terheles(Sarzs, 10, 0, 2, QVariant(), Tag);
    // The reel holds 12 but 10 of it is assigned. The paper state looks at the reel's quantity,
    // the reserved sum at the charge row, so the sum must come out as 10.
    TerhelCsomag(t, Csomag(Sarzs, 12, 60), 10);
    Terheles_Foglalas_Szumma_Korrekcio(t);
    EXPECT_EQ(Mezo("tag", "pallapot", Tag).toInt(), 120);
    EXPECT_DOUBLE_EQ(Mezo("terhel", "szamitott_foglalas", t).toDouble(), 10);
}

TEST_F(Terhelesek, ReelQueriesOfCharges)
{
    const int t = Terheles(Sarzs, 10, 0, 2), m = Terheles(Sarzs, 10, 0, 2);
    // The reels stand in different states, and the summary below sorts them by it: 70 counts as
    // go_leforgatott and 72 as go_gepre_rakott, while 60 is in neither. The package in state 91 is
    // left out of all figures.
    const int r1 = Csomag(Sarzs, 5, 60, "R1"), r2 = Csomag(Sarzs, 7, 70, "R2"), r3 = Csomag(Sarzs, 11, 72, "R3");
    const int kiadott = Csomag(Sarzs, 13, 91);
    TerhelCsomag(t, r1, 5);
    TerhelCsomag(t, r2, 7);
    TerhelCsomag(m, r3, 11);
    TerhelCsomag(m, kiadott, 13);
    // A released row of the other charge on the same reel; if it were counted, m would show 13 in
    // two reels instead of 11 in one.
    TerhelCsomag(m, r1, 2, 10);
    QString sql;
    // With true the query gives one row for each charge, with the assigned quantity and the number
    // of reels. The text has no order of its own here, so it is wrapped in an outer select that
    // sorts it.
    Terhel_Csomag_Tekercs_SQL(true, QString(), QString(), sql, 0, QString());
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, "select * from (" + sql + ") x order by terhel_kod"));
    q->Open();
    QStringList sorok;
    for (; !q->Eof(); q->Next())
        sorok << q->FieldByName("terhel_kod")->AsString() + ":" + q->FieldByName("hozzarendelt_mennyiseg")->AsString() +
                     ":" + q->FieldByName("tekercsek_szama")->AsString();
    EXPECT_EQ(sorok, (QStringList{QString("%1:12:2").arg(t), QString("%1:11:1").arg(m)}));
    // With false it gives one row for each reel, with the columns and the ordering passed in,
    // limited to the given charge.
    Terhel_Csomag_Tekercs_SQL(false, "cs.csomag_azonosito", QString(), sql, t, " order by cs.kod");
    q.reset(CreateTervixQuery(nullptr, sql));
    q->Open();
    EXPECT_EQ(q->RecordCount(), 2);
    EXPECT_EQ(q->FieldByName("csomag_azonosito")->AsString(), "R1");

    QStringList mezok;
    QString join, select;
    TcxGrid grid;
    TcxGridDBTableView& view = *grid.CreateView();
    // One call fills four outputs that belong together: the field names, a grid column for each of
    // them, the join and the select list. The prefix go keeps the names apart from those of the
    // host query.
    Terheles_Gep_Osszesito_SQL("go", "terhel.kod", mezok, &view, join, select);
    EXPECT_EQ(mezok, (QStringList{"go_hozzarendelt", "go_leforgatott", "go_gepre_rakott", "go_hozzarendelt_db",
                                  "go_leforgatott_db", "go_gepre_rakott_db"}));
    ASSERT_EQ(view.ColumnCount(), 6);
    EXPECT_EQ(view.Columns(1)->Caption(), "Leforgatott összesen");
    // The pieces are run inside a real query, which shows that the join and the select list fit
    // each other and the charge column that was passed in.
    q.reset(CreateTervixQuery(nullptr, "select terhel.kod, " + select + " from terhel " + join + " order by terhel.kod"));
    q->Open();
    QStringList osszesito;
    for (; !q->Eof(); q->Next()) {
        QStringList sor;
        for (const QString& f : mezok)
            sor << q->FieldByName(f)->AsString();
        osszesito << sor.join(",");
    }
    // The first charge has 5 and 7 assigned, so 12, of which 7 is in state 70. A quantity with no
    // reel behind it is empty, while a count is 0, so readers of these columns must expect nulls
    // in the first three.
    EXPECT_EQ(osszesito, (QStringList{"12,7,,2,1,0", "11,,11,1,0,1"}));
    EXPECT_DOUBLE_EQ(Szinezesi_Korrekcio_Maximum(), 200);
}

}  // namespace

}  // namespace test_terhelesek
