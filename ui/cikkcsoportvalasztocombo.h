#pragma once
// The article-group picker: one shared popup with the tree of article
// groups (kateg) that popup edits use, through its repository item, to
// fill in a group's article-number prefix.

#include "platform/gui/forms.h"

#include <QPointer>

class QStandardItemModel;
class QTreeView;
class TLayoutControl;
class TTervixQuery;
class TcxPopupEdit;
class TCikkcsoportvalasztoForm;

// The popup settings that edits take from the picker: the picker's
// content, a sizeable popup and the clear button "Törlés".
class TcxEditRepositoryPopupItem : public QObject {
    Q_OBJECT
public:
    explicit TcxEditRepositoryPopupItem(TCikkcsoportvalasztoForm* Form);
    // Makes Edit use the picker.
    void Apply(TcxPopupEdit* Edit);

private:
    TCikkcsoportvalasztoForm* FForm;
};

class TCikkcsoportvalasztoForm : public TForm {
    Q_OBJECT
public:
    explicit TCikkcsoportvalasztoForm(QObject* AOwner = nullptr);

    TTervixQuery* Cikkcsoportok;
    TLayoutControl* dxLayoutControl1;
    QTreeView* tvCikkcsoport;
    QStandardItemModel* TreeModel;
    TcxEditRepositoryPopupItem* repCikkszamvalaszto;
    QPointer<TcxPopupEdit> aktivpopupedit;

    // Opens the groups when closed and builds the tree.
    void OpenGroups();
    // The node's prefix into the active edit, then the popup closes.
    void SelectNode(const QModelIndex& Index);

private:
    void BuildTree();
};

namespace CikkcsoportvalasztoCombo {

// The program's one picker (nullptr until made).
extern QPointer<TCikkcsoportvalasztoForm> CikkcsoportvalasztoForm;
// Makes the picker when there is none yet.
void CreateCikkcsoportvalasztoForm();

}  // namespace CikkcsoportvalasztoCombo
