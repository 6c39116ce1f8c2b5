/*
 * Turns a tab-separated table into rows of szallit, one per data row, and gathers the refused
 * cells as messages. CMezok drives it: it gives the field list, the header template and the order
 * in which ListaBetoltes reads the cells of a row, while Fajta picks the conversion for each
 * field. A converted cell lands in the row's value list, which goes to the database through
 * PgInsertRow. Bad cells are reported and the list goes on. The caller owns the transaction and
 * commits it.
 */
#include "dispatch/instructions/diszpoimport.h"

#include "base/kxtextdataobject.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "platform/core/exceptions.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pginsert.h"
#include "platform/db/pgtransaction.h"

#include <QHash>
#include <QRegularExpression>

#include <cmath>
#include "platform/core/utf8.h"

namespace DiszpoImport {

namespace {

// The names are both the headers expected in the table and columns of szallit, except the last
// three, which are folded into belso. belso must stay before those three: its cell replaces the
// text gathered so far, while they append to it.
const TMezo CMezok[] = {
    {"sor", "Sorszám"}, {"ceg", "Cég név"}, {"varos", "Város"}, {"utca", "Cím"}, {"isz", "Irányítószám"},
    {"megjegyzes", "Megjegyzés"}, {"pld", "Szállítandó mennyiség"}, {"tipus", "Szállítás típusa"},
    {"memo", "Leírás"}, {"belso", "Belső info"}, {"kontakt", "Ügyintéző"}, {"tel", "Telefon"},
    {"raklapjel", "Raklapjelzés"}, {"koteg", "Csomagolás"}, {"forgatas", "Forgatás"}, {"alap", "Alap"},
    {"raklapsor", "Sor"}, {"felpakolas", "Felpakolás határideje"}, {"datum", "Szállítási határidő"},
    {"ido", "Száll. hat.idő megj."}, {"raklapcimke", "Raklapcimke (belső megj.)"},
    {"gyujtodoboz", "Gyüjtődoboz (belső megj.)"}, {"raklaptipus", "Raklaptipus (belső megj.)"},
};

enum class TFajta { Szoveg, Egesz, Szam, Datum, Tipus, Belso };

// Names not listed are text, so tel and isz keep their leading zeros.
TFajta Fajta(const QString& Nev)
{
    if (Nev == QLatin1String("koteg") || Nev == QLatin1String("forgatas") || Nev == QLatin1String("alap") ||
        Nev == QLatin1String("raklapsor"))
        return TFajta::Egesz;
    if (Nev == QLatin1String("pld"))
        return TFajta::Szam;
    if (Nev == QLatin1String("felpakolas") || Nev == QLatin1String("datum"))
        return TFajta::Datum;
    if (Nev == QLatin1String("tipus"))
        return TFajta::Tipus;
    if (Nev == QLatin1String("raklapcimke") || Nev == QLatin1String("gyujtodoboz") || Nev == QLatin1String("raklaptipus"))
        return TFajta::Belso;
    return TFajta::Szoveg;
}

// Called only for the fields of kind Belso, so the last return stands for raklaptipus.
QString BelsoFelirat(const QString& Nev)
{
    if (Nev == QLatin1String("raklapcimke"))
        return L("Raklapcimke: ");
    if (Nev == QLatin1String("gyujtodoboz"))
        return L("Gyüjtődoboz: ");
    return L("Raklaptipus: ");
}

}  // namespace

// The pointer is to a static array: it stays valid and must not be freed by the caller.
const TMezo* Mezok(int& Darab)
{
    Darab = int(std::size(CMezok));
    return CMezok;
}

QString FejlecSablon()
{
    QStringList r;
    for (const TMezo& m : CMezok)
        r << QString::fromLatin1(m.Nev);
    return r.join(QLatin1Char('\t'));
}

QString Sugo()
{
    return L("Tabulátorral tagolt TXT fájlokat fogad el a program (például táblázatkezelőből mentve).\r\n"
             "Az első sorban a lista mezőneveinek kell szerepelniük. Az oszlopok sorrendje és száma tetszőleges, a"
             " listán nem szereplő oszlopokat a program figyelmen kívül hagyja (érdemes ezeket az átalakítás előtt"
             " törölni).\r\n"
             "A dátumokat év.hó.nap, vagy év.hó.nap. óra:perc alakban kell megadni.\r\n"
             "A fájl a \"Megnyitás\" gombbal választható ki, vagy az ablakra húzható. A táblázatkezelőből másolt"
             " adatok a \"Beillesztés\" gombbal vagy a [Ctrl]+[V] billentyűkkel illeszthetők be.\r\n"
             "A szállítás típusa csak a következő szavakat fogadja el: Teljes, Rész, Alvállalkozó, Műszaki, Egyéb,"
             " Belső");
}

QDateTime Datum(const QString& Ertek)
{
    QString s = Ertek.trimmed();
    // With the separators gone only the length tells the forms apart: 8 digits for a date, 12 with
    // a time. Month, day, hour and minute need two digits each; a one-digit month leaves 7 and the
    // date is refused.
    s.remove(QRegularExpression(QStringLiteral("[ .:]")));
    bool ok = true;
    // ok only ever goes from true to false, so one bad part spoils the whole value whatever order
    // the parts are evaluated in.
    auto n = [&](int Tol, int Hossz) {
        bool k = false;
        const int v = s.mid(Tol, Hossz).toInt(&k);
        ok = ok && k;
        return v;
    };
    if (s.size() == 8) {
        const QDate d(n(0, 4), n(4, 2), n(6, 2));
        return ok && d.isValid() ? QDateTime(d, QTime(0, 0)) : QDateTime();
    }
    if (s.size() == 12) {
        const QDate d(n(0, 4), n(4, 2), n(6, 2));
        const QTime t(n(8, 2), n(10, 2));
        return ok && d.isValid() && t.isValid() ? QDateTime(d, t) : QDateTime();
    }
    return QDateTime();
}

int Tipus(const QString& Nev)
{
    const QString n = Nev.trimmed().toLower();
    const char* nevek[] = {"teljes", "rész", "alvállalkozó", "műszaki", "egyéb", "belső"};
    // The position gives the code: "műszaki" has index 3 and returns 4. Reordering nevek would
    // change the codes that are stored.
    for (int i = 0; i < 6; ++i)
        if (n == L(nevek[i]))
            return i + 1;
    // The spelling the help text used to give.
    if (n == L("alvállakozó"))
        return 3;
    return 0;
}

TEredmeny ListaBetoltes(TPgTransaction& Tr, int Taska, const TKXTextDataObject& T)
{
    TPgTransaction tr(Tr, TPgNesting::Join);
    TPgConnection* c = tr.Connection();
    const QVariant sajat = c->QueryValue(QStringLiteral("select coalesce((select szallit from taska where szam = $1), false)"),
                                         {Taska});
    // The job bag's delivery date at the dispatch hour; none when it has no date.
    const QVariant alapDatum = c->QueryValue(
        QStringLiteral("select szallitas + case when $2 then interval '0' else interval '8 hours' end from taska where"
                       " szam = $1"),
        {Taska, TNyomdaProfil::Aktualis().DiszpoSzallitasPontosIdo()});
    // The widths of the text columns, so that a value too long is a bad
    // value of its row instead of the server's refusal of the whole list.
    QHash<QString, int> hosszak;
    // PostgreSQL keeps the declared length plus 4 in atttypmod, so a varchar(40) has 44; columns
    // without a limit hold -1 and are left out. The answer is one text such as ceg=40,varos=30,
    // cut up below.
    const QString oszlopok = c->QueryValue(
        QStringLiteral("select string_agg(attname || '=' || (atttypmod - 4), ',') from pg_attribute"
                       " where attrelid = 'szallit'::regclass and attnum > 0 and not attisdropped"
                       " and atttypid in ('varchar'::regtype, 'bpchar'::regtype) and atttypmod > 4")).toString();
    for (const QString& o : oszlopok.split(QLatin1Char(','), Qt::SkipEmptyParts))
        hosszak.insert(o.section(QLatin1Char('='), 0, 0), o.section(QLatin1Char('='), 1).toInt());
    TEredmeny r;
    for (int sor = 0; sor < T.Count(); ++sor) {
        const QString sorSzam = QString::number(sor + 1) + L(". sor: ");
        // Defaults of the row; a datum cell later replaces the job bag's date.
        TPgRowValues ertekek{{QStringLiteral("sajat"), sajat.toBool()},
                             {QStringLiteral("taskaszam"), Taska},
                             {QStringLiteral("datum"), alapDatum}};
        // Replaces a value already in the list instead of adding a second one, as an INSERT may
        // name a column only once.
        auto tesz = [&ertekek](const QString& Nev, const QVariant& V) {
            for (TPgColumnValue& e : ertekek)
                if (e.Name == Nev) {
                    e.Value = V;
                    return;
                }
            ertekek.emplace_back(Nev, V);
        };
        // ellenorzes gathers the accepted cells apart from the three labelled notes. If it is
        // still empty at the end, the row is skipped, so a blank line does not become an
        // instruction made of defaults.
        QString ellenorzes, belso;
        bool belsoAdott = false, kihagy = false;
        for (const TMezo& m : CMezok) {
            const QString nev = QString::fromLatin1(m.Nev);
            // A missing column and an empty cell leave the default or no value, without a message.
            if (!T.IsFieldExists(nev))
                continue;
            const QString v = T.GetValues(sor, nev);
            if (v.isEmpty())
                continue;
            switch (Fajta(nev)) {
            case TFajta::Szoveg:
                // The break after a refusal leaves only the switch: this cell is dropped and the
                // rest of the row is still read.
                if (hosszak.contains(nev) && v.size() > hosszak.value(nev)) {
                    r.Hibak << sorSzam + nev + L(": túl hosszú (%1 karakter, legfeljebb %2)").arg(v.size()).arg(hosszak.value(nev));
                    break;
                }
                tesz(nev, v);
                ellenorzes += v;
                if (nev == QLatin1String("belso")) {
                    belso = v;
                    belsoAdott = true;
                }
                break;
            case TFajta::Egesz: {
                bool ok = false;
                const int i = v.trimmed().toInt(&ok);
                if (!ok) {
                    r.Hibak << sorSzam + nev + L(": nem szám: ") + v;
                    break;
                }
                tesz(nev, i);
                ellenorzes += QString::number(i);
                break;
            }
            case TFajta::Szam: {
                bool ok = false;
                const double d = QString(v).remove(QLatin1Char(' ')).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
                // numeric(15,2): finite and below 10^13.
                if (!ok || !std::isfinite(d) || std::fabs(d) >= 1e13) {
                    r.Hibak << sorSzam + nev + L(": nem szám: ") + v;
                    break;
                }
                tesz(nev, d);
                ellenorzes += QString::number(d);
                break;
            }
            case TFajta::Datum: {
                const QDateTime d = Datum(v);
                if (!d.isValid()) {
                    r.Hibak << sorSzam + nev + L(": érvénytelen dátum: ") + v;
                    break;
                }
                tesz(nev, d);
                ellenorzes += d.toString(Qt::ISODate);
                break;
            }
            case TFajta::Tipus: {
                const int t = Tipus(v);
                if (t == 0) {
                    r.Hibak << sorSzam + L("ismeretlen szállítási típus: ") + v;
                    // The row is dropped, but its remaining cells are still checked, so that their
                    // errors are reported too.
                    kihagy = true;
                    break;
                }
                tesz(nev, t);
                ellenorzes += QString::number(t);
                break;
            }
            case TFajta::Belso:
                // A belso of "Sürgős" and a raklapcimke of "A4" give "Sürgős", a line break and
                // "Raklapcimke: A4".
                belso += L("\r\n") + BelsoFelirat(nev) + v;
                belsoAdott = true;
                break;
            }
        }
        if (kihagy || ellenorzes.isEmpty())
            continue;
        // Overwrites the bare belso cell set in the loop with the text that includes the notes.
        if (belsoAdott)
            tesz(QStringLiteral("belso"), belso);
        PgInsertRow(c, QStringLiteral("szallit"), ertekek);
        ++r.Sorok;
    }
    return r;
}

}  // namespace DiszpoImport
