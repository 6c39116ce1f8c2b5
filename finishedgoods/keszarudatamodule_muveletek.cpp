// Intake of finished goods into new packages, repricing, scrapping, moving
// and splitting packages: each a routine over a value inside the caller's
// transaction, and the names other code calls, each in a transaction of its
// own.

#include "finishedgoods/keszarudatamodule.h"

#include "finishedgoods/keszarudatamodule_p.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/kommunikacioszolgaltatas.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixopciotabla.h"
#include "framework/tervixrovid.h"
#include "platform/core/exceptions.h"
#include "platform/core/sysutils.h"
#include "platform/db/pgarray.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "stock/engine/tervixcsomagoperator.h"
#include "ui/guidatamodule.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

using keszarubelso::Ertek;
using keszarubelso::Kapcsolat;
using keszarubelso::Nyit;
using keszarubelso::Vegrehajt;
using TervixNaplo::Naploz;
using TervixNaplo::NaplozFmt;
using TervixNaplo::NaplozHiba;

namespace keszarudatamodule {

// A slot that other code fills. It takes the key of a movement voucher and returns the key of the
// delivery note made from it; Keszaru_Csomag_Mozgat calls it only when it is set, and takes 0 or
// less as no note.
std::function<int(int aBizFej)> UjRaktarkoziSzallitoProc;

namespace {

using TervixRovid::R4;

// Inserts one package and returns its key. It makes no checks of its own: the figures, the store
// and the location must have been checked by the caller, and it writes in whatever transaction is
// open.
int UjCsomag(int aCikk, int aRaktar, int aRakhely, double aMennyiseg, double aBeszar, const QString& aCsomagszam,
             const QString& aKulsoMegrendelesszam, const QString& aTaskaszam, int aBeszallito, const QVariant& aPaletta,
             const QString& aElotag, qint64 aTol, qint64 aIg)
{
    // A range of 0 to 0 means the package has no serial numbers; prefix and both ends are then
    // stored as null. With 1 to 500 the sum is 501 and all three are stored.
    const bool sorszam = aTol + aIg > 0;
    const int kod = Ertek(L("insert into karucsomag (csomagszam, kulsomegrszam, cikk, raktar, rakhely, mennyiseg,"
                            " cikkbeszarnetto, taskaszam, beszallito, paletta, sorszamelotag, sorszamtol, sorszamig)"
                            " values (:csomagszam, :kulsomegrszam, :cikk, :raktar, :rakhely, :mennyiseg,"
                            " :beszar, :taskaszam, :beszallito, :paletta, :elotag, :tol, :ig) returning kod"),
                        {{"csomagszam", aCsomagszam},
                         {"kulsomegrszam", aKulsoMegrendelesszam},
                         {"cikk", aCikk},
                         {"raktar", aRaktar},
                         {"rakhely", aRakhely},
                         {"mennyiseg", R4(aMennyiseg)},
                         {"beszar", aBeszar},
                         {"taskaszam", aTaskaszam},
                         {"beszallito", aBeszallito > 0 ? QVariant(aBeszallito) : QVariant()},
                         {"paletta", aPaletta},
                         {"elotag", sorszam ? QVariant(aElotag) : QVariant()},
                         {"tol", sorszam ? QVariant(aTol) : QVariant()},
                         {"ig", sorszam ? QVariant(aIg) : QVariant()}})
                        .toInt();
    // An insert that hands back no key reads as 0 here. It must become an exception, or the
    // voucher line would be booked on package 0.
    if (kod <= 0)
        throw Exception(L("A csomag létrehozása nem sikerült!"));
    return kod;
}

QString UjCsomagAzonosito()
{
    QString azo;
    TervixBizonylatGenerator::Egyedi_Azonosito_Kerese(3, azo);
    return azo;
}

}  // namespace

// Locks the packages until the transaction ends, so it has to run inside the one that changes
// them. Repricing, scrapping and moving call it before they read a quantity, which keeps the
// figures from changing under them.
void CsomagokZarolasa(const QVector<int>& aCsomagok)
{
    // Sorted and freed of repeats: {7, 3, 7} becomes {3, 7}, so two rows must come back and not
    // three. The statement locks in key order as well, so two calls with overlapping lists wait
    // for each other instead of each holding what the other needs.
    QVector<int> kodok = aCsomagok;
    std::sort(kodok.begin(), kodok.end());
    kodok.erase(std::unique(kodok.begin(), kodok.end()), kodok.end());
    int db = 0;
    if (!kodok.isEmpty())
        for (auto q = Nyit(L("select kod from karucsomag where kod = any(cast(:lista as integer[])) order by kod"
                             " for update"),
                           {{"lista", IntTomb(kodok)}});
             !q->Eof(); q->Next())
            ++db;
    // An empty list is refused like an unknown key. One missing package refuses the whole list, so
    // no part of it is worked on.
    if (kodok.isEmpty() || db != kodok.size())
        throw Exception(L("A kijelölt csomagok nem találhatóak!"));
}

// The finite test comes first because a NaN compares false with everything and would pass both
// limits. The lower limit is tested on the value after R4, so a positive quantity that R4 turns
// into 0 is refused too; the caller supplies the message.
void MennyisegEllenorzes(double aMennyiseg, const QString& aUzenet)
{
    if (!std::isfinite(aMennyiseg) || R4(aMennyiseg) <= 0 || aMennyiseg > MaxMennyiseg)
        throw Exception(aUzenet);
}

// Returns the store a location belongs to, and refuses a location that is unknown, has no store or
// points to a store that does not exist. With location 12 in store 3, an aRaktar of 0 or 3 gives
// 3, while 5 throws.
int RakhelyRaktara(int aRaktar, int aRakhely)
{
    auto q = Nyit(L("select coalesce(raktar, 0) from karurakhely where kod = :kod"), {{"kod", aRakhely}});
    // The order of the tests matters: the field may be read only after Eof has shown that there is
    // a row, and the store is looked up last, with a key known to be at least 1.
    if (aRakhely < 1 || q->Eof() || q->Fields()[0]->AsInteger() < 1 ||
        Ertek(L("select count(*) from karuraktar where kod = :kod"), {{"kod", q->Fields()[0]->AsInteger()}}).toInt() == 0)
        throw Exception(L("Ismeretlen rakhely: ") + QString::number(aRakhely));
    const int raktar = q->Fields()[0]->AsInteger();
    // A store of 0 or less means the caller did not name one, so the location alone decides.
    if (aRaktar > 0 && aRaktar != raktar)
        throw Exception(QStringLiteral("A(z) %1 rakhely nem a(z) %2 raktárhoz tartozik!").arg(aRakhely).arg(aRaktar));
    return raktar;
}

namespace {

// A purchase price: a finite number from 0 to the largest quantity.
void ArEllenorzes(double aAr)
{
    // Zero is a valid price, unlike a zero quantity. The finite test is needed for NaN, which
    // would slip through both comparisons.
    if (!std::isfinite(aAr) || aAr < 0 || aAr > MaxMennyiseg)
        throw Exception(L("Érvénytelen beszerzési ár! Az ár 0 és 100 000 000 000 közötti szám lehet."));
}

const QString& MennyisegHiba()
{
    // Built at the first call and kept, so the intake, the scrapping and the splitting share one
    // text by reference.
    static const QString s = L("Érvénytelen mennyiség! A mennyiség 0-nál nagyobb, legfeljebb 100 000 000 000 lehet.");
    return s;
}

}  // namespace

namespace {

// The intake's figures checked, and its store and location: the given ones
// or the defaults.
void BeszallitasEllenorzes(const TBeszallitas& b, int& raktar, int& rakhely)
{
    if (b.Cikk < 1)
        throw Exception(L("Ismeretlen Cikk!"));
    // Equal ends are allowed: 5 to 5 is a range of one number, and 0 to 0, an intake without
    // serial numbers, must pass as well.
    if (b.SorszamIg < b.SorszamTol)
        throw Exception(QStringLiteral("Hibás sorszámtartomány! (%1-%2)").arg(b.SorszamTol).arg(b.SorszamIg));
    // Zero and negative quantities get a message of their own. NaN, infinity and too large a value
    // are left to the next check and its general text.
    if (std::isfinite(b.Mennyiseg) && R4(b.Mennyiseg) <= 0)
        throw Exception(L("A beszállítandó mennyiség nem lehet 0 vagy negatív érték!"));
    MennyisegEllenorzes(b.Mennyiseg, MennyisegHiba());
    ArEllenorzes(b.Beszar);
    raktar = b.Raktar;
    rakhely = b.Rakhely;
    // If either of the two is missing, both variables are handed over for the defaults, because a
    // store without a location is no use for a package. If no defaults are set, the intake stops
    // here.
    if (raktar < 1 || rakhely < 1)
        if (!KaruAlapertelmezettRaktarRakhely(raktar, rakhely))
            throw Exception(L("Nem jelölt ki alapértelmezett raktárat és/vagy rakhelyet!"));
    // Called for its exceptions only; the returned store is not needed. It runs on the defaults
    // too, so a default location of another store is refused like a given one.
    RakhelyRaktara(raktar, rakhely);
}

// The pallets of the intake locked, checked and their quantities read in
// key order (kod, mennyiseg).
std::unique_ptr<TTervixQuery> BeszallitasPalettai(const TBeszallitas& b, const QString& lista)
{
    // The pallets are locked first; the packages already made of them
    // are read after the lock, so a second intake of a pallet waits
    // and then finds the first one's package.
    QString hiba, zarolt;
    // Collects the pallets that exist, so the loop below can name the first one that does not. A
    // pallet given twice in the call passes that test, but it counts once, as the statements find
    // its row once.
    QVector<int> talalt;
    for (auto q = Nyit(L("select kod, statusz from palettak where kod = any(cast(:lista as integer[]))"
                         " order by kod for update"),
                       {{"lista", lista}});
         !q->Eof(); q->Next()) {
        talalt << q->Fields()[0]->AsInteger();
        // Pallets in state 20 are gathered and not refused at once, so the message can list them
        // all.
        if (q->Fields()[1]->AsInteger() == 20)
            zarolt += QStringLiteral("\r") + q->Fields()[0]->AsString();
    }
    for (int p : b.Palettak)
        if (!talalt.contains(p))
            throw Exception(L("Ismeretlen paletta: ") + QString::number(p));
    for (auto q = Nyit(L("select csomagszam, paletta from karucsomag where paletta = any(cast(:lista as"
                         " integer[])) order by kod"),
                       {{"lista", lista}});
         !q->Eof(); q->Next())
        hiba += QStringLiteral("\r") + q->Fields()[1]->AsString();
    // Both lists are complete before either is reported. Pallets that already have a package are
    // told first; the locked ones are named only when there are none of those.
    if (!hiba.isEmpty())
        throw Exception(L("Az alábbi palettákból már készült készáru csomag:") + hiba);
    if (!zarolt.isEmpty())
        throw Exception(L("\r\rAz alábbi paletták zároltak:") + zarolt);
    // The quantity is ((sor * alap) + csomag) * koteg + darab: 5 rows of 8, 3 more, 100 in each
    // and 25 loose pieces give 43 * 100 + 25 = 4325. A null in any part of the product makes the
    // whole product 0, and only darab is left.
    auto p = Nyit(L("select kod, (coalesce((((sor * alap) + csomag) * koteg),0) + coalesce(darab, 0))"
                    " mennyiseg from palettak where kod = any(cast(:lista as integer[])) order by kod"),
                  {{"lista", lista}});
    // The total of the pallets must agree with the quantity the caller gave; both sides go through
    // R4 before they are compared. A mismatch stops the intake before a package or a voucher
    // exists.
    double osszes = 0;
    for (p->First(); !p->Eof(); p->Next())
        osszes += p->Fields()[1]->AsFloat();
    if (R4(osszes) != R4(b.Mennyiseg))
        throw Exception(L("A megadott mennyiség eltér az összesített paletta mennyiségtől!"));
    return p;
}

// A package per pallet, in the pallets' key order: the packages, their
// voucher lines on head fej and the pallets' state by one statement each;
// the last package.
int PalettaCsomagok(const TBeszallitas& b, int fej, int raktar, int rakhely, TDataSet* p)
{
    const bool csalad1 = TNyomdaProfil::Aktualis().Csalad1();
    std::vector<int> palettak;
    std::vector<double> mennyisegek;
    // First is needed here, since summing the quantities left the data set at its end. The two
    // vectors are filled together and stay parallel: element i of each belongs to the same pallet.
    for (p->First(); !p->Eof(); p->Next()) {
        palettak.push_back(p->Fields()[0]->AsInteger());
        mennyisegek.push_back(R4(p->Fields()[1]->AsFloat()));
    }
    // Family 1 numbers a package by its pallet; elsewhere every
    // package of the call gets an id of its own.
    QStringList szamok;
    if (csalad1) {
        for (int paletta : palettak)
            szamok << QString::number(paletta);
    } else {
        // All ids are asked for in one call. The count is checked because unnest pads a shorter
        // array with nulls, and packages without a number would be inserted.
        TervixBizonylatGenerator::Egyedi_Azonositok_Kerese_Elore(int(palettak.size()), 3, szamok);
        if (szamok.size() != int(palettak.size()))
            throw Exception(QStringLiteral("A generált azonosító üres!"));
        for (size_t i = 0; i < palettak.size(); ++i)
            NaplozFmt(L("Új vonalkód ehhez(%d): %s"), {palettak[i], szamok[int(i)]});
    }
    // The array helper takes the numbers as UTF-8 bytes.
    std::vector<QByteArray> szamSzoveg;
    for (const QString& sz : szamok)
        szamSzoveg.push_back(sz.toUtf8());
    // The arrays are unrolled side by side and inserted in their own order by the ordinality
    // column, so the keys are expected to rise with the pallets. They come back sorted as one
    // text, "501,502" for pallets 11 and 14, and the first key is then the first pallet's package.
    const QStringList kodok =
        Kapcsolat()
            ->QueryValue(QStringLiteral("with t as (insert into karucsomag (csomagszam, kulsomegrszam, cikk,"
                                        " raktar, rakhely, mennyiseg, cikkbeszarnetto, taskaszam, beszallito,"
                                        " paletta) select u.szam, $1, $2, $3, $4, u.m, $5, $6, $7, u.paletta from"
                                        " unnest($8, $9, $10) with ordinality u(szam, paletta, m, i) order by u.i"
                                        " returning kod) select string_agg(kod::text, ',' order by kod) from t"),
                         {b.KulsoMegrendelesszam, b.Cikk, raktar, rakhely, b.Beszar, b.Taskaszam,
                          b.BeszallitoPartner > 0 ? QVariant(b.BeszallitoPartner) : QVariant(),
                          PgTextArray(szamSzoveg), PgIntArray(palettak), PgFloatArray(mennyisegek)})
            .toString()
            .split(u',', Qt::SkipEmptyParts);
    // Every later step pairs packages with quantities by position, so one key too few has to stop
    // the intake before the voucher lines are written.
    if (kodok.size() != int(palettak.size()))
        throw Exception(L("A csomag létrehozása nem sikerült!"));
    QVector<int> csomagok;
    for (const QString& k : kodok)
        csomagok << k.toInt();
    // The keys and the quantities go in as parallel lists, in the pallets' order on both sides.
    UjKeszaruBizonylatTetelek(fej, b.Cikk, csomagok, rakhely, raktar,
                              QVector<double>(mennyisegek.begin(), mennyisegek.end()), true, 1, 0, 0);
    // Only family 1 switches the pallets off and sets them to state 30. Elsewhere the pallet row
    // stays as it was, and a second intake is stopped by the package that already names the
    // pallet.
    if (csalad1) {
        for (int paletta : palettak)
            NaplozFmt(L("  paletta inaktiválás: %d"), {paletta});
        Kapcsolat()->ExecSQL(QStringLiteral("update palettak set aktiv = false, statusz = 30 where kod = any($1)"),
                             {PgIntArray(palettak)});
    }
    // There is at least one package here: this routine is entered only with pallets in the call,
    // and each of them has been found.
    return csomagok.back();
}

}  // namespace

// Returns the key of the new package, or of the last one when there are several pallets. Failures
// come out as exceptions, so the caller's transaction must not be committed after one.
int Beszallitas(TPgTransaction& aTr, const TBeszallitas& b)
{
    NaplozFmt(L("KeszaruBeszallitas\rCikk: %d, Raktar: %d, Rakhely %d\rMennyiseg: %s, CikkBeszar: %s\r"
                "aBeszallitoPartner: %d, aKulsoMegrendelesszam: %s, aCsomagVonalkod: %s\rSzallito: %s, TaskaSzam: %s\r"
                "Paletták: [%s]"),
              {b.Cikk, b.Raktar, b.Rakhely, FormatFloat(QStringLiteral(",0.00"), b.Mennyiseg),
               FormatFloat(QStringLiteral(",0.00"), b.Beszar), b.BeszallitoPartner, b.KulsoMegrendelesszam,
               b.CsomagVonalkod, b.Szallito, b.Taskaszam, IntArrayVesszovel(b.Palettak)});
    return keszarubelso::Konyveles(aTr, [&] {
        int raktar = 0, rakhely = 0;
        BeszallitasEllenorzes(b, raktar, rakhely);
        // Serves as the check that the item exists and supplies the list price data of the voucher
        // line; a null there becomes 1 for listaardb and 0 for listaar.
        auto cikk = Nyit(L("select coalesce(listaardb, 1), coalesce(listaar, 0) from karucikk where kod=:kod"),
                         {{"kod", b.Cikk}});
        if (cikk->Eof())
            throw Exception(L("Ismeretlen Cikk!"));
        int csomag = 0;
        if (b.Palettak.isEmpty()) {
            // Without pallets the whole quantity goes into one package with a freshly generated
            // number. Only this branch stores the serial number range.
            csomag = UjCsomag(b.Cikk, raktar, rakhely, b.Mennyiseg, b.Beszar, UjCsomagAzonosito(),
                              b.KulsoMegrendelesszam, b.Taskaszam, b.BeszallitoPartner, QVariant(), b.SorszamElotag,
                              b.SorszamTol, b.SorszamIg);
            const int fej = UjKeszaruBizonylatFej(MozgasBeszallitas, b.Taskaszam, b.Szallito, b.Megjegyzes, 0, QString());
            UjKeszaruBizonylatTetel(fej, b.Cikk, csomag, rakhely, raktar, b.Mennyiseg, 0, true,
                                    cikk->Fields()[0]->AsInteger(), b.Beszar, cikk->Fields()[1]->AsFloat());
        } else {
            // The pallets are locked and checked before the voucher head is made, so a refused
            // pallet costs no voucher. The query then stays open to feed the packages.
            auto p = BeszallitasPalettai(b, IntTomb(b.Palettak));
            const int fej = UjKeszaruBizonylatFej(MozgasBeszallitas, b.Taskaszam, b.Szallito, b.Megjegyzes, 0, QString());
            csomag = PalettaCsomagok(b, fej, raktar, rakhely, p.get());
        }
        // Runs after the packages and lines are written, so that it counts them. Its false is
        // turned into an exception, because returning normally would let the intake be kept with
        // stale stock.
        if (!KeszletUjraszamolas(aTr, b.Cikk))
            throw Exception(L("A készlet újraszámolása nem sikerült!"));
        return csomag;
    });
}

// Gathers the arguments into a value and runs the intake in a transaction of its own.
int KeszaruBeszallitas(int aCikk, int aRaktar, int aRakhely, double aMennyiseg, double aBeszar,
                       const QVector<int>& aPalettak, int aBeszallitoPartner, const QString& aKulsoMegrendelesszam,
                       const QString& aCsomagVonalkod, const QString& aSzallito, const QString& aTaskaszam,
                       const QString& aMegjegyzes, const QString& aSorszamElotag, qint64 aSorszamTol,
                       qint64 aSorszamIg)
{
    TBeszallitas b;
    b.Cikk = aCikk;
    b.Raktar = aRaktar;
    b.Rakhely = aRakhely;
    b.Mennyiseg = aMennyiseg;
    b.Beszar = aBeszar;
    b.Palettak = aPalettak;
    b.BeszallitoPartner = aBeszallitoPartner;
    b.KulsoMegrendelesszam = aKulsoMegrendelesszam;
    b.CsomagVonalkod = aCsomagVonalkod;
    b.Szallito = aSzallito;
    b.Taskaszam = aTaskaszam;
    b.Megjegyzes = aMegjegyzes;
    b.SorszamElotag = aSorszamElotag;
    b.SorszamTol = aSorszamTol;
    b.SorszamIg = aSorszamIg;
    // An Exception is logged and becomes 0, so the caller learns that it failed but not why; the
    // reason is only in the log. Any other kind of exception passes through.
    try {
        return keszarubelso::SajatTranzakcioban([&](TPgTransaction& tr) { return Beszallitas(tr, b); });
    } catch (const Exception& E) {
        NaplozHiba(L("KeszaruBeszallitas: ") + E.Message());
        return 0;
    }
}

// Changes the purchase price of whole packages and books the change as a voucher, whose key it
// returns. The quantities stay as they are.
int Atarazas(TPgTransaction& aTr, const TAtarazas& a)
{
    return keszarubelso::Konyveles(aTr, [&] {
        ArEllenorzes(a.UjAr);
        // The packages are locked and checked before the voucher is made.
        CsomagokZarolasa(a.Csomagok);
        // The new price is written into the voucher's note after the caller's own text, with two
        // decimals.
        const QString megj = a.Megjegyzes + L(" Új besz.ár: ") + FormatFloat(QStringLiteral(",0.00"), a.UjAr);
        const int fej = UjKeszaruBizonylatFej(MozgasAtarazas, QString(), QString(), megj, 0, QString());
        const QString lista = IntTomb(a.Csomagok);
        // Each package first leaves at its old price, then comes back at the new one. For 100
        // pieces going from 12.5 to 13, the lines are -100 at 12.5 and +100 at 13: the quantity
        // nets to 0 and the value grows by 50. This insert reads the old price from the package,
        // so it has to run before the update.
        Vegrehajt(L("insert into karubiztet (bizfejkod,cikk,csomag,rakhely,raktar,mennyiseg,listaardb,beszarhuf,"
                    "aktualis_mennyiseg) select :fej,cs.cikk,cs.kod,cs.rakhely,cs.raktar,(-1)*cs.mennyiseg,c.listaardb,"
                    "cs.cikkbeszarnetto,cs.mennyiseg from karucsomag cs join karucikk c on c.kod=cs.cikk"
                    " where cs.kod = any(cast(:lista as integer[])) order by cs.kod"),
                  {{"fej", fej}, {"lista", lista}});
        // The second half of the pair: the same packages and quantities, with the new price in
        // place of the stored one.
        Vegrehajt(L("insert into karubiztet (bizfejkod,cikk,csomag,rakhely,raktar,mennyiseg,listaardb,beszarhuf,"
                    "aktualis_mennyiseg) select :fej,cs.cikk,cs.kod,cs.rakhely,cs.raktar,cs.mennyiseg,c.listaardb,"
                    ":ujar,cs.mennyiseg from karucsomag cs join karucikk c on c.kod=cs.cikk"
                    " where cs.kod = any(cast(:lista as integer[])) order by cs.kod"),
                  {{"fej", fej}, {"ujar", R4(a.UjAr)}, {"lista", lista}});
        // Comes last, as the old price is gone after it.
        Vegrehajt(L("update karucsomag set cikkbeszarnetto=:ujertek where kod = any(cast(:lista as integer[]))"),
                  {{"ujertek", a.UjAr}, {"lista", lista}});
        return fej;
    });
}

// Unlike the intake, this does not catch anything: a bad price or an unknown package reaches the
// caller as an exception.
int KaruCsomagAtarazas(const QVector<int>& aCsomagok, const QString& aMegjegyzes, double aUjAr)
{
    return keszarubelso::SajatTranzakcioban(
        [&](TPgTransaction& tr) { return Atarazas(tr, {aCsomagok, aMegjegyzes, aUjAr}); });
}

// Writes off one package in part or in full, or several in full, and returns the voucher's key.
// The right, the list and the reason are checked before the database is written to.
int Selejtezes(TPgTransaction& aTr, const TSelejtezes& s)
{
    Naploz(L("KeszaruCsomagSelejtezes(") + IntArrayVesszovel(s.Csomagok) + QStringLiteral(")"));
    if (!GuiDatamodule::JogEllenorzes(1825))
        throw Exception(L("Önnek nincs jogosultsága ehhez a funkcióhoz!"));
    // With this option on, scrapping may go below the allocated quantity, and a package brought to
    // zero stays active.
    const bool negativ = GlobalOpcioTabla()->ReadBool(QStringLiteral("KeszaruNegativKeszlet"), false);
    if (s.Csomagok.isEmpty())
        throw Exception(L("Nem jelölt ki csomagot!"));
    if (s.Ok.trimmed().isEmpty())
        throw Exception(L("Nem adott meg selejtezési okot!"));
    // The quantity asked for counts only when a single package is chosen. With more, it is ignored
    // and each package is scrapped whole, so it is not checked either.
    const bool egy = s.Csomagok.size() == 1;
    if (egy && std::isfinite(s.Mennyiseg) && R4(s.Mennyiseg) <= 0)
        throw Exception(L("A selejtezendő mennyiség nem lehet 0 vagy negatív érték!"));
    if (egy)
        MennyisegEllenorzes(s.Mennyiseg, MennyisegHiba());
    try {
        return keszarubelso::Konyveles(aTr, [&] {
            // Locked first; the allocations are summed after the lock, so one
            // that commits while this waits is counted.
            CsomagokZarolasa(s.Csomagok);
            // Reads the quantities and the sum of the active allocations for the packages just
            // locked; a package without allocations gets 0, so the comparison below never meets a
            // null.
            auto q = Nyit(L("select cs.kod, cs.cikk, cs.raktar, cs.rakhely, cs.mennyiseg, coalesce((select"
                            " sum(n.mennyiseg) from karukiutalasnaplo n where n.csomag = cs.kod and n.aktiv = 1), 0)"
                            " from karucsomag cs where cs.kod = any(cast(:lista as integer[])) order by cs.kod"),
                          {{"lista", IntTomb(s.Csomagok)}});
            const int fej = UjKeszaruBizonylatFej(MozgasSelejtezes, QString(), QString(), s.Ok, 0, QString());
            Naploz(L("  Új bizonylatfej: ") + QString::number(fej));
            if (fej < 1)
                throw Exception(L("A selejtezési bizonylat létrehozása nem sikerült!"));
            // Checked package by package in key order; the lines, the stock
            // and the packages of those before the first refused one are
            // written first, so a stock refusal among them is told first.
            std::vector<TKeszaruTetelSor> sorok;
            std::vector<int> csomagok;
            std::vector<double> selejtek;
            QString hiba;
            // The loop ends at the first refusal, and the refused package enters none of the three
            // vectors. These are filled together, so element i belongs to the same package in all
            // of them.
            for (; !q->Eof() && hiba.isEmpty(); q->Next()) {
                const int csomag = q->Fields()[0]->AsInteger(), cikk = q->Fields()[1]->AsInteger();
                const double van = q->Fields()[4]->AsFloat(), kiutalt = q->Fields()[5]->AsFloat();
                const double selejt = R4(egy ? s.Mennyiseg : van);
                // Two limits. A package of 100 never gives more than 100, whatever the option
                // says. With 30 of it allocated, 70 may go and 30 remain, while 71 is refused
                // unless negative stock is allowed.
                if (selejt > R4(van))
                    hiba = L("A selejtezendő mennyiség nem lehet nagyobb a csomag mennyiségénél!");
                else if (!negativ && R4(van - selejt) < R4(kiutalt))
                    hiba = L("A selejtezés nem viheti a csomag mennyiségét a kiutalt mennyiség alá!");
                if (!hiba.isEmpty())
                    break;
                // The quantity is negative because the goods leave; the package, its location and
                // its store are those read under the lock.
                TKeszaruTetelSor sor{cikk, csomag, q->Fields()[3]->AsInteger(), q->Fields()[2]->AsInteger(), -selejt};
                sor.Arak = false;
                sorok.push_back(sor);
                csomagok.push_back(csomag);
                selejtek.push_back(selejt);
            }
            UjKeszaruBizonylatSorok(fej, sorok, true);
            // Nothing to update when the very first package was refused. Otherwise each package
            // loses its scrapped quantity, and one that reaches zero is made inactive if negative
            // stock is off: 100 less 100 closes it, 100 less 70 leaves its state as it was.
            if (!csomagok.empty())
                Kapcsolat()->ExecSQL(
                    L("update karucsomag cs set mennyiseg = tervix_r4(cs.mennyiseg + (-u.selejt)), aktiv = case when"
                      " not $3 and tervix_r4(cs.mennyiseg + (-u.selejt)) = 0 then 0 else cs.aktiv end from unnest($1,"
                      " $2) u(kod, selejt) where cs.kod = u.kod"),
                    {PgIntArray(csomagok), PgFloatArray(selejtek), negativ});
            // The refusal is raised only now, with the rows of the earlier packages already
            // written, so those have to be undone together with the voucher head.
            if (!hiba.isEmpty())
                throw Exception(hiba);
            return fej;
        });
    } catch (const Exception& E) {
        // Logged and passed on, so the caller still sees the failure and its text.
        NaplozHiba(QStringLiteral("  ") + E.Message());
        throw;
    }
}

// The voucher key is always above 0 when the routine returns, so the answer is true or an
// exception; a refusal does not come back as false.
bool KeszaruCsomagSelejtezes(const QVector<int>& aCsomagok, const QString& aOk, double aMennyiseg)
{
    return keszarubelso::SajatTranzakcioban(
               [&](TPgTransaction& tr) { return Selejtezes(tr, {aCsomagok, aOk, aMennyiseg}); }) > 0;
}

// Moves whole packages to a location and returns the voucher's key. The target store is not asked
// for: it follows from the location.
int Athelyezes(TPgTransaction& aTr, const TAthelyezes& a)
{
    Naploz(L("Keszaru_Csomag_Mozgat (") + IntArrayVesszovel(a.Csomagok) + L(") -> ") + QString::number(a.CelRakhely));
    const int celRaktar =
        Ertek(L("select raktar from karurakhely where kod=:kod"), {{"kod", a.CelRakhely}}).toInt();
    // An unknown location and one without a store both read as 0, and a store key with no row
    // behind it is refused as well, before a package is locked.
    if (celRaktar == 0 ||
        Ertek(L("select count(*) from karuraktar where kod = :kod"), {{"kod", celRaktar}}).toInt() == 0)
        throw Exception(L("Ismeretlen raktár!"));
    return keszarubelso::Konyveles(aTr, [&] {
        // The packages are locked and checked before the voucher is made.
        CsomagokZarolasa(a.Csomagok);
        const int fej = UjKeszaruBizonylatFej(MozgasAthelyezes, QString(), QString(), QString(), 0, QString());
        // The same key list picks the rows to read and the rows to update, so what is booked and
        // what is moved are the same packages.
        const QString lista = IntTomb(a.Csomagok);
        // Each package out of its place and into the target, all lines by
        // one statement.
        std::vector<TKeszaruTetelSor> sorok;
        // The old places are read from the packages themselves, which is why the update of store
        // and location waits until the lines are written.
        for (auto q = Nyit(L("select cs.kod, cs.cikk, cs.rakhely, cs.raktar, cs.mennyiseg, cs.cikkbeszarnetto,"
                             " c.listaardb from karucsomag cs join karucikk c on c.kod=cs.cikk"
                             " where cs.kod = any(cast(:lista as integer[])) order by cs.kod"),
                           {{"lista", lista}});
             !q->Eof(); q->Next()) {
            const int csomag = q->Fields()[0]->AsInteger(), cikk = q->Fields()[1]->AsInteger();
            const double m = R4(q->Fields()[4]->AsFloat());
            const int db = q->Fields()[6]->AsInteger();
            const double ar = q->Fields()[5]->AsFloat();
            // The values are given by position, location before store; both are integers, so a
            // swap would compile. A package of 40 moved from location 3 to 9 gives -40 at 3 and
            // +40 at 9 with the same price, so the total stock of the item does not change.
            sorok.push_back({cikk, csomag, q->Fields()[2]->AsInteger(), q->Fields()[3]->AsInteger(), -m, 0, db, ar, 0});
            sorok.push_back({cikk, csomag, a.CelRakhely, celRaktar, m, 0, db, ar, 0});
        }
        UjKeszaruBizonylatSorok(fej, sorok, false);
        NaplozFmt(L("Keszaru_Csomag_Mozgat Bizfejkod: %d"), {fej});
        // Sets one place for the whole list; quantities and prices are left alone.
        Vegrehajt(L("update karucsomag set raktar=:raktar, rakhely=:rakhely where kod = any(cast(:lista as"
                    " integer[]))"),
                  {{"raktar", celRaktar}, {"rakhely", a.CelRakhely}, {"lista", lista}});
        return fej;
    });
}

// Moves packages in a transaction of its own, then offers to print a delivery note. It returns the
// voucher's key, or 0 if the move failed.
int Keszaru_Csomag_Mozgat(const QVector<int>& aCsomagok, int aCelRakhely, bool aNeKerdezzen)
{
    // Stands outside the try, so an unknown location reaches the caller as an exception, while a
    // failure of the move itself is logged and becomes 0.
    if (Ertek(L("select count(*) from karurakhely h join karuraktar r on r.kod = h.raktar where h.kod = :kod"),
              {{"kod", aCelRakhely}})
            .toInt() == 0)
        throw Exception(L("Ismeretlen raktár!"));
    int fej = 0;
    try {
        fej = keszarubelso::SajatTranzakcioban([&](TPgTransaction& tr) { return Athelyezes(tr, {aCsomagok, aCelRakhely}); });
    } catch (const Exception& E) {
        NaplozHiba(L("Keszaru_Csomag_Mozgat: ") + E.Message());
        return 0;
    }
    // Asked only after the move's transaction is over, so no package stays locked while the user
    // thinks. With aNeKerdezzen set, no question and no note follow.
    if (!aNeKerdezzen && frmTervixMsgDialog::TervixQuestion(L("Kíván most szállítólevelet nyomtatni?"))) {
        try {
            // With no procedure set the key is 0 and nothing is printed, although the user said
            // yes.
            const int szallfej = UjRaktarkoziSzallitoProc ? UjRaktarkoziSzallitoProc(fej) : 0;
            if (szallfej > 0) {
                NaplozFmt(L("Keszaru_Csomag_Mozgat karuszallfej.kod: %d"), {szallfej});
                RaktarkoziSzallitoNyomtatasProc(szallfej);
            }
        } catch (const Exception& E) {
            // The move stays done; the note can be made from the voucher list.
            NaplozHiba(L("Keszaru_Csomag_Mozgat: ") + E.Message());
        }
    }
    // The move's voucher is returned whatever became of the note.
    return fej;
}

// Splits one active package into new ones that together hold exactly its quantity, and returns the
// key of the last new one. The parent is emptied and kept.
int Bontas(TPgTransaction& aTr, const TBontas& b)
{
    return keszarubelso::Konyveles(aTr, [&] {
        // The package is locked in one statement; its allocations are
        // counted in the next, so one that commits while this waits is seen.
        auto z = Nyit(L("select kod from karucsomag where kod = :kod and aktiv = 1 for update"), {{"kod", b.Csomag}});
        // An inactive package is reported as not found too, so one that has already been split
        // cannot be split again.
        if (z->Eof())
            throw Exception(L("A kijelölt csomagok nem találhatóak!"));
        // A package without a number is shown by its key, padded to eight digits: key 1234 gives
        // 00001234. The list price is multiplied by the item's rate, so 2.5 at 400 becomes 1000; a
        // missing rate counts as 1 and a missing price as 0.
        auto cs = Nyit(L("select cs.kod, cs.cikk, cs.raktar, cs.rakhely, cs.mennyiseg, cast(coalesce(nullif("
                         "cs.csomagszam, ''), right('0000000' || cast(cs.kod as varchar), 8)) as varchar(8)) csomagszam,"
                         " coalesce(c.listaardb, 1) listaardb, cs.cikkbeszarnetto beszarhuf, coalesce(c.listaar, 0) *"
                         " coalesce(c.arfolyam, 1) listaarhuf, (select count(*) from karukiutalasnaplo n where n.csomag"
                         " = cs.kod and n.aktiv = 1) kiutalasok from karucsomag cs join karucikk c on c.kod = cs.cikk"
                         " where cs.kod = :kod"),
                       {{"kod", b.Csomag}});
        // Reads a column of the package by name. It refers to cs and can be used only while that
        // query lives, which is to the end of this routine.
        const auto f = [&cs](const char* n) { return cs->FieldByName(QString::fromLatin1(n)); };
        const double menny = R4(f("mennyiseg")->AsFloat());
        NaplozFmt(L("-- CsomagBontas: (kod:%d)(csomagszam:%s)(mennyiseg:%g)"),
                  {b.Csomag, f("csomagszam")->AsString(), menny});
        // Allocations would stay on a package that no longer holds the goods.
        if (f("kiutalasok")->AsInteger() > 0)
            throw Exception(L("A csomaghoz kiutalás tartozik, ezért nem bontható! Előbb vonja vissza a kiutalást."));
        // The store of every new package is worked out here and kept in the order of the request,
        // so raktarak[i] belongs to Ujak[i] in both loops further down.
        double osszes = 0;
        QVector<int> raktarak;
        for (const TBontas::TUj& u : b.Ujak) {
            if (std::isfinite(u.Mennyiseg) && R4(u.Mennyiseg) <= 0)
                throw Exception(L("A mennyiség kitöltendő!"));
            MennyisegEllenorzes(u.Mennyiseg, MennyisegHiba());
            raktarak << RakhelyRaktara(u.Raktar, u.Rakhely);
            osszes += u.Mennyiseg;
        }
        // A package of 100 may become 60 and 40, but not 60 and 30. The empty request is tested
        // apart, because its sum of 0 would match a package that holds 0.
        if (b.Ujak.isEmpty() || R4(osszes) != menny)
            throw Exception(L("A létrehozandó csomagokban lévő mennyiségnek meg kell egyeznie a kiinduló csomag"
                              " mennyiségével!"));
        const int cikk = f("cikk")->AsInteger(), db = f("listaardb")->AsInteger();
        const double beszar = f("beszarhuf")->AsFloat(), listaar = f("listaarhuf")->AsFloat();
        // The voucher head is made only when every part has been checked.
        const int fej = UjKeszaruBizonylatFej(MozgasAtcsomagolas, QString(), QString(), b.Megjegyzes, 0, QString());
        NaplozFmt(L("  Bizonylatszám: %s"), {QStringLiteral("%1").arg(fej, 8, 10, QLatin1Char('0'))});
        // The new packages by one insert in their order, each a copy of the
        // parent with its own number, place and quantity.
        std::vector<QByteArray> szamok;
        // Marks the parts whose number is blank, so the array can tell "no number given" from a
        // real one; the log shows an empty number as "<auto>".
        std::vector<bool> nincsSzam;
        std::vector<int> ujRaktar, ujRakhely;
        std::vector<double> ujMenny;
        for (int i = 0; i < b.Ujak.size(); ++i) {
            const TBontas::TUj& u = b.Ujak[i];
            szamok.push_back(u.Csomagszam.toUtf8());
            nincsSzam.push_back(u.Csomagszam.trimmed().isEmpty());
            ujRaktar.push_back(raktarak[i]);
            ujRakhely.push_back(u.Rakhely);
            ujMenny.push_back(R4(u.Mennyiseg));
        }
        // The join repeats the one parent row for each element of the arrays, and szulocsomag ties
        // each new package to it. The insert follows the order of the request and the keys come
        // back sorted, so ujak[i] is taken as the package of Ujak[i]. No rows give an empty text
        // and thus an empty list.
        const QStringList ujak =
            Kapcsolat()
                ->QueryValue(L("with t as (insert into karucsomag (szulocsomag, beszallito, sorszamelotag, sorszamtol,"
                               " sorszamig, cikk, kulsomegrszam, csomagdatum, cikkbeszarnetto, cikkbeszdeviza, arfolyam,"
                               " taskaszam, csomagszam, raktar, rakhely, mennyiseg) select cs.kod, cs.beszallito,"
                               " cs.sorszamelotag, cs.sorszamtol, cs.sorszamig, cs.cikk, cs.kulsomegrszam, cs.csomagdatum,"
                               " cs.cikkbeszarnetto, cs.cikkbeszdeviza, cs.arfolyam, cs.taskaszam, u.szam, u.raktar,"
                               " u.rakhely, u.m from unnest($2, $3, $4, $5) with ordinality u(szam, raktar, rakhely, m,"
                               " i) join karucsomag cs on cs.kod = $1 order by u.i returning kod) select"
                               " coalesce(string_agg(kod::text, ',' order by kod), '') from t"),
                             {b.Csomag, PgTextArray(szamok, &nincsSzam), PgIntArray(ujRaktar), PgIntArray(ujRakhely),
                              PgFloatArray(ujMenny)})
                .toString()
                .split(u',', Qt::SkipEmptyParts);
        // Checked before the keys are used by position below; a short list would otherwise be read
        // past its end.
        if (ujak.size() != b.Ujak.size())
            throw Exception(L("A csomag létrehozása nem sikerült!"));
        std::vector<TKeszaruTetelSor> sorok;
        int utolso = 0;
        for (int i = 0; i < b.Ujak.size(); ++i) {
            const TBontas::TUj& u = b.Ujak[i];
            const int uj = ujak[i].toInt();
            NaplozFmt(L("   új csomag: (kod:%d)(csomagszam:%s)(mennyiseg:%g)"),
                      {uj, u.Csomagszam.isEmpty() ? QStringLiteral("<auto>") : u.Csomagszam, u.Mennyiseg});
            // Each new package enters with its own place and quantity, at the parent's prices,
            // since a split does not change what the goods cost.
            sorok.push_back({cikk, uj, u.Rakhely, raktarak[i], u.Mennyiseg, 0, db, beszar, listaar});
            utolso = uj;
        }
        // The parent leaves with its full quantity, so the voucher sums to zero: 60 + 40 - 100.
        // Its place comes from the row read before anything was changed.
        sorok.push_back({cikk, b.Csomag, f("rakhely")->AsInteger(), f("raktar")->AsInteger(), -menny, 0, db, beszar,
                         listaar});
        UjKeszaruBizonylatSorok(fej, sorok, false);
        // The parent is emptied and switched off but not deleted, as the new packages and the
        // voucher lines refer to its key.
        Vegrehajt(L("update karucsomag set aktiv=0, mennyiseg=0 where kod=:kod"), {{"kod", b.Csomag}});
        Naploz(L("-- CsomagBontas sikeresen befejeződött."));
        return utolso;
    });
}

// Composes an item's display name: "A100 (B7) - Doboz [Lehíváskor számlázandó]" with both flags
// on. The second number is left out when it is blank, the last part when the item is not marked
// for it, and an unknown key gives "N/A".
QString KaruCikkMegnevezes(int aCikk, bool aCikkszam2, bool aSzamlazando)
{
    auto q = Nyit(L("select cikkszam, cikkszam2, nev, szamlazando from karucikk where kod=:kod"), {{"kod", aCikk}});
    if (q->Eof())
        return QStringLiteral("N/A");
    QString r = q->Fields()[0]->AsString();
    const QString c2 = q->Fields()[1]->AsString().trimmed();
    if (aCikkszam2 && !c2.isEmpty())
        r += QStringLiteral(" (") + c2 + QStringLiteral(")");
    r += QStringLiteral(" - ") + q->Fields()[2]->AsString().trimmed();
    if (aSzamlazando && q->Fields()[3]->AsBoolean())
        r += L(" [Lehíváskor számlázandó]");
    return r;
}

// Opens a new message about an intake with its text and recipient group filled in. The group comes
// from an option and is 0 when that is not set.
void KeszaruBeszallitasUzenet(const QString& aSzoveg, const QString& aTaskaszam)
{
    KommunikacioSzolgaltatas::TUjUzenetParameterek p;
    p.Szoveg = aSzoveg;
    p.CsoportKod = GlobalOpcioTabla()->ReadInt(QStringLiteral("KESZARUBESZALLITAS_UZENETCSOPKOD"), 0);
    // The message gets the job type only when there is a job number; one made of blanks counts as
    // none, and the number itself is passed trimmed.
    p.UzenetTipus = aTaskaszam.trimmed().isEmpty() ? QString() : QStringLiteral("TSK");
    p.Taskaszam = aTaskaszam.trimmed();
    p.Csendes = true;
    KommunikacioSzolgaltatas::UjUzenetMegnyitas(p);
}

}  // namespace keszarudatamodule
