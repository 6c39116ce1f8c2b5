/*
 * Offers a list of texts with check boxes and returns the ones left ticked. Valasztas creates the
 * form, adds the entries already ticked, shows it modally and, after OK, gathers the result in
 * list order through Kijeloltek.
 */
#include "costing/editor/getchecklist.h"

#include <QListWidget>
#include <QVariant>

TGetCheckListForm::TGetCheckListForm(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    Init();
}

TGetCheckListForm::~TGetCheckListForm() = default;

void TGetCheckListForm::Init()
{
    setupUi(this);
    btnOk->SetModalResult(mrOk);
    btnMegsem->SetModalResult(mrCancel);
    connect(btnMind, &QPushButton::clicked, this, [this] { MindClick(btnMind); });
    connect(btnEgySe, &QPushButton::clicked, this, [this] { MindClick(btnEgySe); });
}

void TGetCheckListForm::AddItem(const QString& Text, bool Checked)
{
    // Giving SelectList as the parent appends the item and makes the list its owner, so it is not
    // deleted here.
    auto* item = new QListWidgetItem(Text, SelectList);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Checked ? Qt::Checked : Qt::Unchecked);
}

QStringList TGetCheckListForm::Kijeloltek() const
{
    QStringList s;
    for (int i = 0; i < SelectList->count(); ++i)
        if (SelectList->item(i)->checkState() == Qt::Checked)
            s << SelectList->item(i)->text();
    return s;
}

void TGetCheckListForm::MindClick(QObject* Sender)
{
    // Both buttons come here and are told apart by their Tag property: 0, or no such property,
    // ticks everything, any other number clears everything.
    const Qt::CheckState allapot = Sender->property("Tag").toInt() == 0 ? Qt::Checked : Qt::Unchecked;
    for (int i = 0; i < SelectList->count(); ++i)
        SelectList->item(i)->setCheckState(allapot);
}

namespace GetCheckList {

bool Valasztas(const QStringList& Elemek, QStringList& Kijelolt, const QString& Cim)
{
    std::unique_ptr<TGetCheckListForm, TFormDeleter> f(CreateForm<TGetCheckListForm>(nullptr));
    if (!Cim.isEmpty())
        f->SetCaption(Cim);
    for (const QString& s : Elemek)
        f->AddItem(s, true);
    // Without OK the caller's Kijelolt keeps its content. After OK it is replaced and may be
    // empty, although the result is true.
    if (f->ShowModal() != mrOk)
        return false;
    Kijelolt = f->Kijeloltek();
    return true;
}

}  // namespace GetCheckList
