/*
 * Runs a modal search window over Dodez items and hands back the chosen item number.
 * DodezCikkszamValasztas puts the caller's number in the edit field, the first activation searches
 * for it, and the rows land in c_result behind the grid. The edit field serves as both search term
 * and result: OK overwrites it with the KOD of the current row, and the caller's variable is set
 * from it.
 */
#include "interfaces/dodez/frmkvdodezcikkszamvalaszto.h"

#include "interfaces/dodez/dodez_kv_feladasok.h"
#include "platform/core/restoreguard.h"
#include "platform/db/clientdataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "ui/guidatamodule.h"

#include <QCheckBox>
#include <QLineEdit>

#include <memory>

Tfrm_KVDodezCikkszamValaszto::Tfrm_KVDodezCikkszamValaszto(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    setupUi(this);
    c_result = new TClientDataSet(this);
    c_result->setObjectName(QStringLiteral("c_result"));
    // The fields have to be defined before CreateDataSet. CSOP_ID is held in the rows but has no
    // grid column.
    c_result->FieldDefs().Add(QStringLiteral("ID"), ftInteger);
    c_result->FieldDefs().Add(QStringLiteral("KOD"), ftWideString, 100);
    c_result->FieldDefs().Add(QStringLiteral("CSOP_ID"), ftWideString, 50);
    c_result->FieldDefs().Add(QStringLiteral("NEV"), ftWideString, 200);
    c_result->CreateDataSet();
    dso_result = new TDataSource(this);
    dso_result->SetDataSet(c_result);
    tvResult = CreateGridView(cxGrid1, QStringLiteral("tvResult"), dso_result,
                              {{.FieldName = QStringLiteral("ID"), .Caption = QStringLiteral("Azonosító")},
                               {.FieldName = QStringLiteral("KOD"), .Caption = QStringLiteral("Cikkszám")},
                               {.FieldName = QStringLiteral("NEV"), .Caption = QStringLiteral("Név")}},
                              {.ReadOnly = true, .CellSelect = false});
    cxButton1->SetModalResult(mrCancel);
    OnActivate = [this](QObject*) { FormActivate(); };
    connect(b_keres, &QPushButton::clicked, this, [this] { b_keresClick(); });
    connect(cxButton3, &QPushButton::clicked, this, [this] { cxButton3Click(); });
}

Tfrm_KVDodezCikkszamValaszto::~Tfrm_KVDodezCikkszamValaszto() = default;

void Tfrm_KVDodezCikkszamValaszto::FormActivate()
{
    // Activation can happen again whenever the window regains focus; FTag lets only the first one
    // start a search, so the list and the selected row survive.
    if (FTag != 0)
        return;
    FTag = 1;
    b_keresClick();
}

void Tfrm_KVDodezCikkszamValaszto::b_keresClick()
{
    const QString keres = e_dodez_cikkszam->text().trimmed();
    e_dodez_cikkszam->setText(keres);
    // An empty term opens no session and leaves the earlier rows in the list.
    if (keres.isEmpty())
        return;
    GuiDatamodule::VarakozoKurzor();
    // Set before the connection is opened, so the normal cursor comes back even when opening
    // fails.
    TRestoreGuard kurzor([] { GuiDatamodule::NormalKurzor(); });
    TDodez_KV_BizonylatFeladas_Kezelo kezelo;
    TDodez_Kapcsolat* k = kezelo.Dodez_Kapcsolat();
    k->Kapcsolat_Infok_Betoltese();
    k->Kapcsolat_Nyitasa();
    // Declared after kezelo and kurzor, so it runs before both are destroyed: the session is
    // closed while its owner still exists, and the cursor changes back last.
    TRestoreGuard zaras([k] { k->Kapcsolat_Zarasa(); });
    k->CikkKapcs()->Cikk_Keresese(keres, !c_pontos->isChecked(), QVariant(), c_result);
}

void Tfrm_KVDodezCikkszamValaszto::cxButton3Click()
{
    if (!c_result->Active() || c_result->IsEmpty())
        return;
    const QString kod = c_result->FieldByName(QStringLiteral("KOD"))->AsString().trimmed();
    // A row without a code cannot be chosen; the window stays open.
    if (kod.isEmpty())
        return;
    e_dodez_cikkszam->setText(kod);
    SetModalResult(mrOk);
}

void Tfrm_KVDodezCikkszamValaszto::cxButton1Click()
{
    SetModalResult(mrCancel);
}

namespace frmKVDodezCikkszamValaszto {

bool DodezCikkszamValasztas(QString& Cikkszam)
{
    std::unique_ptr<Tfrm_KVDodezCikkszamValaszto> f(CreateForm<Tfrm_KVDodezCikkszamValaszto>(nullptr));
    f->e_dodez_cikkszam->clear();
    f->e_dodez_cikkszam->setText(Cikkszam);
    // With no number to start from, the c_pontos tick is cleared; otherwise it keeps the state the
    // form was built with.
    if (Cikkszam.isEmpty())
        f->c_pontos->setChecked(false);
    if (f->ShowModal() != mrOk)
        return false;
    // Reached only after OK, so this is the picked row's code and not merely what was typed.
    Cikkszam = f->e_dodez_cikkszam->text();
    return true;
}

}  // namespace frmKVDodezCikkszamValaszto
