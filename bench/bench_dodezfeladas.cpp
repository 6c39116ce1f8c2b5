// Posting stock vouchers (two lines each, default 40 a turn) to a loopback
// stand-in of the Dodez interface server that answers every call after
// 50 ms: the posting handler as the program runs it (one session, per
// voucher the store look-up, per line the item and unit translation, the
// insert, the posted-voucher record written before and after), against a
// plain Python script that sends the same recorded requests of the turn one
// after another to the same server in the same run, and writes the same
// package log files for the calls the program's logging transports make
// (each file after the 15 ms wait that keeps two names apart, the passwords
// masked). Each turn posts new vouchers; turns repeat until the ratios of
// two agree within 10 % (at most four). Prints both wall times, their
// ratio, the calls and the log files per voucher, and the part of a
// voucher's time the logging waits take. The bench fails when the two
// sides write different numbers of log files.
//
// Needs the test cluster's environment (scripts/lib/pgcluster.sh start DIR;
// source DIR/env; TERVIX_SOURCE_DIR names the checkout), python3 and openssl.
//
//   bench_dodezfeladas [vouchers a turn] [latency ms]
#include "bench/benchkeret.h"
#include "bench/settle.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixopciotabla.h"
#include "interfaces/dodez/dodez_kv_feladasok.h"
#include "interfaces/dodez/dodez_proxyk.h"
#include "platform/core/exceptions.h"
#include "platform/db/pgconnection.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace {

// The turns at most, each with vouchers of its own.
constexpr int CMaxKor = 4;

// The stand-in: every answer after the latency; GET /calls tells the count,
// GET /dump writes the recorded requests (path, action, body) to a file.
const char* const Szerver = R"PY(
import http.server, ssl, sys, threading, time, re, json
LAT = float(sys.argv[3]) / 1000.0
calls = []
lock = threading.Lock()
sessions = [0]
booked = [0]
def field(body, name):
    m = re.search(rb"<" + name + rb"[^>]*>([^<]*)</" + name + rb">", body)
    return m.group(1).decode() if m else ""
def answer(op, body):
    s = lambda k, v: "<%s>%s</%s>" % (k, v, k)
    if op == "StartSession":
        with lock:
            sessions[0] += 1
            sid = "S-%d" % sessions[0]
        return s("Msg", "") + "<Data>" + s("SessionID", sid) + "</Data>"
    if op == "GetRaktarak":
        return s("Msg", "") + "<Data><item>" + s("ID", "31") + s("Kod", field(body, b"Ertek")) + "</item></Data>"
    if op == "GetCikkek":
        if field(body, b"Mezo") == "C.ID":
            me = "<Mertekegysegek><item>" + s("Mert_ID", "5") + "</item><item>" + s("Mert_ID", "6") + "</item></Mertekegysegek>"
            return s("Msg", "") + "<Data><item>" + s("ID", "77") + me + "</item></Data>"
        return s("Msg", "") + "<Data><item>" + s("ID", "77") + s("Kod", "DZ-100") + "</item></Data>"
    if op == "GetMertekegyseg":
        i = field(body, b"ID")
        return s("Msg", "") + "<Data>" + s("ID", i) + s("Nev", "DB" if i == "5" else "IV") + "</Data>"
    if op == "InsertKeszletBizonylat":
        with lock:
            booked[0] += 1
            n = booked[0]
        return s("Msg", "") + "<Data><item>" + s("id", str(5000 + n)) + "</item></Data>"
    return s("Msg", "")
class H(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.0"
    def log_message(self, *a): pass
    def do_GET(self):
        if self.path == "/calls":
            b = str(len(calls)).encode()
        elif self.path == "/reset":
            with lock:
                del calls[:]
            b = b"ok"
        else:
            with open(self.path[len("/dump?"):], "w") as f:
                json.dump(calls, f)
            b = b"ok"
        self.send_response(200); self.send_header("Content-Length", str(len(b))); self.end_headers(); self.wfile.write(b)
    def do_POST(self):
        body = self.rfile.read(int(self.headers.get("Content-Length", "0")))
        action = self.headers.get("SOAPAction", "").strip('"')
        op = action.split("#")[-1]
        with lock:
            calls.append([self.path, action, body.decode("utf-8")])
        ns = action.split("#")[0]
        out = ('<?xml version="1.0" encoding="utf-8"?><SOAP-ENV:Envelope xmlns:SOAP-ENV="http://schemas.xmlsoap.org/soap/envelope/">'
               '<SOAP-ENV:Body><NS1:%sResponse xmlns:NS1="%s"><return>%s</return></NS1:%sResponse></SOAP-ENV:Body></SOAP-ENV:Envelope>'
               % (op, ns, answer(op, body), op)).encode("utf-8")
        time.sleep(LAT)
        self.send_response(200)
        self.send_header("Content-Type", "text/xml; charset=utf-8")
        self.send_header("Content-Length", str(len(out)))
        self.end_headers()
        self.wfile.write(out)
s = http.server.ThreadingHTTPServer(("127.0.0.1", 0), H)
c = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
c.load_cert_chain(sys.argv[1], sys.argv[2])
s.socket = c.wrap_socket(s.socket, server_side=True)
print(s.server_address[1], flush=True)
s.serve_forever()
)PY";

// The plain side: the recorded requests sent again, one after another, a
// connection each (as the stand-in closes every connection); a call of a
// logged service writes its request before and its answer after, each as a
// file of its own after a 15 ms wait, the passwords masked. Prints the time
// and the files written.
const char* const Szkript = R"PY(
import http.client, ssl, sys, json, time, random, re, os
port, ca, dump, logdir = int(sys.argv[1]), sys.argv[2], sys.argv[3], sys.argv[4]
logged = set(sys.argv[5].split(","))
calls = json.load(open(dump))
ctx = ssl.create_default_context(cafile=ca)
mask = re.compile(r"(<(?:[\w.-]+:)?(?:DBPassword|Password|Jelszo|JelenlegiJelszo|UjJelszo)(?:\s[^>]*)?(?<!/)>)[^<]*(</)")
files = [0]
def log(kind, data):
    time.sleep(0.015)
    now = time.time()
    name = os.path.join(logdir, time.strftime("%Y%m%d_%H%M%S", time.localtime(now)) + "%03d" % int(now * 1000 % 1000)
                        + "-%02X" % random.randrange(256) + "_" + kind + ".xml.soapbin.log")
    text = mask.sub(lambda m: m.group(1) + "********" + m.group(2), data.decode("utf-8"))
    fd = os.open(name, os.O_WRONLY | os.O_CREAT | os.O_TRUNC, 0o600)
    with os.fdopen(fd, "wb") as f:
        f.write(text.encode("utf-8"))
    files[0] += 1
t = time.monotonic()
for path, action, body in calls:
    naplo = action.split("#")[0] in logged
    b = body.encode("utf-8")
    if naplo:
        log("DODEZ_BEFORE_EXEC", b)
    c = http.client.HTTPSConnection("127.0.0.1", port, context=ctx)
    c.request("POST", path, b, {"Content-Type": "text/xml; charset=utf-8", "SOAPAction": '"%s"' % action})
    r = c.getresponse(); a = r.read(); c.close()
    if naplo:
        log("DODEZ_AFTER_EXEC", a)
print("%.3f %d" % ((time.monotonic() - t) * 1000.0, files[0]))
)PY";

// The package log files in a folder.
int Naplofajlok(const QString& Mappa)
{
    return int(QDir(Mappa).entryList({QStringLiteral("*.soapbin.log")}, QDir::Files).size());
}

[[noreturn]] void Hiba(const QString& s)
{
    throw Exception(s);
}

QByteArray Get(const QString& ca, const QString& port, const QString& path)
{
    QProcess p;
    p.start(QStringLiteral("python3"),
            {QStringLiteral("-c"),
             QStringLiteral("import ssl,urllib.request,sys;print(urllib.request.urlopen(sys.argv[1],context="
                            "ssl.create_default_context(cafile=sys.argv[2])).read().decode())"),
             QStringLiteral("https://127.0.0.1:%1%2").arg(port, path), ca});
    p.waitForFinished(60000);
    return p.readAllStandardOutput().trimmed();
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return benchdb::Futtatas("bench_dodezfeladas", [&] {
        const int n = argc > 1 ? std::max(10, std::atoi(argv[1])) : 40;
        const int lat = argc > 2 ? std::atoi(argv[2]) : 50;
        TPgConnection conn;
        benchdb::UjAdatbazis(conn, QStringLiteral("bench_dodezfeladas"));
        SetGlobalPgConnection(&conn);
        QTemporaryDir dir;
        TervixNaplo::NaploBeallitasok().NaploUtvonal = dir.filePath(QStringLiteral("naplo"));
        QDir().mkpath(dir.filePath(QStringLiteral("naplo")));
        const QString ca = dir.filePath(QStringLiteral("ca.pem")), key = dir.filePath(QStringLiteral("key.pem"));
        if (QProcess::execute(QStringLiteral("openssl"),
                              {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("rsa:2048"),
                               QStringLiteral("-nodes"), QStringLiteral("-keyout"), key, QStringLiteral("-out"), ca,
                               QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"),
                               QStringLiteral("-addext"), QStringLiteral("subjectAltName=IP:127.0.0.1")})
            != 0)
            Hiba(QStringLiteral("openssl could not make the test certificate"));
        const QString py = dir.filePath(QStringLiteral("szerver.py")), sz = dir.filePath(QStringLiteral("szkript.py"));
        for (const auto& [nev, text] : {std::pair{py, Szerver}, std::pair{sz, Szkript}}) {
            QFile f(nev);
            if (!f.open(QIODevice::WriteOnly) || f.write(text) < 0)
                Hiba(QStringLiteral("cannot write ") + nev);
        }
        QProcess szerver;
        szerver.start(QStringLiteral("python3"), {py, ca, key, QString::number(lat)});
        if (!szerver.waitForReadyRead(20000))
            Hiba(QStringLiteral("the loopback server did not start"));
        const QString port = QString::fromLatin1(szerver.readLine()).trimmed();

        // Fixture: one item with its Dodez number, a job bag, the vouchers.
        conn.ExecSQL(QStringLiteral(
            "insert into mozgas (kod, keszletmod, nev) values (11, -1, 'Táska felhasználás') on conflict (kod) do update "
            "set keszletmod = -1; insert into cikk (kod, cikkszam, me) values (501, 'P-100', 'ív'); "
            "insert into idegencikk (cikk, partner, cikkszam) values (501, 77, 'DZ-100'); "
            "insert into taska (szam, taskaszam, cikkszam, rendszam) values (9001, 'ab 12/3', 'tk 55', 'R-2026-0042')"));
        conn.ExecSQL(QStringLiteral("insert into bizfo (kod, mozgas, taska, datum) select 100000 + g, 11, 9001, "
                                    "'2026-12-18' from generate_series(1, $1) g"),
                     {CMaxKor * n});
        conn.ExecSQL(QStringLiteral("insert into bizal (kod, cikk, mennyiseg, ertek) select 100000 + g, 501, 2.5, 10 from "
                                    "generate_series(1, $1) g, generate_series(1, 2)"),
                     {CMaxKor * n});
        TTervixOpcioTabla* o = GlobalOpcioTabla();
        o->WriteText(QStringLiteral("KV.Dodez.AlapURL"), QStringLiteral("https://127.0.0.1:") + port);
        o->WriteText(QStringLiteral("KV.Dodez.CAFajl"), ca);
        o->WriteInt(QStringLiteral("KV.Dodez.PartnerKod"), 77);
        o->WriteText(QStringLiteral("KV.Dodez.KeszletMozgasok"), QStringLiteral("11"));
        o->WriteText(QStringLiteral("KV.Dodez.Keszlet_Fogyas_Raktar_Kod"), QStringLiteral("R1"));

        // The services whose transport logs every package: the base
        // connection's and the item connection's.
        const QString naplozott = DodezProxyk::IL3sInterfaceSOAPServer().Namespace + QLatin1Char(',')
                                  + DodezProxyk::IL3sInterfaceSOAPServer_Cikk().Namespace;
        const QString naploMappa = TervixNaplo::NaploMappa(), replayMappa = dir.filePath(QStringLiteral("replay"));
        QDir().mkpath(replayMappa);
        int kor = 0, hivasok = 0, fajlok = 0;
        const TSettled s = Settle(
            [&] {
                Get(ca, port, QStringLiteral("/reset"));
                const int fajlokElotte = Naplofajlok(naploMappa);
                QElapsedTimer t;
                t.start();
                {
                    TDodez_KV_BizonylatFeladas_Kezelo h;
                    h.Dodez_Kapcsolat()->Kapcsolat_Nyitasa();
                    for (int i = 1; i <= n; ++i) {
                        int id = -1;
                        QString uzenet;
                        QStringList naplo;
                        const int bizonylat = 100000 + kor * n + i;
                        h.KeszletBizonylat_Feladasa(bizonylat, id, uzenet, naplo);
                        if (id < 0)
                            Hiba(QStringLiteral("voucher %1 not posted: %2").arg(bizonylat).arg(uzenet));
                    }
                    h.Dodez_Kapcsolat()->Kapcsolat_Zarasa();
                }
                const double ours = benchdb::Ms(t);
                fajlok = Naplofajlok(naploMappa) - fajlokElotte;
                ++kor;
                hivasok = Get(ca, port, QStringLiteral("/calls")).toInt();
                const QString dump = dir.filePath(QStringLiteral("calls.json"));
                Get(ca, port, QStringLiteral("/dump?") + dump);
                QProcess script;
                script.start(QStringLiteral("python3"), {sz, port, ca, dump, replayMappa, naplozott});
                if (!script.waitForFinished(3600000) || script.exitCode() != 0)
                    Hiba(QStringLiteral("the plain script failed: ") + QString::fromUtf8(script.readAllStandardError()));
                const QList<QByteArray> ki = script.readAllStandardOutput().trimmed().split(' ');
                const double plain = ki.value(0).toDouble();
                if (ki.value(1).toInt() != fajlok)
                    Hiba(QStringLiteral("the program wrote %1 log files, the replay %2").arg(fajlok).arg(ki.value(1).toInt()));
                return std::vector<TRatio>{{"posting, per voucher", ours / n, plain / n}};
            },
            CMaxKor);
        szerver.kill();
        szerver.waitForFinished();
        std::printf("bench_dodezfeladas: %d vouchers of 2 lines a turn, %d ms answer latency\n", n, lat);
        std::printf("calls: %d a turn (%.2f per voucher, session included)\n", hivasok, double(hivasok) / n);
        std::printf("package log files: %d a turn on both sides (%.2f per voucher), their 15 ms waits %.0f ms a voucher\n",
                    fajlok, double(fajlok) / n, 15.0 * fajlok / n);
        PrintSettled(s, "posting", "replay");
        SetGlobalPgConnection(nullptr);
    });
}
