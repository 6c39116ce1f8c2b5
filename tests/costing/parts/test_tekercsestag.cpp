// The roll-fed part editor on the test server, with the web offset part of
// the engine's golden job (calculation 9700, part 97001 on press 21): the
// OK checks with their texts, a save whose costed columns equal an engine
// run, the roll width and the delivery mode's imposition as tables, a new
// part cancelled, and the window offscreen with its lanes dialog.
#include "costing/parts/tekercsestag.h"

#include "costing/editor/munka.h"
#include "costing/editor/setrpap.h"
#include "costing/engine/gyekdatamodule.h"
#include "costing/engine/kalkulacioinit.h"
#include "costing/parts/ivestag.h"
#include "costing/parts/tagszerkesztoinit.h"
#include "costing/parts/technologiaregisztracio.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixjogok.h"
#include "framework/tervixquery.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "platform/gui/dialogs.h"
#include "ui/guidatamodule.h"
#include "tests/costing/engine/kalkdbsuite.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

#include <gtest/gtest.h>

namespace test_tekercsestag {

namespace {

using TervixCommonTools::Nyomda;
using namespace TagSzerkeszto;

// The cost columns compared between a save and an engine run, in the order Oszlopok joins them.
// concat_ws leaves out null values, so picking a value by its position holds only while the
// columns before it are filled.
const char* const KoltsegOszlopok = "elokeszit, nyomas, koteszet, anyag, niv, biv, ford, lemez, lemezcsere, panyag, "
                                    "lanyag, fanyag, nhozalek, khozalek";

// Shares one database, with the golden job loaded once, among the window, save and check tests.
// SetUp resets just the columns it names, so a test that changes others, or the delivery mode, has
// to put them back at its end and cost the calculation again where the costs matter.
class TekercsesSzerkeszto : public kalkteszt::KalkDbSuite {
public:
    static void SetUpTestSuite()
    {
        KalkDbSuite::SetUpTestSuite();
        // The job's rows must be loaded before the updates below can find them. Mode 3 then stands
        // for 2 x 3 labels, doubled, so 12 pages a sheet, and its margin of 6 counts in the roll
        // widths expected by the window tests.
        Db().ExecFile(QStringLiteral("tests/costing/engine/golden/tekercsesofszet.sql"));
        // press 21 is the active roll-fed press; 22 is not active; delivery
        // mode 3 belongs to 21 with 3 labels across and 2 along
        Db().Exec(QStringLiteral(
            "update gep set techkod=10, aktiv=true, alap=true, maxy=630 where kod=21;"
            "update gep set techkod=10, aktiv=false where kod=22;"
            "update levezetes set gep=21, ivenx=2, iveny=3, dupla=true, szalirany='||', margo=6 where kod=3;"
            "insert into levezetes (kod, nev, gep) values (4, 'Tekercsre', 21);"));
        Nyomda.kod = 100;
        Nyomda.MeretValto = 1000;
        KalkulacioInit::Initialization();
        GetGyekData();
    }
    // Takes down in the reverse order of the start: the engine first, then the installation
    // globals, then the database suite underneath.
    static void TearDownTestSuite()
    {
        KalkLebont();
        Nyomda.kod = 0;
        Nyomda.MeretValto = 0;
        KalkDbSuite::TearDownTestSuite();
    }

protected:
    void SetUp() override
    {
        // The check hook stays empty during a test; TearDown puts the default procedure back for
        // whatever runs next in the same program.
        IvesTag::TagEllenorzesProc = nullptr;
        // the copies of the paper variants add up to the part's 10000
        Db().Exec(QStringLiteral("update tagpapir set pld=case kod when 97101 then 6000 else 4000 end where tag=97001;"
                                 "update tag set oldal=16, maxoldal=8, levezetes=3, montirvazlatkod=null where kod=97001"));
    }
    void TearDown() override
    {
        IvesTag::TagEllenorzesProc = IvesTag::AlapTagEllenorzes;
        TervixJogok::FelhasznaloJogai().clear();
    }
    // Reads the cost columns of a part as one text, so that two states of the row can be compared
    // with a single equality.
    static QString Oszlopok(int Tag)
    {
        return Db().QueryValue(
            QStringLiteral("select concat_ws('|', %1) from tag where kod=%2").arg(QLatin1String(KoltsegOszlopok)).arg(Tag));
    }
    // The caller owns the query and must keep it alive as long as a presenter or form holds the
    // pointer given by SetMunka or SetMunkaDataSet. Inside the tests Munka() means this function
    // while Munka:: still names the namespace, because a name before :: is looked up only among
    // namespaces, types and templates.
    static std::unique_ptr<TTervixQuery> Munka()
    {
        std::unique_ptr<TTervixQuery> m(CreateTervixQuery(nullptr, QStringLiteral("select * from munka where kod=9700")));
        m->Open();
        return m;
    }
};

TEST_F(TekercsesSzerkeszto, OkChecksShowTheirExactTextsInOrder)
{
    // A row spoils one thing in the sound part by SQL and gives the outcome of the OK check. With
    // 500 copies on variant 97102 the sum is 6000 + 500 = 6500 against 10000, which is refused;
    // copies of 0 on the variants are accepted. The field igen matters just where the template
    // question comes up.
    struct Eset {
        const char* nev;
        int profil;
        const char* sql;
        bool igen;
        bool rendben;
        QStringList uzenetek;
    } esetek[] = {
        {"no pages", 100, "update tag set oldal=0 where kod=97001", true, false,
         {QStringLiteral("Nem adott meg terjedelmet!")}},
        {"no imposition", 100, "update tag set maxoldal=0 where kod=97001", true, false,
         {QStringLiteral("Nem adott meg kilövést!")}},
        {"variants of other copies", 100, "update tagpapir set pld=500 where kod=97102", true, false,
         {QStringLiteral("A tag és a papírmutációk példányszáma nem egyezik!")}},
        {"variants without copies", 100, "update tagpapir set pld=0 where tag=97001", true, true, {}},
        {"all well", 100, "select 1", true, true, {}},
        // a template that is gone differs in everything; "Nem" keeps the form
        {"template differs, Igen", 100, "update tag set montirvazlatkod=999 where kod=97001", true, true, {}},
        {"template differs, Nem", 100, "update tag set montirvazlatkod=999 where kod=97001", false, false, {}},
        {"431 skips the template", 431, "update tag set montirvazlatkod=999 where kod=97001", false, true, {}},
    };
    auto munka = Munka();
    for (const Eset& c : esetek) {
        SCOPED_TRACE(c.nev);
        // Called by hand because the framework runs it once per test, not per row. It undoes the
        // SQL of the previous row and so must come before this row's own.
        SetUp();
        Db().Exec(QLatin1String(c.sql));
        // A new presenter for each row, loaded after the SQL has run, so that it sees the changed
        // part and carries nothing over from the row before.
        TTagSzerkesztoAlap p(TekercsesTag::Leiras(TNyomdaProfil(c.profil, {})));
        p.SetMunka(munka.get());
        p.TagBetoltes(97001);
        TDialogScript script;
        QStringList vart = c.uzenetek;
        // Depends on the wording of the case name: a template row must begin with "template". The
        // 431 row does not, and it expects no question at all.
        const bool sablon = QLatin1String(c.nev).startsWith(QLatin1String("template")) && c.profil == 100;
        // The answer has to be scripted before OkEllenorzes, since the question is asked inside
        // that call.
        if (sablon)
            script.Expect(QStringLiteral("Bezárja az ablakot?"), c.igen ? QStringLiteral("Igen") : QStringLiteral("Nem"));
        for (const QString& u : c.uzenetek)
            script.Expect(u, QStringLiteral("OK"), TDialogScript::Exact);
        const TOkEredmeny e = p.OkEllenorzes();
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
        EXPECT_EQ(e.Rendben, c.rendben);
        if (sablon) {
            // The middle of this message lists the differing parameters, so just its fixed
            // beginning and end are compared.
            ASSERT_EQ(e.Uzenetek.size(), 1);
            EXPECT_TRUE(e.Uzenetek[0].startsWith(QStringLiteral("\r- A montírvázlat paraméterei eltérnek! - ")));
            EXPECT_TRUE(e.Uzenetek[0].endsWith(QStringLiteral("\r\rBezárja az ablakot?")));
        } else {
            EXPECT_EQ(e.Uzenetek, vart);
        }
        p.Bezaras();
    }
    // The database outlives the test, so the last row's missing template 999 must be removed for
    // the tests that follow.
    SetUp();
}

TEST_F(TekercsesSzerkeszto, SaveCostsThePartAsAnEngineRunDoes)
{
    auto munka = Munka();
    TTagSzerkesztoAlap p(TekercsesTag::Leiras(TNyomdaProfil::Aktualis()));
    p.SetMunka(munka.get());
    p.TagBetoltes(97001);
    p.Tag()->FieldByName(QStringLiteral("mutacio"))->SetAsInteger(2);
    const TMentesEredmeny e = p.Mentes(false);
    ASSERT_TRUE(e.Mentve) << e.Hibak.join(u'\n').toStdString();
    EXPECT_TRUE(e.Kalkulalva) << e.Hibak.join(u'\n').toStdString();
    // Taken before the columns are cleared below; this text is the reference for the engine run.
    const QString mentve = Oszlopok(97001);
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select mutacio from tag where kod=97001")), QStringLiteral("2"));
    // Guards the comparison further down: if the save had costed nothing, two rows of zeros would
    // be equal as well.
    EXPECT_NE(mentve.section(u'|', 0, 0), QStringLiteral("0"));
    p.Bezaras();

    // The same part costed by the engine from cleared columns.
    Db().Exec(QStringLiteral("update tag set elokeszit=0, nyomas=0, anyag=0, niv=0, biv=0, ford=0 where kod=97001"));
    ASSERT_TRUE(Szamol(9700).Sikeres());
    EXPECT_EQ(Oszlopok(97001), mentve);
    // Back to one mutation and costed again, so that later tests find the part with the costs of
    // its original setting.
    Db().Exec(QStringLiteral("update tag set mutacio=1 where kod=97001"));
    ASSERT_TRUE(Szamol(9700).Sikeres());
}

TEST(TekercsesTag, RollWidthFromTheDeliveryMode)
{
    using TekercsesTag::TLevezetes;
    using TekercsesTag::TSzelessegAdat;
    // Makes a mode with fixed measures, of which the cases vary the labels across and the grain.
    // Van marks a real mode; a default TLevezetes{} stands for none.
    const auto lev = [](int Iveny, const char* Irany) {
        TLevezetes l;
        l.Van = true;
        l.Ivenx = 2;
        l.Iveny = Iveny;
        l.Kifutox = 2;
        l.Kifutoy = 1.5;
        l.Szalirany = QLatin1String(Irany);
        l.Margo = 5;
        l.Ful = 8;
        l.Frezeles = 1.2;
        return l;
    };
    // The part all cases start from. Cases that need a difference change a copy inside a small
    // lambda, so one row cannot affect the next.
    TSzelessegAdat c;
    c.Meretx = 98;
    c.Merety = 60.3;
    c.Maxoldal = 12;
    struct Eset {
        const char* nev;
        TLevezetes l;
        TSzelessegAdat t;
        double maxy;
        int vart;
    } esetek[] = {
        // across the grain: 3 x (2 x 1.5 + 60.3) + 5 = 194.9 -> 195
        {"across", lev(3, "="), c, 630, 195},
        // along: 3 x (2 x 1 + 98) + 5 = 305, a whole value stays
        {"along", lev(3, "||"), c, 630, 305},
        // 3 x (2 x 2 + 98) + 5
        {"along, 2 pages a sheet bleed twice", lev(3, "||"), [c] { auto t = c; t.Maxoldal = 2; return t; }(), 630, 311},
        {"sharp cut drops the bleed", lev(3, "||"), [c] { auto t = c; t.Elesvagas = true; return t; }(), 630, 299},
        // tab 8 and 3 x 1.2 = 3.6 -> 4 for milling
        {"tab and milling", lev(3, "||"), [c] { auto t = c; t.Ful = t.Frezeles = true; return t; }(), 630, 317},
        {"wider than the press", lev(3, "||"), c, 300, 0},
        {"no labels across: the engine's width", lev(0, "||"), c, 630, 444},
        {"no mode: the engine's width", TLevezetes{}, c, 630, 444},
        {"engine's width too wide", TLevezetes{}, c, 400, 0},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.nev);
        // The 444 is the width the engine would give, used when the mode has no labels across or
        // there is no mode. The limit applies to both sources: 305 against a press of 300 gives 0,
        // and so does 444 against 400.
        EXPECT_EQ(TekercsesTag::TPapirX(e.l, e.t, 444, e.maxy), e.vart);
    }
}

TEST_F(TekercsesSzerkeszto, TheDeliveryModeImposesAndLocksTheImposition)
{
    std::unique_ptr<TTervixQuery> t(CreateTervixQuery(nullptr, QStringLiteral("select * from tag where kod=97001"), true,
                                                      QStringLiteral("kod")));
    t->Open();
    TekercsesTag::TLevezetes l;
    l.Van = true;
    l.Ivenx = 2;
    l.Iveny = 3;
    l.Dupla = true;
    // With the last argument true the imposition is written to the part: 2 along x 3 across,
    // doubled, is 12. The return value says whether the field is to be locked.
    EXPECT_TRUE(TekercsesTag::LevezetesKiloves(t.get(), l, true));
    EXPECT_EQ(t->FieldByName(QStringLiteral("maxoldal"))->AsInteger(), 12);
    EXPECT_TRUE(t->FieldByName(QStringLiteral("dupla"))->AsBoolean());
    // Drops the unsaved 12, so the stored 8 is back and the checks below can tell whether a call
    // wrote anything.
    t->Cancel();
    // browsing only: locked, nothing written
    EXPECT_TRUE(TekercsesTag::LevezetesKiloves(t.get(), l, false));
    EXPECT_EQ(t->State(), dsBrowse);
    EXPECT_EQ(t->FieldByName(QStringLiteral("maxoldal"))->AsInteger(), 8);
    // no labels: the imposition is free and untouched
    l.Ivenx = 0;
    // One zero is enough: Iveny is still 3 here, but with no labels along the mode imposes nothing
    // and the field stays free.
    EXPECT_FALSE(TekercsesTag::LevezetesKiloves(t.get(), l, true));
    EXPECT_EQ(t->FieldByName(QStringLiteral("maxoldal"))->AsInteger(), 8);
    EXPECT_FALSE(TekercsesTag::LevezetesKiloves(t.get(), TekercsesTag::TLevezetes{}, true));
}

// ---- the window

TEST_F(TekercsesSzerkeszto, TheWindowOffscreenWithTheFixturePart)
{
    TervixJogok::FelhasznaloJogai() = {7};
    // The form is one shared object. It gets the calculation's dataset first and then the part;
    // the window itself is run further down by Megjelenites.
    TTekercsesTagForm* f = TekercsesTagForm::GetTekercsesTagForm();
    auto munka = Munka();
    f->SetMunkaDataSet(munka.get());
    f->TagBetoltes(97001);
    TDialogScript script;
    // The script is set up now, but the lambda runs while Megjelenites shows the window. What it
    // returns becomes the result of the dialog, so the clicks inside decide how the window closes.
    script.ExpectForm(QStringLiteral("TTekercsesTagForm"), [&](TForm* ff) {
        auto* w = qobject_cast<TTekercsesTagForm*>(ff);
        TDataSet* t = w->Presenter()->Tag();
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Tekercses tag"));
        EXPECT_EQ(w->edOldal->EditValue().toInt(), 16);
        EXPECT_TRUE(w->grpSzerkeszto->isEnabled());
        // mode 3: 2 along x 3 across -> 12 pages a sheet, locked
        EXPECT_EQ(t->FieldByName(QStringLiteral("maxoldal"))->AsInteger(), 12);
        EXPECT_FALSE(w->edMaxoldal->isEnabled());
        // Compared with the engine's own function instead of a fixed number, so the label must
        // follow the engine if its plate count changes.
        EXPECT_EQ(w->lblLemez->text(), QString::number(GetGyekData()->GetTagTekLemezszam(t)));
        EXPECT_FALSE(w->lblIv->text().isEmpty());
        // 3 x (0 + 210) + 6 = 636 is wider than the 630 mm press
        EXPECT_EQ(w->btnTPapirx->text(), QStringLiteral("0"));
        // Width 200 gives 3 x 200 + 6 = 606, which fits the press. The button's text follows the
        // field at once, without a save, and the click then copies the 606 into papirx.
        t->FieldByName(QStringLiteral("meretx"))->SetAsFloat(200);
        EXPECT_EQ(w->btnTPapirx->text(), QStringLiteral("606"));
        w->btnTPapirx->click();
        EXPECT_EQ(t->FieldByName(QStringLiteral("papirx"))->AsInteger(), 606);
        // the other mode has no labels: the imposition is free again
        t->FieldByName(QStringLiteral("levezetes"))->SetAsInteger(4);
        // Depends on mode 4 having been inserted with a name and a press but no labels, so nothing
        // can be imposed.
        EXPECT_TRUE(w->edMaxoldal->isEnabled());
        // "Fix" enables the waste sheets and disables the surcharge
        EXPECT_TRUE(w->edPlushoz->isEnabled());
        w->chFix->setChecked(true);
        EXPECT_FALSE(w->edPlushoz->isEnabled());
        EXPECT_TRUE(w->edNhozalek->isEnabled());
        w->chFix->setChecked(false);
        // "Lemezcsere" ticked makes the count read-only
        EXPECT_TRUE(w->chLcs->isChecked());
        EXPECT_TRUE(w->edLemezcsere->ReadOnly());
        w->chLcs->setChecked(false);
        EXPECT_FALSE(w->edLemezcsere->ReadOnly());
        // Ticked again because the saved row is expected to have lcs true.
        w->chLcs->setChecked(true);
        // 2,5 lanes: "Pályák" shows and opens at once with three rows
        // whose widths 2 to 4 are read-only until "Egyedi szélességek"
        script.ExpectForm(QStringLiteral("TSetPalyakForm"), [&](TForm* pf) {
            auto* d = qobject_cast<TSetPalyakForm*>(pf);
            EXPECT_EQ(d->windowTitle(), QStringLiteral("Pálya beállítások"));
            // The arrays count from 0: rows 0 to 2 show for two whole lanes and a half one, and
            // row 3 stays hidden.
            EXPECT_FALSE(d->sor[1]->isHidden());
            EXPECT_FALSE(d->sor[2]->isHidden());
            EXPECT_TRUE(d->sor[3]->isHidden());
            EXPECT_FALSE(d->chFixpapirx->isChecked());
            EXPECT_TRUE(d->edPapirx[1]->ReadOnly());
            EXPECT_FALSE(d->edPapirx[0]->ReadOnly());
            // Leaving this ticked and closing with mrOk is what sets the part's fixpapirx, checked
            // after the dialog.
            d->chFixpapirx->setChecked(true);
            EXPECT_FALSE(d->edPapirx[1]->ReadOnly());
            EXPECT_TRUE(d->edPapirx[1]->isEnabled());
            return mrOk;
        });
        // The lanes dialog opens during these calls, so its script had to be registered before
        // them.
        w->cbPalya->setCurrentIndex(w->cbPalya->findText(QStringLiteral("2,5")));
        w->PalyaValtozas(w->cbPalya->currentIndex());
        EXPECT_DOUBLE_EQ(t->FieldByName(QStringLiteral("palya"))->AsFloat(), 2.5);
        EXPECT_TRUE(t->FieldByName(QStringLiteral("fixpapirx"))->AsBoolean());
        EXPECT_FALSE(w->btnPalyak->isHidden());
        // a press that is no active roll-fed press is only marked
        t->FieldByName(QStringLiteral("gep"))->SetAsInteger(22);
        EXPECT_FALSE(w->cbGep->styleSheet().isEmpty());
        t->FieldByName(QStringLiteral("gep"))->SetAsInteger(21);
        EXPECT_TRUE(w->cbGep->styleSheet().isEmpty());
        // "Név:" opens the roll paper picker filtered by the part's grammage
        script.ExpectForm(QStringLiteral("TSetRPapForm"), [&](TForm* pf) {
            auto* r = qobject_cast<TSetRPapForm*>(pf);
            EXPECT_TRUE(r->chkSuly->isChecked());
            EXPECT_DOUBLE_EQ(r->cbSuly->EditValue().toDouble(), 80);
            return mrCancel;
        });
        w->btnNev->click();
        // Back from mode 4 to mode 3, so that the 12 pages a sheet it imposes are what gets saved.
        t->FieldByName(QStringLiteral("levezetes"))->SetAsInteger(3);
        // 24 pages fill the 12-page double imposition: no split offer
        t->FieldByName(QStringLiteral("oldal"))->SetAsInteger(24);
        // The fixture's 16 pages would fill one sheet of 12 and leave 4 over. With 24 there are
        // two full sheets, so OK raises no question the script does not expect.
        w->btnOK->click();
        return w->ModalResult();
    });
    EXPECT_TRUE(f->Megjelenites());
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    // Read from the database, not from the form, to show that the values set in the window and in
    // the lanes dialog were really stored. PostgreSQL joins a true value as "t".
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select concat_ws('|', palya, fixpapirx, lcs, maxoldal, papirx) from tag "
                                             "where kod=97001")),
              QStringLiteral("2.5|t|t|12|606"));
    f->Presenter()->Bezaras();
    // SetUp does not touch these columns, so they are put back here. The width must be 210 again
    // for the next run's starting state, and the costs are calculated anew from it.
    Db().Exec(QStringLiteral("update tag set palya=2.5, fixpapirx=false, meretx=210, papirx=500 where kod=97001"));
    ASSERT_TRUE(Szamol(9700).Sikeres());
    // Frees the shared form, so the next test gets a new one that holds no pointer to this test's
    // munka query.
    TekercsesTagForm::TekercsesTagFormFelszabaditas();
}

// The prepress category is picked by name from the live categories and
// the master button reopens the list; "Élesvágás" drops the delivery
// mode's bleed from the computed roll width; the sharp cut, the head cut
// and its mm are saved with the part.
TEST_F(TekercsesSzerkeszto, PrepressCategoryListSharpCutAndHeadCut)
{
    TervixJogok::FelhasznaloJogai() = {7};
    // The part points at category 82, which is inactive, so the list must come up with an empty
    // text although the field has a value. The bleed of 2 gives the sharp cut something to remove.
    Db().Exec(QStringLiteral("insert into prepresskat (kod, nev, x_aktiv) values (81, 'Natúr', true), (82, 'Régi', false);"
                             "update levezetes set kifutox=2 where kod=3;"
                             "update tag set prepresskat=82, elesvagas=false, fejbenvagva=false, fejben=0 where kod=97001"));
    TTekercsesTagForm* f = TekercsesTagForm::GetTekercsesTagForm();
    auto munka = Munka();
    f->SetMunkaDataSet(munka.get());
    f->TagBetoltes(97001);
    TDialogScript script;
    script.ExpectForm(QStringLiteral("TTekercsesTagForm"), [&](TForm* ff) {
        auto* w = qobject_cast<TTekercsesTagForm*>(ff);
        TDataSet* t = w->Presenter()->Tag();
        auto* kat = w->findChild<TcxDBLookupComboBox*>(QStringLiteral("edPrepresskat"));
        // An ASSERT macro returns without a value and cannot be used in a lambda that has to
        // return a result, so the failure is recorded and the window is cancelled.
        if (!kat) {
            ADD_FAILURE() << "no prepress list";
            return TModalResult(mrCancel);
        }
        EXPECT_EQ(kat->Text(), QString()) << "a deleted category is not listed";
        // Setting the text is just like typing; ValidateEdit then looks the name up and writes its
        // code, here 81, into the field.
        kat->SetEditingText(QStringLiteral("Natúr"));
        kat->ValidateEdit();
        EXPECT_EQ(t->FieldByName(QStringLiteral("prepresskat"))->AsInteger(), 81);
        // Plays a user adding a category while the master form is open. The form is closed with
        // cancel, and "Matt" must still be found afterwards, so the list is read again whatever
        // the result.
        script.ExpectForm(QStringLiteral("TPrepressTorzsForm"), [](TForm*) {
            Db().Exec(QStringLiteral("insert into prepresskat (kod, nev) values (83, 'Matt')"));
            return TModalResult(mrCancel);
        });
        w->findChild<QPushButton*>(QStringLiteral("btnPrepress"))->click();
        kat->SetEditingText(QStringLiteral("Matt"));
        kat->ValidateEdit();
        EXPECT_EQ(t->FieldByName(QStringLiteral("prepresskat"))->AsInteger(), 83);
        // mode 3: 3 across x (2 bleed + 200) + 6; sharp cut 3 x 200 + 6
        auto* eles = w->findChild<QCheckBox*>(QStringLiteral("chElesvagas"));
        auto* fej = w->findChild<QCheckBox*>(QStringLiteral("chFejbenvagva"));
        auto* fejmm = w->findChild<TcxDBTextEdit*>(QStringLiteral("edFejben"));
        EXPECT_FALSE(eles->isHidden());
        EXPECT_FALSE(fej->isHidden());
        EXPECT_FALSE(fejmm->isHidden());
        // With the stored width of 210 the sum would be 3 x (2 + 210) + 6 = 642, over the 630 of
        // the press, and the button would show 0 for lack of room. At 200 both widths fit and the
        // difference of 6 can be seen.
        t->FieldByName(QStringLiteral("meretx"))->SetAsFloat(200);
        EXPECT_EQ(w->btnTPapirx->text(), QStringLiteral("612"));
        eles->setChecked(true);
        EXPECT_EQ(w->btnTPapirx->text(), QStringLiteral("606"));
        fej->setChecked(true);
        // Typed with a decimal comma, as the user enters it; the database gives it back as 3.5.
        fejmm->SetEditingText(QStringLiteral("3,5"));
        fejmm->ValidateEdit();
        t->FieldByName(QStringLiteral("oldal"))->SetAsInteger(24);
        w->btnOK->click();
        // The lambda has two return statements, and both are cast to TModalResult because its
        // return type is deduced and must be the same for both.
        return TModalResult(w->ModalResult());
    });
    EXPECT_TRUE(f->Megjelenites());
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select concat_ws('|', prepresskat, elesvagas, fejbenvagva, fejben) from tag"
                                             " where kod=97001")),
              QStringLiteral("83|t|t|3.5"));
    f->Presenter()->Bezaras();
    // The bleed belongs to the mode, not the part, and SetUp does not reset it. Left at 2, it
    // would change the roll widths other tests of the suite expect from mode 3.
    Db().Exec(QStringLiteral("update levezetes set kifutox=0 where kod=3;"
                             "update tag set meretx=210, prepresskat=null, elesvagas=false, fejbenvagva=false, fejben=0"
                             " where kod=97001"));
    TekercsesTagForm::TekercsesTagFormFelszabaditas();
}

// The registration adds "Új tekercs" and the edit procedure of technology
// 10; "Következő" closes like OK and tells the calculation editor to open
// the next part; "Mégsem" after "Új tekercs" deletes the new part.
TEST_F(TekercsesSzerkeszto, RegisteredNextClosesLikeOkAndACancelledNewPartIsDeleted)
{
    TervixJogok::FelhasznaloJogai() = {7};
    // The switches are global, so the old set is kept and put back at the end. In between just
    // switch 6 is on, which brings the roll-fed button here.
    const TTechnologiak regi = Technologiak;
    Technologiak = {};
    Technologiak[6] = true;
    // Makes a data module just when none exists yet. It is owned by the test body, so it is still
    // there when the calculation editor is freed at the end.
    std::unique_ptr<TGuiAdatmodul> gui;
    if (!GuiAdatmodul) {
        gui = std::make_unique<TGuiAdatmodul>();
        GuiAdatmodul = gui.get();
    }
    TagSzerkesztoInit::Initialization();
    TMunkaForm* mf = Munka::GetMunkaForm();
    QStringList feliratok;
    TButton* ujTekercs = nullptr;
    for (TButton* b : mf->UjTechGombok()) {
        feliratok << b->text();
        if (b->text() == QStringLiteral("Új tekercs"))
            ujTekercs = b;
    }
    // Stops here if the button is missing, since it is clicked below, and lists the captions that
    // were found.
    ASSERT_NE(ujTekercs, nullptr) << feliratok.join(u',').toStdString();
    auto munka = Munka();
    TekercsesTagForm::GetTekercsesTagForm()->SetMunkaDataSet(munka.get());
    {
        TDialogScript script;
        script.ExpectForm(QStringLiteral("TTekercsesTagForm"), [&](TForm* ff) {
            auto* w = qobject_cast<TTekercsesTagForm*>(ff);
            EXPECT_EQ(w->Presenter()->TagKod(), 97001);
            w->Presenter()->Tag()->FieldByName(QStringLiteral("oldal"))->SetAsInteger(24);
            w->btnKovetkezo->click();
            return w->ModalResult();
        });
        // Cleared first, so that a true value afterwards can come only from the "Következő" button
        // clicked inside the window.
        mf->KovetkezoTagEdit = false;
        mf->EditTagList->Execute(97001, 10, true);
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
        EXPECT_TRUE(mf->KovetkezoTagEdit);
        mf->KovetkezoTagEdit = false;
    }
    {
        // The number of parts before the new one, kept as text; the same number afterwards shows
        // that cancelling removed the new part and no other.
        const QString elotte = Db().QueryValue(QStringLiteral("select count(*) from tag where munka=9700"));
        TDialogScript script;
        // The paper picker is answered with OK, so the new part goes on to its window, where the
        // cancel is then given.
        script.ExpectForm(QStringLiteral("TSetRPapForm"), QStringLiteral("OK"));
        int uj = -1;
        script.ExpectForm(QStringLiteral("TTekercsesTagForm"), [&](TForm* ff) {
            auto* w = qobject_cast<TTekercsesTagForm*>(ff);
            TDataSet* t = w->Presenter()->Tag();
            // Kept outside the lambda because the form is closed by the time the database is asked
            // about this code.
            uj = w->Presenter()->TagKod();
            // the new part's defaults: the default press, its widest roll,
            // its first delivery mode (by name) and what that imposes
            EXPECT_EQ(t->FieldByName(QStringLiteral("techkod"))->AsInteger(), 10);
            // Press 21 was marked active and default, with a width of 630, when the suite was set
            // up; modes 3 and 4 both belong to it. Taking mode 3 then imposes 2 x 3 x 2 = 12
            // pages.
            EXPECT_EQ(t->FieldByName(QStringLiteral("gep"))->AsInteger(), 21);
            EXPECT_DOUBLE_EQ(t->FieldByName(QStringLiteral("papiry"))->AsFloat(), 630);
            EXPECT_EQ(t->FieldByName(QStringLiteral("levezetes"))->AsInteger(), 3);
            EXPECT_EQ(t->FieldByName(QStringLiteral("maxoldal"))->AsInteger(), 12);
            EXPECT_DOUBLE_EQ(t->FieldByName(QStringLiteral("nyomasmod"))->AsFloat(), 1);
            return mrCancel;
        });
        ujTekercs->click();
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
        EXPECT_GT(uj, 0);
        // The code was above 0 while the window was open, and now no row has it, so nothing of the
        // new part is left in the table.
        EXPECT_EQ(Db().QueryValue(QStringLiteral("select count(*) from tag where kod=%1").arg(uj)), QStringLiteral("0"));
        EXPECT_EQ(Db().QueryValue(QStringLiteral("select count(*) from tag where munka=9700")), elotte);
    }
    // Both shared forms go before the local munka query and the data module they were working with
    // are destroyed. The factory and the switches follow, so that later tests start without this
    // registration.
    Munka::MunkaFormFelszabaditas();
    TekercsesTagForm::TekercsesTagFormFelszabaditas();
    TechnologiaRegisztracio::SzerkesztoGyarTorles(QStringLiteral("dmTekercs.TekercsRegisztralas"));
    Technologiak = regi;
}

}  // namespace

}  // namespace test_tekercsestag
