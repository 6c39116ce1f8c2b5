#include "quotes/kalklapform.h"

#include "costing/engine/gyekdatamodule.h"
#include "framework/kxsimpletranstools.h"
#include "framework/tervixnaplo.h"
#include "platform/core/restoreguard.h"
#include "platform/db/clientdataset.h"
#include "platform/db/datasource.h"
#include "platform/grid/cxgrid.h"
#include "quotes/ajanlatosszesito.h"
#include "ui/frmelemzogrid.h"

#include <QApplication>
#include <QFont>

namespace {

QString Ford(const QString& s)
{
    TKXSimpleTransTool* t = kxsimpletranstools::GlobalTransTool();
    return t ? t->CrossTransEx(s) : s;
}

}  // namespace

TKalklapForm::TKalklapForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    setupUi(this);
    btnBezaras->SetModalResult(mrOk);

    tvKtg = cxGrid1->CreateView(QStringLiteral("tvKtg"));
    tvKtg->DataController()->SetDataSource(GetGyekData()->TKtgSource);
    tvKtg->OptionsView().SetGroupByBox(false);
    tvKtg->OptionsView().SetFooter(true);
    tvKtg->OptionsData.Editing = false;
    struct TOszlop {
        const char* Mezo;
        const char* Felirat;
    };
    auto* felkover = new TcxStyle(tvKtg);
    felkover->Font = font();
    felkover->Font.setBold(true);
    felkover->HasFont = true;
    for (const TOszlop& o : std::initializer_list<TOszlop>{{"muvnev", "Művelet"},
                                                           {"NEV", "Megnevezés"},
                                                           {"MENNYISEG", "Mennyiség"},
                                                           {"ME", "M.e."},
                                                           {"PERDB", "Norma"},
                                                           {"AR", "Egységár"},
                                                           {"TOTAL", "Összesen"},
                                                           {"ora", "Óra"},
                                                           {"kulonar", "Külön ár"},
                                                           {"tagnev", "Tag"}}) {
        TcxGridDBColumn* c = tvKtg->CreateColumn();
        c->SetFieldName(QString::fromLatin1(o.Mezo));
        c->SetCaption(Ford(QString::fromUtf8(o.Felirat)));
        if (QByteArray(o.Mezo) == "TOTAL")
            c->ContentStyle = felkover;
        if (QByteArray(o.Mezo) == "tagnev")
            c->SetVisible(false);
    }
    tvKtg->DataController()->Summary().FooterSummaryItems().Add(QStringLiteral("ora"), skSum,
                                                               QStringLiteral("# ### ##0.0"));
    ElemzoGrid1->InitFrame(cxGrid1, this, false);

    Osszesito = Ajanlat::KalkOsszesitoLetrehozas(this);
    OsszesitoSource = new TDataSource(this);
    OsszesitoSource->SetDataSet(Osszesito);
    tvOsszesito = grdOsszesito->CreateView(QStringLiteral("tvOsszesito"));
    Ajanlat::KalkOsszesitoNezetBeallitas(tvOsszesito, OsszesitoSource, font());
}

TKalklapForm::~TKalklapForm() = default;

namespace Kalklap {

void KalklapMegjelenites(TDataSet* Munka)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QStringList hibak;
    {
        TRestoreGuard vissza([&] { QApplication::restoreOverrideCursor(); });
        hibak = GetGyekData()->PrepareTKtg(Munka);
    }
    for (const QString& h : hibak)
        TervixNaplo::NaplozHiba(h);
    std::unique_ptr<TKalklapForm> f(CreateForm<TKalklapForm>(nullptr));
    Ajanlat::KalkOsszesitoFeltoltes(f->Osszesito, Munka);
    f->ShowModal();
}

}  // namespace Kalklap
