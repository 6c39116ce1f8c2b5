// The one text rule for what the tree writes for another program, over the
// formats that use it.
#include "platform/core/htmltext.h"
#include "platform/core/outtext.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

namespace test_outtext {

TEST(OutText, WhatAFormatCannotCarryBecomesABlankAndTheRestStays)
{
    const QString lone = QString(QChar(0xD800)) + QStringLiteral("x") + QString(QChar(0xDC00));
    const QString pair = QString::fromUcs4(U"\U0001F600");
    struct TCase {
        const char* Name;
        QString In;
        QString Line, Text, Xml, Edifact;
    } const cases[] = {
        {"plain", QStringLiteral("Alfa Kft."), QStringLiteral("Alfa Kft."), QStringLiteral("Alfa Kft."),
         QStringLiteral("Alfa Kft."), QStringLiteral("Alfa Kft.")},
        {"controls", QStringLiteral("a\x01" "b\x0B" "c\x1B" "d"), QStringLiteral("a b c d"), QStringLiteral("a b c d"),
         QStringLiteral("a b c d"), QStringLiteral("a b c d")},
        {"line breaks", QStringLiteral("a\tb\r\nc"), QStringLiteral("a b  c"), QStringLiteral("a\tb\r\nc"),
         QStringLiteral("a\tb\r\nc"), QStringLiteral("a b  c")},
        {"non-characters", QStringLiteral("a") + QChar(0xFFFE) + QChar(0xFFFF), QStringLiteral("a  "),
         QStringLiteral("a  "), QStringLiteral("a  "), QStringLiteral("a  ")},
        {"lone surrogates, a pair kept", lone + pair, QStringLiteral(" x ") + pair, QStringLiteral(" x ") + pair,
         QStringLiteral(" x ") + pair, QStringLiteral(" x ") + pair},
        {"quotes and separators", QStringLiteral("O'Neil & <Fia> \"1+1:2?\""), QStringLiteral("O'Neil & <Fia> \"1+1:2?\""),
         QStringLiteral("O'Neil & <Fia> \"1+1:2?\""),
         QStringLiteral("O&apos;Neil &amp; &lt;Fia&gt; &quot;1+1:2?&quot;"),
         QStringLiteral("O?'Neil & <Fia> \"1?+1?:2??\"")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(OutText(c.In), c.Line);
        EXPECT_EQ(OutText(c.In, true), c.Text);
        EXPECT_EQ(OutXml(c.In), c.Xml);
        EXPECT_EQ(OutEdifact(c.In), c.Edifact);
    }
    int n = 0;
    OutText(QStringLiteral("a\x01\x02"), false, &n);
    EXPECT_EQ(n, 2);
}

// A page of 100,000 nested blocks (1.1 MB) is read in one pass.
TEST(HtmlText, ADeeplyNestedPageIsReadInOnePass)
{
    QString page;
    for (int i = 0; i < 100000; ++i)
        page += QStringLiteral("<div>");
    page += QStringLiteral("Validációs hiba");
    for (int i = 0; i < 100000; ++i)
        page += QStringLiteral("</div>");
    QElapsedTimer t;
    t.start();
    EXPECT_EQ(HtmlToPlainText(page).trimmed(), QStringLiteral("Validációs hiba"));
    EXPECT_LT(t.elapsed(), 2000);
    EXPECT_EQ(HtmlToPlainText(QStringLiteral("<p>Hib&aacute;s &amp; hi&aacute;nyos</p>")).trimmed(),
              QStringLiteral("Hibás & hiányos"));
}

}  // namespace test_outtext
