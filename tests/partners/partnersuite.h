#pragma once
// The partner tests' server fixture: users, partners and the tables the
// address, search and label tests fill, emptied before each test.

#include "customfields/cxtervixegyenimezobutton.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixopciotabla.h"
#include "framework/tervixquery.h"
#include "platform/db/pgconnection.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/forms.h"
#include "tests/support/businesssuite.h"
#include "tests/support/qtprinters.h"

#include <gtest/gtest.h>
#include "hooks/egyedimezohooks.h"

namespace tvxtest {

// The custom-field collector in place of its window: it collects the keys
// it is given into a table of its own.
class TKulcsGyujto : public TForm, public IEgyeniMezoGyujto {
public:
    explicit TKulcsGyujto(QList<int> Kulcsok) : FKulcsok(std::move(Kulcsok)) {}
    void SetKapcsoltTabla(const QString&) override {}
    bool Megjelenites() override
    {
        GlobalPgConnection->ExecSQL(QStringLiteral("drop table if exists teszt_gyujto"));
        GlobalPgConnection->ExecSQL(QStringLiteral("create table teszt_gyujto (kapcsolt_kod integer)"));
        for (int k : FKulcsok)
            GlobalPgConnection->ExecSQL(QStringLiteral("insert into teszt_gyujto values ($1)"), {k});
        return true;
    }
    QString GyujtoTablaNev() override { return QStringLiteral("teszt_gyujto"); }
    void Azonositok(QStringList& aLista) override
    {
        aLista.clear();
        for (int k : FKulcsok)
            aLista << QString::number(k);
    }

private:
    QList<int> FKulcsok;
};

// Clicks the button with a collector of these keys.
inline void EgyeniMezoSzures(TcxTervixEgyeniMezoButton* Gomb, const QList<int>& Kulcsok)
{
    EgyediMezoHooks.EgyeniMezoGyujtoGyarto = [Kulcsok](TcxTervixEgyeniMezoButton*) { return new TKulcsGyujto(Kulcsok); };
    Gomb->click();
    EgyediMezoHooks.EgyeniMezoGyujtoGyarto = nullptr;
}

class PartnerSuite : public BusinessSuite {
protected:
    TInstallationScope FNyomda{7};
    TUserScope FUser{901, QStringLiteral("Kiss Anna")};
    TTruncateEachTest FUres{Db(), {"felhasznalo", "partner", "nev", "partcimek", "parcimek", "parttip", "partneruser",
                                   "szamfo", "tervixszotar", "partbisnode", "tervixparams", "jog", "szallito"}};
    void SetUp() override
    {
        Db().Exec(QStringLiteral(
            "insert into felhasznalo (kod, userkod, nev) values (901, 'kissa', 'Kiss Anna'), (902, 'nagyb', 'Nagy Béla')"));
    }
    void TearDown() override
    {
        FreeGlobalOpcioTabla();
        EgyediMezoHooks.EgyeniMezoGyujtoGyarto = nullptr;
    }
};

}  // namespace tvxtest
