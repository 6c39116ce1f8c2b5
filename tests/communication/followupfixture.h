#pragma once
// The follow-up tests' server fixture: a logged-on user, two job bags of one
// partner, and the automatic event messages recorded as they are sent.

#include "framework/kommunikacioszolgaltatas.h"
#include "hooks/kommunikaciohooks.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixopciotabla.h"
#include "framework/tervixquery.h"
#include "platform/db/pgconnection.h"
#include "platform/gui/dialogs.h"
#include "ui/guidatamodule.h"
#include "tests/support/businesssuite.h"

#include <gtest/gtest.h>

namespace tvxtest {

struct TKuldottEsemeny {
    int Esemeny = 0, Feltetel = -1;
    QString Relacio, Szoveg;
    int Taska = 0;
};

class FollowupSuite : public BusinessSuite {
protected:
    TUserScope FUser{901, QStringLiteral("Kiss Anna")};
    void SetUp() override
    {
        KommunikacioHooks.AutoUzenetKuldesProc = [this](const TervixCommonTools::TAutoUzenetRekord& r,
                                                                const QString&, bool, const QString&) {
            Kuldott.append({r.Esemeny, r.Feltetel, r.Relacio, r.Uzenetszoveg, r.Taska});
        };
        Db().Exec(QStringLiteral(
            "insert into felhasznalo (kod, userkod, nev) values (901, 'kissa', 'Kiss Anna'), (902, 'nagyb', 'Nagy Béla');"
            "insert into partner (code, company) values (1, 'Nyomda Kft.');"
            "insert into taska (szam, taskaszam, cim, partner, userkod, allapot) values"
            " (1, 'T-001', 'Naptár', 1, 902, 10), (2, 'T''002', 'Plakát', 1, 902, 10)"));
    }
    void TearDown() override
    {
        KommunikacioHooks.AutoUzenetKuldesProc = nullptr;
        TervixCommonTools::AutoUzenetHTMLFelszabaditas();
        TervixCommonTools::TaskaDataReset();
        FreeGlobalOpcioTabla();
    }
    QList<int> Esemenyek() const
    {
        QList<int> l;
        for (const auto& k : Kuldott)
            l << k.Esemeny;
        return l;
    }
    QList<TKuldottEsemeny> Kuldott;
    TTruncateEachTest FUres{Db(), {"felhasznalo", "partner", "taska", "autolog", "taskatodo", "feljegyzesek",
                                   "problema", "tervixparams", "project", "munka"}};
};

}  // namespace tvxtest
