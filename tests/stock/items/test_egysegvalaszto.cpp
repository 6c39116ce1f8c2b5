// The package chooser of the customer-variant stock offscreen on the test
// server: the two lists and their counters, the ways of choosing, the
// serial continuity of the chosen packages, the internal/external check of
// OK by level, the first location, the barcode, the customer order, the
// range search, the split, the voucher editor's call reaching the chooser,
// and a PNG of the window.

#include "framework/tervixlocalappstore.h"
#include "platform/core/inifile.h"
#include "platform/db/fields.h"
#include "platform/gui/dialogs.h"
#include "stock/items/stockitemsinit.h"
#include "stock/items/variant/bizonylat_egyseg_kivalaszto.h"
#include "stock/items/variant/virelbizonylat.h"
#include "stock/items/variant/virelqrpcikkcsomagcimke.h"
#include "framework/tervixquery.h"
#include "tests/support/businesssuite.h"
#include "tests/support/qtprinters.h"
#include "tests/support/globalscopes.h"
#include "ui/frmgetvalue.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

#include <memory>
#include "platform/core/utf8.h"

namespace test_egysegvalaszto {

namespace {

using TForm_ = Tfrm_Bizonylat_Egyseg_Szerkeszto;

// Answers the text dialog with a value.
void Szoveg(TDialogScript& s, const char* Ertek)
{
    // The dialog opens only after this function has returned, so the handler keeps its own
    // converted copy of the text. It fills the field first and then presses OK, because the modal
    // result returned to the script is the one that the button sets.
    s.ExpectForm(L("Tfrm_GetValue"), [v = L(Ertek)](TForm* f) {
        auto* d = qobject_cast<Tfrm_GetValue*>(f);
        d->e_str->SetEditingText(v);
        d->b_OK->click();
        return d->ModalResult();
    });
}

// Every test works on the same packages of article 1 and builds its choosers with Valaszto.
// Chooser slots are mostly called directly, and the dialogs they open are answered by a script
// that must be set up before the call.
class EgysegValaszto : public tvxtest::BusinessSuite {
protected:
    // The inserts below use fixed keys, so these tables have to be empty before SetUp runs. As a
    // member of the fixture this is constructed ahead of SetUp for each test.
    tvxtest::TTruncateEachTest FUres{Db(), {"cikk", "cikk_egyseg", "egyseg_lokacio", "raktar", "partner", "vrtetel",
                                            "taska"}};
    tvxtest::TInstallationScope FNyomda{251};

    // Article 1 gets packages 101 to 105 with quantities 40, 0, 30, 50 and 5, and article 2 gets
    // package 201, which must stay out of the chooser's lists. The counters, serial ranges and
    // warehouse checks of the tests are computed from these rows, so a changed number here changes
    // expectations further down.
    void SetUp() override
    {
        // Chooser settings kept in the local ini would survive from one test to the next. The
        // first test expects to start without a default warehouse.
        TervixLocalAppStore::GlobalLocalAppStore()->LocalIni()->EraseSection(L("Keszlet"));
        // Two kinds of missing value are planted on purpose: warehouse 3 has a null external flag,
        // which reaches package 104 through location 7, and package 105 has no location at all.
        Db().Exec("insert into raktar (kod, nev, kulsos) values (1, 'Belső raktár', false), (2, 'Külső raktár', true),"
                  " (3, 'Régi raktár', null);"
                  "insert into egyseg_lokacio (kod, nev, raktar_kod) values (5, 'B-05', 1), (6, 'K-06', 2), (7, 'R-07', 3);"
                  "insert into partner (code, company) values (12, 'Szállító Kft.');"
                  "insert into cikk (kod, cikkszam, nev, me) values (1, '100001', 'Öntapadó címke', 'db'),"
                  " (2, '200002', 'Másik cikk', 'db');"
                  "insert into cikk_egyseg (kod, cikk_kod, lokacio_kod, mennyiseg, eredeti_mennyiseg, sorsz_tol, sorsz_ig,"
                  " partner_kod) values"
                  " (101, 1, 5, 40, 40, 1, 40, 12), (102, 1, 5, 0, 10, 41, 50, 12), (103, 1, 6, 30, 30, 51, 80, null),"
                  " (104, 1, 7, 50, 50, 81, 130, null), (105, 1, null, 5, 5, null, null, null),"
                  " (201, 2, 5, 9, 9, null, null, null)");
    }
    void TearDown() override
    {
        // The tests put lambdas into these static hooks that refer to their own local variables. A
        // hook left in place would be called with dead references by a later test.
        VirelBizonylat::Sorszam_Szerkesztes = nullptr;
        VirelBizonylat::Lokacio_Valasztas = nullptr;
        Bizonylat_Egyseg_Kivalaszto::Csomag_Bontasa = nullptr;
    }

    // The defaults give an unrestricted chooser for article 1: no mix check, no excluded codes and
    // warehouse kind 0. A required quantity of 0 means that none is asked for, and the label for
    // it is then hidden.
    static std::unique_ptr<TForm_> Valaszto(TKulsosBelsos_Mix_Ellenorzesi_Szint Mix = tkbmesz_Nincs,
                                            double Szukseges = 0, QStringList Tiltott = {}, int Tipus = 0)
    {
        auto f = std::make_unique<TForm_>();
        f->Beallitas(1, Tiltott, Tipus, Mix, Szukseges, true);
        return f;
    }
    // Returns the codes in the order of the dataset, so comparisons check the sorting as well as
    // the content. The walk moves the cursor: a test that needs a certain current row has to call
    // Ra after this.
    static QStringList Kodok(TDataSet* D)
    {
        QStringList k;
        for (D->First(); !D->Eof(); D->Next())
            k << D->FieldByName(L("kod"))->AsString();
        // Leaves the cursor on the first row instead of at the end. The first test relies on it
        // when it reads the partner and location names of package 101 right after comparing the
        // codes.
        D->First();
        return k;
    }
    // The slots act on the current row of the list, so this comes before each of them. A package
    // hidden by the filters cannot be located and fails here. The assertion leaves only this
    // helper, not the calling test.
    static void Ra(TForm_& f, int Kod) { ASSERT_TRUE(f.qLista->Locate(L("kod"), Kod, {})); }
};

TEST_F(EgysegValaszto, TheListsTheirFiltersAndCounters)
{
    auto f = Valaszto(tkbmesz_Nincs, 125.5);
    EXPECT_EQ(f->lCikk->text(), L("Cikk: Öntapadó címke"));
    // The quantity is shown with two decimals and a comma, so 125.5 becomes 125,50.
    EXPECT_EQ(f->lSzukseges->text(), L("Szükséges mennyiség: 125,50"));
    EXPECT_TRUE(f->btnOK->isVisibleTo(f.get()));
    EXPECT_FALSE(f->btnBezaras->isVisibleTo(f.get()));
    EXPECT_FALSE(f->cbCsakRaktar->isChecked()) << "no default warehouse";
    EXPECT_EQ(Kodok(f->qLista), QStringList({L("101"), L("103"), L("104"), L("105")})) << "the empty one is hidden";
    // 40 + 30 + 50 + 5 = 125 over four rows; package 102 is filtered out for its zero quantity.
    EXPECT_EQ(f->lOsszesen->text(), L("Összesen 4 db tétel. Teljes mennyiség: 125,00"));
    EXPECT_EQ(f->qLista->FieldByName(L("partner_nev"))->AsString(), L("Szállító Kft."));
    EXPECT_EQ(f->qLista->FieldByName(L("lokacio_nev"))->AsString(), L("B-05"));

    // A chosen package leaves the available list until it is removed.
    Ra(*f, 103);
    // Adding moves the package between the two lists: 103 with its 30 appears among the chosen
    // ones, in the counter and in FKivalasztott_Mennyiseg, and disappears from the available ones.
    f->btnHozzaadAktualisClick();
    EXPECT_EQ(Kodok(f->qKiv), QStringList({L("103")}));
    EXPECT_EQ(Kodok(f->qLista), QStringList({L("101"), L("104"), L("105")}));
    EXPECT_EQ(f->lKivOsszesen->text(), L("Teljes mennyiség: 30,00 (csomagok száma: 1)"));
    EXPECT_DOUBLE_EQ(f->FKivalasztott_Mennyiseg, 30);
    // Removes the current row of the chosen list; Kodok has just left its cursor on 103.
    f->btnTorlesClick();
    EXPECT_TRUE(Kodok(f->qKiv).isEmpty());
    EXPECT_EQ(Kodok(f->qLista), QStringList({L("101"), L("103"), L("104"), L("105")}));

    // All, excluded codes, one warehouse, a warehouse kind.
    f->cbCsakNemNulla->setChecked(false);
    f->btnFrissitesClick();
    // With the filter off, package 102 joins the other four of article 1.
    EXPECT_EQ(Kodok(f->qLista).size(), 5);
    auto g = Valaszto(tkbmesz_Nincs, 0, {L("101"), L("105")});
    EXPECT_FALSE(g->lSzukseges->isVisibleTo(g.get()));
    EXPECT_EQ(Kodok(g->qLista), QStringList({L("103"), L("104")}));
    // The items carry the warehouse code as data, so the selection does not depend on their
    // position. Only package 103 lies in warehouse 2, through location 6.
    g->cbRaktar->setCurrentIndex(g->cbRaktar->findData(2));
    g->cbCsakRaktar->setChecked(true);
    // Stores the selected warehouse as the default. Nothing in this chooser depends on it; the
    // choosers opened below do.
    g->btnAlapRaktarClick();
    g->btnFrissitesClick();
    EXPECT_EQ(Kodok(g->qLista), QStringList({L("103")}));
    // The default warehouse comes back in the next chooser, kind 1 (internal)
    // leaves the external one out and fixes the kind.
    auto h = Valaszto(tkbmesz_Nincs, 0, {}, 1);
    EXPECT_FALSE(h->cbRaktarTipus->isEnabled());
    EXPECT_EQ(Kodok(h->qLista), QStringList({L("101"), L("104"), L("105")})) << "null counts as internal";
    // The stored default is the external warehouse 2, which a chooser of the internal kind does
    // not offer. The list above still shows all internal packages, so a default that cannot be
    // selected does not narrow it. Package 105 stays in too, although it has no location.
    EXPECT_EQ(h->cbRaktar->findData(2), -1);
    auto k = Valaszto();
    EXPECT_TRUE(k->cbCsakRaktar->isChecked());
    EXPECT_EQ(k->cbRaktar->currentData().toInt(), 2);
    // Forgets the stored default, so the chooser opened on the next line starts with the warehouse
    // filter off.
    k->btnNincsAlapRaktarClick();
    EXPECT_FALSE(Valaszto()->cbCsakRaktar->isChecked());
    // Out of range kind: the first item.
    EXPECT_EQ(Valaszto(tkbmesz_Nincs, 0, {}, 7)->cbRaktarTipus->currentIndex(), 0);
}

// "Csoportos hozzáadás" with 100 over 40, 0, 30, 50 adds the packages of
// 40, 30 and 50; check marks add the marked ones.
TEST_F(EgysegValaszto, ChoosingByQuantityAndByMarks)
{
    auto f = Valaszto();
    f->cbCsakNemNulla->setChecked(false);
    f->btnFrissitesClick();
    // Adding starts from the top of the list here. 40 + 0 + 30 = 70 is still short of 100, and the
    // 50 of package 104 brings it to 120, so 105 is not taken. Packages are added whole, and the
    // empty 102 is passed over.
    Ra(*f, 101);
    {
        TDialogScript s;
        Szoveg(s, "100");
        f->btnCsoportosClick();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(Kodok(f->qKiv), QStringList({L("101"), L("103"), L("104")}));
    // Text that is no number, zero and a negative number get the same answer. The script expects
    // two dialogs each time: the question for the quantity, then the error.
    for (const char* rossz : {"abc", "0", "-5"}) {
        SCOPED_TRACE(rossz);
        TDialogScript s;
        Szoveg(s, rossz);
        s.Expect(L("Érvénytelen érték!"), L("OK"), TDialogScript::Exact);
        f->btnCsoportosClick();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    {
        TDialogScript s;
        // Clearing the whole list asks first, unlike the removal of a single package in the test
        // above.
        s.Expect(L("Valóban törli mindet a listáról?"), L("Igen"), TDialogScript::Exact);
        f->btnMindetTorliClick();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_TRUE(Kodok(f->qKiv).isEmpty());
    // The mark is a field of the dataset, so it is written with Edit and Post, and it has to be
    // posted before the cursor moves on to the next package. Package 102 shows the difference from
    // adding by quantity: a marked package is added even when it is empty.
    for (int k : {102, 105}) {
        Ra(*f, k);
        f->qLista->Edit();
        f->qLista->FieldByName(L("_X_"))->SetAsBoolean(true);
        f->qLista->Post();
    }
    f->btnHozzaadKijeloltekClick();
    EXPECT_EQ(Kodok(f->qKiv), QStringList({L("102"), L("105")}));
}

TEST_F(EgysegValaszto, SerialContinuityOfTheChosenPackages)
{
    // In the first case the ranges 1-10 and 12-20 leave out 11, in the second 1-10 and 11-20 meet
    // exactly, and in the third package 103 has a start of 51 but no end. Only the beginning of
    // the message is compared, as the text goes on after the prefix of the first one.
    const struct {
        const char* Nev;
        const char* Sql;
        const char* Uzenet;   // substring; "" none
    } esetek[] = {
        {"gap", "update cikk_egyseg set sorsz_tol = 12, sorsz_ig = 20 where kod = 103;"
                "update cikk_egyseg set sorsz_tol = 1, sorsz_ig = 10 where kod = 101",
         "Nem folytonos tartomány: "},
        {"joined", "update cikk_egyseg set sorsz_tol = 11, sorsz_ig = 20 where kod = 103;"
                   "update cikk_egyseg set sorsz_tol = 1, sorsz_ig = 10 where kod = 101",
         ""},
        {"start only", "update cikk_egyseg set sorsz_ig = null where kod = 103", "Hiányzó kezdő v. befejező sorszámok!"},
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.Nev);
        Db().Exec(e.Sql);
        // The chooser is created after the update, so its list is read with the serial numbers of
        // this case.
        auto f = Valaszto();
        for (int k : {101, 103}) {
            Ra(*f, k);
            f->btnHozzaadAktualisClick();
        }
        const QString m = f->memoInfo->toPlainText();
        if (*e.Uzenet)
            EXPECT_TRUE(m.startsWith(L(e.Uzenet))) << m.toStdString();
        else
            EXPECT_TRUE(m.isEmpty()) << m.toStdString();
        // Puts both ranges back to those of SetUp. The third case changes only the end of package
        // 103 and counts on its start being 51 again.
        Db().Exec("update cikk_egyseg set sorsz_tol = 1, sorsz_ig = 40 where kod = 101;"
                  "update cikk_egyseg set sorsz_tol = 51, sorsz_ig = 80 where kod = 103");
    }
}

// OK with packages in an internal and an external warehouse: asked with
// the check, refused with the ban, through without a check.
TEST_F(EgysegValaszto, OkAndTheInternalExternalMix)
{
    const QString szoveg =
        L("Ön olyan csomagokat választott ki, amelyek belsős és külsős raktárakon egyaránt szerepelnek.");
    // Builds a check for the end of the message, which differs between question and refusal. The
    // sum of line feeds and carriage returns must be 1: a single break character stands between
    // the two sentences, since a CR LF pair would count as 2.
    const auto Utana = [](const char* Vege) {
        return [v = L(Vege)](const TDialogRequest& r) {
            EXPECT_TRUE(r.Text.endsWith(v)) << r.Text.toStdString();
            EXPECT_EQ(r.Text.count(u'\n') + r.Text.count(u'\r'), 1) << r.Text.toStdString();
        };
    };
    // The result tells whether the window would close: mrOk closes it, mrNone keeps it open. A
    // refused mix and a question answered with no both end in mrNone.
    const struct {
        TKulsosBelsos_Mix_Ellenorzesi_Szint Mix;
        const char* Valasz;   // answer to the question; nullptr: no question
        bool Tilt;
        TModalResult Eredmeny;
    } esetek[] = {
        {tkbmesz_Ellenoriz, "Nem", false, mrNone},
        {tkbmesz_Ellenoriz, "Igen", false, mrOk},
        {tkbmesz_Tilt, nullptr, true, mrNone},
        {tkbmesz_Nincs, nullptr, false, mrOk},
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(int(e.Mix));
        auto f = Valaszto(e.Mix);
        {
            // OK with nothing chosen is refused at every level, before the mix is looked at.
            TDialogScript s;
            s.Expect(L("Nincs kiválasztva tétel!"), L("OK"), TDialogScript::Exact);
            f->btnOKClick();
            EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        }
        // Package 101 lies in the internal warehouse 1 and package 103 in the external warehouse
        // 2, which makes the mix.
        for (int k : {101, 103}) {
            Ra(*f, k);
            f->btnHozzaadAktualisClick();
        }
        TDialogScript s;
        if (e.Valasz)
            s.Expect(szoveg, L(e.Valasz)).Inspect(Utana("Biztosan ezt szeretné?"));
        if (e.Tilt)
            s.Expect(szoveg, L("OK")).Inspect(Utana("Az adott funkció ezt nem támogatja."));
        // Starts each case from a known value, so that the result compared below comes from this
        // press of OK alone.
        f->SetModalResult(mrNone);
        f->btnOKClick();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        EXPECT_EQ(f->ModalResult(), e.Eredmeny);
    }
    // Internal ones only (null counts as internal): no question.
    auto f = Valaszto(tkbmesz_Tilt);
    // Run at the banning level, where a mix would be refused: 101 is in warehouse 1 and 104 in
    // warehouse 3, whose flag is null.
    for (int k : {101, 104}) {
        Ra(*f, k);
        f->btnHozzaadAktualisClick();
    }
    f->btnOKClick();
    EXPECT_EQ(f->ModalResult(), mrOk);
    // Less than required: asked.
    auto g = Valaszto(tkbmesz_Nincs, 100);
    // The chosen 40 is below the required 100. The answer is no, so the window stays open; the mix
    // check is off and cannot interfere.
    Ra(*g, 101);
    g->btnHozzaadAktualisClick();
    TDialogScript s;
    s.Expect(L("A kiválasztott mennyiség kisebb, mint a szükséges mennyiség! Biztos, hogy folytatja?"), L("Nem"),
             TDialogScript::Exact);
    g->btnOKClick();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(g->ModalResult(), mrNone);
}

TEST_F(EgysegValaszto, FirstLocationOnlyForAPackageWithout)
{
    // No warehouse kind is negative, so -1 still standing later shows that the hook was not
    // called.
    int tipus = -1;
    // Plays the location dialog: it notes the warehouse kind it is given and answers with location
    // 6.
    VirelBizonylat::Lokacio_Valasztas = [&](int Tipus, int& Lokacio) {
        tipus = Tipus;
        Lokacio = 6;
        return true;
    };
    auto f = Valaszto(tkbmesz_Nincs, 0, {}, 2);
    f->cbCsakNemNulla->setChecked(true);
    // Package 101 is at location 5. Moving that location to the external warehouse 2 brings the
    // package into this chooser of kind 2, once the list is refreshed.
    Db().Exec("update egyseg_lokacio set raktar_kod = 2 where kod = 5");
    f->btnFrissitesClick();
    Ra(*f, 101);
    {
        TDialogScript s;
        s.Expect(L("Csak bizonylattal módosítható!"), L("OK"), TDialogScript::Exact);
        f->btnElsoHelykodClick();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // The refusal came before any location was asked for.
    EXPECT_EQ(tipus, -1);
    auto g = Valaszto();
    Ra(*g, 105);
    g->btnElsoHelykodClick();
    // The hook receives the kind of the chooser, 0 here.
    EXPECT_EQ(tipus, 0);
    EXPECT_EQ(Db().QueryValue("select lokacio_kod from cikk_egyseg where kod = 105").toInt(), 6);
    // The list has been read again, as it shows the new location name, and the cursor is back on
    // the same package.
    EXPECT_EQ(g->qLista->FieldByName(L("kod"))->AsInteger(), 105);
    EXPECT_EQ(g->qLista->FieldByName(L("lokacio_nev"))->AsString(), L("K-06"));
}

TEST_F(EgysegValaszto, ChoosingByBarcode)
{
    // Gives each package an external identifier made of K and its code, so 104 is scanned as K104.
    Db().Exec("update cikk_egyseg set kulso_azo = 'K' || kod");
    auto f = Valaszto();
    // Chosen in advance for the case in which a package is scanned a second time.
    Ra(*f, 104);
    f->btnHozzaadAktualisClick();
    const QString crlf = L("\r\n");
    // The cases take the outcomes in turn: a package of another article, one that is already
    // chosen, one hidden by the zero filter, and a success. The last one uses the second form of
    // barcode, the package's own code in square brackets.
    const struct {
        const char* Vonalkod;
        const char* Uzenet;   // starts with; nullptr: added
    } esetek[] = {
        {"K201", "A beolvasott vonalkódhoz tartozó csomag nem ehhez a cikkhez tartozik!\r\nCsomag adatok: "},
        {"K104", "Ez a csomag már hozzá van adva a listához!"},
        {"K102", "A csomag nem található a kiválasztható elemek között!\r\nLehet, hogy már 0 a mennyisége, vagy a"
                 " szűrés miatt nem jelenik meg!\r\nCsomag adatok: \r\nAzo: 102"},
        {"[101]", nullptr},
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.Vonalkod);
        TDialogScript s;
        Szoveg(s, e.Vonalkod);
        if (e.Uzenet)
            s.Expect(L(e.Uzenet), L("OK"));
        f->btnVonalkodClick();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // Package 104 was added first, yet 101 stands before it: the chosen list does not follow the
    // order of adding. The three refused codes left no trace.
    EXPECT_EQ(Kodok(f->qKiv), QStringList({L("101"), L("104")}));
}

TEST_F(EgysegValaszto, CustomerOrderOfAPackage)
{
    // The second order line points to job bag 78, which has no row in taska. Package 103 therefore
    // counts as bound to a deleted bag, while 104 has no order line at all.
    Db().Exec("insert into taska (szam, taskaszam) values (77, 'T-0077');"
              "insert into vrtetel (taska, csomag) values (77, 101), (78, 103)");
    const struct {
        int Kod;
        const char* Uzenet;
    } esetek[] = {
        {101, "Az adott csomag a \"T-0077\" táska vevői rendeléséhez tartozik!"},
        {103, "Az adott csomag vevői rendeléshez lett kötve - de az adott táska nem található (talán törölték)!"},
        {104, "Az adott csomag nincs vevői rendeléshez kötve!"},
    };
    auto f = Valaszto();
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.Kod);
        Ra(*f, e.Kod);
        TDialogScript s;
        s.Expect(L(e.Uzenet), L("OK"), TDialogScript::Exact);
        f->btnVevoiRendelesClick();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
}

TEST_F(EgysegValaszto, RangeSearchAndJumpToCode)
{
    // The hook below refers to these two, so each round of the loop changes what the range dialog
    // answers.
    QString tol, ig;
    // Stands in for the range editor. The search opens it with a start of 0 and takes over the two
    // texts written back here.
    VirelBizonylat::Sorszam_Szerkesztes = [&](int&, bool Modosithato, QString& vTol, bool, QString& vIg) {
        EXPECT_FALSE(Modosithato);
        EXPECT_EQ(vTol, L("0"));
        vTol = tol;
        vIg = ig;
        return true;
    };
    // 51-80 is exactly the range of package 103. 70-90 cuts into both 103 (51-80) and 104
    // (81-130), and the cursor lands on the first of them. 131-140 lies past the last serial
    // number; the 0 there means that the current row is not compared.
    const struct {
        const char* Tol;
        const char* Ig;
        const char* Uzenet;
        int Aktualis;
    } esetek[] = {
        {"51", "80", "Sikerült megtalálni a tartományt!", 103},
        {"70", "90", "Ütköző tartomány!", 103},
        {"131", "140", "Nem találtam ilyen tartományt! Próbálja meg kikapcsolni a szűrőket!", 0},
    };
    auto f = Valaszto();
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.Uzenet);
        tol = L(e.Tol);
        ig = L(e.Ig);
        TDialogScript s;
        s.Expect(L(e.Uzenet), L("OK"), TDialogScript::Exact);
        f->btnSorszamKeresesClick();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        if (e.Aktualis) {
            EXPECT_EQ(f->qLista->FieldByName(L("kod"))->AsInteger(), e.Aktualis);
        }
    }
    // Package 102 exists but is hidden by the zero filter, hence the advice about the filters in
    // its message. Only the last code moves the cursor, which is checked after the loop.
    const struct {
        const char* Kod;
        const char* Uzenet;
    } ugras[] = {{"10x", "Érvénytelen kód!"},
                 {"102", "Nem található csomag az adott kóddal. Próbálja meg a szűrőket kikapcsolni!"},
                 {"104", nullptr}};
    for (const auto& u : ugras) {
        SCOPED_TRACE(u.Kod);
        TDialogScript s;
        Szoveg(s, u.Kod);
        if (u.Uzenet)
            s.Expect(L(u.Uzenet), L("OK"), TDialogScript::Exact);
        f->btnUgrasClick();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(f->qLista->FieldByName(L("kod"))->AsInteger(), 104);
}

TEST_F(EgysegValaszto, SplitOfAPackage)
{
    Db().Exec("insert into taska (szam, taskaszam) values (77, 'T-0077');"
              "insert into vrtetel (taska, csomag, aktiv) values (77, 104, true)");
    // Collects the codes handed to the split, so the test can tell a refusal, which leaves it
    // empty, from a split.
    QList<int> bontott;
    // Does what a split does to the data: package 101 is emptied and its 40 goes to the children
    // 106 (15) and 107 (25). The new codes are handed back with 107 first, so that landing on 107
    // shows that the order of this list counts, not the lowest code.
    Bizonylat_Egyseg_Kivalaszto::Csomag_Bontasa = [&](int Kod, QStringList& Uj) {
        bontott << Kod;
        Db().Exec("update cikk_egyseg set mennyiseg = 0 where kod = 101;"
                  "insert into cikk_egyseg (kod, cikk_kod, lokacio_kod, mennyiseg, szulo_kod) values"
                  " (106, 1, 5, 15, 101), (107, 1, 5, 25, 101)");
        Uj = QStringList({L("107"), L("106")});
        return true;
    };
    auto f = Valaszto();
    // A package on a customer order is not split.
    Ra(*f, 104);
    {
        TDialogScript s;
        s.Expect(L("Az adott csomaghoz (kód: 104) már tartozik vevői rendelés (\"T-0077\"), így nem használható!"),
                 L("OK"), TDialogScript::Exact);
        f->btnBontas->click();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // The order check comes before the hook, so nothing was split.
    EXPECT_TRUE(bontott.isEmpty());
    // After the split the list stands on the first new package.
    Ra(*f, 101);
    f->btnBontasClick();
    EXPECT_EQ(bontott, QList<int>({101}));
    EXPECT_EQ(f->qLista->FieldByName(L("kod"))->AsInteger(), 107);
}

// The voucher editor's hook reaches the chooser: the packages already on
// the voucher are not offered, the chosen codes come back.
TEST_F(EgysegValaszto, TheVoucherEditorReachesTheChooser)
{
    // Cleared first, so that the assertion after the initialization shows who sets the hook.
    VirelBizonylat::Csomagok_Kivalasztasa = nullptr;
    StockItemsInit::Initialization();
    ASSERT_TRUE(VirelBizonylat::Csomagok_Kivalasztasa);
    TDialogScript s;
    // Runs while the hook's call is waiting on the modal window. Package 101 is missing because it
    // was passed in as already on the voucher, and 102 because it is empty. The hook itself turns
    // on the asking level of the mix check.
    s.ExpectForm(L("Tfrm_Bizonylat_Egyseg_Szerkeszto"), [](TForm* f) {
        auto* v = static_cast<TForm_*>(f);
        EXPECT_EQ(Kodok(v->qLista), QStringList({L("103"), L("104"), L("105")}));
        EXPECT_EQ(v->FMix, tkbmesz_Ellenoriz);
        v->qLista->Locate(L("kod"), 104, {});
        v->btnHozzaadAktualisClick();
        v->btnOKClick();
        return v->ModalResult();
    });
    QStringList v;
    EXPECT_TRUE(VirelBizonylat::Csomagok_Kivalasztasa(1, {L("101")}, 0, v));
    EXPECT_EQ(v, QStringList({L("104")}));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

// The history and the split reach the units that own them.
TEST_F(EgysegValaszto, HistoryAndSplitReachTheirWindows)
{
    // TearDown clears the split hook after each test, so this test connects the units again for
    // itself.
    StockItemsInit::Initialization();
    auto f = Valaszto();
    Ra(*f, 101);
    TDialogScript s;
    s.ExpectForm(L("Tfrm_CsomagSorsa"), TDialogScript::CloseBox);
    f->btnEletut->click();
    // No split movement is set here: the splitter's own check answers.
    s.Expect(L("Az adott mozgás (kód: "), L("OK"));
    f->btnBontas->click();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

TEST_F(EgysegValaszto, WindowPng)
{
    // 40 + 50 = 90 covers the required 60, so both lists and the counters have something to show
    // in the picture.
    auto f = Valaszto(tkbmesz_Ellenoriz, 60);
    Ra(*f, 101);
    f->btnHozzaadAktualisClick();
    Ra(*f, 104);
    f->btnHozzaadAktualisClick();
    f->resize(1200, 800);
    f->Show();
    const QString path = QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots/egysegvalaszto.png");
    // Saving does not create folders, so the path has to exist before the picture is written.
    QDir().mkpath(QFileInfo(path).path());
    ASSERT_TRUE(f->grab().save(path));
    // Reads the file back from disk. The limit stays below the requested width of 1200 and leaves
    // some room for the platform.
    EXPECT_GE(QImage(path).width(), 1000);
    f->Hide();
}

}  // namespace

}  // namespace test_egysegvalaszto
