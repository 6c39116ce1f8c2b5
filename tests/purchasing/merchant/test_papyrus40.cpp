// The paper merchant's client against the loopback stand-in, which checks
// every envelope (action, authorization, header, namespaces, element order)
// and answers from fixture files: the eight interactions, the failures, the
// envelope log files and their retention.
#include "framework/tervixnaplo.h"
#include "platform/core/datetime.h"
#include "platform/net/soaptransport.h"
#include "purchasing/merchant/papyrus40_funkciok.h"
#include "purchasing/merchant/papyrusinteractions40.h"
#include "tests/purchasing/merchant/merchantserver.h"
#include "tests/support/hostileanswers.h"
#include "tests/support/envscope.h"
#include "tests/support/httpsserver.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <memory>

namespace test_papyrus40 {

using namespace Papyrus40;

namespace {

// The client joins the parts of its error texts with this on every platform, and the tests compare
// those texts exactly.
const QString CRLF = QStringLiteral("\r\n");

// One service process serves the whole suite, while each test gets a new client, an empty log
// folder and an empty error text. The usual path of a test is a call on Client, a check of its
// results, then the journal for what reached the service and LastRequest for the envelope. The
// service picks its answer by the article or order id, so names such as "REJ1", "O2", "M2",
// "fault" and "slow" select a case and cannot be changed freely.
class PapyrusClient : public ::testing::Test {
protected:
    // Starting the process once per suite saves a Python start for each test; reset() runs the
    // destructor that kills it.
    static void SetUpTestSuite() { Server = std::make_unique<tvxtest::TMerchantStandIn>(); }
    static void TearDownTestSuite() { Server.reset(); }

    void SetUp() override
    {
        // A failed assertion in SetUp keeps the test body from running, so a missing service is
        // reported here and not as a row of connection errors.
        ASSERT_GT(Server->Port, 0) << "the stand-in service did not start";
        ASSERT_TRUE(LogDir.isValid());
        Server->Configure(Client);
        Client.SetDeliveryAddressId(QStringLiteral("10"));
        Client.SetLogDir(LogDir.path());
        // The journal is shared by the suite. Taking it here drops what earlier tests sent, so a
        // test finds just its own requests.
        Server->TakeJournal();
    }

    QStringList LogFiles() const
    {
        return QDir(LogDir.path()).entryList({QStringLiteral("*.xml.log")}, QDir::Files, QDir::Name);
    }
    QString LogText(const QString& name) const
    {
        QFile f(QDir(LogDir.path()).filePath(name));
        // A file that cannot be opened gives an empty text, which then fails the caller's
        // comparison.
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    // The last request as the server saw it, parsed.
    pugi::xml_node LastRequest(pugi::xml_document& doc, const char* element)
    {
        // The text comes from the client's own copy of the envelope. The returned node points into
        // doc, so doc has to live as long as the node is used.
        const QByteArray b = Client.LastSOAPRequestXML().toUtf8();
        EXPECT_TRUE(doc.load_buffer(b.constData(), size_t(b.size())));
        return soapxml::Child(soapxml::Child(doc.document_element(), "Body"), element);
    }

    static inline std::unique_ptr<tvxtest::TMerchantStandIn> Server;
    QTemporaryDir LogDir;
    // Declared after LogDir and so destroyed before it: the folder is still there while the client
    // goes away.
    TPapyrus40_Kezelo Client;
    QString Errors;
};

TEST_F(PapyrusClient, StockQueryAddsUpTheLinesOfEachAskedArticleInOneCall)
{
    QList<int> stocks;
    ASSERT_TRUE(Client.GetStockForArticles({QStringLiteral("P100"), QStringLiteral("P200")}, Errors, false, stocks))
        << Errors.toStdString();
    EXPECT_EQ(stocks, (QList<int>{155, 0}));   // 120 + 30 + 5; unknown and unasked lines skipped
    // One entry with the count 2 shows that both articles went out in a single request.
    EXPECT_EQ(Server->TakeJournal(), QStringList{QStringLiteral("StockQuery\t2")});

    pugi::xml_document doc;
    pugi::xml_node q = LastRequest(doc, "StockQuery");
    EXPECT_EQ(soapxml::Text(soapxml::Child(q, "DeliveryAddressId")), QStringLiteral("10"));
    QStringList sent;
    // The lines stand beside other children such as DeliveryAddressId, so the loop filters by
    // local name, whatever the prefix is.
    for (pugi::xml_node l = q.first_child(); l; l = l.next_sibling())
        if (soapxml::LocalName(l) == QLatin1String("QueryLine"))
            sent << soapxml::Text(soapxml::Child(l, "ArticleNumber")) + QLatin1Char('/')
                        + soapxml::Text(soapxml::Child(l, "Quantity"));
    // The call takes no quantities; the client asks for 1 of each article.
    EXPECT_EQ(sent, (QStringList{QStringLiteral("P100/1"), QStringLiteral("P200/1")}));
}

TEST_F(PapyrusClient, StockQueryWithoutArticlesSendsNoLine)
{
    // The two old values show that the result list is emptied and not added to.
    QList<int> stocks{1, 2};
    ASSERT_TRUE(Client.GetStockForArticles({}, Errors, false, stocks)) << Errors.toStdString();
    EXPECT_TRUE(stocks.isEmpty());
    // Even an empty list is sent to the service, as a query with no lines.
    EXPECT_EQ(Server->TakeJournal(), QStringList{QStringLiteral("StockQuery\t0")});
}

TEST_F(PapyrusClient, StockPriceAndPriceQueriesTakeTheAnswerLinesByPosition)
{
    // The nines would show any place that the call left untouched. P200 must come back as 0 in
    // stocks, not as 9.
    QList<int> stocks{9, 9};
    QList<double> prices{9, 9};
    QString currency;
    ASSERT_TRUE(Client.GetStockPricesForArticles({QStringLiteral("P100"), QStringLiteral("P200")}, Errors, {}, stocks,
                                                 prices, currency))
        << Errors.toStdString();
    EXPECT_EQ(stocks, (QList<int>{42, 0}));
    // "1234.5" with a point, whatever the local separator is.
    EXPECT_EQ(prices, (QList<double>{1234.5, 10.25}));
    EXPECT_EQ(currency, QStringLiteral("EUR"));   // the last line within the arrays

    prices = {9, 9};
    ASSERT_TRUE(Client.GetPricesForArticles({QStringLiteral("P100"), QStringLiteral("P200")}, Errors, {}, stocks, prices,
                                            currency));
    EXPECT_EQ(prices, (QList<double>{99.9, 0}));
    // The currency was EUR after the call before; the price query clears it, so no old currency
    // stands beside the new prices.
    EXPECT_EQ(currency, QString());
    EXPECT_EQ(Server->TakeJournal(), (QStringList{QStringLiteral("StockPriceQuery\t2"), QStringLiteral("PriceQuery\t2")}));
}

TEST_F(PapyrusClient, AtpQueryAsksAllLinesInOneCallAndListsRejectedArticles)
{
    QList<double> prices;
    QStringList currencies;
    QList<TDateTime> dates;
    ASSERT_TRUE(Client.GetAtpPricesForArticles({QStringLiteral("P100"), QStringLiteral("P200")}, {500, 10}, Errors,
                                               prices, currencies, dates))
        << Errors.toStdString();
    // The lists keep one entry per asked article. P200 has no offer in the answer and gets price
    // 0, an empty currency and date 0.0, so index 1 still means P200 in all three.
    EXPECT_EQ(prices, (QList<double>{125000, 0}));
    EXPECT_EQ(currencies, (QStringList{QStringLiteral("HUF"), QString()}));
    ASSERT_EQ(dates.size(), 2);
    EXPECT_EQ(DateTimeToQDate(dates[0]), QDate(2026, 12, 30));
    EXPECT_EQ(dates[1], 0.0);
    EXPECT_EQ(Server->TakeJournal(), QStringList{QStringLiteral("AtpQuery\t2")});

    // One rejected article is enough to fail the whole call. The error text has a line for each
    // rejected article, none for P100 between them, and the prices are emptied although P100 was
    // not rejected.
    EXPECT_FALSE(Client.GetAtpPricesForArticles({QStringLiteral("REJ1"), QStringLiteral("P100"), QStringLiteral("REJ2")},
                                                {1, 1, 1}, Errors, prices, currencies, dates));
    EXPECT_EQ(Errors, QStringLiteral("REJ1 : Nem rendelhető") + CRLF + QStringLiteral("REJ2 : Kifutott") + CRLF);
    EXPECT_TRUE(prices.isEmpty());
}

TEST_F(PapyrusClient, AtpQueryWithFewerQuantitiesThanArticlesFailsWithoutSending)
{
    QList<double> prices;
    QStringList currencies;
    QList<TDateTime> dates;
    EXPECT_FALSE(Client.GetAtpPricesForArticles({QStringLiteral("P100"), QStringLiteral("P200")}, {500}, Errors, prices,
                                                currencies, dates));
    EXPECT_FALSE(Errors.isEmpty());
    // The empty journal shows that the lengths are compared before anything is sent.
    EXPECT_TRUE(Server->TakeJournal().isEmpty());
}

TEST_F(PapyrusClient, PlaceOrderCutsTheNotesAndReturnsLinesFeesAndCuts)
{
    TPapyrusPlaceOrderBe in;
    in.aLastUpdated = EncodeDateTime(2026, 12, 17, 10, 0, 0, 0);
    in.aOrderId = QStringLiteral("O1");
    // Both notes are longer than the client lets through: 400 characters are cut to 360 and 140 to
    // 132, as the envelope shows below.
    in.aDeliveryNote = QString(400, QLatin1Char('d'));
    in.aInvoiceNote = QString(140, QLatin1Char('i'));
    // The lists from here on run in parallel: index 0 of each describes the P100 line and index 1
    // the P200 line.
    in.a_ArticleNumber = {QStringLiteral("P100"), QStringLiteral("P200")};
    in.a_Quantity = {500, 10};
    in.a_RequestedDeliveryDate = {EncodeDateTime(2026, 12, 20, 8, 0, 0, 0), EncodeDateTime(2026, 12, 21, 8, 0, 0, 0)};
    in.a_OrderLineNote = {QStringLiteral("első"), QString()};
    in.a_PrintStart = {EncodeDateTime(2026, 12, 23, 6, 0, 0, 0), EncodeDateTime(2026, 12, 23, 6, 0, 0, 0)};
    // "<" and "&" have to be escaped in the envelope; the check below reads the name back from the
    // parsed XML and expects it unchanged.
    in.a_PFCustomer = {QStringLiteral("Vevő <Kft> & Tsa"), QStringLiteral("V2")};
    // The flag decides whether a line has cutting instructions. With false the second line gets no
    // such element, though its sizes and packaging are filled in.
    in.a_Cut = {true, false};
    in.a_CutLength = {700, 0};
    in.a_CutWidth = {500, 0};
    in.a_CutDustFree = {true, false};
    in.a_CutInAngle = {false, false};
    in.a_CutPackaging = {PackagingEnum::REAMED_IN_FOIL, PackagingEnum::UNREAMED};
    TPapyrusPlaceOrderKi out;
    ASSERT_TRUE(Client.PlaceOrder(in, out, Errors)) << Errors.toStdString();
    // The service gives its own number as oOrderId, and the id passed in, O1, comes back as the
    // reference.
    EXPECT_EQ(out.oOrderId, QStringLiteral("PAP-1"));
    EXPECT_EQ(out.oOrderReferenceId, QStringLiteral("O1"));
    EXPECT_EQ(out.oPrice, 1234.5);
    EXPECT_EQ(out.oCurrency, QStringLiteral("HUF"));
    EXPECT_EQ(out.oShippingTour, 7);
    EXPECT_EQ(out.o_ArticleNumber, (QStringList{QStringLiteral("P100"), QStringLiteral("P200")}));
    // Fees are a list per line: three for the first line and one for the second.
    EXPECT_EQ(out.o_FeeId, (QList<QStringList>{{"A", "B", "C"}, {"D"}}));
    EXPECT_EQ(out.o_FeePrice, (QList<QList<double>>{{1.5, 2, 3}, {4}}));
    // A fee without a description gets an empty text, so index 1 is "B", 2 and "Vágás" in the
    // three fee lists alike.
    EXPECT_EQ(out.o_FeeDescription.at(0), (QStringList{QString(), QStringLiteral("Vágás"), QString()}));
    // A line without a cutting result gets zeros, which keeps these lists in step with the
    // articles.
    EXPECT_EQ(out.o_CutNumberOfCuts, (QList<int>{3, 0}));
    EXPECT_EQ(out.o_CutNumberOfDaughters, (QList<int>{6, 0}));
    EXPECT_EQ(DateTimeToQDate(out.o_ConfirmedDeliveryDate.at(0)), QDate(2026, 12, 22));
    EXPECT_EQ(out.o_OrderStatus.at(0), OrderStatusEnum::Confirmed);

    pugi::xml_document doc;
    pugi::xml_node po = LastRequest(doc, "PlaceOrder");
    EXPECT_EQ(soapxml::Text(soapxml::Child(po, "DeliveryNote")).size(), 360);
    EXPECT_EQ(soapxml::Text(soapxml::Child(po, "InvoiceNote")).size(), 132);
    EXPECT_TRUE(soapxml::Child(po, "OrderReferenceId"));   // sent even when empty
    pugi::xml_node line1 = soapxml::Child(po, "OrderLine");
    // This works because the order lines follow one another directly in the envelope.
    pugi::xml_node line2 = line1.next_sibling();
    EXPECT_EQ(soapxml::Text(soapxml::Child(soapxml::Child(line1, "PalletFlags"), "Customer")),
              QStringLiteral("Vevő <Kft> & Tsa"));
    EXPECT_TRUE(soapxml::Child(soapxml::Child(line2, "PalletFlags"), "Object"));   // the optional ones sent empty
    EXPECT_EQ(soapxml::Text(soapxml::Child(soapxml::Child(line1, "CuttingInstructions"), "Packaging")),
              QStringLiteral("REAMED_IN_FOIL"));
    EXPECT_FALSE(soapxml::Child(line2, "CuttingInstructions"));
    // No reference; the delivery address the client was set to.
    EXPECT_EQ(Server->TakeJournal(), QStringList{QStringLiteral("PlaceOrder\t2\t\t10")});
}

TEST_F(PapyrusClient, PlaceOrderWithARejectedLineOrWithoutAnOrderIdFails)
{
    TPapyrusPlaceOrderBe in;
    in.aOrderId = QStringLiteral("O2");
    in.a_ArticleNumber = {QStringLiteral("P100"), QStringLiteral("P200")};
    // The other per-line lists stay empty and the order is still sent: the error below is the
    // reject reason from the answer, not a complaint about lengths.
    in.a_Quantity = {500, 10};
    TPapyrusPlaceOrderKi out;
    EXPECT_FALSE(Client.PlaceOrder(in, out, Errors));
    EXPECT_EQ(Errors, QStringLiteral("Nincs készleten"));
    // The rejected line keeps its place with an empty article and price 0, and its reason stands
    // at the same index.
    EXPECT_EQ(out.o_ArticleNumber, (QStringList{QStringLiteral("P100"), QString()}));
    EXPECT_EQ(out.o_Price, (QList<double>{1000, 0}));
    EXPECT_EQ(out.o_RejectReason, (QStringList{QString(), QStringLiteral("Nincs készleten")}));

    in.aOrderId = QStringLiteral("O3");
    EXPECT_FALSE(Client.PlaceOrder(in, out, Errors));
    // The call fails without a text, and the text of the call before is cleared. A caller has to
    // go by the return value, not by whether Errors is empty.
    EXPECT_EQ(Errors, QString());
}

TEST_F(PapyrusClient, GetOrderReadsTheOrderAndIsTrueOnlyForAReceivedOne)
{
    TPapyrusGetOrderKi o;
    ASSERT_TRUE(Client.GetOrder(QStringLiteral("M1"), o, Errors)) << Errors.toStdString();
    EXPECT_EQ(o.oOrderReferenceId, QStringLiteral("REF-1"));
    EXPECT_EQ(o.oDeliveryAddressId, QStringLiteral("10"));
    EXPECT_EQ(o.oPriceTotal, 2500.75);
    EXPECT_EQ(o.oShippingTour, 4);
    EXPECT_TRUE(o.oProductionPlanning);
    EXPECT_EQ(o.oInvoiceNote, QStringLiteral("Számla megjegyzés"));
    EXPECT_EQ(o.o_ArticleNumber, (QStringList{QStringLiteral("P100"), QStringLiteral("P200")}));
    EXPECT_EQ(o.o_OrderLineStatus, (QList<OrderStatusEnum>{OrderStatusEnum::Confirmed, OrderStatusEnum::Received}));
    // A line without fees has an empty list of its own, so the outer list still has one entry per
    // article.
    EXPECT_EQ(o.o_FeeId, (QList<QStringList>{{"F1"}, {}}));
    EXPECT_EQ(o.o_Object, (QStringList{QStringLiteral("Könyv"), QString()}));
    EXPECT_EQ(o.o_Length, (QList<double>{700, 0}));
    EXPECT_EQ(o.o_Packaging.at(0), PackagingEnum::BOXED);
    EXPECT_EQ(o.o_NumberOfDaughters, (QList<int>{4, 0}));
    EXPECT_EQ(DateTimeToQDate(o.o_DeliveryDate.at(0)), QDate(2026, 12, 21));

    // The service answered, so there is no error text; false says that the order is not a received
    // one.
    EXPECT_FALSE(Client.GetOrder(QStringLiteral("M2"), o, Errors));
    EXPECT_EQ(Errors, QString());
    // For this interaction the journal's third field is the order id asked for.
    EXPECT_EQ(Server->TakeJournal(), (QStringList{QStringLiteral("GetOrder\t0\tM1"), QStringLiteral("GetOrder\t0\tM2")}));
}

TEST_F(PapyrusClient, DeleteOrderIsTrueWhenConfirmed)
{
    EXPECT_TRUE(Client.DeleteOrder(QStringLiteral("M1"), QString(), Errors)) << Errors.toStdString();
    // An unconfirmed delete is no error either: it returns false with an empty text. Both requests
    // are in the journal below.
    EXPECT_FALSE(Client.DeleteOrder(QStringLiteral("M2"), QStringLiteral("R2"), Errors));
    EXPECT_EQ(Errors, QString());
    pugi::xml_document doc;
    EXPECT_EQ(soapxml::Text(soapxml::Child(LastRequest(doc, "DeleteOrder"), "OrderReferenceId")), QStringLiteral("R2"));
    EXPECT_EQ(Server->TakeJournal(), (QStringList{QStringLiteral("DeleteOrder\t0"), QStringLiteral("DeleteOrder\t0")}));
}

TEST_F(PapyrusClient, StatusNotificationIsNotSentByTheClientButItsMessageIsWellFormed)
{
    TDateTime received = 1;
    // The client refuses by itself, and the empty journal confirms that nothing went out.
    EXPECT_FALSE(Client.OrderStatusNotification({}, received, Errors));
    EXPECT_EQ(Errors, QStringLiteral("Ez a funkció nem támogatott!"));
    EXPECT_TRUE(Server->TakeJournal().isEmpty());

    // The interaction itself, as the message layer writes it.
    TSoapSettings s;
    s.Url = QStringLiteral("https://%1/soap/").arg(Server->Host());
    s.CaFile = tvxtest::TTestCa::Default().CaFile();
    s.UserName = Server->User;
    s.Password = Server->Password;
    // The message goes through a transport and responder built here, because the client offers no
    // way to send it. Address, certificate and account are therefore set again by hand.
    TSoapTransport t(s);
    OrderType n;
    n.OrderId = QStringLiteral("N1");
    n.LastUpdated = EncodeDateTime(2026, 12, 17, 10, 0, 0, 0);
    n.Price = PriceType{1234.5, QStringLiteral("HUF")};
    OrderLineType l;
    l.ArticleNumber = QStringLiteral("P100");
    l.Quantity = 5;
    l.ConfirmedDeliveryDate = EncodeDate(2026, 12, 22);
    l.RejectReason = QString();   // set, so written though empty
    l.Fee.append(FeeType{QStringLiteral("A"), {2, QStringLiteral("HUF")}, std::nullopt});
    l.Cutting = CuttingResultType{1, 2};
    n.OrderLine.append(l);
    // The request carries a new id and the current time; respId is filled from the header of the
    // answer.
    MessageIdentificationType reqId{TPapyrus40_Kezelo::NewMessageId(), QDateTimeToDateTime(QDateTime::currentDateTime())};
    MessageIdentificationType respId;
    TResponder r(t);
    const StatusNotificationAcknowledgementType ack = r.StatusNotification(n, reqId, respId);
    // Compared in UTC, so that the result does not depend on the zone of the machine.
    EXPECT_EQ(DateTimeToQDateTime(ack.StatusNotificationReceived).toUTC(),
              QDateTime(QDate(2026, 12, 17), QTime(11, 0), Qt::UTC));
    EXPECT_EQ(respId.MessageId, QStringLiteral("PAPYRUS_1"));
    EXPECT_EQ(Server->TakeJournal(), QStringList{QStringLiteral("StatusNotification\t1")});
}

TEST_F(PapyrusClient, MessagesCarryTheActionAndAnIdentificationWithTimestamp)
{
    EXPECT_EQ(SoapAction(QStringLiteral("AtpQuery")), QStringLiteral("urn:papyrus:s2s:order:placement:AtpQueryResponder:4:AtpQuery"));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^TERVIXPRO_ID_\\d+_\\d{8}_\\d{6}_\\d{3}$"))
                    .match(TPapyrus40_Kezelo::NewMessageId())
                    .hasMatch());
    QList<int> stocks;
    ASSERT_TRUE(Client.GetStockForArticles({QStringLiteral("P100")}, Errors, false, stocks));
    pugi::xml_document doc;
    const QByteArray b = Client.LastSOAPRequestXML().toUtf8();
    ASSERT_TRUE(doc.load_buffer(b.constData(), size_t(b.size())));
    pugi::xml_node id = soapxml::Child(soapxml::Child(doc.document_element(), "Header"), "requestIdentification");
    // An absent or malformed timestamp gives an invalid QDateTime, which the next assertion stops
    // before it is compared.
    const QDateTime ts = QDateTime::fromString(soapxml::Text(soapxml::Child(id, "Timestamp")), Qt::ISODateWithMs);
    ASSERT_TRUE(ts.isValid());
    // The two times are compared as instants, with a minute allowed for a slow machine.
    EXPECT_LT(qAbs(ts.secsTo(QDateTime::currentDateTime())), 60);
    EXPECT_TRUE(Client.LastSOAPResponseXML().contains(QLatin1String("StockQueryResult")));
}

TEST_F(PapyrusClient, EachCallWritesTwoEnvelopeFilesWithoutAccountOrHttpHeaders)
{
    QList<int> stocks;
    ASSERT_TRUE(Client.GetStockForArticles({QStringLiteral("P100")}, Errors, false, stocks));
    const QStringList files = LogFiles();
    ASSERT_EQ(files.size(), 2) << files.join(QLatin1Char(' ')).toStdString();
    // BEFORE holds the request and AFTER the answer; a call that gets no answer leaves the first
    // alone, as the time-out test shows.
    EXPECT_TRUE(files.filter(QStringLiteral("_PAPIF_BEFORE.StockQuery.xml.log")).size() == 1);
    EXPECT_TRUE(files.filter(QStringLiteral("_PAPIF_AFTER.StockQuery.xml.log")).size() == 1);
    // HTTP Basic sends the user and password as one Base64 text, so a search for the password
    // alone would miss it in this form.
    const QString basic = QString::fromLatin1((Server->User + QLatin1Char(':') + Server->Password).toUtf8().toBase64());
    for (const QString& f : files) {
        SCOPED_TRACE(f.toStdString());
        const QString text = LogText(f);
        EXPECT_TRUE(text.startsWith(QLatin1String("<?xml")));
        // The search ignores case because HTTP header names may be written in any case.
        for (const QString& banned : {Server->Password, basic, QStringLiteral("Authorization"), QStringLiteral("SOAPAction"),
                                      QStringLiteral("HTTP/1.1"), QStringLiteral("Content-Type")})
            EXPECT_FALSE(text.contains(banned, Qt::CaseInsensitive)) << banned.toStdString();
    }
    // The file and LastSOAPRequestXML have to be the same text, so either can be used to see what
    // was sent.
    EXPECT_EQ(LogText(files.filter(QStringLiteral("BEFORE")).at(0)), Client.LastSOAPRequestXML());
}

// The envelopes hold order and price data: without a log folder they go to
// a sub-folder of the temporary folder that only the user can enter, made
// private again when found open; files are the owner's only in a configured
// folder too; a sub-folder of that name owned by another user takes none.
TEST_F(PapyrusClient, WithoutALogFolderTheEnvelopesGoToAPrivateTemporaryFolder)
{
    const auto owner = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    // Qt also reports the rights of the current user, which differ with who runs the test. They
    // are masked out, and what remains must be exactly read and write for the owner, with nothing
    // for group or others.
    const auto ownerOnly = [&](const QString& file) {
        return (QFile::permissions(file) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser)) == owner;
    };
    QList<int> stocks;
    ASSERT_TRUE(Client.GetStockForArticles({QStringLiteral("P100")}, Errors, false, stocks));
    for (const QString& f : LogFiles())
        EXPECT_TRUE(ownerOnly(QDir(LogDir.path()).filePath(f))) << f.toStdString();

    QTemporaryDir tmp;
    // On Unix Qt takes the temporary folder from TMPDIR, so the client's private folder is made
    // inside tmp and not in the real one.
    const tvxtest::TEnvScope env("TMPDIR", tmp.path());
    Client.SetLogDir(QString());
    // The user id in the name gives each user a folder of their own within a shared temporary
    // folder.
    const QString privat = QDir(tmp.path()).filePath(QStringLiteral("tervix-papyrus-%1").arg(::getuid()));
    // The first turn lets the client create the folder. It ends by opening the folder to 0755, so
    // the second turn shows that the client sets 0700 again on a folder it finds.
    for (int turn = 0; turn < 2; ++turn) {
        ASSERT_TRUE(Client.GetStockForArticles({QStringLiteral("P100")}, Errors, false, stocks));
        EXPECT_TRUE(QDir(tmp.path()).entryList({QStringLiteral("*_PAPIF_*.xml.log")}, QDir::Files).isEmpty());
        const QStringList files = QDir(privat).entryList({QStringLiteral("*_PAPIF_*.xml.log")}, QDir::Files);
        // Two files per call: 2 after the first turn and 4 after the second, so the earlier ones
        // are kept.
        EXPECT_EQ(files.size(), 2 * (turn + 1));
        for (const QString& f : files)
            EXPECT_TRUE(ownerOnly(QDir(privat).filePath(f))) << f.toStdString();
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(privat).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0700u);
        ASSERT_EQ(::chmod(QFile::encodeName(privat).constData(), 0755), 0);
    }
    // The configured folder still has just the two files of the first call; after SetLogDir with
    // an empty path nothing more went there.
    EXPECT_TRUE(LogFiles().size() == 2);

    // Giving a folder to another user needs root, so this part runs only then. The folder is made
    // anew to start empty.
    if (::geteuid() == 0) {
        QDir(privat).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(privat));
        ASSERT_EQ(::chown(QFile::encodeName(privat).constData(), 65534, 65534), 0);
        // The call has to succeed although its envelopes cannot be logged: logging must not stop a
        // query.
        ASSERT_TRUE(Client.GetStockForArticles({QStringLiteral("P100")}, Errors, false, stocks));
        EXPECT_TRUE(QDir(privat).entryList(QDir::Files).isEmpty());
    }
}

TEST_F(PapyrusClient, EnvelopeLogsOlderThanTheLogRetentionAreRemoved)
{
    // The limit comes from the general log settings, so the ages below are set relative to it. It
    // has to be above 0, or days - 1 would put a file's time in the future.
    const int days = TervixNaplo::NaploBeallitasok().NaploFajlTorlesNapUtan;
    ASSERT_GT(days, 0);
    auto make = [&](const QString& name, int ageDays) {
        QFile f(QDir(LogDir.path()).filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
        // Written out before the time is set; otherwise the data would reach the file on closing
        // and renew its modification time.
        f.flush();
        f.setFileTime(QDateTime::currentDateTime().addDays(-ageDays), QFileDevice::FileModificationTime);
    };
    // With a limit of 30 days the three files would be 31, 29 and 31 days old. The first two have
    // the same date in their names, so the one that stays shows that the modification time
    // decides. The third is old enough but has another kind of name and must stay.
    make(QStringLiteral("20200101_000000000_PAPIF_BEFORE.StockQuery.xml.log"), days + 1);
    make(QStringLiteral("20200101_000000000_PAPIF_AFTER.StockQuery.xml.log"), days - 1);
    make(QStringLiteral("masik.log"), days + 1);
    QList<int> stocks;
    // There is no separate call for the clean-up; an ordinary query brings it about.
    ASSERT_TRUE(Client.GetStockForArticles({QStringLiteral("P100")}, Errors, false, stocks));
    const QStringList all = QDir(LogDir.path()).entryList(QDir::Files);
    EXPECT_FALSE(all.contains(QStringLiteral("20200101_000000000_PAPIF_BEFORE.StockQuery.xml.log")));
    EXPECT_TRUE(all.contains(QStringLiteral("20200101_000000000_PAPIF_AFTER.StockQuery.xml.log")));
    EXPECT_TRUE(all.contains(QStringLiteral("masik.log")));
}

TEST_F(PapyrusClient, AWrongPasswordIsAnAuthenticationError)
{
    Client.SetPassword(QStringLiteral("rossz"));
    QList<int> stocks;
    EXPECT_FALSE(Client.GetStockForArticles({QStringLiteral("P100")}, Errors, false, stocks));
    // Only the start is compared, up to the status, as further text may follow it.
    EXPECT_TRUE(Errors.startsWith(QStringLiteral("Hitelesítési gond. Esetleg hibás jelszó?") + CRLF + CRLF
                                  + QStringLiteral("Üzenet: HTTP 401")))
        << Errors.toStdString();
    EXPECT_EQ(Server->TakeJournal(), QStringList{QStringLiteral("unauthorized\t0")});
    // Operations without the explained texts give the message as it is.
    TPapyrusGetOrderKi o;
    EXPECT_FALSE(Client.GetOrder(QStringLiteral("M1"), o, Errors));
    EXPECT_TRUE(Errors.startsWith(QStringLiteral("HTTP 401"))) << Errors.toStdString();
}

TEST_F(PapyrusClient, AFaultGivesTheMessageAndItsBareDetail)
{
    QList<int> stocks;
    // This article name makes the service answer with a SOAP fault. The error text is the fault's
    // message, a heading line and then the text of the detail without its XML.
    EXPECT_FALSE(Client.GetStockForArticles({QStringLiteral("fault")}, Errors, false, stocks));
    EXPECT_EQ(Errors, QStringLiteral("Belső hiba a szolgáltatásban") + CRLF + QStringLiteral("Részletek:") + CRLF
                          + QStringLiteral("A cikk nem kérdezhető le."));
    EXPECT_EQ(LogFiles().size(), 2);   // the fault answer is logged too
}

TEST_F(PapyrusClient, AFaultOfCode401PutsTheAuthenticationTextBeforeTheBareDetail)
{
    QList<int> stocks;
    EXPECT_FALSE(Client.GetStockForArticles({QStringLiteral("fault401")}, Errors, false, stocks));
    // The code stands in the fault here, so the fault's own message comes first and the
    // explanation goes into the details. With the wrong password above, the explanation opened the
    // text.
    EXPECT_EQ(Errors, QStringLiteral("Unauthorized") + CRLF + QStringLiteral("Részletek:") + CRLF
                          + QStringLiteral("Hitelesítési gond. Esetleg hibás jelszó?Rossz fiók"));
}

TEST_F(PapyrusClient, ASlowAnswerEndsInATimeOutReportedAsFailure)
{
    // Configure is called again just to lower the read limit to 1000 ms; the address and account
    // stay the same. The service holds back its answer to "slow" longer than that.
    Server->Configure(Client, 1000);
    QList<int> stocks;
    EXPECT_FALSE(Client.GetStockForArticles({QStringLiteral("slow")}, Errors, false, stocks));
    EXPECT_FALSE(Errors.isEmpty());
    EXPECT_TRUE(stocks.isEmpty());
    const QStringList files = LogFiles();
    // No answer came, so there is no AFTER file, but the request was already logged before it was
    // sent.
    ASSERT_EQ(files.size(), 1);
    EXPECT_TRUE(files.at(0).contains(QLatin1String("BEFORE")));
}

// Each hostile answer to a stock query fails the call with its text within
// the deadline, memory bounded by the SOAP link's 8 MiB, and no stock taken;
// a payload outside the interaction's responder namespace is no answer.
TEST_F(PapyrusClient, HostileAnswersFailTheCallInTimeAndMemory)
{
    tvxtest::THttpsServer hostile;
    Client.Kapcsolat.ElesCim = Client.Kapcsolat.TesztCim = QStringLiteral("127.0.0.1:%1").arg(hostile.Port());
    Client.Kapcsolat.OlvasasiIdokorlatMs = 30000;
    const qint64 limit = SoapPolicy().MaxAnswerBytes;
    const QByteArray r = "urn:papyrus:s2s:order:placement:StockQueryResponder:4";
    // A complete, valid answer for P100 from which the answers are made; idegen below differs from
    // it only in the payload's namespace.
    const QByteArray jo =
        "<?xml version=\"1.0\"?><s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>"
        "<r:StockQueryResult xmlns:r=\"" + r + "\" xmlns:p=\"urn:papyrus:s2s:order:placement:4\">"
        "<r:LastUpdated>2026-12-17T09:00:00+01:00</r:LastUpdated><r:StockLine><r:ArticleNumber>P100</r:ArticleNumber>"
        "<r:Quantity>1</r:Quantity><r:AvailableStock><p:Name>Budapest</p:Name><p:StockLevel>120</p:StockLevel>"
        "</r:AvailableStock></r:StockLine></r:StockQueryResult></s:Body></s:Envelope>";
    const QByteArray idegen = QByteArray(jo).replace(r, "urn:evil");
    const auto eredmeny = tvxtest::TryHostileAnswers(
        [&](tvxtest::THostileMode m) {
            // The handler is called later, when the request arrives, so it captures by value: m
            // would be gone by then. The size handed over is three times the limit.
            hostile.Handle("*", "*", [=](const tvxtest::THttpsRequest&) { return tvxtest::HostileReply(m, jo, idegen, 3 * limit); });
        },
        [&] {
            QList<int> stocks;
            QString hibak;
            const bool ok = Client.GetStockForArticles({QStringLiteral("P100")}, hibak, false, stocks);
            // A failed call may leave the list empty or with a single 0 for P100; any other number
            // would be stock taken from a refused answer.
            EXPECT_TRUE(ok || stocks.isEmpty() || stocks == QList<int>{0});
            // An empty text means success here. A failure without a message therefore gets a text
            // of its own, so that it cannot pass for a success.
            return ok ? QString() : hibak.isEmpty() ? QStringLiteral("(üres hibaszöveg)") : hibak;
        });
    tvxtest::ExpectHostileAnswersRefused(eredmeny, limit, tvxtest::SoapHostileTexts(limit));
}

TEST_F(PapyrusClient, AFreshClientTalksToTheTestService)
{
    TPapyrus40_Kezelo fresh;
    // A new client starts in test mode, so live orders need a deliberate switch.
    EXPECT_TRUE(fresh.Test());
    fresh.Kapcsolat.TesztCim = QStringLiteral("teszt.example:8443");
    fresh.Kapcsolat.ElesCim = QStringLiteral("eles.example");
    // The argument picks the address, TesztCim for true and ElesCim for false. The scheme and the
    // "/soap/" path are added to it, and a port such as 8443 is kept.
    EXPECT_EQ(fresh.GetURLEx(fresh.Test()), QStringLiteral("https://teszt.example:8443/soap/"));
    EXPECT_EQ(fresh.GetURLEx(false), QStringLiteral("https://eles.example/soap/"));
}

}  // namespace

}  // namespace test_papyrus40
