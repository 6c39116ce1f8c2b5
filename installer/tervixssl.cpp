/*
 * Loads the system OpenSSL, logs what was found, and builds HTTP clients whose connection trace
 * goes to the same log. IndyOpenSSL initialises the library and then reports its version, file and
 * TLS 1.2 ability through the helpers at the top. CreateSSLIdHTTP makes a wrapper whose
 * constructor pairs a THttpClient with a handler and hooks that handler to OnTrace. From then on
 * informational trace lines go to StatusInfo and the other kinds to LogData, which writes only
 * with both the raw-log flag and the ssldebug switch on.
 */
#include "installer/tervixssl.h"

#include "base/kxmsapptools.h"
#include "framework/tervixnaplo.h"
#include "platform/core/exceptions.h"
#include "platform/core/strutils.h"
#include "platform/net/httpclient.h"

#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/ssl.h>

#include <dlfcn.h>

namespace {

bool Kapcsolo(const QString& Nev)
{
    return kxmsapptools::HasCmdLineParam(QLatin1Char('/') + Nev)
        || kxmsapptools::HasCmdLineParam(QLatin1Char('-') + Nev);
}

// Takes the oldest entry off OpenSSL's error queue, so a second call gives the next one; the fixed
// text stands for an empty queue.
QString UtolsoSSLHiba()
{
    char buf[256] = {0};
    const unsigned long e = ERR_get_error();
    if (e == 0)
        return QStringLiteral("Ismeretlen hiba.");
    ERR_error_string_n(e, buf, sizeof buf);
    return QString::fromLatin1(buf);
}

// The file the dynamic linker loaded libssl from.
QString BetoltottKonyvtar()
{
    // dladdr maps the address of a libssl function to the file that holds it; a failed lookup
    // gives an empty string.
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&SSL_CTX_new), &info) && info.dli_fname)
        return QString::fromLocal8Bit(info.dli_fname);
    return QString();
}

// A client context limited to TLS 1.2 that offers at least one cipher.
bool TLS12Elerheto()
{
    SSL_CTX* ctx = SSL_CTX_new(TLS_client_method());
    if (!ctx)
        return false;
    // Both bounds are needed: without the upper one, TLS 1.3 ciphers alone could make the count
    // below positive.
    bool ok = SSL_CTX_set_min_proto_version(ctx, TLS1_2_VERSION) == 1
           && SSL_CTX_set_max_proto_version(ctx, TLS1_2_VERSION) == 1;
    if (ok) {
        SSL* ssl = SSL_new(ctx);
        ok = false;
        if (ssl) {
            // The get1 call hands over the stack but not the ciphers in it, so only the stack is
            // freed; sk_free accepts null.
            STACK_OF(SSL_CIPHER)* ciphers = SSL_get1_supported_ciphers(ssl);
            ok = ciphers && sk_SSL_CIPHER_num(ciphers) > 0;
            sk_SSL_CIPHER_free(ciphers);
            SSL_free(ssl);
        }
    }
    SSL_CTX_free(ctx);
    return ok;
}

}  // namespace

// --- TTervixSSLHandler -------------------------------------------------------------

TTervixSSLHandler::TTervixSSLHandler(QObject* AOwner)
    : QObject(AOwner)
{
}

TTervixSSLHandler::~TTervixSSLHandler() = default;

void TTervixSSLHandler::Attach(THttpClient& Client)
{
    // The QPointer turns null when the handler is destroyed, so a client that outlives it drops
    // its lines instead of calling a dead object.
    QPointer<TTervixSSLHandler> self(this);
    Client.OnTrace = [self](TNetTraceKind kind, const QString& line) {
        if (!self)
            return;
        if (kind == TNetTraceKind::Info)
            self->StatusInfo(line);
        else
            self->LogData(kind, line);
    };
}

void TTervixSSLHandler::StatusInfo(const QString& Message)
{
    TervixNaplo::NaplozDebug(QStringLiteral("SSL Status: ") + Message);
}

void TTervixSSLHandler::LogData(TNetTraceKind, const QString& Block)
{
    // The client already writes "(SSL)SEND\r" / "(SSL)RECV\r" before the block.
    if (FRawLog && TervixSSL::SSLDebug())
        TervixNaplo::NaplozDebug(Block);
}

// --- TTervixSSLIdHTTP ------------------------------------------------------------------

TTervixSSLIdHTTP::TTervixSSLIdHTTP(QObject* AOwner)
    : QObject(AOwner)
    , FClient(std::make_unique<THttpClient>(TNetPolicy()))
    , FIOHandler(new TTervixSSLHandler(this))
{
    FIOHandler->Attach(*FClient);
}

// Defined here because the unique_ptr needs the complete THttpClient, which the header only
// declares. The client goes first; the handler, a child object, is deleted afterwards by the
// QObject base.
TTervixSSLIdHTTP::~TTervixSSLIdHTTP() = default;

// --- unit routines -------------------------------------------------------------------

namespace TervixSSL {

using TervixNaplo::Naploz;
using TervixNaplo::NaplozDebug;
using TervixNaplo::NaplozHiba;
using TervixNaplo::ProgramFajlNev;

QString SSLKonyvtar()
{
    return ExtractFilePath(ProgramFajlNev()) + QStringLiteral("ssl/");
}

bool SSLDebug()
{
    return Kapcsolo(QStringLiteral("ssldebug"));
}

bool IndyOpenSSL(bool)
{
    try {
        Naploz(QStringLiteral("IndyOpenSSL(ssldebug=%1)").arg(SSLDebug() ? QStringLiteral("True") : QStringLiteral("False")));
        NaplozDebug(QStringLiteral("Könyvtár: ") + SSLKonyvtar());
        // Nothing is carried, so nothing is refreshed in the folder.
        if (Kapcsolo(QStringLiteral("nosslupdate")))
            Naploz(QStringLiteral("SSL DLL update skipped by command line param (nosslupdate)"));
        else
            Naploz(QStringLiteral("Az SSL könyvtárak kicsomagolása kimarad: a rendszer OpenSSL könyvtára töltődik be."));
    } catch (...) {
        // Errors of the log are ignored: the log never throws.
    }
    try {
        // A failure is thrown only to reach the handler below, which logs it and returns false.
        if (OPENSSL_init_ssl(0, nullptr) != 1)
            throw Exception(QStringLiteral("OpenSSL függvénytár nem tölthető be!\r") + UtolsoSSLHiba());
        Naploz(QStringLiteral("OpenSSL DLL verzió: ") + QString::fromLatin1(OpenSSL_version(OPENSSL_VERSION_STRING)));
        Naploz(QStringLiteral("SSL könyvtár beállítása erre: ") + BetoltottKonyvtar());
        Naploz(QStringLiteral("SSL könyvtár betöltve."));
        Naploz(QStringLiteral("  OpenSSLVersion: ") + QString::fromLatin1(OpenSSL_version(OPENSSL_VERSION)));
        // FALSE is only reported here; the set-up still returns true.
        Naploz(QStringLiteral("  IsOpenSSL_TLSv1_2_Available: ")
               + (TLS12Elerheto() ? QStringLiteral("TRUE") : QStringLiteral("FALSE")));
        return true;
    } catch (const std::exception& e) {
        NaplozHiba(ExceptionMessage(e));
        return false;
    }
}

void UninitIndyOpenSSL()
{
    // The system library stays loaded until the process ends; no temporary
    // copies were made.
    Naploz(QStringLiteral("UninitIndyOpenSSL."));
    Naploz(QStringLiteral("Uninit vége."));
}

TTervixSSLIdHTTP* CreateSSLIdHTTP(QObject* AOwner, bool ARawLog)
{
    // AOwner deletes the client as its QObject parent; with a null owner the caller has to.
    auto* http = new TTervixSSLIdHTTP(AOwner);
    http->IOHandler()->SetRawLog(ARawLog);
    return http;
}

}  // namespace TervixSSL
