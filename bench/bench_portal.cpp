// The portal's big transfers and its answer flattening. A soft proof of
// 200 MiB uploaded by the upload dialog's transfer (HEAD, then the
// multipart POST streamed from the file) and fetched by the download
// dialog's transfer (size HEAD, download to a temporary name, size check,
// rename), each beside curl doing the same against the same loopback HTTPS
// server in the same run, a turn keeping each side's best of three runs:
// time and peak memory (the growth of the process's peak resident size for
// ours, curl's own peak for curl). The
// download dialog's fixed one-second pause after a download is left out of
// its time. Then the older service's answer flattening for answers of 1, 10
// and 100 MiB beside a plain pugixml parse and walk of the same text that
// makes the same lines ("path=text" a text element, in a string list): time
// per MiB, each run on fresh pages, and the page faults of a run. Turns
// repeat until the ratios of two agree within 10 %.
//
// Needs the test cluster's environment (scripts/lib/pgcluster.sh start DIR;
// source DIR/env; TERVIX_SOURCE_DIR names the checkout), python3, openssl
// and curl. Usage: bench_portal [MiB] [most turns]
#include "bench/benchdb.h"
#include "bench/procstatus.h"
#include "bench/settle.h"
#include "framework/tervixquery.h"
#include "platform/db/pgconnection.h"
#include "platform/gui/forms.h"
#include "portal/frmqorvantauploadsoftproof.h"
#include "portal/frmtervixfajlletolto.h"
#include "portal/nwsc.h"
#include "portal/qw_urltipusok.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <pugixml.hpp>

#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

[[noreturn]] void Fail(const std::string& what)
{
    std::fprintf(stderr, "bench_portal: %s\n", what.c_str());
    std::exit(1);
}

// The process's page faults so far that needed no disk.
long Laphibak()
{
    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    return ru.ru_minflt;
}

// Starts the peak resident size (VmHWM) again from the current size.
void PeakReset()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

// Runs a program; its wall time (ms) and its peak resident size (kB).
std::pair<double, double> Futtat(const QStringList& args)
{
    std::vector<std::string> s;
    for (const QString& a : args)
        s.push_back(a.toStdString());
    std::vector<char*> argv;
    for (std::string& a : s)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    QElapsedTimer t;
    t.start();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    rusage ru{};
    if (wait4(pid, &status, 0, &ru) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        Fail("the program failed: " + args.join(u' ').toStdString());
    return {double(t.nsecsElapsed()) / 1e6, double(ru.ru_maxrss)};
}

const char* const Szerver = R"PY(
import http.server, ssl, sys, os
FILE = sys.argv[3]
class H(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    def log_message(self, *a): pass
    def do_HEAD(self):
        self.send_response(200)
        self.send_header("Content-Length", str(os.path.getsize(FILE)))
        self.end_headers()
    def do_GET(self):
        self.send_response(200)
        self.send_header("Content-Length", str(os.path.getsize(FILE)))
        self.end_headers()
        with open(FILE, "rb") as f:
            while True:
                b = f.read(1 << 20)
                if not b: break
                self.wfile.write(b)
    def do_POST(self):
        if self.headers.get("Transfer-Encoding", "").lower() == "chunked":
            while True:
                n = int(self.rfile.readline().split(b";")[0], 16)
                if n == 0:
                    self.rfile.readline(); break
                while n > 0:
                    n -= len(self.rfile.read(min(n, 1 << 20)))
                self.rfile.readline()
        else:
            n = int(self.headers.get("Content-Length", "0"))
            while n > 0:
                n -= len(self.rfile.read(min(n, 1 << 20)))
        body = b'<?xml version="1.0"?><v><softproof><RespCode>150</RespCode><RespText>OK</RespText></softproof></v>'
        self.send_response(200)
        self.send_header("Content-Type", "text/xml")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)
s = http.server.ThreadingHTTPServer(("127.0.0.1", 0), H)
c = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
c.load_cert_chain(sys.argv[1], sys.argv[2])
s.socket = c.wrap_socket(s.socket, server_side=True)
print(s.server_address[1], flush=True)
s.serve_forever()
)PY";

// An answer of the older service of about Mib MiB.
QString Valasz(int Mib)
{
    QString x = QStringLiteral("<?xml version=\"1.0\"?><valasz><RespCode>0</RespCode><RespText>OK</RespText><fajlok>");
    const qsizetype cel = qsizetype(Mib) * 1024 * 1024;
    for (int i = 0; x.size() < cel; ++i)
        x += QStringLiteral("<fajl><kod>%1</kod><fajlnev>nyomat_%1.pdf</fajlnev><fajlmeret>%2</fajlmeret>"
                            "<checksum>0123456789abcdef0123456789abcdef</checksum></fajl>")
                 .arg(i)
                 .arg(1000 + i);
    return x + QStringLiteral("</fajlok></valasz>");
}

// The plain form of the same walk and output: each element holding one
// text gives the line "path=text", its path the element names below the
// root joined by points, every other element is walked.
void Setal(pugi::xml_node n, std::string& Ut, QStringList& Sorok)
{
    const size_t hossz = Ut.size();
    for (pugi::xml_node c : n.children()) {
        if (c.type() != pugi::node_element)
            continue;
        if (hossz > 0)
            Ut += '.';
        Ut += c.name();
        const pugi::xml_node t = c.first_child();
        if (t && t.type() == pugi::node_pcdata && !t.next_sibling()) {
            Ut += '=';
            Ut += t.value();
            Sorok << QString::fromUtf8(Ut.data(), qsizetype(Ut.size()));
        } else {
            Setal(c, Ut, Sorok);
        }
        Ut.resize(hossz);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int mib = argc > 1 ? std::atoi(argv[1]) : 200;
    const int cap = argc > 2 ? std::atoi(argv[2]) : 6;

    TPgConnection conn;
    try {
        benchdb::UjAdatbazis(conn, QStringLiteral("bench_portal"));
    } catch (const Exception& e) {
        Fail(e.Message().toStdString());
    }
    SetGlobalPgConnection(&conn);

    QTemporaryDir dir;
    const QString ca = dir.filePath(QStringLiteral("ca.pem")), key = dir.filePath(QStringLiteral("key.pem"));
    if (QProcess::execute(QStringLiteral("openssl"),
                          {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                           QStringLiteral("rsa:2048"), QStringLiteral("-nodes"), QStringLiteral("-keyout"), key,
                           QStringLiteral("-out"), ca, QStringLiteral("-days"), QStringLiteral("2"),
                           QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"), QStringLiteral("-addext"),
                           QStringLiteral("subjectAltName=IP:127.0.0.1")})
        != 0)
        Fail("openssl could not make the test certificate");
    const QString pdf = dir.filePath(QStringLiteral("proof.pdf"));
    {
        QFile f(pdf);
        if (!f.open(QIODevice::WriteOnly))
            Fail("cannot write the test file");
        QByteArray blokk(1 << 20, Qt::Uninitialized);
        for (int i = 0; i < mib; ++i) {
            QRandomGenerator::global()->fillRange(reinterpret_cast<quint32*>(blokk.data()), blokk.size() / 4);
            f.write(blokk);
        }
    }
    const QString py = dir.filePath(QStringLiteral("szerver.py"));
    {
        QFile f(py);
        f.open(QIODevice::WriteOnly);
        f.write(Szerver);
    }
    QProcess szerver;
    szerver.start(QStringLiteral("python3"), {py, ca, key, pdf});
    if (!szerver.waitForReadyRead(20000))
        Fail("the loopback server did not start");
    const QString port = QString::fromLatin1(szerver.readLine()).trimmed();
    const QString cim = QStringLiteral("https://127.0.0.1:%1/zss/addsoftproof").arg(port);
    const QString letoltes = QStringLiteral("https://127.0.0.1:%1/proof.pdf").arg(port);

    qw_urltipusok::Finalizacio();
    TQWBeallitasok b;
    b.CaFile = ca;
    qw_urltipusok::SetQWBeallitasok(b);
    const QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"WINDOWS-1250\"?><softproofok><softproof>"
                                       "<kod>1</kod><megnevezes>Próba</megnevezes></softproof></softproofok>");
    const QString xmlFajl = dir.filePath(QStringLiteral("xml.txt"));
    {
        QFile f(xmlFajl);
        f.open(QIODevice::WriteOnly);
        f.write(frmQorVantaUploadSoftProof::SoftProofXMLBajtok(xml));
    }
    const QString cel = dir.filePath(QStringLiteral("le/proof.pdf")), celCurl = dir.filePath(QStringLiteral("curl.pdf"));
    QDir().mkpath(dir.filePath(QStringLiteral("le")));

    std::vector<double> feltoltesKb, letoltesKb, curlFelKb, curlLeKb;
    const auto atvitel = [&]() {
        std::vector<TRatio> r;
        PeakReset();
        const qint64 elotte = StatusKb("VmRSS:");
        QElapsedTimer t;
        t.start();
        {
            std::unique_ptr<Tfrm_QorVantaUploadSoftProof, TFormDeleter> f(
                CreateForm<Tfrm_QorVantaUploadSoftProof>(nullptr));
            f->FFileName = pdf;
            f->FFileSize = QFileInfo(pdf).size();
            f->FURL = cim;
            f->FXMLString = xml;
            f->Atvitel();
            if (!f->FErrorMsg.isEmpty())
                Fail("upload: " + f->FErrorMsg.toStdString());
        }
        const double fel = double(t.nsecsElapsed()) / 1e6;
        feltoltesKb.push_back(double(StatusKb("VmHWM:") - elotte));
        const auto cf = Futtat({QStringLiteral("curl"), QStringLiteral("-sS"), QStringLiteral("-o"),
                                QStringLiteral("/dev/null"), QStringLiteral("--cacert"), ca, QStringLiteral("-F"),
                                QStringLiteral("XML=<%1;type=text/xml; charset=WINDOWS-1250").arg(xmlFajl),
                                QStringLiteral("-F"), QStringLiteral("PROOFILE=@%1;type=application/pdf").arg(pdf), cim});
        curlFelKb.push_back(cf.second);
        r.push_back({"upload " + std::to_string(mib) + " MiB", fel, cf.first});

        QFile::remove(cel);
        PeakReset();
        const qint64 elotte2 = StatusKb("VmRSS:");
        t.restart();
        {
            std::unique_ptr<Tfrm_TervixTervixFajlLetolto, TFormDeleter> f(
                CreateForm<Tfrm_TervixTervixFajlLetolto>(nullptr));
            f->FUrl = letoltes;
            f->FFilename = cel;
            f->FVartMeret = QFileInfo(pdf).size();
            try {
                f->Letoltes();
            } catch (const Exception& e) {
                Fail("download: " + e.Message().toStdString());
            }
        }
        const double le = double(t.nsecsElapsed()) / 1e6 - 1000.0;
        letoltesKb.push_back(double(StatusKb("VmHWM:") - elotte2));
        QFile::remove(celCurl);
        const auto cl = Futtat({QStringLiteral("curl"), QStringLiteral("-sS"), QStringLiteral("--cacert"), ca,
                                QStringLiteral("-o"), celCurl, letoltes});
        curlLeKb.push_back(cl.second);
        r.push_back({"download " + std::to_string(mib) + " MiB", le, cl.first});
        return r;
    };
    // A transfer of 200 MiB through the loopback server swings with what
    // the rest of the machine does meanwhile: each turn keeps each side's
    // best of three runs, the sides taking turns.
    const TSettled s = Settle([&] { return BestOf(3, atvitel); }, cap);
    PrintSettled(s, "client", "curl");
    std::printf("peak memory growth, last turn: upload %.0f kB (curl %.0f kB), download %.0f kB (curl %.0f kB)\n",
                feltoltesKb.back(), curlFelKb.back(), letoltesKb.back(), curlLeKb.back());

    std::vector<QString> valaszok;
    for (int m : {1, 10, 100})
        valaszok.push_back(Valasz(m));
    std::vector<std::pair<long, long>> laphibak(valaszok.size());
    const auto lapitas = [&]() {
        std::vector<TRatio> r;
        const int mibs[] = {1, 10, 100};
        for (size_t i = 0; i < valaszok.size(); ++i) {
            // Each side's best of a few runs taken in turns, so that neither
            // meets only the heap and caches the other left: the smaller the
            // answer, the more runs, and five at least (one run of a large
            // answer is what the other programs' use of memory makes of it,
            // its fresh pages above all).
            // Each run starts from a heap whose free pages went back to the
            // system, so that both sides take fresh pages: otherwise the side
            // that runs second reuses what the first freed, and only the
            // first side's page faults follow what the rest of the machine
            // does with memory.
            double sajat = 1e300, ref = 1e300;
            qsizetype sorok = 0, db = 0;
            for (int k = 0; k < std::max(5, 10 / mibs[i]); ++k) {
                malloc_trim(0);
                const long f0 = Laphibak();
                QElapsedTimer t;
                t.start();
                sorok = nwsc::XMLLapitas(valaszok[i]).size();
                sajat = std::min(sajat, double(t.nsecsElapsed()) / 1e6 / mibs[i]);
                const long f1 = Laphibak();
                malloc_trim(0);
                const long f2 = Laphibak();
                // The reference frees its text and document inside its time, as
                // the flattening frees its document and lines inside its own.
                t.restart();
                {
                    const QByteArray u = valaszok[i].toUtf8();
                    pugi::xml_document d;
                    d.load_buffer(u.constData(), size_t(u.size()));
                    std::string ut;
                    QStringList lista;
                    Setal(d.document_element(), ut, lista);
                    db = lista.size();
                }
                ref = std::min(ref, double(t.nsecsElapsed()) / 1e6 / mibs[i]);
                laphibak[i] = {f1 - f0, Laphibak() - f2};
            }
            if (sorok == 0 || db != sorok)
                Fail("the flattening and the plain walk gave different numbers of lines");
            r.push_back({"flatten " + std::to_string(mibs[i]) + " MiB, per MiB", sajat, ref});
        }
        return r;
    };
    const TSettled l = Settle(lapitas, cap);
    PrintSettled(l, "flattening", "pugixml walk");
    std::printf("page faults of a run, last turn (flattening / walk):");
    for (size_t i = 0; i < laphibak.size(); ++i)
        std::printf("%s%ld / %ld", i ? "; " : " ", laphibak[i].first, laphibak[i].second);
    std::printf(" (1, 10, 100 MiB)\n");

    szerver.kill();
    szerver.waitForFinished();
    SetGlobalPgConnection(nullptr);
    return 0;
}
