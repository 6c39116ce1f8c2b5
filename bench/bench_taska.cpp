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
// (server statements counted by the connection; the first load, which
// also fills the program's caches, apart), p50 and p95 of each against
// the bare run and their ratios; turns repeat until two agree within 10 %.
//
//   bench_taska [job bags]
#include "bench/benchkeret.h"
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

#include <algorithm>
#include <cstdio>
#include <random>
#include <vector>

namespace {

using benchdb::Ms;
using benchdb::TBare;

// What the load reads, bare: the row, the job, the parts, the counters, the
// to-dos, the partner, the lock row (insert and delete).
double BareBetoltes(const TBare& c, int Szam, long& Hossz)
{
    const QByteArray szam = QByteArray::number(Szam);
    const QByteArray tsz = "T" + szam;
    QElapsedTimer t;
    t.start();
    c.Futtat("insert into tvxdb_zarolasok (egyedi_id, entitas_nev, entitas_kod) values ('bare', 'táska-bare', $1)",
             {szam}, Hossz, TBare::Bajtok);
    c.Futtat("select * from taska where taskaszam=$1", {tsz}, Hossz, TBare::Bajtok);
    c.Futtat("select * from munka where taska=$1 order by kod", {szam}, Hossz, TBare::Bajtok);
    c.Futtat("select tag.*, gep.nev as gepnev from tag left join gep on gep.kod=tag.gep where tag.munka=$1 order by "
             "tag.kod",
             {QByteArray::number(Szam)}, Hossz, TBare::Bajtok);
    c.Futtat("select (select count(*) from fileok f where f.taska=t.szam), (select u.szam from taska u where "
             "u.utannyomas=t.taskaszam order by u.szam limit 1) from taska t where t.szam=$1",
             {szam}, Hossz, TBare::Bajtok);
    c.Futtat("select * from taskatodo where taska=$1 order by kod", {szam}, Hossz, TBare::Bajtok);
    c.Futtat("select hitelkeret, tartozas, engedely from partner where code=1", {}, Hossz, TBare::Bajtok);
    c.Futtat("delete from tvxdb_zarolasok where egyedi_id='bare'", {}, Hossz, TBare::Bajtok);
    return Ms(t);
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int taskak = benchdb::Meret(argc, argv, 100000);
    return benchdb::Futtatas("bench_taska", [&] {
        using namespace benchdb;
        TPgConnection conn;
        UjAdatbazis(conn, QStringLiteral("bench_taska"));
        conn.ExecSQL(
            QStringLiteral(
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
        const TBare bare(QStringLiteral("bench_taska"));

        std::mt19937 rnd(20261217);
        std::vector<int> minta;
        for (int i = 0; i < 200; ++i)
            minta.push_back(1 + int(rnd() % unsigned(taskak)));
        long hossz = 0;
        // The round trips of the first load (it also fills the program's
        // caches: the catalog, master tables, settings), of a later load as
        // the timed ones are, and of one save with a change.
        quint64 k0 = conn.RoundTrips();
        f->GetTaska(QStringLiteral("T3"));
        const quint64 elsoKorok = conn.RoundTrips() - k0;
        k0 = conn.RoundTrips();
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
                bare.Futtat("begin", {}, hossz, TBare::Bajtok);
                bare.Futtat("update taska set cim=$1 where szam=2 returning *", {QByteArray::number(i)}, hossz,
                            TBare::Bajtok);
                bare.Futtat("select * from taska where szam=2", {}, hossz, TBare::Bajtok);
                bare.Futtat("commit", {}, hossz, TBare::Bajtok);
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
        std::printf("round trips: %llu for one load (8 bare; the first load %llu), %llu for one save with a change "
                    "(4 bare)\n",
                    static_cast<unsigned long long>(betoltesKorok), static_cast<unsigned long long>(elsoKorok),
                    static_cast<unsigned long long>(mentesKorok));
        PrintSettled(s, "editor", "bare libpq");
        for (size_t k = 0; k < s.Last.size(); ++k)
            std::printf("%s: the editor takes %.2f times the bare statements\n", s.Last[k].Name.c_str(), s.Ratio(k));
        f->ZarFeloldas();
        Taska::TaskaSzerkesztoFelszabaditas();
        SetGlobalPgConnection(nullptr);
    });
}
