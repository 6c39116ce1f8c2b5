#pragma once
// Ready-made file transfers with a small progress window: a copy on disk,
// a download from the cloud file service by guest hash (then opened), and
// an upload to the file service for sending a link.

#include "framework/tervixformdevexunit.h"
#include "ui_masolas.h"

#include <QString>


class TMasolasForm : public TTervixDevExForm, public Ui::TMasolasForm {
    Q_OBJECT
public:
    explicit TMasolasForm(QObject* AOwner = nullptr);
    ~TMasolasForm() override;

    // Animate1: the file-copy picture; Nev: the file's name; ProgressBar1.

    // Copies the file in pieces of 1 MiB into a temporary file beside the
    // destination, renamed over it when complete; raises on failure.
    void CopyFileWithProgressBar1(const QString& aSourceFN, const QString& aDestinationFN);
    // A progress callback of the file service: maximum and position of the
    // bar; pending events are handled at most every 500 ms.
    void _LogProgress(qint64 AMax, qint64 APos, const QString& aMsg);
    void FormShow(QObject* Sender);

    // The bar's range in the 64-bit units of the transfer.
    qint64 ProgressMax() const;
    qint64 ProgressPosition() const;

private:
    void SetProgressRange(qint64 AMax);
    void SetProgressPosition(qint64 APos);
    int FShift = 0;   // 64-bit values are shifted right to fit the bar
    qint64 FMax = 0;
    qint64 FPos = 0;
};

namespace Masolas {

// The copy routine's window while it runs; null otherwise.
extern TMasolasForm* MasolasForm;

// Copies under the progress window; errors are logged and shown, the
// result is false then.
bool CopyFileWithProgressWindow(const QString& aSource, const QString& aDestination);
// Downloads the file of a guest hash into aDestFolder (asking for the
// folder when aAskFolder; the temporary folder when empty and not asking)
// and opens the folder (when asked) or the file. rFileName receives the
// full path.
bool DownloadFileWithProgressBar(const QString& aGuestHash, const QString& aDestFolder, QString& rFileName,
                                 bool aAskFolder);
// Uploads a file and returns its guest hash and short code; public when
// its link is to be sent, else private.
bool UploadFileWithProgressBar(const QString& aFilePath, const QString& aRemarks, QString& rGuestHash,
                               QString& rSlug, bool aPublic = true);

}  // namespace Masolas
