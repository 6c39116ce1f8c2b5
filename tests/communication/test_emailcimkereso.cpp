// The address search over contacts and users: what a text finds, one query
// per typing pause, the 100-row cut and its label, the keys of the search
// field, the entry OK returns and the partner register button.
#include "communication/mail/emailcimkereso.h"

#include "platform/db/fields.h"
#include "platform/grid/cxgrid.h"
#include "platform/gui/dialogs.h"
#include "tests/communication/mailformsfixture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include <gtest/gtest.h>
#include "hooks/partnerhooks.h"

namespace test_emailcimkereso {

namespace {

// Each test gets its own search form and a count of how often the form's dataset was opened, which
// is how the tests see whether a query ran.
class EmailCimKeresoTest : public mailtest::MailDb {
protected:
    void SetUp() override
    {
        form.reset(CreateForm<TEmailCimKeresoForm>(nullptr));
        opens = 0;
        // BeforeOpen fires ahead of the query, so an open is counted even if it then fails. The
        // lambda holds this, so the form must not outlive the fixture.
        form->EmailCimek->BeforeOpen.AddListener([this](TDataSet*) { ++opens; });
    }
    void TearDown() override
    {
        // The form goes before the base class tears down, while what it was built on is still
        // there.
        form.reset();
        // The hook is global, and the partner test puts a lambda there that refers to its own
        // local variables. Left in place, a later call would reach variables that no longer exist.
        PartnerHooks.PartnerKapcsolattartoValasztasProc = nullptr;
        MailDb::TearDown();
    }
    // Types the text and waits for the pause to pass.
    void Search(const QString& text)
    {
        form->teSearch->setText(text);
        // The pause is over when the timer has stopped. Setting the text the field already holds
        // signals no change in Qt, so the wait would end at once on the old result; searches in a
        // row need differing texts. A failed ASSERT here leaves only this helper, and the test
        // goes on.
        ASSERT_TRUE(mailtest::WaitFor([this] { return !form->SearchTimer->isActive(); }));
    }
    QStringList Emails() const
    {
        // A closed dataset gives an empty list, so "nothing searched" and "nothing found" look
        // alike here. The list is sorted, so expected values do not depend on the query's order.
        // Reading leaves the dataset at its end.
        QStringList out;
        if (!form->EmailCimek->Active())
            return out;
        for (form->EmailCimek->First(); !form->EmailCimek->Eof(); form->EmailCimek->Next())
            out << form->EmailCimek->FieldByName("email")->AsString();
        out.sort();
        return out;
    }
    void Key(int key)
    {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        // sendEvent delivers at once and does not take ownership, so the event can live on the
        // stack and the field needs no focus.
        QApplication::sendEvent(form->teSearch, &press);
    }
    std::unique_ptr<TEmailCimKeresoForm, TFormDeleter> form;
    int opens = 0;
};

TEST_F(EmailCimKeresoTest, FindsContactsAndUsersByNameOrAddress)
{
    struct Case {
        const char* text;
        QStringList emails;
    } cases[] = {
        {"", {}},
        {"toth", {"anna.toth@alfa.hu"}},                     // part of the address only
        {"TÓTH", {"anna.toth@alfa.hu"}},                     // name, any case
        {"nyomda.hu", {"admin@nyomda.hu", "eva.nagy@nyomda.hu", "p.kiss@nyomda.hu"}},
        {"\" <g", {"gabor@beta.hu"}},                        // across name and address
        {"cím nélküli", {}},                                 // a contact without an address
        {"%", {}},                                           // wildcards are plain characters
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Search(QString::fromUtf8(c.text));
        EXPECT_EQ(Emails(), c.emails);
    }
    Search(QStringLiteral("eva.nagy"));
    ASSERT_EQ(form->EmailCimek->RecordCount(), 1);
    // A user of the system is not a partner's contact: the partner code is -1 and the partner name
    // is empty.
    EXPECT_EQ(form->EmailCimek->FieldByName("code")->AsInteger(), -1);
    EXPECT_EQ(form->EmailCimek->FieldByName("partnernev")->AsString(), QString());
    EXPECT_EQ(form->gvNevek->FindPanel().SearchText(), "eva.nagy");
}

TEST_F(EmailCimKeresoTest, OneQueryPerTypingPause)
{
    for (const char* prefix : {"a", "an", "ann", "anna"}) {
        form->teSearch->setText(QString::fromLatin1(prefix));
        // Events are handled between the keystrokes so that a timer already due could fire. Each
        // new text has to restart the pause, which leaves opens at 0 after all four.
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(opens, 0);
    EXPECT_TRUE(form->SearchTimer->isActive());
    ASSERT_TRUE(mailtest::WaitFor([this] { return opens > 0; }));
    EXPECT_FALSE(form->SearchTimer->isActive());
    // One more round of events lets a surplus second query show itself before the count is
    // checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(opens, 1);
    EXPECT_EQ(Emails(), QStringList{"anna.toth@alfa.hu"});
}

TEST_F(EmailCimKeresoTest, HundredHitsShowTheLabel)
{
    // 99 hits stay one below the cut, so the label must still be hidden.
    Db().Exec("INSERT INTO nev (partner, nev, email) SELECT 11, 'Tömeg ' || i, 'tomeg' || i || '@beta.hu' "
              "FROM generate_series(1, 99) i");
    Search(QStringLiteral("tomeg"));
    EXPECT_EQ(form->EmailCimek->RecordCount(), 99);
    // isVisibleTo tells whether the label would show if the form were shown, so it works with a
    // form that is not on screen.
    EXPECT_FALSE(form->lcmax100->isVisibleTo(form.get()));
    // Another 50 rows make 149 matches, of which the query returns 100.
    Db().Exec("INSERT INTO nev (partner, nev, email) SELECT 11, 'Tömeg x' || i, 'tomegx' || i || '@beta.hu' "
              "FROM generate_series(1, 50) i");
    Search(QStringLiteral("tomeg1"));   // another text, so the query is read again
    Search(QStringLiteral("tomeg"));
    EXPECT_EQ(form->EmailCimek->RecordCount(), 100);
    EXPECT_TRUE(form->lcmax100->isVisibleTo(form.get()));
    // The bulk rows are removed by key; contacts the other tests use, such as 20 and 22, lie below
    // the limit.
    Db().Exec("DELETE FROM nev WHERE kod > 100");
}

TEST_F(EmailCimKeresoTest, ArrowsMoveTheGridEscapeClears)
{
    Search(QStringLiteral("nyomda.hu"));
    TcxGridTableController* c = form->gvNevek->Controller();
    c->SetFocusedRowIndex(0);
    Key(Qt::Key_Down);
    EXPECT_EQ(c->FocusedRowIndex(), 1);
    Key(Qt::Key_Up);
    // The second Up is pressed on row 0 and must stay there instead of leaving the grid.
    Key(Qt::Key_Up);
    EXPECT_EQ(c->FocusedRowIndex(), 0);
    Key(Qt::Key_Escape);
    EXPECT_EQ(form->teSearch->text(), QString());
    // Checked without waiting: Escape itself has to close the dataset and leave no search pending.
    EXPECT_FALSE(form->EmailCimek->Active());
    EXPECT_FALSE(form->SearchTimer->isActive());
}

TEST_F(EmailCimKeresoTest, OkReturnsTheFocusedEntry)
{
    QString text = QStringLiteral("régi");
    TDialogScript script;
    script.ExpectForm("TEmailCimKeresoForm", [](TForm* f) {
        auto* k = static_cast<TEmailCimKeresoForm*>(f);
        k->teSearch->setText(QStringLiteral("anna"));
        // Calling the timer's handler directly skips the pause, so the rows are there before one
        // is focused.
        k->SearchTimerTimer();
        k->gvNevek->Controller()->SetFocusedRowIndex(0);
        k->btnOK->click();
        return k->ModalResult();
    });
    ASSERT_TRUE(EmailCimKereso::EmailCimKereses(text));
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    // The entry begins with a blank, then the name in quotes and the address in angle brackets.
    EXPECT_EQ(text, " \"Tóth Anna\" <anna.toth@alfa.hu>");

    // OK without a row gives an empty entry.
    script.ExpectForm("TEmailCimKeresoForm", "btnOK");
    ASSERT_TRUE(EmailCimKereso::EmailCimKereses(text));
    EXPECT_EQ(text, QString());
    script.ExpectForm("TEmailCimKeresoForm", "btnMegsem");
    // After a cancel the caller's text must be left as it was.
    text = QStringLiteral("marad");
    EXPECT_FALSE(EmailCimKereso::EmailCimKereses(text));
    EXPECT_EQ(text, "marad");
}

TEST_F(EmailCimKeresoTest, PartnerRegisterStartsOnTheRowAndChecksTheAddress)
{
    int startPartner = 0, startContact = 0, answer = 0;
    // This stands in for the partner register: it notes the partner and contact it was started on
    // and hands back answer as the chosen contact.
    PartnerHooks.PartnerKapcsolattartoValasztasProc = [&](int& p, int& k) {
        startPartner = p;
        startContact = k;
        k = answer;
        return true;
    };
    Search(QStringLiteral("eva.nagy"));
    form->gvNevek->Controller()->SetFocusedRowIndex(0);
    answer = 21;   // a contact without an address
    TDialogScript script;
    // The message has to be announced before the click, because it opens and closes inside
    // btnPartnerekClick.
    script.Expect("Hiányzó e-mail cím!", "OK");
    form->btnPartnerekClick();
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    EXPECT_EQ(startPartner, -1);   // a user of the system has no partner
    EXPECT_EQ(startContact, 3);
    EXPECT_EQ(form->fEmail, QString());

    Search(QStringLiteral("gabor"));
    form->gvNevek->Controller()->SetFocusedRowIndex(0);
    // The register starts on the focused row (partner 11, contact 22), but the entry is made from
    // the contact it returns, here 20.
    answer = 20;
    form->btnPartnerekClick();
    EXPECT_EQ(startPartner, 11);
    EXPECT_EQ(startContact, 22);
    EXPECT_EQ(form->fEmail, " \"Tóth Anna\" <anna.toth@alfa.hu>");
}

}  // namespace

}  // namespace test_emailcimkereso
