// The roll, booklet, flexo and foam material masters on the test server:
// new rows asked by name and preset from the group filter, deletion
// (physical with the master's question, logical for foam), copying, the
// flexo weight button and category filter, and the price unit by
// installation.
#include "costing/editor/amod.h"
#include "costing/editor/blpaptorzs.h"
#include "costing/editor/flxpaptorzs.h"
#include "costing/editor/habanyag.h"
#include "costing/editor/rpaptorzs.h"

#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "platform/gui/dialogs.h"
#include "tests/support/businesssuite.h"
#include "tests/support/globalscopes.h"
#include "ui/mtetel.h"

#include <gtest/gtest.h>

#include <memory>

namespace test_anyagtorzsek {

namespace {

// Shared setup for the five master forms' tests. The members are constructed in the order written
// and destroyed in reverse. Tests insert their rows with plain SQL, drive a form, then read the
// tables back, so what counts is the stored result and not only the form's state.
class AnyagTorzsek : public tvxtest::BusinessSuite {
protected:
    tvxtest::TInstallationScope FNyomda{7};
    // The foam test expects this number, 950, back in hab_x_del_user, so changing it here changes
    // that expected row.
    tvxtest::TUserScope FUser{950, QStringLiteral("Teszt Elek")};
    // The tests compare whole-table results, and two of them insert the same dictionary keys 40,
    // 41 and 42. A table that a new test fills belongs in this list, or left-over rows would join
    // the expected ones.
    tvxtest::TTruncateEachTest FUres{Db(), {"srpapir", "bletpapir", "flxanyag", "habanyag", "tervixszotar"}};

    // The name dialog answers with this text (empty: cancelled).
    static void NevValasz(TDialogScript& s, const QString& Nev)
    {
        // Nev is captured by value because the lambda runs later, when the dialog opens; by then
        // the temporary string passed by the caller is gone.
        s.ExpectForm(QStringLiteral("TMTetelForm"), [Nev](TForm* f) {
            if (Nev.isEmpty())
                return TModalResult(mrCancel);
            qobject_cast<TMTetelForm*>(f)->DBEdit1->SetEditingText(Nev);
            return TModalResult(mrOk);
        });
    }
    // Gives one string per row, which is why the queries join their columns with ':' and compare
    // as a plain list. fromUtf8 keeps the accented letters in the SQL literals intact.
    static QStringList Sorok(const char* Sql) { return Db().QueryRows(QString::fromUtf8(Sql)); }
};

TEST_F(AnyagTorzsek, RollPaperNewRowTakesTheFilterGroupAndACancelledNameDropsIt)
{
    // The only paper is in group 2, so filtering on group 5 must give an empty list, and a later 5
    // in the table can only come from the preset.
    Db().Exec("insert into srpapir (nev, pcsoport, suly) values ('Termo', 2, 60)");
    std::unique_ptr<TRPapTorzsForm, TFormDeleter> f(CreateForm<TRPapTorzsForm>(nullptr));
    f->Megnyitas();
    f->SetCsoportSzuro(5);
    EXPECT_EQ(f->qTorzs->RecordCount(), 0) << "group 5 has no paper";
    {
        // Answers are used in the order queued: the first UjSor gets a name, the second gets a
        // cancel.
        TDialogScript s;
        NevValasz(s, QStringLiteral("Offset 80"));
        NevValasz(s, QString());
        EXPECT_TRUE(f->UjSor());
        // UjSor only prepares the named row; the caller has to post it. Posting here also ends the
        // first insert before the second one starts.
        f->qTorzs->Post();
        EXPECT_FALSE(f->UjSor());
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // Browse state shows that the cancelled insert was dropped. A row still pending would be
    // stored, nameless, by the next post.
    EXPECT_EQ(f->qTorzs->State(), dsBrowse);
    // 'Offset 80' carries the 5 of the filter, 'Termo' keeps its 2, and there is no third row from
    // the cancelled attempt.
    EXPECT_EQ(Sorok("select nev || ':' || pcsoport from srpapir order by nev"), QStringList({"Offset 80:5", "Termo:2"}));
    // Group 0 means no filter, so both papers are listed again and 'Termo' can be located for the
    // deletion.
    f->SetCsoportSzuro(0);
    EXPECT_EQ(f->qTorzs->RecordCount(), 2);

    // Deletion asks with the paper's name; "Nem" keeps it.
    ASSERT_TRUE(f->qTorzs->Locate(QStringLiteral("nev"), QStringLiteral("Termo")));
    {
        TDialogScript s;
        // "Nem" has to come first: it leaves the row for the second question, whereas "Igen"
        // removes it. The return value of Torles tells the two outcomes apart.
        s.Expect(QStringLiteral("Valóban törölni kívánja a Termo papírt?"), QStringLiteral("Nem"), TDialogScript::Exact);
        s.Expect(QStringLiteral("Valóban törölni kívánja a Termo papírt?"), QStringLiteral("Igen"), TDialogScript::Exact);
        EXPECT_FALSE(f->Torles());
        EXPECT_TRUE(f->Torles());
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(Sorok("select nev from srpapir"), QStringList({"Offset 80"}));
}

TEST_F(AnyagTorzsek, RollPaperPriceUnitByInstallation)
{
    struct Case { int kod; const char* egyseg; };
    // 10427 and 10488 are 427 and 488 plus 10000 and get the same unit as these. 4270 only starts
    // with the same digits as 427 and stays at EUR/t, so the number must be compared as a whole
    // and not by its beginning.
    const Case cases[] = {{7, "EUR/t"}, {1, "Ft/kg"}, {1111, "Ft/kg"}, {427, "Ft/kg"}, {10427, "Ft/kg"},
                          {488, "Ft/kg"}, {10488, "Ft/kg"}, {4270, "EUR/t"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kod);
        // ArEgyseg takes no argument and reads this global at the moment of the call, so no form
        // has to be opened for a case.
        TervixCommonTools::Nyomda.kod = c.kod;
        EXPECT_EQ(RPapTorzs::ArEgyseg(), QString::fromUtf8(c.egyseg));
    }
}

TEST_F(AnyagTorzsek, BookletPaperDeletesAfterItsQuestion)
{
    // With a single row in the table the form stands on it after opening, so no Locate is needed
    // before the deletion.
    Db().Exec("insert into bletpapir (nev, suly, vastagsag, ar, x, face) values ('PP fehér', 62, 60, 310, 330, 40)");
    std::unique_ptr<TBlPapTorzsForm, TFormDeleter> f(CreateForm<TBlPapTorzsForm>(nullptr));
    f->Megnyitas();
    TDialogScript s;
    s.Expect(QStringLiteral("Valóban törölni kívánja a PP fehér papírt?"), QStringLiteral("Igen"), TDialogScript::Exact);
    EXPECT_TRUE(f->Torles());
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    // Counting in the table rather than in the form's list shows that the row is physically gone,
    // unlike the foam deletion, which keeps it.
    EXPECT_EQ(Sorok("select count(*) from bletpapir"), QStringList({"0"}));
}

TEST_F(AnyagTorzsek, FlexoCategoryFilterWeightButtonAndCopy)
{
    // Dictionary row 42 has another szuro and must stay out of the category list. The three
    // materials cover a row with density, a row with density 0, and a row without a category that
    // can be seen only when nothing is filtered.
    Db().Exec("insert into tervixszotar (kod, szuro, nev) values (40, 'flxanyagfo', 'Fóliák'), (41, 'flxanyagfo', 'Papírok'),"
              " (42, 'mas', 'Idegen');"
              "insert into flxanyag (nev, csoport, suruseg, vastagsag, szel) values ('PP', 40, 0.91, 50, 330),"
              " ('Papír', 41, 0, 80, 250), ('Nincs', null, 0, 0, 0)");
    std::unique_ptr<TFlxpaptorzsForm, TFormDeleter> f(CreateForm<TFlxpaptorzsForm>(nullptr));
    f->Megnyitas();
    f->qCsoportok->Open();
    QStringList csoportok;
    for (f->qCsoportok->First(); !f->qCsoportok->Eof(); f->qCsoportok->Next())
        csoportok << f->qCsoportok->FieldByName(QStringLiteral("nev"))->AsString();
    EXPECT_EQ(csoportok, QStringList({"Mind", "Fóliák", "Papírok"})) << "only the flexo categories, after Mind";

    // Moving the category cursor is enough to filter the materials: no other call is made, and
    // only 'PP' of category 40 remains.
    ASSERT_TRUE(f->qCsoportok->Locate(QStringLiteral("kod"), 40));
    EXPECT_EQ(f->qTorzs->RecordCount(), 1);
    {
        TDialogScript s;
        NevValasz(s, QStringLiteral("PP matt"));
        EXPECT_TRUE(f->UjSor());
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // The category under the cursor is preset in the new row, checked before the post so that it
    // is the form's value and not one read back from the table.
    EXPECT_EQ(f->qTorzs->FieldByName(QStringLiteral("csoport"))->AsInteger(), 40);
    f->qTorzs->Post();
    f->qCsoportok->First();
    // Three inserted rows and 'PP matt' make 4. This includes 'Nincs', whose category is null and
    // matches no single category.
    EXPECT_EQ(f->qTorzs->RecordCount(), 4) << "Mind removes the filter";

    // "Tömeg": density x thickness, no unit conversion; nothing without a density.
    ASSERT_TRUE(f->qTorzs->Locate(QStringLiteral("nev"), QStringLiteral("PP")));
    // For 'PP' this gives 0.91 x 50 = 45.5. The button leaves the row in edit, so the result is
    // stored only by the post that follows.
    f->TomegClick();
    f->qTorzs->Post();
    ASSERT_TRUE(f->qTorzs->Locate(QStringLiteral("nev"), QStringLiteral("Papír")));
    f->TomegClick();
    // With density 0 the click must not even open the row for editing, which is why no post
    // follows here.
    EXPECT_EQ(f->qTorzs->State(), dsBrowse);
    // The expected order puts 'PP' before 'Papír', as a bytewise comparison does: capital P sorts
    // before small a.
    EXPECT_EQ(Sorok("select nev || ':' || suly from flxanyag where nev in ('PP', 'Papír') order by nev"),
              QStringList({"PP:45.5", "Papír:0"}));

    // "Másolás": every column but the key.
    ASSERT_TRUE(f->qTorzs->Locate(QStringLiteral("nev"), QStringLiteral("PP")));
    f->Masolas();
    f->qTorzs->Post();
    // Two distinct keys show that the copy got its own kod. The distinct aggregate folds equal
    // rows into one entry, so a copy with, say, another width would add a second entry after a
    // comma.
    EXPECT_EQ(Sorok("select count(distinct kod) || ':' || string_agg(distinct suly || '/' || szel || '/' || csoport, ',')"
                    " from flxanyag where nev='PP'"),
              QStringList({"2:45.5/330/40"}));
}

// "Új kategória": the flexo categories of the dictionary in the list editor;
// a new one is a flexo category, one that materials name cannot be deleted,
// and the lists show the change at once.
TEST_F(AnyagTorzsek, FlexoNewCategoryEditsTheDictionaryAndKeepsUsedCategories)
{
    // 'PP' uses category 40, so that one must be refused, while 41 has no material and may go. Row
    // 42 is outside the flexo categories and must neither be listed nor changed.
    Db().Exec("insert into tervixszotar (kod, szuro, nev) values (40, 'flxanyagfo', 'Fóliák'), (41, 'flxanyagfo', 'Üres'),"
              " (42, 'mas', 'Idegen');"
              "insert into flxanyag (nev, csoport) values ('PP', 40)");
    std::unique_ptr<TFlxpaptorzsForm, TFormDeleter> f(CreateForm<TFlxpaptorzsForm>(nullptr));
    f->Megnyitas();
    // isVisibleTo tells whether the button would show if the form were shown; isVisible would be
    // false here, because the form itself is never shown.
    EXPECT_TRUE(f->btnUjKategoria->isVisibleTo(f.get()));
    TDialogScript s;
    // This runs inside UjKategoriaClick while the list editor is open, so the two messages
    // expected further down are raised from within it, in the order of the two deletions.
    s.ExpectForm(QStringLiteral("TAModForm"), [](TForm* m) {
        auto* a = qobject_cast<TAModForm*>(m);
        EXPECT_EQ(a->FLista->RecordCount(), 2) << "only the flexo categories";
        // Only the name is filled in. The szuro that makes the row a flexo category has to be
        // supplied by the editor's list, and the final query checks that it was.
        a->FLista->Append();
        a->FLista->FieldByName(QStringLiteral("nev"))->SetAsString(QStringLiteral("Címkék"));
        a->FLista->Post();
        EXPECT_TRUE(a->FLista->Locate(QStringLiteral("kod"), 40));
        a->TorlesClick();
        EXPECT_TRUE(a->FLista->Locate(QStringLiteral("kod"), 41));
        a->TorlesClick();
        return TModalResult(mrOk);
    });
    // Answers the attempt on category 40. A used row gets this message at once and no question;
    // the question on the next line belongs to category 41.
    s.Expect(QStringLiteral("Az adott tétel használatban van, ezért nem törölhető!"), QStringLiteral("OK"));
    s.Expect(QStringLiteral("Valóban törli a kiválasztott sort?"), QStringLiteral("Igen"));
    f->UjKategoriaClick();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    // 'Üres' is gone, 'Fóliák' survived its refused deletion, 'Címkék' received the flexo szuro,
    // and 'Idegen' is unchanged.
    EXPECT_EQ(Sorok("select szuro || ':' || nev from tervixszotar order by nev"),
              QStringList({"flxanyagfo:Címkék", "flxanyagfo:Fóliák", "mas:Idegen"}));
    QStringList kategoriak;
    // The test does not reopen this query, so the new name can be in it only if the form refreshed
    // it after the editor closed. Unlike qCsoportok it has no 'Mind' entry.
    for (f->qKategoriak->First(); !f->qKategoriak->Eof(); f->qKategoriak->Next())
        kategoriak << f->qKategoriak->FieldByName(QStringLiteral("nev"))->AsString();
    EXPECT_EQ(kategoriak, QStringList({"Címkék", "Fóliák"}));
}

TEST_F(AnyagTorzsek, FoamDeletionIsLogicalWithUserAndTime)
{
    // Group 8 of 'PU 20' has no dictionary row; the board must still be listed after the deletion.
    Db().Exec("insert into tervixszotar (kod, szuro, nev) values (7, 'habanyagfo', 'PE hab');"
              "insert into habanyag (hab_nev, hab_csoport, hab_suruseg, hab_z) values ('PE 30', 7, 30, 10), ('PU 20', 8, 20, 5)");
    std::unique_ptr<THabAnyagForm, TFormDeleter> f(CreateForm<THabAnyagForm>(nullptr));
    f->Megnyitas();
    ASSERT_TRUE(f->qTorzs->Locate(QStringLiteral("hab_nev"), QStringLiteral("PE 30")));
    {
        TDialogScript s;
        s.Expect(QStringLiteral("Valóban törli a kijelölt tételt?"), QStringLiteral("Igen"), TDialogScript::Exact);
        EXPECT_TRUE(f->Torles());
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // coalesce turns a missing user into 0, since joining a null would make the whole string null.
    // 'PE 30' stays in the table, inactive, with user 950 and a time.
    EXPECT_EQ(Sorok("select hab_nev || ':' || hab_x_aktiv || ':' || coalesce(hab_x_del_user, 0) || ':'"
                    " || (hab_x_del_date is not null) from habanyag order by hab_nev"),
              QStringList({"PE 30:false:950:true", "PU 20:true:0:false"}));
    EXPECT_EQ(f->qTorzs->RecordCount(), 1) << "the list shows the active boards";
    EXPECT_EQ(f->qTorzs->FieldByName(QStringLiteral("hab_nev"))->AsString(), QStringLiteral("PU 20"));

    // A new row takes the group of the filter combo, ticked or not.
    f->qCsoportok->Open();
    // Only the value of the combo is set, not its tick. The group is then a preset for new rows
    // while the list stays unfiltered.
    f->cbSzuroCsoport->SetEditValue(7);
    {
        TDialogScript s;
        NevValasz(s, QStringLiteral("PE 50"));
        EXPECT_TRUE(f->UjSor());
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    f->qTorzs->Post();
    EXPECT_EQ(Sorok("select hab_csoport from habanyag where hab_nev='PE 50'"), QStringList({"7"}));
    // 'PU 20' of group 8 and the new 'PE 50' of group 7 are both listed; the logically deleted 'PE
    // 30' remains hidden.
    EXPECT_EQ(f->qTorzs->RecordCount(), 2) << "unticked: no filter";
}

}  // namespace

}  // namespace test_anyagtorzsek
