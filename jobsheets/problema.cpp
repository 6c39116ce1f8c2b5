/*
 * Runs a modal dialog over a dataset row that the caller owns: ProblemaSzerkesztes links the
 * form's data source to Query, shows the form and turns the modal result into a bool.
 */
#include "jobsheets/problema.h"

#include "platform/db/datasource.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "platform/gui/forms.h"

TProblemaForm::TProblemaForm(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    ProblemaSource = new TDataSource(this);
    ProblemaSource->setObjectName(QStringLiteral("ProblemaSource"));
    setupUi(this);
    edSzallitas->SetReadOnly(true);
    // The current delivery date is carried, not shown.
    edAktSzallitas->setVisible(false);
    lblAktSzallitas->setVisible(false);
    deHatarido->SetKind(ckDate);
    deHatarido->SetDisplayFormat(QStringLiteral("yyyy.mm.dd. ddd"));
    mLeiras->SetScrollBars(ssVertical);
    btnOK->SetModalResult(mrOk);
    btnMegsem->SetModalResult(mrCancel);
    btnMegsem->setShortcut(QKeySequence(Qt::Key_Escape));
}

TProblemaForm::~TProblemaForm() = default;

namespace Problema {

bool ProblemaSzerkesztes(TDataSet* Query)
{
    std::unique_ptr<TProblemaForm> f(CreateForm<TProblemaForm>(nullptr));
    // The row is linked before the dialog opens; a result other than mrOk, such as Escape on
    // btnMegsem, returns false.
    f->ProblemaSource->SetDataSet(Query);
    return f->ShowModal() == mrOk;
}

}  // namespace Problema
