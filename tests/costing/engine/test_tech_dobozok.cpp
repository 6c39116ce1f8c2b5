// Boxes, pallets and export freight of a job on the test server.
#include "costing/engine/kalkmotor.h"
#include "costing/engine/munkadobozok.h"
#include "tests/costing/engine/kalkdbsuite.h"
#include "tests/costing/engine/kalktabla.h"

#include "framework/tervixquery.h"
#include "platform/db/fields.h"

#include <gtest/gtest.h>

namespace test_tech_dobozok {

namespace {

class Dobozok : public kalkteszt::KalkDbSuite {
public:
    static void SetUpTestSuite()
    {
        KalkDbSuite::SetUpTestSuite();
        Db().ExecFile(QStringLiteral("tests/costing/engine/golden/dobozok.sql"));
    }

protected:
    static QString Sor(int kod)
    {
        return Db()
            .QueryRows(QStringLiteral("select kalk_db, raklap_db, coalesce(exp_fuvarfejkod, 0), "
                                      "coalesce(exp_fuvarktsg, -1), coalesce(exp_fuvarktsg_dev, '-'), "
                                      "coalesce(exp_fuvarktsg_huf, -1) from munka_dobozok where kod=%1")
                           .arg(kod))
            .value(0);
    }
};

TEST_F(Dobozok, QuantitiesCostsAndFreight)
{
    double anyag = 5, alvall = 7;
    const double s = MunkaDobozok::MunkaDobozokKalkulacio(9600, 1001, anyag, alvall);
    // 11 x 250 + 3 x 3000 on the first row; 11 boxes of 0 on the second; 21 boxes of 0 on the third
    EXPECT_DOUBLE_EQ(s, 11750);
    EXPECT_DOUBLE_EQ(anyag, 5 + 11750);
    EXPECT_DOUBLE_EQ(alvall, 7 + 40000 + 30000);
    EXPECT_EQ(Sor(9601), QStringLiteral("11|3|1|100|EUR|40000"));
    EXPECT_EQ(Sor(9602), QStringLiteral("1|0|2|30000|HUF|30000"));
    // no postcode: nothing found, and the freight of the earlier choice is cleared
    EXPECT_EQ(Sor(9603), QStringLiteral("21|0|0|-1|-|-1"));
    EXPECT_EQ(Sor(9604), QStringLiteral("0|0|0|-1|-|-1"));

    // A second run changes nothing and writes the same figures.
    anyag = alvall = 0;
    EXPECT_DOUBLE_EQ(MunkaDobozok::MunkaDobozokKalkulacio(9600, 1001, anyag, alvall), 11750);
    EXPECT_DOUBLE_EQ(alvall, 70000);
    EXPECT_EQ(Sor(9601), QStringLiteral("11|3|1|100|EUR|40000"));
}

TEST_F(Dobozok, ARateOfZeroIsAnErrorNotARateOfOne)
{
    Db().Exec(QStringLiteral("update exportfuvaral set dev='CHF' where fuvarfokod=1"));
    double anyag = 0, alvall = 0;
    try {
        MunkaDobozok::MunkaDobozokKalkulacio(9600, 1001, anyag, alvall);
        ADD_FAILURE() << "no error";
    } catch (const EKalkHiba& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("CHF"))) << e.Message().toStdString();
    }
    Db().Exec(QStringLiteral("update exportfuvaral set dev='EUR' where fuvarfokod=1"));
}

TEST_F(Dobozok, CostListMaterialListAndTexts)
{
    double anyag = 0, alvall = 0;
    MunkaDobozok::MunkaDobozokKalkulacio(9600, 1001, anyag, alvall);
    // an empty cost dataset typed from one row
    auto ktg = kalkteszt::Tabla({"Tag", "muvelet", "perdb", "mennyiseg", "nev", "ar", "me", "total"},
                           {{0, 0, 0.0, 0.0, QString(), 0.0, QString(), 0.0}});
    ktg->First();
    ktg->Delete();
    MunkaDobozok::MunkaDobozokKtgLista(ktg.get(), 9600);
    QStringList sorok;
    for (ktg->First(); !ktg->Eof(); ktg->Next())
        sorok << QStringLiteral("%1|%2|%3|%4|%5|%6|%7")
                     .arg(ktg->FieldByName(QStringLiteral("Tag"))->AsString(),
                          ktg->FieldByName(QStringLiteral("muvelet"))->AsString(),
                          ktg->FieldByName(QStringLiteral("perdb"))->AsString(),
                          ktg->FieldByName(QStringLiteral("mennyiseg"))->AsString(),
                          ktg->FieldByName(QStringLiteral("nev"))->AsString(),
                          ktg->FieldByName(QStringLiteral("ar"))->AsString(),
                          ktg->FieldByName(QStringLiteral("total"))->AsString());
    EXPECT_EQ(sorok.mid(0, 3), QStringList({"2147483645|7|100|11|Doboz A 300x200x150 mm: 100 db/doboz|250|2750",
                                            "2147483645|7|4|3|EUR raklap|3000|9000",
                                            "2147483646|8|1|1|Fuvar: Ausztria - Zóna 1 - Fuvaros Kft|40000|40000"}));
    // box, pallet and freight lines of the three freight rows, box and pallet of the last
    EXPECT_EQ(sorok.size(), 3 + 3 + 3 + 2);
    EXPECT_EQ(sorok.at(5), QStringLiteral("2147483646|8|1|1|Fuvar: Németország - Zóna 2 - Fuvaros Kft|30000|30000"));
    // no tariff left on the row: the carrier is unknown
    EXPECT_EQ(sorok.at(8), QStringLiteral("2147483646|8|1|1|Fuvar: ??|0|0"));

    QString doboz, raklap;
    EXPECT_TRUE(MunkaDobozok::MunkaDobozokLeirasRaklappal(9600, doboz, raklap));
    EXPECT_EQ(doboz, QStringLiteral("Doboz A 300x200x150 mm: 100 db/doboz"));
    EXPECT_EQ(raklap, QStringLiteral("EUR raklap"));
    EXPECT_FALSE(MunkaDobozok::MunkaDobozokLeiras(1, doboz));
    EXPECT_TRUE(doboz.isEmpty());
    int d = 0, r = 0, f = 0;
    EXPECT_TRUE(MunkaDobozok::MunkaDobozAdatok(9600, d, r, f));
    EXPECT_EQ(d, 1);
    EXPECT_EQ(r, 1);
    EXPECT_EQ(f, 100);
}

}  // namespace

}  // namespace test_tech_dobozok
