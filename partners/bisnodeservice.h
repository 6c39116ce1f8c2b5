#pragma once
// The company-information service's wire contract: the answer types the
// client reads and the proxy of IBisnodeService for the operations it calls,
// SOAP 1.1 document/literal (wrapped) over the shared SOAP transport.

#include "platform/net/soaptransport.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace bisnodeservice {

inline constexpr const char* ServiceNamespace = "http://tempuri.org/";
inline constexpr const char* BaseNamespace = "http://schemas.datacontract.org/2004/07/BisnodeServiceApp";
inline constexpr const char* ModelNamespace = "http://schemas.datacontract.org/2004/07/BisnodeServiceApp.Model";
inline constexpr const char* ServicePath = "/webservice/bs/BisnodeService.svc";

// The SOAP action of an operation: the service namespace, "IBisnodeService/", the name.
QString SoapAction(const QString& operation);

}  // namespace bisnodeservice

// Absent and nil elements leave a field unset: empty texts, std::nullopt
// for nested objects, dates and nullable numbers, empty lists.
struct Address2 {
    QString City, Country, StreetNo, Zip;
};

struct LglForm2 {
    QString Descr;
    int FormId = 0;
};

struct Capital2 {
    double Amount = 0;
    QString Currency;
};

struct MainInds2 {
    std::optional<QDateTime> Date;
    QString Descr, Teaor, Type;
};

struct PcRatio2 {
    double Amount = 0;
    QString Descr;
    std::optional<QDateTime> From, To;
};

struct Person2 {
    std::optional<Address2> Address;
    QString MotherName, Name;
    std::optional<QDateTime> OperativeDate;
    QString OwnerPercentageInterval;
    double OwnerPercentageNumber = 0;
    int OwnerType = 0;
    std::optional<QDateTime> RegDate, RelationShipEndDate, RelationShipStartDate;
    QString TaxNumber, TypeDescr;
};

struct Company2 {
    std::optional<Address2> Address;
    QString Name;
    std::optional<QDateTime> OperativeDate;
    QString OwnerPercentageInterval;
    std::optional<double> OwnerPercentageNumber;
    int OwnerType = 0;
    std::optional<QDateTime> RegDate, RelationShipEndDate, RelationShipStartDate;
    QString TaxNumber, TypeDescr;
};

struct Bank2 {
    QString Account, Name;
    std::optional<QDateTime> StartDate;
};

struct EmployeeItem2 {
    int Number = 0, Year = 0;
};

struct FinancialStatementIntervalRow2 {
    double Amount = 0;
    int Code = 0;
    QString Descr;
    std::optional<QDateTime> From, To;
};

struct LglEvent2 {
    QString Code;
    std::optional<QDateTime> Date;
    QString Descr;
};
using PosEvent2 = LglEvent2;

struct TEAOR2 {
    QString Code, Descr;
    qint16 Main = 0;
    std::optional<QDateTime> OperativeDate;
    int Type = 0;
};

struct TelNumber2 {
    QString Area, Number;
};

// The detailed company data (the fields of the answer the program uses).
struct BisnodeResponse2 {
    QList<Person2> AuthorizedSignatories;
    QList<Bank2> Banks;
    std::optional<Capital2> Capital;
    QList<Company2> CompOwners;
    QString Email;
    QList<EmployeeItem2> Employees;
    QString EstabDate, EuTaxNbr;
    QList<FinancialStatementIntervalRow2> FinancialDataInterval;
    QString FullTaxNbr, KshNbr;
    std::optional<LglForm2> LegalForm;
    std::optional<bool> LglEventStatus;
    QList<LglEvent2> LglEvents;
    std::optional<MainInds2> MainInds;
    QString PcLink;
    QList<PcRatio2> PcRatios;
    QList<Person2> PersAuditors;
    QList<PosEvent2> PosEvents;
    QList<Address2> Premises;
    std::optional<Address2> RegAddress;
    QString RegDate, RegName, RegnNbr;
    std::optional<QDateTime> ResponseDate;
    int ResultFound = 0;
    QString ShortName, Status;
    QList<TEAOR2> TEAORS;
    QString TaxNumber;
    QList<TelNumber2> TelNumbers;
    QString TrafficLight, Username, Web;
};

struct CompanySearchItem2 {
    QString City, Name, ShortName, Status, StreetNo, TaxNbr, Zip;
};

struct BisnodeSearchResult2 {
    QList<CompanySearchItem2> List;
};

struct GetCreditResponse2 {
    int CreditPaid = 0, CreditUsed = 0;
    std::optional<QDateTime> EndDate, StartDate;
};

// The proxy: one call per operation, each a SOAP exchange on the transport.
class IBisnodeService {
public:
    explicit IBisnodeService(const TSoapSettings& settings);
    TSoapTransport& Transport() { return FTransport; }

    BisnodeResponse2 GetBisnodeResponse(const QString& username, const QString& password, const QString& taxnbr,
                                        int serviceCd, const QString& additionalInformation);
    BisnodeSearchResult2 GetBisnodeSearchResult(const QString& username, const QString& password,
                                                const QString& companyname);
    GetCreditResponse2 GetCredit(const QString& username, const QString& password);

private:
    // Sends the operation element with its parameters (name, text) in order;
    // returns the "<operation>Result" element of the answer.
    pugi::xml_node Invoke(const QString& operation, const QList<QPair<QString, QString>>& params,
                          TSoapAnswer& answer);

    TSoapTransport FTransport;
};

namespace bisnodeservice {

// Readers of the answer types from their elements (exposed for the tests of
// the reader on fixed answers).
BisnodeResponse2 ReadBisnodeResponse(pugi::xml_node node);
BisnodeSearchResult2 ReadBisnodeSearchResult(pugi::xml_node node);
GetCreditResponse2 ReadGetCreditResponse(pugi::xml_node node);

// The proxy bound to the service address on the host of the settings' Url
// (its path replaced by ServicePath).
std::unique_ptr<IBisnodeService> GetIBisnodeService(const TSoapSettings& settings);

}  // namespace bisnodeservice
