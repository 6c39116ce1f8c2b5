#include "jobbag/vkgep.h"

#include "platform/db/dataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "ui/kxdevextools.h"

TVKGepForm::TVKGepForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    DataSource1 = new TDataSource(this);
    DataSource1->setObjectName(QStringLiteral("DataSource1"));
    setupUi(this);
    cxGrid1DBTableView1 = CreateGridView(cxGrid1, QStringLiteral("cxGrid1DBTableView1"), DataSource1, {{"nev", "Név"}},
                                         {.GroupByBox = true,
                                          .ReadOnly = true,
                                          .KeyFieldNames = QStringLiteral("kod"),
                                          .ColumnPrefix = QStringLiteral("col_")});
    connect(btnElozo, &QPushButton::clicked, this, [this] { btnElozoClick(); });
    connect(btnKovetkezo, &QPushButton::clicked, this, [this] { btnKovetkezoClick(); });
    btnOK->SetModalResult(mrOk);
    btnMegsem->SetModalResult(mrCancel);
}

TVKGepForm::~TVKGepForm() = default;

void TVKGepForm::SetDataSet(TDataSet* DataSet) { DataSource1->SetDataSet(DataSet); }

void TVKGepForm::btnElozoClick()
{
    TDataSet* d = DataSource1->DataSet();
    if (d && d->Active() && !d->Bof())
        d->Prior();
}

void TVKGepForm::btnKovetkezoClick()
{
    TDataSet* d = DataSource1->DataSet();
    if (d && d->Active() && !d->Eof())
        d->Next();
}

namespace VKGep {

bool VKGepValasztas(int& Kod, TDataSet* DataSet, const QString& Cim)
{
    std::unique_ptr<TVKGepForm> f(CreateForm<TVKGepForm>(nullptr));
    f->SetCaption(Cim);
    f->SetDataSet(DataSet);
    if (f->ShowModal() != mrOk || !DataSet || !DataSet->Active() || DataSet->IsEmpty())
        return false;
    Kod = DataSet->FieldByName(QStringLiteral("kod"))->AsInteger();
    return true;
}

}  // namespace VKGep
