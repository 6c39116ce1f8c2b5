/*
 * Edits an article range text in a modal window and hands it back on OK. The opening function
 * fills the form and btnOKClick lets the window close once the text is acceptable; on cancel the
 * caller's string stays as it was.
 */
#include "stock/items/charges/frmcikktartszerkeszto.h"

#include "base/kxrangeparser.h"
#include "framework/frmtervixmsgdialog.h"
#include "stock/items/valuation/halmozo.h"

#include <QApplication>
#include <QLineEdit>

using frmTervixMsgDialog::TervixErrorMessage;

Tfrm_CikkTartSzerkeszto::Tfrm_CikkTartSzerkeszto(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    setupUi(this);
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    connect(btnMegsem, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
}

Tfrm_CikkTartSzerkeszto::~Tfrm_CikkTartSzerkeszto() = default;

void Tfrm_CikkTartSzerkeszto::btnOKClick()
{
    const QString t = edTartomany->text().trimmed();
    edTartomany->setText(t);
    if (t.isEmpty() && !FLehetUres)
        return;
    // An allowed empty text skips the parser.
    if (!t.isEmpty()) {
        TKXRange r;
        QString hiba;
        // The parsed range is not kept: an empty error text is what counts as success, and the
        // caller receives the text itself.
        Halmozo::CikkTartomanyFeldolgozas(t, r, hiba);
        if (!hiba.isEmpty()) {
            TervixErrorMessage(hiba);
            return;
        }
    }
    SetModalResult(mrOk);
}

namespace CikkTartSzerkeszto {

bool CikkTartomany_Szerkesztes(const QString& Cim, bool LehetUres, QString& Tartomany)
{
    std::unique_ptr<Tfrm_CikkTartSzerkeszto> f(CreateForm<Tfrm_CikkTartSzerkeszto>(qApp));
    f->SetCaption(Cim);
    f->FLehetUres = LehetUres;
    f->edTartomany->setText(Tartomany.trimmed());
    if (f->ShowModal() != mrOk)
        return false;
    Tartomany = f->edTartomany->text().trimmed();
    return true;
}

}  // namespace CikkTartSzerkeszto
