#include "partners/prj_resztvevo.h"

#include "framework/tervixquery.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"

#include <QLabel>
#include <QLineEdit>

namespace Prj_Resztvevo {

bool ResztvevoSzerkesztes(int Tipus, int& Kod, int PartnerKod, QString& Megjegyzes, bool Modosithato)
{
    std::unique_ptr<TResztvevoForm, TFormDeleter> f(CreateForm<TResztvevoForm>(nullptr));
    f->Beallitas(Tipus, Kod, PartnerKod, Megjegyzes, Modosithato);
    if (f->ShowModal() != mrOk)
        return false;
    if (Tipus == 0) {
        const QVariant v = f->cmbFelhasznalo->EditValue();
        if (v.isNull())
            return false;
        Kod = v.toInt();
    }
    Megjegyzes = f->edMegjegyzes->EditValue().toString();
    return true;
}

}  // namespace Prj_Resztvevo

TResztvevoForm::TResztvevoForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    SetPosition(poScreenCenter);
    qFelhasznalok = CreateTervixQuery(this, QStringLiteral("select kod, nev from felhasznalo where x_aktiv order by nev"));
    dsFelhasznalok = new TDataSource(this);
    dsFelhasznalok->SetDataSet(qFelhasznalok);
    setupUi(this);
    btnOk->SetModalResult(mrOk);
    btnMegsem->SetModalResult(mrCancel);
    cmbFelhasznalo->SetListSource(dsFelhasznalok);
    cmbFelhasznalo->SetKeyFieldNames(QStringLiteral("kod"));
    cmbFelhasznalo->SetListFieldNames(QStringLiteral("nev"));
    qFelhasznalok->Open();
}

TResztvevoForm::~TResztvevoForm() = default;

void TResztvevoForm::Beallitas(int Tipus, int Kod, int PartnerKod, const QString& Megjegyzes, bool Modosithato)
{
    const bool felhasznalo = Tipus == 0;
    for (QWidget* w : {static_cast<QWidget*>(lblFelhasznalo), static_cast<QWidget*>(cmbFelhasznalo)})
        w->setVisible(felhasznalo);
    for (QWidget* w : {static_cast<QWidget*>(lblKontakt), static_cast<QWidget*>(edKontakt), static_cast<QWidget*>(lblCeg),
                       static_cast<QWidget*>(edCeg)})
        w->setVisible(!felhasznalo);
    if (felhasznalo) {
        cmbFelhasznalo->SetEditValue(Kod);
        cmbFelhasznalo->setEnabled(Modosithato);
    } else {
        edKontakt->setText(GlobalPgConnection
                               ->QueryValue(QStringLiteral("select coalesce((select nev from nev where kod = $1), '')"), {Kod})
                               .toString());
        edCeg->setText(GlobalPgConnection
                           ->QueryValue(QStringLiteral("select coalesce((select company from partner where code = $1), '')"),
                                        {PartnerKod})
                           .toString());
    }
    edMegjegyzes->SetEditValue(Megjegyzes);
}
