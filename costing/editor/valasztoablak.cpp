#include "costing/editor/valasztoablak.h"

#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/db/datasource.h"
#include "platform/grid/cxgrid.h"

using TervixCommonTools::CrossTrans;

TValasztoAblakAlap::TValasztoAblakAlap(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    SetPosition(poScreenCenter);
    dsTag = new TDataSource(this);
    dsTag->setObjectName(QStringLiteral("dsTag"));
}

TValasztoAblakAlap::~TValasztoAblakAlap()
{
    if (TableView1)
        TableView1->DataController()->SetDataSource(nullptr);
}

TDataSet* TValasztoAblakAlap::Tag() const
{
    return dsTag->DataSet();
}

void TValasztoAblakAlap::ValasztoBeallitas(TAnyagValasztoLeiras Leiras, const QString& Elotag)
{
    if (TableView1)
        TableView1->DataController()->SetDataSource(nullptr);
    FValaszto = std::make_unique<TAnyagValaszto>(std::move(Leiras), Elotag);
    if (TableView1)
        TableView1->DataController()->SetDataSource(FValaszto->ListaForras());
}

void TValasztoAblakAlap::RacsBeallitas(TcxGrid* Grid, const QList<TValasztoOszlop>& Oszlopok)
{
    cxGrid1 = Grid;
    TableView1 = cxGrid1->CreateView(QStringLiteral("TableView1"));
    TableView1->OptionsView().SetGroupByBox(false);
    for (const TValasztoOszlop& o : Oszlopok) {
        TcxGridDBColumn* c = TableView1->CreateColumn();
        c->SetName(QStringLiteral("col") + o.Mezo);
        c->SetFieldName(o.Mezo);
        c->SetCaption(CrossTrans(o.Felirat));
    }
    if (FValaszto)
        TableView1->DataController()->SetDataSource(FValaszto->ListaForras());
}

TModalResult TValasztoAblakAlap::Valasztas(TDataSet* ATag)
{
    dsTag->SetDataSet(ATag);
    FValaszto->SetTag(ATag);
    Megjelenites();
    FValaszto->MozgasMasol = true;
    TModalResult r = mrCancel;
    try {
        r = ShowModal();
    } catch (...) {
        FValaszto->MozgasMasol = false;
        Bezaras();
        dsTag->SetDataSet(nullptr);
        throw;
    }
    FValaszto->MozgasMasol = false;
    Bezaras();
    FValaszto->Lista()->Close();
    dsTag->SetDataSet(nullptr);
    FValaszto->SetTag(nullptr);
    return r;
}
