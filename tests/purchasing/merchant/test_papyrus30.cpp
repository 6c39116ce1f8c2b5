// The paper merchant's message sets on the wire: the version 3 envelopes and
// answers (element order, optional and repeated elements, reject details
// key/value) and the version 4 wire names (Object, Key/Value) beside them,
// against golden files.
#include "platform/core/datetime.h"
#include "platform/net/soaptransport.h"
#include "purchasing/merchant/papyrusinteractions30.h"
#include "purchasing/merchant/papyrusinteractions40.h"
#include "purchasing/merchant/server_hdws_1_00.h"
#include "tests/support/golden.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace test_papyrus30 {

namespace {

// The local offset of the times replaced, so that the files hold in any zone.
QByteArray Zonatlan(const QByteArray& xml)
{
    QString s = QString::fromUtf8(xml);
    // "T10:30:00.000+01:00" becomes "T10:30:00.000+ZONA", and a "Z" ending is replaced in the same
    // way. The pattern needs three digits of milliseconds, so a time written without them keeps
    // its offset and would tie the file to one zone.
    s.replace(QRegularExpression(QStringLiteral("(T\\d\\d:\\d\\d:\\d\\d\\.\\d\\d\\d)(Z|[+-]\\d\\d:\\d\\d)")),
              QStringLiteral("\\1+ZONA"));
    // one element per line, for a readable file
    s.replace(QStringLiteral("><"), QStringLiteral(">\n<"));
    return s.toUtf8() + '\n';
}

// The golden files hold the form after Zonatlan, not the bytes of the wire: the zone is masked and
// the elements stand on separate lines. A check on exact bytes has to look at the envelope itself,
// as the contains() checks below do.
void Golden(const char* name, const QByteArray& xml)
{
    tvxtest::ExpectGolden(QStringLiteral("tests/purchasing/golden/") + QLatin1String(name), Zonatlan(xml));
}

// A fixed time keeps the envelopes the same in each run. TDateTime counts in days, so Ido + 1 is
// 18 December 2026, 10:30.
const TDateTime Ido = EncodeDateTime(2026, 12, 17, 10, 30, 0, 0);

TEST(PapyrusUzenetek, Version3EnvelopesWriteOnlyWhatIsSetInElementOrder)
{
    const Papyrus30::MessageIdentificationType id{QStringLiteral("M-1"), Ido};

    // Without lines there is no OrderLine; an unset OrderId is left out,
    // an empty reference is written empty.
    Papyrus30::PlaceOrderType ures;
    ures.DeliveryAddressId = QStringLiteral("SZ1");
    ures.LastUpdated = Ido;
    // A null QString put into the optional still makes it set. That is the difference between an
    // empty element and none: OrderId, never assigned here, has no value and is not written.
    ures.OrderReferenceId = QString();
    const QByteArray u = Papyrus30::PlaceOrderEnvelope(ures, id);
    EXPECT_FALSE(u.contains("OrderLine"));
    // The closing ">" matches an opening or closing OrderId tag under any prefix, while
    // OrderReferenceId does not match.
    EXPECT_FALSE(u.contains("OrderId>"));
    Golden("papyrus3_placeorder_ures.xml", u);

    Papyrus30::PlaceOrderType o = ures;
    // OrderId was unset in the first message and is now set but empty, so the golden file shows
    // the other of the two cases.
    o.OrderId = QString();
    o.OrderReferenceId = QStringLiteral("1234-1");
    o.ProductionPlanning = false;
    o.InvoiceNote = QStringLiteral("Számla <&> megjegyzés");
    // The first line fills its optional fields and the second has none of them, so the file shows
    // both shapes under one order. The dates are Ido plus one day and plus three days.
    o.OrderLine = {{QStringLiteral("P100"), 1500, Ido + 1, QStringLiteral("első"), Ido + 3},
                   {QStringLiteral("P200"), 10, std::nullopt, std::nullopt, std::nullopt}};
    Golden("papyrus3_placeorder.xml", Papyrus30::PlaceOrderEnvelope(o, id));

    Papyrus30::StockPriceQueryType q;
    q.DeliveryAddressId = QStringLiteral("SZ1");
    q.add(QStringLiteral("P200"), 5);
    q.add(QStringLiteral("P100"), 500);
    const QByteArray sq = Papyrus30::StockPriceQueryEnvelope(q, id);
    // P200 was added first and has to stay first: the query keeps the order of the add() calls and
    // does not sort by article.
    EXPECT_LT(sq.indexOf("P200"), sq.indexOf("P100"));
    Golden("papyrus3_stockpricequery.xml", sq);

    Golden("papyrus3_deleteorder.xml", Papyrus30::DeleteOrderEnvelope({QStringLiteral("PAP-9"), std::nullopt}, id));
}

TEST(PapyrusUzenetek, Version4WritesObjectAndKeyValue)
{
    const Papyrus40::MessageIdentificationType id{QStringLiteral("M-2"), Ido};
    Papyrus40::PlaceOrderType o;
    o.DeliveryAddressId = QStringLiteral("SZ1");
    o.LastUpdated = Ido;
    o.OrderReferenceId = QString();
    Papyrus40::PlaceOrderLineType l;
    l.ArticleNumber = QStringLiteral("P100");
    l.Quantity = 1500;
    l.RequestedDeliveryDate = Ido + 1;
    // Two of the four flags are unset, so the golden file also shows which elements are left out.
    l.PalletFlags = Papyrus40::PalletFlagsType{QStringLiteral("Vevő"), std::nullopt, QStringLiteral("Könyv"), std::nullopt};
    o.OrderLine = {l};
    const QByteArray po = Papyrus40::PlaceOrderEnvelope(o, id);
    EXPECT_TRUE(po.contains("<p:Object>Könyv</p:Object>"));
    // The underscore form of the name must not reach the wire, where the element is called plain
    // Object.
    EXPECT_FALSE(po.contains("Object_"));
    EXPECT_FALSE(po.contains("OrderId>"));
    Golden("papyrus4_placeorder.xml", po);

    Papyrus40::OrderType n;
    n.OrderId = QStringLiteral("PAP-1");
    n.LastUpdated = Ido;
    Papyrus40::OrderLineType nl;
    nl.ArticleNumber = QStringLiteral("P100");
    nl.Quantity = 1500;
    nl.OrderStatus = Papyrus40::OrderStatusEnum::Rejected;
    nl.RejectReason = QStringLiteral("Nincs készleten");
    // One pair of key and value; version 4 writes the two names with capitals, unlike the
    // lower-case names that the version 3 reader expects.
    nl.RejectDetails_ = {{QStringLiteral("raktar"), QStringLiteral("0")}};
    n.OrderLine = {nl};
    const QByteArray sn = Papyrus40::StatusNotificationEnvelope(n, id);
    EXPECT_TRUE(sn.contains("<p:Key>raktar</p:Key><p:Value>0</p:Value>"));
    Golden("papyrus4_statusnotification.xml", sn);
}

// Wraps a payload in a complete version 3 answer with a fixed header. The responder name completes
// the namespace bound to r, so "PlaceOrder" gives urn:kepa:order:placement:PlaceOrderResponder:3,
// while p stays the shared placement namespace. A payload therefore has to use r for the
// responder's own elements and p for the shared ones.
QByteArray Valasz(const char* responder, const QByteArray& body)
{
    return QByteArray("<?xml version=\"1.0\"?><s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\">"
                      "<s:Header><h:responseIdentification xmlns:h=\"urn:kepa:message:headers:3\">"
                      "<h:MessageId>V-7</h:MessageId><h:Timestamp>2026-12-17T10:31:00+01:00</h:Timestamp>"
                      "</h:responseIdentification></s:Header><s:Body xmlns:p=\"urn:kepa:order:placement:3\""
                      " xmlns:r=\"urn:kepa:order:placement:") +
           responder + "Responder:3\">" + body + "</s:Body></s:Envelope>";
}

TEST(PapyrusUzenetek, Version3AnswersReadOptionalAndRepeatedElements)
{
    // The readers fill this from the answer's header, which is why V-7 from Valasz is expected in
    // it below.
    Papyrus30::MessageIdentificationType id;
    // The answer mixes the cases on purpose: no OrderId, an empty reference, a confirmed line with
    // two fees, and a rejected line without a price but with two details.
    const Papyrus30::OrderType o = Papyrus30::ReadOrder(
        Valasz("PlaceOrder",
               "<r:Order><p:OrderReferenceId></p:OrderReferenceId><p:LastUpdated>2026-12-17T10:31:00+01:00</p:LastUpdated>"
               "<p:Price>1234.5</p:Price>"
               "<p:OrderLine><p:ArticleNumber>P100</p:ArticleNumber><p:Quantity>1500</p:Quantity><p:Price>1000</p:Price>"
               "<p:OrderStatus>Confirmed</p:OrderStatus><p:Fee><p:Id>A</p:Id><p:Price>1.5</p:Price></p:Fee>"
               "<p:Fee><p:Id>B</p:Id><p:Price>2</p:Price><p:Description>Vágás</p:Description></p:Fee>"
               "<p:DeliveryDate>2026-12-22</p:DeliveryDate></p:OrderLine>"
               "<p:OrderLine><p:ArticleNumber>P200</p:ArticleNumber><p:Quantity>10</p:Quantity>"
               "<p:OrderStatus>Rejected</p:OrderStatus><p:RejectReason>Nincs</p:RejectReason>"
               "<p:RejectDetails><p:key>raktar</p:key><p:value>0</p:value></p:RejectDetails>"
               "<p:RejectDetails><p:Key>nagybetus</p:Key><p:Value>x</p:Value></p:RejectDetails></p:OrderLine>"
               "<p:ShippingTour>7</p:ShippingTour></r:Order>"),
        id);
    EXPECT_EQ(id.MessageId, "V-7");
    // A missing element leaves the optional without a value, while an empty element gives a set,
    // empty text. A caller can tell the two apart.
    EXPECT_FALSE(o.OrderId.has_value());
    ASSERT_TRUE(o.OrderReferenceId.has_value());
    EXPECT_EQ(*o.OrderReferenceId, QString());
    EXPECT_EQ(o.Price, 1234.5);
    EXPECT_EQ(o.ShippingTour, 7);
    ASSERT_EQ(o.OrderLine.size(), 2);
    const Papyrus30::OrderLineType& a = o.OrderLine[0];
    EXPECT_EQ(a.OrderStatus, Papyrus30::OrderStatusEnum::Confirmed);
    // The size is asserted before the indexing, because reading past the end of a QList is
    // undefined and could end the whole test program.
    ASSERT_EQ(a.Fee.size(), 2);
    EXPECT_FALSE(a.Fee[0].Description.has_value());
    EXPECT_EQ(a.Fee[1].Description, QStringLiteral("Vágás"));
    EXPECT_EQ(a.Fee[0].Price, 1.5);
    // The answer gives a plain date without time or offset, so just the day is compared.
    EXPECT_EQ(DateTimeToQDate(*a.DeliveryDate), QDate(2026, 12, 22));
    EXPECT_FALSE(a.RequestedDeliveryDate.has_value());
    EXPECT_TRUE(a.RejectDetails_.isEmpty());
    const Papyrus30::OrderLineType& b = o.OrderLine[1];
    EXPECT_EQ(b.OrderStatus, Papyrus30::OrderStatusEnum::Rejected);
    EXPECT_FALSE(b.Price.has_value());
    // version 3 names its details key/value: the version 4 spelling is not read
    ASSERT_EQ(b.RejectDetails_.size(), 2);
    EXPECT_EQ(b.RejectDetails_[0].key, "raktar");
    EXPECT_EQ(b.RejectDetails_[0].value, "0");
    // The second detail still counts as an entry, which is why the size is 2 while its key is
    // empty.
    EXPECT_EQ(b.RejectDetails_[1].key, QString());

    // Here the inner elements carry the responder's prefix r, whereas the lines of an order carry
    // p.
    const Papyrus30::StockPriceQueryResultType sp = Papyrus30::ReadStockPriceQueryResult(
        Valasz("StockPriceQuery", "<r:StockPriceQueryResult><r:LastUpdated>2026-12-17T10:31:00+01:00</r:LastUpdated>"
                                  "<r:StockPriceLine><r:ArticleNumber>P100</r:ArticleNumber><r:Quantity>5</r:Quantity>"
                                  "<r:NextDeliveryDate>2026-12-20T08:00:00+01:00</r:NextDeliveryDate></r:StockPriceLine>"
                                  "</r:StockPriceQueryResult>"),
        id);
    ASSERT_EQ(sp.StockPriceLine.size(), 1);
    EXPECT_FALSE(sp.StockPriceLine[0].Price.has_value());
    EXPECT_TRUE(sp.StockPriceLine[0].NextDeliveryDate.has_value());
    // An answer without a line is valid and gives an empty list. Its time ends in Z, so that form
    // of the offset is read as well.
    EXPECT_TRUE(Papyrus30::ReadStockPriceQueryResult(
                    Valasz("StockPriceQuery", "<r:StockPriceQueryResult><r:LastUpdated>2026-12-17T10:31:00Z"
                                              "</r:LastUpdated></r:StockPriceQueryResult>"),
                    id)
                    .StockPriceLine.isEmpty());

    const Papyrus30::DeleteOrderResultType d = Papyrus30::ReadDeleteOrderResult(
        Valasz("DeleteOrder", "<r:DeleteOrderResult><r:OrderId>PAP-9</r:OrderId><r:DeleteStatus>DeleteConfirmed"
                              "</r:DeleteStatus></r:DeleteOrderResult>"),
        id);
    // The status text is turned into its enum value, and the reference missing from the answer
    // stays without a value.
    EXPECT_EQ(d.DeleteStatus, Papyrus30::DeleteStatusEnum::DeleteConfirmed);
    EXPECT_FALSE(d.OrderReferenceId.has_value());

    // Wrong answers raise.
    EXPECT_THROW(Papyrus30::ReadOrder(Valasz("PlaceOrder", "<r:Valami/>"), id), ESoapError);
    // "Talán" is none of the known statuses. The reader raises instead of falling back to a
    // default, which a caller could take for a real answer.
    EXPECT_THROW(Papyrus30::ReadDeleteOrderResult(
                     Valasz("DeleteOrder", "<r:DeleteOrderResult><r:OrderId>1</r:OrderId><r:DeleteStatus>Talán"
                                           "</r:DeleteStatus></r:DeleteOrderResult>"),
                     id),
                 ESoapError);
}

// An integer of the answer that is no integer of its range is refused like
// a bad date, never read as 0; an empty one stays 0 (or none).
TEST(PapyrusUzenetek, Version3IntegersThatDoNotParseAreRefused)
{
    Papyrus30::MessageIdentificationType id;
    // Turns both outcomes into one text, the two numbers as "1500/7" or the message of the error,
    // so that a single table can list good and refused input.
    const auto olvas = [&](const QByteArray& mennyiseg, const QByteArray& tura) {
        try {
            const Papyrus30::OrderType o = Papyrus30::ReadOrder(
                Valasz("PlaceOrder", "<r:Order><p:LastUpdated>2026-12-17T10:31:00+01:00</p:LastUpdated>"
                                     "<p:OrderLine><p:ArticleNumber>P1</p:ArticleNumber><p:Quantity>" + mennyiseg +
                                         "</p:Quantity><p:OrderStatus>Confirmed</p:OrderStatus></p:OrderLine>"
                                         "<p:ShippingTour>" + tura + "</p:ShippingTour></r:Order>"),
                id);
            // "-" stands for a ShippingTour without a value. Quantity is not optional, so its
            // empty element shows as 0.
            const QString tur = o.ShippingTour ? QString::number(*o.ShippingTour) : QStringLiteral("-");
            // value(0) gives a default line if the list is empty, so a lost line shows up as a
            // wrong text and not as a crash.
            return QStringLiteral("%1/%2").arg(o.OrderLine.value(0).Quantity).arg(tur);
        } catch (const ESoapError& e) {
            return e.Message();
        }
    };
    // Spaces around a number are accepted: " 12 " reads as 12. "99999999999" has digits only but
    // is above 2147483647, the largest 32-bit integer, so it is refused like "abc". The message
    // names the element and quotes the text as it came, which lets a row tell which of the two
    // numbers failed.
    const struct {
        const char* Mennyiseg;
        const char* Tura;
        const char* Eredmeny;
    } esetek[] = {
        {"1500", "7", "1500/7"},
        {" 12 ", "", "12/-"},
        {"", "3", "0/3"},
        {"abc", "7", "Érvénytelen egész szám a válaszban (Quantity): \"abc\""},
        {"12.5", "7", "Érvénytelen egész szám a válaszban (Quantity): \"12.5\""},
        {"99999999999", "7", "Érvénytelen egész szám a válaszban (Quantity): \"99999999999\""},
        {"5", "x", "Érvénytelen egész szám a válaszban (ShippingTour): \"x\""},
    };
    for (const auto& e : esetek)
        EXPECT_EQ(olvas(e.Mennyiseg, e.Tura), QString::fromUtf8(e.Eredmeny)) << e.Mennyiseg << " " << e.Tura;
}

// An answer whose payload is in another namespace than the operation's
// responder, or whose envelope is not SOAP 1.1, is refused with its text;
// the same answer in its namespaces reads.
TEST(PapyrusUzenetek, Version3AnswersOutsideTheirNamespacesAreRefused)
{
    Papyrus30::MessageIdentificationType id;
    // The good answer from which the refused ones are made. Each of them changes one namespace and
    // nothing else, so a refusal can have no other cause.
    const QByteArray jo = Valasz("DeleteOrder", "<r:DeleteOrderResult><r:OrderId>PAP-9</r:OrderId><r:DeleteStatus>"
                                                "DeleteConfirmed</r:DeleteStatus></r:DeleteOrderResult>");
    // Returns the error text, or "beolvasva" when the answer was read without an error.
    const auto szoveg = [&](const QByteArray& v) {
        try {
            Papyrus30::ReadDeleteOrderResult(v, id);
        } catch (const ESoapError& e) {
            return e.Message();
        }
        return QStringLiteral("beolvasva");
    };
    // The unchanged answer has to read, otherwise the refusals below would prove nothing.
    EXPECT_EQ(szoveg(jo), QStringLiteral("beolvasva"));
    // The payload moves to the namespace of another real operation, though its element names still
    // fit. replace() works in place, hence the copy of jo in each case.
    EXPECT_EQ(szoveg(QByteArray(jo).replace("DeleteOrderResponder:3", "PlaceOrderResponder:3")),
              QStringLiteral("A válasz nem a várt névtérben érkezett (urn:kepa:order:placement:PlaceOrderResponder:3)."));
    EXPECT_EQ(szoveg(QByteArray(jo).replace("xmlns:r=\"urn:kepa:order:placement:DeleteOrderResponder:3\"",
                                            "xmlns:r=\"urn:evil\"")),
              QStringLiteral("A válasz nem a várt névtérben érkezett (urn:evil)."));
    // With a foreign envelope namespace the payload's own namespace is still right, so the refusal
    // comes from the envelope and has a different text.
    EXPECT_EQ(szoveg(QByteArray(jo).replace("http://schemas.xmlsoap.org/soap/envelope/", "urn:evil")),
              QStringLiteral("A válasz nem SOAP boríték."));
}

TEST(PapyrusUzenetek, Version3InterfacesAreRegisteredWithTheirActions)
{
    QStringList sorok;
    // Joining the six fields with "|" makes one text per interface, so a failure shows the whole
    // entry. The comparison also fixes the order of the entries. The action is the responder's
    // namespace followed by ":" and the operation, while the Namespace field has no "Responder" in
    // it.
    for (const Papyrus30::TInterface& i : Papyrus30::Interfaces())
        sorok << QStringList{i.Name, i.Unit, i.Namespace, i.SoapAction, i.Request, i.Response}.join(u'|');
    EXPECT_EQ(sorok, (QStringList{
                         "PlaceOrderResponderInterface|PlaceOrderInteraction_3_130719|urn:kepa:order:placement:PlaceOrder:3|"
                         "urn:kepa:order:placement:PlaceOrderResponder:3:PlaceOrder|PlaceOrder|Order",
                         "StockPriceQueryResponderInterface|StockPriceQueryInteraction_3_0|"
                         "urn:kepa:order:placement:StockPriceQuery:3|"
                         "urn:kepa:order:placement:StockPriceQueryResponder:3:StockPriceQuery|StockPriceQuery|"
                         "StockPriceQueryResult",
                         "DeleteOrderResponderInterface|DeleteOrderInteraction_3_0|urn:kepa:order:placement:DeleteOrder:3|"
                         "urn:kepa:order:placement:DeleteOrderResponder:3:DeleteOrder|DeleteOrder|DeleteOrderResult"}));
}

TEST(PapyrusUzenetek, TheWebShopActionNamesItsOperation)
{
    const QString vegpont = QStringLiteral("https://bolt.example/api/v1/server_hdws_1_00.php");
    // The default keeps the placeholder for the operation's name; SoapAction, used below, gives
    // the action with the name in its place.
    EXPECT_EQ(server_hdws_1_00::DefaultSoapAction(vegpont), vegpont + "#%operationName%");
    QStringList muveletek;
    // mid() cuts the address off the front, so that "#Auth" is left and the result type follows
    // after ">".
    for (const server_hdws_1_00::TOperation& o : server_hdws_1_00::Operations())
        muveletek << server_hdws_1_00::SoapAction(vegpont, o.Name).mid(vegpont.size()) + u'>' + o.Result;
    EXPECT_EQ(muveletek, (QStringList{"#PreAuth>string", "#Auth>AuthOut", "#GetProducts>ArrayOfProductOut",
                                      "#RemoveProductFromCurrentSession>integer", "#AddProductToCurrentSession>integer",
                                      "#CheckProductFromCurrentSession>ProductOut", "#Commit>string"}));
}

}  // namespace

}  // namespace test_papyrus30
