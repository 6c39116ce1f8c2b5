/*
 * Exchanges incoming invoices with a web service: fetched JSON becomes invoice records, and a
 * record to be sent becomes URL-encoded form fields. Both directions run through one request
 * function, which reads the address, identification headers and CA file from settings shared by
 * the whole unit. The settings must therefore be filled before the first request, since an empty
 * address makes it fail. Network failures come back as a false result, while an answer that cannot
 * be read as invoices raises an exception.
 */
#include "invoicing/accounting/tervixapi_novitax.h"

#include "framework/tervixnaplo.h"
#include "installer/cloud/tervixapi.ms.fileservice.h"
#include "platform/core/exceptions.h"
#include "platform/core/htmltext.h"
#include "platform/core/sysutils.h"
#include "platform/core/utf8.h"
#include "platform/net/credmask.h"
#include "platform/net/httpclient.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QTime>

#include <cmath>
#include <limits>

namespace {

// Demo starts as true, so requests go to DemoCim until NovitaxBeallitas says otherwise.
struct TBeallitas {
    QString DbUid, Taxnumber, Authorization;
    bool Demo = true;
    QString DemoCim, EblesCim, CaFile;
};

// The one settings object, created on first use and returned by reference, so a change applies to
// requests started afterwards.
TBeallitas& B()
{
    static TBeallitas b;
    return b;
}

// Numbers sent to the service need a decimal point whatever the user's regional settings are.
const TFormatSettings& Pontos()
{
    static const TFormatSettings fs = [] {
        TFormatSettings f = TFormatSettings::Invariant();
        f.DecimalSeparator = QLatin1Char('.');
        return f;
    }();
    return fs;
}

QString Szam(double v) { return FloatToStr(v, Pontos()); }
// The time of day is dropped, and an invalid date becomes an empty text.
QString IsoNap(const QDateTime& d) { return d.isValid() ? d.date().toString(QStringLiteral("yyyy-MM-dd")) : QString(); }

// An empty text means success, and Keres decides by that. Only 200 and 201 qualify, so even 204 is
// reported, as "HTTP Error: 204".
QString StatuszHiba(int Kod)
{
    switch (Kod) {
    case 200:
    case 201: return QString();
    case 400: return QStringLiteral("Auth error");
    case 401: return QStringLiteral("Unauthorized");
    case 404: return L("Nem létező végpont");
    case 405: return L("Nem implementált művelet");
    case 422: return L("Validációs hiba");
    default: return QStringLiteral("HTTP Error: %1").arg(Kod);
    }
}

// The error page's first part, read in one pass: its cost stays bounded whatever the page.
constexpr qsizetype CHibaoldalMeret = 256 * 1024;

// The cut is made on bytes before decoding, so a multibyte character at the limit may be split.
QString HtmlDekodolt(const QByteArray& Body)
{
    return HtmlToPlainText(QString::fromUtf8(Body.left(CHibaoldalMeret))).trimmed();
}

// Ends in one of three ways. Success returns true with the body in Answer. A refused status
// returns false with its text in Error and Answer empty. An exception returns false with its
// message in Answer and Error empty, so a caller that wants the reason has to look at both.
bool Keres(const QByteArray& Metodus, const QString& Path, QString& Answer, QString& Error,
           const QList<QPair<QString, QString>>* Fields)
{
    const QString cim = (B().Demo ? B().DemoCim : B().EblesCim) + Path;
    const QString sor = QString::fromLatin1(Metodus == "GET" ? "rest_GET: %1" : "rest_POST: %1").arg(SafeUrl(cim));
    TervixNaplo::Naploz(sor);
    Answer.clear();
    Error.clear();
    QElapsedTimer ora;
    ora.start();
    bool siker = false;
    try {
        // Thrown inside the try block, so a missing address is logged and reported like a failed
        // connection.
        if ((B().Demo ? B().DemoCim : B().EblesCim).trimmed().isEmpty())
            throw Exception(L("Nincs beállítva a WebTax szolgáltatás címe!"));
        // Limits the answer to 4 MiB, 4194304 bytes.
        TNetPolicy policy;
        policy.MaxAnswerBytes = 4LL * 1024 * 1024;
        THttpClient c(policy);
        c.Settings.CaFile = B().CaFile;
        // The exchange as the client gives it: credentials already masked.
        c.OnTrace = [](TNetTraceKind Fajta, const QString& Sor) {
            if (Fajta != TNetTraceKind::Info)
                TervixNaplo::NaplozDebug(MaskCredentials(Sor));
        };
        THttpRequest r;
        r.Method = Metodus;
        r.Url = cim;
        r.Headers = {{"Accept", "application/json"},
                     {"Content-Encoding", "utf-8"},
                     {"X-Db-uid", B().DbUid.toUtf8()},
                     {"X-Taxnumber", B().Taxnumber.toUtf8()},
                     {"X-Authorization", B().Authorization.toUtf8()}};
        // GET passes null here and goes out without a body or content type.
        if (Fields) {
            r.Body = HttpFormUrlEncode(*Fields);
            r.ContentType = "application/x-www-form-urlencoded";
        }
        const THttpResponse v = c.Execute(r);
        v.Check();
        // The elapsed milliseconds are shown as a time counted from midnight: 1234 ms is logged as
        // 00:00:01.234.
        TervixNaplo::Naploz(sor + QLatin1Char(' ')
                            + FormatDateTime(QStringLiteral("hh:nn:ss.zzz"), QTimeToDateTime(QTime(0, 0).addMSecs(int(ora.elapsed())))));
        Error = StatuszHiba(v.StatusCode);
        if (Error.isEmpty()) {
            Answer = QString::fromUtf8(v.Body);
            siker = true;
        } else if (!v.Body.isEmpty()) {
            // The status text comes first, then a carriage return and the readable text of the
            // error page.
            Error += QLatin1Char('\r') + HtmlDekodolt(v.Body);
        }
    } catch (const std::exception& e) {
        TervixNaplo::NaplozHiba(sor + QStringLiteral(" - ") + MaskCredentials(ExceptionMessage(e)));
        Answer = ExceptionMessage(e);
        Error.clear();
    }
    return siker;
}

// Accepts a JSON number as well as a string, so an identifier sent as a number is kept. A missing,
// null or boolean value gives an empty text.
QString Szoveg(const QJsonObject& o, const char* n)
{
    const QJsonValue v = o.value(QLatin1String(n));
    return v.isString() ? v.toString() : v.isDouble() ? Szam(v.toDouble()) : QString();
}
double Valos(const QJsonObject& o, const char* n)
{
    const QJsonValue v = o.value(QLatin1String(n));
    if (v.isDouble())
        return v.toDouble();
    // Text is parsed with a decimal point: "12.5" gives 12.5, while "12,5" gives 0. The finite
    // check also turns texts such as "nan" and "inf" into 0.
    bool ok = false;
    const double d = v.toString().toDouble(&ok);
    return ok && std::isfinite(d) ? d : 0;
}
// A whole number within int; a fraction, a value outside int or a text that
// is no integer "cannot be converted" and leaves the field at 0.
int Egesz(const QJsonObject& o, const char* n)
{
    const QJsonValue v = o.value(QLatin1String(n));
    if (v.isDouble()) {
        // The range is tested before the cast, because converting an out-of-range double to int is
        // undefined. So 3.0 gives 3, while 3.5 and 3000000000 give 0.
        const double d = v.toDouble();
        return std::isfinite(d) && d == std::trunc(d) && d >= double(std::numeric_limits<int>::min())
                       && d <= double(std::numeric_limits<int>::max())
                   ? int(d)
                   : 0;
    }
    bool ok = false;
    const int i = v.toString().trimmed().toInt(&ok);
    return ok ? i : 0;
}
QDateTime JsonIdo(const QJsonObject& o, const char* n)
{
    const QString s = o.value(QLatin1String(n)).toString().trimmed();
    // Takes the first 19 characters, so "2024-03-05T10:20:30Z" is read as 2024-03-05 10:20:30.
    // Anything after the seconds, a zone mark included, is ignored and the value counts as local
    // time.
    QDateTime d = QDateTime::fromString(s.left(19).replace(QLatin1Char('T'), QLatin1Char(' ')), QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    // A text without a full time falls back to its date at midnight: "2024-03-05 10:20" becomes
    // 2024-03-05 00:00.
    if (!d.isValid())
        d = QDateTime(QDate::fromString(s.left(10), QStringLiteral("yyyy-MM-dd")), QTime(0, 0));
    return d.date().isValid() ? d : QDateTime();
}

}  // namespace

namespace TervixAPI_Novitax {

namespace {
// the unit's stamp
const char* const Revizio = "$Id: tervixapi_novitax.cpp $";
}  // namespace

void Initialization()
{
    TervixNaplo::NaplozDebug(QStringLiteral("TervixAPI revision: ")
                             + TervixAPI::MS::FileService::CleanIdStamp(QString::fromLatin1(Revizio)).trimmed());
}

// Longer values are cut to 32, 11 and 64 characters before they are stored for the request
// headers. The addresses are not touched; CimBeallitas sets those.
void NovitaxBeallitas(const QString& DbUid, const QString& Taxnumber, const QString& Authorization, bool Demo)
{
    B().DbUid = DbUid.left(32);
    B().Taxnumber = Taxnumber.left(11);
    B().Authorization = Authorization.left(64);
    B().Demo = Demo;
}

// Stores both addresses; the Demo flag picks between them at each request.
void CimBeallitas(const QString& DemoCim, const QString& EblesCim, const QString& CaFile)
{
    B().DemoCim = DemoCim;
    B().EblesCim = EblesCim;
    B().CaFile = CaFile;
}

bool rest_GET(const QString& Path, QString& Answer, QString& Error) { return Keres("GET", Path, Answer, Error, nullptr); }

// A null field list raises an exception to the caller instead of returning false, because the
// check stands outside the try block in Keres. An empty list is accepted.
bool rest_POST(const QString& Path, QString& Answer, QString& Error, const QList<QPair<QString, QString>>* Fields)
{
    if (!Fields)
        throw Exception(L("Paraméter hiba"));
    return Keres("POST", Path, Answer, Error, Fields);
}

// Turns the answer into records. Wrong structure at the top level raises an exception, but a
// missing or unreadable field only leaves its empty or zero value in the record.
QList<TNovitaxInboundInvoice> Beolvasas(const QByteArray& Json)
{
    QJsonParseError hiba;
    const QJsonDocument d = QJsonDocument::fromJson(Json, &hiba);
    // The parser's own text is English: the user gets where it stopped.
    if (hiba.error != QJsonParseError::NoError)
        throw Exception(QStringLiteral("A válasz nem JSON tömb vagy objektum (hiba a(z) %1. karakternél).")
                            .arg(hiba.offset + 1));
    // A single object is wrapped into an array of one, so the answer for one invoice and the
    // answer for the list share the loop below. An empty array gives an empty result.
    QJsonArray elemek;
    if (d.isArray())
        elemek = d.array();
    else if (d.isObject())
        elemek.append(d.object());
    else
        throw Exception(L("A válasz nem JSON tömb vagy objektum."));
    QList<TNovitaxInboundInvoice> r;
    // Checks the elements before converting them, so one bad element rejects the whole answer. The
    // message counts from 1.
    for (qsizetype k = 0; k < elemek.size(); ++k)
        if (!elemek.at(k).isObject())
            throw Exception(QStringLiteral("A válasz %1. eleme nem számla objektum.").arg(k + 1));
    for (const QJsonValue& e : elemek) {
        const QJsonObject o = e.toObject();
        TNovitaxInboundInvoice i;
        i.partner_name = Szoveg(o, "partner_name");
        i.partner_tax_number = Szoveg(o, "partner_tax_number");
        i.partner_zip_code = Szoveg(o, "partner_zip_code");
        i.partner_town = Szoveg(o, "partner_town");
        i.partner_address = Szoveg(o, "partner_address");
        i.partner_country_code = Szoveg(o, "partner_country_code");
        i.fulfill_date = JsonIdo(o, "fulfill_date");
        i.create_date = JsonIdo(o, "create_date");
        i.payment_due_date = JsonIdo(o, "payment_due_date");
        i.type_code = Szoveg(o, "type_code");
        i.currency_code = Szoveg(o, "currency_code");
        i.language_code = Szoveg(o, "language_code");
        i.currency_rate = Valos(o, "currency_rate");
        i.tax_currency_rate = Valos(o, "tax_currency_rate");
        i.accounting_currency_rate = Valos(o, "accounting_currency_rate");
        i.invoice_array_id = Egesz(o, "invoice_array_id");
        i.brutto_prices = Egesz(o, "brutto_prices");
        i.original_id = Szoveg(o, "original_id");
        i.partner_eu_tax_number = Szoveg(o, "partner_eu_tax_number");
        i.partner_group_tax_number = Szoveg(o, "partner_group_tax_number");
        i.order_number = Szoveg(o, "order_number");
        i.partner_foreign_tax_number = Szoveg(o, "partner_foreign_tax_number");
        i.exchange_place_id = Egesz(o, "exchange_place_id");
        // A missing invoice_items, or one that is not an array, reads as an empty array and the
        // invoice simply has no lines.
        for (const QJsonValue& t : o.value(QLatin1String("invoice_items")).toArray()) {
            const QJsonObject to = t.toObject();
            // The values are matched by position, so their order must follow the item type's
            // fields.
            i.invoice_items.append({Szoveg(to, "name"), Valos(to, "price"), Szoveg(to, "unit"), Valos(to, "quantity"),
                                    Egesz(to, "tax_id")});
        }
        r.append(i);
    }
    return r;
}

// A positive Id asks for one invoice, so 17 requests /inbound_invoices/17; zero or a negative Id
// asks for the list. Exceptions from Beolvasas pass through to the caller, and Invoices is then
// left empty because it was cleared first.
bool getNovitax_InboundInvoice(QList<TNovitaxInboundInvoice>& Invoices, QString& Error, int Id)
{
    TervixNaplo::Naploz(QStringLiteral("getNovitax_InboundInvoice"));
    Invoices.clear();
    QString valasz;
    const QString path = Id > 0 ? QStringLiteral("/inbound_invoices/") + QString::number(Id) : QStringLiteral("/inbound_invoices");
    if (!rest_GET(path, valasz, Error))
        return false;
    Invoices = Beolvasas(valasz.toUtf8());
    return true;
}

// The counterpart of Beolvasas, using the same field names. The fields in the first list are sent
// even when empty, and the dates go without their time of day.
QList<QPair<QString, QString>> Urlap(const TNovitaxInboundInvoice& I)
{
    QList<QPair<QString, QString>> f = {
        {QStringLiteral("partner_name"), I.partner_name},
        {QStringLiteral("partner_tax_number"), I.partner_tax_number},
        {QStringLiteral("partner_zip_code"), I.partner_zip_code},
        {QStringLiteral("partner_town"), I.partner_town},
        {QStringLiteral("partner_address"), I.partner_address},
        {QStringLiteral("partner_country_code"), I.partner_country_code},
        {QStringLiteral("fulfill_date"), IsoNap(I.fulfill_date)},
        {QStringLiteral("create_date"), IsoNap(I.create_date)},
        {QStringLiteral("payment_due_date"), IsoNap(I.payment_due_date)},
        {QStringLiteral("type_code"), I.type_code},
        {QStringLiteral("currency_code"), I.currency_code},
        {QStringLiteral("language_code"), I.language_code},
        {QStringLiteral("currency_rate"), Szam(I.currency_rate)},
        {QStringLiteral("tax_currency_rate"), Szam(I.tax_currency_rate)},
        {QStringLiteral("accounting_currency_rate"), Szam(I.accounting_currency_rate)},
        {QStringLiteral("invoice_array_id"), QString::number(I.invoice_array_id)},
        {QStringLiteral("brutto_prices"), QString::number(I.brutto_prices)},
        {QStringLiteral("original_id"), I.original_id},
    };
    // Sent only when something other than blanks remains, and then trimmed. The pointers refer to
    // fields of I, which outlives this array.
    const std::pair<const char*, const QString*> opcionalis[] = {{"partner_eu_tax_number", &I.partner_eu_tax_number},
                                                                 {"partner_group_tax_number", &I.partner_group_tax_number},
                                                                 {"order_number", &I.order_number},
                                                                 {"partner_foreign_tax_number", &I.partner_foreign_tax_number}};
    for (const auto& [n, v] : opcionalis)
        if (!v->trimmed().isEmpty())
            f.append({QString::fromLatin1(n), v->trimmed()});
    if (I.exchange_place_id > 0)
        f.append({QStringLiteral("exchange_place_id"), QString::number(I.exchange_place_id)});
    for (int i = 0; i < I.invoice_items.size(); ++i) {
        const TNovitaxInboundInvoiceItem& t = I.invoice_items[i];
        // PHP-style bracketed names tie the fields of a line together: the first line's price is
        // sent as invoice_items[0][price].
        const QString e = QStringLiteral("invoice_items[%1]").arg(i);
        f.append({e + QStringLiteral("[name]"), t.name});
        f.append({e + QStringLiteral("[price]"), Szam(t.price)});
        f.append({e + QStringLiteral("[unit]"), t._unit});
        f.append({e + QStringLiteral("[quantity]"), Szam(t.quantity)});
        f.append({e + QStringLiteral("[tax_id]"), QString::number(t.tax_id)});
    }
    return f;
}

// Returns true only when the service answers 200 or 201. The body of the answer is not handed to
// the caller.
bool sendNovitax_InboundInvoice(const TNovitaxInboundInvoice& Invoice, QString& Error)
{
    TervixNaplo::Naploz(QStringLiteral("sendNovitax_InboundInvoice"));
    const QList<QPair<QString, QString>> f = Urlap(Invoice);
    QString valasz;
    return rest_POST(QStringLiteral("/inbound_invoices"), valasz, Error, &f);
}

}  // namespace TervixAPI_Novitax
