// The editor family over an in-memory data set: following the current
// record, writing only in edit state, the lookup's grid drop-down, the
// currency formats, the date buttons, the check list's ids and the popup
// edit's borrowed content.
#include "platform/core/datetime.h"
#include "platform/core/sysutils.h"
#include "platform/db/clientdataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QImage>
#include <QKeyEvent>
#include <QApplication>
#include <QCheckBox>
#include <QTest>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

#include "tests/support/qtprinters.h"

#include <gtest/gtest.h>

namespace test_editors {

namespace {

// kod, nev, datum, osszeg: three records.
struct TData {
    TClientDataSet ds;
    TDataSource src;
    TData()
    {
        ds.FieldDefs().Add(QStringLiteral("kod"), ftInteger);
        ds.FieldDefs().Add(QStringLiteral("nev"), ftWideString, 40);
        ds.FieldDefs().Add(QStringLiteral("datum"), ftDateTime);
        ds.FieldDefs().Add(QStringLiteral("osszeg"), ftFloat);
        ds.CreateDataSet();
        const char* names[] = {"Alma", "Barack", "Citrom"};
        for (int i = 0; i < 3; ++i) {
            ds.Append();
            ds.FieldByName(QStringLiteral("kod"))->SetAsInteger(i + 1);
            ds.FieldByName(QStringLiteral("nev"))->SetAsString(QString::fromUtf8(names[i]));
            ds.Post();
        }
        ds.First();
        src.SetDataSet(&ds);
    }
};

}  // namespace

TEST(Editors, BoundEditFollowsTheRecordAndWritesOnlyInEditState)
{
    TData d;
    TcxDBTextEdit e;
    e.DataBinding()->SetDataSource(&d.src);
    e.DataBinding()->SetDataField(QStringLiteral("nev"));
    EXPECT_EQ(e.Text(), QStringLiteral("Alma"));
    d.ds.Next();
    EXPECT_EQ(e.Text(), QStringLiteral("Barack"));

    // AutoEdit off: a browsing data set refuses, the edit shows the field again
    d.src.SetAutoEdit(false);
    e.SetEditingText(QStringLiteral("Körte"));
    EXPECT_EQ(d.ds.State(), dsBrowse);
    EXPECT_EQ(d.ds.FieldByName(QStringLiteral("nev"))->AsString(), QStringLiteral("Barack"));
    EXPECT_EQ(e.Text(), QStringLiteral("Barack"));

    // AutoEdit on: the typed text puts the record into edit and lands in the field
    d.src.SetAutoEdit(true);
    int changes = 0;
    e.OnEditValueChanged = [&](QObject*) { ++changes; };
    e.SetEditingText(QStringLiteral("Körte"));
    EXPECT_EQ(d.ds.State(), dsEdit);
    EXPECT_EQ(d.ds.FieldByName(QStringLiteral("nev"))->AsString(), QStringLiteral("Körte"));
    EXPECT_EQ(changes, 1);
    d.ds.Cancel();
    EXPECT_EQ(e.Text(), QStringLiteral("Barack"));
    // a value set in code is shown, not written
    e.SetEditValue(QStringLiteral("Szilva"));
    EXPECT_EQ(d.ds.FieldByName(QStringLiteral("nev"))->AsString(), QStringLiteral("Barack"));
}

// A bound memo shows each value as a new editor given the same text does: a
// note grown at its end, shortened or replaced, after the user typed into
// it, with lone carriage returns and CR LF pairs.
TEST(Editors, BoundMemoShowsEachValueAsANewEditorDoes)
{
    TClientDataSet ds;
    ds.FieldDefs().Add(QStringLiteral("megj"), ftMemo);
    ds.CreateDataSet();
    ds.Append();
    ds.Post();
    TDataSource src;
    src.SetDataSet(&ds);
    TcxDBMemo m;
    m.DataBinding()->SetDataSource(&src);
    m.DataBinding()->SetDataField(QStringLiteral("megj"));
    TField* megj = ds.FieldByName(QStringLiteral("megj"));
    const struct {
        const char* Value;   // set in code; nullptr: Typed is typed by the user
        const char* Typed;
    } steps[] = {{"Első", nullptr}, {"Első\rmásodik", nullptr}, {"Első\rmásodik\r\nharmadik", nullptr},
                 {nullptr, "Uj sor "}, {"Első\rmásodik\r\nharmadik\rnegyedik", nullptr},
                 {"Első\rmásodik\r\nharmadik\rnegyedik\r", nullptr}, {"Első", nullptr}, {"Más", nullptr},
                 {"", nullptr}, {"x\r\ny", nullptr}};
    for (const auto& step : steps) {
        const std::string label = step.Value ? step.Value : step.Typed;
        if (step.Value) {
            ds.Edit();
            megj->SetAsString(QString::fromUtf8(step.Value));
            ds.Post();
        } else {
            QTest::keyClicks(m.Memo(), QString::fromUtf8(step.Typed));
            ds.Post();
            EXPECT_TRUE(megj->AsString().startsWith(QString::fromUtf8(step.Typed))) << megj->AsString().toStdString();
        }
        QPlainTextEdit fresh;
        fresh.setPlainText(megj->AsString().replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        EXPECT_EQ(m.Memo()->toPlainText(), fresh.toPlainText()) << label;
        EXPECT_EQ(m.Memo()->document()->blockCount(), fresh.document()->blockCount()) << label;
        if (step.Value) {
            EXPECT_EQ(m.Memo()->textCursor().position(), 0) << label;
            EXPECT_FALSE(m.Memo()->document()->isUndoAvailable()) << label;
            EXPECT_FALSE(m.Memo()->document()->isModified()) << label;
        }
    }
    EXPECT_EQ(megj->AsString(), QStringLiteral("x\r\ny"));
}

// A text edit bound to a Boolean field is a check box; display texts given
// to the field keep the text.
TEST(Editors, BoundEditOfABooleanFieldIsACheckBox)
{
    TClientDataSet ds;
    ds.FieldDefs().Add(QStringLiteral("aktiv"), ftBoolean);
    ds.FieldDefs().Add(QStringLiteral("kesz"), ftBoolean);
    ds.CreateDataSet();
    static_cast<TBooleanField*>(ds.FieldByName(QStringLiteral("kesz")))->SetDisplayValues(QStringLiteral("Kész;Folyamatban"));
    ds.Append();
    ds.FieldByName(QStringLiteral("aktiv"))->SetAsBoolean(true);
    ds.FieldByName(QStringLiteral("kesz"))->SetAsBoolean(false);
    ds.Post();
    TDataSource src;
    src.SetDataSet(&ds);
    QWidget w;
    auto* aktiv = new TcxDBTextEdit(&w);
    auto* kesz = new TcxDBTextEdit(&w);
    aktiv->DataBinding()->SetDataSource(&src);
    aktiv->DataBinding()->SetDataField(QStringLiteral("aktiv"));
    kesz->DataBinding()->SetDataSource(&src);
    kesz->DataBinding()->SetDataField(QStringLiteral("kesz"));
    w.show();
    QApplication::processEvents();
    ASSERT_NE(aktiv->CheckBox(), nullptr);
    EXPECT_TRUE(aktiv->CheckBox()->isVisible());
    EXPECT_FALSE(aktiv->LineEdit()->isVisible());
    EXPECT_TRUE(aktiv->CheckBox()->isChecked());
    EXPECT_EQ(kesz->CheckBox(), nullptr);
    EXPECT_EQ(kesz->LineEdit()->text(), QStringLiteral("Folyamatban"));
    // A tick lands in the field; read-only, it does not.
    aktiv->CheckBox()->click();
    EXPECT_EQ(ds.State(), dsEdit);
    EXPECT_FALSE(ds.FieldByName(QStringLiteral("aktiv"))->AsBoolean());
    ds.Post();
    aktiv->SetReadOnly(true);
    QTest::mouseClick(aktiv->CheckBox(), Qt::LeftButton);
    EXPECT_FALSE(ds.FieldByName(QStringLiteral("aktiv"))->AsBoolean());
    EXPECT_FALSE(aktiv->CheckBox()->isChecked());
    // Moving to another field shows the text again.
    aktiv->DataBinding()->SetDataField(QStringLiteral("kesz"));
    EXPECT_FALSE(aktiv->CheckBox()->isVisible());
    EXPECT_TRUE(aktiv->LineEdit()->isVisible());
    EXPECT_EQ(aktiv->LineEdit()->text(), QStringLiteral("Folyamatban"));
}

TEST(Editors, LookupComboGridDropDown)
{
    TData list;
    TClientDataSet rec;
    rec.FieldDefs().Add(QStringLiteral("partner"), ftInteger);
    rec.CreateDataSet();
    rec.Append();
    rec.FieldByName(QStringLiteral("partner"))->SetAsInteger(2);
    rec.Post();
    TDataSource recSrc;
    recSrc.SetDataSet(&rec);

    TcxDBLookupComboBox c;
    c.SetListSource(&list.src);
    c.SetKeyFieldNames(QStringLiteral("kod"));
    c.SetListFieldNames(QStringLiteral("nev;kod"));
    c.SetColumnCaption(0, QStringLiteral("Név"));
    c.SetDropDownRows(25);
    c.SetPopupSizeable(true);
    c.DataBinding()->SetDataSource(&recSrc);
    c.DataBinding()->SetDataField(QStringLiteral("partner"));
    c.resize(200, 24);
    EXPECT_EQ(c.EditValue().toInt(), 2);
    EXPECT_EQ(c.Text(), QStringLiteral("Barack"));
    EXPECT_EQ(c.ButtonCount(), 1);
    EXPECT_EQ(c.Button(0)->Kind(), bkDown);

    c.ClickButton(0);
    ASSERT_TRUE(c.DroppedDown());
    QTableView* g = c.Grid();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->model()->rowCount(), 3);
    EXPECT_EQ(g->currentIndex().row(), 1) << "the record of the key is current";
    // the list columns in their order with their captions; the third column (nev's
    // neighbour datum) is hidden; a missing caption stays empty
    QHeaderView* hh = g->horizontalHeader();
    const int nevCol = hh->logicalIndex(0), kodCol = hh->logicalIndex(1);
    EXPECT_EQ(g->model()->headerData(nevCol, Qt::Horizontal).toString(), QStringLiteral("Név"));
    EXPECT_EQ(g->model()->headerData(kodCol, Qt::Horizontal).toString(), QString());
    int shown = 0;
    for (int col = 0; col < g->model()->columnCount(); ++col)
        shown += g->isColumnHidden(col) ? 0 : 1;
    EXPECT_EQ(shown, 2);

    // a picture of the open drop-down under the build folder, for a person to look at
    {
        QWidget host;
        host.resize(260, 220);
        c.setParent(&host);
        c.move(10, 10);
        host.show();
        c.CloseUp();
        c.ClickButton(0);
        const QString shot = QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots/lookup_open.png");
        QDir().mkpath(QFileInfo(shot).path());
        EXPECT_TRUE(c.PopupWindow()->grab().save(shot));
        EXPECT_FALSE(QImage(shot).isNull());
        c.CloseUp();
        c.setParent(nullptr);
        c.ClickButton(0);
    }

    // incremental search, case-insensitive, then Enter: the key goes into a browsing
    // record only through edit state, and the list moves to the picked record
    int clicks = 0;
    c.OnClick = [&](QObject*) { ++clicks; };
    EXPECT_EQ(c.SearchRecord(QStringLiteral("ci")), 3);
    EXPECT_EQ(c.SearchRecord(QStringLiteral("x")), 0);
    c.SetEditingText(QStringLiteral("ci"));
    EXPECT_EQ(g->currentIndex().row(), 2);
    c.CloseUp(true);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(rec.State(), dsEdit);
    EXPECT_EQ(rec.FieldByName(QStringLiteral("partner"))->AsInteger(), 3);
    EXPECT_EQ(c.Text(), QStringLiteral("Citrom"));
    EXPECT_EQ(list.ds.RecNo(), 3);

    // the list changes under it: the text follows
    list.ds.Edit();
    list.ds.FieldByName(QStringLiteral("nev"))->SetAsString(QStringLiteral("Citromfű"));
    list.ds.Post();
    EXPECT_EQ(c.Text(), QStringLiteral("Citromfű"));
}

// A record found by typing lands in the bound field when the edit is
// validated (as when it loses the focus), not only through Enter; Escape
// drops it, and a value set in code is only shown.
TEST(Editors, LookupTypedSearchIsTakenByValidateAndDroppedByEscape)
{
    TData list;
    TClientDataSet rec;
    rec.FieldDefs().Add(QStringLiteral("partner"), ftInteger);
    rec.CreateDataSet();
    rec.Append();
    rec.FieldByName(QStringLiteral("partner"))->SetAsInteger(1);
    rec.Post();
    TDataSource recSrc;
    recSrc.SetDataSet(&rec);
    TcxDBLookupComboBox c;
    c.SetListSource(&list.src);
    c.SetKeyFieldNames(QStringLiteral("kod"));
    c.SetListFieldNames(QStringLiteral("nev"));
    c.DataBinding()->SetDataSource(&recSrc);
    c.DataBinding()->SetDataField(QStringLiteral("partner"));
    const auto partner = [&] { return rec.FieldByName(QStringLiteral("partner"))->AsInteger(); };

    struct Case {
        const char* Typed;
        bool Escape;
        int Partner;
        const char* Text;
    };
    for (const Case& k : {Case{"bar", false, 2, "Barack"}, Case{"ci", true, 2, "Barack"},
                          Case{"Alx", false, 1, "Alma"}, Case{"x", false, 1, "Alma"}}) {
        SCOPED_TRACE(k.Typed);
        c.SetEditingText(QString::fromUtf8(k.Typed));
        if (k.Escape) {
            QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(c.LineEdit(), &esc);
            EXPECT_FALSE(c.DroppedDown());
        }
        EXPECT_TRUE(c.ValidateEdit());
        EXPECT_FALSE(c.DroppedDown());
        EXPECT_EQ(partner(), k.Partner);
        EXPECT_EQ(c.Text(), QString::fromUtf8(k.Text));
    }
    EXPECT_EQ(rec.State(), dsEdit);
    rec.Post();

    // the popup hidden by a click elsewhere keeps the found record for the exit
    c.SetEditingText(QStringLiteral("cit"));
    c.PopupWindow()->hide();
    EXPECT_EQ(c.Text(), QStringLiteral("cit"));
    EXPECT_EQ(partner(), 1);
    EXPECT_TRUE(c.ValidateEdit());
    EXPECT_EQ(partner(), 3);
    // the record moving on drops a search not taken
    c.SetEditingText(QStringLiteral("bar"));
    c.CloseUp(false);
    rec.Cancel();
    EXPECT_EQ(partner(), 1);
    c.ValidateEdit();
    EXPECT_EQ(partner(), 1);
    EXPECT_EQ(c.Text(), QStringLiteral("Alma"));

    c.SetEditValue(2);
    c.ValidateEdit();
    EXPECT_EQ(partner(), 1) << "a value set in code is shown, not written";
}

// A bound text edit shows its field's display format while read-only or
// without the focus, and the plain value while the clerk types into it; a
// field without a format shows its value as before.
TEST(Editors, BoundEditShowsTheFieldsDisplayTextUnlessTypedInto)
{
    TData d;
    auto* osszeg = static_cast<TFloatField*>(d.ds.FieldByName(QStringLiteral("osszeg")));
    osszeg->SetDisplayFormat(QStringLiteral(",0.00"));
    static_cast<TDateTimeField*>(d.ds.FieldByName(QStringLiteral("datum")))
        ->SetDisplayFormat(QStringLiteral("yyyy.mm.dd. hh:nn"));
    d.ds.Edit();
    osszeg->SetAsFloat(1234567.5);
    d.ds.FieldByName(QStringLiteral("datum"))->SetAsDateTime(EncodeDate(2026, 12, 21) + EncodeTime(8, 0, 30, 0));
    d.ds.Post();
    QWidget w;
    auto* penz = new TcxDBTextEdit(&w);
    auto* datum = new TcxDBTextEdit(&w);
    auto* kod = new TcxDBTextEdit(&w);
    auto* masik = new QLineEdit(&w);
    w.setLayout(new QVBoxLayout);
    for (QWidget* c : {static_cast<QWidget*>(penz), static_cast<QWidget*>(datum), static_cast<QWidget*>(kod),
                       static_cast<QWidget*>(masik)})
        w.layout()->addWidget(c);
    for (auto [e, f] : {std::pair{penz, "osszeg"}, std::pair{datum, "datum"}, std::pair{kod, "kod"}}) {
        e->DataBinding()->SetDataSource(&d.src);
        e->DataBinding()->SetDataField(QString::fromLatin1(f));
    }
    w.show();
    QApplication::setActiveWindow(&w);
    masik->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(penz->Text(), QStringLiteral("1 234 567,50"));
    EXPECT_EQ(datum->Text(), QStringLiteral("2026.12.21. 08:00"));
    EXPECT_EQ(kod->Text(), QStringLiteral("1"));
    // focused and editable: the plain value, typed over and taken
    penz->LineEdit()->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(penz->Text(), QStringLiteral("1234567,5"));
    penz->LineEdit()->selectAll();
    QTest::keyClicks(penz->LineEdit(), QStringLiteral("2500,25"));
    EXPECT_EQ(penz->Text(), QStringLiteral("2500,25"));
    masik->setFocus();
    QApplication::processEvents();
    EXPECT_DOUBLE_EQ(osszeg->AsFloat(), 2500.25);
    EXPECT_EQ(penz->Text(), QStringLiteral("2 500,25"));
    d.ds.Post();
    // read-only: the display text also with the focus, and on the next record
    penz->SetReadOnly(true);
    penz->LineEdit()->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(penz->Text(), QStringLiteral("2 500,25"));
    d.ds.Next();
    EXPECT_EQ(penz->Text(), QString());
    d.ds.Edit();
    osszeg->SetAsFloat(-9876.5);
    EXPECT_EQ(penz->Text(), QStringLiteral("-9 876,50"));
    d.ds.Cancel();
}

TEST(Editors, CurrencyEditFormats)
{
    TcxCurrencyEdit e;
    e.SetDisplayFormat(QStringLiteral(",0.00##;-,0.00##"));
    e.SetDecimalPlaces(4);
    struct {
        const char* typed;
        double value;
        const char* shown;
    } cases[] = {
        {"1234,5", 1234.5, "1 234,50"},
        {"1 234,56789", 1234.5679, "1 234,5679"},
        {"-0,1", -0.1, "-0,10"},
        {"12.5", 12.5, "12,50"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        e.SetEditingText(QString::fromUtf8(c.typed));
        EXPECT_DOUBLE_EQ(e.Value(), c.value);
        EXPECT_EQ(e.Text(), QString::fromUtf8(c.shown));
    }
    e.SetEditingText(QStringLiteral("abc"));
    EXPECT_DOUBLE_EQ(e.Value(), 12.5) << "unreadable text keeps the value";
    e.SetMinValue(0);
    e.SetMaxValue(100);
    e.SetEditingText(QStringLiteral("250"));
    EXPECT_DOUBLE_EQ(e.Value(), 100);
}

TEST(Editors, DateButtonsAndBoundDate)
{
    TData d;
    TcxDBDateTimeEdit e;
    e.NowProvider = [] { return QDateTime(QDate(2024, 2, 29), QTime(13, 45, 12)); };
    e.DataBinding()->SetDataSource(&d.src);
    e.DataBinding()->SetDataField(QStringLiteral("datum"));
    EXPECT_TRUE(e.EditValue().isNull());
    e.PressNow();
    EXPECT_EQ(d.ds.FieldByName(QStringLiteral("datum"))->AsVariant().toDateTime(),
              QDateTime(QDate(2024, 2, 29), QTime(13, 45)));
    EXPECT_EQ(e.Text(), QStringLiteral("2024.02.29. 13:45"));
    e.PressToday();
    EXPECT_EQ(e.DateTime(), QDateTime(QDate(2024, 2, 29), QTime(0, 0)));
    e.PressClear();
    EXPECT_TRUE(d.ds.FieldByName(QStringLiteral("datum"))->IsNull());

    TcxDateEdit de;
    de.SetDateButtons(btnToday);
    de.SetDisplayFormat(QStringLiteral("yy.mm.dd. ddd"));
    de.SetDate(QDate(2026, 12, 16));
    EXPECT_EQ(de.Text(), QStringLiteral("26.12.16. Sze"));
    de.SetEditingText(QStringLiteral("2025.01.31."));
    EXPECT_EQ(de.Date(), QDate(2025, 1, 31));
    de.SetEditingText(QStringLiteral("nem dátum"));
    EXPECT_EQ(de.Date(), QDate(2025, 1, 31));
    de.SetEditingText(QString());
    EXPECT_FALSE(de.Date().isValid());
}

TEST(Editors, CheckListKeepsObjectIds)
{
    TcxCheckListBox l;
    l.AddItem(QStringLiteral("három"), 3);
    l.AddItem(QStringLiteral("hét"), 7, true);
    l.AddItem(QStringLiteral("tizenkettő"), 12);
    int clicked = -1;
    l.OnClickCheck = [&](QObject*, int i) { clicked = i; };
    l.SetChecked(0, true);
    EXPECT_EQ(clicked, 0);
    EXPECT_EQ(l.CheckedObjects(), (QList<qint64>{3, 7}));
    EXPECT_EQ(l.EditValue().toString(), QStringLiteral("0;1"));
    l.SetEditValue(QStringLiteral("2"));
    EXPECT_EQ(l.CheckedObjects(), (QList<qint64>{12}));
}

TEST(Editors, RadioGroupAndSpinBound)
{
    TData d;
    TcxDBRadioGroup r;
    r.SetItems({{QStringLiteral("egy"), 1}, {QStringLiteral("kettő"), 2}, {QStringLiteral("három"), 3}});
    r.DataBinding()->SetDataSource(&d.src);
    r.DataBinding()->SetDataField(QStringLiteral("kod"));
    EXPECT_EQ(r.ItemIndex(), 0);
    d.ds.Last();
    EXPECT_EQ(r.ItemIndex(), 2);
    r.RadioButton(1)->click();
    EXPECT_EQ(d.ds.FieldByName(QStringLiteral("kod"))->AsInteger(), 2);

    TcxSpinEdit s;
    s.SetMinValue(1);
    s.SetMaxValue(10);
    s.SetValue(5);
    EXPECT_EQ(s.Value(), 5);
    s.SetEditingText(QStringLiteral("7"));
    EXPECT_EQ(s.Text(), QStringLiteral("7"));
}

TEST(Editors, PopupEditLendsItsContent)
{
    QWidget owner;
    auto* content = new QListWidget(&owner);
    content->resize(250, 120);
    TcxPopupEdit p;
    p.resize(100, 24);
    p.SetPopupControl(content);
    p.SetPopupSizeable(true);
    bool inited = false;
    p.OnInitPopup = [&](QObject*, bool&) { inited = true; };
    p.DropDown();
    ASSERT_TRUE(p.DroppedDown());
    EXPECT_TRUE(inited);
    EXPECT_TRUE(p.PopupWindow()->isAncestorOf(content));
    EXPECT_GE(p.PopupSize().width(), 250);
    p.CloseUp();
    EXPECT_FALSE(p.DroppedDown());
    EXPECT_EQ(content->parentWidget(), &owner);
    // a refused popup stays closed
    p.OnInitPopup = [](QObject*, bool& allow) { allow = false; };
    p.DropDown();
    EXPECT_FALSE(p.DroppedDown());
}

TEST(Editors, ButtonsRaiseTheirIndexAndHidden)
{
    TcxComboBox c;
    TcxEditButton* b1 = c.AddButton(bkGlyph, QStringLiteral("Sablonok"), GlyphResource(QStringLiteral("ADDGLYPH")));
    TcxEditButton* b2 = c.AddButton(bkGlyph, QStringLiteral("Törlés"), GlyphResource(QStringLiteral("KISCROSSGLYPH")));
    EXPECT_EQ(b1->Index(), 1);
    EXPECT_FALSE(b2->Glyph().isNull());
    QList<int> pressed;
    c.OnButtonClick = [&](QObject*, int i) { pressed.push_back(i); };
    b2->SetVisible(false);
    c.ClickButton(1);
    c.ClickButton(2);
    EXPECT_EQ(pressed, QList<int>{1});
    c.SetStyleColor(QColor(0xFD, 0xE1, 0xE1));
    EXPECT_EQ(c.LineEdit()->palette().color(QPalette::Base), QColor(0xFD, 0xE1, 0xE1));
    // fixed list: typing picks the first item that begins with it
    c.SetItems({QStringLiteral("db"), QStringLiteral("ív"), QStringLiteral("kg")});
    c.SetDropDownListStyle(lsFixedList);
    c.SetEditingText(QStringLiteral("Í"));
    EXPECT_EQ(c.ItemIndex(), 1);
}

}  // namespace test_editors
