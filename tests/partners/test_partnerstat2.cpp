// The rating statistics: the filter's checks, the partners it selects and
// the statistics over this year's job bags and invoices on the test server.
#include "partners/partnerstat2.h"

#include "tests/support/businesssuite.h"
#include "tests/support/qtprinters.h"

#include "framework/tervixquery.h"
#include "platform/db/fields.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"
#include "platform/gui/dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGroupBox>

namespace test_partnerstat2 {

using PartnerStat2::TSzuroBemenet;

namespace {

// The first half runs a table of inputs through SzuroBeolvasas and compares both the returned
// verdict and the message. The second half fills one input completely and checks what lands in the
// filter record.
TEST(PartnerStat2Szuro, ChecksTheFieldsInOrderWithTheirMessages)
{
    using T = TSzuroBemenet::TTartomany;
    // A row carries its own set-up function, so it states just the fields that differ from a
    // default input. Hiba serves twice: empty text means the call must return true and leave the
    // message empty, other text means false with exactly that message.
    struct TEset {
        const char* Nev;
        std::function<void(TSzuroBemenet&)> Beallitas;
        QString Hiba;   // empty: accepted
    } esetek[] = {
        {"nothing ticked", [](TSzuroBemenet&) {}, {}},
        {"trader without a user", [](TSzuroBemenet& b) { b.Kereskedo = true; }, "Hibás név!"},
        {"the first failure wins",
         [](TSzuroBemenet& b) {
             // Two fields are wrong at once: the trader has no code and the revenue range has no
             // upper bound. Getting the trader's message proves that the trader is checked before
             // the revenue.
             b.Kereskedo = true;
             b.Arbevetel = T{true, "5", ""};
         },
         "Hibás név!"},
        {"rating type not chosen", [](TSzuroBemenet& b) { b.Minosites = true; }, "Hibás minősítés!"},
        {"only the lower bound", [](TSzuroBemenet& b) { b.Arbevetel = T{true, "100", ""}; },
         "Érvénytelen árbevételi értékek!"},
        {"lower above upper", [](TSzuroBemenet& b) { b.Eredmeny = T{true, "10", "9"}; },
         "Érvénytelen eredmény értékek!"},
        {"equal bounds", [](TSzuroBemenet& b) { b.SajatToke = T{true, "7,5", "7,5"}; }, {}},
        {"negative bound", [](TSzuroBemenet& b) { b.EgyebEszkoz = T{true, "-2", "3"}; },
         "Érvénytelen egyéb eszköz értékek!"},
        {"text that is no number", [](TSzuroBemenet& b) { b.Megrendeles = T{true, "sok", "9"}; },
         "Érvénytelen megrendelés állomány értékek!"},
        {"unticked range is ignored", [](TSzuroBemenet& b) { b.Kesedelem = T{false, "9", "1"}; }, {}},
        {"ticked empty range", [](TSzuroBemenet& b) { b.Kesedelem = T{true, "", ""}; },
         "Érvénytelen késedelmes napok átlag értékek!"},
        {"firm without a selection", [](TSzuroBemenet& b) {
             // Both flags are needed to reach this check. CegIndex keeps its default here, which
             // counts as no selection; the next row sets Ceg without CegLathato and is accepted.
             b.CegLathato = true;
             b.Ceg = true;
         }, "Válasszon céget!"},
        {"hidden firm group is ignored", [](TSzuroBemenet& b) { b.Ceg = true; }, {}},
        {"company rating not chosen", [](TSzuroBemenet& b) { b.CegMinosites = true; }, "Érvénytelen cég minősítés!"},
        {"company year 0", [](TSzuroBemenet& b) { b.CegEv = true; }, "Érvénytelen cég minősítés!"},
        {"procedure year 0", [](TSzuroBemenet& b) { b.EljEv = true; }, "Érvénytelen cég eljárás!"},
    };
    // Input, record and message are created anew for each row, so an earlier row's failure text or
    // values cannot make a later row pass. SCOPED_TRACE puts the row's name into a failure report.
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Nev);
        TSzuroBemenet b;
        e.Beallitas(b);
        TPartnerStat2FilterRecord f;
        QString hiba;
        EXPECT_EQ(PartnerStat2::SzuroBeolvasas(b, f, hiba), e.Hiba.isEmpty());
        EXPECT_EQ(hiba, e.Hiba);
    }

    TSzuroBemenet b;
    b.Kereskedo = true;
    b.KereskedoKod = 7;
    // The bounds arrive as text with a decimal comma: "2000,5" must end up as the number 2000.5.
    b.Arbevetel = T{true, "1000", "2000,5"};
    b.CegLathato = true;
    b.Ceg = true;
    b.CegIndex = 1;
    b.EljMinosites = true;
    b.EljMinositesKod = 44;
    b.EljEv = true;
    b.EljEvErtek = 2025;
    TPartnerStat2FilterRecord f;
    // The record starts with a leftover value on purpose, to show that reading the input also
    // clears criteria that are not ticked.
    f.ps_eredmeny_1 = 3;   // an unticked range goes back to -1
    QString hiba;
    ASSERT_TRUE(PartnerStat2::SzuroBeolvasas(b, f, hiba)) << hiba.toStdString();
    EXPECT_EQ(f.KeredkedoKod, 7);
    EXPECT_EQ(f.ps_arbevetel_1, 1000);
    EXPECT_EQ(f.ps_arbevetel_2, 2000.5);
    EXPECT_EQ(f.ps_eredmeny_1, -1);
    // The firm's list index goes into the record unchanged, so index 1 gives 1.
    EXPECT_EQ(f.PartnerCegKod, 1);
    EXPECT_EQ(f.parteljmin_kod, 44);
    EXPECT_EQ(f.parteljmin_datum, 2025);
    // The company rating was never ticked, so its key holds -1, the same mark an unticked range
    // gets.
    EXPECT_EQ(f.partcegmin_kod, -1);
}

class PartnerStat2Db : public tvxtest::BusinessSuite {
protected:
    // The user code 3 matches the first seeded felhasznalo row, which is also the trader of
    // partners 1 and 2. The dialog test relies on this when it expects that name preselected.
    tvxtest::TInstallationScope FNyomda{7};
    tvxtest::TUserScope FUser{3, QStringLiteral("Kereskedő Kata")};

    // The rows are inserted once for the whole suite, and the tests below just read them. A test
    // that changed them would alter the counts the other tests expect.
    static void SetUpTestSuite()
    {
        tvxtest::BusinessSuite::SetUpTestSuite();
        // The current year replaces %1 in the rating dates. A fixed year would break the test that
        // filters by this year's company rating once the year turned.
        const int ev = QDate::currentDate().year();
        Db().Exec(QStringLiteral(
            "insert into felhasznalo (kod, nev) values (3, 'Kereskedő Kata'), (4, 'Másik Máté');"
            "insert into part_mintipus (kod, minosites_kod, minosites_nev) values (1, 'A', 'Megbízható'), (2, 'C', 'Kockázatos');"
            "insert into tervixszotar (kod, szuro, nev) values (50, 'partcegmin', 'Kiváló'), (60, 'partmineljaras', 'Rendben');"
            "insert into partner (code, company, ugyintezo, partmintip_kod, partmintipus_cegmin, partcegmin_kod,"
            "  partcegmin_datum, ps_arbevetel, fizmod, nap, x_aktiv) values"
            " (1, 'Alfa Kft.', 3, 1, 1, 50, '%1-03-01', 1000, 2, 8, true),"
            " (2, 'Béta Bt.', 3, 1, 0, 50, '%1-03-01', 5000, 1, 0, true),"
            " (3, 'Gamma Zrt.', 4, 2, null, null, null, 200, null, null, false);"
            // this year's job bags of Alfa, last year's of Béta
            "insert into taska (szam, taskaszam, partner, kelt, szamlazni, ear) values"
            " (1, '1/A', 1, date_trunc('year', now()) + interval '1 hour', 10, 100),"
            " (2, '2/A', 1, date_trunc('year', now()) + interval '2 hour', 5, 20),"
            " (3, '3/A', 2, date_trunc('year', now()) - interval '1 day', 99, 99);"
            // Alfa's invoices: 8 and 10 days; the storno pair (30 days) does not count
            "insert into szamfo (partner, kelt, fizetes, netto, storno, stornozott) values"
            " (1, date_trunc('year', now()), date_trunc('year', now()) + interval '8 day', 100, false, false),"
            " (1, date_trunc('year', now()), date_trunc('year', now()) + interval '10 day', 100, false, false),"
            " (1, date_trunc('year', now()), date_trunc('year', now()) + interval '30 day', 100, true, false),"
            " (1, date_trunc('year', now()), date_trunc('year', now()) + interval '30 day', 100, false, true);")
                      .arg(ev));
    }

    // code -> "eredmenyft|atlagnap|minositvevan|fizmod_nev|ugyintezo_nev|cegminnev" of the statistics
    QStringList Statisztika(const TPartnerStat2FilterRecord& f)
    {
        // The query object is owned here and goes away on return, so successive calls in one test
        // each start with a new query.
        std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, PartnerStat2::StatisztikaSQL()));
        // The filter is used twice: first to pick the partners, then again as query parameters,
        // because the order volume and the average days are bounds on computed figures.
        PartnerStat2::StatisztikaParameterek(q.get(), f, PartnerStat2::KivalasztottPartnerek(f));
        q->Open();
        QStringList sorok;
        for (; !q->Eof(); q->Next()) {
            QStringList s;
            // The order of these names fixes the order of the parts in the expected strings. A
            // field without a value gives an empty part, so partner 2 without job bags this year
            // begins "2|||F".
            for (const char* m : {"code", "eredmenyft", "atlagnap", "minositvevan", "fizmod_nev", "ugyintezo_nev",
                                  "cegminnev", "minosites_nev"})
                s << q->FieldByName(QLatin1String(m))->AsString();
            sorok << s.join(u'|');
        }
        return sorok;
    }
};

// Conditions are added to one record step by step, so each later result must satisfy the earlier
// conditions too. Separate records are used where a criterion is to be tested on its own.
TEST_F(PartnerStat2Db, SelectsPartnersByTheFilterDeletedOnesIncluded)
{
    TPartnerStat2FilterRecord f;
    // A default record sets no condition. Partner 3 is seeded with x_aktiv false and still has to
    // be in the list.
    EXPECT_EQ(PartnerStat2::KivalasztottPartnerek(f), (QList<int>{1, 2, 3}));
    f.KeredkedoKod = 3;
    EXPECT_EQ(PartnerStat2::KivalasztottPartnerek(f), (QList<int>{1, 2}));
    // Both bounds are inclusive: 1000 to 1000 keeps Alfa, whose ps_arbevetel is exactly 1000, and
    // drops Béta with 5000.
    f.ps_arbevetel_1 = 1000;
    f.ps_arbevetel_2 = 1000;
    EXPECT_EQ(PartnerStat2::KivalasztottPartnerek(f), (QList<int>{1}));

    // a company-rating filter leaves out Béta: same key, no evaluation
    TPartnerStat2FilterRecord r;
    r.partcegmin_kod = 50;
    EXPECT_EQ(PartnerStat2::KivalasztottPartnerek(r), (QList<int>{1}));
    // Putting the key back to -1 switches that criterion off, so the next result comes from the
    // year alone. Béta has the same date as Alfa and is still left out.
    r.partcegmin_kod = -1;
    r.partcegmin_datum = QDate::currentDate().year();
    EXPECT_EQ(PartnerStat2::KivalasztottPartnerek(r), (QList<int>{1}));
    r.partcegmin_datum = 1999;
    EXPECT_TRUE(PartnerStat2::KivalasztottPartnerek(r).isEmpty());

    TPartnerStat2FilterRecord m;
    // The key matches partmintip_kod, which is 2 for Gamma alone.
    m.MinositesiKod = 2;
    EXPECT_EQ(PartnerStat2::KivalasztottPartnerek(m), (QList<int>{3}));
}

// The expected figures follow from the seeded rows, so a change to the seed has to be traced
// through here.
TEST_F(PartnerStat2Db, StatisticsCountThisYearsJobBagsAndUnstornoedInvoices)
{
    TPartnerStat2FilterRecord f;
    // Alfa's 1100 is 10 x 100 + 5 x 20, and its 9 days are the mean of 8 and 10. Béta's job bag is
    // dated the day before this year began, so its figure is empty and not 0.
    EXPECT_EQ(Statisztika(f), (QStringList{"1|1100|9|T|Átutalás|Kereskedő Kata|Kiváló|Megbízható",
                                           "2|||F|Készpénz|Kereskedő Kata|Kiváló|Megbízható",
                                           "3|||F||Másik Máté||Kockázatos"}));

    // an order-volume bound drops the partners without job bags this year
    f.c_megrallomany_1 = 0;
    // The lower bound 0 would let a zero through, but partners 2 and 3 have no value at all and
    // drop out. Alfa's 1100 lies inside 0 to 5000.
    f.c_megrallomany_2 = 5000;
    EXPECT_EQ(Statisztika(f).size(), 1);
    // One above Alfa's 1100 is enough to lose the last row, so the bound is compared with the
    // computed sum.
    f.c_megrallomany_1 = 1101;
    f.c_megrallomany_2 = 5000;
    EXPECT_TRUE(Statisztika(f).isEmpty());

    TPartnerStat2FilterRecord k;
    // The average of 9 days meets a range of 9 to 9, which shows inclusive bounds here too.
    k.c_kesednapok_1 = 9;
    k.c_kesednapok_2 = 9;
    EXPECT_EQ(Statisztika(k).size(), 1);

    // a filter that selects no partner gives an empty grid
    TPartnerStat2FilterRecord n;
    // No partner has this trader, so the selection passed to the query is empty. An empty
    // selection must mean no rows; reading it as "no restriction" would list all three partners.
    n.KeredkedoKod = 999;
    EXPECT_TRUE(Statisztika(n).isEmpty());
}

TEST_F(PartnerStat2Db, RunsLeaveNoTemporaryTableOnTheConnection)
{
    // In pg_class, relpersistence 't' marks temporary relations, including those of other sessions
    // in the database. That is why the count is compared with an earlier one and not with zero.
    auto ideiglenes = [] {
        QVariant v;
        TervixQuery::GetSQLValue(QStringLiteral("select count(*) from pg_class where relpersistence = 't'"),
                                 QString(), v);
        return v.toInt();
    };
    const int elotte = ideiglenes();
    TPartnerStat2FilterRecord f;
    f.KeredkedoKod = 3;
    // Two runs on the same connection also show that the second does not trip over anything the
    // first one made.
    Statisztika(f);
    Statisztika(f);
    EXPECT_EQ(ideiglenes(), elotte);
}

TEST_F(PartnerStat2Db, FilterDialogOpensTheStatisticsOrShowsTheFirstFailure)
{
    std::unique_ptr<Tfrm_PartnerStat2Szuro> f(CreateForm<Tfrm_PartnerStat2Szuro>(nullptr));
    EXPECT_EQ(f->Caption(), "Szűrés");
    // The firm group stays hidden in this set-up; the last test of the suite turns TobbCeg on and
    // expects it to appear.
    EXPECT_TRUE(f->grpCeg->isHidden());
    EXPECT_EQ(f->cmbKereskedo->currentText(), "Kereskedő Kata");
    // One entry for each of the two seeded part_mintipus rows.
    EXPECT_EQ(f->cmbMinosites->count(), 2);
    EXPECT_EQ(f->edArbevetel1->Text(), "");

    f->cbArbevetel->setChecked(true);
    // With the upper bound still empty the range is incomplete, so OK must show the message and
    // open no statistics.
    f->edArbevetel1->SetText(QStringLiteral("10"));
    {
        TDialogScript s;
        s.Expect(QStringLiteral("Érvénytelen árbevételi értékek!"), QStringLiteral("OK"), TDialogScript::Exact);
        f->OKClick();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }

    // The range is now 10 to 1000. Together with trader 3 it leaves Alfa alone: Béta's 5000 is too
    // high, and Gamma belongs to trader 4.
    f->edArbevetel2->SetText(QStringLiteral("1000"));
    f->cbKereskedo->setChecked(true);
    // Starting from -1 makes it visible if the callback never ran, since a real record count is
    // never negative.
    int sorok = -1;
    {
        TDialogScript s;
        // The callback runs while OKClick is still waiting for the statistics window, so the
        // window's data has to be read in here. The cast relies on the class name given to
        // ExpectForm.
        s.ExpectForm(QStringLiteral("Tfrm_PartnerStat2"), [&](TForm* w) {
            auto* stat = static_cast<Tfrm_PartnerStat2*>(w);
            EXPECT_EQ(stat->Caption(), "Partner minősítések/adatok lekérdezése");
            sorok = stat->FPartstat2_Vegleges->RecordCount();
            // The same field reads "T" through AsString in the other test; the display text is the
            // translated form shown in the grid.
            EXPECT_EQ(stat->FPartstat2_Vegleges->FieldByName("minositvevan")->DisplayText(), "igen");
            EXPECT_EQ(stat->TableView1->ColumnCount(), 24);
            return mrCancel;
        });
        f->OKClick();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(sorok, 1);
    // An accepted filter is stored in a global record, which outlives both windows.
    EXPECT_EQ(PartnerStat2Filter.KeredkedoKod, 3);
    EXPECT_EQ(PartnerStat2Filter.ps_arbevetel_2, 1000);
    // The global is put back to its defaults so that this trader and range do not reach a later
    // test.
    PartnerStat2Filter = {};
}

TEST_F(PartnerStat2Db, SeveralFirmsShowTheFirmFilterOnTheFirstFirm)
{
    // The firm settings are changed before the form is created, because the group's visibility and
    // the firm list are checked on the newly built form.
    TervixCommonTools::Nyomda.TobbCeg = true;
    TervixCommonTools::Nyomda.CegNevekLista = QStringList{QStringLiteral("Első Kft."), QStringLiteral("Második Kft.")};
    std::unique_ptr<Tfrm_PartnerStat2Szuro> f(CreateForm<Tfrm_PartnerStat2Szuro>(nullptr));
    EXPECT_FALSE(f->grpCeg->isHidden());
    EXPECT_EQ(f->cmbCeg->count(), 2);
    EXPECT_EQ(f->cmbCeg->currentIndex(), 0);
    f->cbCeg->setChecked(true);
    // Choosing the second firm gives index 1, which ends up in PartnerCegKod as it is.
    f->cmbCeg->setCurrentIndex(1);
    TPartnerStat2FilterRecord r;
    QString hiba;
    ASSERT_TRUE(PartnerStat2::SzuroBeolvasas(f->Bemenet(), r, hiba));
    EXPECT_EQ(r.PartnerCegKod, 1);
}

}  // namespace

}  // namespace test_partnerstat2
