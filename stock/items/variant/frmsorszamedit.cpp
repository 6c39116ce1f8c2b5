/*
 * Edits a serial range and its quantity together, keeping last = first + quantity - 1. A change of
 * the first number or the quantity recalculates the last number, and a change of the last number
 * recalculates the quantity. FSzamolas is set while the code itself writes to the boxes, so that
 * these handlers do not set each other off. Sorszam_Szerkesztes fills the form through Beallitas
 * and reads it back only after btnOKClick has accepted the values.
 */
#include "stock/items/variant/frmsorszamedit.h"

#include "framework/frmtervixmsgdialog.h"
#include "platform/core/sysutils.h"
#include "platform/editors/editors.h"

#include <QCheckBox>

#include <cmath>
#include "platform/core/utf8.h"

namespace {

bool Szam64(const QString& s, qint64& v)
{
    return TryStrToInt64(s.trimmed(), v);
}

}  // namespace

namespace frmSorszamEdit {

// On cancel none of the three references is changed. On OK without serial numbers both texts come
// back empty, and the quantity is written only when the caller allowed it to change.
bool Sorszam_Szerkesztes(int& vMennyiseg, bool aMennyisegModosithato, QString& vTol, bool aUresEngedett,
                         QString& vIg)
{
    std::unique_ptr<Tfrm_SorszamEdit, TFormDeleter> f(CreateForm<Tfrm_SorszamEdit>(nullptr));
    f->Beallitas(vMennyiseg, aMennyisegModosithato, vTol, aUresEngedett, vIg);
    if (f->ShowModal() != mrOk)
        return false;
    if (f->chkVanSorszam->isChecked()) {
        // The results of the conversions can be ignored here because btnOKClick lets only readable
        // numbers through. The texts are rewritten from the numbers, so "007" comes back as "7".
        qint64 t = 0, i = 0;
        Szam64(f->eTol->Text(), t);
        Szam64(f->eIg->Text(), i);
        vTol = QString::number(t);
        vIg = QString::number(i);
    } else {
        vTol.clear();
        vIg.clear();
    }
    // The box accepts decimals but the result is an int. Under the default rounding mode halves go
    // to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    if (aMennyisegModosithato)
        vMennyiseg = int(std::nearbyint(f->ceMennyiseg->Value()));
    return true;
}

}  // namespace frmSorszamEdit

Tfrm_SorszamEdit::Tfrm_SorszamEdit(QObject* AOwner)
    : TTervixDevExForm(AOwner)
    
{
    SetPosition(poScreenCenter);
    setupUi(this);
    ceMennyiseg->SetDisplayFormat(L(",0.;-,0."));
    ceMennyiseg->SetDecimalPlaces(4);
    btnMegsem->SetModalResult(mrCancel);
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    connect(chkVanSorszam, &QCheckBox::toggled, this, [this] { VanSorszamValtozas(); });
    eTol->OnEditValueChanged = [this](QObject*) { TolVagyMennyisegValtozas(); };
    ceMennyiseg->OnEditValueChanged = [this](QObject*) { TolVagyMennyisegValtozas(); };
    eIg->OnEditValueChanged = [this](QObject*) { IgValtozas(); };
}

Tfrm_SorszamEdit::~Tfrm_SorszamEdit() = default;

void Tfrm_SorszamEdit::Beallitas(int aMennyiseg, bool aMennyisegModosithato, const QString& aTol,
                                 bool aUresEngedett, const QString& aIg)
{
    // Held for the whole setup: setting the check box and the texts fires the change handlers,
    // which would otherwise recalculate from half-filled boxes.
    FSzamolas = true;
    FEredeti_Mennyiseg = aMennyiseg;
    FMennyMod = aMennyisegModosithato;
    FEngediAzUresSorszamot = aUresEngedett;
    ceMennyiseg->setEnabled(aMennyisegModosithato);
    ceMennyiseg->SetValue(aMennyiseg);
    // One given end is enough to turn the serial numbers on. A text that is not a whole number is
    // not copied into its box.
    const bool van = !aTol.isEmpty() || !aIg.isEmpty();
    chkVanSorszam->setChecked(van);
    eTol->setEnabled(van);
    eIg->setEnabled(van);
    qint64 v = 0;
    if (Szam64(aTol, v))
        eTol->SetText(QString::number(v));
    if (Szam64(aIg, v))
        eIg->SetText(QString::number(v));
    chkVanSorszam->setEnabled(aUresEngedett);
    FSzamolas = false;
}

void Tfrm_SorszamEdit::VanSorszamValtozas()
{
    if (FSzamolas)
        return;
    const bool van = chkVanSorszam->isChecked();
    eTol->setEnabled(van);
    eIg->setEnabled(van);
    if (van) {
        // Turning the numbers on derives the end at once if a first number is already readable.
        TolVagyMennyisegValtozas();
    } else {
        FSzamolas = true;
        eTol->SetText(QString());
        eIg->SetText(QString());
        FSzamolas = false;
    }
}

void Tfrm_SorszamEdit::TolVagyMennyisegValtozas()
{
    if (FSzamolas || !chkVanSorszam->isChecked())
        return;
    qint64 tol = 0;
    if (!Szam64(eTol->Text(), tol))
        return;
    FSzamolas = true;
    // With first number 100 and quantity 25 the last becomes 124. A fraction is cut off, so 25.7
    // gives 124 as well; btnOKClick refuses such a quantity later.
    eIg->SetText(QString::number(tol + qint64(std::trunc(ceMennyiseg->Value())) - 1));
    FSzamolas = false;
}

void Tfrm_SorszamEdit::IgValtozas()
{
    if (FSzamolas || !chkVanSorszam->isChecked())
        return;
    qint64 tol = 0, ig = 0;
    if (!Szam64(eTol->Text(), tol) || !Szam64(eIg->Text(), ig))
        return;
    FSzamolas = true;
    // The range 100 to 124 gives 25. This also writes to a quantity box that is locked for the
    // user, which is why btnOKClick compares the result with the original quantity. An end below
    // the start gives zero or less and is refused there too.
    ceMennyiseg->SetValue(double(ig - tol + 1));
    FSzamolas = false;
}

void Tfrm_SorszamEdit::btnOKClick()
{
    const double menny = ceMennyiseg->Value();
    if (chkVanSorszam->isChecked()) {
        if (std::trunc(menny) != menny) {
            frmTervixMsgDialog::TervixShowMessage(L("Törtszámok és sorszámok nem használhatóak együtt!"));
            return;
        }
        if (eTol->Text().trimmed().isEmpty()) {
            // An empty start counts as 0. The flag keeps the end number as the user typed it, so 0
            // to 24 still has to match a quantity of 25.
            FSzamolas = true;
            eTol->SetText(L("0"));
            FSzamolas = false;
        }
        qint64 tol = 0, ig = 0;
        const bool vanTol = Szam64(eTol->Text(), tol);
        const bool vanIg = Szam64(eIg->Text(), ig);
        // An unreadable end is left to the next check, which has its own message.
        if (!vanTol || tol < 0 || (vanIg && ig < tol)) {
            frmTervixMsgDialog::TervixShowMessage(L("Érvénytelen érték(ek)!"));
            return;
        }
        if (!vanIg) {
            frmTervixMsgDialog::TervixShowMessage(L("Hibás mennyiség!"));
            return;
        }
        if (double(ig - tol + 1) != menny) {
            frmTervixMsgDialog::TervixErrorMessage(L("A mennyiség és a sorszámok nincsenek összhangban!"));
            return;
        }
    } else if (!FEngediAzUresSorszamot) {
        frmTervixMsgDialog::TervixErrorMessage(L("A sorszámok megadása kötelező!"));
        return;
    }
    if (menny <= 0) {
        frmTervixMsgDialog::TervixShowMessage(L("Hibás mennyiség!"));
        return;
    }
    // A locked quantity can still have moved through a change of the last serial number.
    if (!FMennyMod && menny != FEredeti_Mennyiseg) {
        frmTervixMsgDialog::TervixErrorMessage(L("A mennyiség nem módosítható!"));
        return;
    }
    SetModalResult(mrOk);
}
