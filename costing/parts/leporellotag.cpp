/*
 * Supplies two part-editor descriptions built on one shared base, and the row operations their
 * lists use. A press change runs as a chain: the presenter reopens the press, its finishing list
 * is reread, ticks the press does not allow are cleared, and the delivery mode is settled last.
 * Functions share no variables of their own; they work on the presenter's part row and its named
 * data sets, so those sets must be registered under the names used here. Lane and ink operations
 * return false when nothing could be done or the user backed out.
 */
#include "costing/parts/leporellotag.h"

#include "costing/editor/setrpap.h"
#include "costing/engine/gyekdatamodule.h"
#include "costing/parts/ujszitatag.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/kxsimpletranstools.h"
#include "framework/tervixquery.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"

#include <cmath>
#include "platform/core/utf8.h"

using TagSzerkeszto::TTagSzerkesztoAlap;
using TagSzerkeszto::TTagSzerkesztoLeiras;

namespace LeporelloTag {

namespace {

TField* M(TDataSet* d, const char* Mezo)
{
    return d->FieldByName(QLatin1String(Mezo));
}

bool Szerkesztes(const TDataSet* d)
{
    return d->State() == dsEdit || d->State() == dsInsert;
}

// Format 'g' with 15 digits drops trailing zeros, so 520.0 reads "520" and 520.5 reads "520.5".
QString Szam(double v)
{
    return QString::number(v, 'g', 15);
}

TTagSzerkesztoLeiras KozosLeiras(int Tech)
{
    TTagSzerkesztoLeiras l;
    l.Felirat = L("Leporelló tag");
    l.TechKod = Tech;
    l.Adatok = {{L("levezetes"), L("select *  from levezetes where gep=:gep order by kod"), L("gep"), false, L("kod")},
                {L("Leporellobeig"), L("select * from leporellobeig where gep=:gep order by kod"), L("gep"), false,
                 L("kod")}};
    l.AdatTagMezok = {{L("levezetes"), L("gep")}, {L("Leporellobeig"), L("gep")}};
    // Defaults of a new part. The delivery mode comes from Setlev because it depends on the
    // press's list, whereas the other values are fixed.
    l.UjTagAlap = [](TTagSzerkesztoAlap& P) {
        TDataSet* t = P.Tag();
        M(t, "hajtascoll")->SetAsFloat(12);
        M(t, "ivesar")->SetAsBoolean(false);
        M(t, "vagas")->SetAsFloat(1);
        Setlev(P);
        M(t, "oldal")->SetAsInteger(2);
        M(t, "maxoldal")->SetAsInteger(2);
    };
    return l;
}

}  // namespace

TTagSzerkesztoLeiras Leiras()
{
    TTagSzerkesztoLeiras l = KozosLeiras(TechKod);
    l.Nev = L("TLTekercstagForm");
    l.Adatok.push_back(
        {L("TagPapir"), L("select * from tagpapir where tag=:tag order by kod"), L("tag"), true, L("kod")});
    return l;
}

TTagSzerkesztoLeiras LDBLeiras()
{
    TTagSzerkesztoLeiras l = KozosLeiras(LDBTechKod);
    l.Nev = L("TLDBTekercstagForm");
    l.Adatok.push_back({L("Szitatag"), L("select Szitatag.* from Szitatag where tag=:kod order by kod"), L("kod"),
                        true, L("kod")});
    // A new ink row belongs to the part.
    l.Betoltve = [](TTagSzerkesztoAlap& P) {
        // The part code is read when a row is created, not when the handler is set. The handler
        // holds the presenter by reference, so the presenter must outlive its use.
        P.Adat(L("Szitatag"))->OnNewRecord = [&P](TDataSet* d) { M(d, "tag")->SetAsInteger(P.TagKod()); };
    };
    // Mode 1: the new part's paper (copied on every move); 0: "Név:".
    l.AnyagValasztas = [](TTagSzerkesztoAlap& P, int Mod) {
        return SetRPap::GetSetRPapForm()->SetTekPapir(P.Tag(), Mod == 1) ? TValasztasEredmeny::OK
                                                                          : TValasztasEredmeny::Megsem;
    };
    return l;
}

int BeigSzam(int Tech)
{
    return Tech == LDBTechKod ? 6 : 5;
}

// An inactive set gives all false, which BeigTorles then treats as every option hidden. The walk
// leaves the set's cursor at the end.
std::vector<bool> BeigLathatok(TDataSet* Beig, int Db)
{
    std::vector<bool> l(size_t(Db), false);
    if (!Beig->Active())
        return l;
    for (Beig->First(); !Beig->Eof(); Beig->Next()) {
        const int k = M(Beig, "beigkod")->AsInteger();
        // The range test protects the index: with Db 5, a row with beigkod 6 or 0 is skipped. One
        // allowing row is enough, even if another row of the same code forbids it.
        if (k >= 1 && k <= Db && M(Beig, "lehet")->AsBoolean())
            l[size_t(k - 1)] = true;
    }
    return l;
}

void BeigTorles(TDataSet* Tag, const std::vector<bool>& Lathato)
{
    if (!Szerkesztes(Tag))
        return;
    // Index 0 stands for field lep1, index 4 for lep5. Unticked fields are not written.
    for (size_t i = 0; i < Lathato.size(); ++i) {
        TField* f = Tag->FieldByName(L("lep") + QString::number(i + 1));
        if (!Lathato[i] && f->AsBoolean())
            f->SetAsBoolean(false);
    }
}

bool GepValtas(TTagSzerkesztoAlap& P, std::vector<bool>& Lathato)
{
    // The press must be opened before GepIsmert is asked. On false, Lathato and the part's ticks
    // stay as they were.
    P.GepMegnyitas();
    if (!P.GepIsmert())
        return false;
    P.AdatUjranyitas(L("Leporellobeig"));
    Lathato = BeigLathatok(P.Adat(L("Leporellobeig")), BeigSzam(P.Leiras().TechKod));
    BeigTorles(P.Tag(), Lathato);
    Setlev(P);
    return true;
}

void Setlev(TTagSzerkesztoAlap& P)
{
    P.AdatUjranyitas(L("levezetes"));
    TTervixQuery* lev = P.Adat(L("levezetes"));
    TDataSet* t = P.Tag();
    // With no modes for the press the part keeps its old value. A match also leaves the list
    // standing on the part's mode.
    if (lev->IsEmpty() || lev->Locate(L("kod"), M(t, "levezetes")->AsInteger()))
        return;
    lev->First();
    // A part already in edit or insert state must not be switched again. The change is not posted
    // here.
    if (t->State() == dsBrowse)
        t->Edit();
    M(t, "levezetes")->SetAsInteger(M(lev, "kod")->AsInteger());
}

double UjPalyaSzelesseg(double Aktualis, double Meretx, int Ivpalya)
{
    if (Aktualis != 0)
        return Aktualis;
    // Fractions are cut, not rounded: 210.5 x 3 = 631.5 gives 631, and with ivpalya 0 the result
    // is 210.
    return std::trunc(Meretx * (Ivpalya == 0 ? 1 : Ivpalya));
}

QString TekercsSzelessegHiba(double Maxx, double Minx, double Papirx)
{
    // Both limits are inclusive: with Maxx 520, a 520 roll passes and 521 is refused.
    if (Maxx > 0 && Maxx < Papirx)
        return L("A megadott tekercsszélesség túl nagy az adott géphez! (Max.: ") + Szam(Maxx) + L(" mm)");
    if (Minx > 0 && Minx > Papirx)
        return L("A megadott tekercsszélesség túl kicsi az adott géphez! (Min.: ") + Szam(Minx) + L(" mm)");
    return {};
}

QString TekercsSzelessegHiba(int Gep, double Papirx)
{
    TGyekData* g = GetGyekData();
    // A press the engine has no data for gives no message, so the width counts as fitting.
    if (!g->GepDataLetezik(Gep))
        return {};
    TClientDataSet* d = g->GepData(Gep);
    return TekercsSzelessegHiba(M(d, "maxx")->AsFloat(), M(d, "minx")->AsFloat(), Papirx);
}

bool UjPalya(TTagSzerkesztoAlap& P, const TPalyaValaszto& Valaszto, const TPalyaDialogus& Dialogus)
{
    TTervixQuery* lap = P.Adat(L("TagPapir"));
    if (P.TagKod() <= 0 || !lap->Active())
        return false;
    // Must be read before Append, which makes the new empty row the current one.
    const double aktualis = lap->IsEmpty() ? 0 : M(lap, "papirx")->AsFloat();
    const double szel = UjPalyaSzelesseg(aktualis, P.Szam(L("meretx")), P.Egesz(L("ivpalya")));
    lap->Append();
    M(lap, "tag")->SetAsInteger(P.TagKod());
    M(lap, "papirx")->SetAsFloat(szel);
    // The dialog opens only after the picker succeeds. Both work on the unposted row, so Cancel
    // discards everything they wrote.
    if (!Valaszto(lap, P.Tag(), 1) || !Dialogus(lap)) {
        lap->Cancel();
        return false;
    }
    lap->Post();
    return true;
}

bool PalyaModositas(TTagSzerkesztoAlap& P, const TPalyaValaszto& Valaszto, const TPalyaDialogus& Dialogus)
{
    TTervixQuery* lap = P.Adat(L("TagPapir"));
    if (!lap->Active())
        return false;
    if (lap->IsEmpty())
        return UjPalya(P, Valaszto, Dialogus);
    lap->Edit();
    if (!Dialogus(lap)) {
        lap->Cancel();
        return false;
    }
    lap->Post();
    return true;
}

bool PalyaMasolas(TTagSzerkesztoAlap& P)
{
    TTervixQuery* lap = P.Adat(L("TagPapir"));
    if (!lap->Active() || lap->IsEmpty())
        return false;
    lap->DupeRekord();
    lap->Post();
    return true;
}

bool SorTorles(TDataSet* Sorok)
{
    if (!Sorok->Active() || Sorok->IsEmpty())
        return false;
    if (!frmTervixMsgDialog::TervixQuestion(
            kxsimpletranstools::GlobalTransTool()->CrossTransEx(L("Valóban törli a kijelölt sort?"))))
        return false;
    Sorok->Delete();
    return true;
}

namespace {

int Partner(TTagSzerkesztoAlap& P)
{
    // Without a calculation the partner code is -1.
    return P.Munka() ? GetGyekData()->GetPartnerCodeFormMunka(P.Munka()) : -1;
}

}  // namespace

bool FestekUj(TTagSzerkesztoAlap& P)
{
    TTervixQuery* f = P.Adat(L("Szitatag"));
    if (P.TagKod() <= 0 || !f->Active())
        return false;
    return UjSzitatag::UjFestekSor(f, UjSzitatag::szttLeporello, Partner(P));
}

bool FestekModositas(TTagSzerkesztoAlap& P)
{
    TTervixQuery* f = P.Adat(L("Szitatag"));
    if (!f->Active())
        return false;
    if (f->IsEmpty())
        return FestekUj(P);
    return UjSzitatag::FestekSorModositas(f, UjSzitatag::szttLeporello, Partner(P));
}

bool FestekMasolas(TTagSzerkesztoAlap& P)
{
    TTervixQuery* f = P.Adat(L("Szitatag"));
    if (!f->Active() || f->IsEmpty())
        return false;
    // The copy is posted first, so the dialog that follows edits an existing row, not a pending
    // one.
    f->DupeRekord();
    f->Post();
    return FestekModositas(P);
}

}  // namespace LeporelloTag
