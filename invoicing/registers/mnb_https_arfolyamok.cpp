/*
 * Speaks to the exchange-rate service: builds the request envelope, sends it through the transport
 * and reads the answer into plain structures. GetExchangeRates does the whole round trip, with
 * AddDateTimeOffset and XSDateTime writing the dates and ReadDateTime reading them back. Rate
 * values stay text here, and their conversion is left to the caller. The settings behind Beallitas
 * are shared by the whole program and are copied into a transport when it is made.
 */
#include "invoicing/registers/mnb_https_arfolyamok.h"

#include "platform/core/exceptions.h"

#include <QDateTime>
#include <QRegularExpression>

namespace mnb_https_arfolyamok {

QString SoapAction(const QString& operation)
{
    return QString::fromLatin1(ServiceNamespace) + QStringLiteral("IArfolyamok/") + operation;
}

// The one instance is made on first use and handed out by reference, so a change made through it
// is seen by every later call.
TMNBSzolgaltatasBeallitas& Beallitas()
{
    static TMNBSzolgaltatasBeallitas beallitas;
    return beallitas;
}

std::unique_ptr<IArfolyamok> GetIArfolyamok(const QString& Addr)
{
    const TMNBSzolgaltatasBeallitas& b = Beallitas();
    TSoapSettings s;
    s.Url = Addr.isEmpty() ? b.Url : Addr;
    s.CaFile = b.CaFile;
    s.Policy.ConnectTimeoutMs = b.ConnectTimeoutMs;
    s.Policy.ReceiveIdleTimeoutMs = b.ReadTimeoutMs;
    return std::make_unique<IArfolyamok>(std::make_unique<TSoapTransport>(s));
}

QString XSDateTime(TDateTime value)
{
    const QDateTime dt = DateTimeToQDateTime(value);
    QString text = dt.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
    // The fraction is written only when there is one: 23:59:59.999 ends in .999, while midnight
    // ends in 00:00:00.
    if (dt.time().msec() != 0)
        text += dt.toString(QStringLiteral(".zzz"));
    return text;
}

}  // namespace mnb_https_arfolyamok

namespace {

// A date-time of the answer as written, any zone suffix left aside (the
// service gives the quotation day at midnight).
TDateTime ReadDateTime(const QString& text)
{
    // The pattern has no end anchor, which is how a suffix such as Z or +01:00 is passed over. The
    // time part is optional, and groups that did not match read as 0, so a bare date becomes
    // midnight.
    static const QRegularExpression re(
        QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})(?:T(\\d{2}):(\\d{2})(?::(\\d{2})(?:\\.(\\d{1,7}))?)?)?"));
    const QRegularExpressionMatch m = re.match(text.trimmed());
    if (!m.hasMatch())
        throw EConvertError(QStringLiteral("Érvénytelen dátum a válaszban: ") + text);
    // The fraction is cut or padded to three digits: 5 becomes 500 and 1234567 becomes 123.
    // Without the padding, .5 would count as 5 milliseconds.
    const int msec = m.captured(7).isEmpty() ? 0 : m.captured(7).left(3).leftJustified(3, QLatin1Char('0')).toInt();
    return EncodeDateTime(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(), m.captured(4).toInt(),
                          m.captured(5).toInt(), m.captured(6).toInt(), msec);
}

void AddDateTimeOffset(pugi::xml_node parent, const char* name, const DateTimeOffset2& value)
{
    pugi::xml_node n = parent.append_child(name);
    // The d prefix used by the two children is declared here, on their parent. The element itself
    // stays in the service namespace inherited from the operation.
    n.append_attribute("xmlns:d") = mnb_https_arfolyamok::SystemNamespace;
    soapxml::AddText(n, QStringLiteral("d:DateTime"), mnb_https_arfolyamok::XSDateTime(value.DateTime));
    soapxml::AddText(n, QStringLiteral("d:OffsetMinutes"), QString::number(value.OffsetMinutes));
}

}  // namespace

IArfolyamok::IArfolyamok(std::unique_ptr<TSoapTransport> transport) : FTransport(std::move(transport)) {}

IArfolyamok::~IArfolyamok() = default;

ExchangeRates2 IArfolyamok::GetExchangeRates(const DateTimeOffset2& startDate, const DateTimeOffset2& endDate,
                                             const QStringList& currencies)
{
    TSoapEnvelope env;
    pugi::xml_node op = env.Body().append_child("GetExchangeRates");
    // As the default namespace this also covers startDate, endDate and currencies, which are added
    // without a prefix.
    op.append_attribute("xmlns") = mnb_https_arfolyamok::ServiceNamespace;
    AddDateTimeOffset(op, "startDate", startDate);
    AddDateTimeOffset(op, "endDate", endDate);
    pugi::xml_node cur = op.append_child("currencies");
    cur.append_attribute("xmlns:a") = mnb_https_arfolyamok::ArraysNamespace;
    for (const QString& c : currencies)
        soapxml::AddText(cur, QStringLiteral("a:string"), c);

    const TSoapAnswer answer = FTransport->Call(mnb_https_arfolyamok::SoapAction(QStringLiteral("GetExchangeRates")), env,
                                                QStringLiteral("GetExchangeRatesResponse"),
                                                QString::fromLatin1(mnb_https_arfolyamok::ServiceNamespace));
    const pugi::xml_node response = answer.Payload();
    // Compares the name without its prefix, since the service is free to choose the prefix.
    if (soapxml::LocalName(response) != QLatin1String("GetExchangeRatesResponse"))
        throw ESoapError(QStringLiteral("Váratlan válasz: ") + soapxml::LocalName(response));
    ExchangeRates2 result;
    const pugi::xml_node res = soapxml::Child(response, "GetExchangeRatesResult");
    // A missing or nil result is no error: it gives an empty day list, which the caller has to
    // handle.
    if (!res || soapxml::IsNil(res))
        return result;
    const pugi::xml_node days = soapxml::Child(res, "Days");
    // Iterating a missing node yields nothing in pugixml, so an absent Days also ends in an empty
    // list. Text nodes and foreign elements are skipped.
    for (pugi::xml_node d : days.children()) {
        if (d.type() != pugi::node_element || soapxml::LocalName(d) != QLatin1String("Day"))
            continue;
        Day2 day;
        day.Date = ReadDateTime(soapxml::Text(soapxml::Child(d, "Date")));
        for (pugi::xml_node r : soapxml::Child(d, "Rates").children()) {
            if (r.type() != pugi::node_element || soapxml::LocalName(r) != QLatin1String("Rate"))
                continue;
            Rate2 rate;
            rate.Currency = soapxml::Text(soapxml::Child(r, "Currency"));
            bool ok = false;
            const QString unit = soapxml::Text(soapxml::Child(r, "Unit")).trimmed();
            // Only text that is not a whole number is refused here. A unit of 0 passes and is
            // rejected in MNBArfolyamLekeres before the division.
            rate.Unit_ = unit.toInt(&ok);
            if (!ok)
                throw EConvertError(QStringLiteral("Érvénytelen egység a válaszban: ") + unit);
            rate.Value = soapxml::Text(soapxml::Child(r, "Value")).trimmed();
            day.Rates.append(rate);
        }
        result.Days.append(day);
    }
    return result;
}
