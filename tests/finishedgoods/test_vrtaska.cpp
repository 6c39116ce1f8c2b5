// The VR job-bag sheet on the test server: the serial shown with the
// article's length, the job-bag image of a VR job bag (protected data
// hidden, items merged into runs, the planned caption, the instruction and
// the dispatch rows); the security-printing editor's "Infolap" and "Táska"
// printing a VR job bag through it, and its securities page (new, edited,
// copied and deleted securities, their dispatch rows, the used ranges of
// the value article and the sheet).
#include "finishedgoods/dmvirelgyek.h"
#include "finishedgoods/ecikkekform.h"
#include "finishedgoods/finishedgoodsinit.h"
#include "finishedgoods/rvrtaska.h"
#include "finishedgoods/sorszamokform.h"
#include "finishedgoods/virel_epapirform.h"
#include "tests/jobbag/jobbagsuite.h"

#include "framework/tervix_zarolasok.h"
#include "framework/tervixjogok.h"
#include "hooks/jobsheetshooks.h"
#include "jobbag/jobbaginit.h"
#include "jobbag/taska.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixpartnerdata.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/forms.h"
#include "tests/support/pdfpreview.h"
#include "tests/support/szovegelonezet.h"

#include <QStackedWidget>

#include <array>
#include <random>

#include <gtest/gtest.h>

#include <memory>
#include "platform/core/utf8.h"

namespace test_vrtaska {

namespace {

// Fixture around job bag 55 (2026/55). SetUp stores its articles, serial ranges and dispatch rows.
// Tests that need the editor open it with Szerkeszto and must end with Bezaras, which undoes the
// global state the opening leaves: the lock, the rights, the registered extensions and the
// connection.
class VRTaskak : public jobbagteszt::JobbagSuite {
protected:
    void SetUp() override
    {
        // The override replaces the base's set-up, so that has to be called by name.
        JobbagSuite::SetUp();
        // Clears the fixed keys before they are inserted again. Article 9101 has a serial length
        // of 7 and 9102 a length of 0; the padded and the plain serials expected below rest on
        // this difference.
        Db().Exec(L("delete from vrtetel; delete from ertekpapir; delete from ecikk; delete from cikk where kod in (9101, 9102);"
                    "delete from felhasznalo where kod = 12; delete from nev where partner = 7;"
                    "insert into allapot (kod, nev) values (10, 'Új');"
                    "insert into cikk (kod, cikkszam, nev, sorszam_hossz) values (9101, 'VR-1', 'Csekkfüzet', 7),"
                    " (9102, 'VR-2', 'Blokk', 0);"
                    "insert into felhasznalo (kod, nev) values (12, 'Kiss Éva');"));
        // Job bag 55 has to exist before the next statement: an update that matches no row changes
        // nothing and reports no error.
        Taska();
        // The first two ranges of article 9101 touch, 1234 to 1333 and 1334 to 1433, so the sheet
        // can merge them into one run of 200. The second dispatch row has blank fields and no
        // date, to show how the sheet prints a sparse address.
        Db().Exec(L("update partner set tel = '06-1-555-1234', zip = '6720', city = 'Szeged', street = 'Tisza u. 2.'"
                    " where code = 7;"
                    "update taska set vr = true, rendszam = 'R-77', cikkszam = 'VR-1', szallitas = '2026-12-24'"
                    " where szam = 55;"
                    "insert into vrtetel (taska, cikk, sorszamtol, sorszamig, db) values (55, 9101, 1234, 1333, 100),"
                    " (55, 9101, 1334, 1433, 100), (55, 9102, 5000, 5066, 67);"
                    "insert into szallit (taskaszam, ceg, isz, varos, utca, kontakt, tel, megjegyzes, pld, datum) values"
                    " (55, 'Nyomda Kft', '1111', 'Budapest', 'Fő u. 1.', 'Nagy Péter', '30-111', 'Csekkfüzet', 200,"
                    " '2026-12-20'), (55, 'Raktár', '', '', 'Raktár út 3.', '', '', '', 67, null);"));
    }
    // The editor of the security-printing installation on job bag 55.
    TTaskaForm* Szerkeszto()
    {
        // The lock object gets its connection and user before the editor loads a job bag. Bezaras
        // gives the lock back while this connection is still open.
        TTervix_Kapcs_Parameterek p;
        GlobalZarolasObjektum()->Alapertelmezett_Alkalmazas_Infok_Generalasa(p);
        GlobalZarolasObjektum()->Kapcsolat_Inicializalas(p);
        GlobalZarolasObjektum()->Kapcsolat_Felhasznalo_Beallitas(42, L("teszt"));
        TervixJogok::FelhasznaloJogai() = {6, 18, 34, 35, 44, 85};
        JobbagInit::Initialization();
        FinishedGoodsInit::Initialization();
        // Rights, module registrations and this installation code are all in place before the
        // editor is created two steps further on.
        TervixCommonTools::Nyomda.kod = 10251;
        Taska::TaskaSzerkesztoLetrehozas();
        TTaskaForm* f = Taska::TaskaForm();
        // An ASSERT cannot be used in a function that returns a value, so a failed load is
        // recorded and the form is returned all the same.
        EXPECT_TRUE(f->GetTaska(L("2026/55")));
        return f;
    }
    void Bezaras(TTaskaForm* f)
    {
        // A job bag still being edited is cancelled before its tables are closed, so nothing half
        // entered is left pending.
        if (f->Taska->Active() && f->Taska->State() != dsBrowse)
            f->Taska->Cancel();
        f->TablakBezarasa();
        f->Taska->Close();
        f->ZarFeloldas();
        f->hide();
        // The editor is released here, after its tables are closed and its lock is given back; f
        // is not used from here on.
        Taska::TaskaSzerkesztoFelszabaditas();
        // The registry of editor extensions is global, so its entries are taken out, or an editor
        // created by a later test would find them.
        Taska::TaskaFormKiegeszitok.erase(L("251"));
        Taska::TaskaFormKiegeszitok.erase(L("csekk"));
        TervixJogok::FelhasznaloJogai().clear();
        GlobalZarolasObjektum()->Kapcsolat_Zarasa(false);
    }
};

TEST_F(VRTaskak, TheSerialShowsTheArticlesLengthWithLeadingZeros)
{
    // Length 7 turns 1234 into 0001234, grouped from the right as 0 001 234. An article with
    // length 0 or null shows the bare number. With article 0 or no article column twelve digits
    // are shown, and sorsz_cikk_kod is taken before cikk. A number longer than its length is not
    // cut, and null gives an empty text.
    const struct {
        const char* Sor;
        const char* Vart;
    } esetek[] = {{"9101 as cikk, 7 as sorszam_hossz, 1234::bigint as s", "0 001 234"},
                  {"9102 as cikk, 0 as sorszam_hossz, 1234::bigint as s", "1234"},
                  {"9102 as cikk, null::integer as sorszam_hossz, 1234::bigint as s", "1234"},
                  {"0 as cikk, 7 as sorszam_hossz, 1234::bigint as s", "000 000 001 234"},
                  {"7 as sorszam_hossz, 4294967296::bigint as s", "004 294 967 296"},
                  {"0 as sorsz_cikk_kod, 9101 as cikk, 7 as sorszam_hossz, 1::bigint as s", "000 000 000 001"},
                  {"9101 as cikk_kod, 3 as sorszam_hossz, 1234567::bigint as s", "1 234 567"},
                  {"0 as cikk, null::bigint as s", ""}};
    for (const auto& e : esetek) {
        // The column aliases of the select play the part of the data set's fields: the handler
        // finds the article and the length by name in the same row as the serial.
        std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, L("select ") + L(e.Sor)));
        q->Open();
        QString t;
        VirelVR::OnSorszamGetText(q->FieldByName(L("s")), t, true);
        EXPECT_EQ(t, L(e.Vart)) << e.Sor;
    }
}

// The job-bag image of a VR job bag is its sheet, through the finished-goods
// hook; a protected one hides the customer and the telephone in its head only.
TEST_F(VRTaskak, TheImageOfAVrJobBagIsItsSheetWithProtectedDataHidden)
{
    FinishedGoodsInit::Initialization();
    tvxtest::TInstallationScope nyomda{10251};
    const struct {
        bool Vedett, Terv;
        const char* Utasitas;
    } esetek[] = {{false, false, "Kézzel számozni!"}, {true, true, nullptr}};
    // The two cases switch protection, the planned mark and the instruction together, so each of
    // them is seen both on and off.
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.Vedett);
        // An absent instruction is written as SQL null, without quotes, and not as an empty text.
        Db().Exec(L("update taska set vedett = %1, terv = %2, elomemo = %3 where szam = 55")
                      .arg(e.Vedett ? L("true") : L("false"), e.Terv ? L("true") : L("false"),
                           e.Utasitas ? L("'") + L(e.Utasitas) + L("'") : L("null")));
        // Collects the sheet as plain text, one entry per print, and has to exist before the image
        // is asked for.
        tvxtest::TSzovegElonezet elonezet;
        GuiAdatmodul->TaskakepMutatas(L("2026/55"));
        ASSERT_EQ(elonezet.Futasok.size(), 1);
        const QString t = elonezet.Futasok[0];
        // The run of article VR-1 adds 100 and 100 to 200 and spans 1234 to 1433, padded to seven
        // digits. VR-2 has length 0 and prints 5000- 5066 without grouping. The second address has
        // neither postcode nor town and prints as the street alone, with no stray comma.
        for (const char* v : {"2026/55", "Naptár", "KÉRT HATÁRIDŐ", "2026.12.24.", "RENDELÉS SZÁM", "R-77",
                              "CIKKSZÁM: VR-1", "Cikkszám Megnevezés Mennyiség Sorszám",
                              "VR-1 Csekkfüzet 200 0 001 234- 0 001 433", "VR-2 Blokk 67 5000- 5066",
                              "Dátum: 2026.12.20.", "Nagy Péter", "30-111", "Cím: 1111 Budapest, Fő u. 1.",
                              "Példányszám: 200", "Cím: Raktár út 3.", "Példányszám: 67", "Kiállító: Kiss Éva",
                              "Nyomtatva: "})
            EXPECT_TRUE(t.contains(L(v))) << v << "\n" << t.toStdString();
        // Two hits, one in place of the customer and one in place of the telephone.
        EXPECT_EQ(t.count(L("VÉDETT ADAT")), e.Vedett ? 2 : 0) << t.toStdString();
        EXPECT_EQ(t.contains(L("06-1-555-1234")), !e.Vedett);
        // The company stands in the head and in a dispatch row. Protection removes the first and
        // leaves one.
        EXPECT_EQ(t.count(L("Nyomda Kft")), e.Vedett ? 1 : 2) << "the dispatch row keeps its company";
        EXPECT_EQ(t.contains(L("T E R V E Z E T T T Á S K A")), e.Terv);
        EXPECT_EQ(t.contains(L("Kézzel számozni!")), e.Utasitas != nullptr);
        // The same image as a PDF file.
        tvxtest::TPdfElonezet pdf;
        // The same call again, this time with the PDF preview in force; the run is expected there
        // and not in the text preview.
        GuiAdatmodul->TaskakepMutatas(L("2026/55"));
        ASSERT_EQ(pdf.Futasok.size(), 1);
        EXPECT_EQ(pdf.Futasok[0].Oldalak, 1);
        const QString p = pdf.Futasok[0].Lapok.join(L(" "));
        for (const char* v : {"2026/55", "KÉRT HATÁRIDŐ", "2026.12.24.", "CIKKSZÁM: VR-1", "0 001 234- 0 001 433",
                              "5000- 5066", "Kiállító: Kiss Éva"})
            EXPECT_TRUE(p.contains(L(v))) << v << "\n" << p.toStdString();
        EXPECT_EQ(p.count(L("VÉDETT ADAT")), e.Vedett ? 2 : 0) << p.toStdString();
        EXPECT_EQ(p.contains(L("06-1-555-1234")), !e.Vedett);
        // pdftotext reads the letter-spaced caption as its words.
        EXPECT_EQ(p.contains(L("TERVEZETT TÁSKA")), e.Terv) << p.toStdString();
        EXPECT_EQ(p.contains(L("Kézzel számozni!")), e.Utasitas != nullptr);
    }
}

// "Infolap" and "Táska" print a VR job bag's sheet; those of another job bag
// stay the common job-bag report and its info window; a pending security is
// saved first.
TEST_F(VRTaskak, TheEditorsPrintButtonsPrintAVrJobBagsSheet)
{
    Db().Exec(L("insert into munka (taska, cim) values (55, 'Naptár')"));
    int infolap = 0;
    // Counts the calls instead of printing an info sheet. The function refers to the local
    // counter, so it must be taken off the hook before the test returns.
    JobSheetsHooks.InfolapNyomtatasProc = [&infolap](TDataSet*, TDataSet*) { ++infolap; };
    TTaskaForm* f = Szerkeszto();
    TVirelData* d = VirelGyek::VirelData();
    ASSERT_NE(d, nullptr);
    auto* infolapGomb = f->Gomb(L("btnInfolap"));
    auto* taskaGomb = f->Gomb(L("btnTaskaNyomtatas"));
    ASSERT_TRUE(infolapGomb && taskaGomb);
    {
        tvxtest::TSzovegElonezet elonezet;
        // A VR job bag's info item is disabled; its handler prints the sheet.
        EXPECT_FALSE(infolapGomb->isEnabled());
        // A disabled button takes no click, so its handler is called directly.
        d->RTaskaClick();
        // The new security is left unposted on purpose of the check: the "Táska" button has to
        // save it before it prints.
        d->ertekpapir->Append();
        d->ertekpapir->FieldByName(L("cim"))->SetAsString(L("Függő kötvény"));
        taskaGomb->click();
        ASSERT_EQ(elonezet.Futasok.size(), 2);
        for (const QString& t : elonezet.Futasok)
            EXPECT_TRUE(t.contains(L("VR-1 Csekkfüzet 200 0 001 234- 0 001 433"))) << t.toStdString();
        EXPECT_EQ(infolap, 0);
        // Read straight from the database, so it proves the pending row was posted, and that the
        // job bag's key was filled in for it.
        EXPECT_EQ(R(L("select taska from ertekpapir where cim = 'Függő kötvény'")), "55\n");
    }
    // Loaded again, the job bag's securities are read afresh.
    Db().Exec(L("update taska set vr = false where szam = 55;"
                "insert into ertekpapir (taska, cim) values (55, 'Másik gépen')"));
    // The SQL above changed the database behind the editor's back. Loading the same job bag again
    // must bring in both the new security and vr = false, which sends the two buttons down their
    // common path.
    ASSERT_TRUE(f->GetTaska(L("2026/55")));
    EXPECT_TRUE(d->ertekpapir->Locate(L("cim"), L("Másik gépen"), {}));
    {
        tvxtest::TSzovegElonezet elonezet;
        infolapGomb->click();
        EXPECT_EQ(infolap, 1);
        // "Táska" of another job bag shows its job-bag image: the info window.
        TDialogScript s;
        // The window is modal, so its answer has to be scripted before the click.
        s.ExpectForm(L("TTaskaInfoForm"), [](TForm*) { return mrCancel; });
        taskaGomb->click();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        EXPECT_EQ(elonezet.Futasok.size(), 0);
    }
    JobSheetsHooks.InfolapNyomtatasProc = nullptr;
    Bezaras(f);
}

TEST_F(VRTaskak, TheSecuritiesPageMakesCopiesSendsThemToDispatchAndPrints)
{
    // Job bag 56 already uses serials 1 to 1000 of series A for the same value article, so the
    // next free number in that series is 1001. The dispatch rows are deleted so that only those
    // made by the button are compared.
    Db().Exec(L("update taska set vr = false where szam = 55;"
                "insert into nev (kod, partner, nev, beosztas) values (9701, 7, 'Kovács Anna', 'pénzügyi vezető');"
                "insert into ecikk (kod, partner, cim, isin, alapcimlet, dev) values"
                " (1, 7, 'Törzsrészvény', 'HU0000123456', 1000, 'HUF');"
                "insert into taska (szam, taskaszam, partner, cim) values (56, '2026/56', 7, 'Másik');"
                "insert into ertekpapir (taska, ecikk, cim, db, sorjel, sorszamtol, sorszamig) values"
                " (56, 1, 'Törzsrészvény', 1000, 'A', 1, 1000); delete from szallit;"));
    TTaskaForm* f = Szerkeszto();
    TVirelData* d = VirelGyek::VirelData();
    ASSERT_NE(d, nullptr);
    Tvirel_epapirform* p = d->Epapir;
    ASSERT_NE(p, nullptr);
    const TTaskaNode* node = f->Node(L("epapir"));
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->tcCaption, L("Értékpapír"));
    EXPECT_EQ(node->Item->parent(), f->Node(L("infolap"))->Item);
    ASSERT_TRUE(f->ValasztNode(L("epapir")));
    // The securities form is embedded in the editor's main page and is not a window of its own.
    EXPECT_TRUE(f->pageFo->currentWidget()->isAncestorOf(p));
    EXPECT_EQ(p->qKontakt->RecordCount(), 1) << "the customer's contacts";

    TDialogScript s;
    // UjTetel(0) opens two dialogs one after the other: the choice of the value article, then the
    // new security. Both answers are queued before the call.
    s.ExpectForm(L("TECikkekForm"), [](TForm* w) {
        auto* c = static_cast<TECikkekForm*>(w);
        EXPECT_TRUE(c->qEcikk->Locate(L("kod"), 1, {}));
        c->btnOkClick();
        return c->ModalResult();
    });
    s.ExpectForm(L("TUjertekPapirForm"), [](TForm* w) {
        auto* u = static_cast<TUjertekPapirForm*>(w);
        // The quantities and the series have to be set before the serial button is clicked, as the
        // range is worked out from them: 1000 times 5 is 5000 numbers, and after 1000 used ones
        // that gives 1001 to 6000.
        for (const auto& [m, v] : {std::pair{"db", 1000}, {"osszevonas", 5}})
            u->Ertekpapir->FieldByName(L(m))->SetAsInteger(v);
        u->Ertekpapir->FieldByName(L("sorjel"))->SetAsString(L("A"));
        u->Ertekpapir->FieldByName(L("szin"))->SetAsString(L("kék"));
        u->btnSorszamClick();
        u->btnOkClick();
        return u->ModalResult();
    });
    p->UjTetel(0);
    // DisplayText is the grouped form for showing, Text the plain one for editing.
    EXPECT_EQ(d->ertekpapir->FieldByName(L("sorszamig"))->DisplayText().trimmed(), L("6 000"));
    EXPECT_EQ(d->ertekpapir->FieldByName(L("sorszamig"))->Text(), L("6000"));
    // The copy keeps everything but its key and range until its start is given.
    s.ExpectForm(L("TUjertekPapirForm"), [](TForm* w) {
        auto* u = static_cast<TUjertekPapirForm*>(w);
        EXPECT_EQ(u->Ertekpapir->FieldByName(L("sorszamtol"))->AsLargeInt(), 0);
        EXPECT_EQ(u->Ertekpapir->FieldByName(L("sorszamig"))->AsLargeInt(), 0);
        // Series B has no used numbers, so the copy may start at 1; with 5000 numbers its end
        // becomes 5000.
        u->Ertekpapir->FieldByName(L("sorjel"))->SetAsString(L("B"));
        u->Ertekpapir->FieldByName(L("sorszamtol"))->SetAsLargeInt(1);
        u->btnOkClick();
        return u->ModalResult();
    });
    p->btnMasolasClick();
    // UjTetel(1) opens the current row for editing without the article dialog. It is cancelled
    // here, so the two rows read back next must be unchanged.
    s.ExpectForm(L("TUjertekPapirForm"), L("Mégsem"));
    p->UjTetel(1);
    const char* ketto = "1|Törzsrészvény|1000|HUF|1000|5|A|1001|6000|kék\n1|Törzsrészvény|1000|HUF|1000|5|B|1|5000|kék\n";
    EXPECT_EQ(R(L("select ecikk, cim, alapcimlet, dev, db, osszevonas, sorjel, sorszamtol, sorszamig, szin"
                  " from ertekpapir where taska = 55 order by kod")),
              ketto);

    s.Expect(L("Valóban felveszi a tételeket a diszpó listára"), L("Igen"), TDialogScript::Exact);
    p->btnDiszpoClick();
    // The address is the customer's, as set in SetUp. The number of copies is db, 1000, and not
    // the 5000 serials, and the remark joins the title, the nominal value, the currency and the
    // colour.
    EXPECT_EQ(R(L("select taskaszam, ceg, isz, varos, utca, pld::int, sorszamtol, sorszamig, megjegyzes from szallit order by kod")),
              "55|Nyomda Kft|6720|Szeged|Tisza u. 2.|1000|1001|6000|Törzsrészvény - 1000 HUF kék\n"
              "55|Nyomda Kft|6720|Szeged|Tisza u. 2.|1000|1|5000|Törzsrészvény - 1000 HUF kék\n");

    // The buttons that follow work on the current row. The cursor stays on A, so the later
    // deletion takes A and leaves B.
    ASSERT_TRUE(d->ertekpapir->Locate(L("sorjel"), L("A"), {}));
    s.ExpectForm(L("TSorszamokForm"), [](TForm* w) {
        auto* l = static_cast<TSorszamokForm*>(w);
        // Series A of job bag 56 and the two securities of 55 make three; stol, sig and jel carry
        // the range and series of the selected row.
        EXPECT_EQ(l->qSorszamok->RecordCount(), 3) << "every security of the value article";
        EXPECT_EQ(l->stol, 1001);
        EXPECT_EQ(l->sig, 6000);
        EXPECT_EQ(l->jel, L("A"));
        return mrCancel;
    });
    p->btnSorszamEllenorzesClick();
    {
        tvxtest::TSzovegElonezet elonezet;
        p->btnNyomtatasClick();
        ASSERT_EQ(elonezet.Futasok.size(), 1);
        EXPECT_TRUE(elonezet.Futasok[0].contains(L("Törzsrészvény 1000 HUF 1000 5 A"))) << elonezet.Futasok[0].toStdString();
    }
    s.Expect(L("Valóban törli a kijelölt sort?"), L("Nem"));
    // Answered with no, the question must leave both rows; the same click answered with yes then
    // deletes one.
    p->btnTorlesClick();
    EXPECT_EQ(R(L("select count(*) from ertekpapir where taska = 55")), "2\n");
    s.Expect(L("Valóban törli a kijelölt sort?"), L("Igen"));
    p->btnTorlesClick();
    EXPECT_EQ(R(L("select sorjel from ertekpapir where taska = 55")), "B\n");
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    Bezaras(f);
}

TEST_F(VRTaskak, DispatchRowsOfTheSecuritiesInOneStatementEqualAnInsertPerSecurity)
{
    // The fixed seed gives the same forty securities in each run, so a failure can be repeated.
    std::mt19937 r(11919);
    QStringList sql{L("update taska set vr = false where szam = 55; delete from szallit;"
                      "insert into ecikk (kod, partner, cim, isin, alapcimlet, dev) values"
                      " (1, 7, 'Törzsrészvény', 'HU0000123456', 1000, 'HUF')")};
    // The values mix nulls, empty texts, quotes, a fractional nominal value and a start of 0. The
    // end is start plus quantity minus one: a start of 2001 with 250 pieces ends at 2250.
    for (int i = 0; i < 40; ++i)
        sql << L("insert into ertekpapir (taska, ecikk, cim, alapcimlet, dev, db, sorjel, sorszamtol, sorszamig,"
                 " sorhossz, szin) values (55, 1, %1, %2, %3, %4, 'A', %5, %5 + %4 - 1, %6, %7)")
                   .arg(std::array{L("'Törzsrészvény'"), L("'Kötvény \"B\" ''x'''"), L("null")}[r() % 3])
                   .arg(r() % 4 ? QString::number(int(r() % 5000)) : L("12.5"))
                   .arg(std::array{L("'HUF'"), L("'EUR'"), L("null")}[r() % 3])
                   .arg(int(r() % 3000))
                   .arg(r() % 6 ? QString::number(1 + qint64(r() % 100000) * 1000) : L("0"))
                   .arg(r() % 3 ? QString::number(int(r() % 12)) : L("null"))
                   .arg(std::array{L("'kék'"), L("''"), L("null")}[r() % 3]);
    Db().Exec(sql.join(u';'));
    TTaskaForm* f = Szerkeszto();
    TVirelData* d = VirelGyek::VirelData();
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(f->ValasztNode(L("epapir")));
    TDataSet* e = d->ertekpapir;
    ASSERT_EQ(e->RecordCount(), 40);
    // Turns the dispatch table into one text, a line per row in the order of insertion. The key
    // and the insertion time are left out because they differ between two insertions of the same
    // data; an empty table gives an empty text.
    const QString sorok = L("select coalesce(string_agg((to_jsonb(s) - 'kod' - 'x_ins_date')::text, E'\\n' order by"
                            " kod), '') from szallit s");
    // The statement per security, in a transaction rolled back.
    TTervixPartnerData* partner = TervixCommonTools::GetPartnerData(f->Taska->FieldByName(L("partner"))->AsInteger());
    QString vart;
    {
        // The expected rows are written by the simple method, one insert for each security, and
        // must not stay, or the button's rows would be added to them.
        TPgTransaction tr(Conn(), TPgTransactionMode::New);
        for (e->First(); !e->Eof(); e->Next()) {
            // Reading through AsVariant keeps nulls as nulls, for the serials and their length.
            // The remark goes through AsString, where a null becomes an empty text but its
            // separators stay: no title, 100, no currency and no colour give " - 100  ".
            const auto v = [e](const char* m) { return e->FieldByName(L(m))->AsVariant(); };
            Conn()->ExecSQL(
                L("insert into szallit (taskaszam, ceg, varos, utca, isz, pld, sorszamtol, sorszamig, sorhossz,"
                  " megjegyzes) values ($1, $2, $3, $4, $5, $6, $7, $8, $9, $10)"),
                {55, partner->daCegnev(), partner->daVaros(), partner->daUtca(), partner->daIsz(),
                 e->FieldByName(L("db"))->AsInteger(), v("sorszamtol"), v("sorszamig"), v("sorhossz"),
                 e->FieldByName(L("cim"))->AsString() + L(" - ") + e->FieldByName(L("alapcimlet"))->AsString() +
                     L(" ") + e->FieldByName(L("dev"))->AsString() + L(" ") + e->FieldByName(L("szin"))->AsString()});
        }
        // Read while the transaction is still open, since the rollback takes the rows away.
        vart = Conn()->QueryValue(sorok).toString();
        tr.Rollback();
    }
    // Shows that the rollback worked, so all rows compared below come from the button.
    ASSERT_EQ(Conn()->QueryValue(L("select count(*) from szallit")).toInt(), 0);
    TDialogScript s;
    s.Expect(L("Valóban felveszi a tételeket a diszpó listára"), L("Igen"), TDialogScript::Exact);
    d->Epapir->btnDiszpoClick();
    EXPECT_EQ(Conn()->QueryValue(sorok).toString(), vart);
    // Forty rows have 39 line breaks between them. Without this count two empty texts would pass
    // as equal.
    EXPECT_EQ(vart.count(u'\n'), 39);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    Bezaras(f);
}

}  // namespace

}  // namespace test_vrtaska
