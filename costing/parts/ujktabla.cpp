#include "costing/parts/ujktabla.h"

#include "costing/editor/setpapir.h"
#include "costing/engine/tech/tech_segedek.h"
#include "costing/parts/ktabla.h"
#include "framework/nyomdaprofil.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"

#include "ui_ujktabla.h"

#include <QCheckBox>
#include "hooks/stockitemshooks.h"

using TervixFormDevExUnit::TervixShowMessage;

TUjKTablaForm::TUjKTablaForm(QObject* AOwner) : TTervixDevExForm(AOwner), FUi(std::make_unique<Ui::TUjKTablaForm>())
{
    dsKTabla = new TDataSource(this);
    dsKTabla->setObjectName(QStringLiteral("dsKTabla"));
    FUi->setupUi(this);
    FUi->cbSzalirany->SetItems({QString(), QStringLiteral("H"), QStringLiteral("K")});
    FUi->btnOK->SetModalResult(mrOk);
    FUi->btnMegsem->SetModalResult(mrCancel);
    connect(FUi->btnHozott, &QPushButton::clicked, this, [this] { HozottAnyagClick(); });
    connect(FUi->btnOptimalis, &QPushButton::clicked, this, [this] { OptimalisClick(); });
    connect(FUi->btnCikkek, &QPushButton::clicked, this, [this] { CikkekClick(); });
    Jelolo(FUi->cbFixKiad, "fixkiad");
    Jelolo(FUi->cbFixPld, "fixpld");
    Jelolo(FUi->cbFixDb, "fixdb");
}

TUjKTablaForm::~TUjKTablaForm() = default;

void TUjKTablaForm::Jelolo(QCheckBox* Jelolo, const char* Mezo)
{
    connect(Jelolo, &QCheckBox::clicked, this, [this, Mezo](bool Be) {
        if (TDataSet* d = dsKTabla->DataSet())
            if (TField* f = d->FindField(QLatin1String(Mezo)))
                f->SetAsBoolean(Be);
    });
}

void TUjKTablaForm::SetKTabla(TDataSet* KTabla, TDataSet* Munka)
{
    dsKTabla->SetDataSet(KTabla);
    FMunka = Munka;
    Megjelenites();
}

void TUjKTablaForm::Megjelenites()
{
    TDataSet* d = dsKTabla->DataSet();
    if (!d)
        return;
    const int tipus = d->FieldByName(QStringLiteral("tipus"))->AsInteger();
    const KTabla::TKTablaMegjelenes m = KTabla::Megjelenes(tipus, TNyomdaProfil::Aktualis());
    const KTabla::TKTablaTipus* t = KTabla::KTablaTipus(tipus);
    FUi->lblTipusnev->setText(t ? t->Nev : QString());
    const auto be = [d](QCheckBox* c, const char* Mezo) {
        c->setChecked(d->FieldByName(QLatin1String(Mezo))->AsBoolean());
    };
    be(FUi->cbFixKiad, "fixkiad");
    be(FUi->cbFixPld, "fixpld");
    be(FUi->cbFixDb, "fixdb");
    FUi->cbFixKiad->setVisible(m.Kiad);
    FUi->edKiad->setVisible(m.KiadDb);
    FUi->lblKiadDb->setVisible(!m.KiadDbFelirat.isEmpty());
    FUi->lblKiadDb->setText(m.KiadDbFelirat);
    FUi->lblMeret->setVisible(m.Meret1);
    FUi->lblMeret->setText(m.MeretFelirat);
    FUi->edMeretx->setVisible(m.Meret1);
    FUi->lblMeretKozott->setVisible(m.Meret1);
    FUi->lblMeretKozott->setText(m.MeretKozott);
    FUi->edMerety->setVisible(m.Meret2);
    FUi->lblMeretEgyseg->setVisible(m.MeretEgyseg || tipus == 10);
    FUi->lblMeretEgyseg->setText(m.EgysegSzoveg);
    FUi->lblSzalirany->setVisible(m.Szalirany);
    FUi->cbSzalirany->setVisible(m.Szalirany);
    FUi->lblSuly->setVisible(m.Suly);
    FUi->edSuly->setVisible(m.Suly);
    FUi->btnOptimalis->setVisible(m.OptimalisIv);
    for (QWidget* w : {static_cast<QWidget*>(FUi->cbFixPld), static_cast<QWidget*>(FUi->edPld),
                       static_cast<QWidget*>(FUi->lblPld)})
        w->setVisible(m.FixPld);
}

void TUjKTablaForm::HozottAnyagClick()
{
    if (TDataSet* d = dsKTabla->DataSet())
        KTabla::HozottAnyag(d);
}

void TUjKTablaForm::OptimalisClick()
{
    TDataSet* d = dsKTabla->DataSet();
    if (!d || !FMunka)
        return;
    const auto f = [](TDataSet* D, const char* Mezo) {
        TField* m = D->FindField(QLatin1String(Mezo));
        return m ? m->AsFloat() : 0.0;
    };
    KTabla::TIvOptimum o;
    if (d->FieldByName(QStringLiteral("tipus"))->AsInteger() == 2) {
        KalkMotor::KTablaDarabszam(FMunka, d, o.Hossz, o.Kereszt);
    } else {
        try {
            o = KTabla::KTablaIvOptimum(f(FMunka, "gerinc"), f(FMunka, "vastagsag"), f(FMunka, "meretx"),
                                        f(FMunka, "merety"), f(FMunka, "kantni"), f(d, "meretx"), f(d, "merety"));
        } catch (const KTabla::EKTabla& e) {
            TervixShowMessage(e.Message());
            return;
        }
    }
    TervixShowMessage(KTabla::IvOptimumSzoveg(o));
}

void TUjKTablaForm::CikkekClick()
{
    TDataSet* d = dsKTabla->DataSet();
    if (!d || !FMunka || !StockItemsHooks.KeszletCikkValasztasProc)
        return;
    SetPapir::TKeszletKereses k;
    if (TField* f = d->FindField(QStringLiteral("cikkkod")); f && !f->IsNull())
        k.Cikkkod = f->AsInteger();
    StockItemsHooks.KeszletCikkValasztasProc(k, [this, d](const TDataSet& Cikk) {
        KTabla::Keszletcikkbol(d, &Cikk, FMunka->FieldByName(QStringLiteral("kod"))->AsInteger());
    });
}

namespace UjKTabla {

bool KTablaSzerkesztes(TDataSet* KTabla, TDataSet* Munka)
{
    TUjKTablaForm f;
    f.SetKTabla(KTabla, Munka);
    return f.ShowModal() == mrOk;
}

}  // namespace UjKTabla
