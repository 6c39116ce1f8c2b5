// The digital flexo part editor on the test server: a save whose costed
// columns equal an engine run, the press-width questions with their exact
// texts, the cost lines of digital roll parts in the cost preparation, the
// rewinding passes and their button, the press's extras, a new part from
// the carrier picker, and the window offscreen.
#include "costing/parts/dflexotag.h"

#include "costing/engine/gyekdata_koltseglista.h"
#include "costing/engine/gyekdatamodule.h"
#include "costing/engine/techkontrollerunit.h"
#include "costing/parts/attekercseles.h"
#include "costing/parts/flexotagform.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixquery.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"
#include "platform/gui/dialogs.h"
#include "tests/costing/parts/tekercsszerkesztosuite.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

namespace test_dflexotag {

namespace {

using namespace TagSzerkeszto;
using DFlexoTag::TDFlexoTagAdatok;

// Press 4201 prints by the metre (30 a colour-metre, 5 % spoilage), width
// 100 to 330 mm, and offers extras 701 and 702; press 4202 prints sheet
// by sheet in S/W mode with no width limits and offers 701 only. Part
// 94201 has extra 702 and, with its roll-finishing machine and three
// rewinding cost lines, four rewinding passes; part 94202 has neither.
const char* const CTorzs = R"SQL(
insert into gep (kod, nev, techkod, aktiv, alap, maxx, minx, maxy, raallasar, montirar, tekercsvaltasar, raallaszu,
  tekercsvaltaszu) values
  (4201, 'Indigo 6900', 42, true, true, 330, 100, 340, 2000, 1500, 500, 20, 10),
  (4202, 'Indigo SW', 42, true, false, 0, 0, 340, 0.5, 0, 0, 0, 0);
update gep set szinenkent=true, periv=20, nyomasar=10000 where kod=4202;
insert into gep (kod, nev, techkod, aktiv) values (4203, 'Régi', 42, false), (6201, 'Visszacsévélő', 62, true);
insert into gepar (gep, ivtol, ar1) values (4201, 0, 30), (4202, 0, 2);
insert into hozgep (gep, dbig, szin1) values (4201, 0, 5);
insert into tervixszotar (kod, szuro, nev) values (701, 'flxextra', 'Hideg fólia'), (702, 'flxextra', 'Lakk');
insert into flxgepktg (gep, extrakod, nev, beigido) values (4201, 701, 'Hideg fólia', 1000), (4201, 702, 'Lakk', 3000),
  (4202, 701, 'Hideg fólia', 800);
insert into ktg (kod, nev, muvelet, ktg_atteker) values (9901, 'Áttekercselés', 3, true), (9902, 'Csomagolás', 3, false);
insert into munka (kod, ajanlat, taska, cim, pld, arfolyam) values (9420, 1, -1, 'digitális címke', 10000, 1);
insert into tag (kod, munka, tipus, techkod, gep, oldal, maxoldal, vagas, db, fixpld, meretx, merety, futo, vagottx,
  papirnev, papirsuly, papirar, szin1, tekercs, montir, raallaskell, tekmod, tekmod2, tekmennytipus, tekmennyiseg,
  tekmennypalya) values
  (94201, 9420, 1, 42, 4201, 2, 4, 1, 10000, true, 50, 40, 3, 200, 'PP fehér', 60, 500, 4, 1000, true, true, 'A1', 'A1',
   1, 1000, 1),
  (94202, 9420, 1, 42, 4201, 2, 4, 1, 10000, true, 50, 40, 3, 200, 'PP fehér', 60, 500, 4, 0, false, false, 'A1', 'A1',
   1, 1000, 1);
insert into taggepktg (tag, extrakod) values (94201, 702);
insert into tekfeltag (tag, gep) values (94201, 6201);
insert into tagktg (kod, ktg, nev, muvelet) values (94201, 9901, 'Áttekercselés 1', 3), (94201, 9901, 'Áttekercselés 2', 3),
  (94201, 9901, 'Áttekercselés 3', 3), (94201, 9902, 'Csomagolás', 3);
)SQL";

// One cost line as text: tag|muvelet|nev|mennyiseg|perdb|ar|me|total.
QString Sor(TDataSet* T)
{
    QStringList c;
    for (const char* m : {"tag", "MUVELET", "NEV", "MENNYISEG", "PERDB", "AR", "ME", "TOTAL"})
        c << T->FieldByName(QLatin1String(m))->AsString();
    return c.join(QLatin1Char('|'));
}

class DFlexoSzerkeszto : public kalkteszt::TekercsSzerkesztoSuite {
public:
    static void SetUpTestSuite()
    {
        Elokeszites(CTorzs);
        FRegiKapcsolok = Technologiak;
        Technologiak[32] = true;
        GyekDataModule::TechnologiaKapcsolok.Set(32, true);
        DFlexoTag::Regisztralas();
    }
    static void TearDownTestSuite()
    {
        Technologiak = FRegiKapcsolok;
        GyekDataModule::TechnologiaKapcsolok.Clear();
        Lebontas();
    }

protected:
    static inline TTechnologiak FRegiKapcsolok{};
    static std::unique_ptr<TTervixQuery> Munka(int Kod)
    {
        std::unique_ptr<TTervixQuery> m(CreateTervixQuery(
            nullptr, QStringLiteral("select * from munka where kod=%1").arg(Kod), true, QStringLiteral("kod")));
        m->Open();
        return m;
    }
};

// Saving costs the calculation: the part takes its lanes from "Pálya (X):"
// and its costed columns are those of a fresh engine run.
TEST_F(DFlexoSzerkeszto, ASaveCostsThePartAsAnEngineRunDoes)
{
    const char* oszlopok = "palya, niv, biv, ford, nyomasar, raallasar, montirar, khozalek, nhozalek, nyomas, anyag";
    const auto mentett = [&] {
        return Ertek(QStringLiteral("select concat_ws('|', %1) from tag where kod=94202").arg(QLatin1String(oszlopok)));
    };
    TTagSzerkesztoAlap p(DFlexoTag::DFlexoLeiras());
    TDFlexoTagAdatok a(p);
    p.TagBetoltes(94202);
    p.Tag()->FieldByName(QStringLiteral("maxoldal"))->SetAsInteger(5);
    const TMentesEredmeny e = p.Mentes(false);
    ASSERT_TRUE(e.Mentve);
    EXPECT_TRUE(e.Kalkulalva) << e.Hibak.join(u'\n').toStdString();
    p.Bezaras();
    const QString mentve = mentett();
    // 10000 pieces on 5 lanes, 53 mm a label: 106 m printed.
    EXPECT_EQ(mentve.section(u'|', 0, 1), QStringLiteral("5|106"));
    EXPECT_NE(mentve.section(u'|', 9, 9), QStringLiteral("0")) << "the save costed the part";
    Db().Exec(QStringLiteral("update tag set palya=5, niv=0, biv=0, ford=0, nyomasar=0, nyomas=0, anyag=0 "
                             "where kod=94202"));
    ASSERT_TRUE(Szamol(9420).Sikeres());
    EXPECT_EQ(mentett(), mentve);
}

// The press limits on OK, in order, in whole millimetres; "Nem" refuses
// and writes nothing, "Igen" saves. A press without limits accepts every
// width, and without laminate the laminate width is never looked at.
TEST_F(DFlexoSzerkeszto, PressWidthQuestionsWithTheirExactTexts)
{
    const QString vege = QStringLiteral(" Bezárja az ablakot?");
    struct Eset {
        int gep;
        double vagottx;
        bool laminalas;
        double papirx2;
        const char* uzenet;
    } esetek[] = {
        {4201, 200, false, 0, nullptr},
        {4201, 330.9, false, 0, nullptr},
        {4201, 331, false, 0, "A megadott tekercsszélesség túl nagy az adott géphez!"},
        {4201, 99.9, false, 0, "A megadott tekercsszélesség túl kicsi az adott géphez!"},
        {4201, 100, false, 5, nullptr},
        {4201, 200, true, 331, "A megadott lamináló tekercsszélesség túl nagy az adott géphez?"},
        {4201, 200, true, 99, "A megadott lamináló tekercsszélesség túl kicsi az adott géphez?"},
        {4201, 400, true, 50, "A megadott tekercsszélesség túl nagy az adott géphez!"},
        {4202, 5000, true, 1, nullptr},
        {4299, 5000, false, 0, nullptr},
    };
    TTagSzerkesztoAlap p(DFlexoTag::DFlexoLeiras());
    TDFlexoTagAdatok a(p);
    for (const Eset& c : esetek) {
        SCOPED_TRACE(QStringLiteral("%1: %2/%3/%4").arg(c.gep).arg(c.vagottx).arg(c.laminalas).arg(c.papirx2).toStdString());
        const QStringList vart = c.uzenet ? QStringList{QString::fromUtf8(c.uzenet) + vege} : QStringList{};
        for (const char* valasz : {"Nem", "Igen"}) {
            p.TagBetoltes(94202);
            TDataSet* t = p.Tag();
            t->FieldByName(QStringLiteral("gep"))->SetAsInteger(c.gep);
            t->FieldByName(QStringLiteral("vagottx"))->SetAsFloat(c.vagottx);
            t->FieldByName(QStringLiteral("laminalas"))->SetAsBoolean(c.laminalas);
            t->FieldByName(QStringLiteral("papirx2"))->SetAsFloat(c.papirx2);
            t->FieldByName(QStringLiteral("megj"))->SetAsString(QLatin1String(valasz));
            TDialogScript s;
            for (const QString& u : vart)
                s.Expect(u, QLatin1String(valasz), TDialogScript::Exact);
            const TOkEredmeny e = p.OkEllenorzes();
            EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
            EXPECT_EQ(e.Uzenetek, vart);
            EXPECT_EQ(e.Rendben, vart.isEmpty() || QLatin1String(valasz) == QLatin1String("Igen"));
            p.Bezaras();
        }
    }
    // A refused save stores nothing.
    const QString elotte = Ertek(QStringLiteral("select concat_ws('|', vagottx, megj) from tag where kod=94202"));
    p.TagBetoltes(94202);
    p.Tag()->FieldByName(QStringLiteral("vagottx"))->SetAsFloat(331);
    TDialogScript s;
    s.Expect(QStringLiteral("A megadott tekercsszélesség túl nagy az adott géphez!") + vege, QStringLiteral("Nem"),
             TDialogScript::Exact);
    EXPECT_FALSE(p.OkMentes());
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    p.Bezaras();
    EXPECT_EQ(Ertek(QStringLiteral("select concat_ws('|', vagottx, megj) from tag where kod=94202")), elotte);
}

// The cost preparation calls the registered lines of technology 42: by the
// metre, or in S/W mode by the repeat with the click charge; make-ready as
// an amount or in hours; roll changes beyond the first roll; the press's
// extras per piece; a line of no total is dropped.
TEST_F(DFlexoSzerkeszto, CostLinesOfDigitalRollParts)
{
    Db().Exec(QStringLiteral(
        "insert into munka (kod, ajanlat, taska, cim, pld, arfolyam) values (9430, 1, -1, 'sorok', 1, 1);"
        "insert into tag (kod, munka, tipus, techkod, gep, oldal, vagas, sw, montir, montirar, raallaskell, raallasar,"
        " tekercs, niv, tekercsvaltasar, nyomasiv, tag_nyomasiv2, ford, nyomasar, lakknyomas, papirnev) values"
        " (94301, 9430, 1, 42, 4201, 2, 1, false, true, 1500, true, 2000, 1000, 2500, 500, 1, 0, 2600, 120, 0, 'PP'),"
        " (94302, 9430, 1, 42, 4202, 2, 1, true, false, 0, true, 0.5, 0, 300, 0, 0, 10, 300, 10000, 2, 'PP'),"
        " (94303, 9430, 1, 42, 4201, 2, 1, false, false, 0, false, 0, 1000, 1000, 500, 1, 0, 0, 120, 0, 'PP');"
        "insert into taggepktg (tag, extrakod, beigido, muvelet) values (94301, 702, 3000, 250)"));
    std::unique_ptr<TTervixQuery> m(CreateTervixQuery(nullptr, QStringLiteral("select * from munka where kod=9430")));
    m->Open();
    const QStringList hibak = GyekData->PrepareTKtg(m.get());
    EXPECT_TRUE(hibak.isEmpty()) << hibak.join(u'\n').toStdString();
    QStringList sorok;
    TDataSet* T = GyekData->TKtg;
    for (T->First(); !T->Eof(); T->Next())
        if (T->FieldByName(QStringLiteral("tag"))->AsInteger() != KoltsegLista::TagAnyag)
            sorok << Sor(T);
    sorok.sort();
    EXPECT_EQ(sorok, QStringList({
                         "94301|1|Montírozás|1|1|1500|montír|1500",
                         "94301|2|Gyártás - Indigo 6900|2600|1|120|m|312000",
                         "94301|2|Lakk +Művelet|1|1|250|db|250",
                         "94301|2|Lakk beigazítás|1|1|3000|db|3000",
                         "94301|2|Ráállás|1|1|2000|db|2000",
                         "94301|2|Tekercsváltás|2|1|500|tek|1000",
                         "94302|2|Click díj|300|1|2|ism.|600",
                         "94302|2|Hátoldal - Indigo SW|300|10|10000|ism.|300000",
                         "94302|2|Ráállás|0,5|1|10000|óra|5000",
                     }))
        << sorok.join(u'\n').toStdString();
    Db().Exec(QStringLiteral("delete from tag where munka=9430"));
}

// The passes: the roll-finishing machine and each rewinding cost line;
// the list names the press, the machine and the lines with alternating
// directions; the button shows the last direction and allows copying the
// winding mode only after an even count.
TEST_F(DFlexoSzerkeszto, RewindingPassesTheirListAndTheButton)
{
    EXPECT_EQ(Attekercseles::AttekercselesSzam(94201), 4);
    EXPECT_EQ(Attekercseles::AttekercselesSzam(94202), 0);
    QStringList sorok;
    for (const Attekercseles::TAttekercselesSor& s : Attekercseles::AttekercselesSorok(94201))
        sorok << s.Nev + (s.Paros ? QStringLiteral(" Páros") : QStringLiteral(" Páratlan"));
    sorok.sort();
    EXPECT_EQ(sorok, QStringList({"Indigo 6900 Páratlan", "Visszacsévélő Páros", "Áttekercselés 1 Páratlan",
                                  "Áttekercselés 2 Páros", "Áttekercselés 3 Páratlan"}));
    struct Eset {
        int szam, kep;
        bool masolas;
    } esetek[] = {{0, 52, true}, {1, 51, false}, {2, 52, true}, {3, 51, false}, {4, 52, true}};
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.szam);
        const Attekercseles::TGombAllapot a = Attekercseles::GombAllapot(e.szam);
        EXPECT_EQ(a.Kep, e.kep);
        EXPECT_EQ(a.MasolasEngedett, e.masolas);
    }
    // The dialog lists the press alone for a part without passes.
    QStringList racs;
    TDialogScript s;
    s.ExpectForm(QStringLiteral("TAttekercselesForm"), [&](TForm* f) {
        auto* d = static_cast<TAttekercselesForm*>(f);
        EXPECT_EQ(d->windowTitle(), QString::fromUtf8("Áttekercselések"));
        TDataSet* l = d->Attekercselesek;
        for (l->First(); !l->Eof(); l->Next())
            racs << l->FieldByName(QStringLiteral("Nev"))->AsString() + QLatin1Char('|') +
                        l->FieldByName(QStringLiteral("paros"))->DisplayText();
        EXPECT_EQ(d->tvAttekercselesek->Columns(1)->Caption(), QStringLiteral("Irány"));
        return TModalResult(mrOk);
    });
    Attekercseles::AttekercselesMegjelenites(94202, 42);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(racs, QStringList({"Indigo 6900|Páratlan"}));
    // The flexo label editor's button counts the same passes.
    TFlexoTagForm f(42, nullptr);
    f.TagBetoltes(94201);
    EXPECT_EQ(f.AttekerUjraszamol(), 4);
    f.Presenter().Bezaras();
}

// A new part: the roll defaults and the default press before the carrier
// picker, which stores nothing when cancelled.
TEST_F(DFlexoSzerkeszto, ACancelledCarrierPickerLeavesNoNewPart)
{
    auto m = Munka(9420);
    const QString darab = QStringLiteral("select count(*) from tag where techkod=42");
    const QString elotte = Ertek(darab);
    TTagSzerkesztoAlap p(DFlexoTag::DFlexoLeiras());
    TDFlexoTagAdatok a(p);
    p.SetMunka(m.get());
    QString uj;
    TDialogScript s;
    s.ExpectForm(QStringLiteral("TSetFlxPapForm"), [&](TForm* f) {
        TDataSet* t = p.Tag();
        QStringList c;
        for (const char* n : {"papirnev", "gep", "oldal", "fotojel", "techkod", "munka"})
            c << t->FieldByName(QLatin1String(n))->AsString();
        uj = c.join(u'|');
        f->SetModalResult(mrCancel);
        return TModalResult(mrCancel);
    });
    EXPECT_FALSE(p.UjTagLetrehozas(1));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(uj, QStringLiteral("?|4201|2|-|42|9420"));
    EXPECT_EQ(Ertek(darab), elotte);
}

// The extras follow the press: an extra ticked on the part that the new
// press does not offer is dropped on OK, one it offers is kept.
TEST_F(DFlexoSzerkeszto, AnExtraTheNewPressLacksIsDeletedOnOk)
{
    Db().Exec(QStringLiteral("insert into taggepktg (tag, extrakod) values (94202, 701), (94202, 702)"));
    TTagSzerkesztoAlap p(DFlexoTag::DFlexoLeiras());
    TDFlexoTagAdatok a(p);
    p.TagBetoltes(94202);
    ASSERT_EQ(a.Extrak().Mind().size(), 2);
    EXPECT_TRUE(a.Extrak().Kinalt(701));
    EXPECT_TRUE(a.Extrak().Kinalt(702));
    p.Tag()->FieldByName(QStringLiteral("gep"))->SetAsInteger(4202);
    a.SetGepExtrak();
    EXPECT_TRUE(a.Extrak().Kinalt(701));
    EXPECT_FALSE(a.Extrak().Kinalt(702));
    p.Iras();
    p.Bezaras();
    EXPECT_EQ(Ertek(QStringLiteral("select string_agg(extrakod::text, ',') from taggepktg where tag=94202")),
              QStringLiteral("701"));
    Db().Exec(QStringLiteral("delete from taggepktg where tag=94202; update tag set gep=4201 where kod=94202"));
}

// The window on part 94201: its caption, the roll data of the part, the
// extras with the one the press lacks disabled, four passes on the button
// with the copy allowed, the winding modes' colours, the copy, a negative
// width in red, and the press question on the cancel path.
TEST_F(DFlexoSzerkeszto, TheWindowShowsThePartAndAsksOnCancel)
{
    Db().Exec(QStringLiteral("delete from flxgepktg where gep=4201 and extrakod=701"));
    auto m = Munka(9420);
    TTagSzerkesztoAlap p(DFlexoTag::DFlexoLeiras());
    TDFlexoTagForm f(p);
    p.SetMunka(m.get());
    p.TagBetoltes(94201);
    f.Frissites();
    f.show();
    struct {
        QLabel* lblKtekPldErtek;
        QListWidget* lstExtrak;
        QPushButton *btnTekModMasol, *btnAtteker, *btnOK;
        TcxCustomEdit *cbTekmod, *cbTekmod2, *edVagottx;
        QWidget *grpFelso, *grpKiszereles;
    } ui{f.findChild<QLabel*>(QStringLiteral("lblKtekPldErtek")),
         f.findChild<QListWidget*>(QStringLiteral("lstExtrak")),
         f.findChild<QPushButton*>(QStringLiteral("btnTekModMasol")),
         f.findChild<QPushButton*>(QStringLiteral("btnAtteker")),
         f.findChild<QPushButton*>(QStringLiteral("btnOK")),
         f.findChild<TcxCustomEdit*>(QStringLiteral("cbTekmod")),
         f.findChild<TcxCustomEdit*>(QStringLiteral("cbTekmod2")),
         f.findChild<TcxCustomEdit*>(QStringLiteral("edVagottx")),
         f.findChild<QWidget*>(QStringLiteral("grpFelso")),
         f.findChild<QWidget*>(QStringLiteral("grpKiszereles"))};
    ASSERT_TRUE(ui.lblKtekPldErtek && ui.lstExtrak && ui.btnTekModMasol && ui.btnAtteker && ui.btnOK && ui.cbTekmod &&
                ui.cbTekmod2 && ui.edVagottx && ui.grpFelso && ui.grpKiszereles);
    EXPECT_EQ(f.windowTitle(), QString::fromUtf8("Digitális tekercses tag"));
    TDataSet* t = p.Tag();
    // 1000 pieces a roll of 53 mm repeats: 53 m, 10 rolls.
    EXPECT_EQ(t->FieldByName(QStringLiteral("k_tek_pld"))->AsInteger(), 1000);
    EXPECT_DOUBLE_EQ(t->FieldByName(QStringLiteral("k_tek_m"))->AsFloat(), 53);
    EXPECT_EQ(t->FieldByName(QStringLiteral("k_tek_db"))->DisplayText(), QStringLiteral("10,00"));
    EXPECT_EQ(ui.lblKtekPldErtek->text(), QStringLiteral("1 000"));
    ASSERT_EQ(ui.lstExtrak->count(), 2);
    QStringList extrak;
    for (int i = 0; i < ui.lstExtrak->count(); ++i) {
        const QListWidgetItem* x = ui.lstExtrak->item(i);
        extrak << QStringLiteral("%1 %2 %3")
                      .arg(x->text())
                      .arg(x->checkState() == Qt::Checked ? QStringLiteral("ticked") : QStringLiteral("-"))
                      .arg(x->flags() & Qt::ItemIsEnabled ? QStringLiteral("enabled") : QStringLiteral("disabled"));
    }
    EXPECT_EQ(extrak, QStringList({"Hideg fólia - disabled", "Lakk ticked enabled"}));
    EXPECT_EQ(f.AttekerUjraszamol(), 4);
    EXPECT_TRUE(ui.btnTekModMasol->isEnabled()) << "four passes end Páratlan";
    EXPECT_EQ(ui.btnAtteker->toolTip(), QString::fromUtf8("Páratlan"));
    t->FieldByName(QStringLiteral("tekmod2"))->SetAsString(QStringLiteral("A3"));
    EXPECT_TRUE(ui.cbTekmod->StyleColor().isValid()) << "A1 printed, A3 delivered disagree";
    ui.btnTekModMasol->click();
    EXPECT_EQ(p.Szoveg(QStringLiteral("tekmod2")), QStringLiteral("A1"));
    EXPECT_FALSE(ui.cbTekmod2->StyleColor().isValid());
    t->FieldByName(QStringLiteral("vagottx"))->SetAsFloat(-1);
    EXPECT_EQ(ui.edVagottx->StyleColor(), QColor(0xFF, 0, 0));
    t->FieldByName(QStringLiteral("vagottx"))->SetAsFloat(400);
    EXPECT_FALSE(ui.edVagottx->StyleColor().isValid());
    {
        TDialogScript s;
        s.Expect(QStringLiteral("A megadott tekercsszélesség túl nagy az adott géphez! Bezárja az ablakot?"),
                 QStringLiteral("Nem"), TDialogScript::Exact);
        f.SetModalResult(mrCancel);
        EXPECT_FALSE(f.CloseQuery());
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    p.SetLezart(true);
    EXPECT_FALSE(ui.grpFelso->isEnabled());
    EXPECT_FALSE(ui.grpKiszereles->isEnabled());
    EXPECT_FALSE(ui.btnOK->isEnabled());
    p.SetLezart(false);
    p.Bezaras();
    Db().Exec(QStringLiteral("insert into flxgepktg (gep, extrakod, nev, beigido) values (4201, 701, 'Hideg fólia', 1000)"));
}

}  // namespace

}  // namespace test_dflexotag
