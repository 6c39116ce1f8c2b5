#include "quotes/quotesinit.h"

#include "communication/letters/tervixlevel.h"
#include "communication/letters/vissza.h"
#include "communication/messages/tervixajanlatdata.h"
#include "communication/messages/uzenetolvasas.h"
#include "costing/editor/munkakit.h"
#include "costing/engine/gyekdata_munkaparams.h"
#include "costing/parts/tagszerkesztoalap.h"
#include "partners/partner.h"
#include "partners/tervixproject.h"
#include "platform/core/sysutils.h"
#include "platform/grid/cxgrid.h"
#include "quotes/ajanlat.h"
#include "quotes/ajanlathivasok.h"
#include "quotes/ajanlatlevel.h"
#include "quotes/ajanlatosszesito.h"
#include "quotes/ajanlattaska.h"
#include "quotes/leker.h"
#include "quotes/letters/level.h"
#include "quotes/letters/level2html.h"
#include "quotes/letters/ujtag.h"
#include "quotes/letters/tervixleveldata.h"
#include "quotes/letters/ujszotarszo.h"
#include "quotes/partstat.h"
#include "quotes/rtfnyomtat.h"
#include "hooks/quoteshooks.h"

bool AjanlatHivasok::TagAnyagValasztasProc(TDataSet* Tag)
{
    return Leker::TagAnyagValasztas(Tag);
}

namespace QuotesInit {

void Initialization()
{
    // The part dialog of the order confirmation's letter items.
    QuotesHooks.UjTagProc = UjTag::UjTagFelvetele;
    QuotesHooks.PartnerStatisztikaMegnyitasProc = [](int PartnerKod) { PartStat::PartnerStatisztikaMegnyitas(PartnerKod); };
    // The quote editor: its openers and the new quote of a project.
    QuotesHooks.UzenetOlvasasAjanlatSzerkesztoMegnyitasProc = [](int Szam) {
        Ajanlat::AjanlatSzerkesztoMegnyitas(Szam, -1, true);
    };
    QuotesHooks.TervixProjectAjanlatSzerkesztoMegnyitasProc = [](int Szam) {
        Ajanlat::AjanlatSzerkesztoMegnyitas(Szam, -1, true);
    };
    QuotesHooks.UjAjanlatLetrehozasProc = [](int Partner, int Nev, const QString& Cim) {
        int szam = -1;
        return Ajanlat::UjAjanlatAlapVerzioval(Partner, Nev, 0, szam, false, Cim, false, -1) ? szam : -1;
    };
    QuotesHooks.AjanlatPartnerProc = [](int Szam) {
        TTervixAjanlatData a;
        a.Betoltes(Szam);
        return a.Letezik() ? a.daPartnerKod() : -1;
    };
    QuotesHooks.KalkOsszesitoFeltoltesProc = [](TDataSet* Osszesito, TDataSet* Munka) {
        Ajanlat::KalkOsszesitoFeltoltes(Osszesito, Munka);
    };
    // A part editor's costing refreshes the quote editor's summary.
    QuotesHooks.AjanlatOsszesitoFrissitesProc = Ajanlat::KalkOsszesitoFrissites;
    // The network requests' summary grid: the editor's rows into the view.
    AjanlatHivasok::KalkOsszesitoFeltoltesProc = [](QObject* View, TDataSet* Verziok) {
        Ajanlat::KalkOsszesitoNezetFeltoltes(qobject_cast<TcxGridDBTableView*>(View), Verziok);
    };
    // Until the job bag brings its own, job bags from quotes are made by the
    // quotes' simple routine.
    if (!AjanlatTaska::TaskaAjanlatbolProc)
        AjanlatTaska::TaskaAjanlatbolProc = AjanlatTaska::EgyszeruTaskaAjanlatbol;
    // The editor's template letter: the RTF template window, dated today.
    Ajanlatlevel::SablonLevelProc = [](const Ajanlatlevel::TSablonLevelAdat& a) {
        RTFNyomtat::SablonLevelNyomtatas({a.Cegnev, a.Telefon, a.Fax, a.Cimzett, FloatToStr(a.Ar), QString(),
                                          a.Iktatoszam});
    };
    // The offer letter editor behind the quote editor and its letter list.
    Level::Initialization();
    AjanlatHivasok::UjTagLetrehozasProc = Leker::UjTagLetrehozas;
    // The editor's simple-mode part with the job's automatic costs.
    Ajanlat::UjTagLetrehozasProc = [](int Munkakod, int Techkod, int Partner) {
        Leker::UjTagLetrehozas(Munkakod, Techkod, Partner, true);
    };
    // The wizard, the network requests and the list reach the editor.
    AjanlatHivasok::UjAjanlatLetrehozasProc = Ajanlat::UjAjanlatLetrehozas;
    const auto megnyitas = [](int Szam, int Verzio) {
        int szam = Szam;
        Ajanlat::AjanlatSzerkesztoMegnyitas(szam, Verzio, true);
    };
    AjanlatHivasok::AjanlatSzerkesztoMegnyitasProc = megnyitas;
    Leker::AjanlatSzerkesztoMegnyitasProc = megnyitas;
    Leker::AjanlatSzerkesztoLathatoProc = [] { return Ajanlat::NyitottAjanlatSzam() >= 0; };
    AjanlatHivasok::LekerAjanlatValasztasProc = [](int& Szam, int& Verzio, int& Munkakod, double Meretx,
                                                   double Merety, int Pld, const QString& Terjedelem, int Partner) {
        TLekerParam p;
        p.init = true;
        p.meretx = Meretx;
        p.merety = Merety;
        p.pld = Pld;
        p.terjedelem = Terjedelem;
        return Leker::LekerAjanlatValasztas(Szam, Verzio, Munkakod, p, Partner);
    };
    // The letters: viewing and printing a stored offer letter, the new
    // dictionary word and the opening and final texts of a letter.
    Ajanlatlevel::AjanlatiLevelMegtekintesProc = [](int LevelKod, int Mod) {
        TervixLevelData::AjanlatiLevelMegtekintes(LevelKod, Mod == 1);
    };
    QuotesHooks.UjSzotarSzoBekeresProc = UjSzotarSzo::UjSzotarSzoMegnyitas;
    QuotesHooks.Level2HTMLMegnyitasProc = Level2HTML::Level2HTMLMegnyitas;
}

}  // namespace QuotesInit
