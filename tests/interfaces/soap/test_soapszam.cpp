// The plain decimals of an answer: taken exactly where the toolkit's
// parser gives the same double, left to it for every other text.
#include "interfaces/soap/soapszam.h"

#include <QRandomGenerator>
#include <QString>

#include <gtest/gtest.h>

#include <cstring>

namespace test_soapszam {

namespace {

// Compares the stored bytes, not the values: 0.0 and -0.0 are equal under == but differ here, so
// the "-0" row also checks the sign.
bool Bitre(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

}  // namespace

TEST(SoapSzam, PlainDecimalsAreTheToolkitsDoublesAndOtherTextsAreLeftToIt)
{
    struct TEset {
        const char* Szoveg;
        bool Sima;
    };
    // Accepted texts have digits on both sides of a point, which is why ".5" and "5." are refused.
    // "9007199254740993" is 2^53 + 1, which no double can hold, so it checks rounding as well as
    // digits. The last row has digits only, and "007" shows that leading zeros are no obstacle, so
    // its length is what gets it refused.
    const TEset esetek[] = {
        {"0", true}, {"-0", true}, {"007", true}, {"1000", true}, {"0.11", true}, {"-0.00004", true},
        {"210.00005", true}, {"12.345678", true}, {"0.1000000000000000055511151231257827", true},
        {"9007199254740993", true}, {"179769313486231570000000000000000000000000000000000000000000000", true},
        {"", false}, {"-", false}, {".", false}, {".5", false}, {"5.", false}, {"-.5", false}, {"+1", false},
        {"1e3", false}, {"1E3", false}, {"1.2.3", false}, {"--1", false}, {"1-2", false}, {" 1", false},
        {"1 ", false}, {"1,5", false}, {"nan", false}, {"inf", false}, {"0x10", false}, {"١", false},
        {"00000000000000000000000000000000000000000000000000000000000000001", false},
    };
    for (const TEset& e : esetek) {
        const QString s = QString::fromUtf8(e.Szoveg);
        double v = -1;
        EXPECT_EQ(soapszam::SimaTizedes(s, v), e.Sima) << e.Szoveg;
        // A refused text is judged by the return value alone; what is left in v is not checked.
        if (e.Sima) {
            bool ok = false;
            const double q = s.toDouble(&ok);
            EXPECT_TRUE(ok) << e.Szoveg;
            EXPECT_TRUE(Bitre(v, q)) << e.Szoveg;
        }
    }
    // Random decimals of every length around the halfway cases.
    QRandomGenerator r(119);
    // The generator has a fixed seed, so a failing text turns up again at the same round.
    for (int i = 0; i < 200000; ++i) {
        QString s;
        if (r.bounded(2))
            s += u'-';
        // This gives 1 to 18 whole digits and 0 to 24 decimals, leading zeros included. The
        // longest text is 44 characters with its sign and point, and each one must be accepted.
        const int egesz = 1 + int(r.bounded(18)), tort = int(r.bounded(25));
        for (int j = 0; j < egesz; ++j)
            s += QChar(u'0' + r.bounded(10));
        if (tort > 0) {
            s += u'.';
            for (int j = 0; j < tort; ++j)
                s += QChar(u'0' + r.bounded(10));
        }
        double v = -1;
        ASSERT_TRUE(soapszam::SimaTizedes(s, v)) << s.toStdString();
        bool ok = false;
        const double q = s.toDouble(&ok);
        ASSERT_TRUE(ok);
        ASSERT_TRUE(Bitre(v, q)) << s.toStdString();
    }
}

}  // namespace test_soapszam
