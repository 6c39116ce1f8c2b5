/*
 * Edits the note on a data set's current row in a modal form. The record type picks the table
 * behind the subject list and the text templates, and the caller learns only whether OK was
 * pressed.
 */
#include "communication/followup/ujfeljegyzes.h"

#include "platform/db/datasource.h"
#include "ui/cxdbsablonmemo.h"
#include "ui/cxtervixdbcombobox.h"


#include <memory>

TUjFeljegyzesForm::TUjFeljegyzesForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    // The source exists under its object name before setupUi builds the controls.
    DataSource = new TDataSource(this);
    DataSource->setObjectName(QStringLiteral("DataSource"));
    setupUi(this);
    btnOK->SetModalResult(1);
    btnMegsem->SetModalResult(2);
}

namespace UjFeljegyzes {

bool FeljegyzesSzerkesztes(const QString& Tipus, TDataSet* DataSet)
{
    auto f = std::make_unique<TUjFeljegyzesForm>();
    // One pick list of subjects per record type: tskfeljegyzesek.targy.
    f->cbTargy->SetTablanev(Tipus.toLower() + QStringLiteral("feljegyzesek"));
    f->mLeiras->SetTablanev(Tipus.toLower() + QStringLiteral("feljegyzesek"));
    f->DataSource->SetDataSet(DataSet);
    f->cbTargy->FillUpValues();
    return f->ShowModal() == 1;
}

}  // namespace UjFeljegyzes
