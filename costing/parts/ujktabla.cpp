/*
 * Runs a modal editor over one board item row that the caller has already put into insert or edit
 * state. SetKTabla binds the row and its calculation, then Megjelenites reads the row's type and
 * shows only what suits that type and the current profile. The buttons work on the same bound row:
 * one fills it as brought-in material, one only reports a sheet optimum, one copies a picked stock
 * article into it. Nothing here posts or cancels; the result of KTablaSzerkesztes tells the caller
 * which to do.
 */
#include "costing/parts/ujktabla.h"

#include "costing/editor/setpapir.h"
#include "costing/engine/tech/tech_segedek.h"
#include "costing/parts/ktabla.h"
#include "framework/nyomdaprofil.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"

#include <QCheckBox>
#include "hooks/stockitemshooks.h"

using TervixFormDevExUnit::TervixShowMessage;

TUjKTablaForm::TUjKTablaForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    dsKTabla = new TDataSource(this);
    dsKTabla->setObjectName(QStringLiteral("dsKTabla"));
    setupUi(this);
    cbSzalirany->SetItems({QString(), QStringLiteral("H"), QStringLiteral("K")});
    btnOK->SetModalResult(mrOk);
    btnMegsem->SetModalResult(mrCancel);
    connect(btnHozott, &QPushButton::clicked, this, [this] { HozottAnyagClick(); });
    connect(btnOptimalis, &QPushButton::clicked, this, [this] { OptimalisClick(); });
    connect(btnCikkek, &QPushButton::clicked, this, [this] { CikkekClick(); });
    Jelolo(cbFixKiad, "fixkiad");
    Jelolo(cbFixPld, "fixpld");
    Jelolo(cbFixDb, "fixdb");
}

TUjKTablaForm::~TUjKTablaForm() = default;

// The lambda keeps the bare pointer Mezo, so the name must outlive the form, as the string
// literals passed by the constructor do.
void TUjKTablaForm::Jelolo(QCheckBox* Jelolo, const char* Mezo)
{
    // clicked fires on a user's click but not on setChecked, so Megjelenites can load the boxes
    // without writing back into the row.
    connect(Jelolo, &QCheckBox::clicked, this, [this, Mezo](bool Be) {
        if (TDataSet* d = dsKTabla->DataSet())
            if (TField* f = d->FindField(QLatin1String(Mezo)))
                f->SetAsBoolean(Be);
    });
}

// FMunka is set before Megjelenites runs, but only the optimum and article buttons use it; both do
// nothing while it is null.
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
    // The type is read once here, so a later change of the row's type shows only after another
    // call. A type without an entry in the table leaves the caption empty.
    const int tipus = d->FieldByName(QStringLiteral("tipus"))->AsInteger();
    const KTabla::TKTablaMegjelenes m = KTabla::Megjelenes(tipus, TNyomdaProfil::Aktualis());
    const KTabla::TKTablaTipus* t = KTabla::KTablaTipus(tipus);
    lblTipusnev->setText(t ? t->Nev : QString());
    const auto be = [d](QCheckBox* c, const char* Mezo) {
        c->setChecked(d->FieldByName(QLatin1String(Mezo))->AsBoolean());
    };
    be(cbFixKiad, "fixkiad");
    be(cbFixPld, "fixpld");
    be(cbFixDb, "fixdb");
    cbFixKiad->setVisible(m.Kiad);
    edKiad->setVisible(m.KiadDb);
    lblKiadDb->setVisible(!m.KiadDbFelirat.isEmpty());
    lblKiadDb->setText(m.KiadDbFelirat);
    lblMeret->setVisible(m.Meret1);
    lblMeret->setText(m.MeretFelirat);
    edMeretx->setVisible(m.Meret1);
    lblMeretKozott->setVisible(m.Meret1);
    lblMeretKozott->setText(m.MeretKozott);
    edMerety->setVisible(m.Meret2);
    // Type 10 shows the unit label even when its display rules do not ask for one.
    lblMeretEgyseg->setVisible(m.MeretEgyseg || tipus == 10);
    lblMeretEgyseg->setText(m.EgysegSzoveg);
    lblSzalirany->setVisible(m.Szalirany);
    cbSzalirany->setVisible(m.Szalirany);
    lblSuly->setVisible(m.Suly);
    edSuly->setVisible(m.Suly);
    btnOptimalis->setVisible(m.OptimalisIv);
    for (QWidget* w : {static_cast<QWidget*>(cbFixPld), static_cast<QWidget*>(edPld),
                       static_cast<QWidget*>(lblPld)})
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
    // A field missing from the data set counts as 0 in the calculation.
    const auto f = [](TDataSet* D, const char* Mezo) {
        TField* m = D->FindField(QLatin1String(Mezo));
        return m ? m->AsFloat() : 0.0;
    };
    KTabla::TIvOptimum o;
    // Type 2 takes its two counts from the costing engine, which gets both whole data sets; the
    // other types pass single measurements of the calculation and the row.
    if (d->FieldByName(QStringLiteral("tipus"))->AsInteger() == 2) {
        KalkMotor::KTablaDarabszam(FMunka, d, o.Hossz, o.Kereszt);
    } else {
        // Measurements that yield no optimum arrive as EKTabla; its text is shown and the row
        // stays as it was.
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
    // Without an assigned stock hook the button does nothing.
    if (!d || !FMunka || !StockItemsHooks.KeszletCikkValasztasProc)
        return;
    SetPapir::TKeszletKereses k;
    // A row with no article yet leaves the search at its default, so the picker opens without a
    // preset.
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
