// Labels of the customer-variant packages on the test server: the runs per
// layout with their copy counts as PDF pages (page sizes by pdfinfo, texts
// by pdftotext, the Code 128 read back by zbarimg), the print target of a
// layout, the voucher's labels reached through the voucher module's hook,
// and the package look-up by a scanned text, bound and never quoted.

#include "framework/tervixlocalappstore.h"
#include "jobsheets/rmontirvazlatok.h"
#include "platform/core/inifile.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "platform/gui/dialogs.h"
#include "platform/report/qrexport.h"
#include "platform/report/qrpreview.h"
#include "platform/report/qrprinter.h"
#include "platform/report/quickrep.h"
#include "stock/documents/dmvirel.h"
#include "stock/items/stockitemsinit.h"
#include "stock/items/variant/virelqrpcikkcsomagcimke.h"
#include "tests/support/businesssuite.h"
#include "tests/support/qtprinters.h"
#include "tests/support/printlayout.h"
#include "tests/support/globalscopes.h"
#include "ui/frmgetvalue.h"
#include "ui/frmtervixsqlfuttatas.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include "hooks/dispatchhooks.h"
#include "hooks/stockitemshooks.h"
#include "platform/core/utf8.h"

namespace test_virelcsomagcimke {

namespace {

namespace C = VirelQRPCikkCsomagCimke;

// Runs a tool and returns its standard output, waiting up to a minute. The exit code is not looked
// at: a failed run shows up as an empty or incomplete text in the caller's expectations.
QString Futtat(const QString& Program, const QStringList& Args)
{
    const QString exe = QStandardPaths::findExecutable(Program);
    EXPECT_FALSE(exe.isEmpty()) << Program.toStdString() << " is needed";
    QProcess p;
    p.start(exe, Args);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// One previewed run: its PDF, the printer settings it ran with.
struct TFutas {
    // Pdf is a path inside the temporary folder of the preview object, so it is valid as long as
    // that object lives.
    QString Pdf, Szoveg;
    int Oldalak = 0;
    double Szel = 0, Mag = 0;   // points
    TQRPrinterSettings Beallitas;
};

// Takes the place of the preview window: while an object of this class lives, each report that
// opens a preview is exported and measured instead of shown. It must therefore be created before
// the printing call, and its destructor clears the registration.
class TPdfElonezet : public TQRPreviewInterface {
public:
    TPdfElonezet() { qrpreview::RegisterPreviewInterface(this); }
    ~TPdfElonezet() override { qrpreview::RegisterPreviewInterface(nullptr); }
    QWidget* Show(TQRPrinter* p) override
    {
        ShowModal(p);
        return nullptr;
    }
    void ShowModal(TQRPrinter* p) override
    {
        TFutas f;
        // The file number follows the length of Futasok. After a test clears the list the
        // numbering starts again at 1 and the earlier PDF is overwritten, so barcodes have to be
        // read before the clear.
        f.Pdf = Dir.filePath(QStringLiteral("cimke%1.pdf").arg(Futasok.size() + 1));
        EXPECT_TRUE(qrexport::ExportToPDF(p->Pages(), f.Pdf));
        f.Oldalak = p->PageCount();
        // No text of a label clipped, run over another or past its edge.
        for (int o = 1; o <= p->PageCount(); ++o)
            EXPECT_EQ(tvxtest::PageFaults(p->GetPage(o), o).join(u'\n').toStdString(), "");
        // "-" sends the text to standard output. -layout keeps the columns apart with runs of
        // spaces, which the tests collapse before they search for a text.
        f.Szoveg = Futtat(L("pdftotext"), {L("-layout"), f.Pdf, L("-")});
        const auto m = QRegularExpression(L("Page size:\\s+([0-9.]+) x ([0-9.]+) pts")).match(Futtat(L("pdfinfo"), {f.Pdf}));
        EXPECT_TRUE(m.hasMatch());
        f.Szel = m.captured(1).toDouble();
        f.Mag = m.captured(2).toDouble();
        // The settings are kept now, during the run, because a custom print target is taken back
        // when the run ends. Without a parent report they stay at their defaults.
        if (p->ParentReport())
            f.Beallitas = p->ParentReport()->PrinterSettings;
        Futasok.append(f);
    }
    // The barcodes zbarimg reads on the page.
    QString Vonalkodok(const TFutas& f, int Oldal)
    {
        // A counter of its own gives each call a new picture name, even after Futasok was cleared.
        const QString stem = Dir.filePath(QStringLiteral("oldal%1").arg(++FKep));
        // The same number for -f and -l picks one page, and -singlefile makes pdftoppm write
        // exactly stem.png without a page suffix, which is the name zbarimg is given.
        Futtat(L("pdftoppm"), {L("-png"), L("-r"), L("300"), L("-f"), QString::number(Oldal), L("-l"),
                               QString::number(Oldal), L("-singlefile"), f.Pdf, stem});
        return Futtat(L("zbarimg"), {L("-q"), stem + L(".png")}).trimmed();
    }
    QList<TFutas> Futasok;
    // The folder and the files in it are removed when the preview object is destroyed.
    QTemporaryDir Dir;

private:
    int FKep = 0;
};

// The label settings, copy counts and print targets, are kept in this ini and not in the database,
// so truncating the tables does not reset them.
TIniFile* Ini() { return TervixLocalAppStore::GlobalLocalAppStore()->LocalIni(); }

class VirelCsomagCimke : public tvxtest::BusinessSuite {
protected:
    tvxtest::TTruncateEachTest FUres{Db(), {"cikk", "cikk_egyseg", "egyseg_lokacio", "raktar", "bizfo", "bizal"}};
    tvxtest::TInstallationScope FNyomda{251};

    void SetUp() override
    {
        // Both layouts start without settings; a copy count left by an earlier test would change
        // the page counts.
        for (int t : {0, 1})
            Ini()->EraseSection(C::BeallitasSzekcio(t));
        // The articles cover the three label choices: 1 has the small layout 0, 2 the large layout
        // 1, 3 none (-1). The package codes are fixed because the barcodes and texts are compared
        // with them. 1201 has a current quantity (40) that differs from the original (50), 1202
        // has an outside identifier and no serials, 1203 has no location.
        Db().Exec("insert into raktar (kod, nev, kulsos) values (1, 'Főraktár', false);"
                  "insert into egyseg_lokacio (kod, nev, raktar_kod) values (5, 'A-05', 1);"
                  "insert into cikk (kod, cikkszam, nev, x, y, suly, szalirany, me, cimke_tipus_kod) values"
                  " (1, '100001', 'Öntapadó címke', 100, 50, 80, 'H', 'db', 0),"
                  " (2, '200002', 'Tekercs papír', 700, 1000, 90, 'K', 'kg', 1),"
                  " (3, '300003', 'Címke nélkül', 1, 1, 1, 'H', 'db', -1);"
                  "insert into cikk_egyseg (kod, cikk_kod, lokacio_kod, mennyiseg, eredeti_mennyiseg, sorsz_tol,"
                  " sorsz_ig, kulso_azo, letrehozva) values"
                  " (1201, 1, 5, 40, 50, 1, 40, null, '2026-12-01 08:30:00'),"
                  " (1202, 2, 5, 612.5, 612.5, null, null, 'SZ-77', '2026-12-01 08:31:00'),"
                  " (1203, 1, null, 10, 10, null, null, null, '2026-12-01 08:32:00'),"
                  " (1204, 3, 5, 5, 5, null, null, null, '2026-12-01 08:33:00')");
    }
    void TearDown() override
    {
        for (int t : {0, 1})
            Ini()->EraseSection(C::BeallitasSzekcio(t));
        // The fake hook captures local variables of the test by reference, so it must not outlive
        // the test, even when an ASSERT ends it early.
        DispatchHooks.NyomtatasiCelValasztasProc = nullptr;
    }
};

// The order of the rows counts as well: the entry without label comes first and the two printable
// layouts follow by code.
TEST_F(VirelCsomagCimke, TheLayoutTableIsFixedAndReadOnly)
{
    TClientDataSet t;
    C::CsomagCimkeTipusokFeltoltese(&t);
    QStringList sorok;
    for (t.First(); !t.Eof(); t.Next())
        sorok << t.FieldByName(L("kod"))->AsString() + L("=") + t.FieldByName(L("nev"))->AsString();
    EXPECT_EQ(sorok, QStringList({L("-1=Nincs címke nyomtatás"), L("0=Alap (kis méretű - 60x100)"),
                                  L("1=Nagy méretű (150x100)")}));
    EXPECT_TRUE(t.ReadOnly());
    t.First();
    EXPECT_EQ(t.FieldByName(L("kod"))->AsInteger(), -1);
}

// Two packages of a small-layout article and one of a large one print in
// two runs, small first; with two copies of the small layout its run holds
// four labels; the article without label gets none.
TEST_F(VirelCsomagCimke, EachLayoutPrintsInItsOwnRunWithItsCopies)
{
    // Layout 0 gets two copies and layout 1 is left without a setting, which counts as one copy.
    C::CimkePeldanyszamMentese(0, 2);
    TPdfElonezet e;
    // The codes are passed out of order on purpose of the check below: the labels come out by
    // layout and then by package code, 1201, 1201, 1203, 1203 in the first run and 1202 in the
    // second.
    EXPECT_TRUE(C::CsomagCimkekNyomtatasaKodokkal({L("1202"), L("1203"), L("1201"), L("1204")}, 0));
    ASSERT_EQ(e.Futasok.size(), 2);
    const TFutas& kicsi = e.Futasok[0];
    const TFutas& nagy = e.Futasok[1];
    EXPECT_EQ(kicsi.Oldalak, 4);
    EXPECT_EQ(nagy.Oldalak, 1);
    // 100 x 60 mm and 100 x 150 mm
    EXPECT_NEAR(kicsi.Szel, 283.46, 0.5);
    // The sizes are in points, millimetres / 25.4 * 72: 60 mm is 170.08, 100 mm is 283.46 and 150
    // mm is 425.2.
    EXPECT_NEAR(kicsi.Mag, 170.08, 0.5);
    EXPECT_NEAR(nagy.Szel, 283.46, 0.5);
    EXPECT_NEAR(nagy.Mag, 425.2, 0.5);
    EXPECT_EQ(e.Vonalkodok(kicsi, 1), L("CODE-128:1201"));
    // The copies of a label follow each other directly, so pages 1 and 2 carry the same package
    // and the next one starts on page 3.
    EXPECT_EQ(e.Vonalkodok(kicsi, 2), L("CODE-128:1201"));
    EXPECT_EQ(e.Vonalkodok(kicsi, 3), L("CODE-128:1203"));
    EXPECT_EQ(e.Vonalkodok(nagy, 1), L("CODE-128:1202"));
    QString k = kicsi.Szoveg;
    k.replace(QRegularExpression(L(" {2,}")), L(" "));
    for (const char* s : {"Cikkszám:", "Név:", "Öntapadó címke", "Méret:", "100 x 50", "SZI:", "Súly:", "80",
                          "40 db", "Eredeti: 50 db", "Időpont: "})
        EXPECT_TRUE(k.contains(L(s))) << s << "\n" << k.toStdString();
    EXPECT_FALSE(k.contains(L("Címke nélkül")));
    QString n = nagy.Szoveg;
    n.replace(QRegularExpression(L(" {2,}")), L(" "));
    for (const char* s : {"Csz:", "200002", "Tekercs papír", "700 x 1000", "612,5 kg"})
        EXPECT_TRUE(n.contains(L(s))) << s << "\n" << n.toStdString();

    // No copies of the small layout: only the large run.
    C::CimkePeldanyszamMentese(0, 0);
    // kicsi and nagy refer to elements of this list and must not be used after the clear.
    e.Futasok.clear();
    EXPECT_TRUE(C::CsomagCimkekNyomtatasaKodokkal({L("1201"), L("1202")}, 0));
    ASSERT_EQ(e.Futasok.size(), 1);
    EXPECT_NEAR(e.Futasok[0].Mag, 425.2, 0.5);
    // Nothing to print at all.
    e.Futasok.clear();
    // The result is false when no label is left to print, both for a package whose article has no
    // layout and for an empty list.
    EXPECT_FALSE(C::CsomagCimkekNyomtatasaKodokkal({L("1204")}, 0));
    EXPECT_FALSE(C::CsomagCimkekNyomtatasaKodokkal({}, 0));
    EXPECT_TRUE(e.Futasok.isEmpty());
}

TEST_F(VirelCsomagCimke, AnUnknownLayoutIsRefused)
{
    // 7 is not in the layout table. It raises an error instead of falling back to a layout, and
    // the empty run list below shows that it does so before a preview opens.
    Db().Exec("update cikk set cimke_tipus_kod = 7 where kod = 1");
    TPdfElonezet e;
    try {
        C::CsomagCimkekNyomtatasaKodokkal({L("1201")}, 0);
        ADD_FAILURE() << "no error";
    } catch (const std::exception& x) {
        EXPECT_EQ(QString::fromUtf8(x.what()), L("Érvénytelen címke típus: 7!"));
    }
    EXPECT_TRUE(e.Futasok.isEmpty());
}

// After a purchase voucher the voucher module's hook reaches the labels of
// the voucher's packages, asked once per layout.
TEST_F(VirelCsomagCimke, TheVoucherModuleReachesTheVoucherLabels)
{
    // The hook is emptied first, so that the ASSERT proves it is Initialization that sets it.
    StockItemsHooks.Egyseg_Cimke_Nyomtatas_Proc = nullptr;
    StockItemsInit::Initialization();
    ASSERT_TRUE(StockItemsHooks.Egyseg_Cimke_Nyomtatas_Proc);
    // Three packages but two layouts: 1201 and 1203 share the small one and 1202 has the large
    // one. That is why two questions are expected and not three.
    Db().Exec("insert into bizfo (kod) values (31);"
              "insert into bizal (kod, cikk, egyseg_kod, mennyiseg) values (31, 1, 1201, 40), (31, 2, 1202, 612.5),"
              " (31, 1, 1203, 10)");
    // Registered although nothing should print: a run started in spite of the two "Nem" answers
    // would be recorded here and fail the last check.
    TPdfElonezet e;
    TDialogScript s;
    s.Expect(L("Szeretne csomag címkét nyomtatni?"), L("Nem"), TDialogScript::Exact);
    s.Expect(L("Szeretne csomag címkét nyomtatni?"), L("Nem"), TDialogScript::Exact);
    StockItemsHooks.Egyseg_Cimke_Nyomtatas_Proc(31);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_TRUE(e.Futasok.isEmpty());
}

// A custom target applies to the run and is given back after it; choosing
// a target keeps the copy count; without the custom tray it is removed.
TEST_F(VirelCsomagCimke, ThePrintTargetOfALayout)
{
    // Saved before the target is chosen, to show that choosing and later removing the target
    // leaves the 3 in place.
    C::CimkePeldanyszamMentese(1, 3);
    int hivas = 0;
    // Captured by reference, so changing it further down makes the same hook answer "no custom
    // tray" in the second half.
    bool egyediLegyen = true;
    // The fake target chooser. It reports its choice through the Cel and Egyedi references, and
    // its true result means the choice was accepted. Egyedi decides whether the target is stored
    // or removed.
    DispatchHooks.NyomtatasiCelValasztasProc = [&](const QString&, bool PeldanyMutatas, int&, bool&,
                                                      bool ElonezetKinalas, TTervixEgyediTalcaInfoRec& Cel,
                                                      const QString& Felirat, const QString& Kulcs, bool& Egyedi) {
        ++hivas;
        EXPECT_FALSE(PeldanyMutatas);
        EXPECT_FALSE(ElonezetKinalas);
        EXPECT_EQ(Felirat, L("Címke"));
        // The settings key ends in the layout code, so each layout has a target of its own.
        EXPECT_EQ(Kulcs, L("VIREL.CIKK_CSOMAG_CIMKE.EGYEDI_NYOMTATAS.1"));
        Cel.NyomtatoNev = L("Címkenyomtató");
        Cel.TalcaKod = 4;
        Cel.DuplexMod = 2;
        Egyedi = egyediLegyen;
        return true;
    };
    {
        TDialogScript s;
        s.ExpectForm(L("Tfrm_GetValue"), [](TForm* f) {
            auto* d = qobject_cast<Tfrm_GetValue*>(f);
            // The layout passed to the call is already selected in the window, so OK alone
            // confirms it.
            EXPECT_EQ(d->lu_lookup->Text(), L("Nagy méretű (150x100)"));
            d->b_OK->click();
            return d->ModalResult();
        });
        s.Expect(L("Sikeres módosítás!"), L("OK"), TDialogScript::Exact);
        C::CimkeNyomtatasiCelBeallitasa(1);
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(hivas, 1);
    bool van = false;
    TTervixEgyediTalcaInfoRec cel;
    int db = 0;
    C::CimkeNyomtatoBeallitas(1, van, cel, db);
    EXPECT_TRUE(van);
    EXPECT_EQ(cel.NyomtatoNev, L("Címkenyomtató"));
    EXPECT_EQ(cel.TalcaKod, 4);
    EXPECT_EQ(cel.DuplexMod, 2);
    EXPECT_EQ(db, 3);
    // The copy count of the small layout alone is no print target.
    C::CimkePeldanyszamMentese(0, 2);
    // van is still true from the call before, so the false below proves that the function writes
    // its outputs even when no target is stored.
    C::CimkeNyomtatoBeallitas(0, van, cel, db);
    EXPECT_FALSE(van);
    EXPECT_EQ(db, 2);

    {
        TPdfElonezet e;
        C::CsomagCimkekNyomtatasaKodokkal({L("1202")}, 0);
        ASSERT_EQ(e.Futasok.size(), 1);
        // One package times the three saved copies.
        EXPECT_EQ(e.Futasok[0].Oldalak, 3);
        const TQRPrinterSettings& b = e.Futasok[0].Beallitas;
        // The stored target reaches the report's settings: tray code 4 becomes the custom bin
        // code, and duplex mode 2 switches duplex on and is passed as the extended mode.
        EXPECT_TRUE(b.UseCustomBinCode);
        EXPECT_EQ(b.CustomBinCode, 4);
        EXPECT_TRUE(b.Duplex);
        EXPECT_EQ(b.ExtendedDuplex, 2);
        EXPECT_EQ(b.PrinterIndex, -1) << "no such printer here";
    }

    egyediLegyen = false;
    {
        TDialogScript s;
        s.ExpectForm(L("Tfrm_GetValue"), [](TForm* f) {
            auto* d = qobject_cast<Tfrm_GetValue*>(f);
            d->b_OK->click();
            return d->ModalResult();
        });
        s.Expect(L("Sikeres módosítás!"), L("OK"), TDialogScript::Exact);
        C::CimkeNyomtatasiCelBeallitasa(1);
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // The target is gone after the second choice, although the hook filled Cel again, and the copy
    // count is still 3.
    C::CimkeNyomtatoBeallitas(1, van, cel, db);
    EXPECT_FALSE(van);
    EXPECT_EQ(db, 3);
}

// The look-up of a scanned text: a bracketed code is a package code only;
// a number matches the code or the supplier's barcode; other texts only
// the barcode; quotes in the text are data.
TEST_F(VirelCsomagCimke, PackageLookUpByScannedText)
{
    // Package 1300 carries the code of package 1234 as its outside barcode, so "[1234]" must find
    // 1234 and ignore 1300. The doubled quotes are SQL escapes; the stored text is x' or '1'='1.
    Db().Exec("insert into cikk_egyseg (kod, cikk_kod, mennyiseg, kulso_azo) values"
              " (1234, 1, 1, null), (1300, 1, 1, '1234'), (1301, 2, 1, 'ABC'), (1302, 2, 1, 'x'' or ''1''=''1')");
    // The cases also fix some edges. Spaces around the text are dropped and the closing bracket
    // may be missing (" [1301 "). The barcode is compared with case, so "abc" does not find "ABC",
    // and "%" is no wildcard. A bracketed text that is not a number, or is 0, gets the error about
    // a wrong code instead of "not found".
    const struct {
        const char* Szoveg;
        int Kod;              // -1: not found
        const char* Uzenet;   // the error box
    } esetek[] = {
        {"[1234]", 1234, nullptr},
        {" [1301 ", 1301, nullptr},
        {"ABC", 1301, nullptr},
        {"x' or '1'='1", 1302, nullptr},
        {"' or ''='", -1, "Nem található ilyen azonosítójú (\"' or ''='\") csomag az adatbázisban!"},
        {"1300", 1300, nullptr},
        {"abc", -1, "Nem található ilyen azonosítójú (\"abc\") csomag az adatbázisban!"},
        {"[abc]", -1, "Hibás csomagkód / vonalkód!"},
        {"[0]", -1, "Hibás csomagkód / vonalkód!"},
        {"100%", -1, "Nem található ilyen azonosítójú (\"100%\") csomag az adatbázisban!"},
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.Szoveg);
        TDialogScript s;
        if (e.Uzenet)
            s.Expect(L(e.Uzenet), L("OK"), TDialogScript::Exact);
        // The code is checked only for a hit; a miss is judged by the false result and the
        // message.
        int kod = 0;
        EXPECT_EQ(C::Csomag_Vonalkod_Keresese(L(e.Szoveg), kod), e.Kod > 0);
        if (e.Kod > 0) {
            EXPECT_EQ(kod, e.Kod);
        }
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
}

// Without brackets, 1234 fits both the code of the first package and the barcode of the second, so
// the user has to choose.
TEST_F(VirelCsomagCimke, TwoMatchesAreChosenInTheListWindow)
{
    Db().Exec("insert into cikk_egyseg (kod, cikk_kod, mennyiseg, kulso_azo) values (1234, 1, 1, null),"
              " (1300, 1, 1, '1234')");
    {
        // Closed without a choice: false, no message.
        TDialogScript s;
        s.ExpectForm(L("TTervixSQLFuttatasForm"), [](TForm* f) {
            EXPECT_EQ(f->windowTitle(), L("Csomag kereső/választó"));
            return mrCancel;
        });
        int kod = 0;
        EXPECT_FALSE(C::Csomag_Vonalkod_Keresese(L("1234"), kod));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    {
        TDialogScript s;
        s.ExpectForm(L("TTervixSQLFuttatasForm"), [](TForm* f) {
            auto* w = static_cast<TTervixSQLFuttatasForm*>(f);
            EXPECT_EQ(w->SQLSource->DataSet()->RecordCount(), 2);
            // The result is taken from the row the cursor stands on when the window closes with
            // OK. The last row is 1300, so the test does not pass by merely taking the first
            // match.
            w->SQLSource->DataSet()->Last();
            return mrOk;
        });
        int kod = 0;
        EXPECT_TRUE(C::Csomag_Vonalkod_Keresese(L("1234"), kod));
        EXPECT_EQ(kod, 1300);
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
}

TEST_F(VirelCsomagCimke, TheInformationTextOfAPackage)
{
    int cikk = 0;
    QString t;
    ASSERT_TRUE(C::CsomagInfoSzoveg(1201, cikk, t));
    EXPECT_EQ(cikk, 1);
    // Cuts out what stands between the article number and the end of its line. This part is not
    // fixed: it is put back into the expected text, and the check after it allows just nothing or
    // " - " with three characters.
    const QString ell = t.section(L("Cikkszám: 100001"), 1).section(L("\r\n"), 0, 0);
    EXPECT_EQ(t, L("Csomag adatok: \r\nAzo: 1201\r\nMennyiség: 40 db\r\nHelykód: A-05\r\nRaktár: Főraktár\r\n"
                   "Eredeti mennyiség: 50 db\r\nSorszámok: 1 - 40\r\n----\r\nLétrehozva: 2026.12.01. 08:30:00\r\n"
                   "Cikkszám: 100001")
                     + ell
                     + L("\r\nCikk név: Öntapadó címke\r\nCikk méret: 100x50\r\nCikk súly: 80\r\n"));
    EXPECT_TRUE(ell.isEmpty() || QRegularExpression(L("^ - ...$")).match(ell).hasMatch()) << ell.toStdString();
    // For an unknown code the text parameter carries the message, so the caller has something to
    // show in both cases.
    EXPECT_FALSE(C::CsomagInfoSzoveg(999, cikk, t));
    EXPECT_EQ(t, L("A csomag nem található!"));

    // Through the barcode dialog.
    TDialogScript s;
    s.ExpectForm(L("Tfrm_GetValue"), [](TForm* f) {
        auto* d = qobject_cast<Tfrm_GetValue*>(f);
        EXPECT_EQ(d->windowTitle(), L("Alapanyag csomag keresése"));
        // The spaces around the text are dropped before the search, and SZ-77 is found as the
        // outside identifier of package 1202.
        d->e_str->SetEditingText(L(" SZ-77 "));
        d->b_OK->click();
        return d->ModalResult();
    });
    int kod = 0;
    EXPECT_TRUE(C::CsomagVonalkodAlapjan(kod, cikk, t));
    EXPECT_EQ(kod, 1202);
    EXPECT_EQ(cikk, 2);
    EXPECT_TRUE(t.contains(L("Azo: 1202\r\nMennyiség: 612,5 kg\r\n"))) << t.toStdString();
    // A package without serials has no line for them at all, rather than an empty one.
    EXPECT_FALSE(t.contains(L("Sorszámok:")));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

}  // namespace

}  // namespace test_virelcsomagcimke
