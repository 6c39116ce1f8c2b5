/*
 * Calls the operations of the company-information service over SOAP and turns the answers into
 * plain structs. Each operation goes through Invoke, which wraps the parameters in an envelope,
 * sends it and returns the result element; a matching Read function then copies that element into
 * values. The field helpers look elements up through Value, so a missing element and a nil one
 * read alike. They differ on malformed content: a bad number throws and refuses the whole answer,
 * while a bad date just leaves its field unset.
 */
#include "partners/bisnodeservice.h"

#include <QUrl>

#include <cmath>

using soapxml::Child;
using soapxml::IsNil;
using soapxml::Text;

namespace bisnodeservice {

QString SoapAction(const QString& operation)
{
    // The namespace already ends in a slash, so none is added: GetCredit becomes the namespace
    // followed by IBisnodeService/GetCredit.
    return QLatin1String(ServiceNamespace) + QStringLiteral("IBisnodeService/") + operation;
}

}  // namespace bisnodeservice

namespace {

// A present, non-nil child element.
pugi::xml_node Value(pugi::xml_node node, const char* name)
{
    pugi::xml_node c = Child(node, name);
    // The empty node tests as false and has no children, which is what lets List loop over a
    // missing element without a check of its own.
    return (c && !IsNil(c)) ? c : pugi::xml_node();
}

QString Str(pugi::xml_node node, const char* name)
{
    return Text(Value(node, name));
}

// A figure that is missing or nil reads as 0; one that does not parse refuses the answer.
[[noreturn]] void NotANumber(const char* name, const QString& text)
{
    // At most 40 characters of the offending text are quoted, which keeps the message short when a
    // long text arrives in a number's place.
    throw ESoapError(QStringLiteral("A(z) %1 mező értéke nem szám: %2").arg(QString::fromUtf8(name), text.left(40)), 0,
                     TNetError::BadAnswer);
}

// Surrounding blanks are ignored: " 12 " reads as 12 and a blank element as 0, while "12.5" or a
// value beyond the int range throws.
int Int(pugi::xml_node node, const char* name)
{
    const QString text = Str(node, name).trimmed();
    if (text.isEmpty())
        return 0;
    bool ok = false;
    const int v = text.toInt(&ok);
    if (!ok)
        NotANumber(name, text);
    return v;
}

double Dbl(pugi::xml_node node, const char* name)
{
    const QString text = Str(node, name).trimmed();
    if (text.isEmpty())
        return 0;
    bool ok = false;
    const double v = text.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        NotANumber(name, text);
    return v;
}

// Unlike the number readers, this one does not throw: a text such as "n/a" gives the same unset
// value as a missing element, so callers cannot tell the two apart.
std::optional<QDateTime> Date(pugi::xml_node node, const char* name)
{
    pugi::xml_node c = Value(node, name);
    if (!c)
        return std::nullopt;
    QDateTime d = QDateTime::fromString(Text(c).trimmed(), Qt::ISODateWithMs);
    if (!d.isValid())
        return std::nullopt;
    return d;
}

// T has to be named at the call, as it cannot be deduced from the arguments. An element that is
// present but empty still yields a T with default fields; std::nullopt is kept for absent or nil.
template <class T, class F>
std::optional<T> Obj(pugi::xml_node node, const char* name, F read)
{
    pugi::xml_node c = Value(node, name);
    if (!c)
        return std::nullopt;
    return read(c);
}

// Each child element becomes an item whatever its name is, so the item names of the contract are
// not checked. Text and comment nodes between the items are skipped.
template <class T, class F>
QList<T> List(pugi::xml_node node, const char* name, F read)
{
    QList<T> items;
    for (pugi::xml_node c = Value(node, name).first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element)
            items.append(read(c));
    return items;
}

Address2 ReadAddress(pugi::xml_node n)
{
    // The values are matched to Address2 by position. All four are texts, so a changed member
    // order would still compile and put the city in the wrong field.
    return {Str(n, "City"), Str(n, "Country"), Str(n, "StreetNo"), Str(n, "Zip")};
}

Person2 ReadPerson(pugi::xml_node n)
{
    Person2 p;
    p.Address = Obj<Address2>(n, "Address", ReadAddress);
    p.MotherName = Str(n, "MotherName");
    p.Name = Str(n, "Name");
    p.OperativeDate = Date(n, "OperativeDate");
    p.OwnerPercentageInterval = Str(n, "OwnerPercentageInterval");
    p.OwnerPercentageNumber = Dbl(n, "OwnerPercentageNumber");
    p.OwnerType = Int(n, "OwnerType");
    p.RegDate = Date(n, "RegDate");
    p.RelationShipEndDate = Date(n, "RelationShipEndDate");
    p.RelationShipStartDate = Date(n, "RelationShipStartDate");
    p.TaxNumber = Str(n, "TaxNumber");
    p.TypeDescr = Str(n, "TypeDescr");
    return p;
}

Company2 ReadCompany(pugi::xml_node n)
{
    Company2 c;
    c.Address = Obj<Address2>(n, "Address", ReadAddress);
    c.Name = Str(n, "Name");
    c.OperativeDate = Date(n, "OperativeDate");
    c.OwnerPercentageInterval = Str(n, "OwnerPercentageInterval");
    // For a company the share is optional, so an unreported share stays distinct from a reported
    // 0. ReadPerson fills a plain double instead, where both read as 0.
    if (Value(n, "OwnerPercentageNumber"))
        c.OwnerPercentageNumber = Dbl(n, "OwnerPercentageNumber");
    c.OwnerType = Int(n, "OwnerType");
    c.RegDate = Date(n, "RegDate");
    c.RelationShipEndDate = Date(n, "RelationShipEndDate");
    c.RelationShipStartDate = Date(n, "RelationShipStartDate");
    c.TaxNumber = Str(n, "TaxNumber");
    c.TypeDescr = Str(n, "TypeDescr");
    return c;
}

// Serves both LglEvents and PosEvents, since PosEvent2 is an alias of LglEvent2.
LglEvent2 ReadEvent(pugi::xml_node n)
{
    return {Str(n, "Code"), Date(n, "Date"), Str(n, "Descr")};
}

}  // namespace

namespace bisnodeservice {

// Fields are looked up by name, so the order of the elements in the answer does not matter. One
// malformed number, even deep in a list, throws and no partial result is returned.
BisnodeResponse2 ReadBisnodeResponse(pugi::xml_node n)
{
    BisnodeResponse2 r;
    r.AuthorizedSignatories = List<Person2>(n, "AuthorizedSignatories", ReadPerson);
    r.Banks = List<Bank2>(n, "Banks", [](pugi::xml_node b) {
        return Bank2{Str(b, "Account"), Str(b, "Name"), Date(b, "StartDate")};
    });
    r.Capital = Obj<Capital2>(n, "Capital", [](pugi::xml_node c) {
        return Capital2{Dbl(c, "Amount"), Str(c, "Currency")};
    });
    r.CompOwners = List<Company2>(n, "CompOwners", ReadCompany);
    r.Email = Str(n, "Email");
    r.Employees = List<EmployeeItem2>(n, "Employees", [](pugi::xml_node e) {
        return EmployeeItem2{Int(e, "Number"), Int(e, "Year")};
    });
    r.EstabDate = Str(n, "EstabDate");
    r.EuTaxNbr = Str(n, "EuTaxNbr");
    r.FinancialDataInterval = List<FinancialStatementIntervalRow2>(n, "FinancialDataInterval", [](pugi::xml_node f) {
        return FinancialStatementIntervalRow2{Dbl(f, "Amount"), Int(f, "Code"), Str(f, "Descr"), Date(f, "From"),
                                              Date(f, "To")};
    });
    r.FullTaxNbr = Str(n, "FullTaxNbr");
    r.KshNbr = Str(n, "KshNbr");
    r.LegalForm = Obj<LglForm2>(n, "LegalForm", [](pugi::xml_node l) {
        return LglForm2{Str(l, "Descr"), Int(l, "FormId")};
    });
    // Three outcomes: absent or nil leaves the flag unset, "true" or "1" sets it, and other text
    // reads as false. The comparison is case-sensitive, following the XML spelling of booleans.
    if (Value(n, "LglEventStatus")) {
        const QString s = Str(n, "LglEventStatus").trimmed();
        r.LglEventStatus = s == QLatin1String("true") || s == QLatin1String("1");
    }
    r.LglEvents = List<LglEvent2>(n, "LglEvents", ReadEvent);
    r.MainInds = Obj<MainInds2>(n, "MainInds", [](pugi::xml_node m) {
        return MainInds2{Date(m, "Date"), Str(m, "Descr"), Str(m, "Teaor"), Str(m, "Type")};
    });
    r.PcLink = Str(n, "PcLink");
    r.PcRatios = List<PcRatio2>(n, "PcRatios", [](pugi::xml_node p) {
        return PcRatio2{Dbl(p, "Amount"), Str(p, "Descr"), Date(p, "From"), Date(p, "To")};
    });
    r.PersAuditors = List<Person2>(n, "PersAuditors", ReadPerson);
    r.PosEvents = List<PosEvent2>(n, "PosEvents", ReadEvent);
    r.Premises = List<Address2>(n, "Premises", ReadAddress);
    r.RegAddress = Obj<Address2>(n, "RegAddress", ReadAddress);
    r.RegDate = Str(n, "RegDate");
    r.RegName = Str(n, "RegName");
    r.RegnNbr = Str(n, "RegnNbr");
    r.ResponseDate = Date(n, "ResponseDate");
    r.ResultFound = Int(n, "ResultFound");
    r.ShortName = Str(n, "ShortName");
    r.Status = Str(n, "Status");
    // Main is a qint16, and brace initialisation does not accept an int there without the explicit
    // cast.
    r.TEAORS = List<TEAOR2>(n, "TEAORS", [](pugi::xml_node t) {
        return TEAOR2{Str(t, "Code"), Str(t, "Descr"), qint16(Int(t, "Main")), Date(t, "OperativeDate"),
                      Int(t, "Type")};
    });
    r.TaxNumber = Str(n, "TaxNumber");
    r.TelNumbers = List<TelNumber2>(n, "TelNumbers", [](pugi::xml_node t) {
        return TelNumber2{Str(t, "Area"), Str(t, "Number")};
    });
    r.TrafficLight = Str(n, "TrafficLight");
    r.Username = Str(n, "Username");
    r.Web = Str(n, "Web");
    return r;
}

BisnodeSearchResult2 ReadBisnodeSearchResult(pugi::xml_node n)
{
    BisnodeSearchResult2 r;
    // The List on the right is the helper template above; r.List is the member it fills.
    r.List = List<CompanySearchItem2>(n, "List", [](pugi::xml_node c) {
        return CompanySearchItem2{Str(c, "City"), Str(c, "Name"), Str(c, "ShortName"), Str(c, "Status"),
                                  Str(c, "StreetNo"), Str(c, "TaxNbr"), Str(c, "Zip")};
    });
    return r;
}

// A missing credit figure reads as 0, so a 0 here can also mean that the service left it out. The
// initialisers follow the member order of the struct, in which EndDate comes before StartDate.
GetCreditResponse2 ReadGetCreditResponse(pugi::xml_node n)
{
    return {Int(n, "CreditPaid"), Int(n, "CreditUsed"), Date(n, "EndDate"), Date(n, "StartDate")};
}

std::unique_ptr<IBisnodeService> GetIBisnodeService(const TSoapSettings& settings)
{
    // Works on a copy, so the caller's settings keep their own Url. Scheme, host and port carry
    // over; the path is replaced and the query dropped, so a Url pointing at another service on
    // the same host can be passed.
    TSoapSettings s = settings;
    QUrl url(settings.Url);
    url.setPath(QLatin1String(ServicePath));
    url.setQuery(QString());
    s.Url = url.toString();
    return std::make_unique<IBisnodeService>(s);
}

}  // namespace bisnodeservice

IBisnodeService::IBisnodeService(const TSoapSettings& settings) : FTransport(settings) {}

// The returned node is a non-owning handle into the answer's tree. That is why the caller supplies
// the answer object and has to keep it alive until the reader has finished.
pugi::xml_node IBisnodeService::Invoke(const QString& operation, const QList<QPair<QString, QString>>& params,
                                       TSoapAnswer& answer)
{
    TSoapEnvelope env;
    pugi::xml_node op = env.Body().append_child(operation.toUtf8().constData());
    // The default namespace also covers the unprefixed elements beneath, so the parameters need no
    // declaration of their own.
    op.append_attribute("xmlns") = bisnodeservice::ServiceNamespace;
    for (const auto& [name, value] : params)
        soapxml::AddText(op, name, value);
    answer = FTransport.Call(bisnodeservice::SoapAction(operation), env, operation + QStringLiteral("Response"),
                             QString::fromUtf8(bisnodeservice::ServiceNamespace));
    // The suffix is appended even when the name already ends in it: GetBisnodeResponse is answered
    // by GetBisnodeResponseResponse, which holds GetBisnodeResponseResult. A missing outer element
    // throws here; the inner one is handed on without a test.
    pugi::xml_node response = Child(answer.Body, (operation + QStringLiteral("Response")).toUtf8().constData());
    if (!response)
        throw ESoapError(QStringLiteral("A válaszból hiányzik a(z) %1Response elem.").arg(operation));
    return Child(response, (operation + QStringLiteral("Result")).toUtf8().constData());
}

BisnodeResponse2 IBisnodeService::GetBisnodeResponse(const QString& username, const QString& password,
                                                     const QString& taxnbr, int serviceCd,
                                                     const QString& additionalInformation)
{
    // Holds the answer tree while result is read. The returned struct has its own copies of the
    // texts and numbers, so it stays valid after this local is gone.
    TSoapAnswer answer;
    const pugi::xml_node result = Invoke(QStringLiteral("GetBisnodeResponse"),
                                         {{QStringLiteral("username"), username},
                                          {QStringLiteral("password"), password},
                                          {QStringLiteral("taxnbr"), taxnbr},
                                          {QStringLiteral("serviceCd"), QString::number(serviceCd)},
                                          {QStringLiteral("additionalInformation"), additionalInformation}},
                                         answer);
    return bisnodeservice::ReadBisnodeResponse(result);
}

BisnodeSearchResult2 IBisnodeService::GetBisnodeSearchResult(const QString& username, const QString& password,
                                                             const QString& companyname)
{
    TSoapAnswer answer;
    const pugi::xml_node result = Invoke(QStringLiteral("GetBisnodeSearchResult"),
                                         {{QStringLiteral("username"), username},
                                          {QStringLiteral("password"), password},
                                          {QStringLiteral("companyname"), companyname}},
                                         answer);
    return bisnodeservice::ReadBisnodeSearchResult(result);
}

GetCreditResponse2 IBisnodeService::GetCredit(const QString& username, const QString& password)
{
    TSoapAnswer answer;
    const pugi::xml_node result = Invoke(QStringLiteral("GetCredit"),
                                         {{QStringLiteral("username"), username},
                                          {QStringLiteral("password"), password}},
                                         answer);
    return bisnodeservice::ReadGetCreditResponse(result);
}
