/*
 * Costs the boxes, pallets and export freight of a job and turns the stored results into list
 * lines and texts. The costing step goes through the job's munka_dobozok rows, writes the counts
 * and freight onto them and adds the money to the engine's totals. The cost and material lists do
 * not calculate the counts again but read them back from those rows, so the costing has to run
 * first for them to be current. ExportFuvarKalkulacio works on one row at a time and expects the
 * caller to have put it in edit or insert state.
 */
#include "munkadobozok.h"

#include "kalkmotor.h"
#include "kalkszamok.h"
#include "tech/tech_segedek.h"

#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/db/params.h"

#include <algorithm>
#include <memory>
#include "platform/core/utf8.h"

using KalkSzamok::B;
using KalkSzamok::F;
using KalkSzamok::FK;
using KalkSzamok::S;
using KalkSzamok::Van;

namespace MunkaDobozok {

namespace {

using TervixRovid::Keszit;

// Tag values just below the largest 32-bit integer, 2147483647, which keeps these lines apart from
// low-numbered parts and last in an ascending order by tag.
constexpr int AnyagSor = 2147483645;
constexpr int AlvallSor = 2147483646;

std::unique_ptr<TTervixQuery> Lista(int MunkaKod, bool Rendezve)
{
    // The left joins keep a row whose box or pallet is not found, with Null in the joined columns.
    // The pallet's name is renamed to raklapnev to stay apart from the megnevezes that DobozLeiras
    // reads.
    auto q = Keszit(L("select munka_dobozok.*, dobozok.*, raklapok.megnevezes as raklapnev from munka_dobozok "
                      " left join dobozok on dobozok.kod=munka_dobozok.doboz_kod "
                      " left join raklapok on raklapok.kod=munka_dobozok.raklap_kod where munka=:munka")
                    + (Rendezve ? L(" order by munka_dobozok.kod") : QString()));
    q->ParamByName(L("munka"))->SetAsInteger(MunkaKod);
    q->Open();
    return q;
}

void Torol(TDataSet* r, std::initializer_list<const char*> Mezok)
{
    for (const char* m : Mezok) {
        TField* f = r->FieldByName(L(m));
        // A field that is already Null is left untouched.
        if (!f->IsNull())
            f->Clear();
    }
}

// Forints per unit of a currency: its rate in table dev.
double DevizaArfolyam(const QString& Dev)
{
    // Both sides are upper-cased, so "eur" on a tariff line finds "EUR" in the table.
    auto q = Keszit(L("select arfolyam from dev where upper(dev)=upper(:dev)"));
    q->ParamByName(L("dev"))->SetAsString(Dev);
    q->Open();
    // A missing currency becomes 0 and so ends in the same error as a bad rate, instead of giving
    // free freight.
    const double a = q->IsEmpty() ? 0 : F(q.get(), L("arfolyam"));
    if (!(a > 0))
        throw EKalkHiba(L("A(z) %1 deviza árfolyama hiányzik vagy hibás (0-nál nagyobb érték kell)").arg(Dev));
    return a;
}

// Appends and posts one cost line counted in pieces. Total is stored as given, so the caller must
// keep it equal to quantity times price.
void Hozzafuz(TDataSet* T, int Tag, int Muvelet, double PerDb, double Mennyiseg, const QString& Nev, double Ar,
              double Total)
{
    T->Append();
    T->FieldByName(L("Tag"))->SetAsInteger(Tag);
    T->FieldByName(L("muvelet"))->SetAsInteger(Muvelet);
    T->FieldByName(L("perdb"))->SetAsFloat(PerDb);
    T->FieldByName(L("mennyiseg"))->SetAsFloat(Mennyiseg);
    T->FieldByName(L("nev"))->SetAsString(Nev);
    T->FieldByName(L("ar"))->SetAsFloat(Ar);
    T->FieldByName(L("me"))->SetAsString(L("db"));
    T->FieldByName(L("total"))->SetAsFloat(Total);
    T->Post();
}

}  // namespace

QString DobozLeiras(const TDataSet* Sor)
{
    // Gives for example "Karton 300x200x150 mm: 50 db/doboz".
    return S(Sor, L("megnevezes")) + L(" ") + S(Sor, L("hosszusag")) + L("x") + S(Sor, L("szelesseg")) + L("x") +
           S(Sor, L("magassag")) + L(" mm: ") + S(Sor, L("dobozbafer_db")) + L(" db/doboz");
}

double MunkaDobozokKalkulacio(int MunkaKod, double Pld, double& Anyag, double& Alvall)
{
    auto q = Keszit(L("select * from munka_dobozok where munka=:munka order by kod"), true, L("kod"));
    q->ParamByName(L("munka"))->SetAsInteger(MunkaKod);
    q->Open();
    // The pallet and freight columns may be absent from the table; the steps that need them are
    // then skipped.
    const bool raklap = Van(q.get(), L("raklap_db"));
    const bool fuvar = Van(q.get(), L("exp_fuvarkell"));
    // This running cost hides the field reader S inside the function.
    double S = 0;
    for (q->First(); !q->Eof(); q->Next()) {
        const double fer = F(q.get(), L("dobozbafer_db"));
        // Started boxes count as whole ones: 1000 copies at 300 per box give 3.33, so 4 boxes. A
        // capacity below 1 gives 0 boxes and avoids a division by zero.
        TechSeged::Ir(q.get(), L("kalk_db"), fer < 1 ? 0 : FK(Pld / fer));
        S += F(q.get(), L("kalk_db")) * F(q.get(), L("doboz_ar"));
        if (raklap) {
            const double rd = F(q.get(), L("raklapon_doboz"));
            // Uses the box count just written, so it must come after it: 4 boxes at 3 per pallet
            // need 2 pallets.
            TechSeged::Ir(q.get(), L("raklap_db"), rd < 1 ? 0 : FK(F(q.get(), L("kalk_db")) / rd));
            S += F(q.get(), L("raklap_db")) * F(q.get(), L("raklap_ar"));
        }
        if (fuvar) {
            // The freight columns are worked out on the row in edit state and
            // written only when a value changed.
            const QVariantList elotte = {q->FieldByName(L("exp_fuvarfejkod"))->AsVariant(),
                                         q->FieldByName(L("exp_fuvarktsg"))->AsVariant(),
                                         q->FieldByName(L("exp_fuvarktsg_dev"))->AsVariant(),
                                         q->FieldByName(L("exp_fuvarktsg_huf"))->AsVariant(),
                                         q->FieldByName(L("exp_tomegbr"))->AsVariant(),
                                         q->FieldByName(L("exp_terfogat"))->AsVariant()};
            // Remembers whether the row was already being edited, because such a row may carry
            // other unsaved changes and must not be cancelled below.
            const bool szerkesztett = q->State() == dsEdit;
            if (!szerkesztett)
                q->Edit();
            // Freight counts toward Alvall only when a tariff was found, and stays out of S and
            // the returned cost.
            if (ExportFuvarKalkulacio(q.get()))
                Alvall += F(q.get(), L("exp_fuvarktsg_huf"));
            const QVariantList utana = {q->FieldByName(L("exp_fuvarfejkod"))->AsVariant(),
                                        q->FieldByName(L("exp_fuvarktsg"))->AsVariant(),
                                        q->FieldByName(L("exp_fuvarktsg_dev"))->AsVariant(),
                                        q->FieldByName(L("exp_fuvarktsg_huf"))->AsVariant(),
                                        q->FieldByName(L("exp_tomegbr"))->AsVariant(),
                                        q->FieldByName(L("exp_terfogat"))->AsVariant()};
            if (!szerkesztett && elotte == utana)
                q->Cancel();
        }
        TKalkMotor::Kiiras(q.get());
    }
    Anyag += S;
    return S;
}

bool ExportFuvarKalkulacio(TDataSet* r)
{
    // Fields are set and cleared below, so a row outside edit or insert state is refused before
    // anything is touched.
    if (r->State() != dsEdit && r->State() != dsInsert)
        return false;
    if (!Van(r, L("exp_fuvarkell")))
        return false;
    // When freight is not wanted, the weight and volume are cleared too, not just the tariff and
    // prices.
    if (!B(r, L("exp_fuvarkell"))) {
        Torol(r, {"exp_fuvarfejkod", "exp_tomegbr", "exp_terfogat", "exp_fuvarktsg", "exp_fuvarktsg_dev",
                  "exp_fuvarktsg_huf"});
        return false;
    }
    // Automatic choice is optional: without the column the row's own tariff code is used.
    bool a = false;
    if (TField* f = r->FindField(L("exp_autokalk")))
        a = f->AsBoolean();
    // Whatever the reason no tariff applies, the freight of an earlier
    // choice must not stay on the row.
    auto nincs = [&]() {
        Torol(r, {"exp_fuvarktsg", "exp_fuvarktsg_dev", "exp_fuvarktsg_huf"});
        // A tariff chosen by hand stays on the row, so the next run can try it again.
        if (a)
            Torol(r, {"exp_fuvarfejkod"});
        return false;
    };
    const double tomeg = F(r, L("exp_tomegbr"));
    if (tomeg <= 0)
        return nincs();
    const QString orszag = S(r, L("exp_orszagkod2")).trimmed();
    // Zones are matched on the first two characters of the postcode: "80331" becomes "80".
    const QString isz = S(r, L("exp_orszagisz")).trimmed().left(2);
    const int fejkod = r->FieldByName(L("exp_fuvarfejkod"))->AsInteger();
    // The automatic search needs both country and postcode, the manual one a tariff code of at
    // least 1.
    if (a ? (orszag.isEmpty() || isz.isEmpty()) : fejkod < 1)
        return nincs();
    // The volume factor stays 1 when the tariff has none or its query fails. EAbort is passed on,
    // so an abort still ends the calculation.
    double f = 1;
    try {
        auto q = Keszit(L("select terfogat_egyutthato from exportfuvarfo where kod=:kod"));
        q->ParamByName(L("kod"))->SetAsInteger(fejkod);
        q->Open();
        if (!q->IsEmpty() && !q->FieldByName(L("terfogat_egyutthato"))->IsNull())
            f = F(q.get(), L("terfogat_egyutthato"));
    } catch (const EAbort&) {
        throw;
    } catch (const Exception&) {
        f = 1;
    }
    // The larger of volume weight and gross weight is charged: volume 0.8 with factor 200 gives
    // 160, which wins over 120 kg.
    const double w = std::max(F(r, L("exp_terfogat")) * f, tomeg);
    std::unique_ptr<TTervixQuery> q;
    if (a) {
        // Takes the smallest weight step that holds the load, and the cheapest line within it: for
        // 160 kg with steps 100, 200 and 300 that is 200. A zone without an upper postcode matches
        // one prefix, otherwise the prefix must lie between both ends, as 80 does between 75 and
        // 85.
        q = Keszit(L("select l.fuvarfokod, l.ar, l.dev from exportfuvaral l "
                     "join exportfuvarfo f on f.kod=l.fuvarfokod "
                     "join exportfuvarisz i on i.fuvarfokod=f.kod "
                     "where l.elszam_tomeg_kg >= :w and f.orszagkod2 = :orszag and "
                     "((coalesce(i.iszig, '') = '' and substr(i.isztol, 1, 2) = :isz) or "
                     "(coalesce(i.iszig, '') <> '' and :isz between substr(i.isztol, 1, 2) and substr(i.iszig, 1, 2))) "
                     "order by l.elszam_tomeg_kg, l.ar limit 1"));
        q->ParamByName(L("orszag"))->SetAsString(orszag);
        q->ParamByName(L("isz"))->SetAsString(isz);
    } else {
        // With the tariff given, country and postcode play no part; the weight step is chosen the
        // same way.
        q = Keszit(L("select l.fuvarfokod, l.ar, l.dev from exportfuvaral l "
                     "where l.elszam_tomeg_kg >= :w and l.fuvarfokod = :fej "
                     "order by l.elszam_tomeg_kg, l.ar limit 1"));
        q->ParamByName(L("fej"))->SetAsInteger(fejkod);
    }
    q->ParamByName(L("w"))->SetAsFloat(w);
    q->Open();
    if (q->IsEmpty())
        return nincs();
    const double ar = F(q.get(), L("ar"));
    const QString dev = S(q.get(), L("dev")).trimmed();
    // An empty currency counts as forints and needs no rate. A price of 90 in a currency with rate
    // 400 becomes 36000.
    const double huf = !dev.isEmpty() && dev.toUpper() != L("HUF") ? ar * DevizaArfolyam(dev) : ar;
    // Writes only a differing value. Null is tested separately, so that a real 0 or empty text
    // still replaces it.
    const auto ir = [&](const char* m, const QVariant& v) {
        TField* fl = r->FieldByName(L(m));
        if (fl->IsNull() || fl->AsVariant() != v)
            fl->SetAsVariant(v);
    };
    ir("exp_fuvarfejkod", q->FieldByName(L("fuvarfokod"))->AsInteger());
    ir("exp_fuvarktsg", ar);
    ir("exp_fuvarktsg_dev", dev);
    ir("exp_fuvarktsg_huf", huf);
    return true;
}

// Turns the stored counts and prices into cost lines: 4 boxes at 250 give a total of 1000. With
// the pallet columns present, a row also gets a pallet line even when its count is 0.
void MunkaDobozokKtgLista(TDataSet* T, int MunkaKod)
{
    auto q = Lista(MunkaKod, true);
    const bool raklap = Van(q.get(), L("raklap_db"));
    const bool fuvar = Van(q.get(), L("exp_fuvarkell"));
    for (q->First(); !q->Eof(); q->Next()) {
        const double kalk = F(q.get(), L("kalk_db"));
        Hozzafuz(T, AnyagSor, 7, F(q.get(), L("dobozbafer_db")), kalk, DobozLeiras(q.get()),
                 F(q.get(), L("doboz_ar")), kalk * F(q.get(), L("doboz_ar")));
        if (raklap) {
            const double rdb = F(q.get(), L("raklap_db"));
            Hozzafuz(T, AnyagSor, 7, F(q.get(), L("raklapon_doboz")), rdb, S(q.get(), L("raklapnev")),
                     F(q.get(), L("raklap_ar")), rdb * F(q.get(), L("raklap_ar")));
        }
        if (fuvar && B(q.get(), L("exp_fuvarkell"))) {
            auto n = Keszit(L("select cast(f.orszag || ' - ' || f.zona || ' - ' || p.company as varchar(100)) "
                              "megnevezes  from exportfuvarfo f join partner p on p.code=f.partner where kod=:kod"));
            n->ParamByName(L("kod"))->SetAsInteger(q->FieldByName(L("exp_fuvarfejkod"))->AsInteger());
            n->Open();
            const QString szoveg = n->IsEmpty() || n->FieldByName(L("megnevezes"))->IsNull()
                                       ? L("??")
                                       : S(n.get(), L("megnevezes"));
            const double huf = F(q.get(), L("exp_fuvarktsg_huf"));
            Hozzafuz(T, AlvallSor, 8, 1, 1, L("Fuvar: ") + szoveg, huf, huf);
        }
    }
}

void MunkaDobozokAnyagLista(TDataSet* Lst, int MunkaKod)
{
    auto q = Lista(MunkaKod, false);
    const bool raklap = Van(q.get(), L("raklap_db"));
    // Boxes and pallets are not paper, so the sheet sizes are filled with 0, the grain direction
    // is empty and VAGAS is 1.
    auto sor = [&](const QString& Nev, const QString& Tipus, double Db) {
        Lst->Append();
        Lst->FieldByName(L("papir"))->SetAsBoolean(false);
        Lst->FieldByName(L("TAG"))->SetAsInteger(AlvallSor);
        Lst->FieldByName(L("X"))->SetAsFloat(0);
        Lst->FieldByName(L("Y"))->SetAsFloat(0);
        Lst->FieldByName(L("NEV"))->SetAsString(Nev);
        Lst->FieldByName(L("TIPUS"))->SetAsString(Tipus);
        Lst->FieldByName(L("DB"))->SetAsFloat(Db);
        Lst->FieldByName(L("me"))->SetAsString(L("db"));
        Lst->FieldByName(L("VagottX"))->SetAsFloat(0);
        Lst->FieldByName(L("vagotty"))->SetAsFloat(0);
        Lst->FieldByName(L("VAGAS"))->SetAsFloat(1);
        Lst->FieldByName(L("SZALIRANY"))->SetAsString(QString());
        Lst->Post();
    };
    for (q->First(); !q->Eof(); q->Next()) {
        sor(DobozLeiras(q.get()), L("Gyűjtődoboz"), F(q.get(), L("kalk_db")));
        if (raklap)
            sor(S(q.get(), L("raklapnev")), L("Raklap"), F(q.get(), L("raklap_db")));
    }
}

bool MunkaDobozokLeirasRaklappal(int MunkaKod, QString& Doboz, QString& Raklap)
{
    // Doboz is emptied before the search, so it holds no old text when the result is false; Raklap
    // keeps its value in that case. With several rows, the one with the lowest kod is described.
    Doboz.clear();
    auto q = Lista(MunkaKod, true);
    if (q->IsEmpty())
        return false;
    q->First();
    Doboz = DobozLeiras(q.get());
    Raklap = S(q.get(), L("raklapnev"));
    return true;
}

bool MunkaDobozokLeiras(int MunkaKod, QString& Doboz)
{
    QString raklap;
    return MunkaDobozokLeirasRaklappal(MunkaKod, Doboz, raklap);
}

// The three results are set only when a row exists; on false they keep what the caller had in
// them. Null codes read as 0.
bool MunkaDobozAdatok(int MunkaKod, int& DobozKod, int& RaklapKod, int& DobozbaFer)
{
    auto q = Keszit(L("select munka_dobozok.* from munka_dobozok where munka=:munka"));
    q->ParamByName(L("munka"))->SetAsInteger(MunkaKod);
    q->Open();
    if (q->IsEmpty())
        return false;
    q->First();
    DobozKod = q->FieldByName(L("doboz_kod"))->AsInteger();
    RaklapKod = q->FieldByName(L("raklap_kod"))->AsInteger();
    DobozbaFer = q->FieldByName(L("dobozbafer_db"))->AsInteger();
    return true;
}

void MunkaDobozokLepes(TKalkMotor* Motor, int MunkaKod, double Pld)
{
    // The engine's totals are passed by reference and grow directly. The returned box and pallet
    // cost is ignored because MAnyag already contains it.
    MunkaDobozokKalkulacio(MunkaKod, Pld, Motor->MAnyag, Motor->MAlvall);
}

}  // namespace MunkaDobozok
