// The invoice data document of saved invoices on the test server: HUF at
// 27 %, mixed rates with an exemption code, EUR to an EU customer, a storno
// and a correcting invoice of one chain against golden files, each valid
// against the authority's schemas; the chain's modification indexes and line
// references; totals equal to the stored head; a proforma's key refused.
#include "invoicing/nav/navgenerator.h"

#include "invoicing/data/szdata.h"
#include "invoicing/data/tervixszamladata.h"
#include "invoicing/szamlamentes.h"
#include "platform/core/datetime.h"
#include "platform/db/pgtransaction.h"
#include "tests/invoicing/nav/navszamlak.h"
#include "tests/support/bcdtext.h"
#include "tests/support/businesssuite.h"
#include "tests/support/golden.h"
#include "tests/support/pgfixture.h"
#include "tests/support/raised.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <algorithm>
#include <functional>
#include <iterator>

namespace test_navgenerator {

namespace {

using tvxtest::Bcd;
using tvxtest::RaisedMessage;
using namespace TervixSzamlaMentes;

using navtest::Hibak;
using navtest::NavDir;
using navtest::Sor;
using navtest::Szamla;
using navtest::Torzsadatok;

// GoogleTest builds a new fixture object for each test, so its members are set up in declaration
// order before SetUp runs, and they are torn down after TearDown. A test therefore never relies on
// rows or keys left by another one.
class NavGenerator : public tvxtest::BusinessSuite {
protected:
    tvxtest::TTruncateEachTest FUres{Db(), {"szadm", "szamfo", "pszamfo", "szamal", "pszamal", "fizmod", "partner",
                                            "cegadat", "szamla_utomunka", "autolog"}};
    tvxtest::TInstallationScope FNyomda{375};
    tvxtest::TUserScope FUser{7};

    // The master rows go in anew for each test, so a test may change or delete them, as the last
    // one does with partner 5. Felejt runs before the insert and again after the test body, so
    // both ends of a test are covered.
    void SetUp() override
    {
        SzData::Felejt();
        Db().Exec(QString::fromUtf8(Torzsadatok));
    }
    void TearDown() override { SzData::Felejt(); }

    // Saves one invoice in a transaction of its own and commits before returning, so the generator
    // and the direct queries read committed rows. An exception from Mentes skips Commit and
    // reaches the test. The result carries the key (Kod), the invoice number and the stored totals
    // the tests compare with.
    static TMentett Ment(const TSzamla& sz)
    {
        TPgTransaction tr(Conn());
        const TMentett m = Mentes(tr, sz);
        tr.Commit();
        return m;
    }
};

// The sums of the document's figures against the stored head.
void ExpectFejjelEgyezik(const QByteArray& Xml, int Kod)
{
    // The function returns void because ASSERT_TRUE needs that. A failed assertion leaves only
    // this helper, and the calling test goes on with its next check.
    pugi::xml_document d;
    ASSERT_TRUE(d.load_buffer(Xml.constData(), size_t(Xml.size())));
    const pugi::xml_node inv = d.child("InvoiceData").child("invoiceMain").child("invoice");
    // Decimal sums, so the comparisons below can be exact. Binary doubles would drift on values
    // such as 0.10 and would need a tolerance.
    TBcd n, nh, v, vh, sn, snh;
    for (pugi::xml_node l : inv.child("invoiceLines").children("line")) {
        const pugi::xml_node a = l.child("lineAmountsNormal");
        n = n + Bcd(a.child("lineNetAmountData").child_value("lineNetAmount"));
        nh = nh + Bcd(a.child("lineNetAmountData").child_value("lineNetAmountHUF"));
        v = v + Bcd(a.child("lineVatData").child_value("lineVatAmount"));
        vh = vh + Bcd(a.child("lineVatData").child_value("lineVatAmountHUF"));
    }
    // The document states its figures three times: in the lines, in the rows per VAT rate and in
    // the totals. This step ties the net of the rows to the net of the lines, in the invoice's
    // currency and in forints.
    const pugi::xml_node sum = inv.child("invoiceSummary").child("summaryNormal");
    for (pugi::xml_node r : sum.children("summaryByVatRate")) {
        sn = sn + Bcd(r.child("vatRateNetData").child_value("vatRateNetAmount"));
        snh = snh + Bcd(r.child("vatRateNetData").child_value("vatRateNetAmountHUF"));
    }
    EXPECT_EQ(sn, n) << "the summary is the sum of the lines";
    EXPECT_EQ(snh, nh);
    // The head is opened afresh from the database, so the totals are compared with what was stored
    // and not with values kept from the save. The fields with D in the name hold the invoice's
    // currency, daNetto and daAFA hold forints.
    TTervixKimenoSzamlaData fej;
    ASSERT_TRUE(fej.Megnyitas(Kod));
    EXPECT_EQ(Bcd(sum.child_value("invoiceNetAmount")), fej.daDNetto());
    EXPECT_EQ(Bcd(sum.child_value("invoiceVatAmount")), fej.daDAFA());
    EXPECT_EQ(Bcd(sum.child_value("invoiceNetAmountHUF")), fej.daNetto());
    EXPECT_EQ(Bcd(sum.child_value("invoiceVatAmountHUF")), fej.daAFA());
    // A forint head keeps whole forints, the lines keep their cents.
    const int D = fej.daDev() == QLatin1String("HUF") ? 0 : 2;
    // The line sum is rounded once, after adding. For the mixed-rate invoice 3 x 10.005, 7 x
    // 33.333 and 999.99 add up to about 1263.3, and the forint head holds 1263; comparing
    // unrounded sums would fail.
    EXPECT_EQ(TervixSzamlaData::Kerekites(n, D), fej.daDNetto()) << "lines add up to the head";
    EXPECT_EQ(TervixSzamlaData::Kerekites(v, D), fej.daDAFA());
}

TEST_F(NavGenerator, SavedInvoicesGiveGoldenValidDocumentsWithTheHeadsTotals)
{
    // The plain case: 2 x 1000 gives a net of 2000 and 540 VAT, with nothing to round.
    TSzamla huf = Szamla(5, "HUF", "1");
    huf.Sorok = {Sor("Szórólap A5", "2", "1000", "27")};
    const TMentett a = Ment(huf);

    // Unit prices with three decimals at two rates, next to a zero-rate line that needs a code. 7
    // x 33.333 is 233.331, so line amounts have to be rounded to two decimals before they are
    // written.
    TSzamla vegyes = Szamla(5, "HUF", "1");
    vegyes.Sorok = {Sor("Könyv", "3", "10.005", "5"), Sor("Plakát", "7", "33.333", "27"),
                    Sor("Export", "1", "999.99", "0", "AAM")};
    const TMentett b = Ment(vegyes);

    // 250 x 1.2345 is 308.625, a net that falls on half a cent, and it is then converted at a rate
    // with three decimals. The head fields describe a customer in Austria, to go with country type
    // 1 and the zero-rate code of the second line.
    TSzamla eur = Szamla(6, "EUR", "385.456");
    eur.Fej.Orszagtipus = 1;
    eur.Fej.Adoszam = QStringLiteral("ATU1234567");
    eur.Fej.IsoOrszagkod = QStringLiteral("AT");
    eur.Sorok = {Sor("Katalógus", "250", "1.2345", "27"), Sor("Szállítás", "1", "40", "0", "KBAET")};
    const TMentett c = Ment(eur);

    // The same stored invoice serves both schema versions, so the difference between two golden
    // files of one key comes from the version alone. The mixed-rate invoice is generated in 3.0
    // only.
    const struct {
        const char* Nev;
        int Kod;
        const char* Verzio;
    } Esetek[] = {
        {"gen_huf27_30", a.Kod, "3.0"}, {"gen_vegyes_30", b.Kod, "3.0"}, {"gen_eur_30", c.Kod, "3.0"},
        {"gen_huf27_20", a.Kod, "2.0"}, {"gen_eur_20", c.Kod, "2.0"},
    };
    for (const auto& e : Esetek) {
        SCOPED_TRACE(e.Nev);
        const NAVGenerator::TNAVSzamlaXML x = NAVGenerator::SzamlaXML(e.Kod, true, QString::fromLatin1(e.Verzio));
        tvxtest::ExpectGolden(QStringLiteral("tests/invoicing/nav/golden/%1.xml").arg(QLatin1String(e.Nev)), x.Xml);
        const bool V30 = QLatin1String(e.Verzio) == QLatin1String("3.0");
        // Hibak gives the validation errors as text, so comparing with an empty string prints the
        // errors themselves when a document is not valid. Each version has its own schema file.
        EXPECT_EQ(Hibak(x.Xml, NavDir() + (V30 ? QStringLiteral("/schemas/all.xsd")
                                                : QStringLiteral("/schemas-2.0/invoiceData.xsd"))),
                  QString());
        EXPECT_EQ(x.Muvelet, QStringLiteral("CREATE"));
        EXPECT_EQ(x.SupplierAdoszam, QStringLiteral("12345678"));
        ExpectFejjelEgyezik(x.Xml, e.Kod);
    }
    // Two separate runs have to give identical bytes. A value that changes from run to run, such
    // as the current time, would break this check and the golden files alike.
    EXPECT_EQ(NAVGenerator::SzamlaXMLBajtok(a.Kod, true, QStringLiteral("3.0")),
              NAVGenerator::SzamlaXML(a.Kod, true, QStringLiteral("3.0")).Xml);
}

// Large amounts: each invoice saves, its head and lines read back exactly,
// its document validates against the 3.0 schema and every figure of the
// document is the stored one, digit for digit; the partner's debt holds
// the sum of its open invoices past the 32-bit range.
TEST_F(NavGenerator, LargeAmountsSaveReadBackAndReportExactly)
{
    // First case traced: 400 x 750000000000.0016 is 300000000000000.64, 27 % of it is
    // 81000000000000.1728, written as .17, and the gross ends in .81. With two decimals these
    // figures have 17 or 18 digits, more than a double is sure to keep. The EUR row leaves three
    // figures null: its amounts are checked by arithmetic and against the stored line, and only
    // its forint unit price is pinned.
    const struct {
        const char* Nev;
        const char* Dev;
        const char* Arfolyam;
        const char* Db;
        const char* Ar;
        const char* Netto;   // the document's figures of the line
        const char* Afa;
        const char* Brutto;
        const char* ArHuf;
    } Esetek[] = {
        {"fillér beyond 10^14", "HUF", "1", "400", "750000000000.0016", "300000000000000.64", "81000000000000.17",
         "381000000000000.81", "750000000000.001600"},
        {"a net of 10^15", "HUF", "1", "2000", "500000000000", "1000000000000000.00", "270000000000000.00",
         "1270000000000000.00", "500000000000.000000"},
        {"sixteen integer digits", "HUF", "1", "10000", "700000000000", "7000000000000000.00", "1890000000000000.00",
         "8890000000000000.00", "700000000000.000000"},
        {"EUR at a four-decimal rate", "EUR", "385.4567", "1", "12345678901.2345", nullptr, nullptr, nullptr,
         "4758724648529.476296"},
    };
    // Collects net plus VAT in forints over all four invoices. They belong to the same partner, so
    // the debt checked after the loop is their common sum.
    TBcd nyitott;
    for (const auto& e : Esetek) {
        SCOPED_TRACE(e.Nev);
        TSzamla sz = Szamla(5, e.Dev, e.Arfolyam);
        sz.Sorok = {Sor("Nagy tétel", e.Db, e.Ar, "27")};
        const TMentett m = Ment(sz);
        TTervixKimenoSzamlaData fej;
        ASSERT_TRUE(fej.Megnyitas(m.Kod));
        EXPECT_EQ(fej.daNetto(), m.Netto) << "the head reads back";
        EXPECT_EQ(fej.daAFA(), m.Afa);
        EXPECT_EQ(fej.daDNetto(), m.DNetto);
        // The cast to text lets PostgreSQL write out the numeric digit by digit, so the comparison
        // does not pass through a floating-point value. It also checks the column itself, apart
        // from the data class used above.
        EXPECT_EQ(Bcd(Db().QueryValue(QStringLiteral("select netto::text from szamfo where kod = %1").arg(m.Kod))),
                  m.Netto);
        nyitott = nyitott + m.Netto + m.Afa;
        const NAVGenerator::TNAVSzamlaXML x = NAVGenerator::SzamlaXML(m.Kod, true, QStringLiteral("3.0"));
        EXPECT_EQ(Hibak(x.Xml, NavDir() + QStringLiteral("/schemas/all.xsd")), QString());
        ExpectFejjelEgyezik(x.Xml, m.Kod);
        pugi::xml_document d;
        ASSERT_TRUE(d.load_buffer(x.Xml.constData(), size_t(x.Xml.size())));
        const pugi::xml_node l =
            d.child("InvoiceData").child("invoiceMain").child("invoice").child("invoiceLines").child("line");
        // The figures are kept as strings at first, because the table pins the written form as
        // well, including trailing zeros such as 1000000000000000.00. They become decimals only
        // where they are added or compared with the database.
        const pugi::xml_node a = l.child("lineAmountsNormal");
        const QString netto = QString::fromUtf8(a.child("lineNetAmountData").child_value("lineNetAmount"));
        const QString afa = QString::fromUtf8(a.child("lineVatData").child_value("lineVatAmount"));
        const QString brutto = QString::fromUtf8(a.child("lineGrossAmountData").child_value("lineGrossAmountNormal"));
        EXPECT_EQ(QString::fromUtf8(l.child_value("unitPriceHUF")), QLatin1String(e.ArHuf));
        EXPECT_EQ(Bcd(netto) + Bcd(afa), Bcd(brutto)) << "gross = net + VAT inside the line";
        // The forint net is compared with the same text as the net, which holds because the rows
        // with pinned figures are HUF invoices at a rate of 1.
        if (e.Netto) {
            EXPECT_EQ(netto, QLatin1String(e.Netto));
            EXPECT_EQ(afa, QLatin1String(e.Afa));
            EXPECT_EQ(brutto, QLatin1String(e.Brutto));
            EXPECT_EQ(QString::fromUtf8(a.child("lineNetAmountData").child_value("lineNetAmountHUF")),
                      QLatin1String(e.Netto));
        }
        // Each invoice here has a single line, so the row the set stands on after opening is the
        // one to compare. The assertion stops the test before a field of an empty set is read.
        TTervixSzamlaTetel* t = fej.dsTetelek(true);
        ASSERT_FALSE(t->IsEmpty());
        EXPECT_EQ(Bcd(netto), t->daNTotalBcd()) << "the stored line's net";
        EXPECT_EQ(Bcd(brutto), t->daBruttoBcd());
    }
    // The debt is kept in whole forints, so the collected sum is rounded once at the end. The
    // third invoice alone adds 8890000000000000, far above the 2147483647 a 32-bit integer can
    // hold.
    EXPECT_EQ(Bcd(Db().QueryValue(QStringLiteral("select tartozas::text from partner where code = 5"))),
              TervixSzamlaData::KerekitesEgeszre(nyitott));
}

// Rows and totals of one document: the summary rows are the sums of the
// lines, the totals are the stored head. For fillér lines at three rates
// and for a EUR invoice of a thousand small lines the two stay within the
// authority's tolerance: 1 % of the figure, at least 1 HUF (or 0.01 of the
// invoice's currency).
TEST_F(NavGenerator, RowsAndTotalsOfOneDocumentStayWithinTheAuthoritysTolerance)
{
    // The nets are 6001.05 at 27 %, 1030.01 at 18 % and 1.35 at 5 %, together 7032.41. The head in
    // whole forints is 7032, so rows and total differ by 0.41 by design, which is why this test
    // allows a tolerance.
    TSzamla huf = Szamla(5, "HUF", "1");
    huf.Sorok = {Sor("A", "1", "1000.35", "27"), Sor("B", "1", "2000.35", "27"), Sor("C", "1", "3000.35", "27"),
                 Sor("D", "1", "999.99", "18"), Sor("E", "1", "30.02", "18"), Sor("F", "3", "0.45", "5")};
    TSzamla eur = Szamla(5, "EUR", "385.4567");
    // Five hundred lines of 0.37 and five hundred of 0.10 make a net of 235.00. Rounded line by
    // line the VAT is 500 x (0.10 + 0.03) = 65.00, while 27 % of the net is 63.45. That gap of
    // 1.55 is above 1 %, so rows and total must be derived in the same way.
    for (int i = 0; i < 1000; ++i)
        eur.Sorok.push_back(Sor("Kis tétel", "1", i % 2 ? "0.10" : "0.37", "27"));
    for (const TSzamla* sz : {&huf, &eur}) {
        SCOPED_TRACE(sz->Fej.Dev.toStdString());
        const TMentett m = Ment(*sz);
        const QByteArray xml = NAVGenerator::SzamlaXML(m.Kod, true, QStringLiteral("3.0")).Xml;
        EXPECT_EQ(Hibak(xml, NavDir() + QStringLiteral("/schemas/all.xsd")), QString());
        pugi::xml_document d;
        ASSERT_TRUE(d.load_buffer(xml.constData(), size_t(xml.size())));
        const pugi::xml_node sum =
            d.child("InvoiceData").child("invoiceMain").child("invoice").child("invoiceSummary").child("summaryNormal");
        // Each entry names the element that groups the row's figures, the figure inside it and the
        // total it belongs to. The flag marks forint figures, which have a different smallest
        // tolerance.
        const struct {
            const char *Adat, *Sor, *Osszesen;
            bool Huf;
        } Alakok[] = {{"vatRateNetData", "vatRateNetAmount", "invoiceNetAmount", false},
                      {"vatRateNetData", "vatRateNetAmountHUF", "invoiceNetAmountHUF", true},
                      {"vatRateVatData", "vatRateVatAmount", "invoiceVatAmount", false},
                      {"vatRateVatData", "vatRateVatAmountHUF", "invoiceVatAmountHUF", true}};
        for (const auto& a : Alakok) {
            SCOPED_TRACE(a.Osszesen);
            TBcd sorok;
            for (pugi::xml_node r : sum.children("summaryByVatRate"))
                sorok = sorok + Bcd(r.child(a.Adat).child_value(a.Sor));
            const TBcd osszesen = Bcd(sum.child_value(a.Osszesen));
            const TBcd elteres = sorok - osszesen;
            const TBcd abs = elteres.IsNegative() ? -elteres : elteres;
            // The currency figures of a HUF invoice are forints too, so they also get 1 as the
            // floor. Only the EUR figures of the EUR invoice use 0.01.
            const TBcd egy = a.Huf || sz == &huf ? TBcd(1) : Bcd("0.01");
            // The absolute value of the total keeps the bound positive for a negative invoice as
            // well. For the HUF net it is the larger of 1 and 70.32, so 70.32; the floor matters
            // only for totals below 100.
            const TBcd tures = std::max(egy, (osszesen.IsNegative() ? -osszesen : osszesen) * Bcd("0.01"));
            EXPECT_LE(abs, tures) << "rows " << sorok.ToString().toStdString() << ", total "
                                  << osszesen.ToString().toStdString();
        }
    }
}

// A discount or surcharge line carries its difference as the line's
// discount, so the authority's net check (quantity x unit price less the
// discount against the net, 1 %) passes; the document stays valid.
TEST_F(NavGenerator, DiscountAndSurchargeLinesPassTheAuthoritysNetCheck)
{
    // The list amounts are 123450, 2000, 2000 and 2000. The 5 % discount is 6172.50, the 10 %
    // surcharge is a discount of -200, and the 0.5 % discount is 10, small enough to stay inside
    // the 1 % without an element of its own.
    TSzamla sz = Szamla(5, "HUF", "1");
    TSor eng = Sor("Engedményes", "100", "1234.50", "27");
    eng.Eng = Bcd("5");
    TSor felar = Sor("Feláras", "10", "200", "27");
    felar.Felar = Bcd("10");
    TSor kicsi = Sor("Fél százalék", "10", "200", "27");
    kicsi.Eng = Bcd("0.5");
    sz.Sorok = {eng, felar, kicsi, Sor("Sima", "2", "1000", "27")};
    const TMentett m = Ment(sz);
    const NAVGenerator::TNAVSzamlaXML x = NAVGenerator::SzamlaXML(m.Kod, true, QStringLiteral("3.0"));
    EXPECT_EQ(Hibak(x.Xml, NavDir() + QStringLiteral("/schemas/all.xsd")), QString());
    pugi::xml_document d;
    ASSERT_TRUE(d.load_buffer(x.Xml.constData(), size_t(x.Xml.size())));
    QStringList kedvezmenyek;
    for (pugi::xml_node l : d.child("InvoiceData").child("invoiceMain").child("invoice").child("invoiceLines").children("line")) {
        const TBcd lista = Bcd(l.child_value("quantity")) * Bcd(l.child_value("unitPrice"));
        const pugi::xml_node k = l.child("lineDiscountData");
        // A line without a discount element counts as a discount of zero, so the same formula
        // serves all four lines.
        const TBcd kedv = k ? Bcd(k.child_value("discountValue")) : TBcd();
        const TBcd netto = Bcd(l.child("lineAmountsNormal").child("lineNetAmountData").child_value("lineNetAmount"));
        const TBcd elteres = lista - kedv - netto;
        EXPECT_LE((elteres.IsNegative() ? -elteres : elteres) * TBcd(100), lista) << l.child_value("lineDescription");
        // Description, value and rate are joined into one text per line, with a dash for what is
        // absent. This shows that a surcharge has a value but no rate.
        kedvezmenyek << QString::fromUtf8(k ? k.child_value("discountDescription") : "-") + QLatin1Char('|')
                            + QString::fromUtf8(k ? k.child_value("discountValue") : "-") + QLatin1Char('|')
                            + QString::fromUtf8(k && k.child("discountRate") ? k.child_value("discountRate") : "-");
    }
    EXPECT_EQ(kedvezmenyek, (QStringList{QStringLiteral("Engedmény 5 %|6172.50|0.0500"),
                                         QStringLiteral("Felár 10 %|-200.00|-"), QStringLiteral("-|-|-"),
                                         QStringLiteral("-|-|-")}))
        << "within 1 % and without a discount: no discount element";
}

// The further kinds of saved invoice: a currency the bank quotes per 100
// (its rate per unit with six decimals), an advance and the final invoice
// that deducts it, a collective invoice of several job bags, product-fee
// lines, a private person, a third-country customer and a member of a VAT
// group; each golden, valid in 3.0 and 2.0, with the head's totals.
TEST_F(NavGenerator, FurtherKindsOfSavedInvoiceGiveGoldenValidDocuments)
{
    // These customers are added to the master rows before any invoice is saved, because the
    // generator refuses an invoice whose partner it cannot find. Country type 0 is domestic here,
    // 2 a third country and 3 a private person.
    Db().Exec(QStringLiteral(
        "insert into partner (code, company, orszag, orszagtipus, iso_orszagkod, adoszam, hitelkeret) values"
        " (7, 'Oslo Trykk AS', 'Norvégia', 2, 'NO', '987654321', 0), (8, 'Kiss Anna', '', 3, '', '', 0),"
        " (9, 'Csoporttag Zrt.', '', 0, '', '24567890-4-41', 0)"));
    // Kitoltes runs on an invoice that already has its partner, currency and rate, and it adds the
    // lines and any head fields that differ. The yen rate shows why six decimals matter: 1200 x
    // 85.5 is 102600 yen, or 252058.65 forints at 2.456712, but 252396 at a rate cut to 2.46.
    const struct {
        const char* Nev;
        int Partner;
        const char *Dev, *Arfolyam;
        std::function<void(TSzamla&)> Kitoltes;
    } Esetek[] = {
        {"gen_jpy100", 5, "JPY", "2.456712",
         [](TSzamla& sz) { sz.Sorok = {Sor("Csomagolás", "1200", "85.5", "27")}; }},
        {"gen_eloleg", 5, "HUF", "1",
         [](TSzamla& sz) {
             // The advance is an ordinary line whose type is set to 2 afterwards. Type 3 in the
             // next case marks the line that deducts it.
             sz.Sorok = {Sor("Előleg könyvnyomtatásra", "1", "100000", "5")};
             sz.Sorok[0].Tipus = 2;
         }},
        {"gen_vegszamla", 5, "HUF", "1",
         [](TSzamla& sz) {
             // 500 x 640 is 320000, and the deduction of 100000 leaves a net of 220000. The
             // deduction has the same 5 % rate as the advance, so both lines fall into one summary
             // row and the total stays positive.
             sz.Sorok = {Sor("Könyv, 300 oldal", "500", "640", "5"), Sor("Előleg levonása", "-1", "100000", "5")};
             sz.Sorok[1].Tipus = 3;
         }},
        {"gen_gyujto", 5, "HUF", "1",
         [](TSzamla& sz) {
             sz.Sorok = {Sor("Szórólap A5", "5000", "12.4", "27"), Sor("Plakát B1", "40", "850", "27"),
                         Sor("Névjegy", "10", "1500", "27")};
             // Each line names a job bag of its own, which is what makes this invoice a collective
             // one; the lines have no other special type.
             sz.Sorok[0].Taska = QStringLiteral("26/0101");
             sz.Sorok[1].Taska = QStringLiteral("26/0102");
             sz.Sorok[2].Taska = QStringLiteral("26/0103");
         }},
        {"gen_termekdij", 5, "HUF", "1",
         [](TSzamla& sz) {
             // The fee line has a fractional quantity in kilograms: 0.35 x 114 is 39.90. Type 1
             // marks it as a product fee.
             sz.Sorok = {Sor("Katalógus", "1000", "320", "27"), Sor("Termékdíj (reklámhordozó papír)", "0.35", "114", "27")};
             sz.Sorok[1].Tipus = 1;
             sz.Sorok[1].Me = QStringLiteral("kg");
         }},
        {"gen_maganszemely", 8, "HUF", "1",
         [](TSzamla& sz) {
             // The head repeats what the partner row says, with no tax number and country type 3.
             // Head and partner have to agree, since the document draws on the saved invoice and
             // needs the partner as well.
             sz.Fej.Nev = QStringLiteral("Kiss Anna");
             sz.Fej.Adoszam.clear();
             sz.Fej.Orszagtipus = 3;
             sz.Sorok = {Sor("Esküvői meghívó", "80", "450", "27")};
         }},
        {"gen_harmadik_orszag", 7, "EUR", "392.17",
         [](TSzamla& sz) {
             // Name, tax number, country and address all go into the head, so that no domestic
             // default remains beside the Norwegian country code. The net is 300 x 6.25 = 1875 EUR
             // at a zero rate.
             sz.Fej.Nev = QStringLiteral("Oslo Trykk AS");
             sz.Fej.Adoszam = QStringLiteral("987654321");
             sz.Fej.Orszagtipus = 2;
             sz.Fej.IsoOrszagkod = QStringLiteral("NO");
             sz.Fej.Isz = QStringLiteral("0150");
             sz.Fej.Varos = QStringLiteral("Oslo");
             sz.Fej.Cim = QStringLiteral("Karl Johans gate 1");
             sz.Sorok = {Sor("Könyv export", "300", "6.25", "0", "HO")};
         }},
        {"gen_afacsoport", 9, "HUF", "1",
         [](TSzamla& sz) {
             // A group member has two numbers: its own, with VAT code 4 in the middle, and that of
             // the group, with VAT code 5. Both must be in the head for the document to state them
             // apart.
             sz.Fej.Nev = QStringLiteral("Csoporttag Zrt.");
             sz.Fej.Adoszam = QStringLiteral("24567890-4-41");
             sz.Fej.CsoportAdoszam = QStringLiteral("17781234-5-44");
             sz.Sorok = {Sor("Éves jelentés", "200", "1800", "27")};
         }},
    };
    for (const auto& e : Esetek) {
        SCOPED_TRACE(e.Nev);
        TSzamla sz = Szamla(e.Partner, e.Dev, e.Arfolyam);
        e.Kitoltes(sz);
        // Saved once and generated twice, so the 3.0 and 2.0 documents describe the same stored
        // rows.
        const int kod = Ment(sz).Kod;
        for (const char* verzio : {"3.0", "2.0"}) {
            SCOPED_TRACE(verzio);
            const bool V30 = QLatin1String(verzio) == QLatin1String("3.0");
            const NAVGenerator::TNAVSzamlaXML x = NAVGenerator::SzamlaXML(kod, true, QString::fromLatin1(verzio));
            tvxtest::ExpectGolden(QStringLiteral("tests/invoicing/nav/golden/%1_%2.xml")
                                      .arg(QLatin1String(e.Nev), V30 ? QStringLiteral("30") : QStringLiteral("20")),
                                  x.Xml);
            EXPECT_EQ(Hibak(x.Xml, NavDir() + (V30 ? QStringLiteral("/schemas/all.xsd")
                                                    : QStringLiteral("/schemas-2.0/invoiceData.xsd"))),
                      QString());
            if (V30)
                ExpectFejjelEgyezik(x.Xml, kod);
        }
    }
}

// Zero-rate codes written as one case share one summary row (KBA and KBAET
// as KBAET, THK and HO as HO in 3.0); the lines keep their own codes.
TEST_F(NavGenerator, ZeroRateCodesOfOneCaseShareOneSummaryRow)
{
    // The codes are chosen in pairs, with nets of 50 and 50 for KBA and KBAET and 10 and 20 for
    // THK and HO. Unequal amounts in the second pair show which line went into which row.
    TSzamla sz = Szamla(5, "HUF", "1");
    sz.Sorok = {Sor("Plakát", "1", "100", "27"), Sor("Kiszállítás EU", "1", "50", "0", "KBA"),
                Sor("Kiszállítás EU 2", "2", "25", "0", "KBAET"), Sor("Posta", "1", "10", "0", "THK"),
                Sor("Posta 2", "1", "20", "0", "HO")};
    const int kod = Ment(sz).Kod;
    // Version 3.0 joins both pairs, 50 + 50 and 10 + 20. Version 2.0 joins only the first, under
    // KBA, and keeps THK and HO apart. The lists are compared in order, so the sequence of the
    // rows is part of the expectation too.
    const struct {
        const char* Verzio;
        QStringList Sorok;   // rate or case: net of the row
    } Esetek[] = {
        {"3.0", {QStringLiteral("0.2700:100.00"), QStringLiteral("KBAET:100.00"), QStringLiteral("HO:30.00")}},
        {"2.0", {QStringLiteral("0.2700:100.00"), QStringLiteral("KBA:100.00"), QStringLiteral("THK:10.00"),
                 QStringLiteral("HO:20.00")}},
    };
    for (const auto& e : Esetek) {
        SCOPED_TRACE(e.Verzio);
        const bool V30 = QLatin1String(e.Verzio) == QLatin1String("3.0");
        const QByteArray xml = NAVGenerator::SzamlaXML(kod, true, QString::fromLatin1(e.Verzio)).Xml;
        EXPECT_EQ(Hibak(xml, NavDir() + (V30 ? QStringLiteral("/schemas/all.xsd")
                                             : QStringLiteral("/schemas-2.0/invoiceData.xsd"))),
                  QString());
        pugi::xml_document d;
        ASSERT_TRUE(d.load_buffer(xml.constData(), size_t(xml.size())));
        QStringList sorok;
        for (pugi::xml_node r : d.child("InvoiceData").child("invoiceMain").child("invoice").child("invoiceSummary")
                                    .child("summaryNormal").children("summaryByVatRate")) {
            const pugi::xml_node k = r.child("vatRate");
            // A zero-rate row has no percentage, so this is empty for it and the loop below puts
            // the code in its place. In 3.0 the code sits in a case element inside the group; in
            // 2.0 it is the text of the group element itself.
            QString mi = QString::fromUtf8(k.child_value("vatPercentage"));
            for (const char* csop : {"vatExemption", "vatOutOfScope"})
                if (k.child(csop))
                    mi = V30 ? QString::fromUtf8(k.child(csop).child_value("case")) : QString::fromUtf8(k.child_value(csop));
            sorok << mi + u':' + QString::fromUtf8(r.child("vatRateNetData").child_value("vatRateNetAmount"));
        }
        EXPECT_EQ(sorok, e.Sorok);
        if (V30)
            ExpectFejjelEgyezik(xml, kod);
    }
}

// Saved invoices the schemas are strict about: a 0 % line of every exemption
// code the register knows, a customer tax number of eight digits (no VAT or
// county code to write) and a currency worth less than a forint. Each is
// valid in 3.0 and 2.0 and its HUF figures add up to the stored head.
TEST_F(NavGenerator, EveryExemptionCodeAShortTaxNumberAndACurrencyBelowAForintAreValid)
{
    // One taxed line and one line for each of the fourteen codes make the fifteen lines expected
    // below.
    TSzamla mentes = Szamla(5, "HUF", "1");
    mentes.Sorok = {Sor("Plakát", "3", "1250", "27")};
    int n = 0;
    for (const char* kod : {"AAM", "TAM", "KBA", "EAM", "NAM", "THK", "FAD", "ÁTK", "KBSA", "KBAET", "KBAUK",
                            "EUFAD37", "EUFADE", "HO"}) {
        // The prices rise from 100 to 230 in steps of 10, so no two exempt lines have the same
        // amount. The temporary byte array lives until the end of this statement, long enough for
        // the call that reads it.
        mentes.Sorok.push_back(Sor("Mentes tétel", "1", QByteArray::number(100 + 10 * n++).constData(), "0"));
        // Read as UTF-8 because one of the codes, ÁTK, has a letter outside ASCII.
        mentes.Sorok.back().NavAdomentesId = QString::fromUtf8(kod);
    }
    TSzamla rovid = Szamla(5, "HUF", "1");
    rovid.Fej.Adoszam = QStringLiteral("11111111");
    rovid.Sorok = {Sor("Névjegy", "10", "1500", "27")};
    // At 0.2712 forints to the won, 1000 x 1234 is 1234000 in the invoice's currency but only
    // 334660.80 in forints, so here the forint figures are smaller than the currency ones.
    TSzamla krw = Szamla(6, "KRW", "0.2712");
    krw.Fej.Orszagtipus = 1;
    krw.Fej.Adoszam = QStringLiteral("ATU1234567");
    krw.Fej.IsoOrszagkod = QStringLiteral("AT");
    krw.Sorok = {Sor("Katalógus", "1000", "1234", "27"), Sor("Szállítás", "1", "55555", "0", "KBAET")};
    const struct {
        const char* Nev;
        const TSzamla* Sz;
        int Sorok;
    } Esetek[] = {{"minden mentes kód", &mentes, 15}, {"rövid adószám", &rovid, 1}, {"KRW", &krw, 2}};
    for (const auto& e : Esetek) {
        SCOPED_TRACE(e.Nev);
        const int kod = Ment(*e.Sz).Kod;
        for (const char* verzio : {"3.0", "2.0"}) {
            SCOPED_TRACE(verzio);
            const bool V30 = QLatin1String(verzio) == QLatin1String("3.0");
            const QByteArray xml = NAVGenerator::SzamlaXML(kod, true, QString::fromLatin1(verzio)).Xml;
            EXPECT_EQ(Hibak(xml, NavDir() + (V30 ? QStringLiteral("/schemas/all.xsd")
                                                 : QStringLiteral("/schemas-2.0/invoiceData.xsd"))),
                      QString());
            pugi::xml_document d;
            ASSERT_TRUE(d.load_buffer(xml.constData(), size_t(xml.size())));
            const pugi::xml_node inv = d.child("InvoiceData").child("invoiceMain").child("invoice");
            // The range of child nodes has no size of its own, so its length is counted by walking
            // it. The count shows that each saved line is in the document, even where several
            // codes share a summary row.
            EXPECT_EQ(int(std::distance(inv.child("invoiceLines").children("line").begin(),
                                        inv.child("invoiceLines").children("line").end())),
                      e.Sorok);
            if (V30)
                ExpectFejjelEgyezik(xml, kod);
        }
    }
}

// An invoice of 3 lines, modified twice (2 and 1 lines), then cancelled:
// indexes 1, 2, 3 and line references 4-5, 6, 7-9, none reused.
TEST_F(NavGenerator, AChainsIndexesAndLineReferencesRise)
{
    // Three lines in the base invoice take the numbers 1 to 3, so the first reference of the chain
    // is 4.
    TSzamla alap = Szamla(5, "HUF", "1");
    alap.Sorok = {Sor("A", "1", "100", "27"), Sor("B", "1", "200", "27"), Sor("C", "1", "300", "27")};
    const TMentett a = Ment(alap);
    // Saves an invoice that refers to the base. Later members name the base as well, not the one
    // before them, so the chain is a set of invoices with one common reference. A cancellation is
    // marked by the Storno flag, a correction by type 5.
    auto Hivatkozo = [&](bool Storno, std::vector<TSor> Sorok) {
        TSzamla h = Szamla(5, "HUF", "1");
        h.Fej.Kapcsoltszamla = a.Szamlaszam;
        if (Storno)
            h.Fej.Storno = true;
        else
            h.Fej.Tipus = 5;
        h.Sorok = std::move(Sorok);
        return Ment(h).Kod;
    };
    // The order of these three saves sets the expected indexes and must not be changed.
    const int m1 = Hivatkozo(false, {Sor("A", "-1", "10", "27"), Sor("B", "1", "10", "27")});
    const int m2 = Hivatkozo(false, {Sor("C", "-1", "5", "27")});
    const int st = Hivatkozo(true, {Sor("A", "-1", "100", "27"), Sor("B", "-1", "200", "27"), Sor("C", "-1", "300", "27")});

    // All three are saved before the first document is made. The first must still get index 1
    // although two more follow it, so an index counts the members up to the invoice and not the
    // whole chain. Line references go on in the same way: 3 + 2 = 5, then 6, then 7 to 9.
    const struct {
        int Kod;
        const char* Muvelet;
        const char* Index;
        std::vector<int> Ref;
        const char* Golden;
    } Esetek[] = {
        {m1, "MODIFY", "1", {4, 5}, "gen_helyesbito_30"},
        {m2, "MODIFY", "2", {6}, nullptr},
        {st, "STORNO", "3", {7, 8, 9}, "gen_storno_30"},
    };
    // Schema 2.0 carries the same reference block.
    for (const QString& v : {QStringLiteral("3.0"), QStringLiteral("2.0")})
    for (const auto& e : Esetek) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(v, QLatin1String(e.Muvelet)).toStdString());
        // This is the one test that passes false as the second argument, and it expects
        // modifyWithoutMaster to be true in each document below.
        const NAVGenerator::TNAVSzamlaXML x = NAVGenerator::SzamlaXML(e.Kod, false, v);
        EXPECT_EQ(x.Muvelet, QLatin1String(e.Muvelet));
        EXPECT_EQ(x.Kapcsoltszamla, a.Szamlaszam);
        EXPECT_EQ(Hibak(x.Xml, NavDir() + (v == QLatin1String("3.0") ? QStringLiteral("/schemas/all.xsd")
                                                                      : QStringLiteral("/schemas-2.0/invoiceData.xsd"))),
                  QString());
        pugi::xml_document d;
        ASSERT_TRUE(d.load_buffer(x.Xml.constData(), size_t(x.Xml.size())));
        const pugi::xml_node inv = d.child("InvoiceData").child("invoiceMain").child("invoice");
        // For a missing element pugixml gives an empty string and not a null pointer, so an absent
        // reference block shows up as a failed comparison.
        EXPECT_STREQ(inv.child("invoiceReference").child_value("modificationIndex"), e.Index);
        EXPECT_STREQ(inv.child("invoiceReference").child_value("modifyWithoutMaster"), "true");
        std::vector<int> ref;
        // A line without a reference is read as 0, which no expected list contains, so it cannot
        // pass unnoticed.
        for (pugi::xml_node l : inv.child("invoiceLines").children("line"))
            ref.push_back(l.child("lineModificationReference").child("lineNumberReference").text().as_int());
        EXPECT_EQ(ref, e.Ref);
        if (e.Golden && v == QLatin1String("3.0"))
            tvxtest::ExpectGolden(QStringLiteral("tests/invoicing/nav/golden/%1.xml").arg(QLatin1String(e.Golden)),
                                  x.Xml);
    }
}

TEST_F(NavGenerator, RefusesAProformaAMissingReferenceAndAnUnknownPartner)
{
    // The proforma is saved properly and gets a key; only the generator refuses that key, since it
    // looks for an invoice. The assertion on pm.Proforma makes sure the refusal is tested on a
    // real proforma.
    TSzamla p = Szamla(5, "HUF", "1");
    p.Fej.Proforma = true;
    p.Sorok = {Sor("Szórólap", "1", "100", "27")};
    const TMentett pm = Ment(p);
    ASSERT_TRUE(pm.Proforma);
    EXPECT_EQ(RaisedMessage([&] { NAVGenerator::SzamlaXML(pm.Kod, true, QStringLiteral("3.0")); }),
              QStringLiteral("Nem található számla a megadott kóddal (%1)!").arg(pm.Kod));

    // Saving accepts a reference to a number that does not exist. The refusal comes when the
    // document is made, and the message quotes the number so the user can find the mistake.
    TSzamla s = Szamla(5, "HUF", "1");
    s.Fej.Storno = true;
    s.Fej.Kapcsoltszamla = QStringLiteral("21/999999");
    s.Sorok = {Sor("Szórólap", "-1", "100", "27")};
    const int sk = Ment(s).Kod;
    EXPECT_EQ(RaisedMessage([&] { NAVGenerator::SzamlaXML(sk, true, QStringLiteral("3.0")); }),
              QStringLiteral("A számla által hivatkozott számlaszám (\"21/999999\") nem található!"));

    // The partner is deleted after the save, so the invoice itself is complete. The generator
    // still refuses it, which shows that the stored head alone is not enough for a document.
    TSzamla u = Szamla(5, "HUF", "1");
    u.Sorok = {Sor("Szórólap", "1", "100", "27")};
    const int uk = Ment(u).Kod;
    Db().Exec(QStringLiteral("delete from partner where code = 5"));
    EXPECT_EQ(RaisedMessage([&] { NAVGenerator::SzamlaXML(uk, true, QStringLiteral("3.0")); }),
              QStringLiteral("Ismeretlen számla partner!"));
}

}  // namespace

}  // namespace test_navgenerator
