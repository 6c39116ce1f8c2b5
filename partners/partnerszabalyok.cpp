/*
 * Decides which controls of the partner window are shown, enabled or read-only, and sets the
 * caption or data field of a few. Aktualis gathers conditions from the running program, and
 * Allapot turns such a set into a map keyed by control name. Allapot works from its argument
 * alone, so a set of conditions can be tried without a window. It goes through the installation's
 * switches first and the user's rights after them.
 */
#include "partners/partnerszabalyok.h"

#include "base/kxmsapptools.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixopciotabla.h"
#include "ui/guidatamodule.h"
#include "ui/kxdebugtools.h"

namespace PartnerSzabalyok {

// A control gets its entry at first mention, and lathato and enged each change one property of it.
// Calls for the same control therefore add up, and for the same property the later call wins.
// Properties left unset keep the defaults of TPartnerElem.
QMap<QString, TPartnerElem> Allapot(const TPartnerAblakFeltetelek& F)
{
    const TNyomdaProfil& p = F.Profil;
    // Without a Jog function every right counts as missing.
    auto jog = [&F](int n) { return F.Jog && F.Jog(n); };
    // A developer machine replaces the right only where this helper is used; rights asked through
    // jog are needed there too.
    auto jogVagyFejl = [&](int n) { return jog(n) || F.Fejleszto; };
    QMap<QString, TPartnerElem> m;
    auto lathato = [&m](const char* Nev, bool L) { m[QString::fromLatin1(Nev)].Lathato = L; };
    auto enged = [&m](const char* Nev, bool E) { m[QString::fromLatin1(Nev)].Engedelyezett = E; };

    // Installation switches.
    lathato("code", p.PartnerKodLathato());
    lathato("karucikkprefix", F.CikkszamPrefix == 1);
    lathato("grpDodez", p.DodezKod());
    lathato("g_borvinta", p.PartnerBorvinta() || F.BorvintaKapcsolo);
    lathato("par_brv_plant", false);
    lathato("par_brv_unloading_point", false);
    lathato("ifs_partner_kod", p.IfsKod());
    lathato("grpEDI", F.EDI);
    const bool kulso = p.KulsoKonyvKod() || F.KVSAP || F.VendorProgram;
    lathato("kulsokonyv_partner_kod", kulso);
    QString kulsoFelirat = QStringLiteral("Külső könyvelés ügyfélkód:");
    // The last match wins: with both VendorProgram and KVSAP set the caption is "SAP ügyfélkód:",
    // and Csalad488 overrides both. The caption is set even when kulso hides the label.
    if (p.PartnerBorvinta() || F.VendorProgram)
        kulsoFelirat = QStringLiteral("Vevő kód:");
    if (F.KVSAP)
        kulsoFelirat = QStringLiteral("SAP ügyfélkód:");
    if (p.Csalad488())
        kulsoFelirat = QStringLiteral("KZW kód:");
    m[QStringLiteral("lblKulsokonyv")].Felirat = kulsoFelirat;
    lathato("lblKulsokonyv", kulso);
    lathato("btnEShop", F.VendorProgram);
    lathato("btnCikkek", F.VendorProgram);
    lathato("btnKulsoRendszer", p.Csalad488());
    lathato("jdf_feladasi_mod", F.JDF);
    lathato("vendrik_elszamolasi_mod", F.KonyvelesiFeladas);
    lathato("grpAzonositok", p.PartnerAzonositok());
    {
        // Caption and data field have to switch together: 396 uses jutalek, the others jut1, even
        // where the control ends up hidden.
        TPartnerElem& e = m[QStringLiteral("edJutalekCeg")];
        e.Felirat = p.JutalekMezo396() ? QStringLiteral("Jutalék") : QStringLiteral("Jutalék cég:");
        e.Mezo = p.JutalekMezo396() ? QStringLiteral("jutalek") : QStringLiteral("jut1");
        // shown on 396 and, with the other commission fields, on family 1
        e.Lathato = p.JutalekMezo396() || p.Csalad1();
    }
    lathato("b_partner_feladas", p.PartnerFeladas427() || (p.NavisionPartner() && F.NavisionFeladas));
    for (const char* n : {"BitBtn9", "poszam", "grpJutalekok", "egyeztetes", "szallitas_szamlazando",
                          "grpPenzugyiInfo"})
        lathato(n, p.Csalad1());
    lathato("kamionos", F.Nyomda1Ellenorzes);
    lathato("cegkod", F.TobbCeges);
    lathato("vevokod", p.PartnerVevokod());
    lathato("btnAnyaceg", p.PartnerBelyegzo());
    lathato("grpBelyegzo", p.PartnerBelyegzo());
    lathato("b_nmfunkciok", p.NMFunkciok());
    lathato("par_ktgkateg", F.PartnerProgram);
    lathato("btnRaktardij", F.AlabontasosKeszlet);
    lathato("banknev", p.PartnerBankNev() || F.EDI);
    lathato("btnNavisionEgyenleg", p.NavisionPartner() && F.NavisionFeladas);
    lathato("tsTovabbiAdatok", p.PartnerTovabbiAdatok());
    lathato("grpTekercs", F.TekercsesTechnologia);
    lathato("tsGepek", F.GepekProgram);
    lathato("grpFokonyv", false);
    // CRM: with the module the group is shown and "CRM" disabled; without
    // it the CRM items are hidden.
    lathato("CRMBtn", F.CRMModul);
    enged("CRMBtn", false);
    lathato("grpCRM", F.CRMModul);
    lathato("bbtn_crm_partner_sum", F.CRMModul);
    lathato("btnKontaktCRM", F.CRMModul);
    lathato("btnKontaktCRMOsszefoglalo", F.CRMModul);

    // Rights.
    enged("btnUjPartner", jog(60));
    enged("cxButton4", jog(60));
    enged("btnCimek", jog(60) || jog(74));
    // Right 60 or 1871 opens the data sheet and with it the contacts, while 1845 alone opens only
    // the contacts.
    const bool adatlap = jog(60) || jog(1871);
    for (const char* n : {"grpAdatlap", "memo", "ugyintezo", "belsos"})
        enged(n, adatlap);
    const bool kontakt = adatlap || jog(1845);
    for (const char* n : {"grpKontaktAdatok", "btnUjNev", "btnNevTorles", "nevSzerkesztheto"})
        enged(n, kontakt);
    enged("btnTorles", jogVagyFejl(77));
    enged("tsErtesitesek", jogVagyFejl(20));
    enged("btnCRMLista", jogVagyFejl(35));
    // Several rights from here on come in pairs, one to see and one to edit: 61 shows the tab, 62
    // enables the group. They are tested separately, so 62 without 61 enables the group while the
    // tab stays hidden.
    lathato("tsCimkek", jogVagyFejl(61));
    enged("grpCimkek", jogVagyFejl(62));
    enged("tsEgyeniMezok", jogVagyFejl(62));
    lathato("tsKereskedelem", jogVagyFejl(65));
    lathato("tsFeljegyzesek", jogVagyFejl(65));
    lathato("Button5", jogVagyFejl(65));
    enged("grpKereskedelem", jogVagyFejl(66));
    // Negated because this property locks the text: without right 66 the memo is read-only.
    m[QStringLiteral("szallengmemo")].CsakOlvashato = !jogVagyFejl(66);
    lathato("tsSzamlazas", jogVagyFejl(67));
    lathato("tsTermekdij", jogVagyFejl(67));
    enged("grpSzamlazas", jogVagyFejl(68));
    enged("grpTermekdij", jogVagyFejl(68));
    enged("cxButton24", jog(67));
    // Right 67 matters only where the profile asks for it; elsewhere the control is enabled for
    // everyone. The PartnerFizmodJog lines below follow the same pattern with right 1008.
    enged("engedely", !p.TvxConnectEngedely() || jog(67));
    enged("spb_partnerminosites", jog(71));
    lathato("tsFajlok", jog(1004));
    enged("fajlokSzerkesztheto", jog(1005));
    enged("feljegyzesekSzerkesztheto", jog(66));
    // This button needs right 66, while the two summaries below also accept 65.
    enged("btnKontaktCRM", F.CRMModul && jog(66));
    enged("btnKontaktCRMOsszefoglalo", F.CRMModul && (jog(65) || jog(66)));
    enged("bbtn_crm_partner_sum", F.CRMModul && (jog(65) || jog(66)));
    enged("qwMeghivoBtn", jog(1502));
    lathato("tsJutalek", F.JutalekModul && (jog(1850) || jog(1851)));
    enged("grpJutalek", F.JutalekModul && jog(1851));
    enged("grpFizmod", !p.PartnerFizmodJog() || jog(1008));
    enged("hitelkeret", !p.PartnerFizmodJog() || jog(1008));
    enged("crmTorzsSzerkesztheto", jog(2));
    return m;
}

TPartnerAblakFeltetelek Aktualis()
{
    TPartnerAblakFeltetelek f;
    f.Profil = TNyomdaProfil::Aktualis();
    // The right is looked up when Allapot calls this, not while the conditions are gathered.
    f.Jog = [](int n) { return GuiDatamodule::JogEllenorzes(n); };
    f.Fejleszto = kxdebugtools::IsDeveloperMachine();
    f.VendorProgram = TervixCommonTools::IsVendorProgram();
    f.PartnerProgram = TervixCommonTools::IsPartnerProgram();
    f.Nyomda1Ellenorzes = TervixCommonTools::Nyomda1Ellenorzes();
    f.AlabontasosKeszlet = TervixCommonTools::IsAlabontasosKeszlet();
    f.NavisionFeladas = TervixCommonTools::IsNavisionFeladasAktiv();
    f.TekercsesTechnologia = TervixCommonTools::VanTekercsesTechnologia();
    f.GepekProgram = TervixCommonTools::IsProgramKod(QStringLiteral("VIDEDERAVAV"));
    f.BorvintaKapcsolo = kxmsapptools::HasCmdLineParam(QStringLiteral("/borvinta"));
    f.TobbCeges = TervixCommonTools::Nyomda.TobbCeg;
    // Without an options table CikkszamPrefix keeps its default. Only the value 1 makes Allapot
    // show karucikkprefix.
    if (TTervixOpcioTabla* o = GlobalOpcioTabla())
        f.CikkszamPrefix = o->ReadInt(QStringLiteral("KeszaruCikk.CikkszamPrefix"), 0);
    return f;
}

}  // namespace PartnerSzabalyok
