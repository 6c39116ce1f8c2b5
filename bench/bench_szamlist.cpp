// The invoice list's START for its main filter combinations on the shipped
// schema: the head query of the list's builder read through the data set as
// the window does, against the same statement sent bare through libpq on
// the data set's own session, in the same process (one statement per
// opening on both sides). A separate
// line, shown beside them without holding the turns back, sets the bare
// statement on a copy of the database without the schema's
// ix_szamfo_ceg_kelt against the shipped one. Prints the times, their
// ratios, the rows of every side (they must agree) and the plans on both
// databases.
//
// Creates the databases bench_szamlist and bench_szamlist_nelkul from
// schema/business (see benchdb.h) and seeds heads (first argument, default
// 200 000) of 2 000 partners, ten lines per head and one and a half
// reporting rows per head.
//
//   bench_szamlist [heads]
#include "bench/benchkeret.h"
#include "bench/settle.h"
#include "framework/tervixquery.h"
#include "invoicing/accounting/szamlist.h"

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QRegularExpression>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

const QDate Nap(2025, 6, 2);

void Feltoltes(TPgConnection& c, int Fejek)
{
    c.ExecSQL(QStringLiteral("insert into felhasznalo (kod, userkod, nev) values (1, 'u', 'Felhasználó');"
                             "insert into fizmod (kod, nev) values (1, 'Készpénz'), (2, 'Átutalás');"
                             "insert into partner (code, company, orszagtipus, ugyintezo) select g, 'Partner ' || g, g % 4, 1"
                             " from generate_series(1, 2000) g"));
    c.ExecSQL(QStringLiteral("insert into szamfo (kod, szamlaszam, partner, nev, cegkod, userkod, kelt, teljesites, fizetes, fizmod,"
                             " dev, arfolyam, netto, afa, fizetett, dnetto, dafa, dfizetett, tipus, storno, orszagtipus)"
                             " select g, '24/' || lpad(g::text, 7, '0'), g % 2000 + 1, 'Partner ' || (g % 2000 + 1),"
                             " case when g % 10 = 0 then 2 else 1 end, 1, date '2023-01-01' + g % 1000, date '2023-01-01' + g % 1000,"
                             " date '2023-01-09' + g % 1000, 1 + g % 2, case when g % 7 = 0 then 'EUR' else 'HUF' end,"
                             " case when g % 7 = 0 then 390 else 1 end, 1000 + g % 500, 270,"
                             " case when g % 3 = 0 then 0 else 1270 + g % 500 end, 1000 + g % 500, 270,"
                             " case when g % 3 = 0 then 0 else 1270 + g % 500 end, 3, g % 50 = 0, g % 4"
                             " from generate_series(1, $1) g"),
              {Fejek});
    c.ExecSQL(QStringLiteral("insert into szamal (kod, nev, taska, db, netto, afa) select s.kod, 'Tétel ' || t || ' ' || s.kod,"
                             " 'T' || (s.kod % 5000), 1, 100, 27 from szamfo s cross join generate_series(1, 10) t"));
    c.ExecSQL(QStringLiteral("insert into nav_trans (szamfo_kod, statusz, feladando) select kod, 'DONE', false from szamfo;"
                             "insert into nav_trans (szamfo_kod, statusz, feladando) select kod, 'bekuldesihiba', false from szamfo"
                             " where kod % 2 = 0"));
    c.ExecSQL(QStringLiteral("analyze"));
}

struct TEset {
    const char* Nev;
    SzamList::TSzuro Sz;
};

std::vector<TEset> Esetek()
{
    std::vector<TEset> e;
    SzamList::TSzuro alap;
    alap.Ceg = 1;
    alap.Ma = Nap;
    {
        SzamList::TSzuro s = alap;   // the window's preset: today's invoices
        s.Kelt = {true, Nap, Nap};
        e.push_back({"issued today, active", s});
    }
    {
        SzamList::TSzuro s = alap;
        s.Kelt = {true, Nap.addMonths(-1), Nap};
        s.Kiegyenlites = 1;
        e.push_back({"a month, unsettled", s});
    }
    {
        SzamList::TSzuro s = alap;
        s.Partner = {true, 17, {}};
        s.Kiegyenlites = 1;
        e.push_back({"one partner, unsettled", s});
    }
    {
        SzamList::TSzuro s = alap;
        s.Kelt = {true, Nap.addMonths(-1), Nap};
        s.SzovegBe = true;
        s.Szoveg = QStringLiteral("tétel 3 1");
        e.push_back({"a month, item text", s});
    }
    {
        SzamList::TSzuro s = alap;
        s.Kiegyenlites = 2;
        s.Fizhat = {true, Nap.addDays(-10), Nap};
        e.push_back({"expired in ten days", s});
    }
    return e;
}

int Olvas(TDataSet* q)
{
    int n = 0;
    for (q->First(); !q->Eof(); q->Next(), ++n)
        for (TField* f : q->Fields())
            benchmark::DoNotOptimize(f->AsString());
    return n;
}

struct TBareSql {
    QByteArray Sql;
    std::vector<QByteArray> Ertekek;
};

TBareSql Csupaszon(const SzamList::TLekerdezes& l)
{
    TBareSql b;
    QStringList nevek;
    for (const auto& [n, v] : l.Parameterek) {
        if (nevek.contains(n) || !l.Fej.contains(QRegularExpression(QLatin1Char(':') + n + QStringLiteral("\\b"))))
            continue;
        nevek << n;
        b.Ertekek.push_back(v.typeId() == QMetaType::QDate ? v.toDate().toString(Qt::ISODate).toUtf8() : v.toString().toUtf8());
    }
    b.Sql = benchdb::Csupasz(l.Fej, nevek).toUtf8();
    return b;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return benchdb::Futtatas("bench_szamlist", [&] {
        const int fejek = benchdb::Meret(argc, argv, 200000);
        TPgConnection conn;
        benchdb::UjAdatbazis(conn, QStringLiteral("bench_szamlist"));
        Feltoltes(conn, fejek);
        conn.Disconnect();
        {
            TPgConnection admin;
            admin.SetDatabase(QStringLiteral("postgres"));
            admin.Connect();
            admin.ExecSQL(QStringLiteral("drop database if exists bench_szamlist_nelkul"));
            admin.ExecSQL(QStringLiteral("create database bench_szamlist_nelkul template bench_szamlist"));
        }
        benchdb::TBare nelkul(QStringLiteral("bench_szamlist_nelkul"));
        {
            long h = 0;
            for (const char* sql : {"drop index ix_szamfo_ceg_kelt", "analyze"})
                nelkul.Futtat(sql, {}, h);
        }
        conn.Connect();
        SetGlobalPgConnection(&conn);
        benchdb::TBare bare(conn);
        std::printf("bench_szamlist: %d heads, %s lines, %s reporting rows\n", fejek,
                    qPrintable(conn.QueryValue(QStringLiteral("select count(*) from szamal")).toString()),
                    qPrintable(conn.QueryValue(QStringLiteral("select count(*) from nav_trans")).toString()));

        const std::vector<TEset> esetek = Esetek();
        std::vector<SzamList::TLekerdezes> lek;
        std::vector<TBareSql> csupasz;
        for (const TEset& e : esetek) {
            lek.push_back(SzamList::Epites(QLatin1Char(' '), e.Sz, {}));
            csupasz.push_back(Csupaszon(lek.back()));
        }
        std::vector<int> sorA(esetek.size()), sorB(esetek.size()), sorC(esetek.size());
        // The sides run one opening each after the other, the side that
        // starts taking turns, until the data set and the bare side have each
        // run at least three times and 200 ms: a burst of load or a slower
        // spell of the machine then falls on all sides alike, not on one
        // side's whole figure. Each figure is the median of its openings.
        quint64 utasitasok = 0;
        const auto median = [](std::vector<double> v) {
            std::sort(v.begin(), v.end());
            const size_t k = v.size() / 2;
            return v.size() % 2 ? v[k] : (v[k - 1] + v[k]) / 2;
        };
        const auto turn = [&] {
            std::vector<TRatio> r;
            for (size_t i = 0; i < esetek.size(); ++i) {
                long h = 0;
                std::vector<double> ido[3];
                double ossz[3] = {0, 0, 0};
                const auto oldal = [&](int melyik) {
                    QElapsedTimer t;
                    t.start();
                    if (melyik == 0) {
                        const quint64 eleje = conn.RoundTrips();
                        std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, QString()));
                        SzamList::Beallitas(q.get(), lek[i].Fej, lek[i]);
                        q->Open();
                        sorA[i] = Olvas(q.get());
                        q.reset();
                        utasitasok = std::max<quint64>(utasitasok, conn.RoundTrips() - eleje);
                    } else if (melyik == 1) {
                        sorB[i] = bare.Futtat(csupasz[i].Sql, csupasz[i].Ertekek, h);
                    } else {
                        sorC[i] = nelkul.Futtat(csupasz[i].Sql, csupasz[i].Ertekek, h);
                    }
                    const double ms = double(t.nsecsElapsed()) / 1e6;
                    ido[melyik].push_back(ms);
                    ossz[melyik] += ms;
                };
                for (int kor = 0; kor < 3 || kor % 3 != 0 || std::min(ossz[0], ossz[1]) < 200; ++kor)
                    for (int k = 0; k < 3; ++k)
                        oldal((kor + k) % 3);
                const double a = median(ido[0]), b = median(ido[1]), c = median(ido[2]);
                r.push_back({std::string(esetek[i].Nev) + ": data set / bare", a, b, "ms"});
                r.push_back({std::string(esetek[i].Nev) + ": without / with ix_szamfo_ceg_kelt, bare", c, b, "ms", false});
            }
            return r;
        };
        PrintSettled(Settle(turn), "figure", "reference");
        std::printf("statements per opening: %llu (data set) / 1 (bare)\n", static_cast<unsigned long long>(utasitasok));
        for (size_t i = 0; i < esetek.size(); ++i)
            std::printf("  %s: rows %d / %d / %d %s\n", esetek[i].Nev, sorA[i], sorB[i], sorC[i],
                        sorA[i] == sorB[i] && sorB[i] == sorC[i] ? "same" : "DIFFERENT");
        for (size_t i = 0; i < esetek.size(); ++i) {
            benchdb::TervKiiras(QStringLiteral("EXPLAIN, %1, the shipped schema:").arg(QString::fromUtf8(esetek[i].Nev)),
                                bare.Terv(csupasz[i].Sql, csupasz[i].Ertekek));
            benchdb::TervKiiras(QStringLiteral("EXPLAIN, %1, without ix_szamfo_ceg_kelt:").arg(QString::fromUtf8(esetek[i].Nev)),
                                nelkul.Terv(csupasz[i].Sql, csupasz[i].Ertekek));
        }
        SetGlobalPgConnection(nullptr);
    });
}
