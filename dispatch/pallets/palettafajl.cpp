/*
 * Builds and writes the pallet export, and sorts deadlines into day classes. Export chains the
 * steps: Sorok loads the rows by key, Tartalom turns them into encoded bytes, and only then is the
 * target file opened. Missing database values travel as null variants from Sorok to Tartalom,
 * where they become empty fields. SzallitasiNapOsztaly stands apart from the export and works on
 * its two times alone.
 */
#include "dispatch/pallets/palettafajl.h"

#include "dispatch/instructions/diszpoallapot.h"
#include "framework/tervixquery.h"
#include "platform/core/codepage.h"
#include "platform/core/exceptions.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"

#include <QFile>
#include <QStringList>

#include <cmath>
#include <memory>
#include "platform/core/utf8.h"

namespace PalettaFajl {

namespace {

// Sixteen names, in the order in which Tartalom writes its values: Kod first, then the fifteen of
// its inner list. A column added or moved here has to change there too.
const char* const Fejlec[] = {"ID", "Job ID", "Job name", "Job name 2", "Palette total", "Package total",
                              "Palette number", "Ex.per palette", "Packeges per palette", "Number of whole rows",
                              "Packeges in last row", "Ex.in last package", "Ex.per package", "Packages per row",
                              "Number of rows", "Date"};

// A value in its shortest decimal form; empty for a null.
QString Szam(const QVariant& V)
{
    if (V.isNull() || !V.isValid())
        return QString();
    // Whole numbers come out without decimals: 12.0 gives "12", 2.5 gives "2.5".
    return QString::number(V.toDouble(), 'g', 15);
}

QString Szoveg(const QVariant& V) { return V.isNull() ? QString() : V.toString(); }

QString CsakBetuSzam(const QString& S)
{
    QString r;
    for (const QChar c : S)
        if ((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'))
            r += c;
    return r;
}

}  // namespace

double FelfeleKerekitNullatol(double X)
{
    // trunc cuts toward zero, so any remainder moves the result one further out: 2.1 gives 3, -2.1
    // gives -3, and 4 stays 4.
    const double e = std::trunc(X);
    return X > e ? e + 1 : (X < e ? e - 1 : e);
}

void CSVMezoHozzafuzes(QString& Sor, const QString& Ertek)
{
    QString e = Ertek;
    e.replace(u'\t', u',');
    // An empty Sor is taken as the start of the line, so this suits lines whose first value is not
    // empty, as with the header names.
    if (!Sor.isEmpty())
        Sor += u'\t';
    Sor += e;
}

QByteArray Tartalom(const QList<TSor>& Sorok)
{
    QString fej;
    for (const char* h : Fejlec)
        CSVMezoHozzafuzes(fej, QString::fromLatin1(h));
    QString ki = fej + QStringLiteral("\r\n");
    for (const TSor& s : Sorok) {
        const double koteg = s.Koteg.toDouble();
        // Checked before the division below. One such pallet stops the whole export, because the
        // exception leaves before any bytes are returned.
        if (s.Koteg.isNull() || koteg == 0)
            throw Exception(L("A PackageTotal nem számolható! Nem szám érték: ") + Szam(s.RaklaponDb) + L(" / ") +
                            Szam(s.Koteg) + L(" * ") + Szam(s.Osszpaletta));
        // A partly filled package counts as a whole one: 1000 pieces at 300 per package give 3.33,
        // so 4 packages. With Osszpaletta 5 the package total below becomes 5 * 4 = 20.
        const double csomagok = FelfeleKerekitNullatol(s.RaklaponDb.toDouble() / koteg);
        // The first value opens the line without a TAB.
        QString sor = Szam(s.Kod);
        for (const QString& v :
             {Szoveg(s.Taskaszam), Szoveg(s.Cim), Szoveg(s.Ceg), Szam(s.Osszpaletta),
              Szam(FelfeleKerekitNullatol(s.Osszpaletta.toDouble() * csomagok)), Szam(s.Sorszam), Szam(s.RaklaponDb),
              Szam(csomagok), Szam(s.Sor), Szam(s.Csomag), Szam(s.Darab), Szam(s.Koteg), Szam(s.Alap), Szam(s.Sor),
              s.Datum.isValid() ? s.Datum.toString(QStringLiteral("dd.MM.yyyy HH:mm")) : QString()}) {
            // The TAB goes in for every value, even an empty one, so a null never shifts the
            // columns after it.
            QString e = v;
            e.replace(u'\t', u',');
            sor += u'\t' + e;
        }
        ki += sor + QStringLiteral("\r\n");
    }
    return codepage::EncodeAnsi(ki);
}

QList<TSor> Sorok(const QList<int>& Palettak)
{
    QStringList kodok;
    for (const int k : Palettak)
        kodok << QString::number(k);
    // The ordinality n carries the caller's order into the sort, and a key listed twice gives two
    // rows. The inner join to palettak drops keys that have no pallet; the left joins keep pallets
    // without an instruction or job bag.
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
        nullptr, QStringLiteral("select p.kod, t.taskaszam, t.cim, s.ceg, p.osszpaletta, p.sorszam, %1 as raklapondb,"
                                " p.sor, p.csomag, p.darab, p.koteg, p.alap, s.datum from unnest(cast(:lista as"
                                " integer[])) with ordinality as l (kod, n) join palettak p on p.kod = l.kod left join"
                                " szallit s on s.kod = p.diszpokod left join taska t on t.szam = s.taskaszam order by"
                                " l.n")
                     .arg(QLatin1String(DiszpoAllapot::RaklaponSQL))));  // sql-from-code: the fixed pallet expression
    // The list travels as a PostgreSQL array literal in one parameter: 12 and 7 become "{12,7}".
    // An empty list becomes "{}" and gives no rows, so the file then holds just its header.
    q->ParamByName(QStringLiteral("lista"))->SetAsString(QStringLiteral("{%1}").arg(kodok.join(u',')));
    q->Open();
    QList<TSor> r;
    for (; !q->Eof(); q->Next()) {
        // A null field stays a null variant, which lets Tartalom write it as empty and recognise a
        // missing koteg.
        auto n = [&q](const char* m) {
            TField* f = q->FieldByName(QString::fromLatin1(m));
            return f->IsNull() ? QVariant() : QVariant(f->AsFloat());
        };
        auto t = [&q](const char* m) {
            TField* f = q->FieldByName(QString::fromLatin1(m));
            return f->IsNull() ? QVariant() : QVariant(f->AsString());
        };
        TSor s;
        s.Kod = n("kod");
        s.Taskaszam = t("taskaszam");
        s.Cim = t("cim");
        s.Ceg = t("ceg");
        s.Osszpaletta = n("osszpaletta");
        s.Sorszam = n("sorszam");
        s.RaklaponDb = n("raklapondb");
        s.Sor = n("sor");
        s.Csomag = n("csomag");
        s.Darab = n("darab");
        s.Koteg = n("koteg");
        s.Alap = n("alap");
        if (!q->FieldByName(QStringLiteral("datum"))->IsNull())
            s.Datum = q->FieldByName(QStringLiteral("datum"))->AsVariant().toDateTime();
        r << s;
    }
    return r;
}

QString FajlNev(const QString& Taskaszam, const QString& Cim)
{
    // "A 12/3" and "Őszi lap" give "A123-szilap.csv": spaces, signs and accented letters drop out.
    return CsakBetuSzam(Taskaszam) + u'-' + CsakBetuSzam(Cim) + QStringLiteral(".csv");
}

QString Export(const QList<int>& Palettak, const QString& Utvonal)
{
    // The content is complete before the file is opened, so a failed package count leaves an
    // existing file at Utvonal untouched.
    const QByteArray b = Tartalom(Sorok(Palettak));
    QFile f(Utvonal);
    // A short write or a failed flush counts as failure, just like a file that cannot be opened;
    // the success message is returned only after all three steps.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(b) != b.size() || !f.flush())
        throw Exception(L("A fájl nem írható: ") + Utvonal);
    f.close();
    return L("Sikeres export a fájlba: ") + Utvonal;
}

int SzallitasiNapOsztaly(const QDateTime& Hatarido, const QDateTime& Most)
{
    // Calendar dates are compared, so a deadline at 23:00 today is class 0 all day; one that has
    // passed is class 0 too.
    if (Most > Hatarido || Hatarido.date() == Most.date())
        return 0;
    const int nap = Hatarido.date().dayOfWeek();
    const int g = nap == Qt::Thursday ? 3 : (nap == Qt::Friday ? 2 : 1);
    const QDateTime ejfel(Most.date(), QTime(0, 0));
    return ejfel.secsTo(Hatarido) <= static_cast<qint64>(g) * 86400 ? 1 : 2;
}

}  // namespace PalettaFajl
