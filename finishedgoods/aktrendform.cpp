#include "finishedgoods/aktrendform.h"

#include "finishedgoods/belyegzocikkekform.h"
#include "finishedgoods/stamprendelform.h"
#include "framework/dmskin.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixquery.h"
#include "framework/tervixutils.h"
#include "jobbag/rendinfo.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "platform/gui/styles.h"
#include "ui/frmelemzogrid.h"

#include <memory>
#include "platform/core/utf8.h"

namespace StampRendeles {

QString AktivRendelesekSql(int Partner)
{
    QStringList s{L("select rendeles.* ,"),
                  L("partner.company as partnernev,  cikk.nev as cikknev, cikk.cikkszam as cikkszam"),
                  L("from rendeles"),
                  L("inner join partner on partner.code = rendeles.partner"),
                  L("inner join stampcikk cikk on cikk.kod=rendeles.cikk"),
                  L("where szallitva=False")};
    if (Partner > 0)
        s << L("and partner=") + QString::number(Partner);
    s << L("order by kod desc");
    return s.join(L("\n"));
}

void Aktiv_Rendelesek(int Partner)
{
    std::unique_ptr<TAktRendForm> f(CreateForm<TAktRendForm>(nullptr));
    f->Megnyitas(Partner);
    f->ShowModal();
}

}  // namespace StampRendeles

TAktRendForm::TAktRendForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    qRendeles = CreateTervixQuery(this, QString());
    qRendeles->setObjectName(L("qRendeles"));
    dsRendeles = new TDataSource(this);
    dsRendeles->setObjectName(L("dsRendeles"));
    dsRendeles->SetDataSet(qRendeles);
    SetPosition(poScreenCenter);
    setupUi(this);
    tvRendeles = CreateGridView(cxGrid1, L("tvRendeles"), dsRendeles,
                                {{"kod", "Szám"},
                                 {"partnernev", "Megrendelő"},
                                 {"cikknev", "Termék"},
                                 {"db", "Db"},
                                 {"ar", "Egységár", {}, 0, true, false, L("### ##0.00")},
                                 {"datum", "Dátum"},
                                 {"rendelve", "Rendelve", {}, 0, true, false, {}, epkCheckBox},
                                 {"ok", "OK", {}, 0, true, false, {}, epkCheckBox},
                                 {"szallitva", "Szállítva", {}, 0, true, false, {}, epkCheckBox},
                                 {"szamlazva", "Számlázva", {}, 0, true, false, {}, epkCheckBox},
                                 {"surgos", {}, {}, 0, false}},
                                {.ReadOnly = true, .CellSelect = false, .KeyFieldNames = L("kod"),
                                 .ColumnPrefix = L("col")});
    BelyegzoCikkek::ArFormatum(qRendeles, {L("ar")});
    ElemzoGrid1->InitFrame(cxGrid1, this, false);
    auto* s = new TcxStyle(this);
    TStyle* b = dmSkin::GlobalSkinData() ? dmSkin::GlobalSkinData()->GetStyleByName(L("styleKisKitty")) : nullptr;
    s->Color = b && b->Color.isValid() ? b->Color : QColor(255, 200, 200);
    FSurgos = s;
    tvRendeles->OnGetContentStyle = [this](TcxGridDBTableView*, const TcxCustomGridRecord& R, TcxGridDBColumn*,
                                           TcxStyle*& S) {
        if (R.IsData() && tvRendeles->DataController()->Values(R.RecordIndex(), L("surgos")).toBool())
            S = FSurgos;
    };
    connect(edKereses, &QLineEdit::textChanged, this, [this] { edKeresesChange(); });
    connect(btnModositas, &QPushButton::clicked, this, [this] { btnModositasClick(); });
    connect(btnTorles, &QPushButton::clicked, this, [this] { btnTorlesClick(); });
    connect(btnInfo, &QPushButton::clicked, this, [this] { btnInfoClick(); });
    btnBezaras->SetModalResult(mrCancel);
}

TAktRendForm::~TAktRendForm() = default;

void TAktRendForm::Megnyitas(int Partner)
{
    qRendeles->Close();
    qRendeles->SetSQLText(StampRendeles::AktivRendelesekSql(Partner));
    qRendeles->Open();
}

void TAktRendForm::edKeresesChange()
{
    bool ok = false;
    const int kod = edKereses->text().trimmed().toInt(&ok);
    if (ok && qRendeles->Active())
        qRendeles->Locate(L("kod"), kod, {});
}

void TAktRendForm::btnModositasClick()
{
    if (!qRendeles->Active() || qRendeles->IsEmpty())
        return;
    if (StampRendeles::Stamp_Rendeles_Szerkesztes(qRendeles->FBN(L("kod"))->AsInteger()))
        TervixUtils::FrissitesKulcsPozicioval(qRendeles, L("kod"));
}

void TAktRendForm::btnTorlesClick()
{
    if (!qRendeles->Active() || qRendeles->IsEmpty())
        return;
    if (!frmTervixMsgDialog::TervixQuestion(L("Valóban törli a kiválasztott rendelést?")))
        return;
    try {
        GlobalPgConnection->ExecSQL(L("delete from rendeles where kod=$1"), {qRendeles->FBN(L("kod"))->AsInteger()});
    } catch (const Exception&) {
    }
    TervixUtils::FrissitesKulcsPozicioval(qRendeles, L("kod"));
}

void TAktRendForm::btnInfoClick()
{
    if (qRendeles->Active() && !qRendeles->IsEmpty())
        RendInfo::RendelesInfo(qRendeles->FBN(L("kod"))->AsInteger());
}
