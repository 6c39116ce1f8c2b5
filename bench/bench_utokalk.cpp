// The post-calculation of a job bag against the same statements run bare.
//
// Creates the database bench_utokalk from schema/business (see benchdb.h)
// and seeds one job bag with its quote and job costs, worksheet items
// (default 10 000) over 200 operations at 50 hourly rates, 2 000 stock lines
// in two movement kinds, subcontracting lines, deliveries and invoices. A
// turn runs the whole post-calculation into the temporary folder (no
// opening) and, beside it, the statements it reads through PQexecParams,
// every value read. Prints the statements and row look-ups of one run, the
// p50 of each against the bare run and their ratio, also for twice the
// worksheet items; turns repeat until two agree within 10 %.
//
//   bench_utokalk [worksheet items]
#include "bench/benchkeret.h"
#include "bench/settle.h"
#include "costing/engine/gyekdatamodule.h"
#include "framework/dmkonstansok.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "jobbag/utokalk.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

using benchdb::Ms;
using benchdb::TBare;

// What the post-calculation reads, bare, for job bag tsz (internal number szam).
double Bare(const TBare& c, const QByteArray& tsz, const QByteArray& szam, long& Hossz)
{
    QElapsedTimer t;
    t.start();
    c.Futtat("select * from taska where taskaszam=$1", {tsz}, Hossz, TBare::Bajtok);
    c.Futtat("select * from munka where ajanlat=900 and verzio=1 order by kod", {}, Hossz, TBare::Bajtok);
    c.Futtat("select * from munkaktg where kod=1 order by id", {}, Hossz, TBare::Bajtok);
    c.Futtat("select * from munka where taska=$1 order by kod", {szam}, Hossz, TBare::Bajtok);
    c.Futtat("select * from munkaktg where kod=2 order by id", {}, Hossz, TBare::Bajtok);
    c.Futtat(
        "select munkalap.datum, muvelet.muvelet, muvelet.anyag, muvelet.oradij, muvelet.nev, tetel.netto as "
        "mennyiseg, tetel.brutto as mennyiseg2, tetel.ora/60 as ora from tetel inner join mmuvelet muvelet on "
        "muvelet.kod=tetel.muvelet inner join munkalap on munkalap.szam = tetel.szam where tetel.taska=$1 order by "
        "muvelet.muvelet, muvelet.anyag, muvelet.oradij, muvelet.nev",
        {tsz}, Hossz, TBare::Bajtok);
    c.Futtat(
        "select cikk.nev, bizal.ertek, mozgas.nev as mozgasnev, sum(bizal.mennyiseg*mozgas.keszletmod) as mennyiseg "
        "from bizal inner join bizfo on bizal.kod=bizfo.kod and bizfo.taska=$1 inner join mozgas on "
        "mozgas.kod=bizfo.mozgas inner join cikk on cikk.kod=bizal.cikk group by cikk.nev, bizal.ertek, mozgas.nev",
        {szam}, Hossz, TBare::Bajtok);
    c.Futtat("select bszamal.nev, bszamal.db, bszamal.netto*bszamfo.arfolyam from bszamal inner join bszamfo on "
             "bszamfo.kod=bszamal.bszamfo where bszamal.taska=$1 union all select megnevezes, db, ertek from ukalvall "
             "where taska=$2",
             {tsz, szam}, Hossz, TBare::Bajtok);
    c.Futtat("select sum(szallital.fuvar) from szallital inner join szallito on szallito.szam=szallital.szam and "
             "szallito.torolt=false where szallital.taska=$1",
             {tsz}, Hossz, TBare::Bajtok);
    c.Futtat("select sum(szamal.db*szamal.netto*szamfo.arfolyam), sum(szamal.db) from szamal inner join szamfo on "
             "szamal.kod=szamfo.kod where szamal.tipus <> 1 and szamal.taska=$1",
             {tsz}, Hossz, TBare::Bajtok);
    c.Futtat("select sum(netto*brutto) from ukszamla where taska=$1", {szam}, Hossz, TBare::Bajtok);
    c.Futtat("select szallito.*, szallital.* from szallito inner join szallital on szallital.szam=szallito.szam and "
             "szallital.taska=$1 where szallito.tipus in (1, 2, 4) and not szallito.torolt order by szallito.kelt",
             {tsz}, Hossz, TBare::Bajtok);
    return Ms(t);
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int tetelek = benchdb::Meret(argc, argv, 10000);
    return benchdb::Futtatas("bench_utokalk", [&] {
        using namespace benchdb;
        TPgConnection conn;
        UjAdatbazis(conn, QStringLiteral("bench_utokalk"));
        // Job bags 1 ("U1") and 2 ("U2", twice the items).
        conn.ExecSQL(
            QStringLiteral(
                "insert into partner (code, company) values (1, 'Bench Kft.');"
                "insert into taska (szam, taskaszam, partner, cim, ajanlat, verzio, ear, dev) values"
                " (1, 'U1', 1, 'Könyv', 900, 1, 120, 'Ft'), (2, 'U2', 1, 'Könyv', 900, 1, 120, 'Ft');"
                "insert into munka (kod, ajanlat, verzio, pld) values (1, 900, 1, 5000);"
                "insert into munka (kod, taska, pld, elokeszit, nyomas, koteszet, anyag, alvall) values"
                " (2, 1, 5000, 1, 2, 3, 4, 5), (3, 2, 5000, 1, 2, 3, 4, 5);"
                "insert into munkaktg (kod, ktg, nev, muvelet, mennyiseg, ar, total)"
                " select k, 0, 'Költség ' || i, 1 + i % 3, i, 10, 10 * i from generate_series(1, 40) i,"
                " generate_series(1, 3) k;"
                "insert into mmuvelet (kod, nev, muvelet, oradij, anyag)"
                " select i, 'Művelet ' || (i % 80), 1 + i % 3, 1000 + 100 * (i % 50), (i % 4) * 0.5"
                " from generate_series(1, 200) i;"
                "insert into munkalap (szam, datum) select i, date '2026-11-01' + i % 30"
                " from generate_series(1, 500) i;"
                "insert into tetel (szam, taska, muvelet, netto, brutto, ora)"
                " select 1 + i % 500, 'U1', 1 + i % 200, i % 97, i % 7, 5 + i % 55 from generate_series(1, $1) i;"
                "insert into tetel (szam, taska, muvelet, netto, brutto, ora)"
                " select 1 + i % 500, 'U2', 1 + i % 200, i % 97, i % 7, 5 + i % 55"
                " from generate_series(1, 2 * $1) i;"
                "insert into mozgas (kod, keszletmod, nev) values (1, -1, 'Kiadás'), (2, 1, 'Visszavét');"
                "insert into cikk (kod, nev) select i, 'Cikk ' || i from generate_series(1, 400) i;"
                "insert into bizfo (kod, mozgas, taska) select i, 1 + i % 2, 1 + i % 2 from generate_series(1, 40) i;"
                "insert into bizal (kod, cikk, mennyiseg, ertek)"
                " select 1 + i % 40, 1 + i % 400, 1 + i % 9, 10 + i % 13 from generate_series(1, 4000) i;"
                "insert into bszamfo (kod, partner, szamlaszam, arfolyam) values (1, 1, 'B-1', 1);"
                "insert into bszamal (bszamfo, taska, nev, db, netto)"
                " select 1, 'U' || (1 + i % 2), 'Tétel ' || i, i, 2 from generate_series(1, 40) i;"
                "insert into szallito (szam, tipus, kelt, ceg) select i, 1, date '2026-12-01' + i, 'Vevő'"
                " from generate_series(1, 20) i;"
                "insert into szallital (szam, taska, nev, db, fuvar)"
                " select i, 'U' || (1 + i % 2), 'Könyv', 250, 100 from generate_series(1, 20) i;"
                "insert into szamfo (kod, arfolyam) values (1, 1);"
                "insert into szamal (kod, tipus, taska, nev, db, netto) values (1, 0, 'U1', 'Könyv', 5000, 130),"
                " (1, 0, 'U2', 'Könyv', 5000, 130);")
                .replace(QStringLiteral("$1"), QString::number(tetelek)));
        conn.ExecSQL(QStringLiteral("vacuum analyze"));
        SetGlobalPgConnection(&conn);
        TervixCommonTools::Nyomda.kod = 300;
        dmKonstansok::KonstansData = new TKonstansData(&app);
        GetGyekData();
        const TBare bare(QStringLiteral("bench_utokalk"));
        QTemporaryDir dir;
        TUtokalkForm* f = Utokalk::UtokalkForm();
        Utokalk::UtokalkulacioMegnyitas(QStringLiteral("U1"), dir.path(), true);
        const int lek1 = f->Lekerdezesek, ker1 = f->Keresesek;
        Utokalk::UtokalkulacioMegnyitas(QStringLiteral("U2"), dir.path(), true);
        const int lek2 = f->Lekerdezesek, ker2 = f->Keresesek;
        long hossz = 0;
        const TSettled s = Settle([&] {
            std::vector<double> u1, b1, u2, b2;
            for (int i = 0; i < 15; ++i) {
                QElapsedTimer t;
                t.start();
                Utokalk::UtokalkulacioMegnyitas(QStringLiteral("U1"), dir.path(), true);
                u1.push_back(Ms(t));
                b1.push_back(Bare(bare, "U1", "1", hossz));
                t.restart();
                Utokalk::UtokalkulacioMegnyitas(QStringLiteral("U2"), dir.path(), true);
                u2.push_back(Ms(t));
                b2.push_back(Bare(bare, "U2", "2", hossz));
            }
            return std::vector<TRatio>{
                {"post-calculation p50", Percentilis(u1, 0.50), Percentilis(b1, 0.50)},
                {"twice the items p50", Percentilis(u2, 0.50), Percentilis(b2, 0.50)},
            };
        });
        std::printf("%d worksheet items and 2 000 stock lines (job bag U1), %d items (U2); 15 runs a turn\n", tetelek,
                    2 * tetelek);
        std::printf("statements: %d (U1), %d (U2); row look-ups: %d (U1), %d (U2)\n", lek1, lek2, ker1, ker2);
        PrintSettled(s, "utokalk", "bare libpq");
        for (size_t k = 0; k < s.Last.size(); ++k)
            std::printf("%s: the post-calculation takes %.2f times the bare statements\n", s.Last[k].Name.c_str(),
                        s.Ratio(k));
        SetGlobalPgConnection(nullptr);
    });
}
