// The value dialog driven offscreen through the dialog hook: each kind of
// editor, the checks with their messages, the period presets as a table of
// dates, and a PNG of the dialog under the build folder.
#include "platform/core/variants.h"
#include "platform/db/clientdataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"
#include "platform/gui/dialogs.h"
#include "ui/cxdbsablonmemo.h"
#include "ui/frmgetvalue.h"
#include "tests/support/qtprinters.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

namespace test_frmgetvalue {

using namespace frmGetValue;

namespace {

// Class name that the scripts in this file pass to ExpectForm. The handlers then cast the form
// they are given to this class.
const QString Form = QStringLiteral("Tfrm_GetValue");

// Gives null for a form of another class. The handlers dereference the result unchecked, so they
// rely on the script having matched the form by name first.
Tfrm_GetValue* Dlg(TForm* f) { return qobject_cast<Tfrm_GetValue*>(f); }

// Presses OK and returns what the dialog reached.
TModalResult Ok(Tfrm_GetValue* d)
{
    // The click runs the checks synchronously. If one fails, its message box opens and is answered
    // by the script before click() returns, and the result stays mrNone. One handler can therefore
    // press OK several times, correcting the input in between.
    d->b_OK->click();
    return d->ModalResult();
}

// Midnight leaves the TDateTime without a fraction, so a result can be compared exactly with
// EXPECT_EQ and also shows that no time of day slipped in.
TDateTime Day(int y, int m, int d) { return QDateTimeToDateTime(QDateTime(QDate(y, m, d), QTime(0, 0))); }

}  // namespace

// Calls the date arithmetic directly with a given "today", so neither a dialog nor the system
// clock is involved. The rows sit on the edges where such arithmetic breaks: month ends, the year
// change, leap years and the first and last day of a week.
TEST(ValueDialog, PeriodPresets)
{
    // Both ends of a range are inclusive. Weeks run from Monday to Sunday, so Sunday 2025-01-05
    // belongs to the week that began on 2024-12-30. Going back a quarter may change the year: from
    // 2025-02-03 it yields 2024-10-01 to 2024-12-31.
    struct {
        const char* name;
        TIdoszak kind;
        QDate today, from, to;
    } cases[] = {
        {"current quarter on March 31", idAktualisNegyedev, {2025, 3, 31}, {2025, 1, 1}, {2025, 3, 31}},
        {"current quarter on April 1", idAktualisNegyedev, {2025, 4, 1}, {2025, 4, 1}, {2025, 6, 30}},
        {"current quarter on December 31", idAktualisNegyedev, {2025, 12, 31}, {2025, 10, 1}, {2025, 12, 31}},
        {"previous quarter in May", idElozoNegyedev, {2025, 5, 14}, {2025, 1, 1}, {2025, 3, 31}},
        {"previous quarter in February", idElozoNegyedev, {2025, 2, 3}, {2024, 10, 1}, {2024, 12, 31}},
        {"next quarter in November", idKovetkezoNegyedev, {2025, 11, 20}, {2026, 1, 1}, {2026, 3, 31}},
        {"next quarter in August", idKovetkezoNegyedev, {2025, 8, 1}, {2025, 10, 1}, {2025, 12, 31}},
        {"previous month in January", idElozoHonap, {2025, 1, 15}, {2024, 12, 1}, {2024, 12, 31}},
        {"previous month in March of a leap year", idElozoHonap, {2024, 3, 10}, {2024, 2, 1}, {2024, 2, 29}},
        {"current month February", idAktualisHonap, {2025, 2, 10}, {2025, 2, 1}, {2025, 2, 28}},
        {"current month February of a leap year", idAktualisHonap, {2024, 2, 10}, {2024, 2, 1}, {2024, 2, 29}},
        {"current month February 2000", idAktualisHonap, {2000, 2, 29}, {2000, 2, 1}, {2000, 2, 29}},
        {"current month February 1900 is no leap year", idAktualisHonap, {1900, 2, 1}, {1900, 2, 1}, {1900, 2, 28}},
        {"next month in December", idKovetkezoHonap, {2025, 12, 31}, {2026, 1, 1}, {2026, 1, 31}},
        {"next month in January of a leap year", idKovetkezoHonap, {2028, 1, 31}, {2028, 2, 1}, {2028, 2, 29}},
        {"current week on a Sunday", idAktualisHet, {2025, 1, 5}, {2024, 12, 30}, {2025, 1, 5}},
        {"current week on a Monday", idAktualisHet, {2025, 1, 6}, {2025, 1, 6}, {2025, 1, 12}},
        {"previous week over the year end", idElozoHet, {2025, 1, 2}, {2024, 12, 23}, {2024, 12, 29}},
        {"next week over the year end", idKovetkezoHet, {2025, 12, 29}, {2026, 1, 5}, {2026, 1, 11}},
    };
    for (const auto& c : cases) {
        // All rows share the same two checks, so without the name in the trace a failure would not
        // tell which row it came from.
        SCOPED_TRACE(c.name);
        // Default-constructed dates are invalid, so a preset that leaves them unset fails against
        // the table instead of passing by chance.
        QDate from, to;
        IdoszakDatumok(c.kind, c.today, from, to);
        EXPECT_EQ(from, c.from);
        EXPECT_EQ(to, c.to);
    }
}

// Follows a preset from the popup menu through the two date editors and OK back into the caller's
// variables, which the table test above does not touch.
TEST(ValueDialog, PeriodMenuFillsTheRange)
{
    // Both ends start on a day outside the expected month, so the final checks can only pass if
    // the menu really replaced them.
    TDateTime from = Day(2025, 1, 1), to = Day(2025, 1, 1);
    TDialogScript script;
    script.ExpectForm(Form, [](TForm* f) {
        Tfrm_GetValue* d = Dlg(f);
        EXPECT_TRUE(d->laybtnIntervalDateButton->isVisibleTo(d));
        // Has to be set before the menu item is triggered, since the preset counts from this day.
        // February 2024 is in a leap year, hence the 29th as the expected end.
        d->TodayProvider = [] { return QDate(2024, 2, 14); };
        const QList<QAction*> acts = d->pmIdoszak->actions();
        // Separators count as actions too. With them at 3 and 7, the presets occupy indexes 0 to
        // 2, 4 to 6 and 8 to 10, and inserting an entry shifts the indexes used here.
        EXPECT_EQ(acts.size(), 11);
        EXPECT_TRUE(acts[3]->isSeparator());
        EXPECT_TRUE(acts[7]->isSeparator());
        EXPECT_EQ(acts[6]->text(), QStringLiteral("Előző negyedév"));
        acts[1]->trigger();   // Aktuális hónap
        return Ok(d);
    });
    // The two empty variants stand for no lower and no upper limit. The closing true makes the
    // preset button visible; DatesAndRange leaves it out and finds the button hidden.
    ASSERT_TRUE(GetDateInterval(QStringLiteral("Időszak"), QStringLiteral("Adja meg:"), from, to, QVariant(),
                                QVariant(), true));
    EXPECT_EQ(from, Day(2024, 2, 1));
    EXPECT_EQ(to, Day(2024, 2, 29));
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
}

TEST(ValueDialog, TextKindsAndEmptyCheck)
{
    // The first two blocks share this variable and change it in turn: "régi", "Kovács", empty,
    // "marad". Moving a block changes what the next dialog starts with.
    QString v = QStringLiteral("régi");
    {
        // The script is filled before the call because the dialog function blocks until its window
        // closes. Entries are listed in the order the windows open, so the form comes before the
        // message that appears on top of it.
        TDialogScript script;
        script.ExpectForm(Form, [](TForm* f) {
            Tfrm_GetValue* d = Dlg(f);
            EXPECT_EQ(d->windowTitle(), QStringLiteral("Név"));
            EXPECT_EQ(d->cxLabel1->text(), QStringLiteral("Adja meg a nevet:"));
            EXPECT_TRUE(d->p_str->isVisibleTo(d));
            EXPECT_FALSE(d->p_memo->isVisibleTo(d));
            EXPECT_EQ(d->e_str->Text(), QStringLiteral("régi"));
            // The arguments 10, true, false of the call below show up here as the length limit and
            // the hidden input, and further down as the refusal of blank text.
            EXPECT_EQ(d->e_str->LineEdit()->echoMode(), QLineEdit::Password);
            EXPECT_EQ(d->e_str->MaxLength(), 10);
            // Three blanks count as empty because the text is trimmed before the check. The same
            // trimming turns the second input, "  Kovács  ", into "Kovács".
            d->e_str->SetEditingText(QStringLiteral("   "));
            EXPECT_EQ(Ok(d), mrNone);   // the message comes in between
            d->e_str->SetEditingText(QStringLiteral("  Kovács  "));
            return Ok(d);
        });
        script.Expect(QStringLiteral("Az érték nem lehet üres!"), QStringLiteral("OK"));
        ASSERT_TRUE(GetStringValue(QStringLiteral("Név"), QStringLiteral("Adja meg a nevet:"), v, 10, true, false));
        EXPECT_EQ(v, QStringLiteral("Kovács"));
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
    {
        // blanks allowed: returned as the empty text; cancel leaves the variable alone
        TDialogScript script;
        script.ExpectForm(Form, [](TForm* f) {
            Dlg(f)->e_str->SetEditingText(QStringLiteral("   "));
            return Ok(Dlg(f));
        });
        // With a caption instead of a handler, the script presses that button itself. Here it is
        // the cancel button, so the second call returns false.
        script.ExpectForm(Form, QStringLiteral("Mégsem"));
        ASSERT_TRUE(GetStringValue(QStringLiteral("c"), QStringLiteral("p"), v, 0, false, true));
        // Qt treats a null and an empty QString as equal, so this check accepts either of them.
        EXPECT_EQ(v, QString());
        v = QStringLiteral("marad");
        EXPECT_FALSE(GetStringValue(QStringLiteral("c"), QStringLiteral("p"), v));
        EXPECT_EQ(v, QStringLiteral("marad"));
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
    {
        // bar code: Enter confirms at once; an empty scan shows the message
        TDialogScript script;
        // No OK click here: the key events go to the inner line edit as a scanner would send them,
        // digits first and then Return. The first Return meets an empty field, so the dialog must
        // stay open with mrNone and still accept the next scan.
        script.ExpectForm(Form, [](TForm* f) {
            Tfrm_GetValue* d = Dlg(f);
            QTest::keyClick(d->e_str->LineEdit(), Qt::Key_Return);
            EXPECT_EQ(d->ModalResult(), mrNone);
            QTest::keyClicks(d->e_str->LineEdit(), QStringLiteral("5991234567890"));
            QTest::keyClick(d->e_str->LineEdit(), Qt::Key_Return);
            return d->ModalResult();
        });
        script.Expect(QStringLiteral("Az érték nem lehet üres!"), QStringLiteral("OK"));
        QString code;
        ASSERT_TRUE(GetBarCodeValue(QStringLiteral("Vonalkód"), QStringLiteral("Olvassa be:"), code));
        EXPECT_EQ(code, QStringLiteral("5991234567890"));
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
    {
        TDialogScript script;
        script.ExpectForm(Form, [](TForm* f) {
            Tfrm_GetValue* d = Dlg(f);
            EXPECT_TRUE(d->m_memo->WordWrap() == false);
            // The CR LF in the incoming text splits it into two lines, with no stray carriage
            // return left at the end of "egy".
            EXPECT_EQ(d->m_memo->Lines(), (QStringList{QStringLiteral("egy"), QStringLiteral("kettő")}));
            // Covers trimming and line ends together. The outer blanks and empty lines go, the
            // inner line feed stays and is returned as CR LF, so the caller gets
            // "első\r\nmásodik".
            d->m_memo->SetEditingText(QStringLiteral("\n első\nmásodik  \n\n"));
            return Ok(d);
        });
        QString memo = QStringLiteral("egy\r\nkettő");
        ASSERT_TRUE(GetMemoValue(QStringLiteral("Memo"), QStringLiteral("Szöveg:"), memo, false, 100, false));
        EXPECT_EQ(memo, QStringLiteral("első\r\nmásodik"));
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
}

TEST(ValueDialog, NumbersAndLimits)
{
    // A limit may be an unset variant or Null(), and both mean that side is open. Limits are
    // inclusive: with 5 and 10, the values 5 and 10 pass while 4 is refused.
    struct {
        const char* name;
        int typed;
        bool zeroAllowed;
        QVariant min, max;
        const char* message;   // nullptr: passes
    } cases[] = {
        {"zero refused", 0, false, QVariant(), QVariant(), "Az érték nem lehet 0!"},
        {"zero allowed", 0, true, QVariant(), QVariant(), nullptr},
        {"below the minimum", 4, false, 5, 10, "Az érték kisebb a minimumnál!"},
        {"at the minimum", 5, false, 5, 10, nullptr},
        {"at the maximum", 10, false, 5, 10, nullptr},
        {"above the maximum", 11, false, QVariant(), 10, "Az érték nagyobb a maximumnál!"},
        {"null limits impose nothing", -1000, false, Null(), Null(), nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A value that no row types in, so an untouched variable can be told from one that was
        // written.
        double v = 1;
        TDialogScript script;
        script.ExpectForm(Form, [&](TForm* f) {
            Tfrm_GetValue* d = Dlg(f);
            d->ce_float->SetEditingText(QString::number(c.typed));
            const TModalResult r = Ok(d);
            // After a refusal the result is mrNone, which would not close the dialog. The handler
            // turns it into a cancel, so the call returns false and v keeps its 1.
            return r == mrOk ? r : TModalResult(mrCancel);
        });
        // Only a refused row announces a message box. A passing row opens none, so its script
        // holds the form alone.
        if (c.message)
            script.Expect(QString::fromUtf8(c.message), QStringLiteral("OK"));
        const bool ok = GetFloatValue(QStringLiteral("Szám"), QStringLiteral("Érték:"), v, c.zeroAllowed, c.min, c.max);
        EXPECT_EQ(ok, c.message == nullptr);
        EXPECT_DOUBLE_EQ(v, ok ? c.typed : 1.0);
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }

    // One script serves the three calls below. The handlers are used up in the order of those
    // calls: integer, number with note, currency.
    TDialogScript script;
    script.ExpectForm(Form, [](TForm* f) {
        Tfrm_GetValue* d = Dlg(f);
        EXPECT_EQ(d->spe_int->Value(), 7);
        // The lower limit is also handed to the spin box, not just checked on OK. The upper limit
        // is Null() here.
        EXPECT_EQ(d->spe_int->SpinBox()->minimum(), 2);
        d->spe_int->SetEditingText(QStringLiteral("12"));
        return Ok(d);
    });
    script.ExpectForm(Form, [](TForm* f) {
        Tfrm_GetValue* d = Dlg(f);
        EXPECT_TRUE(d->layMegjegyzes->isVisibleTo(d));
        EXPECT_DOUBLE_EQ(d->ce_float->Value(), 1234.5);
        // Display uses grouping, a decimal comma and two decimals. Input is read with the same
        // comma, so "2,25" below comes back as 2.25.
        EXPECT_EQ(d->ce_float->FormatValue(d->ce_float->EditValue(), false), QStringLiteral("1 234,50"));
        d->ce_float->SetEditingText(QStringLiteral("2,25"));
        // The note is returned with its outer blanks, unlike the text from GetStringValue, which
        // is trimmed.
        d->Megjegyzes->SetEditingText(QStringLiteral(" selejt "));
        return Ok(d);
    });
    script.ExpectForm(Form, [](TForm* f) {
        Tfrm_GetValue* d = Dlg(f);
        // The editor shows four decimals, so 12.34567 is rounded up to 12,3457.
        EXPECT_EQ(d->ce_edit->Text(), QStringLiteral("12,3457"));
        d->ce_edit->SetEditingText(QStringLiteral("0"));
        return Ok(d);   // zero is always accepted here
    });
    int i = 7;
    ASSERT_TRUE(GetIntegerValue(QStringLiteral("Darab"), QStringLiteral("Darab:"), i, false, 2, Null()));
    EXPECT_EQ(i, 12);
    double q = 1234.5;
    QString note = QStringLiteral("régi");
    ASSERT_TRUE(GetFloatValueWithNote(QStringLiteral("Mennyiség"), QStringLiteral("Menny.:"), q, note));
    EXPECT_DOUBLE_EQ(q, 2.25);
    EXPECT_EQ(note, QStringLiteral(" selejt "));
    double amount = 12.34567;
    ASSERT_TRUE(GetCurrencyValue(QStringLiteral("Összeg"), QStringLiteral("Ft:"), amount));
    EXPECT_DOUBLE_EQ(amount, 0);
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
}

TEST(ValueDialog, DatesAndRange)
{
    // The script is shared by the three dialogs of this test. Each block adds its own forms and
    // messages just before its call, and the final check covers them all.
    TDialogScript script;
    script.ExpectForm(Form, [](TForm* f) {
        Tfrm_GetValue* d = Dlg(f);
        // The display is a two-digit year, month, day and the short Hungarian weekday; 5 March
        // 2025 is a Wednesday.
        EXPECT_EQ(d->d_datum->Text(), QStringLiteral("25.03.05. Sze"));
        // A cleared date counts as zero, so the message is the one used for numbers and not the
        // one for empty text.
        d->d_datum->SetEditingText(QString());
        EXPECT_EQ(Ok(d), mrNone);
        // The clock is replaced before the button is pressed. Its 10:30 must not reach the result:
        // a date-only dialog returns midnight of 6 March.
        d->d_datum->NowProvider = [] { return QDateTime(QDate(2025, 3, 6), QTime(10, 30)); };
        d->d_datum->PressToday();
        return Ok(d);
    });
    script.Expect(QStringLiteral("Az érték nem lehet 0!"), QStringLiteral("OK"));
    TDateTime date = Day(2025, 3, 5) + 0.75;   // the time of day is dropped
    ASSERT_TRUE(GetDateValue(QStringLiteral("Dátum"), QStringLiteral("Dátum:"), date));
    EXPECT_EQ(date, Day(2025, 3, 6));

    script.ExpectForm(Form, [](TForm* f) {
        Tfrm_GetValue* d = Dlg(f);
        // The clock shows 10:30:45 but the expected result is 10:30:00, so the date and time
        // editor works to the minute and drops the seconds.
        d->DatumIdo->NowProvider = [] { return QDateTime(QDate(2025, 3, 6), QTime(10, 30, 45)); };
        d->DatumIdo->PressNow();
        return Ok(d);
    });
    TDateTime dt = 0;
    ASSERT_TRUE(GetDateTimeValue(QStringLiteral("Időpont"), QStringLiteral("Mikor:"), dt));
    EXPECT_EQ(DateTimeToQDateTime(dt), QDateTime(QDate(2025, 3, 6), QTime(10, 30)));

    // a single day passes; the end before the start fails; the start is checked first
    script.ExpectForm(Form, [](TForm* f) {
        Tfrm_GetValue* d = Dlg(f);
        EXPECT_FALSE(d->laybtnIntervalDateButton->isVisibleTo(d));
        // The start is still 10 January, so an end on the 9th triggers the message about the
        // reversed interval.
        d->d_vege->SetDate(QDate(2025, 1, 9));
        EXPECT_EQ(Ok(d), mrNone);
        // Both ends now break a limit: the start lies before 2025-01-01 and the end after
        // 2025-12-31. Just one message appears, the one about the minimum.
        d->d_kezd->SetDate(QDate(2024, 12, 1));
        d->d_vege->SetDate(QDate(2026, 1, 1));
        EXPECT_EQ(Ok(d), mrNone);
        d->d_kezd->SetDate(QDate(2025, 1, 10));
        d->d_vege->SetDate(QDate(2025, 1, 10));
        return Ok(d);
    });
    script.Expect(QStringLiteral("A dátumintervallum kezdete nem lehet később annak végénél!"), QStringLiteral("OK"));
    script.Expect(QStringLiteral("Az érték kisebb a minimumnál!"), QStringLiteral("OK"));
    TDateTime from = Day(2025, 1, 10), to = Day(2025, 1, 20);
    ASSERT_TRUE(GetDateInterval(QStringLiteral("Időszak"), QStringLiteral("Időszak:"), from, to, Day(2025, 1, 1),
                                Day(2025, 12, 31)));
    EXPECT_EQ(from, Day(2025, 1, 10));
    EXPECT_EQ(to, Day(2025, 1, 10));
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
}

TEST(ValueDialog, CombosYesNoAndCheckList)
{
    const QStringList items{QStringLiteral("db"), QStringLiteral("ív"), QStringLiteral("kg")};
    TDialogScript script;
    // With false as the last argument the combo takes free text: "tekercs" is not among the items
    // and is still returned.
    script.ExpectForm(Form, [](TForm* f) {
        Dlg(f)->cbCombo->SetEditingText(QStringLiteral("tekercs"));
        return Ok(Dlg(f));
    });
    script.ExpectForm(Form, [](TForm* f) {
        Tfrm_GetValue* d = Dlg(f);
        // The call passes index 3 while the three items have indexes 0 to 2. Since a choice is
        // required there, OK is refused until an item is picked.
        EXPECT_EQ(d->cbCombo->ItemIndex(), -1) << "an index beyond the items chooses nothing";
        EXPECT_EQ(Ok(d), mrNone);
        d->cbCombo->SetItemIndex(2);
        return Ok(d);
    });
    script.Expect(QStringLiteral("Muszáj kiválasztania egy tételt!"), QStringLiteral("OK"));
    // Answers the call with an empty item list. No choice is required, so OK passes, and the
    // incoming index 1 comes back as -1.
    script.ExpectForm(Form, [](TForm* f) { return Ok(Dlg(f)); });
    script.ExpectForm(Form, [](TForm* f) {
        Tfrm_GetValue* d = Dlg(f);
        EXPECT_TRUE(d->rb_igen->isChecked());
        d->rb_nem->click();
        return Ok(d);
    });
    script.ExpectForm(Form, [](TForm* f) {
        Tfrm_GetValue* d = Dlg(f);
        TcxCheckListBox* l = d->clb_ertekek;
        // The incoming id "7" is matched with the number of an entry and not with its position, so
        // the second entry, "hét", is the checked one.
        EXPECT_FALSE(l->Checked(0));
        EXPECT_TRUE(l->Checked(1));
        EXPECT_FALSE(l->Checked(2));
        // Removes the only check mark, and an empty selection is refused. The same dialog stays
        // open for the correction that follows.
        l->SetChecked(1, false);
        EXPECT_EQ(Ok(d), mrNone);
        l->SetChecked(0, true);
        l->SetChecked(1, true);
        return Ok(d);
    });
    script.Expect(QStringLiteral("A lista nem lehet üres!"), QStringLiteral("OK"));

    QString text = QStringLiteral("db");
    ASSERT_TRUE(GetComboValue(QStringLiteral("Me."), QStringLiteral("Egység:"), text, items, false));
    EXPECT_EQ(text, QStringLiteral("tekercs"));
    int index = 3;
    ASSERT_TRUE(GetComboItemIndex(QStringLiteral("Me."), QStringLiteral("Egység:"), index, items, true));
    EXPECT_EQ(index, 2);
    index = 1;
    ASSERT_TRUE(GetComboItemIndex(QStringLiteral("Me."), QStringLiteral("Egység:"), index, {}, false));
    EXPECT_EQ(index, -1);
    bool yes = true;
    ASSERT_TRUE(GetYesNoValue(QStringLiteral("Kérdés"), QStringLiteral("Igen?"), yes));
    EXPECT_FALSE(yes);
    QStringList ids{QStringLiteral("7")};
    ASSERT_TRUE(GetCheckListValues(QStringLiteral("Lista"), QStringLiteral("Válasszon:"),
                                   {{QStringLiteral("három"), 3}, {QStringLiteral("hét"), 7},
                                    {QStringLiteral("tizenkettő"), 12}},
                                   ids));
    // Ids come back as text in the order of the list, not in the order of checking or of the
    // caller's old list.
    EXPECT_EQ(ids, (QStringList{QStringLiteral("3"), QStringLiteral("7")}));
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
}

TEST(ValueDialog, LookupAndDbMemo)
{
    TClientDataSet ds;
    ds.FieldDefs().Add(QStringLiteral("kod"), ftInteger);
    ds.FieldDefs().Add(QStringLiteral("nev"), ftWideString, 80);
    ds.FieldDefs().Add(QStringLiteral("megj"), ftWideString, 10);
    ds.FieldDefs().Add(QStringLiteral("memo"), ftWideMemo);
    ds.CreateDataSet();
    // Gives keys 10, 20 and 30 for Partner 1 to 3. The megj field is left unset.
    for (int i = 1; i <= 3; ++i) {
        ds.Append();
        ds.FieldByName(QStringLiteral("kod"))->SetAsInteger(i * 10);
        ds.FieldByName(QStringLiteral("nev"))->SetAsString(QStringLiteral("Partner %1").arg(i));
        ds.FieldByName(QStringLiteral("memo"))->SetAsString(QStringLiteral("jegyzet"));
        ds.Post();
    }
    ds.Close();   // the dialog opens it
    TDataSource src;
    src.SetDataSet(&ds);

    TDialogScript script;
    script.ExpectForm(Form, [](TForm* f) {
        Tfrm_GetValue* d = Dlg(f);
        TcxLookupComboBox* lu = d->lu_lookup;
        // The clear button belongs to lookups that may be left empty. This call does not ask for
        // that, the second one does with its closing true.
        EXPECT_FALSE(d->b_lookup_clear->isVisibleTo(d));
        EXPECT_EQ(lu->Text(), QStringLiteral("Partner 2"));
        // The list has to be dropped down before its header is examined, because the visibility
        // check needs the popup on screen.
        lu->DropDown();
        EXPECT_TRUE(lu->Grid()->horizontalHeader()->isVisible());
        // The header translates screen position to model column. The displayed fields are a
        // selection from the data set, so position 0 need not be model column 0.
        const int nev = lu->Grid()->horizontalHeader()->logicalIndex(0);
        const int megj = lu->Grid()->horizontalHeader()->logicalIndex(1);
        EXPECT_EQ(lu->Grid()->model()->headerData(nev, Qt::Horizontal).toString(), QStringLiteral("Név"));
        // Two fields are listed but just one caption is given, so the second column has an empty
        // heading.
        EXPECT_EQ(lu->Grid()->model()->headerData(megj, Qt::Horizontal).toString(), QString());
        // The name field is defined with 80 characters, yet its column must stay within this
        // width.
        EXPECT_LE(lu->Grid()->columnWidth(nev), 192);
        lu->CloseUp();
        lu->SetEditValue(Null());
        EXPECT_EQ(Ok(d), mrNone);
        // Records are numbered from 1, so 3 is Partner 3 and the call returns its key, 30.
        lu->PickRecord(3);
        return Ok(d);
    });
    script.Expect(QStringLiteral("Az érték nem lehet üres!"), QStringLiteral("OK"));
    script.ExpectForm(Form, [](TForm* f) {
        Tfrm_GetValue* d = Dlg(f);
        EXPECT_TRUE(d->b_lookup_clear->isVisibleTo(d));
        d->lu_lookup->DropDown();
        EXPECT_FALSE(d->lu_lookup->Grid()->horizontalHeader()->isVisible()) << "no captions, no header";
        d->lu_lookup->CloseUp();
        // Clearing leaves the editor null, and OK accepts it in this call. The caller's key, 30
        // until then, becomes null.
        d->b_lookup_clear->click();
        return Ok(d);
    });
    QVariant key = 20;
    ASSERT_TRUE(GetLookupValue(QStringLiteral("Partner"), QStringLiteral("Válasszon:"), key, &src,
                               QStringLiteral("kod"), QStringLiteral("nev;megj"), QStringLiteral("Név")));
    EXPECT_EQ(key.toInt(), 30);
    ASSERT_TRUE(GetLookupValue(QStringLiteral("Partner"), QStringLiteral("Válasszon:"), key, &src,
                               QStringLiteral("kod"), QStringLiteral("nev"), QString(), true));
    EXPECT_TRUE(VarIsNull(key));

    // the memo edits the current record in place; the caller posts
    ds.First();
    QString hookKey;
    // The hook is global and captures a local by reference, so it must be reset before this test
    // ends. A later call would otherwise write to a dead variable.
    cxDBSablonMemo::SablonSzovegProc = [&](TDataSet*, const QString&, const QString& k, const QString&,
                                           const QString&) { hookKey = k; };
    // The key passed to the hook is built from this name and the field name in lower case: "Munka"
    // and "memo" give "munka.memo".
    ds.SetName(QStringLiteral("Munka"));
    script.ExpectForm(Form, [](TForm* f) {
        Tfrm_GetValue* d = Dlg(f);
        EXPECT_EQ(d->DBMemo->Text(), QStringLiteral("jegyzet"));
        d->DBMemo->SetEditingText(QStringLiteral("új jegyzet"));
        d->DBMemo->ClickButton(0);
        return Ok(d);
    });
    ASSERT_TRUE(EditDBMemoValue(QStringLiteral("Megjegyzés"), QStringLiteral("Szöveg:"), &ds, QStringLiteral("memo")));
    cxDBSablonMemo::SablonSzovegProc = nullptr;
    EXPECT_EQ(hookKey, QStringLiteral("munka.memo"));
    // OK leaves the record in edit state with the new text in the field. Until the Post below, the
    // change can still be cancelled by the caller.
    EXPECT_EQ(ds.State(), dsEdit);
    EXPECT_EQ(ds.FieldByName(QStringLiteral("memo"))->AsString(), QStringLiteral("új jegyzet"));
    ds.Post();
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
}

// Uses the memo control alone, without the dialog, to pin down which values its hook receives and
// how the key is formed.
TEST(ValueDialog, TemplateMemoKey)
{
    TClientDataSet ds;
    ds.SetName(QStringLiteral("Munka"));
    ds.FieldDefs().Add(QStringLiteral("memo2"), ftWideMemo);
    ds.CreateDataSet();
    TDataSource src;
    src.SetDataSet(&ds);
    TcxDBSablonMemo m;
    m.DataBinding()->SetDataSource(&src);
    m.DataBinding()->SetDataField(QStringLiteral("memo2"));
    EXPECT_EQ(m.Button(0)->Hint(), QStringLiteral("Sablonok"));
    m.DblClick();   // no hook: nothing happens
    QStringList calls;
    cxDBSablonMemo::SablonSzovegProc = [&](TDataSet* d, const QString& field, const QString& key,
                                           const QString& cimke, const QString&) {
        // The data set, field, key and label are joined into one string for each call, so the
        // final comparison covers the arguments, the number of calls and their order.
        calls << QStringLiteral("%1|%2|%3|%4").arg(d ? d->Name() : QString(), field, key, cimke);
    };
    // An explicit table name forms the key. Once it is cleared below, the lower-cased data set
    // name takes its place, so both calls give "munka.memo2".
    m.SetTablanev(QStringLiteral("munka"));
    m.DBMemo1DblClick(&m);
    m.SetTablanev(QString());
    // The label reaches the hook unchanged. It was empty in the first call, which is why that
    // expected string ends with a bar.
    m.SetCimke(QStringLiteral("Megjegyzés"));
    m.ClickButton(0);
    cxDBSablonMemo::SablonSzovegProc = nullptr;
    EXPECT_EQ(calls, (QStringList{QStringLiteral("Munka|memo2|munka.memo2|"),
                                  QStringLiteral("Munka|memo2|munka.memo2|Megjegyzés")}));
}

TEST(ValueDialog, PngGrab)
{
    const QString path = QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots/value_dialog.png");
    // Saving an image does not create folders, so a missing one would make save() fail.
    QDir().mkpath(QFileInfo(path).path());
    // Without this, a picture left from an earlier run would satisfy the checks at the end even if
    // nothing was saved now.
    QFile::remove(path);
    TDialogScript script;
    script.ExpectForm(Form, [&](TForm* f) {
        Tfrm_GetValue* d = Dlg(f);
        d->d_kezd->SetDate(QDate(2025, 4, 1));
        d->d_vege->SetDate(QDate(2025, 6, 30));
        EXPECT_EQ(d->WindowState(), wsNormal);
        // The form holds panels for many kinds of editor, so this bound catches a window that has
        // not shrunk to the one in use.
        EXPECT_LT(d->height(), 200);
        EXPECT_TRUE(d->grab().save(path));
        // The picture is all that is needed, so the dialog is cancelled and the call must return
        // false.
        return TModalResult(mrCancel);
    });
    TDateTime from = 0, to = 0;
    EXPECT_FALSE(GetDateInterval(QStringLiteral("Időszak"), QStringLiteral("Adja meg az időszakot:"), from, to,
                                 QVariant(), QVariant(), true));
    const QImage shot(path);
    ASSERT_FALSE(shot.isNull());
    EXPECT_GE(shot.width(), 300);
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
}

}  // namespace test_frmgetvalue
