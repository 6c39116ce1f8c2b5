#include "editions/vqnx/vqnxtagbacikk.h"

#include "editions/vqnx/vqnxdata.h"

#include "costing/editor/anyagvalaszto.h"
#include "costing/parts/ktglistaadatok.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixquery.h"
#include "hooks/interfaceshooks.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"

#include <memory>
#include "platform/core/utf8.h"

namespace {

}  // namespace

TVQNXTagBaCikkForm::TVQNXTagBaCikkForm(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    qBeepulo = CreateTervixQuery(this, L("select * from tagbeepulo where tagba_kod=:kod"), true, L("tagba_kod"),
                                 L("tagbeepulo_tagba_kod_seq"));
    dsBeepulo = new TDataSource(this);
    dsBeepulo->setObjectName(L("dsBeepulo"));
    dsBeepulo->SetDataSet(qBeepulo);
    setupUi(this);
    TTervixQuery* cikkek = VQNXData::Global()->FAnyagCikkek;
    if (!cikkek->Active())
        cikkek->Open();
    dsCikkek = new TDataSource(this);
    dsCikkek->SetDataSet(cikkek);
    cbCikkszam->SetListSource(dsCikkek);
    cbCikkszam->SetKeyFieldNames(L("vqnxct_cikkszam"));
    cbCikkszam->SetListColumns({{L("vqnxct_cikkszam"), L("Cikkszám"), 0}, {L("vqnxct_nev"), L("Megnevezés"), 120}});
    connect(btnCikktorzs, &QPushButton::clicked, this, [this] { CikktorzsClick(); });
    connect(btnArFrissites, &QPushButton::clicked, this, [this] { ArFrissitesClick(); });
    connect(btnOk, &QPushButton::clicked, this, [this] { OkClick(); });
    btnMegsem->SetModalResult(mrCancel);
}

TVQNXTagBaCikkForm::~TVQNXTagBaCikkForm() = default;

void TVQNXTagBaCikkForm::CikktorzsClick()
{
    TKZWCikkRecord cikk;
    if (!InterfacesHooks.KtgListaAdatokKZWCikkValasztasProc
        || !InterfacesHooks.KtgListaAdatokKZWCikkValasztasProc(cikk, this))
        return;
    double ar = 0;
    try {
        ar = AnyagValaszto::ArForintban(cikk.MaxAr, cikk.MaxDeviza);
    } catch (const Exception& e) {
        frmTervixMsgDialog::TervixErrorMessage(e.Message());
        return;
    }
    TTervixQuery* cikkek = VQNXData::Global()->FAnyagCikkek;
    cikkek->Close();
    cikkek->Open();
    if (qBeepulo->State() == dsBrowse)
        qBeepulo->Edit();
    qBeepulo->FieldByName(L("tagba_cikkszam"))->SetAsString(cikk.Cikkszam);
    qBeepulo->FieldByName(L("tagba_ar"))->SetAsFloat(ar);
}

void TVQNXTagBaCikkForm::ArFrissitesClick()
{
    const QString cikkszam = qBeepulo->FieldByName(L("tagba_cikkszam"))->AsString();
    if (cikkszam.isEmpty()) {
        CikktorzsClick();
        return;
    }
    double ar = 0;
    QString deviza, hiba;
    bool ok = InterfacesHooks.KZWArLekerdezesProc && InterfacesHooks.KZWArLekerdezesProc(cikkszam, ar, deviza, hiba);
    if (ok) {
        try {
            ar = AnyagValaszto::ArForintban(ar, deviza);
        } catch (const Exception& e) {
            hiba = e.Message();
            ok = false;
        }
    }
    if (!ok) {
        frmTervixMsgDialog::TervixErrorMessage(L("A lekérdezés nem sikerült! Hiba: ") + hiba);
        return;
    }
    if (qBeepulo->State() == dsBrowse)
        qBeepulo->Edit();
    qBeepulo->FieldByName(L("tagba_ar"))->SetAsFloat(ar);
}

void TVQNXTagBaCikkForm::OkClick()
{
    if (qBeepulo->FieldByName(L("tagba_cikkszam"))->AsString().isEmpty()) {
        frmTervixMsgDialog::TervixErrorMessage(L("Nincs cikkszám!"));
        return;
    }
    SetModalResult(mrOk);
}

namespace VQNXTagBaCikk {

bool VQNXTagBaCikkSzerkesztes(int ATag, int AKod)
{
    std::unique_ptr<TVQNXTagBaCikkForm> f(CreateForm<TVQNXTagBaCikkForm>(nullptr));
    return VQNXData::BeepuloSzerkesztes(f.get(), f->qBeepulo, ATag, 1, AKod);
}

}  // namespace VQNXTagBaCikk
