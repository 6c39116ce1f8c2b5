#pragma once
// A fresh business database per suite with the installation, the user, the
// constants and the shared data module set, the automatic messages and
// internal messages caught, and helpers to seed job bags and read rows.

#include "framework/kommunikacioszolgaltatas.h"
#include "hooks/kommunikaciohooks.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "tests/support/businesssuite.h"
#include "ui/guidatamodule.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace jobbagteszt {

class JobbagSuite : public tvxtest::BusinessSuite {
protected:
    // Empties the tables the job-bag routines touch and forgets the messages.
    void Urites()
    {
        Uzenetek.clear();
        BelsoUzenetek.clear();
        Db().Exec(QStringLiteral(
            "delete from szallit; delete from tetel; delete from bizfo; delete from terhel; delete from termel;"
            " delete from program; delete from tagktg; delete from munkaktg; delete from tag; delete from munka;"
            " delete from taskatodo; delete from naplo; delete from altalanos_db_naplo; delete from folyamat;"
            " delete from folyjog; delete from terulet; delete from palettak; delete from tervix_history;"
            " delete from autolog; delete from taska; delete from partner; delete from allapot;"
                                 " delete from munkaszunetinapok; delete from tervixparams where upper(opcionev) like 'ADM.DISZPO%';"));
    }
    void SetUp() override
    {
        Urites();
        FGui = std::make_unique<TGuiAdatmodul>();
        FOldGui = GuiAdatmodul;
        GuiAdatmodul = FGui.get();
        KommunikacioHooks.AutoUzenetKuldesProc = [this](const TervixCommonTools::TAutoUzenetRekord& r,
                                                                const QString&, bool, const QString&) { Uzenetek << r; };
        KommunikacioHooks.UjUzenetMegnyitasProc =
            [this](const KommunikacioSzolgaltatas::TUjUzenetParameterek& p) {
                BelsoUzenetek << p;
                return true;
            };
    }
    void TearDown() override
    {
        KommunikacioHooks.AutoUzenetKuldesProc = nullptr;
        KommunikacioHooks.UjUzenetMegnyitasProc = nullptr;
        GuiAdatmodul = FOldGui;
        FGui.reset();
    }
    // Rows of a query, columns joined by '|', one line each.
    static std::string R(const QString& sql)
    {
        const QStringList r = Db().QueryRows(sql);
        return r.isEmpty() ? std::string() : (r.join(QLatin1Char('\n')) + QLatin1Char('\n')).toStdString();
    }
    // Partner 7 "Nyomda Kft" and job bag 55 "2026/55" of user 12.
    static void Taska(const QString& extra = QString())
    {
        Db().Exec(QStringLiteral(
            "insert into partner (code, company) values (7, 'Nyomda Kft');"
            "insert into taska (szam, taskaszam, partner, userkod, nev, ceg, cim, kelt, allapot)"
            " values (55, '2026/55', 7, 12, 4, 2, 'Naptár', '2026-12-01 10:00', 10);")
                  + extra);
    }
    // The editor's job-bag row, editable.
    static std::unique_ptr<TTervixQuery> TaskaDS(int szam = 55)
    {
        std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, QStringLiteral("select * from taska where szam=%1").arg(szam),
                                                          true, QStringLiteral("szam")));
        q->Open();
        q->Edit();
        return q;
    }

    tvxtest::TInstallationScope FNyomda{100};
    tvxtest::TUserScope FUser{42, QStringLiteral("Teszt Elek")};
    tvxtest::TKonstansScope FKonstans;
    QList<TervixCommonTools::TAutoUzenetRekord> Uzenetek;
    QList<KommunikacioSzolgaltatas::TUjUzenetParameterek> BelsoUzenetek;

private:
    std::unique_ptr<TGuiAdatmodul> FGui;
    QPointer<TGuiAdatmodul> FOldGui;
};

}  // namespace jobbagteszt
