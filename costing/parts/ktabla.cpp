/*
 * Holds the rules of the hard-cover board items. One fixed table describes the item types, and the
 * add dialog, the materials master and the row filling all draw on it; the row's tipus then
 * decides which fields are copied from a material or a stock article. Beside this stand the
 * pieces-per-sheet calculation, the loading of the allowances into the controller and the writing
 * of the letter items. The filling routines change the current row but neither post nor cancel it,
 * which is left to the caller.
 */
#include "costing/parts/ktabla.h"

#include "costing/editor/anyagvalaszto.h"
#include "costing/engine/gyekdatamodule.h"
#include "costing/engine/techkontrollerunit.h"
#include "framework/dmkonstansok.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixalapopciotabla.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "framework/tervixutils.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/db/params.h"

#include <cmath>
#include <memory>
#include "platform/core/utf8.h"

using TervixNaplo::Naploz;

namespace KTabla {

namespace {

// The order here is the order of the add dialog, not that of the codes: 11 stands before 10.
// Several types can share a material list: 7 and 12 draw on list 2, and 9 on list 4. The vector is
// static, so pointers into it stay valid.
const std::vector<TKTablaTipus>& MindenTipus()
{
    static const std::vector<TKTablaTipus> t = {
        {1, L("Előzék"), L("ív"), 1, true, true, true, true},
        {2, L("KK Lemez"), L("ív"), 2, true, true, true, true},
        {3, L("Hátlemez"), L("ív"), 3, true, true, false, true},
        {4, L("Vászon"), L("m"), 4, true, false, false, false},
        {5, L("Jelzőszalag"), L("m"), 5, false, false, false, false},
        {6, L("Oromszegő"), L("m"), 6, false, false, false, false},
        {7, L("Egyenes hát"), L("ív"), 2, true, true, true, true},
        {8, L("Fólia"), L("cm"), 8, true, true, false, false},
        {9, L("Félvászon"), L("m"), 4, true, false, false, false},
        {11, L("Egyéb"), L("db"), 11, false, false, false, false},
        {10, L("Tok (fólia/tömlő)"), L("m"), 10, false, false, false, false},
        {12, L("KK lemez + gerinc"), L("ív"), 2, true, true, true, true},
    };
    return t;
}

TField* M(const TDataSet* D, const char* Nev) { return D->FindField(QString::fromLatin1(Nev)); }
// A field the data set lacks is passed over silently, so the filling routines also work on row
// sets with fewer columns.
void Ir(TDataSet* D, const char* Nev, const QVariant& V)
{
    if (TField* f = M(D, Nev))
        f->SetAsVariant(V);
}
// A missing source field gives a null value, which Ir then writes over whatever the row held.
QVariant Ertek(const TDataSet* D, const char* Nev)
{
    TField* f = M(D, Nev);
    return f ? f->AsVariant() : QVariant();
}
// A size as a whole number.
int Egesz(const TDataSet* D, const char* Nev)
{
    // The fraction is cut, not rounded: 700.9 becomes 700. A missing field counts as 0.
    TField* f = M(D, Nev);
    return f ? int(std::trunc(f->AsFloat())) : 0;
}

// Without a controller or a translating function the text comes back unchanged.
QString Fordit(const QString& Szoveg)
{
    if (GyekDataModule::TechKontroller && GyekDataModule::TechKontroller->Forditofuggveny())
        return GyekDataModule::TechKontroller->Forditofuggveny()(Szoveg);
    return Szoveg;
}

}  // namespace

std::vector<TKTablaTipus> KTablaTipusok(const TNyomdaProfil& Profil)
{
    std::vector<TKTablaTipus> r;
    for (const TKTablaTipus& t : MindenTipus())
        if (t.Kod != 10 || Profil.Nyomda237())
            r.push_back(t);
    return r;
}

std::vector<TKTablaTipus> AnyagListak()
{
    std::vector<TKTablaTipus> r;
    for (int kod : {1, 2, 3, 4, 5, 6, 8, 11, 10}) {
        // Dereferenced without a test, so every code in the list above must exist in MindenTipus.
        // The copy leaves the shared table untouched.
        TKTablaTipus t = *KTablaTipus(kod);
        t.AnyagKod = kod;
        // The unit a price refers to, which can differ from the unit of the item: type 2 is
        // counted in "ív" but its list is priced per "kg".
        t.Me = kod <= 3 ? L("kg") : kod == 8 ? L("cm") : kod == 11 ? L("db") : L("m");
        r.push_back(t);
    }
    return r;
}

// The pointer leads into the static table and is not to be freed.
const TKTablaTipus* KTablaTipus(int Kod)
{
    for (const TKTablaTipus& t : MindenTipus())
        if (t.Kod == Kod)
            return &t;
    return nullptr;
}

// Type 9, for example, gets one size with the unit text and the label "Széles.:", but no "Kiad:"
// box, no grain and no weight. Type 3 has its second size only where Nyomda237() is false.
TKTablaMegjelenes Megjelenes(int Tipus, const TNyomdaProfil& Profil)
{
    const auto in = [Tipus](std::initializer_list<int> Kodok) {
        for (int k : Kodok)
            if (k == Tipus)
                return true;
        return false;
    };
    TKTablaMegjelenes m;
    m.Kiad = in({1, 2, 4, 7, 11, 12});
    m.KiadDb = m.Kiad || Tipus == 11;
    if (Tipus == 11)
        m.KiadDbFelirat = L("Darab/pld:");
    m.Meret1 = in({1, 2, 3, 4, 7, 8, 9, 10, 11, 12});
    m.Meret2 = in({1, 2, 7, 8, 10, 11, 12}) || (Tipus == 3 && !Profil.Nyomda237());
    m.Szalirany = m.Kiad;
    m.Suly = m.Kiad || Tipus == 3;
    m.OptimalisIv = in({2, 12});
    m.MeretEgyseg = in({8, 9});
    m.FixPld = Tipus != 11;
    m.MeretFelirat = L("Méret:");
    m.MeretKozott = L(" x");
    m.EgysegSzoveg = L("mm");
    // For type 10 the text between the two values is the "mm" of the first, so label, separator
    // and unit text are replaced together.
    if (Tipus == 10) {
        m.MeretFelirat = L("Klisé méret:");
        m.MeretKozott = L("mm");
        m.EgysegSzoveg = L("prod.");
    } else if (Tipus == 9) {
        m.MeretFelirat = L("Széles.:");
    }
    return m;
}

void AnyagbolKitoltes(TDataSet* KTabla, const TDataSet* Anyag, int MunkaKod)
{
    // The row's tipus must be set before the call, since it picks the fields below. A type without
    // a case gets only the calculation's key, name, price and unit.
    const int tipus = Egesz(KTabla, "tipus");
    Ir(KTabla, "munka", MunkaKod);
    Ir(KTabla, "nev", Ertek(Anyag, "nev"));
    Ir(KTabla, "ar", Ertek(Anyag, "ar"));
    switch (tipus) {
    case 1:
    case 2:
    case 12:
        Ir(KTabla, "szalirany", Ertek(Anyag, "szi"));
        Ir(KTabla, "suly", Ertek(Anyag, "suly"));
        Ir(KTabla, "meretx", Egesz(Anyag, "x"));
        Ir(KTabla, "merety", Egesz(Anyag, "y"));
        break;
    case 3:
        Ir(KTabla, "meretx", Egesz(Anyag, "x"));
        Ir(KTabla, "merety", Egesz(Anyag, "y"));
        Ir(KTabla, "suly", Ertek(Anyag, "suly"));
        break;
    case 4:
    case 9:
        Ir(KTabla, "meretx", Egesz(Anyag, "x"));
        break;
    // Type 8 keeps its size in szel and hossz, not in meretx and merety.
    case 8:
        Ir(KTabla, "szel", Egesz(Anyag, "x"));
        Ir(KTabla, "hossz", Egesz(Anyag, "y"));
        break;
    default:
        break;
    }
    // The unit comes from the item type and not from the list: a row of type 2 gets "ív", although
    // list 2 is priced by "kg".
    if (const TKTablaTipus* t = KTablaTipus(tipus))
        Ir(KTabla, "me", t->Me);
}

// Works like AnyagbolKitoltes, with the price from elszamar. The unit is not written here, so the
// caller sets me itself.
void Keszletcikkbol(TDataSet* KTabla, const TDataSet* Cikk, int MunkaKod)
{
    const int tipus = Egesz(KTabla, "tipus");
    Ir(KTabla, "munka", MunkaKod);
    Ir(KTabla, "nev", Ertek(Cikk, "nev"));
    Ir(KTabla, "ar", Ertek(Cikk, "elszamar"));
    switch (tipus) {
    case 1:
    case 2:
        Ir(KTabla, "szalirany", Ertek(Cikk, "szalirany"));
        Ir(KTabla, "suly", Ertek(Cikk, "suly"));
        Ir(KTabla, "meretx", Egesz(Cikk, "x"));
        Ir(KTabla, "merety", Egesz(Cikk, "y"));
        break;
    case 3:
        Ir(KTabla, "meretx", Egesz(Cikk, "x"));
        Ir(KTabla, "suly", Ertek(Cikk, "suly"));
        break;
    case 4:
    case 9:
        Ir(KTabla, "meretx", Egesz(Cikk, "x"));
        break;
    // An article with x 1000 and y 320 gives hossz 1000 and szel 320; a material with the same
    // values gives szel 1000 and hossz 320.
    case 8:
        // Reversed against the materials master.
        Ir(KTabla, "hossz", Egesz(Cikk, "x"));
        Ir(KTabla, "szel", Egesz(Cikk, "y"));
        break;
    case 11:
        Ir(KTabla, "kiad", 1);
        break;
    default:
        break;
    }
    if (M(KTabla, "cikkkod"))
        Ir(KTabla, "cikkkod", Ertek(Cikk, "kod"));
}

void HozottAnyag(TDataSet* KTabla)
{
    TField* nev = KTabla->FieldByName(QStringLiteral("nev"));
    nev->SetAsString(AnyagValaszto::HozottNev(nev->AsString()));
    KTabla->FieldByName(QStringLiteral("ar"))->SetAsFloat(0);
}

// Every measure is cut to a whole number first. With spine 20, work 148 x 210, overhang 3 and
// sheet 700 x 1000: d = (148 + 3 - 7) * 2 + 20 = 308, e = 210 + 6 = 216, f = 684, h = 984. Long
// grain gives 2 * 4 = 8 pieces, cross grain 3 * 3 = 9.
TIvOptimum KTablaIvOptimum(double Gerinc, double Vastagsag, double MunkaX, double MunkaY, double Kantni, double SorX,
                           double SorY)
{
    const auto t = [](double v) { return std::trunc(v); };
    // The block thickness stands in only when no spine is given.
    const double c = Gerinc > 0 ? t(Gerinc) : t(Vastagsag);
    const double d = (t(MunkaX) + t(Kantni) - 7) * 2 + c;
    const double e = t(MunkaY) + 2 * t(Kantni);
    // Both values are divisors below, so zero or less must not get past this point.
    if (d <= 0 || e <= 0)
        throw EKTabla(L("Az optimális ívméret nem számítható: a borító mérete 0 (a munka mérete, gerince és "
                        "kantnija kell hozzá)."));
    const double f = t(SorX) - 16;
    const double h = t(SorY) - 16;
    // A sheet side of 16 or less leaves nothing to cut from and gives 0 pieces instead of a
    // negative count.
    const auto db = [](double a, double b) { return a > 0 ? std::trunc(a / b) : 0.0; };
    // The second count turns the cover by a quarter, with d and e changing places.
    return {int(db(f, d) * db(h, e)), int(db(f, e) * db(h, d))};
}

QString IvOptimumSzoveg(const TIvOptimum& O)
{
    return L("Hossz száliránnyal: ") + QString::number(O.Hossz) + L(" db/ív") + QLatin1Char('\r') +
           L("Kereszt száliránnyal: ") + QString::number(O.Kereszt) + L(" db/ív");
}

// Does nothing when either side is missing. Indexes run from 1, and an option that is not set
// loads as 0, replacing the controller's earlier value.
void FillKTBeig(TTervixAlapOpcioTabla* Opciok, TTechKontroller* Kontroller)
{
    if (!Opciok || !Kontroller)
        return;
    for (int i = 1; i <= 12; ++i) {
        Kontroller->KtBeig[1][i] = Opciok->ReadFloat(L("ktbeig") + QString::number(i), 0);
        Kontroller->KtBeig[2][i] = Opciok->ReadFloat(L("bktbeig") + QString::number(i), 0);
    }
}

// Appends one posted item per board row, in key order, to a letter data set the caller has opened.
// Without technology 1 it only logs and leaves the letter as it is.
void KTablaLevelTetelek(int MunkaKod, TDataSet* Levelal, bool Mennyiseggel)
{
    if (!TNyomdaProfil::Aktualis().Technologia(1)) {
        Naploz(L("Nincs keménytábla technológia."));
        return;
    }
    Naploz(L("Keménytábla levél adatok kitöltése."));
    {
        std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
            nullptr, L("select ktabla.* from ktabla where ktabla.munka=:munka order by kod")));
        // Declared after the query, so it is destroyed first: its log line comes just before the
        // query is freed, also when an exception leaves the loop.
        struct TFelszabaditas {
            ~TFelszabaditas() { Naploz(QString::fromUtf8("Adathalmaz felszabadítás.")); }
        } felszabaditas;
        q->ParamByName(L("munka"))->SetAsInteger(MunkaKod);
        q->Open();
        Naploz(L("Keménytábla adathalmaz megnyitása."));
        for (q->First(); !q->Eof(); q->Next()) {
            Naploz(L("Levél tételhez adás."));
            Levelal->Append();
            Levelal->FieldByName(L("kod"))->SetAsInteger(MunkaKod);
            // The material's name goes into papir and the name of the item type into tipus, both
            // translated where a translation is available.
            Levelal->FieldByName(L("papir"))->SetAsString(Fordit(q->FieldByName(L("nev"))->AsString()));
            Levelal->FieldByName(L("tipus"))
                ->SetAsString(Fordit(dmKonstansok::KotesElemNev(q->FieldByName(L("tipus"))->AsInteger())));
            if (Mennyiseggel)
                Levelal->FieldByName(L("egyeb"))
                    ->SetAsString(TervixUtils::EzresTagoltEgesz(q->FieldByName(L("db"))->AsFloat()) + QLatin1Char(' ') +
                                  q->FieldByName(L("me"))->AsString());
            Levelal->Post();
            Naploz(L(" - kész."));
        }
        Naploz(L("Tételek hozzáadva."));
        Naploz(L("Adathalmaz zárás."));
        q->Close();
    }
    Naploz(L("Keménytábla levél adatok kitöltésének vége."));
}

}  // namespace KTabla
