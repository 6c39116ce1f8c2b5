// The CRM code-list window and moving an entry to another property, driven
// through the dialog hook.
#include "crmfixture.h"

#include "customfields/crm/crmextprops_kodnev.h"
#include "platform/core/exceptions.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"
#include "platform/gui/forms.h"
#include "platform/gui/layoutcontrol.h"
#include "platform/editors/editors.h"
#include "ui/frmgetvalue.h"

#include <QCheckBox>

#include <gtest/gtest.h>

namespace test_crmkodnev {

using namespace crmtest;
using namespace CRMExtProps_Shared;
// The shared names win over the global ones of the same spelling.
using CRMExtProps_Shared::TTVE_DB_Muvelet_Seged;
using CRMExtProps_Shared::TTVEPropLeiro;

namespace {

// Reads the descriptor of property kod from the database when called, so a property that a test
// inserts must be in the table first. It is returned by value, so a test can change a field such
// as Tipus without touching the stored row.
TTVEPropLeiro Leiro(int kod)
{
    TTVEPropLeiro l;
    CRMTulajdonsagLeiroBetoltese(QString::number(kod), l, true);
    return l;
}

// Runs the window of the property with the test's steps inside its modal run.
void Ablak(const std::function<void(Tfrm_CRMExtProps_KodNev*)>& lepesek, TDialogScript& script)
{
    // Only queues an expectation: the steps run later, when CRMKodNevSzerkesztes opens the window.
    // Queue this before the dialogs that the steps open, since the window comes up first and
    // answers are used in order. The inner lambda copies lepesek because the parameter is gone by
    // the time the window runs. The cast relies on the class name given to ExpectForm.
    script.ExpectForm(QStringLiteral("Tfrm_CRMExtProps_KodNev"), [lepesek](TForm* f) {
        lepesek(static_cast<Tfrm_CRMExtProps_KodNev*>(f));
        return TModalResult(mrClose);
    });
}

}  // namespace

// Adds to CrmDb the clean-up of the property and entry tables, which the base fixture does not
// empty before each test; it empties only the stored values.
class CrmKodNev : public CrmDb {
protected:
    // Entries of one property as "nev|sorrend" lines. They come in key order, not list order, so
    // the result shows which order number each row holds wherever the window would display it.
    static QStringList Bejegyzesek(int prop)
    {
        return Db().QueryRows(
            QStringLiteral("select nev || '|' || sorrend from crm_extprops_kodnev where prop_kod = %1 order by kod").arg(prop));
    }

    void TearDown() override
    {
        // Rows that tests insert use keys above 20 so that this can tell them from the seed rows.
        // Entries go before the properties they belong to, and entry 3 returns to property 5
        // because a move test puts it under 8. Changes to other seed rows are not undone here; the
        // test that makes them must restore them itself.
        Db().Exec(QStringLiteral("delete from crm_extprops_kodnev where kod > 20; delete from crm_extprops_props where kod > 20; "
                                 "update crm_extprops_kodnev set prop_kod = 5 where kod = 3"));
    }
};

TEST_F(CrmKodNev, NewEntriesAndOrderOfOrderedAndUnorderedLists)
{
    // An ordered type without entries, so the first entry added must get order 1.
    Db().Exec(QStringLiteral("insert into crm_extprops_props (kod, nev, tipus, kateg_kod) values (21, 'Új', 'lista2_r', 2)"));
    TDialogScript script;
    Ablak([](Tfrm_CRMExtProps_KodNev* w) {
        EXPECT_EQ(w->Caption(), QStringLiteral("A \"Új\" tulajdonság listájának szerkesztése"));
        EXPECT_TRUE(w->lc_bbtn_elore->Enabled());
        // Three attempts, answered in turn by the queued dialogs below: "Első" is saved, the blank
        // name is refused with a message, and the third is cancelled. Only one record may remain.
        w->b_ujClick();
        w->b_ujClick();
        w->b_ujClick();
        EXPECT_EQ(w->ql->RecordCount(), 1);
    }, script);
    script.ExpectForm(QStringLiteral("Tfrm_GetValue"), [](TForm* f) {
        static_cast<Tfrm_GetValue*>(f)->e_str->SetText(QStringLiteral("Első"));
        return TModalResult(mrOk);
    });
    script.ExpectForm(QStringLiteral("Tfrm_GetValue"), [](TForm* f) {
        // Spaces only, not an empty string: the name has to be refused although its length is 2.
        static_cast<Tfrm_GetValue*>(f)->e_str->SetText(QStringLiteral("  "));
        return TModalResult(mrOk);
    });
    script.Expect(QStringLiteral("A név nem lehet üres!"), QStringLiteral("OK"), TDialogScript::Exact);
    script.ExpectForm(QStringLiteral("Tfrm_GetValue"), QStringLiteral("Mégsem"));
    CRMKodNevSzerkesztes(Leiro(21), false);
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    EXPECT_EQ(Bejegyzesek(21), QStringList{QStringLiteral("Első|1")});

    // An unordered list keeps every order at 0 after a save.
    TDialogScript s2;
    Ablak([](Tfrm_CRMExtProps_KodNev* w) {
        EXPECT_FALSE(w->lc_bbtn_elore->Enabled());
        w->b_ujClick();
    }, s2);
    s2.ExpectForm(QStringLiteral("Tfrm_GetValue"), [](TForm* f) {
        static_cast<Tfrm_GetValue*>(f)->e_str->SetText(QStringLiteral("Nyugat"));
        return TModalResult(mrOk);
    });
    CRMKodNevSzerkesztes(Leiro(4), false);
    EXPECT_TRUE(s2.Ok()) << s2.Report().toStdString();
    EXPECT_EQ(Bejegyzesek(4), (QStringList{QStringLiteral("Észak|0"), QStringLiteral("Dél|0"), QStringLiteral("Nyugat|0")}));
    // Puts back the seed orders that the save set to 0: entry 1 gets 3 - 1 = 2 and entry 2 gets 3
    // - 2 = 1. TearDown would leave them at 0 for the tests that follow.
    Db().Exec(QStringLiteral("update crm_extprops_kodnev set sorrend = 3 - kod where kod in (1, 2)"));
}

TEST_F(CrmKodNev, ReorderingOnlyForExactOrderedTypeCodes)
{
    struct Eset {
        const char* tipus;
        bool rendezheto;
    };
    // The comparison is case-sensitive: "lista2_r" allows reordering while "lista2_R" does not,
    // and neither does "lista2" without the suffix.
    for (const Eset& e : {Eset{"lista1_r", true}, Eset{"lista2_r", true}, Eset{"Lista1_R", false}, Eset{"lista2_R", false},
                          Eset{"lista2", false}}) {
        SCOPED_TRACE(e.tipus);
        Tfrm_CRMExtProps_KodNev w;
        TTVEPropLeiro l = Leiro(6);
        // The type is replaced in the local descriptor only, so one seed property serves all the
        // cases and no row has to be restored.
        l.Tipus = QString::fromLatin1(e.tipus);
        w.SetPropLeiro(l);
        for (TLayoutItem* li : {w.lc_bbtn_elore, w.lc_bbtn_fel, w.lc_bbtn_le, w.lc_bbtn_hatra})
            EXPECT_EQ(li->Enabled(), e.rendezheto);
    }
}

TEST_F(CrmKodNev, MovesWithinTheListAndPastEitherEnd)
{
    Db().Exec(QStringLiteral("insert into crm_extprops_props (kod, nev, tipus, kateg_kod) values (22, 'Sor', 'lista1_r', 2); "
                             "insert into crm_extprops_kodnev (kod, prop_kod, nev, sorrend) values "
                             "(31, 22, 'A', 10), (32, 22, 'B', 20), (33, 22, 'C', 30)"));
    // irany is -1 for one place up, 1 for one place down, -2 for the front and 2 for the end;
    // fokusz is the key of the entry to move.
    struct Eset {
        const char* nev;
        int fokusz;
        int irany;
        QStringList utana;   // names in list order after the move
        bool ir;
    };
    // The cases share the same rows, so each starts from the order the previous one left, and they
    // can't be rearranged freely. The first three change nothing: A, B, C. Then B goes up: B, A,
    // C. B goes to the end: A, C, B. A goes down: C, A, B.
    const Eset esetek[] = {
        {"first up", 31, -1, {"A", "B", "C"}, false},     {"last down", 33, 1, {"A", "B", "C"}, false},
        {"first to front", 31, -2, {"A", "B", "C"}, false}, {"middle up", 32, -1, {"B", "A", "C"}, true},
        {"first to end", 32, 2, {"A", "C", "B"}, true},    {"middle down", 31, 1, {"C", "A", "B"}, true},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.nev);
        // Snapshot of names with their order numbers, in key order. Comparing names alone would
        // miss a move that keeps the sequence but renumbers 10, 20, 30 to 1, 2, 3.
        const QString elotte = Db().QueryRows(QStringLiteral("select nev || sorrend from crm_extprops_kodnev where prop_kod = 22 order by kod")).join(QLatin1Char(','));
        Tfrm_CRMExtProps_KodNev w;
        w.SetPropLeiro(Leiro(22));
        w.Frissites(e.fokusz);
        w.Mozgatas(e.irany);
        // The cursor must stay on the moved entry, so that repeated moves act on the same one.
        EXPECT_EQ(w.ql->FieldByName(QStringLiteral("kod"))->AsInteger(), e.fokusz);
        EXPECT_EQ(Db().QueryRows(QStringLiteral("select nev from crm_extprops_kodnev where prop_kod = 22 order by sorrend, nev")),
                  e.utana);
        const QString utana = Db().QueryRows(QStringLiteral("select nev || sorrend from crm_extprops_kodnev where prop_kod = 22 order by kod")).join(QLatin1Char(','));
        // A real move renumbers the whole list from 1 without gaps, while a move past either end
        // must not write at all.
        if (e.ir)
            EXPECT_EQ(Db().QueryRows(QStringLiteral("select sorrend from crm_extprops_kodnev where prop_kod = 22 order by sorrend")),
                      (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
        else
            EXPECT_EQ(utana, elotte);
    }
}

TEST_F(CrmKodNev, RenameKeepsTheKeyAndEntriesInUseStay)
{
    // Record 1 now refers to entry 2, which makes that entry undeletable; entry 1 has no value and
    // can be deleted.
    Ertek(1, 4, QStringLiteral("ertek_lookup"), QStringLiteral("2"));
    TDialogScript script;
    Ablak([](Tfrm_CRMExtProps_KodNev* w) {
        ASSERT_TRUE(w->ql->Locate(QStringLiteral("kod"), 2));
        w->b_modClick();
        w->b_torolClick();
        ASSERT_TRUE(w->ql->Locate(QStringLiteral("kod"), 1));
        w->b_torolClick();
        EXPECT_FALSE(w->ql->Locate(QStringLiteral("kod"), 1));
    }, script);
    // Without Exact, part of the message is enough for a match.
    script.Expect(QStringLiteral("Ön módosítja egy tétel értékét."), QStringLiteral("Igen"));
    script.ExpectForm(QStringLiteral("Tfrm_GetValue"), [](TForm* f) {
        auto* e = static_cast<Tfrm_GetValue*>(f)->e_str;
        EXPECT_EQ(e->Text(), QStringLiteral("Dél"));
        e->SetText(QStringLiteral("Déli part"));
        return TModalResult(mrOk);
    });
    script.Expect(QStringLiteral("Ez az érték használatban van, nem törölhető!"), QStringLiteral("OK"), TDialogScript::Exact);
    script.Expect(QStringLiteral("az aktuális tételt"), QStringLiteral("Igen"));
    CRMKodNevSzerkesztes(Leiro(4), false);
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    // The stored value holds the key, not the name, so loading record 1 after the rename must give
    // the new name with the unchanged key 2.
    TErtekek e;
    TTVE_DB_Muvelet_Seged s;
    s.SetLeiro(Leiro(4));
    s.Betoltes(QStringLiteral("1"), e);
    EXPECT_EQ(e, (TErtekek{TErtek{QStringLiteral("Déli part"), 2}}));
    // Restores the renamed entry 2 and the deleted entry 1 by hand, as TearDown handles neither.
    Db().Exec(QStringLiteral("update crm_extprops_kodnev set nev = 'Dél' where kod = 2; "
                             "insert into crm_extprops_kodnev (kod, prop_kod, nev, sorrend) values (1, 4, 'Észak', 2)"));
}

TEST_F(CrmKodNev, MovedEntryTakesItsValuesAlong)
{
    // Record 2 has two choices, entries 3 and 4, to show that only the values of the moved entry
    // change property.
    Ertek(1, 5, QStringLiteral("ertek_lookup"), QStringLiteral("3"));
    Ertek(2, 5, QStringLiteral("ertek_lookup"), QStringLiteral("3"));
    Ertek(2, 5, QStringLiteral("ertek_lookup"), QStringLiteral("4"));
    TDialogScript script;
    Ablak([](Tfrm_CRMExtProps_KodNev* w) {
        ASSERT_TRUE(w->ql->Locate(QStringLiteral("kod"), 3));
        w->V1->trigger();
        EXPECT_FALSE(w->ql->Locate(QStringLiteral("kod"), 3));
    }, script);
    script.ExpectForm(QStringLiteral("Tfrm_CRMUjTulajdonsagValasztasMozgatashoz"), [](TForm* f) {
        auto* d = static_cast<Tfrm_CRMUjTulajdonsagValasztasMozgatashoz*>(f);
        QStringList jeloltek;
        // The filter is switched off to walk through every candidate the query returns, not just
        // those currently offered.
        for (d->q->SetFiltered(false), d->q->First(); !d->q->Eof(); d->q->Next())
            jeloltek << d->q->FieldByName(QStringLiteral("a_nev"))->AsString();
        // Multiple-choice properties only.
        jeloltek.sort();
        EXPECT_EQ(jeloltek, (QStringList{QStringLiteral("Egyéb - kategória: Általános"),
                                         QStringLiteral("Hibás cél - kategória: Kereskedelem"),
                                         QStringLiteral("Szolgáltatások - kategória: Kereskedelem"),
                                         QStringLiteral("Érdeklődés - kategória: Kapcsolat")}));
        EXPECT_EQ(d->FTabla, QStringLiteral("partner"));
        // Own table only: the contact category is filtered out.
        EXPECT_FALSE(d->q_kateg->Locate(QStringLiteral("kod"), 3));
        // Property 5 already owns the entry, so accepting it must leave the dialog open with
        // mrNone.
        d->d_tul->SetEditValue(5);
        d->TervixAlapButton1Click();
        EXPECT_EQ(d->ModalResult(), mrNone);
        // Narrowing to category 1 changes the selected property from 5 to 8, a valid target, so
        // the second press closes the dialog.
        d->c_kateg->setChecked(true);
        d->d_kateg->SetEditValue(1);
        d->d_kategClick();
        EXPECT_EQ(d->d_tul->EditValue().toInt(), 8);
        d->TervixAlapButton1Click();
        return d->ModalResult();
    });
    script.Expect(QStringLiteral("Ön arra készül, hogy átmozgasson egy opciót egy másik tulajdonság alá. \nBiztosan ezt akarja?"),
                  QStringLiteral("Igen"), TDialogScript::Exact);
    script.Expect(QStringLiteral("Sikeres módosítás!"), QStringLiteral("OK"), TDialogScript::Exact);
    CRMKodNevSzerkesztes(Leiro(5), true);
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select prop_kod from crm_extprops_kodnev where kod = 3")), QStringLiteral("8"));
    // The values of entry 3 now belong to property 8 for both records, while the value of entry 4
    // stays under 5.
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select kapcsolt_kod || '|' || prop_kod || '|' || ertek_lookup from crm_extprops_adat order by kod")),
              (QStringList{QStringLiteral("1|8|3"), QStringLiteral("2|8|3"), QStringLiteral("2|5|4")}));
}

TEST_F(CrmKodNev, AFailedMoveLeavesEntryAndValuesAsTheyWere)
{
    Ertek(1, 5, QStringLiteral("ertek_lookup"), QStringLiteral("3"));
    TDialogScript script;
    // The handler is called directly rather than through the action's trigger, so the exception
    // reaches EXPECT_THROW without passing through Qt's signal delivery.
    Ablak([](Tfrm_CRMExtProps_KodNev* w) {
        ASSERT_TRUE(w->ql->Locate(QStringLiteral("kod"), 3));
        // The server refuses the second statement, after the entry has moved.
        EXPECT_THROW(w->V1Click(), Exception);
    }, script);
    script.ExpectForm(QStringLiteral("Tfrm_CRMUjTulajdonsagValasztasMozgatashoz"), [](TForm* f) {
        auto* d = static_cast<Tfrm_CRMUjTulajdonsagValasztasMozgatashoz*>(f);
        d->d_tul->SetEditValue(9);
        d->TervixAlapButton1Click();
        return d->ModalResult();
    });
    script.Expect(QStringLiteral("Biztosan ezt akarja?"), QStringLiteral("Igen"));
    // No success message is queued: if the window showed one after the failed move, the test would
    // fail.
    CRMKodNevSzerkesztes(Leiro(5), true);
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select prop_kod from crm_extprops_kodnev where kod = 3")), QStringLiteral("5"));
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select prop_kod || '|' || ertek_lookup from crm_extprops_adat")),
              QStringList{QStringLiteral("5|3")});
    // The failed move must also end its transaction; left open, it would carry over to later
    // statements on the shared connection.
    EXPECT_FALSE(GlobalPgConnection->InTransaction());
}

}  // namespace test_crmkodnev
