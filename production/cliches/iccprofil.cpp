#include "production/cliches/iccprofil.h"

#include "framework/tervixquery.h"
#include "platform/core/datetime.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"

#include "ui_iccprofil.h"

namespace ICCProfil {

void SzinprofilokMegnyitas()
{
    std::unique_ptr<TICCProfilForm, TFormDeleter> f(CreateForm<TICCProfilForm>(nullptr));
    f->ShowModal();
}

}  // namespace ICCProfil

TICCProfilForm::TICCProfilForm(QObject* AOwner)
    : TKliseTorzsForm(AOwner,
                      {QStringLiteral("select iccprofil.* from iccprofil \nwhere icc_x_aktiv = true order by icc_kod"),
                       QStringLiteral("icc_kod"), QStringLiteral("iccprofil_icc_kod_seq"), QStringLiteral("icc_nev"),
                       QStringLiteral("icc_x_aktiv"), QStringLiteral("Valóban töröltnek állítja a kijelölt színprofilt?"),
                       [](TDataSet* d) {
                           d->FieldByName(QStringLiteral("icc_nev"))->SetAsString(QStringLiteral("Új gép"));
                           d->FieldByName(QStringLiteral("icc_kelt"))->SetAsDateTime(Date());
                       }}),
      FUi(std::make_unique<Ui::TICCProfilForm>())
{
    Torzs->SetDefaultValues(true);
    Torzs->SetUpdatingTable(QStringLiteral("iccprofil"));
    Ui::TICCProfilForm& ui = *FUi;
    ui.setupUi(this);
    btnUjSor = ui.btnUjSor;
    btnTorles = ui.btnTorles;
    btnBezaras = ui.btnBezaras;
    auto* gepek = CreateTervixQuery(
        this, QStringLiteral("select pfg_nev nev, pfg_kod kod from parflxgep where pfg_x_aktiv=true"));
    gepek->Open();
    auto* s = new TDataSource(this);
    s->SetDataSet(gepek);
    ui.cbGep->SetListSource(s);
    ui.cbGep->SetKeyFieldNames(QStringLiteral("kod"));
    ui.cbGep->SetListFieldNames(QStringLiteral("nev"));
    Kotes(ui.cxGrid1, btnUjSor, btnTorles, btnBezaras, ui.edNev);
}

TICCProfilForm::~TICCProfilForm() = default;
