// The hard-cover cost table of a job: pieces per sheet, quantities with
// spoilage, totals, weight and thickness of every material row.
#include "costing/engine/kalkmotor.h"

#include "costing/engine/kalkszamok.h"
#include "costing/engine/techkontrollerunit.h"
#include "tech_segedek.h"

#include "base/kxsystools.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/core/sysutils.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/db/params.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include "platform/core/utf8.h"

using KalkSzamok::B;
using KalkSzamok::Csonkit;
using KalkSzamok::F;
using KalkSzamok::FK;
using KalkSzamok::S;
using TervixCommonTools::IsNyomda;

namespace {

double Cs(double x) { return double(Csonkit(x)); }
// Whole pieces of b in a; none when b is not above 0.
double Db(double a, double b) { return b > 0 && a > 0 ? Cs(a / b) : 0; }
// In the default rounding mode a half goes to the even neighbour: 2.5 gives 2, 3.5 gives 4.
double Nearest(double x) { return std::nearbyint(x); }

}  // namespace

// Adds to Suly, Vastagsag and MAnyag without clearing them, so a second call counts the rows again
// unless the caller resets them. Row order matters too: board rows raise Vastagsag, which later
// rows use as spine width when gerinc is not above 0.
void TKalkMotor::SetKtabla()
{
    std::unique_ptr<TTervixQuery> q(
        CreateTervixQuery(nullptr, L("select * from ktabla where munka=:munka order by kod"), true, L("kod")));
    q->ParamByName(L("munka"))->SetAsInteger(Munka->FieldByName(L("kod"))->AsInteger());
    q->Open();
    TTechKontroller* tk = techkontroller();
    // k is added to the finished quantity, b to the copies before they are divided into sheets or
    // metres. Without a controller both are 0.
    auto k = [&](int t) { return tk ? tk->KtBeig[1][t] : 0.0; };
    auto b = [&](int t) { return tk ? tk->KtBeig[2][t] : 0.0; };
    const double P = F(Munka, L("Pld"));
    const double D = FK(P * MunkaHozzalek / 100 + MunkaBeigPld + MunkaBeigTeljesIv);
    // D holds the job's own spoilage; Fx also takes the cover surcharges and serves types 2, 4, 9
    // and 12. With P 1000, 2% plus 10 copies and 5 sheets, D is built from 35; a further 3% and 4
    // sheets make it 69 for Fx.
    const double Fx = FK(P * (MunkaHozzalek + KTablaHozzalek) / 100 + MunkaBeigPld + KTablaBeigIv + MunkaBeigTeljesIv);
    const QString tab = L("\t");
    HozzalekLista << L("Keménytáblás anyagok: ");
    HozzalekLista << tab + L("Termék %: ") + FloatToStr(MunkaHozzalek) + L("%,  Beig. teljes ív: ") +
                         FloatToStr(MunkaBeigTeljesIv) + L("ív,  Beig. teljes példány: ") + FloatToStr(MunkaBeigPld);
    HozzalekLista << tab + L("Táblához tagból: ") + FloatToStr(KTablaHozzalek) + L("%,  Beig. teljes ív: ") +
                         FloatToStr(KTablaBeigIv) + L("ív");
    const double jx = F(Munka, L("Meretx"));
    const double jy = F(Munka, L("Merety"));
    const double kantni = F(Munka, L("kantni"));
    const double gerinc = F(Munka, L("gerinc"));
    auto naplo = [&](const char* nev, int t, const char* egyseg) {
        HozzalekLista << tab + L(nev) + FloatToStr(b(t)) + L("%,  Beig.: ") + FloatToStr(k(t)) + L(egyseg);
    };
    for (q->First(); !q->Eof(); q->Next()) {
        TDataSet* r = q.get();
        const TechSeged::TSorAllapot kezdet(r);
        const bool fixdb = B(r, L("fixdb")), fixkiad = B(r, L("fixkiad"));
        const auto ir = [&](const char* mezo, double v) { TechSeged::Ir(r, L(mezo), v); };
        // Clears the last run's quantity, so a type whose guard skips the calculation ends with 0.
        // A fixed db stays and is read back for the total.
        if (!fixdb)
            ir("db", 0);
        double total = 0;
        if (!B(r, L("fixpld")))
            ir("pld", P);
        const double p = F(r, L("pld"));
        const double rx = F(r, L("Meretx")), ry = F(r, L("Merety")), suly = F(r, L("Suly")), ar = F(r, L("ar"));
        // Weight of one sheet in kg from mm and g/m²: 700 by 1000 at 120 gives 0.084.
        const double W = rx / 1000 * ry / 1000 * suly / 1000;
        const double s = gerinc > 0 ? gerinc : Vastagsag;
        // Size of the opened cover piece: jx 148, jy 210, kantni 3 and s 20 give c 308 and h 216.
        const double c = (jx + kantni - 7) * 2 + s;
        const double h = jy + 2 * kantni;
        const bool hosszanti = S(r, L("Szalirany")) == L("H");
        const int tipus = r->FieldByName(L("Tipus"))->AsInteger();
        // A material that does not fit stops the run: costing on with no
        // quantity would price the job without it.
        const auto nemFer = [&](const char* szoveg) {
            throw EKalkHiba(L(szoveg) + L(" (munka: %1, keménytábla sor: %2)")
                                .arg(Munka->FieldByName(L("kod"))->AsString(), r->FieldByName(L("kod"))->AsString()));
        };
        switch (tipus) {
        case 1:
            if (!fixkiad)
                ir("kiad", hosszanti ? Db(rx, 2 * jx + 10) * Db(ry, jy + 10) : Db(rx, jy + 10) * Db(ry, 2 * jx + 10));
            // Tests the stored field, so a fixed kiad of 0 also stops here, before the division
            // below.
            if (F(r, L("kiad")) == 0)
                nemFer("Az előzék nem fér fel!");
            // Two pieces per copy: 1050 copies with spoilage at 8 per sheet need 262.5 sheets
            // before FK and k.
            if (!fixdb)
                ir("db", FK((p + D + b(1)) * 2 / F(r, L("kiad"))) + k(1));
            total = ar * F(r, L("db")) * W;
            naplo("Előzék plusz: ", 1, " db");
            Suly += F(r, L("db")) * W;
            break;
        case 2: {
            if (!fixkiad) {
                int c1 = 0, c2 = 0;
                KalkMotor::KTablaDarabszam(Munka, r, c1, c2);
                ir("kiad", hosszanti ? c1 : c2);
            }
            const double kiad = F(r, L("kiad"));
            if (kiad == 0)
                nemFer("A lemezre nem fér fel!");
            if (!fixdb)
                ir("db", FK((p + Fx + b(2)) * 2 / kiad) + k(2));
            total = ar * F(r, L("db")) * W;
            naplo("Lemez plusz: ", 2, " db");
            // Printer 237 weighs the whole sheets; the others weigh only the cut boards, db times
            // kiad of them, spoilage included.
            if (IsNyomda(237))
                Suly += F(r, L("db")) * W;
            else
                Suly += F(r, L("db")) * kiad * suly / 1000 * h / 1000 * (jx + kantni - F(Munka, L("Nyitas"))) / 1000;
            // Comes after this row's s was taken, so it thickens the spine for later rows only.
            Vastagsag += 5;
            break;
        }
        case 3:
            if (!fixdb) {
                if (IsNyomda(237)) {
                    // For printer 237 the quantity is a weight in kg: rx 60, jy 210, 1050 copies
                    // at 300 g/m² give 3.969 before FK.
                    ir("db", FK(rx / 1000 * jy * (p + D + b(3)) * suly / 1000 / 1000) + k(3));
                } else {
                    const double n = p + D + b(3);
                    // Strips of s by h in both orientations, with 100 and 8 mm kept off the sheet.
                    // A 700 by 1000 sheet with s 20 and h 216 gives A 30 * 4 = 120 and Bb 49 * 2 =
                    // 98.
                    const double A = Db(rx - 100, s) * Db(ry - 8, h);
                    const double Bb = Db(ry - 8, s) * Db(rx - 100, h);
                    // An orientation that holds no strip is not a choice.
                    if (A <= 0 && Bb <= 0)
                        throw EKalkHiba(L("A hátlemez csík nem fér fel a lemezre (munka: %1, keménytábla sor: %2)")
                                            .arg(Munka->FieldByName(L("kod"))->AsString(),
                                                 r->FieldByName(L("kod"))->AsString()));
                    // 1e300 keeps an orientation without strips from dividing by 0 and from
                    // winning the minimum; the throw above ensures one real value.
                    const double dA = A > 0 ? FK(n / A) : 1e300;
                    const double dB = Bb > 0 ? FK(n / Bb) : 1e300;
                    ir("db", std::min(dA, dB) + k(3));
                }
            }
            naplo("Hátlemez: ", 3, " db");
            total = F(r, L("db")) * ar;
            break;
        case 4: {
            const double sg = gerinc > 0 ? Cs(gerinc) : Vastagsag;
            double along = FK(jy + 40), across = FK(2 * jx + sg + 40);
            // The swap must come before kiad, since across is fitted into the roll width and along
            // sets the length used.
            if (S(r, L("Szalirany")).trimmed().toUpper() == L("K"))
                std::swap(along, across);
            if (!fixkiad)
                ir("kiad", Db(rx - 20, across));
            const double kiad = F(r, L("kiad"));
            if (kiad == 0)
                nemFer("Túl keskeny vászon!");
            // Metres of cloth: 1050 copies at 3 across and 250 mm along give 87.5 before FK.
            if (!fixdb)
                ir("db", FK((p + Fx + b(4)) / kiad * along / 1000) + k(4));
            naplo("Vászon: ", 4, " m");
            total = F(r, L("db")) * ar;
            break;
        }
        case 5:
            if (!fixdb && jx + jy > 0) {
                const double e = TervixCommonTools::IsNyomdaIn({427, 10427}) ? 60 : 20;
                // Ribbon length is the page diagonal plus e, at least 220 mm. For 148 by 210 with
                // e 20 it is about 276.9 mm, so 1050 copies take 291 m.
                const double Lh = std::max(220.0, std::sqrt(jx * jx + jy * jy) + e);
                ir("db", Nearest((p + D + b(5)) / 1000 * Lh) + k(5));
            }
            naplo("Jelzőszalag: ", 5, " db");
            total = F(r, L("db")) * ar;
            break;
        case 6: {
            const double sg = gerinc > 0 ? Cs(gerinc) : Vastagsag;
            if (!fixdb)
                ir("db", Nearest((p + D + b(6)) * (sg + 3) * 2 / 1000) + k(6));
            naplo("Oromszegő: ", 6, " db");
            total = F(r, L("db")) * ar;
            break;
        }
        case 7: {
            if (!fixdb) {
                const double s7 = Nearest(s);
                double g = 0;
                // Pieces from a 1000 by 700 sheet; the test keeps both divisors above 0. With jy
                // 210 and s7 20, hosszanti gives 4 * 29 = 116.
                if (jy >= 1 && s7 + 4 > 0)
                    g = hosszanti ? Cs(1000 / jy) * Cs(700 / (s7 + 4)) : Cs(1000 / (s7 + 4)) * Cs(700 / jy);
                ir("db", FK(kxsystools::SafeDiv(p + D + b(7), g)) + k(7));
                naplo("Egyenes hát: ", 7, " db");
            }
            total = ar * F(r, L("db")) * W;
            Suly += F(r, L("db")) * W;
            break;
        }
        case 8:
            // With hossz 0 the division is skipped and db keeps the 0 set at the start of the row.
            if (!fixdb && F(r, L("hossz")) > 0)
                ir("db", FK(ry * (p + D + b(8)) / 10 / F(r, L("hossz"))) * rx / 10 + k(8));
            naplo("Fólia: ", 8, " db");
            total = F(r, L("db")) * ar;
            break;
        case 9: {
            const double sg = gerinc > 0 ? Cs(gerinc) : Vastagsag;
            if (!fixkiad)
                ir("kiad", Db(rx * 10 - 30, std::max(2 * ry, 30.0) + sg + 18));
            const double kiad = F(r, L("kiad"));
            if (kiad == 0)
                nemFer("Túl keskeny vászon!");
            if (!fixdb)
                ir("db", FK((2 * kantni + jy + 30) * (p + Fx + b(4)) / kiad / 1000) + k(4));
            total = F(r, L("db")) * ar;
            break;
        }
        case 10:
            if (!fixdb) {
                double db = 0;
                if (ry > 0)
                    db = FK(rx / 1000 * FK(p * (b(10) + 100) / 100 / ry)) + k(10);
                ir("db", db);
            }
            total = F(r, L("db")) * ar;
            break;
        case 11:
            if (!fixdb)
                ir("db", (p + D) * std::max(F(r, L("kiad")), 1.0));
            total = F(r, L("db")) * ar;
            break;
        case 12: {
            if (!fixkiad) {
                const double f = rx - 16, g = ry - 16;
                // One c by h piece per copy. With c 308 and h 216 on 700 by 1000, hosszanti gives
                // 2 * 4 = 8, the other way 3 * 3 = 9.
                ir("kiad", hosszanti ? Db(f, c) * Db(g, h) : Db(f, h) * Db(g, c));
            }
            const double kiad = F(r, L("kiad"));
            if (kiad == 0)
                nemFer("A lemezre nem fér fel!");
            if (!fixdb)
                ir("db", FK((p + Fx + b(12)) / kiad) + k(12));
            total = ar * F(r, L("db")) * W;
            naplo("Lemez plusz: ", 12, " db");
            // Weighs P pieces of c by h, so neither spoilage nor a fixed db changes it.
            Suly += P * suly / 1000 * h / 1000 * c / 1000;
            Vastagsag += 5;
            break;
        }
        // Other types cost nothing: total stays 0.
        default:
            break;
        }
        ir("total", total);
        // Read back from the row, so the sum takes the value the field holds.
        MAnyag += F(r, L("total"));
        kezdet.Lezaras();
    }
}
