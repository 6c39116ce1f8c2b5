// The bulk update of a job bag's instructions on the test server: the date
// keeping each row's time of day, the customer rows only, the selected rows,
// closed rows untouched, the refusal without a row choice and a failure at
// every statement; the "Másolás" line and the direction test.

#include "dispatch/instructions/diszpofrissites.h"
#include "dispatch/instructions/diszpofrissitesform.h"

#include "tests/stock/keszletinvariansok.h"

#include "framework/tervixquery.h"
#include "platform/core/exceptions.h"
#include "platform/db/dataset.h"
#include "platform/gui/dialogs.h"
#include "platform/db/pgconnection.h"
#include "tests/support/businesssuite.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <memory>

#include "platform/core/utf8.h"

namespace test_diszpofrissites {

namespace {

using namespace DiszpoFrissites;

// Starts each test from the same job bag 500 with five instructions that differ in type, date and
// ok. The tests change them through Frissites, directly or through the dialog, and read the rows
// back as one text from Sorok(), so that a row changed by mistake shows up too.
class Frissites_ : public tvxtest::BusinessSuite {
protected:
    tvxtest::TInstallationScope FNyomda{100};
    tvxtest::TUserScope FUser{42, L("Teszt Elek")};

    void SetUp() override
    {
        // The rows have raklapfo 9 while the job bag has 4, which shows when the job bag's value
        // was taken over. Row 4 has no date, and row 5 has ok = true, the mark of a closed row.
        Db().Exec(L("delete from szallit; delete from szamla; delete from taska; delete from partner;"
                    "insert into partner (code, company) values (7, 'Vevő Kft');"
                    "insert into taska (szam, taskaszam, cim, partner, raklapfo, szamlazni, ear, afa) values"
                    " (500, '2026/500', 'Naptár', 7, 4, 1000, 12.5, 27);"
                    "insert into szallit (kod, taskaszam, tipus, datum, ok, koteg, raklapfo, ceg, isz, varos, utca)"
                    " values (1, 500, 1, '2021-03-04 14:30', false, 100, 9, 'Vevő Kft', '1111', 'Budapest', 'Fő u. 1'),"
                    " (2, 500, 2, '2021-03-05 08:15', false, 100, 9, 'B', '2', 'C', 'D'),"
                    " (3, 500, 3, '2021-03-04 10:00', false, 100, 9, 'Alv', '3', 'E', 'F'),"
                    " (4, 500, 6, null, false, 100, 9, 'Belső', '4', 'G', 'H'),"
                    " (5, 500, 1, '2021-03-04 09:00', true, 100, 9, 'Kész', '5', 'I', 'J')"));
    }
    static std::string Sorok()
    {
        // The date needs its coalesce: joining a null with || gives null and string_agg leaves
        // nulls out, so row 4 would vanish from the text instead of showing '-'.
        return Conn()
            ->QueryValue(L("select string_agg(kod || '=' || coalesce(to_char(datum, 'YYYY.MM.DD HH24:MI'), '-') || '/' ||"
                           " koteg || '/' || raklapfo || '/' || alap, ',' order by kod) from szallit"))
            .toString()
            .toStdString();
    }
};

TEST_F(Frissites_, RowsChosenAndClosedRowsUntouched)
{
    TBeallitas b;
    b.Datum = QDate(2021, 3, 10);
    b.Koteg = 250.4;
    b.RaklapcimkeTorles = true;
    try {
        Frissites(500, b, {});
        ADD_FAILURE() << "no row choice";
    } catch (const Exception& x) {
        EXPECT_EQ(x.Message(), L("Nincs megadva, hogy melyik sorokat aktualizáljuk!"));
    }
    const std::string elotte = Sorok();
    EXPECT_EQ(Sorok(), elotte);

    // Types 1 and 2 count as customer rows, so Megrendeloi changes rows 1 and 2. Of the selected 3
    // and 5 only row 3 changes, as 5 is closed. Mind reaches rows 1 to 4, and row 4, having no
    // time of day to keep, gets 00:00. The Koteg of 250.4 reads back as 250.
    struct {
        TSorok Mit;
        QList<int> Kijelolt;
        int Db;
        const char* Utana;
    } esetek[] = {
        {TSorok::Megrendeloi, {}, 2,
         "1=2021.03.10 14:30/250/4/0,2=2021.03.10 08:15/250/4/0,3=2021.03.04 10:00/100/9/0,4=-/100/9/0,"
         "5=2021.03.04 09:00/100/9/0"},
        {TSorok::Kijeloltek, {3, 5}, 1,
         "1=2021.03.04 14:30/100/9/0,2=2021.03.05 08:15/100/9/0,3=2021.03.10 10:00/250/4/0,4=-/100/9/0,"
         "5=2021.03.04 09:00/100/9/0"},
        {TSorok::Mind, {}, 4,
         "1=2021.03.10 14:30/250/4/0,2=2021.03.10 08:15/250/4/0,3=2021.03.10 10:00/250/4/0,4=2021.03.10 00:00/250/4/0,"
         "5=2021.03.04 09:00/100/9/0"}};
    for (const auto& e : esetek) {
        // Refills the table, or the values written by one case would be the starting point of the
        // next.
        SetUp();
        b.Sorok = e.Mit;
        EXPECT_EQ(Frissites(500, b, e.Kijelolt), e.Db);
        EXPECT_EQ(Sorok(), e.Utana);
    }
    // A chosen time replaces the row's.
    SetUp();
    // A fresh set of values without Koteg, so koteg and raklapfo stay 100 and 9.
    TBeallitas i;
    i.Datum = QDate(2021, 3, 10);
    i.Ido = QTime(7, 0);
    i.Alap = 4;
    i.Sorok = TSorok::Kijeloltek;
    EXPECT_EQ(Frissites(500, i, {1}), 1);
    EXPECT_EQ(Sorok().substr(0, Sorok().find(',')), "1=2021.03.10 07:00/100/9/4");
}

TEST_F(Frissites_, FailureAtEveryStatementLeavesTheRows)
{
    TBeallitas b;
    b.Datum = QDate(2021, 3, 10);
    b.Isz = L("9999");
    b.Varos = L("Pécs");
    b.Utca = L("Út 2");
    b.Sorok = TSorok::Mind;
    const int n = keszletinvariansok::HibaMindenUtasitasnal(Conn(), [&] { return Frissites(500, b, {}) == 4; });
    EXPECT_GE(n, 2);
    // Row 5 is closed and keeps its isz of '5', so four of the five rows match.
    EXPECT_EQ(Conn()->QueryValue(L("select count(*) from szallit where isz = '9999'")).toInt(), 4);
}

// The dialog starts from the job bag's date and the current row, refuses OK
// without a row choice and updates the chosen rows.
TEST_F(Frissites_, DialogRefusesWithoutARowChoice)
{
    Conn()->ExecSQL(L("update taska set szallitas = '2021-03-10' where szam = 500"));
    std::unique_ptr<TTervixQuery> t(CreateTervixQuery(nullptr, L("select * from taska where szam = 500")));
    t->Open();
    std::unique_ptr<TTervixQuery> d(CreateTervixQuery(nullptr, L("select * from szallit where kod = 1")));
    d->Open();
    TDiszpofrissitesForm f;
    f.Betoltes(t.get(), d.get(), true, false);
    EXPECT_TRUE(f.cbDatum->isChecked());
    // The date comes from the job bag's szallitas, not from row 1, which holds 2021-03-04.
    EXPECT_EQ(f.deDatum->date(), QDate(2021, 3, 10));
    EXPECT_EQ(f.edCeg->text(), L("Vevő Kft"));
    EXPECT_TRUE(f.rbKijeloltek->isHidden()) << "no selection offered";
    {
        TDialogScript s;
        s.Expect(L("Nincs megadva, hogy melyik sorokat aktualizáljuk!"), L("OK"));
        f.btnOKClick();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // The refusal does not end the form with mrOk, so the same form can take a choice and a second
    // OK below.
    EXPECT_NE(f.ModalResult(), mrOk);
    f.rbMegrendeloi->setChecked(true);
    f.btnOKClick();
    EXPECT_EQ(f.ModalResult(), mrOk);
    EXPECT_EQ(f.Frissitve, 2);
    // The first 53 characters are rows 1 and 2 at 26 each plus the comma between them.
    EXPECT_EQ(Sorok().substr(0, 53), "1=2021.03.10 14:30/100/9/0,2=2021.03.10 08:15/100/9/0");
}

TEST_F(Frissites_, CopyLineAndDirection)
{
    // 1000 × 12.5 is 12 500 net and exactly 15 875 with 27 % tax. The 0.01 of the next call leaves
    // a small fraction above that, which rounding to the nearest would drop.
    EXPECT_EQ(BruttoErtek(1000, 12.5, 0, 27), 15875);
    EXPECT_EQ(BruttoErtek(1000, 12.5, 0.01, 27), 15876) << "rounded up";
    // The last column is the gross value from the job bag's own szamlazni 1000, ear 12.5 and afa
    // 27; two empty columns stand before it.
    EXPECT_EQ(MasolasSor(1), L("Vevő Kft\t1111 Budapest, Fő u. 1\t\t\t15875"));
    EXPECT_TRUE(KimenoIrany(L("KI")));
    EXPECT_FALSE(KimenoIrany(L("BE")));
}

}  // namespace

}  // namespace test_diszpofrissites
