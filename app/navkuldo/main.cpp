// The sender of the online invoice reports: one pass over the open
// attempts of nav_trans, or pass after pass until it is stopped.
//
//   tervix-navkuldo [--ini FILE] [--folyamatos [--szunet SEC]]
//
// FILE (default: tervix4.ini beside the program) holds the [nav] section of
// NavKuldoIniOlvasas and the database in [adatbazis]: Server, Port,
// Database, Username, Password (stored protected, "ENC1:"), SSLMode,
// SSLRootCert, SSLCert, SSLKey; what is not set comes from the PG*
// environment. One pass prints the number of rows handled; a failed pass
// exits with 1, a failed pass of the running mode is logged and retried.

#include "invoicing/navsender/navkuldo.h"

#include "framework/tervixnaplo.h"
#include "platform/core/exceptions.h"
#include "platform/core/inifile.h"
#include "platform/core/strutils.h"
#include "platform/db/pgconnection.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QThread>

#include <csignal>
#include <cstdio>
#include <memory>

namespace {

volatile std::sig_atomic_t g_leallitas = 0;

void Leallitas(int) { g_leallitas = 1; }

std::unique_ptr<TPgConnection> Kapcsolodas(const QString& IniFajl)
{
    const TIniFile ini(IniFajl);
    const QString sz = QStringLiteral("adatbazis");
    const auto R = [&](const char* Kulcs) { return ini.ReadString(sz, QString::fromLatin1(Kulcs), QString()).trimmed(); };
    auto c = std::make_unique<TPgConnection>();
    if (!R("Server").isEmpty())
        c->SetServer(R("Server"));
    if (!R("Port").isEmpty())
        c->SetPort(R("Port"));
    if (!R("Database").isEmpty())
        c->SetDatabase(R("Database"));
    if (!R("Username").isEmpty())
        c->SetUsername(R("Username"));
    if (!R("Password").isEmpty())
        c->SetPassword(NavKulcsFeloldas(R("Password")));
    if (!R("SSLMode").isEmpty())
        c->SetSSLMode(R("SSLMode"));
    if (!R("SSLRootCert").isEmpty())
        c->SetSSLRootCert(R("SSLRootCert"));
    if (!R("SSLCert").isEmpty())
        c->SetSSLCert(R("SSLCert"));
    if (!R("SSLKey").isEmpty())
        c->SetSSLKey(R("SSLKey"));
    c->SetApplicationName(QStringLiteral("tervix-navkuldo"));
    c->Connect();
    return c;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser p;
    p.addHelpOption();
    const QCommandLineOption ini(QStringLiteral("ini"), QStringLiteral("A beállítások ini fájlja."), QStringLiteral("FILE"));
    const QCommandLineOption folyamatos(QStringLiteral("folyamatos"), QStringLiteral("Kör kör után, leállításig."));
    const QCommandLineOption szunet(QStringLiteral("szunet"), QStringLiteral("Szünet két kör között (mp)."),
                                    QStringLiteral("SEC"), QStringLiteral("60"));
    p.addOptions({ini, folyamatos, szunet});
    p.process(app);
    const QString iniFajl = p.isSet(ini) ? p.value(ini) : ExtractProgramPath() + QStringLiteral("tervix4.ini");
    std::signal(SIGTERM, Leallitas);
    std::signal(SIGINT, Leallitas);
    const int szunetMp = std::max(1, p.value(szunet).toInt());
    std::unique_ptr<TPgConnection> conn;
    for (;;) {
        try {
            const TNavKuldoIni b = NavKuldoIniOlvasas(iniFajl);
            if (!conn || !conn->Connected())
                conn = Kapcsolodas(iniFajl);
            TNavKuldo kuldo(conn.get(), b.Kuldo);
            const int db = kuldo.EgyKor();
            std::printf("%d\n", db);
            std::fflush(stdout);
        } catch (const Exception& e) {
            TervixNaplo::NaplozHiba(QStringLiteral("NAV beküldés: ") + e.Message());
            std::fprintf(stderr, "%s\n", e.Message().toLocal8Bit().constData());
            if (!p.isSet(folyamatos))
                return 1;
            conn.reset();
        }
        if (!p.isSet(folyamatos))
            return 0;
        for (int i = 0; i < szunetMp * 10 && !g_leallitas; ++i)
            QThread::msleep(100);
        if (g_leallitas)
            return 0;
    }
}
