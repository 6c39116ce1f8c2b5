/*
 * Checks one invoice of the active company and then submits it or records it as not to be
 * reported. NAVSzamlaFeladasMegjelenitese puts the number into the form, runs Ellenorzes once
 * before the form is visible, and turns the modal result into its bool. Ellenorzes loads the
 * header and item rows, has them judged, and leaves the outcome in FSzamla_Kod, FKapcsoltszamla,
 * FFeladando, FHiba and FIndok. btnFeladasClick runs the same check again and works from those
 * fields, so they must never be used before a check has succeeded.
 */
#include "invoicing/lists/navszamlafeladas.h"

#include "framework/dmskin.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "invoicing/data/szdata.h"
#include "invoicing/nav/nav2018.h"
#include "invoicing/nav/navfeladas.h"
#include "invoicing/nav/tervixnav2018.h"
#include "platform/core/exceptions.h"
#include "platform/db/fields.h"
#include "platform/editors/dbcheckbox.h"
#include "platform/editors/editors.h"
#include "platform/gui/styles.h"

#include <QApplication>
#include <QCheckBox>
#include <QPalette>

#include <memory>

namespace {

using TervixRovid::CRLF;

// Turns the memo's colour code into a colour of the current skin. With another code, no skin data
// or no style of that name, it falls back to the palette's button colour, so the result box always
// gets a usable colour.
QColor MemoSzin(Tervix_NAV_2018::TNAVMemoSzin Szin)
{
    const char* stilus = Szin == Tervix_NAV_2018::TNAVMemoSzin::Piros     ? "stylePiros"
                         : Szin == Tervix_NAV_2018::TNAVMemoSzin::Narancs ? "styleNarancs"
                         : Szin == Tervix_NAV_2018::TNAVMemoSzin::Zold    ? "styleZold"
                                                                          : nullptr;
    if (stilus && dmSkin::GlobalSkinData())
        if (TStyle* s = dmSkin::GlobalSkinData()->GetStyleByName(QString::fromLatin1(stilus)))
            return s->Color;
    return QApplication::palette().color(QPalette::Button);
}

}  // namespace

namespace NAV_Szamla_Feladas {

bool NAVSzamlaFeladasMegjelenitese(const QString& Szamlaszam, const QString& Verzio)
{
    Q_UNUSED(Verzio);
    std::unique_ptr<Tfrm_NAV_Szamla_Feladas, TFormDeleter> f(CreateForm<Tfrm_NAV_Szamla_Feladas>(nullptr));
    f->eSzamlaszam->SetText(Szamlaszam);
    // Must come before ShowModal: it fills the result box, the hint and the fields that the
    // buttons rely on. It is the one call that also tests the linked invoice.
    f->Ellenorzes(true);
    return f->ShowModal() == mrOk;
}

}  // namespace NAV_Szamla_Feladas

Tfrm_NAV_Szamla_Feladas::Tfrm_NAV_Szamla_Feladas(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    setupUi(this);
    eSzamlaszam->SetReadOnly(true);
    mEredmeny->SetReadOnly(true);
    lblFigyelem->setVisible(false);
    chbMindenkeppen->setVisible(false);
    chbRegiVerzio->setVisible(false);
    connect(btnEllenorzes, &QPushButton::clicked, this, [this] { Ellenorzes(false); });
    connect(chbMindenkeppen->CheckBox(), &QCheckBox::clicked, this, [this] { Ellenorzes(false); });
    connect(btnFeladas, &QPushButton::clicked, this, [this] { btnFeladasClick(); });
    connect(btnSugo, &QPushButton::clicked, this, [] { Tervix_NAV_2018::NAVSugoMegnyitas(); });
    // Closing this way gives mrCancel, so the caller gets false and knows that nothing was
    // submitted from here.
    btnBezaras->SetModalResult(mrCancel);
}

void Tfrm_NAV_Szamla_Feladas::Ellenorzes(bool KapcsoltTeszt)
{
    // Reset first, so a check that throws halfway leaves no decision of an earlier run behind.
    FFeladando = FHiba = false;
    FIndok.clear();
    std::unique_ptr<TTervixQuery> fej(CreateTervixQuery(
        nullptr, QStringLiteral("select szamfo.*, szamfo.cim as utca from szamfo where szamlaszam = :szam and cegkod = :ceg")));
    // The number is trimmed and searched within the active company only; the same number in
    // another company does not count as found.
    fej->ParamByName(QStringLiteral("szam"))->SetAsString(eSzamlaszam->Text().trimmed());
    fej->ParamByName(QStringLiteral("ceg"))->SetAsInteger(SzData::AktivCeg());
    fej->Open();
    if (fej->IsEmpty())
        throw Exception(QStringLiteral("Nem létező számla!"));
    FSzamla_Kod = fej->FieldByName(QStringLiteral("kod"))->AsInteger();
    FKapcsoltszamla = fej->FieldByName(QStringLiteral("kapcsoltszamla"))->AsString().trimmed();
    // The items are read by the header's kod, not by the invoice number. Both queries have to stay
    // open until the check below has used them.
    std::unique_ptr<TTervixQuery> tetelek(
        CreateTervixQuery(nullptr, QStringLiteral("select * from szamal where kod = :kod order by id")));
    tetelek->ParamByName(QStringLiteral("kod"))->SetAsInteger(FSzamla_Kod);
    tetelek->Open();

    Tervix_NAV_2018::TNAVMemo memo;
    QString partnerHiba, hibak, tipp;
    bool jelzo = false;
    Tervix_NAV_2018::PartnerNAVEllenorzes(true, fej.get(), tetelek.get(), partnerHiba, FFeladando, hibak, jelzo, FIndok,
                                          true, &memo, tipp);
    // Either text is enough to block the submission: a partner error alone sets FHiba even when
    // hibak is empty.
    FHiba = !hibak.isEmpty() || !partnerHiba.isEmpty();
    mEredmeny->SetText(memo.Szoveg);
    mEredmeny->SetStyleColor(MemoSzin(memo.Szin));
    lblFigyelem->setText(tipp);
    lblFigyelem->setVisible(!tipp.isEmpty());

    // Runs last and only on request. A header without a linked number, or with blanks only, skips
    // it. If the linked number has no row in the active company, the exception leaves the function
    // and the form is not opened.
    if (KapcsoltTeszt && !FKapcsoltszamla.isEmpty()) {
        std::unique_ptr<TTervixQuery> k(CreateTervixQuery(
            nullptr, QStringLiteral("select count(*) as db from szamfo where szamlaszam = :szam and cegkod = :ceg")));
        k->ParamByName(QStringLiteral("szam"))->SetAsString(FKapcsoltszamla);
        k->ParamByName(QStringLiteral("ceg"))->SetAsInteger(SzData::AktivCeg());
        k->Open();
        if (k->FieldByName(QStringLiteral("db"))->AsInteger() == 0)
            throw Exception(QStringLiteral("Nem létező kapcsolt számla (\"") + FKapcsoltszamla + QStringLiteral("\")!"));
    }
}

void Tfrm_NAV_Szamla_Feladas::btnFeladasClick()
{
    const QString verzio = chbRegiVerzio->Checked() ? QStringLiteral("2.0") : NAV_2018::NAVVerzio();
    // The data may have changed while the form was open, so the decision is made afresh here. If
    // the check throws, nothing below runs.
    Ellenorzes(false);
    if (FHiba) {
        frmTervixMsgDialog::TervixErrorMessage(QStringLiteral("A feladás hibák miatt nem lehetséges!"));
        return;
    }
    // Both outcomes go on to the same call below; FFeladando only changes the wording here and the
    // value handed over there.
    if (!frmTervixMsgDialog::TervixQuestion(
            QStringLiteral("Valóban megpróbálja az adott számlát ")
                + (FFeladando ? QStringLiteral("feladni a NAV rendszerébe")
                              : QStringLiteral("bejegyezni \"nem feladandónak\""))
                + QStringLiteral("?"),
            -1, nullptr, false, 48))
        return;
    // Written after the first confirmation. A start entry without the closing "Feladás vége."
    // means that the second question was refused or the submission threw.
    TervixNaplo::Naploz(QStringLiteral("Számla feladás/bejegyzés."));
    bool hivatkozott = true;
    // The order of the conditions matters: without a linked invoice neither the lookup nor the
    // question takes place, and with one already sent in the user is not asked.
    if (!FKapcsoltszamla.isEmpty() && !Tervix_NAV_2018::NAVKapcsoltSzamlaBekuldve(FKapcsoltszamla, false)
        && !frmTervixMsgDialog::TervixQuestion(
            QStringLiteral("A számla által hivatkozott kapcsolt számla még nincs beküldve v. feldolgozva a NAV által.")
            + CRLF + QStringLiteral("Ennek ellenére beküldi?")))
        return;
    const bool teszt = Tervix_NAV_2018::NAVTesztMod(false);
    Tervix_NAV_2018::NAVOnlineSzamlaFeladas(false, FSzamla_Kod, FFeladando, FIndok, hivatkozott, true, teszt, verzio,
                                            false);
    TervixNaplo::Naploz(QStringLiteral("Feladás vége."));
    // Reached only when the submission call has returned, so the caller sees true, and refreshes
    // its lists, only then.
    SetModalResult(mrOk);
}
