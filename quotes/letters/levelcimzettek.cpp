/*
 * Gathers the CC recipients of a letter in a dataset handed in by the caller, lets the user edit
 * them in a modal dialog and turns the rows into mail lines. CimzettekFeltoltese seeds the table
 * from the partner, TLevelCimzettForm appends or deletes rows in that same table, and
 * CimzettekListaba reads what is left in it. New rows go through one helper that posts at once, so
 * the table must be open before seeding. The form only points its data source at the dataset and
 * does not own it.
 */
#include "quotes/letters/levelcimzettek.h"

#include "costing/engine/gyekdatamodule.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/szolgaltatasok.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnevdata.h"
#include "framework/tervixpartnerdata.h"
#include "framework/tervixuserdata.h"
#include "framework/tervixutils.h"
#include "partners/partnerracs.h"
#include "platform/core/exceptions.h"
#include "platform/db/dataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/grid/cxgrid.h"

namespace {

void Sor(TDataSet* T, const QString& Nev, const QString& Email, int Kod)
{
    T->Append();
    T->FieldByName(QStringLiteral("nev"))->SetAsString(Nev.left(150));
    T->FieldByName(QStringLiteral("email"))->SetAsString(Email.left(150));
    T->FieldByName(QStringLiteral("kod"))->SetAsInteger(Kod);
    T->Post();
}

// A user other than the logged-on one, with an e-mail address.
bool Masolatot(TTervixUserData* U)
{
    return U && U->Letezik() && U->daKod() != TervixCommonTools::AktUserKod && !U->daEmail().isEmpty();
}

}  // namespace

namespace LevelCimzettek {

void CimzettekFeltoltese(TDataSet* Cimzettek, TTervixPartnerData* Partner, const QString& FoEmail)
{
    if (!Partner || !Partner->Letezik())
        return;
    if (const TField* f = Partner->FindField(QStringLiteral("ajanlatemail"))) {
        const QString cim = f->AsString();
        // The offer address serves as its own name, with code 0. It is left out when it equals the
        // main recipient in any letter case, who would otherwise be listed twice.
        if (!cim.isEmpty() && cim.compare(FoEmail, Qt::CaseInsensitive) != 0)
            Sor(Cimzettek, cim, cim, 0);
    }
    const TAdmRecord& adm = GyekDataModule::AdmParam;
    TTervixUserData* belsos = adm.Belsosiskap && Partner->daBelsos() > 0 ? Partner->dsBelsos() : nullptr;
    if (Masolatot(belsos))
        Sor(Cimzettek, belsos->daNev(), belsos->daEmail(), 0);
    TTervixUserData* kapcs = adm.Kapocsiskap && Partner->daKapcsolttarto() > 0 ? Partner->dsKapcsolttarto() : nullptr;
    // The account manager may be the same user as the internal one. With both switches on and both
    // codes 7, only the row above is added; with Belsosiskap off that row was not made, so equal
    // codes must not block this one.
    if (Masolatot(kapcs) && (!adm.Belsosiskap || kapcs->daKod() != Partner->daBelsos()))
        Sor(Cimzettek, kapcs->daNev(), kapcs->daEmail(), 0);
}

void TovabbiCimzettekMegnyitas(TDataSet* Cimzettek, int PartnerKod)
{
    std::unique_ptr<TLevelCimzettForm, TFormDeleter> f(CreateForm<TLevelCimzettForm>(nullptr));
    f->Beallitas(Cimzettek, PartnerKod);
    f->ShowModal();
}

void CimzettekListaba(TDataSet* Cimzettek, QStringList& Lista)
{
    if (!Cimzettek->Active() || Cimzettek->IsEmpty())
        return;
    for (Cimzettek->First(); !Cimzettek->Eof(); Cimzettek->Next()) {
        const QString email = Cimzettek->FieldByName(QStringLiteral("email"))->AsString();
        bool megvan = false;
        // Lista holds formatted lines, so the address is searched inside them. Lines added by this
        // loop are searched too, which gives two rows with one address a single line.
        for (const QString& s : Lista)
            if (s.contains(email, Qt::CaseInsensitive))
                megvan = true;
        // An empty address is found in any line, but with Lista still empty megvan stays false,
        // hence the separate test.
        if (megvan || email.isEmpty())
            continue;
        Lista << TervixUtils::EmailCimFormazas(Cimzettek->FieldByName(QStringLiteral("nev"))->AsString(), email,
                                               QStringLiteral("CC:"));
    }
}

}  // namespace LevelCimzettek

TLevelCimzettForm::TLevelCimzettForm(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    setupUi(this);
    dsCimzettek = new TDataSource(this);
    dsCimzettek->setObjectName(QStringLiteral("dsCimzettek"));
    tvCimzettek = PartnerRacs::Nezet(cxGrid1, QStringLiteral("tvCimzettek"), dsCimzettek,
                                     {{"colNev", "nev", "Név"}, {"colEmail", "email", "E-mail"}});
    btnBezaras->SetModalResult(mrOk);
    // Exceptions must not escape a slot into Qt's event loop, so they end here: EAbort silently,
    // others as a message.
    const auto gomb = [this](TButton* b, void (TLevelCimzettForm::*m)()) {
        connect(b, &QPushButton::clicked, this, [this, m] {
            try {
                (this->*m)();
            } catch (const EAbort&) {
            } catch (const Exception& e) {
                frmTervixMsgDialog::TervixErrorMessage(e.Message());
            }
        });
    };
    gomb(btnUjSor, &TLevelCimzettForm::UjSorClick);
    gomb(btnTorles, &TLevelCimzettForm::TorlesClick);
}

TLevelCimzettForm::~TLevelCimzettForm() = default;

void TLevelCimzettForm::Beallitas(TDataSet* Cimzettek, int PartnerKod)
{
    FCimzettek = Cimzettek;
    FPartner = PartnerKod;
    dsCimzettek->SetDataSet(Cimzettek);
}

void TLevelCimzettForm::DoShow()
{
    TTervixDevExForm::DoShow();
    // An empty table goes straight to the contact picker; cancelling that adds no row.
    if (FCimzettek && FCimzettek->Active() && FCimzettek->IsEmpty())
        UjSorClick();
}

void TLevelCimzettForm::UjSorClick()
{
    if (!FCimzettek)
        return;
    int nev = 0;
    if (!PartnerSzolgaltatas::KapcsolattartoValasztas(FPartner, nev, QString(), QString()))
        return;
    TTervixNevData* n = TervixCommonTools::GetNevData(nev, true);
    if (n && n->Letezik())
        Sor(FCimzettek, n->daNev(), n->daEmail(), nev);
}

void TLevelCimzettForm::TorlesClick()
{
    if (FCimzettek)
        TervixUtils::SorTorlesKerdessel(FCimzettek);
}
