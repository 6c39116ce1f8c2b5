// Notes of a job bag on the test server: a new note saved and announced,
// the message to the manager and the author, and no writing without a
// logged-on user.
#include "jobbag/taskacomment.h"
#include "jobbag/taskanaplo.h"

#include "platform/db/fields.h"
#include "platform/editors/editors.h"
#include "platform/gui/dialogs.h"
#include "tests/jobbag/jobbagsuite.h"
#include "ui/cxdbsablonmemo.h"
#include "ui/frmgetvalue.h"

namespace test_taskacomment {

namespace {

using jobbagteszt::JobbagSuite;

class FeljegyzesTeszt : public JobbagSuite {
protected:
    void SetUp() override
    {
        JobbagSuite::SetUp();
        Db().Exec(QStringLiteral("delete from taskafeljegyzes; delete from felhasznalo where kod in (12, 42);"
                                 "insert into felhasznalo (kod, nev) values (12, 'Gyekes Gábor'), (42, 'Teszt Elek')"));
        Taska();
    }
};

TEST_F(FeljegyzesTeszt, NewNoteIsSavedAndAnnounced)
{
    TTaskacommentForm f;
    f.tsz = 55;
    f.Megnyitas();
    int jelzes = 0;
    f.OnUjTaskaFeljegyzes = [&] { ++jelzes; };
    TDialogScript script;
    script.ExpectForm(QStringLiteral("Tfrm_GetValue"), [](TForm* d) {
        auto* g = qobject_cast<Tfrm_GetValue*>(d);
        g->DBMemo->SetEditingText(QStringLiteral("Papír késik"));
        g->b_OK->click();
        return g->ModalResult();
    });
    f.btnUjFeljegyzesClick();
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    EXPECT_EQ(R("select taska, userkod, memo from taskafeljegyzes"), "55|42|Papír késik\n");
    EXPECT_EQ(jelzes, 1);
    EXPECT_EQ(Taskacomment::TaskaFeljegyzesDb(55), 1);
    ASSERT_EQ(Uzenetek.size(), 1);
    EXPECT_EQ(Uzenetek[0].Esemeny, 201);
    EXPECT_TRUE(Uzenetek[0].Uzenetszoveg.endsWith(QStringLiteral("Új táska feljegyzés: T:2026/55 Nyomda Kft - Naptár\r\rPapír késik")))
        << Uzenetek[0].Uzenetszoveg.toStdString();
    script.ExpectForm(QStringLiteral("Tfrm_GetValue"), QStringLiteral("Mégsem"));
    f.btnUjFeljegyzesClick();
    EXPECT_EQ(R("select count(*) from taskafeljegyzes"), "1\n") << "cancel discards the row";
}

TEST_F(FeljegyzesTeszt, MessageGoesToManagerAndAuthor)
{
    Db().Exec(QStringLiteral("insert into taskafeljegyzes (taska, userkod, ido, memo) values"
                             " (55, 12, '2026-12-02 08:05', ' Saját '), (55, 42, '2026-12-03 09:10', 'Másé')"));
    TTaskacommentForm f;
    f.tsz = 55;
    f.Megnyitas();
    f.SQL->First();
    f.btnUzenetClick();
    f.SQL->Next();
    f.btnUzenetClick();
    ASSERT_EQ(BelsoUzenetek.size(), 2);
    EXPECT_EQ(BelsoUzenetek[0].CimzettUser, 12);
    EXPECT_TRUE(BelsoUzenetek[0].Cimzettek.isEmpty());
    EXPECT_EQ(BelsoUzenetek[0].Szoveg, QStringLiteral("Táska feljegyzés \rGyekes Gábor 26.12.02 08:05-kor: \rSaját"));
    EXPECT_EQ(BelsoUzenetek[0].UzenetTipus, "TSK");
    EXPECT_EQ(BelsoUzenetek[0].Taskaszam, "2026/55");
    EXPECT_EQ(BelsoUzenetek[1].Cimzettek, QList<int>{42});
}

TEST_F(FeljegyzesTeszt, NoUserNoWriting)
{
    tvxtest::TUserScope senki(0);
    TTaskacommentForm f;
    f.tsz = 55;
    f.Megnyitas();
    EXPECT_TRUE(f.btnUjFeljegyzes->isHidden());
    EXPECT_TRUE(f.btnUzenet->isHidden());
    EXPECT_EQ(Taskacomment::TaskaFeljegyzesDb(55), 0);
}

TEST_F(FeljegyzesTeszt, LogOfOneKindInTimeOrder)
{
    Db().Exec(QStringLiteral("insert into naplo (taska, tipus, x_ins_date, megjegyzes) values"
                             " (55, 'TSK', '2026-12-02', 'második'), (55, 'TSK', '2026-12-01', 'első'),"
                             " (55, 'SAB', '2026-12-01', 'más'), (56, 'TSK', '2026-12-01', 'más táska')"));
    TtaskanaploForm f;
    f.Megnyitas(55, QStringLiteral("TSK"));
    QStringList r;
    for (f.Naplo->First(); !f.Naplo->Eof(); f.Naplo->Next())
        r << f.Naplo->FieldByName("megjegyzes")->AsString();
    EXPECT_EQ(r, (QStringList{"első", "második"}));
}

}  // namespace

}  // namespace test_taskacomment
