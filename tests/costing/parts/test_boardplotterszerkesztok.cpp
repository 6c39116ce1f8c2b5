// The board, plotter, digital, Screen and screen part editors as presenter
// configurations on the engine's job of one part per technology: per editor
// the OK refusals with their exact messages and a save whose costed columns
// equal an engine run on the same part; what the board and screen saves
// write first; the screen routine registering only its cost procedure.
#include "costing/parts/digittag.h"
#include "costing/parts/tablaplotterszerkesztok.h"
#include "costing/parts/lapostagform.h"
#include "costing/parts/settpap.h"

#include "costing/engine/gyekdatamodule.h"
#include "costing/engine/kalkulacioinit.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"
#include "platform/gui/dialogs.h"
#include "tests/costing/engine/kalkdbsuite.h"
#include "tests/support/qtprinters.h"

#include <QGroupBox>

#include <gtest/gtest.h>

namespace {

using TervixCommonTools::Nyomda;
using namespace TagSzerkeszto;
using namespace TablaPlotterSzerkesztok;

const char* const KoltsegOszlopok =
    "elokeszit, nyomas, koteszet, alvall, anyag, niv, biv, ford, lemez, nyomasar, panyag, lanyag, fanyag, festekar, "
    "szin1, szin2";

class Szerkesztok : public kalkteszt::KalkDbSuite {
public:
    static void SetUpTestSuite()
    {
        KalkDbSuite::SetUpTestSuite();
        Db().ExecFile(QStringLiteral("tests/costing/engine/golden/ives_technologiak.sql"));
        Db().Exec(QStringLiteral(
            "update gep set techkod=20 where kod=201; update gep set techkod=22 where kod=202;"
            "update gep set techkod=25 where kod=203; update gep set techkod=30 where kod=209;"
            "update gep set techkod=23 where kod=210;"
            "insert into gepnorma (kod, gep, nev, norma) values (71, 210, 'Normál', 3);"
            "insert into festekkateg (kod, gep, nev, ar) values (72, 210, 'UV', 80);"
            "insert into szitatag (tag, prod, szin1, szin2) values (95019, 1, 1, 1);"));
        Nyomda.kod = 0;
        Nyomda.MeretValto = 1000;
        KalkulacioInit::Initialization();
        GetGyekData();
    }
    static void TearDownTestSuite()
    {
        KalkLebont();
        Nyomda.kod = 0;
        Nyomda.MeretValto = 0;
        KalkDbSuite::TearDownTestSuite();
    }

protected:
    static QString Oszlopok(int Tag)
    {
        return Db().QueryValue(QStringLiteral("select concat_ws('|', %1) from tag where kod=%2")
                                   .arg(QLatin1String(KoltsegOszlopok))
                                   .arg(Tag));
    }
};

struct TEset {
    const char* Nev;
    TTagSzerkesztoLeiras (*Leiras)();
    int Tag;
};

TTagSzerkesztoLeiras Tabla() { return TablaLeiras(TNyomdaProfil(0, {})); }
TTagSzerkesztoLeiras Plotter() { return PlotterLeiras(TNyomdaProfil(0, {})); }

const TEset Esetek[] = {
    {"board", Tabla, 95020},   {"plotter", Plotter, 95012},    {"digital", DigitLeiras, 95011},
    {"Screen", ScreenLeiras, 95013}, {"screen", SzitaLeiras, 95019},
};

TEST_F(Szerkesztok, EachSaveCostsThePartAsAnEngineRunDoes)
{
    for (const TEset& e : Esetek) {
        SCOPED_TRACE(e.Nev);
        TTagSzerkesztoAlap p(e.Leiras());
        p.TagBetoltes(e.Tag);
        ASSERT_EQ(p.Tag()->State(), dsEdit);
        p.Tag()->FieldByName(QStringLiteral("db"))->SetAsInteger(3);
        if (e.Tag == 95020) {
            p.Tag()->FieldByName(QStringLiteral("gepnorma"))->SetAsInteger(71);
            p.Tag()->FieldByName(QStringLiteral("festekkateg"))->SetAsInteger(72);
        }
        const TMentesEredmeny m = p.Mentes(false);
        ASSERT_TRUE(m.Mentve) << m.Hibak.join(u'\n').toStdString();
        p.Bezaras();
        const QString mentve = Oszlopok(e.Tag);
        EXPECT_EQ(Db().QueryValue(QStringLiteral("select db from tag where kod=%1").arg(e.Tag)), QStringLiteral("3"));
        Db().Exec(QStringLiteral("update tag set elokeszit=0, nyomas=0, anyag=0, niv=0, biv=0, panyag=0, fanyag=0 "
                                 "where kod=%1")
                      .arg(e.Tag));
        ASSERT_TRUE(Szamol(9501).Sikeres());
        EXPECT_EQ(Oszlopok(e.Tag), mentve);
        EXPECT_NE(mentve.section(u'|', 4, 4), QStringLiteral("0"));   // anyag
    }
    // the board save took the ink category's price, the screen save the
    // colours of its two screen rows (2/0 and 1/1)
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select festekar from tag where kod=95020")), QStringLiteral("80"));
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select concat_ws('/', szin1, szin2) from tag where kod=95019")),
              QStringLiteral("3/1"));
}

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
        p.Tag()->FieldByName(QLatin1String(e.Mezo))->SetAsVariant(e.Ertek);
        const TOkEredmeny r = p.OkEllenorzes(false);
        const QString vart = QString::fromUtf8(e.Uzenet);
        EXPECT_EQ(r.Rendben, vart.isEmpty());
        EXPECT_EQ(r.Uzenetek, vart.isEmpty() ? QStringList() : QStringList({vart}));
        p.Bezaras();
    }
}

// A refused part split keeps the digital and Screen editors open without a
// text of their own; a refused save writes nothing.
TEST_F(Szerkesztok, ARefusedPartSplitRefusesSilently)
{
    DigitTag::TagMegosztasProc = [](TDataSet*) { return false; };
    for (auto leiras : {DigitLeiras, ScreenLeiras}) {
        TTagSzerkesztoAlap p(leiras());
        p.TagBetoltes(leiras().TechKod == 20 ? 95011 : 95013);
        p.Tag()->FieldByName(QStringLiteral("db"))->SetAsInteger(7);
        const TMentesEredmeny m = p.Mentes(false);
        EXPECT_FALSE(m.Mentve);
        EXPECT_TRUE(m.Ellenorzes.Uzenetek.isEmpty());
        EXPECT_EQ(m.Ellenorzes.Elutasitok, QStringList({"megosztás"}));
        p.Bezaras();
    }
    DigitTag::TagMegosztasProc = nullptr;
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select count(*) from tag where db=7")), QStringLiteral("0"));
}

TEST_F(Szerkesztok, ANewPlotterPartStartsFromTheCalculationAndTheDefaultMachine)
{
    struct TUj {
        int Nyomda;
        QString Vart;   // oldal|szin1|maxoldal|gep|techkod
    };
    const TUj esetek[] = {{0, "2|4|0|202|22"}, {369, "1|0|0|202|22"}, {331, "2|4|2|202|22"}};
    std::unique_ptr<TTervixQuery> m(CreateTervixQuery(nullptr, QStringLiteral("select * from munka where kod=9501")));
    m->Open();
    for (const TUj& e : esetek) {
        SCOPED_TRACE(e.Nyomda);
        TTagSzerkesztoAlap p(PlotterLeiras(TNyomdaProfil(e.Nyomda, {})));
        p.SetMunka(m.get());
        ASSERT_TRUE(p.UjTagLetrehozas(0));
        const int kod = p.TagKod();
        p.Bezaras();
        EXPECT_EQ(Db().QueryValue(
                      QStringLiteral("select concat_ws('|', oldal, szin1, maxoldal, gep, techkod) from tag where kod=%1")
                          .arg(kod)),
                  e.Vart);
        Db().Exec(QStringLiteral("delete from tag where kod=%1").arg(kod));
    }
}

// The board window on the fixture part: OK refuses with the check's text
// and stays open, then saves and closes with OK; a closed calculation
// locks its groups.
TEST_F(Szerkesztok, TheBoardWindowSavesThroughThePresenter)
{
    TTagSzerkesztoAlap p(Tabla());
    TTablaTagForm f(p);
    p.TagBetoltes(95020);
    f.Frissites();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Táblás tag"));
    p.Tag()->FieldByName(QStringLiteral("maxoldal"))->SetAsInteger(0);
    {
        TDialogScript script;
        script.Expect(QStringLiteral("Nem adott meg kilövést!"), QStringLiteral("OK"));
        f.SetModalResult(mrNone);
        f.btnOK->click();
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
    EXPECT_EQ(f.ModalResult(), mrNone);
    p.Tag()->FieldByName(QStringLiteral("maxoldal"))->SetAsInteger(2);
    p.Tag()->FieldByName(QStringLiteral("db"))->SetAsInteger(4);
    f.btnOK->click();
    EXPECT_EQ(f.ModalResult(), mrOk);
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select db from tag where kod=95020")), QStringLiteral("4"));
    EXPECT_TRUE(f.grpAnyag->isEnabled());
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
    EXPECT_EQ(Db().QueryValue(sor), QStringLiteral("Karton 450|700|700|210|71|72"));
    TTablaTagForm f(p);
    {
        f.Frissites();
        ASSERT_TRUE(f.btnNev->isEnabled());
        TDialogScript s;
        s.ExpectForm(QStringLiteral("TSetTPapForm"), [](TForm* w) {
            auto* v = qobject_cast<TSetTPapForm*>(w);
            EXPECT_TRUE(v->btnValaszt->isVisibleTo(v)) << "mode 1";
            v->cbGep->SetEditValue(211);
            v->OKClick();
            return v->ModalResult();
        });
        f.btnNev->click();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        EXPECT_EQ(f.lblGepnev->text(), QStringLiteral("Másik tábla"));
    }
    p.Iras();
    EXPECT_EQ(Db().QueryValue(sor), QStringLiteral("Karton 450|700|700|211|81|82"));
    p.Bezaras();
    SetTPap::SetTPapFormFelszabaditas();
    Db().Exec(QStringLiteral("delete from tag where kod=%1; delete from tablapapir; delete from gep where kod=211").arg(kod));
}

// The screen rows of the screen editor: "Új" sizes the row from the part's
// cut sheet (700 x 500 gives x 500, y 700), "Másol" copies the current row
// and does nothing without rows, "Töröl" asks first; each is written at once.
TEST_F(Szerkesztok, WithoutTheInkDialogTheScreenRowButtonsWriteEachActionAtOnce)
{
    TTagSzerkesztoAlap p(SzitaLeiras());
    TSzitaTagForm f(p);
    p.TagBetoltes(95019);
    p.Tag()->FieldByName(QStringLiteral("vagottx"))->SetAsInteger(700);
    p.Tag()->FieldByName(QStringLiteral("vagotty"))->SetAsInteger(500);
    const QString sorok = QStringLiteral("select string_agg(concat_ws(':', x, y, szin1), ',' order by x, szin1) from szitatag where tag=95019");
    const QString elotte = Db().QueryValue(sorok);
    f.btnUjSor->click();
    EXPECT_EQ(Db().QueryValue(sorok), elotte + QStringLiteral(",500:700:0"));
    f.btnMasolSor->click();
    EXPECT_EQ(Db().QueryValue(sorok), elotte + QStringLiteral(",500:700:0,500:700:0"));
    {
        TDialogScript s;
        s.Expect(QStringLiteral("Valóban törli a kijelölt sort?"), QStringLiteral("Igen"));
        f.btnTorolSor->click();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(Db().QueryValue(sorok), elotte + QStringLiteral(",500:700:0"));
    p.Bezaras();
    Db().Exec(QStringLiteral("delete from szitatag where tag=95019 and x=500;"
                             "create table szitatag_mentes as select * from szitatag where tag=95019;"
                             "delete from szitatag where tag=95019"));
    p.TagBetoltes(95019);
    f.btnMasolSor->click();
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select count(*) from szitatag where tag=95019")), QStringLiteral("0"))
        << "no row to copy";
    p.Bezaras();
    Db().Exec(QStringLiteral("insert into szitatag select * from szitatag_mentes; drop table szitatag_mentes"));
}

}  // namespace
