// Reading a large delimited file into the text table, against a plain
// reader in the same process (all bytes read, decoded, cut into rows of
// cells kept as string lists), in turns repeated until two agree; Python's
// csv module reading the same file (a process of its own) is shown beside,
// once dropping each row after counting it and once keeping the rows.
//
//   bench_csv [megabytes=120] [folder=temp]
//
// The file is windows-1250 with ";" between cells and mixes plain and
// quoted cells: quoted cells hold delimiters, doubled quotes and line
// breaks, and the texts carry Hungarian accents.
//
// Each figure ends with the C library merging the blocks freed: it merges
// the millions of freed cells only when a large block is asked for or freed
// next, so that otherwise one reader is charged for what the other left.
#include "base/kxtextfiles.h"
#include "bench/settle.h"

#include "platform/core/codepage.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <vector>

namespace {

const char* const Words[] = {
    "Árvíztűrő", "tükörfúrógép", "nyomda", "ofszet", "íves", "papír", "Győr", "Szeged", "Pécs",
    "mázolt", "matt", "fényes", "kötészet", "hajtogatás", "stancolás", "lakkozás", "őszi",
    "katalógus", "szórólap", "névjegy", "borító", "ügyfél", "határidő", "színes", "fekete",
};

QByteArray MakeFile(qint64 targetBytes, qint64& rows)
{
    std::mt19937 rng(20240531);
    auto pick = [&](int n) { return int(rng() % unsigned(n)); };
    auto words = [&](int count) {
        QString s;
        for (int i = 0; i < count; ++i) {
            if (i)
                s += u' ';
            s += QString::fromUtf8(Words[pick(int(std::size(Words)))]);
        }
        return s;
    };
    QString text;
    text.reserve(1 << 20);
    QByteArray out;
    out.reserve(targetBytes + (2 << 20));
    text += QStringLiteral("azonosító;megnevezés;leírás;mennyiség;egységár;dátum;megjegyzés;kód\r\n");
    rows = 1;
    while (out.size() < targetBytes) {
        const int id = int(rows);
        text += QString::number(id);
        text += u';';
        // Name: quoted half of the time.
        if (pick(2))
            text += u'"' + words(2 + pick(3)) + u'"';
        else
            text += words(1 + pick(3));
        text += u';';
        // Description: quoted, with delimiters, doubled quotes or line breaks.
        switch (pick(4)) {
        case 0: text += u'"' + words(3) + QStringLiteral("; ") + words(2) + u'"'; break;
        case 1: text += u'"' + words(2) + QStringLiteral(" \"\"") + words(1) + QStringLiteral("\"\" Kft.\""); break;
        case 2: text += u'"' + words(2) + QStringLiteral("\r\n") + words(3) + u'"'; break;
        default: text += words(4); break;
        }
        text += u';';
        text += QString::number(1 + pick(100000));
        text += u';';
        text += QString::number(pick(1000000) / 100.0, 'f', 2).replace(u'.', u',');
        text += u';';
        text += QStringLiteral("2024.%1.%2.").arg(1 + pick(12), 2, 10, QLatin1Char('0')).arg(1 + pick(28), 2, 10, QLatin1Char('0'));
        text += u';';
        text += pick(3) ? QString() : u'"' + words(1) + u'"';
        text += u';';
        text += QStringLiteral("K-%1").arg(pick(99999), 5, 10, QLatin1Char('0'));
        text += QStringLiteral("\r\n");
        ++rows;
        if (text.size() > (1 << 20) - 4096) {
            out += codepage::EncodeAnsi(text);
            text.clear();
        }
    }
    out += codepage::EncodeAnsi(text);
    return out;
}

// mallopt merges the freed small blocks before it sets a value; the value
// set is the default one.
void MergeFreed()
{
    mallopt(M_MXFAST, 64 * sizeof(size_t) / 4);
}

double Seconds(const QElapsedTimer& t)
{
    return double(t.nsecsElapsed()) / 1e9;
}

// The reference: the whole file decoded, then cut into cells; a quoted cell
// may hold the delimiter, doubled quotes and line breaks.
std::vector<QStringList> PlainCsv(const QString& fileName, QChar delimiter)
{
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QString text = codepage::DecodeAnsi(f.readAll());
    std::vector<QStringList> rows;
    QStringList row;
    QString cell;
    const QChar* p = text.constData();
    const QChar* const e = p + text.size();
    const auto endRow = [&] {
        row << cell;
        cell.clear();
        rows.push_back(std::move(row));
        row = QStringList();
    };
    while (p < e) {
        if (*p == u'"') {
            for (++p; p < e;) {
                const QChar* q = p;
                while (q < e && *q != u'"')
                    ++q;
                cell.append(p, q - p);
                p = q + 1;
                if (p < e && *p == u'"') {
                    cell += u'"';
                    ++p;
                } else {
                    break;
                }
            }
        }
        const QChar* q = p;
        while (q < e && *q != delimiter && *q != u'\r' && *q != u'\n')
            ++q;
        cell.append(p, q - p);
        p = q;
        if (p >= e)
            break;
        if (*p == delimiter) {
            row << cell;
            cell.clear();
            ++p;
            continue;
        }
        if (*p == u'\r' && p + 1 < e && p[1] == u'\n')
            ++p;
        ++p;
        endRow();
    }
    if (!cell.isEmpty() || !row.isEmpty())
        endRow();
    return rows;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const qint64 megabytes = argc > 1 ? QByteArray(argv[1]).toLongLong() : 120;
    QTemporaryDir tmp(argc > 2 ? QString::fromLocal8Bit(argv[2]) + QStringLiteral("/bench_csv_XXXXXX")
                               : QDir::tempPath() + QStringLiteral("/bench_csv_XXXXXX"));
    if (!tmp.isValid()) {
        std::fprintf(stderr, "cannot make a temporary folder\n");
        return 1;
    }
    const QString fileName = tmp.filePath(QStringLiteral("bench.csv"));
    qint64 rows = 0;
    {
        const QByteArray bytes = MakeFile(megabytes * 1000 * 1000, rows);
        QFile f(fileName);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(fileName));
            return 1;
        }
    }
    const double mb = double(QFileInfo(fileName).size()) / 1e6;
    std::printf("file: %.1f MB, %lld rows (header included)\n", mb, (long long)rows);

    int count = 0;
    qsizetype plainRows = 0;
    const TSettled settled = Settle(
        [&] {
            QElapsedTimer t;
            t.start();
            {
                TKXTextDataObject table;
                table.SetDelimiter(QStringLiteral(";"));
                table.LoadFromCSVFile(fileName);
                count = table.Count() + 1;
            }
            MergeFreed();
            const double ours = Seconds(t);
            t.restart();
            plainRows = qsizetype(PlainCsv(fileName, u';').size());
            MergeFreed();
            const double plain = Seconds(t);
            return std::vector<TRatio>{{"TKXTextDataObject::LoadFromCSVFile / plain reader", ours, plain, "s"}};
        },
        8);
    PrintSettled(settled, "ours", "plain");
    std::printf("TKXTextDataObject::LoadFromCSVFile: %.1f MB/s, %d rows; plain reader %.1f MB/s, %lld rows\n",
                mb / settled.Figure(0), count, mb / settled.Reference(0), static_cast<long long>(plainRows));
    const double best = settled.Figure(0);
    // Python's csv module in two forms: the rows counted and dropped one by
    // one, and the rows kept in a list as the text table keeps them. Each is
    // a process of its own, the best of two runs.
    struct TPython {
        const char* Name;
        const char* Rows;
    };
    const TPython forms[] = {{"rows counted, each dropped", "sum(1 for _ in r)"}, {"rows kept in a list", "len(list(r))"}};
    QString pyRows;
    for (const TPython& form : forms) {
        const QString script = QStringLiteral(
                                   "import csv, sys\n"
                                   "with open(sys.argv[1], newline='', encoding='cp1250') as f:\n"
                                   "    r = csv.reader(f, delimiter=';')\n"
                                   "    print(%1)\n")
                                   .arg(QLatin1String(form.Rows));
        double pyBest = 1e100;
        for (int i = 0; i < 2; ++i) {
            QProcess py;
            QElapsedTimer t;
            t.start();
            py.start(QStringLiteral("python3"), {QStringLiteral("-c"), script, fileName});
            if (!py.waitForFinished(-1) || py.exitCode() != 0) {
                std::fprintf(stderr, "python3 failed: %s\n", py.readAllStandardError().constData());
                return 1;
            }
            pyBest = std::min(pyBest, Seconds(t));
            const QString rowsRead = QString::fromLatin1(py.readAllStandardOutput()).trimmed();
            if (!pyRows.isEmpty() && rowsRead != pyRows) {
                std::fprintf(stderr, "python3 row counts differ\n");
                return 1;
            }
            pyRows = rowsRead;
        }
        std::printf("python3 csv.reader, %s: %.3f s, %.1f MB/s, %s rows; python time / our time: %.2fx\n", form.Name,
                    pyBest, mb / pyBest, qPrintable(pyRows), pyBest / best);
    }
    if (pyRows.toLongLong() != count || plainRows != count) {
        std::fprintf(stderr, "row counts differ\n");
        return 1;
    }
    return 0;
}
