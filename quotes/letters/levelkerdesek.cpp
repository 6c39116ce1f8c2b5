/*
 * Shows a dataset given by the caller in a modal grid, from which the user can delete rows.
 * LevelKerdesekMegnyitas creates the form, binds the dataset and frees the form once it closes.
 * The dataset stays the caller's, so the form only attaches to it and lets go in its destructor.
 */
#include "quotes/letters/levelkerdesek.h"

#include "framework/tervixcommontools.h"
#include "framework/tervixutils.h"
#include "platform/db/dataset.h"
#include "platform/db/datasource.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"

TlevelkerdesekForm::TlevelkerdesekForm(QObject* AOwner)
    : TTervixDevExForm(AOwner)
    
{
    dsKerdesek = new TDataSource(this);
    dsKerdesek->setObjectName(QStringLiteral("dsKerdesek"));
    setupUi(this);
    TGridColumns tvKerdesekOszlopok;
    for (const auto& [mezo, felirat] : {std::pair{"nev", "Megnevezés"}, {"tagnev", "Tag"}, {"prior", "Sorszám"}})
        tvKerdesekOszlopok.push_back(
            {QString::fromUtf8(mezo), TervixCommonTools::CrossTrans(QString::fromUtf8(felirat)), {}, 0, true, true});
    tvKerdesek = CreateGridView(cxGrid1, QStringLiteral("tvKerdesek"), dsKerdesek, tvKerdesekOszlopok,
                                {.GroupByBox = true, .ColumnPrefix = QStringLiteral("col")});
    btnUjKerdes->setVisible(false);
    connect(btnTorles, &QPushButton::clicked, this, [this] { TorlesClick(); });
    btnBezaras->SetModalResult(mrCancel);
    SetPosition(poScreenCenter);
}

TlevelkerdesekForm::~TlevelkerdesekForm()
{
    // The view is detached before the source drops the dataset, so neither stays bound to data
    // that outlives the form.
    tvKerdesek->DataController()->SetDataSource(nullptr);
    dsKerdesek->SetDataSet(nullptr);
}

void TlevelkerdesekForm::SetDataSet(TDataSet* DataSet)
{
    dsKerdesek->SetDataSet(DataSet);
}

void TlevelkerdesekForm::TorlesClick()
{
    // The source has no dataset until SetDataSet is called, and then the click does nothing.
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
