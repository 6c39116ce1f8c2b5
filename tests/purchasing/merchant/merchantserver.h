#pragma once
// The paper merchant's stand-in service for the tests: papyrus/papyrusserver.py
// on loopback HTTPS with an account made up for the run, and its journal of
// the requests it took.

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class TPapyrus40_Kezelo;

namespace tvxtest {

class TMerchantStandIn {
public:
    TMerchantStandIn();
    ~TMerchantStandIn();

    // host:port of the service.
    QString Host() const;
    // Points a client at the stand-in (as its test and live service) with the account.
    void Configure(TPapyrus40_Kezelo& client, int readTimeoutMs = 10000) const;
    // The requests since the last call, one "<interaction>\t<lines>" each.
    QStringList TakeJournal();

    QString User, Password;
    int Port = 0;

private:
    QProcess FProcess;
    QTemporaryDir FDir;
    qint64 FJournalRead = 0;
};

}  // namespace tvxtest
