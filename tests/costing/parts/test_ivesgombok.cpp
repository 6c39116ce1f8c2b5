// The sheet-fed editor's buttons and installation variants on the test
// server with the golden sheet-offset part: the standard sizes and the
// imposition view every part editor shares, the variants' controls per
// installation, the buttons' effects and the panels.
#include "costing/editor/meret.h"
#include "costing/editor/nezetform.h"
#include "costing/editor/checktag.h"
#include "costing/editor/montirvazlattorzs.h"
#include "costing/editor/partszin.h"
#include "costing/parts/booklet.h"
#include "costing/parts/dmvjb.h"
#include "costing/parts/framektglistak.h"
#include "costing/parts/ivestag.h"
#include "costing/parts/kasirdata.h"
#include "costing/parts/ktglistaadatok.h"
#include "costing/parts/szitaszinpanel.h"
#include "framework/tervixformdevexunit.h"
#include "framework/nyomdaprofil.h"
#include "platform/gui/forms.h"
#include "costing/parts/tagkiloves.h"
#include "framework/tervixquery.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"
#include "platform/gui/dialogs.h"
#include "tests/costing/parts/ivessuite.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include "hooks/productionhooks.h"

namespace test_ivesgombok {

namespace {

using namespace TagSzerkeszto;
using ivesteszt::IvesSzerkeszto;

// Drives the sheet-fed part editor against the test database, first through its presenter alone,
// then through whole windows, and compares controls, the open part row and the stored rows. This
// base fixture sets the size table and opens job 9500; IvesAblak, derived from it below, adds a
// window on part 95001 for a chosen installation number. Dialogs are answered by a TDialogScript
// prepared beforehand, its answers listed in the order the dialogs open. The installation number,
// Technologiak and the hook pointers are globals shared between tests, so they are set back after
// use, and changed fixture rows are restored with SQL.
class IvesGombok : public IvesSzerkeszto {
protected:
    void SetUp() override
    {
        IvesSzerkeszto::SetUp();
        // Emptied first, so the size picker works on exactly these two rows whatever ran before,
        // and a search for "A5" can only mean 148 x 210.
        Db().Exec(QStringLiteral("delete from meret; insert into meret (meret, x, y) values "
                                 "('A4', 210, 297), ('A5', 148, 210)"));
        // Presenters get this query as a raw pointer through SetMunka(), so it has to stay open
        // and alive until they are closed.
        FMunka.reset(CreateTervixQuery(nullptr, QStringLiteral("select * from munka where kod=9500")));
        FMunka->Open();
    }
    void TearDown() override
    {
        FMunka.reset();
        // Runs after each test of the fixture, including those that never opened the imposition
        // view.
        nezetform::NezetFormFelszabaditas();
        IvesSzerkeszto::TearDown();
    }
    std::unique_ptr<TTervixQuery> FMunka;
};

// The standard sizes write the part's size and hand the focus on; the
// imposition view writes its choice into the part row, which the editor's
// save posts; a cancelled picker or view leaves the row as it was.
TEST_F(IvesGombok, StandardSizesAndTheImpositionViewWriteThePartRow)
{
    // The presenter is used without a window here; the two functions under test take it directly.
    // As in Nyitas(), the job is set before the part is loaded.
    TTagSzerkesztoAlap p(Leiras());
    p.SetMunka(FMunka.get());
    p.TagBetoltes(95001);
    QWidget ablak;
    QLineEdit masik(&ablak), fokusz(&ablak);
    ablak.show();
    // The focus is put on the other field first, so finding it on fokusz later shows that the size
    // picker moved it.
    masik.setFocus();
    {
        TDialogScript script;
        script.ExpectForm(QStringLiteral("TMeretForm"), [](TForm* f) {
            auto* m = qobject_cast<TMeretForm*>(f);
            m->edKereses->setText(QStringLiteral("A5"));
            m->btnOK->click();
            return m->ModalResult();
        });
        // The second opening is cancelled. The size is compared only after both calls, so 148 and
        // 210 also show that a cancelled picker does not disturb the size chosen before.
        script.ExpectForm(QStringLiteral("TMeretForm"), [](TForm*) { return mrCancel; });
        EXPECT_TRUE(TagKiloves::SzabvanyMeret(p, &fokusz));
        EXPECT_FALSE(TagKiloves::SzabvanyMeret(p, &fokusz));
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
    EXPECT_EQ(p.Szam(QStringLiteral("meretx")), 148);
    EXPECT_EQ(p.Szam(QStringLiteral("merety")), 210);
    // focusWidget() gives the child that last received focus within the window, even if the window
    // itself is not the active one, so the check does not hang on the window system.
    EXPECT_EQ(ablak.focusWidget(), &fokusz);

    // 148 x 210 on a 700 x 500 sheet.
    p.Tag()->FieldByName(QStringLiteral("vagottx"))->SetAsFloat(700);
    // Plain division, ignoring margins and gaps, gives 4 x 2 = 8 pieces upright and 3 x 3 = 9
    // turned. The test does not pin the exact count; it asks for a positive value that differs
    // from the 8 the row starts with.
    p.Tag()->FieldByName(QStringLiteral("vagotty"))->SetAsFloat(500);
    {
        TDialogScript script;
        // Cancel comes first, while the row still holds its starting value of 8; after an accepted
        // view an untouched row could no longer be told from a written one.
        script.ExpectForm(QStringLiteral("TNezetForm1"), [](TForm*) { return mrCancel; });
        script.ExpectForm(QStringLiteral("TNezetForm1"), [](TForm* f) {
            auto* v = qobject_cast<TNezetForm1*>(f);
            v->cbOldal->setCurrentIndex(0);
            v->rbElrendezes1->setChecked(true);
            v->btnOK->click();
            return v->ModalResult();
        });
        EXPECT_FALSE(TagKiloves::KilovesNezet(p));
        EXPECT_EQ(p.Egesz(QStringLiteral("maxoldal")), 8);
        EXPECT_TRUE(TagKiloves::KilovesNezet(p));
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
    // Kept before saving, so the stored value can be compared with what the view wrote into the
    // open row.
    const int darab = p.Egesz(QStringLiteral("maxoldal"));
    EXPECT_NE(darab, 8);
    EXPECT_GT(darab, 0);
    // Up to here the new values exist only in the open row; Iras() posts them, and the SQL query
    // below reads the table itself.
    p.Iras();
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select concat_ws('|', meretx, merety, maxoldal) from tag where kod=95001")),
              QStringLiteral("148|210|%1").arg(darab));
    p.Bezaras();
    // Puts back the size, sheet and view columns of the shared part once the presenter is closed,
    // so later tests start from the same row.
    Db().Exec(QStringLiteral("update tag set meretx=210, merety=297, maxoldal=8, vagottx=0, vagotty=0, "
                             "nezj=-1, nezb=-1, nezf=-1, nezl=-1, nezoldal=-1, futo=0, kifutoy=0, kivagokes=0, gerinc=0 where kod=95001"));
}


// The optional controls of the sheet-fed window that some installations
// show, by object name.
QStringList LathatoValtozatok(TIvesTagForm& f)
{
    // Names are collected in the order of the array below, so a caller that compares the list with
    // another has to sort both.
    QStringList l;
    for (const char* n : {"chPms", "chTripla", "pnlSpec", "edAlnyomat", "grpModosito", "edModosito2", "chLakkKulon",
                          "chCtp", "chCsakTag", "edPapirar", "cbArtipus", "btnSzinek", "btnSzamol", "grpStanc",
                          "edMeretz", "edTerulet", "edKotiv", "pnlBooklet", "KasirData"}) {
        QWidget* w = f.findChild<QWidget*>(QLatin1String(n));
        // isHidden() is used because these windows are set up but not shown: isVisible() would be
        // false for every control. It reports only the control's own state, so one inside a hidden
        // group still counts as shown unless it is hidden itself. A control that does not exist
        // counts as not shown.
        if (w && !w->isHidden())
            l << QLatin1String(n);
    }
    return l;
}

// Each installation's controls, captions and turning items in a window
// made for it (the registered instances keep the set-up of their first
// installation).
TEST_F(IvesGombok, EachInstallationShowsItsOwnControls)
{
    // The usual controls, expected in each case unless its Kevesebb list takes them away.
    const QStringList alap = {"edPapirar", "grpStanc", "edKotiv"};
    // The defaults describe the common case, so a row of the table names only what differs. An
    // empty Ctp or Modosito2 means the caption or column is not checked, not that it must be
    // empty; the other texts are compared in each case.
    struct Eset {
        int Kod = 0;
        int Tech = 1;
        bool Kasir = false;
        QStringList Tobb = {};      // shown beside the usual ones
        QStringList Kevesebb = {};  // usual ones hidden
        QString Ctp = {}, Modosito2 = {}, Forgatas1 = QStringLiteral("Beforgatás"), ArEgyseg = QStringLiteral("Ft/ív");
        QString OldalFelirat = QStringLiteral("Terjedelem:"), KilovesGomb = QStringLiteral("Kilövés:");
    };
    // Expected set = usual controls - Kevesebb + Tobb. For 6042 that is edPapirar, grpStanc,
    // edKotiv without edPapirar and with cbArtipus, sorted: cbArtipus, edKotiv, grpStanc. The last
    // two rows stay on installation 100 and vary the lamination switch and the technology instead.
    const Eset esetek[] = {
        {.Kod = 100},
        {.Kod = 238, .Tobb = {"chPms", "chTripla", "pnlSpec"}, .Forgatas1 = QStringLiteral("SF. Beforg.")},
        {.Kod = 425, .Tobb = {"edAlnyomat", "btnSzamol"}},
        {.Kod = 370, .Tobb = {"grpModosito", "edModosito2"}, .Modosito2 = QStringLiteral("festekmod")},
        {.Kod = 402, .Tobb = {"grpModosito"}},
        {.Kod = 3730, .Tobb = {"grpModosito", "edModosito2", "chLakkKulon"}, .Modosito2 = QStringLiteral("hozmod")},
        {.Kod = 6072, .Tobb = {"chLakkKulon"}},
        {.Kod = 10364, .Tobb = {"chCtp"}, .Ctp = QStringLiteral("Alv. lemez")},
        {.Kod = 237, .Tobb = {"chCtp", "chCsakTag"}, .Ctp = QStringLiteral("CtP kategória"),
         .Forgatas1 = QStringLiteral("Átfordítás")},
        {.Kod = 373, .Forgatas1 = QStringLiteral("Átfordítás")},
        {.Kod = 6042, .Tobb = {"cbArtipus"}, .Kevesebb = {"edPapirar"}},
        {.Kod = 10252, .Tobb = {"btnSzinek", "pnlBooklet"}},
        {.Kod = 998, .Tobb = {"btnSzamol"}},
        {.Kod = 485, .ArEgyseg = QStringLiteral("EUR/ív")},
        {.Kod = 100, .Kasir = true, .Tobb = {"pnlBooklet", "KasirData"}},
        {.Kod = 100, .Tech = 15, .Tobb = {"edMeretz", "edTerulet"}, .Kevesebb = {"edKotiv"},
         .OldalFelirat = QStringLiteral("Grafika:"), .KilovesGomb = QStringLiteral("Kirakás:")},
    };
    // A copy of the whole switch set, since the loop overwrites entry 11 in each round.
    const TTechnologiak regi = Technologiak;
    for (const Eset& c : esetek) {
        // Names the failing case in the test output, for example "100/1/11" for the row with the
        // lamination switch and "100/15" for technology 15.
        SCOPED_TRACE(QStringLiteral("%1/%2%3").arg(c.Kod).arg(c.Tech).arg(c.Kasir ? "/11" : "").toStdString());
        // Number and switch are set before the window is made, and the technology before
        // InitTagform(), because the set-up that depends on them happens there and is not repeated
        // for a finished window.
        ivesteszt::Nyomda.kod = c.Kod;
        Technologiak[11] = c.Kasir;
        std::unique_ptr<TIvesTagForm, TFormDeleter> f(CreateForm<TIvesTagForm>(nullptr));
        f->FormTechKod = c.Tech;
        f->InitTagform();
        QStringList vart = alap;
        for (const QString& k : c.Kevesebb)
            vart.removeAll(k);
        vart += c.Tobb;
        QStringList kapott = LathatoValtozatok(*f);
        // Both lists are sorted because only the set of controls matters, not the order of the
        // table or of the search.
        std::sort(vart.begin(), vart.end());
        std::sort(kapott.begin(), kapott.end());
        EXPECT_EQ(kapott, vart);
        if (!c.Ctp.isEmpty()) {
            EXPECT_EQ(f->chCtp->text(), c.Ctp);
        }
        if (!c.Modosito2.isEmpty()) {
            EXPECT_EQ(f->edModosito2->DataFieldName(), c.Modosito2);
        }
        // Item 1 is the turning entry whose name varies by installation; item 0 of the price unit
        // is the price per sheet.
        EXPECT_EQ(f->cbForgatas->itemText(1), c.Forgatas1);
        EXPECT_EQ(f->cbArEgyseg->itemText(0), c.ArEgyseg);
        EXPECT_EQ(f->findChild<QLabel*>(QStringLiteral("lblOldal"))->text(), c.OldalFelirat);
        EXPECT_EQ(f->btnKiloves->text(), c.KilovesGomb);
    }
    // The loop uses only EXPECT checks, so a failing case does not leave the test early and the
    // globals are still restored. An ASSERT inside it would skip these lines.
    Technologiak = regi;
    ivesteszt::Nyomda.kod = 100;
}

// The variant rules as a table: the columns of the "Módosító" group and
// what a new part starts with.
TEST_F(IvesGombok, VariantRulesOfTheSetUp)
{
    // The rows below are filled by position, so the order of these fields must match them. An
    // empty Modosito list means the installation has no modifier columns.
    struct Eset {
        int Kod;
        QStringList Modosito;
        QString Felirat2;
        bool OldalEllenorzes, MontirNelkul, SzitaKtg;
    };
    const Eset esetek[] = {
        {100, {}, {}, true, false, false},
        {370, {"nyomasmod", "festekmod"}, "Festék:", true, false, false},
        {402, {"nyomasmod"}, {}, true, false, false},
        {372, {"nyomasmod", "hozmod"}, "Hozzálék:", true, false, false},
        {325, {}, {}, false, false, false},
        {5056, {}, {}, false, false, false},
        {10427, {}, {}, true, true, false},
        {251, {}, {}, true, false, true},
        {5086, {}, {}, true, false, true},
    };
    for (const Eset& c : esetek) {
        SCOPED_TRACE(c.Kod);
        // The rules are computed from the profile passed in, so no window is needed and the global
        // installation number is left alone.
        const IvesTag::TIvesValtozat v = IvesTag::Valtozat(TNyomdaProfil(c.Kod, {}), 1, true, false);
        EXPECT_EQ(v.ModositoMezok, c.Modosito);
        EXPECT_EQ(v.ModositoFelirat2, c.Felirat2);
        EXPECT_EQ(v.OldalEllenorzes, c.OldalEllenorzes);
        EXPECT_EQ(v.UjTagMontirNelkul, c.MontirNelkul);
        EXPECT_EQ(v.SzitaKtg, c.SzitaKtg);
        // Technology 15 switches the page check off for each installation listed, also where the
        // table expects it on for technology 1.
        EXPECT_FALSE(IvesTag::Valtozat(TNyomdaProfil(c.Kod, {}), 15, true, false).OldalEllenorzes);
        // Differs from the call above only in the third argument, and that alone takes Stanc away.
        EXPECT_FALSE(IvesTag::Valtozat(TNyomdaProfil(c.Kod, {}), 1, false, false).Stanc);
    }
    // 389 lists the machines by name.
    EXPECT_TRUE(IvesTag::Leiras(1, TNyomdaProfil(389, {})).GepSQL.endsWith(QLatin1String("order by nev")));
    // The ending is compared, so the order clause has to stay the last part of the machine query.
    EXPECT_TRUE(IvesTag::Leiras(1, TNyomdaProfil(100, {})).GepSQL.endsWith(QLatin1String("order by kod")));
    // A new part of the 427 family starts without mounting.
    TTagSzerkesztoLeiras l = IvesTag::Leiras(1, TNyomdaProfil(427, {}));
    // Tests only that the new-part defaults are set for 427 and unset for 100; what they write is
    // not exercised here.
    ASSERT_TRUE(static_cast<bool>(l.UjTagAlap));
    EXPECT_FALSE(static_cast<bool>(IvesTag::Leiras(1, TNyomdaProfil(100, {})).UjTagAlap));
}


// A window of its own on the fixture part, for the installation of the test.
class IvesAblak : public IvesGombok {
protected:
    // Sets the globals, then makes the window, sets it up, gives it the job and loads the part, in
    // that order. Call it once per test: a second call would save the already changed switches in
    // FRegi, and TearDown() would restore those.
    void Nyitas(int Kod = 100, bool Kasir = false)
    {
        ivesteszt::Nyomda.kod = Kod;
        FRegi = Technologiak;
        Technologiak[11] = Kasir;
        FAblak.reset(CreateForm<TIvesTagForm>(nullptr));
        FAblak->InitTagform();
        FAblak->Presenter()->SetMunka(FMunka.get());
        FAblak->TagBetoltes(95001);
    }
    void TearDown() override
    {
        // Without a window Nyitas() has not run to the end and FRegi may still be empty, so the
        // switches are put back only when there is one.
        if (FAblak) {
            // The presenter is closed while both the window and the job query exist; the base
            // TearDown() frees the query only afterwards.
            FAblak->Presenter()->Bezaras();
            FAblak.reset();
            Technologiak = FRegi;
        }
        ivesteszt::Nyomda.kod = 100;
        IvesGombok::TearDown();
    }
    // Null until Nyitas() has run; the fixture keeps ownership.
    TIvesTagForm* W() { return FAblak.get(); }
    std::unique_ptr<TIvesTagForm, TFormDeleter> FAblak;
    TTechnologiak FRegi{};
};

// Template pick and removal, the colour picker and the colour and surface
// lists on the fixture part; nothing is posted until the editor saves.
TEST_F(IvesAblak, TemplateAndColourButtons)
{
    // The template has to suit the part: its size ranges of 0 to 1000 take in 210 x 297 and its 8
    // pages match the part's. The returned key is what the pick must write into the row.
    const int vazlat = Db().QueryValue(QStringLiteral(
        "insert into montirvazlat (nev, meretxtol, meretxig, meretytol, meretyig, oldal, kiloves, dupla, sw) "
        "values ('A4 nyolcas', 0, 1000, 0, 1000, 8, 0, false, false) returning montirvazlatkod")).toInt();
    Db().Exec(QStringLiteral("insert into partszin (partner, szin, x_aktiv) values (-1, 'Pantone 185', true)"));
    Nyitas();
    EXPECT_EQ(W()->lblMontir->text(), QStringLiteral("Nincs"));
    {
        TDialogScript script;
        script.ExpectForm(QStringLiteral("TmontirvazlattorzsForm"), [](TForm* f) {
            auto* m = qobject_cast<TmontirvazlattorzsForm*>(f);
            EXPECT_EQ(m->edOldal->text(), QStringLiteral("8"));   // the part's pages per sheet
            m->btnOK->click();
            return m->ModalResult();
        });
        W()->btnMontir->click();
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
    // The row stores the template's key, while the label shows its name.
    EXPECT_EQ(W()->Presenter()->Egesz(QStringLiteral("montirvazlatkod")), vazlat);
    EXPECT_EQ(W()->lblMontir->text(), QStringLiteral("A4 nyolcas"));
    {
        TDialogScript script;
        // The same question is answered No, then Yes: the first click must leave the key in place,
        // the second must clear it to null.
        script.Expect(QStringLiteral("Valóban törli a montírvázlatot a tagról?"), QStringLiteral("Nem"));
        script.Expect(QStringLiteral("Valóban törli a montírvázlatot a tagról?"), QStringLiteral("Igen"));
        W()->btnMontirTorles->click();
        EXPECT_EQ(W()->Presenter()->Egesz(QStringLiteral("montirvazlatkod")), vazlat);
        W()->btnMontirTorles->click();
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
    EXPECT_TRUE(W()->Presenter()->Tag()->FieldByName(QStringLiteral("montirvazlatkod"))->IsNull());
    EXPECT_EQ(W()->lblMontir->text(), QStringLiteral("Nincs"));
    {
        // Without a template there is nothing to ask.
        TDialogScript script;
        // The function is called directly and must return false; the empty script stands for no
        // dialog at all.
        EXPECT_FALSE(IvesTag::MontirvazlatTorles(*W()->Presenter()));
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
    {
        TDialogScript script;
        script.ExpectForm(QStringLiteral("TPartszinForm"), [](TForm* f) {
            auto* p = qobject_cast<TPartszinForm*>(f);
            EXPECT_TRUE(p->qSzin->Locate(QStringLiteral("szin"), QStringLiteral("Pantone 185")));
            p->btnOK->click();
            return p->ModalResult();
        });
        W()->btnSzinValaszto->click();
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
    EXPECT_EQ(W()->Presenter()->Szoveg(QStringLiteral("cszin")), QStringLiteral("Pantone 185"));
    // The picked colour is in the open row but not yet in the table, where the column is still
    // null and coalesce turns it into "-".
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select coalesce(cszin, '-') from tag where kod=95001")), QStringLiteral("-"));

    // The lists: values used in table tag, the four surfaces first.
    W()->Presenter()->Tag()->FieldByName(QStringLiteral("felulet"))->SetAsString(QStringLiteral("UV lakk"));
    // The value lists are read from table tag, so colour and surface must be posted before they
    // can appear there.
    W()->Presenter()->Iras();
    EXPECT_EQ(IvesTag::ErtekLista(QStringLiteral("cszin")), QStringList{QStringLiteral("Pantone 185")});
    // "UV lakk" comes from the part just saved and follows the four fixed surfaces.
    EXPECT_EQ(IvesTag::ErtekLista(QStringLiteral("felulet")),
              (QStringList{"fényes lakk", "matt lakk", "fényes fólia", "matt fólia", "UV lakk"}));
    EXPECT_EQ(IvesTag::ErtekLista(QStringLiteral("megj")), QStringList());   // only these two columns
    // The combo box loads its items on entry, so the handler is called here in place of a real
    // focus change.
    W()->cbCszin->OnEnter(W()->cbCszin);
    EXPECT_EQ(W()->cbCszin->Items(), QStringList{QStringLiteral("Pantone 185")});
    // The units: "Ft/ív;Ft/kg" is ivesar, "ív;%" phoziv (set: "ív").
    Q_EMIT W()->cbArEgyseg->activated(0);
    Q_EMIT W()->cbPhoziv->activated(1);
    EXPECT_TRUE(W()->Presenter()->Tag()->FieldByName(QStringLiteral("ivesar"))->AsBoolean());
    EXPECT_TRUE(W()->Presenter()->Tag()->FieldByName(QStringLiteral("phoziv"))->AsBoolean());
    EXPECT_EQ(W()->cbPhoziv->itemText(1), QStringLiteral("ív"));
    // Drops the unit changes made since the last save; the SQL then clears the colour and surface
    // that were posted.
    W()->Presenter()->Tag()->Cancel();
    Db().Exec(QStringLiteral("update tag set cszin=null, felulet=null, montirvazlatkod=null where kod=95001;"
                             "delete from montirvazlat; delete from partszin"));
}

// "Számol" saves and costs as an engine run does, "Szerszámok" rereads the
// frame's tools after the tool list, a machine-master change reopens the
// machine list, and Súgó, Színek and the machine menu open their windows.
TEST_F(IvesAblak, SzamolToolsMachinesAndTheirWindows)
{
    // Number 998 is used because its variant shows the "Számol" button.
    Nyitas(998);
    EXPECT_FALSE(W()->btnSzamol->isHidden());
    // Changed only in the open row: 32 can reach the table only if the button saves before it
    // costs.
    W()->Presenter()->Tag()->FieldByName(QStringLiteral("oldal"))->SetAsInteger(32);
    {
        TDialogScript script;
        W()->SzamolClick();
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();   // no text from the costing
    }
    // After costing, the row has to be open for editing again, so the user can carry on in the
    // same window.
    EXPECT_EQ(W()->Presenter()->Tag()->State(), dsEdit);
    // Snapshot of the columns the button's costing left behind. They are zeroed next, so the later
    // match must come from the engine run and not from values still lying there.
    const QString mentve = Oszlopok(95001);
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select oldal from tag where kod=95001")), QStringLiteral("32"));
    Db().Exec(QStringLiteral("update tag set elokeszit=0, nyomas=0, anyag=0, niv=0, biv=0 where kod=95001"));
    ASSERT_TRUE(Szamol(9500).Sikeres());
    EXPECT_EQ(Oszlopok(95001), mentve);

    TKtgListaAdatok* a = W()->KtgListaFrame->Adatok();
    // The tool list is opened and found empty first, so the single row counted later must come
    // from the reread.
    a->SzerszamMegnyitas(true);
    ASSERT_TRUE(a->TagStanc()->IsEmpty());
    // Stands in for the tool list window: it adds a tool to the table behind the frame's back, as
    // a user would there.
    ProductionHooks.TagStancMegjelenitesProc = [](int Tagkod) {
        Db().Exec(QStringLiteral("insert into tagstanc (tag, szerszam) values (%1, 5)").arg(Tagkod));
    };
    W()->btnSzerszamok->click();
    // Cleared before the check below, so the hook does not outlive this step.
    ProductionHooks.TagStancMegjelenitesProc = nullptr;
    EXPECT_EQ(a->TagStanc()->RecordCount(), 1);

    // Inserted while the window is open: the combo box must not know the machine until the
    // notification arrives, and must then list it without losing the selected "Ofszet 4".
    Db().Exec(QStringLiteral("insert into gep (kod, nev, techkod, aktiv) values (14, 'Új ofszet', 1, true)"));
    EXPECT_EQ(W()->cbGep->findText(QStringLiteral("Új ofszet")), -1);
    TervixFormDevExUnit::GlobalErtesitesList()->Execute(seKalkgeptorzs, QString());
    EXPECT_GE(W()->cbGep->findText(QStringLiteral("Új ofszet")), 0);
    EXPECT_EQ(W()->cbGep->currentText(), QStringLiteral("Ofszet 4"));

    // The three answers follow the order of the clicks. btnSzinek is not among the controls 998
    // shows, but click() works on a hidden button as long as it is enabled.
    TDialogScript script;
    script.ExpectForm(QStringLiteral("TCheckTagForm"), [](TForm*) { return mrOk; });
    script.ExpectForm(QStringLiteral("TSzinekForm"), [](TForm*) { return mrCancel; });
    script.ExpectForm(QStringLiteral("TGepForm"), [](TForm*) { return mrCancel; });
    W()->btnSugo->click();
    W()->btnSzinek->click();
    W()->btnGepMenu->click();
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    // Closed before the rows are changed by SQL. TearDown() calls Bezaras() again, so it has to
    // bear being called twice.
    W()->Presenter()->Bezaras();
    Db().Exec(QStringLiteral("delete from tagstanc; delete from gep where kod=14; update tag set oldal=16 where kod=95001"));
    // Costs the part once more at 16 pages, so the stored results match the restored row for later
    // tests.
    ASSERT_TRUE(Szamol(9500).Sikeres());
}

// The screen-colour panel lists the part's screen rows with their machine;
// "Új" goes through the ink dialog with the partner and the ink kind,
// "Másolás" duplicates, "Törlés" asks first; each is written at once.
TEST_F(IvesAblak, TheScreenColourPanel)
{
    // 251 is one of the numbers whose variant has the screen costing.
    Nyitas(251);
    TSzitaSzinPanel* sz = W()->FSzitaData;
    ASSERT_NE(sz, nullptr);
    EXPECT_EQ(sz->qSzitatag->RecordCount(), 1);
    EXPECT_EQ(sz->qSzitatag->FieldByName(QStringLiteral("gepnev"))->AsString(), QStringLiteral("Szita"));
    EXPECT_TRUE(sz->colGep->Visible());
    QList<int> fajtak;
    // Takes the place of the ink dialog: it records the ink kind, names a new row and returns true
    // as if accepted. It captures locals by reference, so it must be reset before the test ends.
    SzitaSzinPanel::FestekSorProc = [&](TDataSet* Sor, bool Uj, int, SzitaSzinPanel::TFestekFajta Fajta) {
        fajtak << int(Fajta);
        if (Uj)
            Sor->FieldByName(QStringLiteral("nev"))->SetAsString(QStringLiteral("Virel kék"));
        return true;
    };
    sz->btnModosit->click();   // the current row, modified
    // Closed and opened again, so the count comes from the database and shows that modifying added
    // no row.
    sz->qSzitatag->Close();
    sz->Megnyitas(95001, 0);
    EXPECT_EQ(sz->qSzitatag->RecordCount(), 1);
    // "Új" with rows modifies; on an empty list it adds.
    Db().Exec(QStringLiteral("create table szita_mentes as select * from szitatag where kod=95101;"
                             "delete from szitatag where kod=95101"));
    sz->Megnyitas(95001, 0);
    sz->btnUj->click();
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select concat_ws('|', count(*), max(nev)) from szitatag where tag=95001")),
              QStringLiteral("1|Virel kék"));
    sz->btnMasolas->click();
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select count(*) from szitatag where tag=95001")), QStringLiteral("2"));
    // Three entries for the three buttons that went through the hook: modify, new and copy.
    EXPECT_EQ(fajtak, (QList<int>{0, 0, 0}));   // the 251 family offers Virel inks
    SzitaSzinPanel::FestekSorProc = nullptr;
    TDialogScript script;
    script.Expect(QStringLiteral("Valóban törli a kijelölt sort?"), QStringLiteral("Nem"));
    script.Expect(QStringLiteral("Valóban törli a kijelölt sort?"), QStringLiteral("Igen"));
    // Two rows exist at this point; the refused click keeps both and the confirmed one leaves one.
    sz->btnTorles->click();
    sz->btnTorles->click();
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select count(*) from szitatag where tag=95001")), QStringLiteral("1"));
    // Deletes by part and not by key, since the rows added through the panel have keys of their
    // own. The saved row is then put back.
    Db().Exec(QStringLiteral("delete from szitatag where tag=95001; insert into szitatag select * from szita_mentes;"
                             "drop table szita_mentes"));
    struct Fajta {
        int Kod;
        SzitaSzinPanel::TFestekFajta Vart;
    };
    // The ink kind depends on the profile alone, so these cases need no window.
    for (const Fajta f : {Fajta{5086, SzitaSzinPanel::TFestekFajta::Virel}, Fajta{6063, SzitaSzinPanel::TFestekFajta::Doboz},
                          Fajta{100, SzitaSzinPanel::TFestekFajta::CsakSzin}})
        EXPECT_EQ(SzitaSzinPanel::FestekFajta(TNyomdaProfil(f.Kod, {})), f.Vart) << f.Kod;
}

// The booklet panel of the 251 family: "Módosítás" makes the row through
// the dialog on the first booklet machine and the panel shows it; "Törlés"
// asks first.
TEST_F(IvesAblak, TheBookletPanel)
{
    Db().Exec(QStringLiteral("insert into gep (kod, nev, techkod, aktiv) values (41, 'Booklet gép', 41, true)"));
    // The paper picker of a new row is another test's.
    const auto papir = std::exchange(Booklet::BookletPapirValasztasProc, nullptr);
    Nyitas(251);
    // With no booklet row there is nothing to delete, so the button starts disabled.
    EXPECT_FALSE(W()->btnBookletTorles->isEnabled());
    TDialogScript script;
    // OK is pressed with nothing filled in, so the machine shown afterwards is the one the dialog
    // offered by itself.
    script.ExpectForm(QStringLiteral("TBookletForm"), [](TForm* f) {
        qobject_cast<TBookletForm*>(f)->btnOK->click();
        return f->ModalResult();
    });
    script.Expect(QStringLiteral("Valóban törli a beállításokat?"), QStringLiteral("Igen"));
    W()->btnBookletModositas->click();
    EXPECT_EQ(W()->lblBookletGep->text(), QStringLiteral("Booklet gép"));
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select count(*) from bltag where tag=95001")), QStringLiteral("1"));
    W()->btnBookletTorles->click();
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select count(*) from bltag where tag=95001")), QStringLiteral("0"));
    // The panel must follow the deletion too and show no machine name.
    EXPECT_EQ(W()->lblBookletGep->text(), QString());
    Booklet::BookletPapirValasztasProc = papir;
    Db().Exec(QStringLiteral("delete from gep where kod=41"));
}

// The lamination panel (switch 11) sits in the booklet item and follows the
// part: its show hook runs when the window shows, "Kasírozás" makes the row.
TEST_F(IvesAblak, TheLaminationPanelFollowsThePart)
{
    Db().Exec(QStringLiteral("insert into kasirgep (kod, nev) values (3, 'Kasírozó')"));
    Nyitas(100, true);
    // An ASSERT, because the scripted steps below use the panel through this pointer.
    ASSERT_NE(W()->FKasirData, nullptr);
    TDialogScript script;
    // The script answers the editor window itself. The checks run inside it because the panel is
    // filled by the show hook, which has not run after Nyitas() alone.
    script.ExpectForm(QStringLiteral("TIvesTagForm"), [this](TForm*) {
        EXPECT_FALSE(W()->FKasirData->VanSor());
        W()->FKasirData->KasirClick();
        EXPECT_TRUE(W()->FKasirData->VanSor());
        return mrCancel;
    });
    EXPECT_FALSE(W()->Megjelenites());
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    // The window was cancelled, yet the row is there: the panel writes at once and does not wait
    // for the editor's save.
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select kasirgep from kasirtag where tag=95001")), QStringLiteral("3"));
    Db().Exec(QStringLiteral("delete from kasirtag; delete from kasirgep"));
}

// The job-attribute panel of 238: the job bag's attributes and the part's
// serial numbers while the window shows; "Törlés" deletes a serial row.
TEST_F(IvesAblak, TheJobAttributePanel)
{
    // The number 777 ties the job to its two attribute rows, while the serial numbers hang on the
    // part.
    Db().Exec(QStringLiteral("update munka set taska=777 where kod=9500;"
                             "insert into lsspecs (id, attributename, attributevalue, taska) values "
                             "(1, 'Paper', 'Ofszet 80', 777), (2, 'PMS#1', '185', 777);"
                             "insert into tagsorszam (tag, sorszam) values (95001, 1), (95001, 2)"));
    // SetUp() opened this query before the update, so it must be reopened for the window to see
    // the new taska value.
    FMunka->Close();
    FMunka->Open();
    Nyitas(238);
    EXPECT_FALSE(W()->pnlSpec->isHidden());
    TDialogScript script;
    script.ExpectForm(QStringLiteral("TIvesTagForm"), [this](TForm*) {
        TVJBData* v = dmVJB::GetVJBData();
        EXPECT_EQ(v->SpecSQL->RecordCount(), 2);
        EXPECT_EQ(v->Sorszamok->RecordCount(), 2);
        // The panel's grids show those rows; no automatic numbering: editable.
        EXPECT_EQ(W()->grdSpec->Views(0)->DataController()->RecordCount(), 2);
        EXPECT_EQ(W()->grdSorszam->Views(0)->DataController()->RecordCount(), 2);
        EXPECT_TRUE(W()->grdSorszam->isEnabled());
        // Unlike the other panels' delete buttons, no question is scripted here; one of the two
        // serial rows goes straight away.
        W()->btnSorszamTorles->click();
        return mrCancel;
    });
    EXPECT_FALSE(W()->Megjelenites());
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select count(*) from tagsorszam where tag=95001")), QStringLiteral("1"));
    EXPECT_FALSE(dmVJB::GetVJBData()->SpecSQL->Active());   // closed with the window
    // Restores the job and reopens its query, so the row the presenter still holds agrees with the
    // table until TearDown() closes it.
    Db().Exec(QStringLiteral("update munka set taska=-1 where kod=9500; delete from lsspecs; delete from tagsorszam"));
    FMunka->Close();
    FMunka->Open();
}

}  // namespace

}  // namespace test_ivesgombok
