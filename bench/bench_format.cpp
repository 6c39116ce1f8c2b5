// FormatFloat / FormatDateTime run for every grid cell and export line; the
// Qt formatting and parsing of the same values in the same process is the
// reference. A turn times each pair five times, alternating the sides, and
// keeps each side's best (time per call, each side run long enough to
// count); turns repeat until two agree. Then it counts the values on which
// FloatToStr and its reference write different texts.
#include "bench/settle.h"
#include "platform/core/sysutils.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QLocale>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <functional>

namespace {

// Nanoseconds per call of f, over at least 20 ms.
double NsPerCall(const std::function<void()>& f)
{
    qint64 n = 1000;
    for (;;) {
        QElapsedTimer t;
        t.start();
        for (qint64 i = 0; i < n; ++i)
            f();
        const qint64 ns = t.nsecsElapsed();
        if (ns >= 20000000)
            return double(ns) / double(n);
        n *= 4;
    }
}

}  // namespace

int main()
{
    const QLocale hu(QLocale::Hungarian, QLocale::Hungary);
    double v = 0;
    QDateTime when(QDate(2023, 3, 15), QTime(12, 0), Qt::UTC);
    const QString floatText = QStringLiteral("1234567,891");
    const QString dateText = QStringLiteral("2024.03.15.");
    // Each pair: ours, then Qt's.
    const auto grouped = [&] {
        benchmark::DoNotOptimize(hu.toString(v, 'f', 2));
        v += 0.37;
    };
    const auto dateTimeQt = [&] {
        benchmark::DoNotOptimize(when.toString(QStringLiteral("yyyy.MM.dd. HH:mm:ss")));
        when = when.addSecs(86);
    };
    const auto namesQt = [&] {
        benchmark::DoNotOptimize(hu.toString(when.date(), QStringLiteral("yyyy. MMMM d., dddd")));
        when = when.addSecs(60480);
    };
    // A call of FormatFloat / FormatDateTime on the next value.
    const auto formatFloat = [&](const QString& mask, double base) -> std::function<void()> {
        return [&v, mask, base] {
            benchmark::DoNotOptimize(FormatFloat(mask, base + v));
            v += 0.37;
        };
    };
    const auto formatDateTime = [&](const QString& mask, double step) -> std::function<void()> {
        return [&v, mask, step] {
            benchmark::DoNotOptimize(FormatDateTime(mask, 45000.5 + v));
            v += step;
        };
    };
    const struct {
        const char* Name;
        std::function<void()> Ours, Qt;
    } pairs[] = {
        {"FormatFloat '# ##0.00' / QLocale::toString 'f' 2", formatFloat(QStringLiteral("# ##0.00"), 1234567.891),
         grouped},
        {"FormatFloat ',##0.00##' / QLocale::toString 'f' 2", formatFloat(QStringLiteral(",##0.00##"), 1234567.891),
         grouped},
        {"FormatFloat three sections / QLocale::toString 'f' 2",
         formatFloat(QStringLiteral("#,##0.00;(#,##0.00);\"-\""), -5000.25), grouped},
        {"FloatToStr / QString::number 'g' 15",
         [&] {
             benchmark::DoNotOptimize(FloatToStr(1.0 / 3 + v));
             v += 0.37;
         },
         [&] {
             benchmark::DoNotOptimize(QString::number(1.0 / 3 + v, 'g', 15));
             v += 0.37;
         }},
        {"StrToFloat / QLocale::toDouble", [&] { benchmark::DoNotOptimize(StrToFloat(floatText)); },
         [&] { benchmark::DoNotOptimize(hu.toDouble(floatText)); }},
        {"FormatDateTime numbers / QDateTime::toString", formatDateTime(QStringLiteral("yyyy.mm.dd. hh:nn:ss"), 0.001),
         dateTimeQt},
        {"FormatDateTime names / QLocale::toString of a date",
         formatDateTime(QStringLiteral("yyyy. mmmm d., dddd"), 0.7), namesQt},
        {"StrToDate / QDate::fromString", [&] { benchmark::DoNotOptimize(StrToDate(dateText)); },
         [&] { benchmark::DoNotOptimize(QDate::fromString(dateText, QStringLiteral("yyyy.MM.dd."))); }},
    };
    // Both sides of FloatToStr write the same text: 15 significant digits,
    // trailing zeros dropped, an exponent below 1E-4 and from 1E15 on.
    int differ = 0;
    for (int i = 0; i < 100000; ++i) {
        const double x = (1.0 / 3 + 0.37 * i) * (i % 2 ? 1 : -1) * std::pow(10.0, i % 23 - 8);
        QString qt = QString::number(x, 'g', 15).toUpper().remove(u'+');
        qt.replace(QStringLiteral("E-0"), QStringLiteral("E-")).replace(QStringLiteral("E0"), QStringLiteral("E"));
        if (FloatToStr(x, TFormatSettings::Invariant()) != qt)
            ++differ;
    }
    // A turn is the best of five rounds, each side timed in turn, so that a
    // burst of the machine's other work does not decide a figure.
    const TSettled s = Settle([&] {
        return BestOf(5, [&] {
            std::vector<TRatio> r;
            // Every side starts from the same values, so that the digits stay alike between turns.
            const auto from = [&](const std::function<void()>& f) {
                v = 0;
                when = QDateTime(QDate(2023, 3, 15), QTime(12, 0), Qt::UTC);
                return NsPerCall(f);
            };
            for (const auto& p : pairs)
                r.push_back({p.Name, from(p.Ours), from(p.Qt), "ns"});
            return r;
        });
    });
    PrintSettled(s, "ours", "Qt");
    std::printf("FloatToStr and QString::number 'g' 15 differ on %d of 100000 values (point and the exponent's sign, "
                "case and leading zero aside)\n",
                differ);
    return 0;
}
