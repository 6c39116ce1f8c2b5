/*
 * Shows the costing of one quote version in a modal window. KalklapMegjelenites first has the
 * shared costing module prepare the cost lines and logs the errors it returns, then creates the
 * form. The cost grid reads the module's TKtgSource, while the summary is a data set of the form
 * itself, filled between creation and ShowModal.
 */
#include "quotes/kalklapform.h"

#include "costing/engine/gyekdatamodule.h"
#include "framework/kxsimpletranstools.h"
#include "framework/tervixnaplo.h"
#include "platform/core/restoreguard.h"
#include "platform/db/clientdataset.h"
#include "platform/db/datasource.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "quotes/ajanlatosszesito.h"
#include "ui/frmelemzogrid.h"

#include <QApplication>
#include <QFont>

namespace {

QString Ford(const QString& s)
{
    // Without a translation tool the text comes back unchanged.
    TKXSimpleTransTool* t = kxsimpletranstools::GlobalTransTool();
    return t ? t->CrossTransEx(s) : s;
}

}  // namespace

TKalklapForm::TKalklapForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    setupUi(this);
    btnBezaras->SetModalResult(mrOk);

    TGridColumns tvKtgOszlopok = {{"muvnev", "Művelet"}, {"NEV", "Megnevezés"}, {"MENNYISEG", "Mennyiség"},
                                  {"ME", "M.e."},        {"PERDB", "Norma"},     {"AR", "Egységár"},
                                  {"TOTAL", "Összesen"}, {"ora", "Óra"},         {"kulonar", "Külön ár"},
                                  {"tagnev", "Tag", {}, 0, false}};
    // The captions are translated in the list itself, so this has to come before CreateGridView
    // takes the columns.
    for (TGridColumn& o : tvKtgOszlopok)
        o.Caption = Ford(o.Caption);
    tvKtg = CreateGridView(cxGrid1, QStringLiteral("tvKtg"), GetGyekData()->TKtgSource, tvKtgOszlopok,
                           {.Editing = false});
    tvKtg->OptionsView().SetFooter(true);
    auto* felkover = new TcxStyle(tvKtg);
    felkover->Font = font();
    felkover->Font.setBold(true);
    felkover->HasFont = true;
    tvKtg->GetColumnByFieldName(QStringLiteral("TOTAL"))->ContentStyle = felkover;
    tvKtg->DataController()->Summary().FooterSummaryItems().Add(QStringLiteral("ora"), skSum,
                                                               QStringLiteral("# ### ##0.0"));
    ElemzoGrid1->InitFrame(cxGrid1, this, false);

    Osszesito = Ajanlat::KalkOsszesitoLetrehozas(this);
    OsszesitoSource = new TDataSource(this);
    OsszesitoSource->SetDataSet(Osszesito);
    tvOsszesito = CreateGridView(grdOsszesito, QStringLiteral("tvOsszesito"), OsszesitoSource, {});
    Ajanlat::KalkOsszesitoNezetBeallitas(tvOsszesito, OsszesitoSource, font());
}

TKalklapForm::~TKalklapForm() = default;

namespace Kalklap {

void KalklapMegjelenites(TDataSet* Munka)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QStringList hibak;
    {
        // The guard gives the cursor back when this block ends, on an exception too, so the modal
        // window does not open under the wait cursor.
        TRestoreGuard vissza([&] { QApplication::restoreOverrideCursor(); });
        hibak = GetGyekData()->PrepareTKtg(Munka);
    }
    // Errors of the preparation go to the log and do not stop the window from opening.
    for (const QString& h : hibak)
        TervixNaplo::NaplozHiba(h);
    std::unique_ptr<TKalklapForm> f(CreateForm<TKalklapForm>(nullptr));
    Ajanlat::KalkOsszesitoFeltoltes(f->Osszesito, Munka);
    f->ShowModal();
}

}  // namespace Kalklap
