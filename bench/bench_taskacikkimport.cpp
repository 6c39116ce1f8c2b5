// The import of a job bag's article lines from a tab-separated table
// (every cell checked through the fields of a data set, the rows written
// with one multi-row insert) against the same cells read and checked in
// plain code and the same rows written by one multi-row insert.
//
// Creates the database bench_taskacikkimport from schema/business (see
// benchdb.h) with one job bag; a turn imports a table of 5 000 lines
// (default; the first argument sets it) of eight columns each through the
// program's import (all rows in one transaction), then deletes them and
// writes the same rows with one insert statement of bound arrays. Prints
// both times, their ratio and the statements of an import; turns repeat
// until two agree within 10 %.
//
//   bench_taskacikkimport [lines]
#include "bench/benchkeret.h"
#include "bench/settle.h"
#include "base/kxtextdataobject.h"
#include "framework/tervixnaplo.h"
#include "jobbag/taskacikkimport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLocale>
#include <QStringList>

#include <cstdio>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int sorok = benchdb::Meret(argc, argv, 5000, 100);
    return benchdb::Futtatas("bench_taskacikkimport", [&] {
        using namespace benchdb;
        TPgConnection conn;
        UjAdatbazis(conn, QStringLiteral("bench_taskacikkimport"));
        conn.ExecSQL(QStringLiteral("insert into taska (szam, taskaszam, vtsz, termekdij, afa) values"
                                    " (1, 'T1', '4911', 3, 27)"));
        SetGlobalPgConnection(&conn);
        TervixNaplo::NaploPufferbeIs(false, true);
        QString szoveg = QStringLiteral("cikkszam\tnev\tdb\tpld\tar\tmeretx\tmerety\tean\r\n");
        for (int i = 1; i <= sorok; ++i)
            szoveg += QStringLiteral("C-%1\tTermék %1\t%2\tdb\t%3\t210\t297\t599%1\r\n").arg(i).arg(i % 97 + 1).arg(i % 13 + 5);
        TKXTextDataObject t;
        t.SetDelimiter(QStringLiteral("\t"));
        t.SetQuote(QStringLiteral("\""));
        t.LoadFromCSVString(szoveg);
        // The reference reads and checks the same cells in plain code: every
        // cell trimmed, the numbers parsed as the data set's fields parse them,
        // and all eight columns sent as the import sends them.
        const QLocale hu(QLocale::Hungarian, QLocale::Hungary);
        QStringList cikkszam, nev, db, pld, ar, meretx, merety, ean;
        const auto cellak = [&] {
            for (QStringList* l : {&cikkszam, &nev, &db, &pld, &ar, &meretx, &merety, &ean})
                l->clear();
            bool jo = true;
            const auto szam = [&](int i, const char* m, QStringList& l) {
                bool ok = false;
                l << QString::number(hu.toDouble(t.GetValues(i, QString::fromLatin1(m)).trimmed(), &ok), 'g', 17);
                jo = jo && ok;
            };
            for (int i = 0; i < t.Count(); ++i) {
                cikkszam << t.GetValues(i, QStringLiteral("cikkszam")).trimmed();
                nev << t.GetValues(i, QStringLiteral("nev")).trimmed();
                szam(i, "db", db);
                pld << t.GetValues(i, QStringLiteral("pld")).trimmed();
                jo = jo && !pld.last().isEmpty();
                szam(i, "ar", ar);
                szam(i, "meretx", meretx);
                szam(i, "merety", merety);
                ean << t.GetValues(i, QStringLiteral("ean")).trimmed();
            }
            if (!jo)
                throw Exception(QStringLiteral("a cell of the reference did not parse"));
        };
        const auto tomb = [](const QStringList& l) {
            QStringList q;
            for (QString s : l)
                q << QLatin1Char('"') + s.replace(QLatin1Char('"'), QStringLiteral("\\\"")) + QLatin1Char('"');
            return QLatin1Char('{') + q.join(QLatin1Char(',')) + QLatin1Char('}');
        };
        quint64 utasitasok = 0;
        const TSettled s = Settle([&] {
            conn.ExecSQL(QStringLiteral("delete from taskacikkek"));
            QElapsedTimer ido;
            ido.start();
            const quint64 eleje = conn.RoundTrips();
            const int n = TaskaCikkImport::ImportCikkek(1, t).Sorok;
            const double import = Ms(ido);
            utasitasok = conn.RoundTrips() - eleje;
            if (n != sorok)
                throw Exception(QStringLiteral("imported %1 of %2").arg(n).arg(sorok));
            conn.ExecSQL(QStringLiteral("delete from taskacikkek"));
            ido.restart();
            cellak();
            conn.ExecSQL(QStringLiteral(
                             "insert into taskacikkek (taska, cikkszam, nev, db, pld, ar, meretx, merety, ean, vtsz,"
                             " termekdij, afa) select 1, c, n, d::float8, p, a::float8, x::float8, y::float8, e, '4911',"
                             " 3, 27 from unnest($1::text[], $2::text[], $3::text[], $4::text[], $5::text[], $6::text[],"
                             " $7::text[], $8::text[]) as u(c, n, d, p, a, x, y, e)"),
                         {tomb(cikkszam), tomb(nev), tomb(db), tomb(pld), tomb(ar), tomb(meretx), tomb(merety),
                          tomb(ean)});
            const double egy = Ms(ido);
            return std::vector<TRatio>{{"import of the lines", import, egy}};
        });
        std::printf("%d article lines of eight columns\n", sorok);
        PrintSettled(s, "import", "plain checks, one insert");
        std::printf("the import takes %.2f times the one insert; statements per import: %llu (the reference: 1)\n",
                    s.Ratio(0), static_cast<unsigned long long>(utasitasok));
        SetGlobalPgConnection(nullptr);
    });
}
