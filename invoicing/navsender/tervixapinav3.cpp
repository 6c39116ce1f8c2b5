/*
 * Asks a REST gateway whether a taxpayer id is valid and turns its JSON answer into a result code
 * and lines of Hungarian text. saGetNAVAdoszam leaves the HTTP round trip to saGetNAVToken, parses
 * the returned body with Objektum, then reads the outcome from "meta" and the taxpayer from the
 * nested "cloudResponse". Failures reach the caller in two ways: as a return value with a message,
 * or as an Exception when the body is not a JSON object. Lista is only appended to, so messages of
 * several calls can gather in one list.
 */
#include "invoicing/navsender/tervixapinav3.h"

#include "framework/tervixnaplo.h"
#include "installer/cloud/tervixcloudtools.h"
#include "platform/core/exceptions.h"
#include "platform/net/httpclient.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrlQuery>

#include <algorithm>

namespace TervixAPI_NAV3 {

namespace {

// The empty text is refused separately, because all_of alone accepts it. The range test takes the
// ten ASCII digits only, where QChar::isDigit would also let digits of other scripts into the URL.
// "12345678" passes, "12345678-1" does not.
bool CsakSzamjegy(const QString& s)
{
    return !s.isEmpty() && std::all_of(s.begin(), s.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// Gives a value one text form whatever its JSON type, so the status 200 and "200" compare alike
// below. Fifteen significant digits keep whole numbers of up to 15 digits out of exponent form.
// Null, a missing key, an object or an array gives the empty text.
QString Szoveg(const QJsonValue& v)
{
    if (v.isString())
        return v.toString();
    if (v.isDouble())
        return QString::number(v.toDouble(), 'g', 15);
    if (v.isBool())
        return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    return {};
}

// A missing "reason", or one that is no array, reads as an empty array and gives the empty text.
// Otherwise each element becomes a numbered line with a line break before it: [{"code":"X"}] gives
// "\r\n1.)code = X".
QString Hibak(const QJsonObject& o)
{
    QString hibak;
    const QJsonArray reason = o.value(QStringLiteral("reason")).toArray();
    for (int i = 0; i < reason.size(); ++i) {
        QString t;
        const QJsonValue e = reason.at(i);
        if (e.isObject()) {
            const QJsonObject eo = e.toObject();
            // Each pair brings its own leading line break; the first one is trimmed off later, so
            // the first pair stands beside the number. The pairs come in QJsonObject's key order,
            // not in the order of the answer.
            for (auto it = eo.begin(); it != eo.end(); ++it)
                t += QStringLiteral("\r\n") + it.key() + QStringLiteral(" = ") + Szoveg(it.value());
        } else if (e.isArray()) {
            t = QStringLiteral("Ismeretlen hiba (a reason változó üres tömb)!");
        }
        if (t.trimmed().isEmpty())
            t = QStringLiteral("Ismeretlen hiba (a reason változó nem kinyerhető)!");
        hibak += QStringLiteral("\r\n") + QString::number(i + 1) + QStringLiteral(".)") + t.trimmed();
    }
    return hibak;
}

// Accepts a JSON object at the top level and nothing else. The array is tested first to get a
// message of its own; malformed and empty bodies both give a null document and end at the second
// throw.
QJsonObject Objektum(const QByteArray& Body)
{
    QJsonParseError pe;
    const QJsonDocument d = QJsonDocument::fromJson(Body, &pe);
    if (d.isArray())
        throw Exception(QStringLiteral("Az adathalmaz típusa nem az elvárt, hanem tömb!"));
    if (!d.isObject())
        throw Exception(QStringLiteral("Az adathalmaz értelmezése nem sikerült!"));
    return d.object();
}

}  // namespace

// Text that is no JSON object, the empty text included, raises instead of giving an empty result.
QString ReasonHibak(const QString& JsonObjektum) { return Hibak(Objektum(JsonObjektum.toUtf8())); }

// Clears Valasz and Hiba but keeps what Lista already holds. An unknown Fajta raises before any
// network traffic, while a malformed tax number is an ordinary false with its message. Szam goes
// into the debug log line only.
bool saGetNAVToken(const QString& ApiHost, const QString& Fajta, int Szam, int Ceg, int User,
                   const QString& KibocsatoAdoszam, const QString& EllenorzendoAdoszam, QString& Valasz,
                   QString& Hiba, QStringList& Lista)
{
    Valasz.clear();
    Hiba.clear();
    if (Fajta != QLatin1String("Adoszam"))
        throw Exception(QStringLiteral("Ismeretlen NAV API lekérés: ") + Fajta);
    // Only digits go into the address.
    if (!CsakSzamjegy(EllenorzendoAdoszam) || !CsakSzamjegy(KibocsatoAdoszam)) {
        Hiba = QStringLiteral("Az adószám csak számjegyekből állhat!");
        Lista << Hiba;
        return false;
    }
    QUrlQuery q;
    q.addQueryItem(QStringLiteral("ceg_kod"), QString::number(Ceg));
    q.addQueryItem(QStringLiteral("user_kod"), QString::number(User));
    q.addQueryItem(QStringLiteral("adoszam"), KibocsatoAdoszam);
    // For the issuer 87654321 checking 12345678 the text passed on ends in
    // "/adoszam/12345678?ceg_kod=1&user_kod=2&adoszam=87654321".
    const QString url = TervixCloudTools::CloudApiURL(ApiHost + QStringLiteral("/adoszam/") + EllenorzendoAdoszam
                                                      + QLatin1Char('?') + q.toString(QUrl::FullyEncoded));
    TervixNaplo::NaplozDebug(QStringLiteral("saGetNAVToken(%1): %2").arg(Szam).arg(url));

    // The invoice editor waits for the check: 30 s at most, a small answer.
    TNetPolicy policy;
    policy.DeadlineMs = 30000;
    policy.MaxAnswerBytes = 1024 * 1024;
    THttpClient http(policy);
    TervixCloudTools::ApplyCloudHttpSettings(http.Settings);
    // Set after ApplyCloudHttpSettings, so it replaces whatever the shared settings hold for
    // redirects. In the other order the shared value could win.
    http.Settings.MaxRedirects = 0;
    THttpRequest r;
    r.Method = "GET";
    r.Url = url;
    r.Headers = {{"User-Agent", "TervixPRO RESTClient/1.0"}, {"Content-Type", "multipart/form-data"}};
    QString token;
    TervixCloudTools::GetClientToken(false, token);
    THttpResponse v;
    // At most three requests. A 200 or a transport failure ends the loop; another status, such as
    // 500, is repeated at once with the same token, and a 401 with a newly fetched one.
    for (int kiserlet = 0; kiserlet < 3; ++kiserlet) {
        // Assigned in every round, because the 401 branch may have replaced the token since the
        // last request.
        r.BearerToken = token;
        v = http.Execute(r);
        if (v.Ok() && v.StatusCode == 200)
            break;
        TervixNaplo::NaplozHiba(QStringLiteral("Get(%1): HTTP-%2, %3")
                                    .arg(url)
                                    .arg(v.StatusCode)
                                    .arg(v.Ok() ? v.StatusText : v.ErrorText));
        if (!v.Ok())
            break;   // a time-out or a refused answer is not tried again
        if (v.StatusCode == 401)
            TervixCloudTools::GetClientToken(true, token);
    }
    if (v.Ok() && v.StatusCode == 200) {
        Valasz = QString::fromUtf8(v.Body);
        return true;
    }
    // v still holds the last attempt here. When the server answered, the message comes from its
    // body; when it did not, from the transport.
    Hiba = v.Ok() ? TervixCloudTools::ErrorDescriptionOf(QString::fromUtf8(v.Body)) : v.ErrorText;
    // An error answer without a description says its status, never "N/A".
    if (Hiba.isEmpty() || Hiba == QLatin1String("N/A"))
        Hiba = QStringLiteral("HTTP-%1").arg(v.StatusCode);
    Lista << Hiba;
    return false;
}

// The answer passes three gates in turn: the call itself (255), the gateway's status and success
// flag (1), and a taxpayer name in the payload (1). Only then are the details built and 0
// returned. Reszletek and Szervezet are reset first, so a failed check leaves no data of an
// earlier one.
int saGetNAVAdoszam(const QString& ApiHost, int Ceg, int User, const QString& KibocsatoAdoszam,
                    const QString& EllenorzendoAdoszam, QString& Reszletek, QString& Hiba, QStringList& Lista,
                    bool& Szervezet)
{
    Reszletek.clear();
    Szervezet = false;
    QString valasz;
    if (!saGetNAVToken(ApiHost, QStringLiteral("Adoszam"), 1, Ceg, User, KibocsatoAdoszam, EllenorzendoAdoszam,
                       valasz, Hiba, Lista))
        return 255;
    TervixNaplo::Naploz(QStringLiteral("saGetNAVAdoszam válasz XML feldolgozása"));
    QString status, success, hibak;
    QJsonObject cloud;
    try {
        const QJsonObject o = Objektum(valasz.toUtf8());
        if (o.contains(QStringLiteral("meta"))) {
            const QJsonObject meta = o.value(QStringLiteral("meta")).toObject();
            status = Szoveg(meta.value(QStringLiteral("status")));
            success = Szoveg(meta.value(QStringLiteral("success")));
            TervixNaplo::Naploz(QStringLiteral("Alap státuszok: status=%1, success=%2").arg(status, success));
            // A missing level gives an empty object at each step, so a payload of another shape
            // leaves cloud empty and is caught below by the missing name.
            if (status == QLatin1String("200") && success == QLatin1String("true"))
                cloud = o.value(QStringLiteral("data"))
                            .toObject()
                            .value(QStringLiteral("payload"))
                            .toObject()
                            .value(QStringLiteral("cloudResponse"))
                            .toObject();
            hibak = Hibak(o);
        } else {
            // Without "meta" the status stays empty, so the first test after the try block reports
            // the refusal.
            hibak = Hibak(o);
        }
    } catch (const Exception& e) {
        // Objektum's own message is kept behind this prefix. An unreadable answer therefore raises
        // and is not mistaken for the return value 1.
        throw Exception(QStringLiteral("A JSON adathalmaz feldolgozás közben hiba történt. A hibaüzenet: ")
                        + e.Message());
    }
    const QString elotag = QStringLiteral("A NAV szervere a következő hibát küldte a QorVantának! Hibaüzenet:");
    if (status != QLatin1String("200")) {
        Hiba = elotag + status + hibak.trimmed();
        Lista << Hiba;
        TervixNaplo::NaplozHiba(Hiba);
        return 1;
    }
    if (success != QLatin1String("true")) {
        Hiba = elotag + hibak.trimmed();
        Lista << Hiba;
        TervixNaplo::NaplozHiba(Hiba);
        return 1;
    }
    const QString nev = Szoveg(cloud.value(QStringLiteral("taxpayerName")));
    // The query succeeded but names no taxpayer, which counts as an invalid number. The reason
    // goes into Lista alone; Hiba stays empty, so a caller can tell this case from a refusal.
    if (nev.isEmpty()) {
        Lista << QStringLiteral("NAV szerint hibás adószám.");
        return 1;
    }
    Lista << QStringLiteral("Érvényes adószám!");
    const QString inc = Szoveg(cloud.value(QStringLiteral("incorporation")));
    Szervezet = inc == QLatin1String("ORGANIZATION");
    // Missing levels give empty objects here too, so the lines below are still written, with blank
    // values.
    const QJsonObject adoszam = cloud.value(QStringLiteral("taxNumberDetail")).toObject();
    const QJsonObject cimElem =
        cloud.value(QStringLiteral("taxpayerAddressList")).toObject().value(QStringLiteral("taxpayerAddressItem")).toObject();
    const QJsonObject cim = cimElem.value(QStringLiteral("taxpayerAddress")).toObject();
    const QString tipus = Szoveg(cimElem.value(QStringLiteral("taxpayerAddressType")));
    // Turns a code into its Hungarian name and passes an unknown one through unchanged: "HQ" gives
    // "Székhely", "XY" stays "XY". The names are read as UTF-8 for their accents.
    const auto Nev = [](const QString& kod, std::initializer_list<std::pair<const char*, const char*>> nevek) {
        for (const auto& [k, n] : nevek)
            if (kod == QLatin1String(k))
                return QString::fromUtf8(n);
        return kod;
    };
    // Ten lines in a fixed order, blank values included, so the position of a line does not depend
    // on the data.
    const QStringList sorok = {
        QStringLiteral("Név: ") + nev,
        QStringLiteral("Bejegyzés: ")
            + Nev(inc, {{"ORGANIZATION", "Gazdasági társaság"}, {"SELF_EMPLOYED", "Egyéni vállalkozó"},
                        {"TAXABLE_PERSON", "Adószámos magánszemély"}}),
        QStringLiteral("Adószám: ") + Szoveg(adoszam.value(QStringLiteral("taxpayerId"))),
        QStringLiteral("Adókód: ") + Szoveg(adoszam.value(QStringLiteral("vatCode"))),
        QStringLiteral("Adózói címtípus: ") + Nev(tipus, {{"HQ", "Székhely"}, {"SITE", "Telephely"}, {"BRANCH", "Fióktelep"}}),
        QStringLiteral("Országkód: ") + Szoveg(cim.value(QStringLiteral("countryCode"))),
        QStringLiteral("Irányítószám: ") + Szoveg(cim.value(QStringLiteral("postalCode"))),
        QStringLiteral("Település: ") + Szoveg(cim.value(QStringLiteral("city"))),
        QStringLiteral("Közterület neve: ") + Szoveg(cim.value(QStringLiteral("streetName"))),
        QStringLiteral("Házszám: ") + Szoveg(cim.value(QStringLiteral("number"))),
    };
    Reszletek = sorok.join(QStringLiteral("\r\n"));
    return 0;
}

}  // namespace TervixAPI_NAV3
