/*
 * Edits the current row of a dataset that belongs to the caller, without posting or cancelling it.
 * Beallitas must be called before the dialog is shown, as it points the form's own data source at
 * the caller's dataset. The colour is handled in code: it is read from and written to the field
 * szin, and a label shows it as its background.
 */
#include "stock/items/variant/ujtorzs.h"

#include "framework/dmkonstansok.h"
#include "framework/tervixcds.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "platform/gui/dialogs.h"
#include "ui/tervixcimkecombo.h"

#include <QColor>
#include <QLabel>
#include "platform/core/utf8.h"

namespace {

}  // namespace

TUjTorzsForm::TUjTorzsForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    SetPosition(poScreenCenter);
    dsTorzs = new TDataSource(this);
    dsTorzs->setObjectName(L("dsTorzs"));
    dsMuvelet = new TDataSource(this);
    // The constants module may not exist; the look-up then stays without a dataset.
    if (dmKonstansok::KonstansData)
        dsMuvelet->SetDataSet(dmKonstansok::KonstansData->Muvelet);
    setupUi(this);
    cbMuvelet->SetListSource(dsMuvelet);
    cbMuvelet->SetKeyFieldNames(L("kod"));
    cbMuvelet->SetListColumns({{L("nev"), L("Név"), 0}});
    cbCsoport->SetCimkeTabla(L("csoport"));
    cbCsoport->SetCimkeKodmezo(L("kod"));
    cbCsoport->SetCimkeListamezo(L("nev"));
    cbCsoport->SetSorted(true);
    cbCsoport->SetCaseInsensitive(true);
    btnOK->SetModalResult(mrOk);
    btnMegsem->SetModalResult(mrCancel);
    connect(btnSzin, &QPushButton::clicked, this, [this] { btnSzinClick(); });
    OnShow = [this](QObject*) { FormShow(); };
}

TUjTorzsForm::~TUjTorzsForm() = default;

void TUjTorzsForm::Beallitas(TDataSource* aForras)
{
    dsTorzs->SetDataSet(aForras->DataSet());
    Szin_Mutatasa();
}

void TUjTorzsForm::FormShow()
{
    eNev->setFocus(Qt::OtherFocusReason);
    // The group list is loaded again at each showing, so it holds the groups as they are then.
    cbCsoport->RefreshList();
}

void TUjTorzsForm::Szin_Mutatasa()
{
    TDataSet* d = dsTorzs->DataSet();
    const TField* f = d ? d->FindField(L("szin")) : nullptr;
    // A missing dataset, a missing column or a null leaves the colour invalid, and the label's
    // style is then cleared.
    const QColor c = f && !f->IsNull() ? QColor::fromRgb(QRgb(f->AsInteger())) : QColor();
    lSzin->setStyleSheet(c.isValid() ? L("background-color: %1;").arg(c.name()) : QString());
}

void TUjTorzsForm::btnSzinClick()
{
    TDataSet* d = dsTorzs->DataSet();
    if (!d)
        return;
    TField* f = d->FieldByName(L("szin"));
    const QColor c = dialogs::GetColor(f->IsNull() ? QColor(Qt::white) : QColor::fromRgb(QRgb(f->AsInteger())), this);
    // An invalid colour means that nothing was chosen, so the field keeps its value.
    if (!c.isValid())
        return;
    if (d->State() != dsEdit && d->State() != dsInsert)
        d->Edit();
    // rgb() carries the opacity in its top byte; the mask drops it, so the stored number stays
    // positive. Pure red, 0xFFFF0000, is stored as 0xFF0000 = 16711680.
    f->SetAsInteger(int(c.rgb() & 0xFFFFFF));
    Szin_Mutatasa();
}
