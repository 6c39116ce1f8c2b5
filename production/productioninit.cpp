#include "production/productioninit.h"

#include "costing/parts/flexotagform.h"
#include "production/cliches/kliseset.h"
#include "production/cliches/ujkliseset.h"

#include "framework/tervixcommontools.h"
#include "jobbag/dmtaskapopupmenu.h"
#include "jobbag/taska.h"
#include "jobbag/taskainfo.h"
#include "jobsheets/tervixtaskabaseform.h"
#include "partners/mlinfo.h"
#include "production/press/heidi_feladas.h"
#include "production/press/heidi_feladas_naplo.h"
#include "production/press/heidi_nezetek.h"
#include "costing/editor/montirvazlattorzs.h"
#include "costing/editor/partszin.h"
#include "costing/parts/ivestag.h"
#include "costing/parts/ktglistaadatok.h"
#include "production/tools/alak.h"
#include "production/tools/stanc.h"
#include "production/tools/stanclista.h"
#include "production/tools/stanctulajdonsag.h"
#include "production/schedule/proginfo.h"
#include "hooks/productionhooks.h"

namespace ProductionInit {

void Initialization()
{
    // The flexo part editor's cliché set launchers.
    ProductionHooks.UjKlisesetProc = [](int& Kod, int Partner, TDataSet* Tag) {
        return UjKliseSet::Uj_Kliseset(Kod, Partner, Tag);
    };
    ProductionHooks.KlisesetValasztasProc = [](int& Kod, TDataSet* Tag) { return KliseSet::Kliseset_Valasztas(Kod, Tag); };
    ProductionHooks.KlisesetMegtekintesProc = [](int Kod) { UjKliseSet::Kliseset_Megtekintes(Kod); };
    // The press workflow link: the job-bag editor's Heidelberg and history buttons and
    // the press data of a job bag's worksheets.
    ProductionHooks.HeidelbergTaskaFeladasProc = [](const QString& Taskaszam) {
        HeidiFeladas::Heidi_Taska_Feladas(Taskaszam, false);
    };
    ProductionHooks.HeidelbergTortenetProc = HeidiFeladasNaplo::Heidi_Feladas_Naplo_Megnyitas;
    // The job bag's automatic submission when the editor closes it.
    ProductionHooks.HeidelbergAutoFeladasProc = [](const QString& Taskaszam) { HeidiFeladas::Heidi_Taska_Feladas(Taskaszam, true); };
    ProductionHooks.HeidiTagokMegnyitasProc = HeidiNezetek::Heidi_Tagok_Megnyitas;
    // The die-cutting tool register: the job bag's tool list, the part
    // editors' tool card, size picker, shape picker and tool links, and the
    // job-bag lists of sketches, inks and cliché sets.
    ProductionHooks.TaskaStancListaProc = StancLista::TaskaStancLista;
    // The job-bag sheets' tool property lines.
    ProductionHooks.StancErtekekSzovegkentProc = StancTulajdonsag::StancErtekekSzovegkent;
    ProductionHooks.StancValasztasTaghozProc = [](int& Szerszam, const QString& Taskaszam, const QString& Cim,
                                                  TDataSet* Tag, int Partner) {
        return StancKartya::StancValasztasTaghoz(Szerszam, Taskaszam, Cim, Partner, Tag, nullptr);
    };
    ProductionHooks.StancValasztasProc = [](int& Szerszam, int& Fogszam, int MeretY, int MeretX) {
        double fog = 0;
        const bool ok = StancLista::StancValasztas(Szerszam, fog, MeretX, MeretY);
        if (ok)
            Fogszam = int(fog);
        return ok;
    };
    ProductionHooks.AlakValasztasProc = Alak::AlakValasztas;
    ProductionHooks.TagStancMegjelenitesProc = [](int Tagkod) { StancLista::TagStancMegjelenites(Tagkod); };
    ProductionHooks.MontirvazlatTaskakProc = StancLista::MontirvazlatTaskak;
    ProductionHooks.PartszinTaskakProc = StancLista::FestekTaskak;
    // Where the job bag stands in the programme: the editor's, the info
    // window's and the job-bag menu's "Program".
    ProductionHooks.ProgramHelyzetProc = [](const QString& Taskaszam) {
        ProgInfo::ProgInfoMegjelenites(TervixCommonTools::TaskaszambolSzam(Taskaszam));
    };
    // The job-bag info window's "Szerszám": the tools of the job bag.
    TaskaInfo::AblakProcok[QStringLiteral("cxButton2")] = [](const QString&, int Szam) {
        StancLista::TaskaStancLista(Szam, -1);
    };
    dmTaskaPopupmenu::MenuProcok()[QStringLiteral("btnSzerszam")] = [](int Kod, const QString&) {
        StancLista::TaskaStancLista(Kod, -1);
    };
    TaskaInfo::AblakProcok[QStringLiteral("BitBtn70")] = [](const QString&, int Szam) {
        ProgInfo::ProgInfoMegjelenites(Szam);
    };
    dmTaskaPopupmenu::MenuProcok()[QStringLiteral("btnProgram")] = [](int Kod, const QString&) {
        ProgInfo::ProgInfoMegjelenites(Kod);
    };
}

}  // namespace ProductionInit
