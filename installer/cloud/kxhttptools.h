#pragma once
// TKXHTTPXMLObject: sends an XML or SOAP text to an address and keeps the
// status and the answer for the caller. Server certificates are always
// verified; CAFile adds trusted CA certificates besides the system's.

#include "base/kxsystools.h"

#include <QObject>
#include <QString>
#include <QVariant>

class TKXHTTPXMLObject : public QObject {
    Q_OBJECT
public:
    explicit TKXHTTPXMLObject(QObject* aOwner = nullptr);
    ~TKXHTTPXMLObject() override;

    QString URL;
    QString InputXMLText;
    // Kept for callers that set it; certificate errors are never ignored.
    bool IgnoreCertificate = false;
    QString CAFile;
    int ResolveTimeout = 0;        // ms, 0: none
    int ConnectTimeout = 120000;   // ms
    int SendTimeout = 300000;      // ms, 0: none
    int ReceiveTimeout = 300000;   // ms, 0: none
    QString ProxySetting;          // "0" default, "1" direct, "2" the named proxy; empty: untouched
    QString ProxyServer;
    QString ProxyBypassList;
    QString ProxyUserName;         // empty: no proxy credentials
    QString ProxyPassword;
    bool IgnoreXMLHeaderChecking = false;
    bool NormalHTTPMode = true;    // a non-XML answer is no error

    int StatusCode = 0;            // HTTP status, -1 error, -2 unexpected answer
    QString StatusText;
    QVariant ResultText;
    QVariant ResultXMLText;

    // Replaces the extra request headers.
    void SetHeader(const TKXKeyValueArray& Header);
    const TKXKeyValueArray& Header() const { return FHeader; }

    // Sends InputXMLText to URL with the method; never raises.
    void Post(const QString& Method, const QString& ContentType);

private:
    TKXKeyValueArray FHeader;
};
