#pragma once
// Helpers for the grid controls every form uses: table views (read-only,
// columns created, copied, searched, limited, shown), keeping a view's
// place across a reload, spreadsheet export of a grid or a data set, check
// lists and combo boxes carrying objects, cell styles by colour with one
// global list, and an incremental search for tree lists.

#include "base/kxgraphicstools.h"
#include "platform/grid/cxtreelist.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVariant>

#include "platform/editors/editors.h"

#include <functional>
#include <memory>
#include <vector>

class QComboBox;
class QListWidget;
class QTreeWidget;
class TDataSet;
class TcxDBEditorRow;
class TcxDBTreeList;
class TcxDBVerticalGrid;
class TcxGrid;
class TcxGridDBColumn;
class TcxGridDBTableView;
class TcxStyle;
class TcxCustomEdit;
class TdxBarItemLinks;
class TLayoutGroup;

// The place of a view: the focused record's key and its neighbours'.
struct TcxGridLocateRec {
    TcxGridDBTableView* View = nullptr;
    // The focused record first, then the records below it nearest first,
    // then those above it nearest first.
    QStringList KeyValues;
    int TopRowDelta = 0;

    // Takes the place with aHowMany rows either side; false for an empty
    // view. Raises when the view's key field is missing or unsuitable.
    bool GetValues(TcxGridDBTableView* aGridView, int aHowMany);
    // Focuses the first key still there and restores the top row.
    bool Locate();
};

// Cell styles by colour; the list owns them.
class TKXDevexStyleList {
public:
    TKXDevexStyleList();
    ~TKXDevexStyleList();
    int Count() const { return int(FStyles.size()); }
    TcxStyle* Styles(int aIndex) const { return FStyles.at(size_t(aIndex)).get(); }
    int IndexOfStyleByColor(TColor aColor) const;
    // The style of that colour; a new one (a copy of aBaseStyle when given)
    // when there is none.
    TcxStyle* ForceGetStyleByColor(TColor aColor, const TcxStyle* aBaseStyle);

private:
    std::vector<std::unique_ptr<TcxStyle>> FStyles;
};

// Incremental search in a tree list: typed characters search the column's
// texts; 400 ms after the last key the next search starts after the
// focused node.
class TcxTervixTreeListIncrementalSearchHelper : public QObject {
    Q_OBJECT
public:
    explicit TcxTervixTreeListIncrementalSearchHelper(QObject* AOwner = nullptr);
    ~TcxTervixTreeListIncrementalSearchHelper() override;
    TcxDBTreeList* TreeList() const { return FTreeList; }
    void SetTreeList(TcxDBTreeList* Value);
    int ColumnIndex() const { return FColumnIndex; }
    void SetColumnIndex(int Value) { FColumnIndex = Value; }
    const QString& SearchText() const { return FSearchText; }
    QTimer* Timer() { return &FTimer; }

private:
    void KeyPress(TcxDBTreeList* Sender, QChar& Key);
    void TimerFired();
    void Search();
    void Detach();

    QPointer<TcxDBTreeList> FTreeList;
    int FColumnIndex = 0;
    QString FSearchText;
    bool FSearchFromNext = false;
    QTimer FTimer;
    std::function<void(TcxDBTreeList*, QChar&)> FOldKeyPress;
    QMetaObject::Connection FDestroyed;
};

namespace kxdevextools {

// Registers the grid helpers with the shared routines (the place keeping of
// TervixUtils::FrissitesGridPozicioval) and the developer-machine test with
// the installation switches (UiHooks).
void Initialization();
// Refreshes the query and returns the view to its place (ten rows either
// side of the focused one are remembered).
void FrissitesGridPozicioval(TDataSet* Query, TcxGridDBTableView* GridView);

// --- grid views
void SetGridViewReadOnly(TcxGridDBTableView* View);
void RecreateGridColumns(TcxGridDBTableView* View);
void LimitStringColumnWidths(TcxGridDBTableView* View, int Width);
void SetGridColumnVisible(TcxGridDBColumn* Column, bool Visible);
TcxGridDBColumn* FindGridColumnByFieldName(const QString& FieldName, const TcxGridDBTableView* View);
void DeleteColumnsNotInList(TcxGridDBTableView* View, const QString& FieldNames);
void CopyGridColumns(const TcxGridDBTableView* Source, TcxGridDBTableView* Target);
void SetGridCustomization(TcxGrid* Grid, bool Value);
void ColumnsToVerticalGrid(const TcxGridDBTableView* View, TcxDBVerticalGrid* VerticalGrid);
TcxDBEditorRow* NewVerticalGridRow(TcxDBVerticalGrid* VerticalGrid, const QString& FieldName,
                                   const QString& Caption);
void RecreateVerticalGridRows(TcxDBVerticalGrid* VerticalGrid);

// --- spreadsheet export: every group expanded, every record
void ExportGridToXls(TcxGrid* Grid, const QString& FileName);
bool ExportGridToXlsAsk(TcxGrid* Grid, QString& FileName);
void ExportQueryToXls(TDataSet* DataSet, const QString& FileName);
bool ExportQueryToXlsAsk(TDataSet* DataSet, QString& FileName);

// --- lists and combos (objects are the items' user data)
int FindTreeNodeIndexByData(const QTreeWidget* Tree, const QVariant& Data);
int AddCheckListItem(QListWidget* List, const QString& Text, const QVariant& Object);
// 0 unticks all, 1 ticks all, 2 inverts, 3 ticks from the current item
// (the first when none) to the last.
void SetCheckListBoxChecks(QListWidget* List, int Mode);
// The ticked items: their texts (or, with AsInteger, their objects as
// integers in decimal) and their objects.
void GetCheckedItems(const QListWidget* List, QStringList& Texts, QVariantList& Objects, bool AsInteger);
int CountCheckedItems(const QListWidget* List);
QVariant GetComboSelectedObject(const QComboBox* Combo);
qint64 GetComboSelectedObjectAsInteger(const QComboBox* Combo);
void SetComboItemIndex(QComboBox* Combo, int Index);
// Frees every linked item (last first) when FreeItems, then clears the links.
void ClearBarItemLinks(TdxBarItemLinks* ItemLinks, bool FreeItems);
// The shared style of a colour.
TcxStyle* StyleByColor(TColor Color);
// A colour value (system colours resolved) as a Qt colour.
QColor ToQColor(TColor Color);

// --- layout groups (nested groups included; only editors bound to a field
// through a text binding count)
// Required fields get "* " before their caption and the empty colour while
// null, else the filled colour; every bound editor gets the error icon,
// may lose the focus and runs the validation event.
void MarkRequiredLayoutFields(TLayoutGroup* Group, TColor FilledColor, TColor EmptyColor,
                              const TcxEditValidateEvent& OnValidate);
// Whether the editor lies in the group and is bound to a required field.
bool IsRequiredLayoutEdit(TLayoutGroup* Group, const TcxCustomEdit* Edit);
// Appends the caption of every empty required field, each with a line
// break, to Text; true when Text is empty afterwards. With Colorize the
// empty ones turn light pink, the others the window colour (the button-face
// colour in a disabled item or group).
bool CheckRequiredLayoutFields(TLayoutGroup* Group, QString& Text, bool Colorize);
void SetLayoutGroupReadOnly(TLayoutGroup* Group, bool ReadOnly);

// The global style list.
TKXDevexStyleList* GlobalStyleList();

}  // namespace kxdevextools
