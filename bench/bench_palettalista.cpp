// The pallet list's day search: the pallets of the instructions due in a
// range of days, each with the finished-goods package made from it (the
// package whose number is the pallet's key). The window's search (its query
// built by "START" and opened through its data set) against the same
// statement sent bare, on the shipped schema's indexes; the earlier form of
// the search (the deadline's date part compared, a sub-query per package
// column) is printed beside it.
//
// Creates the database bench_palettalista from schema/business (see
// benchdb.h) and seeds 50 000 instructions (default) over 200 days with 10
// pallets each (500 000), every eleventh withdrawn, and a finished-goods
// package for every fourth pallet. Prints the plans of the window's query
// and of the earlier form, the statements of a search, the p50 of the
// earlier form, and the turns of the window's search against its statement
// bare until two agree within 10 %.
//
//   bench_palettalista [instructions]
#include "bench/benchkeret.h"
#include "bench/settle.h"
#include "dispatch/pallets/palettainfoform.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/db/pgaftercommit.h"
#include "platform/db/pgquery.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QRadioButton>

#include <cstdio>
#include <vector>

namespace {

using benchdb::TBare;

// The earlier form: date part of the deadline, a sub-query per package column.
const QByteArray Korabbi =
    "select p.kod, p.sorszam, p.osszpaletta, s.ceg, s.datum, (p.alap * p.sor + p.csomag) * p.koteg + p.darab as"
    " raklapondb, (select k.kod from karucsomag k where k.csomagszam = cast(p.kod as varchar(10)) limit 1) as"
    " karucsomagkod, (select k.csomagszam from karucsomag k where k.csomagszam = cast(p.kod as varchar(10)) limit 1)"
    " as karucsomagszam from palettak p join szallit s on s.kod = p.diszpokod where p.aktiv and cast(s.datum as date)"
    " between cast($1 as date) and cast($2 as date) order by p.kod";

// Three days inclusive; the window binds the day after the last.
const std::vector<QByteArray> Napok = {"2026-03-10", "2026-03-12"};
const std::vector<QByteArray> Tartomany = {"2026-03-10", "2026-03-13"};

double P50(const TBare& c, const QByteArray& Sql, const std::vector<QByteArray>& Ertekek, long& Hossz, int& Sorok,
           int Futas = 15)
{
    std::vector<double> v;
    for (int i = 0; i < Futas; ++i)
        v.push_back(c.Ido(Sql, Ertekek, Hossz, &Sorok));
    return benchdb::Percentilis(v, 0.5);
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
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
        conn.ExecSQL(QStringLiteral("vacuum analyze"));
        SetGlobalPgConnection(&conn);
        TervixCommonTools::ModulJelzok.KaruCsomagAktiv = true;
        const TBare bare(QStringLiteral("bench_palettalista"));

        TPalettaInfoForm f;
        f.cbDatum->setChecked(true);
        f.rbSzallitas->setChecked(true);
        f.deTol->setDate(QDate(2026, 3, 10));
        f.deIg->setDate(QDate(2026, 3, 12));
        int utasitas = 0;
        SetStatementHook(&conn, [&](const QString&) { ++utasitas; });
        f.btnStartClick();
        SetStatementHook(&conn, nullptr);
        const int sorok = f.Palettak->RecordCount();
        const QByteArray ablak = f.Palettak->SQL()
                                     ->Text()
                                     .replace(QStringLiteral(":tol"), QStringLiteral("cast($1 as date)"))
                                     .replace(QStringLiteral(":ig"), QStringLiteral("cast($2 as date)"))
                                     .toUtf8();
        TervKiiras(QStringLiteral("the window's query:"), bare.Terv(ablak, Tartomany));
        TervKiiras(QStringLiteral("the earlier form:"), bare.Terv(Korabbi, Napok));
        long hossz = 0;
        int sorok2 = 0, sorok3 = 0;
        const double korabbi = P50(bare, Korabbi, Napok, hossz, sorok2);
        const TSettled s = Settle([&] {
            std::vector<double> v;
            for (int i = 0; i < 15; ++i) {
                QElapsedTimer t;
                t.start();
                f.btnStartClick();
                v.push_back(Ms(t));
            }
            return std::vector<TRatio>{
                {"the window's search / its statement bare, p50", Percentilis(v, 0.5),
                 P50(bare, ablak, Tartomany, hossz, sorok3)},
            };
        });
        if (sorok != sorok2 || sorok != sorok3)
            throw Exception(QStringLiteral("rows differ: %1, %2, %3").arg(sorok).arg(sorok2).arg(sorok3));
        std::printf("%d instructions, %d pallets, %d packages; three days: %d rows\n", db, 10 * db, (10 * db + 3) / 4,
                    sorok);
        std::printf("statements of a search: %d (bare: 1)\n", utasitas);
        std::printf("the earlier form, bare: p50 %.3f ms\n", korabbi);
        PrintSettled(s, "the window's search", "its statement bare");
        SetGlobalPgConnection(nullptr);
    });
}
