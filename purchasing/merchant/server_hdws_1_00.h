#pragma once
// A supplier's web-shop service (HDServicePort, RPC style): its types and
// operations as registered, for a client to be built on; nothing in the
// program calls it. The endpoint address (https, path
// /api/v1/server_hdws_1_00.php) is also the service's namespace.

#include <QList>
#include <QString>
#include <QStringList>

namespace server_hdws_1_00 {

struct CommitIn {
    QString Remarks, TervixPO;
    bool Delivery = false;
    QString TervixInternalOrder;
};

struct ProductIn {
    QString Article;
    int Amount = 0;
};

struct AuthOut {
    QString Slt;
};

struct ProductOut {
    QString Article;
    float SalesPrice = 0, NaturalPrice = 0;
    QString Description, Currency, SalesUnit, NaturalUnit;
    float UnitFactor = 0;
};
using ArrayOfProductOut = QList<ProductOut>;

inline constexpr const char* InterfaceName = "HDServicePort";
inline constexpr const char* Encoding = "UTF-8";

// One operation: its name, its arguments ("name: type") and its result type.
struct TOperation {
    QString Name;
    QStringList Arguments;
    QString Result;
};
// PreAuth, Auth, GetProducts, RemoveProductFromCurrentSession,
// AddProductToCurrentSession, CheckProductFromCurrentSession, Commit.
const QList<TOperation>& Operations();
// The registered types in their order: ArrayOfProductOut, CommitIn, ProductIn, AuthOut, ProductOut.
QStringList TypeNames();

// The default action "<endpoint>#%operationName%" and the action of one operation.
QString DefaultSoapAction(const QString& Endpoint);
QString SoapAction(const QString& Endpoint, const QString& Operation);

}  // namespace server_hdws_1_00
