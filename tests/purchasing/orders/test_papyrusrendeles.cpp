// The merchant's electronic order: pack quantities (the VIP column on its
// installations, none for an article not in the list), rounding to whole
// packs, the delivery time asked for a day, one sub-order per delivery day
// with a reference of its own; and whole runs from the letter window
// against the loopback stand-in of the merchant's service, whose journal
// shows what was sent.
#include "purchasing/orders/papyrusrendeles.h"

#include "framework/tervixopciotabla.h"
#include "platform/core/exceptions.h"
#include "platform/core/sysutils.h"
#include "platform/core/datetime.h"
#include "platform/db/clientdataset.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "platform/gui/dialogs.h"
#include "purchasing/merchant/papyrus40_funkciok.h"
#include "purchasing/merchant/papyruscikkinfov40.h"
#include "purchasing/merchant/papyruspass.h"
#include "purchasing/merchant/purchasinginit.h"
#include "purchasing/orders/ujrend.h"
#include "tests/purchasing/levelfixture.h"
#include "tests/purchasing/merchant/merchantserver.h"
#include "tests/support/businesssuite.h"
#include "tests/support/globalscopes.h"
#include "tests/support/httpsserver.h"
#include "ui/frmshowanymemo.h"
#include "ui/progress_modal.h"

#include <QLineEdit>
#include <QTemporaryDir>
#include <QCheckBox>

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include "platform/core/utf8.h"

namespace test_papyrusrendeles {

namespace {

// The lookup under test reads rows of supplier 1300. P300 stands in the same table under supplier
// 77, so a query that forgot the supplier would find it and give 100 instead of 0.
class PapyrusSzabalyok : public tvxtest::BusinessSuite {
protected:
    void SetUp() override
    {
        // P100 gets two different pack sizes, so the result shows which column was read. P200 has
        // null in both columns. The delete comes first so that rows left by an earlier run are not
        // doubled.
        Db().Exec("delete from vnd_cikklista where vndcl_cikkszam in ('P100', 'P200', 'P300');"
                  "insert into vnd_cikklista (vndcl_sc_partnerkod, vndcl_cikkszam, vndcl_nev, vndcl_csomag,"
                  " vndcl_csomagvip) values (1300, 'P100', 'Ofszet', 500, 250), (1300, 'P200', 'Karton', null, null),"
                  " (77, 'P300', 'Másik beszállítóé', 100, 100)");
    }
};

// Compares two ways of writing the same log rows. Both sides are read back through Sorok, so
// whatever the database does to a value, such as rounding a time, happens to both alike.
class PapyrusNaplo : public tvxtest::BusinessSuite {
protected:
    void SetUp() override { Db().Exec("truncate papyrusv3_log restart identity"); }
    // The log rows in key order, keys left out.
    static QString Sorok()
    {
        // The key is removed from the compared text because the reference rows are rolled back
        // while a Postgres sequence keeps counting, so the second writing gets higher keys.
        // Ordering by the key still compares the order of the rows, and the coalesce makes an
        // empty table an empty string on both sides.
        return Conn()
            ->QueryValue(L("select coalesce(string_agg((to_jsonb(l) - 'kod')::text, ',' order by kod), '') from"
                           " papyrusv3_log l"))
            .toString();
    }
};

// Over random sub-orders (no line to seven, delivery times to the
// millisecond, texts with quotes, breaks and accents, lines with and
// without a status; the attempt written or not, answered or not), the
// attempt's rows, the outcome on them and the rows of a sub-order that
// failed before its attempt, each by one statement, equal the statements
// per line.
TEST_F(PapyrusNaplo, LogRowsByOneStatementEqualTheStatementsPerLine)
{
    using PapyrusRendeles::TNaploSor;
    // The fixed seed gives the same numbers in each run, so a failing round, named by the trace,
    // can be run again.
    std::mt19937 g(11917);
    // Gives 0 to n - 1 and needs n above zero, since it is the divisor. The cast keeps the
    // remainder unsigned, so it cannot turn negative.
    const auto v = [&g](int n) { return int(g() % unsigned(n)); };
    for (int kor = 0; kor < 16; ++kor) {
        SCOPED_TRACE(kor);
        Db().Exec("truncate papyrusv3_log");
        QList<TNaploSor> naplo;
        // Zero to seven lines, the count drawn once before the loop. Quantities run from -10 to
        // 4989, and the status is -1, 0 or 1, where -1 means that none is known and is written as
        // null.
        for (int i = 0, n = v(8); i < n; ++i)
            naplo.append({100 + v(50), 46000 + v(1000) + v(86400000) / 86400000.0,
                          QStringLiteral("P%1'\"").arg(v(1000)), v(5000) - 10,
                          v(3) == 0 ? QString() : QStringLiteral("Megj. ő\n%1 | x").arg(v(100)), v(3) - 1});
        // Two independent draws: the attempt is on record in about two rounds of three, and an
        // order id came back in about half. All four combinations can occur, also an id without a
        // recorded attempt.
        const bool kiserlet = v(3) > 0, valasz = v(2) == 0;
        const QString hiba = v(2) == 0 ? QString() : L("Hiba 'x'");
        // An empty QVariant is written as null, which is how a row without the merchant's order id
        // looks.
        const QVariant id = valasz ? QVariant(QStringLiteral("ORD-%1").arg(v(100))) : QVariant();
        const int fej = 500 + v(10), cim = v(3);
        const QString memo = L("Táskaszámok: 2026/1"), info = L("Előkészítés\r\nCikkek"), hiv = L("500-1");
        QString vart;
        {
            // The statements per line, rolled back.
            TPgTransaction tr(Conn());
            // Keys of the attempt's rows in the order of the lines; the updates below pair the
            // i-th key with the i-th line. The rows start as failed, with an empty error and
            // neither order id nor status, so a row that never gets its outcome still reads as
            // failed.
            QList<int> kodok;
            if (kiserlet)
                for (const TNaploSor& n : naplo)
                    kodok << Conn()
                                 ->QueryValue(L("insert into papyrusv3_log (rendfo_kod, rendal_kod, szallitas, ido,"
                                                " cikkszam, db, megjegyzes, szall_memo, szamla_memo, sajat_szam,"
                                                " rendeles_info, hibas, hiba, szallitasi_cim_id, hivatkozas) values ($1,"
                                                " $2, $3, $4, $5, $6, $7, $8, '', $9, $10, true, '', $11, $12) returning"
                                                " kod"),
                                              {fej, n.RendalKod, DateTimeToQDateTime(n.Szallitas),
                                               DateTimeToQDateTime(n.Szallitas), n.Cikkszam, n.Db, n.Megjegyzes, memo,
                                               L("Rendelésszám: ") + QString::number(fej), info, cim, hiv})
                                 .toInt();
            // Writes the outcome onto the rows of the attempt. Without an attempt there are no
            // keys and the loop does nothing. The "!" added to the information text tells it from
            // the text of the attempt, so a missed update shows in the comparison.
            for (qsizetype i = 0; i < naplo.size() && i < kodok.size(); ++i)
                Conn()->ExecSQL(L("update papyrusv3_log set rendeles_info = $1, hibas = $2, hiba = $3, pap_order_id ="
                                  " $4, pap_allapot = $5 where kod = $6"),
                                {info + L("!"), !hiba.isEmpty(), hiba, id,
                                 naplo.at(i).Allapot < 0 ? QVariant() : QVariant(naplo.at(i).Allapot), kodok.at(i)});
            // For a sub-order that failed before its attempt, every line is inserted once with the
            // outcome already in it. After an attempt the index starts at the end, so nothing is
            // inserted a second time.
            for (qsizetype i = kiserlet ? naplo.size() : 0; i < naplo.size(); ++i) {
                const TNaploSor& n = naplo.at(i);
                Conn()->ExecSQL(L("insert into papyrusv3_log (rendfo_kod, rendal_kod, szallitas, ido, cikkszam, db,"
                                  " megjegyzes, szall_memo, szamla_memo, sajat_szam, rendeles_info, hibas, hiba,"
                                  " pap_order_id, szallitasi_cim_id, hivatkozas, pap_allapot) values ($1, $2, $3, $4,"
                                  " $5, $6, $7, $8, '', $9, $10, $11, $12, $13, $14, $15, $16)"),
                                {fej, n.RendalKod, DateTimeToQDateTime(n.Szallitas), DateTimeToQDateTime(n.Szallitas),
                                 n.Cikkszam, n.Db, n.Megjegyzes, memo, L("Rendelésszám: ") + QString::number(fej),
                                 info + L("!"), !hiba.isEmpty(), hiba, id, cim, hiv,
                                 n.Allapot < 0 ? QVariant() : QVariant(n.Allapot)});
            }
            // Must be read before the rollback, and on the connection that wrote the rows, since
            // no other connection sees them. The rollback then leaves the table empty for the
            // second writing.
            vart = Sorok();
            tr.Rollback();
        }
        QList<int> kodok;
        if (kiserlet) {
            // The third argument is the index of the first line to write. The closing false
            // belongs to rows without a status, as in the reference insert above, which leaves
            // pap_allapot out; the later call passes true, where the reference fills it.
            kodok = PapyrusRendeles::NaploSorokIrasa(
                Conn(), naplo, 0,
                {{L("rendfo_kod"), fej}, {L("szall_memo"), memo}, {L("szamla_memo"), L("")},
                 {L("sajat_szam"), L("Rendelésszám: ") + QString::number(fej)}, {L("rendeles_info"), info},
                 {L("hibas"), true}, {L("hiba"), L("")}, {L("szallitasi_cim_id"), cim}, {L("hivatkozas"), hiv}},
                false);
            // One key per line is needed because the outcome is written by matching keys and lines
            // by position.
            EXPECT_EQ(kodok.size(), naplo.size());
        }
        // Called in every round, also with an empty key list when no attempt was recorded; it must
        // then change nothing.
        PapyrusRendeles::NaploKimenetIrasa(Conn(), kodok, naplo, info + L("!"), hiba, id);
        // With an attempt on record the start index equals the number of lines: for five lines it
        // is 5, so no row may be added. Without one it is 0 and all lines go in with their
        // outcome.
        PapyrusRendeles::NaploSorokIrasa(
            Conn(), naplo, kiserlet ? naplo.size() : 0,
            {{L("rendfo_kod"), fej}, {L("szall_memo"), memo}, {L("szamla_memo"), L("")},
             {L("sajat_szam"), L("Rendelésszám: ") + QString::number(fej)}, {L("rendeles_info"), info + L("!")},
             {L("hibas"), !hiba.isEmpty()}, {L("hiba"), hiba}, {L("pap_order_id"), id}, {L("szallitasi_cim_id"), cim},
             {L("hivatkozas"), hiv}},
            true);
        EXPECT_EQ(Sorok(), vart);
    }
}

TEST_F(PapyrusSzabalyok, PackQuantitiesAndWholePacks)
{
    // Installation 1 reads the ordinary column (500 for P100), while 142, 998 and 425 read the VIP
    // one (250). A null pack, a row of another supplier and an unknown article all come back as 0.
    struct TEset {
        int nyomda;
        const char* cikkszam;
        int csomag;
    } esetek[] = {
        {1, "P100", 500}, {142, "P100", 250}, {998, "P100", 250}, {425, "P100", 250},
        {1, "P200", 0},      // no pack given
        {1, "P300", 0},      // another supplier's article
        {1, "NINCS", 0},     // not in the list: no pack constraint
    };
    for (const TEset& e : esetek) {
        SCOPED_TRACE(std::string(e.cikkszam) + " " + std::to_string(e.nyomda));
        // The scope object lives for one turn of the loop, so each lookup runs under the
        // installation number of its own case.
        tvxtest::TInstallationScope ny(e.nyomda);
        EXPECT_EQ(PapyrusRendeles::CsomagMennyiseg(e.cikkszam), e.csomag);
    }
    // Quantity, pack, expected result. 1250 in packs of 500 is two and a half packs and becomes
    // 1500, while 1000 is whole and stays. A pack of 0 leaves the quantity alone, and a quantity
    // of 0 stays 0 instead of growing to one pack.
    const int kerekites[][3] = {{1250, 500, 1500}, {1000, 500, 1000}, {1, 500, 500}, {1250, 0, 1250}, {0, 500, 0}};
    for (const auto& k : kerekites)
        EXPECT_EQ(PapyrusRendeles::CsomagraKerekites(k[0], k[1]), k[2]) << k[0] << "/" << k[1];

    EXPECT_EQ(UjRend::Vendor_Cikklista_Mezo("P100", "vndcl_nev").toString(), "Ofszet");
    // An article not in the list gives null, not an empty text, so the caller can tell a missing
    // row from an empty field.
    EXPECT_TRUE(UjRend::Vendor_Cikklista_Mezo("NINCS", "vndcl_nev").isNull());
    // The column is named by a string, so text that is more than a column name must raise an
    // exception instead of becoming part of the query.
    EXPECT_THROW(UjRend::Vendor_Cikklista_Mezo("P100", "vndcl_nev; drop table cikk"), Exception);
}

TEST(PapyrusSzallitas, TodayOrEarlierIsNowPlusAMinuteLaterIsEightOClock)
{
    // The present moment is passed in, so the expected times do not depend on the clock. Midnight
    // of the same day is already earlier than 10:30:15, yet it counts as today and gives 10:31:15.
    // In the last case the 14:00 of the wanted day is dropped in favour of 08:00.
    const TDateTime most = EncodeDateTime(2026, 12, 17, 10, 30, 15, 0);
    const struct {
        TDateTime nap;
        TDateTime vart;
    } esetek[] = {
        {EncodeDateTime(2026, 12, 17, 0, 0, 0, 0), EncodeDateTime(2026, 12, 17, 10, 31, 15, 0)},
        {EncodeDateTime(2026, 12, 10, 0, 0, 0, 0), EncodeDateTime(2026, 12, 17, 10, 31, 15, 0)},
        {EncodeDateTime(2026, 12, 18, 0, 0, 0, 0), EncodeDateTime(2026, 12, 18, 8, 0, 0, 0)},
        {EncodeDateTime(2026, 12, 20, 14, 0, 0, 0), EncodeDateTime(2026, 12, 20, 8, 0, 0, 0)},
    };
    // TDateTime counts days in floating point, so the results are compared with a tolerance: 1e-7
    // of a day is about 9 milliseconds.
    for (const auto& e : esetek)
        EXPECT_NEAR(PapyrusRendeles::KertSzallitas(e.nap, most), e.vart, 1e-7)
            << DateTimeToQDateTime(e.nap).toString().toStdString();
}

TEST(PapyrusAlmegrendeles, OneSubOrderPerDayInListOrderEachWithItsReference)
{
    const TDateTime d1 = EncodeDateTime(2026, 12, 22, 0, 0, 0, 0), d2 = d1 - 2, d3 = d1 + 5;
    const QList<PapyrusRendeles::TAlmegrendeles> c =
        PapyrusRendeles::Csoportositas(4711, {{11, d1}, {12, d2}, {13, d1 + 0.5}, {14, d3}, {15, d2}});
    QStringList s;
    for (const PapyrusRendeles::TAlmegrendeles& a : c) {
        QStringList kodok;
        for (int k : a.Kodok)
            kodok << QString::number(k);
        s << QString("%1|%2|%3|%4").arg(a.Nr).arg(a.Nap == int(d1) ? "d1" : a.Nap == int(d2) ? "d2" : "d3",
                                         kodok.join(','), a.Hivatkozas);
    }
    EXPECT_EQ(s, (QStringList{"1|d1|11,13|4711-1", "2|d2|12,15|4711-2", "3|d3|14|4711-3"}));
    EXPECT_TRUE(PapyrusRendeles::Csoportositas(1, {}).isEmpty());
}

// --- Whole runs -----------------------------------------------------------------------------

// The merchant is partner 601 of the letter fixture; articles 911-916 map to
// the stand-in's numbers: Q1 (pack 500), Q2, Q3, REJ9 (rejected), SLOW1
// (taken, answered after the read time-out), Q4.
class PapyrusFutas : public tvxtest::BeszerzesLevel {
protected:
    static void SetUpTestSuite()
    {
        tvxtest::BeszerzesLevel::SetUpTestSuite();
        Config = std::make_unique<QTemporaryDir>();
        // Settings stored under the standard configuration directory go into a temporary one
        // instead of the user's own. The static pointer keeps that directory until the program
        // ends, because the variable goes on naming it after the suite.
        qputenv("XDG_CONFIG_HOME", Config->path().toLocal8Bit());
        Server = std::make_unique<tvxtest::TMerchantStandIn>();
        TPapyrusBeallitasok& b = PapyrusTelepitesiBeallitasok();
        b.ElesCim = b.TesztCim = Server->Host();
        b.KapcsolodasiIdokorlatMs = 5000;
        b.OlvasasiIdokorlatMs = 2000;
        b.CaFajl = tvxtest::TTestCa::Default().CaFile();
    }
    static void TearDownTestSuite()
    {
        Server.reset();
        tvxtest::BeszerzesLevel::TearDownTestSuite();
    }

    void SetUp() override
    {
        BeszerzesLevel::SetUp();
        // A fatal failure here makes the test framework skip the test body, so no run starts
        // against a server that is not listening.
        ASSERT_GT(Server->Port, 0);
        PurchasingInit::Initialization();
        // Two partner codes are in play: 601 maps our articles to the merchant's numbers, while
        // the pack list is kept under 1300. Q1 has a pack of 500, Q2 has a row without a pack and
        // Q3 has no row, so 911 alone of these three is rounded.
        Db().Exec("truncate rendfo, rendal, autolog, papyrusv3_log restart identity;"
                  "delete from altalanos_db_naplo; delete from idegencikk where partner = 601;"
                  "delete from cikk where kod between 911 and 916; delete from vnd_cikklista where vndcl_sc_partnerkod = 1300;"
                  "insert into cikk (kod, cikkszam, nev, me, x, y, szalirany) values (911, 'S-1', 'Ofszet', 'ív', 700, 1000, 'H'),"
                  " (912, 'S-2', 'Karton', 'ív', 500, 700, 'K'), (913, 'S-3', 'Műnyomó', 'ív', 640, 900, 'H'),"
                  " (914, 'S-4', 'Elfogyott', 'ív', 1, 1, ''), (915, 'S-5', 'Lassú', 'ív', 1, 1, ''),"
                  " (916, 'S-6', 'Negyedik', 'ív', 1, 1, '');"
                  "insert into idegencikk (cikk, partner, cikkszam) values (911, 601, 'Q1'), (912, 601, 'Q2'),"
                  " (913, 601, 'Q3'), (914, 601, 'REJ9'), (915, 601, 'SLOW1'), (916, 601, 'Q4');"
                  "insert into vnd_cikklista (vndcl_sc_partnerkod, vndcl_cikkszam, vndcl_nev, vndcl_csomag, vndcl_x,"
                  " vndcl_y) values (1300, 'Q1', 'Papyrus ofszet', 500, 700, 1000), (1300, 'Q2', 'Papyrus karton', null,"
                  " 500, 700)");
        GlobalOpcioTabla()->WriteText(QStringLiteral("Papyrus.PartnerKod"), QStringLiteral("601"));
        GlobalOpcioTabla()->WriteText(QStringLiteral("Papyrus.Interface.SzallitasiID"), QStringLiteral("10=Raktár"));
        // Drops any login left by an earlier test, so the login window is sure to come up here.
        // With the login done in the set-up, the dialog scripts of the tests need no step for it.
        PapyrusCikkInfoV40::BejelentkezesTorles();
        TDialogScript s;
        s.ExpectForm(QStringLiteral("TPapyrusPassForm"), [&](TForm* f) {
            auto* p = qobject_cast<TPapyrusPassForm*>(f);
            p->Edit1->setText(Server->User);
            p->Edit2->setText(Server->Password);
            p->cbMentes->setChecked(false);
            return mrOk;
        });
        PapyrusCikkInfoV40::PapyrusBejelentkezes();
        // Stops the test when the login window did not appear as scripted; the later failures
        // would otherwise point at the order code.
        ASSERT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    void TearDown() override
    {
        // The letter window goes first, before the login and the base fixture on which it was
        // built.
        FForm.reset();
        PapyrusCikkInfoV40::BejelentkezesTorles();
        BeszerzesLevel::TearDown();
    }

    int Sor(int cikk, double db, int napMulva, const char* megj = "")
    {
        // Adds an open line (state 1, no letter) delivered napMulva days from today and returns
        // its key. Both quantities start equal. The remark is pasted between quotes as it stands,
        // so it must hold no apostrophe; a line break is allowed.
        return Db().QueryValue(QString("insert into rendal (partner, cikk, allapot, megnevezes, mennyiseg,"
                                       " rendeltmennyiseg, me, szallitas, megjegyzes, suly, meretx, merety) values"
                                       " (601, %1, 1, 'Tétel %1', %2, %2, 'ív', current_date + %3, '%4', 80, 700, 1000)"
                                       " returning pkod")
                                   .arg(cikk)
                                   .arg(db)
                                   .arg(napMulva)
                                   .arg(megj))
            .toInt();
    }
    // The letter window of the merchant's lines, as the letter opening makes it.
    void Ablak()
    {
        // The new window is created before reset drops the old one. A test that opens a second
        // letter therefore calls FForm.reset() itself first, or both windows would exist for a
        // moment.
        FForm.reset(CreateForm<TUjRendForm>(nullptr));
        FForm->partnerkod = 601;
        FForm->Feltoltes();
        FForm->FejLetrehozas();
        Fej = FForm->Rendfo->FieldByName("kod")->AsInteger();
        // Empties the journal, so that the next Rendelesek call shows what the run sent and not
        // what came from logging in or opening the letter.
        Server->TakeJournal();
    }
    // The progress window runs its work.
    static void Folyamat(TDialogScript& s)
    {
        s.ExpectForm(QStringLiteral("Tfrm_Progress_Modal"), [](TForm* f) {
            auto* p = qobject_cast<Tfrm_Progress_Modal*>(f);
            // Calls the timer's handler by hand, so the work runs inside this answer and does not
            // wait for a timer to fire.
            p->tim_startTimer(p);
            return mrClose;
        });
    }
    // The orders and order questions the merchant took since the last call
    // (their delivery addresses into FCimek).
    QStringList Rendelesek()
    {
        QStringList r;
        FCimek.clear();
        for (const QString& j : Server->TakeJournal())
            if (j.startsWith("PlaceOrder") || j.startsWith("GetOrder")) {
                // Keeps the request, its number of lines and the reference. The key of the current
                // letter becomes "F": with key 12, the reference 12-1 reads F-1. References of
                // earlier letters keep their number, which shows that the question was about an
                // old sub-order.
                r << j.section('\t', 0, 2).replace(QString::number(Fej) + '-', "F-");
                if (j.startsWith("PlaceOrder"))
                    FCimek << j.section('\t', 3);
            }
        return r;
    }
    QStringList FCimek;
    QString Allapotok()
    {
        // One entry per line in the order of insertion: article, state, letter, ordered quantity.
        // 911:1:-:500 is an open line on no letter; a closed one has state 2 and the letter's key.
        return Db().QueryValue("select string_agg(cikk || ':' || allapot || ':' || coalesce(kod::text, '-')"
                               " || ':' || rendeltmennyiseg, ' ' order by pkod) from rendal");
    }
    QString Naplo()
    {
        // One entry per log row: article, reference, failed or not, the merchant's status, order
        // id, quantity. The id is cut to PAP because its number differs from order to order, and a
        // "-" marks a value that was never written.
        return Db().QueryValue("select string_agg(r.cikk || ':' || replace(l.hivatkozas, l.rendfo_kod || '-', 'F-') || ':'"
                               " || l.hibas || ':' || coalesce(l.pap_allapot::text, '-') || ':' ||"
                               " case when l.pap_order_id like 'PAP-%' then 'PAP' else coalesce(l.pap_order_id, '-') end"
                               " || ':' || l.db, ' ' order by l.kod) from papyrusv3_log l join rendal r on r.pkod = l.rendal_kod");
    }

    static inline std::unique_ptr<QTemporaryDir> Config;
    static inline std::unique_ptr<tvxtest::TMerchantStandIn> Server;
    std::unique_ptr<TUjRendForm, TFormDeleter> FForm;
    // Key of the letter opened last. Each Ablak call overwrites it, so a test that needs the
    // reference of an earlier letter has to save the key first.
    int Fej = 0;
};

TEST_F(PapyrusFutas, ThreeDeliveryDaysAreThreeSubOrdersInListOrderAndABadLineIsDropped)
{
    // The lines at three days open sub-order 1 and hold 911 and the 30 of 912. Today's line comes
    // second in the list and so becomes sub-order 2, although it is due first. The line without a
    // quantity opens no sub-order for its day.
    Sor(911, 1250, 3, "első\nsor");   // rounded to whole packs of 500
    const int ma = Sor(912, 10, 0);   // today: sent for now plus a minute
    Sor(913, 20, 5);
    Sor(912, 30, 3);                  // the first line's day
    Sor(913, 0, 4);                   // no quantity: dropped on request
    Ablak();
    QString memo;
    {
        TDialogScript s;
        s.Expect("A megrendelt mennyiség (1250) nem osztható a csomagolási mennyiséggel (500)! \n"
                 "Felkerekíti a rendelt mennyiséget 1500 ív-ra?", "Igen", TDialogScript::Exact);
        s.Expect("A megrendelést nem lehet elküldeni egy hiba miatt:\nÉrvénytelen mennyiség!\n\n----------------\n"
                 "Tétel info: \nNév: Tétel 913\nSúly: 80\nMéret: 700x1000\n\nFeladja a többi tételt?", "Igen",
                 TDialogScript::Exact);
        Folyamat(s);
        s.Expect("A teljes megrendelést a szállítási határidők alapján 3 db almegrendelésre bontottuk!", "OK",
                 TDialogScript::Exact);
        s.Expect("A teljes Papyrus rendelés sikerült!", "OK", TDialogScript::Exact);
        s.ExpectForm("Tfrm_ShowAnyMemo", [&](TForm* f) {
            memo = static_cast<Tfrm_ShowAnyMemo*>(f)->Memo1->toPlainText();
            return mrClose;
        });
        EXPECT_TRUE(PapyrusRendeles::Papyrus_Rendeles(FForm.get()));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(Rendelesek(), (QStringList{"PlaceOrder\t2\tF-1", "PlaceOrder\t1\tF-2", "PlaceOrder\t1\tF-3"}));
    // The window is empty, yet the dropped line is still open in the table, as the next check
    // shows; it can go into a later letter.
    EXPECT_TRUE(FForm->Rendal->IsEmpty());
    const QString f = QString::number(Fej);
    EXPECT_EQ(Allapotok(), "911:2:" + f + ":1500 912:2:" + f + ":10 913:2:" + f + ":20 912:2:" + f + ":30 913:1:-:0");
    // The rounding is written to the wanted quantity too, not just to the ordered one.
    EXPECT_EQ(Db().QueryValue("select mennyiseg from rendal where cikk = 911"), "1500");
    // The log follows the sub-orders and not the list, so the second 912 line stands before the
    // first.
    EXPECT_EQ(Naplo(), "911:F-1:false:2:PAP:1500 912:F-1:false:2:PAP:30 912:F-2:false:2:PAP:10 913:F-3:false:2:PAP:20");
    // Later days at 08:00, today a minute from now.
    EXPECT_EQ(Db().QueryValue("select string_agg(distinct (szallitas - szallitas::date)::text, ',') from papyrusv3_log"
                              " where rendal_kod <> " + QString::number(ma)),
              "08:00:00");
    // The query runs a little later than the sending, so the distance is somewhat under 60
    // seconds; the check allows 30 seconds either way.
    EXPECT_EQ(Db().QueryValue("select abs(extract(epoch from szallitas - localtimestamp) - 60) < 30 from papyrusv3_log"
                              " where rendal_kod = " + QString::number(ma)),
              "t");
    EXPECT_EQ(Db().QueryValue("select count(*) from altalanos_db_naplo where kategoria = 'PAPYRUS_RENDELES_V4'"), "3");
    EXPECT_EQ(memo.count("Papyrus rendelési szám: PAP-"), 3) << memo.toStdString();
    EXPECT_TRUE(memo.contains("Megjegyzés: első | sor")) << memo.toStdString();
    // The run log holds the envelopes, never the account.
    const QString info = Db().QueryValue("select rendeles_info from papyrusv3_log order by kod limit 1");
    EXPECT_TRUE(info.contains("<r:OrderReferenceId>" + f + "-1</r:OrderReferenceId>")) << info.toStdString();
    EXPECT_FALSE(info.contains(Server->Password));
}

TEST_F(PapyrusFutas, ARejectedLineFailsItsSubOrderAndTheNextRunClosesWhatTheMerchantHolds)
{
    Sor(911, 500, 1);
    Sor(914, 10, 2);
    Sor(913, 20, 2);
    Sor(916, 5, 3);
    Ablak();
    {
        TDialogScript s;
        Folyamat(s);
        // Without Exact a part of the message is enough, so this covers the longer sentence that
        // the test before spells out.
        s.Expect("3 db almegrendelésre bontottuk!", "OK");
        s.Expect("Papyrus megrendelési hiba:\nNincs készleten", "OK");
        s.Expect("A Papyrus rendelés részben sikerült!", "OK", TDialogScript::Exact);
        s.ExpectForm("Tfrm_ShowAnyMemo", TDialogScript::CloseBox);
        EXPECT_FALSE(PapyrusRendeles::Papyrus_Rendeles(FForm.get()));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // The rejection stops the run: 916, due a day later, would have been F-3 and is never sent.
    // What was accepted before stays ordered.
    EXPECT_EQ(Rendelesek(), (QStringList{"PlaceOrder\t1\tF-1", "PlaceOrder\t2\tF-2"}));
    EXPECT_EQ(FForm->Rendal->RecordCount(), 3);
    const QString f = QString::number(Fej);
    EXPECT_EQ(Allapotok(), "911:2:" + f + ":500 914:1:-:10 913:1:-:20 916:1:-:5");
    // The failed sub-order keeps the merchant's order id and each line's status.
    EXPECT_EQ(Naplo(), "911:F-1:false:2:PAP:500 914:F-2:true:1:PAP:10 913:F-2:true:2:PAP:20");

    // Pressed again: the merchant is asked about the failed sub-order, holds
    // 913 (closed, not sent again); 914 goes again as sub-order 3 and is
    // rejected, so 916 is not sent.
    {
        TDialogScript s;
        Folyamat(s);
        // Two remain because 913 was closed by the answer about the failed sub-order: 914 and 916,
        // on two days.
        s.Expect("2 db almegrendelésre bontottuk!", "OK");
        s.Expect("Nincs készleten", "OK");
        s.Expect("A Papyrus rendelés részben sikerült!", "OK", TDialogScript::Exact);
        s.ExpectForm("Tfrm_ShowAnyMemo", TDialogScript::CloseBox);
        EXPECT_FALSE(PapyrusRendeles::Papyrus_Rendeles(FForm.get()));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    const QStringList j = Rendelesek();
    ASSERT_EQ(j.size(), 2);
    // The first run logged the merchant's order id, so the question is put by that id. When no id
    // was recorded, the tests below expect the sub-order's own reference instead.
    EXPECT_TRUE(j.at(0).startsWith("GetOrder\t0\tPAP-")) << j.at(0).toStdString();
    // Numbering goes on after the references already used by this letter, so F-2 is not given to a
    // second order.
    EXPECT_EQ(j.at(1), "PlaceOrder\t1\tF-3");
    EXPECT_EQ(Allapotok(), "911:2:" + f + ":500 914:1:-:10 913:2:" + f + ":20 916:1:-:5");
    EXPECT_EQ(FForm->Rendal->RecordCount(), 2);
}

TEST_F(PapyrusFutas, ATimeOutAfterTheMerchantTookTheOrderIsAskedAboutNotSentTwice)
{
    // Both lines fall on one day and make one sub-order, so the time-out on SLOW1 leaves 911
    // without an answer as well.
    Sor(915, 40, 2);
    const int ismeretlen = Sor(911, 500, 2);
    // An earlier run of another letter sent 911 without an answer; the
    // merchant never got it.
    Db().Exec(QString("insert into papyrusv3_log (rendfo_kod, rendal_kod, cikkszam, db, hibas, hivatkozas)"
                      " values (77, %1, 'Q1', 500, true, '77-1')").arg(ismeretlen));
    Ablak();
    {
        TDialogScript s;
        Folyamat(s);
        s.Expect("Papyrus termék rendelési hiba", "OK");
        s.Expect("A Papyrus rendelés nem sikerült!", "OK", TDialogScript::Exact);
        EXPECT_FALSE(PapyrusRendeles::Papyrus_Rendeles(FForm.get()));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // The merchant does not know 77-1, so 911 is free to be sent again. The question has to come
    // before the order, or the line could be ordered twice.
    EXPECT_EQ(Rendelesek(), (QStringList{"GetOrder\t0\t77-1", "PlaceOrder\t2\tF-1"}));
    EXPECT_EQ(Allapotok(), "915:1:-:40 911:1:-:500");
    EXPECT_EQ(Db().QueryValue("select string_agg(coalesce(pap_order_id, '-') || ':' || hibas, ' ' order by kod)"
                              " from papyrusv3_log where rendfo_kod = " + QString::number(Fej)),
              "-:true -:true");

    // The next letter of these lines asks the merchant, which holds the order.
    FForm.reset();
    Ablak();
    {
        TDialogScript s;
        Folyamat(s);
        s.Expect("A teljes Papyrus rendelés sikerült!", "OK", TDialogScript::Exact);
        s.ExpectForm("Tfrm_ShowAnyMemo", TDialogScript::CloseBox);
        EXPECT_TRUE(PapyrusRendeles::Papyrus_Rendeles(FForm.get()));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    const QStringList j = Rendelesek();
    ASSERT_EQ(j.size(), 1) << j.join(" | ").toStdString();
    EXPECT_TRUE(j.at(0).startsWith("GetOrder\t0\t")) << j.at(0).toStdString();
    // The lines are closed under the new letter, although the order went out under a reference of
    // the first one.
    EXPECT_EQ(Db().QueryValue("select count(*) from rendal where allapot = 2 and kod = " + QString::number(Fej)), "2");
    EXPECT_TRUE(FForm->Rendal->IsEmpty());
}

// A sub-order is on record before it goes out: when its outcome cannot be
// written after a time-out its rows stay without one and the next run asks
// the merchant; when the record itself cannot be written nothing goes out.
TEST_F(PapyrusFutas, ASubOrderIsOnRecordBeforeItIsSent)
{
    Db().Exec("create or replace function papyrus_csapda() returns trigger language plpgsql as"
              " $$ begin raise exception 'napló csapda'; end $$");
    Sor(915, 40, 2);   // taken, answered after the read time-out
    Ablak();
    // The trap sits on updates, so the insert before sending goes through and writing the outcome
    // fails.
    Db().Exec("create trigger papyrus_csapda before update on papyrusv3_log for each row execute function papyrus_csapda()");
    {
        TDialogScript s;
        Folyamat(s);
        s.Expect("Papyrus termék rendelési hiba", "OK");
        s.Expect("A Papyrus rendelés nem sikerült!", "OK", TDialogScript::Exact);
        EXPECT_FALSE(PapyrusRendeles::Papyrus_Rendeles(FForm.get()));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    Db().Exec("drop trigger papyrus_csapda on papyrusv3_log");
    EXPECT_EQ(Rendelesek(), (QStringList{"PlaceOrder\t1\tF-1"}));
    // The row is just as the attempt wrote it: failed, with neither status nor order id. That is
    // enough for the next run to know what to ask about.
    EXPECT_EQ(Naplo(), "915:F-1:true:-:-:40");
    const QString elso = QString::number(Fej);
    FForm.reset();
    Ablak();
    {
        TDialogScript s;
        Folyamat(s);
        s.Expect("A teljes Papyrus rendelés sikerült!", "OK", TDialogScript::Exact);
        s.ExpectForm("Tfrm_ShowAnyMemo", TDialogScript::CloseBox);
        EXPECT_TRUE(PapyrusRendeles::Papyrus_Rendeles(FForm.get()));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // The key of the first letter stands here in full, since Rendelesek shortens the current
    // letter's references alone.
    EXPECT_EQ(Rendelesek(), (QStringList{"GetOrder\t0\t" + elso + "-1"}));
    EXPECT_EQ(Allapotok(), "915:2:" + QString::number(Fej) + ":40");

    // The record of the attempt cannot be written: nothing is sent.
    Db().Exec("truncate rendal, papyrusv3_log restart identity");
    Sor(911, 500, 2);
    FForm.reset();
    Ablak();
    // Now the trap sits on inserts, so the record of the attempt itself fails. It is set after
    // Ablak, just before the run it is meant for.
    Db().Exec("create trigger papyrus_csapda before insert on papyrusv3_log for each row execute function papyrus_csapda()");
    {
        TDialogScript s;
        Folyamat(s);
        s.Expect("A rendelés naplózása nem sikerült, ezért az almegrendelés nem lett elküldve:", "OK");
        s.Expect("A Papyrus rendelés nem sikerült!", "OK", TDialogScript::Exact);
        EXPECT_FALSE(PapyrusRendeles::Papyrus_Rendeles(FForm.get()));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    Db().Exec("drop trigger papyrus_csapda on papyrusv3_log");
    EXPECT_EQ(Rendelesek(), QStringList());
    EXPECT_EQ(Allapotok(), "911:1:-:500");
}

// An answer the messages cannot read (an order status they do not know, a
// confirmed date that is no date) counts as no answer: the error is shown,
// the line stays orderable, its log row has no outcome, and the next run
// asks the merchant, which holds the order, before sending anything.
TEST_F(PapyrusFutas, AnAnswerWithAnUnknownStatusOrABrokenDateIsAskedAboutNotSentAgain)
{
    // SetUp clears articles 911 to 916, so these two are removed here before they are inserted;
    // their partner numbers were already deleted with the others of 601.
    Db().Exec("delete from cikk where kod in (917, 918);"
              "insert into cikk (kod, cikkszam, nev, me, x, y, szalirany) values (917, 'S-7', 'Állapot', 'ív', 1, 1, ''),"
              " (918, 'S-8', 'Dátum', 'ív', 1, 1, '');"
              "insert into idegencikk (cikk, partner, cikkszam) values (917, 601, 'BADSTAT1'), (918, 601, 'BADDATE1')");
    const struct {
        int Cikk;
        const char* Hiba;
    } esetek[] = {{917, "Ismeretlen"}, {918, "Érvénytelen dátum a válaszban"}};
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.Cikk);
        Db().Exec("truncate rendal, papyrusv3_log restart identity");
        Sor(e.Cikk, 10, 2);
        FForm.reset();
        Ablak();
        {
            TDialogScript s;
            Folyamat(s);
            s.Expect(e.Hiba, "OK");
            s.Expect("A Papyrus rendelés nem sikerült!", "OK", TDialogScript::Exact);
            EXPECT_FALSE(PapyrusRendeles::Papyrus_Rendeles(FForm.get()));
            EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        }
        EXPECT_EQ(Rendelesek(), (QStringList{"PlaceOrder\t1\tF-1"}));
        EXPECT_EQ(Allapotok(), QString::number(e.Cikk) + ":1:-:10");
        // Neither an order id nor a status may be kept from an answer that could not be read in
        // full; a half-filled row would look like a known outcome.
        EXPECT_EQ(Db().QueryValue("select string_agg(coalesce(pap_order_id, '-') || ':' || coalesce(pap_allapot::text, '-'),"
                                  " ' ') from papyrusv3_log"),
                  "-:-");
        const QString elso = QString::number(Fej);
        FForm.reset();
        Ablak();
        {
            TDialogScript s;
            Folyamat(s);
            s.Expect("A teljes Papyrus rendelés sikerült!", "OK", TDialogScript::Exact);
            s.ExpectForm("Tfrm_ShowAnyMemo", TDialogScript::CloseBox);
            EXPECT_TRUE(PapyrusRendeles::Papyrus_Rendeles(FForm.get()));
            EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        }
        EXPECT_EQ(Rendelesek(), (QStringList{"GetOrder\t0\t" + elso + "-1"}));
        EXPECT_EQ(Allapotok(), QString::number(e.Cikk) + ":2:" + QString::number(Fej) + ":10");
    }
}

// The delivery address: with two addresses the combo shows with the default
// preselected, and the second one chosen goes to the merchant and into the
// log; with one address the combo is hidden and the default goes.
TEST_F(PapyrusFutas, TheChosenDeliveryAddressGoesToTheMerchant)
{
    const struct {
        const char* Opcio;
        bool Lathato;
        int Valasztott;   // 0: left as preselected
        const char* Kuldott;
    } esetek[] = {{"10=Raktár\r\n20=Üzem", true, 20, "20"}, {"10=Raktár", false, 0, "10"}};
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.Opcio);
        // One address per line, as id=name. The option is written before Ablak because the window
        // is already checked for its addresses right after opening.
        GlobalOpcioTabla()->WriteText(QStringLiteral("Papyrus.Interface.SzallitasiID"), QString::fromUtf8(e.Opcio));
        Db().Exec("truncate rendal, papyrusv3_log restart identity");
        Sor(911, 500, 2);
        FForm.reset();
        Ablak();
        // isVisibleTo tells whether the combo would show together with its form, so the check does
        // not need the window on the screen.
        EXPECT_EQ(FForm->cbSzallitasiCim->isVisibleTo(FForm.get()), e.Lathato);
        // The first address is preselected in both cases; with a single address the hidden combo
        // still has to hold it, as it is the value sent.
        EXPECT_EQ(FForm->cbSzallitasiCim->EditValue().toInt(), 10);
        if (e.Valasztott > 0)
            FForm->cbSzallitasiCim->SetEditValue(e.Valasztott);
        TDialogScript s;
        Folyamat(s);
        s.Expect("A teljes Papyrus rendelés sikerült!", "OK", TDialogScript::Exact);
        s.ExpectForm("Tfrm_ShowAnyMemo", TDialogScript::CloseBox);
        EXPECT_TRUE(PapyrusRendeles::Papyrus_Rendeles(FForm.get()));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        EXPECT_EQ(Rendelesek(), (QStringList{"PlaceOrder\t1\tF-1"}));
        EXPECT_EQ(FCimek, QStringList{e.Kuldott});
        EXPECT_EQ(Db().QueryValue("select string_agg(szallitasi_cim_id::text, ',') from papyrusv3_log"), e.Kuldott);
    }
}

TEST_F(PapyrusFutas, WithoutAnAnswerAboutAnEarlierSubOrderNothingIsSent)
{
    const int sor = Sor(911, 500, 2);
    // Plants a failed row of another letter without an order id, so the question goes out by the
    // reference "slow", to which the run gets no usable answer.
    Db().Exec(QString("insert into papyrusv3_log (rendfo_kod, rendal_kod, cikkszam, db, hibas, hivatkozas)"
                      " values (78, %1, 'Q1', 500, true, 'slow')").arg(sor));
    Ablak();
    TDialogScript s;
    Folyamat(s);
    s.Expect("A korábbi Papyrus rendelés (slow) eredménye nem ismert, a tételeit nem küldjük el újra:", "OK");
    s.Expect("A Papyrus rendelés nem sikerült!", "OK", TDialogScript::Exact);
    EXPECT_FALSE(PapyrusRendeles::Papyrus_Rendeles(FForm.get()));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    // Just the question went out. Unlike 77-1, which the merchant denied having, this outcome
    // stays unknown, so the line is held back and remains open for a later run.
    EXPECT_EQ(Rendelesek(), (QStringList{"GetOrder\t0\tslow"}));
    EXPECT_EQ(Allapotok(), "911:1:-:500");
}

}  // namespace

}  // namespace test_papyrusrendeles
