// Notes on records on the test server: counts, the button, never deleting,
// rights, new notes with their signature line, project events, messages.
#include "communication/followup/feljegyzesek.h"
#include "hooks/kommunikaciohooks.h"
#include "communication/followup/ujfeljegyzes.h"

#include "tests/communication/followupfixture.h"

#include "framework/tervixjogok.h"
#include "framework/tervixutils.h"
#include "ui/cxtervixdbcombobox.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/grid/cxgrid.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace test_feljegyzesek {

using namespace Feljegyzesek;

namespace {

// Sets up four notes, a clean list of rights and a catcher for new messages. Tests open a list
// through Lista, press its buttons and compare the grid, the database, the change counter and the
// messages caught.
class FeljegyzesTest : public tvxtest::FollowupSuite {
protected:
    void SetUp() override
    {
        FollowupSuite::SetUp();
        // The list of rights is shared by the whole program and some tests add to it, so it is
        // emptied before and after each test.
        TervixJogok::FelhasznaloJogai().clear();
        // Takes the place of the window for a new message: the parameters are kept for the test,
        // and true reports it as opened.
        KommunikacioHooks.UjUzenetMegnyitasProc = [this](const KommunikacioSzolgaltatas::TUjUzenetParameterek& p) {
            Uzenetek.append(p);
            return true;
        };
        // Job bag 1 has two active notes and one inactive. The PAR note has the same kod 1 and
        // must never show up among those of TSK. User 901 is the current one, so only Papír is an
        // own note; its trailing blanks matter in the message test.
        Db().Exec("insert into feljegyzesek (tipus, kod, userkod, ido, targy, memo, x_aktiv) values"
                  " ('TSK', 1, 901, '2026-12-01 09:05', 'Papír', 'Késik a papír.  ', true),"
                  " ('TSK', 1, 902, '2026-12-02 10:00', 'Gép', 'Áll a gép.', true),"
                  " ('TSK', 1, 902, '2026-11-30 08:00', 'Régi', 'Törölt.', false),"
                  " ('PAR', 1, 902, '2026-12-01 08:00', 'Más', 'Partner.', true)");
    }
    void TearDown() override
    {
        // The hook holds a pointer to this fixture and would outlive it if it were not cleared
        // here.
        KommunikacioHooks.UjUzenetMegnyitasProc = nullptr;
        TervixJogok::FelhasznaloJogai().clear();
        FollowupSuite::TearDown();
    }
    // Opens a list without showing it and counts its change reports in Valtozott. A Taska of -1 is
    // passed for records that are not job bags.
    std::unique_ptr<TFeljegyzesekForm> Lista(const QString& Tipus, int Kod, bool CsakOlvas, int Taska = 1)
    {
        TFeljegyzesekForm* f = nullptr;
        FeljegyzesekFormLetrehozasa(f, Taska, Tipus, Kod, CsakOlvas);
        std::unique_ptr<TFeljegyzesekForm> p(f);
        p->FeljegyzesSzamValtozott = [this](QObject*) { ++Valtozott; };
        return p;
    }
    // Reads the subjects as the grid displays them, so the order and the hiding of deleted notes
    // are tested as the user sees them.
    QStringList Targyak(TFeljegyzesekForm* f)
    {
        QStringList l;
        TcxGridViewData* rows = f->TableView1->ViewData();
        for (int i = 0; i < rows->RowCount(); ++i)
            l << rows->Rows(i).DisplayTexts(f->colTargy->Index());
        return l;
    }
    QList<KommunikacioSzolgaltatas::TUjUzenetParameterek> Uzenetek;
    int Valtozott = 0;
};

TEST_F(FeljegyzesTest, DeletedNotesAreKeptInactiveAndLeaveTheCount)
{
    // Small letters in the type are accepted. Of the four notes two count: Régi is inactive and
    // Más belongs to a partner.
    EXPECT_EQ(FeljegyzesekSzama("tsk", 1), 2);
    QPushButton gomb;
    FeljegyzesekGombBeallitasa("TSK", 1, &gomb);
    EXPECT_EQ(gomb.text(), "Feljegyzések (2)");
    EXPECT_TRUE(gomb.font().bold());
    // The same button is used again, so both the number and the bold type have to be taken back
    // when a record has no notes.
    FeljegyzesekGombBeallitasa("TSK", 2, &gomb);
    EXPECT_EQ(gomb.text(), "Feljegyzések");
    EXPECT_FALSE(gomb.font().bold());

    auto f = Lista("tsk", 1, false);
    EXPECT_EQ(f->tipus, "TSK");
    EXPECT_EQ(Targyak(f.get()), QStringList({"Papír", "Gép"}));
    EXPECT_EQ(f->Feljegyzesek->FBN("targy")->AsString(), "Gép") << "the last note is current";
    // Gép belongs to user 902, so the current user needs right 2 to delete it. The right was added
    // after the list was opened, hence the buttons are set again.
    TervixJogok::FelhasznaloJogai() << 2;
    f->GombokBeallitasa();
    {
        TDialogScript s;
        // The two answers are used up in order: the first click is refused and changes nothing,
        // the second deletes.
        s.Expect("Valóban törli a kijelölt sort?", "Nem", TDialogScript::Exact);
        s.Expect("Valóban törli a kijelölt sort?", "Igen", TDialogScript::Exact);
        f->TorlesClick();
        EXPECT_EQ(FeljegyzesekSzama("TSK", 1), 2);
        f->TorlesClick();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // Only the confirmed deletion is reported as a change.
    EXPECT_EQ(Valtozott, 1);
    EXPECT_EQ(FeljegyzesekSzama("TSK", 1), 1);
    EXPECT_EQ(Targyak(f.get()), QStringList({"Papír"}));
    EXPECT_EQ(Db().QueryValue("select count(*) from feljegyzesek"), "4") << "nothing is deleted";
    // Deleting switches the note to inactive and records who did it and when.
    EXPECT_EQ(Db().QueryValue("select x_aktiv::text || ' ' || x_mod_user || ' ' || (x_mod_date > now() - interval '1 minute')::text"
                              " from feljegyzesek where targy='Gép'"),
              "false 901 true");

    f->cbTorolt->setChecked(true);
    // The deleted notes return in the order of insertion and not by date: Régi has the earliest
    // time but stands last.
    EXPECT_EQ(Targyak(f.get()), QStringList({"Papír", "Gép", "Régi"}));
    EXPECT_TRUE(f->colAktiv->Visible());
    EXPECT_TRUE(f->colTorolte->Visible());
    EXPECT_TRUE(f->colTorolve->Visible());
    // Reads the rows again before looking for the name of the user who deleted the note.
    TervixUtils::DataSetFrissites(f->Feljegyzesek);
    ASSERT_TRUE(f->Feljegyzesek->Locate("targy", "Gép"));
    EXPECT_EQ(f->Feljegyzesek->FBN("torlonev")->AsString(), "Kiss Anna");
    f->cbTorolt->setChecked(false);
    EXPECT_EQ(Targyak(f.get()), QStringList({"Papír"}));
    EXPECT_FALSE(f->colTorolte->Visible());
}

TEST_F(FeljegyzesTest, DeletionErrorIsReported)
{
    // A deletion is an update of the row, so a trigger that refuses updates makes it fail inside
    // the database.
    Db().Exec("create function tiltas() returns trigger language plpgsql as $$ begin raise exception 'zárolva'; end $$;"
              "create trigger tiltas before update on feljegyzesek for each row execute function tiltas()");
    auto f = Lista("TSK", 1, false);
    TervixJogok::FelhasznaloJogai() << 2;
    f->GombokBeallitasa();
    TDialogScript s;
    s.Expect("Valóban törli a kijelölt sort?", "Igen", TDialogScript::Exact);
    s.Expect("A feljegyzés törlése nem sikerült!", "OK");
    // The message must pass on the database's own error text, not just say that the deletion
    // failed.
    s.Inspect([](const TDialogRequest& r) { EXPECT_TRUE(r.Text.contains("zárolva")) << r.Text.toStdString(); });
    f->TorlesClick();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    // Removed right after the click, so that the trigger does not refuse updates in later steps or
    // tests.
    Db().Exec("drop trigger tiltas on feljegyzesek; drop function tiltas()");
    EXPECT_EQ(Valtozott, 0);
    EXPECT_EQ(FeljegyzesekSzama("TSK", 1), 2);
    // After the failure the dataset must not be left in an editing state.
    EXPECT_EQ(f->Feljegyzesek->State(), dsBrowse);
}

TEST_F(FeljegyzesTest, ReadOnlyListsAndAuthorsRights)
{
    auto ro = Lista("TSK", 1, true);
    EXPECT_FALSE(ro->btnUj->isEnabled());
    EXPECT_FALSE(ro->btnModositas->isEnabled());
    EXPECT_FALSE(ro->btnTorles->isEnabled());
    // Passing a note on as a message changes nothing in it, so a read-only list still allows it.
    EXPECT_TRUE(ro->btnUzenet->isEnabled());

    auto f = Lista("TSK", 1, false);
    EXPECT_TRUE(f->btnUj->isEnabled());
    ASSERT_TRUE(f->Feljegyzesek->Locate("targy", "Gép"));
    EXPECT_FALSE(f->btnModositas->isEnabled()) << "another user's note without right 2";
    EXPECT_FALSE(f->btnTorles->isEnabled());
    ASSERT_TRUE(f->Feljegyzesek->Locate("targy", "Papír"));
    EXPECT_TRUE(f->btnModositas->isEnabled()) << "an own note";
    EXPECT_TRUE(f->btnTorles->isEnabled());
    TervixJogok::FelhasznaloJogai() << 2;
    // No call sets the buttons here: moving from Papír to Gép is enough for the new right to be
    // taken into account.
    ASSERT_TRUE(f->Feljegyzesek->Locate("targy", "Gép"));
    EXPECT_TRUE(f->btnModositas->isEnabled());

    // Right 2 is still held and the list is not read-only, so it is the missing user code that
    // disables both buttons.
    TervixCommonTools::AktUserKod = 0;
    auto off = Lista("TSK", 1, false);
    EXPECT_FALSE(off->btnUzenet->isEnabled());
    EXPECT_FALSE(off->btnModositas->isEnabled());
}

// Fills in the note window from inside a dialog script. The values are written to the dataset
// behind the editors, and the returned 1 closes the window as accepted.
TModalResult Szerkesztes(TForm* f, const QString& Targy, const QString& Memo)
{
    auto* w = static_cast<TUjFeljegyzesForm*>(f);
    EXPECT_EQ(w->Caption(), "Feljegyzés");
    TDataSet* ds = w->DataSource->DataSet();
    ds->FieldByName("targy")->SetAsString(Targy);
    ds->FieldByName("memo")->SetAsString(Memo);
    return TModalResult(1);
}

TEST_F(FeljegyzesTest, NewNoteIsSignedEditingAddsNothing)
{
    auto f = Lista("TSK", 1, false);
    TDialogScript s;
    // Three windows are expected in this order: a new note, the editing of that same note, and a
    // new note that is cancelled.
    s.ExpectForm("TUjFeljegyzesForm", [](TForm* w) {
        // The remembered subjects are kept per record type; the key starts with the type in small
        // letters.
        EXPECT_EQ(static_cast<TUjFeljegyzesForm*>(w)->cbTargy->ListaKulcs(), "tskfeljegyzesek.targy");
        return Szerkesztes(w, "Határidő", "Holnapra kell.");
    });
    s.ExpectForm("TUjFeljegyzesForm", [](TForm* w) { return Szerkesztes(w, "Határidő", "Holnaputánra."); });
    s.ExpectForm("TUjFeljegyzesForm", "Mégsem");
    f->UjModositasClick(f->btnUj);
    // The signature line follows the text after a carriage return and is added when the new note
    // is saved.
    EXPECT_EQ(f->Feljegyzesek->FBN("memo")->AsString(), "Holnapra kell.\rOnline dolgozó: Kiss Anna");
    EXPECT_EQ(f->Feljegyzesek->FBN("usernev")->AsString(), "Kiss Anna") << "the list was read again";
    EXPECT_EQ(Valtozott, 1);
    // The new note is the current row and the user's own, so it can be edited without right 2.
    f->UjModositasClick(f->btnModositas);
    f->UjModositasClick(f->btnUj);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    // Neither the edit nor the cancelled note raises the counter, as the number of notes stays the
    // same.
    EXPECT_EQ(Valtozott, 1);
    // The edit replaced the whole text, signature included, and no second signature was added.
    EXPECT_EQ(Db().QueryRows("select memo || '|' || userkod || '|' || (ido is not null)::text from feljegyzesek"
                             " where targy='Határidő'"),
              QStringList({"Holnaputánra.|901|true"}));
    EXPECT_EQ(FeljegyzesekSzama("TSK", 1), 3);
    EXPECT_TRUE(Kuldott.isEmpty()) << "a note on a job bag sends nothing";
}

TEST_F(FeljegyzesTest, NoteOnAProjectSendsItsEvent)
{
    Db().Exec("insert into project (kod, cim, partnerkod, gazdakod) values (7, 'Katalógus', 1, 902)");
    // The list belongs to project 7 and has no job bag, hence -1.
    auto f = Lista("PRJ", 7, false, -1);
    TDialogScript s;
    s.ExpectForm("TUjFeljegyzesForm", [](TForm* w) { return Szerkesztes(w, "Egyeztetés", "Megvan a terv."); });
    f->UjModositasClick(f->btnUj);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    // Stops the test if the event is missing, because Kuldott[0] is read below.
    ASSERT_EQ(Esemenyek(), QList<int>({1113}));
    EXPECT_TRUE(Kuldott[0].Szoveg.startsWith("P:"));
    // The event carries the note as it was saved, with its signature, after an introduction and an
    // empty line.
    EXPECT_TRUE(Kuldott[0].Szoveg.contains(" projekthez új feljegyzést rögzítettek.\r\rMegvan a terv.\rOnline dolgozó: Kiss Anna"))
        << Kuldott[0].Szoveg.toStdString();
    // The event's Taska holds the project's code 7, not the -1 given to the list.
    EXPECT_EQ(Kuldott[0].Taska, 7);
    EXPECT_EQ(Kuldott[0].Feltetel, 0);
}

TEST_F(FeljegyzesTest, NotePassedOnAsAMessage)
{
    auto f = Lista("TSK", 1, false);
    ASSERT_TRUE(f->Feljegyzesek->Locate("targy", "Papír"));
    f->UzenetClick();
    ASSERT_EQ(Uzenetek.size(), 1);
    // The reference points into the list of caught messages, so it must not be used after the
    // second click below appends another one.
    const auto& p = Uzenetek[0];
    // The heading names the job bag, then come author, time, subject and text. The two blanks
    // stored at the end of the text are gone.
    EXPECT_EQ(p.Szoveg, "Feljegyzés :T-001 Nyomda Kft. - Naptár\r\rKiss Anna 26.12.01 09:05-kor: \rPapír\rKésik a papír.");
    // The author of the note goes into CimzettUser, apart from the list of recipients.
    EXPECT_EQ(p.CimzettUser, 901);
    EXPECT_EQ(p.Cimzettek, QList<int>({902})) << "the job bag's responsible user";
    EXPECT_EQ(p.UzenetTipus, "TSK");
    EXPECT_EQ(p.Taskaszam, "T-001");
    EXPECT_FALSE(p.Csendes);

    // The list opens on a record without notes. The note for 5 is inserted afterwards, and
    // SetUjKod moves the list there and reads it.
    auto szerszam = Lista("STN", 1, false, -1);
    Db().Exec("insert into feljegyzesek (tipus, kod, userkod, targy, memo) values ('STN', 5, 902, 'Kés', 'Tompa.')");
    szerszam->SetUjKod(-1, 5);
    szerszam->UzenetClick();
    ASSERT_EQ(Uzenetek.size(), 2);
    // The note was inserted without a time, so only the text up to the author's name is compared.
    EXPECT_TRUE(Uzenetek[1].Szoveg.startsWith("Feljegyzés :5. szerszám\r\rNagy Béla ")) << Uzenetek[1].Szoveg.toStdString();
    // Without a job bag no recipient is suggested, and the job number is passed as the text "-1".
    EXPECT_TRUE(Uzenetek[1].Cimzettek.isEmpty());
    EXPECT_EQ(Uzenetek[1].Taskaszam, "-1");
}

// Shown by itself the list closes on Esc through its "Bezárás".
TEST_F(FeljegyzesTest, ShownByItselfEscClosesThroughBezaras)
{
    TDialogScript s;
    // The script's callback runs in place of the user, so it shows the window itself, sends Esc
    // and reads the modal result before hiding it again.
    s.ExpectForm("TFeljegyzesekForm", [](TForm* f) {
        f->show();
        QTest::keyClick(f, Qt::Key_Escape);
        EXPECT_EQ(f->ModalResult(), mrCancel);
        f->hide();
        return mrCancel;
    });
    FeljegyzesekMegjelenitese(1, "TSK", 1, false);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

}  // namespace

}  // namespace test_feljegyzesek
