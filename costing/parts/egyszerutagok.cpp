/*
 * Builds the descriptions that turn the general part editor into the simple ones, and carries out
 * their button operations. The lambdas in a description run later and receive the editor as an
 * argument, so they capture nothing but the technology code. Button operations write to the part
 * row through Szerkesztve or to the envelope's companion row through BortagSzerkesztes, and leave
 * it unposted. The MentesElott steps post the part row themselves, and BeagyazottMentes copies
 * results to the calculation only after the part is saved.
 */
#include "costing/parts/egyszerutagok.h"

#include "costing/editor/anyagvalaszto.h"
#include "costing/editor/sethabanyag.h"
#include "costing/editor/setpapir.h"
#include "costing/parts/ivesitestag.h"
#include "costing/parts/technologiaregisztracio.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixquery.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"

#include <cmath>
#include <cstdlib>

namespace EgyszeruTagok {

using TagSzerkeszto::Tiltas;
using TagSzerkeszto::TMentesEredmeny;

namespace {

const auto L = [](const char* s) { return QString::fromUtf8(s); };

TField* M(TDataSet* d, const char* Nev)
{
    return d->FieldByName(QLatin1String(Nev));
}

// The part row in edit (a loaded part is; a posted one is put back).
TDataSet* Szerkesztve(TTagSzerkesztoAlap& P)
{
    TDataSet* t = P.Tag();
    // Only a browsing row is switched to edit; one already in insert or edit keeps its state and
    // its pending values.
    if (t->State() == dsBrowse)
        t->Edit();
    return t;
}

// A column of a stock article row; missing or null: empty.
QVariant Cikkmezo(TDataSet* Cikk, const char* Nev)
{
    // An article row that lacks the column gives an empty value, which the callers' conversions
    // read as 0 or as empty text.
    TField* f = Cikk->FindField(QLatin1String(Nev));
    return f && !f->IsNull() ? f->AsVariant() : QVariant();
}

// The sheet-paper picker of the info family: without machine for info
// (none at all in packaging installations), with the picker's no-machine
// mode for carton and box; mode 1 while no material is chosen.
TValasztasEredmeny PapirValasztas(TTagSzerkesztoAlap& P, int TechKod)
{
    // The name "?" marks a part without material, so there is nothing to keep from an earlier
    // choice.
    const Tpapirmodositvedett mod = P.Szoveg(L("papirnev")) == L("?") ? pmSemmi : pmMind;
    if (TechKod == 50) {
        // Reports OK without opening a picker and leaves the paper fields untouched, so the editor
        // goes on as after a choice.
        if (TNyomdaProfil::Aktualis().Csomagolo())
            return TValasztasEredmeny::OK;
        return SetPapir::SetPapirValasztasGepNelkul(P.Tag(), mod) ? TValasztasEredmeny::OK
                                                                  : TValasztasEredmeny::Megsem;
    }
    return SetPapir::SetPapirValasztasEredmeny(P.Tag(), nullptr, mod);
}

TTagSzerkesztoLeiras Alap(const char* Nev, const char* Felirat, int TechKod)
{
    TTagSzerkesztoLeiras l;
    l.Nev = L(Nev);
    l.Felirat = L(Felirat);
    l.TechKod = TechKod;
    return l;
}

TagSzerkeszto::TOkSzabaly KiloveshianySzabaly()
{
    // The condition describes the refused state: OK is held back while maxoldal is 0.
    return Tiltas(L("kilövés"), [](TTagSzerkesztoAlap& p) { return p.Egesz(L("maxoldal")) == 0; },
                  KiloveshianyUzenet());
}

TagSzerkeszto::TOkSzabaly TerjedelemhianySzabaly()
{
    return Tiltas(L("terjedelem"), [](TTagSzerkesztoAlap& p) { return p.Egesz(L("oldal")) == 0; },
                  TerjedelemhianyUzenet());
}

}  // namespace

QString KiloveshianyUzenet()
{
    return QStringLiteral("Nem adott meg kilövést!");
}

QString TerjedelemhianyUzenet()
{
    return QStringLiteral("Nem adott meg terjedelmet!");
}

TTagSzerkesztoLeiras HabLeiras()
{
    TTagSzerkesztoLeiras l = Alap("THabTagForm", "Hab tag", 26);
    l.GepTechKod = 50;
    l.OkSzabalyok = {KiloveshianySzabaly()};
    // Mode 1 is the new part: nothing kept, and the board's thickness
    // becomes the working thickness; otherwise every field is kept.
    l.AnyagValasztas = [](TTagSzerkesztoAlap& p, int Mod) {
        const TValasztasEredmeny e = SethabAnyag::HabAnyagValasztas(p.Tag(), Mod == 1 ? pmSemmi : pmMind);
        // The thickness is copied only after a confirmed choice; a cancelled picker leaves meretz
        // as it was.
        if (Mod == 1 && e == TValasztasEredmeny::OK)
            M(p.Tag(), "meretz")->SetAsFloat(M(p.Tag(), "papirz")->AsFloat());
        return e;
    };
    l.UjTagAlap = [](TTagSzerkesztoAlap& p) {
        TDataSet* t = p.Tag();
        // Foam takes its machine from the same routine as the info parts, in line with the
        // GepTechKod of 50 above. With oldal preset, maxoldal is what the user still has to supply
        // for the OK check.
        M(t, "gep")->SetAsInteger(TechnologiaRegisztracio::InfoGepLetrehozas());
        M(t, "oldal")->SetAsInteger(1);
        M(t, "tag_kepszam")->SetAsInteger(1);
    };
    return l;
}

TTagSzerkesztoLeiras InfoLeiras(int TechKod)
{
    TTagSzerkesztoLeiras l = Alap(TechKod == 27 ? "TkartonTagForm" : "TInfoTagForm", "Info tag", TechKod);
    const TNyomdaProfil profil = TNyomdaProfil::Aktualis();
    // The page fields are checked only for info parts, and only where the profile neither drops
    // page parity nor is a packaging one. The profile is read when the description is built, so a
    // later change does not alter this list.
    if (TechKod == 50 && !profil.OldalParossagNelkul() && !profil.Csomagolo())
        l.OldalEllenorzes = {L("oldal"), L("maxoldal")};
    l.GepTechKod = 50;
    l.OkSzabalyok = {TerjedelemhianySzabaly(), KiloveshianySzabaly()};
    l.AnyagValasztas = [TechKod](TTagSzerkesztoAlap& p, int) { return PapirValasztas(p, TechKod); };
    l.UjTagAlap = [TechKod](TTagSzerkesztoAlap& p) {
        TDataSet* t = p.Tag();
        M(t, "gep")->SetAsInteger(TechnologiaRegisztracio::InfoGepLetrehozas());
        M(t, "tag_kepszam")->SetAsInteger(1);
        // Carton starts with one page, so only the imposition is left to enter. Info in a
        // packaging installation gets both values as 1 and passes both OK checks from the start.
        // Elsewhere an info part starts with neither set.
        if (TechKod == 27) {
            M(t, "oldal")->SetAsInteger(1);
        } else if (TNyomdaProfil::Aktualis().Csomagolo()) {
            M(t, "oldal")->SetAsInteger(1);
            M(t, "maxoldal")->SetAsInteger(1);
        }
    };
    return l;
}

TTagSzerkesztoLeiras DobozLeiras()
{
    // no page-count check: a box part has one page (as a carton part)
    TTagSzerkesztoLeiras l = Alap("TDobozTagForm", "Doboz tag", 28);
    l.Adatok = {{L("szitatag"), L("select * from szitatag where tag=:kod order by kod")}};
    l.OkSzabalyok = {TerjedelemhianySzabaly(), KiloveshianySzabaly()};
    l.AnyagValasztas = [](TTagSzerkesztoAlap& p, int) { return PapirValasztas(p, 28); };
    l.UjTagAlap = [](TTagSzerkesztoAlap& p) {
        M(p.Tag(), "tag_kepszam")->SetAsInteger(1);
    };
    // The colour count is the number of the part's colour rows.
    l.MentesElott = [](TTagSzerkesztoAlap& p) {
        TDataSet* t = Szerkesztve(p);
        TTervixQuery* sorok = p.Adat(L("szitatag"));
        // The rows are read again before counting, so colour rows stored since the last opening
        // are included. Five rows give szin1 = 5, none gives 0.
        TervixQuery::ReopenByParam(sorok, L("kod"), p.TagKod(), true);
        M(t, "szin1")->SetAsInteger(sorok->RecordCount());
        t->Post();
    };
    return l;
}

// The envelope has neither OK checks nor a material picker here; its material comes from
// BoritekAnyagCikkbol. The bortag row is not made with the part but by BortagSzerkesztes on first
// use.
TTagSzerkesztoLeiras BoritekLeiras()
{
    TTagSzerkesztoLeiras l = Alap("TBorTagForm", "Boríték tag", 100);
    l.GepTechKod = 1;
    l.Adatok = {{L("bortag"), L("select * from bortag where tag=:kod"), L("kod"), true, L("kod")},
                {L("szitatag"), L("select * from szitatag where tag=:kod order by kod")}};
    l.UjTagAlap = [](TTagSzerkesztoAlap& p) {
        M(p.Tag(), "oldal")->SetAsInteger(1);
        M(p.Tag(), "papirnev")->SetAsString(L("?"));
    };
    return l;
}

TTagSzerkesztoLeiras IvesitesLeiras()
{
    TTagSzerkesztoLeiras l = Alap("TIvesitestagTagForm", "Ívesítés", 103);
    // mode 0 while no material is chosen, else 1
    l.AnyagValasztas = [](TTagSzerkesztoAlap& p, int) {
        const int mod = p.Szoveg(L("papirnev")) == L("?") ? 0 : 1;
        // The hook is tested before the call, and an unassigned one counts as a cancelled choice.
        return Ivesites::IvesitesPapirValasztasProc && Ivesites::IvesitesPapirValasztasProc(p.Tag(), mod) ? TValasztasEredmeny::OK
                                                                                      : TValasztasEredmeny::Megsem;
    };
    // The sheet geometry goes in with the part, before the costing.
    l.MentesElott = [](TTagSzerkesztoAlap& p) {
        TDataSet* t = Szerkesztve(p);
        // The row must already be in edit when TagMentes gets it, and the post follows so that the
        // geometry is stored with the other fields.
        Ivesites::TagMentes(t);
        t->Post();
    };
    return l;
}

TTagSzerkesztoLeiras PufiLeiras()
{
    return Alap("TPufiTagForm", "Légpárnás fólia gyártás", 104);
}

// Codes 27 and 50 share one builder, which needs the code to tell them apart.
TTagSzerkesztoLeiras Leiras(int TechKod)
{
    switch (TechKod) {
    case 26: return HabLeiras();
    case 27:
    case 50: return InfoLeiras(TechKod);
    case 28: return DobozLeiras();
    case 100: return BoritekLeiras();
    case 103: return IvesitesLeiras();
    case 104: return PufiLeiras();
    default: return {};
    }
}

void KilovesMeret(TTagSzerkesztoAlap& P)
{
    TDataSet* t = Szerkesztve(P);
    // Fractions are cut off, not rounded, so the cut size never exceeds the sheet: 70.7 by 100
    // gives 70 by 100.
    M(t, "vagottx")->SetAsInteger(int(std::trunc(M(t, "papirx")->AsFloat())));
    M(t, "vagotty")->SetAsInteger(int(std::trunc(M(t, "papiry")->AsFloat())));
}

bool DobozVagas(TTagSzerkesztoAlap& P, int Gomb)
{
    TDataSet* t = Szerkesztve(P);
    double x = 0, y = 0;
    // The signed button value goes to the calculation, and its sign and size are stored apart: -2
    // gives vagas 2 with szipara false, 4 gives vagas 4 with szipara true. When the count is
    // refused the row is already in edit, but its values are unchanged.
    if (!SetPapir::VagottMeretSzamitas(x, y, Gomb, M(t, "papirx")->AsFloat(), M(t, "papiry")->AsFloat(), false))
        return false;
    M(t, "vagottx")->SetAsFloat(x);
    M(t, "vagotty")->SetAsFloat(y);
    M(t, "vagas")->SetAsInteger(std::abs(Gomb));
    M(t, "szipara")->SetAsBoolean(Gomb > 0);
    return true;
}

TDataSet* BortagSzerkesztes(TTagSzerkesztoAlap& P)
{
    TDataSet* b = P.Adat(L("bortag"));
    // A row already in edit or insert is returned as it is, so several button operations collect
    // in one pending row and no second one is appended.
    if (b->State() != dsBrowse)
        return b;
    if (b->IsEmpty()) {
        b->Append();
        // The query selects by tag, so the new row needs the part's code to be found again after
        // posting.
        M(b, "tag")->SetAsInteger(P.TagKod());
    } else {
        b->Edit();
    }
    return b;
}

// Copies the article's values into the part, with columns that are missing or null becoming 0 or
// empty text. The price comes from elszamar, and from ubear when that is 0.
void BoritekAnyagCikkbol(TTagSzerkesztoAlap& P, TDataSet* Cikk)
{
    TDataSet* t = Szerkesztve(P);
    M(t, "cikkkod")->SetAsInteger(Cikkmezo(Cikk, "kod").toInt());
    M(t, "papirnev")->SetAsString(Cikkmezo(Cikk, "cikkszam").toString() + L(" - ") + Cikkmezo(Cikk, "nev").toString());
    M(t, "szi")->SetAsString(Cikkmezo(Cikk, "szalirany").toString());
    M(t, "papirsuly")->SetAsFloat(Cikkmezo(Cikk, "suly").toDouble());
    M(t, "papirx")->SetAsFloat(Cikkmezo(Cikk, "x").toDouble());
    M(t, "papiry")->SetAsFloat(Cikkmezo(Cikk, "y").toDouble());
    M(t, "volumen")->SetAsFloat(Cikkmezo(Cikk, "volumen").toDouble());
    double ar = Cikkmezo(Cikk, "elszamar").toDouble();
    M(t, "papirar")->SetAsFloat(ar);
    // The sheet-price flag set here is provisional and stays when ubear is 0 as well.
    if (ar == 0) {
        M(t, "ivesar")->SetAsBoolean(true);
        ar = Cikkmezo(Cikk, "ubear").toDouble();
        M(t, "papirar")->SetAsFloat(ar);
    }
    // With a price above 0 the unit decides the flag. An elszamar of 0, ubear of 12.5 and unit
    // "kg" end with papirar 12.5 and ivesar false; any other unit, even an empty one, gives true.
    if (ar > 0)
        M(t, "ivesar")->SetAsBoolean(Cikkmezo(Cikk, "me").toString().toLower() != L("kg"));
}

void BoritekAnyagTorles(TTagSzerkesztoAlap& P)
{
    TDataSet* t = Szerkesztve(P);
    // Only the code and the name are reset; weight, sizes and price keep their last values.
    M(t, "cikkkod")->SetAsInteger(-1);
    M(t, "papirnev")->SetAsString(L("????"));
}

void BoritekDobozCikkbol(TTagSzerkesztoAlap& P, TDataSet* Cikk)
{
    TDataSet* b = BortagSzerkesztes(P);
    // The code is stored as text in this column, so an article without one gives "0", while
    // BoritekDobozTorles leaves the text empty.
    M(b, "dobozcikk")->SetAsString(QString::number(Cikkmezo(Cikk, "kod").toInt()));
    M(b, "doboznev")->SetAsString(Cikkmezo(Cikk, "cikkszam").toString() + L(" - ") + Cikkmezo(Cikk, "nev").toString());
}

void BoritekDobozTorles(TTagSzerkesztoAlap& P)
{
    TDataSet* b = BortagSzerkesztes(P);
    M(b, "dobozcikk")->SetAsString(QString());
    M(b, "doboznev")->SetAsString(L("---"));
}

void BoritekGepTorles(TTagSzerkesztoAlap& P, const QString& Mezo)
{
    // Mezo must name a column of the companion row. An envelope without such a row gets one, with
    // -1 in that column.
    BortagSzerkesztes(P)->FieldByName(Mezo)->SetAsInteger(-1);
}

TMentesEredmeny BeagyazottMentes(TTagSzerkesztoAlap& P)
{
    TMentesEredmeny e = P.Mentes();
    TDataSet* m = P.Munka();
    // An unsaved part, or a calculation that is absent, closed or empty, ends here: the
    // calculation stays unchanged and the editor is not marked closed.
    if (!e.Mentve || !m || !m->Active() || m->IsEmpty())
        return e;
    P.SetLezart(true);
    TDataSet* t = P.Tag();
    if (m->State() == dsBrowse)
        m->Edit();
    M(m, "meretx")->SetAsFloat(M(t, "meretx")->AsFloat());
    M(m, "merety")->SetAsFloat(M(t, "merety")->AsFloat());
    const int tech = P.Leiras().TechKod;
    // Net sheets are rounded to the nearest whole number, so 1249.6 becomes 1250. Foil has its
    // quantity worked out from meretx and rendelt, and other technologies leave pld alone.
    if (tech == 103)
        M(m, "pld")->SetAsInteger(int(std::llround(M(t, "niv")->AsFloat())));
    else if (tech == 104)
        M(m, "pld")->SetAsInteger(Ivesites::PufiPld(M(t, "meretx")->AsFloat(), M(t, "rendelt")->AsFloat()));
    // If the host already had the calculation in edit, its own pending changes are posted along
    // with these fields.
    m->Post();
    return e;
}

TMentesEredmeny BeagyazottMentes(TTagSzerkesztoAlap& P, const std::function<void(QObject* Sender)>& Mentve,
                                 QObject* Ablak)
{
    TMentesEredmeny e = BeagyazottMentes(P);
    // The callback runs after the calculation has been posted, so the host can read the new
    // values. It also runs when the part was saved but there was no calculation row to update.
    if (e.Mentve && Mentve)
        Mentve(Ablak);
    return e;
}

}  // namespace EgyszeruTagok
