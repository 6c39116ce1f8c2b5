#pragma once
// The suite's plain data grid: record colours by key, check boxes for
// Boolean columns, memos as one-line text, a row-select look and grey
// selection colours while unfocused, hints on column titles, columns that
// stretch to the grid's width around fixed ones, the wheel moving by
// record, drag start by distance, Ctrl+Del protection and a refresh that
// keeps the user's place.

#include "base/kxgraphicstools.h"
#include "platform/grid/dbgrid.h"

#include <QHash>
#include <QPoint>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class TOrgTervixAlapDBGrid;

// The colour of the records whose key text is KeyValue.
class TOrgTervixGridColorizeObject {
public:
    TOrgTervixGridColorizeObject(const QString& KeyValue, TOrgTervixAlapDBGrid* Grid, TColor Color)
        : FKeyValue(KeyValue), FGrid(Grid), FColor(Color) {}
    const QString& KeyValue() const { return FKeyValue; }
    TColor Color() const { return FColor; }
    // Repaints the owning grid.
    void SetColor(TColor Value);

private:
    QString FKeyValue;
    TOrgTervixAlapDBGrid* FGrid;
    TColor FColor;
};

class TOrgTervixAlapDBGrid : public TDBGrid {
    Q_OBJECT
public:
    explicit TOrgTervixAlapDBGrid(QWidget* parent = nullptr);
    ~TOrgTervixAlapDBGrid() override;

    bool ShowMemoFieldsAsString() const { return FShowMemoFieldsAsString; }
    void SetShowMemoFieldsAsString(bool Value);
    const QString& ColorizeName() const { return FColorizeName; }
    void SetColorizeName(const QString& Value) { FColorizeName = Value; }
    const QString& ColorizeKey() const { return FColorizeKey; }
    void SetColorizeKey(const QString& Value);
    bool AlwaysShowSelectionAsNeeded() const { return FAlwaysShowSelectionAsNeeded; }
    // True clears the grid's own always-show-selection option.
    void SetAlwaysShowSelectionAsNeeded(bool Value);
    // Lines of field name (or column index) = hint; any case.
    const QStringList& TitleHints() const { return FTitleHints; }
    void SetTitleHints(const QStringList& Value) { FTitleHints = Value; }
    // Lines of field name (or "all") = "checkbox"; any case.
    const QStringList& BooleanColumns() const { return FBooleanColumns; }
    void SetBooleanColumns(const QStringList& Value);
    // Field names separated by ";" that get no in-place editor.
    const QString& DisableEditOnColumns() const { return FDisableEditOnColumns; }
    void SetDisableEditOnColumns(const QString& Value) { FDisableEditOnColumns = Value; }
    bool RowSelectOverDrawColorizing() const { return FRowSelectOverDrawColorizing; }
    void SetRowSelectOverDrawColorizing(bool Value);
    bool RowSelectMode() const { return FRowSelectMode; }
    // True clears the grid's own row-select option.
    void SetRowSelectMode(bool Value);
    bool AutoColumnLayout() const { return FAutoColumnLayout; }
    void SetAutoColumnLayout(bool Value);
    // Lines of field name = width (a non-number keeps the current width).
    const QStringList& FixColumns() const { return FFixColumns; }
    void SetFixColumns(const QStringList& Value);
    // Options with always-show-selection switch AlwaysShowSelectionAsNeeded off.
    void SetOptions(TDBGridOptions Value) override;

    bool DisableDelete() const { return FDisableDelete; }
    void SetDisableDelete(bool Value) { FDisableDelete = Value; }
    int DragTreshold() const { return FDragTreshold; }
    void SetDragTreshold(int Value) { FDragTreshold = Value; }
    bool MemoColumnWrongCharsToSpace() const { return FMemoColumnWrongCharsToSpace; }
    void SetMemoColumnWrongCharsToSpace(bool Value);
    const QString& ReplaceMemoCRLFWithThis() const { return FReplaceMemoCRLFWithThis; }
    void SetReplaceMemoCRLFWithThis(const QString& Value) { FReplaceMemoCRLFWithThis = Value; }

    // Record colours by key text.
    void SetColorize(const QString& aKeyValue, TColor aColor, bool DoRedraw);
    void RemoveColorize(const QString& aKeyValue, bool DoRedraw);
    void ClearColorizeRecords();
    int ColorizedCount() const { return int(FColorRecords.size()); }
    TOrgTervixGridColorizeObject* ColorizeRecord(int Index) const { return FColorRecords.at(size_t(Index)).get(); }
    // ColorizeName, or the grid's dotted owner path.
    QString GetGridColorizeName() const;

    // Reopens the data set keeping the current record (or its nearest
    // surviving neighbour) in the same visual row. RefresherProc runs
    // between close and open.
    void RefreshQuery(const std::function<void(TOrgTervixAlapDBGrid*)>& RefresherProc,
                      const QString& KeyFields, int HowManyPrior);
    // Visual row of the current record (0 = first data row shown).
    int GetActRow() const { return ActiveRecord(); }
    void SetActRow(int ARow);
    void JustifyColumns();

    void DefaultDrawColumnCellText(TGridCanvas& canvas, const QRect& rect, int dataCol, TColumn* column,
                                   TGridDrawState state);
    void DefaultDrawColumnCellEx(TGridCanvas& canvas, const QRect& rect, int dataCol, TColumn* column,
                                 TGridDrawState state);

    // The column layout: one entry per column, the widths it gets.
    struct TLayoutColumn {
        int Width = 64;         // current width
        bool Fixed = false;
        int FixedWidth = 0;     // the width a fixed column keeps
    };
    static std::vector<int> ColumnLayout(int ClientWidth, int IndicatorWidth,
                                         const std::vector<TLayoutColumn>& Columns);

    QString TitleHint(int columnIndex) const override;

protected:
    void DrawColumnCell(TGridCanvas& canvas, const QRect& rect, int dataCol, TColumn* column,
                        TGridDrawState state) override;
    bool CanEditColumn(const TColumn* column) const override;
    void KeyDown(QKeyEvent* event) override;
    bool DoMouseWheelDown() override;
    bool DoMouseWheelUp() override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void Redraw();
    void PaintColors(TGridCanvas& canvas, const QRect& rect, TGridDrawState state);
    TOrgTervixGridColorizeObject* FindColorize(const QString& key) const;
    bool SendArrowKey(int key);

    bool FShowMemoFieldsAsString = true;
    QString FColorizeName;
    QString FColorizeKey;
    bool FAlwaysShowSelectionAsNeeded = false;
    QStringList FTitleHints;
    QStringList FBooleanColumns;
    QString FDisableEditOnColumns;
    bool FRowSelectOverDrawColorizing = false;
    bool FRowSelectMode = false;
    bool FAutoColumnLayout = false;
    QStringList FFixColumns;
    bool FDisableDelete = true;
    int FDragTreshold = 0;
    bool FMemoColumnWrongCharsToSpace = true;
    QString FReplaceMemoCRLFWithThis = QStringLiteral(" ");

    std::vector<std::unique_ptr<TOrgTervixGridColorizeObject>> FColorRecords;
    QHash<QString, TOrgTervixGridColorizeObject*> FColorIndex;   // by lower-case key
    int FLastLayoutWidth = -1;
    QPoint FDragStart = QPoint(-1, -1);
};
