#include "jobbag/tovabbkuld.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixjogok.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "jobbag/taskafolyamat.h"
#include "jobbag/vkgep.h"
#include "platform/core/exceptions.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include "platform/core/utf8.h"

using TervixNaplo::Naploz;
using TervixNaplo::NaplozHiba;

namespace {
QPointer<TTovabbKuldForm> GTovabbKuld;
}  // namespace

namespace TovabbKuld {

int KivalasztottTerulet = -1;

TTovabbKuldForm* TovabbKuldDialogus()
{
    if (!GTovabbKuld)
        GTovabbKuld = CreateForm<TTovabbKuldForm>(nullptr);
    return GTovabbKuld;
}

void TovabbKuldFelszabaditas() { delete GTovabbKuld.data(); }

bool TeruletValasztas(int& Kod, TDataSource* Source)
{
    return VKGep::VKGepValasztas(Kod, Source ? Source->DataSet() : nullptr, L("Terület"));
}

int FelhasznaloTerulete(int UserKod)
{
    QVariant v;
    TervixQuery::GetSQLValue(L("select min(terulet) as t from folyjog where userkod=:u"), {L("u")}, {UserKod},
                             L("t"), v);
    return v.isNull() ? -1 : v.toInt();
}

bool TovabbKuldKerdes(const QString& Felirat, TDateTime Datum, TaskaFolyamat::TFolyamatLepes& Lepes)
{
    TTovabbKuldForm* f = TovabbKuldDialogus();
    f->SetCaption(Felirat);
    f->AktivTerulet = FelhasznaloTerulete(TervixCommonTools::AktUserKod);
    f->Megj->clear();
    if (Datum > 0)
        f->datum->SetDateTime(DateTimeToQDateTime(Datum));
    f->SOS->setVisible(true);
    f->SOS->setChecked(false);
    f->Muszak->setVisible(false);
    KivalasztottTerulet = -1;
    if (f->ShowModal() != mrOk)
        return false;
    Lepes.Terulet = KivalasztottTerulet;
    Lepes.Hatarido = f->datum->EditValue().isNull() ? 0 : QDateTimeToDateTime(f->datum->DateTime());
    Lepes.Megjegyzes = f->Megj->text();
    Lepes.Sos = f->SOS->isChecked();
    return Lepes.Terulet >= 0;
}

}  // namespace TovabbKuld

TTovabbKuldForm::TTovabbKuldForm(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    Naploz(L("Továbbküldés dialógus létrehozása."));
    Folykuld = CreateTervixQuery(this, L("select terulet.nev, terulet.kod from folykuld\n"
                                         "inner join terulet on terulet.kod=folykuld.kuldhet and terulet.aktiv\n"
                                         "where folykuld.terulet=:t\n"
                                         "order by prior"));
    Folykuld->setObjectName(L("Folykuld"));
    FolykuldSource = new TDataSource(this);
    FolykuldSource->setObjectName(L("FolykuldSource"));
    FolykuldSource->SetDataSet(Folykuld);
    setupUi(this);
    TeruletCombo->SetListSource(FolykuldSource);
    TeruletCombo->SetKeyFieldNames(L("kod"));
    TeruletCombo->SetListFieldNames(L("nev"));
    TeruletCombo->SetColumnCaption(0, L("Név"));
    datum->SetKind(ckDateTime);
    datum->SetDateTime(DateTimeToQDateTime(Now()));
    // The shift hand-over is not offered: nothing forwards all steps at once.
    Muszak->setVisible(false);
    Muszak->setEnabled(false);
    TovabbKuld::KivalasztottTerulet = -1;
    connect(SpeedButton3, &QPushButton::clicked, this, [this] { SpeedButton3Click(); });
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    connect(btnMegsem, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    connect(Muszak, &QCheckBox::toggled, this, [this] { MuszakClick(); });
    Naploz(L(" - kész."));
}

TTovabbKuldForm::~TTovabbKuldForm() = default;

int TTovabbKuldForm::ValasztottTerulet() const
{
    const QVariant v = TeruletCombo->EditValue();
    if (v.isNull())
        return -1;
    bool ok = false;
    const int t = v.toInt(&ok);
    if (!ok)
        throw Exception(L("Érvénytelen terület!"));
    return t;
}

void TTovabbKuldForm::DoShow()
{
    Naploz(L("Továbbküldés dialógus megmutatása."));
    if (FNyitottTerulet != AktivTerulet || !Folykuld->Active()) {
        Folykuld->Close();
        Folykuld->ParamByName(L("t"))->SetAsInteger(AktivTerulet);
        Folykuld->Open();
        FNyitottTerulet = AktivTerulet;
    }
    TeruletCombo->SetEditValue(TovabbKuld::KivalasztottTerulet >= 0 ? QVariant(TovabbKuld::KivalasztottTerulet)
                                                                    : QVariant());
    const TNyomdaProfil profil = TNyomdaProfil::Aktualis();
    if (profil.TovabbKuldHataridoTiltva())
        datum->setEnabled(false);
    else if (profil.TovabbKuldHataridoJoggal())
        datum->setEnabled(TervixJogok::VanJogosultsag(2));
    else
        datum->setEnabled(true);
    Muszak->setChecked(false);
    TTervixDevExForm::DoShow();
    Naploz(L(" - kész."));
}

void TTovabbKuldForm::SpeedButton3Click()
{
    int kod = ValasztottTerulet();
    if (TovabbKuld::TeruletValasztas(kod, FolykuldSource))
        TeruletCombo->SetEditValue(kod);
}

void TTovabbKuldForm::MuszakClick()
{
    const bool mind = Muszak->isChecked();
    datum->setVisible(!mind);
    lblDatum->setVisible(!mind);
    Megj->setVisible(!mind);
    lblMegj->setVisible(!mind);
}

void TTovabbKuldForm::btnOKClick()
{
    int t = -1;
    try {
        t = ValasztottTerulet();
    } catch (const Exception& e) {
        frmTervixMsgDialog::TervixErrorMessage(e.Message());
        return;
    }
    if (t == -1) {
        frmTervixMsgDialog::TervixErrorMessage(L("Adja meg a következő területet!"));
        return;
    }
    if (Muszak->isChecked() && !frmTervixMsgDialog::TervixQuestion(L("Valóban továbbküldi az összes feladatot?")))
        return;
    SetModalResult(mrOk);
}

void TTovabbKuldForm::DoClose(TCloseAction& Action)
{
    Naploz(L("Továbbküldés dialógus lezárása."));
    try {
        TovabbKuld::KivalasztottTerulet = ValasztottTerulet();
    } catch (const std::exception& e) {
        NaplozHiba(L("Terület kiválasztó hiba: ") + QString::fromUtf8(e.what()));
    }
    Folykuld->Close();
    FNyitottTerulet = -2;
    Naploz(L(" - kész."));
    TTervixDevExForm::DoClose(Action);
}
