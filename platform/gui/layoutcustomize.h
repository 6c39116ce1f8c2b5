#pragma once
// The run-time designer of a layout control: its groups and items as a tree
// (drag a node onto a group to move it there), the available items that
// are not placed, and commands for new groups, tabs, direction, hiding an
// item and putting an available one back. Every change goes to the layout
// control at once.

#include <QDialog>
#include <QPointer>

class QListWidget;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class TLayoutControl;
class TLayoutGroup;

class TLayoutCustomizeForm : public QDialog {
    Q_OBJECT
public:
    explicit TLayoutCustomizeForm(TLayoutControl* control);

    // Reads the layout control into the tree and the available list.
    void FillTree();
    // Places every node as the tree shows it (after a drag).
    void ApplyTree();

    // The commands of the buttons, on the selected node.
    void NewGroup();
    void ToggleTabbed();
    void ToggleDirection();
    void HideSelected();
    void RestoreSelected();
    // Moves w into group at index, as a drag in the tree does.
    void MoveTo(QWidget* w, TLayoutGroup* group, int index);

    QTreeWidget* Tree() const { return FTree; }
    QListWidget* Available() const { return FAvailable; }
    QWidget* NodeWidget(QTreeWidgetItem* node) const;
    QTreeWidgetItem* NodeOf(const QWidget* w) const;
    void Select(const QWidget* w);

private:
    TLayoutGroup* SelectedGroup() const;
    QPointer<TLayoutControl> FControl;
    QTreeWidget* FTree;
    QListWidget* FAvailable;
    int FNewGroups = 0;
};
