// The bookings of the allocation: allocation runs, the automatic walk over
// the item's packages, revocation and the recount of the allocated totals.

#include "dispatch/cikkkiutalasform.h"

#include "dispatch/csomagbontasform.h"
#include "finishedgoods/keszarudatamodule.h"
#include "finishedgoods/keszarudatamodule_p.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixrovid.h"
#include "platform/core/datetime.h"
#include "platform/core/exceptions.h"
#include "platform/core/sysutils.h"
#include "platform/db/pgarray.h"
#include "platform/db/pgtransaction.h"
#include "platform/gui/guitools.h"
#include "stock/engine/tervixcsomagkodok.h"

#include <cmath>
#include <map>
#include <vector>

using keszarubelso::Ertek;
using keszarubelso::Kapcsolat;
using keszarubelso::Nyit;
using keszarubelso::Vegrehajt;
using TervixNaplo::Naploz;
using TervixNaplo::NaplozDebug;
using TervixNaplo::NaplozFmt;
using TervixNaplo::NaplozHiba;

namespace CikkKiutalasForm {

namespace {

using TervixRovid::R4;

// Finished-goods packages on the high-bay lists.
constexpr int MagasraktarKaruCsomag = 3;

// At most four decimals with trailing zeros dropped, so 12.5 gives "12.5" and 3 gives "3". Besides
// the messages, it writes the quantities of the key=quantity rows that CsomagKiutalasReszleges
// reads back.
QString Szam(double X) { return FormatFloat(QStringLiteral("0.####"), X); }

// False for a missing warehouse (0) as well: the order of the conditions means the data module is
// asked only with label-based stock and a real warehouse key.
bool AutomataRaktarban(int aRaktar)
{
    return TervixCommonTools::IsAlabontasosKeszlet() && aRaktar > 0 &&
           aRaktar == keszarudatamodule::KeszaruData_Peldany()->_AutomataRaktarKod();
}

// A piece of SQL that starts with " and", so it must follow an existing where condition. The alias
// goes into the text as it is; with the locking option off the piece is empty and locked
// warehouses are not filtered.
QString ZaroltFeltetel(const QString& aCsomagAlias)
{
    return keszarudatamodule::Keszaru_Raktar_Zarolt()
               ? QStringLiteral(" and not exists (select 1 from karuraktar zr where zr.kod = ") + aCsomagAlias +
                     QStringLiteral(".raktar and zr.zarolt)")
               : QString();
}

struct TCsomag {
    int Cikk = 0, Raktar = 0;
    double Mennyiseg = 0;
};

}  // namespace

// What is still to be delivered of the line: 100 ordered, 30 delivered and 10 not to be delivered
// give 60. Allocations are not deducted here, the caller has to weigh them separately.
double NyitottMennyiseg(int aRendeltet)
{
    return Ertek(L("select mennyiseg - (coalesce(leszallitott, 0) + coalesce(nem_kell_szallitani, 0))"
                   " from karurendeltet where kod = :kod"),
                 {{"kod", aRendeltet}})
        .toDouble();
}

namespace {

// What an allocation reads after its locks, and what it books.
struct TAllapot {
    // Holds only active packages; a requested key that is absent here makes KiutalasSorai refuse
    // the whole run.
    std::map<int, TCsomag> Csomagok;
    // KiutalasOlvasas fills it together with Csomagok, so each key there has its pair here.
    // KiutalasSorai moves both numbers on as it goes through the rows.
    std::map<int, std::pair<double, double>> Foglalt;   // package: all allocated, this line's
    bool VanSor = false;
    int Cikk = 0;
    double Igeny = 0, Kiutalt = 0;
    // The log rows in the given order (a replaced row's quantity 0) and the
    // line's change.
    std::vector<int> SorCsomag;
    // Runs parallel to SorCsomag: the same index means the same row, and KiutalasSorai relies on
    // that when it zeroes an earlier row.
    std::vector<double> SorMennyiseg;
    // Net of what a replacement takes back, so it can be negative. The stock row and the order
    // line are both moved by this one number.
    double Valtozas = 0;
};

// Packages in key order, then the line, then the item's stock row, locked by
// one statement: the order every finished-goods booking keeps (an append
// runs its branches in turn).
void KiutalasZarolas(int aRendeltet, const QString& lista)
{
    // Each "for update" sits in a subselect of its own because PostgreSQL does not accept it on
    // the result of a union. Locking packages by ascending key makes two runs over overlapping
    // packages wait for each other instead of deadlocking. The returned rows are not used.
    Nyit(L("select kod from (select kod from karucsomag where kod = any(cast(:lista as integer[])) and aktiv = 1"
           " order by kod for update) cs union all select kod from (select kod from karurendeltet where kod ="
           " :kod for update) rt union all select kod from (select kod from karucikkkeszlet where cikk = (select"
           " cikk from karurendeltet where kod = :kod) for update) k"),
         {{"lista", lista}, {"kod", aRendeltet}});
}

TAllapot KiutalasOlvasas(int aRendeltet, const QString& lista)
{
    // Read after the lock: a statement sees what was committed when it
    // began. The line (kind 0) with its allocated sum, then each package
    // with the active allocations on it and this line's share.
    TAllapot a;
    // Both branches give seven columns, with zeros where the line has nothing to say. The n.aktiv
    // condition is in the join and not in the where, so a package without active allocations still
    // comes back, with sums of 0.
    for (auto q = Nyit(L("select 0, rt.kod, rt.cikk, 0, rt.mennyiseg - (coalesce(rt.leszallitott, 0) +"
                         " coalesce(rt.nem_kell_szallitani, 0)), coalesce((select sum(mennyiseg) from"
                         " karukiutalasnaplo where rendeltet = rt.kod and aktiv = 1), 0), 0 from karurendeltet rt"
                         " where rt.kod = :kod union all select 1, cs.kod, cs.cikk, cs.raktar, cs.mennyiseg,"
                         " coalesce(sum(n.mennyiseg), 0), coalesce(sum(n.mennyiseg) filter (where n.rendeltet ="
                         " :kod), 0) from karucsomag cs left join karukiutalasnaplo n on n.csomag = cs.kod and"
                         " n.aktiv = 1 where cs.kod = any(cast(:lista as integer[])) and cs.aktiv = 1 group by"
                         " cs.kod"),
                       {{"lista", lista}, {"kod", aRendeltet}});
         !q->Eof(); q->Next()) {
        const auto f = [&q](int i) { return q->Fields()[i]; };
        // The first column tells the two kinds of row apart; the other columns are read by
        // position, so a change in the select list has to be followed here.
        if (f(0)->AsInteger() == 0) {
            a.VanSor = true;
            a.Cikk = f(2)->AsInteger();
            a.Igeny = f(4)->AsFloat();
            a.Kiutalt = f(5)->AsFloat();
        } else {
            a.Csomagok[f(1)->AsInteger()] = {f(2)->AsInteger(), f(3)->AsInteger(), f(4)->AsFloat()};
            a.Foglalt[f(1)->AsInteger()] = {f(5)->AsFloat(), f(6)->AsFloat()};
        }
    }
    if (!a.VanSor)
        throw Exception(L("A rendelési tétel nem található!"));
    return a;
}

// Checks the rows and works out the change without writing to the database. Example of a
// replacement: a package of 10 has 7 allocated, 3 of it by this line, and 5 is asked for. Free is
// 10 - (7 - 3) = 6, so it passes; the package then stands at 9 allocated, 5 of it this line's, and
// the change is 5 - 3 = 2.
void KiutalasSorai(TAllapot& a, const QVector<TKiutalasTetel>& aTetelek, bool aCsere)
{
    // The packages in the given order, as if each were booked before the
    // next was checked: a replacement takes back the line's own share.
    std::map<int, size_t> utolso;   // with a replacement: the package's row that stays
    for (const TKiutalasTetel& t : aTetelek) {
        const auto cs = a.Csomagok.find(t.Csomag);
        if (cs == a.Csomagok.end())
            throw Exception(L("A kijelölt csomagok nem találhatóak!"));
        if (cs->second.Cikk != a.Cikk)
            throw Exception(L("A csomag nem a rendelési tétel cikkéhez tartozik: ") +
                            keszarudatamodule::CsomagSzamSzoveg(QString(), t.Csomag));
        // References into the map, not copies: a second row for the same package sees what the
        // first one took. Without replacement, two rows of 4 on a free package of 10 leave 6 and
        // then 2.
        auto& [osszes, sajat] = a.Foglalt[t.Csomag];
        // Without replacement the line's earlier allocations stay and count as taken, so nothing
        // is given back.
        const double regi = aCsere ? sajat : 0;
        const double szabad = R4(cs->second.Mennyiseg - (osszes - regi));
        if (R4(t.Mennyiseg) > szabad)
            throw Exception(L("A csomagból nem utalható ki ennyi: ") +
                            keszarudatamodule::CsomagSzamSzoveg(QString(), t.Csomag) + L(" (kiutalható: ") +
                            Szam(szabad) + L(", kért: ") + Szam(t.Mennyiseg) + L(")"));
        // With replacement the last row of a package wins. Rows of 4 and then 6 on a package this
        // line had nothing on: the first adds 4, the second takes that 4 back and adds 6, so the
        // change is 6 and the first row's quantity becomes 0.
        if (aCsere) {
            osszes -= sajat;
            sajat = 0;
            if (const auto u = utolso.find(t.Csomag); u != utolso.end())
                a.SorMennyiseg[u->second] = 0;
            // The index is noted before the push_back below, so it is the one the new row is about
            // to get.
            utolso[t.Csomag] = a.SorCsomag.size();
        }
        osszes += R4(t.Mennyiseg);
        sajat += R4(t.Mennyiseg);
        a.SorCsomag.push_back(t.Csomag);
        a.SorMennyiseg.push_back(R4(t.Mennyiseg));
        a.Valtozas += R4(t.Mennyiseg) - regi;
    }
}

void KiutalasNaplo(const TAllapot& a, int aRendeltet)
{
    // The log rows in the given order (a replaced row left out), one statement.
    std::vector<int> ujCsomag;
    std::vector<double> ujMennyiseg;
    // Quantities of 0 are rows superseded by a later one for the same package; Kiutalas has
    // already refused zero input.
    for (size_t i = 0; i < a.SorCsomag.size(); ++i)
        if (a.SorMennyiseg[i] > 0) {
            ujCsomag.push_back(a.SorCsomag[i]);
            ujMennyiseg.push_back(a.SorMennyiseg[i]);
        }
    // The two arrays are unnested side by side, so they must be equally long and in the same
    // order; the ordinality keeps the given order for the insert.
    Kapcsolat()->ExecSQL(L("insert into karukiutalasnaplo (rendeltet, csomag, mennyiseg, bejegyzes, x_ins_user, aktiv)"
                           " select $1, u.csomag, u.mennyiseg, 'Kiutalás', $2, 1 from unnest($3, $4) with"
                           " ordinality u(csomag, mennyiseg, i) order by u.i"),
                         {aRendeltet, TervixCommonTools::AktUserKod, PgIntArray(ujCsomag), PgFloatArray(ujMennyiseg)});
}

}  // namespace

// Allocates packages to one order line inside the caller's transaction. The steps are lock, read,
// check per package, rewrite the log, then check against the demand and move the totals. Log rows
// are already written when the later checks throw, so after an exception the caller must roll back
// and not commit.
void Kiutalas(TPgTransaction& aTr, const TKiutalas& aMit)
{
    const int aRendeltet = aMit.Rendeltet;
    const bool aCsere = aMit.Csere;
    const QVector<TKiutalasTetel>& aTetelek = aMit.Tetelek;
    if (aTetelek.isEmpty())
        return;
    // The test for finite values is needed: NaN compares false with both limits and would slip
    // through. A quantity that rounds to zero is refused too, as it would leave an empty log row.
    for (const TKiutalasTetel& t : aTetelek)
        if (!std::isfinite(t.Mennyiseg) || R4(t.Mennyiseg) <= 0 || t.Mennyiseg > keszarudatamodule::MaxMennyiseg)
            throw Exception(L("A kiutalás oszlopban nem adott meg kiutalási értéket!"));
    keszarubelso::Konyveles(aTr, [&] {
        // A package may occur in several rows; it is listed once for the lock and the read.
        QVector<int> kodok;
        for (const TKiutalasTetel& t : aTetelek)
            if (!kodok.contains(t.Csomag))
                kodok << t.Csomag;
        const QString lista = keszarudatamodule::IntTomb(kodok);
        // The lock must come before the read: quantities read earlier could be changed by another
        // booking while this one waits.
        KiutalasZarolas(aRendeltet, lista);
        TAllapot a = KiutalasOlvasas(aRendeltet, lista);
        KiutalasSorai(a, aTetelek, aCsere);
        // Removes this line's active rows on the listed packages only; its allocations on other
        // packages stay. It has to run before KiutalasNaplo, or it would delete the new rows as
        // well.
        if (aCsere)
            Vegrehajt(L("delete from karukiutalasnaplo where rendeltet = :rendeltet and csomag = any(cast(:lista as"
                        " integer[])) and aktiv = 1"),
                      {{"rendeltet", aRendeltet}, {"lista", lista}});
        KiutalasNaplo(a, aRendeltet);
        for (const TKiutalasTetel& t : aTetelek)
            if (AutomataRaktarban(a.Csomagok[t.Csomag].Raktar)) {
                // The hook may be unset, in which case no removal from the high-bay warehouse is
                // listed. It gets the caller's transaction.
                auto& mr = TervixBizonylatGenerator::MagasRaktar();
                if (mr.mrCsomagKitarolasiListahozAd)
                    mr.mrCsomagKitarolasiListahozAd(aTr, MagasraktarKaruCsomag, t.Csomag, false, 0, Now());
            }
        const double valtozas = R4(a.Valtozas);
        // Kiutalt is the sum of the log as read after the lock, not the line's stored column. With
        // a demand of 60 and 50 allocated, 10 more passes and 10.5 is refused; rounding both sides
        // keeps floating-point noise from refusing an exact fill.
        if (R4(a.Kiutalt + valtozas) > R4(a.Igeny))
            throw Exception(L("A választott tételek mennyisége meghaladja a kiutalandó mennyiséget!"));
        // The signed change is the last argument; Visszavonas passes its quantity negative in the
        // same place. The second argument is true when negative stock is not permitted.
        if (!keszarudatamodule::KeszaruCikkKeszletModositas(
                a.Cikk, !keszarudatamodule::KeszaruData_Peldany()->LehetNegativRaktarKeszlet(), 0, valtozas))
            throw Exception(L("A készlet frissítés nem sikerült!"));
        // Adds the change to the stored total instead of summing again. This holds because the
        // line has been locked since KiutalasZarolas; KiutaltUjraszamolas is the full recount.
        Vegrehajt(L("update karurendeltet set kiutalt = tervix_r4(kiutalt + :kiutalas) where kod = :rendeltet"),
                  {{"kiutalas", valtozas}, {"rendeltet", aRendeltet}});
        return 0;
    });
}

// For callers without a transaction of their own. Unlike the window's runs it shows no message.
void KiutalasKonyveles(int aRendeltet, const QVector<TKiutalasTetel>& aTetelek, bool aCsere)
{
    keszarubelso::SajatTranzakcioban([&](TPgTransaction& tr) {
        Kiutalas(tr, {aRendeltet, aTetelek, aCsere});
        return 0;
    });
}

namespace {

// One allocation run of the window inside the caller's transaction, logged
// as the window logs it; errors shown (the caller rolls back).
bool Futtatas(TPgTransaction& aTr, const QString& aNev, int aRendeltet, const QString& aLista,
              const QVector<TKiutalasTetel>& aTetelek)
{
    // Logged before the check for an empty list, so a run that had nothing to do leaves a trace
    // too.
    NaplozFmt(aNev + L(" %d: %s"), {aRendeltet, aLista});
    if (aTetelek.isEmpty())
        return false;
    TWaitCursor homokora;
    try {
        // The window's runs never replace: the quantities come on top of what the line already has
        // on the packages.
        Kiutalas(aTr, {aRendeltet, aTetelek, false});
    } catch (const Exception& E) {
        NaplozHiba(L(" CsomagKiutalas: ") + E.Message());
        frmTervixMsgDialog::TervixErrorMessage(E.Message());
        return false;
    }
    Naploz(aNev + L(" kész"));
    return true;
}

// A run in a transaction of its own, committed when it returns true.
template <class F>
bool Egyben(F&& aFuttatas)
{
    TPgTransaction tr(Kapcsolat());
    // A refused run leaves without Commit; its message, where there is one, has been shown by
    // then.
    if (!aFuttatas(tr))
        return false;
    tr.Commit();
    return true;
}

}  // namespace

bool CsomagKiutalasReszleges(const QStringList& aSorok, int aRendeltet)
{
    return Egyben([&](TPgTransaction& tr) { return CsomagKiutalasReszleges(tr, aSorok, aRendeltet); });
}

bool CsomagKiutalasEgesz(const QString& aCsomagok, int aRendeltet)
{
    return Egyben([&](TPgTransaction& tr) { return CsomagKiutalasEgesz(tr, aCsomagok, aRendeltet); });
}

// Each row is "package=quantity": "123=4.5" allocates 4.5 from package 123. Rows without "=" or
// with nothing before it are skipped. A quantity that is not a number becomes 0, and Kiutalas then
// refuses the whole run.
bool CsomagKiutalasReszleges(TPgTransaction& aTr, const QStringList& aSorok, int aRendeltet)
{
    QVector<TKiutalasTetel> t;
    for (const QString& s : aSorok) {
        const int i = s.indexOf(QLatin1Char('='));
        if (i <= 0)
            continue;
        t.push_back({s.left(i).trimmed().toInt(), s.mid(i + 1).trimmed().toDouble()});
    }
    return Futtatas(aTr, L("CsomagKiutalas(komissióhoz)"), aRendeltet, QStringLiteral("\r") + aSorok.join(QLatin1Char('\r')),
                    t);
}

// Takes each listed package with its full quantity, not its free part, so a package that is
// already partly allocated is refused by Kiutalas.
bool CsomagKiutalasEgesz(TPgTransaction& aTr, const QString& aCsomagok, int aRendeltet)
{
    QVector<int> kodok;
    // Entries that are not positive numbers are dropped silently.
    for (const QString& s : aCsomagok.split(QLatin1Char(','), Qt::SkipEmptyParts))
        if (s.trimmed().toInt() > 0)
            kodok << s.trimmed().toInt();
    QVector<TKiutalasTetel> t;
    if (!kodok.isEmpty())
        for (auto q = Nyit(L("select kod, mennyiseg from karucsomag where kod = any(cast(:lista as integer[]))"
                             " and aktiv = 1 order by kod"),
                           {{"lista", keszarudatamodule::IntTomb(kodok)}});
             !q->Eof(); q->Next())
            t.push_back({q->Fields()[0]->AsInteger(), q->Fields()[1]->AsFloat()});
    // Fewer rows than keys means a package is missing or inactive. A key given twice ends here
    // too: "12,12" makes two keys but one row. An empty list goes on to Futtatas, which logs it
    // and returns false.
    if (t.size() != kodok.size() && !kodok.isEmpty()) {
        const QString hiba = L("A kijelölt csomagok nem találhatóak!");
        NaplozHiba(L(" CsomagKiutalas: ") + hiba);
        frmTervixMsgDialog::TervixErrorMessage(hiba);
        return false;
    }
    return Futtatas(aTr, L("CsomagKiutalas(bontással)"), aRendeltet, QStringLiteral("<- (%1)").arg(aCsomagok), t);
}

// Picks packages until the line's demand is covered; the stock may run out earlier and the list
// then covers only a part. The rows are plain keys with aCsomagbontas and "key=quantity"
// otherwise, so the caller must pass them to the matching allocation. Nothing is allocated here,
// but packages may be split in aTr.
QStringList AutomatikusKiutalasTetelei(TPgTransaction& aTr, int aRendeltet, bool aFIFO, bool aCsomagbontas,
                                      QWidget* aOwner)
{
    auto sor = Nyit(L("select rt.cikk, rt.mennyiseg - (coalesce(rt.leszallitott, 0) + coalesce(rt.nem_kell_szallitani,"
                      " 0)), coalesce((select sum(n.mennyiseg) from karukiutalasnaplo n where n.rendeltet = rt.kod and"
                      " n.aktiv = 1), 0) from karurendeltet rt where rt.kod = :kod"),
                    {{"kod", aRendeltet}});
    QStringList r;
    if (sor->Eof())
        return r;
    const int cikk = sor->Fields()[0]->AsInteger();
    const double igeny = R4(sor->Fields()[1]->AsFloat());
    // Starts from what the line already has, so a second run only tops it up.
    double fedezett = R4(sor->Fields()[2]->AsFloat());
    // With aFIFO the oldest package comes first and the smaller free quantity decides within a
    // date; otherwise the smallest free quantity comes first, which uses up remainders. The
    // packages are not locked here; Kiutalas locks and checks them again.
    auto q = Nyit(L("select cs.kod, cs.mennyiseg, cs.csomagdatum, cs.mennyiseg - coalesce(n.kiutalt, 0) szabad"
                    " from karucsomag cs left join lateral (select sum(k.mennyiseg) kiutalt from karukiutalasnaplo k"
                    " where k.csomag = cs.kod and k.aktiv = 1) n on true where cs.cikk = :cikk and cs.aktiv = 1 and"
                    " cs.mennyiseg - coalesce(n.kiutalt, 0) > 0") +
                      ZaroltFeltetel(QStringLiteral("cs")) +
                      (aFIFO ? L(" order by cs.csomagdatum, szabad, cs.mennyiseg, cs.kod")
                             : L(" order by szabad, cs.mennyiseg, cs.csomagdatum, cs.kod")),
                  {{"cikk", cikk}});
    for (; !q->Eof() && fedezett < igeny; q->Next()) {
        const int kod = q->Fields()[0]->AsInteger();
        const double menny = R4(q->Fields()[1]->AsFloat()), szabad = R4(q->Fields()[3]->AsFloat());
        const double maradek = R4(igeny - fedezett);
        if (aCsomagbontas) {
            Naploz(L("AutomatikusCsomagbontas"));
            // A package that is partly allocated cannot be allocated whole.
            if (szabad < menny)
                continue;
            // Example: demand 100, 20 already allocated, packages of 50 and 60. The first goes
            // whole and makes 70; the remaining 30 is less than 60, so 30 is split off the second.
            // If the split is not made, the loop tries the next package.
            if (maradek >= menny) {
                r << QString::number(kod);
                fedezett = R4(fedezett + menny);
            } else if (CsomagBontasForm::CsomagBontasInditasa(aTr, kod, aOwner, maradek)) {
                // The key must be read right after the split, before another one can replace it.
                r << QString::number(CsomagBontasForm::UtolsoCsomag());
                fedezett = igeny;
            }
        } else if (szabad <= maradek) {
            // Example: a remainder of 10 with 4 and 8 free gives 4 from the first package and, in
            // the branch below, 6 from the second.
            r << QString::number(kod) + QLatin1Char('=') + Szam(szabad);
            fedezett = R4(fedezett + szabad);
        } else {
            r << QString::number(kod) + QLatin1Char('=') + Szam(maradek);
            fedezett = igeny;
        }
    }
    return r;
}

// Runs the automatic allocation in one transaction and tells the user when there is nothing to
// allocate. True only after the commit.
bool AutomatikusKiutalas(int aRendeltet, bool aFIFO, bool aCsomagbontas, QWidget* aOwner)
{
    // A quick look at the item's unallocated stock before any package is walked. Without a stock
    // row the left join gives 0, which counts as no stock.
    const auto fej = Nyit(L("select rt.rendelfej, coalesce(k.mennyiseg, 0) - coalesce(k.kiutalt, 0) from karurendeltet"
                            " rt left join karucikkkeszlet k on k.cikk = rt.cikk where rt.kod = :kod"),
                          {{"kod", aRendeltet}});
    if (fej->Eof() || R4(fej->Fields()[1]->AsFloat()) <= 0) {
        frmTervixMsgDialog::TervixShowMessage(L("Nincs kiutalható készlet!"), -1, aOwner);
        return false;
    }
    NaplozFmt(L("TfrmCikkKiutalas.btnAutoKiutalasClick(fej: %d, tet: %d)"), {fej->Fields()[0]->AsInteger(), aRendeltet});
    // The splits of whole-package mode and the allocation stand or fall together.
    TPgTransaction tr(Kapcsolat());
    try {
        const QStringList t = AutomatikusKiutalasTetelei(tr, aRendeltet, aFIFO, aCsomagbontas, aOwner);
        if (t.isEmpty()) {
            // Rolled back before the message opens, so no transaction stays open while the user
            // reads it.
            tr.Rollback();
            frmTervixMsgDialog::TervixShowMessage(L("Jelenleg nincs automatikusan kiutalható csomag!"), -1, aOwner);
            return false;
        }
        const bool ok = aCsomagbontas ? CsomagKiutalasEgesz(tr, t.join(QLatin1Char(',')), aRendeltet)
                                      : CsomagKiutalasReszleges(tr, t, aRendeltet);
        // The allocation has already shown its own error, so only the rollback is left; it also
        // undoes the splits made for this run.
        if (!ok) {
            tr.Rollback();
            return false;
        }
        tr.Commit();
        return true;
    } catch (const Exception& E) {
        // Reached by errors of the package walk, the splits or the commit; Futtatas catches those
        // of the allocation itself.
        tr.Rollback();
        NaplozHiba(L(" AutomatikusKiutalas: ") + E.Message());
        frmTervixMsgDialog::TervixErrorMessage(E.Message(), -1, aOwner);
        return false;
    }
}

// Revokes one allocation by its log row and takes its quantity back from the stock row and the
// order line. The caller owns the transaction.
void Visszavonas(TPgTransaction& aTr, int aNaploKod)
{
    // Declared outside the booking because the high-bay list needs them after it.
    int csomag = 0, raktar = 0;
    keszarubelso::Konyveles(aTr, [&] {
        // The package is locked before the log row, as an allocation locks it.
        csomag = Ertek(L("select csomag from karukiutalasnaplo where kod = :kod"), {{"kod", aNaploKod}}).toInt();
        Nyit(L("select kod from karucsomag where kod = :kod for update"), {{"kod", csomag}});
        // Read again under the package lock: the allocation may have been revoked while this call
        // waited, and then no row comes back. Only the log row is locked here, the package already
        // is.
        auto n = Nyit(L("select n.rendeltet, n.csomag, cs.cikk, cs.raktar, n.mennyiseg from karukiutalasnaplo n join"
                        " karucsomag cs on cs.kod = n.csomag where n.kod = :kod and n.aktiv = 1 for update of n"),
                      {{"kod", aNaploKod}});
        if (n->Eof())
            throw Exception(L("A kiutalás már nem létezik!"));
        const int rendeltet = n->Fields()[0]->AsInteger(), cikk = n->Fields()[2]->AsInteger();
        const double menny = R4(n->Fields()[4]->AsFloat());
        raktar = n->Fields()[3]->AsInteger();
        NaplozFmt(L("  KiutalasVisszavonas (RendelésiTétel,Cikk,Raktár,Mennyiség): %d, %d, %d, %s"),
                  {rendeltet, cikk, raktar, Szam(menny)});
        Nyit(L("select kod from karurendeltet where kod = :kod for update"), {{"kod", rendeltet}});
        if (!keszarudatamodule::KeszaruCikkKeszletModositas(
                cikk, !keszarudatamodule::KeszaruData_Peldany()->LehetNegativRaktarKeszlet(), 0, -menny))
            throw Exception(L("A készlet frissítés nem sikerült!"));
        // The row is deleted, not set inactive, so sums over active rows and the reduced totals
        // agree again.
        Vegrehajt(L("delete from karukiutalasnaplo where kod = :kod"), {{"kod", aNaploKod}});
        Vegrehajt(L("update karurendeltet set kiutalt = tervix_r4(kiutalt - :m) where kod = :kod"),
                  {{"m", menny}, {"kod", rendeltet}});
        return 0;
    });
    // Comes after the booking, so that a failed revocation leaves the list entry alone.
    if (AutomataRaktarban(raktar)) {
        try {
            auto& mr = TervixBizonylatGenerator::MagasRaktar();
            if (mr.mrCsomagKitarolasiListabolTorol)
                mr.mrCsomagKitarolasiListabolTorol(MagasraktarKaruCsomag, csomag, L("Visszavont kiutalás"));
        } catch (const Exception& E) {
            // The revocation stands without the list entry's removal.
            NaplozDebug(E.Message());
        }
    }
}

// False means an invalid key, a "no" to the question or an error. aCsendes leaves out only the
// question; errors are still shown.
bool KiutalasVisszavonas(int aNaploKod, bool aCsendes)
{
    if (aNaploKod <= 0)
        return false;
    if (!aCsendes && !frmTervixMsgDialog::TervixQuestion(L("Biztosan visszavonja ezt a kiutalást?")))
        return false;
    try {
        keszarubelso::SajatTranzakcioban([&](TPgTransaction& tr) {
            Visszavonas(tr, aNaploKod);
            return 0;
        });
    } catch (const Exception& E) {
        NaplozHiba(L("  KiutalasVisszavonas: ") + E.Message());
        frmTervixMsgDialog::TervixErrorMessage(E.Message());
        return false;
    }
    return true;
}

// Sets the line's stored total from its active log rows and then has the item's stock recounted,
// in one transaction. An exception leaves before the commit, so neither total changes alone.
void KiutaltUjraszamolas(int aRendeltet)
{
    TPgTransaction tr(Kapcsolat());
    // Locks the line first, so an allocation, which takes the same lock, cannot change the total
    // between the sum and the commit. For a line that does not exist the item is 0, the update
    // matches nothing and the stock recount is skipped.
    const int cikk = Ertek(L("select cikk from karurendeltet where kod = :kod for update"), {{"kod", aRendeltet}}).toInt();
    Vegrehajt(L("update karurendeltet set kiutalt = coalesce((select tervix_r4(sum(mennyiseg)) from"
                " karukiutalasnaplo where rendeltet = :kod and aktiv = 1), 0) where kod = :kod"),
              {{"kod", aRendeltet}});
    if (cikk > 0 && !keszarudatamodule::KeszletUjraszamolas(tr, cikk))
        throw Exception(L("A készlet frissítés nem sikerült!"));
    tr.Commit();
}

}  // namespace CikkKiutalasForm
