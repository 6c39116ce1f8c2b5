// The simple part editors on the engine's golden jobs: each editor's OK
// checks with their exact texts, a save whose costed columns equal an
// engine run on the same part, the sheet geometry of a sheeting save, the
// quantity an embedded save gives the calculation, the envelope's companion
// row and material, and the box and imposition buttons.
#include "costing/parts/egyszerutagok.h"

#include "costing/parts/bortag.h"
#include "costing/parts/infotag.h"
#include "costing/parts/ivesitestagform.h"
#include "costing/parts/szitaszinpanel.h"
#include "costing/parts/tagbeagyazas.h"
#include "costing/parts/tagszerkesztoinit.h"
#include "costing/parts/ujszitatag.h"
#include "platform/grid/cxgrid.h"
#include "platform/gui/layoutcontrol.h"

#include "costing/editor/anyagvalaszto.h"
#include "costing/editor/sethabanyag.h"

#include "costing/engine/gyekdatamodule.h"
#include "costing/engine/kalkulacioinit.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/db/fields.h"
#include "platform/gui/dialogs.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include "platform/editors/dropdownedits.h"
#include "tests/costing/engine/kalkdbsuite.h"

#include <gtest/gtest.h>

#include <memory>
#include <tuple>

namespace test_egyszerutagok_mentes {

namespace {

using TervixCommonTools::Nyomda;
using namespace TagSzerkeszto;
using namespace EgyszeruTagok;

// The technology comes first, so section 0 of the joined string is the part's techkod; the costed
// columns follow in a fixed order. MentesMintMotor compares the whole string, so a column added
// here is compared too, and should also be considered for the list it clears before the second
// costing.
const char* const KoltsegOszlopok = "techkod, elokeszit, nyomas, koteszet, alvall, anyag, niv, biv, ford";

// A suite on golden jobs of the engine, loaded once, in an installation.
class Szerkesztok : public kalkteszt::KalkDbSuite {
public:
    // Each derived suite calls this from its own SetUpTestSuite, which hides the inherited one;
    // that is why the base set-up is called here by name, before Db() is first used. The jobs are
    // loaded next, then the global Nyomda is filled, and the engine is initialised last, with both
    // in place.
    static void Betolt(std::initializer_list<const char*> Fajlok, int NyomdaKod)
    {
        KalkDbSuite::SetUpTestSuite();
        // The files run in the order of the list, so a job that builds on rows of another must be
        // named after it.
        for (const char* f : Fajlok)
            Db().ExecFile(QStringLiteral("tests/costing/engine/golden/%1.sql").arg(QLatin1String(f)));
        Nyomda.kod = NyomdaKod;
        Nyomda.MeretValto = 1000;
        KalkulacioInit::Initialization();
        GetGyekData();
    }
    // Undoes Betolt from the top down: the engine's state goes first and the base suite last.
    // Nyomda and TechnologiaKapcsolok are static or global and would otherwise carry their values
    // into the next suite in the same process.
    static void TearDownTestSuite()
    {
        KalkLebont();
        GyekDataModule::TechnologiaKapcsolok.Clear();
        Nyomda.kod = 0;
        Nyomda.MeretValto = 0;
        KalkDbSuite::TearDownTestSuite();
    }

protected:
    // Reads the columns from the database, not from an editor's dataset, so it shows what was
    // stored. concat_ws leaves out a null together with its separator, so a column that turns null
    // makes the string shorter instead of showing an empty place.
    static QString Oszlopok(int Tag)
    {
        return Db().QueryValue(QStringLiteral("select concat_ws('|', %1) from tag where kod=%2")
                                   .arg(QLatin1String(KoltsegOszlopok))
                                   .arg(Tag));
    }
    // Saves the part in its editor, then costs the same part again by the
    // engine from cleared columns: the columns must agree.
    static void MentesMintMotor(int Tag, int Tech, const QString& Elotte = QString())
    {
        // The ASSERT macros below return from this helper alone; the calling test goes on with its
        // next part. The trace puts the part's key into each failure message, which tells the
        // parts of a loop apart.
        SCOPED_TRACE(Tag);
        const int munka = Db().QueryValue(QStringLiteral("select munka from tag where kod=%1").arg(Tag)).toInt();
        TTagSzerkesztoAlap p(Leiras(Tech));
        ASSERT_EQ(p.Leiras().TechKod, Tech);
        // Elotte is the assignment list of an SQL update, such as "maxoldal=2". It has to run
        // before the load, because the editor works on the values it read then and would not see a
        // later change of the row.
        if (!Elotte.isEmpty())
            Db().Exec(QStringLiteral("update tag set %1 where kod=%2").arg(Elotte).arg(Tag));
        p.TagBetoltes(Tag);
        // A field that plays no part in the compared columns is changed as well, so the check of
        // megj further down proves that the save wrote the part's own fields and not just the
        // costing's results.
        p.Tag()->FieldByName(QStringLiteral("megj"))->SetAsString(QStringLiteral("mentve"));
        const TMentesEredmeny e = p.Mentes(false);
        ASSERT_TRUE(e.Mentve) << e.Hibak.join(u'\n').toStdString();
        EXPECT_TRUE(e.Hibak.isEmpty()) << e.Hibak.join(u'\n').toStdString();
        p.Bezaras();
        // Taken after the editor is closed and before the columns are cleared; this string is the
        // expected value for the engine's run at the end.
        const QString mentve = Oszlopok(Tag);
        EXPECT_EQ(mentve.section(u'|', 0, 0), QString::number(Tech)) << "the part keeps its technology";
        EXPECT_EQ(Db().QueryValue(QStringLiteral("select megj from tag where kod=%1").arg(Tag)), QStringLiteral("mentve"));
        // Without the zeros an engine run that wrote nothing would still find the saved figures
        // and pass. techkod and alvall are compared but not cleared, so for them the check is that
        // the second costing leaves or gives the same value.
        Db().Exec(QStringLiteral("update tag set elokeszit=0, nyomas=0, koteszet=0, anyag=0, niv=0, biv=0, ford=0 "
                                 "where kod=%1").arg(Tag));
        ASSERT_TRUE(Szamol(munka).Sikeres());
        EXPECT_EQ(Oszlopok(Tag), mentve);
    }
    // Returns the calculation's row as an open, updatable query: the key field and the updating
    // table are named so that an embedded save can write the row back. The caller owns it; the
    // tests declare it before the editor that receives it, so it is destroyed after that editor.
    static std::unique_ptr<TTervixQuery> Munka(int Kod)
    {
        std::unique_ptr<TTervixQuery> m(CreateTervixQuery(nullptr, QStringLiteral("select * from munka where kod=:kod"),
                                                          true, QStringLiteral("kod")));
        m->SetUpdatingTable(QStringLiteral("munka"));
        m->ParamByName(QStringLiteral("kod"))->SetAsInteger(Kod);
        m->Open();
        return m;
    }
};

// Foam, info, carton and air cushion of the job of ten technologies.
class EgyszeruTechnologiak : public Szerkesztok {
public:
    static void SetUpTestSuite() { Betolt({"ives_technologiak"}, 0); }
};

// The box job.
class DobozSzerkeszto : public Szerkesztok {
public:
    static void SetUpTestSuite() { Betolt({"dobozos"}, 100); }
};

// The envelope job (with the sheet-fed and web jobs it is loaded with).
class BoritekSzerkeszto : public Szerkesztok {
public:
    static void SetUpTestSuite() { Betolt({"ivoffset", "tekercsesofszet", "boritek"}, 100); }
};

// The sheeting job.
class IvesitesSzerkeszto : public Szerkesztok {
public:
    static void SetUpTestSuite() { Betolt({"ivesites"}, 100); }
};

// One part, 95015, is loaded into the editor of every technology in the table, so the differences
// in the result come from the editor's description and the two numbers set here, not from the
// part.
TEST_F(EgyszeruTechnologiak, OkChecksOfEachEditorWithTheirExactTexts)
{
    const QString kiloves = QStringLiteral("Nem adott meg kilövést!");
    const QString terjedelem = QStringLiteral("Nem adott meg terjedelmet!");
    // The rows show which checks an editor has and their order. 26 accepts oldal 0 as long as
    // maxoldal is given. 50 with 0/0 reports just the missing oldal, so the first failed check
    // ends the checking; with 2/0 it goes on to maxoldal. 100, 103 and 104 accept 0/0.
    struct Eset {
        int tech, oldal, maxoldal;
        QStringList uzenetek;
    } esetek[] = {
        {26, 1, 0, {kiloves}},    {26, 0, 4, {}},           {26, 1, 4, {}},
        {50, 0, 0, {terjedelem}}, {50, 2, 0, {kiloves}},    {50, 2, 4, {}},
        {27, 0, 4, {terjedelem}}, {27, 1, 0, {kiloves}},    {28, 0, 0, {terjedelem}},
        {28, 1, 0, {kiloves}},    {100, 0, 0, {}},          {103, 0, 0, {}},
        {104, 0, 0, {}},
    };
    for (const Eset& c : esetek) {
        SCOPED_TRACE(QStringLiteral("%1 %2/%3").arg(c.tech).arg(c.oldal).arg(c.maxoldal).toStdString());
        TTagSzerkesztoAlap p(Leiras(c.tech));
        p.TagBetoltes(95015);
        p.Tag()->FieldByName(QStringLiteral("oldal"))->SetAsInteger(c.oldal);
        p.Tag()->FieldByName(QStringLiteral("maxoldal"))->SetAsInteger(c.maxoldal);
        // The expected boxes must be scripted before OkEllenorzes runs, since the message is shown
        // and answered during that call. For a case with no messages the script stays empty.
        TDialogScript s;
        for (const QString& u : c.uzenetek)
            s.Expect(u, QStringLiteral("OK"), TDialogScript::Exact);
        const TOkEredmeny e = p.OkEllenorzes();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        EXPECT_EQ(e.Rendben, c.uzenetek.isEmpty());
        EXPECT_EQ(e.Uzenetek, c.uzenetek);
        // A refused save writes nothing.
        if (!e.Rendben) {
            // Mentes runs the same checks again and shows the same message a second time, so that
            // call gets a script of its own.
            TDialogScript s2;
            for (const QString& u : c.uzenetek)
                s2.Expect(u, QStringLiteral("OK"), TDialogScript::Exact);
            EXPECT_FALSE(p.Mentes().Mentve);
            // The dataset holds the case's numbers, for example 0 and 0, while the stored row must
            // still have the golden 4 and 4. As the table has several refused cases, this also
            // shows that closing the editor after an earlier case did not store its numbers.
            EXPECT_EQ(Db().QueryValue("select concat_ws('|', oldal, maxoldal) from tag where kod=95015"),
                      QStringLiteral("4|4"));
        }
        p.Bezaras();
    }
}

TEST_F(EgyszeruTechnologiak, SavesCostThePartsAsAnEngineRunDoes)
{
    // The golden foam part has no products per board, which its editor refuses.
    const std::tuple<int, int, const char*> tagok[] = {
        {95014, 26, "maxoldal=2"}, {95015, 50, ""}, {95016, 27, ""}, {95018, 104, ""}};
    for (const auto& [tag, tech, elotte] : tagok)
        MentesMintMotor(tag, tech, QString::fromLatin1(elotte));
}

// The quantity is the width in millimetres times the ordered length: 1200 * 2500 / 1000 = 3000,
// written to the calculation's pld, with the width copied to its meretx. Both are read back from
// the database, so the calculation's row must have been stored and not merely changed in the open
// query.
TEST_F(EgyszeruTechnologiak, AnAirCushionSaveGivesTheCalculationItsSquareMetres)
{
    auto munka = Munka(9501);
    TTagSzerkesztoAlap p(PufiLeiras());
    // The embedded save writes into this query, so the editor is given it before the part is
    // loaded and saved.
    p.SetMunka(munka.get());
    p.TagBetoltes(95018);
    p.Tag()->FieldByName(QStringLiteral("meretx"))->SetAsInteger(1200);
    p.Tag()->FieldByName(QStringLiteral("rendelt"))->SetAsFloat(2500);
    const TMentesEredmeny e = BeagyazottMentes(p);
    ASSERT_TRUE(e.Mentve) << e.Hibak.join(u'\n').toStdString();
    EXPECT_TRUE(p.Lezart()) << "an embedded save locks the editor";
    EXPECT_EQ(Db().QueryValue("select concat_ws('|', pld::int, meretx::int) from munka where kod=9501"),
              QStringLiteral("3000|1200"));
    p.Bezaras();
}

TEST_F(EgyszeruTechnologiak, ImpositionTakesTheBoardSizeAsTheCutSize)
{
    TTagSzerkesztoAlap p(HabLeiras());
    p.TagBetoltes(95014);
    // The fraction tells cutting off from rounding: 1000.7 must become 1000, where rounding would
    // give 1001. papiry is left as loaded, and the 500 expected in vagotty comes from it.
    p.Tag()->FieldByName(QStringLiteral("papirx"))->SetAsFloat(1000.7);
    KilovesMeret(p);
    EXPECT_EQ(p.Szam(QStringLiteral("vagottx")), 1000);
    EXPECT_EQ(p.Szam(QStringLiteral("vagotty")), 500);
    p.Bezaras();
}

// "Kilövés:" of the info window takes the board size as the cut size and
// opens the imposition view on the part.
TEST_F(EgyszeruTechnologiak, TheInfoImpositionButtonOpensTheImpositionView)
{
    auto munka = Munka(9501);
    // The window is never shown; the button is found by its object name and clicked directly,
    // which works in Qt as long as the button is enabled.
    TInfoTagForm f;
    f.SetMunkaDataSet(munka.get());
    f.TagBetoltes(95015);
    f.Presenter().Tag()->FieldByName(QStringLiteral("papirx"))->SetAsFloat(640.5);
    f.Presenter().Tag()->FieldByName(QStringLiteral("papiry"))->SetAsFloat(450);
    TDialogScript s;
    // The script leaves the imposition view by its cancel button. The cut size checked afterwards
    // is therefore the one set by the button's own handler, 640.5 cut to 640, and does not depend
    // on accepting the view.
    s.ExpectForm(QStringLiteral("TNezetForm1"), QStringLiteral("btnMegsem"));
    f.findChild<QPushButton*>(QStringLiteral("btnKiloves"))->click();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(f.Presenter().Szam(QStringLiteral("vagottx")), 640);
    EXPECT_EQ(f.Presenter().Szam(QStringLiteral("vagotty")), 450);
    f.Presenter().Bezaras();
}

TEST_F(EgyszeruTechnologiak, TheInfoFamilyWindowsOpenTheirOwnPartsAndRefuseAMissingImposition)
{
    // The windows are made through functions because their classes differ, while the loop handles
    // them through the common base. The carton window carries the same title as the info window,
    // so the title alone does not identify the technology.
    struct Eset { int tag; std::function<TInfoTagAlapForm*()> uj; const char* felirat; int tech; } esetek[] = {
        {95014, [] { return new THabTagForm; }, "Hab tag", 26},
        {95015, [] { return new TInfoTagForm; }, "Info tag", 50},
        {95016, [] { return new TkartonTagForm; }, "Info tag", 27},
    };
    for (const Eset& c : esetek) {
        SCOPED_TRACE(c.tag);
        std::unique_ptr<TInfoTagAlapForm> f(c.uj());
        EXPECT_EQ(f->windowTitle(), QString::fromUtf8(c.felirat));
        bool megjelent = false;
        // Megjelenites stands in for showing the window modally: EditTag calls it once the part is
        // loaded, and returning true counts as accepted, which makes EditTag store the part. The
        // lambda refers to locals of the loop, so it must not be called after this pass.
        f->Presenter().Megjelenites = [&](TTagSzerkesztoAlap& p) {
            megjelent = true;
            f->show();
            // "Fix" ticked: "Kötészeti:" open, the plus waste closed.
            f->cbFixzu->setChecked(true);
            EXPECT_TRUE(p.Tag()->FieldByName(QStringLiteral("fixzu"))->AsBoolean());
            EXPECT_TRUE(f->edKhozalek->isEnabled());
            EXPECT_FALSE(f->edPlushoz->isEnabled());
            // The same window is first refused and then accepted. With maxoldal 0, OkClick shows
            // the message and returns false, leaving the part open for correction; with 4 it
            // returns true, and that 4 is what the query after EditTag expects.
            p.Tag()->FieldByName(QStringLiteral("maxoldal"))->SetAsInteger(0);
            TDialogScript s;
            s.Expect(QStringLiteral("Nem adott meg kilövést!"), QStringLiteral("OK"), TDialogScript::Exact);
            EXPECT_FALSE(f->OkClick());
            EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
            p.Tag()->FieldByName(QStringLiteral("maxoldal"))->SetAsInteger(4);
            EXPECT_TRUE(f->OkClick());
            f->close();
            return true;
        };
        // A part asked for under a technology that is not its own must be turned away before the
        // callback runs. The info part (50) is asked for as 27, the others as 50, so the wrong
        // code is one that has an editor too.
        EXPECT_FALSE(f->Presenter().EditTag(c.tag, c.tech == 50 ? 27 : 50)) << "another technology's part";
        EXPECT_FALSE(megjelent);
        EXPECT_TRUE(f->Presenter().EditTag(c.tag, c.tech));
        EXPECT_TRUE(megjelent);
        // concat_ws writes a boolean as "t", unlike a cast to text, which gives "true"; the
        // expected strings in these tests depend on which of the two the query uses.
        EXPECT_EQ(Db().QueryValue(QStringLiteral("select concat_ws('|', maxoldal, fixzu, techkod) from tag where kod=%1")
                                      .arg(c.tag)),
                  QStringLiteral("4|t|%1").arg(c.tech));
    }
}

// A new foam part takes its board from the foam picker (nothing kept) and
// the board's thickness as its working thickness; a cancelled picker leaves
// no part. "Név:" opens the picker keeping every field, on the part's density.
TEST_F(EgyszeruTechnologiak, TheFoamPickerFillsANewPartAndItsThicknessAndNevKeepsThePart)
{
    // Each number in this row differs from the others, so the joined string checked later shows
    // which material column landed in which field of the part.
    Db().Exec(QStringLiteral("insert into habanyag (hab_nev, hab_csoport, hab_x, hab_y, hab_z, hab_suruseg, hab_ar,"
                             " hab_artipus, hab_anyageur, hab_papirlevelen) values"
                             " ('Hab próba', 7, 1200, 800, 12, 33, 2500, 2, false, '')"));
    const int munka = Db().QueryValue(QStringLiteral("select munka from tag where kod=95014")).toInt();
    // Counts the job's parts in the database on each call, so the count before and after a picker
    // shows whether a row was left behind.
    const auto tagok = [munka] {
        return Db().QueryValue(QStringLiteral("select count(*) from tag where munka=%1").arg(munka)).toInt();
    };
    const int elotte = tagok();
    std::unique_ptr<TTervixQuery> m = Munka(munka);
    THabTagForm f;
    f.SetMunkaDataSet(m.get());
    // Both filters are switched off first, since the picker may open with a group or density that
    // hides the new row; Locate would then fail. Locate leaves the list standing on the material,
    // and mrOk accepts the row it stands on.
    const auto valaszt = [](TForm* w) {
        auto* h = qobject_cast<TSethabAnyagForm*>(w);
        h->chkCsoport->setChecked(false);
        h->chkSuruseg->setChecked(false);
        EXPECT_TRUE(h->Valaszto()->Lista()->Locate(QStringLiteral("hab_nev"), QStringLiteral("Hab próba")));
        return mrOk;
    };
    {
        SCOPED_TRACE("cancelled picker");
        TDialogScript s;
        s.ExpectForm(QStringLiteral("TSethabAnyagForm"), QStringLiteral("btnMegsem"));
        f.Presenter().Megjelenites = [](TTagSzerkesztoAlap&) {
            ADD_FAILURE() << "no window after a cancelled picker";
            return true;
        };
        // A cancelled picker makes UjTag return -1 without calling Megjelenites, and the part
        // count must be what it was, even if a row was created on the way.
        EXPECT_EQ(f.Presenter().UjTag(), -1);
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        EXPECT_EQ(tagok(), elotte);
    }
    TDialogScript s;
    s.ExpectForm(QStringLiteral("TSethabAnyagForm"), valaszt);
    f.Presenter().Megjelenites = [](TTagSzerkesztoAlap&) { return true; };
    const int kod = f.Presenter().UjTag();
    ASSERT_GT(kod, 0);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(tagok(), elotte + 1);
    // The board's 12 appears twice, as papirz and as the working thickness meretz, and its density
    // 33 goes to papirsuly. The last 50 is read from the machine's row: the new part has
    // technology 26 but its machine is one listed under 50.
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select concat_ws('|', t.techkod, t.papirnev, t.papirx, t.papirz, t.meretz,"
                                             " t.papirsuly, t.oldal, t.tag_kepszam, g.techkod)"
                                             " from tag t join gep g on g.kod = t.gep where t.kod=%1").arg(kod)),
              QStringLiteral("26|Hab próba|1200|12|12|33|1|1|50"));

    // "Név:" on the saved part: every field kept, the density preselected.
    Db().Exec(QStringLiteral("update tag set meretz = 5 where kod=%1").arg(kod));
    f.Presenter().TagBetoltes(kod);
    TDialogScript s2;
    s2.ExpectForm(QStringLiteral("TSethabAnyagForm"), [](TForm* w) {
        auto* h = qobject_cast<TSethabAnyagForm*>(w);
        EXPECT_EQ(h->cbSuruseg->EditValue().toDouble(), 33);
        EXPECT_TRUE(h->Valaszto()->Vedett(SethabAnyag::vNev));
        EXPECT_TRUE(h->Valaszto()->Vedett(SethabAnyag::vZ));
        return mrOk;
    });
    f.findChild<QPushButton*>(QStringLiteral("btnAnyag"))->click();
    EXPECT_TRUE(s2.Ok()) << s2.Report().toStdString();
    EXPECT_EQ(f.Presenter().Szam(QStringLiteral("meretz")), 5) << "only a new part takes the thickness";
    f.Presenter().UjTagElvetes();
}

// The air-cushion window offers only the active recipes and lists a recipe
// made in "Receptúrák" once that window closes.
TEST_F(EgyszeruTechnologiak, TheAirCushionWindowOffersActiveRecipesAndReopensThemAfterTheRecipesWindow)
{
    // One active and one inactive recipe are added before the window is made, so its first reading
    // of the list can already be tested for both.
    Db().Exec(QStringLiteral("insert into receptek (rec_kod, rec_nev, rec_x_aktiv) values (9901, 'PE 3 réteg', true), (9902, 'Régi', false)"));
    // Walks the dataset from its first row to the end and leaves it there; the window's own list
    // is read this way, so its position moves with each call.
    const auto nevek = [](TDataSet* d) {
        QStringList l;
        for (d->First(); !d->Eof(); d->Next())
            l << d->FieldByName(QStringLiteral("rec_nev"))->AsString();
        return l;
    };
    auto munka = Munka(9501);
    TPufiTagForm f;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Légpárnás fólia gyártás"));
    f.SetMunkaDataSet(munka.get());
    f.TagBetoltes(95018);
    f.show();
    EXPECT_TRUE(nevek(f.qReceptek).contains(QStringLiteral("PE 3 réteg")));
    EXPECT_FALSE(nevek(f.qReceptek).contains(QStringLiteral("Régi"))) << "an inactive recipe";
    EXPECT_FALSE(nevek(f.qReceptek).contains(QStringLiteral("Buborék")));
    TDialogScript s;
    // The recipe is inserted while the recipes window stands open, after the list was read and
    // found to lack it. It can appear in qReceptek only if the list is read again once that window
    // has closed.
    s.ExpectForm(QStringLiteral("TReceptekForm"), [](TForm*) {
        Db().Exec(QStringLiteral("insert into receptek (rec_kod, rec_nev, rec_x_aktiv) values (9903, 'Buborék', true)"));
        return mrOk;
    });
    f.ReceptekClick();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_TRUE(nevek(f.qReceptek).contains(QStringLiteral("Buborék"))) << "the list is reopened";
    f.Presenter().Bezaras();
    f.close();
    Db().Exec(QStringLiteral("delete from receptek where rec_kod in (9901, 9902, 9903)"));
}

TEST_F(DobozSzerkeszto, TheBoxWindowCutsTheSheetWithItsButtons)
{
    TDobozTagForm f;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Doboz tag"));
    f.TagBetoltes(98001);
    f.show();
    EXPECT_TRUE(f.grpDoboz->isVisible());
    // The two buttons lead to opposite values of szipara, so the second click proves that the flag
    // is set anew and not just left from the first: 2 goes with false, 4 with true.
    f.btnVagas2->click();
    EXPECT_EQ(f.Presenter().Egesz(QStringLiteral("vagas")), 2);
    EXPECT_FALSE(f.Presenter().Tag()->FieldByName(QStringLiteral("szipara"))->AsBoolean());
    f.btnVagas4->click();
    EXPECT_EQ(f.Presenter().Egesz(QStringLiteral("vagas")), 4);
    EXPECT_TRUE(f.Presenter().Tag()->FieldByName(QStringLiteral("szipara"))->AsBoolean());
    // The tick is set to the opposite of the stored flag because a check box signals only a real
    // change. Whatever the golden part holds, the click therefore has to reach nobeig for the next
    // comparison to hold.
    f.cbStancolas->setChecked(!f.Presenter().Tag()->FieldByName(QStringLiteral("nobeig"))->AsBoolean());
    EXPECT_EQ(f.cbStancolas->isChecked(), f.Presenter().Tag()->FieldByName(QStringLiteral("nobeig"))->AsBoolean());
    f.Presenter().Bezaras();
    f.close();
}

// The 2 is the number of szitatag rows of the golden part, the same count
// TheBoxEmbedsAndCountsTheColourRowsOfItsPanel finds in the panel before it adds a copy.
TEST_F(DobozSzerkeszto, BoxSaveKeepsTechnology28AndCountsTheColourRows)
{
    MentesMintMotor(98001, 28);
    EXPECT_EQ(Db().QueryValue("select szin1 from tag where kod=98001"), QStringLiteral("2"))
        << "szin1: the number of colour rows";
}

TEST_F(DobozSzerkeszto, CuttingButtonsSetTheCountAndTheDirection)
{
    // The button's number carries the count in its size and the direction in its sign: -2 gives
    // vagas 2 with szipara false, while 4 and 1 leave it true.
    struct Eset { int gomb, vagas; bool szipara; } esetek[] = {{-2, 2, false}, {4, 4, true}, {1, 1, true}};
    TTagSzerkesztoAlap p(DobozLeiras());
    for (const Eset& c : esetek) {
        SCOPED_TRACE(c.gomb);
        p.TagBetoltes(98001);
        ASSERT_TRUE(DobozVagas(p, c.gomb));
        EXPECT_EQ(p.Egesz(QStringLiteral("vagas")), c.vagas);
        EXPECT_EQ(p.Tag()->FieldByName(QStringLiteral("szipara"))->AsBoolean(), c.szipara);
        const double x = p.Szam(QStringLiteral("vagottx")), y = p.Szam(QStringLiteral("vagotty"));
        EXPECT_GT(x * y, 0);
        // The pieces cut from a 700 by 1000 board cannot have more area than the board: 350000 for
        // two, 175000 for four, 700000 for one. The small allowance covers floating-point error
        // where the pieces use up the whole board.
        EXPECT_LE(x * y, 700.0 * 1000 / c.vagas + 1e-6);
        p.Bezaras();
    }
}

TEST_F(BoritekSzerkeszto, TheCompanionRowIsMadeOnTheFirstEditAndSavedWithThePart)
{
    // The golden job's companion row is removed so that loading starts without one.
    // MentesMintMotor then also shows that a part saves and costs without a companion row, and the
    // check after the load shows that neither of these steps created it.
    Db().Exec("delete from bortag where tag=98001");
    MentesMintMotor(98001, 100);
    TTagSzerkesztoAlap p(BoritekLeiras());
    p.TagBetoltes(98001);
    ASSERT_TRUE(p.Adat(QStringLiteral("bortag"))->IsEmpty());
    // Clearing a machine is already an edit of the companion data, so it must create the row by
    // itself; BortagSzerkesztes then has to hand back that same dataset, ready for writing,
    // without adding another row.
    BoritekGepTorles(p, QStringLiteral("stancgep"));
    TDataSet* b = BortagSzerkesztes(p);
    EXPECT_EQ(b, p.Adat(QStringLiteral("bortag")));
    b->FieldByName(QStringLiteral("szin1"))->SetAsInteger(2);
    BoritekDobozTorles(p);
    ASSERT_TRUE(p.Mentes(false).Mentve);
    // string_agg would list a second row after a comma, so the string checks the number of rows
    // too. Since concat_ws drops nulls, coalesce turns a null dobozcikk into "~"; the expected
    // text shows that clearing the box leaves an empty value there and "---" as the name.
    EXPECT_EQ(Db().QueryValue("select string_agg(concat_ws('|', tag, stancgep, szin1, coalesce(dobozcikk, '~'), "
                              "doboznev), ',') from bortag where tag=98001"),
              QStringLiteral("98001|-1|2||---"));
    // The next edit changes that row: still one.
    BortagSzerkesztes(p)->FieldByName(QStringLiteral("szin2"))->SetAsInteger(1);
    ASSERT_TRUE(p.Mentes(false).Mentve);
    EXPECT_EQ(Db().QueryValue("select concat_ws('|', count(*), max(szin2)) from bortag where tag=98001"),
              QStringLiteral("1|1"));
    p.Bezaras();
}

TEST_F(BoritekSzerkeszto, MaterialAndBoxFromStock)
{
    // papirar takes elszamar when there is one and ubear otherwise. ivesar becomes false in the
    // one case where the price came from ubear and the item is kept in kilograms: 0 and 12.5 with
    // KG gives "12.5|f", the same price in db gives "12.5|t", and without any price the result is
    // "0|t".
    struct Eset {
        const char* nev;
        double elszamar, ubear;
        const char* me;
        const char* vart;   // papirar|ivesar
    } esetek[] = {
        {"priced", 300, 0, "db", "300|t"},
        {"priced by ubear, kept in kg", 0, 12.5, "KG", "12.5|f"},
        {"priced by ubear, in pieces", 0, 12.5, "db", "12.5|t"},
        {"no price at all", 0, 0, "kg", "0|t"},
    };
    TTagSzerkesztoAlap p(BoritekLeiras());
    for (const Eset& c : esetek) {
        SCOPED_TRACE(c.nev);
        p.TagBetoltes(98001);
        // The stock item is a single row made up by the query itself, so no stock table is needed.
        // The casts give both prices a floating-point type, also where the number is written
        // without a decimal point, as 300 or 0.
        std::unique_ptr<TTervixQuery> cikk(CreateTervixQuery(
            nullptr, QStringLiteral("select 5 as kod, 'C-5' as cikkszam, 'Boríték LC6' as nev, 'H' as szalirany, "
                                    "90.0 as suly, 229.0 as x, 162.0 as y, 1.1 as volumen, %1::float8 as elszamar, "
                                    "%2::float8 as ubear, '%3' as me")
                         .arg(c.elszamar)
                         .arg(c.ubear)
                         .arg(QLatin1String(c.me))));
        cikk->Open();
        BoritekAnyagCikkbol(p, cikk.get());
        EXPECT_EQ(QStringLiteral("%1|%2").arg(p.Szam(QStringLiteral("papirar"))).arg(
                      p.Tag()->FieldByName(QStringLiteral("ivesar"))->AsBoolean() ? QStringLiteral("t") : QStringLiteral("f")),
                  QString::fromLatin1(c.vart));
        EXPECT_EQ(p.Szoveg(QStringLiteral("papirnev")), QStringLiteral("C-5 - Boríték LC6"));
        EXPECT_EQ(p.Szoveg(QStringLiteral("szi")), QStringLiteral("H"));
        EXPECT_EQ(p.Egesz(QStringLiteral("cikkkod")), 5);
        // The same item now serves as the box. Its name is built like the material's, from
        // cikkszam, " - " and nev, but goes to the companion row, where the key is compared as the
        // text "5" and not as a number.
        BoritekDobozCikkbol(p, cikk.get());
        EXPECT_EQ(p.Adat(QStringLiteral("bortag"))->FieldByName(QStringLiteral("doboznev"))->AsString(),
                  QStringLiteral("C-5 - Boríték LC6"));
        EXPECT_EQ(p.Adat(QStringLiteral("bortag"))->FieldByName(QStringLiteral("dobozcikk"))->AsString(),
                  QStringLiteral("5"));
        BoritekAnyagTorles(p);
        EXPECT_EQ(p.Szoveg(QStringLiteral("papirnev")), QStringLiteral("????"));
        EXPECT_EQ(p.Egesz(QStringLiteral("cikkkod")), -1);
        p.Bezaras();
    }
}

TEST_F(BoritekSzerkeszto, TheEnvelopeWindowTicksAConvertingStepIntoANewCompanionRowAndSaves)
{
    Db().Exec("delete from bortag where tag=98001");
    auto munka = Munka(9800);
    TBorTagForm f;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Boríték tag"));
    f.SetMunkaDataSet(munka.get());
    f.TagBetoltes(98001);
    f.show();
    ASSERT_TRUE(f.Presenter().Adat(QStringLiteral("bortag"))->IsEmpty());
    // Loading left the companion data empty, so ticking the box has to create the row before it
    // can store lstanc; the count and the flag read after the save confirm both.
    f.Jelolo("cbStanc")->setChecked(true);
    f.Presenter().Tag()->FieldByName(QStringLiteral("meretx"))->SetAsInteger(230);
    int mentve = 0;
    // The window tells its host about a save through this event; the counter shows that one click
    // raises it exactly once.
    f.TagElmentveEvent = [&mentve](QObject*) { ++mentve; };
    const TMentesEredmeny e = f.MentesBtnClick();
    ASSERT_TRUE(e.Mentve) << e.Hibak.join(u'\n').toStdString();
    EXPECT_EQ(mentve, 1);
    EXPECT_EQ(Db().QueryValue("select concat_ws('|', count(*), bool_and(lstanc)) from bortag where tag=98001"),
              QStringLiteral("1|t"));
    // The new width must reach the calculation's row as well as the part, and 230 is set just
    // before the save so that it can be recognised there.
    EXPECT_EQ(Db().QueryValue("select meretx::int from munka where kod=9800"), QStringLiteral("230"));
    EXPECT_TRUE(f.Presenter().Lezart());
    f.close();
}

TEST_F(IvesitesSzerkeszto, ASheetingSaveWritesTheGeometryAndGivesTheCalculationItsNetSheets)
{
    // The golden part runs with the grain along the roll.
    MentesMintMotor(96001, 103, QStringLiteral("szi='H'"));
    // The expected text is papirx|papiry|vagotty|maxoldal|oldal for a 700 by 1000 sheet from a
    // roll 1020 wide. With K the 1000 lies across the roll and the cut length is 700; with H the
    // 700 lies across and the length is 1000. Either way one sheet fits across: 1020/1000 and
    // 1020/700 both give 1.
    struct Eset { const char* szi; const char* vart; } esetek[] = {
        {"K", "1020|700|700|1|1"}, {"H", "1020|1000|1000|1|1"}};
    for (const Eset& c : esetek) {
        SCOPED_TRACE(c.szi);
        auto munka = Munka(9600);
        TTagSzerkesztoAlap p(IvesitesLeiras());
        p.SetMunka(munka.get());
        p.TagBetoltes(96001);
        p.Tag()->FieldByName(QStringLiteral("szi"))->SetAsString(QString::fromLatin1(c.szi));
        p.Tag()->FieldByName(QStringLiteral("meretx"))->SetAsInteger(700);
        p.Tag()->FieldByName(QStringLiteral("merety"))->SetAsInteger(1000);
        p.Tag()->FieldByName(QStringLiteral("vagottx"))->SetAsFloat(1020);
        // oldal is emptied on purpose: the 1 expected after the save must then come from the save
        // and not from the loaded part.
        p.Tag()->FieldByName(QStringLiteral("oldal"))->SetAsInteger(0);
        const TMentesEredmeny e = BeagyazottMentes(p);
        ASSERT_TRUE(e.Mentve) << e.Hibak.join(u'\n').toStdString();
        EXPECT_EQ(Db().QueryValue("select concat_ws('|', papirx, papiry, vagotty, maxoldal, oldal) from tag "
                                  "where kod=96001"),
                  QString::fromLatin1(c.vart));
        // The quantity is compared with the rounded niv inside the query, because the net sheet
        // count is the engine's result and is not fixed here. The comparison is cast to text, so
        // it reads "true" and not "t".
        EXPECT_EQ(Db().QueryValue("select (m.pld = round(t.niv))::text || '|' || m.meretx::int from munka m "
                                  "join tag t on t.munka = m.kod where t.kod=96001"),
                  QStringLiteral("true|700"));
        p.Bezaras();
    }
}

// The sheeting window shows the trim of the sheet across the roll (light
// red when nothing fits) and "Számol!" saves the geometry and costs, back in edit.
TEST_F(IvesitesSzerkeszto, TheSheetingWindowShowsTheTrimAndSzamolSavesTheGeometry)
{
    auto munka = Munka(9600);
    TIvesitestagTagForm f;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Ívesítés"));
    f.SetMunkaDataSet(munka.get());
    f.TagBetoltes(96001);
    f.show();
    TDataSet* t = f.Presenter().Tag();
    auto* mm = f.findChild<QLineEdit*>(QStringLiteral("edEselekmm"));
    auto* sz = f.findChild<QLineEdit*>(QStringLiteral("edEselekp"));
    t->FieldByName(QStringLiteral("szi"))->SetAsString(QStringLiteral("K"));
    t->FieldByName(QStringLiteral("meretx"))->SetAsInteger(700);
    t->FieldByName(QStringLiteral("merety"))->SetAsInteger(1000);
    // With K the 1000 side lies across the roll and a roll of 900 cannot hold it, so the whole
    // width counts as trim: 100.00 and the red colour. At 1020 one sheet fits, 20 is left over,
    // and 20 / 1020 = 1.96 percent. The fields must follow the dataset at once, as no button is
    // pressed in between.
    t->FieldByName(QStringLiteral("vagottx"))->SetAsFloat(900);
    EXPECT_EQ(sz->text(), QStringLiteral("100.00"));
    EXPECT_TRUE(sz->styleSheet().contains(QStringLiteral("rgb(255, 128, 128)"))) << sz->styleSheet().toStdString();
    t->FieldByName(QStringLiteral("vagottx"))->SetAsFloat(1020);
    EXPECT_EQ(mm->text(), QStringLiteral("20"));
    EXPECT_EQ(sz->text(), QStringLiteral("1.96"));
    EXPECT_TRUE(sz->styleSheet().isEmpty());
    t->FieldByName(QStringLiteral("oldal"))->SetAsInteger(0);
    auto* raallas = f.findChild<QCheckBox*>(QStringLiteral("cbRaallas"));
    // Reversing the flag guarantees a real change of the check box. Its new state is kept in a
    // local before the costing, so the stored value is compared with what was ticked and not with
    // what the window shows after reloading.
    raallas->setChecked(!t->FieldByName(QStringLiteral("raallaskell"))->AsBoolean());
    const bool raallaskell = raallas->isChecked();
    f.findChild<QPushButton*>(QStringLiteral("btnSzamol"))->click();
    EXPECT_EQ(Db().QueryValue("select raallaskell::text from tag where kod=96001"),
              raallaskell ? QStringLiteral("true") : QStringLiteral("false"));
    // The same figures as the K case of the embedded save, so the window's button and that save
    // must arrive at the same geometry.
    EXPECT_EQ(Db().QueryValue("select concat_ws('|', papirx, papiry, vagotty, maxoldal, oldal) from tag where kod=96001"),
              QStringLiteral("1020|700|700|1|1"));
    EXPECT_EQ(f.Presenter().Tag()->State(), dsEdit) << "back in edit after the costing";
    EXPECT_GT(Db().QueryValue("select niv from tag where kod=96001").toDouble(), 0) << "costed";
    f.Presenter().Bezaras();
    f.close();
}


// ---- embedding into the quote and job-bag windows

// Embeds the editor of a code through the host's creator, loads the part,
// changes its width and saves through the record; the host's callback runs
// once and the calculation takes the part's size.
struct TBeagyazott {
    // The record the host works through: the creator fills it with the editor's calls, its part
    // dataset dTag and its layout. The callback given to the creator holds the address of this
    // object to count in Mentve, so the object must not be copied or moved while the editor lives.
    TTagTechFormKezelo Kezelo;
    int Mentve = 0;
    QWidget* Ablak = nullptr;
    TBeagyazott(int Tech, TDataSet* Munka, bool CimRejtve)
    {
        // Registration comes before Letrehozas, which looks the editor up by its code. Every
        // object of this type registers again, so repeating it must do no harm.
        TagSzerkesztoInit::BeagyazasRegisztralas();
        // A constructor cannot use the ASSERT macros, since they return a value-less result from
        // the function. A failed creation is recorded here, and the tests stop on their own check
        // that Ablak is not null; they must do so before calling Latszik, which uses the pointer
        // unchecked.
        EXPECT_TRUE(TagBeagyazas::Letrehozas(Tech, Kezelo, Munka, CimRejtve, [this](QObject*) { ++Mentve; }, nullptr));
        Ablak = Kezelo.LayoutControll ? Kezelo.LayoutControll->window() : nullptr;
    }
    bool Latszik(const char* Nev) const
    {
        // The window is never shown, so isVisible would be false for everything; isVisibleTo asks
        // whether the widget would appear if the window did. A name that is not found counts as
        // not visible.
        const QWidget* w = Ablak->findChild<QWidget*>(QLatin1String(Nev));
        return w && w->isVisibleTo(Ablak);
    }
};

TEST_F(EgyszeruTechnologiak, TheInfoAndAirCushionEditorsEmbedThroughTheirRecords)
{
    struct TEset {
        int Tech, Tag, Szelesseg;
        const char* Pld;   // the calculation's quantity after the save
    };
    // The quantity is checked only for the air cushion, where 1200 * 2500 / 1000 gives 3000; the
    // null for the info part skips that check, and its odd width 333 is there to be recognised in
    // the calculation.
    const TEset esetek[] = {{50, 95015, 333, nullptr}, {104, 95018, 1200, "3000"}};
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Tech);
        auto munka = Munka(9501);
        TBeagyazott b(e.Tech, munka.get(), true);
        ASSERT_NE(b.Ablak, nullptr);
        EXPECT_EQ(b.Kezelo.Techkod, e.Tech);
        EXPECT_FALSE(b.Latszik("btnOK"));
        EXPECT_FALSE(b.Latszik("btnMegsem"));
        EXPECT_FALSE(b.Latszik("edCim")) << "the host hides the title";
        if (e.Tech == 50) {
            EXPECT_TRUE(b.Latszik("edMennyiseg")) << "the calculation's quantity instead of the part's";
            EXPECT_FALSE(b.Latszik("edDb"));
        }
        b.Kezelo.tagBetoltes(e.Tag);
        ASSERT_EQ(b.Kezelo.dTag->FieldByName(QStringLiteral("kod"))->AsInteger(), e.Tag);
        b.Kezelo.dTag->FieldByName(QStringLiteral("meretx"))->SetAsInteger(e.Szelesseg);
        if (e.Tech == 104)
            b.Kezelo.dTag->FieldByName(QStringLiteral("rendelt"))->SetAsFloat(2500);
        b.Kezelo.MentesBtnClick(nullptr);
        EXPECT_EQ(b.Mentve, 1);
        EXPECT_EQ(Db().QueryValue("select meretx::int from munka where kod=9501"), QString::number(e.Szelesseg));
        if (e.Pld) {
            EXPECT_EQ(Db().QueryValue("select pld::int from munka where kod=9501"), QLatin1String(e.Pld));
        }
        const QString csoport = e.Tech == 50 ? QStringLiteral("grpTermek") : QStringLiteral("grpGyartas");
        // The save has already locked the editor, so it is unlocked first; the pair of calls then
        // shows that the lock works in both directions on the group that holds the part's fields.
        b.Kezelo.SetLezart(false);
        EXPECT_TRUE(b.Ablak->findChild<QWidget*>(csoport)->isEnabled());
        b.Kezelo.SetLezart(true);
        EXPECT_FALSE(b.Ablak->findChild<QWidget*>(csoport)->isEnabled());
        // A second editor is made for the same calculation while the first still exists. Asking
        // for the title this time shows that the flag belongs to the single window and is not
        // shared between them.
        TBeagyazott c(e.Tech, munka.get(), false);
        EXPECT_TRUE(c.Latszik("edCim"));
        EXPECT_NE(c.Ablak, b.Ablak) << "a fresh window for each host";
    }
}

// The box editor embeds and shows the part's screen colours with their
// sizes and without the front and back counts; its OK counts the rows as
// they stand, also a copy the panel made after the load.
TEST_F(DobozSzerkeszto, TheBoxEmbedsAndCountsTheColourRowsOfItsPanel)
{
    auto munka = Munka(Db().QueryValue("select munka from tag where kod=98001").toInt());
    TBeagyazott b(28, munka.get(), false);
    ASSERT_NE(b.Ablak, nullptr);
    EXPECT_EQ(b.Kezelo.Techkod, 28);
    b.Kezelo.tagBetoltes(98001);
    auto* panel = b.Ablak->findChild<TSzitaSzinPanel*>(QStringLiteral("pnlSzinek"));
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isVisibleTo(b.Ablak));
    const auto oszlop = [panel](const char* Mezo) { return panel->tvSzita->GetColumnByFieldName(QLatin1String(Mezo)); };
    EXPECT_FALSE(oszlop("szin1")->Visible());
    EXPECT_FALSE(oszlop("szin2")->Visible());
    EXPECT_TRUE(oszlop("x")->Visible());
    EXPECT_TRUE(oszlop("y")->Visible());
    EXPECT_EQ(panel->qSzitatag->RecordCount(), 2);
    UjSzitatag::PanelBekotes();
    {
        // The copy is made through the colour row's own window, which the script accepts
        // unchanged. It adds a third row to the two found above after the part was loaded, so a
        // count taken at load time would still say 2.
        TDialogScript s;
        s.ExpectForm(QStringLiteral("TUjSzitatagForm"), [](TForm*) { return mrOk; });
        panel->MasolasClick();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // The pointer is shared by all panels, so it is emptied again here and does not stay set for
    // later tests.
    SzitaSzinPanel::FestekSorProc = nullptr;
    b.Kezelo.MentesBtnClick(nullptr);
    EXPECT_EQ(b.Mentve, 1);
    EXPECT_EQ(Db().QueryValue("select szin1 from tag where kod=98001"), QStringLiteral("3"));
    EXPECT_EQ(Db().QueryValue("select techkod from tag where kod=98001"), QStringLiteral("28"));
    // The copy has the highest key of the part's rows, so this removes it and leaves the two
    // golden ones, the number BoxSaveKeepsTechnology28AndCountsTheColourRows relies on.
    Db().Exec("delete from szitatag where tag=98001 and kod=(select max(kod) from szitatag where tag=98001)");
}

// The envelope window's colour list titles its counts "K." and "B." and
// follows the part; the embedded envelope builds its technology's cost list.
TEST_F(BoritekSzerkeszto, TheEnvelopeShowsItsColourRows)
{
    // The row is added before the part is loaded and removed at the end, so the panel must show
    // exactly one row, and its name proves that it is this part's.
    Db().Exec("insert into szitatag (tag, szin1, szin2, nev) values (98001, 1, 0, 'Kék')");
    auto munka = Munka(9800);
    TBeagyazott b(100, munka.get(), false);
    ASSERT_NE(b.Ablak, nullptr);
    EXPECT_TRUE(b.Latszik("edVerzioCim")) << "the host passes the title flag";
    EXPECT_FALSE(b.Latszik("btnOK"));
    b.Kezelo.tagBetoltes(98001);
    auto* panel = b.Ablak->findChild<TSzitaSzinPanel*>(QStringLiteral("pnlSzinek"));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->tvSzita->GetColumnByFieldName(QStringLiteral("szin1"))->Caption(), QStringLiteral("K."));
    EXPECT_EQ(panel->tvSzita->GetColumnByFieldName(QStringLiteral("szin2"))->Caption(), QStringLiteral("B."));
    EXPECT_EQ(panel->qSzitatag->RecordCount(), 1);
    EXPECT_EQ(panel->qSzitatag->FieldByName(QStringLiteral("nev"))->AsString(), QStringLiteral("Kék"));
    Db().Exec("delete from szitatag where tag=98001");
}

// "Számol!" of the sheeting window shows the costing's errors and keeps the
// part's edits; embedded, the sheeting window fills its record.
TEST_F(IvesitesSzerkeszto, SzamolShowsTheCostingsErrors)
{
    auto munka = Munka(9600);
    TBeagyazott b(103, munka.get(), true);
    ASSERT_NE(b.Ablak, nullptr);
    EXPECT_EQ(b.Kezelo.Techkod, 103);
    EXPECT_FALSE(b.Latszik("edCim"));
    b.Kezelo.tagBetoltes(96001);
    // The golden machine is kept so that it can be put back: with 999 in place the final save
    // would fail in the costing just as the button does.
    const QString gep = Db().QueryValue("select gep from tag where kod=96001");
    b.Kezelo.dTag->FieldByName(QStringLiteral("gep"))->SetAsInteger(999);   // no such machine: the costing fails
    {
        TDialogScript s;
        // Unlike the other message checks this one does not ask for an exact match, because the
        // text comes from the costing.
        s.Expect(QStringLiteral("gép"), QStringLiteral("OK"));
        b.Ablak->findChild<QPushButton*>(QStringLiteral("btnSzamol"))->click();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // The failed costing does not undo the part: 999 is already in the database, so the button
    // stores the edits before it costs and leaves them there on an error.
    EXPECT_EQ(Db().QueryValue("select gep from tag where kod=96001"), QStringLiteral("999")) << "the edits stay";
    b.Kezelo.dTag->FieldByName(QStringLiteral("gep"))->SetAsInteger(gep.toInt());
    b.Kezelo.MentesBtnClick(nullptr);
    EXPECT_EQ(b.Mentve, 1);
}

// The sheeting material through the sheeting variant of the roll picker:
// mode 0 while no material is chosen, 1 afterwards.
TEST_F(IvesitesSzerkeszto, TheSheetingMaterialGoesThroughTheRollPicker)
{
    QList<int> modok;
    // The picker is replaced by a function that notes the mode it was called with and chooses a
    // material. It refers to the local list, so it has to be taken out again before the test ends.
    IvesitesPapirValasztasProc = [&modok](TDataSet* Tag, int Mod) {
        modok << Mod;
        Tag->FieldByName(QStringLiteral("papirnev"))->SetAsString(QStringLiteral("Ofszet 80"));
        return true;
    };
    TIvesitestagTagForm f;
    f.TagBetoltes(96001);
    // A question mark as the name counts as no material chosen, hence mode 0 on the first click.
    // The replacement then writes "Ofszet 80", and the second click finds a material and passes 1.
    f.Presenter().Tag()->FieldByName(QStringLiteral("papirnev"))->SetAsString(QStringLiteral("?"));
    auto* nev = f.findChild<QPushButton*>(QStringLiteral("btnAnyag"));
    ASSERT_TRUE(nev->isEnabled());
    nev->click();
    nev->click();
    EXPECT_EQ(modok, QList<int>({0, 1}));
    EXPECT_EQ(f.Presenter().Szoveg(QStringLiteral("papirnev")), QStringLiteral("Ofszet 80"));
    IvesitesPapirValasztasProc = nullptr;
    f.Presenter().Bezaras();
}

}  // namespace

}  // namespace test_egyszerutagok_mentes
