#include "installer/cloud/tervixcloudtools.h"

#include "framework/mailsecret.h"
#include "framework/tervixnaplo.h"
#include "platform/core/exceptions.h"
#include "platform/core/inifile.h"
#include "platform/core/strutils.h"
#include "platform/net/credmask.h"
#include "platform/net/httpclient.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>

namespace TervixCloudTools {

namespace {

// The token answer is a small JSON object.
constexpr qint64 CTokenAnswerLimit = 1024 * 1024;

struct TCloudState {
    bool Staging = false;
    TACClientData Client;
    QString Token;
    TCloudSettings Settings;
};

TCloudState& State()
{
    static TCloudState state;
    return state;
}

QString EnvValue(const char* name, bool& present)
{
    present = qEnvironmentVariableIsSet(name);
    return present ? qEnvironmentVariable(name) : QString();
}

// The stored client secret: a protected value is decrypted, one in the clear
// is accepted with a warning naming the setting. One that cannot be read is
// logged without its value and left empty, so the token request fails as
// without a secret.
QString ReadClientSecret(const QString& stored)
{
    try {
        return MailSecret::UnprotectSecret(stored, QStringLiteral("tervixcloud.ini [cloud] ClientSecret"));
    } catch (const Exception& e) {
        TervixNaplo::NaplozHiba(QStringLiteral("A felhő kliens titka (tervixcloud.ini [cloud] ClientSecret) "
                                               "nem olvasható: ")
                                + e.Message());
        return QString();
    }
}

}  // namespace

bool StagingCheck()
{
    try {
        return qEnvironmentVariable(CStagingVariable) == QLatin1String(CStagingValue);
    } catch (...) {
        return false;
    }
}

bool IsStaging()
{
    return State().Staging;
}

TCloudSettings& CloudSettings()
{
    return State().Settings;
}

TCloudSettings LoadCloudSettings()
{
    TCloudSettings s;
    QString file = qEnvironmentVariable("TERVIX_CLOUD_INI");
    if (file.isEmpty())
        file = ExtractProgramPath() + QStringLiteral("tervixcloud.ini");
    const QString section = QStringLiteral("cloud");
    QString folder;
    try {
        if (QFileInfo(file).isFile()) {
            TIniFile ini(file);
            s.AuthHost = ini.ReadString(section, QStringLiteral("AuthHost"), s.AuthHost).trimmed();
            s.ClientID = ini.ReadInteger(section, QStringLiteral("ClientID"), s.ClientID);
            s.ClientSecret = ReadClientSecret(ini.ReadString(section, QStringLiteral("ClientSecret"), QString()).trimmed());
            s.FileServiceHost = ini.ReadString(section, QStringLiteral("FileServiceHost"), QString()).trimmed();
            s.DriveHost = ini.ReadString(section, QStringLiteral("DriveHost"), QString()).trimmed();
            s.CAFile = ini.ReadString(section, QStringLiteral("CAFile"), QString()).trimmed();
            s.Source = QFileInfo(file).absoluteFilePath();
            folder = QFileInfo(file).absolutePath();
        }
    } catch (const Exception& e) {
        TervixNaplo::NaplozHiba(QStringLiteral("A felhő beállítások nem olvashatók: ") + e.Message());
    }
    bool present = false;
    QString v = EnvValue("TERVIX_CLOUD_AUTHHOST", present);
    if (present)
        s.AuthHost = v.trimmed();
    v = EnvValue("TERVIX_CLOUD_CLIENTID", present);
    if (present) {
        bool ok = false;
        const int id = v.trimmed().toInt(&ok);
        if (ok)
            s.ClientID = id;
    }
    v = EnvValue("TERVIX_CLOUD_CLIENTSECRET", present);
    if (present)
        s.ClientSecret = v.trimmed();
    v = EnvValue("TERVIX_CLOUD_FILESERVICEHOST", present);
    if (present)
        s.FileServiceHost = v.trimmed();
    v = EnvValue("TERVIX_CLOUD_DRIVEHOST", present);
    if (present)
        s.DriveHost = v.trimmed();
    v = EnvValue("TERVIX_CLOUD_CAFILE", present);
    if (present) {
        s.CAFile = v.trimmed();
        folder.clear();   // relative to the working folder, as any path of the environment
    }
    if (!s.CAFile.isEmpty() && QFileInfo(s.CAFile).isRelative() && !folder.isEmpty())
        s.CAFile = QDir(folder).absoluteFilePath(s.CAFile);
    return s;
}

void ApplyCloudHttpSettings(THttpSettings& settings)
{
    settings.CaFile = State().Settings.CAFile;
}

QString CloudApiURL(const QString& hostAndPath)
{
    return QStringLiteral("https://") + (State().Staging ? QStringLiteral("staging.") : QString()) + hostAndPath;
}

QString AuthServiceURL(const QString& path)
{
    return CloudApiURL(State().Settings.AuthHost + QStringLiteral("/auth/")) + path;
}

QString ErrorDescriptionOf(const QString& response)
{
    if (response.trimmed().isEmpty())
        return QString();
    QJsonParseError err;
    const QJsonDocument doc = QJsonDocument::fromJson(response.toUtf8(), &err);
    if (err.error != QJsonParseError::NoError || !doc.isObject())
        return QStringLiteral("N/A");
    const QJsonValue v = doc.object().value(QStringLiteral("error_description"));
    if (v.isUndefined() || v.isNull())
        return QStringLiteral("N/A");
    if (v.isString())
        return v.toString();
    return v.toVariant().toString();
}

bool GetSAClientToken(int clientId, const QString& clientSecret, QString& token, bool force)
{
    TCloudState& st = State();
    token.clear();
    const bool request = st.Token.isEmpty() || clientId != st.Client.ClientID
                         || clientSecret != st.Client.ClientSecret || force;
    if (request) {
        try {
            st.Client.ClientID = clientId;
            st.Client.ClientSecret = clientSecret;
            const QByteArray form = HttpFormUrlEncode({
                {QStringLiteral("grant_type"), QStringLiteral("client_credentials")},
                {QStringLiteral("client_id"), QString::number(clientId)},
                {QStringLiteral("client_secret"), clientSecret},
            });
            const QString url = AuthServiceURL(QStringLiteral("token"));
            TervixNaplo::NaplozDebug(SafeUrl(url));
            TervixNaplo::NaplozDebug(MaskCredentials(QString::fromUtf8(form)));
            if (st.Settings.AuthHost.isEmpty())
                throw Exception(QStringLiteral("Az azonosító szolgáltatás címe nincs beállítva!"));

            TNetPolicy policy;
            policy.MaxAnswerBytes = CTokenAnswerLimit;
            THttpClient http(policy);
            ApplyCloudHttpSettings(http.Settings);
            THttpRequest req;
            req.Method = "POST";
            req.Url = url;
            req.Body = form;
            req.ContentType = "application/x-www-form-urlencoded";
            const THttpResponse resp = http.Execute(req);
            if (!resp.Ok())
                throw Exception(resp.ErrorText);
            const QString answer = QString::fromUtf8(resp.Body);
            if (!resp.Success()) {
                QString msg = QStringLiteral("HTTP %1 %2").arg(resp.StatusCode).arg(resp.StatusText);
                const QString descr = ErrorDescriptionOf(answer);
                if (!descr.isEmpty() && descr != QLatin1String("N/A"))
                    msg += QStringLiteral(": ") + descr;
                throw Exception(msg);
            }
            if (!answer.isEmpty()) {
                QJsonParseError err;
                const QJsonDocument doc = QJsonDocument::fromJson(resp.Body, &err);
                if (err.error != QJsonParseError::NoError || !doc.isObject())
                    throw Exception(QStringLiteral("A válasz nem JSON objektum!"));
                const QJsonValue v = doc.object().value(QStringLiteral("access_token"));
                if (!v.isString() || v.toString().isEmpty())
                    throw Exception(QStringLiteral("A válasz nem tartalmaz access_token értéket!"));
                st.Token = v.toString();
            }
        } catch (const Exception& e) {
            TervixNaplo::NaplozHiba(QStringLiteral("GetSAClientToken: ") + MaskCredentials(e.Message()));
        } catch (const std::exception& e) {
            TervixNaplo::NaplozHiba(QStringLiteral("GetSAClientToken: ") + QString::fromLocal8Bit(e.what()));
        }
    }
    token = st.Token;
    return !token.isEmpty();
}

void GetClientToken(bool force, QString& token)
{
    const TACClientData c = State().Client;
    if (!GetSAClientToken(c.ClientID, c.ClientSecret, token, force))
        token.clear();
}

void SetClientCredentials(int clientId, const QString& clientSecret, const QString& publicKey)
{
    TACClientData& c = State().Client;
    c.ClientID = clientId;
    c.ClientSecret = clientSecret;
    c.ClientPublicKey = publicKey;
}

const TACClientData& ClientData()
{
    return State().Client;
}

void Initialization()
{
    TCloudState& st = State();
    st.Staging = StagingCheck();
    st.Client = TACClientData();
    if (st.Staging)
        TervixNaplo::Naploz(QStringLiteral("*** Figyelem, az API-STAGING mód jelenleg AKTÍV ***"));
    st.Settings = LoadCloudSettings();
    SetClientCredentials(st.Settings.ClientID, st.Settings.ClientSecret, QString());
}

void Finalization()
{
    TCloudState& st = State();
    st.Client = TACClientData();
    st.Token.clear();
}

}  // namespace TervixCloudTools
