#pragma once
// The partner tests' server fixture: users, partners and the tables the
// address, search and label tests fill, emptied before each test.

#include "framework/tervixcommontools.h"
#include "framework/tervixopciotabla.h"
#include "framework/tervixquery.h"
#include "platform/gui/dialogs.h"
#include "tests/support/businesssuite.h"
#include "tests/support/qtprinters.h"

#include <gtest/gtest.h>

namespace tvxtest {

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
    void TearDown() override { FreeGlobalOpcioTabla(); }
};

}  // namespace tvxtest
