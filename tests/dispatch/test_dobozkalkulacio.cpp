// The boxes a job's products fit into and the export freight: the box list's
// cases (orientations, counted products, layers, the pallets needed as a
// whole ceiling), the gluing sizes and usable height, and on the test server
// the listed boxes of a pallet kind, the gross and chargeable weights, the
// best offers by the chargeable weight and the two-character postcode
// match, a foreign price without a rate refused, the window that stores
// the chosen box as the work's setting, its wrong-value marks and thickness
// menu, and the box dictionary.

#include "dispatch/pallets/dobozkalkulacio.h"
#include "dispatch/dispatchinit.h"
#include "dispatch/pallets/frmdobozok.h"
#include "dispatch/pallets/frmexportfuvar_lista.h"
#include "dispatch/pallets/rakhelydobozkalkform.h"

#include "base/kxsystools.h"
#include "framework/dmskin.h"
#include "framework/tervixjogok.h"
#include "platform/gui/styles.h"
#include "hooks/dispatchhooks.h"
#include "jobbag/taskamunkacsere.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "platform/gui/dialogs.h"

#include "platform/core/exceptions.h"
#include "platform/db/pgconnection.h"
#include "tests/support/businesssuite.h"
#include "tests/support/globalscopes.h"
#include "partners/partcimek.h"
#include "ui/frmgetcountry.h"
#include "ui/frmtervixsqlfuttatas.h"
#include "ui/kxcountrytools.h"
#include "ui/guidatamodule.h"
#include "ui/mtetel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>

#include <functional>

#include <gtest/gtest.h>

#include "platform/core/utf8.h"

namespace test_dobozkalkulacio {

namespace {

using namespace DobozKalkulacio;

// Builds the product used by the box list tests: 95 x 100 mm, 1 mm thick, 20 g, on pallet kind 1
// of 800 x 1200 x 144 mm. The wanted maxima are left at the defaults of TBemenet. Hasznos is the
// usable height in mm, already reduced by the pallet, so callers pass either the result of
// HasznosMagassag or 1856.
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

// Runs the pure calculation on two boxes that differ only in height, 200 and 300 mm. The result
// holds the two orientations of a box next to each other in the order of the input, so l[0] and
// l[1] are the low box and l[2] is the high one crosswise.
TEST(DobozLista, OrientationsLayersAndPalletsNeeded)
{
    const QList<TDoboz> dobozok = {{1, L("Alacsony"), 400, 300, 200, 500, 120, 8},
                                   {2, L("Magas"), 400, 300, 300, 500, 120, 8}};
    const QList<TSor> l = Kalkulacio(Termek(2592, HasznosMagassag(200, 144)), dobozok);
    ASSERT_EQ(l.size(), 4);
    // Crosswise the 95 mm width runs along the 400 mm side: 400 / 95 gives 4 columns, 300 / 1
    // gives 300 in a column and 200 / 100 gives 2 rows, 2400 in all. Lengthwise the sides change
    // places: 300 / 95 gives 3 columns of 400, again 2400.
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
    // The storage height is in cm and the pallet height in mm: 200 * 10 - 144 = 1856.
    EXPECT_EQ(HasznosMagassag(200, 144), 1856);
    EXPECT_EQ(m.Raklapon, 48);
    EXPECT_EQ(m.RaklaponDb, 48 * 27);
    // Price of the packaging for 1,000 products: one box at 120 holds 27, which comes to about
    // 4444.44. A tolerance is used because the quotient has no exact binary value.
    EXPECT_NEAR(m.Ar1000, 120.0 / 27 * 1000, 1e-9);
    EXPECT_DOUBLE_EQ(m.TermekKg, 0.54) << "the counted products, not the 3,600 that fit";
    // Net here means products and boxes without the pallet: 1,296 pieces of 20 g are 25,920 g and
    // 48 boxes of 500 g are 24,000 g, together 49.92 kg.
    EXPECT_DOUBLE_EQ(m.NettoKg, (48 * 27 * 20 + 48 * 500) / 1000.0);
    EXPECT_DOUBLE_EQ(m.Ertek, 48 * 120);
    // The volume includes the pallet itself: 6 layers of 300 mm plus 144 mm are 1,944 mm, over 800
    // x 1200 mm about 1.866 m3.
    EXPECT_NEAR(m.Terfogat, (6 * 300 + 144.0) * 800 * 1200 / 1e9, 1e-12);
    // 2,592 is exactly two pallets of 1,296; one piece more needs a third.
    EXPECT_EQ(m.Szukseges, 2);
    // These two pin the rounding at its edges. 2593 / 1296 is just over 2 and must give 3, and a
    // single piece still takes a whole pallet.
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
    // Zeroes one required value and keeps the rest valid, so the empty list can come from the
    // missing weight alone.
    ures.Tomeg = 0;
    EXPECT_TRUE(Kalkulacio(ures, dobozok).isEmpty());
    // Three-point gluing: 3.6 is not exact in binary, 360 / 3.6 still gives 100.
    TBemenet ragasztott = Termek(100, 1856);
    ragasztott.Ragasztas = 1;
    // The gluing factor multiplies the thickness, 1 mm * 3.6, so the column of 360 mm must hold
    // exactly 100. Rounding down a quotient that came out slightly low would lose the last piece.
    EXPECT_EQ(Kalkulacio(ragasztott, {{3, L("K"), 360, 360, 100, 0, 10, 1}})[0].Oszlopban, 100);
}

// Checks the small helper functions on their own, so that a wrong factor or weight shows here and
// not only as a shifted number in the box list.
TEST(DobozLista, GluingSizesAndWeights)
{
    // Expected width, height, thickness and factor for each gluing kind, all from the same input
    // of 100, 50, 20 and 1. Kind 0 keeps the size, and kind 3 turns the product so that 50 becomes
    // its thickness. For kinds 1 and 2 the thickness stays 1 because the extra layers are carried
    // by the separate factor, 3.6 and 5.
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
    // The chargeable weight is the larger of the volume weight and the gross weight. 2 m3 * 150 =
    // 300 beats 75, while 0.1 m3 * 150 = 15 loses to it.
    EXPECT_DOUBLE_EQ(ElszamoltTomeg(2, 150, 75), 300);
    EXPECT_DOUBLE_EQ(ElszamoltTomeg(0.1, 150, 75), 75);
    EXPECT_DOUBLE_EQ(ForintAr(100, L("EUR"), 400), 40000);
    // A forint price is returned as it is, so the rate of 0 does not matter here. The same rate is
    // refused for EUR below.
    EXPECT_DOUBLE_EQ(ForintAr(100, L("HUF"), 0), 100);
    EXPECT_DOUBLE_EQ(ForintAr(100, QString(), 0), 100);
    // Zero is the boundary that must still be refused, and -1 stands for the negative side. The
    // catch compares the whole message, so the currency code has to appear in it.
    for (const double rate : {0.0, -1.0}) {
        try {
            ForintAr(100, L("EUR"), rate);
            ADD_FAILURE() << "a EUR price taken at rate " << rate;
        } catch (const Exception& x) {
            EXPECT_EQ(x.Message(), L("A(z) EUR deviza árfolyama hiányzik vagy hibás (0-nál nagyobb érték kell)"));
        }
    }
}

// Fixture for the tests that need the server: it fills the freight, carrier and box tables with a
// small fixed set before each test. The tests lean on its exact codes and amounts, so a changed
// row here shifts expected values in many of them.
class FuvarSuite : public tvxtest::BusinessSuite {
protected:
    void SetUp() override
    {
        // Prices and postcode ranges go before the zones they point to, and boxes on pallets
        // before the boxes. Zone 1 charges 150 kg/m3 with bands 250, 300 and 500; zone 2 has no
        // coefficient and a range without an end; zone 3 is Austrian with the same postcodes as
        // zone 1. Box 2 is inactive and box 3 belongs to pallet kind 2. The sequence is moved to
        // 100 because the zones are inserted with codes 1 to 3, which generated codes must not
        // meet.
        Db().Exec(L("delete from exportfuvaral; delete from exportfuvarisz; delete from exportfuvarfo;"
                    " delete from dobozraklapon; delete from dobozok; delete from partner where code in (71, 72);"
                    "insert into partner (code, company) values (71, 'Gyors Fuvar'), (72, 'Lassú Fuvar');"
                    "insert into exportfuvarfo (kod, partner, orszagkod2, orszag, zona, terfogat_egyutthato) values"
                    " (1, 71, 'DE', 'Németország', 'Dél', 150), (2, 72, 'DE', 'Németország', 'Észak', null),"
                    " (3, 72, 'AT', 'Ausztria', 'Bécs', 150); select setval('exportfuvarfo_kod_seq', 100);"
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
    // Turns the offers for a German destination into one string of carrier, band, price and
    // transit days. Their order is kept, so one comparison checks the selection, the sorting and
    // the values together; no offer gives an empty string.
    static QString Ajanlatok(double Brutto, double Terfogat, const QString& Isz)
    {
        QStringList r;
        for (const TAjanlat& a : LegjobbFuvarok(Brutto, Terfogat, L("DE"), Isz))
            r << QStringLiteral("%1 %2 %3 %4").arg(a.Partner).arg(a.Tomeg).arg(a.Ar).arg(a.Tranzit);
        return r.join(u',');
    }
};

// Box 1 is the one box that is both active and listed for pallet kind 1. Box 2 fails on the first
// condition and box 3 on the second.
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
    // 11 lies just above the lone 10 of zone 2 and, on the next line, 90 just above the 80 to 89
    // of zone 1. An open range must not be read as reaching to the end.
    EXPECT_EQ(Ajanlatok(75, 2, L("11000")), QString());
    EXPECT_EQ(Ajanlatok(75, 2, L("90000")), QString());
    // In each row exactly one input is missing, so each message is reached alone. The country is a
    // space and must still count as empty. The volume is 0 in all of them and is not refused.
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
    // The settings are deleted before the work and the pallet kind they refer to. Partner 73 is
    // inserted or updated because other tests leave it behind with different values; it supplies
    // pallet kind 1 and a storage height of 200 cm. The quantity 2592 is chosen to need two
    // pallets.
    Db().Exec(L("delete from munka_dobozok; delete from munka where kod = 9700; delete from raklapok where kod = 1;"
                "insert into raklapok (kod, megnevezes, szelesseg, hosszusag, magassag, teherbiras_kg, ar) values"
                " (1, 'EUR', 800, 1200, 144, 1000, 2500);"
                "insert into munka (kod, pld) values (9700, 2592);"
                "insert into partner (code, company, alap_raklap, raklapmagassag) values (73, 'Doboz Vevő', 1, 200)"
                " on conflict (code) do update set alap_raklap = 1, raklapmagassag = 200"));
    // Registers the procedure behind the hook. The test then opens the window through the hook, as
    // a caller outside the dispatch code would.
    DispatchInit::Initialization();
    ASSERT_TRUE(DispatchHooks.DobozKalkulacioProc);
    {
        TDialogScript s;
        s.ExpectForm(L("TRakhelyDobozKalkForm"), L("Mégsem"));
        // The fifth argument, the storage height, is 0, so the window has to fall back on the
        // partner's 200 cm. The values stored further down confirm it.
        DispatchHooks.DobozKalkulacioProc(9700, 95, 100, 73, 0, 2592, 20, 1);
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(Conn()->QueryValue(L("select count(*) from munka_dobozok")).toInt(), 0);
    {
        TDialogScript s;
        // The handler runs while the window is open and works on its widgets directly; what it
        // returns becomes the result of the dialog.
        s.ExpectForm(L("TRakhelyDobozKalkForm"), [](TForm* f) {
            auto* w = qobject_cast<TRakhelyDobozKalkForm*>(f);
            EXPECT_EQ(w->lblHasznos->text(), L("1856"));
            EXPECT_EQ(w->Lista->RecordCount(), 2) << "box A in both orientations";
            EXPECT_FALSE(w->btnRendben->isEnabled());
            // Kivalaszt takes the current row of the list, so the cursor is put on the crosswise
            // row first. That fixes the orientation expected in the stored setting.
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
    // 2,592 pieces at 27 a box are 96 boxes, and 96 / 72 is 1.33, so 2 pallets. In SQL a null
    // makes the whole concatenation null, so the comparison also proves that none of the nine
    // columns was left empty.
    EXPECT_EQ(Conn()->QueryValue(L("select doboz_kod || '|' || doboz_irany || '|' || dobozbafer_db || '|' ||"
                                   " raklapon_doboz || '|' || kalk_db || '|' || raklap_db || '|' || rakhely_magassag"
                                   " || '|' || hasznos_magassag || '|' || raklap_kod from munka_dobozok"
                                   " where munka = 9700"))
                  .toString(),
              L("1|keresztben|27|72|96|2|200|1856|1"));
    // Both answers are queued before the calls and used in turn. "Nem" must return false and keep
    // the row, which the count between the two calls shows; "Igen" returns true and removes it.
    TDialogScript s;
    s.Expect(L("Valóban törli a doboz beállításokat?"), L("Nem"));
    s.Expect(L("Valóban törli a doboz beállításokat?"), L("Igen"));
    EXPECT_FALSE(RakhelyDobozKalk::DobozBeallitasokTorlese(9700));
    EXPECT_EQ(Conn()->QueryValue(L("select count(*) from munka_dobozok")).toInt(), 1);
    EXPECT_TRUE(RakhelyDobozKalk::DobozBeallitasokTorlese(9700));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(Conn()->QueryValue(L("select count(*) from munka_dobozok")).toInt(), 0);
}

// A wrong value is marked and runs no calculation; a storage place under
// the pallet's height marks the height, "Kalkuláció" still lists the boxes
// with nothing on a pallet. The thickness menu offers the product and each
// job part; the dictionaries need right 2.
TEST_F(FuvarSuite, WrongValuesAreMarkedAndTheThicknessMenuOffersTheJobParts)
{
    // The tag row is the job part that must appear in the thickness menu: 4 pages, paper of 100
    // g/m2 and a volume of 1.2.
    Db().Exec(L("delete from munka_dobozok; delete from munka where kod = 9700; delete from raklapok where kod = 1;"
                "insert into raklapok (kod, megnevezes, szelesseg, hosszusag, magassag, teherbiras_kg, ar) values"
                " (1, 'EUR', 800, 1200, 144, 1000, 2500);"
                "insert into munka (kod, pld) values (9700, 2592);"
                "insert into tag (munka, tipus, megj, oldal, papirsuly, volumen) values (9700, 0, 'Belív', 4, 100,"
                " 1.2)"));
    // The global pointer does not own the module; this unique_ptr does. It is declared before the
    // form, so the form is destroyed first, and the global is set back to null at the end because
    // it would otherwise outlive its object.
    const auto gui = std::make_unique<TGuiAdatmodul>();
    GuiAdatmodul = gui.get();
    // The rights are set before the window is created, since both dictionary buttons depend on
    // them.
    TervixJogok::FelhasznaloJogai() = {2};
    std::unique_ptr<TRakhelyDobozKalkForm> f(CreateForm<TRakhelyDobozKalkForm>(nullptr));
    f->Megnyitas(9700, 95, 100, 0, 200, 2592, 20, 1);
    // Changing the pallet kind starts a calculation by itself, without the button. The two rows
    // are box A in its two orientations.
    f->cbRaklap->setCurrentIndex(f->cbRaklap->findData(1));
    ASSERT_EQ(f->Lista->RecordCount(), 2);
    EXPECT_TRUE(f->btnDobozok->isEnabled() && f->btnRaklapok->isEnabled());
    // The normal background is remembered first, so marking can be tested as a difference from it
    // and not as a fixed colour that depends on the palette.
    const QColor alap = f->seTomeg->palette().color(QPalette::Base);
    f->seTomeg->setValue(0);
    EXPECT_NE(f->seTomeg->palette().color(QPalette::Base), alap);
    EXPECT_EQ(f->Lista->RecordCount(), 2) << "no calculation with the wrong weight";
    // Putting a valid weight back must also remove the mark.
    f->seTomeg->setValue(20);
    EXPECT_EQ(f->seTomeg->palette().color(QPalette::Base), alap);
    // 10 cm are less than the 144 mm of the pallet. The label drops to 0 at once, but the list
    // still shows the result of the earlier height until a calculation is asked for.
    f->seRakhely->setValue(10);
    EXPECT_EQ(f->lblHasznos->text(), L("0"));
    EXPECT_NE(f->seRakhely->palette().color(QPalette::Base), alap);
    EXPECT_EQ(f->Lista->FieldByName(L("raklapon"))->AsInteger(), 72) << "the list of 200 cm stays";
    // The button calculates even though the height is marked, unlike the automatic run. Both
    // orientations stay listed, now with nothing on a pallet and no pallets needed.
    f->btnKalkulacio->click();
    ASSERT_EQ(f->Lista->RecordCount(), 2);
    EXPECT_EQ(f->Lista->FieldByName(L("raklapon"))->AsInteger(), 0);
    EXPECT_EQ(f->Lista->FieldByName(L("szukseges"))->AsInteger(), 0);

    const QList<QAction*> m = f->btnVastagsag->menu()->actions();
    ASSERT_EQ(m.size(), 2);
    EXPECT_EQ(m[0]->text(), L("Termék"));
    EXPECT_EQ(m[1]->text(), L("Belív"));
    // Two leaves of 100 g/m2 at 1.2 cm3/g: 0.24 mm.
    m[1]->trigger();
    EXPECT_DOUBLE_EQ(f->seVastagsag->value(), 0.24);
    // The product entry brings back the thickness of 1 that the caller passed to Megnyitas, so
    // choosing a job part does not lose it.
    m[0]->trigger();
    EXPECT_DOUBLE_EQ(f->seVastagsag->value(), 1);

    // The second window is only created, not opened for a work, and must already have both
    // dictionary buttons disabled under right 1.
    TervixJogok::FelhasznaloJogai() = {1};
    f.reset(CreateForm<TRakhelyDobozKalkForm>(nullptr));
    EXPECT_FALSE(f->btnDobozok->isEnabled() || f->btnRaklapok->isEnabled());
    // The rights and the data module are global state that outlives the test, so both are reset
    // for the tests that follow.
    TervixJogok::FelhasznaloJogai().clear();
    GuiAdatmodul = nullptr;
}

// "Új sor" gives the named box a row for every pallet kind, no name adds
// nothing; a box a work uses is kept, another goes with its rows.
TEST_F(FuvarSuite, TheBoxDictionaryKeepsAUsedBoxAndGivesANewOneEveryPalletKind)
{
    // The box sequence is moved to 100 because the fixture inserted boxes with codes 1 to 3, which
    // a generated code must not meet. The last insert makes work 9700 use box 1, and this is what
    // later blocks its deletion.
    Db().Exec(L("delete from munka_dobozok; delete from raklapok where kod in (1, 2);"
                "select setval('dobozok_kod_seq', 100);"
                "insert into raklapok (kod, megnevezes) values (1, 'EUR'), (2, 'Fél');"
                "insert into munka (kod) values (9700) on conflict do nothing;"
                "insert into munka_dobozok (munka, doboz_kod, raklap_kod) values (9700, 1, 1)"));
    // Reads straight from the connection, so these checks see what was really written and not what
    // the window's dataset holds.
    const auto E = [this](const QString& Sql) { return Conn()->QueryValue(Sql).toString(); };
    TDobozSzotar f;
    // The dictionary lists inactive boxes too: all three from the fixture, although one of them is
    // not active.
    EXPECT_EQ(f.eqData->RecordCount(), 3);
    TDialogScript s;
    // Returns a handler that types a name and confirms it with Enter. The name is captured by
    // value because the handler runs later, inside btnUjSorClick, after this function has
    // returned. The result is read from the form, so the test also requires that Enter closes the
    // name dialog.
    const auto nev = [](const QString& Nev) {
        return [Nev](TForm* d) {
            auto* t = qobject_cast<TMTetelForm*>(d);
            t->DBEdit1->SetEditingText(Nev);
            int key = Qt::Key_Return;
            t->FormKeyDown(t, key, {});
            return t->ModalResult();
        };
    };
    s.ExpectForm(L("TMTetelForm"), nev(L("Gyűjtődoboz 600")));
    f.btnUjSorClick();
    const int uj = f.eqData->FieldByName(L("kod"))->AsInteger();
    EXPECT_EQ(f.eqData->FieldByName(L("megnevezes"))->AsString(), L("Gyűjtődoboz 600"));
    // Compared with the table's own count and not with 2, because only pallet kinds 1 and 2 are
    // replaced above and others may be present.
    EXPECT_EQ(f.Dobozraklapon->RecordCount(), E(L("select count(*) from raklapok")).toInt());
    // The rows for the new box must exist on the server and have no base count yet; a row with a
    // filled alap would not be counted and the equality would fail.
    EXPECT_EQ(E(QStringLiteral("select count(*) = (select count(*) from raklapok) from dobozraklapon where doboz_kod = %1"
                               " and alap is null").arg(uj)),
              L("true"));
    s.ExpectForm(L("TMTetelForm"), [](TForm*) { return TModalResult(mrCancel); });
    f.btnUjSorClick();
    // Three boxes from the fixture and the one just added. The dataset must also be back in browse
    // state, so the cancelled name leaves no half-finished insert behind.
    EXPECT_EQ(E(L("select count(*) from dobozok")), L("4"));
    EXPECT_EQ(f.eqData->State(), dsBrowse);
    // Box 1 is referred to by the setting of work 9700, so deletion ends in a message without a
    // question. The new box is not used and goes after the confirmation.
    f.eqData->Locate(L("kod"), 1, {});
    s.Expect(L("A dobozt használja, nem törölhető, csak inaktívvá tehető!"), L("OK"));
    f.btnTorolClick();
    f.eqData->Locate(L("kod"), uj, {});
    s.Expect(L("Valóban törli a kijelölt sort?"), L("Igen"));
    f.btnTorolClick();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    // QString::arg replaces both places of %1 with the same code. The three numbers are the new
    // box's pallet rows, the new box itself and the kept box 1.
    EXPECT_EQ(E(QStringLiteral("select count(*) || '/' || (select count(*) from dobozok where kod = %1) || '/' ||"
                               " (select count(*) from dobozok where kod = 1) from dobozraklapon where doboz_kod = %1")
                    .arg(uj)),
              L("0/0/1"));
}

// "Mégsem" asks before it drops a pending edit; "Dobozok..." opens the
// dictionary with "Bezárás" in place of "Kiválaszt".
TEST_F(FuvarSuite, TheDictionaryAsksBeforeDroppingAnEditAndOpensFromTheWindow)
{
    // Leaves an unposted change in the dataset, which is the condition for "Mégsem" to ask.
    TDobozSzotar f;
    f.eqData->Locate(L("kod"), 1, {});
    f.eqData->Edit();
    f.eqData->FieldByName(L("megnevezes"))->SetAsString(L("Átnevezett"));
    TDialogScript s;
    s.Expect(L("Visszavonja az aktuális változtatásait?"), L("Nem"));
    f.btnMegsemClick();
    // Refusing must change nothing: the edit is still open with its text and the window has no
    // result yet.
    EXPECT_EQ(f.eqData->State(), dsEdit);
    EXPECT_EQ(f.ModalResult(), mrNone);
    s.Expect(L("Visszavonja az aktuális változtatásait?"), L("Igen"));
    f.btnMegsemClick();
    EXPECT_EQ(f.ModalResult(), mrCancel);
    // The name on the server is still the old one, so the edit was dropped and not posted on the
    // way out.
    EXPECT_EQ(Conn()->QueryValue(L("select megnevezes from dobozok where kod = 1")).toString(), L("A"));

    Db().Exec(L("delete from munka_dobozok; delete from munka where kod = 9700; insert into munka (kod, pld) values"
                " (9700, 2592)"));
    TervixJogok::FelhasznaloJogai() = {2};
    std::unique_ptr<TRakhelyDobozKalkForm> w(CreateForm<TRakhelyDobozKalkForm>(nullptr));
    w->Megnyitas(9700, 95, 100, 0, 200, 2592, 20, 1);
    // Opened from the calculation window, the dictionary has nothing to choose, so one button is
    // renamed and "Mégsem" is hidden. isVisibleTo asks about the widget's own state relative to
    // the form and does not need the form to be on screen.
    s.ExpectForm(L("TDobozSzotar"), [](TForm* d) {
        auto* t = qobject_cast<TDobozSzotar*>(d);
        EXPECT_EQ(t->btnKivalaszt->text(), L("Bezárás"));
        EXPECT_FALSE(t->btnMegsem->isVisibleTo(t));
        t->btnKivalasztClick();
        return t->ModalResult();
    });
    w->btnDobozok->click();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    TervixJogok::FelhasznaloJogai().clear();
}

// "Új doboz" posts the current setting and adds one with its values;
// "Törlés" drops the new one, then deletes the stored one and, with none
// left, closes the window with Cancel.
TEST_F(FuvarSuite, NewAndDeletedBoxSettingsOfTheWork)
{
    Db().Exec(L("delete from munka_dobozok; delete from munka where kod = 9700; delete from raklapok where kod = 1;"
                "insert into raklapok (kod, megnevezes, szelesseg, hosszusag, magassag, teherbiras_kg, ar) values"
                " (1, 'EUR', 800, 1200, 144, 1000, 2500);"
                "insert into munka (kod, pld) values (9700, 2592)"));
    const auto E = [this](const char* Sql) { return Conn()->QueryValue(L(Sql)).toString(); };
    std::unique_ptr<TRakhelyDobozKalkForm> f(CreateForm<TRakhelyDobozKalkForm>(nullptr));
    f->Megnyitas(9700, 95, 100, 0, 200, 2592, 20, 1);
    // Choosing pallet kind 1 fills the list, and Kivalaszt then takes its current row, box A.
    // Without the list there would be nothing to choose.
    f->cbRaklap->setCurrentIndex(f->cbRaklap->findData(1));
    f->Kivalaszt();
    // Changed by hand from 2592, so the test can tell a value carried over from the current
    // setting from one taken again from the work.
    f->seDarab->setValue(5000);
    f->btnUjDoboz->click();
    // Just one row is on the server at this point: the first setting was posted by the button,
    // while the new one is still only in the window.
    EXPECT_EQ(E("select doboz_kod || '|' || termek_darab || '|' || raklap_kod from munka_dobozok where munka = 9700"),
              L("1|5000|1"));
    ASSERT_EQ(f->cbDoboz->count(), 2);
    EXPECT_EQ(f->cbDoboz->itemText(0), L("1. A"));
    EXPECT_EQ(f->cbDoboz->currentIndex(), 1);
    EXPECT_EQ(f->seDarab->value(), 5000) << "the new setting takes the current one's values";
    // All values are copied except the box, which starts as 0 and has to be chosen again.
    EXPECT_EQ(f->Beallitas->FieldByName(L("doboz_kod"))->AsInteger(), 0);
    TDialogScript s;
    s.Expect(L("Valóban törli a kijelölt sort?"), L("Igen"));
    // Removes the new setting, and the window must go back to the first one, with box 1, and stay
    // open.
    f->btnTorles->click();
    EXPECT_EQ(f->cbDoboz->count(), 1);
    EXPECT_EQ(f->Beallitas->FieldByName(L("doboz_kod"))->AsInteger(), 1);
    EXPECT_EQ(f->ModalResult(), mrNone);
    s.Expect(L("Valóban törli a kijelölt sort?"), L("Igen"));
    // Now the stored setting is the last one. Its deletion reaches the server and ends the window
    // with Cancel, since no setting is left to edit.
    f->btnTorles->click();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(E("select count(*) from munka_dobozok"), L("0"));
    EXPECT_EQ(f->ModalResult(), mrCancel);
}

// "Importálás" copies the chosen work's settings after the current one,
// which stays the edited one; a cancelled chooser copies nothing.
TEST_F(FuvarSuite, ImportCopiesTheChosenWorksSettings)
{
    // Work 9701 is the source with two settings. Its second box is not listed for pallet kind 1 in
    // the fixture; the import is expected to copy the row as it stands.
    Db().Exec(L("delete from munka_dobozok; delete from munka where kod in (9700, 9701);"
                "delete from raklapok where kod = 1;"
                "insert into raklapok (kod, megnevezes, szelesseg, hosszusag, magassag, teherbiras_kg, ar) values"
                " (1, 'EUR', 800, 1200, 144, 1000, 2500);"
                "insert into munka (kod, pld) values (9700, 2592), (9701, 1000);"
                "insert into munka_dobozok (munka, doboz_kod, raklap_kod, termek_darab) values (9701, 1, 1, 1000),"
                " (9701, 3, 1, 2000)"));
    std::unique_ptr<TRakhelyDobozKalkForm> f(CreateForm<TRakhelyDobozKalkForm>(nullptr));
    f->Megnyitas(9700, 95, 100, 0, 200, 2592, 20, 1);
    TDialogScript s;
    s.ExpectForm(L("TTaskaMunkaCsereForm"), L("Mégsem"));
    f->btnImportalas->click();
    // The current setting is not written either, so opening and cancelling the chooser leaves the
    // table without a row for this work.
    EXPECT_EQ(Conn()->QueryValue(L("select count(*) from munka_dobozok where munka = 9700")).toInt(), 0);
    // Sets the chosen work number directly on the chooser in place of picking it in its list; the
    // window reads it after mrOk.
    s.ExpectForm(L("TTaskaMunkaCsereForm"), [](TForm* d) {
        qobject_cast<TTaskaMunkaCsereForm*>(d)->FMunkaszam = 9701;
        return TModalResult(mrOk);
    });
    f->btnImportalas->click();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    // Ordering by kod shows the order of saving: the current setting was posted first and the two
    // copies follow. Its box is still empty, which coalesce turns into 0, because a null would
    // drop the item from the aggregate.
    EXPECT_EQ(Conn()->QueryValue(L("select string_agg(coalesce(doboz_kod, 0) || ':' || termek_darab, ',' order by kod)"
                                   " from munka_dobozok where munka = 9700"))
                  .toString(),
              L("0:2592,1:1000,3:2000"));
    // The list has grown to three, but the first item stays selected with its own quantity, so the
    // user goes on with the setting that was open before the import.
    EXPECT_EQ(f->cbDoboz->count(), 3);
    EXPECT_EQ(f->cbDoboz->currentIndex(), 0);
    EXPECT_EQ(f->seDarab->value(), 2592);
}

}  // namespace

}  // namespace test_dobozkalkulacio

namespace test_dobozkalkulacio {

namespace {

// Runs an operation and returns the message of the Exception it throws, or an empty string if it
// ends normally. A refusal can then be tested in one comparison, and an expected message also
// fails when nothing was thrown. Other exception types pass through to the test.
QString Hiba(const std::function<void()>& Muvelet)
{
    try {
        Muvelet();
    } catch (const Exception& e) {
        return e.Message();
    }
    return QString();
}

// The export freight fixture: pallet kind 1 of 25 kg, the work, EUR at 400
// and the customer's default address in Germany.
void ExportAdatok(const tvxtest::TTestDatabase& Db)
{
    // The work is 120 x 80 here, different from the 95 x 100 the callers pass, so it can be seen
    // which size wins. Clearing alap_raklap undoes what the window test may have set for partner
    // 73. The rate is written back to 400 each time because one test lowers it to 0. Old addresses
    // are removed so that 81234 in Germany is the sole default.
    Db.Exec(L("delete from munka_dobozok; delete from munka where kod = 9700; delete from raklapok where kod = 1;"
                  "insert into raklapok (kod, megnevezes, szelesseg, hosszusag, magassag, teherbiras_kg, ar, tomeg_g)"
                  " values (1, 'EUR', 800, 1200, 144, 1000, 2500, 25000);"
                  "insert into munka (kod, pld, meretx, merety) values (9700, 1000, 120, 80);"
                  "insert into dev (dev, arfolyam) values ('EUR', 400) on conflict (dev) do update set arfolyam = 400;"
                  "insert into partner (code, company) values (73, 'Export Vevő') on conflict (code) do update set"
                  " alap_raklap = null;"
                  "delete from partcimek where partner = 73;"
                  "insert into partcimek (partner, isz, orszagkod2, alapertelmezett) values (73, '81234', 'DE', true)"));
}

// The zones of the chosen carrier, the carriers with zones only, a new
// zone's defaults and its checks in their order, the currency of the last
// posted price, upper-case postcodes, and "Töröl" taking the zone's
// ranges and prices with it after the question.
TEST_F(FuvarSuite, ThePriceListChecksItsZonesAndDeletesOneWithItsRows)
{
    const auto E = [this](const char* Sql) { return Conn()->QueryValue(L(Sql)).toString(); };
    std::unique_ptr<TfrmExportFuvar_Lista> f(CreateForm<TfrmExportFuvar_Lista>(nullptr));
    f->Init();
    EXPECT_EQ(f->windowTitle(), L("Export fuvar árak"));
    EXPECT_EQ(f->qFo->RecordCount(), 3);
    EXPECT_FALSE(f->tvFo->OptionsData.Appending) << "the new-item row only while the list is empty";
    // Remembers the length of the full partner list, to check after the filter is switched off
    // that all entries have come back.
    const int mind = f->cbPartner->count();
    f->chkRogzitett->setChecked(true);
    ASSERT_EQ(f->cbPartner->count(), 3) << "none, and the two carriers with zones";
    // Partner 72 owns zones 2 and 3. Choosing it closes the lists until the start button reloads
    // them, so rows of the former filter are not shown under the new partner.
    f->cbPartner->setCurrentIndex(f->cbPartner->findData(72));
    EXPECT_FALSE(f->qFo->Active()) << "a partner change closes the lists";
    f->btnStart->click();
    EXPECT_EQ(f->qFo->RecordCount(), 2);
    // With one carrier chosen its name would be the same in every row, so the column is hidden.
    EXPECT_FALSE(f->tvFo->GetColumnByFieldName(L("partnernev"))->Visible());
    // Refilling the combo must keep the chosen partner although its position in the list can
    // change, hence the check by its data and not by the index.
    f->chkRogzitett->setChecked(false);
    EXPECT_EQ(f->cbPartner->count(), mind);
    EXPECT_EQ(f->cbPartner->currentData().toInt(), 72);

    // Zone 3 has one range and one price in the fixture. The two detail lists must follow the
    // selected zone.
    ASSERT_TRUE(f->qFo->Locate(L("kod"), 3, {}));
    EXPECT_EQ(f->SelectedFoKey(), 3);
    EXPECT_EQ(f->qFo->FieldByName(L("partnernev"))->AsString(), L("Lassú Fuvar"));
    EXPECT_EQ(f->qIsz->RecordCount(), 1);
    EXPECT_EQ(f->qAl->RecordCount(), 1);
    EXPECT_TRUE(f->btnTorol->isEnabled());
    // A new price takes the key of the selected zone and starts with EUR. The default currency is
    // checked again after a USD price is posted, when it must have changed.
    f->qAl->Append();
    EXPECT_EQ(f->qAl->FieldByName(L("dev"))->AsString(), L("EUR"));
    EXPECT_EQ(f->qAl->FieldByName(L("fuvarfokod"))->AsInteger(), 3);
    f->qAl->FieldByName(L("elszam_tomeg_kg"))->SetAsFloat(500);
    f->qAl->FieldByName(L("ar"))->SetAsFloat(70);
    f->qAl->FieldByName(L("dev"))->SetAsString(L("USD"));
    f->qAl->Post();
    // The code is generated on insert, so the window has to read it back after Post to be able to
    // name the selected row.
    EXPECT_EQ(QString::number(f->SelectedAlKey()), E("select max(kod) from exportfuvaral"));
    f->qAl->Append();
    EXPECT_EQ(f->qAl->FieldByName(L("dev"))->AsString(), L("USD")) << "the last posted price's currency";
    f->qAl->Cancel();
    f->qIsz->Append();
    // Typed in lower case and expected as A1. The zone's key is not set here, so the 3 in the
    // stored row comes from the window.
    f->qIsz->FieldByName(L("isztol"))->SetAsString(L("a1"));
    f->qIsz->Post();
    EXPECT_EQ(E("select string_agg(isztol || '/' || fuvarfokod, ',' order by kod) from exportfuvarisz where"
                " fuvarfokod = 3"),
              L("80000/3,A1/3"));

    // A new zone: the chosen carrier, 150 and 1000; each missing value refused in turn.
    f->qFo->Append();
    EXPECT_EQ(f->qFo->FieldByName(L("partner"))->AsInteger(), 72);
    EXPECT_EQ(f->qFo->FieldByName(L("terfogat_egyutthato"))->AsFloat(), 150);
    EXPECT_EQ(f->qFo->FieldByName(L("ladameter_kg"))->AsFloat(), 1000);
    // These two come with defaults, and while they are filled their checks cannot fire. Clearing
    // them makes all four fields of the table below empty.
    f->qFo->FieldByName(L("terfogat_egyutthato"))->Clear();
    f->qFo->FieldByName(L("ladameter_kg"))->Clear();
    // The order of the rows must match the order of the checks. Each pass first expects Post to be
    // refused for the current field and then fills it, so the next Post gets one check further.
    // After the last pass nothing is missing and the Post below succeeds.
    struct {
        const char* Mezo;
        QVariant Ertek;
        const char* Uzenet;
    } const lepesek[] = {{"orszagkod2", L("fr"), "Az Ország értéke kitöltendő!"},
                         {"zona", L("Párizs"), "A Zóna értéke kitöltendő!"},
                         {"terfogat_egyutthato", 200, "A Térfogat együttható értéke kitöltendő!"},
                         {"ladameter_kg", 900, "Az 1 Ládaméter (kg) értéke kitöltendő!"}};
    for (const auto& l : lepesek) {
        EXPECT_EQ(Hiba([&] { f->qFo->Post(); }), L(l.Uzenet));
        f->qFo->FieldByName(L(l.Mezo))->SetAsVariant(l.Ertek);
    }
    f->qFo->Post();
    // The country name was not entered; it has to come from the code, which is itself stored in
    // upper case.
    EXPECT_EQ(E("select orszagkod2 || '|' || orszag || '|' || zona || '|' || partner || '|' || terfogat_egyutthato ||"
                " '|' || ladameter_kg from exportfuvarfo where zona = 'Párizs'"),
              L("FR|Franciaország|Párizs|72|200|900"));

    // The cursor is still on the zone just added, so zone 3 is selected again before deleting.
    ASSERT_TRUE(f->qFo->Locate(L("kod"), 3, {}));
    TDialogScript s;
    s.Expect(L("Biztosan törli ezt a bejegyzést?\nMinden altétele is törlődni fog!"), L("Nem"));
    f->btnTorol->click();
    EXPECT_EQ(E("select count(*) from exportfuvarfo where kod = 3"), L("1"));
    s.Expect(L("Biztosan törli ezt a bejegyzést?"), L("Igen"));
    f->btnTorol->click();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    // The last two numbers show that other zones keep their rows. Of 6 prices and the one added,
    // zone 3 had 2, which leaves 5; of 3 ranges and the one added it also had 2, which leaves 2.
    EXPECT_EQ(E("select (select count(*) from exportfuvarfo where kod = 3) || '/' || (select count(*) from exportfuvaral"
                " where fuvarfokod = 3) || '/' || (select count(*) from exportfuvarisz where fuvarfokod = 3) || '/' ||"
                " (select count(*) from exportfuvaral) || '/' || (select count(*) from exportfuvarisz)"),
              L("0/0/0/5/2"));
    EXPECT_NE(f->SelectedFoKey(), 3);
}

// In installation 1 the block takes the customer's default address, weighs
// the products, boxes and pallets, finds the chosen head's band by the
// chargeable weight, and warns when no band applies; "Kalkuláció" off
// disables the rest.
TEST_F(FuvarSuite, TheExportBlockWeighsTheShipmentAndFindsItsFreight)
{
    ExportAdatok(Db());
    // Sets the installation number for as long as the scope lives. It stands before the window is
    // created because the export block is shown only in installation 1.
    tvxtest::TInstallationScope nyomda{1};
    std::unique_ptr<TRakhelyDobozKalkForm> f(CreateForm<TRakhelyDobozKalkForm>(nullptr));
    f->Megnyitas(9700, 95, 100, 73, 200, 1000, 20, 1);
    ASSERT_TRUE(f->gbExport->isVisibleTo(f.get()));
    EXPECT_EQ(f->edOrszagkod->text(), L("DE"));
    EXPECT_EQ(f->edIsz->text(), L("81234"));
    EXPECT_EQ(f->edOrszagkod->toolTip(), L("Németország"));
    EXPECT_TRUE(f->chkFuvarKell->isChecked());
    EXPECT_EQ(f->seSzelesseg->value(), 120) << "the work's size, not the caller's";
    EXPECT_EQ(f->seMagassag->value(), 80);
    EXPECT_EQ(f->Beallitas->FieldByName(L("raklap_kod"))->AsInteger(), 2) << "no pallet kind of the partner";

    // 1,000 pieces of 20 g in 10 boxes of 500 g on 2 pallets of 25 kg.
    f->cbRaklap->setCurrentIndex(f->cbRaklap->findData(1));
    // Writes the packing straight into the setting without choosing from the list. 1,000 pieces at
    // 100 a box give 10 boxes, and at 5 boxes a pallet 2 pallets. The volume is then set by hand
    // to 2 m3.
    for (auto [m, v] : {std::pair{"doboz_kod", 1}, {"dobozbafer_db", 100}, {"raklapon_doboz", 5}})
        f->Beallitas->FieldByName(L(m))->SetAsInteger(v);
    f->seTerfogat->setValue(2);
    f->BruttoTomegSzamitas();
    // 20 kg of products, 5 kg of boxes and 50 kg of pallets. The dataset and the edit are both
    // checked, because the total has to reach the two of them.
    EXPECT_DOUBLE_EQ(f->Beallitas->FieldByName(L("exp_tomegbr"))->AsFloat(), 75);
    EXPECT_DOUBLE_EQ(f->seTomegBr->value(), 75);
    EXPECT_EQ(f->seTomegBr->toolTip(), L("Termék: 20 kg\rDoboz: 5 kg\rRaklap: 50 kg"));
    EXPECT_TRUE(f->lblFuvarHiba->isVisibleTo(f.get())) << "no head chosen";

    // Head 1 at 150 kg/m3: 2 m3 are charged as 300 kg, the 300 band.
    f->cbFuvarTipus->setCurrentIndex(f->cbFuvarTipus->findData(1));
    EXPECT_EQ(f->cbFuvarTipus->currentText(), L("Németország - Dél - Gyors Fuvar"));
    EXPECT_FALSE(f->lblFuvarHiba->isVisibleTo(f.get()));
    // Joins the four freight fields of the setting. Fields without a value give empty parts, so a
    // cleared freight reads as three separators.
    const auto koltseg = [&f] {
        QStringList r;
        for (const char* m : {"exp_fuvarfejkod", "exp_fuvarktsg", "exp_fuvarktsg_dev", "exp_fuvarktsg_huf"})
            r << f->Beallitas->FieldByName(L(m))->AsString();
        return r.join(u'|');
    };
    // The 300 band costs 100 EUR, and at a rate of 400 that is 40,000 forints.
    EXPECT_EQ(koltseg(), L("1|100|EUR|40000"));
    EXPECT_DOUBLE_EQ(f->seFuvarKtsgHuf->value(), 40000);

    // Chosen by destination, a postcode no range holds: no cost and the warning.
    f->chkAutomatikus->setChecked(true);
    // With the automatic choice the head follows from the country and postcode, so picking one by
    // hand is disabled.
    EXPECT_FALSE(f->cbFuvarTipus->isEnabled());
    // Postcode 90 is outside the German ranges. The earlier cost must be emptied as well, or the
    // setting would keep the price of another destination.
    f->edIsz->setText(L("90000"));
    EXPECT_TRUE(f->lblFuvarHiba->isVisibleTo(f.get()));
    EXPECT_EQ(koltseg(), L("|||"));
    f->edIsz->setText(L("81a"));
    EXPECT_EQ(f->Beallitas->FieldByName(L("exp_orszagisz"))->AsString(), L("81A"));

    f->chkFuvarKell->setChecked(false);
    // The list type is written out because the widgets are of different classes and a plain braced
    // list could not deduce a common one.
    for (QWidget* w : std::initializer_list<QWidget*>{f->seTomegBr, f->seTerfogat, f->gbCel, f->seFuvarKtsgHuf})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_FALSE(f->lblFuvarHiba->isVisibleTo(f.get()));
    EXPECT_FALSE(f->Beallitas->FieldByName(L("exp_fuvarkell"))->AsBoolean());
}

// "Címek" takes the chosen address and posts the row, ".." the chosen
// country, "Fuvarok..." offers the heads the price list now has.
TEST_F(FuvarSuite, TheDestinationButtonsAndThePriceListFromTheWindow)
{
    ExportAdatok(Db());
    tvxtest::TInstallationScope nyomda{1};
    std::unique_ptr<TRakhelyDobozKalkForm> f(CreateForm<TRakhelyDobozKalkForm>(nullptr));
    f->Megnyitas(9700, 95, 100, 73, 200, 1000, 20, 1);
    ASSERT_TRUE(f->btnCimek->isEnabled());
    TDialogScript s;
    // The chosen address is set on the form's fields directly. The country is in lower case on
    // purpose and must be stored as AT.
    s.ExpectForm(L("TPartCimekForm"), [](TForm* d) {
        auto* c = qobject_cast<TPartCimekForm*>(d);
        c->_irsz = L("1010");
        c->_orszagkod2 = L("at");
        return TModalResult(mrOk);
    });
    f->btnCimek->click();
    EXPECT_EQ(Conn()->QueryValue(L("select exp_orszagkod2 || '|' || exp_orszagisz from munka_dobozok where munka = 9700"))
                  .toString(),
              L("AT|1010"));
    EXPECT_EQ(f->Beallitas->State(), dsEdit) << "posted and edited again";
    EXPECT_EQ(f->edOrszagkod->toolTip(), L("Ausztria"));
    // Moves the chooser's dataset to France; the window takes the country from the current row
    // when the dialog ends with mrOk.
    s.ExpectForm(L("Tfrm_GetCountry"), [](TForm* d) {
        kxcountrytools::LocateKod2(qobject_cast<Tfrm_GetCountry*>(d)->cdsOrszagok, L("FR"));
        return TModalResult(mrOk);
    });
    f->btnOrszag->click();
    EXPECT_EQ(f->Beallitas->FieldByName(L("exp_orszagkod2"))->AsString(), L("FR"));
    const int fejek = f->cbFuvarTipus->count();
    // Adds a head while the price list is open, as a user would there. The window has to reload
    // its combo after the list closes, which the count one higher and the new text prove.
    s.ExpectForm(L("TfrmExportFuvar_Lista"), [this](TForm*) {
        Db().Exec(L("insert into exportfuvarfo (partner, orszagkod2, orszag, zona) values (71, 'FR', 'Franciaország',"
                    " 'Párizs')"));
        return TModalResult(mrOk);
    });
    f->btnFuvarok->click();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(f->cbFuvarTipus->count(), fejek + 1);
    EXPECT_GE(f->cbFuvarTipus->findText(L("Franciaország - Párizs - Gyors Fuvar")), 0);
}

// Missing values are told; the offer picked is stored with its price in
// forints and the row posted; a zero rate is refused and stores nothing.
// Outside installation 1 the block is hidden and leaves the row alone.
TEST_F(FuvarSuite, TheBestOfferPickedBecomesTheFreight)
{
    // The inner block ends the first window and its installation scope before the second scope
    // below sets another number.
    ExportAdatok(Db());
    {
        tvxtest::TInstallationScope nyomda{1};
        std::unique_ptr<TRakhelyDobozKalkForm> f(CreateForm<TRakhelyDobozKalkForm>(nullptr));
        f->Megnyitas(9700, 95, 100, 73, 200, 1000, 20, 1);
        f->seTomegBr->setValue(75);
        f->seTerfogat->setValue(2);
        // Opening the window filled the postcode from the customer's address, so it is emptied to
        // reach the message about the missing value.
        f->edIsz->clear();
        TDialogScript s;
        s.Expect(L("Cél ISZ nincs kitöltve!"), L("OK"));
        f->btnLegjobbFuvarok->click();
        f->edIsz->setText(L("81234"));
        // The title carries the two characters used for matching, 81, and the gross weight of 75
        // kg, although the offers are picked by the chargeable 300 kg.
        s.ExpectForm(L("TTervixSQLFuttatasForm"), [](TForm* d) {
            EXPECT_EQ(d->windowTitle(), L("Legjobb fuvar ajánlatok (Doboz kalkuláció) [DE-81, 75 kg]"));
            auto* w = qobject_cast<TTervixSQLFuttatasForm*>(d);
            TDataSet* ds = w->SQLSource->DataSet();
            EXPECT_EQ(ds->RecordCount(), 2) << "the 300 and 500 bands";
            EXPECT_FALSE(ds->FieldByName(L("kod"))->Visible());
            EXPECT_EQ(ds->FieldByName(L("tomeg"))->DisplayLabel(), L("Elszámolt tömeg (kg)"));
            // Accepts the row the cursor is on, the first offer. It is the 300 band at 100 EUR,
            // which the stored freight below confirms.
            return TModalResult(mrOk);
        });
        f->LegjobbFuvarok(true);
        EXPECT_EQ(Conn()->QueryValue(L("select exp_fuvarfejkod || '|' || exp_fuvarktsg || '|' || exp_fuvarktsg_dev ||"
                                       " '|' || exp_fuvarktsg_huf from munka_dobozok where munka = 9700"))
                      .toString(),
                  L("1|100|EUR|40000"));
        // The same offer is picked again with a rate of 0. The error must come before anything is
        // written, so the forint price from the first pick is still there at the end of the block.
        Db().Exec(L("update dev set arfolyam = 0 where dev = 'EUR'"));
        s.ExpectForm(L("TTervixSQLFuttatasForm"), [](TForm*) { return TModalResult(mrOk); });
        EXPECT_EQ(Hiba([&] { f->LegjobbFuvarok(true); }),
                  L("A(z) EUR deviza árfolyama hiányzik vagy hibás (0-nál nagyobb érték kell)"));
        // Closing the offers with "Mégsem" must return without an error even at the zero rate,
        // since no price is converted.
        s.ExpectForm(L("TTervixSQLFuttatasForm"), L("Mégsem"));
        f->LegjobbFuvarok(true);
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        EXPECT_EQ(Conn()->QueryValue(L("select exp_fuvarktsg_huf from munka_dobozok where munka = 9700")).toDouble(),
                  40000);
    }
    tvxtest::TInstallationScope nyomda{7};
    Db().Exec(L("delete from munka_dobozok"));
    std::unique_ptr<TRakhelyDobozKalkForm> f(CreateForm<TRakhelyDobozKalkForm>(nullptr));
    f->Megnyitas(9700, 95, 100, 73, 200, 1000, 20, 1);
    EXPECT_FALSE(f->gbExport->isVisibleTo(f.get()));
    f->Beallitas->Post();
    // Partner 73 has a default address in Germany, yet neither country nor gross weight may be
    // filled. coalesce turns each null into a dash, so two dashes mean that both columns stayed
    // empty.
    EXPECT_EQ(Conn()->QueryValue(L("select coalesce(exp_orszagkod2, '-') || coalesce(exp_tomegbr::text, '-') from"
                                   " munka_dobozok"))
                  .toString(),
              L("--"));
}

// Rows within the wanted layout green, a box of 25 kg or more marked on its
// weight; "Legjobb szélesség" switches the automatic widths; the
// calculation logs its values and whether a box is chosen.
TEST_F(FuvarSuite, TheListMarksBoxesWithinTheLayoutAndHeavyOnesAndLogsItsValues)
{
    // The settings and the pallet kind are replaced as in the other window tests; the product
    // weight passed to Megnyitas is 1,000 g here, to bring a box of 27 above the 25 kg limit.
    Db().Exec(L("delete from munka_dobozok; delete from munka where kod = 9700; delete from raklapok where kod = 1;"
                "insert into raklapok (kod, megnevezes, szelesseg, hosszusag, magassag, teherbiras_kg, ar) values"
                " (1, 'EUR', 800, 1200, 144, 1000, 2500);"
                "insert into munka (kod, pld) values (9700, 2592)"));
    QStringList naplo;
    // The callback is global and the new one refers to a local list. It is put back right after
    // the logged action, before the first assertion that could leave the test.
    const kxsystools::TKXLogCallback elozo = kxsystools::LogCallback;
    kxsystools::LogCallback = [&naplo](const QString& Szoveg, bool) { naplo << Szoveg; };
    std::unique_ptr<TRakhelyDobozKalkForm> f(CreateForm<TRakhelyDobozKalkForm>(nullptr));
    f->Megnyitas(9700, 95, 100, 0, 200, 2592, 1000, 1);
    // Drops what opening the window has logged, so the entries that remain belong to the
    // calculation started by choosing the pallet.
    naplo.clear();
    f->cbRaklap->setCurrentIndex(f->cbRaklap->findData(1));
    kxsystools::LogCallback = elozo;
    ASSERT_GE(naplo.size(), 3);
    EXPECT_EQ(naplo.first(), L(" > RakhelyDobozKalkForm.Kalkulacio"));
    EXPECT_TRUE(naplo[1].startsWith(L("TRakhelyDobozKalkForm.Kalkulacio\r:termek_tomeg > 1000.0000\r")))
        << naplo[1].toStdString();
    // The value logged as rakhely_magassag is the usable height of 1,856 mm, not the 200 cm that
    // was entered.
    for (const char* sor : {"\r:ragasztas_szorzo > 1\r", "\r:rakhely_magassag > 1856\r", "\r:raklap_kod > 1\r",
                            "\r:raklap_magassag > 144.0000\r"})
        EXPECT_TRUE(naplo[1].contains(L(sor))) << sor;
    EXPECT_EQ(naplo.last(), L(" < RakhelyDobozKalkForm.Kalkulacio: False"));

    TcxGridDBTableView* v = f->tvLista;
    ASSERT_EQ(v->ViewData()->RowCount(), 2);
    // Takes the colour from the loaded skin if it has a valid one and the fallback otherwise, so
    // the expected colours hold with and without a skin.
    const auto skin = [](const char* Nev, const QColor& Alap) {
        const TStyle* st = dmSkin::GlobalSkinData() ? dmSkin::GlobalSkinData()->GetStyleByName(L(Nev)) : nullptr;
        return st && st->Color.isValid() ? st->Color : Alap;
    };
    const QColor zold = skin("styleZold", QColor(192, 255, 192));
    const QColor kitty = skin("styleKozepKitty", QColor(255, 160, 160));
    // Calls the grid's style handler directly for one cell and returns the colour it picks. A cell
    // without a style gives an invalid QColor, which is what the plain row is compared with.
    const auto stilus = [v](int Sor, const char* Oszlop) {
        TcxStyle* s = nullptr;
        v->OnGetContentStyle(v, v->ViewData()->Rows(Sor), Oszlop ? v->GetColumnByFieldName(L(Oszlop)) : nullptr, s);
        return s ? s->Color : QColor();
    };
    // Crosswise 4 columns exceed both maxima of 3; lengthwise 3 fit. 27 of 1 kg weigh 27 kg a box.
    EXPECT_EQ(stilus(0, "nev"), QColor());
    EXPECT_EQ(stilus(1, "nev"), zold);
    EXPECT_EQ(stilus(0, "termekkg"), kitty);
    // This row is within the layout and would be green, but on the weight column the mark for a
    // heavy box takes precedence.
    EXPECT_EQ(stilus(1, "termekkg"), kitty);
    // If the skin gave both styles the same colour, the checks above could not tell the two marks
    // apart.
    EXPECT_NE(zold, kitty);
    EXPECT_FALSE(v->OptionsView().ColumnAutoWidth());
    // The button is a switch: the first click turns the automatic widths on and the second turns
    // them off again.
    f->btnLegjobbSzelesseg->click();
    EXPECT_TRUE(v->OptionsView().ColumnAutoWidth());
    f->btnLegjobbSzelesseg->click();
    EXPECT_FALSE(v->OptionsView().ColumnAutoWidth());
}

}  // namespace

}  // namespace test_dobozkalkulacio
