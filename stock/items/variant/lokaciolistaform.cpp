/*
 * Holds what the derived list windows have in common: two queries with their data sources, a
 * filter by warehouse and a read-only grid. The constructor makes the datasets before any widget
 * exists; the derived form then builds its own widgets and hands them to ListaBeallitas, which
 * stores and binds them. RaktarTipus and TipusBeallitas use the stored combo, so they may be
 * called only after that.
 */
#include "stock/items/variant/lokaciolistaform.h"

#include "stock/documents/dmvirel.h"

#include "framework/tervixquery.h"
#include "platform/db/datasource.h"
#include "platform/editors/dropdownedits.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"

#include <QComboBox>

TLokacioListaForm::TLokacioListaForm(QObject* AOwner, const QString& RaktarSQL)
    : TTervixDevExForm(AOwner)
{
    SetPosition(poScreenCenter);
    // An empty placeholder result: the grid can be bound before a derived form sets the real list
    // statement.
    q_lista = CreateTervixQuery(this, QStringLiteral("select 1 where false"));
    q_raktar = CreateTervixQuery(this, RaktarSQL);
    dsLista = new TDataSource(this);
    dsLista->setObjectName(QStringLiteral("dsLista"));
    dsLista->SetDataSet(q_lista);
    dsRaktar = new TDataSource(this);
    dsRaktar->SetDataSet(q_raktar);
}

TLokacioListaForm::~TLokacioListaForm() = default;

void TLokacioListaForm::ListaBeallitas(QComboBox* Tipus, QCheckBox* Raktar, TcxLookupComboBox* RaktarLista,
                                       TcxGrid* Grid, const QString& Kulcs,
                                       const TGridColumns& Oszlopok)
{
    FTipusValaszto = Tipus;
    FRaktarJelolo = Raktar;
    FRaktarValaszto = RaktarLista;
    FRacs = Grid;
    dmVirel::Raktartipus_Combo_Feltoltese(FTipusValaszto);
    FRaktarValaszto->SetListSource(dsRaktar);
    FRaktarValaszto->SetKeyFieldNames(QStringLiteral("kod"));
    FRaktarValaszto->SetListColumns({{QStringLiteral("nev"), QString::fromUtf8("Név"), 0}});
    tvLista = CreateGridView(FRacs, QStringLiteral("tvLista"), dsLista, Oszlopok,
                             {.Editing = false, .KeyFieldNames = Kulcs, .ColumnPrefix = QStringLiteral("col_")});
}

int TLokacioListaForm::RaktarTipus() const
{
    return FTipusValaszto->currentIndex() < 0 ? 0 : FTipusValaszto->currentData().toInt();
}

void TLokacioListaForm::TipusBeallitas(int aRaktarTipus)
{
    {
        const QSignalBlocker b(FTipusValaszto);
        // findData gives -1 for a kind that is not in the combo, and qMax turns that into the
        // first entry.
        FTipusValaszto->setCurrentIndex(qMax(0, FTipusValaszto->findData(aRaktarTipus)));
    }
    FTipusValaszto->setEnabled(aRaktarTipus == 0);
}
