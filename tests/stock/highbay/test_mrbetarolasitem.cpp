// The putaway entry: its footprint and gross figures as a table of cases,
// and its save on the test server (one plan per package, the manual store
// stored at once, refusals and a failure at every statement writing
// nothing).

#include "stock/highbay/mrbetarolasitem.h"
#include "tests/stock/highbay/magasraktarfixture.h"
#include "tests/stock/keszletinvariansok.h"

#include <gtest/gtest.h>

#include "platform/core/utf8.h"
#include <functional>

namespace test_mrbetarolasitem {

namespace {

namespace MRI = MRBetarolasItem;

TEST(BetarolasSzamitas, FootprintAndGrossFigures)
{
    const MRI::TRaklap alap{true, 800, 1200, 144, 25000, 1000};
    struct Eset {
        const char* Mi;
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
             a.Tipus = 1, a.CikkX = 1000, a.CikkY = 700, a.Oszlopok = 1, a.NettoMagassag = 420.4, a.NettoTomeg = 300;
         },
         700, 1000, 570, 300},
        {"by the base",
         [&alap](auto& a) {
             a.Tipus = 1, a.RaklapbolSzamol = true, a.Raklap = alap, a.Oszlopok = 4, a.NettoMagassag = 1000,
             a.NettoTomeg = 300;
         },
         800, 1200, 1144, 325},
        {"by the base, none chosen", [](auto& a) { a.Tipus = 1, a.RaklapbolSzamol = true, a.NettoMagassag = 1000; }, 0,
         0, 1150, 15},
        {"estimates win",
         [](auto& a) {
             a.Tipus = 3, a.BecsultSzelesseg = 800, a.BecsultMagassag = 777, a.BecsultTomeg = 500,
             a.NettoMagassag = 1000;
         },
         800, 1200, 777, 500},
    };
    for (const Eset& e : esetek) {
        MRI::TRaklapAdatok a;
        e.Adat(a);
        const MRI::TMeret m = MRI::RaklapMeretSzamitas(a);
        EXPECT_EQ(m.X, e.X) << e.Mi;
        EXPECT_EQ(m.Y, e.Y) << e.Mi;
        EXPECT_EQ(MRI::BruttoMagassag(a), e.Magassag) << e.Mi;
        EXPECT_DOUBLE_EQ(MRI::BruttoTomeg(a), e.Tomeg) << e.Mi;
    }
    EXPECT_TRUE(MRI::RaklapTeherbirasEleg(alap, 1000));
    EXPECT_FALSE(MRI::RaklapTeherbirasEleg(alap, 1000.5));
    EXPECT_FALSE(MRI::RaklapTeherbirasEleg(MRI::TRaklap{}, 1));
}

class BetarolasMentes : public tvxtest::MagasRaktarSuite {
protected:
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

TEST_F(BetarolasMentes, AutomaticStoreListsThePackageOnce)
{
    const int terv = MRI::SaveData(Sor(1, 12, 100, 1));
    EXPECT_GT(terv, 0);
    EXPECT_EQ(Sorok(L("select concat_ws('|', aktiv, betarolas, mrraktar, csomagszam, meret_x, meret_y, magassag, tomeg,"
                      " x_ins_user) from mrmozgasterv")),
              "t|t|1|CS12|800|1200|650|315.5000|950");
    EXPECT_EQ(Db().QueryValue(L("select coalesce(mrraktar_kod, 0) || '|' || helykod from cikk_csomag where kod = 12")),
              L("0|<Betárolás ide: Automata>"));
    const auto elotte = keszletinvariansok::Ujjlenyomat(true);
    EXPECT_EQ(MRI::SaveData(Sor(1, 12, 100, 3)), terv);
    EXPECT_TRUE(keszletinvariansok::Eltero(elotte, keszletinvariansok::Ujjlenyomat(true)).isEmpty());
    EXPECT_GT(MRI::SaveData(Sor(3, 31, 300, 3)), 0);
    EXPECT_EQ(Db().QueryValue(L("select mrrakhelynev from karucsomag where kod = 31")), L("<Betárolás ide: Második>"));
}

// Into a manual store the package goes at once and its plan is closed in
// the same transaction; refusals leave every table as it was.
TEST_F(BetarolasMentes, ManualStoreStoresAtOnce)
{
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
    Db().Exec(L("insert into mrrakhely (nev, mrraktar) values ('Polc', 2)"));
    EXPECT_EQ(HibaUzenet([] { MRI::SaveData(Sor(3, 31, 300, 2)); }), L("Készáru nem mozgatható Kézi raktárba!"));
    // A package of an automatic store is moved by that store alone.
    EXPECT_EQ(HibaUzenet([] { MRI::SaveData(Sor(1, 10, 100, 2)); }),
              L("A csomag automatikus raktárban van, ezért az adott művelet nem végezhető el vele!"));
    EXPECT_EQ(HibaUzenet([] { MRI::SaveData(Sor(2, 20, 200, 2)); }), L("Félkész termék nem mozgatható Kézi raktárba!"));
    EXPECT_EQ(Db().QueryValue(L("select count(*) from mrmozgasterv")), L("0"));
    const int n =
        keszletinvariansok::HibaMindenUtasitasnal(Conn(), [] { return MRI::SaveData(Sor(1, 12, 100, 2)) > 0; });
    EXPECT_GT(n, 5);
    EXPECT_EQ(Db().QueryValue(L("select mrraktar_kod || '|' || helykod from cikk_csomag where kod = 12")), L("2|Polc"));
    EXPECT_EQ(Sorok(L("select concat_ws('|', aktiv, x_cls_comm, x_cls_user) from mrmozgasterv")),
              "f|Kézi raktárba került|950");
    EXPECT_TRUE(Megsertesek().isEmpty()) << Megsertesek().join(L("; ")).toStdString();
}

}  // namespace

}  // namespace test_mrbetarolasitem
