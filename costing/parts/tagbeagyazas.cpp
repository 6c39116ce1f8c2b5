/*
 * Embeds part editors in host windows by technology code. A constant table describes how the
 * editor of a code is trimmed, and two maps filled at run time hold the editor factories and the
 * page builders. Letrehozas needs both sides, so a code must be registered before it can be
 * embedded. It then either hands the work to the page builder or runs the common steps itself and
 * fills the host's record. Separately, the default values of a new part row are listed per code
 * and written into the row.
 */
#include "costing/parts/tagbeagyazas.h"

#include "costing/parts/technologiaregisztracio.h"

#include "framework/nyomdaprofil.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/gui/forms.h"
#include "platform/gui/guitools.h"

#include <map>

namespace TagBeagyazas {

namespace {

using E = TElem;

const std::vector<TLeiras>& Leirasok()
{
    // Built once on the first call and constant afterwards, which is why Leiras can hand out
    // pointers into it that stay valid.
    static const std::vector<TLeiras> l = [] {
        const TLeiras ives{1, QStringLiteral("TIvesTagForm"), true, -1,
                           {E::MeretCsoport, E::TermekszamCsoport},
                           {E::Mennyiseg, E::VerzioPldCsoport}, {}};
        // Code 15 is a copy of code 1 with another Techkod, so a change to the entry above changes
        // both.
        TLeiras doboz = ives;
        doboz.Techkod = 15;
        std::vector<TLeiras> v{ives, doboz};
        const std::pair<int, const char16_t*> flexo[] = {{40, u"FlexoLapLetrehozas"},
                                                         {42, u"DigitTekercsLapLetrehozas"},
                                                         {43, u"OfszetTekercsLapLetrehozas"},
                                                         {45, u"FoliaLapLetrehozas"},
                                                         {46, u"KonfekcioLapLetrehozas"}};
        // A non-empty LapEpito sends these codes to a page builder; Letrehozas then never reads
        // the flag, the cost tree or the two item lists of the entry.
        for (const auto& [kod, lap] : flexo)
            v.push_back({kod, QStringLiteral("TFlexoTagForm"), true, std::nullopt, {}, {},
                         QStringLiteral("FlexoTag.") + QString::fromUtf16(lap)});
        v.push_back({51, QStringLiteral("TOntesTagForm"), false, -1, {}, {}, {}});
        // the info, box, envelope, sheeting and air-cushion editors embed
        // through their own routines
        const std::pair<int, const char16_t*> sajat[] = {{50, u"InfoTag.InfoTagFormKezelo"},
                                                         {28, u"DobozTag.DobozTagFormKezelo"},
                                                         {100, u"BorTag.BorTagFormKezelo"},
                                                         {103, u"Ivesitestag.IvesitesTagFormKezelo"},
                                                         {104, u"PufiTag.PufiTagFormKezelo"}};
        for (const auto& [kod, lap] : sajat)
            v.push_back({kod, {}, false, std::nullopt, {}, {}, QString::fromUtf16(lap)});
        return v;
    }();
    return l;
}

std::map<int, TSzerkesztoGyar>& Gyarak()
{
    // A function-local static exists from its first use, so a registration may run at any time,
    // even during static initialisation.
    static std::map<int, TSzerkesztoGyar> m;
    return m;
}

std::map<int, TLapEpito>& LapEpitok()
{
    static std::map<int, TLapEpito> m;
    return m;
}

}  // namespace


const TLeiras* Leiras(int Techkod)
{
    // Takes the first match, so a code should stand in the table once.
    for (const TLeiras& l : Leirasok())
        if (l.Techkod == Techkod)
            return &l;
    return nullptr;
}

// A second registration of a code replaces the first. An empty function can be stored, but
// Letrehozas treats it like a missing one.
void RegisterSzerkeszto(int Techkod, TSzerkesztoGyar Gyar) { Gyarak()[Techkod] = std::move(Gyar); }
void RegisterLapEpito(int Techkod, TLapEpito Epito) { LapEpitok()[Techkod] = std::move(Epito); }

void ClearRegistrations()
{
    Gyarak().clear();
    LapEpitok().clear();
}

bool Letrehozas(int Techkod, TTagTechFormKezelo& Kezelo, TDataSet* Munka, bool CimRejtve,
                std::function<void(QObject* Sender)> Mentve, QObject* EventOwner)
{
    const TLeiras* l = Leiras(Techkod);
    if (!l)
        return false;
    // LapEpito only decides which way is taken; the builder itself is found by Techkod, not by
    // that text. There is no fallback to the common steps when no builder is registered.
    if (!l->LapEpito.isEmpty()) {
        const auto e = LapEpitok().find(Techkod);
        if (e == LapEpitok().end() || !e->second)
            return false;
        e->second(Kezelo, Munka, CimRejtve, std::move(Mentve), EventOwner);
        return true;
    }
    const auto gy = Gyarak().find(Techkod);
    if (gy == Gyarak().end() || !gy->second)
        return false;
    TWaitCursor homokora;
    TBeagyazhato* sz = gy->second();
    // The form gets its owner before anything else is done with it.
    Application()->OwnForm(sz->Form());
    if (l->FormTechKod) {
        sz->SetFormTechKod(Techkod);
        sz->InitTagform();
    }
    sz->SetElemLathato(TElem::OkGomb, false);
    sz->SetElemLathato(TElem::MegsemGomb, false);
    // Hiding comes before showing, so an item named in both lists would end up visible.
    for (TElem e : l->Rejtett)
        sz->SetElemLathato(e, false);
    for (TElem e : l->Lathato)
        sz->SetElemLathato(e, true);
    sz->SetTagElmentveEvent(std::move(Mentve));
    sz->SetMunkaDataSet(Munka);
    // Runs after both lists, so the host's CimRejtve has the last word on the version title.
    sz->SetElemLathato(TElem::VerzioCim, !CimRejtve);
    sz->CreateKtgLista(l->KtgFa.value_or(-1));
    // Filled in a local record and moved over at the end, so the host's record changes only once
    // the editor is complete.
    TTagTechFormKezelo k;
    k.Techkod = Techkod;
    sz->KezeloKitoltes(k);
    // KezeloKitoltes gets the whole record and may write any field, so the code is set again and
    // the two calculation hooks are emptied for the host to fill.
    k.Techkod = Techkod;
    k.BeforeSzamolas = nullptr;
    k.AfterSzamolas = nullptr;
    Kezelo = std::move(k);
    return true;
}

// The result points into Kezelok itself, so writing through it changes the host's record.
TTagTechFormKezelo* Kezelo(TTagTechFormKezelok& Kezelok, int Techkod)
{
    for (TTagTechFormKezelo& k : Kezelok)
        if (k.Techkod == Techkod)
            return &k;
    return nullptr;
}

// Only codes 1, 15 and 51 list techkod among the values; for the others the caller's own setting
// stands.
std::vector<std::pair<QString, QVariant>> UjTagErtekek(int Techkod, bool Csomagolo)
{
    using V = std::vector<std::pair<QString, QVariant>>;
    const auto s = [](const char* n) { return QString::fromLatin1(n); };
    switch (Techkod) {
    case 1:
        return V{{s("techkod"), 1}};
    case 15:
        return V{{s("techkod"), 15}, {s("oldal"), 1}};
    case 40:
        return V{{s("volumen"), 0}, {s("futo"), 0}, {s("oldal"), 2}, {s("vagas"), 1}, {s("fotojel"), s("-")},
                 {s("papirnev"), s("?")}};
    case 42:
        return V{{s("oldal"), 2}, {s("fotojel"), s("-")}, {s("papirnev"), s("?")}};
    case 43:
    case 100:
        return V{{s("volumen"), 0}, {s("vagas"), 1}, {s("oldal"), 2}, {s("fotojel"), s("-")}, {s("papirnev"), s("?")}};
    case 45:
        return V{{s("volumen"), 0}, {s("vagas"), 1},          {s("oldal"), 2},        {s("maxoldal"), 1},
                 {s("fotojel"), s("-")}, {s("papirnev"), s("?")}, {s("merety"), 1000}, {s("rendelesme"), 0}};
    case 46: {
        // Asking for the values of code 46 is more than a lookup, as InfoGepLetrehozas runs on
        // each call to supply gep.
        V v{{s("volumen"), 0}, {s("vagas"), 1}, {s("oldal"), 2}, {s("gep"), TechnologiaRegisztracio::InfoGepLetrehozas()},
            {s("fotojel"), s("-")}, {s("papirnev"), s("?")}};
        if (Csomagolo)
            v.push_back({s("tag_kiszertipus"), 1});
        return v;
    }
    case 27:
    case 50:
        // The info filler, which gives a carton part one page.
        return V{{s("oldal"), Techkod == 27 ? 1 : 2}, {s("papirnev"), s("?")}, {s("tag_kepszam"), 1}};
    case 28:
        return V{{s("oldal"), 1}, {s("papirnev"), s("?")}, {s("tag_kepszam"), 1}};
    case 103:
    case 104:
        return V{{s("papirx"), 0}, {s("papiry"), 0},      {s("vagotty"), 0},     {s("oldal"), 1},
                 {s("szi"), s("K")}, {s("rendelesme"), 0}, {s("papirnev"), s("?")}};
    case 51:
        return V{{s("papirnev"), s("?")}, {s("papirx"), 0}, {s("papiry"), 0},   {s("nobeig"), false},
                 {s("vagotty"), 0},       {s("oldal"), 1},  {s("maxoldal"), 1}, {s("techkod"), 51}};
    default:
        return {};
    }
}

// The row must already accept writes. A code without defaults leaves it as it is.
void UjTagAlap(int Techkod, TDataSet* Tag, int /*Partnerkod*/)
{
    for (const auto& [mezo, ertek] : UjTagErtekek(Techkod, TNyomdaProfil::Aktualis().Csomagolo()))
        Tag->FieldByName(mezo)->SetAsVariant(ertek);
}

}  // namespace TagBeagyazas
