#pragma once
// The attachment tests' fixture: a business suite with an installation and
// the constants module, a logged-on user, options written into tervixparams,
// the settings files in a throwaway folder, and the copy window of the
// installer as the copy routine.

#include "communication/attachments/fajl_csatolas_funkciok.h"
#include "hooks/installerhooks.h"
#include "communication/attachments/fajlok.h"

#include "framework/tervixopciotabla.h"
#include "framework/tervixquery.h"
#include "framework/tervixutils.h"
#include "installer/cloud/masolas.h"
#include "tests/support/businesssuite.h"
#include "tests/support/envscope.h"
#include "tests/support/qtprinters.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace attachtest {

// The settings files' folder: one for the program, as the settings store is made once.
inline void SettingsFolder()
{
    static QTemporaryDir home;
    static tvxtest::TEnvScope config("XDG_CONFIG_HOME", home.path().toUtf8());
}

template <class TBase = ::testing::Test>
class AttachSuite : public tvxtest::BusinessSuiteOn<TBase> {
protected:
    AttachSuite() : FCopy(InstallerHooks.FajlMasolasAblakkalProc)
    {
        InstallerHooks.FajlMasolasAblakkalProc = &Masolas::CopyFileWithProgressWindow;
        SettingsFolder();
    }
    ~AttachSuite() override { InstallerHooks.FajlMasolasAblakkalProc = FCopy; }

    // Options as given (key, value) replace all earlier ones; the settings
    // table is built again on next use.
    static void Options(const QList<QPair<QString, QString>>& Rows)
    {
        tvxtest::BusinessSuiteOn<TBase>::Db().Exec(QStringLiteral("DELETE FROM tervixparams"));
        for (const auto& [k, v] : Rows)
            TervixQuery::ExecSQLParams(QStringLiteral("insert into tervixparams (opcionev, ertek) values (:k, :v)"),
                                       {QStringLiteral("k"), QStringLiteral("v")}, {k, v});
        FreeGlobalOpcioTabla();
        fajl_csatolas_funkciok::CsatolasBeallitasokFelszabaditasa();
    }

private:
    tvxtest::TInstallationScope FNyomda{2};
    tvxtest::TKonstansScope FKonstans;
    tvxtest::TUserScope FUser{7, QStringLiteral("O'Brien Anna")};
    decltype(InstallerHooks.FajlMasolasAblakkalProc) FCopy;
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
