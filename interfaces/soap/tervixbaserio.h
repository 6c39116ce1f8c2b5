#pragma once
// The logging SOAP client the customer-system links and the exchange-rate
// client run on: the platform's SOAP transport with fixed default
// time-outs, an optional login handed to every HTTP request (HTTP basic
// authentication only, never inside an envelope) and one file per request
// and per answer in the application log folder, plain or scrambled.
// Subclasses copy the logged message to a second place by SaveExtraLog.
// Logging never makes a call fail.

#include "platform/net/soaptransport.h"

#include <QString>

class QDateTime;
class QIODevice;

class TTervixBaseRIO : public TSoapTransport {
public:
    // settings give the address and CA file; the time-outs and the login
    // of each call come from the properties below.
    explicit TTervixBaseRIO(const TSoapSettings& settings);
    virtual ~TTervixBaseRIO();
    TTervixBaseRIO(const TTervixBaseRIO&) = delete;
    TTervixBaseRIO& operator=(const TTervixBaseRIO&) = delete;

    const QString& FunctionName() const { return FFunctionName; }
    void SetFunctionName(const QString& value) { FFunctionName = value; }
    bool EncodedLog() const { return FEncodedLog; }
    void SetEncodedLog(bool value) { FEncodedLog = value; }
    // 0: no login of its own; 1: Auth_LoginName and Auth_Password on each request.
    int Auth_Mod() const { return FAuth_Mod; }
    void SetAuth_Mod(int value) { FAuth_Mod = value; }
    const QString& Auth_LoginName() const { return FAuth_LoginName; }
    void SetAuth_LoginName(const QString& value) { FAuth_LoginName = value; }
    const QString& Auth_Password() const { return FAuth_Password; }
    void SetAuth_Password(const QString& value) { FAuth_Password = value; }
    int Connect_Timeout() const { return FConnect_Timeout; }
    void SetConnect_Timeout(int value) { FConnect_Timeout = value; }
    int Send_Timeout() const { return FSend_Timeout; }
    void SetSend_Timeout(int value) { FSend_Timeout = value; }
    int Receive_Timeout() const { return FReceive_Timeout; }
    void SetReceive_Timeout(int value) { FReceive_Timeout = value; }

    // One call of the method: its request and answer logged as "BEFORE"
    // and "AFTER". Call() works too; the method name is then the request's
    // body element.
    TSoapAnswer Execute(const QString& methodName, const QString& soapAction, const TSoapEnvelope& envelope);

    // The log file name of a message: the log folder, the local time
    // "yyyyMMdd_HHmmsszzz", "_" FunctionName when set, "_", the phase and ".xml.log".
    static QString LogFileName(const QString& folder, const QDateTime& time, const QString& functionName,
                               const QString& phase);

protected:
    virtual void DoBeforeExecute(const QString& methodName, const QByteArray& request);
    virtual void DoAfterExecute(const QString& methodName, const QByteArray& response);
    // After each message is written: the phase, the method and the log file
    // just written (its content, scrambled when EncodedLog), at its start and
    // open only for the duration of the call.
    virtual void SaveExtraLog(const QString& phase, const QString& methodName, QIODevice& logStream);

private:
    void SaveSOAPLog(const QString& phase, const QString& methodName, const QByteArray& message);
    void BeforePost(TSoapSettings& settings);

    QString FAuth_Password;
    QString FAuth_LoginName;
    int FAuth_Mod = 0;
    int FConnect_Timeout = 5000;
    int FReceive_Timeout = 20000;
    int FSend_Timeout = 10000;
    QString FFunctionName;
    bool FEncodedLog = false;
    QString FMethodName;
};
