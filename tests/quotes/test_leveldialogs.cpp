// The small letter dialogs offscreen: the translation of a new dictionary
// word, the opening and final texts of a letter, and the questions of an
// item; and the start-up wiring that hands them to the lower layers.
#include "quotes/letters/level2html.h"
#include "quotes/letters/levelkerdesek.h"
#include "quotes/letters/tervixleveldata.h"
#include "quotes/letters/ujszotarszo.h"

#include "communication/letters/tervixlevel.h"
#include "communication/letters/vissza.h"
#include "platform/grid/cxgrid.h"
#include "quotes/ajanlatlevel.h"
#include "quotes/quotesinit.h"
#include "tests/quotes/levelfixture.h"
#include "ui/framedbhtmleditor.h"

#include <QLineEdit>
#include <QTextEdit>

#include <gtest/gtest.h>
#include "hooks/quoteshooks.h"

namespace test_leveldialogs {

namespace {

using tvxtest::LevelSuite;

// Each case runs the modal dialog once through a script: the lambda plays the user, and the modal
// result it returns ends the dialog. The target text starts as "régi" and has to keep that value
// whenever the call returns false, so both the return value and the text are compared.
TEST(UjSzotarSzo, TranslationOnlyWhenConfirmedAndNotBlank)
{
    struct Eset {
        const char* nev;
        const char* gepel;  // nullptr: "Ugyanaz"
        const char* gomb;
        bool vart;
        // Text expected in the caller's string after the call. The first case shows that blanks
        // only decide whether the word is accepted: " Size " comes back with its blanks, while "
        // " is refused and leaves "régi".
        const char* forditas;
    } const esetek[] = {
        {"typed, OK", " Size ", "btnOK", true, " Size "},
        {"same, OK", nullptr, "btnOK", true, "Méret"},
        {"blank, OK", "   ", "btnOK", false, "régi"},
        {"typed, cancel", "Size", "btnMegsem", false, "régi"},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.nev);
        QString forditas = "régi";
        QString magyar, kezdo;
        bool csakOlvashato = false;
        TDialogScript s;
        s.ExpectForm("TUjSzotarSzoForm", [&](TForm* f) {
            auto* w = static_cast<TUjSzotarSzoForm*>(f);
            magyar = w->edMagyar->text();
            kezdo = w->edSzotar->text();
            csakOlvashato = w->edMagyar->isReadOnly();
            // A null gepel presses btnUgyanaz instead of typing, which takes the Hungarian word
            // itself as the translation; that is why the second case expects "Méret".
            if (e.gepel)
                w->edSzotar->setText(e.gepel);
            else
                w->btnUgyanaz->click();
            (e.gomb == std::string("btnOK") ? w->btnOK : w->btnMegsem)->click();
            return f->ModalResult();
        });
        EXPECT_EQ(UjSzotarSzo::UjSzotarSzoMegnyitas("Méret", forditas), e.vart);
        EXPECT_EQ(forditas, e.forditas);
        EXPECT_EQ(magyar, "Méret");
        // The caller's current translation is offered as the starting text, so the string passed
        // in is input as well as output.
        EXPECT_EQ(kezdo, "régi");
        EXPECT_TRUE(csakOlvashato);
    }
}

class LevelDialogok : public LevelSuite {};

// The dialog works on the fields of a data set that the caller has already put into edit, and it
// leaves the decision between Post and Cancel to that caller. The state check and the server query
// after the first run prove both halves of this.
TEST_F(LevelDialogok, OpeningAndFinalTextsEditTheFieldsWithoutPosting)
{
    TTervixLeveldata fej;
    ASSERT_TRUE(fej.Megnyitas(901));
    fej.Edit();
    QString fejSzoveg, vegeSzoveg;
    {
        TDialogScript s;
        s.ExpectForm("TLevel2HTMLForm", [&](TForm* f) {
            auto* w = static_cast<TLevel2HTMLForm*>(f);
            // Plain text is read here, so the expected values below lack the <P> tags that the
            // stored field carries.
            fejSzoveg = w->frmFej->DBHtmlEditor()->toPlainText();
            vegeSzoveg = w->frmVege->DBHtmlEditor()->toPlainText();
            // Replaces both texts with the two defaults given in the call. They reach the fields
            // "fej" and "vege" with their markup, as the checks after the dialog show.
            w->btnAlapertelmezett->click();
            w->btnOK->click();
            return f->ModalResult();
        });
        EXPECT_TRUE(Level2HTML::Level2HTMLMegnyitas(&fej, "<P>Alap eleje</P>", "<P>Alap vége</P>"));
    }
    EXPECT_EQ(fejSzoveg, "Köszönjük megkeresését.");
    EXPECT_EQ(vegeSzoveg, "Várjuk válaszát.");
    EXPECT_EQ(fej.FieldByName("fej")->AsString(), "<P>Alap eleje</P>");
    EXPECT_EQ(fej.FieldByName("vege")->AsString(), "<P>Alap vége</P>");
    EXPECT_NE(fej.State(), dsBrowse);
    // Asked from the server and not from the data set: the old text is still there because the
    // edit is only pending.
    EXPECT_EQ(Db().QueryValue("select fej from level where kod = 901"), "<P>Köszönjük megkeresését.</P>");
    fej.Cancel();
    {
        TDialogScript s;
        s.ExpectForm("TLevel2HTMLForm", "btnMegsem");
        EXPECT_FALSE(Level2HTML::Level2HTMLMegnyitas(&fej, QString(), QString()));
    }
    // the data set outlives the dialog: later changes reach no editor
    fej.Edit();
    // No check follows this write. The test passes by getting through it, since an editor still
    // attached to the closed form would be reached by the change.
    fej.FieldByName("fej")->SetAsString("<P>később</P>");
    fej.Cancel();
}

// Row 951 comes with the suite's data and 952 is added here, so the item starts with two
// questions. One refused and one confirmed delete must leave exactly one of them.
TEST_F(LevelDialogok, QuestionsListedAndDeletedAfterTheQuestion)
{
    Db().Exec("insert into levelkerdes (id, kod, kerdes, prior, tag, tagnev, nev) values"
              " (952, 911, 6, 2, 921, 'Borító', 'Fólia?')");
    TTervixLeveldata fej;
    ASSERT_TRUE(fej.Megnyitas(901));
    TTervixQuery* k = fej.dsLevelVerzio()->dsLevelKerdes();
    ASSERT_EQ(k->RecordCount(), 2);
    TDialogScript s;
    s.ExpectForm("TlevelkerdesekForm", [](TForm* f) {
        auto* w = static_cast<TlevelkerdesekForm*>(f);
        EXPECT_FALSE(w->btnUjKerdes->isVisible());
        TcxGridDBTableView* tv = w->tvKerdesek;
        EXPECT_EQ(tv->ColumnCount(), 3);
        EXPECT_EQ(tv->Columns(0)->Caption(), "Megnevezés");
        EXPECT_EQ(tv->Columns(1)->Caption(), "Tag");
        EXPECT_EQ(tv->Columns(2)->Caption(), "Sorszám");
        // Moves to row 952, as the row left at the end proves; both clicks on the delete button
        // below act on this same current row.
        w->dsKerdesek->DataSet()->Last();
        w->btnTorles->click();  // answered no
        w->btnTorles->click();  // answered yes
        w->btnBezaras->click();
        return f->ModalResult();
    });
    // The answers are used up in order, so the first click meets "Nem" and the second "Igen". The
    // script has to be complete before the dialog is opened, because the call does not return
    // until the form closes.
    s.Expect("Valóban törli a kijelölt sort?", "Nem");
    s.Expect("Valóban törli a kijelölt sort?", "Igen");
    levelkerdesek::LevelKerdesekMegnyitas(k);
    EXPECT_EQ(Db().QueryRows("select id, nev from levelkerdes order by id"), QStringList({"951|Szín?"}));
}

TEST_F(LevelDialogok, StartUpHandsTheLetterRoutinesToTheLowerLayers)
{
    // Fills global function pointers through which lower layers open these dialogs without
    // including their headers. The three ASSERTs stop the test before an empty one would be
    // called.
    QuotesInit::Initialization();
    ASSERT_TRUE(QuotesHooks.UjSzotarSzoBekeresProc);
    ASSERT_TRUE(QuotesHooks.Level2HTMLMegnyitasProc);
    ASSERT_TRUE(Ajanlatlevel::AjanlatiLevelMegtekintesProc);
    QString forditas;
    {
        TDialogScript s;
        s.ExpectForm("TUjSzotarSzoForm", [](TForm* f) {
            // Sets the text and returns mrOk without pressing btnOK, so the accepted word depends
            // on the modal result.
            static_cast<TUjSzotarSzoForm*>(f)->edSzotar->setText("Size");
            return mrOk;
        });
        EXPECT_TRUE(QuotesHooks.UjSzotarSzoBekeresProc("Méret", forditas));
    }
    EXPECT_EQ(forditas, "Size");
    {
        TDialogScript s;
        s.ExpectForm("TLevel2HTMLForm", "btnOK");
        TTervixLeveldata fej;
        fej.Megnyitas(901);
        EXPECT_TRUE(QuotesHooks.Level2HTMLMegnyitasProc(&fej, QString(), QString()));
    }
    {
        TDialogScript s;
        s.ExpectForm("THTMLEditorForm", [](TForm*) { return mrCancel; });
        Ajanlatlevel::AjanlatiLevelMegtekintesProc(901, 0);
    }
    EXPECT_GT(Db().QueryValue("select count(*) from tervixlevel where levelkod = 901").toInt(), 0);
    // The hooks are globals and outlive this test, so they are emptied again for whatever runs
    // next in the process.
    QuotesHooks.UjSzotarSzoBekeresProc = nullptr;
    QuotesHooks.Level2HTMLMegnyitasProc = nullptr;
    Ajanlatlevel::AjanlatiLevelMegtekintesProc = nullptr;
}

}  // namespace

}  // namespace test_leveldialogs
