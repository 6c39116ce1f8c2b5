/*
 * Writes the SOAP requests of three operations (placing an order, asking stock and price, deleting
 * an order) and reads their answers into plain structures; sending is left to the caller. Each
 * request starts from a TKeret, which sets the identification header and the namespaces, and is
 * filled with elements under the prefix r. Each reader passes the raw bytes through Valasz, which
 * checks envelope and namespace and returns the answer element. That element points into a
 * document held by the reader, so the document must live until the last field is read.
 */
#include "purchasing/merchant/papyrusinteractions30.h"

#include "platform/core/xmlload.h"
#include "platform/net/soaptransport.h"
#include "purchasing/merchant/papyrusinteractions40.h"
#include "purchasing/merchant/papyrusxml.h"

namespace Papyrus30 {

namespace {

using PapyrusXml::Each;
using PapyrusXml::OptDateTime;
using PapyrusXml::OptInt;
using PapyrusXml::OptStr;
using PapyrusXml::Str;

// Position is meaning in both tables: the name functions index them by the enum value, and the
// readers pass them to EnumOf. Their order must follow the enums; index 3, for instance, is
// LockedForChanges.
const char* const OrderStatusNames[] = {"Received", "Rejected", "Confirmed", "LockedForChanges", "Delivered"};
const char* const DeleteStatusNames[] = {"DeleteConfirmed", "DeleteRejected"};

// --- Writing: h = headers, p = placement, r = the operation's responder --------------------

QString Q(const char* prefix, const char* name) { return QLatin1String(prefix) + QLatin1Char(':') + QLatin1String(name); }

pugi::xml_node Add(pugi::xml_node n, const char* prefix, const char* name)
{
    return n.append_child(Q(prefix, name).toUtf8().constData());
}

void Text(pugi::xml_node n, const char* prefix, const char* name, const QString& value)
{
    soapxml::AddText(n, Q(prefix, name), value);
}

// An absent value writes no element at all, whereas a present but empty text is still passed on to
// Text.
void Opt(pugi::xml_node n, const char* prefix, const char* name, const std::optional<QString>& value)
{
    if (value)
        Text(n, prefix, name, *value);
}

void OptTime(pugi::xml_node n, const char* prefix, const char* name, const std::optional<TDateTime>& value)
{
    if (value)
        Text(n, prefix, name, PapyrusXml::DateTimeText(*value));
}

// The envelope of an operation: the header and the namespaces of the body.
struct TKeret {
    TSoapEnvelope Env;
    // Only a handle into the document of Env, so it must not be used after the TKeret is gone.
    pugi::xml_node Body;

    // The operation name goes into the namespace bound to r, so it has to match the operation
    // whose elements are then added to Body.
    TKeret(const char* operation, const MessageIdentificationType& id)
    {
        pugi::xml_node h = Add(Env.Header(), "h", "requestIdentification");
        // The prefix h is declared on the very element that uses it, which XML allows, as a
        // declaration covers its own element.
        h.append_attribute("xmlns:h") = HeadersNamespace().toUtf8().constData();
        Text(h, "h", "MessageId", id.MessageId);
        Text(h, "h", "Timestamp", PapyrusXml::DateTimeText(id.Timestamp));
        Body = Env.Body();
        Body.append_attribute("xmlns:r") = ResponderNamespace(QLatin1String(operation)).toUtf8().constData();
        Body.append_attribute("xmlns:p") = PlacementNamespace().toUtf8().constData();
    }
};

// --- Reading --------------------------------------------------------------------------------

std::optional<double> OptDecimal(pugi::xml_node n, const char* name)
{
    const std::optional<QString> s = OptStr(n, name);
    if (!s || s->trimmed().isEmpty())
        return std::nullopt;
    return Papyrus40::DecimalTextToDouble(*s);
}

QList<RejectDetails> Rejects(pugi::xml_node n)
{
    QList<RejectDetails> r;
    Each(n, "RejectDetails", [&](pugi::xml_node d) { r.append({Str(d, "key"), Str(d, "value")}); });
    return r;
}

// The answer element of that name, in the operation's responder namespace,
// in the Body of a SOAP 1.1 envelope; the responseIdentification header.
pugi::xml_node Valasz(pugi::xml_document& doc, const QByteArray& envelope, const char* operation, const char* element,
                      MessageIdentificationType& id)
{
    try {
        LoadOutsideXml(doc, envelope);
    } catch (const EXmlRefused& e) {
        // This handler stands before the general one so that a refused document keeps its own
        // message; other load errors get the general "not XML" text.
        throw ESoapError(e.Message(), 0, TNetError::BadAnswer);
    } catch (const Exception&) {
        throw ESoapError(QStringLiteral("A válasz nem XML."), 0, TNetError::BadAnswer);
    }
    const QString envNs = QString::fromUtf8(SoapEnvelopeNamespace);
    const pugi::xml_node env = doc.document_element();
    const pugi::xml_node body = soapxml::Child(env, "Body");
    // Local names alone are not enough: Envelope and Body must both be in the SOAP envelope
    // namespace, whatever prefixes the answer uses.
    if (soapxml::LocalName(env) != QLatin1String("Envelope") || XmlNamespaceOf(env) != envNs || !body
        || XmlNamespaceOf(body) != envNs)
        throw ESoapError(QStringLiteral("A válasz nem SOAP boríték."), 0, TNetError::BadAnswer);
    // Reset first, so a reused id cannot carry over values from an earlier answer. The header is
    // optional, and without it the id stays empty.
    id = {};
    if (pugi::xml_node hdr = soapxml::Child(soapxml::Child(env, "Header"), "responseIdentification")) {
        id.MessageId = Str(hdr, "MessageId");
        if (const std::optional<TDateTime> t = OptDateTime(hdr, "Timestamp"))
            id.Timestamp = *t;
    }
    const pugi::xml_node a = soapxml::Child(body, element);
    // A Body that holds something else, such as a SOAP Fault, also ends here, because the expected
    // element is not found in it.
    if (!a)
        throw ESoapError(QStringLiteral("A válaszból hiányzik a(z) %1 elem.").arg(QLatin1String(element)));
    try {
        // Checks that the element found belongs to this operation: Order, for example, has to be
        // in urn:kepa:order:placement:PlaceOrderResponder:3.
        TNetPolicy::CheckXmlElement(a, QLatin1String(element), ResponderNamespace(QLatin1String(operation)));
    } catch (const ENetError& e) {
        throw ESoapError(e.Message(), 0, TNetError::BadAnswer);
    }
    return a;
}

}  // namespace

QString OrderStatusName(OrderStatusEnum v) { return QLatin1String(OrderStatusNames[int(v)]); }
QString DeleteStatusName(DeleteStatusEnum v) { return QLatin1String(DeleteStatusNames[int(v)]); }

QString HeadersNamespace() { return QStringLiteral("urn:kepa:message:headers:3"); }
QString PlacementNamespace() { return QStringLiteral("urn:kepa:order:placement:3"); }
// For "DeleteOrder" this gives urn:kepa:order:placement:DeleteOrderResponder:3. Requests and
// answers both use it, so a change here affects writing and checking together.
QString ResponderNamespace(const QString& operation)
{
    return QStringLiteral("urn:kepa:order:placement:") + operation + QStringLiteral("Responder:3");
}

// The list is built on the first call and kept for the rest of the run, so the returned reference
// stays valid.
const QList<TInterface>& Interfaces()
{
    static const QList<TInterface> lista = [] {
        QList<TInterface> l;
        const struct {
            const char *Name, *Unit, *Operation, *Request, *Response;
        } sorok[] = {
            {"PlaceOrderResponderInterface", "PlaceOrderInteraction_3_130719", "PlaceOrder", "PlaceOrder", "Order"},
            {"StockPriceQueryResponderInterface", "StockPriceQueryInteraction_3_0", "StockPriceQuery",
             "StockPriceQuery", "StockPriceQueryResult"},
            {"DeleteOrderResponderInterface", "DeleteOrderInteraction_3_0", "DeleteOrder", "DeleteOrder",
             "DeleteOrderResult"},
        };
        for (const auto& s : sorok) {
            const QString op = QLatin1String(s.Operation);
            // The values follow the member order of TInterface. For StockPriceQuery the third is
            // urn:kepa:order:placement:StockPriceQuery:3 and the fourth the responder namespace
            // followed by ":StockPriceQuery".
            l.append({QLatin1String(s.Name), QLatin1String(s.Unit),
                      QStringLiteral("urn:kepa:order:placement:") + op + QStringLiteral(":3"),
                      ResponderNamespace(op) + QLatin1Char(':') + op, op, QLatin1String(s.Request),
                      QLatin1String(s.Response)});
        }
        return l;
    }();
    return lista;
}

QByteArray PlaceOrderEnvelope(const PlaceOrderType& o, const MessageIdentificationType& id)
{
    TKeret k("PlaceOrder", id);
    pugi::xml_node e = Add(k.Body, "r", "PlaceOrder");
    Text(e, "r", "DeliveryAddressId", o.DeliveryAddressId);
    Text(e, "r", "LastUpdated", PapyrusXml::DateTimeText(o.LastUpdated));
    Opt(e, "r", "OrderId", o.OrderId);
    Opt(e, "r", "OrderReferenceId", o.OrderReferenceId);
    // Tests whether a value is present, not whether it is true: an explicit false is written as an
    // element, and only an unset value is left out.
    if (o.ProductionPlanning)
        Text(e, "r", "ProductionPlanning", PapyrusXml::BoolText(*o.ProductionPlanning));
    Opt(e, "r", "DeliveryNote", o.DeliveryNote);
    Opt(e, "r", "InvoiceNote", o.InvoiceNote);
    // One OrderLine element per line, in list order; an empty list writes none and is not refused
    // here.
    for (const PlaceOrderLineType& l : o.OrderLine) {
        pugi::xml_node line = Add(e, "r", "OrderLine");
        Text(line, "r", "ArticleNumber", l.ArticleNumber);
        Text(line, "r", "Quantity", PapyrusXml::IntText(l.Quantity));
        OptTime(line, "r", "RequestedDeliveryDate", l.RequestedDeliveryDate);
        Opt(line, "r", "OrderLineNote", l.OrderLineNote);
        OptTime(line, "r", "PrintStart", l.PrintStart);
    }
    return k.Env.ToBytes();
}

// Carries only the address and the article and quantity pairs. Since each line has its own
// quantity, one request can ask about several articles.
QByteArray StockPriceQueryEnvelope(const StockPriceQueryType& q, const MessageIdentificationType& id)
{
    TKeret k("StockPriceQuery", id);
    pugi::xml_node e = Add(k.Body, "r", "StockPriceQuery");
    Text(e, "r", "DeliveryAddressId", q.DeliveryAddressId);
    for (const QueryLineType& l : q.QueryLine) {
        pugi::xml_node line = Add(e, "r", "QueryLine");
        Text(line, "r", "ArticleNumber", l.ArticleNumber);
        Text(line, "r", "Quantity", PapyrusXml::IntText(l.Quantity));
    }
    return k.Env.ToBytes();
}

// The order is named by OrderId; the reference is added only if it is set.
QByteArray DeleteOrderEnvelope(const DeleteOrderType& d, const MessageIdentificationType& id)
{
    TKeret k("DeleteOrder", id);
    pugi::xml_node e = Add(k.Body, "r", "DeleteOrder");
    Text(e, "r", "OrderId", d.OrderId);
    Opt(e, "r", "OrderReferenceId", d.OrderReferenceId);
    return k.Env.ToBytes();
}

// Reads the answer to PlaceOrder, whose element is called Order and not PlaceOrderResult. The
// order and each of its lines have a price of their own, and either may be absent.
OrderType ReadOrder(const QByteArray& envelope, MessageIdentificationType& id)
{
    pugi::xml_document doc;
    const pugi::xml_node a = Valasz(doc, envelope, "PlaceOrder", "Order", id);
    OrderType r;
    r.OrderId = OptStr(a, "OrderId");
    r.OrderReferenceId = OptStr(a, "OrderReferenceId");
    r.LastUpdated = PapyrusXml::DateTimeOf(Str(a, "LastUpdated"));
    r.Price = OptDecimal(a, "Price");
    Each(a, "OrderLine", [&](pugi::xml_node l) {
        OrderLineType line;
        line.ArticleNumber = Str(l, "ArticleNumber");
        line.Quantity = PapyrusXml::Int(l, "Quantity");
        line.Price = OptDecimal(l, "Price");
        line.RequestedDeliveryDate = OptDateTime(l, "RequestedDeliveryDate");
        // The status is kept per line, so one order can hold confirmed and rejected lines side by
        // side.
        line.OrderStatus = PapyrusXml::EnumOf<OrderStatusEnum>(Str(l, "OrderStatus"), OrderStatusNames, "OrderStatus");
        line.RejectReason = OptStr(l, "RejectReason");
        line.RejectDetails_ = Rejects(l);
        Each(l, "Fee", [&](pugi::xml_node f) {
            // A fee's price is converted directly, without the blank check of OptDecimal, as it is
            // a plain number and has no "absent" state.
            line.Fee.append({Str(f, "Id"), Papyrus40::DecimalTextToDouble(Str(f, "Price")), OptStr(f, "Description")});
        });
        // Read as a date only, unlike the requested delivery date above, which is read as date and
        // time.
        line.DeliveryDate = PapyrusXml::OptDate(l, "DeliveryDate");
        r.OrderLine.append(line);
    });
    r.ShippingTour = OptInt(a, "ShippingTour");
    return r;
}

StockPriceQueryResultType ReadStockPriceQueryResult(const QByteArray& envelope, MessageIdentificationType& id)
{
    pugi::xml_document doc;
    const pugi::xml_node a = Valasz(doc, envelope, "StockPriceQuery", "StockPriceQueryResult", id);
    StockPriceQueryResultType r;
    r.LastUpdated = PapyrusXml::DateTimeOf(Str(a, "LastUpdated"));
    Each(a, "StockPriceLine", [&](pugi::xml_node l) {
        // The values are matched to the line structure by position, so their order here must
        // follow its members. Reason, price and next delivery date may each be absent.
        r.StockPriceLine.append({Str(l, "ArticleNumber"), PapyrusXml::Int(l, "Quantity"), OptStr(l, "RejectReason"),
                                 OptDecimal(l, "Price"), OptDateTime(l, "NextDeliveryDate"), Rejects(l)});
    });
    return r;
}

// A refused deletion is a normal result, not an exception: the caller has to look at DeleteStatus,
// and RejectReason may hold the explanation.
DeleteOrderResultType ReadDeleteOrderResult(const QByteArray& envelope, MessageIdentificationType& id)
{
    pugi::xml_document doc;
    const pugi::xml_node a = Valasz(doc, envelope, "DeleteOrder", "DeleteOrderResult", id);
    DeleteOrderResultType r;
    r.OrderId = Str(a, "OrderId");
    r.OrderReferenceId = OptStr(a, "OrderReferenceId");
    r.DeleteStatus = PapyrusXml::EnumOf<DeleteStatusEnum>(Str(a, "DeleteStatus"), DeleteStatusNames, "DeleteStatus");
    r.RejectReason = OptStr(a, "RejectReason");
    return r;
}

}  // namespace Papyrus30
