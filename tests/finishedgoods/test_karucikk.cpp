// Finished-goods items on the test server: generated item numbers (taken
// numbers skipped, prefix numbering, a number another client took while
// saving), the checks before saving, items from job-bag articles, the card
// as copy, approval and under the record lock, and the prepared queries and
// high-bay tests of the data module.

#include "finishedgoods/karucikk_itemform.h"
#include "hooks/dispatchhooks.h"
#include "finishedgoods/karucsomag_listaform.h"
#include "finishedgoods/karurendeles_itemform.h"
#include "finishedgoods/keszarudatamodule.h"

#include "costing/editor/meret.h"
#include "framework/tervix_zarolasok.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixjogok.h"
#include "framework/tervixopciotabla.h"
#include "framework/tervixquery.h"
#include "hooks/stockitemshooks.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "platform/db/params.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "platform/grid/cxgrid.h"
#include "platform/gui/dialogs.h"
#include "stock/engine/tervixcsomagkodok.h"
#include "tests/finishedgoods/karusuite.h"
#include "tests/support/businesssuite.h"
#include "tests/support/raised.h"
#include "stock/items/packages/mrcikkraktar_lista.h"
#include "ui/frmgetvalue.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QDate>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <random>
#include <thread>
#include "platform/core/utf8.h"

namespace test_karucikk {

using ::testing::HasSubstr;

namespace {

using namespace KaruCikk_ItemForm;
using tvxtest::RaisedMessage;

// Fixture for the item tests. Each test starts from the same small database: one item, key 56 of
// partner 123, numbered K'56 with second number P-1. The apostrophe is there on purpose: a
// statement that pasted the number between quotes unescaped would break on it. The expected
// numbers below depend on 56 being the largest item key.
class KaruCikk : public tvxtest::KaruSuite {
public:
    static void SetUpTestSuite()
    {
        tvxtest::KaruSuite::SetUpTestSuite();
        // The lock connection comes up only after the base suite and is closed before it in
        // TearDownTestSuite, so the lock part lives inside the lifetime of the base suite's
        // set-up. Keep the two orders mirrored.
        ZarolasKapcsolat(L("Teszt Elek"));
    }
    static void TearDownTestSuite()
    {
        ZarolasZarasa();
        tvxtest::KaruSuite::TearDownTestSuite();
    }

protected:
    void SetUp() override
    {
        // Empties the tables the tests write to and inserts the common rows. Partners 123 and 125
        // share the prefix ABC and 124 has none, which the numbering test needs. The warehouse row
        // is not deleted here, hence its "on conflict do nothing". Tables outside this list, such
        // as mrcikkraktar and mrrakhelycikk, must be emptied by the test that fills them.
        Db().Exec(L("delete from karucikk; delete from mrcikk; delete from karuarlista; delete from tervix_history;"
                    " delete from taskacikkek; delete from taska; delete from partner; delete from felhasznalo;"
                    " delete from tervixparams; delete from tvxdb_zarolasok;"
                    "insert into felhasznalo (kod, userkod, nev) values (42, 'teszt', 'Teszt Elek'), (7, 'kovacs',"
                    " 'Kovács Béla');"
                    "insert into partner (code, company, karucikkprefix) values (123, 'Vevő Kft.', 'ABC'),"
                    " (124, 'Más Bt.', null), (125, 'Harmadik Zrt.', 'ABC');"
                    "insert into karuraktar (kod, nev) values (1, 'Fő raktár') on conflict do nothing;"
                    "insert into karucikk (kod, partner, cikkszam, cikkszam2, nev) values"
                    " (56, 123, 'K''56', 'P-1', 'Doboz')"));
        // Dropping the options object before writing the two defaults keeps an option of an
        // earlier test from carrying over. Were the prefix numbering still on, the tests that
        // expect 001230057 would get ABC-0057.
        FreeGlobalOpcioTabla();
        GlobalOpcioTabla()->WriteInt(QStringLiteral("def_karu_raktar"), 1);
        GlobalOpcioTabla()->WriteInt(QStringLiteral("def_karu_rakhely"), 11);
        // The rights are a global set too, so they are put back here for each test; a test that
        // approves items adds 1828 to them.
        TervixJogok::FelhasznaloJogai() = {1820};
    }

    static QString E(const QString& sql) { return Db().QueryValue(sql); }
    // Draws a number for the partner. With the prefix left out, the option decides between
    // numbering by partner code and by the partner's own prefix; a prefix passed in is used in
    // place of the partner's, so it also works for a partner that has none.
    static QString Szam(int partner, const QString& prefix = QString())
    {
        QString s;
        KaruCikkszam_Generalas(partner, 0, 0, s, prefix);
        return s;
    }
};

// Numbers follow the largest key and skip every one taken; the number is
// over all partners, as the unique index holds it.
TEST_F(KaruCikk, GeneratedNumbersSkipTakenOnesAndFollowTheOption)
{
    // The largest key is 56, so the running part is 57. The number is the partner code padded to
    // five digits and the running part padded to four: 00123 and 0057 give 001230057.
    EXPECT_EQ(Szam(123), L("001230057"));
    EXPECT_EQ(Szam(0), L("000000057")) << "without a partner the number starts with 00000";
    Db().Exec(L("insert into karucikk (kod, partner, cikkszam) values (60, 124, '001230061'), (61, 124, '001230062'),"
                " (62, 124, '001230063')"));
    EXPECT_EQ(Szam(123), L("001230064")) << "n, n+1 and n+2 taken give n+3";

    GlobalOpcioTabla()->WriteInt(QStringLiteral("KeszaruCikk.CikkszamPrefix"), 1);
    // The new row has key 63, so counting starts at 64. ABC-0064 is held by partner 125, so
    // partner 123 gets ABC-0065, while XY-0064 is free and is given at once.
    Db().Exec(L("insert into karucikk (kod, partner, cikkszam) values (63, 125, 'ABC-0064')"));
    EXPECT_EQ(Szam(123), L("ABC-0065")) << "another partner's item with the same prefix holds the number";
    EXPECT_EQ(Szam(124, L("XY")), L("XY-0064"));
    // Partner 124 has a null prefix. With the option on, generating raises an error and does not
    // fall back to numbering by the partner code.
    EXPECT_EQ(RaisedMessage([] { Szam(124); }), L("A partnernél nincs beállítva a készáru cikk prefix!"));
    // The arguments are the partner, the item's own key and the number. ABC-0064 belongs to item
    // 63 of partner 125: it is free when only partner 124 is asked about, taken when partner 0
    // asks about all of them, and free again when item 63 itself is left out.
    EXPECT_FALSE(KaruCikkszam_Foglalt(124, 0, L("ABC-0064")));
    EXPECT_TRUE(KaruCikkszam_Foglalt(0, 0, L("ABC-0064")));
    EXPECT_FALSE(KaruCikkszam_Foglalt(0, 63, L("ABC-0064"))) << "the item's own number is not taken";
}

TEST_F(KaruCikk, ChecksBeforeSavingBindTheirTexts)
{
    // Item 57 has as its second number the text that item 56 has as its first. This lets the cases
    // below tell apart a check against first numbers and one against second numbers.
    Db().Exec(L("insert into karucikk (kod, partner, cikkszam, cikkszam2) values (57, 124, 'Q-1', 'K''56')"));
    // One row is one call of CikkEllenorzes. Kod 0 stands for a new item, a real key leaves that
    // item out of the comparison, and an empty Uzenet means the item may be saved. The check
    // returns its message as text and does not raise it.
    struct {
        const char* Nev;
        int Kod, Partner;
        bool Gongyoleg;
        const char *Cikkszam, *Cikkszam2, *Uzenet;
    } const esetek[] = {
        {"no partner", 0, 0, false, "N-1", "", "A Partner kitöltése kötelező!"},
        {"packaging needs none", 0, 0, true, "N-1", "", ""},
        {"number of another partner's item", 0, 124, false, "K'56", "", "Ez a cikkszám már használatban van!\r\nK'56"},
        {"own number", 56, 123, false, "K'56", "", ""},
        // the second number is compared with the others' second numbers
        {"second number at the partner", 0, 123, false, "N-1", "P-1",
         "Ez a \"Cikkszám 2\" már használatban van ennél a partnernél!\r\nP-1"},
        {"another item's first number is no second number", 0, 124, false, "N-1", "Q-1", ""},
        {"second number with a quote", 0, 124, false, "N-1", "K'56",
         "Ez a \"Cikkszám 2\" már használatban van ennél a partnernél!\r\nK'56"},
        {"second number at another partner", 0, 123, false, "N-1", "Q-1", ""},
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.Nev);
        EXPECT_EQ(CikkEllenorzes(e.Kod, e.Partner, e.Gongyoleg, L(e.Cikkszam), L(e.Cikkszam2)), L(e.Uzenet));
    }
    // The unique index refuses a typed number that a check missed.
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, L("select * from karucikk where kod=0"), true,
                                                      QStringLiteral("kod")));
    // The condition kod=0 matches no row, so the query opens empty but with all its columns, and
    // Append can build a new item in it.
    q->Open();
    q->Append();
    q->FieldByName(QStringLiteral("cikkszam"))->SetAsString(L("K'56"));
    TPgTransaction tr(GlobalPgConnection);
    // The false keeps the typed number, so a clash on the unique index ends in the user's message.
    // With true, as in the next test, a clash leads to another number. The save runs in a
    // transaction its caller opens; this one is never committed.
    EXPECT_EQ(RaisedMessage([&] { CikkMentes(q.get(), false); }), L("Ez a cikkszám már használatban van!\r\nK'56"));
}

// Another client commits the number this one drew while its insert waits
// on the unique index: the save draws the next number and commits.
TEST_F(KaruCikk, NumberTakenMeanwhileIsDrawnAgain)
{
    // Read before the thread starts, because the other client looks up exactly this backend in
    // pg_stat_activity to learn when it is blocked.
    const int pid = GlobalPgConnection->BackendPid();
    std::atomic<bool> beirva{false};
    QString hiba;
    // The other client. It catches its exceptions into hiba because one that left the thread
    // function would end the whole process.
    std::thread masik([&] {
        try {
            auto b = Db().Connect();
            // The transaction stays open after the insert. The row is then invisible to this
            // client, which still sees 56 as the largest key and draws 001230057 too, but
            // PostgreSQL makes its insert wait until this transaction ends.
            b->ExecSQL(L("begin; insert into karucikk (partner, cikkszam, nev) values (124, '001230057', 'Másik')"));
            beirva = true;
            QElapsedTimer t;
            t.start();
            // Commits once this client waits on the index.
            while (t.elapsed() < 20000 &&
                   b->QueryValue(L("select count(*) from (select pg_stat_clear_snapshot()) s, pg_stat_activity a"
                                   " where a.pid = $1 and a.wait_event_type = 'Lock'"),
                                 {pid})
                           .toInt() == 0)
                QThread::msleep(20);
            b->ExecSQL(L("commit"));
        } catch (const Exception& x) {
            hiba = x.Message();
        }
    });
    // The save may start only once the rival row is in place, or there would be no clash. The loop
    // also ends on an error of the other client, which would leave beirva false for good.
    while (!beirva && hiba.isEmpty())
        QThread::msleep(10);
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, L("select * from karucikk where kod=0"), true,
                                                      QStringLiteral("kod")));
    q->Open();
    q->Append();
    q->FieldByName(QStringLiteral("partner"))->SetAsInteger(123);
    q->FieldByName(QStringLiteral("nev"))->SetAsString(L("Saját"));
    {
        // The second draw has to succeed inside this same transaction, which is committed
        // afterwards. PostgreSQL takes no further statement after a failed one until a rollback,
        // at least to a savepoint, so a change to the retry must keep the outer transaction
        // usable.
        TPgTransaction tr(GlobalPgConnection);
        CikkMentes(q.get(), true);
        tr.Commit();
    }
    // Joining first makes sure that the other client has finished and that its error text can be
    // read from this thread.
    masik.join();
    ASSERT_TRUE(hiba.isEmpty()) << hiba.toStdString();
    EXPECT_EQ(Db().QueryRows(L("select nev || '=' || cikkszam from karucikk where kod <> 56 order by nev")),
              (QStringList{L("Másik=001230057"), L("Saját=001230058")}));
}

TEST_F(KaruCikk, ItemFromAJobBagArticleTakesItsColumnsAndAnElement)
{
    // The article has no number of its own. The job bag supplies the partner, the user 7 that
    // becomes the item's termekgazda and the category 3; the article supplies the name, weight,
    // customs code, price, tax and sizes.
    Db().Exec(L("insert into taska (szam, taskaszam, partner, userkod, kateg) values (9001, '26/9001', 123, 7, 3);"
                "insert into taskacikkek (kod, taska, nev, cikkszam, suly, vtsz, ar, afa, meretx, merety, meretz) values"
                " (501, 9001, 'Címke', null, 12, '4821', 9.5, 27, 100, 50, 0)"));
    TervixJogok::FelhasznaloJogai() = {1820, 1828};
    int kod = 0;
    // Source key 0 and a key with no article both give false without raising anything.
    EXPECT_FALSE(CreateKaruCikkFromTaskaCikk(kod, 0, true, QString()));
    EXPECT_FALSE(CreateKaruCikkFromTaskaCikk(kod, 999, true, QString()));
    ASSERT_TRUE(CreateKaruCikkFromTaskaCikk(kod, 501, false, QString()));
    // concat_ws leaves out nulls, so a column that is unexpectedly null shortens the text and
    // fails the comparison. The second number is expected to be null and is therefore turned into
    // a visible marker. The last value is the expiry as days from today, which keeps the test
    // independent of the date.
    EXPECT_EQ(E(QStringLiteral("select concat_ws('|', partner, termekgazda, cikkszam, coalesce(cikkszam2, '<null>'),"
                               " nev, taskateg, tomeg, vtsz, listaar, afa, meret_x, meret_y, szamlazando,"
                               " raktarozasidij, x_cnf_user, cikkstatusz, lejaratnapja - current_date)"
                               " from karucikk where kod = %1")
                    .arg(kod)),
              L("123|7|001230057|<null>|Címke|3|12|4821|9.5|27|100|50|f|1|42|1|60"))
        << "no job bag and no article number: an empty second number; not invoiced: storage fees";
    // Creating the item also creates its high-bay element: type 3, pointing back at the item's
    // key, in warehouse 1, the default set in SetUp.
    EXPECT_EQ(E(QStringLiteral("select concat_ws('|', cikktipus, csomagnev, raktar) from mrcikk where cikk = %1").arg(kod)),
              L("3|paletta|1"));
    EXPECT_EQ(E(QStringLiteral("select count(*) from tervix_history where tablanev = 'karucikk' and tablakod = %1").arg(kod)),
              L("1"));
}

// The copy gets a new number and an expiry 60 days ahead and keeps the rest.
TEST_F(KaruCikk, CardCopiesAnItemWithANewNumber)
{
    // Gives the source an expiry long past and an approval, the two values that must not reach the
    // copy. The other columns set here must arrive unchanged.
    Db().Exec(L("update karucikk set meegyseg = 'ív', vtsz = '4819', tomeg = 12.5, lejaratnapja = '2020-01-01',"
                " x_cnf_user = 42 where kod = 56"));
    TDialogScript s;
    // Windows are expected in the order in which they open, so the card comes before the message
    // that its OK brings up. The handler runs while the card is open, and the value it returns is
    // the card's modal result.
    s.ExpectForm(QStringLiteral("TfrmKaruCikk_Item"), [](TForm* f) {
        auto* k = static_cast<TfrmKaruCikk_Item*>(f);
        EXPECT_EQ(k->edCikkszam->EditValue().toString(), L("001230057"));
        EXPECT_EQ(k->Caption(), L("Készáru cikk - Új - 001230057"));
        // The first OK is refused because P-1 is already the second number of item 56 at the same
        // partner. The card stays open with mrNone, so the same handler can correct the field and
        // press OK again.
        k->btnRendbenClick();
        EXPECT_EQ(k->ModalResult(), mrNone) << "the copied second number is the source's";
        k->qData->FieldByName(QStringLiteral("cikkszam2"))->SetAsString(L("P-2"));
        k->btnRendbenClick();
        return k->ModalResult();
    });
    s.Expect(L("Ez a \"Cikkszám 2\" már használatban van ennél a partnernél!"), L("OK"));
    int uj = 0;
    ASSERT_TRUE(KaruCikk_Masolas(uj, 56, nullptr));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    // The coalesced x_cnf_user of 0 shows that the copy is unapproved although its source was
    // approved by 42. The 42 at the end is the inserting user, and 60 is the new expiry in days.
    EXPECT_EQ(E(QStringLiteral("select concat_ws('|', partner, cikkszam, cikkszam2, nev, meegyseg, vtsz, tomeg,"
                               " lejaratnapja - current_date, coalesce(x_cnf_user, 0), x_ins_user) from karucikk"
                               " where kod = %1")
                    .arg(uj)),
              L("123|001230057|P-2|Doboz|ív|4819|12.5|60|0|42"));
    EXPECT_EQ(RaisedMessage([&] { KaruCikk_Masolas(uj, 0, nullptr); }), L("Hibás azonosító (0)!"));
}

// The card shows the item's state by its name from the item-state list.
TEST_F(KaruCikk, TheCardShowsTheStateByItsName)
{
    Db().Exec(L("update karucikk set cikkstatusz = 1 where kod = 56"));
    QString statusz;
    TDialogScript s;
    s.ExpectForm(QStringLiteral("TfrmKaruCikk_Item"), [&](TForm* f) {
        statusz = static_cast<TfrmKaruCikk_Item*>(f)->edCikkstatusz->Text();
        return mrCancel;
    });
    KaruCikk_Megnyitas(56, nullptr);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(statusz, L("Új áru"));
}

// A new item from the opener takes the partner and product owner handed
// over and gives its key on OK; cancelled, nothing is saved and the key is -1.
TEST_F(KaruCikk, ANewItemTakesItsPartnerAndOwnerAndGivesItsKey)
{
    TDialogScript s;
    s.ExpectForm(QStringLiteral("TfrmKaruCikk_Item"), TDialogScript::CloseBox);
    int uj = 0;
    // uj goes in as 0 and comes out as -1, so a caller can tell a cancelled card from a key. The
    // count of 1 is the item from SetUp.
    EXPECT_FALSE(KaruCikk_Uj(uj, nullptr, 124, 0, 7));
    EXPECT_EQ(uj, -1);
    EXPECT_EQ(E(L("select count(*) from karucikk")), L("1"));
    s.ExpectForm(QStringLiteral("TfrmKaruCikk_Item"), [](TForm* f) {
        auto* k = static_cast<TfrmKaruCikk_Item*>(f);
        k->qData->FieldByName(QStringLiteral("cikkszam"))->SetAsString(L("Ú-1"));
        k->qData->FieldByName(QStringLiteral("nev"))->SetAsString(L("Tasak"));
        k->btnRendbenClick();
        return k->ModalResult();
    });
    ASSERT_TRUE(KaruCikk_Uj(uj, nullptr, 124, 0, 7));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(E(QStringLiteral("select concat_ws('|', partner, termekgazda, cikkszam, nev) from karucikk where kod = %1")
                    .arg(uj)),
              L("124|7|Ú-1|Tasak"));
}

// The number and the name, required, are pink while empty and yellow once
// given; an editor that is not required keeps the window colour. OK with
// empty ones names their captions and saves nothing.
TEST_F(KaruCikk, RequiredEditorsShowTheirStateAndOkNamesTheEmptyOnes)
{
    QStringList lattott;
    // Notes the colour of the number, the colour of the name, and whether the second number has a
    // style colour at all. A 0 in the last place means no colour is set there, so the editor shows
    // the window's own.
    const auto szinek = [&lattott](TfrmKaruCikk_Item* k) {
        lattott << k->edCikkszam->StyleColor().name() + L(",") + k->edNev->StyleColor().name() + L(",") +
                       QString::number(k->edCikkszam2->StyleColor().isValid());
    };
    TDialogScript s;
    s.ExpectForm(QStringLiteral("TfrmKaruCikk_Item"), [&](TForm* f) {
        auto* k = static_cast<TfrmKaruCikk_Item*>(f);
        szinek(k);
        // Blanks count as empty: the number turns pink, and OK lists it among the fields to fill
        // in.
        k->qData->FieldByName(QStringLiteral("cikkszam"))->SetAsString(L("  "));
        szinek(k);
        k->btnRendbenClick();
        EXPECT_EQ(k->ModalResult(), mrNone);
        k->qData->FieldByName(QStringLiteral("cikkszam"))->SetAsString(L("Ú-2"));
        k->qData->FieldByName(QStringLiteral("nev"))->SetAsString(L("Tasak"));
        szinek(k);
        k->btnRendbenClick();
        return k->ModalResult();
    });
    s.Expect(L("Az alábbi mező(k) kitöltendőek:\r\nCikkszám:\r\nMegnevezés:"), L("OK"));
    int uj = 0;
    ASSERT_TRUE(KaruCikk_Uj(uj, nullptr, 124, 0, 7));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    // The three states in order. A new card already has a generated number, so it starts yellow
    // with a pink name; with the number blanked both are pink; with both filled in both are
    // yellow.
    EXPECT_EQ(lattott, (QStringList{L("#ffff80,#ffdfe1,0"), L("#ffdfe1,#ffdfe1,0"), L("#ffff80,#ffff80,0")}));
    EXPECT_EQ(E(QStringLiteral("select count(*) from karucikk where kod = %1 and cikkszam = 'Ú-2'").arg(uj)), L("1"));
}

// With package-level stock the card's stock expectations open for its
// saved high-bay element, titled with the item's number and name; without
// an element nothing opens.
TEST_F(KaruCikk, TheStockExpectationsOpenForTheItemsElement)
{
    // Installation 375 keeps package-level stock for as long as this object lives; the last test
    // asserts that IsAlabontasosKeszlet is then true. It has to exist before the card is opened.
    tvxtest::TInstallationScope csomagszintu{375};
    QStringList lattott;
    const auto kattint = [&lattott](TForm* f) {
        auto* k = static_cast<TfrmKaruCikk_Item*>(f);
        // isVisibleTo asks whether the button would show if the card did, so the answer does not
        // depend on the card being on the screen.
        lattott << QString::number(k->btnKeszletelvarasok->isVisibleTo(k));
        k->btnKeszletelvarasok->click();
        return mrCancel;
    };
    TDialogScript s;
    s.ExpectForm(QStringLiteral("TfrmKaruCikk_Item"), kattint);
    KaruCikk_Megnyitas(56, nullptr);
    // The first opening ran without an element, so its click opened no list. Now item 56 gets
    // element 78 with a single expectation, and the same click must open the list.
    Db().Exec(L("delete from mrcikkraktar; insert into mrcikk (kod, cikktipus, cikk) values (78, 3, 56);"
                "insert into mrcikkraktar (mrcikk, mrraktar, dbmin, dbmax) values (78, 1, 5, 10)"));
    s.ExpectForm(QStringLiteral("TfrmKaruCikk_Item"), kattint);
    s.ExpectForm(QStringLiteral("TfrmMRCikkRaktar_Lista"), [&lattott](TForm* f) {
        auto* w = qobject_cast<TfrmMRCikkRaktar_Lista*>(f);
        lattott << w->Caption() << QString::number(w->qData->RecordCount()) << w->qData->FieldByName(L("dbmax"))->AsString();
        return mrCancel;
    });
    KaruCikk_Megnyitas(56, nullptr);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(lattott, (QStringList{L("1"), L("1"), L("(K'56) Doboz készlet elvárások"), L("1"), L("10")}));
    // SetUp deletes the elements but not their stock expectations, so the test removes these rows
    // itself.
    Db().Exec(L("delete from mrcikkraktar"));
}

// The category offers its customs code and product fee; approving and
// then cancelling leaves the item as it was.
TEST_F(KaruCikk, CancelledApprovalLeavesTheItemUnapproved)
{
    TervixJogok::FelhasznaloJogai() = {1820, 1828};
    Db().Exec(L("delete from taskateg where kod = 3; insert into taskateg (kod, nev, vtsz, termekdij) values"
                " (3, 'Doboz', '4819', 12); update karucikk set vtsz = '4821' where kod = 56"));
    TDialogScript s;
    s.ExpectForm(QStringLiteral("TfrmKaruCikk_Item"), [](TForm* f) {
        auto* k = static_cast<TfrmKaruCikk_Item*>(f);
        // Setting the category runs the card's own logic. The item's customs code 4821 differs
        // from the category's 4819, so the card asks before replacing it; the item has no product
        // fee, so 12 is filled in without a question.
        k->qData->FieldByName(QStringLiteral("taskateg"))->SetAsInteger(3);
        EXPECT_EQ(k->qData->FieldByName(QStringLiteral("vtsz"))->AsString(), L("4819"));
        EXPECT_EQ(k->qData->FieldByName(QStringLiteral("termekdij"))->AsFloat(), 12) << "no fee: the category's, unasked";
        k->btnJovahagyasClick();
        EXPECT_EQ(k->btnJovahagyas->text(), L("Visszavonás"));
        k->btnMegsemClick();
        return k->ModalResult();
    });
    s.Expect(L("Módosítja a cikk VTSz számát is? (4819)"), L("Igen"));
    s.Expect(L("Biztosan elveti a változtatásait?"), L("Igen"));
    EXPECT_FALSE(KaruCikk_Megnyitas(56, nullptr));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    // A null approver becomes 0 and is joined to the customs code, so 04821 means not approved and
    // still 4821. Neither the approval nor the accepted code reached the table.
    EXPECT_EQ(E(L("select coalesce(x_cnf_user, 0) || vtsz from karucikk where kod = 56")), L("04821"));
    EXPECT_EQ(E(L("select count(*) from tvxdb_zarolasok")), L("0")) << "the lock goes with the card";
}

// The card's pickers: a raw-material article only of package type 50 or
// 100 (another one is refused and 0 stored), the certifications in use,
// their clearing and a standard sheet size.
TEST_F(KaruCikk, CardPicksRawMaterialCertificationAndSize)
{
    Db().Exec(L("delete from cikk where kod in (901, 902); delete from meret;"
                "insert into cikk (kod, cikkszam, nev, cikk_csomag_tipus) values (901, 'A-901', 'Karton', 0),"
                " (902, 'A-902', 'Lemez', 100);"
                "insert into meret (meret, x, y) values ('B1', 700, 1000), ('A4', 210, 297);"
                "insert into karucikk (kod, partner, cikkszam, nev, fsc_minosites) values"
                " (57, 124, 'M-1', 'Tasak', 'PEFC 70%'), (58, 124, 'M-2', 'Zacskó', 'FSC Mix'),"
                " (59, 124, 'M-3', 'Címke', 'FSC Mix');"
                "update karucikk set fsc_minosites = 'FSC Mix' where kod = 56"));
    QList<int> valasztasok{901, 902};
    // The picker hook is global, and the replacement refers to variables of this test. It must be
    // put back before the test ends, or a later call would reach variables that no longer exist.
    const auto regi = StockItemsHooks.Cikk_Valasztas;
    StockItemsHooks.Cikk_Valasztas = [&](int& c, bool) {
        // The first pick gives 901, whose package type 0 is refused, and the second gives 902 of
        // type 100, which is accepted. The label therefore reads N/A and then A-902.
        c = valasztasok.takeFirst();
        return true;
    };
    QStringList lattott;
    TDialogScript s;
    s.ExpectForm(QStringLiteral("TfrmKaruCikk_Item"), [&](TForm* f) {
        auto* k = static_cast<TfrmKaruCikk_Item*>(f);
        lattott << k->edFscMinosites->Items().join(L(","));
        k->btnAlapanyagCikk->click();
        lattott << k->lblAlapanyagErtek->text();
        k->btnAlapanyagCikk->click();
        lattott << k->lblAlapanyagErtek->text();
        k->btnFscTorles->click();
        k->btnMeret->click();
        // Price-list cells: a missing price pink, a given one blue.
        if (!k->tvArlistak || !k->arlistak) {
            // ADD_FAILURE with an explicit return, because the ASSERT macros return without a
            // value and cannot be used in a function that has to return a modal result.
            ADD_FAILURE() << "no price-list grid";
            return TModalResult(mrCancel);
        }
        k->arlistak->EmptyDataSet();
        for (const QVariant& ar : {QVariant(), QVariant(12.5)}) {
            k->arlistak->Append();
            k->arlistak->FieldByName(QStringLiteral("tipus"))->SetAsInteger(7);
            k->arlistak->FieldByName(QStringLiteral("cikk"))->SetAsInteger(56);
            k->arlistak->FieldByName(QStringLiteral("ar"))->SetValue(ar);
            k->arlistak->Post();
        }
        QStringList arak;
        for (int i = 0; i < k->tvArlistak->ViewData()->RowCount(); ++i) {
            TcxStyle* st = nullptr;
            // Calls the grid's style handler directly, so the colour is checked without painting.
            // A cell that is given no style leaves st null and would show up as a dash.
            k->tvArlistak->OnGetContentStyle(k->tvArlistak, k->tvArlistak->ViewData()->Rows(i),
                                             k->tvArlistak->GetColumnByFieldName(QStringLiteral("ar")), st);
            arak << (st ? st->Color.name() : QStringLiteral("-"));
        }
        lattott << arak.join(L(","));
        k->btnRendbenClick();
        return k->ModalResult();
    });
    s.Expect(L("A választott alapanyag cikk (A-901) alábontás típusa nincs beállítva!"), L("OK"));
    s.ExpectForm(QStringLiteral("TMeretForm"), [](TForm* f) {
        auto* m = qobject_cast<TMeretForm*>(f);
        m->edKereses->setText(QStringLiteral("A4"));
        m->btnOK->click();
        return m->ModalResult();
    });
    {
        tvxtest::TInstallationScope csomagszintu{375};
        EXPECT_TRUE(KaruCikk_Megnyitas(56, nullptr));
    }
    StockItemsHooks.Cikk_Valasztas = regi;
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(lattott, (QStringList{L("FSC Mix,PEFC 70%"), L("N/A"), L("A-902"), L("#ffdfe1,#c4e1ff")}));
    EXPECT_EQ(E(L("select concat_ws('|', kijeloltalapanyag, coalesce(fsc_minosites, 'null'), meret_x, meret_y)"
                  " from karucikk where kod = 56")),
              L("902|null|210|297"));
    EXPECT_EQ(E(L("select string_agg(tipus || '=' || ar, ',') from karuarlista where cikk = 56")), L("7=12.5"))
        << "the card's price list is saved: rows with a price only";
}

// Over random price lists (the list price given twice, empty prices,
// several other lists), the card's save by one statement a table
// leaves the item's list price and its lists as the statements per row.
TEST_F(KaruCikk, PriceListsByOneStatementEqualTheStatementsPerRow)
{
    // The fixed seed makes the generator give the same sequence of numbers on every run, so a
    // failing round can be looked at again.
    std::mt19937 g(11920);
    const auto v = [&g](int n) { return int(g() % unsigned(n)); };
    // The whole result as one text: the item's list price, then its price lists ordered by type
    // with price and inserting user. Both ways of saving are compared through it.
    const QString allapot = L("select concat_ws(' | ', (select listaar from karucikk where kod = 56), (select"
                              " string_agg(concat_ws(':', tipus, ar, x_ins_user), ',' order by tipus) from karuarlista"
                              " where cikk = 56))");
    for (int kor = 0; kor < 8; ++kor) {
        SCOPED_TRACE(kor);
        QString vart;
        TDialogScript s;
        s.ExpectForm(QStringLiteral("TfrmKaruCikk_Item"), [&](TForm* f) {
            auto* k = static_cast<TfrmKaruCikk_Item*>(f);
            if (!k->arlistak) {
                ADD_FAILURE() << "no price list";
                return TModalResult(mrCancel);
            }
            k->arlistak->EmptyDataSet();
            // Type 1 is the list price, kept on the item and not in karuarlista. It comes twice,
            // so the shuffled order decides which one counts: with the updates run row by row, the
            // later one wins. It is never dropped or left empty, so each round overwrites the list
            // price of the round before.
            std::vector<int> tipusok{1, 2, 3, 4, 5, 6, 1};
            std::shuffle(tipusok.begin(), tipusok.end(), g);
            for (int t : tipusok) {
                if (t != 1 && v(3) == 0)
                    continue;
                k->arlistak->Append();
                k->arlistak->FieldByName(QStringLiteral("tipus"))->SetAsInteger(t);
                k->arlistak->FieldByName(QStringLiteral("cikk"))->SetAsInteger(56);
                // Eighths can be held exactly as binary fractions, so rounding cannot make the two
                // results differ as text. About a quarter of the other types get an empty price,
                // which must not be saved.
                k->arlistak->FieldByName(QStringLiteral("ar"))
                    ->SetValue(t != 1 && v(4) == 0 ? QVariant() : QVariant(v(10000) / 8.0));
                k->arlistak->Post();
            }
            {
                // The statements per row, rolled back.
                TPgTransaction tr(Conn());
                Conn()->ExecSQL(L("delete from karuarlista where cikk = 56"));
                for (k->arlistak->First(); !k->arlistak->Eof(); k->arlistak->Next()) {
                    TField* ar = k->arlistak->FieldByName(QStringLiteral("ar"));
                    if (ar->IsNull())
                        continue;
                    const int t = k->arlistak->FieldByName(QStringLiteral("tipus"))->AsInteger();
                    if (t == 1)
                        Conn()->ExecSQL(L("update karucikk set listaar = $1 where kod = 56"), {ar->AsFloat()});
                    else
                        Conn()->ExecSQL(L("insert into karuarlista (tipus, cikk, ar, x_ins_user) values ($1, 56, $2, $3)"),
                                        {t, ar->AsFloat(), TervixCommonTools::AktUserKod});
                }
                // The expected state must be read before the rollback, which then puts the tables
                // back, so that the card's own save starts from the same data.
                vart = Conn()->QueryValue(allapot).toString();
                tr.Rollback();
            }
            k->btnRendbenClick();
            return k->ModalResult();
        });
        EXPECT_TRUE(KaruCikk_Megnyitas(56, nullptr));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        EXPECT_EQ(Conn()->QueryValue(allapot).toString(), vart);
    }
}

// A second client holds the item: the card is refused with its name.
TEST_F(KaruCikk, SecondEditorOfAnItemIsRefused)
{
    QProcess masik;
    // The rival is a separate process that takes the lock on item 56 in this database as user 7.
    // Its second output line, OK, tells that the lock is held; opening the card before that would
    // prove nothing.
    masik.start(QStringLiteral(LOCKHELPER_PATH),
                {Db().Name(), QStringLiteral("7"), QStringLiteral("kovacs"), L("készárucikk"), QStringLiteral("56")});
    ASSERT_TRUE(masik.waitForStarted());
    QStringList sorok;
    QElapsedTimer t;
    t.start();
    while (sorok.size() < 2 && t.elapsed() < 30000) {
        masik.waitForReadyRead(100);
        while (masik.canReadLine())
            sorok << QString::fromUtf8(masik.readLine()).trimmed();
    }
    // value(1) gives an empty text when fewer than two lines came within the 30 seconds, so a
    // helper that did not start properly fails here and does not cause an index error.
    ASSERT_EQ(sorok.value(1), QStringLiteral("OK"));
    const auto hiba = RaisedMessage([] { KaruCikk_Megnyitas(56, nullptr); });
    // The helper's input is closed only after the card has been tried, so that the lock is still
    // held at that moment.
    masik.closeWriteChannel();
    masik.waitForFinished(10000);
    ASSERT_TRUE(hiba.has_value());
    EXPECT_THAT(hiba->toStdString(), HasSubstr("Az adott elem már zárolva van!"));
    EXPECT_THAT(hiba->toStdString(), HasSubstr("Kovács Béla"));
}

TEST_F(KaruCikk, PreparedQueriesAskTheirPeriods)
{
    using keszarudatamodule::GetPreperedQuery;
    std::unique_ptr<TTervixQuery> q;
    // Two names with one value: the mismatch is refused, and the message names the query.
    EXPECT_EQ(RaisedMessage([&] {
                  keszarudatamodule::GetPreperedQueryByName(L("kiutalasinaplo_megrendeles"),
                                                            {L("megrendeles"), L("masik")}, {1}, q);
              }),
              L("Eltérő paraméter és érték párok!\r\nkiutalasinaplo_megrendeles"));
    ASSERT_TRUE(keszarudatamodule::GetPreperedQueryByName(L("kiutalasinaplo_megrendeles"), {L("megrendeles")}, {7}, q));
    EXPECT_EQ(q->ParamByName(QStringLiteral("megrendeles"))->AsInteger(), 7);
    {
        // One period fills both bounds.
        TDialogScript s;
        s.ExpectForm(QStringLiteral("Tfrm_GetValue"), [](TForm* f) {
            auto* d = static_cast<Tfrm_GetValue*>(f);
            EXPECT_EQ(d->windowTitle(), L("Adjon meg egy időszakot"));
            d->d_kezd->SetDate(QDate(2024, 3, 1));
            d->d_vege->SetDate(QDate(2024, 3, 31));
            return TModalResult(mrOk);
        });
        // The names tol and ig together bring up one period window. 1 March and 31 March fill
        // them, and their difference is 30 days.
        ASSERT_TRUE(GetPreperedQuery(L("Napló"), L("select 1 where current_date between :tol and :ig"), q));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        EXPECT_EQ(q->ParamByName(QStringLiteral("ig"))->AsDateTime() - q->ParamByName(QStringLiteral("tol"))->AsDateTime(), 30);
    }
    {
        // Cancelling the day stops before the period.
        TDialogScript s;
        s.ExpectForm(QStringLiteral("Tfrm_GetValue"), [](TForm*) { return TModalResult(mrCancel); });
        // This text needs a day for datum and a period for tol. The day is asked first, and
        // cancelling it returns false, so just one window was seen. The double colons are
        // PostgreSQL casts, not parameters.
        EXPECT_FALSE(GetPreperedQuery(L("Napló"), L("select 1 where :datum::date >= :tol::date"), q));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        EXPECT_EQ(s.Seen().size(), 1);
    }
    // Without a query the call is refused with false.
    std::unique_ptr<TTervixQuery> ures;
    EXPECT_FALSE(GetPreperedQuery(L("Üres"), ures));
}

// The list actions on the selected row: each refuses a row without its
// fields (two of them a row that is no query); the allocation of the line
// makes the order's dispatch row follow, the retrieval list takes the
// package as a finished-goods element, the register opens on the article
// and the order and its notes open in their windows.
TEST_F(KaruCikk, ListActionsCheckTheirFieldsAndOpenTheirWindows)
{
    using namespace keszarudatamodule;
    Db().Exec(L("delete from szallit; delete from karurendeltet; delete from karurendelfej; delete from feljegyzesek;"
                "insert into karurendelfej (kod, partner, statusz, megrendelesszam) values (5, 123, 10, 'R-5');"
                "insert into karurendeltet (kod, rendelfej, cikk, mennyiseg, statusz) values (7, 5, 56, 3, 10);"
                "insert into karurakhely (kod, nev, raktar) values (11, 'A-01', 1) on conflict do nothing"));
    // Makes an opened one-row query from a list of constant columns, standing in for the selected
    // row of a list without needing a grid or table data.
    const auto sor = [](const char* aOszlopok) {
        auto q = std::unique_ptr<TTervixQuery>(CreateTervixQuery(nullptr, QStringLiteral("select ") + L(aOszlopok)));
        q->Open();
        return q;
    };
    const auto hiany = sor("1 as semmi");
    TClientDataSet nemLekerdezes;
    const std::vector<std::pair<std::function<void(QObject*)>, QString>> esetek{
        {_KitarolasraVarMegrendeles, L("_KitarolasraVarMegrendeles: Hiányos adatforrás (rendeleskod)")},
        {_SzallitasraVar_Megrendeles, L("_SzallitasraVar_Megrendeles: Hiányos adatforrás (rendelfej)")},
        {_SzallitasraVar_Feljegyzesek, L("_SzallitasraVar_Feljegyzesek: Hibás függvényhívás (mezőhiány: rendelfej)!")},
        {_SzallitasraVar_Kiutalas, L("_SzallitasraVar_Kiutalas: Hibás függvényhívás (mezőhiány: rendelfej)!")},
        {_alapanyagCikk, L("_alapanyagCikk: Hiányos adatforrás (kod)")},
        {_alapanyagRendelesek, L("_alapanyagRendelesek: Hiányos adatforrás (kod)")}};
    // value_or turns a call that raised nothing into an empty text, so it fails as an ordinary
    // comparison and an empty optional is never read.
    for (const auto& [akcio, uzenet] : esetek)
        EXPECT_EQ(RaisedMessage([&] { akcio(hiany.get()); }).value_or(QString()), uzenet);
    EXPECT_EQ(RaisedMessage([&] { _SzallitasraVar_Kiutalas(&nemLekerdezes); }).value_or(QString()),
              L("_SzallitasraVar_Kiutalas: Hibás függvényhívás!"));
    {
        // Without package-level stock this action does nothing, as the later call with a complete
        // row shows, so the check of its field can only be reached inside this scope.
        tvxtest::TInstallationScope alabontas{375};
        EXPECT_EQ(RaisedMessage([&] { _KitarolasraVarKiListara(hiany.get()); }).value_or(QString()),
                  L("_KitarolasraVarKiListara: Hiányos adatforrás (csomagkod)"));
    }

    QStringList hivasok;
    const auto jo = sor("5 as rendelfej, 7 as kod, 56 as cikk, 901 as csomagkod, 5 as rendeleskod, 56 as karucikkkod");
    DispatchHooks.KaruCikkKiutalasProc = [&](int c, int t) {
        hivasok << QStringLiteral("kiutalas %1 %2").arg(c).arg(t);
        return true;
    };
    _SzallitasraVar_Kiutalas(jo.get());
    DispatchHooks.KaruCikkKiutalasProc = nullptr;
    EXPECT_EQ(E(L("select count(*) from szallit where adattipus = 10 and taskaszam = 5")), L("1"));
    auto& mr = TervixBizonylatGenerator::MagasRaktar();
    const auto regiMr = mr.mrCsomagKitarolasiListahozAd;
    mr.mrCsomagKitarolasiListahozAd = [&](TPgTransaction&, int t, int k, bool s, int, TDateTime) {
        hivasok << QStringLiteral("kitarolas %1 %2 %3").arg(t).arg(k).arg(s);
        return true;
    };
    _KitarolasraVarKiListara(jo.get());   // no package-level stock: nothing
    {
        tvxtest::TInstallationScope alabontas{375};
        _KitarolasraVarKiListara(jo.get());
    }
    mr.mrCsomagKitarolasiListahozAd = regiMr;
    const auto regiCikk = StockItemsHooks.Cikk_Valasztas;
    StockItemsHooks.Cikk_Valasztas = [&](int& c, bool) {
        hivasok << QStringLiteral("cikk %1").arg(c);
        return false;
    };
    _alapanyagCikk(jo.get());
    StockItemsHooks.Cikk_Valasztas = regiCikk;
    TDialogScript s;
    s.ExpectForm(QStringLiteral("TfrmKaruRendeles_Item"), [&](TForm* f) {
        hivasok << QStringLiteral("rendeles %1").arg(static_cast<TfrmKaruRendeles_Item*>(f)->SelectedKey);
        return TModalResult(mrCancel);
    });
    s.ExpectForm(QStringLiteral("TFeljegyzesekForm"), [](TForm*) { return TModalResult(mrCancel); });
    _SzallitasraVar_Megrendeles(jo.get());
    _SzallitasraVar_Feljegyzesek(jo.get());
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    // The retrieval entry appears once although the action was called twice, since the call
    // without package-level stock added nothing. It reads element type 3, package 901 and a false
    // flag printed as 0.
    EXPECT_EQ(hivasok, (QStringList{L("kiutalas 56 7"), L("kitarolas 3 901 0"), L("cikk 7"), L("rendeles 5")}));

    // The item of a row: karucikkkod, else kod; the package list by the
    // row's location, else its item.
    EXPECT_EQ(_keszaruCikkKulcs(sor("0 as karucikkkod, 17 as kod").get()), 17);
    EXPECT_EQ(_keszaruCikkKulcs(jo.get()), 56);
    EXPECT_EQ(RaisedMessage([&] { _keszaruCikkKulcs(hiany.get()); }).value_or(QString()),
              L("_keszaruCikk: Hibás függvényhívás (mezőhiány: kod)!"));
    EXPECT_EQ(RaisedMessage([&] { listaCsomagok(hiany.get()); }).value_or(QString()),
              L("listaCsomagok: Hibás függvényhívás (mezőhiány: cikk vagy rakhelykod)!"));
    QStringList szurok;
    TDialogScript l;
    for (int i = 0; i < 2; ++i)
        l.ExpectForm(QStringLiteral("TfrmKaruCsomag_Lista"), [&](TForm* f) {
            auto* c = static_cast<TfrmKaruCsomag_Lista*>(f);
            szurok << c->edCikkszam->text() + L("|") + c->cbRakhely->currentText();
            return TModalResult(mrCancel);
        });
    listaCsomagok(sor("56 as karucikkkod").get());
    listaCsomagok(sor("11 as rakhelykod, 56 as cikk").get());
    EXPECT_TRUE(l.Ok()) << l.Report().toStdString();
    // The first row has only the item, so the list is filtered by its number K'56. The second has
    // a location and an item: the location wins and the number stays empty.
    EXPECT_EQ(szurok, (QStringList{L("K'56|"), L("|A-01")}));
}

TEST_F(KaruCikk, HighBayAndPartialAllocationTests)
{
    using namespace keszarudatamodule;
    // Package 901 is allocated in full, 10 of 10, and so is 902, 4 of 4. The inactive row of 3 for
    // 902 is the revoked one: counted in, it would make 7 and no longer match the package. The
    // movement plan for 902 is active and is not a storing.
    Db().Exec(L("delete from karukiutalasnaplo; delete from karucsomag; delete from mrmozgasterv;"
                "insert into karucsomag (kod, cikk, mennyiseg, aktiv) values (901, 56, 10, 1), (902, 56, 4, 1);"
                "insert into karukiutalasnaplo (aktiv, csomag, mennyiseg, bejegyzes) values (1, 901, 10, 'Kiutalás'),"
                " (1, 902, 4, 'Kiutalás'), (0, 902, 3, 'Kiutalás');"
                "insert into mrcikk (kod, cikktipus, cikk) values (77, 3, 56);"
                "insert into mrmozgasterv (mrcikk, csomagkod, aktiv, betarolas) values (77, 902, true, false)"));
    EXPECT_FALSE(KaruCsomagok_ReszbenKiutalva({901, 902})) << "a revoked allocation holds nothing";
    Db().Exec(L("update karukiutalasnaplo set mennyiseg = 6 where csomag = 901"));
    // With 6 of 10 allocated, 901 is now partly allocated, and one such package in the list is
    // enough. The empty list below is answered with false.
    EXPECT_TRUE(KaruCsomagok_ReszbenKiutalva({901, 902}));
    EXPECT_FALSE(KaruCsomagok_ReszbenKiutalva({}));
    // Without package-level stock every high-bay test is false.
    EXPECT_FALSE(Karucsomagok_MozgasTervben({902}, false));
    QString lista;
    EXPECT_FALSE(Karucsomagok_MagasraktarbanLista({901}, lista));
    {
        tvxtest::TInstallationScope alabontas{375};
        ASSERT_TRUE(TervixCommonTools::IsAlabontasosKeszlet());
        EXPECT_TRUE(Karucsomagok_MozgasTervben({901, 902}, false));
        // The second argument chooses the direction of the movement. The plan of 902 has betarolas
        // false, so it is found when false is asked for and not when true is.
        EXPECT_FALSE(Karucsomagok_MozgasTervben({902}, true));
        // A location holding key 901 as another element type does not count.
        Db().Exec(L("delete from mrrakhelycikk; insert into mrrakhelycikk (mrrakhely, csomagkod, csomagtipus) values"
                    " (1, 902, 3), (1, 901, 2)"));
        EXPECT_TRUE(Karucsomagok_MagasraktarbanLista({901, 902}, lista));
        // Each package found is written as its key padded to eight digits and followed by a
        // carriage return. 901 is absent because its location row has type 2, not the 3 of
        // finished goods.
        EXPECT_EQ(lista, L("00000902\r"));
        EXPECT_FALSE(Karucsomagok_Magasraktarban({901}));
        EXPECT_TRUE(Karucsomag_Magasraktarban(902));
        // SetUp does not empty this table, so the location rows are removed here.
        Db().Exec(L("delete from mrrakhelycikk"));
    }
}

}  // namespace

}  // namespace test_karucikk
