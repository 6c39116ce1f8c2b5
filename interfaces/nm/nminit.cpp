/*
 * Connects the outside job-management modules to the rest of the program at start-up.
 * Initialization runs the modules' own start-up functions, then fills the InterfacesHooks entries
 * through which other code reaches this link without calling it directly. It also registers the
 * "ZUP" step, which posts an invoice inside the transaction handed to it. The hooks hold no state;
 * they pass their arguments on, in a few cases after some preparation.
 */
#include "interfaces/nm/nminit.h"

#include "framework/tervixnaplo.h"
#include "hooks/interfaceshooks.h"
#include "interfaces/nm/dmdzum.h"
#include "interfaces/nm/dmmorvak.h"
#include "interfaces/nm/dmselund.h"
#include "interfaces/nm/dmzupfeladas.h"
#include "interfaces/nm/frm_nmpartnerkiegy.h"
#include "interfaces/nm/frm_nmpartnerstat.h"
#include "interfaces/nm/frm_nmszamlaklistaja.h"
#include "interfaces/nm/frm_nmszamlamegtekintes.h"
#include "interfaces/nm/frm_szamlamegtekintes.h"
#include "interfaces/nm/qelt_kozos.h"
#include "interfaces/nm/vjbtaska.h"
#include "interfaces/nm/zupsegedek.h"
#include "interfaces/nm/zuptaskaform.h"
#include "jobbag/taska.h"
#include "invoicing/szamlamentes.h"
#include "platform/core/exceptions.h"
#include "platform/core/restoreguard.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "framework/tervixquery.h"

#include <memory>

// The body of a function the invoice list declares; it ties the list to the form that shows a
// single invoice.
void NMSzamlakListaja::NMSzamlaMegtekintesProc(int Kod)
{
    NMSzamlaMegtekintes::NMSzamlaMegtekintes(Kod);
}

namespace NMInit {

namespace {

// The code of the invoice a correcting invoice corrects: the one of its
// linked number in the same company; 0 for any other invoice.
int HelyesbitettKod(int SzamlaKod)
{
    // "is not distinct from" also matches when both company codes are null, where a plain equals
    // sign would not. min() settles duplicates: if invoices 40 and 55 both carry the linked
    // number, the result is 40. With no match min() gives null, which coalesce turns into 0.
    return DefaultPgConnection()
        ->QueryValue(QStringLiteral("select coalesce((select min(e.kod) from szamfo h join szamfo e on"
                                    " e.szamlaszam = h.kapcsoltszamla and e.cegkod is not distinct from h.cegkod"
                                    " where h.kod = $1 and h.tipus = 5), 0)"),
                     {SzamlaKod})
        .toInt();
}

}  // namespace

void Initialization()
{
    dmDzum::Initialization();
    dmMorvak::Initialization();
    dmSelund::Initialization();
    // Registered under the key "zup" as an extension of the job-bag form; the lambda runs later,
    // with the form it is given.
    Taska::TaskaFormKiegeszitok[QStringLiteral("zup")] = [](TTaskaForm* Form) { dmZUPFeladas::ZUPTaskaFormBeallitas(Form); };
    VJBTaska::Initialization();
    qelt_kozos::Initialization();
    InterfacesHooks.ZUPPartnerFeladasProc = [](int PartnerKod, int Kontakt, QStringList& Naplo) {
        QString naplo;
        // The posting writes its log as one text with carriage returns between the lines. The
        // guard splits it on leaving the scope, so the lines collected so far reach Naplo even
        // when the posting throws. It must be declared after naplo, to run while that string still
        // exists.
        TRestoreGuard atad([&] { Naplo << naplo.split(QLatin1Char('\r'), Qt::SkipEmptyParts); });
        dmZUPFeladas::ZUPPartnerFeladas(PartnerKod, Kontakt, naplo);
    };
    InterfacesHooks.ZUPTaskaFeladasProc = [](TDataSet* Taska, QString& Hiba) {
        // The editor hands over its job bag; the calculation row posted is
        // the job bag's newest one.
        std::unique_ptr<TTervixQuery> munka(CreateTervixQuery(
            nullptr, QStringLiteral("select * from munka where taska = :szam order by kod desc limit 1")));
        munka->ParamByName(QStringLiteral("szam"))->SetValue(Taska->FieldByName(QStringLiteral("szam"))->AsInteger());
        munka->Open();
        // A job bag without a calculation row can't be posted: the caller gets false and the text
        // in Hiba.
        if (munka->Eof()) {
            Hiba = QStringLiteral("Egy NetMaster paraméter nincs kitöltve!");
            return false;
        }
        return dmZUPFeladas::NMFeladasModul()->NM_TaskaFeladas(Taska, munka.get(), Hiba);
    };
    InterfacesHooks.JutalekSzerkesztesProc = [](TDataSet* Jog) { return ZUPSegedek::UjJutalekSzerkesztes(Jog); };
    InterfacesHooks.AnyacegSzerkesztesProc = [](int PartnerKod) { ZUPSegedek::AnyacegSzerkesztes(PartnerKod); };
    InterfacesHooks.PartnerKontirOszlopokProc = [] { return ZUPSegedek::KontirOszlopok(); };
    InterfacesHooks.PartnerCikkszamokProc = [] { ZUPSegedek::KamsaCikkekMegnyitasa(); };
    InterfacesHooks.NMPartnerStatProc = [](int PartnerKod) { NMPartnerStat::NMPartnerStatisztika(PartnerKod); };
    InterfacesHooks.NMPartnerKiegyenlitesekProc = [](int PartnerKod) { NMPartnerKiegy::NMPartnerKiegyenlitesek(PartnerKod); };
    InterfacesHooks.NMSzamlakProc = [](int PartnerKod) { NMSzamlakListaja::NMSzamlakListajaMegnyitas(QString(), PartnerKod); };
    // The step posts through the transaction it receives, so it must not open or finish one of its
    // own. The last argument is the kod of the corrected invoice, or 0 when this invoice corrects
    // none.
    TervixSzamlaMentes::RegisztralTranzakcioban(QStringLiteral("ZUP"), [](TPgTransaction& Tr, int SzamlaKod) {
        TervixNaplo::Naploz(QStringLiteral("ZUP számla feladás."));
        dmZUPFeladas::NMFeladasModul()->Szamlafeladas(Tr, SzamlaKod, false, HelyesbitettKod(SzamlaKod));
        // The automatic events follow as the queue's own later step.
        TervixNaplo::Naploz(QStringLiteral("ZUP Auto esemény."));
    });
}

}  // namespace NMInit
