/*
 * Edits the opening and final text of a letter in a modal dialog. Both editors are bound to one
 * data set of the caller, each through its own source, so SetDataSet has to run before the dialog
 * is shown. The default texts are only kept on the form until the button writes them over both
 * fields.
 */
#include "quotes/letters/level2html.h"

#include "platform/db/dataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "ui/framedbhtmleditor.h"

TLevel2HTMLForm::TLevel2HTMLForm(QObject* AOwner)
    : TTervixDevExForm(AOwner)
    
{
    // One source per editor: each editor listens on its own source.
    dsFej = new TDataSource(this);
    dsFej->setObjectName(QStringLiteral("dsFej"));
    dsVege = new TDataSource(this);
    dsVege->setObjectName(QStringLiteral("dsVege"));
    setupUi(this);
    frmFej->HidebbSablonok();
    frmVege->HidebbSablonok();
    btnOK->SetModalResult(mrOk);
    btnMegsem->SetModalResult(mrCancel);
    connect(btnAlapertelmezett, &QPushButton::clicked, this, [this] { AlapertelmezettClick(); });
    SetPosition(poScreenCenter);
}

TLevel2HTMLForm::~TLevel2HTMLForm()
{
    // The caller's data set outlives the editors.
    for (TDataSource* d : {dsFej, dsVege}) {
        // The handler goes first, so detaching the data set can no longer call it.
        d->OnDataChange = nullptr;
        d->SetDataSet(nullptr);
    }
}

void TLevel2HTMLForm::SetDataSet(TDataSet* DataSet)
{
    dsFej->SetDataSet(DataSet);
    dsVege->SetDataSet(DataSet);
    frmFej->SetDataBinding(dsFej, QStringLiteral("fej"));
    frmVege->SetDataBinding(dsVege, QStringLiteral("vege"));
}

void TLevel2HTMLForm::AlapertelmezettClick()
{
    TDataSet* d = dsFej->DataSet();
    // Both sources share the data set, so testing one is enough; without an open one the button
    // does nothing.
    if (!d || !d->Active())
        return;
    // A record already in insert or edit state stays there with its pending changes.
    if (d->State() == dsBrowse)
        d->Edit();
    d->FieldByName(QStringLiteral("fej"))->SetAsString(AlapFej);
    d->FieldByName(QStringLiteral("vege"))->SetAsString(AlapVege);
    frmFej->LoadFromField();
    frmVege->LoadFromField();
}

namespace Level2HTML {

bool Level2HTMLMegnyitas(TDataSet* DataSet, const QString& AlapFej, const QString& AlapVege)
{
    std::unique_ptr<TLevel2HTMLForm> f(CreateForm<TLevel2HTMLForm>(nullptr));
    f->AlapFej = AlapFej;
    f->AlapVege = AlapVege;
    f->SetDataSet(DataSet);
    return f->ShowModal() == mrOk;
}

}  // namespace Level2HTML
