/*
 * Asks for three fees in a modal dialog and hands them back as text, after
 * PartnerLapok::RaktarDijHiba has found no error in them.
 */
#include "partners/raktardijak.h"

#include "framework/frmtervixmsgdialog.h"
#include "partners/partnerlapok.h"

#include <QLineEdit>

TRaktarDijakForm::TRaktarDijakForm(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    setupUi(this);
    btnMegsem->SetModalResult(mrCancel);
    // Unlike btnMegsem, btnOk has no modal result of its own, so bad input keeps the window open.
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
    // Reached on OK only; a cancelled dialog leaves Dijak unchanged.
    Dijak = {f->edMozgas->text(), f->edKomissio->text(), f->edNapi->text()};
    return true;
}

}  // namespace PartnerLapok
