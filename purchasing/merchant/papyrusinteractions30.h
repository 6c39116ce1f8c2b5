#pragma once
// The paper merchant's ordering service, interface version 3: placing an
// order, the stock and price query and deleting an order. Registered as
// message types with their wire names and envelopes; nothing in the
// program calls it (orders go through version 4).
//
// Child elements are qualified by the namespace of the type they belong to:
// the operation's responder namespace for its own types, the placement
// namespace for the shared ones (orders, their lines, fees, reject details),
// the headers namespace for MessageIdentification. Optional fields are
// std::optional and written only when set (an empty text that is set is
// written empty); lists are repeated elements.

#include "platform/core/datetime.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace Papyrus30 {

enum class OrderStatusEnum { Received, Rejected, Confirmed, LockedForChanges, Delivered };
enum class DeleteStatusEnum { DeleteConfirmed, DeleteRejected };

QString OrderStatusName(OrderStatusEnum v);
QString DeleteStatusName(DeleteStatusEnum v);

QString HeadersNamespace();     // "urn:kepa:message:headers:3"
QString PlacementNamespace();   // "urn:kepa:order:placement:3"
// "urn:kepa:order:placement:" + operation + "Responder:3"
QString ResponderNamespace(const QString& operation);

// One interface as registered: its namespace, default SOAP action, the
// operation with its request and response elements.
struct TInterface {
    QString Name, Unit, Namespace, SoapAction, Operation, Request, Response;
};
// PlaceOrder, StockPriceQuery and DeleteOrder, in this order.
const QList<TInterface>& Interfaces();

struct MessageIdentificationType {
    QString MessageId;
    TDateTime Timestamp = 0;
};

struct RejectDetails {
    QString key, value;
};

struct FeeType {
    QString Id;
    double Price = 0;
    std::optional<QString> Description;
};

struct PlaceOrderLineType {
    QString ArticleNumber;
    int Quantity = 0;
    std::optional<TDateTime> RequestedDeliveryDate;
    std::optional<QString> OrderLineNote;
    std::optional<TDateTime> PrintStart;
};

struct PlaceOrderType {
    QString DeliveryAddressId;
    TDateTime LastUpdated = 0;
    std::optional<QString> OrderId, OrderReferenceId;
    std::optional<bool> ProductionPlanning;
    std::optional<QString> DeliveryNote, InvoiceNote;
    QList<PlaceOrderLineType> OrderLine;
};

struct OrderLineType {
    QString ArticleNumber;
    int Quantity = 0;
    std::optional<double> Price;
    std::optional<TDateTime> RequestedDeliveryDate;
    OrderStatusEnum OrderStatus = OrderStatusEnum::Received;
    std::optional<QString> RejectReason;
    QList<RejectDetails> RejectDetails_;
    QList<FeeType> Fee;
    std::optional<TDateTime> DeliveryDate;
};

// The answer of PlaceOrder (element Order).
struct OrderType {
    std::optional<QString> OrderId, OrderReferenceId;
    TDateTime LastUpdated = 0;
    std::optional<double> Price;
    QList<OrderLineType> OrderLine;
    std::optional<int> ShippingTour;
};

struct QueryLineType {
    QString ArticleNumber;
    int Quantity = 0;
};

struct StockPriceQueryType {
    QString DeliveryAddressId;
    QList<QueryLineType> QueryLine;

    // Appends one query line.
    void add(const QString& ArticleNumber, int Quantity) { QueryLine.append({ArticleNumber, Quantity}); }
};

struct StockPriceLineType {
    QString ArticleNumber;
    int Quantity = 0;
    std::optional<QString> RejectReason;
    std::optional<double> Price;
    std::optional<TDateTime> NextDeliveryDate;
    QList<RejectDetails> RejectDetails_;
};

struct StockPriceQueryResultType {
    TDateTime LastUpdated = 0;
    QList<StockPriceLineType> StockPriceLine;
};

struct DeleteOrderType {
    QString OrderId;
    std::optional<QString> OrderReferenceId;
};

struct DeleteOrderResultType {
    QString OrderId;
    std::optional<QString> OrderReferenceId;
    DeleteStatusEnum DeleteStatus = DeleteStatusEnum::DeleteRejected;
    std::optional<QString> RejectReason;
};

// The request envelopes: the requestIdentification header and the body.
QByteArray PlaceOrderEnvelope(const PlaceOrderType& parameters, const MessageIdentificationType& requestIdentification);
QByteArray StockPriceQueryEnvelope(const StockPriceQueryType& parameters,
                                   const MessageIdentificationType& requestIdentification);
QByteArray DeleteOrderEnvelope(const DeleteOrderType& parameters,
                               const MessageIdentificationType& requestIdentification);

// The answers read from their envelopes, with the responseIdentification
// header; ESoapError for an envelope without the answer element or with a
// value of the wrong kind.
OrderType ReadOrder(const QByteArray& envelope, MessageIdentificationType& responseIdentification);
StockPriceQueryResultType ReadStockPriceQueryResult(const QByteArray& envelope,
                                                    MessageIdentificationType& responseIdentification);
DeleteOrderResultType ReadDeleteOrderResult(const QByteArray& envelope,
                                            MessageIdentificationType& responseIdentification);

}  // namespace Papyrus30
