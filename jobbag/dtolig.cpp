/*
 * Asks for a start and an end date in a modal dialog and writes them to the caller's variables
 * only after OK.
 */
#include "jobbag/dtolig.h"

#include "platform/editors/dropdownedits.h"

#include <cmath>

TDTolIgForm::TDTolIgForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    setupUi(this);
    btnOk->SetModalResult(mrOk);
    btnMegsem->SetModalResult(mrCancel);
}

TDTolIgForm::~TDTolIgForm() = default;

namespace DTolIg {

bool DatumIntervallum(TDateTime& Tol, TDateTime& Ig)
{
    // The whole part of a TDateTime is the day and the fraction the time, so 45000.75 becomes
    // 45000.
    const TDateTime tol = std::floor(Tol == 0 ? Now() : Tol);
    const TDateTime ig = std::floor(Ig == 0 ? Now() : Ig);
    std::unique_ptr<TDTolIgForm, TFormDeleter> f(CreateForm<TDTolIgForm>(nullptr));
    f->edTol->SetDate(DateTimeToQDate(tol));
    f->edIg->SetDate(DateTimeToQDate(ig));
    if (f->ShowModal() != mrOk)
        return false;
    Tol = std::floor(QDateTimeToDateTime(QDateTime(f->edTol->Date(), QTime())));
    Ig = std::floor(QDateTimeToDateTime(QDateTime(f->edIg->Date(), QTime())));
    return true;
}

}  // namespace DTolIg
