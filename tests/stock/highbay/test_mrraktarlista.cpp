// Stores and hand-kept locations on the test server: deletion and
// restoring with the blocks and locations, all or nothing; the single
// location "01" of a manual store; the checks of hand-kept locations.

#include "stock/highbay/magasraktardatamodule.h"
#include "stock/highbay/magasraktarinit.h"
#include "stock/highbay/mrrakhelykezilista.h"
#include "stock/highbay/mrraktaritem.h"
#include "stock/highbay/mrraktarlistaform.h"
#include "stock/highbay/mrraktarlista.h"
#include "tests/stock/highbay/magasraktarfixture.h"
#include "tests/stock/keszletinvariansok.h"

#include "framework/tervixquery.h"
#include "platform/core/exceptions.h"
#include "platform/db/fields.h"
#include "platform/editors/dbcheckbox.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "platform/gui/dialogs.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include "platform/core/utf8.h"
#include <functional>
#include <memory>

namespace test_mrraktarlista {

namespace {

namespace MRL = mrRaktarLista;

// Exercises stores and their locations at two levels: the plain mrRaktarLista routines, and the
// windows that sit on top of them. Results are read back with SQL and compared as one joined text,
// so a single expectation covers several columns or rows. Window tests queue the awaited dialogs
// and answers in a TDialogScript before the click that raises them, and ask the script at the end
// whether everything went as queued. Allapot is the shared snapshot for the tests that delete and
// restore store 1.
class MagasRaktarRaktarak : public tvxtest::MagasRaktarSuite {
protected:
    static std::string Allapot()
    {
        // Gives "user/deleted|blocks|locations" for store 1, for example
        // "950/true|false|false,false". Ordering by kod keeps the lists stable, and coalesce shows
        // a missing deleting user as 0. concat_ws skips nulls, so a store without blocks would
        // lose that part altogether.
        return Sorok(L("select concat_ws('|', (select coalesce(x_del_user, 0) || '/' || (x_del_date is not null)"
                       " from mrraktar where kod = 1), (select string_agg(aktiv::text, ',' order by kod) from mrblokk"
                       " where mrraktar = 1), (select string_agg(aktiv::text, ',' order by kod) from mrrakhely"
                       " where mrraktar = 1))"));
    }
};

TEST_F(MagasRaktarRaktarak, StoreDeletedAndRestoredWithItsBlocksAndLocations)
{
    EXPECT_EQ(Allapot(), "0/false|true|true,true");
    // One call does both directions: it flips the present state and returns true when the store
    // has just been deleted, false when it has been restored.
    EXPECT_TRUE(MRL::RaktarTorleseVisszaallitasa(1));
    EXPECT_EQ(Allapot(), "950/true|false|false,false");
    EXPECT_FALSE(MRL::RaktarTorleseVisszaallitasa(1));
    EXPECT_EQ(Allapot(), "0/false|true|true,true");
}

TEST_F(MagasRaktarRaktarak, StoreDeletionFailingAtAnyStatementLeavesEveryTable)
{
    // The labels only name the pass in a failure message; the call is the same in both. The first
    // pass leaves the store deleted, which is what makes the second one take the restoring branch.
    for (const char* mi : {"delete", "restore"}) {
        SCOPED_TRACE(mi);
        const int n = keszletinvariansok::HibaMindenUtasitasnal(Conn(), [] {
            MRL::RaktarTorleseVisszaallitasa(1);
            return true;
        });
        // A lower bound, so that an extra statement in the routine does not break the test.
        EXPECT_GE(n, 4);
    }
    EXPECT_EQ(Allapot(), "0/false|true|true,true");
}

TEST_F(MagasRaktarRaktarak, ManualStoreGetsItsLocation01Once)
{
    MRL::KeziRaktarRakhelye(2);
    // The repeated call must find the existing location and add nothing. Store 1 in the next call
    // is not a manual one and must get none either.
    MRL::KeziRaktarRakhelye(2);
    MRL::KeziRaktarRakhelye(1);
    // The query has no filter on the store, so a second "01" anywhere would show up as another
    // line.
    EXPECT_EQ(Sorok(L("select mrraktar || '|' || nev || '|' || x_ins_user from mrrakhely where nev = '01'")),
              "2|01|950");
}

TEST_F(MagasRaktarRaktarak, HandKeptLocationChecks)
{
    // Store 2 gets two locations and store 3 a single one, for the two refusals of deletion. The
    // package refers to its location by name, not by kod.
    Db().Exec(L("insert into mrrakhely (kod, nev, mrraktar) values (21, 'Polc1', 2), (22, 'Polc2', 2), (23, 'Csak', 3);"
                "update cikk_csomag set helykod = 'Polc2' where kod = 11"));
    // The arguments are store, kod of the row and name, with kod 0 for a new row. A name of spaces
    // counts as empty.
    EXPECT_EQ(HibaUzenet([] { MRL::KeziRakhelyMentheto(2, 0, L("  ")); }), L("Rakhely neve kitöltendő!"));
    EXPECT_EQ(HibaUzenet([] { MRL::KeziRakhelyMentheto(2, 0, L("POLC1")); }),
              L("Ilyen nevű rakhely már szerpel ebben a raktárban!"));
    // Renaming 22 to "polc1" clashes with row 21, whatever the case of the letters.
    EXPECT_EQ(HibaUzenet([] { MRL::KeziRakhelyMentheto(2, 22, L("polc1")); }),
              L("Ilyen nevű rakhely már szerpel ebben a raktárban!"));
    // A row does not clash with itself, so saving 21 under its own name passes; the empty text
    // means that nothing was raised.
    EXPECT_EQ(HibaUzenet([] { MRL::KeziRakhelyMentheto(2, 21, L("Polc1")); }), L(""));
    // Names need to be unique only within one store: "Polc1" of store 2 does not stand in the way
    // of store 3.
    EXPECT_EQ(HibaUzenet([] { MRL::KeziRakhelyMentheto(3, 0, L("Polc1")); }), L(""));
    // A package of the store lies on "Polc2": it stays.
    EXPECT_EQ(HibaUzenet([] { MRL::KeziRakhelyTorlese(22); }),
              L("Ez a rakhely nem törölhető, mert a nyilvántartás szerint tartozik hozzá csomag!"));
    EXPECT_EQ(HibaUzenet([] { MRL::KeziRakhelyTorlese(23); }), L("Legalább 1 rakhelynek maradnia kell!"));
    EXPECT_EQ(HibaUzenet([] { MRL::KeziRakhelyTorlese(21); }), L(""));
    // Deletion keeps the row: aktiv goes off, torolt goes on and the user is recorded, while the
    // refused 22 is unchanged. Joining with || spells booleans as true and false.
    EXPECT_EQ(Sorok(L("select kod || '|' || aktiv || '|' || torolt || '|' || coalesce(x_del_user, 0) from mrrakhely"
                      " where mrraktar = 2 order by kod")),
              "21|false|true|950\n22|true|false|0");
    // The other row is marked deleted: the last live one stays.
    Db().Exec(L("update cikk_csomag set helykod = null"));
    // The package was taken off first; otherwise its refusal would answer and the rule of the last
    // location would stay untested.
    EXPECT_EQ(HibaUzenet([] { MRL::KeziRakhelyTorlese(22); }), L("Legalább 1 rakhelynek maradnia kell!"));
    EXPECT_EQ(Db().QueryValue(L("select torolt from mrrakhely where kod = 22")), L("f"));
}

// The window of a manual store's locations: a name already taken (in any
// case) or empty is refused and the row stays for correcting; a new row
// belongs to the store; a deleted row stays listed, locked; "Töröl" asks
// only after its checks.
TEST_F(MagasRaktarRaktarak, ManualLocationsKeptInTheGrid)
{
    Db().Exec(L("insert into mrrakhely (kod, nev, mrraktar) values (21, 'Polc1', 2), (22, 'Polc2', 2);"
                "update cikk_csomag set helykod = 'Polc2' where kod = 11"));
    std::unique_ptr<TfrmKeziRakhely_EditLista, TFormDeleter> f(CreateForm<TfrmKeziRakhely_EditLista>(nullptr));
    // The store has to be known before Init loads the rows. Store 1 has two locations of its own,
    // so a count of 2 also shows that the list is limited to this store.
    f->_mrraktar = 2;
    f->Init();
    EXPECT_EQ(f->Caption(), L("Kézi rakhelyek módosítása"));
    EXPECT_EQ(f->qData->RecordCount(), 2);
    // One Append serves all three names: a refused Post leaves the dataset in dsInsert, and the
    // same row is then corrected to "Felső" and saved.
    f->qData->Append();
    for (const char* nev : {"polc2", " "}) {
        f->qData->FieldByName(L("nev"))->SetAsString(QString::fromUtf8(nev));
        EXPECT_FALSE(HibaUzenet([&] { f->qData->Post(); }).isEmpty()) << nev;
        EXPECT_EQ(f->qData->State(), dsInsert) << nev;
    }
    f->qData->FieldByName(L("nev"))->SetAsString(L("Felső"));
    f->qData->Post();
    // concat_ws writes booleans as t and f, unlike the || operator used in the other checks.
    EXPECT_EQ(Sorok(L("select concat_ws('|', mrraktar, mrblokk, cikktipus, aktiv, torolt, x_ins_user) from mrrakhely"
                      " where nev = 'Felső'")),
              "2|0|0|t|f|950");
    ASSERT_TRUE(f->qData->Locate(L("kod"), 21));
    // Posting an existing row under its unchanged name must not be taken for a duplicate.
    f->qData->Edit();
    f->qData->FieldByName(L("nev"))->SetAsString(L("Polc1"));
    f->qData->Post();
    TDialogScript s;
    ASSERT_TRUE(f->qData->Locate(L("kod"), 22));
    // Only the refusal is queued here. A confirmation question before it would not match the
    // script and would fail the test.
    s.Expect(L("Ez a rakhely nem törölhető, mert a nyilvántartás szerint tartozik hozzá csomag!"), L("OK"),
             TDialogScript::Exact);
    f->btnTorol->click();
    ASSERT_TRUE(f->qData->Locate(L("kod"), 21));
    // The first answer is "Nem", so the row must survive this click; the second click on the same
    // row then deletes it.
    s.Expect(L("Biztosan törli ezt a bejegyzést?"), L("Nem"), TDialogScript::Exact);
    f->btnTorol->click();
    s.Expect(L("Biztosan törli ezt a bejegyzést?"), L("Igen"), TDialogScript::Exact);
    f->btnTorol->click();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    // Two original rows and "Felső": the deleted one is still counted.
    EXPECT_EQ(f->qData->RecordCount(), 3);
    ASSERT_TRUE(f->qData->Locate(L("kod"), 21));
    EXPECT_TRUE(f->qData->FieldByName(L("torolt"))->AsBoolean());
    // The refusal may come as a silent EAbort or without an exception. What counts is that the
    // dataset does not get into dsEdit.
    try {
        f->qData->Edit();
    } catch (const EAbort&) {
    }
    EXPECT_NE(f->qData->State(), dsEdit);
}

// Opened read only (second key -1): every editor refuses typing and "OK"
// closes without writing.
TEST_F(MagasRaktarRaktarak, AStoreOpenedReadOnlyRefusesTypingAndOkWritesNothing)
{
    const std::string elotte = Sorok(L("select concat_ws('|', nev, megjegyzes, fifo_sorrend, varos) from mrraktar where kod = 1"));
    std::unique_ptr<TfrmMagasRaktar_Item, TFormDeleter> f(CreateForm<TfrmMagasRaktar_Item>(nullptr));
    f->Init(1, -1);
    const QString nev = f->eNev->Text();
    // The explicit element type turns the braces into a list of the common base class, so editors
    // of different classes can share one loop.
    for (TcxCustomEdit* e : std::initializer_list<TcxCustomEdit*>{f->eNev, f->cbTipus, f->cbFifo, f->eIrsz, f->eVaros,
                                                                   f->eUtcaHsz, f->eGps, f->cbCimke, f->eMegjegyzes})
        EXPECT_TRUE(e->ReadOnly()) << e->objectName().toStdString();
    // Real key presses go to the inner line edit, so the widget itself has to refuse them, not
    // just report ReadOnly.
    auto* le = qobject_cast<QLineEdit*>(f->eNev->InnerControl());
    ASSERT_NE(le, nullptr);
    QTest::keyClicks(le, QStringLiteral("XY"));
    EXPECT_EQ(f->eNev->Text(), nev);
    TDialogScript s;   // no message: nothing to check, nothing saved
    f->btnOk->click();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(f->ModalResult(), mrOk);
    EXPECT_NE(f->qData->State(), dsEdit);
    EXPECT_EQ(Sorok(L("select concat_ws('|', nev, megjegyzes, fifo_sorrend, varos) from mrraktar where kod = 1")), elotte);
}

// The store editor: a new manual store is saved with its location "01";
// required values are named; the type is fixed once saved; "Mégsem" asks
// only after a change.
TEST_F(MagasRaktarRaktarak, StoreEditorSavesAndGivesAManualStoreItsLocation)
{
    // The next kod drawn from the sequence will be 101, clear of the low numbers that the
    // fixture's stores use.
    Db().Exec(L("select setval('mrraktar_kod_seq', 100)"));
    int kod = 0;
    TDialogScript s;
    // The handler runs later, while MagasRaktarUj below has the form open. Its first OK comes on
    // an empty form and raises the message about required fields, which is why that message is
    // queued after the form.
    s.ExpectForm(L("TfrmMagasRaktar_Item"), [](TForm* f) {
        auto* d = qobject_cast<TfrmMagasRaktar_Item*>(f);
        EXPECT_EQ(d->Caption(), L("Automata raktár"));
        d->btnOk->click();
        d->eNev->SetText(L("Raktár B"));
        // The first item of the type list is stored as raktartipus 1, the manual type, so saving
        // also creates location "01".
        d->cbTipus->SetItemIndex(0);
        d->cbCimke->SetEditValue(L("Új csoport"));
        d->btnOk->click();
        return d->ModalResult();
    });
    s.Expect(L("Az alábbi mező(k) kitöltendőek:\r\nNév\nTípus\n"), L("OK"), TDialogScript::Exact);
    EXPECT_TRUE(mrRaktar_ItemForm::MagasRaktarUj(kod, nullptr));
    EXPECT_GT(kod, 3);
    // Both %1 marks are filled by the single arg call, so the store and its locations are read for
    // the same kod.
    EXPECT_EQ(Sorok(QStringLiteral("select concat_ws('|', nev, raktartipus, fifo_sorrend, cimke, x_ins_user,"
                                   " (select string_agg(nev, ',') from mrrakhely where mrraktar = %1)) from mrraktar"
                                   " where kod = %1")
                        .arg(kod)),
              "Raktár B|1|t|Új csoport|950|01");
    // Nothing is changed in this opening, and no question is queued: "Mégsem" has to close at
    // once, and the call reports false.
    s.ExpectForm(L("TfrmMagasRaktar_Item"), [](TForm* f) {
        auto* d = qobject_cast<TfrmMagasRaktar_Item*>(f);
        EXPECT_TRUE(d->cbTipus->ReadOnly());
        EXPECT_EQ(d->cbCimke->Items(), QStringList{L("Új csoport")});
        d->btnMegsem->click();
        return d->ModalResult();
    });
    EXPECT_FALSE(mrRaktar_ItemForm::MagasRaktarModositas(kod, nullptr));
    s.ExpectForm(L("TfrmMagasRaktar_Item"), [](TForm* f) {
        auto* d = qobject_cast<TfrmMagasRaktar_Item*>(f);
        d->eMegjegyzes->SetText(L("Hátsó udvar"));
        d->btnMegsem->click();
        // Answering "Nem" to the question keeps the form open with mrNone, so the changed text is
        // still there for the OK that follows.
        EXPECT_EQ(d->ModalResult(), mrNone);
        d->btnOk->click();
        return d->ModalResult();
    });
    s.Expect(L("Biztosan elveti a változtatásait?"), L("Nem"), TDialogScript::Exact);
    EXPECT_TRUE(mrRaktar_ItemForm::MagasRaktarModositas(kod, nullptr));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select megjegyzes from mrraktar where kod = %1").arg(kod)),
              L("Hátsó udvar"));
    EXPECT_EQ(HibaUzenet([] { mrRaktar_ItemForm::MagasRaktarModositas(0, nullptr); }), L("Hibás azonosító (0)!"));
}

// The store list deletes and restores a store with its blocks and
// locations; it is the picker the high-bay routines ask for a store.
TEST_F(MagasRaktarRaktarak, StoreListDeletesRestoresAndPicks)
{
    std::unique_ptr<TfrmMagasRaktar_Lista, TFormDeleter> f(CreateForm<TfrmMagasRaktar_Lista>(nullptr));
    f->Init(true);
    EXPECT_EQ(f->Caption(), L("Automata raktárak"));
    ASSERT_TRUE(f->qData->Locate(L("kod"), 1));
    // The counts agree with the snapshot of store 1: one block and two locations.
    EXPECT_EQ(f->qData->FieldByName(L("blokkok"))->AsInteger(), 1);
    EXPECT_EQ(f->qData->FieldByName(L("rakhelyek"))->AsInteger(), 2);
    EXPECT_EQ(f->tvData->GetColumnByFieldName(L("fifo_sorrend")) != nullptr, true) << "installation 1 keeps FIFO";
    TDialogScript s;
    s.Expect(L("Biztosan törli ezt a bejegyzést?"), L("Igen"));
    // The same button deletes a live store and restores a deleted one; the question asked shows
    // which of the two is about to happen.
    f->btnTorol->click();
    EXPECT_EQ(Allapot(), "950/true|false|false,false");
    ASSERT_TRUE(f->qData->Locate(L("kod"), 1));
    s.Expect(L("Biztosan visszaállítja ezt a törölt raktárat?"), L("Igen"));
    f->btnTorol->click();
    EXPECT_EQ(Allapot(), "0/false|true|true,true");
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    // MagasRaktarValasztas is an assignable hook, so the picker has to be registered before it is
    // called below.
    MagasRaktarInit::Initialization();
    s.ExpectForm(L("TfrmMagasRaktar_Lista"), [](TForm* w) {
        auto* l = qobject_cast<TfrmMagasRaktar_Lista*>(w);
        EXPECT_FALSE(l->btnUj->isVisibleTo(l));
        EXPECT_TRUE(l->btnOk->isVisibleTo(l));
        // The choice is the current row of the list when OK is clicked. raktar starts at 0, so the
        // 3 can only come from here.
        EXPECT_TRUE(l->qData->Locate(L("kod"), 3));
        l->btnOk->click();
        return l->ModalResult();
    });
    int raktar = 0;
    EXPECT_TRUE(MagasRaktarDatamodule::MagasRaktarValasztas(raktar));
    EXPECT_EQ(raktar, 3);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    // The hook is static and outlives the test, so it is cleared for the tests that run after it.
    MagasRaktarDatamodule::MagasRaktarValasztas = nullptr;
}

}  // namespace

}  // namespace test_mrraktarlista
