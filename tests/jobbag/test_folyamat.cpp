// The process flow on the test server: the forwarding dialog of the flow
// start, the picker, the search over the flow rows, closing a job bag's
// flow and the invoicing's closing dialog.
#include "jobbag/folykeres.h"
#include "jobbag/jobbaginit.h"
#include "jobbag/taska.h"
#include "jobbag/szamlataskalezarasok.h"
#include "jobbag/taskafolyamat.h"
#include "jobbag/tovabbkuld.h"
#include "jobbag/vkgep.h"

#include "framework/tervixjogok.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "platform/db/pgtransaction.h"
#include "platform/editors/dropdownedits.h"
#include "platform/grid/cxgrid.h"
#include "platform/gui/dialogs.h"
#include "tests/jobbag/jobbagsuite.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QSet>
#include "platform/core/utf8.h"

namespace test_folyamat {

namespace {

using jobbagteszt::JobbagSuite;

// Holds the areas and the forwarding rules between them. The forwarding dialog is one shared
// instance that remembers its last choice, so it is freed after each test.
class FolyamatDialogusok : public JobbagSuite {
protected:
    void SetUp() override
    {
        JobbagSuite::SetUp();
        Taska();
        // Area 1 sends to 3 first, then 2; 4 is inactive. User 42 works in area 1.
        Db().Exec(L("delete from folykuld;"
                    "insert into terulet (kod, nev, aktiv, erkezikallapot) values (1, 'Előkészítés', true, 0),"
                    " (2, 'Nyomda', true, 30), (3, 'Kötészet', true, 0), (4, 'Régi', false, 0);"
                    "insert into folykuld (terulet, kuldhet, prior) values (1, 2, 2), (1, 3, 1), (1, 4, 0), (2, 3, 1);"
                    "insert into folyjog (terulet, userkod) values (1, 42);"));
    }
    void TearDown() override
    {
        // Without this the next test would open the dialog with the area, comment and tick left by
        // the last one.
        TovabbKuld::TovabbKuldFelszabaditas();
        JobbagSuite::TearDown();
    }
};

TEST_F(FolyamatDialogusok, TwoClientsStartingTheSameJobBagAtOnceGetDistinctFlowIds)
{
    // A second connection plays the other client, since one connection can't hold two independent
    // transactions.
    std::unique_ptr<TPgConnection> masik = Db().Connect();
    auto t = TaskaDS();
    TaskaFolyamat::TFolyamatLepes lepes;
    // Area 2 has arrival state 30, which the last check looks for in the job bag.
    lepes.Terulet = 2;
    // Both transactions stay open until both rows are written: a number taken
    // as the largest id plus one would be the same for both.
    TPgTransaction tr(Conn(), TPgTransactionMode::New);
    // This id is taken and its row written, but the transaction is still open, so the other
    // connection can't see the row.
    const int elso = TaskaFolyamat::FolyamatInditas(t.get(), lepes);
    masik->StartTransaction();
    // The insert names no id, so the database has to supply it. Both clients run in one thread: if
    // the first transaction held a lock this insert needs, it would wait without end.
    const int masodik = masik->QueryValue(L("insert into folyamat (taska, elozo, kuld, terulet) values ($1, -1, now(), 2)"
                                            " returning id"),
                                          {L("2026/55")})
                            .toInt();
    // The second client commits first, so the ids are committed in a different order from the one
    // they were given out in.
    masik->Commit();
    tr.Commit();
    EXPECT_NE(elso, masodik);
    // Two distinct ids over two rows: neither client joined the other's flow.
    EXPECT_EQ(R(L("select count(distinct id), count(*) from folyamat where taska='2026/55'")), "2|2\n");
    // The area's arrival state went into the job bag.
    EXPECT_EQ(t->FieldByName(L("allapot"))->AsInteger(), 30);
}

TEST_F(FolyamatDialogusok, TheForwardingDialogOffersTheAreasOfTheUsersAreaAndAsksForOne)
{
    TaskaFolyamat::TFolyamatLepes lepes;
    TDialogScript s;
    s.ExpectForm(L("TTovabbKuldForm"), [](TForm* f) {
        auto* d = static_cast<TTovabbKuldForm*>(f);
        EXPECT_EQ(d->Caption(), L("2026/55. Nyomda Kft - Naptár"));
        // The area comes from folyjog, where user 42 belongs to area 1.
        EXPECT_EQ(d->AktivTerulet, 1);
        QStringList nevek;
        for (d->Folykuld->First(); !d->Folykuld->Eof(); d->Folykuld->Next())
            nevek << d->Folykuld->FieldByName(L("nev"))->AsString();
        // The order follows prior: Kötészet with 1 comes before Nyomda with 2. Area 4 has prior 0
        // and would lead the list, but it is inactive and left out.
        EXPECT_EQ(nevek.join(L(",")), L("Kötészet,Nyomda"));
        // isVisibleTo asks whether the control would show within the dialog, whatever the state of
        // the dialog itself.
        EXPECT_TRUE(d->SOS->isVisibleTo(d));
        EXPECT_FALSE(d->Muszak->isVisibleTo(d));
        d->btnOK->click();   // no area yet: asked for one, stays open
        // mrNone keeps a modal form open, so the same dialog can be filled in and confirmed below.
        EXPECT_EQ(d->ModalResult(), mrNone);
        d->TeruletCombo->SetEditValue(2);
        d->SOS->setChecked(true);
        d->Megj->setText(L("Sürgős munka"));
        d->btnOK->click();
        // Hands on the result set by the second OK, so the dialog's own code decides how it
        // closes.
        return d->ModalResult();
    });
    // The message comes up while the form's handler is still running, so it has to be registered
    // before the dialog is opened.
    s.Expect(L("Adja meg a következő területet!"), L("OK"), TDialogScript::Exact);
    ASSERT_TRUE(TovabbKuld::TovabbKuldKerdes(L("2026/55. Nyomda Kft - Naptár"), QDateTimeToDateTime(QDateTime(QDate(2026, 12, 20), QTime(12, 0))), lepes));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(lepes.Terulet, 2);
    EXPECT_TRUE(lepes.Sos);
    EXPECT_EQ(lepes.Megjegyzes, L("Sürgős munka"));
    // The deadline was not touched in the dialog and must come back as it was passed in.
    EXPECT_EQ(DateTimeToQDateTime(lepes.Hatarido), QDateTime(QDate(2026, 12, 20), QTime(12, 0)));
    // The chosen area is also kept outside the step, in a module variable that outlives the call.
    EXPECT_EQ(TovabbKuld::KivalasztottTerulet, 2);
}

TEST_F(FolyamatDialogusok, TheDeadlineFollowsTheInstallationAndTheSecondShowKeepsTheLastArea)
{
    // The same instance is shown again and again in this test; that is what makes the remembered
    // area visible.
    TTovabbKuldForm* d = TovabbKuld::TovabbKuldDialogus();
    d->AktivTerulet = 1;
    struct Eset {
        int nyomda;
        QList<int> jogok;
        bool szerkesztheto;
    };
    // The deadline can be edited at 100 without any right, at 348 not even with right 2, and at
    // 300 only with right 2.
    for (const Eset& e : {Eset{100, {}, true}, Eset{348, {2}, false}, Eset{300, {}, false}, Eset{300, {2}, true}}) {
        SCOPED_TRACE(e.nyomda);
        TervixCommonTools::Nyomda.kod = e.nyomda;
        TervixJogok::FelhasznaloJogai() = e.jogok;
        TDialogScript s;
        s.ExpectForm(L("TTovabbKuldForm"), [&e](TForm* f) {
            auto* d = static_cast<TTovabbKuldForm*>(f);
            EXPECT_EQ(d->datum->isEnabled(), e.szerkesztheto);
            // Area 3 is chosen in every round although the dialog is cancelled; the show after the
            // loop has to start on it.
            d->TeruletCombo->SetEditValue(3);
            return mrCancel;
        });
        d->ShowModal();
    }
    // The last round left right 2 and installation 300 behind; both are set back before the shows
    // that follow.
    TervixJogok::FelhasznaloJogai().clear();
    TervixCommonTools::Nyomda.kod = 100;
    // The caller did not reset the chosen area: the next show starts on it.
    TDialogScript s;
    s.ExpectForm(L("TTovabbKuldForm"), [](TForm* f) {
        EXPECT_EQ(static_cast<TTovabbKuldForm*>(f)->TeruletCombo->EditValue().toInt(), 3);
        return mrCancel;
    });
    d->ShowModal();
    // An area that may send nowhere gives an empty list.
    d->AktivTerulet = 3;
    TDialogScript s2;
    s2.ExpectForm(L("TTovabbKuldForm"), [](TForm* f) {
        auto* d = static_cast<TTovabbKuldForm*>(f);
        // No folykuld row starts from area 3.
        EXPECT_TRUE(d->Folykuld->IsEmpty());
        return mrCancel;
    });
    d->ShowModal();
}

TEST_F(FolyamatDialogusok, ThePickerMovesTheCallersDataSetAndGivesTheKodOnOkOnly)
{
    // Ordered by kod, the rows are 1, 2, 3, 4, so the steps in the picker lead to a known row.
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, L("select kod, nev from terulet order by kod")));
    q->Open();
    // A value no area has, so a kod that was never written would show.
    int kod = -7;
    {
        TDialogScript s;
        s.ExpectForm(L("TVKGepForm"), [](TForm* f) {
            auto* p = static_cast<TVKGepForm*>(f);
            EXPECT_EQ(p->Caption(), L("Terület"));
            // Stepping back on the first row must leave the cursor on 1; the two steps forward
            // then reach 3.
            p->btnElozoClick();   // already at the start
            p->btnKovetkezoClick();
            p->btnKovetkezoClick();
            return mrOk;
        });
        TDataSource src;
        // The picker gets the caller's own query through the data source, so its buttons move that
        // cursor and OK reads kod from the row it stands on.
        src.SetDataSet(q.get());
        ASSERT_TRUE(TovabbKuld::TeruletValasztas(kod, &src));
    }
    EXPECT_EQ(kod, 3);
    TDialogScript s;
    s.ExpectForm(L("TVKGepForm"), L("Mégsem"));
    // This entry takes the data set itself and a caption. Cancelling returns false and leaves kod
    // with its earlier value.
    EXPECT_FALSE(VKGep::VKGepValasztas(kod, q.get(), L("Gép")));
    EXPECT_EQ(kod, 3);
}

// Two job bags with four flow rows. Today's rows lie near both ends of the day and at noon, so a
// date filter that missed part of the day would lose one; row 4 is from 2020.
class FolyamatKereses : public JobbagSuite {
protected:
    void SetUp() override
    {
        JobbagSuite::SetUp();
        Taska();
        const QString ma = QDate::currentDate().toString(Qt::ISODate);
        // QString::arg replaces every %1, so one call dates all three of today's rows. Their kod
        // order differs from their arrival order on purpose: 2 at 00:05, 3 at 12:00, 1 at 23:10.
        Db().Exec(L("delete from folykuld; insert into partner (code, company) values (8, 'Másik Kft');"
                    "insert into taska (szam, taskaszam, partner, cim) values (56, '2026/56', 8, 'Plakát');"
                    "insert into terulet (kod, nev) values (1, 'Előkészítés'), (2, 'Nyomda');"
                    "insert into felhasznalo (kod, nev) values (42, 'Teszt Elek') on conflict do nothing;"
                    "insert into munka (kod, taska, pld, suly) values (501, 55, 1000, 12.5), (502, 56, 10, 1);"
                    // 700 x 1000 mm, 100 g/m2, 1000 sheets in 2 = 35 kg; the second part is cut in 0 pieces
                    "insert into tag (munka, papirx, papiry, papirsuly, biv, vagas) values (501, 700, 1000, 100, 1000, 2),"
                    " (501, 500, 700, 80, 300, 0), (502, 700, 1000, 100, 100, 1);"
                    "insert into folyamat (kod, id, taska, elozo, terulet, kuld, kuldo, elkuldve, allapot) values"
                    " (1, 1, '2026/55', -1, 1, '%1 23:10', 42, true, 1),"
                    " (2, 2, '2026/55', 1, 2, '%1 00:05', 42, false, 0),"
                    " (3, 3, '2026/56', -1, 1, '%1 12:00', 42, false, 0),"
                    " (4, 4, '2026/55', -1, 1, '2020-01-01 08:00', 42, true, 4);")
                      .arg(ma));
    }
    // Runs the search statement for a filter without the window and gives the named columns joined
    // by a bar, one line for each row, in the order the query returns them.
    std::string Keres(const FolyKeres::TSzuro& sz, const char* oszlopok)
    {
        QStringList n;
        QVariantList e;
        // FolyamatSQL returns the text and fills two parallel lists: the parameter name at index i
        // belongs to the value at index i. Every one has to be set before Open.
        std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, FolyKeres::FolyamatSQL(sz, n, e)));
        for (int i = 0; i < n.size(); ++i)
            q->ParamByName(n.at(i))->SetValue(e.at(i));
        q->Open();
        std::string s;
        const QStringList mezok = L(oszlopok).split(u',');
        for (; !q->Eof(); q->Next()) {
            QStringList sor;
            for (const QString& m : mezok)
                sor << q->FieldByName(m)->AsString();
            s += sor.join(u'|').toStdString() + "\n";
        }
        return s;
    }
};

TEST_F(FolyamatKereses, FiltersAreBoundAndAPartCutInNoPiecesAddsNoPaper)
{
    FolyKeres::TSzuro sz;
    // A criterion is a flag with its value beside it; an untouched TSzuro, as in the last check,
    // lets all rows through.
    sz.Taskaszam = true;
    sz.TSz = L("2026/55");
    // Rows come by arrival, with the 2020 one first. Row 2 follows row 1 and so shows that row's
    // area as the sending one; rows with elozo -1 have none. The second part is cut in 0 pieces:
    // it must add nothing to the 35 kg and must not fail on a division by zero.
    EXPECT_EQ(Keres(sz, "kod,teruletnev,kteruletnev,kuldte,pld,papirkg"),
              "4|Előkészítés||Teszt Elek|1000|35\n2|Nyomda|Előkészítés|Teszt Elek|1000|35\n"
              "1|Előkészítés||Teszt Elek|1000|35\n");
    // The quotes are part of the value here. Bound as a parameter, the whole text is compared with
    // the job bag number and matches none.
    sz.TSz = L("2026/55' or '1'='1");
    EXPECT_EQ(Keres(sz, "kod"), "");
    FolyKeres::TSzuro ma;
    ma.Erkezett = true;
    ma.Tol = ma.Ig = QDate::currentDate();
    // With the same day as both ends, the filter covers it from 00:05 to 23:10.
    EXPECT_EQ(Keres(ma, "kod"), "2\n3\n1\n");
    ma.CsakAktiv = true;
    // Row 1 is already sent on, with state 1, and drops out.
    EXPECT_EQ(Keres(ma, "kod"), "2\n3\n");
    ma.Megrendelo = true;
    ma.Partner = 8;
    // Criteria are combined: today, active and partner 8 leave row 3. Its paper is 0.7 m2 x 100 g
    // = 70 g a sheet, and 100 sheets uncut make 7 kg.
    EXPECT_EQ(Keres(ma, "kod,partnernev,papirkg"), "3|Másik Kft|7\n");
    FolyKeres::TSzuro terulet;
    terulet.Terulet = true;
    terulet.TeruletKod = 2;
    EXPECT_EQ(Keres(terulet, "kod"), "2\n");
    EXPECT_EQ(Keres(FolyKeres::TSzuro(), "kod"), "4\n2\n3\n1\n");
}

TEST_F(FolyamatKereses, OpenedOnAJobBagItListsItsRowsByArrivalWithTheFilterPanelHidden)
{
    TDialogScript s;
    s.ExpectForm(L("TFolyKeresForm"), [](TForm* f) {
        auto* k = static_cast<TFolyKeresForm*>(f);
        EXPECT_EQ(k->Caption(), L("Listázás"));
        // Given a job bag number, the window searches at once by that number alone and hides the
        // filters, which the user can bring back with a button.
        EXPECT_FALSE(k->pnlSzurok->isVisibleTo(k));
        EXPECT_TRUE(k->chkTSz->isChecked());
        EXPECT_FALSE(k->chkErkezett->isChecked());
        QStringList sorok;
        for (k->Folyamat->First(); !k->Folyamat->Eof(); k->Folyamat->Next())
            sorok << k->Folyamat->FieldByName(L("kod"))->AsString() + L(":")
                         + k->Folyamat->FieldByName(L("allapotnev"))->AsString();
        // The state names come from the codes 4, 0 and 1 of these rows.
        EXPECT_EQ(sorok.join(L(",")), L("4:Lezárva,2:Aktív,1:Továbbküldve"));
        EXPECT_NE(k->Popup, nullptr);
        // A second START with another filter keeps the fields.
        k->chkTSz->setChecked(false);
        // With the number filter off and only active rows asked for, rows 2 and 3 remain, one from
        // each job bag.
        k->chkAktiv->setChecked(true);
        k->btnStartClick();
        EXPECT_EQ(k->Folyamat->RecordCount(), 2);
        // The button switches the panel, which was hidden at opening, back on.
        k->btnSzurokClick();
        EXPECT_TRUE(k->pnlSzurok->isVisibleTo(k));
        return mrCancel;
    });
    FolyKeres::FolyamatKereses(L("2026/55"));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

TEST_F(FolyamatKereses, ClosingTheFlowClosesOnlyTheOpenRowsOfTheJobBag)
{
    // True means that something was closed; the second call below finds no open row and gives
    // false.
    ASSERT_TRUE(SzamlaTaskaLezarasok::TaskaFolyamatLezaras(L("2026/55")));
    EXPECT_EQ(R(L("select kod, fogadva, elkuldve, kovetkezo, allapot, tovabbkuldo, tovabbkuldve is not null"
                  " from folyamat order by kod")),
              "1|f|t|-1|1|<null>|f\n2|t|t|-1|4|42|t\n3|f|f|-1|0|<null>|f\n4|f|t|-1|4|<null>|f\n");
    EXPECT_FALSE(SzamlaTaskaLezarasok::TaskaFolyamatLezaras(L("2026/55")));
    // If the text after the quote were taken as a condition, row 3 would be closed as well; the
    // count of 1 below shows it is still open.
    EXPECT_FALSE(SzamlaTaskaLezarasok::TaskaFolyamatLezaras(L("2026/55' or taska<>'")));
    EXPECT_EQ(R(L("select count(*) from folyamat where not elkuldve")), "1\n");
}

TEST_F(FolyamatKereses, TickingLezarWarnsOfTheCopiesStillToInvoice)
{
    // The list is the caller's in-memory data set; the window works directly on it and hooks into
    // its lezar field while open.
    TClientDataSet lista;
    lista.FieldDefs().Add(L("szam"), ftInteger);
    lista.FieldDefs().Add(L("taskaszam"), ftString, 30);
    lista.FieldDefs().Add(L("lezar"), ftBoolean);
    for (const char* m : {"mostani", "szamlazni", "szamlazva"})
        lista.FieldDefs().Add(L(m), ftFloat);
    lista.CreateDataSet();
    lista.Append();
    lista.FieldByName(L("szam"))->SetAsInteger(55);
    lista.FieldByName(L("taskaszam"))->SetAsString(L("2026/55"));
    lista.FieldByName(L("lezar"))->SetAsBoolean(false);
    // Still to invoice: 3000 - 1000 - 499.6 = 1500.4, which the message rounds to a whole number
    // and writes with a space as 1 500.
    lista.FieldByName(L("szamlazni"))->SetAsFloat(3000);
    lista.FieldByName(L("szamlazva"))->SetAsFloat(1000);
    lista.FieldByName(L("mostani"))->SetAsFloat(499.6);
    lista.Post();
    // The list's own handler: a plain function, so that it can be told apart
    // from a wrapper left behind by the window.
    static int valtozasok;
    // A static counter can be used by a lambda without a capture, and only a lambda without
    // captures converts to a plain function pointer.
    valtozasok = 0;
    using TKezelo = void (*)(TField*);
    const TKezelo sajat = [](TField*) { ++valtozasok; };
    lista.FieldByName(L("lezar"))->OnChange = sajat;
    TDialogScript s;
    s.ExpectForm(L("TSzamlaTaskaLezarasokForm"), [&lista](TForm* f) {
        auto* d = static_cast<TSzamlaTaskaLezarasokForm*>(f);
        // The column belongs to the window's grid; lista has no field of this name.
        EXPECT_EQ(d->TableView1->GetColumnByFieldName(L("taskaenglezar"))->Caption(), L("Folyamatban"));
        lista.Edit();
        lista.FieldByName(L("lezar"))->SetAsBoolean(true);   // 1 500 still to invoice
        lista.Post();
        // This second edit is left unposted, so that closing the window has to deal with it.
        lista.Edit();
        lista.FieldByName(L("lezar"))->SetAsBoolean(false);   // unticking says nothing
        return mrOk;
    });
    // The message appears during the tick, inside the form's handler. Only one is registered, so a
    // second one on unticking would not be expected.
    s.Expect(L("A számla lezárása után még 1 500 számlázandó példány marad!"), L("OK"), TDialogScript::Exact);
    SzamlaTaskaLezarasok::TaskaLezarasokMegjelenitese(&lista, true);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    // Closing posted the pending edit.
    EXPECT_EQ(lista.State(), dsBrowse);
    // One tick and one untick.
    EXPECT_EQ(valtozasok, 2) << "the list's own handler runs beside the window's";
    // The window gone, the list has its own handler back: a later tick
    // (the next invoice of the same editor) reaches no closed window.
    const TKezelo* vissza = lista.FieldByName(L("lezar"))->OnChange.target<TKezelo>();
    // target() gives null when OnChange holds anything other than a function pointer of this type,
    // for example a wrapper lambda with captures.
    ASSERT_NE(vissza, nullptr);
    EXPECT_EQ(*vissza, sajat);
    lista.Edit();
    lista.FieldByName(L("lezar"))->SetAsBoolean(true);
    lista.Post();
    // The tick after closing reaches the list's handler once more, and no warning is registered
    // for it.
    EXPECT_EQ(valtozasok, 3);
}

TEST_F(FolyamatKereses, TheFlowDialogsAsPictures)
{
    QDir().mkpath(QStringLiteral(TVX_SATELLIT_PNG_DIR));
    // SetUp emptied folykuld and made no folyjog row, so the dialog would have no area to offer in
    // the picture.
    Db().Exec(L("insert into folykuld (terulet, kuldhet, prior) values (1, 2, 1);"
                "insert into folyjog (terulet, userkod) values (1, 42);"));
    // Shows a window without running it modally, lets the pending layout and paint events run,
    // then saves what it looks like under the window's name.
    auto kep = [](QWidget* w, const QString& nev) {
        w->show();
        QApplication::processEvents();
        const QImage k = w->grab().toImage();
        // Every fifth pixel in both directions is sampled. An unpainted window gives one or two
        // colours, so more than 3 means that controls were drawn.
        QSet<QRgb> szinek;
        for (int y = 0; y < k.height(); y += 5)
            for (int x = 0; x < k.width(); x += 5)
                szinek.insert(k.pixel(x, y));
        EXPECT_GT(szinek.size(), 3) << nev.toStdString();
        EXPECT_TRUE(k.save(QStringLiteral(TVX_SATELLIT_PNG_DIR "/%1.png").arg(nev)));
        w->hide();
    };
    // The dialog is filled in directly here; no script is needed, as nothing opens modally.
    TTovabbKuldForm* d = TovabbKuld::TovabbKuldDialogus();
    d->SetCaption(L("2026/55. Nyomda Kft - Naptár"));
    d->AktivTerulet = 1;
    d->Megj->setText(L("Sürgős, holnap reggel kell"));
    d->SOS->setChecked(true);
    kep(d, L("TTovabbKuldForm"));
    std::unique_ptr<TFolyKeresForm> k(CreateForm<TFolyKeresForm>(nullptr));
    k->resize(1100, 500);
    // START with no filter set fills the grid with all the rows before the picture is taken.
    k->btnStartClick();
    kep(k.get(), L("TFolyKeresForm"));
    // This fixture has no TearDown that frees the shared dialog, so the test does it.
    TovabbKuld::TovabbKuldFelszabaditas();
}

}  // namespace

namespace {

// A fixture of its own, without the flow rows above: only the wiring is tested, not the contents
// of the dialogs.
class FolyamatBekotes : public jobbagteszt::JobbagSuite {};

TEST_F(FolyamatBekotes, TheEditorsFlowButtonsReachTheDialogsOnceTheJobBagIsInitialised)
{
    JobbagInit::Initialization();
    // ASSERT stops the test here, since calling an unset std::function below would throw.
    ASSERT_TRUE(bool(Taska::TovabbKuldDialogusProc));
    ASSERT_TRUE(bool(Taska::FolyamatKeresesProc));
    TDialogScript s;
    // The expectations stand in the order of the two calls: forwarding first, then the search.
    s.ExpectForm(QStringLiteral("TTovabbKuldForm"), QStringLiteral("Mégsem"));
    s.ExpectForm(QStringLiteral("TFolyKeresForm"), QStringLiteral("Bezárás"));
    TaskaFolyamat::TFolyamatLepes lepes;
    // Cancelling gives false through the hook, just as the dialog's own function reports it.
    EXPECT_FALSE(Taska::TovabbKuldDialogusProc(QStringLiteral("Felirat"), 0, lepes));
    Taska::FolyamatKeresesProc(QStringLiteral("2026/55"));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    // The hooks are globals of the editor's module; cleared, they no longer lead to these dialogs
    // after the test.
    Taska::TovabbKuldDialogusProc = nullptr;
    Taska::FolyamatKeresesProc = nullptr;
    TovabbKuld::TovabbKuldFelszabaditas();
}

}  // namespace

}  // namespace test_folyamat
