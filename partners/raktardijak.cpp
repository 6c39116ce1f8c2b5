#include "partners/raktardijak.h"

#include "framework/frmtervixmsgdialog.h"
#include "partners/partnerlapok.h"

#include "ui_raktardijak.h"

#include <QLineEdit>

TRaktarDijakForm::TRaktarDijakForm(QObject* AOwner)
    : TTervixDevExForm(AOwner), FUi(std::make_unique<Ui::TRaktarDijakForm>())
{
    Ui::TRaktarDijakForm& ui = *FUi;
    ui.setupUi(this);
    edMozgas = ui.edMozgas;
    edKomissio = ui.edKomissio;
    edNapi = ui.edNapi;
    btnOk = ui.btnOk;
    btnMegsem = ui.btnMegsem;
    btnMegsem->SetModalResult(mrCancel);
    connect(btnOk, &QPushButton::clicked, this, [this] { OkClick(); });
}

TRaktarDijakForm::~TRaktarDijakForm() = default;

void TRaktarDijakForm::OkClick()
{
    const QString hiba = PartnerLapok::RaktarDijHiba({edMozgas->text(), edKomissio->text(), edNapi->text()});
    if (!hiba.isEmpty()) {
        frmTervixMsgDialog::TervixErrorMessage(hiba);
        return;
    }
    SetModalResult(mrOk);
}

namespace PartnerLapok {

bool RaktarDijBekeres(TRaktarDijak& Dijak)
{
    std::unique_ptr<TRaktarDijakForm, TFormDeleter> f(CreateForm<TRaktarDijakForm>(nullptr));
    f->edMozgas->setText(Dijak.Mozgas);
    f->edKomissio->setText(Dijak.Komissio);
    f->edNapi->setText(Dijak.Napi);
    if (f->ShowModal() != mrOk)
        return false;
    Dijak = {f->edMozgas->text(), f->edKomissio->text(), f->edNapi->text()};
    return true;
}

}  // namespace PartnerLapok
