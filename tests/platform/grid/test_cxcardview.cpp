// The card view offscreen on the real widget: cards sorted by a row and
// following the data set's changes and cursor, clicks and double clicks on
// a cell, the image combo, and the style, image and hint events.

#include "platform/core/datetime.h"
#include "platform/db/clientdataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/grid/cxcardview.h"

#include <QApplication>
#include <QPixmap>
#include <QHelpEvent>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

#include <memory>

namespace test_cxcardview {

namespace {

// Builds an in-memory data set of three messages, shows it in a card view and lets the tests
// compare what the view says with what the data set holds. The cards sort by time, newest first,
// so they hold kod 2, 3 and 1, while the records keep their order of entry. Tests therefore go
// from a card's position through CardRecordIndex to a record index before asking for a text,
// image, style or hint. The cursor is shared: moving it in the data set moves the focused card,
// and a click on a card moves the cursor. Data, Src and View are declared in this order so that
// the view is destroyed before the source and data it reads.
struct TUzenetKartyak {
    TClientDataSet Data;
    TDataSource Src;
    TcxGridDBCardView View;
    TcxGridDBCardViewRow *Ki, *Mikor, *Allapot, *Szoveg;

    TUzenetKartyak()
    {
        // Fields are defined before CreateDataSet, which makes the data set from these
        // definitions; the label below needs the field to exist already.
        Data.FieldDefs().Add(QStringLiteral("kod"), ftInteger);
        Data.FieldDefs().Add(QStringLiteral("ki"), ftString, 40);
        Data.FieldDefs().Add(QStringLiteral("mikor"), ftDateTime);
        Data.FieldDefs().Add(QStringLiteral("kesz"), ftBoolean);
        Data.FieldDefs().Add(QStringLiteral("szoveg"), ftMemo);
        Data.CreateDataSet();
        Data.FieldByName(QStringLiteral("ki"))->SetDisplayLabel(QStringLiteral("Felhasználó"));
        // Not in time order: the view sorts.
        Add(1, "Anna", QDateTime(QDate(2026, 12, 1), QTime(10, 0)), true, "Első");
        Add(2, "Béla", QDateTime(QDate(2026, 12, 3), QTime(9, 0)), false, "Harmadik, hosszú szöveg, amely a kártya "
                                                                          "szélességénél hosszabb, ezért több sorba tördelődik.");
        Add(3, "Anna", QDateTime(QDate(2026, 12, 2), QTime(8, 0)), true, "Második");
        // Adding leaves the cursor on the last record. Going back to the first puts it on kod 1,
        // the oldest message, which the focus checks start from.
        Data.First();
        Src.SetDataSet(&Data);
        // The caption is left empty on purpose here: RowCaption then has to fall back to the label
        // "Felhasználó" set on the field above.
        Ki = Row("ki", "");
        Mikor = Row("mikor", "Időpont");
        Mikor->SortOrder = soDescending;
        Allapot = Row("kesz", "");
        Allapot->CaptionVisible = false;
        QPixmap p(16, 16);
        p.fill(Qt::green);
        // The items pair a field value with an icon and a text. False gets an empty icon, so a
        // test can tell "a text but no image" from "both".
        Allapot->ImageItems = {{true, QIcon(p), QStringLiteral("Kész")}, {false, QIcon(), QStringLiteral("Vár")}};
        Szoveg = Row("szoveg", "Üzenet");
        View.SetDataSource(&Src);
        // The width decides where the long text wraps, and the view must be shown and its events
        // handled before the tests ask for rectangles or send clicks.
        View.resize(300, 500);
        View.show();
        QApplication::processEvents();
    }
    // Adds a record through the ordinary Append and Post, so an attached view hears of it as of a
    // user's entry. The cursor stays on the new record afterwards.
    void Add(int kod, const char* ki, const QDateTime& mikor, bool kesz, const char* szoveg)
    {
        Data.Append();
        Data.FieldByName(QStringLiteral("kod"))->SetAsInteger(kod);
        Data.FieldByName(QStringLiteral("ki"))->SetAsString(QString::fromUtf8(ki));
        Data.FieldByName(QStringLiteral("mikor"))->SetAsDateTime(QDateTimeToDateTime(mikor));
        Data.FieldByName(QStringLiteral("kesz"))->SetAsBoolean(kesz);
        Data.FieldByName(QStringLiteral("szoveg"))->SetAsString(QString::fromUtf8(szoveg));
        Data.Post();
    }
    // The field name serves as the row's name too. The returned pointer comes from the view's own
    // CreateRow, and the fixture does not delete it.
    TcxGridDBCardViewRow* Row(const char* field, const char* caption)
    {
        TcxGridDBCardViewRow* r = View.CreateRow();
        r->Name = QString::fromLatin1(field);
        r->DataBinding.FieldName = QString::fromLatin1(field);
        r->Caption = QString::fromUtf8(caption);
        return r;
    }
    // The texts of a row, card by card.
    QStringList Texts(const TcxGridDBCardViewRow* r) const
    {
        QStringList l;
        for (int c = 0; c < View.CardCount(); ++c)
            l << View.DisplayText(View.CardRecordIndex(c), r);
        return l;
    }
    // The key of the data set's current record, which shows where a click has taken the cursor.
    int CurrentKod() { return Data.FieldByName(QStringLiteral("kod"))->AsInteger(); }
};

TEST(CardView, CardsSortedByTheirRowFollowTheDataSet)
{
    TUzenetKartyak k;
    // Comparing a list of at most one element makes an empty view fail the check instead of
    // reading past the end.
    EXPECT_EQ(k.Texts(k.Szoveg).mid(0, 1), QStringList{QStringLiteral("Harmadik, hosszú szöveg, amely a kártya "
                                                                       "szélességénél hosszabb, ezért több sorba tördelődik.")});
    EXPECT_EQ(k.Texts(k.Ki), (QStringList{"Béla", "Anna", "Anna"}));
    EXPECT_EQ(k.View.RowCaption(k.Ki), "Felhasználó") << "an empty caption is the field's label";
    EXPECT_EQ(k.Texts(k.Allapot), (QStringList{"Vár", "Kész", "Kész"}));
    EXPECT_FALSE(k.View.CellImage(k.View.CardRecordIndex(1), k.Allapot).isNull());
    EXPECT_TRUE(k.View.CellImage(k.View.CardRecordIndex(0), k.Allapot).isNull());
    // The current record (the first in the data set, the oldest) is the last card.
    EXPECT_EQ(k.View.FocusedCard(), 2);
    k.Data.Last();
    // The last record entered is kod 3, of 2 December. It lies between the other two in time, so
    // the focus goes to the middle card, not to the last one.
    EXPECT_EQ(k.View.FocusedCard(), 1);

    // A wrapped text makes its cell, and its card, taller than a one-line one.
    EXPECT_GT(k.View.CellRect(0, k.Szoveg).height(), k.View.CellRect(1, k.Szoveg).height() + 10);
    EXPECT_GT(k.View.CardRect(0).height(), k.View.CardRect(1).height());
    EXPECT_LE(k.View.CardRect(1).bottom(), k.View.CardRect(2).top()) << "cards one under another";

    // A new newest record comes first; an edited time moves its card; a deleted one goes.
    k.Add(4, "Cecil", QDateTime(QDate(2026, 12, 4), QTime(7, 0)), false, "Negyedik");
    EXPECT_EQ(k.Texts(k.Szoveg).mid(0, 1), QStringList{"Negyedik"});
    // Posting leaves the cursor on kod 4, and its time, 4 December, is the newest, so the focused
    // card is the first.
    EXPECT_EQ(k.View.FocusedCard(), 0);
    // The edit below works on the current record, so the test stops here if the cursor did not
    // reach kod 1.
    ASSERT_TRUE(k.Data.Locate("kod", 1));
    k.Data.Edit();
    k.Data.FieldByName("mikor")->SetAsDateTime(QDateTimeToDateTime(QDateTime(QDate(2026, 12, 5), QTime(7, 0))));
    k.Data.Post();
    // Kod 1 moved from 1 to 5 December and so from the last card to the first: the order is now
    // kod 1, 4, 2, 3.
    EXPECT_EQ(k.Texts(k.Ki), (QStringList{"Anna", "Cecil", "Béla", "Anna"}));
    // The cursor is still on the edited record after the post, so this removes kod 1, now the
    // first card.
    k.Data.Delete();
    EXPECT_EQ(k.View.CardCount(), 3);
    EXPECT_EQ(k.Texts(k.Ki), (QStringList{"Cecil", "Béla", "Anna"}));
}

TEST(CardView, AClickMakesTheCardCurrentAndNamesTheRowUnderTheMouse)
{
    TUzenetKartyak k;
    std::vector<std::pair<int, TcxGridDBCardViewRow*>> kattintasok, duplak;
    k.View.OnCellClick = [&](TcxGridDBCardView*, int rec, TcxGridDBCardViewRow* row, Qt::MouseButton, Qt::KeyboardModifiers) {
        kattintasok.emplace_back(rec, row);
    };
    k.View.OnCellDblClick = [&](TcxGridDBCardView*, int rec, TcxGridDBCardViewRow* row, Qt::MouseButton,
                                Qt::KeyboardModifiers) { duplak.emplace_back(rec, row); };
    // Cell rectangles are in the viewport's coordinates, so their centre can go to the mouse
    // functions as it is. Card 1 is kod 3.
    const QRect masodikSzoveg = k.View.CellRect(1, k.Szoveg);
    ASSERT_TRUE(masodikSzoveg.isValid());
    QTest::mouseClick(k.View.Viewport(), Qt::LeftButton, {}, masodikSzoveg.center());
    EXPECT_EQ(k.CurrentKod(), 3);
    ASSERT_EQ(kattintasok.size(), 1u);
    // RecNo counts from one and the event's record index from zero: kod 3 is record 3 and arrives
    // as 2.
    EXPECT_EQ(kattintasok[0].first, k.Data.RecNo() - 1);
    EXPECT_EQ(kattintasok[0].second, k.Szoveg);
    EXPECT_TRUE(duplak.empty());

    QTest::mouseDClick(k.View.Viewport(), Qt::LeftButton, {}, k.View.CellRect(0, k.Mikor).center());
    EXPECT_EQ(k.CurrentKod(), 2);
    ASSERT_EQ(duplak.size(), 1u);
    EXPECT_EQ(duplak[0].second, k.Mikor);
    // The card's margin is no row.
    const QRect harmadik = k.View.CardRect(2);
    // Two pixels inside the card's corner is on the card but on none of its rows. The click still
    // makes the card current, and the event gets a null row.
    QTest::mouseClick(k.View.Viewport(), Qt::LeftButton, {}, harmadik.topLeft() + QPoint(2, 2));
    EXPECT_EQ(k.CurrentKod(), 1);
    EXPECT_EQ(kattintasok.back().second, nullptr);
}

TEST(CardView, StyleImageAndHintOfACellComeFromTheEvents)
{
    TUzenetKartyak k;
    TcxStyle sarga;
    sarga.Color = QColor(255, 255, 128);
    sarga.Font.setBold(true);
    sarga.HasFont = true;
    QPixmap p(16, 16);
    p.fill(Qt::blue);
    const QIcon fajl(p);
    // The handler sets the style just for the cells it wants. Where it leaves s alone, CellStyle
    // returns null, as the checks on Béla's cell and on the name row show.
    k.View.OnGetContentStyle = [&](TcxGridDBCardView* v, int rec, TcxGridDBCardViewRow* row, TcxStyle*& s) {
        if (row == k.Szoveg && v->Value(rec, k.Ki).toString() == "Anna")
            s = &sarga;
    };
    k.View.OnGetCellImage = [&](TcxGridDBCardView* v, int rec, TcxGridDBCardViewRow* row, QIcon& i) {
        if (row == k.Szoveg && v->Value(rec, k.Allapot).toBool())
            i = fajl;
    };
    k.View.OnGetCellHint = [&](TcxGridDBCardView* v, int rec, TcxGridDBCardViewRow* row, QString& h) {
        if (row == k.Szoveg && v->Value(rec, k.Allapot).toBool())
            h = "Súgó";
    };
    // The fixture has already shown the view without these handlers, so it is invalidated before
    // the results are asked for.
    k.View.Invalidate();
    const int bela = k.View.CardRecordIndex(0), anna = k.View.CardRecordIndex(1);
    EXPECT_EQ(k.View.CellStyle(anna, k.Szoveg), &sarga);
    EXPECT_EQ(k.View.CellStyle(bela, k.Szoveg), nullptr);
    // The same record in another row gets no style: the handler's answer belongs to a cell, not to
    // the whole card.
    EXPECT_EQ(k.View.CellStyle(anna, k.Ki), nullptr);
    EXPECT_FALSE(k.View.CellImage(anna, k.Szoveg).isNull());
    EXPECT_TRUE(k.View.CellImage(bela, k.Szoveg).isNull());
    EXPECT_EQ(k.View.CellHint(anna, k.Szoveg), "Súgó");
    EXPECT_EQ(k.View.CellHint(bela, k.Szoveg), "");
    // The hint shows over the cell.
    const QPoint hol = k.View.CellRect(1, k.Szoveg).center();
    QHelpEvent sugo(QEvent::ToolTip, hol, k.View.Viewport()->mapToGlobal(hol));
    // sendEvent delivers the event before it returns, so the tooltip's text can be read on the
    // next line without waiting for a hover delay.
    QApplication::sendEvent(k.View.Viewport(), &sugo);
    EXPECT_EQ(QToolTip::text(), "Súgó");
    // The tooltip is shared by the whole application; it is hidden so that it does not stay up for
    // the tests that follow.
    QToolTip::hideText();
    // The style is painted: the yellow background inside Anna's message cell.
    const QImage kep = k.View.Viewport()->grab().toImage();
    const QRect cella = k.View.CellRect(1, k.Szoveg);
    // The pixel is taken just inside the lower right corner, away from the short text at the left,
    // so that it shows the background and not a letter.
    EXPECT_EQ(QColor(kep.pixel(cella.right() - 1, cella.bottom() - 1)), QColor(255, 255, 128));
    EXPECT_NE(QColor(kep.pixel(k.View.CellRect(0, k.Szoveg).right() - 1, k.View.CellRect(0, k.Szoveg).bottom() - 1)),
              QColor(255, 255, 128));
}

}  // namespace

}  // namespace test_cxcardview
