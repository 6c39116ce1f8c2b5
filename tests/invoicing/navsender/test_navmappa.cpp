// With the authority's folder out of reach, each reporting test program
// stops at its start with one failure that names where it looked, runs
// none of its tests and exits without a crash.

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace test_navmappa {

namespace {

TEST(NavMappaNelkul, EachReportingTestProgramFailsOnceAndExitsWithoutACrash)
{
    QTemporaryDir ures;
    ASSERT_TRUE(ures.isValid());
    const QString forras = ures.filePath(QStringLiteral("a/b/c/d/e/forras"));
    ASSERT_TRUE(QDir().mkpath(forras));
    const struct {
        QString Program;
        QStringList Argumentumok;
    } Futasok[] = {
        {QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=-NavMappaNelkul.*")}},
        {QStringLiteral(TVX_NAV_TESZTPROGRAM), {}},
    };
    for (const auto& f : Futasok) {
        SCOPED_TRACE(f.Program.toStdString());
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TERVIX_SOURCE_DIR"), forras);
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(f.Program, f.Argumentumok);
        ASSERT_TRUE(p.waitForFinished(180000));
        const QString ki = QString::fromUtf8(p.readAll());
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << ki.toStdString();
        EXPECT_EQ(p.exitCode(), 1) << ki.toStdString();
        EXPECT_EQ(ki.count(QStringLiteral("the authority's folder (schemas/all.xsd) is missing: looked for ")
                           + QDir::cleanPath(forras + QStringLiteral("/../shared/nav"))),
                  1)
            << ki.toStdString();
        EXPECT_FALSE(ki.contains(QLatin1String("[       OK ]"))) << ki.toStdString();
    }
}

}  // namespace

}  // namespace test_navmappa
