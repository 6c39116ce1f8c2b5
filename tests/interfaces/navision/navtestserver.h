#pragma once
// A stand-in of the customer's NAV web services on loopback HTTPS. Like NAV
// it asks for the login (401 with a Basic challenge when a request carries
// none or a wrong one; with FKihivas a Digest challenge, which only the
// answer computed from the password passes), and it refuses, with a SOAP fault, a request whose
// SOAPAction is not "<namespace>:<operation>" of the page its path names,
// whose body element is not in that namespace, or whose records carry a
// member the page does not have, out of order, unqualified or by its
// program name ("Name_"). Answers come from the test: a body's inner XML in
// the page's namespace, wrapped in a "Soap:" envelope as NAV sends it.

#include "interfaces/navision/navablak.h"
#include "interfaces/navision/navregisztraciok.h"

#include "framework/tervixnaplo.h"
#include "framework/tervixopciotabla.h"
#include "tests/support/businesssuite.h"
#include "tests/support/httpsserver.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QMap>
#include <QMutex>
#include <QRegularExpression>
#include <QPushButton>
#include <QTimer>
#include <QTemporaryDir>

#include <pugixml.hpp>

namespace navtest {

inline constexpr const char* Felhasznalo = "NAVWS";
inline constexpr const char* Jelszo = "Nav-Teszt-Jelszo-55";

// Whether a Digest "Authorization" answers the challenge of realm "NAV" and
// the nonce with this user and password (RFC 7616, MD5, qop "auth").
inline bool DigestValasz(const QByteArray& Authorization, const QByteArray& Method, const QByteArray& Nonce,
                         const QByteArray& User, const QByteArray& Password)
{
    if (!Authorization.startsWith("Digest "))
        return false;
    QMap<QString, QString> p;
    static const QRegularExpression re(QStringLiteral("(\\w+)=(?:\"([^\"]*)\"|([^,\\s]*))"));
    for (auto it = re.globalMatch(QString::fromUtf8(Authorization.mid(7))); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        p[m.captured(1)] = m.captured(2).isEmpty() ? m.captured(3) : m.captured(2);
    }
    const auto md5 = [](const QByteArray& b) { return QCryptographicHash::hash(b, QCryptographicHash::Md5).toHex(); };
    const QByteArray ha1 = md5(User + ":NAV:" + Password);
    const QByteArray ha2 = md5(Method + ":" + p.value(QStringLiteral("uri")).toUtf8());
    const QByteArray vart = md5(ha1 + ":" + Nonce + ":" + p.value(QStringLiteral("nc")).toUtf8() + ":"
                                + p.value(QStringLiteral("cnonce")).toUtf8() + ":auth:" + ha2);
    return p.value(QStringLiteral("username")) == QString::fromUtf8(User) && p.value(QStringLiteral("nonce")) == Nonce
           && p.value(QStringLiteral("qop")) == QLatin1String("auth") && p.value(QStringLiteral("response")).toUtf8() == vart;
}

struct TNavKeres {
    QString Page;        // record name or "Inteface_Functions"
    QString Operation;
    QByteArray Body;
};

inline QByteArray NavEnvelope(const QByteArray& body, const QByteArray& prefix = "Soap")
{
    return "<" + prefix + ":Envelope xmlns:" + prefix + "=\"http://schemas.xmlsoap.org/soap/envelope/\"><" + prefix
           + ":Body>" + body + "</" + prefix + ":Body></" + prefix + ":Envelope>";
}

inline tvxtest::THttpsReply Fault(const QString& text)
{
    return tvxtest::THttpsReply::Text(
        500,
        NavEnvelope("<Soap:Fault><faultcode>Soap:Client</faultcode><faultstring>" + text.toHtmlEscaped().toUtf8()
                    + "</faultstring></Soap:Fault>"),
        "text/xml; charset=utf-8");
}

inline const TSoapInterfaceReg& Iface(const QString& page)
{
    return page == QLatin1String("Inteface_Functions") ? navregisztraciok::Inteface_Functions()
                                                       : navregisztraciok::Page(page);
}

// Members of a record element against its registered type.
inline QString RecordProblem(const TSoapInterfaceReg& I, const TSoapTypeReg& t, pugi::xml_node n)
{
    qsizetype next = 0;
    for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling()) {
        if (c.type() != pugi::node_element)
            continue;
        const QString name = QString::fromUtf8(c.name());
        if (!name.startsWith(QLatin1String("ns1:")))
            return QStringLiteral("unqualified member ") + name;
        const QString local = name.mid(4);
        while (next < t.Members.size() && t.Members[next].WireName != local)
            ++next;
        if (next == t.Members.size())
            return QStringLiteral("member out of order or unknown: ") + local;
        const TSoapTypeReg* inner = I.Type(t.Members[next].Type);
        if (inner && inner->IsRecord())
            for (pugi::xml_node item = t.Members[next].List ? c.first_child() : c; item;
                 item = t.Members[next].List ? item.next_sibling() : pugi::xml_node()) {
                const QString p = RecordProblem(I, *inner, item);
                if (!p.isEmpty())
                    return p;
            }
        if (!t.Members[next].List && !t.Members[next].Unbounded)
            ++next;
    }
    return {};
}

inline QString RequestProblem(const tvxtest::THttpsRequest& r, TNavKeres& k)
{
    const QString path = QString::fromUtf8(r.Path);
    k.Page = path.section(QLatin1Char('/'), -1);
    pugi::xml_document doc;
    if (!doc.load_buffer(r.Body.constData(), size_t(r.Body.size())))
        return QStringLiteral("not XML");
    const pugi::xml_node op = doc.document_element().child("s:Body").first_child();
    k.Operation = soapxml::LocalName(op);
    k.Body = r.Body;
    const TSoapInterfaceReg* I = nullptr;
    try {
        I = &Iface(k.Page);
        I->Operation(k.Operation);
    } catch (const std::exception&) {
        return QStringLiteral("no such service or operation: ") + path + QLatin1Char(' ') + k.Operation;
    }
    if (r.Header("SOAPAction") != "\"" + I->Namespace.toUtf8() + ":" + k.Operation.toUtf8() + "\"")
        return QStringLiteral("action ") + QString::fromUtf8(r.Header("SOAPAction"));
    if (QString::fromUtf8(doc.document_element().attribute("xmlns:ns1").value()) != I->Namespace
        || !QString::fromUtf8(op.name()).startsWith(QLatin1String("ns1:")))
        return QStringLiteral("namespace");
    return RecordProblem(*I, *I->Type(k.Operation), op);
}

// Presses "Rendben" in the progress window each time it turns modal.
class TRendbenNyomo {
public:
    TRendbenNyomo()
    {
        FTimer.setInterval(10);
        QObject::connect(&FTimer, &QTimer::timeout, [this] {
            if (auto* w = qobject_cast<TfrmTervixNavisionInterface*>(QApplication::activeModalWidget())) {
                ++FDarab;
                w->b_Rendben->click();
            }
        });
        FTimer.start();
    }
    int Darab() const { return FDarab; }

private:
    QTimer FTimer;
    int FDarab = 0;
};

class NavSuite : public tvxtest::BusinessSuite {
protected:
    void SetUp() override
    {
        Db().Truncate({QStringLiteral("navcikk"), QStringLiteral("navision_feladas"), QStringLiteral("navgyartaskozi")});
        FOldFolder = TervixNaplo::NaploBeallitasok().NaploUtvonal;
        TervixNaplo::NaploBeallitasok().NaploUtvonal = FLog.path();
        TervixNaplo::NaploPufferbeIs(true, true);
        GlobalOpcioTabla()->WriteText(QStringLiteral("JGNAV_WS_BASE"),
                                      FServer.Url(QStringLiteral("/DynamicsNAV71/WS/Teszt%20Kft")));
        GlobalOpcioTabla()->WriteText(QStringLiteral("JGNAV_USERNAME"), QString::fromLatin1(Felhasznalo));
        GlobalOpcioTabla()->WriteText(QStringLiteral("JGNAV_USERPASS"), QString::fromLatin1(Jelszo));
        GlobalOpcioTabla()->WriteText(QStringLiteral("JGNAV_CAFILE"), tvxtest::TTestCa::Default().CaFile());
        FServer.Handle("POST", "*", [this](const tvxtest::THttpsRequest& r) {
            QMutexLocker lock(&FMutex);
            FAuthorizationok << r.Header("Authorization");
            if (FKihivas) {
                if (!DigestValasz(r.Header("Authorization"), r.Method, "nav-nonce-7", Felhasznalo, Jelszo)) {
                    tvxtest::THttpsReply reply = tvxtest::THttpsReply::Text(401, "Unauthorized");
                    reply.Headers << qMakePair(QByteArray("WWW-Authenticate"),
                                               QByteArray("Digest realm=\"NAV\", qop=\"auth\", nonce=\"nav-nonce-7\", "
                                                          "algorithm=MD5"));
                    return reply;
                }
            } else if (r.Header("Authorization") != "Basic " + (QByteArray(Felhasznalo) + ":" + Jelszo).toBase64()) {
                tvxtest::THttpsReply reply = tvxtest::THttpsReply::Text(401, "Unauthorized");
                reply.Headers << qMakePair(QByteArray("WWW-Authenticate"), QByteArray("Basic realm=\"NAV\""));
                return reply;
            }
            TNavKeres k;
            const QString problem = RequestProblem(r, k);
            FKeresek << k;
            if (!problem.isEmpty())
                return Fault(problem);
            if (!FAnswer)
                return Fault(QStringLiteral("no answer set"));
            const QByteArray inner = FAnswer(k);
            if (inner.startsWith("FAULT:"))
                return Fault(QString::fromUtf8(inner.mid(6)));
            // The answer as it stands, unwrapped.
            if (inner.startsWith("RAW:"))
                return tvxtest::THttpsReply::Text(200, inner.mid(4), "text/xml; charset=utf-8");
            const TSoapInterfaceReg& I = Iface(k.Page);
            return tvxtest::THttpsReply::Text(
                200,
                NavEnvelope("<" + k.Operation.toUtf8() + "_Result xmlns=\"" + I.Namespace.toUtf8() + "\">" + inner
                            + "</" + k.Operation.toUtf8() + "_Result>"),
                "text/xml; charset=utf-8");
        });
    }
    void TearDown() override
    {
        TervixNaplo::NaploPufferbeIs(false, true);
        TervixNaplo::NaploBeallitasok().NaploUtvonal = FOldFolder;
    }

    QList<TNavKeres> Keresek()
    {
        QMutexLocker lock(&FMutex);
        return FKeresek;
    }

    // The application log lines captured so far.
    QString Naplo() const { return TervixNaplo::NaploMemoriaLista().join(QLatin1Char('\n')); }

    tvxtest::TInstallationScope FNyomda{369};
    tvxtest::TUserScope FUser{950, QStringLiteral("Teszt Elek")};
    QTemporaryDir FLog;
    QString FOldFolder;
    tvxtest::THttpsServer FServer;
    QMutex FMutex;
    QList<TNavKeres> FKeresek;
    // The challenge of the Digest scheme instead of Basic; the Authorization
    // headers received, in order.
    bool FKihivas = false;
    QList<QByteArray> FAuthorizationok;
    std::function<QByteArray(const TNavKeres&)> FAnswer;
};

}  // namespace navtest
