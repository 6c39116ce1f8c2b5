// The invoice data document of the online reporting for invoices of 10,
// 1,000 and 10,000 lines: the builder (objects to compact UTF-8 and its
// one-line Base64) beside QXmlStreamWriter writing the same element tree,
// with the same Base64, in the same process. The time per line should stay
// roughly constant from 10 to 10,000 lines.
//
//   bench_navxml
#include "bench/settle.h"
#include "invoicing/nav/nav2018.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QXmlStreamWriter>

#include <pugixml.hpp>

#include <cmath>
#include <functional>
#include <string>

namespace {

using namespace NAV_2018;

// Builds one fixed header that main passes to the builder for every size, so the sizes differ only
// in their lines and totals.
TNAV2018SzamlaObject Fej()
{
    TNAV2018SzamlaObject s;
    s.completenessIndicator = QStringLiteral("false");
    s.SupplierTaxpayerId = QStringLiteral("12345678");
    s.SupplierVatCode = QStringLiteral("2");
    s.SupplierCountyCode = QStringLiteral("41");
    // The ampersand has to be escaped in XML. pugixml turns the entity back into a plain character
    // on loading, and writeCharacters escapes it again, so both sides do that work.
    s.SupplierName = QStringLiteral("Nyomda & Társa Kft.");
    s.SupplierCountryCode = QStringLiteral("HU");
    s.SupplierPostalCode = QStringLiteral("1052");
    s.SupplierCity = QStringLiteral("Budapest");
    s.SupplierStreetName = QStringLiteral("Váci");
    s.SupplierPublicPlaceCategory = QStringLiteral("út");
    s.SupplierNumber = QStringLiteral("10");
    s.customerVatStatus = QStringLiteral("DOMESTIC");
    s.CustomerTaxpayerId = QStringLiteral("11111111");
    s.CustomerVatCode = QStringLiteral("2");
    s.CustomerCountyCode = QStringLiteral("42");
    s.customerName = QStringLiteral("Vevő Kft.");
    s.CustomerCountryCode = QStringLiteral("HU");
    s.CustomerPostalCode = QStringLiteral("9700");
    s.CustomerCity = QStringLiteral("Szombathely");
    s.CustomerAdditionalAddressDetail = QStringLiteral("Kőszegi utca 3.");
    s.invoiceNumber = QStringLiteral("21/000123");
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

// What the builder needs besides the header: the lines, the summary per VAT rate and the grand
// totals. They must come from the same Dok call, since the sums are added up from those lines.
struct TDok {
    std::vector<TNAV2018SzamlaTetelObject> Sorok;
    std::vector<TNAV2018SzamlaSummaryObject> Osszesitok;
    TNAV2018SzamlaSummarySUMObject Osszesen;
};

// Every line carries the 27% rate, so a single summary object collects them all and Osszesitok
// ends up with one element whatever the number of lines.
TDok Dok(int Sorok)
{
    TDok d;
    TNAV2018SzamlaSummaryObject o;
    o.vatPercentage = TBcd::FromDouble(0.27);
    for (int i = 1; i <= Sorok; ++i) {
        TNAV2018SzamlaTetelObject t;
        t.lineNumber = i;
        t.lineExpressionIndicator = QStringLiteral("true");
        t.lineDescription = QStringLiteral("Szórólap A5, 4+4 szín, %1. tétel").arg(i);
        const double db = 100 + i % 7, ar = 12.5 + i % 3, netto = db * ar, afa = std::round(netto * 27) / 100;
        t.quantity = TBcd::FromDouble(db);
        t.unitOfMeasure = QStringLiteral("PIECE");
        t.unitPrice = t.unitPriceHUF = TBcd::FromDouble(ar);
        t.lineNetAmount = t.lineNetAmountHUF = TBcd::FromDouble(netto);
        t.vatPercentage = TBcd::FromDouble(0.27);
        t.lineVatAmount = t.lineVatAmountHUF = TBcd::FromDouble(afa);
        t.lineGrossAmount = t.lineGrossAmountHUF = TBcd::FromDouble(netto + afa);
        o.vatRateNetAmount = o.vatRateNetAmount + t.lineNetAmount;
        o.vatRateVatAmount = o.vatRateVatAmount + t.lineVatAmount;
        o.vatRateGrossAmount = o.vatRateGrossAmount + t.lineGrossAmount;
        d.Sorok.push_back(t);
    }
    // The invoice is in HUF at a rate of 1, so the HUF sums are the same figures. They are copied
    // after the loop, when the sums are complete.
    o.vatRateNetAmountHUF = o.vatRateNetAmount;
    o.vatRateVatAmountHUF = o.vatRateVatAmount;
    o.vatRateGrossAmountHUF = o.vatRateGrossAmount;
    d.Osszesitok.push_back(o);
    // Filled by position: net, VAT and gross, each twice in a row for the invoice currency and for
    // HUF. Reordering the members of the type would silently mix these up.
    d.Osszesen = {o.vatRateNetAmount, o.vatRateNetAmount, o.vatRateVatAmount,
                  o.vatRateVatAmount, o.vatRateGrossAmount, o.vatRateGrossAmount};
    return d;
}

// The same element tree written by QXmlStreamWriter, then its Base64.
void Iro(QXmlStreamWriter& w, const pugi::xml_node& n)
{
    // Walks the children of n in document order and calls itself for each element, so the
    // recursion is as deep as the element tree. Nodes other than text and elements are left out.
    for (auto c = n.first_child(); c; c = c.next_sibling()) {
        if (c.type() == pugi::node_pcdata) {
            w.writeCharacters(QString::fromUtf8(c.value()));
            continue;
        }
        if (c.type() != pugi::node_element)
            continue;
        w.writeStartElement(QString::fromUtf8(c.name()));
        // Attributes must follow writeStartElement directly, because the writer closes the start
        // tag as soon as text or a child element is written.
        for (auto a = c.first_attribute(); a; a = a.next_attribute())
            w.writeAttribute(QString::fromUtf8(a.name()), QString::fromUtf8(a.value()));
        Iro(w, c);
        w.writeEndElement();
    }
}

// Returns the XML and hands its Base64 back through the second parameter, so the caller can count
// the bytes of both, as it does for the builder.
QByteArray StreamWriter(const pugi::xml_document& Fa, QByteArray& Base64)
{
    QByteArray out;
    QBuffer b(&out);
    b.open(QIODevice::WriteOnly);
    QXmlStreamWriter w(&b);
    w.writeStartDocument(QStringLiteral("1.0"));
    Iro(w, Fa);
    w.writeEndDocument();
    Base64 = out.toBase64();
    return out;
}

// Milliseconds per call of f, over at least 100 ms.
template <class F>
double MsPerCall(F&& f) { return ::MsPerCall(f, 100); }

}  // namespace

int main()
{
    const TNAV2018SzamlaObject fej = Fej();
    struct TMeret {
        int Sorok;
        TDok Dok;
        pugi::xml_document Fa;
    };
    // Held by pointer because a pugi::xml_document cannot be copied.
    std::vector<std::unique_ptr<TMeret>> meretek;
    for (int n : {10, 1000, 10000}) {
        auto m = std::make_unique<TMeret>();
        m->Sorok = n;
        m->Dok = Dok(n);
        const TNAVDokumentum d = SzamlaXMLOsszeallitas_30(fej, m->Dok.Sorok, 0, m->Dok.Osszesen, m->Dok.Osszesitok);
        // The tree is read back from the builder's own output, outside the measured time, so both
        // sides write the same elements. load_buffer keeps its own copy of the text, so the tree
        // outlives d.
        m->Fa.load_buffer(d.Xml.constData(), size_t(d.Xml.size()));
        meretek.push_back(std::move(m));
    }
    // Adding up the output sizes and printing the sum at the end keeps the results in use, so the
    // compiler cannot drop the measured work.
    std::size_t meret = 0;
    const auto turn = [&] {
        std::vector<TRatio> r;
        for (const auto& m : meretek) {
            const double sajat = MsPerCall([&] {
                const TNAVDokumentum d =
                    SzamlaXMLOsszeallitas_30(fej, m->Dok.Sorok, 0, m->Dok.Osszesen, m->Dok.Osszesitok);
                meret += std::size_t(d.Xml.size() + d.Base64.size());
            });
            const double qt = MsPerCall([&] {
                QByteArray b64;
                meret += std::size_t(StreamWriter(m->Fa, b64).size() + b64.size());
            });
            // Milliseconds per document become microseconds per line: 5 ms for 1,000 lines is 5
            // us. With 10 lines the fixed cost of the header is spread over few lines and weighs
            // more.
            r.push_back({"document + Base64, " + std::to_string(m->Sorok) + " lines (us per line)",
                         sajat * 1000 / m->Sorok, qt * 1000 / m->Sorok, "us"});
        }
        return r;
    };
    const TSettled s = Settle(turn);
    PrintSettled(s, "builder", "QXmlStreamWriter");
    std::printf("(%zu bytes written)\n", meret);
    return 0;
}
