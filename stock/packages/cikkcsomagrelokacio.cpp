/*
 * Finds a package by its identifier, shows its article and store, and lets the user put it on or
 * take it off the putaway and retrieval lists of the high-bay warehouse. Csomag_Betoltes is the
 * hub: it fills FCSD and decides which buttons may be pressed, and the button handlers take the
 * package code from FCSD. After a successful change a handler sets FValtozott and loads the
 * package again, so the buttons match the new state. The list work goes through the service
 * functions of MagasRaktar(), which may be unset and are tested before each call. Removal from a
 * list can also be called without the form.
 */
#include "stock/packages/cikkcsomagrelokacio.h"

#include "stock/engine/tervixcikkdata.h"
#include "stock/engine/tervixcsomagkodok.h"
#include "stock/engine/tervixcsomagoperator.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "platform/core/datetime.h"
#include "platform/core/exceptions.h"
#include "platform/db/datasource.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "platform/editors/editors.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include "platform/core/utf8.h"

namespace {

// Passed as the element argument in every call to the high-bay list services here.
constexpr int CsomagElem = 1;

// Shared by both removals; aBetarolasi picks the service and the log text. An unset service and a
// refusal end in the same exception, raised before the package's location is touched.
void Listarol_Torles(int aCsomag_Kod, bool aBetarolasi)
{
    using namespace TervixBizonylatGenerator;
    TervixNaplo::Naploz(aBetarolasi ? L("Csomag törlése a betárolási listából.")
                                    : L("Csomag törlése a kitárolási listából."));
    TMagasRaktarSzolgaltatasok& mr = MagasRaktar();
    const auto& torles = aBetarolasi ? mr.mrCsomagBetarolasiListabolTorol : mr.mrCsomagKitarolasiListabolTorol;
    if (!torles || !torles(CsomagElem, aCsomag_Kod, L("Felhasználói igény.")))
        throw Exception(L("A csomagot nem sikerült törölni a listból!"));
    // The list entry is already gone here, so a failure below is logged and passed on to the
    // caller but does not put the entry back.
    try {
        TPgTransaction tr(GlobalPgConnection);
        TervixNaplo::Naploz(L("Helykód beállítása."));
        TTervixCsomagOperator op;
        op.SetCsomagKod(aCsomag_Kod);
        // Store 0 and an empty location code clear the place of the package; the commit is reached
        // only if this did not raise.
        op.Csomag_Mozgatas(0, QString(), true, false);
        TervixNaplo::Naploz(L("Tranzakció zárása."));
        tr.Commit();
    } catch (const Exception& e) {
        TervixNaplo::NaplozHiba(L("Eltávolítási hiba: ") + e.Message());
        throw;
    }
    TervixNaplo::Naploz(L("A csomag törlése kész."));
}

}  // namespace

namespace CikkCsomagRelokacio {

// The result comes from FValtozott and not from the way the window was closed, so a change
// followed by Cancel still returns true.
bool CikkCsomag_Relokacio(const QString& aCsomag_Azonosito)
{
    std::unique_ptr<Tfrm_CikkCsomagRelokacio, TFormDeleter> f(CreateForm<Tfrm_CikkCsomagRelokacio>(nullptr));
    f->e_csomag->SetText(aCsomag_Azonosito.trimmed());
    f->ShowModal();
    return f->FValtozott;
}

void Kitarolasi_Listarol_Torles(int aCsomag_Kod)
{
    Listarol_Torles(aCsomag_Kod, false);
}

void Betarolasi_Listarol_Torles(int aCsomag_Kod)
{
    Listarol_Torles(aCsomag_Kod, true);
}

}  // namespace CikkCsomagRelokacio

// FCSD and dsCSD are children of the form and are freed with it. Loading is not started here,
// because the caller fills e_csomag only after construction.
Tfrm_CikkCsomagRelokacio::Tfrm_CikkCsomagRelokacio(QObject* AOwner)
    : TTervixDevExForm(AOwner)
    
{
    SetPosition(poScreenCenter);
    FCSD = new TTervixCikkCsomagData(this);
    dsCSD = new TDataSource(this);
    dsCSD->setObjectName(L("dsCSD"));
    dsCSD->SetDataSet(FCSD);
    setupUi(this);
    b_megsem->SetModalResult(mrCancel);
    e_helykod->SetReadOnly(true);
    e_csomag->OnKeyDown = [this](QObject*, int& Key, Qt::KeyboardModifiers) {
        if (Key == Qt::Key_Return || Key == Qt::Key_Enter)
            Csomag_Betoltes();
    };
    connect(b_betarolas, &QPushButton::clicked, this, [this] { BetarolasClick(); });
    connect(b_kitarolas, &QPushButton::clicked, this, [this] { KitarolasClick(); });
    connect(b_betarolasi_torles, &QPushButton::clicked, this, [this] { ListarolTorlesClick(b_betarolasi_torles); });
    connect(b_kitarolasi_torles, &QPushButton::clicked, this, [this] { ListarolTorlesClick(b_kitarolasi_torles); });
}

Tfrm_CikkCsomagRelokacio::~Tfrm_CikkCsomagRelokacio() = default;

// Loads the package given by the caller at the first activation, when the window is already up and
// an error box has a parent to appear over.
bool Tfrm_CikkCsomagRelokacio::event(QEvent* e)
{
    const bool r = TTervixDevExForm::event(e);
    if (e->type() == QEvent::WindowActivate && !FSokadik) {
        // Set before loading: the error box of Csomag_Betoltes takes the focus, and closing it
        // activates this window again, which would otherwise start a second load.
        FSokadik = true;
        Csomag_Betoltes();
    }
    return r;
}

// Everything is cleared and disabled first, so an early return for an empty or unknown identifier
// leaves no button that could act on the previous package.
bool Tfrm_CikkCsomagRelokacio::Csomag_Betoltes()
{
    l_cikk_info->clear();
    l_raktar->clear();
    FRaktar_Kod = 0;
    FCSD->Close();
    e_helykod->setEnabled(false);
    for (TButton* b : {b_betarolas, b_kitarolas, b_betarolasi_torles, b_kitarolasi_torles})
        b->setEnabled(false);
    const QString azo = e_csomag->Text().trimmed();
    if (azo.isEmpty())
        return false;
    if (!FCSD->Megnyitas_Azonositoval(azo, true)) {
        frmTervixMsgDialog::TervixErrorMessage(L("Nem létező csomag!"));
        return false;
    }
    FRaktar_Kod = FCSD->daMRRaktar_Kod();
    QVariant nev;
    TervixQuery::GetSQLValue(L("select nev from mrraktar where kod = :kod"), {L("kod")}, {FRaktar_Kod}, L("nev"), nev);
    l_raktar->setText(nev.toString());
    TTervixCCSIRekord ccsi;
    TervixCikkData::CCSI_Rekord_Kitoltese(FCSD->daCikk_Kod(), false, true, ccsi);
    l_cikk_info->setText(L("Cikkszám: ") + L("\"") + ccsi.CikkSzam + L("\"") + L(" Megnevezés: ") + ccsi.Nev);
    const int kod = FCSD->daKod();
    TervixBizonylatGenerator::TMagasRaktarSzolgaltatasok& mr = TervixBizonylatGenerator::MagasRaktar();
    // An unset service counts as "not on the list", which keeps the matching removal button
    // disabled.
    const bool p = mr.mrCsomagBetarolasiListanVan && mr.mrCsomagBetarolasiListanVan(CsomagElem, kod);
    bool r = false;
    if (mr.mrCsomagKitarolasiListanVan) {
        // The retrieval query needs a transaction of its own; the block ends it before the buttons
        // are set.
        TPgTransaction tr(GlobalPgConnection.data());
        r = mr.mrCsomagKitarolasiListanVan(tr, CsomagElem, kod);
        tr.Commit();
    }
    // Putaway and retrieval depend on the store type alone, the two removals on list membership
    // alone. A package in a manual store and on neither list gets the location field and putaway;
    // in an automated store it gets retrieval, and the location field stays disabled.
    const bool a = TervixCikkData::Automata_MRRaktar(FRaktar_Kod);
    e_helykod->setEnabled(!p && !r && !a);
    b_betarolas->setEnabled(!a);
    b_kitarolas->setEnabled(a);
    b_betarolasi_torles->setEnabled(p);
    b_kitarolasi_torles->setEnabled(r);
    return true;
}

// The package is read again by its code before the check, since it may have been moved after it
// was loaded on the form. The result of Csak_Kezi_Raktarban_Lehet is not used, so a refusal can
// stop the putaway only as an exception, which the handler shows. When the service is unset or
// returns false, no message appears and FValtozott keeps its value.
void Tfrm_CikkCsomagRelokacio::BetarolasClick()
{
    try {
        const int kod = FCSD->daKod();
        FCSD->Megnyitas_Koddal2(kod, true);
        FCSD->Csak_Kezi_Raktarban_Lehet(true);
        TervixBizonylatGenerator::TMagasRaktarSzolgaltatasok& mr = TervixBizonylatGenerator::MagasRaktar();
        if (mr.mrCsomagBetarolasiListahozAd
            && mr.mrCsomagBetarolasiListahozAd(CsomagElem, {QString::number(kod)}, this, QString(), false, 0, false)) {
            frmTervixMsgDialog::TervixShowMessage(L("A csomag sikeresen bekerült a tárolási listába!"));
            FValtozott = true;
            Csomag_Betoltes();
        }
    } catch (const Exception& e) {
        frmTervixMsgDialog::TervixErrorMessage(e.Message());
    }
}

void Tfrm_CikkCsomagRelokacio::KitarolasClick()
{
    try {
        const int kod = FCSD->daKod();
        FCSD->Megnyitas_Koddal2(kod, true);
        TervixBizonylatGenerator::TMagasRaktarSzolgaltatasok& mr = TervixBizonylatGenerator::MagasRaktar();
        bool listan = false;
        // The transaction is confined to this block, so none stays open while the message box
        // below waits for the user.
        if (mr.mrCsomagKitarolasiListahozAd) {
            TPgTransaction tr(GlobalPgConnection.data());
            listan = mr.mrCsomagKitarolasiListahozAd(tr, CsomagElem, kod, false, 0, Now());
            tr.Commit();
        }
        if (listan) {
            frmTervixMsgDialog::TervixShowMessage(L("A csomagot hozzáadtuk a kitárolási listához!"));
            FValtozott = true;
            Csomag_Betoltes();
        }
    } catch (const Exception& e) {
        frmTervixMsgDialog::TervixErrorMessage(e.Message());
    }
}

// Serves both removal buttons: the sender decides the list, and any sender other than
// b_betarolasi_torles means the retrieval list. The success message, FValtozott and the reload are
// skipped when the removal raises.
void Tfrm_CikkCsomagRelokacio::ListarolTorlesClick(QObject* Sender)
{
    try {
        const int kod = FCSD->daKod();
        if (Sender == b_betarolasi_torles)
            CikkCsomagRelokacio::Betarolasi_Listarol_Torles(kod);
        else
            CikkCsomagRelokacio::Kitarolasi_Listarol_Torles(kod);
        frmTervixMsgDialog::TervixShowMessage(L("Sikeresen törölve a listáról!"));
        FValtozott = true;
        Csomag_Betoltes();
    } catch (const Exception& e) {
        frmTervixMsgDialog::TervixErrorMessage(e.Message());
    }
}
