// The pallet list's day search: the pallets of the instructions due in a
// range of days, each with the finished-goods package made from it (the
// package whose number is the pallet's key), as the list reads them (the
// deadline's date part compared, one sub-query per pallet for the package
// key and one for its number), against one query that joins the packages
// and compares the deadline as a range, on partial indexes of the
// instructions' deadlines, the active pallets and the numbered packages.
//
// Creates the database bench_palettalista from schema/business (see
// benchdb.h) and seeds 50 000 instructions (default) over 200 days with 10
// pallets each (500 000), every eleventh withdrawn, and a finished-goods
// package for every fourth pallet. Prints the plans of both queries before
// and after the indexes (before: a plain index on the package number only),
// the p50 of the list's query without them, and the
// turns of the list's query against the joined one with them, until two
// agree within 10 %.
//
//   bench_palettalista [instructions]
#include "bench/benchkeret.h"
#include "bench/settle.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <vector>

namespace {

using benchdb::TBare;

// The list's query: date part of the deadline, a sub-query per package column.
const QByteArray Lista =
    "select p.kod, p.sorszam, p.osszpaletta, s.ceg, s.datum, (p.alap * p.sor + p.csomag) * p.koteg + p.darab as"
    " raklapondb, (select k.kod from karucsomag k where k.csomagszam = cast(p.kod as varchar(10)) limit 1) as"
    " karucsomagkod, (select k.csomagszam from karucsomag k where k.csomagszam = cast(p.kod as varchar(10)) limit 1)"
    " as karucsomagszam from palettak p join szallit s on s.kod = p.diszpokod where p.aktiv and cast(s.datum as date)"
    " between cast($1 as date) and cast($2 as date) order by p.kod";

// The same rows from one query: the deadline as a range, the packages joined.
const QByteArray Osszekapcsolt =
    "select p.kod, p.sorszam, p.osszpaletta, s.ceg, s.datum, (p.alap * p.sor + p.csomag) * p.koteg + p.darab as"
    " raklapondb, k.kod as karucsomagkod, k.csomagszam as karucsomagszam from szallit s join palettak p on"
    " p.diszpokod = s.kod and p.aktiv left join lateral (select k.kod, k.csomagszam from karucsomag k where"
    " k.csomagszam = cast(p.kod as varchar(10)) limit 1) k on true where s.adattipus = 0 and s.datum >= cast($1 as"
    " date) and s.datum < cast($2 as date) + 1 order by p.kod";

const std::vector<QByteArray> Napok = {"2026-03-10", "2026-03-12"};

double P50(const TBare& c, const QByteArray& Sql, long& Hossz, int& Sorok, int Futas = 15)
{
    std::vector<double> v;
    for (int i = 0; i < Futas; ++i)
        v.push_back(c.Ido(Sql, Napok, Hossz, &Sorok));
    return benchdb::Percentilis(v, 0.5);
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int db = benchdb::Meret(argc, argv, 50000);
    return benchdb::Futtatas("bench_palettalista", [&] {
        using namespace benchdb;
        TPgConnection conn;
        UjAdatbazis(conn, QStringLiteral("bench_palettalista"));
        conn.ExecSQL(QStringLiteral("alter table szallit disable trigger tr_szallit_taska_zar;"
                                    "insert into szallit (kod, taskaszam, tipus, pld, ceg, datum) select i, 1 + i / 10,"
                                    " 1, 10000, 'Vevő ' || i % 97, timestamp '2026-01-01 08:00' + (i % 200) * interval"
                                    " '1 day' + (i % 9) * interval '1 hour' from generate_series(1, $1) i;"
                                    "insert into palettak (kod, diszpokod, sorszam, osszpaletta, alap, sor, csomag, koteg,"
                                    " darab, aktiv) select i + 1, 1 + i / 10, 1 + i % 10, 10, 4, 5, 2, 100, 30, i % 11"
                                    " <> 0 from generate_series(0, 10 * $1 - 1) i;"
                                    "insert into karucsomag (cikk, csomagszam, paletta, mennyiseg) select 1, cast(i as"
                                    " varchar), i, 2230 from generate_series(1, 10 * $1, 4) i;")
                         .replace(QStringLiteral("$1"), QString::number(db)));
        // A plain index on the package number: without one every pallet would scan the packages.
        conn.ExecSQL(QStringLiteral("create index ix_karucsomag_csomagszam_teljes on karucsomag (csomagszam)"));
        conn.ExecSQL(QStringLiteral("vacuum analyze"));
        const TBare bare(QStringLiteral("bench_palettalista"));
        long hossz = 0;
        int sorok = 0, sorok2 = 0;
        TervKiiras(QStringLiteral("list query, plain indexes:"), bare.Terv(Lista, Napok));
        TervKiiras(QStringLiteral("joined, plain indexes:"), bare.Terv(Osszekapcsolt, Napok));
        const double elotte = P50(bare, Lista, hossz, sorok);
        const QString reszleges = QStringLiteral("ix_szallit_datum, ix_palettak_aktiv, ix_karucsomag_csomagszam");
        conn.ExecSQL(QStringLiteral(
            "drop index ix_karucsomag_csomagszam_teljes;"
            "create index ix_szallit_datum on szallit (datum) where adattipus = 0;"
            "create index ix_palettak_aktiv on palettak (diszpokod) where aktiv;"
            "create index ix_karucsomag_csomagszam on karucsomag (csomagszam) where csomagszam is not null"));
        conn.ExecSQL(QStringLiteral("vacuum analyze"));
        TervKiiras(QStringLiteral("list query, with ") + reszleges + QLatin1Char(':'), bare.Terv(Lista, Napok));
        TervKiiras(QStringLiteral("joined, with ") + reszleges + QLatin1Char(':'), bare.Terv(Osszekapcsolt, Napok));
        const TSettled s = Settle([&] {
            return std::vector<TRatio>{
                {"list query / joined, partial indexes, p50", P50(bare, Lista, hossz, sorok),
                 P50(bare, Osszekapcsolt, hossz, sorok2)},
            };
        });
        const double utana = s.Reference(0);
        std::printf("%d instructions, %d pallets, %d packages; three days: %d and %d rows\n", db, 10 * db,
                    (10 * db + 3) / 4, sorok, sorok2);
        std::printf("list query, plain indexes: p50 %.3f ms\n", elotte);
        PrintSettled(s, "list query", "joined");
        std::printf("the list query without the partial indexes takes %.2f times the joined query with them\n",
                    utana > 0 ? elotte / utana : 0.0);
    });
}
