// Closing the voucher of the editor: its head and lines handed as values to
// the engine's save (TervixBizonylatMentes) inside one transaction of the
// editor's. A failure leaves the editor with every line, so the user can
// mend it and close again.

#include "stock/documents/bizonylat.h"

#include "framework/tervixrovid.h"
#include "stock/engine/tervixbizonylatmentes.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcds.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "platform/core/exceptions.h"
#include "platform/db/disablecontrols.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "ui/progress_modal.h"

#include <QDate>

namespace {

using TervixRovid::S;

// The editor's lines as the engine takes them; the cursor is left on the first.
std::vector<TKeszletTetel> Tetel_Ertekek(TDataSet* Bizal)
{
    std::vector<TKeszletTetel> tetelek;
    TDisableControls nezet(Bizal);
    for (Bizal->First(); !Bizal->Eof(); Bizal->Next()) {
        auto b = [Bizal](const char* n) { return Bizal->FieldByName(QString::fromLatin1(n)); };
        TKeszletTetel t;
        t.Cikk_Kod = b("CIKK")->AsInteger();
        t.Mennyiseg = b("MENNYISEG")->AsFloat();
        t.Ertek = b("ERTEK")->AsFloat();
        t.Bontva = b("csomag_bontva")->AsBoolean();
        t.MRRaktar_Kod = b("csomag_mrraktar_kod")->IsNull() ? QString() : b("csomag_mrraktar_kod")->AsString();
        t.HelyKod = b("csomag_helykod")->AsString();
        t.CSK_Kod = b("csk_kod")->AsString();
        t.Kulso_Azo = b("kulso_azo")->AsString();
        t.Csomag_Kod = b("csomag_kod")->AsString();
        tetelek.push_back(t);
    }
    Bizal->First();
    return tetelek;
}

}  // namespace

void TBizonylatForm::Bizonylat_Mentes_Futtatasa(QObject* Sender)
{
    if (auto* w = qobject_cast<Tfrm_Progress_Modal*>(Sender)) {
        w->Statusz(S("Mentés folyamatban..."), true);
        w->SetProgress(1, 1);
        w->repaint();
    }
    Mentett_Bizonylatok.clear();
    Bizonylat_Mentese_Generatorral();
}

bool TBizonylatForm::Vonalkod_Ismetlodes_Ellenorzes()
{
    return TervixBizonylatMentes::Vonalkod_Ismetlodes_Ellenorzes(Tetel_Ertekek(Bizal));
}

void TBizonylatForm::Bizonylat_Mentese_Generatorral()
{
    TervixBizonylatMentes::TBizonylat b;
    b.Fej.Mozgas_Kod = mozgaskod;
    b.Fej.Irany = FIrany;
    b.Fej.Beszerzes = FBeszerzes;
    b.Fej.Partner_Kod = pkod;
    b.Fej.Taskaszam = e_taska->Text();
    b.Fej.KtgHely_Kod = Ktghely_Kod();
    b.Fej.Datum = de_datum->Date();
    b.Fej.Megjegyzes = e_megjegyzes->Text();
    b.Fej.Szallito = e_szallito->Text();
    b.Fej.Szamla = e_szamla->Text();
    b.Fej.Regi_Bizfo_Kod = FRegi_Bizfo_Kod;
    b.Tetelek = Tetel_Ertekek(Bizal);
    const bool generatorral = TervixCommonTools::IsAlabontasosNyomda();

    TervixBizonylatMentes::TMentettBizonylat m;
    try {
        TPgTransaction tr(GlobalPgConnection.data());
        m = TervixBizonylatMentes::Mentes(tr, std::move(b));
        tr.Commit();
    } catch (const EAbort&) {
        // The user was told why: the editor stays as it is.
        FCsendes_Visszautasitas = true;
        return;
    }
    Mentett_Bizonylatok = m.Kodok();
    // The vouchers are committed: what follows never makes them unsaved.
    try {
        m.Utomuveletek();
    } catch (const Exception& e) {
        TervixNaplo::NaplozHiba(S("Bizonylat utóművelet hiba: ") + e.Message());
        frmTervixMsgDialog::TervixErrorMessage(e.Message());
    }
    if (TNyomdaProfil::Aktualis().Csalad1() && (!FTomegesBevetelezes || !generatorral))
        frmTervixMsgDialog::TervixShowMessage(S("A bizonylat száma: ") + m.Szam());
    TervixNaplo::Naploz(S("Tétel halmaz bezárása."));
    Bizal->Close();
}
