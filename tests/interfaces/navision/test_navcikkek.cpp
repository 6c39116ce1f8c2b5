// The item master and stock against the NAV stand-in: the import as an
// upsert or a replacement, all or nothing also on a cancel, the stock
// filters, the entry-type and location names.
#include "interfaces/navision/nav_itemform.h"
#include "interfaces/navision/navablak.h"
#include "interfaces/navision/navcikkek.h"
#include "interfaces/navision/navkozos.h"
#include "interfaces/navision/navpartnerek.h"
#include "tests/interfaces/navision/navtestserver.h"

#include "hooks/interfaceshooks.h"
#include "platform/core/exceptions.h"
#include "platform/core/utf8.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/gui/dialogs.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>
#include <utility>

namespace test_navcikkek {

namespace {

// Checks the item import and the stock queries of NavCikkek against the loopback NAV server of
// NavSuite. For most tests FAnswer supplies the inner XML of an answer, Cikk and Lista build it,
// and the outcome is read from navcikk, the output parameters, the log and the last error. Three
// tests skip the server and pass records straight to the storing function, two of them comparing
// it with the variant that stores item by item. SetUp empties navcikk, so each test starts without
// items.
QByteArray Cikk(const QString& No, const QString& Leiras, const QString& Ar = QString())
{
    QByteArray x = "<WS_Item><Key>k" + No.toUtf8() + "</Key><No>" + No.toUtf8() + "</No><Description>"
                   + Leiras.toHtmlEscaped().toUtf8() + "</Description><Base_Unit_of_Measure>IV</Base_Unit_of_Measure>";
    // Without a price the element is left out altogether and not sent empty, which is how P-2 and
    // P-3 come to test the default of 0.
    if (!Ar.isEmpty())
        x += "<Unit_Cost>" + Ar.toUtf8() + "</Unit_Cost>";
    return x + "<Item_Tracking_Code>ADAG</Item_Tracking_Code></WS_Item>";
}

// An empty list still has its wrapper element, so "no items" remains a well-formed answer.
QByteArray Lista(const QByteArray& items) { return "<ReadMultiple_Result>" + items + "</ReadMultiple_Result>"; }

using NavCikkImport = navtest::NavSuite;

TEST_F(NavCikkImport, TwiceWithAndWithoutReplaceAllLeavesOneRowPerNo)
{
    // The answer is captured by reference, so assigning a new one later changes what the server
    // returns to the next call.
    QByteArray answer = Lista(Cikk(QStringLiteral("P-1"), L("Ofszet 80g"), QStringLiteral("12.345678"))
                              + Cikk(QStringLiteral("P-2"), L("Karton")));
    FAnswer = [&answer](const navtest::TNavKeres&) { return answer; };
    // The second argument is replace-all. The third is false only in the cancel test, which has to
    // operate the progress window itself.
    ASSERT_TRUE(NavCikkek::ifTervixNav_GetItemSync(nullptr, false, true));
    answer = Lista(Cikk(QStringLiteral("P-1"), L("Ofszet 90g"), QStringLiteral("1.5")) + Cikk(QStringLiteral("P-3"), L("Fólia")));
    ASSERT_TRUE(NavCikkek::ifTervixNav_GetItemSync(nullptr, false, true));
    // The upsert: P-1 changed, P-2 kept, P-3 new; the decimal rounded to 4 places, an absent one 0.
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select No, Description, UnitCost, BaseUnitofMeasure, ItemTrackingCode, x_active, "
                                            "x_ins_user from navcikk order by No")),
              (QStringList{L("P-1|Ofszet 90g|1.5000|IV|ADAG|Y|950"), L("P-2|Karton|0.0000|IV|ADAG|Y|950"),
                           L("P-3|Fólia|0.0000|IV|ADAG|Y|950")}));
    // P-2 is not in the current answer, so the replacement removes it, where the upsert before had
    // kept it.
    ASSERT_TRUE(NavCikkek::ifTervixNav_GetItemSync(nullptr, true, true));
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select No from navcikk order by No")),
              (QStringList{QStringLiteral("P-1"), QStringLiteral("P-3")}));
    // The same answer once more must neither add rows nor collide with those already there.
    ASSERT_TRUE(NavCikkek::ifTervixNav_GetItemSync(nullptr, true, true));
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select count(*) from navcikk")), QStringLiteral("2"));
    // A decimal that parses but is no finite number is 0, as one that does not parse.
    answer = Lista(Cikk(QStringLiteral("P-7"), L("NaN ár"), QStringLiteral("nan"))
                   + Cikk(QStringLiteral("P-8"), L("Végtelen ár"), QStringLiteral("inf")));
    // Both texts are accepted by a floating-point parser, so a check for parse failure alone would
    // let them through to the column.
    ASSERT_TRUE(NavCikkek::ifTervixNav_GetItemSync(nullptr, false, true));
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select No, UnitCost from navcikk where No in ('P-7', 'P-8') order by No")),
              (QStringList{L("P-7|0.0000"), L("P-8|0.0000")}));
    // An empty answer with replace-all empties the table and succeeds.
    answer = Lista("");
    EXPECT_TRUE(NavCikkek::ifTervixNav_GetItemSync(nullptr, true, true));
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select count(*) from navcikk")), QStringLiteral("0"));
    // The empty answer counts as a success, and the log line is what tells the user of it.
    EXPECT_TRUE(Naplo().contains(L("A kapott cikklista üres!")));
}

// The items stored by one statement leave navcikk as one upsert per item
// left it: a first download, an unchanged one, one with changes, an item
// twice in one answer, decimals to round and texts to drop, and a
// replacement of the whole table.
TEST_F(NavCikkImport, OneStatementStoresWhatAnUpsertPerItemStored)
{
    // Builds a record as the download would hand it over, with the numbers still as text, so that
    // rounding and parsing fall to the storing code.
    const auto cikk = [](const QString& No, const QString& Leiras, const QString& Ar, const QString& Hossz) {
        TSoapRecord r;
        r.Set(QStringLiteral("No"), No);
        r.Set(QStringLiteral("No_2"), No + QStringLiteral("/2"));
        r.Set(QStringLiteral("Description"), Leiras);
        r.Set(QStringLiteral("Base_Unit_of_Measure"), QStringLiteral("IV"));
        r.Set(QStringLiteral("Unit_Cost"), Ar);
        r.Set(QStringLiteral("Length"), Hossz);
        r.Set(QStringLiteral("Tariff_No"), QStringLiteral("4802"));
        return r;
    };
    QList<TSoapRecord> elso, valtozott;
    // QString::number keeps six significant digits, so item 1 costs "1.23457" and is stored as
    // 1.2346. Every third item, from 0 on, has the Length "x", which does not parse and has to end
    // up as 0.
    for (int i = 0; i < 40; ++i)
        elso << cikk(QStringLiteral("P-%1").arg(i), L("Ofszet ") + QString::number(i), QString::number(i * 1.23456789),
                     i % 3 ? QStringLiteral("210.00005") : QStringLiteral("x"));
    // P-10 to P-29 come back unchanged, followed by P-7 twice with different values and by the new
    // Q-1. Its quotes test the text handling, -0.00004 rounds away to zero at four places, and 1e3
    // is a number in exponent form.
    valtozott = elso.mid(10, 20);
    valtozott << cikk(QStringLiteral("P-7"), L("Kétszer, először"), QStringLiteral("1"), QString())
              << cikk(QStringLiteral("Q-1"), L("Új 'idézet' \"jel\""), QStringLiteral("-0.00004"), QStringLiteral("1e3"))
              << cikk(QStringLiteral("P-7"), L("Kétszer, másodszor"), QStringLiteral("2.5"), QStringLiteral("9"));
    // The generated kod is left out of the columns, as the two ways of storing may number the rows
    // differently. The order by No makes the lists comparable.
    const QString tartalom = QStringLiteral(
        "select No, No2, Description, BaseUnitofMeasure, InventoryPostingGroup, Length, Width, Thickness, Weight,"
        " UnitCost, LastDirectCost, TariffNo, ItemTrackingCode, x_ins_user, x_active from navcikk order by No");
    // Runs the same four steps from an empty table through either implementation and returns
    // everything observable as one list: the count, the text and the table after each step.
    const auto futtatas = [&](bool soronkent) {
        Db().Exec(QStringLiteral("delete from navcikk"));
        QStringList r;
        // The steps are a first load of 40 items, the same again, the changed list as an upsert,
        // and the changed list as a replacement. The upsert leaves 41 rows, Q-1 being the only new
        // one; the replacement leaves 22, since the 23 records hold P-7 twice.
        for (const auto& [lista, mind] : {std::pair{elso, false}, std::pair{elso, false}, std::pair{valtozott, false},
                                          std::pair{valtozott, true}}) {
            // The output values are set anew for each step, so a step that fails to write them
            // shows up in the comparison.
            int beszurva = 0;
            QString leiras;
            if (soronkent)
                NavCikkek::CikktorzsTarolasSoronkent(lista, mind, beszurva, leiras);
            else
                NavCikkek::CikktorzsTarolas(lista, mind, beszurva, leiras, {});
            r << QString::number(beszurva) << leiras << Db().QueryRows(tartalom);
        }
        return r;
    };
    // The item-by-item variant gives the expected value, and the single statement has to match it
    // in full.
    const QStringList vart = futtatas(true);
    EXPECT_EQ(futtatas(false), vart);
    // One row is also spelled out, so that both variants agreeing on a wrong result would still
    // fail. The later P-7 wins, with Length 9 and a cost of 2.5.
    EXPECT_TRUE(vart.contains(L("P-7|P-7/2|Kétszer, másodszor|IV||9.0000|0.0000|0.0000|0.0000|2.5000|0.0000|4802||950|Y")));
}

// Decimals of every size the answer may hold, and those that overflow the
// column, are stored as one upsert per item stored them.
TEST_F(NavCikkImport, DecimalsOfEverySizeStoreAsAnUpsertPerItemStoredThem)
{
    // The hand-picked values sit where rounding and range are delicate: halves at the fourth
    // decimal with both signs, a negative zero, numbers about as large as the column holds, an
    // exponent, surrounding blanks and an empty text.
    QStringList szamok{QStringLiteral("0.00005"), QStringLiteral("-0.00005"), QStringLiteral("0.00015"),
                       QStringLiteral("-0"), QStringLiteral("99999999999.99995"), QStringLiteral("123456789012.3456"),
                       QStringLiteral("-98765432109876.5"), QStringLiteral("12345678901234.56"), QStringLiteral("1e3"),
                       QStringLiteral(" 7.25 "), QString(), QStringLiteral("0.1"), QStringLiteral("2.675")};
    // The seed is fixed, so each run tests the same numbers and a failure can be repeated.
    QRandomGenerator g(119);
    for (int i = 0; i < 400; ++i) {
        // The upper bound is exclusive, which gives 1 to 18 digits.
        const int jegyek = g.bounded(1, 19);
        QString t;
        for (int j = 0; j < jegyek; ++j)
            t += QChar(u'0' + char16_t(g.bounded(10)));
        // The point goes in after the first digit at the earliest and may come last, so "7."
        // occurs but ".7" does not.
        t.insert(g.bounded(qsizetype(1), t.size() + 1), QLatin1Char('.'));
        szamok << (g.bounded(2) ? QStringLiteral("-") : QString()) + t;
    }
    const QString tartalom = QStringLiteral("select No, Length, Width, Thickness, Weight, UnitCost, LastDirectCost "
                                            "from navcikk order by No");
    // Each item on its own, so that one too large for the column fails alone.
    for (qsizetype i = 0; i < szamok.size(); i += 6) {
        QList<TSoapRecord> cikkek;
        TSoapRecord r;
        r.Set(QStringLiteral("No"), QStringLiteral("P-%1").arg(i));
        const char* const mezok[] = {"Length", "Width", "Thickness", "Weight", "Unit_Cost", "Last_Direct_Cost"};
        // Six consecutive numbers fill the six decimal columns of one item. 13 fixed and 400
        // random numbers make 69 items; the last one has five left, and value() returns an empty
        // text for the sixth.
        for (qsizetype m = 0; m < 6; ++m)
            r.Set(QLatin1String(mezok[m]), szamok.value(i + m));
        cikkek << r;
        // The message of a failure is part of the result, so a number too large for the column has
        // to be refused by both variants in the same words, with the same count and the same
        // table.
        const auto futtatas = [&](bool soronkent) {
            Db().Exec(QStringLiteral("delete from navcikk"));
            int beszurva = 0;
            QString leiras, hiba;
            try {
                if (soronkent)
                    NavCikkek::CikktorzsTarolasSoronkent(cikkek, true, beszurva, leiras);
                else
                    NavCikkek::CikktorzsTarolas(cikkek, true, beszurva, leiras, {});
            } catch (const std::exception& e) {
                hiba = ExceptionMessage(e);
            }
            return QStringList{QString::number(beszurva), hiba} + Db().QueryRows(tartalom);
        };
        // Names the six numbers of the item, as the comparison itself shows only what was stored.
        SCOPED_TRACE(szamok.mid(i, 6).join(QLatin1Char(' ')).toStdString());
        EXPECT_EQ(futtatas(false), futtatas(true));
    }
}

// A replacement while another workstation stores one of its items waits for
// it and then stores the answer's values over it.
TEST_F(NavCikkImport, AReplacementWhileAnotherWorkstationStoresAnItemStoresTheAnswer)
{
    // A connection of its own plays the other workstation; the row it inserts stays uncommitted
    // while the replacement starts.
    std::unique_ptr<TPgConnection> masik = Db().Connect();
    masik->StartTransaction();
    masik->ExecSQL(QStringLiteral("insert into navcikk (No, Description) values ('P-2', 'Másik gépről')"));
    QList<TSoapRecord> cikkek;
    for (int i = 1; i <= 3; ++i) {
        TSoapRecord r;
        r.Set(QStringLiteral("No"), QStringLiteral("P-%1").arg(i));
        r.Set(QStringLiteral("Description"), L("Letöltött %1").arg(i));
        r.Set(QStringLiteral("Unit_Cost"), QStringLiteral("1.5"));
        cikkek << r;
    }
    int beszurva = 0;
    std::string hiba;
    // The replacement waits for the other transaction, so it needs a thread of its own: on this
    // one it would block before reaching the commit that frees it. Exceptions are caught inside,
    // since one leaving the thread function would terminate the program.
    std::thread t([&] {
        try {
            QString leiras;
            NavCikkek::CikktorzsTarolas(cikkek, true, beszurva, leiras, {});
        } catch (const std::exception& e) {
            hiba = e.what();
        }
    });
    // Gives the thread time to reach the row held by the other connection before the commit
    // releases it.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    masik->Commit();
    // The count and the error text are written by the thread, so they may be read only after the
    // join.
    t.join();
    EXPECT_EQ(hiba, "");
    // P-2 counts as stored too, although the other workstation's row was already there.
    EXPECT_EQ(beszurva, 3);
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select No, Description, UnitCost from navcikk order by No")),
              (QStringList{L("P-1|Letöltött 1|1.5000"), L("P-2|Letöltött 2|1.5000"), L("P-3|Letöltött 3|1.5000")}));
}

TEST_F(NavCikkImport, AFailingItemOrACancelLeavesNavcikkByteIdentical)
{
    QByteArray answer = Lista(Cikk(QStringLiteral("P-1"), L("Első")) + Cikk(QStringLiteral("P-2"), L("Második")));
    FAnswer = [&answer](const navtest::TNavKeres&) { return answer; };
    ASSERT_TRUE(NavCikkek::ifTervixNav_GetItemSync(nullptr, false, true));
    // The whole row is compared as text, with its kod, so a row deleted and inserted again with
    // the same values would also show up.
    const QString sql = QStringLiteral("select navcikk::text from navcikk order by kod");
    const QStringList before = Db().QueryRows(sql);
    // A description longer than the column fails the third item: nothing of the run stays.
    QByteArray items;
    // The item with index 2 gets 60 characters. Two items have been stored by then, hence the "2
    // importálva" in the log, and the removal of the old rows that came with replace-all has to be
    // undone as well.
    for (int i = 0; i < 300; ++i)
        items += Cikk(QStringLiteral("N-%1").arg(i), i == 2 ? QString(60, QLatin1Char('x')) : QStringLiteral("uj"));
    answer = Lista(items);
    EXPECT_FALSE(NavCikkek::ifTervixNav_GetItemSync(nullptr, true, true));
    EXPECT_EQ(Db().QueryRows(sql), before);
    EXPECT_TRUE(Naplo().contains(L("    2 importálva")));
    EXPECT_TRUE(Naplo().contains(QStringLiteral("ERROR: (ifTervixNav_GetItemSync) EPgError: ")));
    // A cancel from the window at the progress point of row 100: rolled
    // back, the partial count logged, the window modal until Rendben, then freed.
    items.clear();
    for (int i = 0; i < 300; ++i)
        items += Cikk(QStringLiteral("N-%1").arg(i), QStringLiteral("uj"));
    answer = Lista(items);
    // The import blocks this function, so a timer running in its event processing is the only way
    // to reach the window. Interval 0 makes it fire at every chance, so as not to miss the label
    // at row 100.
    QTimer t;
    t.setInterval(0);
    bool cancelled = false;
    QObject::connect(&t, &QTimer::timeout, [&] {
        TfrmTervixNavisionInterface* w = NavAblak::Aktualis();
        if (!w)
            return;
        // A modal window means the run has ended and waits for Rendben. While rows are being
        // stored it is not modal, and the other branch watches the progress label; its 299 is the
        // last index of 300 items.
        if (QApplication::activeModalWidget() == w)
            w->b_Rendben->click();
        else if (!cancelled && w->labStatus->text() == QStringLiteral("Cikkimportálás: 100/299")) {
            // The flag is set before the click, so that a timer event handled during the click
            // cannot press the button again.
            cancelled = true;
            w->b_Megsem->click();
        }
    });
    t.start();
    EXPECT_FALSE(NavCikkek::ifTervixNav_GetItemSync(nullptr, true, false));
    t.stop();
    // Shows that the failure came from pressing the button and not from something else earlier in
    // the run.
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(NavAblak::Aktualis(), nullptr);
    EXPECT_EQ(Db().QueryRows(sql), before);
    EXPECT_EQ(NavKozos::UtolsoHiba(), L("Exception: Felhasználói megszakítás"));
    // The log gives the rows reached before the cancel, although none of them stayed in the table.
    EXPECT_TRUE(Naplo().contains(L("    100 importálva")));
}

TEST_F(NavCikkImport, TheItemListKeepsItsRowsAfterAFailedDownloadShowsTheStockAndCopiesARowEndingInATab)
{
    Db().Exec(QStringLiteral("insert into navcikk (No, No2, Description, BaseUnitofMeasure, UnitCost) values "
                             "('P-1', 'A1', 'Ofszet', 'IV', 2.5), ('P-2', 'A2', 'Karton', 'KG', 1)"));
    std::unique_ptr<TfrmNAVItem> f(CreateForm<TfrmNAVItem>(nullptr));
    ASSERT_EQ(f->qNavCikk->RecordCount(), 2);
    f->qNavCikk->First();
    // The copied row is separated by tabs and has one after the last field too.
    const QString sor = f->CikkAdatok();
    EXPECT_TRUE(sor.startsWith(QStringLiteral("P-1\tA1\tOfszet\tIV\t"))) << sor.toStdString();
    EXPECT_TRUE(sor.endsWith(QLatin1Char('\t')));
    // NAV refuses: the window waits for Rendben, the list is as it was.
    FAnswer = [](const navtest::TNavKeres&) -> QByteArray { return "FAULT:nem elérhető"; };
    {
        // The click below returns only when the progress window has been closed, so the presser
        // has to be running first. Its count shows that the window came up once.
        navtest::TRendbenNyomo rendben;
        f->CikktorzsLetoltesClick();
        EXPECT_EQ(rendben.Darab(), 1);
    }
    EXPECT_EQ(f->qNavCikk->RecordCount(), 2);
    {
        TDialogScript s;
        s.Expect(L("Nem sikerült lekérdezni a készletet"), QStringLiteral("OK"));
        f->GyartoKeszletClick();
    }
    FAnswer = [](const navtest::TNavKeres&) -> QByteArray {
        return Lista("<ItemLocation><Key>1</Key><Remaining_Quantity>1250.5</Remaining_Quantity>"
                     "<QtyInSecondaryUoM>875</QtyInSecondaryUoM></ItemLocation>");
    };
    {
        TDialogScript s;
        // The quantity 1250.5 is shown with a grouped thousand, a decimal comma and two places.
        // The unit IV is that of the current row, P-1.
        s.Expect(L("Aktuális GYÁRTÓ raktár készlete:\n\n 1 250,50 IV\n 875,00 NM"), QStringLiteral("OK"), TDialogScript::Exact);
        f->GyartoKeszletClick();
    }
    // The sheet-paper pickers open it through their hook.
    NavisionInit::Initialization();
    TDialogScript s;
    // The window opened by the hook is modal, so the script has to be told beforehand to close it
    // with its button.
    s.ExpectForm(QStringLiteral("TfrmNAVItem"), L("Bezár"));
    InterfacesHooks.NAVCikktorzsProc();
}

using NavKeszlet = navtest::NavSuite;

TEST_F(NavKeszlet, QuantityFiltersSumsAndTheLastBatch)
{
    // The answer depends on the filters the request carries. A batch filter is looked at first and
    // gives one entry, the location NINCS gives none, and anything else gives two, the second
    // without a secondary quantity.
    FAnswer = [](const navtest::TNavKeres& k) -> QByteArray {
        if (k.Body.contains("<ns1:Field>Lot_No</ns1:Field>"))
            return Lista("<ItemLocation><Key>1</Key><Item_No>P-1</Item_No><Lot_No>B7</Lot_No>"
                         "<Remaining_Quantity>4.5</Remaining_Quantity></ItemLocation>");
        if (k.Body.contains("<ns1:Criteria>NINCS</ns1:Criteria>"))
            return Lista("");
        // The sums are 10.25 + 1 = 11.25 and 2 + 0 = 2, and the batch handed back is B2, that of
        // the last entry.
        return Lista("<ItemLocation><Key>1</Key><Item_No>P-1</Item_No><Lot_No>B1</Lot_No>"
                     "<Remaining_Quantity>10.25</Remaining_Quantity><QtyInSecondaryUoM>2</QtyInSecondaryUoM></ItemLocation>"
                     "<ItemLocation><Key>2</Key><Item_No>P-1</Item_No><Lot_No>B2</Lot_No>"
                     "<Remaining_Quantity>1</Remaining_Quantity></ItemLocation>");
    };
    // Batch, location, filters sent, quantity, secondary, batch back.
    const struct {
        // An empty Lot sends no batch filter, which leaves two filters instead of three.
        // LocationSent differs from Location in one case: the name is cut to ten characters, so
        // RAKTAR-HOSSZU-NEV goes out as RAKTAR-HOS.
        const char* Lot;
        const char* Location;
        int Filters;
        double Q, Q2;
        const char* Batch;
        const char* LocationSent;
    } cases[] = {{"", "GYARTO", 2, 11.25, 2, "B2", "GYARTO"},
                 {"B7", "GYARTO", 3, 4.5, 0, "B7", "GYARTO"},
                 {"", "RAKTAR-HOSSZU-NEV", 2, 11.25, 2, "B2", "RAKTAR-HOS"},
                 {"", "NINCS", 2, 0, 0, "", "NINCS"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Location);
        // Cleared for each case, so that the count below proves a single request per query.
        FServer.ClearRequests();
        // The start values are ones no case expects, so the zeros and the empty batch of NINCS
        // must have been written by the call. Having no stock is a success, not a failure.
        double q = -1, q2 = -1;
        QString batch = QStringLiteral("x");
        ASSERT_TRUE(NavCikkek::ifTervixNav_GetItemQuantity(QStringLiteral("P-1"), QString::fromLatin1(c.Lot),
                                                           QString::fromLatin1(c.Location), q, q2, batch));
        EXPECT_DOUBLE_EQ(q, c.Q);
        EXPECT_DOUBLE_EQ(q2, c.Q2);
        EXPECT_EQ(batch, QString::fromLatin1(c.Batch));
        ASSERT_EQ(FServer.RequestCount(), 1);
        const QByteArray body = FServer.Requests()[0].Body;
        EXPECT_EQ(body.count("<ns1:filter>"), c.Filters);
        EXPECT_TRUE(body.contains("<ns1:Field>Location_Code</ns1:Field><ns1:Criteria>" + QByteArray(c.LocationSent)
                                  + "</ns1:Criteria>"));
        // An empty element may be written in either of two equivalent ways, and both are accepted.
        EXPECT_TRUE(body.contains("<ns1:bookmarkKey></ns1:bookmarkKey><ns1:setSize>0</ns1:setSize>")
                    || body.contains("<ns1:bookmarkKey/><ns1:setSize>0</ns1:setSize>"));
    }
    EXPECT_TRUE(Naplo().contains(L("    Készlet: .000  Másodlagos készlet: .000  Adagszám: ''")));

    // A quantity that does not convert fails the query, naming the field.
    FAnswer = [](const navtest::TNavKeres&) -> QByteArray {
        return Lista("<ItemLocation><Key>1</Key><Item_No>P-1</Item_No><Lot_No>B1</Lot_No>"
                     "<Remaining_Quantity>12,5</Remaining_Quantity></ItemLocation>");
    };
    // A decimal comma is not read as 12 or taken as 0: the whole query fails, and the last error
    // quotes the field and the text received.
    double q = -1, q2 = -1;
    QString batch;
    EXPECT_FALSE(NavCikkek::ifTervixNav_GetItemQuantity(QStringLiteral("P-1"), QString(), QStringLiteral("GYARTO"), q,
                                                        q2, batch));
    EXPECT_EQ(NavKozos::UtolsoHiba(), L("A(z) Remaining_Quantity mező értéke nem szám: \"12,5\""));
}

TEST_F(NavKeszlet, StockEntriesGetTheTypeAndLocationNames)
{
    // The one call reads two pages, the locations for their names and the stock entries, so the
    // answer is chosen by page.
    FAnswer = [](const navtest::TNavKeres& k) -> QByteArray {
        if (k.Page == QLatin1String("WS_Location"))
            return Lista("<WS_Location><Key>1</Key><Code>R1</Code><Name>Fő raktár</Name></WS_Location>");
        return Lista("<ItemLocation><Key>1</Key><Item_No>P-1</Item_No><Entry_Type>Purchase</Entry_Type>"
                     "<Location_Code>R1</Location_Code><Lot_No>B1</Lot_No><Remaining_Quantity>3</Remaining_Quantity></ItemLocation>"
                     "<ItemLocation><Key>2</Key><Item_No>P-1</Item_No><Entry_Type>_blank_</Entry_Type>"
                     "<Location_Code>R9</Location_Code><Remaining_Quantity>1.5</Remaining_Quantity></ItemLocation>");
    };
    // Drops any location list held from an earlier call, so that the names come from this test's
    // answer. It is repeated below so that later tests do not see this list.
    NavCikkek::FreeWSLocation();
    // The caller supplies the dataset with its fields, and the call fills it by these names.
    TClientDataSet d;
    for (const char* f : {"ItemNo", "EntryType", "LocationCode", "LocationName", "LotNo"})
        d.FieldDefs().Add(QString::fromLatin1(f), ftWideString, 50);
    d.FieldDefs().Add(QStringLiteral("Quantity"), ftFloat);
    d.CreateDataSet();
    ASSERT_TRUE(NavCikkek::ifTervixNav_GetItemLocSync(QStringLiteral("P-1"), &d, nullptr));
    QStringList rows;
    for (d.First(); !d.Eof(); d.Next())
        rows << QStringList{d.FieldByName(QStringLiteral("ItemNo"))->AsString(), d.FieldByName(QStringLiteral("EntryType"))->AsString(),
                            d.FieldByName(QStringLiteral("LocationCode"))->AsString(),
                            d.FieldByName(QStringLiteral("LocationName"))->AsString(), d.FieldByName(QStringLiteral("LotNo"))->AsString(),
                            QString::number(d.FieldByName(QStringLiteral("Quantity"))->AsFloat())}
                    .join(QLatin1Char('|'));
    // Purchase becomes its Hungarian name, while _blank_ becomes empty. R9 is not among the
    // locations, so its code is kept and its name stays empty; the second entry has no batch
    // either.
    EXPECT_EQ(rows, (QStringList{L("P-1|Beszerzés|R1|Fő raktár|B1|3"), L("P-1||R9|||1.5")}));
    EXPECT_EQ(NavAblak::Aktualis(), nullptr);
    NavCikkek::FreeWSLocation();
    const QStringList& nevek = NavCikkek::EntryTypeNevek();
    ASSERT_EQ(nevek.size(), 10);
    EXPECT_EQ(NavCikkek::EntryTypeNev(QStringLiteral("Assembly_Output")), L("Összeállítási készletrevétel"));
    // An entry type outside the list gives an empty name, not the raw text.
    EXPECT_EQ(NavCikkek::EntryTypeNev(QStringLiteral("Valami")), QString());
}

}  // namespace

}  // namespace test_navcikkek
