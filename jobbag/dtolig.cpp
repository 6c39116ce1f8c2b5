#include "jobbag/dtolig.h"

#include "platform/editors/dropdownedits.h"

#include "ui_dtolig.h"

#include <cmath>

TDTolIgForm::TDTolIgForm(QObject* AOwner) : TTervixDevExForm(AOwner), FUi(std::make_unique<Ui::TDTolIgForm>())
{
    FUi->setupUi(this);
    edTol = FUi->edTol;
    edIg = FUi->edIg;
    btnOk = FUi->btnOk;
    btnMegsem = FUi->btnMegsem;
    btnOk->SetModalResult(mrOk);
    btnMegsem->SetModalResult(mrCancel);
}

TDTolIgForm::~TDTolIgForm() = default;

namespace DTolIg {

bool DatumIntervallum(TDateTime& Tol, TDateTime& Ig)
{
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
