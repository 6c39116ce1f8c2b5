// The VQNX price refresh and the article check of a 100-article calculation
// against a loopback customer engine that answers every request after
// 50 ms, in one run.
//
// Connects with the libpq environment (PGHOST, PGPORT, PGUSER), creates the
// database bench_vqnxarak from schema/business (TERVIX_SOURCE_DIR or the
// current folder), seeds a calculation of N priced articles (default 100:
// a paper and a pass-through paper per head part, inks, built-in articles
// and material rows), starts a small HTTP engine (python3) on loopback and
// refreshes the prices, then checks every article number in the engine as
// the article-number submission does. The reference is the engine's own
// wait: the calls made times the latency. Prints the times, the calls and
// the rows written.
//
//   bench_vqnxarak [articles]
#include "bench/benchkeret.h"
#include "bench/settle.h"
#include "editions/vqnx/vqnxdata.h"

#include "framework/tervixquery.h"
#include "hooks/interfaceshooks.h"
#include "interfaces/kzw/kzwinit.h"
#include "interfaces/kzw/tervixapi.kzw.h"
#include "interfaces/kzw/vqnxcikkszamfeladas.h"
#include "platform/db/pgconnection.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>

#include <algorithm>
#include <cstdio>

namespace {

using benchdb::Ms;

constexpr int Kesleltetes = 50;   // ms per answer

// Every article is found with a settlement price; the server counts the calls.
const char* const Motor = R"PY(
import http.server, json, sys, time, urllib.parse
calls = 0
class H(http.server.BaseHTTPRequestHandler):
    def log_message(self, *a): pass
    def do_GET(self):
        global calls
        u = urllib.parse.urlparse(self.path)
        if u.path.endswith('/calls'):
            body = str(calls).encode()
        else:
            calls += 1
            time.sleep(int(sys.argv[1]) / 1000.0)
            kod = urllib.parse.parse_qs(u.query).get('ck_code', [''])[0]
            body = json.dumps([{"cikk": [{"ck_code": kod, "ck_elszar": 100 + len(kod)}]}]).encode()
        self.send_response(200)
        self.send_header('Content-Type', 'application/json')
        self.send_header('Content-Length', str(len(body)))
        self.end_headers()
        self.wfile.write(body)
s = http.server.HTTPServer(('127.0.0.1', 0), H)
print(s.server_address[1], flush=True)
s.serve_forever()
)PY";

void Seed(TPgConnection& c, int cikkek)
{
    // Five articles per head part: paper, pass-through, one ink, one built-in, one material row.
    const int tagok = std::max(1, cikkek / 5);
    c.ExecSQL(QStringLiteral("insert into munka (kod, pld, ajanlat, taska, cim) values (1, 1000, 0, 0, 'Bench')"));
    c.ExecSQL(QStringLiteral("insert into partszin (id, szin, vqnx_kzwcikkszam)"
                             " select n, 'Szín ' || n, 'FES-' || n from generate_series(1, $1) n"),
              {tagok});
    c.ExecSQL(QStringLiteral(
                  "insert into tag (kod, munka, tag_masterkod, tag_parent, tag_sorrend, tag_fosorszam, cikkszam,"
                  " tag_ateresztocikkszam) select 1000 + n, 1, 1000 + n, -1, 100, n * 10, 'PAP-' || n, 'ATE-' || n"
                  " from generate_series(1, $1) n"),
              {tagok});
    c.ExecSQL(QStringLiteral("insert into szitatag (tag, nev, partszin_kod) select 1000 + n, 'Szín', n"
                             " from generate_series(1, $1) n"),
              {tagok});
    c.ExecSQL(QStringLiteral("insert into tagbeepulo (tagba_tag, tagba_tipus, tagba_cikkszam)"
                             " select 1000 + n, 1, 'BE-' || n from generate_series(1, $1) n"),
              {tagok});
    c.ExecSQL(QStringLiteral("insert into tagktg (kod, nev, muvelet, vqnx_cikkszam)"
                             " select 1000 + n, 'Anyag', 7, 'ANY-' || n from generate_series(1, $1) n"),
              {tagok});
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int cikkek = argc > 1 ? std::max(5, atoi(argv[1])) : 100;
    return benchdb::Futtatas("bench_vqnxarak", [&] {
        TPgConnection conn;
        benchdb::UjAdatbazis(conn, QStringLiteral("bench_vqnxarak"));
        SetGlobalPgConnection(&conn);
        Seed(conn, cikkek);
        conn.ExecSQL(QStringLiteral("vacuum analyze"));

        QProcess motor;
        motor.start(QStringLiteral("python3"), {QStringLiteral("-c"), QString::fromLatin1(Motor),
                                                QString::number(Kesleltetes)});
        if (!motor.waitForReadyRead(10000))
            throw Exception(QStringLiteral("the loopback engine did not start"));
        const QString port = QString::fromLatin1(motor.readLine()).trimmed();
        TervixAPI::KZW::TKZWBeallitasok b;
        b.Url = QStringLiteral("http://127.0.0.1:%1/vqzrttervix/engine/").arg(port);
        b.HttpEngedelyezett = true;   // loopback only
        TervixAPI::KZW::SetKZWBeallitasok(b);
        KZWInit::Initialization();
        TVQNXData data;

        int hivasok = 0;
        const auto hivasszam = [&] {
            QString v;
            TervixAPI::KZW::_getURLRespond(b.Url + QStringLiteral("calls"), v);
            return v.toInt();
        };
        const TSettled s = Settle([&] {
            conn.ExecSQL(QStringLiteral("update tag set papirar = 0, papirar2 = 0 where munka = 1"));
            const int elotte = hivasszam();
            QElapsedTimer t;
            t.start();
            data.KZWArakFrissitese(1);
            const double futas = Ms(t);
            hivasok = hivasszam() - elotte;
            return std::vector<TRatio>{
                {"price refresh / the engine's wait (calls x latency)", futas, double(hivasok * Kesleltetes)}};
        });
        std::printf("calculation of %d priced articles, engine latency %d ms:\n", cikkek, Kesleltetes);
        PrintSettled(s, "refresh", "engine wait");
        std::printf("  %d calls to the engine per refresh (%.2f per article, one query each as the refresh asks);"
                    " rows written: %s\n",
                    hivasok, double(hivasok) / std::max(1, cikkek),
                    conn.QueryValue(QStringLiteral("select count(*) from tag where munka = 1 and papirar > 0"))
                        .toString()
                        .toUtf8()
                        .constData());

        QStringList cikkszamok;
        for (int n = 1; n <= std::max(1, cikkek / 5); ++n)
            for (const char* elo : {"PAP-", "ATE-", "FES-", "BE-", "ANY-"})
                cikkszamok << QString::fromLatin1(elo) + QString::number(n);
        int ellenorzesek = 0, ismert = 0;
        const TSettled e = Settle([&] {
            VQNXCikkszamFeladas::TCikkszamFeladas f;
            const int elotte = hivasszam();
            QElapsedTimer t;
            t.start();
            ismert = 0;
            for (const QString& c : cikkszamok)
                ismert += f.CheckCikkszam(c);
            const double futas = Ms(t);
            ellenorzesek = hivasszam() - elotte;
            return std::vector<TRatio>{
                {"article check / the engine's wait (calls x latency)", futas, double(ellenorzesek * Kesleltetes)}};
        });
        PrintSettled(e, "check", "engine wait");
        std::printf("  %d calls to the engine per check of %d articles, %d known\n", ellenorzesek,
                    int(cikkszamok.size()), ismert);
        motor.kill();
        motor.waitForFinished();
    });
}
