// Reading internal messages and news through the real windows on the test server.
#include "communication/messages/uzenetolvasas.h"
#include "hooks/kommunikaciohooks.h"

#include "framework/kommunikacioszolgaltatas.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/db/pgconnection.h"
#include "platform/gui/dialogs.h"
#include "tests/support/businesssuite.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace test_uzenetolvasas {

namespace {

// Seeds three users and two messages before each test and runs the tests as user 950. Message 1001
// has sender -1, which matches no user row, and 1002 comes from user 951. The tests call the
// reading functions, press buttons inside the opened window through a TDialogScript, and then
// check the return value or the rows left on the server.
class UzenetOlvasasTest : public tvxtest::BusinessSuite {
protected:
    void SetUp() override
    {
        // User 950 gets two notifications of message 1002, so reply to all has a duplicate to
        // drop. Seeded messages start at 1001, which lets a test find the ones added by the code
        // under test with kod < 1000. The users are deleted first because FEmpty does not list
        // their table.
        Db().Exec("delete from felhasznalo where kod between 950 and 952;"
                  "insert into felhasznalo (kod, userkod, nev) values (950, 'teszt', 'Teszt Elek'),"
                  " (951, 'kiss', 'Kiss Anna'), (952, 'nagy', 'Nagy Béla');"
                  "insert into uzenet (kod, userkod, memo, letrehozva, tipus, taskaszam, visszajelzes) values"
                  " (1001, -1, 'Rendszer üzenet', '2026-12-14 09:05', 'TSK', '', false),"
                  " (1002, 951, 'Nyomtasd ki', '2026-12-14 09:05', 'AJ', '77', true);"
                  "insert into ertesites (kod, uzenet, userkod) values (1001, 1001, 950), (1002, 1002, 950), (1003, 1002, 952), (1004, 1002, 950)");
    }
    void TearDown() override
    {
        Db().Exec("delete from felhasznalo where kod between 950 and 952");
        // The reply test's hook captures a local variable by reference, so it must not stay set
        // after that test.
        KommunikacioHooks.UjUzenetMegnyitasProc = nullptr;
    }
    tvxtest::TUserScope FUser{950};
    tvxtest::TTruncateEachTest FEmpty{Db(), {"uzenet", "ertesites", "hirek", "hirekuser"}};
};

TEST_F(UzenetOlvasasTest, SystemMessageCannotBeAnsweredAndStaysUnread)
{
    TDialogScript s;
    s.ExpectForm("TUzenetForm", [](TForm* f) {
        auto* w = static_cast<TUzenetForm*>(f);
        EXPECT_EQ(w->lblKuldo->text(), "Tervix Rendszer");
        EXPECT_FALSE(w->btnValasz->isEnabled());
        // isVisibleTo asks whether the button would show if the window did, so the check does not
        // depend on the window being on screen.
        EXPECT_TRUE(w->btnOlvasatlan->isVisibleTo(w));
        EXPECT_TRUE(w->btnMegjelol->isVisibleTo(w));
        w->btnOlvasatlan->click();
        return f->ModalResult();
    });
    EXPECT_FALSE(UzenetOlvasas::UzenetOlvasas(1001, 1001, 0, false, false));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

TEST_F(UzenetOlvasasTest, DoneWithFeedbackSendsOneMessageToTheSenderAndNoLeavesItOpen)
{
    // No comes first because yes marks the message done; in the other order the second pass would
    // no longer start from an open message.
    for (const bool igen : {false, true}) {
        TDialogScript s;
        s.ExpectForm("TUzenetForm", [](TForm* f) {
            static_cast<TUzenetForm*>(f)->btnElintezve->click();
            return f->ModalResult();
        });
        s.Expect("Lezárja a feladatot?", igen ? "Igen" : "Nem");
        EXPECT_TRUE(UzenetOlvasas::UzenetOlvasas(1002, 1002, 0, false, true));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        // An unset elintezte would turn the whole concatenation into null, so it is read as 0: an
        // open message gives false0, one closed by user 950 gives true950.
        EXPECT_EQ(Db().QueryValue("select elintezve::text || coalesce(elintezte, 0) from uzenet where kod = 1002"),
                  igen ? "true950" : "false0");
    }
    const QStringList uj = Db().QueryRows("select memo from uzenet where kod < 1000");
    ASSERT_EQ(uj.size(), 1);
    EXPECT_TRUE(uj[0].startsWith("Feladat elintézve: Teszt Elek, ")) << uj[0].toStdString();
    EXPECT_TRUE(uj[0].endsWith("\r\r>>>>\r\rNyomtasd ki")) << uj[0].toStdString();
    // The one new message goes to 951, the sender of 1002. It is still unread there, and is itself
    // stored as already done, with 950 as its sender.
    EXPECT_EQ(Db().QueryRows("select e.userkod || ':' || e.olvasva || ':' || u.elintezve || ':' || u.userkod from"
                             " ertesites e join uzenet u on u.kod = e.uzenet where u.kod < 1000"),
              QStringList({"951:false:true:950"}));
}

TEST_F(UzenetOlvasasTest, ReplyToAllListsEveryoneOnceWithTheQuotedText)
{
    KommunikacioSzolgaltatas::TUjUzenetParameterek kapott;
    KommunikacioHooks.UjUzenetMegnyitasProc = [&](const KommunikacioSzolgaltatas::TUjUzenetParameterek& p) {
        kapott = p;
        return true;
    };
    TDialogScript s;
    s.ExpectForm("TUzenetForm", [](TForm* f) {
        static_cast<TUzenetForm*>(f)->btnValaszMind->click();
        return mrOk;
    });
    UzenetOlvasas::UzenetOlvasas(1002, 1002, 0, false, true);
    // Sender first, then the notified users: 950 has two notifications of this message but appears
    // once, and is not left out for being the current user.
    EXPECT_EQ(kapott.Cimzettek, QList<int>({951, 952, 950}));
    EXPECT_EQ(kapott.UzenetTipus, "AJ");
    EXPECT_EQ(kapott.Taskaszam, "77");
    EXPECT_EQ(kapott.ElozoUzenet, 1002);
    EXPECT_EQ(kapott.Szoveg.toStdString(), "\r\n\r\n>Kiss Anna írta (26.12.14 H, 09:05):\r\n>Nyomtasd ki\r\n");
}

TEST_F(UzenetOlvasasTest, NewsReadTwiceLeavesOneRowAndAMissingOneIsAnError)
{
    Db().Exec("insert into hirek (kod, cim, rovidszoveg, htmlszoveg, felado_userkod, x_ins_user) values"
              " (5, 'Új gép', 'Megérkezett', '<p>Részletek</p>', 951, 952)");
    for (int i = 0; i < 2; ++i) {
        TDialogScript s;
        s.ExpectForm("THirOlvasasForm", [](TForm* f) {
            auto* w = static_cast<THirOlvasasForm*>(f);
            EXPECT_EQ(w->lblFelado->text(), "Kiss Anna");
            EXPECT_EQ(w->lblLetrehozo->text(), "Nagy Béla");
            EXPECT_TRUE(w->btnUzenet->isEnabled());
            EXPECT_FALSE(w->lblWeblink->isVisibleTo(w));
            return mrCancel;
        });
        UzenetOlvasas::HirOlvasas(5, -1);
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // Both readings together leave one row, so reading the same news again adds nothing.
    EXPECT_EQ(Db().QueryValue("select count(*) from hirekuser"), "1");
    TDialogScript s;
    s.Expect("A hirdetés nem található!", "OK");
    UzenetOlvasas::HirOlvasas(6, -1);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

}  // namespace

}  // namespace test_uzenetolvasas
