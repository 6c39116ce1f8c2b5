/*
 * Downloads the file behind a link into a cache folder and returns its local path, or the cached
 * copy if there is one. LetoltesiMunkaRekord sorts the link by its prefix, derives the cache name
 * and looks for an earlier download. Failing that, FajlLetoltes runs
 * TLocalIdHTTP::ModalCallBackProc under a progress window; it asks for the headers first, then
 * fetches the file under a temporary name and renames it. The TMunkaRekord carries the state
 * between these steps: its TempFajlNev has no extension until a cached file or the server's answer
 * supplies one.
 */
#include "invoicing/registers/tvpx_fajl_letolto.h"

#include "base/kxfilesystools.h"
#include "platform/core/exceptions.h"
#include "platform/net/httpclient.h"
#include "ui/progress_modal.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProgressBar>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QUrl>

#include <algorithm>
#include <cerrno>
#include <cstdio>

namespace {

bool PrefixedBy(const QString& link, const QString& prefix)
{
    return !prefix.isEmpty() && link.startsWith(prefix, Qt::CaseInsensitive);
}

// The folder is joined directly to the setting, so WebCim and PortalCim must end with a slash. The
// prefixes are built on each call and follow a changed setting.
QString QWPrefix() { return TVPX_Fajl_Letolto::Beallitas().WebCim + QStringLiteral("qwszallito/"); }
QString KonvPrefix() { return TVPX_Fajl_Letolto::Beallitas().WebCim + QStringLiteral("szallito/"); }
QString AttachmentPrefix() { return TVPX_Fajl_Letolto::Beallitas().WebCim + QStringLiteral("attachment/"); }
QString ESzamlaPrefix() { return TVPX_Fajl_Letolto::Beallitas().PortalCim + QStringLiteral("szamlak/letoltesh/"); }

// A header parameter's value: quoted (with its escapes) or up to ";".
QString HeaderParam(const QByteArray& header, const QByteArray& name)
{
    // Only the header is lowercased, so name must be passed in lower case. The value itself is cut
    // from the original bytes and keeps its case.
    const QByteArray lower = header.toLower();
    qsizetype pos = 0;
    while ((pos = lower.indexOf(name, pos)) >= 0) {
        // The name must stand at the start or after a separator, so that it is not found inside a
        // longer parameter name.
        const bool atStart = pos == 0 || lower.at(pos - 1) == ';' || lower.at(pos - 1) == ' ' || lower.at(pos - 1) == '\t';
        qsizetype p = pos + name.size();
        while (p < header.size() && (header.at(p) == ' ' || header.at(p) == '\t'))
            ++p;
        // The next character other than a blank must be the equals sign. This keeps a search for
        // filename from stopping at filename*, which has an asterisk there.
        if (!atStart || p >= header.size() || header.at(p) != '=') {
            pos += name.size();
            continue;
        }
        ++p;
        while (p < header.size() && (header.at(p) == ' ' || header.at(p) == '\t'))
            ++p;
        QByteArray value;
        if (p < header.size() && header.at(p) == '"') {
            for (++p; p < header.size() && header.at(p) != '"'; ++p) {
                // A backslash is dropped and the character after it taken as it is, so an escaped
                // quote does not end the value.
                if (header.at(p) == '\\' && p + 1 < header.size())
                    ++p;
                value += header.at(p);
            }
        } else {
            const qsizetype end = header.indexOf(';', p);
            value = header.mid(p, end < 0 ? -1 : end - p).trimmed();
        }
        return QString::fromUtf8(value);
    }
    return {};
}

}  // namespace

namespace TVPX_Fajl_Letolto {

TTVPXLetoltoBeallitas& Beallitas()
{
    static TTVPXLetoltoBeallitas beallitas;
    return beallitas;
}

// The second test is needed because with an empty WebCim the prefix would still be qwszallito/ and
// would match a relative link.
bool QWSzallitoLink(const QString& Link) { return PrefixedBy(Link, QWPrefix()) && !Beallitas().WebCim.isEmpty(); }
bool KonvSzallitoLink(const QString& Link) { return PrefixedBy(Link, KonvPrefix()) && !Beallitas().WebCim.isEmpty(); }
bool AttachmentLink(const QString& Link) { return PrefixedBy(Link, AttachmentPrefix()) && !Beallitas().WebCim.isEmpty(); }
bool ESzamlaLink(const QString& Link) { return PrefixedBy(Link, ESzamlaPrefix()) && !Beallitas().PortalCim.isEmpty(); }

// The bare address is not enough: something other than blanks must follow it.
bool SajatWebLink(const QString& Link)
{
    const QString web = Beallitas().WebCim;
    return PrefixedBy(Link, web) && !Link.mid(web.size()).trimmed().isEmpty();
}

bool LetolthetoLink(const QString& Link)
{
    return QWSzallitoLink(Link) || KonvSzallitoLink(Link) || AttachmentLink(Link) || ESzamlaLink(Link);
}

// Ends with a slash, which callers rely on when they append the subfolder.
QString GyorsitotarMappa()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + QStringLiteral("/tervix/TVPX/");
}

QString ContentDispositionFajlnev(const QByteArray& Header)
{
    // The extended form comes first because it can carry characters outside ASCII; the plain one
    // is the fallback.
    const QString extended = HeaderParam(Header, "filename*");
    return extended.isEmpty() ? HeaderParam(Header, "filename") : extended;
}

// Percent-decodes first, then drops the charset mark: UTF-8''sz%C3%A1mla.pdf becomes
// UTF-8''számla.pdf and then számla.pdf. For another charset mark the text up to the two
// apostrophes is cut as well, but the bytes are still decoded as UTF-8.
QString FajlnevDekodolas(const QString& Nev)
{
    QString nev = QUrl::fromPercentEncoding(Nev.toUtf8());
    if (nev.startsWith(QStringLiteral("utf-8''"), Qt::CaseInsensitive))
        return nev.mid(7);
    const qsizetype p = nev.indexOf(QStringLiteral("''"));
    return p >= 0 ? nev.mid(p + 2) : nev;
}

// Fills Munka without any network access. For a known link the part after the prefix becomes the
// cache name, for any other the whole link does. Attachments share the EGYEB folder with the
// unknown links.
bool LetoltesiMunkaRekord(const QString& Link, TMunkaRekord& Munka, QString& Hiba)
{
    Hiba.clear();
    try {
        Munka = TMunkaRekord();
        Munka.URL = Link;
        QString alMappa = QStringLiteral("EGYEB/");
        if (QWSzallitoLink(Link)) {
            Munka.URLTipus = tslut_QWSzallito;
            Munka.SubURL = Link.mid(QWPrefix().size());
            alMappa = QStringLiteral("QWSZALL/");
        } else if (KonvSzallitoLink(Link)) {
            Munka.URLTipus = tslut_KonvertaltSzallito;
            Munka.SubURL = Link.mid(KonvPrefix().size());
            alMappa = QStringLiteral("KONVSZALL/");
        } else if (AttachmentLink(Link)) {
            Munka.URLTipus = tslut_Attachment;
            Munka.SubURL = Link.mid(AttachmentPrefix().size());
        } else if (ESzamlaLink(Link)) {
            Munka.URLTipus = tslut_ESzamla;
            const QTime t = QTime::currentTime();
            // The name comes from the clock and not from the link: at 14:05:09.370 it is
            // eszamla050937.pdf. The extension found later is appended to this, too.
            Munka.SubURL = QStringLiteral("eszamla") + t.toString(QStringLiteral("mmss"))
                           + QStringLiteral("%1").arg(t.msec() / 10, 2, 10, QLatin1Char('0')) + QStringLiteral(".pdf");
            alMappa = QStringLiteral("ESZAMLA/");
        } else {
            Munka.SubURL = Link;
        }
        // The name must be a single path element, so a remainder of 2024/15 becomes 2024_15.
        Munka.SubURL.replace(QLatin1Char('/'), QLatin1Char('_'));
        Munka.SubURL = kxfilesystools::MakeValidFileName(Munka.SubURL, false, QStringLiteral("_"), false);
        Munka.TempKonyvtar = GyorsitotarMappa() + alMappa;
        Munka.TempFajlNev = Munka.TempKonyvtar + Munka.SubURL;
        const QDir dir(Munka.TempKonyvtar);
        if (dir.exists()) {
            // The extension is not known yet, so the folder is searched for the name plus a dot.
            // The dot keeps 2024_15 from matching 2024_155.pdf. Of several hits the first by name
            // is taken.
            const QString elotag = Munka.SubURL + QLatin1Char('.');
            for (const QFileInfo& fi : dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name)) {
                if (fi.fileName().startsWith(elotag) && !fi.suffix().isEmpty() && fi.fileName() != elotag) {
                    Munka.TempFajlNev = Munka.TempKonyvtar + fi.fileName();
                    Munka.LetezoTempFajl = true;
                    break;
                }
            }
        }
        return true;
    } catch (const Exception& e) {
        Hiba = e.Message();
        return false;
    }
}

bool FajlLetoltes(const QString& Link, bool& Megszakitva, bool& MarLetezett, QString& Hiba, QString& HelyiFajl)
{
    Megszakitva = false;
    MarLetezett = false;
    Hiba.clear();
    HelyiFajl.clear();
    try {
        TMunkaRekord munka;
        if (!LetoltesiMunkaRekord(Link, munka, Hiba))
            return false;
        // Set here only by a file found in the cache, so no progress window opens and no request
        // is sent.
        if (munka.LetezoTempFajl) {
            MarLetezett = true;
            HelyiFajl = munka.TempFajlNev;
            return true;
        }
        kxfilesystools::ForceDirectoriesEx(munka.TempKonyvtar);
        bool hibaVolt = false;
        QString hiba;
        bool megszakadt = false;
        Progress_Modal::FolyamatFuttatas(
            QStringLiteral("Fájl letöltése"), true, true,
            [&](QObject* sender) {
                // TLocalIdHTTP works on its own copy of the record, so the result has to be copied
                // back afterwards. The cast gives null for a sender of another type, which the
                // class allows for.
                TLocalIdHTTP http(munka, qobject_cast<Tfrm_Progress_Modal*>(sender));
                http.ModalCallBackProc();
                munka = http.Munka;
                megszakadt = http.Megszakadt;
            },
            hibaVolt, hiba, true);
        if (hibaVolt) {
            Hiba = hiba.isEmpty() ? QStringLiteral("Ismeretlen hiba!") : hiba;
            return false;
        }
        // A stop by the user returns false like an error, but Megszakitva lets the caller tell the
        // two apart.
        if (megszakadt) {
            Megszakitva = true;
            Hiba = QStringLiteral("Felhasználói megszakítás!");
            return false;
        }
        if (munka.LetezoTempFajl && QFileInfo::exists(munka.TempFajlNev)) {
            HelyiFajl = munka.TempFajlNev;
            return true;
        }
        return false;
    } catch (const std::exception& e) {
        // The program's own exceptions hold their text as a QString; the others only offer bytes
        // in the local encoding.
        const auto* own = dynamic_cast<const Exception*>(&e);
        Hiba = QStringLiteral("Ismeretlen hiba történt az állomány letöltése során. A hibaüzenet:\r\n")
               + (own ? own->Message() : QString::fromLocal8Bit(e.what()));
        return false;
    }
}

}  // namespace TVPX_Fajl_Letolto

TLocalIdHTTP::TLocalIdHTTP(const TMunkaRekord& munka, Tfrm_Progress_Modal* progressForm)
    : Munka(munka), FProgressForm(progressForm), FHttp(std::make_unique<THttpClient>(TNetPolicy()))
{
    const TTVPXLetoltoBeallitas& b = TVPX_Fajl_Letolto::Beallitas();
    FHttp->Settings.CaFile = b.CaFile;
    FHttp->Policy.ConnectTimeoutMs = b.ConnectTimeoutMs;
    FHttp->Policy.IdleTimeoutMs = b.IdleTimeoutMs;
    // A file: an hour at most, and no larger than the download's limit.
    FHttp->Policy.DeadlineMs = 3600000;
    FHttp->Policy.MaxAnswerBytes = b.MaxMeret;
}

TLocalIdHTTP::~TLocalIdHTTP() = default;

namespace {

// Turns a status that is no success into an exception, with a text such as HTTP/1.1 404 Not Found.
void CheckAnswer(const THttpResponse& r)
{
    r.Check();
    if (!r.Success())
        throw ENetError(TNetError::Transfer, QStringLiteral("HTTP/1.1 %1 %2").arg(r.StatusCode).arg(r.StatusText));
}

}  // namespace

// Leaves one of three results: LetezoTempFajl set with the full path in TempFajlNev, Megszakadt
// set after a stop, or an exception. The progress form may be null, in which case nothing is shown
// and no stop is noticed through it.
void TLocalIdHTTP::ModalCallBackProc()
{
    auto statusz = [this](const QString& s) {
        if (FProgressForm)
            FProgressForm->Statusz(s, true);
    };
    auto sav = [this](int szazalek) {
        if (FProgressForm)
            FProgressForm->ProgressBar1->setValue(szazalek);
    };

    statusz(QStringLiteral("Fájl adatok lekérése..."));
    THttpRequest head;
    // The headers alone give the file's name and size, so a file already in the cache costs no
    // download.
    head.Method = "HEAD";
    head.Url = Munka.URL;
    const THttpResponse fej = FHttp->Execute(head);
    CheckAnswer(fej);
    bool meretOk = false;
    const qint64 bejelentett = fej.Header("Content-Length").trimmed().toLongLong(&meretOk);
    // Starts again from the configured limit, then lowers it to the announced size. With a limit
    // of 100000 and 5000 announced, 5000 holds; without a usable Content-Length the limit stays.
    FHttp->Policy.MaxAnswerBytes = TVPX_Fajl_Letolto::Beallitas().MaxMeret;
    if (meretOk && bejelentett > 0)
        FHttp->Policy.MaxAnswerBytes = std::min(bejelentett, FHttp->Policy.MaxAnswerBytes);

    QString nev = TVPX_Fajl_Letolto::ContentDispositionFajlnev(fej.Header("Content-Disposition"));
    if (nev.isEmpty()) {
        // The path stays encoded, so that an encoded slash is not taken for a separator and
        // decoding happens once, in FajlnevDekodolas. The query part is not included.
        const QString path = QUrl(Munka.URL).path(QUrl::FullyEncoded);
        nev = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    }
    nev = TVPX_Fajl_Letolto::FajlnevDekodolas(nev);
    if (nev.isEmpty())
        throw Exception(QStringLiteral("Üres fájlnév!"));
    if (!nev.contains(QLatin1Char('.')))
        throw Exception(QStringLiteral("Fájlnév nem tartalmaz kiterjesztést!"));

    // Only the last extension of the server's name is used: report.final.pdf adds .pdf to the
    // cache name. The rest of the name is dropped.
    const QString kiterjesztes = nev.mid(nev.lastIndexOf(QLatin1Char('.')));
    Munka.TempFajlNev += kxfilesystools::MakeValidFileName(kiterjesztes, false, QStringLiteral("_"), false);
    const QFileInfo cel(Munka.TempFajlNev);
    if (cel.exists() && cel.size() > 0) {
        Munka.LetezoTempFajl = true;
        return;
    }

    statusz(QStringLiteral("Fájl letöltése"));
    // At this point the target is either absent or empty; an empty one is removed to make way for
    // the rename.
    QFile::remove(Munka.TempFajlNev);
    QString tempNev;
    {
        // Lies in the target's own folder, so the later rename stays on one volume. The block
        // closes the file before the download writes to it by name, and with auto-remove off it
        // survives that.
        QTemporaryFile tmp(Munka.TempKonyvtar + QStringLiteral("smtfXXXXXX.tmp"));
        tmp.setAutoRemove(false);
        if (!tmp.open())
            throw EInOutError(tmp.errorString());
        tempNev = tmp.fileName();
    }
    TeljesMeret = 0;
    QElapsedTimer ido;
    ido.start();
    // Makes the first report pass the 500 ms test at once; after that the display changes at most
    // twice a second.
    FKezdoTick = -1000;
    FHttp->OnProgress = [&](const TNetProgress& p) {
        TeljesMeret = p.DownloadTotal;
        if (ido.elapsed() - FKezdoTick >= 500) {
            FKezdoTick = ido.elapsed();
            statusz(QStringLiteral("Fájl letöltése: ") + QString::number(p.DownloadNow) + QLatin1Char('/')
                    + QString::number(TeljesMeret));
            // Multiplies before dividing, as 300 / 1200 would be 0 in whole numbers while 30000 /
            // 1200 gives 25. An unknown total shows 0.
            sav(TeljesMeret > 0 ? int(p.DownloadNow * 100 / TeljesMeret) : 0);
        }
        // Checked on every report, outside the 500 ms limit, so a stop takes effect quickly.
        // Returning false cancels the transfer.
        if (FProgressForm && FProgressForm->Stop)
            Megszakadt = true;
        return !Megszakadt;
    };
    THttpRequest get;
    get.Url = Munka.URL;
    const THttpResponse valasz = FHttp->Download(get, tempNev, true);
    // The callback refers to local variables of this method, so it must not outlive the call.
    FHttp->OnProgress = nullptr;
    // Comes before the status check, so that a stop is not reported as a failed transfer.
    if (Megszakadt || valasz.Error == TNetError::Cancelled) {
        Megszakadt = true;
        QFile::remove(tempNev);
        if (FProgressForm)
            FProgressForm->Stop = true;
        return;
    }
    // The partial file has to go first, because CheckAnswer leaves by an exception.
    if (!valasz.Success())
        QFile::remove(tempNev);
    CheckAnswer(valasz);
    sav(100);
    statusz(QStringLiteral("Letöltve"));

    // The final name appears only after a complete download, so a broken one cannot be found under
    // it by the cache search.
    if (std::rename(QFile::encodeName(tempNev).constData(), QFile::encodeName(Munka.TempFajlNev).constData()) != 0) {
        const int kod = errno;
        throw EInOutError(QStringLiteral("Fájl átnevezés hiba.\r\nForrás: ") + tempNev + QStringLiteral("\r\nCél: ")
                          + Munka.TempFajlNev + QStringLiteral("\r\nWindows hibakód: ") + QString::number(kod));
    }
    Munka.LetezoTempFajl = true;
}
