// Cost lists of printed parts: sheet-fed offset and digital, the Selund
// sheet-fed list, plotter, board, sheeting and air-cushion parts, the
// envelope part, and the Tolvenk part list with the job's margin rows. They
// only read: every figure comes costed from the part row.
#include "gyekdata_koltseglista.h"

#include "gyekdatamodule.h"
#include "kalkszamok.h"

#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "framework/tervixutils.h"
#include "platform/core/sysutils.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"

#include <algorithm>
#include "platform/core/utf8.h"

using KalkSzamok::B;
using KalkSzamok::F;
using KalkSzamok::Felfele;
using KalkSzamok::I;
using KalkSzamok::S;
using KalkSzamok::Sz;
using KoltsegLista::Hozzafuz;
using KoltsegLista::Kerekit;
using KoltsegLista::Oszt;
using KoltsegLista::PapirNev;
using KoltsegLista::TKiiras;
using KoltsegLista::TSor;
using KoltsegLista::TagAlvallalkozo;
using KoltsegLista::TagAnyag;
using KoltsegLista::TagEgyebMuvelet;
using KoltsegLista::Tr;
using KoltsegLista::kiMindig;
using KoltsegLista::kiNemNulla;
using KoltsegLista::kiPozitiv;
using TervixCommonTools::IsNyomda;
using TervixCommonTools::IsNyomdaIn;
using TervixQuery::ReopenByParam;

namespace {


// The cost total of a run: quantity / passes x price, rounded; empty
// without passes.
std::optional<double> FutasTotal(double Ford, double NyomasIv, double Ar)
{
    // The guard keeps the division off zero and negative passes, and the empty result stays
    // distinct from a cost of 0. With Ford 10000, NyomasIv 4000 and Ar 12000 the run takes 2.5
    // units and costs 30000.
    if (NyomasIv > 0)
        return Kerekit(Ford / NyomasIv * Ar);
    return std::nullopt;
}

// Montage and plate copying (rows 1 and 2 of the sheet-fed list).
void MontirMasolas(TDataSet* t, TDataSet* T, bool Fordit, const QString& MasolasNev)
{
    // The part code becomes the Tag of the operation rows; the plate material row of LemezSor goes
    // under TagAnyag instead.
    const int kod = I(t, L("kod"));
    // Only the labels written in this function pass through here. MasolasNev arrives finished, so
    // the caller must already have translated it when Fordit is true.
    const auto tr = [&](const char* s) { return Fordit ? Tr(s) : L(s); };
    if (B(t, L("montir"))) {
        const double m = F(t, L("flmontir"));
        Hozzafuz(T, {.Tag = kod, .Muvelet = 1, .Mennyiseg = m, .Nev = tr("Montírozás"), .Ar = F(t, L("montirar")),
                     .Me = tr("montír"), .Total = m * F(t, L("montirar"))},
                 kiPozitiv);
    }
    if (B(t, L("masol"))) {
        // Plates to copy are the first set plus the changes: 4 and 2 make 6, which at a masolar of
        // 1500 cost 9000.
        const double m = F(t, L("lemez")) + F(t, L("lemezcsere"));
        Hozzafuz(T, {.Tag = kod, .Muvelet = 1, .Mennyiseg = m, .Nev = MasolasNev, .Ar = F(t, L("masolar")),
                     .Me = tr("lemez"), .Total = m * F(t, L("masolar"))},
                 kiPozitiv);
    }
}

// The plate material row, when the part has plate material.
void LemezSor(TDataSet* t, TDataSet* T, const QString& Nev, const QString& Me)
{
    // lanyag only decides whether the row exists. The amount is worked out below from the plate
    // count and lemezar.
    if (F(t, L("lanyag")) <= 0)
        return;
    // This is the same sum as in MontirMasolas, so the copying row and the material row show the
    // same number of plates.
    const double m = F(t, L("lemez")) + F(t, L("lemezcsere"));
    Hozzafuz(T, {.Tag = TagAnyag, .Muvelet = 7, .Mennyiseg = m, .Nev = Nev, .Ar = F(t, L("lemezar")), .Me = Me,
                 .Total = m * F(t, L("lemezar"))},
             kiMindig);
}

// A row of one amount: quantity 1, price = total.
TSor Egyszeri(int Tag, int Muvelet, const QString& Nev, double Osszeg, const QString& Me)
{
    return {.Tag = Tag, .Muvelet = Muvelet, .Mennyiseg = 1, .Nev = Nev, .Ar = Osszeg, .Me = Me, .Total = Osszeg};
}

}  // namespace

// Writes the part that is current in t into TKtg, in the order of production: plates, make-ready,
// die-cutting, printing, varnish, then the materials. t is never moved, so the caller must stand
// on the wanted row.
void TGyekData::ListIvesDigittagKtg(TDataSet* t)
{
    TDataSet* T = TKtg;
    const int kod = I(t, L("kod")), tk = I(t, L("techkod"));
    // A machine flagged gep_alv moves the make-ready, printing and varnish rows to operation 8.
    // Plate copying keeps 1 and die-cutting keeps 2 whatever the flag says.
    const int q = B(t, L("gep_alv")) ? 8 : 2;
    const QString db = Tr("db"), iv = Tr("ív");
    // Techkod 30 works with screens instead of plates. The material row at the end makes the same
    // choice, so the two names must change together.
    MontirMasolas(t, T, true, tk == 30 ? Tr("Szitakészítés") : Tr("Lemezmásolás"));
    // The make-ready rows are written when nobeig is true, whatever its name suggests.
    if (B(t, L("nobeig"))) {
        Hozzafuz(T, Egyszeri(kod, q, Tr("Ráállás"), F(t, L("raallasar")), db), kiPozitiv);
        // Form changes start from the sheet count of the part. For techkod 1 and 15 they double
        // when the back is printed too and neither sf nor sw is set: 3 sheets with szin2 at 4 give
        // 6 changes.
        double formak = TervixCommonTools::IvSzam(t);
        if ((tk == 1 || tk == 15) && !B(t, L("sf")) && !B(t, L("sw")) && F(t, L("szin2")) > 0)
            formak *= 2;
        Hozzafuz(T, {.Tag = kod, .Muvelet = q, .Mennyiseg = formak, .Nev = Tr("Formaváltás"),
                     .Ar = F(t, L("formavaltasar")), .Me = db, .Total = formak * F(t, L("formavaltasar"))},
                 kiPozitiv);
        // Setting is charged for each plate, changes included. beigido goes along as hours for
        // information and takes no part in the total.
        const double lemez = F(t, L("lemez")) + F(t, L("lemezcsere"));
        Hozzafuz(T, {.Tag = kod, .Muvelet = q, .Mennyiseg = lemez, .Nev = Tr("Beigazítás"), .Ar = F(t, L("beigar")),
                     .Me = Tr("lemez"), .Total = lemez * F(t, L("beigar")), .Ora = F(t, L("beigido"))},
                 kiPozitiv);
        // For techkod 20 beforgar is not a one-off amount: the click row further down uses it as a
        // price per sheet. Writing this row as well would charge the field twice.
        if (tk != 20)
            Hozzafuz(T, Egyszeri(kod, q, Tr("Saját forma"), F(t, L("beforgar")), db), kiPozitiv);
    }
    const double ford = F(t, L("ford")), nyomasiv = F(t, L("nyomasiv"));
    const QString gepnev = S(t, L("gepnev"));
    // The FindField test must come first, so that a data set without the stanc column simply gets
    // no die-cutting rows.
    if (t->FindField(L("stanc")) && B(t, L("stanc"))) {
        Hozzafuz(T, Egyszeri(kod, 2, Tr("Stanc beigazítás"), F(t, L("stancbeigar")), db), kiPozitiv);
        // The die-cutting run shares quantity and passes with the printing run and differs only in
        // price: 6000 sheets at 3000 passes and a price of 8000 cost 16000.
        Hozzafuz(T, {.Tag = kod, .Muvelet = 2, .Mennyiseg = ford, .Nev = Tr("Stancolás") + L(" - ") + gepnev,
                     .Ar = F(t, L("stancnyomasar")), .Me = iv,
                     .Total = FutasTotal(ford, nyomasiv, F(t, L("stancnyomasar"))), .PerDb = nyomasiv},
                 kiMindig);
    }
    // The total stays empty when nyomasiv is not positive, while the quantity and the price are
    // still handed over.
    Hozzafuz(T, {.Tag = kod, .Muvelet = q, .Mennyiseg = ford, .Nev = Tr("Nyomás") + L(" -") + gepnev,
                 .Ar = F(t, L("nyomasar")), .Me = iv, .Total = FutasTotal(ford, nyomasiv, F(t, L("nyomasar"))),
                 .PerDb = nyomasiv, .Ora = F(t, L("nyomasido"))},
             kiMindig);
    // Clicks are counted on the gross sheets: a BIv of 1200 at a beforgar of 15 costs 18000. The
    // operation is fixed at 8 and does not follow gep_alv.
    if (IsNyomdaIn({352, 231}) && tk == 20)
        Hozzafuz(T, {.Tag = kod, .Muvelet = 8, .Mennyiseg = F(t, L("BIv")), .Nev = Tr("Klikk díj"),
                     .Ar = F(t, L("beforgar")), .Me = db, .Total = F(t, L("BIv")) * F(t, L("beforgar"))},
                 kiPozitiv);
    if (B(t, L("gepilakk1"))) {
        // The total comes ready from lakkar. The branches below choose only the quantity, the name
        // and the unit, so quantity times price need not give the total.
        TSor s{.Tag = kod, .Muvelet = q, .Ar = F(t, L("lakknyomas")), .Total = F(t, L("lakkar"))};
        const double szor = F(t, L("lakkszor"));
        if (tk == 1 || tk == 15) {
            s.PerDb = nyomasiv;
            // BruttoNyomas decides between gross and net sheets, and lakkszor then multiplies
            // them: 5000 sheets with a factor of 2 are shown as 10000.
            s.Mennyiseg = (GyekDataModule::BruttoNyomas ? F(t, L("biv")) : F(t, L("Niv"))) * szor;
            s.Nev = Tr("Gépilakk");
            s.Me = iv;
        } else if (IsNyomda(450)) {
            // Both sheet sizes are divided by 1000 to turn millimetres into metres: 1000 sheets of
            // 700 x 500 give 350 m2. The factor appears only in the name, as a percentage.
            s.Mennyiseg = F(t, L("biv")) * F(t, L("vagottx")) / 1000 * F(t, L("vagotty")) / 1000;
            s.Nev = L("Fehér ") + Sz(szor) + L("%");
            s.Me = L("m2");
        } else {
            // Here too the factor is only named, not multiplied into the quantity.
            s.Mennyiseg = F(t, L("biv"));
            s.Nev = L("Lakk ") + Sz(szor) + L("x");
            s.Me = L("ív");
        }
        Hozzafuz(T, s, kiMindig);
    }
    // biv counts press sheets and vagas how many of them one stock sheet yields. A started stock
    // sheet counts as whole: 1001 press sheets at 4 per stock sheet need 251.
    Hozzafuz(T, {.Tag = TagAnyag, .Muvelet = 7, .Mennyiseg = double(Felfele(Oszt(F(t, L("biv")), F(t, L("vagas"))))),
                 .Nev = PapirNev(t, L(" g"), true), .Ar = F(t, L("papirar")), .Me = L("ív"), .Total = F(t, L("panyag"))},
             kiMindig);
    ListFestekek(I(t, L("Kod")), 1.0);
    LemezSor(t, T, tk == 30 ? Tr("Szita") : Tr("Lemez"), db);
}

// Follows the scheme of ListIvesDigittagKtg with fixed, untranslated labels and without form
// changes, die-cutting and clicks. Make-ready is priced by the hour here instead of by the plate.
void TGyekData::SelundIves(TDataSet* t)
{
    TDataSet* T = TKtg;
    const int kod = I(t, L("kod"));
    MontirMasolas(t, T, false, L("Lemezmásolás"));
    if (B(t, L("nobeig"))) {
        // Setting time is charged at the press price: 1.5 hours at a nyomasar of 20000 cost 30000.
        Hozzafuz(T, {.Tag = kod, .Muvelet = 2, .Mennyiseg = F(t, L("beigido")), .Nev = L("Beigazítás"),
                     .Ar = F(t, L("nyomasar")), .Me = L("óra"), .Total = F(t, L("beigido")) * F(t, L("nyomasar"))},
                 kiPozitiv);
        Hozzafuz(T, Egyszeri(kod, 2, L("Saját forma"), F(t, L("beforgar")), L("db")), kiPozitiv);
    }
    const double ford = F(t, L("ford")), nyomasiv = F(t, L("nyomasiv"));
    // tnyomasmod changes only the speed shown in PerDb: 5000 with 0.75 shows 3750. The total
    // divides by the plain nyomasiv.
    Hozzafuz(T, {.Tag = kod, .Muvelet = 2, .Mennyiseg = ford, .Nev = L("Nyomás -") + S(t, L("gepnev")),
                 .Ar = F(t, L("nyomasar")), .Me = L("ív"), .Total = FutasTotal(ford, nyomasiv, F(t, L("nyomasar"))),
                 .PerDb = double(Felfele(nyomasiv * F(t, L("tnyomasmod"))))},
             kiMindig);
    if (B(t, L("gepilakk1")))
        Hozzafuz(T, {.Tag = kod, .Muvelet = 2,
                     .Mennyiseg = (GyekDataModule::BruttoNyomas ? F(t, L("biv")) : F(t, L("Niv"))) * F(t, L("lakkszor")),
                     .Nev = L("Gépilakk"), .Ar = F(t, L("lakknyomas")), .Me = L("ív"), .Total = F(t, L("lakkar")),
                     .PerDb = nyomasiv},
                 kiMindig);
    Hozzafuz(T, {.Tag = TagAnyag, .Muvelet = 7, .Mennyiseg = double(Felfele(Oszt(F(t, L("biv")), F(t, L("vagas"))))),
                 .Nev = PapirNev(t, L(" g"), false), .Ar = F(t, L("papirar")), .Me = L("ív"), .Total = F(t, L("panyag"))},
             kiMindig);
    LemezSor(t, T, L("Lemez"), L("db"));
}

// Writes into the T it is given instead of TKtg, so it depends on no data module state. Plate rows
// do not occur in this list.
void KoltsegLista::ListPlotterTagKtg(TDataSet* t, TDataSet* T)
{
    const int kod = I(t, L("kod"));
    // One unit serves both the printing and the paper row: running metres for techkod 25, square
    // metres otherwise.
    const QString me = I(t, L("techkod")) == 25 ? L("m") : L("m2");
    if (B(t, L("nobeig")))
        Hozzafuz(T, Egyszeri(kod, 2, Tr("Ráállás"), F(t, L("raallasar")), Tr("db")), kiPozitiv);
    // The price applies directly to the printed quantity, with no division by speed: 12 m2 at 3000
    // cost 36000.
    Hozzafuz(T, {.Tag = kod, .Muvelet = 2, .Mennyiseg = F(t, L("ford")), .Nev = Tr("Nyomás") + L(" - ") + S(t, L("gepnev")),
                 .Ar = F(t, L("nyomasar")), .Me = me, .Total = F(t, L("ford")) * F(t, L("nyomasar"))},
             kiMindig);
    // Without a papireng the name is put together here from the paper name, the weight as a whole
    // number and Papirx as width, in the form "name 120 g (1067 mm)".
    QString nev = F(t, L("papireng")) != 0 ? PapirNev(t, QString(), true)
                                           : S(t, L("papirnev")) + L(" ") +
                                                 QString::number(qint64(Kerekit(F(t, L("papirsuly"))))) + L(" g (") +
                                                 Sz(F(t, L("Papirx"))) + L(" mm)");
    Hozzafuz(T, {.Tag = TagAnyag, .Muvelet = 7, .Mennyiseg = F(t, L("papirm")), .Nev = nev, .Ar = F(t, L("papirar")),
                 .Me = me, .Total = F(t, L("panyag"))},
             kiMindig);
}

// Like the plotter list it fills the T it receives. Its make-ready rows do not depend on nobeig,
// and the paper unit follows the techkod.
void KoltsegLista::ListTablaTagKtg(TDataSet* t, TDataSet* T)
{
    const int kod = I(t, L("kod")), tk = I(t, L("techkod"));
    const QString db = Tr("db");
    MontirMasolas(t, T, true, Tr("Lemezmásolás"));
    Hozzafuz(T, Egyszeri(kod, 2, Tr("Ráállás"), F(t, L("raallasar")), db), kiPozitiv);
    // The form change is one fixed amount here; it is not multiplied by a number of forms as in
    // the sheet-fed list.
    Hozzafuz(T, Egyszeri(kod, 2, Tr("Formaváltás"), F(t, L("formavaltasar")), db), kiPozitiv);
    const double lemez = F(t, L("lemez")) + F(t, L("lemezcsere"));
    Hozzafuz(T, {.Tag = kod, .Muvelet = 2, .Mennyiseg = lemez, .Nev = Tr("Beigazítás"), .Ar = F(t, L("beigar")),
                 .Me = Tr("lemez"), .Total = lemez * F(t, L("beigar"))},
             kiPozitiv);
    Hozzafuz(T, Egyszeri(kod, 2, Tr("Saját forma"), F(t, L("beforgar")), db), kiPozitiv);
    const double nyomasar = F(t, L("Nyomasar"));
    if (B(t, L("formavaltaskell"))) {
        // befuzes is the time for one reel: 3 reels at 0.5 hours make 1.5 hours, which at a price
        // of 10000 cost 15000. This total goes through BiztonsagosTrunc, not Kerekit.
        const double tekercs = F(t, L("tekercsdb")), befuzes = F(t, L("befuzes"));
        Hozzafuz(T, {.Tag = kod, .Muvelet = 2, .Mennyiseg = tekercs * befuzes, .Nev = Tr("Befűzés - gépindulás"),
                     .Ar = nyomasar, .Me = Tr("óra"),
                     .Total = double(TervixUtils::BiztonsagosTrunc(befuzes * nyomasar * tekercs))},
                 kiPozitiv);
    }
    double perdb = F(t, L("nyomasiv"));
    QString nev = Tr("Nyomás") + L(" - ") + S(t, L("gepnev")) + L(" (") + Sz(F(t, L("Nyomasiv"))) + L(")");
    // Installation 325 counts the speed per bed, so the bed count multiplies perdb and is shown in
    // the name: 200 with 2 beds gives 400. This must happen before the total is worked out.
    if (IsNyomda(325)) {
        nev += L(" Bed: ") + Sz(F(t, L("bed")));
        perdb *= F(t, L("bed"));
    }
    std::optional<double> total;
    // The total rests on ford and perdb, while the row shows bruttom2 as its quantity. A ford of
    // 1000 at 400 per hour and a price of 10000 costs 25000, whatever the area.
    if (F(t, L("nyomasiv")) > 0)
        total = Kerekit(Oszt(F(t, L("ford")), perdb) * nyomasar);
    Hozzafuz(T, {.Tag = kod, .Muvelet = 2, .Mennyiseg = F(t, L("bruttom2")), .Nev = nev, .Ar = nyomasar, .Me = L("m2"),
                 .Total = total, .PerDb = perdb},
             kiMindig);
    // Techkod 23 counts its paper in stock sheets and leaves fractions in the quantity; the others
    // show square metres rounded up. The total is panyag in both cases.
    const bool tabla = tk == 23;
    Hozzafuz(T, {.Tag = TagAnyag, .Muvelet = 7,
                 .Mennyiseg = tabla ? Oszt(F(t, L("biv")), F(t, L("vagas"))) : double(Felfele(F(t, L("PapirM")))),
                 .Nev = PapirNev(t, L(" g"), false), .Ar = F(t, L("papirar")), .Me = tabla ? L("ív") : L("m2"),
                 .Total = F(t, L("panyag"))},
             kiMindig);
    // Ink is measured by area: 500 m2 with a FEstekMod of 1.2 shows 600 m2. The amount itself
    // comes from fanyag.
    Hozzafuz(T, {.Tag = TagAnyag, .Muvelet = 7, .Mennyiseg = F(t, L("Bruttom2")) * F(t, L("FEstekMod")),
                 .Nev = Tr("Festék"), .Ar = F(t, L("FestekAr")), .Me = L("m2"), .Total = F(t, L("fanyag"))},
             kiMindig);
    LemezSor(t, T, Tr("Lemez"), db);
}

// Writes only the setting and the run, no materials. ListPufi calls it first and adds its own
// material rows after these.
void TGyekData::ListIvesito(TDataSet* t)
{
    TDataSet* T = TKtg;
    const int kod = I(t, L("kod"));
    if (B(t, L("raallaskell")))
        Hozzafuz(T, {.Tag = kod, .Muvelet = 2, .Mennyiseg = F(t, L("beigido")), .Nev = L("Beállítás"),
                     .Ar = F(t, L("nyomasar")), .Me = Tr("óra"), .Total = F(t, L("beigido")) * F(t, L("nyomasar"))},
                 kiPozitiv);
    // The run is charged at least the machine's minimum, as the costing
    // charged it.
    double minimum = 0;
    // A machine that is not in the machine data leaves the minimum at 0, so the plain time cost
    // stands.
    if (GepDataLetezik(I(t, L("gep"))))
        minimum = F(GepData(I(t, L("gep"))), L("minimumar"));
    // The time cost is compared with the minimum: 0.25 hours at 12000 make 3000, so a minimum of
    // 5000 is charged instead. Quantity times price therefore does not lead to the total.
    Hozzafuz(T, {.Tag = kod, .Muvelet = 2, .Mennyiseg = F(t, L("ford")), .Nev = S(t, L("gepnev")),
                 .Ar = F(t, L("nyomasar")), .Me = Tr("m"),
                 .Total = std::max(minimum, F(t, L("nyomasido")) * F(t, L("nyomasar"))), .PerDb = F(t, L("nyomasiv"))},
             kiMindig);
}

// Adds one material row for each component of the recipe chosen by tag_termektipus. Component
// prices are multiplied by AArfolyam before they are used.
void TGyekData::ListPufi(TDataSet* t, double AArfolyam)
{
    ListIvesito(t);
    // The query is created once, owned by this module, and kept for later parts. Only its
    // parameter changes, so it has to be reopened for each part.
    if (!FPufiKomponensek)
        FPufiKomponensek = CreateTervixQuery(
            this, L("select komponensek.*, receptkomponens.* from receptkomponens left join komponensek on "
                    "komp_kod=komponenskod where receptkod=:kod order by receptkomponens.kod"));
    ReopenByParam(FPufiKomponensek, L("kod"), I(t, L("tag_termektipus")), true);
    const double mod = F(t, L("nyomasmod"));
    // nyomasmod is a divisor below. When it is not positive the material rows are left out, but
    // the rows of ListIvesito are already written and stay.
    if (mod <= 0)
        return;
    for (TDataSet* k = FPufiKomponensek; !k->Eof(); k->Next()) {
        // arany divided by nyomasmod is the share of the component in biv: 30 of 100 with a biv of
        // 500 gives 150 kg. At a price of 2.5 and a rate of 400 that costs 150000.
        const double m = F(k, L("arany")) / mod * F(t, L("biv"));
        const double ar = F(k, L("komp_ar")) * AArfolyam;
        Hozzafuz(TKtg, {.Tag = TagAnyag, .Muvelet = 7, .Mennyiseg = m, .Nev = S(k, L("komp_nev")), .Ar = ar,
                        .Me = Tr("kg"), .Total = ar * m},
                 kiMindig);
    }
}

// Unlike the other lists, the paper and plate rows written here carry the part code as Tag, not
// TagAnyag, and the part's type name goes along in Leir.
void TGyekData::ListTolvenkIves(TDataSet* t)
{
    TDataSet* T = TKtg;
    const int kod = I(t, L("kod"));
    const QString leir = S(t, L("tipusnev"));
    const auto sor = [&](int Muvelet, const QString& Nev, double Menny, double Ar, std::optional<double> Total,
                         TKiiras k, const QString& Me = QString()) {
        // Binds Tag and Leir to the part. Total is passed separately because in several rows it is
        // not quantity times price.
        Hozzafuz(T, {.Tag = kod, .Muvelet = Muvelet, .Mennyiseg = Menny, .Nev = Nev, .Ar = Ar, .Me = Me,
                     .Total = Total, .Leir = leir},
                 k);
    };
    const double nyomasar = F(t, L("nyomasar")), nyomasar2 = F(t, L("NyomasAr2")), felar = F(t, L("NyomFelar"));
    const double ford = F(t, L("ford"));
    // The quantity only informs about the plates of both presses. The price is 0 and the cost is
    // taken whole from elokeszit.
    sor(0, L("Előkészítés"), F(t, L("lemez")) + F(t, L("lemezcsere")) + F(t, L("Lemez2")), 0, F(t, L("elokeszit")),
        kiNemNulla);
    sor(2, L("Átfordítás felár"), 1, F(t, L("AtFord")), F(t, L("AtFord")), kiNemNulla);
    // The three mutation counts share one price, so they are added into one row: 2, 1 and 0 at a
    // Mutar of 3000 cost 9000.
    const double mutacio = F(t, L("mutacio")) + F(t, L("mutacio2")) + F(t, L("mutacio3"));
    if (mutacio > 0)
        sor(2, L("Mutáció"), mutacio, F(t, L("Mutar")), mutacio * F(t, L("Mutar")), kiNemNulla);
    // In this list nyomasar is the cost of the whole run. It stands in both the price and the
    // total and must not be multiplied by ford.
    sor(2, L("Nyomás /") + S(t, L("gepnev")) + L("/"), ford, nyomasar, nyomasar, kiNemNulla);
    // The envelope surcharge is a fifth of both runs together: 10000 and 5000 give 3000.
    if (B(t, L("BORITEK")))
        sor(2, L("Boríték nyomás felár"), 1, (nyomasar + nyomasar2) * 0.2, (nyomasar + nyomasar2) * 0.2, kiMindig);
    // The name is shared by the surcharge rows of both presses. With a felar of 15 a run of 10000
    // gets 1500 more.
    const QString felarNev = L("Nyomási felár (") + Sz(felar) + L("%)");
    sor(2, felarNev, 1, nyomasar * felar / 100, nyomasar * felar / 100, kiNemNulla);
    // The row carries the name of the first press only, so the second is looked up by its code.
    // Its run and surcharge rows appear only when Gep2 is set.
    if (I(t, L("Gep2")) > 0) {
        sor(2, L("Nyomás /") + GetGepNev(I(t, L("Gep2"))) + L("/"), ford, nyomasar2, nyomasar2, kiNemNulla);
        sor(2, felarNev, 1, nyomasar2 * felar / 100, nyomasar2 * felar / 100, kiNemNulla);
    }
    if (B(t, L("gepilakk1")))
        sor(2, L("Gépilakk"), F(t, L("Niv")) * F(t, L("lakkszor")), F(t, L("lakknyomas")),
            F(t, L("lakkar")) * F(t, L("lakkszor")), kiMindig);
    const double biv = F(t, L("biv")), vagas = F(t, L("vagas")), papirar = F(t, L("papirar"));
    const double x = F(t, L("papirx")), y = F(t, L("papiry")), suly = F(t, L("papirsuly"));
    const bool ivesar = B(t, L("ivesar"));
    // One rule for the sheet count of the paper row and of the package
    // remainder: the stock sheets the part uses, rounded up.
    const double ivek = double(Felfele(Oszt(biv, vagas)));
    // With ivesar papirar is already a price per sheet. Otherwise it is per kilogram and is
    // converted to two decimals: 135 g paper at 400 in 700 x 1000 mm comes to 37.8 a sheet.
    const QString ivar = ivesar ? S(t, L("Papirar")) : Sz(Kerekit(suly * papirar / 1000 * (x / 1000 * y / 1000) * 100) / 100);
    sor(1, S(t, L("papirnev")) + L(" ") + S(t, L("Papirsuly")) + L(" g /") + ivar, ivek, papirar, F(t, L("panyag")),
        kiMindig);
    // The cost of the first plates gates both plate rows. Lemez2 has its own count and price and
    // is not part of the first sum.
    if (F(t, L("lanyag")) > 0) {
        const double lemez = F(t, L("lemez")) + F(t, L("lemezcsere"));
        sor(1, L("Lemez"), lemez, F(t, L("lemezar")), lemez * F(t, L("lemezar")), kiNemNulla);
        sor(1, L("Lemez2"), F(t, L("Lemez2")), F(t, L("Lemezar2")), F(t, L("Lemez2")) * F(t, L("Lemezar2")),
            kiNemNulla);
    }
    ListFestekek(I(t, L("Kod")), 1.0);
    // A dividing line between the costs and the remainder. Its total is an explicit 0.0, not an
    // empty value.
    sor(9, L("-----------------"), 0, 0, 0.0, kiMindig);
    const qint64 csomag = qint64(F(t, L("csomagolas")));
    // Fractions of a package size are cut off first. The test also keeps a zero away from the
    // modulo below.
    if (csomag > 0) {
        const qint64 r = qint64(ivek) % csomag;
        // Whole packages leave nothing over and give no row. With 1251 sheets and packages of 500
        // the last package has 251 in use, so 249 remain.
        if (r > 0) {
            const double m = double(csomag - r);
            // Sheets priced by weight are first turned into kilograms: 249 sheets of 700 x 1000 mm
            // in 100 g weigh 17.43 kg, which at 400 cost 6972.
            const double total = ivesar ? m * papirar : x / 1000 * m * y / 1000 * suly / 1000 * papirar;
            Hozzafuz(T, {.Tag = kod, .Muvelet = 1, .Mennyiseg = m, .Nev = S(t, L("papirnev")) + L(" - marad"),
                         .Ar = papirar, .Total = total, .Leir = leir, .Leiras = QString()},
                     kiMindig);
        }
    }
}

// m is the job row, not a part row, so this belongs once to the job. The amounts it builds on must
// already be costed there.
void TGyekData::ListTolvenkFedezet(TDataSet* m)
{
    // The one column stands for the whole group: a data set without fedezet gets no margin rows,
    // and afedezet and fedalv are not read.
    if (!m->FindField(L("fedezet")))
        return;
    TDataSet* T = TKtg;
    const double fedezet = F(m, L("fedezet"));
    const int afedezet = I(m, L("afedezet")), fedalv = I(m, L("fedalv"));
    if (fedezet != 0 || afedezet != 0) {
        // Operations and materials have separate percentages and are rounded separately before
        // adding. 10 % of 150000 and 5 % of 80000 give 15000 and 4000, together 19000.
        const double ar = Kerekit((F(m, L("nyomas")) + F(m, L("elokeszit")) + F(m, L("koteszet"))) * fedezet / 100) +
                          Kerekit(afedezet * F(m, L("anyag")) / 100);
        Hozzafuz(T, {.Tag = TagEgyebMuvelet, .Muvelet = 1, .Mennyiseg = 1, .Nev = L("Művelet+anyag fedezet"), .Ar = ar,
                     .Total = ar, .Leir = L("Termék"), .Leiras = QString()},
                 kiNemNulla);
    }
    if (fedalv != 0) {
        // Subcontracted work has its own percentage and its own Tag: 8 % of 50000 gives 4000.
        const double ar = Kerekit(fedalv * F(m, L("alvall")) / 100);
        Hozzafuz(T, {.Tag = TagAlvallalkozo, .Muvelet = 1, .Mennyiseg = 1,
                     .Nev = L("Alv. fedezet ") + QString::number(fedalv) + L(" %"), .Ar = ar, .Total = ar,
                     .Leir = L("Termék"), .Leiras = QString()},
                 kiNemNulla);
    }
}

// Lists the envelope steps around the printing: die-cutting and windows before it, gluing after
// it, then paper and plates. The finishing data come from the bortag row of the part.
void TGyekData::ListBoritek(TDataSet* t)
{
    TDataSet* T = TKtg;
    const int kod = I(t, L("kod"));
    // Created once and kept by the module; the reopening below moves it to the current part.
    if (!FBortagSQL)
        FBortagSQL = CreateTervixQuery(this, L("select * from bortag where tag=:kod"));
    ReopenByParam(FBortagSQL, L("kod"), kod, true);
    TDataSet* b = FBortagSQL;
    MontirMasolas(t, T, false, L("Lemezmásolás"));
    // A finishing step: its make-ready and its run, when wanted and priced.
    const auto lepes = [&](const char* Kell, const char* Gep, const char* Beig, const char* Ar, const char* Seb,
                           const QString& Me, double q) {
        // IsEmpty is tested first, so a part without a bortag row gets no finishing rows and no
        // field is read from an empty result.
        if (b->IsEmpty() || !B(b, L(Kell)) || F(b, L(Ar)) <= 0)
            return;
        const QString nev = GetGepNev(I(b, L(Gep)));
        const double ar = F(b, L(Ar)), beig = F(b, L(Beig)), seb = F(b, L(Seb));
        if (beig > 0)
            Hozzafuz(T, {.Tag = kod, .Muvelet = 2, .Mennyiseg = beig, .Nev = L("Beigazítás - ") + nev, .Ar = ar,
                         .Me = L("db"), .Total = beig * ar},
                     kiMindig);
        // The quantity is divided by the speed of the machine and then priced: 10000 at 5000 an
        // hour and a price of 12000 costs 24000.
        Hozzafuz(T, {.Tag = kod, .Muvelet = 2, .Mennyiseg = q, .Nev = nev, .Ar = ar, .Me = Me,
                     .Total = Oszt(q, seb) * ar, .PerDb = seb},
                 kiMindig);
    };
    // Die-cutting works on whole sheets, so it must be listed before q is multiplied below.
    double q = GyekDataModule::BruttoNyomas ? F(t, L("BIv")) : F(t, L("NIv"));
    lepes("lstanc", "StancGEP", "bortag_stancbeigido", "bortag_stancar", "bortag_stancsebesseg", L("ív"), q);
    // From here on q counts pieces: 2500 sheets with a maxoldal of 4 give 10000. Both window steps
    // and the gluing step rely on this value.
    q *= F(t, L("maxoldal"));
    lepes("lablak1", "ablakgep1", "bortag_ablakbeigido1", "bortag_ablakar1", "bortag_ablaksebesseg1", L("db"), q);
    lepes("lablak2", "ablakgep2", "bortag_ablakbeigido2", "bortag_ablakar2", "bortag_ablaksebesseg2", L("db"), q);
    Hozzafuz(T, {.Tag = kod, .Muvelet = 2, .Mennyiseg = F(t, L("beigido")), .Nev = L("Beigazítás"),
                 .Ar = F(t, L("nyomasar")), .Me = L("óra"), .Total = F(t, L("beigido")) * F(t, L("nyomasar"))},
             kiPozitiv);
    const double ford = F(t, L("ford")), nyomasiv = F(t, L("nyomasiv"));
    Hozzafuz(T, {.Tag = kod, .Muvelet = 2, .Mennyiseg = ford, .Nev = L("Nyomás -") + S(t, L("gepnev")),
                 .Ar = F(t, L("nyomasar")), .Me = L("ív"), .Total = FutasTotal(ford, nyomasiv, F(t, L("nyomasar"))),
                 .PerDb = double(Felfele(nyomasiv * F(t, L("tnyomasmod"))))},
             kiMindig);
    lepes("lragaszt", "boritekgep", "bortag_boritekbeigido", "bortag_boritekar", "bortag_boriteksebesseg", L("db"), q);
    const double ivek = double(Felfele(Oszt(F(t, L("biv")), F(t, L("vagas")))));
    TSor papir{.Tag = TagAnyag, .Muvelet = 7, .Mennyiseg = ivek, .Nev = PapirNev(t, L(" g"), false),
               .Ar = F(t, L("papirar")), .Me = L("ív"), .Total = F(t, L("panyag"))};
    // Installation 390 shows paper in kilograms when it is not priced by the sheet. To one
    // decimal, 251 sheets of 700 x 1000 mm in 100 g make 17.6 kg; the total remains panyag.
    if (IsNyomda(390) && !B(t, L("IvesAr"))) {
        papir.Mennyiseg =
            Kerekit(F(t, L("PapirSuly")) / 1000 * F(t, L("PapirY")) / 1000 * F(t, L("PapirX")) / 1000 * ivek * 10) / 10;
        papir.Me = L("kg");
    }
    Hozzafuz(T, papir, kiMindig);
    LemezSor(t, T, L("Lemez"), L("db"));
}
