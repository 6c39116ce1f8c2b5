/*
 * Runs copies, downloads and uploads under a small progress window that stays on top. The
 * functions of namespace Masolas create the form, let the work report to its bar, and turn errors
 * into a message and a false result. A disk copy drives the bar itself inside
 * CopyFileWithProgressBar1, while the file service reports to _LogProgress through a callback.
 * Both ways handle pending events in between, so that the window is still drawn during long work.
 */
#include "installer/cloud/masolas.h"

#include "base/kxmswintools.h"
#include "base/kxvcltools.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixnaplo.h"
#include "installer/cloud/tervixapi.ms.fileservice.h"
#include "platform/core/exceptions.h"
#include "platform/core/strutils.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/guitools.h"
#include "platform/os/processes.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QSaveFile>
#include <QStyle>

#include <climits>
#include <memory>

using TervixNaplo::Naploz;
using TervixNaplo::NaplozHiba;

namespace {

constexpr qint64 CPieceSize = 1048576;
constexpr qint64 CMessageInterval = 500;

// When pending events were last handled during a network transfer.
QElapsedTimer& LastMessages()
{
    // One timer serves all windows and starts out invalid, so the first report in the program
    // handles events at once.
    static QElapsedTimer timer;
    return timer;
}

// The program's shared save dialog: its initial folder carries over from
// one use to the next.
TSaveDialog& SharedSaveDialog()
{
    static TSaveDialog dialog;
    return dialog;
}

using TMasolasFormPtr = std::unique_ptr<TMasolasForm, TFormDeleter>;

TMasolasFormPtr NewProgressWindow(const QString& fileName)
{
    auto* form = CreateForm<TMasolasForm>();
    Application()->OwnForm(form);
    form->Nev->setText(fileName);
    form->Show();
    // Draws the window before the long work starts, without waiting for the event loop.
    form->repaint();
    return TMasolasFormPtr(form);
}

// The stored name without any folder part, whichever separator it uses.
QString NamePart(const QString& name)
{
    // lastIndexOf gives -1 for an absent separator, so the larger index is the last separator of
    // either kind: a/b\c.txt gives c.txt. A name that ends in a separator gives an empty text.
    const int cut = std::max(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\')));
    return cut >= 0 ? name.mid(cut + 1) : name;
}

}  // namespace

TMasolasForm::TMasolasForm(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    SetBorderStyle(bsToolWindow);
    SetBorderIcons(0);
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    SetPosition(poScreenCenter);
    setupUi(this);
    Animate1->setPixmap(style()->standardIcon(QStyle::SP_FileIcon).pixmap(32, 32));

    OnShow = [this](QObject* s) { FormShow(s); };
}

TMasolasForm::~TMasolasForm()
{
    BeforeDestruction();
}

void TMasolasForm::FormShow(QObject*)
{
    guitools::ProcessMessages();
}

void TMasolasForm::SetProgressRange(qint64 AMax)
{
    // QProgressBar counts in int, so the maximum is halved until it fits. 3 GiB (3221225472) is
    // above INT_MAX (2147483647), takes one shift and gives a range of 1610612736. A maximum of 0
    // turns the bar into a busy indicator.
    FMax = std::max<qint64>(AMax, 0);
    FShift = 0;
    while ((FMax >> FShift) > INT_MAX)
        ++FShift;
    ProgressBar1->setRange(0, int(FMax >> FShift));
}

void TMasolasForm::SetProgressPosition(qint64 APos)
{
    // Uses FMax and FShift of the current transfer, so SetProgressRange must have been called
    // first.
    FPos = std::clamp<qint64>(APos, 0, FMax);
    ProgressBar1->setValue(int(FPos >> FShift));
}

qint64 TMasolasForm::ProgressMax() const
{
    return FMax;
}

qint64 TMasolasForm::ProgressPosition() const
{
    return FPos;
}

void TMasolasForm::_LogProgress(qint64 AMax, qint64 APos, const QString&)
{
    SetProgressRange(AMax);
    SetProgressPosition(APos);
    ProgressBar1->repaint();
    QElapsedTimer& last = LastMessages();
    if (!last.isValid() || last.elapsed() > CMessageInterval) {
        guitools::ProcessMessages();
        last.start();
    }
}

void TMasolasForm::CopyFileWithProgressBar1(const QString& aSourceFN, const QString& aDestinationFN)
{
    Naploz(QStringLiteral("Másolás indítása."));
    setEnabled(false);
    // The window is disabled during the copy, because the events handled in the loop would
    // otherwise let the user act on it. The destructor of this local enables it again on return
    // and on a throw alike.
    struct TEnable {
        QWidget* W;
        ~TEnable() { W->setEnabled(true); }
    } enable{this};

    const QString folder = ExtractFileDir(aDestinationFN);
    Naploz(QStringLiteral("Mappa létrehozása, ha nincs: ") + folder);
    // A bare file name has no folder part and needs none created. A folder that could not be made
    // shows up below, when the destination fails to open.
    if (!folder.isEmpty())
        QDir().mkpath(folder);
    try {
        Naploz(QStringLiteral("A forrás megnyitása olvasásra: ") + aSourceFN);
        QFile source(aSourceFN);
        if (!source.open(QIODevice::ReadOnly))
            throw Exception(source.errorString());
        Naploz(QStringLiteral("A cél megnyitása írásra: ") + aDestinationFN);
        // Written beside the destination and renamed when complete: a failed
        // copy leaves no half file, and a copy onto itself keeps the data.
        QSaveFile dest(aDestinationFN);
        if (!dest.open(QIODevice::WriteOnly))
            throw Exception(dest.errorString());
        const qint64 size = source.size();
        Naploz(QStringLiteral("Méret: ") + QString::number(size));
        Naploz(QStringLiteral("... másolás ..."));
        SetProgressRange(size);
        SetProgressPosition(0);
        qint64 done = 0;
        QByteArray buffer;
        // The size is taken once before the loop: bytes appended to the source later are not
        // copied, and a source that shrinks ends in an error. An empty file skips the loop and is
        // still committed.
        while (done < size) {
            guitools::ProcessMessages();
            buffer = source.read(std::min(CPieceSize, size - done));
            if (buffer.isEmpty())
                throw Exception(source.errorString().isEmpty() ? QStringLiteral("Váratlan fájlvég") : source.errorString());
            if (dest.write(buffer) != buffer.size())
                throw Exception(dest.errorString());
            // Advances by the bytes really read, so after a short read the loop asks for the rest.
            done += buffer.size();
            SetProgressPosition(done);
        }
        if (!dest.commit())
            throw Exception(dest.errorString());
        Naploz(QStringLiteral(" - kész."));
        guitools::ProcessMessages();
        Close();
    } catch (const Exception& e) {
        throw Exception(QStringLiteral("Fájl másolási hiba. Hibaüzenet:\r") + e.Message());
    }
    Naploz(QStringLiteral("Másolás vége."));
}

namespace Masolas {

TMasolasForm* MasolasForm = nullptr;

bool CopyFileWithProgressWindow(const QString& aSource, const QString& aDestination)
{
    Naploz(QStringLiteral("Fájl másolás indítása:\r\nForrás: ") + aSource + QStringLiteral("\r\n")
           + QStringLiteral("Cél: ") + aDestination);
    bool result = false;
    TMasolasFormPtr form = NewProgressWindow(ExtractFileName(aSource));
    MasolasForm = form.get();
    try {
        form->CopyFileWithProgressBar1(aSource, aDestination);
        result = true;
    } catch (const Exception& e) {
        // The window stays on top of others, so it is hidden before the message appears.
        form->Hide();
        const QString text = QStringLiteral("A fájl másolása közben hiba történt. A hibaüzenet: ") + e.Message();
        NaplozHiba(text);
        frmTervixMsgDialog::TervixShowMessage(text);
    }
    form->Hide();
    form.reset();
    MasolasForm = nullptr;
    Naploz(QStringLiteral("Másolás vége."));
    return result;
}

bool DownloadFileWithProgressBar(const QString& aGuestHash, const QString& aDestFolder, QString& rFileName,
                                 bool aAskFolder)
{
    using namespace TervixAPI::MS::FileService;
    auto* raw = CreateForm<TMasolasForm>();
    Application()->OwnForm(raw);
    TMasolasFormPtr form(raw);

    TTervixMSFileRec rec;
    QString hiba;
    // The service is asked before the window is shown, because the name for the window and for the
    // saved file comes from its answer.
    if (!FileServiceInfo(aGuestHash, rec, hiba)) {
        frmTervixMsgDialog::TervixErrorMessage(QStringLiteral("HASH hiba:\r") + hiba);
        return false;
    }
    QString fileName = rec.file_name;
    if (!rec.file_ext.isEmpty())
        fileName += QStringLiteral(".") + rec.file_ext;
    // The extension is added first, report and pdf giving report.pdf; then any folder in the name
    // is dropped, since the service's Download refuses a name with separators.
    fileName = NamePart(fileName);
    form->Nev->setText(fileName);
    form->Show();
    form->repaint();

    QString folder = aDestFolder;
    if (aAskFolder) {
        TSaveDialog& dlg = SharedSaveDialog();
        if (folder.isEmpty())
            dlg.InitialDir.clear();
        dlg.FileName = fileName;
        if (!dlg.Execute())
            return false;
        folder = ExtractFileDir(dlg.FileName);
    } else if (folder.isEmpty()) {
        folder = ExcludeTrailingPathDelimiter(kxmswintools::GetTempDirectory());
    }

    TMasolasForm* f = form.get();
    // The callback holds a bare pointer to the form, so the form must live until the download has
    // returned.
    const TProgressProc progress = [f](qint64 AMax, qint64 APos, const QString& aMsg) { f->_LogProgress(AMax, APos, aMsg); };
    // Uses file_request_hash from the record, not the guest hash the caller gave, because the last
    // argument selects the secure address. A file of the same name in the folder is overwritten.
    if (!FileServiceDownload(rec.file_request_hash, folder, hiba, progress, true, fileName, true)) {
        form->Hide();
        frmTervixMsgDialog::TervixErrorMessage(QStringLiteral("Letöltési hiba:\r") + hiba);
        return false;
    }
    rFileName = IncludeTrailingPathDelimiter(folder) + fileName;
    form->Hide();
    processes::ShellOpen(aAskFolder ? folder : rFileName);
    return true;
}

bool UploadFileWithProgressBar(const QString& aFilePath, const QString& aRemarks, QString& rGuestHash,
                               QString& rSlug, bool aPublic)
{
    using namespace TervixAPI::MS::FileService;
    TMasolasFormPtr form = NewProgressWindow(ExtractFileName(aFilePath));
    TMasolasForm* f = form.get();
    const TProgressProc progress = [f](qint64 AMax, qint64 APos, const QString& aMsg) { f->_LogProgress(AMax, APos, aMsg); };
    TTervixMSFileRec rec;
    QString hiba;
    if (!FileServiceUpload(aFilePath, aRemarks, rec, hiba, progress, aPublic, 0, QStringLiteral("tervix"),
                           QStringLiteral("tervix"))) {
        form->Hide();
        kxvcltools::AppMessageBox(QStringLiteral("Sikertelen feltöltés:\r") + hiba);
        return false;
    }
    // Handed out only after success, so on failure the caller's variables keep their values.
    rGuestHash = rec.file_request_hash_guest;
    rSlug = rec.slug;
    return true;
}

}  // namespace Masolas
