/*
 * Connects the costing engine to routines chosen by technology code and to services of the
 * surrounding program. Initialization registers a costing routine, and for some codes also a
 * quantity routine, with TechUnit, and fills KalkulacioHooks with functions that reach
 * GyekDataModule and TechObjektum. It has to run before a job part with these codes is costed or
 * one of these hooks is used, since both depend on what is set here.
 */
#include "kalkulacioinit.h"

#include "kalkmotor.h"
#include "munkadobozok.h"
#include "tech/tech_digitalis.h"
#include "tech/tech_digitekercs.h"
#include "tech/tech_flexo.h"
#include "tech/tech_habinfo.h"
#include "tech/tech_ivesites.h"
#include "tech/tech_ivoffset.h"
#include "tech/tech_karton.h"
#include "tech/tech_nftag.h"
#include "tech/tech_nyomatlantekercs.h"
#include "tech/tech_ofszettekercs.h"
#include "tech/tech_ontes.h"
#include "tech/tech_plotter.h"
#include "tech/tech_plotterfuto.h"
#include "tech/tech_recept.h"
#include "tech/tech_szitanyomas.h"
#include "tech/tech_tabla.h"
#include "tech/tech_tekercsesofszet.h"
#include "techobjektum.h"
#include "techunit.h"

#include "communication/attachments/fajlok.h"
#include "communication/letters/vissza.h"
#include "framework/tervixcommontools.h"
#include "gyekdatamodule.h"
#include "techkontrollerunit.h"
#include "hooks/kalkulaciohooks.h"

// Passes its arguments on unchanged; the step adds its costs directly to the engine's own totals.
void KalkMotor::MunkaDobozokProc(TKalkMotor* Motor, int MunkaKod, double Pld)
{
    MunkaDobozok::MunkaDobozokLepes(Motor, MunkaKod, Pld);
}

void KalkMotor::SetKtablaProc(TKalkMotor* m)
{
    m->SetKtabla();
}

namespace KalkulacioInit {

namespace {

void DigitEsNyomatlanTekercs()
{
    TechUnit::RegisterTechKalkulacio(42, KalkMotor::DigitTekercsTagKalkulacio);
    TechUnit::RegisterTechKalkulacio(46, KalkMotor::NyomatlanTekercsTagKalkulacio);
    // Code 46 gets a quantity routine besides its costing, while 42 is given costing alone here.
    TechUnit::RegisterTechMennyiseg(46, KalkMotor::NyomatlanTekercsMennyiseg);
}

void SzitaPlotterEsEgyebTechnologiak()
{
    using TechUnit::RegisterTechKalkulacio;
    RegisterTechKalkulacio(20, KalkMotor::DigitTagKalkulacio);
    RegisterTechKalkulacio(22, KalkMotor::PlotterTagKalkulacio);
    RegisterTechKalkulacio(23, KalkMotor::TablaTagKalkulacio);
    RegisterTechKalkulacio(24, KalkMotor::NFTagKalkulacio);
    RegisterTechKalkulacio(25, KalkMotor::PlotterFutoTagKalkulacio);
    RegisterTechKalkulacio(26, KalkMotor::HabInfoTagKalkulacio);
    // Codes 26 and 50 share one routine, so a change to HabInfoTagKalkulacio affects both.
    RegisterTechKalkulacio(50, KalkMotor::HabInfoTagKalkulacio);
    RegisterTechKalkulacio(27, KalkMotor::KartonTagKalkulacio);
    RegisterTechKalkulacio(30, KalkMotor::SzitaTagKalkulacio);
    RegisterTechKalkulacio(51, KalkMotor::OntesTagKalkulacio);
    RegisterTechKalkulacio(104, KalkMotor::ReceptTagKalkulacio);
    // These two are not registered under a technology code but assigned straight to variables of
    // KalkMotor.
    KalkMotor::KasirBeigazitasProc = KalkMotor::KasirBeigazitas;
    KalkMotor::KasirKoltsegProc = KalkMotor::KasirKoltseg;
}

void TekercsesTechnologiak()
{
    using TechUnit::RegisterTechKalkulacio;
    // Both codes need the same pair, costing and quantity, to behave alike.
    for (const int kod : {40, 45}) {
        RegisterTechKalkulacio(kod, KalkMotor::FlexoTagKalkulacio);
        TechUnit::RegisterTechMennyiseg(kod, KalkMotor::FlexoTagMennyisegLepes);
    }
    RegisterTechKalkulacio(43, KalkMotor::OfszetTekercsTagKalkulacio);
    RegisterTechKalkulacio(103, KalkMotor::IvesitesTagKalkulacio);
}

}  // namespace

void Initialization()
{
    // The job-bag folders of the attached files, as this module read them.
    KalkulacioHooks.TaskaMappaBeallitasokProc = [](QString& Root, QString& Alkonyvtarak) {
        // The settings are read when the hook is called, so later changes to them are seen without
        // another Initialization. The folder names travel as one text split by line feeds: "a" and
        // "b" arrive as two lines.
        Root = GyekDataModule::RootDir2;
        Alkonyvtarak = GyekDataModule::AdmParam.TaskaKonyvtarak.join(QLatin1Char('\n'));
    };
    KalkulacioHooks.TechnologiaObjektumProc = [](TDataSet* JobPartQuery) -> QObject* {
        return TechObjektum::TechObjektumGyar(JobPartQuery);
    };
    using TechUnit::RegisterTechKalkulacio;
    DigitEsNyomatlanTekercs();
    // Member functions are wrapped in lambdas because registration takes a function that is handed
    // the engine. Codes 1 and 15 run the same member.
    RegisterTechKalkulacio(1, [](TKalkMotor* m) { m->IvesTagKalkulacio(); });
    RegisterTechKalkulacio(15, [](TKalkMotor* m) { m->IvesTagKalkulacio(); });
    RegisterTechKalkulacio(12, [](TKalkMotor* m) { m->LeporelloTagKalkulacio(); });
    RegisterTechKalkulacio(14, [](TKalkMotor* m) { m->FestekesLeporelloTagKalkulacio(); });
    RegisterTechKalkulacio(28, [](TKalkMotor* m) { m->DbzTagKalkulacio(); });
    RegisterTechKalkulacio(10, KalkMotor::TekercsesOfszetTagKalkulacio);
    RegisterTechKalkulacio(100, [](TKalkMotor* m) { m->BoritekTagKalkulacio(); });
    SzitaPlotterEsEgyebTechnologiak();
    TekercsesTechnologiak();
    // The order-confirmation proposal's roll texts and translator.
    KalkulacioHooks.TekercsesInfokLevelreProc = [](TDataSet* Tag, double Pld,
                                           const std::function<QString(const QString&)>& Fordito, int HegesztesKod,
                                           int TermekTipus) {
        // The copies are cut to a whole number, 1500.7 to 1500. TermekTipus goes before
        // HegesztesKod here, the reverse of the hook's own order; both are int, so a mix-up would
        // still compile.
        return GetGyekData()->TekercsesInfokLevelre(Tag, int(Pld), TermekTipus, HegesztesKod, Fordito);
    };
    // The attachments make a job bag's folders through the costing.
    KalkulacioHooks.TaskaKonyvtarakLetrehozasaProc = [](const QString& Taskaszam) {
        return GetGyekData()->CreateDirectories(Taskaszam);
    };
    KalkulacioHooks.TechKontrollerForditoProc = [](const std::function<QString(const QString&)>& Fordito) {
        // Without a controller the translator is dropped, not kept for one created later.
        if (GyekDataModule::TechKontroller)
            GyekDataModule::TechKontroller->FForditofuggveny = Fordito;
    };
}

}  // namespace KalkulacioInit
