#pragma once
// The InvoiceData document of the online invoice data reporting in schema
// 3.0 and 2.0: its in-memory form, the two builders that write it as UTF-8
// text and one-line Base64, and the value formatters they use.

#include <QByteArray>
#include <QDate>
#include "platform/core/fmtbcd.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace NAV_2018 {

struct TNAV2018SzamlaObject {
    QString completenessIndicator;
    QString SupplierTaxpayerId, SupplierVatCode, SupplierCountyCode;
    QString SupplierName;
    QString SupplierCountryCode, SupplierPostalCode, SupplierCity, SupplierStreetName, SupplierPublicPlaceCategory,
        SupplierNumber, Supplierbuilding, Supplierstaircase, SupplierFloor, SupplierDoor;
    QString SupplierBankAccountNumber;
    QString customerVatStatus;
    QString CustomerTaxpayerId, CustomerVatCode, CustomerCountyCode;
    QString CustomerGRTaxpayerId, CustomerGRVatCode, CustomerGRCountyCode;
    QString customercommunityVatNumber;
    QString customerthirdStateTaxId;
    QString customerName;
    QString CustomerCountryCode, CustomerPostalCode, CustomerCity, CustomerAdditionalAddressDetail;
    QString invoiceNumber;
    QString invoiceCategory;
    QDate invoiceIssueDate, invoiceDeliveryDate;
    QString currencyCode;
    QString exchangeRate;
    QString paymentMethod;
    QDate paymentDate;
    QString invoiceAppearance;
    QString mergedItemIndicator;
    QStringList invoiceMemo;
    bool invoiceReference = false;
    QString originalInvoiceNumber;
    bool modifyWithoutMaster = false;
};

struct TNAV2018SzamlaTetelObject {
    int lineNumber;
    bool advanceIndicator = false;
    QString lineExpressionIndicator;
    QString lineDescription;
    TBcd quantity;
    QString unitOfMeasure, unitOfMeasureOwn;
    TBcd unitPrice, unitPriceHUF;
    TBcd lineNetAmount, lineNetAmountHUF;
    TBcd vatPercentage;
    QString vatExemption;
    QString vatReason;
    TBcd lineVatAmount, lineVatAmountHUF;
    TBcd lineGrossAmount, lineGrossAmountHUF;
    int lineNumberReference;
    QString lineOperation;
    // The discount or surcharge that makes quantity x unit price differ
    // from the net (3.0 only): its text, the amount off (negative for a
    // surcharge) and, for a discount, its rate.
    bool lineDiscount = false;
    QString discountDescription;
    TBcd discountValue, discountRate;
};

struct TNAV2018SzamlaSummaryObject {
    QString vatExemption;
    QString vatReason;
    TBcd vatPercentage;
    TBcd vatRateNetAmount, vatRateNetAmountHUF;
    TBcd vatRateVatAmount, vatRateVatAmountHUF;
    TBcd vatRateGrossAmount, vatRateGrossAmountHUF;
};

struct TNAV2018SzamlaSummarySUMObject {
    TBcd invoiceNetAmount, invoiceNetAmountHUF;
    TBcd invoiceVatAmount, invoiceVatAmountHUF;
    TBcd invoiceGrossAmount, invoiceGrossAmountHUF;
};

// The document in compact UTF-8 without a byte-order mark and its Base64 on
// one line. An invoice the schema cannot carry (a missing required value)
// raises an Exception naming the value; nothing is built then.
struct TNAVDokumentum {
    QByteArray Xml;
    QByteArray Base64;
};

TNAVDokumentum SzamlaXMLOsszeallitas_30(const TNAV2018SzamlaObject& Szamla,
                                        const std::vector<TNAV2018SzamlaTetelObject>& Tetelek, int ModIndex,
                                        const TNAV2018SzamlaSummarySUMObject& Osszesen,
                                        const std::vector<TNAV2018SzamlaSummaryObject>& Osszesitok);
TNAVDokumentum SzamlaXMLOsszeallitas(const TNAV2018SzamlaObject& Szamla,
                                     const std::vector<TNAV2018SzamlaTetelObject>& Tetelek, int ModIndex,
                                     const TNAV2018SzamlaSummarySUMObject& Osszesen,
                                     const std::vector<TNAV2018SzamlaSummaryObject>& Osszesitok);

// Point as decimal separator, exactly N decimals, halves away from zero,
// no thousands separator; the shortest decimal form of the value is what
// gets rounded, so 1.005 becomes 1.01.
QString NAVSzamFormatum(int N, double Ertek);
// The same of an exact decimal, digit for digit.
QString NAVSzamFormatum(int N, const TBcd& Ertek);
QString NAVDatum(const QDate& Datum);
QString NAVLogikai(bool Ertek);
QString NAVCsonkitas(const QString& Szoveg, int N);
QString NullakkalKiegeszites(const QString& Szoveg, int N);

// The case a zero-rate code is written as: in 3.0 the case of vatExemption
// or vatOutOfScope (KBA as KBAET, KBSA as EUFAD37, THK as HO, ÁTK as ATK),
// "FAD" for the domestic reverse charge; in 2.0 the three characters
// written. The summary has one row per rate and case.
QString NAVAdomentesEset(const QString& Kod, bool V30);

// What becomes of a built document: the normal mode only returns it; the
// two local modes also write it readable (indented UTF-8) to the save name
// and its Base64 to the save name + ".b64", and tnkpm_Local_KX returns the
// readable text (and its Base64) in place of the compact one.
enum class TNKPostMethod { tnkpm_Local_KX, tnkpm_Local_Indy, tnkpm_QW_Indy };
void NAVHelyiKimenet(TNKPostMethod Mod, const QString& MentesiNev, TNAVDokumentum& Dok);

// The schema version to report with, "3.0" or "2.0" (option NAV_VERZIO;
// an empty option is set by the installation). A database without the 3.0
// columns of nav_trans answers "2.0" and tells the user through
// NAVUzenetProc, leaving the option as it is.
QString NAVVerzio();
// Where the reporting's messages to the user go; unset, to the program log
// (headless).
extern std::function<void(const QString& Szoveg)> NAVUzenetProc;
// FajlNev under the folder "NAV_Result" beside the program, the folder made
// when missing.
QString EredmenyUtvonal(const QString& FajlNev);

}  // namespace NAV_2018
