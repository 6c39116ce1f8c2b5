/*
 * Compares bytes with a stored file under the source directory; when TERVIX_UPDATE_GOLDEN is set,
 * even to nothing, that file is first overwritten with them.
 */
#include "tests/support/golden.h"

#include "tests/support/pgfixture.h"

#include <QFile>
#include <gtest/gtest.h>

namespace tvxtest {

QByteArray ReadGolden(const QString& path)
{
    QFile f(SourceDir() + QLatin1Char('/') + path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
    return f.readAll();
}

void ExpectGolden(const QString& path, const QByteArray& bytes)
{
    if (qEnvironmentVariableIsSet("TERVIX_UPDATE_GOLDEN")) {
        // Closed at the end of this block, so the comparison reads the complete new content.
        QFile f(SourceDir() + QLatin1Char('/') + path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << f.fileName().toStdString();
        f.write(bytes);
    }
    EXPECT_EQ(bytes.toStdString(), ReadGolden(path).toStdString()) << path.toStdString();
}

}  // namespace tvxtest
