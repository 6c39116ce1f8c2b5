#pragma once
// The data module of the self-update engine: its own connection to the
// update database (SSL with a client certificate, the server's certificate
// verified against the configured CA), one query, the styles of a build
// list and the progress handler of the ZIP extraction.

#include "installer/tervixfrissitesbeallitasok.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

class TPgConnection;
class TPgQuery;
class TStyle;
class TStyleRepository;
struct TPgNotification;

class TdmTervixPROSelfUpdate : public QObject {
    Q_OBJECT
public:
    // The settings default to the program-wide ones.
    explicit TdmTervixPROSelfUpdate(QObject* AOwner = nullptr);
    TdmTervixPROSelfUpdate(const TFrissitesBeallitasok& Beallitasok, QObject* AOwner);
    ~TdmTervixPROSelfUpdate() override;

    TPgConnection* pgConn;
    TPgQuery* qData;
    TStyleRepository* cxStyleRepository1;
    TStyle* cxsNotDownloaded;
    TStyle* cxsAlreadyIncluded;

    // Connects, trying the primary and then the secondary server; with
    // aRWClusterOnly a server counts only when it is read-write and the
    // updater has its rights there. Without it a read-write server is
    // preferred and a standby serves only when no read-write server answers
    // (CsakOlvashato() then tells). Failures are logged; true when connected.
    bool Init(bool aRWClusterOnly);
    // The connected server is a standby: nothing can be written there.
    bool CsakOlvashato() const { return FCsakOlvashato; }
    // Discontinued; logs and returns false.
    bool InitFIX(const QString& pgUser, const QString& pgPwd, const QString& fCert, const QString& fKey);

    void DataModuleCreate(QObject* Sender);
    void DataModuleDestroy(QObject* Sender);

    // Connection events (log lines).
    void pgConnAfterConnect(QObject* Sender);
    void pgConnAfterDisconnect(QObject* Sender);
    void pgConnBeforeConnect(QObject* Sender);
    void pgConnError(QObject* Sender, const QString& Message);
    void pgConnNotice(QObject* Sender, const QString& Severity, const QString& Message);
    void pgConnNotification(QObject* Sender, const TPgNotification& Notification);

    // Style of a row of a build list: cxsAlreadyIncluded when the row's
    // "kod" is not above this program's build number, else cxsNotDownloaded
    // when its "letoltve" is null, else unchanged. ViewFields are the fields
    // the list's columns show; RecordValue gives the row's value of a field.
    void VersionHistoryOnGetCellStyleEvent(const QStringList& ViewFields,
                                           const std::function<QVariant(const QString& Field)>& RecordValue,
                                           TStyle*& AStyle) const;

    // The ZIP extraction's progress in the notification window.
    static void ZipProgress(const QString& FileName, qint64 Position, qint64 UncompressedSize, bool ForWriting);
    // The text ZipProgress shows.
    static QString ZipProgressText(const QString& FileName, qint64 Position, qint64 UncompressedSize,
                                   bool ForWriting);

    const TFrissitesBeallitasok& Beallitasok() const { return FBeallitasok; }
    // The application name the connection reports to the server.
    static QString KapcsolatNev();

private:
    // One server: true when connected (and, with aRWClusterOnly, with rights).
    bool SzerverProba(const QString& Nev, const QString& Szerver, bool aRWClusterOnly);
    bool JogEllenorzes();
    // Asks the connected server whether it is a standby (logged when so).
    bool OlvasasiUzemmod();

    TFrissitesBeallitasok FBeallitasok;
    bool FCsakOlvashato = false;
};
