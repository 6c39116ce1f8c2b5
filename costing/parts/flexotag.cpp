/*
 * Turns the figures already computed in a part row into lines of the costing sheet, with one
 * routine per roll technology, and works out the cliché cost and the letter lines of the laminate
 * layers. Regisztralas ties each technology code to its routine. A routine leaves at once if
 * techkod is another code, then calls the shared helpers in the order in which the lines go to the
 * list. The helpers read the current part row, look up further tables by its kod and hand their
 * lines to KoltsegLista::Hozzafuz. The part row must be positioned beforehand, since nothing here
 * moves it.
 */
#include "costing/parts/flexotag.h"

#include "costing/engine/gyekdata_koltseglista.h"
#include "costing/engine/gyekdatamodule.h"
#include "costing/engine/kalkmotor.h"
#include "costing/engine/kalkszamok.h"
#include "costing/engine/tech/tech_segedek.h"
#include "costing/engine/techkontrollerunit.h"
#include "costing/engine/techobjektum.h"
#include "costing/parts/technologiaregisztracio.h"
#include "framework/kxsimpletranstools.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "framework/tervixutils.h"
#include "platform/core/sysutils.h"
#include "platform/db/fields.h"
#include "platform/db/params.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include "platform/core/utf8.h"

using KalkSzamok::B;
using KalkSzamok::F;
using KalkSzamok::Felfele;
using KalkSzamok::I;
using KalkSzamok::S;
using KoltsegLista::TagAnyag;
using KoltsegLista::TKiiras;
using KoltsegLista::TSor;
using TervixRovid::Nyit;
using TervixUtils::EzresTagoltEgesz;

namespace FlexoTag {

namespace {

double Fel(double x) { return double(Felfele(x)); }
// Cuts the fraction off instead of rounding, so 3.9 prints as 3.
QString Egesz(double x) { return QString::number(qint64(std::trunc(x))); }
QString Forditas(const char* s) { return kxsimpletranstools::GlobalTransTool()->CrossTransEx(L(s)); }
bool Kapcsolo(int n) { return GyekDataModule::TechnologiaKapcsolok[n]; }

// Lines are built with positional braces, so the order of these fields matters: moving one would
// silently shift values into the wrong place. PerDb stays 1 and KulonAr false where a line leaves
// them out.
struct TVonal {
    int Tag = 0;
    int Muvelet = 0;
    double Mennyiseg = 0;
    QString Nev;
    double Ar = 0;
    QString Me;
    double PerDb = 1;
    bool KulonAr = false;
};

// A line whose total is price × quantity unless given.
void Sor(TDataSet* Ktg, const TVonal& v, TKiiras Kiiras, std::optional<double> Total = std::nullopt)
{
    TSor s;
    s.Tag = v.Tag;
    s.Muvelet = v.Muvelet;
    s.Mennyiseg = v.Mennyiseg;
    s.Nev = v.Nev;
    s.Ar = v.Ar;
    s.Me = v.Me;
    s.PerDb = v.PerDb;
    s.KulonAr = v.KulonAr;
    // An explicit Total wins even when it is 0; without one, 1.5 hours at 8000 give 12000. Price
    // and quantity are passed on unchanged either way, so a given total need not equal their
    // product.
    s.Total = Total ? *Total : v.Ar * v.Mennyiseg;
    KoltsegLista::Hozzafuz(Ktg, s, Kiiras);
}

// The key is the part's kod for the press's own extras and the negated kod for those of the
// finishing machine. The inner join leaves out a row whose extrakod has no entry in tervixszotar.
std::unique_ptr<TTervixQuery> Extrak(int TagKulcs)
{
    return Nyit(L("select taggepktg.*, flxExtra.nev as extranev from taggepktg inner join tervixszotar flxExtra"
                  " on flxExtra.kod = taggepktg.extrakod where tag=:kod order by taggepktg.kod"),
                "kod", TagKulcs);
}

double Lemezek(TDataSet* t) { return F(t, L("lemez")) + F(t, L("lemezcsere")); }

// "Ráállás", "Beigazítás", the extras, "Tekercsváltás" and the production
// line, which flexo, film and offset roll parts share; Lemez names the
// plates in the make-ready text.
void Raallas(TDataSet* t, TDataSet* Ktg)
{
    const int kod = I(t, L("kod"));
    if (B(t, L("raallaskell")))
        Sor(Ktg, {kod, 2, F(t, L("raallasar")), L("Ráállás"), F(t, L("nyomasar")), L("óra")}, KoltsegLista::kiPozitiv);
}

void Beigazitas(TDataSet* t, TDataSet* Ktg, const char* Lemez)
{
    // Despite its name, a set nobeig is what brings the line in. Beigar is the time for one plate:
    // 4 plates at 0.25 give 1 hour.
    if (B(t, L("nobeig")))
        Sor(Ktg,
            {I(t, L("kod")), 2, Lemezek(t) * F(t, L("Beigar")), L("Beigazítás - ") + Egesz(Lemezek(t)) + L(Lemez),
             F(t, L("nyomasar")), L("óra")},
            KoltsegLista::kiPozitiv);
}

void SajatExtrak(TDataSet* t, TDataSet* Ktg)
{
    const auto e = Extrak(I(t, L("kod")));
    ExtrakKtgLista(t, e.get(), Ktg, nullptr);
}

void Tekercsvaltas(TDataSet* t, TDataSet* Ktg)
{
    const double tekercs = F(t, L("tekercs"));
    if (!(tekercs > 0))
        return;
    // The first roll is not a change: 10000 over 3000 rounds up to 4 rolls, so 3 changes are
    // charged, and a single roll gives no line.
    const double n = Fel(F(t, L("Niv")) / tekercs);
    if (n > 1)
        Sor(Ktg,
            {I(t, L("kod")), 2, F(t, L("tekercsvaltasar")) * (n - 1), L("Tekercsváltás - ") + Egesz(n - 1) + L("x"),
             F(t, L("nyomasar")), L("óra")},
            KoltsegLista::kiPozitiv);
}

void Gyartas(TDataSet* t, TDataSet* Ktg, const QString& Nev)
{
    // The line shows metres, but the money comes from machine time: nyomasar times nyomasido goes
    // in as the total, because price times metres would be meaningless here.
    Sor(Ktg, {I(t, L("kod")), 2, F(t, L("ford")), Nev, F(t, L("nyomasar")), L("m"), F(t, L("NyomasIv"))},
        KoltsegLista::kiPozitiv, F(t, L("nyomasar")) * F(t, L("nyomasido")));
}

double Szorzo(TDataSet* t, const char* Mezo, double Arfolyam)
{
    return TechSeged::Jelzo(t, L(Mezo)) ? Arfolyam : 1;
}

// A material priced per m2 (rounded up) or per kg over Terulet m2.
double AnyagTotal(bool M2Ar, double Ar, double Suly, double Terulet, double Szorzo)
{
    // Suly is in grams per m2. For 660 m2 at 60 g the kg branch charges 39.6 kg times Ar, the m2
    // branch 660 times Ar, rounded up after the rate is applied.
    return M2Ar ? Fel(Ar * Terulet * Szorzo) : Ar * (Suly / 1000 * Terulet) * Szorzo;
}

}  // namespace

// Each row gives a setup line and up to three lump sums. The setup is hours at the part's
// nyomasar. A finishing machine's gepar replaces that price; without such a machine, technology 42
// takes beigido as the price of one piece instead.
void ExtrakKtgLista(TDataSet* t, TDataSet* Extrak, TDataSet* Ktg, TDataSet* Gep)
{
    const int kod = I(t, L("kod"));
    for (Extrak->First(); !Extrak->Eof(); Extrak->Next()) {
        const QString nev = S(Extrak, L("extranev"));
        const double beigido = F(Extrak, L("beigido"));
        TVonal v{kod, 2, beigido, nev + L(" ") + Forditas("beigazítás"), F(t, L("nyomasar")), L("óra")};
        if (Gep) {
            v.Ar = F(Gep, L("gepar"));
        } else if (I(t, L("techkod")) == 42) {
            v.Mennyiseg = 1;
            v.Ar = beigido;
            v.Me = L("db");
        }
        Sor(Ktg, v, KoltsegLista::kiPozitiv);
        // Material amounts go under TagAnyag, the other two under the part's own code. The test
        // below drops zero alone, so a negative amount is still passed on.
        const struct {
            const char* Mezo;
            int Muvelet;
            const char* Szoveg;
            int Tag;
        } tobbi[] = {{"muvelet", 2, "+Művelet", kod}, {"anyag", 7, "+Anyag", TagAnyag}, {"alv", 8, "+Alv", kod}};
        for (const auto& x : tobbi) {
            const double ertek = F(Extrak, L(x.Mezo));
            if (ertek != 0)
                Sor(Ktg, {x.Tag, x.Muvelet, 1, nev + L(" ") + Forditas(x.Szoveg), ertek, L("db")},
                    KoltsegLista::kiMindig);
        }
    }
}

// Works from the first tekfeltag row of the part in order of kod. Without a row nothing is
// written, not even the extras.
void TekFelGepKtgLista(TDataSet* t, TDataSet* Ktg)
{
    const int kod = I(t, L("kod"));
    const auto g = Nyit(L("select gep.nev as gepnev, tekfeltag.* from tekfeltag left join gep on"
                          " gep.kod=tekfeltag.gep where tekfeltag.tag=:tag order by tekfeltag.kod"),
                        "tag", kod);
    if (g->IsEmpty())
        return;
    TDataSet* r = g.get();
    const QString nev = S(r, L("gepnev"));
    const double gepar = F(r, L("gepar")), ido = F(r, L("tekfel_nyomasido"));
    Sor(Ktg, {kod, 3, F(r, L("raallas")), nev + L(" - ráállás"), gepar, L("óra")}, KoltsegLista::kiPozitiv);
    // The run costs no less than minimumarFt: 0.5 hours at 6000 make 3000, but a minimum of 5000
    // raises the total to 5000, while the line still shows 0.5 and 6000.
    Sor(Ktg, {kod, 3, ido, nev, gepar, L("óra"), F(r, L("sebesseg"))}, KoltsegLista::kiPozitiv,
        std::max(gepar * ido, F(r, L("minimumarFt"))));
    const auto e = Extrak(-kod);
    ExtrakKtgLista(t, e.get(), Ktg, r);
}

// Arfolyam multiplies a material total only where the row's own currency flag is set, which Szorzo
// decides. The glue and core lines take no rate.
void FlexoAnyagKtgLista(TDataSet* t, TDataSet* Ktg, double Arfolyam)
{
    // Carrier: the technology object's material figures.
    {
        TTervixTechAnyagRec a;
        if (auto* o = qobject_cast<TTervixAltalanosTech*>(TervixCommonTools::GetTechObjektum(t)))
            a = o->Anyag();
        Sor(Ktg,
            {TagAnyag, 7, Fel(a.Nyersanyagkg),
             S(t, L("papirnev")) + L(" ") + a.SulyAdat + L(" (") + EzresTagoltEgesz(a.Nyersanyag) + L(" m)"),
             F(t, L("papirar")), L("kg")},
            KoltsegLista::kiMindig, KalkMotor::TekercsAnyagKoltseg(t) * Szorzo(t, "tag_anyageur", Arfolyam));
    }
    if (B(t, L("laminalas"))) {
        const double terulet = F(t, L("papirx2")) / 1000 * F(t, L("Biv"));
        const double suly = F(t, L("papirsuly2"));
        Sor(Ktg,
            {TagAnyag, 7, Fel(suly / 1000 * terulet),
             S(t, L("papirnev2")) + L(" ") + FloatToStr(suly) + L(" g/m2 (") + FormatFloat(L("0.00"), F(t, L("Biv"))) +
                 L(" m)"),
             F(t, L("papirar2")), L("kg")},
            KoltsegLista::kiMindig,
            AnyagTotal(B(t, L("ivesar2")), F(t, L("papirar2")), suly, terulet, Szorzo(t, "tag_anyageur2", Arfolyam)));
    }
    if (Kapcsolo(37)) {
        const auto k = Nyit(L("select * from flxkasiranyag where tag=:kod order by kod"), "kod", I(t, L("kod")));
        for (k->First(); !k->Eof(); k->Next()) {
            TDataSet* r = k.get();
            const double bmeter = F(r, L("Bmeter")), x = F(r, L("papirx")), suly = F(r, L("papirsuly"));
            const double terulet = x / 1000 * bmeter;
            Sor(Ktg,
                {TagAnyag, 7, Fel(suly / 1000 * terulet),
                 S(r, L("papirnev")) + L(" ") + FloatToStr(suly) + L(" g/m2 (") + EzresTagoltEgesz(bmeter) + L(" m)"),
                 F(r, L("papirar")), L("kg")},
                KoltsegLista::kiMindig,
                AnyagTotal(B(r, L("ivesar")), F(r, L("papirar")), suly, terulet,
                           Szorzo(r, "flxkas_anyageur", Arfolyam)));
            // Glue is given in grams per m2: 2 g on 330 mm by 2000 m is 1.32 kg, rounded up to 2.
            // No total is passed, so the rounded kg are charged, unlike the unrounded weight of
            // the layer itself.
            const double ragaszto = F(r, L("ragasztosuly"));
            if (ragaszto > 0)
                Sor(Ktg,
                    {TagAnyag, 7, Fel(ragaszto / 1000 * x / 1000 * bmeter), L("Ragasztó"), F(r, L("ragasztoar")),
                     L("kg"), ragaszto},
                    KoltsegLista::kiMindig);
        }
    }
    const double duda = F(t, L("duda")), tp = F(t, L("tekmennypalya"));
    if (duda > 0 && tp > 0) {
        // Core length of one delivery roll: tp labels side by side with tp - 1 gaps. Three of 50
        // mm with 4 mm gaps give 0.158 m, so 100 cores take 15.8 m.
        const double hossz = (F(t, L("palyakoz")) * (tp - 1) + KalkMotor::TagMeretYTechSzerint(t) * tp) / 1000;
        QString nev = L("???");
        if (TTervixQuery* d = GetGyekData()->Dudak) {
            if (!d->Active())
                d->Open();
            if (d->Locate(L("kod"), I(t, L("dudakod"))))
                nev = S(d, L("teljesnev"));
        }
        Sor(Ktg, {TagAnyag, 7, duda * hossz, L("Duda - ") + nev, F(t, L("dudaszel")), L("m")}, KoltsegLista::kiMindig);
    }
}

void FlexoTagKtgLista(TDataSet* t, TDataSet* Munka, TDataSet* Ktg)
{
    if (I(t, L("techkod")) != 40)
        return;
    const int kod = I(t, L("kod"));
    const bool flexo = TervixCommonTools::IsFlexoProgram();
    if (B(t, L("montir")))
        Sor(Ktg, {kod, 1, F(t, L("flmontir")), L("Montírozás"), F(t, L("montirar")), L("montír"), 1, flexo},
            KoltsegLista::kiPozitiv);
    if (B(t, L("masol")))
        Sor(Ktg, {kod, 1, Lemezek(t), L("Klisékészítés"), F(t, L("masolar")), L("klisé"), 1, flexo},
            KoltsegLista::kiPozitiv);
    const double oszin = F(t, L("tag_oszin1")) + F(t, L("tag_oszin2"));
    if (TNyomdaProfil::Aktualis().FlexoOfszetLemez() && oszin > 0)
        Sor(Ktg, {kod, 1, oszin, L("Ofszet lemez"), F(t, L("tag_lemezar2")), L("lemez")}, KoltsegLista::kiPozitiv);
    Raallas(t, Ktg);
    Beigazitas(t, Ktg, " klisé");
    SajatExtrak(t, Ktg);
    Tekercsvaltas(t, Ktg);
    Gyartas(t, Ktg, L("Gyártás - ") + S(t, L("gepnev")));
    Sor(Ktg, {TagAnyag, 7, Lemezek(t), L("Klisé"), F(t, L("lemezar")), L("db"), 1, flexo}, KoltsegLista::kiPozitiv);
    const double arfolyam = F(Munka, L("arfolyam"));
    if (Kapcsolo(33))
        TekFelGepKtgLista(t, Ktg);
    FlexoAnyagKtgLista(t, Ktg, arfolyam);
    GetGyekData()->ListFestekek(kod, arfolyam);
}

// Film gets no mounting or plate lines. The rate is looked up through the part's munka, since the
// caller passes no job row.
void FoliaTagKtgLista(TDataSet* t, TDataSet* Ktg)
{
    if (I(t, L("techkod")) != 45)
        return;
    Raallas(t, Ktg);
    SajatExtrak(t, Ktg);
    Tekercsvaltas(t, Ktg);
    Gyartas(t, Ktg, L("Gyártás - ") + S(t, L("gepnev")) + L(" (@") + Egesz(F(t, L("NyomasIv"))) + L(")"));
    if (Kapcsolo(33))
        TekFelGepKtgLista(t, Ktg);
    FlexoAnyagKtgLista(t, Ktg, GetGyekData()->GetMunkaArfolyam(I(t, L("munka"))));
}

void KonfekcioTagKtgLista(TDataSet* t, TDataSet* Munka, TDataSet* Ktg)
{
    if (I(t, L("techkod")) != 46)
        return;
    if (Kapcsolo(33))
        TekFelGepKtgLista(t, Ktg);
    FlexoAnyagKtgLista(t, Ktg, F(Munka, L("arfolyam")));
}

void OfszetTekercsTagKtgLista(TDataSet* t, TDataSet* Ktg)
{
    if (I(t, L("techkod")) != 43)
        return;
    const int kod = I(t, L("kod"));
    const double r = GetGyekData()->GetMunkaArfolyam(I(t, L("munka")));
    if (B(t, L("montir")))
        Sor(Ktg, {kod, 1, F(t, L("flmontir")), L("Montírozás"), F(t, L("montirar")), L("montír")},
            KoltsegLista::kiPozitiv);
    if (B(t, L("masol")))
        Sor(Ktg, {kod, 1, Lemezek(t), L("Lemezkészítés"), F(t, L("masolar")), L("Lemez")}, KoltsegLista::kiPozitiv);
    Raallas(t, Ktg);
    Beigazitas(t, Ktg, " lemez");
    SajatExtrak(t, Ktg);
    Tekercsvaltas(t, Ktg);
    {
        const double perdb = F(t, L("NyomasIv"));
        TSor s;
        s.Tag = kod;
        s.Muvelet = 2;
        s.PerDb = perdb;
        s.Mennyiseg = F(t, L("ford"));
        s.Nev = L("Gyártás - ") + S(t, L("gepnev")) + L(" (@") + Egesz(perdb) + L(")");
        s.Me = L("m");
        s.Ar = F(t, L("nyomasar"));
        // Without a NyomasIv there is nothing to divide by and Total keeps the default of TSor.
        // Otherwise 12000 m at 3000 an hour take 4 hours, charged at nyomasar.
        if (perdb > 0)
            s.Total = s.Mennyiseg / perdb * *s.Ar;
        KoltsegLista::Hozzafuz(Ktg, s, KoltsegLista::kiPozitiv);
    }
    // Carrier and laminate: the whole product rounded up after the rate.
    const auto anyag = [&](const char* Nev, const char* X, const char* Suly, const char* Ar, const char* Ives) {
        // Length, width and weight are cut to whole numbers before multiplying, so 1000.7 m is
        // charged as 1000, while the line shows Biv uncut.
        const double biv = std::trunc(F(t, L("Biv"))), x = std::trunc(F(t, L(X))), suly = std::trunc(F(t, L(Suly)));
        const double ar = F(t, L(Ar));
        const double total = B(t, L(Ives)) ? Fel(r * biv * (x / 1000) * ar) : Fel(r * biv * (x / 1000) * (suly / 1000) * ar);
        Sor(Ktg, {TagAnyag, 7, F(t, L("Biv")), S(t, L(Nev)), ar, L("m")}, KoltsegLista::kiMindig, total);
    };
    anyag("papirnev", "papirx", "papirsuly", "papirar", "ivesar");
    if (Kapcsolo(33))
        TekFelGepKtgLista(t, Ktg);
    if (B(t, L("laminalas")))
        anyag("papirnev2", "papirx2", "papirsuly2", "papirar2", "ivesar2");
    if (F(t, L("lanyag")) > 0)
        Sor(Ktg, {TagAnyag, 7, Lemezek(t), L("Lemez"), F(t, L("lemezar")), L("db")}, KoltsegLista::kiMindig);
    if (F(t, L("fanyag")) > 0)
        Sor(Ktg, {TagAnyag, 7, 1, L("Festék"), F(t, L("fanyag")), L("db")}, KoltsegLista::kiMindig);
}

// The plate's own price counts together with its making, under masol: 4 plates at 1000 plus 5000
// give 24000.
double KliseKoltseg(TDataSet* t)
{
    if (!TervixCommonTools::IsFlexoProgram() || I(t, L("techkod")) != 40)
        return 0;
    double k = 0;
    if (B(t, L("montir")))
        k += F(t, L("flmontir")) * F(t, L("montirar"));
    if (B(t, L("masol")))
        k += Lemezek(t) * (F(t, L("lemezar")) + F(t, L("masolar")));
    return k;
}

void TarsitottAnyagLevelTetelek(TDataSet* t, TDataSet* Levelal)
{
    const auto k = Nyit(L("select * from flxkasiranyag where tag=:kod order by kod"), "kod", I(t, L("kod")));
    TTechKontroller* tk = GyekDataModule::TechKontroller;
    for (k->First(); !k->Eof(); k->Next()) {
        QString papir = S(k.get(), L("papirnev"));
        if (tk && tk->FForditofuggveny)
            papir = tk->FForditofuggveny(papir);
        if (F(k.get(), L("volumen")) > 0)
            papir += L(" ") + FloatToStr(F(k.get(), L("volumen"))) + L(" µm");
        papir += L(" ") + FloatToStr(F(k.get(), L("Papirsuly"))) + L(" g/m2");
        Levelal->Append();
        Levelal->FieldByName(L("kod"))->SetAsInteger(I(t, L("munka")));
        Levelal->FieldByName(L("tipus"))->SetAsString(QString());
        Levelal->FieldByName(L("papir"))->SetAsString(papir);
        Levelal->FieldByName(L("szin"))->SetAsString(QString());
        Levelal->Post();
    }
}

// Each code must match the techkod test at the top of its routine, or the routine returns without
// a line. The 43 and 45 lambdas drop the job row because those two fetch the rate themselves.
void Regisztralas()
{
    KoltsegLista::RegisterTagKtgLista(40, [](TDataSet* t, TDataSet* m, TDataSet* k) { FlexoTagKtgLista(t, m, k); });
    KoltsegLista::RegisterTagKtgLista(45, [](TDataSet* t, TDataSet*, TDataSet* k) { FoliaTagKtgLista(t, k); });
    KoltsegLista::RegisterTagKtgLista(46, [](TDataSet* t, TDataSet* m, TDataSet* k) { KonfekcioTagKtgLista(t, m, k); });
    KoltsegLista::RegisterTagKtgLista(43, [](TDataSet* t, TDataSet*, TDataSet* k) { OfszetTekercsTagKtgLista(t, k); });
    TechnologiaRegisztracio::TarsitottAnyagLevelTetelekProc = TarsitottAnyagLevelTetelek;
}

}  // namespace FlexoTag
