// The central bank's rate query against a loopback HTTPS stand-in of the
// exchange-rate service that checks each envelope (SOAP action, namespaces,
// the interval's dates) and answers from fixtures.
#include "framework/tervixnaplo.h"
#include "invoicing/registers/mnb_arfolyam_funkciok.h"
#include "invoicing/registers/mnb_https_arfolyamok.h"
#include "platform/core/datetime.h"
#include "platform/core/exceptions.h"
#include "platform/core/sysutils.h"
#include "platform/gui/dialogs.h"
#include "platform/net/soaptransport.h"
#include "tests/support/hostileanswers.h"
#include "tests/support/httpsserver.h"

#include <QDir>
#include <QLocale>
#include <QMutex>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <pugixml.hpp>

namespace test_mnbarfolyam {

namespace {

using namespace mnb_arfolyam_funkciok;

// Builds one quotation day with a single rate. The value is passed on as text, so a test decides
// its exact digits. The "a" prefix is not declared here: the fragment is valid only inside the
// envelope that Answer() builds.
QByteArray Day(const char* date, const char* currency, int unit, const char* value)
{
    return QByteArray("<a:Day><a:Date>") + date + "T00:00:00</a:Date><a:Rates><a:Rate><a:Currency>" + currency
           + "</a:Currency><a:Unit>" + QByteArray::number(unit) + "</a:Unit><a:Value>" + value
           + "</a:Value></a:Rate></a:Rates></a:Day>";
}

// Wraps any number of days, in the order given, which matters when two days are equally near.
// Empty input gives an empty list of days in an otherwise valid answer.
QByteArray Answer(const QByteArray& days)
{
    return "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>"
           "<GetExchangeRatesResponse xmlns=\"http://www.mnb.hu/webservices/\">"
           "<GetExchangeRatesResult xmlns:a=\"http://schemas.datacontract.org/2004/07/MNB.WebServices2016.Data\" "
           "xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\"><a:Days>"
           + days + "</a:Days></GetExchangeRatesResult></GetExchangeRatesResponse></s:Body></s:Envelope>";
}

// What one request carried, read the way the service reads it.
struct TSeen {
    // A field stays empty when its element or attribute is absent, because pugixml gives empty
    // text for missing nodes. A missing part of the request thus shows up as a failed comparison
    // and not as a crash.
    QByteArray Action, OpNamespace, Start, End, StartOffset, Currency, StartNs, CurrencyNs;
};

class MNBArfolyam : public ::testing::Test {
protected:
    void SetUp() override
    {
        TervixNaplo::NaploBeallitasok().NaploUtvonal = FLog.path();
        mnb_https_arfolyamok::Beallitas().Url = FServer.Url(QStringLiteral("/arfolyamok.svc"));
        mnb_https_arfolyamok::Beallitas().CaFile = tvxtest::TTestCa::Default().CaFile();
        // Short enough for the slow answer, delayed by 4000 ms, to run into the timeout.
        mnb_https_arfolyamok::Beallitas().ReadTimeoutMs = 1500;
        FServer.Handle("POST", "/arfolyamok.svc", [this](const tvxtest::THttpsRequest& r) {
            // pugixml does not resolve namespaces, so the lookups below match prefixes literally.
            // The request must use "s", "d" and "a" as written here; other prefixes for the same
            // namespaces would leave the fields empty. The namespace addresses are therefore
            // recorded separately, from the xmlns attributes.
            pugi::xml_document doc;
            doc.load_buffer(r.Body.constData(), size_t(r.Body.size()));
            const pugi::xml_node op = doc.first_element_by_path("s:Envelope/s:Body").first_child();
            TSeen s;
            s.Action = r.Header("SOAPAction");
            s.OpNamespace = op.attribute("xmlns").value();
            s.Start = op.child("startDate").child("d:DateTime").text().get();
            s.StartOffset = op.child("startDate").child("d:OffsetMinutes").text().get();
            s.StartNs = op.child("startDate").attribute("xmlns:d").value();
            s.End = op.child("endDate").child("d:DateTime").text().get();
            s.Currency = op.child("currencies").child("a:string").text().get();
            s.CurrencyNs = op.child("currencies").attribute("xmlns:a").value();
            // The handler runs on the server's thread while the test reads the list from its own,
            // so both take this mutex around FSeen.
            QMutexLocker lock(&FMutex);
            FSeen.append(s);
            return FReply;
        });
    }

    // Sets the answer for the requests that follow, so it has to come before the query. It
    // replaces the whole reply, including any earlier delay.
    void Reply(const QByteArray& days, int delayMs = 0)
    {
        FReply = tvxtest::THttpsReply::Text(200, Answer(days), "text/xml; charset=utf-8");
        FReply.DelayMs = delayMs;
    }

    // Gives a copy of the latest request only, or an empty record if none has arrived. A test that
    // loops over cases has to read it after each query.
    TSeen Seen()
    {
        QMutexLocker lock(&FMutex);
        return FSeen.isEmpty() ? TSeen() : FSeen.last();
    }

    QTemporaryDir FLog;
    tvxtest::THttpsServer FServer;
    tvxtest::THttpsReply FReply;
    QMutex FMutex;
    QList<TSeen> FSeen;
};

TEST_F(MNBArfolyam, PicksTheNearestQuotationDayAndSendsTheInterval)
{
    struct TCase {
        const char* Name;
        TDateTime Teljesites, Szerver;
        QByteArray Days;
        double Rate;
        TDateTime Jegyzes;
        const char *Start, *End;
    };
    // The interval runs from the earlier of the fulfilment date and the server's day to the end of
    // the later one; the server's time of day is dropped. In the first case the offered days lie
    // 3, 2 and 1 days from the 13th, so the 14th wins with 390.12. In the tie the 14th and the
    // 12th are both one day away, and the 12th wins because it is listed second, although it lies
    // before the start of the interval.
    const TCase cases[] = {
        // Sunday in the past: the Monday after it.
        {"weekend", EncodeDate(2026, 12, 13), EncodeDateTime(2026, 12, 16, 10, 0, 0, 0),
         Day("2026-12-16", "EUR", 1, "391.50") + Day("2026-12-15", "EUR", 1, "390.80") + Day("2026-12-14", "EUR", 1, "390.12"),
         390.12, EncodeDate(2026, 12, 14), "2026-12-13T00:00:00", "2026-12-16T23:59:59.999"},
        // A fulfilment date after the server's day: the interval starts today, the latest day wins.
        {"future", EncodeDate(2026, 12, 22), EncodeDateTime(2026, 12, 16, 8, 30, 0, 0),
         Day("2026-12-16", "EUR", 1, "391.50"), 391.5, EncodeDate(2026, 12, 16), "2026-12-16T00:00:00",
         "2026-12-22T23:59:59.999"},
        // Two days equally near: the later one in answer order.
        {"tie", EncodeDate(2026, 12, 13), EncodeDateTime(2026, 12, 14, 12, 0, 0, 0),
         Day("2026-12-14", "EUR", 1, "390.12") + Day("2026-12-12", "EUR", 1, "389.00"), 389.0,
         EncodeDate(2026, 12, 12), "2026-12-13T00:00:00", "2026-12-14T23:59:59.999"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Reply(c.Days);
        // Neither start value is a possible result, so an output the call left untouched would be
        // noticed.
        double rate = -1;
        TDateTime jegyzes = -1;
        QString log;
        ASSERT_TRUE(MNBArfolyamLekeres(QStringLiteral("EUR"), rate, jegyzes, c.Szerver, c.Teljesites, log));
        EXPECT_DOUBLE_EQ(rate, c.Rate);
        EXPECT_EQ(jegyzes, c.Jegyzes);
        const TSeen s = Seen();
        // The quotation marks are part of the header's value and not just of the C++ string.
        EXPECT_EQ(s.Action, "\"http://www.mnb.hu/webservices/IArfolyamok/GetExchangeRates\"");
        EXPECT_EQ(s.OpNamespace, "http://www.mnb.hu/webservices/");
        EXPECT_EQ(s.StartNs, "http://schemas.datacontract.org/2004/07/System");
        EXPECT_EQ(s.CurrencyNs, "http://schemas.microsoft.com/2003/10/Serialization/Arrays");
        EXPECT_EQ(s.Start, c.Start);
        EXPECT_EQ(s.End, c.End);
        EXPECT_EQ(s.StartOffset, "0");
        EXPECT_EQ(s.Currency, "EUR");
        EXPECT_TRUE(log.startsWith(QStringLiteral("Árfolyam lekérés. Paraméterek: Dátum: "))) << log.toStdString();
        EXPECT_TRUE(log.contains(QStringLiteral("\r\nAktuális árfolyam:\r\nDevizanem: EUR\r\n")));
    }
}

TEST_F(MNBArfolyam, ValueIsDividedByTheQuotationUnit)
{
    // The quoted value is for 100 units, so one unit costs 245.67 / 100 = 2.4567.
    Reply(Day("2026-12-14", "JPY", 100, "245.67"));
    double rate = 0;
    TDateTime jegyzes = 0;
    QString log;
    ASSERT_TRUE(MNBArfolyamLekeres(QStringLiteral("JPY"), rate, jegyzes, EncodeDate(2026, 12, 14), EncodeDate(2026, 12, 14), log));
    EXPECT_DOUBLE_EQ(rate, 2.4567);
}

// Only the asked currency's rate is taken, wherever the day lists it; an
// answer without it on any day gives the error.
TEST_F(MNBArfolyam, OnlyTheAskedCurrencysRateIsTaken)
{
    // The dollar comes first on purpose: code that took the day's first rate would return 350.10.
    const QByteArray ketto = "<a:Day><a:Date>2026-12-14T00:00:00</a:Date><a:Rates><a:Rate><a:Currency>USD</a:Currency>"
                             "<a:Unit>1</a:Unit><a:Value>350.10</a:Value></a:Rate><a:Rate><a:Currency>EUR</a:Currency>"
                             "<a:Unit>1</a:Unit><a:Value>390.12</a:Value></a:Rate></a:Rates></a:Day>";
    Reply(ketto);
    double rate = 0;
    TDateTime jegyzes = 0;
    QString log;
    ASSERT_TRUE(MNBArfolyamLekeres(QStringLiteral("EUR"), rate, jegyzes, EncodeDate(2026, 12, 14), EncodeDate(2026, 12, 14), log));
    EXPECT_DOUBLE_EQ(rate, 390.12);
    EXPECT_TRUE(log.contains(QStringLiteral("\r\nDevizanem: EUR\r\n"))) << log.toStdString();
    Reply(Day("2026-12-14", "USD", 1, "350.10"));
    // Clears the 390.12 of the first query, so the zero checked after the exception cannot be
    // hidden by the earlier result.
    rate = 0;
    EXPECT_THROW(
        MNBArfolyamLekeres(QStringLiteral("EUR"), rate, jegyzes, EncodeDate(2026, 12, 14), EncodeDate(2026, 12, 14), log),
        EConvertError);
    EXPECT_EQ(rate, 0);
}

TEST_F(MNBArfolyam, ValueReadsTheSameUnderACommaDecimalLocale)
{
    Reply(Day("2026-12-14", "EUR", 1, "390.12"));
    // A default-constructed QLocale is a copy of the current default. That default is shared by
    // the whole process, so it is set back after the loop for the tests that follow.
    const QLocale saved;
    for (const QChar sep : {QChar(u','), QChar(u'.')}) {
        SCOPED_TRACE(sep.toLatin1());
        TFormatSettings fs = TFormatSettings::Hungarian();
        fs.DecimalSeparator = sep;
        // The two separators are swapped together. Under the comma setting the dot separates
        // thousands, so a parser that followed the locale could read "390.12" as 39012 or reject
        // it; the service's numbers must be read with a dot whatever the settings.
        fs.ThousandSeparator = sep == u',' ? QChar(u'.') : QChar(u',');
        TFormatSettingsScope scope(fs);
        QLocale::setDefault(QLocale(sep == u',' ? QLocale::Hungarian : QLocale::English));
        double rate = 0;
        TDateTime jegyzes = 0;
        QString log;
        ASSERT_TRUE(MNBArfolyamLekeres(QStringLiteral("EUR"), rate, jegyzes, EncodeDate(2026, 12, 14), EncodeDate(2026, 12, 14), log));
        EXPECT_DOUBLE_EQ(rate, 390.12);
    }
    QLocale::setDefault(saved);
}

TEST_F(MNBArfolyam, AnswerWithoutDaysShowsTheErrorBoxAndGivesNoRate)
{
    Reply(QByteArray());
    const QString text = QStringLiteral(
        "Az MNB-től kapott válaszban az eredmény napok száma 0!\r\n Esetleg az adott napon még nem volt jegyzés?");
    TDialogScript script;
    // The box opens inside the query, so the expected text and the button to press must be
    // registered first. The pending count of 0 at the end proves that the box did appear.
    script.Expect(text, QStringLiteral("OK"), TDialogScript::Exact);
    double rate = -1;
    TDateTime jegyzes = -1;
    QString log;
    EXPECT_FALSE(MNBArfolyamLekeres(QStringLiteral("EUR"), rate, jegyzes, EncodeDate(2026, 12, 19), EncodeDate(2026, 12, 19), log));
    // Both outputs go from -1 to 0, so a caller that ignores the false result does not keep a rate
    // from an earlier query.
    EXPECT_EQ(rate, 0);
    EXPECT_EQ(jegyzes, 0);
    EXPECT_TRUE(log.contains(QStringLiteral("Eredmény napok száma: 0\r\n") + text));
    EXPECT_EQ(script.Pending(), 0);
}

TEST_F(MNBArfolyam, FaultAndSlowAnswerAreRaisedAfterTheLogIsStored)
{
    struct TCase {
        const char* Name;
        tvxtest::THttpsReply Reply;
        QString Message;
    };
    // The fault arrives with status 500, yet the exception has to carry the service's own
    // faultstring and not a text about the HTTP status.
    tvxtest::THttpsReply fault = tvxtest::THttpsReply::Text(
        500,
        "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><s:Fault><faultcode>s:Client</faultcode>"
        "<faultstring>Érvénytelen devizanem</faultstring></s:Fault></s:Body></s:Envelope>",
        "text/xml; charset=utf-8");
    // The content is a valid answer that would give a rate if it were waited for, so only the
    // delay can make this case fail.
    tvxtest::THttpsReply slow = tvxtest::THttpsReply::Text(200, Answer(Day("2026-12-14", "EUR", 1, "390.12")), "text/xml");
    slow.DelayMs = 4000;
    // An empty message means that only the exception's type is checked, since the timeout's
    // wording is not fixed here.
    const TCase cases[] = {{"fault", fault, QStringLiteral("Érvénytelen devizanem")}, {"slow", slow, QString()}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        FReply = c.Reply;
        double rate = -1;
        TDateTime jegyzes = -1;
        QString log;
        // A plain try block is used because the checks need the exception object: its message in
        // one case and its dynamic type in the other.
        try {
            MNBArfolyamLekeres(QStringLiteral("EUR"), rate, jegyzes, EncodeDate(2026, 12, 14), EncodeDate(2026, 12, 14), log);
            ADD_FAILURE() << "no exception";
        } catch (const Exception& e) {
            if (!c.Message.isEmpty())
                EXPECT_EQ(e.Message(), c.Message);
            else
                EXPECT_NE(dynamic_cast<const ESoapError*>(&e), nullptr) << e.Message().toStdString();
        }
        // The rate was already zeroed when the exception left the call, so no earlier value
        // survives in the caller's variable.
        EXPECT_EQ(rate, 0);
        // The log text reaches the caller in spite of the exception, and it ends with the step
        // that was under way, with no result after it.
        EXPECT_TRUE(log.endsWith(QStringLiteral("Árfolyam lekérése."))) << log.toStdString();
    }
}

// Each hostile answer of the exchange-rate service is raised with its text
// within the deadline, memory bounded by the SOAP link's 8 MiB, and no
// rate is taken; an answer in another namespace is no answer.
TEST_F(MNBArfolyam, HostileAnswersAreRaisedInTimeAndMemoryWithoutARate)
{
    const qint64 limit = SoapPolicy().MaxAnswerBytes;
    // Replaces the 1500 ms from SetUp, so that the short timeout meant for the slow answer does
    // not decide how these rounds end.
    mnb_https_arfolyamok::Beallitas().ReadTimeoutMs = 30000;
    // A path of its own keeps these rounds away from the fixture's handler, which would answer
    // with FReply and record the envelope.
    mnb_https_arfolyamok::Beallitas().Url = FServer.Url(QStringLiteral("/hostile.svc"));
    const QByteArray jo = Answer(Day("2026-12-14", "EUR", 1, "390.12"));
    // Only the namespace of the response element changes; the envelope and the rate data stay as
    // they were. The 390.12 is still in the answer, so taking it would mean that the namespace had
    // not been checked. The copy leaves the good answer intact.
    const QByteArray idegen = QByteArray(jo).replace("http://www.mnb.hu/webservices/", "urn:evil");
    const auto eredmeny = tvxtest::TryHostileAnswers(
        [&](tvxtest::THostileMode m) {
            FServer.Handle("POST", "/hostile.svc", [=](const tvxtest::THttpsRequest&) {
                // An oversized body is three times the limit, so it is well past the point where
                // reading must stop.
                return tvxtest::HostileReply(m, jo, idegen, 3 * limit);
            });
        },
        [&] {
            double rate = -1;
            TDateTime jegyzes = -1;
            QString log;
            try {
                MNBArfolyamLekeres(QStringLiteral("EUR"), rate, jegyzes, EncodeDate(2026, 12, 14), EncodeDate(2026, 12, 14),
                                   log);
            } catch (const Exception& e) {
                // Starting from -1, a zero shows that the output was cleared and that nothing from
                // the hostile answer got into it.
                EXPECT_EQ(rate, 0);
                return e.Message();
            }
            // Reached only when no exception was raised; the empty text then marks the answer as
            // accepted, which the check below does not allow for any of them.
            return QString();
        });
    tvxtest::ExpectHostileAnswersRefused(eredmeny, limit, tvxtest::SoapHostileTexts(limit));
}

TEST_F(MNBArfolyam, EnvelopesAreLoggedUnderTheFunctionName)
{
    Reply(Day("2026-12-14", "EUR", 1, "390.12"));
    double rate = 0;
    TDateTime jegyzes = 0;
    QString log;
    ASSERT_TRUE(MNBArfolyamLekeres(QStringLiteral("EUR"), rate, jegyzes, EncodeDate(2026, 12, 14), EncodeDate(2026, 12, 14), log));
    // The log folder is derived from the path set in SetUp, which is a new temporary directory for
    // each test. One query must therefore leave exactly one file of each kind.
    const QDir dir(TervixNaplo::NaploMappa());
    const QStringList before = dir.entryList({QStringLiteral("*_MNBA_BEFORE.xml.log")});
    const QStringList after = dir.entryList({QStringLiteral("*_MNBA_AFTER.xml.log")});
    ASSERT_EQ(before.size(), 1) << dir.path().toStdString();
    // These counts have to be asserted and not just expected, because first() on an empty list is
    // undefined.
    ASSERT_EQ(after.size(), 1);
    QFile f(dir.filePath(after.first()));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The value is looked for together with its tags and prefix, so the log must hold the answer's
    // XML as it was received and not just the rate read from it.
    EXPECT_TRUE(f.readAll().contains("<a:Value>390.12</a:Value>"));
}

}  // namespace

}  // namespace test_mnbarfolyam
