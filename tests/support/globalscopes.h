#pragma once
// Scopes over the program-wide state that business code reads: the global
// connection, the installation record, the logged-in user and the
// constants module. Each sets its part for the life of the object and puts
// the old state back afterwards.

#include "framework/dmkonstansok.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"

#include <QPointer>
#include <QString>

#include <memory>

class TPgConnection;

namespace tvxtest {

// The process-wide connection (none with nullptr).
class TGlobalConnectionScope {
public:
    explicit TGlobalConnectionScope(TPgConnection* Connection) : FOld(GlobalPgConnection.data())
    {
        SetGlobalPgConnection(Connection);
    }
    ~TGlobalConnectionScope() { SetGlobalPgConnection(FOld.data()); }
    TGlobalConnectionScope(const TGlobalConnectionScope&) = delete;
    TGlobalConnectionScope& operator=(const TGlobalConnectionScope&) = delete;

private:
    QPointer<TPgConnection> FOld;
};

// The installation: its code; the whole record is restored, so a test may
// change its other fields freely.
class TInstallationScope {
public:
    explicit TInstallationScope(int Kod) : FOld(TervixCommonTools::Nyomda) { TervixCommonTools::Nyomda.kod = Kod; }
    ~TInstallationScope() { TervixCommonTools::Nyomda = FOld; }
    TInstallationScope(const TInstallationScope&) = delete;
    TInstallationScope& operator=(const TInstallationScope&) = delete;

private:
    TervixCommonTools::TNyomda FOld;
};

// The logged-in user: its code in both places the program keeps it, and its
// name when given.
class TUserScope {
public:
    explicit TUserScope(int Kod, const QString& Nev = QString())
        : FOldKod(TervixCommonTools::AktUserKod), FOld(TervixCommonTools::CurUserData)
    {
        TervixCommonTools::AktUserKod = Kod;
        TervixCommonTools::CurUserData.kod = Kod;
        if (!Nev.isNull())
            TervixCommonTools::CurUserData.nev = Nev;
    }
    ~TUserScope()
    {
        TervixCommonTools::AktUserKod = FOldKod;
        TervixCommonTools::CurUserData = FOld;
    }
    TUserScope(const TUserScope&) = delete;
    TUserScope& operator=(const TUserScope&) = delete;

private:
    int FOldKod;
    TervixCommonTools::TCurUserData FOld;
};

// The constants module, built for the installation set when it is made.
class TKonstansScope {
public:
    TKonstansScope() : FOld(dmKonstansok::KonstansData), FData(std::make_unique<TKonstansData>())
    {
        dmKonstansok::KonstansData = FData.get();
    }
    ~TKonstansScope() { dmKonstansok::KonstansData = FOld; }
    TKonstansScope(const TKonstansScope&) = delete;
    TKonstansScope& operator=(const TKonstansScope&) = delete;
    TKonstansData* Data() const { return FData.get(); }

private:
    QPointer<TKonstansData> FOld;
    std::unique_ptr<TKonstansData> FData;
};

}  // namespace tvxtest
