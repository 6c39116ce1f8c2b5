// Writing new internal messages through the real window on the test server:
// silent sends, the leave check with substitutes, the notifications written
// on OK and the template messages.
#include "communication/messages/ujuzenet.h"
#include "hooks/kommunikaciohooks.h"

#include "framework/kommunikacioszolgaltatas.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixjogok.h"
#include "framework/tervixquery.h"
#include "platform/db/pgconnection.h"
#include "platform/gui/dialogs.h"
#include "tests/support/businesssuite.h"
#include "ui/tervixtaskabtn.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <QTableWidget>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace test_ujuzenet {

namespace {

// Opens the message window through its public entry points and checks the message and notification
// rows that result. SetUp builds a small staff with leaves, substitutes and two groups, and the
// tests rely on those exact user codes. A TDialogScript is filled before the call, because the
// call returns only when its dialogs are closed; code given to ExpectForm works on the open window
// from inside. The members at the end fix the installation, the logged-on user 950 and the tables
// to be emptied, and they are constructed before SetUp inserts anything.
class UjUzenetTest : public tvxtest::BusinessSuite {
protected:
    void SetUp() override
    {
        // 951 is on leave with 953 standing in; 955 is on leave alone; 956
        // is at work but 952 stands in for him; 957 is inactive.
        Db().Exec("delete from felhasznalo where kod between 950 and 957;"
                  "insert into felhasznalo (kod, userkod, nev, torol) values (950, 'teszt', 'Teszt Elek', false),"
                  " (951, 'kiss', 'Kiss Anna', false), (952, 'nagy', 'Nagy Béla', false),"
                  " (953, 'szabo', 'Szabó Béla', false), (955, 'papp', 'Papp Ede', false),"
                  " (956, 'vida', 'Vida Imre', false), (957, 'regi', 'Régi Rudi', true);"
                  "insert into szabadsag (userkod, datumtol, datumig) values"
                  " (951, current_date - 1, current_date + 2), (955, current_date, current_date),"
                  " (956, current_date - 10, current_date - 5);"
                  "insert into helyettes (userkod, helyetteskod, datumtol, datumig) values"
                  " (951, 953, current_date - 1, current_date + 2), (956, 952, current_date, current_date + 1),"
                  " (955, 952, current_date - 9, current_date - 8);"
                  "insert into csoport (kod, nev) values (80, 'Gyártás'), (81, 'Kereskedők');"
                  "insert into csopuser (csoport, userkod) values (80, 951), (80, 952), (80, 953), (80, 957),"
                  " (81, 956)");
    }
    void TearDown() override
    {
        // Removes just the range of codes this fixture uses; other users in the table stay.
        Db().Exec("delete from felhasznalo where kod between 950 and 957");
        TervixJogok::FelhasznaloJogai().clear();
    }
    // userkod:alarm:alarmido set:olvasva:prioritas of the message's notifications.
    QStringList Ertesitesek() const
    {
        // The warning time is reduced to set or not set, so the expected strings need no clock
        // value. For example "950:true:true:true:1" is user 950, warned, with a time, already
        // read, priority 1.
        return Db().QueryRows("select userkod || ':' || alarm || ':' || (alarmido is not null) || ':' || olvasva"
                              " || ':' || prioritas from ertesites order by userkod");
    }
    // An unchecked cast, valid because the scripts ask for the form by its class name.
    static TUjUzenetForm* W(TForm* f) { return static_cast<TUjUzenetForm*>(f); }
    // Adds a user the way a person does, by selecting the name and pressing the button, so the
    // leave check runs too. A failed ASSERT leaves just this helper; the calling test goes on.
    static void Felvesz(TUjUzenetForm* w, const QString& nev)
    {
        const auto l = w->gridUserek->findItems(nev, Qt::MatchExactly);
        ASSERT_EQ(l.size(), 1) << nev.toStdString();
        w->gridUserek->setCurrentItem(l.first());
        w->btnFelveszUser->click();
    }
    // Reads the window's own list, not the grid, so the order is the order of adding.
    static QStringList Cimzettek(TUjUzenetForm* w)
    {
        QStringList l;
        for (const TUjUzenetCimzett& c : w->Cimzett)
            l << c.usernev;
        return l;
    }
    // Installation 7 is the default here; the test for installation 1 overrides it.
    tvxtest::TInstallationScope FNyomda{7};
    tvxtest::TUserScope FUser{950, QStringLiteral("Teszt Elek")};
    tvxtest::TTruncateEachTest FEmpty{Db(), {"uzenet", "ertesites", "sabuzenet", "csoport", "csopuser", "helyettes",
                                             "szabadsag", "taska", "partner", "ajanlat"}};
};

TEST_F(UjUzenetTest, SilentGroupSendAddsTheSubstituteOfAMemberOnLeaveOncePerUser)
{
    // 953 is named and is also the substitute the silent check adds again.
    TDialogScript s;
    // Named are 953, 952 and 950, and group 80 holds 951, 952, 953 and 957. The inactive 957 drops
    // out, 952 and 953 come up twice, and four recipients remain: 950, 951, 952 and 953.
    EXPECT_TRUE(UjUzenet::UjUzenetMegnyitas("Sürgős gépcsere", 953, "TSK", "26/0042", true, 80, true, {"952", "950"},
                                            false, -1));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(Db().QueryRows("select userkod || '|' || memo || '|' || tipus || '|' || taskaszam || '|' || hataridos"
                             " || '|' || (felelos is null) || '|' || \"Elozmeny\" from uzenet"),
              QStringList({"950|Sürgős gépcsere|TSK|26/0042|true|true|-1"}));
    // Urgent: every recipient is warned at the deadline; the sender's own is read.
    EXPECT_EQ(Ertesitesek(), QStringList({"950:true:true:true:1", "951:true:true:false:1", "952:true:true:false:1",
                                          "953:true:true:false:1"}));
    // The join keeps notifications whose warning time equals the message's deadline; with a single
    // message they share one time, hence 1.
    EXPECT_EQ(Db().QueryValue("select count(distinct e.alarmido) from ertesites e join uzenet u on u.kod = e.uzenet"
                              " where e.alarmido = u.hatarido"),
              "1");
}

TEST_F(UjUzenetTest, NoLoggedOnUserOpensNothingAndSilentWithoutRecipientsShowsTheForm)
{
    // Without a logged-on user the call returns false even though a valid recipient is named and
    // the send is silent. The script in the block is empty because no dialog is expected.
    TervixCommonTools::AktUserKod = -1;
    {
        TDialogScript s;
        EXPECT_FALSE(UjUzenet::UjUzenetMegnyitas("x", 951, "TSK", "", false, -1, true, {}, false, -1));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // Put back before the second half, which needs a sender to get as far as the recipients.
    TervixCommonTools::AktUserKod = 950;
    TDialogScript s;
    s.ExpectForm("TUjUzenetForm", "Mégsem");
    // Only an inactive user named: nobody to send to silently.
    EXPECT_FALSE(UjUzenet::UjUzenetMegnyitas("x", 957, "TSK", "", false, -1, true, {}, false, -1));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(Db().QueryValue("select count(*) from uzenet"), "0");
}

TEST_F(UjUzenetTest, LeaveCheckAsksAboutSubstitutesAndTellsWhenThereAreNone)
{
    TDialogScript s;
    s.ExpectForm("TUjUzenetForm", [](TForm* f) {
        auto* w = W(f);
        Felvesz(w, "Kiss Anna");
        // Adding the same user again neither repeats the question nor lengthens the list.
        Felvesz(w, "Kiss Anna");
        Felvesz(w, "Papp Ede");
        Felvesz(w, "Vida Imre");
        // The substitute comes before 951: he is added while the question is answered, ahead of
        // the user who was picked.
        EXPECT_EQ(Cimzettek(w), QStringList({"Szabó Béla", "Kiss Anna", "Papp Ede", "Vida Imre"}));
        return mrCancel;
    });
    // These messages appear while the form's code runs, so they are queued after the form, in the
    // order of the clicks.
    s.Expect("Kiss Anna: A felhasználó szabadságon van, az üzenetét csak később tudja olvasni!\n\nHelyettes:"
             " Szabó Béla\n\nAz üzenetet nem továbbítjuk automatikusan. Ha fontos, akkor nekik is küldje el!"
             "\nFelveszi címzettnek a helyettes(ek)et is?",
             "Igen", TDialogScript::Exact);
    // On leave today but with an expired substitute, so there is nothing to choose and the window
    // just tells it.
    s.Expect("Papp Ede: A felhasználó szabadságon van, az üzenetét csak később tudja olvasni! Helyettes nincs"
             " beállítva.",
             "OK", TDialogScript::Exact);
    // At work, with a substitute in force: asked all the same.
    s.Expect("Vida Imre: Helyettes: Nagy Béla\n\nAz üzenetet nem továbbítjuk automatikusan. Ha fontos, akkor nekik"
             " is küldje el!\nFelveszi címzettnek a helyettes(ek)et is?",
             "Nem", TDialogScript::Exact);
    EXPECT_FALSE(UjUzenet::UjUzenetMegnyitas("", -1, "TSK", "", false, -1, false, {}, false, -1));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(Db().QueryValue("select count(*) from uzenet"), "0");
}

TEST_F(UjUzenetTest, OkWritesTheWarningsDeadlineResponsibleAndOwnReadNotification)
{
    TDialogScript s;
    s.ExpectForm("TUjUzenetForm", [](TForm* f) {
        auto* w = W(f);
        // The refused OK leaves ModalResult at mrNone, which keeps the window open for the rest of
        // the steps.
        w->btnOK->click();   // no recipient yet
        EXPECT_EQ(w->ModalResult(), mrNone);
        w->gridCsoportok->setCurrentItem(w->gridCsoportok->findItems("Kereskedők", Qt::MatchExactly).first());
        w->btnFelveszCsoport->click();
        w->btnMagamnak->click();
        // The second press must not add the sender twice.
        w->btnMagamnak->click();
        EXPECT_EQ(Cimzettek(w), QStringList({"Vida Imre", "Teszt Elek"}));
        // Column 1 of the recipient grid is the warning, column 2 the priority. Row 0 is user 956
        // and row 1 the sender, so the two settings land in different notifications.
        w->gridCimzett->item(0, 1)->setCheckState(Qt::Checked);
        w->gridCimzett->item(1, 2)->setText("4");
        w->cbHataridos->setChecked(true);
        w->deHatarido->setDateTime(QDateTime(QDate(2027, 1, 15), QTime(10, 30)));
        // User 951 is not a recipient, yet being responsible earns her a notification of her own.
        w->cbFelelos->setCurrentIndex(w->cbFelelos->findText("Kiss Anna"));
        // The blanks and the line break around the text are trimmed before it is stored.
        w->memo->setPlainText("  Nézd meg  \n");
        w->btnOK->click();
        return w->ModalResult();
    });
    s.Expect("Nincs címzett!", "OK", TDialogScript::Exact);
    // Without Exact a part of the message is enough; this is the beginning of the question about
    // 956.
    s.Expect("Vida Imre: Helyettes: Nagy Béla", "Nem");
    EXPECT_TRUE(UjUzenet::UjUzenetMegnyitas("", -1, "HIR", "12", false, -1, false, {}, false, 77));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(Db().QueryRows("select memo || '|' || tipus || '|' || felelos || '|' || \"Elozmeny\" || '|' || hatarido"
                             " from uzenet"),
              QStringList({"Nézd meg|HIR|951|77|2027-01-15 10:30:00"}));
    // User 951 is left out because her warning time is the moment of sending and has no fixed
    // text. The sender's own row is already read and, with no warning ticked, has no time.
    EXPECT_EQ(Db().QueryRows("select userkod || ':' || alarm || ':' || coalesce(alarmido::text, '-') || ':' || olvasva"
                             " || ':' || prioritas from ertesites where userkod <> 951 order by userkod"),
              QStringList({"950:false:-:true:4", "956:true:2027-01-15 10:30:00:false:1"}));
    // The responsible user outside the recipients: warned now.
    EXPECT_EQ(Db().QueryValue("select alarm::text || (abs(extract(epoch from alarmido - now())) < 600)::text"
                              " from ertesites where userkod = 951"),
              "truetrue");
}

TEST_F(UjUzenetTest, InstallationOneNeedsTheResponsibleOfAJobBagMessage)
{
    // Set before the window opens, as this rule is checked for installation 1.
    TervixCommonTools::Nyomda.kod = 1;
    TDialogScript s;
    s.ExpectForm("TUjUzenetForm", [](TForm* f) {
        auto* w = W(f);
        w->btnOK->click();
        EXPECT_EQ(w->ModalResult(), mrNone);
        // With two recipients the responsible has to be chosen; with 952 alone left, OK takes that
        // one as responsible. The list is changed directly, so the grid has to be refreshed by
        // hand.
        w->Cimzett.removeLast();
        w->CimzettRacsFrissites();
        w->btnOK->click();
        return w->ModalResult();
    });
    s.Expect("A felelős megadása kötelező!", "OK", TDialogScript::Exact);
    EXPECT_TRUE(UjUzenet::UjUzenetMegnyitas("x", 952, "TSK", "26/0042", false, -1, false, {"953"}, false, -1));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(Db().QueryValue("select felelos from uzenet"), "952");
    // Being recipient and responsible at once still gives a single notification.
    EXPECT_EQ(Ertesitesek(), QStringList({"952:false:false:false:1"}));
}

TEST_F(UjUzenetTest, AFailingNotificationLeavesNoMessageBehind)
{
    // The trigger refuses 953 but lets 952 through, so the failure comes in the middle of writing
    // and everything written before it has to be rolled back.
    Db().Exec("create function teszt_hiba() returns trigger language plpgsql as"
              " $$ begin if new.userkod = 953 then raise exception 'nem megy'; end if; return new; end $$;"
              "create trigger t_hiba before insert on ertesites for each row execute function teszt_hiba()");
    TDialogScript s;
    EXPECT_ANY_THROW(UjUzenet::UjUzenetMegnyitas("x", 952, "TSK", "", false, -1, true, {"953"}, false, -1));
    // Emptying a table does not remove its triggers, so both objects are dropped here; otherwise
    // later tests could not notify 953.
    Db().Exec("drop trigger t_hiba on ertesites; drop function teszt_hiba()");
    EXPECT_EQ(Db().QueryValue("select count(*) from uzenet"), "0");
    EXPECT_EQ(Db().QueryValue("select count(*) from ertesites"), "0");
}

TEST_F(UjUzenetTest, TemplateMessageWithManagerAndGroup)
{
    Db().Exec("insert into sabuzenet (kod, memo, \"Prioritas\", gyekes, surgos, csoport, program) values"
              " (5, 'Anyag hiányzik', 3, true, true, 80, 1)");
    {
        TDialogScript s;
        s.Expect("A sablon üzenet nem található!", "OK", TDialogScript::Exact);
        // There is no template 6, so a message is shown and no form opens.
        UjUzenet::SablonUzenetMegnyitas(6, "x", 956, "1", "TSK");
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    TDialogScript s;
    // Here the questions come before the form: the recipients are added while the window is being
    // prepared, first 956 and then the members of group 80.
    s.Expect("Vida Imre: Helyettes: Nagy Béla", "Nem");
    s.Expect("Kiss Anna: A felhasználó szabadságon van", "Nem");
    s.ExpectForm("TUjUzenetForm", [](TForm* f) {
        auto* w = W(f);
        // The extra text goes after the template's memo, separated by a carriage return.
        EXPECT_EQ(w->Uzenet.memo, "Anyag hiányzik\rT:26/0042");
        EXPECT_EQ(w->cbTipus->currentText(), "Táska");
        EXPECT_EQ(w->sePrioritas->value(), 3);
        // Refusing the substitute of 951 changes nothing visible, since 953 is in the group
        // anyway.
        EXPECT_EQ(Cimzettek(w), QStringList({"Vida Imre", "Kiss Anna", "Nagy Béla", "Szabó Béla"}));
        w->btnOK->click();
        return w->ModalResult();
    });
    UjUzenet::SablonUzenetMegnyitas(5, "T:26/0042", 956, "26/0042", "TSK");
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    // Priority 3, type TSK and number 26/0042 read as one string.
    EXPECT_EQ(Db().QueryValue("select prioritas || tipus || taskaszam from uzenet"), "3TSK26/0042");
    EXPECT_EQ(Ertesitesek(), QStringList({"951:true:true:false:3", "952:true:true:false:3", "953:true:true:false:3",
                                          "956:true:true:false:3"}));
}

TEST_F(UjUzenetTest, RelatedPeopleEveryoneAndTheSearchBox)
{
    // Four different users hang on the partner, the offer and the job bag, so a button that looked
    // in the wrong place would add a recognisably wrong name.
    Db().Exec("insert into partner (code, company, ugyintezo, belsos) values (600, 'Kovács Kft.', 952, 953);"
              "insert into ajanlat (szam, partner, userkod) values (321, 600, 955);"
              "insert into taska (szam, taskaszam, partner, userkod) values (500, '26/0042', 600, 956)");
    // Right 10 makes the button for everyone visible.
    TervixJogok::FelhasznaloJogai() = {10};
    TDialogScript s;
    s.ExpectForm("TUjUzenetForm", [](TForm* f) {
        auto* w = W(f);
        EXPECT_TRUE(w->btnMindenki->isVisibleTo(w));
        EXPECT_EQ(w->cbTipus->currentText(), "Ajánlat");
        EXPECT_FALSE(w->TaskaBtn->isVisibleTo(w));
        w->btnKapcsolattarto->click();
        w->btnBelsos->click();
        // While the type is an offer this button adds the offer's user, 955; after the switch to a
        // job bag the same button adds the job bag's user, 956.
        w->btnGyekes->click();
        EXPECT_EQ(Cimzettek(w), QStringList({"Nagy Béla", "Szabó Béla", "Papp Ede"}));
        w->cbTipus->setCurrentIndex(1);
        EXPECT_TRUE(w->TaskaBtn->isVisibleTo(w));
        w->edTaskaszam->setText("26/0042");
        w->btnGyekes->click();
        EXPECT_EQ(Cimzettek(w).last(), "Vida Imre");
        // With cbKezd ticked the name must begin with the text, so a name that merely contains
        // "na" is passed over. Unticked, "ab" is found inside a name.
        w->edKereses->setText("na");
        EXPECT_EQ(w->gridUserek->currentItem()->text(), "Nagy Béla");
        w->cbKezd->setChecked(false);
        w->edKereses->setText("ab");
        EXPECT_EQ(w->gridUserek->currentItem()->text(), "Szabó Béla");
        EXPECT_TRUE(w->gridUserek->findItems("Kiss Anna", Qt::MatchExactly).first()->isHidden());
        w->btnMindenki->click();
        // Everyone is appended without looking for duplicates: 4 recipients already there plus 6
        // active users make 10. The search filter does not limit this, and the notifications
        // written on OK are still one per user.
        EXPECT_EQ(w->Cimzett.size(), 10);
        w->btnOK->click();
        return w->ModalResult();
    });
    s.Expect("Papp Ede: A felhasználó szabadságon van", "OK");
    s.Expect("Vida Imre: Helyettes: Nagy Béla", "Nem");
    EXPECT_TRUE(UjUzenet::UjUzenetMegnyitas("", -1, "AJ", "321", false, -1, false, {}, false, -1));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    // The message keeps the type and number chosen in the window, not the offer it was opened
    // with.
    EXPECT_EQ(Db().QueryValue("select tipus || taskaszam from uzenet"), "TSK26/0042");
    EXPECT_EQ(Db().QueryRows("select userkod from ertesites order by userkod"),
              QStringList({"950", "951", "952", "953", "955", "956"}));
}

TEST_F(UjUzenetTest, FrameworkHookOpensTheForm)
{
    // Registration puts the window behind the framework's hook, so the service can open it without
    // knowing the form.
    UjUzenet::Regisztracio();
    KommunikacioSzolgaltatas::TUjUzenetParameterek p;
    p.Szoveg = "Hook";
    p.Csendes = true;
    p.Cimzettek = {952};
    EXPECT_TRUE(KommunikacioSzolgaltatas::UjUzenetMegnyitas(p));
    // The hook is global; it is cleared so that later tests do not reach this window through it.
    KommunikacioHooks.UjUzenetMegnyitasProc = nullptr;
    EXPECT_EQ(Ertesitesek(), QStringList({"952:false:false:false:1"}));
}

}  // namespace

}  // namespace test_ujuzenet
