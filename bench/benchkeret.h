#pragma once
// The frame of the database benchmarks: the program's run with its error
// line, fixture files, timings and percentiles, the list's rows read through
// the data set, and the bare side, a libpq connection of its own to the
// same database that runs the same SQL text with every value read.

#include "bench/benchdb.h"
#include "bench/settle.h"

#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "platform/core/exceptions.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/db/pgaftercommit.h"
#include "platform/db/pgconnection.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <libpq-fe.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <numeric>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace benchdb {

// body() inside the handlers every benchmark has: an error is one line
// "Nev: message" on stderr and exit code 1. A body that returns an int
// gives the exit code.
template <class F>
int Futtatas(const char* Nev, F body)
{
    try {
        if constexpr (std::is_void_v<decltype(body())>)
            body();
        else
            return body();
    } catch (const Exception& e) {
        std::fprintf(stderr, "%s: %s\n", Nev, e.Message().toUtf8().constData());
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", Nev, e.what());
        return 1;
    }
    return 0;
}

// The seed size from the first argument: at least Legkisebb, Alap without one.
inline int Meret(int argc, char** argv, int Alap, int Legkisebb = 1000)
{
    return argc > 1 ? std::max(Legkisebb, atoi(argv[1])) : Alap;
}

// A file of the source tree (TERVIX_SOURCE_DIR or the current folder) run
// as one script.
inline void Szkript(TPgConnection& Conn, const QString& Nev)
{
    QFile f(qEnvironmentVariable("TERVIX_SOURCE_DIR", QDir::currentPath()) + QLatin1Char('/') + Nev);
    if (!f.open(QIODevice::ReadOnly))
        throw Exception(Nev + QStringLiteral(" not found; set TERVIX_SOURCE_DIR"));
    Conn.ExecSQL(QString::fromUtf8(f.readAll()));
}

inline double Ms(const QElapsedTimer& t)
{
    return double(t.nsecsElapsed()) / 1e6;
}

// The value at fraction p of the sorted samples (0.5: the median); 0
// without samples.
inline double Percentilis(std::vector<double> v, double p)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, size_t(p * double(v.size())))];
}

// The machine's monotonic clock in nanoseconds: every process reads the same.
inline qint64 MonotonNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Client processes of this program, one per argument list, run at once;
// each prints a line "latency other" per operation (milliseconds) and, from
// KliensVege, "vege <MonotonNs>" when its last operation is done. The
// elapsed time of them all, from their common start up to the latest end a
// client gave (a client's exit is none of the work), and both columns of
// every client's lines.
struct TKliensek {
    double Ido = 0;
    std::vector<double> Kesleltetes, Masik;
    double MasikAtlag() const
    {
        return Masik.empty() ? 0 : std::accumulate(Masik.begin(), Masik.end(), 0.0) / double(Masik.size());
    }
};

// The clients' set-up is not timed: each tells with KliensKesz when it is
// ready, and all start together once every one is.
inline TKliensek KliensFolyamatok(const std::vector<QStringList>& Argumentumok)
{
    std::vector<std::unique_ptr<QProcess>> p;
    for (const QStringList& a : Argumentumok) {
        p.push_back(std::make_unique<QProcess>());
        p.back()->start(QCoreApplication::applicationFilePath(), a);
    }
    for (auto& q : p)
        while (!q->canReadLine())
            if (!q->waitForReadyRead(-1))
                throw Exception(QStringLiteral("a client failed before it was ready: ")
                                + QString::fromUtf8(q->readAllStandardError()));
    for (auto& q : p)
        if (q->readLine().trimmed() != "kesz")
            throw Exception(QStringLiteral("a client did not say it was ready"));
    const qint64 kezdet = MonotonNs();
    for (auto& q : p)
        q->write("\n");
    // Written before any client is waited for: none starts late.
    for (auto& q : p) {
        q->waitForBytesWritten(-1);
        q->closeWriteChannel();
    }
    TKliensek r;
    qint64 vege = 0;
    size_t vegek = 0;
    for (auto& q : p) {
        q->waitForFinished(-1);
        if (q->exitCode() != 0)
            throw Exception(QStringLiteral("a client failed: ") + QString::fromUtf8(q->readAllStandardError()));
        for (const QByteArray& l : q->readAllStandardOutput().split('\n')) {
            const QList<QByteArray> f = l.trimmed().split(' ');
            if (f.size() == 2 && f[0] == "vege") {
                vege = std::max(vege, f[1].toLongLong());
                ++vegek;
            } else if (f.size() == 2) {
                r.Kesleltetes.push_back(f[0].toDouble());
                r.Masik.push_back(f[1].toDouble());
            }
        }
    }
    if (vegek != p.size())
        throw Exception(QStringLiteral("a client did not say when its work ended"));
    r.Ido = double(vege - kezdet) / 1e6;
    return r;
}

// The client rounds every multi-client benchmark measures: 1, 4 and 8
// clients of the measured side, then of the bare side, each a line set of
// KliensFolyamatok; Argumentumok(Nyers, n) gives the n clients' argument
// lists. Per round three figures: ms per operation (throughput turned
// over, so that a ratio above 1 is slower), p95 latency, and the mean of
// the clients' second column under the name Masik. Then the measures that
// the number of cores does not decide, for both sides: the throughput at 4
// and at 8 clients over that at 1 (the ratio: the measured side's scaling
// over the bare side's), the mean latency at 8 clients, and p95 over the
// mean at 8 clients. With Ismetles above 1 each round runs that many times,
// the two sides taking turns (which goes first alternates), and each side
// keeps its fastest run: a round of a few hundred milliseconds is otherwise
// at the mercy of what the rest of the machine does in it. Elott, when
// given, runs before every run of either side, untimed: it gives both sides
// the same state of the database to start from (and may take short samples
// of its own, spread so over the turn).
template <class F>
void KliensKorok(std::vector<TRatio>& r, const std::string& Muvelet, const std::string& Masik, F Argumentumok,
                 int Ismetles = 1, const std::function<void()>& Elott = {})
{
    struct TFutas {
        double MsPerMuvelet = 0, P95 = 0, Atlag = 0, Masik = 0;
    };
    auto futas = [&](bool Nyers, int n) {
        if (Elott)
            Elott();
        const TKliensek k = KliensFolyamatok(Argumentumok(Nyers, n));
        TFutas f;
        f.MsPerMuvelet = k.Kesleltetes.empty() ? 0 : k.Ido / double(k.Kesleltetes.size());
        f.P95 = Percentilis(k.Kesleltetes, 0.95);
        f.Atlag = k.Kesleltetes.empty()
                      ? 0
                      : std::accumulate(k.Kesleltetes.begin(), k.Kesleltetes.end(), 0.0) / double(k.Kesleltetes.size());
        f.Masik = k.MasikAtlag();
        return f;
    };
    std::map<int, std::pair<TFutas, TFutas>> korok;
    const auto jobb = [](const TFutas& a, const TFutas& b) { return b.MsPerMuvelet < a.MsPerMuvelet ? b : a; };
    const std::vector<int> meretek{1, 4, 8};
    // The repetitions walk all three sizes in turn, so that the runs of one
    // size lie spread over the whole turn, not in one stretch of it.
    for (int i = 0; i < std::max(1, Ismetles); ++i)
        for (int n : meretek) {
            std::pair<TFutas, TFutas>& kor = korok[n];
            const auto egy = [&](bool Nyers) {
                const TFutas f = futas(Nyers, n);
                TFutas& hova = Nyers ? kor.second : kor.first;
                hova = i == 0 ? f : jobb(hova, f);
            };
            egy(i % 2 == 1);
            egy(i % 2 == 0);
        }
    for (int n : meretek) {
        const auto& [motor, nyers] = korok[n];
        const std::string k = std::to_string(n) + (n == 1 ? " client" : " clients");
        r.push_back({k + ": ms per " + Muvelet + " (1/throughput)", motor.MsPerMuvelet, nyers.MsPerMuvelet});
        r.push_back({k + ": p95 latency", motor.P95, nyers.P95, "ms", false});
        r.push_back({k + ": " + Masik, motor.Masik, nyers.Masik, "ms", false});
    }
    const auto skala = [](const TFutas& egy, const TFutas& n) {
        return n.MsPerMuvelet > 0 ? egy.MsPerMuvelet / n.MsPerMuvelet : 0.0;
    };
    for (int n : {4, 8})
        r.push_back({"throughput " + std::to_string(n) + " clients / 1 client", skala(korok[1].first, korok[n].first),
                     skala(korok[1].second, korok[n].second), "x", false});
    const TFutas& m8 = korok[8].first;
    const TFutas& n8 = korok[8].second;
    r.push_back({"8 clients: mean latency", m8.Atlag, n8.Atlag, "ms", false});
    r.push_back({"8 clients: p95 / mean latency", m8.Atlag > 0 ? m8.P95 / m8.Atlag : 0.0,
                 n8.Atlag > 0 ? n8.P95 / n8.Atlag : 0.0, "x", false});
}

// The argument lists of n clients: the side's flag, the client's index,
// then Tobbi.
inline std::vector<QStringList> KliensArgumentumok(bool Nyers, int n, const QStringList& Tobbi)
{
    std::vector<QStringList> a;
    for (int i = 0; i < n; ++i)
        a.push_back(QStringList{Nyers ? QStringLiteral("--nyers") : QStringLiteral("--kliens"), QString::number(i)} +
                    Tobbi);
    return a;
}

// The side a client process of a multi-client benchmark runs: its first
// argument "--kliens" (false) or "--nyers" (true, the bare side) with
// Tovabbi arguments after it; nullopt when this run is not a client.
inline std::optional<bool> KliensOldal(int argc, char** argv, int Tovabbi)
{
    if (argc != 2 + Tovabbi || (qstrcmp(argv[1], "--kliens") != 0 && qstrcmp(argv[1], "--nyers") != 0))
        return std::nullopt;
    return qstrcmp(argv[1], "--nyers") == 0;
}

// A client of KliensFolyamatok, ready: it says so and waits for the
// start. The measured side's log file is made first, with its wait, as at a
// program's start.
inline void KliensKesz(bool Nyers)
{
    if (!Nyers)
        TervixNaplo::Naploz(QStringLiteral("Kliens indul."));
    std::printf("kesz\n");
    std::fflush(stdout);
    char sor[8];
    if (!std::fgets(sor, sizeof sor, stdin))
        throw Exception(QStringLiteral("no start from the benchmark"));
}

// The end of a client process: the time its work ended, the statement hook
// and the global connection cleared, its lines flushed; the exit code 0.
inline int KliensVege(TPgConnection& Conn)
{
    std::printf("vege %lld\n", static_cast<long long>(MonotonNs()));
    SetStatementHook(&Conn, nullptr);
    SetGlobalPgConnection(nullptr);
    std::fflush(stdout);
    return 0;
}

// The text with $n in place of the named parameters, name i as $(i + 1);
// longer names first, so that :p1 does not eat :p10.
inline QString Csupasz(QString Sql, const QStringList& Nevek)
{
    std::vector<int> sorrend;
    for (int i = 0; i < Nevek.size(); ++i)
        sorrend.push_back(i);
    std::stable_sort(sorrend.begin(), sorrend.end(), [&](int a, int b) { return Nevek[a].size() > Nevek[b].size(); });
    for (int i : sorrend)
        Sql.replace(QLatin1Char(':') + Nevek[i], QLatin1Char('$') + QString::number(i + 1));
    return Sql;
}

// Every field of every row as text, as a window shows them; the characters.
inline long Olvasas(TDataSet* q)
{
    std::vector<TField*> mezok;
    for (int i = 0; i < q->FieldCount(); ++i)
        mezok.push_back(q->Fields()[i]);
    // As the grid reads a list: the cursor walks with the controls off, so
    // the window's current-row handlers do not run for every row.
    q->DisableControls();
    long n = 0;
    for (q->First(); !q->Eof(); q->Next())
        for (TField* f : mezok)
            n += f->AsString().size();
    q->EnableControls();
    return n;
}

// The lines of a plan, indented under a title.
inline void TervKiiras(const QString& Cim, const QStringList& Sorok)
{
    std::printf("%s\n", Cim.toUtf8().constData());
    for (const QString& s : Sorok)
        std::printf("  %s\n", s.toUtf8().constData());
}

// The plan an "explain ..." query gives, its parameters set.
inline QStringList Terv(TDataSet* q)
{
    q->Open();
    QStringList sorok;
    for (q->First(); !q->Eof(); q->Next())
        sorok << q->Fields()[0]->AsString();
    return sorok;
}

// The plan of a statement without parameters, run with its real times.
inline QStringList Terv(const QString& Sql)
{
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, QStringLiteral("explain (analyze, costs off) ") + Sql));
    return Terv(q.get());
}

// The reference side: the same statement sent bare through libpq, without
// just-in-time compilation as the application's sessions.
class TBare {
public:
    // How the values are read: decoded into text (what the measured side
    // does with them), or their bytes only.
    enum TOlvasas { Karakterek, Bajtok };

    explicit TBare(const QString& Adatbazis)
        : FConn(PQconnectdb(QStringLiteral("dbname=%1 options='-c jit=off'").arg(Adatbazis).toUtf8().constData()))
    {
        if (PQstatus(FConn) != CONNECTION_OK) {
            const QString hiba = QString::fromUtf8(PQerrorMessage(FConn));
            PQfinish(FConn);
            throw Exception(hiba);
        }
    }
    // The bare side on the session of Kozos: the same server process runs
    // both sides, so neither meets a backend of its own placement, caches
    // and memory. Kozos outlives this side and keeps its connection.
    explicit TBare(TPgConnection& Kozos) : FConn(Kozos.Handle()), FSajat(false) {}
    ~TBare()
    {
        if (FSajat)
            PQfinish(FConn);
    }
    TBare(const TBare&) = delete;
    TBare& operator=(const TBare&) = delete;

    PGconn* Kapcsolat() const { return FConn; }

    // Runs Sql with the values as text parameters and reads every value:
    // Hossz grows by what was read; the rows of the result.
    int Futtat(const QByteArray& Sql, const std::vector<QByteArray>& Ertekek, long& Hossz,
               TOlvasas Mod = Karakterek) const
    {
        PGresult* r = Vegrehajtas(Sql, Ertekek);
        const int sorok = PQntuples(r);
        for (int i = 0; i < sorok; ++i)
            for (int j = 0; j < PQnfields(r); ++j)
                Hossz += Mod == Bajtok ? PQgetlength(r, i, j)
                                       : QString::fromUtf8(PQgetvalue(r, i, j), PQgetlength(r, i, j)).size();
        PQclear(r);
        return sorok;
    }

    // The first value of the first row, empty without rows.
    QByteArray Ertek(const QByteArray& Sql, const std::vector<QByteArray>& Ertekek) const
    {
        PGresult* r = Vegrehajtas(Sql, Ertekek);
        QByteArray v = PQntuples(r) > 0 ? QByteArray(PQgetvalue(r, 0, 0)) : QByteArray();
        PQclear(r);
        return v;
    }

    // Futtat timed, in ms; Sorok takes the rows when given.
    double Ido(const QByteArray& Sql, const std::vector<QByteArray>& Ertekek, long& Hossz, int* Sorok = nullptr,
               TOlvasas Mod = Karakterek) const
    {
        QElapsedTimer t;
        t.start();
        const int n = Futtat(Sql, Ertekek, Hossz, Mod);
        const double ms = Ms(t);
        if (Sorok)
            *Sorok = n;
        return ms;
    }

    // The plan of Sql with these values.
    QStringList Terv(const QByteArray& Sql, const std::vector<QByteArray>& Ertekek = {}) const
    {
        PGresult* r = Vegrehajtas("explain " + Sql, Ertekek);
        QStringList sorok;
        for (int i = 0; i < PQntuples(r); ++i)
            sorok << QString::fromUtf8(PQgetvalue(r, i, 0));
        PQclear(r);
        return sorok;
    }

private:
    // The result of Sql with the values as text parameters; a failure
    // raises the server's message.
    PGresult* Vegrehajtas(const QByteArray& Sql, const std::vector<QByteArray>& Ertekek) const
    {
        std::vector<const char*> p;
        for (const QByteArray& e : Ertekek)
            p.push_back(e.constData());
        PGresult* r = PQexecParams(FConn, Sql.constData(), int(p.size()), nullptr, p.data(), nullptr, nullptr, 0);
        const ExecStatusType st = PQresultStatus(r);
        if (st != PGRES_TUPLES_OK && st != PGRES_COMMAND_OK) {
            PQclear(r);
            throw Exception(QString::fromUtf8(PQerrorMessage(FConn)));
        }
        return r;
    }

    PGconn* FConn;
    bool FSajat = true;
};

// A client process's connections: Conn to the database, made global by
// Globalis(&Conn), and on the bare side (Nyers) Bare to the same database.
struct TKliensKapcsolatok {
    template <class G>
    TKliensKapcsolatok(const QString& Adatbazis, bool Nyers, G Globalis)
    {
        Conn.SetDatabase(Adatbazis);
        Conn.Connect();
        Globalis(&Conn);
        if (Nyers)
            Bare = std::make_unique<TBare>(Adatbazis);
    }
    TPgConnection Conn;
    std::unique_ptr<TBare> Bare;
};

}  // namespace benchdb
