// Breaking charges down into reserved packages on the test server: the
// save of the window (free quantity per package, a charge changed
// meanwhile, deletion), the window's barcode adding, the assignment of one
// package without a window, the two issue dialogs; the invariants after
// every save, also under a failure of every statement, and two
// workstations reserving the same package.
#include "stock/items/charges/kiad.h"
#include "stock/items/charges/kiadlista.h"
#include "stock/items/charges/terhelesalabontas.h"
#include "tests/stock/keszletinvariansok.h"
#include "tests/stock/terhelesfixture.h"
#include "tests/support/childtest.h"

#include "framework/tervixcommontools.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "platform/db/pgtransaction.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/forms.h"
#include "tests/support/raised.h"
#include "ui/frmgetvalue.h"

#include <QComboBox>
#include <QProcessEnvironment>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>

namespace test_terheles_alabontas {

namespace {

using namespace keszletinvariansok;
using tvxtest::RaisedMessage;

// Runs the reservation of packages for charges against a test database. A test creates packages
// and charges, takes the charge's state as a window would have read it, and hands that state with
// the new rows and the deleted ones to Terhel_Csomagok_Mentese, which either stores everything or
// raises a message starting with this prefix. The outcome is then read back from the tables:
// totals on package and charge, the list from Megsertesek, or a comparison of Ujjlenyomat taken
// before and after. The later tests reach the same tables through the window, through
// Gyujtocsomag_Terheles and through a second process.
const QString Elotag = QStringLiteral("A terhelés csomagok mentése nem sikerült. A hibaüzenet:\r");

class AlabontasTest : public terhelesteszt::TerhelesSuite {
protected:
    // Creates a package and raises the article's stock by the same quantity, so two packages of
    // 100 and 50 add 150 to raktar. The log row comes last, since it copies the package as stored.
    int Csomag_(double q, const QString& Azo, int Cikk = Sarzs)
    {
        const int k = Csomag(Cikk, q, 1, Azo);
        Conn()->ExecSQL(QStringLiteral("update cikk set raktar = raktar + $2 where kod = $1"), {Cikk, q});
        Naplozas(k);
        return k;
    }
    // Copies the package row as it stands now into the log. A test that updates cikk_csomag
    // directly has to call this afterwards, or the newest log row would still show the old state.
    void Naplozas(int Csomag)
    {
        Conn()->ExecSQL(QStringLiteral("insert into cikk_csomag_naplo (naplo_muvelet_kod, naplo_eredeti_rekord_id, allapot, mennyiseg,"
                                       " eredeti_mennyiseg, cikk_kod, mrraktar_kod) select 50, kod, allapot, mennyiseg,"
                                       " eredeti_mennyiseg, cikk_kod, mrraktar_kod from cikk_csomag where kod = $1"),
                        {Csomag});
    }
    // Reads the three values now. The save compares what it is given with the database, so passing
    // Allapot(t) in the call means an up-to-date window, and a copy kept from earlier means a
    // stale one.
    static TAlabontasTerhelesAllapot Allapot(int Terhel)
    {
        TAlabontasTerhelesAllapot a;
        a.DB = Mezo("terhel", "db", Terhel);
        a.DBOK = Mezo("terhel", "dbok", Terhel);
        a.Foglalas = Mezo("terhel", "szamitott_foglalas", Terhel);
        return a;
    }
    // The row for a new reservation: the leading 0 and the empty text are the same each time, only
    // package and quantity vary.
    static TAlabontasSor Uj(int Csomag, double Menny) { return TAlabontasSor{0, Csomag, Menny, QString()}; }
    // A null result comes back as 0, for instance the smallest kod of an empty table.
    static int Szam(const QString& Sql, const QVariantList& P = {}) { return Ertek(Sql, P).toInt(); }
};

TEST_F(AlabontasTest, NewReservationsAreSavedWithThePackagesRecountedAndAssigned)
{
    const int a = Csomag_(100, QStringLiteral("A1")), b = Csomag_(50, QStringLiteral("B1"));
    const int t = Terheles(Sarzs, 120, 0, 2);
    // Two rows share package a. The stray 0.00004 has to be rounded away: the package total is
    // expected to be exactly 70 and the charge's exactly 120.
    TerhelesAlabontas::Terhel_Csomagok_Mentese(t, Tfrm_TerhelesAlabontas::ModHozzaadas, Allapot(t),
                                               {Uj(a, 40), Uj(a, 30.00004), Uj(b, 50)}, {});
    // The rows stay separate in the table; only the package's total adds them up.
    EXPECT_EQ(Szam(QStringLiteral("select count(*) from terhel_csomag where terhel_kod = $1 and allapot = 1"), {t}), 3);
    EXPECT_DOUBLE_EQ(Mezo("cikk_csomag", "szamitott_foglalas", a).toDouble(), 70);
    EXPECT_DOUBLE_EQ(Mezo("cikk_csomag", "szamitott_foglalas", b).toDouble(), 50);
    EXPECT_EQ(Mezo("cikk_csomag", "allapot", a).toInt(), 60);
    EXPECT_EQ(Mezo("cikk_csomag", "allapot", b).toInt(), 60);
    EXPECT_DOUBLE_EQ(Mezo("terhel", "szamitott_foglalas", t).toDouble(), 120);
    EXPECT_EQ(Megsertesek(), QStringList());
}

TEST_F(AlabontasTest, RowsOfOnePackageAreSummedBeforeTheFreeQuantityCheck)
{
    const int a = Csomag_(100, QStringLiteral("A1"));
    const int masik = Terheles(Sarzs, 30, 0, 2);
    // Takes 30 of the 100, which leaves 70 free for the charge under test.
    TerhelesAlabontas::Terhel_Csomagok_Mentese(masik, 0, Allapot(masik), {Uj(a, 30)}, {});
    const int t = Terheles(Sarzs, 120, 0, 2);
    const auto elotte = Ujjlenyomat(true);
    // Each row of 40 would fit into the free 70 by itself; only their sum of 80 is too much. A
    // check made row by row would let this through.
    EXPECT_EQ(RaisedMessage([&] {
                  TerhelesAlabontas::Terhel_Csomagok_Mentese(t, 0, Allapot(t), {Uj(a, 40), Uj(a, 40)}, {});
              }),
              Elotag + QStringLiteral("Az adott csomaghoz (A1) tartozó új foglalások már nem megvalósíthatóak"
                                      " (igény: 80,00 > kiadható: 70,00)!"));
    EXPECT_EQ(Eltero(elotte, Ujjlenyomat(true)), QStringList());
}

TEST_F(AlabontasTest, AChargeChangedSinceTheWindowReadItIsNotSaved)
{
    const int a = Csomag_(100, QStringLiteral("A1"));
    const int t = Terheles(Sarzs, 50, 0, 2);
    // Kept as the window's view of the charge; the update below then changes the charge behind its
    // back.
    const TAlabontasTerhelesAllapot lattuk = Allapot(t);
    Exec("update terhel set dbok = 10");
    // Ten would fit both the charge and the package, so the changed dbok is the only reason left
    // to refuse.
    EXPECT_EQ(RaisedMessage([&] { TerhelesAlabontas::Terhel_Csomagok_Mentese(t, 0, lattuk, {Uj(a, 10)}, {}); }),
              Elotag + QStringLiteral("A terhelést időközben valaki módosította! Kérem, zárja be az ablakot!"));
    EXPECT_EQ(Szam(QStringLiteral("select count(*) from terhel_csomag")), 0);
}

TEST_F(AlabontasTest, OnRollLabelInstallationsAReservedReelCannotBeReservedAgain)
{
    tvxtest::TInstallationScope tekercses{431};
    const int a = Csomag_(100, QStringLiteral("A1"));
    const int masik = Terheles(Sarzs, 30, 0, 2);
    TerhelesAlabontas::Terhel_Csomagok_Mentese(masik, 0, Allapot(masik), {Uj(a, 30)}, {});
    const int t = Terheles(Sarzs, 50, 0, 2);
    // 70 of the reel are still free and just 10 are asked for, so the refusal comes from the
    // earlier reservation and not from the quantity. On the fixture's usual installation a second
    // charge may draw on the same package.
    EXPECT_EQ(RaisedMessage([&] { TerhelesAlabontas::Terhel_Csomagok_Mentese(t, 0, Allapot(t), {Uj(a, 10)}, {}); }),
              Elotag + QStringLiteral("Nem foglalható olyan tekercs, amely már le volt foglalva előzőleg!"));
}

TEST_F(AlabontasTest, DeletedReservationsAreReleasedAndADeleteSaveWithNothingDeletedChangesNoPackage)
{
    const int a = Csomag_(100, QStringLiteral("A1"));
    const int t = Terheles(Sarzs, 80, 0, 2);
    TerhelesAlabontas::Terhel_Csomagok_Mentese(t, 0, Allapot(t), {Uj(a, 60)}, {});
    // There is a single reservation in the table at this point, so no condition is needed.
    const int tetel = Szam(QStringLiteral("select kod from terhel_csomag"));
    const auto elotte = Ujjlenyomat();
    // Both lists are empty, so the save has to leave every compared table as it was instead of
    // recounting or releasing something.
    TerhelesAlabontas::Terhel_Csomagok_Mentese(t, Tfrm_TerhelesAlabontas::ModTorles, Allapot(t), {}, {});
    EXPECT_EQ(Eltero(elotte, Ujjlenyomat()), QStringList());
    TerhelesAlabontas::Terhel_Csomagok_Mentese(t, Tfrm_TerhelesAlabontas::ModTorles, Allapot(t), {}, {tetel});
    // The reservation is marked as deleted and its row stays in the table.
    EXPECT_EQ(Mezo("terhel_csomag", "allapot", tetel).toInt(), 10);
    // The package's total may end up as null or as 0, while the charge's total below has to be
    // null.
    EXPECT_TRUE(Mezo("cikk_csomag", "szamitott_foglalas", a).isNull()
                || Mezo("cikk_csomag", "szamitott_foglalas", a).toDouble() == 0);
    EXPECT_TRUE(Mezo("terhel", "szamitott_foglalas", t).isNull());
    EXPECT_EQ(Megsertesek(), QStringList());
}

TEST_F(AlabontasTest, AFailureAtAnyStatementOfTheSaveLeavesEverythingAsItWas)
{
    const int a = Csomag_(100, QStringLiteral("A1")), b = Csomag_(50, QStringLiteral("B1"));
    const int t = Terheles(Sarzs, 120, 0, 2);
    const TAlabontasTerhelesAllapot lattuk = Allapot(t);
    // The same lattuk serves every attempt. That works only if each failed attempt leaves the
    // charge untouched, because a changed charge would be refused as modified meanwhile.
    const int n = HibaMindenUtasitasnal(Conn(), [&] {
        TerhelesAlabontas::Terhel_Csomagok_Mentese(t, 0, lattuk, {Uj(a, 70), Uj(b, 50)}, {});
        return true;
    });
    // Guards against a run that fails before reaching the save's real work and so proves next to
    // nothing.
    EXPECT_GT(n, 5);
    EXPECT_EQ(Megsertesek(), QStringList());
    // The last attempt has to succeed, since the deletion below needs a stored reservation to
    // release.
    const int tetel = Szam(QStringLiteral("select min(kod) from terhel_csomag"));
    // Read again, because the successful save has changed the charge's reserved total and lattuk
    // is now stale.
    const TAlabontasTerhelesAllapot most = Allapot(t);
    HibaMindenUtasitasnal(Conn(), [&] {
        TerhelesAlabontas::Terhel_Csomagok_Mentese(t, 1, most, {}, {tetel});
        return true;
    });
    EXPECT_EQ(Megsertesek(), QStringList());
}

// The other workstation: the save of a reservation on its own connection.
TEST(AlabontasGyerek, DISABLED_Mentes)
{
    // Disabled, so a normal run skips it; the test below starts it by name in a process of its own
    // and passes the database, the charge, the package and the expected message in the
    // environment.
    const QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    TPgConnection conn;
    conn.SetDatabase(env.value(QStringLiteral("TVX_AL_DB")));
    // The parent looks for exactly this name when it checks whether the child is waiting for a
    // lock.
    conn.SetApplicationName(QStringLiteral("tervix alabontas child"));
    conn.Connect();
    // The save takes no connection as an argument and uses the global one, so the child's own
    // connection has to take that place.
    tvxtest::TGlobalConnectionScope scope(&conn);
    // This is a plain test without the fixture, so the installation and the user have to be set
    // here.
    tvxtest::TInstallationScope ny{375};
    tvxtest::TUserScope user{951};
    const int t = env.value(QStringLiteral("TVX_AL_TERHEL")).toInt();
    // Written by hand to match the charge the parent created: 60 ordered, 0 issued and, with
    // Foglalas left at its default, nothing reserved yet.
    TAlabontasTerhelesAllapot a;
    a.DB = 60.0;
    a.DBOK = 0.0;
    const auto uz = RaisedMessage([&] {
        TerhelesAlabontas::Terhel_Csomagok_Mentese(t, 0, a, {TAlabontasSor{0, env.value(QStringLiteral("TVX_AL_CSOMAG")).toInt(), 60, QString()}}, {});
    });
    // A save that goes through yields "(saved)", which differs from the expected refusal, so an
    // over-reservation fails the test with a readable text.
    EXPECT_EQ(uz.value_or(QStringLiteral("(saved)")), env.value(QStringLiteral("TVX_AL_VART")));
}

// Workstation one holds the package reserved in its open transaction;
// workstation two saves meanwhile and waits for the lock, then sees the
// reservation and is refused. Unlocked, it read the old free quantity.
TEST_F(AlabontasTest, TwoWorkstationsReservingOnePackageCannotOverReserveIt)
{
    const int a = Csomag_(100, QStringLiteral("A1"));
    // Either charge fits into the 100 alone, but the two together would need 120.
    const int elso = Terheles(Sarzs, 60, 0, 2), masodik = Terheles(Sarzs, 60, 0, 2);
    // A separate connection, because its transaction has to stay open while Conn() goes on
    // watching the server.
    TPgConnection egyes;
    egyes.SetDatabase(Db().Name());
    egyes.SetApplicationName(QStringLiteral("tervix alabontas one"));
    egyes.Connect();
    {
        TPgTransaction tr(&egyes);
        // This row lock is what the child runs into. It is taken before anything is written, so
        // the child cannot read the free quantity in between.
        egyes.ExecSQL(QStringLiteral("select kod from cikk_csomag where kod = $1 for update"), {a});
        // From here on the steps of a save are done by hand: the reservation, the totals of
        // package and charge, and the log row, so that the data is consistent once committed.
        egyes.ExecSQL(QStringLiteral("insert into terhel_csomag (terhel_kod, csomag_kod, mennyiseg, allapot)"
                                     " values ($1, $2, 60, 1)"),
                      {elso, a});
        egyes.ExecSQL(QStringLiteral("update cikk_csomag set szamitott_foglalas = 60, allapot = 60 where kod = $1"), {a});
        egyes.ExecSQL(QStringLiteral("update terhel set szamitott_foglalas = 60 where kod = $1"), {elso});
        egyes.ExecSQL(QStringLiteral("insert into cikk_csomag_naplo (naplo_muvelet_kod, naplo_eredeti_rekord_id, allapot, mennyiseg,"
                                     " eredeti_mennyiseg, cikk_kod) select 50, kod, allapot, mennyiseg, eredeti_mennyiseg,"
                                     " cikk_kod from cikk_csomag where kod = $1"),
                      {a});
        tvxtest::TChildTest gyerek(QStringLiteral("AlabontasGyerek.DISABLED_Mentes"));
        gyerek.Env(QStringLiteral("TVX_AL_DB"), Db().Name())
            .Env(QStringLiteral("TVX_AL_TERHEL"), QString::number(masodik))
            .Env(QStringLiteral("TVX_AL_CSOMAG"), QString::number(a))
            .Env(QStringLiteral("TVX_AL_VART"),
                 Elotag + QStringLiteral("Az adott csomaghoz (A1) tartozó új foglalások már nem megvalósíthatóak"
                                         " (igény: 60,00 > kiadható: 40,00)!"));
        // The child must be running before the commit, and waiting for its end has to come after
        // it: the child cannot finish until the commit frees the lock, so the other order would
        // block both.
        gyerek.Start();
        // Until workstation two waits for a lock.
        bool var = false;
        // At most 600 rounds of 50 ms, about 30 seconds, so a child that never reaches the lock
        // ends in a failure and not in a hang.
        for (int i = 0; i < 600 && !var; ++i) {
            var = Szam(QStringLiteral("select count(*) from pg_stat_activity where application_name ="
                                    " 'tervix alabontas child' and wait_event_type = 'Lock'"))
                  > 0;
            if (!var)
                QThread::msleep(50);
        }
        // Not fatal on purpose of order: the commit and the wait below still have to run, or the
        // child would be left behind.
        EXPECT_TRUE(var) << "workstation two never waited for the package";
        tr.Commit();
        const tvxtest::TChildResult r = gyerek.Wait();
        EXPECT_TRUE(r.Ok()) << r.Output.toStdString() << r.Errors.toStdString();
    }
    EXPECT_DOUBLE_EQ(Mezo("cikk_csomag", "szamitott_foglalas", a).toDouble(), 60);
    // The child's refused save must not leave a reservation behind, not even an unfinished one.
    EXPECT_EQ(Szam(QStringLiteral("select count(*) from terhel_csomag where terhel_kod = $1"), {masodik}), 0);
    EXPECT_EQ(Megsertesek(), QStringList());
}

// --- The window ---------------------------------------------------------------------------

TEST_F(AlabontasTest, TheWindowAddsByBarcodeAtMostTheFreeQuantityAndWhatIsStillNeeded)
{
    const int a = Csomag_(100, QStringLiteral("A1"));
    const int masik = Terheles(Sarzs, 30, 0, 2);
    // Another charge holds 30 of A1, so the window can offer at most 70 of it.
    TerhelesAlabontas::Terhel_Csomagok_Mentese(masik, 0, Allapot(masik), {Uj(a, 30)}, {});
    const int b = Csomag_(20, QStringLiteral("B1"));
    // A second article, so that package M1 exists but does not belong to the charge.
    Exec("insert into cikk (kod, cikkszam, nev, raktar, cikk_csomag_tipus) values (3, 'M3', 'Más', 0, 100)");
    Csomag_(10, QStringLiteral("M1"), 3);
    const int t = Terheles(Sarzs, 90, 0, 2);
    std::unique_ptr<Tfrm_TerhelesAlabontas> w(CreateForm<Tfrm_TerhelesAlabontas>(nullptr));
    w->Beallitas(t, Tfrm_TerhelesAlabontas::ModHozzaadas);
    EXPECT_DOUBLE_EQ(w->ce_meg_szukseges->Value(), 90);
    EXPECT_TRUE(w->m_terheles->Text().contains(QStringLiteral("Cikk: P100 - Papír A")));
    // Plays one barcode entry: types the code into the input form and presses OK, then answers a
    // message box if Uzenet is given. With a null Uzenet no box is expected. The script is filled
    // first, because the click returns only after the forms have closed.
    auto Vonalkod = [&](const QString& Kod, const char* Uzenet) {
        TDialogScript s;
        s.ExpectForm(QStringLiteral("Tfrm_GetValue"), [&](TForm* f) {
            auto* d = qobject_cast<Tfrm_GetValue*>(f);
            d->e_str->SetEditingText(Kod);
            d->b_OK->click();
            return d->ModalResult();
        });
        if (Uzenet)
            s.Expect(QString::fromUtf8(Uzenet), QStringLiteral("OK"));
        w->btnVonalkodClick();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    };
    Vonalkod(QStringLiteral("A1"), nullptr);   // free 70 of the 90 needed
    Vonalkod(QStringLiteral("B1"), nullptr);   // 20, the rest
    Vonalkod(QStringLiteral("M1"), "Az igénylésen szereplő és a tekercs cikk nem egyezik!");
    Vonalkod(QStringLiteral("A1"), nullptr);   // nothing more needed: quantity 0
    // A1 with 70, B1 with 20 and A1 again with 0; the refused M1 adds no row.
    ASSERT_EQ(w->c_fogl->RecordCount(), 3);
    EXPECT_DOUBLE_EQ(w->ce_eddigi->Value(), 90);
    EXPECT_DOUBLE_EQ(w->ce_meg_szukseges->Value(), 0);
    // The last row is the empty second entry of A1, which is removed before saving.
    w->c_fogl->Last();
    EXPECT_DOUBLE_EQ(w->c_fogl->FieldByName(QStringLiteral("mennyiseg"))->AsFloat(), 0);
    w->btnTorlesClick();
    EXPECT_TRUE(w->btnMentesClick());
    // 30 from the other charge and 70 from this one use up the package completely.
    EXPECT_DOUBLE_EQ(Mezo("cikk_csomag", "szamitott_foglalas", a).toDouble(), 100);
    EXPECT_DOUBLE_EQ(Mezo("cikk_csomag", "szamitott_foglalas", b).toDouble(), 20);
    EXPECT_EQ(Megsertesek(), QStringList());
}

// Mode 2 on a roll-label installation: the machine list by site, "Mind
// leforgat" over reels reserved, free and already on a machine, "Leforgat"
// with nothing to do, a reel in a state that stops everything, a failure
// that stops the packages after it, and "Visszaforgat".
TEST_F(AlabontasTest, TheMachineButtonsAssignReelsAndTakeThemBack)
{
    tvxtest::TInstallationScope tekercses{431};
    // Replaces the machines and stores with a known set. Program 3 is not a printing press, so its
    // machine Polar must not appear in either list below; store 6 is the automatic one.
    Exec("delete from mgep; delete from program; delete from mrraktar;"
         "insert into program (kod, nev, nyomdagep, hely) values (1, 'Ofszet Csepel', true, 'Csepel'),"
         " (2, 'Ofszet Vác', true, 'Vác'), (3, 'Vágó', false, 'Csepel');"
         "insert into mgep (kod, nev, program) values (11, 'Heidelberg', 1), (12, 'Komori', 2), (13, 'Polar', 3),"
         " (14, 'Ryobi', 1);"
         "insert into mrraktar (kod, nev, raktartipus) values (5, 'Kézi', 1), (6, 'Automata', 2)");
    const int a = Csomag_(100, QStringLiteral("A1")), b = Csomag_(50, QStringLiteral("B1")),
              c = Csomag_(40, QStringLiteral("C1")), d = Csomag_(30, QStringLiteral("D1"));
    const int t = Terheles(Sarzs, 220, 0, 2);
    // The four quantities add up to the charge's 220, so the save accepts them all at once.
    TerhelesAlabontas::Terhel_Csomagok_Mentese(t, Tfrm_TerhelesAlabontas::ModHozzaadas, Allapot(t),
                                               {Uj(a, 100), Uj(b, 50), Uj(c, 40), Uj(d, 30)}, {});
    // b back to active, c already on machine 14.
    Conn()->ExecSQL(QStringLiteral("update cikk_csomag set allapot = 1 where kod = $1"), {b});
    // The window's save does not produce these two states, so they are written directly, each
    // followed by its log row.
    Conn()->ExecSQL(QStringLiteral("update cikk_csomag set allapot = 72, mgep_kod = 14 where kod = $1"), {c});
    Naplozas(b);
    Naplozas(c);
    // Gives state and machine of the four reels in one string, in the order of creation: "60:- 1:-
    // 72:14 60:-" means a and d reserved, b active, c on machine 14, and a dash where there is no
    // machine.
    auto Allapotok = [&] {
        return Conn()
            ->QueryValue(QStringLiteral("select string_agg(allapot || ':' || coalesce(mgep_kod::text, '-'), ' '"
                                        " order by kod) from cikk_csomag where kod in ($1, $2, $3, $4)"),
                         {a, b, c, d})
            .toString();
    };

    std::unique_ptr<Tfrm_TerhelesAlabontas> w(CreateForm<Tfrm_TerhelesAlabontas>(nullptr));
    w->Beallitas(t, Tfrm_TerhelesAlabontas::ModGep);
    EXPECT_FALSE(w->gb_gep->isHidden());
    EXPECT_TRUE(w->btnMentes->isHidden());
    EXPECT_EQ(w->btnMegsem->text(), QStringLiteral("Bezárás"));
    // Csepel is preselected: its printing machines only, by name.
    auto Gepek = [&] {
        QStringList g;
        for (w->qGep->First(); !w->qGep->Eof(); w->qGep->Next())
            g << w->qGep->FieldByName(QStringLiteral("nev"))->AsString();
        return g;
    };
    EXPECT_EQ(w->cb_hely->currentText(), QStringLiteral("Csepel"));
    EXPECT_EQ(Gepek(), (QStringList{"Heidelberg", "Ryobi"}));
    // The user picks "* Bármelyik *".
    w->cb_hely->setCurrentIndex(0);
    // Setting the index from code does not emit activated, which Qt sends only for a user's
    // choice, so the signal is sent by hand.
    Q_EMIT w->cb_hely->activated(0);
    EXPECT_EQ(Gepek(), (QStringList{"Heidelberg", "Komori", "Ryobi"}));
    ASSERT_EQ(w->c_fogl->RecordCount(), 4);
    // The window must also show the machine for a reel that was assigned before it was opened.
    w->c_fogl->Locate(QStringLiteral("csomag_kod"), c);
    EXPECT_EQ(w->c_fogl->FieldByName(QStringLiteral("mgep_nev"))->AsString(), QStringLiteral("Ryobi"));

    // 11 is Heidelberg, the name the questions below have to contain.
    w->lcb_gep->SetEditValue(11);
    {   // The question declined: nothing changes.
        TDialogScript s;
        s.Expect(QStringLiteral("Valóban leforgatja a tekercseket a gépre (Heidelberg)?"), QStringLiteral("Nem"),
                 TDialogScript::Exact);
        w->btnMindLeforgat->click();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(Allapotok(), "60:- 1:- 72:14 60:-");
    {   // A reel in an unfitting state stops "Mind leforgat" before anything is done.
        // d is the last of the four, so a and b staying unchanged shows that all states are
        // checked before the first reel is assigned.
        Conn()->ExecSQL(QStringLiteral("update cikk_csomag set allapot = 5 where kod = $1"), {d});
        Naplozas(d);
        TDialogScript s;
        s.Expect(QStringLiteral("Valóban leforgatja a tekercseket a gépre (Heidelberg)?"), QStringLiteral("Igen"));
        s.Expect(QStringLiteral("A tekercs állapota nem megfelelő!"), QStringLiteral("OK"), TDialogScript::Exact);
        w->btnMindLeforgat->click();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        EXPECT_EQ(Allapotok(), "60:- 1:- 72:14 5:-");
        // Put back, with its log row, so that the next step starts from the same four states.
        Conn()->ExecSQL(QStringLiteral("update cikk_csomag set allapot = 60 where kod = $1"), {d});
        Naplozas(d);
    }
    {   // b lies in an automatic store: a is assigned and committed, b fails, d is not reached.
        // Only b is moved. Since a keeps its new state after b's failure, each reel is evidently
        // committed on its own and not the whole list together.
        Conn()->ExecSQL(QStringLiteral("update cikk_csomag set mrraktar_kod = 6 where kod = $1"), {b});
        Naplozas(b);
        TDialogScript s;
        s.Expect(QStringLiteral("Valóban leforgatja a tekercseket a gépre (Heidelberg)?"), QStringLiteral("Igen"));
        s.Expect(QStringLiteral("A művelet meghiúsult. A hibaüzenet: A csomag automatikus raktárban van, ezért az adott"
                                " művelet nem végezhető el vele!\nKérem frissítse a nézetet!"),
                 QStringLiteral("OK"), TDialogScript::Exact);
        w->btnMindLeforgat->click();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        EXPECT_EQ(Allapotok(), "70:11 1:- 72:14 60:-");
        Conn()->ExecSQL(QStringLiteral("update cikk_csomag set mrraktar_kod = 5 where kod = $1"), {b});
        Naplozas(b);
    }
    {   // Every reel that can go goes; the one on machine 14 is skipped silently.
        TDialogScript s;
        s.Expect(QStringLiteral("Valóban leforgatja a tekercseket a gépre (Heidelberg)?"), QStringLiteral("Igen"));
        // The reel a, assigned in the failed round, keeps its state, so the button can be pressed
        // again after a failure.
        w->btnMindLeforgat->click();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        EXPECT_EQ(Allapotok(), "70:11 70:11 72:14 70:11");
    }
    w->c_fogl->Locate(QStringLiteral("csomag_kod"), b);
    // The window's own rows have to follow the assignment, as the buttons for single reels work on
    // the current row.
    EXPECT_EQ(w->c_fogl->FieldByName(QStringLiteral("mgep_nev"))->AsString(), QStringLiteral("Heidelberg"));
    {   // The current reel is already assigned: nothing to do.
        TDialogScript s;
        s.Expect(QStringLiteral("Valóban leforgatja a tekercset a gépre (Heidelberg)?"), QStringLiteral("Igen"),
                 TDialogScript::Exact);
        s.Expect(QStringLiteral("Nincs teendő!"), QStringLiteral("OK"), TDialogScript::Exact);
        w->btnLeforgat->click();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    {   // Taking b back: asked with its machine, reserved again.
        TDialogScript s;
        s.Expect(QStringLiteral("Valóban visszaforgatja a tekercset a gépről (Heidelberg)?"), QStringLiteral("Igen"),
                 TDialogScript::Exact);
        w->btnVisszaforgat->click();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        EXPECT_EQ(Allapotok(), "70:11 60:- 72:14 70:11");
    }
    {   // A reel on a machine (72) cannot be taken back from here.
        w->c_fogl->Locate(QStringLiteral("csomag_kod"), c);
        TDialogScript s;
        // Refused at once, without the question asked for b: c has state 72, and only 70 can be
        // taken back.
        s.Expect(QStringLiteral("A tekercs állapota nem \"leforgatott\"!"), QStringLiteral("OK"), TDialogScript::Exact);
        w->btnVisszaforgat->click();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        EXPECT_EQ(Allapotok(), "70:11 60:- 72:14 70:11");
    }
    EXPECT_EQ(Megsertesek(), QStringList());
}

// --- One package without a window ----------------------------------------------------------

TEST_F(AlabontasTest, OnePackageIsAssignedWithItsWholeFreeQuantityOrTheReasonComesBack)
{
    const QString e = QStringLiteral("A csomagok terheléshez rendelése nem sikerült:\r\n");
    const int a = Csomag_(100, QStringLiteral("A1"));
    const int t = Terheles(Sarzs, 150, 0, 2);
    QString hiba;
    // The test-only flag rolls everything back.
    const auto elotte = Ujjlenyomat();
    // The fourth argument is the test-only flag. The call still has to report success, since it
    // goes through the whole assignment before undoing it.
    EXPECT_TRUE(TerhelesAlabontas::Gyujtocsomag_Terheles(t, a, hiba, true, 0, 0, 60)) << hiba.toStdString();
    EXPECT_EQ(Eltero(elotte, Ujjlenyomat()), QStringList());
    EXPECT_TRUE(TerhelesAlabontas::Gyujtocsomag_Terheles(t, a, hiba, false, 0, 0, 60)) << hiba.toStdString();
    // The charge needs 150, but the package has only 100 free, so the whole 100 is assigned.
    EXPECT_DOUBLE_EQ(Ertek(QStringLiteral("select mennyiseg from terhel_csomag where terhel_kod = $1"), {t}).toDouble(), 100);
    EXPECT_EQ(Mezo("cikk_csomag", "allapot", a).toInt(), 60);
    EXPECT_DOUBLE_EQ(Mezo("terhel", "szamitott_foglalas", t).toDouble(), 100);
    EXPECT_EQ(Megsertesek(), QStringList());

    // A free package, so that in the cases using it only the charge can be the reason for refusal.
    // It serves two cases, which works because a refused call reserves nothing.
    const int szabad = Csomag_(10, QStringLiteral("S1"));
    Exec("insert into cikk (kod, cikkszam, nev, raktar, cikk_csomag_tipus) values (3, 'M3', 'Más', 0, 100)");
    const int mas = Csomag_(10, QStringLiteral("M1"), 3);
    const int anonim = Csomag_(10, QStringLiteral("N1"), Anonim);
    struct TEset {
        const char* Nev;
        int Terhel, Csomag;
        const char* Uzenet;
    };
    const TEset esetek[] = {
        {"already on a charge", Terheles(Sarzs, 10, 0, 2), a, "A csomag már hozzá van adva egy terheléshez!"},
        {"deleted charge", Terheles(Sarzs, 10, 0, 4), szabad, "A terhelés már törölt állapotú!"},
        {"issued charge", Terheles(Sarzs, 10, 10, 2), szabad, "A terhelés már ki lett adva!"},
        {"other article", Terheles(Sarzs, 10, 0, 2), mas, "Az igénylésen szereplő és a tekercs cikk nem egyezik!"},
        {"automatic article", Terheles(Anonim, 10, 0, 2), anonim, "A cikk nem alábontott (sarzs) típusú!"},
    };
    // hiba is not cleared between the cases, so every refusal has to replace the text of the one
    // before.
    for (const TEset& c : esetek) {
        SCOPED_TRACE(c.Nev);
        EXPECT_FALSE(TerhelesAlabontas::Gyujtocsomag_Terheles(c.Terhel, c.Csomag, hiba, false, 0, 0, 60));
        EXPECT_EQ(hiba, e + QString::fromUtf8(c.Uzenet));
    }
}

// --- The issue dialogs ----------------------------------------------------------------------

TEST_F(AlabontasTest, TheSingleIssueDialogHasNoRemarkOnThe251Family)
{
    // 375 stands for the installations that have the remark; 251 and 10252 both belong to the
    // family without it.
    for (int kod : {375, 251, 10252}) {
        SCOPED_TRACE(kod);
        tvxtest::TInstallationScope ny{kod};
        // The form is kept as a single instance, so it has to be freed before each round or it
        // would still be the one set up for the previous installation.
        Kiad::KiadFormFelszabaditas();
        TKiadForm* f = Kiad::KiadForm();
        EXPECT_EQ(Kiad::KiadForm(), f);   // one instance
        f->te_megjegyzes->SetText(QStringLiteral("Megjegyzés"));
        const bool van = kod == 375;
        EXPECT_EQ(f->te_megjegyzes->isHidden(), !van);
        // The editor holds the text in every round, even when hidden; Megjegyzes has to return
        // nothing then, so that an unseen remark is not passed on.
        EXPECT_EQ(f->Megjegyzes(), van ? QStringLiteral("Megjegyzés") : QString());
    }
    // Frees the form made for the last installation, so that a later user of KiadForm gets a new
    // one.
    Kiad::KiadFormFelszabaditas();
}

TEST_F(AlabontasTest, TheListDialogEditsOnlyQuantityAndRemarkAndDeletingTheLastRowCancels)
{
    TClientDataSet lista;
    for (const char* m : {"kod", "taskaszam", "NEV"})
        lista.FieldDefs().Add(QString::fromLatin1(m), m[0] == 'k' ? ftInteger : ftString, 30);
    lista.FieldDefs().Add(QStringLiteral("kiadni"), ftFloat);
    lista.FieldDefs().Add(QStringLiteral("ujmegjegyzes"), ftString, 50);
    lista.CreateDataSet();
    // Two rows, with 10 and 20 to issue; the fields left out stay null.
    for (int i = 1; i <= 2; ++i) {
        lista.Append();
        lista.FieldByName(QStringLiteral("kod"))->SetAsInteger(i);
        lista.FieldByName(QStringLiteral("kiadni"))->SetAsFloat(i * 10);
        lista.Post();
    }
    TDialogScript s;
    s.ExpectForm(QStringLiteral("TKiadListaForm"), [&](TForm* f) {
        auto* d = qobject_cast<TKiadListaForm*>(f);
        // Collects the fields of all editable columns, so a column that became editable by mistake
        // would show up in the comparison.
        QStringList szerkesztheto;
        for (int i = 0; i < d->tvTerhel->ColumnCount(); ++i)
            if (d->tvTerhel->Columns(i)->Options.Editing)
                szerkesztheto << d->tvTerhel->Columns(i)->DataBinding.FieldName;
        EXPECT_EQ(szerkesztheto, (QStringList{QStringLiteral("kiadni"), QStringLiteral("ujmegjegyzes")}));
        // The first deletion leaves one row and the dialog open. The second empties the list,
        // which has to set the result by itself, without a click on the cancel button.
        d->btnTorlesClick();
        EXPECT_EQ(d->ModalResult(), mrNone);
        d->btnTorlesClick();
        return d->ModalResult();
    });
    // The two questions come up while the form's step above is still running, but the script must
    // know them before the dialog opens.
    s.Expect(QStringLiteral("Valóban törli a kijelölt sort?"), QStringLiteral("Igen"));
    s.Expect(QStringLiteral("Valóban törli a kijelölt sort?"), QStringLiteral("Igen"));
    EXPECT_FALSE(KiadLista::KiadLista_Megnyitas(&lista));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    // The dialog works on the caller's own dataset, so the deletions are visible here even though
    // the call returned false.
    EXPECT_TRUE(lista.IsEmpty());
}

}  // namespace

}  // namespace test_terheles_alabontas
