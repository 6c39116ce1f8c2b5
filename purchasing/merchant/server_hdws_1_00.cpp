/*
 * Describes the web-shop service as data: its operations, its type names and its SOAP action
 * texts. Operations splits compact signature strings into name, arguments and result once, on the
 * first call, and later calls return the same list.
 */
#include "purchasing/merchant/server_hdws_1_00.h"

#include <QStringList>

namespace server_hdws_1_00 {

const QList<TOperation>& Operations()
{
    // "name(argument: type, ...): result"
    static const QList<TOperation> lista = [] {
        QList<TOperation> l;
        for (const char* sor : {"PreAuth(login: string): string", "Auth(login: string, account: string, hash: string): AuthOut",
                                "GetProducts(): ArrayOfProductOut",
                                "RemoveProductFromCurrentSession(ProductObject: ProductIn): integer",
                                "AddProductToCurrentSession(ProductObject: ProductIn): integer",
                                "CheckProductFromCurrentSession(ProductObject: ProductIn): ProductOut",
                                "Commit(CommitObject: CommitIn): string"}) {
            const QString t = QString::fromLatin1(sor);
            const qsizetype nyit = t.indexOf(u'('), zar = t.indexOf(u')');
            const QString args = t.mid(nyit + 1, zar - nyit - 1);
            // In "PreAuth(login: string): string" the brackets stand at 7 and 21, so the result
            // starts at 24, past the three characters "): ". Empty brackets need their own case,
            // because splitting an empty string would give one empty argument.
            l.append({t.left(nyit), args.isEmpty() ? QStringList() : args.split(QStringLiteral(", ")),
                      t.mid(zar + 3)});
        }
        return l;
    }();
    return lista;
}

QStringList TypeNames()
{
    return {QStringLiteral("ArrayOfProductOut"), QStringLiteral("CommitIn"), QStringLiteral("ProductIn"),
            QStringLiteral("AuthOut"), QStringLiteral("ProductOut")};
}

QString DefaultSoapAction(const QString& Endpoint) { return Endpoint + QStringLiteral("#%operationName%"); }

// For the operation "Commit" the result is the endpoint followed by "#Commit".
QString SoapAction(const QString& Endpoint, const QString& Operation)
{
    return DefaultSoapAction(Endpoint).replace(QStringLiteral("%operationName%"), Operation);
}

}  // namespace server_hdws_1_00
