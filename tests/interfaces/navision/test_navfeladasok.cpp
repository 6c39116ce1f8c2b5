// Job data into NAV against a stand-in that books what it was sent and can
// fail a line the first time: an invoice and a batch of material usage sent
// again after a stop arrive with each line once and one posting, the update
// and create split of material requests, the entry types, the job entries.
#include "ui/frmnyomtasicelvalasztasa.h"
#include "hooks/interfaceshooks.h"
#include "interfaces/navision/navablak.h"
#include "interfaces/navision/navcikkek.h"
#include "interfaces/navision/navcimke.h"
#include "interfaces/navision/navfeladasok.h"
#include "interfaces/navision/navgyartaskoziform.h"
#include "interfaces/navision/navkozos.h"
#include "interfaces/navision/navpartnerek.h"
#include "invoicing/szamlamentes.h"
#include "jobbag/dmtaskapopupmenu.h"
#include "tests/interfaces/navision/navtestserver.h"

#include "platform/core/utf8.h"
#include "platform/db/pgconnection.h"
#include "platform/grid/cxgrid.h"
#include "platform/gui/dialogs.h"
#include "tests/support/pdfpreview.h"

#include <QMap>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace test_navfeladasok {

namespace {

// Reads one element of a request and tells three cases apart: <ns1:No>7</ns1:No> gives "7", the
// self-closing <ns1:No/> gives an empty text, and a missing element gives "<absent>". Tests can
// therefore check that a field was sent empty, or not sent at all.
QString Elem(const QByteArray& Body, const QString& Name)
{
    if (Body.contains("<ns1:" + Name.toUtf8() + "/>"))
        return QString();
    // The lazy match ends at the first closing tag, so a body with several rows yields the first
    // value. The name goes into the pattern unescaped and must be a plain element name. Entities
    // in the value are not decoded.
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("<ns1:%1>(.*?)</ns1:%1>").arg(Name)).match(QString::fromUtf8(Body));
    return m.hasMatch() ? m.captured(1) : QStringLiteral("<absent>");
}

// NAV's books: the movements by pack and line, the posted packs, the jobs it knows.
class NavKonyvSuite : public navtest::NavSuite {
protected:
    void SetUp() override
    {
        navtest::NavSuite::SetUp();
        Db().Truncate({QStringLiteral("szamfo"), QStringLiteral("szamal"), QStringLiteral("taska"), QStringLiteral("terhel"),
                       QStringLiteral("termel"), QStringLiteral("partner")});
        // The user table is not truncated with the others, so the row is deleted first to make the
        // insert repeatable.
        Db().Exec(QStringLiteral("delete from felhasznalo where kod = 950; insert into felhasznalo (kod, nev) values (950, 'Teszt Elek')"));
        // The answers read the fixture's members at the moment of the request, so a test can
        // change NAV's state between two sendings without installing a new function.
        FAnswer = [this](const navtest::TNavKeres& k) -> QByteArray {
            // A job counts as known when its number is in FMunkak. The empty answer means not
            // found, which makes the code under test try to send the job bag first.
            if (k.Page == QLatin1String("WS_Job"))
                return FMunkak.contains(Elem(k.Body, QStringLiteral("No")))
                           ? "<WS_Job><Key>J</Key><No>" + Elem(k.Body, QStringLiteral("No")).toUtf8() + "</No></WS_Job>"
                           : QByteArray();
            if (k.Page == QLatin1String("Inteface_Functions")) {
                // One entry is added for each call, so a pack posted twice shows up twice.
                FKonyvelt << Elem(k.Body, QStringLiteral("packID"));
                return "<return_value>OK</return_value>";
            }
            if (k.Page == QLatin1String("WS_Job_Movement")) {
                const QString line = Elem(k.Body, QStringLiteral("Line_No"));
                // remove() is true only while the line is still in the set: the first attempt
                // fails and takes it out, the next one succeeds. The return comes before the
                // booking, so a refused line leaves no movement.
                if (FHibasSor.remove(line))
                    return "FAULT:A sor nem menthető: " + line.toUtf8();
                // A list, not a set: a line sent twice must stay visible as a duplicate, and the
                // order of arrival is kept. The two maps below hold one value per line, the last
                // one sent.
                FMozgasok << qMakePair(Elem(k.Body, QStringLiteral("PackID")), line);
                FTipusok[line] = Elem(k.Body, QStringLiteral("Entry_Type"));
                FDevizak[line] = Elem(k.Body, QStringLiteral("Currency_code"));
                return "<WS_Job_Movement><Key>M-" + line.toUtf8() + "</Key><Line_No>" + line.toUtf8() + "</Line_No></WS_Job_Movement>";
            }
            if (k.Page == QLatin1String("WS_Tervix_Material_Request")) {
                // Reading returns what the test put into FIgenyek. Updates, creations and
                // deletions get an empty list as answer and are not booked, so tests look them up
                // among the recorded requests with Kuldesek.
                if (k.Operation == QLatin1String("ReadMultiple"))
                    return "<ReadMultiple_Result>" + FIgenyek + "</ReadMultiple_Result>";
                return "<" + k.Page.toUtf8() + "_List/>";
            }
            if (k.Page == QLatin1String("WS_JobEntry"))
                return "<ReadMultiple_Result>" + FTetelek + "</ReadMultiple_Result>";
            return "FAULT:unexpected";
        };
    }

    // Picks the recorded requests of one page and operation in the order they came. Clearing
    // FKeresek beforehand limits the result to what follows.
    QList<navtest::TNavKeres> Kuldesek(const QString& Page, const QString& Operation)
    {
        QList<navtest::TNavKeres> l;
        for (const navtest::TNavKeres& k : Keresek())
            if (k.Page == Page && k.Operation == Operation)
                l << k;
        return l;
    }

    // Job numbers NAV knows, and the line numbers it refuses once.
    QSet<QString> FMunkak, FHibasSor;
    QList<QPair<QString, QString>> FMozgasok;   // pack, line
    // Pack numbers in the order they were posted.
    QStringList FKonyvelt;
    QMap<QString, QString> FTipusok, FDevizak;
    // Raw XML rows placed into the ReadMultiple answers; empty means NAV has none.
    QByteArray FIgenyek, FTetelek;
};

using NavSzamlaFeladas = NavKonyvSuite;

TEST_F(NavSzamlaFeladas, AnInvoiceWhoseThirdLineFailsSentAgainEndsWithEachLineOnceAndOnePosting)
{
    FMunkak << QStringLiteral("7");
    Db().Exec(QStringLiteral(
        "insert into szamfo (kod, szamlaszam, userkod, netto, arfolyam, dev, kelt) values (1, 'SZ-2026/1', 950, 400, 1, 'HUF', '2026-02-01');"
        "insert into szamal (id, kod, taska, nev, db, netto, afa) values (11, 1, 7, 'Első', 1, 100, 27), "
        "(12, 1, 7, 'Második', 1, 100, 27), (13, 1, 7, 'Harmadik', 1, 100, 27), (14, 1, 7, 'Negyedik', 1, 100, 27)"));
    // The line number sent to NAV is the id of the szamal row, so this refuses the third line.
    FHibasSor << QStringLiteral("13");
    {
        TDialogScript s;
        s.Expect(L("A(z) SZ-2026/1 számú számla feladása a Navision felé nem sikerült!"), QStringLiteral("OK"));
        // With true as the last argument the failure comes up in a message box, which the script
        // answers. The test of sending by hand passes false and gets the waiting window instead.
        EXPECT_FALSE(NavFeladasok::ifTervixNav_SendInvoice(1, nullptr, true));
    }
    EXPECT_TRUE(NavKozos::UtolsoHiba().contains(L("Részleges feladás: a számla 4 sorából 2 van a Navisionban"))) << NavKozos::UtolsoHiba().toStdString();
    ASSERT_EQ(FMozgasok.size(), 2);
    // An incomplete invoice must not be posted. This differs from material usage further down,
    // where the part that arrived is posted straight away.
    EXPECT_TRUE(FKonyvelt.isEmpty());
    const QString pack = FMozgasok[0].first;
    ASSERT_TRUE(NavFeladasok::ifTervixNav_SendInvoice(1, nullptr, true)) << NavKozos::UtolsoHiba().toStdString();
    QStringList sorok;
    for (const auto& m : FMozgasok) {
        // The pack number has to survive the failure; with a new one NAV would hold the invoice in
        // two halves.
        EXPECT_EQ(m.first, pack);
        sorok << m.second;
    }
    EXPECT_EQ(sorok, (QStringList{QStringLiteral("11"), QStringLiteral("12"), QStringLiteral("13"), QStringLiteral("14")}));
    EXPECT_EQ(FKonyvelt, QStringList{pack});
    EXPECT_EQ(FTipusok.value(QStringLiteral("11")), QStringLiteral("Invoice"));
    // The home currency, HUF, goes out as an empty element; the EUR memo in the next test carries
    // its code. A missing element would read "<absent>" here and fail.
    EXPECT_EQ(FDevizak.value(QStringLiteral("11")), QString());
    // Posted: a third sending is refused before any movement goes out.
    FKeresek.clear();
    {
        TDialogScript s;
        s.Expect(L("már könyvelve van a Navisionban"), QStringLiteral("OK"));
        EXPECT_FALSE(NavFeladasok::ifTervixNav_SendInvoice(1, nullptr, true));
    }
    EXPECT_TRUE(Kuldesek(QStringLiteral("WS_Job_Movement"), QStringLiteral("Create")).isEmpty());
    EXPECT_EQ(FKonyvelt.size(), 1);
}

TEST_F(NavSzamlaFeladas, ACreditMemoInForeignCurrencyAndAnInvoiceWithoutLines)
{
    FMunkak << QStringLiteral("8");
    // Invoice 2 is negative in both its net total and its line's quantity. Invoice 3 has a head
    // but no row in szamal.
    Db().Exec(QStringLiteral(
        "insert into szamfo (kod, szamlaszam, userkod, netto, arfolyam, dev) values (2, 'J-1', 950, -50, 390.5, 'EUR'), "
        "(3, 'Ü-1', 950, 10, 1, 'HUF'); insert into szamal (id, kod, taska, nev, db, netto, afa) values (21, 2, 8, 'Vissza', -1, 50, 27)"));
    ASSERT_TRUE(NavFeladasok::ifTervixNav_SendInvoice(2, nullptr, true)) << NavKozos::UtolsoHiba().toStdString();
    EXPECT_EQ(FTipusok.value(QStringLiteral("21")), QStringLiteral("CreditMemo"));
    EXPECT_EQ(FDevizak.value(QStringLiteral("21")), QStringLiteral("EUR"));
    // The job bag sending it tries shows its window, modal after its failure.
    navtest::TRendbenNyomo rendben;
    TDialogScript s;
    s.Expect(L("Sikertelen táska feladás miatt a számlaadatok NEM KERÜLTEK ÁTADÁSRA!"), QStringLiteral("OK"));
    EXPECT_FALSE(NavFeladasok::ifTervixNav_SendInvoice(3, nullptr, true));
    // The helper presses Rendben and counts the presses. Without it the modal window would wait
    // for ever; a count of one shows that a single window asked.
    EXPECT_EQ(rendben.Darab(), 1);
}

TEST_F(NavSzamlaFeladas, TheQueuedStepKeepsWhatNavTookAndWaitsForTheNextRunAfterAFailure)
{
    // Connects the NAV handlers; the tests of the queue and of the pop-up menu call it before
    // using either.
    NavisionInit::Initialization();
    FMunkak << QStringLiteral("7");
    // The queue table is not among those truncated in SetUp, so old steps are deleted here;
    // otherwise they would be processed too.
    Db().Exec(QStringLiteral(
        "delete from szamla_utomunka; insert into szamfo (kod, szamlaszam, userkod, netto, arfolyam) values (4, 'SZ-4', 950, 200, 1);"
        "insert into szamal (id, kod, taska, nev, db, netto, afa) values (41, 4, 7, 'A', 1, 100, 27), (42, 4, 7, 'B', 1, 100, 27);"
        "insert into szamla_utomunka (tipus, szamfo_kod, sorrend) values ('NAVISION', 4, 1)"));
    FHibasSor << QStringLiteral("42");
    {
        TDialogScript s;
        s.Expect(L("A(z) SZ-4 számú számla feladása a Navision felé nem sikerült!"), QStringLiteral("OK"));
        TervixSzamlaMentes::UtomunkaFeldolgozas();
    }
    // The step's outcome is read from its row. After a failure kesz stays null, which keeps the
    // step due, and hiba holds NAV's own message.
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select (kesz is null) || '|' || (hiba like '%A sor nem menthető: 42%') "
                                             "from szamla_utomunka where szamfo_kod = 4")),
              QStringLiteral("true|true"));
    // NAV took 41 and refused 42, so one line is recorded as sent. The next run must leave out
    // that line.
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select count(*) from navision_feladas where tervix_tabla = 'szamal'")),
              QStringLiteral("1"));
    // No dialog is scripted this time, as the second run is expected to succeed without asking.
    TervixSzamlaMentes::UtomunkaFeldolgozas();
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select (kesz is not null)::text from szamla_utomunka where szamfo_kod = 4")),
              QStringLiteral("true"));
    ASSERT_EQ(FMozgasok.size(), 2);
    EXPECT_EQ(FMozgasok[0].first, FMozgasok[1].first);
    EXPECT_EQ(FKonyvelt, QStringList{FMozgasok[0].first});
}

// Sent by hand: the window shows the failure and waits for Rendben, no
// message box; after the resend it shows the success and waits again.
TEST_F(NavSzamlaFeladas, ByHandTheWindowCarriesTheOutcomeAndWaitsForRendben)
{
    FMunkak << QStringLiteral("7");
    Db().Exec(QStringLiteral(
        "insert into szamfo (kod, szamlaszam, userkod, netto, arfolyam, dev) values (5, 'SZ-5', 950, 200, 1, 'HUF');"
        "insert into szamal (id, kod, taska, nev, db, netto, afa) values (51, 5, 7, 'A', 1, 100, 27), (52, 5, 7, 'B', 1, 100, 27)"));
    FHibasSor << QStringLiteral("52");
    navtest::TRendbenNyomo rendben;
    {
        // The script expects nothing, so Ok() afterwards shows that no message box came up.
        TDialogScript s;
        EXPECT_FALSE(NavFeladasok::ifTervixNav_SendInvoice(5, nullptr, false));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(rendben.Darab(), 1);
    EXPECT_TRUE(Naplo().contains(L("ERROR: (ifTervixNav_SendInvoice) A sor nem menthető: 52"))) << Naplo().toStdString();
    // Once Rendben has been pressed the window must be gone, or the resend would start with the
    // old one still current.
    EXPECT_EQ(NavAblak::Aktualis(), nullptr);
    {
        TDialogScript s;
        EXPECT_TRUE(NavFeladasok::ifTervixNav_SendInvoice(5, nullptr, false)) << NavKozos::UtolsoHiba().toStdString();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // The count goes from one to two: the successful sending has to wait for Rendben as well.
    EXPECT_EQ(rendben.Darab(), 2);
    ASSERT_EQ(FMozgasok.size(), 2);
    EXPECT_EQ(FKonyvelt, QStringList{FMozgasok[0].first});
}

using NavGyartaskoziKuldes = NavKonyvSuite;

TEST_F(NavGyartaskoziKuldes, ABatchThatStopsMidwayIsPostedAndTheRestGoesOnceWhenSentAgain)
{
    // LineNo equals kod and is the number NAV sees. A null x_if_date marks a row as unsent, and
    // the five rows cover both entry types and the kind that stays at home.
    Db().Exec(QStringLiteral(
        "insert into navgyartaskozi (kod, JobNo, LineNo, DocumentNo, ItemNo, Quantity, jogcim, x_ins_user) values "
        "(1, 'T-9', 1, '1', 'P-1', 10, '1', 950), (2, 'T-9', 2, '2', 'P-1', 2, 'M', 950), "
        "(3, 'T-9', 3, '3', 'P-1', 1, '3', 950), (4, 'T-9', 4, '4', 'P-2', 5, 'S', 950), "
        "(5, 'T-9', 5, '5', 'P-2', 7, '5', 950)"));
    FHibasSor << QStringLiteral("3");
    const NavFeladasok::TMozgasKuldes elso = NavFeladasok::GyartaskoziKuldes(QStringLiteral("T-9"), {}, nullptr, true);
    // Rows 1 and 2 go out and 3 is refused, which leaves 3 and 4. Row 5 is of a kind that is not
    // sent, so it does not count as left over: Hatra is 2, not 3.
    EXPECT_EQ(elso.Elkuldve, 2);
    EXPECT_EQ(elso.Hatra, 2);
    // The sent part is posted even though the batch stopped, so its pack is closed.
    EXPECT_TRUE(elso.Konyvelve);
    EXPECT_EQ(FKonyvelt, QStringList{elso.PackID});
    const NavFeladasok::TMozgasKuldes masodik = NavFeladasok::GyartaskoziKuldes(QStringLiteral("T-9"), {}, nullptr, true);
    EXPECT_EQ(masodik.Elkuldve, 2);
    EXPECT_EQ(masodik.Hatra, 0);
    EXPECT_TRUE(masodik.Konyvelve);
    // Because the first pack has been posted, the rest needs a pack number of its own.
    EXPECT_NE(masodik.PackID, elso.PackID);
    QStringList sorok;
    for (const auto& m : FMozgasok)
        sorok << m.second;
    EXPECT_EQ(sorok, (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")}));
    EXPECT_EQ(FKonyvelt, (QStringList{elso.PackID, masodik.PackID}));
    // Kind "M" and "S" are returns, "1" and "3" consumption; "5" is never sent.
    EXPECT_EQ(FTipusok.value(QStringLiteral("1")), QStringLiteral("Consumption"));
    EXPECT_EQ(FTipusok.value(QStringLiteral("2")), QStringLiteral("Return"));
    EXPECT_EQ(FTipusok.value(QStringLiteral("4")), QStringLiteral("Return"));
    // The one row still without a date is row 5; rows 1 to 4 were stamped when they were sent.
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select count(*) from navgyartaskozi where x_if_date is null")), QStringLiteral("1"));
    // Nothing left: a third run sends and posts nothing.
    FKeresek.clear();
    const NavFeladasok::TMozgasKuldes harmadik = NavFeladasok::GyartaskoziKuldes(QStringLiteral("T-9"), {}, nullptr, true);
    EXPECT_EQ(harmadik.Elkuldve, 0);
    // With nothing to send there must be no posting of an empty pack either, so the request list
    // stays empty although row 5 is still undated.
    EXPECT_TRUE(Keresek().isEmpty());
}

using NavAnyagigeny = NavKonyvSuite;

TEST_F(NavAnyagigeny, ARequestNavHasIsUpdatedTheOtherCreatedAndNoScheduleMeansNoRequest)
{
    // Both jobs are known to NAV, so the calls go on to the material rows instead of sending the
    // job bags first.
    FMunkak << QStringLiteral("T-5") << QStringLiteral("T-6");
    // T-5 has an active schedule entry on 2 May and an inactive, earlier one on 1 April; T-6 has a
    // material row but no schedule.
    Db().Exec(QStringLiteral(
        "insert into taska (szam, taskaszam) values (50, 'T-5'), (60, 'T-6');"
        "insert into terhel (kod, taska, nev, db, me, x, y) values (501, 50, 'Ofszet', 1000, 'ív', 700, 1000), "
        "(502, 50, 'Karton', 20, 'ív', 640, 900), (601, 60, 'Fólia', 1, 'm', 0, 0);"
        "insert into termel (taska, x_aktiv, idopont) values (50, true, '2026-05-02 08:00'), (50, false, '2026-04-01 08:00')"));
    // NAV holds a request for row 501 and none for 502. The pairing goes by Line_No, which carries
    // the kod of the terhel row.
    FIgenyek = "<WS_Tervix_Material_Request><Key>R-501</Key><Job_No>T-5</Job_No><Line_No>501</Line_No>"
               "<Notification>NAV saját</Notification></WS_Tervix_Material_Request>";
    ASSERT_TRUE(NavFeladasok::ifTervixNav_SendMaterialRequest(QStringLiteral("T-5"), nullptr)) << NavKozos::UtolsoHiba().toStdString();
    const QList<navtest::TNavKeres> upd = Kuldesek(QStringLiteral("WS_Tervix_Material_Request"), QStringLiteral("UpdateMultiple"));
    const QList<navtest::TNavKeres> cre = Kuldesek(QStringLiteral("WS_Tervix_Material_Request"), QStringLiteral("CreateMultiple"));
    ASSERT_EQ(upd.size(), 1);
    ASSERT_EQ(cre.size(), 1);
    // An update has to name NAV's own key, taken from the read answer. For the created row the key
    // must be left out entirely, which is why "<absent>" is expected there and not an empty text.
    EXPECT_EQ(Elem(upd[0].Body, QStringLiteral("Key")), QStringLiteral("R-501"));
    // The element name is spelled the way it is sent. The value comes from the row's y, 1000.
    EXPECT_EQ(Elem(upd[0].Body, QStringLiteral("Item_Lenght")), QStringLiteral("1000"));
    EXPECT_EQ(Elem(cre[0].Body, QStringLiteral("Line_No")), QStringLiteral("502"));
    EXPECT_EQ(Elem(cre[0].Body, QStringLiteral("Key")), QStringLiteral("<absent>"));
    // The date comes from the active entry. If the inactive one were counted, the earlier
    // 2026-04-01 would win.
    EXPECT_EQ(Elem(cre[0].Body, QStringLiteral("First_Program_Date")), QStringLiteral("2026-05-02"));
    // No active schedule entry: no request at all; the window waits for Rendben.
    navtest::TRendbenNyomo rendben;
    EXPECT_FALSE(NavFeladasok::ifTervixNav_SendMaterialRequest(QStringLiteral("T-6"), nullptr));
    EXPECT_EQ(NavKozos::UtolsoHiba(), L("A megadott táskához (T-6) nem tartozik anyagigénylés!"));
    // A charge row NAV never received: false, no error line.
    FIgenyek.clear();
    // The row is first looked up at NAV. Finding no request is a normal outcome, told by the
    // return value and not by the log.
    EXPECT_FALSE(NavFeladasok::ifTervixNav_DropMaterialRequest(999));
    EXPECT_FALSE(Naplo().contains(QStringLiteral("ERROR: (ifTervixNav_DropMaterialRequest)")));
}

TEST_F(NavAnyagigeny, JobEntriesIntoATemporaryTableAndNoneIsAnEmptyTable)
{
    FTetelek = "<WS_JobEntry><Key>1</Key><Entry_No>7</Entry_No><Document_No>D1</Document_No><Posting_Date>2026-01-31</Posting_Date>"
               "<Amount>-12.5</Amount><Global_Dimension_2_Code>T-5</Global_Dimension_2_Code></WS_JobEntry>";
    QString tabla;
    ASSERT_TRUE(NavFeladasok::ifTervixNav_JobEntry(QStringLiteral("T-5"), tabla, nullptr));
    // The name is handed back through the parameter. It contains capitals, so SQL has to quote it:
    // PostgreSQL folds unquoted names to lower case and would not find the table.
    ASSERT_TRUE(tabla.startsWith(QStringLiteral("TMP_navjobentr"))) << tabla.toStdString();
    // A temporary table can be seen only in the session that created it, so the query goes through
    // GlobalPgConnection and not through Db().
    EXPECT_EQ(GlobalPgConnection->QueryValue(QStringLiteral("select EntryNo || '|' || DocumentNo || '|' || PostingDate || '|' || Amount from ")
                                             + TPgConnection::QuoteIdent(tabla))
                  .toString(),
              QStringLiteral("7|D1|2026-01-31|-12.5"));
    FTetelek.clear();
    QString ures;
    // No entries is a success with an empty table, so a caller can query the table without a
    // special case.
    ASSERT_TRUE(NavFeladasok::ifTervixNav_JobEntry(QStringLiteral("T-5"), ures, nullptr));
    EXPECT_EQ(GlobalPgConnection->QueryValue(QStringLiteral("select count(*) from ") + TPgConnection::QuoteIdent(ures)).toInt(), 0);
    EXPECT_EQ(NavAblak::Aktualis(), nullptr);
    // Shown in the result window, then the table is gone.
    const QString Temp = QStringLiteral("select count(*) from pg_class where relname like 'TMP_navjobentr%' and relpersistence = 't'");
    // Starts at -1, a value no count can give, so a form that never opened cannot pass the check
    // at the end.
    int sorok = -1;
    QString cim;
    {
        TDialogScript s;
        s.ExpectForm(QStringLiteral("TTervixSQLFuttatasForm"), [&](TForm* f) {
            cim = f->windowTitle();
            // Counted while the form is open, the moment when its table must still exist.
            sorok = GlobalPgConnection->QueryValue(Temp).toInt();
            return mrOk;
        });
        EXPECT_TRUE(NavFeladasok::ifTervixNav_ShowJobEntries(QStringLiteral("T-5"), nullptr));
    }
    EXPECT_EQ(cim, L("Elő-Utó kalkulációs adatok"));
    // The two tables made earlier in this test may still be there, so the counts are compared with
    // each other: one table fewer after the window than during it.
    EXPECT_EQ(sorok, GlobalPgConnection->QueryValue(Temp).toInt() + 1);
}

}  // namespace


// The job-bag pop-up's NAV items run only while the link is on at the click.
TEST_F(NavAnyagigeny, ThePopUpItemsSendOnlyWhileTheLinkIsOn)
{
    FMunkak << QStringLiteral("T-5");
    Db().Exec(QStringLiteral("insert into taska (szam, taskaszam) values (50, 'T-5');"
                             "insert into terhel (kod, taska, nev, db, me, x, y) values (501, 50, 'Ofszet', 1000, 'ív', 700, 1000);"
                             "insert into termel (taska, x_aktiv, idopont) values (50, true, '2026-05-02 08:00')"));
    NavisionInit::Initialization();
    const auto& menu = dmTaskaPopupmenu::MenuProcok();
    // The handlers are already registered at this point. Switching the option off afterwards shows
    // that it is read at the click and not at registration.
    GlobalOpcioTabla()->WriteBool(QStringLiteral("JGNAV_AKTIV"), false);
    menu.at(QStringLiteral("btnNAVAnyagigeny"))(50, QStringLiteral("T-5"));
    EXPECT_TRUE(Keresek().isEmpty());
    GlobalOpcioTabla()->WriteBool(QStringLiteral("JGNAV_AKTIV"), true);
    menu.at(QStringLiteral("btnNAVAnyagigeny"))(50, QStringLiteral("T-5"));
    EXPECT_EQ(Kuldesek(QStringLiteral("WS_Tervix_Material_Request"), QStringLiteral("CreateMultiple")).size(), 1);
    // The requisitions page's delete notice: NAV's request of the row is deleted.
    FIgenyek = "<WS_Tervix_Material_Request><Key>R-501</Key><Job_No>T-5</Job_No><Line_No>501</Line_No></WS_Tervix_Material_Request>";
    // The notice carries the kod of the terhel row. NAV deletes by its own key, so the request has
    // to be read first to turn 501 into R-501.
    InterfacesHooks.NavisionAnyagigenyTorlesProc(501);
    const QList<navtest::TNavKeres> torles = Kuldesek(QStringLiteral("WS_Tervix_Material_Request"), QStringLiteral("Delete"));
    ASSERT_EQ(torles.size(), 1);
    EXPECT_EQ(Elem(torles[0].Body, QStringLiteral("Key")), QStringLiteral("R-501"));
    // The option is stored outside the test object, so it is switched off again for the tests that
    // follow.
    GlobalOpcioTabla()->WriteBool(QStringLiteral("JGNAV_AKTIV"), false);
}

// The usage form against NAV's stock and books: the items of navcikk, a
// stock of 100 for every item and batch at GYÁRTÓ.
class NavGyartaskoziForm : public NavKonyvSuite {
protected:
    void SetUp() override
    {
        NavKonyvSuite::SetUp();
        Db().Truncate({QStringLiteral("mgep"), QStringLiteral("ktghely")});
        // P100-A is not tracked by batch, R-20 is. With ktghely emptied, the machine with kod 5
        // supplies the cost centre the tests pick, which is the 5 expected in the stored rows.
        Db().Exec(QStringLiteral(
            "insert into taska (szam, taskaszam, cim) values (90, 'T-9', 'Katalógus');"
            "insert into mgep (kod, nev) values (5, 'Ívnyomó');"
            "insert into navcikk (No, No2, Description, BaseUnitofMeasure, UnitCost, ItemTrackingCode, Width, Length) values "
            "('P100-A', 'A2', 'Karton 300g', 'T', 2.5, '', 700, 1000), ('R-20', 'R2', 'Fólia', 'M2', 1, 'ADAG', 500, 0)"));
        // The booking answers are copied before FAnswer is replaced and captured by value. A
        // reference to FAnswer would make the new function call itself without end.
        const auto konyv = FAnswer;
        FAnswer = [this, konyv](const navtest::TNavKeres& k) -> QByteArray {
            if (k.Page == QLatin1String("ItemLocation")) {
                FKeszletKerdes << Elem(k.Body, QStringLiteral("Criteria"));
                // The stock is read from FKeszlet at each request and is the same for every item
                // and batch asked for.
                return "<ReadMultiple_Result><ItemLocation><Key>1</Key><Remaining_Quantity>" + FKeszlet
                       + "</Remaining_Quantity></ItemLocation></ReadMultiple_Result>";
            }
            if (k.Page == QLatin1String("WS_Location"))
                return "<ReadMultiple_Result><WS_Location><Key>1</Key><Code>GYÁRTÓ</Code><Name>Gyártói raktár</Name>"
                       "</WS_Location></ReadMultiple_Result>";
            // Pages other than stock and location fall through to the books, so movements and
            // postings are recorded as in the other suites.
            return konyv(k);
        };
    }
    void TearDown() override
    {
        // The location data is kept outside the form. It is freed here so that the next test loads
        // its own.
        NavCikkek::FreeWSLocation();
        NavKonyvSuite::TearDown();
    }
    static TfrmNavGyartaskoziFelhasznalas* Urlap(TForm* f) { return qobject_cast<TfrmNavGyartaskoziFelhasznalas*>(f); }
    QStringList FKeszletKerdes;
    QByteArray FKeszlet = "100";
};

TEST_F(NavGyartaskoziForm, UsageWithBrokenSheetsIsStoredSentAndPostedOnceAndEachPackageGetsALabel)
{
    QList<int> cimkek;
    TDialogScript s;
    s.ExpectForm(QStringLiteral("TfrmNavGyartaskoziFelhasznalas"), [&](TForm* f) {
        TfrmNavGyartaskoziFelhasznalas* u = Urlap(f);
        EXPECT_EQ(u->eTaskaCim->text(), L("Katalógus"));
        // Setting the text runs the same check as a scan, at once: the code is rewritten in the
        // item master's spelling and the name is filled in before the next line reads them.
        u->eVonalkod->setText(QStringLiteral("p100-a"));
        EXPECT_EQ(u->eVonalkod->text(), QStringLiteral("P100-A"));
        EXPECT_EQ(u->eMegnevezes->text(), L("Karton 300g"));
        EXPECT_TRUE(u->cxTablaBontas->isEnabled());
        u->ceHasznos->setValue(40);
        u->ceSelejt->setValue(2);
        u->cxTablaBontas->setChecked(true);
        u->ceMeretL->setValue(3);
        u->ceMeretS->setValue(1);
        // No cost centre yet: the form says so and stays open.
        u->b_MentesFeladas->click();
        // Index 0 is the blank entry, index 1 the first real cost centre. The second click then
        // runs the whole chain: confirmation, storing, sending and the label question.
        u->lcKoltseghely->setCurrentIndex(1);
        u->b_MentesFeladas->click();
        // Copied while the form still exists; it is gone by the time the rows are checked.
        cimkek = u->fKodok;
        return u->ModalResult();
    });
    // These dialogs open while the first form's callback is still running, so they are listed in
    // the order in which the two clicks raise them.
    s.Expect(L("Nem adott meg költséghelyet!"), QStringLiteral("OK"));
    s.ExpectForm(QStringLiteral("TTervixSQLFuttatasForm"), [](TForm*) { return mrOk; });
    // "Nem" declines the printing, so this test needs no stored printer.
    s.Expect(L("Sikeres feladás: 40,00 T [Hasznos és leesés] (P100-A) Karton 300g"), QStringLiteral("Nem"));
    EXPECT_TRUE(NAV_JobMovementForm::UjGyartaskoziFelhasznalas(QStringLiteral("T-9"), 950, QStringLiteral("Teszt Elek")));
    // Four rows are expected: 40 useful (1), 2 waste (3) and the two broken sizes. Waste keeps the
    // number P100-A, while the broken sheets go to P100-L and P100-S with their own entry type.
    // The medium size was left at zero and gets no row.
    EXPECT_EQ(Db().QueryValue(QStringLiteral(
                  "select string_agg(jogcim || ':' || ItemNo || ':' || Entrytype || ':' || Bar || ':' || CostCenter || ':' "
                  "|| locationcode || ':' || (LineNo = kod) || ':' || (x_if_date is not null), ',' order by jogcim) "
                  "from navgyartaskozi")),
              L("1:P100-A:0:P100-A:5:GYÁRTÓ:true:true,3:P100-A:0:P100-A:5:GYÁRTÓ:true:true,"
                "L:P100-L:3:P100-L:5:GYÁRTÓ:true:true,S:P100-S:3:P100-S:5:GYÁRTÓ:true:true"));
    ASSERT_EQ(FMozgasok.size(), 4);
    EXPECT_EQ(FTipusok.value(Db().QueryValue(QStringLiteral("select kod::text from navgyartaskozi where jogcim = 'L'"))),
              QStringLiteral("Return"));
    // One pack for the four movements, posted once.
    EXPECT_EQ(FKonyvelt, QStringList{FMozgasok[0].first});
    // One label for the used package, one for each broken sheet.
    EXPECT_EQ(cimkek.size(), 3);
    // The count reaches 3 only if the codes are three different rows of kinds 1, L and S, so the
    // waste row cannot be among them. value() gives 0 for a missing entry, so a short list fails
    // the test without crashing it.
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select count(*) from navgyartaskozi where jogcim in ('1','L','S') and kod in (")
                              + QString::number(cimkek.value(0)) + QLatin1Char(',') + QString::number(cimkek.value(1))
                              + QLatin1Char(',') + QString::number(cimkek.value(2)) + QLatin1Char(')')),
              QStringLiteral("3"));
}

// "Yes" to the label question after the posting: one label for each kept
// package, here into the preview.
TEST_F(NavGyartaskoziForm, YesToTheLabelQuestionPrintsOneLabelPerKeptPackage)
{
    // With a choice stored under the key the printer form stays closed; it is not in the script
    // below.
    TTervixEgyediTalcaInfoRec cel;
    cel.TalcaKod = 0;
    const QString kulcs = QString::fromLatin1(NavCimkeNyomtatasiCel);
    frmNyomtasiCelValasztasa::EgyediTalcaInfoMentes(kulcs, cel);
    // The broken sheets' items as NAV's item master has them.
    Db().Exec(QStringLiteral("insert into navcikk (No, No2, Description, BaseUnitofMeasure, UnitCost, ItemTrackingCode, Width,"
                             " Length) values ('P100-L', 'L2', 'Karton L', 'T', 1, '', 700, 500),"
                             " ('P100-S', 'S2', 'Karton S', 'T', 1, '', 350, 500)"));
    QList<int> cimkek;
    TDialogScript s;
    s.ExpectForm(QStringLiteral("TfrmNavGyartaskoziFelhasznalas"), [&](TForm* f) {
        TfrmNavGyartaskoziFelhasznalas* u = Urlap(f);
        u->eVonalkod->setText(QStringLiteral("p100-a"));
        u->ceHasznos->setValue(40);
        u->ceSelejt->setValue(2);
        u->cxTablaBontas->setChecked(true);
        u->ceMeretL->setValue(3);
        u->ceMeretS->setValue(1);
        u->lcKoltseghely->setCurrentIndex(1);
        // Has to be ticked before saving, because the labels are printed within that click.
        u->cxElonezettel->setChecked(true);
        u->b_MentesFeladas->click();
        cimkek = u->fKodok;
        return u->ModalResult();
    });
    s.ExpectForm(QStringLiteral("TTervixSQLFuttatasForm"), [](TForm*) { return mrOk; });
    s.Expect(L("Indulhat a cimkenyomtatás?"), QStringLiteral("Igen"));
    // Created before the form runs, so that it is in place when the labels are printed.
    tvxtest::TPdfElonezet e;
    EXPECT_TRUE(NAV_JobMovementForm::UjGyartaskoziFelhasznalas(QStringLiteral("T-9"), 950, QStringLiteral("Teszt Elek")));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(cimkek.size(), 3);
    // Three runs, not one run of three pages: each label is a print job of its own.
    EXPECT_EQ(e.Futasok.size(), 3);
    frmNyomtasiCelValasztasa::EgyediTalcaInfoTorles(kulcs);
}

TEST_F(NavGyartaskoziForm, BarcodeChecksAgainstTheItemMasterAndItsBatchTracking)
{
    std::unique_ptr<TfrmNavGyartaskoziFelhasznalas, TFormDeleter> f(CreateForm<TfrmNavGyartaskoziFelhasznalas>(nullptr));
    f->Megnyitas(QStringLiteral("T-9"), QString(), 950, QStringLiteral("Teszt Elek"));
    const struct {
        const char* Kod;
        const char* Megnevezes;
        // Whether the stock field is marked, judged by its style sheet being set.
        bool KeszletPiros;
    } esetek[] = {
        {"R-", "A vonalkód legalább 4 karakter", false},
        {"X-99", "Ismeretlen vonalkód", false},
        {"P100-A;B7", "Ehhez a cikkhez nem tartozhat adagszám, de a vonalkódban szerepel!", true},
        {"R-20", "Ehhez a cikkhez adagszám megadása szükséges!", true},
        {"R-20; B7 ", "Fólia", false},
    };
    for (const auto& e : esetek) {
        // One form goes through the codes in turn, so the order matters: the last code follows two
        // marked cases and must take the mark off again.
        f->eVonalkod->setText(QString::fromLatin1(e.Kod));
        EXPECT_EQ(f->eMegnevezes->text(), L(e.Megnevezes)) << e.Kod;
        EXPECT_EQ(!f->eGYARTOKeszlet->styleSheet().isEmpty(), e.KeszletPiros) << e.Kod;
    }
    EXPECT_EQ(f->Adagszam(), QStringLiteral("B7"));
    EXPECT_EQ(f->eGYARTOKeszlet->text(), QStringLiteral("100,00"));
    // R-20, a foil in M2 with no length, cannot be split into broken sheets; the sheet item P100-A
    // can, as the first test of this suite shows.
    EXPECT_FALSE(f->cxTablaBontas->isEnabled());
    // More used than the batch holds marks the stock.
    f->ceHasznos->setValue(150);
    // 150 against a stock of 100. The mark was off after the accepted code, so it is the quantity
    // that sets it here.
    EXPECT_FALSE(f->eGYARTOKeszlet->styleSheet().isEmpty());
    // The earlier rows: sent ones green, unsent red, brought material white.
    Db().Exec(QStringLiteral("insert into navgyartaskozi (JobNo, jogcim, x_if_date) values "
                             "('T-9', '1', now()), ('T-9', '3', null), ('T-9', '5', null)"));
    // The query was opened by Megnyitas before these rows existed, so it has to be reopened to see
    // them.
    f->qNavGyartaskozi->Close();
    f->qNavGyartaskozi->Open();
    QStringList szinek;
    for (int i = 0; i < 3; ++i) {
        TcxStyle* st = nullptr;
        // The handler is called directly, with no painting. It leaves the style null where the
        // default look applies, noted here as "-".
        f->tvKorabbi->OnGetContentStyle(f->tvKorabbi, TcxCustomGridRecord(f->tvKorabbi, i), f->tvKorabbi->Columns(0), st);
        szinek << (st ? st->Color.name() : QStringLiteral("-"));
    }
    EXPECT_EQ(szinek, (QStringList{QStringLiteral("#c9fbc4"), QStringLiteral("#fde1e1"), QStringLiteral("-")}));
}

TEST_F(NavGyartaskoziForm, BroughtMaterialAloneIsStoredUnsentAndACancelledConfirmationStoresNothing)
{
    TDialogScript s;
    s.ExpectForm(QStringLiteral("TfrmNavGyartaskoziFelhasznalas"), [&](TForm* f) {
        TfrmNavGyartaskoziFelhasznalas* u = Urlap(f);
        u->eVonalkod->setText(QStringLiteral("P100-A"));
        u->lcKoltseghely->setCurrentIndex(1);
        // Yesterday's date brings up a question at every save, which is why the script has it
        // twice.
        u->deKonyvelesiDatum->setDate(QDate::currentDate().addDays(-1));
        u->ceHasznos->setValue(5);
        u->b_MentesFeladas->click();   // the confirmation cancelled
        // A cancelled confirmation also has to empty the form's temporary table, or the next save
        // would carry the abandoned 5 along. That table belongs to the form's session, hence the
        // global connection.
        EXPECT_EQ(GlobalPgConnection->QueryValue(QStringLiteral("select count(*) from ") + TPgConnection::QuoteIdent(u->tempGyartaskozi)).toInt(), 0);
        EXPECT_EQ(Db().QueryValue(QStringLiteral("select count(*) from navgyartaskozi")), QStringLiteral("0"));
        // With the used quantity back at zero only the remainder of 12.5 is left to store.
        u->ceHasznos->setValue(0);
        u->ceMaradek->setValue(12.5);
        u->b_MentesFeladas->click();
        return u->ModalResult();
    });
    s.Expect(L("Múltbéli könyvelési dátumot állított be"), QStringLiteral("Igen"));
    s.ExpectForm(QStringLiteral("TTervixSQLFuttatasForm"), [](TForm*) { return mrCancel; });
    s.Expect(L("Múltbéli könyvelési dátumot állított be"), QStringLiteral("Igen"));
    // For brought material alone this question takes the place of the confirmation form, which is
    // not scripted a second time.
    s.Expect(L("Csak 12,50 NM Hozott anyagot kíván rögzíteni?"), QStringLiteral("Igen"));
    // The exact comparison matters: between the heading and the question there is nothing but
    // blank lines, because no row was sent.
    s.Expect(L("Navision feladás:\n\n\nIndulhat a cimkenyomtatás?"), QStringLiteral("Nem"), TDialogScript::Exact);
    EXPECT_TRUE(NAV_JobMovementForm::UjGyartaskoziFelhasznalas(QStringLiteral("T-9"), 950, QStringLiteral("Teszt Elek")));
    // The null date here is the final state, not a pending one: kind 5 stays with the program and
    // is not sent later.
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select jogcim || ':' || Quantity || ':' || (x_if_date is null) from navgyartaskozi")),
              QStringLiteral("5:12.5:true"));
    EXPECT_TRUE(FMozgasok.isEmpty());
    EXPECT_TRUE(FKonyvelt.isEmpty());
    // An unknown job bag opens nothing.
    TDialogScript s2;
    s2.Expect(L("A keresett táska (T-404) nem található!"), QStringLiteral("OK"));
    // The job bag is looked up before a form is created, so the message is followed by a plain
    // false.
    EXPECT_FALSE(NAV_JobMovementForm::UjGyartaskoziFelhasznalas(QStringLiteral("T-404"), 950, QString()));
}

}  // namespace test_navfeladasok
