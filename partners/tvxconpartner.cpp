#include "partners/tvxconpartner.h"

#include "framework/tervixquery.h"
#include "framework/tervixutils.h"
#include "partners/partnerracs.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/grid/cxgrid.h"

namespace TvxConPartner {

QString ListaSQL()
{
    // kod: one key per row (partner and network company).
    return QStringLiteral(
        "select p.code * 1000000 + t.kod as kod, p.code, p.company, p.adoszam, t.kod as tvx_kod, t.nev as tvx_nev,"
        " t.adoszam as tvx_adoszam, k.nev as kapcsolt_nev,"
        " case when p.qc_nyomdakod ~ '^-?[0-9]+$' then p.qc_nyomdakod::integer else 0 end as kapcsolt"
        " from partner p"
        " join tvxconceg t on left(t.adoszam, 8) = left(p.adoszam, 8)"
        " left join tvxconceg k on p.qc_nyomdakod ~ '^-?[0-9]+$' and k.kod = p.qc_nyomdakod::integer"
        " where not coalesce(p.x_aktiv, false) and p.adoszam > ''"
        " order by p.company collate \"hu-HU-x-icu\", p.code, t.kod");
}

void Kapcsolas(int Kod, int TvxKod)
{
    GlobalPgConnection->ExecSQL(QStringLiteral("update partner set qc_nyomdakod = $1 where code = $2"),
                                {QString::number(TvxKod), Kod});
}

void TvxConPartnerMegnyitas(int PartnerKod, bool Csendes)
{
    std::unique_ptr<TTvxConPartnerForm, TFormDeleter> f(CreateForm<TTvxConPartnerForm>(nullptr));
    f->qLista->Open();
    if (PartnerKod > 0 && f->qLista->Locate(QStringLiteral("code"), PartnerKod) &&
        f->qLista->FieldByName(QStringLiteral("kapcsolt"))->AsInteger() < 1)
        f->KapcsolasClick();
    if (!Csendes)
        f->ShowModal();
}

}  // namespace TvxConPartner

TTvxConPartnerForm::TTvxConPartnerForm(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    SetPosition(poScreenCenter);
    qLista = CreateTervixQuery(this, TvxConPartner::ListaSQL());
    qLista->setObjectName(QStringLiteral("qLista"));
    dsLista = new TDataSource(this);
    dsLista->setObjectName(QStringLiteral("dsLista"));
    dsLista->SetDataSet(qLista);
    Init();
}

TTvxConPartnerForm::~TTvxConPartnerForm() = default;

void TTvxConPartnerForm::Init()
{
    setupUi(this);
    btnBezar->SetModalResult(mrCancel);
    TableView1 = PartnerRacs::Nezet(cxGrid1, QStringLiteral("TableView1"), dsLista,
                                    {{"colPartner", "company", "Partner"},
                                     {"colAdoszam", "adoszam", "Adószám"},
                                     {"colTvxPartner", "tvx_nev", "TervixConnect Partner"},
                                     {"colTvxAdoszam", "tvx_adoszam", "Adószám"},
                                     {"colKapcsolt", "kapcsolt_nev", "Kapcsolt cég"}});
    connect(btnKapcsolas, &QPushButton::clicked, this, [this] { KapcsolasClick(); });
    connect(btnMindenkit, &QPushButton::clicked, this, [this] { MindenkitClick(); });
    connect(btnTorles, &QPushButton::clicked, this, [this] { TorlesClick(); });
}

void TTvxConPartnerForm::Sor(int TvxKod)
{
    if (!qLista->Active() || qLista->IsEmpty())
        return;
    TvxConPartner::Kapcsolas(qLista->FieldByName(QStringLiteral("code"))->AsInteger(), TvxKod);
    TervixUtils::FrissitesKulcsPozicioval(qLista, QStringLiteral("kod"));
}

void TTvxConPartnerForm::KapcsolasClick()
{
    if (qLista->Active() && !qLista->IsEmpty())
        Sor(qLista->FieldByName(QStringLiteral("tvx_kod"))->AsInteger());
}

void TTvxConPartnerForm::MindenkitClick()
{
    if (!qLista->Active())
        return;
    for (qLista->First(); !qLista->Eof(); qLista->Next())
        if (qLista->FieldByName(QStringLiteral("kapcsolt"))->AsInteger() < 1)
            KapcsolasClick();
}

void TTvxConPartnerForm::TorlesClick()
{
    Sor(-1);
}
