/*
 * Edits the three pallet dimensions and the weight of one package in a small modal dialog, reading
 * them through the package data class and saving them through the package operator.
 */
#include "stock/packages/frmcikkcsomagraklapmeretek.h"

#include "stock/engine/tervixcikkdata.h"
#include "stock/engine/tervixcsomagoperator.h"

#include "framework/frmtervixmsgdialog.h"
#include "platform/core/exceptions.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/editors/editors.h"
#include "platform/core/utf8.h"

namespace {

}  // namespace

namespace frmCikkCsomagRaklapMeretek {

// Betoltes has to run before the dialog is shown, because it also stores the package code that
// OkClick saves to.
bool Raklap_Meretek_Szerkesztese(int aCsomag_Kod)
{
    std::unique_ptr<Tfrm_CikkCsomagRaklapMeretek, TFormDeleter> f(CreateForm<Tfrm_CikkCsomagRaklapMeretek>(nullptr));
    f->Betoltes(aCsomag_Kod);
    return f->ShowModal() == mrOk;
}

}  // namespace frmCikkCsomagRaklapMeretek

Tfrm_CikkCsomagRaklapMeretek::Tfrm_CikkCsomagRaklapMeretek(QObject* AOwner)
    : TTervixBaseForm(AOwner)
    
{
    SetPosition(poScreenCenter);
    setupUi(this);
    b_megsem->SetModalResult(mrCancel);
    for (TcxCurrencyEdit* e : {ce_x, ce_y, ce_z, ce_suly}) {
        e->SetDisplayFormat(L("0.0000"));
        e->SetDecimalPlaces(4);
    }
    // b_ok has no modal result of its own. If saving throws, the message appears and the dialog
    // stays open with the typed values, ready for another try.
    connect(b_ok, &QPushButton::clicked, this, [this] {
        try {
            OkClick();
        } catch (const Exception& e) {
            frmTervixMsgDialog::TervixErrorMessage(e.Message());
        }
    });
}

Tfrm_CikkCsomagRaklapMeretek::~Tfrm_CikkCsomagRaklapMeretek() = default;

void Tfrm_CikkCsomagRaklapMeretek::Betoltes(int aCsomag_Kod)
{
    FCsomag_Kod = aCsomag_Kod;
    TTervixCikkCsomagData cs;
    cs.Megnyitas_Koddal2(aCsomag_Kod, true);
    ce_x->SetValue(cs.daRaklap_X());
    ce_y->SetValue(cs.daRaklap_Y());
    ce_z->SetValue(cs.daRaklap_Z());
    ce_suly->SetValue(cs.daRaklap_Suly());
}

// The operator opens its own editable record of the package, so the four values go into that
// dataset and Csomag_Modositas stores them. mrOk is set last, so it is reached only when nothing
// threw.
void Tfrm_CikkCsomagRaklapMeretek::OkClick()
{
    TTervixCsomagOperator op;
    op.SetCsomagKod(FCsomag_Kod);
    TDataSet* ds = nullptr;
    op.Megnyitas_Szerkesztesre(ds);
    ds->FieldByName(L("raklap_x"))->SetAsFloat(ce_x->Value());
    ds->FieldByName(L("raklap_y"))->SetAsFloat(ce_y->Value());
    ds->FieldByName(L("raklap_z"))->SetAsFloat(ce_z->Value());
    ds->FieldByName(L("raklap_suly"))->SetAsFloat(ce_suly->Value());
    op.Csomag_Modositas();
    SetModalResult(mrOk);
}
