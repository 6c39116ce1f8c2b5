/*
 * Runs a modal list of one warehouse's locations, where names, notes and blocking are edited in
 * the grid. The caller sets _mrraktar before Init, which binds it to the query; new rows and the
 * save check use the same value. Dataset hooks lock deleted rows, fill in new ones and check a row
 * before it is posted. The rules for saving and deleting are in mrRaktarLista, and this form
 * supplies the confirmation and the error message for a deletion.
 */
#include "stock/highbay/mrrakhelykezilista.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixquery.h"
#include "platform/core/exceptions.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/grid/gridcolumns.h"
#include "platform/gui/styles.h"
#include "stock/highbay/magasraktar_p.h"
#include "stock/highbay/magasraktarlistak.h"
#include "stock/highbay/mrraktarlista.h"

#include "platform/core/utf8.h"
#include <memory>

namespace mrRakhely_KeziListaForm {

void KeziRakhelyekMutatasa(int aRaktar, QObject* aOwner)
{
    std::unique_ptr<TfrmKeziRakhely_EditLista, TFormDeleter> f(CreateForm<TfrmKeziRakhely_EditLista>(aOwner));
    // Must precede Init, which loads the rows of this warehouse.
    f->_mrraktar = aRaktar;
    f->Init();
    f->ShowModal();
}

}  // namespace mrRakhely_KeziListaForm

TfrmKeziRakhely_EditLista::TfrmKeziRakhely_EditLista(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    SetPosition(poScreenCenter);
    setupUi(this);
    // Deleted rows are not filtered out. The two counts join differently: regisztralt_csomagok by
    // the location's code, alapanyag_csomagok by warehouse and location name, so renaming a
    // location changes which cikk_csomag rows are counted for it.
    qData = CreateTervixQuery(
        this,
        L("select kod, mrraktar, mrblokk, cikktipus, magassag, szelesseg, aktiv, tiltott, torolt, nev, megjegyzes,"
          " x_ins_user, x_ins_date, x_del_user, x_del_date,"
          " (select count(1) from mrrakhelycikk where mrrakhelycikk.mrrakhely=mrrakhely.kod) regisztralt_csomagok,"
          " (select count(1) from cikk_csomag where (cikk_csomag.mrraktar_kod=mrrakhely.mrraktar)"
          " and (cikk_csomag.helykod=mrrakhely.nev)) alapanyag_csomagok"
          " from mrrakhely where mrraktar = :mrraktar order by nev, kod"),
        true, L("kod"), L("mrrakhely_kod_seq"));
    auto* ds = new TDataSource(this);
    ds->SetDataSet(qData);
    tvData = CreateGridView(
        cxGrid1, L("tvData"), ds,
        {{.FieldName = L("aktiv"), .Caption = L("Aktív"), .ReadOnly = true, .Kind = epkCheckBox},
         {L("nev"), L("Név")},
         {L("megjegyzes"), L("Megjegyzés")},
         {.FieldName = L("tiltott"), .Caption = L("Tiltott"), .Kind = epkCheckBox},
         {.FieldName = L("torolt"), .Caption = L("Törölt"), .ReadOnly = true, .Kind = epkCheckBox}},
        {.Appending = true, .Deleting = false, .KeyFieldNames = L("kod"), .ColumnPrefix = L("tvData")});
    // Rows of a deleted location stay in the list, locked.
    qData->BeforeEdit.AddListener(std::bind_front(&TfrmKeziRakhely_EditLista::on_qData_BeforeEdit, this));
    qData->OnNewRecord = std::bind_front(&TfrmKeziRakhely_EditLista::on_qData_NewRecord, this);
    qData->BeforePost.AddListener(std::bind_front(&TfrmKeziRakhely_EditLista::on_qData_BeforePost, this));
    // A deleted row is greyed, a blocked one orange, the editable cells of
    // the others marked.
    tvData->OnGetContentStyle = std::bind_front(&TfrmKeziRakhely_EditLista::on_tvData_GetContentStyle, this);
    btnBezaras->SetModalResult(mrOk);
    connect(btnTorol, &QPushButton::clicked, this, &TfrmKeziRakhely_EditLista::on_btnTorol_clicked);
}

// Abort breaks off the switch to edit state, so the fields of a deleted row stay as they are.
void TfrmKeziRakhely_EditLista::on_qData_BeforeEdit(TDataSet* d)
{
    if (d->FieldByName(L("torolt"))->AsBoolean())
        Abort();
}

void TfrmKeziRakhely_EditLista::on_qData_NewRecord(TDataSet* d)
{
    // Without the warehouse code the new row would not match the query's condition and would be
    // gone after the next reopening.
    d->FieldByName(L("mrraktar"))->SetAsInteger(_mrraktar);
    // These fields have no grid column, so the user could not fill them in.
    for (const char* m : {"mrblokk", "cikktipus", "magassag", "szelesseg"})
        d->FieldByName(QLatin1String(m))->SetAsInteger(0);
    d->FieldByName(L("aktiv"))->SetAsBoolean(true);
    d->FieldByName(L("tiltott"))->SetAsBoolean(false);
    // Set explicitly, because in SQL a null torolt would make a condition such as "not torolt"
    // skip the row.
    d->FieldByName(L("torolt"))->SetAsBoolean(false);
    d->FieldByName(L("x_ins_user"))->SetAsInteger(magasraktarbelso::AktUser());
    d->FieldByName(L("x_ins_date"))->SetAsDateTime(TervixQuery::GetServerTime());
}

// A new row is checked with code 0, an existing one with its own, so renaming location 42 passes
// 42. The call's result is not used here; a refusal has to arrive as an exception, which keeps the
// row from being posted.
void TfrmKeziRakhely_EditLista::on_qData_BeforePost(TDataSet* d)
{
    mrRaktarLista::KeziRakhelyMentheto(_mrraktar, d->State() == dsInsert ? 0 : d->FieldByName(L("kod"))->AsInteger(),
                                       d->FieldByName(L("nev"))->AsString());
}

void TfrmKeziRakhely_EditLista::on_tvData_GetContentStyle(TcxGridDBTableView* v, const TcxCustomGridRecord& r,
                                                          TcxGridDBColumn* o, TcxStyle*& st)
{
    if (!r.IsData())
        return;
    // Reads from the record being painted, not from the dataset, whose current row may be another
    // one. A field without a grid column counts as false.
    const auto ertek = [&](const char* mezo) {
        TcxGridDBColumn* o = v->GetColumnByFieldName(QLatin1String(mezo));
        return o ? r.Values(o->Index()).toBool() : false;
    };
    const QString mezo = o ? o->DataBinding.FieldName.toLower() : QString();
    const bool szerkesztheto = mezo == QLatin1String("nev") || mezo == QLatin1String("megjegyzes")
                               || mezo == QLatin1String("tiltott");
    // The first match wins. A row both deleted and blocked gets styleKisKitty, and the name cell
    // of a blocked row is orange rather than marked editable. The first two tests colour the whole
    // row, the third depends on the column.
    const QString nev = ertek("torolt")    ? L("styleKisKitty")
                        : ertek("tiltott") ? L("styleNarancs")
                        : szerkesztheto    ? L("styleFixadat")
                                           : QString();
    // Other cells, such as aktiv in an ordinary row, keep the style the grid had.
    if (nev.isEmpty())
        return;
    st = MagasRaktarListak::SkinStilus(v, nev);
}

// The button is connected to this wrapper rather than to btnTorolClick, because an exception must
// not escape from a slot into Qt's event loop.
void TfrmKeziRakhely_EditLista::on_btnTorol_clicked()
{
    try {
        btnTorolClick();
    } catch (const Exception& e) {
        frmTervixMsgDialog::TervixErrorMessage(e.Message());
    }
}

TfrmKeziRakhely_EditLista::~TfrmKeziRakhely_EditLista()
{
    BeforeDestruction();
}

// The parameter is bound while the query is closed, so the opening uses the current _mrraktar.
// Calling Init again after changing it loads the other warehouse.
void TfrmKeziRakhely_EditLista::Init()
{
    qData->Close();
    qData->ParamByName(L("mrraktar"))->SetValue(_mrraktar);
    qData->Open();
}

int TfrmKeziRakhely_EditLista::SelectedKey() const
{
    return qData->Active() && !qData->IsEmpty() ? qData->FieldByName(L("kod"))->AsInteger() : 0;
}

void TfrmKeziRakhely_EditLista::btnTorolClick()
{
    const int kod = SelectedKey();
    if (kod == 0)
        return;
    // The question is handed over as a callback, leaving it to KeziRakhelyTorlese whether and when
    // to ask. On false the list is left untouched.
    if (mrRaktarLista::KeziRakhelyTorlese(
            kod, [] { return frmTervixMsgDialog::TervixQuestion(L("Biztosan törli ezt a bejegyzést?")); })) {
        // The deletion did not go through this dataset, so the rows are read again to show its
        // effect.
        qData->Close();
        qData->Open();
        // Reopening loses the position. The query also returns deleted rows, so the cursor can go
        // back to the same code.
        qData->Locate(L("kod"), kod);
    }
}
