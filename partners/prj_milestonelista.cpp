#include "partners/prj_milestonelista.h"

#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "partners/partnerracs.h"
#include "partners/prj_ujmilestone.h"
#include "partners/projektmuveletek.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/params.h"
#include "platform/grid/cxgrid.h"

namespace Prj_MilestoneLista {

void MilestoneListaMegnyitas(int ProjektKod)
{
    std::unique_ptr<TPrj_MilestoneListaForm, TFormDeleter> f(CreateForm<TPrj_MilestoneListaForm>(nullptr));
    f->Megnyitas(ProjektKod);
    f->ShowModal();
}

TTervixQuery* MilestoneQuery(QObject* Owner, TTervixQuery* Sablonok)
{
    TTervixQuery* q = CreateTervixQuery(Owner, QStringLiteral("select * from prj_milestone where projectkod = :kod order by sorrend, kod"),
                                        true, QStringLiteral("kod"), QStringLiteral("prj_milestone_kod_seq"));
    q->ParamByName(QStringLiteral("kod"))->SetAsInteger(0);
    q->AddAllFields();
    q->AddLookUpField(QStringLiteral("nev"), DefaultFieldClass(ftString), 100, Sablonok, QStringLiteral("milestonekod"),
                      QStringLiteral("kod"), QStringLiteral("nev"));
    return q;
}

}  // namespace Prj_MilestoneLista

TPrj_MilestoneListaForm::TPrj_MilestoneListaForm(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    SetPosition(poScreenCenter);
    qSablonok = CreateTervixQuery(this, QStringLiteral("select kod, nev from prj_milestoneok order by nev, kod"));
    qSablonok->Open();
    qMilestonok = Prj_MilestoneLista::MilestoneQuery(this, qSablonok);
    dsMilestonok = new TDataSource(this);
    dsMilestonok->setObjectName(QStringLiteral("dsMilestonok"));
    dsMilestonok->SetDataSet(qMilestonok);

    setupUi(this);
    btnBezaras->SetModalResult(mrOk);
    TableView1 = PartnerRacs::Nezet(cxGrid1, QStringLiteral("TableView1"), dsMilestonok,
                                    {{"colNev", "nev", "Megnevezés"}, {"colElkeszult", "elkeszult", "%"},
                                     {"colHatarido", "hatarido", "Határidő"}, {"colFix", "fixhatarido", "Fix"},
                                     {"colNapok", "napok", "+nap"}});
    connect(btnUjSor, &QPushButton::clicked, this, [this] { UjSorClick(); });
    connect(btnModositas, &QPushButton::clicked, this, [this] { ModositasClick(); });
    connect(btnTorles, &QPushButton::clicked, this, [this] { TorlesClick(); });
    connect(btnElosztas, &QPushButton::clicked, this, [this] { ElosztasClick(); });
    connect(btnElore, &QPushButton::clicked, this, [this] { MoveItem(-2); });
    connect(btnFel, &QPushButton::clicked, this, [this] { MoveItem(-1); });
    connect(btnLe, &QPushButton::clicked, this, [this] { MoveItem(1); });
    connect(btnHatra, &QPushButton::clicked, this, [this] { MoveItem(2); });
}

TPrj_MilestoneListaForm::~TPrj_MilestoneListaForm() = default;

void TPrj_MilestoneListaForm::Megnyitas(int ProjektKod)
{
    FKod = ProjektKod;
    qMilestonok->Close();
    qMilestonok->ParamByName(QStringLiteral("kod"))->SetAsInteger(FKod);
    qMilestonok->Open();
    qMilestonok->Last();
    FLastSor = ProjektMuveletek::KovetkezoSorrend(FKod);
}

void TPrj_MilestoneListaForm::Frissites(int Kod)
{
    qMilestonok->Close();
    qMilestonok->Open();
    if (!qMilestonok->Locate(QStringLiteral("kod"), Kod))
        qMilestonok->Last();
}

void TPrj_MilestoneListaForm::UjSorClick()
{
    qMilestonok->Append();
    qMilestonok->FieldByName(QStringLiteral("x_ins_user"))->SetAsInteger(TervixCommonTools::AktUserKod);
    qMilestonok->FieldByName(QStringLiteral("projectkod"))->SetAsInteger(FKod);
    for (const char* m : {"elkeszult", "napok"})
        qMilestonok->FieldByName(QLatin1String(m))->SetAsInteger(0);
    for (const char* m : {"fixhatarido", "lezart"})
        qMilestonok->FieldByName(QLatin1String(m))->SetAsBoolean(false);
    if (!Prj_UjMilestone::MilestoneSzerkesztes(qMilestonok)) {
        qMilestonok->Cancel();
        return;
    }
    qMilestonok->FieldByName(QStringLiteral("sorrend"))->SetAsInteger(FLastSor++);
    qMilestonok->Post();
    Frissites(qMilestonok->FieldByName(QStringLiteral("kod"))->AsInteger());
}

void TPrj_MilestoneListaForm::ModositasClick()
{
    if (qMilestonok->IsEmpty()) {
        UjSorClick();
        return;
    }
    qMilestonok->Edit();
    if (Prj_UjMilestone::MilestoneSzerkesztes(qMilestonok))
        qMilestonok->Post();
    else
        qMilestonok->Cancel();
}

void TPrj_MilestoneListaForm::TorlesClick()
{
    if (!qMilestonok->IsEmpty())
        PartnerRacs::SorTorles(qMilestonok);
}

void TPrj_MilestoneListaForm::ElosztasClick()
{
    const int kod = qMilestonok->FieldByName(QStringLiteral("kod"))->AsInteger();
    ProjektMuveletek::SzazalekElosztas(FKod);
    Frissites(kod);
}

void TPrj_MilestoneListaForm::MoveItem(int Irany)
{
    if (qMilestonok->IsEmpty() || qMilestonok->RecordCount() < 2)
        return;
    const int kod = qMilestonok->FieldByName(QStringLiteral("kod"))->AsInteger();
    ProjektMuveletek::MerfoldkoMozgatas(FKod, kod, Irany);
    Frissites(kod);
}
