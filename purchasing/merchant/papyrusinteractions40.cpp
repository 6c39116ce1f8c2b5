/*
 * Turns typed requests into SOAP envelopes, sends them over the shared transport and turns the
 * answer elements back into typed results. A TResponder method creates one TCall, which puts the
 * identification header and the namespace prefixes into a new envelope; a Write function or a few
 * direct writes then fill the body, and Send posts it and returns the answer element. The reading
 * helpers copy that element's children into plain structs. The returned node points into the
 * answer document the TCall holds, so reading has to finish while the TCall is alive. The two
 * Envelope functions run the same building steps and stop before sending.
 */
#include "purchasing/merchant/papyrusinteractions40.h"

#include "platform/net/soaptransport.h"
#include "purchasing/merchant/papyrusxml.h"

#include <QDateTime>
#include <QLocale>

namespace Papyrus40 {

namespace {

using PapyrusXml::BoolOf;
using PapyrusXml::BoolText;
using PapyrusXml::DateText;
using PapyrusXml::DateTimeOf;
using PapyrusXml::DateTimeText;
using PapyrusXml::Each;
using PapyrusXml::EnumOf;
using PapyrusXml::Int;
using PapyrusXml::IntText;
using PapyrusXml::OptBool;
using PapyrusXml::OptDate;
using PapyrusXml::OptDateTime;
using PapyrusXml::OptInt;
using PapyrusXml::OptStr;
using PapyrusXml::Str;

// The order must follow OrderStatusEnum, because OrderStatusName indexes this table with the
// enum's integer value: Confirmed is 2 and entry 2 is "Confirmed". The same table serves for
// reading in OrderStatusOf, so an entry out of place would falsify both directions.
const char* const OrderStatusNames[] = {"Received", "Rejected", "Confirmed", "LockedForChanges", "Delivered"};
// Kept in the order of PackagingEnum, for PackagingName when writing and for GetOrder when
// reading. BOXED is 3, the last entry; a new enum value needs its text at the same position.
const char* const PackagingNames[] = {"UNREAMED", "REAMED_IN_PAPER", "REAMED_IN_FOIL", "BOXED"};

// --- Writing ------------------------------------------------------------------------

// Prefixes of the request: h = headers, p = placement, r = the interaction's responder.
struct TW {
    // Mutable because the const writing methods append children through it, and pugixml's
    // append_child is not const. The node is only a handle: copies of a TW write into the same
    // document.
    mutable pugi::xml_node N;
    const char* Prefix;

    TW Add(const char* prefix, const char* name) const
    {
        // The prefix is plain text in the element name, so "p" and "OrderLine" give "p:OrderLine".
        // It has a meaning only below an element that declares xmlns:p, which the TCall
        // constructor does on the body for r and p.
        return {N.append_child((QByteArray(prefix) + ':' + name).constData()), prefix};
    }
    void Text(const char* prefix, const char* name, const QString& value) const
    {
        // The element is created before the value is looked at, so an empty text still yields an
        // empty element. Callers that want the element left out must use Opt or test the optional
        // themselves.
        pugi::xml_node c = N.append_child((QByteArray(prefix) + ':' + name).constData());
        if (!value.isEmpty())
            c.text().set(value.toUtf8().constData());
    }
    void Opt(const char* prefix, const char* name, const std::optional<QString>& value) const
    {
        // Tests whether the optional is set, not whether its text is empty: an unset value writes
        // nothing, a set empty one writes an empty element through Text.
        if (value)
            Text(prefix, name, *value);
    }
};





void WritePrice(const TW& w, const char* name, const PriceType& price)
{
    // The amount is nested one level down, so a field called Price becomes a Price element holding
    // a second Price and a Currency. OptPrice reads the same two levels.
    TW p = w.Add("p", name);
    p.Text("p", "Price", DoubleToDecimalText(price.Price));
    p.Text("p", "Currency", price.Currency);
}

void WritePalletFlags(const TW& w, const char* prefix, const PalletFlagsType& f)
{
    // Only the container takes the caller's prefix, since it belongs to the type that has the
    // field. Its children belong to the shared type and stay in the placement namespace: an order
    // line gives r:PalletFlags with p:Customer inside.
    TW p = w.Add(prefix, "PalletFlags");
    p.Text("p", "Customer", f.Customer);
    p.Opt("p", "MachineNumber", f.MachineNumber);
    p.Opt("p", "Object", f.Object_);
    p.Opt("p", "Reference", f.Reference);
}

void WriteFees(const TW& w, const char* prefix, const QList<FeeType>& fees)
{
    // One repeated element per fee without a surrounding list element, so an empty list leaves no
    // trace. As in WritePalletFlags, the prefix applies to the Fee element alone.
    for (const FeeType& f : fees) {
        TW e = w.Add(prefix, "Fee");
        e.Text("p", "Id", f.Id);
        WritePrice(e, "Price", f.Price);
        e.Opt("p", "Description", f.Description);
    }
}

void WriteQuery(const TW& body, const char* element, const ArticleQueryType& q)
{
    // Shared by the four availability queries, which differ only in the element name. Everything
    // is written with r, and r is bound per call to that interaction's responder namespace, so the
    // same code yields differently qualified elements for StockQuery and PriceQuery.
    TW e = body.Add("r", element);
    e.Text("r", "DeliveryAddressId", q.DeliveryAddressId);
    for (const QueryLineType& l : q.QueryLine) {
        TW line = e.Add("r", "QueryLine");
        line.Text("r", "ArticleNumber", l.ArticleNumber);
        line.Text("r", "Quantity", IntText(l.Quantity));
    }
}

void WritePlaceOrder(const TW& body, const PlaceOrderType& o)
{
    // Children go out in the order of these statements, because each write appends at the end of
    // its parent. Moving a line here changes the message, not just the code.
    TW e = body.Add("r", "PlaceOrder");
    e.Text("r", "DeliveryAddressId", o.DeliveryAddressId);
    e.Text("r", "LastUpdated", DateTimeText(o.LastUpdated));
    e.Opt("r", "OrderId", o.OrderId);
    e.Opt("r", "OrderReferenceId", o.OrderReferenceId);
    // An explicit false is written too; only an unset value is left out.
    if (o.ProductionPlanning)
        e.Text("r", "ProductionPlanning", BoolText(*o.ProductionPlanning));
    e.Opt("r", "DeliveryNote", o.DeliveryNote);
    e.Opt("r", "InvoiceNote", o.InvoiceNote);
    for (const PlaceOrderLineType& l : o.OrderLine) {
        TW line = e.Add("r", "OrderLine");
        line.Text("r", "ArticleNumber", l.ArticleNumber);
        line.Text("r", "Quantity", IntText(l.Quantity));
        // Not optional in this version's line type, so the element goes out for every line,
        // whatever the field holds. PrintStart below is written only when set.
        line.Text("r", "RequestedDeliveryDate", DateTimeText(l.RequestedDeliveryDate));
        line.Opt("r", "OrderLineNote", l.OrderLineNote);
        if (l.PrintStart)
            line.Text("r", "PrintStart", DateTimeText(*l.PrintStart));
        if (l.PalletFlags)
            WritePalletFlags(line, "r", *l.PalletFlags);
        // The cutting instructions are declared with the order line in the responder namespace, so
        // their children take r, unlike those of PalletFlags just above. Once the block is set,
        // its sizes and both flags are written even at their defaults of 0 and false; only
        // Packaging may be missing.
        if (l.CuttingInstructions) {
            const CuttingInstructionsType& c = *l.CuttingInstructions;
            TW ci = line.Add("r", "CuttingInstructions");
            ci.Text("r", "Length", IntText(c.Length));
            ci.Text("r", "Width", IntText(c.Width));
            ci.Text("r", "DustFree", BoolText(c.DustFree));
            ci.Text("r", "InAngle", BoolText(c.InAngle));
            if (c.Packaging)
                ci.Text("r", "Packaging", PackagingName(*c.Packaging));
        }
    }
}

void WriteOrder(const TW& body, const char* element, const OrderType& o)
{
    // Only the outer element is in the responder namespace. The order below it is a shared type,
    // so its children take p, the reverse of WritePlaceOrder, where nearly everything takes r.
    TW e = body.Add("r", element);
    e.Opt("p", "OrderId", o.OrderId);
    e.Opt("p", "OrderReferenceId", o.OrderReferenceId);
    e.Text("p", "LastUpdated", DateTimeText(o.LastUpdated));
    if (o.Price)
        WritePrice(e, "Price", *o.Price);
    if (o.ShippingTour)
        e.Text("p", "ShippingTour", IntText(*o.ShippingTour));
    for (const OrderLineType& l : o.OrderLine) {
        TW line = e.Add("p", "OrderLine");
        line.Text("p", "ArticleNumber", l.ArticleNumber);
        line.Text("p", "Quantity", IntText(l.Quantity));
        if (l.Price)
            WritePrice(line, "Price", *l.Price);
        if (l.RequestedDeliveryDate)
            line.Text("p", "RequestedDeliveryDate", DateTimeText(*l.RequestedDeliveryDate));
        // Written as a date without a time of day, while the requested date above keeps its time.
        // PlaceOrder reads the two fields with the matching pair, OptDate and OptDateTime.
        if (l.ConfirmedDeliveryDate)
            line.Text("p", "ConfirmedDeliveryDate", DateText(*l.ConfirmedDeliveryDate));
        line.Text("p", "OrderStatus", OrderStatusName(l.OrderStatus));
        line.Opt("p", "RejectReason", l.RejectReason);
        for (const RejectDetails& d : l.RejectDetails_) {
            TW rd = line.Add("p", "RejectDetails");
            rd.Text("p", "Key", d.Key);
            rd.Text("p", "Value", d.Value);
        }
        WriteFees(line, "p", l.Fee);
        if (l.Cutting) {
            TW c = line.Add("p", "Cutting");
            c.Text("p", "NumberOfCuts", IntText(l.Cutting->NumberOfCuts));
            c.Text("p", "NumberOfDaughters", IntText(l.Cutting->NumberOfDaughters));
        }
    }
}

// --- Reading (names compared without prefix) ------------------------------------------

using soapxml::Child;












OrderStatusEnum OrderStatusOf(pugi::xml_node n, const char* name)
{
    return EnumOf<OrderStatusEnum>(Str(n, name), OrderStatusNames, "OrderStatus");
}

std::optional<PriceType> OptPrice(pugi::xml_node n, const char* name)
{
    // A missing element and one marked nil both mean that no price was given, which callers can
    // tell from a price of 0. In an element that is present, an amount that does not parse becomes
    // 0 through DecimalTextToDouble.
    pugi::xml_node c = Child(n, name);
    if (!c || soapxml::IsNil(c))
        return std::nullopt;
    return PriceType{DecimalTextToDouble(Str(c, "Price")), Str(c, "Currency")};
}


QList<WarehouseStockType> Stocks(pugi::xml_node n)
{
    QList<WarehouseStockType> r;
    // The braces fill WarehouseStockType by position, so name and level must stay in the order of
    // its fields. Without any AvailableStock the list is empty.
    Each(n, "AvailableStock", [&](pugi::xml_node s) { r.append({Str(s, "Name"), Int(s, "StockLevel")}); });
    return r;
}

QList<RejectDetails> Rejects(pugi::xml_node n)
{
    QList<RejectDetails> r;
    Each(n, "RejectDetails", [&](pugi::xml_node d) { r.append({Str(d, "Key"), Str(d, "Value")}); });
    return r;
}

QList<FeeType> Fees(pugi::xml_node n)
{
    QList<FeeType> r;
    Each(n, "Fee", [&](pugi::xml_node f) {
        FeeType fee;
        fee.Id = Str(f, "Id");
        // The price of a fee is not optional in FeeType, so a missing or nil one becomes amount 0
        // with an empty currency.
        fee.Price = OptPrice(f, "Price").value_or(PriceType{});
        fee.Description = OptStr(f, "Description");
        r.append(fee);
    });
    return r;
}

// --- The call ---------------------------------------------------------------------------

class TCall {
public:
    // The interaction name decides three things that must agree: the namespace bound to r here,
    // and the SOAP action and the expected answer namespace in Send. An object stands for one
    // request; the header is complete once the constructor returns, and the caller only adds the
    // body.
    TCall(const QString& interaction, const MessageIdentificationType& id) : FX(interaction)
    {
        pugi::xml_node h = FEnv.Header().append_child("h:requestIdentification");
        // The prefix h is declared on the header element itself, as nothing outside it uses h. The
        // prefixes r and p are declared on the body, so they hold for the whole payload written
        // later.
        h.append_attribute("xmlns:h") = HeadersNamespace().toUtf8().constData();
        TW w{h, "h"};
        w.Text("h", "MessageId", id.MessageId);
        w.Text("h", "Timestamp", DateTimeText(id.Timestamp));
        FEnv.Body().append_attribute("xmlns:r") = ResponderNamespace(interaction).toUtf8().constData();
        FEnv.Body().append_attribute("xmlns:p") = PlacementNamespace().toUtf8().constData();
    }

    // A writer placed on the body itself: the first Add on it creates the payload element.
    TW Body() { return {FEnv.Body(), "r"}; }
    QByteArray Bytes() const { return FEnv.ToBytes(); }

    // The answer element of that local name; the responseIdentification header into id.
    pugi::xml_node Send(TSoapTransport& t, const char* answerElement, MessageIdentificationType& id)
    {
        // The payload in the interaction's responder namespace (the transport
        // checks it with the envelope's).
        FAnswer = t.Call(SoapAction(FX), FEnv, QLatin1String(answerElement), ResponderNamespace(FX));
        // Cleared only after the transport call has returned, so an exception from the transport
        // leaves the caller's id as it was. After that, an answer without the header gives an
        // empty id rather than values from an earlier call.
        id = {};
        if (pugi::xml_node env = FAnswer.Doc->document_element())
            if (pugi::xml_node hdr = Child(Child(env, "Header"), "responseIdentification")) {
                id.MessageId = Str(hdr, "MessageId");
                const QString ts = Str(hdr, "Timestamp");
                // A missing or unreadable timestamp does not fail the call; Timestamp then keeps
                // the 0 set by the reset above.
                if (!ts.trimmed().isEmpty()) {
                    // A text with an offset is converted to local time: 10:00:00Z becomes 11:00 on
                    // a machine one hour ahead of UTC. A text without an offset is taken as local
                    // already and stays unchanged.
                    const QDateTime d = QDateTime::fromString(ts.trimmed(), Qt::ISODateWithMs);
                    if (d.isValid())
                        id.Timestamp = QDateTimeToDateTime(d.toLocalTime());
                }
            }
        // By now id is filled, so when the check below throws, the caller still has the message id
        // of the answer that was refused.
        pugi::xml_node p = FAnswer.Payload();
        if (!p || soapxml::LocalName(p) != QLatin1String(answerElement))
            throw ESoapError(QStringLiteral("A válaszból hiányzik a(z) %1 elem.").arg(QLatin1String(answerElement)));
        // A handle into the document kept in FAnswer. It must not be used after this TCall is
        // gone, so callers copy what they need into their result first.
        return p;
    }

private:
    QString FX;
    TSoapEnvelope FEnv;
    // Held as a member, not as a local of Send, so that the returned node stays valid while the
    // caller reads it.
    TSoapAnswer FAnswer;
};

}  // namespace

QString OrderStatusName(OrderStatusEnum v)
{
    // No range check: the value must be one of the declared enumerators.
    return QLatin1String(OrderStatusNames[int(v)]);
}

QString PackagingName(PackagingEnum v)
{
    return QLatin1String(PackagingNames[int(v)]);
}

QString HeadersNamespace()
{
    return QStringLiteral("urn:papyrus:s2s:message:headers:4");
}

QString PlacementNamespace()
{
    return QStringLiteral("urn:papyrus:s2s:order:placement:4");
}

QString ResponderNamespace(const QString& interaction)
{
    return QStringLiteral("urn:papyrus:s2s:order:placement:") + interaction + QStringLiteral("Responder:4");
}

QString InterfaceNamespace(const QString& interaction)
{
    return QStringLiteral("urn:papyrus:s2s:order:placement:") + interaction + QStringLiteral(":4");
}

QString SoapAction(const QString& interaction)
{
    // For PlaceOrder the result ends in "PlaceOrderResponder:4:PlaceOrder": the version stands in
    // the middle and the interaction name occurs twice.
    return ResponderNamespace(interaction) + QLatin1Char(':') + interaction;
}

double DecimalTextToDouble(const QString& text)
{
    bool ok = false;
    // The C locale fixes the point as decimal separator, so "12.5" reads the same on a machine set
    // to a decimal comma. Surrounding blanks are dropped first.
    const double v = QLocale::c().toDouble(text.trimmed(), &ok);
    return ok ? v : 0;
}

QString DoubleToDecimalText(double value)
{
    // Fixed notation keeps exponents out of the text and rounds to six decimals, so 0.0000004
    // comes out as "0".
    QString s = QString::number(value, 'f', 6);
    // Drops trailing zeros and then a bare point: "12.500000" becomes "12.5", and "100.000000"
    // shrinks to "100." and then "100". The test for a point ends the loop there, otherwise the
    // zeros of 100 itself would be cut off.
    while (s.contains(QLatin1Char('.')) && (s.endsWith(QLatin1Char('0')) || s.endsWith(QLatin1Char('.'))))
        s.chop(1);
    return s;
}

// --- The eight interactions ----------------------------------------------------------------

StockQueryResultType TResponder::StockQuery(const ArticleQueryType& request, const MessageIdentificationType& reqId,
                                            MessageIdentificationType& respId)
{
    // The pattern of all the interactions: build the call, write the body, send, then read. The
    // name given to TCall and the payload element must both be the interaction's own.
    TCall call(QStringLiteral("StockQuery"), reqId);
    WriteQuery(call.Body(), "StockQuery", request);
    const pugi::xml_node a = call.Send(FTransport, "StockQueryResult", respId);
    StockQueryResultType r;
    r.LastUpdated = DateTimeOf(Str(a, "LastUpdated"));
    Each(a, "StockLine", [&](pugi::xml_node l) {
        r.StockLine.append({Str(l, "ArticleNumber"), Int(l, "Quantity"), Stocks(l)});
    });
    return r;
}

StockPriceQueryResultType TResponder::StockPriceQuery(const ArticleQueryType& request,
                                                      const MessageIdentificationType& reqId,
                                                      MessageIdentificationType& respId)
{
    TCall call(QStringLiteral("StockPriceQuery"), reqId);
    WriteQuery(call.Body(), "StockPriceQuery", request);
    const pugi::xml_node a = call.Send(FTransport, "StockPriceQueryResult", respId);
    StockPriceQueryResultType r;
    r.LastUpdated = DateTimeOf(Str(a, "LastUpdated"));
    Each(a, "StockPriceLine", [&](pugi::xml_node l) {
        // Filled by position, so the order has to match StockPriceLineType: article, quantity,
        // stocks, price. A line without a price stays in the list with Price unset.
        r.StockPriceLine.append({Str(l, "ArticleNumber"), Int(l, "Quantity"), Stocks(l), OptPrice(l, "Price")});
    });
    return r;
}

PriceQueryResultType TResponder::PriceQuery(const ArticleQueryType& request, const MessageIdentificationType& reqId,
                                            MessageIdentificationType& respId)
{
    TCall call(QStringLiteral("PriceQuery"), reqId);
    WriteQuery(call.Body(), "PriceQuery", request);
    const pugi::xml_node a = call.Send(FTransport, "PriceQueryResult", respId);
    PriceQueryResultType r;
    r.LastUpdated = DateTimeOf(Str(a, "LastUpdated"));
    Each(a, "PriceLine", [&](pugi::xml_node l) {
        r.PriceLine.append({Str(l, "ArticleNumber"), Int(l, "Quantity"), OptPrice(l, "Price")});
    });
    return r;
}

AtpQueryResultType TResponder::AtpQuery(const ArticleQueryType& request, const MessageIdentificationType& reqId,
                                        MessageIdentificationType& respId)
{
    TCall call(QStringLiteral("AtpQuery"), reqId);
    WriteQuery(call.Body(), "AtpQuery", request);
    const pugi::xml_node a = call.Send(FTransport, "AtpQueryResult", respId);
    AtpQueryResultType r;
    r.LastUpdated = DateTimeOf(Str(a, "LastUpdated"));
    // The repeated element is called AtpPriceLine, not after the AtpLineType it fills. A line the
    // merchant turns down comes back as an ordinary line with its reason and details, not as an
    // exception.
    Each(a, "AtpPriceLine", [&](pugi::xml_node l) {
        AtpLineType line;
        line.ArticleNumber = Str(l, "ArticleNumber");
        line.Quantity = Int(l, "Quantity");
        line.RejectReason = OptStr(l, "RejectReason");
        line.Price = OptPrice(l, "Price");
        line.AvailableDeliveryDate = OptDate(l, "AvailableDeliveryDate");
        line.RejectDetails_ = Rejects(l);
        r.AtpPriceLine.append(line);
    });
    return r;
}

GetOrderResultType TResponder::GetOrder(const GetOrderType& request, const MessageIdentificationType& reqId,
                                        MessageIdentificationType& respId)
{
    TCall call(QStringLiteral("GetOrder"), reqId);
    call.Body().Add("r", "GetOrder").Text("r", "OrderId", request.OrderId);
    const pugi::xml_node a = call.Send(FTransport, "GetOrderResult", respId);
    GetOrderResultType r;
    r.OrderId = Str(a, "OrderId");
    r.OrderReferenceId = OptStr(a, "OrderReferenceId");
    r.DeliveryAddressId = Str(a, "DeliveryAddressId");
    r.LastUpdated = DateTimeOf(Str(a, "LastUpdated"));
    r.Price = OptPrice(a, "Price");
    r.ShippingTour = OptInt(a, "ShippingTour");
    r.ProductionPlanning = OptBool(a, "ProductionPlanning");
    r.DeliveryNote = OptStr(a, "DeliveryNote");
    r.InvoiceNote = OptStr(a, "InvoiceNote");
    r.OrderStatus = OrderStatusOf(a, "OrderStatus");
    Each(a, "OrderLine", [&](pugi::xml_node l) {
        GetOrderLineType line;
        line.ArticleNumber = Str(l, "ArticleNumber");
        line.Quantity = Int(l, "Quantity");
        line.Price = OptPrice(l, "Price");
        line.RequestedDeliveryDate = OptDateTime(l, "RequestedDeliveryDate");
        line.DeliveryDate = OptDate(l, "DeliveryDate");
        line.OrderStatus = OrderStatusOf(l, "OrderStatus");
        line.OrderLineNote = OptStr(l, "OrderLineNote");
        line.Fee = Fees(l);
        // Presence of the element decides: if it is there, PalletFlags is set even when its fields
        // are empty, and otherwise it stays unset. Cutting below works the same way.
        if (pugi::xml_node f = Child(l, "PalletFlags"))
            line.PalletFlags = PalletFlagsType{Str(f, "Customer"), OptStr(f, "MachineNumber"), OptStr(f, "Object"),
                                               OptStr(f, "Reference")};
        if (pugi::xml_node c = Child(l, "Cutting")) {
            CuttingInformationType ci;
            ci.Length = Int(c, "Length");
            ci.Width = Int(c, "Width");
            ci.DustFree = BoolOf(Str(c, "DustFree"));
            ci.InAngle = BoolOf(Str(c, "InAngle"));
            // The name is looked up only when the element is present, so a line without packaging
            // leaves the field unset instead of handing the lookup a missing value.
            if (const std::optional<QString> p = OptStr(c, "Packaging"))
                ci.Packaging = EnumOf<PackagingEnum>(*p, PackagingNames, "Packaging");
            ci.NumberOfCuts = Int(c, "NumberOfCuts");
            ci.NumberOfDaughters = Int(c, "NumberOfDaughters");
            line.Cutting = ci;
        }
        r.OrderLine.append(line);
    });
    return r;
}

OrderType TResponder::PlaceOrder(const PlaceOrderType& request, const MessageIdentificationType& reqId,
                                 MessageIdentificationType& respId)
{
    TCall call(QStringLiteral("PlaceOrder"), reqId);
    WritePlaceOrder(call.Body(), request);
    // The answer element is called Order, not PlaceOrderResult, so the name cannot be derived from
    // the interaction as in the queries.
    const pugi::xml_node a = call.Send(FTransport, "Order", respId);
    OrderType r;
    r.OrderId = OptStr(a, "OrderId");
    r.OrderReferenceId = OptStr(a, "OrderReferenceId");
    r.LastUpdated = DateTimeOf(Str(a, "LastUpdated"));
    r.Price = OptPrice(a, "Price");
    r.ShippingTour = OptInt(a, "ShippingTour");
    Each(a, "OrderLine", [&](pugi::xml_node l) {
        OrderLineType line;
        line.ArticleNumber = Str(l, "ArticleNumber");
        line.Quantity = Int(l, "Quantity");
        line.Price = OptPrice(l, "Price");
        line.RequestedDeliveryDate = OptDateTime(l, "RequestedDeliveryDate");
        line.ConfirmedDeliveryDate = OptDate(l, "ConfirmedDeliveryDate");
        // Acceptance is decided line by line. A rejected line arrives in a normal answer with
        // status Rejected, so callers have to look at each line; a return without an exception
        // does not mean that the order was confirmed.
        line.OrderStatus = OrderStatusOf(l, "OrderStatus");
        line.RejectReason = OptStr(l, "RejectReason");
        line.RejectDetails_ = Rejects(l);
        line.Fee = Fees(l);
        if (pugi::xml_node c = Child(l, "Cutting"))
            line.Cutting = CuttingResultType{Int(c, "NumberOfCuts"), Int(c, "NumberOfDaughters")};
        r.OrderLine.append(line);
    });
    return r;
}

DeleteOrderResultType TResponder::DeleteOrder(const DeleteOrderType& request, const MessageIdentificationType& reqId,
                                              MessageIdentificationType& respId)
{
    TCall call(QStringLiteral("DeleteOrder"), reqId);
    TW e = call.Body().Add("r", "DeleteOrder");
    e.Text("r", "OrderId", request.OrderId);
    e.Opt("r", "OrderReferenceId", request.OrderReferenceId);
    const pugi::xml_node a = call.Send(FTransport, "DeleteOrderResult", respId);
    DeleteOrderResultType r;
    r.OrderId = Str(a, "OrderId");
    r.OrderReferenceId = OptStr(a, "OrderReferenceId");
    // Only the exact text DeleteConfirmed, blanks around it aside, counts as deleted. Any other
    // text reads as DeleteRejected, so an unknown status is never reported as a successful
    // deletion.
    r.DeleteStatus = Str(a, "DeleteStatus").trimmed() == QLatin1String("DeleteConfirmed")
                         ? DeleteStatusEnum::DeleteConfirmed
                         : DeleteStatusEnum::DeleteRejected;
    r.RejectReason = OptStr(a, "RejectReason");
    return r;
}

StatusNotificationAcknowledgementType TResponder::StatusNotification(const OrderType& request,
                                                                     const MessageIdentificationType& reqId,
                                                                     MessageIdentificationType& respId)
{
    TCall call(QStringLiteral("StatusNotification"), reqId);
    // Sends the same OrderType that PlaceOrder returns, which is why WriteOrder and the reading
    // code in PlaceOrder have to cover the same fields under the same names.
    WriteOrder(call.Body(), "StatusNotification", request);
    const pugi::xml_node a = call.Send(FTransport, "StatusNotificationAcknowledgement", respId);
    return {DateTimeOf(Str(a, "StatusNotificationReceived"))};
}

QByteArray PlaceOrderEnvelope(const PlaceOrderType& request, const MessageIdentificationType& requestIdentification)
{
    // Uses the same constructor and writer as TResponder::PlaceOrder, so a change to either shows
    // up here as well. No transport is involved and nothing is sent.
    TCall call(QStringLiteral("PlaceOrder"), requestIdentification);
    WritePlaceOrder(call.Body(), request);
    return call.Bytes();
}

QByteArray StatusNotificationEnvelope(const OrderType& request, const MessageIdentificationType& requestIdentification)
{
    TCall call(QStringLiteral("StatusNotification"), requestIdentification);
    WriteOrder(call.Body(), "StatusNotification", request);
    return call.Bytes();
}

}  // namespace Papyrus40
