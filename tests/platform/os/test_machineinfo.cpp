/*
 * Checks the names, IPv4 addresses and hash of the machine against what the system itself reports.
 * The expected values come from QSysInfo, /etc/machine-id and the id and hostname programs, run
 * through Output, so the tests need a Unix-like system with these tools. The tests share no state
 * and can run in any order.
 */
#include "platform/os/machineinfo.h"

#include <QFile>
#include <QHostAddress>
#include <QProcess>
#include <QSet>
#include <QSysInfo>
#include <gtest/gtest.h>

namespace test_machineinfo {

namespace {

QString Output(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(10000);
    return QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
}

TEST(MachineInfoTest, NamesOfTheMachineAndTheUser)
{
    const QString host = QSysInfo::machineHostName();
    // Without a dot indexOf gives -1 and left(-1) the whole name, so "pc7" and "pc7.lan" both
    // expect "pc7".
    EXPECT_EQ(machineinfo::ComputerName(), host.left(host.indexOf(QLatin1Char('.'))));
    EXPECT_FALSE(machineinfo::ComputerName().contains(QLatin1Char('.')));
    EXPECT_EQ(machineinfo::UserName(), Output(QStringLiteral("id"), {QStringLiteral("-un")}));
}

TEST(MachineInfoTest, IPv4AddressesAreThoseOfTheInterfaces)
{
    // hostname -I lists every address of the interfaces but loopback.
    QSet<QString> expected;
    for (const QString& word : Output(QStringLiteral("hostname"), {QStringLiteral("-I")}).split(QLatin1Char(' '), Qt::SkipEmptyParts))
        if (QHostAddress(word).protocol() == QAbstractSocket::IPv4Protocol)
            expected.insert(word);

    const QString text = machineinfo::IPv4AddressesText();
    if (expected.isEmpty()) {
        EXPECT_EQ(text, QStringLiteral("N/A"));
        return;
    }
    const QStringList got = text.split(QLatin1Char(','));
    EXPECT_EQ(QSet<QString>(got.begin(), got.end()), expected) << text.toStdString();
    // The sets above hide repeats: "a,a" makes a set of one but a list of two.
    EXPECT_EQ(got.size(), expected.size()) << "no address twice";
}

TEST(MachineInfoTest, MachineHashIsStableShortAndHidesTheMachineId)
{
    const QString hash = machineinfo::MachineHash();
    EXPECT_FALSE(hash.isEmpty());
    EXPECT_LE(hash.size(), 50);
    EXPECT_EQ(machineinfo::MachineHash(), hash);
    QFile id(QStringLiteral("/etc/machine-id"));
    if (id.open(QIODevice::ReadOnly)) {
        const QString raw = QString::fromLatin1(id.readAll().trimmed());
        // Any hash contains the empty string, so an empty id would fail the check below.
        if (!raw.isEmpty()) {
            EXPECT_FALSE(hash.contains(raw.left(16), Qt::CaseInsensitive));
        }
    }
}

}  // namespace

}  // namespace test_machineinfo
