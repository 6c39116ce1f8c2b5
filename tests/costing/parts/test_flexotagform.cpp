// The flexo label part editor on the engine's golden flexo job: the items
// shown per technology and installation, the machine-width questions with
// their exact texts, the derivations of a save and a save whose costed
// columns equal an engine run, the press's extras on a machine change, and
// the window offscreen on the golden part.
#include "costing/parts/flexotagform.h"

#include "costing/parts/tagbeagyazas.h"
#include "framework/nyomdaprofil.h"
#include "platform/db/datasource.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/layoutcontrol.h"
#include "tests/costing/engine/tekercssuite.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace {

using namespace FlexoTagSzerkeszto;
using TagSzerkeszto::TMentesEredmeny;
using TagSzerkeszto::TOkEredmeny;

const char* const KoltsegOszlopok = "techkod, elokeszit, nyomas, koteszet, alvall, anyag, niv, biv, ford";

// The golden press 41 and a second press 47 without extras, both of
// technology 40, with widths and cylinders; a digital roll copy of the
// golden part in a calculation of its own.
const char* const CTorzs = R"SQL(
update gep set techkod=40, maxx=400, minx=100, palyakoz=3, alap=true where kod=41;
insert into gep (kod, nev, techkod, periv, nyomasar, palyakoz, maxx) values (47, 'Flexo 2', 40, 100, 9000, 4.5, 0);
insert into gep (kod, nev, techkod, szinenkent) values (48, 'Digitális', 42, false);
insert into hengerek (gep, meret, fog, nev) values (41, 320, 100, ''), (41, 300, 94, 'Kicsi');
insert into tervixszotar (kod, szuro, nev) values (7, 'flxextra', 'Hideg fólia');
insert into munka (kod, ajanlat, taska, cim, pld, arfolyam) values (9701, 1, -1, 'digitális', 1200, 2);
create temp table t_tag as select * from tag where kod=97001;
update t_tag set kod=97002, munka=9701, techkod=42, gep=48, maxoldal=5, palya=0, db=0, fixpld=false;
insert into tag select * from t_tag;
drop table t_tag;
)SQL";

class FlexoSzerkeszto : public kalkteszt::TekercsSuite {
public:
    static void SetUpTestSuite()
    {
        Betolt(QStringLiteral("tests/costing/engine/golden/flexo.sql"), {QStringLiteral("tag")});
        GyekDataModule::TechnologiaKapcsolok.Set(33, true);
        GyekDataModule::TechnologiaKapcsolok.Set(37, true);
        Db().Exec(QString::fromUtf8(CTorzs));
        GetGyekData()->RefreshLocalGep();
    }

protected:
    static QString Oszlopok(int Tag)
    {
        return Db().QueryValue(QStringLiteral("select concat_ws('|', %1) from tag where kod=%2")
                                   .arg(QLatin1String(KoltsegOszlopok))
                                   .arg(Tag));
    }
    static QString Ertek(const QString& Sql) { return Db().QueryValue(Sql); }
};

QStringList Lathatok(const TKontrollok& K)
{
    QStringList l;
    for (auto it = K.Lathato.cbegin(); it != K.Lathato.cend(); ++it)
        if (it.value())
            l << it.key();
    l.sort();
    return l;
}

TTechnologiak Kapcsolok()
{
    return TTechnologiak{};
}

TEST(FlexoKontrollok, ItemsShownPerTechnology)
{
    const TNyomdaProfil p(100, Kapcsolok());
    struct Eset {
        int tech;
        const char* lathato;
        const char* cimkekoz;
    } esetek[] = {
        {40, "lcAlak lcBeigazitas lcFlexoMennyiseg lcGep lcHenger lcKiszTekercsadatok lcKisflexoGombok lcKlise "
             "lcKlisekeszites lcLaminalas lcMontirozas lcYprod lcgap lctekmennytipus",
         "Címkeköz (mm):"},
        {42, "lcAlak lcCimkekoz lcGep lcKiszTekercsadatok lcKisflexoGombok lcLaminalas lcMontirozas lctekmennytipus",
         "Címkeköz (mm):"},
        {43, "lcAlak lcBeigazitas lcCimkekoz lcGep lcKiszTekercsadatok lcKisflexoGombok lcKlisekeszites lcLaminalas "
             "lcMontirozas lcYprod lctekmennytipus",
         "Címkeköz (mm):"},
        {45, "lcGep lcLaminalas lcVerzioPld", "Gap (mm):"},
        {46, "lcAlak lcCimkekoz lcFlexoMennyiseg lcKiszTekercsadatok lcLaminalas lcMontirozas lctekmennytipus",
         "Gap (mm):"},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.tech);
        const TKontrollok k = KontrollBeallitas(e.tech, p, false);
        QStringList vart = QString::fromUtf8(e.lathato).split(u' ');
        vart.sort();
        EXPECT_EQ(Lathatok(k), vart);
        EXPECT_EQ(k.CimkekozFelirat, QString::fromUtf8(e.cimkekoz));
        EXPECT_EQ(k.VerzioPldRendelt, e.tech == 45);
        EXPECT_EQ(k.VerzioPldFelirat, e.tech == 45 ? QStringLiteral("Mennyiség (m):") : QStringLiteral("Példányszám:"));
        EXPECT_EQ(k.TekMennyisegFelirat, e.tech == 45 ? QStringLiteral("Kiszerelt m:") : QStringLiteral("Db/ív:"));
    }
}

TEST(FlexoKontrollok, EditionAndInstallationsChangeTheButtonsInksAndLamination)
{
    const TTechnologiak k = Kapcsolok();
    // The flexo edition: the buttons beside the print data, no lamination.
    for (int tech : {40, 42, 43, 45, 46}) {
        SCOPED_TRACE(tech);
        const TKontrollok f = KontrollBeallitas(tech, TNyomdaProfil(100, k), true);
        EXPECT_EQ(f.Lathato.value(QStringLiteral("lcNagyflexoGombok")), tech != 46);
        EXPECT_FALSE(f.Lathato.value(QStringLiteral("lcKisflexoGombok")));
        EXPECT_FALSE(f.Lathato.value(QStringLiteral("lcLaminalas")));
    }
    // White inks only on digital roll parts of 998 and 5048.
    for (int kod : {100, 998, 5048, 107}) {
        for (int tech : {40, 42, 43}) {
            SCOPED_TRACE(QStringLiteral("%1/%2").arg(kod).arg(tech).toStdString());
            const TKontrollok f = KontrollBeallitas(tech, TNyomdaProfil(kod, k), false);
            const bool feher = tech == 42 && (kod == 998 || kod == 5048);
            EXPECT_EQ(f.Lathato.value(QStringLiteral("lcFeher1")), feher);
            EXPECT_EQ(f.Lathato.value(QStringLiteral("lcFeher2")), feher);
            EXPECT_EQ(f.Lathato.value(QStringLiteral("lcLaminalas")), kod != 107);
        }
    }
    EXPECT_FALSE(KontrollBeallitas(40, TNyomdaProfil(5099, k), false).Lathato.value(QStringLiteral("lcLaminalas")))
        << "the packaging print shop has no lamination item";
}

TEST(FlexoKontrollok, AttentionColoursOfLanesWidthDeliveryAndGap)
{
    using S = TSzin;
    struct Eset {
        double palya, prody, vagottx;
        int tekercsszel, palyaszam, tekmennypalya;
        double gap;
        bool flexo;
        bool rPalya, rPrody, rVagottx, rTekmenny;
        S gapSzin;
    } esetek[] = {
        {3, 4, 250, 150, 3, 3, 3.7, false, false, false, false, false, S::Normal},
        {0, 0, 149, 150, 4, 3, 0.5, false, true, true, true, true, S::Rozsaszin},
        {-1, 4, 150, 150, 6, 0, -0.2, false, true, false, false, false, S::Piros},
        {3, 4, 250, 150, 3, 3, 1, false, false, false, false, false, S::Normal},
        {3, 4, 250, 150, 3, 3, 0, true, false, false, false, false, S::Normal},
        {3, 4, 250, 150, 3, 3, 5, true, false, false, false, false, S::Rozsaszin},
    };
    for (const Eset& c : esetek) {
        SCOPED_TRACE(QStringLiteral("%1/%2/%3 gap %4").arg(c.palya).arg(c.prody).arg(c.vagottx).arg(c.gap).toStdString());
        const TFigyelmeztetesek f =
            Figyelmeztetesek(c.palya, c.prody, c.vagottx, c.tekercsszel, c.palyaszam, c.tekmennypalya, c.gap, c.flexo);
        EXPECT_EQ(f.Palya, c.rPalya);
        EXPECT_EQ(f.Prody, c.rPrody);
        EXPECT_EQ(f.Vagottx, c.rVagottx);
        EXPECT_EQ(f.Tekmennypalya, c.rTekmenny);
        EXPECT_EQ(f.Gap, c.gapSzin);
    }
}

TEST_F(FlexoSzerkeszto, WidthChecksAskTheirExactQuestions)
{
    const QString vege = QStringLiteral(" Bezárja az ablakot?");
    // Press 41: maxx 400, minx 100.
    struct Eset {
        int tech;
        double henger, vagottx;
        bool laminalas;
        double papirx2;
        const char* uzenet;
    } esetek[] = {
        {40, 320, 250, false, 0, nullptr},
        {40, 1, 250, false, 0, "Nincs henger!"},
        {40, 1.9, 500, false, 0, "Nincs henger!"},
        {40, 320, 400.9, false, 0, nullptr},
        {40, 320, 401, false, 0, "A megadott tekercsszélesség túl nagy az adott géphez!"},
        {40, 320, 99.5, false, 0, "A megadott tekercsszélesség túl kicsi az adott géphez!"},
        {40, 320, 250, false, 500, nullptr},
        {40, 320, 250, true, 401, "A megadott lamináló tekercsszélesség túl nagy az adott géphez?"},
        {40, 320, 250, true, 50, "A megadott lamináló tekercsszélesség túl kicsi az adott géphez?"},
        {43, 0, 250, false, 0, nullptr},
    };
    for (const Eset& c : esetek) {
        SCOPED_TRACE(QStringLiteral("%1: %2/%3/%4").arg(c.tech).arg(c.henger).arg(c.vagottx).arg(c.papirx2).toStdString());
        TFlexoTagPresenter sz(c.tech);
        sz.P().TagBetoltes(97001);
        TDataSet* t = sz.P().Tag();
        t->FieldByName(QStringLiteral("gep"))->SetAsInteger(41);
        t->FieldByName(QStringLiteral("henger"))->SetAsFloat(c.henger);
        t->FieldByName(QStringLiteral("vagottx"))->SetAsFloat(c.vagottx);
        t->FieldByName(QStringLiteral("laminalas"))->SetAsBoolean(c.laminalas);
        t->FieldByName(QStringLiteral("papirx2"))->SetAsFloat(c.papirx2);
        const QStringList vart = c.uzenet ? QStringList{QString::fromUtf8(c.uzenet) + vege} : QStringList{};
        for (const char* valasz : {"Nem", "Igen"}) {
            TDialogScript s;
            for (const QString& u : vart)
                s.Expect(u, QLatin1String(valasz), TDialogScript::Exact);
            const TOkEredmeny e = sz.P().OkEllenorzes();
            EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
            EXPECT_EQ(e.Uzenetek, vart);
            EXPECT_EQ(e.Rendben, vart.isEmpty() || QLatin1String(valasz) == QLatin1String("Igen"));
        }
        sz.P().Bezaras();
    }
    // Refused: nothing is written.
    TFlexoTagPresenter sz(40);
    sz.P().TagBetoltes(97001);
    sz.P().Tag()->FieldByName(QStringLiteral("henger"))->SetAsFloat(1);
    TDialogScript s;
    s.Expect(QStringLiteral("Nincs henger!") + vege, QStringLiteral("Nem"), TDialogScript::Exact);
    EXPECT_FALSE(sz.P().Mentes().Mentve);
    EXPECT_EQ(Ertek(QStringLiteral("select henger from tag where kod=97001")), QStringLiteral("320"));
    sz.P().Bezaras();
}

TEST_F(FlexoSzerkeszto, ASaveDerivesTheSheetsAndCostsAsTheEngine)
{
    TFlexoTagPresenter sz(40);
    sz.P().TagBetoltes(97001);
    sz.P().Tag()->FieldByName(QStringLiteral("megj"))->SetAsString(QStringLiteral("mentve"));
    const TMentesEredmeny e = sz.P().Mentes(false);
    ASSERT_TRUE(e.Mentve);
    EXPECT_TRUE(e.Kalkulalva) << e.Hibak.join(u'\n').toStdString();
    sz.P().Bezaras();
    // 3 lanes x 4 labels a repeat x 2.
    EXPECT_EQ(Ertek(QStringLiteral("select concat_ws('|', maxoldal, megj) from tag where kod=97001")),
              QStringLiteral("24|mentve"));
    const QString mentve = Oszlopok(97001);
    Db().Exec(QStringLiteral("update tag set elokeszit=0, nyomas=0, koteszet=0, alvall=0, anyag=0, niv=0, biv=0, "
                             "ford=0 where kod=97001"));
    ASSERT_TRUE(Szamol(9700).Sikeres());
    EXPECT_EQ(Oszlopok(97001), mentve);
    EXPECT_NE(mentve.section(u'|', 1), QStringLiteral("0")) << "the save costed the part";
    EXPECT_EQ(Ertek(QStringLiteral("select count(*) from taggepktg where tag=97001")), QStringLiteral("1"))
        << "untouched extras are kept";
}

TEST_F(FlexoSzerkeszto, ADigitalRollSaveTakesItsLanesAndTheCalculationsCopies)
{
    TFlexoTagPresenter sz(42);
    sz.P().TagBetoltes(97002);
    sz.P().Iras();
    sz.P().Bezaras();
    EXPECT_EQ(Ertek(QStringLiteral("select concat_ws('|', palya, db, fixpld, maxoldal) from tag where kod=97002")),
              QStringLiteral("5|1200|t|5"));
}

TEST_F(FlexoSzerkeszto, AnExtraTheNewPressLacksIsDeletedOnOk)
{
    Db().Exec(QStringLiteral("create temp table t2 as select * from tag where kod=97001; update t2 set kod=97003, munka=9701; "
                             "insert into tag select * from t2; drop table t2; "
                             "insert into taggepktg (tag, extrakod) values (97003, 7)"));
    TFlexoTagPresenter sz(40);
    sz.P().TagBetoltes(97003);
    ASSERT_EQ(sz.Extrak().Lathatok().size(), 1);
    EXPECT_TRUE(sz.Extrak().Lathatok().first().Van);
    EXPECT_EQ(sz.Hengerek()->RecordCount(), 2) << "the cylinders of press 41";
    sz.P().Tag()->FieldByName(QStringLiteral("gep"))->SetAsInteger(47);
    sz.GepValtozott();
    EXPECT_TRUE(sz.Extrak().Lathatok().isEmpty());
    EXPECT_EQ(sz.Hengerek()->RecordCount(), 0);
    EXPECT_DOUBLE_EQ(sz.P().Szam(QStringLiteral("palyakoz")), 4.5);
    sz.P().Iras();
    sz.P().Bezaras();
    EXPECT_EQ(Ertek(QStringLiteral("select count(*) from taggepktg where tag=97003")), QStringLiteral("0"));
    EXPECT_EQ(Ertek(QStringLiteral("select concat_ws('|', gep, palyakoz) from tag where kod=97003")),
              QStringLiteral("47|4.5"));
}

TEST_F(FlexoSzerkeszto, DerivedValuesOfThePartAndTheirCopyButtons)
{
    // 76.3 x 50 mm on the 320 mm cylinder, 4 a round, 3 lanes on 250 mm.
    TFlexoTagPresenter sz(40);
    sz.P().TagBetoltes(97001);
    FlexoGeometria::TFlexoSzarmaztatott d = sz.Szarmaztatott();
    EXPECT_NEAR(d.Gap, 3.7, 1e-9);
    EXPECT_EQ(d.Futasprod, 4);
    EXPECT_EQ(d.Palyaszam, 5);
    EXPECT_EQ(d.Tekercsszel, 150);
    sz.PalyaszamMasolas();
    sz.TekercsszelMasolas();
    sz.P().Tag()->FieldByName(QStringLiteral("henger"))->SetAsFloat(300);
    sz.FutasprodMasolas();
    EXPECT_EQ(sz.P().Egesz(QStringLiteral("palya")), 5);
    EXPECT_EQ(sz.P().Egesz(QStringLiteral("vagottx")), 250);
    EXPECT_EQ(sz.P().Egesz(QStringLiteral("prody")), 3);
    sz.P().Bezaras();
    // Technology 42 counts its lanes in maxoldal.
    TFlexoTagPresenter dig(42);
    dig.P().TagBetoltes(97002);
    dig.P().Tag()->FieldByName(QStringLiteral("vagottx"))->SetAsFloat(160);
    dig.PalyaszamMasolas();
    EXPECT_EQ(dig.P().Egesz(QStringLiteral("maxoldal")), 3);
    EXPECT_EQ(dig.Szarmaztatott().Tekercsszel, 150);
    dig.P().Bezaras();
}

TEST_F(FlexoSzerkeszto, TheWindowShowsItsTechnologysItemsOnTheGoldenPart)
{
    struct Eset {
        int tech;
        const char* felirat;
    } esetek[] = {{40, "Flexo tag"}, {43, "Ofszet tekercsnyomás"}};
    for (const Eset& c : esetek) {
        SCOPED_TRACE(c.tech);
        TFlexoTagForm f(c.tech, nullptr);
        f.TagBetoltes(97001);
        f.show();
        EXPECT_EQ(f.windowTitle(), QString::fromUtf8(c.felirat));
        const auto elem = [&f](const char* Nev) {
            QWidget* w = f.findChild<QWidget*>(QLatin1String(Nev));
            EXPECT_TRUE(w) << Nev;
            return w;
        };
        EXPECT_EQ(elem("lcHenger")->isVisible(), c.tech == 40);
        EXPECT_EQ(elem("lcCimkekoz")->isVisible(), c.tech == 43);
        EXPECT_TRUE(elem("lcYprod")->isVisible());
        EXPECT_EQ(static_cast<TcxCustomEdit*>(elem("edPapirnev"))->EditValue().toString(),
                  Ertek(QStringLiteral("select papirnev from tag where kod=97001")));
        EXPECT_TRUE(static_cast<QCheckBox*>(elem("cbMontir"))->isChecked());
        if (c.tech == 40) {
            EXPECT_EQ(static_cast<TcxCustomEdit*>(elem("cbGep"))->Text(), QStringLiteral("Flexo 6"));
            // A machine chosen in the window brings its lane gap.
            f.Presenter().Tag()->FieldByName(QStringLiteral("gep"))->SetAsInteger(47);
            EXPECT_DOUBLE_EQ(f.Presenter().Szam(QStringLiteral("palyakoz")), 4.5);
            f.Presenter().Tag()->FieldByName(QStringLiteral("gep"))->SetAsInteger(41);
            EXPECT_EQ(static_cast<QLabel*>(elem("lblPalyaszam"))->text(), QStringLiteral("4")) << "3 mm lane gap on 250 mm";
            static_cast<QPushButton*>(elem("btnTekercsszel"))->click();
            EXPECT_EQ(f.Presenter().Egesz(QStringLiteral("vagottx")), 3 * 50 + 3 * 3) << "with press 41's lane gap";
            f.Presenter().Tag()->FieldByName(QStringLiteral("henger"))->SetAsFloat(0);
            TDialogScript s;
            s.Expect(QStringLiteral("Nincs henger! Bezárja az ablakot?"), QStringLiteral("Nem"), TDialogScript::Exact);
            EXPECT_FALSE(f.OkClick());
            EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        }
        f.Presenter().Bezaras();
    }
}

TEST_F(FlexoSzerkeszto, AnEmbeddedPageAsksBeforeSavingThenLocksAndTellsTheHost)
{
    Regisztralas();
    Db().Exec(QStringLiteral("update tag set henger=1, db=30000 where kod=97001"));
    std::unique_ptr<TTervixQuery> munka(CreateTervixQuery(nullptr, QStringLiteral("select * from munka where kod=:kod"),
                                                          true, QStringLiteral("kod")));
    munka->SetUpdatingTable(QStringLiteral("munka"));
    munka->ParamByName(QStringLiteral("kod"))->SetAsInteger(9700);
    munka->Open();
    TTagTechFormKezelo k;
    int mentve = 0;
    ASSERT_TRUE(TagBeagyazas::Letrehozas(40, k, munka.get(), false, [&mentve](QObject*) { ++mentve; }, nullptr));
    EXPECT_EQ(k.Techkod, 40);
    ASSERT_TRUE(k.LayoutControll && k.dTag && k.MentesBtnClick && k.tagBetoltes && k.SetLezart);
    k.tagBetoltes(97001);
    k.dTag->FieldByName(QStringLiteral("megj"))->SetAsString(QStringLiteral("lapon"));
    auto* f = qobject_cast<TFlexoTagForm*>(k.LayoutControll->window());
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->findChild<QWidget*>(QStringLiteral("lcNev"))->isHidden());
    EXPECT_TRUE(f->findChild<QWidget*>(QStringLiteral("btnMegsem"))->isHidden());
    {
        TDialogScript s;
        s.Expect(QStringLiteral("Nincs henger! Elmenti a tagot?"), QStringLiteral("Nem"), TDialogScript::Exact);
        k.MentesBtnClick(nullptr);
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(mentve, 0);
    EXPECT_NE(Ertek(QStringLiteral("select megj from tag where kod=97001")), QStringLiteral("lapon"));
    {
        TDialogScript s;
        s.Expect(QStringLiteral("Nincs henger! Elmenti a tagot?"), QStringLiteral("Igen"), TDialogScript::Exact);
        k.MentesBtnClick(nullptr);
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(mentve, 1);
    EXPECT_TRUE(f->Presenter().Lezart()) << "the page locks itself after saving";
    EXPECT_EQ(Ertek(QStringLiteral("select megj from tag where kod=97001")), QStringLiteral("lapon"));
    EXPECT_EQ(Ertek(QStringLiteral("select pld::int from munka where kod=9700")), QStringLiteral("30000"))
        << "the flexo part's pieces become the calculation's copies";
    f->Presenter().Bezaras();
    Db().Exec(QStringLiteral("update munka set pld=1 where kod=9700; update tag set henger=320, db=0 where kod=97001"));
}

}  // namespace
