#pragma once
// The test server of the sheet-fed editor's tests: the engine's golden
// sheet-offset job (calculation 9500, part 95001 on machine 11, machines
// 11-13 sheet-fed, 12 the default), installation 100, switch 15.

#include "costing/engine/gyekdatamodule.h"
#include "costing/engine/kalkulacioinit.h"
#include "costing/parts/ivestag.h"
#include "costing/parts/tagszerkesztoalap.h"
#include "framework/tervixcommontools.h"
#include "tests/costing/engine/kalkdbsuite.h"

namespace ivesteszt {

using TervixCommonTools::Nyomda;
using namespace TagSzerkeszto;

const char* const KoltsegOszlopok =
    "elokeszit, nyomas, koteszet, alvall, anyag, niv, biv, ford, lemez, nyomasar, panyag, lanyag, fanyag";

class IvesSzerkeszto : public kalkteszt::KalkDbSuite {
public:
    static void SetUpTestSuite()
    {
        KalkDbSuite::SetUpTestSuite();
        Db().ExecFile(QStringLiteral("tests/costing/engine/golden/ivoffset.sql"));
        Db().Exec(QStringLiteral("update gep set techkod=1, aktiv=true where kod in (11, 12, 13);"
                                 "update gep set alap=true where kod=12;"));
        Nyomda.kod = 100;
        Nyomda.MeretValto = 1000;
        GyekDataModule::TechnologiaKapcsolok.Set(15, true);
        Db().Exec(QStringLiteral("update munka set taska=-1 where kod=9500"));
        KalkulacioInit::Initialization();
        GetGyekData();
    }
    static void TearDownTestSuite()
    {
        KalkLebont();
        GyekDataModule::TechnologiaKapcsolok.Clear();
        Nyomda.kod = 0;
        Nyomda.MeretValto = 0;
        KalkDbSuite::TearDownTestSuite();
    }

protected:
    // The plausibility check opens its window when the fixture part's
    // check blinks: off unless a test asks for it, the program's default
    // again afterwards.
    void SetUp() override { IvesTag::TagEllenorzesProc = nullptr; }
    void TearDown() override { IvesTag::TagEllenorzesProc = IvesTag::AlapTagEllenorzes; }

    static QString Oszlopok(int Tag)
    {
        return Db().QueryValue(
            QStringLiteral("select concat_ws('|', %1) from tag where kod=%2").arg(QLatin1String(KoltsegOszlopok)).arg(Tag));
    }
    static TTagSzerkesztoLeiras Leiras()
    {
        TTagSzerkesztoLeiras l;
        l.Nev = QStringLiteral("TPeldaTag");
        l.TechKod = 1;
        l.OkSzabalyok = {
            Tiltas(QStringLiteral("terjedelem"), [](TTagSzerkesztoAlap& p) { return p.Egesz(QStringLiteral("oldal")) == 0; },
                   QStringLiteral("Nem adott meg terjedelmet!")),
            Kerdes(QStringLiteral("kérdés"), [](TTagSzerkesztoAlap& p) { return p.Egesz(QStringLiteral("db")) > 1; },
                   QStringLiteral("Több darab?")),
        };
        return l;
    }
};

}  // namespace ivesteszt
