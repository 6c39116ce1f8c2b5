/*
 * Lets a touch screen drive an already open pallet editor, which holds the values and does the
 * calculation. A wheel change goes into the editor's row or spin box, the editor recalculates
 * where the scheme is affected, and Masolas copies the results back. Csatolas has to run before a
 * wheel or print button is used, because their handlers reach the editor through FSz.
 */
#include "dispatch/pallets/vlupraklapcimkeform.h"

#include "dispatch/pallets/ujraklapcimkeform.h"
#include "framework/tervixquery.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/editors/editors.h"

#include "platform/core/utf8.h"
#include <memory>

TVlup_RaklapcimkeForm::TVlup_RaklapcimkeForm(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    SetPosition(poScreenCenter);
    setupUi(this);
    connect(wpAlap, &TSzamkerek::Valtozott, this, [this](int v) { SemaMezo("alap", v); });
    connect(wpSor, &TSzamkerek::Valtozott, this, [this](int v) { SemaMezo("raklapsor", v); });
    connect(wpdarab, &TSzamkerek::Valtozott, this, [this](int v) { SemaMezo("koteg", v); });
    connect(wpRaklapra, &TSzamkerek::Valtozott, this, [this](int v) {
        FSz->sePalettaraDB->setValue(v);
        FSz->SetRaklap();
        Masolas();
    });
    // The quantity to print does not alter the scheme, so only the total is refreshed, after the
    // editor has the new value. A figure above the editor's maximum is turned back to that
    // maximum.
    connect(wpNyomtatni, &TSzamkerek::Valtozott, this, [this](int v) {
        if (v > FSz->seEgeszDB->maximum()) {
            wpNyomtatni->SetValue(FSz->seEgeszDB->maximum());
            return;
        }
        FSz->seEgeszDB->setValue(v);
        lblEgeszOssz->setText(L("Összesen: ") + FSz->ceEgeszraklapon->text());
    });
    // The row is posted here because no SetRaklap call follows to do it.
    connect(wpPaletta, &TSzovegkerek::Valtozott, this, [this](int Kod) {
        FSz->udDiszpo->Edit();
        FSz->udDiszpo->FieldByName(QStringLiteral("raklapfo"))->SetAsInteger(Kod);
        FSz->udDiszpo->Post();
    });
    connect(btnEgeszNyomtat, &QPushButton::clicked, this, [this] {
        FSz->EgeszLetrehozas(true);
        Masolas();
    });
    connect(btnReszNyomtat, &QPushButton::clicked, this, [this] {
        FSz->RestLetrehozas(true);
        Masolas();
    });
    connect(btnBezaras, &QPushButton::clicked, this, [this] { close(); });
}

TVlup_RaklapcimkeForm::~TVlup_RaklapcimkeForm()
{
    BeforeDestruction();
}

// The templates go into the wheel before Masolas, which selects the row's raklapfo among them by
// code. The scheme wheels take their enabled state once, here; the two print buttons take theirs
// at each copy.
void TVlup_RaklapcimkeForm::Csatolas(TUjRaklapcimkeForm* Szerkeszto)
{
    FSz = Szerkeszto;
    QList<QPair<int, QString>> elemek;
    TDataSet* s = FSz->Sablonok;
    for (s->First(); !s->Eof(); s->Next())
        elemek.append(
            {s->FieldByName(QStringLiteral("kod"))->AsInteger(), s->FieldByName(QStringLiteral("nev"))->AsString()});
    wpPaletta->SetElemek(elemek);
    Masolas();
    wpAlap->setEnabled(FSz->seAlapDB->isEnabled());
    wpSor->setEnabled(FSz->seMaxSorDB->isEnabled());
    wpdarab->setEnabled(FSz->seCsomagdarabDB->isEnabled());
}

void TVlup_RaklapcimkeForm::Masolas()
{
    auto mezo = [this](const char* m) { return FSz->udDiszpo->FieldByName(QString::fromLatin1(m)); };
    wpAlap->SetValue(mezo("alap")->AsInteger());
    wpSor->SetValue(mezo("raklapsor")->AsInteger());
    wpdarab->SetValue(mezo("koteg")->AsInteger());
    wpRaklapra->SetValue(FSz->sePalettaraDB->value());
    wpNyomtatni->SetValue(FSz->seEgeszDB->value());
    lblEgeszLeiras->setText(FSz->teEgeszLeiras->text());
    lblReszLeiras->setText(FSz->teTortleiras->text());
    lblEgeszOssz->setText(L("Összesen: ") + FSz->ceEgeszraklapon->text());
    btnEgeszNyomtat->setEnabled(FSz->btnEgeszNyomtat->isEnabled());
    btnReszNyomtat->setEnabled(FSz->btnReszNyomtat->isEnabled());
    // isVisibleTo asks whether the button would show if the editor did; isVisible would be false
    // while the editor is hidden.
    btnEgeszNyomtat->setVisible(FSz->btnEgeszNyomtat->isVisibleTo(FSz));
    btnReszNyomtat->setVisible(FSz->btnReszNyomtat->isVisibleTo(FSz));
    wpPaletta->SetKod(mezo("raklapfo")->AsInteger());
}

// Leaves the row in edit state for SetRaklap, which posts it before calculating; the copy comes
// last so that the wheels show the results.
void TVlup_RaklapcimkeForm::SemaMezo(const char* Mezo, int Ertek)
{
    FSz->udDiszpo->Edit();
    FSz->udDiszpo->FieldByName(QString::fromLatin1(Mezo))->SetAsInteger(Ertek);
    FSz->SetRaklap();
    Masolas();
}

namespace UjRaklapcimke {

void ErintokepernyosRaklapcimke(TUjRaklapcimkeForm* Szerkeszto)
{
    // The window is freed on return, while the editor is only borrowed and must outlive the modal
    // loop.
    std::unique_ptr<TVlup_RaklapcimkeForm> f(CreateForm<TVlup_RaklapcimkeForm>(nullptr));
    f->Csatolas(Szerkeszto);
    f->ShowModal();
}

}  // namespace UjRaklapcimke
