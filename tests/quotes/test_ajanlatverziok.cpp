// Quote versions: the quantity list of a copy, titles, the delete rules,
// new versions under the atomic counter and the states with their
// automatic-log rows.
#include "tests/quotes/ajanlatsuite.h"

#include "communication/messages/tervixajanlatdata.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixquery.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "platform/gui/dialogs.h"
#include "quotes/ajanlatverziok.h"

#include <memory>

namespace test_ajanlatverziok {

namespace {

using ajanlatteszt::AjanlatSuite;
using namespace AjanlatVerziok;

// PldLista reads quantities until an item is empty or 0. In "1000,,2000" the item between the
// commas is empty, so only 1000 is kept. The flag tells an empty list that means one plain copy
// (false) from an empty list that means no copy (true).
TEST(AjanlatVerziokSzoveg, QuantityListOfACopy)
{
    struct Eset {
        const char* nev;
        const char* szoveg;
        // The quantity the copied version already has. A text that names only this quantity asks
        // for one plain copy.
        const char* sajat;
        QList<int> vart;
        // The expected flag: true when the copies follow the list, even if that list is empty.
        bool tobbes;
    };
    const Eset esetek[] = {
        {"comma and blank", "1000, 2000 3000", "1000", {1000, 2000, 3000}, true},
        {"double separator ends the list", "1000,,2000", "500", {1000}, true},
        {"blank then comma ends the list", "1000 , 2000", "500", {1000}, true},
        {"own quantity unchanged: one plain copy", " 1000 ", "1000", {}, false},
        {"no digits: one plain copy", "sok", "1000", {}, false},
        {"another single quantity", "1500", "1000", {1500}, true},
        {"trailing separator", "250;750;", "1000", {250, 750}, true},
        {"a zero first ends the list: no copy at all", "0, 2000", "1000", {}, true},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.nev);
        // Set to the opposite of the expected value, so a call that leaves the flag unwritten
        // fails the case.
        bool tobbes = !e.tobbes;
        EXPECT_EQ(PldLista(QString::fromUtf8(e.szoveg), QString::fromUtf8(e.sajat), &tobbes), e.vart);
        EXPECT_EQ(tobbes, e.tobbes);
    }
}

TEST(AjanlatVerziokSzoveg, CopyTitleAndUnits)
{
    // The same unit code 1 reads "pld" under profile 7 and "db" under 439, so the title depends on
    // the profile as well as on the code.
    const TNyomdaProfil alap(7, {}), p439(439, {});
    EXPECT_EQ(PldCim(1000, 1, alap), "1 000 pld");
    EXPECT_EQ(PldCim(3000, 1, alap), "3 000 pld");
    EXPECT_EQ(PldCim(1000, 1, p439), "1 000 db");
    // Digits are grouped in threes from the right: 1250000 becomes "1 250 000".
    EXPECT_EQ(PldCim(1250000, 0, alap), "1 250 000 m");
    EXPECT_EQ(PldCim(12, 2, alap), "12 kg");
    EXPECT_EQ(PldCim(40, 3, alap), "40 m2");
    // A unit code without a name leaves the number alone, with no blank after it.
    EXPECT_EQ(PldCim(40, 9, alap), "40");
}

class Verziok : public AjanlatSuite {
protected:
    // The open dataset the functions under test work on. They act on its current row, so each test
    // places it with Locate first.
    std::unique_ptr<TTervixQuery> FVerziok;
    void SetUp() override
    {
        AjanlatSuite::SetUp();
        // Only the rows of quote 1234 with taska -1 are loaded. The suite supplies two of them,
        // 9501 and 9601, and the order by kod makes 9501 the first.
        FVerziok.reset(CreateTervixQuery(nullptr, "select * from munka where ajanlat=1234 and taska=-1 order by kod",
                                         true, "kod"));
        FVerziok->SetUpdatingTable("munka");
        FVerziok->Open();
    }
    // Gives the automatic log as "kod:allapot:userkod" items in the order they were written, such
    // as "9501:1:950". Without rows string_agg yields null, which coalesce turns into an empty
    // text. A row with a null in one of the three columns would drop out of the list unseen.
    QString Naplo() const
    {
        return Ertek("select coalesce(string_agg(kod || ':' || allapot || ':' || userkod, ',' order by id), '') "
                     "from autolog where tipus=-2");
    }
};

TEST_F(Verziok, DeleteRefusals)
{
    FVerziok->Locate("kod", 9501);
    // An empty text means that the version may be deleted; otherwise the text is the reason for
    // the refusal.
    EXPECT_EQ(TorlesTiltas(FVerziok.get()), QString());
    Db().Exec("update munka set lezart=true where kod=9501");
    // The row was changed by direct SQL, past the open dataset, which shows the lock only after it
    // is read again.
    FVerziok->Refresh();
    FVerziok->Locate("kod", 9501);
    EXPECT_EQ(TorlesTiltas(FVerziok.get()), "Lezárt verzió, nem törölhető!");
    Db().Exec("delete from munka where kod=9601");
    FVerziok->Refresh();
    // The lock is taken off again, so the reason expected below can only be that 9501 is the last
    // version left.
    Db().Exec("update munka set lezart=false where kod=9501");
    FVerziok->Refresh();
    EXPECT_EQ(TorlesTiltas(FVerziok.get()), "Utolsó verzió, nem törölhető!");
}

TEST_F(Verziok, HandOverApproveAndAllWithTheirLogRows)
{
    bool atadva = false, jovahagyva = false;
    FVerziok->Locate("kod", 9501);
    // Going from 0 to 1 asks nothing, so no dialog is scripted. Only taking the version back needs
    // the question.
    EXPECT_TRUE(Atadas(FVerziok.get(), atadva));
    EXPECT_TRUE(atadva);
    EXPECT_EQ(Ertek("select allapot from munka where kod=9501"), "1");
    {
        // 1: taken back after the question
        TDialogScript s;
        s.Expect("Visszavonja a verziót?", "Nem", TDialogScript::Exact);
        // "Nem" returns false and leaves the state at 1, which is why the next call asks the same
        // question again.
        EXPECT_FALSE(Atadas(FVerziok.get(), atadva));
        s.Expect("Visszavonja a verziót?", "Igen", TDialogScript::Exact);
        EXPECT_TRUE(Atadas(FVerziok.get(), atadva));
    }
    EXPECT_EQ(Ertek("select allapot from munka where kod=9501"), "0");
    // Approval goes straight from 0 to 2; a hand-over need not come first.
    EXPECT_TRUE(Jovahagyas(FVerziok.get(), jovahagyva));
    EXPECT_TRUE(jovahagyva);
    // an approved version does not change on a hand-over
    atadva = false;
    EXPECT_FALSE(Atadas(FVerziok.get(), atadva));
    EXPECT_FALSE(atadva);
    // One row for each state really written, 1, 0 and 2. The declined question and the refused
    // hand-over leave none.
    EXPECT_EQ(Naplo(), "9501:1:950,9501:0:950,9501:2:950");

    // "Mindet": 0 to 1 for every version, then 1 to 2
    Db().Exec("update munka set allapot=0 where kod=9501; delete from autolog;");
    // 9602 is already handed over and 9603 is locked, so each of the two must be passed over by
    // the hand-over of all versions.
    Db().Exec("insert into munka (kod, ajanlat, taska, verzio, allapot, lezart) values (9602, 1234, -1, 6, 1, false),"
              " (9603, 1234, -1, 7, 0, true)");
    FVerziok->Refresh();
    FVerziok->Locate("kod", 9601);
    {
        TDialogScript s;
        s.Expect("Valóban átadja az összes verziót?", "Igen", TDialogScript::Exact);
        // Two versions move from 0 to 1, 9501 and 9601. 9602 already stands at 1 and 9603 is
        // locked.
        EXPECT_EQ(MindetAtad(FVerziok.get(), atadva), 2);
        s.Expect("Valóban jóváhagyja az összes verziót?", "Igen", TDialogScript::Exact);
        // Three versions move from 1 to 2, since 9602 now counts too; the locked 9603 stays at 0.
        EXPECT_EQ(MindetJovahagy(FVerziok.get(), jovahagyva), 3);
        s.Expect("Valóban jóváhagyja az összes verziót?", "Nem", TDialogScript::Exact);
        EXPECT_EQ(MindetJovahagy(FVerziok.get(), jovahagyva), 0);
    }
    // The call for all versions must leave the dataset on the row where it stood before.
    EXPECT_EQ(FVerziok->FieldByName("kod")->AsInteger(), 9601);
    EXPECT_EQ(Ertek("select string_agg(kod || '=' || allapot, ',' order by kod) from munka where ajanlat=1234"),
              "9501=2,9601=2,9602=2,9603=0");
    // 9602 has a row only for its approval, because it was inserted with state 1.
    EXPECT_EQ(Naplo(), "9501:1:950,9601:1:950,9501:2:950,9601:2:950,9602:2:950");
}

TEST_F(Verziok, AStateWriteIsItsOwnTransactionOrPartOfTheCallers)
{
    FVerziok->Locate("kod", 9501);
    {
        // Never committed, so leaving the block rolls back what was written in it.
        TPgTransaction kulso(GlobalPgConnection);
        EXPECT_THROW(AllapotIras(FVerziok.get(), 1), std::exception) << "the one-shot refuses an open transaction";
        // The overload that takes a transaction writes inside it and leaves the commit to the
        // caller.
        AllapotIras(kulso, FVerziok.get(), 1);
        // Read on the connection that holds the transaction, as PostgreSQL shows uncommitted rows
        // to no other. "1:1" is state 1 with one log row.
        EXPECT_EQ(GlobalPgConnection->QueryValue(QStringLiteral("select allapot || ':' || (select count(*) from autolog"
                                                                " where tipus=-2) from munka where kod=9501"))
                      .toString(),
                  QStringLiteral("1:1"));
    }
    EXPECT_EQ(Ertek("select allapot from munka where kod=9501"), "0") << "the caller's rollback undoes the write";
    // The log row goes with the state: both are undone by the same rollback.
    EXPECT_EQ(Naplo(), "");
}

TEST_F(Verziok, ClosedVersionRefusesStatesAndLockApproves)
{
    bool atadva = false, jovahagyva = false;
    FVerziok->Locate("kod", 9601);
    // Switches the lock over. Closing also lifts the state to 2 and logs it, though the version
    // was never handed over.
    LezarasValtas(FVerziok.get());
    EXPECT_EQ(Ertek("select lezart || ':' || allapot from munka where kod=9601"), "true:2");
    EXPECT_EQ(Naplo(), "9601:2:950");
    TDialogScript s;
    s.Expect("Lezárt verzió", "OK", TDialogScript::Exact);
    // A closed version is refused with a message, before the state or the log is touched.
    EXPECT_FALSE(Atadas(FVerziok.get(), atadva));
    s.Expect("Lezárt verzió", "OK", TDialogScript::Exact);
    EXPECT_FALSE(Jovahagyas(FVerziok.get(), jovahagyva));
    // reopening keeps the approval and writes no second log row
    LezarasValtas(FVerziok.get());
    EXPECT_EQ(Ertek("select lezart || ':' || allapot from munka where kod=9601"), "false:2");
    EXPECT_EQ(Naplo(), "9601:2:950");
}

// verzio of the quote is 3 while its last version is 5: the new version is
// 6, the next one 7, and a version another session added in between is
// never met again.
TEST_F(Verziok, NewVersionsTakeTheNextFreeNumber)
{
    // The number is 6 because the highest existing version, 5, outweighs the quote's counter of 3.
    const int elso = UjVerzio(1234, 7, 0);
    EXPECT_EQ(Ertek("select verzio from munka where kod=" + QString::number(elso)), "6");
    // A second connection plays the other session. It reserves 7 first and inserts its row
    // afterwards.
    auto masik = Db().Connect();
    EXPECT_EQ(TervixAjanlatData::KovetkezoVerzioFoglalas(1234, masik.get()), 7);
    masik->ExecSQL("insert into munka (ajanlat, taska, verzio) values (1234, -1, 7)");
    // The reservation has already moved the counter on, so this call gets 8 and does not meet the
    // 7 of the other session.
    const int harmadik = UjVerzio(1234, 7, 0);
    EXPECT_EQ(Ertek("select verzio from munka where kod=" + QString::number(harmadik)), "8");
    // The counter holds the next free number, one above the last one given out.
    EXPECT_EQ(Ertek("select verzio from ajanlat where szam=1234"), "9");
    EXPECT_EQ(Ertek("select (count(distinct verzio) = count(*))::text from munka where ajanlat=1234"), "true");
    // the job defaults of the partner: its own margins, not costed
    EXPECT_EQ(Ertek("select fedezet || ':' || afedezet || ':' || fedalv || ':' || ok from munka where kod="
                    + QString::number(elso)),
              "20:10:5:false");
}

}  // namespace

}  // namespace test_ajanlatverziok
