#include "platform/report/cupsprint.h"

#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QThread>

#include <cups/cups.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace cupsprint {

namespace {

constexpr int cConnectTimeoutMs = 5000;
constexpr qint64 cBusyWaitMs = 60000;
// The pauses between two asks of a busy printer: an eighth of the time
// waited so far, from a millisecond up to this, so that a printer busy for
// a few milliseconds is asked again soon and a long wait asks rarely.
constexpr qint64 cBusyFirstPauseMs = 1, cBusyLongestPauseMs = 200;

qint64& BusyLimitMs()
{
    static qint64 limit = cBusyWaitMs;
    return limit;
}

// Direct printers by name; the program's printing runs on the UI thread.
QMap<QString, QString>& DirectPrinters()
{
    static QMap<QString, QString> printers;
    return printers;
}

QString DirectUri(const QString& name)
{
    const auto& map = DirectPrinters();
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        if (it.key().compare(name, Qt::CaseInsensitive) == 0)
            return it.value();
    return {};
}

struct TDestsFree {
    int Count;
    void operator()(cups_dest_t* d) const { cupsFreeDests(Count, d); }
};

// One printer opened for a request: its destination, the connection and
// its capabilities.
class TOpenDest {
public:
    explicit TOpenDest(const QString& name)
    {
        const QString uri = DirectUri(name);
        const QByteArray n = name.toUtf8();
        unsigned flags = CUPS_DEST_FLAGS_NONE;
        if (!uri.isEmpty()) {
            FDest = cupsGetDestWithURI(n.constData(), uri.toUtf8().constData());
            flags = CUPS_DEST_FLAGS_DEVICE;   // to the printer itself, no CUPS server
        } else {
            FDest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, n.constData(), nullptr);
        }
        if (!FDest) {
            FError = QStringLiteral("unknown printer: ") + name;
            return;
        }
        char resource[1024];
        FHttp = cupsConnectDest(FDest, flags, cConnectTimeoutMs, nullptr, resource, sizeof resource, nullptr, nullptr);
        if (!FHttp) {
            FError = QString::fromUtf8(cupsLastErrorString());
            return;
        }
        FInfo = cupsCopyDestInfo(FHttp, FDest);
        if (!FInfo)
            FError = QString::fromUtf8(cupsLastErrorString());
    }
    ~TOpenDest()
    {
        if (FInfo)
            cupsFreeDestInfo(FInfo);
        if (FHttp)
            httpClose(FHttp);
        if (FDest)
            cupsFreeDests(1, FDest);
    }
    TOpenDest(const TOpenDest&) = delete;
    TOpenDest& operator=(const TOpenDest&) = delete;

    bool Ok() const { return FInfo != nullptr; }
    const QString& Error() const { return FError; }
    http_t* Http() const { return FHttp; }
    cups_dest_t* Dest() const { return FDest; }
    cups_dinfo_t* Info() const { return FInfo; }

    QStringList Supported(const char* option) const
    {
        QStringList values;
        ipp_attribute_t* a = cupsFindDestSupported(FHttp, FDest, FInfo, option);
        for (int i = 0; a && i < ippGetCount(a); ++i)
            if (const char* v = ippGetString(a, i, nullptr))
                values.append(QString::fromUtf8(v));
        return values;
    }

private:
    cups_dest_t* FDest = nullptr;
    http_t* FHttp = nullptr;
    cups_dinfo_t* FInfo = nullptr;
    QString FError;
};

// The destination the running series keeps open, opened at its first job.
struct TSeriesDest {
    QString Printer;
    std::unique_ptr<TOpenDest> Dest;
};
// The open series, innermost last.
std::vector<std::unique_ptr<TSeriesDest>>& SeriesStack()
{
    static std::vector<std::unique_ptr<TSeriesDest>> stack;
    return stack;
}
TSeriesDest* RunningSeries() { return SeriesStack().empty() ? nullptr : SeriesStack().back().get(); }

// The InputSlot choices of a CUPS queue's PPD, for a driver whose printer
// lists no media sources.
QList<TCupsTray> PpdInputSlots(const QString& printer)
{
    QList<TCupsTray> trays;
    if (printer.isEmpty() || printer.contains(QLatin1Char('/')) || printer.startsWith(QLatin1Char('.')))
        return trays;
    QFile ppd(QStringLiteral("/etc/cups/ppd/") + printer + QStringLiteral(".ppd"));
    if (!ppd.open(QIODevice::ReadOnly))
        return trays;
    static const QRegularExpression re(QStringLiteral("^\\*InputSlot\\s+([^/:]+)(?:/([^:]*))?:"));
    while (!ppd.atEnd()) {
        const QString line = QString::fromLatin1(ppd.readLine()).trimmed();
        const QRegularExpressionMatch m = re.match(line);
        if (!m.hasMatch())
            continue;
        const QString keyword = m.captured(1).trimmed();
        const QString text = m.captured(2).trimmed();
        trays.append({keyword, text.isEmpty() ? keyword : text});
    }
    return trays;
}

const char* SidesKeyword(TCupsSides sides)
{
    switch (sides) {
    case csOneSided: return CUPS_SIDES_ONE_SIDED;
    case csTwoSidedLongEdge: return CUPS_SIDES_TWO_SIDED_PORTRAIT;
    case csTwoSidedShortEdge: return CUPS_SIDES_TWO_SIDED_LANDSCAPE;
    case csPrinterDefault: break;
    }
    return nullptr;
}

}  // namespace

QStringList PrinterNames()
{
    cups_dest_t* dests = nullptr;
    const int count = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
    std::unique_ptr<cups_dest_t, TDestsFree> owner(dests, TDestsFree{count});
    QStringList names;
    for (int i = 0; i < count; ++i)
        if (!dests[i].instance)
            names.append(QString::fromUtf8(dests[i].name));
    for (auto it = DirectPrinters().cbegin(); it != DirectPrinters().cend(); ++it)
        if (!names.contains(it.key(), Qt::CaseInsensitive))
            names.append(it.key());
    names.sort(Qt::CaseInsensitive);
    return names;
}

QString DefaultPrinterName()
{
    const QStringList names = PrinterNames();
    for (const char* var : {"LPDEST", "PRINTER"}) {
        const QString wanted = qEnvironmentVariable(var);
        if (wanted.isEmpty())
            continue;
        for (const QString& n : names)
            if (n.compare(wanted, Qt::CaseInsensitive) == 0)
                return n;
    }
    cups_dest_t* dests = nullptr;
    const int count = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
    std::unique_ptr<cups_dest_t, TDestsFree> owner(dests, TDestsFree{count});
    if (cups_dest_t* d = cupsGetDest(nullptr, nullptr, count, dests))
        return QString::fromUtf8(d->name);
    return {};
}

void AddDirectPrinter(const QString& name, const QString& uri)
{
    RemoveDirectPrinter(name);
    DirectPrinters().insert(name, uri);
}

void RemoveDirectPrinter(const QString& name)
{
    auto& map = DirectPrinters();
    for (auto it = map.begin(); it != map.end();)
        it = it.key().compare(name, Qt::CaseInsensitive) == 0 ? map.erase(it) : std::next(it);
}

QList<TCupsTray> PrinterTrays(const QString& printer)
{
    QList<TCupsTray> trays;
    if (printer.isEmpty())
        return trays;
    {
        TOpenDest d(printer);
        if (d.Ok()) {
            for (const QString& keyword : d.Supported(CUPS_MEDIA_SOURCE)) {
                const QByteArray k = keyword.toUtf8();
                const char* text = cupsLocalizeDestValue(d.Http(), d.Dest(), d.Info(), CUPS_MEDIA_SOURCE, k.constData());
                const QString name = text ? QString::fromUtf8(text) : keyword;
                trays.append({keyword, name.isEmpty() ? keyword : name});
            }
        }
    }
    if (trays.isEmpty() && DirectUri(printer).isEmpty())
        trays = PpdInputSlots(printer);
    return trays;
}

namespace {

// One job of one document; format null: raw, in the first raw format the
// printer takes.
int PrintDocument(const TCupsJob& job, const QByteArray& pdf, const char* format, QString* error, int* statusOut)
{
    const auto Fail = [error, statusOut](const QString& text) {
        if (error)
            *error = text;
        if (statusOut) {
            const int last = int(cupsLastError());
            *statusOut = last > int(IPP_STATUS_OK_CONFLICTING) ? last : int(IPP_STATUS_ERROR_INTERNAL);
        }
        return 0;
    };
    const QString printer = job.Printer.isEmpty() ? DefaultPrinterName() : job.Printer;
    if (printer.isEmpty())
        return Fail(QStringLiteral("no printer"));
    // A series keeps its printer's destination open from job to job; a
    // failed job closes it, so the next one starts afresh.
    TSeriesDest* series = RunningSeries();
    if (series && series->Printer.compare(printer, Qt::CaseInsensitive) != 0)
        series = nullptr;
    std::unique_ptr<TOpenDest> own;
    if (!series || !series->Dest) {
        own = std::make_unique<TOpenDest>(printer);
        if (!own->Ok())
            return Fail(own->Error());
    }
    const TOpenDest& d = own ? *own : *series->Dest;
    struct TKeep {
        TSeriesDest* Series;
        std::unique_ptr<TOpenDest>& Own;
        bool Ok = false;
        ~TKeep()
        {
            if (Series && Ok && Own)
                Series->Dest = std::move(Own);
            else if (Series && !Ok)
                Series->Dest.reset();
        }
    } keep{series, own};

    cups_option_t* options = nullptr;
    int count = 0;
    struct TOptionsFree {
        int& Count;
        cups_option_t*& Options;
        ~TOptionsFree() { cupsFreeOptions(Count, Options); }
    } freeOptions{count, options};
    const auto Add = [&](const char* name, const QByteArray& value) {
        count = cupsAddOption(name, value.constData(), count, &options);
    };
    if (job.Copies > 1) {
        Add(CUPS_COPIES, QByteArray::number(job.Copies));
        if (job.Collate)
            Add("multiple-document-handling", "separate-documents-collated-copies");
    }
    if (const char* sides = SidesKeyword(job.Sides))
        Add(CUPS_SIDES, sides);
    if (!job.Tray.isEmpty()) {
        const QByteArray tray = job.Tray.toUtf8();
        if (d.Supported(CUPS_MEDIA_SOURCE).contains(job.Tray)) {
            // IPP names the tray inside the media collection; a printer that
            // takes no collection gets the bare attribute.
            if (d.Supported("media-col").contains(QStringLiteral(CUPS_MEDIA_SOURCE)))
                Add("media-col", "{media-source=" + tray + "}");
            else
                Add(CUPS_MEDIA_SOURCE, tray);
        } else {
            Add("InputSlot", tray);
        }
    }

    // Raw: the queue passes the document on unfiltered.
    const QByteArray documentFormat(format ? format : CUPS_FORMAT_RAW);
    const QByteArray title = (job.Title.isEmpty() ? QStringLiteral("Tervix") : job.Title).toUtf8();
    // A printer that takes one job at a time answers "busy" while it prints
    // the one before; it is asked again after a pause that grows with the
    // wait, until the limit.
    int id = 0;
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        const ipp_status_t status =
            cupsCreateDestJob(d.Http(), d.Dest(), d.Info(), &id, title.constData(), count, options);
        if (status <= IPP_STATUS_OK_CONFLICTING && id > 0)
            break;
        if ((status != IPP_STATUS_ERROR_BUSY && status != IPP_STATUS_ERROR_SERVICE_UNAVAILABLE)
            || waited.elapsed() > BusyLimitMs())
            return Fail(QString::fromUtf8(cupsLastErrorString()));
        QThread::msleep(
            static_cast<unsigned long>(std::clamp(waited.elapsed() / 8, cBusyFirstPauseMs, cBusyLongestPauseMs)));
    }
    if (cupsStartDestDocument(d.Http(), d.Dest(), d.Info(), id, title.constData(), documentFormat.constData(), 0,
                              nullptr, 1)
        != HTTP_STATUS_CONTINUE) {
        cupsCancelDestJob(d.Http(), d.Dest(), id);
        return Fail(QString::fromUtf8(cupsLastErrorString()));
    }
    constexpr qsizetype chunk = 65536;
    for (qsizetype at = 0; at < pdf.size(); at += chunk) {
        if (cupsWriteRequestData(d.Http(), pdf.constData() + at, size_t(std::min(chunk, pdf.size() - at)))
            != HTTP_STATUS_CONTINUE) {
            cupsFinishDestDocument(d.Http(), d.Dest(), d.Info());
            cupsCancelDestJob(d.Http(), d.Dest(), id);
            return Fail(QString::fromUtf8(cupsLastErrorString()));
        }
    }
    if (cupsFinishDestDocument(d.Http(), d.Dest(), d.Info()) > IPP_STATUS_OK_CONFLICTING) {
        // A refused document leaves its job open, and a printer that takes
        // one job at a time would stay busy with it.
        const QString text = QString::fromUtf8(cupsLastErrorString());
        const ipp_status_t status = cupsLastError();
        cupsCancelDestJob(d.Http(), d.Dest(), id);
        if (error)
            *error = text;
        if (statusOut)
            *statusOut = int(status);
        return 0;
    }
    keep.Ok = true;
    return id;
}

}  // namespace

TJobSeries::TJobSeries(const QString& printer)
{
    auto s = std::make_unique<TSeriesDest>();
    s->Printer = printer.isEmpty() ? DefaultPrinterName() : printer;
    SeriesStack().push_back(std::move(s));
}

TJobSeries::~TJobSeries() { SeriesStack().pop_back(); }

qint64 SetBusyLimitMs(qint64 ms)
{
    const qint64 before = BusyLimitMs();
    BusyLimitMs() = ms;
    return before;
}

int PrintPdf(const TCupsJob& job, const QByteArray& pdf, QString* error)
{
    return PrintDocument(job, pdf, CUPS_FORMAT_PDF, error, nullptr);
}

int PrintRaw(const TCupsJob& job, const QByteArray& data, QString* error, int* status)
{
    if (status)
        *status = 0;
    return PrintDocument(job, data, nullptr, error, status);
}

}  // namespace cupsprint
