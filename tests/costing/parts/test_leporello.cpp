// The continuous part editors on the engine's leporello job: a new part's
// defaults, the finishing options a press allows, the lanes with their width
// proposal and the lane dialog's width check (whose "Mégsem" always leaves),
// the customer variant's paper and inks, and the ink row dialog by kind.
#include "costing/parts/leporellotag.h"
#include "costing/parts/ltekercstag.h"
#include "costing/parts/ujszitatag.h"

#include "costing/editor/setpapir.h"
#include "costing/engine/gyekdatamodule.h"
#include "costing/engine/kalkulacioinit.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"
#include "platform/gui/dialogs.h"
#include "tests/costing/engine/kalkdbsuite.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <memory>
#include "hooks/interfaceshooks.h"
#include "platform/core/utf8.h"

namespace test_leporello {

namespace {

using TervixCommonTools::Nyomda;
using namespace TagSzerkeszto;

// A control of a window by its object name.
template <class T = QWidget>
T* W(QObject* Ablak, const char* Nev)
{
    // A missing control is recorded as a failure under its name and null comes back, so a caller
    // that goes on has to check it.
    T* w = Ablak->findChild<T*>(QLatin1String(Nev));
    EXPECT_TRUE(w) << Nev;
    return w;
}
bool Rejtett(QObject* Ablak, const char* Nev)
{
    QWidget* w = W(Ablak, Nev);
    // isHidden is asked because most windows here are never shown, and isVisible would be false
    // for each child of such a window. A missing control counts as not hidden.
    return w && w->isHidden();
}
void Nyom(QObject* Ablak, const char* Nev)
{
    if (auto* b = W<QAbstractButton>(Ablak, Nev))
        b->click();
}

// The leporello job (press 31, part 99001 on two lanes), a job of two
// parts without lanes or inks (99002 of technology 12, 99003 of 14), a second press of
// the technology (32: rolls 100 to 500 mm, options 1 and 4 only), a press of
// the customer variant (41: options 1 to 4) and the ink master.
class Leporello : public kalkteszt::KalkDbSuite {
public:
    static void SetUpTestSuite()
    {
        KalkDbSuite::SetUpTestSuite();
        // The golden rows go in first, since the statements after them change press 31 and
        // delivery mode 1, which have to exist by then.
        Db().ExecFile(QStringLiteral("tests/costing/engine/golden/leporello.sql"));
        // Some rows differ in just the point a test needs: press 32 is the default and has the
        // delivery modes 2 and 3, press 42 is inactive, the ink "Arany" has no article number. Of
        // the partner inks one is shared (partner -1), one belongs to partner 7, one to partner 8,
        // and one of partner 7 is inactive.
        Db().Exec(QStringLiteral(
            "update gep set techkod=12 where kod=31;"
            "insert into gep (kod, nev, techkod, maxx, minx, alap) values (32, 'Keskeny', 12, 500, 100, true),"
            " (41, 'LDB', 14, 0, 0, false), (42, 'Régi', 14, 0, 0, false);"
            "update gep set aktiv=false where kod=42;"
            "insert into levezetes (kod, gep, nev) values (2, 32, 'Tekercs'), (3, 32, 'Hajtogatott'),"
            " (4, 41, 'Hajtogatott');"
            "update levezetes set gep=31 where kod=1;"
            "insert into leporellobeig (gep, beigkod, lehet) values (32, 1, true), (32, 2, false), (32, 4, true),"
            " (41, 1, true), (41, 2, true), (41, 3, true), (41, 4, true), (41, 6, false);"
            "insert into munka (kod, ajanlat, taska, cim, pld, arfolyam) values (9901, 1, -1, 'próba', 1000, 1);"
            "insert into tag (kod, munka, techkod, gep, meretx, ivpalya, lep5, lep6, levezetes, oldal, maxoldal, db,"
            " hajtascoll) values (99002, 9901, 12, 31, 240, 2, false, false, 1, 2, 2, 1, 12),"
            " (99003, 9901, 14, 41, 210, 1, true, true, 4, 2, 2, 1, 12);"
            "insert into szfestek (kod, nev, ar, minimum, terulet, vqnx_kzwcikkszam) values"
            " (1, 'Fekete', 1200, 2, 1.5, 'K-1'), (2, 'Arany', 5000, 1, 2, null);"
            "insert into partszin (id, partner, szin, gm2, minimum, ar, x_aktiv, vqnx_kzwcikkszam) values"
            " (501, -1, 'Közös kék', 1.1, 1, 900, true, null), (502, 7, 'Saját zöld', 1.2, 2, 950, true, 'Z-7'),"
            " (503, 8, 'Másik piros', 1.3, 3, 990, true, null), (504, 7, 'Régi sárga', 1.4, 4, 999, false, null);"
            "insert into dev (dev, nev, arfolyam) values ('EUR', 'euró', 400);"));
        // These globals are set before the engine is initialised. They outlive the suite, so
        // TearDownTestSuite puts them back to 0.
        Nyomda.kod = 100;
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
    static std::unique_ptr<TTervixQuery> Munka()
    {
        std::unique_ptr<TTervixQuery> m(
            CreateTervixQuery(nullptr, L("select * from munka where kod=:kod"), true, L("kod")));
        m->ParamByName(L("kod"))->SetAsInteger(9900);
        m->Open();
        return m;
    }
    static int Sorok(const char* Tabla, int Tag)
    {
        return Db().QueryValue(QStringLiteral("select count(*) from %1 where tag=%2").arg(QLatin1String(Tabla)).arg(Tag))
            .toInt();
    }
    static QString Ertek(const QString& Sql) { return Db().QueryValue(Sql); }
};

TEST_F(Leporello, ANewContinuousPartStartsWithTwoPagesAndATwelveInchFold)
{
    auto munka = Munka();
    TTagSzerkesztoAlap p(LeporelloTag::Leiras());
    p.SetMunka(munka.get());
    ASSERT_TRUE(p.UjTagLetrehozas(1)) << "no paper is asked for: the lanes carry the papers";
    const int kod = p.TagKod();
    p.Bezaras();
    // Press 32 is the default press; its first delivery mode is 2.
    EXPECT_EQ(Ertek(QStringLiteral("select concat_ws('|', techkod, gep, oldal, maxoldal, hajtascoll::int, vagas::int,"
                                   " ivesar, levezetes) from tag where kod=%1")
                        .arg(kod)),
              L("12|32|2|2|12|1|f|2"));
    EXPECT_EQ(Sorok("tagpapir", kod), 0);
    // The database is shared by the suite, so the new part is removed and later tests find only
    // the parts they know.
    Db().Exec(QStringLiteral("delete from tag where kod=%1").arg(kod));
}

TEST_F(Leporello, OkSavesThePartAndItsLanesAndCostsItAsTheEngineDoes)
{
    auto munka = Munka();
    TTagSzerkesztoAlap p(LeporelloTag::Leiras());
    p.SetMunka(munka.get());
    p.TagBetoltes(99001);
    p.Tag()->FieldByName(L("megj"))->SetAsString(L("mentve"));
    TTervixQuery* lap = p.Adat(L("TagPapir"));
    ASSERT_EQ(lap->RecordCount(), 2);
    const TMentesEredmeny e = p.Mentes(false);
    // Saving and costing are reported apart: a part can be saved and still fail its costing, as
    // the help button test shows. Mentve is therefore the condition for going on, and Kalkulalva a
    // check of its own with the error texts as its message.
    ASSERT_TRUE(e.Mentve);
    EXPECT_TRUE(e.Kalkulalva) << e.Hibak.join(u'\n').toStdString();
    p.Bezaras();
    EXPECT_EQ(Ertek("select megj from tag where kod=99001"), L("mentve"));
    // The hand-costed columns of the part and its lanes.
    const QStringList vart = Db().QueryRows(QStringLiteral(
        "select tabla, kulcs, oszlop, ertek from test_vart where tabla in ('tag', 'tagpapir') order by 1, 2, 3"));
    // Without expected rows the loop below would check nothing and pass.
    ASSERT_FALSE(vart.isEmpty());
    for (const QString& s : vart) {
        const QStringList c = s.split(u'|');
        // Each row is split into table, key, column and value, and the saved column is read back
        // by these names. The tolerance of 1e-6 absorbs the rounding of floating point numbers,
        // not a different result.
        EXPECT_NEAR(Db().QueryValue(QStringLiteral("select %1 from %2 where kod=%3").arg(c[2], c[0], c[1])).toDouble(),
                    c[3].toDouble(), 1e-6)
            << s.toStdString();
    }
}

TEST_F(Leporello, ThePressDecidesTheFinishingOptionsAndTheDeliveryMode)
{
    // Options 2, 3 and 5 ticked on press 32 (options 1 and 4 only) are
    // hidden and cleared; mode 1 is not one of its modes: the first is taken.
    Db().Exec("update tag set gep=32, lep1=true, lep2=true, lep3=true, lep5=true, levezetes=1 where kod=99002");
    auto munka = Munka();
    TLTekercstagForm f;
    f.SetMunkaDataSet(munka.get());
    f.TagBetoltes(99002);
    ASSERT_TRUE(f.GepRendben());
    EXPECT_TRUE(f.BeigLathato(1) && f.BeigLathato(4));
    EXPECT_FALSE(f.BeigLathato(2) || f.BeigLathato(3) || f.BeigLathato(5));
    // Hiding takes the quantity field along with the tick box, so no number can be typed for an
    // option the press lacks.
    EXPECT_TRUE(Rejtett(&f, "cbLep3") && Rejtett(&f, "edLep3db") && Rejtett(&f, "cbLep5") && Rejtett(&f, "edLep5db"));
    EXPECT_FALSE(Rejtett(&f, "cbLep1") || Rejtett(&f, "cbLep4"));
    EXPECT_EQ(W<QAbstractButton>(&f, "cbLep2")->text(), L("Riccelés"));
    TDataSet* t = f.Presenter().Tag();
    // Option 1 was ticked and is allowed, so it must survive: only the ticks of hidden options are
    // cleared.
    EXPECT_TRUE(t->FieldByName(L("lep1"))->AsBoolean());
    for (const char* m : {"lep2", "lep3", "lep5"})
        EXPECT_FALSE(t->FieldByName(QLatin1String(m))->AsBoolean()) << m;
    EXPECT_EQ(t->FieldByName(L("levezetes"))->AsInteger(), 2);

    // Press 31 allows option 3: it comes back; the mode 2 of press 32 is not
    // one of press 31's, so its mode 1 is taken.
    t->FieldByName(L("gep"))->SetAsInteger(31);
    // The test writes the field directly and then calls the reaction to a new press itself. That
    // call checks the options and the delivery mode again.
    f.GepValtozas();
    EXPECT_TRUE(f.BeigLathato(3));
    EXPECT_FALSE(Rejtett(&f, "cbLep3"));
    EXPECT_EQ(t->FieldByName(L("levezetes"))->AsInteger(), 1);

    // A press of another technology: only the combo turns light red.
    t->FieldByName(L("lep3"))->SetAsBoolean(true);
    // Press 41 belongs to technology 14, the part to 12. Option 3 was ticked just before to show
    // that an unfit press leaves ticks and visible options alone, so a mistaken choice loses no
    // entry.
    t->FieldByName(L("gep"))->SetAsInteger(41);
    f.GepValtozas();
    EXPECT_FALSE(f.GepRendben());
    EXPECT_EQ(W<TcxDBLookupComboBox>(&f, "cbGep")->StyleColor(), QColor(0xFF, 0x7F, 0x80));
    EXPECT_TRUE(t->FieldByName(L("lep3"))->AsBoolean());
    EXPECT_TRUE(f.BeigLathato(3));
    f.Presenter().Bezaras();
}

// The sheet count of the window is grouped by thousands with blanks.
TEST_F(Leporello, TheSheetCountIsGroupedByThousands)
{
    auto munka = Munka();
    TLTekercstagForm f;
    f.SetMunkaDataSet(munka.get());
    f.TagBetoltes(99001);
    // The expected number comes from the engine itself, so the test checks the display without
    // fixing the count.
    const int iv = GetGyekData()->getTagLeporelloIv(f.Presenter().Tag(), munka.get());
    ASSERT_GE(iv, 1000) << "the golden job runs thousands of sheets";
    const QString t = W<QLabel>(&f, "lblIvErtek")->text();
    // One to three digits without a leading zero, then at least one blank followed by three
    // digits: "12 345" fits, "12345" and "1 2345" do not. A count below 1000 could not match,
    // hence the assertion above.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[1-9][0-9]{0,2}( [0-9]{3})+$")).match(t).hasMatch())
        << t.toStdString();
    EXPECT_EQ(QString(t).remove(u' '), QString::number(iv));
    f.Presenter().Bezaras();
}

TEST_F(Leporello, TheCustomerVariantShowsEachOptionWithItsKind)
{
    // Press 41 allows options 1 to 4: "Stancolás" and "Lapperforáció:" with
    // its kind are hidden, and both ticks cleared.
    auto munka = Munka();
    TLDBTekercstagForm f;
    f.SetMunkaDataSet(munka.get());
    f.TagBetoltes(99003);
    for (int i = 1; i <= 4; ++i)
        EXPECT_TRUE(f.BeigLathato(i)) << i;
    // There are two ways of not being allowed: option 6 has a row for press 41 that says false,
    // option 5 has no row for it.
    EXPECT_FALSE(f.BeigLathato(5) || f.BeigLathato(6));
    EXPECT_TRUE(Rejtett(&f, "cbLep5") && Rejtett(&f, "cbLep6") && Rejtett(&f, "cbLep6tipus"));
    EXPECT_FALSE(Rejtett(&f, "cbLep4tipus"));
    EXPECT_EQ(W<QAbstractButton>(&f, "cbLep5")->text(), L("Stancolás"));
    EXPECT_EQ(W<QAbstractButton>(&f, "cbLep6")->text(), L("Lapperforáció:"));
    // Part 99003 was inserted with lep5 and lep6 set to true, so the false found here is the work
    // of loading it.
    EXPECT_FALSE(f.Presenter().Tag()->FieldByName(L("lep5"))->AsBoolean());
    EXPECT_FALSE(f.Presenter().Tag()->FieldByName(L("lep6"))->AsBoolean());
    EXPECT_TRUE(Rejtett(&f, "grpPalyak") && Rejtett(&f, "edTovabbnyomas") && Rejtett(&f, "edFotojel"));
    EXPECT_FALSE(Rejtett(&f, "grpFestekek") || Rejtett(&f, "grpPapir"));
    EXPECT_EQ(W<QLabel>(&f, "lblIvpalya")->text(), L("Db/ív:"));
    // An inactive press of the technology is unknown.
    f.Presenter().Tag()->FieldByName(L("gep"))->SetAsInteger(42);
    f.GepValtozas();
    EXPECT_FALSE(f.GepRendben());
    f.Presenter().Bezaras();
}

TEST_F(Leporello, TheWidthOfANewLane)
{
    struct Eset {
        double aktualis, meretx;
        int ivpalya;
        double vart;
    } esetek[] = {{0, 240, 2, 480}, {0, 240.7, 0, 240}, {0, 101.5, 3, 304}, {300, 240, 2, 300}};
    // The proposal is meretx times ivpalya, cut to whole millimetres after multiplying: 101.5 x 3
    // = 304.5 gives 304, where cutting first would give 303. A count of 0 works as 1, so 240.7
    // gives 240. A width that is already there, 300, is kept.
    for (const Eset& e : esetek)
        EXPECT_EQ(LeporelloTag::UjPalyaSzelesseg(e.aktualis, e.meretx, e.ivpalya), e.vart) << e.meretx;
}

TEST_F(Leporello, TheRollWidthCheckWithItsExactTexts)
{
    const QString nagy = L("A megadott tekercsszélesség túl nagy az adott géphez! (Max.: 500 mm)");
    const QString kicsi = L("A megadott tekercsszélesség túl kicsi az adott géphez! (Min.: 100 mm)");
    struct Eset {
        double maxx, minx, papirx;
        QString vart;
    } esetek[] = {{500, 100, 520, nagy}, {500, 100, 500, {}}, {500, 100, 100, {}}, {500, 100, 99.5, kicsi},
                  {0, 0, 5000, {}},      {0, 100, 80, kicsi}, {500, 0, 1, {}}};
    // Both limits are inclusive: 500 and 100 pass, 99.5 does not. A limit of 0 means none, and
    // each stands on its own: 80 is too small against 100 even without a maximum, and 1 passes
    // without a minimum.
    for (const Eset& e : esetek)
        EXPECT_EQ(LeporelloTag::TekercsSzelessegHiba(e.maxx, e.minx, e.papirx), e.vart) << e.papirx;
    // The part's press as the engine knows it.
    EXPECT_EQ(LeporelloTag::TekercsSzelessegHiba(32, 520), nagy);
    // This overload takes a press code and looks the limits up: the same 520 mm that is too wide
    // for press 32 passes on press 31.
    EXPECT_EQ(LeporelloTag::TekercsSzelessegHiba(31, 520), QString());
}

TEST_F(Leporello, ANewLaneGetsTheProposedWidthAndCancelAlwaysLeavesTheLaneDialog)
{
    // Part 99002 on press 32 (at most 500 mm) has no lanes: 240 x 2 = 480 mm.
    Db().Exec("update tag set gep=32 where kod=99002");
    auto munka = Munka();
    TLTekercstagForm f;
    f.SetMunkaDataSet(munka.get());
    f.TagBetoltes(99002);
    {
        // A cancelled picker cancels the lane.
        TDialogScript s;
        s.ExpectForm(L("TSetLPapForm"), L("Mégsem"));
        f.UjPalyaClick();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        EXPECT_EQ(Sorok("tagpapir", 99002), 0);
    }
    {
        // 520 mm cannot be confirmed; "Mégsem" leaves at once, without the
        // width message, and the lane is not kept.
        TDialogScript s;
        s.ExpectForm(L("TSetLPapForm"), L("OK"));
        s.ExpectForm(L("TTagAlForm"), [](TForm* Ablak) {
            // The cast is valid because the script runs this function for a window of that class
            // name.
            auto* d = static_cast<TTagAlForm*>(Ablak);
            TDataSet* lap = d->dsPalya->DataSet();
            EXPECT_EQ(lap->FieldByName(L("papirx"))->AsFloat(), 480);
            lap->FieldByName(L("papirx"))->SetAsFloat(520);
            Nyom(d, "btnOK");
            EXPECT_EQ(d->ModalResult(), mrNone) << "a too wide lane keeps the dialog open";
            // Setting the result directly goes round the button, so CloseQuery has to refuse the
            // width by itself. The result is put back to none before "Mégsem", so that the value
            // returned is the button's own.
            d->SetModalResult(mrOk);
            EXPECT_FALSE(d->CloseQuery()) << "nor does an OK from elsewhere close it";
            d->SetModalResult(mrNone);
            Nyom(d, "btnMegsem");
            EXPECT_TRUE(d->CloseQuery()) << "the close box leaves too";
            return d->ModalResult();
        });
        // This message appears while the function above is running, although it is scripted after
        // it; what counts is that both are laid down before UjPalyaClick.
        s.Expect(L("A megadott tekercsszélesség túl nagy az adott géphez! (Max.: 500 mm)"), L("OK"),
                 TDialogScript::Exact);
        f.UjPalyaClick();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        EXPECT_EQ(Sorok("tagpapir", 99002), 0);
    }
    {
        // Corrected to 500 mm the lane is posted.
        TDialogScript s;
        s.ExpectForm(L("TSetLPapForm"), L("OK"));
        s.ExpectForm(L("TTagAlForm"), [](TForm* Ablak) {
            auto* d = static_cast<TTagAlForm*>(Ablak);
            d->dsPalya->DataSet()->FieldByName(L("papirx"))->SetAsFloat(500);
            Nyom(d, "btnOK");
            return d->ModalResult();
        });
        f.UjPalyaClick();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        EXPECT_EQ(Ertek("select string_agg(papirx::int::text, ',') from tagpapir where tag=99002"), L("500"));
    }
    {
        // "Módosít" in the dialog: "Mégsem" leaves the stored lane as it was.
        TDialogScript s;
        s.ExpectForm(L("TTagAlForm"), [](TForm* Ablak) {
            auto* d = static_cast<TTagAlForm*>(Ablak);
            // 50 mm is below the minimum of 100, and no message is scripted: "Mégsem" leaves
            // without a width check and drops the value. The stored lane stays at 500, as the copy
            // made next shows.
            d->dsPalya->DataSet()->FieldByName(L("papirx"))->SetAsFloat(50);
            Nyom(d, "btnMegsem");
            return d->ModalResult();
        });
        f.ModositClick();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // "Másol" posts a copy; "Törlés" asks first.
    f.MasolClick();
    EXPECT_EQ(Ertek("select string_agg(papirx::int::text, ',' order by kod) from tagpapir where tag=99002"),
              L("500,500"));
    {
        TDialogScript s;
        // The same question comes twice and the answers are used in order: "Nem" leaves both
        // lanes, "Igen" leaves one.
        s.Expect(L("Valóban törli a kijelölt sort?"), L("Nem"), TDialogScript::Exact);
        s.Expect(L("Valóban törli a kijelölt sort?"), L("Igen"), TDialogScript::Exact);
        f.TorlesClick();
        EXPECT_EQ(Sorok("tagpapir", 99002), 2);
        f.TorlesClick();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        EXPECT_EQ(Sorok("tagpapir", 99002), 1);
    }
    f.Presenter().Bezaras();
    // The database outlives the test, so part 99002 gets back press 31 and its empty lane list, as
    // the suite set it up.
    Db().Exec("delete from tagpapir where tag=99002; update tag set gep=31 where kod=99002");
}

// "Súgó" follows the part check of a continuous part: shown while a line
// stands (a 100 x 100 roll piece cannot give a 500 x 600 sheet), hidden
// when none does; OK with a blinking check opens the check window, then
// saves.
TEST_F(Leporello, TheHelpButtonFollowsThePartCheckAndOkOpensItsWindow)
{
    Db().Exec("update tag set vagottx=500, vagotty=600, vagas=1, papirx=100, papiry=100, merety=1000"
              " where kod=99002");
    auto munka = Munka();
    TLTekercstagForm f;
    f.SetMunkaDataSet(munka.get());
    f.TagBetoltes(99002);
    TDialogScript s;
    s.ExpectForm(L("TLTekercstagForm"), [&](TForm* Ablak) {
        TDataSet* t = f.Presenter().Tag();
        EXPECT_FALSE(Rejtett(Ablak, "btnSugo"));
        // The sheet of 500 x 600 fits only once both sizes are written. The button follows the
        // field changes at once, with no call from the test.
        t->FieldByName(L("papirx"))->SetAsFloat(500);
        t->FieldByName(L("papiry"))->SetAsFloat(600);
        EXPECT_TRUE(Rejtett(Ablak, "btnSugo")) << "no line stands";
        t->FieldByName(L("papirx"))->SetAsFloat(100);
        EXPECT_FALSE(Rejtett(Ablak, "btnSugo"));
        t->FieldByName(L("megj"))->SetAsString(L("súgó"));
        // This expectation is added while the form is already open, in time for the check window
        // that the OK below brings up.
        s.ExpectForm(L("TCheckTagForm"), [](TForm*) { return mrOk; });
        // the roll piece is saved, then its costing refuses it
        s.Expect(L("A(z) 99002. tag hibás:"), L("OK"));
        Nyom(Ablak, "btnOK");
        return Ablak->ModalResult();
    });
    // The result is mrOk though the costing failed: the save is not taken back, which the remark
    // read from the database confirms.
    EXPECT_EQ(f.ShowModal(), mrOk);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(Ertek("select megj from tag where kod=99002"), L("súgó"));
    f.Presenter().Bezaras();
    Db().Exec("update tag set vagottx=0, vagotty=0, papirx=0, papiry=0, merety=0 where kod=99002");
}

TEST_F(Leporello, CancellingThePaperPickerOfTheCustomerVariantCreatesNoPart)
{
    auto munka = Munka();
    TTagSzerkesztoAlap p(LeporelloTag::LDBLeiras());
    p.SetMunka(munka.get());
    const QString elotte = Ertek("select count(*) from tag");
    TDialogScript s;
    s.ExpectForm(L("TSetRPapForm"), L("Mégsem"));
    // A result of -1 stands for no part, and the equal counts show that no half-made row stays.
    // Unlike the plain variant, this one asks for a paper when a part is created.
    EXPECT_EQ(p.UjTag(), -1);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(Ertek("select count(*) from tag"), elotte);
}

TEST_F(Leporello, TheInksOfTheCustomerVariant)
{
    auto munka = Munka();
    TTagSzerkesztoAlap p(LeporelloTag::LDBLeiras());
    p.SetMunka(munka.get());
    p.TagBetoltes(99003);
    {
        // "Másol" and "Töröl" on an empty ink list do nothing.
        TDialogScript s;
        // The empty script states that no window is expected; both functions just return false
        // when there is no row.
        EXPECT_FALSE(LeporelloTag::FestekMasolas(p));
        EXPECT_FALSE(LeporelloTag::SorTorles(p.Adat(L("Szitatag"))));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    {
        // "Módosít" without rows is "Új": the first ink, 50 % and 1 colour
        // per screen, the row belongs to the part.
        TDialogScript s;
        s.ExpectForm(L("TUjSzitatagForm"), [](TForm* Ablak) {
            auto* d = static_cast<TUjSzitatagForm*>(Ablak);
            EXPECT_TRUE(Rejtett(d, "grpMeret")) << "kind 2 has no size group";
            EXPECT_FALSE(Rejtett(d, "cbFestek"));
            Nyom(d, "btnOK");
            return d->ModalResult();
        });
        EXPECT_TRUE(LeporelloTag::FestekModositas(p));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // "Arany" is taken although its code 2 comes after that of "Fekete", so the first ink is not
    // the one with the lowest code. Price 5000, minimum 1 and terulet 2 are copied from the ink's
    // row, while 50 and the 1 after it are the defaults of a new row.
    EXPECT_EQ(Ertek("select concat_ws('|', nev, festekar::int, minimum::int, terulet, telitett::int, prod::int,"
                    " partszin_kod) from szitatag where tag=99003"),
              L("Arany|5000|1|2|50|1|2"));
    {
        // "Másol" duplicates and edits the copy; its "Mégsem" keeps the copy as duplicated.
        TDialogScript s;
        s.ExpectForm(L("TUjSzitatagForm"), L("Mégsem"));
        // False reports the cancelled dialog, not a missing copy: the duplicate stays stored, so
        // two rows are there.
        EXPECT_FALSE(LeporelloTag::FestekMasolas(p));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        EXPECT_EQ(Sorok("szitatag", 99003), 2);
    }
    p.Bezaras();
    Db().Exec("delete from szitatag where tag=99003");
}

TEST_F(Leporello, WhatTheInkDialogShowsByKindAndInstallation)
{
    using UjSzitatag::TLathatosag;
    const TTechnologiak kapcsolok {};
    struct Eset {
        UjSzitatag::TSzitatagtipus tipus;
        int nyomda;
        TLathatosag vart;  // colours+press, press, size, per screen, partner inks, turned, outside price
    } esetek[] = {
        {UjSzitatag::szttVirel, 100, {true, true, true, true, false, false, false}},
        {UjSzitatag::szttSzita, 100, {true, false, true, true, false, false, false}},
        {UjSzitatag::szttLeporello, 100, {false, false, false, false, false, false, false}},
        {UjSzitatag::szttCsakSzin, 100, {true, false, false, false, true, false, false}},
        {UjSzitatag::szttDoboz, 100, {false, false, true, false, true, false, false}},
        {UjSzitatag::szttSzita, 5086, {true, false, true, true, false, true, false}},
        {UjSzitatag::szttLeporello, 488, {false, false, false, false, false, false, true}},
        {UjSzitatag::szttDoboz, 10488, {false, false, true, false, true, false, true}},
    };
    // The visibility is worked out from kind and installation alone, without a window. The same
    // kind can differ by installation: szttLeporello gets the outside price at 488 but not at 100,
    // and szttSzita the turned flag at 5086.
    for (const Eset& e : esetek)
        EXPECT_TRUE(UjSzitatag::Lathatosag(e.tipus, TNyomdaProfil(e.nyomda, kapcsolok)) == e.vart)
            << int(e.tipus) << " at " << e.nyomda;
}

TEST_F(Leporello, PartnerInksAndTheOutsidePriceOfAnInk)
{
    // Kind 4: the shared and the partner's active inks, never another partner's.
    std::unique_ptr<TTervixQuery> lista(CreateTervixQuery(nullptr, QString(), false));
    UjSzitatag::FestekLista(lista.get(), UjSzitatag::szttDoboz, 7);
    QStringList nevek;
    for (lista->First(); !lista->Eof(); lista->Next())
        nevek << lista->FieldByName(L("nev"))->AsString();
    // Sorting keeps the check independent of the list's order. Ink 501 comes in through partner
    // -1; 503 belongs to partner 8 and 504 is inactive.
    nevek.sort();
    EXPECT_EQ(nevek, QStringList({L("Közös kék"), L("Saját zöld")}));

    Db().Exec("insert into szitatag (kod, tag, nev) values (9901, 99003, 'x')");
    std::unique_ptr<TTervixQuery> sor(
        CreateTervixQuery(nullptr, L("select * from szitatag where kod=9901"), true, L("kod")));
    sor->Open();
    const auto ar = [&] { return UjSzitatag::ArFrissites(sor.get(), lista.get()); };
    EXPECT_EQ(ar(), L("A cikkszám nem található!")) << "a row without its ink";
    ASSERT_TRUE(lista->Locate(L("id"), 501));
    sor->Edit();
    // The ink is copied from the list's current row into the part's row, so the list is located
    // and the row put into edit state first.
    UjSzitatag::FestekAlkalmazas(sor.get(), lista.get());
    EXPECT_EQ(sor->FieldByName(L("festekar"))->AsFloat(), 900);
    EXPECT_EQ(sor->FieldByName(L("terulet"))->AsFloat(), 1.1);
    EXPECT_EQ(ar(), L("A festékhez nincs cikkszám!"));
    // The outside system (a stand-in here) prices in its currency.
    sor->FieldByName(L("partszin_kod"))->SetAsInteger(502);
    const auto regi = InterfacesHooks.KZWArLekerdezesProc;
    InterfacesHooks.KZWArLekerdezesProc = [](const QString& Cikk, double& Ar, QString& Dev, QString& Hiba) {
        if (Cikk != L("Z-7")) {
            Hiba = L("ismeretlen cikk");
            return false;
        }
        // 2.5 in EUR at the rate of 400 from the dev table gives the 1000 expected below, so the
        // stored price is already converted.
        Ar = 2.5;
        Dev = L("EUR");
        return true;
    };
    EXPECT_EQ(ar(), QString());
    EXPECT_EQ(sor->FieldByName(L("festekar"))->AsFloat(), 1000);
    Db().Exec("update partszin set vqnx_kzwcikkszam='Z-8' where id=502");
    // The list was loaded with Z-7, so it is filled again to make the next query ask for Z-8.
    UjSzitatag::FestekLista(lista.get(), UjSzitatag::szttDoboz, 7);
    EXPECT_EQ(ar(), L("A lekérdezés nem sikerült! Hiba: ismeretlen cikk"));
    // The hook is global; putting the old one back keeps this answer out of later tests.
    InterfacesHooks.KZWArLekerdezesProc = regi;
    // The prices were written into a row in edit state and never posted; Cancel drops them before
    // the row is deleted.
    sor->Cancel();
    Db().Exec("delete from szitatag where kod=9901; update partszin set vqnx_kzwcikkszam='Z-7' where id=502");
}

TEST_F(Leporello, AnInkWithoutArticleNumberAtTheCustomerEditionSaysSo)
{
    Nyomda.kod = 488;
    Db().Exec("insert into szitatag (kod, tag, nev, partszin_kod) values (9902, 99003, 'Arany', 2)");
    std::unique_ptr<TTervixQuery> sor(
        CreateTervixQuery(nullptr, L("select * from szitatag where kod=9902"), true, L("kod")));
    sor->Open();
    {
        TDialogScript s;
        s.ExpectForm(L("TUjSzitatagForm"), [](TForm* Ablak) {
            auto* d = static_cast<TUjSzitatagForm*>(Ablak);
            EXPECT_FALSE(Rejtett(d, "btnArFrissites"));
            Nyom(d, "btnArFrissites");
            // OK comes after the failed price query and the dialog still returns true: a missing
            // article number is told but does not block the row.
            Nyom(d, "btnOK");
            return d->ModalResult();
        });
        s.Expect(L("A festékhez nincs cikkszám!"), L("OK"), TDialogScript::Exact);
        EXPECT_TRUE(UjSzitatag::FestekSorModositas(sor.get(), UjSzitatag::szttLeporello, -1));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // The suite set installation 100 at its start; without this a later test would run as 488.
    Nyomda.kod = 100;
    Db().Exec("delete from szitatag where kod=9902");
}

}  // namespace

}  // namespace test_leporello
