#include "jobsheets/hibajelento.h"

#include "communication/attachments/fajlok.h"
#include "framework/dmkonstansok.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixquery.h"
#include "jobsheets/risotetel.h"
#include "partners/partnerracs.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"

namespace {

QString HjL(const char* s) { return QString::fromUtf8(s); }

}  // namespace

THibaJelentoForm::THibaJelentoForm(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    IsoLapok = CreateTervixQuery(
        this, HjL("select isotipus.nev as tipusnev, isohely.nev as helynev, isotetel.* from isotetel"
                  " left outer join tervixszotar isotipus on isotipus.kod = isotetel.tipus"
                  " left outer join tervixszotar isohely on isohely.kod = isotetel.stathely"
                  " where isotetel.taska = :taskaszam order by isotetel.kod"));
    IsoLapok->setObjectName(HjL("IsoLapok"));
    IsoLapok->AddAllFields();
    IsoLapok->AddCalcField(HjL("allapotnev"), &TWideStringField::Create, 25);
    IsoLapok->OnCalcFields = [](TDataSet* d) {
        d->FieldByName(HjL("allapotnev"))
            ->SetAsString(dmKonstansok::IsoAllapotNev(d->FieldByName(HjL("allapot"))->AsInteger()));
    };
    IsoLapok->AfterOpen.AddListener([this](TDataSet*) { FajlokGomb(); });
    IsoLapok->AfterScroll.AddListener([this](TDataSet* d) {
        if (!d->ControlsDisabled())
            FajlokGomb();
    });
    dsIsoLapok = new TDataSource(this);
    dsIsoLapok->setObjectName(HjL("dsIsoLapok"));
    dsIsoLapok->SetDataSet(IsoLapok);

    setupUi(this);
    cxDBMemo1->SetReadOnly(true);
    cxDBMemo2->SetReadOnly(true);
    cxGrid1DBTableView1 = PartnerRacs::Nezet(cxGrid1, HjL("cxGrid1DBTableView1"), dsIsoLapok,
                                             {{"", "kod", "Szám"},
                                              {"", "datum", "Dátum"},
                                              {"", "tipusnev", "Típus"},
                                              {"", "helynev", "Hely"},
                                              {"", "allapotnev", "Állapot"}});
    if (TcxGridDBColumn* c = cxGrid1DBTableView1->GetColumnByFieldName(HjL("kod")))
        c->Properties.Alignment = Qt::AlignRight;
    btnBezaras->SetModalResult(mrClose);
    connect(btnMegnez, &QPushButton::clicked, this, [this] { btnMegnezClick(); });
    connect(btnFajlok, &QPushButton::clicked, this, [this] { btnFajlokClick(); });
}

THibaJelentoForm::~THibaJelentoForm() = default;

void THibaJelentoForm::FajlokGomb()
{
    if (IsoLapok->Active() && !IsoLapok->IsEmpty())
        Fajlok::FajlokGombBeallitasa(HjL("ISO"), IsoLapok->FBN(HjL("kod"))->AsInteger(), btnFajlok, true);
}

void THibaJelentoForm::btnMegnezClick()
{
    if (IsoLapok->Active() && !IsoLapok->IsEmpty())
        RIsoTetel::IsoTetelNyomtatas(IsoLapok->FBN(HjL("kod"))->AsInteger(), false);
}

void THibaJelentoForm::btnFajlokClick()
{
    if (!IsoLapok->Active() || IsoLapok->IsEmpty())
        return;
    const int kod = IsoLapok->FBN(HjL("kod"))->AsInteger();
    Fajlok::FajlokMegjelenitese(HjL("ISO"), kod, QString::number(kod), false);
    FajlokGomb();
}

namespace Hibajelento {

void TaskaHibalapok(const QString& Taskaszam, bool Csendes)
{
    std::unique_ptr<THibaJelentoForm, TFormDeleter> f(CreateForm<THibaJelentoForm>(nullptr));
    struct TZaras {
        TTervixQuery* Q;
        ~TZaras() { Q->Close(); }
    } zaras{f->IsoLapok};
    TervixQuery::ReopenByParam(f->IsoLapok, HjL("taskaszam"), Taskaszam, true);
    if (!f->IsoLapok->IsEmpty())
        f->ShowModal();
    else if (!Csendes)
        frmTervixMsgDialog::TervixShowMessage(HjL("A táskához nem tartozik hibalap."));
}

}  // namespace Hibajelento
