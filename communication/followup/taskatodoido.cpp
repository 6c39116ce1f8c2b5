/*
 * Edits the day offset and hour of one taskatodo row in a modal dialog. HataridoBeallitas opens
 * the form's own query on the row's key, puts the row in edit mode before the form is shown, and
 * then posts or cancels by the dialog's result.
 */
#include "communication/followup/taskatodoido.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixquery.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"

namespace {

QStringList Szamok(int Tol, int Ig)
{
    QStringList r;
    for (int i = Tol; i <= Ig; ++i)
        r << QString::number(i);
    return r;
}

}  // namespace

TTaskatodoIdoForm::TTaskatodoIdoForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    qTodo = CreateTervixQuery(this, QStringLiteral("select * from taskatodo where kod=:kod"), true, QStringLiteral("kod"));
    dsTodo = new TDataSource(this);
    dsTodo->setObjectName(QStringLiteral("dsTodo"));
    dsTodo->SetDataSet(qTodo);
    setupUi(this);
    // Szamok includes both ends, so cbNap offers -2, -1, 0, 1, 2 and cbOra the twelve hours from 7
    // to 18.
    for (auto [c, tol, ig] : {std::tuple{cbNap, -2, 2}, std::tuple{cbOra, 7, 18}}) {
        c->SetItems(Szamok(tol, ig));
        c->SetDropDownListStyle(lsFixedList);
    }
    btnOK->SetModalResult(mrOk);
    btnMegsem->SetModalResult(mrCancel);
}

TTaskatodoIdoForm::~TTaskatodoIdoForm() = default;

namespace TaskatodoIdo {

bool HataridoBeallitas(int Kod)
{
    std::unique_ptr<TTaskatodoIdoForm, TFormDeleter> f(CreateForm<TTaskatodoIdoForm>(nullptr));
    f->qTodo->ParamByName(QStringLiteral("kod"))->SetAsInteger(Kod);
    f->qTodo->Open();
    if (f->qTodo->IsEmpty()) {
        frmTervixMsgDialog::TervixShowMessage(QStringLiteral("A feladat nem található!"));
        return false;
    }
    f->qTodo->Edit();
    // Any result other than mrOk drops the edit, so the row stays as it was.
    if (f->ShowModal() != mrOk) {
        f->qTodo->Cancel();
        return false;
    }
    f->qTodo->Post();
    return true;
}

}  // namespace TaskatodoIdo
