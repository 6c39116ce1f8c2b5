// The invoice data document in schema 3.0 and 2.0 for a HUF invoice at
// 27 %, a mix of rates with exemption and out-of-scope codes, EUR to an EU
// customer, a correcting and a storno invoice: golden files byte for byte,
// each validated by xmllint against the authority's schemas (the authority's
// own samples first, as a check of the set-up); the customer forms, the
// VAT-rate choice, the refusals, the formatters and the text helpers.
#include "invoicing/nav/nav2018.h"
#include "invoicing/nav/navsegedek.h"

#include "tests/support/golden.h"
#include "tests/support/navmappa.h"
#include "tests/support/pgfixture.h"
#include "tests/support/raised.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <utility>

namespace test_nav2018 {

namespace {

using namespace NAV_2018;
using tvxtest::RaisedMessage;

QString NavDir() { return tvxtest::NavMappa(); }

// xmllint's verdict on the bytes against a schema; empty when valid.
QString Hibak(const QByteArray& Xml, const QString& Sema)
{
    QTemporaryDir t;
    const QString f = t.filePath(QStringLiteral("doc.xml"));
    QFile o(f);
    if (!o.open(QIODevice::WriteOnly))
        return QStringLiteral("cannot write ") + f;
    o.write(Xml);
    o.close();
    QProcess p;
    p.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), QStringLiteral("--schema"), Sema, f});
    if (!p.waitForFinished(60000))
        return QStringLiteral("xmllint did not finish");
    if (p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0)
        return QString();
    return QString::fromUtf8(p.readAllStandardError());
}

QString Sema30() { return NavDir() + QStringLiteral("/schemas/all.xsd"); }
QString Sema20() { return NavDir() + QStringLiteral("/schemas-2.0/invoiceData.xsd"); }

TNAV2018SzamlaObject Fej(const char* Szam)
{
    TNAV2018SzamlaObject s;
    s.completenessIndicator = QStringLiteral("false");
    s.SupplierTaxpayerId = QStringLiteral("12345678");
    s.SupplierVatCode = QStringLiteral("2");
    s.SupplierCountyCode = QStringLiteral("41");
    s.SupplierName = QStringLiteral("Nyomda & Társa Kft.");
    s.SupplierCountryCode = QStringLiteral("HU");
    s.SupplierPostalCode = QStringLiteral("1052");
    s.SupplierCity = QStringLiteral("Budapest");
    s.SupplierStreetName = QStringLiteral("Váci");
    s.SupplierPublicPlaceCategory = QStringLiteral("út");
    s.SupplierNumber = QStringLiteral("10");
    s.SupplierFloor = QStringLiteral("2");
    s.SupplierBankAccountNumber = QStringLiteral("11111111-22222222-00000000");
    s.customerVatStatus = QStringLiteral("DOMESTIC");
    s.CustomerTaxpayerId = QStringLiteral("11111111");
    s.CustomerVatCode = QStringLiteral("2");
    s.CustomerCountyCode = QStringLiteral("42");
    s.customerName = QStringLiteral("Vevő <és> Fia Kft.");
    s.CustomerCountryCode = QStringLiteral("HU");
    s.CustomerPostalCode = QStringLiteral("9700");
    s.CustomerCity = QStringLiteral("Szombathely");
    s.CustomerAdditionalAddressDetail = QStringLiteral("Kőszegi utca 3.");
    s.invoiceNumber = QString::fromUtf8(Szam);
    s.invoiceCategory = QStringLiteral("NORMAL");
    s.invoiceIssueDate = QDate(2026, 3, 2);
    s.invoiceDeliveryDate = QDate(2026, 3, 1);
    s.currencyCode = QStringLiteral("HUF");
    s.exchangeRate = QStringLiteral("1.000000");
    s.paymentMethod = QStringLiteral("TRANSFER");
    s.paymentDate = QDate(2026, 3, 10);
    s.invoiceAppearance = QStringLiteral("PAPER");
    s.mergedItemIndicator = QStringLiteral("false");
    return s;
}

// A line in one currency at a given rate (1 for HUF), amounts to cents.
TNAV2018SzamlaTetelObject Sor(int Sorszam, const char* Nev, double Db, double Ar, double Kulcs, double Arfolyam,
                              const char* Kod = "", const char* Indok = "")
{
    TNAV2018SzamlaTetelObject t;
    t.lineNumber = Sorszam;
    t.lineExpressionIndicator = QStringLiteral("true");
    t.lineDescription = QString::fromUtf8(Nev);
    t.quantity = TBcd::FromDouble(Db);
    t.unitOfMeasure = QStringLiteral("PIECE");
    t.unitOfMeasureOwn = QStringLiteral("db");
    t.unitPrice = TBcd::FromDouble(Ar);
    t.unitPriceHUF = TBcd::FromDouble(Ar * Arfolyam);
    const double netto = Db * Ar;
    const double afa = std::round(netto * Kulcs * 100) / 100;
    t.lineNetAmount = TBcd::FromDouble(netto);
    t.vatPercentage = TBcd::FromDouble(Kulcs);
    t.vatExemption = QString::fromUtf8(Kod);
    t.vatReason = QString::fromUtf8(Indok);
    t.lineVatAmount = TBcd::FromDouble(afa);
    t.lineGrossAmount = TBcd::FromDouble(netto + afa);
    t.lineNetAmountHUF = TBcd::FromDouble(std::round(netto * Arfolyam));
    t.lineVatAmountHUF = TBcd::FromDouble(std::round(afa * Arfolyam));
    t.lineGrossAmountHUF = t.lineNetAmountHUF + t.lineVatAmountHUF;
    return t;
}

struct TDok {
    TNAV2018SzamlaObject Fej;
    std::vector<TNAV2018SzamlaTetelObject> Sorok;
    int ModIndex = 0;
    std::vector<TNAV2018SzamlaSummaryObject> Osszesitok;
    TNAV2018SzamlaSummarySUMObject Osszesen;
};

// Summary per rate and exemption code and the totals, summed from the lines.
void Osszegez(TDok& d)
{
    d.Osszesitok.clear();
    d.Osszesen = {};
    for (const TNAV2018SzamlaTetelObject& t : d.Sorok) {
        auto it = std::find_if(d.Osszesitok.begin(), d.Osszesitok.end(), [&](const TNAV2018SzamlaSummaryObject& o) {
            return o.vatPercentage == t.vatPercentage && o.vatExemption == t.vatExemption;
        });
        if (it == d.Osszesitok.end()) {
            TNAV2018SzamlaSummaryObject o;
            o.vatPercentage = t.vatPercentage;
            o.vatExemption = t.vatExemption;
            o.vatReason = t.vatReason;
            d.Osszesitok.push_back(o);
            it = d.Osszesitok.end() - 1;
        }
        it->vatRateNetAmount = it->vatRateNetAmount + t.lineNetAmount;
        it->vatRateNetAmountHUF = it->vatRateNetAmountHUF + t.lineNetAmountHUF;
        it->vatRateVatAmount = it->vatRateVatAmount + t.lineVatAmount;
        it->vatRateVatAmountHUF = it->vatRateVatAmountHUF + t.lineVatAmountHUF;
        it->vatRateGrossAmount = it->vatRateGrossAmount + t.lineGrossAmount;
        it->vatRateGrossAmountHUF = it->vatRateGrossAmountHUF + t.lineGrossAmountHUF;
        d.Osszesen.invoiceNetAmount = d.Osszesen.invoiceNetAmount + t.lineNetAmount;
        d.Osszesen.invoiceNetAmountHUF = d.Osszesen.invoiceNetAmountHUF + t.lineNetAmountHUF;
        d.Osszesen.invoiceVatAmount = d.Osszesen.invoiceVatAmount + t.lineVatAmount;
        d.Osszesen.invoiceVatAmountHUF = d.Osszesen.invoiceVatAmountHUF + t.lineVatAmountHUF;
        d.Osszesen.invoiceGrossAmount = d.Osszesen.invoiceGrossAmount + t.lineGrossAmount;
        d.Osszesen.invoiceGrossAmountHUF = d.Osszesen.invoiceGrossAmountHUF + t.lineGrossAmountHUF;
    }
}

TDok Dok(const TNAV2018SzamlaObject& Fej, std::vector<TNAV2018SzamlaTetelObject> Sorok)
{
    TDok d;
    d.Fej = Fej;
    d.Sorok = std::move(Sorok);
    return d;
}

TNAVDokumentum Epit(const TDok& d, bool V30)
{
    return V30 ? SzamlaXMLOsszeallitas_30(d.Fej, d.Sorok, d.ModIndex, d.Osszesen, d.Osszesitok)
               : SzamlaXMLOsszeallitas(d.Fej, d.Sorok, d.ModIndex, d.Osszesen, d.Osszesitok);
}

TDok Huf27()
{
    TDok d = Dok(Fej("NY-2026/000001"), {Sor(1, "Szórólap A5", 2, 1000, 0.27, 1)});
    Osszegez(d);
    return d;
}

TDok Vegyes()
{
    TDok d = Dok(Fej("NY-2026/000002"),
           {Sor(1, "Plakát", 3, 1234.5, 0.27, 1), Sor(2, "Könyv", 10, 990, 0.05, 1),
            Sor(3, "Alanyi mentes szolgáltatás", 1, 5000, 0, 1, "AAM", "Alanyi adómentes"),
            Sor(4, "Közösségi termékértékesítés", 1, 800, 0, 1, "KBA", "Adómentes Közösségen belüli termékértékesítés"),
            Sor(5, "Áfa tárgyán kívüli tétel", 1, 100, 0, 1, "THK", "")});
    d.Fej.invoiceMemo = {QStringLiteral("Első megjegyzés sor"), QStringLiteral("Második"), QStringLiteral("Harmadik")};
    d.Fej.paymentMethod = QStringLiteral("CASH");
    d.Fej.invoiceAppearance = QStringLiteral("ELECTRONIC");
    Osszegez(d);
    return d;
}

TDok Eur()
{
    TDok d = Dok(Fej("NY-2026/000003"),
           {Sor(1, "Katalógus", 250, 1.25, 0.27, 385.456), Sor(2, "Szállítás EU-ba", 1, 40, 0, 385.456, "KBSA", "")});
    d.Fej.currencyCode = QStringLiteral("EUR");
    d.Fej.exchangeRate = Tervix_NAV_2018::NAVArfolyamSzoveg(385.456);
    d.Fej.customerVatStatus = QStringLiteral("OTHER");
    d.Fej.customercommunityVatNumber = QStringLiteral("ATU12345678");
    d.Fej.CustomerTaxpayerId.clear();
    d.Fej.CustomerCountryCode = QStringLiteral("AT");
    d.Fej.CustomerPostalCode = QStringLiteral("1010");
    d.Fej.CustomerCity = QStringLiteral("Wien");
    d.Fej.CustomerAdditionalAddressDetail = QStringLiteral("Kärntner Straße 1");
    Osszegez(d);
    return d;
}

// The third modification of an invoice of 3 lines, modified twice before
// with 2 and 1 lines: index 3, references 7 and 8.
TDok Helyesbito()
{
    TDok d = Dok(Fej("NY-2026/000004"), {Sor(1, "Szórólap A5", -1, 1000, 0.27, 1), Sor(2, "Szórólap A4", 1, 1500, 0.27, 1)});
    d.Fej.invoiceReference = true;
    d.Fej.originalInvoiceNumber = QStringLiteral("NY-2026/000010");
    d.ModIndex = 3;
    for (int i = 0; i < 2; ++i) {
        d.Sorok[size_t(i)].lineNumberReference = 7 + i;
        d.Sorok[size_t(i)].lineOperation = QStringLiteral("CREATE");
    }
    Osszegez(d);
    return d;
}

// A storno of an invoice of one line, sent before that one was reported;
// its second line deducts an advance.
TDok Storno()
{
    TDok d = Dok(Fej("NY-2026/000005"), {Sor(1, "Szórólap A5", -2, 1000, 0.27, 1), Sor(2, "Előleg", -1, 500, 0.27, 1)});
    d.Fej.invoiceReference = true;
    d.Fej.originalInvoiceNumber = QStringLiteral("NY-2026/000001");
    d.Fej.modifyWithoutMaster = true;
    d.ModIndex = 1;
    d.Sorok[1].advanceIndicator = true;
    for (int i = 0; i < 2; ++i) {
        d.Sorok[size_t(i)].lineNumberReference = 2 + i;
        d.Sorok[size_t(i)].lineOperation = QStringLiteral("CREATE");
    }
    Osszegez(d);
    return d;
}

TEST(NavInvoiceData, AuthoritySamplesValidateAgainstTheSchemaSet)
{
    const QDir d(NavDir() + QStringLiteral("/samples/data"));
    const QStringList f = d.entryList({QStringLiteral("*.xml")});
    ASSERT_EQ(f.size(), 8);
    for (const QString& n : f) {
        QFile i(d.filePath(n));
        ASSERT_TRUE(i.open(QIODevice::ReadOnly));
        EXPECT_EQ(Hibak(i.readAll(), Sema30()), QString()) << n.toStdString();
    }
    // The set-up refuses what the schema refuses.
    EXPECT_NE(Hibak(QByteArrayLiteral("<InvoiceData xmlns=\"http://schemas.nav.gov.hu/OSA/3.0/data\"/>"), Sema30()),
              QString());
}

TEST(NavInvoiceData, DocumentsMatchGoldenFilesAndValidate)
{
    const struct {
        const char* Nev;
        TDok (*Dok)();
        bool V30;
    } Esetek[] = {
        {"huf27_30", Huf27, true},       {"vegyes_30", Vegyes, true},   {"eur_30", Eur, true},
        {"helyesbito_30", Helyesbito, true}, {"storno_30", Storno, true}, {"huf27_20", Huf27, false},
        {"vegyes_20", Vegyes, false},    {"eur_20", Eur, false},        {"storno_20", Storno, false},
    };
    for (const auto& e : Esetek) {
        SCOPED_TRACE(e.Nev);
        const TNAVDokumentum d = Epit(e.Dok(), e.V30);
        tvxtest::ExpectGolden(QStringLiteral("tests/invoicing/nav/golden/%1.xml").arg(QLatin1String(e.Nev)), d.Xml);
        EXPECT_EQ(Hibak(d.Xml, e.V30 ? Sema30() : Sema20()), QString());
        EXPECT_FALSE(d.Xml.startsWith("\xEF\xBB\xBF"));
        EXPECT_FALSE(d.Base64.contains('\n') || d.Base64.contains('\r'));
        EXPECT_EQ(QByteArray::fromBase64(d.Base64), d.Xml);
    }
}

// The document is written straight into its bytes: they equal the raw print
// of the tree they read back to (escapes, control characters, accents,
// empty texts and elements, both namespaces), in 3.0 and 2.0.
TEST(NavInvoiceData, WrittenBytesEqualTheTreePrintedRaw)
{
    TDok d = Vegyes();
    d.Fej.SupplierName = QStringLiteral("A & B <Nyomda> \"Kft.\" 'x' \u0001\u001f\ttab ]]> ő");
    d.Fej.invoiceMemo = QStringList{QStringLiteral("első & <második>"), QStringLiteral("harmadik\nsor")};
    d.Sorok[0].lineDescription = QStringLiteral("Szórólap \u0002 > < & \u00a0");
    d.Sorok[1].unitOfMeasureOwn = QStringLiteral("  ív  ");
    for (bool v30 : {true, false}) {
        SCOPED_TRACE(v30);
        const TNAVDokumentum t = Epit(d, v30);
        pugi::xml_document fa;
        ASSERT_TRUE(fa.load_buffer(t.Xml.constData(), size_t(t.Xml.size())));
        std::ostringstream o;
        fa.document_element().print(o, "", pugi::format_raw, pugi::encoding_utf8);
        EXPECT_EQ(t.Xml.toStdString(), std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>") + o.str());
        EXPECT_TRUE(t.Xml.contains("&amp; B &lt;Nyomda&gt; \"Kft.\" 'x' &#01;&#31;\ttab ]]&gt;"));
        EXPECT_EQ(QByteArray::fromBase64(t.Base64), t.Xml);
    }
}

// The customer forms of 3.0 (and the VAT group in 2.0), each validated.
TEST(NavInvoiceData, CustomerFormsFollowTheVatStatus)
{
    const struct {
        const char* Eset;
        void (*Allit)(TNAV2018SzamlaObject&);
        bool V30;
        const char* Van;
        const char* Nincs;
    } Esetek[] = {
        {"private person: status only",
         [](TNAV2018SzamlaObject& s) { s.customerVatStatus = QStringLiteral("PRIVATE_PERSON"); }, true,
         "<customerInfo><customerVatStatus>PRIVATE_PERSON</customerVatStatus></customerInfo>", "customerName"},
        {"outside the EU without an id: name and address, no tax data",
         [](TNAV2018SzamlaObject& s) {
             s.customerVatStatus = QStringLiteral("OTHER");
             s.CustomerTaxpayerId.clear();
             s.customerthirdStateTaxId = QStringLiteral("EUnKivuliDeUres");
             s.CustomerCountryCode = QStringLiteral("US");
         },
         true, "<customerVatStatus>OTHER</customerVatStatus><customerName>", "customerVatData"},
        {"outside the EU with an id; an EU number beside it wins",
         [](TNAV2018SzamlaObject& s) {
             s.customerVatStatus = QStringLiteral("OTHER");
             s.customerthirdStateTaxId = QStringLiteral("US-998877");
         },
         true, "<customerVatData><thirdStateTaxId>US-998877</thirdStateTaxId></customerVatData>", "customerTaxNumber"},
        {"EU number and third-state id together: the EU number only",
         [](TNAV2018SzamlaObject& s) {
             s.customerVatStatus = QStringLiteral("OTHER");
             s.customercommunityVatNumber = QStringLiteral("DE123456789");
             s.customerthirdStateTaxId = QStringLiteral("US-998877");
         },
         true, "<customerVatData><communityVatNumber>DE123456789</communityVatNumber></customerVatData>",
         "thirdStateTaxId"},
        {"VAT group member inside the tax number in 3.0",
         [](TNAV2018SzamlaObject& s) {
             s.CustomerTaxpayerId = QStringLiteral("17777777");
             s.CustomerVatCode = QStringLiteral("5");
             s.CustomerGRTaxpayerId = QStringLiteral("11111111");
             s.CustomerGRVatCode = QStringLiteral("4");
             s.CustomerGRCountyCode = QStringLiteral("42");
         },
         true,
         "<ns2:countyCode>42</ns2:countyCode><groupMemberTaxNumber><ns2:taxpayerId>11111111</ns2:taxpayerId>"
         "<ns2:vatCode>4</ns2:vatCode><ns2:countyCode>42</ns2:countyCode></groupMemberTaxNumber></customerTaxNumber>",
         ""},
        {"VAT group member beside the tax number in 2.0",
         [](TNAV2018SzamlaObject& s) {
             s.CustomerTaxpayerId = QStringLiteral("17777777");
             s.CustomerVatCode = QStringLiteral("5");
             s.CustomerGRTaxpayerId = QStringLiteral("11111111");
             s.CustomerGRVatCode = QStringLiteral("4");
         },
         false, "</customerTaxNumber><groupMemberTaxNumber><taxpayerId>11111111</taxpayerId><vatCode>4</vatCode>",
         ""},
        {"empty vat and county codes, empty public-place number, building and door are left out",
         [](TNAV2018SzamlaObject& s) {
             s.CustomerVatCode.clear();
             s.CustomerCountyCode.clear();
             s.SupplierNumber.clear();
             s.SupplierFloor.clear();
         },
         true, "<ns2:taxpayerId>11111111</ns2:taxpayerId></customerTaxNumber>", "<ns2:number>"},
        {"a street line that did not split goes whole into the simple address",
         [](TNAV2018SzamlaObject& s) {
             s.SupplierStreetName = QStringLiteral("Ipari park 4");
             s.SupplierPublicPlaceCategory.clear();
             s.SupplierNumber.clear();
         },
         true,
         "<supplierAddress><ns2:simpleAddress><ns2:countryCode>HU</ns2:countryCode><ns2:postalCode>1052"
         "</ns2:postalCode><ns2:city>Budapest</ns2:city><ns2:additionalAddressDetail>Ipari park 4 2"
         "</ns2:additionalAddressDetail></ns2:simpleAddress></supplierAddress>",
         "detailedAddress"},
        {"no bank account: left out",
         [](TNAV2018SzamlaObject& s) { s.SupplierBankAccountNumber.clear(); }, true, "</supplierAddress></supplierInfo>",
         "supplierBankAccountNumber"},
    };
    for (const auto& e : Esetek) {
        SCOPED_TRACE(e.Eset);
        TDok d = Huf27();
        e.Allit(d.Fej);
        const TNAVDokumentum x = Epit(d, e.V30);
        EXPECT_TRUE(x.Xml.contains(e.Van)) << x.Xml.toStdString();
        if (*e.Nincs) {
            EXPECT_FALSE(x.Xml.contains(e.Nincs)) << x.Xml.toStdString();
        }
        EXPECT_EQ(Hibak(x.Xml, e.V30 ? Sema30() : Sema20()), QString());
    }
}

TEST(NavInvoiceData, ZeroRateChoiceByExemptionCode)
{
    const struct {
        const char* Kod;
        const char* Indok;
        const char* V30;
        const char* V20;
    } Esetek[] = {
        {"KBA", "Közösségen belüli", "<vatExemption><case>KBAET</case><reason>Közösségen belüli</reason></vatExemption>",
         "<vatExemption>KBA</vatExemption>"},
        {"AAM", "Alanyi adómentes", "<vatExemption><case>AAM</case><reason>Alanyi adómentes</reason></vatExemption>",
         "<vatExemption>AAM</vatExemption>"},
        {"AAM", "", "<vatExemption><case>AAM</case><reason>AAM</reason></vatExemption>",
         "<vatExemption>AAM</vatExemption>"},
        {"THK", "", "<vatOutOfScope><case>HO</case><reason>THK</reason></vatOutOfScope>",
         "<vatExemption>THK</vatExemption>"},
        {"HO", "Harmadik ország", "<vatOutOfScope><case>HO</case><reason>Harmadik ország</reason></vatOutOfScope>",
         "<vatExemption>HO</vatExemption>"},
        {"KBSA", "", "<vatOutOfScope><case>EUFAD37</case>", "<vatExemption>KBS</vatExemption>"},
        {"EUFADE", "", "<vatOutOfScope><case>EUFADE</case>", "<vatExemption>EUF</vatExemption>"},
        {"ÁTK", "Áfa tárgyi hatályán kívül", "<vatOutOfScope><case>ATK</case>",
         "<vatOutOfScope>true</vatOutOfScope>"},
        {"FAD", "Fordított adózás", "<lineVatRate><vatDomesticReverseCharge>true</vatDomesticReverseCharge></lineVatRate>",
         "<lineVatRate><vatDomesticReverseCharge>true</vatDomesticReverseCharge></lineVatRate>"},
    };
    for (const auto& e : Esetek) {
        SCOPED_TRACE(e.Kod);
        TDok d = Dok(Fej("NY-2026/000009"), {Sor(1, "Tétel", 1, 100, 0, 1, e.Kod, e.Indok)});
        Osszegez(d);
        const TNAVDokumentum a = Epit(d, true);
        EXPECT_TRUE(a.Xml.contains(e.V30)) << a.Xml.toStdString();
        EXPECT_EQ(Hibak(a.Xml, Sema30()), QString());
        const TNAVDokumentum b = Epit(d, false);
        EXPECT_TRUE(b.Xml.contains(e.V20)) << b.Xml.toStdString();
        EXPECT_EQ(Hibak(b.Xml, Sema20()), QString());
    }
}

TEST(NavInvoiceData, RefusesWhatTheSchemaCannotCarry)
{
    const struct {
        const char* Eset;
        void (*Allit)(TDok&);
        bool V30;
        const char* Uzenet;
    } Esetek[] = {
        {"no supplier tax number", [](TDok& d) { d.Fej.SupplierTaxpayerId.clear(); }, true,
         "hiányzik az eladó adószáma"},
        {"no supplier postal code", [](TDok& d) { d.Fej.SupplierPostalCode.clear(); }, false,
         "hiányos az eladó címe (ország, irányítószám, település)"},
        {"domestic customer without tax number", [](TDok& d) { d.Fej.CustomerTaxpayerId.clear(); }, true,
         "hiányzik a belföldi vevő adószáma"},
        {"customer address without postal code", [](TDok& d) { d.Fej.CustomerPostalCode.clear(); }, true,
         "hiányos a vevő címe (irányítószám, település, utca)"},
        {"2.0 customer without name", [](TDok& d) { d.Fej.customerName = QStringLiteral("  "); }, false,
         "hiányzik a vevő neve"},
        {"zero rate without exemption code in the summary",
         [](TDok& d) {
             d.Sorok = {Sor(1, "Tétel", 1, 100, 0, 1, "AAM", "")};
             Osszegez(d);
             d.Osszesitok[0].vatExemption.clear();
         },
         true, "a 0 %-os kulcshoz nincs adómentességi kód"},
        {"a taxpayer id of seven digits", [](TDok& d) { d.Fej.CustomerTaxpayerId = QStringLiteral("1234567"); }, false,
         "hibás adószám (\"1234567\")"},
        {"memo line over 512 characters", [](TDok& d) { d.Fej.invoiceMemo = {QString(513, u'x')}; }, true,
         "a megjegyzés egy sora hosszabb 512 karakternél"},
    };
    for (const auto& e : Esetek) {
        SCOPED_TRACE(e.Eset);
        TDok d = Huf27();
        e.Allit(d);
        EXPECT_EQ(RaisedMessage([&] { Epit(d, e.V30); }),
                  QStringLiteral("A számla nem írható le a NAV sémájában: ") + QString::fromUtf8(e.Uzenet) + u'!');
    }
}

TEST(NavInvoiceData, MemoLinesAreNumberedWithFiveDigits)
{
    const QByteArray x = Epit(Vegyes(), true).Xml;
    for (const char* n : {"M00001_INVOICECOMMENTLINE", "M00002_INVOICECOMMENTLINE", "M00003_INVOICECOMMENTLINE"})
        EXPECT_TRUE(x.contains(QByteArray("<dataName>") + n + "</dataName><dataDescription>Számla megjegyzés sor"))
            << n;
    EXPECT_FALSE(x.contains("M00004"));
}

TEST(NavInvoiceData, LocalModesWriteTheReadableDocumentAndItsBase64)
{
    const TNAVDokumentum kesz = Epit(Vegyes(), true);
    QTemporaryDir t;
    struct TEset {
        TNKPostMethod Mod;
        bool Fajlok, Olvashato;
    };
    for (const TEset& e : {TEset{TNKPostMethod::tnkpm_QW_Indy, false, false},
                           TEset{TNKPostMethod::tnkpm_Local_Indy, true, false},
                           TEset{TNKPostMethod::tnkpm_Local_KX, true, true}}) {
        const QString nev = t.filePath(QStringLiteral("szamla_%1.xml").arg(int(e.Mod)));
        TNAVDokumentum d = kesz;
        NAVHelyiKimenet(e.Mod, nev, d);
        EXPECT_EQ(QFile::exists(nev), e.Fajlok);
        EXPECT_EQ(QFile::exists(nev + QStringLiteral(".b64")), e.Fajlok);
        EXPECT_EQ(d.Xml == kesz.Xml, !e.Olvashato);
        EXPECT_EQ(QByteArray::fromBase64(d.Base64), d.Xml);
        EXPECT_FALSE(d.Base64.contains('\n'));
        if (!e.Fajlok)
            continue;
        QFile f(nev), b(nev + QStringLiteral(".b64"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        ASSERT_TRUE(b.open(QIODevice::ReadOnly));
        const QByteArray fajl = f.readAll();
        EXPECT_TRUE(fajl.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<InvoiceData"));
        EXPECT_TRUE(fajl.contains("\n  <invoiceNumber>NY-2026/000002</invoiceNumber>"));
        EXPECT_EQ(b.readAll(), d.Base64);
        EXPECT_EQ(Hibak(fajl, Sema30()), QString());
    }
}

TEST(NavValueForms, NumbersRoundHalfAwayFromZeroWithAPoint)
{
    const struct {
        int N;
        double V;
        const char* Ki;
    } Esetek[] = {
        {2, 1234.5, "1234.50"}, {2, -1234.5, "-1234.50"}, {2, 1.005, "1.01"},     {2, -1.005, "-1.01"},
        {2, 0.125, "0.13"},     {2, 2.675, "2.68"},      {2, -0.001, "0.00"},     {2, 9999999.995, "10000000.00"},
        {4, 0.27, "0.2700"},    {6, 385.456, "385.456000"}, {6, 1e15, "1000000000000000.000000"}, {0, 2.5, "3"},
    };
    for (const auto& e : Esetek)
        EXPECT_EQ(NAVSzamFormatum(e.N, e.V), QLatin1String(e.Ki)) << e.V;
    // An exact decimal keeps every digit the schema carries.
    const struct {
        int N;
        const char* V;
        const char* Ki;
    } Pontos[] = {
        {2, "300000000000000.64", "300000000000000.64"}, {2, "9999999999999999.99", "9999999999999999.99"},
        {2, "-1.005", "-1.01"},   {2, "-0.004", "0.00"},   {2, "1000000000000000", "1000000000000000.00"},
        {6, "300002500000000.1234565", "300002500000000.123457"}, {4, "0.27", "0.2700"}, {0, "2.5", "3"},
    };
    for (const auto& e : Pontos) {
        TBcd b;
        ASSERT_TRUE(TBcd::TryFromText(QByteArrayView(e.V), b)) << e.V;
        EXPECT_EQ(NAVSzamFormatum(e.N, b), QLatin1String(e.Ki)) << e.V;
    }
    EXPECT_EQ(NAVDatum(QDate(2026, 1, 5)), QStringLiteral("2026-01-05"));
    EXPECT_EQ(NullakkalKiegeszites(QStringLiteral("12"), 5), QStringLiteral("00012"));
    EXPECT_EQ(NullakkalKiegeszites(QStringLiteral("1234567"), 5), QStringLiteral("12345"));
}

TEST(NavHelpers, UnitsTextsAndRate)
{
    using namespace Tervix_NAV_2018;
    const struct {
        const char* Be;
        const char* Ki;
    } Egysegek[] = {
        {"db", "PIECE"},   {"óra", "HOUR"},     {"Óra", "HOUR"},       {"köbméter", "CUBIC_METER"},
        {"KILOGRAM", "OWN"}, {"KILOMETER", "OWN"}, {"garn.", "PACK"}, {"ív", "OWN"},
        {"kilowatt óra", "KWH"}, {"", "OWN"},
    };
    for (const auto& e : Egysegek)
        EXPECT_EQ(NAVMennyisegiEgyseg(QString::fromUtf8(e.Be)), QLatin1String(e.Ki)) << e.Be;

    EXPECT_EQ(NAVTetelNevTisztitas(QStringLiteral(" Szóró\tlap\r\nA5\x01 ")), QStringLiteral("SzórólapA5"));
    bool v = true;
    EXPECT_EQ(NAVSzovegSzures(QStringLiteral("Fizetés: 8 nap; \"sürgős\" (ő)"), v),
              QStringLiteral("Fizetés 8 nap sürgős (ő)"));
    EXPECT_TRUE(v);
    EXPECT_EQ(NAVSzovegSzures(QStringLiteral("Köszönjük!"), v), QStringLiteral("Köszönjük!"));
    EXPECT_FALSE(v);

    EXPECT_EQ(SzovegTisztitas(QStringLiteral("a\tb\nc\rd"), v), QStringLiteral("a\tb\nc\rd"));
    EXPECT_FALSE(v);
    EXPECT_EQ(SzovegTisztitas(QStringLiteral("a\x0b" "b"), v), QStringLiteral("ab"));
    EXPECT_TRUE(v);

    EXPECT_EQ(NAVArfolyamSzoveg(1), QStringLiteral("1.000000"));
    EXPECT_EQ(NAVArfolyamSzoveg(385.456), QStringLiteral("385.456000"));
    EXPECT_EQ(NAVArfolyamSzoveg(0.0123456789), QStringLiteral("0.012346"));
}

TEST(NavHelpers, TaxNumberBankAccountMemoPaymentAndPostalCode)
{
    using namespace Tervix_NAV_2018;
    QString t, a, m;
    AdoszamMegbontas(QStringLiteral("HU 12345678-2-41 99"), t, a, m);
    EXPECT_EQ(t + u'|' + a + u'|' + m, QStringLiteral("12345678|2|41"));
    AdoszamMegbontas(QStringLiteral("123456789"), t, a, m);
    EXPECT_EQ(t + u'|' + a + u'|' + m, QStringLiteral("12345678|9|"));

    EXPECT_EQ(BankszamlaszamFormazas(QStringLiteral("11111111-22222222")), QStringLiteral("11111111-22222222-00000000"));
    EXPECT_EQ(BankszamlaszamFormazas(QStringLiteral("11111111 22222222 33333333 44")),
              QStringLiteral("11111111-22222222-33333333"));
    EXPECT_EQ(BankszamlaszamFormazas(QStringLiteral(" - ")), QString());

    const QStringList s = MegjegyzesSorokra(QString(250, u'a') + QStringLiteral(";\r\n") + QString(350, u'b'));
    ASSERT_EQ(s.size(), 3);
    EXPECT_EQ(s.at(0), QString(250, u'a'));
    EXPECT_EQ(s.at(1), QString(250, u'b'));
    EXPECT_EQ(s.at(2), QString(100, u'b'));
    EXPECT_TRUE(MegjegyzesSorokra(QStringLiteral(" ;; ")).isEmpty());

    EXPECT_EQ(NAVFizetesiMod(1), QStringLiteral("CASH"));
    EXPECT_EQ(NAVFizetesiMod(2), QStringLiteral("TRANSFER"));
    EXPECT_EQ(NAVFizetesiMod(4), QStringLiteral("OTHER"));
    EXPECT_EQ(NAVFizetesiMod(8), QStringLiteral("VOUCHER"));
    EXPECT_EQ(NAVFizetesiMod(12), QStringLiteral("OTHER"));
    EXPECT_EQ(RaisedMessage([] { NAVFizetesiMod(0); }), QStringLiteral("Érvénytelen típus (\"0\")!"));

    EXPECT_EQ(IranyitoszamSzures(QStringLiteral(" H-1052 ")), QStringLiteral("H1052"));
}

}  // namespace

}  // namespace test_nav2018
