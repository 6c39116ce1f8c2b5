// Rubber-stamp orders on the test server: the unit price from the factor,
// the discount flag and the group's bands, the deadline's cut-off, the
// stock fields, the OK refusals and the coupon question, the order saved
// with its one dispatch row (address parts from the customer, a second
// confirmation updating it, a failure at every statement leaving every
// table), and the open-orders list with its search, delete and openers.
#include "finishedgoods/aktrendform.h"
#include "finishedgoods/belyegzocikkekform.h"
#include "finishedgoods/finishedgoodsinit.h"
#include "finishedgoods/stamprendelform.h"
#include "tests/stock/keszletinvariansok.h"

#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "hooks/finishedgoodshooks.h"
#include "jobbag/rendinfo.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/gui/dialogs.h"
#include "platform/grid/cxgrid.h"
#include "tests/support/businesssuite.h"

#include <QLineEdit>

#include <gtest/gtest.h>

#include <memory>
#include "platform/core/utf8.h"

namespace test_stamprendeles {

namespace {

// Customers, items and prices are inserted once for the suite, while orders and their dispatch
// rows are rebuilt before each test. A test that changes the shared rows has to restore them
// itself.
class StampRendelesek : public tvxtest::BusinessSuite {
public:
    static void SetUpTestSuite()
    {
        tvxtest::BusinessSuite::SetUpTestSuite();
        // Customer 501 has the factor 0.85 and no price group, 502 has no factor but group 901,
        // and both draw on the stock of partner 77. Item 1 needs ordering, typesetting and
        // assembly, while item 2 needs none of them and is sold at full price. In the group, item
        // 1 is priced by bands and item 2 has the price 0. The two delivery modes differ in
        // cut-off, days and the own-transport flag.
        Conn()->ExecSQL(
            L("insert into partner (code, company, city, street, zip, eng, arlista, keszletpartner) values"
              " (501, 'Bélyeg Bt.', 'Győr', 'Fő u. 1.', '9021', 0.85, 0, 77),"
              " (502, 'Viszont Kft.', 'Pécs', 'Kő u. 2.', '7621', 0, 901, 77);"
              "insert into stampcikk (kod, cikkszam, nev, ar, bear, rendelni, szedni, szerelni, teljesar, aktiv) values"
              " (1, 'B-40', 'Bélyegző 40', 1000, 400, true, true, true, false, true),"
              " (2, 'P-10', 'Párna kék', 1000, 120, false, false, false, true, true),"
              " (3, 'R-01', 'Régi gumi', 90, 30, true, true, false, false, false);"
              "insert into parcikk (kod, partner, cikk, ar, beszar, egyedi_beszar, savos) values"
              " (1, 901, 1, 700, 380, false, true), (2, 901, 2, 0, 120, false, false);"
              "insert into parcikksav (kod, db, ar) values (1, 1, 500), (1, 10, 450), (1, 20, 0);"
              "insert into belyegzokeszlet (partner, cikk, db) values (77, 1, 20), (-1, 1, 4);"
              "insert into tervixszotar (kod, szuro, nev) values (951, 'parna', 'Fekete');"
              "insert into kiszallit (kod, nev, normal, hatarido, sajat) values (1, 'Posta', '14:00', 2, false),"
              " (2, 'Saját autó', '10:00', 1, true)"));
    }

protected:
    void SetUp() override
    {
        // Order 10 is the ordinary case, with a partly filled address. Order 11 is urgent, has no
        // pad and shares coupon 55 with order 12, which is already delivered. Order 13 points to
        // an item and 14 to a customer that do not exist, so a list joining either must leave them
        // out.
        Conn()->ExecSQL(L("delete from szallit where belyegzokod is not null; delete from rendeles;"
                          "insert into rendeles (kod, partner, cikk, db, parna, szallitas, ceg, varos, utca, isz,"
                          " rendszam2, qalvioszam, kupon, surgos, szallitva, datum) values"
                          " (10, 501, 1, 3, 951, 1, 'Átvevő Kft.', '', null, '1111', 'SAP-7', '', 0, false, false,"
                          " '2026-12-01'),"
                          " (11, 502, 2, 5, null, 2, null, null, null, null, '', 'Q-99', 55, true, false, '2026-12-02'),"
                          " (12, 501, 1, 1, 951, 1, null, null, null, null, null, null, 55, false, true, '2026-12-03'),"
                          " (13, 501, 9, 1, 951, 1, null, null, null, null, null, null, 0, false, false, '2026-12-04'),"
                          " (14, 999, 1, 1, 951, 1, null, null, null, null, null, null, 0, false, false, '2026-12-05')"));
    }
    // Returns the result as one text, with bars between fields and semicolons between rows.
    // Booleans go through the field's AsString and appear as T or F, not as the server's t or f.
    static QString Sorok(const QString& Sql)
    {
        std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, Sql));
        q->Open();
        QStringList r;
        for (; !q->Eof(); q->Next()) {
            QStringList s;
            for (int i = 0; i < q->FieldCount(); ++i)
                s << q->Fields()[i]->AsString();
            r << s.join(L("|"));
        }
        return r.join(L("; "));
    }
    // Opens an order in the dialog without running it modally, so a test can set fields and call
    // handlers step by step. A failed opening is recorded, but the form is still returned.
    static std::unique_ptr<TStampRendelForm> Urlap(int Kod)
    {
        std::unique_ptr<TStampRendelForm> f(CreateForm<TStampRendelForm>(nullptr));
        EXPECT_TRUE(f->Megnyitas(Kod));
        f->show();
        return f;
    }
    static double Ar(TStampRendelForm* f) { return f->qRendeles->FBN(L("ar"))->AsFloat(); }
    // Repeats what choosing an item in the lookup does: the item dataset is moved to the row, then
    // the price and the flags are taken over from it. The assertion leaves this helper only, so
    // the calling test continues after a failure.
    static void Cikk(TStampRendelForm* f, int Kod)
    {
        ASSERT_TRUE(f->qCikk->Locate(L("kod"), Kod, {}));
        f->CikkValasztas();
    }
};

TEST(StampRendelesAr, FactorDiscountFlagAndTheMarginRoundedToEven)
{
    // A factor of 0 counts as no discount, not as a price of 0. The rounding rows agree with
    // adding 0.01 away from zero and then rounding halves to even: 849.49 becomes 849.50 and goes
    // to 850, while 848.49 becomes 848.50 and goes to 848. Negative prices mirror this.
    const struct {
        double Ar, Eng;
        bool Teljes;
        double Vart;
    } esetek[] = {{1000, 0.85, false, 850}, {1000, 0.85, true, 1000}, {1000, 0, false, 1000},
                  {849.49, 1, false, 850},  {849.48, 1, false, 849},   {848.49, 1, false, 848},
                  {848.50, 1, false, 849},  {-849.49, 1, false, -850}, {-848.48, 1, false, -848}};
    for (const auto& e : esetek)
        EXPECT_EQ(StampRendeles::Egysegar(e.Ar, e.Eng, e.Teljes), e.Vart) << e.Ar << " x " << e.Eng;
}

TEST(StampRendelesAr, TheDeadlineGetsOneMoreDayFromTheCutOff)
{
    const QDateTime reggel(QDate(2026, 12, 21), QTime(9, 59));
    const QDateTime delben(QDate(2026, 12, 21), QTime(14, 0));
    // Before the cut-off, the 21st plus two days is the 23rd. At exactly 14:00 the order already
    // counts as late and moves to the 24th. An urgent order is due at the very moment passed in,
    // with its time kept, while the other results fall on midnight.
    EXPECT_EQ(StampRendeles::Hatarido(false, reggel, QTime(14, 0), 2), QDateTime(QDate(2026, 12, 23), QTime(0, 0)));
    EXPECT_EQ(StampRendeles::Hatarido(false, delben, QTime(14, 0), 2), QDateTime(QDate(2026, 12, 24), QTime(0, 0)));
    EXPECT_EQ(StampRendeles::Hatarido(true, delben, QTime(14, 0), 2), delben);
    // With a cut-off of midnight any time of day is past it, so zero days plus the extra one gives
    // the 22nd.
    EXPECT_EQ(StampRendeles::Hatarido(false, reggel, QTime(0, 0), 0), QDateTime(QDate(2026, 12, 22), QTime(0, 0)))
        << "without a delivery mode: the next day";
}

TEST_F(StampRendelesek, AMissingOrderIsRefused)
{
    TDialogScript s;
    s.Expect(L("A megrendelés nem található!"), L("OK"));
    // The script expects the message and no form, so the missing order has to be noticed before
    // the dialog is shown.
    EXPECT_FALSE(StampRendeles::Stamp_Rendeles_Szerkesztes(4242));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

TEST_F(StampRendelesek, AnItemIsPricedFromTheFactorOrTheGroupsBandsWithTheStock)
{
    // The customer has no stock rows of its own. The 20 comes from its stock partner 77 and the 4
    // from the rows kept under partner -1.
    auto f = Urlap(10);
    EXPECT_EQ(f->edCikkKereses->text(), L("B-40")) << "the order's item is shown";
    EXPECT_EQ(f->lVevo->text(), L("Bélyeg Bt."));
    EXPECT_EQ(f->lMegrendeloKeszlet->text(), L("20")) << "the stock partner's stock";
    EXPECT_EQ(f->lDrestovaKeszlet->text(), L("4"));
    EXPECT_FALSE(f->chKerdeses->isEnabled()) << "only a new order may be questionable";
    // The list price 1000 times 0.85 is 850. The item has to be ordered from a supplier, so it
    // does not start as ordered.
    Cikk(f.get(), 1);
    EXPECT_EQ(Ar(f.get()), 850);
    EXPECT_EQ(f->qRendeles->FBN(L("beszar"))->AsFloat(), 400);
    EXPECT_FALSE(f->qRendeles->FBN(L("rendelve"))->AsBoolean());
    // The item's full-price flag overrides the factor of 0.85. There is no stock row for this
    // item, which is shown as 0.
    Cikk(f.get(), 2);
    EXPECT_EQ(Ar(f.get()), 1000) << "no discount";
    EXPECT_TRUE(f->qRendeles->FBN(L("rendelve"))->AsBoolean()) << "an item needing no supplier order counts as ordered";
    EXPECT_EQ(f->lMegrendeloKeszlet->text(), L("0"));

    auto g = Urlap(11);
    const struct {
        int Db;
        double Vart;
    } savok[] = {{9, 500}, {10, 450}, {19, 450}, {20, 1000}};
    // The band used is the highest one whose quantity is reached: 9 pieces fall in the band from
    // 1, and 10 and 19 in the band from 10. The band from 20 has the price 0 and gives the list
    // price of 1000, not the group's own 700.
    for (const auto& s : savok) {
        // The quantity is set before the item is chosen, because the choice looks up the band for
        // it.
        g->qRendeles->FBN(L("db"))->SetAsInteger(s.Db);
        Cikk(g.get(), 1);
        EXPECT_EQ(Ar(g.get()), s.Vart) << s.Db << " pieces (a band price of 0 keeps the list price)";
    }
    // The group's purchase price of 380 replaces the item's 400 because the group row is flagged
    // as having its own. Item 2 has no such flag, so the mark must go back to false when the item
    // changes.
    EXPECT_EQ(g->qRendeles->FBN(L("beszar"))->AsFloat(), 380);
    EXPECT_TRUE(g->qRendeles->FBN(L("egyedibeszar"))->AsBoolean());
    Cikk(g.get(), 2);
    EXPECT_EQ(Ar(g.get()), 1000) << "an unbanded group price of 0 keeps the list price";
    EXPECT_FALSE(g->qRendeles->FBN(L("egyedibeszar"))->AsBoolean());

    // The customer is set to null here, and the order's item 9 does not exist either, so neither
    // stock lookup has a key to work with.
    GlobalPgConnection->ExecSQL(L("update rendeles set partner = null where kod = 13"));
    auto h = Urlap(13);
    EXPECT_EQ(h->lMegrendeloKeszlet->text(), L("0")) << "no customer, no item: no stock";
    EXPECT_EQ(h->lDrestovaKeszlet->text(), L("0"));
}

TEST_F(StampRendelesek, TheDeadlineFollowsTheDeliveryModeAndTheUrgentButtons)
{
    auto f = Urlap(10);
    // Most supplies the form's current time, so replacing it makes the deadline independent of the
    // real clock. With delivery mode 1 and 15:30, the 21st gets two days plus one.
    f->Most = [] { return QDateTime(QDate(2026, 12, 21), QTime(15, 30)); };
    f->cbSzallitasExit();
    EXPECT_EQ(f->qRendeles->FBN(L("hatarido"))->AsVariant().toDateTime(), QDateTime(QDate(2026, 12, 24), QTime(0, 0)))
        << "after the 14:00 cut-off: one more day";
    f->btnSurgosClick();
    EXPECT_EQ(f->qRendeles->FBN(L("hatarido"))->AsVariant().toDateTime(), QDateTime(QDate(2026, 12, 21), QTime(15, 30)));
    EXPECT_TRUE(f->qRendeles->FBN(L("surgos"))->AsBoolean());
    EXPECT_EQ(f->edHatarido->StyleColor(), QColor(Qt::red));
    // Mode 2 has its cut-off at 10:00 and takes one day. At 9:00 that gives the 22nd. Mode and
    // clock have to be set before the button is pressed, since the deadline is worked out in its
    // handler.
    f->qRendeles->FBN(L("szallitas"))->SetAsInteger(2);
    f->Most = [] { return QDateTime(QDate(2026, 12, 21), QTime(9, 0)); };
    f->btnNormalClick();
    EXPECT_FALSE(f->qRendeles->FBN(L("surgos"))->AsBoolean());
    EXPECT_EQ(f->qRendeles->FBN(L("hatarido"))->AsVariant().toDateTime(), QDateTime(QDate(2026, 12, 22), QTime(0, 0)));
    // An invalid colour means that no colour is set, so the red of the urgent state has been
    // removed and not painted over.
    EXPECT_FALSE(f->edHatarido->StyleColor().isValid());
    EXPECT_TRUE(f->edAr->ReadOnly());
    f->EgysegarSzerkesztes();
    EXPECT_FALSE(f->edAr->ReadOnly()) << "F12 opens the unit price";

    // The second address belongs to customer 502 and must not be offered for an order of 501.
    Conn()->ExecSQL(L("insert into parcimek (partner, ceg, isz, varos, utca) values"
                      " (501, 'Fióktelep', '9400', 'Sopron', 'Várkerület 5.'), (502, 'Más', '1', 'X', 'Y')"));
    TDialogScript s;
    // The dialog is closed with OK without moving in it, so the row that is current on opening is
    // the one copied into the order.
    s.ExpectForm(L("TdiszpocimekForm"), [](TForm*) { return mrOk; });
    f->btnCimekClick();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    const auto m = [&](const char* n) { return f->qRendeles->FBN(QString::fromLatin1(n))->AsString(); };
    EXPECT_EQ(QStringList({m("ceg"), m("isz"), m("varos"), m("utca")}),
              QStringList({L("Fióktelep"), L("9400"), L("Sopron"), L("Várkerület 5.")}))
        << "the customer's chosen dispatch address";
    // The set-up does not clear this table, so the addresses are removed for the tests that
    // follow.
    Conn()->ExecSQL(L("delete from parcimek"));
}

TEST_F(StampRendelesek, OkRefusesWithoutCustomerOrPadAndAsksForAUsedCoupon)
{
    // Here the customer is 0, not null, and this must also count as not chosen.
    GlobalPgConnection->ExecSQL(L("update rendeles set partner = 0 where kod = 13"));
    auto f = Urlap(13);
    TDialogScript s;
    s.Expect(L("Nem választott ki megrendelőt!"), L("OK"));
    f->btnOkClick();
    EXPECT_EQ(f->ModalResult(), mrNone);
    // Order 11 has a customer but no pad, so it gets past the first check and stops at the second.
    // Once the pad is set, its coupon 55 is found on order 12, even though that one is delivered.
    auto g = Urlap(11);
    s.Expect(L("Nem választott ki párnát!"), L("OK"));
    g->btnOkClick();
    EXPECT_EQ(g->ModalResult(), mrNone);
    g->qRendeles->FBN(L("parna"))->SetAsInteger(951);
    s.Expect(L("A kuponszám már szerepel a(z) 12 rendelésen! Folytatja?"), L("Nem"));
    g->btnOkClick();
    EXPECT_EQ(g->ModalResult(), mrNone) << "Nem keeps the dialog open";
    s.Expect(L("A kuponszám már szerepel a(z) 12 rendelésen! Folytatja?"), L("Igen"));
    // The same form is confirmed again after the Nem, so the question must come up anew and may
    // not be remembered as answered.
    g->btnOkClick();
    EXPECT_EQ(g->ModalResult(), mrOk);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    const auto b = [&](const char* m) { return g->qRendeles->FBN(QString::fromLatin1(m))->AsBoolean(); };
    EXPECT_TRUE(b("rendelve") && b("beerkezve") && b("szedes") && b("szerelve"))
        << "an item needing no order, typesetting or assembly skips those stages";
    // Skipped stages still get their companion fields filled, a dash as the delivery note number
    // and -1 as the typesetter, while the person who ordered is the current user.
    EXPECT_EQ(g->qRendeles->FBN(L("szallitoszam"))->AsString(), L("-"));
    EXPECT_EQ(g->qRendeles->FBN(L("szedte"))->AsInteger(), -1);
    EXPECT_EQ(g->qRendeles->FBN(L("rendelte"))->AsInteger(), TervixCommonTools::AktUserKod);

    auto h = Urlap(10);
    // The check box is disabled for a stored order, so the test sets the field itself. Marking the
    // order as ordered at the same time shows that OK takes that mark back.
    h->qRendeles->FBN(L("kerdeses"))->SetAsBoolean(true);
    h->qRendeles->FBN(L("rendelve"))->SetAsBoolean(true);
    h->btnOkClick();
    EXPECT_EQ(h->ModalResult(), mrOk);
    EXPECT_FALSE(h->qRendeles->FBN(L("rendelve"))->AsBoolean()) << "a questionable order is not ordered";
    EXPECT_FALSE(h->qRendeles->FBN(L("szedes"))->AsBoolean()) << "the item needs typesetting";
}

TEST_F(StampRendelesek, TheOrderKeepsOneDispatchRowFilledFromTheCustomer)
{
    BelyegzoCikkek::Stamp_Opciok_Betoltese();
    TDialogScript s;
    // The callback plays the user in the modal dialog. It returns the form's own result, so a
    // refusal by the OK checks would reach the caller as not confirmed instead of being hidden by
    // a fixed mrOk.
    s.ExpectForm(L("TStampRendelForm"), [](TForm* w) {
        auto* f = static_cast<TStampRendelForm*>(w);
        f->qRendeles->FBN(L("ar"))->SetAsFloat(850);
        f->qRendeles->FBN(L("hatarido"))->SetAsVariant(QDateTime(QDate(2026, 12, 24), QTime(0, 0)));
        f->btnOkClick();
        return f->ModalResult();
    });
    ASSERT_TRUE(StampRendeles::Stamp_Rendeles_Szerkesztes(10));
    const QString sor = L("select taskaszam, to_char(datum, 'YYYY-MM-DD HH24:MI'), pld, ceg, isz, varos, utca, tipus, netto, afa, sajat,"
                          " belyegzopartner, megjegyzes, me from szallit where belyegzokod = ");
    // Company and postcode come from the order, while the empty town and the null street are taken
    // from the customer, each part on its own. The 3 is the order's quantity, and the F comes from
    // the delivery mode, which is not the firm's own transport.
    EXPECT_EQ(Sorok(sor + L("10")), L("76947|2026-12-24 00:00|3|Átvevő Kft.|1111|Győr|Fő u. 1.|6|850|27|F|501|"
                                      "B-40.Bélyegző 40 SAP: SAP-7|db"))
        << "each empty address part from the customer";
    // Only the quantity changes, to 7, so the single dispatch row must show the new value instead
    // of getting a second row beside it.
    s.ExpectForm(L("TStampRendelForm"), [](TForm* w) {
        auto* f = static_cast<TStampRendelForm*>(w);
        f->qRendeles->FBN(L("db"))->SetAsInteger(7);
        f->btnOkClick();
        return f->ModalResult();
    });
    ASSERT_TRUE(StampRendeles::Stamp_Rendeles_Szerkesztes(10));
    EXPECT_EQ(Sorok(L("select count(*), max(pld) from szallit where belyegzokod = 10")), L("1|7"))
        << "a second confirmation updates the one row";
    EXPECT_EQ(Sorok(L("select db from rendeles where kod = 10")), L("7"));

    // Given a caption instead of a callback, the script answers the form with that button.
    // Cancelling must not create a dispatch row.
    s.ExpectForm(L("TStampRendelForm"), L("Mégsem"));
    EXPECT_FALSE(StampRendeles::Stamp_Rendeles_Szerkesztes(11));
    EXPECT_EQ(Sorok(L("select count(*) from szallit where belyegzokod = 11")), L("0"));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();

    // Called directly, without the dialog, for an order with no address at all, so all four parts
    // come from the customer. Delivery mode 2 is own transport, and the remark uses the Qalvio
    // number because the SAP one is empty.
    StampRendeles::DiszpoSor(11, 76947);
    EXPECT_EQ(Sorok(L("select ceg, isz, varos, utca, sajat, megjegyzes from szallit where belyegzokod = 11")),
              L("Viszont Kft.|7621|Pécs|Kő u. 2.|T|P-10.Párna kék Qalvio: Q-99"));
}

TEST_F(StampRendelesek, AFailureAtEveryStatementLeavesEveryTable)
{
    BelyegzoCikkek::Stamp_Opciok_Betoltese();
    // With the dispatch row already there, the first pass, with quantity 4, goes through the
    // update. The row is deleted at the end of that pass, so the second one, with 6, has to insert
    // it.
    StampRendeles::DiszpoSor(10, 76947);
    for (const int db : {4, 6}) {
        EXPECT_GT(keszletinvariansok::HibaMindenUtasitasnal(Conn(),
                                                            [db] {
                                                                // Each attempt opens the order in a new form, so it
                                                                // starts from the stored values and not from a
                                                                // dataset left over from a failed save.
                                                                std::unique_ptr<TStampRendelForm> f(
                                                                    CreateForm<TStampRendelForm>(nullptr));
                                                                if (!f->Megnyitas(10))
                                                                    return false;
                                                                f->qRendeles->FBN(L("db"))->SetAsInteger(db);
                                                                StampRendeles::Mentes(f->qRendeles);
                                                                return true;
                                                            }),
                  2);
        // The joined result holds one pair, 4|4 and then 6|6. Order and dispatch row must have
        // been saved together, and a second dispatch row would add another pair.
        EXPECT_EQ(Sorok(L("select r.db, s.pld from rendeles r join szallit s on s.belyegzokod = r.kod"
                          " where r.kod = 10")),
                  QString::number(db) + L("|") + QString::number(db));
        Conn()->ExecSQL(L("delete from szallit where belyegzokod = 10"));
    }
}

TEST_F(StampRendelesek, TheListShowsOpenOrdersSearchesDeletesAndOpens)
{
    FinishedGoodsInit::Initialization();
    // Order 11 gets a dispatch row up front, so its deletion at the end of the test has something
    // to leave behind.
    StampRendeles::DiszpoSor(11, 76947);
    std::unique_ptr<TAktRendForm> f(CreateForm<TAktRendForm>(nullptr));
    f->Megnyitas(0);
    f->show();
    // Walks the whole list and so moves its cursor to the end. Checks that depend on the current
    // row have to position it again first.
    const auto kodok = [&] {
        QStringList r;
        for (f->qRendeles->First(); !f->qRendeles->Eof(); f->qRendeles->Next())
            r << f->qRendeles->FBN(L("kod"))->AsString();
        return r.join(L(","));
    };
    EXPECT_EQ(kodok(), L("11,10")) << "no delivered order, none without its item or partner; newest first";
    // A customer's key limits the list to that customer. Both 0 and -1 show the orders of all
    // customers, which is why order 11 can be found again below.
    f->Megnyitas(501);
    EXPECT_EQ(kodok(), L("10"));
    f->Megnyitas(-1);
    f->edKereses->setText(L("10"));
    EXPECT_EQ(f->qRendeles->FBN(L("kod"))->AsInteger(), 10);
    // Reading just the leading digits would jump to order 11, so staying on 10 shows that the
    // whole text has to be a number.
    f->edKereses->setText(L("11a"));
    EXPECT_EQ(f->qRendeles->FBN(L("kod"))->AsInteger(), 10) << "text that is no number is ignored";
    EXPECT_EQ(f->qRendeles->FBN(L("partnernev"))->AsString(), L("Bélyeg Bt."));
    EXPECT_EQ(f->qRendeles->FBN(L("cikknev"))->AsString(), L("Bélyegző 40"));
    EXPECT_EQ(f->qRendeles->FBN(L("ar"))->DisplayText(), L("0,00"));

    TDialogScript s;
    // The info form must open on the list's current order, and the name Posta shows that the
    // delivery mode was looked up for it.
    s.ExpectForm(L("TRendInfoForm"), [](TForm* w) {
        EXPECT_EQ(static_cast<TRendInfoForm*>(w)->RendInfo->FBN(L("kod"))->AsInteger(), 10);
        EXPECT_EQ(static_cast<TRendInfoForm*>(w)->RendInfo->FBN(L("szallitasnev"))->AsString(), L("Posta"));
        return mrCancel;
    });
    f->btnInfoClick();
    s.ExpectForm(L("TStampRendelForm"), [](TForm* w) {
        auto* r = static_cast<TStampRendelForm*>(w);
        r->qRendeles->FBN(L("db"))->SetAsInteger(9);
        r->btnOkClick();
        return r->ModalResult();
    });
    f->btnModositasClick();
    EXPECT_EQ(f->qRendeles->FBN(L("kod"))->AsInteger(), 10) << "the list keeps its place";
    EXPECT_EQ(f->qRendeles->FBN(L("db"))->AsInteger(), 9) << "and shows the change";

    // Puts the cursor on order 11 before deleting. After the Nem it must still be there, since the
    // second press deletes the current row without locating it again.
    f->qRendeles->Locate(L("kod"), 11, {});
    s.Expect(L("Valóban törli a kiválasztott rendelést?"), L("Nem"));
    f->btnTorlesClick();
    s.Expect(L("Valóban törli a kiválasztott rendelést?"), L("Igen"));
    f->btnTorlesClick();
    EXPECT_EQ(kodok(), L("10"));
    EXPECT_EQ(Sorok(L("select count(*) from szallit where belyegzokod = 11")), L("1"))
        << "the dispatch row stays";

    TcxGridDBTableView* v = f->tvRendeles;
    // Calls the view's style handler directly for the first row. The pointer starts as null, so
    // null afterwards means that the row keeps its default look.
    const auto stilus = [&] {
        TcxStyle* s = nullptr;
        v->OnGetContentStyle(v, v->ViewData()->Rows(0), nullptr, s);
        return s;
    };
    // With a single row left, row 0 in the style checks is certain to be order 10.
    ASSERT_EQ(v->ViewData()->RowCount(), 1);
    EXPECT_EQ(stilus(), nullptr);
    GlobalPgConnection->ExecSQL(L("update rendeles set surgos = true where kod = 10"));
    // The urgent mark was written straight to the database, so the list has to be opened again to
    // see it.
    f->Megnyitas(0);
    EXPECT_EQ(stilus(), f->FSurgos) << "an urgent order's row is highlighted";
    // The expectation has to be registered before the hook is called, because the list opens
    // modally there and the call returns only after the script has closed it.
    s.ExpectForm(L("TAktRendForm"), [](TForm* w) {
        EXPECT_EQ(static_cast<TAktRendForm*>(w)->qRendeles->RecordCount(), 1) << "the partner's orders only";
        return mrCancel;
    });
    FinishedGoodsHooks.AktivRendelesekProc(501);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

}  // namespace

}  // namespace test_stamprendeles
