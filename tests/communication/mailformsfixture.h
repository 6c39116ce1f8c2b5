#pragma once
// The database of the mail window tests: the business schema with the seed
// rows of test_mailforms.sql on the global connection, the settings files
// and the provisioned mail key in a throwaway folder, and a wait that runs
// the event loop.

#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "tests/communication/mailservers.h"
#include "tests/support/envscope.h"
#include "tests/support/businesssuite.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace mailtest {

class MailDb : public tvxtest::BusinessSuite {
public:
    static void SetUpTestSuite()
    {
        tvxtest::BusinessSuite::SetUpTestSuite();
        Db().ExecFile(QStringLiteral("tests/communication/test_mailforms.sql"));
        // One folder for the whole program: the settings store is made once.
        if (!Home) {
            Home = std::make_unique<QTemporaryDir>();
            Config = std::make_unique<tvxtest::TEnvScope>("XDG_CONFIG_HOME", Home->path().toUtf8());
            QFile key(Home->filePath(QStringLiteral("mail.key")));
            if (key.open(QIODevice::WriteOnly))
                key.write(QByteArray(32, 'k'));
            key.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
        }
        // The administrator's key for the company passwords, named beside the program.
        Ini = std::make_unique<TProgramIni>(Home->filePath(QStringLiteral("mail.key")));
    }
    static void TearDownTestSuite()
    {
        Ini.reset();
        tvxtest::BusinessSuite::TearDownTestSuite();
    }

protected:
    // Logs user Kod on (seeded user rows 1 to 3).
    static void Login(int Kod, const QString& Email)
    {
        TervixCommonTools::AktUserKod = Kod;
        TervixCommonTools::CurUserData.kod = Kod;
        TervixCommonTools::CurUserData.email = Email;
    }
    void TearDown() override { Login(-1, QString()); }

    inline static std::unique_ptr<QTemporaryDir> Home;
    inline static std::unique_ptr<tvxtest::TEnvScope> Config;
    inline static std::unique_ptr<TProgramIni> Ini;
};

// Runs the event loop until Done or the limit; the last value of Done.
inline bool WaitFor(const std::function<bool()>& Done, int Msecs = 5000)
{
    QDeadlineTimer deadline(Msecs);
    while (!Done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return Done();
}

}  // namespace mailtest
