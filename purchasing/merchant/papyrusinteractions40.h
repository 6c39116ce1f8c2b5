#pragma once
// The paper merchant's server-to-server service, interface version 4: the
// message types of its eight interactions, their namespaces and SOAP
// actions, and one responder that sends a request element with the
// requestIdentification header over the shared SOAP transport and reads the
// answer element and its responseIdentification header.
//
// Child elements are qualified: those of a type in the namespace the type
// is declared in (the interaction's responder namespace for its own types,
// the placement namespace for the shared ones, the headers namespace for
// MessageIdentification). Optional fields are std::optional and written only
// when set (an empty text that is set is written); lists are repeated
// elements. Decimals go as XML Schema decimal texts with a point.

#include "platform/core/datetime.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

class TSoapTransport;

namespace Papyrus40 {

enum class OrderStatusEnum { Received, Rejected, Confirmed, LockedForChanges, Delivered };
enum class PackagingEnum { UNREAMED, REAMED_IN_PAPER, REAMED_IN_FOIL, BOXED };
enum class DeleteStatusEnum { DeleteConfirmed, DeleteRejected };

QString OrderStatusName(OrderStatusEnum v);
QString PackagingName(PackagingEnum v);

// Namespaces: H, P, R of X and I of X.
QString HeadersNamespace();
QString PlacementNamespace();
QString ResponderNamespace(const QString& interaction);
QString InterfaceNamespace(const QString& interaction);
// R of X + ":" + X.
QString SoapAction(const QString& interaction);

// Decimal text of the wire -> double, whatever the local separator; an
// empty or broken text gives 0.
double DecimalTextToDouble(const QString& text);
QString DoubleToDecimalText(double value);

struct MessageIdentificationType {
    QString MessageId;
    TDateTime Timestamp = 0;
};

struct PriceType {
    double Price = 0;
    QString Currency;
};

struct WarehouseStockType {
    QString Name_;
    int StockLevel = 0;
};

struct FeeType {
    QString Id;
    PriceType Price;
    std::optional<QString> Description;
};

struct RejectDetails {
    QString Key, Value;
};

struct PalletFlagsType {
    QString Customer;
    std::optional<QString> MachineNumber, Object_, Reference;
};

struct CuttingResultType {
    int NumberOfCuts = 0, NumberOfDaughters = 0;
};

// The query line of the four availability queries (StockQueryLineType,
// StockPriceQueryLineType, PriceQueryLineType, AtpQueryLineType).
struct QueryLineType {
    QString ArticleNumber;
    int Quantity = 0;
};

// StockQueryType, StockPriceQueryType, PriceQueryType and AtpQueryType.
struct ArticleQueryType {
    QString DeliveryAddressId;
    QList<QueryLineType> QueryLine;
};

struct StockLineType {
    QString ArticleNumber;
    int Quantity = 0;
    QList<WarehouseStockType> AvailableStock;
};
struct StockQueryResultType {
    TDateTime LastUpdated = 0;
    QList<StockLineType> StockLine;
};

struct StockPriceLineType {
    QString ArticleNumber;
    int Quantity = 0;
    QList<WarehouseStockType> AvailableStock;
    std::optional<PriceType> Price;
};
struct StockPriceQueryResultType {
    TDateTime LastUpdated = 0;
    QList<StockPriceLineType> StockPriceLine;
};

struct PriceLineType {
    QString ArticleNumber;
    int Quantity = 0;
    std::optional<PriceType> Price;
};
struct PriceQueryResultType {
    TDateTime LastUpdated = 0;
    QList<PriceLineType> PriceLine;
};

struct AtpLineType {
    QString ArticleNumber;
    int Quantity = 0;
    std::optional<QString> RejectReason;
    std::optional<PriceType> Price;
    std::optional<TDateTime> AvailableDeliveryDate;
    QList<RejectDetails> RejectDetails_;
};
struct AtpQueryResultType {
    TDateTime LastUpdated = 0;
    QList<AtpLineType> AtpPriceLine;
};

struct GetOrderType {
    QString OrderId;
};

struct CuttingInformationType {
    int Length = 0, Width = 0;
    bool DustFree = false, InAngle = false;
    std::optional<PackagingEnum> Packaging;
    int NumberOfCuts = 0, NumberOfDaughters = 0;
};

struct GetOrderLineType {
    QString ArticleNumber;
    int Quantity = 0;
    std::optional<PriceType> Price;
    std::optional<TDateTime> RequestedDeliveryDate;
    std::optional<TDateTime> DeliveryDate;
    OrderStatusEnum OrderStatus = OrderStatusEnum::Received;
    std::optional<QString> OrderLineNote;
    QList<FeeType> Fee;
    std::optional<PalletFlagsType> PalletFlags;
    std::optional<CuttingInformationType> Cutting;
};

struct GetOrderResultType {
    QString OrderId;
    std::optional<QString> OrderReferenceId;
    QString DeliveryAddressId;
    TDateTime LastUpdated = 0;
    std::optional<PriceType> Price;
    std::optional<int> ShippingTour;
    std::optional<bool> ProductionPlanning;
    std::optional<QString> DeliveryNote, InvoiceNote;
    OrderStatusEnum OrderStatus = OrderStatusEnum::Received;
    QList<GetOrderLineType> OrderLine;
};

struct CuttingInstructionsType {
    int Length = 0, Width = 0;
    bool DustFree = false, InAngle = false;
    std::optional<PackagingEnum> Packaging;
};

struct PlaceOrderLineType {
    QString ArticleNumber;
    int Quantity = 0;
    TDateTime RequestedDeliveryDate = 0;
    std::optional<QString> OrderLineNote;
    std::optional<TDateTime> PrintStart;
    std::optional<PalletFlagsType> PalletFlags;
    std::optional<CuttingInstructionsType> CuttingInstructions;
};

struct PlaceOrderType {
    QString DeliveryAddressId;
    TDateTime LastUpdated = 0;
    std::optional<QString> OrderId, OrderReferenceId;
    std::optional<bool> ProductionPlanning;
    std::optional<QString> DeliveryNote, InvoiceNote;
    QList<PlaceOrderLineType> OrderLine;

    void SetOrderLineSize(int n) { OrderLine.resize(n); }
};

struct OrderLineType {
    QString ArticleNumber;
    int Quantity = 0;
    std::optional<PriceType> Price;
    std::optional<TDateTime> RequestedDeliveryDate;
    std::optional<TDateTime> ConfirmedDeliveryDate;
    OrderStatusEnum OrderStatus = OrderStatusEnum::Received;
    std::optional<QString> RejectReason;
    QList<RejectDetails> RejectDetails_;
    QList<FeeType> Fee;
    std::optional<CuttingResultType> Cutting;
};

// The answer of PlaceOrder (element Order) and the request of
// StatusNotification (element StatusNotification).
struct OrderType {
    std::optional<QString> OrderId, OrderReferenceId;
    TDateTime LastUpdated = 0;
    std::optional<PriceType> Price;
    std::optional<int> ShippingTour;
    QList<OrderLineType> OrderLine;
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

struct StatusNotificationAcknowledgementType {
    TDateTime StatusNotificationReceived = 0;
};

// The request envelopes of two operations as they are sent (header and body).
QByteArray PlaceOrderEnvelope(const PlaceOrderType& request, const MessageIdentificationType& requestIdentification);
QByteArray StatusNotificationEnvelope(const OrderType& request, const MessageIdentificationType& requestIdentification);

// The eight service interfaces on one transport, bound by address (the
// transport's URL); each call raises what the transport raises, and
// ESoapError for an answer without the expected element.
class TResponder {
public:
    explicit TResponder(TSoapTransport& transport) : FTransport(transport) {}

    StockQueryResultType StockQuery(const ArticleQueryType& request, const MessageIdentificationType& requestIdentification,
                                    MessageIdentificationType& responseIdentification);
    StockPriceQueryResultType StockPriceQuery(const ArticleQueryType& request,
                                              const MessageIdentificationType& requestIdentification,
                                              MessageIdentificationType& responseIdentification);
    PriceQueryResultType PriceQuery(const ArticleQueryType& request, const MessageIdentificationType& requestIdentification,
                                    MessageIdentificationType& responseIdentification);
    AtpQueryResultType AtpQuery(const ArticleQueryType& request, const MessageIdentificationType& requestIdentification,
                                MessageIdentificationType& responseIdentification);
    GetOrderResultType GetOrder(const GetOrderType& request, const MessageIdentificationType& requestIdentification,
                                MessageIdentificationType& responseIdentification);
    OrderType PlaceOrder(const PlaceOrderType& request, const MessageIdentificationType& requestIdentification,
                         MessageIdentificationType& responseIdentification);
    DeleteOrderResultType DeleteOrder(const DeleteOrderType& request, const MessageIdentificationType& requestIdentification,
                                      MessageIdentificationType& responseIdentification);
    StatusNotificationAcknowledgementType StatusNotification(const OrderType& request,
                                                             const MessageIdentificationType& requestIdentification,
                                                             MessageIdentificationType& responseIdentification);

private:
    TSoapTransport& FTransport;
};

}  // namespace Papyrus40
