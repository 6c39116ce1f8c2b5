#include "framework/tervixnaplo.h"

#include "base/kxcrypttools.h"
#include "base/kxfilesystools.h"
#include "base/kxmsapptools.h"
#include "base/kxmswintools.h"
#include "base/kxsystools.h"
#include "base/kxvcltools.h"
#include "framework/naplokoteg.h"
#include "framework/tervixlocalappstore.h"
#include "platform/core/exceptions.h"
#include "platform/core/inifile.h"
#include "platform/core/strutils.h"
#include "platform/core/sysutils.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSysInfo>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <limits>
#include <fcntl.h>
#include <mutex>
#include <optional>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>
#include <utility>

// The running program's version; the build number is set by the build
// (-DTERVIX_BUILD=...).
#ifndef TERVIX_VERSION_MAJOR
#define TERVIX_VERSION_MAJOR 4
#endif
#ifndef TERVIX_VERSION_MINOR
#define TERVIX_VERSION_MINOR 0
#endif
#ifndef TERVIX_VERSION_RELEASE
#define TERVIX_VERSION_RELEASE 0
#endif
#ifndef TERVIX_BUILD
#define TERVIX_BUILD 0
#endif

namespace {

const QString IniSection = QStringLiteral("tervix");
const QString DefaultTimeFormat = QStringLiteral("YY.MM.DD HH:MM:SS.ZZZ");
const QString LogExt = QStringLiteral(".log");
const QString ErrorLogEnd = QStringLiteral(".hiba.log");
constexpr qsizetype OversizedEntry = 0x40000;
constexpr double MiB = 1048576.0;
// A batch writes what it holds once it has this much.
constexpr qsizetype PendingLimit = 0x10000;

struct TNaploAllapot {
    std::mutex Lock;
    bool Loaded = false;
    TNaploBeallitasok Beall;
    bool MemDebug = false;
    QString FileName;        // current log file; empty before the first entry
    int Fd = -1;             // open for appending while FileName is current
    dev_t Dev = 0;
    ino_t Ino = 0;
    qint64 Size = 0;
    QStringList Capture;
    int SideFileNo = 0;      // last number of the emergency side files
    int Batch = 0;           // open TNaploKoteg scopes
    QByteArray Pending;      // their entries not yet written; Size counts them
    bool FolderReported = false;
    bool EndRegistered = false;
    QString Ended;           // the file the log's end closed: a later entry goes on in it
};

// Never destroyed: entries may still come while static objects are torn down.
TNaploAllapot& State()
{
    static auto* state = new TNaploAllapot;
    return *state;
}

// Set while this thread is inside the writer: a routine of the writer that
// logs through the toolkit callback must not wait for the writer's own lock.
thread_local bool InWriter = false;

class TWriterScope {
public:
    TWriterScope() : FLock(State().Lock) { InWriter = true; }
    ~TWriterScope() { InWriter = false; }
private:
    std::lock_guard<std::mutex> FLock;
};

// --- Small helpers ------------------------------------------------------------

QString Digits(int value, int width)
{
    return QString::number(value).rightJustified(width, u'0');
}

// "YYYYMMDD_HHNNSSZZZ"
QString FileTimeStamp()
{
    const QDateTime now = QDateTime::currentDateTime();
    const QDate d = now.date();
    const QTime t = now.time();
    return Digits(d.year(), 4) + Digits(d.month(), 2) + Digits(d.day(), 2) + u'_'
           + Digits(t.hour(), 2) + Digits(t.minute(), 2) + Digits(t.second(), 2)
           + Digits(t.msec(), 3);
}

// "DDHHNNSSZZZ"
QString ShortTimeStamp()
{
    const QDateTime now = QDateTime::currentDateTime();
    const QTime t = now.time();
    return Digits(now.date().day(), 2) + Digits(t.hour(), 2) + Digits(t.minute(), 2)
           + Digits(t.second(), 2) + Digits(t.msec(), 3);
}

void Put2(char*& p, int v)
{
    *p++ = char('0' + v / 10 % 10);
    *p++ = char('0' + v % 10);
}

struct TLocalTime {
    int Year, Month, Day, Hour, Minute, Second, MSec;
};

// The local time of ts (the real-time clock). The zone offset is looked up
// once a minute (zone changes fall on whole minutes), which spares the zone
// look-up of every entry. Called under the writer's lock.
TLocalTime LocalTimeOf(const timespec& ts)
{
    static qint64 cachedMinute = std::numeric_limits<qint64>::min();
    static qint64 offset = 0;
    const qint64 secs = ts.tv_sec;
    if (secs / 60 != cachedMinute) {
        const time_t t = time_t(secs);
        struct tm parts{};
        localtime_r(&t, &parts);
        offset = parts.tm_gmtoff;
        cachedMinute = secs / 60;
    }
    const qint64 local = secs + offset;
    qint64 days = local / 86400;
    qint64 rest = local % 86400;
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    // Civil date from days since 1970-01-01 (proleptic Gregorian).
    days += 719468;
    const qint64 era = (days >= 0 ? days : days - 146096) / 146097;
    const qint64 doe = days - era * 146097;
    const qint64 yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const qint64 doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const qint64 mp = (5 * doy + 2) / 153;
    const int day = int(doy - (153 * mp + 2) / 5 + 1);
    const int month = int(mp < 10 ? mp + 3 : mp - 9);
    const int year = int(yoe + era * 400 + (month <= 2 ? 1 : 0));
    return {year, month, day, int(rest / 3600), int(rest / 60 % 60), int(rest % 60),
            int(ts.tv_nsec / 1000000)};
}

// The default format's time of now (or of at) at p ("YY.MM.DD HH:MM:SS.ZZZ");
// returns the end. The text up to the milliseconds is made once a second.
// Called under the writer's lock.
char* PutEntryTime(char* p, const timespec* at = nullptr)
{
    static char second[18];
    static time_t secondOf = std::numeric_limits<time_t>::min();
    timespec ts{};
    if (at)
        ts = *at;
    else
        clock_gettime(CLOCK_REALTIME, &ts);
    if (ts.tv_sec != secondOf) {
        const TLocalTime t = LocalTimeOf(ts);
        char* q = second;
        Put2(q, t.Year % 100);
        *q++ = '.';
        Put2(q, t.Month);
        *q++ = '.';
        Put2(q, t.Day);
        *q++ = ' ';
        Put2(q, t.Hour);
        *q++ = ':';
        Put2(q, t.Minute);
        *q++ = ':';
        Put2(q, t.Second);
        *q++ = '.';
        secondOf = ts.tv_sec;
    }
    std::memcpy(p, second, sizeof second);
    p += sizeof second;
    const int ms = int(ts.tv_nsec / 1000000);
    *p++ = char('0' + ms / 100);
    Put2(p, ms);
    return p;
}

// The line prefix's time; the default format without the general formatter.
QString EntryTime(const QString& fmt)
{
    if (fmt == DefaultTimeFormat) {
        char buf[24];
        return QString::fromLatin1(buf, int(PutEntryTime(buf) - buf));
    }
    return FormatDateTime(fmt, QDateTimeToDateTime(QDateTime::currentDateTime()));
}

quint32 TickCount()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return quint32(quint64(ts.tv_sec) * 1000u + quint64(ts.tv_nsec) / 1000000u);
}

bool HasSwitch(const QString& name)
{
    return kxmsapptools::HasCmdLineParam(name);
}

bool SwitchValue(const QString& name, QString& value)
{
    return kxmsapptools::GetCmdLineParamValue(name, value, QStringLiteral(":"));
}

// Lines as the log writes them: every line break becomes CR LF.
void SplitLines(const QString& text, QStringList& lines)
{
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c == u'\r' || c == u'\n') {
            lines.append(text.mid(start, i - start));
            if (c == u'\r' && i + 1 < n && text.at(i + 1) == u'\n')
                ++i;
            start = i + 1;
        }
    }
    lines.append(text.mid(start));
}

// Writes text into a new file in UTF-8 with byte-order mark; false when the
// file exists or cannot be written.
bool WriteNewUtf8File(const QString& fileName, const QString& text)
{
    QFile f(fileName);
    if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    const QByteArray data = text.toUtf8();
    return f.write("\xEF\xBB\xBF", 3) == 3 && f.write(data) == data.size();
}

QString OsErrorText()
{
    return QString::fromLocal8Bit(strerror(errno));
}

// --- Machine facts for the header -----------------------------------------------

bool Os64Bit()
{
    return QSysInfo::currentCpuArchitecture().contains(QLatin1String("64"));
}

// "Phys: total / available | Virt: total / available" in GB; the commit limit
// and what is left of it stand for the virtual figures.
QString MemoryText()
{
    QFile f(QStringLiteral("/proc/meminfo"));
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("N/A");
    qint64 total = -1, avail = -1, commitLimit = -1, committed = -1;
    for (const QByteArray& raw : f.readAll().split('\n')) {
        const QList<QByteArray> parts = raw.simplified().split(' ');
        if (parts.size() < 2)
            continue;
        bool ok = false;
        const qint64 kb = parts.at(1).toLongLong(&ok);
        if (!ok)
            continue;
        if (parts.at(0) == "MemTotal:")
            total = kb;
        else if (parts.at(0) == "MemAvailable:")
            avail = kb;
        else if (parts.at(0) == "CommitLimit:")
            commitLimit = kb;
        else if (parts.at(0) == "Committed_AS:")
            committed = kb;
    }
    if (total < 0 || avail < 0 || commitLimit < 0 || committed < 0)
        return QStringLiteral("N/A");
    auto gb = [](qint64 kb) {
        return FormatFloat(QStringLiteral(",0.00"), double(kb) / 1048576.0) + QStringLiteral("GB");
    };
    return QStringLiteral("Phys: %1 / %2 | Virt: %3 / %4")
        .arg(gb(total), gb(avail), gb(commitLimit), gb(qMax<qint64>(0, commitLimit - committed)));
}

QString ComputerName()
{
    return kxmswintools::GetWindowsComputerName();
}

QString UserName()
{
    return kxmswintools::GetWindowsUserName();
}

// --- Folders ----------------------------------------------------------------------

bool FolderUsable(const QString& folder)
{
    return ForceDirectories(folder) && kxfilesystools::IsDirectoryWritable(folder);
}

// The log folder; report receives the user's message the first time no
// usable folder is found.
QString FindLogFolder(TNaploAllapot& a, QString& report)
{
    const QString module = TervixNaplo::ModulNev();
    if (!a.Beall.NaploUtvonal.isEmpty()) {
        const QString folder =
            IncludeTrailingPathDelimiter(a.Beall.NaploUtvonal) + module + PathDelim;
        if (FolderUsable(folder))
            return folder;
    }
    QString special, app;
    try {
        TervixLocalAppStore::GetLocalAppPaths(tsifp_LocalApplication, special, app);
    } catch (...) {
        if (app.isEmpty())
            app = special + QStringLiteral("/Tervix4");
    }
    const QString folder = app + QStringLiteral("/Logs/") + module + PathDelim;
    if (FolderUsable(folder))
        return folder;
    if (!a.FolderReported) {
        a.FolderReported = true;
        report = QStringLiteral("Egy a program működéséhez szükséges mappa nem írható!") + u'\r'
                 + folder + u'\r' + QStringLiteral("Értesítse a rendszergazdát!");
    }
    return folder;
}

// Told with a plain box; only a GUI thread of a widget application can show one.
void ShowFolderMessage(const QString& text);

// --- Writer -------------------------------------------------------------------------

void WriteHeader(TNaploAllapot& a, const QString& fileName, bool deletedWhileRunning,
                 const QString& previousFile, bool firstOfRun);

// Writes the entries a batch holds in one write. A file deleted meanwhile is
// made again with its notice, and the entries follow their separator, as
// they would have without the batch.
void FlushPending(TNaploAllapot& a)
{
    if (a.Pending.isEmpty())
        return;
    QByteArray data;
    data.swap(a.Pending);
    struct stat st{};
    if (a.Fd >= 0 && (fstat(a.Fd, &st) != 0 || st.st_nlink == 0)) {
        WriteHeader(a, a.FileName, true, QString(), false);
        data.prepend("\r\n\r\n" + QByteArray(80, '=') + "\r\n");
    }
    if (a.Fd < 0 || !kxsystools::WriteAll(a.Fd, data))
        return;
    if (fstat(a.Fd, &st) == 0)
        a.Size = st.st_size;
    // The next entries reuse the buffer.
    if (a.Pending.isEmpty()) {
        data.resize(0);
        a.Pending.swap(data);
    }
}

void CloseFile(TNaploAllapot& a)
{
    FlushPending(a);
    if (a.Fd >= 0)
        ::close(a.Fd);
    a.Fd = -1;
}

bool OpenForAppend(TNaploAllapot& a, bool create)
{
    CloseFile(a);
    const QByteArray native = QFile::encodeName(a.FileName);
    int flags = O_WRONLY | O_APPEND | O_CLOEXEC;
    if (create)
        flags |= O_CREAT | O_TRUNC;
    a.Fd = ::open(native.constData(), flags, 0666);
    if (a.Fd < 0)
        return false;
    struct stat st{};
    if (fstat(a.Fd, &st) == 0) {
        a.Dev = st.st_dev;
        a.Ino = st.st_ino;
        a.Size = st.st_size;
    }
    return true;
}

// Whether the current file still exists; follows a file replaced under the
// same name by opening the new one.
bool CurrentFileExists(TNaploAllapot& a)
{
    // Inside a batch the file is checked when its entries are written.
    if (!a.Pending.isEmpty() && a.Fd >= 0)
        return true;
    struct stat st{};
    if (a.Fd >= 0) {
        // The open file itself tells whether its name was deleted.
        if (fstat(a.Fd, &st) != 0 || st.st_nlink == 0)
            return false;
        a.Size = st.st_size;
        return true;
    }
    const QByteArray native = QFile::encodeName(a.FileName);
    return ::stat(native.constData(), &st) == 0 && OpenForAppend(a, false);
}

// Appends a text already in UTF-8 at p, every line break (CR, LF or CR LF)
// ending its line with CR LF, the last line too; p must have room for 2
// bytes a byte and 2 more. Returns the end.
char* PutLines(char* p, QByteArrayView utf8)
{
    const char* s = utf8.data();
    const char* const e = s + utf8.size();
    while (s != e) {
        const char* q = s;
        while (q != e && *q != '\r' && *q != '\n')
            ++q;
        std::memcpy(p, s, size_t(q - s));
        p += q - s;
        if (q == e)
            break;
        *p++ = '\r';
        *p++ = '\n';
        s = *q == '\r' && q + 1 != e && q[1] == '\n' ? q + 2 : q + 1;
    }
    *p++ = '\r';
    *p++ = '\n';
    return p;
}

// The same for text in UTF-16, encoded on the way; p must have room for 3
// bytes a unit and 2 more.
char* PutLines(char* p, QStringView text)
{
    const char16_t* s = text.utf16();
    const char16_t* const e = s + text.size();
    for (; s != e; ++s) {
        const char16_t c = *s;
        if (c < 0x80) {
            if (c == u'\r' || c == u'\n') {
                *p++ = '\r';
                *p++ = '\n';
                if (c == u'\r' && s + 1 != e && s[1] == u'\n')
                    ++s;
            } else {
                *p++ = char(c);
            }
        } else if (c < 0x800) {
            *p++ = char(0xC0 | (c >> 6));
            *p++ = char(0x80 | (c & 0x3F));
        } else if (!QChar::isSurrogate(c)) {
            *p++ = char(0xE0 | (c >> 12));
            *p++ = char(0x80 | ((c >> 6) & 0x3F));
            *p++ = char(0x80 | (c & 0x3F));
        } else {
            // Pairs and stray halves as the toolkit's encoder has them (no
            // more bytes a unit); no byte of a UTF-8 sequence is a CR or an LF.
            return PutLines(p, QByteArrayView(QStringView(s, e).toUtf8()));
        }
    }
    *p++ = '\r';
    *p++ = '\n';
    return p;
}

qsizetype MostBytes(QStringView text) { return 3 * text.size(); }
qsizetype MostBytes(QByteArrayView utf8) { return 2 * utf8.size(); }
QString Text(QStringView text) { return text.toString(); }
QString Text(QByteArrayView utf8) { return QString::fromUtf8(utf8); }

// One block appended in a single write, so lines never interleave; its time
// is now, or at. Returns the file size after the write, 0 when it failed.
template <class TText>
qint64 AppendBlock(TNaploAllapot& a, TText text, QChar kind, bool showTime, bool separator,
                   const timespec* at = nullptr)
{
    // The entry's head: its time, its kind.
    char headBuf[64];
    QByteArray longHead;
    QByteArrayView head;
    {
        char* h = headBuf;
        if (showTime && a.Beall.NaploIdoformatum == DefaultTimeFormat) {
            h = PutEntryTime(h, at);
            *h++ = '>';
            *h++ = ' ';
        } else if (showTime) {
            longHead = EntryTime(a.Beall.NaploIdoformatum).toUtf8() + "> ";
        }
        if (!longHead.isEmpty() || kind.unicode() >= 0x80) {
            longHead += QByteArray(headBuf, h - headBuf) + '[' + QStringView(&kind, 1).toUtf8() + "] ";
            head = longHead;
        } else {
            *h++ = '[';
            *h++ = char(kind.unicode());
            *h++ = ']';
            *h++ = ' ';
            head = QByteArrayView(headBuf, h - headBuf);
        }
    }

    // Inside a batch the block goes straight onto the pending bytes.
    const bool batch = a.Batch > 0 && a.Fd >= 0;
    QByteArray own;
    QByteArray& data = batch ? a.Pending : own;
    const qsizetype from = data.size();
    const qsizetype need = from + 3 + 86 + head.size() + MostBytes(text) + 2;
    if (data.capacity() < need)
        data.reserve(std::max(need, 2 * data.capacity()));
    data.resize(need);
    char* p = data.data() + from;
    if (a.Size == 0) {
        std::memcpy(p, "\xEF\xBB\xBF", 3);
        p += 3;
    }
    if (separator) {
        std::memcpy(p, "\r\n\r\n", 4);
        p += 4;
        std::memset(p, '=', 80);
        p += 80;
        *p++ = '\r';
        *p++ = '\n';
    }
    // The head holds no line break.
    std::memcpy(p, head.data(), size_t(head.size()));
    p += head.size();
    p = PutLines(p, text);
    data.resize(p - data.constData());
    if (a.Beall.Pufferbe_Is) {
        QStringList lines;
        if (separator) {
            lines.append(QString());
            lines.append(QString());
            lines.append(QString(80, u'='));
        }
        SplitLines(QString::fromUtf8(head).append(Text(text)), lines);
        a.Capture.append(lines);
    }
    if (batch) {
        a.Size += data.size() - from;
        if (a.Pending.size() >= PendingLimit)
            FlushPending(a);
        return a.Size;
    }
    if (a.Fd < 0 || !kxsystools::WriteAll(a.Fd, data))
        return 0;
    a.Size += data.size();
    return a.Size;
}

void WriteSideFile(TNaploAllapot& a, const QString& text, const QString& fileName)
{
    try {
        QString base = fileName.isEmpty() ? a.FileName : fileName;
        if (base.isEmpty())
            base = kxmswintools::GetRandomTempFileName(QStringLiteral("SN"), LogExt);
        if (base.endsWith(LogExt, Qt::CaseInsensitive))
            base.chop(LogExt.size());
        for (int i = 0; i < 100; ++i) {
            ++a.SideFileNo;
            const QString name = base + u'.' + Digits(a.SideFileNo, 2) + LogExt;
            if (FileExists(name))
                continue;
            WriteNewUtf8File(name, text);
            return;
        }
    } catch (...) {
        // Errors of the log are ignored: the log never throws.
    }
}

QStringList HeaderLines(TNaploAllapot& a, const QString& fileName, bool deletedWhileRunning,
                        const QString& previousFile, bool firstOfRun)
{
    QStringList lines;
    const QString program = TervixNaplo::ProgramFajlNev();
    lines.append(QStringLiteral("Modul: ") + TervixNaplo::ModulNev());
    lines.append(QStringLiteral("Indított program: ") + program);
    lines.append(QStringLiteral("Verzió: ") + TervixNaplo::ProgramVerzio());
    QString params = QStringLiteral("Indítási paraméterek:");
    for (int i = 1; i <= ParamCount(); ++i)
        params += QStringLiteral("\r\t\"") + ParamStr(i) + u'"';
    lines.append(params);
    const qint64 size = QFileInfo(program).size();
    if (!program.isEmpty() && QFileInfo::exists(program))
        lines.append(QStringLiteral("Program mérete: ") + QString::number(size));
    lines.append(QStringLiteral("OS: ") + kxmswintools::GetWindowsVersionText()
                 + QStringLiteral("\r\n64 bit: ") + kxsystools::BoolToYesNo(Os64Bit()));
    lines.append(QStringLiteral("MEM: ") + MemoryText());
    lines.append(QStringLiteral("Számítógép név: ") + ComputerName());
    lines.append(QStringLiteral("Felhasználó név: ") + UserName());
    lines.append(QStringLiteral("LinkerTimeStamp: ")
                 + FormatDateTime(QStringLiteral("yyyy.mm.dd hh:nn:ss"),
                                  TervixNaplo::LinkelesIdopontja()));
#ifndef NDEBUG
    lines.append(QStringLiteral(" ** DEBUG BUILD **"));
#endif
    if (deletedWhileRunning)
        lines.append(QStringLiteral(" ** Futás közben törölve lett a naplófájl !!! **"));
    if (!previousFile.isEmpty())
        lines.append(QStringLiteral(" ** Ez egy mérethatáros naplófájl folytatása!!! **\rElőző fájl: ")
                     + ExtractFileName(previousFile) + QStringLiteral("\r ** "));
    else if (firstOfRun) {
        lines.append(QStringLiteral("Napló fájlok törlési határideje napokban: ")
                     + QString::number(a.Beall.NaploFajlTorlesNapUtan));
        const QString deleted =
            TervixNaplo::RegiNaplokTorlese(fileName, a.Beall.NaploFajlTorlesNapUtan);
        if (!deleted.isEmpty())
            lines.append(QStringLiteral("Automatikusan eltávolított log állományok: \r\n") + deleted
                         + QStringLiteral("\r\n"));
    }
    lines.append(QString());
    return lines;
}

// Creates fileName with its header and makes it the current log file; the
// retention line and the old-log clean-up only for the first entry of the run.
void WriteHeader(TNaploAllapot& a, const QString& fileName, bool deletedWhileRunning,
                 const QString& previousFile, bool firstOfRun)
{
    CloseFile(a);
    a.FileName = fileName;
    a.Size = 0;
    if (!ForceDirectories(ExtractFileDir(fileName)))
        return;
    QStringList lines;
    try {
        lines = HeaderLines(a, fileName, deletedWhileRunning, previousFile, firstOfRun);
    } catch (const std::exception& e) {
        WriteSideFile(a, QStringLiteral("Nem sikerült a napló fejléc előállítása: ") + ExceptionMessage(e),
                      fileName);
    } catch (...) {
        WriteSideFile(a, QStringLiteral("Nem sikerült a napló fejléc előállítása."), fileName);
    }
    if (!OpenForAppend(a, true)) {
        WriteSideFile(a, QStringLiteral("Nem sikerült a napló mentése: ") + OsErrorText(), fileName);
        return;
    }
    QStringList split;
    for (const QString& line : lines)
        SplitLines(line, split);
    QByteArray data("\xEF\xBB\xBF");
    for (const QString& line : split) {
        data += line.toUtf8();
        data += "\r\n";
    }
    if (!kxsystools::WriteAll(a.Fd, data)) {
        WriteSideFile(a, QStringLiteral("Nem sikerült a napló mentése: ") + OsErrorText(), fileName);
        return;
    }
    a.Size = data.size();
}

void RegisterEnd(TNaploAllapot& a);

void LoadSettings(TNaploAllapot& a)
{
    RegisterEnd(a);
    a.Loaded = true;
    a.Beall = TNaploBeallitasok();
    try {
        TIniFile ini(ExtractProgramPath() + QStringLiteral("tervix4.ini"));
        TNaploBeallitasok& b = a.Beall;
        b.NaploUtvonal = ini.ReadString(IniSection, QStringLiteral("NaploUtvonal"), QString());
        b.NaploHosszuFajlnev =
            ini.ReadString(IniSection, QStringLiteral("NaploHosszuFajlnev"), QStringLiteral("0"))
            == QLatin1String("1");
        int value = 0;
        if (TryStrToInt(ini.ReadString(IniSection, QStringLiteral("NaploFajlTorlesNapUtan"),
                                       QStringLiteral("60")),
                        value))
            b.NaploFajlTorlesNapUtan = value;
        if (TryStrToInt(ini.ReadString(IniSection, QStringLiteral("NaploMeretMaxMb"),
                                       QStringLiteral("8")),
                        value))
            b.NaploMeretMaxMb = value;
        b.NaploIdoformatum =
            ini.ReadString(IniSection, QStringLiteral("NaploIdoformatum"), DefaultTimeFormat);
    } catch (...) {
        // An unreadable setting keeps its default.
    }
    try {
        QString days;
        int value = 0;
        if (SwitchValue(QStringLiteral("/LogAgeInDays"), days) && TryStrToInt(days, value)
            && value > 0)
            a.Beall.NaploFajlTorlesNapUtan = value;
        a.MemDebug = HasSwitch(QStringLiteral("/memdebug")) || HasSwitch(QStringLiteral("-memdebug"));
    } catch (...) {
        // An unreadable switch keeps the setting.
    }
}

TNaploAllapot& Loaded()
{
    TNaploAllapot& a = State();
    if (!a.Loaded)
        LoadSettings(a);
    return a;
}

// The unit's finalization, on every way out of the program.
void RegisterEnd(TNaploAllapot& a)
{
    if (a.EndRegistered)
        return;
    a.EndRegistered = true;
    kxmsapptools::AddExitProc(&TervixNaplo::NaploFinalizalas);
}

// The file an entry goes to, named and headed when it is the run's first or
// was deleted; true when the entry starts a block of the run (the separator).
bool EntryFile(TNaploAllapot& a, QString& report)
{
    // An object freed after the log's end at exit goes on in the run's file
    // instead of opening another (and waiting for its name).
    if (a.FileName.isEmpty() && !a.Ended.isEmpty())
        a.FileName = std::exchange(a.Ended, QString());
    const bool firstOfRun = a.FileName.isEmpty();
    bool first = firstOfRun;
    if (first) {
        RegisterEnd(a);
        const QString folder = FindLogFolder(a, report);
        // Two instances started in the same millisecond must not share a name.
        QThread::msleep(QRandomGenerator::global()->bounded(300));
        const QString prefix = a.Beall.NaploHosszuFajlnev
                                   ? ComputerName() + u'_' + UserName() + u'_'
                                   : QString();
        // The name is taken by creating the file, so that no other instance
        // can take it between the check and the header.
        QString name;
        for (int tries = 0;; ++tries) {
            name = folder + prefix + FileTimeStamp() + LogExt;
            const int fd = ::open(QFile::encodeName(name).constData(),
                                  O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd >= 0) {
                ::close(fd);
                break;
            }
            if (errno != EEXIST || tries >= 100)
                break;
            QThread::msleep(100);
        }
        WriteHeader(a, name, false, QString(), true);
    }
    if (!CurrentFileExists(a)) {
        WriteHeader(a, a.FileName, true, QString(), firstOfRun);
        first = true;
    }
    return first;
}

// A file grown to its largest size: the log goes on in the next one.
void EntryWritten(TNaploAllapot& a, qint64 size, QChar kind, bool first)
{
    if (size > 0 && std::nearbyint(double(size) / MiB) >= a.Beall.NaploMeretMaxMb) {
        const QString next = TervixNaplo::KovetkezoNaploFajlNev(a.FileName);
        const QString line =
            QStringLiteral("\r------\r!!! Fájlméret miatt a naplózás folytatása itt: \r") + next + QStringLiteral("\r------");
        AppendBlock(a, QStringView(line), kind, false, first);
        const QString previous = a.FileName;
        WriteHeader(a, next, false, previous, false);
    }
}

void WriteEntry(QStringView text, bool isError, QString& report)
{
    TNaploAllapot& a = Loaded();
    const bool first = EntryFile(a, report);

    // The entry as given, unless something is added to it.
    QString changed;
    QStringView entry = text;
    if (entry.size() > OversizedEntry) {
        QString base = a.FileName;
        if (base.endsWith(LogExt, Qt::CaseInsensitive))
            base.chop(LogExt.size());
        QString name;
        for (int tries = 0; tries < 400; ++tries) {
            name = base + u'.' + ShortTimeStamp() + LogExt;
            if (!FileExists(name))
                break;
            QThread::msleep(25);
        }
        WriteNewUtf8File(name, isError ? QStringLiteral("### HIBA TÖRTÉNT: ").append(entry) : entry.toString());
        changed = QStringLiteral(" +++ Túl nagy bejegyzés, ide naplózva: ") + name;
        entry = changed;
    }
    const QChar kind = isError ? u'H' : u'N';
    if (isError) {
        changed = QStringLiteral("### HIBA TÖRTÉNT: ").append(entry);
        entry = changed;
    }
    if (a.MemDebug) {
        QString head = u'{' + FormatFloat(QStringLiteral(",0.00"), double(kxsystools::GetAllocatedMemorySize()) / MiB)
                       + QStringLiteral("M}\t");
        changed = head.append(entry);
        entry = changed;
    }
    if (isError && !a.FileName.endsWith(ErrorLogEnd, Qt::CaseInsensitive)) {
        QString renamed = a.FileName;
        if (renamed.endsWith(LogExt, Qt::CaseInsensitive))
            renamed.chop(LogExt.size());
        renamed += ErrorLogEnd;
        if (::rename(QFile::encodeName(a.FileName).constData(),
                     QFile::encodeName(renamed).constData())
            == 0)
            a.FileName = renamed;
    }
    const qint64 size = AppendBlock(a, entry, kind, true, first);
    // An error is on disk at once, also inside a batch.
    if (isError)
        FlushPending(a);
    EntryWritten(a, size, kind, first);
}

// An entry in UTF-8 with the time at (the caller read it just before) once
// the run's file is open; one that is changed on its way (an error, an
// oversized one, the memory figure in front) takes the way of the text and
// its own time. False when at was not used.
bool WriteEntry(QByteArrayView utf8, bool isError, QString& report, const timespec& at)
{
    TNaploAllapot& a = Loaded();
    if (isError || a.MemDebug || utf8.size() > OversizedEntry || a.FileName.isEmpty()) {
        WriteEntry(QString::fromUtf8(utf8), isError, report);
        return false;
    }
    const bool first = EntryFile(a, report);
    EntryWritten(a, AppendBlock(a, utf8, u'N', true, first, &at), u'N', first);
    return true;
}

}  // namespace

namespace TervixNaplo {

TNaploKoteg::TNaploKoteg()
{
    // Inside the writer's own lock (its toolkit callback) no batch opens.
    if (InWriter) {
        FOpen = false;
        return;
    }
    try {
        TWriterScope scope;
        ++State().Batch;
    } catch (...) {
        // Errors of the log are ignored: the entries are then written one by one.
        FOpen = false;
    }
}

TNaploKoteg::~TNaploKoteg()
{
    if (!FOpen)
        return;
    try {
        // Inside the writer this thread already holds its lock.
        std::optional<TWriterScope> scope;
        if (!InWriter)
            scope.emplace();
        TNaploAllapot& a = State();
        if (--a.Batch == 0)
            FlushPending(a);
    } catch (...) {
        // Errors of the log are ignored: the log never throws.
    }
}

void TNaploKoteg::Kiiras()
{
    if (InWriter)
        return;
    try {
        TWriterScope scope;
        FlushPending(State());
    } catch (...) {
        // Errors of the log are ignored: the log never throws.
    }
}

void NaploBejegyzesIrasa(const QString& text, bool isError)
{
    if (InWriter)
        return;
    QString report;
    try {
        TWriterScope scope;
        WriteEntry(text, isError, report);
    } catch (...) {
        // Errors of the log are ignored: the log never throws.
    }
    if (!report.isEmpty())
        ShowFolderMessage(report);
}

void NaplozSorok(std::span<const TNaploSor> sorok)
{
    if (InWriter)
        return;
    // The writer is taken for a run of entries at a time, so that another
    // thread's entry does not wait for a long list.
    constexpr size_t Egyszerre = 1024;
    // The entries take the clock once for this many: they are written within
    // microseconds.
    constexpr size_t EgyIdo = 64;
    QString report;
    for (size_t i = 0; i < sorok.size();) {
        try {
            TWriterScope scope;
            timespec ido{};
            size_t idovel = 0;   // entries written with ido
            for (const size_t vege = std::min(sorok.size(), i + Egyszerre); i < vege; ++i) {
                if (idovel % EgyIdo == 0)
                    clock_gettime(CLOCK_REALTIME, &ido);
                idovel = WriteEntry(sorok[i].Szoveg, sorok[i].Hiba, report, ido) ? idovel + 1 : 0;
            }
        } catch (...) {
            // Errors of the log are ignored: the log never throws; the entry is skipped.
            ++i;
        }
    }
    if (!report.isEmpty())
        ShowFolderMessage(report);
}

void Naploz(const QString& text)
{
    NaploBejegyzesIrasa(text, false);
}

void NaplozHiba(const QString& text)
{
    NaploBejegyzesIrasa(text, true);
}

void NaplozFmt(const QString& fmt, const QVariantList& args, bool isError)
{
    QString text = fmt;
    if (!args.isEmpty()) {
        try {
            text = Format(fmt, args);
        } catch (...) {
            // A wrong argument list still leaves the text in the log.
        }
    }
    NaploBejegyzesIrasa(text, isError);
}

void NaplozDebug(const QString& text)
{
    NaploBejegyzesIrasa(QStringLiteral("[D] ") + text, false);
}

void NaplozDebugFmt(const QString& fmt, const QVariantList& args, bool isError)
{
    NaplozFmt(QStringLiteral("[D] ") + fmt, args, isError);
}

void NaplozKodoltAdattal(const QString& text, const QString& data, bool isError)
{
    QString entry;
    try {
        entry = text + QStringLiteral("\r\n");
        kxcrypttools::AppendScrambledBlock(entry, data);
    } catch (const std::exception& e) {
        Naploz(QStringLiteral("Adat elkódolási hiba: ") + ExceptionMessage(e));
        return;
    }
    NaploBejegyzesIrasa(entry, isError);
}

bool NaploKategoriaAktiv(const QString&)
{
    return false;
}

QString NaploMappa()
{
    if (InWriter)
        return QString();
    QString report, folder;
    try {
        TWriterScope scope;
        folder = FindLogFolder(Loaded(), report);
    } catch (...) {
        // Errors of the log are ignored: the log never throws.
    }
    if (!report.isEmpty())
        ShowFolderMessage(report);
    return folder;
}

QString AktualisNaploFajlNev()
{
    if (InWriter)
        return State().FileName;
    TWriterScope scope;
    return State().FileName;
}

QStringList& NaploMemoriaLista()
{
    return State().Capture;
}

void NaploPufferbeIs(bool on, bool clear)
{
    TNaploAllapot& a = Loaded();
    if (a.Beall.Pufferbe_Is == on)
        return;
    if (clear)
        a.Capture.clear();
    a.Beall.Pufferbe_Is = on;
}

TNaploBeallitasok& NaploBeallitasok()
{
    return Loaded().Beall;
}

void NaploBeallitasokBeolvasasa()
{
    if (InWriter)
        return;
    TWriterScope scope;
    LoadSettings(State());
}

// Writes the closing entry (when a file is current, or always) and closes the file.
static void CloseLog(bool always)
{
    if (InWriter)
        return;
    if (always || !State().FileName.isEmpty())
        Naploz(QStringLiteral("A naplózás befejeződik."));
    TWriterScope scope;
    TNaploAllapot& a = State();
    CloseFile(a);
    if (always)
        a.Ended = a.FileName;
    a.FileName.clear();
    a.Size = 0;
}

void NaploLezarasa()
{
    CloseLog(false);
}

void NaploFinalizalas()
{
    CloseLog(true);
}

QString KovetkezoNaploFajlNev(const QString& fileName)
{
    const QString folder = ExtractFilePath(fileName);
    QString name = ExtractFileName(fileName);
    const bool error = name.contains(QLatin1String(".hiba"), Qt::CaseInsensitive);
    name.remove(QStringLiteral(".hiba"), Qt::CaseInsensitive);
    name.remove(LogExt, Qt::CaseInsensitive);
    int n = 0;
    const qsizetype len = name.size();
    if (len >= 4 && name.at(len - 4) == u'.' && name.at(len - 3).isDigit()
        && name.at(len - 2).isDigit() && name.at(len - 1).isDigit())
        n = name.right(3).toInt();
    if (n == 999) {
        name = FileTimeStamp();
    } else {
        const QString suffix = u'.' + Digits(n, 3);
        if (name.endsWith(suffix))
            name.chop(suffix.size());
        name += u'.' + Digits(n + 1, 3);
    }
    if (error)
        name += QStringLiteral(".hiba");
    return folder + name + LogExt;
}

QString RegiNaplokTorlese(const QString& fileName, int days)
{
    if (fileName.isEmpty() || days <= 0)
        return QString();
    try {
        QString rarely;
        if (SwitchValue(QStringLiteral("/RemoveLogsRarely"), rarely)) {
            int n = 0;
            if (!TryStrToInt(rarely, n))
                n = 0;
            if (n > 0 && TickCount() % quint32(n) != 0)
                return QString();
        }
        QStringList old, deleted;
        kxfilesystools::FindOldLogFiles(ExtractFilePath(fileName), QString(), old, Now() - days);
        for (const QString& name : old)
            if (DeleteFile(name))
                deleted.append(name);
        return deleted.join(QStringLiteral("\r\n"));
    } catch (...) {
        return QString();
    }
}

void VeszNaploIras(const QString& text, const QString& fileName)
{
    if (InWriter) {
        WriteSideFile(State(), text, fileName);
        return;
    }
    try {
        TWriterScope scope;
        WriteSideFile(State(), text, fileName);
    } catch (...) {
        // Errors of the log are ignored: the log never throws.
    }
}

QString ProgramFajlNev()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationFilePath();
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
}

void ProgramVerzioReszei(const QString& fileName, int& major, int& minor, int& release, int& build)
{
    major = minor = release = build = 0;
    try {
        const QString program = ProgramFajlNev();
        const bool self =
            fileName.isEmpty() || QFileInfo(fileName).canonicalFilePath() == program;
        // The running program's own version is read once.
        static const QString selfText = kxmswintools::GetFileVersionText(program);
        const QString text = self ? selfText : kxmswintools::GetFileVersionText(fileName);
        const QStringList parts = text.split(u'.');
        if (parts.size() == 4) {
            int v[4];
            bool all = true;
            for (int i = 0; i < 4 && all; ++i)
                v[i] = parts.at(i).toInt(&all);
            if (all) {
                major = v[0];
                minor = v[1];
                release = v[2];
                build = v[3];
                return;
            }
        }
        if (self) {
            // No version marker in the program file: the version it was built with.
            major = TERVIX_VERSION_MAJOR;
            minor = TERVIX_VERSION_MINOR;
            release = TERVIX_VERSION_RELEASE;
            build = TERVIX_BUILD;
        }
    } catch (...) {
        major = minor = release = build = 0;
    }
}

QString ProgramVerzio()
{
    int major, minor, release, build;
    ProgramVerzioReszei(QString(), major, minor, release, build);
    return QStringLiteral("%1.%2.%3.%4").arg(major).arg(minor).arg(release).arg(build);
}

int ProgramBuildSzam()
{
    int major, minor, release, build;
    ProgramVerzioReszei(QString(), major, minor, release, build);
    return build;
}

QString ModulNev()
{
    return QFileInfo(ProgramFajlNev()).completeBaseName();
}

QString ProgramIniErtek(const QString& key, const QString& def)
{
    try {
        TIniFile ini(ExtractProgramPath() + QStringLiteral("tervix4.ini"));
        return ini.ReadString(IniSection, key, def);
    } catch (...) {
        return def;
    }
}

TDateTime LinkelesIdopontja()
{
    const QFileInfo fi(ProgramFajlNev());
    if (!fi.exists())
        return 0;
    return QDateTimeToDateTime(fi.lastModified());
}

}  // namespace TervixNaplo

namespace {

void ShowFolderMessage(const QString& text)
{
    try {
        QCoreApplication* app = QCoreApplication::instance();
        if (!qobject_cast<QApplication*>(app) || QThread::currentThread() != app->thread())
            return;
        kxvcltools::AppMessageBox(text);
    } catch (...) {
        // Errors of the log are ignored: the log never throws.
    }
}

}  // namespace

// --- TTvxElapsedTimer -----------------------------------------------------------

TTvxElapsedTimer::TTvxElapsedTimer(QObject*)
{
    SetEnabled(true);
}

void TTvxElapsedTimer::SetEnabled(bool value)
{
    FEnabled = value;
    if (value)
        FStartTime = Now();
    else
        FFinishTime = Now();
}

TDateTime TTvxElapsedTimer::FinishTime()
{
    if (FEnabled)
        FFinishTime = Now();
    return FFinishTime;
}

QString TTvxElapsedTimer::Elkezdve(const QString& caption)
{
    return caption + FormatDateTime(QStringLiteral("yyyy.mm.dd hh:nn:ss.zzz"), FStartTime);
}

QString TTvxElapsedTimer::Befejezve(const QString& caption)
{
    return caption + FormatDateTime(QStringLiteral("yyyy.mm.dd hh:nn:ss.zzz"), FinishTime());
}

QString TTvxElapsedTimer::ElteltIdo(const QString& caption)
{
    const qint64 ms = std::llround(std::fabs(FinishTime() - FStartTime) * MSecsPerDay) % 86400000;
    return caption + Digits(int(ms / 3600000), 2) + u':' + Digits(int(ms / 60000 % 60), 2) + u':'
           + Digits(int(ms / 1000 % 60), 2) + u'.' + Digits(int(ms % 1000), 3);
}
