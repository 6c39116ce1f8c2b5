/*
 * Connects the accounting functions to the rest of the program at start-up. Two steps, PENZTAR and
 * KONYVELES, are registered to run in a transaction for a saved invoice, and the editors, lists,
 * voucher printing and partner posting are put into hook variables. Nothing is opened or posted by
 * the registration itself; the lambdas do their work when they are called. A step reports success
 * by returning and failure by throwing.
 */
#include "invoicing/accounting/accountinginit.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "hooks/interfaceshooks.h"
#include "hooks/invoicinghooks.h"
#include "invoicing/accounting/afakodlista.h"
#include "invoicing/accounting/octx_tablak.h"
#include "invoicing/accounting/penztarbizonylat.h"
#include "invoicing/accounting/penztarnyomtatas.h"
#include "invoicing/accounting/sajatbank.h"
#include "invoicing/accounting/szamlist.h"
#include "invoicing/accounting/taskajogcim.h"
#include "invoicing/accounting/tempszamal.h"
#include "invoicing/accounting/tervixapi_novitax.h"
#include "invoicing/ujszamla.h"
#include "invoicing/sztaska.h"
#include "invoicing/data/tervixszamladata.h"
#include "invoicing/registers/vtszform.h"
#include "invoicing/szamlamentes.h"
#include "platform/core/exceptions.h"
#include "platform/core/sysutils.h"
#include "platform/db/pgconnection.h"

namespace AccountingInit {

void Initialization()
{
    TervixAPI_Novitax::Initialization();
    // The receipt of a forint cash invoice, on the user's yes; written in
    // the step's transaction, so the voucher and the done mark commit together.
    TervixSzamlaMentes::RegisztralTranzakcioban(QStringLiteral("PENZTAR"), [](TPgTransaction& Tr, int Kod) {
        // An invoice that no longer exists, or a "no" to the question, ends the step as done,
        // without a voucher.
        TTervixKimenoSzamlaData sz;
        sz.Megnyitas(Kod);
        if (!sz.Letezik())
            return;
        if (!frmTervixMsgDialog::TervixQuestion(
                TervixCommonTools::CrossTrans(QStringLiteral("Készít a számlához bevételi bizonylatot?"))))
            return;
        const int kod =
            SzTaska::PenztarbizonylatSzamlabol(Tr, 1, sz.daSzamlaszam(), sz.daPartner(), QString(), Now(), sz.daBrutto());
        // The hook is set further down in this function but read only when the step runs, so the
        // order of registration does not matter; without a hook the voucher is made but not
        // printed.
        if (SzTaska::PenztarBizonylatNyomtatasProc)
            SzTaska::PenztarBizonylatNyomtatasProc(kod, true);
    });
    // The saved invoice and its partner to the accounting package's
    // interface tables; a failed posting stays queued, one already posted
    // is done.
    TervixSzamlaMentes::RegisztralTranzakcioban(QStringLiteral("KONYVELES"), [](TPgTransaction& Tr, int Kod) {
        TervixNaplo::Naploz(QStringLiteral("Kimenő számla feladása."));
        TOctx_Feladas f;
        // The codes are loaded before either posting uses them.
        f.KodokBetoltese();
        QStringList figy, hibak;
        // The aggregate gives one row even for an unknown invoice, and coalesce turns a missing
        // partner into 0.
        const int partner =
            DefaultPgConnection()->QueryValue(QStringLiteral("select coalesce(max(partner), 0) from szamfo where kod = $1"), {Kod})
                .toInt();
        // The result of the partner posting is not tested here: warnings go to the log at once,
        // while errors gather in hibak and appear only if the invoice posting fails too.
        f.Partner_Feladas(partner, figy, hibak);
        for (const QString& s : figy)
            TervixNaplo::Naploz(s);
        if (f.Kimeno_Szamla_Feladas(Tr, Kod, hibak))
            return;
        // Asked only after a refused posting: an outgoing (KI) row for this invoice means it was
        // posted before, so the step ends as done instead of failing again and again.
        if (DefaultPgConnection()
                ->QueryValue(QStringLiteral("select count(*) from szamla_feladas where cel = 'OCTX' and irany = 'KI' and"
                                            " kod = $1"),
                             {Kod})
                .toInt()
            > 0)
            return;
        throw Exception(QStringLiteral("HIBA: ") + hibak.join(QLatin1Char('\n')));
    });
    InvoicingHooks.KulcsAFADefSzerkesztesProc = [] { return AFAKodLista::KulcsAFADefSzerkesztes(); };
    InvoicingHooks.MegaOraAFADefSzerkesztesProc = [] {
        // Kind 0 asks for integer codes. The caption is translated when the editor opens, not at
        // start-up.
        return AFAKodLista::KodListaSzerkesztes(TervixCommonTools::CrossTrans(QStringLiteral("MegaOra ÁFA definíciók")),
                                                QString::fromLatin1(VTSzRegiszter::MegaOraAFADefOpcio), 0);
    };
    SzTaska::PenztarBizonylatNyomtatasProc = [](int Kod, bool Nyugta) { PenztarNyomtatas::PenztarBizonylatNyomtatas(Kod, Nyugta); };
    InvoicingHooks.SablonSzerkesztesProc = [](TDataSet* Sablonok) { TempSzamal::SablonokSzerkesztese(Sablonok); };
    InvoicingHooks.SajatBankSzerkesztesProc = SajatBank::SajatBankokMegnyitas;
    InvoicingHooks.TaskaJogcimKodProc = [](const QString& Taskaszam) { return TaskaJogcim::TaskaJogcimKod(Taskaszam); };
    InvoicingHooks.KintlevosegMegjelenitesProc = [](int Partner) { SzamList::PartnerKintlevosegei(Partner); };
    InterfacesHooks.PartnerFeladasProc = [](int PartnerKod, QStringList& Figyelmeztetesek, QStringList& Hibak) {
        return FeladasTolvenk::PartnerFeladas(PartnerKod, Figyelmeztetesek, Hibak);
    };
}

}  // namespace AccountingInit
