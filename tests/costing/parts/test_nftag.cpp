// The wide roll part editor on the test server: its OK refusals with their
// exact messages, a save whose costed columns equal an engine run, the
// cut length from the plotter computation, the question on closing a part
// not cut at the cheapest length, a new part through the real roll picker,
// and the window offscreen on a fixture part.
#include "costing/parts/nftag.h"
#include "costing/parts/plopapir.h"

#include "costing/engine/gyekdatamodule.h"
#include "costing/engine/kalkulacioinit.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"
#include "platform/gui/dialogs.h"
#include "tests/costing/parts/tekercsszerkesztosuite.h"
#include "tests/support/qtprinters.h"

#include <QGroupBox>
#include <QLabel>

#include <gtest/gtest.h>

#include <memory>

namespace test_nftag {

namespace {

using namespace TagSzerkeszto;

// 930 prices by the sheet (no turbo), 931 is a cutting plotter.
const char* const CTorzs = R"SQL(
insert into gep (kod, nev, techkod, turbo, beighoz, minimumar, progformaido) values (930, 'Nagy', 24, false, 500, 0, 0.2);
insert into gepar (gep, ivtol, ar1) values (930, 0, 10), (930, 100, 8);
insert into gepnorma (kod, gep, nev, norma) values (71, 930, 'Normál', 2), (73, 930, 'Gyors', 6);
insert into festekkateg (kod, gep, nev, ar) values (72, 930, 'UV', 5), (74, 930, 'Oldószeres', 3);
insert into munka (kod, ajanlat, taska, cim, pld, arfolyam, meretx, merety) values
  (9300, 1, -1, 'nagy tekercs', 200, 1, 1000, 700);
insert into tag (kod, munka, tipus, techkod, gep, meretx, merety, vagottx, vagotty, maxoldal, oldal, db, tekercs,
  ford, nyomasiv, papirar, szin1, szin2, vagas, megj, gepnorma, festekkateg) values
  (93001, 9300, 1, 24, 930, 1000, 700, 1000, 700, 1, 1, 1, 50, 0, 1, 2, 4, 0, 1, 'Molinó', 71, 72);
insert into gep (kod, nev, techkod, turbo) values (931, 'Vágó plotter', 24, true);
insert into munka (kod, ajanlat, taska, cim, pld, arfolyam) values (9310, 1, -1, 'vágott', 200, 1);
insert into tag (kod, munka, tipus, techkod, gep, meretx, merety, vagottx, vagotty, maxoldal, oldal, db, nyomasiv,
  papirar, vagas, megj, szin1, szin2) values (93101, 9310, 1, 24, 931, 100, 100, 1000, 300, 10, 1, 1, 0, 1, 1,
  'Matrica', 4, 0);
insert into plopapir (nev, suly, x, ar, festekmod, befuzes, selejt, tekercs, volumen) values
  ('Molinó 440', 440, 1000, 1.2, 1, 1, 3, 50, 0.4);
)SQL";

const char* const KoltsegOszlopok =
    "nyomasar, ford, niv, biv, bruttom2, tekercsdb, papirm, panyag, fanyag, nyomasido, nyomasiv, festekar, ivre";

const QString CKerdes = QStringLiteral(
    "Matrica: nem a legolcsóbb tekercshosszúsággal számol! (Legolcsóbb: 200,00 cm)\rBezárja az ablakot?");

class NFTagSzerkeszto : public kalkteszt::TekercsSzerkesztoSuite {
public:
    static void SetUpTestSuite() { Elokeszites(CTorzs); }
    static void TearDownTestSuite() { Lebontas(); }

protected:
    static QString Oszlopok(int Tag)
    {
        return Db().QueryValue(QStringLiteral("select concat_ws('|', %1) from tag where kod=%2")
                                   .arg(QLatin1String(KoltsegOszlopok))
                                   .arg(Tag));
    }
};

TEST_F(NFTagSzerkeszto, OkRefusalsWithTheirExactMessages)
{
    struct TEset {
        const char* Nev;
        QList<std::pair<const char*, QVariant>> Ertekek;
        const char* Uzenet;
    };
    const TEset esetek[] = {
        {"no pieces", {{"oldal", 0}}, "Nem adott meg darabszámot!"},
        {"back colours empty with 4 front colours", {{"szin2", QVariant()}}, "Nem adott meg színszámot!"},
        {"back colours 0 is accepted", {{"szin2", 0}}, ""},
        {"no imposition", {{"maxoldal", 0}}, "Nem adott meg kilövést!"},
        {"the first refusal ends the checks", {{"oldal", 0}, {"maxoldal", 0}}, "Nem adott meg darabszámot!"},
    };
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Nev);
        TTagSzerkesztoAlap p(NFTag::NFLeiras());
        p.TagBetoltes(93001);
        for (const auto& [mezo, ertek] : e.Ertekek)
            p.Tag()->FieldByName(QLatin1String(mezo))->SetAsVariant(ertek);
        const TOkEredmeny r = p.OkEllenorzes(false);
        const QString vart = QString::fromUtf8(e.Uzenet);
        EXPECT_EQ(r.Rendben, vart.isEmpty());
        EXPECT_EQ(r.Uzenetek, vart.isEmpty() ? QStringList() : QStringList({vart}));
        p.Bezaras();
    }
}

// OK takes the printing category's norm and the ink category's price, then
// saves and costs: the costed columns are those of an engine run on the
// saved part. A closed calculation keeps the stored norm and price.
TEST_F(NFTagSzerkeszto, ASaveCostsThePartAsAnEngineRunDoes)
{
    TTagSzerkesztoAlap p(NFTag::NFLeiras());
    p.TagBetoltes(93001);
    p.Tag()->FieldByName(QStringLiteral("gepnorma"))->SetAsInteger(73);
    p.Tag()->FieldByName(QStringLiteral("db"))->SetAsInteger(2);
    const TMentesEredmeny m = p.Mentes(false);
    ASSERT_TRUE(m.Mentve) << m.Hibak.join(u'\n').toStdString();
    EXPECT_TRUE(m.Kalkulalva) << m.Hibak.join(u'\n').toStdString();
    p.Bezaras();
    const QString mentve = Oszlopok(93001);
    EXPECT_EQ(mentve.section(u'|', 10, 11), QStringLiteral("6|5")) << mentve.toStdString();
    Db().Exec(QStringLiteral("update tag set nyomasar=0, ford=0, niv=0, biv=0, bruttom2=0, tekercsdb=0, papirm=0,"
                             " panyag=0, fanyag=0, nyomasido=0 where kod=93001"));
    ASSERT_TRUE(Szamol(9300).Sikeres());
    EXPECT_EQ(Oszlopok(93001), mentve);
    EXPECT_NE(mentve.section(u'|', 7, 7), QStringLiteral("0"));   // panyag

    p.SetLezart(true);
    p.TagBetoltes(93001);
    p.Tag()->FieldByName(QStringLiteral("gepnorma"))->SetAsInteger(71);
    p.Tag()->FieldByName(QStringLiteral("festekkateg"))->SetAsInteger(74);
    ASSERT_TRUE(p.Mentes(false).Mentve);
    p.Bezaras();
    EXPECT_EQ(Oszlopok(93001).section(u'|', 10, 11), QStringLiteral("6|5"));
    Db().Exec(QStringLiteral("update tag set gepnorma=71, festekkateg=72, db=1 where kod=93001"));
}

// The cheapest cut length of a cutting plotter: the closing question until
// "Újraszámol" sets it; a machine pricing by the sheet never asks.
TEST_F(NFTagSzerkeszto, ClosingOffTheCheapestCutLengthAsks)
{
    TTagSzerkesztoAlap p(NFTag::NFLeiras());
    p.TagBetoltes(93001);
    EXPECT_EQ(NFTag::BezarasKerdes(p), QString());
    p.Tag()->FieldByName(QStringLiteral("vagotty"))->SetAsFloat(650);
    EXPECT_EQ(NFTag::BezarasKerdes(p), QString()) << "no turbo: priced by the sheet";
    NFTag::SetIvmeret(p);
    EXPECT_EQ(p.Szoveg(QStringLiteral("maxoldal")) + u'|' + p.Szoveg(QStringLiteral("vagotty")), QStringLiteral("1|700"));
    p.Bezaras();

    p.TagBetoltes(93101);
    EXPECT_EQ(NFTag::BezarasKerdes(p), CKerdes);
    NFTag::SetIvmeret(p);
    EXPECT_EQ(p.Szoveg(QStringLiteral("vagotty")), QStringLiteral("200"));
    EXPECT_GT(p.Egesz(QStringLiteral("maxoldal")), 0);
    EXPECT_EQ(NFTag::BezarasKerdes(p), QString());
    p.Bezaras();
}

// A new part through the real roll picker: cancelled, nothing is stored;
// chosen, the part has one piece, 4 front colours, the machine's first
// categories, the material and the cut from the plotter computation; a
// later material on the same machine leaves the categories.
TEST_F(NFTagSzerkeszto, ANewPartComesFromTheRollPicker)
{
    std::unique_ptr<TTervixQuery> m(CreateTervixQuery(nullptr, QStringLiteral("select * from munka where kod=9300")));
    m->Open();
    const QString darab = QStringLiteral("select count(*) from tag where techkod=24");
    const QString elotte = Ertek(darab);
    TTagSzerkesztoAlap p(NFTag::NFLeiras());
    p.SetMunka(m.get());
    {
        TDialogScript s;
        s.ExpectForm(QStringLiteral("TSetNFPapForm"), QStringLiteral("btnMegsem"));
        EXPECT_FALSE(p.UjTagLetrehozas(1));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(Ertek(darab), elotte);
    {
        TDialogScript s;
        s.ExpectForm(QStringLiteral("TSetNFPapForm"), [](TForm* f) {
            auto* v = qobject_cast<TSetNFPapForm*>(f);
            EXPECT_FALSE(v->btnValaszt->isVisibleTo(v)) << "a new part picks in mode 0";
            EXPECT_TRUE(v->Valaszto()->Lista()->Locate(QStringLiteral("nev"), QStringLiteral("Molinó 440")));
            return TModalResult(mrOk);
        });
        ASSERT_TRUE(p.UjTagLetrehozas(1));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    const int kod = p.TagKod();
    p.Iras();
    const QString sor = QStringLiteral("select concat_ws('|', techkod, gep, oldal, szin1, gepnorma, festekkateg,"
                                       " papirnev, vagottx, maxoldal, vagotty) from tag where kod=%1")
                            .arg(kod);
    EXPECT_EQ(Ertek(sor), QStringLiteral("24|930|1|4|71|72|Molinó 440|1000|1|700"));
    // another material on the same machine keeps the chosen categories
    p.Tag()->Edit();
    p.Tag()->FieldByName(QStringLiteral("gepnorma"))->SetAsInteger(73);
    p.Tag()->FieldByName(QStringLiteral("festekkateg"))->SetAsInteger(74);
    {
        TDialogScript s;
        s.ExpectForm(QStringLiteral("TSetNFPapForm"), [](TForm* f) {
            auto* v = qobject_cast<TSetNFPapForm*>(f);
            EXPECT_TRUE(v->btnValaszt->isVisibleTo(v)) << "\"Név:\" picks in mode 1";
            v->ValasztClick();
            return f->ModalResult();
        });
        EXPECT_EQ(p.AnyagValasztas(1), TValasztasEredmeny::OK);
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    p.Iras();
    p.Bezaras();
    EXPECT_EQ(Ertek(sor), QStringLiteral("24|930|1|4|73|74|Molinó 440|1000|1|700"));
    Db().Exec(QStringLiteral("delete from tag where kod=%1").arg(kod));
}

// The window on the fixture parts: a picked printing category writes its
// norm; OK refuses with the check's text and stays open, then saves and
// closes; "Mégsem" off the cheapest length asks and "Nem" keeps the
// window; a closed calculation locks the groups.
TEST_F(NFTagSzerkeszto, TheWindowSavesAndAsksBeforeClosing)
{
    TTagSzerkesztoAlap p(NFTag::NFLeiras());
    TNFTagForm f(p);
    p.TagBetoltes(93001);
    f.Frissites();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Tekercses tag"));
    EXPECT_EQ(f.cbGepnorma->TextOfKey(71), QStringLiteral("Normál"));
    EXPECT_EQ(f.lblProdukcio->text(), QStringLiteral("1"));
    // a printing category picked in its combo brings its norm at once
    p.Tag()->FieldByName(QStringLiteral("nyomasiv"))->SetAsFloat(1);
    f.cbGepnorma->PickRecord(f.cbGepnorma->RecNoOfKey(73));
    EXPECT_EQ(p.Szoveg(QStringLiteral("gepnorma")) + u'|' + p.Szoveg(QStringLiteral("nyomasiv")), QStringLiteral("73|6"));
    p.Tag()->FieldByName(QStringLiteral("gepnorma"))->SetAsInteger(71);
    p.Tag()->FieldByName(QStringLiteral("szin2"))->Clear();
    {
        TDialogScript s;
        s.Expect(QStringLiteral("Nem adott meg színszámot!"), QStringLiteral("OK"), TDialogScript::Exact);
        f.SetModalResult(mrNone);
        f.btnOK->click();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(f.ModalResult(), mrNone);
    p.Tag()->FieldByName(QStringLiteral("szin2"))->SetAsInteger(0);
    p.Tag()->FieldByName(QStringLiteral("db"))->SetAsInteger(3);
    f.btnOK->click();
    EXPECT_EQ(f.ModalResult(), mrOk);
    EXPECT_EQ(Ertek(QStringLiteral("select db from tag where kod=93001")), QStringLiteral("3"));
    p.SetLezart(true);
    EXPECT_FALSE(f.grpNyomas->isEnabled());
    EXPECT_FALSE(f.grpAnyag->isEnabled());
    EXPECT_FALSE(f.btnOK->isEnabled());
    p.SetLezart(false);
    p.Bezaras();
    Db().Exec(QStringLiteral("update tag set db=1 where kod=93001"));

    p.TagBetoltes(93101);
    f.Frissites();
    for (const char* valasz : {"Nem", "Igen"}) {
        TDialogScript s;
        // the dialog shows the message's carriage return as a line break
        s.Expect(QString(CKerdes).replace(u'\r', u'\n'), QString::fromLatin1(valasz), TDialogScript::Exact);
        f.SetModalResult(mrNone);
        f.btnMegsem->click();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        EXPECT_EQ(f.ModalResult(), QByteArray(valasz) == "Nem" ? mrNone : mrCancel);
    }
    p.Bezaras();
}

}  // namespace

}  // namespace test_nftag
