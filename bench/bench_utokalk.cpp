// The post-calculation of a job bag against the same statements run bare.
//
// Creates the database bench_utokalk from schema/business (see benchdb.h)
// and seeds one job bag with its quote and job costs, worksheet items
// (default 10 000) over 200 operations at 50 hourly rates, 2 000 stock lines
// in two movement kinds, subcontracting lines, deliveries and invoices. A
// turn runs the whole post-calculation into the temporary folder (no
// opening) and, beside it, the same work bare: the statements it reads
// through PQexecParams, every value decoded, the cost, worksheet, stock and
// subcontracting rows summed by class, name, kind and unit price in a hash
// table, and the same rows written as an HTML table into a file of the
// folder. Prints the statements and row look-ups of one run, the p50 of
// each against the bare run and their ratio, also for twice the worksheet
// items; turns repeat until two agree within 10 %.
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
#include <QFile>
#include <QHash>
#include <QLocale>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using benchdb::Ms;
using benchdb::TBare;

// The summed rows of the bare side: one per class, name, kind and unit price.
struct TSor {
    // Muvelet, Nev, Kalk and Ear identify the row; Mennyiseg, Total and Ido are sums. Hozzaad
    // fills the struct by position, so the order of the members matters.
    int Muvelet;
    QString Nev;
    int Kalk;
    double Ear, Mennyiseg = 0, Total = 0, Ido = 0;
};
// The four identifying values of a TSor. The price is compared exactly, so rows are merged when
// their stored prices are equal, not merely close.
struct TKulcs {
    int Muvelet;
    QString Nev;
    int Kalk;
    double Ear;
    bool operator==(const TKulcs& o) const
    {
        return Muvelet == o.Muvelet && Kalk == o.Kalk && Ear == o.Ear && Nev == o.Nev;
    }
};
// Mixes the same four fields that operator== compares; equal keys must give equal hashes, or QHash
// would miss rows already stored.
size_t qHash(const TKulcs& k, size_t seed)
{
    return qHashMulti(seed, k.Muvelet, k.Nev, k.Kalk, k.Ear);
}

// Sorok keeps the rows in the order they first appeared. Index holds positions, not pointers,
// since the vector moves its rows when it grows.
struct TOsszesito {
    std::vector<TSor> Sorok;
    QHash<TKulcs, int> Index;
    // Adds to the row with the same key or starts a new one. Two calls with equal name, class,
    // kind and price and quantities 5 and 7 leave one row with 12. Ertek is the finished amount,
    // and nothing is multiplied here. The argument order differs from that of TSor.
    void Hozzaad(const QString& Nev, int Muvelet, int Kalk, double Ido, double Ertek, double Ear, double Mennyiseg)
    {
        TKulcs k{Muvelet, Nev, Kalk, Ear};
        const auto it = Index.constFind(k);
        if (it != Index.constEnd()) {
            TSor& s = Sorok[size_t(*it)];
            s.Mennyiseg += Mennyiseg;
            s.Total += Ertek;
            s.Ido += Ido;
            return;
        }
        // The size before push_back is the index the new row is about to get, so the insert has to
        // come first.
        Index.insert(std::move(k), int(Sorok.size()));
        Sorok.push_back({Muvelet, Nev, Kalk, Ear, Mennyiseg, Ertek, Ido});
    }
};

// The rows of Sql, each handed to f with the result and its row number.
template <class F>
void Sorok(const TBare& c, const char* Sql, const std::vector<QByteArray>& Ertekek, F f)
{
    // The pointers refer to the caller's values, alive during the call. Every parameter is sent as
    // text, and none as NULL.
    std::vector<const char*> p;
    for (const QByteArray& e : Ertekek)
        p.push_back(e.constData());
    PGresult* r = PQexecParams(c.Kapcsolat(), Sql, int(p.size()), nullptr, p.data(), nullptr, nullptr, 0);
    // A statement that returns no row set counts as a failure here, so Sql must be a query. The
    // message belongs to the connection, not to the result, and can still be read after PQclear.
    if (PQresultStatus(r) != PGRES_TUPLES_OK) {
        PQclear(r);
        throw Exception(QString::fromUtf8(PQerrorMessage(c.Kapcsolat())));
    }
    for (int i = 0; i < PQntuples(r); ++i)
        f(r, i);
    PQclear(r);
}

// A NULL field reads as an empty string, from which strtod makes 0.
double Szam(PGresult* r, int i, int j)
{
    return std::strtod(PQgetvalue(r, i, j), nullptr);
}

// The length is passed along, so the text is not measured again; a NULL gives an empty string.
QString Szoveg(PGresult* r, int i, int j)
{
    return QString::fromUtf8(PQgetvalue(r, i, j), PQgetlength(r, i, j));
}

// What the post-calculation does, bare, for job bag tsz (internal number
// szam): its statements, the rows summed, the HTML file written.
double Bare(const TBare& c, const QByteArray& tsz, const QByteArray& szam, const QString& Mappa, long& Hossz)
{
    // Returns the elapsed milliseconds for the whole run, and adds to Hossz so that the decoded
    // values are used. A job bag is known by two keys: tables such as tetel and szallital take the
    // text tsz, while munka, bizfo and ukszamla take the number szam.
    QElapsedTimer t;
    t.start();
    TOsszesito o;
    // Adds the cost rows of one job under the given kind, with no time. Columns are looked up by
    // name because the statement selects all of them and their positions depend on the table.
    const auto koltsegek = [&](const char* Sql, int Kalk) {
        Sorok(c, Sql, {}, [&](PGresult* r, int i) {
            const int nev = PQfnumber(r, "nev"), muv = PQfnumber(r, "muvelet"), tot = PQfnumber(r, "total"),
                      ar = PQfnumber(r, "ar"), menny = PQfnumber(r, "mennyiseg");
            o.Hozzaad(Szoveg(r, i, nev), int(Szam(r, i, muv)), Kalk, 0, Szam(r, i, tot), Szam(r, i, ar),
                      Szam(r, i, menny));
        });
    };
    c.Futtat("select * from taska where taskaszam=$1", {tsz}, Hossz);
    c.Futtat("select * from munka where ajanlat=900 and verzio=1 order by kod", {}, Hossz);
    koltsegek("select * from munkaktg where kod=1 order by id", 0);
    c.Futtat("select * from munka where taska=$1 order by kod", {szam}, Hossz);
    // The key 2 is fixed for both job bags. The seed gives jobs 1, 2 and 3 the same 40 cost rows,
    // so the work is the same for U2, whose own job is 3.
    koltsegek("select * from munkaktg where kod=2 order by id", 1);
    Sorok(c,
          "select munkalap.datum, muvelet.muvelet, muvelet.anyag, muvelet.oradij, muvelet.nev, tetel.netto as "
          "mennyiseg, tetel.brutto as mennyiseg2, tetel.ora/60 as ora from tetel inner join mmuvelet muvelet on "
          "muvelet.kod=tetel.muvelet inner join munkalap on munkalap.szam = tetel.szam where tetel.taska=$1 order by "
          "muvelet.muvelet, muvelet.anyag, muvelet.oradij, muvelet.nev",
          {tsz}, [&](PGresult* r, int i) {
              // Fields are taken by their position in the select above: 7 is the time divided by
              // 60, 3 the hourly rate, 5 the quantity and 2 the material price. Reordering the
              // select list means changing these numbers.
              const double ora = Szam(r, i, 7), dij = Szam(r, i, 3), q = Szam(r, i, 5), a = Szam(r, i, 2);
              const QString nev = Szoveg(r, i, 4);
              // The date and the second quantity are not summed, but their lengths are counted
              // like other values read.
              Hossz += PQgetlength(r, i, 0) + PQgetlength(r, i, 6);
              // Two hours at a rate of 1000 add 2000 to the operation's row, under kind 2, which
              // holds what was recorded on the job bag itself.
              o.Hozzaad(nev, int(Szam(r, i, 1)), 2, ora, ora * dij, dij, q);
              // Material used by an operation becomes a second row in class 7, without time:
              // quantity 10 at price 0.5 adds 5. The seed gives every fourth operation a material
              // price of 0, and those get no such row.
              if (a != 0)
                  o.Hozzaad(nev + QStringLiteral(" anyagktg."), 7, 2, 0, q * a, a, q);
          });
    Sorok(c,
          "select cikk.nev, bizal.ertek, mozgas.nev as mozgasnev, sum(bizal.mennyiseg*mozgas.keszletmod) as "
          "mennyiseg from bizal inner join bizfo on bizal.kod=bizfo.kod and bizfo.taska=$1 inner join mozgas on "
          "mozgas.kod=bizfo.mozgas inner join cikk on cikk.kod=bizal.cikk group by cikk.nev, bizal.ertek, mozgas.nev",
          {szam}, [&](PGresult* r, int i) {
              // Issues have keszletmod -1, so their sum is negative; the sign is turned to make
              // use on the job positive. An issue of 10 arrives as -10 and is added as 10, and a
              // return lowers the cost. In the seed U1 has the issues and U2 the returns.
              const double q = -Szam(r, i, 3), e = Szam(r, i, 1);
              o.Hozzaad(Szoveg(r, i, 2) + QStringLiteral("  ") + Szoveg(r, i, 0), 7, 2, 0, e * q, e, q);
          });
    // The two halves identify the job bag differently, so $1 is its text and $2 its number. The
    // third column of the first half has no alias, which is no trouble since fields are read by
    // position.
    Sorok(c,
          "select bszamal.nev, bszamal.db, bszamal.netto*bszamfo.arfolyam from bszamal inner join bszamfo on "
          "bszamfo.kod=bszamal.bszamfo where bszamal.taska=$1 union all select megnevezes, db, ertek from ukalvall "
          "where taska=$2",
          {tsz, szam}, [&](PGresult* r, int i) {
              // The third field is a unit value, already multiplied by the exchange rate for
              // invoice lines, so the total is formed here: 4 pieces at 2 give 8.
              const double db = Szam(r, i, 1), n = Szam(r, i, 2);
              o.Hozzaad(Szoveg(r, i, 0), 8, 2, 0, n * db, n, db);
          });
    // This and the three statements after it are read and decoded, but their values do not enter
    // the table.
    c.Futtat("select sum(szallital.fuvar) from szallital inner join szallito on szallito.szam=szallital.szam and "
             "szallito.torolt=false where szallital.taska=$1",
             {tsz}, Hossz);
    c.Futtat("select sum(szamal.db*szamal.netto*szamfo.arfolyam), sum(szamal.db) from szamal inner join szamfo on "
             "szamal.kod=szamfo.kod where szamal.tipus <> 1 and szamal.taska=$1",
             {tsz}, Hossz);
    c.Futtat("select sum(netto*brutto) from ukszamla where taska=$1", {szam}, Hossz);
    c.Futtat("select szallito.*, szallital.* from szallito inner join szallital on szallital.szam=szallito.szam and "
             "szallital.taska=$1 where szallito.tipus in (1, 2, 4) and not szallito.torolt order by szallito.kelt",
             {tsz}, Hossz);
    // The rows in class, name, kind and price order, one table row each,
    // with the same four figures.
    std::vector<TSor> s = o.Sorok;
    // Two rows cannot tie on all four fields, since the hash table merged equal keys, so the order
    // of the output is fully determined. Names are compared by character code, not by Hungarian
    // alphabet rules.
    std::stable_sort(s.begin(), s.end(), [](const TSor& a, const TSor& b) {
        if (a.Muvelet != b.Muvelet)
            return a.Muvelet < b.Muvelet;
        if (const int k = QString::compare(a.Nev, b.Nev); k != 0)
            return k < 0;
        return a.Kalk != b.Kalk ? a.Kalk < b.Kalk : a.Ear < b.Ear;
    });
    // Supplies the Hungarian decimal comma and digit grouping for the figures in the cells.
    const QLocale hu(QLocale::Hungarian, QLocale::Hungary);
    QString h = QStringLiteral("<HTML><BODY><TABLE>\r\n");
    for (const TSor& r : s)
        h += QStringLiteral("<TR bgcolor=\"#FFFFFF\"><TD width=\"35%\">") + r.Nev.toHtmlEscaped()
             + QStringLiteral("</TD><TD width=\"20%\" align=\"right\">") + hu.toString(r.Mennyiseg, 'f', 0)
             + QStringLiteral("</TD><TD width=\"10%\" align=\"right\">") + hu.toString(r.Ido, 'f', 2)
             + QStringLiteral("</TD><TD width=\"15%\" align=\"right\">") + hu.toString(r.Ear, 'f', 2)
             + QStringLiteral("</TD><TD align=\"right\">") + hu.toString(r.Total, 'f', 0)
             + QStringLiteral("</TD></TR>\r\n");
    h += QStringLiteral("</TABLE></BODY></HTML>\r\n");
    // One file per job bag, for example bareU1.html, overwritten by each run.
    QFile f(Mappa + QStringLiteral("/bare") + QString::fromUtf8(tsz) + QStringLiteral(".html"));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw Exception(QStringLiteral("cannot write ") + f.fileName());
    f.write(h.toUtf8());
    Hossz += long(s.size());
    return Ms(t);
}

}  // namespace

int main(int argc, char** argv)
{
    // Must precede the application object, which loads the platform plugin on construction.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The number of worksheet items of U1; U2 gets twice as many. It is put into the seeding text
    // in place of each $1, so there it is part of the SQL and not a bound parameter.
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
        // Without fresh statistics the planner would have to guess the sizes of tables that were
        // filled a moment ago.
        conn.ExecSQL(QStringLiteral("vacuum analyze"));
        SetGlobalPgConnection(&conn);
        TervixCommonTools::Nyomda.kod = 300;
        dmKonstansok::KonstansData = new TKonstansData(&app);
        GetGyekData();
        const TBare bare(QStringLiteral("bench_utokalk"));
        // Receives the HTML files of both sides and is removed with them when the block ends.
        QTemporaryDir dir;
        TUtokalkForm* f = Utokalk::UtokalkForm();
        // These first runs are outside the timing. The counters are copied straight after each
        // one, because both job bags use the same form and the next run works on the same fields.
        Utokalk::UtokalkulacioMegnyitas(QStringLiteral("U1"), dir.path(), true);
        const int lek1 = f->Lekerdezesek, ker1 = f->Keresesek;
        Utokalk::UtokalkulacioMegnyitas(QStringLiteral("U2"), dir.path(), true);
        const int lek2 = f->Lekerdezesek, ker2 = f->Keresesek;
        long hossz = 0;
        const TSettled s = Settle([&] {
            std::vector<double> u1, b1, u2, b2;
            // Within each pass the measured run and its bare counterpart follow one another, so a
            // slow spell of the machine tends to fall on both rather than on one side.
            for (int i = 0; i < 15; ++i) {
                QElapsedTimer t;
                t.start();
                Utokalk::UtokalkulacioMegnyitas(QStringLiteral("U1"), dir.path(), true);
                u1.push_back(Ms(t));
                // The text key and the number must name the same job bag: "U1" goes with "1", "U2"
                // with "2".
                b1.push_back(Bare(bare, "U1", "1", dir.path(), hossz));
                t.restart();
                Utokalk::UtokalkulacioMegnyitas(QStringLiteral("U2"), dir.path(), true);
                u2.push_back(Ms(t));
                b2.push_back(Bare(bare, "U2", "2", dir.path(), hossz));
            }
            return std::vector<TRatio>{
                {"post-calculation p50", Percentilis(u1, 0.50), Percentilis(b1, 0.50)},
                {"twice the items p50", Percentilis(u2, 0.50), Percentilis(b2, 0.50)},
            };
        });
        std::printf("%d worksheet items and 2 000 stock lines (job bag U1), %d items (U2); 15 runs a turn\n", tetelek,
                    2 * tetelek);
        // The 12 is written by hand and equals the number of statements in Bare; it has to follow
        // when one is added there or removed.
        std::printf("statements: %d (U1), %d (U2), 12 bare; row look-ups: %d (U1), %d (U2)\n", lek1, lek2, ker1, ker2);
        PrintSettled(s, "utokalk", "bare work");
        for (size_t k = 0; k < s.Last.size(); ++k)
            std::printf("%s: the post-calculation takes %.2f times the same work bare\n", s.Last[k].Name.c_str(),
                        s.Ratio(k));
        // conn is destroyed at the end of this block, so the global pointer must not keep its
        // address.
        SetGlobalPgConnection(nullptr);
    });
}
