/*
 * Builds one snapshot of switches from the installation's profile, the user's numbered rights and
 * the global option table. Aktualis() reads the rights first, because later switches combine a
 * right with an installation or a family. The result is a plain value, so a right or option that
 * changes afterwards shows only after another call.
 */
#include "stock/items/register/cikkekbeallitas.h"

#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixjogok.h"
#include "customfields/dmegyenimezok.h"
#include "framework/tervixopciotabla.h"
#include "framework/tvpx_ifaces.h"
#include "stock/engine/tervixkeszletrutinok.h"
#include "ui/tervixtaskabtn.h"

namespace {

// The installations whose register differs, beside the families of the
// profile.
bool CsoportKetJegyes(const TNyomdaProfil& p) { return p.KodIn({390}); }       // group = first two characters
bool UgrasNevreszlettel(const TNyomdaProfil& p) { return p.KodIn({5012}); }   // "Rákeres" by part of a name
bool IsTipusCegenkent(const TNyomdaProfil& p) { return p.KodIn({325}); }        // type and company by right -10
bool UtolsoBeszArSzerk(const TNyomdaProfil& p) { return p.KodIn({373, 107}); }  // "Utolsó besz. ár:" enabled
bool TekercsLapKerdes(const TNyomdaProfil& p) { return p.KodIn({325, 485}) || p.Csalad369(); }  // reel ID sheet

}  // namespace

// Aktualis() reads this key with false as the default, so the customer prices stay off until the
// option is stored as true.
const QString TCikkekBeallitas::VevoiArakOpcio = QStringLiteral("cikk.vevoi_arak");

TCikkekBeallitas TCikkekBeallitas::Aktualis()
{
    using namespace TervixCommonTools;
    using TervixJogok::VanJogosultsag;
    const TNyomdaProfil p = TNyomdaProfil::Aktualis();
    TCikkekBeallitas b;
    b.CikkTorzsJog = VanJogosultsag(33);
    b.UtolsoBeszArJog = VanJogosultsag(83);
    b.CsomagTipusValtasJog = VanJogosultsag(1847);
    b.CsomagAdatJog = VanJogosultsag(2020);
    // Right 2020 includes the package group: a user with 2020 but without 1861 gets both switches.
    // Needs CsomagAdatJog to be set already.
    b.CsomagCsoportJog = b.CsomagAdatJog || VanJogosultsag(1861);
    b.TipusJog = VanJogosultsag(-10);
    b.TiltasMenuNelkul = VanJogosultsag(-425);
    b.MinimumVtszJog = VanJogosultsag(-444);
    b.MegjegyzesJog = VanJogosultsag(-445);
    b.ErtekTipusJog = VanJogosultsag(-450);
    b.EgysegJavitasJog = VanJogosultsag(-468);

    b.Csalad1 = p.Csalad1();
    b.Csalad251 = p.Csalad251();
    b.Csalad427 = p.Csalad427();
    b.Csalad431 = p.Csalad431();
    b.Csalad372 = p.Csalad372();
    b.Csoport325 = IsNyomda325Csoport();
    b.Nyomda325 = IsTipusCegenkent(p);
    // Depends on TipusJog and Nyomda325 above. At 325 a user without right -10 gets true; with the
    // right, or at another installation, it is false.
    b.TipusCegenkent = b.Nyomda325 && !b.TipusJog;
    b.Alabontasos = IsAlabontasosNyomda();
    b.AlabontasosKeszlet = IsAlabontasosKeszlet();
    b.TekercsCimkes = IsTekercsesNyomda();
    b.TobbCeges = IsTobbCegesKeszlet();
    b.ZMeret = IsZMeretNyomda();
    b.Teszt998 = IsNyomda998();
    b.SapInterfesz = TVPX_IFACES::KVSAPAktiv();
    b.KulsoCikkRendszer = TervixTaskaBtn::DodezKapcsolatAktiv();
    b.KulsoCikkszam = TervixKeszletRutinok::Kulso_Cikkszam_Lathato();
    b.BeszArLathato = TervixKeszletRutinok::Ar_Lathato();
    // At 390 an article number such as "AB1234567" is matched by "AB", elsewhere by "AB1234".
    b.KategoriaElotagHossz = CsoportKetJegyes(p) ? 2 : 6;
    b.NevreszletUgras = UgrasNevreszlettel(p);
    b.AzonositoLapKerdes = TekercsLapKerdes(p);
    b.VevoiArak = GlobalOpcioTabla()->ReadBool(VevoiArakOpcio, false);
    b.EgyeniMezok = EgyeniMezokElerheto();

    b.UresIs = !p.Csalad1();
    b.Abc = !(p.Csalad366() || p.Csalad427());
    b.SorrendRendezes = !p.Csalad1();
    b.AktivCikkek = p.Csalad431() || p.Csalad427() || p.Csalad1();
    // Installations 373 and 107 open the field whatever the user's rights are; family 251 opens it
    // only with right 83.
    b.UtolsoBeszArSzerkesztheto = UtolsoBeszArSzerk(p) || (b.Csalad251 && b.UtolsoBeszArJog);
    return b;
}
