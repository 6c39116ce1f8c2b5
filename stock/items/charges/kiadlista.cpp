#include "stock/items/charges/kiadlista.h"

#include "framework/dmskin.h"
#include "framework/tervixutils.h"
#include "platform/db/dataset.h"
#include "platform/gui/styles.h"
#include "platform/db/datasource.h"
#include "platform/grid/cxgrid.h"

#include <memory>

TKiadListaForm::TKiadListaForm(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    dsterhel = new TDataSource(this);
    dsterhel->setObjectName(QStringLiteral("dsterhel"));
    setupUi(this);

    tvTerhel = cxGrid1->CreateView(QStringLiteral("tvTerhel"));
    tvTerhel->DataController()->SetDataSource(dsterhel);
    tvTerhel->DataController()->KeyFieldNames = QStringLiteral("kod");
    struct TOszlop {
        const char* Mezo;
        const char* Felirat;
        bool Rejtett;
    };
    const TOszlop oszlopok[] = {
        {"taskaszam", "Táskaszám", false}, {"partnernev", "Megrendelő", false}, {"TaskaNev", "Munka címe", false},
        {"SULY", "Súly", false}, {"NEV", "Megnevezés", false}, {"SZALIRANY", "Sz.i.", false},
        {"X", "X", false}, {"Y", "Y", false}, {"Z", "Z", true}, {"VagottX", "Vágott X", false},
        {"VAGOTTY", "Vágott Y", false}, {"SZi2", "V.sz.i.", false}, {"CikkNev", "Utalványozott cikk", false},
        {"cikkX", "Utalv.X", false}, {"cikky", "Utalv.Y", false}, {"cikkz", "Utalv.Z", true},
        {"cikksuly", "Utalv.g/m2", false}, {"leiras", "Leírás", false}, {"kod", "kod", true},
        {"kiadhato", "Raktáron", false}, {"kiadni", "Kiadni", false}, {"ujmegjegyzes", "Megjegyzés", false},
    };
    for (const TOszlop& o : oszlopok) {
        TcxGridDBColumn* c = tvTerhel->CreateColumn();
        c->SetName(QStringLiteral("tvTerhel") + QString::fromLatin1(o.Mezo));
        c->SetFieldName(QString::fromLatin1(o.Mezo));
        c->SetCaption(QString::fromUtf8(o.Felirat));
        c->SetVisible(!o.Rejtett);
        c->Options.Editing = false;
    }
    tvTerhel->GetColumnByFieldName(QStringLiteral("kiadhato"))->Properties.Kind = epkCheckBox;
    tvTerhel->GetColumnByFieldName(QStringLiteral("kiadni"))->Properties.DisplayFormat = QStringLiteral(",0.00");
    // Only the quantity and the remark are edited, shown in the green content style.
    auto* zold = new TcxStyle(this);
    zold->setObjectName(QStringLiteral("styleZold"));
    if (TStyle* s = dmSkin::GlobalSkinData()->GetStyleByName(QStringLiteral("styleZold"))) {
        zold->Color = s->Color;
        zold->TextColor = s->TextColor;
    }
    for (const char* m : {"kiadni", "ujmegjegyzes"}) {
        TcxGridDBColumn* c = tvTerhel->GetColumnByFieldName(QString::fromLatin1(m));
        c->Options.Editing = true;
        c->ContentStyle = zold;
    }

    btnOK->SetModalResult(mrOk);
    btnMegsem->SetModalResult(mrCancel);
    connect(btnOK, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
    connect(btnMegsem, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    connect(btnTorles, &QPushButton::clicked, this, [this] { btnTorlesClick(); });
}

TKiadListaForm::~TKiadListaForm() = default;

void TKiadListaForm::SetLista(TDataSet* aLista) { dsterhel->SetDataSet(aLista); }

void TKiadListaForm::btnTorlesClick()
{
    TDataSet* ds = dsterhel->DataSet();
    if (!ds || ds->IsEmpty())
        return;
    TervixUtils::SorTorlesKerdessel(ds);
    if (ds->IsEmpty())
        SetModalResult(mrCancel);
}

namespace KiadLista {

bool KiadLista_Megnyitas(TDataSet* aLista)
{
    std::unique_ptr<TKiadListaForm> f(CreateForm<TKiadListaForm>(nullptr));
    f->SetLista(aLista);
    return f->ShowModal() == mrOk;
}

}  // namespace KiadLista
