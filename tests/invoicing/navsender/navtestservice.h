#pragma once
// The online invoice service on loopback, for the tests: a real HTTPS
// server that checks every request as the interface says the service does
// (schema of the official set, request and header version, a timestamp
// within a day of its clock, the digests' cryptoType, password hash and
// signature from its own copy of the keys, the exchange token it issued), keeps request ids unique
// per taxpayer and answers with documents of the official schemas. Faults
// are asked for per operation.

#include "tests/support/httpsserver.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QString>

#include <functional>

struct TNavTestKeys {
    QString Login = QStringLiteral("tvxtechuser01");
    QString Password = QStringLiteral("Jelsz0-Teszt!");
    QString SignKey = QStringLiteral("ce-8f5e-215119fa7dd621DLMRHRLH2S");
    QString ExchangeKey = QStringLiteral("7d342N43CYX4U9FG");
    QString TaxNumber = QStringLiteral("12345678");
};

enum class TNavFault {
    None,
    Stall,          // accepted, then no answer until the client gives up
    Drop,           // accepted, then the connection is closed
    Http500,        // an HTML error page, nothing accepted
    Maintenance,    // the gateway's maintenance answer, nothing accepted
    ErrorCode,      // a GeneralErrorResponse with FaultCode, nothing accepted
    ExpiredToken,   // manageInvoice: the presented token has just expired
    EmptyList,      // queryTransactionList: an OK answer without transactions
    OkWithoutId,    // manageInvoice: accepted, answered OK without a transaction id
    Ok500,          // manageInvoice: accepted, answered OK with HTTP status 500
    Ok400,          // manageInvoice: nothing accepted, answered OK with HTTP status 400
};

class TNavTestService {
public:
    explicit TNavTestService(const TNavTestKeys& Keys = {});
    ~TNavTestService();

    QString BaseUrl() const;   // ".../invoiceService/v3"
    QString CaFile() const;
    const TNavTestKeys& Keys() const { return FKeys; }

    // The next Count calls of Operation answer with the fault.
    void Fault(const QString& Operation, TNavFault Kind, int Count = 1, const QString& Code = {});
    // The status that queryTransactionStatus reports for new transactions.
    void SetInvoiceStatus(const QString& Status, const QString& ValidationCode = {});
    void ValidateRequests(bool On) { FValidate = On; }
    // Transactions per page of queryTransactionList.
    void SetListPageSize(int Size) { FPageSize = Size; }
    void AddTaxpayer(const QString& TaxNumber8, const QString& Name) { FTaxpayers.insert(TaxNumber8, Name); }
    // Changes every answer on its way out (a hostile gateway); set before the calls.
    std::function<QByteArray(const QString& Operation, const QByteArray& Answer)> Rewrite;

    struct TReceived {
        QString TransactionId, RequestId, Operation;
        QByteArray InvoiceData;   // decoded
        QDateTime InsDate;
    };
    QList<TReceived> Received() const;            // accepted manageInvoice operations
    // The first and the last accepted operation; an empty one, and a
    // failure of the running test, when none was accepted.
    TReceived FirstReceived() const;
    TReceived LastReceived() const;
    int Calls(const QString& Operation) const;     // requests of that operation, answered or not
    QStringList Refusals() const;                  // what the checks refused, with the reason
    QList<tvxtest::THttpsRequest> Requests() const { return FServer.Requests(); }

    // Schema check of an answer or request (xmllint against the official set).
    static QString SchemaErrors(const QByteArray& Document);

private:
    tvxtest::THttpsReply Answer(const QString& Operation, const tvxtest::THttpsRequest& Request);

    TNavTestKeys FKeys;
    tvxtest::THttpsServer FServer;
    mutable QMutex FMutex;
    struct TFaultPlan {
        TNavFault Kind = TNavFault::None;
        int Count = 0;
        QString Code;
    };
    QMap<QString, TFaultPlan> FFaults;
    QMap<QString, int> FCalls;
    QList<TReceived> FReceived;
    QStringList FRefusals;
    QStringList FRequestIds;
    QMap<QString, QDateTime> FTokens;
    QMap<QString, QString> FTaxpayers;
    QString FInvoiceStatus = QStringLiteral("DONE"), FValidationCode;
    int FNextTransaction = 1;
    int FPageSize = 100;
    bool FValidate = true;
};

// The official sample invoice with its number replaced: a valid stand-in
// document of a given invoice.
QByteArray NavSampleInvoice(const QString& InvoiceNumber);
