#include "costing/parts/lapostagform.h"

#include "costing/parts/framektglistak.h"
#include "costing/parts/szitatag.h"
#include "costing/parts/tagszerkesztoalap.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixquery.h"
#include "platform/db/datasource.h"
#include "framework/tervixutils.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "platform/grid/cxgrid.h"
#include "ui_lapostagform.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QLayout>

#include <algorithm>

TLaposTagForm::TLaposTagForm(TagSzerkeszto::TTagSzerkesztoAlap& P, const QString& Felirat,
                             const QStringList& Rejtett, QObject* AOwner)
    : TTervixDevExForm(AOwner), FP(P), FUi(std::make_unique<Ui::TLaposTagForm>())
{
    SetPosition(poScreenCenter);
    dsTag = new TDataSource(this);
    dsTag->setObjectName(QStringLiteral("dsTag"));
    dsTag->SetDataSet(P.Tag());
    Ui::TLaposTagForm& ui = *FUi;
    ui.setupUi(this);
    setWindowTitle(Felirat);
    for (const QString& n : Rejtett)
        if (QWidget* w = findChild<QWidget*>(n))
            w->hide();
    grpAnyag = ui.grpAnyag;
    grpNyomas = ui.grpNyomas;
    lblGepnev = ui.lblGepnev;
    btnNev = ui.btnNev;
    btnOK = ui.btnOK;
    btnMegsem = ui.btnMegsem;
    btnSugo = ui.btnSugo;
    // the editor's material picker, where it has one
    btnNev->setEnabled(bool(P.Leiras().AnyagValasztas));
    QObject::connect(btnNev, &QPushButton::clicked, this, [this] {
        FP.AnyagValasztas(1);
        Frissites();
    });
    btnSugo->setEnabled(false);
    TKtgListaFrame* keret = P.KtgFrameLetrehozas(ui.pnlKtgLista);
    ui.pnlKtgLista->layout()->addWidget(keret);
    keret->show();
    QObject::connect(btnOK, &QPushButton::clicked, this, [this] { OKClick(); });
    QObject::connect(btnMegsem, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    P.LezartValtozott = [this](bool) { Frissites(); };
}

TLaposTagForm::~TLaposTagForm()
{
    FP.LezartValtozott = nullptr;
}

void TLaposTagForm::Frissites()
{
    const bool szerkesztheto = !FP.Lezart();
    grpAnyag->setEnabled(szerkesztheto);
    grpNyomas->setEnabled(szerkesztheto);
    btnOK->setEnabled(szerkesztheto);
    if (FP.KtgFrame() && FP.TagKod() > 0)
        FP.KtgFrame()->Setenabled2(FP.TagKod(), szerkesztheto);
    QString nev;
    if (FP.Tag()->Active() && !FP.Tag()->IsEmpty() && FP.Gep()->Active() &&
        FP.Gep()->Locate(QStringLiteral("kod"), FP.Egesz(QStringLiteral("gep"))))
        nev = FP.Gep()->FieldByName(QStringLiteral("nev"))->AsString();
    lblGepnev->setText(nev);
}

void TLaposTagForm::OKClick()
{
    const TagSzerkeszto::TMentesEredmeny e = FP.Mentes();
    const QStringList uzenet = e.Hibak + e.Figyelmeztetesek;
    if (!uzenet.isEmpty())
        frmTervixMsgDialog::TervixShowMessage(uzenet.join(QLatin1Char('\n')));
    if (e.Mentve)
        SetModalResult(mrOk);
}

namespace {

QStringList Nevek(std::initializer_list<const char*> Mezok)
{
    // the edit and its label of each field
    QStringList r;
    for (const char* m : Mezok) {
        QString n = QString::fromLatin1(m);
        n[0] = n[0].toUpper();
        r << QStringLiteral("ed") + n << QStringLiteral("lbl") + n;
    }
    return r;
}

}  // namespace

TTablaTagForm::TTablaTagForm(TagSzerkeszto::TTagSzerkesztoAlap& P, QObject* AOwner)
    : TLaposTagForm(P, QStringLiteral("Táblás tag"), Nevek({"futo", "papirminimum"}), AOwner)
{
}

TPTagForm::TPTagForm(TagSzerkeszto::TTagSzerkesztoAlap& P, QObject* AOwner)
    : TLaposTagForm(P, QStringLiteral("Plotter tag"), Nevek({"vagas", "szi", "szin1", "szin2", "oldal"}), AOwner)
{
}

TDigitTagForm::TDigitTagForm(TagSzerkeszto::TTagSzerkesztoAlap& P, QObject* AOwner)
    : TLaposTagForm(P, QStringLiteral("Digitális tag"), Nevek({"futo", "papirminimum"}), AOwner)
{
}

TScreenTagForm::TScreenTagForm(TagSzerkeszto::TTagSzerkesztoAlap& P, QObject* AOwner)
    : TLaposTagForm(P, QStringLiteral("Screen tag"),
                    Nevek({"futo", "papirminimum", "papirx", "papiry", "vagas", "szi"}), AOwner)
{
}

TSzitaTagForm::TSzitaTagForm(TagSzerkeszto::TTagSzerkesztoAlap& P, QObject* AOwner)
    : TLaposTagForm(P, QStringLiteral("Szita tag"), Nevek({"futo", "papirminimum"}), AOwner), FSzP(P)
{
    dsSzitatag = new TDataSource(this);
    dsSzitatag->SetDataSet(P.Adat(QStringLiteral("Szitatag")));
    auto* grp = new QGroupBox(QStringLiteral("Szita"), this);
    grp->setObjectName(QStringLiteral("grpSzitatag"));
    auto* sor = new QHBoxLayout(grp);
    grdSzitatag = new TcxGrid(grp);
    TcxGridDBTableView* v = grdSzitatag->CreateView(QStringLiteral("tvSzitatag"));
    v->DataController()->SetDataSource(dsSzitatag);
    v->OptionsView().SetGroupByBox(false);
    for (const auto& [mezo, felirat] : {std::pair{"szin1", "Szín 1"}, std::pair{"szin2", "Szín 2"}, std::pair{"x", "X"},
                                        std::pair{"y", "Y"}, std::pair{"megjegyzes", "Megjegyzés"}}) {
        TcxGridDBColumn* c = v->CreateColumn();
        c->SetFieldName(QString::fromLatin1(mezo));
        c->SetCaption(QString::fromUtf8(felirat));
    }
    sor->addWidget(grdSzitatag, 1);
    auto* gombok = new QVBoxLayout;
    btnUjSor = new TButton(grp);
    btnUjSor->setText(QStringLiteral("Új"));
    btnMasolSor = new TButton(grp);
    btnMasolSor->setText(QStringLiteral("Másol"));
    btnTorolSor = new TButton(grp);
    btnTorolSor->setText(QStringLiteral("Töröl"));
    for (TButton* b : {btnUjSor, btnMasolSor, btnTorolSor})
        gombok->addWidget(b);
    gombok->addStretch();
    sor->addLayout(gombok);
    if (auto* root = qobject_cast<QBoxLayout*>(layout()))
        root->insertWidget(std::max(0, root->count() - 1), grp);
    QObject::connect(btnUjSor, &QPushButton::clicked, this, [this] { UjSorClick(); });
    QObject::connect(btnMasolSor, &QPushButton::clicked, this, [this] { MasolSorClick(); });
    QObject::connect(btnTorolSor, &QPushButton::clicked, this, [this] { TorolSorClick(); });
}

TSzitaTagForm::~TSzitaTagForm()
{
    dsSzitatag->SetDataSet(nullptr);
}

void TSzitaTagForm::UjSorClick()
{
    TTervixQuery* q = FSzP.Adat(QStringLiteral("Szitatag"));
    if (!q->Active() || FSzP.TagKod() <= 0)
        return;
    TPgTransaction tr(GlobalPgConnection.data(), TPgTransactionMode::SavepointIfOpen);
    q->Append();
    SzitaTag::UjSor(FSzP.Tag(), q);
    q->Post();
    tr.Commit();
}

void TSzitaTagForm::MasolSorClick()
{
    TTervixQuery* q = FSzP.Adat(QStringLiteral("Szitatag"));
    if (!q->Active() || q->IsEmpty())
        return;
    TPgTransaction tr(GlobalPgConnection.data(), TPgTransactionMode::SavepointIfOpen);
    q->DupeRekord();
    if (q->State() != dsBrowse)
        q->Post();
    tr.Commit();
}

void TSzitaTagForm::TorolSorClick()
{
    TTervixQuery* q = FSzP.Adat(QStringLiteral("Szitatag"));
    if (!q->Active() || q->IsEmpty())
        return;
    TPgTransaction tr(GlobalPgConnection.data(), TPgTransactionMode::SavepointIfOpen);
    if (TervixUtils::SorTorlesKerdessel(q))
        tr.Commit();
}
