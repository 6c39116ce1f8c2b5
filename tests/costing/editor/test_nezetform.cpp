// The imposition view and the best sheet finder on the test server: the
// sheet-fed digital and plotter parts of the technology job, costed by the
// engine, opened in the view; what OK writes back (and what it must not on a
// closed calculation), the picture and text file as golden files, and the
// finder's table and its read-only look at a row.

#include "costing/editor/findbest.h"
#include "costing/editor/nezetform.h"
#include "costing/engine/gyekdatamodule.h"
#include "costing/engine/kalkulacioinit.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/db/fields.h"
#include "platform/gui/dialogs.h"
#include "platform/report/quickrep.h"
#include "tests/costing/engine/kalkdbsuite.h"
#include "tests/support/golden.h"
#include "tests/support/printlayout.h"
#include "tests/support/globalscopes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QValidator>

#include <gtest/gtest.h>

#include <memory>

namespace test_nezetform {

namespace {

using TervixCommonTools::Nyomda;

constexpr int Digitalis = 95011;   // sheet-fed digital, 450 x 320 sheet, 210 x 297, 4 pages
constexpr int Plotter = 95012;     // plotter, 520 x 720 sheet

// The job is costed once for the suite, and the tests then work on the same stored part. A test
// that only changes the dataset cancels it. One that posts has to put the part's columns back,
// because later tests count on the costed values, such as maxoldal 4.
class Kiloves : public kalkteszt::KalkDbSuite {
public:
    // The order matters: the base suite comes first because everything after it uses Db(), then
    // the script brings the technology rows, and the data module is set up before Szamol costs the
    // job. The machine margins are changed after the costing, so the costed figures do not come
    // from them.
    static void SetUpTestSuite()
    {
        KalkDbSuite::SetUpTestSuite();
        Db().ExecFile(QStringLiteral("tests/costing/engine/golden/ives_technologiak.sql"));
        Nyomda.MeretValto = 1000;
        KalkulacioInit::Initialization();
        GetGyekData();
        // A negative nezoldal means that no layout was chosen, so the view falls back on the rule
        // for the page count. For the 4 pages of this part that gives index 1 in cbOldal.
        Db().Exec(QStringLiteral("update tag set nezoldal = -1 where kod = 95011"));
        Szamol(9501);
        // Top 12 and bottom 8 differ on purpose: mixing them up would show in the view and in the
        // report. The finder works with their sum, 12 + 8 = 20.
        Db().Exec(QStringLiteral("update gep set mjobb = 5, mbal = 5, mfent = 12, mlent = 8 where kod = 201;"
                                 "update gep set mlent = 7 where kod = 202;"));
        // The margins were changed by plain SQL, past the data module, so its machine data is
        // refreshed before a view is opened on it.
        GyekData->RefreshLocalGep();
    }
    static void TearDownTestSuite()
    {
        // The view is one shared form that outlives a single call, reached through GetNezetForm.
        // It is released here while the suite is still standing, before the costing and the
        // database are taken down.
        nezetform::NezetFormFelszabaditas();
        Nyomda.MeretValto = 0;
        KalkLebont();
        KalkDbSuite::TearDownTestSuite();
    }

protected:
    // gtest builds a new fixture object for each test, so this scope is entered anew every time.
    // Tests that set Nyomda.kod or NezetbolSzalirany do not reset them on their own and leave that
    // to it.
    tvxtest::TInstallationScope FNyomda{0};

    void SetUp() override
    {
        // The part query takes its key as a parameter, so one dataset serves both parts; the job
        // query is fixed to 9501. Nyitas has to run after this, since it sets that parameter.
        FTag.reset(CreateTervixQuery(nullptr, QStringLiteral("select * from tag where kod = :kod"), true,
                                     QStringLiteral("kod"), QStringLiteral("tag_kod_seq")));
        FMunka.reset(CreateTervixQuery(nullptr, QStringLiteral("select * from munka where kod = 9501"), true,
                                       QStringLiteral("kod")));
        FMunka->Open();
        Nyitas(Digitalis);
    }
    // Closing first makes the new key count and reads the row afresh. Reopening the same part
    // therefore shows what the table holds, not what the dataset held before.
    void Nyitas(int Kod)
    {
        FTag->Close();
        FTag->ParamByName(QStringLiteral("kod"))->SetAsInteger(Kod);
        FTag->Open();
    }
    TField* T(const char* Nev) const { return FTag->FieldByName(QString::fromLatin1(Nev)); }
    // The stored row of the part, to show that nothing was posted or written.
    static QStringList Tarolt(int Kod)
    {
        // Read through Db() and not through FTag, so changes still pending in the dataset do not
        // appear here. Comparing two of these lists tells whether the table itself was touched.
        return Db().QueryRows(QStringLiteral("select * from tag where kod = %1").arg(Kod));
    }

    std::unique_ptr<TTervixQuery> FTag, FMunka;
};

TNezetForm1* Nezet(TForm* f)
{
    return qobject_cast<TNezetForm1*>(f);
}

// A part the user never imposed has no page layout stored, so the view
// opens on the rule's layout (page pairs for four pages), not on "Lap".
TEST_F(Kiloves, ANewPartHasNoPageLayoutChosen)
{
    // nezoldal is left out of the insert, so the column's own default is what gets tested. That
    // default has to be negative, because 0 is a real choice, the first entry of cbOldal.
    Db().Exec(QStringLiteral("insert into tag (kod, munka, techkod, oldal)"
                             " select 95098, munka, techkod, 4 from tag where kod = %1").arg(Digitalis));
    const int tarolt = Db().QueryValue(QStringLiteral("select nezoldal from tag where kod = 95098")).toInt();
    EXPECT_LT(tarolt, 0);
    EXPECT_EQ(nezetform::AlapOldalIndex(tarolt, 4, 20, TNyomdaProfil(100, {})), 1);
    // The helper part belongs to the shared job, so it is removed again and its key stays free.
    Db().Exec(QStringLiteral("delete from tag where kod = 95098"));
}

// The handler plays the user while KilovesMegjelenites shows the view, so it must be registered
// before that call. The view writes into FTag, and the test then compares the changed dataset with
// the unchanged table row.
TEST_F(Kiloves, OpensOnTheCostedPartAndWritesTheChoiceBack)
{
    const QStringList elotte = Tarolt(Digitalis);
    // A precondition for the rest: on a part without a costed sheet count the figures expected
    // below would have no basis, so the test stops here.
    ASSERT_GT(Db().QueryValue(QStringLiteral("select biv from tag where kod = %1").arg(Digitalis)).toDouble(), 0)
        << "the part is costed";
    TDialogScript script;
    script.ExpectForm(QStringLiteral("TNezetForm1"), [](TForm* f) {
        TNezetForm1* v = Nezet(f);
        // 4 pages: page pairs; the sheet turned to landscape; the machine's margins.
        EXPECT_EQ(v->cbOldal->currentIndex(), 1);
        EXPECT_EQ(v->papirx, 450);
        EXPECT_EQ(v->papiry, 320);
        EXPECT_EQ(v->edJobb->text(), QStringLiteral("5"));
        EXPECT_EQ(v->edBal->text(), QStringLiteral("5"));
        EXPECT_EQ(v->edFent->text(), QStringLiteral("12"));
        EXPECT_EQ(v->edLent->text(), QStringLiteral("8"));
        EXPECT_EQ(v->lblGepNev->text(), QStringLiteral("digit"));
        // maxoldal 4 is layout 1's count: (450 - 10) / 420 = 1 across, (320 - 20) / 297 = 1 down.
        EXPECT_EQ(v->lblDarab1->text(), QStringLiteral("2 * 1 * 2= 4"));
        EXPECT_TRUE(v->rbElrendezes1->isChecked());
        QDir().mkpath(QStringLiteral(TVX_GALLERY_DIR));
        EXPECT_TRUE(v->grab().save(QStringLiteral(TVX_GALLERY_DIR "/TNezetForm1_kalkulalt.png")));
        // Single pages instead of pairs. Layout 1 holds (450 - 10) / 210 = 2 across and (320 - 20)
        // / 297 = 1 down, times 2 = 4. Layout 2 turns the page: 440 / 297 = 1 across and 300 / 210
        // = 1 down, times 2 = 2.
        v->cbOldal->setCurrentIndex(0);
        EXPECT_EQ(v->lblDarab1->text(), QStringLiteral("2 * 1 * 2= 4"));
        EXPECT_EQ(v->lblDarab2->text(), QStringLiteral("1 * 1 * 2= 2"));
        // Layout 2 is taken because its count, 2, differs from the stored 4; with layout 1 a
        // missing write to maxoldal would go unnoticed.
        v->rbElrendezes2->setChecked(true);
        v->btnOK->click();
        return v->ModalResult();
    });
    nezetform::KilovesMegjelenites(FMunka.get(), FTag.get());
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    // Left in edit state for the part editor to post.
    EXPECT_EQ(FTag->State(), dsEdit);
    // The dataset is changed but the row in the table is not: posting is left to the caller.
    EXPECT_EQ(Tarolt(Digitalis), elotte);
    EXPECT_EQ(T("maxoldal")->AsInteger(), 2);
    EXPECT_EQ(T("nezoldal")->AsInteger(), 0);
    // The margins were left as the machine gives them, so -1 is stored instead of 5, 5, 12 and 8.
    // The part then keeps following the machine when its margins change.
    for (const char* m : {"nezj", "nezb", "nezf", "nezl"})
        EXPECT_EQ(T(m)->AsFloat(), -1) << m;
    FTag->Cancel();
}

TEST_F(Kiloves, OwnMarginsAreStoredAndTheGrainIsAskedWhereTheInstallationLetsIt)
{
    Nyomda.NezetbolSzalirany = true;
    FTag->Edit();
    // The grain starts as 'H' so that the rotated layout, which needs 'K', disagrees with it.
    // Without a difference there would be nothing to ask.
    T("szi")->SetAsString(QStringLiteral("H"));
    TDialogScript script;
    script.ExpectForm(QStringLiteral("TNezetForm1"), [](TForm* f) {
        TNezetForm1* v = Nezet(f);
        v->cbOldal->setCurrentIndex(0);
        v->edJobb->setText(QStringLiteral("7"));   // the linked left margin follows
        EXPECT_EQ(v->edBal->text(), QStringLiteral("7"));
        v->rbElrendezes2->setChecked(true);         // the rotated layout: grain 'K'
        v->btnOK->click();
        return v->ModalResult();
    });
    // The question comes after OK in the view, and the answer "Igen" is what lets szi change to
    // 'K'.
    script.Expect(QStringLiteral("Más a szálirány! Módosítja?"), QStringLiteral("Igen"));
    nezetform::KilovesMegjelenites(FMunka.get(), FTag.get());
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    EXPECT_EQ(T("szi")->AsString(), QStringLiteral("K"));
    EXPECT_EQ(T("nezj")->AsFloat(), 7);
    EXPECT_EQ(T("nezb")->AsFloat(), 7);
    // Only the side margins were typed over, yet all four are stored: top and bottom get the
    // machine's 12 and 8 rather than -1.
    EXPECT_EQ(T("nezf")->AsFloat(), 12);
    EXPECT_EQ(T("nezl")->AsFloat(), 8);
    // Posted here by the test, in the part editor's place, so that the reopened view has stored
    // margins to read.
    FTag->Post();
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select nezj || '/' || nezl from tag where kod = %1").arg(Digitalis)),
              QStringLiteral("7/8"));
    // Reopened, the view takes the stored margins.
    Nyitas(Digitalis);
    TDialogScript again;
    again.ExpectForm(QStringLiteral("TNezetForm1"), [](TForm* f) {
        EXPECT_EQ(Nezet(f)->edJobb->text(), QStringLiteral("7"));
        return mrCancel;
    });
    nezetform::KilovesMegjelenites(FMunka.get(), FTag.get());
    EXPECT_TRUE(again.Ok()) << again.Report().toStdString();
    // Puts the shared part back to its state after the costing. maxoldal 4 matters to the closed
    // calculation test, which expects to find that number where nothing may be written.
    Db().Exec(QStringLiteral("update tag set nezj = -1, nezb = -1, nezf = -1, nezl = -1, nezoldal = -1, szi = null, "
                             "maxoldal = 4 where kod = %1").arg(Digitalis));
}

TEST_F(Kiloves, OkOnAClosedCalculationSaysSoAndWritesNothing)
{
    // The closed flag is set in the dataset and never posted. The view is handed this dataset, so
    // the flag counts although the stored job stays open.
    FMunka->Edit();
    FMunka->FieldByName(QStringLiteral("lezart"))->SetAsBoolean(true);
    struct Case {
        int Kod;
        bool Ir;
    };
    // The installation code decides: with 0 and 251 a closed calculation is refused with a
    // message, with 1 and 1111 the choice is still written into the dataset.
    for (const Case c : {Case{0, false}, Case{251, false}, Case{1, true}, Case{1111, true}}) {
        SCOPED_TRACE(c.Kod);
        Nyomda.kod = c.Kod;
        Nyitas(Digitalis);
        TDialogScript script;
        script.ExpectForm(QStringLiteral("TNezetForm1"), [](TForm* f) {
            Nezet(f)->rbElrendezes2->setChecked(true);
            Nezet(f)->btnOK->click();
            return Nezet(f)->ModalResult();
        });
        if (!c.Ir)
            script.Expect(QStringLiteral("A kalkuláció lezárt, a kilövés nem módosítható!"), QStringLiteral("OK"));
        nezetform::KilovesMegjelenites(FMunka.get(), FTag.get());
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
        EXPECT_EQ(FTag->State() == dsEdit, c.Ir);
        // A written 0 is a real result. The view opens on page pairs, and layout 2 turns the 420 x
        // 297 pair: (450 - 10) / 297 = 1 across but (320 - 20) / 420 = 0 down, so 1 * 0 * 2 = 0.
        // Where writing is refused, the costed 4 stays.
        EXPECT_EQ(T("maxoldal")->AsInteger(), c.Ir ? 0 : 4);
        // Only the writing cases leave the dataset in edit state; it is cancelled so that the next
        // case starts from the stored row.
        if (FTag->State() == dsEdit)
            FTag->Cancel();
    }
    FMunka->Cancel();
}

TEST_F(Kiloves, MissingSizesStopBeforeTheViewOpens)
{
    struct Case {
        const char* Mezo;
        const char* Uzenet;
    };
    // In each case one size is zero and the other stays valid, so the message names exactly what
    // is missing. The script expects the message alone and no form.
    for (const Case c : {Case{"vagotty", "Nem adott meg papírméretet!"}, Case{"merety", "Nem adott meg méretet!"}}) {
        SCOPED_TRACE(c.Mezo);
        // Read again in every round, so the zero of the first case does not carry over into the
        // second.
        Nyitas(Digitalis);
        FTag->Edit();
        T(c.Mezo)->SetAsFloat(0);
        TDialogScript script;
        script.Expect(QString::fromUtf8(c.Uzenet), QStringLiteral("OK"));
        nezetform::KilovesMegjelenites(FMunka.get(), FTag.get());
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
        FTag->Cancel();
    }
}

TEST_F(Kiloves, ThePlotterKeepsItsPortraitSheetAndPrintsToTheTopEdge)
{
    Nyitas(Plotter);
    TDialogScript script;
    script.ExpectForm(QStringLiteral("TNezetForm1"), [](TForm* f) {
        TNezetForm1* v = Nezet(f);
        // Unlike the digital sheet, which is turned to put its longer side across, this one stays
        // as stored, 520 across and 720 down.
        EXPECT_EQ(v->papirx, 520);
        EXPECT_EQ(v->papiry, 720);
        // The suite's setup gives machine 202 a bottom margin of 7 and does not touch its top
        // margin, which shows as 0.
        EXPECT_EQ(v->edFent->text(), QStringLiteral("0"));
        EXPECT_EQ(v->edLent->text(), QStringLiteral("7"));
        return mrCancel;
    });
    nezetform::KilovesMegjelenites(FMunka.get(), FTag.get());
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    // A cancelled view must not even put the dataset into edit state.
    EXPECT_EQ(FTag->State(), dsBrowse);
}

TEST_F(Kiloves, PictureAndTextFileAreGolden)
{
    // The form is loaded without being shown, so the picture depends on the part's data and on the
    // arguments given here, not on a window. Betoltes reports whether the part could be loaded;
    // without it there is no input to draw.
    TNezetForm1* v = nezetform::GetNezetForm();
    ASSERT_TRUE(v->Betoltes(FTag.get()));
    QTemporaryDir dir;
    // The accented name also checks that the path survives the saving. The text file gets the
    // picture's name with the extension txt.
    const QString kep = dir.filePath(QStringLiteral("kilövés.bmp"));
    nezetform::KilovesMentes(kep, nezetform::KilovesKep(v->Bemenet(), v->Eredmeny(), 0, 240, true),
                             nezetform::MentesSorok(210, 297, v->edKifutoX->text(), 320, 450, v->Margok()));
    QFile bmp(kep), txt(dir.filePath(QStringLiteral("kilövés.txt")));
    ASSERT_TRUE(bmp.open(QIODevice::ReadOnly));
    ASSERT_TRUE(txt.open(QIODevice::ReadOnly));
    tvxtest::ExpectGolden(QStringLiteral("tests/costing/editor/golden/kiloves.bmp"), bmp.readAll());
    tvxtest::ExpectGolden(QStringLiteral("tests/costing/editor/golden/kiloves.txt"), txt.readAll());

    // "Mentés" of the open view writes the screen picture and the same lines,
    // replacing an old text file.
    const QString masik = dir.filePath(QStringLiteral("masik.bmp"));
    // The old text is longer than the new one: if the file were overwritten without being cut to
    // length, its tail would remain and the comparison with the golden file would fail.
    QFile regi(dir.filePath(QStringLiteral("masik.txt")));
    ASSERT_TRUE(regi.open(QIODevice::WriteOnly));
    regi.write("régi tartalom, hosszabb a mostaninál, hogy a maradéka se maradjon ott\r\n\r\n\r\n\r\n\r\n");
    regi.close();
    QImage latott;
    TDialogScript script;
    script.ExpectForm(QStringLiteral("TNezetForm1"), [&](TForm* f) {
        // Both calls take the same layout, so the saved file and the picture kept in latott have
        // to agree. The picture is taken while the view is still open with the same settings.
        Nezet(f)->MentesClick(1);
        latott = Nezet(f)->KepernyoKep(1);
        return mrCancel;
    });
    script.ExpectFile(TDialogKind::SaveFile, QStringLiteral("Kilövés mentése képként"), masik);
    nezetform::KilovesMegjelenites(FMunka.get(), FTag.get());
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    // QImage also compares the pixel format, and a picture read from a file may come back in
    // another one than the picture in memory. Converting both leaves only the pixels to differ.
    EXPECT_EQ(QImage(masik).convertToFormat(QImage::Format_RGB32), latott.convertToFormat(QImage::Format_RGB32));
    QFile ujtxt(dir.filePath(QStringLiteral("masik.txt")));
    ASSERT_TRUE(ujtxt.open(QIODevice::ReadOnly));
    // The golden text was made along with the picture of layout 0 and this one with layout 1; they
    // still match, because the lines hold sizes and margins and not the layout.
    EXPECT_EQ(ujtxt.readAll(), tvxtest::ReadGolden(QStringLiteral("tests/costing/editor/golden/kiloves.txt")));
}

TEST_F(Kiloves, TheReportDescribesThePartItsMachineAndTheJob)
{
    // These rows supply the names the report looks up: the kind of the part, the customer and the
    // job title. The kind may already be there, hence "on conflict do nothing" for that row only.
    Db().Exec(QStringLiteral("insert into tagtip (kod, nev) values (1, 'Belív') on conflict do nothing;"
                             "insert into partner (code, company) values (77, 'Nyomda Kft.');"
                             "insert into ajanlat (szam, partner, cim) values (1, 77, 'Szórólap')"));
    QStringList sorok;
    TDialogScript script;
    script.ExpectForm(QStringLiteral("TNezetForm1"), [&](TForm* f) {
        // With separate bleeds switched on, Y can be 2 while X stays 0, and the report has to
        // print both values.
        Nezet(f)->cbElteroKifutok->setChecked(true);
        Nezet(f)->edKifutoY->setText(QStringLiteral("2"));
        sorok = Nezet(f)->NyomtatasSorok();
        return mrCancel;
    });
    nezetform::KilovesMegjelenites(FMunka.get(), FTag.get());
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    // The paper is printed as it is stored, 320x450, although the view shows it turned to 450 x
    // 320.
    EXPECT_EQ(sorok, (QStringList{QStringLiteral("Papír méret: 320x450 mm"), QStringLiteral("Gép: digit"),
                                  QStringLiteral("Tag: Belív: 210x297 mm 4 oldal 4 + 4 szín"),
                                  QStringLiteral("Nem nyomható terület: f:12 l:8 j:5 b:5 mm"),
                                  QStringLiteral("Kifutó: X: 0 és Y:2 mm"), QStringLiteral("Gerinc: 0 mm"),
                                  QStringLiteral("Munka: 1 - Szórólap"), QStringLiteral("Megrendelő: Nyomda Kft.")}));
}

// Both layouts' prints with the longest texts a job brings (a company name
// of 100 characters, a long title and machine name): every text prints
// whole and clear of the picture.
TEST_F(Kiloves, ThePrintShowsEveryTextWholeWithLongNames)
{
    QStringList hibak;
    TDialogScript script;
    script.ExpectForm(QStringLiteral("TNezetForm1"), [&](TForm* f) {
        TNezetForm1* n = Nezet(f);
        // The long texts are put straight into the open form, so no database row has to carry them
        // and the part itself stays as it is.
        n->MunkaSzoveg = QStringLiteral("26/012345 - Katalógus és árlista a tavaszi-nyári kollekcióhoz, "
                                        "32 oldal + 4 oldal borító, irkafűzve, fóliázott borítóval");
        n->MegrendeloSzoveg = QStringLiteral("Dél-alföldi Nyomda-, Csomagolástechnikai és Kereskedelmi "
                                             "Korlátolt Felelősségű Társaság Szeged");
        n->lblGepNev->setText(QStringLiteral("Heidelberg Speedmaster XL 106-8-P+L ötszínes ívoffset gép"));
        // A fresh report for each layout, so the pages of the first are not checked again with the
        // second.
        for (int elrendezes : {0, 1}) {
            TQuickRep rep;
            n->NyomtatasRiport(rep, elrendezes);
            hibak << tvxtest::PageLayoutFaults(rep);
        }
        return mrCancel;
    });
    nezetform::KilovesMegjelenites(FMunka.get(), FTag.get());
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    // Compared as one joined text, so a failure prints every fault found in both layouts at once.
    EXPECT_EQ(hibak.join(u'\n').toStdString(), "");
}

TEST_F(Kiloves, TheFinderListsTheSheetsAndShowsOneWithoutWriting)
{
    std::unique_ptr<TTervixQuery> gep(
        CreateTervixQuery(nullptr, QStringLiteral("select * from gep where kod = 201")));
    gep->Open();
    const QStringList elotte = Tarolt(Digitalis);
    TDialogScript script;
    script.ExpectForm(QStringLiteral("TFindBestForm"), [](TForm* f) {
        auto* w = qobject_cast<TFindBestForm*>(f);
        int pos = 0;
        // validate takes the text and the cursor position by reference, which is why both are
        // variables. A letter makes the input invalid at once, not just incomplete.
        QString betu = QStringLiteral("12a");
        EXPECT_EQ(w->edLapX->validator()->validate(betu, pos), QValidator::Invalid);
        EXPECT_EQ(w->edMargoX->text(), QStringLiteral("20"));   // mfent + mlent
        EXPECT_EQ(w->edMargoY->text(), QStringLiteral("10"));   // mjobb + mbal
        // With no sheet size ticked the search still leaves one row, and its first cell is empty.
        // The table is never without a row here, so an empty result has to be recognised by its
        // text.
        for (QCheckBox* c : {w->cb610x860, w->cb640x900, w->cb700x1000, w->cbEgyeb})
            c->setChecked(false);
        w->StartClick();
        EXPECT_EQ(w->Tabla->rowCount(), 1);
        EXPECT_EQ(w->Tabla->item(0, 0)->text(), QString());
        w->cb700x1000->setChecked(true);
        w->StartClick();
        // (700 - 20) / 210 x (1000 - 10) / 297 = 3 x 3 on the whole sheet.
        EXPECT_EQ(w->Tabla->item(0, 0)->text(), QStringLiteral("700x1000"));
        EXPECT_EQ(w->Tabla->item(0, 1)->text(), QStringLiteral("700x1000"));
        EXPECT_EQ(w->Tabla->item(0, 2)->text(), QStringLiteral("1x1"));
        EXPECT_EQ(w->Tabla->item(0, 3)->text(), QStringLiteral("9"));
        // The last column is the waste: 9 x 210 x 297 = 561330 of 700 x 1000 = 700000 square
        // millimetres is used, about 80.2 %, so 19.8 % remains and is shown as 20 %.
        EXPECT_EQ(w->Tabla->item(0, 4)->text(), QStringLiteral("20 %"));
        // MegnezClick works on the current row, so one has to be selected first.
        w->Tabla->setCurrentCell(0, 0);
        w->MegnezClick();
        // The look at a row hides the controls for choosing a layout on the shared form, so they
        // must be back for the next use. isVisibleTo is needed because the form is closed by now
        // and isVisible would be false for every child.
        EXPECT_TRUE(nezetform::GetNezetForm()->cbOldal->isVisibleTo(nezetform::GetNezetForm()));
        return mrCancel;
    });
    script.ExpectForm(QStringLiteral("TNezetForm1"), [](TForm* f) {
        TNezetForm1* v = Nezet(f);
        EXPECT_EQ(v->papirx, 1000);
        EXPECT_EQ(v->papiry, 700);
        EXPECT_EQ(v->edJobb->text(), QStringLiteral("5"));
        EXPECT_EQ(v->edBal->text(), QStringLiteral("5"));
        // The finder knows only sums, so each is split in half: 20 becomes 10 and 10 here, not the
        // machine's 12 and 8, and 10 becomes 5 and 5 at the sides.
        EXPECT_EQ(v->edLent->text(), QStringLiteral("10"));
        EXPECT_EQ(v->edFent->text(), QStringLiteral("10"));
        EXPECT_FALSE(v->cbOldal->isVisible());
        EXPECT_FALSE(v->rbEgyeb->isVisible());
        EXPECT_FALSE(v->edEgyeb->isVisible());
        // OK is clicked on purpose: even an accepted look must leave the dataset in browse state
        // and the stored row alone.
        v->btnOK->click();
        return v->ModalResult();
    });
    EXPECT_FALSE(FindBest::OptimalisPapirmeret(FTag.get(), gep.get()));
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    EXPECT_EQ(FTag->State(), dsBrowse);
    EXPECT_EQ(Tarolt(Digitalis), elotte);
}

TEST_F(Kiloves, TheFinderSearchesForTheMachineChosenInItsCombo)
{
    Db().Exec(QStringLiteral("insert into gep (kod, nev, techkod, maxx, maxy) values (2901, 'kicsi', 1, 500, 700),"
                             " (2902, 'nagy', 1, 700, 1000)"));
    // Ordered by kod, so the combo's index 0 is "kicsi" and index 1 is "nagy"; the index set
    // further down relies on it.
    std::unique_ptr<TTervixQuery> gepek(
        CreateTervixQuery(nullptr, QStringLiteral("select * from gep where kod in (2901, 2902) order by kod")));
    gepek->Open();
    FTag->Edit();
    // The part's machine is the second one in the list, which shows that the finder starts on the
    // part's machine and not on the first entry. The value is only in the dataset and is cancelled
    // at the end.
    FTag->FieldByName(QStringLiteral("gep"))->SetAsInteger(2902);
    TDialogScript script;
    script.ExpectForm(QStringLiteral("TFindBestForm"), [](TForm* f) {
        auto* w = qobject_cast<TFindBestForm*>(f);
        // Collects column 1 of every row, the size of the cut sheet. The table is read without
        // StartClick, so the search has to run both on opening and on a change of machine.
        auto felosztasok = [w] {
            QStringList s;
            for (int r = 0; r < w->Tabla->rowCount(); ++r)
                s << w->Tabla->item(r, 1)->text();
            return s;
        };
        EXPECT_EQ(w->cbGep->count(), 2);
        EXPECT_EQ(w->cbGep->currentText(), QStringLiteral("nagy")) << "the part's machine";
        EXPECT_EQ(w->edMaxX->text(), QStringLiteral("700"));
        EXPECT_TRUE(felosztasok().contains(QStringLiteral("700x1000")));
        w->cbGep->setCurrentIndex(0);
        EXPECT_EQ(w->edMaxX->text(), QStringLiteral("500"));
        EXPECT_EQ(w->edMaxY->text(), QStringLiteral("700"));
        const QStringList kicsi = felosztasok();
        EXPECT_FALSE(kicsi.contains(QStringLiteral("700x1000"))) << "the whole sheet is too large for it";
        // Without this, an empty table would also pass the check above that the large sheet is
        // missing.
        EXPECT_FALSE(kicsi.isEmpty());
        return mrCancel;
    });
    FindBest::OptimalisPapirmeret(FTag.get(), gepek.get());
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    FTag->Cancel();
}

}  // namespace

}  // namespace test_nezetform
