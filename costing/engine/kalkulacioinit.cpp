#include "kalkulacioinit.h"

#include "tech_digitalis.h"
#include "tech_habinfo.h"
#include "tech_karton.h"
#include "tech_ontes.h"
#include "tech_plotter.h"
#include "tech_plotterfuto.h"
#include "tech_recept.h"
#include "tech_szitanyomas.h"
#include "techunit.h"

namespace KalkulacioInit {

namespace {

void SzitaPlotterEsEgyebTechnologiak()
{
    using TechUnit::RegisterTechKalkulacio;
    RegisterTechKalkulacio(20, KalkMotor::DigitTagKalkulacio);
    RegisterTechKalkulacio(22, KalkMotor::PlotterTagKalkulacio);
    RegisterTechKalkulacio(25, KalkMotor::PlotterFutoTagKalkulacio);
    RegisterTechKalkulacio(26, KalkMotor::HabInfoTagKalkulacio);
    RegisterTechKalkulacio(50, KalkMotor::HabInfoTagKalkulacio);
    RegisterTechKalkulacio(27, KalkMotor::KartonTagKalkulacio);
    RegisterTechKalkulacio(30, KalkMotor::SzitaTagKalkulacio);
    RegisterTechKalkulacio(51, KalkMotor::OntesTagKalkulacio);
    RegisterTechKalkulacio(104, KalkMotor::ReceptTagKalkulacio);
}

}  // namespace

void Initialization()
{
    SzitaPlotterEsEgyebTechnologiak();
}

}  // namespace KalkulacioInit
