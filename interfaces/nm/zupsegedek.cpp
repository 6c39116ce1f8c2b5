/*
 * Answers small requests of other subsystems: it names the extra ledger and VAT code columns and
 * runs three modal dialogs, each built for one call and released when the call ends. The column
 * name and caption routines share one region order, which KontirOszlopok relies on to pair them.
 * The partner dialog loads and saves its own record, while the commission dialog works on the
 * caller's data set and leaves saving to the caller.
 */
#include "interfaces/nm/zupsegedek.h"

#include "customfields/crm/crmextprops_shared.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixquery.h"
#include "platform/db/params.h"
#include "platform/db/datasource.h"
#include "platform/editors/dbcheckbox.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"

#include <memory>

namespace ZUPSegedek {

// No range is checked: 0 gives 1, and -1 gives 0.
int CegKodbolAktivCegIndex(int Ertek) { return Ertek + 1; }

QString KontirOszlopFelirat(bool Kontir, bool Bejovo, int Regio)
{
    static const char* const kontir[] = {"Qv. belföldi kontírszám", "Qv. EU kontírszám", "Qv. egyéb kontírszám"};
    static const char* const afa[] = {"Qv. belföldi ÁFA kód", "Qv. EU  ÁFA kód", "Qv. egyéb  ÁFA kód"};
    // A region out of range is clamped instead of reading past the arrays: -1 counts as 0 and 7 as
    // 2.
    const int r = qBound(0, Regio, 2);
    return QString::fromUtf8(Kontir ? kontir[r] : afa[r]) + (Bejovo ? QStringLiteral(" [BE]") : QString());
}

// Joins a prefix and a region ending, so (false, true, 1) gives qv_be_afakod_eu. The order of
// regiok must match the arrays in KontirOszlopFelirat, or a column gets another region's caption.
QString KontirOszlopMezonev(bool Kontir, bool Bejovo, int Regio)
{
    static const char* const regiok[] = {"hu", "eu", "egyeb"};
    const QString elotag = Kontir ? (Bejovo ? QStringLiteral("qv_be_kontir_") : QStringLiteral("qv_kontir_"))
                                  : (Bejovo ? QStringLiteral("qv_be_afakod_") : QStringLiteral("qv_afakod_"));
    return elotag + QString::fromLatin1(regiok[qBound(0, Regio, 2)]);
}

bool UjJutalekSzerkesztes(TDataSet* Jog)
{
    std::unique_ptr<TUjJutalekForm> f(CreateForm<TUjJutalekForm>(nullptr));
    f->Source->SetDataSet(Jog);
    return f->ShowModal() == mrOk;
}

void AnyacegSzerkesztes(int PartnerKod)
{
    std::unique_ptr<TAnyacegForm> f(CreateForm<TAnyacegForm>(nullptr));
    // An unknown partner leaves here, before Edit, as there is no row to edit.
    if (!f->Megnyitas(PartnerKod)) {
        frmTervixMsgDialog::TervixShowMessage(QStringLiteral("A partner nem található"));
        return;
    }
    // The row stays in edit state while the dialog is open, so Post or Cancel has to end it before
    // Close.
    f->Partner->Edit();
    if (f->ShowModal() == mrOk)
        f->Partner->Post();
    else
        f->Partner->Cancel();
    f->Partner->Close();
}

Tdm_CRMExtProps* CRMExtPropsModul() { return dm_CRMExtProps(); }

void KamsaCikkekMegnyitasa()
{
    std::unique_ptr<Tfrm_Kamsa_Cikkek, TFormDeleter> f(CreateForm<Tfrm_Kamsa_Cikkek>(nullptr));
    f->Megnyitas();
    f->ShowModal();
}

QList<QPair<QString, QString>> KontirOszlopok()
{
    // The loop nesting fixes the order: qv_kontir_hu, qv_afakod_hu, qv_kontir_eu and so on, then
    // the six qv_be_ columns.
    QList<QPair<QString, QString>> l;
    for (const bool be : {false, true})
        for (int r = 0; r < 3; ++r)
            for (const bool kontir : {true, false})
                l << qMakePair(KontirOszlopMezonev(kontir, be, r), KontirOszlopFelirat(kontir, be, r));
    return l;
}

}  // namespace ZUPSegedek

Tfrm_Kamsa_Cikkek::Tfrm_Kamsa_Cikkek(QObject* AOwner)
    : Tfrm_Revo_Cikkek(AOwner, QStringLiteral("kamsa_cikkszamok"), QStringLiteral("KAMSADOR cikkek listája"))
{
}

TUjJutalekForm::TUjJutalekForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    // Has no data set yet; UjJutalekSzerkesztes attaches the caller's before the dialog is shown.
    Source = new TDataSource(this);
    Source->setObjectName(QStringLiteral("Source"));
    qUserek = CreateTervixQuery(this, QStringLiteral("select kod, nev from felhasznalo order by nev"));
    UserSource = new TDataSource(this);
    UserSource->SetDataSet(qUserek);
    setupUi(this);
    qUserek->Open();
    cbUser->SetListSource(UserSource);
    cbUser->SetKeyFieldNames(QStringLiteral("kod"));
    cbUser->SetListFieldNames(QStringLiteral("nev"));
    btnOK->SetModalResult(mrOk);
    btnMegsem->SetModalResult(mrCancel);
}

TUjJutalekForm::~TUjJutalekForm() = default;

TAnyacegForm::TAnyacegForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    Partner = CreateTervixQuery(this, QStringLiteral("select code, kiszallitunk, anyaceg from partner where code = :code"),
                                true, QStringLiteral("code"));
    Source = new TDataSource(this);
    Source->setObjectName(QStringLiteral("Source"));
    Source->SetDataSet(Partner);
    qPartnerek = CreateTervixQuery(this, QStringLiteral("select code, company from partner order by company"));
    PartnerekSource = new TDataSource(this);
    PartnerekSource->SetDataSet(qPartnerek);
    setupUi(this);
    qPartnerek->Open();
    cbPartner->SetListSource(PartnerekSource);
    cbPartner->SetKeyFieldNames(QStringLiteral("code"));
    cbPartner->SetListFieldNames(QStringLiteral("company"));
    btnOK->SetModalResult(mrOk);
    btnMegsem->SetModalResult(mrCancel);
}

TAnyacegForm::~TAnyacegForm() = default;

// Closes first, so the query runs anew with the code just set and a second call can load another
// partner.
bool TAnyacegForm::Megnyitas(int PartnerKod)
{
    Partner->Close();
    Partner->ParamByName(QStringLiteral("code"))->SetAsInteger(PartnerKod);
    Partner->Open();
    return !Partner->IsEmpty();
}
