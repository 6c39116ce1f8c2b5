// Invoice saves: throughput of concurrent clients of one company, the cost
// of an invoice of many lines and the partner-debt refresh of a partner
// with many invoices, each against the bare statements of the same work in
// the same program.
//
// Creates the database bench_szamlamentes from schema/business (see
// benchdb.h). A turn runs, with 1, 4 and 8 client processes (this program
// started again), V invoices each (default 40) of three lines through the
// invoice save, then as many bare transactions of the same shape (the
// parameter row locked and advanced, head and lines inserted, the partner's
// debt recomputed, the follow-up steps queued) through PQexecParams. It
// prints saves per second, p95 latency and the mean lock-hold time (from
// the statement that asks for the numbering's lock, waiting included, until
// the commit returned) for both; a save of a 2 000-line invoice (its
// statements and time) against one multi-row insert of its own lines sent
// bare as one array per column (and, shown, against lines the server makes
// itself); and the debt refresh of a partner with 10 000 invoices against
// the same sum written by one bare update. Each client makes one save
// before the start (not timed). Every run of either side starts from the
// same seeded tables (the clients' partners with 5 000 invoices each),
// vacuumed, with autovacuum off for them. Each client round runs five
// times, the sizes in turn and the sides taking turns, and each side keeps
// its fastest; the 2 000-line invoice and the debt refresh take one sample
// of each side before every client run and keep the fastest. Turns repeat
// until two agree within 10 %.
//
//   bench_szamlamentes [invoices per client]
#include "bench/benchkeret.h"
#include "bench/settle.h"
#include "framework/tervixcommontools.h"
#include "invoicing/data/szdata.h"
#include "invoicing/data/tervixszamladata.h"
#include "invoicing/szamlamentes.h"
#include "platform/db/pgaftercommit.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <memory>
#include <optional>
#include <vector>

namespace {

const QString AdatbazisNev = QStringLiteral("bench_szamlamentes");

using benchdb::Ms;

void Globalis(TPgConnection* c)
{
    SetGlobalPgConnection(c);
    TervixCommonTools::Nyomda.kod = 375;
    TervixCommonTools::AktUserKod = 950;
    TervixCommonTools::CurUserData.kod = 950;
}

TBcd B(const char* s)
{
    TBcd b;
    TBcd::TryFromText(QByteArrayView(s), b);
    return b;
}

TervixSzamlaMentes::TSzamla Szamla(int Sorok, int Partner)
{
    TervixSzamlaMentes::TSzamla sz;
    sz.Fej.Partner = Partner;
    sz.Fej.Nev = QStringLiteral("Vevő Kft.");
    sz.Fej.Varos = QStringLiteral("Budapest");
    sz.Fej.Kelt = sz.Fej.Teljesites = sz.Fej.Fizetes = Date();
    sz.KorabbiKeltElfogadva = true;
    for (int i = 0; i < Sorok; ++i) {
        TervixSzamlaMentes::TSor s;
        s.Nev = QStringLiteral("Tétel %1").arg(i);
        s.Me = QStringLiteral("db");
        s.Db = TBcd(1 + i % 5);
        s.Netto = B("1234.567");
        s.Eng = TBcd(i % 3);
        s.Afa = TBcd(27);
        sz.Sorok.push_back(s);
    }
    return sz;
}

// An array literal of texts; a null QString stays an empty text, as the
// save binds it.
QByteArray Tomb(const std::vector<QByteArray>& Ertekek, const std::vector<bool>* Nullak = nullptr)
{
    QByteArray a = "{";
    for (size_t i = 0; i < Ertekek.size(); ++i) {
        if (i > 0)
            a += ',';
        if (Nullak && (*Nullak)[i]) {
            a += "NULL";
            continue;
        }
        a += '"';
        for (char c : Ertekek[i]) {
            if (c == '"' || c == '\\')
                a += '\\';
            a += c;
        }
        a += '"';
    }
    return a + '}';
}

// The lines as the save writes them, sent bare: one insert of one array
// per column, the values formatted here.
void NyersSorok(const benchdb::TBare& Bare, const std::vector<TervixSzamlaMentes::TSor>& Sorok)
{
    const size_t n = Sorok.size();
    std::vector<std::vector<QByteArray>> o(22);
    std::vector<std::vector<bool>> nullak(22, std::vector<bool>(n, false));
    for (auto& c : o)
        c.reserve(n);
    auto szam = [&](size_t c, size_t i, qint64 v) {
        o[c].push_back(QByteArray::number(v));
        nullak[c][i] = v == 0;
    };
    for (size_t i = 0; i < n; ++i) {
        const TervixSzamlaMentes::TSor& s = Sorok[i];
        o[0].push_back(QByteArray::number(s.Tipus));
        o[1].push_back(s.Taska.toUtf8());
        szam(2, i, s.Termekkategoria);
        o[3].push_back(s.Nev.toUtf8());
        o[4].push_back(s.Vtsz.toUtf8());
        o[5].push_back(s.Me.toUtf8());
        o[6].push_back(s.Db.Text());
        o[7].push_back(s.Netto.Text());
        o[8].push_back(s.Eng.Text());
        o[9].push_back(s.Felar.Text());
        o[10].push_back(s.Afa.Text());
        o[11].push_back(s.NavAdomentesId.toUtf8());
        o[12].push_back(QByteArray::number(s.Adattipus));
        o[13].push_back(s.Adat.toUtf8());
        o[14].push_back(s.Jel.toUtf8());
        szam(15, i, s.Szamtol);
        szam(16, i, s.Szamig);
        szam(17, i, s.Kateg);
        o[18].push_back(s.Kategnev.toUtf8());
        o[19].push_back(s.Cikkszam.toUtf8());
        o[20].push_back(s.Kontir.toUtf8());
        o[21].push_back(s.Khkod.toUtf8());
    }
    std::vector<QByteArray> p{"0"};
    for (size_t c = 0; c < o.size(); ++c)
        p.push_back(Tomb(o[c], &nullak[c]));
    Bare.Ertek("insert into szamal (kod, tipus, taska, taskateg_kod, nev, vtsz, me, db, netto, eng, felar, afa,"
               " nav_adomentes_id, adattipus, adat, jel, szamtol, szamig, kateg, kategnev, szamal_cikkszam, kontir,"
               " khkod) select $1::integer, tipus, taska, taskateg_kod, nev, vtsz, me, db, netto, eng, felar, afa,"
               " nav_adomentes_id, adattipus, adat, jel, szamtol, szamig, kateg, kategnev, szamal_cikkszam, kontir, khkod"
               " from unnest($2::integer[], $3::text[], $4::integer[], $5::text[],"
               " $6::text[], $7::text[], $8::numeric[], $9::numeric[], $10::numeric[], $11::numeric[], $12::numeric[],"
               " $13::text[], $14::integer[], $15::text[], $16::text[], $17::bigint[], $18::bigint[], $19::integer[],"
               " $20::text[], $21::text[], $22::text[], $23::text[]) with ordinality u(tipus, taska, taskateg_kod, nev,"
               " vtsz, me, db, netto, eng, felar, afa, nav_adomentes_id, adattipus, adat, jel, szamtol, szamig, kateg,"
               " kategnev, szamal_cikkszam, kontir, khkod, i) order by i",
               p);
}

// --- one client process: latency and lock-hold time of each save, one line each ---

int Kliens(bool Nyers, int Index, int Darab)
{
    benchdb::TKliensKapcsolatok kapcsolatok(AdatbazisNev, Nyers, Globalis);
    TPgConnection& conn = kapcsolatok.Conn;
    const std::unique_ptr<benchdb::TBare>& bare = kapcsolatok.Bare;
    auto exec = [&](const char* Sql, const std::vector<QByteArray>& P) { return bare->Ertek(Sql, P); };
    QElapsedTimer zar;
    bool zarolva = false;
    if (!Nyers)
        SetStatementHook(&conn, [&](const QString& Sql) {
            // From the statement that asks for the numbering's lock (its
            // queue, or the row itself), as the bare side's begin.
            if (!zarolva && (Sql.contains(QStringLiteral("pg_advisory_xact_lock")) ||
                             Sql.contains(QStringLiteral("for update")))) {
                zarolva = true;
                zar.start();
            }
        });
    const int partner = 1 + Index % 2;
    const auto mentes = [&] {
        zarolva = false;
        if (Nyers) {
            const QByteArray p = QByteArray::number(partner);
            exec("begin", {});
            zar.start();
            exec("select set_config('lock_timeout', '10000', true)", {});
            // Padded to four digits, never cut: lpad would cut a number past
            // 9999 to four and repeat an earlier one.
            const QByteArray szam = exec("update szadm set szamla = szamla + 1, szamla1 = szamla1 + 1 returning"
                                         " jel || lpad((szamla1 - 1)::text, greatest(4, length((szamla1 - 1)::text)),"
                                         " '0')",
                                         {});
            const QByteArray fej = exec(
                "insert into szamfo (szamlaszam, tipus, cegkod, partner, nev, kelt, teljesites, fizetes, fizmod, dev,"
                " arfolyam, netto, afa, dnetto, dafa, fizetett, dfizetett, normal, termekdij, eloleg) values ($1, 3, 1,"
                " $2, 'Vevő Kft.', current_date, current_date, current_date, 2, 'HUF', 1, 4568, 1233, 4568, 1233, 0, 0,"
                " 4568, 0, 0) returning kod",
                {szam, p});
            exec("insert into szamal (kod, nev, me, db, netto, eng, felar, afa) values ($1, 'Tétel 0', 'db', 1,"
                 " 1234.567, 0, 0, 27), ($1, 'Tétel 1', 'db', 2, 1234.567, 1, 0, 27), ($1, 'Tétel 2', 'db', 3, 1234.567,"
                 " 2, 0, 27)",
                 {fej});
            exec("update partner set tartozas = s.t from (select round(coalesce(sum(netto + afa - coalesce(fizetett,"
                 " 0)), 0), 0) as t from szamfo where partner = $1 and not storno and not stornozott) s where code = $1"
                 " and coalesce(tartozas, 0) <> s.t",
                 {p});
            exec("insert into szamla_utomunka (tipus, szamfo_kod, sorrend) select t, $1, o from unnest(array['NAV',"
                 " 'ESZAMLA', 'NYOMTATAS', 'AUTOESEMENY', 'EDI']) with ordinality u(t, o)",
                 {fej});
            exec("commit", {});
        } else {
            TPgTransaction tr(&conn);
            TervixSzamlaMentes::Mentes(tr, Szamla(3, partner));
            tr.Commit();
        }
    };
    // One save before the start, not timed: the session's first reads of
    // the catalogue are no part of a save's cost.
    mentes();
    benchdb::KliensKesz(Nyers);
    for (int i = 0; i < Darab; ++i) {
        QElapsedTimer t;
        t.start();
        mentes();
        std::printf("%.4f %.4f\n", Ms(t), Ms(zar));
    }
    return benchdb::KliensVege(conn);
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return benchdb::Futtatas("bench_szamlamentes", [&] {
        if (const std::optional<bool> nyers = benchdb::KliensOldal(argc, argv, 2))
            return Kliens(*nyers, atoi(argv[2]), atoi(argv[3]));
        const int darab = benchdb::Meret(argc, argv, 40, 5);
        TPgConnection conn;
        benchdb::UjAdatbazis(conn, AdatbazisNev);
        conn.ExecSQL(QStringLiteral(
            "insert into szadm (jel) values ('21/');"
            "insert into partner (code, company) values (1, 'Első Kft.'), (2, 'Második Kft.'), (3, 'Nagy Kft.');"
            "insert into szamfo (szamlaszam, cegkod, partner, netto, afa, fizetett)"
            " select 'R' || g, 2, 3, 1000 + g % 97, 270, g % 3 * 100 from generate_series(1, 10000) g;"
            "insert into szamfo (szamlaszam, cegkod, partner, netto, afa, fizetett)"
            " select 'S' || g, 2, 1 + g % 2, 1000 + g % 89, 270, g % 3 * 100 from generate_series(1, 10000) g"));
        const QString alapKod = conn.QueryValue(QStringLiteral("select max(kod) from szamfo")).toString();
        // The tables are vacuumed before every timed part, never in one.
        for (const char* t : {"szadm", "szamfo", "szamal", "partner", "szamla_utomunka"})
            conn.ExecSQL(QStringLiteral("alter table %1 set (autovacuum_enabled = false)").arg(QLatin1String(t)));
        Globalis(&conn);
        const auto bare = std::make_unique<benchdb::TBare>(AdatbazisNev);
        // Every timed part starts from the seeded state: the clients'
        // partners with 5 000 invoices each (their debt refresh sums them),
        // no lines or follow-up steps, the counters and debts as seeded,
        // the tables vacuumed. Otherwise each run saves into tables the
        // runs before it have grown: a later turn and the later side see
        // more invoices to sum, more dead row versions of the counter, and
        // an autovacuum may fall into one side's run.
        const auto alapallapot = [&] {
            conn.ExecSQL(QStringLiteral("delete from szamla_utomunka; delete from szamal;"
                                        " update szadm set szamla = 1, szamla1 = 1;"
                                        " update partner set tartozas = null"));
            conn.ExecSQL(QStringLiteral("delete from szamfo where kod > $1"), {alapKod});
            conn.ExecSQL(QStringLiteral("vacuum szadm, szamfo, szamal, partner, szamla_utomunka"));
        };

        // The 2 000-line invoice and the debt refresh, one sample of each
        // side at a time: each is a few milliseconds, so a stretch of load
        // on the machine would decide a series of them taken at once.
        // Their samples are taken between the client runs instead, spread
        // over the turn, and each side keeps its fastest.
        struct TMintak {
            double Motor = 1e9, Nyers = 1e9, Helyben = 1e9, Frissites = 1e9, Osszesites = 1e9;
            int Utasitas = 0, Darab = 0;
        } m;
        const TervixSzamlaMentes::TSzamla nagy = Szamla(2000, 1);
        // A 2 000-line invoice saved against its own lines sent bare as one
        // statement of one array per column, and lines made by the server
        // (which carry no values from the client); then the debt of a
        // partner with 10 000 invoices written by the refresh against the
        // same sum written bare by one update (both write the row and
        // commit). Which side goes first alternates.
        const auto mintak = [&] {
            QElapsedTimer t;
            const auto nagyMentes = [&] {
                int utasitas = 0;
                SetStatementHook(&conn, [&](const QString&) { ++utasitas; });
                t.start();
                {
                    TPgTransaction tr(&conn);
                    TervixSzamlaMentes::Mentes(tr, nagy);
                    tr.Commit();
                }
                m.Motor = std::min(m.Motor, Ms(t));
                SetStatementHook(&conn, nullptr);
                m.Utasitas = utasitas;
            };
            const auto nagyNyers = [&] {
                t.start();
                NyersSorok(*bare, nagy.Sorok);
                m.Nyers = std::min(m.Nyers, Ms(t));
                t.start();
                conn.ExecSQL(QStringLiteral("insert into szamal (kod, nev, me, db, netto, eng, felar, afa) select 0,"
                                            " 'Tétel ' || g, 'db', 1 + g % 5, 1234.567, g % 3, 0, 27"
                                            " from generate_series(0, 1999) g"));
                m.Helyben = std::min(m.Helyben, Ms(t));
            };
            const auto frissit = [&] {
                conn.ExecSQL(QStringLiteral("update partner set tartozas = null where code = 3"));
                t.start();
                TervixSzamlaData::PartnerTartozasFrissites(3);
                m.Frissites = std::min(m.Frissites, Ms(t));
            };
            const auto osszesit = [&] {
                conn.ExecSQL(QStringLiteral("update partner set tartozas = null where code = 3"));
                t.start();
                bare->Ertek("update partner set tartozas = s.t from (select round(coalesce(sum(netto + afa -"
                            " coalesce(fizetett, 0)), 0), 0) as t from szamfo where partner = 3 and not storno and"
                            " not stornozott) s where code = 3 and coalesce(tartozas, 0) <> s.t",
                            {});
                m.Osszesites = std::min(m.Osszesites, Ms(t));
            };
            if (m.Darab++ % 2 == 0) {
                nagyMentes();
                nagyNyers();
                frissit();
                osszesit();
            } else {
                nagyNyers();
                nagyMentes();
                osszesit();
                frissit();
            }
        };

        auto turn = [&] {
            // A turn starts with the seeded state analysed and its pages
            // written out: a turn is far shorter than the server's
            // checkpoint interval, so no checkpoint falls into a run.
            alapallapot();
            conn.ExecSQL(QStringLiteral("analyze szadm, szamfo, szamal, partner, szamla_utomunka"));
            conn.ExecSQL(QStringLiteral("checkpoint"));
            m = TMintak();
            // Each client round runs five times, the sides taking turns,
            // each keeping its fastest: a round of 40 saves is a few tenths
            // of a second, which a burst of load on the machine decides
            // otherwise. Before each run, from the seeded state, a sample
            // of the other figures.
            std::vector<TRatio> r;
            benchdb::KliensKorok(
                r, "save", "lock-hold time",
                [&](bool Nyers, int n) { return benchdb::KliensArgumentumok(Nyers, n, {QString::number(darab)}); }, 5,
                [&] {
                    alapallapot();
                    mintak();
                    alapallapot();
                });
            const std::string nagyNev = "2000-line invoice";
            r.push_back({nagyNev + " against its lines as one insert", m.Motor, m.Nyers});
            r.push_back({nagyNev + " against lines the server makes", m.Motor, m.Helyben, "ms", false});
            r.push_back({nagyNev + ": statements", double(m.Utasitas), 1, "", false});
            r.push_back({"debt of a partner with 10000 invoices", m.Frissites, m.Osszesites});
            return r;
        };
        const TSettled s = Settle(turn, 6);
        PrintSettled(s, "save", "bare");
        SetGlobalPgConnection(nullptr);
        return 0;
    });
}
