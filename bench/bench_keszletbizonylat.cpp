// Stock voucher saves: throughput of concurrent clients on shared articles
// and the cost of a voucher of many packages, each against the bare
// statements of the same work run in the same program.
//
// Creates the database bench_keszletbizonylat from schema/business (see
// benchdb.h) with three shared anonymous articles. A turn runs, with 1, 4
// and 8 client processes (this program started again), V receipts each
// (default 40): two lines of new packages on two of the three articles,
// saved through the voucher generator; then the same number of bare
// transactions of the same shape (the self-check query every save sends,
// in the same text, then movement and article rows locked, the number
// taken, head, lines, packages and line packages inserted, the stock
// updated) through PQexecParams. Each client makes one save of its side
// before the start. It prints saves per second, p95 latency and the mean
// lock-hold time (from the movement row's lock until the save returned)
// for both. One client is also set against a second reference: the bare
// statements without the self-check query. One save of each side gives its
// statements and round trips, all and from the movement's lock on. Then a
// voucher of 1 000 new packages: the statements it sends and its time
// against one multi-row insert of as many package rows, the best of three
// of each. Turns repeat until two agree within 10 %.
//
// Each shared article starts with a history of H received lines (default
// 2 000), one package each, and every turn starts from it again: the
// self-check sums an article's whole history on every save, and a history
// growing from turn to turn would make no two turns alike. The clients are
// timed from when all of them are connected and have their log open.
//
//   bench_keszletbizonylat [vouchers per client [history lines H]]
#include "bench/benchkeret.h"
#include "bench/settle.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/db/pgaftercommit.h"
#include "platform/db/pgconnection.h"
#include "stock/engine/tervixbizonylatgenerator.h"
#include "stock/engine/tervixkeszletlekerdezesek.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <vector>

namespace {

const QString AdatbazisNev = QStringLiteral("bench_keszletbizonylat");

using benchdb::Ms;

void Globalis(TPgConnection* c)
{
    SetGlobalPgConnection(c);
    TervixCommonTools::Nyomda.kod = 375;
    TervixCommonTools::AktUserKod = 950;
    TervixCommonTools::CurUserData.kod = 950;
}

// --- one save of either side, two lines on articles a and b ---

// The bare statements of a save (the self-check query first when asked);
// Zar starts at the movement's lock, ZarAlatt counts the statements from
// there on, the commit among them.
void NyersMentes(const benchdb::TBare& Bare, const QByteArray& Ellenorzes_Sql, int a, int b, bool Ellenorzes,
                 QElapsedTimer& Zar, int& ZarAlatt)
{
    ZarAlatt = 0;
    auto exec = [&](const char* Sql, const std::vector<QByteArray>& P) {
        ++ZarAlatt;
        return Bare.Ertek(Sql, P);
    };
    Bare.Ertek("begin", {});
    if (Ellenorzes) {
        long hossz = 0;
        Bare.Futtat(Ellenorzes_Sql, {"{" + QByteArray::number(a) + "," + QByteArray::number(b) + "}"}, hossz);
    }
    Zar.start();
    exec("select kod from mozgas where kod = 1 for update", {});
    const QByteArray szam = exec("update mozgas set sorszam = sorszam + 1 where kod = 1 returning sorszam", {});
    exec("select kod from cikk where kod in ($1, $2) order by kod for update",
         {QByteArray::number(a), QByteArray::number(b)});
    const QByteArray fej =
        exec("insert into bizfo (szam, mozgas, userkod) values ('B' || $1, 1, 950) returning kod", {szam});
    for (int c : {a, b}) {
        const QByteArray cikk = QByteArray::number(c);
        const QByteArray sor =
            exec("insert into bizal (kod, cikk, mennyiseg, ertek) values ($1, $2, 10, 1200) returning id", {fej, cikk});
        const QByteArray cs = exec("insert into cikk_csomag (cikk_kod, allapot, mennyiseg, eredeti_mennyiseg, egysegar,"
                                   " besz_biz_tetel_id) values ($1, 1, 10, 10, 1200, $2) returning kod",
                                   {cikk, sor});
        exec("insert into bizal_csomag (bizal_id, csomag_kod, mennyiseg, ertek) values ($1, $2, 10, 1200)", {sor, cs});
        exec("update cikk set raktar = raktar + 10 where kod = $1", {cikk});
    }
    exec("commit", {});
}

void MotorMentes(int a, int b)
{
    TTervixBizonylatGenerator g;
    g.Uj_Bizonylat_Keszitese(1);
    g.Datum_Mezo()->SetAsDateTime(TervixQuery::GetServerTime());
    for (int c : {a, b}) {
        QString k;
        g.Csomag_Hozzaadasa(c, 10, 1200, false, QStringLiteral("1"), QString(), QString(), QString(), k);
    }
    g.Bizonylat_Mentese();
}

QByteArray EllenorzesSql()
{
    return benchdb::Csupasz(TervixBizonylatGenerator::Onellenorzes_SQL(), {QStringLiteral("kodok")}).toUtf8();
}

// --- one client process: latency and lock-hold time of each save, one line each ---

// Ellenorzes: the bare side also sends the self-check query, as the save does.
int Kliens(bool Nyers, int Index, int Darab, bool Ellenorzes)
{
    benchdb::TKliensKapcsolatok kapcsolatok(AdatbazisNev, Nyers, Globalis);
    TPgConnection& conn = kapcsolatok.Conn;
    const std::unique_ptr<benchdb::TBare>& bare = kapcsolatok.Bare;
    const QByteArray ellenorzes = EllenorzesSql();
    QElapsedTimer zar;
    bool zarolva = false;
    if (!Nyers)
        SetStatementHook(&conn, [&](const QString& Sql) {
            if (!zarolva && Sql.contains(QStringLiteral("for update"))) {
                zarolva = true;
                zar.start();
            }
        });
    auto mentes = [&](int i) {
        const int a = 1 + (Index + i) % 3, b = 1 + (Index + i + 1) % 3;
        zarolva = false;
        int zarAlatt = 0;
        if (Nyers)
            NyersMentes(*bare, ellenorzes, a, b, Ellenorzes, zar, zarAlatt);
        else
            MotorMentes(a, b);
    };
    // One save of each side before the start: neither side's times hold the
    // first statements of a fresh server session (the catalogue reads of its
    // tables), which fall on a few of the samples, around the 95th percentile.
    mentes(Darab);
    benchdb::KliensKesz(Nyers);
    for (int i = 0; i < Darab; ++i) {
        QElapsedTimer t;
        t.start();
        mentes(i);
        std::printf("%.4f %.4f\n", Ms(t), Ms(zar));
    }
    return benchdb::KliensVege(conn);
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return benchdb::Futtatas("bench_keszletbizonylat", [&] {
        if (const std::optional<bool> nyers = benchdb::KliensOldal(argc, argv, 3))
            return Kliens(*nyers, atoi(argv[2]), atoi(argv[3]), atoi(argv[4]) != 0);
        const int darab = benchdb::Meret(argc, argv, 40, 5);
        const int elozmeny = argc > 2 ? std::max(0, atoi(argv[2])) : 2000;
        TPgConnection conn;
        benchdb::UjAdatbazis(conn, AdatbazisNev);
        conn.ExecSQL(QStringLiteral(
            "insert into mozgas (kod, nev, keszletmod, beszerzes, jel, sorszam, taska, partner) values"
            " (1, 'Bevét', 1, false, 'B', 1, false, false);"
            "insert into mrraktar (kod, nev, raktartipus) values (1, 'Főraktár', 1);"
            "insert into cikk (kod, cikkszam, nev, raktar, cikk_csomag_tipus)"
            " select g, 'C' || g, 'Cikk ' || g, 0, 50 from generate_series(1, 3) g;"
            "insert into cikk (kod, cikkszam, nev, raktar, cikk_csomag_tipus) values (9, 'NAGY', 'Nagy', 0, 50);"
            // The history: 3 H / 2 vouchers of two lines, about H lines a shared article.
            "insert into bizfo (szam, mozgas, userkod) select 'T' || g, 1, 950 from generate_series(1, :vouchers) g;"
            "insert into bizal (kod, cikk, mennyiseg, ertek)"
            " select f.kod, 1 + (f.kod + j) % 3, 10, 1200 from bizfo f, generate_series(0, 1) j order by f.kod, j;"
            "insert into cikk_csomag (cikk_kod, allapot, mennyiseg, eredeti_mennyiseg, egysegar, besz_biz_tetel_id)"
            " select cikk, 1, 10, 10, 1200, id from bizal order by id;"
            "insert into bizal_csomag (bizal_id, csomag_kod, mennyiseg, ertek)"
            " select besz_biz_tetel_id, kod, 10, 1200 from cikk_csomag order by kod")
                         .replace(QStringLiteral(":vouchers"), QString::number(elozmeny * 3 / 2)));
        // What a turn adds, removed before the next one.
        QStringList torles;
        for (const auto& [tabla, kulcs] : {std::pair{"bizfo", "kod"}, {"bizal", "id"}, {"cikk_csomag", "kod"},
                                           {"bizal_csomag", "kod"}, {"cikk_csomag_naplo", "kod"}}) {
            const QString sql = QStringLiteral("select coalesce(max(%1), 0) from %2").arg(QLatin1String(kulcs), QLatin1String(tabla));
            torles.prepend(QStringLiteral("delete from %1 where %2 > %3")
                               .arg(QLatin1String(tabla), QLatin1String(kulcs), conn.QueryValue(sql).toString()));
        }
        // The stock of an article is that of its usable packages (set by the first turn).
        torles << QStringLiteral("update cikk set raktar = coalesce((select sum(c.mennyiseg) from cikk_csomag c"
                                 " where c.cikk_kod = cikk.kod and c.allapot = 1), 0)");
        Globalis(&conn);

        auto turn = [&] {
            conn.ExecSQL(torles.join(u';'));
            conn.ExecSQL(QStringLiteral("vacuum (analyze) bizfo, bizal, cikk_csomag, bizal_csomag, cikk_csomag_naplo, cikk"));
            std::vector<TRatio> r;
            benchdb::KliensKorok(r, "save", "lock-hold time", [&](bool Nyers, int n) {
                return benchdb::KliensArgumentumok(Nyers, n, {QString::number(darab), QStringLiteral("1")});
            });
            const benchdb::TKliensek e = benchdb::KliensFolyamatok(
                benchdb::KliensArgumentumok(true, 1, {QString::number(darab), QStringLiteral("0")}));
            r.insert(r.begin() + 1,
                     {"1 client: ms per save against the bare statements without the self-check query", r[0].Figure,
                      e.Kesleltetes.empty() ? 0 : e.Ido / double(e.Kesleltetes.size()), "ms", false});
            // One save of each side: its statements, and those from the movement's
            // lock to the end of the commit (round trips there for the engine,
            // whose statements under the locks go several to a round trip).
            {
                // The second save counts: the first reads the session's catalogue facts.
                MotorMentes(1, 2);
                int osszes = 0, zarAlatt = 0;
                bool zarolva = false;
                const quint64 elotte = conn.RoundTrips();
                quint64 zarKor = 0;
                SetStatementHook(&conn, [&](const QString& Sql) {
                    ++osszes;
                    if (!zarolva && Sql.contains(QStringLiteral("for update"))) {
                        zarolva = true;
                        zarKor = conn.RoundTrips();
                    }
                    zarAlatt += zarolva ? 1 : 0;
                });
                MotorMentes(1, 2);
                SetStatementHook(&conn, nullptr);
                const double korok = double(conn.RoundTrips() - elotte);
                const double zarKorok = double(conn.RoundTrips() - zarKor);
                const benchdb::TBare bare(AdatbazisNev);
                QElapsedTimer z;
                int nyersZarAlatt = 0;
                NyersMentes(bare, EllenorzesSql(), 1, 2, true, z, nyersZarAlatt);
                r.push_back({"1 save: statements", double(osszes), double(nyersZarAlatt + 2), "", false});
                r.push_back({"1 save: round trips", korok, double(nyersZarAlatt + 2), "", false});
                r.push_back({"1 save: statements under the locks", double(zarAlatt), double(nyersZarAlatt), "", false});
                r.push_back({"1 save: round trips under the locks", zarKorok, double(nyersZarAlatt), "", false});
            }
            // 1 000 new packages on one voucher against one multi-row insert of as many
            // rows: the best of three of each, a single sample being at the mercy of the
            // rest of the machine.
            int utasitas = 0;
            const std::vector<TRatio> nagy = BestOf(3, [&] {
                TTervixBizonylatGenerator g;
                g.Uj_Bizonylat_Keszitese(1);
                g.Datum_Mezo()->SetAsDateTime(TervixQuery::GetServerTime());
                for (int i = 0; i < 1000; ++i) {
                    QString k;
                    g.Csomag_Hozzaadasa(9, 1 + i % 7, 1200, false, QStringLiteral("1"), QString(), QString(), QString(), k);
                }
                utasitas = 0;
                SetStatementHook(&conn, [&](const QString&) { ++utasitas; });
                QElapsedTimer t;
                t.start();
                g.Bizonylat_Mentese();
                const double motor = Ms(t);
                SetStatementHook(&conn, nullptr);
                t.start();
                conn.ExecSQL(
                    QStringLiteral("insert into cikk_csomag (cikk_kod, allapot, mennyiseg, eredeti_mennyiseg, egysegar)"
                                   " select 9, 10, 1 + g % 7, 1 + g % 7, 1200 from generate_series(0, 999) g"));
                return std::vector<TRatio>{{"1000-package voucher", motor, Ms(t)}};
            });
            r.push_back(nagy[0]);
            r.push_back({"1000-package voucher: statements", double(utasitas), 1, "", false});
            return r;
        };
        const TSettled s = Settle(turn, 6);
        PrintSettled(s, "engine", "bare");
        SetGlobalPgConnection(nullptr);
        return 0;
    });
}
