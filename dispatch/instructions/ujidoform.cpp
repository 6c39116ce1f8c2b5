/*
 * Lets the user change one instruction row in a small modal dialog. DiszpoIdoModositas opens the
 * row, takes its record lock and puts the query into edit state before it shows the form, whose
 * two time buttons write straight into that edited row. The dialog's result then decides between
 * Post and Cancel.
 */
#include "dispatch/instructions/ujidoform.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/tervix_zarolasok.h"
#include "framework/tervixjogok.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "platform/core/datetime.h"
#include "platform/core/exceptions.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/dbcheckbox.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "ui/tervixcimkecombo.h"

#include <memory>
#include "platform/core/utf8.h"

TUjIdoForm::TUjIdoForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    SetPosition(poScreenCenter);
    udDiszpo = CreateTervixQuery(this, L("select * from szallit where kod = :kod"), true, L("kod"));
    dsDiszpo = new TDataSource(this);
    dsDiszpo->setObjectName(L("dsDiszpo"));
    dsDiszpo->SetDataSet(udDiszpo);
    setupUi(this);
    cbFuvar->SetSzuro(L("diszpoauto"));
    cbFuvar->SetTorzsGomb(TervixJogok::VanJogosultsag(73));
    btnOK->SetModalResult(mrOk);
    btnMegsem->SetModalResult(mrCancel);
    connect(btnMost, &QPushButton::clicked, this, [this] { btnMostClick(); });
    connect(btnPlusz30, &QPushButton::clicked, this, [this] { btnPlusz30Click(); });
}

TUjIdoForm::~TUjIdoForm()
{
    BeforeDestruction();
}

void TUjIdoForm::DoShow()
{
    TTervixDevExForm::DoShow();
    edIdo->setFocus();
}

void TUjIdoForm::btnMostClick()
{
    udDiszpo->FieldByName(L("datum"))->SetAsDateTime(Now());
}

void TUjIdoForm::btnPlusz30Click()
{
    TField* d = udDiszpo->FieldByName(L("datum"));
    // The value counts days, so half an hour is 30 / 1440, about 0.0208: 23:45 becomes 00:15 of
    // the next day. An empty deadline stays empty.
    if (!d->IsNull())
        d->SetAsDateTime(d->AsDateTime() + 30.0 / (24.0 * 60.0));
}

namespace UjIdo {

bool DiszpoIdoModositas(int Kod)
{
    TervixNaplo::Naploz(L("Diszpo idő módosítás: ") + QString::number(Kod));
    std::unique_ptr<TUjIdoForm, TFormDeleter> f(CreateForm<TUjIdoForm>(nullptr));
    TervixQuery::ReopenByParam(f->udDiszpo, L("kod"), Kod, true);
    if (f->udDiszpo->IsEmpty()) {
        frmTervixMsgDialog::TervixShowMessage(L("A diszpo nem található!"));
        return false;
    }
    // The same instruction in the full editor elsewhere is told who holds it.
    std::unique_ptr<TTvxRekordZarolo> zar;
    // A lock that cannot be taken raises an exception; its message is shown and the row is never
    // put into edit state. zar lives until the function returns, so the lock covers both the
    // dialog and the Post.
    try {
        zar = std::make_unique<TTvxRekordZarolo>(L("diszpó"), QString::number(Kod));
    } catch (const Exception& e) {
        frmTervixMsgDialog::TervixErrorMessage(e.Message());
        return false;
    }
    f->udDiszpo->Edit();
    // Any result other than mrOk drops the edits and answers false.
    if (f->ShowModal() != mrOk) {
        f->udDiszpo->Cancel();
        return false;
    }
    f->udDiszpo->Post();
    return true;
}

}  // namespace UjIdo
