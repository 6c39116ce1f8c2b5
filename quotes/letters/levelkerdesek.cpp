#include "quotes/letters/levelkerdesek.h"

#include "framework/tervixcommontools.h"
#include "framework/tervixutils.h"
#include "platform/db/dataset.h"
#include "platform/db/datasource.h"
#include "platform/grid/cxgrid.h"

TlevelkerdesekForm::TlevelkerdesekForm(QObject* AOwner)
    : TTervixDevExForm(AOwner)
    
{
    dsKerdesek = new TDataSource(this);
    dsKerdesek->setObjectName(QStringLiteral("dsKerdesek"));
    setupUi(this);
    tvKerdesek = cxGrid1->CreateView(QStringLiteral("tvKerdesek"));
    tvKerdesek->DataController()->SetDataSource(dsKerdesek);
    const std::pair<const char*, const char*> oszlopok[] = {
        {"nev", "Megnevezés"}, {"tagnev", "Tag"}, {"prior", "Sorszám"}};
    for (const auto& [mezo, felirat] : oszlopok) {
        TcxGridDBColumn* c = tvKerdesek->CreateColumn();
        c->SetName(QStringLiteral("col") + QString::fromUtf8(mezo));
        c->SetCaption(TervixCommonTools::CrossTrans(QString::fromUtf8(felirat)));
        c->SetFieldName(QString::fromUtf8(mezo));
        c->Options.Editing = false;
    }
    btnUjKerdes->setVisible(false);
    connect(btnTorles, &QPushButton::clicked, this, [this] { TorlesClick(); });
    btnBezaras->SetModalResult(mrCancel);
    SetPosition(poScreenCenter);
}

TlevelkerdesekForm::~TlevelkerdesekForm()
{
    tvKerdesek->DataController()->SetDataSource(nullptr);
    dsKerdesek->SetDataSet(nullptr);
}

void TlevelkerdesekForm::SetDataSet(TDataSet* DataSet)
{
    dsKerdesek->SetDataSet(DataSet);
}

void TlevelkerdesekForm::TorlesClick()
{
    if (TDataSet* d = dsKerdesek->DataSet())
        TervixUtils::SorTorlesKerdessel(d);
}

namespace levelkerdesek {

void LevelKerdesekMegnyitas(TDataSet* DataSet)
{
    std::unique_ptr<TlevelkerdesekForm> f(CreateForm<TlevelkerdesekForm>(nullptr));
    f->SetDataSet(DataSet);
    f->ShowModal();
}

}  // namespace levelkerdesek
