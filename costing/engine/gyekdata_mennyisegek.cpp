/*
 * Works out quantities from the current rows of the part (d) and the job (m) and keeps no state of
 * its own. GetTagMennyiseg is the base: the sheet, leporello and press pass counts start from its
 * number of pieces. The functions that depend on a machine find it through TagGepe, which moves
 * the cursor of the cache they are given, so a caller cannot rely on that cache staying on its
 * row. Missing or zero inputs are mostly answered with 0 or a neutral divisor instead of a
 * division by zero.
 */
#include "gyekdata_mennyisegek.h"

#include "kalkszamok.h"

#include "framework/tervixcommontools.h"
#include "framework/tervixutils.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"

#include <algorithm>
#include <cmath>

using KalkSzamok::B;
using KalkSzamok::Csonkit;
using KalkSzamok::F;
using KalkSzamok::Felfele;
using KalkSzamok::I;
using KalkSzamok::PozitivOszto;
using KalkSzamok::S;
using KalkSzamok::TagHiba;

namespace GyekDataModule {

namespace {

// Under the default rounding mode halves go to the even neighbour: 0.5 gives 0, 2.5 gives 2 and
// 3.5 gives 4.
double Near(double X) { return std::nearbyint(X); }
qint64 Int(double X) { return Csonkit(X); }

// The part's machine in the cache, or nullptr when the part names none.
// A machine the cache does not hold is the part's error: costing it with
// whatever machine row is current would give a wrong figure.
TDataSet* TagGepe(const TDataSet* d, TDataSet* localGep)
{
    // A code of zero or below counts as no machine and is not an error; the callers then calculate
    // with 0 for the machine's values.
    const int gep = I(d, QStringLiteral("gep"));
    if (gep <= 0)
        return nullptr;
    if (!localGep->Locate(QStringLiteral("kod"), gep))
        TagHiba(d, QStringLiteral("gep"), gep, QStringLiteral("a gép nem található"));
    return localGep;
}

}  // namespace

// For roll technologies and for fixed quantities db is already the total. Otherwise it is a count
// per copy: db 2 with pld 1000 gives 2000 pieces, but only 2 with fixpld set.
int GetTagMennyiseg(const TDataSet* d, const TDataSet* m)
{
    const int db = I(d, QStringLiteral("db"));
    if (TervixCommonTools::IsTekercsesTechKod(I(d, QStringLiteral("techkod"))))
        return db;
    return B(d, QStringLiteral("fixpld")) ? db : db * I(m, QStringLiteral("pld"));
}

// Pieces times the share of a sheet each one fills: 1000 pieces of 8 pages at 16 pages per sheet
// need 500 sheets. With maxoldal 0 the result is 0, except for techkod 50 without pages, which
// takes one sheet per copy.
double GetTagIv(const TDataSet* d, const TDataSet* m)
{
    const double maxOldal = F(d, QStringLiteral("maxoldal"));
    double iv = 0;
    if (maxOldal > 0)
        iv = GetTagMennyiseg(d, m) * (F(d, QStringLiteral("oldal")) / maxOldal);
    else if (I(d, QStringLiteral("techkod")) == 50 && I(d, QStringLiteral("oldal")) == 0)
        iv = I(m, QStringLiteral("pld"));
    // Whether a fractional sheet count survives depends on the installation: kept here, made whole
    // for packaging printers only when tag_tablakalkmod is 2, and made whole for the rest.
    if (TervixCommonTools::IsNyomda488())
        return iv;
    if (TervixCommonTools::IsCsomagoloNyomda())
        return I(d, QStringLiteral("tag_tablakalkmod")) == 2 ? double(Felfele(iv)) : iv;
    return double(Felfele(iv));
}

// The reverse ratio of GetTagIv: 16 pages per sheet and 4 per product give 4. A page count below 1
// yields 1, which also keeps the divisor from being zero.
int GetTagProdszam(const TDataSet* d)
{
    const double oldal = F(d, QStringLiteral("oldal"));
    if (oldal < 1)
        return 1;
    return int(Felfele(F(d, QStringLiteral("maxoldal")) / oldal));
}

// With tag_szonyeg the count along the cylinder may be fractional and is not made whole: henger
// 600, meretx 100 and palya 3 give 18. Otherwise it is lanes times prody, so 3 and 4 give 12.
double GetTagFlexoProdszam(const TDataSet* d)
{
    if (B(d, QStringLiteral("tag_szonyeg")))
        return F(d, QStringLiteral("henger")) / PozitivOszto(d, QStringLiteral("meretx")) * F(d, QStringLiteral("palya"));
    return double(Felfele(F(d, QStringLiteral("palya")) * F(d, QStringLiteral("prody"))));
}

int getTagLeporelloIv(const TDataSet* d, const TDataSet* m)
{
    const int ivPalya = I(d, QStringLiteral("ivpalya"));
    // An ivpalya of 0 means no division. The cast below it keeps the fraction for Felfele, which
    // an integer division would have dropped.
    if (ivPalya == 0)
        return GetTagMennyiseg(d, m);
    return int(Felfele(double(GetTagMennyiseg(d, m)) / ivPalya));
}

// Full forms need the plates of both sides, a remainder adds its own, and the plate changes come
// last. With 32 pages, maxoldal 16, Dupla, 4+4 colours and mutacio 2, a form is 8 pages, so 4
// forms of 8 plates plus 2 give 34.
int GetTagLemezszam(const TDataSet* d)
{
    const double maxOldal = F(d, QStringLiteral("maxoldal"));
    if (maxOldal < 1)
        return 0;
    const double f = maxOldal / (B(d, QStringLiteral("Dupla")) ? 2 : 1);
    const int szin1 = I(d, QStringLiteral("SZIN1"));
    const int szin2 = I(d, QStringLiteral("SZIN2"));
    const int oldal = I(d, QStringLiteral("oldal"));
    double lemez = Near(double(szin1 + szin2) * double(Int(oldal / f)));
    // A form of half a page (Near(f) = 0) has no remainder to count: the
    // plates so far stand, without the plate changes.
    const qint64 nf = qint64(Near(f));
    if (nf == 0)
        return int(lemez);
    // For the remaining pages sf counts only the side with more colours: with 4 and 1 that is 4
    // plates instead of 5.
    if (oldal % nf > 0)
        lemez += Near(B(d, QStringLiteral("sf")) ? std::max(szin1, szin2) : szin1 + szin2);
    lemez += I(d, QStringLiteral("mutacio"));
    return int(lemez);
}

// Counts the passes for the full sheets, then for the remaining pages. With werk 4, 4+4 colours,
// maxoldal 16, 40 pages and 1000 pieces, without sw and sf, two full sheets at 2 passes give 4000
// and the 8 remaining pages add 1000. No machine, or one without werk, gives 0.
int GetTagIvesFordulat(const TDataSet* d, const TDataSet* m, TDataSet* localGep)
{
    const TDataSet* gep = TagGepe(d, localGep);
    const double w = gep ? F(gep, QStringLiteral("werk")) : 0;
    const int maxOldal = I(d, QStringLiteral("maxoldal"));
    if (w <= 0 || maxOldal <= 0)
        return 0;
    const int szin1 = I(d, QStringLiteral("SZIN1"));
    const int szin2 = I(d, QStringLiteral("SZIN2"));
    const qint64 kulon = Felfele(szin1 / w) + Felfele(szin2 / w);
    const qint64 p = B(d, QStringLiteral("sw")) ? Felfele((szin1 + szin2) / w) : kulon;
    const int oldal = I(d, QStringLiteral("oldal"));
    const double menny = GetTagMennyiseg(d, m);
    qint64 result = Felfele(double(oldal / maxOldal) * menny * double(p));
    const int r = oldal % maxOldal;
    if (r > 0) {
        const qint64 q = B(d, QStringLiteral("sf")) ? Felfele(std::max(szin1, szin2) / w) / 2 : kulon;
        result += Felfele(menny * r / maxOldal * double(q));
    }
    return int(result);
}

int GetTagTekLemezszam(const TDataSet* d)
{
    int a = I(d, QStringLiteral("SZIN1"));
    int b = I(d, QStringLiteral("SZIN2"));
    const qint64 n = Felfele(F(d, QStringLiteral("palya")));
    // The first lane uses SZIN1 and SZIN2; further lanes have numbered fields, so palya 3 also
    // reads szin12, szin13, szin22 and szin23. The dataset must have these fields for each lane.
    for (qint64 k = 2; k <= n; ++k) {
        a += I(d, QStringLiteral("szin1") + QString::number(k));
        b += I(d, QStringLiteral("szin2") + QString::number(k));
    }
    if (I(d, QStringLiteral("maxoldal")) == 0)
        return 0;
    return I(d, QStringLiteral("mutacio")) + TervixCommonTools::IvSzam(d) * (a + b);
}

int GetTagTPapirx(const TDataSet* d, TDataSet* localGep)
{
    const double x = F(d, QStringLiteral("meretx"));
    const double y = F(d, QStringLiteral("merety"));
    const double futo = F(d, QStringLiteral("futo"));
    // The web width is a multiple of the shorter or longer edge plus futo, chosen by page count. A
    // 210 by 297 size with futo 6 and maxoldal 16 gives 4 times 216, or 864, and 884 with ful.
    const double s = std::min(x, y) + futo;
    const double l = std::max(x, y) + futo;
    double w = 0;
    switch (I(d, QStringLiteral("maxoldal"))) {
    case 2: w = s; break;
    case 4: w = l; break;
    case 6: w = 3 * s; break;
    case 8: w = 2 * l; break;
    case 12: w = 3 * l; break;
    case 16: w = 4 * s; break;
    case 24: w = 6 * s; break;
    case 32: w = 4 * s; break;
    default: w = 0; break;
    }
    if (B(d, QStringLiteral("ful")))
        w += 20;
    const TDataSet* gep = TagGepe(d, localGep);
    const double maxy = gep ? F(gep, QStringLiteral("maxy")) : 0;
    // 0 tells the caller that the web is too wide for the machine. Without a machine or a maxy
    // there is no limit.
    if (maxy > 0 && w > maxy)
        return 0;
    return int(Near(w));
}

// A PerDb of 0 counts as 1, so the quantity passes undivided; 5000 with PerDb 1000 gives 5.
double KtgTablaMennyiseg(const TDataSet* ktgtabla)
{
    const double perDb = F(ktgtabla, QStringLiteral("PerDb"));
    const double q = F(ktgtabla, QStringLiteral("mennyiseg")) / (perDb != 0 ? perDb : 1);
    return B(ktgtabla, QStringLiteral("kerekites")) ? double(Felfele(q)) : q;
}

// For example, 80 times 1.25 times 500 sheets, divided by 1000, gives 50.
double GetPapirMagassag(double aSuly, double aVolumen, int aIvszam)
{
    return double(Felfele(aSuly * aVolumen * aIvszam / 1000));
}

// Returns the cache itself, not a copy of the row, so the next search in it changes what the
// caller sees.
TDataSet* KtgData(TDataSet* localKtg, int kod)
{
    localKtg->Locate(QStringLiteral("kod"), kod);
    return localKtg;
}

// A successful check also leaves the cache positioned on the code.
bool KtgDataLetezik(TDataSet* localKtg, int kod) { return localKtg->Locate(QStringLiteral("kod"), kod); }

TDataSet* GepData(TDataSet* localGep, int kod)
{
    localGep->Locate(QStringLiteral("kod"), kod);
    return localGep;
}

QString GetGepNev(TDataSet* localGep, int AGepkod)
{
    // The result is tested here, since the name of whichever machine was current would otherwise
    // be returned for an unknown code.
    if (!localGep->Locate(QStringLiteral("kod"), AGepkod))
        return QStringLiteral("???");
    return S(localGep, QStringLiteral("nev"));
}

}  // namespace GyekDataModule
