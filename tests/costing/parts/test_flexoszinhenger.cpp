// The ink rows, laminate layers, cylinder search and tools of the flexo
// label part editor on the engine's golden flexo job: the ink row dialog
// "Színek" with the partner's colours and the press's aniloxes, the
// cylinder picker "Hengerek" in both modes, a die-cutting tool taken onto
// the part with its questions, the laminate layers and their thickness,
// the shape, the hybrid press colours and the panels per technology.
#include "costing/editor/partszin.h"
#include "costing/editor/setflxpap.h"
#include "costing/parts/flexohenger.h"
#include "costing/parts/flexokasirpanel.h"
#include "costing/parts/flexoszin.h"
#include "costing/parts/flexoszinpanel.h"
#include "costing/parts/flexotagform.h"
#include "costing/parts/ktglistaadatok.h"
#include "costing/parts/tagbeagyazas.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixquery.h"
#include "platform/db/clientdataset.h"
#include "platform/db/datasource.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/forms.h"
#include "platform/gui/layoutcontrol.h"
#include "tests/costing/engine/tekercssuite.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include "hooks/productionhooks.h"
#include "platform/core/utf8.h"

namespace test_flexoszinhenger {

namespace {

// A control of a window by its name.
template <class T = QWidget>
T* E(QWidget* Ablak, const char* Nev)
{
    // A missing control is reported with its name, but the expectation does not end the test and
    // null is returned; the callers use the pointer at once, so a control renamed in a form has to
    // be renamed here too.
    T* w = Ablak->findChild<T*>(QLatin1String(Nev));
    EXPECT_TRUE(w) << Nev;
    return w;
}

// Colours shared by all (Cyan), of partner 5 (Magenta), of another partner
// and an inactive one; two aniloxes of press 41; the calculation's partner
// 5 through its quote; four cylinders of press 41 (320, 300, 200, 60 mm);
// tools and a shape; a laminate material; a hybrid press; the golden
// press 41 is a flexo press.
const char* const CTorzs = R"SQL(
insert into partner (code, company) values (5, 'Vevő Kft.'), (6, 'Más Kft.');
insert into ajanlat (szam, partner) values (1, 5);
insert into partszin (id, partner, szin, ar, minimum, pantone) values
  (801, -1, 'Cyan', 10, 1, ''), (802, 5, 'Magenta', 20, 2, 'Rhodamine Red'),
  (803, 6, 'Sárga', 30, 3, ''), (804, 5, 'Régi', 40, 4, '');
update partszin set x_aktiv=false where id=804;
update gep set techkod=40 where kod=41;
insert into gep (kod, nev, techkod, palyakoz) values (47, 'Flexo 2', 40, 4.5);
insert into gep (kod, nev, techkod, kgep_hibrid) values (49, 'Hibrid', 40, true);
insert into flxanilox (gep, nev, kimerites) values (41, 'A 3,5', 3.5), (41, 'B 5', 5), (47, 'C 9', 9);
insert into hengerek (gep, meret, fog, nev) values (41, 320, 100, ''), (41, 300, 94, 'Kicsi'),
  (41, 200, 63, 'Kétszáz'), (41, 60, 19, 'Apró');
insert into alak (kod, nev) values (5, 'Ovális');
insert into stanca (kod, nev, x, y, sta_fogszam, sta_palya, sta_palyakoz, sta_alakkod) values
  (900, 'Címke 76x50', 76, 50, 94, 4, 3, 5), (901, 'Üres', 76, 50, 63, 0, 0, 0);
insert into flxanyag (kod, nev, suly, vastagsag, ar, szel) values (61, 'PET 12', 17, 12, 900, 0);
update tag set palyakoz=2 where kod=97001;
update flxkasiranyag set volumen=20 where kod=97301;
)SQL";

// The suite's database is filled once and shared by its tests, so a test that stores something on
// part 97001 puts it back, and others work on a copy of the part under a code of their own.
class FlexoSzinHenger : public kalkteszt::TekercsSuite {
public:
    // The order counts: the golden job comes first because CTorzs updates rows of it (press 41,
    // part 97001, layer 97301), and the machine list is refreshed last so that it is read with
    // presses 47 and 49.
    static void SetUpTestSuite()
    {
        Betolt(L("tests/costing/engine/golden/flexo.sql"), {L("tag")});
        GyekDataModule::TechnologiaKapcsolok.Set(33, true);
        GyekDataModule::TechnologiaKapcsolok.Set(37, true);
        Db().Exec(L(CTorzs));
        GetGyekData()->RefreshLocalGep();
    }
    // The hooks are process-wide and the tool tests leave theirs assigned, so they are emptied
    // here; a hook left behind would call a lambda whose test and local variables are gone.
    static void TearDownTestSuite()
    {
        ProductionHooks.StancValasztasProc = nullptr;
        ProductionHooks.AlakValasztasProc = nullptr;
        kalkteszt::TekercsSuite::TearDownTestSuite();
    }

protected:
    static QString Ertek(const QString& Sql) { return Db().QueryValue(Sql); }
    // Gives a dataset as one string, fields joined by | and records by a space. The field list is
    // split at commas and trimmed, so "nev, kimerites" on two aniloxes gives "A 3,5|3.5 B 5|5".
    static QString Sorok(TDataSet* d, const char* Mezok)
    {
        QStringList l;
        const QStringList mezok = L(Mezok).split(u',');
        for (d->First(); !d->Eof(); d->Next()) {
            QStringList sor;
            for (const QString& m : mezok) {
                // numbers as plain text, whatever the decimal separator
                const TField* f = d->FieldByName(m.trimmed());
                // QString::number keeps six significant digits, so a gap of 20/3 would read
                // 6.66667; an expected 6.667 therefore also checks that the dataset holds the gap
                // at three decimals. A null float is taken as text instead.
                sor << (f->DataType() == ftFloat && !f->IsNull() ? QString::number(f->AsFloat()) : f->AsString());
            }
            l << sor.join(u'|');
        }
        // The dataset is left on its first record whichever was current before, so a caller that
        // needs another record has to locate it afterwards.
        d->First();
        return l.join(u' ');
    }
};

// --- "Hengerek": the rows of both modes -------------------------------------------

TEST(FlexoHengerSorok, BothModesOnTheCylindersOfAPress)
{
    using FlexoHenger::THengerSor;
    // Against a 100 mm label these sizes cover a remainder (320), an exact three times (300) and
    // an exact single label (100).
    const QList<THengerSor> hengerek{{100, 320, L("a"), {}}, {94, 300, L("b"), {}}, {32, 100, L("c"), {}}};
    // Writes a row as size:count/gap, or as size:- when Van is false, so that a cylinder listed
    // without a usable count can be told from one left out of the list.
    const auto szoveg = [](const QList<THengerSor>& l) {
        QStringList s;
        for (const THengerSor& h : l)
            s << (h.Van ? QStringLiteral("%1:%2/%3").arg(h.Meret).arg(h.Prod).arg(h.Gap)
                        : QStringLiteral("%1:-").arg(h.Meret));
        return s.join(u' ');
    };
    // The gap is size / count - label, rounded up at the third decimal: 320 / 9 - 33.3331 =
    // 2.22246 is expected as 2.223 and 300 / 9 - 33.3331 = 0.00023 as 0.001. The count is the
    // largest whose gap reaches the minimum: with minimum 2, nine labels on 300 mm fail and eight
    // give 4.167.
    struct Eset {
        double l;
        bool nincsGap;
        double minGap;
        const char* vart;
    } esetek[] = {
        // gap(1) 220, gap(2) 60, gap(3) 6.667, gap(4) -20; 100 mm holds one
        // label with gap 0, below the minimum
        {100, false, 2, "320:3/6.667 300:2/50 100:-"},
        {100, false, 0, "320:3/6.667 300:3/0 100:1/0"},
        // a negative minimum lists the label longer than its share (gap -20)
        {100, false, -25, "320:4/-20 300:4/-25 100:1/0"},
        // only whole multiples of the label, each with gap 0
        {100, true, 2, "300:3/0 100:1/0"},
        {33.3331, false, 0, "320:9/2.223 300:9/0.001 100:3/0.001"},
        {33.3331, false, 2, "320:9/2.223 300:8/4.167 100:2/16.667"},
        {0, true, 0, ""},
        {0, false, 0, "320:- 300:- 100:-"},
    };
    // A label length of 0 is an edge case of both modes: the whole-multiple mode then lists
    // nothing, while the minimum-gap mode keeps the cylinders as rows without a count.
    for (const Eset& e : esetek) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(e.l).arg(e.nincsGap).arg(e.minGap).toStdString());
        EXPECT_EQ(szoveg(FlexoHenger::Sorok(hengerek, e.l, e.nincsGap, e.minGap)), L(e.vart));
    }
}

// The installation code alone decides these values, with the switches left off: 998 and 5088 start
// with a minimum gap of 2, and 5088 also exchanges the two tool sizes.
TEST(FlexoHengerSorok, StartingModeMinimumGapAndToolSizesByInstallation)
{
    EXPECT_TRUE(FlexoHenger::AlapNincsGap(true));
    EXPECT_FALSE(FlexoHenger::AlapNincsGap(false));
    struct Eset {
        int kod;
        double minGap;
        int y, x;
    } esetek[] = {{100, 0, 50, 76}, {998, 2, 50, 76}, {5088, 2, 76, 50}, {5048, 0, 50, 76}};
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.kod);
        const TNyomdaProfil p(e.kod, {});
        EXPECT_EQ(FlexoHenger::AlapMinimumGap(p), e.minGap);
        // The fractions are cut off, not rounded: 76.3 and 50.9 give 76 and 50, where rounding
        // would give 51.
        const FlexoHenger::TSzerszamMeret m = FlexoHenger::SzerszamMeret(76.3, 50.9, p);
        EXPECT_EQ(m.Y, e.y);
        EXPECT_EQ(m.X, e.x);
    }
}

// --- "Színek": the ink row dialog ---------------------------------------------------

TEST_F(FlexoSzinHenger, TheInkDialogOffersThePartnersColoursAndThePressesAniloxes)
{
    TFlexoTagForm f(40, nullptr);
    f.TagBetoltes(97001);
    TFlexoSzinPanel* p = f.SzinPanel;
    ASSERT_EQ(p->flxSzinek->RecordCount(), 2) << "the golden part's two inks";
    EXPECT_TRUE(p->tvSzinek->GetColumnByFieldName(L("hengernev"))->Visible());
    {
        // The script has to exist before the click, which returns after the dialog has closed. The
        // handler runs while the dialog is open, and the value it returns becomes the dialog's
        // result.
        TDialogScript s;
        s.ExpectForm(L("TFlexoSzinForm"), [this](TForm* Ablak) {
            auto* d = static_cast<TFlexoSzinForm*>(Ablak);
            EXPECT_EQ(d->windowTitle(), L("Színek"));
            auto* cbNev = E<TcxLookupComboBox>(d, "cbNev");
            auto* cbAnilox = E<TcxLookupComboBox>(d, "cbAnilox");
            auto* cbRagtipus = E<TcxComboBox>(d, "cbRagtipus");
            EXPECT_TRUE(cbAnilox->isVisible());
            EXPECT_TRUE(cbRagtipus->isVisible());
            // "Sárga" belongs to partner 6 and "Régi" is inactive, so their absence checks both
            // conditions of the list.
            EXPECT_EQ(Sorok(d->qSzinek, "szin"), L("Cyan Magenta")) << "shared and partner 5's active colours";
            // "C 9" is an anilox of press 47 and must stay out, because the part is printed on
            // press 41.
            EXPECT_EQ(Sorok(d->qAnilox, "nev, kimerites"), L("A 3,5|3.5 B 5|5"));
            // The record is picked as a user would pick it, since the pick is what has to bring
            // the colour's price, minimum and code into the row.
            cbNev->PickRecord(cbNev->RecNoOfKey(L("Magenta")));
            cbAnilox->PickRecord(cbAnilox->RecNoOfKey(L("B 5")));
            cbRagtipus->SetItemIndex(2);
            TDataSet* sor = d->dsFlxSzin->DataSet();
            sor->FieldByName(L("sor"))->SetAsInteger(3);
            sor->FieldByName(L("telitett"))->SetAsFloat(40);
            E<QPushButton>(d, "btnOK")->click();
            return d->ModalResult();
        });
        EXPECT_TRUE(p->UjClick());
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // "Magenta" brings 20, 2 and 802 from its master row, "B 5" brings its name and its 5 as
    // terulet, and list item 2 is stored as FK. concat_ws skips nulls, so a value that was not
    // copied would shorten the string and fail the comparison.
    EXPECT_EQ(Ertek(L("select concat_ws('|', sor, nev, terulet, telitett, festekar, minimum, partszin_kod, hengernev,"
                      " sztag_ragtipus) from szitatag where tag=97001 and sor=3")),
              L("3|Magenta|5|40|20|2|802|B 5|FK"));
    EXPECT_EQ(p->flxSzinek->FieldByName(L("pantone"))->AsString(), L("Rhodamine Red")) << "refreshed on the new row";
    {
        // "Javít" on it; "Mégsem" keeps what is stored.
        TDialogScript s;
        // The name is changed before cancelling, so the "Magenta" found in the table below shows
        // that an actual edit was dropped.
        s.ExpectForm(L("TFlexoSzinForm"), [](TForm* Ablak) {
            auto* d = static_cast<TFlexoSzinForm*>(Ablak);
            d->dsFlxSzin->DataSet()->FieldByName(L("nev"))->SetAsString(L("más"));
            return TModalResult(mrCancel);
        });
        EXPECT_FALSE(p->JavitClick());
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(Ertek(L("select nev from szitatag where tag=97001 and sor=3")), L("Magenta"));
    {
        // "Színek": the colour master's choice is taken as if picked.
        TDialogScript s;
        // The colour master opens from inside the ink dialog, so a second script is set up within
        // the first one's handler, before btnSzinek is clicked.
        s.ExpectForm(L("TFlexoSzinForm"), [](TForm* Ablak) {
            auto* d = static_cast<TFlexoSzinForm*>(Ablak);
            TDialogScript belso;
            belso.ExpectForm(L("TPartszinForm"), [](TForm* Mester) {
                auto* m = static_cast<TPartszinForm*>(Mester);
                EXPECT_TRUE(m->qSzin->Locate(L("szin"), L("Cyan")));
                m->btnOK->click();
                return m->ModalResult();
            });
            E<QPushButton>(d, "btnSzinek")->click();
            EXPECT_TRUE(belso.Ok()) << belso.Report().toStdString();
            return TModalResult(mrOk);
        });
        EXPECT_TRUE(p->JavitClick());
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // The 5 in terulet still comes from the anilox "B 5": taking another colour replaces the name,
    // price, minimum and code and leaves the anilox's value alone.
    EXPECT_EQ(Ertek(L("select concat_ws('|', nev, festekar, minimum, partszin_kod, terulet) from szitatag"
                      " where tag=97001 and sor=3")),
              L("Cyan|10|1|801|5"));
    {
        TDialogScript s;
        s.Expect(L("Valóban törli a kijelölt sort?"), L("Igen"), TDialogScript::Exact);
        EXPECT_TRUE(p->TorolClick());
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(Ertek(L("select count(*) from szitatag where tag=97001")), L("2"));
    f.Presenter().Bezaras();
}

// Technology 43 uses the same panel and dialog as flexo, but without the anilox column, the anilox
// and ragtipus controls, and without opening the anilox query.
TEST_F(FlexoSzinHenger, OffsetRollInksHaveNoAniloxAndAnAniloxCopiesOnlyWhileShown)
{
    TFlexoTagForm f(43, nullptr);
    f.TagBetoltes(97001);
    EXPECT_FALSE(f.SzinPanel->tvSzinek->GetColumnByFieldName(L("hengernev"))->Visible());
    {
        TDialogScript s;
        s.ExpectForm(L("TFlexoSzinForm"), [](TForm* Ablak) {
            auto* d = static_cast<TFlexoSzinForm*>(Ablak);
            EXPECT_FALSE(E(d, "cbAnilox")->isVisible());
            EXPECT_FALSE(E(d, "lblRagtipus")->isVisible());
            EXPECT_FALSE(d->qAnilox->Active());
            return TModalResult(mrCancel);
        });
        EXPECT_FALSE(f.SzinPanel->UjClick());
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(Ertek(L("select count(*) from szitatag where tag=97001")), L("2")) << "a cancelled new row is not stored";
    f.Presenter().Bezaras();

    // Before the dialog is shown a pick of an anilox copies nothing.
    std::unique_ptr<TTervixQuery> sorok(CreateTervixQuery(nullptr, L("select * from szitatag where kod=97101"), true,
                                                          L("kod")));
    // The golden ink row is opened on its own, outside an editor, so the dialog is prepared with
    // the technology, press and partner passed in by hand.
    sorok->Open();
    TFlexoSzinForm d;
    d.Elokeszites(sorok.get(), 40, 41, 5);
    sorok->Edit();
    // "B 5" would bring 5, yet terulet keeps its 4: technology 40 does offer aniloxes, but this
    // dialog has not been shown.
    d.qAnilox->Locate(L("nev"), L("B 5"));
    d.AniloxValasztas();
    EXPECT_EQ(sorok->FieldByName(L("terulet"))->AsFloat(), 4);
    sorok->Cancel();
}

// --- "Hengerek" and the tools ------------------------------------------------------

TEST_F(FlexoSzinHenger, TheCylinderPickerListsBothModesAndReturnsTheChoice)
{
    // The handler runs during HengerKeresoClick further down, when meretx has already been set to
    // 100, so the lists in it are worked out for a 100 mm label.
    TDialogScript s;
    s.ExpectForm(L("TFlexoHengerForm"), [this](TForm* Ablak) {
        auto* d = static_cast<TFlexoHengerForm*>(Ablak);
        EXPECT_EQ(d->windowTitle(), L("Hengerek"));
        EXPECT_FALSE(d->NincsGapMod());
        EXPECT_EQ(E<TcxCurrencyEdit>(d, "edMinGap")->Value(), 0);
        // 60 mm is shorter than the label
        EXPECT_EQ(Sorok(d->mdHengerek, "fog, meret, prod, gap"), L("100|320|3|6.667 94|300|3|0 63|200|2|0"));
        // In this mode 320 mm drops out, because 320 / 100 is not a whole number; 300 and 200 stay
        // with gap 0.
        E<QRadioButton>(d, "rbNincsGap")->click();
        EXPECT_EQ(Sorok(d->mdHengerek, "meret, prod, gap"), L("300|3|0 200|2|0"));
        E<QRadioButton>(d, "rbMinimumGap")->click();
        // The refresh button puts the typed minimum into the list. Three labels on 320 mm leave
        // 6.667, below 10, so the count falls to two with 60; 300 falls from three to two and 200
        // from two to one.
        E<TcxCurrencyEdit>(d, "edMinGap")->SetValue(10);
        E<QPushButton>(d, "btnFrissites")->click();
        EXPECT_EQ(Sorok(d->mdHengerek, "meret, prod, gap"), L("320|2|60 300|2|50 200|1|100"));
        // The current record is the dialog's choice, so the part gets the count 2 of this list and
        // not the 3 that the first list held for the same cylinder.
        EXPECT_TRUE(d->mdHengerek->Locate(L("meret"), 300));
        return TModalResult(mrOk);
    });
    TFlexoTagForm f(40, nullptr);
    f.TagBetoltes(97001);
    TDataSet* t = f.Presenter().Tag();
    t->FieldByName(L("meretx"))->SetAsFloat(100);
    f.HengerKeresoClick();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(t->FieldByName(L("prody"))->AsInteger(), 2);
    EXPECT_EQ(t->FieldByName(L("henger"))->AsInteger(), 300);
    f.Presenter().Bezaras();
}

TEST_F(FlexoSzinHenger, ATakenToolIsLinkedAndOffersItsLanesGapAndShape)
{
    QList<int> meretek;
    int szerszam = 900;
    // Takes the place of the tool picker: it gets the wanted sizes and hands back a tool and its
    // teeth through the references. szerszam is captured by reference, so setting it to 901 later
    // changes the answer.
    ProductionHooks.StancValasztasProc = [&](int& Sz, int& Fog, int MeretY, int MeretX) {
        meretek = {MeretY, MeretX};
        Sz = szerszam;
        Fog = szerszam == 900 ? 94 : 63;
        return true;
    };
    TFlexoTagForm f(40, nullptr);
    f.TagBetoltes(97001);
    TDataSet* t = f.Presenter().Tag();
    {
        // lanes 3 -> 4 taken, lane gap 2 -> 3 refused, the shape taken
        TDialogScript s;
        s.Expect(L("Felveszi a szerszámot a taghoz?"), L("Igen"), TDialogScript::Exact);
        s.Expect(L("Módosítja a tagban a pályaszámot?"), L("Igen"), TDialogScript::Exact);
        s.Expect(L("Módosítja a tagban a pályaközt?"), L("Nem"), TDialogScript::Exact);
        s.Expect(L("Módosítja a tagban az alakot?"), L("Igen"), TDialogScript::Exact);
        f.SzerszamClick();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(meretek, (QList<int>{50, 76})) << "the part's merety and meretx, whole millimetres";
    EXPECT_EQ(Ertek(L("select count(*) from tagstanc where tag=97001 and szerszam=900")), L("1"));
    EXPECT_EQ(t->FieldByName(L("palya"))->AsInteger(), 4);
    // The tool's lane gap is 3; having been refused, it leaves the part's own 2 in place, although
    // the lanes before it and the shape after it were accepted.
    EXPECT_EQ(t->FieldByName(L("palyakoz"))->AsFloat(), 2);
    EXPECT_EQ(t->FieldByName(L("alakkod"))->AsInteger(), 5);
    EXPECT_EQ(f.findChild<QLabel*>(L("lblAlak"))->text(), L("Ovális"));
    EXPECT_EQ(f.Szerkeszto().Hengerek()->FieldByName(L("meret"))->AsInteger(), 300) << "the cylinder of 94 teeth";
    {
        // Linked already: nothing asked, nothing added.
        TDialogScript s;
        f.SzerszamClick();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(Ertek(L("select count(*) from tagstanc where tag=97001")), L("1"));
    {
        // A tool without lanes, gap or shape asks only for the link; refused, nothing is linked.
        szerszam = 901;
        TDialogScript s;
        s.Expect(L("Felveszi a szerszámot a taghoz?"), L("Nem"), TDialogScript::Exact);
        f.SzerszamClick();
        // The refused link left nothing stored, so the second click asks again instead of treating
        // the tool as linked.
        s.Expect(L("Felveszi a szerszámot a taghoz?"), L("Igen"), TDialogScript::Exact);
        f.SzerszamClick();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(Ertek(L("select count(*) from tagstanc where tag=97001 and szerszam=901")), L("1"));
    // Tool 901 has 0 lanes, which counts as not given: the 4 lanes taken from tool 900 stay.
    EXPECT_EQ(t->FieldByName(L("palya"))->AsInteger(), 4);
    f.Presenter().Mentes(false);
    f.Presenter().Bezaras();
    EXPECT_EQ(Ertek(L("select concat_ws('|', palya, palyakoz, alakkod) from tag where kod=97001")), L("4|2|5"))
        << "the editor's save keeps the tool's values";
    // The save above changed the shared golden part, so its 3 lanes and empty shape are put back
    // for the tests that follow.
    Db().Exec(L("delete from tagstanc where tag=97001; update tag set palya=3, alakkod=null where kod=97001"));
}

// The copy goes through a temporary table, which takes over the columns without naming them; with
// its own code 97005 it leaves the golden part untouched.
TEST_F(FlexoSzinHenger, TheCylinderPickersToolButtonTakesTheSizesExchangedAt5088)
{
    Db().Exec(L("create temp table t2 as select * from tag where kod=97001; update t2 set kod=97005;"
                " insert into tag select * from t2; drop table t2"));
    QList<int> meretek;
    ProductionHooks.StancValasztasProc = [&](int& Sz, int& Fog, int MeretY, int MeretX) {
        meretek << MeretY << MeretX;
        Sz = 900;
        Fog = 63;
        return true;
    };
    std::unique_ptr<TTervixQuery> tag(CreateTervixQuery(nullptr, L("select * from tag where kod=97005"), true,
                                                        L("kod")));
    tag->Open();
    // The order of the codes matters: the first pass links tool 900 to the part, so the second
    // one, at 5088, finds it linked and expects no question.
    for (int kod : {100, 5088}) {
        SCOPED_TRACE(kod);
        TervixCommonTools::Nyomda.kod = kod;
        TDialogScript s;
        s.ExpectForm(L("TFlexoHengerForm"), [&](TForm* Ablak) {
            auto* d = static_cast<TFlexoHengerForm*>(Ablak);
            EXPECT_EQ(E<TcxCurrencyEdit>(d, "edMinGap")->Value(), kod == 5088 ? 2 : 0);
            TDialogScript belso;
            if (kod == 100) {
                belso.Expect(L("Felveszi a szerszámot a taghoz?"), L("Igen"), TDialogScript::Exact);
                // lanes into palya; the gap 3 differs from the part's 2
                belso.Expect(L("Módosítja a tagban a pályaszámot?"), L("Igen"), TDialogScript::Exact);
                belso.Expect(L("Módosítja a tagban a pályaközt?"), L("Igen"), TDialogScript::Exact);
                belso.Expect(L("Módosítja a tagban az alakot?"), L("Nem"), TDialogScript::Exact);
            }
            E<QPushButton>(d, "btnSzerszamok")->click();
            EXPECT_TRUE(belso.Ok()) << belso.Report().toStdString();
            // The teeth come from the picker's answer, 63, and not from the tool's master row,
            // which holds 94.
            EXPECT_EQ(d->mdHengerek->FieldByName(L("fog"))->AsInteger(), 63) << "the grid on the tool's teeth";
            return TModalResult(mrCancel);
        });
        int prod = 0;
        double meret = 0;
        // Cancelling the cylinder picker returns false but does not take back the tool's values:
        // the part is still in edit afterwards, with 4 lanes and a gap of 3.
        EXPECT_FALSE(FlexoHenger::HengerValasztas(tag.get(), 41, 76.3, 50.4, prod, meret));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    TervixCommonTools::Nyomda.kod = 100;
    EXPECT_EQ(meretek, (QList<int>{50, 76, 76, 50}));
    EXPECT_EQ(tag->State(), dsEdit);
    EXPECT_EQ(Sorok(tag.get(), "palya, palyakoz, alakkod"), L("4|3|"));
    tag->Cancel();
    // The tool link is written to its table at once, so cancelling the part's edit does not remove
    // it and it needs a delete of its own.
    Db().Exec(L("delete from tagstanc where tag=97005; delete from tag where kod=97005"));
}

// Technology 42 keeps its lanes in maxoldal: the tool's 4 replaces the 2 there, while palya stays
// at 3. The presenter is tested alone, without a window.
TEST_F(FlexoSzinHenger, TheDigitalRollEditorsToolPutsItsLanesIntoMaxoldal)
{
    Db().Exec(L("create temp table t2 as select * from tag where kod=97001; update t2 set kod=97006, techkod=42,"
                " maxoldal=2; insert into tag select * from t2; drop table t2"));
    ProductionHooks.StancValasztasProc = [](int& Sz, int& Fog, int, int) {
        Sz = 900;
        Fog = 0;
        return true;
    };
    FlexoTagSzerkeszto::TFlexoTagPresenter sz(42);
    sz.P().TagBetoltes(97006);
    TDialogScript s;
    s.Expect(L("Felveszi a szerszámot a taghoz?"), L("Igen"), TDialogScript::Exact);
    s.Expect(L("Módosítja a tagban a pályaszámot?"), L("Igen"), TDialogScript::Exact);
    s.Expect(L("Módosítja a tagban a pályaközt?"), L("Nem"), TDialogScript::Exact);
    s.Expect(L("Módosítja a tagban az alakot?"), L("Nem"), TDialogScript::Exact);
    EXPECT_TRUE(sz.SzerszamValasztas());
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(sz.P().Egesz(L("maxoldal")), 4);
    EXPECT_EQ(sz.P().Egesz(L("palya")), 3);
    sz.P().Bezaras();
    Db().Exec(L("delete from tagstanc where tag=97006; delete from tag where kod=97006"));
}

// --- "Társított ": the laminate layers ---------------------------------------------

TEST_F(FlexoSzinHenger, LaminateLayersAndTheirSummedThickness)
{
    EXPECT_TRUE(FlexoKasir::Lathato(true, false));
    EXPECT_TRUE(FlexoKasir::Lathato(false, true));
    EXPECT_FALSE(FlexoKasir::Lathato(false, false));
    TFlexoTagForm f(40, nullptr);
    f.TagBetoltes(97001);
    TFlexoKasirPanel* k = f.KasirPanel;
    EXPECT_EQ(k->title(), L("Társított "));
    // The sum runs over the layers' volumen: 20 from the golden layer, then 20 + 12 = 32 once "PET
    // 12" is added, and 20 again after its deletion.
    EXPECT_EQ(f.TarsitottMikron(), 20);
    {
        // "Új": the material picker in laminate-layer mode on a row with glue 2 g/m² and the part's width.
        TDialogScript s;
        s.ExpectForm(L("TSetFlxPapForm"), [](TForm* Ablak) {
            auto* p = static_cast<TSetFlxPapForm*>(Ablak);
            EXPECT_TRUE(p->Valaszto()->Lista()->Locate(L("kod"), 61));
            p->ValasztClick();
            // If choosing leaves the modal result unset, mrOk is returned in its place; otherwise
            // the dialog's own result is passed on.
            return p->ModalResult() == mrNone ? TModalResult(mrOk) : p->ModalResult();
        });
        EXPECT_TRUE(k->UjClick());
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // Weight 17, thickness 12 and price 900 come from material 61, whose own szel is 0; the 250
    // and the 2 are what the row was prepared with.
    EXPECT_EQ(Ertek(L("select concat_ws('|', papirnev, papirx, ragasztosuly, papirsuly, volumen, papirar) from"
                      " flxkasiranyag where tag=97001 and kod<>97301")),
              L("PET 12|250|2|17|12|900"));
    EXPECT_EQ(f.TarsitottMikron(), 32);
    EXPECT_EQ(k->flxkasiranyag->FieldByName(L("papirnev"))->AsString(), L("PET 12")) << "on the new layer";
    {
        TDialogScript s;
        s.ExpectForm(L("TSetFlxPapForm"), L("Mégsem"));
        EXPECT_FALSE(k->UjClick());
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(Ertek(L("select count(*) from flxkasiranyag where tag=97001")), L("2"));
    {
        TDialogScript s;
        s.Expect(L("Valóban törli a kijelölt sort?"), L("Igen"), TDialogScript::Exact);
        // The added layer is still the current row, so it is the one deleted; the sum going back
        // to 20 confirms that the golden layer stayed.
        EXPECT_TRUE(k->TorolClick());
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(f.TarsitottMikron(), 20);
    EXPECT_EQ(Ertek(L("select count(*) from flxkasiranyag where tag=97001")), L("1"));
    f.Presenter().Bezaras();
}

// --- The editor with its panels ---------------------------------------------------

TEST_F(FlexoSzinHenger, TheEditorShowsItsPanelsShapeHybridColoursAndLocksThem)
{
    // Kod comes in as the part's present shape, 0 when it has none, and goes out as the chosen
    // one.
    ProductionHooks.AlakValasztasProc = [](int& Kod) {
        EXPECT_EQ(Kod, 0) << "positioned on the part's shape";
        Kod = 5;
        return true;
    };
    {
        TFlexoTagForm f(40, nullptr);
        f.TagBetoltes(97001);
        f.show();
        EXPECT_TRUE(f.findChild<QWidget*>(L("lcFestek"))->isVisible());
        EXPECT_TRUE(f.findChild<QWidget*>(L("lcflxKasir"))->isVisible());
        EXPECT_FALSE(f.findChild<QWidget*>(L("lcHibrid"))->isVisible()) << "installation 100 has no hybrid colours";
        f.AlakClick();
        EXPECT_EQ(f.Presenter().Egesz(L("alakkod")), 5);
        EXPECT_EQ(f.findChild<QLabel*>(L("lblAlak"))->text(), L("Ovális"));
        {
            // the laminate's "Módosít": the picker in laminate mode on the part
            TDialogScript s;
            s.ExpectForm(L("TSetFlxPapForm"), [](TForm* Ablak) {
                EXPECT_EQ(Ablak->windowTitle(), L("Lamináló anyag"));
                return TModalResult(mrCancel);
            });
            f.LaminaloClick();
            EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        }
        f.Presenter().SetLezart(true);
        EXPECT_FALSE(f.findChild<QWidget*>(L("lcSzingombok"))->isEnabled());
        EXPECT_FALSE(f.findChild<QWidget*>(L("lcFLXKasirgombok"))->isEnabled());
        f.Presenter().SetLezart(false);
        EXPECT_TRUE(f.findChild<QWidget*>(L("lcSzingombok"))->isEnabled());
        f.Presenter().Bezaras();
    }
    {
        // 5088: the hybrid press shows flexo and offset colours instead of the plain ones.
        TervixCommonTools::Nyomda.kod = 5088;
        TFlexoTagForm f(40, nullptr);
        f.TagBetoltes(97001);
        f.show();
        EXPECT_TRUE(f.findChild<QWidget*>(L("lcSzin"))->isVisible());
        EXPECT_FALSE(f.findChild<QWidget*>(L("lcHibrid"))->isVisible());
        // Writing the field is enough, the form follows it without a reload. Press 49 is the one
        // with kgep_hibrid set, and going back to 41 brings the plain colours back.
        f.Presenter().Tag()->FieldByName(L("gep"))->SetAsInteger(49);
        EXPECT_FALSE(f.findChild<QWidget*>(L("lcSzin"))->isVisible());
        EXPECT_TRUE(f.findChild<QWidget*>(L("lcHibrid"))->isVisible());
        f.Presenter().Tag()->FieldByName(L("gep"))->SetAsInteger(41);
        EXPECT_TRUE(f.findChild<QWidget*>(L("lcSzin"))->isVisible());
        f.Presenter().Bezaras();
        TervixCommonTools::Nyomda.kod = 100;
    }
    ProductionHooks.AlakValasztasProc = nullptr;
}

TEST_F(FlexoSzinHenger, PageBuildersShowTheInksAndLayersOfTheirTechnology)
{
    // The page builders have to be registered before Letrehozas can build a page for a technology.
    FlexoTagSzerkeszto::Regisztralas();
    std::unique_ptr<TTervixQuery> munka(CreateTervixQuery(nullptr, L("select * from munka where kod=9700")));
    munka->Open();
    struct Eset {
        int tech, nyomda;
        bool festek, kasir;
    } esetek[] = {{40, 100, true, true}, {42, 100, false, false}, {42, 107, true, false},
                  {45, 100, false, true}, {46, 100, false, true},  {43, 100, true, true}};
    for (const Eset& e : esetek) {
        SCOPED_TRACE(QStringLiteral("%1/%2").arg(e.tech).arg(e.nyomda).toStdString());
        TervixCommonTools::Nyomda.kod = e.nyomda;
        TTagTechFormKezelo k;
        ASSERT_TRUE(TagBeagyazas::Letrehozas(e.tech, k, munka.get(), false, nullptr, nullptr));
        auto* f = qobject_cast<TFlexoTagForm*>(k.LayoutControll->window());
        ASSERT_TRUE(f);
        // The page is not shown here, and in a window that is not shown isVisible is false for its
        // children as well; isHidden tells whether the item itself was hidden.
        EXPECT_EQ(!f->findChild<QWidget*>(L("lcFestek"))->isHidden(), e.festek);
        EXPECT_EQ(!f->findChild<QWidget*>(L("lcflxKasir"))->isHidden(), e.kasir);
        // The form is reached through the layout's window and destroyed in each round, so the next
        // case is built afresh under its own installation code.
        TFormDeleter()(f);
    }
    TervixCommonTools::Nyomda.kod = 100;
}

}  // namespace

}  // namespace test_flexoszinhenger
