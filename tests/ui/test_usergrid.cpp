// The user picker, its shared drop-down and the memo popup; a picture of
// an open lookup combo.
#include "tests/ui/combofixture.h"

#include "platform/db/datasource.h"
#include "platform/gui/datasetmodel.h"
#include "ui/cxdbsablonmemo.h"
#include "ui/tervixcimkecombo.h"
#include "ui/tervixpopupusergrid.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QTableView>

#include <gtest/gtest.h>

#include <memory>

namespace test_usergrid {

using namespace combotest;

namespace {

// Sends a press and a release for each character straight to the target, without regard to focus.
// Qt's codes for Latin letters are those of the capitals, so "b" goes out with the key code of B
// and the text "b".
void Type(QWidget* target, const QString& text)
{
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, c.toUpper().unicode(), Qt::NoModifier, QString(c));
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, c.toUpper().unicode(), Qt::NoModifier, QString(c));
        QApplication::sendEvent(target, &release);
    }
}

// For keys without text, such as Return. Just the press is sent.
void Press(QWidget* target, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
}

// Gives each test the open user list and the shared drop-down form. The form isn't freed here, so
// TearDown has to put back whatever a test may have changed on it.
class UserPicker : public ComboDb {
protected:
    void SetUp() override
    {
        users.reset(CreateTervixQuery(nullptr, "select kod, nev from felhasznalo"));
        users->Open();
        // The pickers read names through this static pointer, which doesn't own the query; users
        // does.
        TervixPopupUserGrid::LookupDataSet = users.get();
        form = TervixPopupUserGrid::PopupForm();
    }
    void TearDown() override
    {
        // Cleared before the query is freed with the fixture, so that nothing is left pointing at
        // it.
        TervixPopupUserGrid::LookupDataSet = nullptr;
        TervixPopupUserGrid::AktUserKey.clear();
        form->ListakBezarasa();
        // The filters belong to the shared form, so the choice of one test would otherwise carry
        // over into the next.
        form->cbCsakAktiv->setChecked(true);
        form->luCsoportCombo->SetEditValue(0);
    }
    QStringList Names() const { return Column(form->User, "nev"); }
    std::unique_ptr<TTervixQuery> users;
    TTervixPopupUserGridForm* form = nullptr;
};

TEST_F(UserPicker, RowsByGroupAndActiveFlag)
{
    TTervixPopupUserGrid picker;
    picker.SetActive(true);
    ASSERT_TRUE(picker.Active());
    // The key -1 stands for everybody, and the group list starts there.
    EXPECT_EQ(form->luCsoportCombo->EditValue().toInt(), -1);
    EXPECT_EQ(form->luCsoportCombo->Text(), "*** Mindenki ***");
    EXPECT_EQ(Column(form->Csoport, "nev").size(), 3);

    struct Case {
        const char* name;
        int group;
        bool active;
        QStringList names;
    };
    const Case cases[] = {
        {"everybody", -1, false, {"Abai Dóra", "Antal Ádám", "Balogh Bea", "Csonka Csaba"}},
        {"everybody active", -1, true, {"Abai Dóra", "Antal Ádám", "Balogh Bea"}},
        {"one group", 1, false, {"Antal Ádám", "Csonka Csaba"}},
        {"one group, active", 1, true, {"Antal Ádám"}},
        {"the other group", 2, true, {"Abai Dóra"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Picks by record number, as a choice from the list would, so that the form's own change
        // handling runs the new query.
        form->luCsoportCombo->PickRecord(form->luCsoportCombo->RecNoOfKey(c.group));
        // A click toggles the box, so it is made just when the state has to change. Unlike setting
        // the state, it also goes the way of a user's click.
        if (form->cbCsakAktiv->isChecked() != c.active)
            form->cbCsakAktiv->click();
        EXPECT_EQ(Names(), c.names);
        const QString sql = form->User->SQL()->Text();
        // The join is in the SQL just when a real group is chosen; for -1 it must be absent, since
        // no group has that key. The flag adds its condition independently of this.
        EXPECT_EQ(sql.contains("inner join csopuser on csopuser.userkod=u.kod\nand csoport=:csoport"), c.group != -1);
        EXPECT_EQ(sql.contains("where torol=False"), c.active);
        EXPECT_TRUE(sql.endsWith("order by nev"));
    }
    picker.SetActive(false);
    EXPECT_FALSE(picker.Active());
    EXPECT_FALSE(form->Csoport->Active());
}

TEST_F(UserPicker, KeyValueShowsTheNameAndRaisesTheEventOnlyOnChange)
{
    TTervixPopupUserGrid picker;
    int changes = 0;
    // Adds 1 when the sender is this picker and 0 otherwise, so an event with the wrong sender
    // would show up as a missing count.
    picker.Properties()->OnKeyValueChange = [&](QObject* s) { changes += s == &picker; };
    picker.SetKeyValue("2");
    EXPECT_EQ(picker.Text(), "Balogh Bea");
    picker.SetKeyValue("2");
    EXPECT_EQ(changes, 1);
    // An unknown key is accepted: the name is empty, but the value did change from 2 to 99, so the
    // event comes a second time.
    picker.SetKeyValue("99");
    EXPECT_EQ(picker.Text(), "");
    EXPECT_EQ(changes, 2);

    // Set before the picker is created, because a new picker takes this key as its starting value.
    TervixPopupUserGrid::AktUserKey = "4";
    TTervixPopupUserGrid mine;
    EXPECT_EQ(mine.Properties()->DefaultKeyValue(), "4");
    EXPECT_EQ(mine.KeyValue(), "4") << "the current user by default";
    EXPECT_EQ(mine.Text(), "Abai Dóra");
}

TEST_F(UserPicker, TypingOpensThePopupAndIncrementalSearchPicks)
{
    QWidget host;
    auto* picker = new TTervixPopupUserGrid(&host);
    host.resize(300, 40);
    host.show();
    // The first letter only opens the popup; it is not entered and not passed on to the search.
    Type(picker->InnerControl(), "b");
    ASSERT_TRUE(picker->DroppedDown()) << "a letter opens the popup";
    EXPECT_EQ(picker->Text(), "") << "and enters nothing";
    EXPECT_TRUE(form->cxGrid1DBTableView1->isEnabled());

    QTableView* grid = form->cxGrid1DBTableView1;
    // The search narrows with each letter: "a" alone would also fit Abai Dóra, while "an" leads to
    // Antal Ádám.
    Type(grid, "an");
    EXPECT_EQ(grid->currentIndex().data().toString(), "Antal Ádám");
    Press(grid, Qt::Key_Return);
    EXPECT_FALSE(picker->DroppedDown());
    EXPECT_EQ(picker->KeyValue(), "1");
    EXPECT_EQ(picker->Text(), "Antal Ádám");

    picker->DropDown();
    EXPECT_EQ(grid->currentIndex().data().toString(), "Antal Ádám") << "the chosen user is located";
    // The button chooses the current user, whoever is selected in the grid, so the result changes
    // from Antal Ádám to key 2, Balogh Bea.
    TervixPopupUserGrid::AktUserKey = "2";
    form->cxButton1->click();
    EXPECT_FALSE(picker->DroppedDown());
    EXPECT_EQ(picker->Text(), "Balogh Bea");
}

TEST_F(UserPicker, DataAwarePickerWritesTheFieldAndClearsToZero)
{
    std::unique_ptr<TTervixQuery> rendeles(CreateTervixQuery(nullptr, "select * from t_rendeles order by kod", true, "kod"));
    TDataSource ds;
    ds.SetDataSet(rendeles.get());
    TTervixDBPopupUserGrid picker;
    picker.DataBinding()->SetDataSource(&ds);
    picker.DataBinding()->SetDataField("userkod");
    // For a bound picker this opens the dataset behind the field, but not the lists of the popup.
    // Until those are open the picker shows the field's value and doesn't write to it.
    picker.SetActive(true);
    EXPECT_TRUE(rendeles->Active());
    EXPECT_FALSE(picker.Active()) << "the lists are still closed";
    picker.SetKeyValue("4");
    EXPECT_EQ(rendeles->State(), dsBrowse) << "an inactive picker writes nothing";

    EXPECT_EQ(picker.Text(), "Balogh Bea");
    EXPECT_EQ(picker.KeyValue(), "2");
    // Opening the lists makes the picker active, and from here a new key goes into the field.
    form->ListakMegnyitasa(&picker);
    ASSERT_TRUE(picker.Active());
    picker.SetKeyValue("4");
    EXPECT_EQ(rendeles->FieldByName("userkod")->AsInteger(), 4);
    EXPECT_EQ(picker.Text(), "Abai Dóra");
    rendeles->Post();
    // Read back through a separate query, so the value is known to be in the database and not just
    // in the dataset.
    EXPECT_EQ(Db().QueryValue("select userkod from t_rendeles where kod=1"), "4");

    picker.SetTorlesGomb(true);
    // The clear button is the last one. It writes 0 rather than null, which is why both checks
    // follow.
    picker.ClickButton(picker.ButtonCount() - 1);
    EXPECT_FALSE(rendeles->FieldByName("userkod")->IsNull());
    EXPECT_EQ(rendeles->FieldByName("userkod")->AsInteger(), 0);
    // Drops the 0 before moving on, so that Next doesn't have to deal with an unsaved edit.
    rendeles->Cancel();
    rendeles->Next();
    EXPECT_EQ(picker.Text(), "Csonka Csaba") << "follows the record";
}

TEST_F(UserPicker, MemoPopupIsNeverNarrowerThan200Pixels)
{
    QWidget host;
    auto* memo = new TTervixPopupMemoField(&host);
    // The field is narrower than the limit, so a popup that simply took its width would be 120
    // pixels wide and fail.
    memo->resize(120, 24);
    host.show();
    memo->DropDown();
    ASSERT_TRUE(memo->DroppedDown());
    EXPECT_GE(memo->Memo()->width(), 200);
    EXPECT_GE(memo->PopupWindow()->width(), 200);
    memo->CloseUp();
}

TEST_F(UserPicker, MemoPopupTemplateButtonUsesTheTemplateHookAndClearEmptiesTheField)
{
    std::unique_ptr<TTervixQuery> rendeles(CreateTervixQuery(nullptr, "select * from t_rendeles order by kod", true, "kod"));
    // The template key is made of the dataset's name in lower case and the field, "rendeles.me",
    // so the query needs a name.
    rendeles->SetName("Rendeles");
    rendeles->Open();
    TDataSource ds;
    ds.SetDataSet(rendeles.get());
    TTervixPopupMemoField memo;
    memo.DataBinding()->SetDataSource(&ds);
    memo.DataBinding()->SetDataField("me");
    memo.Cimke = "Mértékegység";
    EXPECT_EQ(memo.Text(), "db");
    QStringList seen;
    // The hook is global and refers to locals of this test, so it is unassigned right after the
    // click.
    cxDBSablonMemo::SablonSzovegProc = [&](TDataSet* d, const QString& f, const QString& k, const QString& c,
                                           const QString& t) { seen << (d == rendeles.get() ? "ds" : "?") << f << k << c << t; };
    memo.ClickButton(1);
    cxDBSablonMemo::SablonSzovegProc = nullptr;
    EXPECT_EQ(seen, (QStringList{"ds", "me", "rendeles.me", "Mértékegység", "db"}));
    // Clearing puts the record into edit and sets the field to null, where the user picker writes
    // 0.
    memo.ClickButton(2);
    EXPECT_EQ(rendeles->State(), dsEdit);
    EXPECT_TRUE(rendeles->FieldByName("me")->IsNull());
    EXPECT_EQ(memo.Text(), "");
    rendeles->Cancel();
}

TEST_F(UserPicker, PictureOfAnOpenLookupCombo)
{
    QWidget host;
    host.resize(320, 40);
    auto* combo = new TcxCimkeComboBox(&host);
    combo->setGeometry(10, 8, 300, 24);
    combo->SetCimkeTabla("t_cimke");
    combo->SetTorlesGomb(true);
    combo->RefreshList();
    host.show();
    combo->DropDown();
    ASSERT_TRUE(combo->DroppedDown());
    // Lets the popup lay itself out and paint before its picture is taken.
    QApplication::processEvents();
    // The popup is a window of its own and not in the host's picture, so the two are grabbed apart
    // and joined below.
    const QPixmap top = host.grab();
    const QPixmap list = combo->PopupWindow()->grab();
    // The list is drawn 10 pixels in, under the combo's left edge, so its width counts with 10
    // more: a list of 300 needs 310, and a host of 320 decides.
    QImage shot(qMax(top.width(), list.width() + 10), top.height() + list.height(), QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so it is filled before anything is drawn on it.
    shot.fill(Qt::white);
    QPainter p(&shot);
    p.drawPixmap(0, 0, top);
    p.drawPixmap(10, top.height(), list);
    // The painter has to finish before the image is saved.
    p.end();
    const QString path = QCoreApplication::applicationDirPath() + "/screenshots/lookup_combo_open.png";
    QDir().mkpath(QFileInfo(path).path());
    ASSERT_TRUE(shot.save(path));
    EXPECT_GT(list.height(), 3 * combo->height()) << "the list shows its rows";
    combo->CloseUp();
}

}  // namespace

}  // namespace test_usergrid
