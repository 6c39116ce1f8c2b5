/*
 * Lets the user fill in one freshly appended row of the caller's dataset in a modal dialog, then
 * posts or cancels that row.
 */
#include "quotes/letters/ujtag.h"

#include "platform/db/dataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"

TUjTagForm::TUjTagForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    // The source exists before the edits look it up by name.
    dsTag = new TDataSource(this);
    dsTag->setObjectName(QStringLiteral("dsTag"));
    setupUi(this);
    btnOK->SetModalResult(mrOk);
    btnMegsem->SetModalResult(mrCancel);
    SetPosition(poScreenCenter);
}

TUjTagForm::~TUjTagForm() = default;

namespace UjTag {

bool UjTagFelvetele(TDataSet* Tagok, int Kod)
{
    std::unique_ptr<TUjTagForm, TFormDeleter> f(CreateForm<TUjTagForm>(nullptr));
    Tagok->Append();
    Tagok->FieldByName(QStringLiteral("kod"))->SetAsInteger(Kod);
    f->dsTag->SetDataSet(Tagok);
    const bool ok = f->ShowModal() == mrOk;
    // The form lets go of the dataset before the row is settled, since Tagok belongs to the caller
    // and outlives the dialog.
    f->dsTag->SetDataSet(nullptr);
    if (ok) {
        Tagok->Post();
    } else if (Tagok->State() == dsInsert || Tagok->State() == dsEdit) {
        // Reached only while the row is still open; in browse state there is nothing to drop.
        Tagok->Cancel();
    }
    return ok;
}

}  // namespace UjTag
