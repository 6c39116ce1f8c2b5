/*
 * Builds a grid with one view bound to a data source, to which the caller then adds columns one
 * call at a time.
 */
#include "communication/followup/followuplista.h"

#include "platform/grid/cxgrid.h"

namespace FollowupLista {

TcxGridDBTableView* ListaGrid(QWidget* Form, TDataSource* Source, TcxGrid*& Grid)
{
    // Grid receives the new control, while the view is returned, ready to be passed to
    // ListaOszlop.
    Grid = new TcxGrid(Form);
    Grid->setObjectName(QStringLiteral("cxGrid1"));
    TcxGridDBTableView* view = Grid->CreateView(QStringLiteral("TableView1"));
    view->DataController()->SetDataSource(Source);
    view->OptionsView().SetGroupByBox(false);
    return view;
}

TcxGridDBColumn* ListaOszlop(TcxGridDBTableView* View, const char* Nev, const char* Mezo, const QString& Felirat)
{
    TcxGridDBColumn* c = View->CreateColumn();
    c->SetName(QString::fromLatin1(Nev));
    c->SetFieldName(QString::fromLatin1(Mezo));
    c->SetCaption(Felirat);
    return c;
}

}  // namespace FollowupLista
