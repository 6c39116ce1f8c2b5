/*
 * Opens a modal window that lays labels across the roll of a digital press and copies the chosen
 * layout into the part row. DigitFlexoKiloves collects the opening values, Megnyitas loads them
 * into the controls, and from then on an edit in a spin box recalculates both alternatives through
 * Szamolas. The arithmetic itself sits in FlexoGeometria; the form holds the opening values, the
 * last result and the set of edited fields.
 */
#include "costing/parts/dflxkiloves.h"

#include "costing/parts/flxkiloves.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/kxsimpletranstools.h"
#include "framework/tervixrovid.h"
#include "platform/core/sysutils.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"

#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using FlexoGeometria::DigitKilovesNyitas;
using FlexoGeometria::DigitMentesTagba;
using FlexoGeometria::DigitSzamolas;
using FlexoGeometria::MentesTagba;
using FlexoGeometria::NemFerElUzenet;
using FlexoGeometria::Szamolas;
using FlexoGeometria::TDigitAlternativa;
using FlexoGeometria::TDigitNyitas;
using FlexoGeometria::TDigitTagErtekek;

namespace {

using TervixRovid::Tr;

double Szam(TDataSet* d, const char* Mezo)
{
    return d->FieldByName(QLatin1String(Mezo))->AsFloat();
}

void Ir(TDataSet* d, const char* Mezo, const QVariant& Ertek)
{
    d->FieldByName(QLatin1String(Mezo))->SetAsVariant(Ertek);
}

}  // namespace

namespace DFlxKiloves {

void DigitFlexoKiloves(TDataSet* Tag, TDataSet* Gepek, double X, double Y)
{
    std::unique_ptr<TDFlxKilovesForm> f(CreateForm<TDFlxKilovesForm>(nullptr));
    f->Megnyitas(
        DigitKilovesNyitas(FlxKiloves::TagAdatai(Tag), Szam(Tag, "papirx"), FlxKiloves::GepAdatai(Tag, Gepek), X, Y));
    // Cancel leaves before the first write, so the part row gets no value from this function.
    if (f->ShowModal() != mrOk)
        return;
    const std::optional<TDigitTagErtekek> e = f->MentesTagba();
    if (!e)
        return;
    // A row already being edited or inserted keeps that state and its pending changes. Nothing is
    // posted here, so the new values stay pending too.
    if (Tag->State() != dsEdit && Tag->State() != dsInsert)
        Tag->Edit();
    Ir(Tag, "maxoldal", e->Maxoldal);
    Ir(Tag, "meretx", e->Meretx);
    Ir(Tag, "merety", e->Merety);
    // An empty optional leaves the part's present value in place.
    if (e->Nezj)
        Ir(Tag, "nezj", *e->Nezj);
    if (e->Nezb)
        Ir(Tag, "nezb", *e->Nezb);
    Ir(Tag, "palyakoz", e->Palyakoz);
    Ir(Tag, "papirx", e->Papirx);
}

}  // namespace DFlxKiloves

TDFlxKilovesForm::TDFlxKilovesForm(QObject* AOwner)
    : TTervixDevExForm(AOwner)
    
{
    SetPosition(poScreenCenter);
    SetBorderStyle(bsDialog);
    setupUi(this);
    for (QDoubleSpinBox* e : {PapirX, MJobb, MBal, Futo})
        connect(e, &QDoubleSpinBox::valueChanged, this, [this, e] {
            if (FToltes)
                return;
            // The field has to be marked before Szamolas runs, because Ertek consults this set to
            // choose between the typed and the opening value.
            FSzerkesztett.insert(e);
            Szamolas();
        });
    // FToltes is false here, so a changed width passes through the handler above and counts as a
    // user edit.
    connect(btnMax, &QPushButton::clicked, this, [this] { PapirX->setValue(FNyito.MaxPapirX); });
    connect(cxButton6, &QPushButton::clicked, this, [this] {
        // A refusal returns an empty optional, and the window stays open for another try.
        if (MentesTagba())
            SetModalResult(mrOk);
    });
    connect(cxButton1, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
}

TDFlxKilovesForm::~TDFlxKilovesForm() = default;

void TDFlxKilovesForm::Megnyitas(const TDigitNyitas& N)
{
    FNyito = N;
    FSzerkesztett.clear();
    // setValue emits valueChanged. Without this flag, loading would mark fields as edited and
    // recalculate from half-filled controls; one Szamolas at the end replaces those runs.
    FToltes = true;
    Meretx->setValue(N.Meretx);
    MeretY->setValue(N.MeretY);
    Futo->setValue(N.Futo);
    MJobb->setValue(N.MJobb);
    MBal->setValue(N.MBal);
    PapirX->setValue(N.PapirX);
    rbX->setChecked(true);
    FToltes = false;
    Szamolas();
}

// An opening width of 100.126 shown as 100.13 still counts as 100.126 until the user edits that
// field.
double TDFlxKilovesForm::Ertek(const QDoubleSpinBox* Mezo, double Nyito) const
{
    return FlxKiloves::MezoErtek(Mezo, Nyito, FSzerkesztett);
}

void TDFlxKilovesForm::Szamolas()
{
    // The Mm values of the previous result go in as the last two arguments; they are read before
    // the assignment replaces FEredmeny.
    FEredmeny = DigitSzamolas(Ertek(PapirX, FNyito.PapirX), Ertek(MJobb, FNyito.MJobb), Ertek(MBal, FNyito.MBal),
                              Ertek(Futo, FNyito.Futo), FNyito.Meretx, FNyito.MeretY, FEredmeny.Futasban.Mm,
                              FEredmeny.Merolegesen.Mm);
    auto kiir = [](const TDigitAlternativa& a, QLineEdit* prod, QLineEdit* perc, QLineEdit* mm) {
        prod->setText(QString::number(a.Prod));
        perc->setText(FormatFloat(QStringLiteral("0.00"), a.Perc));
        mm->setText(FormatFloat(QStringLiteral("0.00"), a.Mm));
    };
    kiir(FEredmeny.Futasban, Prod1, Perc1, mm1);
    kiir(FEredmeny.Merolegesen, Prod2, Perc2, mm2);
}

std::optional<TDigitTagErtekek> TDFlxKilovesForm::MentesTagba()
{
    // Works from the stored FEredmeny, so Szamolas must have run on the current inputs; rbX
    // selects which of the two alternatives is taken.
    const std::optional<TDigitTagErtekek> e =
        DigitMentesTagba(FEredmeny, rbX->isChecked(), FNyito.Meretx, FNyito.MeretY, Ertek(MJobb, FNyito.MJobb),
                         Ertek(MBal, FNyito.MBal), FNyito.MJobb, FNyito.MBal, Ertek(Futo, FNyito.Futo),
                         Ertek(PapirX, FNyito.PapirX));
    if (!e)
        frmTervixMsgDialog::TervixErrorMessage(Tr(NemFerElUzenet()));
    return e;
}
