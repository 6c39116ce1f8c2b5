#include "partners/partnerracs.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixutils.h"
#include "platform/grid/cxgrid.h"
#include "ui/kxdevextools.h"

namespace PartnerRacs {

TcxGridDBTableView* Nezet(TcxGrid* Grid, const QString& Nev, TDataSource* Forras,
                          std::initializer_list<TOszlop> Oszlopok)
{
    TcxGridDBTableView* v = Grid->CreateView(Nev);
    v->DataController()->SetDataSource(Forras);
    v->OptionsView().SetGroupByBox(false);
    for (const TOszlop& o : Oszlopok) {
        TcxGridDBColumn* c = v->CreateColumn();
        if (o.Nev && *o.Nev)
            c->SetName(QString::fromLatin1(o.Nev));
        c->SetFieldName(QString::fromLatin1(o.Mezo));
        c->SetCaption(QString::fromUtf8(o.Felirat));
    }
    v->SetColumnsCustomized(true);
    kxdevextools::SetGridViewReadOnly(v);
    return v;
}

void SorTorles(TDataSet* DataSet)
{
    QString hiba;
    if (!TervixUtils::SorTorlesKerdessel(DataSet, &hiba) && !hiba.isEmpty())
        frmTervixMsgDialog::TervixErrorMessage(hiba);
}

}  // namespace PartnerRacs
