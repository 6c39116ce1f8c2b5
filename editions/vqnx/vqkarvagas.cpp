#include "editions/vqnx/vqkarvagas.h"

#include "costing/editor/meret.h"
#include "costing/editor/setpapir.h"
#include "framework/frmtervixmsgdialog.h"
#include "platform/core/sysutils.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"

#include <cmath>
#include <cstdlib>
#include <memory>

namespace {

double F(TDataSet* Ds, const char* Mezo)
{
    TField* f = Ds && Ds->Active() && !Ds->IsEmpty() ? Ds->FindField(QString::fromLatin1(Mezo)) : nullptr;
    return f ? f->AsFloat() : 0;
}

bool VanSora(TDataSet* Ds) { return Ds && Ds->Active() && !Ds->IsEmpty(); }

}  // namespace

TVQkarvagasForm::TVQkarvagasForm(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    setupUi(this);
    SetBorderStyle(bsDialog);
    for (TcxTextEdit* e : {edIvX, edIvY, edElozoOldal})
        e->SetReadOnly(true);
    seKiad->SetMinValue(0);
    seKiad->SetMaxValue(9999);
    const struct {
        const char* tipp;
        int darab;
    } gombok[] = {{"1:1", 1},  {"1:2", -2}, {"1:3", -3}, {"1:4", 4},   {"1:6", 6},
                  {"1:6", -6}, {"1:8", -8}, {"1:9", 9},  {"1:12", 12}, {"1:16", 16}};
    for (const auto& g : gombok) {
        auto* b = new TButton(grpDarab);
        b->setObjectName(QStringLiteral("btnDarab%1").arg(DarabGombok.size() + 1));
        b->setText(QString::number(std::abs(g.darab)));
        b->setToolTip(QString::fromLatin1(g.tipp));
        darabok->addWidget(b);
        DarabGombok.append(b);
        const int n = g.darab;
        connect(b, &QPushButton::clicked, this, [this, n] { DarabClick(n); });
    }
    connect(btnSzabvany, &QPushButton::clicked, this, [this] { SzabvanyClick(); });
    connect(btnOk, &QPushButton::clicked, this, [this] { OkClick(); });
    btnMegsem->SetModalResult(mrCancel);
}

TVQkarvagasForm::~TVQkarvagasForm() = default;

void TVQkarvagasForm::Betoltes(TDataSet* ATag, TDataSet* AElozo)
{
    FTag = ATag;
    FElozo = AElozo;
    edIvX->SetText(FloatToStr(F(FTag, "papirx")));
    edIvY->SetText(FloatToStr(F(FTag, "papiry")));
    edElozoOldal->SetText(VanSora(FElozo) ? FloatToStr(F(FElozo, "maxoldal")) : QString());
    edVagottX->SetValue(F(FTag, "vagottx"));
    edVagottY->SetValue(F(FTag, "vagotty"));
    seKiad->SetValue(int(std::lround(F(FTag, "vagas"))));
}

void TVQkarvagasForm::DarabClick(int Darab)
{
    double x = 0, y = 0;
    SetPapir::VagottMeretSzamitas(x, y, Darab, F(FTag, "papirx"), F(FTag, "papiry"), false);
    edVagottX->SetValue(x);
    edVagottY->SetValue(y);
    seKiad->SetValue(std::abs(Darab));
}

void TVQkarvagasForm::SzabvanyClick()
{
    double x = 0, y = 0;
    if (!Meret::MeretValasztas(x, y))
        return;
    edVagottX->SetValue(x);
    edVagottY->SetValue(y);
    SetActiveControl(seKiad);
}

void TVQkarvagasForm::OkClick()
{
    const int darab = seKiad->Value();
    if (edVagottX->Value() <= 0 || edVagottY->Value() <= 0 || darab <= 0) {
        frmTervixMsgDialog::TervixErrorMessage(QStringLiteral("Érvénytelen érték!"));
        return;
    }
    const int fel = int(std::lround(F(FElozo, "maxoldal"))) / 2;
    if (fel % darab != 0) {
        frmTervixMsgDialog::TervixErrorMessage(QStringLiteral("A(z) ") + FormatFloat(QStringLiteral(",0"), fel)
                                               + QStringLiteral(" oldalt nem lehet ") + QString::number(darab)
                                               + QStringLiteral(" részre vágni!"));
        return;
    }
    SetModalResult(mrOk);
}

namespace VQkarvagas {

bool VQkarvagasSzerkesztes(TDataSet* ATag, TDataSet* AElozo)
{
    std::unique_ptr<TVQkarvagasForm> f(CreateForm<TVQkarvagasForm>(nullptr));
    f->Betoltes(ATag, AElozo);
    if (f->ShowModal() != mrOk)
        return false;
    const int vagas = f->seKiad->Value();
    ATag->FieldByName(QStringLiteral("vagottx"))->SetAsFloat(f->edVagottX->Value());
    ATag->FieldByName(QStringLiteral("vagotty"))->SetAsFloat(f->edVagottY->Value());
    ATag->FieldByName(QStringLiteral("vagas"))->SetAsFloat(vagas);
    if (VanSora(AElozo))
        ATag->FieldByName(QStringLiteral("maxoldal"))
            ->SetAsFloat(std::round(AElozo->FieldByName(QStringLiteral("maxoldal"))->AsFloat() / vagas));
    return true;
}

}  // namespace VQkarvagas
