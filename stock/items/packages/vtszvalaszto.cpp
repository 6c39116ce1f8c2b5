#include "stock/items/packages/vtszvalaszto.h"

#include "framework/tervixcds.h"
#include "framework/tervixquery.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"
#include "platform/core/utf8.h"

namespace {

}  // namespace

namespace VTSZValaszto {

bool VTSZValasztas(QString& vVtsz)
{
    std::unique_ptr<Tfrm_VTSZValaszto, TFormDeleter> f(CreateForm<Tfrm_VTSZValaszto>(nullptr));
    f->Beallitas(vVtsz);
    if (f->ShowModal() != mrOk)
        return false;
    vVtsz = f->Ertek();
    return true;
}

}  // namespace VTSZValaszto

Tfrm_VTSZValaszto::Tfrm_VTSZValaszto(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    SetPosition(poScreenCenter);
    cdsErtek = new TTervixClientDataSet(this);
    cdsErtek->FieldDefs().Add(L("vtsz"), ftWideString, 50);
    cdsErtek->CreateDataSet();
    qVtsz = CreateTervixQuery(this, L("select kod, afa, nev from vtsz order by kod"));
    dsErtek = new TDataSource(this);
    dsErtek->setObjectName(L("dsErtek"));
    dsErtek->SetDataSet(cdsErtek);
    dsVtsz = new TDataSource(this);
    dsVtsz->setObjectName(L("dsVtsz"));
    dsVtsz->SetDataSet(qVtsz);
    qVtsz->Open();
    setupUi(this);
    cb_vtsz->SetListSource(dsVtsz);
    cb_vtsz->SetKeyFieldNames(L("kod"));
    cb_vtsz->SetListColumns({{L("kod"), L("VTSZ szám"), 0}, {L("afa"), L("ÁFA"), 0}, {L("nev"), L("Megnevezés"), 0}});
    b_megsem->SetModalResult(mrCancel);
    connect(b_torles, &QPushButton::clicked, this, [this] {
        cdsErtek->Edit();
        cdsErtek->FieldByName(L("vtsz"))->Clear();
        cdsErtek->Post();
    });
    connect(b_ok, &QPushButton::clicked, this, [this] {
        if (cdsErtek->State() == dsEdit)
            cdsErtek->Post();
        SetModalResult(mrOk);
    });
}

Tfrm_VTSZValaszto::~Tfrm_VTSZValaszto() = default;

void Tfrm_VTSZValaszto::Beallitas(const QString& aVtsz)
{
    cdsErtek->EmptyDataSet();
    cdsErtek->Append();
    cdsErtek->FieldByName(L("vtsz"))->SetAsString(aVtsz);
    cdsErtek->Post();
}

QString Tfrm_VTSZValaszto::Ertek() const
{
    return cdsErtek->FieldByName(L("vtsz"))->AsString();
}
