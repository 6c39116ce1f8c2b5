#pragma once
// The attachment tests' world: a business database on the global
// connection, an installation with the constants module, options written
// into tervixparams, real folders in a throwaway directory, the settings
// files there too, and the copy window of the installer as the copy routine.

#include "communication/attachments/fajl_csatolas_funkciok.h"
#include "communication/attachments/fajlok.h"

#include "framework/dmkonstansok.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixopciotabla.h"
#include "framework/tervixquery.h"
#include "framework/tervixutils.h"
#include "installer/cloud/masolas.h"
#include "platform/db/pgconnection.h"
#include "tests/support/envscope.h"
#include "tests/support/qtprinters.h"
#include "tests/support/pgfixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace attachtest {

// The database and the program-wide state; one per test binary.
class TWorld {
public:
    static TWorld& Get()
    {
        static TWorld w;
        return w;
    }
    tvxtest::TTestDatabase& Db() { return *FDb; }
    TPgConnection* Conn() { return FConn.get(); }

    // Options as given (key, value) replace all earlier ones; the settings
    // table is built again on next use.
    void Options(const QList<QPair<QString, QString>>& Rows)
    {
        FDb->Exec(QStringLiteral("DELETE FROM tervixparams"));
        for (const auto& [k, v] : Rows)
            TervixQuery::ExecSQLParams(QStringLiteral("insert into tervixparams (opcionev, ertek) values (:k, :v)"),
                                       {QStringLiteral("k"), QStringLiteral("v")}, {k, v});
        FreeGlobalOpcioTabla();
        fajl_csatolas_funkciok::CsatolasBeallitasokFelszabaditasa();
    }

private:
    TWorld()
        : FDb(std::make_unique<tvxtest::TTestDatabase>()), FConn(FDb->Connect()),
          FConfig("XDG_CONFIG_HOME", FHome.path().toUtf8())
    {
        SetGlobalPgConnection(FConn.get());
        TervixCommonTools::Nyomda.kod = 2;
        FKonstans = std::make_unique<TKonstansData>();
        dmKonstansok::KonstansData = FKonstans.get();
        TervixUtils::FajlMasolasAblakkalProc = &Masolas::CopyFileWithProgressWindow;
        TervixCommonTools::AktUserKod = 7;
        TervixCommonTools::CurUserData.kod = 7;
        TervixCommonTools::CurUserData.nev = QStringLiteral("O'Brien Anna");
    }
    std::unique_ptr<tvxtest::TTestDatabase> FDb;
    std::unique_ptr<TPgConnection> FConn;
    QTemporaryDir FHome;
    tvxtest::TEnvScope FConfig;
    std::unique_ptr<TKonstansData> FKonstans;
};

inline bool WriteFile(const QString& Path, const QByteArray& Content)
{
    QDir().mkpath(QFileInfo(Path).absolutePath());
    QFile f(Path);
    return f.open(QIODevice::WriteOnly) && f.write(Content) == Content.size();
}

inline QByteArray ReadFile(const QString& Path)
{
    QFile f(Path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace attachtest
