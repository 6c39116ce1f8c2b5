#include "stock/items/variant/lokaciolistaform.h"

#include "stock/documents/dmvirel.h"

#include "framework/tervixquery.h"
#include "platform/db/datasource.h"
#include "platform/editors/dropdownedits.h"
#include "platform/grid/cxgrid.h"

#include <QComboBox>

TLokacioListaForm::TLokacioListaForm(QObject* AOwner, const QString& RaktarSQL)
    : TTervixDevExForm(AOwner)
{
    SetPosition(poScreenCenter);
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
                                       std::initializer_list<PartnerRacsok::TOszlop> Oszlopok)
{
    cbTipus = Tipus;
    chkRaktar = Raktar;
    cbRaktar = RaktarLista;
    gridLista = Grid;
    dmVirel::Raktartipus_Combo_Feltoltese(cbTipus);
    cbRaktar->SetListSource(dsRaktar);
    cbRaktar->SetKeyFieldNames(QStringLiteral("kod"));
    cbRaktar->SetListColumns({{QStringLiteral("nev"), QString::fromUtf8("Név"), 0}});
    tvLista = PartnerRacsok::Nezet(gridLista, QStringLiteral("tvLista"), dsLista, Kulcs);
    PartnerRacsok::Oszlopok(tvLista, Oszlopok);
    tvLista->OptionsView().SetGroupByBox(false);
    tvLista->OptionsData.Editing = false;
}

int TLokacioListaForm::RaktarTipus() const
{
    return cbTipus->currentIndex() < 0 ? 0 : cbTipus->currentData().toInt();
}

void TLokacioListaForm::TipusBeallitas(int aRaktarTipus)
{
    {
        const QSignalBlocker b(cbTipus);
        cbTipus->setCurrentIndex(qMax(0, cbTipus->findData(aRaktarTipus)));
    }
    cbTipus->setEnabled(aRaktarTipus == 0);
}
