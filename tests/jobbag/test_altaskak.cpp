// Related job bags on the test server: reprints both ways, common
// predecessors and projects, the job bags closed into one, and none.
#include "jobbag/altaskak.h"

#include "platform/db/fields.h"
#include "platform/gui/dialogs.h"
#include "tests/jobbag/jobbagsuite.h"

namespace test_altaskak {

namespace {

using jobbagteszt::JobbagSuite;

class AltaskaTeszt : public JobbagSuite {
protected:
    void SetUp() override
    {
        // The base set-up has to come first, because it empties taska and partner; the update
        // below then finds row 55, which Taska() inserts ahead of the extra statements.
        JobbagSuite::SetUp();
        // 2026/55 reprints 2026/10 and is reprinted by 2026/60 and 2026/61;
        // 2026/56 also reprints 2026/10; 2026/57 shares the project of 55 and
        // is closed into it.
        Taska(QStringLiteral(
            "update taska set utannyomas='2026/10', projectkod=5 where szam=55;"
            "insert into taska (szam, taskaszam, partner, cim, utannyomas, projectkod, lezartaska, utan) values"
            " (10, '2026/10', 7, 'Első', null, 0, null, 0), (56, '2026/56', 7, 'Másik', '2026/10', 0, null, 1),"
            " (57, '2026/57', 7, 'Projekt', null, 5, 55, 0), (60, '2026/60', 7, 'Után 1', '2026/55', 0, null, 1),"
            " (61, '2026/61', 7, 'Után 2', '2026/55', 0, null, 2), (70, '2026/70', 7, 'Magány', null, 0, null, 0)"));
    }
    // Gives "kind:number" for each row in the dataset's own order, so the comparisons check the
    // sorting of the relatives as well as their presence.
    static QStringList Sorok(TaltaskakForm& f)
    {
        QStringList r;
        for (f.Taskak->First(); !f.Taskak->Eof(); f.Taskak->Next())
            r << f.Taskak->FieldByName("tipusnev")->AsString() + ":" + f.Taskak->FieldByName("taskaszam")->AsString();
        return r;
    }
};

TEST_F(AltaskaTeszt, AllKindsOfRelatives)
{
    TaltaskakForm f;
    f.Megnyitas(QStringLiteral("2026/55"), false);
    EXPECT_EQ(Sorok(f), (QStringList{"Köv. táska:2026/60", "Köv. táska:2026/61", "Előzmény táska:2026/10",
                                     "Közös előzmény:2026/56", "Közös projekt:2026/57"}));
    // Bag 56 has project code 0, as do 10, 60, 61 and 70, yet none of them is listed as sharing a
    // project: 0 stands for no project.
    f.Megnyitas(QStringLiteral("2026/56"), false);
    EXPECT_EQ(Sorok(f), (QStringList{"Előzmény táska:2026/10", "Közös előzmény:2026/55"})) << "not itself";
    // With true, only the bags whose lezartaska is 55 are listed, here 57, and their kind is left
    // blank.
    f.Megnyitas(QStringLiteral("2026/55"), true);
    EXPECT_EQ(Sorok(f), QStringList{":2026/57"});
}

TEST_F(AltaskaTeszt, PickOrNone)
{
    TDialogScript script;
    script.ExpectForm(QStringLiteral("TaltaskakForm"), [](TForm* d) {
        // The row that is current when the form closes with OK is the one picked, so moving the
        // cursor is enough to choose 2026/61.
        static_cast<TaltaskakForm*>(d)->Taskak->Locate("taskaszam", "2026/61");
        return mrOk;
    });
    // The variable is both input and output: it names the bag whose relatives are sought and is
    // overwritten by the pick.
    QString t = QStringLiteral("2026/55");
    EXPECT_TRUE(altaskak::KapcsolodoTaskak(t, false));
    EXPECT_EQ(t, "2026/61");
    script.Expect(QStringLiteral("Nincs altáskája a munkának."), QStringLiteral("OK"));
    t = QStringLiteral("2026/70");
    // Bag 70 has no relatives, so the message appears in place of the form, the result is false
    // and the number stays as it was.
    EXPECT_FALSE(altaskak::KapcsolodoTaskak(t, false));
    EXPECT_EQ(t, "2026/70");
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
}

}  // namespace

}  // namespace test_altaskak
