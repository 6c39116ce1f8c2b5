// The outgoing-mail log: who sees which rows, the period and recipient
// filters, the kind names and recipient HTML of a row, the window of one
// record and sending a listed mail again.
#include "communication/mail/kimenoemailek.h"
#include "hooks/kommunikaciohooks.h"
#include "communication/mail/tervixemail.h"

#include "communication/kommunikacioinit.h"
#include "framework/kommunikacioszolgaltatas.h"
#include "framework/tervixjogok.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "platform/gui/dialogs.h"
#include "tests/communication/mailformsfixture.h"
#include "ui/tervixpopupusergrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBrowser>

#include <gtest/gtest.h>

namespace test_kimenoemailek {

namespace {

// Fixture that gives each test the same four rows in the outgoing-mail table and opens the list
// form as a chosen user. A test sets the form's filter widgets, calls Szures() to apply them and
// compares the subjects it lists, so the subject serves as the name of a row throughout.
class KimenoEmailekTest : public mailtest::MailDb {
protected:
    void SetUp() override
    {
        // Two rows of user 2 and two of user 3. The times sit at the edges of a day: 1 December at
        // 00:00:01 and at 23:59:59, then 2 December at exactly 00:00:00, so a period filter that
        // is off by a second at midnight changes the result. RESTART IDENTITY makes the generated
        // keys the same in each test.
        Db().Exec(
            "TRUNCATE kimenoemail RESTART IDENTITY;"
            "INSERT INTO kimenoemail (tipus, levelkod, x_ins_user, x_ins_date, html_level, csatolmanyok, cimzettek,"
            " elkuldve, targy) VALUES"
            " ('TSK', 7, 2, '2026-12-01 00:00:01', '<p>első</p>', '/tmp/a.pdf', 'TO: anna@alfa.hu', true, 'Egy'),"
            " ('TSK', 7, 3, '2026-12-01 23:59:59', '<p>második</p>', '', "
            "   'TO:  \"Tóth Anna\" <anna@alfa.hu>; CC: iroda@beta.hu; BCC: p.kiss@nyomda.hu', true, 'Kettő'),"
            " ('LVL', 9, 2, '2026-12-02 00:00:00', '<p>harmadik</p>', '', 'TO: 100%@beta.hu', true, 'Három'),"
            " ('PRJ', 9, 3, '2026-11-30 12:00:00', '<p>negyedik</p>', '', 'TO: x_y@beta.hu', true, 'Négy')");
    }
    void TearDown() override
    {
        // The rights list is not part of the form or the fixture, so rights given to one test
        // would still be there for the next one.
        TervixJogok::FelhasznaloJogai().clear();
        MailDb::TearDown();
    }
    // Logs in and sets the rights before the form is created, because the tests expect the sender
    // picker to be preset and locked as soon as the form exists. The returned pointer owns the
    // form.
    static std::unique_ptr<TKimenoEmailekForm, TFormDeleter> Form(int User, bool Admin)
    {
        Login(User, QString());
        // A list without 999 stands for the ordinary user; 21 is present in that case so that the
        // list is not empty.
        TervixJogok::FelhasznaloJogai() = Admin ? QList<int>{999} : QList<int>{21};
        return std::unique_ptr<TKimenoEmailekForm, TFormDeleter>(CreateForm<TKimenoEmailekForm>(nullptr));
    }
    // Walks the form's own query in its order, so a comparison with the result checks the order of
    // the rows too. The cursor ends up behind the last row; call Locate() before reading fields
    // afterwards.
    static QStringList Subjects(TKimenoEmailekForm* f)
    {
        QStringList out;
        for (f->SQL->First(); !f->SQL->Eof(); f->SQL->Next())
            out << f->SQL->FieldByName("targy")->AsString();
        return out;
    }
};

TEST_F(KimenoEmailekTest, WithoutRight999OnlyOwnMails)
{
    auto f = Form(2, false);
    EXPECT_FALSE(f->cbKuldo->isEnabled());
    EXPECT_FALSE(f->luKuldo->isEnabled());
    EXPECT_EQ(f->luKuldo->KeyValue(), "2");
    f->Szures();
    EXPECT_EQ(Subjects(f.get()), QStringList({"Egy", "Három"}));
    // Clearing the filters unticks the sender box, yet the rows stay those of user 2. The
    // restriction therefore cannot rest on the state of the widgets.
    f->btnTorlesClick();
    EXPECT_FALSE(f->cbKuldo->isChecked());
    f->Szures();
    EXPECT_EQ(Subjects(f.get()), QStringList({"Egy", "Három"}));
    f->luKuldo->SetKeyValue("3");   // even a picker set another way changes nothing
    f->cbKuldo->setChecked(true);
    f->Szures();
    EXPECT_EQ(Subjects(f.get()), QStringList({"Egy", "Három"}));

    auto admin = Form(1, true);
    EXPECT_TRUE(admin->cbKuldo->isEnabled());
    // User 1 has sent nothing, so the two rows can only come from the chosen sender 3. The box
    // itself is not touched here.
    admin->luKuldo->SetKeyValue("3");
    admin->Szures();
    EXPECT_EQ(Subjects(admin.get()), QStringList({"Kettő", "Négy"}));
    admin->btnTorlesClick();
    admin->Szures();
    EXPECT_EQ(Subjects(admin.get()), QStringList({"Egy", "Kettő", "Három", "Négy"}));
}

TEST_F(KimenoEmailekTest, PeriodRecipientAndKindFilters)
{
    auto f = Form(1, true);
    // A fresh form may start with a sender filter, as the test above shows; clearing it lets the
    // cases begin from all four rows.
    f->btnTorlesClick();
    // The cases run in order on one form and build on each other: a case that does not call
    // btnTorlesClick() keeps what the earlier ones set. "Both days included" moves just the end
    // date, and the two wildcard cases rely on the recipient box ticked before them. Moving or
    // removing a case can change the ones after it.
    struct Case {
        const char* name;
        std::function<void()> set;
        QStringList subjects;
    } cases[] = {
        {"the same day twice is that whole day",
         [&] {
             f->cbIdoszak->setChecked(true);
             f->deTol->setDate(QDate(2026, 12, 1));
             f->deIg->setDate(QDate(2026, 12, 1));
         },
         {"Egy", "Kettő"}},
        {"both days included", [&] { f->deIg->setDate(QDate(2026, 12, 2)); }, {"Egy", "Kettő", "Három"}},
        {"recipient anywhere, any case",
         [&] {
             f->btnTorlesClick();
             f->cbCimzett->setChecked(true);
             // Found in the quoted name "Tóth Anna", in the middle of the stored recipient text;
             // the accented letter has to match without regard to case as well.
             f->teCimzett->setText("TÓTH");
         },
         {"Kettő"}},
        {"a percent sign is no wildcard", [&] { f->teCimzett->setText("100%"); }, {"Három"}},
        {"an underscore is no wildcard", [&] { f->teCimzett->setText("x_y"); }, {"Négy"}},
        {"kind",
         [&] {
             f->btnTorlesClick();
             f->cbTipus->setChecked(true);
             // Chosen by position, so a new entry earlier in the combo box shifts this index.
             f->cmbTipus->setCurrentIndex(9);   // "Projekt"
         },
         {"Négy"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.set();
        f->Szures();
        EXPECT_EQ(Subjects(f.get()), c.subjects);
    }
}

TEST_F(KimenoEmailekTest, KindNamesAndRecipientHtml)
{
    auto f = Form(1, true);
    f->btnTorlesClick();
    f->Szures();
    ASSERT_TRUE(f->SQL->Locate("targy", "Egy"));
    EXPECT_EQ(f->SQL->FieldByName("tipusnev")->AsString(), "Táska");
    EXPECT_EQ(f->SQL->FieldByName("kuldonev")->AsString(), "Kiss Péter");
    // The whole string is compared, carriage returns included: the "TO:" prefix turns into the
    // heading and the address follows it on a line of its own.
    EXPECT_EQ(f->SQL->FieldByName("cimzettlista")->AsString(), "<P><B>Címzett:</B><BR><P>\ranna@alfa.hu<BR>\r</P></P>");
    // The attachment box follows the current row, so it is read while the cursor still stands on
    // "Egy".
    EXPECT_EQ(f->mCsatolmanyok->toPlainText(), "/tmp/a.pdf");
    ASSERT_TRUE(f->SQL->Locate("targy", "Kettő"));
    const QString html = f->SQL->FieldByName("cimzettlista")->AsString();
    // The stored text is split into its entries and the prefix picks the heading: CC gives
    // "Másolat", BCC gives "Titkos másolat".
    EXPECT_TRUE(html.contains("<B>Másolat:</B><BR><P>\riroda@beta.hu<BR>")) << html.toStdString();
    EXPECT_TRUE(html.contains("<B>Titkos másolat:</B><BR><P>\rp.kiss@nyomda.hu<BR>")) << html.toStdString();
    // The angle brackets around the address are gone; left in, HTML would take them for a tag and
    // hide the address.
    EXPECT_TRUE(html.contains("\"Tóth Anna\" anna@alfa.hu")) << html.toStdString();
    ASSERT_TRUE(f->SQL->Locate("targy", "Négy"));
    EXPECT_EQ(f->SQL->FieldByName("tipusnev")->AsString(), "Pojekt");

    // An empty code has the same name as TSK, lower case is accepted, and an unknown code gives an
    // empty name instead of an error.
    struct Case {
        const char* tipus;
        const char* nev;
    } names[] = {{"", "Táska"}, {"lvl", "Ajánlatközlő levél"}, {"KSET", "Klisé garnitúra"}, {"XYZ", ""}};
    for (const Case& c : names)
        EXPECT_EQ(KimenoEmailek::FajlTipusNev(QString::fromUtf8(c.tipus)), QString::fromUtf8(c.nev)) << c.tipus;
}

TEST_F(KimenoEmailekTest, MailsOfOneRecordThroughTheHook)
{
    // Installs the hook through which other modules reach the form; the next line makes sure it is
    // set before it is called.
    KommunikacioInit::Initialization();
    ASSERT_TRUE(bool(KommunikacioHooks.KimenoEmailekHivas));
    TervixJogok::FelhasznaloJogai() = {21};
    Login(2, QString());
    TDialogScript script;
    // No row has the code 8, so the user gets a message and no form. Expectations are registered
    // before the call, since the dialogs open inside it.
    script.Expect("Nincs kimenő e-mail.", "OK");
    KommunikacioHooks.KimenoEmailekHivas("TSK", 8);
    QStringList shown;
    script.ExpectForm("TKimenoEmailekForm", [&](TForm* form) {
        auto* f = static_cast<TKimenoEmailekForm*>(form);
        // isVisibleTo() asks whether the widget would show together with the form, so the answer
        // does not depend on the form being on screen.
        EXPECT_FALSE(f->gbSzurok->isVisibleTo(f));
        EXPECT_FALSE(f->btnSzurok->isVisibleTo(f));
        // Copied out while the form is open; the comparison after the call no longer needs it.
        shown = Subjects(f);
        return mrCancel;
    });
    KommunikacioHooks.KimenoEmailekHivas("TSK", 7);
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    // Another user's mail of the record is listed too: the record's log is not filtered by sender.
    EXPECT_EQ(shown, QStringList({"Egy", "Kettő"}));
}

TEST_F(KimenoEmailekTest, SendAgainOpensTheComposerWithTheRow)
{
    auto f = Form(1, true);
    f->btnTorlesClick();
    f->Szures();
    ASSERT_TRUE(f->SQL->Locate("targy", "Kettő"));
    TDialogScript script;
    script.ExpectForm("TTervixEmailForm", [](TForm* form) {
        auto* e = static_cast<TTervixEmailForm*>(form);
        EXPECT_EQ(e->FTipus, "TSK");
        EXPECT_EQ(e->FKod, 7);
        // The logged row names a kind and a record but no partner.
        EXPECT_EQ(e->FPartnerKod, -1);
        EXPECT_FALSE(e->FAddRobot);
        EXPECT_EQ(e->teTargy->text(), "Kettő");
        // One entry each for TO, CC and BCC; the row's attachment column is empty, hence none
        // below.
        EXPECT_EQ(e->mdCimzettek->RecordCount(), 3);
        EXPECT_EQ(e->mdCsatolmany->RecordCount(), 0);
        // Cancelling closes the composer without sending.
        return mrCancel;
    });
    f->btnUjraKuldesClick();
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    EXPECT_EQ(f->SQL->FieldByName("targy")->AsString(), "Kettő");   // the list keeps its row
}

}  // namespace

}  // namespace test_kimenoemailek
