// Planned finished-goods orders from a job-bag article line on the test
// server: three planned deliveries as three orders of one line each, the
// certification text, the dialog's refusals and its repeated-date
// question, and a failure at every statement of a batch leaving no order.

#include "finishedgoods/keszarurendelesisor.h"

#include "finishedgoods/keszarudatamodule.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixopciotabla.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "platform/gui/dialogs.h"
#include "tests/stock/keszletinvariansok.h"
#include "tests/support/businesssuite.h"
#include "tests/support/qtprinters.h"

#include <QDate>

#include <random>

#include <gtest/gtest.h>
#include "platform/core/utf8.h"

namespace test_keszarurendelesisor {

namespace {

// The fixture seeds one job bag, 600, with one article line, 80, and each test passes that key to
// the batch that turns planned rows into orders. The rows are typed through the dialog's own
// dataset, so the checks on Post run as they do for a user.
class TervezettRendeles : public tvxtest::BusinessSuite {
protected:
    // As members, both scopes are entered before SetUp and left after the test body. User 42 is
    // the value the reference insert in the random test writes into x_ins_user, so the two numbers
    // must stay equal.
    tvxtest::TInstallationScope FNyomda{100};
    tvxtest::TUserScope FUser{42, L("Teszt Elek")};

    void SetUp() override
    {
        // The line's name, Falinaptár A3, differs from the article's, Falinaptár, so the expected
        // order lines show which of the two is copied. The certification is seeded in lower case
        // with blanks at both ends, and it must still lead to the PEFC text.
        Db().Exec(L("delete from karurendeltet; delete from karurendelfej; delete from taskacikkek; delete from taska;"
                    " delete from partner; delete from karucikk;"
                    "insert into partner (code, company, zip, city, street, nyomdaszallit, ugyintezo) values"
                    " (7, 'Vevő Kft', '1111', 'Budapest', 'Fő utca 1', true, 5);"
                    "insert into taska (szam, taskaszam, cim, partner, rendszam) values (600, '2026/600', 'Naptár', 7,"
                    " 'PO-9');"
                    "insert into karucikk (kod, cikkszam, nev, fsc_minosites) values (50, 'KD-50', 'Falinaptár',"
                    " ' mix pefc 70% ');"
                    "insert into taskacikkek (kod, taska, cikkszam, nev, db, keszarucikkkod) values"
                    " (80, 600, 'KD-50', 'Falinaptár A3', 900, 50)"));
        // Both texts are filled and differ, so picking the wrong one shows up in the remark of the
        // order line.
        TervixCommonTools::Nyomda.PEFCSzoveg = L("PEFC tanúsított");
        TervixCommonTools::Nyomda.FSCSzoveg = L("FSC tanúsított");
    }
    static QString E(const QString& Sql) { return Db().QueryValue(Sql); }
    // Adds one planned delivery. The date must be in place before Post, because Post refuses a row
    // without one by throwing.
    static void Sor(TfrmKeszarurRendelesiSor& f, const QDate& Datum, double Mennyiseg)
    {
        f.btnUjClick();
        f.csData->FieldByName(L("datum"))->SetValue(Datum);
        f.csData->FieldByName(L("mennyiseg"))->SetAsFloat(Mennyiseg);
        f.csData->Post();
    }
};

TEST_F(TervezettRendeles, EveryPlannedDeliveryIsAnOrderOfOneLine)
{
    TfrmKeszarurRendelesiSor f;
    // Two typed rows and one copy of the second give 3 × 300 = 900, the quantity of the article
    // line. The copy repeats the February date. Nothing asks about that here, because the question
    // belongs to btnOkClick and this test calls the batch directly.
    Sor(f, QDate(2027, 1, 10), 300);
    Sor(f, QDate(2027, 2, 10), 300);
    f.btnMasolClick();
    EXPECT_EQ(f.csData->RecordCount(), 3);
    EXPECT_EQ(KeszarurRendelesiSorForm::RendelesekLetrehozasa(80, 1, f.csData), 3);
    // Each joined row is one head with its line, in key order. concat_ws leaves out nulls, so a
    // column that became null would shorten the text and fail the comparison instead of passing as
    // an empty field.
    EXPECT_EQ(Db().QueryRows(L("select concat_ws('|', h.taska, h.taskaszam, h.cegkod, h.partner, h.kulsomegrszam,"
                               " h.statusz, h.nyomda_szallit, h.szallitas_datuma::date, h.megjegyzes, h.ugyintezo,"
                               " h.ceg || ' ' || h.isz || ' ' || h.varos || ' ' || h.utca, t.cikk, t.cikknev, t.cikkszam,"
                               " t.mennyiseg, t.statusz, t.megjegyzes) from karurendelfej h join karurendeltet t on"
                               " t.rendelfej = h.kod order by h.kod")),
              (QStringList{L("600|2026/600|1|7|PO-9|5|1|2027-01-10|Táskaszám:2026/600|5|Vevő Kft 1111 Budapest Fő utca 1|"
                             "50|Falinaptár A3|KD-50|300|5|PEFC tanúsított"),
                           L("600|2026/600|1|7|PO-9|5|1|2027-02-10|Táskaszám:2026/600|5|Vevő Kft 1111 Budapest Fő utca 1|"
                             "50|Falinaptár A3|KD-50|300|5|PEFC tanúsított"),
                           L("600|2026/600|1|7|PO-9|5|1|2027-02-10|Táskaszám:2026/600|5|Vevő Kft 1111 Budapest Fő utca 1|"
                             "50|Falinaptár A3|KD-50|300|5|PEFC tanúsított")}));
    // The condition drops null and empty numbers, so 3 means that each of the three orders has a
    // number and that no two share one.
    EXPECT_EQ(E("select count(distinct megrendelesszam) from karurendelfej where megrendelesszam > ''"), L("3"));
}

TEST_F(TervezettRendeles, TheDialogRefusesIncompleteRowsAndAsksAboutRepeatedDates)
{
    TfrmKeszarurRendelesiSor f;
    // The ordered quantity is set by hand because the form is created directly here.
    // RefreshButtons then works out the button state from it and from the still empty row set.
    f.FRendelt = 900;
    f.RefreshButtons();
    EXPECT_FALSE(f.btnOk->isEnabled()) << "nothing planned yet";
    f.btnUjClick();
    f.csData->FieldByName(L("mennyiseg"))->SetAsFloat(100);
    {
        // The script is scoped to this block, so its check covers just the refusal of the row
        // without a date. It must exist before Post, which raises the message.
        TDialogScript s;
        s.Expect(L("Tervezett szállítás kitöltendő!"), L("OK"));
        EXPECT_THROW(f.csData->Post(), Exception);
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        EXPECT_NE(f.csData->State(), dsBrowse) << "the row stays in edit";
    }
    // This completes the refused row rather than adding a new one. It works because the failed
    // Post left the dataset in its editing state with the quantity of 100 still in it.
    f.csData->FieldByName(L("datum"))->SetValue(QDate(2027, 1, 10));
    f.csData->Post();
    // The second row repeats the first one's date and brings the plan to 100 + 850 = 950. Against
    // 900 ordered, the remainder is -50, and OK stays enabled.
    Sor(f, QDate(2027, 1, 10), 850);
    EXPECT_TRUE(f.btnOk->isEnabled());
    EXPECT_EQ(f.lblMarado->text(), L("-50")) << "more than ordered and in stock is still allowed";
    {
        TDialogScript s;
        // Exact compares the whole text, which pins the date format and the line breaks as well as
        // the question. Answering Nem must leave the form without mrOk, so that the caller creates
        // nothing.
        s.Expect(L("Dátum többszörözés!\n2027.01.10.\nEnnek ellenére folytatja?"), L("Nem"), TDialogScript::Exact);
        f.btnOkClick();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        EXPECT_NE(f.ModalResult(), mrOk);
    }
    TDialogScript s;
    s.Expect(L("Dátum többszörözés!"), L("Igen"));
    f.btnOkClick();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(f.ModalResult(), mrOk);
}

// What the planned orders leave: heads (keys as ranks) with their numbers
// and lines.
QString RendelesAllapot(TPgConnection* c)
{
    // Heads are identified by rank, not by key, because PostgreSQL sequences do not go back on a
    // rollback and the second run therefore gets higher keys. For the same reason a number made of
    // the year and the padded key, such as 27/00000057 for key 57, is replaced by a fixed word.
    // Other numbers are compared as stored. Heads that were there beforehand are listed too, so a
    // change to one of them would also show.
    return c
        ->QueryValue(L("with r as (select kod, rank() over (order by kod) rk from karurendelfej) select"
                       " string_agg(concat_ws('|', r.rk, h.taska, h.taskaszam, h.cegkod, h.partner, h.kulsomegrszam,"
                       " h.statusz, h.nyomda_szallit, h.kelt, h.szallitas_datuma, h.x_ins_user, h.ceg, h.isz, h.varos,"
                       " h.utca, h.megjegyzes, h.ugyintezo, h.tarolas_kezdete, h.eredeti_szallitas_datuma,"
                       " h.szallitas_szamlazando, case when h.megrendelesszam = to_char(current_date, 'YY') || '/' ||"
                       " lpad(h.kod::text, 8, '0') then 'év/kulcs' else h.megrendelesszam end, (select string_agg(concat_ws(':', t.cikk,"
                       " t.cikknev, t.cikkszam, t.mennyiseg, t.statusz, t.megjegyzes), ',' order by t.kod) from"
                       " karurendeltet t where t.rendelfej = h.kod)), ' ; ' order by r.rk) from karurendelfej h join r"
                       " on r.kod = h.kod"))
        .toString();
}

// Over random plans (one to seven deliveries, with and without storage,
// the three numbering options, the day's numbers of the partner taken with
// gaps, orders of other days), the heads, numbers and lines written by one
// statement a table equal those of the statements per delivery.
TEST_F(TervezettRendeles, OrdersByOneStatementATableEqualTheStatementsPerDelivery)
{
    // The fixed seed gives the same plans on each run, so a failing round can be repeated. All
    // random values come from this one generator, so adding or removing a draw changes the rounds
    // that follow.
    std::mt19937 g(11918);
    const auto v = [&g](int n) { return int(g() % unsigned(n)); };
    const QString nap = E("select to_char(current_date, 'YYMMDD')");
    for (int kor = 0; kor < 12; ++kor) {
        SCOPED_TRACE(kor);
        // Even rounds run as the first installation, odd ones as 100. The reference statements
        // below fill the storage columns in the even rounds only, so the two conditions must stay
        // in step.
        tvxtest::TInstallationScope nyomda(kor % 2 == 0 ? TervixCommonTools::Nyomda1Kod() : 100);
        // Rounds 3, 7 and 11 use option 1, round 5 uses option 2 and the other eight use 0. Round
        // 11 meets both conditions, and the first one wins.
        GlobalOpcioTabla()->WriteInt(QStringLiteral("def_karu_rendelfej_szam_mod"), kor % 4 == 3 ? 1 : kor % 6 == 5 ? 2 : 0);
        Db().Exec(L("delete from karurendeltet; delete from karurendelfej"));
        QStringList sql;
        // Inserts up to five earlier orders with numbers from 01 to 12 in partner 7's series for
        // today. About a quarter belong to partner 8 and a third are dated yesterday, so the
        // numbering meets gaps and numbers held by orders it might not expect.
        for (int i = 0, n = v(6); i < n; ++i)
            sql << QStringLiteral("insert into karurendelfej (partner, kelt, megrendelesszam) values (%1, current_date"
                                  " - %2, '%3')")
                       .arg(v(4) == 0 ? 8 : 7)
                       .arg(v(3) == 0 ? 1 : 0)
                       .arg(QStringLiteral("0007/%1-%2").arg(nap).arg(1 + v(12), 2, 10, QLatin1Char('0')));
        for (const QString& q : sql)
            try {
                // The rows are inserted one at a time, so a refused number costs its own row and
                // not the others.
                Db().Exec(q);
            } catch (const std::exception&) {
                // a number drawn twice stays out
            }
        TfrmKeszarurRendelesiSor f;
        // Days stop at 28, which makes every drawn month and day a valid date. Dates may repeat
        // within a plan.
        for (int i = 0, n = 1 + v(7); i < n; ++i) {
            f.btnUjClick();
            f.csData->FieldByName(L("datum"))->SetValue(QDate(2027, 1 + v(12), 1 + v(28)));
            f.csData->FieldByName(L("tarolas_kezdete"))->SetValue(QDate(2027, 1, 1 + v(28)));
            f.csData->FieldByName(L("szamlazando"))->SetAsBoolean(v(2) == 0);
            // Quarters are exact in binary floating point, so both ways of writing the quantity
            // must store the same value and no tolerance is needed.
            f.csData->FieldByName(L("mennyiseg"))->SetAsFloat(v(1000) / 4.0);
            f.csData->Post();
        }
        QString vart;
        {
            // The statements per delivery, rolled back.
            TPgTransaction tr(Conn());
            const bool tarolas = kor % 2 == 0;
            // The loop leaves the dataset at its end. The batch called afterwards gets it in that
            // state and still has to create an order for each row.
            for (f.csData->First(); !f.csData->Eof(); f.csData->Next()) {
                const QVariant datum = f.csData->FieldByName(L("datum"))->Value();
                const QVariant fej = Conn()->QueryValue(
                    L("insert into karurendelfej (taska, taskaszam, cegkod, partner, kulsomegrszam, statusz,"
                      " nyomda_szallit, kelt, szallitas_datuma, x_ins_user, ceg, isz, varos, utca, megjegyzes,"
                      " ugyintezo, tarolas_kezdete, eredeti_szallitas_datuma, szallitas_szamlazando) values (600,"
                      " '2026/600', 1, 7, 'PO-9', 5, 1, current_date, $1, 42, 'Vevő Kft', '1111', 'Budapest',"
                      " 'Fő utca 1', 'Táskaszám:2026/600', 5, $2, $3, $4) returning kod"),
                    {datum, tarolas ? f.csData->FieldByName(L("tarolas_kezdete"))->Value() : QVariant(),
                     tarolas ? datum : QVariant(), tarolas && f.csData->FieldByName(L("szamlazando"))->AsBoolean()});
                // The number is saved after the head, since it needs the new key, and before the
                // next head is inserted. Each number therefore takes the earlier deliveries of the
                // same plan into account.
                keszarudatamodule::KaruRendel_MegrendelesSzamMentes(tr, fej.toInt(), 7);
                Conn()->ExecSQL(L("insert into karurendeltet (rendelfej, cikk, cikknev, cikkszam, mennyiseg, statusz,"
                                  " megjegyzes) values ($1, 50, 'Falinaptár A3', 'KD-50', $2, 5, 'PEFC tanúsított')"),
                                {fej, f.csData->FieldByName(L("mennyiseg"))->AsFloat()});
            }
            // The state is read on the same connection before the rollback, while the reference
            // rows are still visible. After the rollback the batch starts from the same earlier
            // orders.
            vart = RendelesAllapot(Conn());
            tr.Rollback();
        }
        EXPECT_EQ(KeszarurRendelesiSorForm::RendelesekLetrehozasa(80, 1, f.csData), f.csData->RecordCount());
        EXPECT_EQ(RendelesAllapot(Conn()), vart);
    }
    // The last round leaves option 1 behind, so the value is set back to 0 for the tests that run
    // later in the same process.
    GlobalOpcioTabla()->WriteInt(QStringLiteral("def_karu_rendelfej_szam_mod"), 0);
}

TEST_F(TervezettRendeles, AFailureAtEveryStatementOfABatchLeavesNoOrder)
{
    TfrmKeszarurRendelesiSor f;
    Sor(f, QDate(2027, 1, 10), 300);
    Sor(f, QDate(2027, 2, 10), 200);
    Sor(f, QDate(2027, 3, 10), 100);
    // The lambda returns true only when all three orders were created. The same dataset serves
    // each attempt, so a failed one must leave the planned rows usable.
    const int n = keszletinvariansok::HibaMindenUtasitasnal(
        Conn(), [&f] { return KeszarurRendelesiSorForm::RendelesekLetrehozasa(80, 1, f.csData) == 3; });
    EXPECT_GT(n, 6);
    // Three heads are what one complete run leaves. A head surviving from a failed attempt would
    // raise the count.
    EXPECT_EQ(E("select count(*) from karurendelfej"), L("3"));
}

}  // namespace

}  // namespace test_keszarurendelesisor
