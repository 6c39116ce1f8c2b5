// The quote record openers on the test server.
#include "communication/messages/tervixajanlatdata.h"

#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "tests/support/businesssuite.h"

#include <memory>

#include <gtest/gtest.h>

namespace {

class AjanlatData : public tvxtest::BusinessSuite {
protected:
    tvxtest::TTruncateEachTest FEmpty{Db(), {"ajanlat"}};
};

TEST_F(AjanlatData, EmptyRecordAppendsAndNumberedRecordEdits)
{
    std::unique_ptr<TTervixAjanlatData> uj(TervixAjanlatData::UresAjanlatData(nullptr));
    EXPECT_FALSE(uj->Active());
    EXPECT_FALSE(uj->ReadOnly());
    EXPECT_TRUE(uj->RequestSensitive());
    uj->Open();
    EXPECT_EQ(uj->RecordCount(), 0);
    EXPECT_NE(uj->FindField("projectkod"), nullptr);
    uj->Append();
    uj->FieldByName("cim")->SetAsString("Prospektus ajánlat");
    const int szam = uj->FieldByName("szam")->AsInteger();
    uj->Post();
    EXPECT_EQ(Db().QueryValue("select cim from ajanlat where szam = " + QString::number(szam)), "Prospektus ajánlat");

    std::unique_ptr<TTervixAjanlatData> q(TervixAjanlatData::AjanlatDataSzamra(nullptr, szam));
    EXPECT_EQ(q->SQL()->Text(), "select * from ajanlat where szam=" + QString::number(szam));
    q->Open();
    ASSERT_EQ(q->RecordCount(), 1);
    q->Edit();
    q->FieldByName("cim")->SetAsString("Módosított");
    q->Post();
    EXPECT_EQ(Db().QueryValue("select cim from ajanlat"), "Módosított");

    for (int nincs : {szam + 1, -5}) {
        std::unique_ptr<TTervixAjanlatData> ures(TervixAjanlatData::AjanlatDataSzamra(nullptr, nincs));
        ures->Open();
        EXPECT_EQ(ures->RecordCount(), 0) << nincs;
    }
}

}  // namespace
