/*
 * Holds the groundwork the technology routines build on: shared queries, checked field access,
 * closing of the part row, and cost and weight formulas used in several places. Routines write
 * results into the engine's current part row and add to running totals on the engine, so calling a
 * booking helper twice counts the amount twice. Writes skip equal values, and the closing helpers
 * cancel an edit that changed nothing, which keeps unchanged rows from being posted. Helpers that
 * read the part row take it as it is at that moment, so the fields they use must be filled
 * beforehand.
 */
#include "tech_segedek.h"

#include "costing/engine/gyekdatamodule.h"
#include "costing/engine/kalkmotor.h"
#include "costing/engine/kalkszamok.h"

#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "framework/tervixutils.h"
#include "platform/core/restoreguard.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"

#include <QCoreApplication>
#include <QHash>
#include <QPointer>

#include <algorithm>
#include <cmath>

using KalkSzamok::B;
using KalkSzamok::Csonkit;
using KalkSzamok::F;
using KalkSzamok::FK;
using KalkSzamok::MeretValto;
using KalkSzamok::PozitivOszto;
using KalkSzamok::Van;
using TervixCommonTools::IsNyomda;
using TervixCommonTools::IsNyomdaIn;

namespace TechSeged {

// The first call under a name creates the query; later calls return that object and ignore their
// SQL, Editable and KeyFields, so a name must stand for one statement. Callers also share the
// cursor: reopening or moving it changes the row for the others. The QPointer turns null when the
// owner destroys the query, and the next call then builds a new one.
TTervixQuery* MegosztottQuery(const QString& Nev, const QString& SQL, bool Editable, const QString& KeyFields)
{
    static QHash<QString, QPointer<TTervixQuery>> tar;
    QPointer<TTervixQuery>& q = tar[Nev];
    if (!q) {
        QObject* gazda = GyekData ? static_cast<QObject*>(GyekData) : QCoreApplication::instance();
        q = CreateTervixQuery(gazda, SQL, Editable, KeyFields);
    }
    return q.data();
}

namespace {
QString SorNev(const TDataSet* DataSet)
{
    const TField* kod = DataSet->FindField(QStringLiteral("kod"));
    return kod ? QStringLiteral("a(z) %1 kódú sor").arg(kod->AsString()) : QStringLiteral("a sor");
}

void Szerkesztes(TDataSet* DataSet)
{
    if (DataSet->State() != dsEdit && DataSet->State() != dsInsert)
        DataSet->Edit();
}
}  // namespace

// Refuses NaN and infinity before the row is touched. An equal value returns early, so the row is
// not put into edit for nothing. A null field does not count as equal to 0, so a computed 0 is
// still written over it.
void Ir(TDataSet* DataSet, const QString& FieldName, double Value)
{
    TField* f = DataSet->FieldByName(FieldName);
    if (!std::isfinite(Value))
        throw EKalkHiba(QStringLiteral("Érvénytelen számított érték (%1): %2, mező: %3")
                            .arg(std::isnan(Value) ? QStringLiteral("NaN") : QStringLiteral("végtelen"),
                                 SorNev(DataSet), FieldName));
    if (!f->IsNull() && f->AsFloat() == Value)
        return;
    Szerkesztes(DataSet);
    f->SetAsFloat(Value);
}

void IrSzoveg(TDataSet* DataSet, const QString& FieldName, const QString& Value)
{
    TField* f = DataSet->FieldByName(FieldName);
    if (!f->IsNull() && f->AsString() == Value)
        return;
    Szerkesztes(DataSet);
    f->SetAsString(Value);
}

// Written as !(a > 0) so that NaN is refused along with zero and negative rates; callers can
// multiply by the result without a check of their own.
double MunkaArfolyam(const TDataSet* Munka)
{
    const double a = F(Munka, QStringLiteral("arfolyam"));
    if (!(a > 0)) {
        const TField* kod = Munka->FindField(QStringLiteral("kod"));
        throw EKalkHiba(QStringLiteral("A(z) %1 kódú munka árfolyama hibás: arfolyam = %2 (0-nál nagyobb érték kell)")
                            .arg(kod ? kod->AsString() : QStringLiteral("?"), QString::number(a, 'g', 15)));
    }
    return a;
}

// Accepts flags stored either as boolean or as number: null is false, and a number other than 0 is
// true.
bool Jelzo(const TDataSet* DataSet, const QString& FieldName)
{
    const TField* f = DataSet->FieldByName(FieldName);
    if (f->IsNull())
        return false;
    if (f->DataType() == ftBoolean)
        return f->AsBoolean();
    return f->AsFloat() != 0;
}

// Under the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
double Kerek(double X) { return std::nearbyint(X); }

// Code 370 books LAnyag as preparation and FAnyag as printing; elsewhere both are material. PAnyag
// is material in either case. Amounts of 10, 20 and 100 thus give a material cost of 100 for code
// 370 and 130 otherwise.
void AnyagKonyveles(TKalkMotor* Motor, TDataSet* Tag)
{
    const double l = F(Tag, QStringLiteral("LAnyag")), f = F(Tag, QStringLiteral("FAnyag"));
    if (IsNyomda(370)) {
        Motor->MElokeszit += l;
        Motor->MNyomas += f;
    } else {
        Motor->MAnyag += l + f;
    }
    Motor->MAnyag += F(Tag, QStringLiteral("PAnyag"));
}

// The row is photographed before Rutin runs, so that Lezaras can tell whether anything changed.
// The guard is dismissed after Lezaras, because posting can fail too and must then also cancel the
// edit. The quantities are summed only when the row was closed without an exception.
void TagRutin(TKalkMotor* Motor, const std::function<void()>& Rutin)
{
    TDataSet* t = Motor->Tag;
    {
        // Nothing of a failed part is posted; the run rolls back.
        TRestoreGuard cancel([t] {
            if (t->State() == dsEdit || t->State() == dsInsert)
                t->Cancel();
        });
        const TSorAllapot kezdet(t);
        Rutin();
        kezdet.Lezaras();
        cancel.Dismiss();
    }
    Motor->SumTagMennyisegek();
}

// Keeps the values of the row the dataset stands on. The dataset must outlive this object and stay
// on that row, since Valtozott compares with whatever row is current.
TSorAllapot::TSorAllapot(TDataSet* DataSet) : FDataSet(DataSet)
{
    for (int i = 0; i < DataSet->FieldCount(); ++i)
        FErtekek << DataSet->Fields()[i]->AsVariant();
}

bool TSorAllapot::Valtozott() const
{
    for (int i = 0; i < FDataSet->FieldCount() && i < FErtekek.size(); ++i)
        if (FDataSet->Fields()[i]->AsVariant() != FErtekek.at(i))
            return true;
    return false;
}

// A row in edit is posted when a value differs from the snapshot and cancelled otherwise. In other
// states, insert included, the decision is left to Kiiras.
void TSorAllapot::Lezaras() const
{
    if (FDataSet->State() != dsEdit)
        TKalkMotor::Kiiras(FDataSet);
    else if (Valtozott())
        FDataSet->Post();
    else
        FDataSet->Cancel();
}

}  // namespace TechSeged

namespace KalkMotor {

namespace {

// Whole pieces of b in a; none when b is not above 0.
double Db(double a, double b)
{
    if (!(b > 0))
        return 0;
    // A negative a, such as a width smaller than its margins, gives 0 pieces; 1000 by 300 gives 3.
    const double q = a / b;
    return q > 0 ? double(Csonkit(q)) : 0;
}

}  // namespace

// Finds how many pieces fit on a cut of media and how long that cut is, trying both orientations.
// Count and length stay 0 when the machine is not found or no piece fits. Locate moves the
// machines dataset, so the caller's position in it is lost.
void PlotterPapirSzamitas(int& count, double& length, TDataSet* job, TDataSet* machines, TDataSet* part)
{
    count = 0;
    length = 0;
    try {
        if (!machines->Locate(QStringLiteral("kod"), part->FieldByName(QStringLiteral("gep"))->AsInteger()))
            return;
        const double vagottx = F(part, QStringLiteral("vagottx"));
        const double meretx = F(part, QStringLiteral("meretx"));
        const double merety = F(part, QStringLiteral("merety"));
        const double futo = F(part, QStringLiteral("futo"));
        const double mlent = F(machines, QStringLiteral("mlent"));
        const double W = vagottx - (F(machines, QStringLiteral("mjobb")) + F(machines, QStringLiteral("mbal")));
        const double pld = F(job, QStringLiteral("pld"));
        const double oldal = F(part, QStringLiteral("oldal"));
        const double db = F(part, QStringLiteral("db"));
        if (Van(machines, QStringLiteral("Turbo")) && B(machines, QStringLiteral("Turbo"))) {
            const double nyomasiv = F(part, QStringLiteral("nyomasiv"));
            // Run cost of one cut; an nyomasiv below 1 gives 0, which avoids dividing by zero.
            const double r =
                nyomasiv < 1 ? 0 : F(part, QStringLiteral("nyomasar")) / nyomasiv * F(job, QStringLiteral("Plotter"));
            const double mfent = F(machines, QStringLiteral("mfent"));
            double best = 2147483647;
            // Turbo machines choose among fixed lengths: 160 to 360 in steps of 20, then 370,
            // which does not fit the step.
            std::vector<double> hosszak;
            for (double L = 160; L <= 360; L += 20)
                hosszak.push_back(L);
            hosszak.push_back(370);
            for (const double L : hosszak) {
                const double H = L - mfent - mlent;
                const double p1 = Db(W, merety + 2 * futo) * Db(H, meretx + 2 * futo + mlent);
                const double p2 = Db(W, meretx + 2 * futo) * Db(H, merety + 2 * futo + mlent);
                const double n = std::max(p1, p2);
                if (n > 0) {
                    const double S = FK(pld * db * oldal / n);
                    // Sizes are divided by 100 to reach square metres. With vagottx 100, L 200, a
                    // media price of 500 and r at 200, one cut costs 1200, and 25 cuts cost 30000.
                    // The strict comparison below keeps the shorter length on a tie.
                    const double cost = (F(part, QStringLiteral("papirar")) * (vagottx / 100 * L / 100) + r) * S;
                    if (cost < best) {
                        best = cost;
                        count = int(n);
                        length = L;
                    }
                }
            }
            return;
        }
        // Without Turbo a single row of pieces is laid across the media, and the cut is as long as
        // that row. a and s1 put merety across, b and s2 put meretx across.
        const double a = Db(W, merety + 2 * futo);
        const double s1 = FK(FK(meretx + 2 * futo) + mlent);
        const double b = Db(W, meretx + 2 * futo);
        const double s2 = FK(FK(merety + 2 * futo) + mlent);
        const double kell = oldal * db * pld;
        // Caps a row at the pieces the job needs, so places that would stay empty count as waste.
        // The reported count is still the full row.
        auto needed = [&](double n) { return std::min(n, kell); };
        if (a != 0 && b != 0) {
            // The orientation with less waste per piece wins, and a tie goes to the second. On
            // media 1000 wide, without margins or bleed, a 300 by 200 piece fits 5 across with no
            // waste, against 3 across with about 6667 each, so the result is 5 pieces and length
            // 300.
            const double na = needed(a), nb = needed(b);
            // Nothing needed: no waste to compare, the tie rule applies.
            const double w1 = na > 0 ? (vagottx * s1 - na * meretx * merety) / na : 0;
            const double w2 = nb > 0 ? (vagottx * s2 - nb * meretx * merety) / nb : 0;
            if (w1 < w2) {
                count = int(a);
                length = s1;
            } else {
                count = int(b);
                length = s2;
            }
        } else if (a != 0) {
            count = int(a);
            length = s1;
        } else if (b > 0) {
            count = int(b);
            length = s2;
        }
    } catch (const EAbort&) {
        throw;
    } catch (const Exception&) {
        // a faulty row gives no layout
    }
}

// Counts the pieces a board sheet yields in two orientations. When a part size is 0 it returns
// without setting count1 or count2, so the caller must initialise them.
void KTablaDarabszam(TDataSet* part, TDataSet* sheet, int& count1, int& count2)
{
    const double mx = F(part, QStringLiteral("meretx"));
    const double my = F(part, QStringLiteral("merety"));
    if (mx == 0 || my == 0)
        return;
    const double kantni = F(part, QStringLiteral("kantni"));
    const double a = IsNyomda(237) ? mx - 5 : FK(mx + kantni - F(part, QStringLiteral("nyitas")));
    const double h = my + 2 * kantni;
    const double sx = F(sheet, QStringLiteral("Meretx"));
    const double sy = F(sheet, QStringLiteral("Merety"));
    // The edge allowance grows from 14 to 21 once 8 or more pieces fit side by side. On a 1000 by
    // 700 sheet with a = 100 and h = 200, count1 is 3 times 9 = 27 and count2 is 6 times 4 = 24.
    auto szel = [&](double w) { return Db(sx - 14, w) >= 8 ? 21.0 : 14.0; };
    count1 = int(FK(Db(sy - 14, h) * Db(sx - szel(a), a)));
    count2 = int(FK(Db(sy - 14, a) * Db(sx - szel(h), h)));
}

// Takes biv as length and multiplies it by the media width. With ivesar that area is priced
// directly; otherwise it is turned into weight, and a tag_tomlo of 2 or more multiplies the cost.
// For biv 1000, vagas 2 and papirx 500 the area is 250; at 80 grams and a price of 3 that costs
// 60, or 120 with tag_tomlo 2.
double TekercsAnyagKoltseg(TDataSet* part)
{
    double m;
    if (TechSeged::Jelzo(part, QStringLiteral("tag_anyatekercs")) && B(part, QStringLiteral("tag_tekercskeszletre")))
        m = F(part, QStringLiteral("biv")) * F(part, QStringLiteral("vagottx")) / 1000;
    else
        m = F(part, QStringLiteral("biv")) / PozitivOszto(part, QStringLiteral("vagas")) *
            F(part, QStringLiteral("papirx")) / 1000;
    m = FK(m);
    if (B(part, QStringLiteral("ivesar")))
        return m * F(part, QStringLiteral("papirar"));
    double cost = m * TechSeged::Kerek(F(part, QStringLiteral("papirsuly"))) / 1000 * F(part, QStringLiteral("papirar"));
    const double tomlo = F(part, QStringLiteral("tag_tomlo"));
    if (tomlo >= 2)
        cost *= tomlo;
    return cost;
}

// Computes ink for each szitatag row of the part, stores it in festekKg and returns the total
// price. BIv must be final, since the ink is proportional to it.
double SzitaFestekKoltseg(TDataSet* part)
{
    TTervixQuery* q = TechSeged::MegosztottQuery(QStringLiteral("SzitaFestekKoltseg"),
                                                 QStringLiteral("select * from szitatag where tag=:kod"), true,
                                                 QStringLiteral("kod"));
    TervixQuery::ReopenByParam(q, QStringLiteral("kod"), part->FieldByName(QStringLiteral("kod"))->AsInteger(), true);
    const double mv = MeretValto();
    const double felulet = F(part, QStringLiteral("meretX")) / mv * F(part, QStringLiteral("meretY")) / mv;
    const double alap = felulet * (F(part, QStringLiteral("maxoldal")) / 2) * F(part, QStringLiteral("BIv"));
    double osszeg = 0;
    for (q->First(); !q->Eof(); q->Next()) {
        // telitett is a percentage, and the minimum applies per row. With alap 350, one colour,
        // telitett 50 and terulet 10 the row needs 1.75 kg. The price is taken from the stored
        // festekKg, so it agrees with the row.
        const double hasznalat = (F(q, QStringLiteral("szin1")) + F(q, QStringLiteral("szin2"))) * alap *
                                 (F(q, QStringLiteral("telitett")) / 100) * (F(q, QStringLiteral("terulet")) / 1000);
        const double kg = FK(std::max(hasznalat, F(q, QStringLiteral("minimum"))) * 1000) / 1000;
        TechSeged::Ir(q, QStringLiteral("festekKg"), kg);
        TKalkMotor::Kiiras(q);
        osszeg += F(q, QStringLiteral("festekKg")) * F(q, QStringLiteral("festekAr"));
    }
    return osszeg;
}

}  // namespace KalkMotor

namespace TechSegedek {

double G(const TDataSet* Gep, const char* Mezo) { return KalkSzamok::F(Gep, QLatin1String(Mezo)); }

namespace {

bool EgeszMezo(const TField* f)
{
    switch (f->DataType()) {
    case ftSmallint:
    case ftInteger:
    case ftWord:
    case ftLargeint:
    case ftAutoInc: return true;
    default: return false;
    }
}

}  // namespace

// GetKtgHozzalek is given the quantity per sheet, so 3000 from TagIv over 3 sheets asks for 1000.
// With no sheets the call is skipped, which avoids dividing by zero.
THozzalek TagHozzalek(TKalkMotor* Motor)
{
    THozzalek h;
    const int ivszam = TervixCommonTools::IvSzam(Motor->Tag);
    if (ivszam > 0)
        Motor->GetKtgHozzalek(h.Beigiv, h.Hozzalek, Motor->TagKtg, double(KalkSzamok::Felfele(TagIv(Motor) / ivszam)),
                              h.TeljesIv, true);
    return h;
}

double TagIv(TKalkMotor* Motor) { return GetGyekData()->GetTagIv(Motor->Tag, Motor->Munka); }

// Rounds to a whole number for integer fields, then returns what the field holds: 12.6 sent to an
// integer field comes back as 13. Calculating on with the return value keeps later figures in step
// with the stored row.
double Ir(TKalkMotor* Motor, const char* Mezo, double Ertek)
{
    const QString nev = QLatin1String(Mezo);
    TField* f = Motor->Tag->FieldByName(nev);
    if (EgeszMezo(f) && std::isfinite(Ertek))
        Ertek = std::nearbyint(Ertek);
    Motor->MezoIras(Motor->Tag, nev, Ertek);
    return f->AsFloat();
}

void IrB(TKalkMotor* Motor, const char* Mezo, bool Ertek)
{
    Motor->MezoIras(Motor->Tag, QLatin1String(Mezo), QVariant(Ertek));
}

double T(TKalkMotor* Motor, const char* Mezo) { return KalkSzamok::F(Motor->Tag, QLatin1String(Mezo)); }
bool TB(TKalkMotor* Motor, const char* Mezo) { return KalkSzamok::B(Motor->Tag, QLatin1String(Mezo)); }

// Replaces a stored 0 by 1 in the row itself, so that later divisions by vagas have a usable
// divisor.
double Vagas(TKalkMotor* Motor)
{
    if (T(Motor, "vagas") == 0)
        Ir(Motor, "vagas", 1);
    return T(Motor, "vagas");
}

void OldalStat(TKalkMotor* Motor, double n)
{
    // 1000 and above share one entry; the run refuses negative types before
    // any routine, and this helper refuses them again for every other caller.
    const int tipus = KalkSzamok::I(Motor->Tag, QStringLiteral("tipus"));
    if (tipus < 0)
        throw EKalkHiba(QStringLiteral("Hibás adat: %1, mező: tipus = %2 (nem negatív szám kell)")
                            .arg(Motor->TagNev())
                            .arg(tipus));
    Motor->Oldal[tipus < 1000 ? tipus : 1000] += int(std::nearbyint(n));
}

// With fixpld the quantity does not follow the job's copies, so the multiplier is 1.
double Peldany(TKalkMotor* Motor)
{
    return TB(Motor, "fixpld") ? 1.0 : double(KalkSzamok::I(Motor->Munka, QStringLiteral("pld")));
}

// Adds the stored panyag, not the argument, so the totals match the row if the field rounds.
void PapirKoltseg(TKalkMotor* Motor, double Panyag, double Papireng)
{
    Ir(Motor, "papireng", Papireng);
    const double panyag = Ir(Motor, "panyag", Panyag);
    Motor->MAnyag += panyag;
    Motor->Mpapir += panyag;
}

// OldalOszto affects just the weight. Thickness uses oldal / 2 regardless, and the statistics
// receive whole pages.
void IvesSulyVastagsagOldal(TKalkMotor* Motor, double Mv, double OldalOszto)
{
    const double oldal = T(Motor, "oldal"), db = T(Motor, "db"), papirsuly = T(Motor, "papirsuly");
    const double r = TB(Motor, "fixpld") ? 1 : db;
    Motor->Suly += db * (papirsuly / 1000 * T(Motor, "meretx") / Mv * T(Motor, "merety") / Mv * oldal / OldalOszto *
                         Peldany(Motor));
    Motor->Vastagsag += papirsuly * (T(Motor, "volumen") / 1000 * oldal / 2) * r;
    OldalStat(Motor, oldal * r);
}

// Does the same job as TSorAllapot::Lezaras without a snapshot, by comparing with OldValue.
// Non-data fields are passed over, so a change in them alone does not cause a post.
void TagKiiras(TKalkMotor* Motor)
{
    TDataSet* t = Motor->Tag;
    if (t->State() != dsEdit)
        return TKalkMotor::Kiiras(t);
    for (int i = 0; i < t->FieldCount(); ++i) {
        const TField* f = t->Fields()[i];
        if (f->FieldKind() != fkData)
            continue;
        if (f->AsVariant() != f->OldValue())
            return t->Post();
    }
    t->Cancel();
}

// Lends the field a value for the lifetime of the object, but only if it reads 0. Otherwise FMezo
// is not set and the destructor has nothing to restore.
TIdeiglenesErtek::TIdeiglenesErtek(TKalkMotor* Motor, const char* Mezo, double Ertek) : FMotor(Motor)
{
    TField* f = Motor->Tag->FieldByName(QLatin1String(Mezo));
    if (f->AsFloat() != 0)
        return;
    FMezo = f;
    FEredeti = f->AsVariant();
    Motor->MezoIras(Motor->Tag, f->FieldName(), Ertek);
}

// Restores the field only while the row is still being edited, so the object must go out of scope
// before the row is posted. Exceptions are swallowed because one leaving a destructor would end
// the program.
TIdeiglenesErtek::~TIdeiglenesErtek()
{
    if (!FMezo)
        return;
    try {
        TDataSet* t = FMotor->Tag;
        if (t->State() == dsEdit || t->State() == dsInsert)
            FMezo->SetAsVariant(FEredeti);
    } catch (...) {
        // The run is failing already; it rolls back.
    }
}

}  // namespace TechSegedek

// ---- engine members ----------------------------------------------------------------

double TKalkMotor::NYM()
{
    // For codes 325 and 485 the result is the job's factor less 1, so 1.25 gives 0.25. techkod 23
    // and 24 have factors of their own; the rest use ofszet.
    if (!IsNyomdaIn({325, 485}))
        return 1;
    const int tech = Tag->FieldByName(QStringLiteral("techkod"))->AsInteger();
    double m = F(Munka, QStringLiteral("ofszet"));
    if (tech == 23)
        m = F(Munka, QStringLiteral("digit"));
    else if (tech == 24)
        m = F(Munka, QStringLiteral("plotter"));
    return m - 1;
}

// Adds to the PAnyag already in the row, and then adds the whole of PAnyag to Mpapir. PAnyag must
// therefore be reset before a new calculation, and its earlier part must not be in Mpapir yet.
void TKalkMotor::SetFlexosAnyagAr()
{
    const double k1 = TechSeged::Jelzo(Tag, QStringLiteral("tag_anyageur")) ? TechSeged::MunkaArfolyam(Munka) : 1;
    double panyag = F(Tag, QStringLiteral("PAnyag")) + KalkMotor::TekercsAnyagKoltseg(Tag) * k1;
    if (B(Tag, QStringLiteral("laminalas"))) {
        const double k2 =
            TechSeged::Jelzo(Tag, QStringLiteral("tag_anyageur2")) ? TechSeged::MunkaArfolyam(Munka) : 1;
        // Area of the second layer, already multiplied by its rate: biv 1000 and papirx2 500 give
        // 500 at rate 1. At 60 grams that is 30 kg to price when ivesar2 is off.
        const double hossz = k2 * F(Tag, QStringLiteral("Biv")) * F(Tag, QStringLiteral("papirx2")) / 1000;
        if (B(Tag, QStringLiteral("ivesar2")))
            panyag += FK(hossz * F(Tag, QStringLiteral("papirar2")));
        else
            panyag += hossz * F(Tag, QStringLiteral("papirsuly2")) / 1000 * F(Tag, QStringLiteral("papirar2"));
        Suly += F(Tag, QStringLiteral("Papirsuly2")) / 1000 * F(Tag, QStringLiteral("Meretx")) / 1000 *
                F(Tag, QStringLiteral("merety")) / 1000 * F(Tag, QStringLiteral("db"));
    }
    MezoIras(Tag, QStringLiteral("PAnyag"), panyag);
    Mpapir += F(Tag, QStringLiteral("PAnyag"));
}

// Without tag_face the label is weighed as one layer, Suly2 is left alone, and AOsszanyagsuly
// replaces the two paper weights unless it is 0. With tag_face the argument is not used.
void TKalkMotor::SetCimkeSuly(int ADB, double AOsszanyagsuly)
{
    const double face = F(Tag, QStringLiteral("tag_face"));
    const double mx = F(Tag, QStringLiteral("Meretx")) / 1000;
    const double my = F(Tag, QStringLiteral("merety")) / 1000;
    if (face <= 0) {
        if (AOsszanyagsuly == 0)
            AOsszanyagsuly = F(Tag, QStringLiteral("Papirsuly")) + F(Tag, QStringLiteral("Papirsuly2"));
        Suly += ADB * (mx * AOsszanyagsuly / 1000 * my);
        return;
    }
    // Weight of what remains besides the face, taken over the full pitch with the gaps. For 1000
    // labels of 100 by 50 with palyakoz 20, futo 10, paper weights totalling 140 and face 80, this
    // gives 0.432 kg, while the faces weigh 0.4 kg before the shape ratio.
    const double o = (F(Tag, QStringLiteral("futo")) + F(Tag, QStringLiteral("merety"))) / 1000 *
                     (F(Tag, QStringLiteral("palyakoz")) + F(Tag, QStringLiteral("meretx"))) / 1000 *
                     (F(Tag, QStringLiteral("Papirsuly2")) + F(Tag, QStringLiteral("Papirsuly")) - face) / 1000 * ADB;
    const int alak = Tag->FieldByName(QStringLiteral("alakkod"))->AsInteger();
    const double q = alak >= 1 ? AlakArany(alak) : 1;
    const double t = ADB * (face / 1000 * mx * my) * q;
    Suly += t;
    // Suly receives both weights except for code 5088, where the remainder is left out; Suly2
    // receives the faces alone.
    if (!IsNyomda(5088))
        Suly += o;
    Suly2 += t;
}
