#pragma once
// The data-bound editors of a window against a document's field table: the
// fields its Designer form binds to one data source, and those of them the
// table does not declare.

#include "platform/db/mezotabla.h"
#include "platform/grid/cxgrid.h"

#include <QObject>
#include <QString>
#include <QStringList>

namespace tvxtest {

// The dataField of every control of the window bound to the data source
// named Forras, in the form's order; read-only labels left out when asked.
inline QStringList KotottMezok(const QObject* Ablak, const QString& Forras, bool CimkekNelkul = false)
{
    QStringList r;
    for (const QObject* o : Ablak->findChildren<QObject*>()) {
        if (o->property("dataSource").toString() != Forras)
            continue;
        if (CimkekNelkul && o->inherits("TcxDBLabel"))
            continue;
        const QString f = o->property("dataField").toString();
        if (!f.isEmpty())
            r << f;
    }
    return r;
}

// The fields of a grid view's columns, in their order.
inline QStringList OszlopMezok(const TcxGridDBTableView* Nezet)
{
    QStringList r;
    for (int i = 0; i < Nezet->ColumnCount(); ++i)
        r << Nezet->Columns(i)->DataBinding.FieldName;
    return r;
}

// The editor fields a table declares (by the data set's field names).
template <class T>
QStringList TablaMezok(const MezoTabla::TTabla<T>& Tabla)
{
    QStringList r;
    for (const MezoTabla::TMezo<T>& m : Tabla)
        if (m.Adat.Tipus != ftUnknown || m.VanTag())
            r << m.MezoNev();
    return r;
}

// The fields of Mezok that the table does not declare (names compared as
// the data sets compare them, case aside).
template <class T>
QStringList NemTablabeli(const QStringList& Mezok, const MezoTabla::TTabla<T>& Tabla)
{
    const QStringList t = TablaMezok(Tabla);
    QStringList r;
    for (const QString& m : Mezok)
        if (!t.contains(m, Qt::CaseInsensitive))
            r << m;
    return r;
}

}  // namespace tvxtest
