/*
 * Splits a job bag's serial range, or its copies when it has no serials, into packages and stores
 * the result. Callers check the inputs with Ellenorzes first, then Generalas builds the list that
 * Mentes inserts. Tartomany reduces both kinds of job to one range and one step, so the package
 * count and the generation share the same arithmetic.
 */
#include "dispatch/labels/gs1csomagcimke.h"

#include "dispatch/labels/rrgs1cimke.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/core/exceptions.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"

#include <QStringList>

#include <algorithm>
#include "platform/core/utf8.h"

namespace GS1CsomagCimke {

namespace {

// Division rounded up for a count of 0 or more: 25 labels at 10 a page give 34 / 10 = 3. A divisor
// below 1 gives 0 instead of dividing by zero, and the 64-bit sum leaves room for adding b - 1.
int Felfele(qint64 a, qint64 b) { return b < 1 ? 0 : int((a + b - 1) / b); }

// First and last serial and serials per package, as the generation uses them.
void Tartomany(const TSorozat& S, int& Tol, int& Ig, int& B)
{
    // A job without serials is treated as the range 1 .. OsszesPld with one number per product.
    // With serials, 2 per product and 50 products per package make a step of 100.
    Tol = S.Sorszamozott ? S.Tol : 1;
    Ig = S.Sorszamozott ? S.Ig : S.OsszesPld;
    B = (S.Sorszamozott ? std::max(1, S.EgyTermeken) : 1) * S.CsomagbanDb;
}

}  // namespace

QString Ellenorzes(const TSorozat& S)
{
    // The first refusal found is returned, so the order here decides which message the user sees.
    // EgyTermeken has no check of its own because Tartomany raises it to at least 1.
    if (!RRGS1Cimke::EAN13Ervenyes(S.CsomagEan.trimmed()))
        return L("A csomag EAN-kód hibás: 13 számjegy kell, érvényes ellenőrző számjeggyel!");
    if (RRGS1Cimke::Tetel(S.Taskaszam).isEmpty())
        return L("A táskaszám nem szám, nem lehet a GS1 tételszám!");
    if (S.Sorszamozott) {
        if (S.Tol > S.Ig)
            return L("A sorszámtól érték nem lehet nagyob a sorszámig értéknél!");
        if (S.CsomagbanDb < 1)
            return L("A Példányszám (csomagban) nem lehet 1-nél kisebb!");
    } else {
        if (S.OsszesPld < 1)
            return L("Az Összes példány nem lehet 1-nél kisebb!");
        if (S.CsomagbanDb < 1)
            return L("A Példányszám (csomagban) nem lehet 1-nél kisebb!");
    }
    return {};
}

int CsomagokSzama(const TSorozat& S)
{
    int tol = 0, ig = 0, b = 0;
    Tartomany(S, tol, ig, b);
    // Both ends of the range count, hence the + 1: serials 1 to 250 in steps of 100 give 3
    // packages. Widening ig first keeps the subtraction out of int range limits.
    return Felfele(qint64(ig) - tol + 1, b);
}

QString CsomagszamKijelzes(int Darab)
{
    const int w = std::max<int>(3, int(QString::number(Darab).size()));
    return QStringLiteral("%1/%2").arg(1, w, 10, QLatin1Char('0')).arg(Darab, w, 10, QLatin1Char('0'));
}

int Lapok(int Darab, bool Kiloves)
{
    return Felfele(Darab, Kiloves ? 8 : 10);
}

QString SorszamSzoveg(const QString& Elotag, int Szam, int Hossz)
{
    // The width is a minimum, so a longer number is printed whole: prefix "A", number 42 and
    // length 6 give "A000042". Qt reads a negative width as left-aligned, which max prevents.
    return Elotag + QStringLiteral("%1").arg(Szam, std::max(0, Hossz), 10, QLatin1Char('0'));
}

QList<TCsomag> Generalas(const TSorozat& S)
{
    int tol = 0, ig = 0, b = 0;
    Tartomany(S, tol, ig, b);
    const int n = Felfele(qint64(ig) - tol + 1, b);
    // Packages are dealt over the pages in turn, 8 labels to a page. 20 packages need 3 pages:
    // page 1 gets packages 1, 4, 7 and so on, page 2 gets 2, 5, 8. Labels at the same place on
    // successive pages therefore carry consecutive numbers.
    const int lapok = std::max(1, Felfele(n, 8));
    const int w = int(QString::number(n).size());
    const QString tetel = RRGS1Cimke::Tetel(S.Taskaszam);
    QList<TCsomag> out;
    out.reserve(n);
    int k = 1, lap = 1;
    // The step must be at least 1 or the loop would never end; Ellenorzes refuses a CsomagbanDb
    // below 1. r is 64-bit so that stepping past a high last serial cannot overflow.
    for (qint64 r = tol; r <= ig; r += b, ++k) {
        // The last package stops at the end of the range. For 1 to 250 in steps of 100 the
        // packages are 1-100, 101-200 and 201-250, and the last one is marked 'B'.
        const int s = int(std::min<qint64>(r + b - 1, ig));
        TCsomag c;
        c.taskaszam = tetel;
        c.csomagszam = QStringLiteral("%1/%2").arg(k, w, 10, QLatin1Char('0')).arg(n, w, 10, QLatin1Char('0'));
        const bool teli = s - r + 1 == b;
        c.egyedi_cimke = teli ? QLatin1Char('N') : QLatin1Char('B');
        c.csomagban_db = teli ? S.CsomagbanDb : int(s - r + 1);
        c.csomag_ean = S.CsomagEan.trimmed();
        if (S.Sorszamozott) {
            c.sorszam_elotag = S.Elotag;
            c.sorszamtol = int(r);
            c.sorszamig = s;
        }
        c.lapszam = S.Kiloves ? lap : 0;
        lap = lap >= lapok ? 1 : lap + 1;
        out.append(c);
    }
    return out;
}

QString Elemek(const TCsomag& C, int Hossz)
{
    // Packages of a job without serials have neither value set and pass empty serial texts. Only a
    // short package passes its count; a full one passes 0.
    const bool sorszam = C.sorszamtol.has_value() || C.sorszamig.has_value();
    return RRGS1Cimke::GS1Elemek(
        RRGS1Cimke::GTIN14(C.csomag_ean), C.taskaszam,
        sorszam ? SorszamSzoveg(C.sorszam_elotag, C.sorszamtol.value_or(0), Hossz) : QString(),
        sorszam ? SorszamSzoveg(C.sorszam_elotag, C.sorszamig.value_or(0), Hossz) : QString(),
        C.egyedi_cimke == QLatin1Char('B') ? C.csomagban_db : 0);
}

void Mentes(int Taska, const QList<TCsomag>& Csomagok)
{
    // The subquery locks the job bag's row, and its count tells whether the row exists. A second
    // save of the same job bag waits here until the first transaction ends, so the check for an
    // existing series and the insert cannot interleave.
    TPgTransaction tr(GlobalPgConnection.data());
    TPgConnection* c = tr.Connection();
    if (c->QueryValue(QStringLiteral("select count(*) from (select 1 from taska where szam = $1 for update) t"), {Taska})
            .toInt()
        == 0)
        throw Exception(L("Nincs ilyen táska: ") + QString::number(Taska));
    if (c->QueryValue(QStringLiteral("select count(*) from selund_cimke where taska = $1"), {Taska}).toInt() > 0)
        throw Exception(L("Ehhez a táskához már készültek csomagcimkék, nem generálhat újakat!"));
    // One list per column, with the same package at the same index. Missing serials travel as
    // empty texts, which the statement turns into null.
    QStringList szamok, darabok, tolok, igek, egyedik, lapok;
    for (const TCsomag& x : Csomagok) {
        szamok << x.csomagszam;
        darabok << QString::number(x.csomagban_db);
        tolok << (x.sorszamtol ? QString::number(*x.sorszamtol) : QString());
        igek << (x.sorszamig ? QString::number(*x.sorszamig) : QString());
        egyedik << QString(x.egyedi_cimke);
        lapok << QString::number(x.lapszam);
    }
    if (Csomagok.isEmpty())
        return;
    // Batch, EAN and prefix are taken from the first package only, as Generalas gives every
    // package of a series the same ones. The empty list has to be left out before this, since it
    // has no first element.
    const TCsomag& elso = Csomagok.first();
    // One statement for the whole series: the arrays travel as parameters.
    c->ExecSQL(QStringLiteral(
                   "insert into selund_cimke (taska, taskaszam, csomagszam, csomagban_db, csomag_ean, sorszam_elotag,"
                   " sorszamtol, sorszamig, egyedi_cimke, lapszam, x_ins_user, x_printed_date)"
                   " select $1, $2, u.szam, u.db::integer, $3, nullif($4, ''), nullif(u.tol, '')::integer,"
                   " nullif(u.ig, '')::integer, u.egyedi, u.lap::integer, $5, current_timestamp"
                   " from unnest(string_to_array($6, chr(31)), string_to_array($7, chr(31)), string_to_array($8, chr(31)),"
                   " string_to_array($9, chr(31)), string_to_array($10, chr(31)), string_to_array($11, chr(31)))"
                   " with ordinality as u(szam, db, tol, ig, egyedi, lap, sor) order by u.sor"),
               {Taska, elso.taskaszam, elso.csomag_ean, elso.sorszam_elotag, TervixCommonTools::AktUserKod,
                szamok.join(QChar(31)), darabok.join(QChar(31)), tolok.join(QChar(31)), igek.join(QChar(31)),
                egyedik.join(QChar(31)), lapok.join(QChar(31))});
    tr.Commit();
}

}  // namespace GS1CsomagCimke
