// Proof items on the test server: the period filter by whole days under
// any DateStyle, the price that follows the article and the quantity, a
// new item from a job bag, and OK and delete that keep everything on a
// failure.
#include "jobbag/proofokform.h"

#include "platform/core/datetime.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/editors/dropdownedits.h"
#include "platform/gui/dialogs.h"
#include "tests/jobbag/jobbagsuite.h"

namespace test_proofok {

namespace {

using jobbagteszt::JobbagSuite;

// Drives the proof list form directly for filtering, pricing and failures, and through
// ProofFelvitel for a new item, then compares the dataset with the proofok table. Three seeded
// items and two priced articles serve all tests. Kodok lists the codes the form currently shows,
// and the counts read from the table show what was really stored.
class ProofTeszt : public JobbagSuite {
protected:
    void SetUp() override
    {
        JobbagSuite::SetUp();
        // Items 10 and 11 lie twenty minutes apart on the two sides of midnight, to catch a period
        // cut at the wrong place. The sequence is moved to 100, so items added by a test get codes
        // above that and are easy to select.
        Db().Exec(QStringLiteral(
            "delete from proofok; delete from proofcikk;"
            "insert into proofcikk (kod, megnevezes, ar) values (1, 'A4 proof', 1500), (2, 'B2 proof', 4200);"
            "insert into proofok (kod, proof_kod, partner_kod, taskaszam, darab, ar, rogzitve) values"
            " (10, 1, 7, '2026/55', 1, 1500, '2026-05-05 23:50'), (11, 2, 7, null, 2, 4200, '2026-05-06 00:10'),"
            " (12, 1, 7, '2026/55', 3, 1500, '2026-05-04 12:00');"
            "select setval('proofok_kod_seq', 100);"));
        Taska();
    }
    static QStringList Kodok(TfrmProofok& f)
    {
        QStringList r;
        for (f.edbqData->First(); !f.edbqData->Eof(); f.edbqData->Next())
            r << f.edbqData->FieldByName("kod")->AsString();
        return r;
    }
};

TEST_F(ProofTeszt, PeriodByWholeDaysWhateverTheDateStyle)
{
    for (const char* stilus : {"ISO, YMD", "SQL, DMY", "German"}) {
        SCOPED_TRACE(stilus);
        // The setting lasts for the whole session, so it is put back to ISO after the loop.
        Conn()->ExecSQL(QStringLiteral("set datestyle to '%1'").arg(QLatin1String(stilus)));
        TfrmProofok f;
        f.edTol->SetDate(QDate(2026, 5, 5));
        f.edIg->SetDate(QDate(2026, 5, 5));
        // With 5 May at both ends, item 10 from 23:50 stays in, while item 11 from 00:10 the next
        // day and item 12 from the day before stay out.
        f.Szures();
        EXPECT_EQ(Kodok(f), QStringList{"10"});
        // A null date as the end leaves the period open upwards, which lets item 11 in.
        f.edIg->SetDate(QDate());
        f.Szures();
        EXPECT_EQ(Kodok(f), (QStringList{"10", "11"})) << "no end date";
    }
    Conn()->ExecSQL(QStringLiteral("set datestyle to 'ISO, YMD'"));
}

TEST_F(ProofTeszt, PriceFollowsArticleAndQuantity)
{
    TfrmProofok f;
    // Set before Szures so that the list is made for this job bag. Item 11, with no job-bag
    // number, is left out and item 12 is in without any date set.
    f.Taskaszam = QStringLiteral("2026/55");
    f.gbIdoszak->setVisible(false);
    f.Szures();
    EXPECT_EQ(Kodok(f), (QStringList{"10", "12"}));
    f.edbqData->First();
    f.btnModositasClick();
    EXPECT_FALSE(f.btnUjSor->isEnabled());
    EXPECT_TRUE(f.btnOk->isEnabled());
    f.edbqData->FieldByName("ar")->SetAsInteger(999);
    // Changing the quantity puts the article's price back over the 999. The price is per piece: it
    // stays 1500 and is not multiplied by 4.
    f.edbqData->FieldByName("darab")->SetAsInteger(4);
    EXPECT_EQ(f.edbqData->FieldByName("ar")->AsInteger(), 1500) << "the hand-typed price goes";
    f.edbqData->FieldByName("proof_kod")->SetAsInteger(2);
    EXPECT_EQ(f.edbqData->FieldByName("ar")->AsInteger(), 4200);
    f.btnOkClick();
    EXPECT_EQ(R("select proof_kod, darab, ar from proofok where kod=10"), "2|4|4200.00\n");
    // After saving, the cursor is still on the edited item.
    EXPECT_EQ(f.edbqData->FieldByName("kod")->AsInteger(), 10);
    EXPECT_TRUE(f.btnUjSor->isEnabled());
}

// From an existing job bag a new item starts at once; from an unknown
// number the list opens without one.
TEST_F(ProofTeszt, NewItemFromAJobBag)
{
    TDialogScript script;
    script.ExpectForm(QStringLiteral("TfrmProofok"), [](TForm* d) {
        auto* f = static_cast<TfrmProofok*>(d);
        // The window opens with the new item already started, its partner taken from the job bag
        // and its article and price filled in.
        EXPECT_EQ(f->edbqData->State(), dsInsert);
        EXPECT_EQ(f->edbqData->FieldByName("partner_kod")->AsInteger(), 7);
        EXPECT_EQ(f->edbqData->FieldByName("proof_kod")->AsInteger(), 1);
        EXPECT_EQ(f->edbqData->FieldByName("ar")->AsInteger(), 1500);
        EXPECT_EQ(f->edbqData->FieldByName("rogzitette")->AsString(), "Teszt Elek");
        EXPECT_TRUE(f->edbqData->FieldByName("szamlazando")->AsBoolean());
        f->edbqData->FieldByName("darab")->SetAsInteger(2);
        f->btnOkClick();
        return mrOk;
    });
    EXPECT_TRUE(ProofokForm::ProofFelvitel(QStringLiteral("2026/55"), 0, QDateTimeToDateTime(QDateTime(QDate(2026, 5, 1), QTime()))));
    script.ExpectForm(QStringLiteral("TfrmProofok"), [](TForm* d) {
        auto* f = static_cast<TfrmProofok*>(d);
        // No job bag has the number 2026/99, so the list opens with no item started.
        EXPECT_EQ(f->edbqData->State(), dsBrowse);
        EXPECT_EQ(f->edbqData->RecordCount(), 4) << "from 4 May on, the new one included";
        return mrCancel;
    });
    EXPECT_FALSE(ProofokForm::ProofFelvitel(QStringLiteral("2026/99"), 0, QDateTimeToDateTime(QDateTime(QDate(2026, 5, 4), QTime()))));
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    EXPECT_EQ(R("select taskaszam, partner_kod, darab, ar, szamlazando from proofok where kod > 100"), "2026/55|7|2|1500.00|t\n");
}

// A refused OK keeps the item open with what was typed; a refused delete
// keeps the row.
TEST_F(ProofTeszt, FailedOkAndDeleteKeepEverything)
{
    TfrmProofok f;
    f.Taskaszam = QStringLiteral("2026/55");
    f.gbIdoszak->setVisible(false);
    f.Szures();
    f.btnUjSorClick();
    ASSERT_EQ(f.edbqData->State(), dsInsert);
    f.edbqData->FieldByName("darab")->SetAsInteger(2);
    // Set after the quantity, because a change of darab would write the article's price over it.
    // With two decimals, numeric(15,2) has room for 13 digits before the point, and 1e14 needs 15.
    f.edbqData->FieldByName("ar")->SetAsFloat(1e14);   // numeric(15,2) overflows
    TDialogScript script;
    script.Expect(QStringLiteral("numeric field overflow"), QStringLiteral("OK"));
    f.btnOkClick();
    EXPECT_EQ(f.edbqData->State(), dsInsert);
    EXPECT_EQ(f.edbqData->FieldByName("darab")->AsInteger(), 2);
    EXPECT_EQ(R("select count(*) from proofok"), "3\n");
    // Only the price is corrected; the second OK stores the same open item with the quantity typed
    // before.
    f.edbqData->FieldByName("ar")->SetAsInteger(10);
    f.btnOkClick();
    EXPECT_EQ(R("select count(*) from proofok"), "4\n");

    // Makes the server refuse every delete on proofok, to play a failure that the form cannot
    // foresee.
    Db().Exec(QStringLiteral("create function tilt() returns trigger language plpgsql as $$ begin"
                             " raise exception 'proof zárolva'; end $$;"
                             "create trigger tr_tilt before delete on proofok for each row execute function tilt()"));
    f.edbqData->First();
    // Two messages in this order: the question before deleting, then the server's own error text.
    script.Expect(QStringLiteral("az aktuális tételt"), QStringLiteral("Igen"));
    script.Expect(QStringLiteral("proof zárolva"), QStringLiteral("OK"));
    f.btnTorlesClick();
    // The trigger goes first, as PostgreSQL does not drop a function that a trigger still uses.
    Db().Exec(QStringLiteral("drop trigger tr_tilt on proofok; drop function tilt()"));
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    EXPECT_EQ(R("select count(*) from proofok"), "4\n");
    // The table has four rows but the list three: items 10 and 12 and the new one, all of this job
    // bag.
    EXPECT_EQ(f.edbqData->RecordCount(), 3);
}

}  // namespace

}  // namespace test_proofok
