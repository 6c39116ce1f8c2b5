#pragma once
// Client of the maker's cloud file service (REST, JSON answers): upload
// with owner and remark data, an owner's file list, the data of one file by
// its guest hash and the download of a file by its hash. Every call carries
// the bearer token of the cloud tools (except guest downloads), is tried up
// to three times (a 401 fetches a new token) and reports failures through
// an error text; no method raises.

#include "platform/core/datetime.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QJsonObject;
class QJsonValue;
class THttpClient;
struct THttpRequest;
struct THttpResponse;

// One stored file.
struct TTervixMSFileRec {
    QString debug_requestId;
    int id = 0;
    int nyomda_id = 0;
    int owner_id = 0;
    QString owner_app;
    QString owner_entity;
    QString file_name;
    QString file_mime_type;
    QString file_request_hash;         // authorised downloads
    QString file_request_hash_guest;   // guest access
    QString file_ext;
    QString remarks;
    QString cloud_unique_id;
    QString slug;                      // the public short code
    qint64 file_size = 0;
    TDateTime created_at = 0;
    TDateTime requested_at = 0;
    TDateTime file_request_hash_guest_expires = 0;
    bool cloud_processed = false;
};

using TTervixMSFileRecArray = QList<TTervixMSFileRec>;

// Transfer progress: the announced size, the bytes so far and a message;
// (0, 0, "") at the end of a transfer.
using TProgressProc = std::function<void(qint64 AMax, qint64 APos, const QString& aMsg)>;

class TTervixMSFileService : public QObject {
    Q_OBJECT
public:
    // The upload limit in MB (the file size in MiB rounded up may not exceed it).
    static constexpr qint64 CUploadLimitMB = 250;

    explicit TTervixMSFileService(QObject* AOwner = nullptr);
    ~TTervixMSFileService() override;

    TProgressProc ProgressProc;

    // Private unless aPublic is set: only uploads that hand out a link are public.
    bool Upload(const QString& aFilePath, const QString& aRemarks, TTervixMSFileRec& rFileRec, QString& rHiba,
                bool aPublic = false, int aUserID = 0, const QString& aOwnerApp = QString(),
                const QString& aOwnerEntity = QString());
    bool GetFileList(TTervixMSFileRecArray& rFiles, QString& rHiba, int aUserID = 0,
                     const QString& aOwnerApp = QString(), const QString& aOwnerEntity = QString());
    bool FileInfo(const QString& aGuestHASH, TTervixMSFileRec& rFileRec, QString& rHiba);
    // Downloads into aDestinationPath/aDestFileName through a temporary file
    // renamed when complete; an existing target is replaced only with
    // aOverWriteDestination. aSecure: the authorised download with the
    // bearer token; otherwise the guest download without any credentials.
    bool Download(const QString& aFileHASH, const QString& aDestinationPath, QString& rHiba,
                  bool aOverWriteDestination, const QString& aDestFileName, bool aSecure);

    // The trace of the last call (credentials masked).
    const QString& LogText() const { return FLogger; }

private:
    enum class TCall { Upload, Get, Download };
    bool Attempts(TCall call, THttpRequest& request, bool guest, THttpResponse& response,
                  const QString& target = QString(), bool overwrite = false);
    void StartCall();
    void Progress(qint64 AMax, qint64 APos, const QString& aMsg, bool always = false);

    std::unique_ptr<THttpClient> http;
    QString FLogger;
    qint64 Max = 0;
    QString lastProgressText;
    qint64 FLastPos = -1;
    qint64 FLastMax = -1;
    // A download announces its start once the answer's size is known.
    bool FStartPending = false;
};

namespace TervixAPI::MS::FileService {

// Wrappers on one shared client (made on first use); each sets the client's
// progress callback to the one given (or none).
bool FileServiceUpload(const QString& aFilePath, const QString& aRemarks, TTervixMSFileRec& rFileRec,
                       QString& rHiba, const TProgressProc& aProgress = {}, bool aPublic = false,
                       int aUserID = 0, const QString& aOwnerApp = QString(),
                       const QString& aOwnerEntity = QString());
bool FileServiceInfo(const QString& aGuestHASH, TTervixMSFileRec& rFileRec, QString& rHiba,
                     const TProgressProc& aProgress = {});
bool FileServiceDownload(const QString& aFileHASH, const QString& aDestinationPath, QString& rHiba,
                         const TProgressProc& aProgress, bool aOverWriteDestination,
                         const QString& aDestFileName, bool aSecure);
// The public link of a file: the drive host + "/f" (+ "/" + code).
QString FileServiceDriveLink(const QString& aCode = QString());

// Removes a pair of that name and adds the new one; nothing when the
// object is missing or the value is undefined.
void JSONSetPair(QJsonObject* aObject, const QString& aName, const QJsonValue& aValue);
// A number is Unix seconds (local time); a text ISO 8601 (UTC); else 0.
TDateTime JSONDateValue(const QJsonObject& aObject, const QString& aName);
// A Boolean (or the text "true"/"false"); false when missing or unreadable.
bool JSONBoolValue(const QJsonObject& aObject, const QString& aName);
// A number (or a text holding one); 0 when missing or unreadable.
double JSONFloatValue(const QJsonObject& aObject, const QString& aName);
// The mask in lower case: "yyyy", "mm", "dd", then every "y" (two-digit
// year), "m" and "d" (without leading zeros) replaced.
QString FormatDateMask(const QString& aMask, TDateTime aDate);
// The text without every "$Id: ", "$" and ".pas".
QString CleanIdStamp(const QString& aText);

// Start-up: the shared client slot is cleared. Program end: it is freed.
void Initialization();
void Finalization();

}  // namespace TervixAPI::MS::FileService
