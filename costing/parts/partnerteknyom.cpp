/*
 * Edits a partner's default roll finishing in a modal dialog and brings those defaults into a
 * part. Kotes opens the partner's row and remembers the part, and has to succeed before the dialog
 * is shown. The partner is saved by OK, while the part is only changed in memory and left in edit
 * for its own editor to post.
 */
#include "costing/parts/partnerteknyom.h"

#include "costing/engine/gyekdatamodule.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixquery.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/params.h"

namespace PartnerTekNyom {

bool PartnerTekNyomBeallitas(int PartnerKod, TDataSet* Tag)
{
    TPartnerTekNyomForm f;
    if (!f.Kotes(PartnerKod, Tag)) {
        frmTervixMsgDialog::TervixErrorMessage(QStringLiteral("A partner nem található!"));
        return false;
    }
    // OK gives true even when nothing was changed on the partner.
    return f.ShowModal() == mrOk;
}

void TekercsesTagAlapertekek(TDataSet* Tag, int PartnerKod)
{
    if (Tag->State() != dsEdit && Tag->State() != dsInsert)
        Tag->Edit();
    Tag->FieldByName(QStringLiteral("oldal"))->SetAsInteger(2);
    Tag->FieldByName(QStringLiteral("Fotojel"))->SetAsString(QStringLiteral("-"));
    Tag->FieldByName(QStringLiteral("papirnev"))->SetAsString(QStringLiteral("?"));
    // Called last, so whatever it writes from the partner wins over the fixed values set above.
    GetGyekData()->SetPartnerTekNyom(Tag, PartnerKod);
}

}  // namespace PartnerTekNyom

TPartnerTekNyomForm::TPartnerTekNyomForm(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    Partner = CreateTervixQuery(this,
                                QStringLiteral("select code, tekmod, fotojel, dudakod, teknyommemo, dudakulso, par_tekpld"
                                               " from partner where code=:kod"),
                                true, QStringLiteral("code"));
    dsPartner = new TDataSource(this);
    dsPartner->setObjectName(QStringLiteral("dsPartner"));
    dsPartner->SetDataSet(Partner);
    setupUi(this);
    connect(btnBeallit, &QPushButton::clicked, this, [this] { BeallitClick(); });
    connect(btnOK, &QPushButton::clicked, this, [this] { OkClick(); });
    connect(btnMegsem, &QPushButton::clicked, this, [this] { MegsemClick(); });
}

TPartnerTekNyomForm::~TPartnerTekNyomForm() = default;

// The part is remembered even when the partner is missing; the caller has to check the result
// before showing the dialog.
bool TPartnerTekNyomForm::Kotes(int PartnerKod, TDataSet* Tag)
{
    FTag = Tag;
    TervixQuery::ReopenByParam(Partner, QStringLiteral("kod"), PartnerKod, true);
    return !Partner->IsEmpty();
}

void TPartnerTekNyomForm::BeallitClick()
{
    if (!FTag || !frmTervixMsgDialog::TervixQuestion(QStringLiteral("Valóban felülírja a tag beállításait?")))
        return;
    // The part must be in edit or insert before its fields are written; if it already is, its
    // pending changes are kept.
    if (FTag->State() != dsEdit && FTag->State() != dsInsert)
        FTag->Edit();
    TGyekData::PartnerTekNyomIras(FTag, Partner);
}

void TPartnerTekNyomForm::OkClick()
{
    // A partner that was only looked at is not in edit, so there is nothing to post and the window
    // just closes.
    if (Partner->State() == dsEdit)
        Partner->Post();
    SetModalResult(mrOk);
}

void TPartnerTekNyomForm::MegsemClick()
{
    // Only the partner's changes are dropped; values already copied into the part by BeallitClick
    // stay there.
    if (Partner->State() == dsEdit)
        Partner->Cancel();
    SetModalResult(mrCancel);
}
