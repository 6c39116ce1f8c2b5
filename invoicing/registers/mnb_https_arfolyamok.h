#pragma once
// The central bank's exchange-rate service: the data contract types and the
// proxy of IArfolyamok, SOAP 1.1 document/literal (wrapped) over the shared
// SOAP transport. Only GetExchangeRates is called by the program.

#include "platform/core/datetime.h"
#include "platform/net/soaptransport.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace mnb_https_arfolyamok {

inline constexpr const char* ServiceNamespace = "http://www.mnb.hu/webservices/";
inline constexpr const char* DataNamespace = "http://schemas.datacontract.org/2004/07/MNB.WebServices2016.Data";
inline constexpr const char* SystemNamespace = "http://schemas.datacontract.org/2004/07/System";
inline constexpr const char* ArraysNamespace = "http://schemas.microsoft.com/2003/10/Serialization/Arrays";
inline constexpr const char* DefaultEndpoint = "https://www.mnb.hu/arfolyamok.svc";

// The SOAP action of an operation: the service namespace, "IArfolyamok/", the name.
QString SoapAction(const QString& operation);

}  // namespace mnb_https_arfolyamok

struct Rate2 {
    QString Currency;
    int Unit_ = 0;        // how many units of the currency Value is quoted for
    QString Value;        // the decimal as the service wrote it ("." separator)
};

struct Day2 {
    TDateTime Date = 0;
    QList<Rate2> Rates;
};

struct ExchangeRates2 {
    QList<Day2> Days;
};

struct DateTimeOffset2 {
    TDateTime DateTime = 0;
    qint16 OffsetMinutes = 0;
};

// Where and how the service is reached; the endpoint is a setting.
struct TMNBSzolgaltatasBeallitas {
    QString Url = QString::fromLatin1(mnb_https_arfolyamok::DefaultEndpoint);
    QString CaFile;
    int ConnectTimeoutMs = 15000;
    int ReadTimeoutMs = 30000;
};

class IArfolyamok {
public:
    explicit IArfolyamok(std::unique_ptr<TSoapTransport> transport);
    ~IArfolyamok();

    ExchangeRates2 GetExchangeRates(const DateTimeOffset2& startDate, const DateTimeOffset2& endDate,
                                    const QStringList& currencies);
    TSoapTransport& Transport() { return *FTransport; }

private:
    std::unique_ptr<TSoapTransport> FTransport;
};

namespace mnb_https_arfolyamok {

// The program-wide settings of the service (the installation may change them).
TMNBSzolgaltatasBeallitas& Beallitas();

// The contract over a SOAP client of the settings; an empty address is the
// endpoint of the settings.
std::unique_ptr<IArfolyamok> GetIArfolyamok(const QString& Addr);

// XML schema date-time without zone, as the service's contract writes it
// ("2026-12-14T00:00:00", milliseconds when not zero).
QString XSDateTime(TDateTime value);

}  // namespace mnb_https_arfolyamok
