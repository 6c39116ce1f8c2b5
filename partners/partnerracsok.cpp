/*
 * Creates a grid view bound to a data source and adds its columns from a table; Nezet comes first,
 * as Oszlopok needs its view.
 */
#include "partners/partnerracsok.h"

#include "platform/grid/cxgrid.h"

namespace PartnerRacsok {

TcxGridDBTableView* Nezet(TcxGrid* Grid, const QString& Nev, TDataSource* Source, const QString& KeyFields)
{
    TcxGridDBTableView* v = Grid->CreateView(Nev);
    v->DataController()->SetDataSource(Source);
    v->DataController()->KeyFieldNames = KeyFields;
    return v;
}

TcxGridDBColumn* Oszlopok(TcxGridDBTableView* View, std::initializer_list<TOszlop> Oszlopok)
{
    // Stays null for an empty table, so a caller passing one must not use the result unchecked.
    TcxGridDBColumn* elso = nullptr;
    for (const TOszlop& o : Oszlopok) {
        TcxGridDBColumn* c = View->CreateColumn();
        c->SetName(QStringLiteral("col_") + QLatin1String(o.Mezo));
        c->SetFieldName(QLatin1String(o.Mezo));
        c->SetCaption(QString::fromUtf8(o.Felirat));
        if (!elso)
            elso = c;
    }
    return elso;
}

}  // namespace PartnerRacsok
