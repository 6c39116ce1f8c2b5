// The film-casting part editor on the test server: the cost lines of a
// casting part in the cost preparation, a save whose costed columns equal
// an engine run, a cancelled material picker storing nothing, and the
// window's waste unit, PE choice and machine colour.
#include "costing/parts/ontestag.h"

#include "costing/engine/gyekdata_koltseglista.h"
#include "costing/engine/gyekdatamodule.h"
#include "costing/engine/kalkulacioinit.h"
#include "costing/engine/techkontrollerunit.h"
#include "costing/parts/tagbeagyazas.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixformdevexunit.h"
#include "framework/tervixquery.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/layoutcontrol.h"
#include "tests/costing/parts/tekercsszerkesztosuite.h"
#include "tests/support/qtprinters.h"

#include <QComboBox>
#include <QGroupBox>

#include <gtest/gtest.h>

#include <memory>

namespace test_ontestag {

namespace {

using namespace TagSzerkeszto;

const char* const CTorzs = R"SQL(
insert into gep (kod, nev, techkod, periv, nyomasar, raallasar, formavaltasar, beigar) values
  (951, 'Öntő 1', 51, 50, 100, 2, 1.5, 3);
insert into peanyag (nev, ar, felfutes, beallas, atallas) values ('LDPE 20', 600, 40, 15, 8), ('HDPE', 700, 30, 10, 5);
insert into munka (kod, ajanlat, taska, cim, pld, arfolyam) values (9510, 1, -1, 'öntés', 1000, 400);
insert into tag (kod, munka, tipus, techkod, gep, oldal, maxoldal, vagas, rendelt, meretx, papirnev, papirx, papirsuly,
  papirar, raallaskell, nobeig, penev, pear, pesuly) values
  (95101, 9510, 1, 51, 951, 1, 1, 1, 1000, 480, 'Kraft', 500, 30, 2, true, false, 'LDPE 20', 600, 20);
)SQL";

// One cost line as text: tag|muvelet|nev|mennyiseg|perdb|ar|me|total.
QString Sor(TDataSet* T)
{
    QStringList c;
    for (const char* m : {"tag", "MUVELET", "NEV", "MENNYISEG", "PERDB", "AR", "ME", "TOTAL"})
        c << T->FieldByName(QLatin1String(m))->AsString();
    return c.join(QLatin1Char('|'));
}

class OntesSzerkeszto : public kalkteszt::TekercsSzerkesztoSuite {
public:
    static void SetUpTestSuite() { Elokeszites(CTorzs); }
    static void TearDownTestSuite() { Lebontas(); }
};

// The lines of two stored parts at rate 400: hours of heat-up and
// change-over, production by the hour's output, the carrier in whole kg
// (per kg: 15 kg x 2 x 400; per m2: rounded up after the rate), the PE line
// only with an ink/PE cost, and no production line without an output.
TEST_F(OntesSzerkeszto, CostLinesOfACastingPart)
{
    Db().Exec(QStringLiteral(
        "insert into munka (kod, ajanlat, taska, cim, pld, arfolyam) values (9520, 1, -1, 'öntés sorok', 1, 400);"
        "insert into tag (kod, munka, tipus, techkod, gep, oldal, vagas, raallaskell, raallasar, formavaltaskell,"
        " formavaltasar, nobeig, nyomasar, nyomasiv, ford, biv, bmeter, papirnev, papirx, papirsuly, papirar, ivesar,"
        " fanyag, pekg, penev, pear) values"
        " (95201, 9520, 1, 51, 951, 1, 1, true, 2, false, 1.5, true, 100, 50, 1000, 1000, 1200, 'Kraft', 500, 30, 2,"
        " false, 0, 5, 'LDPE 20', 600),"
        " (95202, 9520, 1, 51, 951, 1, 1, false, 0, true, 1.5, false, 100, 0, 1000, 1000, 1000, 'Papír', 500, 30, 2,"
        " true, 10, 12, 'HDPE', 3)"));
    TTervixListTagKtgList* l = GyekDataModule::TechKontroller->TervixListTagKtgList();
    l->AddProc(OntesTag::ListOntesTagktg);
    std::unique_ptr<TTervixQuery> m(CreateTervixQuery(nullptr, QStringLiteral("select * from munka where kod=9520")));
    m->Open();
    const QStringList hibak = GyekData->PrepareTKtg(m.get());
    delete GyekDataModule::TechKontroller;
    GyekDataModule::TechKontroller = new TTechKontroller();
    EXPECT_TRUE(hibak.isEmpty()) << hibak.join(u'\n').toStdString();
    QStringList sorok;
    TDataSet* T = GyekData->TKtg;
    for (T->First(); !T->Eof(); T->Next()) {
        const QString s = Sor(T);
        for (const char* n : {"Felfűtés", "Beállás", "PE ", "Gyártás", "Kraft", "Papír"})
            if (s.contains(QString::fromUtf8(n))) {
                sorok << s;
                break;
            }
    }
    sorok.sort();
    const QString a = QString::number(KoltsegLista::TagAnyag);
    EXPECT_EQ(sorok, QStringList({
                         a + "|7|Kraft 30 g/m2 (1 200 m)|15|1|2|kg|12000",
                         a + "|7|PE - HDPE|12|1|3|kg|36",
                         a + "|7|Papír 30 g/m2 (1 000 m)|15|1|2|kg|400000",
                         "95201|2|Felfűtés|2|1|100|óra|200",
                         "95201|2|Gyártás - Öntő 1 (@50)|1000|50|100|m|2000",
                         "95201|2|PE Átállás|1|1|100|óra|100",
                         "95202|2|Beállás|1,5|1|100|óra|150",
                     }))
        << sorok.join(u'\n').toStdString();
    Db().Exec(QStringLiteral("delete from tag where munka=9520"));
}

TEST_F(OntesSzerkeszto, ASaveCostsThePartAsAnEngineRunDoes)
{
    const char* oszlopok = "niv, biv, ford, nyomasiv, nyomasar, raallasar, vagottx, nhozalek";
    const auto mentett = [&] {
        return Ertek(QStringLiteral("select concat_ws('|', %1) from tag where kod=95101").arg(QLatin1String(oszlopok)));
    };
    TTagSzerkesztoAlap p(OntesTag::OntesLeiras());
    p.TagBetoltes(95101);
    p.Tag()->FieldByName(QStringLiteral("rendelt"))->SetAsFloat(2000);
    const TMentesEredmeny e = p.Mentes(false);
    ASSERT_TRUE(e.Mentve);
    EXPECT_TRUE(e.Kalkulalva) << e.Hibak.join(u'\n').toStdString();
    p.Bezaras();
    const QString mentve = mentett();
    EXPECT_EQ(mentve.section(u'|', 0, 0), QStringLiteral("2000"));
    Db().Exec(QStringLiteral("update tag set niv=0, biv=0, ford=0, nyomasiv=0, nyomasar=0, vagottx=0 where kod=95101"));
    ASSERT_TRUE(Szamol(9510).Sikeres());
    EXPECT_EQ(mentett(), mentve);
}

// A new part stores nothing while its material picker is cancelled; the
// values a new part starts with.
TEST_F(OntesSzerkeszto, ACancelledPickerStoresNoNewPart)
{
    std::unique_ptr<TTervixQuery> m(CreateTervixQuery(nullptr, QStringLiteral("select * from munka where kod=9510")));
    m->Open();
    const QString darab = QStringLiteral("select count(*) from tag where techkod=51");
    const QString elotte = Ertek(darab);
    TTagSzerkesztoAlap p(OntesTag::OntesLeiras());
    p.SetMunka(m.get());
    QString uj;
    TDialogScript s;
    s.ExpectForm(QStringLiteral("TSetFlxPapForm"), [&](TForm* f) {
        TDataSet* t = p.Tag();
        uj = QStringList({t->FieldByName(QStringLiteral("papirnev"))->AsString(),
                          t->FieldByName(QStringLiteral("gep"))->AsString(),
                          t->FieldByName(QStringLiteral("oldal"))->AsString(),
                          t->FieldByName(QStringLiteral("maxoldal"))->AsString(),
                          t->FieldByName(QStringLiteral("techkod"))->AsString(),
                          t->FieldByName(QStringLiteral("nobeig"))->AsString()})
                 .join(u'|');
        f->SetModalResult(mrCancel);
        return TModalResult(mrCancel);
    });
    EXPECT_FALSE(p.UjTagLetrehozas(1));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(uj, QStringLiteral("?|951|1|1|51|F"));
    EXPECT_EQ(Ertek(darab), elotte);
}

// The window: the waste unit shows phoziv and "%" writes false, a PE chosen
// in its combo brings its price and consumptions, a machine no longer
// active turns the combo light red, a machine-master change reopens the
// PE list, OK saves and closes.
TEST_F(OntesSzerkeszto, TheWindowEditsThePart)
{
    Db().Exec(QStringLiteral("update tag set phoziv=true where kod=95101"));
    TTagSzerkesztoAlap p(OntesTag::OntesLeiras());
    TOntesTagForm f(p);
    p.TagBetoltes(95101);
    f.Frissites();
    EXPECT_EQ(f.windowTitle(), QString::fromUtf8("Öntés tag"));
    EXPECT_EQ(f.cbPlushozEgyseg->currentText(), QString::fromUtf8("ív"));
    f.cbPlushozEgyseg->setCurrentIndex(0);
    f.PlushozEgysegValtozas();
    EXPECT_FALSE(p.Tag()->FieldByName(QStringLiteral("phoziv"))->AsBoolean());
    p.Tag()->FieldByName(QStringLiteral("penev"))->SetAsString(QStringLiteral("HDPE"));
    f.PEClick();
    EXPECT_EQ(QStringList({p.Szoveg(QStringLiteral("pear")), p.Szoveg(QStringLiteral("pefelfutes")),
                           p.Szoveg(QStringLiteral("pebeallas")), p.Szoveg(QStringLiteral("peatallas"))}),
              QStringList({"700", "30", "10", "5"}));
    const QColor normal = f.cbGep->palette().color(QPalette::Base);
    p.Tag()->FieldByName(QStringLiteral("gep"))->SetAsInteger(999);
    f.SetGepComboColor();
    EXPECT_EQ(f.cbGep->palette().color(QPalette::Base), QColor(0xFF, 0x80, 0x80));
    p.Tag()->FieldByName(QStringLiteral("gep"))->SetAsInteger(951);
    f.SetGepComboColor();
    EXPECT_EQ(f.cbGep->palette().color(QPalette::Base), normal);
    // a change of the machine master brings a new PE material to the list
    Db().Exec(QStringLiteral("insert into peanyag (nev, ar) values ('MDPE', 650)"));
    TervixFormDevExUnit::GlobalErtesitesList()->Execute(seKalkgeptorzs, QVariant());
    EXPECT_EQ(f.PEAnyagok->RecordCount(), 3);
    Db().Exec(QStringLiteral("delete from peanyag where nev='MDPE'"));
    f.SetModalResult(mrNone);
    f.btnOK->click();
    EXPECT_EQ(f.ModalResult(), mrOk);
    EXPECT_EQ(Ertek(QStringLiteral("select concat_ws('|', phoziv, penev, pear) from tag where kod=95101")),
              QStringLiteral("f|HDPE|700"));
    p.SetLezart(true);
    EXPECT_FALSE(f.grpGyartas->isEnabled());
    EXPECT_FALSE(f.grpAnyag->isEnabled());
    EXPECT_FALSE(f.btnOK->isEnabled());
    p.Bezaras();
}

// The embedded page: the host's record filled by the embedding's steps
// (OK and "Mégsem" hidden, "Cím:" shown unless the host hides it, the cost
// tree of every item); "Mentés" posts the part, copies its width, length
// and quantity into the calculation, locks the page and tells the host.
TEST_F(OntesSzerkeszto, AnEmbeddedPageSavesIntoTheCalculationAndLocks)
{
    OntesTag::Regisztralas();
    std::unique_ptr<TTervixQuery> munka(CreateTervixQuery(nullptr, QStringLiteral("select * from munka where kod=:kod"),
                                                          true, QStringLiteral("kod")));
    munka->SetUpdatingTable(QStringLiteral("munka"));
    munka->ParamByName(QStringLiteral("kod"))->SetAsInteger(9510);
    munka->Open();
    TTagTechFormKezelo rejtett;
    ASSERT_TRUE(TagBeagyazas::Letrehozas(51, rejtett, munka.get(), true, nullptr, nullptr));
    auto* r = qobject_cast<TOntesTagForm*>(rejtett.LayoutControll->window());
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->findChild<QWidget*>(QStringLiteral("lcCim"))->isHidden()) << "the host hides the title";
    delete r;

    TTagTechFormKezelo k;
    int mentve = 0;
    ASSERT_TRUE(TagBeagyazas::Letrehozas(51, k, munka.get(), false, [&mentve](QObject*) { ++mentve; }, nullptr));
    EXPECT_EQ(k.Techkod, 51);
    ASSERT_TRUE(k.LayoutControll && k.dTag && k.MentesBtnClick && k.tagBetoltes && k.SetLezart);
    auto* f = qobject_cast<TOntesTagForm*>(k.LayoutControll->window());
    ASSERT_TRUE(f);
    f->show();
    EXPECT_TRUE(f->btnOK->isHidden());
    EXPECT_TRUE(f->btnMegsem->isHidden());
    EXPECT_FALSE(f->findChild<QWidget*>(QStringLiteral("lcCim"))->isHidden());
    EXPECT_EQ(static_cast<TcxCustomEdit*>(f->findChild<QWidget*>(QStringLiteral("edCim")))->EditValue().toString(),
              QString::fromUtf8("öntés"));
    k.tagBetoltes(95101);
    EXPECT_EQ(k.dTag->FieldByName(QStringLiteral("kod"))->AsInteger(), 95101);
    k.dTag->FieldByName(QStringLiteral("rendelt"))->SetAsFloat(3500);
    k.dTag->FieldByName(QStringLiteral("meretx"))->SetAsFloat(470);
    k.MentesBtnClick(nullptr);
    EXPECT_EQ(mentve, 1);
    EXPECT_TRUE(f->Presenter().Lezart());
    EXPECT_FALSE(f->grpGyartas->isEnabled()) << "the page locks itself after saving";
    EXPECT_EQ(Ertek(QStringLiteral("select concat_ws('|', rendelt, meretx) from tag where kod=95101")),
              QStringLiteral("3500|470"));
    EXPECT_EQ(Ertek(QStringLiteral("select concat_ws('|', pld::int, meretx::int, merety::int) from munka where kod=9510")),
              QStringLiteral("3500|470|") + Ertek(QStringLiteral("select merety::int from tag where kod=95101")));
    k.SetLezart(false);
    EXPECT_TRUE(f->grpGyartas->isEnabled()) << "the host unlocks the page";
    f->Presenter().Bezaras();
    delete f;
    TagBeagyazas::ClearRegistrations();
    Db().Exec(QStringLiteral("update tag set rendelt=1000, meretx=480 where kod=95101; update munka set pld=1000 where kod=9510"));
}

}  // namespace

}  // namespace test_ontestag
