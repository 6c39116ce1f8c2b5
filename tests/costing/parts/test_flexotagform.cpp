// The flexo label part editor on the engine's golden flexo job: the items
// shown per technology and installation, the machine-width questions with
// their exact texts, the derivations of a save and a save whose costed
// columns equal an engine run, the press's extras on a machine change, and
// the window offscreen on the golden part.
#include "costing/parts/flexotagform.h"

#include "costing/editor/kalklap.h"
#include "costing/parts/flexokasirpanel.h"
#include "costing/parts/flexoszinpanel.h"
#include "costing/parts/framektglistak.h"
#include "costing/parts/partnerteknyom.h"
#include "costing/parts/tagbeagyazas.h"
#include "costing/parts/tekfelgep.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixformdevexunit.h"
#include "platform/db/clientdataset.h"
#include "platform/db/datasource.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/layoutcontrol.h"
#include "platform/report/qrpreview.h"
#include "platform/report/qrprinter.h"
#include "tests/costing/engine/tekercssuite.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include "hooks/productionhooks.h"
#include "hooks/quoteshooks.h"

namespace test_flexotagform {

namespace {

using namespace FlexoTagSzerkeszto;
using TagSzerkeszto::TMentesEredmeny;
using TagSzerkeszto::TOkEredmeny;

// techkod stands first, so a row of costs also carries the technology it was worked out for. The
// list is pasted into the query as it is, so the names must be columns of tag.
const char* const KoltsegOszlopok = "techkod, elokeszit, nyomas, koteszet, alvall, anyag, niv, biv, ford";

// The golden press 41 and a second press 47 without extras, both of
// technology 40, with widths and cylinders; a digital roll copy of the
// golden part in a calculation of its own.
const char* const CTorzs = R"SQL(
update gep set techkod=40, maxx=400, minx=100, palyakoz=3, alap=true where kod=41;
insert into gep (kod, nev, techkod, periv, nyomasar, palyakoz, maxx) values (47, 'Flexo 2', 40, 100, 9000, 4.5, 0);
insert into gep (kod, nev, techkod, szinenkent) values (48, 'Digitális', 42, false);
insert into hengerek (gep, meret, fog, nev) values (41, 320, 100, ''), (41, 300, 94, 'Kicsi');
insert into tervixszotar (kod, szuro, nev) values (7, 'flxextra', 'Hideg fólia'), (8, 'flxextra', 'Csévélés');
insert into flxgepktg (gep, extrakod) values (61, 8);
insert into termektipus (tertip_kod, tertip_nev, tertip_param1kell, tertip_param1jel, tertip_param2kell,
  tertip_param2jel, tertip_x_keplet, tertip_y_keplet, tertip_nyomasirany) values
  (5, 'Tasak', true, 'P', false, 'Q', '2*x+p', 'Y+20', 1);
insert into hegesztes (heg_kod, heg_nev) values (1, 'Oldalhegesztés');
insert into stanca (kod, nev, x, y, sta_palya, sta_palyakoz, sta_lemezy, sta_prody) values
  (17, 'Stanc 76', 76.3, 50, 3, 3, 320, 4);
insert into partner (code, company, tekmod, fotojel, dudakod, dudakulso, par_tekpld) values
  (77, 'Vevő', 'A4', 'J', 3, 0, 500);
insert into ajanlat (szam, partner) values (2, 77);
insert into munka (kod, ajanlat, taska, cim, pld, arfolyam, meretx, merety, meretz, mun_meretz2, mun_termektipus)
  values (9702, 2, -1, '', 5000, 2, 100, 60, 10, 7, 5);
create temp table t_tag as select * from tag where kod=97001;
update t_tag set kod=97004, munka=9702;
insert into tag select * from t_tag;
drop table t_tag;
insert into munka (kod, ajanlat, taska, cim, pld, arfolyam) values (9701, 1, -1, 'digitális', 1200, 2);
create temp table t_tag as select * from tag where kod=97001;
update t_tag set kod=97002, munka=9701, techkod=42, gep=48, maxoldal=5, palya=0, db=0, fixpld=false;
insert into tag select * from t_tag;
drop table t_tag;
)SQL";

// The installation's switches of one test, restored when it ends.
class TKapcsolok {
public:
    // The copy of the switches is taken in the initializer, before the body turns any on; the
    // other way round the destructor would restore the changed state. Switches that were on
    // already stay on. It has to be declared before the form whose construction reads them.
    TKapcsolok(std::initializer_list<int> Be) : FMentett(Technologiak)
    {
        for (int n : Be)
            Technologiak[n] = true;
    }
    // Runs at the end of the scope even when an ASSERT leaves the test early, so a failing test
    // does not hand its switches on to the next one.
    ~TKapcsolok() { Technologiak = FMentett; }

private:
    TTechnologiak FMentett;
};

// The installation code of one test, restored when it ends.
class TNyomdaKod {
public:
    // The old code is kept by the initializer before the body overwrites it, which also lets a
    // loop change the code in each round with an object of its own.
    explicit TNyomdaKod(int Kod) : FMentett(TervixCommonTools::Nyomda.kod) { TervixCommonTools::Nyomda.kod = Kod; }
    ~TNyomdaKod() { TervixCommonTools::Nyomda.kod = FMentett; }

private:
    int FMentett;
};

// The preview window of the program, counting what it was shown.
class TElonezet : public TQRPreviewInterface {
public:
    // Construction makes this object the program's preview and destruction withdraws it, so it has
    // to live around the whole call that previews and must not be created twice at a time.
    TElonezet() { qrpreview::RegisterPreviewInterface(this); }
    ~TElonezet() override { qrpreview::RegisterPreviewInterface(nullptr); }
    // Leads to ShowModal, so a preview asked for either way is counted in the same place; there is
    // no window to return.
    QWidget* Show(TQRPrinter* Printer) override
    {
        ShowModal(Printer);
        return nullptr;
    }
    void ShowModal(TQRPrinter* Printer) override
    {
        ++Hivasok;
        // Holds the page count of the last preview and not a sum; a missing printer counts as 0
        // pages.
        Oldalak = Printer ? Printer->PageCount() : 0;
    }
    int Hivasok = 0;
    int Oldalak = 0;
};

// The tests share one database that is filled once. A test that writes to part 97001 restores what
// the others depend on, and parts 97002 and 97004 sit in calculations 9701 and 9702 so that their
// saves and costings stay apart from the golden one.
class FlexoSzerkeszto : public kalkteszt::TekercsSuite {
public:
    // CTorzs changes press 41 and copies the golden part, so it can run after the golden job has
    // been loaded and not before. The machine list is refreshed last, to be read with the new
    // presses and the widths of 41.
    static void SetUpTestSuite()
    {
        Betolt(QStringLiteral("tests/costing/engine/golden/flexo.sql"), {QStringLiteral("tag")});
        GyekDataModule::TechnologiaKapcsolok.Set(33, true);
        GyekDataModule::TechnologiaKapcsolok.Set(37, true);
        Db().Exec(QString::fromUtf8(CTorzs));
        GetGyekData()->RefreshLocalGep();
    }

protected:
    // Reads a part's cost columns as one string, so that two costings can be compared in a single
    // check. The values are taken from the table, so unsaved edits do not show.
    static QString Oszlopok(int Tag)
    {
        return Db().QueryValue(QStringLiteral("select concat_ws('|', %1) from tag where kod=%2")
                                   .arg(QLatin1String(KoltsegOszlopok))
                                   .arg(Tag));
    }
    static QString Ertek(const QString& Sql) { return Db().QueryValue(Sql); }
};

// Collects the names of the items set to visible, sorted, because the comparison is made on lists
// and must not depend on the order in which the settings hold them.
QStringList Lathatok(const TKontrollok& K)
{
    QStringList l;
    for (auto it = K.Lathato.cbegin(); it != K.Lathato.cend(); ++it)
        if (it.value())
            l << it.key();
    l.sort();
    return l;
}

// Value-initialised, so the switches are off and an installation's code is the sole thing that can
// make a difference in the tests using it.
TTechnologiak Kapcsolok()
{
    return TTechnologiak{};
}

// For each technology the complete set of visible items is compared, so an item that newly appears
// fails the test just like one that is lost.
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
        // Technology 45 is the odd one out: it works in metres, so its edition item is bound to
        // the ordered quantity and both quantity captions change.
        EXPECT_EQ(k.VerzioPldRendelt, e.tech == 45);
        EXPECT_EQ(k.VerzioPldFelirat, e.tech == 45 ? QStringLiteral("Mennyiség (m):") : QStringLiteral("Példányszám:"));
        EXPECT_EQ(k.TekMennyisegFelirat, e.tech == 45 ? QStringLiteral("Kiszerelt m:") : QStringLiteral("Db/ív:"));
    }
}

// The last argument of KontrollBeallitas is the flexo edition. value() gives false for an item the
// settings do not contain, so a hidden item and one that is not there look the same to these
// checks.
TEST(FlexoKontrollok, EditionAndInstallationsChangeTheButtonsInksAndLamination)
{
    const TTechnologiak k = Kapcsolok();
    // The flexo edition: the buttons beside the print data, no lamination.
    for (int tech : {40, 42, 43, 45, 46}) {
        SCOPED_TRACE(tech);
        const TKontrollok f = KontrollBeallitas(tech, TNyomdaProfil(100, k), true);
        // The edition's button group is wider than the other one: technology 45 has these buttons
        // although it has no lcKisflexoGombok in the plain edition, and 46 has neither group.
        EXPECT_EQ(f.Lathato.value(QStringLiteral("lcNagyflexoGombok")), tech != 46);
        EXPECT_FALSE(f.Lathato.value(QStringLiteral("lcKisflexoGombok")));
        EXPECT_FALSE(f.Lathato.value(QStringLiteral("lcLaminalas")));
    }
    // White inks only on digital roll parts of 998 and 5048.
    for (int kod : {100, 998, 5048, 107}) {
        for (int tech : {40, 42, 43}) {
            SCOPED_TRACE(QStringLiteral("%1/%2").arg(kod).arg(tech).toStdString());
            const TKontrollok f = KontrollBeallitas(tech, TNyomdaProfil(kod, k), false);
            // Both conditions are needed: technology 42 at 100 or 107 has no white inks, and
            // neither has technology 40 or 43 at 998 or 5048.
            const bool feher = tech == 42 && (kod == 998 || kod == 5048);
            EXPECT_EQ(f.Lathato.value(QStringLiteral("lcFeher1")), feher);
            EXPECT_EQ(f.Lathato.value(QStringLiteral("lcFeher2")), feher);
            EXPECT_EQ(f.Lathato.value(QStringLiteral("lcLaminalas")), kod != 107);
        }
    }
    EXPECT_FALSE(KontrollBeallitas(40, TNyomdaProfil(5099, k), false).Lathato.value(QStringLiteral("lcLaminalas")))
        << "the packaging print shop has no lamination item";
}

// Shows where the marks begin. A width of 149 against the needed 150 is marked and 150 is not;
// zero or negative lanes are marked; 4 possible lanes against a delivery lane value of 3 are
// marked, while a value of 0 is not marked against 6.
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
        // The gap has two scales. Normally -0.2 is red, 0.5 is pink and from the tested 1 upwards
        // the colour is normal; in the flexo edition 0 is normal and 5 is pink.
        EXPECT_EQ(f.Gap, c.gapSzin);
    }
}

// The presenter's check is asked directly, first refused and then accepted, so that both the texts
// and the effect of the answer are covered.
TEST_F(FlexoSzerkeszto, WidthChecksAskTheirExactQuestions)
{
    const QString vege = QStringLiteral(" Bezárja az ablakot?");
    // Press 41: maxx 400, minx 100.
    struct Eset {
        // The values are compared as whole numbers: a cylinder of 1.9 counts as 1 and so as none,
        // 400.9 passes the limit of 400 while 401 does not, and 99.5 falls below 100. With the
        // cylinder missing, the width of 500 is not asked about as well.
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
        // The press is set on the part so that the limits 400 and 100 given to press 41 apply.
        t->FieldByName(QStringLiteral("gep"))->SetAsInteger(41);
        t->FieldByName(QStringLiteral("henger"))->SetAsFloat(c.henger);
        t->FieldByName(QStringLiteral("vagottx"))->SetAsFloat(c.vagottx);
        // The laminating width is judged only while laminating is on: 500 raises nothing without
        // it, and 401 is too wide with it.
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
            // The check passes when there was nothing to ask or when the question was answered
            // with "Igen"; the messages are returned in either case.
            EXPECT_EQ(e.Rendben, vart.isEmpty() || QLatin1String(valasz) == QLatin1String("Igen"));
        }
        // The part is closed without a save, so the next case loads the stored values again.
        sz.P().Bezaras();
    }
    // Refused: nothing is written.
    TFlexoTagPresenter sz(40);
    sz.P().TagBetoltes(97001);
    // A cylinder of 1 raises the question in the save itself. Refusing it has to stop the write,
    // which is checked against the table's 320 and not against the dataset, where the 1 still
    // stands.
    sz.P().Tag()->FieldByName(QStringLiteral("henger"))->SetAsFloat(1);
    TDialogScript s;
    s.Expect(QStringLiteral("Nincs henger!") + vege, QStringLiteral("Nem"), TDialogScript::Exact);
    EXPECT_FALSE(sz.P().Mentes().Mentve);
    EXPECT_EQ(Ertek(QStringLiteral("select henger from tag where kod=97001")), QStringLiteral("320"));
    sz.P().Bezaras();
}

// Saves a part through the editor, then lets the engine cost the same calculation again and
// compares the cost columns, so the two ways cannot drift apart unnoticed.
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
    // The costs are kept before the columns are set to zero. Without the zeroing the comparison
    // would also hold if the engine's run wrote nothing.
    const QString mentve = Oszlopok(97001);
    Db().Exec(QStringLiteral("update tag set elokeszit=0, nyomas=0, koteszet=0, alvall=0, anyag=0, niv=0, biv=0, "
                             "ford=0 where kod=97001"));
    ASSERT_TRUE(Szamol(9700).Sikeres());
    EXPECT_EQ(Oszlopok(97001), mentve);
    EXPECT_NE(mentve.section(u'|', 1), QStringLiteral("0")) << "the save costed the part";
    EXPECT_EQ(Ertek(QStringLiteral("select count(*) from taggepktg where tag=97001")), QStringLiteral("1"))
        << "untouched extras are kept";
}

// Part 97002 starts with palya 0, db 0 and fixpld false. Writing it takes palya from the 5 in
// maxoldal and db from the 1200 copies of calculation 9701, and sets fixpld.
TEST_F(FlexoSzerkeszto, ADigitalRollSaveTakesItsLanesAndTheCalculationsCopies)
{
    TFlexoTagPresenter sz(42);
    sz.P().TagBetoltes(97002);
    // Iras writes the part directly, without the questions of OkEllenorzes, so no script is
    // needed.
    sz.P().Iras();
    sz.P().Bezaras();
    EXPECT_EQ(Ertek(QStringLiteral("select concat_ws('|', palya, db, fixpld, maxoldal) from tag where kod=97002")),
              QStringLiteral("5|1200|t|5"));
}

// The part is a copy placed in calculation 9701 and given extra 7, which press 41 offers and press
// 47 does not. The change of press hides the extra at once, and the stored row goes with the
// write.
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
    // No window is present here to react to the changed field, so the presenter has to be told; in
    // the window test further down, setting the field is enough.
    sz.GepValtozott();
    EXPECT_TRUE(sz.Extrak().Lathatok().isEmpty());
    EXPECT_EQ(sz.Hengerek()->RecordCount(), 0);
    // The lane gap comes from press 47's master row, just as its empty cylinder list replaces the
    // two cylinders of 41.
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
    // The derived values: gap 320 / 4 - 76.3 = 3.7, labels a round 320 / 76.3 cut to 4, lanes 250
    // / 50 = 5 and needed roll width 3 x 50 = 150. The lane gap of the stored part is 0, so it
    // adds nothing.
    FlexoGeometria::TFlexoSzarmaztatott d = sz.Szarmaztatott();
    EXPECT_NEAR(d.Gap, 3.7, 1e-9);
    EXPECT_EQ(d.Futasprod, 4);
    EXPECT_EQ(d.Palyaszam, 5);
    EXPECT_EQ(d.Tekercsszel, 150);
    // The copies build on one another: the 5 lanes are copied first, so the roll width worked out
    // after it is 5 x 50 = 250 and not the earlier 150.
    sz.PalyaszamMasolas();
    sz.TekercsszelMasolas();
    sz.P().Tag()->FieldByName(QStringLiteral("henger"))->SetAsFloat(300);
    // On the 300 mm cylinder 300 / 76.3 = 3.93, which is cut to 3 labels a round.
    sz.FutasprodMasolas();
    EXPECT_EQ(sz.P().Egesz(QStringLiteral("palya")), 5);
    EXPECT_EQ(sz.P().Egesz(QStringLiteral("vagottx")), 250);
    EXPECT_EQ(sz.P().Egesz(QStringLiteral("prody")), 3);
    sz.P().Bezaras();
    // Technology 42 counts its lanes in maxoldal.
    TFlexoTagPresenter dig(42);
    dig.P().TagBetoltes(97002);
    dig.P().Tag()->FieldByName(QStringLiteral("vagottx"))->SetAsFloat(160);
    // 160 / 50 gives 3 whole lanes, which go into maxoldal here; the roll width then follows that
    // field and is 3 x 50 = 150.
    dig.PalyaszamMasolas();
    EXPECT_EQ(dig.P().Egesz(QStringLiteral("maxoldal")), 3);
    EXPECT_EQ(dig.Szarmaztatott().Tekercsszel, 150);
    dig.P().Bezaras();
}

// Here the form is really shown, offscreen, because isVisible on its items depends on the window
// being visible.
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
        // Looks an item up by name; a missing one is reported, but null is still returned and used
        // by the callers, so the names must match the form's.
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
        EXPECT_TRUE(static_cast<TcxCustomEdit*>(elem("edPapirnev"))->ReadOnly()) << "changed only through its picker";
        EXPECT_TRUE(static_cast<QCheckBox*>(elem("cbMontir"))->isChecked());
        if (c.tech == 40) {
            EXPECT_EQ(static_cast<TcxCustomEdit*>(elem("cbGep"))->Text(), QStringLiteral("Flexo 6"));
            // A machine chosen in the window brings its lane gap.
            f.Presenter().Tag()->FieldByName(QStringLiteral("gep"))->SetAsInteger(47);
            EXPECT_DOUBLE_EQ(f.Presenter().Szam(QStringLiteral("palyakoz")), 4.5);
            // Going back to press 41 brings its lane gap of 3, although the part was loaded with
            // 0. On 250 mm that leaves four lanes, as 250 / (50 + 3) is 4.7, where 0 would allow
            // five.
            f.Presenter().Tag()->FieldByName(QStringLiteral("gep"))->SetAsInteger(41);
            EXPECT_EQ(static_cast<QLabel*>(elem("lblPalyaszam"))->text(), QStringLiteral("4")) << "3 mm lane gap on 250 mm";
            EXPECT_TRUE(static_cast<QLabel*>(elem("lblGap"))->text().contains(u','))
                << "the program's number format, whatever the system's";
            static_cast<QPushButton*>(elem("btnTekercsszel"))->click();
            // The gap is counted once for each lane and not just between them: three lanes need 3
            // x 50 + 3 x 3 = 159.
            EXPECT_EQ(f.Presenter().Egesz(QStringLiteral("vagottx")), 3 * 50 + 3 * 3) << "with press 41's lane gap";
            // A cylinder of 0 makes OkClick ask; refused, it returns false and the window stays
            // open.
            f.Presenter().Tag()->FieldByName(QStringLiteral("henger"))->SetAsFloat(0);
            TDialogScript s;
            s.Expect(QStringLiteral("Nincs henger! Bezárja az ablakot?"), QStringLiteral("Nem"), TDialogScript::Exact);
            EXPECT_FALSE(f.OkClick());
            EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        }
        f.Presenter().Bezaras();
    }
}

// Follows a page as its host uses it: created through the registered builder, loaded and saved
// through the functions it puts into k, with the host told by a callback after a successful save.
TEST_F(FlexoSzerkeszto, AnEmbeddedPageAsksBeforeSavingThenLocksAndTellsTheHost)
{
    Regisztralas();
    // The cylinder of 1 provokes the question of the save, and the 30000 pieces are what the
    // calculation is expected to take over.
    Db().Exec(QStringLiteral("update tag set henger=1, db=30000 where kod=97001"));
    std::unique_ptr<TTervixQuery> munka(CreateTervixQuery(nullptr, QStringLiteral("select * from munka where kod=:kod"),
                                                          true, QStringLiteral("kod")));
    munka->SetUpdatingTable(QStringLiteral("munka"));
    munka->ParamByName(QStringLiteral("kod"))->SetAsInteger(9700);
    munka->Open();
    TTagTechFormKezelo k;
    int mentve = 0;
    // The callback counts the saves reported to the host; a refused save must not raise the count.
    ASSERT_TRUE(TagBeagyazas::Letrehozas(40, k, munka.get(), false, [&mentve](QObject*) { ++mentve; }, nullptr));
    EXPECT_EQ(k.Techkod, 40);
    ASSERT_TRUE(k.LayoutControll && k.dTag && k.MentesBtnClick && k.tagBetoltes && k.SetLezart);
    k.tagBetoltes(97001);
    k.dTag->FieldByName(QStringLiteral("megj"))->SetAsString(QStringLiteral("lapon"));
    // The handler structure gives out the layout; the form behind it is reached as the layout's
    // window.
    auto* f = qobject_cast<TFlexoTagForm*>(k.LayoutControll->window());
    ASSERT_TRUE(f);
    // The page is not shown, so isHidden is used: it tells what was hidden on purpose, here the
    // name and the cancel button, which an embedded page does without.
    EXPECT_TRUE(f->findChild<QWidget*>(QStringLiteral("lcNev"))->isHidden());
    EXPECT_TRUE(f->findChild<QWidget*>(QStringLiteral("btnMegsem"))->isHidden());
    {
        TDialogScript s;
        // An embedded page has no window of its own to close, so the same check ends in "Elmenti a
        // tagot?" where the dialog asks "Bezárja az ablakot?".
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
    // The cast keeps the comparison free of decimals in the stored number.
    EXPECT_EQ(Ertek(QStringLiteral("select pld::int from munka where kod=9700")), QStringLiteral("30000"))
        << "the flexo part's pieces become the calculation's copies";
    f->Presenter().Bezaras();
    // Puts the shared calculation and part back to the values other tests work with, above all the
    // 320 mm cylinder their gaps are calculated from.
    Db().Exec(QStringLiteral("update munka set pld=1 where kod=9700; update tag set henger=320, db=0 where kod=97001"));
}

// Switch 33 turns the converting machine on, with technology 63 in the flexo edition or at 5099
// and 62 otherwise. The product type items come with switch 38 or at 5099 and 6078, while the
// mirror print and mother roll items come with switch 38 alone.
TEST(FlexoKontrollok, CreationItemsBySwitchesAndInstallations)
{
    struct Eset {
        int kod;
        std::initializer_list<int> kapcsolok;
        bool flexo;
        int tekfel;
        bool termek, tukor;
        const char* kiszereles1;
    } esetek[] = {
        {100, {}, false, 0, false, false, "Darabolva"},
        {100, {33}, false, 62, false, false, "Darabolva"},
        {100, {33}, true, 63, false, false, "Darabolva"},
        {5099, {33}, false, 63, true, false, "Konfekcionálva"},
        {6078, {}, false, 0, true, false, "Konfekcionálva"},
        {100, {38}, false, 0, true, true, "Konfekcionálva"},
        {100, {33, 38}, true, 63, true, true, "Konfekcionálva"},
    };
    for (const Eset& c : esetek) {
        SCOPED_TRACE(QStringLiteral("%1 flexo %2 tekfel %3").arg(c.kod).arg(c.flexo).arg(c.tekfel).toStdString());
        TTechnologiak k{};
        for (int n : c.kapcsolok)
            k[n] = true;
        const TLetrehozasElemek e = LetrehozasBeallitas(TNyomdaProfil(c.kod, k), c.flexo);
        EXPECT_EQ(e.TekFelTechKod, c.tekfel);
        EXPECT_EQ(e.Lathato.value(QStringLiteral("lcTekfel")), c.tekfel != 0);
        for (const char* n : {"lcP1", "lcp2", "lcTermekCombo", "lcKiteritett", "lcFutasban", "lcMerolegesen"})
            EXPECT_EQ(e.Lathato.value(QLatin1String(n)), c.termek) << n;
        EXPECT_EQ(e.Lathato.value(QStringLiteral("lcTukor")), c.tukor);
        EXPECT_EQ(e.Lathato.value(QStringLiteral("lcAnyatekercs")), c.tukor);
        // The delivery kinds are a list whose position is the stored kind. The second entry
        // changes its wording with the product types, so the order must stay as it is.
        EXPECT_EQ(e.KiszerelesTipusok, (QStringList{QStringLiteral("Tekercsben"), QString::fromUtf8(c.kiszereles1),
                                                    QStringLiteral("Ívben")}));
    }
}

// Kind 0 is delivery in rolls, 1 cut or converted and 2 in sheets. Rolls show the core items and
// the quantity, kind 1 shows the welding instead of both, and sheets keep the quantity with a
// caption of its own.
TEST(FlexoKontrollok, TheDeliveryKindShowsItsItems)
{
    struct Eset {
        int tipus;
        bool duda, mennyiseg, hegesztes, felirat;
    } esetek[] = {{0, true, true, false, false}, {1, false, false, true, false}, {2, false, true, false, true}};
    for (const Eset& c : esetek) {
        SCOPED_TRACE(c.tipus);
        const TKiszerelesElemek e = KiszerelesBeallitas(c.tipus);
        for (const char* n : {"lcDudaParameter", "lcDudaKiszereles", "lctekmennytipus"})
            EXPECT_EQ(e.Lathato.value(QLatin1String(n)), c.duda) << n;
        EXPECT_EQ(e.Lathato.value(QStringLiteral("lcKiszerelesmennyiseg")), c.mennyiseg);
        EXPECT_EQ(e.Lathato.value(QStringLiteral("lcHegesztes")), c.hegesztes);
        EXPECT_EQ(e.TekmennyisegFelirat, c.felirat);
    }
    // Title made from a quantity: thousands are parted by a space, so 950 stays as it is and
    // 1234567 gets two.
    EXPECT_EQ(VerzioCimMennyisegbol(12000), QStringLiteral("12 000 pld"));
    EXPECT_EQ(VerzioCimMennyisegbol(950), QStringLiteral("950 pld"));
    EXPECT_EQ(VerzioCimMennyisegbol(1234567), QStringLiteral("1 234 567 pld"));
}

// The grid compares the calculation's sizes with those of the cliché set and the linked tools.
// Earlier tool links are deleted first, since they would add rows to the two expected.
TEST_F(FlexoSzerkeszto, TheCheckGridFollowsThePartAndItsTools)
{
    Db().Exec(QStringLiteral("delete from tagstanc where tag=97001"));
    TFlexoTagForm f(40, nullptr);
    f.TagBetoltes(97001);
    TClientDataSet* e = f.Szerkeszto().Ellenor();
    // Writes the current record, so a caller has to move to the wanted row first. The whole values
    // print without decimals: 50, not 50.0.
    const auto sor = [e] {
        return QStringLiteral("%1|%2|%3|%4|%5|%6|%7")
            .arg(e->FieldByName(QStringLiteral("tipus"))->AsString(), e->FieldByName(QStringLiteral("nev"))->AsString())
            .arg(e->FieldByName(QStringLiteral("x"))->AsFloat())
            .arg(e->FieldByName(QStringLiteral("y"))->AsFloat())
            .arg(e->FieldByName(QStringLiteral("palya"))->AsInteger())
            .arg(e->FieldByName(QStringLiteral("palyakoz"))->AsFloat())
            .arg(e->FieldByName(QStringLiteral("gap"))->AsFloat());
    };
    // The part's row and, for a flexo label, the row of its cliché set.
    ASSERT_EQ(e->RecordCount(), 2);
    e->First();
    EXPECT_EQ(sor(), QStringLiteral("kalk|Kalkuláció|76.3|50|3|0|3.7"));
    e->Next();
    EXPECT_EQ(sor(), QStringLiteral("klise|Klisé - Nincs megadva|0|0|0|0|0"));
    // The part's row follows every change of the part.
    f.Presenter().Tag()->FieldByName(QStringLiteral("palya"))->SetAsFloat(4);
    // With the cylinder at 300 and still four labels a round, the gap becomes 300 / 4 - 76.3 =
    // -1.3. A negative gap is shown as it is, which is how labels that do not fit are noticed.
    f.Presenter().Tag()->FieldByName(QStringLiteral("henger"))->SetAsFloat(300);
    // The grid was last read on the cliché row, so the part's row has to be found again by its
    // kind.
    e->Locate(QStringLiteral("tipus"), QStringLiteral("kalk"));
    EXPECT_EQ(sor(), QStringLiteral("kalk|Kalkuláció|76.3|50|4|0|-1.3"));
    // A tool linked through the cost list's tools tab gets its row.
    Db().Exec(QStringLiteral("insert into tagstanc (tag, szerszam) values (97001, 17)"));
    TKtgListaFrame* k = f.Presenter().KtgFrame();
    ASSERT_TRUE(k && k->OnSzerszamListaChanged);
    // The link was inserted behind the editor's back, so the event that the tools tab raises is
    // called by hand; it makes the grid read the links again.
    k->OnSzerszamListaChanged(k->btnSzerszamUj);
    ASSERT_EQ(e->RecordCount(), 3);
    ASSERT_TRUE(e->Locate(QStringLiteral("tipus"), QStringLiteral("szerszam")));
    // The tool's gap comes from its own plate: 320 / 4 - 50 = 30, with the size y, whereas the
    // part's row works with its x size.
    EXPECT_EQ(sor(), QStringLiteral("szerszam|Szerszám - 17. Stanc 76|76.3|50|3|3|30"));
    // The grid sits in the cost list's operations group.
    QWidget* csoport = f.findChild<QWidget*>(QStringLiteral("lcEllenor"));
    ASSERT_TRUE(csoport);
    EXPECT_TRUE(k->tabMuveletek->isAncestorOf(csoport));
    f.Presenter().Bezaras();
    Db().Exec(QStringLiteral("delete from tagstanc where tag=97001"));
}

// The drawing costs time, so it is made when its tab comes up and again when the part changes
// while the tab is shown.
TEST_F(FlexoSzerkeszto, TheRollPreviewIsDrawnWhileItsTabShows)
{
    TFlexoTagForm f(40, nullptr);
    f.resize(1300, 900);
    f.TagBetoltes(97001);
    f.show();
    EXPECT_TRUE(f.Kirakas().isNull()) << "nothing drawn while the operations tab shows";
    TKtgListaFrame* k = f.Presenter().KtgFrame();
    QWidget* lap = f.findChild<QWidget*>(QStringLiteral("lcKirakas"));
    ASSERT_TRUE(lap);
    k->tabOldal->setCurrentWidget(lap);
    ASSERT_FALSE(f.Kirakas().isNull());
    // A copy is kept, because the picture is replaced when the part changes and the two are
    // compared at the end.
    const QImage elso = f.Kirakas().copy();
    EXPECT_EQ(elso.pixelColor(0, 0), QColor(0x80, 0x80, 0x80)) << "the picture's background";
    EXPECT_EQ(elso.pixelColor(elso.width() / 2, elso.height() / 2), QColor(Qt::white)) << "the useful area";
    // The frames are found by colour and not by place, so the check holds whatever scale the
    // drawing gets: strong blue with hardly any red or green.
    int kek = 0;
    for (int y = 0; y < elso.height(); ++y)
        for (int x = 0; x < elso.width(); ++x) {
            const QColor c = elso.pixelColor(x, y);
            kek += c.blue() > 0x80 && c.red() < 0x40 && c.green() < 0x40;
        }
    EXPECT_GT(kek, 0) << "the labels' frames";
    // The arrows are a darker blue than the frames. The two ranges overlap a little above 0x80, so
    // this counts pixels of medium blue and does not tell the shapes apart.
    int nyil = 0;
    for (int y = 0; y < elso.height(); ++y)
        for (int x = 0; x < elso.width(); ++x) {
            const QColor c = elso.pixelColor(x, y);
            nyil += c.blue() >= 0x60 && c.blue() <= 0xA0 && c.red() < 0x30 && c.green() < 0x30;
        }
    EXPECT_GT(nyil, 0) << "the labels' direction arrows";
    // A wider roll is drawn again.
    f.Presenter().Tag()->FieldByName(QStringLiteral("vagottx"))->SetAsFloat(400);
    EXPECT_NE(f.Kirakas(), elso);
    f.Presenter().Bezaras();
}

// The converting machine of a part is stored in tekfeltag under the part's code, and its extras in
// taggepktg under the negated code, so -97001 keeps them apart from the printing press's extras of
// 97001.
TEST_F(FlexoSzerkeszto, TheRollFinishingMachineAndItsExtrasAreSavedWithThePart)
{
    Db().Exec(QStringLiteral("delete from tekfeltag; delete from taggepktg where tag=-97001"));
    // Switch 33 has to be on before the form is built, since the converting machine's frame is put
    // into the editor at construction.
    const TKapcsolok kapcsolok({33});
    TFlexoTagForm f(40, nullptr);
    auto* keret = f.findChild<TdmTekFelGep*>();
    ASSERT_TRUE(keret) << "switch 33 puts the converting machine into the editor";
    EXPECT_TRUE(f.findChild<QWidget*>(QStringLiteral("lcTekfelItem"))->isAncestorOf(keret));
    f.TagBetoltes(97001);
    EXPECT_EQ(keret->btnGep->text(), QStringLiteral("Gép hozzáadása"));
    // The same button adds and removes the machine, and its caption says which of the two comes
    // next.
    keret->GepClick();
    EXPECT_EQ(keret->btnGep->text(), QStringLiteral("Gép törlése"));
    ASSERT_EQ(keret->Adatok().Extrak().Lathatok().size(), 1);
    // Machine 61 offers the single extra 8, given to it in flxgepktg; marking it is not stored
    // until the part is written.
    keret->Adatok().Extrak().Jeloles(8, true);
    f.Presenter().Iras();
    EXPECT_EQ(Ertek(QStringLiteral("select string_agg(extrakod::text, ',') from taggepktg where tag=-97001")),
              QStringLiteral("8"));
    EXPECT_EQ(Ertek(QStringLiteral("select gep from tekfeltag where tag=97001")), QStringLiteral("61"));
    // Loaded again, the part shows its machine.
    f.TagBetoltes(97001);
    EXPECT_EQ(keret->btnGep->text(), QStringLiteral("Gép törlése"));
    f.Presenter().Bezaras();
    Db().Exec(QStringLiteral("delete from tekfeltag; delete from taggepktg where tag=-97001"));
}

// Calculation 9702 carries product type 5, whose formulas turn the finished size 100 x 60 with P =
// 10 into the unrolled size that the direction buttons copy into the part.
TEST_F(FlexoSzerkeszto, ProductTypeCaptionsDirectionsAndTheUnrolledDrawing)
{
    const TKapcsolok kapcsolok({38});
    std::unique_ptr<TTervixQuery> munka(CreateTervixQuery(nullptr, QStringLiteral("select * from munka where kod=:kod"),
                                                          true, QStringLiteral("kod")));
    munka->SetUpdatingTable(QStringLiteral("munka"));
    munka->ParamByName(QStringLiteral("kod"))->SetAsInteger(9702);
    munka->Open();
    TFlexoTagForm f(40, nullptr);
    f.SetMunkaDataSet(munka.get());
    f.TagBetoltes(97004);
    f.show();
    const auto elem = [&f](const char* Nev) {
        QWidget* w = f.findChild<QWidget*>(QLatin1String(Nev));
        EXPECT_TRUE(w) << Nev;
        return w;
    };
    for (const char* n : {"lcTermekCombo", "lcP1", "lcp2", "lcKiteritett", "lcTukor", "lcAnyatekercs"})
        EXPECT_TRUE(elem(n)->isVisible()) << n;
    EXPECT_EQ(static_cast<TcxCustomEdit*>(elem("cbTermektipus"))->Text(), QStringLiteral("Tasak"));
    EXPECT_EQ(static_cast<QLabel*>(elem("lblP1"))->text(), QStringLiteral("P:"));
    // The type uses its first parameter and not the second, so the second shows dashes for a
    // caption and is disabled.
    EXPECT_EQ(static_cast<QLabel*>(elem("lblP2"))->text(), QStringLiteral("--"));
    EXPECT_TRUE(elem("lcP1")->isEnabled());
    EXPECT_FALSE(elem("lcp2")->isEnabled());
    EXPECT_TRUE(elem("lcFutasban")->isEnabled()) << "direction 1: running direction only";
    EXPECT_FALSE(elem("lcMerolegesen")->isEnabled());
    EXPECT_DOUBLE_EQ(munka->FieldByName(QStringLiteral("mun_meretz2"))->AsFloat(), 7) << "kept while not edited";
    // Leaving the combo with the calculation in edit clears the unused parameter.
    munka->Edit();
    static_cast<TcxCustomEdit*>(elem("cbTermektipus"))->OnExit(nullptr);
    EXPECT_TRUE(munka->FieldByName(QStringLiteral("mun_meretz2"))->IsNull());
    // P is in use by the type, so its value of 10 is kept when the unused one is emptied.
    EXPECT_DOUBLE_EQ(munka->FieldByName(QStringLiteral("meretz"))->AsFloat(), 10);
    munka->Cancel();
    // 2*X+P = 210 across, Y+20 = 80 along the web.
    static_cast<QPushButton*>(elem("btnFutasban"))->click();
    EXPECT_EQ(f.Presenter().Szoveg(QStringLiteral("meretx")) + u'x' + f.Presenter().Szoveg(QStringLiteral("merety")),
              QStringLiteral("80x210"));
    // The button for this direction is disabled for the type, and click() does nothing on a
    // disabled button, so the editor's function is called instead.
    f.Szerkeszto().IranyGomb(false);
    EXPECT_EQ(f.Presenter().Szoveg(QStringLiteral("meretx")) + u'x' + f.Presenter().Szoveg(QStringLiteral("merety")),
              QStringLiteral("210x80"));
    // Delivery kind 1 reads "Konfekcionálva" with product types.
    auto* kisz = static_cast<TcxLookupComboBox*>(elem("cbKiszertipus"));
    // Switch 38 brings the product types, and with them the other wording of kind 1.
    EXPECT_EQ(kisz->TextOfKey(1), QStringLiteral("Konfekcionálva"));
    {
        TDialogScript s;
        // The text is read while the dialog is open and checked after it has closed, when its
        // controls may be gone.
        QString x;
        s.ExpectForm(QStringLiteral("TFLxKiteritettForm"), [&x](TForm* Ablak) {
            x = Ablak->findChild<QLineEdit*>(QStringLiteral("edKiteritettX"))->text();
            return mrCancel;
        });
        static_cast<QPushButton*>(elem("btnKiteritett"))->click();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        EXPECT_EQ(x, QStringLiteral("210"));
    }
    // The mirror print is stored with the part.
    static_cast<QCheckBox*>(elem("cbTukor"))->click();
    f.Presenter().Iras();
    EXPECT_EQ(Ertek(QStringLiteral("select tag_tukor from tag where kod=97004")), QStringLiteral("t"));
    f.Presenter().Bezaras();
}

// One form goes through the delivery kinds, winding directions and continuous printing; the fields
// are set on the dataset, and the form has to follow without being loaded again.
TEST_F(FlexoSzerkeszto, DeliveryKindWindingColoursRollDataAndContinuousPrinting)
{
    TFlexoTagForm f(40, nullptr);
    f.TagBetoltes(97001);
    f.show();
    const auto elem = [&f](const char* Nev) {
        QWidget* w = f.findChild<QWidget*>(QLatin1String(Nev));
        EXPECT_TRUE(w) << Nev;
        return w;
    };
    TDataSet* t = f.Presenter().Tag();
    // Delivered in rolls of 1000 copies from one lane of three: 80 m a roll,
    // 30 rolls for 30 000 pieces.
    EXPECT_TRUE(elem("lcDudaParameter")->isVisible());
    EXPECT_FALSE(elem("lcHegesztes")->isVisible());
    EXPECT_FALSE(elem("lblTekmennyiseg")->isVisible());
    EXPECT_EQ(static_cast<QLabel*>(elem("lblKTekPld"))->text(), QStringLiteral("1 000"));
    // A label takes 320 / 4 = 80 mm of the web, so 1000 copies from one lane run 80 m; 30 000
    // pieces at 1000 a roll make 30 rolls.
    EXPECT_EQ(static_cast<QLabel*>(elem("lblKTekM"))->text(), QStringLiteral("80"));
    EXPECT_EQ(static_cast<QLabel*>(elem("lblKTekDb"))->text(), QStringLiteral("30"));
    // Kind 1 hides both the core items and the quantity and shows the welding; kind 2 below brings
    // a quantity back without the core items.
    t->FieldByName(QStringLiteral("tag_kiszertipus"))->SetAsInteger(1);
    EXPECT_FALSE(elem("lcDudaParameter")->isVisible());
    EXPECT_FALSE(elem("lctekmennytipus")->isVisible());
    EXPECT_FALSE(elem("lcKiszerelesmennyiseg")->isVisible());
    EXPECT_TRUE(elem("lcHegesztes")->isVisible());
    t->FieldByName(QStringLiteral("tag_kiszertipus"))->SetAsInteger(2);
    EXPECT_TRUE(elem("lcKiszerelesmennyiseg")->isVisible());
    EXPECT_TRUE(elem("lblTekmennyiseg")->isVisible());
    EXPECT_FALSE(elem("lcHegesztes")->isVisible());
    // Printing A1 and delivery A3 belong to different winding groups.
    auto* nyomas = static_cast<TcxCustomEdit*>(elem("cbTekmod"));
    auto* kiszereles = static_cast<TcxCustomEdit*>(elem("cbTekmod2"));

    t->FieldByName(QStringLiteral("tekmod"))->SetAsString(QStringLiteral("A1"));
    t->FieldByName(QStringLiteral("tekmod2"))->SetAsString(QStringLiteral("A3"));
    EXPECT_EQ(nyomas->StyleColor(), QColor(0xFF, 0x80, 0x80));
    EXPECT_EQ(kiszereles->StyleColor(), QColor(0xFF, 0x80, 0x80));
    // Copies the printing direction into the delivery, A1 over A3; the two then agree and the
    // warning colour of both fields has no more reason.
    static_cast<QPushButton*>(elem("btnTekModMasol"))->click();
    EXPECT_EQ(t->FieldByName(QStringLiteral("tekmod2"))->AsString(), QStringLiteral("A1"));
    EXPECT_FALSE(kiszereles->StyleColor().isValid()) << "the normal colour again";
    // Continuous printing has no repeat to impose.
    static_cast<QCheckBox*>(elem("cbSzonyeg"))->click();
    EXPECT_TRUE(t->FieldByName(QStringLiteral("tag_szonyeg"))->AsBoolean());
    for (const char* n : {"btnAuto", "btnAuto1", "lcPrody"})
        EXPECT_FALSE(elem(n)->isEnabled()) << n;
    static_cast<QCheckBox*>(elem("cbSzonyeg"))->click();
    EXPECT_TRUE(elem("lcPrody")->isEnabled());
    // A part loaded by the presenter (the calculation editor's edit) is laid
    // out for its own delivery kind.
    Db().Exec(QStringLiteral("update tag set tag_kiszertipus=1, tag_szonyeg=true where kod=97004"));
    // The part is loaded through the presenter and not through the form, so the layout has to
    // follow a load it did not start itself.
    f.Presenter().TagBetoltes(97004);
    EXPECT_TRUE(elem("lcHegesztes")->isVisible());
    EXPECT_FALSE(elem("lcDudaParameter")->isVisible());
    EXPECT_FALSE(elem("btnAuto1")->isEnabled());
    Db().Exec(QStringLiteral("update tag set tag_kiszertipus=0, tag_szonyeg=false where kod=97004"));
    f.Presenter().Bezaras();
}

// The values are those of partner 77, reached from the part through calculation 9702 and its quote
// 2.
TEST_F(FlexoSzerkeszto, ThePartnerDefaultsButtonCopiesThemIntoThePart)
{
    TFlexoTagForm f(40, nullptr);
    f.TagBetoltes(97004);
    TDialogScript s;
    s.ExpectForm(QStringLiteral("TPartnerTekNyomForm"), [](TForm* Ablak) {
        // BeallitClick and OkClick are called one after the other as the user would press them.
        // The overwrite question is expected in the same script, so it may come while the dialog
        // is still open or after it.
        auto* d = static_cast<TPartnerTekNyomForm*>(Ablak);
        d->BeallitClick();
        d->OkClick();
        return mrOk;
    });
    s.Expect(QStringLiteral("Valóban felülírja a tag beállításait?"), QStringLiteral("Igen"), TDialogScript::Exact);
    f.findChild<QPushButton*>(QStringLiteral("btnPartnerTekNyom"))->click();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    TDataSet* t = f.Presenter().Tag();
    // The partner's tekmod goes into the delivery's tekmod2, not into the printing direction, and
    // the 500 pieces a roll come together with quantity type 1.
    EXPECT_EQ(QStringLiteral("%1|%2|%3|%4|%5")
                  .arg(t->FieldByName(QStringLiteral("tekmod2"))->AsString(),
                       t->FieldByName(QStringLiteral("fotojel"))->AsString())
                  .arg(t->FieldByName(QStringLiteral("dudakod"))->AsInteger())
                  .arg(t->FieldByName(QStringLiteral("tekmennytipus"))->AsInteger())
                  .arg(t->FieldByName(QStringLiteral("tekmennyiseg"))->AsFloat()),
              QStringLiteral("A4|J|3|1|500"));
    f.Presenter().Bezaras();
}

// One click has to do several things in order: store the calculation's pending edit, save the
// part, cost, read the calculation again, tell the quote editor and show the sheet. The checks
// below cover each of them.
TEST_F(FlexoSzerkeszto, KalklapSavesTheCalculationsEditsCostsAndPreviewsTheSheet)
{
    std::unique_ptr<TTervixQuery> munka(CreateTervixQuery(nullptr, QStringLiteral("select * from munka where kod=:kod"),
                                                          true, QStringLiteral("kod")));
    munka->SetUpdatingTable(QStringLiteral("munka"));
    munka->ParamByName(QStringLiteral("kod"))->SetAsInteger(9702);
    munka->Open();
    TFlexoTagForm f(40, nullptr);
    f.SetMunkaDataSet(munka.get());
    f.TagBetoltes(97004);
    // kottipus is changed but not posted, so finding the 3 in the table shows that the click
    // stored the pending edit itself.
    munka->Edit();
    munka->FieldByName(QStringLiteral("kottipus"))->SetAsInteger(3);
    // Registered before the click, because the sheet is previewed inside it; the object stands in
    // for the window and counts.
    TElonezet elonezet;
    // The quote editor hears of the costing with the calculation row read again.
    QStringList osszesito;
    // The hook notes what the row held at the moment of the call. Comparing that with the table
    // shows that the row had been read again before the quote editor was told.
    QuotesHooks.AjanlatOsszesitoFrissitesProc = [&osszesito](TDataSet* Munka) {
        osszesito << Munka->FieldByName(QStringLiteral("kod"))->AsString() + QLatin1Char('|')
                         + Munka->FieldByName(QStringLiteral("nyomas"))->AsString();
    };
    const TMentesEredmeny e = f.KalklapClick();
    // The lambda refers to a local list, so the hook is emptied as soon as the click is over.
    QuotesHooks.AjanlatOsszesitoFrissitesProc = nullptr;
    EXPECT_EQ(osszesito, QStringList{QStringLiteral("9702|") + Ertek(QStringLiteral("select nyomas from munka where kod=9702"))});
    EXPECT_TRUE(e.Kalkulalva) << e.Hibak.join(u'\n').toStdString();
    EXPECT_EQ(elonezet.Hivasok, 1);
    EXPECT_GT(elonezet.Oldalak, 0);
    EXPECT_EQ(Ertek(QStringLiteral("select kottipus from munka where kod=9702")), QStringLiteral("3"));
    EXPECT_NE(Ertek(QStringLiteral("select nyomas from tag where kod=97004")), QStringLiteral("0"));
    // Browse state shows that the edit was closed, so the host can go on using its dataset.
    EXPECT_EQ(munka->State(), dsBrowse);
    EXPECT_EQ(munka->FieldByName(QStringLiteral("nyomas"))->AsString(),
              Ertek(QStringLiteral("select nyomas from munka where kod=9702")))
        << "the calculation row shows what the costing wrote";
    f.Presenter().Bezaras();
    RKalkLap::KalkLapFelszabaditas();
}

// The title and the sheet button appear unless the host asks for them to be hidden; lcKivitel
// additionally needs installation 375 and technology 40.
TEST_F(FlexoSzerkeszto, AnEmbeddedPageShowsTheCalculationsItemsUnlessHidden)
{
    Regisztralas();
    std::unique_ptr<TTervixQuery> munka(CreateTervixQuery(nullptr, QStringLiteral("select * from munka where kod=:kod"),
                                                          true, QStringLiteral("kod")));
    munka->SetUpdatingTable(QStringLiteral("munka"));
    munka->ParamByName(QStringLiteral("kod"))->SetAsInteger(9702);
    munka->Open();
    struct Eset {
        int kod, tech;
        bool rejt;
        bool cim, kivitel;
    } esetek[] = {
        {375, 40, false, true, true},
        {375, 40, true, false, false},
        {375, 43, false, true, false},
        {100, 40, false, true, false},
    };
    for (const Eset& c : esetek) {
        SCOPED_TRACE(QStringLiteral("%1/%2 rejt %3").arg(c.kod).arg(c.tech).arg(c.rejt).toStdString());
        // Lives for one round of the loop, so each page is built under its own installation code
        // and the earlier one is back afterwards.
        const TNyomdaKod kod(c.kod);
        TTagTechFormKezelo k;
        ASSERT_TRUE(TagBeagyazas::Letrehozas(c.tech, k, munka.get(), c.rejt, [](QObject*) {}, nullptr));
        auto* f = qobject_cast<TFlexoTagForm*>(k.LayoutControll->window());
        ASSERT_TRUE(f);
        EXPECT_EQ(!f->findChild<QWidget*>(QStringLiteral("lcVerzioCim"))->isHidden(), c.cim);
        EXPECT_EQ(!f->findChild<QWidget*>(QStringLiteral("btnKalklap"))->isHidden(), c.cim);
        EXPECT_EQ(!f->findChild<QWidget*>(QStringLiteral("lcKivitel"))->isHidden(), c.kivitel);
        // The page is destroyed before the next is built, while the calculation's dataset it was
        // given is still open.
        delete f;
    }
    // 995: leaving the ordered quantity names an untitled version by it.
    const TNyomdaKod kod(995);
    TTagTechFormKezelo k;
    ASSERT_TRUE(TagBeagyazas::Letrehozas(40, k, munka.get(), false, [](QObject*) {}, nullptr));
    auto* f = qobject_cast<TFlexoTagForm*>(k.LayoutControll->window());
    k.tagBetoltes(97004);
    // Leaving the quantity is called directly. The title is empty, so it is filled from the
    // ordered 30 000; a title the user has given, as "Saját" below, is left alone.
    f->RendeltElhagyva();
    EXPECT_EQ(munka->FieldByName(QStringLiteral("cim"))->AsString(), QStringLiteral("30 000 pld"));
    munka->FieldByName(QStringLiteral("cim"))->SetAsString(QStringLiteral("Saját"));
    f->RendeltElhagyva();
    EXPECT_EQ(munka->FieldByName(QStringLiteral("cim"))->AsString(), QStringLiteral("Saját"));
    // The titles were set in the open edit and are not to reach the table, so the edit is dropped
    // before the page is closed.
    munka->Cancel();
    f->Presenter().Bezaras();
    delete f;
}

// The list of presses is a query opened on loading, so a press added to the table shows after the
// notification has made the editor open it again.
TEST_F(FlexoSzerkeszto, AMachineMasterChangeReopensThePresses)
{
    TFlexoTagForm f(40, nullptr);
    f.TagBetoltes(97001);
    const int elotte = f.Presenter().Gep()->RecordCount();
    Db().Exec(QStringLiteral("insert into gep (kod, nev, techkod) values (49, 'Flexo 3', 40)"));
    TervixFormDevExUnit::GlobalErtesitesList()->Execute(seKalkgeptorzs, QVariant());
    EXPECT_EQ(f.Presenter().Gep()->RecordCount(), elotte + 1);
    f.Presenter().Bezaras();
    // Press 49 is removed again, since it would lengthen the press list of other tests.
    Db().Exec(QStringLiteral("delete from gep where kod=49"));
}

}  // namespace

namespace {

// The current record of the check grid as kind, name, x, y, lanes, lane gap and gap; the caller
// locates the row first.
QString EllenorSor(TClientDataSet* e)
{
    return QStringLiteral("%1|%2|%3|%4|%5|%6|%7")
        .arg(e->FieldByName(QStringLiteral("tipus"))->AsString(), e->FieldByName(QStringLiteral("nev"))->AsString())
        .arg(e->FieldByName(QStringLiteral("x"))->AsFloat())
        .arg(e->FieldByName(QStringLiteral("y"))->AsFloat())
        .arg(e->FieldByName(QStringLiteral("palya"))->AsInteger())
        .arg(e->FieldByName(QStringLiteral("palyakoz"))->AsFloat())
        .arg(e->FieldByName(QStringLiteral("gap"))->AsFloat());
}

// The register's openers of one test, unassigned when it ends.
struct TKlisesetHivasok {
    // The lambdas of the test refer to its local variables, so the three hooks are emptied even
    // when an ASSERT ends the test early.
    ~TKlisesetHivasok()
    {
        ProductionHooks.UjKlisesetProc = nullptr;
        ProductionHooks.KlisesetValasztasProc = nullptr;
        ProductionHooks.KlisesetMegtekintesProc = nullptr;
    }
};

}  // namespace

// Goes through the life of a part's cliché set: equal to the part, picked with and without taking
// its values over, removed, newly made, locked, gone from the register, and different when the
// part is loaded.
TEST_F(FlexoSzerkeszto, TheClicheRowComparesTheSetAndItsButtonsStoreTheCode)
{
    // Set 5 equals the golden part, set 6 differs in the lanes alone (4 against 3) and set 7 in
    // the x size alone (80 against 76.3), so each message can name one difference.
    Db().Exec(QStringLiteral(
        "insert into kliseset (kset_kod, kset_nev, kset_x, kset_y, kset_palya, kset_palyakoz, kset_prod, kset_klisey)"
        " values (5, 'Alap', 76.3, 50, 3, 0, 4, 320), (6, 'Négy pálya', 76.3, 50, 4, 0, 4, 320),"
        " (7, 'Új', 80, 50, 3, 0, 4, 320);"
        "update tag set tag_klisesetkod=5 where kod=97001"));
    TKlisesetHivasok hivasok;
    TFlexoTagForm f(40, nullptr);
    {
        TDialogScript s;  // the part equals its set: nothing is said
        f.TagBetoltes(97001);
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    auto* edit = f.findChild<TcxTextEdit*>(QStringLiteral("edKliseset"));
    ASSERT_TRUE(edit);
    // KliseGomb and ClickButton go by position, so the order new, pick, info, delete is part of
    // what the rest of the test relies on.
    ASSERT_EQ(edit->ButtonCount(), 4);
    QStringList feliratok;
    for (int i = 0; i < 4; ++i)
        feliratok << edit->Button(i)->Caption();
    EXPECT_EQ(feliratok.join(u'|'), QStringLiteral("Új garnitúra|Kiválaszt|Info|Törlés"));
    EXPECT_EQ(edit->Text(), QStringLiteral("Alap"));
    TClientDataSet* e = f.Szerkeszto().Ellenor();
    ASSERT_TRUE(e->Locate(QStringLiteral("tipus"), QStringLiteral("klise")));
    EXPECT_EQ(EllenorSor(e), QStringLiteral("klise|Klisé - Alap|76.3|50|3|0|30"))
        << "the set's gap: 320 / 4 - 50";
    TDataSet* t = f.Presenter().Tag();
    const auto mezo = [t](const char* n) { return t->FieldByName(QLatin1String(n))->AsString(); };

    // A set of four lanes picked from the register: taking its values over.
    int kezdo = -1;
    // Stands for the register's picker: it notes the code it was opened on and returns set 6. The
    // question that follows puts the part's value first and the set's second, 3 <> 4.
    ProductionHooks.KlisesetValasztasProc = [&kezdo](int& Kod, TDataSet*) {
        kezdo = Kod;
        Kod = 6;
        return true;
    };
    {
        TDialogScript s;
        s.Expect(QStringLiteral("A klisé garnitúra és a tag paraméterei nem egyeznek. \nPályaszám: 3 <> 4\n"
                                "Módosítja a tag beállításait?"),
                 QStringLiteral("Igen"), TDialogScript::Exact);
        edit->ClickButton(1);
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(kezdo, 5) << "the picker starts at the part's set";
    // Accepting stores the code and also writes the set's 4 lanes into the part, which is why the
    // next comparison starts from 4.
    EXPECT_EQ(mezo("tag_klisesetkod") + "|" + mezo("palya"), QStringLiteral("6|4"));
    EXPECT_EQ(edit->Text(), QStringLiteral("Négy pálya"));
    ASSERT_TRUE(e->Locate(QStringLiteral("tipus"), QStringLiteral("klise")));
    EXPECT_EQ(EllenorSor(e), QStringLiteral("klise|Klisé - Négy pálya|76.3|50|4|0|30"));

    // Back to the first set without taking it over: the mismatch is reported.
    ProductionHooks.KlisesetValasztasProc = [](int& Kod, TDataSet*) {
        Kod = 5;
        return true;
    };
    {
        TDialogScript s;
        // The question is matched by a part of its text, as the full wording was checked above.
        // Refusing it leads to the second message, which merely reports the difference.
        s.Expect(QStringLiteral("Pályaszám: 4 <> 3\nMódosítja"), QStringLiteral("Nem"));
        s.Expect(QStringLiteral("A klisé garnitúra és a tag paraméterei nem egyeznek!\nPályaszám: 4 <> 3"),
                 QStringLiteral("OK"), TDialogScript::Exact);
        edit->ClickButton(1);
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // The code of the set is stored although its values were refused, so a part may stay linked to
    // a set that differs from it.
    EXPECT_EQ(mezo("tag_klisesetkod") + "|" + mezo("palya"), QStringLiteral("5|4"));

    // "Törlés" empties the row; "Új garnitúra" stores the register's new set
    // made for the calculation's customer.
    {
        TDialogScript s;
        // Deleting asks nothing and writes 0, not null; the cliché row stays in the grid and shows
        // that no set is given.
        edit->ClickButton(3);
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(mezo("tag_klisesetkod"), QStringLiteral("0"));
    EXPECT_EQ(edit->Text(), QString());
    ASSERT_TRUE(e->Locate(QStringLiteral("tipus"), QStringLiteral("klise")));
    EXPECT_EQ(EllenorSor(e), QStringLiteral("klise|Klisé - Nincs megadva|0|0|0|0|0"));
    EXPECT_EQ(e->RecordCount(), 2) << "one cliché row beside the calculation's";
    int partner = -2;
    TDataSet* reszlet = nullptr;
    // The register gets the calculation's customer and the part's dataset, from which it can make
    // the new set, and returns the new code through the reference.
    ProductionHooks.UjKlisesetProc = [&](int& Kod, int Partner, TDataSet* Tag) {
        partner = Partner;
        reszlet = Tag;
        Kod = 6;
        return true;
    };
    edit->ClickButton(0);
    EXPECT_EQ(partner, TervixCommonTools::MunkaPartnerKod(9700));
    EXPECT_EQ(reszlet, t);
    EXPECT_EQ(mezo("tag_klisesetkod"), QStringLiteral("6"));
    EXPECT_EQ(edit->Text(), QStringLiteral("Négy pálya"));

    // A locked editor only shows the set.
    int megtekintett = 0;
    ProductionHooks.KlisesetMegtekintesProc = [&megtekintett](int Kod) { megtekintett = Kod; };
    f.Presenter().SetLezart(true);
    // The hooks are still assigned, so a button that worked despite the lock would show: picking
    // would store 5 and deleting 0. The function is called directly, without the buttons.
    for (int gomb : {0, 1, 3})
        f.Szerkeszto().KliseGomb(gomb);
    EXPECT_EQ(mezo("tag_klisesetkod"), QStringLiteral("6"));
    f.Szerkeszto().KliseGomb(2);
    EXPECT_EQ(megtekintett, 6);
    f.Presenter().Bezaras();

    // A set that is gone, and a set that differs, on loading.
    Db().Exec(QStringLiteral("update tag set tag_klisesetkod=99 where kod=97001"));
    TFlexoTagForm g(40, nullptr);
    {
        TDialogScript s;
        g.TagBetoltes(97001);
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    auto* gedit = g.findChild<TcxTextEdit*>(QStringLiteral("edKliseset"));
    EXPECT_EQ(gedit->Text(), QStringLiteral("Ismeretlen garnitúra!"));
    ASSERT_TRUE(g.Szerkeszto().Ellenor()->Locate(QStringLiteral("tipus"), QStringLiteral("klise")));
    g.Presenter().Bezaras();
    Db().Exec(QStringLiteral("update tag set tag_klisesetkod=7 where kod=97001"));
    {
        TDialogScript s;
        // A difference found on loading is reported with OK and changes nothing, in contrast to
        // the picker, which offers to take the values over. The numbers are written with a decimal
        // comma.
        s.Expect(QStringLiteral("A klisé garnitúra és a tag paraméterei nem egyeznek!\nTermék x: 76,3 <> 80"),
                 QStringLiteral("OK"), TDialogScript::Exact);
        g.TagBetoltes(97001);
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(gedit->Text(), QStringLiteral("Új"));
    g.Presenter().Bezaras();
    // The link is removed from the golden part together with the sets, as a part left linked to a
    // deleted set would show it as unknown in later tests.
    Db().Exec(QStringLiteral("update tag set tag_klisesetkod=null where kod=97001; delete from kliseset"));
}

TEST(FlexoKontrollok, TheTablesStandSideBySideOrStackedOrOnTabs)
{
    using E = TTablazatElrendezes;
    const struct {
        bool kapcsolo;
        int magassag;
        E mod;
    } esetek[] = {{false, 2000, E::EgymasMellett}, {false, 500, E::EgymasMellett}, {true, 750, E::EgymasAlatt},
                  {true, 749, E::Fulek},           {true, 0, E::Fulek}};
    // The switch decides first: without it the height plays no role. With it 750 is the lowest
    // height for stacking, and 749 already goes to tabs.
    for (const auto& c : esetek)
        EXPECT_EQ(TablazatElrendezes(c.kapcsolo, c.magassag), c.mod) << c.kapcsolo << " " << c.magassag;
}

// The tables are moved between the layout and the tabs while the window is resized, in both
// directions, so the test also makes sure that they come back out of the tabs.
TEST_F(FlexoSzerkeszto, TheTablesFollowTheLayoutsHeightWithSwitch38)
{
    TKapcsolok kapcsolok{38};
    TFlexoTagForm f(40, nullptr);
    f.TagBetoltes(97001);
    f.resize(1300, 1000);
    f.show();
    QWidget* szinek = f.findChild<QWidget*>(QStringLiteral("lcSzinekHely"));
    QWidget* kasir = f.findChild<QWidget*>(QStringLiteral("lcKasirHely"));
    // The window's height includes more than the layout, so the layout's own height is checked
    // first; if it missed the limit of 750, the checks after it would say nothing.
    ASSERT_GT(f.LayoutControll->height(), 749);
    EXPECT_EQ(f.TablazatokAllasa(), TTablazatElrendezes::EgymasAlatt);
    EXPECT_TRUE(szinek->isVisible() && kasir->isVisible());
    // Both positions are mapped to the form, because the two tables may have different parents and
    // their own coordinates could not be compared.
    EXPECT_GT(kasir->mapTo(&f, QPoint()).y(), szinek->mapTo(&f, QPoint()).y()) << "the laminate under the inks";

    // As low as the window goes: the tables alone do not hold it up.
    f.resize(1300, 400);
    ASSERT_LE(f.LayoutControll->height(), 749);
    EXPECT_EQ(f.TablazatokAllasa(), TTablazatElrendezes::Fulek);
    auto* fulek = f.findChild<QTabWidget*>(QStringLiteral("tabTablazatok"));
    ASSERT_TRUE(fulek);
    EXPECT_TRUE(fulek->isVisible());
    ASSERT_EQ(fulek->count(), 2);
    // The tabs hold the same places the tables had before, inks first, so the panels keep their
    // state when they move.
    EXPECT_TRUE(fulek->widget(0)->isAncestorOf(szinek));
    EXPECT_TRUE(fulek->widget(1)->isAncestorOf(kasir));
    EXPECT_TRUE(f.SzinPanel->isVisible());
    fulek->setCurrentIndex(1);
    EXPECT_TRUE(f.KasirPanel->isVisible());
    // A hidden table has no tab.
    f.SetElemLathato(QStringLiteral("lcflxKasir"), false);
    EXPECT_FALSE(fulek->isTabVisible(1));
    EXPECT_TRUE(fulek->isTabVisible(0));
    f.SetElemLathato(QStringLiteral("lcflxKasir"), true);

    f.resize(1300, 1000);
    EXPECT_EQ(f.TablazatokAllasa(), TTablazatElrendezes::EgymasAlatt);
    EXPECT_FALSE(fulek->isVisible());
    EXPECT_TRUE(szinek->isVisible() && kasir->isVisible());
    // Being visible is not enough: the place must also have left the tab widget, which is hidden
    // now.
    EXPECT_FALSE(fulek->isAncestorOf(szinek));
    f.Presenter().Bezaras();
}

// The counterpart without switch 38: at 700 the tables would go to tabs with it, but here they
// stay side by side, and the tab widget is not even created.
TEST_F(FlexoSzerkeszto, WithoutSwitch38TheTablesStandSideBySide)
{
    TFlexoTagForm f(40, nullptr);
    f.TagBetoltes(97001);
    f.resize(1300, 700);
    f.show();
    EXPECT_EQ(f.TablazatokAllasa(), TTablazatElrendezes::EgymasMellett);
    EXPECT_FALSE(f.findChild<QTabWidget*>(QStringLiteral("tabTablazatok")));
    QWidget* szinek = f.findChild<QWidget*>(QStringLiteral("lcSzinekHely"));
    QWidget* kasir = f.findChild<QWidget*>(QStringLiteral("lcKasirHely"));
    EXPECT_GT(kasir->mapTo(&f, QPoint()).x(), szinek->mapTo(&f, QPoint()).x());
    EXPECT_EQ(kasir->mapTo(&f, QPoint()).y(), szinek->mapTo(&f, QPoint()).y());
    f.Presenter().Bezaras();
}

}  // namespace test_flexotagform
