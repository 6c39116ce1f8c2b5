/*
 * Builds the cost lines of screen printing and appends them to the cost dataset. TSzitaData
 * fetches the part's screen rows and the machine's pricing mode, then passes them to the two
 * builders in SzitaKtg, which work from amounts already stored on the rows. One query is shared by
 * both cost procedures and reopened for each part, so a dataset returned by Sorok is good only
 * until the next call.
 */
#include "costing/parts/dmszita.h"

#include "costing/engine/gyekdata_koltseglista.h"
#include "costing/engine/gyekdatamodule.h"
#include "costing/engine/kalkszamok.h"

#include "costing/engine/techkontrollerunit.h"
#include "framework/tervixquery.h"
#include "ui/guidatamodule.h"
#include "platform/core/exceptions.h"
#include "platform/core/sysutils.h"
#include "platform/db/dataset.h"

#include <cmath>
#include "platform/core/utf8.h"

using KalkSzamok::B;
using KalkSzamok::F;
using KalkSzamok::Felfele;
using KalkSzamok::I;
using KalkSzamok::S;
using KoltsegLista::Hozzafuz;
using KoltsegLista::TagAnyag;
using KoltsegLista::TSor;
using KoltsegLista::Tr;

namespace {

}  // namespace

namespace SzitaKtg {

// Sorok may be null when SzitaSavos is false, since it is not touched then. The first four blocks
// are common to both pricing modes; only the ink and screen material lines differ.
void SzitaTagSorok(TDataSet* t, TDataSet* Sorok, bool SzitaSavos, TDataSet* T)
{
    const int tag = I(t, L("kod"));
    const auto pozitiv = KoltsegLista::kiPozitiv;
    if (B(t, L("masol")))
        Hozzafuz(T, TSor{.Tag = tag, .Muvelet = 1, .Mennyiseg = F(t, L("lemez")), .Nev = Tr("Szitakészítés"),
                         .Ar = F(t, L("masolar")), .Me = Tr("szita"),
                         .Total = F(t, L("lemez")) * F(t, L("masolar"))},
                 pozitiv);
    if (B(t, L("nobeig")))
        Hozzafuz(T, TSor{.Tag = tag, .Muvelet = 2, .Mennyiseg = F(t, L("lemez")), .Nev = Tr("Beigazítás"),
                         .Ar = F(t, L("beigar")), .Me = Tr("lemez"), .Total = F(t, L("lemez")) * F(t, L("beigar")),
                         .Ora = F(t, L("beigido"))},
                 pozitiv);
    {
        // nyomasiv is the divisor of the run: 500 sheets at 200 with a price of 6000 give 15000.
        // With nyomasiv at 0 the division is skipped and Total keeps its default.
        const double nyomasiv = F(t, L("nyomasiv"));
        TSor s{.Tag = tag, .Muvelet = 2, .Mennyiseg = F(t, L("ford")),
               .Nev = Tr("Nyomás") + L(" -") + S(t, L("gepnev")), .Ar = F(t, L("nyomasar")), .Me = Tr("ív"),
               .PerDb = nyomasiv, .Ora = F(t, L("nyomasido"))};
        if (nyomasiv > 0)
            s.Total = KoltsegLista::Kerekit(F(t, L("nyomasar")) * F(t, L("ford")) / nyomasiv);
        Hozzafuz(T, s, pozitiv);
    }
    // The quantity is biv divided by vagas and rounded up, so 1001 over 4 becomes 251. The total
    // is taken from panyag and not from this quantity times the price.
    Hozzafuz(T, TSor{.Tag = TagAnyag, .Muvelet = 7,
                     .Mennyiseg = double(Felfele(KoltsegLista::Oszt(F(t, L("biv")), F(t, L("vagas"))))),
                     .Nev = KoltsegLista::PapirNev(t, L(" g"), true), .Ar = F(t, L("papirar")), .Me = L("ív"),
                     .Total = F(t, L("panyag"))},
             pozitiv);
    // Each screen row yields one line for the screens and one for its ink.
    if (SzitaSavos) {
        for (Sorok->First(); !Sorok->Eof(); Sorok->Next()) {
            Hozzafuz(T, TSor{.Tag = TagAnyag, .Muvelet = 7, .Mennyiseg = F(Sorok, L("lemez")),
                             .Nev = L("Szita (") + FloatToStr(F(Sorok, L("szitaX"))) + L("x") +
                                    FloatToStr(F(Sorok, L("szitaY"))) + L(")"),
                             .Ar = F(Sorok, L("szitaar")), .Me = L("db"),
                             .Total = F(Sorok, L("szitaar")) * F(Sorok, L("lemez"))},
                     pozitiv);
            Hozzafuz(T, TSor{.Tag = TagAnyag, .Muvelet = 7, .Mennyiseg = F(Sorok, L("festekKg")),
                             .Nev = L("Szita festék - ") + S(Sorok, L("nev")) + L(" ") +
                                    FloatToStr(F(Sorok, L("telitett"))) + L(" % ") +
                                    FloatToStr(F(Sorok, L("terulet"))) + L(" g/m2)"),
                             .Ar = F(Sorok, L("festekar")), .Me = L("kg"),
                             .Total = F(Sorok, L("festekKg")) * F(Sorok, L("festekar"))},
                     pozitiv);
        }
        // Leaving here keeps the flat fanyag and lanyag amounts from being added on top of the
        // row-based lines.
        return;
    }
    // A flat amount is written as one piece whose price equals the sum.
    if (F(t, L("fanyag")) > 0)
        Hozzafuz(T, TSor{.Tag = TagAnyag, .Muvelet = 7, .Mennyiseg = 1, .Nev = Tr("Festék"), .Ar = F(t, L("fanyag")),
                         .Total = F(t, L("fanyag"))},
                 pozitiv);
    // The total drops the fraction while the price keeps it: 1250.7 gives a total of 1250.
    if (F(t, L("lanyag")) > 0)
        Hozzafuz(T, TSor{.Tag = TagAnyag, .Muvelet = 7, .Mennyiseg = 1, .Nev = Tr("Szita"), .Ar = F(t, L("lanyag")),
                         .Total = std::trunc(F(t, L("lanyag")))},
                 pozitiv);
}

// The screen count lemez drives three of the four lines; the printing line goes by ford. Work is
// booked under the part's code, the screen material under TagAnyag.
void TagSzitaSorok(TDataSet* t, TDataSet* Sorok, TDataSet* T)
{
    const int tag = I(t, L("kod"));
    const auto pozitiv = KoltsegLista::kiPozitiv;
    for (Sorok->First(); !Sorok->Eof(); Sorok->Next()) {
        const double lemez = F(Sorok, L("lemez"));
        Hozzafuz(T, TSor{.Tag = tag, .Muvelet = 1, .Mennyiseg = lemez, .Nev = L("Szita készítés"),
                         .Ar = F(Sorok, L("masolar")), .Me = L("db"), .Total = lemez * F(Sorok, L("masolar"))},
                 pozitiv);
        Hozzafuz(T, TSor{.Tag = tag, .Muvelet = 2, .Mennyiseg = lemez, .Nev = L("Beigazítás - szita"),
                         .Ar = F(Sorok, L("beigar")), .Me = L("db"), .Total = lemez * F(Sorok, L("beigar"))},
                 pozitiv);
        // The price here is per sheet, with no speed to divide by: 500 sheets at 15 make 7500.
        Hozzafuz(T, TSor{.Tag = tag, .Muvelet = 2, .Mennyiseg = F(Sorok, L("ford")),
                         .Nev = L("Szitázás /") + S(Sorok, L("gepnev")) + L("/ ") + S(Sorok, L("megjegyzes")),
                         .Ar = F(Sorok, L("nyomasar")), .Me = L("ív"),
                         .Total = KoltsegLista::Kerekit(F(Sorok, L("nyomasar")) * F(Sorok, L("ford")))},
                 pozitiv);
        Hozzafuz(T, TSor{.Tag = TagAnyag, .Muvelet = 7, .Mennyiseg = lemez, .Nev = L("Szita"),
                         .Ar = F(Sorok, L("szitaar")), .Me = L("db"), .Total = lemez * F(Sorok, L("szitaar"))},
                 pozitiv);
    }
}

}  // namespace SzitaKtg

TSzitaData& TSzitaData::Peldany()
{
    // Built on the first call and kept until the program ends, which the procedure registered with
    // a captured this relies on.
    static TSzitaData d;
    return d;
}

TTervixQuery* TSzitaData::Sorok(int Tagkod)
{
    // The query is created once and afterwards only bound to another part. The left join keeps a
    // screen row whose machine is not found; its gepnev is then null.
    if (!FSorok)
        FSorok = CreateTervixQuery(nullptr, L("select szitatag.*, gep.nev as gepnev from szitatag left join gep on "
                                              "gep.kod=szitatag.gep where szitatag.tag=:kod order by szitatag.kod"));
    TervixQuery::ReopenByParam(FSorok, L("kod"), Tagkod, true);
    return FSorok;
}

void TSzitaData::ListSzitaTagktg(TDataSet* dsTag, TDataSet* Tktg)
{
    if (I(dsTag, L("techkod")) != 30)
        return;
    const int gep = I(dsTag, L("gep"));
    TGyekData* g = GetGyekData();
    const bool van = g->GepDataLetezik(gep);
    // The test of van comes first so that GepData is not asked for a machine the cache lacks.
    const bool savos = van && B(g->GepData(gep), L("szitasavos"));
    // The screen rows are queried only for a machine that prices by them; otherwise the builder
    // gets null.
    SzitaKtg::SzitaTagSorok(dsTag, savos ? Sorok(I(dsTag, L("kod"))) : nullptr, savos, Tktg);
    if (!van)
        throw Exception(L("A(z) %1 kódú gép nem található (%2. tag).").arg(gep).arg(I(dsTag, L("kod"))));
}

// There is no technology check: the szitatag rows alone decide, and a part without them adds no
// lines.
void TSzitaData::ListTagSzitaTagktg(TDataSet* dsTag, TDataSet* Tktg)
{
    SzitaKtg::TagSzitaSorok(dsTag, Sorok(I(dsTag, L("kod"))), Tktg);
}

bool TSzitaData::TagSzitaHozzakapcsolas()
{
    // A missing controller also returns false but leaves the flag unset, so a later call can still
    // attach the procedure.
    if (FHozzakapcsolva || !GyekDataModule::TechKontroller)
        return false;
    GyekDataModule::TechKontroller->TervixListTagKtgList()->AddProc(
        [this](TDataSet* t, TDataSet* T) { ListTagSzitaTagktg(t, T); });
    // GuiAdatmodul may be null; the cost procedure is attached all the same.
    if (GuiAdatmodul)
        GuiAdatmodul->TechkodRegisztralas(30);
    FHozzakapcsolva = true;
    return true;
}
