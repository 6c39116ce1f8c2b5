#include "portal/frmqwkomment.h"

#include "framework/dmskin.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "jobbag/taska.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "platform/gui/imagelist.h"
#include "ui/guidatamodule.h"

#include <QPainter>
#include <QPlainTextEdit>
#include "platform/core/utf8.h"

namespace {

using TervixRovid::Ford;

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
                                            {"idopont", Ford("Időpont"), {}, 0, true, false, L("yyyy.mm.dd. hh:nn")},
                                            {.FieldName = "szoveg", .Caption = Ford("Üzenet"), .Kind = epkMemo},
                                            {.FieldName = "hely", .Caption = Ford("Hely"), .Width = 80}},
                                           {.ReadOnly = true, .KeyFieldNames = QStringLiteral("kod")});
    // "Hely": the place's picture before its name.
    v->OnCustomDrawCell = [](TcxGridDBTableView* w, TcxCanvas& C, const TcxGridTableDataCellViewInfo& Info, bool& Done) {
        if (!C.Painter || !Info.Item || Info.Item->DataBinding.FieldName != u"hely" || Info.GridRecord.RecordIndex() < 0)
            return;
        const bool web = w->DataController()->Values(Info.GridRecord.RecordIndex(), QStringLiteral("web")).toBool();
        C.Painter->fillRect(Info.Bounds, C.Brush.isValid() ? C.Brush : QColor(Qt::white));
        if (TSkinData* skin = dmSkin::GlobalSkinData())
            skin->BtnImageList->Draw(*C.Painter, Info.Bounds.left() + 2, Info.Bounds.top() + (Info.Bounds.height() - 16) / 2,
                                     web ? HelyKepPortal : HelyKepTervix);
        C.Painter->setPen(C.FontColor.isValid() ? C.FontColor : QColor(Qt::black));
        C.Painter->setFont(C.Font);
        C.Painter->drawText(Info.Bounds.adjusted(20, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, Info.Text);
        Done = true;
    };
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
