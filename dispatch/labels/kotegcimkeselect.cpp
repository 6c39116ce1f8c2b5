/*
 * Shows a modal list of label templates and hands the chosen code back to the caller. The two
 * entry functions at the end differ only in the arguments they give to one shared helper, which
 * creates the form, fills and positions it, and reads the result after the dialog closes. The list
 * query is rebuilt from the stored kind and the group editors whenever the filter changes, and the
 * description box follows the focused row.
 */
#include "dispatch/labels/kotegcimkeselect.h"

#include "framework/tervixquery.h"
#include "platform/db/datasource.h"
#include "platform/db/disablecontrols.h"
#include "platform/db/fields.h"
#include "platform/editors/dbcheckbox.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "ui/tervixcimkecombo.h"

#include <memory>
#include "platform/core/utf8.h"

TKotegCimkeSelectForm::TKotegCimkeSelectForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    SetPosition(poScreenCenter);
    setupUi(this);
    btnOK->SetModalResult(mrOk);
    btnMegsem->SetModalResult(mrCancel);
    mmLeiras->SetReadOnly(true);
    qSablonok = CreateTervixQuery(this, QString());
    FSource = new TDataSource(this);
    FSource->setObjectName(QStringLiteral("dsSablonok"));
    FSource->SetDataSet(qSablonok);
    const TGridColumns oszlopok = {
        {QStringLiteral("nev"), L("Megnevezés"), {}, 0, true, true},
        {QStringLiteral("alap"), L("Alap."), {}, 0, true, true, {}, epkCheckBox},
    };
    tvSablonok = CreateGridView(cxGrid1, QStringLiteral("tvSablonok"), FSource, oszlopok,
                                {.ReadOnly = true, .CellSelect = false, .ColumnPrefix = QStringLiteral("tvSablonok")});
    // The description is not bound to the dataset, so each change of the focused row has to
    // refresh it by hand.
    tvSablonok->OnFocusedRecordChanged = [this](TcxGridDBTableView*, int, int) { LeirasFrissites(); };
    tvSablonok->OnCellDblClick = [this](TcxGridDBTableView*, const TcxGridTableDataCellViewInfo&, Qt::MouseButton,
                                        Qt::KeyboardModifiers, bool&) {
        // On an empty list the code is 0, so a double click does not close the dialog.
        if (Kivalasztott() > 0)
            SetModalResult(mrOk);
    };
    chCsoport->OnEditValueChanged = [this](QObject*) { Szures(); };
    cbCsoport->OnEditValueChanged = [this](QObject*) {
        if (chCsoport->Checked())
            Szures();
    };
}

TKotegCimkeSelectForm::~TKotegCimkeSelectForm()
{
    BeforeDestruction();
}

void TKotegCimkeSelectForm::Megnyitas(bool Raklap, int Tipus, int Kod)
{
    // Both fields are set before the combo is touched, because Szures builds its query from them
    // and the combo's change handler may run Szures.
    FRaklap = Raklap;
    FTipus = Tipus;
    // Pallet templates are grouped in their own dictionary section.
    cbCsoport->SetSzuro(Raklap ? QStringLiteral("raklapcimke") : QStringLiteral("csomagcimke"));
    cbCsoport->RefreshList();
    if (cbCsoport->GetElsoKod() > 0)
        cbCsoport->SetEditValue(cbCsoport->GetElsoKod());
    Szures();
    Pozicionalas(Kod);
}

void TKotegCimkeSelectForm::Szures()
{
    if (FSource == nullptr)
        return;
    // The focused code has to be read before Close, since the rows are gone afterwards; 0 means
    // there is nothing to return to.
    const int elozo = qSablonok->Active() && !qSablonok->IsEmpty() ? Kivalasztott() : 0;
    const bool csoport = chCsoport->Checked();
    const QVariant v = cbCsoport->EditValue();
    const bool nincsCsoport = v.isNull() || !v.isValid();
    QString sql = FRaklap ? L("select kod, nev, alap, memo, csoport from etikettraklapfo where true")
                          : L("select kod, nev, alap, memo, csoport from etikettfo where etfo_tipus = :tipus"
                              " and etfo_x_aktiv");
    // With the filter on and no group chosen, the list shows the templates without a group, not
    // all templates.
    if (csoport)
        sql += nincsCsoport ? L(" and csoport is null") : L(" and csoport = :csoport");
    sql += L(" order by nev, kod");
    qSablonok->Close();
    qSablonok->SetSQLText(sql);
    if (!FRaklap)
        qSablonok->ParamByName(QStringLiteral("tipus"))->SetAsInteger(FTipus);
    // Bound under the same condition that put :csoport in the text; the "is null" form has no such
    // parameter.
    if (csoport && !nincsCsoport)
        qSablonok->ParamByName(QStringLiteral("csoport"))->SetAsInteger(v.toInt());
    qSablonok->Open();
    if (elozo > 0)
        qSablonok->Locate(QStringLiteral("kod"), elozo);
    LeirasFrissites();
}

void TKotegCimkeSelectForm::Pozicionalas(int Kod)
{
    if (qSablonok->IsEmpty())
        return;
    if (Kod <= 0 || !qSablonok->Locate(QStringLiteral("kod"), Kod)) {
        // Without a usable code, the first row marked alap is looked for; if there is none, the
        // first row stays focused.
        int alap = 0;
        {
            TDisableControls tiltas(qSablonok);
            // Next still runs after the match, so the cursor ends up one row past it. That is why
            // the code is kept and located again below.
            for (qSablonok->First(); !qSablonok->Eof() && alap == 0; qSablonok->Next())
                if (qSablonok->FieldByName(QStringLiteral("alap"))->AsBoolean())
                    alap = qSablonok->FieldByName(QStringLiteral("kod"))->AsInteger();
            qSablonok->First();
        }
        if (alap > 0)
            qSablonok->Locate(QStringLiteral("kod"), alap);
    }
    LeirasFrissites();
}

int TKotegCimkeSelectForm::Kivalasztott() const
{
    if (!qSablonok->Active() || qSablonok->IsEmpty())
        return 0;
    return qSablonok->FieldByName(QStringLiteral("kod"))->AsInteger();
}

void TKotegCimkeSelectForm::LeirasFrissites()
{
    mmLeiras->SetText(qSablonok->Active() && !qSablonok->IsEmpty()
                          ? qSablonok->FieldByName(QStringLiteral("memo"))->AsString()
                          : QString());
}

namespace KotegCimkeSelect {

namespace {

bool Valasztas(bool Raklap, int Tipus, int& Kod)
{
    std::unique_ptr<TKotegCimkeSelectForm> f(CreateForm<TKotegCimkeSelectForm>(nullptr));
    f->Megnyitas(Raklap, Tipus, Kod);
    // OK on an empty list also counts as no choice, and Kod then keeps the caller's value.
    if (f->ShowModal() != mrOk || f->Kivalasztott() <= 0)
        return false;
    Kod = f->Kivalasztott();
    return true;
}

}  // namespace

bool EtikettValasztas(int& Kod, int Tipus)
{
    return Valasztas(false, Tipus, Kod);
}

bool RaklapEtikettValasztas(int& Kod)
{
    // The 0 is only a filler, as the pallet query has no kind parameter.
    return Valasztas(true, 0, Kod);
}

}  // namespace KotegCimkeSelect
