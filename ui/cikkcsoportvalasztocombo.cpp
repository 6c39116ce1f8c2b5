/*
 * Offers one shared tree of the kateg rows as the popup of several edits and writes the chosen
 * row's elo into the edit that opened it. Apply hooks an edit up: on opening, its handlers attach
 * the shared content, record the edit in aktivpopupedit and call OpenGroups, which loads the tree
 * while the query is closed. A click or activation in the tree goes through SelectNode back to the
 * recorded edit. Handlers the edit already had are kept and called from the new ones.
 */
#include "ui/cikkcsoportvalasztocombo.h"

#include "framework/tervixquery.h"
#include "platform/editors/dropdownedits.h"
#include "platform/gui/layoutcontrol.h"
#include "ui/tervixcombotools.h"

#include <QCoreApplication>
#include <QHash>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>

namespace CikkcsoportvalasztoCombo {

QPointer<TCikkcsoportvalasztoForm> CikkcsoportvalasztoForm;

void CreateCikkcsoportvalasztoForm()
{
    // The application object owns the picker. The QPointer turns null when the picker is
    // destroyed, so a later call makes a new one and a repeated call changes nothing.
    if (!CikkcsoportvalasztoForm)
        CikkcsoportvalasztoForm = new TCikkcsoportvalasztoForm(QCoreApplication::instance());
}

}  // namespace CikkcsoportvalasztoCombo

namespace {
// Columns of the tree: the shown text, then the hidden ones.
enum { colEloesnev, colElo, colNev, colSorrend, colCount };
}

// The item is a child of Form and is deleted with it, which is why Apply can use FForm without a
// null check.
TcxEditRepositoryPopupItem::TcxEditRepositoryPopupItem(TCikkcsoportvalasztoForm* Form)
    : QObject(Form), FForm(Form)
{
}

// Wraps the handlers found on the edit at this moment. One assigned directly to OnInitPopup,
// OnPopup, OnButtonClick or OnEditValueChanged later replaces the wrapper, and the picker's step
// with it.
void TcxEditRepositoryPopupItem::Apply(TcxPopupEdit* Edit)
{
    Edit->SetPopupControl(FForm->dxLayoutControl1);
    Edit->SetPopupSizeable(true);
    TcxEditButton* torles =
        TervixComboTools::AddGlyphButton(Edit, QStringLiteral("Törlés"), QStringLiteral("KISCROSSGLYPH"), true);
    const int torlesIndex = torles->Index();
    // The edit may outlive the picker, so the handlers hold a guarded pointer and skip the
    // picker's part once it is gone.
    QPointer<TCikkcsoportvalasztoForm> form = FForm;

    auto init = Edit->OnInitPopup;
    Edit->OnInitPopup = [form, Edit, init](QObject* s, bool& allow) {
        if (form) {
            // The same layout control serves each edit, so it is attached again at every opening;
            // another edit may have taken it since.
            Edit->SetPopupControl(form->dxLayoutControl1);
            // SelectNode writes to this edit, so it has to be recorded before the user can pick a
            // node.
            form->aktivpopupedit = Edit;
            form->OpenGroups();
        }
        if (init)
            init(s, allow);
    };
    auto popup = Edit->OnPopup;
    Edit->OnPopup = [form, popup](QObject* s) {
        if (form)
            form->tvCikkcsoport->setFocus();
        if (popup)
            popup(s);
    };
    auto click = Edit->OnButtonClick;
    Edit->OnButtonClick = [Edit, torlesIndex, click](QObject* s, int index) {
        // The clear button is dealt with here alone: the edit's earlier click handler isn't told
        // of it. Other buttons go on to that handler.
        if (index == torlesIndex) {
            Edit->SetEditingText(QString());
            Edit->SetEditModified(true);
            return;
        }
        if (click)
            click(s, index);
    };
    auto changed = Edit->OnEditValueChanged;
    Edit->OnEditValueChanged = [Edit, changed](QObject* s) {
        if (changed)
            changed(s);
        // A new value also runs the edit's exit logic, without waiting for the focus to leave.
        // OnExit is looked up at the time of the change, so a handler assigned after Apply counts
        // too.
        if (Edit->OnExit)
            Edit->OnExit(Edit);
    };
}

TCikkcsoportvalasztoForm::TCikkcsoportvalasztoForm(QObject* AOwner)
    : TForm(AOwner)
{
    setObjectName(QStringLiteral("CikkcsoportvalasztoForm"));
    // A group with szint 1 gets its sorszam as sorrend, the others 999. The text order set here
    // survives in BuildTree among rows of equal sorrend.
    Cikkcsoportok = CreateTervixQuery(this, QStringList{
        QStringLiteral("select (case when szint=1 then sorszam else 999 end) as sorrend,"),
        QStringLiteral("cast(elo || ' - ' || nev as varchar(150)) as eloesnev,"),
        QStringLiteral("kateg.* from kateg order by eloesnev")}.join(u'\n'));
    Cikkcsoportok->setObjectName(QStringLiteral("Cikkcsoportok"));

    auto* formLayout = new QVBoxLayout(this);
    formLayout->setContentsMargins(0, 0, 0, 0);
    dxLayoutControl1 = new TLayoutControl(this);
    dxLayoutControl1->setObjectName(QStringLiteral("dxLayoutControl1"));
    dxLayoutControl1->resize(300, 360);
    formLayout->addWidget(dxLayoutControl1);

    TreeModel = new QStandardItemModel(0, colCount, this);
    tvCikkcsoport = new QTreeView;
    tvCikkcsoport->setObjectName(QStringLiteral("tvCikkcsoport"));
    tvCikkcsoport->setModel(TreeModel);
    tvCikkcsoport->setHeaderHidden(true);
    tvCikkcsoport->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tvCikkcsoport->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The view has to have its model by now, since only existing columns can be hidden. They carry
    // values for the code, such as the elo that SelectNode reads.
    for (int c = colElo; c < colCount; ++c)
        tvCikkcsoport->setColumnHidden(c, true);
    dxLayoutControl1->AddItem(tvCikkcsoport);

    repCikkszamvalaszto = new TcxEditRepositoryPopupItem(this);
    repCikkszamvalaszto->setObjectName(QStringLiteral("repCikkszamvalaszto"));

    connect(tvCikkcsoport, &QAbstractItemView::clicked, this, [this](const QModelIndex& ix) { SelectNode(ix); });
    connect(tvCikkcsoport, &QAbstractItemView::activated, this, [this](const QModelIndex& ix) { SelectNode(ix); });
}

void TCikkcsoportvalasztoForm::OpenGroups()
{
    // An open query means the tree is already built. Later changes in kateg therefore appear only
    // after Cikkcsoportok has been closed and the popup is opened again.
    if (Cikkcsoportok->Active())
        return;
    Cikkcsoportok->Open();
    BuildTree();
}

// Reads the rows into memory, sorts them, makes the items of each row and only then links them
// into a tree.
void TCikkcsoportvalasztoForm::BuildTree()
{
    struct TRow {
        int Kod, Focsoport, Sorrend;
        QString Eloesnev, Elo, Nev;
    };
    std::vector<TRow> rows;
    for (Cikkcsoportok->First(); !Cikkcsoportok->Eof(); Cikkcsoportok->Next())
        rows.push_back({Cikkcsoportok->FieldByName(QStringLiteral("kod"))->AsInteger(),
                        Cikkcsoportok->FieldByName(QStringLiteral("focsoport"))->AsInteger(),
                        Cikkcsoportok->FieldByName(QStringLiteral("sorrend"))->AsInteger(),
                        Cikkcsoportok->FieldByName(QStringLiteral("eloesnev"))->AsString(),
                        Cikkcsoportok->FieldByName(QStringLiteral("elo"))->AsString(),
                        Cikkcsoportok->FieldByName(QStringLiteral("nev"))->AsString()});
    // Must be a stable sort to keep the query's text order within equal keys: rows arriving with
    // sorrend 999, 2, 999, 1 leave as 1, 2, and then the two 999 rows in their old order.
    std::stable_sort(rows.begin(), rows.end(), [](const TRow& a, const TRow& b) { return a.Sorrend < b.Sorrend; });

    // Removing the rows rather than clearing the model keeps the columns, and so their hidden
    // state in the view.
    TreeModel->removeRows(0, TreeModel->rowCount());
    QHash<int, QList<QStandardItem*>> items;
    for (const TRow& r : rows) {
        QList<QStandardItem*> line{new QStandardItem(r.Eloesnev), new QStandardItem(r.Elo), new QStandardItem(r.Nev),
                                   new QStandardItem(QString::number(r.Sorrend))};
        line[colEloesnev]->setData(r.Kod, Qt::UserRole);
        items.insert(r.Kod, line);
    }
    // Linking needs a second pass because a child may come before its parent in the sorted order.
    for (const TRow& r : rows) {
        // A row goes to the top level when focsoport is -1, its own kod, or a kod not among the
        // rows. With kod 7 and focsoport 3 it goes under row 3 if that was read.
        QStandardItem* parent = r.Focsoport != -1 && r.Focsoport != r.Kod && items.contains(r.Focsoport)
            ? items.value(r.Focsoport).first()
            : TreeModel->invisibleRootItem();
        parent->appendRow(items.value(r.Kod));
    }
}

void TCikkcsoportvalasztoForm::SelectNode(const QModelIndex& Index)
{
    // The recorded edit may have been destroyed since the popup opened; the pointer is then null
    // and the choice is dropped.
    if (!Index.isValid() || !aktivpopupedit)
        return;
    // The index can be of the displayed column, so the prefix is fetched from the hidden column of
    // the same row.
    const QString elo = Index.siblingAtColumn(colElo).data().toString();
    aktivpopupedit->SetEditingText(elo);
    aktivpopupedit->SetEditModified(true);
    aktivpopupedit->CloseUp(true);
}
