#pragma once
// The tax authority's published material (schemas, samples) that the
// reporting tests validate against: "shared/nav" beside the checkout or a
// few folders above it, found once per program. A program that includes
// this header gives one clear failure naming the folder it looked for,
// and runs none of its tests, when the folder is missing.

#include "tests/support/pgfixture.h"

#include <QDir>
#include <QFileInfo>
#include <QString>

#include <gtest/gtest.h>

namespace tvxtest {

// The folder, or empty when it is missing.
inline QString NavMappa()
{
    static const QString mappa = [] {
        QDir d(SourceDir());
        for (int i = 0; i < 5; ++i) {
            if (QFileInfo::exists(d.filePath(QStringLiteral("../shared/nav/schemas/all.xsd"))))
                return QDir::cleanPath(d.filePath(QStringLiteral("../shared/nav")));
            if (!d.cdUp())
                break;
        }
        return QString();
    }();
    return mappa;
}

// Where it was looked for, for the message.
inline QString NavMappaKeresett()
{
    return QDir::cleanPath(SourceDir() + QStringLiteral("/../shared/nav")) + QStringLiteral(" (and up to four folders above)");
}

class TNavMappaKornyezet : public ::testing::Environment {
public:
    void SetUp() override
    {
        // A fatal failure here skips every test of the program.
        ASSERT_FALSE(NavMappa().isEmpty()) << "the authority's folder (schemas/all.xsd) is missing: looked for "
                                           << NavMappaKeresett().toStdString();
    }
};

inline ::testing::Environment* const NavMappaKornyezet = ::testing::AddGlobalTestEnvironment(new TNavMappaKornyezet);

}  // namespace tvxtest
