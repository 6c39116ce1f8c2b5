/*
 * Shared helpers for costing parts printed and finished on rolls: extra machine costs, material
 * weight, ordered quantity, laminating material, roll cores and the finishing machine. They write
 * into the part and its child rows and add to the engine's sums. Finishing takes two calls:
 * TekFelHozzalek stores the machine's prices and speed in the finishing row, and TekFelKoltseg
 * later turns them into cost.
 */
#include "tech_tekercsseged.h"

#include "costing/engine/gyekdata_mennyisegek.h"
#include "costing/engine/gyekdata_tekercs.h"
#include "costing/engine/gyekdatamodule.h"
#include "costing/engine/kalkmotor.h"
#include "costing/engine/kalkszamok.h"
#include "tech_segedek.h"

#include "framework/tervixquery.h"
#include "platform/core/restoreguard.h"
#include "platform/db/clientdataset.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"

#include <algorithm>
#include <cmath>
#include "platform/core/utf8.h"

using KalkSzamok::F;
using KalkSzamok::Felfele;
using KalkSzamok::I;
using KalkSzamok::PozitivOszto;

namespace KalkMotor {

namespace {

TTervixQuery* Lekerdezes(const char* Nev, const char* SQL, bool Editable)
{
    return TechSeged::MegosztottQuery(L(Nev), L(SQL), Editable, Editable ? L("kod") : QString());
}

// Closes first, so that the rows are read again for the new parameter even if the shared query was
// left open.
void Nyit(TTervixQuery* q, const char* Param, int Ertek)
{
    q->Close();
    q->ParamByName(L(Param))->SetAsInteger(Ertek);
    q->Open();
}

// Writes a number into the row only when it changed; an integer column
// gets it rounded (halves to even) so an unchanged rerun writes nothing.
double Ir(TDataSet* d, const char* Mezo, double Ertek)
{
    const TField* f = d->FieldByName(L(Mezo));
    const TFieldType t = f->DataType();
    if (t == ftInteger || t == ftSmallint || t == ftLargeint || t == ftWord)
        Ertek = std::nearbyint(Ertek);
    TechSeged::Ir(d, L(Mezo), Ertek);
    return Ertek;
}

// Leaves an equal value alone so the row is not put into edit needlessly; a null is written even
// when the new value is false.
void IrB(TDataSet* d, const char* Mezo, bool Ertek)
{
    TField* f = d->FieldByName(L(Mezo));
    if (!f->IsNull() && f->AsBoolean() == Ertek)
        return;
    if (d->State() != dsEdit && d->State() != dsInsert)
        d->Edit();
    f->SetAsBoolean(Ertek);
}

double Fm(const TDataSet* d, const char* Mezo) { return F(d, L(Mezo)); }

// The finishing make-ready hours TekFelHozzalek found, for the
// TekFelKoltseg of the same part and engine.
struct TTekFelBeig {
    // Identifies whose hours these are. The pointer is only compared, never followed.
    const TKalkMotor* Motor = nullptr;
    int TagKod = 0;
    double Ora = 0;
} TekFelBeig;

TTervixQuery* TekFelTag() { return Lekerdezes("TekFelTag", "select * from tekfeltag where tag=:tag", true); }

// The machine cache's cursor is the caller's press: it goes back to the row
// it stood on when the finishing machine is done.
class TGepHely {
public:
    // With no cache, or a closed or empty one, the saved key is an invalid variant and the
    // destructor moves nothing.
    TGepHely()
        : FGep(GyekData ? GyekData->localGep : nullptr),
          FKod(FGep && FGep->Active() && !FGep->IsEmpty() ? FGep->FieldByName(L("kod"))->AsVariant() : QVariant())
    {
    }
    ~TGepHely()
    {
        if (FGep && FKod.isValid() && !FKod.isNull())
            FGep->Locate(L("kod"), FKod);
    }
    // A copy would move the cursor back a second time, perhaps in the middle of other work.
    TGepHely(const TGepHely&) = delete;
    TGepHely& operator=(const TGepHely&) = delete;

private:
    TClientDataSet* FGep;
    QVariant FKod;
};

// Raises an error naming machine and part when the machine is missing. Callers hold a TGepHely
// first, because the lookup works on the shared cache.
TClientDataSet* TekFelGep(const TDataSet* Tag, const TDataSet* Sor)
{
    const int gep = I(Sor, L("gep"));
    if (!GyekData || !GyekData->GepDataLetezik(gep))
        throw EKalkHiba(QStringLiteral("A(z) %1 kódú gép nem található (a(z) %2. tag tekercsfeldolgozása).")
                            .arg(gep)
                            .arg(I(Tag, L("kod"))));
    return GyekData->localGep;
}

}  // namespace

// Copies the offered costs of the machine into the extras chosen for the part, then sums them. The
// reference arguments are added to, multiplied or lowered, never reset, so the caller must set
// starting values, such as 0 for the sums and 1 for the modifiers.
void FlexoExtraKtg(int TagKod, int GepKod, TKalkMotor* Motor, double& Beigido, double& Beighoz, double& HozMod,
                   double& NyomasMod)
{
    TTervixQuery* valasztott = Lekerdezes("TagGepKtg", "select * from taggepktg where tag=:kod order by kod", true);
    TTervixQuery* kinalt = Lekerdezes("FlxGepKtg", "select * from flxgepktg where gep=:kod order by kod", false);
    Nyit(valasztott, "kod", TagKod);
    Nyit(kinalt, "kod", GepKod);
    const TRestoreGuard close([valasztott, kinalt] {
        valasztott->Close();
        kinalt->Close();
    });
    // Declared after close, so it is destroyed first and an open edit is cancelled before the
    // query closes.
    TRestoreGuard cancel([valasztott] {
        if (valasztott->State() == dsEdit)
            valasztott->Cancel();
    });
    for (valasztott->First(); !valasztott->Eof(); valasztott->Next()) {
        // An extra the machine does not offer keeps its stored row and adds nothing.
        if (!kinalt->Locate(L("extrakod"), valasztott->FieldByName(L("extrakod"))->AsVariant()))
            continue;
        Motor->MezoIras(valasztott, L("beigido"), Fm(kinalt, "beigido"));
        Motor->MezoIras(valasztott, L("beighoz"), Fm(kinalt, "beigzu"));
        Motor->MezoIras(valasztott, L("nyomasmod"), Fm(kinalt, "nyomasmod"));
        Motor->MezoIras(valasztott, L("hozmod"), Fm(kinalt, "hozmod"));
        Motor->MezoIras(valasztott, L("muvelet"), Fm(kinalt, "muvelet"));
        Motor->MezoIras(valasztott, L("anyag"), Fm(kinalt, "anyag"));
        Motor->MezoIras(valasztott, L("alv"), Fm(kinalt, "alv"));
        Motor->MezoIras(valasztott, L("gepktg"), QVariant(I(kinalt, L("kod"))));
        TKalkMotor::Kiiras(valasztott);
        // The sums read the row after it is posted, so they match what is stored.
        Motor->MNyomas += Fm(valasztott, "muvelet");
        Motor->MAnyag += Fm(valasztott, "anyag");
        Motor->MAlvall += Fm(valasztott, "alv");
        Beigido += Fm(valasztott, "beigido");
        Beighoz += Fm(valasztott, "beighoz");
        HozMod *= Fm(valasztott, "hozmod");
        // The slowest extra decides, while spoilage modifiers multiply: 0.9 and 0.7 leave a speed
        // of 0.7.
        NyomasMod = std::min(NyomasMod, Fm(valasztott, "nyomasmod"));
    }
    cancel.Dismiss();
}

// Adds up ink, base material, the second paper and laminating layers to one weight per area.
// SzitaTag may be null, which leaves out the ink.
double FlexoAnyagSuly(TDataSet* Tag, TDataSet* SzitaTag)
{
    double g = 0;
    if (SzitaTag)
        for (SzitaTag->First(); !SzitaTag->Eof(); SzitaTag->Next())
            g += Fm(SzitaTag, "telitett") / 100 * Fm(SzitaTag, "terulet") * Fm(Tag, "tfestekmod") * 0.77;
    const double papirsuly = std::nearbyint(Fm(Tag, "papirsuly"));
    const int tomlo = I(Tag, L("tag_tomlo"));
    // tag_tomlo multiplies the base weight: 80 with 3 gives 240, and 0 counts as a single layer.
    g += tomlo != 0 ? papirsuly * tomlo : papirsuly;
    if (KalkSzamok::B(Tag, L("laminalas")))
        g += Fm(Tag, "papirsuly2");
    if (GyekDataModule::TechnologiaKapcsolok[37]) {
        TTervixQuery* k = Lekerdezes("FlxKasirAnyag", "select * from flxkasiranyag where tag=:tag order by kod", true);
        Nyit(k, "tag", I(Tag, L("kod")));
        const double merety = Fm(Tag, "merety");
        for (k->First(); !k->Eof(); k->Next()) {
            const double sajat = Fm(k, "flxkas_merety");
            // A layer with its own merety counts in proportion, so 50 on a part of 200 adds a
            // quarter of its weight. Without both sizes it counts in full.
            const double t = sajat > 0 && merety > 0 ? sajat / merety : 1;
            g += Fm(k, "papirsuly") * t + Fm(k, "ragasztosuly") * t;
        }
    }
    return g;
}

// Derives running metres and pieces from the order, whose unit is rendelesme: 0 for metres, 1 for
// pieces, anything else for weight. Grammsuly matters only in the last case.
void FlexoTagMennyiseg(TDataSet* Tag, double Grammsuly)
{
    IrB(Tag, "fixpld", true);
    const int techkod = I(Tag, L("techkod"));
    // Technology 45 is forced to order by metres, so rendelesme must be read after this block.
    if (techkod == 45) {
        Ir(Tag, "rendelesme", 0);
        Ir(Tag, "henger", 1000);
    } else if (techkod == 46) {
        Ir(Tag, "henger", 1000);
    }
    if (Fm(Tag, "palya") == 0)
        Ir(Tag, "palya", 1);
    const double n = GyekDataModule::GetTagFlexoProdszam(Tag);
    const double rendelt = Fm(Tag, "rendelt"), palya = PozitivOszto(Tag, L("palya"));
    const double henger = Fm(Tag, "henger");
    const bool szonyeg = KalkSzamok::B(Tag, L("tag_szonyeg"));
    const int me = I(Tag, L("rendelesme"));
    if (me == 0) {
        // 3000 metres on 2 webs run 1500 metres; with henger 500 and n 4 that makes 1500 / 0.5 * 4
        // = 12000 pieces.
        const double nmeter = Ir(Tag, "nmeter", double(Felfele(rendelt / palya)));
        if (szonyeg)
            Ir(Tag, "db", rendelt);
        else if (henger > 0)
            Ir(Tag, "db", double(Felfele(nmeter / (henger / 1000) * n)));
    } else if (me == 1) {
        if (szonyeg)
            Ir(Tag, "nmeter", double(Felfele(rendelt / palya * Fm(Tag, "meretx") / 1000)));
        else if (!(n > 0))
            Ir(Tag, "nmeter", double(Felfele(rendelt * henger / 1000)));
        else
            Ir(Tag, "nmeter", double(Felfele(rendelt / n * henger / 1000)));
        Ir(Tag, "db", rendelt);
    } else {
        const double x = PozitivOszto(Tag, L("meretx")), y = PozitivOszto(Tag, L("merety"));
        if (!(Grammsuly > 0))
            KalkSzamok::TagHiba(Tag, QStringLiteral("grammsúly"), Grammsuly, QStringLiteral("0-nál nagyobb érték kell"));
        // One piece of 100 x 200 at 250 g weighs 5 g, so an order of 10 kg is 2000 pieces.
        const double db = Ir(Tag, "db", double(Felfele(rendelt * 1000 / (x / 1000 * y / 1000 * Grammsuly))));
        if (n > 0)
            Ir(Tag, "nmeter", double(Felfele(double(Felfele(db / n)) * henger / 1000)));
    }
}

// Adds the laminating materials to the part's panyag. It starts from the stored value, so the
// part's own paper price must be in place, and a second call would add the layers again.
void FlexoKasirKoltseg(TDataSet* Tag, double Arfolyam)
{
    TTervixQuery* k = Lekerdezes("FlxKasirAnyag", "select * from flxkasiranyag where tag=:tag order by kod", true);
    Nyit(k, "tag", I(Tag, L("kod")));
    const double alap = Fm(Tag, "niv") + Fm(Tag, "khozalek");
    double panyag = Fm(Tag, "panyag");
    for (k->First(); !k->Eof(); k->Next()) {
        // The zero test comes first and spares the division; such a row gets 1 cut and is
        // recomputed.
        if (Fm(k, "vagas") == 0 || alap / Fm(k, "vagas") != Fm(k, "bmeter")) {
            if (Fm(k, "vagas") == 0)
                Ir(k, "vagas", 1);
            if (Fm(k, "flxkas_modosito") == 0)
                Ir(k, "flxkas_modosito", 1);
            Ir(k, "bmeter", double(Felfele(alap / Fm(k, "vagas") * Fm(k, "flxkas_modosito"))));
            TKalkMotor::Kiiras(k);
        }
        double e = 1;
        if (KalkSzamok::B(k, L("flxkas_anyageur"))) {
            // Checked only for rows priced in euro, so a part without them needs no exchange rate.
            if (!(Arfolyam > 0))
                KalkSzamok::TagHiba(Tag, QStringLiteral("munka.arfolyam"), Arfolyam,
                                    QStringLiteral("0-nál nagyobb érték kell az euróban árazott kasírozó anyaghoz"));
            e = Arfolyam;
        }
        const double bmeter = Fm(k, "bmeter"), papirx = Fm(k, "papirx");
        // ivesar means a price per area; otherwise the area is turned into kilograms through
        // papirsuly.
        if (KalkSzamok::B(k, L("ivesar")))
            panyag += double(Felfele(bmeter * papirx / 1000 * Fm(k, "papirar") * e));
        else
            panyag += bmeter * papirx / 1000 * Fm(k, "papirsuly") / 1000 * Fm(k, "papirar") * e;
        panyag += double(Felfele(bmeter * papirx / 1000 * Fm(k, "ragasztosuly") / 1000)) * Fm(k, "ragasztoar");
    }
    k->Close();
    Ir(Tag, "panyag", panyag);
}

// Charges the roll cores by length and adds their weight. Other packing types get both core fields
// cleared.
void DudaKoltseg(TDataSet* Tag, TDataSet* Munka, TKalkMotor* Motor)
{
    if (I(Tag, L("tag_kiszertipus")) != 0) {
        Ir(Tag, "duda", 0);
        Ir(Tag, "dudaszel", 0);
        return;
    }
    const double duda = Ir(Tag, "duda", GyekData->GetTekercsSzam(Tag, I(Munka, L("pld"))));
    TTervixQuery* dudak = GyekData->Dudak;
    if (!dudak->Active())
        dudak->Open();
    // An unknown core leaves the roll count in the part but adds neither price nor weight.
    if (!dudak->Locate(L("kod"), I(Tag, L("dudakod")))) {
        Ir(Tag, "dudaszel", 0);
        return;
    }
    const double dudaszel = Ir(Tag, "dudaszel", Fm(dudak, "ar"));
    const double tp = Fm(Tag, "tekmennypalya");
    // Core length in metres, with gaps only between the lanes: 3 lanes of 100 with gaps of 5 give
    // (300 + 10) / 1000 = 0.31.
    const double w = tp > 0 ? (tp * TagMeretYTechSzerint(Tag) + (tp - 1) * Fm(Tag, "palyakoz")) / 1000 : 0;
    Motor->Suly += duda * Fm(dudak, "suly") / 1000 * w;
    Motor->MAnyag += duda * w * dudaszel;
}

// Returns the finishing machine's spoilage and prepares the finishing row for TekFelKoltseg. A
// part without such a row gives 0.
double TekFelHozzalek(TKalkMotor* Motor, int TagKod, double Mennyiseg)
{
    // Reset before the early return, so hours of an earlier part cannot remain.
    TekFelBeig = {Motor, TagKod, 0};
    TTervixQuery* sor = TekFelTag();
    Nyit(sor, "tag", TagKod);
    if (sor->IsEmpty())
        return 0;
    const TGepHely hely;
    const double x = Fm(sor, "db") * Mennyiseg;
    double r = 0, q = 1, v = 1;
    // The negated part code selects the extras of the finishing machine, apart from those stored
    // under the part's own code. The call also adds their costs to the engine's sums.
    FlexoExtraKtg(-TagKod, I(sor, L("gep")), Motor, TekFelBeig.Ora, r, q, v);
    // A modifier of 0 counts as not given; otherwise it would wipe out the spoilage or, for v, the
    // speed.
    if (q == 0)
        q = 1;
    if (v == 0)
        v = 1;
    TClientDataSet* gep = TekFelGep(Motor->Tag, sor);
    TTervixQuery* hoz =
        Lekerdezes("TekFelHozzalek",
                   "select szin1 as ertek, dbig as sav from hozgep a where gep=:kod and (dbig <= :sav) = :Savos "
                   "order by dbig",
                   false);
    const double p = SavosErtek(hoz, I(gep, L("kod")), L("ertek"), true, x);
    // With raallaszu 50, x 2000, p 3, r 10 and q 1.5 the result is (50 + 60 + 10) * 1.5 = 180.
    const double eredmeny = (Fm(gep, "raallaszu") + x * p / 100 + r) * q;
    Motor->MezoIras(sor, L("gepar"), Fm(gep, "nyomasar"));
    Motor->MezoIras(sor, L("minimumarft"), Fm(gep, "minimumarft"));
    Motor->MezoIras(sor, L("sebesseg"), std::max(Fm(gep, "periv"), 1.0) * v);
    Motor->MezoIras(sor, L("nyomasora"), QVariant(KalkSzamok::B(gep, L("nyomasora"))));
    Motor->MezoIras(sor, L("raallas"), Fm(gep, "raallasar"));
    TKalkMotor::Kiiras(sor);
    return eredmeny;
}

// Works out the finishing time and adds its price to MKoteszet, using the price, speed and set-up
// time that TekFelHozzalek stored in the row.
void TekFelKoltseg(TKalkMotor* Motor, int TagKod, double Meter, double Darab)
{
    // The hours count only for the same engine and part, and are cleared at once so that they are
    // charged a single time.
    const double h = TekFelBeig.Motor == Motor && TekFelBeig.TagKod == TagKod ? TekFelBeig.Ora : 0;
    TekFelBeig = {};
    TTervixQuery* sor = TekFelTag();
    Nyit(sor, "tag", TagKod);
    if (sor->IsEmpty())
        return;
    TDataSet* t = Motor->Tag;
    const TGepHely hely;
    TClientDataSet* gep = TekFelGep(t, sor);
    const bool meteres = I(gep, L("techkod")) == 62;
    double m;
    if (meteres) {
        m = Meter;
    } else {
        // A zero is stored as 1 because Darab is divided by it next.
        if (Fm(sor, "tekfeltag_pldutem") == 0)
            Motor->MezoIras(sor, L("tekfeltag_pldutem"), 1.0);
        m = Darab / Fm(sor, "tekfeltag_pldutem");
    }
    Motor->MezoIras(sor, L("m"), m);
    const double sebesseg = Fm(sor, "sebesseg");
    double ido = Fm(sor, "tekfel_nyomasido");
    if (!(sebesseg > 0)) {
        ido = 0;
    } else {
        // Type 0 is a speed per minute, so 6000 metres at 100 take 1 hour; types 1 and 2 are per
        // hour. Other types keep the stored time.
        switch (I(gep, L("gep_sebessegtipus"))) {
        case 0: ido = m / (sebesseg * 60); break;
        case 1: ido = m / sebesseg; break;
        case 2: ido = Darab / PozitivOszto(t, L("palya")) / sebesseg; break;
        default: break;
        }
    }
    if (meteres && KalkSzamok::B(sor, L("tekfel_kiszereles"))) {
        double k_tek_m = 0, k_tek_mm = 0, k = 0;
        int k_tek_pld = 0;
        GyekDataModule::SettekercsNyomasClacFieldsKalk(t, I(Motor->Munka, L("pld")), k_tek_m, k_tek_mm, k, k_tek_pld,
                                                       0, GyekData->Dudak);
        const double palya = PozitivOszto(t, L("palya")), tp = PozitivOszto(t, L("tekmennypalya"));
        ido += Fm(gep, "gep_tekercsido") * k / 60;
        // Rolls are handled in groups across the web: 24 rolls with palya 6 and tp 2 make 24 / 3 =
        // 8 groups. Both machine times are in minutes.
        ido += Fm(gep, "gep_fogasido") * double(Felfele(k / (palya / tp))) / 60;
    }
    Motor->MezoIras(sor, L("tekfel_nyomasido"), ido);
    TKalkMotor::Kiiras(sor);
    const double gepar = Fm(sor, "gepar");
    // The minimum covers the run only, with set-up added on top. At 5000 an hour, 1 hour of
    // set-up, 0.2 hours of run and a minimum of 2000 cost 5000 + 2000 = 7000.
    Motor->MKoteszet +=
        gepar * (Fm(sor, "raallas") + h) + std::max(Fm(sor, "tekfel_nyomasido") * gepar, Fm(sor, "minimumarft"));
}

}  // namespace KalkMotor
