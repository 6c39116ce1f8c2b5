#pragma once
// The tree list: the records of a data set as a tree over a key field and a
// parent key field. A record whose parent key is null, or names no record,
// is a root. Columns are bound to fields by name; a Boolean field without
// display texts of its own shows as a check box.

#include <QList>
#include <QString>
#include <QVariant>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QKeyEvent;
class TDataSource;
class TDataSet;
class TcxDBTreeList;

class TcxDBTreeListColumn {
public:
    struct {
        QString FieldName;
    } DataBinding;
    QString Caption;
    // 0: sized when the tree is first shown with rows, to the caption and
    // the texts of the nodes in view (at most 300 wide); the last column
    // fills the tree.
    int Width = 0;
    bool Visible = true;
    int ItemIndex() const { return FIndex; }

private:
    friend class TcxDBTreeList;
    int FIndex = 0;
    int FAutoWidth = 0;
};

// One node: a record of the data set.
class TcxTreeListNode {
public:
    int RecordIndex() const { return FRecord; }
    TcxTreeListNode* Parent() const { return FParent; }
    int Count() const { return int(FChildren.size()); }
    TcxTreeListNode* Items(int index) const { return FChildren.at(size_t(index)); }
    int Level() const;
    // Value and text of a column (by its index).
    QVariant Values(int column) const;
    QString Texts(int column) const;
    bool Expanded() const;
    void SetExpanded(bool value);
    bool Focused() const;
    void SetFocused(bool value);
    void MakeVisible();
    bool IsVisible() const;   // every parent expanded

private:
    friend class TcxDBTreeList;
    TcxDBTreeList* FTree = nullptr;
    TcxTreeListNode* FParent = nullptr;
    std::vector<TcxTreeListNode*> FChildren;
    int FRecord = -1;
};

class TcxDBTreeList : public QWidget {
    Q_OBJECT
public:
    explicit TcxDBTreeList(QWidget* parent = nullptr);
    ~TcxDBTreeList() override;

    TDataSource* DataSource() const;
    void SetDataSource(TDataSource* source);
    QString KeyField, ParentField;

    int ColumnCount() const { return int(FColumns.size()); }
    TcxDBTreeListColumn* Columns(int index) const { return FColumns.at(size_t(index)).get(); }
    TcxDBTreeListColumn* CreateColumn();
    void CreateAllItems();

    // Roots in the data set's order, children likewise.
    int Count() const;
    TcxTreeListNode* Root(int index) const;
    TcxTreeListNode* FocusedNode() const;
    TcxTreeListNode* FindNodeByKeyValue(const QVariant& key) const;
    // Visible nodes (every parent expanded) from the top.
    QList<TcxTreeListNode*> VisibleNodes() const;
    void FullExpand();
    void FullCollapse();
    // Rebuilds the tree from the data set.
    void FullRefresh();

    struct {
        bool IncSearch = false;
    } OptionsBehavior;
    void CancelIncSearching();

    // Key presses reach this first (the search helper installs one); set
    // Key to 0 to swallow it.
    std::function<void(TcxDBTreeList* Sender, QChar& Key)> OnKeyPress;
    std::function<void(TcxDBTreeList* Sender, TcxTreeListNode* Prev, TcxTreeListNode* Focused)>
        OnFocusedNodeChanged;

    // Passes a typed character through OnKeyPress as a key press would.
    void PressKey(QChar key);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class TcxTreeListNode;
    std::vector<std::unique_ptr<TcxDBTreeListColumn>> FColumns;
    class TImpl;
    std::unique_ptr<TImpl> d;
};
