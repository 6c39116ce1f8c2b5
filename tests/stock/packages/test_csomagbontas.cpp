// Splitting a package (the plan by pieces and by quantities, the split
// through the operator, stale data), taking back an issue on one package
// (the voucher on that package, the charge lowered in the same transaction,
// the refusals, the typed job-bag number bound), and the reel
// identification sheet as a PDF whose barcode decodes.

#include "stock/packages/cikkcsomagvisszavet.h"
#include "stock/packages/frmcsomagbontas.h"
#include "stock/packages/razon_zup_tekercs.h"

#include "tests/stock/keszletinvariansok.h"
#include "tests/stock/packages/csomagfixture.h"

#include "platform/core/sysutils.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "platform/gui/dialogs.h"
#include "platform/report/quickrep.h"
#include "tests/support/printlayout.h"

#include <QCheckBox>
#include <QDir>
#include <QListWidget>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include "platform/core/utf8.h"

namespace test_packages_test_csomagbontas {

namespace {

using namespace keszletinvariansok;

// Turns a plan into texts so a case can compare it as one joined string: 3, 3 and 4 become 3|3|4,
// whole numbers without a decimal point.
QStringList Szovegek(const QList<double>& d)
{
    QStringList r;
    for (double x : d)
        r << FloatToStr(x);
    return r;
}

// Adds nothing to the fixture but gives these tests a suite name of their own; the inherited SetUp
// empties and refills the tables before each of them.
class CsomagBontas : public csomagteszt::CsomagSuite {};

// A plain TEST without the fixture: the two planning functions get only numbers and texts, so no
// package or window is needed.
TEST(CsomagBontasTerv, ByPiecesAndByQuantities)
{
    // By pieces, the share is the quantity divided by the truncated count and rounded, and the
    // last piece takes the rest: 10 into 3 gives 3, 3 and 10 - 6 = 4. For 5 into 2 the share 2.5
    // rounds to the even 2, which leaves 3. By quantities, the rest becomes one more piece only if
    // it is above zero: 3,3 of 10 adds a 4, while 5,5 adds nothing and 6,6 sums to 12 and is
    // refused.
    const struct {
        const char* Nev;
        double Mennyiseg;
        double Darab;
        const char* Mennyisegek;   // nullptr: by pieces
        bool Jo;
        const char* Eredmeny;      // the plan, or the message
    } esetek[] = {
        {"ten into three", 10, 3, nullptr, true, "3|3|4"},
        {"one into three leaves empty pieces", 1, 3, nullptr, true, "0|0|1"},
        {"a fractional count is truncated", 10, 2.7, nullptr, true, "5|5"},
        {"the share rounds halves to even", 5, 2, nullptr, true, "2|3"},
        {"an empty package plans nothing", 0, 3, nullptr, true, ""},
        {"one piece is no split", 10, 1, nullptr, false, "A bontás darabszáma egynél nagyobb kell legyen!"},
        {"parts and the remainder", 10, 0, "3,3", true, "3|3|4"},
        {"parts that use it all", 10, 0, " 5,5 ", true, "5|5"},
        {"parts above the quantity", 10, 0, "6,6", false, "A részértékek összesenje nagyobb, mint az aktuális érték!"},
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.Nev);
        QList<double> terv;
        QString hiba;
        // A null Mennyisegek selects planning by count, where Darab is used; otherwise the typed
        // list is parsed and Darab is ignored.
        const bool jo = e.Mennyisegek
                            ? frmCsomagBontas::Bontas_Mennyisegekre(e.Mennyiseg, L(e.Mennyisegek), terv, hiba)
                            : frmCsomagBontas::Bontas_Darabra(e.Mennyiseg, e.Darab, terv, hiba);
        EXPECT_EQ(jo, e.Jo);
        // Eredmeny serves both outcomes: it is compared with the joined plan on success and with
        // the error text on refusal.
        EXPECT_EQ(jo ? Szovegek(terv).join(L("|")) : hiba, L(e.Eredmeny));
    }
    QList<double> terv;
    QString hiba;
    // A part that is not a number refuses the whole list. The wording of the message is left open,
    // but the valid 3 before the bad part must not remain in the plan.
    EXPECT_FALSE(frmCsomagBontas::Bontas_Mennyisegekre(10, L("3,x"), terv, hiba));
    EXPECT_FALSE(hiba.isEmpty());
    EXPECT_TRUE(terv.isEmpty());
}

TEST_F(CsomagBontas, TenIntoThreePiecesThroughTheWindow)
{
    const int p = Beszerzes(10);
    std::unique_ptr<Tfrm_CsomagBontas, TFormDeleter> f(CreateForm<Tfrm_CsomagBontas>(nullptr));
    // The test creates the window directly, so it sets the article itself before it loads the
    // package.
    f->FCikk_Kod = Cikk;
    f->Csomag_Betoltes(p);
    EXPECT_EQ(f->l_csomag_info->text(), L("Kód: ") + QString::number(p) + L(" Azo: ") + Azonosito(p));
    EXPECT_EQ(f->ce_akt->Value(), 10);
    f->ce_darab->SetValue(3);
    f->BontasDarabraClick();
    ASSERT_EQ(f->lb_darabok->count(), 3);
    EXPECT_EQ(f->lb_darabok->item(2)->text(), L("4"));
    f->c_betarol->setChecked(false);
    // A split only divides the quantity between packages, so the stock snapshot taken here must be
    // equal to the one taken after it.
    const auto elotte = RaktarAllapot();
    TDialogScript s;
    // The script has to exist before the click, because the success message opens inside
    // MegbontasClick and is answered from here.
    s.Expect(L("A megbontás sikerült!"), L("OK"), TDialogScript::Exact);
    ASSERT_TRUE(f->MegbontasClick());
    EXPECT_EQ(f->ModalResult(), mrOk);
    // Ordering by code makes the text stable. The receipt made the only package so far, so the
    // three active rows are the original and its new pieces.
    EXPECT_EQ(Ertek(L("select string_agg(mennyiseg::text, '|' order by kod) from cikk_csomag where cikk_kod = 1"
                      " and allapot = 1")).toString(),
              L("3|3|4"));
    // Three active packages but only two children: the original is not closed, it stays as one of
    // the pieces with its quantity reduced to 3.
    EXPECT_EQ(Ertek(L("select count(*) from cikk_csomag where szulo_csomag_kod = $1"), {p}).toInt(), 2);
    EXPECT_EQ(RaktarAllapot(), elotte);
    EXPECT_EQ(Megsertesek(), QStringList());
}

TEST_F(CsomagBontas, StaleOrEmptyPiecesSplitNothing)
{
    const int p = Beszerzes(10);
    std::unique_ptr<Tfrm_CsomagBontas, TFormDeleter> f(CreateForm<Tfrm_CsomagBontas>(nullptr));
    f->FCikk_Kod = Cikk;
    f->c_betarol->setChecked(false);
    f->Csomag_Betoltes(p);
    // One typed part of 4 out of 10 leaves a remainder of 6, which the plan adds as the second
    // piece.
    f->e_mennyisegek->SetText(L("4"));
    f->BontasMennyisegekreClick();
    EXPECT_EQ(f->FDarabok, (QList<double>{4, 6}));
    // Two fingerprints are taken, before and after the foreign issue. The later one shows that the
    // refused split wrote nothing, the earlier one that a fingerprint does notice an issue, so the
    // first comparison means something.
    const auto ujj = Ujjlenyomat();
    // The issue goes through the voucher engine and not through the window, which therefore still
    // holds the quantity 10 and the plan of 4 and 6 while the database already has 9.
    Kiadasa(p, 1);   // someone else takes from it meanwhile
    const auto kiadas_utan = Ujjlenyomat();
    {
        TDialogScript s;
        s.Expect(L("A csomag adatai időközben megváltoztak, frissítem őket!"), L("OK"), TDialogScript::Exact);
        // The window has to notice the difference before it writes: it tells the user, reloads the
        // package and returns false, so the outdated plan is never carried out.
        EXPECT_FALSE(f->MegbontasClick());
    }
    EXPECT_EQ(Eltero(kiadas_utan, Ujjlenyomat()), QStringList());
    EXPECT_NE(Eltero(ujj, kiadas_utan), QStringList());
    // reloaded: the plan is gone, the new quantity shown
    EXPECT_TRUE(f->FDarabok.isEmpty());
    // 10 received less the 1 issued behind the window's back.
    EXPECT_EQ(f->ce_akt->Value(), 9);
    // 1 into 3 plans empty pieces; the operator refuses them
    Kiadasa(p, 8);
    // The second issue leaves 9 - 8 = 1. Without this reload the click would stop at the
    // changed-data message and never reach the operator's own check.
    f->Csomag_Betoltes(p);
    f->ce_darab->SetValue(3);
    f->BontasDarabraClick();
    TDialogScript s;
    s.Expect(L("A megbontás során hiba történt. A hibaüzenet: A megbontás mennyiségének nullánál nagyobbnak kell"
               " lennie"),
             L("OK"));
    // The plan 0, 0 and 1 is accepted by the planning step, so the refusal of zero pieces has to
    // come from the operator at the time of the split.
    EXPECT_FALSE(f->MegbontasClick());
    // The count covers the whole table, so a child package left behind by the failed split would
    // show here.
    EXPECT_EQ(Ertek(L("select count(*) from cikk_csomag")).toInt(), 1);
    EXPECT_EQ(Megsertesek(), QStringList());
}

// --- Issue reversal --------------------------------------------------------------------

class KiadasStorno : public csomagteszt::CsomagSuite {
protected:
    // The package under test and the charge its issue belongs to; SetUp fills both anew for each
    // test.
    int FCsomag = 0, FTerhel = 0;
    std::unique_ptr<Tfrm_CsomagVisszavet, TFormDeleter> FAblak;

    void SetUp() override
    {
        // The base must run first: it empties the tables and inserts the movements, the article
        // and the job bag that the vouchers below refer to.
        CsomagSuite::SetUp();
        FCsomag = Beszerzes(100);
        // 100 received less 30 issued leaves 70 in the package, the starting point of the
        // quantities in the tests below.
        const int kiadas = Kiadasa(FCsomag, 30);
        // The charge is written directly with dbok 30, the same quantity as the issue, so a return
        // can be seen to lower it.
        FTerhel = Ertek(L("insert into terhel (tag, cikk, db, dbok, allapot, taska) values (30, 1, 30, 30, 3, 77)"
                          " returning kod"))
                      .toInt();
        // Links the lines of the issue voucher to the charge; the voucher was saved without one.
        Conn()->ExecSQL(L("update bizal set terhel_kod = $1 where kod = $2"), {FTerhel, kiadas});
        FAblak.reset(CreateForm<Tfrm_CsomagVisszavet>(nullptr));
        FAblak->c_betarol->setChecked(false);
        // The identifier is passed in lower case, so loading must not depend on the case of its
        // letters. A failed ASSERT in SetUp keeps the test body from running on a window without a
        // package.
        ASSERT_TRUE(FAblak->Csomag_Betoltes(Azonosito(FCsomag).toLower()));
    }
};

TEST_F(KiadasStorno, TakesBackOnThePackageAndLowersTheCharge)
{
    Tfrm_CsomagVisszavet* f = FAblak.get();
    EXPECT_EQ(f->ce_akt->Value(), 70);
    EXPECT_EQ(f->ce_e_db->Value(), 100);
    // Only the job bag that received an issue from this package is offered; 2024/078 also exists
    // in the table but is not listed.
    EXPECT_EQ(f->e_taskaszam->Items(), QStringList{Taskaszam});
    EXPECT_EQ(f->e_taskaszam->Text(), Taskaszam);
    EXPECT_EQ(f->luc_elozo_terhelesek->EditValue().toInt(), FTerhel);
    EXPECT_TRUE(f->b_storno_terheles->isEnabled());
    // The movement is preselected from the parameter Csomag_Visszavetelezes_Mozgas_Tekercshez,
    // which the fixture sets.
    EXPECT_EQ(f->l_mozgas->EditValue().toInt(), Vissza);
    // by the change; the new quantity follows, and the other way round
    f->ce_novekmeny->SetValue(10);
    // 70 in the package plus a change of 10.
    EXPECT_EQ(f->ce_uj->Value(), 80);
    f->rb_teljes->setChecked(true);
    f->ce_uj->SetValue(82);
    // The other direction: 82 - 70 = 12. This last entry replaces the earlier 10 and is what gets
    // booked.
    EXPECT_EQ(f->ce_novekmeny->Value(), 12);
    const auto elotte = RaktarAllapot();
    TDialogScript s;
    s.Expect(L("A művelet sikerült!"), L("OK"), TDialogScript::Exact);
    // The argument true asks for the charge to be lowered together with the return.
    ASSERT_TRUE(f->KiadasStorno(true));
    EXPECT_EQ(Mennyiseg(FCsomag), 82);
    // The charge falls by the 12 taken back, from 30 to 18.
    EXPECT_EQ(Ertek(L("select dbok from terhel where kod = $1"), {FTerhel}).toDouble(), 18);
    // The tables were emptied in SetUp, so the movement alone identifies the return voucher; a
    // missing one reads as 0 and stops the test at the next line.
    const int bizfo = Ertek(L("select kod from bizfo where mozgas = $1"), {Vissza}).toInt();
    ASSERT_GT(bizfo, 0);
    EXPECT_EQ(Ertek(L("select taska from bizfo where kod = $1"), {bizfo}).toInt(), Taska);
    EXPECT_EQ(Ertek(L("select megbontott from cikk_csomag where kod = $1"), {FCsomag}).toBool(), true);
    // The voucher is checked against the stock as it was before the return, hence the snapshot
    // taken ahead of the click.
    EXPECT_EQ(BizonylatMegsertesei(bizfo, elotte), QStringList());
    EXPECT_EQ(Megsertesek(), QStringList());
}

TEST_F(KiadasStorno, RefusalsChangeNothing)
{
    Tfrm_CsomagVisszavet* f = FAblak.get();
    // The package holds 70 of its initial 100, so a change of 31 would give 101 and is refused.
    // Job bag 2024/078 does exist, so that case passes the number lookup and fails only against
    // the charge's own job bag. With dbok at 3, taking back 5 would give -2, the number quoted in
    // the message.
    const struct {
        const char* Nev;
        double Novekmeny;
        const char* Taskaszam;
        double Dbok;
        bool Terhelessel;
        const char* Uzenet;
    } esetek[] = {
        {"no change", 0, "2024/077", 30, false, "Érvénytelen mennyiség!"},
        {"above the initial quantity", 31, "2024/077", 30, false, "Érvénytelen mennyiség!"},
        {"a job-bag number nobody has", 5, "2024/999", 30, false, "Hibás táskaszám!"},
        {"a quote in the job-bag number stays a value", 5, "x' or '1'='1", 30, false, "Hibás táskaszám!"},
        {"another job bag than the charge's", 5, "2024/078", 30, true,
         "A művelet során hiba történt. A hibaüzenet: A terhelésen szereplő és beírt táskaszám eltér!"},
        {"the charge's issued quantity would go negative", 5, "2024/077", 3, true,
         "A művelet során hiba történt. A hibaüzenet: A terhelésen a kiadott mennyiség nem lehet negatív (-2)!"},
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.Nev);
        // Sets the charge for this case before the fingerprint is taken, since this update is
        // itself a change.
        Conn()->ExecSQL(L("update terhel set dbok = $1 where kod = $2"), {e.Dbok, FTerhel});
        // Loading again makes the cases independent of what the previous refusal left in the
        // window.
        ASSERT_TRUE(f->Csomag_Betoltes(Azonosito(FCsomag)));
        const auto ujj = Ujjlenyomat();
        f->ce_novekmeny->SetValue(e.Novekmeny);
        // Enters the number as typed text, because most of these numbers are not among the offered
        // items.
        f->e_taskaszam->SetEditingText(L(e.Taskaszam));
        TDialogScript s;
        s.Expect(L(e.Uzenet), L("OK"), TDialogScript::Exact);
        EXPECT_FALSE(f->KiadasStorno(e.Terhelessel));
        EXPECT_EQ(Eltero(ujj, Ujjlenyomat()), QStringList());
    }
    // After all the refusals the package still has 100 - 30.
    EXPECT_EQ(Mennyiseg(FCsomag), 70);
}

TEST_F(KiadasStorno, WithoutAJobBagAndWithoutTheCharge)
{
    Tfrm_CsomagVisszavet* f = FAblak.get();
    // Movement 804 is a return that does not ask for a job bag, unlike the preselected 803.
    f->l_mozgas->SetEditValue(VisszaTaskaNelkul);
    f->ce_novekmeny->SetValue(4);
    f->c_bontott_marad->setChecked(false);
    {
        // a movement without a job bag cannot lower a charge
        TDialogScript s;
        s.Expect(L("A művelet során hiba történt. A hibaüzenet: A kiadás stornó bizonylat mozgásneme nem kér"
                   " táskaszámot, így nem használható terheléshez!"),
                 L("OK"), TDialogScript::Exact);
        EXPECT_FALSE(f->KiadasStorno(true));
    }
    // The entries are made again so the second attempt does not depend on what the refused one
    // left in the window.
    f->l_mozgas->SetEditValue(VisszaTaskaNelkul);
    f->ce_novekmeny->SetValue(4);
    f->c_bontott_marad->setChecked(false);
    const auto elotte = RaktarAllapot();
    TDialogScript s;
    s.Expect(L("A művelet sikerült!"), L("OK"), TDialogScript::Exact);
    // The same movement is accepted once the charge is left out: the package grows to 70 + 4 = 74
    // and dbok stays 30.
    ASSERT_TRUE(f->KiadasStorno(false));
    EXPECT_EQ(Mennyiseg(FCsomag), 74);
    EXPECT_EQ(Ertek(L("select dbok from terhel where kod = $1"), {FTerhel}).toDouble(), 30);
    const int bizfo = Ertek(L("select kod from bizfo where mozgas = $1"), {VisszaTaskaNelkul}).toInt();
    // With a movement that asks for no job bag the voucher must store null, even though the
    // package was issued to one.
    EXPECT_TRUE(Ertek(L("select taska from bizfo where kod = $1"), {bizfo}).isNull());
    EXPECT_EQ(BizonylatMegsertesei(bizfo, elotte), QStringList());
    EXPECT_EQ(Megsertesek(), QStringList());
}

TEST_F(KiadasStorno, UnknownAndAutomaticPackagesAreRefusedAtLoading)
{
    // One script serves both refusals; the second message is added to it after the first has been
    // answered.
    TDialogScript s;
    s.Expect(L("Nem létező csomag!"), L("OK"), TDialogScript::Exact);
    EXPECT_FALSE(FAblak->Csomag_Betoltes(L("NINCS-ILYEN")));
    // SetUp had loaded a valid package, so the failed load must also switch the button off, or the
    // old charge could still be reversed.
    EXPECT_FALSE(FAblak->b_storno_terheles->isEnabled());
    // 50 is the handling type the fixture gives to its automatic article. It is changed only now,
    // because the package had to be made and loaded while the article was still of type 100.
    Conn()->ExecSQL(L("update cikk set cikk_csomag_tipus = 50 where kod = 1"));
    s.Expect(L("Az adott cikk nem kézi csomagkezelésű, így a visszavételezése nem támogatott!"), L("OK"),
             TDialogScript::Exact);
    EXPECT_FALSE(FAblak->Csomag_Betoltes(Azonosito(FCsomag)));
}

// --- The reel identification sheet ------------------------------------------------------

QString Futtat(const char* Program, const QStringList& Args)
{
    // A missing tool makes the test fail with its name instead of being skipped. EXPECT is used
    // because ASSERT cannot return from a function that has a value.
    const QString exe = QStandardPaths::findExecutable(QString::fromLatin1(Program));
    EXPECT_FALSE(exe.isEmpty()) << Program << " is needed";
    QProcess p;
    p.start(exe, Args);
    p.waitForFinished(60000);
    // Only the standard output is returned, so a tool that fails or times out shows up as missing
    // text in the caller's checks.
    return QString::fromUtf8(p.readAllStandardOutput());
}

TEST_F(CsomagBontas, ReelSheetIsALabelWithADecodableCode128)
{
    // Article 1 gets a type with a name and article 2 stays without one, to cover both forms of
    // the type line. The new number of article 2 has a hyphen, a slash and a lower-case letter,
    // which the barcode must carry unchanged.
    Exec("insert into tervixszotar (kod, nev) values (5, 'Tekercs papír'); update cikk set tipus = 5 where kod = 1;"
         " update cikk set cikkszam = 'F-200/b' where kod = 2");
    // The directory and the files made in it are removed when the test ends.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const struct {
        int Cikk;
        const char* Tipus;
        const char* Kod;
    } esetek[] = {{1, "Típus: Tekercs papír", "CODE-128:P100"}, {2, "Típus:\n", "CODE-128:F-200/b"}};
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.Kod);
        TRAzonForm_ZUP_Tekercs lap;
        lap.Betoltes(e.Cikk);
        const QString pdf = dir.filePath(QStringLiteral("lap%1.pdf").arg(e.Cikk));
        ASSERT_TRUE(lap.Report->ExportToPDF(pdf));
        EXPECT_EQ(lap.Report->PageCount(), 1);
        EXPECT_EQ(tvxtest::PageLayoutFaults(*lap.Report).join(u'\n').toStdString(), "");
        // 60 x 50 mm in points
        const QString info = Futtat("pdfinfo", {pdf});
        const auto m = QRegularExpression(L("Page size:\\s+([0-9.]+) x ([0-9.]+) pts")).match(info);
        ASSERT_TRUE(m.hasMatch()) << info.toStdString();
        // A point is 1/72 inch, so 60 mm is 60 / 25.4 * 72 = 170.08 and 50 mm is 141.73; half a
        // point is allowed for rounding.
        EXPECT_NEAR(m.captured(1).toDouble(), 170.08, 0.5) << info.toStdString();
        EXPECT_NEAR(m.captured(2).toDouble(), 141.73, 0.5) << info.toStdString();
        QString szoveg = Futtat("pdftotext", {"-layout", pdf, "-"});
        // The layout mode of pdftotext pads columns with spaces. Runs are reduced to one space and
        // those before a line end removed, otherwise the expected empty type line of article 2
        // could not match.
        szoveg.replace(QRegularExpression(L(" {2,}")), L(" "));
        szoveg.replace(QRegularExpression(L(" +\n")), L("\n"));
        EXPECT_TRUE(szoveg.contains(L(e.Tipus))) << szoveg.toStdString();
        EXPECT_TRUE(szoveg.contains(L("Hely:"))) << szoveg.toStdString();
        EXPECT_FALSE(szoveg.contains(L("Szállító neve:"))) << szoveg.toStdString();
        // Only article 1 has sizes, a grain direction and this name in the fixture.
        if (e.Cikk == 1) {
            EXPECT_TRUE(szoveg.contains(L("Méret: 700 × 1000"))) << szoveg.toStdString();
            EXPECT_TRUE(szoveg.contains(L("Szálirány: H"))) << szoveg.toStdString();
            EXPECT_TRUE(szoveg.contains(L("Papír A"))) << szoveg.toStdString();
        }
        // The name has no extension because pdftoppm adds .png itself, which is why the next step
        // appends it.
        const QString png = dir.filePath(QStringLiteral("lap%1").arg(e.Cikk));
        Futtat("pdftoppm", {"-png", "-r", "300", "-singlefile", pdf, png});
        // zbarimg prints the symbology before the data, so this one comparison checks both the
        // kind of barcode and its content.
        EXPECT_EQ(Futtat("zbarimg", {"-q", png + L(".png")}).trimmed(), L(e.Kod));
    }
}

}  // namespace

}  // namespace test_packages_test_csomagbontas
