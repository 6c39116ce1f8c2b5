/*
 * Keeps the putaway and retrieval lists of the high-bay stores, registers articles as their
 * elements, and supplies names and SQL display expressions for the codes. An article is mapped to
 * one mrcikk row by mrCikkToMRCIKK, and the plans in mrmozgasterv and the contents in
 * mrrakhelycikk refer to that row. A plan is open while its aktiv flag is set; closing it records
 * reason, time and user and keeps the row. List functions that receive a TPgTransaction nest their
 * writes in it as a savepoint and leave the final commit to the caller, while the overloads
 * without one open their own. Failures are mostly logged and returned as false, though some
 * preconditions raise.
 */
#include "stock/highbay/magasraktardatamodule.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "platform/core/exceptions.h"
#include "platform/core/strutils.h"
#include "platform/core/sysutils.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "stock/engine/tervixcsomagoperator.h"
#include "stock/highbay/magasraktar_p.h"
#include "ui/frmgetvalue.h"

#include <QStringList>

#include "platform/core/utf8.h"
#include <memory>

using TervixNaplo::Naploz;
using TervixNaplo::NaplozFmt;
using TervixNaplo::NaplozHiba;

namespace MagasRaktarDatamodule {

// A hook that lets the user choose a target store. mrCsomagBetarolasiListanAthelyez calls it when
// it was given no target; while it is unset, such a call returns false and changes nothing.
std::function<bool(int& aRaktar)> MagasRaktarValasztas;

namespace {

using magasraktarbelso::EgeszErtek;
using magasraktarbelso::Nyit;
using magasraktarbelso::Vegrehajt;

// Codes count from 1, so code 2 picks the second name; 0, negative codes and codes past the end
// give "N/A".
QString KodNeve(int aKod, std::initializer_list<const char*> aNevek)
{
    if (aKod < 1 || aKod > int(aNevek.size()))
        return L("N/A");
    return QString::fromUtf8(*(aNevek.begin() + aKod - 1));
}

// For values that are written into an SQL text as literals, as mrSQLMeret and mrSQLSzalirany do
// with their default.
QString Idezett(const QString& aSzoveg)
{
    return QuotedStr(aSzoveg);
}

// ",\n  [cast(]case <kif> when 1 then .. when 2 then .. when 3 then .. else .. end[ as <tipus>)] as <mezo>"
QString Eset(const QString& aKif, const QString& a1, const QString& a2, const QString& a3, const QString& aEgyeb,
             const QString& aCast, const QString& aMezo, const QString& aCoalesce = QString())
{
    // The result begins with a comma and a line break, so it can only follow another column in a
    // select list. The fallback goes inside the cast, so it too is converted to the target type.
    // Empty aCast or aCoalesce leaves that wrapper out.
    QString e = L("case ") + aKif + L(" when 1 then ") + a1 + L(" when 2 then ") + a2 + L(" when 3 then ") + a3
                + L(" else ") + aEgyeb + L(" end");
    if (!aCoalesce.isEmpty())
        e = L("coalesce(") + e + L(", ") + aCoalesce + L(")");
    if (!aCast.isEmpty())
        e = L("cast(") + e + L(" as ") + aCast + L(")");
    return L(",\n  ") + e + L(" as ") + aMezo;
}

// A sub-select of the job bag of a pallet (p, sz, t) by the pallet code.
QString PalettaTaska(const QString& aOszlop, const QString& aKod, const QString& aTovabbi = QString())
{
    // aTovabbi is inserted between the joins and the where, so it can join on p, sz or t. The
    // joins are inner ones: a pallet without a shipment or job bag yields null.
    return L("(select ") + aOszlop
           + L(" from palettak p join szallit sz on sz.kod=p.diszpokod"
               " join taska t on t.szam=sz.taskaszam")
           + aTovabbi + L(" where p.kod=") + aKod + L(")");
}

// aKod is an SQL expression of the outer query, usually a column there. It needs its alias, as a
// bare column name would be resolved against aTabla first.
QString Al(const QString& aOszlop, const QString& aTabla, const QString& aKod)
{
    return L("(select ") + aOszlop + L(" from ") + aTabla + L(" where kod=") + aKod + L(")");
}

QString MeretSzoveg(const QString& aX, const QString& aY)
{
    // If either side is null the whole text is null, which mrSQLMeret relies on for its default.
    return L("cast(trim(cast(") + aX + L(" as varchar(10)))||' x '||trim(cast(") + aY
           + L(" as varchar(10))) as varchar(10))");
}

using magasraktarbelso::AktUser;

// The open plan of a package (putaway or retrieval); 0 when none.
int NyitottTerv(int aTipus, int aCsomagKod, bool aBetarolas)
{
    // The plan row does not carry the element type, so it is taken from the joined element. The
    // type is needed because package codes come from a different table for each type and may
    // coincide.
    return EgeszErtek(L("select t.kod from mrmozgasterv t join mrcikk c on c.kod=t.mrcikk"
                        " where (t.aktiv) and (t.betarolas=:be) and (c.cikktipus=:tipus) and (t.csomagkod=:kod)"
                        " order by t.kod limit 1"),
                      {{"be", aBetarolas}, {"tipus", aTipus}, {"kod", aCsomagKod}});
}

// The callers compare the count with exactly 1.
int NyitottTervekSzama(int aTipus, int aCsomagKod, bool aBetarolas)
{
    return EgeszErtek(L("select count(1) from mrmozgasterv t join mrcikk c on c.kod=t.mrcikk"
                        " where (t.betarolas=:be) and (t.aktiv) and (c.cikktipus=:tipus) and (t.csomagkod=:kod)"),
                      {{"be", aBetarolas}, {"tipus", aTipus}, {"kod", aCsomagKod}});
}

// The "and aktiv" makes closing a one-time step: if the plan was closed between the lookup and
// this update, no row changes and the returned count is 0.
int TervLezarasa(int aTerv, const QString& aIndok)
{
    return Vegrehajt(L("update mrmozgasterv set aktiv=false, x_cls_comm=:ok, x_cls_date=current_timestamp,"
                       " x_cls_user=:user where kod=:kod and aktiv"),
                     {{"ok", LezarasiIndok(aIndok)}, {"user", AktUser()}, {"kod", aTerv}});
}

// The store type of the store a raw-material package lies in; 0 outside.
int CsomagRaktarTipusa(int aCsomagKod)
{
    // The inner join gives no row for a package without a store, which comes back as 0.
    return EgeszErtek(L("select r.raktartipus from cikk_csomag cs join mrraktar r on r.kod=cs.mrraktar_kod"
                        " where cs.kod=:kod"),
                      {{"kod", aCsomagKod}});
}

// A missing store and a store without a name both give "N/A", so the result can be put into a text
// directly.
QString RaktarNeve(int aRaktar)
{
    auto q = Nyit(L("select nev from mrraktar where kod=:kod"), {{"kod", aRaktar}});
    return q->Eof() || q->Fields()[0]->IsNull() ? L("N/A") : q->Fields()[0]->AsString();
}

// The location text of a package through the stock engine's package
// movement (store 0: only the text is written when aCsakHelykod).
void CsomagHelykod(int aCsomagKod, const QString& aHely, bool aCsakHelykod, bool aAutomataTiltva)
{
    // Raw-material packages change place through the package operator, whereas pallets and
    // finished-goods packages have their location column updated directly.
    TTervixCsomagOperator op;
    op.SetCsomagKod(aCsomagKod);
    op.Csomag_Mozgatas(0, aHely, aAutomataTiltva, aCsakHelykod);
}

// The text "<Betárolás ide: name>" written as the element's location.
void BetarolasiHelyIras(int aTipus, int aCsomagKod, const QString& aRaktarNev)
{
    // Each element type keeps its location text in its own table; an unknown type writes nothing.
    const QString hely = L("<Betárolás ide: ") + aRaktarNev + L(">");
    switch (aTipus) {
    case etAlapanyag:
        CsomagHelykod(aCsomagKod, hely, true, true);
        break;
    case etFelkeszTermek:
        Vegrehajt(L("update palettak set mrrakhelynev=:hely where kod=:kod"), {{"hely", hely}, {"kod", aCsomagKod}});
        break;
    case etKeszaru:
        Vegrehajt(L("update karucsomag set mrrakhelynev=:hely where kod=:kod"), {{"hely", hely}, {"kod", aCsomagKod}});
        break;
    default:
        break;
    }
}

QString HibaSzovege(const std::exception& e)
{
    if (const auto* ex = dynamic_cast<const Exception*>(&e))
        return ex->Message();
    return QString::fromUtf8(e.what());
}

// Rolls back and logs " Rollback: " with the rollback's own text.
void Visszagorgetes(TPgTransaction* aTr)
{
    // Calling this after a commit or without a transaction does nothing. An exception from the
    // rollback itself is caught and logged, so a catch block can call it and still return its own
    // result.
    if (!aTr || !aTr->Active())
        return;
    QString szoveg;
    try {
        aTr->Rollback();
    } catch (const std::exception& e) {
        szoveg = HibaSzovege(e);
    }
    // Logged after a successful rollback too, then with nothing behind the colon.
    NaplozHiba(L(" Rollback: ") + szoveg);
}

}  // namespace

// --- Code tables ------------------------------------------------------------------

QString mrForgasiSebessegNeve(int aKod)
{
    return KodNeve(aKod, {"Lassú", "Normál", "Gyors"});
}
QString mrElemTipusNeve(int aKod)
{
    return KodNeve(aKod, {"Alapanyag", "Félkész termék", "Készáru"});
}
QString mrRakodasiModNeve(int aKod)
{
    return KodNeve(aKod, {"Nem rakodható", "Csak azonos cikkre", "Bármely cikkre"});
}
QString mrRaktarTipusNeve(int aKod)
{
    return KodNeve(aKod, {"Kézi raktár", "Automata raktár"});
}

QString mrKategoriaNeve(int aKod)
{
    // A failing query is logged and gives the same "N/A" as an unknown code or an empty name.
    try {
        auto q = Nyit(L("select nev from mrkateg where kod=:kod"), {{"kod", aKod}});
        if (!q->Eof() && !q->Fields()[0]->IsNull())
            return q->Fields()[0]->AsString();
    } catch (const std::exception& e) {
        NaplozHiba(L("mrKategoriaNeve: ") + HibaSzovege(e));
    }
    return L("N/A");
}

QString ElemTipusAzonosito(int aTipus)
{
    // The names stand at the index of their code, starting with 0; an unknown code is shown as its
    // number.
    static const char* const nevek[] = {"etIsmeretlen", "etAlapanyag", "etFelkeszTermek", "etKeszaru"};
    return aTipus >= 0 && aTipus <= 3 ? QString::fromLatin1(nevek[aTipus]) : QString::number(aTipus);
}

QString RakodasiModAzonosito(int aMod)
{
    // Indexed by code in the same way as ElemTipusAzonosito, so a new mode needs both a new entry
    // and a higher upper bound.
    static const char* const nevek[] = {"rmIsmeretlen", "rmNemRakodhato", "rmAzonosCikkre", "rmBarmire"};
    return aMod >= 0 && aMod <= 3 ? QString::fromLatin1(nevek[aMod]) : QString::number(aMod);
}

// --- SQL display expressions --------------------------------------------------------

QString mrSQLCikktipusNev(const QString& aTipus, const QString& aMezo)
{
    // aTipus is an SQL expression such as "h.cikktipus", not a value; the database evaluates it
    // for each row. The same holds for the type, code and package arguments of the functions
    // below.
    return Eset(aTipus, L("'Alapanyag'"), L("'Félkész termék'"), L("'Készáru'"), L("'N/A'"), L("varchar(15)"), aMezo);
}

QString mrSQLRakodasiModNev(const QString& aKod, const QString& aMezo)
{
    return Eset(aKod, L("'Nem rakodható'"), L("'Csak azonos cikkre'"), L("'Bármely cikkre'"), L("'N/A'"),
                L("varchar(20)"), aMezo);
}

QString mrSQLForgasiSebessegNev(const QString& aKod, const QString& aMezo)
{
    return Eset(aKod, L("'Lassú'"), L("'Normál'"), L("'Gyors'"), L("'N/A'"), L("varchar(10)"), aMezo);
}

QString mrSQLCikkszam(const QString& aTipus, const QString& aCikk, const QString& aMezo)
{
    // The table aCikk points into depends on the type: cikk for 1, palettak for 2, karucikk for 3.
    // A pallet has no article number of its own and shows the number of its job bag.
    return Eset(aTipus, Al(L("cikkszam"), L("cikk"), aCikk), PalettaTaska(L("t.taskaszam"), aCikk),
                Al(L("cikkszam"), L("karucikk"), aCikk), L("null"), L("varchar(50)"), aMezo);
}

QString mrSQLPartner(const QString& aTipus, const QString& aCikk, const QString& aMezo)
{
    // A semi-finished pallet finds its partner through the job bag, a finished article directly.
    // Raw material has none and shows "N/A", while a missing partner row gives null.
    return Eset(aTipus, L("'N/A'"), PalettaTaska(L("pa.company"), aCikk, L(" join partner pa on pa.code=t.partner")),
                L("(select pa.company from karucikk k join partner pa on pa.code=k.partner where k.kod=") + aCikk
                    + L(")"),
                L("'N/A'"), L("varchar(150)"), aMezo);
}

QString mrSQLCikkNev(const QString& aTipus, const QString& aCikk, const QString& aMezo)
{
    return Eset(aTipus, Al(L("nev"), L("cikk"), aCikk), PalettaTaska(L("t.taskaszam||'/'||t.cim"), aCikk),
                Al(L("nev"), L("karucikk"), aCikk), L("'N/A'"), L("varchar(100)"), aMezo);
}

QString mrSQLMennyiseg(const QString& aTipus, const QString& aCsomag, const QString& aMezo)
{
    // This one takes the package code, not the article code. A pallet's quantity is computed from
    // its layout: with alap 8, sor 5, csomag 3, koteg 100 and darab 20 it is (8*5+3)*100+20 =
    // 4320. No cast is applied, so the column keeps its numeric type.
    return Eset(aTipus, Al(L("mennyiseg"), L("cikk_csomag"), aCsomag),
                Al(L("(alap*sor+csomag)*koteg+darab"), L("palettak"), aCsomag),
                Al(L("mennyiseg"), L("karucsomag"), aCsomag), L("0"), QString(), aMezo);
}

QString mrSQLTomeg(const QString& aTipus, const QString& aCikk, const QString& aMezo)
{
    // The pallet weight is multiplied by 1000 to match the unit of the other two branches. A
    // missing weight or an unknown type shows 0 because of the last argument.
    return Eset(aTipus, Al(L("suly"), L("cikk"), aCikk), Al(L("suly*1000"), L("palettak"), aCikk),
                Al(L("tomeg"), L("karucikk"), aCikk), L("null"), QString(), aMezo, L("0"));
}

QString mrSQLMeret(const QString& aTipus, const QString& aCikk, const QString& aMezo, const QString& aAlap)
{
    const QString alap = Idezett(aAlap);
    // aAlap serves twice: as the size of every semi-finished pallet, and as the fallback wherever
    // the case gives null, such as an article lacking one of its sizes or an unknown type.
    return Eset(aTipus, Al(MeretSzoveg(L("x"), L("y")), L("cikk"), aCikk), alap,
                Al(MeretSzoveg(L("meret_x"), L("meret_y")), L("karucikk"), aCikk), L("null"), L("varchar(20)"), aMezo,
                alap);
}

QString mrSQLSzalirany(const QString& aTipus, const QString& aCikk, const QString& aMezo, const QString& aAlap)
{
    const QString alap = Idezett(aAlap);
    // The default applies to pallets and finished goods only. There is no fallback as in
    // mrSQLMeret, so a raw material without a value stays null.
    return Eset(aTipus, Al(L("szalirany"), L("cikk"), aCikk), alap, alap, L("null"), L("varchar(1)"), aMezo);
}

QString mrSQLMennyisegiEgyseg(const QString& aTipus, const QString& aCikk, const QString& aMezo)
{
    // For a pallet the unit comes from its job bag; an unknown type shows "-".
    return Eset(aTipus, Al(L("me"), L("cikk"), aCikk), PalettaTaska(L("t.me"), aCikk),
                Al(L("meegyseg"), L("karucikk"), aCikk), L("'-'"), L("varchar(10)"), aMezo);
}

QString mrSQLRakhelyHiba(const QString& aAlias, const QString& aMezo, const QString& aTipus, const QString& aCsomag)
{
    // A dedicated element or a category of 0 means none, as a null does.
    static const char* const feltetelek[][2] = {
        {"not x_rh.aktiv", "Tiltott rakhely"},
        {"x_rh.cikktipus<>x_c.cikktipus", "Cikktípus"},
        {"nullif(x_rh.mrcikk,0)<>x_c.kod", "Cikk"},
        {"x_rh.forgasisebesseg<>x_c.forgasisebesseg", "Forgási sebesség"},
        {"nullif(x_rh.kategoria,0)<>x_c.kategoria", "Kategória"},
        {"x_rh.napiforgo<>x_c.napiforgo", "Napi forgó"},
        {"x_rh.bontott<>x_c.bontott", "Bontott"},
    };
    // Each condition becomes a case that yields its label or an empty string. A comparison with
    // null is not true and takes the else branch, so the concatenation never turns null. A package
    // whose category and opened flag both differ gives "Kategória, Bontott, ", with the trailing
    // separator.
    QStringList cimkek;
    for (const auto& f : feltetelek)
        cimkek << L("(case when ") + QString::fromUtf8(f[0]) + L(" then '") + QString::fromUtf8(f[1])
                      + L(", ' else '' end)");
    // Builds a whole join clause, to be appended after the from part of the caller's query. Being
    // an outer join, it leaves aMezo null for a package that is not stored and empty for one
    // stored without a mismatch. Both type and package code are matched, since the code alone is
    // unique only within a type.
    return L("\nleft outer join (select x_rc.csomagkod, x_c.cikktipus,\n  ") + cimkek.join(L("||")) + L(" as ") + aMezo
           + L("\n from mrrakhelycikk x_rc join mrrakhely x_rh on x_rh.kod=x_rc.mrrakhely"
               " join mrcikk x_c on x_c.kod=x_rc.mrcikk) ")
           + aAlias + L(" on (") + aAlias + L(".cikktipus=") + aTipus + L(") and (") + aAlias + L(".csomagkod=")
           + aCsomag + L(")");
}

// --- Elements -------------------------------------------------------------------------

int mrCikkToMRCIKK(int aTipus, const QString& aCikkszam, int aRakodasiMod, int aRaktar, bool aNeKerdezzen)
{
    // Finds the article by its number, then its mrcikk row, and inserts that row if it is missing.
    // An unknown article raises, while 0 means an unknown type, a lookup without registration, or
    // a cancelled question. Callers must therefore test for 0 as well as handle the exception.
    NaplozFmt(L("mrCikkToMRCIKK(%d,%s)"), {aTipus, aCikkszam});
    const QString szam = aCikkszam.trimmed();
    int cikk = 0;
    switch (aTipus) {
    case etAlapanyag:
        cikk = EgeszErtek(L("select kod from cikk where (lower(cikkszam)=lower(:szam)) order by kod limit 1"),
                          {{"szam", szam}});
        break;
    case etFelkeszTermek:
        // For semi-finished goods the number is the pallet code itself. Text that is not a number
        // converts to 0 and ends in the exception below.
        cikk = szam.toInt();
        break;
    case etKeszaru:
        // A finished article can be found by either of its two numbers; when several match, the
        // lowest code wins.
        cikk = EgeszErtek(L("select kod from karucikk where (lower(cikkszam)=lower(:szam))"
                            " or (lower(cikkszam2)=lower(:szam)) order by kod limit 1"),
                          {{"szam", szam}});
        break;
    default:
        return 0;
    }
    if (cikk == 0)
        throw Exception(L("A megadott cikkszámon (") + szam + L(") nem található cikk!"));

    {
        auto q = Nyit(L("select kod, coalesce(raktar, 0) from mrcikk where (cikktipus=:tipus) and (cikk=:cikk)"),
                      {{"tipus", aTipus}, {"cikk", cikk}});
        if (!q->Eof()) {
            const int elem = q->Fields()[0]->AsInteger();
            // Only a semi-finished element follows the store it is asked for; other types keep the
            // store they were registered with. This write also happens in lookup mode, so a pure
            // search has to pass store 0.
            if (aTipus == etFelkeszTermek && aRaktar > 0 && q->Fields()[1]->AsInteger() != aRaktar)
                Vegrehajt(L("update mrcikk set raktar=:raktar where kod=:kod"), {{"raktar", aRaktar}, {"kod", elem}});
            Naploz(L("mrCikkToMRCIKK.end"));
            return elem;
        }
    }
    // An unknown stacking mode marks a lookup: an element that is not registered yet is reported
    // as 0 and nothing is inserted.
    if (aRakodasiMod == rmIsmeretlen)
        return 0;
    QString csomagnev = L("Paletta");
    // With aNeKerdezzen the short-circuit skips the dialog and the packaging name stays "Paletta".
    if (!aNeKerdezzen
        && !frmGetValue::GetStringValue(L("Ez a cikk még nem szerepel a magasraktárban"), L("Csomagolási egység:"),
                                        csomagnev, 50, false, false)) {
        Naploz(L("mrCikkToMRCIKK: User cancelled"));
        return 0;
    }
    // Another workstation may register the same article at the same time:
    // the unique (cikktipus, cikk) keeps one row, which both then use.
    int elem = EgeszErtek(L("insert into mrcikk (cikktipus, cikk, csomagnev, rakodasimod, raktar)"
                            " values (:tipus, :cikk, :nev, :mod, :raktar)"
                            " on conflict (cikktipus, cikk) do nothing returning kod"),
                          {{"tipus", aTipus},
                           {"cikk", cikk},
                           {"nev", csomagnev.left(50)},
                           {"mod", aRakodasiMod},
                           {"raktar", aRaktar > 0 ? QVariant(aRaktar) : QVariant()}});
    // A conflicting insert returns no row, which arrives here as 0; the row that won is then read
    // back, so both workstations end up with the same code.
    if (elem == 0)
        elem = EgeszErtek(L("select kod from mrcikk where (cikktipus=:tipus) and (cikk=:cikk)"),
                          {{"tipus", aTipus}, {"cikk", cikk}});
    else
        NaplozFmt(L("mrCikkToMRCIKK(%d,%s)- új mrcikk: %d"), {aTipus, aCikkszam, elem});
    Naploz(L("mrCikkToMRCIKK.end"));
    return elem;
}

int mrCsomagElemKod(int aTipus, int aCsomagKod)
{
    // Leads from a package to its registered element. A semi-finished pallet is package and
    // article in one, so its code is used directly; the other two go through the article stored on
    // the package. An unregistered article gives 0.
    switch (aTipus) {
    case etAlapanyag:
        return EgeszErtek(L("select c.kod from cikk_csomag cs join mrcikk c on (c.cikktipus=1) and (c.cikk=cs.cikk_kod)"
                            " where cs.kod=:kod"),
                          {{"kod", aCsomagKod}});
    case etFelkeszTermek:
        return EgeszErtek(L("select kod from mrcikk where (cikktipus=2) and (cikk=:kod)"), {{"kod", aCsomagKod}});
    case etKeszaru:
        return EgeszErtek(L("select c.kod from karucsomag k join mrcikk c on (c.cikktipus=3) and (c.cikk=k.cikk)"
                            " where k.kod=:kod"),
                          {{"kod", aCsomagKod}});
    default:
        return 0;
    }
}

int mrCikkBonthato(int aTipus, int aCikk)
{
    // Three answers in one number: 0 when the element is not registered or the property is not
    // set, 1 for no, 2 for yes. A test for non-zero would take a "no" for a "yes".
    auto q = Nyit(L("select bonthato from mrcikk where (cikktipus=:tipus) and (cikk=:cikk)"),
                  {{"tipus", aTipus}, {"cikk", aCikk}});
    if (q->Eof() || q->Fields()[0]->IsNull())
        return 0;
    return q->Fields()[0]->AsBoolean() ? 2 : 1;
}

// --- The lists --------------------------------------------------------------------------

QString LezarasiIndok(const QString& aIndok)
{
    // Trimming comes first, so leading blanks do not use up any of the 50 characters kept.
    return aIndok.trimmed().left(50);
}

bool mrCsomagBetarolasiListanVan(int aTipus, int aCsomagKod)
{
    // True for exactly one open plan; none or several give false.
    return NyitottTervekSzama(aTipus, aCsomagKod, true) == 1;
}

namespace {

// On these installations a raw-material package of a manual store is taken
// off the retrieval list by the retrieval test and its contents rows go.
bool KeziKitarolas(int aTipus, int aCsomagKod)
{
    // The store type is queried last, so the database is asked only for raw material on the
    // installations concerned.
    return aTipus == etAlapanyag && TNyomdaProfil::Aktualis().Csalad5012()
           && CsomagRaktarTipusa(aCsomagKod) == KeziRaktar;
}

// That removal in aTr, which it commits; a failure is logged and rolls aTr
// back.
void KeziKitarolasIras(TPgTransaction& aTr, int aTipus, int aCsomagKod)
{
    // A package without an open plan does not stop the deletion, because
    // mrCsomagKitarolasiListabolTorol logs that case and returns false instead of raising. The
    // commit covers both the closed plan and the removed contents rows.
    try {
        mrCsomagKitarolasiListabolTorol(aTipus, aCsomagKod, L("Kézi kitárolás"));
        Vegrehajt(L("delete from mrrakhelycikk where (csomagtipus=1) and (csomagkod=:kod)"), {{"kod", aCsomagKod}});
        aTr.Commit();
    } catch (const std::exception& e) {
        NaplozHiba(L("mrCsomagKitarolasiListanVan: ") + HibaSzovege(e));
        Visszagorgetes(&aTr);
    }
}

}  // namespace

// Despite reading like a plain question, this can write: for a package that KeziKitarolas accepts
// it closes the retrieval plan, removes the contents rows and answers false, whether or not that
// succeeded. For other packages it only counts.
bool mrCsomagKitarolasiListanVan(TPgTransaction& aTr, int aTipus, int aCsomagKod)
{
    if (KeziKitarolas(aTipus, aCsomagKod)) {
        // Nested in the caller's: a failure undoes this alone.
        TPgTransaction tr(aTr, TPgNesting::Savepoint);
        KeziKitarolasIras(tr, aTipus, aCsomagKod);
        return false;
    }
    return NyitottTervekSzama(aTipus, aCsomagKod, false) == 1;
}

// The same test for callers without a transaction; the removal then runs and commits in one of its
// own.
bool mrCsomagKitarolasiListanVan(int aTipus, int aCsomagKod)
{
    if (KeziKitarolas(aTipus, aCsomagKod)) {
        TPgTransaction tr(GlobalPgConnection);
        KeziKitarolasIras(tr, aTipus, aCsomagKod);
        return false;
    }
    return NyitottTervekSzama(aTipus, aCsomagKod, false) == 1;
}

bool mrCsomagRakhelye(int aTipus, int aCsomagKod, int& aRaktar, int& aRakhely, int& aTartalom)
{
    // Sets all three outputs in every case, to 0 when the package is not stored. aTartalom
    // receives the code of the contents row, not of the element. If there were several rows, the
    // one with the lowest code counts.
    auto q = Nyit(L("select rc.kod, rc.mrrakhely, rh.mrraktar from mrrakhelycikk rc"
                    " join mrrakhely rh on rh.kod=rc.mrrakhely"
                    " where (rc.csomagtipus=:tipus) and (rc.csomagkod=:kod) order by rc.kod limit 1"),
                  {{"tipus", aTipus}, {"kod", aCsomagKod}});
    aTartalom = q->Eof() ? 0 : q->Fields()[0]->AsInteger();
    aRakhely = q->Eof() ? 0 : q->Fields()[1]->AsInteger();
    aRaktar = q->Eof() ? 0 : q->Fields()[2]->AsInteger();
    return !q->Eof();
}

bool mrCsomagBetarolasiRaktara(int aTipus, int aCsomagKod, int& aRaktar)
{
    // Closed plans count too: an open plan is preferred, and without one the newest closed plan
    // tells the store. A plan without a store gives 0 and therefore false.
    aRaktar = EgeszErtek(L("select coalesce(t.mrraktar, 0) from mrmozgasterv t join mrcikk c on c.kod=t.mrcikk"
                           " where (t.betarolas) and (c.cikktipus=:tipus) and (t.csomagkod=:kod)"
                           " order by t.aktiv desc, t.betarolas desc, t.kod desc limit 1"),
                         {{"tipus", aTipus}, {"kod", aCsomagKod}});
    return aRaktar > 0;
}

bool mrCsomagKitarolasiListahozAd(TPgTransaction& aTr, int aTipus, int aCsomagKod, bool aSurgos, TDateTime aDatum,
                                  int aAttarolRaktarba, bool aCsendes, int& aTervKod)
{
    // Puts a stored package on the retrieval list and gives back the plan's code. A package
    // already listed is a success with the existing plan. For one that is not stored, aCsendes
    // returns false quietly; otherwise raw material in a manual store is marked as taken out,
    // which returns true with aTervKod 0, and the rest is an error. Errors are logged, shown to
    // the user and returned as false, so callers need no handler for them.
    NaplozFmt(L("mrCsomagKitarolasiListahozAd: %s, %d, %s, %s"),
              {mrElemTipusNeve(aTipus), aCsomagKod, FormatDateTime(L("yyyymmdd:hhnnss"), aDatum),
               aSurgos ? L("! SOS !") : QString()});
    aTervKod = 0;
    // The writes are nested in the caller's transaction: a refusal undoes
    // them alone and the caller goes on; the caller commits.
    std::unique_ptr<TPgTransaction> tr;
    try {
        if (aTipus < 1)
            throw Exception(L("Hibás függványhívás: mrCsomagKitarolasiListahozAd"));
        int raktar = 0, rakhely = 0, tartalom = 0;
        if (mrCsomagRakhelye(aTipus, aCsomagKod, raktar, rakhely, tartalom)) {
            aTervKod = NyitottTerv(aTipus, aCsomagKod, false);
            // Tested before the savepoint is opened, since nothing has to be written in this case.
            if (aTervKod > 0) {
                Naploz(L("A felvenni kívánt csomag már szerepel a kitárolási listán!"));
                return true;
            }
            tr = std::make_unique<TPgTransaction>(aTr, TPgNesting::Savepoint);
            // The contents row is joined to the putaway plan that brought the package in, because
            // number, article, sizes and pallet data of the new plan are copied from there.
            // Location, height and weight come from the contents row itself.
            auto rc = Nyit(L("select rc.mrcikk, rc.mrrakhely, rc.csomagkod, rc.magassag, rc.tomeg, rc.mrtervkod,"
                             " t.mrraktar, t.rakhelynev, t.csomagszam, t.cikkszam, t.raklap, t.oszlopok,"
                             " t.meret_x, t.meret_y"
                             " from mrrakhelycikk rc left outer join mrmozgasterv t on t.kod=rc.mrtervkod"
                             " where (rc.csomagtipus=:tipus) and (rc.csomagkod=:kod) order by rc.kod limit 1"),
                           {{"tipus", aTipus}, {"kod", aCsomagKod}});
            if (rc->Eof())
                throw Exception(L("A kitárolandó elem nem található a raktárnyilvántartásban!"));
            // The outer join keeps the contents row when it has no plan, so this case can be told
            // apart from a package without contents and gets its own message.
            if (rc->FieldByName(L("mrtervkod"))->IsNull())
                throw Exception(L("A kitárolandó elem betárolási előzménye nem található!"));
            Naploz(L("Csomag raktárkód: ") + rc->FieldByName(L("mrraktar"))->AsString());
            // A plan another workstation opened meanwhile is the one the
            // package is listed with (one open plan per element and package).
            aTervKod = EgeszErtek(
                L("insert into mrmozgasterv (aktiv, betarolas, mrraktar, mrcikk, mrrakhely, csomagkod, magassag, tomeg,"
                  " rakhelynev, csomagszam, cikkszam, raklap, oszlopok, meret_x, meret_y, sos_mozgas, mozgasi_datum,"
                  " x_ins_user, attarol_raktarba)"
                  " values (true, false, :raktar, :mrcikk, :rakhely, :csomag, :magassag, :tomeg, :rakhelynev,"
                  " :csomagszam, :cikkszam, :raklap, :oszlopok, :x, :y, :sos, :datum, :user, :cel)"
                  " on conflict (mrcikk, csomagkod, betarolas) where aktiv do nothing returning kod"),
                {{"raktar", rc->FieldByName(L("mrraktar"))->AsVariant()},
                 {"mrcikk", rc->FieldByName(L("mrcikk"))->AsVariant()},
                 {"rakhely", rc->FieldByName(L("mrrakhely"))->AsVariant()},
                 {"csomag", aCsomagKod},
                 {"magassag", rc->FieldByName(L("magassag"))->AsVariant()},
                 {"tomeg", rc->FieldByName(L("tomeg"))->AsVariant()},
                 {"rakhelynev", rc->FieldByName(L("rakhelynev"))->AsVariant()},
                 {"csomagszam", rc->FieldByName(L("csomagszam"))->AsVariant()},
                 {"cikkszam", rc->FieldByName(L("cikkszam"))->AsVariant()},
                 {"raklap", rc->FieldByName(L("raklap"))->AsVariant()},
                 {"oszlopok", rc->FieldByName(L("oszlopok"))->AsVariant()},
                 {"x", rc->FieldByName(L("meret_x"))->AsVariant()},
                 {"y", rc->FieldByName(L("meret_y"))->AsVariant()},
                 {"sos", aSurgos},
                 {"datum", DateTimeToQDateTime(aDatum)},
                 {"user", AktUser()},
                 {"cel", aAttarolRaktarba}});
            // The insert met an open plan and returned nothing, so the code of that plan is
            // fetched. The call still counts as a success, but the urgency, date and target store
            // passed here are not written to that plan.
            if (aTervKod == 0) {
                aTervKod = NyitottTerv(aTipus, aCsomagKod, false);
                Naploz(L("A felvenni kívánt csomag már szerepel a kitárolási listán!"));
            }
            tr->Commit();
            return true;
        }
        // Past this point the package has no contents row; the quiet mode leaves before anything
        // is written or shown.
        if (aCsendes)
            return false;
        if (aTipus == etAlapanyag && CsomagRaktarTipusa(aCsomagKod) == KeziRaktar) {
            tr = std::make_unique<TPgTransaction>(aTr, TPgNesting::Savepoint);
            // With aCsakHelykod false this is a real package movement to store 0, not just a
            // change of the text.
            CsomagHelykod(aCsomagKod, L("<Kitárolva>"), false, false);
            tr->Commit();
            return true;
        }
        throw Exception(L("A keresett csomag nincs a raktárban!"));
    } catch (const std::exception& e) {
        const QString uzenet = HibaSzovege(e);
        NaplozHiba(L("  ") + uzenet);
        // The nested writes are dropped before the message box opens, so they do not stay pending
        // while it waits for the user. The plan code is cleared as well, because a plan inserted
        // above no longer exists.
        tr.reset();
        aTervKod = 0;
        frmTervixMsgDialog::TervixShowMessage(uzenet);
        return false;
    }
}

bool mrCsomagBetarolasiListabolTorol(TPgTransaction& aTr, int aTipus, int aCsomagKod, const QString& aIndok)
{
    // Closes the open putaway plan and updates the location data on the package. A missing plan is
    // raised to the caller before the savepoint exists; a failure after that is undone, logged and
    // returned as false. Callers have to be ready for both.
    NaplozFmt(L("mrCsomagBetarolasiListabolTorol(%s, %d, %s)"),
              {mrElemTipusNeve(aTipus), aCsomagKod, QuotedStr(aIndok)});
    const int terv = NyitottTerv(aTipus, aCsomagKod, true);
    if (terv == 0)
        throw Exception(L("A megadott elemtípus és csomagkód alapján nem található betárolási terv!"));
    // Nested in the caller's: a failure undoes this alone.
    TPgTransaction tr(aTr, TPgNesting::Savepoint);
    try {
        // Zero changed rows means the plan was closed elsewhere after it was looked up; raising
        // here keeps the package's location data untouched.
        if (TervLezarasa(terv, aIndok) != 1)
            throw Exception(L("A megadott elemtípus és csomagkód alapján nem található betárolási terv!"));
        switch (aTipus) {
        case etAlapanyag: {
            const int raktar =
                EgeszErtek(L("select coalesce(mrraktar, 0) from mrmozgasterv where kod=:kod"), {{"kod", terv}});
            CsomagHelykod(aCsomagKod, L("<Betárolás ide: ") + RaktarNeve(raktar) + L(">"), true, true);
            break;
        }
        // The two tables mark "no store" differently: NULL in palettak, 0 in karucsomag.
        case etFelkeszTermek:
            Vegrehajt(L("update palettak set mrraktar=NULL, mrrakhelynev=NULL where kod=:kod"), {{"kod", aCsomagKod}});
            break;
        case etKeszaru:
            Vegrehajt(L("update karucsomag set mrraktar=0, mrrakhelynev=NULL where kod=:kod"), {{"kod", aCsomagKod}});
            break;
        default:
            break;
        }
        tr.Commit();
        Naploz(L("mrCsomagBetarolasiListabolTorol.Done"));
        return true;
    } catch (const std::exception& e) {
        NaplozHiba(L("  ") + HibaSzovege(e));
        Visszagorgetes(&tr);
        return false;
    }
}

bool mrCsomagBetarolasiListabolTorol(int aTipus, int aCsomagKod, const QString& aIndok)
{
    // When the inner call returns false its savepoint is already undone, so the commit writes
    // nothing. When it raises, the commit is not reached.
    TPgTransaction tr(GlobalPgConnection);
    const bool ok = mrCsomagBetarolasiListabolTorol(tr, aTipus, aCsomagKod, aIndok);
    tr.Commit();
    return ok;
}

bool mrCsomagKitarolasiListabolTorol(int aTipus, int aCsomagKod, const QString& aIndok)
{
    // Closes the retrieval plan only and leaves contents and location data alone. As a single
    // update it opens no transaction, so inside a caller's transaction it takes part in that one.
    // Unlike the putaway counterpart it reports a missing plan by false, not by an exception.
    NaplozFmt(L("mrCsomagKitarolasiListabolTorol(%s, %d, %s)"),
              {mrElemTipusNeve(aTipus), aCsomagKod, QuotedStr(aIndok)});
    try {
        const int terv = NyitottTerv(aTipus, aCsomagKod, false);
        if (terv == 0)
            throw Exception(L("A megadott elemtípus és csomagkód alapján nem található kitárolási terv!"));
        return TervLezarasa(terv, aIndok) > 0;
    } catch (const std::exception& e) {
        NaplozHiba(L("  ") + HibaSzovege(e));
        return false;
    }
}

bool mrBetarolasiTervLezarasa(int aTipus, int aCsomagKod, const QString& aIndok)
{
    // Closes the putaway plan without touching the package's store or location text, which
    // mrCsomagBetarolasiListabolTorol would change. Having no open plan is not logged as an error.
    try {
        const int terv = NyitottTerv(aTipus, aCsomagKod, true);
        return terv > 0 && TervLezarasa(terv, aIndok) > 0;
    } catch (const std::exception& e) {
        NaplozHiba(L("mrCsomagBetarolasiListabolTorol: ") + HibaSzovege(e));
        return false;
    }
}

bool mrCsomagBetarolasiListanAthelyez(int aTervKod, int& aCelRaktar)
{
    // Moves a putaway plan to another store and rewrites the location text of its package.
    // aCelRaktar works in both directions: a positive value is the target, while 0 or a negative
    // one asks MagasRaktarValasztas, whose choice is handed back to the caller. False covers an
    // unknown plan, a declined choice, an unchanged store and a failed write.
    NaplozFmt(L("mrCsomagBetarolasiListanAthelyez(aTervKod: %d)"), {aTervKod});
    if (aCelRaktar < 0)
        aCelRaktar = 0;
    int raktar = 0, csomag = 0, tipus = 0;
    {
        // The outer join and the coalesce let a plan without an element through with type 0, for
        // which BetarolasiHelyIras writes no text. The enclosing block releases the query before
        // the store is chosen.
        auto q = Nyit(L("select coalesce(t.mrraktar, 0), coalesce(t.csomagkod, 0), coalesce(c.cikktipus, 0)"
                        " from mrmozgasterv t left join mrcikk c on c.kod=t.mrcikk where t.kod=:kod"),
                      {{"kod", aTervKod}});
        if (q->Eof())
            return false;
        raktar = q->Fields()[0]->AsInteger();
        csomag = q->Fields()[1]->AsInteger();
        tipus = q->Fields()[2]->AsInteger();
    }
    if (aCelRaktar == 0 && (!MagasRaktarValasztas || !MagasRaktarValasztas(aCelRaktar)))
        return false;
    // The store the plan already has is not a move, so no transaction is opened.
    if (aCelRaktar <= 0 || aCelRaktar == raktar)
        return false;
    TPgTransaction tr(GlobalPgConnection);
    try {
        // The plan and the package's location text change in one transaction; otherwise the text
        // could name a store the plan no longer points to.
        Vegrehajt(L("update mrmozgasterv set mrraktar=:raktar where kod=:kod"),
                  {{"raktar", aCelRaktar}, {"kod", aTervKod}});
        const QString nev = RaktarNeve(aCelRaktar);
        NaplozFmt(L(" új célraktár: %s (%d)"), {nev, aCelRaktar});
        BetarolasiHelyIras(tipus, csomag, nev);
        tr.Commit();
        Naploz(L("mrCsomagBetarolasiListanAthelyez.Done"));
        return true;
    } catch (const std::exception& e) {
        NaplozHiba(L(" ") + HibaSzovege(e));
        Visszagorgetes(&tr);
        return false;
    }
}

}  // namespace MagasRaktarDatamodule
