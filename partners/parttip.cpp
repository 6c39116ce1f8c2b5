#include "partners/parttip.h"

#include "communication/letters/dmsablonlevel.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixquery.h"
#include "framework/tervixutils.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/grid/cxgrid.h"
#include "partners/partnerracs.h"

#include "hooks/kalkszerkesztohooks.h"

using frmTervixMsgDialog::TervixErrorMessage;
using frmTervixMsgDialog::TervixShowMessage;

TPartTipForm::TPartTipForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    SetPosition(poScreenCenter);
    qTorzs = CreateTervixQuery(this,
                               QStringLiteral("select * from tervixszotar where szuro = 'ptipus' order by nev, kod"),
                               true, QStringLiteral("kod"), QStringLiteral("tervixszotar_kod_seq"));
    qTorzs->setObjectName(QStringLiteral("qTorzs"));
    qTorzs->OnNewRecord = [](TDataSet* d) { d->FieldByName(QStringLiteral("szuro"))->SetAsString(QStringLiteral("ptipus")); };
    qTipusok = CreateTervixQuery(this, QStringLiteral("select * from parttip where partner = :code order by kod"), true,
                                 QStringLiteral("kod"), QStringLiteral("parttip_kod_seq"));
    qTipusok->setObjectName(QStringLiteral("qTipusok"));
    dsTorzs = new TDataSource(this);
    dsTorzs->setObjectName(QStringLiteral("dsTorzs"));
    dsTorzs->SetDataSet(qTorzs);
    dsTipusok = new TDataSource(this);
    dsTipusok->setObjectName(QStringLiteral("dsTipusok"));
    dsTipusok->SetDataSet(qTipusok);
    Init();
}

TPartTipForm::~TPartTipForm() = default;

// The design is parttip.ui; the grids' columns and the lookup field here.
void TPartTipForm::Init()
{
    setupUi(this);
    TableView1 = PartnerRacs::Nezet(cxGrid1, QStringLiteral("TableView1"), dsTipusok, {{"", "tipusnev", "Címke"}});
    TableView2 = PartnerRacs::Nezet(cxGrid2, QStringLiteral("TableView2"), dsTorzs, {{"", "nev", "Címkék"}});
    TableView2->OnCellDblClick = [this](TcxGridDBTableView*, const TcxGridTableDataCellViewInfo&, Qt::MouseButton,
                                        Qt::KeyboardModifiers, bool& AHandled) {
        AHandled = true;
        FelveszClick();
    };
    connect(btnFelvesz, &QPushButton::clicked, this, [this] { FelveszClick(); });
    connect(btnTorles, &QPushButton::clicked, this, [this] { TorlesClick(); });
    connect(btnTorzsadat, &QPushButton::clicked, this, [this] { TorzsadatClick(); });
    connect(btnBezaras, &QPushButton::clicked, this, [this] { Close(); });
}

void TPartTipForm::Megnyitas(int Partner)
{
    FPartner = Partner;
    qTorzs->Open();
    qTipusok->Close();
    if (!qTipusok->FindField(QStringLiteral("tipusnev"))) {
        qTipusok->AddAllFields();
        qTipusok->AddLookUpField(QStringLiteral("tipusnev"), TWideStringField::Create, 200, qTorzs,
                                 QStringLiteral("tipus"), QStringLiteral("kod"), QStringLiteral("nev"));
    }
    TervixQuery::ReopenByParam(qTipusok, QStringLiteral("code"), Partner, true);
}

void TPartTipForm::FelveszClick()
{
    if (!qTorzs->Active() || qTorzs->IsEmpty())
        return;
    try {
        qTipusok->Append();
        qTipusok->FieldByName(QStringLiteral("tipus"))->SetAsInteger(qTorzs->FieldByName(QStringLiteral("kod"))->AsInteger());
        qTipusok->FieldByName(QStringLiteral("partner"))->SetAsInteger(FPartner);
        qTipusok->Post();
    } catch (const std::exception& e) {
        qTipusok->Cancel();
        TervixErrorMessage(QString::fromUtf8(e.what()));
    }
}

void TPartTipForm::TorlesClick()
{
    if (!qTipusok->Active() || qTipusok->IsEmpty())
        return;
    try {
        qTipusok->Delete();
    } catch (const std::exception& e) {
        TervixErrorMessage(QString::fromUtf8(e.what()));
    }
}

void TPartTipForm::TorzsadatClick()
{
    if (!KalkSzerkesztoHooks.ListaTorzsSzerkesztesProc)
        return;
    KalkSzerkesztoHooks.ListaTorzsSzerkesztesProc(qTorzs, false, true, QString(), [this] {
        return PartTip::CimkeTorolheto(qTorzs->FieldByName(QStringLiteral("kod"))->AsInteger());
    });
    TervixUtils::DataSetFrissites(qTipusok);
}

void TPartTipForm::DoClose(TCloseAction& Action)
{
    for (TTervixQuery* q : {qTipusok, qTorzs})
        if (q->State() == dsEdit || q->State() == dsInsert)
            q->Post();
    TTervixDevExForm::DoClose(Action);
}

namespace PartTip {

bool CimkeTorolheto(int Kod)
{
    if (TervixQuery::SQLHasRows(QStringLiteral("select 1 from parttip where tipus = :kod"), {QStringLiteral("kod")},
                                {Kod})) {
        TervixShowMessage(QStringLiteral("Használt címke, nem törölhető!"));
        return false;
    }
    return true;
}

void PartnerCimkek(int Partner)
{
    std::unique_ptr<TPartTipForm, TFormDeleter> f(CreateForm<TPartTipForm>(nullptr));
    f->Megnyitas(Partner);
    f->ShowModal();
}

}  // namespace PartTip
