// The material usage label: 100 x 61 mm, its texts, the GS1-128 symbol
// rendered to PNG and read back by zbarimg, the batch from the package
// code, a cancelled printer choice that prints and stores nothing, the
// checks of a scanned package code, and a recorded row's label.
#include "interfaces/navision/navcimke.h"
#include "interfaces/navision/navgyartaskozi.h"
#include "tests/interfaces/navision/navtestserver.h"

#include "ui/frmnyomtasicelvalasztasa.h"
#include "ui/frmnyomtatoestalcavalasztas.h"
#include "interfaces/navision/navcikkek.h"
#include "interfaces/navision/navgyartaskoziform.h"
#include "jobsheets/rmontirvazlatok.h"
#include "platform/core/utf8.h"
#include "platform/editors/dropdownedits.h"
#include "platform/gui/dialogs.h"
#include "platform/report/cupsprint.h"
#include "platform/report/qrprinter.h"
#include "platform/report/quickrep.h"
#include "tests/support/ippprinter.h"
#include "tests/support/pdfpreview.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace test_navcimke {

namespace {

// Key of the stored printer choice. Label printing looks the choice up under this key, so a record
// saved here lets a test print without meeting the choice form, and a deleted one brings the form
// back.
const QString Kulcs = QString::fromLatin1(NavCimkeNyomtatasiCel);

TEST(NavCimkeTest, TheLabelsTextsAndItsSymbolReadBackFromThePicture)
{
    // The saved record stands for a choice already made, so printing goes straight on. The printer
    // name does not matter here, because the output is caught by the preview object below.
    TTervixEgyediTalcaInfoRec cel;
    cel.NyomtatoNev = QStringLiteral("Nincs-Ilyen-Nyomtato");
    cel.TalcaKod = 0;
    frmNyomtasiCelValasztasa::EgyediTalcaInfoMentes(Kulcs, cel);
    // Package code, batch on the label, symbol read back.
    const struct {
        const char* Kod;
        const char* Adag;
    } cases[] = {{"P-100;B7", "B7"}, {"KARTON-350", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Kod);
        // The batch is what follows the semicolon: "P-100;B7" gives "B7", and "KARTON-350", with
        // no semicolon, gives an empty text.
        EXPECT_EQ(NavCimke::Adagszam(L(c.Kod)), L(c.Adag));
        tvxtest::TPdfElonezet e;
        // Both quantities are handed over as finished texts. The first gets the unit passed beside
        // it ("1 250,00 ív"), while the label itself adds "NM" to the second, so "875,00" appears
        // as "875,00 NM".
        ASSERT_TRUE(NavCimke::JQHCimkenyomtatas(L(c.Kod), QStringLiteral("NO2-100"), L("Ofszet 80g 70x100"),
                                                QStringLiteral("1 250,00"), QStringLiteral("875,00"), L("ív"),
                                                QStringLiteral("700x1000"), true));
        // Must be an ASSERT: the next line takes the first run by index, and the page texts are
        // indexed in the same way after the page count is checked.
        ASSERT_EQ(e.Futasok.size(), 1);
        const tvxtest::TPdfFutas& r = e.Futasok[0];
        ASSERT_EQ(r.Oldalak, 1);
        // PDF sizes are in points, 72 to the inch: 100 mm is about 283.5 and 61 mm about 172.9.
        // The tolerance of one point leaves room for rounding.
        EXPECT_NEAR(r.Szel, 100 / 25.4 * 72, 1);
        EXPECT_NEAR(r.Mag, 61 / 25.4 * 72, 1);
        for (const char* t : {"Vonalkód", "Cikkszám NO2-100", "Megnevezés Ofszet 80g 70x100", "Mennyiség",
                              "Másodlagos mértékegység", "Méret 700x1000", "1 250,00 ív", "875,00 NM"})
            EXPECT_TRUE(r.Lapok[0].contains(L(t))) << t << " in " << r.Lapok[0].toStdString();
        EXPECT_TRUE(r.Lapok[0].contains(L("Adagszám ") + L(c.Adag))) << r.Lapok[0].toStdString();
        EXPECT_TRUE(r.Lapok[0].contains(QStringLiteral("(91)") + L(c.Kod))) << "the symbol's text";
        // The symbol carries the package code in the company-internal AI (91).
        const QString kodok = e.Vonalkodok(r, 1);
        // The brackets belong to the readable text alone. For the first case the symbol itself
        // holds 91P-100;B7, with the semicolon and the batch, so a scan gives back the full
        // package code.
        EXPECT_TRUE(kodok.contains(QStringLiteral("91") + L(c.Kod))) << kodok.toStdString();
    }
    frmNyomtasiCelValasztasa::EgyediTalcaInfoTorles(Kulcs);
}

TEST(NavCimkeTest, ACancelledPrinterChoicePrintsAndStoresNothing)
{
    // A record left under the key would let printing skip the choice form, and the scripted cancel
    // would then never be used.
    frmNyomtasiCelValasztasa::EgyediTalcaInfoTorles(Kulcs);
    tvxtest::TPdfElonezet e;
    {
        TDialogScript s;
        s.ExpectForm(QStringLiteral("Tfrm_NyomtatoEsTalcaValasztas"), L("Mégsem"));
        EXPECT_FALSE(NavCimke::JQHCimkenyomtatas(QStringLiteral("P-1"), QString(), QString(), QString(), QString(),
                                                 QString(), QString(), true));
    }
    EXPECT_TRUE(e.Futasok.isEmpty());
    TTervixEgyediTalcaInfoRec cel;
    // False means there is no record under the key, so the cancelled form has not left a half-made
    // choice for the next print to pick up.
    EXPECT_FALSE(frmNyomtasiCelValasztasa::NyomtatoBeallitasBetoltese(Kulcs, cel));
}

using NavGyartaskoziCimke = navtest::NavSuite;

TEST_F(NavGyartaskoziCimke, ScannedCodesAgainstTheItemMasterAndTheBrokenSheetItems)
{
    // P-100 is tracked by batch and KARTON-350 is not. The tracking code is in lower case here and
    // in upper case in the label tests below; both spellings have to demand a batch.
    Db().Exec(QStringLiteral("insert into navcikk (No, No2, Description, BaseUnitofMeasure, ItemTrackingCode, UnitCost) values "
                             "('P-100', 'A-100', 'Ofszet', 'IV', 'adag', 2.5), ('KARTON-350', 'K', 'Karton', 'T', '', 1)"));
    // Code, message, stock field marked, item found, batch.
    const struct {
        const char* Kod;
        const char* Hiba;
        bool Keszlet;
        const char* No;
        const char* Adag;
    } cases[] = {{"P-1", "A vonalkód legalább 5 karakter", false, "", ""},
                 {"X-99999", "Ismeretlen vonalkód", false, "", ""},
                 {"KARTON-350;B1", "Ehhez a cikkhez nem tartozhat adagszám, de a vonalkódban szerepel!", true, "", "B1"},
                 {"p-100", "Ehhez a cikkhez adagszám megadása szükséges!", true, "", ""},
                 {"p-100; B7 ", "", false, "P-100", "B7"},
                 {"KARTON-350", "", false, "KARTON-350", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Kod);
        // The length is checked before the item is looked up: "P-1" has 3 characters and fails at
        // once, "X-99999" is long enough and fails as unknown. The lookup ignores case, and the
        // result carries the item master's spelling, so "p-100; B7 " yields "P-100".
        const NavGyartaskozi::TCikkTalalat t = NavGyartaskozi::Kiertekeles(L(c.Kod));
        EXPECT_EQ(t.Hiba, L(c.Hiba));
        // The stock mark goes with the two batch conflicts, a batch too many or a batch missing. A
        // short or unknown code sets the message without the mark.
        EXPECT_EQ(t.KeszletHiba, c.Keszlet);
        // The item number is filled in only for an accepted code. After a batch conflict it stays
        // empty although the item exists.
        EXPECT_EQ(t.No, L(c.No));
        // Splitting does not depend on the verdict: the refused "KARTON-350;B1" still gives "B1",
        // and blanks around the batch are trimmed.
        EXPECT_EQ(NavGyartaskozi::Bontas(L(c.Kod)).Adagszam, L(c.Adag));
    }
    // The size letter replaces what follows the dash, after trimming: " KARTON-350 " with S
    // becomes "KARTON-S". Without a dash the letter is appended, as in "ABC-M", and an empty
    // number stays empty rather than turning into "-L".
    EXPECT_EQ(NavGyartaskozi::TorttablaCikkszam(QStringLiteral(" KARTON-350 "), QLatin1Char('S')), QStringLiteral("KARTON-S"));
    EXPECT_EQ(NavGyartaskozi::TorttablaCikkszam(QStringLiteral("ABC"), QLatin1Char('M')), QStringLiteral("ABC-M"));
    EXPECT_EQ(NavGyartaskozi::TorttablaCikkszam(QString(), QLatin1Char('L')), QString());
}

TEST_F(NavGyartaskoziCimke, ARowsLabelCarriesTheStockNavHasLeftAtItsLocation)
{
    TTervixEgyediTalcaInfoRec cel;
    cel.TalcaKod = 0;
    frmNyomtasiCelValasztasa::EgyediTalcaInfoMentes(Kulcs, cel);
    // The row's own quantity, 250, differs from the stock NAV reports below, so the printed number
    // shows which of the two was used. The row names the item by No, while the label is expected
    // to show No2, "A-100".
    Db().Exec(QStringLiteral(
        "insert into navcikk (No, No2, Description, BaseUnitofMeasure, ItemTrackingCode, Width, Length) values "
        "('P-100', 'A-100', 'Ofszet 80g', 'IV', 'ADAG', 700, 1000);"
        "insert into navgyartaskozi (kod, JobNo, ItemNo, Description, Quantity, UnitofMeasure, Bar, jogcim, locationcode) "
        "values (1, 'T-1', 'P-100', 'Ofszet 80g', 250, 'IV', 'P-100;B7', '1', 'R1')"));
    // This answer ignores the question, so a right figure on the label proves nothing about the
    // filter. That is why the request's body is checked as well.
    FAnswer = [](const navtest::TNavKeres&) -> QByteArray {
        return "<ReadMultiple_Result><ItemLocation><Key>1</Key><Lot_No>B7</Lot_No><Remaining_Quantity>1250.5"
               "</Remaining_Quantity><QtyInSecondaryUoM>875</QtyInSecondaryUoM></ItemLocation></ReadMultiple_Result>";
    };
    tvxtest::TPdfElonezet e;
    ASSERT_TRUE(NavGyartaskozi::CimkeNyomtatas(1, true));
    ASSERT_EQ(FServer.RequestCount(), 1);
    const QByteArray body = FServer.Requests()[0].Body;
    EXPECT_TRUE(body.contains("<ns1:Criteria>R1</ns1:Criteria>"));
    // The row has no batch column filled; B7 has to be taken from its package code "P-100;B7" and
    // sent as a filter next to the location R1.
    EXPECT_TRUE(body.contains("<ns1:Criteria>B7</ns1:Criteria>"));
    ASSERT_EQ(e.Futasok.size(), 1);
    for (const char* t : {"Cikkszám A-100", "Adagszám B7", "1 250,50 IV", "875,00 NM", "Méret 700x1 250,50"})
        EXPECT_TRUE(e.Futasok[0].Lapok[0].contains(L(t))) << t << " in " << e.Futasok[0].Lapok[0].toStdString();
    // There is no row with kod 2, so the call must report false.
    EXPECT_FALSE(NavGyartaskozi::CimkeNyomtatas(2, true));
    frmNyomtasiCelValasztasa::EgyediTalcaInfoTorles(Kulcs);
}


// Without items the usage form is not shown; Delete on the cost centre
// clears it; the filter-row button shows and hides the filter row.
TEST_F(NavGyartaskoziCimke, EmptyItemMasterCostCentreDeleteAndTheFilterRow)
{
    // The printer test below inserts the same job bag number; the conflict clause lets the two run
    // in either order on one database.
    Db().Exec(QStringLiteral("insert into taska (szam, taskaszam, cim) values (91, 'T-1', 'Plakát') on conflict do nothing"));
    // NAV refuses every call in this test, so the form further down also has to open without stock
    // or location data.
    FAnswer = [](const navtest::TNavKeres&) -> QByteArray { return "FAULT:nem elérhető"; };
    {
        TDialogScript s;
        s.Expect(L("A cikktörzs üres!"), QStringLiteral("OK"), TDialogScript::Exact);
        EXPECT_FALSE(NAV_JobMovementForm::UjGyartaskoziFelhasznalas(QStringLiteral("T-1"), 950, QStringLiteral("Teszt Elek")));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    Db().Exec(QStringLiteral("insert into navcikk (No, No2, Description, BaseUnitofMeasure, ItemTrackingCode) values "
                             "('P-100', 'A-100', 'Ofszet 80g', 'IV', 'ADAG')"));
    // The form is created directly instead of through the modal entry point, so its controls can
    // be driven line by line without a dialog script.
    std::unique_ptr<TfrmNavGyartaskoziFelhasznalas, TFormDeleter> f(CreateForm<TfrmNavGyartaskoziFelhasznalas>(nullptr));
    f->Megnyitas(QStringLiteral("T-1"), L("Plakát"), 950, QStringLiteral("Teszt Elek"));
    // An entry of the test's own is added and selected, so there is something to clear whatever
    // cost centres the database holds.
    f->lcKoltseghely->addItem(QStringLiteral("7 - Nyomda"), 7);
    f->lcKoltseghely->setCurrentIndex(f->lcKoltseghely->count() - 1);
    QKeyEvent torles(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    // sendEvent delivers the key at once and needs no focus, so the result can be read on the next
    // line. Cleared means index 0, the blank entry, not -1.
    QApplication::sendEvent(f->lcKoltseghely, &torles);
    EXPECT_EQ(f->lcKoltseghely->currentIndex(), 0);
    EXPECT_EQ(f->lcKoltseghely->currentText(), QString());
    // The starting state is read, not assumed: the first click has to change it and the second has
    // to bring it back.
    const bool elotte = f->tvKorabbi->FilterRow().Visible();
    f->cxButton4->click();
    EXPECT_NE(f->tvKorabbi->FilterRow().Visible(), elotte);
    f->cxButton4->click();
    EXPECT_EQ(f->tvKorabbi->FilterRow().Visible(), elotte);
    f.reset();
    NavCikkek::FreeWSLocation();
}

// "Nyomtató…" of the usage form: the label printer chosen and stored after
// OK, and "Címkenyomtatás" prints the current row's label there.
TEST_F(NavGyartaskoziCimke, ThePrinterChosenAfterOkTakesTheFormsLabels)
{
    // The variable stays set after the test, so the directory is static and lives until the
    // process ends. Settings written meanwhile do not land in the user's own configuration.
    static QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    frmNyomtasiCelValasztasa::EgyediTalcaInfoTorles(Kulcs);
    tvxtest::TIppPrinter nyomtato(QStringLiteral("Tvx-Cimke"));
    // Registration puts the test printer among the names the choice form offers; the script below
    // finds its position by name, since the list can hold others.
    cupsprint::AddDirectPrinter(nyomtato.Name(), nyomtato.Uri());
    Db().Exec(QStringLiteral(
        "insert into taska (szam, taskaszam, cim) values (91, 'T-1', 'Plakát') on conflict do nothing;"
        "insert into navcikk (No, No2, Description, BaseUnitofMeasure, ItemTrackingCode, Width, Length) values "
        "('P-100', 'A-100', 'Ofszet 80g', 'IV', 'ADAG', 700, 1000);"
        "insert into navgyartaskozi (kod, JobNo, ItemNo, Description, Quantity, UnitofMeasure, Bar, jogcim, locationcode) "
        "values (1, 'T-1', 'P-100', 'Ofszet 80g', 250, 'IV', 'P-100;B7', '1', 'R1')"));
    FAnswer = [](const navtest::TNavKeres& k) -> QByteArray {
        if (k.Page != QLatin1String("ItemLocation"))
            return "FAULT:nem elérhető";
        return "<ReadMultiple_Result><ItemLocation><Key>1</Key><Lot_No>B7</Lot_No><Remaining_Quantity>12"
               "</Remaining_Quantity></ItemLocation></ReadMultiple_Result>";
    };
    std::unique_ptr<TfrmNavGyartaskoziFelhasznalas, TFormDeleter> f(CreateForm<TfrmNavGyartaskoziFelhasznalas>(nullptr));
    f->Megnyitas(QStringLiteral("T-1"), L("Plakát"), 950, QStringLiteral("Teszt Elek"));
    {
        TDialogScript s;
        s.ExpectForm(QStringLiteral("Tfrm_NyomtatoEsTalcaValasztas"), [&](TForm* w) {
            auto* d = qobject_cast<Tfrm_NyomtatoEsTalcaValasztas*>(w);
            d->cbNyomtato->SetItemIndex(int(qrprinters::PrinterNames().indexOf(nyomtato.Name())));
            d->btnKivalaszt->click();
            return d->ModalResult();
        });
        s.Expect(L("Cimkenyomtató sikeresen beállítva!"), QStringLiteral("OK"));
        // The choice form and the message are modal, so both have been answered by the time
        // click() returns.
        f->cxButton2->click();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    TTervixEgyediTalcaInfoRec cel;
    ASSERT_TRUE(frmNyomtasiCelValasztasa::NyomtatoBeallitasBetoltese(Kulcs, cel));
    EXPECT_EQ(cel.NyomtatoNev, nyomtato.Name());
    const qsizetype elotte = nyomtato.Jobs().size();
    f->cxButton1->click();
    // The job may arrive after click() has returned, so this polls for up to 5 seconds (100 times
    // 50 ms). The loop runs no events: it works only while delivery does not depend on this
    // thread's event loop.
    for (int i = 0; i < 100 && nyomtato.Jobs().size() == elotte; ++i)
        QThread::msleep(50);
    EXPECT_EQ(nyomtato.Jobs().size(), elotte + 1) << nyomtato.Output().toStdString();
    f.reset();
    // The registration is global and has to go before the printer object does, or later tests
    // would be offered a printer that no longer answers.
    cupsprint::RemoveDirectPrinter(nyomtato.Name());
    frmNyomtasiCelValasztasa::EgyediTalcaInfoTorles(Kulcs);
    NavCikkek::FreeWSLocation();
}

}  // namespace

}  // namespace test_navcimke
