/*
 * Shows the caller's table of charges in a grid where the quantity to issue and the remark can be
 * changed and rows can be removed. The grid works directly on that table through the data source,
 * so no result is copied back: the caller looks at the return value and then at its own rows.
 */
#include "stock/items/charges/kiadlista.h"

#include "framework/dmskin.h"
#include "framework/tervixutils.h"
#include "platform/db/dataset.h"
#include "platform/grid/gridcolumns.h"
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

    // Only the quantity and the remark are edited, shown in the green content style.
    const TGridColumns tvTerhelOszlopok = {
        {"taskaszam", "Táskaszám", {}, 0, true, true},   {"partnernev", "Megrendelő", {}, 0, true, true},
        {"TaskaNev", "Munka címe", {}, 0, true, true},   {"SULY", "Súly", {}, 0, true, true},
        {"NEV", "Megnevezés", {}, 0, true, true},        {"SZALIRANY", "Sz.i.", {}, 0, true, true},
        {"X", "X", {}, 0, true, true},                   {"Y", "Y", {}, 0, true, true},
        {"Z", "Z", {}, 0, false, true},                  {"VagottX", "Vágott X", {}, 0, true, true},
        {"VAGOTTY", "Vágott Y", {}, 0, true, true},      {"SZi2", "V.sz.i.", {}, 0, true, true},
        {"CikkNev", "Utalványozott cikk", {}, 0, true, true},
        {"cikkX", "Utalv.X", {}, 0, true, true},         {"cikky", "Utalv.Y", {}, 0, true, true},
        {"cikkz", "Utalv.Z", {}, 0, false, true},        {"cikksuly", "Utalv.g/m2", {}, 0, true, true},
        {"leiras", "Leírás", {}, 0, true, true},         {"kod", "kod", {}, 0, false, true},
        {"kiadhato", "Raktáron", {}, 0, true, true, {}, epkCheckBox},
        {"kiadni", "Kiadni", {}, 0, true, false, ",0.00"},
        {"ujmegjegyzes", "Megjegyzés"},
    };
    // The rows are identified by kod, which is in the column list but hidden, so it must remain
    // there.
    tvTerhel = CreateGridView(cxGrid1, QStringLiteral("tvTerhel"), dsterhel, tvTerhelOszlopok,
                              {.GroupByBox = true, .KeyFieldNames = QStringLiteral("kod"),
                               .ColumnPrefix = QStringLiteral("tvTerhel")});
    auto* zold = new TcxStyle(this);
    zold->setObjectName(QStringLiteral("styleZold"));
    // If the skin has no such style, the new style simply keeps its default colours.
    if (TStyle* s = dmSkin::GlobalSkinData()->GetStyleByName(QStringLiteral("styleZold"))) {
        zold->Color = s->Color;
        zold->TextColor = s->TextColor;
    }
    // The column found is used without a test, so both field names must stay in the column list
    // above.
    for (const char* m : {"kiadni", "ujmegjegyzes"})
        tvTerhel->GetColumnByFieldName(QString::fromLatin1(m))->ContentStyle = zold;

    btnOK->SetModalResult(mrOk);
    btnMegsem->SetModalResult(mrCancel);
    connect(btnOK, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
    connect(btnMegsem, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    connect(btnTorles, &QPushButton::clicked, this, [this] { btnTorlesClick(); });
}

TKiadListaForm::~TKiadListaForm() = default;

// The table is only attached; the form neither opens nor frees it.
void TKiadListaForm::SetLista(TDataSet* aLista) { dsterhel->SetDataSet(aLista); }

void TKiadListaForm::btnTorlesClick()
{
    TDataSet* ds = dsterhel->DataSet();
    if (!ds || ds->IsEmpty())
        return;
    TervixUtils::SorTorlesKerdessel(ds);
    // The user may have declined the question, so the table is tested again and the window closes
    // just when the last row is gone.
    if (ds->IsEmpty())
        SetModalResult(mrCancel);
}

namespace KiadLista {

// aLista must outlive the call. Rows deleted in the window are gone from it even when the result
// is false.
bool KiadLista_Megnyitas(TDataSet* aLista)
{
    std::unique_ptr<TKiadListaForm> f(CreateForm<TKiadListaForm>(nullptr));
    f->SetLista(aLista);
    return f->ShowModal() == mrOk;
}

}  // namespace KiadLista
