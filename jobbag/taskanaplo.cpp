/*
 * Shows the log entries of one job bag and one type in a modal window. TaskaNaplo builds the form,
 * Megnyitas fills the query, and the grid reads it through dsNaplo.
 */
#include "jobbag/taskanaplo.h"

#include "framework/tervixquery.h"
#include "partners/partnerracs.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/grid/cxgrid.h"

TtaskanaploForm::TtaskanaploForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    Naplo = CreateTervixQuery(
        this, QStringLiteral("select * from naplo where taska=:szam and tipus=:tipus order by x_ins_date, kod"));
    dsNaplo = new TDataSource(this);
    dsNaplo->SetDataSet(Naplo);
    // setupUi creates cxGrid1 and btnBezaras, so the lines that use them must stay below it.
    setupUi(this);
    btnBezaras->SetModalResult(mrCancel);
    TableView1 = PartnerRacs::Nezet(cxGrid1, QStringLiteral("TableView1"), dsNaplo,
                                    {{"", "x_ins_date", "Kelt"}, {"", "megjegyzes", "Cím"}});
}

TtaskanaploForm::~TtaskanaploForm() = default;

void TtaskanaploForm::Megnyitas(int Taska, const QString& Tipus)
{
    // The query is closed first so that Open runs it again with the new parameters.
    Naplo->Close();
    Naplo->ParamByName(QStringLiteral("szam"))->SetAsInteger(Taska);
    Naplo->ParamByName(QStringLiteral("tipus"))->SetAsString(Tipus);
    Naplo->Open();
}

namespace taskanaplo {

void TaskaNaplo(int Taska, const QString& Tipus)
{
    std::unique_ptr<TtaskanaploForm, TFormDeleter> f(CreateForm<TtaskanaploForm>(nullptr));
    f->Megnyitas(Taska, Tipus);
    f->ShowModal();
}

}  // namespace taskanaplo
