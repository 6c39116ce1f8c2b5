// The SAP material download's answer of 10 000 materials (about 10 MB):
// parsing the envelope into the registered records and storing them into
// kvsap_cikkek as the download does (rows found, compared field by field,
// written with their history, one transaction), against COPY of the same
// rows (the stored rows themselves, histories included) into the emptied
// table, in the same process; and the whole download
// with the answer through the SAP client from a loopback HTTPS stand-in
// (the link's answer limit, the call log), shown beside; a turn keeps each
// side's best of three runs. Prints the times, their ratios and the peak
// memory the download's side added.
//
// Creates the database bench_sapcikkek from schema/business (see benchdb.h).
//
//   bench_sapcikkek [materials]
#include "bench/benchdb.h"
#include "bench/benchkeret.h"
#include "bench/settle.h"
#include "base/kxmsapptools.h"
#include "interfaces/sap/kvs_keszlet.h"
#include "interfaces/sap/kvs_kozos.h"
#include "interfaces/soap/sapregisztraciok.h"
#include "interfaces/soap/soapregistry.h"
#include "framework/tervixnaplo.h"
#include "tests/support/globalscopes.h"
#include "tests/support/httpsserver.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace {

const char* const Mezok[] = {"WERKS", "MATNR", "MTART", "MEINS", "MAKTX", "MATKL", "BISMT", "PRDHA", "EXTWG",
                             "BRGEW", "NTGEW", "GEWEI", "VOLUM", "VOLEH", "EAN11", "NUMTP", "EKGRP", "MINBE",
                             "BSTMI", "BSTMA", "BSTFE", "PLIFZ", "EISBE", "BSTRF", "XCHPF", "MHDRZ", "MHDHB",
                             "IPRKZ", "BKLAS", "VPRSV", "VERPR", "PEINH", "STPRS"};

QByteArray Ertek(const char* mezo, int i)
{
    const QByteArray m(mezo);
    if (m == "MATNR")
        return QByteArray::number(100000000000000000LL + i);
    if (m == "BRGEW" || m == "NTGEW" || m == "VOLUM" || m.startsWith("BST") || m == "MINBE" || m == "EISBE")
        return QByteArray::number(i % 997) + ".250";
    if (m == "MAKTX")
        return "Anyag " + QByteArray::number(i) + " nyomópapír 130g 70x100 fényes";
    // Codes as wide as SAP's fields (units and price control are short).
    const int hossz = m == "VPRSV" || m == "XCHPF" || m == "IPRKZ" ? 1
                      : m == "GEWEI" || m == "MEINS" || m == "VOLEH" ? 3
                                                                      : 4;
    return QByteArray::number(i % 7).rightJustified(hossz, 'A');
}

QByteArray Valasz(int n)
{
    QByteArray b = "<soap-env:Envelope xmlns:soap-env=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap-env:Body>"
                   "<n0:ZMM_GET_MATERIALResponse xmlns:n0=\"urn:sap-com:document:sap:rfc:functions\"><ET_MAT>";
    for (int i = 0; i < n; ++i) {
        b += "<item>";
        for (const char* m : Mezok)
            b += QByteArray("<") + m + ">" + Ertek(m, i) + "</" + m + ">";
        // SAP pads its answers; the customer's release sends about 1 KB a material.
        b += "<!--" + QByteArray(420, ' ') + "--></item>";
    }
    return b + "</ET_MAT></n0:ZMM_GET_MATERIALResponse></soap-env:Body></soap-env:Envelope>";
}

long PeakKb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& l : f.readAll().split('\n'))
        if (l.startsWith("VmHWM:"))
            return l.mid(6).trimmed().split(' ').value(0).toLong();
    return 0;
}

double Letoltes(const QByteArray& valasz, int& darab)
{
    QElapsedTimer t;
    t.start();
    TSoapAnswer a;
    a.Doc = std::make_unique<pugi::xml_document>();
    if (!a.Doc->load_buffer(valasz.constData(), size_t(valasz.size())))
        throw Exception(QStringLiteral("a válasz nem XML"));
    a.Body = soapxml::Child(a.Doc->document_element(), "Body");
    const QList<TSoapRecord> anyagok = soapregistry::ReadResponse(sapregisztraciok::zmm_serv(),
                                                                  QStringLiteral("ZMM_GET_MATERIAL"), a)
                                           .List(QStringLiteral("ET_MAT"));
    QStringList hibak;
    KVS_Keszlet::SAPCikkekTarolasa(anyagok, hibak);
    if (!hibak.isEmpty())
        throw Exception(hibak.first());
    darab = int(anyagok.size());
    return double(t.nsecsElapsed()) / 1e6;
}

double Atvitellel(int n)
{
    QElapsedTimer t;
    t.start();
    int darab = 0;
    QString hiba;
    if (!KVS_Keszlet::SAPCikktorzsFrissites({}, darab, hiba, Now(), [](const QString&, int, int) { return true; }))
        throw Exception(hiba);
    if (darab != n)
        throw Exception(QStringLiteral("%1 anyag érkezett").arg(darab));
    return double(t.nsecsElapsed()) / 1e6;
}

const char* const KOszlopok = "kvsap_cikkek (MATNR, MTART, MAKTX, MATKL, GEWEI, BKLAS, VPRSV, MEINS, BRGEW, NTGEW, "
                             "VOLUM, frissitve, naplo)";

// The rows the download stored, histories and times included, as COPY's text.
QByteArray TaroltSorok(TPgConnection& conn)
{
    return benchdb::CopyKi(conn, (QByteArray("copy ") + KOszlopok + " to stdout").constData());
}

double Copy(TPgConnection& conn, const QByteArray& sorok)
{
    QElapsedTimer t;
    t.start();
    benchdb::CopyBe(conn, (QByteArray("copy ") + KOszlopok + " from stdin").constData(), sorok);
    return double(t.nsecsElapsed()) / 1e6;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return benchdb::Futtatas("bench_sapcikkek", [&] {
        const int n = argc > 1 ? std::max(100, std::atoi(argv[1])) : 10000;
        TPgConnection conn;
        benchdb::UjAdatbazis(conn, QStringLiteral("bench_sapcikkek"));
        SetGlobalPgConnection(&conn);
        // The download's per-field log lines and the call log's answer files
        // (about 20 MB a download) go to a folder of this run, removed at its
        // end.
        QTemporaryDir naplok;
        if (!naplok.isValid())
            throw Exception(QStringLiteral("no temporary folder for the log"));
        TervixNaplo::NaploBeallitasok().NaploUtvonal = naplok.path();
        const QByteArray valasz = Valasz(n);
        std::printf("bench_sapcikkek: %d materials, answer %.1f MB\n", n, double(valasz.size()) / 1e6);
        // The installation of the SAP link.
        tvxtest::TInstallationScope nyomda(10364);
        tvxtest::THttpsServer server;
        server.Handle("POST", "*", [&valasz](const tvxtest::THttpsRequest&) {
            return tvxtest::THttpsReply::Text(200, valasz, "text/xml; charset=utf-8");
        });
        KVS_Kozos::TSAPBeallitasok& sap = KVS_Kozos::SAPBeallitasok();
        sap.HostTeszt = sap.HostEles = sap.HostFejlesztes = QStringLiteral("127.0.0.1:%1").arg(server.Port());
        sap.CaFajl = tvxtest::TTestCa::Default().CaFile();
        sap.OlvasasiIdokorlatMs = 60000;
        long csucs = 0;
        quint64 utasitasok = 0;
        QByteArray sorok;
        auto turn = [&] {
            conn.ExecSQL(QStringLiteral("truncate kvsap_cikkek"));
            const long elotte = PeakKb();
            int darab = 0;
            const quint64 eleje = conn.RoundTrips();
            const double a = Letoltes(valasz, darab);
            utasitasok = conn.RoundTrips() - eleje;
            csucs = std::max(csucs, PeakKb() - elotte);
            if (sorok.isEmpty())
                sorok = TaroltSorok(conn);
            conn.ExecSQL(QStringLiteral("truncate kvsap_cikkek"));
            const double b = Copy(conn, sorok);
            conn.ExecSQL(QStringLiteral("truncate kvsap_cikkek"));
            const double c = Atvitellel(n);
            return std::vector<TRatio>{{"parse and store / COPY", a, b, "ms"},
                                       {"through the transport / COPY", c, b, "ms", false}};
        };
        // A single download of 10 000 materials is what the rest of the
        // machine makes of it (other processes on the bench's cores, the
        // shared disk's flush at commit): a turn keeps each side's best of
        // three runs, the sides taking turns.
        PrintSettled(Settle([&] { return BestOf(3, turn); }, 8), "parse and store", "COPY");
        std::printf("peak memory added by the first parse and store: %ld KiB\n", csucs);
        std::printf("statements per download: %llu (COPY: 1)\n", static_cast<unsigned long long>(utasitasok));
        SetGlobalPgConnection(nullptr);
        // The log's closing lines before its folder goes.
        kxmsapptools::RunExitProcs();
    });
}
