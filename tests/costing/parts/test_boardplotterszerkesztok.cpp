// The board, plotter, digital, Screen and screen part editors as presenter
// configurations on the engine's job of one part per technology: per editor
// the OK refusals with their exact messages and a save whose costed columns
// equal an engine run on the same part; what the board and screen saves
// write first; the screen routine registering only its cost procedure.
#include "hooks/interfaceshooks.h"
#include "costing/parts/digittag.h"
#include "costing/parts/tablaplotterszerkesztok.h"
#include "costing/parts/lapostagform.h"
#include "costing/parts/settpap.h"
#include "costing/parts/kasirdata.h"
#include "costing/parts/dmszita.h"
#include "costing/parts/egyszerutagok.h"
#include "costing/parts/ivestag.h"
#include "costing/parts/szitaszinpanel.h"
#include "costing/engine/techkontrollerunit.h"
#include "costing/parts/technologiaregisztracio.h"
#include "costing/parts/ujszitatag.h"
#include "costing/editor/checktag.h"
#include "costing/editor/montirvazlattorzs.h"
#include "costing/editor/partszin.h"
#include "costing/engine/kalkszamok.h"
#include "costing/engine/tech/tech_segedek.h"
#include "ui/cxtervixdevcombo.h"

#include "costing/engine/gyekdatamodule.h"
#include "costing/engine/kalkulacioinit.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixformdevexunit.h"
#include "framework/tervixquery.h"
#include "platform/core/exceptions.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"
#include "platform/gui/dialogs.h"
#include "tests/costing/engine/kalkdbsuite.h"
#include "tests/support/qtprinters.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QGroupBox>
#include <QPushButton>

#include <algorithm>

#include <gtest/gtest.h>
#include "hooks/tagszerkesztohooks.h"

namespace test_boardplotterszerkesztok {

namespace {

using TervixCommonTools::Nyomda;
using namespace TagSzerkeszto;
using namespace TablaPlotterSzerkesztok;

// The order is part of the contract: a test picks anyag out as the fifth item of the joined text.
// concat_ws skips nulls without leaving a gap, so that position holds only while the columns
// before it are filled.
const char* const KoltsegOszlopok =
    "elokeszit, nyomas, koteszet, alvall, anyag, niv, biv, ford, lemez, nyomasar, panyag, lanyag, fanyag, festekar, "
    "szin1, szin2";

// Holds one database, with job 9501 and one part per technology, for all editor tests. Tests that
// change it put their rows back at the end, because the later ones read the same parts.
class Szerkesztok : public kalkteszt::KalkDbSuite {
public:
    static void SetUpTestSuite()
    {
        KalkDbSuite::SetUpTestSuite();
        Db().ExecFile(QStringLiteral("tests/costing/engine/golden/ives_technologiak.sql"));
        // Moves machines of the loaded job to the technologies of these editors, for example 201
        // to 20 and 210 to 23. It also gives board machine 210 a printing and an ink category, and
        // part 95019 a second screen row with colours 1/1.
        Db().Exec(QStringLiteral(
            "update gep set techkod=20 where kod=201; update gep set techkod=22 where kod=202;"
            "update gep set techkod=25 where kod=203; update gep set techkod=30 where kod=209;"
            "update gep set techkod=23 where kod=210;"
            "insert into gepnorma (kod, gep, nev, norma) values (71, 210, 'Normál', 3);"
            "insert into festekkateg (kod, gep, nev, ar) values (72, 210, 'UV', 80);"
            "insert into szitatag (tag, prod, szin1, szin2) values (95019, 1, 1, 1);"));
        // The installation record is global and the engine is initialised from it, so both values
        // are set before Initialization.
        Nyomda.kod = 0;
        Nyomda.MeretValto = 1000;
        KalkulacioInit::Initialization();
        GetGyekData();
    }
    static void TearDownTestSuite()
    {
        // The costing side is taken down first, while the installation record and the database it
        // worked with are still there.
        KalkLebont();
        Nyomda.kod = 0;
        Nyomda.MeretValto = 0;
        KalkDbSuite::TearDownTestSuite();
    }

protected:
    // Reads the costed columns straight from the database, not from the presenter, so it shows
    // what was really saved.
    static QString Oszlopok(int Tag)
    {
        return Db().QueryValue(QStringLiteral("select concat_ws('|', %1) from tag where kod=%2")
                                   .arg(QLatin1String(KoltsegOszlopok))
                                   .arg(Tag));
    }
};

// Leiras is a function pointer, so the description is built only when a test calls it, after that
// test has set the installation and switches.
struct TEset {
    const char* Nev;
    TTagSzerkesztoLeiras (*Leiras)();
    int Tag;
};

// Wraps a description that needs a profile into a function without arguments, so it fits the same
// pointer type as DigitLeiras. The profile is fixed at installation 0 here.
TTagSzerkesztoLeiras Tabla() { return TablaLeiras(TNyomdaProfil(0, {})); }
TTagSzerkesztoLeiras Plotter() { return PlotterLeiras(TNyomdaProfil(0, {})); }

// The names are matched with case, so "Screen" and "screen" are two editors with a part each,
// 95013 and 95019.
const TEset Esetek[] = {
    {"board", Tabla, 95020},   {"plotter", Plotter, 95012},    {"digital", DigitLeiras, 95011},
    {"Screen", ScreenLeiras, 95013}, {"screen", SzitaLeiras, 95019},
};

// Saves a part through its presenter, notes the costed columns, wipes most of them and lets the
// engine cost the whole job again. Both ways must give the same text.
TEST_F(Szerkesztok, EachSaveCostsThePartAsAnEngineRunDoes)
{
    for (const TEset& e : Esetek) {
        SCOPED_TRACE(e.Nev);
        TTagSzerkesztoAlap p(e.Leiras());
        p.TagBetoltes(e.Tag);
        // Loading a part must leave its dataset in edit mode, since the lines below write fields
        // without calling Edit.
        ASSERT_EQ(p.Tag()->State(), dsEdit);
        p.Tag()->FieldByName(QStringLiteral("db"))->SetAsInteger(3);
        // Only the board part has these two categories; their effect on the price is checked after
        // the loop.
        if (e.Tag == 95020) {
            p.Tag()->FieldByName(QStringLiteral("gepnorma"))->SetAsInteger(71);
            p.Tag()->FieldByName(QStringLiteral("festekkateg"))->SetAsInteger(72);
        }
        const TMentesEredmeny m = p.Mentes(false);
        ASSERT_TRUE(m.Mentve) << m.Hibak.join(u'\n').toStdString();
        p.Bezaras();
        const QString mentve = Oszlopok(e.Tag);
        EXPECT_EQ(Db().QueryValue(QStringLiteral("select db from tag where kod=%1").arg(e.Tag)), QStringLiteral("3"));
        // Without this reset the engine run could leave the columns untouched and the comparison
        // would still succeed.
        Db().Exec(QStringLiteral("update tag set elokeszit=0, nyomas=0, anyag=0, niv=0, biv=0, panyag=0, fanyag=0 "
                                 "where kod=%1")
                      .arg(e.Tag));
        ASSERT_TRUE(Szamol(9501).Sikeres());
        EXPECT_EQ(Oszlopok(e.Tag), mentve);
        // Guards against a match of two uncosted parts: the material cost must really have been
        // worked out.
        EXPECT_NE(mentve.section(u'|', 4, 4), QStringLiteral("0"));   // anyag
    }
    // the board save took the ink category's price, the screen save the
    // colours of its two screen rows (2/0 and 1/1)
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select festekar from tag where kod=95020")), QStringLiteral("80"));
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select concat_ws('/', szin1, szin2) from tag where kod=95019")),
              QStringLiteral("3/1"));
}

// Spoils one field of an otherwise complete part per case and expects that one message. The
// board's pages are refused at 0, its back colours when they are null.
TEST_F(Szerkesztok, OkRefusalsWithTheirExactMessages)
{
    struct TOk {
        const char* Nev;
        TTagSzerkesztoLeiras (*Leiras)();
        int Tag;
        const char* Mezo;
        QVariant Ertek;
        const char* Uzenet;
    };
    // The plotter editor is the exception in the table: it checks the imposition but accepts a
    // part with 0 pages.
    const TOk esetek[] = {
        {"board pages", Tabla, 95020, "oldal", 0, "Nem adott meg terjedelmet!"},
        {"board back colours", Tabla, 95020, "szin2", QVariant(), "Nem adott meg színszámot!"},
        {"board imposition", Tabla, 95020, "maxoldal", 0, "Nem adott meg kilövést!"},
        {"plotter imposition", Plotter, 95012, "maxoldal", 0, "Nem adott meg kilövést!"},
        {"plotter takes no pages", Plotter, 95012, "oldal", 0, ""},
        {"digital pages", DigitLeiras, 95011, "oldal", 0, "Nem adott meg terjedelmet!"},
        {"digital imposition", DigitLeiras, 95011, "maxoldal", 0, "Nem adott meg kilövést!"},
        {"Screen pages", ScreenLeiras, 95013, "oldal", 0, "Nem adott meg terjedelmet!"},
        {"Screen imposition", ScreenLeiras, 95013, "maxoldal", 0, "Nem adott meg kilövést!"},
        {"screen pages", SzitaLeiras, 95019, "oldal", 0, "Nem adott meg terjedelmet!"},
        {"screen imposition", SzitaLeiras, 95019, "maxoldal", 0, "Nem adott meg kilövést!"},
    };
    for (const TOk& e : esetek) {
        SCOPED_TRACE(e.Nev);
        TTagSzerkesztoAlap p(e.Leiras());
        p.TagBetoltes(e.Tag);
        // The value is written to the dataset only. The part is closed without a save, so the next
        // case on the same part loads the untouched row.
        p.Tag()->FieldByName(QLatin1String(e.Mezo))->SetAsVariant(e.Ertek);
        const TOkEredmeny r = p.OkEllenorzes(false);
        const QString vart = QString::fromUtf8(e.Uzenet);
        // The flag and the message list have to agree: a case without a message must be accepted
        // with an empty list, one with a message refused with exactly that text.
        EXPECT_EQ(r.Rendben, vart.isEmpty());
        EXPECT_EQ(r.Uzenetek, vart.isEmpty() ? QStringList() : QStringList({vart}));
        p.Bezaras();
    }
}

// A refused part split keeps the digital and Screen editors open without a
// text of their own; a refused save writes nothing.
TEST_F(Szerkesztok, ARefusedPartSplitRefusesSilently)
{
    // The hook stands in for the user refusing the split; it is global and is cleared after the
    // loop.
    TagSzerkesztoHooks.TagMegosztasProc = [](TDataSet*) { return false; };
    for (auto leiras : {DigitLeiras, ScreenLeiras}) {
        TTagSzerkesztoAlap p(leiras());
        // The loop only has the description, so the matching part is picked by its technology: 20
        // is the digital one, otherwise the Screen part is loaded.
        p.TagBetoltes(leiras().TechKod == 20 ? 95011 : 95013);
        // The value 7 is a marker: the count after the loop looks for it in the database to prove
        // that neither refused save wrote anything.
        p.Tag()->FieldByName(QStringLiteral("db"))->SetAsInteger(7);
        const TMentesEredmeny m = p.Mentes(false);
        EXPECT_FALSE(m.Mentve);
        EXPECT_TRUE(m.Ellenorzes.Uzenetek.isEmpty());
        // The refusal carries no text of its own, so the name of the refusing step is the only
        // trace of what stopped the save.
        EXPECT_EQ(m.Ellenorzes.Elutasitok, QStringList({"megosztás"}));
        p.Bezaras();
    }
    TagSzerkesztoHooks.TagMegosztasProc = nullptr;
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select count(*) from tag where db=7")), QStringLiteral("0"));
}

// Creates a part without touching any field and reads back its start values. Machine and
// technology are the same in all three cases; pages, colours and maxoldal depend on the
// installation.
TEST_F(Szerkesztok, ANewPlotterPartStartsFromTheCalculationAndTheDefaultMachine)
{
    struct TUj {
        int Nyomda;
        QString Vart;   // oldal|szin1|maxoldal|gep|techkod
    };
    // Installation 369 starts with 1 page and no colours instead of 2 and 4, and 331 begins with
    // maxoldal 2 where the others have 0.
    const TUj esetek[] = {{0, "2|4|0|202|22"}, {369, "1|0|0|202|22"}, {331, "2|4|2|202|22"}};
    std::unique_ptr<TTervixQuery> m(CreateTervixQuery(nullptr, QStringLiteral("select * from munka where kod=9501")));
    m->Open();
    // Both pickers accept at once and write nothing, so no window opens and the values in the row
    // are those of the new part itself.
    PlotterPapirValasztasProc = [](TDataSet*, int) { return true; };
    NFPapirValasztasProc = [](TDataSet*, TDataSet*, int) { return true; };
    for (const TUj& e : esetek) {
        SCOPED_TRACE(e.Nyomda);
        TTagSzerkesztoAlap p(PlotterLeiras(TNyomdaProfil(e.Nyomda, {})));
        p.SetMunka(m.get());
        ASSERT_TRUE(p.UjTagLetrehozas(0));
        // The number is read before the presenter is closed, because the row is looked up by it
        // afterwards.
        const int kod = p.TagKod();
        p.Bezaras();
        EXPECT_EQ(Db().QueryValue(
                      QStringLiteral("select concat_ws('|', oldal, szin1, maxoldal, gep, techkod) from tag where kod=%1")
                          .arg(kod)),
                  e.Vart);
        // Other tests count the parts and cost the same job, so the new part must not stay behind.
        Db().Exec(QStringLiteral("delete from tag where kod=%1").arg(kod));
    }
    PlotterPapirValasztasProc = nullptr;
    NFPapirValasztasProc = nullptr;
}

// The board window on the fixture part: OK refuses with the check's text
// and stays open, then saves and closes with OK; a closed calculation
// locks its groups.
TEST_F(Szerkesztok, TheBoardWindowSavesThroughThePresenter)
{
    TTagSzerkesztoAlap p(Tabla());
    // The window is built on the presenter before the part is loaded; Frissites then brings the
    // loaded values onto it.
    TTablaTagForm f(p);
    p.TagBetoltes(95020);
    f.Frissites();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Táblás tag"));
    p.Tag()->FieldByName(QStringLiteral("maxoldal"))->SetAsInteger(0);
    {
        TDialogScript script;
        // The script answers the message box that the click opens. Ok() then tells whether the
        // expected dialog really came, and Report() says what differed.
        script.Expect(QStringLiteral("Nem adott meg kilövést!"), QStringLiteral("OK"));
        // The result is cleared first, so finding mrNone after the click shows that the refusal
        // did not close the window.
        f.SetModalResult(mrNone);
        f.btnOK->click();
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
    EXPECT_EQ(f.ModalResult(), mrNone);
    p.Tag()->FieldByName(QStringLiteral("maxoldal"))->SetAsInteger(2);
    p.Tag()->FieldByName(QStringLiteral("db"))->SetAsInteger(4);
    {
        // the fixture part has a plausibility hint, shown before the save
        TDialogScript script;
        // The plausibility window is a hint and not a refusal: answered with mrOk, the save goes
        // on and the window closes with mrOk.
        script.ExpectForm(QStringLiteral("TCheckTagForm"), [](TForm*) { return mrOk; });
        f.btnOK->click();
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
    EXPECT_EQ(f.ModalResult(), mrOk);
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select db from tag where kod=95020")), QStringLiteral("4"));
    EXPECT_TRUE(f.grpAnyag->isEnabled());
    // Closing the calculation takes effect on the open window at once; no Frissites is needed for
    // the groups and OK to be disabled.
    p.SetLezart(true);
    EXPECT_FALSE(f.grpAnyag->isEnabled());
    EXPECT_FALSE(f.btnOK->isEnabled());
    p.Bezaras();
}

// A new board part opens the material picker in mode 0: cancelled, no part
// is written; confirmed, the part has the material. "Név:" of the window
// opens it in mode 1, and a machine changed there takes that machine's
// first printing and ink categories.
TEST_F(Szerkesztok, TheBoardPickerOnANewPartAndOnNev)
{
    // Adds a second active board machine, 211, with categories of its own, so a change of machine
    // is visible in three columns. The single board is the one the picker offers.
    Db().Exec(QStringLiteral(
        "insert into gep (kod, nev, techkod, aktiv) values (211, 'Másik tábla', 23, true);"
        "insert into gepnorma (kod, gep, nev, norma) values (81, 211, 'Lassú', 2);"
        "insert into festekkateg (kod, gep, nev, ar) values (82, 211, 'Víz', 40);"
        "insert into tablapapir (nev, suly, x, y, kgar, vaghato) values ('Karton 450', 450, 700, 1000, 3, true)"));
    std::unique_ptr<TTervixQuery> m(CreateTervixQuery(nullptr, QStringLiteral("select * from munka where kod=9501")));
    m->Open();
    const QString darab = QStringLiteral("select count(*) from tag where techkod=23");
    const QString elotte = Db().QueryValue(darab);
    TTagSzerkesztoAlap p(Tabla());
    p.SetMunka(m.get());
    {
        // Cancelling must leave the number of board parts as it was, so the count taken beforehand
        // is compared here.
        TDialogScript s;
        s.ExpectForm(QStringLiteral("TSetTPapForm"), QStringLiteral("btnMegsem"));
        EXPECT_FALSE(p.UjTagLetrehozas(0));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        EXPECT_EQ(Db().QueryValue(darab), elotte);
    }
    {
        TDialogScript s;
        s.ExpectForm(QStringLiteral("TSetTPapForm"), QStringLiteral("btnOK"));
        ASSERT_TRUE(p.UjTagLetrehozas(0));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    const int kod = p.TagKod();
    const QString sor = QStringLiteral("select concat_ws('|', papirnev, papirx, vagottx, gep, gepnorma, festekkateg) from tag where kod=%1").arg(kod);
    // The confirmed part has the board's width 700 as raw and as cut size, and machine 210 with
    // its first categories 71 and 72.
    EXPECT_EQ(Db().QueryValue(sor), QStringLiteral("Karton 450|700|700|210|71|72"));
    TTablaTagForm f(p);
    {
        f.Frissites();
        ASSERT_TRUE(f.btnNev->isEnabled());
        TDialogScript s;
        // The callback plays the user inside the modal window: it checks the button of mode 1,
        // changes the machine and presses OK. The value it returns becomes the result of the
        // dialog.
        s.ExpectForm(QStringLiteral("TSetTPapForm"), [](TForm* w) {
            auto* v = qobject_cast<TSetTPapForm*>(w);
            EXPECT_TRUE(v->btnValaszt->isVisibleTo(v)) << "mode 1";
            v->cbGep->SetEditValue(211);
            v->OKClick();
            return v->ModalResult();
        });
        f.btnNev->click();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        // The window names the new machine before anything is written; the database follows only
        // with Iras below.
        EXPECT_EQ(f.lblGepnev->text(), QStringLiteral("Másik tábla"));
    }
    p.Iras();
    // Material and sizes are kept, while the machine and both categories change together from
    // 210|71|72 to 211|81|82.
    EXPECT_EQ(Db().QueryValue(sor), QStringLiteral("Karton 450|700|700|211|81|82"));
    p.Bezaras();
    // The shared picker form is released before the board and the machine it listed are deleted.
    SetTPap::SetTPapFormFelszabaditas();
    Db().Exec(QStringLiteral("delete from tag where kod=%1; delete from tablapapir; delete from gep where kod=211").arg(kod));
}


// ---- the window of the flat part editors

using KalkSzamok::F;

// A window of the editor on its fixture part, the installation and the
// switches set for its life.
struct TAblakEset {
    // The switches are copied in the initialiser, before the loop turns any of them on, so the
    // copy holds the state from before the case.
    TAblakEset(int NyomdaKod, std::initializer_list<int> Kapcsolok = {}) : FRegi(Technologiak)
    {
        Nyomda.kod = NyomdaKod;
        for (int k : Kapcsolok)
            Technologiak[k] = true;
    }
    ~TAblakEset()
    {
        // The whole set of switches goes back, not only those turned on. The installation returns
        // to 0, the value of the suite's set-up, and not to a remembered one.
        Technologiak = FRegi;
        Nyomda.kod = 0;
    }
    TTechnologiak FRegi;
};

// Builds the window in the order it needs: job first, then the window on the presenter, then the
// part, and Frissites last to show it. The window refers to P, so the caller must keep the
// presenter alive longer than the window.
template <class TAblak>
std::unique_ptr<TAblak> Ablak(TTagSzerkesztoAlap& P, int Tag, TDataSet* Munka = nullptr)
{
    P.SetMunka(Munka);
    auto f = std::make_unique<TAblak>(P);
    P.TagBetoltes(Tag);
    f->Frissites();
    return f;
}

// The caller owns the opened job and has to keep it while a presenter uses it, since the presenter
// is given only a plain pointer.
std::unique_ptr<TTervixQuery> Munka9501()
{
    std::unique_ptr<TTervixQuery> m(CreateTervixQuery(nullptr, QStringLiteral("select * from munka where kod=9501")));
    m->Open();
    return m;
}

// Which items each editor shows, per installation and switch, through the
// one table of the window.
TEST_F(Szerkesztok, ItemsOfEachEditorPerInstallation)
{
    // Lathato and Rejtett list only the items that matter in a case; an item in neither list is
    // not checked.
    struct TElem {
        const char* Szerkeszto;
        int Nyomda;
        std::initializer_list<int> Kapcsolok;
        std::initializer_list<const char*> Lathato, Rejtett;
    };
    // Items can depend on the installation, on a switch or on both. The board shows cbTablakalkmod
    // at 5099 but not at 325, and cbSavospapir appears in the two cases that turn on switch 3.
    const TElem esetek[] = {
        {"board", 0, {}, {"btnSugo", "cbFestekkateg", "edSzi", "btnKiloves", "btnSzabvany", "cbFixzu", "cbRaallaskell"},
         {"edBed", "cbGepnorma", "cbTablakalkmod", "edKepszam", "cbAnyageur", "btnJelolt1", "cbTipus", "cbLakk"}},
        {"board", 325, {}, {"edBed", "cbGepnorma"}, {"cbTablakalkmod"}},
        {"board", 5099, {}, {"cbTablakalkmod", "edKepszam", "cbAnyageur", "cbGepnorma"}, {"edBed"}},
        {"plotter", 0, {}, {"btnJelolt1", "btnJelolt2", "btnUjraszamol", "cbSw", "edFuto", "edPapirminimum"},
         {"btnSugo", "edSzin1", "edSzin2", "cbFixzu", "edNhozalek", "edOldal", "cbSavospapir", "cbFestekkateg"}},
        {"plotter", 373, {3}, {"edSzin1", "edSzin2", "cbSavospapir"}, {}},
        {"digital", 0, {}, {"btnSugo", "edSzi", "cbFelulet", "cbCszin", "cbTipus", "cbFixzu"},
         {"cbFeher", "cbLakk", "cbLakkszor", "btnJelolt1", "edFuto", "cbSavospapir"}},
        {"digital", 450, {3}, {"cbFeher", "cbSavospapir"}, {"cbLakk"}},
        {"digital", 998, {}, {"cbLakk", "cbLakkszor"}, {"cbFeher"}},
        {"digital", 6065, {}, {"cbLakk"}, {}},
        {"Screen", 0, {}, {"cbFelulet", "cbNobeig"}, {"btnSugo", "edSzi", "edPapirx", "edVagas", "cbRaallaskell"}},
        {"screen", 0, {}, {"btnSugo", "cbMontir", "edFuto", "cbNobeig", "cbFelulet", "edPapirar", "btnMontir"},
         {"cbCszin", "cbRaallaskell", "cbArtipus", "edMeretz"}},
        {"screen", 450, {}, {"cbArtipus"}, {"edPapirar", "lblPapirar", "cbIvesar"}},
        {"digital", 450, {}, {"edPapirar"}, {"cbArtipus", "btnMontir"}},
    };
    for (const TElem& e : esetek) {
        SCOPED_TRACE(std::string(e.Szerkeszto) + " " + std::to_string(e.Nyomda));
        // Set before the presenter and the window are built and destroyed after them, so both see
        // the installation of the case for their whole life.
        TAblakEset k(e.Nyomda, e.Kapcsolok);
        // Looks the editor up by its exact name. The result is used without a test for the end, so
        // a name in the table above must be one of Esetek.
        const TEset* sz = std::find_if(std::begin(Esetek), std::end(Esetek),
                                       [&](const TEset& x) { return std::string(x.Nev) == e.Szerkeszto; });
        TTagSzerkesztoAlap p(sz->Leiras());
        // No part is loaded: which items show is already settled when the window is built.
        TLaposTagForm f(p, QStringLiteral("x"), {});
        for (const char* n : e.Lathato)
            EXPECT_TRUE(f.Latszik(QLatin1String(n))) << n;
        for (const char* n : e.Rejtett)
            EXPECT_FALSE(f.Latszik(QLatin1String(n))) << n;
    }    // the screen editor's third size follows the installation record
    // The third size is not tied to an installation number but to a field of the global record,
    // which is set back right after the check.
    Nyomda.MeretZ = true;
    {
        TTagSzerkesztoAlap p(SzitaLeiras());
        EXPECT_TRUE(TLaposTagForm(p, QStringLiteral("x"), {}).Latszik(QStringLiteral("edMeretz")));
    }
    Nyomda.MeretZ = false;
}

// "Fix" enables the machine-room and binding spoilage and disables the
// extra spoilage with its unit, and writes fixzu; the machine combo is light
// red for a machine that is not an active one of the editor.
TEST_F(Szerkesztok, TheFixTickAndTheMachineColour)
{
    TTagSzerkesztoAlap p(Tabla());
    auto f = Ablak<TTablaTagForm>(p, 95020);
    // The tick acts through its signal: the enabled states and the fixzu field change at once,
    // with no refresh and no save.
    f->cbFixzu->setChecked(true);
    EXPECT_TRUE(f->findChild<QWidget*>(QStringLiteral("edNhozalek"))->isEnabled());
    EXPECT_TRUE(f->findChild<QWidget*>(QStringLiteral("edKhozalek"))->isEnabled());
    EXPECT_FALSE(f->findChild<QWidget*>(QStringLiteral("edPlushoz"))->isEnabled());
    EXPECT_FALSE(f->cbPhoziv->isEnabled());
    EXPECT_TRUE(p.Tag()->FieldByName(QStringLiteral("fixzu"))->AsBoolean());
    f->cbFixzu->setChecked(false);
    EXPECT_FALSE(f->findChild<QWidget*>(QStringLiteral("edNhozalek"))->isEnabled());
    EXPECT_TRUE(f->cbPhoziv->isEnabled());
    EXPECT_EQ(f->cbGep->styleSheet(), QString()) << "210 is an active board machine";
    // Machine 201 was moved to the digital technology in the set-up, so it exists but is not among
    // the board machines, and the combo turns red after the refresh.
    p.Tag()->FieldByName(QStringLiteral("gep"))->SetAsInteger(201);
    f->Frissites();
    EXPECT_TRUE(f->cbGep->styleSheet().contains(QStringLiteral("255, 128, 128"))) << "201 prints digitally";
    // the spoilage unit follows phoziv and writes it
    f->cbPhoziv->setCurrentIndex(1);
    // Qt sends activated only when a user picks an item, not on setCurrentIndex, so the signal is
    // sent by hand to make the window write phoziv.
    Q_EMIT f->cbPhoziv->activated(1);
    EXPECT_TRUE(p.Tag()->FieldByName(QStringLiteral("phoziv"))->AsBoolean());
    p.Bezaras();
}

// The plotter's two cut lengths on the window (600 x 900, bleed 3, bottom
// margin 20, roll 1000: 626 and 926); a click writes one, clears maxoldal
// and opens the imposition view; "Újraszámol" takes the engine's figures.
TEST_F(Szerkesztok, PlotterCandidatesAreClickableAndUjraszamolTakesTheEnginesFigures)
{
    // The bottom margin enters both lengths. It is set before the part is loaded and put back to 0
    // at the end, because the engine comparison uses the same machine.
    Db().Exec(QStringLiteral("update gep set mlent=20 where kod=202"));
    std::unique_ptr<TTervixQuery> m = Munka9501();
    TTagSzerkesztoAlap p(Plotter());
    auto f = Ablak<TPTagForm>(p, 95012, m.get());
    // These values give 600 + 2 x 3 + 20 = 626 and 900 + 2 x 3 + 20 = 926. Across the roll they
    // need 906 and 606, so both fit into 1000 and neither button falls back to 0.
    for (const auto& [mezo, ertek] : {std::pair{"meretx", 600}, {"merety", 900}, {"futo", 3}, {"vagottx", 1000}})
        p.Tag()->FieldByName(QLatin1String(mezo))->SetAsFloat(ertek);
    // The captions follow the field changes on their own; Frissites is not called again here.
    EXPECT_EQ(f->btnJelolt1->text(), QStringLiteral("626"));
    EXPECT_EQ(f->btnJelolt2->text(), QStringLiteral("926"));
    {
        TDialogScript s;
        // The imposition view is cancelled, so maxoldal stays at the 0 the click wrote, while the
        // chosen length 926 remains.
        s.ExpectForm(QStringLiteral("TNezetForm1"), QStringLiteral("btnMegsem"));
        f->btnJelolt2->click();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(F(p.Tag(), QStringLiteral("vagotty")), 926);
    EXPECT_EQ(F(p.Tag(), QStringLiteral("maxoldal")), 0);
    // The outputs start at -1, a value the fields do not hold at this point, so an engine call
    // that left them unset would not pass as a match.
    int darab = -1;
    double hossz = -1;
    // The engine is asked first, on the same job, machine and part, and its two figures are then
    // compared with what the button writes.
    KalkMotor::PlotterPapirSzamitas(darab, hossz, m.get(), p.Gep(), p.Tag());
    f->btnUjraszamol->click();
    EXPECT_EQ(F(p.Tag(), QStringLiteral("maxoldal")), darab);
    EXPECT_EQ(F(p.Tag(), QStringLiteral("vagotty")), hossz);
    // maxoldal was 0 before the click, so a positive count shows that the button really changed
    // it.
    EXPECT_GT(darab, 0);
    p.Bezaras();
    Db().Exec(QStringLiteral("update gep set mlent=0 where kod=202"));
}

// "Lakk" of a digital part (998): ticked keeps a fill of 25 and makes 0
// into 1, unticked clears it; both write gepilakk1.
TEST_F(Szerkesztok, TheVarnishTickKeepsAFillAndUntickingClearsIt)
{
    TAblakEset k(998);
    TTagSzerkesztoAlap p(DigitLeiras());
    auto f = Ablak<TDigitTagForm>(p, 95011);
    ASSERT_TRUE(f->Latszik(QStringLiteral("cbLakk")));
    // Joins the tick and the fill into one text such as 1/25, so each step below checks both
    // fields together.
    const auto allapot = [&p] {
        return QStringLiteral("%1/%2").arg(p.Tag()->FieldByName(QStringLiteral("gepilakk1"))->AsBoolean())
            .arg(p.Tag()->FieldByName(QStringLiteral("lakkszor"))->AsInteger());
    };
    // Begins with a fill but no tick. The clicks then go from 0/25 to 1/25, to 0/0 and to 1/1: the
    // fill is kept once, lost by unticking and replaced by 1.
    p.Tag()->FieldByName(QStringLiteral("gepilakk1"))->SetAsBoolean(false);
    p.Tag()->FieldByName(QStringLiteral("lakkszor"))->SetAsFloat(25);
    ASSERT_FALSE(f->cbLakk->isChecked());
    f->cbLakk->click();
    EXPECT_EQ(allapot(), QStringLiteral("1/25"));
    EXPECT_EQ(f->cbLakkszor->currentText(), QStringLiteral("25"));
    f->cbLakk->click();
    EXPECT_EQ(allapot(), QStringLiteral("0/0"));
    f->cbLakk->click();
    EXPECT_EQ(allapot(), QStringLiteral("1/1"));
    p.Bezaras();
}

// "Súgó" stands while the plausibility check reports something, and OK
// shows the blinking results first, then saves.
TEST_F(Szerkesztok, SugoFollowsThePlausibilityCheckAndOkShowsItFirst)
{
    // The window works with the job here, because the print sheets and the plausibility check are
    // compared with calls that take the job as well.
    std::unique_ptr<TTervixQuery> m = Munka9501();
    TTagSzerkesztoAlap p(Tabla());
    auto f = Ablak<TTablaTagForm>(p, 95020, m.get());
    // A sheet of 1000 x 1400 cut into 2 gives exactly 1000 x 700, so the message about an
    // impossible cut must not be there yet.
    for (const auto& [mezo, ertek] : {std::pair{"papirx", 1000}, {"papiry", 1400}, {"vagottx", 1000},
                                      {"vagotty", 700}, {"vagas", 2}})
        p.Tag()->FieldByName(QLatin1String(mezo))->SetAsFloat(ertek);
    EXPECT_EQ(f->lblIv->text(), LaposSzerkeszto::IvSzoveg(GetGyekData()->GetTagIv(p.Tag(), m.get())));
    EXPECT_EQ(f->lblProdukcio->text(), QString::number(GetGyekData()->GetTagProdszam(p.Tag())));
    EXPECT_FALSE(f->lblProdukcio->text().isEmpty());
    // Looks for this one message only. The check may report other things about the part, and those
    // do not matter here.
    const bool tiszta = !Checktag::Ellenorzes(p.Tag(), m.get(), TNyomdaProfil::Aktualis()).Sorok.contains(
        QStringLiteral("1000×1400 ívet nem lehet 3 db, 1000×700 ívre vágni!"));
    ASSERT_TRUE(tiszta);
    // Three sheets of 1000 x 700 would need 2100 of the 1400, so this single change makes the
    // message appear without any refresh.
    p.Tag()->FieldByName(QStringLiteral("vagas"))->SetAsInteger(3);
    // isVisibleTo is asked because the window itself is never shown; isVisible would be false for
    // every item in it.
    EXPECT_TRUE(f->btnSugo->isVisibleTo(f.get())) << "the check found the cut";
    EXPECT_TRUE(Checktag::GetCheckTagForm()->Figyelmeztetesek().contains(
        QStringLiteral("1000×1400 ívet nem lehet 3 db, 1000×700 ívre vágni!")));
    {
        TDialogScript s;
        s.ExpectForm(QStringLiteral("TCheckTagForm"), [](TForm*) { return mrOk; });
        f->SetModalResult(mrNone);
        f->btnOK->click();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(f->ModalResult(), mrOk);
    // The value is saved although the check objected to it: the plausibility check warns but does
    // not stop the save.
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select vagas from tag where kod=95020")), QStringLiteral("3"));
    // The check also follows a change made after the save. The Iras below stores the 2, so the
    // wrong cut does not stay in the shared part.
    p.Tag()->FieldByName(QStringLiteral("vagas"))->SetAsInteger(2);
    EXPECT_FALSE(Checktag::GetCheckTagForm()->Figyelmeztetesek().contains(
        QStringLiteral("1000×1400 ívet nem lehet 3 db, 1000×700 ívre vágni!")))
        << "rerun on the change";
    p.Iras();
    p.Bezaras();
}

// "Szabványos méretek" writes the chosen standard size into the product
// size.
TEST_F(Szerkesztok, StandardSizesGoIntoTheProductSize)
{
    // The table gets one standard size, the one the dialog's OK takes over: 500 into meretx and
    // 700 into merety.
    Db().Exec(QStringLiteral("insert into meret (meret, x, y) values ('B2', 500, 700)"));
    TTagSzerkesztoAlap p(DigitLeiras());
    auto f = Ablak<TDigitTagForm>(p, 95011);
    TDialogScript s;
    s.ExpectForm(QStringLiteral("TMeretForm"), QStringLiteral("OK"));
    f->btnSzabvany->click();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(F(p.Tag(), QStringLiteral("meretx")), 500);
    EXPECT_EQ(F(p.Tag(), QStringLiteral("merety")), 700);
    p.Bezaras();
    Db().Exec(QStringLiteral("delete from meret"));
}

// Switch 11 gives the board and plotter windows the lamination panel, whose
// pending edit the OK saves with the part.
TEST_F(Szerkesztok, TheLaminationPanelIsSavedWithThePart)
{
    {
        // The same switch is on for the digital window, so the missing panel comes from the editor
        // and not from the setting.
        TTagSzerkesztoAlap p(DigitLeiras());
        TAblakEset k(0, {11});
        EXPECT_EQ(TDigitTagForm(p).Kasir, nullptr) << "digital parts have none";
    }
    TAblakEset k(0, {11});
    TTagSzerkesztoAlap p(Tabla());
    auto f = Ablak<TTablaTagForm>(p, 95020);
    ASSERT_NE(f->Kasir, nullptr);
    // The click creates the lamination row, as VanSor then confirms; before that there is nothing
    // to edit.
    f->Kasir->KasirClick();
    ASSERT_TRUE(f->Kasir->VanSor());
    // The row is left in edit mode without Post on purpose. The name must reach the database
    // through the OK of the window alone.
    f->Kasir->qKasir()->Edit();
    f->Kasir->qKasir()->FieldByName(QStringLiteral("kasirnev"))->SetAsString(QStringLiteral("Fólia"));
    f->btnOK->click();
    EXPECT_EQ(f->ModalResult(), mrOk);
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select kasirnev from kasirtag where tag=95020")), QStringLiteral("Fólia"));
    p.Bezaras();
    Db().Exec(QStringLiteral("delete from kasirtag where tag=95020"));
}

// ---- the screen rows and the ink dialog

TEST(LaposSzerkeszto, PrintSheetsInTheirDisplayFormat)
{
    // The value is rounded to whole sheets before the thousands are grouped, so 999.6 becomes 1
    // 000 and gets its separator.
    EXPECT_EQ(LaposSzerkeszto::IvSzoveg(1234567.4), QStringLiteral("1 234 567"));
    EXPECT_EQ(LaposSzerkeszto::IvSzoveg(1000), QStringLiteral("1 000"));
    EXPECT_EQ(LaposSzerkeszto::IvSzoveg(999.6), QStringLiteral("1 000"));
    EXPECT_EQ(LaposSzerkeszto::IvSzoveg(12), QStringLiteral("12"));
    EXPECT_EQ(LaposSzerkeszto::IvSzoveg(0), QStringLiteral("0"));
}

TEST(UjSzitatag, ItemsOfEachKind)
{
    using namespace UjSzitatag;
    // Vart holds one digit per flag, 1 for visible, in the order named beside it; the loop that
    // builds the actual text has to keep the same order.
    struct TTipus {
        TSzitatagtipus Tipus;
        const char* Vart;   // SzinGep GepCombo Meret SzinSzita PartnerFestek
    };
    // szttVirel shows everything except the partner inks, and szttLeporello shows none of the
    // five. The partner inks appear with szttCsakSzin and szttDoboz only.
    const TTipus esetek[] = {{szttVirel, "11110"}, {szttSzita, "10110"}, {szttLeporello, "00000"},
                             {szttCsakSzin, "10001"}, {szttDoboz, "00101"}};
    for (const TTipus& e : esetek) {
        SCOPED_TRACE(e.Tipus);
        const TLathatosag l = Lathatosag(e.Tipus, TNyomdaProfil(0, {}));
        QString s;
        for (bool b : {l.SzinGep, l.GepCombo, l.Meret, l.SzinSzita, l.PartnerFestek})
            s += b ? u'1' : u'0';
        EXPECT_EQ(s, QLatin1String(e.Vart));
        EXPECT_FALSE(l.Beforgatva);
        EXPECT_FALSE(l.KulsoAr);
    }
    // Beforgatva and KulsoAr are off for every kind at installation 0 and belong to single
    // installations, here 5086 and 10488.
    EXPECT_TRUE(Lathatosag(szttSzita, TNyomdaProfil(5086, {})).Beforgatva);
    EXPECT_TRUE(Lathatosag(szttSzita, TNyomdaProfil(10488, {})).KulsoAr);
}

// The screen editor's rows through the ink dialog: "Új" sizes the row from
// the cut sheet (700 x 500: x 500, y 700) and starts from the first ink
// with 50 % and one colour per screen; "Módosít" edits the current row,
// "Mégsem" writes nothing; "Másolás" copies; OK sums the rows' colours.
TEST_F(Szerkesztok, TheScreenRowsGoThroughTheInkDialog)
{
    Db().Exec(QStringLiteral("insert into szfestek (nev, ar, minimum, terulet) values ('Alap fekete', 1200, 0.5, 8), "
                             "('Zöld', 1500, 1, 10)"));
    // Connects the panel of the window to the ink dialog. The connection is a global procedure and
    // is cleared again at the end of the test.
    UjSzitatag::PanelBekotes();
    TTagSzerkesztoAlap p(SzitaLeiras());
    auto f = Ablak<TSzitaTagForm>(p, 95019);
    p.Tag()->FieldByName(QStringLiteral("vagottx"))->SetAsInteger(700);
    p.Tag()->FieldByName(QStringLiteral("vagotty"))->SetAsInteger(500);
    // Sorting by x=500 puts false before true, so the fixture rows come first and the new ones
    // follow in order of creation. Each step can then be checked as the earlier text plus an
    // ending.
    const QString sorok = QStringLiteral(
        "select string_agg(concat_ws(':', x, y, nev, telitett, prod, festekar, szin1), ',' order by x=500, kod) from szitatag "
        "where tag=95019");
    const QString elotte = Db().QueryValue(sorok);
    {
        TDialogScript s;
        // The callback works on the dialog's own row before it closes. At installation 0 the press
        // combo and the colour button stay hidden.
        s.ExpectForm(QStringLiteral("TUjSzitatagForm"), [](TForm* w) {
            auto* d = qobject_cast<TUjSzitatagForm*>(w);
            EXPECT_TRUE(d->Latszik(QStringLiteral("grpMeret")));
            EXPECT_FALSE(d->Latszik(QStringLiteral("cbGep"))) << "the press combo is the 251 family's";
            EXPECT_FALSE(d->Latszik(QStringLiteral("btnSzinek")));
            d->dsSzitatag->DataSet()->FieldByName(QStringLiteral("szin1"))->SetAsInteger(2);
            return mrOk;
        });
        f->pnlSzita->UjClick();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // The new row reads 500:700 from the swapped cut size, then the first ink with 50 percent, one
    // colour per screen and its price 1200. The last 2 is the colour count typed into the dialog.
    EXPECT_EQ(Db().QueryValue(sorok), elotte + QStringLiteral(",500:700:Alap fekete:50:1:1200:2"));
    {
        TDialogScript s;
        s.ExpectForm(QStringLiteral("TUjSzitatagForm"), [](TForm* w) {
            auto* d = qobject_cast<TUjSzitatagForm*>(w);
            // The change to 80 is made in the row and then cancelled; the comparison after the
            // dialog must still show 50.
            d->dsSzitatag->DataSet()->FieldByName(QStringLiteral("telitett"))->SetAsFloat(80);
            return mrCancel;
        });
        f->pnlSzita->ModositClick();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(Db().QueryValue(sorok), elotte + QStringLiteral(",500:700:Alap fekete:50:1:1200:2")) << "cancelled";
    {
        TDialogScript s;
        s.ExpectForm(QStringLiteral("TUjSzitatagForm"), [](TForm* w) {
            auto* d = qobject_cast<TUjSzitatagForm*>(w);
            // Choosing an ink takes two steps: the list is moved to it and FestekValasztas takes
            // it over. The copy gets the name and price 1500 of the green ink but keeps the 50
            // percent and the 2 colours of its source.
            d->qFestek->Locate(QStringLiteral("nev"), QStringLiteral("Zöld"));
            d->FestekValasztas();
            return mrOk;
        });
        f->pnlSzita->MasolasClick();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(Db().QueryValue(sorok),
              elotte + QStringLiteral(",500:700:Alap fekete:50:1:1200:2,500:700:Zöld:50:1:1500:2"));
    // OK sums the rows as they stand now: 2/0 and 1/1 of the fixture, 2/0 twice
    {
        TDialogScript s;
        s.ExpectForm(QStringLiteral("TCheckTagForm"), [](TForm*) { return mrOk; });
        f->btnOK->click();
    }
    EXPECT_EQ(f->ModalResult(), mrOk);
    // Front colours are 2 + 1 + 2 + 2 = 7 and back colours 0 + 1 + 0 + 0 = 1. The rows added
    // through the dialog count although the window was not refreshed in between.
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select concat_ws('/', szin1, szin2) from tag where kod=95019")),
              QStringLiteral("7/1"));
    p.Bezaras();
    SzitaSzinPanel::FestekSorProc = nullptr;
    // Deleting by x = 500 removes the two rows made here and leaves the fixture rows for the other
    // tests.
    Db().Exec(QStringLiteral("delete from szitatag where tag=95019 and x=500; delete from szfestek"));
}

// Closing the screen editor compares the part with its imposition template:
// a difference asks, and "Nem" keeps the window open.
TEST_F(Szerkesztok, ClosingTheScreenEditorAsksAboutATemplateDifference)
{
    TTagSzerkesztoAlap p(SzitaLeiras());
    auto f = Ablak<TSzitaTagForm>(p, 95019);
    EXPECT_TRUE(f->CloseQuery()) << "no template, no question";
    EXPECT_EQ(f->findChild<QLabel*>(QStringLiteral("lblMontir"))->text(), QStringLiteral("Nincs"));
    // a template that is gone differs in everything
    p.Tag()->FieldByName(QStringLiteral("montirvazlatkod"))->SetAsInteger(9601);
    QString kulonbseg;
    // Confirms first that the part and the missing template really differ; without a difference
    // CloseQuery would not ask and the script would wait for nothing.
    montirvazlattorzs::MontirvazlatEllenorzes(p.Tag(), kulonbseg);
    ASSERT_FALSE(kulonbseg.isEmpty());
    // The answer decides directly: "Nem" makes CloseQuery return false and "Igen" true. The part
    // keeps its template number, so the question comes both times.
    for (const char* valasz : {"Nem", "Igen"}) {
        TDialogScript s;
        s.Expect(QStringLiteral("Bezárja az ablakot?"), QLatin1String(valasz));
        EXPECT_EQ(f->CloseQuery(), std::string(valasz) == "Igen");
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // "Töröl" removes the template after its question
    {
        TDialogScript s;
        s.Expect(QStringLiteral("Valóban törli a montírvázlatot a tagról?"), QStringLiteral("Igen"), TDialogScript::Exact);
        f->findChild<QPushButton*>(QStringLiteral("btnMontirTorles"))->click();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // Removing the template sets the number to null, which brings back the first state: no
    // template, so closing asks nothing.
    EXPECT_TRUE(p.Tag()->FieldByName(QStringLiteral("montirvazlatkod"))->IsNull());
    EXPECT_TRUE(f->CloseQuery());
    p.Bezaras();
}

// "Ár frissítése" of an ink row (488 family): an ink not in the list, an
// ink without article number, a failing and a successful price query.
TEST_F(Szerkesztok, TheCustomerSystemPriceOfAnInk)
{
    Db().Exec(QStringLiteral("insert into szfestek (kod, nev, ar, vqnx_kzwcikkszam) values (9701, 'Kék', 10, ''), "
                             "(9702, 'Piros', 10, 'P-1'); insert into dev (dev, arfolyam) values ('EUR', 400)"));
    // The currency list may have been opened before EUR was inserted, so it is closed and opened
    // again to read the new rate.
    cxTervixDevCombo::DevQuery()->Close();
    cxTervixDevCombo::DevQuery()->Open();
    std::unique_ptr<TTervixQuery> festek(CreateTervixQuery(nullptr, QString()));
    UjSzitatag::FestekLista(festek.get(), UjSzitatag::szttSzita, -1);
    std::unique_ptr<TTervixQuery> sor(
        CreateTervixQuery(nullptr, QStringLiteral("select * from szitatag where tag=95019 order by kod"), true,
                          QStringLiteral("kod")));
    sor->Open();
    sor->Edit();
    // Points the row at an ink by number and asks for its price. The result is the error text, or
    // an empty text once festekar has been written.
    const auto ar = [&](int Kod) {
        sor->FieldByName(QStringLiteral("partszin_kod"))->SetAsInteger(Kod);
        return UjSzitatag::ArFrissites(sor.get(), festek.get());
    };
    // No ink in the list has number 1, so the query stops before the customer system is asked; the
    // hook is not even set at this point.
    EXPECT_EQ(ar(1), QStringLiteral("A cikkszám nem található!"));
    EXPECT_EQ(ar(9701), QStringLiteral("A festékhez nincs cikkszám!"));
    // Stands in for the customer system: it knows one article number and reports any other as an
    // error with its own text.
    InterfacesHooks.KZWArLekerdezesProc = [](const QString& Cikkszam, double& Ar, QString& Deviza, QString& Hiba) {
        if (Cikkszam != QStringLiteral("P-1")) {
            Hiba = QStringLiteral("ismeretlen");
            return false;
        }
        Ar = 2.5;
        Deviza = QStringLiteral("EUR");
        return true;
    };
    EXPECT_EQ(ar(9702), QString());
    // The price arrives in foreign currency and is stored converted: 2.5 EUR at a rate of 400
    // gives 1000.
    EXPECT_EQ(F(sor.get(), QStringLiteral("festekar")), 1000);
    Db().Exec(QStringLiteral("update szfestek set vqnx_kzwcikkszam='X' where kod=9702"));
    // The article number is read from the loaded ink list and not from the database, so the list
    // has to be filled again after the update.
    UjSzitatag::FestekLista(festek.get(), UjSzitatag::szttSzita, -1);
    EXPECT_EQ(ar(9702), QStringLiteral("A lekérdezés nem sikerült! Hiba: ismeretlen"));
    InterfacesHooks.KZWArLekerdezesProc = nullptr;
    // The row was used only as a place to write to; cancelling keeps the fixture row unchanged.
    sor->Cancel();
    Db().Exec(QStringLiteral("delete from szfestek; delete from dev where dev='EUR'"));
}

// The sheet-fed set-up of the 251 family and 5086 hands the screen runs'
// cost procedure to the technology controller once per program run.
TEST_F(Szerkesztok, TheScreenRunsOfEveryPartAreHandedOverOnce)
{
    TablaPlotterSzerkesztok::Regisztralas();
    ASSERT_NE(GyekDataModule::TechKontroller, nullptr);
    // The list of the global controller may already hold procedures from earlier tests, so the
    // check uses the growth and not an absolute number.
    const int elotte = GyekDataModule::TechKontroller->TervixListTagKtgList()->Count();
    IvesTag::SzitaKtgHozzakapcsolasProc();
    IvesTag::SzitaKtgHozzakapcsolasProc();
    // The two calls may add one entry at most. They add none if the hand-over already happened
    // earlier in the same program run, which is why the test allows for less.
    EXPECT_LE(GyekDataModule::TechKontroller->TervixListTagKtgList()->Count(), elotte + 1);
    EXPECT_FALSE(TSzitaData::Peldany().TagSzitaHozzakapcsolas()) << "already handed over";
}

// The surface of a part is stored as its name (the column held a number,
// which no surface name is).
TEST_F(Szerkesztok, TheSurfaceIsStoredAsItsName)
{
    TTagSzerkesztoAlap p(DigitLeiras());
    p.TagBetoltes(95011);
    p.Tag()->FieldByName(QStringLiteral("felulet"))->SetAsString(QStringLiteral("matt lakk"));
    // Iras writes the part without the OK checks, and the text is then read from the database,
    // where a number column could not have kept it.
    p.Iras();
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select felulet from tag where kod=95011")), QStringLiteral("matt lakk"));
    p.Bezaras();
}

// The inks of the colour-only and box kinds: the active common inks and
// the partner's own, the partner bound; a chosen ink fills the row.
TEST_F(Szerkesztok, PartnerInksAreTheCommonOnesAndThePartnersOwn)
{
    // Four inks cover the cases: one common ink with partner -1, one of partner 7, one of partner
    // 8, and one that belongs to 7 but is not active.
    Db().Exec(QStringLiteral(
        "insert into partszin (id, partner, szin, gm2, ar, minimum) values (9801, -1, 'Közös', 5, 100, 1), "
        "(9802, 7, 'Hetes', 6, 200, 2), (9803, 8, 'Nyolcas', 7, 300, 3); "
        "insert into partszin (id, partner, szin, x_aktiv) values (9804, 7, 'Régi', false)"));
    std::unique_ptr<TTervixQuery> festek(CreateTervixQuery(nullptr, QString()));
    // For partner 7 the list must hold the common ink and the partner's active one; the ink of
    // partner 8 and the inactive one stay out.
    UjSzitatag::FestekLista(festek.get(), UjSzitatag::szttDoboz, 7);
    QStringList nevek;
    for (festek->First(); !festek->Eof(); festek->Next())
        nevek << festek->FieldByName(QStringLiteral("nev"))->AsString();
    nevek.sort();
    EXPECT_EQ(nevek, QStringList({QStringLiteral("Hetes"), QStringLiteral("Közös")}));
    std::unique_ptr<TTervixQuery> sor(
        CreateTervixQuery(nullptr, QStringLiteral("select * from szitatag where tag=95019 order by kod"), true,
                          QStringLiteral("kod")));
    sor->Open();
    sor->Edit();
    ASSERT_TRUE(festek->Locate(QStringLiteral("nev"), QStringLiteral("Hetes")));
    // The ink on which the list stands fills the row under other names: ar goes to festekar, gm2
    // to terulet and id to partszin_kod, so Hetes gives 200, 6 and 9802.
    UjSzitatag::FestekAlkalmazas(sor.get(), festek.get());
    EXPECT_EQ(QStringLiteral("%1|%2|%3|%4|%5")
                  .arg(sor->FieldByName(QStringLiteral("nev"))->AsString())
                  .arg(F(sor.get(), QStringLiteral("festekar")))
                  .arg(F(sor.get(), QStringLiteral("terulet")))
                  .arg(F(sor.get(), QStringLiteral("minimum")))
                  .arg(sor->FieldByName(QStringLiteral("partszin_kod"))->AsInteger()),
              QStringLiteral("Hetes|200|6|2|9802"));
    sor->Cancel();
    Db().Exec(QStringLiteral("delete from partszin where id between 9801 and 9804"));
}

// A new digital part opens the sheet-paper picker with the digital machines:
// cancelled, nothing is written; confirmed, the part is kept.
TEST_F(Szerkesztok, ANewDigitalPartGoesThroughTheSheetPaperPicker)
{
    // The job is opened before the presenter is made and therefore outlives it. The same presenter
    // is used for both attempts, so a cancelled picker must leave it fit for a second one.
    std::unique_ptr<TTervixQuery> m = Munka9501();
    const QString darab = QStringLiteral("select count(*) from tag where techkod=20");
    const QString elotte = Db().QueryValue(darab);
    TTagSzerkesztoAlap p(DigitLeiras());
    p.SetMunka(m.get());
    {
        TDialogScript s;
        s.ExpectForm(QStringLiteral("TSetPapirForm"), QStringLiteral("btnMegsem"));
        EXPECT_FALSE(p.UjTagLetrehozas(1));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // The cancelled attempt must not have left a part in the table, not even an unfinished one.
    EXPECT_EQ(Db().QueryValue(darab), elotte);
    {
        TDialogScript s;
        s.ExpectForm(QStringLiteral("TSetPapirForm"), QStringLiteral("btnOK"));
        ASSERT_TRUE(p.UjTagLetrehozas(1));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    const int kod = p.TagKod();
    p.Bezaras();
    // The confirmed part has technology 20 and machine 201, the machine the set-up moved to the
    // digital editor.
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select concat_ws('|', techkod, gep) from tag where kod=%1").arg(kod)),
              QStringLiteral("20|201"));
    Db().Exec(QStringLiteral("delete from tag where kod=%1").arg(kod));
}

// The plotter and Screen editors pick their material through the roll
// materials' pickers: the plotter picker (mode 0 on a new part, 1 on
// "Név:"), the roll picker with the machines where plotter parts print on
// roll material, and a new part of 325 and 485 cut at once.
TEST_F(Szerkesztok, PlotterAndScreenMaterialsThroughTheRollMaterialPickers)
{
    QStringList hivasok;
    // Logs each call with its mode and fills in a material as the real picker would. It returns
    // false only for mode 0 while the word "mégsem" stands in the log, which is how the test
    // cancels it.
    PlotterPapirValasztasProc = [&](TDataSet* Tag, int Mod) {
        hivasok << QStringLiteral("plotter %1").arg(Mod);
        Tag->FieldByName(QStringLiteral("papirnev"))->SetAsString(QStringLiteral("Vinyl"));
        Tag->FieldByName(QStringLiteral("vagottx"))->SetAsFloat(1000);
        return Mod == 1 || !hivasok.contains(QStringLiteral("mégsem"));
    };
    NFPapirValasztasProc = [&](TDataSet*, TDataSet* Gep, int Mod) {
        // Logs the number of machines handed over, or -1 without an open machine list. "tekercs 0
        // 1" therefore means mode 0 with one machine.
        hivasok << QStringLiteral("tekercs %1 %2").arg(Mod).arg(Gep && Gep->Active() ? Gep->RecordCount() : -1);
        return true;
    };
    // The sizes of the job are kept as text with the word null for a missing value, so they can go
    // back into the update at the end unquoted and become real nulls again.
    const QString meret = Db().QueryValue(QStringLiteral("select concat_ws(',', coalesce(meretx::text, 'null'), coalesce(merety::text, 'null')) from munka where kod=9501"));
    // This must come before Munka9501, because the job record holds the values it had when the
    // query was opened.
    Db().Exec(QStringLiteral("update gep set mlent=20 where kod=202; update munka set meretx=600, merety=900 where kod=9501"));
    std::unique_ptr<TTervixQuery> m = Munka9501();
    // Creates one plotter part for an installation and returns its number, or -1 if the picker was
    // cancelled. The number is read before the presenter is closed.
    const auto uj = [&](int Nyomda) {
        TTagSzerkesztoAlap p(PlotterLeiras(TNyomdaProfil(Nyomda, {})));
        p.SetMunka(m.get());
        const bool ok = p.UjTagLetrehozas(1);
        const int kod = ok ? p.TagKod() : -1;
        p.Bezaras();
        return kod;
    };
    hivasok << QStringLiteral("mégsem");
    EXPECT_EQ(uj(0), -1) << "a cancelled picker keeps no part";
    hivasok.clear();
    const int kod = uj(0);
    ASSERT_GT(kod, 0);
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select papirnev from tag where kod=%1").arg(kod)), QStringLiteral("Vinyl"));
    const int tekercs = uj(369);
    const int vagott = uj(325);
    // The order of the log shows the choice: 0 and 325 ask the plotter picker, while 369 asks the
    // roll picker and hands it the machines.
    EXPECT_EQ(hivasok, QStringList({QStringLiteral("plotter 0"), QStringLiteral("tekercs 0 1"), QStringLiteral("plotter 0")}));
    // The comparison is with installation 0, whose new part keeps maxoldal 0 until someone cuts
    // it, as checked next.
    EXPECT_NE(Db().QueryValue(QStringLiteral("select maxoldal from tag where kod=%1").arg(vagott)), QStringLiteral("0"))
        << "325 cuts a new part at once";
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select maxoldal from tag where kod=%1").arg(kod)), QStringLiteral("0"));
    hivasok.clear();
    TTagSzerkesztoAlap screen(ScreenLeiras());
    screen.TagBetoltes(95013);
    // Choosing a material for an existing part passes mode 1, which the hook accepts in any case.
    EXPECT_EQ(screen.AnyagValasztas(1), TValasztasEredmeny::OK);
    screen.Bezaras();
    EXPECT_EQ(hivasok, QStringList({QStringLiteral("plotter 1")})) << "\"Név:\" in mode 1";
    PlotterPapirValasztasProc = nullptr;
    NFPapirValasztasProc = nullptr;
    // The three parts, the margin and the job sizes go back together; the log variable is local,
    // so the hooks that captured it were cleared first.
    Db().Exec(QStringLiteral("delete from tag where kod in (%1, %2, %3); update gep set mlent=0 where kod=202;"
                             "update munka set meretx=%4, merety=%5 where kod=9501")
                  .arg(kod)
                  .arg(tekercs)
                  .arg(vagott)
                  .arg(meret.section(u',', 0, 0), meret.section(u',', 1, 1)));
}

// The engine's page-count check on the editors' pages and products per
// sheet: an odd count is refused with its message in the editors and
// installations that check it; the box, like the carton, has one page.
TEST_F(Szerkesztok, OddPageCountsAreRefusedWhereTheEditorChecksThem)
{
    // Ellenoriz tells whether an odd value in Mezo must be refused in that editor and
    // installation.
    struct TOldal {
        const char* Nev;
        int Nyomda;
        TTagSzerkesztoLeiras (*Leiras)();
        int Tag;
        const char* Mezo;
        bool Ellenoriz;
    };
    // The same field can go either way: the digital editor refuses an odd maxoldal at 0 but takes
    // odd pages at 485, and the plotter checks its pages but not its maxoldal.
    const TOldal esetek[] = {
        {"digital", 0, DigitLeiras, 95011, "maxoldal", true},  {"digital 485", 485, DigitLeiras, 95011, "oldal", false},
        {"Screen", 485, ScreenLeiras, 95013, "oldal", true},   {"Screen 369", 369, ScreenLeiras, 95013, "maxoldal", false},
        {"screen", 0, SzitaLeiras, 95019, "oldal", true},      {"plotter", 0, Plotter, 95012, "oldal", true},
        {"plotter maxoldal", 0, Plotter, 95012, "maxoldal", false},
        {"board", 0, Tabla, 95020, "oldal", false},
    };
    for (const TOldal& e : esetek) {
        SCOPED_TRACE(e.Nev);
        TAblakEset k(e.Nyomda);
        TTagSzerkesztoAlap p(e.Leiras());
        p.TagBetoltes(e.Tag);
        TField* f = p.Tag()->FieldByName(QLatin1String(e.Mezo));
        const int elotte = f->AsInteger();
        // The script is set up in both cases. Where nothing is expected, Ok() also confirms that
        // no message came up.
        TDialogScript s;
        if (e.Ellenoriz)
            s.Expect(QStringLiteral("Az oldalszám mindig páros!"), QStringLiteral("OK"), TDialogScript::Exact);
        bool elutasitva = false;
        // The check acts while the value is being set: it shows its message and then raises
        // EAbort, so the caller's assignment is broken off and the field keeps its earlier value.
        try {
            f->SetAsInteger(3);
        } catch (const EAbort&) {
            elutasitva = true;
        }
        EXPECT_EQ(elutasitva, e.Ellenoriz);
        EXPECT_EQ(f->AsInteger(), e.Ellenoriz ? elotte : 3);
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        // An even value must pass in every case, also right after a refusal; an exception here
        // would fail the test.
        f->SetAsInteger(4);
        p.Bezaras();
    }
    // An empty list means that no field is checked. InfoLeiras depends on its argument: 27 checks
    // nothing, 50 checks oldal and maxoldal.
    EXPECT_TRUE(EgyszeruTagok::DobozLeiras().OldalEllenorzes.isEmpty());
    EXPECT_TRUE(EgyszeruTagok::InfoLeiras(27).OldalEllenorzes.isEmpty());
    EXPECT_EQ(EgyszeruTagok::InfoLeiras(50).OldalEllenorzes, QStringList({"oldal", "maxoldal"}));
}

// A change of the machine master reopens the editor's machine list: the
// board window names the machine anew, and a closed window leaves the
// notification list.
TEST_F(Szerkesztok, AMachineMasterChangeReopensTheMachineList)
{
    TTervixErtesitesList* l = TervixFormDevExUnit::GlobalErtesitesList();
    // Taken before the window exists, so the last line can check that the window removed every
    // entry it had added.
    const int elotte = l->Count();
    {
        TTagSzerkesztoAlap p(Tabla());
        auto f = Ablak<TTablaTagForm>(p, 95020);
        EXPECT_GT(l->Count(), elotte);
        const QString nev = f->lblGepnev->text();
        Db().Exec(QStringLiteral("update gep set nev='Átnevezett tábla' where kod=210"));
        // The window does not watch the table: after the plain update it still shows the old name,
        // and only the notification below makes it read the list again.
        EXPECT_EQ(f->lblGepnev->text(), nev);
        l->Execute(seKalkgeptorzs, QVariant());
        EXPECT_EQ(f->lblGepnev->text(), QStringLiteral("Átnevezett tábla"));
        // The old name goes back through the label text saved earlier, since other tests use
        // machine 210 as well.
        Db().Exec(QStringLiteral("update gep set nev='%1' where kod=210").arg(nev));
        p.Bezaras();
    }
    // The block above has ended and destroyed the window, so the list must be back to its earlier
    // length; an entry left behind would point to a window that is gone.
    EXPECT_EQ(l->Count(), elotte);
}

}  // namespace

}  // namespace test_boardplotterszerkesztok
