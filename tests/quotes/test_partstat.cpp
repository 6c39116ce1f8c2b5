// The partner statistics on the test server: the month and year tables of
// the charts, the shares, the figures of a partner whose history reaches
// past the start date, overdue receivables by due date, a failure while
// opening the open invoices told (never an empty grid), the unknown
// partner, and the register's button reaching the window.
#include "quotes/partstat.h"
#include "quotes/quotesinit.h"

#include "partners/partner.h"
#include "framework/tervixquery.h"
#include "platform/db/fields.h"
#include "platform/gui/dialogs.h"
#include "tests/support/businesssuite.h"
#include "tests/support/qtprinters.h"

#include <QChart>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QChartView>
#include <QLineEdit>

#include <gtest/gtest.h>
#include "hooks/quoteshooks.h"

namespace test_partstat {

namespace {

using namespace PartStat;

// HonapTabla needs no database: it takes the start date and two lists of {year, month, count}. A
// row's index is its distance in months from the start month, so 2024.12 is 0, 2025.01 is 1 and
// 2026.12 is 24.
TEST(PartStatTablak, TheMonthTableHasTwentyFiveMonthsFromTheStartDate)
{
    const QDate kezdet(2024, 12, 7);
    const QList<THonapSor> ures = HonapTabla(kezdet, {}, {});
    ASSERT_EQ(ures.size(), 25);
    EXPECT_EQ(ures.first().evho, QStringLiteral("24.12"));
    EXPECT_EQ(ures.at(1).evho, QStringLiteral("25.01"));
    EXPECT_EQ(ures.last().evho, QStringLiteral("26.12"));
    // A month without data stays null and not 0, which keeps it apart from a counted zero.
    for (const THonapSor& s : ures)
        EXPECT_TRUE(s.ajanlat.isNull() && s.taska.isNull());
    // January 2023 has the same month number as row 1 but another year. Row 1 keeps its 3, so the
    // year is matched as well.
    const QList<THonapSor> t = HonapTabla(kezdet, {{2025, 1, 3}, {2023, 1, 9}}, {{2026, 12, 2}});
    EXPECT_EQ(t.at(1).ajanlat.toInt(), 3);
    EXPECT_TRUE(t.at(1).taska.isNull());
    EXPECT_EQ(t.last().taska.toInt(), 2);
    EXPECT_TRUE(t.first().ajanlat.isNull()) << "a month outside the 25 is dropped";
}

TEST(PartStatTablak, TheYearComparisonTakesThisAndLastYearWithRunningTotals)
{
    // In the fields, suffix 1 is the given year and 2 the year before; the row index is the month
    // minus 1. The first three lists fill plain monthly counts, the last one the H fields, which
    // accumulate. For 2026 the amounts 100 in January and 50 in March give 100, 100, 150, and the
    // 150 is carried on to December.
    const QList<TEvSor> t = EvesTabla(2026, {{2026, 1, 4}, {2025, 1, 2}, {2024, 1, 9}}, {{2025, 12, 1}},
                                      {{2026, 2, 1}}, {{2026, 1, 100}, {2026, 3, 50}, {2025, 2, 10}, {2024, 2, 999}});
    ASSERT_EQ(t.size(), 12);
    EXPECT_EQ(t[0].ajanlat1, 4);
    EXPECT_EQ(t[0].ajanlat2, 2) << "2024 is skipped";
    EXPECT_EQ(t[11].taska2, 1);
    EXPECT_EQ(t[1].szamla1, 1);
    EXPECT_EQ(t[0].Hszamla1, 100);
    EXPECT_EQ(t[1].Hszamla1, 100);
    EXPECT_EQ(t[2].Hszamla1, 150);
    EXPECT_EQ(t[11].Hszamla1, 150);
    EXPECT_EQ(t[1].Hszamla2, 10);
    EXPECT_EQ(t[11].Hszamla2, 10);
}

TEST(PartStatTablak, SharesAndAveragesOnlyWithOrders)
{
    // A zero total gives no value at all, so callers must check before they dereference the
    // result. A zero part of a real total, as in Reszesedes(0, 5), is a valid 0.
    EXPECT_FALSE(Reszesedes(3, 0).has_value());
    EXPECT_EQ(*Reszesedes(1, 3), 33.33);
    EXPECT_EQ(*Reszesedes(2, 3), 66.67);
    EXPECT_EQ(*Reszesedes(0, 5), 0);
    EXPECT_FALSE(Atlag(100, 0).has_value());
    EXPECT_EQ(*Atlag(1000.6, 3), 334);   // 1001 / 3
}

// The rows are inserted once for the whole suite, so a test that changes the schema has to restore
// it. Their dates are relative to current_date, which keeps the ages in days the same whenever the
// tests run.
class PartStatTest : public tvxtest::BusinessSuite {
public:
    static void SetUpTestSuite()
    {
        tvxtest::BusinessSuite::SetUpTestSuite();
        // Invoice 12 has 2000 + 540 - 540 = 2000 still unpaid. Invoice 13 was issued 60 days ago,
        // due 52 days ago and paid 50 days ago, so it had a term of 8 days and was paid 2 days
        // late. Invoice 14 is also unpaid, but its storno flag has to keep it out of the open
        // ones.
        Db().Exec(QStringLiteral(
            "insert into part_mintipus (kod, minosites_kod, minosites_nev, kintlevoseg) values (1, 'A', 'Megbízható', 500000);"
            "insert into partner (code, company, partmintip_kod, hitelkeret, tartozas, szallengmemo, szamlamemo, engedely)"
            " values (1, 'Alfa Kft.', 1, 200000, 1500, 'Csak előre utalással', 'Lassan fizet', 0), (2, 'Béta Bt.', null, 0, 0, null, null, 0);"
            "insert into jelzo (szam, nev) values (1, 'Folyamatban'), (2, 'Elfogadva');"
            "insert into taskateg (kod, nev) values (1, 'Könyv');"
            // Alfa: two quotes lately (3 versions), one older than 740 days
            "insert into ajanlat (szam, partner, mod, kateg, kelt) values"
            " (1, 1, 1, 1, current_date - 10), (2, 1, 2, 0, current_date - 40), (3, 1, 1, 1, current_date - 800);"
            "insert into munka (kod, ajanlat, taska, verzio) values (1, 1, -1, 1), (2, 1, -1, 2), (3, 2, -1, 1), (4, 3, -1, 1);"
            "insert into taska (szam, taskaszam, partner, cim, kelt, szamlazni, ear, szamlaarfolyam) values"
            " (1, 'T-1', 1, 'Katalógus', current_date - 5, 10, 100, 1), (2, 'T-2', 2, 'Szórólap', current_date - 5, 30, 100, 1);"
            "insert into isotetel (kod, taska, kelt, allapot, belso) values (7, 'T-1', current_date - 2, 0, true);"
            // open invoices: due today, due yesterday; a paid and a stornoed one
            "insert into szamfo (kod, szamlaszam, partner, kelt, fizetes, fizetettd, netto, afa, fizetett, storno, stornozott) values"
            " (11, 'SZ-11', 1, current_date - 30, current_date, null, 1000, 270, 0, false, false),"
            " (12, 'SZ-12', 1, current_date - 30, current_date - 1, null, 2000, 540, 540, false, false),"
            " (13, 'SZ-13', 1, current_date - 60, current_date - 52, current_date - 50, 5000, 1350, 6350, false, false),"
            " (14, 'SZ-14', 1, current_date - 60, current_date - 52, null, 9000, 2430, 0, true, false)"));
    }

protected:
    tvxtest::TInstallationScope FNyomda{7};
    tvxtest::TUserScope FUser{1, QStringLiteral("Kiss Anna")};

    // Opens the window's data without showing it: PartnerMegnyitas first, to select the partner,
    // then Betoltes to fill the fields. The returned pointer owns the form. EXPECT is used because
    // ASSERT does not compile in a function that returns a value.
    static std::unique_ptr<TPartStatForm, TFormDeleter> Ablak(int Partner)
    {
        std::unique_ptr<TPartStatForm, TFormDeleter> f(CreateForm<TPartStatForm>(nullptr));
        EXPECT_TRUE(f->PartnerMegnyitas(Partner));
        f->Betoltes();
        return f;
    }
};

TEST_F(PartStatTest, FiguresCountFromTheStartDateButTheTotalsCountEverything)
{
    auto f = Ablak(1);
    // Quotes 1 and 2 are recent and have versions 1, 2 and 3 in munka, hence 3 / 2 = 1,50 versions
    // and 1 / 2 = 0,50 orders per quote. Quote 3 is 800 days old and is left out together with its
    // version.
    EXPECT_EQ(f->Mezo("edAjanlat")->text(), QStringLiteral("2"));
    EXPECT_EQ(f->Mezo("edVerzio")->text(), QStringLiteral("3"));
    EXPECT_EQ(f->Mezo("edTaska")->text(), QStringLiteral("1"));
    EXPECT_EQ(f->Mezo("edVerzioAjanlat")->text(), QStringLiteral("1,50"));
    EXPECT_EQ(f->Mezo("edTaskaAjanlat")->text(), QStringLiteral("0,50"));
    EXPECT_EQ(f->Mezo("edMinosites")->text(), QStringLiteral("Megbízható"));
    EXPECT_EQ(f->Mezo("edKerInfo")->text(), QStringLiteral("Csak előre utalással"));
    // orders: 1 of 2, 1000 Ft of 4000 Ft
    EXPECT_EQ(f->Mezo("edPartnerDb")->text(), QStringLiteral("1"));
    EXPECT_EQ(f->Mezo("edOsszesDb")->text(), QStringLiteral("2"));
    EXPECT_EQ(f->Mezo("edReszesedesDb")->text(), QStringLiteral("50 %"));
    // Order T-1 is worth 10 * 100 = 1000 and T-2 is worth 30 * 100 = 3000, so Alfa has 1000 of
    // 4000.
    EXPECT_EQ(f->Mezo("edReszesedesFt")->text(), QStringLiteral("25 %"));
    // the "Ajánlatok" total counts the old quote too
    f->qOsszes->First();
    EXPECT_EQ(f->qOsszes->FieldByName(QStringLiteral("tipus"))->AsString(), QStringLiteral("Ajánlatok"));
    EXPECT_EQ(f->qOsszes->FieldByName(QStringLiteral("db"))->AsInteger(), 3);
    EXPECT_EQ(f->HonapSorok.size(), 25);
    ASSERT_TRUE(f->chartHavi->chart());
    EXPECT_EQ(f->chartHavi->chart()->series().size(), 1);
    // the nonconformity sheet with its job's title
    EXPECT_EQ(f->qIso->RecordCount(), 1);
    // The sheet stores just the order number T-1; the title comes from the taska row with that
    // number. The true in belso is shown as the letter B.
    EXPECT_EQ(f->qIso->FieldByName(QStringLiteral("cim"))->AsString(), QStringLiteral("Katalógus"));
    EXPECT_EQ(f->qIso->FieldByName(QStringLiteral("belso"))->AsString(), QStringLiteral("B"));
}

TEST_F(PartStatTest, DueTodayIsNotOverdueDueYesterdayIs)
{
    auto f = Ablak(1);
    EXPECT_EQ(f->qNyitott->RecordCount(), 2) << "the paid and the stornoed invoices are not open";
    // Invoice 11 falls due today and adds nothing; the sum is the unpaid part of invoice 12 alone.
    EXPECT_EQ(f->Mezo("edLejart")->text(), QStringLiteral("2 000"));
    ASSERT_TRUE(f->qNyitott->Locate(QStringLiteral("kod"), 12));
    EXPECT_EQ(f->qNyitott->FieldByName(QStringLiteral("nap"))->AsInteger(), 1);
    // Invoice 13 is the one counted here: the term is 60 - 52 = 8 days and the delay 52 - 50 = 2
    // days.
    EXPECT_EQ(f->Mezo("edFizDb")->text(), QStringLiteral("1"));
    EXPECT_EQ(f->Mezo("edFizHatarido")->text(), QStringLiteral("8,0"));
    EXPECT_EQ(f->Mezo("edTenyleges")->text(), QStringLiteral("2,0"));
    // a partner without quotes or invoices
    auto b = Ablak(2);
    EXPECT_EQ(b->Mezo("edPartnerAtlag")->text(), QStringLiteral("3 000"));
    EXPECT_EQ(b->Mezo("edAjanlat")->text(), QStringLiteral("0"));
    // With no quotes there is nothing to divide by, so the ratio stays empty while the plain
    // counts show 0.
    EXPECT_EQ(b->Mezo("edVerzioAjanlat")->text(), QString());
    EXPECT_EQ(b->Mezo("edLejart")->text(), QStringLiteral("0"));
}

TEST_F(PartStatTest, AFailureWhileOpeningTheOpenInvoicesIsToldNotAnEmptyGrid)
{
    // Renaming a column the query uses makes it fail in the database while the rest of the schema
    // still works.
    Db().Exec(QStringLiteral("alter table szamfo rename column szamlaszam to szamlaszam_x"));
    {
        TDialogScript script;
        script.Expect(QStringLiteral("A nyitott számlák lekérdezése nem sikerült!"), QStringLiteral("OK"));
        // Opened after the script, because the message appears while the window is being filled.
        auto f = Ablak(1);
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
        EXPECT_FALSE(f->qNyitott->Active());
        // Empty is not the same as the "0" a partner without overdue invoices gets: here the sum
        // is unknown.
        EXPECT_EQ(f->Mezo("edLejart")->text(), QString()) << "no overdue sum made up";
        EXPECT_EQ(f->Mezo("edAjanlat")->text(), QStringLiteral("2")) << "the rest still filled";
    }
    // The other tests use the same table, so the name is put back once the window is gone.
    Db().Exec(QStringLiteral("alter table szamfo rename column szamlaszam_x to szamlaszam"));
}

TEST_F(PartStatTest, TheRegisterButtonOpensTheStatisticsOfTheCode)
{
    QuotesInit::Initialization();
    // Stops the test here if Initialization has not set the hook, before it is called below.
    ASSERT_TRUE(QuotesHooks.PartnerStatisztikaMegnyitasProc);
    {
        TDialogScript script;
        script.ExpectForm(QStringLiteral("TPartStatForm"), [](TForm* form) {
            // The script matched the form by the class name TPartStatForm, which is what makes the
            // static_cast correct.
            auto* f = static_cast<TPartStatForm*>(form);
            EXPECT_EQ(f->PartnerKod, 1);
            EXPECT_EQ(f->windowTitle(), QStringLiteral("Partner statisztika"));
            EXPECT_FALSE(f->btnAjanlatok->isVisible());
            EXPECT_FALSE(f->btnTaskak->isVisible());
            // Nothing in this test calls Betoltes, so the figure shows that opening the window
            // fills it.
            EXPECT_EQ(f->Mezo("edAjanlat")->text(), QStringLiteral("2")) << "filled on show";
            return mrCancel;
        });
        QuotesHooks.PartnerStatisztikaMegnyitasProc(1);
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
    {
        TDialogScript script;
        script.Expect(QStringLiteral("A partner nem található!"), QStringLiteral("OK"), TDialogScript::Exact);
        // The fixture has partners 1 and 2, so 99 gives the message in place of the window.
        QuotesHooks.PartnerStatisztikaMegnyitasProc(99);
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
    // QuotesHooks is global and outlives the test; the hook is cleared so that later tests do not
    // find it set.
    QuotesHooks.PartnerStatisztikaMegnyitasProc = nullptr;
}

// Leaves a picture for people to look at. The test checks that it can be made and saved, not what
// it shows.
TEST_F(PartStatTest, WindowPictureWithTheFixture)
{
    auto f = Ablak(1);
    f->resize(1300, 860);
    f->show();
    // Lets the pending show, layout and paint events run before the window is grabbed.
    QCoreApplication::processEvents();
    const QImage kep = f->grab().toImage();
    f->hide();
    ASSERT_FALSE(kep.isNull());
    // Creates the missing folders of the path, since save does not create any.
    QDir().mkpath(QStringLiteral(TVX_GALLERY_DIR));
    EXPECT_TRUE(kep.save(QStringLiteral(TVX_GALLERY_DIR "/TPartStatForm_partner.png")));
}

}  // namespace

}  // namespace test_partstat
