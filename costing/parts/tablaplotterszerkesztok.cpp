/*
 * Builds the descriptions by which the shared part-editor presenter runs the board, plotter,
 * digital, Screen and screen-printing editors, and registers each with its window. A description
 * is mostly callbacks: UjTagAlap fills a new part, AnyagValasztas picks material, OkSzabalyok can
 * refuse the OK and MentesElott writes derived values into the part. The callbacks keep no row of
 * their own but reach the part, machine and job through the presenter they are given. Alap gives
 * every description its name, caption and technology, and Lapos adds the rules that the digital
 * and Screen editors share.
 */
#include "costing/parts/tablaplotterszerkesztok.h"

#include "costing/editor/setpapir.h"
#include "costing/engine/tech/tech_segedek.h"
#include "costing/parts/digittag.h"
#include "costing/parts/lapostagform.h"
#include "costing/parts/dmszita.h"
#include "costing/parts/ivestag.h"
#include "costing/parts/plottertag.h"
#include "costing/parts/szitatag.h"
#include "costing/parts/settpap.h"
#include "costing/parts/tablatag.h"
#include "costing/parts/technologiaregisztracio.h"

#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/core/utf8.h"

void IvesTag::SzitaKtgHozzakapcsolasProc()
{
    TSzitaData::Peldany().TagSzitaHozzakapcsolas();
}

namespace TablaPlotterSzerkesztok {

using TagSzerkeszto::LeirasosRegisztralas;
using TagSzerkeszto::Regisztralas;
using TagSzerkeszto::TOkSzabaly;
using TagSzerkeszto::TTagSzerkesztoAlap;
using TagSzerkeszto::TTagSzerkesztoLeiras;
using TagSzerkeszto::Tiltas;

std::function<bool(TDataSet* Tag, TDataSet* Gep, int Modos)> NFPapirValasztasProc;
std::function<bool(TDataSet* Tag, int Modos)> PlotterPapirValasztasProc;

namespace {

// Mode 0 on a new part, 1 on "Név:"; the roll picker where the
// installation prints plotter parts on roll material.
TValasztasEredmeny PlotterAnyag(TTagSzerkesztoAlap& P, bool Tekercs)
{
    TDataSet* t = P.Tag();
    const int mod = t->State() == dsInsert ? 0 : 1;
    // An unassigned procedure makes the condition false, so the caller sees Megsem, exactly as
    // when the picker itself returns false. Only the roll picker is given the machine dataset.
    const bool ok = Tekercs ? NFPapirValasztasProc && NFPapirValasztasProc(t, P.Gep(), mod)
                            : PlotterPapirValasztasProc && PlotterPapirValasztasProc(t, mod);
    return ok ? TValasztasEredmeny::OK : TValasztasEredmeny::Megsem;
}

}  // namespace

namespace {

// A rule that refuses with the text a plain check returns for the part.
TOkSzabaly Ellenorzes(const QString& Nev, std::function<QString(TTagSzerkesztoAlap& P)> Fv)
{
    TOkSzabaly sz;
    sz.Nev = Nev;
    // A true condition means refusal, so an empty text lets the part through. Fv serves both as
    // the condition and as the source of the message, so it has to be free of side effects and
    // give the same answer when run again.
    sz.Feltetel = [Fv](TTagSzerkesztoAlap& P) { return !Fv(P).isEmpty(); };
    sz.UzenetFv = Fv;
    return sz;
}

// Writes into the posted part inside the save's transaction.
void TagIras(TTagSzerkesztoAlap& P, const std::function<void(TDataSet* Tag)>& Iras)
{
    TDataSet* t = P.Tag();
    // The row may arrive in browse state or still be open. Post follows Iras in either case, so
    // Iras must neither post nor cancel the row itself.
    if (t->State() != dsEdit && t->State() != dsInsert)
        t->Edit();
    Iras(t);
    t->Post();
}

// Sets only what identifies the editor. The callbacks and rule lists keep their defaults until the
// calling function fills them.
TTagSzerkesztoLeiras Alap(const char* Nev, const char* Felirat, int TechKod)
{
    TTagSzerkesztoLeiras l;
    l.Nev = L(Nev);
    l.Felirat = L(Felirat);
    l.TechKod = TechKod;
    return l;
}

}  // namespace

namespace {

// The first printing and ink categories of the part's machine.
void ElsoKategoriak(TDataSet* t)
{
    const int gep = t->FieldByName(L("gep"))->AsInteger();
    for (const char* tabla : {"gepnorma", "festekkateg"}) {
        // The table name is also the name of the part's column: the lowest kod in gepnorma goes
        // into the part's gepnorma, and likewise for festekkateg. The minimum over no rows is
        // null, so a machine without categories leaves the field as it was.
        const QVariant kod =
            // sql-from-code: the table names of the loop
            DefaultPgConnection()->QueryValue(L("select (select min(kod) from %1 where gep=$1)").arg(L(tabla)), {gep});
        if (!kod.isNull())
            t->FieldByName(L(tabla))->SetAsInteger(kod.toInt());
    }
}

}  // namespace

TTagSzerkesztoLeiras TablaLeiras(const TNyomdaProfil& Profil)
{
    TTagSzerkesztoLeiras l = Alap("TTablaTagForm", "Táblás tag", TablaTag::TechKod);
    // Profil is captured by copy because the description outlives this call. AktualisTabla passes
    // a temporary, and a captured reference to it would dangle.
    l.OkSzabalyok = {Ellenorzes(L("tábla"), [Profil](TTagSzerkesztoAlap& P) {
        return TablaTag::OkEllenorzes(P.Tag(), Profil);
    })};
    // The part's gep has to be filled before this runs, since ElsoKategoriak looks the categories
    // up by it.
    l.UjTagAlap = [](TTagSzerkesztoAlap& P) {
        P.Tag()->FieldByName(L("tag_kepszam"))->SetAsInteger(1);
        ElsoKategoriak(P.Tag());
    };
    // mode 0 for a new part, 1 for "Név:"; a machine changed in the picker
    // takes its first categories
    l.AnyagValasztas = [](TTagSzerkesztoAlap& P, int Mod) {
        TDataSet* t = P.Tag();
        // Noted before the picker opens, because SetTablaPapir may write another machine into the
        // same field.
        const int gep = t->FieldByName(L("gep"))->AsInteger();
        TSetTPapForm* f = SetTPap::GetSetTPapForm();
        if (Mod == 1)
            f->SulyElovalasztas(t->FieldByName(L("papirsuly"))->AsVariant());
        const bool ok = f->SetTablaPapir(t, P.Gep(), Mod);
        // Only a changed machine resets the categories. Picking another board for the same machine
        // keeps the categories already chosen for the part.
        if (ok && t->FieldByName(L("gep"))->AsInteger() != gep)
            ElsoKategoriak(t);
        return ok ? TValasztasEredmeny::OK : TValasztasEredmeny::Megsem;
    };
    l.MentesElott = [Profil](TTagSzerkesztoAlap& P) {
        // Capturing by reference is enough for the inner function, as TagIras calls it before
        // returning.
        TagIras(P, [&](TDataSet* t) { TablaTag::KategoriaErtekek(t, DefaultPgConnection(), Profil); });
    };
    return l;
}

TTagSzerkesztoLeiras PlotterLeiras(const TNyomdaProfil& Profil)
{
    TTagSzerkesztoLeiras l = Alap("TPTagForm", "Plotter tag", PlotterTag::TechKod);
    if (!Profil.Csalad325485())
        l.OldalEllenorzes = {L("oldal")};
    l.OkSzabalyok = {Ellenorzes(L("kilövés"), [](TTagSzerkesztoAlap& P) { return PlotterTag::OkEllenorzes(P.Tag()); })};
    l.UjTagAlap = [Profil](TTagSzerkesztoAlap& P) {
        TDataSet* t = P.Tag();
        // A part without a job row keeps whatever size it has; the other starting values are set
        // regardless.
        if (TDataSet* m = P.Munka()) {
            t->FieldByName(L("meretx"))->SetAsFloat(m->FieldByName(L("meretx"))->AsFloat());
            t->FieldByName(L("merety"))->SetAsFloat(m->FieldByName(L("merety"))->AsFloat());
        }
        for (const char* m : {"papirx", "papiry", "vagotty"})
            t->FieldByName(L(m))->SetAsFloat(0);
        const bool egyoldalas = Profil.PlotterEgyOldal();
        t->FieldByName(L("oldal"))->SetAsInteger(egyoldalas ? 1 : 2);
        t->FieldByName(L("szin1"))->SetAsInteger(egyoldalas ? 0 : 4);
        // This start value gives way when PlotterUjIvmeret is on and there is a job row, because
        // the material step then calculates maxoldal itself.
        if (Profil.PlotterKetKiloves())
            t->FieldByName(L("maxoldal"))->SetAsInteger(2);
    };
    l.AnyagValasztas = [Profil](TTagSzerkesztoAlap& P, int) {
        // Read before the picker runs, so that the later test does not depend on the state in
        // which the picker leaves the row.
        const bool uj = P.Tag()->State() == dsInsert;
        const TValasztasEredmeny e = PlotterAnyag(P, Profil.PlotterTekercsAnyag());
        // some installations cut a new part at once
        if (e == TValasztasEredmeny::OK && uj && Profil.PlotterUjIvmeret() && P.Munka()) {
            // Both are filled by PlotterPapirSzamitas and land in maxoldal and vagotty. The part
            // row is among its arguments, so it has to wait until the picker has written the
            // material. An existing part keeps its own values, as only one in insert state gets
            // here.
            int darab = 0;
            double hossz = 0;
            KalkMotor::PlotterPapirSzamitas(darab, hossz, P.Munka(), P.Gep(), P.Tag());
            P.Tag()->FieldByName(L("maxoldal"))->SetAsInteger(darab);
            P.Tag()->FieldByName(L("vagotty"))->SetAsFloat(hossz);
        }
        return e;
    };
    return l;
}

namespace {

TTagSzerkesztoLeiras Lapos(const char* Nev, const char* Felirat, int TechKod)
{
    TTagSzerkesztoLeiras l = Alap(Nev, Felirat, TechKod);
    // The plain check is listed ahead of the split. The second rule is more than a test: its
    // condition calls TagMegosztas and refuses when that returns false.
    l.OkSzabalyok = {
        Ellenorzes(L("terjedelem, kilövés"), [](TTagSzerkesztoAlap& P) { return DigitTag::OkEllenorzes(P.Tag()); }),
        // a refused split has said its own: the rule refuses without a text
        Tiltas(L("megosztás"), [](TTagSzerkesztoAlap& P) { return !DigitTag::TagMegosztas(P.Tag()); }, QString())};
    return l;
}

}  // namespace

TTagSzerkesztoLeiras DigitLeiras()
{
    TTagSzerkesztoLeiras l = Lapos("TDigitTagForm", "Digitális tag", DigitTag::DigitTechKod);
    if (!TNyomdaProfil::Aktualis().OldalParossagNelkul())
        l.OldalEllenorzes = {L("oldal"), L("maxoldal")};
    // the sheet-paper picker with the machine list; "Név:" starts from the
    // part's weight
    l.AnyagValasztas = [](TTagSzerkesztoAlap& P, int Mod) {
        TSetPapirForm* f = SetPapir::GetSetPapirForm();
        SetPapir::SulyBeallitas(f->lcSuly, P.Szam(L("papirsuly")));
        // Mod is cast straight to the enum, so the presenter's mode numbers and the values of
        // Tpapirmodositvedett have to stay in step.
        return SetPapir::SetPapirValasztasEredmeny(P.Tag(), P.Gep(), Tpapirmodositvedett(Mod));
    };
    return l;
}

TTagSzerkesztoLeiras ScreenLeiras()
{
    TTagSzerkesztoLeiras l = Lapos("TScreenTagForm", "Screen tag", DigitTag::ScreenTechKod);
    if (!TNyomdaProfil::Aktualis().ScreenOldalParossagNelkul())
        l.OldalEllenorzes = {L("oldal"), L("maxoldal")};
    l.GepSQL = L("select kod, nev, sw, alap, werk from gep where techkod=:techkod and aktiv=true order by kod");
    // The fixed false means the Screen editor uses the plain picker even where PlotterTekercsAnyag
    // sends plotter parts to the roll picker.
    l.AnyagValasztas = [](TTagSzerkesztoAlap& P, int) { return PlotterAnyag(P, false); };
    return l;
}

TTagSzerkesztoLeiras SzitaLeiras()
{
    TTagSzerkesztoLeiras l = Alap("TSzitaTagForm", "Szita tag", SzitaTag::TechKod);
    if (!TNyomdaProfil::Aktualis().OldalParossagNelkul())
        l.OldalEllenorzes = {L("oldal"), L("maxoldal")};
    l.GepSQL = L("select kod, nev, sw, alap, werk from gep where techkod=:techkod and aktiv=true order by kod");
    // The name Szitatag is also the key by which MentesElott asks for these rows through P.Adat,
    // so the two have to be changed together.
    l.Adatok = {{L("Szitatag"), L("select * from szitatag where tag=:kod order by kod"), L("kod"), true, L("kod")}};
    l.OkSzabalyok = {Ellenorzes(L("terjedelem, kilövés"), [](TTagSzerkesztoAlap& P) {
        return SzitaTag::OkEllenorzes(P.Tag());
    })};
    // the rows as they stand: the window's panel writes them itself
    l.MentesElott = [](TTagSzerkesztoAlap& P) {
        TTervixQuery* sorok = P.Adat(L("Szitatag"));
        // The panel writes through its own query, so this one may hold rows read before the last
        // change. Reading again keeps the sums current: rows with szin1 2 and 1 must give the part
        // 3, even if the second was added a moment ago.
        TervixQuery::ReopenByParam(sorok, L("kod"), P.TagKod(), true);
        TagIras(P, [&](TDataSet* t) { SzitaTag::SzinekOsszegzese(t, sorok); });
    };
    return l;
}

namespace {

// These two give the profile-dependent descriptions the same parameterless form as the other
// three. The profile is read at each call, not once at registration.
TTagSzerkesztoLeiras AktualisTabla() { return TablaLeiras(TNyomdaProfil::Aktualis()); }
TTagSzerkesztoLeiras AktualisPlotter() { return PlotterLeiras(TNyomdaProfil::Aktualis()); }

}  // namespace

void Regisztralas()
{
    using TagSzerkeszto::LeirasosRegisztralas;
    LeirasosRegisztralas<TTablaTagForm>(L("dmDigit.TablaRegisztralas"), AktualisTabla);
    LeirasosRegisztralas<TPTagForm>(L("dmDigit.PlotterRegisztralas"), AktualisPlotter);
    LeirasosRegisztralas<TDigitTagForm>(L("dmDigit.DigitRegisztralas"), DigitLeiras);
    LeirasosRegisztralas<TScreenTagForm>(L("dmDigit.ScreenRegisztralas"), ScreenLeiras);
    // The two parameters differ only in case and are separate datasets; ListSzitaTagktg expects
    // them in this same order.
    LeirasosRegisztralas<TSzitaTagForm>(L("dmSzita.SzitaRegisztralas"), SzitaLeiras, [](TDataSet* t, TDataSet* T) {
        TSzitaData::Peldany().ListSzitaTagktg(t, T);
    });
    // the sheet-fed set-up's screen runs of every part
}

}  // namespace TablaPlotterSzerkesztok
