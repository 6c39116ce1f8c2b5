// The lists of a finished-goods order on the test server: which proformas
// and invoices belong to it, the quoted number lists, the allocation log,
// the raw materials, the orders of a raw material or an item, and the
// message of a closed dispatch row.

#include "finishedgoods/keszarudatamodule.h"

#include "framework/tervixquery.h"
#include "platform/db/dataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/gui/dialogs.h"
#include "tests/support/businesssuite.h"
#include "ui/frmtervixsqlfuttatas.h"

#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include "platform/core/utf8.h"

namespace test_keszaru_listak {

namespace {

using namespace keszarudatamodule;

// The rows are loaded once for the whole suite, so the tests share them. A test that adds rows
// deletes them at its end, because the expected lists below name every match in the tables.
class KeszaruListak : public tvxtest::BusinessSuite {
protected:
    tvxtest::TInstallationScope FNyomda{100};
    // User 42 is also the felhasznalo row that the allocation log's x_ins_user points to; the
    // log's test expects that row's name as the allocating user.
    tvxtest::TUserScope FUser{42, L("Teszt Elek")};

    static void SetUpTestSuite()
    {
        // The base class goes first, since Db() is used right after it.
        tvxtest::BusinessSuite::SetUpTestSuite();
        // Order 1 (state 10) holds K-100 and K-200; order 2 (state 10) only
        // delivery notes; order 3 (state 5) K-100 again.
        Db().Exec(L(
            "insert into partner (code, company) values (42, 'Vevő Kft.');"
            "insert into felhasznalo (kod, nev) values (42, 'Teszt Elek');"
            "insert into karuraktar (kod, nev) values (1, 'Fő raktár');"
            "insert into karurakhely (kod, nev, raktar) values (11, 'A-01', 1);"
            "insert into karucikk (kod, cikkszam, cikkszam2, nev) values (1, 'K-100', 'X1', 'Doboz'),"
            " (2, 'K-200', null, 'Címke');"
            "insert into cikk (kod, cikkszam, nev, raktar, me) values (501, 'A-501', 'Karton', 7, 'ív');"
            "insert into karualapanyag (karucikk, cikk, mennyiseg) values (1, 501, 1.5);"
            "insert into karurendelfej (kod, partner, ceg, megrendelesszam, kulsomegrszam, kelt, statusz) values"
            " (1, 42, 'Vevő', '0042/210203-01', 'PO-7', '2021-02-03', 10),"
            " (2, 42, 'Vevő', '0042/210203-02', null, '2021-02-03', 10),"
            " (3, 42, 'Vevő', '0042/210203-03', null, '2021-02-03', 5);"
            "insert into karurendeltet (kod, rendelfej, cikk, mennyiseg, statusz) values (11, 1, 1, 10, 10),"
            " (12, 1, 2, 4, 10), (31, 3, 1, 2, 5);"
            "insert into karucsomag (kod, cikk, raktar, rakhely, mennyiseg, aktiv) values (901, 1, 1, 11, 10, 1);"
            "insert into karukiutalasnaplo (aktiv, rendeltet, csomag, mennyiseg, bejegyzes, x_ins_user) values"
            " (1, 11, 901, 6, 'Kiutalás', 42), (0, 11, 901, 3, 'Visszavont', 42);"
            "insert into karuszallfej (kod, rendelfej, szamlaszam) values (1, 1, 'SZ-2'), (2, 2, 'SZ-5');"
            "insert into szamfo (kod, szamlaszam, nev, netto, afa, fizetett) values"
            " (1, 'SZ-1', 'Vevő', 100, 27, 127), (2, 'SZ-2', 'Vevő', 10, 2.7, 0), (3, 'SZ-3', 'Más', 1, 0, 0),"
            " (4, 'SZ-4', 'Vevő', 100, 27, 50), (5, 'SZ-5', 'Vevő', 5, 0, 0);"
            // A proforma's line names the item number first and the order
            // number after ", "; PRO-4 is of order 2's number, PRO-6 names
            // the item elsewhere in the text.
            "insert into pszamfo (kod, szamlaszam, nev, netto, afa, kapcsoltszamla, storno) values"
            " (1, 'PRO-1', 'Vevő', 100, 27, 'SZ-1', false), (2, 'PRO-2', 'Vevő', 100, 27, 'SZ-4', false),"
            " (3, 'PRO-3', 'Vevő', 1, 0, null, true), (4, 'PRO-4', 'Vevő', 1, 0, 'SZ-3', false),"
            " (5, 'PRO''5', 'Vevő', 1, 0, null, false), (6, 'PRO-6', 'Vevő', 1, 0, 'SZ-3', false);"
            "insert into pszamal (kod, nev) values (1, 'K-100 Doboz, 0042/210203-01'),"
            " (1, 'K-200 Címke, 0042/210203-01'), (2, 'K-200 Címke, 0042/210203-01 pót'),"
            " (3, 'K-100, 0042/210203-01'), (4, 'K-100, 0042/210203-02'), (5, 'K-100 Doboz, 0042/210203-01'),"
            " (6, 'Z-K-100, 0042/210203-01');"
            "insert into taska (szam, taskaszam, cim, partner) values (9001, '26/9001', 'Doboz nyomás', 42);"
            "insert into szallit (kod, taskaszam, adattipus, megjegyzes) values (77, 9001, 0, 'hétfőn')"));
    }

    // Reads one column from the first row to the end, in the query's own order, so the callers
    // also check the sorting. The dataset is left at its end: a caller that wants a field
    // afterwards has to go back to a row first.
    static QStringList Oszlop(TDataSet* ds, const char* mezo)
    {
        QStringList r;
        for (ds->First(); !ds->Eof(); ds->Next())
            r << ds->FieldByName(QString::fromLatin1(mezo))->AsString();
        return r;
    }
    // Splits a quoted list at its commas and sorts it, so the tests don't depend on the order of
    // the numbers. This works because no number in the test data contains a comma.
    static QStringList Rendezve(const QString& lista)
    {
        QStringList r = lista.split(QLatin1Char(','), Qt::SkipEmptyParts);
        std::sort(r.begin(), r.end());
        return r;
    }
};

// An inventory keeps its lines and package counts; the lines' found
// quantity is the sum of the counts of their item.
TEST_F(KeszaruListak, AnInventoryKeepsItsLinesAndPackageCounts)
{
    // The line starts with a found quantity of 0 and the update fills it from the counts: 6 from
    // package 901 and 3.5 counted without a package give 9.5.
    Db().Exec(L("insert into karuleltarfej (kod, partner) values (70, 42);"
                "insert into karuleltartet (leltarfej, cikk, cikkszam, raktaron, talalt, utolsobeszar_huf, atlagar_huf)"
                " values (70, 1, 'K-100', 10, 0, 12.5, 11.75);"
                "insert into karuleltarlog (leltarfej, cikk, csomag, mennyiseg) values (70, 1, 901, 6), (70, 1, null, 3.5);"
                "update karuleltartet t set talalt = (select sum(l.mennyiseg) from karuleltarlog l"
                " where l.leltarfej = t.leltarfej and l.cikk = t.cikk) where t.leltarfej = 70"));
    EXPECT_EQ(Db().QueryValue(L("select concat_ws('|', cikk, cikkszam, raktaron, talalt, utolsobeszar_huf, atlagar_huf)"
                                " from karuleltartet where leltarfej = 70")),
              L("1|K-100|10|9.5|12.5|11.75"));
    // The second count has a null package. It is shown as 0 because concat_ws leaves nulls out and
    // the row would otherwise have just two parts.
    EXPECT_EQ(Db().QueryValue(L("select string_agg(concat_ws('|', cikk, coalesce(csomag, 0), mennyiseg), ',' order by kod)"
                                " from karuleltarlog where leltarfej = 70")),
              L("1|901|6,1|0|3.5"));
    // Removes the counts and lines before their head and leaves the three inventory tables empty
    // for the other tests.
    Db().Exec(L("delete from karuleltarlog; delete from karuleltartet; delete from karuleltarfej"));
}

TEST_F(KeszaruListak, ProformasAndInvoicesBelongByLineTextAndNotes)
{
    // PRO-1 has two matching lines and is listed once; PRO-2 matches although text follows the
    // order number. The reversed PRO-3 belongs to the order too, so reversal matters for the
    // unpaid list but not here.
    auto p = KaruRendelProformak(1);
    EXPECT_EQ(Oszlop(p.get(), "szamlaszam"), (QStringList{"PRO-1", "PRO-2", "PRO-3", "PRO'5"}));
    EXPECT_FALSE(p->FieldByName(L("kod"))->Visible());
    EXPECT_EQ(p->FieldByName(L("kapcsoltszamla"))->DisplayLabel(), L("Kapcsolt számlaszám"));
    // Oszlop left the dataset at its end. Back on the first row, PRO-1, the gross amount is 100
    // net + 27 tax = 127.
    p->First();
    EXPECT_EQ(p->FieldByName(L("brutto"))->AsFloat(), 127);

    // SZ-1 and SZ-4 come through the linked invoice numbers of PRO-1 and PRO-2, SZ-2 through the
    // order's delivery note. SZ-3 is linked from PRO-4 and PRO-6, which don't belong to order 1,
    // so it is missing.
    EXPECT_EQ(Oszlop(KaruRendelSzamlak(1).get(), "szamlaszam"), (QStringList{"SZ-1", "SZ-2", "SZ-4"}));
    // Without proformas only the delivery notes' invoices.
    EXPECT_EQ(Oszlop(KaruRendelSzamlak(2).get(), "szamlaszam"), (QStringList{"SZ-5"}));
    // Order 3 has a line of K-100, but no proforma text carries its number and it has no delivery
    // note, so the list comes back empty.
    EXPECT_TRUE(Oszlop(KaruRendelSzamlak(3).get(), "szamlaszam").isEmpty());
}

// Item and order numbers are compared as text, never as LIKE patterns: an
// order of item "A_1" and number "7%1" lists its own proforma only, not the
// one of item "AB1" under its number nor the one of order "7x1".
TEST_F(KeszaruListak, PatternCharactersInItemAndOrderNumbersMatchOnlyThemselves)
{
    // As LIKE patterns, "A_1" would also match "AB1" and "7%1" would also match "7x1". PRO-7
    // differs from the order in the item alone and PRO-8 in the order number alone, so each
    // comparison is tested by itself.
    Db().Exec(L("insert into karucikk (kod, cikkszam, nev) values (3, 'A_1', 'Lap'), (4, 'AB1', 'Lap');"
                "insert into karurendelfej (kod, partner, ceg, megrendelesszam, kelt, statusz) values"
                " (4, 42, 'Vevő', '7%1', '2021-02-03', 10);"
                "insert into karurendeltet (kod, rendelfej, cikk, mennyiseg, statusz) values (41, 4, 3, 1, 10);"
                "insert into pszamfo (kod, szamlaszam, nev, netto, afa, kapcsoltszamla, storno) values"
                " (7, 'PRO-7', 'Vevő', 1, 0, null, false), (8, 'PRO-8', 'Vevő', 1, 0, null, false),"
                " (9, 'PRO-9', 'Vevő', 1, 0, null, false);"
                "insert into pszamal (kod, nev) values (7, 'AB1 Lap, 7%1'), (8, 'A_1 Lap, 7x1'), (9, 'A_1 Lap, 7%1')"));
    EXPECT_EQ(Oszlop(KaruRendelProformak(4).get(), "szamlaszam"), (QStringList{"PRO-9"}));
    // Takes out exactly the keys added above; the rows of SetUpTestSuite stay for the other tests.
    Db().Exec(L("delete from pszamal where kod in (7, 8, 9); delete from pszamfo where kod in (7, 8, 9);"
                "delete from karurendeltet where kod = 41; delete from karurendelfej where kod = 4;"
                "delete from karucikk where kod in (3, 4)"));
}

TEST_F(KeszaruListak, LinkedAndUnpaidNumbersAreQuotedLists)
{
    QString s;
    ASSERT_TRUE(KaruRendelKapcsoltSzamlak(1, s));
    // The numbers come from PRO-1 and PRO-2. PRO-3 and PRO'5 have no linked invoice and add
    // nothing to the list.
    EXPECT_EQ(Rendezve(s), (QStringList{"'SZ-1'", "'SZ-4'"}));
    // Reversed PRO-3 and fully paid PRO-1 are left out; the apostrophe is doubled.
    ASSERT_TRUE(KaruRendelFizetetlenProformak(1, s));
    // PRO-2 counts as unpaid because its invoice SZ-4 has 50 paid of 127, PRO'5 because no invoice
    // is linked to it. The apostrophe sorts before the hyphen, hence the order of the two.
    EXPECT_EQ(Rendezve(s), (QStringList{"'PRO''5'", "'PRO-2'"}));
    // With nothing to list the result is false and the output text is emptied; s still held the
    // previous list before this call.
    EXPECT_FALSE(KaruRendelKapcsoltSzamlak(2, s));
    EXPECT_EQ(s, QString());
    EXPECT_FALSE(KaruRendelFizetetlenProformak(3, s));
}

TEST_F(KeszaruListak, AllocationLogAndRawMaterials)
{
    // The log holds two rows for this order line. The withdrawn one has aktiv 0 and is left out,
    // so the single row is the allocation of 6.
    auto n = KaruRendelKiutalasok(1);
    ASSERT_EQ(n->RecordCount(), 1);
    EXPECT_EQ(n->FieldByName(L("bejegyzes"))->AsString(), L("Kiutalás"));
    EXPECT_EQ(n->FieldByName(L("raktarrakhely"))->AsString(), L("Fő raktár / A-01"));
    EXPECT_EQ(n->FieldByName(L("kiutalta"))->AsString(), L("Teszt Elek"));
    EXPECT_EQ(n->FieldByName(L("megrendelesszam"))->DisplayLabel(), L("Megr.szám"));

    auto a = KaruRendelAlapanyagok(1);
    ASSERT_EQ(a->RecordCount(), 1);
    // Ten pieces ordered at 1.5 sheets each need 15. The order's other item, K-200, has no raw
    // material row, which is why the list has one row.
    EXPECT_EQ(a->FieldByName(L("szukseges_mennyiseg"))->AsFloat(), 15);
    EXPECT_EQ(a->FieldByName(L("keszleten"))->AsFloat(), 7);
    EXPECT_FALSE(a->FieldByName(L("cikk_kod"))->Visible());

    QString cim;
    // Order 3 is planned (state 5) and needs the material, but is not open.
    auto m = KaruMegrendelesekAlapanyagSzerintLista(501, 1, cim);
    EXPECT_EQ(cim, L("A-501 alapanyag cikkhez kapcsolódó K-100, X1 készáru megrendelések"));
    EXPECT_EQ(Oszlop(m.get(), "megrendelesszam"), (QStringList{"0042/210203-01"}));
    // Item 2 exists as K-200, but it isn't paired with material 999, and the title shows N/A in
    // both places instead of failing.
    KaruMegrendelesekAlapanyagSzerintLista(999, 2, cim);
    EXPECT_EQ(cim, L("N/A alapanyag cikkhez kapcsolódó N/A készáru megrendelések"));

    auto k = KaruMegrendelesekKeszarucikkSzerintLista(1, cim);
    EXPECT_EQ(cim, L("K-100, X1 készárucikkhez kapcsolódó megrendelések"));
    // The planned order 3 is listed here, unlike in the raw material's list above. The state
    // numbers 10 and 5 are shown as their names.
    EXPECT_EQ(Oszlop(k.get(), "megrendelesszam"), (QStringList{"0042/210203-01", "0042/210203-03"}));
    EXPECT_EQ(Oszlop(k.get(), "statusz"), (QStringList{L("Jóváhagyott"), L("Tervezett")}));
}

TEST_F(KeszaruListak, ClosedDispatchRowText)
{
    QString s;
    // The text follows the dispatch row to its job bag 9001 and from there to the customer. It
    // shows the bag's printed number, 26/9001, and not its key; the line breaks are bare carriage
    // returns.
    ASSERT_TRUE(KeszaruDiszpoLezarvaSzoveg(77, s));
    EXPECT_EQ(s, L("Készárus diszpósor lezárva!\r\rTáskaszám: 26/9001\rCím: Doboz nyomás\rMegrendelő: Vevő Kft.\r"
                   "Megjegyzés: hétfőn"));
    // There is no row 78: the result is false and the text of the earlier call is cleared from s.
    EXPECT_FALSE(KeszaruDiszpoLezarvaSzoveg(78, s));
    EXPECT_TRUE(s.isEmpty());
}

// The viewer shows the order's proformas; its button previews the chosen
// one through the invoice output with the caller's label.
TEST_F(KeszaruListak, ProformaListPreviewsTheChosenProforma)
{
    QString hivas;
    // The hook is global and its lambda writes to a local variable, so it is set back to null
    // before the test ends.
    KimenoSzamlaMegtekintesProc = [&](int kod, const QString& hivo, bool proforma) {
        hivas = QStringLiteral("%1/%2/%3").arg(kod).arg(hivo).arg(proforma);
    };
    TDialogScript s;
    s.ExpectForm(QStringLiteral("TTervixSQLFuttatasForm"), [](TForm* w) {
        auto* f = static_cast<TTervixSQLFuttatasForm*>(w);
        EXPECT_EQ(f->windowTitle(), L("Készáru rendelés proforma számlái"));
        EXPECT_EQ(f->InfoGomb1->text(), L("Megtekint"));
        TDataSet* ds = f->SQLSource->DataSet();
        EXPECT_EQ(ds->RecordCount(), 4);
        // The button works on the dataset's current row, so moving to PRO-2 is what chooses the
        // proforma.
        ds->Locate(L("szamlaszam"), L("PRO-2"), {});
        f->InfoGomb1->click();
        return TModalResult(mrCancel);
    });
    // The viewer is closed with cancel and the call still returns true: the result doesn't depend
    // on how the viewer is left.
    EXPECT_TRUE(KeszaruMegrendeles_ProformaLista(1));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    KimenoSzamlaMegtekintesProc = nullptr;
    // The parts are the key of PRO-2, the caller's label, which itself ends in 1, and the proforma
    // flag, which arg() writes as 1 for true.
    EXPECT_EQ(hivas, L("2/KÉSZÁRU DM 1/1"));
}

}  // namespace

}  // namespace test_keszaru_listak
