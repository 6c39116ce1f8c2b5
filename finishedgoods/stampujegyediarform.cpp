/*
 * Binds the controls to the caller's dataset and only reports OK or Cancel; posting or cancelling
 * the record is left to the caller.
 */
#include "finishedgoods/stampujegyediarform.h"

#include "base/kxdstools.h"
#include "platform/db/datasource.h"
#include "platform/core/utf8.h"

TStampUjEgyediArForm::TStampUjEgyediArForm(TDataSet* AArak, QObject* AOwner) : TTervixDevExForm(AOwner)
{
    kxdstools::SetDisplayFormatProp(AArak->FindField(L("listaar")), L(",0.00"));
    dsArak = new TDataSource(this);
    dsArak->setObjectName(L("dsArak"));
    dsArak->SetDataSet(AArak);
    SetPosition(poScreenCenter);
    setupUi(this);
    chEgyedi->OnClick = [this](QObject*) { chEgyediClick(); };
    btnOk->SetModalResult(mrOk);
    btnMegsem->SetModalResult(mrCancel);
}

TStampUjEgyediArForm::~TStampUjEgyediArForm() = default;

void TStampUjEgyediArForm::chEgyediClick() { edBeszar->setEnabled(chEgyedi->Checked()); }

void TStampUjEgyediArForm::showEvent(QShowEvent* e)
{
    TTervixDevExForm::showEvent(e);
    // Sets the purchase price field for the record just shown, without waiting for the first click
    // on the check box.
    chEgyediClick();
    edAr->setFocus();
}
