// The part-editor presenter on the test server, with the sheet-offset part
// of the engine's golden job: the OK-check table, a save whose costed
// columns equal an engine run on the same part and that rolls back as a
// whole, new parts, the lock of a closed calculation and the registration.
#include "costing/parts/tagszerkesztoalap.h"

#include "costing/engine/gyekdatamodule.h"
#include "costing/engine/kalkulacioinit.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/db/fields.h"
#include "platform/gui/dialogs.h"
#include "tests/costing/engine/kalkdbsuite.h"

#include <gtest/gtest.h>

namespace {

using TervixCommonTools::Nyomda;
using namespace TagSzerkeszto;

const char* const KoltsegOszlopok =
    "elokeszit, nyomas, koteszet, alvall, anyag, niv, biv, ford, lemez, nyomasar, panyag, lanyag, fanyag";

class IvesSzerkeszto : public kalkteszt::KalkDbSuite {
public:
    static void SetUpTestSuite()
    {
        KalkDbSuite::SetUpTestSuite();
        Db().ExecFile(QStringLiteral("tests/costing/engine/golden/ivoffset.sql"));
        Db().Exec(QStringLiteral("update gep set techkod=1, aktiv=true where kod in (11, 12, 13);"
                                 "update gep set alap=true where kod=12;"));
        Nyomda.kod = 100;
        Nyomda.MeretValto = 1000;
        GyekDataModule::TechnologiaKapcsolok.Set(15, true);
        KalkulacioInit::Initialization();
        GetGyekData();
    }
    static void TearDownTestSuite()
    {
        KalkLebont();
        GyekDataModule::TechnologiaKapcsolok.Clear();
        Nyomda.kod = 0;
        Nyomda.MeretValto = 0;
        KalkDbSuite::TearDownTestSuite();
    }

protected:
    static QString Oszlopok(int Tag)
    {
        return Db().QueryValue(
            QStringLiteral("select concat_ws('|', %1) from tag where kod=%2").arg(QLatin1String(KoltsegOszlopok)).arg(Tag));
    }
    static TTagSzerkesztoLeiras Leiras()
    {
        TTagSzerkesztoLeiras l;
        l.Nev = QStringLiteral("TPeldaTag");
        l.TechKod = 1;
        l.OkSzabalyok = {
            Tiltas(QStringLiteral("terjedelem"), [](TTagSzerkesztoAlap& p) { return p.Egesz(QStringLiteral("oldal")) == 0; },
                   QStringLiteral("Nem adott meg terjedelmet!")),
            Kerdes(QStringLiteral("kérdés"), [](TTagSzerkesztoAlap& p) { return p.Egesz(QStringLiteral("db")) > 1; },
                   QStringLiteral("Több darab?")),
        };
        return l;
    }
};

TEST_F(IvesSzerkeszto, SaveCostsThePartAsAnEngineRunDoesAndKeepsItsEdits)
{
    TTagSzerkesztoAlap p(Leiras());
    p.TagBetoltes(95001);
    ASSERT_EQ(p.Tag()->State(), dsEdit);
    p.Tag()->FieldByName(QStringLiteral("oldal"))->SetAsInteger(32);
    const TMentesEredmeny e = p.Mentes(false);
    ASSERT_TRUE(e.Mentve) << e.Hibak.join(u'\n').toStdString();
    EXPECT_EQ(p.Tag()->State(), dsEdit);
    const QString mentve = Oszlopok(95001);
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select oldal from tag where kod=95001")), QStringLiteral("32"));

    // The same part costed by the engine from cleared columns.
    Db().Exec(QStringLiteral("update tag set elokeszit=0, nyomas=0, anyag=0, niv=0, biv=0 where kod=95001"));
    ASSERT_TRUE(Szamol(9500).Sikeres());
    EXPECT_EQ(Oszlopok(95001), mentve);
    EXPECT_NE(mentve.section(u'|', 0, 0), QStringLiteral("0"));
    p.Bezaras();
    Db().Exec(QStringLiteral("update tag set oldal=16 where kod=95001"));
    ASSERT_TRUE(Szamol(9500).Sikeres());
}

TEST_F(IvesSzerkeszto, AFailingCostingRollsTheWholeSaveBack)
{
    TTagSzerkesztoAlap p(Leiras());
    p.TagBetoltes(95001);
    const QString elotte = Oszlopok(95001);
    p.Tag()->FieldByName(QStringLiteral("oldal"))->SetAsInteger(24);
    p.Tag()->FieldByName(QStringLiteral("gep"))->SetAsInteger(999);   // no such machine: the run fails
    const TMentesEredmeny e = p.Mentes(false);
    EXPECT_FALSE(e.Mentve);
    EXPECT_FALSE(e.Hibak.isEmpty());
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select concat_ws('|', oldal, gep) from tag where kod=95001")),
              QStringLiteral("16|11"));
    EXPECT_EQ(Oszlopok(95001), elotte);
    p.Bezaras();
}

TEST_F(IvesSzerkeszto, OkChecksShowTheirExactTextsAndStopWhereTheTableSays)
{
    struct Eset {
        int oldal, db;
        bool igen;
        bool rendben;
        QStringList uzenetek;
    } esetek[] = {
        {0, 5, true, false, {QStringLiteral("Nem adott meg terjedelmet!")}},   // stops: no question
        {16, 5, true, true, {QStringLiteral("Több darab?")}},
        {16, 5, false, false, {QStringLiteral("Több darab?")}},
        {16, 1, true, true, {}},
    };
    TTagSzerkesztoAlap p(Leiras());
    for (const Eset& c : esetek) {
        SCOPED_TRACE(c.oldal * 10 + c.db);
        p.TagBetoltes(95001);
        p.Tag()->FieldByName(QStringLiteral("oldal"))->SetAsInteger(c.oldal);
        p.Tag()->FieldByName(QStringLiteral("db"))->SetAsInteger(c.db);
        TDialogScript script;
        for (const QString& u : c.uzenetek)
            script.Expect(u, u.endsWith(u'?') ? (c.igen ? QStringLiteral("Igen") : QStringLiteral("Nem"))
                                              : QStringLiteral("OK"));
        const TOkEredmeny e = p.OkEllenorzes();
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
        EXPECT_EQ(e.Rendben, c.rendben);
        EXPECT_EQ(e.Uzenetek, c.uzenetek);
        p.Bezaras();
    }
}

TEST_F(IvesSzerkeszto, NewPartTakesTheDefaultMachineAndACancelledPickerLeavesNothing)
{
    TTervixQuery* munka = CreateTervixQuery(nullptr, QStringLiteral("select * from munka where kod=9500"));
    munka->Open();
    TTagSzerkesztoLeiras l = Leiras();
    bool valaszt = false;
    l.AnyagValasztas = [&](TTagSzerkesztoAlap& p, int) {
        p.Tag()->FieldByName(QStringLiteral("papirnev"))->SetAsString(QStringLiteral("Ofszet 80"));
        return valaszt ? TValasztasEredmeny::OK : TValasztasEredmeny::Megsem;
    };
    TTagSzerkesztoAlap p(l);
    p.SetMunka(munka);
    const QString elotte = Db().QueryValue(QStringLiteral("select count(*) from tag"));
    EXPECT_FALSE(p.UjTagLetrehozas(1));
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select count(*) from tag")), elotte);

    valaszt = true;
    p.Megjelenites = [](TTagSzerkesztoAlap&) { return true; };
    const int kod = p.UjTag();
    ASSERT_GT(kod, 0);
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select concat_ws('|', munka, techkod, gep, papirnev, meretx) from tag "
                                             "where kod=%1")
                                  .arg(kod)),
              QStringLiteral("9500|1|12|Ofszet 80|210"));

    // "Mégsem" on a new part deletes it.
    p.Megjelenites = [](TTagSzerkesztoAlap&) { return false; };
    EXPECT_EQ(p.UjTag(), -1);
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select count(*) from tag")).toInt(), elotte.toInt() + 1);
    Db().Exec(QStringLiteral("delete from tag where kod=%1").arg(kod));
    delete munka;
}

TEST_F(IvesSzerkeszto, AClosedCalculationLocksUnlessItBelongsToAJobBag)
{
    struct Eset {
        const char* lezart;
        const char* taska;
        bool zarva;
    } esetek[] = {{"false", "null", false}, {"true", "null", true}, {"true", "-1", true}, {"true", "5", false}};
    for (const Eset& c : esetek) {
        SCOPED_TRACE(std::string(c.lezart) + c.taska);
        std::unique_ptr<TTervixQuery> m(CreateTervixQuery(
            nullptr, QStringLiteral("select %1::boolean as lezart, %2::integer as taska")
                         .arg(QLatin1String(c.lezart), QLatin1String(c.taska))));
        m->Open();
        EXPECT_EQ(TTagSzerkesztoAlap::MunkaLezart(m.get()), c.zarva);
    }
}

TEST_F(IvesSzerkeszto, EditActsOnlyOnItsOwnTechnology)
{
    TTagSzerkesztoAlap p(Leiras());
    int megjelent = 0;
    p.Megjelenites = [&](TTagSzerkesztoAlap& sz) {
        ++megjelent;
        sz.Tag()->FieldByName(QStringLiteral("megj"))->SetAsString(QStringLiteral("szerkesztve"));
        return true;
    };
    EXPECT_FALSE(p.EditTag(95001, 15));
    EXPECT_TRUE(p.EditTag(95001, 1));
    EXPECT_EQ(megjelent, 1);
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select megj from tag where kod=95001")), QStringLiteral("szerkesztve"));
    EXPECT_FALSE(p.Tag()->Active());
}

}  // namespace
