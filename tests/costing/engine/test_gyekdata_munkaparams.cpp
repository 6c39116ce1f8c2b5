// A new job's parameters from its partner, and the job-level helpers that
// read and write the database, on the test server.
#include "costing/engine/gyekdatamodule.h"

#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "tests/costing/engine/kalkdbsuite.h"

#include <gtest/gtest.h>

#include <memory>

namespace test_gyekdata_munkaparams {

namespace {

class GyekMunkaParams : public kalkteszt::KalkDbSuite {
protected:
    void SetUp() override
    {
        // Dependent tables are emptied before the ones they refer to. Some tests read a whole
        // table without a key, so rows left over from another test would show up in their results.
        Db().Exec(QStringLiteral("delete from munkaktg; delete from tag; delete from munka; delete from parktg;"
                                 "delete from partner;"));
        TervixCommonTools::Nyomda.kod = 100;
        TervixCommonTools::AktUserKod = 42;
        // House margins and exchange rate, chosen to differ from each partner's own figures so
        // that the source of a stored value can be recognised.
        GyekDataModule::AdmParam.fedmuv = 20;
        GyekDataModule::AdmParam.fedanyag = 8;
        GyekDataModule::AdmParam.fedalv = 6;
        GyekDataModule::AdmParam.arfolyam = 390.5;
        GyekDataModule::DefaMunkaFt = QStringLiteral("Ft/db+ÁFA");
        gyek = std::make_unique<TGyekData>();
    }
    void TearDown() override
    {
        // The object goes first, while the global settings it was created under are still in
        // place.
        gyek.reset();
        TervixCommonTools::Nyomda.kod = 0;
        GyekDataModule::TechnologiaKapcsolok.Clear();
        TervixCommonTools::GetPartnerData(-1, true);
    }
    // A new job row in insert state.
    std::unique_ptr<TTervixQuery> UjMunka()
    {
        // The last two names tell the query its key field and the sequence that supplies new keys,
        // so the tests do not choose a job number themselves.
        std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, QStringLiteral("select * from munka where kod=:kod"),
                                                          true, QStringLiteral("kod"), QStringLiteral("munka_kod_seq")));
        // Key -1 is not expected to match a row: the query opens empty, just to have the columns
        // ready for the append.
        q->ParamByName(QStringLiteral("kod"))->SetAsInteger(-1);
        q->Open();
        q->Append();
        return q;
    }
    std::unique_ptr<TGyekData> gyek;
};

TEST_F(GyekMunkaParams, DefaultsAndThePartnersFixedCosts)
{
    // "lfed" is false, so the margins must come from the house settings, while "egyeb" 3 and
    // "jutalek" 4 are still the partner's. The three fixed costs differ in price and in the
    // "taskane" flag, so a mixed-up copy would show.
    Db().Exec(QStringLiteral("insert into partner (code, company, lfed, egyeb, jutalek) values (7, 'Kft', false, 3, 4);"
                             "insert into parktg (partner, nev, ft, taskane) values (7, 'Szállítás', 5000, true),"
                             " (7, 'Csomagolás', 1200, false), (7, 'Posta', 300, false);"));
    auto m = UjMunka();
    // The row arrives in insert state and the test never posts it. The values are then read with a
    // separate query, so the call itself has to save the job as well as its costs.
    gyek->SetMunkaParams(m.get(), 7, 0, true, QStringLiteral("Prospektus"));
    const QString kod = m->FieldByName(QStringLiteral("kod"))->AsString();
    EXPECT_EQ(Db().QueryRows("select ajanlat, cim, arfolyam::float8, kift, fedezet::float8, afedezet::float8, "
                             "fedalv::float8, egyeb::float8, jutalek::float8, ok from munka where kod=" + kod)
                  .join('\n')
                  .toStdString(),
              "-1|Prospektus|390.5|Ft/db+ÁFA|20|8|6|3|4|f");
    // Each fixed cost of the partner becomes one cost row of the job with quantity 1, and its flag
    // is carried over. Sorting by id makes the order of creation part of the check.
    EXPECT_EQ(Db().QueryRows("select ktg, ar::float8, muvelet, nev, tipus, perdb::float8, taskan, db::float8, "
                             "mennyiseg::float8 from munkaktg where kod=" + kod + " order by id")
                  .join('\n')
                  .toStdString(),
              "-1|5000|3|Szállítás|3|1|t|1|1\n-1|1200|3|Csomagolás|3|1|f|1|1\n-1|300|3|Posta|3|1|f|1|1");
}

TEST_F(GyekMunkaParams, PartnersOwnMargins)
{
    // With "lfed" true the partner's 15, 9 and 4 replace the house margins 20, 8 and 6.
    Db().Exec(QStringLiteral("insert into partner (code, company, lfed, fed, fedanyag, fedalv) values (8, 'Bt', true, 15, 9, 4)"));
    // The C++ literal holds a single backslash. The job stores only the text after it, "db".
    GyekDataModule::DefaMunkaFt = QStringLiteral("Ft\\db");
    auto m = UjMunka();
    gyek->SetMunkaParams(m.get(), 8, 0, false, QStringLiteral("Könyv"));
    EXPECT_EQ(Db().QueryRows("select fedezet::float8, afedezet::float8, fedalv::float8, kift from munka")
                  .join('\n')
                  .toStdString(),
              "15|9|4|db");
}

TEST_F(GyekMunkaParams, ExchangeRateAndFlexoCopiesWithAuditColumns)
{
    // Only part 501 meets all the conditions for the update. 502 has another ordered quantity, 503
    // has "rendelesme" 0, and 504 has a different techkod.
    Db().Exec(QStringLiteral(
        "insert into munka (kod, arfolyam, pld) values (50, 400, 1000);"
        "insert into tag (kod, munka, techkod, rendelt, rendelesme) values (501, 50, 40, 1000, 1),"
        " (502, 50, 40, 800, 1), (503, 50, 40, 1000, 0), (504, 50, 42, 1000, 1);"));
    EXPECT_DOUBLE_EQ(gyek->GetMunkaArfolyam(50), 400);
    // A job that does not exist gives the rate 1, which leaves an amount unchanged when
    // multiplied, and not 0.
    EXPECT_DOUBLE_EQ(gyek->GetMunkaArfolyam(51), 1);

    // This call would change part 501 if the switch were on. The next two run with the switch on
    // but must also do nothing, one for an old quantity of 0 and one because old and new are
    // equal.
    gyek->SetTagFlexoPld(50, 1000, 2000);   // the flexo switch is off
    GyekDataModule::TechnologiaKapcsolok.Set(7, true);
    gyek->SetTagFlexoPld(50, 0, 2000);
    gyek->SetTagFlexoPld(50, 1000, 1000);
    // One check covers the three calls above: an update would have left a user code in the audit
    // column.
    EXPECT_EQ(Db().QueryValue("select count(*) from tag where x_mod_user is not null"), "0");
    // Ordered quantities equal to the old 1000 follow the job to 2000. The changed row also gets
    // the current user, 42, and a modification date, while the other rows keep both columns empty.
    gyek->SetTagFlexoPld(50, 1000, 2000);
    EXPECT_EQ(Db().QueryRows("select kod, rendelt::float8, coalesce(x_mod_user, 0), x_mod_date is not null from tag "
                             "order by kod")
                  .join(' ')
                  .toStdString(),
              "501|2000|42|t 502|800|0|f 503|1000|0|f 504|1000|0|f");
}

}  // namespace

}  // namespace test_gyekdata_munkaparams
