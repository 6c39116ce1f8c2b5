// The job-bag editor's cheque page on the test server: identifier ranges
// above every other cheque's (the first from 1, a re-reservation asked for
// and not counting its own old range, 0 pieces), new and copied cheques,
// the delete question, the data sheet, and the page installed by the
// cheque switch and loaded with the job bag; the editor's strict-serial
// buttons opening their windows; the security-printing installation's
// extension of the editor.
#include "finishedgoods/dmvirelgyek.h"
#include "finishedgoods/finishedgoodsinit.h"
#include "finishedgoods/virel_csekkform.h"
#include "tests/jobbag/jobbagsuite.h"
#include "tests/support/zarvaras.h"

#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervix_zarolasok.h"
#include "framework/tervixjogok.h"
#include "framework/tervixformunit.h"
#include "jobbag/jobbaginit.h"
#include "jobbag/taska.h"
#include "platform/db/fields.h"
#include "platform/editors/editors.h"
#include "platform/gui/dialogs.h"
#include "tests/support/pdfpreview.h"
#include "tests/support/szovegelonezet.h"

#include <QAbstractButton>

#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include "platform/core/utf8.h"

namespace test_csekk {

namespace {

// The tests share one fixture: an empty cheque table and the job bag the suite makes, which they
// reach as number 55 or as 2026/55. Other job bag numbers, such as 77, appear just as values in
// cheque rows.
class Csekkek : public jobbagteszt::JobbagSuite {
protected:
    void SetUp() override
    {
        // The suite's own set-up runs first, so the statements below meet its finished state.
        JobbagSuite::SetUp();
        // A reservation depends on the cheques already stored, so a leftover row would shift the
        // expected numbers. Deleting rows does not restart the key sequence, which is why the
        // tests use the keys Uj returns and not fixed ones.
        Db().Exec(L("delete from csekk; insert into allapot (kod, nev) values (10, 'Új');"));
        Taska();
    }
    // Inserts a cheque straight into the table, past the page, and returns the key the server gave
    // it. A Tol and Ig of 0 stand for a cheque without a range. Inside the function the parameter
    // Taska hides the fixture's method of the same name.
    static int Uj(int Taska, int Pld, int Tol, int Ig)
    {
        return Conn()
            ->QueryValue(L("insert into csekk (taska, cim, pld, szamtol, szamig) values ($1, 'Csekk', $2, $3, $4)"
                           " returning kod"),
                         {Taska, Pld, Tol, Ig})
            .toInt();
    }
    // Reads the stored row and not a dataset, so it shows what reached the server. The two numbers
    // come back joined by a bar with a line end, as in "1|500\n".
    static std::string Tartomany(int Kod)
    {
        return R(L("select szamtol, szamig from csekk where kod = ") + QString::number(Kod));
    }
};

TEST_F(Csekkek, RangesStartAboveEveryOtherChequeAndNeverCountTheirOwn)
{
    const int a = Uj(55, 500, 0, 0);
    // No other cheque holds a number, so the start is 0 + 1 = 1 and the end is 1 + 500 - 1 = 500.
    EXPECT_EQ(VirelCsekk::SzamtartomanyFoglalas(a, 500), 1);
    EXPECT_EQ(Tartomany(a), "1|500\n") << "the first reservation ever";
    // This range belongs to another job bag and has the highest end, 1000. The next reservation
    // for job bag 55 must therefore give 1000 + 1 = 1001 up to 1001 + 500 - 1 = 1500.
    const int b = Uj(77, 10, 991, 1000);
    const int c = Uj(55, 500, 0, 0);
    EXPECT_EQ(VirelCsekk::SzamtartomanyFoglalas(c, 500), 1001);
    EXPECT_EQ(Tartomany(c), "1001|1500\n") << "whatever job bag holds the 1000";
    // The cheque now holds 1001 to 1500 itself. The highest end among the others is still 1000, so
    // the start stays 1001 and the end shrinks to 1001 + 20 - 1 = 1020. Counting its own range
    // would have given 1501.
    EXPECT_EQ(VirelCsekk::SzamtartomanyFoglalas(c, 20), 1001) << "its own old range is not counted";
    EXPECT_EQ(Tartomany(c), "1001|1020\n");
    // The highest end among the others is now 1020, so the start is 1021 and the end 1021 + 0 - 1
    // = 1020. An end one below the start is how an empty range is stored.
    EXPECT_EQ(VirelCsekk::SzamtartomanyFoglalas(a, 0), 1021);
    EXPECT_EQ(Tartomany(a), "1021|1020\n") << "0 pieces: M + 1 … M";
    // The neighbour's row must come through all four reservations unchanged.
    EXPECT_EQ(Tartomany(b), "991|1000\n");
}

TEST_F(Csekkek, TwoWorkstationsNeverReserveOverlappingRanges)
{
    // The other workstation reserves 1-400 and has not committed yet when
    // this one reserves for its own cheque.
    const int a = Uj(77, 400, 0, 0);
    // Both cheques are stored before the table is locked, because in PostgreSQL an insert from
    // another connection would wait for that lock.
    const int b = Uj(55, 100, 0, 0);
    std::unique_ptr<TPgConnection> masik = Db().Connect();
    masik->StartTransaction();
    // This lock mode conflicts with itself and with writes from other connections, and it is held
    // until the transaction ends. Plain reads still pass, so a reservation that merely read the
    // table would see no taken range and start at 1, inside 1-400.
    masik->ExecSQL(L("lock table csekk in share row exclusive mode"));
    masik->ExecSQL(L("update csekk set szamtol = 1, szamig = 400 where kod = $1"), {a});
    // The helper thread writes this flag and the test reads it after join(), so it needs no
    // further protection.
    bool varakozott = false;
    // The main thread is about to block inside the reservation, so the commit that frees it has to
    // come from a second thread. The commit follows whatever ZarraVar returns, otherwise the main
    // thread could wait for ever. From here on the second connection is used by this thread alone.
    std::thread szal([&] {
        varakozott = tvxtest::ZarraVar(masik.get(), Conn());
        masik->Commit();
    });
    // Returns after the other transaction has committed and its end, 400, can be seen. The result
    // is 400 + 1 = 401, ending at 401 + 100 - 1 = 500.
    const int tol = VirelCsekk::SzamtartomanyFoglalas(b, 100);
    szal.join();
    EXPECT_TRUE(varakozott) << "the reservation waits for the other one";
    EXPECT_EQ(tol, 401);
    EXPECT_EQ(Tartomany(b), "401|500\n");
}

TEST_F(Csekkek, ThePageAddsCopiesDeletesAndReservesAfterAsking)
{
    std::unique_ptr<TVirel_csekkForm> f(CreateForm<TVirel_csekkForm>(nullptr));
    // Gives another job bag the range up to 1000, so the page's first reservation has to start at
    // 1001.
    Uj(77, 10, 1, 1000);
    f->Betoltes(55);
    // Starts a new row in the page's dataset. The test fills in title, pieces and code but never
    // the job bag; the 55 in the saved row comes from the number given to Betoltes.
    f->btnUjClick();
    f->qCsekk->FieldByName(L("cim"))->SetAsString(L("Sárga csekk"));
    f->qCsekk->FieldByName(L("pld"))->SetAsInteger(300);
    f->qCsekk->FieldByName(L("tc"))->SetAsString(L("51"));
    // The row has no range yet, so no question is scripted for this click. It stores the unsaved
    // row together with its range: 1001 + 300 - 1 = 1300.
    f->btnSzamtartomanyClick();
    EXPECT_EQ(R(L("select taska, cim, pld, szamtol, szamig, tc from csekk where taska = 55")),
              "55|Sárga csekk|300|1001|1300|51\n")
        << "the new cheque takes the job bag and its range is saved at once";
    // The open dataset has to show the new range as well, not just the table.
    EXPECT_EQ(f->qCsekk->FieldByName(L("szamig"))->AsInteger(), 1300);

    TDialogScript s;
    // The cheque holds a range by now, so the same button asks first. After No the stored start
    // must still be 1001.
    s.Expect(L("Új számtartományt foglal le?"), L("Nem"));
    f->btnSzamtartomanyClick();
    EXPECT_EQ(R(L("select szamtol from csekk where taska = 55")), "1001\n");

    // The copy takes over title, pieces and code but not the numbers, since two cheques with one
    // range would carry the same identifiers. Mentes then stores it, and ordering by key lists the
    // original first.
    f->btnMasolasClick();
    EXPECT_EQ(f->qCsekk->FieldByName(L("cim"))->AsString(), L("Sárga csekk"));
    EXPECT_EQ(f->qCsekk->FieldByName(L("szamtol"))->AsInteger(), 0) << "a copy starts without a range";
    f->Mentes();
    EXPECT_EQ(R(L("select cim, pld, szamtol, szamig, tc from csekk where taska = 55 order by kod")),
              "Sárga csekk|300|1001|1300|51\nSárga csekk|300|0|0|51\n");

    f->Betoltes(55);
    // Which of the two cheques is last does not matter, because the test counts the rows left and
    // does not look at their content.
    f->qCsekk->Last();
    s.Expect(L("Valóban törli a kijelölt sort?"), L("Nem"));
    f->btnTorlesClick();
    // The job bag has two cheques. No must keep both and Yes must remove one, so a count of 1
    // proves both answers; had No deleted as well, the count would be 0.
    s.Expect(L("Valóban törli a kijelölt sort?"), L("Igen"));
    f->btnTorlesClick();
    EXPECT_EQ(R(L("select count(*) from csekk where taska = 55")), "1\n");
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

TEST_F(Csekkek, TheDataSheetPrintsTheJobBagAndEveryCheque)
{
    // Collects the text of each print run in Futasok, so it has to exist before the print button
    // is clicked.
    tvxtest::TSzovegElonezet elonezet;
    // The two cheques complete each other: the first has a range and a payer but an empty amount,
    // the second an amount and an exemption mark but no range. Together they bring up the optional
    // labels looked for below.
    Db().Exec(L("update taska set szallitas = '2026-12-28' where szam = 55;"
                "insert into csekk (taska, cim, pld, osszeg, szamtol, szamig, gyartasikod, kozlemeny1, kozlemeny2,"
                " szamlaszam, befizazon, jogcim1, befiz1, cim1, cim2, mentesito, tc, oc) values"
                " (55, 'Közüzemi csekk', 5000, '', 120001, 125000, 2612, 'Havi díj', 'december', '11773016-01234567',"
                " 'AZON-1', 'DIJ', 'Minta Béla', 'VÍZMŰ ZRT.', '6720 SZEGED', '-', '51', '21'),"
                " (55, 'Adó csekk', 2000, '12 500', 0, 0, 2613, 'Iparűzési adó', '', '11735005-15401000', '', 'ADO',"
                " '', 'ÖNKORMÁNYZAT', '', 'M', '53', '31')"));
    std::unique_ptr<TVirel_csekkForm> f(CreateForm<TVirel_csekkForm>(nullptr));
    f->Betoltes(55);
    f->btnNyomtatasClick();
    // Both cheques belong to one print run, not one run each.
    ASSERT_EQ(elonezet.Futasok.size(), 1);
    const QString t = elonezet.Futasok[0];
    // Some texts are put together from several columns: cim1 and cim2 become "VÍZMŰ ZRT. 6720
    // SZEGED", the two notice lines become "Havi díj december". The stored date 2026-12-28 is
    // printed as 2026.12.28.
    for (const char* v : {"Táskaszám: 2026/55 Nyomda Kft", "Munka neve: Naptár", "Határidő: 2026.12.28.",
                          "Megnevezés: Közüzemi csekk", "Számlatulajdonos mezőben megjelenő adatok: VÍZMŰ ZRT. 6720 SZEGED",
                          "Közlemény: Havi díj december", "Befizető neve, címe: Minta Béla", "Azonosító: 120001 - 125000",
                          "Gyártási kód: 2612", "Megnevezés: Adó csekk", "Összeg: 12 500", "Tranzakciós kód: 53",
                          "Output kód: 31", "Mentesítő jelzés: M"})
        EXPECT_TRUE(t.contains(L(v))) << v << "\n" << t.toStdString();
    // The same button is now captured as a PDF, which also shows the number of pages: both cheques
    // have to fit on one.
    tvxtest::TPdfElonezet pdf;
    f->btnNyomtatasClick();
    ASSERT_EQ(pdf.Futasok.size(), 1);
    EXPECT_EQ(pdf.Futasok[0].Oldalak, 1);
    const QString p = pdf.Futasok[0].Lapok.join(L(" "));
    // pdftotext reads a column of labels before their values.
    for (const char* v : {"Táskaszám: 2026/55", "Naptár", "Közüzemi csekk", "VÍZMŰ ZRT. 6720 SZEGED",
                          "120001 - 125000", "Adó csekk", "ÖNKORMÁNYZAT", "12 500", "2612", "2613"})
        EXPECT_TRUE(p.contains(L(v))) << v << "\n" << p.toStdString();
    EXPECT_EQ(p.count(L("Gyártási kód:")), 2) << "a block for every cheque";
}

// The longest texts a cheque order carries: a customer of several words,
// a whole line of title, both notice lines, a long payer and holder.
TEST_F(Csekkek, TheDataSheetPrintsLongTextsWhole)
{
    // The customer's name is changed on the partner row the job bag points to, since the sheet
    // takes it from there. The range agrees with the quantity: 13250000 - 12000001 + 1 = 1250000
    // pieces.
    Db().Exec(L("update partner set company = 'Dél-alföldi Közüzemi Szolgáltató és Vagyonkezelő Zrt.'"
                " where code = (select partner from taska where szam = 55);"
                "update taska set szallitas = '2026-12-28', taskaszam = '2026/004512',"
                " cim = 'Közüzemi csekkek 2027. első félév, vízdíj és csatornadíj, perforálva' where szam = 55;"
                // every field at its column's length
                "insert into csekk (taska, cim, pld, osszeg, szamtol, szamig, gyartasikod, kozlemeny1, kozlemeny2,"
                " kozlemeny3, szamlaszam, befizazon, jogcim1, jogcim2, jogcim3, befiz1, befiz2, befiz3, cim1, cim2,"
                " cim3, mentesito, tc, oc) values"
                " (55, 'Közüzemi csekk, vízdíj és csatornadíj, lakossági', 1250000, '12 345 678', 12000001, 13250000,"
                " 261245, 'HAVI VÍZDÍJ ÉS CSATORNADÍJ', '2027. JANUÁR-JÚNIUS HAVI', 'FOGYASZTÁSI HELY 0012345 ',"
                " '11773016-01234567-00000000', 'AZON-2027-00000000000001', 'VIZDIJ2027', 'CSATORNA27', 'EGYEB-2027',"
                " 'KOVÁCS-SZENTGYÖRGYI FERE', '6800 HÓDMEZŐVÁSÁRHELY, S', 'SZENT ISTVÁN TÉR 12. II.',"
                " 'DÉL-ALFÖLDI VÍZMŰ ÉS CSA', '6720 SZEGED, KÁLVÁRIA SG', 'KÁLVÁRIA SUGÁRÚT 24-26.', 'MM', '51', '21')"));
    std::unique_ptr<TVirel_csekkForm> f(CreateForm<TVirel_csekkForm>(nullptr));
    f->Betoltes(55);
    tvxtest::TPdfElonezet pdf;
    f->btnNyomtatasClick();
    ASSERT_EQ(pdf.Futasok.size(), 1);
    // The faults are joined into one text and compared with an empty one, so a failure lists them
    // all at once.
    EXPECT_EQ(tvxtest::PdfLayoutFaults(pdf.Futasok[0].Pdf).join(u'\n').toStdString(), "");
}

TEST_F(Csekkek, TheChequeSwitchInstallsThePageLoadedWithTheJobBag)
{
    // The defaults are filled into p before it is used to connect, and the user is set on the
    // connection that results. The connection is closed at the end of the test, after the editor
    // has released its lock.
    TTervix_Kapcs_Parameterek p;
    GlobalZarolasObjektum()->Alapertelmezett_Alkalmazas_Infok_Generalasa(p);
    GlobalZarolasObjektum()->Kapcsolat_Inicializalas(p);
    GlobalZarolasObjektum()->Kapcsolat_Felhasznalo_Beallitas(42, L("teszt"));
    // The user's rights are a global set, so they are emptied again at the end.
    TervixJogok::FelhasznaloJogai() = {6, 18, 34, 35, 44, 85};
    JobbagInit::Initialization();
    FinishedGoodsInit::Initialization();
    Uj(55, 100, 1, 100);
    // Each pass creates and frees an editor of its own, so a page installed in one pass cannot be
    // found in the next.
    for (const bool kapcsolo : {false, true}) {
        SCOPED_TRACE(kapcsolo);
        // The switch is set before the editor is created, so the new editor is built with the
        // wanted value.
        Technologiak[36] = kapcsolo;
        Taska::TaskaSzerkesztoLetrehozas();
        TTaskaForm* f = Taska::TaskaForm();
        ASSERT_TRUE(f->GetTaska(L("2026/55")));
        auto* lap = f->findChild<TVirel_csekkForm*>();
        // Page and tree node go together: with the switch on both must exist, with it off neither.
        ASSERT_EQ(lap != nullptr, kapcsolo);
        ASSERT_EQ(f->Node(L("csekk")) != nullptr, kapcsolo);
        if (lap) {
            EXPECT_EQ(f->Node(L("csekk"))->tcCaption, L("Csekk"));
            f->show();
            ASSERT_TRUE(lap->qCsekk->Active()) << "loaded before the editor shows";
            EXPECT_EQ(lap->qCsekk->RecordCount(), 1);
            EXPECT_EQ(lap->Szam, 55);
            // The change is left unposted on purpose, so the closing event has something to save.
            lap->qCsekk->Edit();
            lap->qCsekk->FieldByName(L("cim"))->SetAsString(L("Módosított"));
            // Runs the after-close handlers directly while the window is still open. They must
            // post the pending edit and then close the cheque dataset, which the next two checks
            // show.
            TervixFormUnit::GlobalFormManager()->ExecuteAll(NotifyEventSet(sneAfterClose), f);
            EXPECT_EQ(R(L("select cim from csekk where taska = 55")), "Módosított\n") << "saved when the editor closes";
            EXPECT_FALSE(lap->qCsekk->Active());
        }
        // Drops an edit still open on the job bag, so the clean-up does not store it.
        if (f->Taska->Active() && f->Taska->State() != dsBrowse)
            f->Taska->Cancel();
        // The clean-up goes from the inside out: tabs, dataset, lock, window and last the editor
        // itself. The pointer f must not be used after the editor is freed.
        f->TablakBezarasa();
        f->Taska->Close();
        f->ZarFeloldas();
        f->hide();
        Taska::TaskaSzerkesztoFelszabaditas();
    }
    Technologiak[36] = false;

    // The strict-serial buttons of the editor reach their windows.
    Taska::TaskaSzerkesztoLetrehozas();
    TTaskaForm* f = Taska::TaskaForm();
    ASSERT_TRUE(f->GetTaska(L("2026/55")));
    TDialogScript s;
    // Both windows are scripted before the clicks, because a modal window would otherwise wait for
    // a user. They are expected in the order of the buttons below.
    s.ExpectForm(L("TGetSzigSorszForm"), L("Mégsem"));
    s.ExpectForm(L("TSorszamokForm"), L("Bezárás"));
    for (const char* gomb : {"cxButton20", "SpeedButton10"}) {
        auto* b = f->findChild<QAbstractButton*>(L(gomb));
        ASSERT_NE(b, nullptr) << gomb;
        b->click();
    }
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    if (f->Taska->Active() && f->Taska->State() != dsBrowse)
        f->Taska->Cancel();
    f->TablakBezarasa();
    f->Taska->Close();
    f->ZarFeloldas();
    f->hide();
    Taska::TaskaSzerkesztoFelszabaditas();
    // The registered extensions outlive the editor, so the entry is removed to keep the cheque
    // page out of editors made by later tests.
    Taska::TaskaFormKiegeszitok.erase(L("csekk"));
    TervixJogok::FelhasznaloJogai().clear();
    GlobalZarolasObjektum()->Kapcsolat_Zarasa(false);
}

// The 251 family's editor: the protected flag and the qualification code on
// the info page, the securities, VR items and value articles following the
// job bag, the page tree by `vr`, a pending security posted at closing; none
// of it for another installation.
TEST_F(Csekkek, TheSecurityInstallationFollowsTheVrFlagAndChecksTheQualification)
{
    TTervix_Kapcs_Parameterek p;
    GlobalZarolasObjektum()->Alapertelmezett_Alkalmazas_Infok_Generalasa(p);
    GlobalZarolasObjektum()->Kapcsolat_Inicializalas(p);
    GlobalZarolasObjektum()->Kapcsolat_Felhasznalo_Beallitas(42, L("teszt"));
    TervixJogok::FelhasznaloJogai() = {6, 18, 34, 35, 44, 85};
    JobbagInit::Initialization();
    FinishedGoodsInit::Initialization();
    // Each table gets one row that belongs to job bag 55 or its partner and one that does not. A
    // record count of 1 below therefore proves the filter as well as the loading.
    Db().Exec(L("delete from ertekpapir; delete from ecikk;"
                "insert into ertekpapir (taska, cim) values (55, 'Kötvény'), (56, 'Másik');"
                "insert into ecikk (partner, cim) select partner, 'Saját' from taska where szam = 55;"
                "insert into ecikk (partner, cim) values (-7, 'Idegen');"));
    // The installation code is global; it is kept here and put back after the loop.
    const int regi = TervixCommonTools::Nyomda.kod;
    for (const int nyomda : {100, 10251}) {
        SCOPED_TRACE(nyomda);
        // Has to be set before the editor is created, because the extra controls and nodes are
        // looked for as soon as it exists.
        TervixCommonTools::Nyomda.kod = nyomda;
        const bool biztonsagi = nyomda == 10251;
        Taska::TaskaSzerkesztoLetrehozas();
        TTaskaForm* f = Taska::TaskaForm();
        auto* minosites = f->findChild<TcxTextEdit*>(L("e_libraminosites"));
        ASSERT_EQ(minosites != nullptr, biztonsagi);
        EXPECT_EQ(f->findChild<QWidget*>(L("lcVedett")) != nullptr, biztonsagi);
        EXPECT_EQ(f->Node(L("epapir")) != nullptr, biztonsagi);
        // BetoltesUtan is a hook that can be empty; it must be filled just for the
        // security-printing installation.
        EXPECT_EQ(bool(f->BetoltesUtan), biztonsagi);
        if (biztonsagi) {
            TVirelData* d = VirelGyek::VirelData();
            ASSERT_NE(d, nullptr);
            // The flag goes from true to false in the same editor, so the second load also proves
            // that pages hidden by the first one come back.
            for (const bool vr : {true, false}) {
                SCOPED_TRACE(vr);
                // The flag is written to the table before GetTaska, which brings it into the
                // editor with the job bag.
                Db().Exec(L("update taska set vr = ") + (vr ? L("true") : L("false")) + L(" where szam = 55"));
                ASSERT_TRUE(f->GetTaska(L("2026/55")));
                for (const char* n : {"taska", "infolap", "elo", "nyomas", "kot", "alv", "sorszam", "anyag"}) {
                    const TTaskaNode* node = f->Node(L(n));
                    ASSERT_NE(node, nullptr) << n;
                    // These nodes are hidden exactly when the flag is set, while vrtaska does the
                    // opposite. The selected node must be one that is visible: vrtaska with the
                    // flag, infolap without it.
                    EXPECT_EQ(node->Item->isHidden(), vr) << n;
                }
                ASSERT_NE(f->Node(L("vrtaska")), nullptr);
                EXPECT_EQ(f->Node(L("vrtaska"))->Item->isHidden(), !vr);
                EXPECT_EQ(f->TaskaMenu->currentItem(), f->Node(vr ? L("vrtaska") : L("infolap"))->Item);
                EXPECT_EQ(f->Item(L("lcInfolap"))->isEnabled(), !vr);
                ASSERT_TRUE(d->ertekpapir->Active());
                EXPECT_EQ(d->ertekpapir->RecordCount(), 1);
                EXPECT_EQ(d->ertekpapir->FieldByName(L("cim"))->AsString(), L("Kötvény"));
                // No VR items are inserted, so the test asks just that the dataset is open.
                ASSERT_TRUE(d->VRtetel->Active());
                ASSERT_TRUE(d->Ecikk->Active());
                EXPECT_EQ(d->Ecikk->RecordCount(), 1);
                EXPECT_EQ(d->Ecikk->FieldByName(L("cim"))->AsString(), L("Saját"));
            }
            // The qualification code only informs; the text stays.
            const struct {
                const char* Kod;
                // A null text marks the code that passes without a message.
                const char* Uzenet;
            } esetek[] = {{"", "Üres táska minősítés!"},
                          {"12", "A táska minősítés 3 számjegyű!"},
                          {"1234", "A táska minősítés 3 számjegyű!"},
                          {"1a3", "A táska minősítés száma hibás!"},
                          {"123", nullptr}};
            // Length and digits are separate checks: "12" and "1234" fail on length, "1a3" has the
            // right length but a letter, and "123" passes.
            for (const auto& e : esetek) {
                SCOPED_TRACE(e.Kod);
                TDialogScript s;
                if (e.Uzenet)
                    s.Expect(L(e.Uzenet), L("OK"), TDialogScript::Exact);
                minosites->SetEditValue(L(e.Kod));
                ASSERT_TRUE(minosites->OnExit);
                // Calls the exit handler directly, so the check does not depend on moving the
                // keyboard focus.
                minosites->OnExit(minosites);
                EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
                EXPECT_EQ(minosites->Text(), L(e.Kod));
            }
            // A new security belongs to the job bag; an unsaved one is
            // posted when the editor closes.
            d->ertekpapir->Append();
            d->ertekpapir->FieldByName(L("cim"))->SetAsString(L("Új kötvény"));
            // Sends the closing notice by hand while the editor is still open. The handler must
            // post the appended row, whose job bag number the test never filled in.
            TervixFormDevExUnit::GlobalErtesitesList()->Execute(seTaskaSzerkesztoBezaras, QVariant());
            EXPECT_EQ(R(L("select taska from ertekpapir where cim = 'Új kötvény'")), "55\n");
        }
        // With code 100 no job bag was loaded, so the dataset may be closed; Active() is asked
        // before the state.
        if (f->Taska->Active() && f->Taska->State() != dsBrowse)
            f->Taska->Cancel();
        f->TablakBezarasa();
        f->Taska->Close();
        f->ZarFeloldas();
        Taska::TaskaSzerkesztoFelszabaditas();
    }
    TervixCommonTools::Nyomda.kod = regi;
    // This test leaves two registered extensions behind, and both are removed so that later
    // editors start without them.
    Taska::TaskaFormKiegeszitok.erase(L("251"));
    Taska::TaskaFormKiegeszitok.erase(L("csekk"));
    TervixJogok::FelhasznaloJogai().clear();
    GlobalZarolasObjektum()->Kapcsolat_Zarasa(false);
}

}  // namespace

}  // namespace test_csekk
