#pragma once
// The suite base of the roll and casting part editors: a fresh business
// database with the suite's master rows, sizes in mm and the costing
// engine set up; a value read back as text.

#include "costing/engine/gyekdatamodule.h"
#include "costing/engine/kalkulacioinit.h"
#include "framework/tervixcommontools.h"
#include "tests/costing/engine/kalkdbsuite.h"

namespace kalkteszt {

class TekercsSzerkesztoSuite : public KalkDbSuite {
protected:
    static void Elokeszites(const char* Torzs)
    {
        KalkDbSuite::SetUpTestSuite();
        Db().Exec(QString::fromUtf8(Torzs));
        TervixCommonTools::Nyomda.kod = 0;
        TervixCommonTools::Nyomda.MeretValto = 1000;
        KalkulacioInit::Initialization();
        GetGyekData()->RefreshLocalGep();
    }
    static void Lebontas()
    {
        KalkLebont();
        TervixCommonTools::Nyomda.MeretValto = 0;
        KalkDbSuite::TearDownTestSuite();
    }
    static QString Ertek(const QString& Sql) { return Db().QueryValue(Sql); }
};

}  // namespace kalkteszt
