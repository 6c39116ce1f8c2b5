/*
 * Shows one batch with its patches for editing and carries a changed state over to the patches.
 * BatchInfoMegnyitas() opens both queries for the batch number, notes the state, runs the window
 * and compares the state afterwards. The form's constructor sets up the queries, calculated field,
 * state list and grid; updating the patches and writing the log is left to the function, after the
 * window has closed. Batch is the shared link between the two: the function reads the state from
 * the same dataset before and after.
 */
#include "jobbag/batchinfo.h"

#include "communication/events/autolog.h"
#include "framework/dmkonstansok.h"
#include "framework/dmskin.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "framework/tervixszotarcds.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/pgtransaction.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "platform/gui/styles.h"
#include "ui/kxdevextools.h"
#include "platform/core/utf8.h"

namespace {

using TervixRovid::F;

}  // namespace

namespace BatchInfo {

bool BatchInfoMegnyitas(int Kod, int Mod)
{
    std::unique_ptr<TBatchInfoForm, TFormDeleter> f(CreateForm<TBatchInfoForm>(nullptr));
    f->Batch->ParamByName(L("kod"))->SetAsInteger(Kod);
    f->Batch->Open();
    if (f->Batch->IsEmpty()) {
        frmTervixMsgDialog::TervixErrorMessage(L("A batch nem található!"));
        return false;
    }
    f->BatchPatchek->ParamByName(L("kod"))->SetAsInteger(Kod);
    f->BatchPatchek->Open();
    // Read before the window opens, since the same dataset holds the new value afterwards.
    const int regi = F(f->Batch, "bat_allapot")->AsInteger();
    f->Kiemeles(Mod);
    f->ShowModal();
    // A row still being edited is posted before the state is read again. The result of ShowModal
    // is not looked at, so this happens however the window was closed.
    if (f->Batch->State() == dsEdit)
        f->Batch->Post();
    const int uj = F(f->Batch, "bat_allapot")->AsInteger();
    // A new size or serial number alone ends here with false: it is stored by now, and the patches
    // carry over nothing but the state.
    if (uj == regi)
        return false;
    // The patches and the log entry are committed together; the batch row was posted before this
    // transaction began. If batch 12 goes from state 1 to 2, every kliseal row with klal_batchkod
    // 12 gets klal_allapot 2.
    TPgTransaction tr(GlobalPgConnection);
    TervixQuery::ExecSQLParams(L("update kliseal set klal_allapot=:allapot where klal_batchkod=:batch"),
                               {L("allapot"), L("batch")}, {uj, Kod});
    // The kind 18 has to agree with the one btnTortenet asks for, otherwise the history window
    // would not show these entries.
    TervixCommonTools::AutologBeiras(18, Kod, uj, TervixCommonTools::AktUserKod);
    tr.Commit();
    return true;
}

}  // namespace BatchInfo

TBatchInfoForm::TBatchInfoForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    SetPosition(poScreenCenter);
    // The left join keeps a batch whose polymer is not found. As the row mixes two tables, the
    // updating table is named below, so that edits are written to batch.
    Batch = CreateTervixQuery(this,
                              L("select batch.*, kalkanyag.kany_nev as polimernev from batch left join kalkanyag on "
                                "kalkanyag.kany_kod=bat_anyagkod where bat_kod=:kod"),
                              true, L("bat_kod"), L("batch_bat_kod_seq"));
    Batch->SetUpdatingTable(L("batch"));
    BatchPatchek = CreateTervixQuery(this, L("select v_patchek.* from v_patchek where klal_batchkod=:kod"
                                             " order by taskaszam, klal_klisefokod, klal_kod"));
    // The view's fields are created from a query without rows, so that the calculated field can be
    // added beside them before the first opening.
    TervixQuery::CreateFieldsFromSQL(BatchPatchek, BatchPatchek, L("select * from v_patchek where false"));
    BatchPatchek->AddCalcField(L("kiszerelesnev"), TWideStringField::Create, 50);
    BatchPatchek->OnCalcFields = [](TDataSet* d) {
        TTervixSzotarCDS* sz = dmKonstansok::GlobalTervixSzotar();
        // The packaging name is looked up by its number; without the dictionary the cell stays
        // empty.
        F(d, "kiszerelesnev")->SetAsString(sz ? sz->GetSzotarErtek(L("klisekiszereles"), F(d, "klfo_kiszereles")->AsInteger())
                                              : QString());
    };
    dsBatch = new TDataSource(this);
    dsBatch->setObjectName(L("dsBatch"));
    dsBatch->SetDataSet(Batch);
    dsBatchPatchek = new TDataSource(this);
    dsBatchPatchek->SetDataSet(BatchPatchek);
    setupUi(this);
    btnOk->SetModalResult(mrOk);
    for (TcxCustomEdit* e : {static_cast<TcxCustomEdit*>(edKod), static_cast<TcxCustomEdit*>(edPolimer),
                             static_cast<TcxCustomEdit*>(edIdopont)})
        e->SetReadOnly(true);
    // Both the dictionary and its state list may be missing; the combo then gets no list and the
    // window still opens.
    if (TTervixSzotarCDS* sz = dmKonstansok::GlobalTervixSzotar())
        if (TDataSource* s = sz->GetSzotarDS(L("batchallapot"), this)) {
            cbAllapot->SetListSource(s);
            cbAllapot->SetKeyFieldNames(L("kod"));
            cbAllapot->SetListFieldNames(L("nev"));
        }
    const TGridColumns tvPatchekOszlopok = {
        {"taskaszam", "Táskaszám"}, {"partnernev", "Megrendelő"}, {"cim", "Munka címe"}, {"klisenev", "Megnevezés"},
        {"klal_x", "X"}, {"klal_y", "Y"}, {"cm2", "cm2"}, {"kiszerelesnev", "Kiszerelés"}, {"szallitas", "Határidő"}};
    tvPatchek = CreateGridView(cxGrid1, L("tvPatchek"), dsBatchPatchek, tvPatchekOszlopok);
    tvPatchek->SetColumnsCustomized(true);
    kxdevextools::SetGridViewReadOnly(tvPatchek);
    connect(btnTortenet, &QPushButton::clicked, this, [this] {
        if (Batch->Active() && !Batch->IsEmpty())
            Autolog::AutologMegjelenitese(18, F(Batch, "bat_kod")->AsInteger());
    });
}

TBatchInfoForm::~TBatchInfoForm()
{
    // Queries and sources are both made with the form as owner. Detaching the sources first means
    // none of them points to a query while the children are destroyed, whichever goes first.
    for (TDataSource* d : findChildren<TDataSource*>(Qt::FindDirectChildrenOnly))
        d->SetDataSet(nullptr);
}

void TBatchInfoForm::Kiemeles(int Mod)
{
    // Mode 1 selects both size fields, of which edX, the first, gets the focus. A mode other than
    // 1 or 2 leaves the list empty and changes nothing.
    QList<TcxCustomEdit*> mezok;
    if (Mod == 1)
        mezok = {edX, edY};
    else if (Mod == 2)
        mezok = {edSorozatszam};
    if (mezok.isEmpty())
        return;
    // Without the skin or a valid colour the background stays as it is, and the field is still
    // made bold.
    TStyle* st = dmSkin::GlobalSkinData() ? dmSkin::GlobalSkinData()->GetStyleByName(L("styleKisKitty")) : nullptr;
    for (TcxCustomEdit* e : mezok) {
        QPalette p = e->palette();
        if (st && st->Color.isValid())
            p.setColor(QPalette::Base, st->Color);
        e->setPalette(p);
        QFont f = e->font();
        f.setBold(true);
        e->setFont(f);
    }
    SetActiveControl(mezok.first());
}
