#pragma once
// The card view: every record of a data set as a card, the cards one under
// another, each card showing the view's rows (a caption and the value of a
// field, long texts wrapped). The cards follow the data set: its order, or
// sorted by the first row that has a sort order; its changes; its current
// record, which is the focused card. A click on a card makes its record
// current. A row may show an image and a description per value (an image
// combo); the view's events give a cell its style, an image before its text
// and its hint.

#include "platform/grid/cxgrid.h"

#include <QIcon>
#include <QList>
#include <QString>
#include <QVariant>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class TDataSource;
class TDataSet;
class TField;
class TcxGridDBCardView;

// One value of an image-combo row: its image and the text shown beside it.
struct TcxImageComboBoxItem {
    QVariant Value;
    QIcon Image;
    QString Description;
};

class TcxGridDBCardViewRow {
public:
    QString Name;
    // The field's display label when empty.
    QString Caption;
    bool CaptionVisible = true;
    bool Visible = true;
    TcxGridColumnDataBinding DataBinding;
    TcxDataSortOrder SortOrder = soNone;
    // An image combo: the item whose value equals the field's value shows its
    // image and description; a value no item has shows the field's text.
    QList<TcxImageComboBoxItem> ImageItems;
    TcxGridDBCardView* GridView() const { return FView; }

private:
    friend class TcxGridDBCardView;
    explicit TcxGridDBCardViewRow(TcxGridDBCardView* view) : FView(view) {}
    TcxGridDBCardView* FView;
};

class TcxGridDBCardView : public QWidget {
    Q_OBJECT
public:
    explicit TcxGridDBCardView(QWidget* parent = nullptr);
    ~TcxGridDBCardView() override;

    TDataSource* DataSource() const;
    void SetDataSource(TDataSource* source);
    TDataSet* DataSet() const;

    TcxGridDBCardViewRow* CreateRow();
    int RowCount() const { return int(FRows.size()); }
    TcxGridDBCardViewRow* Rows(int index) const { return FRows.at(size_t(index)).get(); }
    TcxGridDBCardViewRow* FindItemByName(const QString& name) const;
    // The caption a row shows.
    QString RowCaption(const TcxGridDBCardViewRow* row) const;

    // Cards in display order: the record (0-based position in the data set)
    // of a card, the card of a record (-1: none).
    int CardCount() const;
    int CardRecordIndex(int card) const;
    int CardOfRecord(int record) const;
    // The card of the current record (-1: none).
    int FocusedCard() const;

    // What a cell of a record shows: its value, its text (an image item's
    // description, else the field's display text), its style (the
    // OnGetContentStyle answer, nullptr: the normal look), the image before
    // its text (an image item's, else OnGetCellImage's) and its hint.
    QVariant Value(int record, const TcxGridDBCardViewRow* row) const;
    QString DisplayText(int record, const TcxGridDBCardViewRow* row) const;
    TcxStyle* CellStyle(int record, TcxGridDBCardViewRow* row) const;
    QIcon CellImage(int record, TcxGridDBCardViewRow* row) const;
    QString CellHint(int record, TcxGridDBCardViewRow* row) const;
    // Where a card and a cell of it are drawn, in the viewport's coordinates.
    QRect CardRect(int card) const;
    QRect CellRect(int card, const TcxGridDBCardViewRow* row) const;
    QWidget* Viewport() const;
    // Re-reads the rows and the records.
    void LayoutChanged();
    // Repaints (styles changed outside the data set).
    void Invalidate();

    std::function<void(TcxGridDBCardView* Sender, int ARecordIndex, TcxGridDBCardViewRow* ARow, TcxStyle*& AStyle)>
        OnGetContentStyle;
    std::function<void(TcxGridDBCardView* Sender, int ARecordIndex, TcxGridDBCardViewRow* ARow, QIcon& AImage)>
        OnGetCellImage;
    std::function<void(TcxGridDBCardView* Sender, int ARecordIndex, TcxGridDBCardViewRow* ARow, QString& AHint)>
        OnGetCellHint;
    // After the clicked card's record became current; ARow nullptr outside
    // the rows (the card's margin).
    std::function<void(TcxGridDBCardView* Sender, int ARecordIndex, TcxGridDBCardViewRow* ARow,
                       Qt::MouseButton AButton, Qt::KeyboardModifiers AShift)>
        OnCellClick;
    std::function<void(TcxGridDBCardView* Sender, int ARecordIndex, TcxGridDBCardViewRow* ARow,
                       Qt::MouseButton AButton, Qt::KeyboardModifiers AShift)>
        OnCellDblClick;

    class TImpl;

private:
    std::vector<std::unique_ptr<TcxGridDBCardViewRow>> FRows;
    std::unique_ptr<TImpl> d;
};
