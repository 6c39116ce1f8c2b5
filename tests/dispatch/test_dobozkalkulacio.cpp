// The boxes a job's products fit into and the export freight: the box list's
// cases (orientations, counted products, layers, the pallets needed as a
// whole ceiling), the gluing sizes and usable height, and on the test server
// the listed boxes of a pallet kind, the gross and chargeable weights, the
// best offers by the chargeable weight and the two-character postcode
// match, a foreign price without a rate refused, and the window that
// stores the chosen box as the work's setting.

#include "dispatch/dobozkalkulacio.h"
#include "dispatch/dispatchinit.h"
#include "dispatch/rakhelydobozkalkform.h"

#include "hooks/dispatchhooks.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "platform/gui/dialogs.h"

#include "platform/core/exceptions.h"
#include "platform/db/pgconnection.h"
#include "tests/support/businesssuite.h"

#include <gtest/gtest.h>

#include "platform/core/utf8.h"

namespace test_dobozkalkulacio {

namespace {

using namespace DobozKalkulacio;

TBemenet Termek(double Darab, int Hasznos)
{
    TBemenet b;
    b.Szelesseg = 95;
    b.Magassag = 100;
    b.Vastagsag = 1;
    b.Tomeg = 20;
    b.Darab = Darab;
    b.Hasznos = Hasznos;
    b.RaklapKod = 1;
    b.RaklapMagassag = 144;
    b.RaklapSzelesseg = 800;
    b.RaklapHosszusag = 1200;
    return b;
}

TEST(DobozLista, OrientationsLayersAndPalletsNeeded)
{
    const QList<TDoboz> dobozok = {{1, L("Alacsony"), 400, 300, 200, 500, 120, 8},
                                   {2, L("Magas"), 400, 300, 300, 500, 120, 8}};
    const QList<TSor> l = Kalkulacio(Termek(2592, HasznosMagassag(200, 144)), dobozok);
    ASSERT_EQ(l.size(), 4);
    struct {
        const char* Irany;
        int Oszlop, Oszlopban, Sor, Fer;
    } esetek[] = {{"keresztben", 4, 300, 2, 2400}, {"hosszában", 3, 400, 2, 2400}};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(esetek[i].Irany);
        EXPECT_EQ(l[i].Irany, L(esetek[i].Irany));
        EXPECT_EQ(l[i].Oszlop, esetek[i].Oszlop);
        EXPECT_EQ(l[i].Oszlopban, esetek[i].Oszlopban);
        EXPECT_EQ(l[i].Sor, esetek[i].Sor);
        EXPECT_EQ(l[i].Fer, esetek[i].Fer);
        EXPECT_EQ(l[i].Szamolt, 27) << "the wanted maxima 3 x 3 x 3";
        EXPECT_EQ(l[i].Dimenzio, L("400x300x200"));
    }
    // 1,856 mm usable under the box of 300 mm: 6 layers of 8 boxes.
    const TSor& m = l[2];
    EXPECT_EQ(HasznosMagassag(200, 144), 1856);
    EXPECT_EQ(m.Raklapon, 48);
    EXPECT_EQ(m.RaklaponDb, 48 * 27);
    EXPECT_NEAR(m.Ar1000, 120.0 / 27 * 1000, 1e-9);
    EXPECT_DOUBLE_EQ(m.TermekKg, 0.54) << "the counted products, not the 3,600 that fit";
    EXPECT_DOUBLE_EQ(m.NettoKg, (48 * 27 * 20 + 48 * 500) / 1000.0);
    EXPECT_DOUBLE_EQ(m.Ertek, 48 * 120);
    EXPECT_NEAR(m.Terfogat, (6 * 300 + 144.0) * 800 * 1200 / 1e9, 1e-12);
    // 2,592 is exactly two pallets of 1,296; one piece more needs a third.
    EXPECT_EQ(m.Szukseges, 2);
    EXPECT_EQ(Kalkulacio(Termek(2593, 1856), dobozok)[2].Szukseges, 3);
    EXPECT_EQ(Kalkulacio(Termek(1, 1856), dobozok)[2].Szukseges, 1);
    EXPECT_TRUE(l[0].Illeszkedik == false && l[1].Illeszkedik == true) << "4 columns exceed both maxima of 3";

    // A storage place lower than the pallet: boxes listed, none on a pallet.
    const QList<TSor> alacsony = Kalkulacio(Termek(2592, HasznosMagassag(10, 144)), dobozok);
    ASSERT_EQ(alacsony.size(), 4);
    EXPECT_EQ(alacsony[0].Raklapon, 0);
    EXPECT_EQ(alacsony[0].Szukseges, 0);
    // A missing product value leaves the list empty.
    TBemenet ures = Termek(2592, 1856);
    ures.Tomeg = 0;
    EXPECT_TRUE(Kalkulacio(ures, dobozok).isEmpty());
    // Three-point gluing: 3.6 is not exact in binary, 360 / 3.6 still gives 100.
    TBemenet ragasztott = Termek(100, 1856);
    ragasztott.Ragasztas = 1;
    EXPECT_EQ(Kalkulacio(ragasztott, {{3, L("K"), 360, 360, 100, 0, 10, 1}})[0].Oszlopban, 100);
}

TEST(DobozLista, GluingSizesAndWeights)
{
    struct {
        int R;
        double W, H, T, F;
    } esetek[] = {{0, 100, 50, 1, 1}, {1, 150, 150, 1, 3.6}, {2, 82, 150, 1, 5}, {3, 100, 20, 50, 1}};
    for (const auto& e : esetek) {
        const TTermekMeret m = TermekMeret(e.R, 100, 50, 20, 1);
        EXPECT_EQ(m.Szelesseg, e.W) << e.R;
        EXPECT_EQ(m.Magassag, e.H) << e.R;
        EXPECT_EQ(m.Vastagsag, e.T) << e.R;
        EXPECT_EQ(RagasztasSzorzo(e.R), e.F) << e.R;
    }
    // 1,000 pieces of 20 g, 10 boxes of 500 g, 2 pallets of 25,000 g.
    EXPECT_DOUBLE_EQ(BruttoTomeg(1000, 20, 500, 25000, 10, 2), 75);
    EXPECT_DOUBLE_EQ(ElszamoltTomeg(2, 150, 75), 300);
    EXPECT_DOUBLE_EQ(ElszamoltTomeg(0.1, 150, 75), 75);
    EXPECT_DOUBLE_EQ(ForintAr(100, L("EUR"), 400), 40000);
    EXPECT_DOUBLE_EQ(ForintAr(100, L("HUF"), 0), 100);
    EXPECT_DOUBLE_EQ(ForintAr(100, QString(), 0), 100);
    for (const double rate : {0.0, -1.0}) {
        try {
            ForintAr(100, L("EUR"), rate);
            ADD_FAILURE() << "a EUR price taken at rate " << rate;
        } catch (const Exception& x) {
            EXPECT_EQ(x.Message(), L("A(z) EUR deviza árfolyama hiányzik vagy hibás (0-nál nagyobb érték kell)"));
        }
    }
}

class FuvarSuite : public tvxtest::BusinessSuite {
protected:
    void SetUp() override
    {
        Db().Exec(L("delete from exportfuvaral; delete from exportfuvarisz; delete from exportfuvarfo;"
                    " delete from dobozraklapon; delete from dobozok; delete from partner where code in (71, 72);"
                    "insert into partner (code, company) values (71, 'Gyors Fuvar'), (72, 'Lassú Fuvar');"
                    "insert into exportfuvarfo (kod, partner, orszagkod2, orszag, zona, terfogat_egyutthato) values"
                    " (1, 71, 'DE', 'Németország', 'Dél', 150), (2, 72, 'DE', 'Németország', 'Észak', null),"
                    " (3, 72, 'AT', 'Ausztria', 'Bécs', 150);"
                    "insert into exportfuvaral (fuvarfokod, elszam_tomeg_kg, ar, dev) values (1, 250, 90, 'EUR'),"
                    " (1, 300, 100, 'EUR'), (1, 500, 150, 'EUR'), (2, 100, 40, 'EUR'), (2, 1000, 400, 'EUR'),"
                    " (3, 300, 50, 'EUR');"
                    "insert into exportfuvarisz (fuvarfokod, isztol, iszig, tranzitido) values (1, '80000', '89999',"
                    " 2), (2, '10', null, 1), (3, '80000', '89999', 3);"
                    "insert into dobozok (kod, megnevezes, hosszusag, szelesseg, magassag, suly, netto_ar, aktiv)"
                    " values (1, 'A', 400, 300, 200, 500, 120, true), (2, 'B', 400, 300, 300, 500, 120, false),"
                    " (3, 'C', 400, 300, 300, 500, 120, true);"
                    "insert into dobozraklapon (raklap_kod, doboz_kod, alap) values (1, 1, 8), (1, 2, 8), (2, 3, 8)"));
    }
    static QString Ajanlatok(double Brutto, double Terfogat, const QString& Isz)
    {
        QStringList r;
        for (const TAjanlat& a : LegjobbFuvarok(Brutto, Terfogat, L("DE"), Isz))
            r << QStringLiteral("%1 %2 %3 %4").arg(a.Partner).arg(a.Tomeg).arg(a.Ar).arg(a.Tranzit);
        return r.join(u',');
    }
};

TEST_F(FuvarSuite, BoxesOfAPalletKind)
{
    const QList<TDoboz> d = Dobozok(1);
    ASSERT_EQ(d.size(), 1) << "the inactive box and the one without a row are left out";
    EXPECT_EQ(d[0].Kod, 1);
    EXPECT_EQ(d[0].Alap, 8);
    EXPECT_TRUE(Dobozok(0).isEmpty()) << "no pallet kind: no box has a row for it";
}

TEST_F(FuvarSuite, BestOffersByChargeableWeight)
{
    // 75 kg gross in 2 m3: chargeable 300 kg at 150 kg/m3, the 300 band.
    EXPECT_EQ(Ajanlatok(75, 2, L("81234")), L("Gyors Fuvar 300 100 2,Gyors Fuvar 500 150 2"));
    // Weight alone: the 250 band comes first.
    EXPECT_EQ(Ajanlatok(75, 0, L("81234")), L("Gyors Fuvar 250 90 2,Gyors Fuvar 300 100 2,Gyors Fuvar 500 150 2"));
    // A range without an upper bound matches its own two characters only; no coefficient counts as 1.
    EXPECT_EQ(Ajanlatok(75, 2, L(" 10999 ")), L("Lassú Fuvar 100 40 1,Lassú Fuvar 1000 400 1"));
    EXPECT_EQ(Ajanlatok(75, 2, L("11000")), QString());
    EXPECT_EQ(Ajanlatok(75, 2, L("90000")), QString());
    struct {
        double Brutto;
        const char* Orszag;
        const char* Isz;
        const char* Uzenet;
    } hibak[] = {{0, "DE", "8", "Tömeg nincs kitöltve!"},
                 {75, " ", "8", "Cél ország nincs kitöltve!"},
                 {75, "DE", "", "Cél ISZ nincs kitöltve!"}};
    for (const auto& h : hibak) {
        try {
            LegjobbFuvarok(h.Brutto, 0, L(h.Orszag), L(h.Isz));
            ADD_FAILURE() << h.Uzenet;
        } catch (const Exception& x) {
            EXPECT_EQ(x.Message(), L(h.Uzenet));
        }
    }
}

// The work editor's button: a new setting from the caller's values lists
// the boxes of the partner's pallet kind; "Rendben" refuses until a box is
// chosen; the chosen box is stored with its counted products, boxes a
// pallet and what the quantity needs. Cancelled, nothing is stored.
TEST_F(FuvarSuite, TheWindowStoresTheChosenBoxAsTheWorksSetting)
{
    Db().Exec(L("delete from munka_dobozok; delete from munka where kod = 9700; delete from raklapok where kod = 1;"
                "insert into raklapok (kod, megnevezes, szelesseg, hosszusag, magassag, teherbiras_kg, ar) values"
                " (1, 'EUR', 800, 1200, 144, 1000, 2500);"
                "insert into munka (kod, pld) values (9700, 2592);"
                "insert into partner (code, company, alap_raklap, raklapmagassag) values (73, 'Doboz Vevő', 1, 200)"
                " on conflict (code) do update set alap_raklap = 1, raklapmagassag = 200"));
    DispatchInit::Initialization();
    ASSERT_TRUE(DispatchHooks.DobozKalkulacioProc);
    {
        TDialogScript s;
        s.ExpectForm(L("TRakhelyDobozKalkForm"), L("Mégsem"));
        DispatchHooks.DobozKalkulacioProc(9700, 95, 100, 73, 0, 2592, 20, 1);
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(Conn()->QueryValue(L("select count(*) from munka_dobozok")).toInt(), 0);
    {
        TDialogScript s;
        s.ExpectForm(L("TRakhelyDobozKalkForm"), [](TForm* f) {
            auto* w = qobject_cast<TRakhelyDobozKalkForm*>(f);
            EXPECT_EQ(w->lblHasznos->text(), L("1856"));
            EXPECT_EQ(w->Lista->RecordCount(), 2) << "box A in both orientations";
            EXPECT_FALSE(w->btnRendben->isEnabled());
            w->Lista->First();
            EXPECT_EQ(w->Lista->FieldByName(L("irany"))->AsString(), L("keresztben"));
            EXPECT_EQ(w->Lista->FieldByName(L("raklapon"))->AsInteger(), 72) << "9 layers of 200 mm, 8 a layer";
            w->Kivalaszt();
            EXPECT_TRUE(w->Rendben());
            return mrOk;
        });
        DispatchHooks.DobozKalkulacioProc(9700, 95, 100, 73, 0, 2592, 20, 1);
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(Conn()->QueryValue(L("select doboz_kod || '|' || doboz_irany || '|' || dobozbafer_db || '|' ||"
                                   " raklapon_doboz || '|' || kalk_db || '|' || raklap_db || '|' || rakhely_magassag"
                                   " || '|' || hasznos_magassag || '|' || raklap_kod from munka_dobozok"
                                   " where munka = 9700"))
                  .toString(),
              L("1|keresztben|27|72|96|2|200|1856|1"));
}

}  // namespace

}  // namespace test_dobozkalkulacio
