/*
 * Runs the board part's window: it ties the data source to the presenter's part row, embeds the
 * cost list and switches editing on or off. The presenter triggers Frissites through
 * LezartValtozott, which the constructor sets and the destructor clears. Saving is left to the
 * presenter.
 */
#include "costing/parts/tablatagform.h"

#include "costing/parts/framektglistak.h"
#include "costing/parts/tagszerkesztoalap.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixquery.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "ui_tablatagform.h"

#include <QLayout>

TTablaTagForm::TTablaTagForm(TagSzerkeszto::TTagSzerkesztoAlap& P, QObject* AOwner)
    : TTervixDevExForm(AOwner), FP(P), FUi(std::make_unique<Ui::TTablaTagForm>())
{
    SetPosition(poScreenCenter);
    // Created ahead of setupUi, so the source already has its name and dataset when the form's
    // controls are made.
    dsTag = new TDataSource(this);
    dsTag->setObjectName(QStringLiteral("dsTag"));
    dsTag->SetDataSet(P.Tag());
    Ui::TTablaTagForm& ui = *FUi;
    ui.setupUi(this);
    grpAnyag = ui.grpAnyag;
    grpNyomas = ui.grpNyomas;
    lblGepnev = ui.lblGepnev;
    btnNev = ui.btnNev;
    btnOK = ui.btnOK;
    btnMegsem = ui.btnMegsem;
    btnSugo = ui.btnSugo;
    // the board material picker is not built yet
    btnNev->setEnabled(false);
    btnSugo->setEnabled(false);
    TKtgListaFrame* keret = P.KtgFrameLetrehozas(ui.pnlKtgLista);
    ui.pnlKtgLista->layout()->addWidget(keret);
    keret->show();
    QObject::connect(btnOK, &QPushButton::clicked, this, [this] { OKClick(); });
    QObject::connect(btnMegsem, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    P.LezartValtozott = [this](bool) { Frissites(); };
}

TTablaTagForm::~TTablaTagForm()
{
    // The callback holds this window's address, so it must not outlast the window. The presenter
    // in turn has to live longer than the window.
    FP.LezartValtozott = nullptr;
}

void TTablaTagForm::Frissites()
{
    const bool szerkesztheto = !FP.Lezart();
    grpAnyag->setEnabled(szerkesztheto);
    grpNyomas->setEnabled(szerkesztheto);
    btnOK->setEnabled(szerkesztheto);
    // The cost list can only be switched for a part that already has a positive code.
    if (FP.KtgFrame() && FP.TagKod() > 0)
        FP.KtgFrame()->Setenabled2(FP.TagKod(), szerkesztheto);
    QString nev;
    // The tests run left to right, so Locate is tried only on open data. It moves the machine
    // dataset's cursor, and without a match the label is emptied.
    if (FP.Tag()->Active() && !FP.Tag()->IsEmpty() && FP.Gep()->Active() &&
        FP.Gep()->Locate(QStringLiteral("kod"), FP.Egesz(QStringLiteral("gep"))))
        nev = FP.Gep()->FieldByName(QStringLiteral("nev"))->AsString();
    lblGepnev->setText(nev);
}

void TTablaTagForm::OKClick()
{
    const TagSzerkeszto::TMentesEredmeny e = FP.Mentes();
    const QStringList uzenet = e.Hibak + e.Figyelmeztetesek;
    if (!uzenet.isEmpty())
        frmTervixMsgDialog::TervixShowMessage(uzenet.join(QLatin1Char('\n')));
    if (e.Mentve)
        SetModalResult(mrOk);
}
