#include "partners/prj_raforditas.h"

#include "framework/tervixquery.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"

Tprj_raforditasForm::Tprj_raforditasForm(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    SetPosition(poScreenCenter);
    dsRaforditas = new TDataSource(this);
    dsRaforditas->setObjectName(QStringLiteral("dsRaforditas"));
    qProofcikk = CreateTervixQuery(this, QStringLiteral("select kod, megnevezes, me, ar from proofcikk order by megnevezes"));
    dsProofcikk = new TDataSource(this);
    dsProofcikk->SetDataSet(qProofcikk);
    setupUi(this);
    btnOk->SetModalResult(mrOk);
    btnMegsem->SetModalResult(mrCancel);
    cmbProof->SetListSource(dsProofcikk);
    cmbProof->SetKeyFieldNames(QStringLiteral("kod"));
    cmbProof->SetListFieldNames(QStringLiteral("megnevezes"));
    cmbProof->OnExit = [this](QObject*) { ProofExit(); };
    qProofcikk->Open();
}

Tprj_raforditasForm::~Tprj_raforditasForm() = default;

void Tprj_raforditasForm::ProofExit()
{
    TDataSet* d = dsRaforditas->DataSet();
    if (!d || (d->State() != dsEdit && d->State() != dsInsert))
        return;
    if (qProofcikk->Locate(QStringLiteral("kod"), d->FieldByName(QStringLiteral("proofkod"))->AsVariant()))
        d->FieldByName(QStringLiteral("ar"))->SetAsFloat(qProofcikk->FieldByName(QStringLiteral("ar"))->AsFloat());
}
