// Pre-calculation: one candidate part costed over the caller's in-memory
// job, cost rows and part, with the job's sums written into the job row.
#include "kalkmotor.h"

#include "techunit.h"

#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "platform/core/sysutils.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"

#include <cmath>
#include "platform/core/utf8.h"

using TervixNaplo::Naploz;
using TervixNaplo::NaplozHiba;

namespace {

// The technology codes the pre-calculation costs.
bool EloKalkulalhato(int techkod)
{
    // A code outside this list runs no routine and raises nothing: TagEloKalkulacio goes on to
    // write the job row with the sums as they stand.
    switch (techkod) {
    case 1: case 15: case 10: case 12: case 14: case 20: case 22: case 23: case 24: case 25: case 30: case 40:
    case 42: case 43: case 50: case 51:
        return true;
    default:
        return false;
    }
}

// Closes an open edit, by Cancel after an error and by Post otherwise. A null data set or one in
// browse state is left alone, so a second call for the same row does nothing.
void Bongeszes(TDataSet* ds, bool Megse)
{
    if (ds && (ds->State() == dsEdit || ds->State() == dsInsert)) {
        if (Megse)
            ds->Cancel();
        else
            ds->Post();
    }
}

}  // namespace

// Unlike MunkaEloKalkulacio this does not call Nullazzunk, so sums left by earlier calls on the
// same engine go into the job row too. SetTagKHozzalek reads the job's surcharge members, which
// MunkaEloKalkulacio fills; that call has to come first if they are to count for the part.
bool TKalkMotor::TagEloKalkulacio(TDataSet* AMunka, TDataSet* AMunkaKtg, TDataSet* ATag, TDataSet* ATagktg)
{
    EloKeret(AMunka, AMunkaKtg, ATag, ATagktg, [this] {
        Naploz(L("Tag feldolgozása."));
        Naploz(L("Tag feldolgozása."));
        const int techkod = Tag->FieldByName(L("techkod"))->AsInteger();
        Naploz(L("Tech. kód: ") + QString::number(techkod));
        WebShopMuv = WebShopAnyag = WebShopAlv = WebShopBeigiv = 0;
        // The same checks as a run, before any routine divides by the values.
        if (EloKalkulalhato(techkod) && TagRekordValidalas())
            MeretValtoValidalas();
        if (EloKalkulalhato(techkod))
            if (const TechUnit::TTechKalkulacio* rutin = TechUnit::TechKalkulacio(techkod)) {
                // The quantity step is optional and runs before the routine; a technology without
                // one goes straight to its costing.
                if (const TechUnit::TTechKalkulacio* lepes = TechUnit::TechMennyiseg(techkod))
                    (*lepes)(this);
                (*rutin)(this);
            }
        Naploz(L(" - kész."));
        Naploz(L("Tag feldolgozva."));
    });
    return false;
}

bool TKalkMotor::MunkaEloKalkulacio(TDataSet* AMunka, TDataSet* AMunkaKtg, TDataSet* ATag, TDataSet* ATagktg)
{
    EloKeret(AMunka, AMunkaKtg, ATag, ATagktg, [this] {
        Nullazzunk();
        HozzalekLista << L("Termék műveletek hozzáléka");
        if (MunkaKtg->RecordCount() > 0) {
            Naploz(L("Hozzálék számolás."));
            // The three results stay in members, and SetTagKHozzalek adds them to the surcharges
            // of a part. With tagos false nothing is added to the hard-cover sums.
            GetKtgHozzalek(MunkaBeigPld, MunkaHozzalek, MunkaKtg, Munka->FieldByName(L("Pld"))->AsFloat(),
                           MunkaBeigTeljesIv, false);
        }
        HozzalekLista << L("Összesen:");
        HozzalekLista << FloatToStr(MunkaHozzalek) + L("% Beig. teljes ív: ") + FloatToStr(MunkaBeigTeljesIv) +
                             L(" Beig. pld: ") + FloatToStr(MunkaBeigPld);
        HozzalekLista << L("-----------------");
    });
    return false;
}

// Lends the caller's data sets to the engine for one call, runs the given steps, then writes the
// job row. The write is inside the try block, so a value MezoIras refuses counts as a costing
// error like one from the steps.
void TKalkMotor::EloKeret(TDataSet* AMunka, TDataSet* AMunkaKtg, TDataSet* ATag, TDataSet* ATagktg,
                          const std::function<void()>& Lepesek)
{
    Naploz(L("Kalkmotor kalkuláció kezdete."));
    bool hiba = false;
    try {
        Naploz(L("Adatok nullázása."));
        Munka = AMunka;
        MunkaKtg = AMunkaKtg;
        Tag = ATag;
        TagKtg = ATagktg;
        Lepesek();
        EloMunkaIras();
    } catch (const EAbort&) {
        // An abort goes on to the caller and is not recorded among the errors; this handler has to
        // stay ahead of the general one.
        throw;
    } catch (const Exception& e) {
        NaplozHiba(L("Kalkulációs hiba: ") + e.Message());
        FEredmeny.Hibak << e.Message();
        FEredmeny.Allapot = TKalkEredmeny::kaHiba;
        hiba = true;
    }
    EloVege(hiba);
}

void TKalkMotor::EloMunkaIras()
{
    Naploz(L("Munka ktg. ár számítása."));
    Naploz(L("Munka ktg. zárása."));
    Naploz(L("Munka rekord módosítása."));
    if (Munka->State() != dsEdit && Munka->State() != dsInsert)
        Munka->Edit();
    Naploz(L("Oldal feltöltése."));
    QString oldal;
    // Zero entries are left out, so 16, 0, 8 gives "16+8"; with no positive entry the field
    // becomes empty.
    for (int i = 0; i <= 1000; ++i)
        if (Oldal[i] > 0) {
            if (!oldal.isEmpty())
                oldal += QLatin1Char('+');
            oldal += QString::number(Oldal[i]);
        }
    MezoIras(Munka, L("oldal"), QVariant(oldal));
    Naploz(L("Alap mezők feltöltése."));
    MezoIras(Munka, L("elokeszit"), MElokeszit);
    MezoIras(Munka, L("nyomas"), MNyomas);
    MezoIras(Munka, L("koteszet"), MKoteszet);
    MezoIras(Munka, L("alvall"), MAlvall);
    MezoIras(Munka, L("anyag"), MAnyag);
    Naploz(L("Külön és fix költségek."));
    MezoIras(Munka, L("kulonktg"), KulonKtg);
    // The preparation sum has its own field and is counted in this one as well: FixMuv 500 with
    // MElokeszit 200 stores 700.
    MezoIras(Munka, L("fixmuv"), FixMuv + MElokeszit);
    MezoIras(Munka, L("fixanyag"), FixAnyag);
    MezoIras(Munka, L("fixalv"), Fixalv);
    Naploz(L("Súlyok."));
    Naploz(L("Befejező mezők beállítása."));
    MezoIras(Munka, L("ok"), QVariant(true));
    // Rounded to two decimals: 1.237 becomes 123.7, then 124, and is stored as 1.24.
    MezoIras(Munka, L("vastagsag"), std::nearbyint(Vastagsag * 100) / 100);
    Naploz(L("Munka mentése."));
    Munka->Post();
    Naploz(L(" - kész."));
}

void TKalkMotor::EloVege(bool Hiba)
{
    // A failed call leaves nothing half-written in the caller's rows.
    Bongeszes(Tag, Hiba);
    // After a normal call the job row is already posted and this does nothing; after an error it
    // drops the edit that was still open.
    Bongeszes(Munka, Hiba);
    Naploz(L("Munka kalkuláció vége."));
    Naploz(L("Munka mentése/zárása."));
    Bongeszes(Munka, Hiba);
    // The data sets belong to the caller, so the engine must not keep pointers to them once the
    // call is over.
    Munka = MunkaKtg = Tag = TagKtg = nullptr;
    Naploz(L("Kalkmotor kalkuláció vége."));
}
