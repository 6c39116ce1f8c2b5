// The packing settings page, the other items page, the partner's
// product-fee declarations, the template messages and the stamp order
// info, on the test server.
#include "jobbag/drestovaspec.h"
#include "jobbag/rendinfo.h"
#include "jobbag/sabuzenet.h"
#include "jobbag/taskakiszereles.h"
#include "jobbag/tdnyilatkozatok.h"
#include "jobbag/tekercskiszereles.h"

#include "costing/editor/getchecklist.h"
#include "platform/db/fields.h"
#include "platform/editors/editors.h"
#include "platform/gui/dialogs.h"
#include "tests/jobbag/jobbagsuite.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include "hooks/dispatchhooks.h"

namespace test_tovabbi_lapok {

namespace {

using jobbagteszt::JobbagSuite;

// Drives the forms and their entry functions directly, without a user. The tests seed tables
// through Db(), call a form's handlers or its opening function, and compare the stored rows as
// text through R(). Modal windows and messages are answered by a TDialogScript whose steps are
// registered before the call that opens them, and Ok() is checked once they have been used. A form
// given a query by pointer does not own it, so the test keeps the query alive longer than the
// form. Several forms leave their change pending in the dataset, and the test then posts it before
// reading the table.
class TovabbiLapok : public JobbagSuite {
protected:
    // Returns the packing row of job bag 55 as an open query, owned by the caller. The test must
    // have inserted that row before the call. Callers declare the query before the form, so that
    // the form, which holds a plain pointer to it, is destroyed first.
    static std::unique_ptr<TTervixQuery> Kiszereles()
    {
        // The last two arguments name the key column and the sequence belonging to it; the seeded
        // rows rely on the table for their taskisz_kod.
        std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
            nullptr, QStringLiteral("select * from taskakiszereles where taskisz_taska=55"), true,
            QStringLiteral("taskisz_kod"), QStringLiteral("taskakiszereles_taskisz_kod_seq")));
        q->SetUpdatingTable(QStringLiteral("taskakiszereles"));
        q->Open();
        return q;
    }
};

TEST_F(TovabbiLapok, PackingQuantitiesFromTheCalculation)
{
    Db().Exec(QStringLiteral("delete from taskakiszereles; delete from dudak; delete from etikettfo;"));
    // The two parts differ in lanes and in labels per roll (1 and 500 against 4 and 2000), so the
    // stored result shows which part was used. The starting weight of 7.5 must be replaced by the
    // calculated one.
    Taska(QStringLiteral(
        "insert into dudak (kod, nev, suly, kulso) values (3, '76 mm', 20, 80);"
        "insert into munka (kod, taska, pld, suly) values (550, 55, 10000, 120000);"
        "insert into tag (kod, munka, palya, palyakoz, merety, db, tekmennytipus, tekmennyiseg, dudakod) values"
        " (5501, 550, 1, 0, 50, 10000, 1, 500, 3), (5502, 550, 4, 4, 96, 10000, 1, 2000, 3);"
        "insert into taskakiszereles (taskisz_taska, taskisz_tomeg) values (55, 7.5);"));
    auto k = Kiszereles();
    TTaskaKiszerelesForm f;
    f.SetKiszereles(k.get());
    // The button only changes the current row of the query; the Post after it is what makes the
    // values visible to the SQL read. For the weight, 120000 / 10000 gives 12 per copy, and the
    // expected 0.01 agrees with 0.012 cut to two decimals.
    f.cxButton7Click();
    k->Post();
    EXPECT_EQ(R(QStringLiteral("select concat_ws('|', taskisz_kiszereles, taskisz_tekdb, taskisz_tomeg, taskisz_dudatomeg)"
                               " from taskakiszereles")),
              "4|2000|0.01|2.00\n")
        << "the last part: 4 lanes, 2 000 labels per roll, the weights cut to hundredths";
    // With zero copies there is nothing to divide the weight by, so the button has to leave the
    // field alone. The 7.5 is written again first because the earlier part of the test replaced
    // it.
    Db().Exec(QStringLiteral("update munka set pld=0 where kod=550; update taskakiszereles set taskisz_tomeg=7.5"));
    // The update went past the open dataset, which would still show 0.01; closing and opening it
    // reads the row again.
    k->Close();
    k->Open();
    f.cxButton7Click();
    k->Post();
    EXPECT_EQ(R(QStringLiteral("select taskisz_tomeg from taskakiszereles")), "7.50\n") << "no copies: weight kept";
}

TEST_F(TovabbiLapok, PackingLabelNamesAndPicker)
{
    // Label 1 is no default and label 2 is the default of type 2, so a default caption can come
    // from label 2 only.
    Db().Exec(QStringLiteral("delete from taskakiszereles; delete from etikettfo;"
                             "insert into etikettfo (kod, nev, alap, etfo_tipus) values (1, 'Tekercs A', false, 1),"
                             " (2, 'Gyűjtő alap', true, 2);"));
    // Only the opening label is stored, which gives the three captions checked below: a stored
    // label by its name, a missing one by the notice, and a box label that falls back to the
    // default.
    Taska(QStringLiteral("insert into taskakiszereles (taskisz_taska, taskisz_nyito) values (55, 1);"));
    auto k = Kiszereles();
    TTaskaKiszerelesForm f;
    f.SetKiszereles(k.get());
    f.SetTaskaAdatok();
    EXPECT_EQ(f.lblNyito->text(), QStringLiteral("Tekercs A"));
    EXPECT_EQ(f.lblZaro->text(), QStringLiteral("Nincs címke megadva!"));
    EXPECT_EQ(f.lblDoboz1->text(), QStringLiteral("Alapértelmezett: Gyűjtő alap"));
    int kapottTipus = 0, kapottKod = 0;
    // Stands in for the label picker. Kod carries the stored label in and the chosen one out, so
    // the incoming value is saved before it is overwritten; returning true accepts the choice.
    DispatchHooks.TekercskiszerelesEtikettValasztasProc = [&](int Tipus, int& Kod) {
        kapottTipus = Tipus;
        kapottKod = Kod;
        Kod = 1;
        return true;
    };
    f.btnZaro->click();
    // The hook is global and its lambda refers to locals of this test, so it has to be cleared
    // before they go out of scope.
    DispatchHooks.TekercskiszerelesEtikettValasztasProc = nullptr;
    k->Post();
    EXPECT_EQ(kapottTipus, 1);
    EXPECT_EQ(kapottKod, -1) << "nothing stored, nothing preselected";
    EXPECT_EQ(f.lblZaro->text(), QStringLiteral("Tekercs A"));
    EXPECT_EQ(R(QStringLiteral("select taskisz_zaro from taskakiszereles")), "1\n");
}

TEST_F(TovabbiLapok, OtherItemsAddToTheActualOperationCost)
{
    Db().Exec(QStringLiteral("delete from egyebar;"));
    // The row of job bag 56 checks the filter: it must appear neither in the list nor in the cost.
    Taska(QStringLiteral("insert into munka (kod, taska, tenymuvelet) values (550, 55, 1000);"
                         "insert into egyebar (taska, nev, db, ar) values (55, 'Bélyegző', 3, 250), (56, 'Más', 1, 9);"));
    std::unique_ptr<TTervixQuery> t(CreateTervixQuery(nullptr, QStringLiteral("select * from taska where szam=55")));
    t->Open();
    // Unlike the job-bag query above, this one is written to, so it needs its key field and the
    // table to update.
    std::unique_ptr<TTervixQuery> m(CreateTervixQuery(nullptr, QStringLiteral("select * from munka where taska=55"), true,
                                                      QStringLiteral("kod")));
    m->SetUpdatingTable(QStringLiteral("munka"));
    m->Open();
    TDrestovaSpecForm f;
    f.SetTaskaAdatok(t.get(), m.get());
    // The form gets the news of a loaded job bag through the global event list, with the job-bag
    // number as text; the item list is examined only after this.
    TervixFormDevExUnit::GlobalErtesitesList()->Execute(seTaskaSzerkesztoBetoltes, QStringLiteral("2026/55"));
    ASSERT_EQ(f.Egyebar->RecordCount(), 1);
    // The line total is quantity times price: 3 * 250 = 750.
    EXPECT_DOUBLE_EQ(f.Egyebar->FieldByName("total")->AsFloat(), 750);
    TDialogScript s;
    // The copy opens as a modal form inside btnMasolClick, so its answer must be waiting
    // beforehand. The callback changes the quantity of the copied row from 3 to 2 and leaves its
    // name and price as copied.
    s.ExpectForm(QStringLiteral("TEgyebarForm"), [](TForm* d) {
        static_cast<TEgyebarForm*>(d)->dsEgyebar->DataSet()->FieldByName("db")->SetAsFloat(2);
        return mrOk;
    });
    f.btnMasolClick();
    s.ExpectForm(QStringLiteral("TEgyebarForm"), QStringLiteral("Mégsem"));
    f.btnUjClick();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(R(QStringLiteral("select concat_ws('|', nev, db, ar) from egyebar where taska=55 order by kod")),
              "Bélyegző|3.00|250.0000\nBélyegző|2.00|250.0000\n")
        << "the copy edited, the cancelled new row not kept";
    // Adds the item totals to the cost already stored: 1000 + 3 * 250 + 2 * 250 = 2250. The method
    // stores the result itself; no Post follows here.
    f.SetDrestovaTenyErtekek();
    EXPECT_EQ(R(QStringLiteral("select tenymuvelet from munka where kod=550")), "2250\n");
}

TEST_F(TovabbiLapok, DeclarationsOfAPartner)
{
    // Declaration 102 belongs to partner 8 and must stay out of the list of partner 7. Declaration
    // 101 holds material code 202 alone, the middle one of the three dictionary entries, so a
    // shifted tick would show.
    Db().Exec(QStringLiteral("delete from tdnyilatkozatok; delete from termekdij;"
                             " delete from tervixszotar where szuro='cskanyagtipus';"
                             "insert into termekdij (kod, nev) values (5, 'Papír csomagolás');"
                             "insert into tervixszotar (kod, szuro, nev) values (201, 'cskanyagtipus', 'Papír'),"
                             " (202, 'cskanyagtipus', 'Műanyag'), (203, 'cskanyagtipus', 'Fa');"
                             "insert into tdnyilatkozatok (kod, partner, nev, termekdijkategoria, tdny_csktipusok) values"
                             " (101, 7, 'Éves', 5, '202'), (102, 8, 'Másé', 5, null);"));
    Taska();
    TTDNyilatkozatokForm f;
    f.Megnyitas(7, false);
    ASSERT_EQ(f.TDNyilatkozat->RecordCount(), 1);
    // The category name is not a column of the declaration; it comes from termekdij through code
    // 5.
    EXPECT_EQ(f.TDNyilatkozat->FieldByName("katnev")->AsString(), QStringLiteral("Papír csomagolás"));
    f.btnUjSorClick();
    // The seeded rows have codes above 100, so kod<100 finds just the row made by the button.
    // Reading it here shows that the button has already stored it.
    EXPECT_EQ(R(QStringLiteral("select concat_ws('|', partner, nev, idoszakos) from tdnyilatkozatok where kod<100")),
              "7|Új nyilatkozat|f\n");

    // Goes back to the seeded declaration, since the steps below act on the current row.
    f.TDNyilatkozat->Locate("kod", 101);
    TDialogScript s;
    // The list shows one line per dictionary entry as "code - name", with the ticks taken from the
    // stored codes. Ticking the third line adds 203 to 202.
    s.ExpectForm(QStringLiteral("TGetCheckListForm"), [](TForm* d) {
        auto* c = static_cast<TGetCheckListForm*>(d);
        EXPECT_EQ(c->SelectList->count(), 3);
        EXPECT_EQ(c->SelectList->item(1)->text(), QStringLiteral("202 - Műanyag"));
        EXPECT_EQ(c->SelectList->item(1)->checkState(), Qt::Checked);
        EXPECT_EQ(c->SelectList->item(0)->checkState(), Qt::Unchecked);
        c->SelectList->item(2)->setCheckState(Qt::Checked);
        return mrOk;
    });
    f.btnAnyagtipusokClick();
    f.TDNyilatkozat->Post();
    // The codes are separated by a carriage return, turned into a slash here so that it can be
    // compared. A separator left at the end would show as "202/203/".
    EXPECT_EQ(R(QStringLiteral("select replace(tdny_csktipusok, E'\\r', '/') from tdnyilatkozatok where kod=101")),
              "202/203\n") << "each code followed by a carriage return, the end trimmed";

    s.Expect(QStringLiteral("Valóban törli a nyilatkozatot?"), QStringLiteral("Igen"));
    f.btnTorlesClick();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    // Deletion keeps the row: it is made inactive and stamped with user 42 and a date. The date is
    // tested for presence only, as its value changes from run to run.
    EXPECT_EQ(R(QStringLiteral("select concat_ws('|', x_aktiv, x_del_user, x_del_date is not null) from tdnyilatkozatok"
                               " where kod=101")),
              "f|42|t\n");
    // Two rows were listed before the deletion; the one left is the new declaration.
    EXPECT_EQ(f.TDNyilatkozat->RecordCount(), 1);
}

TEST_F(TovabbiLapok, DeclarationChoiceReturnsTheCurrentRow)
{
    Db().Exec(QStringLiteral("delete from tdnyilatkozatok;"
                             "insert into tdnyilatkozatok (kod, partner, nev) values (1, 7, 'A'), (2, 7, 'B');"));
    TDialogScript s;
    s.ExpectForm(QStringLiteral("TTDNyilatkozatokForm"), [](TForm* d) {
        auto* f = static_cast<TTDNyilatkozatokForm*>(d);
        // Code 2 is the second row, so a dialog that merely opened at its first row would be
        // noticed.
        EXPECT_EQ(f->TDNyilatkozat->FieldByName("kod")->AsInteger(), 2) << "the given code preselected";
        // isHidden() reports what was set on the button itself, whereas isVisible() would also
        // depend on the window being on screen.
        EXPECT_FALSE(f->btnOk->isHidden());
        EXPECT_TRUE(f->btnBezaras->isHidden());
        return mrOk;
    });
    int kod = 2;
    // The code goes in as the row to select and comes back as the row accepted. The callback moves
    // nowhere, so 2 returns unchanged.
    EXPECT_TRUE(TDNyilatkozatok::TDNyilatkozatValasztas(kod, 7));
    EXPECT_EQ(kod, 2);
    s.ExpectForm(QStringLiteral("TTDNyilatkozatokForm"), QStringLiteral("Mégsem"));
    // The same call cancelled gives false, which callers must test before using the code.
    EXPECT_FALSE(TDNyilatkozatok::TDNyilatkozatValasztas(kod, 7));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

TEST_F(TovabbiLapok, TemplateMessagesOfTheModule)
{
    // The two messages belong to modules 4 and 5, and the editor opened for 4 may list only the
    // first.
    Db().Exec(QStringLiteral("delete from sabuzenet;"
                             "insert into sabuzenet (kod, program, memo, taska) values (101, 4, 'Kész a munka', true),"
                             " (102, 5, 'Más modul', false);"));
    TDialogScript s;
    s.ExpectForm(QStringLiteral("TSabUzenetForm"), [](TForm* d) {
        auto* f = static_cast<TSabUzenetForm*>(d);
        EXPECT_EQ(f->SabUzenet->RecordCount(), 1);
        f->btnUjSorClick();
        // The new row is left unposted on purpose and the dialog closes with mrCancel; the query
        // after the call shows that closing stores it all the same.
        f->SabUzenet->FieldByName("memo")->SetAsString(QStringLiteral("Új sablon"));
        return mrCancel;
    });
    SabUzenet::SablonUzenetekSzerkesztese(4);
    EXPECT_EQ(R(QStringLiteral("select concat_ws('|', program, memo) from sabuzenet order by program, memo")),
              "4|Kész a munka\n4|Új sablon\n5|Más modul\n")
        << "the new row takes the module, the pending edit posted at close";
    s.ExpectForm(QStringLiteral("TSabUzenetForm"), [](TForm* d) {
        static_cast<TSabUzenetForm*>(d)->btnTorlesClick();
        return mrCancel;
    });
    // This question is asked from within the callback above, while the editor is still open, so
    // both steps must be registered before the editor is called.
    s.Expect(QStringLiteral("Valóban törli a kijelölt sort?"), QStringLiteral("Igen"));
    SabUzenet::SablonUzenetekSzerkesztese(4);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    // Module 4 had two messages before the deletion. The test counts what is left and does not say
    // which of the two went.
    EXPECT_EQ(R(QStringLiteral("select count(*) from sabuzenet where program=4")), "1\n");
}

TEST_F(TovabbiLapok, StampOrderInfo)
{
    // The order holds codes only. The recorder (42) is looked up among the users and the engraver
    // (3) among the workers. User 42 may already exist, hence the "on conflict do nothing".
    Db().Exec(QStringLiteral(
        "delete from rendeles; delete from stampcikk; delete from dolgozo where kod=3;"
        "insert into felhasznalo (kod, nev) values (42, 'Teszt Elek') on conflict do nothing;"
        "insert into dolgozo (kod, nev) values (3, 'Vésnök Vera');"
        "insert into stampcikk (kod, cikkszam, nev) values (8, 'B-40', 'Bélyegző 40');"
        "insert into rendeles (kod, partner, cikk, db, rogzitette, gravir, gravirozta) values"
        " (12, 7, 8, 5, 42, true, 3);"));
    Taska();
    TDialogScript s;
    s.ExpectForm(QStringLiteral("TRendInfoForm"), [](TForm* d) {
        auto* f = static_cast<TRendInfoForm*>(d);
        const auto sor = [f](const char* n) { return f->RendInfo->FieldByName(QString::fromUtf8(n))->AsString(); };
        EXPECT_EQ(sor("partnernev"), QStringLiteral("Nyomda Kft"));
        EXPECT_EQ(sor("cikknev"), QStringLiteral("Bélyegző 40"));
        EXPECT_EQ(sor("rogzitettenev"), QStringLiteral("Teszt Elek"));
        EXPECT_EQ(sor("graviroztanev"), QStringLiteral("Vésnök Vera"));
        // The box is reached by its object name, which therefore must stay as it is in the form.
        // It shows the stored flag but is disabled, as the window only informs.
        const auto* gravir = f->findChild<QCheckBox*>(QStringLiteral("chkGravir"));
        EXPECT_TRUE(gravir->isChecked());
        EXPECT_FALSE(gravir->isEnabled());
        return mrCancel;
    });
    RendInfo::RendelesInfo(12);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

}  // namespace

}  // namespace test_tovabbi_lapok
