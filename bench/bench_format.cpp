// FormatFloat / FormatDateTime run for every grid cell and export line; the
// Qt formatting of the same values is the reference.
#include "platform/core/sysutils.h"

#include <QDateTime>
#include <QLocale>

#include <benchmark/benchmark.h>

static void BM_FormatFloatGrouped(benchmark::State& state)
{
    double v = 1234567.891;
    for (auto _ : state) {
        benchmark::DoNotOptimize(FormatFloat(QStringLiteral("# ##0.00"), v));
        v += 0.37;
    }
}
BENCHMARK(BM_FormatFloatGrouped);

static void BM_FormatFloatThousands(benchmark::State& state)
{
    double v = 1234567.891;
    for (auto _ : state) {
        benchmark::DoNotOptimize(FormatFloat(QStringLiteral(",##0.00##"), v));
        v += 0.37;
    }
}
BENCHMARK(BM_FormatFloatThousands);

static void BM_FormatFloatSections(benchmark::State& state)
{
    double v = -5000.25;
    for (auto _ : state) {
        benchmark::DoNotOptimize(FormatFloat(QStringLiteral("#,##0.00;(#,##0.00);\"-\""), v));
        v += 0.37;
    }
}
BENCHMARK(BM_FormatFloatSections);

// Reference: Qt's locale formatting of the same value with grouping.
static void BM_QLocaleToStringGrouped(benchmark::State& state)
{
    const QLocale hu(QLocale::Hungarian, QLocale::Hungary);
    double v = 1234567.891;
    for (auto _ : state) {
        benchmark::DoNotOptimize(hu.toString(v, 'f', 2));
        v += 0.37;
    }
}
BENCHMARK(BM_QLocaleToStringGrouped);

static void BM_FloatToStr(benchmark::State& state)
{
    double v = 1.0 / 3;
    for (auto _ : state) {
        benchmark::DoNotOptimize(FloatToStr(v));
        v += 0.37;
    }
}
BENCHMARK(BM_FloatToStr);

// Reference: QString::number with 15 significant digits.
static void BM_QStringNumber(benchmark::State& state)
{
    double v = 1.0 / 3;
    for (auto _ : state) {
        benchmark::DoNotOptimize(QString::number(v, 'g', 15));
        v += 0.37;
    }
}
BENCHMARK(BM_QStringNumber);

static void BM_StrToFloat(benchmark::State& state)
{
    const QString text = QStringLiteral("1234567,891");
    for (auto _ : state)
        benchmark::DoNotOptimize(StrToFloat(text));
}
BENCHMARK(BM_StrToFloat);

static void BM_FormatDateTime(benchmark::State& state)
{
    double v = 45000.5;
    for (auto _ : state) {
        benchmark::DoNotOptimize(FormatDateTime(QStringLiteral("yyyy.mm.dd. hh:nn:ss"), v));
        v += 0.001;
    }
}
BENCHMARK(BM_FormatDateTime);

static void BM_FormatDateTimeNames(benchmark::State& state)
{
    double v = 45000.5;
    for (auto _ : state) {
        benchmark::DoNotOptimize(FormatDateTime(QStringLiteral("yyyy. mmmm d., dddd"), v));
        v += 0.7;
    }
}
BENCHMARK(BM_FormatDateTimeNames);

// Reference: QDateTime::toString with the same fields.
static void BM_QDateTimeToString(benchmark::State& state)
{
    QDateTime v(QDate(2023, 3, 15), QTime(12, 0), Qt::UTC);
    for (auto _ : state) {
        benchmark::DoNotOptimize(v.toString(QStringLiteral("yyyy.MM.dd. HH:mm:ss")));
        v = v.addSecs(86);
    }
}
BENCHMARK(BM_QDateTimeToString);

static void BM_StrToDate(benchmark::State& state)
{
    const QString text = QStringLiteral("2024.03.15.");
    for (auto _ : state)
        benchmark::DoNotOptimize(StrToDate(text));
}
BENCHMARK(BM_StrToDate);

BENCHMARK_MAIN();
