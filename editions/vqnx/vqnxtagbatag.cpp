#include "editions/vqnx/vqnxtagbatag.h"

#include "editions/vqnx/vqnxdata.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixquery.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"

#include <memory>
#include "platform/core/utf8.h"

namespace {

}  // namespace

TVQNXTagbaTagForm::TVQNXTagbaTagForm(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    qBeepulo = CreateTervixQuery(this, L("select * from tagbeepulo where tagba_kod=:kod"), true, L("tagba_kod"),
                                 L("tagbeepulo_tagba_kod_seq"));
    dsBeepulo = new TDataSource(this);
    dsBeepulo->setObjectName(L("dsBeepulo"));
    dsBeepulo->SetDataSet(qBeepulo);
    qTagok = CreateTervixQuery(
        this, L("select tag.kod, tagtip.nev || ' ' || cast(tag.oldal as varchar(10)) || ' oldal' as nev from tag"
                " left join tagtip on tagtip.kod=tag.tipus where tag.munka=:munkakod and tag.tag_parent=-1"
                " and tag.kod<>:tagkod order by tag.kod"));
    dsTagok = new TDataSource(this);
    dsTagok->SetDataSet(qTagok);
    setupUi(this);
    cbTag->SetListSource(dsTagok);
    cbTag->SetKeyFieldNames(L("kod"));
    cbTag->SetListFieldNames(L("nev"));
    cbTag->SetShowHeader(false);
    connect(btnOk, &QPushButton::clicked, this, [this] { OkClick(); });
    btnMegsem->SetModalResult(mrCancel);
}

TVQNXTagbaTagForm::~TVQNXTagbaTagForm() = default;

void TVQNXTagbaTagForm::Tagok(int AMunkakod, int ATagkod)
{
    qTagok->Close();
    qTagok->ParamByName(L("munkakod"))->SetAsInteger(AMunkakod);
    qTagok->ParamByName(L("tagkod"))->SetAsInteger(ATagkod);
    qTagok->Open();
}

void TVQNXTagbaTagForm::OkClick()
{
    TField* t = qBeepulo->FieldByName(L("tagba_tagkod"));
    if (t->IsNull() || !qTagok->Locate(L("kod"), t->AsInteger())) {
        frmTervixMsgDialog::TervixErrorMessage(L("Érvénytelen tag!"));
        return;
    }
    SetModalResult(mrOk);
}

namespace VQNXTagbaTag {

bool VQNXTagbaTagSzerkesztes(int AMunkakod, int ATagkod, int AKod)
{
    std::unique_ptr<TVQNXTagbaTagForm> f(CreateForm<TVQNXTagbaTagForm>(nullptr));
    f->Tagok(AMunkakod, ATagkod);
    return VQNXData::BeepuloSzerkesztes(f.get(), f->qBeepulo, ATagkod, 0, AKod);
}

}  // namespace VQNXTagbaTag
