// Product-fee declarations of a job bag on the test server: the category
// and validity questions by whole days, and a deleted declaration whose
// links still show.
#include "jobbag/taskatdnyilatkozat.h"

#include "platform/db/fields.h"
#include "platform/gui/dialogs.h"
#include "tests/jobbag/jobbagsuite.h"

namespace test_taskatdnyilatkozat {

namespace {

using jobbagteszt::JobbagSuite;

// Three declarations of partner 7 and job bag 55 in category 3 stand before each test: 1 fits the
// category but runs only through March 2026, 2 fits without a period, 3 is of category 4. Each
// reason for a question can therefore be met alone, and declaration 2 can be linked with no
// question.
class TDNyTeszt : public JobbagSuite {
protected:
    void SetUp() override
    {
        JobbagSuite::SetUp();
        Db().Exec(QStringLiteral(
            "delete from taskatdny; delete from tdnyilatkozatok;"
            "insert into tdnyilatkozatok (kod, partner, nev, termekdijkategoria, idoszakos, datumtol, datumig) values"
            " (1, 7, 'Márciusi', 3, true, '2026-03-01', '2026-03-31'), (2, 7, 'Állandó', 3, false, null, null),"
            " (3, 7, 'Más kategória', 4, false, null, null);"));
        Taska(QStringLiteral("update taska set termekdij=3 where szam=55;"));
    }
};

TEST_F(TDNyTeszt, QuestionsByWholeDays)
{
    struct Case {
        int Nyilatkozat;
        const char* Szallitas;
        const char* Kerdes;   // nullptr: linked without a question
    };
    // The end days count in full: 18:00 on March 31 is still inside, while 23:00 on February 28
    // and 08:00 on April 1 are outside and ask. Declaration 3 has no period, so only its category
    // can raise the question.
    const Case cases[] = {
        {1, "2026-03-31 18:00", nullptr},
        {1, "2026-03-01 00:00", nullptr},
        {1, "2026-04-01 08:00", "Nem jó érvényességi időszak! Folytatja?"},
        {1, "2026-02-28 23:00", "Nem jó érvényességi időszak! Folytatja?"},
        {2, "2030-01-01 00:00", nullptr},
        {3, "2026-03-10 00:00", "Más termékdíj kategória! Folytatja?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Szallitas);
        // The links go before each case, so the count at the end is this case's alone. The
        // delivery time is written before TaskaDS() is called, so the form is handed the job bag
        // with that time.
        Db().Exec(QStringLiteral("delete from taskatdny; update taska set szallitas='%1' where szam=55")
                      .arg(QLatin1String(c.Szallitas)));
        auto taska = TaskaDS();
        TTaskaTDNyilatkozatForm f;
        f.Megnyitas(taska.get(), false);
        // btnFelveszClick() works on the selected row, so a failed search has to end the test
        // here.
        ASSERT_TRUE(f.TDNyilatkozatok->Locate("kod", c.Nyilatkozat));
        TDialogScript script;
        // The answer is "Nem", so a case with a question has to leave no link behind.
        if (c.Kerdes)
            script.Expect(QString::fromUtf8(c.Kerdes), QStringLiteral("Nem"), TDialogScript::Exact);
        f.btnFelveszClick();
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
        EXPECT_EQ(R("select count(*) from taskatdny"), c.Kerdes ? "0\n" : "1\n");
    }
}

TEST_F(TDNyTeszt, DeletedDeclarationKeepsItsLinks)
{
    auto taska = TaskaDS();
    TTaskaTDNyilatkozatForm f;
    f.Megnyitas(taska.get(), false);
    // No script is needed: declaration 2 has the job bag's category and no period, so nothing is
    // asked.
    f.TDNyilatkozatok->Locate("kod", 2);
    f.btnFelveszClick();
    EXPECT_EQ(R("select taska, tdnykod, x_ins_user from taskatdny"), "55|2|42\n");
    // Only the flag changes and the row stays, which is why its name can still be shown beside the
    // link.
    Db().Exec(QStringLiteral("update tdnyilatkozatok set x_aktiv=false where kod=2"));
    {
        // the partner's declarations open for maintenance; the list is read again after them
        TDialogScript nyilatkozatok;
        // The form is closed with mrCancel, so the list has to be read again whatever the result
        // of the maintenance was.
        nyilatkozatok.ExpectForm(QStringLiteral("TTDNyilatkozatokForm"), [](TForm*) { return TModalResult(mrCancel); });
        f.btnPartnerNyilatkozatokClick();
        EXPECT_TRUE(nyilatkozatok.Ok()) << nyilatkozatok.Report().toStdString();
    }
    // Declarations 1 and 3 remain of the three; the inactive 2 is no longer offered.
    EXPECT_EQ(f.TDNyilatkozatok->RecordCount(), 2);
    EXPECT_EQ(f.TaskaTDNy->RecordCount(), 1);
    EXPECT_EQ(f.TaskaTDNy->FieldByName("nev")->AsString(), "Állandó");
    TDialogScript script;
    script.Expect(QStringLiteral("Valóban törli a kijelölt sort?"), QStringLiteral("Igen"));
    f.btnTorlesClick();
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    EXPECT_EQ(R("select count(*) from taskatdny"), "0\n");
}

}  // namespace

}  // namespace test_taskatdnyilatkozat
