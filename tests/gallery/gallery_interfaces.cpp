// The gallery lines of interfaces/: the customer engine's article window
// with two articles, their supplier prices and units, and two article
// groups.

#include "tests/gallery/gallery.h"

#include "interfaces/kzw/kzw_cikk_lista.h"
#include "interfaces/kzw/tervixapi.kzw.h"

#include "framework/tervixquery.h"
#include "platform/db/clientdataset.h"
#include "platform/db/pgconnection.h"
#include "platform/grid/cxtreelist.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

using namespace TervixAPI::KZW;

void Sorok(TClientDataSet* Ds, TKZWTerkep Terkep, const char* Json)
{
    const QJsonArray sorok = QJsonDocument::fromJson(Json).array();
    for (int i = 0; i < sorok.size(); ++i)
        _AppendRecord(Ds, i, KZWTerkep(Terkep), sorok.at(i).toObject());
    Ds->First();
}

QWidget* CikkLista()
{
    GlobalPgConnection->ExecSQL(QStringLiteral("insert into vqnx_cikkcsoport (jel, nev, parent) values"
                                               " ('01', 'Papírok', '-1'), ('0101', 'Ofszet papírok', '01'),"
                                               " ('02', 'Festékek', '-1') on conflict do nothing"));
    auto* f = CreateForm<TfrmKZW_Cikk_Lista>(nullptr);
    f->qCsoportok->Close();
    f->qCsoportok->Open();
    f->tlCsoportok->FullRefresh();
    f->tlCsoportok->FullExpand();
    auto ck = CreateKZWCikkDataSet();
    auto ar = CreateKZWCikkBeszDataSet();
    auto me = CreateKZWMeecDataSet();
    Sorok(ck.get(), TKZWTerkep::Cikk,
          R"([{"ck_code":"0101-0130","ck_name":"Műnyomó papír 130 g 70x100","ck_fazis":"1","ck_w":700,"ck_h":1000,
               "ck_cksp_gsuly":130,"ck_mee":26,"ck_elszar":61.5},
              {"ck_code":"0201-0007","ck_name":"Ofszet festék cián","ck_fazis":"1","ck_mee":3,"ck_elszar":4200}])");
    Sorok(ar.get(), TKZWTerkep::CikkBesz,
          R"([{"ck_code":"0101-0130","ckb_ugyfc":501,"ckb_ugyfc_name":"Papír Zrt.","ckb_ar":60,"ckb_deviza":"HUF","ckb_alapdar":60},
              {"ck_code":"0101-0130","ckb_ugyfc":502,"ckb_ugyfc_name":"Paper GmbH","ckb_ar":0.16,"ckb_deviza":"EUR","ckb_alapdar":62.4},
              {"ck_code":"0201-0007","ckb_ugyfc":503,"ckb_ugyfc_name":"Festék Kft.","ckb_ar":4100,"ckb_deviza":"HUF","ckb_alapdar":4100}])");
    Sorok(me.get(), TKZWTerkep::Meec, R"([{"ck_code":"0101-0130","mc_to_code":26,"mc_mult":500}])");
    f->AdatokMegjelenitese(std::move(ck), std::move(ar), std::move(me));
    return f;
}

}  // namespace

QList<TGalleryWindow> InterfacesWindows()
{
    return {
        Daily(GALLERY_MADE(TfrmKZW_Cikk_Lista, "KZW Cikk (QCTEST)", CikkLista)),
    };
}
