/*
 * Ties the dialog's controls to the caller's group query; nothing here posts or cancels its row,
 * so the modal result leaves that to the caller.
 */
#include "finishedgoods/ujszigsorszform.h"

#include "platform/db/datasource.h"
#include "platform/core/utf8.h"

TUjSzigSorszForm::TUjSzigSorszForm(TDataSet* ACsoport, QObject* AOwner) : TTervixDevExForm(AOwner)
{
    dsCsoport = new TDataSource(this);
    dsCsoport->setObjectName(L("dsCsoport"));
    dsCsoport->SetDataSet(ACsoport);
    SetPosition(poScreenCenter);
    setupUi(this);
    btnOk->SetModalResult(mrOk);
    btnMegsem->SetModalResult(mrCancel);
}

TUjSzigSorszForm::~TUjSzigSorszForm() = default;
