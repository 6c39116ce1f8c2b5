/*
 * Edits a cost line in place: EgyebMuvelet binds the caller's dataset to DataSource1, and DoShow
 * connects the list of operation kinds when the dialog appears.
 */
#include "dispatch/instructions/addktg.h"

#include "framework/dmkonstansok.h"
#include "framework/tervixcds.h"
#include "platform/db/datasource.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"

#include <QLineEdit>

#include <memory>

TAddKtgForm::TAddKtgForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    DataSource1 = new TDataSource(this);
    DataSource1->setObjectName(QStringLiteral("DataSource1"));
    MuveletSource = new TDataSource(this);
    MuveletSource->setObjectName(QStringLiteral("MuveletSource"));
    setupUi(this);
    // The editor exists only after setupUi, so its lookup is set up here. It matches rows by KOD
    // and shows NEV to the user.
    cbMuvelet->SetListSource(MuveletSource);
    cbMuvelet->SetKeyFieldNames(QStringLiteral("KOD"));
    cbMuvelet->SetListFieldNames(QStringLiteral("NEV"));
    cbMuvelet->SetShowHeader(false);
    btnOK->SetModalResult(mrOk);
    btnMegsem->SetModalResult(mrCancel);
}

TAddKtgForm::~TAddKtgForm() = default;

void TAddKtgForm::DoShow()
{
    TTervixDevExForm::DoShow();
    // Without the shared constants module the dialog still opens, with no operation kinds to
    // choose from. The Muvelet dataset is shared, so it is opened only when closed and is left
    // open afterwards.
    if (dmKonstansok::KonstansData) {
        TDataSet* m = dmKonstansok::KonstansData->Muvelet;
        if (!m->Active())
            m->Open();
        MuveletSource->SetDataSet(m);
    }
    edNev->setFocus();
    if (QLineEdit* e = edNev->LineEdit())
        e->selectAll();
}

namespace AddKtg {

bool EgyebMuvelet(TDataSet* KtgSor)
{
    std::unique_ptr<TAddKtgForm> f(CreateForm<TAddKtgForm>(nullptr));
    // Bound before ShowModal so that the editors already show the caller's current row.
    f->DataSource1->SetDataSet(KtgSor);
    return f->ShowModal() == mrOk;
}

}  // namespace AddKtg
