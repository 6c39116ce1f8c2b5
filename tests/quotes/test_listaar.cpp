// The quote editor's master windows on the test server: a job's list
// prices, the products with their price bands, the job categories with
// their dialog, and the current user's category picker.
#include "quotes/kateg.h"
#include "quotes/kategvalaszt.h"
#include "quotes/listaar.h"
#include "quotes/termekek.h"

#include "costing/engine/gyekdatamodule.h"
#include "framework/tervixjogok.h"
#include "framework/tervixquery.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"
#include "platform/gui/dialogs.h"
#include "tests/support/businesssuite.h"
#include "tests/support/globalscopes.h"
#include "ui/mtetel.h"

#include <QComboBox>
#include <QGroupBox>

#include <gtest/gtest.h>

#include <memory>
#include "platform/core/utf8.h"

namespace test_listaar {

namespace {

// Each test starts from the same few rows, because SetUp deletes and refills the tables. The
// rights list and the kept category picker live outside the fixture, so TearDown has to put them
// back.
class Torzsek : public tvxtest::BusinessSuite {
protected:
    tvxtest::TInstallationScope FNyomda{300};
    tvxtest::TUserScope FUser{950, L("Teszt Elek")};
    // Copied when the fixture is constructed, thus before SetUp empties the shared list; TearDown
    // writes this copy back.
    QList<int> FRegiJogok = TervixJogok::FelhasznaloJogai();

    void SetUp() override
    {
        TervixJogok::FelhasznaloJogai() = {};
        // The two test_ tables are dropped first, because their foreign keys would block the
        // deletes from termekar and taskateg. The rows are chosen for the checks: 'Névjegy  ' has
        // trailing blanks to trim, its band of 1000 is inserted before the one of 100 so that id
        // order and quantity order differ, and user 950 has categories 13 and 11 but not 12. With
        // setval at 100 the next category gets kod 101.
        Db().Exec(L("drop table if exists test_savhivatkozo; drop table if exists test_kateghivatkozo;"
                    "delete from munkalistaar; delete from listaar; delete from termekar; delete from termekek;"
                    "delete from kateguser; delete from taskateg; delete from munka where kod = 9801;"
                    "insert into munka (kod, taska, pld) values (9801, -1, 100);"
                    "insert into listaar (id, nev, ar) values (1, 'Számozás', 2.5), (2, 'Perforálás', 1.25);"
                    "insert into termekek (kod, nev, arkepzes) values (1, 'Névjegy  ', 'Sávos'), (2, 'Boríték', null);"
                    "insert into termekar (kod, pld, ar) values (1, 1000, 9000), (1, 100, 2000), (2, 50, 1);"
                    "insert into taskateg (kod, nev, csoport, fedezet, memo) values "
                    "(11, 'Plakát', 0, 15, 'nagy méret'), (12, 'Bélyegző', 2, 30, null), (13, 'Könyv', 1, 20, null);"
                    "insert into kateguser (kateg, userkod) values (13, 950), (11, 950), (12, 951);"
                    "select setval('taskateg_kod_seq', 100); select setval('listaar_id_seq', 10);"));
    }
    void TearDown() override
    {
        TervixJogok::FelhasznaloJogai() = FRegiJogok;
        // Frees the picker so that the next test does not get a form filled for this one's user
        // and rows.
        KategValaszt::KategValasztFelszabaditas();
    }
    static QString Ertek(const QString& Sql) { return Db().QueryValue(Sql); }
    // Joins the rows with commas. A null in a || expression makes the whole row null, so nullable
    // columns need a coalesce in the query.
    static QString Sorok(const QString& Sql) { return Db().QueryRows(Sql).join(L(",")); }
};

TEST_F(Torzsek, ListPricesOfAJobCopiedFromTheItemsAndDeletedAfterTheQuestion)
{
    TListaarForm f;
    f.Megnyitas(9801);
    // The window is not shown in this test, so the show handler is called by hand; the state of
    // the button is checked after it.
    f.FormShow();
    EXPECT_FALSE(f.btnTorzsadatok->isEnabled()) << "right 15 missing";
    // HozzaadClick copies the current row of qListaar, so the cursor has to be placed before each
    // click.
    ASSERT_TRUE(f.qListaar->Locate(L("id"), 1));
    f.HozzaadClick();
    ASSERT_TRUE(f.qListaar->Locate(L("id"), 2));
    f.HozzaadClick();
    EXPECT_EQ(Sorok(L("select kod || ' ' || nev || ' ' || ar from munkalistaar order by id")),
              L("9801 Számozás 2.5,9801 Perforálás 1.25"));
    EXPECT_EQ(f.qMunkaListaar->RecordCount(), 2);
    {
        // The script has to exist before the clicks, since it answers the questions they raise, in
        // the order listed. Nem keeps the row and Igen deletes it. Perforálás goes and Számozás
        // stays, so the row added last was the current one.
        TDialogScript s;
        s.Expect(L("Valóban törli a kijelölt sort?"), L("Nem"));
        s.Expect(L("Valóban törli a kijelölt sort?"), L("Igen"));
        f.TorlesClick();
        f.TorlesClick();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(Sorok(L("select nev from munkalistaar")), L("Számozás"));
    // an edit of the job row is posted when the window closes
    f.qMunkaListaar->Edit();
    // Left without a Post on purpose of the check: the value 3 can reach the table only through
    // Close.
    f.qMunkaListaar->FieldByName(L("ar"))->SetAsFloat(3);
    f.Close();
    EXPECT_EQ(Ertek(L("select ar from munkalistaar")), L("3"));
}

TEST_F(Torzsek, MasterDataNeedRight15AndReloadTheItems)
{
    TervixJogok::FelhasznaloJogai() = {15};
    std::unique_ptr<TTervixQuery> munka(CreateTervixQuery(nullptr, L("select * from munka where kod = 9801")));
    munka->Open();
    TDialogScript s;
    // The callback plays the user while the window is open, and its return value becomes the
    // window's result. It returns a value, so it can use EXPECT but not ASSERT, which needs a void
    // function.
    s.ExpectForm(L("TListaarForm"), [](TForm* m) {
        auto* f = qobject_cast<TListaarForm*>(m);
        f->FormShow();
        EXPECT_TRUE(f->btnTorzsadatok->isEnabled());
        EXPECT_EQ(f->qListaar->RecordCount(), 2);
        {
            // A second script for the window opened from within the first one. Its block ends
            // before the outer callback goes on.
            TDialogScript belso;
            belso.ExpectForm(L("TTermekekForm"), [](TForm* t) {
                auto* tf = qobject_cast<TTermekekForm*>(t);
                // The new item is not posted here; closing the product window has to do it, and
                // TorzsadatokClick then has to reload the list, which grows from 2 to 3.
                tf->qListaar->Append();
                tf->qListaar->FieldByName(L("nev"))->SetAsString(L("Lakkozás"));
                return TModalResult(mrCancel);
            });
            f->TorzsadatokClick();
            EXPECT_TRUE(belso.Ok()) << belso.Report().toStdString();
        }
        EXPECT_EQ(f->qListaar->RecordCount(), 3) << "the closed product window posted the new item";
        return TModalResult(mrCancel);
    });
    Listaar::ListaarMegnyitas(munka.get());
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

// The copy's name is the trimmed name and " (*)"; its bands are the
// source's.
TEST_F(Torzsek, ACopiedProductHasTheTrimmedNameWithAStarAndTheSameBands)
{
    TTermekekForm f;
    f.Megnyitas();
    // Boríték has the higher kod and still comes first, so the order is not that of the key.
    EXPECT_EQ(f.qTermekek->FieldByName(L("nev"))->AsString(), L("Boríték")) << "by name";
    ASSERT_TRUE(f.qTermekek->Locate(L("kod"), 1));
    // qTermekar follows the current product: Névjegy has two bands, Boríték one.
    EXPECT_EQ(f.qTermekar->RecordCount(), 2);
    EXPECT_EQ(f.qTermekar->FieldByName(L("pld"))->AsInteger(), 100) << "bands by quantity";
    f.MasolasClick();
    EXPECT_EQ(Sorok(L("select kod || ':' || nev || ':' || coalesce(arkepzes, '') from termekek order by kod")),
              L("1:Névjegy  :Sávos,2:Boríték:,3:Névjegy (*):Sávos"));
    // Ordered by id, the copied bands come as 1000, then 100, the order in which the source's were
    // inserted.
    EXPECT_EQ(Sorok(L("select pld || '=' || ar from termekar where kod = 3 order by id")), L("1000=9000,100=2000"));
    // The copy is the current row after the click, so the band appended below, which sets no kod
    // itself, gets 3.
    EXPECT_EQ(f.qTermekek->FieldByName(L("kod"))->AsInteger(), 3);
    EXPECT_EQ(f.qTermekar->RecordCount(), 2);
    // a new band takes the product
    f.qTermekar->Append();
    f.qTermekar->FieldByName(L("pld"))->SetAsInteger(5000);
    f.qTermekar->FieldByName(L("ar"))->SetAsInteger(30000);
    f.qTermekar->Post();
    EXPECT_EQ(Ertek(L("select kod from termekar where pld = 5000")), L("3"));
}

TEST_F(Torzsek, ProductNamesFromTheValueDialogAndDeletes)
{
    TTermekekForm f;
    f.Megnyitas();
    {
        // Three dialogs for three clicks, where argument 0 adds a product and 1 changes the
        // current one. The first stores Szórólap, the second is accepted with an empty name and
        // stores nothing, the third is cancelled. One new row in the table is therefore the whole
        // effect.
        TDialogScript s;
        s.ExpectForm(L("TMTetelForm"), [](TForm* m) {
            qobject_cast<TMTetelForm*>(m)->DBEdit1->SetEditingText(L("Szórólap"));
            return TModalResult(mrOk);
        });
        s.ExpectForm(L("TMTetelForm"), [](TForm* m) {
            qobject_cast<TMTetelForm*>(m)->DBEdit1->SetEditingText(QString());
            return TModalResult(mrOk);
        });
        s.ExpectForm(L("TMTetelForm"), L("Mégsem"));
        f.UjSorModositasClick(0);
        f.UjSorModositasClick(0);
        f.UjSorModositasClick(1);
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(Sorok(L("select kod || ':' || nev from termekek order by kod")), L("1:Névjegy  ,2:Boríték,3:Szórólap"));
    EXPECT_EQ(f.qTermekar->RecordCount(), 0) << "the new product has no bands";
    // a band the database refuses to delete stays without a word
    ASSERT_TRUE(f.qTermekek->Locate(L("kod"), 2));
    // The foreign key makes the database refuse to delete the band of product 2. The table is
    // dropped by the next SetUp.
    Db().Exec(L("create table test_savhivatkozo (sav integer references termekar (id));"
                "insert into test_savhivatkozo select id from termekar where kod = 2;"));
    f.SavTorlesClick();
    EXPECT_EQ(Ertek(L("select count(*) from termekar where kod = 2")), L("1"));
    ASSERT_TRUE(f.qTermekek->Locate(L("kod"), 1));
    // Product 1 has two bands, and one click removes one of them. Unlike TorlesClick below, it is
    // not preceded by a scripted question.
    f.SavTorlesClick();
    EXPECT_EQ(Ertek(L("select count(*) from termekar where kod = 1")), L("1"));
    {
        TDialogScript s;
        s.Expect(L("Valóban törli a kijelölt sort?"), L("Igen"));
        f.TorlesClick();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(Ertek(L("select count(*) from termekek where kod = 1")), L("0"));
}

TEST_F(Torzsek, ClosingTheProductWindowPostsAndReloadsTheEnginesPaperBands)
{
    Db().Exec(L("delete from papirsav"));
    // Brings the engine's local copy in line with the emptied table, so that the count of 1 after
    // Close can come only from a reload.
    GetGyekData()->RefreshLocalPapirsav();
    ASSERT_EQ(GetGyekData()->localPapirsavIv->RecordCount(), 0);
    TTermekekForm f;
    f.Megnyitas();
    EXPECT_TRUE(f.grpPapir->isHidden());
    EXPECT_TRUE(f.grpEgyeb->isHidden());
    // Two datasets are left unposted here, the appended paper band and the edited product further
    // down. Close has to post both.
    f.qPapirsav->Append();
    f.qPapirsav->FieldByName(L("ivtol"))->SetAsInteger(1000);
    f.qPapirsav->FieldByName(L("szazalek"))->SetAsInteger(5);
    ASSERT_TRUE(f.qTermekek->Locate(L("kod"), 2));
    f.qTermekek->Edit();
    f.qTermekek->FieldByName(L("arkepzes"))->SetAsString(L("Sávon belül arányos"));
    f.Close();
    EXPECT_EQ(Ertek(L("select ivtol || '/' || szazalek from papirsav")), L("1000/5"));
    EXPECT_EQ(Ertek(L("select arkepzes from termekek where kod = 2")), L("Sávon belül arányos"));
    EXPECT_EQ(GetGyekData()->localPapirsavIv->RecordCount(), 1);
    // SetUp does not clear papirsav, so the band and the engine's copy of it are removed here, or
    // later tests would calculate with them.
    Db().Exec(L("delete from papirsav"));
    GetGyekData()->RefreshLocalPapirsav();
}

TEST_F(Torzsek, CategoriesFromTheirDialogDeletesAndTheChoice)
{
    TTasKategForm f;
    f.Megnyitas();
    EXPECT_FALSE(f.pnlGombok->isEnabled()) << "right 2 missing";
    EXPECT_EQ(f.tvKateg->Columns(2)->Caption(), L("Csoport"));
    {
        TDialogScript s;
        s.ExpectForm(L("TTasKategSzerkesztoForm"), [](TForm* m) {
            auto* d = qobject_cast<TTasKategSzerkesztoForm*>(m);
            EXPECT_EQ(d->cbCsoport->currentIndex(), 0) << "a new row's group";
            d->edNev->SetEditingText(L("Matrica"));
            d->edFedezet->SetEditingText(L("25"));
            // The index of the combo is what gets stored as csoport: 3 comes back as 3 in the row
            // and when the dialog opens again.
            d->cbCsoport->setCurrentIndex(3);
            return TModalResult(mrOk);
        });
        s.ExpectForm(L("TTasKategSzerkesztoForm"), [](TForm* m) {
            auto* d = qobject_cast<TTasKategSzerkesztoForm*>(m);
            EXPECT_EQ(d->cbCsoport->currentIndex(), 3);
            EXPECT_EQ(d->edNev->Text(), L("Matrica"));
            // A name of blanks counts as empty, so mrOk changes nothing and Matrica stays.
            d->edNev->SetEditingText(L("  "));
            return TModalResult(mrOk);
        });
        s.ExpectForm(L("TTasKategSzerkesztoForm"), [](TForm* m) {
            qobject_cast<TTasKategSzerkesztoForm*>(m)->cbCsoport->setCurrentIndex(1);
            return TModalResult(mrCancel);
        });
        // Argument 0 adds a category and 1 edits the current one, here the row just added. The
        // handlers are called directly, so the disabled panel does not stop them.
        f.UjModositasClick(0);
        f.UjModositasClick(1);
        f.UjModositasClick(1);
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(Sorok(L("select kod || ':' || nev || ':' || csoport || ':' || fedezet from taskateg where kod > 100")),
              L("101:Matrica:3:25")) << "an empty name and Mégsem cancel";
    // deleting: the question, a refusal of the database ignored
    Db().Exec(L("create table test_kateghivatkozo (k integer references taskateg (kod)); insert into test_kateghivatkozo values (11);"));
    ASSERT_TRUE(f.qKateg->Locate(L("kod"), 11));
    {
        TDialogScript s;
        s.Expect(L("Valóban törli a kategóriát?"), L("Igen"));
        s.Expect(L("Valóban törli a kategóriát?"), L("Nem"));
        s.Expect(L("Valóban törli a kategóriát?"), L("Igen"));
        f.TorlesClick();
        ASSERT_TRUE(f.qKateg->Locate(L("kod"), 101));
        f.TorlesClick();
        // After Nem the cursor is still on 101, so this click asks about the same row and Igen
        // deletes it.
        f.TorlesClick();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(Sorok(L("select kod from taskateg order by kod")), L("11,12,13"));
    // the choice
    TervixJogok::FelhasznaloJogai() = {2};
    // Starts at a value no category has. A choice overwrites it with 12; the cancelled second call
    // returns false and leaves the 12 in place.
    int kod = -1;
    {
        TDialogScript s;
        s.ExpectForm(L("TTasKategForm"), [](TForm* m) {
            auto* k = qobject_cast<TTasKategForm*>(m);
            EXPECT_TRUE(k->pnlGombok->isEnabled());
            EXPECT_TRUE(k->qKateg->Locate(L("kod"), 12));
            // OKClick sets the modal result, which is handed back to the script so that the window
            // closes as it would for a user.
            k->OKClick();
            return k->ModalResult();
        });
        s.ExpectForm(L("TTasKategForm"), L("Mégsem"));
        EXPECT_TRUE(Kateg::KategoriaValasztas(kod));
        EXPECT_EQ(kod, 12);
        EXPECT_FALSE(Kateg::KategoriaValasztas(kod));
        EXPECT_EQ(kod, 12);
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
}

TEST_F(Torzsek, TheUsersCategoryPickerIsKeptAndItsOkNeedsACategory)
{
    TKategValasztForm* f = KategValaszt::GetKategValasztForm();
    EXPECT_EQ(KategValaszt::GetKategValasztForm(), f) << "kept";
    QStringList nevek;
    for (f->qKategoriak->First(); !f->qKategoriak->Eof(); f->qKategoriak->Next())
        nevek << f->qKategoriak->FieldByName(L("nev"))->AsString();
    // Categories of user 950 by name; Bélyegző belongs to 951 and is left out.
    EXPECT_EQ(nevek, QStringList({L("Könyv"), L("Plakát")}));
    EXPECT_TRUE(f->btnOK->isEnabled());
    ASSERT_TRUE(f->qKategoriak->Locate(L("kod"), 11));
    EXPECT_EQ(f->memo->EditValue().toString(), L("nagy méret"));
    // The kept form would still show the categories of user 950, so it is freed before the user
    // changes. The pointer f is invalid from here until it is fetched again.
    KategValaszt::KategValasztFelszabaditas();

    // User 952 has no row in kateguser, which gives the empty list and the disabled OK.
    tvxtest::TUserScope masik{952};
    f = KategValaszt::GetKategValasztForm();
    EXPECT_TRUE(f->qKategoriak->IsEmpty());
    EXPECT_FALSE(f->btnOK->isEnabled());
}

}  // namespace

}  // namespace test_listaar
