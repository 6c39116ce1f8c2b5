#include "portal/frmqwkomment.h"

#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "jobbag/taska.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/grid/gridcolumns.h"
#include "ui/guidatamodule.h"

#include <QPlainTextEdit>
#include "platform/core/utf8.h"

namespace {

QString Ford(const char* s) { return TervixCommonTools::CrossTrans(L(s)); }

}  // namespace

namespace QWKomment {

void HelyMezo(TTervixQuery* Q)
{
    if (Q == nullptr || Q->FindField(QStringLiteral("hely")))
        return;
    Q->AddAllFields();
    Q->AddCalcField(QStringLiteral("hely"), DefaultFieldClass(ftString), 10);
    Q->OnCalcFields = [](TDataSet* d) {
        d->FieldByName(QStringLiteral("hely"))
            ->SetAsString(d->FieldByName(QStringLiteral("web"))->AsBoolean() ? Ford("Portál") : Ford("Tervix"));
    };
}

TcxGridDBTableView* KommentLista(TcxGrid* Grid, const QString& Nev, TDataSource* Forras, QPlainTextEdit* Memo)
{
    HelyMezo(dynamic_cast<TTervixQuery*>(Forras->DataSet()));
    TcxGridDBTableView* v = CreateGridView(Grid, Nev, Forras,
                                           {{"felhasznalo_nev", Ford("Küldő")},
                                            {"idopont", Ford("Időpont")},
                                            {.FieldName = "szoveg", .Caption = Ford("Üzenet"), .Kind = epkMemo},
                                            {"hely", Ford("Hely")}},
                                           {.ReadOnly = true, .KeyFieldNames = QStringLiteral("kod")});
    if (Memo != nullptr) {
        TDataSet* d = Forras->DataSet();
        const auto kovet = [d, Memo](TDataSet*) {
            Memo->setPlainText(d->Active() && !d->IsEmpty() ? d->FieldByName(QStringLiteral("szoveg"))->AsString()
                                                            : QString());
        };
        d->AfterScroll.AddListener(kovet);
        d->AfterOpen.AddListener(kovet);
        d->AfterClose.AddListener(kovet);
    }
    return v;
}

}  // namespace QWKomment

TQWKommentForm::TQWKommentForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    Kommentek = CreateTervixQuery(this, L("select qw_komment.* from qw_komment where hivatkozas_tipus = 3 and"
                                          " qw_komment.hivatkozas_tervix_id = :tsz order by  idopont"));
    Kommentek->setObjectName(QStringLiteral("Kommentek"));
    dsKommentek = new TDataSource(this);
    dsKommentek->SetDataSet(Kommentek);
    setupUi(this);
    tvKommentek = QWKomment::KommentLista(gKommentek, QStringLiteral("tvKommentek"), dsKommentek, memoKomment);
    connect(BitBtn87, &QPushButton::clicked, this, [this] { BitBtn87Click(); });
}

TQWKommentForm::~TQWKommentForm() = default;

void TQWKommentForm::Megnyitas(int ATaska)
{
    Taska = ATaska;
    TervixQuery::ReopenByParam(Kommentek, QStringLiteral("tsz"), ATaska, true);
}

void TQWKommentForm::RefreshKomment()
{
    TervixQuery::ReopenByParam(Kommentek, QStringLiteral("tsz"), Taska, true);
    // The editor's counters and its "webkomment" node follow.
    TTaskaForm* f = Taska::TaskaForm();
    if (!f || !f->Taska->Active() || f->Taska->IsEmpty()
        || f->Taska->FieldByName(QStringLiteral("szam"))->AsInteger() != Taska)
        return;
    TervixQuery::ReopenByParam(f->TaskainfoSQL, QStringLiteral("szam"), Taska, true);
    f->UpdateTaskaNodes(false, QStringLiteral("webkomment"));
}

void TQWKommentForm::BitBtn87Click()
{
    if (!GuiDatamodule::PortalKommentFelvetel(GuiAdatmodul, 3, Taska))
        return;
    RefreshKomment();
    Kommentek->Last();
}
