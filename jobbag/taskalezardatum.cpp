/*
 * Shows a modal dialog preset to today and returns the chosen day as a TDateTime at the start of
 * that day; on cancel the caller's variable is left untouched.
 */
#include "jobbag/taskalezardatum.h"

#include <QDate>

TTaskalezarDatumForm::TTaskalezarDatumForm(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    setupUi(this);
    Datum->setDate(QDate::currentDate());
    btnOK->SetModalResult(mrOk);
    btnMegsem->SetModalResult(mrCancel);
}

TTaskalezarDatumForm::~TTaskalezarDatumForm() = default;

namespace TaskalezarDatum {

bool LezarasDatum(TDateTime& Datum)
{
    std::unique_ptr<TTaskalezarDatumForm> f(CreateForm<TTaskalezarDatumForm>(nullptr));
    if (f->ShowModal() != mrOk)
        return false;
    Datum = QDateTimeToDateTime(f->Datum->date().startOfDay());
    return true;
}

}  // namespace TaskalezarDatum
