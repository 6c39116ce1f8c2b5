/*
 * Edits the stored page size, orientation and copy count of one package label type.
 * CsomagCimkeMeretBeallitas creates the window, has Betoltes fill it and then shows it modally,
 * and that order matters because Betoltes also fixes the type that preview and save work on. Both
 * buttons take their values from Ertekek, but only saving hands them to the settings functions.
 */
#include "dispatch/labels/frmcikkcsomagcimkenyomtbeallitas.h"

#include "dispatch/labels/qrpcikkcsomagcimke.h"
#include "stock/engine/tervixcikkdata.h"

#include <QLineEdit>

#include <memory>

Tfrm_CikkCsomagCimkeNyomtBeallitas::Tfrm_CikkCsomagCimkeNyomtBeallitas(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    SetPosition(poScreenCenter);
    setupUi(this);
    for (TcxSpinEdit* e : {seSzelesseg, seMagassag}) {
        e->SetMinValue(1);
        e->SetMaxValue(2000);
    }
    seDarab->SetMinValue(1);
    seDarab->SetMaxValue(10);
    // The package id is typed in upper case.
    connect(eAzo->LineEdit(), &QLineEdit::textEdited, this, [this](const QString& s) {
        // setText moves the cursor to the end, so its position is put back, and text already in
        // upper case is left alone. setText does not emit textEdited, so this handler does not
        // call itself.
        if (s != s.toUpper()) {
            const int p = eAzo->LineEdit()->cursorPosition();
            eAzo->LineEdit()->setText(s.toUpper());
            eAzo->LineEdit()->setCursorPosition(p);
        }
    });
    connect(btnMegtekint, &QPushButton::clicked, this, [this] { btnMegtekintClick(); });
    connect(btnMentes, &QPushButton::clicked, this, [this] { btnMentesClick(); });
    btnMegsem->SetModalResult(mrCancel);
}

Tfrm_CikkCsomagCimkeNyomtBeallitas::~Tfrm_CikkCsomagCimkeNyomtBeallitas()
{
    BeforeDestruction();
}

void Tfrm_CikkCsomagCimkeNyomtBeallitas::Betoltes(int aTipus)
{
    // The normalised type is kept, so the later preview and save use the same type whose settings
    // are shown here.
    FTipus = QRPCikkCsomagCimke::NormalTipus(aTipus);
    const QRPCikkCsomagCimke::TCimkeBeallitas b = QRPCikkCsomagCimke::CimkeBeallitasOlvasas(FTipus);
    seSzelesseg->SetValue(b.Szelesseg);
    seMagassag->SetValue(b.Magassag);
    cbAllo->setChecked(b.Allo);
    seDarab->SetValue(b.Darabszam);
}

QRPCikkCsomagCimke::TCimkeBeallitas Tfrm_CikkCsomagCimkeNyomtBeallitas::Ertekek() const
{
    QRPCikkCsomagCimke::TCimkeBeallitas b;
    b.Szelesseg = seSzelesseg->Value();
    b.Magassag = seMagassag->Value();
    b.Allo = cbAllo->isChecked();
    b.Darabszam = seDarab->Value();
    b.Betoltve = true;
    return b;
}

void Tfrm_CikkCsomagCimkeNyomtBeallitas::btnMegtekintClick()
{
    TTervixCikkCsomagData cs;
    cs.Megnyitas_Azonositoval(eAzo->Text().trimmed().toUpper(), true);
    cs.Csak_Letezzen();
    QRPCikkCsomagCimke::CsomagCimkeMegtekintesBeallitassal(FTipus, cs.daKod(), Ertekek());
}

void Tfrm_CikkCsomagCimkeNyomtBeallitas::btnMentesClick()
{
    // One snapshot of the fields goes to both calls, so the two receive identical values.
    const QRPCikkCsomagCimke::TCimkeBeallitas b = Ertekek();
    QRPCikkCsomagCimke::CimkeBeallitasBeallitas(FTipus, b);
    QRPCikkCsomagCimke::CimkeBeallitasMentes(b, FTipus);
    SetModalResult(mrOk);
}

namespace frmCikkCsomagCimkeNyomtBeallitas {

void CsomagCimkeMeretBeallitas(int aTipus)
{
    std::unique_ptr<Tfrm_CikkCsomagCimkeNyomtBeallitas> f(CreateForm<Tfrm_CikkCsomagCimkeNyomtBeallitas>(nullptr));
    f->Betoltes(aTipus);
    f->ShowModal();
}

}  // namespace frmCikkCsomagCimkeNyomtBeallitas
