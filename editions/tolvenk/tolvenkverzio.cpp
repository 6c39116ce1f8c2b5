/*
 * Copies quote versions, works out their prices and takes them through approval, release and
 * deletion. A copy first raises the quote's version counter, then inserts the version row and its
 * child rows, with old and new part keys paired by position. The functions from Felaras to EuroAr
 * are plain arithmetic without database access; Osszegek feeds the first of them from stored rows,
 * and JovahagyasTr stores the unit price at approval. Each change of allapot is written with its
 * autolog row in one transaction, so both are kept or neither is.
 */
#include "editions/tolvenk/tolvenkverzio.h"

#include "framework/tervixjogok.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "platform/core/exceptions.h"
#include "platform/db/pgarray.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"

#include <QRegularExpression>
#include <QStringList>

#include <cmath>
#include <vector>

namespace TolvenkVerzio {

// The version row copied: every column, then the copy's own settings and
// the commissions and margins of the target quote's partner ($1 the
// version, $2 the quote, $3 the version number, $4 the user, $5-$7 the
// default margins). Returns the new kod.
const char* const MunkaMasolasSql =
    "insert into munka select r.* from munka m left join ajanlat a on a.szam=$2"
    " left join partner p on p.code=a.partner cross join lateral jsonb_populate_record(m, jsonb_build_object("
    " 'kod', nextval('munka_kod_seq'), 'ajanlat', $2::integer, 'verzio', $3::integer,"
    " 'kitotal', 0, 'egyseg', 'Ft/pld', 'dev', 'Ft', 'kime', 'pld', 'megrendelt', false, 'ok', false,"
    " 'bemondva', false, 'lezart', false, 'kamuar', false, 'kelt', localtimestamp, 'userkod', $4::integer,"
    " 'hibridtipus', 0, 'allapot', 0, 'taska', -1,"
    " 'jut1', coalesce(p.jut1, 0), 'jut3', coalesce(p.jut3, 0), 'jut2', 0, 'jut4', 0, 'jut5', 0,"
    " 'fedezet', case when p.lfed then p.fed else $5 end,"
    " 'afedezet', case when p.lfed then p.fedanyag else $6 end,"
    " 'fedalv', case when p.lfed then p.fedalv else $7 end,"
    " 'egyeb', 2)) r where m.kod=$1 returning kod";

namespace {

// Accepts only the characters 0 to 9, so a sign, a decimal point, digits of other scripts and the
// empty string all fail.
bool Szamjegyek(const QString& S)
{
    if (S.isEmpty())
        return false;
    for (QChar c : S)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

// "1000" or "1 000 000": the digits, else an empty string.
QString Csoportositott(const QString& Tetel)
{
    // Ordinary, no-break and narrow no-break spaces part the groups, and a run of them counts as
    // one. The first group may have one to three digits, the others exactly three: "1 000 000"
    // gives "1000000", while "10 00" and "1000 000" give an empty string. The caller trims first,
    // because a space at either end would make an empty group and fail.
    const QStringList csoportok = Tetel.split(QRegularExpression(QStringLiteral("[ \\x{00A0}\\x{202F}]+")));
    if (csoportok.size() == 1)
        return Szamjegyek(Tetel) ? Tetel : QString();
    if (csoportok.front().size() > 3 || !Szamjegyek(csoportok.front()))
        return QString();
    for (qsizetype i = 1; i < csoportok.size(); ++i)
        if (csoportok[i].size() != 3 || !Szamjegyek(csoportok[i]))
            return QString();
    return csoportok.join(QString());
}

// Splits one comma-joined string into whole numbers; a null or empty result gives an empty list.
QVariantList Sorok(TPgConnection* C, const QString& Sql, const QVariantList& P)
{
    QVariantList l;
    const QString s = C->QueryValue(Sql, P).toString();
    if (!s.isEmpty())
        for (const QString& k : s.split(QLatin1Char(',')))
            l << k.toInt();
    return l;
}

// Rows of Tabla whose Szulo column is one of Regi copied to the parent of
// the same place in Uj, in one statement: parent by parent in Regi's
// order, each parent's rows in the order of their key, each with a fresh key
// from Sorozat drawn in that order.
int GyerekMasolas(TPgConnection* C, const char* Tabla, const char* Szulo, const char* Kulcs, const char* Sorozat,
                  const std::vector<int>& Regi, const std::vector<int>& Uj)
{
    // Regi and Uj must be equally long, since unnest fills the shorter one with nulls. With Regi
    // {10, 11} and Uj {50, 51}, the rows of 10 go to 50 and those of 11 to 51.
    // jsonb_populate_record starts from the old row and replaces just the parent and the key, so
    // new table columns are copied without a change here. The offset 0 keeps the sorted subquery
    // apart, so that nextval is drawn in the sorted order.
    return C->ExecSQL(QStringLiteral("insert into %1 select r.* from (select t, m.uj from unnest($1::integer[],"
                                     " $2::integer[]) with ordinality m(regi, uj, i) join %1 t on t.%2=m.regi"
                                     " order by m.i, t.%3 offset 0) s cross join lateral jsonb_populate_record(s.t,"
                                     " jsonb_build_object('%2', s.uj, '%3', nextval('%4'))) r")
                          .arg(QLatin1String(Tabla), QLatin1String(Szulo),  // sql-from-code: the callers' table and column
                               QLatin1String(Kulcs), QLatin1String(Sorozat)),  // sql-from-code: the callers' key and sequence
                      {PgIntArray(Regi), PgIntArray(Uj)});
}

int GyerekMasolas(TPgConnection* C, const char* Tabla, const char* Szulo, const char* Kulcs, const char* Sorozat,
                  int Regi, int Uj)
{
    return GyerekMasolas(C, Tabla, Szulo, Kulcs, Sorozat, std::vector<int>{Regi}, std::vector<int>{Uj});
}

}  // namespace

QString EzresTagolt(qint64 Szam)
{
    QString s = QString::number(Szam < 0 ? -Szam : Szam);
    // Works from the right, so earlier inserts do not shift later positions: 1234567 becomes "1234
    // 567", then "1 234 567". The test i > 0 prevents a leading space, and the sign is added
    // afterwards so that it is not counted as a digit.
    for (qsizetype i = s.size() - 3; i > 0; i -= 3)
        s.insert(i, QLatin1Char(' '));
    return Szam < 0 ? QLatin1Char('-') + s : s;
}

// Reads quantities parted by commas or semicolons. An empty item or a 0 quietly ends the list,
// while text that is not a whole number empties it and sets Hiba. "500, 1 000; 0, 2000" gives 500
// and 1000; "500, abc" gives no quantities and an error.
TPldLista PldListaOlvas(const QString& Szoveg)
{
    TPldLista l;
    const QStringList tetelek = Szoveg.split(QRegularExpression(QStringLiteral("[,;]")));
    for (const QString& t : tetelek) {
        const QString tetel = t.trimmed();
        if (tetel.isEmpty())
            break;
        const QString szam = Csoportositott(tetel);
        bool ok = !szam.isEmpty();
        // toLongLong also clears ok when the number does not fit 64 bits, so an overlong run of
        // digits is reported as an error.
        const qint64 pld = ok ? szam.toLongLong(&ok) : 0;
        if (!ok) {
            l.Pldk.clear();
            l.Hiba = QString::fromUtf8("A mennyiség nem egész szám: ") + tetel;
            return l;
        }
        if (pld < 1)
            break;
        l.Pldk << pld;
    }
    return l;
}

namespace {

// The copy inside Tr: joined to a one-shot of its own, or in a savepoint of
// the caller's transaction.
TMasolasEredmeny Masolat(TPgTransaction& Tr, TPgNesting How, int Kod, int CelAjanlat, int UserKod,
                         const TAlapFedezet& Alap)
{
    TPgConnection* c = Tr.Connection();
    TMasolasEredmeny e;
    // The Commit at the end closes only this level; whoever owns Tr still has to commit it. An
    // exception thrown below leaves before that Commit.
    TPgTransaction tr(Tr, How);
    // Folds three cases into one text: 'nincs' for a missing version, otherwise 'true' or 'false',
    // with a null alter read as false.
    const QVariant alter = c->QueryValue(
        QStringLiteral("select coalesce((select coalesce(alter, false)::text from munka where kod=$1), 'nincs')"), {Kod});
    if (alter.toString() == QLatin1String("nincs"))
        throw Exception(QString::fromUtf8("A verzió nem található!"));
    if (alter.toString() == QLatin1String("true"))
        throw Exception(QString::fromUtf8("UV ár nem másolható!"));

    TervixNaplo::Naploz(QString::fromUtf8("Exportált ajánlat verzió kinyerése: ") + QString::number(CelAjanlat));
    // Checked before the counter is raised, so a wrong quote number gets a clear message.
    if (c->QueryValue(QStringLiteral("select count(*) from ajanlat where szam=$1"), {CelAjanlat}).toInt() != 1)
        throw Exception(QString::fromUtf8("Az ajánlat nem található: ") + QString::number(CelAjanlat));
    // Read and raised in one statement: a second session waits for the row.
    const QString verzio =
        c->QueryValue(QStringLiteral("update ajanlat set verzio=verzio+1 where szam=$1 returning verzio-1"), {CelAjanlat})
            .toString();
    // The returned verzio-1 is the value from before the update: with 4 in the quote, the copy
    // becomes version 4 and the quote holds 5 for the next one.
    e.Verzio = verzio.toInt();
    TervixNaplo::Naploz(QString::fromUtf8("Utolsó verzió: ") + verzio);

    e.UjKod = c->QueryValue(QString::fromLatin1(MunkaMasolasSql),
                            {Kod, CelAjanlat, e.Verzio, UserKod, Alap.Fedmuv, Alap.Fedanyag, Alap.Fedalv}).toInt();
    // Counts the rows written so far: the quote's counter and the new version.
    e.Irasok = 2;
    TervixNaplo::Naploz(QString::fromUtf8("Új munka kód: ") + QString::number(e.UjKod));
    // True when the source is more than 90 days old; exactly 90 days, or no date at all, gives
    // false.
    e.RegiKelt = c->QueryValue(QStringLiteral("select coalesce(kelt::date < current_date - 90, false) from munka"
                                              " where kod=$1"),
                               {Kod}).toBool();
    e.VanMondat = c->QueryValue(QStringLiteral("select memo1 is not null from munka where kod=$1"), {Kod}).toBool();

    // The parent column differs by table: munkaktg keeps the version's key in kod and its own in
    // id, while munka_dobozok has its own key in kod.
    e.Irasok += GyerekMasolas(c, "munkaktg", "kod", "id", "munkaktg_id_seq", Kod, e.UjKod);
    e.Irasok += GyerekMasolas(c, "munka_dobozok", "munka", "kod", "munka_dobozok_kod_seq", Kod, e.UjKod);
    e.Irasok += GyerekMasolas(c, "bemunka", "munka", "id", "bemunka_id_seq", Kod, e.UjKod);

    // The parts with their new keys, drawn in the order of the old ones; then
    // the parts, their files, dies and cost rows by one statement a table.
    std::vector<int> regiek, ujak;
    // The new part keys are drawn once, before any insert, because several tables need the same
    // pairs. They come back as text such as "10:50,11:51", ordered by the old key.
    const QString parok = c->QueryValue(QStringLiteral("select coalesce(string_agg(kod || ':' || uj, ',' order by kod), '')"
                                                       " from (select kod, nextval('tag_kod_seq') as uj from (select kod"
                                                       " from tag where munka=$1 order by kod offset 0) s) p"),
                                        {Kod})
                              .toString();
    // A version without parts gives an empty string; skipping empty items keeps it from becoming a
    // pair of zeros.
    for (const QString& p : parok.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        regiek.push_back(p.section(QLatin1Char(':'), 0, 0).toInt());
        ujak.push_back(p.section(QLatin1Char(':'), 1, 1).toInt());
    }
    if (!regiek.empty()) {
        // In the insert below, m is the source version. With pld 1000, a fixed part with db 1000
        // becomes a per-copy part with db 1, while a fixed part with db 300 stays fixed at 300.
        // The comparison uses "is distinct from" so that a null db or pld still gives true or
        // false.
        const QVariant regi = PgIntArray(regiek), uj = PgIntArray(ujak);
        // A fixed-quantity part of the whole run becomes a per-copy part.
        e.Irasok += c->ExecSQL(
            QStringLiteral(
                "insert into tag select r.* from unnest($1::integer[], $2::integer[]) with ordinality p(regi, uj, i)"
                " join tag t on t.kod=p.regi join munka m on m.kod=t.munka"
                " cross join lateral jsonb_populate_record(t, jsonb_build_object("
                " 'kod', p.uj, 'munka', $3::integer, 'sablonbol', false,"
                " 'fixpld', t.fixpld and t.db is distinct from m.pld,"
                " 'db', case when t.fixpld and t.db = m.pld then 1 else t.db end)) r order by p.i"),
            {regi, uj, e.UjKod});
        // Counted on the source parts, so those just turned into per-copy parts are included.
        e.FixTagok += c->QueryValue(QStringLiteral("select count(*) from tag where kod = any($1) and fixpld"), {regi}).toInt();
        e.Irasok += c->ExecSQL(
            QStringLiteral("insert into fajlok select r.* from (select f, p.uj from unnest($1::integer[], $2::integer[])"
                           " with ordinality p(regi, uj, i) join fajlok f on f.kod=p.regi and f.tipus='TAG'"
                           " order by p.i, f.id offset 0) s cross join lateral jsonb_populate_record(s.f,"
                           " jsonb_build_object('id', nextval('fajlok_kod_seq'), 'kod', s.uj)) r"),
            {regi, uj});
        // Both tables take the same key pairs, so dies and cost rows land on the copy of their own
        // part.
        e.Irasok += GyerekMasolas(c, "tagstanc", "tag", "kod", "tagstanc_kod_seq", regiek, ujak);
        e.Irasok += GyerekMasolas(c, "tagktg", "kod", "id", "tagktg_id_seq", regiek, ujak);
    }
    // A base version exported to another quote is named after its quantity.
    if (c->QueryValue(QStringLiteral("select ajanlat is distinct from $2 from munka where kod=$1"), {Kod, CelAjanlat})
            .toBool()) {
        // Taken from the copy, with an empty quantity read as 0. Only a title that is exactly
        // 'Alap verzió' is replaced, so with pld 1500 it becomes "1 500 pld" and any other title
        // stays.
        const qint64 pld =
            c->QueryValue(QStringLiteral("select coalesce(pld, 0)::bigint from munka where kod=$1"), {e.UjKod}).toLongLong();
        e.Irasok += c->ExecSQL(QString::fromUtf8("update munka set cim=$2 where kod=$1 and cim='Alap verzió'"),
                               {e.UjKod, EzresTagolt(pld) + QStringLiteral(" pld")});
    }
    tr.Commit();
    TervixNaplo::Naploz(QStringLiteral(" - kész."));
    return e;
}

}  // namespace

// Opens a transaction of its own. Masolat only joins it, so the commit here is what makes the copy
// permanent.
TMasolasEredmeny VerzioMasolas(int Kod, int CelAjanlat, int UserKod, const TAlapFedezet& Alap)
{
    TPgTransaction tr(GlobalPgConnection);
    const TMasolasEredmeny e = Masolat(tr, TPgNesting::Join, Kod, CelAjanlat, UserKod, Alap);
    tr.Commit();
    return e;
}

TMasolasEredmeny VerzioMasolas(TPgTransaction& Tr, int Kod, int CelAjanlat, int UserKod, const TAlapFedezet& Alap)
{
    // The savepoint lets a failed copy be undone apart from the caller's earlier writes. The
    // caller still has to commit Tr.
    return Masolat(Tr, TPgNesting::Savepoint, Kod, CelAjanlat, UserKod, Alap);
}

// Makes a chain of copies: the first quantity is copied from Kod, each later one from the copy
// before it. With Kod 7 and the quantities 500 and 1000, the second is a copy of the 500 version,
// including what Utana changed in it. Each quantity has its own transaction, so copies already
// made remain when a later one fails.
QList<int> PldListaMasolas(int Kod, const QList<qint64>& Pldk, int UserKod, const TAlapFedezet& Alap,
                           const std::function<void(int UjKod)>& Utana)
{
    TPgConnection* c = GlobalPgConnection;
    QList<int> ujak;
    int forras = Kod;
    for (qint64 pld : Pldk) {
        int uj = -1;
        {
            TPgTransaction tr(c);
            // The target is the source's own quote, so the whole chain stays in one quote.
            const int ajanlat = c->QueryValue(QStringLiteral("select ajanlat from munka where kod=$1"), {forras}).toInt();
            uj = VerzioMasolas(tr, forras, ajanlat, UserKod, Alap).UjKod;
            c->ExecSQL(QStringLiteral("update munka set pld=$2, cim=$3 where kod=$1"), {uj, pld, QString::number(pld)});
            tr.Commit();
        }
        ujak << uj;
        // Called after the block has committed, so the callback finds a finished version and runs
        // outside that transaction.
        if (Utana)
            Utana(uj);
        forras = uj;
    }
    return ujak;
}

double Felaras(double Egyeb, double Osszeg)
{
    // Egyeb is a percentage on top: 2 on 1000 gives 1020.
    return (Egyeb + 100) / 100 * Osszeg;
}

// Jut1 and Jut3 are percentages of the final total, not of the base, hence the division by 100
// minus their sum, which must stay below 100. With J 900 and percentages of 4 and 6, the total is
// 900 + 900 * 10 / 90 = 1000, and 10 percent of that is the 100 added.
double JutalekosOsszeg(double J, double Jut1, double Jut2, double Jut3, double Jut4, double MaxJutalek)
{
    const double alap = Jut2 + J + Jut4;
    const double szazalek = Jut3 + Jut1;
    double t = alap + alap * (szazalek / (100 - szazalek));
    // The cap is measured from J, so the fixed amounts Jut2 and Jut4 count towards it as well. In
    // the example above a MaxJutalek of 50 brings 1000 down to 950; 0 means no cap.
    if (MaxJutalek > 0 && MaxJutalek + J < t)
        t = MaxJutalek + J;
    return t;
}

double Egysegar(double Osszeg, double Pld)
{
    // Rounded to two decimals, so 1000 for 3 copies gives 333.33; a quantity of 0 or less gives 0
    // instead of a division.
    return Pld > 0 ? std::round(Osszeg / Pld * 100) / 100 : 0;
}

double JovahagyottEgysegar(double T, double Pld)
{
    if (Pld <= 0)
        return 0;
    // e in hundredths (halves to even), d in tenths rounded up.
    const qint64 e = qint64(std::nearbyint(T / Pld * 100));
    // Adding 9 before the whole-number division rounds up: 1234 hundredths become 124 tenths. For
    // negative values the division already cuts towards zero, which is upwards.
    const qint64 d = e >= 0 ? (e + 9) / 10 : e / 10;
    // Rounding up may add at most 10000 over the whole run. A price of 12.34 rounds to 12.4; for
    // 1000 copies that adds 60 and stands, for 200000 copies it would add 12000, so 12.34 is
    // returned.
    if ((double(d) / 10 - double(e) / 100) * Pld > 10000)
        return double(e) / 100;
    return double(d) / 10;
}

bool KiarElfogadhato(double Ar, double Kiar)
{
    // Both limits are excluded: for 1000, the values 800 and 1500 fail and anything between
    // passes. With Ar 0 nothing passes.
    return Kiar > 0.8 * Ar && Kiar < 1.5 * Ar;
}

qint64 KiarElteres(double Ar, double Kiar)
{
    // Each amount is rounded first, so the result matches the difference of the whole numbers:
    // 100.4 against 99.6 gives 0.
    return qint64(std::round(Ar)) - qint64(std::round(Kiar));
}

TKiarSzin KiarSzin(double Ar, double Kiar)
{
    // Red is the exact opposite of KiarElfogadhato, except that an Ar of 0 is not marked red and
    // can only give yellow or no colour.
    if (Ar != 0 && (Kiar <= 0.8 * Ar || Kiar >= 1.5 * Ar))
        return TKiarSzin::Piros;
    return Kiar != Ar ? TKiarSzin::Sarga : TKiarSzin::Nincs;
}

QString SzazalekSorNev(int Szazalek)
{
    return QStringLiteral("Fa ") + QString::number(Szazalek) + QLatin1Char('%');
}

double SzazalekSorKiar(int Szazalek, double K)
{
    return std::round(Szazalek * K / 100);
}

namespace {

// x + 0.01 (x - 0.01 below 0) truncated to a whole number.
double Csonkit(double X)
{
    // The small shift rescues results that binary arithmetic leaves just under a whole number:
    // 12.999999 becomes 13, while 12.98 is still cut to 12.
    return std::trunc(X >= 0 ? X + 0.01 : X - 0.01);
}

}  // namespace

bool EuroAr(TEuroMod Mod, double Kekar, double Pld, double Arfolyam, TEuroAr& Ar)
{
    // Returns before Ar is touched, so the caller's values stay as they were.
    if (Arfolyam <= 0)
        return false;
    Ar.Dev = QStringLiteral("EUR");
    // For 400000 at a rate of 400 and 2000 copies, Ezer gives 500 per thousand with two decimals
    // and Darab gives 0.2 * 2.5 = 0.5 each with three. Ezer with up to 1000 copies and Darab with
    // a single copy fall through to the last branch, which converts the whole amount, 1000 here,
    // and clears the unit.
    if (Mod == TEuroMod::Ezer && Pld > 1000) {
        Ar.Kitotal = Csonkit((Kekar / Pld * 1000 / Arfolyam * 100)) / 100;
        Ar.Kime = QStringLiteral("1000Ex");
    } else if (Mod == TEuroMod::Darab && Pld > 1) {
        Ar.Kitotal = Csonkit((Kekar / Pld / Arfolyam * 1000)) / 1000;
        Ar.Kime = QStringLiteral("Ex");
    } else {
        Ar.Kitotal = Csonkit((Kekar / Arfolyam * 100)) / 100;
        Ar.Kime.clear();
    }
    return true;
}

// Fetches all inputs as one semicolon-joined row. The coalesce calls keep the positions fixed,
// because concat_ws leaves out nulls and would shift the later values.
TOsszegek Osszegek(int Kod)
{
    TPgConnection* c = GlobalPgConnection;
    const QStringList v =
        c->QueryValue(
             QStringLiteral("select concat_ws(';', coalesce(m.egyeb, 0), coalesce(m.jut1, 0), coalesce(m.jut2, 0),"
                            " coalesce(m.jut3, 0), coalesce(m.jut4, 0), coalesce(p.maxjutalek, 0),"
                            " (select coalesce(sum(ar), 0) from joar where munka=m.kod),"
                            " (select coalesce(sum(kiar), 0) from joar where munka=m.kod))"
                            " from munka m left join ajanlat a on a.szam=m.ajanlat left join partner p on p.code=a.partner"
                            " where m.kod=$1"),
             {Kod})
            .toString()
            .split(QLatin1Char(';'));
    TOsszegek o;
    // A missing version does not give eight values, and the result is returned as constructed.
    if (v.size() != 8)
        return o;
    auto d = [&](int i) { return v[i].toDouble(); };
    // Position 0 is the surcharge, 1 to 4 are jut1 to jut4, 5 is the cap, 6 the sum of ar and 7
    // the sum of kiar. T builds on J, so it follows the kiar amounts and not ar.
    o.K = Felaras(d(0), d(6));
    o.J = Felaras(d(0), d(7));
    o.T = JutalekosOsszeg(o.J, d(1), d(2), d(3), d(4), d(5));
    return o;
}

bool KekarIras(int Kod, double T)
{
    // An approved version and an unchanged value are both skipped, so false means that nothing was
    // written, not that the write failed.
    return GlobalPgConnection->ExecSQL(
               QStringLiteral("update munka set kekar=$2 where kod=$1 and not coalesce(ok, false)"
                              " and kekar is distinct from $2::float8"),
               {Kod, T}) > 0;
}

namespace {

void Naplo(TPgConnection* C, int Kod, int Allapot, int UserKod)
{
    // Runs on the connection of the caller's open transaction, so the log row goes away if that is
    // rolled back.
    C->ExecSQL(QStringLiteral("insert into autolog (userkod, tipus, kod, allapot) values ($1, -2, $2, $3)"),
               {UserKod, Kod, Allapot});
}

// Expects an open transaction and a caller that has already ruled out closed versions. The unit
// price fills kitotal only where it is empty or 0, so a price entered earlier survives the
// approval; without a quantity it is left alone.
void JovahagyasTr(TPgConnection* C, int Kod, int UserKod)
{
    const TOsszegek o = Osszegek(Kod);
    const double pld = C->QueryValue(QStringLiteral("select coalesce(pld, 0)::float8 from munka where kod=$1"), {Kod}).toDouble();
    C->ExecSQL(QStringLiteral("update munka set allapot=2, jova=localtimestamp, jovahagyta=$2, ok=true,"
                              " kitotal=case when coalesce(kitotal, 0)=0 and $4::float8 > 0 then $3 else kitotal end"
                              " where kod=$1"),
               {Kod, UserKod, JovahagyottEgysegar(o.T, pld), pld});
    Naplo(C, Kod, 2, UserKod);
}

}  // namespace

void AllapotIras(int Kod, int Allapot, int UserKod)
{
    TPgConnection* c = GlobalPgConnection;
    TPgTransaction tr(c);
    // An unknown key updates no row and throws before the log is written.
    if (c->ExecSQL(QStringLiteral("update munka set allapot=$2 where kod=$1"), {Kod, Allapot}) != 1)
        throw Exception(QString::fromUtf8("A verzió nem található!"));
    Naplo(c, Kod, Allapot, UserKod);
    tr.Commit();
}

void Jovahagyas(int Kod, int UserKod)
{
    TPgConnection* c = GlobalPgConnection;
    TPgTransaction tr(c);
    // The row lock keeps another session from closing the version between this test and the
    // approval.
    if (c->QueryValue(QStringLiteral("select coalesce(lezart, false) from munka where kod=$1 for update"), {Kod}).toBool())
        throw Exception(QString::fromUtf8("Lezárt verzió"));
    JovahagyasTr(c, Kod, UserKod);
    tr.Commit();
}

// Approves the open versions at allapot 1 in version order, in a single transaction: an error in
// one undoes them all. Returns how many there were, 0 if none.
int MindetJovahagy(int Ajanlat, int UserKod)
{
    TPgConnection* c = GlobalPgConnection;
    TPgTransaction tr(c);
    const QVariantList kodok = Sorok(c,
                                     QStringLiteral("select string_agg(kod::text, ',' order by verzio) from munka"
                                                    " where ajanlat=$1 and allapot=1 and not coalesce(lezart, false)"),
                                     {Ajanlat});
    for (const QVariant& k : kodok)
        JovahagyasTr(c, k.toInt(), UserKod);
    tr.Commit();
    return int(kodok.size());
}

void Feloldas(int Kod, int UserKod)
{
    // The right is checked before a transaction is opened.
    if (!TervixJogok::VanJogosultsag(-2))
        throw Exception(QString::fromUtf8("Nincs jogosultsága az ajánlat feloldásához!"));
    TPgConnection* c = GlobalPgConnection;
    TPgTransaction tr(c);
    // Setting kitotal to 0 lets the next approval work out the price again, and ok=false lets
    // KekarIras and VerzioTorles act on the version again.
    c->ExecSQL(QStringLiteral("update munka set ok=false, kitotal=0, lezart=false, allapot=5 where kod=$1"), {Kod});
    Naplo(c, Kod, 5, UserKod);
    tr.Commit();
}

void BemondasNelkul(int Kod, int UserKod, bool Tech)
{
    TPgConnection* c = GlobalPgConnection;
    TPgTransaction tr(c);
    // Requires an approved version, the reverse of the test in VerzioTorles, and locks it until
    // the commit.
    if (!c->QueryValue(QStringLiteral("select coalesce(ok, false) from munka where kod=$1 for update"), {Kod}).toBool())
        throw Exception(QString::fromUtf8("Nem lezárt kalkuláció!"));
    c->ExecSQL(QStringLiteral("update munka set bemondva=true, bemond=localtimestamp, bemondta=$2, kamuar=true, allapot=7"
                              " where kod=$1"),
               {Kod, UserKod});
    // Tech additionally clears the price and puts *** before the title; the coalesce keeps an
    // empty title from turning the whole text into null.
    if (Tech)
        c->ExecSQL(QStringLiteral("update munka set kitotal=0, cim='***' || coalesce(cim, '') where kod=$1"), {Kod});
    Naplo(c, Kod, 7, UserKod);
    tr.Commit();
}

void VerzioTorles(int Kod)
{
    TPgConnection* c = GlobalPgConnection;
    TPgTransaction tr(c);
    if (c->QueryValue(QStringLiteral("select coalesce(ok, false) from munka where kod=$1 for update"), {Kod}).toBool())
        throw Exception(QString::fromUtf8("Lezárt verzió!"));
    // The cost rows go first, since they are found through the parts deleted next, and the version
    // row goes last. An approved version has already been refused above.
    c->ExecSQL(QStringLiteral("delete from tagktg where kod in (select kod from tag where munka=$1)"), {Kod});
    c->ExecSQL(QStringLiteral("delete from tag where munka=$1"), {Kod});
    c->ExecSQL(QStringLiteral("delete from munkaktg where kod=$1"), {Kod});
    c->ExecSQL(QStringLiteral("delete from joar where munka=$1"), {Kod});
    c->ExecSQL(QStringLiteral("delete from munka where kod=$1"), {Kod});
    tr.Commit();
}

}  // namespace TolvenkVerzio
