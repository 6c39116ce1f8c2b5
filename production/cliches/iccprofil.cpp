/*
 * Sets up the maintenance window of the colour profiles by handing TKliseTorzsForm the query, key,
 * sequence and field names of iccprofil and then binding this form's own widgets to it.
 * SzinprofilokMegnyitas shows the window modally and releases it on return.
 */
#include "production/cliches/iccprofil.h"

#include "framework/tervixquery.h"
#include "platform/core/datetime.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"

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
                           // A new row starts with a ready name and today's date, which the user
                           // can then change.
                           d->FieldByName(QStringLiteral("icc_nev"))->SetAsString(QStringLiteral("Új gép"));
                           d->FieldByName(QStringLiteral("icc_kelt"))->SetAsDateTime(Date());
                       }})
{
    Torzs->SetDefaultValues(true);
    Torzs->SetUpdatingTable(QStringLiteral("iccprofil"));
    setupUi(this);
    // Owned by the form, so the query stays available to the machine lookup as long as the window
    // lives.
    auto* gepek = CreateTervixQuery(
        this, QStringLiteral("select pfg_nev nev, pfg_kod kod from parflxgep where pfg_x_aktiv=true"));
    gepek->Open();
    auto* s = new TDataSource(this);
    s->SetDataSet(gepek);
    cbGep->SetListSource(s);
    cbGep->SetKeyFieldNames(QStringLiteral("kod"));
    cbGep->SetListFieldNames(QStringLiteral("nev"));
    // Has to come after setupUi, which creates the widgets passed here.
    Kotes(cxGrid1, btnUjSor, btnTorles, btnBezaras, edNev);
}

TICCProfilForm::~TICCProfilForm() = default;
