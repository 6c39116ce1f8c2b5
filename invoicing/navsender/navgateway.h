#pragma once
// The tax authority's interface (despite the file's name, no gateway): the
// online invoice service's XML operations over the platform's HTTPS
// client: the request envelope (header, user with password hash and
// signature, software), the operations the sender and the tax-number check
// use, and their answers. Bodies and tokens never reach a log from here: the
// trace of the HTTP client is left unset.

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace pugi {
class xml_node;
}

struct TNavTechUser {
    QString Login, Password, SignKey, ExchangeKey;
    QString TaxNumber;   // the issuer's eight digits
};

struct TNavSoftware {
    QString Id;                                        // 18 characters [0-9A-Z-]
    QString Name, MainVersion, DevName, DevContact;
    QString Operation = QStringLiteral("LOCAL_SOFTWARE");
    QString DevCountryCode, DevTaxNumber;              // optional
};

struct TNavGatewaySettings {
    QString BaseUrl;            // up to and including ".../invoiceService/v3"
    int TimeoutMs = 75000;      // the whole exchange
    int ConnectTimeoutMs = 15000;
    QString CaFile;             // extra trusted CA certificates
};

enum class TNavOutcome {
    Answered,    // an answer document arrived (see FuncCode)
    Failed,      // nothing reached the service, or it refused before processing
    Unknown,     // cut after the request went out: the service may have it
};

struct TNavAnswer {
    TNavOutcome Outcome = TNavOutcome::Failed;
    int HttpStatus = 0;
    QString FuncCode, ErrorCode, Message;
    QString Error;              // transport failure, without credentials
    QByteArray Body;            // the answer document
    bool Ok() const { return Outcome == TNavOutcome::Answered && FuncCode == QLatin1String("OK"); }
    // "errorCode: message" or the transport error.
    QString Text() const;
};

struct TNavProcessingResult {
    int Index = 0;
    QString InvoiceStatus;      // RECEIVED, PROCESSING, SAVED, DONE, ABORTED
    QStringList Messages;       // "RESULTCODE errorCode: message" of each validation message
    bool HasWarning = false, HasError = false;
    QByteArray OriginalRequest; // decoded invoice data, when asked for
};

struct TNavTransaction {
    QString TransactionId, RequestStatus;
    QDateTime InsDate;
};

struct TNavTaxpayer {
    bool Valid = false;         // taxpayerValidity
    QString Name;
};

class TNavGateway {
public:
    TNavGateway(const TNavGatewaySettings& Settings, const TNavTechUser& User, const TNavSoftware& Software);
    ~TNavGateway();
    TNavGateway(const TNavGateway&) = delete;
    TNavGateway& operator=(const TNavGateway&) = delete;

    // The clock of the requests' timestamps (UTC).
    std::function<QDateTime()> Now;
    // Called with each request document just before it is posted; what it
    // raises stops the request unsent.
    std::function<void(const QString& Operation, const QByteArray& Request)> BeforePost;

    // The decoded exchange token; empty when the answer is not OK or the
    // token cannot be decoded (answer says why).
    QString TokenExchange(TNavAnswer& Answer);
    // One invoice operation (CREATE, MODIFY, STORNO) of the document.
    TNavAnswer ManageInvoice(const QString& RequestId, const QString& ExchangeToken, const QString& Operation,
                             const QByteArray& InvoiceXml, QString& TransactionId);
    TNavAnswer QueryTransactionStatus(const QString& TransactionId, bool ReturnOriginalRequest,
                                      QList<TNavProcessingResult>& Results);
    // All pages of the transactions received between From and To.
    TNavAnswer QueryTransactionList(const QDateTime& From, const QDateTime& To,
                                    QList<TNavTransaction>& Transactions);
    TNavAnswer QueryTaxpayer(const QString& TaxNumber8, TNavTaxpayer& Taxpayer);

    // The request document of an operation, as it is sent; for the tests
    // and for the record of a submission.
    QByteArray BuildRequest(const QString& Root, const QString& RequestId, const QDateTime& Time,
                            const std::function<void(pugi::xml_node& Root)>& Body,
                            const QList<QPair<QString, QByteArray>>& Indexes = {}) const;
    // A new request id: prefix + random letters and digits, at most 30.
    static QString NewRequestId(const QString& Prefix);
    // The request with the password hash, signature and token masked.
    static QByteArray MaskRequest(const QByteArray& Request);
    // requestId of a recorded request; empty when none.
    static QString RequestIdOf(const QByteArray& Request);

private:
    TNavAnswer Post(const QString& Operation, const QByteArray& Request);
    struct TImpl;
    std::unique_ptr<TImpl> D;
};
