// The below-minimum projection with the article's last row number taken by
// a window over the article (the form the list runs), against the same
// statement sent bare through libpq with every value read, and beside it
// the correlated max() per row, in the same process.
//
// Creates the database bench_minimumalatt from schema/business (see
// benchdb.h) and seeds it with 100 000 open charges and 50 000 open order
// lines over 5 000 articles, each on its own day and time. For the full
// data set and for growing slices of it (the articles up to a code) it
// prints the time of the whole statement, all rows fetched, in both forms,
// and the plan of both at full size; at full size the list's form against
// its bare statement, in turns until two agree. The correlated form gets a
// time limit (second argument, s) and is reported as cut off when it hits
// it.
//
//   bench_minimumalatt [articles [limit_s]]
#include "bench/benchkeret.h"
#include "bench/settle.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "purchasing/orders/checkjovo.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

using benchdb::Ms;

void Feltoltes(TPgConnection& c, int Cikkek)
{
    c.ExecSQL(QStringLiteral("insert into taska (szam, taskaszam) select g, 'T' || lpad(g::text, 6, '0')"
                             " from generate_series(1, 2000) g"));
    c.ExecSQL(QStringLiteral("insert into cikk (kod, cikkszam, nev, raktar, minimum, x, y, suly)"
                             " select g, 'C' || lpad(g::text, 6, '0'), 'Cikk ' || g, (g % 50) * 10, (g % 7) * 400,"
                             " 700, 1000, 80 from generate_series(1, $1) g"),
              {Cikkek});
    // Minimums up to 2,400 against stock of up to 490 and about 260 more at the
    // end of the lines: a part of the articles ends below its minimum.
    // Charges: 20 per article on distinct days and hours, a few partly issued.
    c.ExecSQL(QStringLiteral("insert into terhel (cikk, db, dbok, datum, taska, allapot, tag)"
                             " select 1 + (i % $1), 5 + i % 13, case when i % 9 = 0 then 2 else 0 end,"
                             " current_date - 30 + (i / $1) * 3 + make_interval(hours => i % 24),"
                             " 1 + i % 2000, i % 3, 0 from generate_series(0, 99999) i"),
              {Cikkek});
    // Order lines: 10 per article.
    c.ExecSQL(QStringLiteral("insert into rendal (cikk, mennyiseg, keszdb, szallitas, taska, allapot)"
                             " select 1 + (i % $1), 40 + i % 17, case when i % 5 = 0 then 10 else 0 end,"
                             " current_date - 10 + (i / $1) * 5, 1 + i % 2000, i % 3"
                             " from generate_series(0, 49999) i"),
              {Cikkek});
    c.ExecSQL(QStringLiteral("analyze"));
}

struct TMeres {
    double Ms = 0;
    int Sorok = 0;
    long Hossz = 0;
    bool Levagva = false;
};

struct TUtasitas {
    QString Sql;
    TKXRangeParams Params;
};

TUtasitas Utasitas(const QString& Tartomany, TMaxRownumForma Forma)
{
    THibasCikkLista_Params p;
    p.Tartomany = Tartomany;
    TKeszletMinimumAlatt_Szuro sz;
    sz.MinimumAlatt = sz.CsakPozitivMinimum = sz.ListaVegen = true;
    TUtasitas u;
    CheckJovo::KeszletMinimumAlatt_SQL(p, sz, u.Sql, u.Params, Forma);
    return u;
}

// The same statement bare: named parameters as $n, their values as text.
TMeres Nyers(const benchdb::TBare& Bare, const QString& Tartomany)
{
    const TUtasitas u = Utasitas(Tartomany, TMaxRownumForma::Ablakfuggveny);
    QStringList nevek;
    std::vector<QByteArray> ertekek;
    for (const TKXRangeParam& p : u.Params) {
        nevek << p.Name;
        ertekek.push_back(p.Value.toString().toUtf8());
    }
    TMeres m;
    m.Ms = Bare.Ido(benchdb::Csupasz(u.Sql, nevek).toUtf8(), ertekek, m.Hossz, &m.Sorok);
    return m;
}

TMeres Futtatas(TPgConnection& c, const QString& Tartomany, TMaxRownumForma Forma, int LimitMs)
{
    const TUtasitas u = Utasitas(Tartomany, Forma);
    const QString& sql = u.Sql;
    const TKXRangeParams& params = u.Params;
    c.ExecSQL(QStringLiteral("set statement_timeout = %1").arg(LimitMs));
    TMeres m;
    QElapsedTimer t;
    t.start();
    try {
        std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, sql));
        CheckJovo::ParameterekBeallitasa(q.get(), params);
        q->Open();
        m.Hossz = benchdb::Olvasas(q.get());
        m.Sorok = q->RecordCount();
    } catch (const Exception&) {
        m.Levagva = true;
    }
    m.Ms = Ms(t);
    c.ExecSQL(QStringLiteral("set statement_timeout = 0"));
    return m;
}

void Terv(TMaxRownumForma Forma, const char* Nev)
{
    TKeszletMinimumAlatt_Szuro sz;
    sz.MinimumAlatt = sz.CsakPozitivMinimum = sz.ListaVegen = true;
    QString sql;
    TKXRangeParams params;
    CheckJovo::KeszletMinimumAlatt_SQL({}, sz, sql, params, Forma);
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, QStringLiteral("explain ") + sql));
    benchdb::TervKiiras(QStringLiteral("\nEXPLAIN, %1:").arg(QString::fromUtf8(Nev)), benchdb::Terv(q.get()));
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return benchdb::Futtatas("bench_minimumalatt", [&] {
        const int cikkek = argc > 1 ? std::atoi(argv[1]) : 5000;
        const int limitS = argc > 2 ? std::atoi(argv[2]) : 120;
        TPgConnection conn;
        benchdb::UjAdatbazis(conn, QStringLiteral("bench_minimumalatt"));
        SetGlobalPgConnection(&conn);
        TervixCommonTools::Nyomda.kod = 7;
        Feltoltes(conn, cikkek);
        std::printf("bench_minimumalatt: %d articles, 100000 charges, 50000 order lines; limit %d s\n", cikkek, limitS);
        std::printf("%-10s %12s %12s %12s %10s %8s\n", "articles", "window ms", "correlated", "ratio c/w", "rows", "same");
        for (int n : {cikkek / 50, cikkek / 20, cikkek / 10, cikkek / 5, cikkek}) {
            const QString tartomany = QStringLiteral("-C") + QString::number(n).rightJustified(6, u'0');
            TMeres ablak = Futtatas(conn, tartomany, TMaxRownumForma::Ablakfuggveny, 0);
            const TMeres ablak2 = Futtatas(conn, tartomany, TMaxRownumForma::Ablakfuggveny, 0);
            if (ablak2.Ms < ablak.Ms)
                ablak = ablak2;
            const TMeres korr = Futtatas(conn, tartomany, TMaxRownumForma::Korrelalt, limitS * 1000);
            if (korr.Levagva)
                std::printf("%-10d %12.1f %12s %12s %10d %8s\n", n, ablak.Ms, "cut off", ">", ablak.Sorok, "-");
            else
                std::printf("%-10d %12.1f %12.1f %12.1f %10d %8s\n", n, ablak.Ms, korr.Ms, korr.Ms / ablak.Ms,
                            ablak.Sorok, korr.Sorok == ablak.Sorok ? "yes" : "NO");
            std::fflush(stdout);
        }

        // The list's own path against its statement bare, every value read
        // on both sides, at full size.
        const benchdb::TBare bare(QStringLiteral("bench_minimumalatt"));
        const QString teljes = QStringLiteral("-C") + QString::number(cikkek).rightJustified(6, u'0');
        auto turn = [&] {
            const TMeres lista = Futtatas(conn, teljes, TMaxRownumForma::Ablakfuggveny, 0);
            const TMeres nyers = Nyers(bare, teljes);
            // The texts differ in form (truth values, times), so the rows count.
            if (lista.Levagva || lista.Sorok != nyers.Sorok)
                throw Exception(QStringLiteral("the list and its bare statement differ: %1 / %2 rows")
                                    .arg(lista.Sorok)
                                    .arg(nyers.Sorok));
            return std::vector<TRatio>{
                {"below-minimum list, " + std::to_string(cikkek) + " articles", lista.Ms, nyers.Ms}};
        };
        PrintSettled(Settle(turn, 8), "list", "bare");
        std::printf("statements per list: 1 (both sides)\n");
        Terv(TMaxRownumForma::Ablakfuggveny, "window form");
        Terv(TMaxRownumForma::Korrelalt, "correlated form");
        SetGlobalPgConnection(nullptr);
        return 0;
    });
}
