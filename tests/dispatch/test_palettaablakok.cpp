// The pallet windows offscreen on the test server: the state station read
// by key events as a scanner types (unknown, inactive and active pallets,
// the state kept in locals.ini, a failed finished-goods intake shown), the
// pallet list's search and lock, the simple pallet's refusals and its
// pallet, and the job bag's dispatch list with its direction filter and the
// closing and reopening of the list; a pallet's info record and the
// finished-goods location pick.

#include "dispatch/dispatchinit.h"
#include "dispatch/instructions/diszpolistaform.h"
#include "dispatch/pallets/egyszeruraklapform.h"
#include "dispatch/pallets/getpalettak.h"
#include "dispatch/pallets/palettaallitoform.h"
#include "dispatch/pallets/palettainfoform.h"
#include "dispatch/pallets/palettainforecord.h"
#include "dispatch/instructions/ujidoform.h"
#include "finishedgoods/karucsomag_listaform.h"

#include "framework/tervixcommontools.h"
#include "framework/tervixdiszpodata.h"
#include "framework/tervixjogok.h"
#include "framework/tervixlocalappstore.h"
#include "hooks/dispatchhooks.h"
#include "jobbag/taskainfo.h"
#include "platform/core/inifile.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/cxverticalgrid.h"
#include "platform/gui/dialogs.h"
#include "tests/support/businesssuite.h"
#include "tests/support/raised.h"

#include <QAction>
#include <QTest>

#include <gtest/gtest.h>

#include "platform/core/utf8.h"
#include <memory>

namespace test_palettaablakok {

namespace {

// Every test gets a fresh fixture object, and SetUp puts the same small set of jobs, dispatch rows
// and pallets in place before it. The tables of warehouses, locations and stock articles are not
// among those SetUp clears, so a test that fills them has to delete their rows itself first.
class PalettaAblakok_ : public tvxtest::BusinessSuite {
protected:
    tvxtest::TInstallationScope FNyomda{431};
    tvxtest::TUserScope FUser{42, L("Teszt Elek")};
    // The rights list is shared by the whole process, and FelhasznaloJogai hands out a reference
    // to it. This copy is taken while the fixture is constructed, which is before SetUp overwrites
    // the list, so TearDown can put the former rights back.
    QList<int> FJogok = TervixJogok::FelhasznaloJogai();

    void SetUp() override
    {
        // Job 500 has three dispatch rows and job 501 none. Row 1 goes out and carries pallets 11
        // (active), 12 (statusz 20, locked) and 13 (inactive); row 2 comes in, is tied through
        // taskacikk 70 to finished-goods article 5, and carries pallet 21; row 3 is closed by its
        // ok flag and has no pallet. State 62 comes first by sorrend although 61 is the lower key.
        // The counts and keys expected in the tests all follow from these rows.
        Db().Exec(
            L("delete from szallit; delete from palettak; delete from autolog; delete from taska; delete from"
              " partner; delete from raklapok; delete from taskacikkek; delete from karucsomag;"
              " delete from tervixszotar where szuro = 'palettaallapot';"
              "insert into partner (code, company) values (7, 'Vevő Kft');"
              "insert into taska (szam, taskaszam, cim, partner, diszpoverzio) values (500, '2026/500', 'Naptár',"
              " 7, 0), (501, '2026/501', 'Üres', 7, 0);"
              "insert into tervixszotar (kod, szuro, nev, sorrend) values (61, 'palettaallapot', 'Raktárban', 2),"
              " (62, 'palettaallapot', 'Gyártásban', 1), (63, 'palettaallapot', 'Kiszállítható', 3);"
              "insert into raklapok (kod, megnevezes, tomeg_g) values (3, 'EUR', 20000);"
              "insert into taskacikkek (kod, taska, keszarucikkkod) values (70, 500, 5);"
              "insert into szallit (kod, taskaszam, tipus, pld, okdb, ki, koteg, alap, raklapsor, raklapfo,"
              " raklapkod, ekaer_suly, ceg, isz, varos, utca, sajat, datum, taskacikk, ok) values"
              " (1, 500, 1, 4000, 0, 'KI', 100, 4, 5, 9, 3, 2.5, 'Vevő Kft', '1111', 'Budapest', 'Fő u. 1', true,"
              " '2030-03-05 14:30', -1, false),"
              " (2, 500, 1, 500, 0, 'BE', 100, 4, 5, 9, 3, 2.5, 'Papír Zrt', '2000', 'Szentendre', 'Ipar u. 2',"
              " false, '2030-03-06 10:00', 70, false),"
              " (3, 500, 1, 100, 100, 'KI', 100, 4, 5, 9, 3, 2.5, 'Vevő Kft', '1111', 'Budapest', 'Fő u. 1',"
              " true, '2030-03-05 14:30', -1, true);"
              "insert into palettak (kod, diszpokod, sorszam, osszpaletta, alap, sor, csomag, koteg, darab, aktiv,"
              " statusz, allapot) values (11, 1, 1, 2, 4, 5, 0, 100, 0, true, 1, 62),"
              " (12, 1, 2, 2, 4, 5, 0, 100, 0, true, 20, 62), (13, 1, 3, 2, 4, 5, 0, 100, 0, false, 1, 62),"
              " (21, 2, 1, 1, 1, 1, 0, 100, 0, true, 1, 62)"));
        // Assigning through the returned reference replaces the whole list, so during a test the
        // user holds these rights and no others.
        TervixJogok::FelhasznaloJogai() = {1722, 2434, 2428, 73, 74};
    }
    void TearDown() override { TervixJogok::FelhasznaloJogai() = FJogok; }
    // Reads one value back as text, which lets a test compare several columns, joined in SQL, in a
    // single string. A bare boolean arrives as the word true or false.
    static QString E(const QString& sql) { return Conn()->QueryValue(sql).toString(); }

    // What a scanner does: the code typed into the focused barcode field and Enter.
    static void Olvasas(TPalettaAllitoForm& F, const QString& Kod)
    {
        // Selecting the old text first makes the typed code replace it. Without this the second
        // scan would be appended to the first one.
        F.eVonalkod->selectAll();
        QTest::keyClicks(F.eVonalkod, Kod);
        QTest::keyClick(F.eVonalkod, Qt::Key_Return);
    }
};

TEST_F(PalettaAblakok_, StationScansByKeyEvents)
{
    TPalettaAllitoForm f;
    // The state chosen here is the one that each accepted scan writes to the pallet, so it has to
    // be set before the first scan.
    f.cbAllapot->setCurrentIndex(f.cbAllapot->findData(61));
    // The five scans share one form, so each row also checks that nothing of the previous message
    // is left over. The locked pallet 12 reports its lock but keeps the green style, because its
    // state is set all the same; the first three codes change nothing.
    struct {
        const char* Kod;
        const char* Elso;
        const char* Stilus;
    } esetek[] = {{"abc", "ISMERETLEN VONALKÓD!", "styleKozepKitty"},
                  {"999", "ISMERETLEN VONALKÓD!", "styleKozepKitty"},
                  {"13", "INAKTÍV RAKLAPCÍMKE!", "styleKozepKitty"},
                  {"12", "Z Á R O L T!", "styleZold"},
                  {"11", "Táska: 2026/500. Vevő Kft - Naptár", "styleZold"}};
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.Kod);
        Olvasas(f, QString::fromUtf8(e.Kod));
        EXPECT_EQ(f.mInfo->toPlainText().section(QLatin1Char('\n'), 0, 0), QString::fromUtf8(e.Elso));
        EXPECT_EQ(f.mInfo->property("stilus").toString(), QString::fromLatin1(e.Stilus));
        EXPECT_EQ(f.eVonalkod->selectedText(), f.eVonalkod->text()) << "ready for the next scan";
    }
    // Utolso still holds the last scan, pallet 11. Its row is delivered by the house itself (sajat
    // is true) and its deadline lies years ahead, hence the later class instead of today's.
    EXPECT_EQ(f.Utolso.Cel, L("KÉSŐBBI SAJÁT"));
    EXPECT_EQ(E(L("select string_agg(kod || ':' || allapot, ' ' order by kod) from palettak")),
              L("11:61 12:61 13:62 21:62"))
        << "the locked pallet too, the inactive one not";
    // Pallets 12 and 11 each moved from 62 to 61, which makes two log rows. Pallet 13 was refused
    // and left none.
    EXPECT_EQ(E(L("select count(*) from autolog where tipus = 10 and allapot = 61")), L("2"));
    Olvasas(f, L("11"));
    EXPECT_EQ(E(L("select count(*) from autolog where tipus = 10 and allapot = 61")), L("2")) << "no change, no row";

    // The state goes into locals.ini when the station is hidden and comes back.
    f.Show();
    // Hiding is what triggers the save, and a form can be hidden only after it was shown, hence
    // the Show just before.
    f.Hide();
    EXPECT_EQ(
        TervixLocalAppStore::GlobalLocalAppStore()->LocalIni()->ReadInteger(L("Palettaallito"), L("defaallapot"), 0),
        61);
    // The second form is neither shown nor told a state, so its 61 can come only from the stored
    // setting read during construction.
    TPalettaAllitoForm g;
    EXPECT_EQ(g.Allapot(), 61);
}

// A pallet of a finished-goods article whose intake fails shows the failure
// instead of the finished-goods text.
TEST_F(PalettaAblakok_, FailedFinishedGoodsIntakeIsShown)
{
    TPalettaAllitoForm f;
    QList<int> bevett;
    // The intake procedure is a replaceable global. The old one is kept because the lambdas below
    // capture local variables by reference and must not stay installed once this test has
    // returned.
    const auto regi = PalettaAllomas::KeszaruBevetelProc;
    // The failing run comes first on purpose: a failed intake leaves no package behind, so the
    // same pallet is offered for intake again in the second run. That is why bevett ends up
    // holding 21 twice.
    for (bool sikeres : {false, true}) {
        SCOPED_TRACE(sikeres);
        PalettaAllomas::KeszaruBevetelProc = [&](int Paletta) {
            bevett << Paletta;
            return sikeres;
        };
        Olvasas(f, L("21"));
        EXPECT_EQ(f.eCel->text(), sikeres ? L("KÉSZÁRU") : QString());
        EXPECT_EQ(f.mInfo->toPlainText().contains(L("A KÉSZÁRU BEVÉTELEZÉS NEM SIKERÜLT!")), !sikeres);
        EXPECT_EQ(f.mInfo->property("stilus").toString(), sikeres ? L("styleZold") : L("styleKozepKitty"));
    }
    PalettaAllomas::KeszaruBevetelProc = regi;
    EXPECT_EQ(bevett, (QList<int>{21, 21}));
    // With its package there is nothing to take in.
    Conn()->ExecSQL(L("insert into karucsomag (kod, cikk, mennyiseg, csomagszam) values (1, 5, 100, '21')"));
    // The package inserted above carries the pallet's key as its csomagszam, which marks pallet 21
    // as taken in already. The station must then show the finished-goods destination without
    // calling the procedure, so any call at all fails the test.
    PalettaAllomas::KeszaruBevetelProc = [&](int) {
        ADD_FAILURE() << "taken in twice";
        return false;
    };
    Olvasas(f, L("21"));
    EXPECT_EQ(f.eCel->text(), L("KÉSZÁRU"));
    PalettaAllomas::KeszaruBevetelProc = regi;
}

TEST_F(PalettaAblakok_, PalletListSearchesAndLocks)
{
    TPalettaInfoForm f;
    f.cbTaskaszam->setChecked(true);
    f.eTaskaszam->setText(L("2026/500"));
    f.btnStartClick();
    // Job 500 has four pallets. Pallet 13 is inactive, which leaves 11, 12 and 21.
    EXPECT_EQ(f.Palettak->RecordCount(), 3) << "the active ones";
    f.cbCsakAktiv->setChecked(false);
    // Pallet 12 alone has statusz 20, while 11, 13 and 21 share statusz 1, so a filter on the
    // locked value finds a single pallet.
    f.cbStatusz->setChecked(true);
    f.btnStartClick();
    EXPECT_EQ(f.Palettak->RecordCount(), 1);
    f.cbStatusz->setChecked(false);
    f.cbCsakAktiv->setChecked(true);
    // Row 2 is the one with its deadline on the 6th of March, and 21 is its one pallet. The
    // fixture leaves felpakolas empty in every row, so the match comes from datum.
    f.cbDatum->setChecked(true);
    f.deTol->setDate(QDate(2030, 3, 6));
    f.deIg->setDate(QDate(2030, 3, 6));
    f.btnStartClick();
    EXPECT_EQ(f.Palettak->RecordCount(), 1);
    f.cbDatum->setChecked(false);
    f.btnStartClick();
    // Records are picked by their position in the list, not by key. The date filter was removed
    // just before so that 11 and 12 are the first two again.
    f.tvPalettak->Controller()->SelectRecords({0, 1});
    TDialogScript s;
    // The answer has to be scripted before Zarolas is called, because the question is modal and
    // would otherwise wait for a user.
    s.Expect(L("Valóban zárol/felold 2 palettát?"), L("Igen"));
    f.Zarolas();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    // One command works in both directions, deciding for each pallet by itself: 11 goes from 1 to
    // 20 and is locked, 12 goes from 20 back to 1.
    EXPECT_EQ(E(L("select string_agg(kod || ':' || statusz, ' ' order by kod) from palettak where kod in (11, 12)")),
              L("11:20 12:1"));
}

// The day search over three days by either date: the first and the last
// minute of both end days are in, the minutes just outside are not, the
// same rows as the dates' day parts compared.
TEST_F(PalettaAblakok_, TheDaySearchTakesWholeEndDaysByEitherDate)
{
    // Rows 41 to 45 sit on both sides of each limit, and the two date columns are shifted against
    // each other so that filtering by the wrong one gives other keys. The .999 fractions catch an
    // upper limit written as 23:59:59, which would lose the last second of the day. Row 45 has no
    // dates and must not be found by either. Each row g gets one pallet with the key 100 + g.
    Db().Exec(L("insert into szallit (kod, taskaszam, tipus, pld, okdb, datum, felpakolas) values"
                " (41, 501, 1, 10, 0, '2030-03-04 23:59:59', '2030-03-05 00:00'),"
                " (42, 501, 1, 10, 0, '2030-03-05 00:00', '2030-03-07 23:59:59.999'),"
                " (43, 501, 1, 10, 0, '2030-03-07 23:59:59.999', '2030-03-08 00:00'),"
                " (44, 501, 1, 10, 0, '2030-03-08 00:00', '2030-03-04 23:59:59.999'),"
                " (45, 501, 1, 10, 0, null, null);"
                "insert into palettak (kod, diszpokod, sorszam, osszpaletta, alap, sor, csomag, koteg, darab, aktiv,"
                " statusz, allapot) select 100 + g, g, 1, 1, 1, 1, 0, 100, 0, true, 1, 62 from generate_series(41, 45) g"));
    TPalettaInfoForm f;
    f.cbDatum->setChecked(true);
    f.deTol->setDate(QDate(2030, 3, 5));
    f.deIg->setDate(QDate(2030, 3, 7));
    // The keys are joined in the order in which the list delivers them, without sorting, so the
    // comparisons below check the order of the rows as well.
    const auto talalt = [&f] {
        f.btnStartClick();
        QStringList k;
        for (f.Palettak->First(); !f.Palettak->Eof(); f.Palettak->Next())
            k << f.Palettak->FieldByName(L("kod"))->AsString();
        return k.join(L(","));
    };
    // The reference answer casts the column to a date inside the database. The column name is
    // inserted as text because SQL parameters can stand for values but not for names.
    const auto napresz = [](const char* Oszlop) {
        return E(L("select string_agg(p.kod::text, ',' order by p.kod) from palettak p join szallit s on s.kod ="
                   " p.diszpokod where p.aktiv and s.%1::date between '2030-03-05' and '2030-03-07'")
                     .arg(L(Oszlop)));
    };
    f.rbSzallitas->setChecked(true);
    // By datum the window from the 5th to the 7th holds row 1 (pallets 11 and 12, as 13 is
    // inactive), row 2 (21), and rows 42 and 43. Row 41 is one second too early and row 44 starts
    // with the 8th.
    EXPECT_EQ(talalt(), L("11,12,21,142,143"));
    EXPECT_EQ(talalt(), napresz("datum"));
    f.rbFelpakolas->setChecked(true);
    // By felpakolas row 41 lies exactly on the opening midnight and row 42 in the last millisecond
    // of the 7th, so both are in. Row 43 falls on the next midnight and row 44 just before the
    // first.
    EXPECT_EQ(talalt(), L("141,142"));
    EXPECT_EQ(talalt(), napresz("felpakolas"));
}

TEST_F(PalettaAblakok_, SimplePalletRefusalsAndItsPallet)
{
    {
        TDialogScript s;
        s.Expect(L("Lezárt diszpósor!"), L("OK"));
        EXPECT_FALSE(EgyszeruRaklap::EgyszeruRaklapMegnyitas(3));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    {
        TDialogScript s;
        s.Expect(L("VIGYÁZAT, BESZÁLLÍTÁS!"), L("Nem"));
        // The warning about an incoming delivery is a question. Answering no must make the call
        // report that no pallet was made.
        EXPECT_FALSE(EgyszeruRaklap::EgyszeruRaklapMegnyitas(2));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    TEgyszeruRaklapForm f;
    f.Betoltes(1);
    // The form proposes 100, the koteg of row 1. The test replaces it with 4 so that the totals
    // below stay easy to work out.
    EXPECT_EQ(f.seProdukcio->value(), 100);
    f.seProdukcio->setValue(4);
    {
        TDialogScript s;
        s.Expect(L("Érvénytelen mennyiség!"), L("OK"));
        // The number of sheets has not been entered yet, so OK must refuse. Paletta staying 0
        // afterwards shows that nothing was stored.
        f.btnOKClick();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(f.Paletta, 0);
    // A sheet count shows whole and grouped; a fraction is rounded away.
    f.seIvszam->setValue(999.6);
    // The grouping character can be a no-break space depending on the locale, so it is turned into
    // a plain space before comparing.
    EXPECT_EQ(f.seIvszam->text().replace(QChar(0xA0), u' '), L("1 000"));
    // 1,000 sheets of 4 productions of 2.5 g on a 20,000 g pallet: 30 kg.
    f.btnOKClick();
    // An ASSERT is used because the query below searches by this key and would tell nothing with a
    // key of 0.
    ASSERT_NE(f.Paletta, 0);
    // The serial is 3 although pallet 13 already has it, since an inactive pallet's serial is free
    // again. The total is 1 because one pallet of 1,000 x 4 pieces covers the 4,000 ordered. 62 is
    // the first state by sorrend.
    EXPECT_EQ(E(L("select sorszam || ':' || osszpaletta || ':' || sor::int || '/' || koteg::int || ':' || suly || ':' "
                  "|| allapot"
                  " from palettak where kod = ")
                + QString::number(f.Paletta)),
              L("3:1:1000/4:30.000:62"));
}

TEST_F(PalettaAblakok_, DispatchListFilterAndListClosing)
{
    {
        TDialogScript s;
        s.Expect(L("A táskához nincs szállítási utasítás!"), L("OK"));
        Diszpolista::DiszpolistaMegnyitas(501);
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    TDiszpolistaForm f;
    ASSERT_TRUE(f.Megnyitas(500));
    EXPECT_EQ(f.SQL->RecordCount(), 3);
    f.IranySzures(L("BE"));
    EXPECT_EQ(f.SQL->RecordCount(), 1);
    f.IranySzures(L("KI"));
    // Rows 1 and 3 go out. The closed row 3 stays in the list, so closing a row does not hide it
    // from the filter.
    EXPECT_EQ(f.SQL->RecordCount(), 2);
    f.IranySzures(QString());
    f.pcLapok->setCurrentWidget(f.tsPalettak);
    EXPECT_EQ(f.Palettak->RecordCount(), 2) << "the active pallets of the first row";

    // The form is never shown here, so isVisible would be false for every button. isVisibleTo asks
    // whether the button would appear if the form did.
    EXPECT_TRUE(f.btnLezaras->isVisibleTo(&f));
    // The same call closes and reopens the list. The version goes up on closing and stays on
    // reopening: 0 to 1, still 1, then 2 on the second closing.
    f.SzallitasiListaValtas();
    EXPECT_EQ(E(L("select lezartdiszpo || ':' || diszpoverzio from taska where szam = 500")), L("true:1"));
    EXPECT_EQ(f.lblVerzio->text(), L("1 - Lezárt"));
    // bool_or being false proves that no row of the job is left editable. After the reopening
    // bool_and is used instead, which is true only when no row was missed.
    EXPECT_EQ(E(L("select bool_or(szerkesztes) from szallit where taskaszam = 500")), L("false"));
    f.SzallitasiListaValtas();
    EXPECT_EQ(E(L("select lezartdiszpo || ':' || diszpoverzio from taska where szam = 500")), L("false:1"));
    EXPECT_EQ(E(L("select bool_and(szerkesztes) from szallit where taskaszam = 500")), L("true"));
    f.SzallitasiListaValtas();
    EXPECT_EQ(E(L("select diszpoverzio from taska where szam = 500")), L("2"));
}

// On a list that is not fully editable "Módosítás" opens the quick edit:
// "+30 perc" and OK store the deadline half an hour later, "Mégsem" stores
// nothing, "Most" sets it to now, and a row gone meanwhile is reported.
TEST_F(PalettaAblakok_, TheQuickEditMovesADispatchsDeadline)
{
    TDiszpolistaForm f;
    ASSERT_TRUE(f.Megnyitas(500));
    f.SetTeljesModositas(false);
    EXPECT_TRUE(f.btnModositas->isEnabled());
    const auto datum = [] { return E(L("select to_char(datum, 'YYYY-MM-DD HH24:MI') from szallit where kod = 1")); };
    // The lambda returns nothing because ASSERT_TRUE may be used only in a function returning
    // void. A failed ASSERT leaves just the lambda, not the whole test.
    const auto szerkesztes = [&f](std::function<TModalResult(TUjIdoForm*)> Valasz) {
        // The button edits the current row of the list, so row 1 is made current again before each
        // round.
        ASSERT_TRUE(f.SQL->Locate(L("kod"), 1));
        TDialogScript s;
        // This callback plays the user while the dialog is open, and the value it returns closes
        // the dialog as OK or as cancel.
        s.ExpectForm(QStringLiteral("TUjIdoForm"), [Valasz](TForm* d) {
            auto* u = static_cast<TUjIdoForm*>(d);
            EXPECT_EQ(u->Caption(), L("Módosítás"));
            return Valasz(u);
        });
        f.btnModositas->click();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    };
    szerkesztes([](TUjIdoForm* u) {
        u->btnPlusz30->click();
        return TModalResult(mrOk);
    });
    EXPECT_EQ(datum(), L("2030-03-05 15:00"));
    szerkesztes([](TUjIdoForm* u) {
        u->btnPlusz30->click();
        return TModalResult(mrCancel);
    });
    EXPECT_EQ(datum(), L("2030-03-05 15:00"));
    szerkesztes([](TUjIdoForm* u) {
        u->btnMost->click();
        return TModalResult(mrOk);
    });
    // The button takes the current time a moment before the query runs, so the two are compared
    // with a minute's leeway instead of exactly.
    EXPECT_EQ(E(L("select abs(extract(epoch from datum - localtimestamp)) < 60 from szallit where kod = 1")), L("true"));

    // Gone meanwhile.
    ASSERT_TRUE(f.SQL->Locate(L("kod"), 2));
    // The row disappears behind the back of the list, which still has it as its current record.
    // The edit must therefore look the row up again and report that it is gone.
    Db().Exec(L("delete from palettak where diszpokod = 2; delete from szallit where kod = 2"));
    TDialogScript s;
    s.Expect(L("A diszpo nem található!"), L("OK"), TDialogScript::Exact);
    f.btnModositas->click();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

// The job bag's pallet button, the info window's dispatch button and the
// pallet pick's editor button reach these windows once the subsystem is up.
TEST_F(PalettaAblakok_, TheWaitingCallsReachTheWindows)
{
    // This call connects the hooks used below to the real windows, so it has to come before any of
    // them is called.
    DispatchInit::Initialization();
    TDialogScript s;
    // The expectations stand in the order of the three calls: row 3 has no pallets, job 501 has no
    // dispatch rows, and row 2 is an incoming delivery whose warning is declined.
    s.Expect(L("A diszpósorhoz nincs még paletta!"), L("OK"));
    s.Expect(L("A táskához nincs szállítási utasítás!"), L("OK"));
    s.Expect(L("VIGYÁZAT, BESZÁLLÍTÁS!"), L("Nem"));
    DispatchHooks.DiszpoRaklapokProc(3);
    TaskaInfo::AblakProcok[L("DiszpoBtn")](L("2026/501"), 501);
    GetPalettak::RaklapcimkeProc(2);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

// The package list's "Részletek..." of the pallet menu opens the current
// package's pallet record, and "Mozgatás" the location picker, once the
// subsystem is up.
TEST_F(PalettaAblakok_, ThePackageListsPalletDetailsAndMoveOpenTheirWindows)
{
    DispatchInit::Initialization();
    Db().Exec(L("delete from karucikk; delete from karurakhely; delete from karuraktar;"
                "insert into karuraktar (kod, nev) values (4, 'Késztermék raktár');"
                "insert into karurakhely (kod, nev, raktar) values (41, 'A-01', 4);"
                "insert into karucikk (kod, partner, cikkszam, nev) values (5, 7, 'K-5', 'Naptár');"
                "insert into karucsomag (kod, cikk, csomagszam, raktar, rakhely, mennyiseg, aktiv, paletta)"
                " values (301, 5, 'CS-1', 4, 41, 10, 1, 11)"));
    // The rights set in SetUp are replaced by the single one used for this window. TearDown
    // restores the original list, not the one from SetUp.
    TervixJogok::FelhasznaloJogai() = {1820};
    std::unique_ptr<TfrmKaruCsomag_Lista> f(CreateForm<TfrmKaruCsomag_Lista>(nullptr));
    f->Init();
    // Clearing the conditions before the search keeps any preset filter from hiding package 301.
    f->btnFeltetelekTorleseClick();
    f->btnStartClick();
    ASSERT_TRUE(f->qData->Locate(QStringLiteral("kod"), 301, {}));
    ASSERT_TRUE(f->actRaklapReszletek->isEnabled());
    QString azonosito;
    TDialogScript s;
    // The window exists only while the callback runs, so what it shows is copied into azonosito
    // and checked later. "11 0" means pallet 11 with a record that is not empty.
    s.ExpectForm(L("TfrmPalettaInfo_Item"), [&](TForm* w) {
        auto* r = qobject_cast<TfrmPalettaInfo_Item*>(w);
        azonosito = QStringLiteral("%1 %2").arg(r->FPaletta).arg(r->Info->IsEmpty());
        return mrCancel;
    });
    f->actRaklapReszletek->trigger();
    // The second expectation is added only after the first window has been closed again, and the
    // same script reports on both.
    s.ExpectForm(L("TTervixSQLFuttatasForm"), [](TForm* w) {
        EXPECT_EQ(w->windowTitle(), L("Rakhely választás"));
        return mrCancel;
    });
    f->btnMozgatas->click();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(azonosito, L("11 0"));
    EXPECT_EQ(Db().QueryValue(L("select rakhely from karucsomag where kod = 301")), L("41")) << "a cancelled pick moves nothing";
}

}  // namespace

// The info record: the pallet list's columns that the record has, the
// quantity on the pallet computed, the state's name; a pallet whose
// instruction is gone shows an empty record; key 0 is refused.
TEST_F(PalettaAblakok_, ThePalletInfoRecordFollowsTheListsColumns)
{
    TfrmPalettaInfo_Item f;
    f.Init(11);
    QStringList sorok;
    // All rows of the vertical grid are flattened into one text of caption=value pairs, so the
    // checks do not depend on the order of the rows. The 2000 pieces come from (4 x 5 + 0) x 100 +
    // 0.
    for (int i = 0; i < f.vgInfo->RowCount(); ++i)
        sorok << f.vgInfo->RowCaption(i) + L("=") + f.vgInfo->RowText(i);
    const QString s = sorok.join(L("|"));
    for (const char* v : {"Azonosító=11", "Táskaszám=2026/500", "Megrendelő=Vevő Kft", "Munka=Naptár",
                          "Címzett=Vevő Kft", "Állapot=Gyártásban", "Sorszám=1", "Raklapon db=2000"})
        EXPECT_TRUE(s.contains(L(v))) << v << "\n" << s.toStdString();
    EXPECT_FALSE(s.contains(L("Felpakolás="))) << "the list's own computed columns have no row";

    Conn()->ExecSQL(L("delete from szallit where kod = 2"));
    // The same form is loaded again, which also proves that the values of pallet 11 do not linger.
    // Pallet 21 still exists; only its dispatch row was deleted.
    f.Init(21);
    EXPECT_TRUE(f.Info->IsEmpty());
    EXPECT_EQ(tvxtest::RaisedMessage([] { PalettaInfoRecord::PalettaInfoMegnyitas(0, nullptr); }),
              L("Hibás azonosító (0)!"));
}

// The location pick gives the chosen location's key; cancelled, the key stays 0.
TEST_F(PalettaAblakok_, TheLocationPickReturnsTheChosenLocation)
{
    Db().Exec(L("delete from karurakhely; delete from karuraktar;"
                "insert into karuraktar (kod, nev) values (4, 'Késztermék raktár');"
                "insert into karurakhely (kod, nev, raktar) values (41, 'A-01', 4)"));
    int rakhely = 0;
    {
        TDialogScript s;
        // Closing the window by its box counts as cancelling: the function returns false and
        // leaves the reference parameter at its starting value.
        s.ExpectForm(L("TTervixSQLFuttatasForm"), TDialogScript::CloseBox);
        EXPECT_FALSE(PalettaInfoRecord::KeszaruRakhelyValasztas(rakhely, nullptr));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(rakhely, 0);
    {
        TDialogScript s;
        // Nothing is selected before OK. The table holds a single location, so the current row can
        // only be 41.
        s.ExpectForm(L("TTervixSQLFuttatasForm"), [](TForm*) { return mrOk; });
        EXPECT_TRUE(PalettaInfoRecord::KeszaruRakhelyValasztas(rakhely, nullptr));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(rakhely, 41);
}

}  // namespace test_palettaablakok
