/*
 * Passes calls from shared code to procedure variables in the hook structs, and answers with a
 * neutral value where a hook is unassigned. It also carries a plain implementation of the network
 * link: TvxConAlapSzolgaltatas puts three lambdas into the purchasing hooks, after which a send
 * goes from the public function through the hook to Token and Digest and then to Post. The lambdas
 * hold their own copy of the settings.
 */
#include "szolgaltatasok.h"
#include "hooks/purchasinghooks.h"
#include "hooks/partnerhooks.h"
#include "hooks/jobbaghooks.h"

#include "framework/tervixnaplo.h"
#include "framework/tervixopciotabla.h"
#include "hooks/dispatchhooks.h"
#include "hooks/finishedgoodshooks.h"
#include "hooks/invoiceoutputhooks.h"
#include "hooks/invoicinghooks.h"
#include "platform/net/httpclient.h"

#include <QCryptographicHash>

namespace PartnerSzolgaltatas {
bool KapcsolattartoValasztas(int PartnerKod, int& NevKod, const QString& NewName, const QString& NewPosition)
{
    // Without a picker NevKod keeps the value the caller passed in.
    return PartnerHooks.KapcsolattartoValasztasProc ? PartnerHooks.KapcsolattartoValasztasProc(PartnerKod, NevKod, NewName, NewPosition)
                                       : false;
}
}  // namespace PartnerSzolgaltatas

namespace TaskaSzolgaltatas {
void TaskaInfoMegnyitas(const QString& Taskaszam)
{
    if (JobbagHooks.TaskaInfoMegnyitasProc)
        JobbagHooks.TaskaInfoMegnyitasProc(Taskaszam);
}
}  // namespace TaskaSzolgaltatas

namespace BeszerzesSzolgaltatas {
QString TvxConTokenDigest(const QString& Text)
{
    return PurchasingHooks.TvxConTokenDigestProc ? PurchasingHooks.TvxConTokenDigestProc(Text) : QString();
}

bool TvxConKuldes(int NyomdaKod, int TvxConKod, int Muvelet, QString& ErrorText)
{
    // Set before the call so that a missing hook leaves a text. The plain link does not touch
    // ErrorText on success, so "N/A" can remain after a true result; read it only when the result
    // is false.
    ErrorText = QStringLiteral("N/A");
    return PurchasingHooks.TvxConKuldesProc ? PurchasingHooks.TvxConKuldesProc(NyomdaKod, TvxConKod, Muvelet, ErrorText)
                                            : false;
}

bool TvxConUzenetKuldes(int NyomdaKod, int TvxConKod, QString& ErrorText)
{
    ErrorText = QStringLiteral("N/A");
    return PurchasingHooks.TvxConUzenetKuldesProc ? PurchasingHooks.TvxConUzenetKuldesProc(NyomdaKod, TvxConKod, ErrorText)
                                                  : false;
}

void SendTvxConUzenet(const QString& Uzenet, const QString& Token, const QString& Url)
{
    if (PurchasingHooks.SendTvxConUzenetProc)
        PurchasingHooks.SendTvxConUzenetProc(Uzenet, Token, Url);
}

int TvxConUzenetSzal(QWidget* Hely, const QString& Token)
{
    return PurchasingHooks.TvxConUzenetSzalProc ? PurchasingHooks.TvxConUzenetSzalProc(Hely, Token) : 0;
}

// Takes a snapshot of the options. Only the API version has a default value here; a missing
// address is reported later by Post and a missing salt by Digest.
TTvxConAlapBeallitas TvxConAlapBeallitasOpciokbol()
{
    TTervixOpcioTabla* o = GlobalOpcioTabla();
    TTvxConAlapBeallitas b;
    b.Url = o->ReadOption(QStringLiteral("TVXCON_URL"), QString());
    b.ApiVerzio = o->ReadOption(QStringLiteral("TVXCON_API_VERZIO"), QStringLiteral("v1"));
    b.Salt = o->ReadOption(QStringLiteral("TVXCON_TOKEN_SALT"), QString());
    b.CaFile = o->ReadOption(QStringLiteral("TVXCON_CA_FILE"), QString());
    return b;
}

namespace {

// Hashes the UTF-8 bytes and returns 32 hexadecimal digits. Without a salt it logs an error and
// returns an empty string instead of a digest.
QString Digest(const QString& Salt, const QString& Text)
{
    if (Salt.isEmpty()) {
        TervixNaplo::NaplozHiba(QStringLiteral("TvxCon: nincs beállítva a token sója."));
        return QString();
    }
    return QString::fromLatin1(
        QCryptographicHash::hash((Text + Salt).toUtf8(), QCryptographicHash::Md5).toHex());
}

// Joins the numbers in decimal without separators, so {12, 345, 2} is hashed as "123452" plus the
// salt. The callers pass the numbers in the order they have in the request path.
QString Token(const TTvxConAlapBeallitas& b, std::initializer_list<int> Numbers)
{
    QString text;
    for (int n : Numbers)
        text += QString::number(n);
    return Digest(b.Salt, text).toLower();
}

// Returns true only when the response reports success; each failing path fills ErrorText.
bool Post(const TTvxConAlapBeallitas& b, const QString& Path, QString& ErrorText)
{
    if (b.Url.isEmpty()) {
        ErrorText = QStringLiteral("Nincs beállítva a kapcsolati szolgáltatás címe!");
        return false;
    }
    // The request may take 60 seconds, and the answer may have 4 * 1024 * 1024 = 4194304 bytes; LL
    // makes the product 64 bits wide.
    TNetPolicy policy;
    policy.DeadlineMs = 60000;
    policy.MaxAnswerBytes = 4LL * 1024 * 1024;
    THttpClient http(policy);
    http.Settings.CaFile = b.CaFile;
    THttpRequest r;
    // No body is set: the parameters and the token travel in the path.
    r.Method = "POST";
    r.Url = b.Url + Path;
    const THttpResponse a = http.Execute(r);
    if (a.Success())
        return true;
    // The most specific text wins: the client's own error if there was no usable exchange, then an
    // excerpt of the answer's body, and for a blank body the status line, for example "HTTP 503
    // Service Unavailable".
    if (!a.Ok())
        ErrorText = a.ErrorText;
    else if (!a.Body.trimmed().isEmpty())
        ErrorText = http.Policy.ShownExcerpt(a.Body);
    else
        ErrorText = QStringLiteral("HTTP %1 %2").arg(a.StatusCode).arg(a.StatusText);
    return false;
}

}  // namespace

// Since the settings are copied into the lambdas, a later change of the options takes effect only
// when this is called again.
void TvxConAlapSzolgaltatas(const TTvxConAlapBeallitas& Beallitas)
{
    PurchasingHooks.TvxConTokenDigestProc = [b = Beallitas](const QString& Text) { return Digest(b.Salt, Text); };
    PurchasingHooks.TvxConKuldesProc = [b = Beallitas](int NyomdaKod, int TvxConKod, int Muvelet, QString& ErrorText) {
        // Logs the three numbers but not the token computed from them.
        TervixNaplo::NaplozFmt(QStringLiteral("qconn_Feladas(%d, %d, %d).Begin"), {NyomdaKod, TvxConKod, Muvelet});
        const QString token = Token(b, {NyomdaKod, TvxConKod, Muvelet});
        // With version v1 and the numbers 7, 42 and 1 the path is
        // /connection/v1/common/felad/7/42/1/ followed by the token.
        return Post(b,
                    QStringLiteral("/connection/%1/common/felad/%2/%3/%4/%5")
                        .arg(b.ApiVerzio)
                        .arg(NyomdaKod)
                        .arg(TvxConKod)
                        .arg(Muvelet)
                        .arg(token),
                    ErrorText);
    };
    PurchasingHooks.TvxConUzenetKuldesProc = [b = Beallitas](int NyomdaKod, int TvxConKod, QString& ErrorText) {
        // The chat path has no operation number, so the token covers two numbers here.
        const QString token = Token(b, {NyomdaKod, TvxConKod});
        return Post(b,
                    QStringLiteral("/connection/%1/chat/felad/%2/%3/%4")
                        .arg(b.ApiVerzio)
                        .arg(NyomdaKod)
                        .arg(TvxConKod)
                        .arg(token),
                    ErrorText);
    };
}

}  // namespace BeszerzesSzolgaltatas

namespace KeszaruSzolgaltatas {
TRVRtaskaForm* RVRtaskaForm()
{
    // The result can be null, so a caller must test it before using the form's queries.
    return FinishedGoodsHooks.RVRtaskaFormProc ? FinishedGoodsHooks.RVRtaskaFormProc() : nullptr;
}
}  // namespace KeszaruSzolgaltatas

namespace DiszpoSzolgaltatas {
void RaklapListaFrissites()
{
    if (DispatchHooks.RaklapListaFrissitesProc)
        DispatchHooks.RaklapListaFrissitesProc();
}
}  // namespace DiszpoSzolgaltatas

namespace SzamlaSzolgaltatas {
int AktivSzamlaCeg = 0;
void PartnerTartozasFrissites(int PartnerKod)
{
    if (InvoicingHooks.PartnerTartozasFrissitesProc)
        InvoicingHooks.PartnerTartozasFrissitesProc(PartnerKod);
}
bool ESzamlaEladoParameterek(int CompanyIndex, TESzamlaEladoParameterek& Parameterek)
{
    // Without a hook Parameterek is left as it was passed, so its contents mean nothing after
    // false.
    return InvoiceOutputHooks.ESzamlaEladoParameterekProc
               ? InvoiceOutputHooks.ESzamlaEladoParameterekProc(CompanyIndex, Parameterek)
               : false;
}
}  // namespace SzamlaSzolgaltatas
