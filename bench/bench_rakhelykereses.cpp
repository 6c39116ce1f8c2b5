// The high-bay location search and the test putaway's ranking against the
// same SQL run bare through libpq.
//
// Creates the database bench_rakhelykereses from schema/business (see
// benchdb.h) and seeds one automatic store with 20 blocks and locations
// (default 100 000) of mixed sizes, speeds, categories and flags, and twice
// as many contents rows spread over them, with the free room of every
// location recomputed. A turn runs 50 random pallets through the search
// (TMagasRaktarData::getMRRakhelyLista: every fitting location, best first)
// and ranks each one's candidates the test putaway's way
// (MRBetarolas::BetarolasiLehetosegekSQL), and, in between, the same SQL
// texts with the same values through PQexecParams, just-in-time compilation
// off on both sides as in the application's sessions; each pallet three
// times a side, the fastest run kept. Prints EXPLAIN ANALYZE of both, p50
// and p95 of each against the bare query and their ratios; turns repeat
// until two agree within 10 %.
//
//   bench_rakhelykereses [locations]
#include "bench/benchkeret.h"
#include "bench/settle.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/db/fields.h"
#include "stock/highbay/magasraktardata.h"
#include "stock/highbay/mrbetarolas.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <random>
#include <vector>

namespace {

// Both sides of a round, the one that starts taking turns round by round.
template <class A, class B>
void Felvaltva(int Kor, A Egyik, B Masik)
{
    if (Kor % 2 == 0) {
        Egyik();
        Masik();
    } else {
        Masik();
        Egyik();
    }
}

constexpr int CMinta = 50;

std::vector<QByteArray> Ertekek(const TRakhelyKeresesSQL& k)
{
    std::vector<QByteArray> r;
    for (const QVariant& v : k.Ertekek)
        r.push_back(v.toString().toUtf8());
    return r;
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int helyek = benchdb::Meret(argc, argv, 100000);
    return benchdb::Futtatas("bench_rakhelykereses", [&] {
        using namespace benchdb;
        TPgConnection conn;
        UjAdatbazis(conn, QStringLiteral("bench_rakhelykereses"));
        for (const char* sql :
             {"insert into mrraktar (kod, nev, raktartipus) values (1, 'Automata', 2)",
              "insert into mrkateg (kod, nev) values (1, 'Hűtött'), (2, 'Száraz'), (3, 'Veszélyes')",
              "insert into cikk (kod, cikkszam, nev) select g, 'C-' || g, 'Cikk ' || g from generate_series(1, 100) g",
              "insert into mrcikk (kod, cikktipus, cikk, rakodasimod, forgasisebesseg)"
              " select g, 1, g, g % 3 + 1, g % 3 + 1 from generate_series(1, 100) g",
              "insert into mrblokk (kod, mrraktar, nev, sor, oszlop, aktiv)"
              " select g, 1, 'B' || g, 10, 10, true from generate_series(1, 20) g"})
            conn.ExecSQL(QString::fromUtf8(sql));
        conn.ExecSQL(QStringLiteral(
                         "insert into mrrakhely (nev, mrraktar, mrblokk, cikktipus, szelesseg, melyseg, magassag,"
                         " teherbiras, maxpaletta, forgasisebesseg, kategoria, napiforgo, bontott, prioritas, tiltott,"
                         " mrcikk)"
                         " select 'R' || g, 1, g % 20 + 1, 1, 800 + (g % 5) * 200, 800 + (g % 7) * 100,"
                         " 1000 + (g % 4) * 500, 500 + (g % 6) * 250, g % 4 + 1, g % 3 + 1,"
                         " case when g % 5 = 0 then g % 3 + 1 end, g % 11 = 0, g % 13 = 0, g % 20 + 1, g % 97 = 0,"
                         " case when g % 50 = 0 then g % 100 + 1 end from generate_series(1, $1) g"),
                     {helyek});
        conn.ExecSQL(
            QStringLiteral("insert into mrrakhelycikk (mrrakhely, mrcikk, csomagkod, csomagtipus, magassag, tomeg)"
                           " select (g * 7919) % $1 + (select min(kod) from mrrakhely), g % 100 + 1, g, 1,"
                           " 100 + g % 300, 20 + g % 80 from generate_series(1, 2 * $1) g"),
            {helyek});
        conn.ExecSQL(QStringLiteral("update mrrakhely set szabadmagassag = magassag, szabadteherbiras = teherbiras"));
        conn.ExecSQL(QStringLiteral(
            "update mrrakhely h set szabadmagassag = h.magassag - x.m, szabadteherbiras = h.teherbiras - x.w"
            " from (select mrrakhely, sum(magassag) m, sum(tomeg) w from mrrakhelycikk group by mrrakhely) x"
            " where x.mrrakhely = h.kod"));
        conn.ExecSQL(QStringLiteral("vacuum analyze"));
        SetGlobalPgConnection(&conn);
        TervixCommonTools::Nyomda.kod = 7;

        std::mt19937 rnd(20261220);
        std::vector<TRakhelyIgeny> igenyek;
        for (int i = 0; i < CMinta; ++i) {
            TRakhelyIgeny ig;
            ig.CikkTipus = 1;
            ig.Cikkszam = QStringLiteral("C-%1").arg(int(rnd() % 100) + 1);
            ig.PalettaX = 600 + int(rnd() % 4) * 100;
            ig.PalettaY = 800 + int(rnd() % 5) * 100;
            ig.Magassag = 300 + int(rnd() % 8) * 100;
            ig.Teher = 50 + double(rnd() % 4000) / 10;
            ig.RakodasiMod = int(rnd() % 3) + 1;
            ig.Sebesseg = int(rnd() % 3) + 1;
            ig.Kategoria = int(rnd() % 4);
            ig.Kategoria = ig.Kategoria == 0 ? 1 : ig.Kategoria;
            ig.NapiForgo = rnd() % 4 == 0;
            ig.RaktarKod = 1;
            igenyek.push_back(ig);
        }
        const auto elemKod = [](const TRakhelyIgeny& ig) { return ig.Cikkszam.mid(2).toInt(); };
        const TBare bare(QStringLiteral("bench_rakhelykereses"));
        // The reference is the same statement uncompiled, as the
        // application's sessions run it.
        std::printf("jit in the application's session: %s, in the bare one: %s\n",
                    conn.QueryValue(QStringLiteral("show jit")).toString().toUtf8().constData(),
                    bare.Ertek("show jit", {}).constData());
        TMagasRaktarData dm;
        {
            const TRakhelyKeresesSQL k = TMagasRaktarData::RakhelyKeresesSQL(igenyek.front(), elemKod(igenyek.front()));
            TervKiiras(QStringLiteral("EXPLAIN of the search:"),
                       bare.Terv("analyze " + Csupasz(k.SQL, k.Nevek).toUtf8(), Ertekek(k)));
            const QList<int> jeloltek = dm.getMRRakhelyLista(igenyek.front(), false);
            const TRakhelyKeresesSQL r = MRBetarolas::BetarolasiLehetosegekSQL(
                jeloltek, igenyek.front().PalettaX, igenyek.front().Magassag, igenyek.front().Teher, false);
            TervKiiras(QStringLiteral("EXPLAIN of the test putaway's ranking of %1 candidates:").arg(jeloltek.size()),
                       bare.Terv("analyze " + Csupasz(r.SQL, r.Nevek).toUtf8(), Ertekek(r)));
        }
        long jeloltSzam = 0, hossz = 0, bareHossz = 0;
        quint64 keresesUtasitas = 0, rangsorUtasitas = 0, keresesek = 0;
        // Each pallet runs CKor times on both sides, the side that starts
        // taking turns, and each side keeps its fastest run: one sample of a
        // few hundred milliseconds is otherwise at the mercy of the rest of
        // the machine.
        constexpr int CKor = 3;
        const TSettled s = Settle([&] {
            std::vector<double> l, lb, r, rb;
            for (const TRakhelyIgeny& ig : igenyek) {
                const TRakhelyKeresesSQL k = TMagasRaktarData::RakhelyKeresesSQL(ig, elemKod(ig));
                const QByteArray kereses = Csupasz(k.SQL, k.Nevek).toUtf8();
                QList<int> jeloltek;
                double kl = 1e300, klb = 1e300, rl = 1e300, rlb = 1e300;
                for (int kor = 0; kor < CKor; ++kor) {
                    const auto modul = [&] {
                        const quint64 eleje = conn.StatementsSent();
                        QElapsedTimer t;
                        t.start();
                        jeloltek = dm.getMRRakhelyLista(ig, false);
                        kl = std::min(kl, Ms(t));
                        keresesUtasitas += conn.StatementsSent() - eleje;
                        ++keresesek;
                    };
                    const auto csupasz = [&] { klb = std::min(klb, bare.Ido(kereses, Ertekek(k), bareHossz)); };
                    Felvaltva(kor, modul, csupasz);
                }
                jeloltSzam += jeloltek.size();
                const TRakhelyKeresesSQL rs =
                    MRBetarolas::BetarolasiLehetosegekSQL(jeloltek, ig.PalettaX, ig.Magassag, ig.Teher, ig.Bontott);
                const QByteArray rangsor = Csupasz(rs.SQL, rs.Nevek).toUtf8();
                for (int kor = 0; kor < CKor; ++kor) {
                    const auto modul = [&] {
                        const quint64 eleje = conn.StatementsSent();
                        QElapsedTimer t;
                        t.start();
                        auto q = TMagasRaktarData::RakhelyKeresesNyitasa(rs);
                        hossz += Olvasas(q.get());
                        rl = std::min(rl, Ms(t));
                        rangsorUtasitas += conn.StatementsSent() - eleje;
                    };
                    const auto csupasz = [&] { rlb = std::min(rlb, bare.Ido(rangsor, Ertekek(rs), bareHossz)); };
                    Felvaltva(kor, modul, csupasz);
                }
                l.push_back(kl);
                lb.push_back(klb);
                r.push_back(rl);
                rb.push_back(rlb);
            }
            return std::vector<TRatio>{
                {"search p50", Percentilis(l, 0.50), Percentilis(lb, 0.50)},
                {"search p95", Percentilis(l, 0.95), Percentilis(lb, 0.95)},
                {"test putaway ranking p50", Percentilis(r, 0.50), Percentilis(rb, 0.50)},
                {"test putaway ranking p95", Percentilis(r, 0.95), Percentilis(rb, 0.95)},
            };
        });
        std::printf("%d locations, %d contents rows, %d pallets a turn (each the fastest of %d runs a side),"
                    " %ld candidates in all\n",
                    helyek, 2 * helyek, CMinta, CKor, jeloltSzam);
        std::printf("statements a search: data module %.2f (the element's and the store's look-ups, then the"
                    " search), bare 1; a ranking: data module %.2f, bare 1\n",
                    double(keresesUtasitas) / double(keresesek), double(rangsorUtasitas) / double(keresesek));
        PrintSettled(s, "data module", "bare libpq");
        for (size_t k = 0; k < s.Last.size(); ++k)
            std::printf("%s: the data module adds %+.1f %% over the bare query\n", s.Last[k].Name.c_str(),
                        (s.Ratio(k) - 1) * 100);
        SetGlobalPgConnection(nullptr);
    });
}
