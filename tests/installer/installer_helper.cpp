// Helper process of the installer tests; the command comes from the
// environment (TVX_HELPER_CMD), so the command line is the program's own:
//   mappak           prints upd=, bak=, ver= (or the error text of each)
//   lokalis          prints lokalis=0|1
//   ssl URL CAFILE   the OpenSSL set-up and one GET through the SSL handler
//                    (raw log on); prints status= and the log lines
//   ellenorzes MODUL the version lookup for this program (build 9999)
#include "base/kxmswintools.h"
#include "framework/tervixnaplo.h"
#include "installer/tervixproselfupdate.h"
#include "installer/tervixssl.h"
#include "platform/core/exceptions.h"
#include "platform/net/httpclient.h"

#include <QApplication>

#include <cstdio>
#include <functional>

TVX_EMBED_FILE_VERSION("4.0.0.9999");

namespace {

void Print(const QString& line)
{
    std::fputs((line + u'\n').toUtf8().constData(), stdout);
}

void PrintResult(const QString& name, const std::function<QString()>& f)
{
    try {
        Print(name + QLatin1Char('=') + f());
    } catch (const std::exception& e) {
        Print(name + QStringLiteral("=hiba:") + ExceptionMessage(e));
    }
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList cmd = qEnvironmentVariable("TVX_HELPER_CMD").split(QLatin1Char('|'));
    if (cmd.value(0) == QLatin1String("mappak")) {
        PrintResult(QStringLiteral("upd"), TervixPROSelfUpdate::updFolder);
        PrintResult(QStringLiteral("bak"), TervixPROSelfUpdate::updBackupFolder);
        PrintResult(QStringLiteral("ver"), TervixPROSelfUpdate::updVersionFilePath);
        Print(QStringLiteral("onallo=") + QString::number(TervixPROSelfUpdate::updIsStandaloneUpdater()));
        return 0;
    }
    if (cmd.value(0) == QLatin1String("lokalis")) {
        Print(QStringLiteral("lokalis=") + QString::number(TervixPROSelfUpdate::LocalUpdateNeeded()));
        Print(QStringLiteral("ujra=") + QString::number(TervixPROSelfUpdate::LocalUpdateNeeded()));
        return 0;
    }
    if (cmd.value(0) == QLatin1String("ssl")) {
        TervixNaplo::NaploPufferbeIs(true, true);
        const bool ok = TervixSSL::IndyOpenSSL(false);
        std::unique_ptr<TTervixSSLIdHTTP> http(TervixSSL::CreateSSLIdHTTP(nullptr, true));
        http->Client().Settings.CaFile = cmd.value(2);
        THttpRequest request;
        request.Url = cmd.value(1);
        request.BearerToken = QStringLiteral("titkos-token-123");
        const THttpResponse r = http->Client().Execute(request);
        Print(QStringLiteral("betoltve=") + QString::number(ok));
        Print(QStringLiteral("status=") + QString::number(r.StatusCode));
        for (const QString& line : TervixNaplo::NaploMemoriaLista())
            Print(QStringLiteral("naplo=") + line);
        return 0;
    }
    if (cmd.value(0) == QLatin1String("ellenorzes")) {
        TupdModul modul = suTeszt;
        TervixPROSelfUpdate::updModulByNev(cmd.value(1), modul);
        int kod = 0;
        QString megjegyzes, verzio;
        bool kotelezo = false, beta = false;
        const bool talalt =
            TervixPROSelfUpdate::updCheckNewVersion(modul, kod, megjegyzes, kotelezo, beta, verzio, false);
        Print(QStringLiteral("talalt=%1|kod=%2|verzio=%3|kotelezo=%4")
                  .arg(int(talalt)).arg(kod).arg(verzio).arg(int(kotelezo)));
        return 0;
    }
    Print(QStringLiteral("ismeretlen parancs"));
    return 2;
}
