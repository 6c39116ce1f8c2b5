// The order-status feedback to a customer's SAP against a loopback SOAP
// server: the request the job bag makes, the judgement of SAP's return
// messages, faults and time-outs, the call's row in the SAP call log, the
// addresses of the services, and the job bags that send nothing.
#include "jobbag/sapvisszajelzes.h"

#include "framework/tervixnaplo.h"
#include "platform/gui/dialogs.h"
#include "tests/jobbag/jobbagsuite.h"
#include "tests/support/httpsserver.h"

#include <pugixml.hpp>

#include <QMutex>

namespace test_sapvisszajelzes {

namespace {

using jobbagteszt::JobbagSuite;

// Sends the status of job bag 55 to an https server on the loopback address and checks both sides:
// the request that arrives there and the result, message and log that remain here. The fixture
// points the shared SAP settings at that server and puts the old ones back afterwards. A test sets
// the reply with Valaszol, reports with Jelentes and reads the sent fields with Mezo, which
// expects exactly one recorded request. The last test needs no request and checks how the service
// addresses are put together.
const QByteArray TesztUt = "/sap/bc/srt/rfc/sap/zsd_so_change_serv/400/zsd_so_change/zsd_so_change";

// Builds SAP's reply from pairs of type and message text. The number 001 is fixed, which is why
// the expected errors read NR: 001. The texts go in unescaped, so they must not contain XML
// special characters; an empty list gives an empty ET_RETURN.
QByteArray Valasz(const QList<QPair<QString, QString>>& uzenetek)
{
    QByteArray b = "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap-env:Envelope "
                   "xmlns:soap-env=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap-env:Header/><soap-env:Body>"
                   "<n0:ZSD_POST_SALES_ORD_CHANGESResponse xmlns:n0=\"urn:sap-com:document:sap:rfc:functions\"><ET_RETURN>";
    for (const auto& u : uzenetek)
        b += "<item><TYPE>" + u.first.toUtf8() + "</TYPE><ID>ZSD</ID><NUMBER>001</NUMBER><MESSAGE>" + u.second.toUtf8()
             + "</MESSAGE></item>";
    return b + "</ET_RETURN></n0:ZSD_POST_SALES_ORD_CHANGESResponse></soap-env:Body></soap-env:Envelope>";
}

// Fixture with a running server and one job bag whose order fields are padded with blanks, so that
// the trimming shows in the request.
class SAPTeszt : public JobbagSuite {
protected:
    void SetUp() override
    {
        JobbagSuite::SetUp();
        // Copied before the reset below, since SAPBeallitasok gives a reference to settings that
        // outlive the test.
        FRegi = KVS_Kozos::SAPBeallitasok();
        KVS_Kozos::TSAPBeallitasok& b = KVS_Kozos::SAPBeallitasok();
        b = KVS_Kozos::TSAPBeallitasok();
        // The server is a member and so exists before SetUp runs, which makes its port known here.
        // The two other hosts are names under example, a domain reserved for such use, and are
        // just compared as text.
        b.HostTeszt = QStringLiteral("127.0.0.1:%1").arg(FServer.Port());
        b.HostFejlesztes = QStringLiteral("sapdev.example:8443");
        b.HostEles = QStringLiteral("sap.example:8000");
        b.Felhasznalo = QStringLiteral("RFC_TVX");
        b.JelszoTeszt = QStringLiteral("Titok-8841");
        b.KapcsolodasiIdokorlatMs = 3000;
        // The time-out test depends on this limit: its reply comes after 4000 ms, well past these
        // 1500.
        b.OlvasasiIdokorlatMs = 1500;
        // The server's certificate comes from the test CA, so the client needs that CA's file to
        // accept the connection.
        b.CaFajl = tvxtest::TTestCa::Default().CaFile();
        FServer.ClearRequests();
        // The job bag refers to state 20, and its keszultseg of 60 is the status the request must
        // carry.
        Db().Exec(QStringLiteral("insert into allapot (kod, nev, keszultseg) values (20, 'Nyomás', 60);"));
        Taska(QStringLiteral("update taska set allapot=20, anyagle='2026-12-07 08:00', szallitas='2026-12-18 12:00',"
                             " tas_kvs_vr_iktatoszam=' 4500012345 ', tas_kvs_vr_tetel_posnr=' 000020 ';"));
        // Log lines are kept in memory, so that a test can search them for the password.
        TervixNaplo::NaploPufferbeIs(true, true);
    }
    void TearDown() override
    {
        TervixNaplo::NaploPufferbeIs(false, true);
        // Without this the next tests would inherit the address of a server that is gone.
        KVS_Kozos::SAPBeallitasok() = FRegi;
        JobbagSuite::TearDown();
    }
    // Sets the reply for the test address; a later call replaces the earlier one, which the loop
    // over the cases relies on. The arguments are captured by value because the handler runs after
    // this method has returned.
    void Valaszol(const QList<QPair<QString, QString>>& uzenetek, int kesleltetes = 0)
    {
        FServer.Handle("POST", TesztUt, [uzenetek, kesleltetes](const tvxtest::THttpsRequest&) {
            tvxtest::THttpsReply r = tvxtest::THttpsReply::Text(200, Valasz(uzenetek), "text/xml; charset=utf-8");
            r.DelayMs = kesleltetes;
            return r;
        });
    }
    // The one request's item field.
    QString Mezo(const char* nev)
    {
        const QList<tvxtest::THttpsRequest> k = FServer.Requests();
        // Any other number of requests gives a text that no field would hold, so the failed
        // comparison itself tells how many came.
        if (k.size() != 1)
            return QStringLiteral("requests: %1").arg(k.size());
        pugi::xml_document d;
        d.load_buffer(k[0].Body.constData(), size_t(k[0].Body.size()));
        // local-name leaves the namespace prefix of the request open. An element that is missing
        // is told apart from one that is present but empty.
        const QString xp = QStringLiteral("//*[local-name()='ZSD_POST_SALES_ORD_CHANGES']/%1").arg(QString::fromLatin1(nev));
        const pugi::xpath_node n = d.select_node(xp.toUtf8().constData());
        return n ? QString::fromUtf8(n.node().text().get()) : QStringLiteral("<none>");
    }
    // Reports job bag 55 and passes the result on. With a text it expects the error box under the
    // fixed heading; with an empty one it queues no message at all.
    static bool Jelentes(const QString& hiba = QString())
    {
        TDialogScript s;
        if (!hiba.isEmpty())
            s.Expect(QStringLiteral("Táska készültségi jelentési hiba:\r\n") + hiba, QStringLiteral("OK"));
        return SAPVisszajelzes::TaskaKeszultsegJelentes(nullptr, 55);
    }

    tvxtest::THttpsServer FServer;
    KVS_Kozos::TSAPBeallitasok FRegi;
};

TEST_F(SAPTeszt, TheRequestCarriesTheItemTheDatesTheStateAndTheOrder)
{
    Valaszol({{QStringLiteral("S"), QStringLiteral("Rendben")}});
    EXPECT_TRUE(Jelentes());
    EXPECT_EQ(Mezo("IT_POST_DATA/item/POSNR"), QStringLiteral("000020"));
    // The date alone is sent: 08:00 from anyagle and 12:00 from szallitas are dropped.
    EXPECT_EQ(Mezo("IT_POST_DATA/item/ZZ_PRODUCTION_START"), QStringLiteral("2026-12-07"));
    EXPECT_EQ(Mezo("IT_POST_DATA/item/ZZ_PRODUCTION_END"), QStringLiteral("2026-12-18"));
    EXPECT_EQ(Mezo("IT_POST_DATA/item/ZZ_PRODUCTION_STATUS"), QStringLiteral("60"));
    // no delivery date of its own: the deadline
    EXPECT_EQ(Mezo("IT_POST_DATA/item/ZZ_DELIVERY_DATE"), QStringLiteral("2026-12-18"));
    // The blanks around the stored number are gone, while the zeros in front of POSNR stay.
    EXPECT_EQ(Mezo("IV_SALES_ORDER"), QStringLiteral("4500012345"));
    const tvxtest::THttpsRequest k = FServer.Requests().value(0);
    EXPECT_EQ(k.Header("SOAPAction"),
              QByteArray("\"urn:sap-com:document:sap:rfc:functions:ZSD_SO_CHANGE_SERV:ZSD_POST_SALES_ORD_CHANGESRequest\""));
    // Basic authentication is the user and the password joined by a colon, in base64.
    EXPECT_EQ(k.Header("Authorization"), "Basic " + QByteArray("RFC_TVX:Titok-8841").toBase64());
    // the envelopes are logged (in the call's rows), the password never
    const QString naplo = TervixNaplo::NaploMemoriaLista().join(QLatin1Char('\n'))
                          + Db().QueryValue(QStringLiteral("select string_agg(t::text, '|') from kvsap_naplo t"))
                          + Db().QueryValue(QStringLiteral("select string_agg(t::text, '|') from altalanos_db_naplo t"));
    // Proves that the collected log has content; on an empty text the two checks below would pass
    // without showing anything.
    EXPECT_TRUE(naplo.contains(QStringLiteral("ZZ_PRODUCTION_STATUS")));
    EXPECT_FALSE(naplo.contains(QStringLiteral("Titok-8841")));
    // The encoded header gives the password away as surely as the plain text, so it must be
    // missing too.
    EXPECT_FALSE(naplo.contains(QString::fromLatin1(QByteArray("RFC_TVX:Titok-8841").toBase64())));
    // One row in the SAP call log with both envelopes and the outcome.
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select eljaras || '|' || iface_azo || '.' || iface_fn || '|' || sikeres::text "
                                              "|| '|' || (soap_before like '%IT_POST_DATA%')::text || '|' || "
                                              "(soap_after like '%ET_RETURN%')::text from kvsap_naplo order by kod desc limit 1")),
              QStringLiteral("TÁSKA VR FELADÁS|SD010.ZSD_PSOC|true|true|true"));
}

TEST_F(SAPTeszt, ADeliveryDateOfItsOwnIsReportedAndAZeroOneIsNot)
{
    Valaszol({{QStringLiteral("S"), QString()}});
    Db().Exec(QStringLiteral("update taska set tas_kvs_vr_kiszallitas='2026-12-21 00:00'"));
    EXPECT_TRUE(Jelentes());
    EXPECT_EQ(Mezo("IT_POST_DATA/item/ZZ_DELIVERY_DATE"), QStringLiteral("2026-12-21"));
    // Mezo wants a single request, so the first one has to go before the second report.
    FServer.ClearRequests();
    // day number 0, as the old program stored an empty date
    Db().Exec(QStringLiteral("update taska set tas_kvs_vr_kiszallitas='1899-12-30 00:00'"));
    EXPECT_TRUE(Jelentes());
    EXPECT_EQ(Mezo("IT_POST_DATA/item/ZZ_DELIVERY_DATE"), QStringLiteral("2026-12-18"));
}

TEST_F(SAPTeszt, ReturnMessagesJudgedByType)
{
    // One case: SAP's messages, the expected result, and the error text, where an empty text means
    // that no box is expected.
    struct Eset {
        QList<QPair<QString, QString>> uzenetek;
        bool siker;
        const char* hiba;
    };
    const Eset esetek[] = {
        {{{QStringLiteral("S"), QStringLiteral("Mentve")}}, true, ""},
        {{{QStringLiteral("I"), QStringLiteral("Info")}, {QStringLiteral("W"), QStringLiteral("Figyelem")}}, true, ""},
        {{}, true, ""},
        {{{QStringLiteral("S"), QStringLiteral("Mentve")}, {QStringLiteral("E"), QStringLiteral("Zárolt rendelés")}}, false,
         "SAP WS IF hiba: \r\n--------\r\n[S] NR: 001\r\nÜzenet: Mentve\r\n--------\r\n[E] NR: 001\r\nÜzenet: Zárolt rendelés"},
        {{{QStringLiteral("A"), QStringLiteral("Leállt")}}, false, "SAP WS IF hiba: \r\n--------\r\n[A] NR: 001\r\nÜzenet: Leállt"},
    };
    for (const Eset& e : esetek) {
        // Names the case by its error text if a check inside the loop fails.
        SCOPED_TRACE(e.hiba);
        Valaszol(e.uzenetek);
        EXPECT_EQ(Jelentes(QString::fromUtf8(e.hiba)), e.siker);
    }
}

TEST_F(SAPTeszt, AFaultAndATimeOutAreErrors)
{
    // The fault arrives with HTTP status 500. What the user sees is the faultstring, not the
    // status.
    FServer.Handle("POST", TesztUt, [](const tvxtest::THttpsRequest&) {
        return tvxtest::THttpsReply::Text(
            500,
            "<soap-env:Envelope xmlns:soap-env=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap-env:Body>"
            "<soap-env:Fault><faultcode>soap-env:Client</faultcode><faultstring>Rendelés nem létezik</faultstring>"
            "</soap-env:Fault></soap-env:Body></soap-env:Envelope>",
            "text/xml; charset=utf-8");
    });
    EXPECT_FALSE(Jelentes(QStringLiteral("SAP WS IF hiba: Rendelés nem létezik")));
    // 4000 ms against a read limit of 1500 ms, so the good reply comes too late. The check names
    // just the fixed beginning of the error.
    Valaszol({{QStringLiteral("S"), QString()}}, 4000);
    EXPECT_FALSE(Jelentes(QStringLiteral("SAP WS IF hiba: ")));
}

TEST_F(SAPTeszt, TemplatesAndJobBagsWithoutOrderSendNothing)
{
    Valaszol({{QStringLiteral("S"), QString()}});
    // Three blanks count as no order number: there is nothing to report, and that is a success.
    Db().Exec(QStringLiteral("update taska set tas_kvs_vr_iktatoszam='   '"));
    EXPECT_TRUE(Jelentes());
    // The order number is valid again, so it is utan = 6 alone that stops the report. The result
    // is false here, yet no message is expected.
    Db().Exec(QStringLiteral("update taska set utan=6, tas_kvs_vr_iktatoszam='4500012345'"));
    EXPECT_FALSE(Jelentes());
    // Covers both reports above; neither may have reached the server.
    EXPECT_EQ(FServer.RequestCount(), 0);
    TDialogScript s;
    s.Expect(QStringLiteral("Táska készültségi jelentési hiba:\r\nNem található az adott, jelenteni kívánt táska!"),
             QStringLiteral("OK"));
    EXPECT_FALSE(SAPVisszajelzes::TaskaKeszultsegJelentes(nullptr, 99));
}

TEST_F(SAPTeszt, ServiceAddressesBySystemAndTheSystemInUse)
{
    // The first argument picks the service and the second the system: 0 development, 1 test, 2
    // live. The hosts come from the settings made in SetUp.
    const QString teszt = QStringLiteral("https://127.0.0.1:%1").arg(FServer.Port());
    EXPECT_EQ(SAPVisszajelzes::SAPSzolgaltatasURL(0, 0),
              QStringLiteral("https://sapdev.example:8443/sap/bc/srt/rfc/sap/zsd_so_change_serv/500/zsd_post_sales_ord_changes/"
                             "zsd_post_sales_ord_changes"));
    EXPECT_EQ(SAPVisszajelzes::SAPSzolgaltatasURL(0, 1), teszt + QString::fromLatin1(TesztUt));
    // The live address uses port 443 although the setting says 8000, while development keeps its
    // 8443. This path also lacks the rfc part that the others have.
    EXPECT_EQ(SAPVisszajelzes::SAPSzolgaltatasURL(0, 2),
              QStringLiteral("https://sap.example:443/sap/bc/srt/sap/zsd_so_change_serv/400/zsd_so_change/zsd_so_change"));
    EXPECT_EQ(SAPVisszajelzes::SAPSzolgaltatasURL(1, 0),
              QStringLiteral("https://sapdev.example:8443/sap/bc/srt/rfc/sap/zsd_get_so_serv/500/zsd_get_so_serv/zsd_get_so_serv"));
    EXPECT_EQ(SAPVisszajelzes::SAPSzolgaltatasURL(1, 1),
              teszt + QStringLiteral("/sap/bc/srt/rfc/sap/zsd_get_so_serv/400/zsd_get_so/zsd_get_so"));
    EXPECT_EQ(SAPVisszajelzes::SAPSzolgaltatasURL(1, 2),
              QStringLiteral("https://sap.example:443/sap/bc/srt/rfc/sap/zsd_get_so_serv/400/zsd_get_so/zsd_get_so"));
    // One pair each for a service too high, a system too high and a negative service. All three
    // must throw the same message.
    for (auto [sz, r] : {std::pair{2, 0}, std::pair{0, 3}, std::pair{-1, 1}}) {
        try {
            SAPVisszajelzes::SAPSzolgaltatasURL(sz, r);
            // Reached when no exception came, which would otherwise pass unnoticed.
            ADD_FAILURE() << sz << "/" << r;
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("SAP WS IF hiba: Eltérő, nem kezelt URL típus!"));
        }
    }
    // The system in use follows Nyomda.kod: 364 gives the live address, while the fixture's value
    // and 10364 give the test one. The code is thus compared whole, not by its last digits.
    EXPECT_EQ(SAPVisszajelzes::SAPAktualisURL(0), teszt + QString::fromLatin1(TesztUt));
    TervixCommonTools::Nyomda.kod = 364;
    EXPECT_TRUE(SAPVisszajelzes::SAPAktualisURL(0).startsWith(QStringLiteral("https://sap.example:443/")));
    TervixCommonTools::Nyomda.kod = 10364;
    EXPECT_EQ(SAPVisszajelzes::SAPAktualisURL(0), teszt + QString::fromLatin1(TesztUt));
}

}  // namespace

}  // namespace test_sapvisszajelzes
