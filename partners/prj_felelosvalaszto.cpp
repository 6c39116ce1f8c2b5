#include "partners/prj_felelosvalaszto.h"

#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/db/datasource.h"
#include "platform/editors/dropdownedits.h"

#include <QRadioButton>

namespace prj_FelelosValaszto {

bool FelelosValasztas(int& Tipus, int& Kod)
{
    std::unique_ptr<Tprj_FelelosValasztoForm, TFormDeleter> f(CreateForm<Tprj_FelelosValasztoForm>(nullptr));
    f->Beallitas(Tipus, Kod);
    return f->ShowModal() == mrOk && f->Valasztott(Tipus, Kod);
}

}  // namespace prj_FelelosValaszto

Tprj_FelelosValasztoForm::Tprj_FelelosValasztoForm(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    SetPosition(poScreenCenter);
    qFelhasznalok = CreateTervixQuery(this, QStringLiteral("select kod, nev from felhasznalo where x_aktiv order by nev"));
    qCsoportok = CreateTervixQuery(this, QStringLiteral("select kod, nev from csoport order by nev"));
    dsFelhasznalok = new TDataSource(this);
    dsFelhasznalok->SetDataSet(qFelhasznalok);
    dsCsoportok = new TDataSource(this);
    dsCsoportok->SetDataSet(qCsoportok);
    setupUi(this);
    btnOk->SetModalResult(mrOk);
    btnMegsem->SetModalResult(mrCancel);
    for (auto [c, s] : {std::pair{cmbFelhasznalo, dsFelhasznalok}, std::pair{cmbCsoport, dsCsoportok}}) {
        c->SetListSource(s);
        c->SetKeyFieldNames(QStringLiteral("kod"));
        c->SetListFieldNames(QStringLiteral("nev"));
    }
    qFelhasznalok->Open();
    qCsoportok->Open();
    cmbFelhasznalo->SetEditValue(TervixCommonTools::AktUserKod);
}

Tprj_FelelosValasztoForm::~Tprj_FelelosValasztoForm() = default;

void Tprj_FelelosValasztoForm::Beallitas(int Tipus, int Kod)
{
    if (Tipus == 1) {
        rbCsoport->setChecked(true);
        cmbCsoport->SetEditValue(Kod);
    } else {
        rbFelhasznalo->setChecked(true);
        cmbFelhasznalo->SetEditValue(Kod);
    }
}

bool Tprj_FelelosValasztoForm::Valasztott(int& Tipus, int& Kod) const
{
    const bool csoport = rbCsoport->isChecked();
    const QVariant v = (csoport ? cmbCsoport : cmbFelhasznalo)->EditValue();
    if (v.isNull())
        return false;
    Tipus = csoport ? 1 : 0;
    Kod = v.toInt();
    return true;
}
