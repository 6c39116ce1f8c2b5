/*
 * Builds the invoice document for NAV in the 2.0 or 3.0 schema, formats its values, and settles
 * the version setting and the local output. Both public builders call Epites with a version flag;
 * it leads one TIro through seller, customer, details, lines and summaries in document order,
 * because the writer appends straight to its bytes and cannot return to a closed element. Missing
 * mandatory data raises through Hianyzik and abandons the whole document. NAVHelyiKimenet can
 * afterwards write a finished document to disk, in one mode replacing it with the indented form.
 */
#include "invoicing/nav/nav2018.h"

#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixopciotabla.h"
#include "framework/tervixquery.h"
#include "platform/core/exceptions.h"
#include "platform/core/strutils.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <pugixml.hpp>

#include <algorithm>
#include <charconv>
#include <string>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

namespace NAV_2018 {

namespace {

// The data namespace is the default one of the root; in 3.0 the base namespace is bound to the
// prefix ns2 beside it.
constexpr const char* Adat30 = "http://schemas.nav.gov.hu/OSA/3.0/data";
constexpr const char* Alap30 = "http://schemas.nav.gov.hu/OSA/3.0/base";
constexpr const char* Adat20 = "http://schemas.nav.gov.hu/OSA/2.0/data";

// Never returns, so callers can use it as a plain check and go on below it as if the value were
// there.
[[noreturn]] void Hianyzik(const QString& Mi)
{
    throw Exception(QStringLiteral("A számla nem írható le a NAV sémájában: ") + Mi + u'!');
}

// The eight digits of a taxpayer id; anything else cannot be written.
QString Torzsszam(const QString& Torzs)
{
    // The cut comes first, so "12345678-2-41" yields 12345678, while "1234567" stays too short and
    // raises. The comparison admits ASCII digits only; QChar::isDigit would let other scripts'
    // digits through.
    const QString t = NAVCsonkitas(Torzs, 8);
    if (t.size() != 8 || std::any_of(t.begin(), t.end(), [](QChar c) { return c < u'0' || c > u'9'; }))
        Hianyzik(QStringLiteral("hibás adószám (\"") + Torzs + QStringLiteral("\")"));
    return t;
}

// Writes the document as it is built, straight into its bytes: every
// element is appended to one still open, so the elements of an earlier
// parent are finished when another parent takes a child. The bytes are
// those of a tree printed raw (empty element "<n/>", text escaped as
// &amp; &lt; &gt; and &#NN; for control characters).
class TIro {
public:
    // An element of the document: its place in the open elements.
    struct TElem {
        // -1 means no element; given as a parent it opens the root without a search.
        int Id = -1;
    };

    // Becsles only sizes the buffer in advance; a longer document makes it grow.
    explicit TIro(bool V30, qsizetype Becsles) : FV30(V30)
    {
        FKi.reserve(Becsles);
        FKi.append("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    }

    // The attributes are written while the start tag is still unfinished, so they must all be
    // given here. The closing '>' follows when the first child is opened.
    TElem Gyoker(const char* N, std::initializer_list<std::pair<const char*, const char*>> Attributumok)
    {
        const TElem e = Nyit(TElem{}, N, false);
        for (const auto& [nev, ertek] : Attributumok) {
            FKi += ' ';
            FKi += nev;
            FKi += "=\"";
            // The value stands between double quotes, so a quote in it has to be escaped as well,
            // unlike in element text.
            for (const char* c = ertek; *c; ++c) {
                switch (*c) {
                    case '&': FKi += "&amp;"; break;
                    case '"': FKi += "&quot;"; break;
                    case '<': FKi += "&lt;"; break;
                    default: FKi += *c;
                }
            }
            FKi += '"';
        }
        return e;
    }
    TElem Csoport(TElem Szulo, const char* N, bool Alap = false) { return Nyit(Szulo, N, Alap); }
    // Finishes its start tag at once, so an empty value prints as <n></n>; the short <n/> comes
    // only from a group that got no child. The element stays open until the next one is opened
    // elsewhere or the document ends.
    TElem Elem(TElem Szulo, const char* N, const QString& Ertek, bool Alap = false)
    {
        const TElem e = Nyit(Szulo, N, Alap);
        FKi += '>';
        FNyitott = false;
        const QByteArray u = Ertek.toUtf8();
        for (const char* c = u.constData(); *c; ++c) {
            // Where char is signed, the UTF-8 bytes of a letter such as "á" would be negative,
            // fall below 32 and be written as control characters.
            const unsigned char b = static_cast<unsigned char>(*c);
            switch (b) {
                case '&': FKi += "&amp;"; break;
                case '<': FKi += "&lt;"; break;
                case '>': FKi += "&gt;"; break;
                case '\t':
                case '\n':
                case '\r': FKi += *c; break;
                default:
                    if (b < 32) {
                        // Control codes are below 32, so two digits are enough: 7 becomes &#07;
                        // and 31 becomes &#31;.
                        const char k[] = {'&', '#', char('0' + b / 10), char('0' + b % 10), ';'};
                        FKi.append(k, sizeof k);
                    } else {
                        FKi += *c;
                    }
            }
        }
        return e;
    }
    // An optional value that is empty leaves no element at all, not an empty one.
    void HaVan(TElem Szulo, const char* N, const QString& Ertek, bool Alap = false)
    {
        if (!Ertek.isEmpty())
            Elem(Szulo, N, Ertek, Alap);
    }
    // Amounts carry two decimals, in the invoice currency and in HUF alike.
    void Osszeg(TElem Szulo, const char* N, const TBcd& Ertek) { Elem(Szulo, N, NAVSzamFormatum(2, Ertek)); }
    // The container belongs to the data namespace and its parts to the base one, hence the true on
    // the parts. The taxpayer id must be valid, while the other two parts are left out when empty.
    void Adoszam(TElem Szulo, const char* N, const QString& Torzs, const QString& Afa, const QString& Megye)
    {
        const TElem a = Csoport(Szulo, N);
        Elem(a, "taxpayerId", Torzsszam(Torzs), true);
        HaVan(a, "vatCode", NAVCsonkitas(Afa, 1), true);
        HaVan(a, "countyCode", NAVCsonkitas(Megye, 2), true);
    }
    bool V30() const { return FV30; }

    // The declaration and the document, every element closed.
    QByteArray Vege()
    {
        // Closing runs from the innermost element outwards to the root.
        while (!FVerem.empty())
            Zar();
        // The bytes are moved out, so the writer is finished after this call.
        return std::move(FKi);
    }

private:
    // Base-namespace elements carry the prefix in 3.0 only.
    TElem Nyit(TElem Szulo, const char* N, bool Alap)
    {
        // Opening an element is what closes the earlier ones: everything above the parent on the
        // stack is ended first. When invoiceLines is opened under invoice, the last detail
        // element, invoiceDetail and invoiceHead are closed in that order. If the parent is no
        // longer on the stack, the loop empties it and the call raises.
        if (Szulo.Id >= 0) {
            while (!FVerem.empty() && FVerem.back().Id != Szulo.Id)
                Zar();
            if (FVerem.empty())
                throw Exception(QStringLiteral("A NAV dokumentum egy lezárt eleme kapna újabb elemet."));
        }
        // Still set only when the parent itself was opened last; this is its first child, so its
        // start tag is finished now. Any Zar above has cleared the flag.
        if (FNyitott)
            FKi += '>';
        FKi += '<';
        const bool elotag = FV30 && Alap;
        if (elotag)
            FKi += "ns2:";
        FKi += N;
        // The prefix is remembered with the name, so that the end tag matches the start tag.
        FVerem.push_back({FKovetkezo, N, elotag});
        FNyitott = true;
        // Numbers are never given out twice, so a TElem kept from a closed element cannot match a
        // later one.
        return TElem{FKovetkezo++};
    }
    void Zar()
    {
        const TNyitott n = FVerem.back();
        FVerem.pop_back();
        // A start tag still waiting for its '>' has had no content and becomes the short form.
        if (FNyitott) {
            FKi += "/>";
        } else {
            FKi += "</";
            if (n.Elotag)
                FKi += "ns2:";
            FKi += n.Nev;
            FKi += '>';
        }
        FNyitott = false;
    }

    struct TNyitott {
        int Id;
        const char* Nev;  // the names are the code's constants
        bool Elotag;
    };
    bool FV30;
    QByteArray FKi;
    // The open elements, the root first and the innermost last.
    std::vector<TNyitott> FVerem;
    int FKovetkezo = 0;
    bool FNyitott = false;  // the last start tag waits for its '>'
};

// Writes the seller. The tax number, the name, and the country, postal code and city are
// mandatory, and some form of street as well.
void Szallito(TIro& w, TIro::TElem Fej, const TNAV2018SzamlaObject& s)
{
    TIro::TElem si = w.Csoport(Fej, "supplierInfo");
    if (s.SupplierTaxpayerId.isEmpty())
        Hianyzik(QStringLiteral("hiányzik az eladó adószáma"));
    w.Adoszam(si, "supplierTaxNumber", s.SupplierTaxpayerId, s.SupplierVatCode, s.SupplierCountyCode);
    if (s.SupplierName.trimmed().isEmpty())
        Hianyzik(QStringLiteral("hiányzik az eladó neve"));
    w.Elem(si, "supplierName", NAVCsonkitas(s.SupplierName, 512));
    if (s.SupplierCountryCode.isEmpty() || s.SupplierPostalCode.isEmpty() || s.SupplierCity.isEmpty())
        Hianyzik(QStringLiteral("hiányos az eladó címe (ország, irányítószám, település)"));
    TIro::TElem cim = w.Csoport(si, "supplierAddress");
    // The detailed form needs both the street name and its category; with only one of them the
    // simple form is used.
    if (!s.SupplierStreetName.isEmpty() && !s.SupplierPublicPlaceCategory.isEmpty()) {
        TIro::TElem d = w.Csoport(cim, "detailedAddress", true);
        w.Elem(d, "countryCode", NAVCsonkitas(s.SupplierCountryCode, 2), true);
        w.Elem(d, "postalCode", NAVCsonkitas(s.SupplierPostalCode, 10), true);
        w.Elem(d, "city", NAVCsonkitas(s.SupplierCity, 255), true);
        w.Elem(d, "streetName", NAVCsonkitas(s.SupplierStreetName, 255), true);
        w.Elem(d, "publicPlaceCategory", s.SupplierPublicPlaceCategory, true);
        w.HaVan(d, "number", s.SupplierNumber, true);
        w.HaVan(d, "building", s.Supplierbuilding, true);
        w.HaVan(d, "staircase", s.Supplierstaircase, true);
        w.HaVan(d, "floor", s.SupplierFloor, true);
        w.HaVan(d, "door", s.SupplierDoor, true);
    } else {
        // A street line that did not split goes whole into the simple form.
        QStringList r;
        // The parts are joined in address order without the blank ones, so "Fő utca", "", "12"
        // becomes "Fő utca 12".
        for (const QString& t : {s.SupplierStreetName, s.SupplierPublicPlaceCategory, s.SupplierNumber,
                                 s.Supplierbuilding, s.Supplierstaircase, s.SupplierFloor, s.SupplierDoor})
            if (!t.trimmed().isEmpty())
                r << t.trimmed();
        if (r.isEmpty())
            Hianyzik(QStringLiteral("hiányzik az eladó utcája"));
        TIro::TElem e = w.Csoport(cim, "simpleAddress", true);
        w.Elem(e, "countryCode", NAVCsonkitas(s.SupplierCountryCode, 2), true);
        w.Elem(e, "postalCode", NAVCsonkitas(s.SupplierPostalCode, 10), true);
        w.Elem(e, "city", NAVCsonkitas(s.SupplierCity, 255), true);
        w.Elem(e, "additionalAddressDetail", NAVCsonkitas(r.join(u' '), 255), true);
    }
    w.HaVan(si, "supplierBankAccountNumber", NAVCsonkitas(s.SupplierBankAccountNumber, 26));
}

// Kotelezo says whether the address may be missing altogether; a partly filled one raises in
// either case.
void VevoCim(TIro& w, TIro::TElem ci, const TNAV2018SzamlaObject& s, bool Kotelezo)
{
    // The country code is not looked at, so a customer with nothing but a country counts as having
    // no address.
    const bool Ures = s.CustomerPostalCode.isEmpty() && s.CustomerCity.isEmpty()
        && s.CustomerAdditionalAddressDetail.trimmed().isEmpty();
    if (Ures && !Kotelezo)
        return;
    if (s.CustomerPostalCode.isEmpty() || s.CustomerCity.isEmpty()
        || s.CustomerAdditionalAddressDetail.trimmed().isEmpty())
        Hianyzik(QStringLiteral("hiányos a vevő címe (irányítószám, település, utca)"));
    TIro::TElem e = w.Csoport(w.Csoport(ci, "customerAddress"), "simpleAddress", true);
    w.Elem(e, "countryCode", NAVCsonkitas(s.CustomerCountryCode, 2), true);
    w.Elem(e, "postalCode", NAVCsonkitas(s.CustomerPostalCode, 10), true);
    w.Elem(e, "city", NAVCsonkitas(s.CustomerCity, 255), true);
    w.Elem(e, "additionalAddressDetail", NAVCsonkitas(s.CustomerAdditionalAddressDetail, 255), true);
}

// Writes the customer in the 3.0 form, where the status decides how much is sent.
void Vevo30(TIro& w, TIro::TElem Fej, const TNAV2018SzamlaObject& s)
{
    TIro::TElem ci = w.Csoport(Fej, "customerInfo");
    w.Elem(ci, "customerVatStatus", NAVCsonkitas(s.customerVatStatus, 14));
    // For a private person the status is the whole of customerInfo: no name, address or tax number
    // goes into the document.
    if (s.customerVatStatus == QLatin1String("PRIVATE_PERSON"))
        return;
    // This marker text counts as an empty id, so it is not sent as one and the choice below moves
    // on to the domestic tax number.
    const QString Harmadik
        = s.customerthirdStateTaxId == QLatin1String("EUnKivuliDeUres") ? QString() : s.customerthirdStateTaxId;
    // The schema takes one identifier of the customer: the EU number, else
    // the third-state id, else the domestic tax number.
    if (!s.customercommunityVatNumber.isEmpty()) {
        w.Elem(w.Csoport(ci, "customerVatData"), "communityVatNumber", NAVCsonkitas(s.customercommunityVatNumber, 30));
    } else if (!Harmadik.isEmpty()) {
        w.Elem(w.Csoport(ci, "customerVatData"), "thirdStateTaxId", NAVCsonkitas(Harmadik, 30));
    } else if (!s.CustomerTaxpayerId.isEmpty()) {
        // Built by hand and not with Adoszam, because in 3.0 the group member's number goes inside
        // customerTaxNumber, which therefore must be still open and at hand as a parent.
        TIro::TElem v = w.Csoport(ci, "customerVatData");
        TIro::TElem a = w.Csoport(v, "customerTaxNumber");
        w.Elem(a, "taxpayerId", Torzsszam(s.CustomerTaxpayerId), true);
        w.HaVan(a, "vatCode", NAVCsonkitas(s.CustomerVatCode, 1), true);
        w.HaVan(a, "countyCode", NAVCsonkitas(s.CustomerCountyCode, 2), true);
        // The group member is written only when its VAT code begins with 4.
        if (NAVCsonkitas(s.CustomerGRVatCode, 1) == QLatin1String("4"))
            w.Adoszam(a, "groupMemberTaxNumber", s.CustomerGRTaxpayerId, s.CustomerGRVatCode, s.CustomerGRCountyCode);
    } else if (s.customerVatStatus == QLatin1String("DOMESTIC")) {
        Hianyzik(QStringLiteral("hiányzik a belföldi vevő adószáma"));
    }
    // The name and the address are optional here; only the domestic case above insists on an
    // identifier.
    w.HaVan(ci, "customerName", NAVCsonkitas(s.customerName.trimmed(), 512));
    VevoCim(w, ci, s, false);
}

// The 2.0 form has no status. The group member's number stands beside customerTaxNumber and not
// within it, the name and the address are mandatory, and a missing tax number is simply left out.
void Vevo20(TIro& w, TIro::TElem Fej, const TNAV2018SzamlaObject& s)
{
    TIro::TElem ci = w.Csoport(Fej, "customerInfo");
    if (!s.CustomerTaxpayerId.isEmpty()) {
        w.Adoszam(ci, "customerTaxNumber", s.CustomerTaxpayerId, s.CustomerVatCode, s.CustomerCountyCode);
        if (NAVCsonkitas(s.CustomerGRVatCode, 1) == QLatin1String("4"))
            w.Adoszam(ci, "groupMemberTaxNumber", s.CustomerGRTaxpayerId, s.CustomerGRVatCode, s.CustomerGRCountyCode);
    }
    if (s.customerName.trimmed().isEmpty())
        Hianyzik(QStringLiteral("hiányzik a vevő neve"));
    w.Elem(ci, "customerName", NAVCsonkitas(s.customerName.trimmed(), 512));
    VevoCim(w, ci, s, true);
}

// Writes a VAT rate either as a percentage or, for zero, as the reason no VAT is charged. Lines
// and summaries share it, so both describe the same code alike.
void AfaKulcs(TIro& w, TIro::TElem Szulo, const char* N, const TBcd& Kulcs, const QString& E,
              const QString& Indok)
{
    TIro::TElem k = w.Csoport(Szulo, N);
    // With a real rate the exemption code and reason are ignored; a Kulcs of 0.27 is written as
    // 0.2700.
    if (!Kulcs.IsZero()) {
        w.Elem(k, "vatPercentage", NAVSzamFormatum(4, Kulcs));
        return;
    }
    if (E.isEmpty())
        Hianyzik(QStringLiteral("a 0 %-os kulcshoz nincs adómentességi kód"));
    const QString Eset = NAVAdomentesEset(E, w.V30());
    // In 2.0 reverse charge and out of scope are bare flags, and any other case is the short code
    // itself, without a reason.
    if (!w.V30()) {
        if (Eset == QLatin1String("FAD"))
            w.Elem(k, "vatDomesticReverseCharge", QStringLiteral("true"));
        else if (Eset == QStringLiteral("ÁTK"))
            w.Elem(k, "vatOutOfScope", QStringLiteral("true"));
        else
            w.Elem(k, "vatExemption", Eset);
        return;
    }
    if (Eset == QLatin1String("FAD")) {
        w.Elem(k, "vatDomesticReverseCharge", QStringLiteral("true"));
        return;
    }
    // In 3.0 these four cases are out of scope and the rest are exemptions. The code "THK" maps to
    // HO and goes under vatOutOfScope, "KBA" maps to KBAET and goes under vatExemption.
    const char* Csop = Eset == QLatin1String("EUFAD37") || Eset == QLatin1String("EUFADE") || Eset == QLatin1String("HO")
                               || Eset == QLatin1String("ATK")
                           ? "vatOutOfScope"
                           : "vatExemption";
    TIro::TElem c = w.Csoport(k, Csop);
    w.Elem(c, "case", Eset);
    // The schema needs a reason; without a name the code stands for it.
    w.Elem(c, "reason", NAVCsonkitas(Indok.trimmed().isEmpty() ? E : Indok.trimmed(), 200));
}

// The order of the calls is the order of the elements in the document. Once an element is opened
// under an outer parent, the inner ones before it are closed for good, so a new element has to be
// inserted at its exact place.
TNAVDokumentum Epites(bool V30, const TNAV2018SzamlaObject& s, const std::vector<TNAV2018SzamlaTetelObject>& Tetelek,
                      int ModIndex, const TNAV2018SzamlaSummarySUMObject& o,
                      const std::vector<TNAV2018SzamlaSummaryObject>& Osszesitok)
{
    // About 1 kB a line and 4 kB besides.
    TIro w(V30, 4096 + 1024 * qsizetype(Tetelek.size()));
    // The ns2 binding is declared only in 3.0, the one version in which the writer uses that
    // prefix.
    const TIro::TElem gy = V30 ? w.Gyoker("InvoiceData", {{"xmlns", Adat30}, {"xmlns:ns2", Alap30}})
                               : w.Gyoker("InvoiceData", {{"xmlns", Adat20}});

    if (s.invoiceNumber.trimmed().isEmpty())
        Hianyzik(QStringLiteral("hiányzik a számlaszám"));
    w.Elem(gy, "invoiceNumber", NAVCsonkitas(s.invoiceNumber, 50));
    w.Elem(gy, "invoiceIssueDate", NAVDatum(s.invoiceIssueDate));
    if (V30)
        w.Elem(gy, "completenessIndicator", NAVCsonkitas(s.completenessIndicator, 5));
    TIro::TElem inv = w.Csoport(w.Csoport(gy, "invoiceMain"), "invoice");
    // Only an invoice that refers to another one gets this block, and ModIndex is used nowhere
    // else.
    if (s.invoiceReference) {
        TIro::TElem r = w.Csoport(inv, "invoiceReference");
        w.Elem(r, "originalInvoiceNumber", NAVCsonkitas(s.originalInvoiceNumber, 50));
        w.Elem(r, "modifyWithoutMaster", NAVLogikai(s.modifyWithoutMaster));
        w.Elem(r, "modificationIndex", QString::number(ModIndex));
    }
    TIro::TElem fej = w.Csoport(inv, "invoiceHead");
    Szallito(w, fej, s);
    if (V30)
        Vevo30(w, fej, s);
    else
        Vevo20(w, fej, s);
    TIro::TElem det = w.Csoport(fej, "invoiceDetail");
    w.Elem(det, "invoiceCategory", s.invoiceCategory);
    w.Elem(det, "invoiceDeliveryDate", NAVDatum(s.invoiceDeliveryDate));
    w.Elem(det, "currencyCode", NAVCsonkitas(s.currencyCode, 3));
    w.Elem(det, "exchangeRate", NAVCsonkitas(s.exchangeRate, 14));
    if (V30)
        w.Elem(det, "utilitySettlementIndicator", QStringLiteral("false"));
    w.HaVan(det, "paymentMethod", s.paymentMethod);
    // An invalid date means no payment date, and the element is left out.
    if (s.paymentDate.isValid())
        w.Elem(det, "paymentDate", NAVDatum(s.paymentDate));
    w.Elem(det, "invoiceAppearance", s.invoiceAppearance);
    for (int i = 0; i < s.invoiceMemo.size(); ++i) {
        // A memo line that is too long raises instead of being cut, unlike the names and
        // descriptions, so none of its text is dropped unnoticed.
        if (s.invoiceMemo.at(i).size() > 512)
            Hianyzik(QStringLiteral("a megjegyzés egy sora hosszabb 512 karakternél"));
        TIro::TElem a = w.Csoport(det, "additionalInvoiceData");
        // Numbered from one and padded to five digits: the first line is
        // M00001_INVOICECOMMENTLINE.
        w.Elem(a, "dataName", QStringLiteral("M") + NullakkalKiegeszites(QString::number(i + 1), 5) + QStringLiteral("_INVOICECOMMENTLINE"));
        w.Elem(a, "dataDescription", QStringLiteral("Számla megjegyzés sor"));
        w.Elem(a, "dataValue", s.invoiceMemo.at(i));
    }

    TIro::TElem sorok = w.Csoport(inv, "invoiceLines");
    if (V30)
        w.Elem(sorok, "mergedItemIndicator", NAVCsonkitas(s.mergedItemIndicator, 5));
    for (const TNAV2018SzamlaTetelObject& t : Tetelek) {
        TIro::TElem l = w.Csoport(sorok, "line");
        w.Elem(l, "lineNumber", QString::number(t.lineNumber));
        // A filled operation marks a line that changes an earlier one; the reference names the
        // line number it applies to.
        if (!t.lineOperation.isEmpty()) {
            TIro::TElem m = w.Csoport(l, "lineModificationReference");
            w.Elem(m, "lineNumberReference", QString::number(t.lineNumberReference));
            w.Elem(m, "lineOperation", t.lineOperation);
        }
        // Written only when set, so its absence means no advance. In 3.0 the flag has a group of
        // its own, in 2.0 it stands directly in the line.
        if (t.advanceIndicator) {
            if (V30)
                w.Elem(w.Csoport(l, "advanceData"), "advanceIndicator", QStringLiteral("true"));
            else
                w.Elem(l, "advanceIndicator", QStringLiteral("true"));
        }
        w.Elem(l, "lineExpressionIndicator", NAVCsonkitas(t.lineExpressionIndicator, 10));
        w.HaVan(l, "lineDescription", NAVCsonkitas(t.lineDescription, 255));
        w.Elem(l, "quantity", NAVSzamFormatum(6, t.quantity));
        w.Elem(l, "unitOfMeasure", NAVCsonkitas(t.unitOfMeasure, 50));
        w.HaVan(l, "unitOfMeasureOwn", NAVCsonkitas(t.unitOfMeasureOwn.trimmed(), 50));
        w.Elem(l, "unitPrice", NAVSzamFormatum(6, t.unitPrice));
        w.Elem(l, "unitPriceHUF", NAVSzamFormatum(6, t.unitPriceHUF));
        // Discounts go out in 3.0 only; a document in 2.0 ignores these fields.
        if (V30 && t.lineDiscount) {
            TIro::TElem k = w.Csoport(l, "lineDiscountData");
            w.HaVan(k, "discountDescription", NAVCsonkitas(t.discountDescription, 255));
            w.Osszeg(k, "discountValue", t.discountValue);
            // A zero rate is left out, and the discount then stands by its value alone.
            if (!t.discountRate.IsZero())
                w.Elem(k, "discountRate", NAVSzamFormatum(4, t.discountRate));
        }
        TIro::TElem a = w.Csoport(l, "lineAmountsNormal");
        TIro::TElem n = w.Csoport(a, "lineNetAmountData");
        w.Osszeg(n, "lineNetAmount", t.lineNetAmount);
        w.Osszeg(n, "lineNetAmountHUF", t.lineNetAmountHUF);
        AfaKulcs(w, a, "lineVatRate", t.vatPercentage, t.vatExemption, t.vatReason);
        TIro::TElem v = w.Csoport(a, "lineVatData");
        w.Osszeg(v, "lineVatAmount", t.lineVatAmount);
        w.Osszeg(v, "lineVatAmountHUF", t.lineVatAmountHUF);
        TIro::TElem g = w.Csoport(a, "lineGrossAmountData");
        w.Osszeg(g, "lineGrossAmountNormal", t.lineGrossAmount);
        w.Osszeg(g, "lineGrossAmountNormalHUF", t.lineGrossAmountHUF);
    }

    TIro::TElem sum = w.Csoport(inv, "invoiceSummary");
    TIro::TElem nor = w.Csoport(sum, "summaryNormal");
    // One block for each VAT rate or exemption, in the order of Osszesitok; the totals after it
    // come from Osszesen and are not added up here.
    for (const TNAV2018SzamlaSummaryObject& k : Osszesitok) {
        TIro::TElem r = w.Csoport(nor, "summaryByVatRate");
        AfaKulcs(w, r, "vatRate", k.vatPercentage, k.vatExemption, k.vatReason);
        TIro::TElem n = w.Csoport(r, "vatRateNetData");
        w.Osszeg(n, "vatRateNetAmount", k.vatRateNetAmount);
        w.Osszeg(n, "vatRateNetAmountHUF", k.vatRateNetAmountHUF);
        TIro::TElem v = w.Csoport(r, "vatRateVatData");
        w.Osszeg(v, "vatRateVatAmount", k.vatRateVatAmount);
        w.Osszeg(v, "vatRateVatAmountHUF", k.vatRateVatAmountHUF);
        TIro::TElem g = w.Csoport(r, "vatRateGrossData");
        w.Osszeg(g, "vatRateGrossAmount", k.vatRateGrossAmount);
        w.Osszeg(g, "vatRateGrossAmountHUF", k.vatRateGrossAmountHUF);
    }
    // Writing under summaryNormal closes the last rate's block, so the totals stand beside the
    // blocks.
    w.Osszeg(nor, "invoiceNetAmount", o.invoiceNetAmount);
    w.Osszeg(nor, "invoiceNetAmountHUF", o.invoiceNetAmountHUF);
    w.Osszeg(nor, "invoiceVatAmount", o.invoiceVatAmount);
    w.Osszeg(nor, "invoiceVatAmountHUF", o.invoiceVatAmountHUF);
    TIro::TElem br = w.Csoport(sum, "summaryGrossData");
    w.Osszeg(br, "invoiceGrossAmount", o.invoiceGrossAmount);
    w.Osszeg(br, "invoiceGrossAmountHUF", o.invoiceGrossAmountHUF);

    TNAVDokumentum d;
    // Vege has to run before the encoding, as it writes the missing end tags; the Base64 text then
    // covers exactly the bytes in Xml.
    d.Xml = w.Vege();
    d.Base64 = d.Xml.toBase64();
    return d;
}

}  // namespace

TNAVDokumentum SzamlaXMLOsszeallitas_30(const TNAV2018SzamlaObject& Szamla,
                                        const std::vector<TNAV2018SzamlaTetelObject>& Tetelek, int ModIndex,
                                        const TNAV2018SzamlaSummarySUMObject& Osszesen,
                                        const std::vector<TNAV2018SzamlaSummaryObject>& Osszesitok)
{
    return Epites(true, Szamla, Tetelek, ModIndex, Osszesen, Osszesitok);
}

TNAVDokumentum SzamlaXMLOsszeallitas(const TNAV2018SzamlaObject& Szamla,
                                     const std::vector<TNAV2018SzamlaTetelObject>& Tetelek, int ModIndex,
                                     const TNAV2018SzamlaSummarySUMObject& Osszesen,
                                     const std::vector<TNAV2018SzamlaSummaryObject>& Osszesitok)
{
    return Epites(false, Szamla, Tetelek, ModIndex, Osszesen, Osszesitok);
}

// Rounds the shortest decimal text of the number, half away from zero, and not its binary value.
// 1.005 with two decimals gives the digits 1 and 005; the third decimal is 5, so 100 becomes 101
// and the result is 1.01, although the stored double lies slightly below 1.005.
QString NAVSzamFormatum(int N, double Ertek)
{
    // Fixed notation can be long: the largest double has 309 digits before the point.
    char buf[400];
    const auto r = std::to_chars(buf, buf + sizeof buf, Ertek, std::chars_format::fixed);
    std::string s(buf, r.ptr);
    const bool Negativ = !s.empty() && s.front() == '-';
    if (Negativ)
        s.erase(0, 1);
    const size_t p = s.find('.');
    std::string Egesz = p == std::string::npos ? s : s.substr(0, p);
    std::string Tort = p == std::string::npos ? std::string() : s.substr(p + 1);
    // The first dropped digit alone decides, so this must be read before Tort is cut.
    const bool Fel = Tort.size() > size_t(N) && Tort[size_t(N)] >= '5';
    // Cuts a long fraction and pads a short one with zeros in one step.
    Tort.resize(size_t(N), '0');
    std::string Jegyek = Egesz + Tort;
    if (Fel) {
        // Carries through the nines. 9.999 with two decimals has the digits 999, which turn into
        // 000; no digit is left to raise, so a 1 is put in front and the result is 10.00.
        int i = int(Jegyek.size()) - 1;
        while (i >= 0 && Jegyek[size_t(i)] == '9')
            Jegyek[size_t(i--)] = '0';
        if (i < 0)
            Jegyek.insert(Jegyek.begin(), '1');
        else
            ++Jegyek[size_t(i)];
    }
    // The point is placed by counting N digits from the end, so it stays right when the carry has
    // added a digit.
    std::string Ki = Jegyek.substr(0, Jegyek.size() - size_t(N));
    if (N > 0)
        Ki += '.' + Jegyek.substr(Jegyek.size() - size_t(N));
    // A value that rounds to nothing loses its sign: -0.004 with two decimals is 0.00, not -0.00.
    if (Negativ && Jegyek.find_first_not_of('0') != std::string::npos)
        Ki.insert(Ki.begin(), '-');
    return QString::fromLatin1(Ki.c_str());
}

// The decimal type does the rounding itself; what remains is to fix the number of decimals, so
// 12.5 becomes 12.50 for N of 2.
QString NAVSzamFormatum(int N, const TBcd& Ertek)
{
    const QByteArray t = Ertek.Rounded(N).Text();
    const bool Negativ = t.startsWith('-');
    const QByteArray a = Negativ ? t.mid(1) : t;
    const int p = a.indexOf('.');
    QByteArray Egesz = p < 0 ? a : a.left(p);
    QByteArray Tort = p < 0 ? QByteArray() : a.mid(p + 1);
    Tort = Tort.left(N);
    while (Tort.size() < N)
        Tort += '0';
    QByteArray Ki = Egesz;
    if (N > 0)
        Ki += '.' + Tort;
    // The sign is kept only if some digit is not zero, as in the overload for double.
    if (Negativ && (Egesz + Tort).count('0') != (Egesz + Tort).size())
        Ki.prepend('-');
    return QString::fromLatin1(Ki);
}

// An invalid date gives an empty string.
QString NAVDatum(const QDate& Datum)
{
    return Datum.toString(QStringLiteral("yyyy-MM-dd"));
}

QString NAVLogikai(bool Ertek)
{
    return Ertek ? QStringLiteral("true") : QStringLiteral("false");
}

// A shorter text comes back whole. The length is counted in QChar units, not in UTF-8 bytes.
QString NAVCsonkitas(const QString& Szoveg, int N)
{
    return Szoveg.left(N);
}

// "7" with N of 5 becomes 00007; a text longer than N keeps its first N characters.
QString NullakkalKiegeszites(const QString& Szoveg, int N)
{
    return Szoveg.rightJustified(N, u'0').left(N);
}

// Writes the readable document and its Base64 text under MentesiNev. The mode tnkpm_QW_Indy writes
// nothing and leaves Dok untouched.
void NAVHelyiKimenet(TNKPostMethod Mod, const QString& MentesiNev, TNAVDokumentum& Dok)
{
    if (Mod == TNKPostMethod::tnkpm_QW_Indy)
        return;
    pugi::xml_document doc;
    // The indented form comes from parsing the finished bytes again, so a document that is not
    // well formed is caught here.
    if (!doc.load_buffer(Dok.Xml.constData(), size_t(Dok.Xml.size())))
        throw Exception(QStringLiteral("Az XML nem olvasható vissza!"));
    struct TGyujto : pugi::xml_writer {
        QByteArray b;
        void write(const void* data, size_t size) override { b.append(static_cast<const char*>(data), qsizetype(size)); }
    } g;
    // Only the root element is printed, which is why the declaration is put in front by hand.
    doc.document_element().print(g, "  ", pugi::format_indent, pugi::encoding_utf8);
    const QByteArray olvashato = QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n") + g.b;
    // In this mode the indented text takes the place of the document, and Base64 is renewed with
    // it so that the two agree. In the other writing modes Dok stays compact, and the .b64 file
    // holds the compact bytes.
    if (Mod == TNKPostMethod::tnkpm_Local_KX) {
        Dok.Xml = olvashato;
        Dok.Base64 = olvashato.toBase64();
    }
    const auto Ir = [](const QString& Nev, const QByteArray& Tartalom) {
        QFile f(Nev);
        // The written length is compared too, so a partial write also raises.
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(Tartalom) != Tartalom.size() || !f.flush())
            throw Exception(QStringLiteral("A fájl nem írható: ") + Nev);
    };
    Ir(MentesiNev, olvashato);
    Ir(MentesiNev + QStringLiteral(".b64"), Dok.Base64);
}

// Receives the message that 3.0 cannot be used yet; while it is not set, the message goes to the
// log.
std::function<void(const QString& Szoveg)> NAVUzenetProc;

// Returns the version setting after checking that the database can serve 3.0. The first call
// without a stored value also writes one, so this is not a pure read.
QString NAVVerzio()
{
    if (!GlobalPgConnection)
        throw Exception(QStringLiteral("Nincs adatbázis kapcsolat!"));
    TPgConnection* c = GlobalPgConnection.data();
    // Asked of the table directly, to tell a missing or blank value from a set one; the coalesce
    // turns a missing row into an empty text.
    const QString tarolt =
        c->QueryValue(QStringLiteral("select coalesce((select ertek from tervixparams where upper(opcionev) = $1 limit 1), '')"),
                      {QStringLiteral("NAV_VERZIO")})
            .toString()
            .trimmed();
    if (tarolt.isEmpty())
        GlobalOpcioTabla()->WriteOption(QStringLiteral("NAV_VERZIO"),
                                        TNyomdaProfil::Aktualis().NAVVerzio30Alap()
                                            ? QStringLiteral("3.0")
                                            : QStringLiteral("2.0"));
    QString v = GlobalOpcioTabla()->ReadOption(QStringLiteral("NAV_VERZIO"), QStringLiteral("2.0")).trimmed();
    if (v.isEmpty())
        v = QStringLiteral("2.0");
    // The check below concerns 3.0 only; other values are returned as stored.
    if (v != QLatin1String("3.0"))
        return v;
    try {
        // A read, called inside callers' transactions and outside: inside
        // one its failure is undone to a savepoint of its own and must not
        // end the caller's.
        std::unique_ptr<TPgSavepoint> sp;
        // PostgreSQL refuses further statements in a transaction after an error until it is rolled
        // back, at least to a savepoint. Outside a transaction there is nothing to protect, and sp
        // stays empty.
        if (c->InTransaction())
            sp = std::make_unique<TPgSavepoint>(c);
        // The result does not matter, only that the column muvelet exists; the inner limit keeps
        // the count to one row at most.
        c->QueryValue(QStringLiteral("select count(*) from (select kod from nav_trans where muvelet = '' limit 1) x"));
        if (sp)
            sp->Commit();
    } catch (const Exception&) {
        const QString uzenet = QStringLiteral("A NAV 3.0 átálláshoz az adatmezőtket frissíteni kell! (muvelet, kapcsoltszamla)"
                                              "\n\rVegye fel a kapcsolatot a TervixPRO  ügyfélszolgálattal!"
                                              "\n\rAddig a NAV 2.0 verzió fog továbbra is futni.");
        if (NAVUzenetProc)
            NAVUzenetProc(uzenet);
        else
            TervixNaplo::Naploz(uzenet);
        // The stored setting is not changed, so each call tries again and 3.0 takes effect as soon
        // as the query succeeds.
        return QStringLiteral("2.0");
    }
    return v;
}

// Gives the path of a file in the NAV_Result folder under the program's own, creating the folder
// when needed; the file itself is not touched.
QString EredmenyUtvonal(const QString& FajlNev)
{
    // Only the name: a path in it never leads out of the folder.
    const QString nev = QFileInfo(FajlNev).fileName();
    // "a/b.xml" is reduced to b.xml, but "a/" leaves an empty name, and the dot names would stand
    // for folders.
    if (nev.isEmpty() || nev == QLatin1String("..") || nev == QLatin1String("."))
        throw Exception(QStringLiteral("Érvénytelen fájlnév: ") + FajlNev);
    QDir d(ExtractProgramPath());
    if (!d.mkpath(QStringLiteral("NAV_Result")))
        throw Exception(QStringLiteral("A NAV_Result mappa nem hozható létre: ") + d.filePath(QStringLiteral("NAV_Result")));
    return d.filePath(QStringLiteral("NAV_Result/") + nev);
}

// Translates an exemption code into the case name of the given schema; AfaKulcs then picks the
// element by that name.
QString NAVAdomentesEset(const QString& Kod, bool V30)
{
    if (!V30) {
        // 2.0 knows the cases by their first three letters, so KBAET becomes KBA.
        const QString e3 = Kod.left(3);
        return e3 == QLatin1String("FAD") ? QStringLiteral("FAD") : e3;
    }
    // The codes below must match in full: "KBA" is translated to KBAET, whereas a code that
    // already is KBAET falls through to the end and is kept.
    const QString e10 = Kod.left(10);
    if (e10 == QLatin1String("FAD"))
        return QStringLiteral("FAD");
    if (e10 == QLatin1String("KBA"))
        return QStringLiteral("KBAET");
    if (e10 == QLatin1String("KBSA"))
        return QStringLiteral("EUFAD37");
    if (e10 == QLatin1String("THK"))
        return QStringLiteral("HO");
    // The accented letter needs QStringLiteral; QLatin1String would read its UTF-8 bytes as two
    // characters and never match.
    if (e10 == QStringLiteral("ÁTK"))
        return QStringLiteral("ATK");
    // Codes without a translation are taken as schema names already and pass through, cut to 50
    // characters.
    return NAVCsonkitas(Kod, 50);
}

}  // namespace NAV_2018
