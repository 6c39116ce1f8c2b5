/*
 * Edits the order addressee and the letter template of one partner row in a modal dialog.
 * Megnyitas must succeed before the form is shown: it loads the row and puts it into edit state
 * for the bound controls. The edit stays open until OkClick posts it or MegsemClick cancels it.
 */
#include "stock/items/packages/partnerrendelesparam.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixquery.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"
#include "ui/tervixdbnevcombo.h"
#include "platform/core/utf8.h"

namespace {

}  // namespace

namespace PartnerRendelesParam {

void RendelesBeallitasok(int aPartner_Kod)
{
    std::unique_ptr<TPartnerRendelesParamForm, TFormDeleter> f(CreateForm<TPartnerRendelesParamForm>(nullptr));
    // Without a partner row there is nothing to bind to, so the form is freed unshown; Megnyitas
    // has already told the user.
    if (!f->Megnyitas(aPartner_Kod))
        return;
    f->ShowModal();
}

}  // namespace PartnerRendelesParam

TPartnerRendelesParamForm::TPartnerRendelesParamForm(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    SetPosition(poScreenCenter);
    qPartner = CreateTervixQuery(this,
                                 L("select code, company, par_rendel_nev, par_rendel_email, par_rendel_sablonkod from "
                                   "partner where code=:kod"),
                                 true, L("code"));
    // id is renamed to kod because cb_sablon looks up its key under that name.
    qSablonok = CreateTervixQuery(this, L("select id kod, nev from levelsablon where tipus=6 "));
    dsPartner = new TDataSource(this);
    dsPartner->setObjectName(L("dsPartner"));
    dsPartner->SetDataSet(qPartner);
    dsSablonok = new TDataSource(this);
    dsSablonok->setObjectName(L("dsSablonok"));
    dsSablonok->SetDataSet(qSablonok);
    // The template list does not depend on the partner, so it is opened once here and not in
    // Megnyitas.
    qSablonok->Open();
    setupUi(this);
    lEmail->setVisible(false);
    e_email->setVisible(false);
    cb_cimzett->SetPartnerSource(dsPartner);
    cb_cimzett->SetPartnerCodeField(L("code"));
    cb_cimzett->SetTorlesGomb(true);
    cb_sablon->SetListSource(dsSablonok);
    cb_sablon->SetKeyFieldNames(L("kod"));
    cb_sablon->SetListFieldNames(L("nev"));
    connect(b_ok, &QPushButton::clicked, this, [this] { OkClick(); });
    connect(b_megsem, &QPushButton::clicked, this, [this] { MegsemClick(); });
}

TPartnerRendelesParamForm::~TPartnerRendelesParamForm() = default;

bool TPartnerRendelesParamForm::Megnyitas(int aPartner_Kod)
{
    qPartner->Close();
    qPartner->ParamByName(L("kod"))->SetAsInteger(aPartner_Kod);
    qPartner->Open();
    if (qPartner->IsEmpty()) {
        frmTervixMsgDialog::TervixErrorMessage(L("A partner nem található!"));
        return false;
    }
    qPartner->Edit();
    return true;
}

void TPartnerRendelesParamForm::OkClick()
{
    // Post needs an open edit. If it raises, SetModalResult is not reached and the dialog stays
    // open with the input.
    if (qPartner->State() == dsEdit)
        qPartner->Post();
    SetModalResult(mrOk);
}

void TPartnerRendelesParamForm::MegsemClick()
{
    qPartner->Cancel();
    SetModalResult(mrCancel);
}
