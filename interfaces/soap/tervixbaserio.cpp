/*
 * Sends SOAP calls through the base transport and writes each request and answer to a log file.
 * The constructor hangs three hooks on the transport: one sets the login and time-outs from the
 * object's properties, the other two pass the envelopes through DoBeforeExecute and DoAfterExecute
 * to SaveSOAPLog. FMethodName links them: Execute sets it for one call, and with a direct Call()
 * the request hook fills it from the envelope. A logging error ends up in the application log and
 * does not reach the caller.
 */
#include "interfaces/soap/tervixbaserio.h"

#include "base/kxcrypttools.h"
#include "framework/tervixnaplo.h"
#include "platform/core/exceptions.h"

#include <QBuffer>
#include <QDateTime>
#include <QFile>

namespace {

// The local name of the first element in the envelope's body.
QString BodyElementName(const QByteArray& envelope)
{
    // An envelope that does not parse, or whose body holds no element, gives an empty name; text
    // and comment nodes ahead of the element are skipped.
    pugi::xml_document doc;
    if (!doc.load_buffer(envelope.constData(), size_t(envelope.size())))
        return {};
    pugi::xml_node body = soapxml::Child(doc.document_element(), "Body");
    for (pugi::xml_node n = body.first_child(); n; n = n.next_sibling())
        if (n.type() == pugi::node_element)
            return soapxml::LocalName(n);
    return {};
}

QString Reason(const std::exception& e)
{
    // Exception carries its text as a QString; the text of other exceptions is read as UTF-8.
    if (const auto* x = dynamic_cast<const Exception*>(&e))
        return x->Message();
    return QString::fromUtf8(e.what());
}

}  // namespace

TTervixBaseRIO::TTervixBaseRIO(const TSoapSettings& settings) : TSoapTransport(settings)
{
    // The hooks capture this, which stays valid because the class cannot be copied. They run after
    // construction, so an override of DoBeforeExecute or DoAfterExecute in a subclass is reached.
    OnBeforePost = [this](TSoapSettings& s) { BeforePost(s); };
    OnRequestEnvelope = [this](const QByteArray& b) {
        if (FMethodName.isEmpty())
            FMethodName = BodyElementName(b);
        DoBeforeExecute(FMethodName, b);
    };
    OnResponseEnvelope = [this](const QByteArray& b) { DoAfterExecute(FMethodName, b); };
}

TTervixBaseRIO::~TTervixBaseRIO() = default;

TSoapAnswer TTervixBaseRIO::Execute(const QString& methodName, const QString& soapAction, const TSoapEnvelope& envelope)
{
    // Clears the name on leaving, also when Call throws, so a later direct Call() finds it empty
    // and takes the name from its own request.
    struct TReset {
        QString& Name;
        ~TReset() { Name.clear(); }
    } reset{FMethodName};
    FMethodName = methodName;
    return Call(soapAction, envelope);
}

void TTervixBaseRIO::BeforePost(TSoapSettings& s)
{
    // The login only when asked for, so a filled name never leaks by default.
    if (FAuth_Mod == 1) {
        s.UserName = FAuth_LoginName;
        s.Password = FAuth_Password;
    } else {
        // Also wipes a login that came in with the constructor's settings.
        s.UserName.clear();
        s.Password.clear();
    }
    s.Policy.ConnectTimeoutMs = FConnect_Timeout;
    s.Policy.SendIdleTimeoutMs = FSend_Timeout;
    s.Policy.ReceiveIdleTimeoutMs = FReceive_Timeout;
    Secrets = QStringList{FAuth_LoginName, FAuth_Password};
}

void TTervixBaseRIO::DoBeforeExecute(const QString& methodName, const QByteArray& request)
{
    SaveSOAPLog(QStringLiteral("BEFORE"), methodName, request);
}

void TTervixBaseRIO::DoAfterExecute(const QString& methodName, const QByteArray& response)
{
    SaveSOAPLog(QStringLiteral("AFTER"), methodName, response);
}

void TTervixBaseRIO::SaveExtraLog(const QString&, const QString&, QIODevice&) {}

QString TTervixBaseRIO::LogFileName(const QString& folder, const QDateTime& time, const QString& functionName,
                                    const QString& phase)
{
    QString name = folder;
    if (!name.isEmpty() && !name.endsWith(QLatin1Char('/')))
        name += QLatin1Char('/');
    // At 14:07:09.042 with the function "Rate" and the phase "BEFORE" the name ends in
    // "_140709042_Rate_BEFORE.xml.log".
    name += time.toString(QStringLiteral("yyyyMMdd_HHmmsszzz"));
    if (!functionName.isEmpty())
        name += QLatin1Char('_') + functionName;
    return name + QLatin1Char('_') + phase + QStringLiteral(".xml.log");
}

void TTervixBaseRIO::SaveSOAPLog(const QString& phase, const QString& methodName, const QByteArray& message)
{
    try {
        const QString fileName =
            LogFileName(TervixNaplo::NaploMappa(), QDateTime::currentDateTime(), FFunctionName, phase);
        TervixNaplo::Naploz(QStringLiteral("SOAP napló (") + phase + QLatin1Char('.') + methodName
                            + QStringLiteral(") mentése ide: ") + fileName);
        // Opened for reading too, since SaveExtraLog reads the same file back.
        QFile f(fileName);
        if (!f.open(QIODevice::ReadWrite | QIODevice::Truncate))
            throw EInOutError(fileName + QStringLiteral(": ") + f.errorString());
        if (FEncodedLog) {
            QByteArray copy = message;
            QBuffer source(&copy);
            source.open(QIODevice::ReadOnly);
            kxcrypttools::XorStreamRandomKey(source, f);
        } else if (f.write(message) != message.size()) {
            throw EInOutError(fileName + QStringLiteral(": ") + f.errorString());
        }
        // QFile buffers what is written, so a full disk may show only here.
        if (!f.flush())
            throw EInOutError(fileName + QStringLiteral(": ") + f.errorString());
        f.seek(0);
        // A failing second copy is caught apart, so the finished main log is still closed and
        // reported as done.
        try {
            SaveExtraLog(phase, methodName, f);
        } catch (const std::exception& e) {
            TervixNaplo::NaplozHiba(QStringLiteral("SOAP napló extra mentési hiba: ") + Reason(e));
        }
        f.close();
        TervixNaplo::Naploz(QStringLiteral(" - kész."));
    } catch (const std::exception& e) {
        TervixNaplo::NaplozHiba(QStringLiteral("SOAP napló mentési hiba: ") + Reason(e));
    }
}
