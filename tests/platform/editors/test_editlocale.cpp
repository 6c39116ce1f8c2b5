// The program's locale in the editors, whatever the system's (the tests run
// under LANG=C): numbers with a decimal comma and blank thousands, dates and
// times in the program's formats, and what an editor shows is read back.
// Also the numeric text edits: a letter is refused, a number being typed is
// written once it reads as one, and a value the field refuses is shown in
// the error box.
#include "platform/db/clientdataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/editlocale.h"

#include <QApplication>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>

#include "tests/support/qtprinters.h"

#include <gtest/gtest.h>

namespace test_editlocale {

namespace {

// The default locale for the life of the object.
class TDefaultLocale {
public:
    explicit TDefaultLocale(const QLocale& locale) { QLocale::setDefault(locale); }
    ~TDefaultLocale() { QLocale::setDefault(FOld); }

private:
    QLocale FOld;
};

// An editor as a window would hold it: shown, so that it is polished.
template <class T>
T* Shown(T* editor, QWidget& window)
{
    editor->setParent(&window);
    window.show();
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    editor->show();
    QCoreApplication::processEvents();
    return editor;
}

// A typed text: the old one selected and replaced.
void Type(QWidget* w, const QString& text)
{
    w->setFocus();
    QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(w, text);
}

struct TRow {
    TClientDataSet ds;
    TDataSource src;
    TRow()
    {
        ds.FieldDefs().Add(QStringLiteral("db"), ftInteger);
        ds.FieldDefs().Add(QStringLiteral("ar"), ftFloat);
        ds.CreateDataSet();
        ds.Append();
        ds.FieldByName(QStringLiteral("db"))->SetAsInteger(12);
        ds.FieldByName(QStringLiteral("ar"))->SetAsFloat(152.5);
        ds.Post();
        src.SetDataSet(&ds);
    }
    TField* Db() { return ds.FieldByName(QStringLiteral("db")); }
    TField* Ar() { return ds.FieldByName(QStringLiteral("ar")); }
};

TcxDBTextEdit* BoundEdit(TRow& row, const char* field, QWidget& window)
{
    auto* e = Shown(new TcxDBTextEdit, window);
    e->DataBinding()->SetDataSource(&row.src);
    e->DataBinding()->SetDataField(QString::fromLatin1(field));
    return e;
}

}  // namespace

// Spin boxes of Qt's own, as a Designer form makes them, under the C locale.
TEST(EditLocale, SpinEditorsShowAndReadHungarianNumbers)
{
    TDefaultLocale c(QLocale::c());
    QWidget window;
    auto* spin = Shown(new QDoubleSpinBox, window);
    spin->setDecimals(2);
    spin->setRange(0, 100000);
    spin->setValue(152.5);
    EXPECT_EQ(spin->text(), QStringLiteral("152,50"));
    spin->setValue(12345.5);
    EXPECT_EQ(spin->text(), QStringLiteral("12\u00A0345,50"));
    Type(spin, QStringLiteral("1234,75"));
    EXPECT_DOUBLE_EQ(spin->value(), 1234.75);
    Type(spin, QStringLiteral("2 500,5"));
    EXPECT_DOUBLE_EQ(spin->value(), 2500.5);

    auto* mm = Shown(new QDoubleSpinBox, window);
    mm->setSuffix(QStringLiteral(" mm"));
    mm->setValue(12.7);
    EXPECT_EQ(mm->text(), QStringLiteral("12,70 mm"));

    // whole numbers keep their digits together (a year stays 2026)
    auto* whole = Shown(new TcxSpinEdit, window);
    whole->SetValue(2026);
    EXPECT_EQ(whole->SpinBox()->text(), QStringLiteral("2026"));
}

TEST(EditLocale, DateEditorsInTheCLocaleShowTheProgramsFormats)
{
    TDefaultLocale c(QLocale::c());
    QWidget window;
    auto* date = Shown(new QDateEdit(QDate(2026, 12, 18)), window);
    auto* dateTime = Shown(new QDateTimeEdit(QDateTime(QDate(2026, 12, 18), QTime(9, 5))), window);
    auto* time = Shown(new QTimeEdit(QTime(9, 5)), window);
    // a form's own format stays, with Hungarian day names
    auto* own = new QDateTimeEdit(QDateTime(QDate(2026, 12, 18), QTime(9, 5)));
    own->setDisplayFormat(QStringLiteral("yy.MM.dd ddd HH:mm"));
    Shown(own, window);
    EXPECT_EQ(date->text(), QStringLiteral("2026.12.18."));
    EXPECT_EQ(dateTime->text(), QStringLiteral("2026.12.18. 09:05"));
    EXPECT_EQ(time->text(), QStringLiteral("09:05"));
    EXPECT_EQ(own->text(), QStringLiteral("26.12.18 P 09:05"));

    // what the editor shows is what it reads
    auto* text = date->findChild<QLineEdit*>();
    ASSERT_NE(text, nullptr);
    text->setText(QStringLiteral("2027.01.05."));
    date->interpretText();
    EXPECT_EQ(date->date(), QDate(2027, 1, 5));
    EXPECT_EQ(date->text(), QStringLiteral("2027.01.05."));
}

TEST(EditLocale, FormatsOfTheFormatSettingsInQtsLetters)
{
    const std::pair<const char*, const char*> cases[] = {
        {"yyyy.mm.dd.", "yyyy.MM.dd."},         {"hh:nn", "HH:mm"},
        {"yy.mm.dd hh:mm", "yy.MM.dd HH:mm"},   {"yyyy. mmmm d.", "yyyy. MMMM d."},
        {"dddd hh:nn:ss", "dddd HH:mm:ss"},     {"yyyy\"-ben\"", "yyyy'-ben'"},
    };
    for (const auto& [rtl, qt] : cases)
        EXPECT_EQ(editlocale::QtDateTimeFormat(QString::fromUtf8(rtl)), QString::fromUtf8(qt)) << rtl;
    EXPECT_EQ(editlocale::DateFormat(), QStringLiteral("yyyy.MM.dd."));
    EXPECT_EQ(editlocale::DateTimeFormat(), QStringLiteral("yyyy.MM.dd. HH:mm"));
}

TEST(EditLocale, ABoundTextEditShowsAndTakesNumbersTheProgramsWay)
{
    TRow row;
    QWidget window;
    TcxDBTextEdit* ar = BoundEdit(row, "ar", window);
    EXPECT_EQ(ar->Text(), QStringLiteral("152,5"));
    // '.' stands for the decimal comma
    Type(ar->LineEdit(), QStringLiteral("12.25"));
    EXPECT_EQ(ar->Text(), QStringLiteral("12,25"));
    EXPECT_DOUBLE_EQ(row.Ar()->AsFloat(), 12.25);
    EXPECT_DOUBLE_EQ(ar->EditValue().toDouble(), 12.25);
}

// A letter typed into a number field is refused; the field never sees it.
TEST(EditLocale, ANumberFieldRefusesLettersAndWaitsForANumber)
{
    TRow row;
    QWidget window;
    TcxDBTextEdit* db = BoundEdit(row, "db", window);
    TcxDBTextEdit* ar = BoundEdit(row, "ar", window);
    struct TCase {
        TcxDBTextEdit* Edit;
        TField* Field;
        const char* Typed;
        const char* Shown;
        QVariant Value;
    } cases[] = {
        {db, row.Db(), "K", "12", 12},        {db, row.Db(), "4K2", "42", 42},
        {db, row.Db(), "1,5", "15", 15},      {ar, row.Ar(), "x", "152,5", 152.5},
        {ar, row.Ar(), "2e3", "2e3", 2000.0}, {ar, row.Ar(), "-0,5", "-0,5", -0.5},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Typed);
        row.ds.Cancel();
        c.Edit->LineEdit()->setFocus();
        QTest::keyClick(c.Edit->LineEdit(), Qt::Key_A, Qt::ControlModifier);
        for (QChar ch : QString::fromUtf8(c.Typed))
            QTest::keyClick(c.Edit->LineEdit(), ch.toLatin1());
        EXPECT_EQ(c.Edit->Text(), QString::fromUtf8(c.Shown));
        EXPECT_EQ(c.Field->AsVariant(), c.Value);
    }

    // "-" is no number yet: the field keeps its value until a digit follows
    row.ds.Cancel();
    Type(db->LineEdit(), QStringLiteral("-"));
    EXPECT_EQ(db->Text(), QStringLiteral("-"));
    EXPECT_EQ(row.Db()->AsInteger(), 12);
    QTest::keyClick(db->LineEdit(), Qt::Key_7);
    EXPECT_EQ(row.Db()->AsInteger(), -7);
}

// What the field refuses when the edit is left comes in the error box, and
// the edit shows the field's value again.
TEST(EditLocale, ANumberNotFinishedWhenTheEditIsLeftIsShownInTheErrorBox)
{
    TRow row;
    QWidget window;
    TcxDBTextEdit* db = BoundEdit(row, "db", window);
    TcxDBTextEdit* ar = BoundEdit(row, "ar", window);
    Type(db->LineEdit(), QStringLiteral("-"));
    {
        TDialogScript script;
        script.Expect(QStringLiteral("'-' is not a valid integer value for field 'db'"), QStringLiteral("OK"),
                      TDialogScript::Exact);
        ar->LineEdit()->setFocus();
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
    EXPECT_EQ(db->Text(), QStringLiteral("12"));
    EXPECT_EQ(row.Db()->AsInteger(), 12);

    // an editor without a validator of its own kind (a free-text combo) that
    // writes a letter into a number field shows the field's error at once
    auto* combo = Shown(new TcxDBComboBox, window);
    combo->DataBinding()->SetDataSource(&row.src);
    combo->DataBinding()->SetDataField(QStringLiteral("db"));
    TDialogScript script;
    script.Expect(QStringLiteral("'K' is not a valid integer value for field 'db'"), QStringLiteral("OK"),
                  TDialogScript::Exact);
    Type(combo->InnerControl(), QStringLiteral("K"));
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    EXPECT_EQ(row.Db()->AsInteger(), 12);
    EXPECT_EQ(combo->Text(), QStringLiteral("12"));
}

}  // namespace test_editlocale
