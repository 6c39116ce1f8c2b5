// The own invoice XML of saved invoices on the test server: HUF at 27 %, a
// mix of rates with an exemption code and cents on the lines, EUR, a
// storno and a correcting invoice against golden files; the VAT rows add up
// to the stored head; items read without their calculated values give the
// same document; the errors before anything is built.
#include "invoicing/output/sajatszamlaxml.h"

#include "invoicing/data/szdata.h"
#include "invoicing/data/tervixszamladata.h"
#include "invoicing/output/eszamlaelado.h"
#include "invoicing/szamlamentes.h"
#include "framework/tervixquery.h"
#include "platform/core/fmtbcd.h"
#include "platform/db/fields.h"
#include "platform/db/params.h"
#include "platform/db/pgtransaction.h"
#include "tests/support/bcdtext.h"
#include "tests/support/businesssuite.h"
#include "tests/support/golden.h"
#include "tests/support/raised.h"

#include <QBuffer>

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <memory>

namespace test_sajatszamlaxml {

namespace {

using tvxtest::Bcd;
using namespace TervixSzamlaMentes;

// Companies are numbered from 0 here, but an invoice's cegkod is one higher: cegkod 3 finds row 2
// without a street, cegkod 4 finds row 3 whose tax number is blanks. Code 9 and partner 99 must
// stay unused, as the error cases rely on them. The ampersand in the first name needs escaping in
// the XML.
constexpr const char* Torzsadatok =
    "insert into szadm (jel) values ('21/');"
    "insert into fizmod (kod, nev) values (1, 'Készpénz'), (2, 'Átutalás');"
    "insert into cegadat (kod, alapertelmezett, nev, isz, varos, adoszam, euadoszam, utcanev, utcajelleg, hazszam,"
    " emelet, ajto) values"
    " (0, true, 'Nyomda & Társa Kft.', '1052', 'Budapest', '12345678-2-41', 'HU12345678', 'Fő', 'utca', '12', '2. em.', '3'),"
    " (1, false, 'Második Kft.', '9700', 'Szombathely', '87654321-2-18', '', 'Kőszegi', 'út', '', '', ''),"
    " (2, false, 'Cím nélkül Kft.', '9700', 'Szombathely', '11223344-2-18', '', '', '', '', '', ''),"
    " (3, false, 'Adószám nélkül Kft.', '9700', 'Szombathely', '  ', '', 'Fő', 'tér', '1', '', '');"
    "insert into partner (code, company, orszag, orszagtipus, adoszam, hitelkeret) values"
    " (5, 'Vevő Kft.', '', 0, '11111111-2-42', 0), (6, 'Külföldi GmbH', 'Ausztria', 1, 'ATU1234567', 0),"
    " (7, 'Egyéb Zrt.', 'Magyarország', 3, '22222222-2-43', 0)";

// Amounts are passed as text and turned into decimals, so 10.005 or 33.333 reaches the invoice
// without binary rounding. An empty Kod stands for a line with no exemption code.
TSor Sor(const char* Nev, const char* Db, const char* Netto, const char* Afa, const char* Kod = "")
{
    TSor s;
    s.Nev = QString::fromUtf8(Nev);
    s.Me = QStringLiteral("db");
    s.Vtsz = QStringLiteral("4911");
    s.Db = Bcd(Db);
    s.Netto = Bcd(Netto);
    s.Afa = Bcd(Afa);
    s.NavAdomentesId = QString::fromLatin1(Kod);
    return s;
}

// The angle brackets in the name test the escaping, and the blanks around the remark show in the
// golden files how it is written. Fixtures add the lines and whatever differs; HUF ones must pass
// a rate of 1, because the total check picks its decimals by the rate.
TSzamla Szamla(int Partner, const char* Dev, const char* Arfolyam)
{
    TSzamla sz;
    sz.Fej.Partner = Partner;
    sz.Fej.Nev = QStringLiteral("Vevő <Kft.>");
    sz.Fej.Adoszam = QStringLiteral("11111111-2-42");
    sz.Fej.Isz = QStringLiteral("1134");
    sz.Fej.Varos = QStringLiteral("Budapest");
    sz.Fej.Cim = QStringLiteral("Váci út 12/B.");
    sz.Fej.Kelt = sz.Fej.Teljesites = EncodeDate(2021, 3, 1);
    sz.Fej.Fizetes = EncodeDate(2021, 3, 9);
    sz.Fej.Dev = QString::fromLatin1(Dev);
    sz.Fej.Arfolyam = Bcd(Arfolyam);
    sz.Fej.Megjegyzes = QStringLiteral("  Rendelés 42  ");
    return sz;
}

class SajatSzamlaXML : public tvxtest::BusinessSuite {
protected:
    tvxtest::TTruncateEachTest FUres{Db(), {"szadm", "szamfo", "szamal", "fizmod", "partner", "cegadat",
                                            "szamla_utomunka", "autolog"}};
    tvxtest::TInstallationScope FNyomda{375};
    tvxtest::TUserScope FUser{7};

    void SetUp() override
    {
        SzData::Felejt();
        Db().Exec(QString::fromUtf8(Torzsadatok));
    }
    void TearDown() override { SzData::Felejt(); }

    // Commits before returning, so the caller can open the invoice by its key through other
    // queries.
    static int Ment(const TSzamla& sz)
    {
        TPgTransaction tr(Conn());
        const TMentett m = Mentes(tr, sz);
        tr.Commit();
        return m.Kod;
    }
    // The builder writes to a device, so the buffer has to be open for writing before the call;
    // its bytes are then compared as they are.
    static QByteArray XML(TDataSet* Fej, TDataSet* Tetelek)
    {
        QBuffer b;
        b.open(QIODevice::WriteOnly);
        sajatszamlaxml::SajatSzamlaXMLStreambe(Fej, Tetelek, b);
        return b.data();
    }
};

// Keszit is a function, so an invoice is put together when a test asks for it and each call gives
// a fresh one.
struct TFixture {
    const char* Nev;
    const char* Golden;
    std::function<TSzamla()> Keszit;
};

// Other tests take entry 0 as their plain invoice, so it should stay first and stay simple.
const TFixture Fixturak[] = {
    {"HUF at 27 %", "huf27.xml",
     [] {
         // 1000 × 12.5 and 3 × 1000 give 15500 net, with 4185 VAT at 27 %.
         TSzamla sz = Szamla(5, "HUF", "1");
         sz.Sorok = {Sor("Szórólap A5", "1000", "12.5", "27"), Sor("Plakát", "3", "1000", "27")};
         return sz;
     }},
    {"rates and an exemption code with cents on the lines, company 2", "vegyes.xml",
     [] {
         // The products are 30.015, 233.331, 999.99 and 0.25, so the lines have fractions while
         // the head is kept in whole forints. The two 27 % lines have an exempt one between them,
         // so their shared VAT row cannot come from neighbouring lines alone.
         TSzamla sz = Szamla(7, "HUF", "1");
         sz.Fej.Cegkod = 2;
         sz.Fej.Cim = QStringLiteral("Petőfi Sándor utca");
         sz.Sorok = {Sor("Könyv", "3", "10.005", "5"), Sor("Szórólap", "7", "33.333", "27"),
                     Sor("Export", "1", "999.99", "0", "KBAET"), Sor("Matrica", "2", "0.125", "27")};
         return sz;
     }},
    {"EUR", "eur.xml",
     [] {
         // A rate other than 1 moves the head to two decimals. 250 × 1.2345 is 308.625, which does
         // not fit in cents, and the second line is exempt.
         TSzamla sz = Szamla(6, "EUR", "385.55");
         sz.Sorok = {Sor("Katalógus", "250", "1.2345", "27"), Sor("Szállítás", "1", "40", "0", "KBAET")};
         return sz;
     }},
    {"storno", "storno.xml",
     [] {
         // The reversal is carried by the negative quantity: -1000 × 12.5 is -12500 net, with
         // -3375 VAT.
         TSzamla sz = Szamla(5, "HUF", "1");
         sz.Fej.Storno = true;
         sz.Fej.Kapcsoltszamla = QStringLiteral("21/000001");
         sz.Sorok = {Sor("Szórólap A5", "-1000", "12.5", "27")};
         return sz;
     }},
    {"correcting invoice", "helyesbito.xml",
     [] {
         // Also negative, -1250 net, but marked by its type, with neither the storno flag nor a
         // related invoice number.
         TSzamla sz = Szamla(5, "HUF", "1");
         sz.Fej.Tipus = 5;
         sz.Sorok = {Sor("Szórólap A5 különbözet", "-100", "12.5", "27")};
         return sz;
     }},
};

// The VAT rows' sums, rounded as the head is, and the totals equal the head.
void ExpectOsszesitesEgyezik(const QByteArray& Xml, TTervixKimenoSzamlaData& Fej)
{
    // A failed ASSERT leaves just this helper; the calling test goes on with its remaining checks.
    pugi::xml_document d;
    ASSERT_TRUE(d.load_buffer(Xml.constData(), size_t(Xml.size())));
    // The head has whole units at a rate of 1 and two decimals otherwise.
    const int D = Fej.daArfolyamBcd() == TBcd(1) ? 0 : 2;
    TBcd netto, afa;
    for (pugi::xml_node r : d.child("szamla").child("osszesites").children("afarovat")) {
        netto = netto + Bcd(r.child_value("nettoar"));
        afa = afa + Bcd(r.child_value("afaertek"));
        // Compared without rounding, so net, VAT and gross of a row have to agree to the last
        // decimal.
        EXPECT_EQ(Bcd(r.child_value("nettoar")) + Bcd(r.child_value("afaertek")), Bcd(r.child_value("bruttoar")));
    }
    TBcd tetelNetto;
    for (pugi::xml_node t : d.child("szamla").child("tetelek").children("tetel"))
        tetelNetto = tetelNetto + Bcd(t.child_value("nettoar"));
    EXPECT_EQ(netto, tetelNetto) << "the VAT rows are the sums of the items";
    const pugi::xml_node v = d.child("szamla").child("osszesites").child("vegosszeg");
    EXPECT_EQ(Bcd(v.child_value("nettoarossz")), Fej.daDNetto());
    EXPECT_EQ(Bcd(v.child_value("afaertekossz")), Fej.daDAFA());
    EXPECT_EQ(Bcd(v.child_value("bruttoarossz")), Fej.daDNetto() + Fej.daDAFA());
    // Rounding comes after the summing. Rows of 0.4 and 0.4 make 0.8 and round to 1, whereas
    // rounding them one by one would give 0.
    EXPECT_EQ(TervixSzamlaData::Kerekites(netto, D), Fej.daDNetto());
    EXPECT_EQ(TervixSzamlaData::Kerekites(afa, D), Fej.daDAFA());
}

TEST_F(SajatSzamlaXML, SavedInvoicesGiveTheGoldenDocumentsWithTotalsOfTheStoredHead)
{
    for (const TFixture& f : Fixturak) {
        SCOPED_TRACE(f.Nev);
        const int kod = Ment(f.Keszit());
        TTervixKimenoSzamlaData fej;
        ASSERT_TRUE(fej.Megnyitas(kod));
        const QByteArray xml = XML(&fej, fej.dsTetelek());
        tvxtest::ExpectGolden(QStringLiteral("tests/invoicing/output/golden/") + QLatin1String(f.Golden), xml);
        ExpectOsszesitesEgyezik(xml, fej);
        // The builder steps through the items, so it has to put the cursor back for whoever uses
        // the data set next.
        EXPECT_EQ(fej.dsTetelek()->RecNo(), 1) << "the items are left on their first row";

        // Items read straight from the table compute the same values.
        std::unique_ptr<TTervixQuery> nyers(
            CreateTervixQuery(nullptr, QStringLiteral("select * from szamal where kod = :kod order by id")));
        nyers->ParamByName(QStringLiteral("kod"))->SetAsInteger(kod);
        nyers->Open();
        // Makes sure the plain query really lacks the calculated column; otherwise the comparison
        // below would not exercise the builder's own calculation.
        ASSERT_EQ(nyers->FindField(QStringLiteral("ntotal")), nullptr);
        EXPECT_EQ(XML(&fej, nyers.get()), xml);
    }
}

TEST_F(SajatSzamlaXML, AHeadWithoutAccountingDateHasNeitherBookDateNorAnalytics)
{
    const int kod = Ment(Fixturak[0].Keszit());
    // This head is a plain query that leaves the accounting date out of its columns. The builder
    // has to cope with the missing field by omitting the elements that depend on it.
    std::unique_ptr<TTervixQuery> fej(CreateTervixQuery(
        nullptr, QStringLiteral("select kod, cegkod, partner, szamlaszam, kelt, teljesites, fizetes, fizmod, dev,"
                                " arfolyam, dnetto, dafa, nev from szamfo where kod = :kod")));
    fej->ParamByName(QStringLiteral("kod"))->SetAsInteger(kod);
    fej->Open();
    TTervixKimenoSzamlaData sz;
    ASSERT_TRUE(sz.Megnyitas(kod));
    const QByteArray xml = XML(fej.get(), sz.dsTetelek());
    EXPECT_FALSE(xml.contains("konyvdatum"));
    EXPECT_FALSE(xml.contains("afaanalitika1"));
    EXPECT_TRUE(xml.contains("<fizmod>Átutalás</fizmod>")) << "the payment mode name from its table";
}

TEST_F(SajatSzamlaXML, ErrorsStopTheBuild)
{
    const int kod = Ment(Fixturak[0].Keszit());
    TTervixKimenoSzamlaData fej;
    ASSERT_TRUE(fej.Megnyitas(kod));
    TTervixKimenoSzamlaData ures;
    // Opening an impossible key fails and leaves this object without an invoice, which the first
    // case uses as its invalid head.
    ASSERT_FALSE(ures.Megnyitas(-1));
    // A null Sql changes nothing. The updates have no condition, as there is one invoice, and they
    // stay in force for later cases; that is why the last one sets cegkod back to 1, so that the
    // company is found and the missing partner is reached.
    struct TEset {
        const char* Sql;
        bool UresFej;
        const char* Uzenet;
    } esetek[] = {
        {nullptr, true, "Érvénytelen számla adathalmazok!"},
        {"update szamfo set cegkod = 0", false, "Érvénytelen nyomda alcég kód (0)!"},
        {"update szamfo set cegkod = 9", false, "Érvénytelen alcég kód (9)!"},
        {"update szamfo set cegkod = 3", false, "Hiányos vagy hibás cég adatok!"},
        {"update szamfo set cegkod = 4", false, "Üres adószám!"},
        {"update szamfo set cegkod = 1, partner = 99", false, "A partner nem található!"},
    };
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Uzenet);
        if (e.Sql)
            Db().Exec(QString::fromLatin1(e.Sql));
        // The head was read before the update, so it is closed and loaded again to see the new
        // codes.
        fej.Close();
        fej.Megnyitas2(kod);
        TTervixSzamlaData& f = e.UresFej ? static_cast<TTervixSzamlaData&>(ures) : fej;
        // The items come from the good invoice in all cases, so the first message is caused by the
        // head alone.
        EXPECT_EQ(tvxtest::RaisedMessage([&] { sajatszamlaxml::SajatSzamlaXML(&f, fej.dsTetelek(), QStringLiteral("hu")); }),
                  QString::fromUtf8(e.Uzenet));
    }
}

TEST(SajatSzamlaXMLSzamok, MasksAndDecimalsWithAPoint)
{
    // A # shows a digit only if there is one, so 1000 has no decimal point; with "0.00##" two
    // decimals are fixed and up to two more may follow.
    EXPECT_EQ(sajatszamlaxml::XMLFormatSzam(QStringLiteral("0.##"), Bcd("1000")), "1000");
    EXPECT_EQ(sajatszamlaxml::XMLFormatSzam(QStringLiteral("0.##"), Bcd("2.5")), "2.5");
    EXPECT_EQ(sajatszamlaxml::XMLFormatSzam(QStringLiteral("0.00##"), Bcd("10.005")), "10.005");
    EXPECT_EQ(sajatszamlaxml::XMLFormatSzam(QStringLiteral("0.00##"), Bcd("12")), "12.00");
    EXPECT_EQ(sajatszamlaxml::XMLSzam(0, Bcd("1270")), "1270");
    EXPECT_EQ(sajatszamlaxml::XMLSzam(2, Bcd("1234567.5")), "1234567.50");
    // A half is rounded away from zero, so -0.125 becomes -0.13 and not -0.12.
    EXPECT_EQ(sajatszamlaxml::XMLSzam(2, Bcd("-0.125")), "-0.13");
    EXPECT_EQ(sajatszamlaxml::XMLDatum(EncodeDate(2021, 3, 9)), "2021-03-09");
    // A zero date means no date and gives an empty text.
    EXPECT_EQ(sajatszamlaxml::XMLDatum(0), "");
}

}  // namespace

}  // namespace test_sajatszamlaxml
