// Partners, job bags and categories against a NAV stand-in that keeps what
// it was sent: the warnings and the address split of a partner, the
// balances, and a job bag with its partner, main job bag and category, sent
// once even when main job bags point back to each other.
#include "interfaces/navision/navablak.h"
#include "interfaces/navision/navkozos.h"
#include "interfaces/navision/navpartnerek.h"
#include "tests/interfaces/navision/navtestserver.h"

#include "framework/tervixcommontools.h"
#include "hooks/interfaceshooks.h"
#include "platform/core/utf8.h"

#include <QMap>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace test_navpartnerek {

namespace {

// Returns the text of the first ns1 element called Name, exactly as it stands in the body, without
// XML unescaping. An empty element gives a null string, and a missing one gives the marker
// <absent>, so a test can tell "sent empty" from "not sent". The dot does not match a line feed,
// so a value holding one would also read as absent.
QString Elem(const QByteArray& Body, const QString& Name)
{
    // The pattern below needs a closing tag, so the self-closed form has to be recognised first;
    // otherwise a field sent empty would be reported as absent.
    if (Body.contains("<ns1:" + Name.toUtf8() + "/>"))
        return QString();
    const QRegularExpression re(QStringLiteral("<ns1:%1>(.*?)</ns1:%1>").arg(Name));
    const QRegularExpressionMatch m = re.match(QString::fromUtf8(Body));
    return m.hasMatch() ? m.captured(1) : QStringLiteral("<absent>");
}

// A NAV that remembers its customers, jobs and categories by their keys.
class NavPartnerSuite : public navtest::NavSuite {
protected:
    void SetUp() override
    {
        navtest::NavSuite::SetUp();
        // Emptied before every test, so the fixed partner codes and job bag numbers can be
        // inserted again without colliding with rows of an earlier test.
        Db().Truncate({QStringLiteral("partner"), QStringLiteral("taska"), QStringLiteral("taskateg")});
        // Only these two users are replaced; the other rows of felhasznalo stay as they are.
        Db().Exec(QStringLiteral("delete from felhasznalo where kod in (950, 951); insert into felhasznalo (kod, nev) "
                                 "values (950, 'Teszt Elek'), (951, 'Kereskedő Kati')"));
        // Answers by operation: ReadMultiple looks up by the criteria, Read by the job number, and
        // whatever else arrives is taken as a write that stores a record. A record sent once is
        // therefore found by the next lookup, which is what turns a second sending from Create
        // into Update.
        FAnswer = [this](const navtest::TNavKeres& k) -> QByteArray {
            const QString criteria = Elem(k.Body, QStringLiteral("Criteria"));
            if (k.Operation == QLatin1String("ReadMultiple")) {
                // value() gives an empty array for an unknown key, so a search without a hit still
                // comes back as a well-formed but empty ReadMultiple_Result.
                const QByteArray r = k.Page == QLatin1String("WS_Customer") ? FVevok.value(criteria)
                                     : k.Page == QLatin1String("WS_ProductCategories") ? FKategoriak.value(criteria)
                                                                                       : QByteArray();
                return "<ReadMultiple_Result>" + r + "</ReadMultiple_Result>";
            }
            // Read is served from the jobs alone, whatever the page; an unknown number gives an
            // empty answer.
            if (k.Operation == QLatin1String("Read"))
                return FMunkak.value(Elem(k.Body, QStringLiteral("No")));
            // Each page has its own identifying field: Tervix_ID for customers, No for jobs, and
            // Code for everything else.
            const QString key = k.Page == QLatin1String("WS_Customer") ? Elem(k.Body, QStringLiteral("Tervix_ID"))
                                : k.Page == QLatin1String("WS_Job") ? Elem(k.Body, QStringLiteral("No"))
                                                                    : Elem(k.Body, QStringLiteral("Code"));
            // The answer to a write carries just the key, derived from the identifier: customer 11
            // gets K-11.
            const QByteArray rec = "<" + k.Page.toUtf8() + "><Key>K-" + key.toUtf8() + "</Key></" + k.Page.toUtf8() + ">";
            // The stored customer is richer than the answer: it also holds an Address_2 and
            // balances that the sender never supplied. A later Update can then show which of NAV's
            // own values are kept.
            if (k.Page == QLatin1String("WS_Customer"))
                FVevok[key] = "<WS_Customer><Key>K-" + key.toUtf8() + "</Key><Tervix_ID>" + key.toUtf8()
                              + "</Tervix_ID><Address_2>régi második sor</Address_2><Credit_Limit_LCY>500000</Credit_Limit_LCY>"
                                "<Balance_LCY>-1250.5</Balance_LCY></WS_Customer>";
            else if (k.Page == QLatin1String("WS_Job"))
                FMunkak[key] = "<WS_Job><Key>K-" + key.toUtf8() + "</Key><No>" + key.toUtf8() + "</No></WS_Job>";
            else
                FKategoriak[key] = rec;
            return rec;
        };
    }

    // Picks the recorded requests of one page and operation, keeping the order of Keresek(); the
    // test of the main job bags relies on that order. Clear FKeresek first to see only what
    // follows.
    QList<navtest::TNavKeres> Kuldesek(const QString& Page, const QString& Operation)
    {
        QList<navtest::TNavKeres> l;
        for (const navtest::TNavKeres& k : Keresek())
            if (k.Page == Page && k.Operation == Operation)
                l << k;
        return l;
    }

    // Answer bodies by the key they are looked up with. The fixture object is new for each test,
    // so they start empty, and a test may fill them beforehand to play a customer NAV already
    // knows.
    QMap<QString, QByteArray> FVevok, FMunkak, FKategoriak;
};

using NavPartnerFeladas = NavPartnerSuite;

TEST_F(NavPartnerFeladas, WarningsInOrderAndTheStreetSplitOverAddressAndAddress2)
{
    // A different letter for each block of 50 shows exactly where the street is cut: 75 characters
    // must give 50 a's and 25 b's.
    const QString hosszu75 = QString(50, QLatin1Char('a')) + QString(25, QLatin1Char('b'));
    // 120 characters exceed both address fields together, so the last 20, the c's, are expected in
    // neither.
    const QString hosszu120 = QString(50, QLatin1Char('a')) + QString(50, QLatin1Char('b')) + QString(20, QLatin1Char('c'));
    // Partner 11 is complete with a short street, 12 and 13 have the long streets, and 14 lacks
    // name, zip, payment mode and e-mail but has the rest.
    Db().Exec(QStringLiteral("insert into partner (code, company, street, zip, city, adoszam, fizmod, email) values "
                             "(11, 'Rövid Kft.', 'Fő utca 1.', '1011', 'Budapest', '12345678-2-41', 2, 'a@b.hu'), "
                             "(12, 'Hosszú Kft.', '%1', '1011', 'Budapest', '1', 2, 'a@b.hu'), "
                             "(13, 'Nagyon Hosszú Kft.', '%2', '1011', 'Budapest', '1', 2, 'a@b.hu'), "
                             "(14, null, 'Utca', null, 'Pécs', '1', null, null)")
                  .arg(hosszu75, hosszu120));
    // Each warning begins with a carriage return and two spaces, and the order is fixed: name,
    // zip, payment mode, e-mail. The filled street, city and tax number of partner 14 add nothing.
    EXPECT_EQ(NavPartnerek::PartnerFigyelmeztetesek(14),
              L("\r  Név nincs kitöltve\r  Irsz nincs kitöltve\r  Fizetési mód nincs kitöltve\r  Email cím nincs kitöltve"));
    EXPECT_EQ(NavPartnerek::PartnerFigyelmeztetesek(11), QString());
    // Partner, Address sent, Address_2 sent (or absent).
    const struct {
        int Kod;
        QString Address, Address2;
    } cases[] = {{12, QString(50, QLatin1Char('a')), QString(25, QLatin1Char('b'))},
                 {13, QString(50, QLatin1Char('a')), QString(50, QLatin1Char('b'))},
                 {11, L("Fő utca 1."), QStringLiteral("<absent>")}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Kod);
        // Cleared in each round, so that the count of one Create below belongs to this partner
        // alone.
        FServer.ClearRequests();
        FKeresek.clear();
        ASSERT_TRUE(NavPartnerek::ifTervixNav_GetPartnerSync(c.Kod, nullptr, true)) << NavKozos::UtolsoHiba().toStdString();
        const QList<navtest::TNavKeres> sent = Kuldesek(QStringLiteral("WS_Customer"), QStringLiteral("Create"));
        ASSERT_EQ(sent.size(), 1);
        EXPECT_EQ(Elem(sent[0].Body, QStringLiteral("Address")), c.Address);
        EXPECT_EQ(Elem(sent[0].Body, QStringLiteral("Address_2")), c.Address2);
        EXPECT_EQ(Elem(sent[0].Body, QStringLiteral("Tervix_ID")), QString::number(c.Kod));
        // A new customer has no key yet; NAV assigns it in its answer.
        EXPECT_EQ(Elem(sent[0].Body, QStringLiteral("Key")), QStringLiteral("<absent>"));
    }
    // Sent again: an Update of what NAV holds; a short street keeps NAV's Address_2.
    FKeresek.clear();
    ASSERT_TRUE(NavPartnerek::ifTervixNav_GetPartnerSync(11, nullptr, false));
    const QList<navtest::TNavKeres> upd = Kuldesek(QStringLiteral("WS_Customer"), QStringLiteral("Update"));
    ASSERT_EQ(upd.size(), 1);
    // The key comes from the record stored by the Create in the loop above, so this part depends
    // on partner 11 having been sent there.
    EXPECT_EQ(Elem(upd[0].Body, QStringLiteral("Key")), QStringLiteral("K-11"));
    EXPECT_EQ(Elem(upd[0].Body, QStringLiteral("Address_2")), L("régi második sor"));
    EXPECT_EQ(Elem(upd[0].Body, QStringLiteral("Name")), L("Rövid Kft."));
    // Every successful sending adds a row of its own: one for the Create, one for the Update. The
    // two rows are equal, so the query needs no ordering.
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select tervix_tabla, tervix_kod, if_key from navision_feladas where tervix_kod = 11")),
              (QStringList{QStringLiteral("partner|11|K-11"), QStringLiteral("partner|11|K-11")}));
    // A missing partner fails at once, without traffic.
    FServer.ClearRequests();
    // No partner 99 was inserted, so the failure has to come from the local data, before NAV is
    // asked anything.
    EXPECT_FALSE(NavPartnerek::ifTervixNav_GetPartnerSync(99, nullptr, false));
    EXPECT_EQ(FServer.RequestCount(), 0);
    // The warnings of partner 14 as one entry, when the window is shown.
    ASSERT_TRUE(NavPartnerek::ifTervixNav_GetPartnerSync(14, nullptr, false));
    const QString log = Naplo();
    const qsizetype at = log.indexOf(L(" * Navision Partner feladási figyelmeztetés! * "));
    ASSERT_GE(at, 0);
    EXPECT_LT(log.indexOf(L("  Név nincs kitöltve"), at), log.indexOf(L("  Email cím nincs kitöltve"), at));
}

TEST_F(NavPartnerFeladas, BalancesOfAKnownCustomerAndZerosForAnUnknownOneThroughTheHook)
{
    // The table partner is empty here; the balances are looked up in NAV by the code alone.
    FVevok[QStringLiteral("21")] = "<WS_Customer><Key>K</Key><Credit_Limit_LCY>500000</Credit_Limit_LCY>"
                                   "<Balance_LCY>-1250.5</Balance_LCY><Outstanding_Orders_LCY>99.25</Outstanding_Orders_LCY></WS_Customer>";
    // Has to run before the hooks are called below.
    NavisionInit::Initialization();
    // Starting from -1 shows that the values were really written.
    double h = -1, e = -1, n = -1;
    ASSERT_TRUE(InterfacesHooks.NavisionEgyenlegProc(21, h, e, n));
    EXPECT_DOUBLE_EQ(h, 500000);
    EXPECT_DOUBLE_EQ(e, -1250.5);
    EXPECT_DOUBLE_EQ(n, 99.25);
    // An unknown customer counts as success with zeros. The variables still hold the figures of
    // customer 21, so values left untouched would add up to 498848.75 instead of 0.
    ASSERT_TRUE(InterfacesHooks.NavisionEgyenlegProc(22, h, e, n));
    EXPECT_DOUBLE_EQ(h + e + n, 0);
    EXPECT_EQ(NavAblak::Aktualis(), nullptr);
}

// An answer cut off in the middle: logged as an XML error with its raw text,
// no last answer kept, nothing recorded as sent.
TEST_F(NavPartnerFeladas, AnAnswerThatIsNotWellFormedKeepsNoAnswerAndRecordsNothing)
{
    Db().Exec(QStringLiteral("insert into partner (code, company, street, zip, city, adoszam, fizmod, email) values "
                             "(15, 'Vágott Kft.', 'Fő utca 1.', '1011', 'Budapest', '12345678-2-41', 2, 'a@b.hu')"));
    // Copied before FAnswer is replaced: the new handler captures this copy, since calling FAnswer
    // itself would recurse without end.
    const auto eredeti = FAnswer;
    FAnswer = [eredeti](const navtest::TNavKeres& k) -> QByteArray {
        // Only the Create is spoilt. The lookup before it still gets the normal empty result, so
        // the sending does get as far as creating the customer.
        if (k.Operation == QLatin1String("Create"))
            return "RAW:" + navtest::NavEnvelope("<Create_Result><WS_Customer><Key>K-15</Key>").left(70);
        return eredeti(k);
    };
    navtest::TRendbenNyomo rendben;
    EXPECT_FALSE(NavPartnerek::ifTervixNav_GetPartnerSync(15, nullptr, false));
    EXPECT_EQ(rendben.Darab(), 1);
    const QString log = Naplo();
    const qsizetype at = log.indexOf(L("XML formátum hiba: "));
    ASSERT_GE(at, 0) << log.toStdString();
    // Searched from the error message onwards, so the raw text must follow it in the log.
    EXPECT_GT(log.indexOf(L("<Soap:Envelope"), at), at);
    EXPECT_EQ(NavKozos::UtolsoValasz(), nullptr);
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select count(*) from navision_feladas where tervix_kod = 15")), L("0"));
}

// A decimal that does not convert is refused, naming its field, instead of
// reading as 0; an absent one reads 0.
TEST_F(NavPartnerFeladas, BalanceThatDoesNotConvertFailsNamingTheField)
{
    // Three customers: 21 has a decimal comma, 23 a space between the digits, and 24 lacks the
    // credit limit and the outstanding orders.
    FVevok[QStringLiteral("21")] = "<WS_Customer><Key>K</Key><Credit_Limit_LCY>12,5</Credit_Limit_LCY>"
                                   "<Balance_LCY>3</Balance_LCY></WS_Customer>";
    FVevok[QStringLiteral("23")] = "<WS_Customer><Key>K</Key><Credit_Limit_LCY>100</Credit_Limit_LCY>"
                                   "<Balance_LCY>1 234.50</Balance_LCY></WS_Customer>";
    FVevok[QStringLiteral("24")] = "<WS_Customer><Key>K</Key><Balance_LCY>7.5</Balance_LCY></WS_Customer>";
    double h = -1, e = -1, n = -1;
    EXPECT_FALSE(NavPartnerek::ifTervixNav_GetPartnerBalances(21, h, e, n));
    EXPECT_EQ(NavKozos::UtolsoHiba(), L("A(z) Credit_Limit_LCY mező értéke nem szám: \"12,5\""));
    // A failure resets all three outputs, so no figure is left half read.
    EXPECT_DOUBLE_EQ(h + e + n, 0);
    EXPECT_FALSE(NavPartnerek::ifTervixNav_GetPartnerBalances(23, h, e, n));
    EXPECT_EQ(NavKozos::UtolsoHiba(), L("A(z) Balance_LCY mező értéke nem szám: \"1 234.50\""));
    // The credit limit of 23, 100, would convert by itself, yet it is not handed out when another
    // field fails.
    EXPECT_DOUBLE_EQ(h, 0);
    ASSERT_TRUE(NavPartnerek::ifTervixNav_GetPartnerBalances(24, h, e, n));
    EXPECT_DOUBLE_EQ(h, 0);
    EXPECT_DOUBLE_EQ(e, 7.5);
    EXPECT_DOUBLE_EQ(n, 0);
}

using NavTaskaFeladas = NavPartnerSuite;

TEST_F(NavTaskaFeladas, CurrencySectorAndCategoryAsNavTakesThem)
{
    // With two names the valid sector indexes are 0 and 1; the cases below use 1, and -1 and 7 as
    // values outside the list.
    TervixCommonTools::Nyomda.CegNevekLista = {L("Első Nyomda Kft."), L("Második Nyomda Zrt.")};
    Db().Exec(QStringLiteral("insert into partner (code, company) values (31, 'Vevő'); "
                             "insert into taskateg (kod, nev, cikkszam) values (5, 'Könyv', 'KONYV')"));
    // Job bag, currency, sector index, category, currency sent, sector sent, categories sent.
    const struct {
        const char* Taska;
        const char* Dev;
        int Ceg;
        const char* Kateg;
        // Both "huf" and "Ft" are expected to go out as an empty currency, while EUR is sent
        // unchanged.
        const char* DevSent;
        QString CegSent;
        int Kategoriak;
    } cases[] = {{"T-1", "huf", 1, "5", "", L("Második Nyomda Zrt."), 1},
                 {"T-2", "Ft", -1, "null", "", QString(), 0},
                 {"T-3", "EUR", 7, "null", "EUR", QString(), 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Taska);
        // The sector and category are put in without quotes, so the text null becomes an SQL null.
        // The title contains a vertical tab, written as an escape for the database to resolve.
        Db().Exec(QStringLiteral("insert into taska (taskaszam, partner, cim, dev, ceg, kateg, userkod, kereskedo, memo, "
                                 "anyagle, szamlazni, ear) values ('%1', 31, E'Cím\\x0bsor', '%2', %3, %4, 950, 951, "
                                 "'megjegyzés', '2026-03-04 10:00', 10, 2.5)")
                      .arg(QString::fromLatin1(c.Taska), QString::fromLatin1(c.Dev))
                      .arg(c.Ceg)
                      .arg(QString::fromLatin1(c.Kateg)));
        FKeresek.clear();
        ASSERT_TRUE(NavPartnerek::ifTervixNav_SendJob(QString::fromLatin1(c.Taska), nullptr, false, true))
            << NavKozos::UtolsoHiba().toStdString();
        const QList<navtest::TNavKeres> jobs = Kuldesek(QStringLiteral("WS_Job"), QStringLiteral("Create"));
        ASSERT_EQ(jobs.size(), 1);
        const QByteArray& b = jobs[0].Body;
        EXPECT_EQ(Elem(b, QStringLiteral("Invoice_Currency_Code")), QString::fromLatin1(c.DevSent));
        // A sector outside the list is sent as an empty element; had it been left out, Elem would
        // return <absent> and the comparison would fail.
        EXPECT_EQ(Elem(b, QStringLiteral("Sector_Code")), c.CegSent);
        // The vertical tab of the stored title goes out as a carriage return.
        EXPECT_EQ(Elem(b, QStringLiteral("Description")), L("Cím\rsor"));
        EXPECT_EQ(Elem(b, QStringLiteral("Starting_Date")), QStringLiteral("2026-03-04"));
        // Quantity times unit price: 10 * 2.5 = 25.
        EXPECT_EQ(Elem(b, QStringLiteral("Amount_Of_Order")), QStringLiteral("25"));
        EXPECT_EQ(Elem(b, QStringLiteral("Responsible_Person_2_Name")), L("Kereskedő Kati"));
        // A job bag without a main one names itself as its main job.
        EXPECT_EQ(Elem(b, QStringLiteral("Main_Job_No")), QString::fromLatin1(c.Taska));
        EXPECT_EQ(Elem(b, QStringLiteral("Bill_to_Customer_No")), QStringLiteral("<absent>"));
        // Create and Update are added up, so the check is on how often the category is sent, not
        // on whether NAV already had it.
        EXPECT_EQ(Kuldesek(QStringLiteral("WS_ProductCategories"), QStringLiteral("Create")).size()
                      + Kuldesek(QStringLiteral("WS_ProductCategories"), QStringLiteral("Update")).size(),
                  c.Kategoriak);
    }
}

TEST_F(NavTaskaFeladas, MainJobBagsPointingBackAreSentOnceAndAFailingPartnerStopsTheJob)
{
    // A-1, B-1 and C-1 form a ring through utannyomas, and D-1 refers to partner 77, which does
    // not exist.
    Db().Exec(QStringLiteral("insert into partner (code, company) values (31, 'Vevő'); "
                             "insert into taska (taskaszam, partner, utan, utannyomas) values "
                             "('A-1', 31, 4, 'B-1'), ('B-1', 31, 4, 'C-1'), ('C-1', 31, 4, 'A-1'), ('D-1', 77, 0, null)"));
    NavisionInit::Initialization();
    InterfacesHooks.NavisionTaskaFeladasProc(QStringLiteral("A-1"));
    QStringList sent;
    for (const navtest::TNavKeres& k : Kuldesek(QStringLiteral("WS_Job"), QStringLiteral("Create")))
        sent << Elem(k.Body, QStringLiteral("No")) + QLatin1Char('>') + Elem(k.Body, QStringLiteral("Main_Job_No"));
    // The main job bag goes first: A-1 leads to B-1, that to C-1, and C-1 back to A-1, which is
    // already under way and is not started again. So C-1 is sent first, naming A-1 before NAV has
    // it, then B-1, then A-1.
    EXPECT_EQ(sent, (QStringList{QStringLiteral("C-1>A-1"), QStringLiteral("B-1>C-1"), QStringLiteral("A-1>B-1")}));
    EXPECT_EQ(NavAblak::Aktualis(), nullptr);
    // Again: each found in NAV and updated, once.
    FKeresek.clear();
    // Starting elsewhere in the ring still reaches all three job bags, each a single time.
    ASSERT_TRUE(NavPartnerek::ifTervixNav_SendJob(QStringLiteral("B-1"), nullptr, false, true));
    EXPECT_EQ(Kuldesek(QStringLiteral("WS_Job"), QStringLiteral("Update")).size(), 3);
    EXPECT_EQ(Kuldesek(QStringLiteral("WS_Job"), QStringLiteral("Create")).size(), 0);
    // A job bag whose partner is missing is not sent.
    FKeresek.clear();
    EXPECT_FALSE(NavPartnerek::ifTervixNav_SendJob(QStringLiteral("D-1"), nullptr, false, true));
    EXPECT_EQ(NavKozos::UtolsoHiba(), L("Sikertelen partner feladás miatt a táskaadatok NEM KERÜLTEK ÁTADÁSRA!"));
    EXPECT_TRUE(Kuldesek(QStringLiteral("WS_Job"), QStringLiteral("Create")).isEmpty());
    // A number made of spaces counts as not filled in.
    EXPECT_FALSE(NavPartnerek::ifTervixNav_SendJob(QStringLiteral("  "), nullptr, false, true));
    EXPECT_EQ(NavKozos::UtolsoHiba(), L("Táskaszám nincs kitöltve!"));
    // Three Creates and three Updates give 6; the refused D-1 and the blank number leave no row.
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select count(*) from navision_feladas where tervix_tabla = 'taska'")),
              QStringLiteral("6"));
}

}  // namespace

}  // namespace test_navpartnerek
