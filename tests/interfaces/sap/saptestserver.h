/*
 * Plays the materials service for SAP tests: a request must pass the login check and then
 * EnvelopeProblem, and only then does the test's own FAnswer produce the reply. SapSuite points
 * the program's SAP settings at this server before a test and restores the saved copy afterwards.
 * The handler and Bodies share FBodies under one mutex. Set FAnswer before the first call, since
 * without it a correct request gets a 500.
 */
#pragma once
// A stand-in of the customer's SAP materials service on loopback HTTPS:
// basic authentication, the SOAP action of each operation, the body
// element in the service's namespace with its members unqualified and in
// the registered order; answers are set by the test. Plus the program
// state a SAP suite needs (installation, user, settings, log folder).

#include "interfaces/sap/kvs_kozos.h"
#include "interfaces/soap/sapregisztraciok.h"

#include "framework/tervixnaplo.h"
#include "tests/support/businesssuite.h"
#include "tests/support/httpsserver.h"

#include <QMutex>
#include <QTemporaryDir>

#include <pugixml.hpp>

namespace saptest {

inline constexpr const char* Jelszo = "Sap-Teszt-Jelszo-77";

inline QByteArray SapEnvelope(const QByteArray& body)
{
    return "<soap-env:Envelope xmlns:soap-env=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap-env:Header/>"
           "<soap-env:Body>"
           + body + "</soap-env:Body></soap-env:Envelope>";
}

// What the stand-in refuses, as the SAP system would.
inline QString EnvelopeProblem(const tvxtest::THttpsRequest& r)
{
    pugi::xml_document doc;
    if (!doc.load_buffer(r.Body.constData(), size_t(r.Body.size())))
        return QStringLiteral("not XML");
    const pugi::xml_node op = doc.document_element().child("s:Body").first_child();
    const QString name = soapxml::LocalName(op);
    const TSoapInterfaceReg& I = sapregisztraciok::zmm_serv();
    // The expected action comes from the same registration the client uses, so this shows that the
    // header fits the operation, not that the registered text is right.
    const QByteArray action = "\"" + I.Action(I.Operation(name)).toUtf8() + "\"";
    if (r.Header("SOAPAction") != action)
        return QStringLiteral("action ") + QString::fromUtf8(r.Header("SOAPAction"));
    // The prefix is resolved by hand from the envelope's own xmlns attributes, because pugixml
    // treats prefixes as plain text.
    const QString prefix = QString::fromUtf8(op.name()).section(QLatin1Char(':'), 0, 0);
    if (QString::fromUtf8(doc.document_element().attribute(("xmlns:" + prefix.toUtf8()).constData()).value())
        != I.Namespace)
        return QStringLiteral("namespace");
    // Members unqualified, in the registered order, none unknown.
    const TSoapTypeReg* t = I.Type(name);
    // The index only moves forward and stays on a match. With registered members A, B, C, the
    // sequence A, C, C passes, since B may be left out and C may repeat, while C, A runs to the
    // end and is refused.
    qsizetype next = 0;
    for (pugi::xml_node c = op.first_child(); c; c = c.next_sibling()) {
        const QString child = QString::fromUtf8(c.name());
        if (child.contains(QLatin1Char(':')))
            return QStringLiteral("qualified member ") + child;
        while (next < t->Members.size() && t->Members[next].WireName != child)
            ++next;
        if (next == t->Members.size())
            return QStringLiteral("member out of order or unknown: ") + child;
    }
    return {};
}

class SapSuite : public tvxtest::BusinessSuite {
protected:
    void SetUp() override
    {
        Db().Truncate({QStringLiteral("kvsap_naplo"), QStringLiteral("altalanos_db_naplo"),
                       QStringLiteral("kvsap_cikkek"), QStringLiteral("kvsapkeszlet_feladas")});
        FOldFolder = TervixNaplo::NaploBeallitasok().NaploUtvonal;
        TervixNaplo::NaploBeallitasok().NaploUtvonal = FLog.path();
        TervixNaplo::NaploPufferbeIs(true, true);
        // A full copy is kept because the settings are one object shared by the whole program, and
        // the lines below change it in place.
        FOld = KVS_Kozos::SAPBeallitasok();
        KVS_Kozos::TSAPBeallitasok& b = KVS_Kozos::SAPBeallitasok();
        // The three hosts share one address, so what tells a live call from a test call is the
        // password: only the test one is accepted, and the live one ends in 401.
        b.HostTeszt = b.HostEles = b.HostFejlesztes = QStringLiteral("127.0.0.1:%1").arg(FServer.Port());
        b.CaFajl = tvxtest::TTestCa::Default().CaFile();
        b.JelszoTeszt = QString::fromLatin1(Jelszo);
        b.JelszoEles = QStringLiteral("nem-ez");
        b.OlvasasiIdokorlatMs = 1500;
        FServer.Handle("POST", "*", [this](const tvxtest::THttpsRequest& r) {
            QMutexLocker lock(&FMutex);
            // Stored before the login is checked, so Bodies also shows the requests that were
            // refused.
            FBodies << r.Body;
            if (r.Header("Authorization") != "Basic " + (QByteArray("OYDHAM:") + Jelszo).toBase64())
                return tvxtest::THttpsReply::Text(401, "Unauthorized");
            const QString problem = EnvelopeProblem(r);
            if (!problem.isEmpty())
                return tvxtest::THttpsReply::Text(
                    500, SapEnvelope("<soap-env:Fault><faultcode>soap-env:Client</faultcode><faultstring>"
                                     + problem.toHtmlEscaped().toUtf8() + "</faultstring></soap-env:Fault>"),
                    "text/xml");
            // FAnswer runs with FMutex held, so it must not call Bodies, which would wait for the
            // same lock forever.
            return FAnswer ? FAnswer(r) : tvxtest::THttpsReply::Text(500, "no answer set");
        });
    }
    void TearDown() override
    {
        KVS_Kozos::SAPBeallitasok() = FOld;
        TervixNaplo::NaploPufferbeIs(false, true);
        TervixNaplo::NaploBeallitasok().NaploUtvonal = FOldFolder;
    }

    QList<QByteArray> Bodies()
    {
        QMutexLocker lock(&FMutex);
        return FBodies;
    }

    tvxtest::TInstallationScope FNyomda{10364};
    tvxtest::TUserScope FUser{950, QStringLiteral("Teszt Elek")};
    QTemporaryDir FLog;
    QString FOldFolder;
    KVS_Kozos::TSAPBeallitasok FOld;
    tvxtest::THttpsServer FServer;
    QMutex FMutex;
    QList<QByteArray> FBodies;
    std::function<tvxtest::THttpsReply(const tvxtest::THttpsRequest&)> FAnswer;
};

}  // namespace saptest
