#include "jobbag/proofokform.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "jobbag/taska.h"
#include "partners/taskakereses.h"
#include "partners/partner.h"
#include "partners/partnerracs.h"
#include "platform/core/datetime.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "platform/editors/mezokotes.h"
#include "platform/grid/cxgrid.h"

#include <QCheckBox>
#include <QLabel>

namespace {

const QString ListaSQL = QStringLiteral(
    "select proofok.*,   (select megnevezes  from proofcikk where proofcikk.kod = proofok.proof_kod) as lf_proofcikk,"
    " (select company from partner where partner.code = proofok.partner_kod) as lf_partner from proofok");

}  // namespace

namespace ProofokForm {

namespace {

bool Futtatas(const QString& Taskaszam, TDateTime ToDate, TDateTime FromDate, bool CsakTaska)
{
    std::unique_ptr<TfrmProofok, TFormDeleter> f(CreateForm<TfrmProofok>(nullptr));
    if (CsakTaska) {
        f->Taskaszam = Taskaszam;
        f->gbIdoszak->setVisible(false);
    } else {
        f->edTol->SetDate(DateTimeToQDate(FromDate));
        f->edIg->SetDate(ToDate > 0 ? DateTimeToQDate(ToDate) : QDate());
    }
    f->Szures();
    if (!CsakTaska && !Taskaszam.trimmed().isEmpty()) {
        QVariant partner;
        TervixQuery::GetSQLValue(QStringLiteral("select partner from taska where taskaszam=:t"), {QStringLiteral("t")},
                                 {Taskaszam}, QString(), partner);
        if (partner.isValid() && !partner.isNull()) {
            f->Taskaszam = Taskaszam;
            f->UjTetel(partner.toInt());
        }
    }
    return f->ShowModal() == mrOk;
}

}  // namespace

bool ProofFelvitel(const QString& Taskaszam, TDateTime ToDate, TDateTime FromDate)
{
    return Futtatas(Taskaszam, ToDate, FromDate, false);
}

void TaskaProofjai(const QString& Taskaszam) { Futtatas(Taskaszam, 0, 0, true); }

}  // namespace ProofokForm

TfrmProofok::TfrmProofok(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    edbqData = CreateTervixQuery(this, ListaSQL, true, QStringLiteral("kod"), QStringLiteral("proofok_kod_seq"));
    edbqData->setObjectName(QStringLiteral("edbqData"));
    qProofcikk = CreateTervixQuery(this, QStringLiteral("select kod, megnevezes, ar from proofcikk order by megnevezes"));
    qPartner = CreateTervixQuery(this, QStringLiteral("select code, company from partner order by company"));
    dsData = new TDataSource(this);
    dsData->setObjectName(QStringLiteral("dsData"));
    dsData->SetDataSet(edbqData);
    dsProofcikk = new TDataSource(this);
    dsProofcikk->SetDataSet(qProofcikk);
    dsPartner = new TDataSource(this);
    dsPartner->SetDataSet(qPartner);
    setupUi(this);
    new TCheckKotes(cbSzamlazando, dsData, QStringLiteral("szamlazando"));
    qProofcikk->Open();
    qPartner->Open();
    cbProofcikk->SetListSource(dsProofcikk);
    cbProofcikk->SetKeyFieldNames(QStringLiteral("kod"));
    cbProofcikk->SetListFieldNames(QStringLiteral("megnevezes"));
    cbPartner->SetListSource(dsPartner);
    cbPartner->SetKeyFieldNames(QStringLiteral("code"));
    cbPartner->SetListFieldNames(QStringLiteral("company"));
    TableView1 = PartnerRacs::Nezet(cxGrid1, QStringLiteral("TableView1"), dsData,
                                    {{"", "lf_partner", "Megrendelő"},
                                     {"", "lf_proofcikk", "Megnevezés"},
                                     {"", "darab", "Mennyiség"},
                                     {"", "ar", "Egységár"},
                                     {"", "szamlazando", "Számlázandó"},
                                     {"", "rogzitve", "Rögzítve"},
                                     {"", "rogzitette", "Rögzítette"},
                                     {"", "szamlazva", "Számlázva"},
                                     {"", "taskaszam", "Táskaszám"}});
    edbqData->OnNewRecord = [](TDataSet* d) {
        d->FieldByName(QStringLiteral("rogzitette"))->SetAsString(TervixCommonTools::CurUserData.nev);
        d->FieldByName(QStringLiteral("darab"))->SetAsInteger(0);
        d->FieldByName(QStringLiteral("ar"))->SetAsInteger(0);
    };
    edbqData->AfterScroll.AddListener([this](TDataSet*) { TaskaCimMutatas(); });
    edbqData->AfterOpen.AddListener([this](TDataSet*) { SetGombok(); });
    dsData->OnStateChange = [this](TDataSource*) { SetGombok(); };
    edTol->OnEditValueChanged = [this](QObject*) {
        if (FBetoltve)
            Szures();
    };
    edIg->OnEditValueChanged = edTol->OnEditValueChanged;
    edTaskaszam->OnExit = [this](QObject*) { TaskaCimMutatas(); };
    connect(btnUjSor, &QPushButton::clicked, this, [this] { btnUjSorClick(); });
    connect(btnModositas, &QPushButton::clicked, this, [this] { btnModositasClick(); });
    connect(btnTorles, &QPushButton::clicked, this, [this] { btnTorlesClick(); });
    connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
    connect(btnMegsem, &QPushButton::clicked, this, [this] { btnMegsemClick(); });
    connect(btnTaska, &QPushButton::clicked, this, [this] { btnTaskaClick(); });
    btnBezaras->SetModalResult(mrOk);
}

TfrmProofok::~TfrmProofok() = default;

void TfrmProofok::Szures(int Kod)
{
    edbqData->Close();
    QStringList feltetel, nevek;
    QVariantList ertekek;
    if (!Taskaszam.isEmpty() && !gbIdoszak->isVisibleTo(this)) {
        feltetel << QStringLiteral("proofok.taskaszam = :taskaszam");
        nevek << QStringLiteral("taskaszam");
        ertekek << Taskaszam;
    } else {
        // Whole days of the recording time, whatever the server's DateStyle.
        if (edTol->Date().isValid()) {
            feltetel << QStringLiteral("(cast(rogzitve as date) >= :tol)");
            nevek << QStringLiteral("tol");
            ertekek << edTol->Date();
        }
        if (edIg->Date().isValid()) {
            feltetel << QStringLiteral("(cast(rogzitve as date) <= :ig)");
            nevek << QStringLiteral("ig");
            ertekek << edIg->Date();
        }
    }
    edbqData->SetSQLText(ListaSQL + (feltetel.isEmpty() ? QString() : QStringLiteral(" where ") + feltetel.join(QStringLiteral(" and "))) +
                         QStringLiteral(" order by proofok.kod"));
    for (int i = 0; i < nevek.size(); ++i)
        edbqData->ParamByName(nevek[i])->SetValue(ertekek[i]);
    edbqData->Open();
    if (!edbqData->FindField(QStringLiteral("lf_proofcikk")))
        return;
    edbqData->FieldByName(QStringLiteral("proof_kod"))->OnChange = [this](TField*) { ArBeallitas(); };
    edbqData->FieldByName(QStringLiteral("darab"))->OnChange = [this](TField*) { ArBeallitas(); };
    if (Kod > 0)
        edbqData->Locate(QStringLiteral("kod"), Kod);
    FBetoltve = true;
    TaskaCimMutatas();
    SetGombok();
}

void TfrmProofok::ArBeallitas()
{
    if (edbqData->State() != dsEdit && edbqData->State() != dsInsert)
        return;
    QVariant ar;
    TervixQuery::GetSQLValue(QStringLiteral("select ar from proofcikk where kod=:kod"), {QStringLiteral("kod")},
                             {edbqData->FieldByName(QStringLiteral("proof_kod"))->AsInteger()}, QString(), ar);
    edbqData->FieldByName(QStringLiteral("ar"))->SetAsVariant(ar.isNull() ? QVariant(0) : ar);
}

void TfrmProofok::SetGombok()
{
    const bool szerk = edbqData->State() == dsEdit || edbqData->State() == dsInsert;
    const bool mentett = edbqData->Active() && !edbqData->IsEmpty() && edbqData->FieldByName(QStringLiteral("kod"))->AsInteger() > 0;
    cxGrid1->setEnabled(!szerk);
    gbIdoszak->setEnabled(!szerk);
    btnUjSor->setEnabled(!szerk);
    btnModositas->setEnabled(!szerk && mentett);
    btnTorles->setEnabled(!szerk && mentett);
    btnOk->setEnabled(szerk);
    btnMegsem->setEnabled(szerk);
    gbTetel->setEnabled(szerk);
}

void TfrmProofok::TaskaCimMutatas()
{
    QVariant cim;
    if (edbqData->Active() && !edbqData->IsEmpty())
        TervixQuery::GetSQLValue(QStringLiteral("select cim from taska where taskaszam=:t"), {QStringLiteral("t")},
                                 {edbqData->FieldByName(QStringLiteral("taskaszam"))->AsString()}, QString(), cim);
    lblTaskaCim->setText(cim.isNull() ? QString() : cim.toString());
}

void TfrmProofok::UjTetel(int Partner)
{
    edbqData->Append();
    edbqData->FieldByName(QStringLiteral("partner_kod"))->SetAsInteger(Partner);
    if (!qProofcikk->IsEmpty())
        edbqData->FieldByName(QStringLiteral("proof_kod"))->SetAsInteger(qProofcikk->FieldByName(QStringLiteral("kod"))->AsInteger());
    edbqData->FieldByName(QStringLiteral("szamlazando"))->SetAsBoolean(true);
    if (!Taskaszam.isEmpty())
        edbqData->FieldByName(QStringLiteral("taskaszam"))->SetAsString(Taskaszam);
    ArBeallitas();
    TaskaCimMutatas();
    SetGombok();
    cbProofcikk->setFocus();
}

void TfrmProofok::btnUjSorClick()
{
    if (edbqData->State() != dsBrowse)
        return;
    int partner = 0;
    if (!Taskaszam.isEmpty()) {
        QVariant v;
        TervixQuery::GetSQLValue(QStringLiteral("select partner from taska where taskaszam=:t"), {QStringLiteral("t")},
                                 {Taskaszam}, QString(), v);
        partner = v.toInt();
    } else {
        if (!Partner::PartnerValasztoMegnyitas(partner, this))
            return;
    }
    UjTetel(partner);
}

void TfrmProofok::btnModositasClick()
{
    if (edbqData->IsEmpty() || edbqData->FieldByName(QStringLiteral("kod"))->AsInteger() <= 0)
        return;
    edbqData->Edit();
    SetGombok();
    cbProofcikk->setFocus();
}

void TfrmProofok::btnTorlesClick()
{
    if (edbqData->IsEmpty())
        return;
    if (!frmTervixMsgDialog::TervixConfirmDelete(QStringLiteral("az aktuális tételt")))
        return;
    try {
        edbqData->Delete();
    } catch (const std::exception& e) {
        frmTervixMsgDialog::TervixErrorMessage(QString::fromUtf8(e.what()));
        Szures();
    }
}

void TfrmProofok::btnOkClick()
{
    if (edbqData->State() != dsEdit && edbqData->State() != dsInsert)
        return;
    try {
        edbqData->Post();
    } catch (const std::exception& e) {
        // The edit stays open with what was typed.
        frmTervixMsgDialog::TervixErrorMessage(QString::fromUtf8(e.what()));
        return;
    }
    Szures(edbqData->FieldByName(QStringLiteral("kod"))->AsInteger());
}

void TfrmProofok::btnMegsemClick()
{
    edbqData->Cancel();
    SetGombok();
}

void TfrmProofok::btnTaskaClick()
{
    if (edbqData->State() != dsEdit && edbqData->State() != dsInsert)
        return;
    int szam = 0;
    if (!Taskakereses::TaskaValasztas(szam, edbqData->FieldByName(QStringLiteral("partner_kod"))->AsInteger(), true) ||
        szam <= 0)
        return;
    QVariant tsz;
    TervixQuery::GetSQLValue(QStringLiteral("select taskaszam from taska where szam=:s"), {QStringLiteral("s")}, {szam},
                             QString(), tsz);
    edbqData->FieldByName(QStringLiteral("taskaszam"))->SetAsString(tsz.toString());
    TaskaCimMutatas();
}
