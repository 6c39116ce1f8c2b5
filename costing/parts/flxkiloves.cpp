/*
 * Works out how labels fit on a roll in two orientations, in a modal dialog, and takes the chosen
 * one into the part's row. Kiloves gathers part, machine and cylinder values into one input
 * struct; Megnyitas loads it into the form. From then on Szamolas rebuilds the input through
 * Bemenet, has FlexoGeometria compute both alternatives into FEredmeny, and shows them with a
 * preview. The form itself never touches the part: Kiloves writes the fields after OK, so
 * cancelling leaves the row as it was.
 */
#include "costing/parts/flxkiloves.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/kxsimpletranstools.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "platform/core/sysutils.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"

#include <QAction>
#include <QClipboard>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

using FlexoGeometria::FutasbanEngedett;
using FlexoGeometria::KilovesElonezet;
using FlexoGeometria::KilovesNyitas;
using FlexoGeometria::MentesTagba;
using FlexoGeometria::MerolegesenEngedett;
using FlexoGeometria::NemFerElUzenet;
using FlexoGeometria::Szamolas;
using FlexoGeometria::THenger;
using FlexoGeometria::TKilovesAlternativa;
using FlexoGeometria::TKilovesBemenet;
using FlexoGeometria::TKilovesGep;
using FlexoGeometria::TKilovesTag;
using FlexoGeometria::TKilovesTagErtekek;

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
QString Ket(double X)
{
    return FormatFloat(QStringLiteral("0.00"), X);
}

// Rows come in ascending meret and are copied out, so the list outlives the query. A machine
// without cylinders gives an empty list.
std::vector<THenger> GepHengerei(int Gep)
{
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
        nullptr, QStringLiteral("select * from hengerek where gep=:kod order by meret"), true, QStringLiteral("kod")));
    TervixQuery::ReopenByParam(q.get(), QStringLiteral("kod"), Gep, true);
    std::vector<THenger> h;
    for (q->First(); !q->Eof(); q->Next())
        h.push_back({q->FieldByName(QStringLiteral("kod"))->AsInteger(), Szam(q.get(), "meret"),
                     q->FieldByName(QStringLiteral("nev"))->AsString(),
                     q->FieldByName(QStringLiteral("megjegyzes"))->AsString()});
    return h;
}

// Shared path of both entry points; Hengeres chooses between the cylinder and the label gap
// variant.
void Kiloves(TDataSet* Tag, TDataSet* Gepek, int Irany, double X, double Y, bool Hengeres)
{
    const int gep = Tag->FieldByName(QStringLiteral("gep"))->AsInteger();
    TKilovesGep g;
    // Locate moves the cursor of Gepek to the part's machine, and it is not put back afterwards.
    if (Gepek->Locate(QStringLiteral("kod"), gep))
        g = {Szam(Gepek, "mjobb"), Szam(Gepek, "mbal"), Szam(Gepek, "maxx"), Szam(Gepek, "maxy")};
    const TKilovesTag t{Szam(Tag, "palyakoz"), Szam(Tag, "nezj"), Szam(Tag, "nezb"), Szam(Tag, "nezf"),
                        Szam(Tag, "futo")};
    // The two variants need different extras: cylinders are queried only when Hengeres is set, and
    // the FlexoKifuto switch counts only when it is not.
    const TKilovesBemenet be = KilovesNyitas(t, g, Irany, X, Y, Hengeres, TervixCommonTools::IsFlexoProgram(),
                                             !Hengeres && TNyomdaProfil::Aktualis().FlexoKifuto(),
                                             Hengeres ? GepHengerei(gep) : std::vector<THenger>{});
    const int techkod = Tag->FieldByName(QStringLiteral("techkod"))->AsInteger();
    std::unique_ptr<TFlxKilovesForm> f(CreateForm<TFlxKilovesForm>(nullptr));
    f->Megnyitas(be, techkod);
    if (f->ShowModal() != mrOk)
        return;
    // The OK button closes the dialog only once MentesTagba has given a value; this second call
    // fetches the values from the same fields and result.
    const std::optional<TKilovesTagErtekek> e = f->MentesTagba();
    if (!e)
        return;  // refused while the dialog was open; OK is not given then
    // Edit is called only when the row is not already being edited or inserted. Nothing here
    // posts, so the changes stay pending for the caller.
    if (Tag->State() != dsEdit && Tag->State() != dsInsert)
        Tag->Edit();
    Ir(Tag, "palyakoz", e->Palyakoz);
    // Optional values are written only when present; an empty one leaves the part's field as it
    // stands.
    if (e->Nezf)
        Ir(Tag, "nezf", *e->Nezf);
    Ir(Tag, "palya", e->Palya);
    Ir(Tag, "prody", e->Prody);
    Ir(Tag, "meretx", e->Meretx);
    Ir(Tag, "merety", e->Merety);
    Ir(Tag, "papirx", e->Papirx);
    Ir(Tag, "vagottx", e->Vagottx);
    if (e->Nezj)
        Ir(Tag, "nezj", *e->Nezj);
    if (e->Nezb)
        Ir(Tag, "nezb", *e->Nezb);
    if (e->Maxoldal)
        Ir(Tag, "maxoldal", *e->Maxoldal);
    if (e->Henger)
        Ir(Tag, "henger", *e->Henger);
    if (e->Futo)
        Ir(Tag, "futo", *e->Futo);
}

}  // namespace

namespace FlxKiloves {

// Keeps display rounding out of the calculation. An opening value of 50.126 appears as 50.13, yet
// 50.126 is returned until the user changes the field. Once in the set, a field counts with its
// shown value, even if it is set back.
double MezoErtek(const QDoubleSpinBox* Mezo, double Nyito, const QSet<const QDoubleSpinBox*>& Szerkesztett)
{
    return Szerkesztett.contains(Mezo) ? Mezo->value() : Nyito;
}

TKilovesTag TagAdatai(TDataSet* Tag)
{
    return {Szam(Tag, "palyakoz"), Szam(Tag, "nezj"), Szam(Tag, "nezb"), Szam(Tag, "nezf"), Szam(Tag, "futo")};
}

// Also moves the cursor of Gepek. The braces fill the struct by position, so the order of the four
// fields matters; an unknown machine gives a default struct.
TKilovesGep GepAdatai(TDataSet* Tag, TDataSet* Gepek)
{
    if (!Gepek->Locate(QStringLiteral("kod"), Tag->FieldByName(QStringLiteral("gep"))->AsInteger()))
        return {};
    return {Szam(Gepek, "mjobb"), Szam(Gepek, "mbal"), Szam(Gepek, "maxx"), Szam(Gepek, "maxy")};
}

void HengeresKiloves(TDataSet* Tag, TDataSet* Gepek, int Irany, double X, double Y)
{
    Kiloves(Tag, Gepek, Irany, X, Y, true);
}

void CimkekozosKiloves(TDataSet* Tag, TDataSet* Gepek, int Irany, double X, double Y)
{
    Kiloves(Tag, Gepek, Irany, X, Y, false);
}

}  // namespace FlxKiloves

TFlxKilovesForm::TFlxKilovesForm(QObject* AOwner)
    : TTervixDevExForm(AOwner)
    
{
    SetPosition(poScreenCenter);
    setupUi(this);
    FKepGenerator.Be = TekercsElonezetAlap();
    auto* masolas = new QAction(Tr(QStringLiteral("Másolás")), KirakasImage);
    masolas->setShortcut(QKeySequence::Copy);
    // The shortcut works only while the picture has the focus, so it does not compete with copying
    // text from the number fields.
    masolas->setShortcutContext(Qt::WidgetShortcut);
    connect(masolas, &QAction::triggered, this, [this] { KepMasolas(); });
    KirakasImage->addAction(masolas);
    KirakasImage->setContextMenuPolicy(Qt::ActionsContextMenu);
    // Value changes recalculate while the dialog is up; "Számol" always.
    // The fields show two decimals; a field the user did not change keeps
    // its opening value unrounded.
    for (QDoubleSpinBox* e : {Meretx, MeretY, MJobb, MBal, eMinGap, Palyakoz, Kifuto, ceMaxPapirX})
        connect(e, &QDoubleSpinBox::valueChanged, this, [this, e] {
            // Megnyitas fills the fields with setValue, which fires this signal too. Without the
            // guard opening values would be marked as edited and replaced by their rounded form.
            if (FToltes)
                return;
            // Must precede Szamolas, because Bemenet consults this set to decide which value to
            // use.
            FSzerkesztett.insert(e);
            if (isVisible())
                Szamolas();
        });
    connect(cxButton2, &QPushButton::clicked, this, [this] { Szamolas(); });
    // FEredmeny already holds both orientations, so switching only redraws the preview.
    connect(rbX, &QRadioButton::clicked, this, [this] { CheckKepGeneralas(); });
    connect(rbY, &QRadioButton::clicked, this, [this] { CheckKepGeneralas(); });
    // When MentesTagba refuses, it has shown its message and the dialog stays open for correction.
    connect(cxButton6, &QPushButton::clicked, this, [this] {
        if (MentesTagba())
            SetModalResult(mrOk);
    });
    connect(cxButton1, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
}

TFlxKilovesForm::~TFlxKilovesForm() = default;

// Call before showing the form: it stores the opening input that Bemenet falls back on and forgets
// earlier edits.
void TFlxKilovesForm::Megnyitas(const TKilovesBemenet& Be, int TechKod)
{
    FNyito = Be;
    FTechKod = TechKod;
    FSzerkesztett.clear();
    FToltes = true;
    // Set before the radio choice below, which reads the enabled state: rbX wins when both
    // directions are allowed, rbY when lcFutasban is disabled.
    lcMerolegesen->setEnabled(MerolegesenEngedett(Be.Irany));
    lcFutasban->setEnabled(FutasbanEngedett(Be.Irany));
    (lcFutasban->isEnabled() ? rbX : rbY)->setChecked(true);
    Meretx->setValue(Be.Meretx);
    MeretY->setValue(Be.MeretY);
    MJobb->setValue(Be.MJobb);
    MBal->setValue(Be.MBal);
    eMinGap->setValue(Be.MinGap);
    Palyakoz->setValue(Be.Palyakoz);
    Kifuto->setValue(Be.Kifuto);
    ceMaxPapirX->setValue(Be.MaxPapirX);
    lbKifuto->setVisible(Be.KifutoLathato);
    Kifuto->setVisible(Be.KifutoLathato);
    for (QWidget* w : {static_cast<QWidget*>(lbHenger1), static_cast<QWidget*>(tehenger1),
                       static_cast<QWidget*>(lbHenger2), static_cast<QWidget*>(teHenger2)})
        w->setVisible(Be.Hengeres);
    // Nothing sets these captions back; Kiloves creates a new form for each opening.
    if (!Be.Hengeres) {
        lbMinGap->setText(Tr(QStringLiteral("Címkeköz:")));
        lbGap1->setText(Tr(QStringLiteral("Címkeköz:")));
        lbGap2->setText(Tr(QStringLiteral("Címkeköz:")));
    }
    FToltes = false;
    // The guarded signals calculated nothing, so this first run fills the results and the preview.
    Szamolas();
}

void TFlxKilovesForm::KepMasolas()
{
    if (!FKep.isNull())
        QGuiApplication::clipboard()->setImage(FKep);
}

// Starts from the opening input, so values without a field of their own, such as the direction,
// pass through unchanged.
TKilovesBemenet TFlxKilovesForm::Bemenet() const
{
    TKilovesBemenet b = FNyito;
    const std::pair<QDoubleSpinBox*, double*> mezok[] = {
        {Meretx, &b.Meretx},     {MeretY, &b.MeretY},     {MJobb, &b.MJobb},   {MBal, &b.MBal},
        {eMinGap, &b.MinGap},    {Palyakoz, &b.Palyakoz}, {Kifuto, &b.Kifuto}, {ceMaxPapirX, &b.MaxPapirX}};
    for (const auto& [e, ertek] : mezok)
        *ertek = FlxKiloves::MezoErtek(e, *ertek, FSzerkesztett);
    return b;
}

void TFlxKilovesForm::Kiir(const TKilovesAlternativa& A, QLineEdit* Henger, QLineEdit* Prod, QLineEdit* Gap,
                           QLineEdit* Ismetles, QLineEdit* Palya, QLineEdit* PapirX, QLineEdit* NettoX,
                           QLineEdit* Termek100m)
{
    Henger->setText(A.HengerSzoveg);
    Prod->setText(QString::number(A.Prod));
    Gap->setText(Ket(A.Gap));
    Ismetles->setText(Ket(A.Ismetles));
    Palya->setText(QString::number(A.Palya));
    PapirX->setText(Ket(A.PapirX));
    NettoX->setText(Ket(A.NettoX));
    Termek100m->setText(Ket(A.Termek100m));
}

void TFlxKilovesForm::Szamolas()
{
    // Has to come first: the two outputs and the preview below all read FEredmeny.
    FEredmeny = FlexoGeometria::Szamolas(Bemenet());
    Kiir(FEredmeny.Futasban, tehenger1, Prod1, Gap1, Ismetles1, Palya1, PapirX1, NettoX1, ce100m1);
    Kiir(FEredmeny.Merolegesen, teHenger2, Prod2, gap2, Ismetles2, Palya2, PapirX2, NettoX2, ce100m2);
    CheckKepGeneralas();
}

void TFlxKilovesForm::CheckKepGeneralas()
{
    FKepGenerator.Be = KilovesElonezet(Bemenet(), FEredmeny, rbX->isChecked());
    // The image is reallocated only when the label's size has changed; canvas pointer and
    // dimensions are then handed over on every call.
    if (FKep.size() != KirakasImage->size())
        FKep = QImage(KirakasImage->size(), QImage::Format_RGB32);
    FKepGenerator.KepVaszon = &FKep;
    FKepGenerator.KepVaszonW = FKep.width();
    FKepGenerator.KepVaszonH = FKep.height();
    if (FKepGenerator.Frissites())
        KirakasImage->setPixmap(QPixmap::fromImage(FKep));
}

// Returns the values for the orientation chosen by rbX without writing them anywhere. The opening
// MJobb and MBal go along beside the current input. An empty result means refusal, reported here.
std::optional<TKilovesTagErtekek> TFlxKilovesForm::MentesTagba()
{
    const std::optional<TKilovesTagErtekek> e =
        FlexoGeometria::MentesTagba(Bemenet(), FEredmeny, rbX->isChecked(), FNyito.MJobb, FNyito.MBal, FTechKod);
    if (!e)
        frmTervixMsgDialog::TervixErrorMessage(Tr(NemFerElUzenet()));
    return e;
}
