// Payments of outgoing invoices on the test server: posted, corrected and
// deleted in HUF and EUR, partial and over-payments, each keeping the
// settlement idempotent and the partner's debt the open amount of its
// invoices; a failure at every statement of a payment leaving every table
// as it was; the posting lock of bank payments; the unsettled invoices and
// the payment query's filters; transfers of incoming invoices.
#include "invoicing/accounting/kiegyenlites.h"

#include "framework/tervixquery.h"
#include "invoicing/data/tervixszamladata.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "tests/invoicing/accounting/fizetesfixture.h"
#include "tests/stock/keszletinvariansok.h"
#include "tests/support/bcdtext.h"

#include <memory>

namespace test_kiegyenlites {

namespace {

class Kiegyenlitesek : public fizetesteszt::FizetesSuite {
protected:
    // The head's settlement as stored, and the partner's debt.
    static QString Allapot(int Kod)
    {
        return Ertek(QStringLiteral("select concat_ws(' ', f.fizetett, f.dfizetett, coalesce(f.fizetettd::text, '-'),"
                                    " p.tartozas) from szamfo f join partner p on p.code = f.partner where f.kod = %1")
                         .arg(Kod));
    }
    // Settling once more from a fresh read changes nothing.
    static void Idempotens(int Kod)
    {
        const QString elotte = Allapot(Kod);
        TTervixKimenoSzamlaData sz;
        sz.Megnyitas(Kod);
        Kiegyenlites::Tranzakcioban(&sz, [&] { sz.SzummaKiegyenlites(); });
        EXPECT_EQ(Allapot(Kod), elotte) << "a second settlement changed the head";
    }
    static Kiegyenlites::TFizetes Fizetes(const char* Osszeg, int Nap, bool Banki = true, const char* Szam = "B-1")
    {
        return {EncodeDate(2021, 3, Nap), tvxtest::Bcd(Osszeg), QString::fromLatin1(Szam), Banki, {}};
    }
};

// HUF and EUR invoices of one partner through partial, full and
// over-payments, a correction and deletions: after every step the head
// holds the sums of its payments, the last payment's date, and the
// partner's debt is Σ (gross − paid) of its active invoices.
TEST_F(Kiegyenlitesek, PaymentsPostedCorrectedAndDeletedKeepTheSettlementAndTheDebt)
{
    const int huf = Kimeno();
    const int eur = Kimeno(5, "EUR", "390.5");
    EXPECT_EQ(Ertek("select tartozas from partner where code = 5"), "5383125")
        << Megsertesek();
    struct TLepes {
        const char* Mi;
        std::function<void(TTervixKimenoSzamlaData&, TTervixKimenoSzamlaData&)> Tesz;
        int Kod;
        const char* Allapot;
    };
    const std::vector<TLepes> lepesek = {
        {"partial HUF", [](auto& h, auto&) { Kiegyenlites::FizetesFelvitel(&h, Fizetes("5000", 10)); }, huf,
         "5000.00 5000.00 2021-03-10 5378125"},
        {"second HUF payment, cash, earlier date",
         [](auto& h, auto&) { Kiegyenlites::FizetesFelvitel(&h, Fizetes("8750", 5, false, "K-1")); }, huf,
         "13750.00 13750.00 2021-03-10 5369375"},
        {"EUR partial at the invoice's rate", [](auto&, auto& e) { Kiegyenlites::FizetesFelvitel(&e, Fizetes("10", 11)); },
         eur, "3905.00 10.00 2021-03-11 5365470"},
        {"EUR over-payment",
         [](auto&, auto& e) { Kiegyenlites::FizetesFelvitel(&e, Fizetes("13741", 12)); }, eur,
         "5369765.50 13751.00 2021-03-12 -391"},
        {"correction of the first HUF payment",
         [](auto& h, auto&) {
             TDataSet* f = h.dsFizetesek();
             ASSERT_TRUE(f->Locate(QStringLiteral("szam"), QStringLiteral("B-1")));
             f->Edit();
             f->FieldByName(QStringLiteral("dertek"))->SetAsBCD(tvxtest::Bcd("4000"));
             Kiegyenlites::FizetesMentes(&h);
         },
         huf, "12750.00 12750.00 2021-03-10 610"},
        {"deletion of the cash payment",
         [](auto& h, auto&) {
             TDataSet* f = h.dsFizetesek();
             ASSERT_TRUE(f->Locate(QStringLiteral("szam"), QStringLiteral("K-1")));
             Kiegyenlites::FizetesTorles(&h);
         },
         huf, "4000.00 4000.00 2021-03-10 9360"},
        {"deletion of the last HUF payment", [](auto& h, auto&) { Kiegyenlites::FizetesTorles(&h); }, huf,
         "0.00 0.00 - 13360"},
    };
    for (const TLepes& l : lepesek) {
        SCOPED_TRACE(l.Mi);
        TTervixKimenoSzamlaData h, e;
        h.Megnyitas(huf);
        e.Megnyitas(eur);
        h.dsFizetesek(true);
        e.dsFizetesek(true);
        l.Tesz(h, e);
        EXPECT_EQ(Allapot(l.Kod), QString::fromLatin1(l.Allapot));
        EXPECT_EQ(Megsertesek(), "");
        Idempotens(huf);
        Idempotens(eur);
        EXPECT_FALSE(Conn()->InTransaction());
    }
    // The HUF value of a payment is its currency value at the invoice's rate, to the cent.
    EXPECT_EQ(Ertek("select string_agg(dertek || '=' || ertek, ' ' order by id) from fizetes where kod = " +
                    QString::number(eur)),
              "10.00=3905.00 13741.00=5365860.50");
    EXPECT_EQ(Ertek("select string_agg(userkod::text, ',') from fizetes"), "7,7");
}

// A failure at any statement of recording or deleting a payment leaves
// every table as it was (no payment without its settlement, no settlement
// without the partner's debt); the dataset is read back after each.
TEST_F(Kiegyenlitesek, AFailureAtEveryStatementOfAPaymentLeavesEveryTable)
{
    const int kod = Kimeno();
    TTervixKimenoSzamlaData sz;
    sz.Megnyitas(kod);
    const int n = keszletinvariansok::HibaMindenUtasitasnal(Conn(), [&] {
        Kiegyenlites::FizetesFelvitel(&sz, Fizetes("13750", 10));
        return true;
    });
    EXPECT_GT(n, 3);
    EXPECT_EQ(Allapot(kod), "13750.00 13750.00 2021-03-10 0");
    EXPECT_EQ(Megsertesek(), "");
    const int t = keszletinvariansok::HibaMindenUtasitasnal(Conn(), [&] {
        EXPECT_EQ(sz.dsFizetesek()->RecordCount(), 1) << "the payments were not read back after a failure";
        Kiegyenlites::FizetesTorles(&sz);
        return true;
    });
    EXPECT_GT(t, 3);
    EXPECT_EQ(Allapot(kod), "0.00 0.00 - 13750");
    EXPECT_EQ(Megsertesek(), "");
}

// Family 1 locks a bank payment dated on or before the last accounting
// posting; a cash payment, a later date and other installations are free.
TEST_F(Kiegyenlitesek, ABankPaymentUpToTheLastPostingCannotBeCorrected)
{
    const int kod = Kimeno();
    struct TEset {
        int Nyomda;
        int Nap;
        bool Banki;
        bool Zarolt;
    };
    for (const TEset& e : {TEset{1, 15, true, true}, TEset{111, 14, true, true}, TEset{1111, 16, true, false},
                           TEset{1, 15, false, false}, TEset{375, 1, true, false}}) {
        SCOPED_TRACE(testing::Message() << e.Nyomda << " day " << e.Nap << " bank " << e.Banki);
        tvxtest::TInstallationScope ny{e.Nyomda};
        SzData::Felejt();
        SzData::Rekord().UtolsoFeladas = EncodeDate(2021, 3, 15);
        Db().Exec("delete from fizetes");
        TTervixKimenoSzamlaData sz;
        sz.Megnyitas(kod);
        Kiegyenlites::FizetesFelvitel(&sz, Fizetes("100", e.Nap, e.Banki));
        EXPECT_EQ(Kiegyenlites::FizetesFeladva(sz.dsFizetesek()), e.Zarolt);
    }
}

// The picker lists what is still owed in the active company: not a settled
// or overpaid invoice, nor a cancelled or cancelling one, nor another
// company's; by customer name.
TEST_F(Kiegyenlitesek, TheUnsettledInvoicesLeaveOutSettledOverpaidAndCancelledOnes)
{
    const int nyitott = Kimeno(5, "HUF", "1", 2, QStringLiteral("Zeta Kft."));
    const int reszben = Kimeno(6, "HUF", "1", 2, QStringLiteral("Alfa Bt."));
    const int fizetve = Kimeno();
    const int tulfizetve = Kimeno();
    const int sztornozott = Kimeno();
    for (auto [kod, osszeg] : {std::pair{reszben, "100"}, std::pair{fizetve, "13750"}, std::pair{tulfizetve, "14000"}}) {
        TTervixKimenoSzamlaData sz;
        sz.Megnyitas(kod);
        Kiegyenlites::FizetesFelvitel(&sz, Fizetes(osszeg, 10));
    }
    Db().Exec(QStringLiteral("update szamfo set stornozott = true where kod = %1").arg(sztornozott));
    Db().Exec(QStringLiteral("insert into szamfo (szamlaszam, cegkod, nev, dnetto, dafa, dfizetett, storno, stornozott)"
                             " values ('M/1', 2, 'Másik cég', 100, 27, 0, false, false)"));
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, Kiegyenlites::KiegyenlitetlenSQL()));
    q->ParamByName(QStringLiteral("aktivceg"))->SetAsInteger(1);
    q->Open();
    QStringList sorok;
    for (; !q->Eof(); q->Next())
        sorok << QStringLiteral("%1 %2 %3 %4")
                     .arg(q->FieldByName(QStringLiteral("kod"))->AsInteger())
                     .arg(q->FieldByName(QStringLiteral("nev"))->AsString())
                     .arg(q->FieldByName(QStringLiteral("total"))->AsFloat())
                     .arg(q->FieldByName(QStringLiteral("tart"))->AsFloat());
    EXPECT_EQ(sorok.join(QStringLiteral(", ")),
              QStringLiteral("%1 Alfa Bt. 13750 13650, %2 Zeta Kft. 13750 13750").arg(reszben).arg(nyitott));
}

// The payment query: each filter switched on adds its condition with its
// value bound (a voucher number with a quote and a % is taken literally);
// "Nem" lists cash payments only, no bank filter lists both; the incoming
// mode reads the transfers by their bank date and voucher.
TEST_F(Kiegyenlitesek, ThePaymentQueryFiltersByBoundValues)
{
    const int huf = Kimeno();
    const int masik = Kimeno(6);
    TTervixKimenoSzamlaData sz;
    sz.Megnyitas(huf);
    Kiegyenlites::FizetesFelvitel(&sz, Fizetes("100", 10, true, "O'Brien 100%"));
    Kiegyenlites::FizetesFelvitel(&sz, Fizetes("200", 11, false, "K-1"));
    sz.Megnyitas(masik);
    Kiegyenlites::FizetesFelvitel(&sz, Fizetes("300", 12, true, "B-3"));
    Kiegyenlites::FizetesFelvitel(&sz, Fizetes("400", 20, true, "B-4"));
    const int be = Bejovo();
    Db().Exec(QStringLiteral("insert into bfizetes (kod, dertek, ertek, datum, bankdatum, bankszam, banki) values"
                             " (%1, 70, 70, '2021-03-01', '2021-03-12', 'BK-1', true)")
                  .arg(be));
    auto lista = [](const Kiegyenlites::TLekerdezesSzuro& s) {
        std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, QString()));
        Kiegyenlites::LekerdezesBeallitas(q.get(), s, 1);
        q->Open();
        QStringList r;
        for (; !q->Eof(); q->Next())
            r << QString::number(q->FieldByName(QStringLiteral("dertek"))->AsFloat()) + QLatin1Char('/') +
                     q->FieldByName(QStringLiteral("fizet_usernev"))->AsString();
        return r.join(QLatin1Char(' '));
    };
    Kiegyenlites::TLekerdezesSzuro s;
    s.Tol = EncodeDate(2021, 3, 10);
    s.Ig = EncodeDate(2021, 3, 12) + 0.75;
    EXPECT_EQ(lista(s), "100/Teszt Elek 200/Teszt Elek 300/Teszt Elek");
    s.BankiSzures = true;
    s.Banki = false;
    EXPECT_EQ(lista(s), "200/Teszt Elek");
    s.Banki = true;
    EXPECT_EQ(lista(s), "100/Teszt Elek 300/Teszt Elek");
    s.SzamSzures = true;
    s.Szam = QStringLiteral("O'Brien 100%");
    EXPECT_EQ(lista(s), "100/Teszt Elek");
    s.Szam = QStringLiteral("%");
    EXPECT_EQ(lista(s), "");
    s = {};
    s.Tol = EncodeDate(2021, 3, 1);
    s.Ig = EncodeDate(2021, 3, 31);
    s.PartnerSzures = true;
    s.Partner = 6;
    EXPECT_EQ(lista(s), "300/Teszt Elek 400/Teszt Elek");
    s.DevSzures = true;
    s.Dev = QStringLiteral("EUR");
    EXPECT_EQ(lista(s), "");
    Kiegyenlites::TLekerdezesSzuro b;
    b.Bejovo = true;
    b.Tol = EncodeDate(2021, 3, 12);
    b.Ig = EncodeDate(2021, 3, 12);
    b.SzamSzures = true;
    b.Szam = QStringLiteral("BK-1");
    EXPECT_EQ(lista(b), "70/");
}

// A transfer of an incoming invoice resettles it in the same transaction:
// paid in full it moves to "Átutalva" (40); deleted, the paid sums go back.
TEST_F(Kiegyenlitesek, ATransferResettlesTheIncomingInvoice)
{
    const int kod = Bejovo("K302", "EUR", "400");
    TTervixBejovoSzamlaData sz;
    sz.Megnyitas(kod);
    TDataSet* f = sz.dsFizetesek();
    f->Append();
    f->FieldByName(QStringLiteral("dertek"))->SetAsBCD(tvxtest::Bcd("1270"));
    f->FieldByName(QStringLiteral("bankdatum"))->SetAsDateTime(EncodeDate(2021, 3, 20));
    Kiegyenlites::FizetesMentes(&sz);
    EXPECT_EQ(Ertek(QStringLiteral("select concat_ws(' ', fizetett, dfizetett, fizetettd, allapot) from bszamfo where"
                                   " kod = %1")
                        .arg(kod)),
              "508000.00 1270.00 2021-03-20 40");
    Kiegyenlites::FizetesTorles(&sz);
    EXPECT_EQ(Ertek(QStringLiteral("select concat_ws(' ', fizetett, dfizetett, coalesce(fizetettd::text, '-')) from"
                                   " bszamfo where kod = %1")
                        .arg(kod)),
              "0.00 0.00 -");
}

}  // namespace

}  // namespace test_kiegyenlites
