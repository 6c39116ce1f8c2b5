/*
 * Edits one idegencikk row for an own article and a partner in a modal dialog. The constructor
 * creates the queries and data sources before setupUi; IdegenCikkszamSzerkesztes then binds both
 * parameters, opens the query and puts the row into edit or insert before the dialog appears. The
 * dialog's result decides whether that row is posted or cancelled.
 */
#include "purchasing/merchant/frmidegencikk.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixquery.h"
#include "platform/core/datetime.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"

TIdegenCikkForm::TIdegenCikkForm(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    IdegenCikk = CreateTervixQuery(this, QStringLiteral("select * from idegencikk where cikk = :cikk and partner = :partner"),
                                   true, QStringLiteral("kod"), QStringLiteral("idegencikk_kod_seq"));
    IdegenCikk->setObjectName(QStringLiteral("IdegenCikk"));
    dsIdegenCikk = new TDataSource(this);
    dsIdegenCikk->setObjectName(QStringLiteral("dsIdegenCikk"));
    dsIdegenCikk->SetDataSet(IdegenCikk);
    Devizak = CreateTervixQuery(this, QStringLiteral("select dev, arfolyam from dev order by dev"));
    Devizak->setObjectName(QStringLiteral("Devizak"));
    dsDevizak = new TDataSource(this);
    dsDevizak->setObjectName(QStringLiteral("dsDevizak"));
    dsDevizak->SetDataSet(Devizak);

    setupUi(this);

    cbDev->SetListSource(dsDevizak);
    cbDev->SetKeyFieldNames(QStringLiteral("dev"));
    cbDev->SetListColumns({{QStringLiteral("dev"), QStringLiteral("Dev."), 0}, {QStringLiteral("arfolyam"), QStringLiteral("Árfolyam"), 0}});
    rgAktiv->SetItems({{QStringLiteral("Rendelhető"), true}, {QStringLiteral("Nem rendelhető"), false}});
    btnOK->SetModalResult(mrOk);
    btnMegsem->SetModalResult(mrCancel);
    connect(btnOK, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
    connect(btnMegsem, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    connect(cxButton2, &QPushButton::clicked, this, [this] { cxButton2Click(); });
}

TIdegenCikkForm::~TIdegenCikkForm() = default;

// Edit is called only from browse, so a row already in edit or insert keeps the values typed so
// far. The new time is stored when the caller posts the row.
void TIdegenCikkForm::cxButton2Click()
{
    if (IdegenCikk->State() == dsBrowse)
        IdegenCikk->Edit();
    IdegenCikk->FieldByName(QStringLiteral("frissitve"))->SetAsDateTime(Now());
}

namespace frmIdegenCikk {

// UjLehet matters only when no row exists: with false, a message is shown and the result is false
// before the dialog opens.
bool IdegenCikkszamSzerkesztes(int CikkKod, int PartnerKod, bool UjLehet, const QString& CimUtotag)
{
    std::unique_ptr<TIdegenCikkForm> f(CreateForm<TIdegenCikkForm>(nullptr));
    f->SetCaption(f->Caption() + QLatin1Char(' ') + CimUtotag);
    f->Devizak->Open();
    TTervixQuery* q = f->IdegenCikk;
    q->ParamByName(QStringLiteral("cikk"))->SetAsInteger(CikkKod);
    q->ParamByName(QStringLiteral("partner"))->SetAsInteger(PartnerKod);
    q->Open();
    if (!q->IsEmpty()) {
        q->Edit();
    } else {
        if (!UjLehet) {
            frmTervixMsgDialog::TervixShowMessage(QStringLiteral("A cikkszám nem található!"));
            return false;
        }
        // The two keys the query filters on are filled in here, so the next call for the same pair
        // finds the new row.
        q->Append();
        q->FieldByName(QStringLiteral("cikk"))->SetAsInteger(CikkKod);
        q->FieldByName(QStringLiteral("partner"))->SetAsInteger(PartnerKod);
    }
    if (f->ShowModal() == mrOk) {
        // The row may be back in browse by the time the dialog closes, so Post and Cancel run just
        // for a row still being edited or inserted.
        if (q->State() == dsEdit || q->State() == dsInsert)
            q->Post();
        return true;
    }
    if (q->State() == dsEdit || q->State() == dsInsert)
        q->Cancel();
    return false;
}

}  // namespace frmIdegenCikk
