// The putaway entry: its footprint and gross figures as a table of cases,
// and its save on the test server (one plan per package, the manual store
// stored at once, refusals and a failure at every statement writing
// nothing).

#include "platform/editors/dbcheckbox.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "platform/db/pgtransaction.h"
#include "platform/gui/dialogs.h"
#include "stock/engine/tervixcsomagkodok.h"
#include "stock/engine/tervixtekercsek.h"
#include "stock/highbay/magasraktarinit.h"
#include "stock/highbay/mrbetarolasitem.h"
#include "tests/stock/highbay/magasraktarfixture.h"
#include "tests/stock/keszletinvariansok.h"

#include <gtest/gtest.h>

#include "platform/core/utf8.h"
#include <functional>

namespace test_mrbetarolasitem {

namespace {

namespace MRI = MRBetarolasItem;

// Checks the putaway of packages into the high-bay stores on three levels: the size and weight
// calculations alone, the save to the test database, and the dialog with its controls. The
// database tests call SaveData or mrCsomagBetarolasiListahozAd, then read back the plan in
// mrmozgasterv and the location text on the package's own record. Several refusals are proved by
// comparing a fingerprint of the tables taken before the call with one taken after it. Dialogs are
// answered by a TDialogScript, filled before the call that opens them. Within a test the order of
// steps matters, because later calls rely on the locations, plans and package states left by
// earlier ones.
TEST(BetarolasSzamitas, FootprintAndGrossFigures)
{
    // The base weighs 25000 g and bears 1000 kg. Its weight is in grams while package weights are
    // in kilograms, so it adds 25 to a gross weight.
    const MRI::TRaklap alap{true, 800, 1200, 144, 25000, 1000};
    struct Eset {
        const char* Mi;
        // Changes only the fields a case is about; the others keep the defaults of TRaklapAdatok.
        std::function<void(MRI::TRaklapAdatok&)> Adat;
        int X, Y, Magassag;
        double Tomeg;
    } esetek[] = {
        {"semi-finished, width given, no base", [](auto& a) { a.Tipus = 2, a.BecsultSzelesseg = 900; }, 900, 1200, 150,
         0},
        {"two stacks widen the shorter side",
         [](auto& a) { a.Tipus = 3, a.BecsultSzelesseg = 800, a.Oszlopok = 2, a.NettoMagassag = 1000; }, 1600, 1200,
         650, 15},
        {"four stacks double both sides", [](auto& a) { a.Tipus = 3, a.BecsultSzelesseg = 800, a.Oszlopok = 4; }, 1600,
         2400, 150, 15},
        {"five stacks leave them", [](auto& a) { a.Tipus = 3, a.BecsultSzelesseg = 800, a.Oszlopok = 5; }, 800, 1200,
         150, 15},
        {"a half goes to the even neighbour",
         [](auto& a) { a.Tipus = 3, a.BecsultSzelesseg = 800, a.Oszlopok = 2, a.NettoMagassag = 1002; }, 1600, 1200,
         652, 15},
        {"raw material by its article and stacks",
         [](auto& a) {
             // The shorter article side becomes X, so 1000 by 700 gives 700 by 1000. The height is
             // 420.4 + 150 = 570.4, rounded to 570.
             a.Tipus = 1, a.CikkX = 1000, a.CikkY = 700, a.Oszlopok = 1, a.NettoMagassag = 420.4, a.NettoTomeg = 300;
         },
         700, 1000, 570, 300},
        {"by the base",
         [&alap](auto& a) {
             // With a base chosen, its own height and weight replace the flat allowance: 1000 +
             // 144 = 1144 and 300 + 25 = 325. The four stacks neither double the footprint nor
             // divide the height here, unlike in the type 3 cases above.
             a.Tipus = 1, a.RaklapbolSzamol = true, a.Raklap = alap, a.Oszlopok = 4, a.NettoMagassag = 1000,
             a.NettoTomeg = 300;
         },
         800, 1200, 1144, 325},
        {"by the base, none chosen", [](auto& a) { a.Tipus = 1, a.RaklapbolSzamol = true, a.NettoMagassag = 1000; }, 0,
         0, 1150, 15},
        {"estimates win",
         [](auto& a) {
             // An estimated height or weight is taken as the gross figure itself: 777 stands
             // although the net height of 1000 alone exceeds it, and nothing is added to the 500.
             a.Tipus = 3, a.BecsultSzelesseg = 800, a.BecsultMagassag = 777, a.BecsultTomeg = 500,
             a.NettoMagassag = 1000;
         },
         800, 1200, 777, 500},
    };
    for (const Eset& e : esetek) {
        // A fresh record for each case, so that no field set by one case leaks into the next.
        MRI::TRaklapAdatok a;
        e.Adat(a);
        const MRI::TMeret m = MRI::RaklapMeretSzamitas(a);
        EXPECT_EQ(m.X, e.X) << e.Mi;
        EXPECT_EQ(m.Y, e.Y) << e.Mi;
        EXPECT_EQ(MRI::BruttoMagassag(a), e.Magassag) << e.Mi;
        EXPECT_DOUBLE_EQ(MRI::BruttoTomeg(a), e.Tomeg) << e.Mi;
    }
    // The limit is inclusive: exactly 1000 kg is accepted and half a kilogram more is refused. An
    // empty base does not bear even 1 kg.
    EXPECT_TRUE(MRI::RaklapTeherbirasEleg(alap, 1000));
    EXPECT_FALSE(MRI::RaklapTeherbirasEleg(alap, 1000.5));
    EXPECT_FALSE(MRI::RaklapTeherbirasEleg(MRI::TRaklap{}, 1));
}

// Adds a row builder to the high-bay suite, so that the save tests differ only in type, package,
// item and store.
class BetarolasMentes : public tvxtest::MagasRaktarSuite {
protected:
    // Static, so that the lambdas without captures below can call it. The size and weight are
    // fixed and come back unchanged in the saved plan, and the package number is derived from the
    // key, so package 12 becomes CS12.
    static MRI::TBetarolasiSor Sor(int aTipus, int aCsomag, int aElem, int aRaktar)
    {
        MRI::TBetarolasiSor s;
        s.Tipus = aTipus;
        s.CsomagKod = aCsomag;
        s.Elem = aElem;
        s.Raktar = aRaktar;
        s.CsomagSzam = QStringLiteral("CS%1").arg(aCsomag);
        s.MeretX = 800;
        s.MeretY = 1200;
        s.Magassag = 650;
        s.Tomeg = 315.5;
        return s;
    }
};

// The putaway saved inside a caller's transaction is the caller's: its
// rollback leaves nothing of it; the one-shot is refused there.
TEST_F(BetarolasMentes, APutawayInsideACallersTransactionRollsBackWithIt)
{
    // Taken before the transaction opens, so the comparison at the end is against the state
    // without the putaway.
    const auto elotte = keszletinvariansok::Ujjlenyomat(true);
    {
        // The block ends without a commit, so leaving it rolls the putaway back.
        TPgTransaction tr(Conn());
        EXPECT_GT(MRI::SaveData(tr, Sor(1, 12, 100, 1)), 0);
        EXPECT_TRUE(tr.Active());
        EXPECT_ANY_THROW(MRI::SaveData(Sor(3, 31, 300, 3))) << "a one-shot inside an open transaction";
        // The refused one-shot must not end or break the caller's transaction, which could still
        // be committed.
        EXPECT_TRUE(tr.Active());
    }
    EXPECT_TRUE(keszletinvariansok::Eltero(elotte, keszletinvariansok::Ujjlenyomat(true)).isEmpty());
}

// A package has at most one open plan here: saving it again returns the key of the existing plan
// instead of adding a second one.
TEST_F(BetarolasMentes, AutomaticStoreListsThePackageOnce)
{
    const int terv = MRI::SaveData(Sor(1, 12, 100, 1));
    EXPECT_GT(terv, 0);
    EXPECT_EQ(Sorok(L("select concat_ws('|', aktiv, betarolas, mrraktar, csomagszam, meret_x, meret_y, magassag, tomeg,"
                      " x_ins_user) from mrmozgasterv")),
              "t|t|1|CS12|800|1200|650|315.5000|950");
    // Being listed is not being stored: the package still has no store, only a text naming where
    // it is headed. The coalesce is needed because a null store would turn the whole concatenation
    // into null.
    EXPECT_EQ(Db().QueryValue(L("select coalesce(mrraktar_kod, 0) || '|' || helykod from cikk_csomag where kod = 12")),
              L("0|<Betárolás ide: Automata>"));
    const auto elotte = keszletinvariansok::Ujjlenyomat(true);
    // The second call even asks for store 3, yet the plan for store 1 is returned and no table
    // changes.
    EXPECT_EQ(MRI::SaveData(Sor(1, 12, 100, 3)), terv);
    EXPECT_TRUE(keszletinvariansok::Eltero(elotte, keszletinvariansok::Ujjlenyomat(true)).isEmpty());
    EXPECT_GT(MRI::SaveData(Sor(3, 31, 300, 3)), 0);
    // Finished goods keep their location text in karucsomag.mrrakhelynev, whereas type 1 packages
    // use cikk_csomag.helykod.
    EXPECT_EQ(Db().QueryValue(L("select mrrakhelynev from karucsomag where kod = 31")), L("<Betárolás ide: Második>"));
}

// Into a manual store the package goes at once and its plan is closed in
// the same transaction; refusals leave every table as it was.
TEST_F(BetarolasMentes, ManualStoreStoresAtOnce)
{
    // These two refusals run before store 2 gets a location; the first depends on that.
    const struct {
        MRI::TBetarolasiSor Sor;
        const char* Uzenet;
    } elutasitva[] = {
        {Sor(1, 12, 100, 2), "Nem található rakhely a betároláshoz!"},
        {Sor(1, 12, 100, 99), "Ismeretlen raktárkód: 99"},
    };
    for (const auto& e : elutasitva) {
        const auto elotte = keszletinvariansok::Ujjlenyomat(true);
        EXPECT_EQ(HibaUzenet([&e] { MRI::SaveData(e.Sor); }), QString::fromUtf8(e.Uzenet));
        EXPECT_TRUE(keszletinvariansok::Eltero(elotte, keszletinvariansok::Ujjlenyomat(true)).isEmpty()) << e.Uzenet;
    }
    // From here on store 2 has a location, so the refusals that follow come from the package's
    // type or its present store and not from a missing place.
    Db().Exec(L("insert into mrrakhely (nev, mrraktar) values ('Polc', 2)"));
    EXPECT_EQ(HibaUzenet([] { MRI::SaveData(Sor(3, 31, 300, 2)); }), L("Készáru nem mozgatható Kézi raktárba!"));
    // A package of an automatic store is moved by that store alone.
    EXPECT_EQ(HibaUzenet([] { MRI::SaveData(Sor(1, 10, 100, 2)); }),
              L("A csomag automatikus raktárban van, ezért az adott művelet nem végezhető el vele!"));
    EXPECT_EQ(HibaUzenet([] { MRI::SaveData(Sor(2, 20, 200, 2)); }), L("Félkész termék nem mozgatható Kézi raktárba!"));
    EXPECT_EQ(Db().QueryValue(L("select count(*) from mrmozgasterv")), L("0"));
    // Breaks the save at one statement after another and checks that nothing was written. The
    // package is found in store 2 afterwards, so the helper's last run went through.
    const int n =
        keszletinvariansok::HibaMindenUtasitasnal(Conn(), [] { return MRI::SaveData(Sor(1, 12, 100, 2)) > 0; });
    // Guards against a hollow pass: the save has to have been interrupted at more than five
    // points.
    EXPECT_GT(n, 5);
    EXPECT_EQ(Db().QueryValue(L("select mrraktar_kod || '|' || helykod from cikk_csomag where kod = 12")), L("2|Polc"));
    // A single closed plan also shows that the interrupted attempts left no plan behind.
    EXPECT_EQ(Sorok(L("select concat_ws('|', aktiv, x_cls_comm, x_cls_user) from mrmozgasterv")),
              "f|Kézi raktárba került|950");
    EXPECT_TRUE(Megsertesek().isEmpty()) << Megsertesek().join(L("; ")).toStdString();
}

// The stock engine's return of a used package reaches the putaway entry,
// which lists it unseen with the figures of its article; a second return
// closes that plan and opens one again.
TEST_F(BetarolasMentes, EngineReturnListsThePackageUnseen)
{
    Db().Exec(L("insert into tervixparams (opcionev, ertek) values ('KESZLET.CSOMAG.BONTHATO_CIKK_RAKTARKOD', '1')"));
    // The option was inserted by plain SQL, so the option table has to be read again before the
    // engine can see it.
    GlobalOpcioTabla()->Refresh();
    MagasRaktarInit::Initialization();
    // No dialog is expected, so the script's final check fails if the return opens one.
    TDialogScript s;
    for (int i = 0; i < 2; ++i) {
        // Reset in each round, so the 1 checked below was set by this very call.
        int raktar = 0;
        TervixBizonylatGenerator::Visszatarolas_Felhasznalas_Utan(12, raktar);
        EXPECT_EQ(raktar, 1);
    }
    // Unlike a repeated SaveData, a repeated return replaces the plan. The open row has one field
    // fewer because concat_ws skips the null closing remark.
    EXPECT_EQ(Sorok(L("select concat_ws('|', aktiv, betarolas, mrraktar, mrcikk, csomagszam, cikkszam, oszlopok,"
                      " meret_x, meret_y, magassag, tomeg, x_cls_comm) from mrmozgasterv order by kod")),
              "f|t|1|100|CS12|P-100|1|700|1000|150|11.2000|Mennyiségi változás.\n"
              "t|t|1|100|CS12|P-100|1|700|1000|150|11.2000");
    EXPECT_TRUE(Megsertesek().isEmpty()) << Megsertesek().join(L("; ")).toStdString();
    EXPECT_EQ(Db().QueryValue(L("select helykod from cikk_csomag where kod = 12")), L("<Betárolás ide: Automata>"));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

// A batch for a manual store: a location found by name (in any case) or
// the store's only location stores the package at once; with several
// locations and no match the dialog asks.
TEST_F(BetarolasMentes, ManualStoreBatchChoosesTheLocation)
{
    Db().Exec(L("insert into mrrakhely (nev, mrraktar) values ('Polc', 2)"));
    // The name matches nothing, but Polc is the store's only location and is taken without asking.
    EXPECT_TRUE(MRI::mrCsomagBetarolasiListahozAd(1, QList<int>{12}, nullptr, 2, true, L("nincs ilyen")));
    EXPECT_EQ(Db().QueryValue(L("select mrraktar_kod || '|' || helykod from cikk_csomag where kod = 12")), L("2|Polc"));
    // With a second location the store alone no longer decides. Clearing the package's store and
    // location makes it free to be put away again.
    Db().Exec(L("insert into mrrakhely (nev, mrraktar) values ('Alsó', 2);"
                "update cikk_csomag set mrraktar_kod = null, helykod = null where kod = 12"));
    // The match ignores case for accented letters too: ALSÓ finds Alsó.
    EXPECT_TRUE(MRI::mrCsomagBetarolasiListahozAd(1, QList<int>{12}, nullptr, 2, true, L("ALSÓ")));
    EXPECT_EQ(Db().QueryValue(L("select mrraktar_kod || '|' || helykod from cikk_csomag where kod = 12")), L("2|Alsó"));
    Db().Exec(L("update cikk_csomag set mrraktar_kod = null, helykod = null where kod = 12"));
    TDialogScript s;
    // With two locations and an empty name, only the user can decide, so the dialog must appear.
    s.ExpectForm(L("TfrmMRBetarolas_Item"), [](TForm* f) {
        auto* d = qobject_cast<TfrmMRBetarolas_Item*>(f);
        EXPECT_TRUE(d->cbRakhely->isVisibleTo(d));
        EXPECT_EQ(d->cbRakhely->Items(), QStringList({L("Alsó"), L("Polc")}));
        EXPECT_EQ(d->Caption(), L("Csomag betárolás"));
        // Choosing by name in the dialog ignores case as well; polc selects Polc.
        d->SetRakhely(L("polc"));
        d->btnOk->click();
        return d->ModalResult();
    });
    EXPECT_TRUE(MRI::mrCsomagBetarolasiListahozAd(1, QList<int>{12}, nullptr, 2, true, QString()));
    EXPECT_EQ(Db().QueryValue(L("select mrraktar_kod || '|' || helykod from cikk_csomag where kod = 12")), L("2|Polc"));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    // Three putaways, three closed plans: storing at once still leaves a plan row each time.
    EXPECT_EQ(Sorok(L("select string_agg(x_cls_comm, ',') from mrmozgasterv where not aktiv")),
              "Kézi raktárba került,Kézi raktárba került,Kézi raktárba került");
    EXPECT_TRUE(Megsertesek().isEmpty()) << Megsertesek().join(L("; ")).toStdString();
}

// The single form: a listed package answers with its plan unseen; a wrong
// type is refused; an unseen entry missing a required value says so and
// writes nothing; with the estimates it is saved.
TEST_F(BetarolasMentes, SingleEntryChecksBeforeItSaves)
{
    // Neither 0 nor a valid key, so the 0 expected after the failed entry proves that the call set
    // it.
    int kulcs = -1;
    EXPECT_EQ(HibaUzenet([&] { MRI::mrCsomagBetarolasiListahozAd(0, 20, kulcs); }),
              L("Hibás függványhívás: mrCsomagBetarolasiListahozAd"));
    EXPECT_EQ(HibaUzenet([&] { MRI::mrCsomagBetarolasiListahozAd(1, QList<int>{}, nullptr, 1, true, QString()); }),
              L("Hibás függványhívás: mrCsomagBetarolasiListahozAd"));
    {
        TDialogScript s;
        // A type 2 package without an estimate has a gross weight of 0, as in the first case of
        // the calculation table, and that counts as not filled in.
        s.Expect(L("Az alábbi mező(k) kitöltendőek:\nBR Tömeg (kg)\n"), L("OK"), TDialogScript::Exact);
        const auto elotte = keszletinvariansok::Ujjlenyomat(true);
        EXPECT_FALSE(MRI::mrCsomagBetarolasiListahozAd(2, 20, kulcs, nullptr, 1, true));
        EXPECT_EQ(kulcs, 0);
        EXPECT_TRUE(keszletinvariansok::Eltero(elotte, keszletinvariansok::Ujjlenyomat(true)).isEmpty());
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // The estimated width of 900 and weight of 300 supply what the previous attempt lacked.
    EXPECT_TRUE(MRI::mrCsomagBetarolasiListahozAd(2, 20, kulcs, nullptr, 1, true, 0, 900, 300));
    EXPECT_GT(kulcs, 0);
    // Four stacks on the pallet double both sides.
    EXPECT_EQ(Sorok(L("select concat_ws('|', mrraktar, oszlopok, meret_x, meret_y, magassag, tomeg, csomagszam)"
                      " from mrmozgasterv")),
              "1|4|1800|2400|150|300.0000|20");
    EXPECT_EQ(Db().QueryValue(L("select mrrakhelynev from palettak where kod = 20")), L("<Betárolás ide: Automata>"));
    int masik = 0;
    // Left empty on purpose: a package already listed must return its plan's key without showing a
    // form.
    TDialogScript s;
    EXPECT_TRUE(MRI::mrCsomagBetarolasiListahozAd(2, 20, masik));
    EXPECT_EQ(masik, kulcs);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

// The dialog on a finished-goods package: a base too weak for it is
// marked, the pallet option takes the base's footprint, five stacks colour
// the count; "Mégsem" asks first.
// On a roll-label installation whose stock parameter binds the scrap stores,
// the scrap stores of the option leave the store choice (an entry that is no
// number is ignored); without the parameter, or elsewhere, they are offered.
TEST_F(BetarolasMentes, TheScrapStoresLeaveTheStoreChoiceOnRollLabelInstallations)
{
    Db().Exec(L("insert into mrraktar (kod, nev, raktartipus) values (7, 'Selejt hét', 2), (9, 'Selejt kilenc', 2)"));
    // The entry that is no number stands between the two valid ones, so store 9 is left out only
    // if reading goes on past it.
    TervixBizonylatGenerator::Selejt_Raktarkodok_Iras({L("7"), L(" x"), L("9")});
    // The parameter is global to the program, so its value is kept here and put back after the
    // cases.
    const bool regi = TervixCommonTools::KAdmParam.Tekercs_Selejt_Raktarak_Megkotessel_Hasznalhatoak;
    const struct {
        const char* Nev;
        int Nyomda;
        bool Parameter;
        bool Kimarad;
    } esetek[] = {{"roll-label with the parameter", 431, true, true},
                  {"roll-label without it", 431, false, false},
                  {"another installation", 7, true, false}};
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.Nev);
        // Declared before the dialog and therefore destroyed after it, so the installation number
        // holds for the dialog's whole life.
        const tvxtest::TInstallationScope ny{e.Nyomda};
        TervixCommonTools::KAdmParam.Tekercs_Selejt_Raktarak_Megkotessel_Hasznalhatoak = e.Parameter;
        std::unique_ptr<TfrmMRBetarolas_Item, TFormDeleter> d(CreateForm<TfrmMRBetarolas_Item>(nullptr));
        ASSERT_TRUE(d->Init(3, 31, 0));
        const QStringList raktarak = d->cbRaktar->Items();
        // Shows that the filter removes the scrap stores and does not simply empty the list.
        EXPECT_TRUE(raktarak.contains(L("Automata")));
        EXPECT_EQ(raktarak.contains(L("Selejt hét")), !e.Kimarad);
        EXPECT_EQ(raktarak.contains(L("Selejt kilenc")), !e.Kimarad);
    }
    TervixCommonTools::KAdmParam.Tekercs_Selejt_Raktarak_Megkotessel_Hasznalhatoak = regi;
    TervixBizonylatGenerator::Selejt_Raktarkodok_Iras({});
}

// One dialog is used throughout without being saved. Each figure is read straight after a control
// is set, so the controls themselves have to trigger the recalculation.
TEST_F(BetarolasMentes, DialogFiguresFollowItsControls)
{
    // The package weighs 0.5 kg net: EUR with its 0.2 kg limit is too weak, while Erős with 900 kg
    // is ample.
    Db().Exec(L("insert into raklapok (kod, megnevezes, szelesseg, hosszusag, magassag, tomeg_g, teherbiras_kg)"
                " values (4, 'EUR', 800, 1200, 144, 25000, 0.2), (5, 'Erős', 1000, 1200, 150, 20000, 900)"));
    Db().Exec(L("update mrcikk set cikkmagassag = 1.2"));
    std::unique_ptr<TfrmMRBetarolas_Item, TFormDeleter> d(CreateForm<TfrmMRBetarolas_Item>(nullptr));
    d->BecsultSzelesseg = 0;
    ASSERT_TRUE(d->Init(3, 31, 0));
    EXPECT_EQ(d->lCikkszam->text(), L("K-30"));
    EXPECT_EQ(d->lCikkMagassag->text(), L("1,2")) << "the program's number format, whatever the system's";
    EXPECT_EQ(d->lCsomagszam->text(), L("KCS31"));
    EXPECT_DOUBLE_EQ(d->ceNettoTomeg->Value(), 0.5);
    EXPECT_FALSE(d->cbRakhely->isVisibleTo(d.get()));
    // The index is looked up by name, so the test does not depend on the order of the list.
    d->cbRaklap->SetItemIndex(d->cbRaklap->Items().indexOf(L("EUR")));
    EXPECT_TRUE(d->cbRaklap->HasError());
    EXPECT_EQ(d->cbRaklap->ErrorText(), L("A kijelölt raklap teherbírása nem elegendő a csomaghoz!"));
    d->cbRaklap->SetItemIndex(d->cbRaklap->Items().indexOf(L("Erős")));
    EXPECT_FALSE(d->cbRaklap->HasError());
    // 0.5 kg net plus the base's 20000 g, which is 20 kg, gives 20.5.
    EXPECT_DOUBLE_EQ(d->ceTomeg->Value(), 20.5);
    d->cxRaklapbolSzamol->SetChecked(true);
    EXPECT_EQ(d->seMeretX->Value(), 1000);
    EXPECT_EQ(d->seMeretY->Value(), 1200);
    d->seOszlopok->SetValue(5);
    EXPECT_EQ(d->seOszlopok->StyleColor(), QColor(0xFA, 0xEA, 0xDC));
    // The colour must also go away once the count is acceptable again.
    d->seOszlopok->SetValue(2);
    EXPECT_NE(d->seOszlopok->StyleColor(), QColor(0xFA, 0xEA, 0xDC));
    TDialogScript s;
    // The answers are used in order: the first click is declined and leaves the dialog open with
    // mrNone, the second is confirmed and closes it with mrCancel.
    s.Expect(L("Biztosan elveti a változtatásait?"), L("Nem"), TDialogScript::Exact);
    s.Expect(L("Biztosan elveti a változtatásait?"), L("Igen"), TDialogScript::Exact);
    d->btnMegsem->click();
    EXPECT_EQ(d->ModalResult(), mrNone);
    d->btnMegsem->click();
    EXPECT_EQ(d->ModalResult(), mrCancel);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(Db().QueryValue(L("select count(*) from mrmozgasterv")), L("0"));
}

}  // namespace

}  // namespace test_mrbetarolasitem
