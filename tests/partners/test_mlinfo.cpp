// Worksheet entries and subcontractor deliveries of a job bag on the test server.
#include "partners/beszallinfo.h"
#include "partners/mlinfo.h"

#include "tests/support/businesssuite.h"
#include "tests/support/qtprinters.h"

#include "framework/tervixjogok.h"
#include "framework/tervixquery.h"
#include "platform/db/fields.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"
#include "platform/gui/dialogs.h"

namespace test_mlinfo {

namespace {

// Times are in minutes and rates are per hour, so 3000 in 90 minutes is 3000 * 60 / 90 = 2000.
TEST(MLInfo, AchievedRatesAndTheFooterTime)
{
    EXPECT_DOUBLE_EQ(MLInfo::ElertNorma(3000, 90).toDouble(), 2000);
    // Zero or negative time gives an invalid value, which a list shows as an empty cell, while the
    // group rate below gives a plain 0.
    EXPECT_FALSE(MLInfo::ElertNorma(3000, 0).isValid());
    EXPECT_FALSE(MLInfo::ElertNorma(10, -5).isValid());
    EXPECT_EQ(MLInfo::CsoportNorma(500, 0), 0);
    // 1000 * 60 / 7 is 8571.428..., so this passes only if the result is rounded to two decimals.
    EXPECT_DOUBLE_EQ(MLInfo::CsoportNorma(1000, 7), 8571.43);
    // The footer shows decimal hours with a comma: 150 minutes is 2,50, not 2:30.
    EXPECT_EQ(MLInfo::IdoLablec(150), "2,50 óra");
    EXPECT_EQ(MLInfo::IdoLablec(0), "0,00 óra");
}

class MLInfoDb : public tvxtest::BusinessSuite {
protected:
    // Runs once for the suite, so the tests share these rows and must leave them unchanged. It
    // hides the base class's function of the same name, hence the explicit call before Db() is
    // used.
    static void SetUpTestSuite()
    {
        tvxtest::BusinessSuite::SetUpTestSuite();
        // Job bag 10 has state 95 (closed) and 11 has state 10 (open). Worksheet entries refer to
        // a bag by its taskaszam, such as '26/0010', but orders and deliveries by its szam as
        // text, '10'. The nulls are deliberate: a machine without a cost centre and a delivery
        // without a user must still give rows.
        Db().Exec(QStringLiteral(
            "insert into partner (code, company) values (1, 'Alfa Kft.'), (2, 'Papír Bt.');"
            "insert into taska (szam, taskaszam, partner, allapot) values (10, '26/0010', 1, 95), (11, '26/0011', 1, 10);"
            "insert into dolgozo values (1, 'Nagy Ida'), (2, 'Kis Ede');"
            "insert into ktghely values (5, 'Nyomda');"
            "insert into mgep values (1, 'Heidelberg SM', 5), (2, 'Vágógép', null);"
            "insert into mmuvelet values (1, 'Nyomás', 2500, 12000), (2, 'Vágás', 800, 6000);"
            "insert into munkalap values (1, '2026-03-02', 1), (2, '2026-03-01', 2);"
            "insert into tetel (szam, taska, gep, muvelet, netto, brutto, ora, kezd, iv) values"
            " (1, '26/0010', 2, 2, 500, 510, 0, '08:00', 3),"
            " (1, '26/0010', 1, 1, 3000, 3100, 90, '10:00', 4),"
            " (2, '26/0010', 1, 1, 1000, 1000, 60, '09:00', 5),"
            " (2, '26/0011', 1, 1, 1, 1, 1, '09:00', 6);"
            "insert into felhasznalo (kod, nev) values (9, 'Raktáros Réka');"
            "insert into alvrend (kod, taska, partner, megnevezes, igenyelt, igenyeltme) values"
            " (1, '10', 2, 'Kötészet', 1000, 'db'), (2, '10', 2, 'Lakkozás', 50, 'ív');"
            "insert into beszallito (szam, kelt, userkod) values (1, '2026-03-05', 9), (2, '2026-03-06', null);"
            "insert into beszallital (szam, rendkod, taska, nev, me, memo, db) values"
            " (1, 1, '10', 'Első rész', 'db', 'hiányos', 600), (2, 1, '10', 'Második rész', 'db', '', 400),"
            " (2, 2, '10', 'Lakk', 'ív', 'kész', 50);"));
    }
    // The rights list is shared by the whole process, so a right granted in one test would
    // otherwise reach the next.
    void TearDown() override { TervixJogok::FelhasznaloJogai().clear(); }
};

TEST_F(MLInfoDb, EntriesOfTheJobBagOrderedByMachineDateAndStart)
{
    tvxtest::TInstallationScope nyomda(7);
    std::unique_ptr<TMLInfoForm> f(CreateForm<TMLInfoForm>(nullptr));
    f->Beallitas(QStringLiteral("26/0010"), -1);
    f->Megnyitas();
    QStringList sorok;
    for (f->SQL->First(); !f->SQL->Eof(); f->SQL->Next()) {
        QStringList s;
        for (const char* m : {"gepnev", "datum", "dolgozo", "muvnev", "ktghelynev", "ktg", "tnorma", "iv"})
            s << f->SQL->FieldByName(QLatin1String(m))->AsString();
        sorok << s.join(u'|');
    }
    // The cost is minutes / 60 * 12000, so 90 minutes give 18000. The rate uses the net quantity:
    // 3000 in 90 minutes is 2000, where the gross 3100 would give more. The cutter's entry has no
    // time, so its cost is 0 and its rate empty. Sheet 2 comes first because its date is earlier.
    EXPECT_EQ(sorok, (QStringList{"Heidelberg SM|2026.03.01.|Kis Ede|Nyomás|Nyomda|12000|1000|0",
                                  "Heidelberg SM|2026.03.02.|Nagy Ida|Nyomás|Nyomda|18000|2000|0",
                                  "Vágógép|2026.03.02.|Nagy Ida|Vágás||0||0"}));
    // The footer covers the three listed entries: 0 + 90 + 60 minutes and 500 + 3000 + 1000 net.
    const TcxDataSummary& s = f->TableView1->DataController()->Summary();
    EXPECT_EQ(s.FooterSummaryTexts(0), "3 db");
    EXPECT_EQ(s.FooterSummaryTexts(1), "2,50 óra");
    EXPECT_EQ(s.FooterSummaryValues(2).toDouble(), 4500);
    // each group's rate is its quantity per its time: (3000 + 1000) / 150 min, and 0 without time
    ASSERT_EQ(s.GroupCount(), 2);
    // The first group's 1600 is 4000 * 60 / 150; averaging its two row rates, 1000 and 2000, would
    // give 1500.
    QStringList csoportok;
    for (int g = 0; g < s.GroupCount(); ++g)
        csoportok << QStringLiteral("%1 %2 %3").arg(s.GroupSummaryValues(g, 0).toInt()).arg(s.GroupSummaryValues(g, 1).toDouble())
                         .arg(s.GroupSummaryValues(g, 4).toDouble());
    EXPECT_EQ(csoportok, (QStringList{"2 150 1600", "1 0 0"}));
    EXPECT_FALSE(f->colIv->Visible());
    EXPECT_FALSE(f->btnHeidelberg->isEnabled());
}

TEST_F(MLInfoDb, InstallationsAndRightsChooseTheColumns)
{
    // Each row gives an installation, a job bag and whether right -1000 is held, then the expected
    // state of the columns and the button.
    struct TEset {
        int Nyomda;
        const char* Taska;
        bool Jog;
        bool Iv, Mennyiseg, Norma, Heidelberg;
    } esetek[] = {
        {238, "26/0010", false, true, true, true, false},
        {240, "26/0010", false, true, true, true, false},
        {107, "26/0010", false, false, true, true, true},
        {1, "26/0010", false, false, false, false, false},   // closed job bag of family 1
        {1, "26/0010", true, false, true, true, false},
        {111, "26/0011", false, false, true, false, false},  // open job bag: quantities stay
    };
    for (const TEset& e : esetek) {
        SCOPED_TRACE(testing::Message() << e.Nyomda << " " << e.Taska << " " << e.Jog);
        tvxtest::TInstallationScope nyomda(e.Nyomda);
        // Set on every pass, so that no right carries over from the previous row.
        TervixJogok::FelhasznaloJogai() = e.Jog ? QList<int>{-1000} : QList<int>{};
        std::unique_ptr<TMLInfoForm> f(CreateForm<TMLInfoForm>(nullptr));
        f->Beallitas(QLatin1String(e.Taska), -1);
        f->Megnyitas();
        EXPECT_EQ(f->colIv->Visible(), e.Iv);
        EXPECT_EQ(f->colNetto->Visible(), e.Mennyiseg);
        EXPECT_EQ(f->colOra->Visible(), e.Mennyiseg);
        // A hidden time column must also be missing from the column chooser, or the user could
        // bring it back.
        EXPECT_EQ(f->colOra->VisibleForCustomization(), e.Mennyiseg);
        EXPECT_EQ(f->colTnorma->Visible(), e.Norma);
        EXPECT_EQ(f->colNorma->Visible(), e.Norma);
        EXPECT_EQ(f->btnHeidelberg->isEnabled(), e.Heidelberg);
        if (e.Iv) {
            f->SQL->First();
            // The first row is the entry of 2026-03-01, stored with iv 5; under installation 7 the
            // same field reads 0.
            EXPECT_EQ(f->SQL->FieldByName("iv")->AsInteger(), 5);
        }
    }
}

TEST_F(MLInfoDb, DeliveriesGroupedByOrderOrAMessageWithoutThem)
{
    {
        TDialogScript s;
        s.Expect(QStringLiteral("Nincs beszállítás."), QStringLiteral("OK"), TDialogScript::Exact);
        // Takes the numeric szam, not the taskaszam. Bag 11 has no deliveries, so the message is
        // expected instead of the window.
        BeszallInfo::BeszallitasokMegnyitas(11);
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    TDialogScript s;
    // Queued before the call that opens the window; the checks run inside it while the form
    // exists, and the returned result ends it.
    s.ExpectForm(QStringLiteral("TBeszallInfoForm"), [](TForm* w) {
        auto* f = static_cast<TBeszallInfoForm*>(w);
        EXPECT_EQ(f->Caption(), "Beszállítások");
        QStringList sorok;
        for (f->Beszall->First(); !f->Beszall->Eof(); f->Beszall->Next()) {
            QStringList r;
            for (const char* m : {"rendeles", "company", "megnevezes", "nev1", "igenyelt", "db", "me1", "rogzitette"})
                r << f->Beszall->FieldByName(QLatin1String(m))->AsString();
            sorok << r.join(u'|');
        }
        // Order 1 arrives in two parts, 600 + 400 of the 1000 ordered, and each row repeats the
        // ordered quantity. Delivery 2 has no user, so its rows stay with an empty name.
        EXPECT_EQ(sorok, (QStringList{"1|Papír Bt.|Kötészet|Első rész|1000|600|db|Raktáros Réka",
                                      "1|Papír Bt.|Kötészet|Második rész|1000|400|db|",
                                      "2|Papír Bt.|Lakkozás|Lakk|50|50|ív|"}));
        EXPECT_EQ(f->colRendeles->GroupIndex(), 0);
        // The loop left the dataset at its end, where the memo would belong to the last row,
        // "kész".
        f->Beszall->First();
        EXPECT_EQ(f->mMemo->Text(), "hiányos");
        return mrCancel;
    });
    BeszallInfo::BeszallitasokMegnyitas(10);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

}  // namespace

}  // namespace test_mlinfo
