// The VQNX part editors offscreen on the test server: the chain editor's
// new heads, steps, moves, deletion, OK and cut passed down the chain, its
// machine marking and the head's values given to the steps; the binding
// part editor, the production-tool item and the part-type list.
#include "editions/editionsinit.h"
#include "editions/vqnx/vqkarnyomotttag.h"
#include "editions/vqnx/vqnxkottag.h"

#include "editions/vqnx/vqkarvagas.h"

#include "costing/editor/amod.h"
#include "costing/editor/kalkszerkesztoinit.h"
#include "costing/editor/meret.h"
#include "costing/editor/munka.h"
#include "costing/editor/nezetform.h"
#include "costing/editor/setatereszto.h"
#include "costing/engine/gyekdata_tagtip.h"
#include "costing/engine/gyekdatamodule.h"
#include "costing/engine/techkontrollerunit.h"
#include "costing/parts/framektglistak.h"
#include "costing/parts/szitaszinpanel.h"
#include "hooks/interfaceshooks.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixformdevexunit.h"
#include "framework/tervixquery.h"
#include "platform/core/restoreguard.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/gui/dialogs.h"
#include "tests/support/businesssuite.h"
#include "tests/support/globalscopes.h"

#include <gtest/gtest.h>

#include <QMap>
#include <QMenu>

#include <memory>
#include <optional>

namespace test_vqnxszerkesztok {

namespace {

using VqkarNyomottTag::VqkarNyomottTagSzerkesztes;

TEST(VqnxNyomottTag, PassesAndForms)
{
    // Expected passes times run length. With both sides together, 4 + 4 colours on 2 units take 4
    // passes, so 4000. Turned, twice the larger side is 8 colours on 4 units, 2 passes, so 2000.
    // Each side on its own rounds up separately: 5 colours take 2 passes and 1 colour takes 1, so
    // 3 * 100 = 300. No units must give 0 and not a division by zero.
    struct Eset { const char* nev; int werk; bool sw, sf; int s1, s2, iv, vart; };
    const Eset esetek[] = {
        {"no units", 0, true, false, 4, 4, 1000, 0},
        {"work and back together", 2, true, false, 4, 4, 1000, 4000},
        {"work and turn: twice the larger side", 4, false, true, 4, 1, 1000, 2000},
        {"each side on its own", 4, false, false, 5, 1, 100, 300},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.nev);
        EXPECT_EQ(VqkarNyomottTag::Fordulat(e.werk, e.sw, e.sf, e.s1, e.s2, e.iv), e.vart);
    }
    // A page count of 0 per form falls back to one form instead of dividing by it. Otherwise the
    // result is rounded up: 36 / 16 gives 3. Double production leaves 8 of the 16 pages, so 32 / 8
    // = 4.
    EXPECT_EQ(VqkarNyomottTag::Formaszam(32, 0, false), 1) << "no imposition";
    EXPECT_EQ(VqkarNyomottTag::Formaszam(36, 16, false), 3);
    EXPECT_EQ(VqkarNyomottTag::Formaszam(32, 16, true), 4) << "double production halves the pages per form";
}

// Gives every test the same job 2401 with two chains and four machines, and makes that job the
// current one for the editors. The tests change these rows directly by SQL, so each starts from a
// fresh set.
class VqnxSzerkesztok : public tvxtest::BusinessSuite {
protected:
    void SetUp() override
    {
        tvxtest::BusinessSuite::SetUp();
        // Parts 3401, 3402 and 3403 form one printed chain: tag_parent links each to the one
        // before, tag_masterkod is 3401 in all, and tag_sorrend falls from 100. Part 3404 is a
        // separate binding head, techkod 7, on the inactive machine 24004. Of the active machines,
        // only 24003 is a binding machine. Parts are deleted before their job, and all old rows
        // before the inserts.
        Conn()->ExecSQL(QStringLiteral(
            "delete from tag where munka = 2401; delete from munka where kod = 2401;"
            "delete from gep where kod between 24001 and 24004;"
            "insert into munka (kod, pld, ajanlat, taska, cim) values (2401, 1000, 0, 0, 'Lánc');"
            "insert into gep (kod, nev, techkod, aktiv, werk, vqnx_kotgep, gep_vqnxformacikkszam1, vqnx_gye_szam) values"
            " (24001, 'A Speedmaster', 5, true, 4, false, 'GYE-1', 1), (24002, 'B Vágógép', 5, true, 0, false, null, 0),"
            " (24003, 'C Hajtogató', 5, true, 0, true, null, 0), (24004, 'D Régi gép', 5, false, 2, false, null, 0);"
            "insert into tag (kod, munka, techkod, tag_masterkod, tag_parent, tag_sorrend, papirx, papiry,"
            " vagottx, vagotty, szin1, szin2, gep, oldal, maxoldal, db, meretx, merety, tipus) values"
            " (3401, 2401, 5, 3401, -1, 100, 700, 1000, 700, 500, 4, 4, 24001, 16, 16, 1000, 210, 297, 1),"
            " (3402, 2401, 5, 3401, 3401, 99, 700, 500, 700, 500, 0, 0, 24002, 16, 8, 1000, 210, 297, 2),"
            " (3403, 2401, 5, 3401, 3402, 98, 700, 500, 700, 500, 0, 0, 24002, 16, 8, 1000, 210, 297, 2),"
            " (3404, 2401, 7, 3404, -1, 100, 0, 0, 0, 0, 0, 0, 24004, 0, 0, 1000, 210, 297, 1);"));
        GetGyekData()->RefreshLocalGep();   // the engine's machine names include the new ones
        FMunka.reset(CreateTervixQuery(nullptr, QStringLiteral("select * from munka where kod = 2401")));
        FMunka->Open();
        // AktMunka is a plain pointer to the query owned by FMunka. It has to be cleared before
        // the query goes, and a change made to the job by SQL shows only after FMunka is closed
        // and reopened.
        Munka::AktMunka = FMunka.get();
    }
    void TearDown() override
    {
        // The shared forms go first, while the job query still exists. AktMunka is cleared before
        // FMunka is reset so that it never points to a deleted query, and the base class is torn
        // down last.
        VqkarNyomottTag::FreeNyomottTagForm();
        VQNXKotTag::FreeKotTagForm();
        Munka::AktMunka = nullptr;
        FMunka.reset();
        tvxtest::BusinessSuite::TearDown();
    }
    QStringList Sorok(const QString& Sql) const { return Db().QueryRows(Sql); }
    // Lists a chain from head to tail as code, parent and order number. The sort is descending
    // because the head carries the highest number, 100, and every later step one less. The chain
    // is found by tag_masterkod, whichever part stands first in it.
    QStringList Lanc(int Master = 3401) const
    {
        return Sorok(QStringLiteral("select kod || '|' || tag_parent || '|' || tag_sorrend from tag where tag_masterkod = %1"
                                    " order by tag_sorrend desc, kod")
                         .arg(Master));
    }
    std::unique_ptr<TTervixQuery> FMunka;
};

// A modal answer on the chain editor.
void Szerkeszto(TDialogScript& s, std::function<TModalResult(TVqkarNyomottTagForm*)> Valasz)
{
    // The answer runs only when the editor opens, after this function has returned, so the lambda
    // keeps its own copy of it. The static_cast relies on the form class named in the expectation.
    s.ExpectForm(QStringLiteral("TVqkarNyomottTagForm"),
                 [Valasz](TForm* w) { return Valasz(static_cast<TVqkarNyomottTagForm*>(w)); });
}

TEST_F(VqnxSzerkesztok, StepsMovesAndDeletionThroughTheEditor)
{
    // The head's 50 puts it below its steps' 99 and 98, so the chain is in the wrong order until
    // the editor renumbers it on opening. The cut-only mark on the tail shows later whether a
    // copied step inherits it.
    Conn()->ExecSQL(QStringLiteral("update tag set tag_sorrend = 50 where kod = 3401;"
                                   "update tag set tag_vqnxcsakvagas = true where kod = 3403"));
    TDialogScript s;
    Szerkeszto(s, [](TVqkarNyomottTagForm* f) {
        EXPECT_EQ(f->Caption(), u"Íves tag");
        EXPECT_EQ(f->Ivestag->FieldByName(QStringLiteral("kod"))->AsInteger(), 3402) << "the focused step";
        EXPECT_EQ(f->Ivestag->RecordCount(), 3);
        EXPECT_TRUE(f->btnFel->isEnabled());
        // 3402 still has 3403 after it, so deleting it would break the chain. The refusal comes
        // without the question that a permitted deletion asks.
        f->TorlesClick();   // a middle step
        f->Ivestag->Last();
        f->Copytag(false, false, 24001);   // after a cut-only tail
        // Moving 3402 up swaps it with 3401: it gets parent -1 and number 100, 3401 now follows
        // it, and 3403 is relinked to 3401. The chain keeps 3401 as its tag_masterkod, so the
        // first step and the master code are no longer the same part.
        f->Ivestag->First();
        f->Ivestag->Next();
        f->FelClick();   // the second step becomes the head
        return TModalResult(mrCancel);
    });
    s.Expect(QStringLiteral("Csak az utolsó tag törölhető!"), QStringLiteral("OK"), TDialogScript::Exact);
    VqkarNyomottTagSzerkesztes(3401, 3402);
    ASSERT_TRUE(s.Ok()) << s.Report().toStdString();
    // The new step's code is generated, so it is found as the one part in the chain outside the
    // fixture's range. The rows below hold although the editor was cancelled: adding and moving
    // steps is written at once and does not wait for OK.
    const QString uj = Db().QueryValue(QStringLiteral("select kod from tag where tag_masterkod = 3401 and kod not between 3401 and 3404"));
    EXPECT_EQ(Lanc(), (QStringList{"3402|-1|100", "3401|3402|99", "3403|3401|98", uj + "|3403|97"}))
        << "renumbered at opening, the new step after the tail, the moved one first";
    EXPECT_EQ(Sorok("select gep || '|' || tag_vqnxcsakvagas || '|' || papirx || 'x' || papiry from tag where kod = " + uj),
              QStringList{"24001|false|700x500"})
        << "on the menu's machine, not cut-only, the tail's cut sheet as its input";

    // Only the last step goes; the question first.
    Szerkeszto(s, [uj](TVqkarNyomottTagForm* f) {
        // The editor opens on 3401, so the tail has to be made current first; TorlesClick works on
        // the current step.
        f->Ivestag->Locate(QStringLiteral("kod"), uj.toInt());
        f->TorlesClick();
        return TModalResult(mrCancel);
    });
    s.Expect(QStringLiteral("Valóban törli a tagot?"), QStringLiteral("Igen"), TDialogScript::Exact);
    VqkarNyomottTagSzerkesztes(3401, 3401);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(Lanc().size(), 3);
}

TEST_F(VqnxSzerkesztok, MachineMenuGroupsTheActiveMachinesAndMakesAStepOnOne)
{
    // Only 24001 gets a group. The other two active machines stay without one and must land under
    // the "-" entry.
    Conn()->ExecSQL(QStringLiteral("delete from tervixszotar where kod = 24090;"
                                   "insert into tervixszotar (kod, nev) values (24090, 'Ívnyomók');"
                                   "update gep set vqnx_csoport = 24090 where kod = 24001"));
    // The form is first asked for after the update, so its menu is built with the group already in
    // place. TearDown frees the shared form, which is why no menu from another test is met here.
    TVqkarNyomottTagForm* f = VqkarNyomottTag::NyomottTagForm();
    QMap<QString, QStringList> menu;
    QAction* speedmaster = nullptr;
    // The menu has two levels: groups on top, machines under them with their code in data(). Only
    // the fixture's codes are collected, since the database may hold other machines. The map
    // ignores the order of the groups, but the order of machines within a group counts.
    for (QAction* al : f->GepMenu->actions())
        for (QAction* a : al->menu()->actions())
            if (a->data().toInt() >= 24001 && a->data().toInt() <= 24004) {
                menu[al->text()] << a->text();
                if (a->data().toInt() == 24001)
                    speedmaster = a;
            }
    EXPECT_EQ(menu, (QMap<QString, QStringList>{{"-", {"B Vágógép", "C Hajtogató"}}, {"Ívnyomók", {"A Speedmaster"}}}))
        << "the inactive machine is left out";
    ASSERT_NE(speedmaster, nullptr);
    TDialogScript s;
    // The action is triggered while the editor is open, because the step is added to the chain
    // being edited.
    Szerkeszto(s, [speedmaster](TVqkarNyomottTagForm*) {
        speedmaster->trigger();
        return TModalResult(mrCancel);
    });
    VqkarNyomottTagSzerkesztes(3401, 3401);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    // The editor was opened on the head, yet the new step's parent is 3403: the menu adds at the
    // end of the chain, not after the current step.
    EXPECT_EQ(Sorok(QStringLiteral("select gep || '|' || tag_parent from tag where tag_masterkod = 3401"
                                   " and kod not between 3401 and 3404")),
              QStringList{"24001|3403"});
}

TEST_F(VqnxSzerkesztok, AChangedMachineMasterRebuildsTheMachineListAndMenu)
{
    TVqkarNyomottTagForm* f = VqkarNyomottTag::NyomottTagForm();
    // Walks the menu afresh at each call and keeps no QAction pointer, as a rebuild may replace
    // the actions.
    const auto menuben = [f](int Kod) {
        for (QAction* al : f->GepMenu->actions())
            for (QAction* a : al->menu()->actions())
                if (a->data().toInt() == Kod)
                    return true;
        return false;
    };
    ASSERT_FALSE(menuben(24004));
    // The SQL update tells the form nothing. One machine becomes active and another inactive, so
    // the rebuild has to both add and remove an entry. The notification for seMuveletTorzs must
    // leave the menu alone, and only seKalkgeptorzs may refresh it.
    Conn()->ExecSQL(QStringLiteral("update gep set aktiv = true where kod = 24004; update gep set aktiv = false where kod = 24002"));
    TervixFormDevExUnit::GlobalErtesitesList()->Execute(seMuveletTorzs, QString());
    EXPECT_FALSE(menuben(24004)) << "another event changes nothing";
    TervixFormDevExUnit::GlobalErtesitesList()->Execute(seKalkgeptorzs, QString());
    EXPECT_TRUE(menuben(24004));
    EXPECT_FALSE(menuben(24002));
    EXPECT_TRUE(f->IvesGep->Locate(QStringLiteral("kod"), 24004)) << "the machine list is reread";
}

TEST_F(VqnxSzerkesztok, OkChecksThePagesAndRelinksACutHead)
{
    // A head made by "Csak vágás" points to the part it was cut from.
    Conn()->ExecSQL(QStringLiteral("update tag set tag_parent = 3404, maxoldal = 0 where kod = 3401"));
    // The chain is still listed under 3401, because only the head's tag_parent was changed and not
    // its tag_masterkod.
    const QStringList elotte = Lanc();
    TDialogScript s;
    // The head has 0 in maxoldal, so OK reports the missing imposition, keeps the form open with
    // mrNone and must not have relinked the head by then.
    Szerkeszto(s, [](TVqkarNyomottTagForm* f) {
        f->Ivestag->First();
        f->OkClick();
        EXPECT_EQ(f->ModalResult(), mrNone);
        return TModalResult(mrCancel);
    });
    s.Expect(QStringLiteral("Nem adott meg kilövést!"), QStringLiteral("OK"), TDialogScript::Exact);
    VqkarNyomottTagSzerkesztes(3401, 3401);
    EXPECT_EQ(Lanc(), elotte) << "cancel leaves the link";

    // With 16 pages entered OK goes through, and the head's parent goes from 3404 back to -1. The
    // two steps keep their links and numbers.
    Szerkeszto(s, [](TVqkarNyomottTagForm* f) {
        f->Ivestag->First();
        f->Ivestag->Edit();
        f->Ivestag->FieldByName(QStringLiteral("maxoldal"))->SetAsInteger(16);
        f->OkClick();
        return f->ModalResult();
    });
    VqkarNyomottTagSzerkesztes(3401, 3401);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(Lanc(), (QStringList{"3401|-1|100", "3402|3401|99", "3403|3402|98"}));
}

TEST_F(VqnxSzerkesztok, CutPassesDownTheChainAndTheHeadGivesItsValues)
{
    const QString lepesek = QStringLiteral("select kod || '|' || papirx || 'x' || papiry || '|' || vagottx || 'x' || vagotty"
                                           " || '|' || maxoldal || '|' || oldal from tag where tag_masterkod = 3401 order by kod");
    // The 480 differs from the 500 that the step before is cut to. If the cut overwrote the whole
    // sheet size of the later step, this value would be lost.
    Conn()->ExecSQL(QStringLiteral("update tag set papiry = 480 where kod = 3403"));
    TDialogScript s;
    QStringList valtozatlan;
    // The locals are captured by reference, which works because the editor opens and closes within
    // this test, while they still exist.
    Szerkeszto(s, [&](TVqkarNyomottTagForm* f) {
        // Leaving the head without a change writes nothing.
        const QStringList elotte = Sorok(QStringLiteral("select t::text from tag t where munka = 2401 order by kod"));
        // The head is put into edit state without changing a field, since that alone must not
        // count as a change. Comparing each row cast to text catches a write to any column of any
        // part of the job.
        f->AlapTag->Edit();
        f->AlapMasolas();
        valtozatlan = Sorok(QStringLiteral("select t::text from tag t where munka = 2401 order by kod"));
        EXPECT_EQ(valtozatlan, elotte);
        // The cut is made on the middle step, so there is one step before it to take the pages
        // from and one after it to pass the new size to.
        f->Ivestag->Locate(QStringLiteral("kod"), 3402);
        f->VagasClick();
        f->AlapTag->Edit();
        // The head's new page count goes to oldal of every step and leaves maxoldal alone.
        // AlapMasolas visits the steps to do this and must return to the one that was current.
        f->AlapTag->FieldByName(QStringLiteral("oldal"))->SetAsInteger(32);
        f->AlapMasolas();
        EXPECT_EQ(f->Ivestag->FieldByName(QStringLiteral("kod"))->AsInteger(), 3402) << "back on the step";
        return TModalResult(mrCancel);
    });
    // The cut dialog opens from VagasClick inside the editor, so it comes second in the script. A
    // 700 mm sheet cut to 350 gives 2 pieces, and the head's 16 pages become 16 / 2 = 8 for the
    // step.
    s.ExpectForm(QStringLiteral("TVQkarvagasForm"), [](TForm* w) {
        auto* v = static_cast<TVQkarvagasForm*>(w);
        v->edVagottX->SetValue(350);
        v->seKiad->SetValue(2);
        v->OkClick();
        return v->ModalResult();
    });
    VqkarNyomottTagSzerkesztes(3401, 3401);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(Sorok(lepesek), (QStringList{"3401|700x1000|700x500|16|32", "3402|700x500|350x500|8|32",
                                           "3403|350x480|350x500|8|32"}))
        << "the later step's 700 becomes 350, its own 480 stays; the head's pages in every step";
}

TEST_F(VqnxSzerkesztok, BindingChainsOfferBindingMachinesAndMarkOthers)
{
    TDialogScript s;
    Szerkeszto(s, [](TVqkarNyomottTagForm* f) {
        EXPECT_EQ(f->Caption(), u"Kötészeti tag");
        // Codes below 24001 are skipped because the database may have binding machines of its own.
        // 24001 and 24002 are missing as they are not binding machines, and 24004 because it is
        // inactive.
        QStringList gepek;
        for (f->IvesGep->First(); !f->IvesGep->Eof(); f->IvesGep->Next())
            if (f->IvesGep->FieldByName(QStringLiteral("kod"))->AsInteger() >= 24001)
                gepek << f->IvesGep->FieldByName(QStringLiteral("nev"))->AsString();
        EXPECT_EQ(gepek, QStringList{"C Hajtogató"});
        EXPECT_EQ(f->cbGep->toolTip(), u"D Régi gép") << "an inactive machine is marked with its name";
        EXPECT_FALSE(f->cbGep->styleSheet().isEmpty());
        EXPECT_TRUE(f->edBemenoX->isVisibleTo(f));
        EXPECT_FALSE(f->gbAtereszto->isVisibleTo(f));
        EXPECT_FALSE(f->pnlSzita->isVisibleTo(f)) << "no screen printing on a binding part";
        f->Ivestag->Edit();
        // The category is set before the machine on purpose: choosing a machine resets it to -1,
        // and in the reverse order the reset would not show.
        f->Ivestag->FieldByName(QStringLiteral("tag_vqnxkateg"))->SetAsInteger(7);
        f->Ivestag->FieldByName(QStringLiteral("gep"))->SetAsInteger(24001);
        // 24001 is active but of the wrong kind, so it counts as unknown, whereas the inactive
        // 24004 above was marked with its own name. Choosing 24003, which is in the list, must
        // clear both the hint and the colouring.
        EXPECT_EQ(f->cbGep->toolTip(), u"Ismeretlen gép!") << "not a binding machine";
        EXPECT_EQ(f->Ivestag->FieldByName(QStringLiteral("tag_vqnxkateg"))->AsInteger(), -1);
        f->Ivestag->FieldByName(QStringLiteral("gep"))->SetAsInteger(24003);
        EXPECT_TRUE(f->cbGep->toolTip().isEmpty());
        EXPECT_TRUE(f->cbGep->styleSheet().isEmpty());
        return TModalResult(mrCancel);
    });
    VqkarNyomottTagSzerkesztes(3404, 3404);
    // A printed chain: the screen rows of the step, the machine's first
    // production tool into the step.
    Conn()->ExecSQL(QStringLiteral("delete from szitatag where tag in (3401, 3402);"
                                   "insert into szitatag (tag, nev) values (3402, 'Cián'), (3402, 'Magenta')"));
    Szerkeszto(s, [](TVqkarNyomottTagForm* f) {
        EXPECT_EQ(f->Caption(), u"Íves tag");
        EXPECT_TRUE(f->pnlSzita->isVisibleTo(f));
        EXPECT_EQ(f->pnlSzita->qSzitatag->RecordCount(), 2) << "the focused step's";
        // The panel's rows follow the current step: moving to the head empties them, and moving
        // back brings the two rows of 3402 again.
        f->Ivestag->Locate(QStringLiteral("kod"), 3401);
        EXPECT_TRUE(f->pnlSzita->qSzitatag->IsEmpty()) << "the head has none";
        f->Ivestag->Locate(QStringLiteral("kod"), 3402);
        EXPECT_EQ(f->pnlSzita->qSzitatag->RecordCount(), 2);
        EXPECT_FALSE(f->cbForma1->isVisibleTo(f)) << "the cutter has no production tool";
        f->Ivestag->Edit();
        // 24001 has a vqnx_gye_szam of 1 and a first article number, so choosing it fills the
        // number into the step and shows one selector. The cutter 24002 has 0 there and shows
        // none.
        f->Ivestag->FieldByName(QStringLiteral("gep"))->SetAsInteger(24001);
        EXPECT_EQ(f->Ivestag->FieldByName(QStringLiteral("tag_vqformacikkszam"))->AsString(), u"GYE-1");
        EXPECT_TRUE(f->cbForma1->isVisibleTo(f));
        EXPECT_EQ(f->Ivestag->FieldByName(QStringLiteral("nezj"))->AsInteger(), -1);
        return TModalResult(mrCancel);
    });
    VqkarNyomottTagSzerkesztes(3401, 3402);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

TEST_F(VqnxSzerkesztok, AClosedCalculationWithoutJobBagOpensReadOnly)
{
    Conn()->ExecSQL(QStringLiteral("update munka set lezart = true where kod = 2401"));
    // The editor reads the closed mark from the open job query, not from the table, so the query
    // must be reread after the update. The same is done below for taska.
    FMunka->Close();
    FMunka->Open();
    TDialogScript s;
    Szerkeszto(s, [](TVqkarNyomottTagForm* f) {
        // Closed means that the input groups and OK are disabled, while the step list stays usable
        // so that the chain can still be looked through.
        EXPECT_FALSE(f->gbAnyag->isEnabled());
        EXPECT_FALSE(f->gbNyomas->isEnabled());
        EXPECT_FALSE(f->btnOk->isEnabled());
        EXPECT_FALSE(f->frameKtglistak->Munka_enabled());
        EXPECT_TRUE(f->gridLepesek->isEnabled());
        EXPECT_TRUE(f->btnUjCikk->isEnabled());
        return TModalResult(mrCancel);
    });
    VqkarNyomottTagSzerkesztes(3401, 3401);
    // The job remains closed; only taska changes from 0. Editing is therefore refused only when
    // lezart is set and there is no job bag.
    Conn()->ExecSQL(QStringLiteral("update munka set taska = 7 where kod = 2401"));
    FMunka->Close();
    FMunka->Open();
    Szerkeszto(s, [](TVqkarNyomottTagForm* f) {
        EXPECT_TRUE(f->gbAnyag->isEnabled()) << "a job bag keeps it open";
        return TModalResult(mrCancel);
    });
    VqkarNyomottTagSzerkesztes(3401, 3401);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

TEST_F(VqnxSzerkesztok, ImpositionKindAndTheCheckBoxRules)
{
    // Sets the starting state that the first three checks need: a ticked plate change and no fixed
    // allowance. The imposition starts from 0 without turning.
    Conn()->ExecSQL(QStringLiteral("update tag set lcs = true, fixzu = false, kiloves = 0, sf = false where kod = 3402"));
    TDialogScript s;
    Szerkeszto(s, [](TVqkarNyomottTagForm* f) {
        TDataSet* t = f->Ivestag;
        EXPECT_FALSE(f->edLemezcsere->isEnabled()) << "a plate change ticked: no count";
        EXPECT_TRUE(f->edPlushoz->isEnabled());
        EXPECT_FALSE(f->edNhozalek->isEnabled());
        // The loop starts at 2 and ends at 0 so that sf has to go from false to true and back
        // again. Starting with 0 would prove nothing, as the row already holds those values.
        for (auto [index, sf] : {std::pair{2, true}, std::pair{1, true}, std::pair{0, false}}) {
            f->KilovesValtas(index);
            EXPECT_EQ(t->FieldByName(QStringLiteral("kiloves"))->AsInteger(), index);
            EXPECT_EQ(t->FieldByName(QStringLiteral("sf"))->AsBoolean(), sf) << "turning for " << index;
        }
        // The inner check box is clicked rather than the field set, so the change takes the same
        // path as a user's. Fixed allowances and the plus allowance exclude each other: enabling
        // the first two fields disables the third.
        f->cbFixzu->CheckBox()->click();
        EXPECT_TRUE(f->edNhozalek->isEnabled());
        EXPECT_TRUE(f->edKhozalek->isEnabled());
        EXPECT_FALSE(f->edPlushoz->isEnabled());
        f->cbLcs->CheckBox()->click();
        EXPECT_TRUE(f->edLemezcsere->isEnabled());
        return TModalResult(mrCancel);
    });
    VqkarNyomottTagSzerkesztes(3401, 3402);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

TEST_F(VqnxSzerkesztok, NewHeadsThroughTheHook)
{
    // The hook is empty until the edition's initialisation fills it. The assertion stops the test
    // here, since calling an empty function would throw.
    EditionsInit::Initialization();
    ASSERT_TRUE(InterfacesHooks.VqkarUjIvesTagProc) << "the edition assigns it";
    // Lists the parts created by the hook as those outside the fixture's codes. The comparison of
    // tag_masterkod with kod shows whether a new part is a head of its own.
    const QString fejek =
        QStringLiteral("select techkod || '|' || tag_parent || '|' || (tag_masterkod = kod) || '|' || tag_fosorszam"
                       " || '|' || tag_sorrend from tag where munka = 2401 and kod not between 3401 and 3404 order by kod");
    TDialogScript s;
    // A sheet head whose paper is not chosen leaves nothing.
    s.ExpectForm(QStringLiteral("TSetPapirForm"), QStringLiteral("Mégsem"));
    // Only the paper form is expected, not the editor: cancelling the paper ends the creation, and
    // the new head may not stay in the table.
    InterfacesHooks.VqkarUjIvesTagProc(-1, false, 30, false);
    EXPECT_TRUE(Sorok(fejek).isEmpty());
    Szerkeszto(s, [](TVqkarNyomottTagForm* f) {
        EXPECT_EQ(f->Caption(), u"Kötészeti tag");
        return TModalResult(mrCancel);
    });
    // The first argument becomes the new head's tag_parent and the second makes it a binding head,
    // techkod 7. It is a head all the same: its tag_masterkod is its own code and its order number
    // is 100, although it points to 3401.
    InterfacesHooks.VqkarUjIvesTagProc(3401, true, 0, false);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(Sorok(fejek), QStringList{"7|3401|true|0|100"}) << "a binding head needs no material";

    // A roll of 10 inches: 254 mm across, priced by the kilogram.
    Conn()->ExecSQL(QStringLiteral("delete from tag where munka = 2401 and kod not between 3401 and 3404"));
    // The paper form comes before the editor, so the material is settled first. It works on the
    // editor's own dataset, which is why the answer fills the fields through the shared form.
    s.ExpectForm(QStringLiteral("TSetLPapForm"), [](TForm*) {
        TDataSet* t = VqkarNyomottTag::NyomottTagForm()->Ivestag;
        t->FieldByName(QStringLiteral("papirx"))->SetAsFloat(500);
        t->FieldByName(QStringLiteral("vqnx_coll"))->SetAsFloat(10);
        return TModalResult(mrOk);
    });
    Szerkeszto(s, [](TVqkarNyomottTagForm* f) {
        EXPECT_EQ(f->Caption(), u"Tekercses tag");
        return TModalResult(mrCancel);
    });
    // The third argument is stored in tag_fosorszam and the fourth makes the head a roll. The
    // width is 10 * 25.4 = 254 in both papiry and vagotty, and vagottx takes over the 500 given as
    // papirx.
    InterfacesHooks.VqkarUjIvesTagProc(-1, false, 40, true);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(Sorok(QStringLiteral("select techkod || '|' || tag_fosorszam || '|' || papiry || '|' || vagotty || '|' || vagottx"
                                   " || '|' || ivesar || '|' || vqnx_tekercs from tag where munka = 2401"
                                   " and kod not between 3401 and 3404")),
              QStringList{"5|40|254|254|500|false|true"});
}

TEST_F(VqnxSzerkesztok, BuiltInItemsAndTheSameTypeForEveryStep)
{
    Conn()->ExecSQL(QStringLiteral("delete from tagbeepulo where tagba_tag = 3402"));
    TDialogScript s;
    Szerkeszto(s, [](TVqkarNyomottTagForm* f) {
        f->Ivestag->Locate(QStringLiteral("kod"), 3402);
        // The button opens the article form and rereads the list after it, so the new item is
        // there when click() returns. Its name ends in the separator, because nothing follows the
        // article number here.
        f->btnUjGye->click();
        EXPECT_EQ(f->Beepulok.q->RecordCount(), 1);
        EXPECT_EQ(f->Beepulok.q->FieldByName(QStringLiteral("nev"))->AsString(), u"GY-5 - ");
        f->btnBeepuloTorles->click();
        EXPECT_TRUE(f->Beepulok.q->IsEmpty());
        // The type is changed but not posted when MindUgyanezClick runs, so the pending value
        // itself must reach the other steps. The current step must be the same afterwards.
        f->Ivestag->Edit();
        f->Ivestag->FieldByName(QStringLiteral("tipus"))->SetAsInteger(5);
        f->MindUgyanezClick();
        EXPECT_EQ(f->Ivestag->FieldByName(QStringLiteral("kod"))->AsInteger(), 3402);
        return TModalResult(mrCancel);
    });
    s.ExpectForm(QStringLiteral("TVQNXTagBaGYEForm"), [](TForm* w) {
        auto* g = static_cast<TVQNXTagBaGYEForm*>(w);
        g->qBeepulo->FieldByName(QStringLiteral("tagba_cikkszam"))->SetAsString(QStringLiteral("GY-5"));
        g->OkClick();
        return g->ModalResult();
    });
    s.Expect(QStringLiteral("Valóban törli a kijelölt sort?"), QStringLiteral("Igen"), TDialogScript::Exact);
    VqkarNyomottTagSzerkesztes(3401, 3402);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    // The distinct types are joined into one text, so a single "5" proves that all three steps
    // agree; a step left behind would add a second value. Part 3404 belongs to the same job and
    // shows that the copy stops at the chain.
    EXPECT_EQ(Sorok(QStringLiteral("select string_agg(distinct tipus::text, ',') from tag where tag_masterkod = 3401")),
              QStringList{"5"});
    EXPECT_EQ(Sorok(QStringLiteral("select tipus from tag where kod = 3404")), QStringList{"1"}) << "another chain";
}

TEST_F(VqnxSzerkesztok, TheEditionRegistersTheBindingEditorWithTheCalculationEditor)
{
    TMunkaForm m;
    const int elotte = m.EditTagList->Count();
    VqkarNyomottTag::VQNXTagszerkesztokBeallitasa(m);
    // The calls below go through this list, so the test stops if the editor was not added exactly
    // once.
    ASSERT_EQ(m.EditTagList->Count(), elotte + 1);
    TDialogScript s;
    s.ExpectForm(QStringLiteral("TVQNXKotTagForm"), QStringLiteral("Mégsem"));
    // Execute hands the part and its techkod to the registered editors, and each decides for
    // itself whether to open. The binding editor takes 7 and ignores 5.
    m.EditTagList->Execute(3404, 7, false);
    m.EditTagList->Execute(3401, 5, false);   // not a binding part: nothing opens
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

TEST_F(VqnxSzerkesztok, BindingPartEditorNeedsPages)
{
    // Both page fields are emptied so that the first OK has to be refused, and so that a maxoldal
    // found at the end can only have come from the editor.
    Conn()->ExecSQL(QStringLiteral("update tag set oldal = 0, maxoldal = 0 where kod = 3404"));
    TVQNXKotTagForm* f = VQNXKotTag::KotTagForm();
    TDialogScript s;
    f->EditInfoTag(3401, 5);   // not a binding part: nothing opens
    s.ExpectForm(QStringLiteral("TVQNXKotTagForm"), [](TForm* w) {
        auto* k = static_cast<TVQNXKotTagForm*>(w);
        EXPECT_EQ(k->Infotag->FieldByName(QStringLiteral("kod"))->AsInteger(), 3404);
        // The test data has no value for produkcio, so one that is not null shows that the
        // calculation ran when the part was opened.
        EXPECT_FALSE(k->Infotag->FieldByName(QStringLiteral("produkcio"))->IsNull()) << "the engine's figures are shown";
        k->OkClick();
        EXPECT_EQ(k->ModalResult(), mrNone);
        // No Edit call is needed: the form has the part in edit state already, and it remains so
        // after the refused OK.
        k->Infotag->FieldByName(QStringLiteral("oldal"))->SetAsInteger(24);
        k->OkClick();
        return k->ModalResult();
    });
    s.Expect(QStringLiteral("Nem adott meg terjedelmet!"), QStringLiteral("OK"), TDialogScript::Exact);
    f->EditInfoTag(3404, 7);
    // The second opening changes the pages to 48 and cancels. The stored 24 must survive, so the
    // form may not write before OK. The maxoldal of 24 was never entered here; it is taken from
    // oldal on saving.
    s.ExpectForm(QStringLiteral("TVQNXKotTagForm"), [](TForm* w) {
        static_cast<TVQNXKotTagForm*>(w)->Infotag->FieldByName(QStringLiteral("oldal"))->SetAsInteger(48);
        return TModalResult(mrCancel);
    });
    f->EditInfoTag(3404, 7);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(Sorok(QStringLiteral("select oldal || '|' || maxoldal from tag where kod = 3404")), QStringList{"24|24"});
}

TEST_F(VqnxSzerkesztok, ProductionToolItemNeedsAnArticleNumber)
{
    Conn()->ExecSQL(QStringLiteral("delete from tagbeepulo where tagba_tag = 3402"));
    TDialogScript s;
    s.ExpectForm(QStringLiteral("TVQNXTagBaGYEForm"), [](TForm* w) {
        auto* g = static_cast<TVQNXTagBaGYEForm*>(w);
        EXPECT_EQ(g->Caption(), u"Cikkszám");
        // The first OK comes with no article number and must leave the form open, so that the same
        // new item can be completed and saved.
        g->OkClick();
        EXPECT_EQ(g->ModalResult(), mrNone);
        g->qBeepulo->FieldByName(QStringLiteral("tagba_cikkszam"))->SetAsString(QStringLiteral("GY-77"));
        g->qBeepulo->FieldByName(QStringLiteral("tagba_perdb"))->SetAsFloat(3);
        g->OkClick();
        return g->ModalResult();
    });
    s.Expect(QStringLiteral("Nincs cikkszám!"), QStringLiteral("OK"), TDialogScript::Exact);
    // As with a built-in part, -1 asks for a new item and an unknown code gives a message and
    // false without a form. The saved row has type 2, which sets articles apart from parts.
    EXPECT_TRUE(VQNXKotTag::VQNXTagBaGYESzerkesztes(3402, -1));
    s.Expect(QStringLiteral("A tétel nem található!"), QStringLiteral("OK"), TDialogScript::Exact);
    EXPECT_FALSE(VQNXKotTag::VQNXTagBaGYESzerkesztes(3402, 99999999));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(Sorok(QStringLiteral("select tagba_tipus || '|' || tagba_cikkszam || '|' || tagba_perdb from tagbeepulo"
                                   " where tagba_tag = 3402")),
              QStringList{"2|GY-77|3"});
}

TEST_F(VqnxSzerkesztok, PartTypesInUseOrBuiltInStay)
{
    // Type 3 may already be in the master data, hence the insert that ignores a conflict. Type
    // 2491 is taken by part 3403 and 2492 by none, so the three codes cover built in, in use and
    // free.
    Conn()->ExecSQL(QStringLiteral("delete from tagtip where kod between 2491 and 2492;"
                                   "insert into tagtip (kod, nev) values (3, 'Belív') on conflict do nothing;"
                                   "insert into tagtip (kod, nev) values (2491, 'Használt'), (2492, 'Szabad');"
                                   "update tag set tipus = 2491 where kod = 3403"));
    std::unique_ptr<TTervixQuery> lista(CreateTervixQuery(
        nullptr, QStringLiteral("select * from tagtip where kod in (3, 2491, 2492) order by kod"), true, QStringLiteral("kod")));
    lista->Open();
    TDialogScript s;
    // The form works on the caller's own query, so the test can move the current row from outside
    // and TorlesClick acts on it. The captured query outlives the modal call.
    s.ExpectForm(QStringLiteral("TVQNXTagtipForm"), [&](TForm* w) {
        auto* t = static_cast<TVQNXTagtipForm*>(w);
        EXPECT_EQ(t->Caption(), u"Törzsadatok");
        EXPECT_FALSE(t->mLeiras->isVisibleTo(t)) << "tagtip has no leiras";
        for (int kod : {3, 2491, 2492}) {
            lista->Locate(QStringLiteral("kod"), kod);
            t->TorlesClick();
        }
        // The edit is left unposted when the form closes with mrCancel, and yet it is saved: this
        // list has no undo on closing. "Tizenkét betű" has 13 characters, and the first 10 are
        // "Tizenkét b".
        lista->Locate(QStringLiteral("kod"), 2491);
        lista->Edit();
        lista->FieldByName(QStringLiteral("vqnx_cikknevhez"))->SetAsString(QStringLiteral("Tizenkét betű"));
        return TModalResult(mrCancel);
    });
    const QString foglalt = QStringLiteral("Az adott tétel használatban van, ezért nem törölhető!");
    // The refusals for 3 and 2491 come in the order of the loop. Only 2492 gets as far as the
    // question.
    s.Expect(foglalt, QStringLiteral("OK"), TDialogScript::Exact);
    s.Expect(foglalt, QStringLiteral("OK"), TDialogScript::Exact);
    s.Expect(QStringLiteral("Valóban törli a kiválasztott sort?"), QStringLiteral("Igen"), TDialogScript::Exact);
    // The list form does not know when a type may go; it asks this function. The code is read from
    // the query inside the lambda, so the answer is for the row that is current at the click, not
    // the one at opening.
    VQNXKotTag::VQNXTagtipSzerkesztes(lista.get(), [&] {
        return GyekDataModule::TagtipTorolheto(lista->FieldByName(QStringLiteral("kod"))->AsInteger());
    });
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(Sorok(QStringLiteral("select kod || '|' || coalesce(vqnx_cikknevhez, '') from tagtip where kod in (3, 2491, 2492)"
                                   " order by kod")),
              (QStringList{"3|", "2491|Tizenkét b"}))
        << "the free type went; the name part is cut to 10 and posted at the end";
}

TEST_F(VqnxSzerkesztok, TheCalculationEditorStandsOnANewHead)
{
    EditionsInit::Initialization();
    TMunkaForm m;
    // The calculation editor is opened on the job before the hook runs, since the point is how an
    // already open part list reacts to a new head.
    ASSERT_TRUE(m.Megnyitas(2401, QString(), mfmAjanlat));
    m.qTag->Locate(QStringLiteral("kod"), 3401);
    TDialogScript s;
    Szerkeszto(s, [](TVqkarNyomottTagForm*) { return TModalResult(mrCancel); });
    InterfacesHooks.VqkarUjIvesTagProc(3401, true, 0, false);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    const QStringList uj = Sorok(QStringLiteral("select kod from tag where munka = 2401 and kod not between 3401 and 3404"));
    // Exactly one new part is required before first() is used, which needs a list that is not
    // empty.
    ASSERT_EQ(uj.size(), 1);
    EXPECT_EQ(m.qTag->FieldByName(QStringLiteral("kod"))->AsString(), uj.first()) << "the part list reread and on the new head";
}

// The head's standard size, roll material and pass-through paper, the step's
// subcontractor clear and its imposition view, all from the editor's buttons.
TEST_F(VqnxSzerkesztok, HeadSizeRollAndPassThroughPaperSubcontractorAndImposition)
{
    // Marking the head as a roll makes the material button open the roll form instead of the sheet
    // one, and makes the pass-through paper count as a roll too.
    Conn()->ExecSQL(QStringLiteral("delete from meret where meret = 'VQ-A5';"
                                   "insert into meret (meret, x, y) values ('VQ-A5', 148, 210);"
                                   "update tag set vqnx_tekercs = true where kod = 3401"));
    TDialogScript s;
    Szerkeszto(s, [](TVqkarNyomottTagForm* f) {
        EXPECT_TRUE(f->Ivestag->Locate(QStringLiteral("kod"), 3402));
        f->Ivestag->Edit();
        // The subcontractor's code and price are filled first so that clearing has something to
        // remove. Empty means -1 for the code and 0 for the price.
        f->Ivestag->FieldByName(QStringLiteral("vqnx_alvkod"))->SetAsInteger(5);
        f->Ivestag->FieldByName(QStringLiteral("vqnx_alvar"))->SetAsFloat(120);
        f->btnAlvTorles->click();
        EXPECT_EQ(f->Ivestag->FieldByName(QStringLiteral("vqnx_alvkod"))->AsInteger(), -1);
        EXPECT_EQ(f->Ivestag->FieldByName(QStringLiteral("vqnx_alvar"))->AsFloat(), 0);
        // These clicks open their forms one after another, so the expectations below must stay in
        // the same order: view, size, roll, pass-through. Size and material belong to the head,
        // yet the editor must return to step 3402 after them.
        f->btnKiloves->click();
        f->btnSzabvany->click();
        f->btnAnyag->click();
        EXPECT_EQ(f->Ivestag->FieldByName(QStringLiteral("kod"))->AsInteger(), 3402) << "back on the step";
        f->btnAtereszto->click();
        EXPECT_DOUBLE_EQ(f->AlapTag->FieldByName(QStringLiteral("tag_papiry2"))->AsFloat(), 12 * 25.4)
            << "a roll's pass-through paper is as wide as the roll";
        return TModalResult(mrCancel);
    });
    s.ExpectForm(QStringLiteral("TNezetForm1"), [](TForm* w) {
        auto* v = qobject_cast<TNezetForm1*>(w);
        EXPECT_EQ(v->dsTag, VqkarNyomottTag::NyomottTagForm()->Ivestag);
        EXPECT_EQ(v->dsTag->FieldByName(QStringLiteral("kod"))->AsInteger(), 3402) << "the current step";
        return TModalResult(mrCancel);
    });
    s.ExpectForm(QStringLiteral("TMeretForm"), [](TForm* w) {
        EXPECT_TRUE(static_cast<TMeretForm*>(w)->qMeret->Locate(QStringLiteral("meret"), QStringLiteral("VQ-A5")));
        return TModalResult(mrOk);
    });
    s.ExpectForm(QStringLiteral("TSetLPapForm"), [](TForm*) {
        // The roll's values go to AlapTag, the head's dataset, although the editor stands on a
        // step. The 10 inches become 254 in papiry.
        TDataSet* t = VqkarNyomottTag::NyomottTagForm()->AlapTag;
        t->FieldByName(QStringLiteral("papirx"))->SetAsFloat(500);
        t->FieldByName(QStringLiteral("vqnx_coll"))->SetAsFloat(10);
        return TModalResult(mrOk);
    });
    s.ExpectForm(QStringLiteral("TSetAteresztoForm"), [](TForm* w) {
        auto* p = qobject_cast<TSetAteresztoForm*>(w);
        EXPECT_TRUE(p->Tekercs);
        EXPECT_EQ(p->dsTagDataSet, VqkarNyomottTag::NyomottTagForm()->AlapTag) << "on the head";
        // The pass-through form uses the same vqnx_coll field as the roll form, but its 12 inches
        // go to tag_papiry2 as 304.8. The head's papiry must keep the 254 from the roll.
        p->dsTagDataSet->FieldByName(QStringLiteral("vqnx_coll"))->SetAsFloat(12);
        return TModalResult(mrOk);
    });
    VqkarNyomottTagSzerkesztes(3401, 3402);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    // The editor was cancelled, but the head's new size and papers are stored. The last value is
    // rounded to one decimal so that the comparison as text does not depend on the float's final
    // digits.
    EXPECT_EQ(Sorok(QStringLiteral("select concat_ws('|', meretx, merety, papirx, papiry, vagottx, vagotty, round(tag_papiry2::numeric, 1))"
                                   " from tag where kod = 3401")),
              QStringList{"148|210|500|254|500|254|304.8"})
        << "the size, a 10-inch roll and a 12-inch pass-through, stored with the head";
}

// The type combo's list button: at the 488 family the edition's list on the
// engine's part types, the combo's list reopened after it; elsewhere the
// master-list editor, with the same deletion rule.
TEST_F(VqnxSzerkesztok, PartTypeComboButtonOpensThePartTypeList)
{
    Conn()->ExecSQL(QStringLiteral("delete from tagtip where kod between 2491 and 2493;"
                                   "insert into tagtip (kod, nev) values (3, 'Belív') on conflict do nothing;"
                                   "insert into tagtip (kod, nev) values (2491, 'Használt'), (2492, 'Szabad'), (2493, 'Másik');"
                                   "update tag set tipus = 2491 where kod = 3403"));
    GetGyekData()->TagTip->Close();   // the click opens it with the rows above
    // Both initialisations are needed: one for the edition's hooks, the other for the calculation
    // editor's part. The test uses the list in two installations and so passes through both.
    EditionsInit::Initialization();
    KalkSzerkesztoInit::Initialization();
    // The guard copies the old unit into its lambda before the next line overwrites the global,
    // and puts it back when the test ends, even if an assertion leaves early.
    const TRestoreGuard egyseg([regi = TervixCommonTools::MeretEgyseg] { TervixCommonTools::MeretEgyseg = regi; });
    TervixCommonTools::MeretEgyseg = QStringLiteral("col");
    // An optional holds the installation scope so that it can be replaced in the middle of the
    // test without another block.
    std::optional<tvxtest::TInstallationScope> nyomda(std::in_place, 488);
    TDataSet* tagtip = GetGyekData()->TagTip;
    // Moves the engine's own dataset to the type and then deletes through the form, whose list is
    // that same dataset.
    const auto torol = [tagtip](TAModForm* t, int Kod) {
        EXPECT_TRUE(tagtip->Locate(QStringLiteral("kod"), Kod));
        t->TorlesClick();
    };
    const auto vanTipus = [](TDataSet* d, int Kod) { return d->Locate(QStringLiteral("kod"), Kod); };
    const QString foglalt = QStringLiteral("Az adott tétel használatban van, ezért nem törölhető!");
    const QString kerdes = QStringLiteral("Valóban törli a kiválasztott sort?");
    TDialogScript s;
    Szerkeszto(s, [&](TVqkarNyomottTagForm* f) {
        EXPECT_EQ(f->lblMeretEgyseg->text(), u"col") << "the program's length unit beside the size";
        EXPECT_TRUE(vanTipus(f->qTagtip, 2492));
        // Button 0 is the combo's own drop-down arrow and 1 the list button. If 0 opened the list
        // too, its form would come one click too early for the script.
        GyekDataModule::TagTipComboClick(0);   // the drop-down: no list
        f->cbTipus->ClickButton(1);
        // The combo has a query of its own, apart from the engine's dataset in which the row was
        // deleted. Without reopening it, the deleted type would still be offered.
        EXPECT_FALSE(vanTipus(f->qTagtip, 2492)) << "the combo's list is reopened";
        EXPECT_TRUE(vanTipus(f->qTagtip, 2491));
        return TModalResult(mrCancel);
    });
    s.ExpectForm(QStringLiteral("TVQNXTagtipForm"), [&](TForm* w) {
        auto* t = static_cast<TAModForm*>(w);
        EXPECT_EQ(t->dsLista->DataSet(), tagtip) << "the engine's part types";
        torol(t, 3);
        torol(t, 2491);
        torol(t, 2492);
        return TModalResult(mrCancel);
    });
    s.Expect(foglalt, QStringLiteral("OK"), TDialogScript::Exact);
    s.Expect(foglalt, QStringLiteral("OK"), TDialogScript::Exact);
    s.Expect(kerdes, QStringLiteral("Igen"), TDialogScript::Exact);
    VqkarNyomottTagSzerkesztes(3401, 3402);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(VQNXKotTag::KotTagForm()->cbTipus->ButtonCount(), 2) << "the binding editor's type combo has it too";

    // emplace destroys the scope for 488 before it makes the one for 7, so the two never overlap.
    nyomda.emplace(7);
    // The class expected is now the plain TAModForm. Type 2491 is still used by part 3403 and
    // refused; 2493 is free and goes after the question, as 2492 went above.
    s.ExpectForm(QStringLiteral("TAModForm"), [&](TForm* w) {
        torol(static_cast<TAModForm*>(w), 2491);
        torol(static_cast<TAModForm*>(w), 2493);
        return TModalResult(mrCancel);
    });
    s.Expect(foglalt, QStringLiteral("OK"), TDialogScript::Exact);
    s.Expect(kerdes, QStringLiteral("Igen"), TDialogScript::Exact);
    GyekDataModule::TagTipComboClick(1);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    // Only the type in use is left of the three: 2492 was deleted through the edition's list and
    // 2493 through the general one.
    EXPECT_EQ(Sorok(QStringLiteral("select string_agg(kod::text, ',' order by kod) from tagtip where kod between 2491 and 2493")),
              QStringList{"2491"});
}

}  // namespace

}  // namespace test_vqnxszerkesztok
