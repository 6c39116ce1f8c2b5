/*
 * Creates or changes one location code. Betoltes loads the row and decides between the two modes:
 * FKod is the key of an existing row, or -1 for a new one. btnOKClick does all checks and
 * questions first and touches the record only after them. HelyKod_Szerkesztes then reads the key
 * and the warehouse back from the stored row.
 */
#include "stock/items/variant/frmujhelykod.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixquery.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"

#include <QLabel>
#include "platform/core/utf8.h"

namespace {

}  // namespace

namespace frmUjHelyKod {

bool HelyKod_Szerkesztes(int& vKod, int& vRaktarKod)
{
    std::unique_ptr<Tfrm_UjHelyKod, TFormDeleter> f(CreateForm<Tfrm_UjHelyKod>(nullptr));
    f->Betoltes(vKod);
    if (f->ShowModal() != mrOk)
        return false;
    // Read after the Post, so for a new code the caller gets the key of the created row in place
    // of its -1.
    vKod = f->q_lokacio->FieldByName(L("kod"))->AsInteger();
    vRaktarKod = f->q_lokacio->FieldByName(L("raktar_kod"))->AsInteger();
    return true;
}

}  // namespace frmUjHelyKod

Tfrm_UjHelyKod::Tfrm_UjHelyKod(QObject* AOwner)
    : TTervixDevExForm(AOwner)
    
{
    SetPosition(poScreenCenter);
    q_lokacio = CreateTervixQuery(this, L("select * from egyseg_lokacio where kod = :kod"), true, L("kod"),
                                  L("egyseg_lokacio_kod_seq"));
    q_raktar = CreateTervixQuery(this, L("select * from raktar order by nev"));
    dsRaktar = new TDataSource(this);
    dsRaktar->SetDataSet(q_raktar);
    setupUi(this);
    cbRaktar->SetListSource(dsRaktar);
    cbRaktar->SetKeyFieldNames(L("kod"));
    cbRaktar->SetListColumns({{L("nev"), L("Név"), 0}});
    cbRaktar->OnEditValueChanged = [this](QObject*) { RaktarValtozas(); };
    btnMegsem->SetModalResult(mrCancel);
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
}

Tfrm_UjHelyKod::~Tfrm_UjHelyKod() = default;

void Tfrm_UjHelyKod::Betoltes(int aKod)
{
    FKod = aKod;
    q_raktar->Close();
    // The warehouses must be open before the combo box is set, because RaktarValtozas looks the
    // chosen one up in q_raktar.
    q_raktar->Open();
    q_lokacio->Close();
    q_lokacio->ParamByName(L("kod"))->SetAsInteger(aKod);
    q_lokacio->Open();
    if (!q_lokacio->IsEmpty()) {
        eNev->SetText(q_lokacio->FieldByName(L("nev"))->AsString());
        FEredetiRaktar = q_lokacio->FieldByName(L("raktar_kod"))->AsVariant();
        cbRaktar->SetEditValue(FEredetiRaktar);
    } else {
        // A key without a row, whether -1 or one deleted meanwhile, switches to creating a new
        // code.
        FKod = -1;
    }
    RaktarValtozas();
}

void Tfrm_UjHelyKod::RaktarValtozas()
{
    const QVariant r = cbRaktar->EditValue();
    // Locate also moves q_raktar to the chosen warehouse, so that kulsos is read from the right
    // row. No choice or an unknown warehouse leaves the label empty.
    const bool kulsos = !r.isNull() && q_raktar->Locate(L("kod"), r) && q_raktar->FieldByName(L("kulsos"))->AsBoolean();
    lKulsos->setText(kulsos ? L("külsős") : QString());
}

void Tfrm_UjHelyKod::btnOKClick()
{
    const QString nev = eNev->Text().trimmed();
    if (nev.isEmpty()) {
        frmTervixMsgDialog::TervixShowMessage(L("Üres a helykód megnevezése!"));
        return;
    }
    // Names are unique regardless of case. The row being edited is left out by its key, so saving
    // it under its own name is allowed.
    if (TervixQuery::SQLHasRows(L(" select * from egyseg_lokacio where  upper(NEV) = upper(:nev) and (kod <> :kod ) "),
                                {L("nev"), L("kod")}, {nev, FKod})) {
        frmTervixMsgDialog::TervixErrorMessage(L("Ilyen nevű helykód már létezik másutt!"));
        return;
    }
    const QVariant raktar = cbRaktar->EditValue();
    // Besides checking the choice, this Locate places the cursor for the kulsos test that follows.
    if (raktar.isNull() || !q_raktar->Locate(L("kod"), raktar)) {
        frmTervixMsgDialog::TervixShowMessage(L("Adja meg a raktárat!"));
        return;
    }
    if (q_raktar->FieldByName(L("kulsos"))->AsBoolean()
        && !frmTervixMsgDialog::TervixQuestion(L("Az adott raktár külsős! Biztosan így szeretné létrehozni?")))
        return;
    // Asked for existing codes only. A code stored without a warehouse compares as 0, so giving it
    // its first warehouse also brings up the question.
    if (FKod != -1 && raktar.toInt() != FEredetiRaktar.toInt()
        && !frmTervixMsgDialog::TervixQuestion(L("Ön módosított a helykód raktárján. Biztos, hogy ezt akarja?")))
        return;
    // Reached only after the last question, so a "no" above leaves no half-open edit behind.
    if (FKod == -1)
        q_lokacio->Append();
    else
        q_lokacio->Edit();
    q_lokacio->FieldByName(L("nev"))->SetAsString(nev);
    q_lokacio->FieldByName(L("raktar_kod"))->SetAsInteger(raktar.toInt());
    q_lokacio->Post();
    SetModalResult(mrOk);
}
