/*
 * Fetches one file over HTTPS behind a modal dialog and moves it to its target name only after
 * checking it. FajlLetoltes fills the fields of the dialog and shows it; the first activation
 * starts a one-shot timer, whose handler runs Letoltes on the GUI thread. Failures travel as
 * exceptions up to Timer1Timer, which keeps their text in FError, and FajlLetoltes reads its
 * result from there once the dialog has closed. An abort is just the flag FAborted, which
 * BytesArrived passes on to the HTTP client while data comes in.
 */
#include "portal/frmtervixfajlletolto.h"

#include "base/kxfilesystools.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixutils.h"
#include "platform/core/exceptions.h"
#include "platform/core/restoreguard.h"
#include "platform/core/sysutils.h"
#include "platform/net/httpclient.h"
#include "portal/qw_urltipusok.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QThread>
#include <QTimer>
#include <QUuid>

#include <algorithm>
#include <limits>
#include <memory>
#include <optional>
#include "platform/core/utf8.h"
#include "portal/portalrovid.h"

namespace {

using PortalRovid::Ezres;

// The digest kind of a checksum by its length in hex digits; none when unknown.
std::optional<QCryptographicHash::Algorithm> ChecksumFajta(const QString& Checksum)
{
    static const QRegularExpression hex(QStringLiteral("^[0-9A-Fa-f]+$"));
    // Tested before the length, so a 32-character text that is not hex counts as unknown and not
    // as MD5.
    if (!hex.match(Checksum).hasMatch())
        return std::nullopt;
    switch (Checksum.size()) {
    case 32: return QCryptographicHash::Md5;
    case 40: return QCryptographicHash::Sha1;
    case 64: return QCryptographicHash::Sha256;
    case 128: return QCryptographicHash::Sha512;
    default: return std::nullopt;
    }
}

// Feeds the file through the hash without loading it whole. The result is lower-case hex, hence
// the caller's comparison without regard to case.
QString FajlChecksum(const QString& Path, QCryptographicHash::Algorithm a)
{
    QFile f(Path);
    if (!f.open(QIODevice::ReadOnly))
        throw Exception(f.errorString());
    QCryptographicHash h(a);
    h.addData(&f);
    return QString::fromLatin1(h.result().toHex());
}

}  // namespace

namespace frmTervixFajlLetolto {

QString BiztonsagosFajlnev(const QString& PortalNev)
{
    QString n = PortalNev;
    // lastIndexOf gives -1 when there is no separator, and then per + 1 = 0 keeps the whole name.
    const int per = int(std::max(n.lastIndexOf(u'/'), n.lastIndexOf(u'\\')));
    n = n.mid(per + 1);
    QString t;
    for (const QChar c : n)
        if (c.unicode() >= 0x20 && c.unicode() != 0x7F && c != u':')
            t += c;
    // Dots and blanks are taken off in any mixture: "..\.. .terv.pdf" leaves "terv.pdf". A name of
    // dots alone ends empty and becomes "fajl".
    while (t.startsWith(u'.') || t.startsWith(u' '))
        t.remove(0, 1);
    t = t.trimmed();
    return t.isEmpty() ? QStringLiteral("fajl") : t;
}

QString MegtekintesMappa()
{
    const QString m = QDir(TervixUtils::GetTempKonyvtar()).filePath(QStringLiteral("qwfajlok"));
    kxfilesystools::ForceDirectoriesEx(m);
    // Set on each call, so a folder that already existed with wider rights is narrowed too.
    QFile::setPermissions(m, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return m;
}

bool FajlLetoltes(const QString& URL, const QString& FileName, bool Force, qint64 Meret, const QString& Checksum)
{
    try {
        kxfilesystools::ForceDirectoriesEx(QFileInfo(FileName).absolutePath());
        if (!Force && QFileInfo::exists(FileName))
            return true;
        std::unique_ptr<Tfrm_TervixTervixFajlLetolto, TFormDeleter> f(CreateForm<Tfrm_TervixTervixFajlLetolto>(nullptr));
        // The fields must be filled before ShowModal, because activation starts the download by
        // itself.
        f->FUrl = URL;
        f->FFilename = FileName;
        f->FForceDL = Force;
        f->FVartMeret = Meret;
        f->FChecksum = Checksum.trimmed();
        f->ShowModal();
        return f->FError.isEmpty();
    } catch (const std::exception& e) {
        frmTervixMsgDialog::TervixShowMessage(L("Fájl letöltési hiba. A hibaüzenet: ") + ExceptionMessage(e));
        return false;
    }
}

bool FajlLetoltes(const QString& URL, const QString& FileName, bool Force)
{
    // -1 and the empty text mean nothing was given by the portal; the size announced by the server
    // is still checked.
    return FajlLetoltes(URL, FileName, Force, -1, QString());
}

}  // namespace frmTervixFajlLetolto

Tfrm_TervixTervixFajlLetolto::Tfrm_TervixTervixFajlLetolto(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    SetPosition(poScreenCenter);
    SetBorderStyle(bsDialog);
    setupUi(this);
    lblMeret->clear();
    lblLetoltve->clear();
    btnMegszakit->setVisible(true);
    btnBezar->setVisible(false);
    btnBezar->SetModalResult(mrCancel);
    Timer1 = new QTimer(this);
    Timer1->setSingleShot(true);
    // The short delay lets the activation finish, so that the download runs from the dialog's own
    // event loop.
    Timer1->setInterval(1);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    connect(btnMegszakit, &QPushButton::clicked, this, [this] { btnMegszakitClick(); });
}

Tfrm_TervixTervixFajlLetolto::~Tfrm_TervixTervixFajlLetolto() = default;

void Tfrm_TervixTervixFajlLetolto::Activate()
{
    TTervixDevExForm::Activate();
    FormActivate();
}

void Tfrm_TervixTervixFajlLetolto::FormActivate()
{
    // A window is activated again whenever it regains the focus; the flag keeps the download from
    // starting twice.
    if (FAktivalva)
        return;
    FAktivalva = true;
    Timer1->start();
}

void Tfrm_TervixTervixFajlLetolto::btnMegszakitClick() { FAborted = true; }

bool Tfrm_TervixTervixFajlLetolto::BytesArrived(qint64 Kapott)
{
    lblLetoltve->setText(Ezres(Kapott));
    ProgressBar1->setValue(int(std::min<qint64>(Kapott, ProgressBar1->maximum())));
    // The transfer holds the GUI thread, so a click on the abort button can only be handled here,
    // before FAborted is read.
    QApplication::processEvents();
    return !FAborted;
}

void Tfrm_TervixTervixFajlLetolto::Timer1Timer()
{
    Timer1->stop();
    FError.clear();
    try {
        Letoltes();
    } catch (const std::exception& e) {
        // Caught here because an exception must not leave a slot and pass through the Qt event
        // loop.
        FError = ExceptionMessage(e);
    }
    if (FError.isEmpty()) {
        SetModalResult(mrOk);
        return;
    }
    lblHiba->setText(FError);
    btnMegszakit->setVisible(false);
    btnBezar->setVisible(true);
}

void Tfrm_TervixTervixFajlLetolto::Letoltes()
{
    THttpClient http(qw_urltipusok::QWPolicy());
    qw_urltipusok::QWHttpBeallitasok(http.Settings);
    if (!FUrl.startsWith(QStringLiteral("https://"), Qt::CaseInsensitive))
        throw Exception(L("Fájlméret meghatározási hiba: a cím nem https:// kezdetű: ") + FUrl);

    THttpRequest fej;
    fej.Method = "HEAD";
    fej.Url = FUrl;
    const THttpResponse m = http.Execute(fej);
    // Stays false when Content-Length is missing or not a number, and then nothing is downloaded.
    bool szamOk = false;
    const qint64 meret = m.Header("Content-Length").trimmed().toLongLong(&szamOk);
    if (!m.Success() || !szamOk)
        throw Exception(L("Fájlméret meghatározási hiba: ") + QString::number(m.Ok() ? m.StatusCode : -1));
    // The bar counts in int, so a larger size is capped at 2147483647; BytesArrived caps its value
    // likewise.
    ProgressBar1->setMaximum(int(std::min<qint64>(meret, std::numeric_limits<int>::max())));
    // The download ends once it passes the size announced.
    http.Policy.MaxAnswerBytes = std::max<qint64>(meret, 1);
    lblMeret->setText(Ezres(meret));
    lblLetoltve->setText(QStringLiteral("0"));

    http.OnProgress = [this](const TNetProgress& p) { return BytesArrived(p.DownloadNow); };
    const QFileInfo cel(FFilename);
    // The random part keeps two downloads of the same target apart, and the shared folder lets the
    // last step be a plain rename.
    const QString ideiglenes = cel.absoluteDir().filePath(
        u'.' + cel.fileName() + u'.' + QUuid::createUuid().toString(QUuid::Id128).left(12) + QStringLiteral(".part"));
    THttpRequest req;
    req.Url = FUrl;
    const THttpResponse r = http.Download(req, ideiglenes, true);
    if (!r.Success()) {
        // Removed by hand, as the guard below is not yet set up.
        QFile::remove(ideiglenes);
        if (FAborted || r.Error == TNetError::Cancelled)
            throw Exception(L("Felhasználói megszakítás!"));
        throw Exception(L("Fájl letöltési hiba: ") + (r.Ok() ? QString::number(r.StatusCode) : r.ErrorText));
    }
    {
        // A failure of any kind leaves no temporary file behind.
        TRestoreGuard torles([&] { QFile::remove(ideiglenes); });
        // Both sizes must agree: with 1000 announced and received but FVartMeret 1200, the file is
        // refused and 1200 is named as expected.
        const qint64 kapott = QFileInfo(ideiglenes).size();
        if (kapott != meret || (FVartMeret >= 0 && kapott != FVartMeret))
            throw Exception(QStringLiteral("Fájl letöltési hiba: a letöltött méret (%1) eltér a várttól (%2).")
                                .arg(kapott)
                                .arg(FVartMeret >= 0 ? FVartMeret : meret));
        if (const auto a = ChecksumFajta(FChecksum)) {
            if (FajlChecksum(ideiglenes, *a).compare(FChecksum, Qt::CaseInsensitive) != 0)
                throw Exception(L("Fájl letöltési hiba: a letöltött fájl ellenőrzőösszege eltér a portálétól."));
        }
        // Catches an abort that came too late to stop the transfer, before an existing target is
        // touched.
        if (FAborted)
            throw Exception(L("Felhasználói megszakítás!"));
        // QFile::rename does not overwrite, so the old file has to go first.
        if (QFileInfo::exists(FFilename) && !QFile::remove(FFilename))
            throw Exception(QStringLiteral("Fájl letöltési hiba: a fájl (%1) nem írható felül.").arg(FFilename));
        if (!QFile::rename(ideiglenes, FFilename))
            throw Exception(QStringLiteral("Fájl letöltési hiba: a fájl (%1) nem nevezhető át.").arg(FFilename));
        torles.Dismiss();
    }
    QApplication::processEvents();
    // Keeps the finished dialog in view for a second. An abort clicked now changes nothing, since
    // FError stays empty.
    QThread::msleep(1000);
    QApplication::processEvents();
}
