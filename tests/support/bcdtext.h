#pragma once
// An exact decimal from a literal, failing the test when the text is not one.

#include "platform/core/fmtbcd.h"

#include <QByteArrayView>
#include <QString>

#include <gtest/gtest.h>

namespace tvxtest {

inline TBcd Bcd(const char* text)
{
    TBcd b;
    EXPECT_TRUE(TBcd::TryFromText(QByteArrayView(text), b)) << text;
    return b;
}

inline TBcd Bcd(const QString& text) { return Bcd(text.toUtf8().constData()); }

}  // namespace tvxtest
