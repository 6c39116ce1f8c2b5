/*
 * Shows a modal dialog with the unrolled size of a calculation row's product and a picture of it.
 * The entry function loads the product type by the code in the row and hands it, with four
 * dimensions, to the form, which keeps its own copies. Beallitas fills the fields and calls
 * Rajzol, which leaves the picture in FKep. Saving and copying both take that image, so Beallitas
 * has to run before the dialog is shown.
 */
#include "costing/parts/flxkiteritett.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/kxsimpletranstools.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "platform/core/sysutils.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/gui/dialogs.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>

#include <memory>

namespace {

using TervixRovid::Tr;

double Szam(TDataSet* d, const char* Mezo)
{
    return d->FieldByName(QLatin1String(Mezo))->AsFloat();
}

}  // namespace

namespace FLxKiteritett {

void KiteritettRajzMegjelenites(TDataSet* Munka)
{
    // Created without an owner, so the unique_ptr is what frees the query.
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
        nullptr, QStringLiteral("select * from termektipus where tertip_kod=:kod"), true, QStringLiteral("kod")));
    TervixQuery::ReopenByParam(q.get(), QStringLiteral("kod"),
                               Munka->FieldByName(QStringLiteral("mun_termektipus"))->AsInteger(), true);
    if (q->IsEmpty()) {
        frmTervixMsgDialog::TervixErrorMessage(Tr(QStringLiteral("Nincs termék kategória!")));
        return;
    }
    const MeretKeplet::TTermekTipus t = MeretKeplet::TermekTipusSorbol(q.get());
    const MeretKeplet::TKalkMeretek m{Szam(Munka, "meretx"), Szam(Munka, "merety"), Szam(Munka, "meretz"),
                                      Szam(Munka, "mun_meretz2")};
    std::unique_ptr<TFLxKiteritettForm> f(CreateForm<TFLxKiteritettForm>(nullptr));
    // The first drawing happens before the dialog is on screen: a formula error is reported first,
    // and the picture gets the size Kep has at this moment.
    f->Beallitas(t, m);
    f->ShowModal();
}

}  // namespace FLxKiteritett

TFLxKiteritettForm::TFLxKiteritettForm(QObject* AOwner)
    : TTervixDevExForm(AOwner)
    
{
    SetPosition(poScreenCenter);
    setupUi(this);
    connect(btnBezaras, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    connect(btnMentes, &QPushButton::clicked, this, [this] { MentesClick(); });
    connect(btnVagolapra, &QPushButton::clicked, this, [this] { VagolapraClick(); });
}

TFLxKiteritettForm::~TFLxKiteritettForm() = default;

void TFLxKiteritettForm::Beallitas(const MeretKeplet::TTermekTipus& Tipus, const MeretKeplet::TKalkMeretek& Meretek)
{
    FTipus = Tipus;
    FMeretek = Meretek;
    lbP1->setText(Tipus.Param1Nev + QStringLiteral(" (mm):"));
    lbP2->setText(Tipus.Param2Nev + QStringLiteral(" (mm):"));
    lbP1->setVisible(Tipus.Param1Kell);
    edP1->setVisible(Tipus.Param1Kell);
    lbP2->setVisible(Tipus.Param2Kell);
    edP2->setVisible(Tipus.Param2Kell);
    // These four fields only show the values. Rajzol computes from FMeretek, not from the texts.
    edX->setText(FloatToStr(Meretek.Meretx));
    edY->setText(FloatToStr(Meretek.Merety));
    edP1->setText(FloatToStr(Meretek.Meretz));
    edP2->setText(FloatToStr(Meretek.Meretz2));
    Rajzol();
}

bool TFLxKiteritettForm::Rajzol()
{
    FKep = QImage(Kep->size(), QImage::Format_RGB32);
    FKep.fill(Qt::white);
    // Zero is what the two result fields show if KiteritettRajz leaves x or y unset.
    double x = 0, y = 0;
    QString hiba;
    const bool ok = MeretKeplet::KiteritettRajz(FKep, FTipus, FMeretek, x, y, hiba);
    edKiteritettX->setText(FloatToStr(x));
    edKiteritettY->setText(FloatToStr(y));
    Kep->setPixmap(QPixmap::fromImage(FKep));
    // Reported last, so the fields and the picture already show the new state behind the message.
    if (!hiba.isEmpty())
        frmTervixMsgDialog::TervixErrorMessage(Tr(hiba));
    return ok;
}

void TFLxKiteritettForm::MentesClick()
{
    TSaveDialog d;
    d.Title = Tr(QStringLiteral("Kép mentése"));
    d.Filter = QStringLiteral("PNG kép (*.png)|*.png|Bitkép (*.bmp)|*.bmp");
    d.DefaultExt = QStringLiteral("png");
    if (!d.Execute(this))
        return;
    // No format is passed, so QImage picks it from the file name's extension: .png or .bmp from
    // the filter above.
    if (!FKep.save(d.FileName))
        frmTervixMsgDialog::TervixErrorMessage(Tr(QStringLiteral("A kép nem menthető: ")) + d.FileName);
}

void TFLxKiteritettForm::VagolapraClick()
{
    QGuiApplication::clipboard()->setImage(FKep);
}
