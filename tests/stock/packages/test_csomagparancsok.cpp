// The package picker's commands on whole reels and on the high-bay lists,
// on the test server: scrapping a whole reel (the scrap voucher and the
// scrapped state in one transaction, every statement failed in turn, the
// refusals), putaway and retrieval of the marked packages with their
// per-package outcomes, and the archiving of used-up external ids. The
// high-bay lists belong to the warehouse automation; its services are the
// engine's hooks, answered here from sets.

#include "stock/packages/cikkcsomagparancsok.h"
#include "stock/packages/cikkcsomagvalaszto.h"
#include "stock/packages/cikkcsomagvalasztologika.h"
#include "tests/stock/packages/csomagfixture.h"

#include "framework/tervixjogok.h"
#include "platform/core/exceptions.h"
#include "platform/db/clientdataset.h"
#include "platform/gui/dialogs.h"
#include "stock/engine/tervixcikkdata.h"
#include "stock/engine/tervixcsomagkodok.h"
#include "stock/engine/tervixcsomagoperator.h"
#include "tests/stock/keszletinvariansok.h"

#include <QAction>
#include <QPushButton>
#include <QSet>

#include <gtest/gtest.h>
#include "platform/core/utf8.h"

namespace test_csomagparancsok {

namespace {

namespace KI = keszletinvariansok;
namespace P = CikkCsomagParancsok;
namespace TBG = TervixBizonylatGenerator;

// The scrap movement exists only for this suite: SetUp inserts it and points the
// Tekercs_Selejtezes parameter at it.
constexpr int Selejtezes = 805;

class CsomagParancsok : public csomagteszt::CsomagSuite {
protected:
    // The member initialisers copy the user's rights and, below, the warehouse hooks before SetUp
    // or a test changes them; TearDown puts the copies back.
    QList<int> FJogok = TervixJogok::FelhasznaloJogai();
    // What the high-bay lists hold and what was asked of them.
    QSet<int> FBetarolasi, FKitarolasi;
    // Records the removals from the putaway list with their reasons, in the order of the calls.
    QStringList FHivasok;
    TBG::TMagasRaktarSzolgaltatasok FMagasRaktar = TBG::MagasRaktar();

    void SetUp() override
    {
        // The base goes first: it empties the tables filled below and saves the parameters, so the
        // change to Tekercs_Selejtezes is undone by its TearDown.
        CsomagSuite::SetUp();
        // Store 1 is an ordinary one and store 2, by its raktartipus, the automatic one.
        Exec("insert into mozgas (kod, nev, keszletmod, beszerzes, jel, sorszam, taska) values"
             " (805, 'Tekercs selejtezés', -1, false, 'S', 1, false);"
             "insert into mrraktar (kod, nev, raktartipus) values (1, 'Kézi', 1), (2, 'Automata', 2)");
        TervixCommonTools::KAdmParam.Tekercs_Selejtezes = Selejtezes;
        // A reference to the shared set of hooks, so the assignments below take effect for the
        // engine at once. The lambdas hold this, which is why TearDown has to replace them before
        // the fixture is destroyed.
        TBG::TMagasRaktarSzolgaltatasok& mr = TBG::MagasRaktar();
        mr.mrCsomagBetarolasiListanVan = [this](int, int k) { return FBetarolasi.contains(k); };
        // Besides recording the call it really removes the code, so a later question about the
        // same package gets a consistent answer.
        mr.mrCsomagBetarolasiListabolTorol = [this](int, int k, const QString& Indok) {
            FHivasok << QStringLiteral("betárolásiról töröl %1: %2").arg(k).arg(Indok);
            FBetarolasi.remove(k);
            return true;
        };
        mr.mrCsomagKitarolasiListanVan = [this](TPgTransaction&, int, int k) { return FKitarolasi.contains(k); };
        // Gives the same place in store 2 for whatever package is asked.
        mr.mrCsomagRakhelye = [](int, int, int& Raktar, QString& Hely, int&) {
            Raktar = 2;
            Hely = L("A-1");
            return true;
        };
    }
    void TearDown() override
    {
        TBG::MagasRaktar() = FMagasRaktar;
        // The shared operator and the shared article records are released, so that nothing read
        // from this test's rows is kept for the next one, which reuses the same codes.
        TBG::Kozos_Csomag_Operator_Felszabaditas();
        TervixCikkData::Megosztott_Rekordok_Felszabaditasa();
        TervixJogok::FelhasznaloJogai() = FJogok;
        // The base restores the saved parameters last.
        CsomagSuite::TearDown();
    }

    static int Allapot(int Csomag)
    {
        return Ertek(L("select allapot from cikk_csomag where kod = $1"), {Csomag}).toInt();
    }
    // A reel marked for scrapping (waiting for a decision).
    static void DontesreVar(int Csomag)
    {
        TTervixCsomagOperator op;
        op.SetCsomagKod(Csomag);
        // With false as the first argument the reel is only marked and keeps its quantity; the
        // full scrap is a separate step.
        op.Csomag_Selejtezes(false, L("szakadt"), 0, 0, 0, 0);
    }
    // A receipt of one package into a store, with an external id.
    static int BeszerzesRaktarba(double Mennyiseg, int Raktar, const QString& KulsoAzo = QString())
    {
        TTervixBizonylatGenerator g;
        g.Uj_Bizonylat_Keszitese(Bevet);
        g.Datum_Mezo()->SetAsDateTime(Now());
        // Switched on before the package is added, since the store is passed with it.
        g.Raktar_Es_Helykod_Megadas = true;
        QString kod;
        // A store of 0 is passed as an empty text, meaning that none is given. The call also sets
        // kod, the key by which the package is found after saving.
        g.Csomag_Hozzaadasa(Cikk, Mennyiseg, 10, false, Raktar > 0 ? QString::number(Raktar) : QString(), QString(),
                            QString(), KulsoAzo, kod);
        g.Normal_Bizonylat_Teljes_Mentese(true);
        int r = 0;
        // The real code exists only after the save, so the key from the voucher is looked up among
        // the created packages; 0 is returned if it is not there.
        for (const TKXKeyValueRec& p : g.Letrehozott_Csomag_Kodok())
            if (p.Key == kod)
                r = p.Value.toInt();
        if (Raktar > 0 && TervixCikkData::Automata_MRRaktar(Raktar)) {
            // A receipt never books into the automatic store: the warehouse's putaway does.
            TTervixCsomagOperator op;
            // The move is made with the code found above, so it can come only after the receipt is
            // saved.
            op.SetCsomagKod(r);
            op.Csomag_Mozgatas(Raktar, L("A-1"), false);
        }
        return r;
    }
    static QString Kerdes(int Csomag, const QString& Menny, const QString& Kulso = QString())
    {
        // The tests compare this text exactly, line breaks included. A reel without an external id
        // leaves the barcode line empty after its label.
        return L("Valóban szeretné a tekercset kivezetni a készletről és selejtként nyilvántartani?\r\nVonalkód: ")
               + Kulso + L("\r\nEgyedi kód: ") + Azonosito(Csomag) + L("\r\nMennyiség: ") + Menny;
    }
    // The picker window on the article, answered by Valasz.
    static void Ablak(const std::function<void(Tfrm_CikkCsomagValaszto*)>& Valasz)
    {
        // The window is modal, so the callback has to be registered before it is opened; Valasz
        // then runs while it is on screen.
        TDialogScript s;
        s.ExpectForm(L("Tfrm_CikkCsomagValaszto"), [&](TForm* f) {
            Valasz(qobject_cast<Tfrm_CikkCsomagValaszto*>(f));
            // Closing with cancel means that only the commands pressed inside Valasz have an
            // effect, not a selection of packages.
            return TModalResult(mrCancel);
        });
        QStringList kodok;
        QList<double> menny;
        TCikkCsomagValasztas_IgenyMod_Rekord igeny;
        CikkCsomagValaszto::CikkCsomag_Valasztas(Cikk, true, QVariant(), -1, false, kodok, menny, false, false, false,
                                                 QVariant(), igeny, 0, false);
        // Catches the case where the window did not open and Valasz, with all its checks, did not
        // run.
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // The list's packages with their marks ("code*" when marked).
    static QStringList Lista(TCikkCsomagValasztoLogika& l)
    {
        QStringList r;
        TDataSet* t = l.Lista();
        // The loop leaves the list standing at its end, so a caller that needs a focused package
        // has to locate it again.
        for (t->First(); !t->Eof(); t->Next())
            r << t->FieldByName(L("kod"))->AsString() + (t->FieldByName(L("_kiv"))->AsBoolean() ? L("*") : QString());
        return r;
    }
    static void Invariansok()
    {
        // The violations are put into the failure message, so a failed check names the rule that
        // was broken.
        const QStringList m = KI::Megsertesek();
        EXPECT_TRUE(m.isEmpty()) << m.join(L("\n")).toStdString();
    }
};

// --- Full reel scrapping ------------------------------------------------------------------------

TEST_F(CsomagParancsok, FullScrapOfAReelWaitingForADecisionBooksTheScrapVoucherAndScrapsTheReel)
{
    // Puts the test into an installation that handles reels, for as long as this object lives.
    tvxtest::TInstallationScope tekercses{431};
    const int p = Beszerzes(300);
    // 300 received less 100 issued leaves 200, the quantity expected in the question and on the
    // voucher.
    Kiadasa(p, 100);
    DontesreVar(p);
    ASSERT_EQ(Allapot(p), TervixCikkData::Csomag_Allapot_Selejtezesi_Dontesre_Var);
    // The reel is placed on the putaway list so that its removal from there can be observed.
    FBetarolasi = {p};
    // Checked before the scrap as well, so that a violation found afterwards must come from the
    // scrap itself.
    Invariansok();
    const auto elotte = KI::RaktarAllapot();
    // The highest voucher code so far; a higher one afterwards proves that a new voucher was made.
    const int bizfoElotte = Ertek(L("select coalesce(max(kod), 0) from bizfo")).toInt();
    {
        // The two dialogs are expected in this order: first the question, then the report of
        // success.
        TDialogScript s;
        s.Expect(Kerdes(p, L("200")), L("Igen"), TDialogScript::Exact);
        s.Expect(L("Sikeresen leselejtezve!"), L("OK"), TDialogScript::Exact);
        EXPECT_TRUE(P::Tekercs_Teljes_Selejtezes(p));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    const int bizfo = Ertek(L("select max(kod) from bizfo")).toInt();
    ASSERT_GT(bizfo, bizfoElotte);
    EXPECT_EQ(Ertek(L("select mozgas from bizfo where kod = $1"), {bizfo}).toInt(), Selejtezes);
    // Joins the voucher line and its package line into one text: article 1, quantity 200, unit
    // price 10 from the receipt, the package code and its quantity 200. A second line would appear
    // after a comma and fail the comparison.
    EXPECT_EQ(Ertek(L("select string_agg(b.cikk || ':' || b.mennyiseg || ':' || b.ertek || ':' || c.csomag_kod || ':'"
                      " || c.mennyiseg, ',') from bizal b join bizal_csomag c on c.bizal_id = b.id where b.kod = $1"),
                    {bizfo})
                  .toString(),
              QStringLiteral("1:200:10:%1:200").arg(p))
        << "the whole quantity, priced by the engine at the reel's own price";
    EXPECT_EQ(Allapot(p), TervixCikkData::Csomag_Allapot_Leselejtezett);
    EXPECT_EQ(Mennyiseg(p), 200.0) << "the scrapped reel keeps the quantity it was scrapped with";
    // The reel was the whole stock of the article, so the stock falls to 0 although the package
    // row keeps its 200.
    EXPECT_EQ(Ertek(L("select raktar from cikk where kod = 1")).toDouble(), 0.0);
    // Exactly one removal is expected, with the reason for a changed quantity.
    EXPECT_EQ(FHivasok, QStringList{QStringLiteral("betárolásiról töröl %1: Mennyiségi változás.").arg(p)});
    Invariansok();
    const QStringList m = KI::BizonylatMegsertesei(bizfo, elotte);
    EXPECT_TRUE(m.isEmpty()) << m.join(L("\n")).toStdString();
}

TEST_F(CsomagParancsok, FullScrapOfAnActiveReelFailedAtEveryStatementLeavesNothingBehind)
{
    tvxtest::TInstallationScope tekercses{431};
    const int p = Beszerzes(120);
    Invariansok();
    // The high-bay list step of a used-up package is best effort by design
    // (its failure is logged and rolled back to its savepoint); without the
    // warehouse automation it does not run.
    TBG::MagasRaktar() = FMagasRaktar;
    // Which dialogs a failed run reaches depends on where it failed: the
    // script only records them, and the run that gets through must have
    // asked and reported success, a failed one never reports success.
    TDialogScript::SetFailureHandler(nullptr);
    // Runs the action again and again with a different statement failing, until a run gets
    // through, and returns a count of the statements. The action has to be repeatable, so each
    // failed run must leave the reel as it was.
    const int utasitasok = KI::HibaMindenUtasitasnal(Conn(), [&] {
        // A new script for each run, because a failed run may leave some of its dialogs
        // unanswered.
        TDialogScript s;
        s.Expect(Kerdes(p, L("120")), L("Igen"), TDialogScript::Exact);
        s.Expect(L("Sikeresen leselejtezve!"), L("OK"), TDialogScript::Exact);
        bool r = false;
        try {
            r = P::Tekercs_Teljes_Selejtezes(p);
        } catch (const Exception&) {
            // If the run ended with an exception, the success message at least must still be
            // waiting. A failure before the question leaves both dialogs waiting, which is also
            // accepted.
            EXPECT_GE(s.Pending(), 1) << "a failed run reported success";
            // Passed on so that the helper sees the failure it caused.
            throw;
        }
        // Covers failures that the command handles itself by returning false: the result may be
        // true only if both dialogs were shown.
        EXPECT_EQ(r, s.Ok()) << s.Report().toStdString();
        return r;
    });
    // Makes unexpected dialogs test failures again; it was switched off only for the runs above.
    TDialogScript::SetFailureHandler([](const QString& t) { ADD_FAILURE() << t.toStdString(); });
    // Guards against an empty success, where hardly any statement would have been reached and
    // failed.
    EXPECT_GT(utasitasok, 5);
    EXPECT_EQ(Allapot(p), TervixCikkData::Csomag_Allapot_Leselejtezett);
    // One voucher after all the attempts: the failed runs rolled theirs back and only the last one
    // stayed.
    EXPECT_EQ(Ertek(L("select count(*) from bizfo where mozgas = $1"), {Selejtezes}).toInt(), 1);
    Invariansok();
}

TEST_F(CsomagParancsok, FullScrapRefusals)
{
    tvxtest::TInstallationScope tekercses{431};
    const int aktiv = Beszerzes(50);
    const int ures = Beszerzes(40);
    // The order matters: marked first and issued afterwards, the reel keeps its waiting state at
    // quantity 0. Issued without the mark, like kiadott below, it becomes used up and gets a
    // different message.
    DontesreVar(ures);
    Kiadasa(ures, 40);   // used up while waiting for the decision: it keeps waiting at 0
    ASSERT_EQ(Allapot(ures), TervixCikkData::Csomag_Allapot_Selejtezesi_Dontesre_Var);
    const int kiadott = Beszerzes(30);
    Kiadasa(kiadott, 30);
    const int foglalt = Beszerzes(60);
    // Reserves 20 of the reel's 60 with rows written directly, without the engine.
    Exec("insert into terhel (kod, cikk, db, allapot, szamitott_foglalas) values (70, 1, 20, 1, 20)");
    Conn()->ExecSQL(L("insert into terhel_csomag (terhel_kod, csomag_kod, mennyiseg, allapot) values (70, $1, 20, 1)"),
                    {foglalt});
    {
        // Because the reservation bypassed the engine, the package's own reserved quantity has to
        // be recalculated here, or it would disagree with the rows and the invariant check below
        // would fail.
        TTervixCsomagOperator op;
        op.SetCsomagKod(foglalt);
        op.A_Foglalas_Mezo_Ujraszamitasa(false);
    }
    Invariansok();
    // One fingerprint for all the refusals: it is compared once at the end, so a change made by
    // any of them shows.
    const auto elotte = KI::Ujjlenyomat();
    struct TEset {
        const char* Nev;
        int Csomag;
        QString Menny;
        const char* Valasz;   // to the question; null: not asked
        const char* Hiba;     // null: no message after the question
    };
    const TEset esetek[] = {
        {"answered no", aktiv, L("50"), "Nem", nullptr},
        {"used up", kiadott, L("0"), "Igen", "A tekercs állapota nem megfelelő! Esetleg frissítse a nézetet!"},
        {"waiting at 0", ures, L("0"), "Igen", "A tekercs mennyisége jelenleg 0, nem selejtezhető!"},
        {"reserved", foglalt, L("60"), "Igen", "A tekercshez van foglalás!"},
    };
    for (const TEset& e : esetek) {
        TDialogScript s;
        // The question comes before the checks of state, quantity and reservation, so it appears
        // even for a reel that cannot be scrapped and shows quantity 0 for the empty ones.
        s.Expect(Kerdes(e.Csomag, e.Menny), L(e.Valasz), TDialogScript::Exact);
        // After the answer no there must be no further message, so nothing more is expected for
        // that case.
        if (e.Hiba)
            s.Expect(L(e.Hiba), L("OK"), TDialogScript::Exact);
        EXPECT_FALSE(P::Tekercs_Teljes_Selejtezes(e.Csomag)) << e.Nev;
        EXPECT_TRUE(s.Ok()) << e.Nev << ": " << s.Report().toStdString();
    }
    // No movement has this code in the test data. The missing movement is noticed before the
    // question, so the reel that could otherwise be scrapped gets only this message.
    TervixCommonTools::KAdmParam.Tekercs_Selejtezes = 899;
    {
        TDialogScript s;
        s.Expect(L("A selejtezés mozgásnem nincs beállítva a rendszerben!"), L("OK"), TDialogScript::Exact);
        EXPECT_FALSE(P::Tekercs_Teljes_Selejtezes(aktiv));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(KI::Eltero(elotte, KI::Ujjlenyomat()), QStringList());
}

// --- Putaway and retrieval ------------------------------------------------------------------------

TEST_F(CsomagParancsok, PutawayReportsThePackagesItSkipsAndHandsTheRestToTheLists)
{
    // One package for each outcome: already in the automatic store, already on the putaway list,
    // and free to be put away.
    const int automata = BeszerzesRaktarba(10, 2);
    const int listan = BeszerzesRaktarba(20, 1);
    const int uj = BeszerzesRaktarba(30, 1);
    FBetarolasi = {listan};
    QList<QStringList> atadva;
    // Lets the same hook accept the packages at first and refuse them later in the test.
    bool siker = true;
    TBG::MagasRaktar().mrCsomagBetarolasiListahozAd = [&](int Tipus, const QStringList& Kodok, QObject*,
                                                         const QString&, bool Csendes, int, bool) {
        EXPECT_EQ(Tipus, 1);
        EXPECT_FALSE(Csendes);
        // Recorded before the decision, so a refused call is seen as well.
        atadva << Kodok;
        if (!siker)
            return false;
        // The accepted packages really go onto the list, which the second round below relies on.
        for (const QString& k : Kodok)
            FBetarolasi << k.toInt();
        return true;
    };
    // The skipped packages come in one message, a line for each, in the order in which they were
    // passed.
    const QString kihagyott = Azonosito(automata) + L(": már magasraktárban van.\n") + Azonosito(listan)
                              + L(": már betárolási listán van.");
    {
        TDialogScript s;
        s.Expect(kihagyott, L("OK"), TDialogScript::Exact);
        s.Expect(L("A csomagok betárolási listára vagy betárolásra kerültek!"), L("OK"), TDialogScript::Exact);
        // Two packages are skipped, yet the result is true because the third was put away.
        EXPECT_TRUE(P::Betarolas({automata, listan, uj}, nullptr));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // A single call with only the new package: the skipped ones must not reach the warehouse.
    EXPECT_EQ(atadva, QList<QStringList>{QStringList{QString::number(uj)}});

    // Nothing left to put away: the lines and "Nincs mit betárolni!" only.
    atadva.clear();
    {
        TDialogScript s;
        // The new package is now refused too, since the first round put it on the list.
        s.Expect(Azonosito(automata) + L(": már magasraktárban van.\n") + Azonosito(uj)
                     + L(": már betárolási listán van."),
                 L("OK"), TDialogScript::Exact);
        s.Expect(L("Nincs mit betárolni!"), L("OK"), TDialogScript::Exact);
        EXPECT_FALSE(P::Betarolas({automata, uj}, nullptr));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // With nothing left the warehouse must not be called, not even with an empty list.
    EXPECT_TRUE(atadva.isEmpty());

    // The list refuses, or fails.
    FBetarolasi.clear();
    // The list was emptied just before, so the package counts as free again and the call reaches
    // the hook, which now refuses it.
    siker = false;
    {
        TDialogScript s;
        s.Expect(L("A csomagok betárolása nem sikerült, vagy már a betárolási listán / betárolva voltak!"), L("OK"),
                 TDialogScript::Exact);
        EXPECT_FALSE(P::Betarolas({uj}, nullptr));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // An exception from the warehouse must not leave the command: its text is added to the message
    // and the result is false.
    TBG::MagasRaktar().mrCsomagBetarolasiListahozAd = [](int, const QStringList&, QObject*, const QString&, bool, int,
                                                        bool) -> bool { throw Exception(L("a lista zárolva")); };
    {
        TDialogScript s;
        s.Expect(L("A csomagok betárolása közben hiba történt:\na lista zárolva"), L("OK"), TDialogScript::Exact);
        EXPECT_FALSE(P::Betarolas({uj}, nullptr));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    Invariansok();
}

TEST_F(CsomagParancsok, RetrievalAddsWhatIsNotOnAListAndGoesOnAfterAFailingPackage)
{
    // All four are in the automatic store, from which they can be retrieved.
    const int a = BeszerzesRaktarba(10, 2), b = BeszerzesRaktarba(20, 2), c = BeszerzesRaktarba(30, 2),
              d = BeszerzesRaktarba(40, 2);
    FKitarolasi = {a};
    QStringList hozzaadva;
    // Stands in for the retrieval list: it fails for package c and otherwise takes the package
    // onto the list and remembers the order.
    TBG::MagasRaktar().mrCsomagKitarolasiListahozAd = [&](TPgTransaction&, int Tipus, int Kod, bool Surgos, int, TDateTime Ido) {
        EXPECT_EQ(Tipus, 1);
        EXPECT_FALSE(Surgos);
        // A TDateTime counts days, so a time left at zero would fail here.
        EXPECT_GT(Ido, 46000.0) << "the time of now";
        if (Kod == c)
            throw Exception(L("a daru áll"));
        hozzaadva << QString::number(Kod);
        FKitarolasi << Kod;
        return true;
    };
    // The same list is passed to each call without being cleared. The expected values hold only
    // the packages of the last call, so the command must start it afresh.
    QList<int> sikeres;
    {
        TDialogScript s;
        s.Expect(L("A csomagok kitárolási listára vétele v. kitárolása nem minden esetben sikerült!"), L("OK"),
                 TDialogScript::Exact);
        // Package a is already on the list, so it is not added again and the message speaks of
        // partial success, but b alone is enough for true.
        EXPECT_TRUE(P::Kitarolas({a, b}, sikeres));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(sikeres, QList<int>{b}) << "only the one added now loses its mark";
    EXPECT_EQ(hozzaadva, QStringList{QString::number(b)});

    {
        TDialogScript s;
        // The failure of c is reported by itself, then d is still processed and the summary comes
        // last.
        s.Expect(L("Kitárolási hiba:\na daru áll"), L("OK"), TDialogScript::Exact);
        s.Expect(L("A csomagok kitárolási listára vétele v. kitárolása nem minden esetben sikerült!"), L("OK"),
                 TDialogScript::Exact);
        EXPECT_TRUE(P::Kitarolas({c, d}, sikeres));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(sikeres, QList<int>{d});

    // With the list empty again both packages can be added, which gives the message of full
    // success.
    FKitarolasi.clear();
    hozzaadva.clear();
    {
        TDialogScript s;
        s.Expect(L("A csomagok kitárolási listára vétele v. kitárolása sikerült!"), L("OK"), TDialogScript::Exact);
        EXPECT_TRUE(P::Kitarolas({a, b}, sikeres));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(sikeres, (QList<int>{a, b}));

    // Every package failing: nothing to report, nothing to reload.
    {
        TDialogScript s;
        s.Expect(L("Kitárolási hiba:\na daru áll"), L("OK"), TDialogScript::Exact);
        // Without a single success there is only the error of the package, no summary, and the
        // result is false.
        EXPECT_FALSE(P::Kitarolas({c}, sikeres));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_TRUE(sikeres.isEmpty());
}

// The window's commands: the retrieval of the marked packages reloads the
// list (whose query starts every mark afresh), the full scrap of the
// focused reel takes it off the list.
TEST_F(CsomagParancsok, ThePickersRetrievalAndFullScrapReloadTheList)
{
    tvxtest::TInstallationScope tekercses{431};
    // Replaces the user's rights with this one alone; the command for the full scrap must be
    // visible and enabled with it.
    TervixJogok::FelhasznaloJogai() = {1866};
    const int a = BeszerzesRaktarba(10, 2), b = BeszerzesRaktarba(20, 2);
    // One marked package is already on the list and the other is not, so the command succeeds only
    // in part.
    FKitarolasi = {a};
    TBG::MagasRaktar().mrCsomagKitarolasiListahozAd = [this](TPgTransaction&, int, int Kod, bool, int, TDateTime) {
        FKitarolasi << Kod;
        return true;
    };
    // Received without a store, so it is not one of the packages to be retrieved; it is kept for
    // the scrap.
    const int c = Beszerzes(30);
    const QString ka = QString::number(a), kb = QString::number(b), kc = QString::number(c);
    Ablak([&](Tfrm_CikkCsomagValaszto* w) {
        EXPECT_TRUE(w->miTeljesSelejtezes->isVisible() && w->miTeljesSelejtezes->isEnabled());
        TCikkCsomagValasztoLogika& l = *w->Logika();
        // The marks are set through the logic behind the window, and the button then works on
        // them.
        l.Jeloles(a, true);
        l.Jeloles(b, true);
        {
            // A second script inside the callback of the first: it answers the message the button
            // opens while the window itself is still running.
            TDialogScript s;
            s.Expect(L("A csomagok kitárolási listára vétele v. kitárolása nem minden esetben sikerült!"), L("OK"),
                     TDialogScript::Exact);
            w->b_kitarolas->click();
            EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        }
        EXPECT_EQ(FKitarolasi, (QSet<int>{a, b}));
        // No code has a star: after the reload even package a, which was not newly added, has lost
        // its mark.
        EXPECT_EQ(Lista(l), (QStringList{ka, kb, kc}));

        // The full scrap of the focused package: the reel leaves the list.
        l.Lista()->Locate(L("kod"), c);
        {
            TDialogScript s;
            s.Expect(Kerdes(c, L("30")), L("Igen"), TDialogScript::Exact);
            s.Expect(L("Sikeresen leselejtezve!"), L("OK"), TDialogScript::Exact);
            w->miTeljesSelejtezes->trigger();
            EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        }
        // The scrapped reel is gone without the test reloading anything, so the command did it.
        EXPECT_EQ(Lista(l), (QStringList{ka, kb}));
    });
    EXPECT_EQ(Allapot(c), TervixCikkData::Csomag_Allapot_Leselejtezett);
    Invariansok();
}

// --- Archiving of external ids ------------------------------------------------------------------

TEST_F(CsomagParancsok, ArchivingTakesOnlyUsedUpPackagesAndLogsWhatItDid)
{
    tvxtest::TInstallationScope tekercses{431};
    // Makes sure the scope above had its effect before the rest relies on a reel installation.
    ASSERT_TRUE(TervixCommonTools::IsTekercsesNyomda());
    TervixJogok::FelhasznaloJogai() = {2023};
    const int teli = BeszerzesRaktarba(5, 1, L("K-TELI"));
    const int ures = BeszerzesRaktarba(8, 1, L("K-URES"));
    // Marked before it is issued, so the package stays waiting for a decision at quantity 0
    // instead of becoming used up.
    DontesreVar(ures);
    Kiadasa(ures, 8);
    // Also empty, but without an external id, so there is nothing to archive on it.
    const int azoNelkul = BeszerzesRaktarba(6, 1);
    DontesreVar(azoNelkul);
    Kiadasa(azoNelkul, 6);
    Invariansok();

    // One package of quantity 5 among them: refused, nothing changes.
    const auto elotte = KI::Ujjlenyomat();
    {
        TDialogScript s;
        s.Expect(L("A listában van olyan csomag, aminek az állapota nem aktív, vagy a mennyisége nem 0!"), L("OK"),
                 TDialogScript::Exact);
        // The package that could be archived comes first in the list, yet it must stay untouched:
        // the whole list is checked before the question and before the first change.
        EXPECT_FALSE(P::Kulso_Azo_Archivalas({ures, teli}));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(KI::Eltero(elotte, KI::Ujjlenyomat()), QStringList());

    {
        TDialogScript s;
        s.Expect(L("Valóban átállítja az itt szereplő csomagok külső vonalkódját archiváltra?\r\n"
                   "Fontos: többé ezeket nem fogja megtalálni a rendszer!"),
                 L("Igen"), TDialogScript::Exact);
        s.Expect(L("Az archiválás véget ért!\r\nÁtállítva: 1 / kihagyva: 1 db."), L("OK"), TDialogScript::Exact);
        // The package with an external id is changed and the one without is skipped, hence 1 and 1
        // in the report; the skip does not make the call fail.
        EXPECT_TRUE(P::Kulso_Azo_Archivalas({ures, azoNelkul}));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // The old id is kept behind a prefix, so it can still be read but no longer matches a search
    // for the exact original.
    EXPECT_EQ(Ertek(L("select kulso_azo from cikk_csomag where kod = $1"), {ures}).toString(), L("ARCHÍV - K-URES"));
    EXPECT_EQ(Ertek(L("select kulso_azo from cikk_csomag where kod = $1"), {teli}).toString(), L("K-TELI"));
    // The aggregate joins the log rows of this category. The result must begin with a row whose
    // azonosito is -1 and name both the archived and the skipped package.
    const QString naplo = Ertek(L("select string_agg(kategoria || '|' || azonosito || '|' || naplo, ';') from"
                                  " altalanos_db_naplo where kategoria = 'CSOM_KULSO_AZO_ARCH'"))
                              .toString();
    EXPECT_TRUE(naplo.startsWith(L("CSOM_KULSO_AZO_ARCH|-1|ARCH: [ID: %1;").arg(ures))) << naplo.toStdString();
    EXPECT_TRUE(naplo.contains(L("KIHAGY: [ID: %1;").arg(azoNelkul))) << naplo.toStdString();
    Invariansok();

    // Without the right nothing happens at all.
    TervixJogok::FelhasznaloJogai() = {};
    // No script is set up here, because without the right the command must return false before it
    // opens a dialog.
    EXPECT_FALSE(P::Kulso_Azo_Archivalas({teli}));
}

}  // namespace

}  // namespace test_csomagparancsok
