// The job-bag editor's load and save against the same statements run bare.
//
// Creates the database bench_taska from schema/business (see benchdb.h) and
// seeds it with job bags (default 100 000), one job each and ten parts a
// job (1 000 000 parts). A turn loads 200 random job bags into the editor
// (not shown: GetTaska with its lock, datasets and panel) and, job bag by
// job bag in between, runs the statements the load reads through
// PQexecParams, every value read; then 100 saves of a loaded job bag
// without changes and 100 with a changed title, against one bare
// transaction writing the job bag's row. Prints the statements of one load
// (server statements counted by the connection), p50 and p95 of each against
// the bare run and their ratios; turns repeat until two agree within 10 %.
//
//   bench_taska [job bags]
#include "bench/benchdb.h"
#include "bench/settle.h"
#include "framework/tervix_zarolasok.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixjogok.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "jobbag/taska.h"
#include "platform/db/fields.h"

#include <QApplication>
#include <QElapsedTimer>

#include <libpq-fe.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <vector>

namespace {

double Ms(QElapsedTimer& t) { return double(t.nsecsElapsed()) / 1e6; }

double Percentilis(std::vector<double> v, double p)
{
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, size_t(p * double(v.size())))];
}

void Futtat(PGconn* c, const char* Sql, const std::vector<QByteArray>& Ertekek, long& Hossz)
{
    std::vector<const char*> p;
    for (const QByteArray& e : Ertekek)
        p.push_back(e.constData());
    PGresult* r = PQexecParams(c, Sql, int(p.size()), nullptr, p.data(), nullptr, nullptr, 0);
    const ExecStatusType st = PQresultStatus(r);
    if (st != PGRES_TUPLES_OK && st != PGRES_COMMAND_OK)
        throw Exception(QString::fromUtf8(PQerrorMessage(c)));
    for (int i = 0; i < PQntuples(r); ++i)
        for (int j = 0; j < PQnfields(r); ++j)
            Hossz += PQgetlength(r, i, j);
    PQclear(r);
}

// What the load reads, bare: the row, the job, the parts, the counters, the
// to-dos, the partner, the lock row (insert and delete).
double BareBetoltes(PGconn* c, int Szam, long& Hossz)
{
    const QByteArray szam = QByteArray::number(Szam);
    const QByteArray tsz = "T" + szam;
    QElapsedTimer t;
    t.start();
    Futtat(c, "insert into tvxdb_zarolasok (egyedi_id, entitas_nev, entitas_kod) values ('bare', 'táska-bare', $1)", {szam},
           Hossz);
    Futtat(c, "select * from taska where taskaszam=$1", {tsz}, Hossz);
    Futtat(c, "select * from munka where taska=$1 order by kod", {szam}, Hossz);
    Futtat(c, "select tag.*, gep.nev as gepnev from tag left join gep on gep.kod=tag.gep where tag.munka=$1 order by "
              "tag.kod",
           {QByteArray::number(Szam)}, Hossz);
    Futtat(c, "select (select count(*) from fileok f where f.taska=t.szam), (select u.szam from taska u where "
              "u.utannyomas=t.taskaszam order by u.szam limit 1) from taska t where t.szam=$1",
           {szam}, Hossz);
    Futtat(c, "select * from taskatodo where taska=$1 order by kod", {szam}, Hossz);
    Futtat(c, "select hitelkeret, tartozas, engedely from partner where code=1", {}, Hossz);
    Futtat(c, "delete from tvxdb_zarolasok where egyedi_id='bare'", {}, Hossz);
    return Ms(t);
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int taskak = argc > 1 ? std::max(1000, atoi(argv[1])) : 100000;
    try {
        TPgConnection conn;
        benchdb::UjAdatbazis(conn, QStringLiteral("bench_taska"));
        conn.ExecSQL(QStringLiteral(
                         "insert into partner (code, company) values (1, 'Bench Kft.');"
                         "insert into allapot (kod, nev) values (0, 'Új'), (5, 'Gyártásban');"
                         "insert into taska (szam, taskaszam, partner, cim, tas_szamlaegyseg) "
                         "select g, 'T' || g, 1, 'Munka ' || g, 1 from generate_series(1, $1) g;"
                         "insert into munka (kod, taska, verzio, cim, pld) select g, g, 0, 'Munka ' || g, 1000 "
                         "from generate_series(1, $1) g;"
                         "insert into tag (munka, techkod, papirnev) select m, 1, 'Ofszet' from generate_series(1, $1) m, "
                         "generate_series(1, 10) k;"
                         "select setval('taska_szam_seq', $1); select setval('munka_kod_seq', $1)")
                         .replace(QStringLiteral("$1"), QString::number(taskak)));
        conn.ExecSQL(QStringLiteral("create index on tag (munka)"));
        conn.ExecSQL(QStringLiteral("vacuum analyze"));
        SetGlobalPgConnection(&conn);
        TervixCommonTools::Nyomda.kod = 300;
        TervixJogok::FelhasznaloJogai() = {6};
        TTervix_Kapcs_Parameterek kp;
        GlobalZarolasObjektum()->Alapertelmezett_Alkalmazas_Infok_Generalasa(kp);
        GlobalZarolasObjektum()->Kapcsolat_Inicializalas(kp);
        GlobalZarolasObjektum()->Kapcsolat_Felhasznalo_Beallitas(1, QStringLiteral("bench"));
        Taska::TaskaSzerkesztoLetrehozas();
        TTaskaForm* f = Taska::TaskaForm();
        PGconn* bare = PQconnectdb("dbname=bench_taska");
        if (PQstatus(bare) != CONNECTION_OK)
            throw Exception(QString::fromUtf8(PQerrorMessage(bare)));

        std::mt19937 rnd(20261217);
        std::vector<int> minta;
        for (int i = 0; i < 200; ++i)
            minta.push_back(1 + int(rnd() % unsigned(taskak)));
        long hossz = 0;
        // The round trips of one load and of one save with a change.
        quint64 k0 = conn.RoundTrips();
        f->GetTaska(QStringLiteral("T2"));
        const quint64 betoltesKorok = conn.RoundTrips() - k0;
        f->Taska->FieldByName(QStringLiteral("cim"))->SetAsString(QStringLiteral("Cím"));
        k0 = conn.RoundTrips();
        f->TaskaMentesEsEllenorzes();
        const quint64 mentesKorok = conn.RoundTrips() - k0;
        const TSettled s = Settle([&] {
            std::vector<double> l, lb, m0, m1, mb;
            for (int szam : minta) {
                QElapsedTimer t;
                t.start();
                f->GetTaska(QStringLiteral("T") + QString::number(szam));
                l.push_back(Ms(t));
                lb.push_back(BareBetoltes(bare, szam, hossz));
            }
            f->GetTaska(QStringLiteral("T1"));
            for (int i = 0; i < 100; ++i) {
                QElapsedTimer t;
                t.start();
                f->TaskaMentesEsEllenorzes();
                m0.push_back(Ms(t));
                f->Taska->FieldByName(QStringLiteral("cim"))->SetAsString(QStringLiteral("Cím ") + QString::number(i));
                t.restart();
                f->TaskaMentesEsEllenorzes();
                m1.push_back(Ms(t));
                t.restart();
                Futtat(bare, "begin", {}, hossz);
                Futtat(bare, "update taska set cim=$1 where szam=2 returning *", {QByteArray::number(i)}, hossz);
                Futtat(bare, "select * from taska where szam=2", {}, hossz);
                Futtat(bare, "commit", {}, hossz);
                mb.push_back(Ms(t));
            }
            return std::vector<TRatio>{
                {"load p50", Percentilis(l, 0.50), Percentilis(lb, 0.50)},
                {"load p95", Percentilis(l, 0.95), Percentilis(lb, 0.95)},
                {"save unchanged p50", Percentilis(m0, 0.50), Percentilis(mb, 0.50)},
                {"save changed p50", Percentilis(m1, 0.50), Percentilis(mb, 0.50)},
            };
        });
        std::printf("%d job bags, %d parts; %d loads and 100 + 100 saves a turn\n", taskak, taskak * 10,
                    int(minta.size()));
        std::printf("round trips: %llu for one load (8 bare), %llu for one save with a change (4 bare)\n",
                    static_cast<unsigned long long>(betoltesKorok), static_cast<unsigned long long>(mentesKorok));
        PrintSettled(s, "editor", "bare libpq");
        for (size_t k = 0; k < s.Last.size(); ++k)
            std::printf("%s: the editor takes %.2f times the bare statements\n", s.Last[k].Name.c_str(), s.Ratio(k));
        PQfinish(bare);
        f->ZarFeloldas();
        Taska::TaskaSzerkesztoFelszabaditas();
        SetGlobalPgConnection(nullptr);
    } catch (const Exception& e) {
        std::fprintf(stderr, "bench_taska: %s\n", e.Message().toUtf8().constData());
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_taska: %s\n", e.what());
        return 1;
    }
    return 0;
}
