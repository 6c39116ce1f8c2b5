/*
 * Connects the part editors, pickers and letter routines to the places that call them, without
 * those callers naming the modules. Initialization assigns functions to the shared
 * TagSzerkesztoHooks object and to the module-level procedure variables, then calls the
 * registration routine of the editor modules. BeagyazasRegisztralas, run as part of it, registers
 * the page builders of the embedded editors under their technology codes. The lambdas do their
 * work only when called, so the forms and queries they use are fetched at that moment and not at
 * startup. Initialization therefore has to run before the first of these hooks is used.
 */
#include "tagszerkesztoinit.h"

#include "communication/letters/vissza.h"
#include "costing/editor/munka.h"
#include "costing/editor/setblpap.h"
#include "costing/editor/setrpap.h"
#include "costing/engine/gyekdatamodule.h"
#include "costing/parts/booklet.h"
#include "costing/parts/dflexotag.h"
#include "costing/parts/dmtekercs.h"
#include "costing/parts/flexotag.h"
#include "costing/parts/flexotagform.h"
#include "costing/parts/framektglistak.h"
#include "costing/parts/bortag.h"
#include "costing/parts/infotag.h"
#include "costing/parts/ivesitestag.h"
#include "costing/parts/ivesitestagform.h"
#include "costing/parts/ivestag.h"
#include "costing/parts/kasir.h"
#include "costing/parts/papirmutacio.h"
#include "costing/parts/plopapir.h"
#include "costing/parts/ktabla.h"
#include "costing/parts/ktabla1.h"
#include "costing/parts/ktglistaadatok.h"
#include "costing/parts/ltekercstag.h"
#include "costing/parts/nftag.h"
#include "costing/parts/ontestag.h"
#include "costing/parts/setbrokeranyagform.h"
#include "costing/parts/tablaplotterszerkesztok.h"
#include "costing/parts/tagbeagyazas.h"
#include "costing/parts/technologiaregisztracio.h"
#include "costing/parts/tekercsestag.h"
#include "costing/parts/ujktabla.h"
#include "costing/parts/ujszitatag.h"
#include "framework/tervixopciotabla.h"
#include "framework/tervixquery.h"
#include "platform/db/fields.h"

#include <QPointer>
#include "hooks/tagszerkesztohooks.h"

namespace TagSzerkesztoInit {

namespace {

// The calculation-level cost list of the calculation editor.
Munka::TMunkaKtgLista MunkaKtgLista(QWidget* Hely, std::function<void()> Valtozott)
{
    TKtgListaFrame* frame = nullptr;
    // The creating call fills the frame pointer, which starts as null and is used right after. The
    // filter and table differ from the part editors' defaults, "tag" and "TagKtg", so these lines
    // stay apart from the part costs.
    frameKtglistak::KtgListaFrameLetrehozas(frame, Hely, QStringLiteral("termek"), QStringLiteral("MunkaKtg"), false,
                                            nullptr);
    frame->KtgListaValtozott = std::move(Valtozott);
    frame->show();
    // The functions returned below can outlive the frame. A QPointer turns null when its widget is
    // destroyed, so a late call does nothing instead of reaching a dead frame.
    QPointer<TKtgListaFrame> f(frame);
    // The functions are matched to the members of the result by position. The last four have the
    // same signature, so swapping two of them would still compile and would run the wrong
    // operation.
    return {[f](int Kod, bool Szerkesztheto) {
                if (f)
                    f->Setenabled2(Kod, Szerkesztheto);
            },
            [f] {
                if (f)
                    f->KtgFrameOff();
            },
            [f] {
                if (f)
                    f->SetBrokerAnyag();
            },
            [f] {
                if (f)
                    f->SaveKtgDS();
            },
            [f] {
                // Reopens the list under the code the frame already holds, so the caller passes
                // none. The frame may have no data object, hence the second test.
                if (f && f->Adatok())
                    f->Adatok()->Megnyitas(f->Masterkod());
            }};
}

// The booklet-paper picker, made once and kept: a new booklet part's slot
// "1" copies on every move, a change button's slot only after "Választ".
bool BookletPapirValasztas(TDataSet* Sor, const QString& Anyag, bool Uj)
{
    // If the form is destroyed elsewhere, the pointer becomes null and the next call makes a new
    // one.
    static QPointer<TSetBlPapForm> f;
    if (!f)
        f = CreateForm<TSetBlPapForm>(nullptr);
    f->SetBlPapir(Sor, Anyag, Uj);
    return true;
}

}  // namespace

void BeagyazasRegisztralas()
{
    // Adapts a four-argument page routine to the five-argument builder and drops the last object.
    // It takes a plain function pointer, so a routine with another signature or flag meaning needs
    // its own lambda, as code 100 does.
    const auto lap = [](void (*Kezelo)(TTagTechFormKezelo&, TDataSet*, bool, std::function<void(QObject*)>)) {
        return [Kezelo](TTagTechFormKezelo& K, TDataSet* Munka, bool CimRejtve, std::function<void(QObject*)> Mentve,
                        QObject*) { Kezelo(K, Munka, CimRejtve, std::move(Mentve)); };
    };
    TagBeagyazas::RegisterLapEpito(50, lap(InfoTag::InfoTagFormKezelo));
    TagBeagyazas::RegisterLapEpito(28, lap(DobozTag::DobozTagFormKezelo));
    TagBeagyazas::RegisterLapEpito(103, lap(Ivesitestag::IvesitesTagFormKezelo));
    TagBeagyazas::RegisterLapEpito(104, lap(PufiTag::PufiTagFormKezelo));
    // the envelope's routine takes the version title flag
    TagBeagyazas::RegisterLapEpito(100, [](TTagTechFormKezelo& K, TDataSet* Munka, bool CimRejtve,
                                           std::function<void(QObject*)> Mentve, QObject*) {
        // The builder says whether the title is hidden, the routine whether it is shown, so the
        // flag is inverted: CimRejtve true arrives as false.
        BorTag::BorTagFormKezelo(K, Munka, !CimRejtve, std::move(Mentve));
    });
}

void Initialization()
{
    TagSzerkesztoHooks.TechnologiakRegisztralasaProc = TechnologiaRegisztracio::TechnologiakRegisztralasa;
    // The size parameters of a roll product type (the letter's size line).
    TagSzerkesztoHooks.TermekTipusProc = [](int Kod, Vissza::TTermekTipus& Tipus) {
        TTervixQuery* q = GyekDataModule::TermekTipusLista();
        // Locate places the query on the matching row, and the reads below depend on that
        // position. For an unknown code the result is false and Tipus stays unchanged.
        if (!q->Locate(QStringLiteral("tertip_kod"), Kod))
            return false;
        Tipus.Param1Kell = q->FieldByName(QStringLiteral("tertip_param1kell"))->AsBoolean();
        Tipus.Param1Nev = q->FieldByName(QStringLiteral("tertip_param1nev"))->AsString();
        Tipus.Param2Kell = q->FieldByName(QStringLiteral("tertip_param2kell"))->AsBoolean();
        Tipus.Param2Nev = q->FieldByName(QStringLiteral("tertip_param2nev"))->AsString();
        return true;
    };
    TagSzerkesztoHooks.KtgListaFrameLetrehozasProc = MunkaKtgLista;
    TagSzerkesztoHooks.TechnologiaLevelTetelekProc = TechnologiaRegisztracio::TechnologiaLevelTetelek;
    TagSzerkesztoHooks.KTablaLevelTetelekProc = [](int MunkaKod, TDataSet* Levelal) {
        KTabla::KTablaLevelTetelek(MunkaKod, Levelal, true);
    };
    TechnologiaRegisztracio::KasirLevelTetelProc = Kasir::KasirLevelTetel;
    TechnologiaRegisztracio::BookletLevelTetelekProc = Kasir::BookletLevelTetelek;
    // The board items have no editor of their own: the registration fills
    // the allowances.
    TechnologiaRegisztracio::SzerkesztoGyarRegisztralas(
        QStringLiteral("dmKTabla.KTablaRegisztralas"),
        [](const TechnologiaRegisztracio::TTechRegisztracio&, TMunkaForm&) {
            // Runs when the factory is called, not at registration, so the options are read at
            // that time. The empty editor returned afterwards carries no operations.
            KTabla::FillKTBeig(GlobalOpcioTabla(), GyekDataModule::TechKontroller);
            return TechnologiaRegisztracio::TTagSzerkeszto{};
        });
    Booklet::BookletPapirValasztasProc = BookletPapirValasztas;
    TagSzerkesztoHooks.KTablaUjSorProc = [](TDataSet* KTabla, TDataSet* MunkaSor) {
        // A new form is made for every call and released by its deleter on every way out. The rows
        // are handed over before it is shown, and only mrOk counts as accepted.
        std::unique_ptr<TKTabla1Form, TFormDeleter> f(CreateForm<TKTabla1Form>(nullptr));
        f->SetKTabla(KTabla, MunkaSor);
        return f->ShowModal() == mrOk;
    };
    TagSzerkesztoHooks.KTablaSzerkesztesProc = UjKTabla::KTablaSzerkesztes;
    // The cost list's broker materials: "Új anyag" copies every move,
    // "Módosítás" only after "Választ".
    KtgListaAdatok::BrokerAnyagProc = [](TDataSet* Anyag, bool Uj) {
        return SetBrokerAnyag::MunkaAnyagValasztas(Anyag, Uj ? pmSemmi : pmMind);
    };
    IvesTagForm::IvesTagRegisztralas();
    TablaPlotterSzerkesztok::Regisztralas();
    NFTag::Regisztralas();
    OntesTag::Regisztralas();
    InfoTag::Regisztralas();
    dmTekercs::Regisztralas();
    TekercsesTagForm::Regisztralas();
    FlexoTag::Regisztralas();
    FlexoTagSzerkeszto::Regisztralas();
    DFlexoTag::Regisztralas();
    // The sheet picker further down uses this same form through SetNFPapir, so a change to the
    // form affects both.
    Ivesites::IvesitesPapirValasztasProc = [](TDataSet* Tag, int Mod) {
        return SetNFPap::GetSetNFPapForm()->SetIvesitesPapir(Tag, Mod);
    };
    PapirMutacio::TekPapirValasztasProc = [](TDataSet* Variant, bool PapirModos) {
        return SetRPap::GetSetRPapForm()->SetTekPapir(Variant, PapirModos);
    };
    BeagyazasRegisztralas();
    UjSzitatag::PanelBekotes();
    TablaPlotterSzerkesztok::PlotterPapirValasztasProc = [](TDataSet* Tag, int Modos) {
        return SetPPap::GetSetPPapForm()->SetPlotterPapir(Tag, Modos);
    };
    TablaPlotterSzerkesztok::NFPapirValasztasProc = [](TDataSet* Tag, TDataSet* Gep, int Modos) {
        return SetNFPap::GetSetNFPapForm()->SetNFPapir(Tag, Gep, Modos);
    };
    LTekercstag::Regisztralas();
}

}  // namespace TagSzerkesztoInit
