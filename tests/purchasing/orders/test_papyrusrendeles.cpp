// The rules of the merchant's electronic order: pack quantities (the VIP
// column on its installations, none for an article not in the list),
// rounding to whole packs, the delivery time asked for a day, and one
// sub-order per delivery day with a reference of its own.
#include "purchasing/orders/papyrusrendeles.h"

#include "platform/core/exceptions.h"
#include "tests/support/businesssuite.h"
#include "tests/support/globalscopes.h"

#include <gtest/gtest.h>

namespace test_papyrusrendeles {

namespace {

class PapyrusSzabalyok : public tvxtest::BusinessSuite {
protected:
    void SetUp() override
    {
        Db().Exec("delete from vnd_cikklista where vndcl_cikkszam in ('P100', 'P200', 'P300');"
                  "insert into vnd_cikklista (vndcl_sc_partnerkod, vndcl_cikkszam, vndcl_nev, vndcl_csomag,"
                  " vndcl_csomagvip) values (1300, 'P100', 'Ofszet', 500, 250), (1300, 'P200', 'Karton', null, null),"
                  " (77, 'P300', 'Másik beszállítóé', 100, 100)");
    }
};

TEST_F(PapyrusSzabalyok, PackQuantitiesAndWholePacks)
{
    struct TEset {
        int nyomda;
        const char* cikkszam;
        int csomag;
    } esetek[] = {
        {1, "P100", 500}, {142, "P100", 250}, {998, "P100", 250}, {425, "P100", 250},
        {1, "P200", 0},      // no pack given
        {1, "P300", 0},      // another supplier's article
        {1, "NINCS", 0},     // not in the list: no pack constraint
    };
    for (const TEset& e : esetek) {
        SCOPED_TRACE(std::string(e.cikkszam) + " " + std::to_string(e.nyomda));
        tvxtest::TInstallationScope ny(e.nyomda);
        EXPECT_EQ(PapyrusRendeles::CsomagMennyiseg(e.cikkszam), e.csomag);
    }
    const int kerekites[][3] = {{1250, 500, 1500}, {1000, 500, 1000}, {1, 500, 500}, {1250, 0, 1250}, {0, 500, 0}};
    for (const auto& k : kerekites)
        EXPECT_EQ(PapyrusRendeles::CsomagraKerekites(k[0], k[1]), k[2]) << k[0] << "/" << k[1];

    EXPECT_EQ(UjRend::Vendor_Cikklista_Mezo("P100", "vndcl_nev").toString(), "Ofszet");
    EXPECT_TRUE(UjRend::Vendor_Cikklista_Mezo("NINCS", "vndcl_nev").isNull());
    EXPECT_THROW(UjRend::Vendor_Cikklista_Mezo("P100", "vndcl_nev; drop table cikk"), Exception);
}

TEST(PapyrusSzallitas, TodayOrEarlierIsNowPlusAMinuteLaterIsEightOClock)
{
    const TDateTime most = EncodeDateTime(2026, 12, 17, 10, 30, 15, 0);
    const struct {
        TDateTime nap;
        TDateTime vart;
    } esetek[] = {
        {EncodeDateTime(2026, 12, 17, 0, 0, 0, 0), EncodeDateTime(2026, 12, 17, 10, 31, 15, 0)},
        {EncodeDateTime(2026, 12, 10, 0, 0, 0, 0), EncodeDateTime(2026, 12, 17, 10, 31, 15, 0)},
        {EncodeDateTime(2026, 12, 18, 0, 0, 0, 0), EncodeDateTime(2026, 12, 18, 8, 0, 0, 0)},
        {EncodeDateTime(2026, 12, 20, 14, 0, 0, 0), EncodeDateTime(2026, 12, 20, 8, 0, 0, 0)},
    };
    for (const auto& e : esetek)
        EXPECT_NEAR(PapyrusRendeles::KertSzallitas(e.nap, most), e.vart, 1e-7)
            << DateTimeToQDateTime(e.nap).toString().toStdString();
}

TEST(PapyrusAlmegrendeles, OneSubOrderPerDayInListOrderEachWithItsReference)
{
    const TDateTime d1 = EncodeDateTime(2026, 12, 22, 0, 0, 0, 0), d2 = d1 - 2, d3 = d1 + 5;
    const QList<PapyrusRendeles::TAlmegrendeles> c =
        PapyrusRendeles::Csoportositas(4711, {{11, d1}, {12, d2}, {13, d1 + 0.5}, {14, d3}, {15, d2}});
    QStringList s;
    for (const PapyrusRendeles::TAlmegrendeles& a : c) {
        QStringList kodok;
        for (int k : a.Kodok)
            kodok << QString::number(k);
        s << QString("%1|%2|%3|%4").arg(a.Nr).arg(a.Nap == int(d1) ? "d1" : a.Nap == int(d2) ? "d2" : "d3",
                                         kodok.join(','), a.Hivatkozas);
    }
    EXPECT_EQ(s, (QStringList{"1|d1|11,13|4711-1", "2|d2|12,15|4711-2", "3|d3|14|4711-3"}));
    EXPECT_TRUE(PapyrusRendeles::Csoportositas(1, {}).isEmpty());
}

}  // namespace

}  // namespace test_papyrusrendeles
