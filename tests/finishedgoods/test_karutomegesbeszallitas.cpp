// Bulk intake of finished goods on the test server: rows grouped into
// vouchers by job bag, delivery note and invoice number in any letter case,
// the row checks and the checks of OK, automatic orders dated today and
// later, arrivals recorded for every voucher of an incoming order, a failing
// last row and a failure at every statement leaving nothing, and the
// dialog's derived values and buttons.

#include "finishedgoods/karurendeles_uj.h"
#include "hooks/dispatchhooks.h"
#include "finishedgoods/karutomegesbeszallitas_itemform.h"
#include "finishedgoods/keszarudatamodule.h"
#include "tests/stock/keszletinvariansok.h"

#include "framework/tervixcommontools.h"
#include "framework/tervixopciotabla.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "platform/core/datetime.h"
#include "platform/core/exceptions.h"
#include "platform/db/clientdataset.h"
#include "platform/gui/dialogs.h"
#include "tests/support/businesssuite.h"
#include "tests/support/globalscopes.h"
#include "tests/support/raised.h"

#include <QDate>
#include <QDateTimeEdit>

#include <random>

#include <gtest/gtest.h>
#include "platform/core/utf8.h"

namespace test_karutomegesbeszallitas {

namespace {

using tvxtest::RaisedMessage;

// One row to be typed by Sor(). The tests fill it by position, so the order of the members is part
// of their calls: {1001, SZ-a, INV-1, 1, 10} is job bag, delivery note, invoice, item 1 and 10
// pieces. A member left as {} is not typed and the dialog keeps its own value there; Cikk and
// Mennyiseg are plain numbers and are written in any case.
struct TSor {
    QVariant Taskaszam, Szallito, Szamla;
    int Cikk = 1;
    double Mennyiseg = 1;
    QVariant Tol = {}, Ig = {};
    QVariant Rendeles = {};   // the automatic order's date
    // Empty leaves the currency the dialog takes from the item. A row whose item has no card needs
    // it typed, since a row without a currency is refused.
    QString Deviza = {};
};

// Prepares the tables and the shared options for tests that drive the dialog through its dataset
// and buttons. The two scopes are members, so installation 100 and the user are in force before
// SetUp and until after TearDown. The user's 42 and the customer's 42 in SetUp are separate keys.
class TomegesBeszallitas : public tvxtest::BusinessSuite {
protected:
    tvxtest::TInstallationScope FNyomda{100};
    tvxtest::TUserScope FUser{42, L("Teszt Elek")};

    void SetUp() override
    {
        // Rows that refer to others go first, voucher lines before heads and locations before
        // stores. Item 1 has a customer and prices in euro, item 2 has neither customer nor
        // currency, and the tests use both kinds. Items 3 and 99 are left without a card on
        // purpose.
        Db().Exec(L("delete from karubiztet; delete from karubizfej; delete from karucsomag; delete from karucikkkeszlet;"
                    " delete from karurendeltet; delete from karurendelfej; delete from karucikk; delete from"
                    " karurakhely; delete from karuraktar; delete from karubesztet; delete from karubeszfej;"
                    " delete from karuleltarfej; delete from szallit; delete from nev where partner = 42;"
                    " delete from partner where code = 42; delete from taska where taskaszam in ('1001', '1002');"
                    " delete from tervixparams;"
                    "insert into dev (dev, nev, arfolyam) values ('EUR', 'Euró', 400) on conflict (dev) do nothing;"
                    "insert into karuraktar (kod, nev) values (1, 'Fő raktár'), (2, 'Külső');"
                    "insert into karurakhely (kod, nev, raktar) values (11, 'A-01', 1), (21, 'K-01', 2);"
                    "insert into partner (code, company, isz, varos, utca, tel) values (42, 'Vevő Kft.', '1111',"
                    " 'Budapest', 'Fő u. 1.', '+36 1 111');"
                    "insert into nev (partner, nev, tel, alapertelmezett) values (42, 'Kiss Anna', '+36 30 222', true);"
                    "insert into taska (taskaszam) values ('1001'), ('1002');"
                    "insert into karucikk (kod, cikkszam, nev, partner, listaar, listaardb, listaardeviza,"
                    " onkoltsegiar) values (1, 'K-100', 'Doboz', 42, 2, 10, 'EUR', 1.5),"
                    " (2, 'K-200', 'Címke', null, 30, null, null, 20)"));
        // The shared option object is dropped after the tables were emptied and before the first
        // write, so the default store 1 and location 11 go through an object made for this test.
        FreeGlobalOpcioTabla();
        GlobalOpcioTabla()->WriteInt(QStringLiteral("def_karu_raktar"), 1);
        GlobalOpcioTabla()->WriteInt(QStringLiteral("def_karu_rakhely"), 11);
    }
    void TearDown() override
    {
        // The hook goes first, so that no injected failure can hit the releases below it. The data
        // module and the options are shared by the whole process and would otherwise reach the
        // next test.
        SetStatementHook(Conn(), nullptr);
        keszarudatamodule::KeszaruData_Felszabaditas();
        FreeGlobalOpcioTabla();
    }
    static QVariant E(const QString& sql, const QVariantList& p = {}) { return Conn()->QueryValue(sql, p); }
    static int I(const QString& sql, const QVariantList& p = {}) { return E(sql, p).toInt(); }
    static QString S(const QString& sql, const QVariantList& p = {}) { return E(sql, p).toString(); }

    // Types a value into the current row unless the variant is invalid. Zero and false are valid
    // and are written, so {} and 0 mean different things here. The write goes through the field,
    // so the field's check and the derived values run as they do for a user.
    static void Ir(TfrmKaruTomegesBeszallitas_Item& f, const char* mezo, const QVariant& v)
    {
        if (v.isValid())
            f.qData->FieldByName(QString::fromLatin1(mezo))->SetValue(v);
    }
    static void Sor(TfrmKaruTomegesBeszallitas_Item& f, const TSor& s)
    {
        // Types a whole row and posts it. The item comes before the currency, because choosing an
        // item sets the currency anew and would overwrite a typed one. Post runs the row checks,
        // so a refused row raises here.
        f.qData->Append();
        Ir(f, "taskaszam", s.Taskaszam);
        Ir(f, "szallitolevelszama", s.Szallito);
        Ir(f, "szamlaszam", s.Szamla);
        Ir(f, "cikk", s.Cikk);
        Ir(f, "mennyiseg", s.Mennyiseg);
        Ir(f, "sorszamtol", s.Tol);
        Ir(f, "sorszamig", s.Ig);
        if (!s.Deviza.isEmpty())
            Ir(f, "deviza", s.Deviza);
        // A row asks for an automatic order only when a date is given. The tick, the date and the
        // PO number then go in together, and other rows leave all three alone.
        if (s.Rendeles.isValid()) {
            Ir(f, "ujmegrendeles", true);
            Ir(f, "rendelesdatuma", QDateToDateTime(s.Rendeles.toDate()));
            Ir(f, "partnerpo", L("PO-7"));
        }
        f.qData->Post();
    }
};

TEST_F(TomegesBeszallitas, RowsShareAVoucherByJobBagNoteAndInvoiceInAnyLetterCase)
{
    TfrmKaruTomegesBeszallitas_Item f;
    // Rows one and three differ only in letter case and share a voucher, so four rows make three.
    // That voucher keeps the spelling of its first row and the quantities 10+5. The heads come out
    // as 1001/INV-1, 1001/INV-2 and 1002, not in the order of typing.
    Sor(f, {1001, L("SZ-a"), L("INV-1"), 1, 10});
    Sor(f, {1002, L("SZ-a"), L("INV-1"), 2, 4});
    Sor(f, {1001, L("sz-A"), L("inv-1"), 1, 5, 7, 7});
    Sor(f, {1001, L("SZ-a"), L("INV-2"), 2, 3});
    ASSERT_TRUE(f.SaveData(false));
    EXPECT_EQ(f.ujBizonylatok.size(), 3);
    EXPECT_EQ(S(L("select string_agg(h.taskaszam || '/' || h.szallito || '/' || h.szamlaszam || ':' || (select"
                  " string_agg(t.mennyiseg::text, '+' order by t.kod) from karubiztet t where t.bizfejkod = h.kod), ','"
                  " order by h.kod) from karubizfej h where h.mozgastipus = 1")),
              L("1001/SZ-a/INV-1:10+5,1001/SZ-a/INV-2:3,1002/SZ-a/INV-1:4"));
    // The third row alone has serials, so one package answers the query. Its location 11 was never
    // typed and comes from the default option.
    EXPECT_EQ(S(L("select sorszamtol || '-' || sorszamig || ':' || taskaszam || ':' || rakhely from karucsomag where"
                  " sorszamtol is not null")),
              L("7-7:1001:11"))
        << "a one-number range is kept as entered";
    // Each item has one stock figure over all vouchers: 10+5 pieces of item 1 and 4+3 of item 2.
    EXPECT_EQ(S(L("select string_agg(cikk || '=' || mennyiseg, ',' order by cikk) from karucikkkeszlet")), L("1=15,2=7"));
    EXPECT_EQ(I(L("select count(*) from karurendelfej")), 0);
}

// With the print box the vouchers of a committed save are printed one by
// one; a failing print is logged, leaves the save and the next print alone.
TEST_F(TomegesBeszallitas, PrintingAfterTheSaveTakesEveryNewVoucher)
{
    QList<int> nyomtatott;
    // The key is noted before the throw, so the list shows both vouchers only if the save went on
    // to the second print after the first one failed.
    DispatchHooks.KeszaruBizonylatNyomtatasProc = [&](int fej) {
        nyomtatott << fej;
        if (nyomtatott.size() == 1)
            throw Exception(L("Nincs nyomtató"));
    };
    TfrmKaruTomegesBeszallitas_Item f;
    Sor(f, {1001, L("SZ-a"), L("INV-1"), 1, 10});
    Sor(f, {1002, L("SZ-a"), L("INV-1"), 2, 4});
    const bool mentve = f.SaveData(true);
    // The hook holds references to locals of this test. It is cleared before the first ASSERT,
    // which could leave the test at once with the hook still set.
    DispatchHooks.KeszaruBizonylatNyomtatasProc = nullptr;
    ASSERT_TRUE(mentve);
    EXPECT_EQ(nyomtatott, (QList<int>{f.ujBizonylatok.begin(), f.ujBizonylatok.end()}));
    EXPECT_EQ(nyomtatott.size(), 2);
    EXPECT_EQ(I(L("select count(*) from karubizfej where mozgastipus = 1")), 2);
    nyomtatott.clear();
    DispatchHooks.KeszaruBizonylatNyomtatasProc = [&](int fej) { nyomtatott << fej; };
    TfrmKaruTomegesBeszallitas_Item g;
    Sor(g, {1001, L("SZ-b"), L("INV-3"), 1, 1});
    ASSERT_TRUE(g.SaveData(false));
    DispatchHooks.KeszaruBizonylatNyomtatasProc = nullptr;
    EXPECT_TRUE(nyomtatott.isEmpty()) << "without the print box nothing is printed";
}

// In the release installations a row without a package number gets a new
// unique package id; a typed number stays.
TEST_F(TomegesBeszallitas, ReleaseInstallationsNumberPackagesWithUniqueIds)
{
    tvxtest::TInstallationScope kiadas{111};
    TfrmKaruTomegesBeszallitas_Item f;
    Sor(f, {1001, L("SZ-a"), L("INV-1"), 1, 10});
    Sor(f, {1001, L("SZ-a"), L("INV-1"), 2, 4});
    Sor(f, {1002, L("SZ-b"), L("INV-1"), 2, 3});
    // After the last Sor() the third row is current, so the typed package number belongs to it and
    // the first two rows keep theirs empty.
    f.qData->Edit();
    f.qData->FieldByName(QStringLiteral("csomagszam"))->SetAsString(L("SAJAT-1"));
    f.qData->Post();
    ASSERT_TRUE(f.SaveData(false));
    // Two made ids and the typed one give three different numbers. Empty ones are filtered out, so
    // a package left without a number would lower the count.
    EXPECT_EQ(I(L("select count(distinct csomagszam) from karucsomag where coalesce(csomagszam, '') <> ''")), 3);
    EXPECT_EQ(I(L("select count(*) from karucsomag where csomagszam = 'SAJAT-1'")), 1);
}

// A row that breaks a rule shows its message and then aborts the post with EAbort. The dataset
// stays in dsInsert, so the typed values are still there to be corrected. The texts of the cases
// may be just a part of the message.
TEST_F(TomegesBeszallitas, RowChecksCancelThePost)
{
    struct TEset {
        const char* Nev;
        TSor Sor;
        const char* Uzenet;
    } esetek[] = {
        {"a serial start alone", {{}, {}, {}, 1, 5, 3, {}}, "Ha sorszámot ad meg, akkor meg kell adnia a kezdő és záró"},
        {"an end before the start", {{}, {}, {}, 1, 5, 9, 3}, "A kezdő sorszám nem lehet nagyobb a záró sorszámnál!"},
        {"no item", {{}, {}, {}, 0, 5, {}, {}}, "mezők:\nCikk, Deviza"},
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.Nev);
        TfrmKaruTomegesBeszallitas_Item f;
        TDialogScript s;
        s.Expect(L(e.Uzenet), L("OK"));
        TSor sor = e.Sor;
        EXPECT_TRUE(RaisedMessage<EAbort>([&] {
            f.qData->Append();
            // Sor() is not used here because it would type 0 as the item. Left empty, the item is
            // named in the message together with the currency, which would have come from it.
            if (sor.Cikk > 0)
                Ir(f, "cikk", sor.Cikk);
            Ir(f, "mennyiseg", sor.Mennyiseg);
            Ir(f, "sorszamtol", sor.Tol);
            Ir(f, "sorszamig", sor.Ig);
            f.qData->Post();
        }));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        EXPECT_EQ(f.qData->State(), dsInsert);
    }
}

// Ellenorzes() is the check behind OK: it shows one message and returns false. It covers what a
// post lets through, such as a quantity of 0 or -1, an unknown stored job bag, an order without a
// date or one dated before today, and a dialog with no rows.
TEST_F(TomegesBeszallitas, ChecksOfOK)
{
    const QDate ma = QDate::currentDate();
    struct TEset {
        const char* Nev;
        QVariant Taskaszam;
        double Mennyiseg;
        QVariant Rendeles;
        bool Datum;
        const char* Uzenet;
    } esetek[] = {
        {"an unknown job bag", 999, 1, {}, false, "Ismeretlen táskaszám: \"999\""},
        {"an order without date", {}, 1, {}, true, "Ha automatikus megrendelést állít be, meg kell adnia a rendelés"},
        {"an order dated yesterday", {}, 1, ma.addDays(-1), false, "A megrendelés dátuma nem lehet korábbi a mai napnál!"},
        {"a negative quantity", {}, -1, {}, false, "Bevételezésnél nem adhat meg negatív mennyiséget!"},
        {"an empty package", {}, 0, {}, false, "A beszállítandó mennyiség nem lehet 0 vagy negatív érték!"},
    };
    {
        TfrmKaruTomegesBeszallitas_Item f;
        TDialogScript s;
        s.Expect(L("Nem adott meg rögzítendő adatot!"), L("OK"));
        EXPECT_FALSE(f.Ellenorzes());
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.Nev);
        TfrmKaruTomegesBeszallitas_Item f;
        // A good row is posted first and then edited, so each case differs from an accepted row by
        // the one thing its message is about.
        Sor(f, {{}, {}, {}, 1, 1});
        f.qData->Edit();
        // The grid refuses an unknown job bag at the cell; the check of OK sees a stored one.
        f.qData->FieldByName(QStringLiteral("taskaszam"))->OnValidate = nullptr;
        Ir(f, "taskaszam", e.Taskaszam);
        Ir(f, "mennyiseg", e.Mennyiseg);
        if (e.Datum)
            Ir(f, "ujmegrendeles", true);
        if (e.Rendeles.isValid()) {
            Ir(f, "ujmegrendeles", true);
            Ir(f, "rendelesdatuma", QDateToDateTime(e.Rendeles.toDate()));
        }
        f.qData->Post();
        TDialogScript s;
        s.Expect(L(e.Uzenet), L("OK"));
        EXPECT_FALSE(f.Ellenorzes());
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    TfrmKaruTomegesBeszallitas_Item f;
    // With its validator in place the field itself refuses the job bag, by an exception while the
    // value is typed and not by a dialog at OK.
    EXPECT_EQ(RaisedMessage([&] {
                  f.qData->Append();
                  Ir(f, "taskaszam", 998);
              }),
              L("Ismeretlen táskaszám: \"998\""));
}

// An order dated today passes the checks and is created, as one dated tomorrow.
TEST_F(TomegesBeszallitas, AutomaticOrdersOfTodayAndLater)
{
    const QDate ma = QDate::currentDate();
    TfrmKaruTomegesBeszallitas_Item f;
    Sor(f, {{}, {}, {}, 1, 10, {}, {}, ma});
    Sor(f, {{}, {}, {}, 1, 20, 100, 110, ma.addDays(1)});
    Sor(f, {{}, {}, {}, 2, 5});
    // The check is asked on its own first, so that a refusal of today's date can be told from a
    // failure of the save.
    ASSERT_TRUE(f.Ellenorzes());
    ASSERT_TRUE(f.SaveData(false));
    // Customer 42 comes from the item's card, and the contact and phone from the customer's
    // default contact, not from the company's own number. The third row asked for no order and
    // does not appear. Sorting by quantity puts today's order of 10 before tomorrow's of 20.
    EXPECT_EQ(S(L("select string_agg(to_char(f.kelt, 'YYYY-MM-DD') || ':' || f.partner || ':' || f.kulsomegrszam || ':'"
                  " || f.ceg || ':' || f.kontakt || ':' || f.tel || ':' || f.statusz || ':' || (f.megrendelesszam <> '')"
                  " || '|' || t.cikk || ':' || t.cikkszam || ':' || t.mennyiseg || ':' || t.statusz || ':' ||"
                  " coalesce(t.sorszamtol || '-' || t.sorszamig, '-'), ',' order by t.mennyiseg) from karurendelfej f"
                  " join karurendeltet t on t.rendelfej = f.kod")),
              QStringLiteral("%1:42:PO-7:Vevő Kft.:Kiss Anna:+36 30 222:5:true|1:K-100:10:5:-,"
                             "%2:42:PO-7:Vevő Kft.:Kiss Anna:+36 30 222:5:true|1:K-100:20:5:100-110")
                  .arg(ma.toString(Qt::ISODate), ma.addDays(1).toString(Qt::ISODate)));
    EXPECT_EQ(I(L("select count(distinct megrendelesszam) from karurendelfej")), 2);
}

// The order is made directly, without the dialog. A prefix given with an incomplete serial range
// is dropped together with the range, so the line holds neither. An unknown item raises, and the
// fingerprints before and after must agree, which shows that the order head went with it.
TEST_F(TomegesBeszallitas, OrderOfARowWithoutSerialEndAndOfAnUnknownItem)
{
    int kod = 0;
    ASSERT_TRUE(karurendeles_itemform::KaruRendeles_Uj(kod, 42, 2, 0, 5, L("S-"), L("PO-1"), QDate(2030, 1, 2), 3));
    EXPECT_EQ(S(L("select cikknev || ':' || coalesce(sorszamelotag, '-') || ':' || coalesce(sorszamtol::text, '-')"
                  " from karurendeltet where rendelfej = $1"),
                {kod}),
              L("Címke:-:-"));
    const auto elotte = keszletinvariansok::Ujjlenyomat(true);
    EXPECT_EQ(RaisedMessage([&] {
                  karurendeles_itemform::KaruRendeles_Uj(kod, 42, 99, 0, 0, {}, L("PO-2"), QDate(2030, 1, 2), 3);
              }),
              L("A keresett cikk nem található!"));
    EXPECT_TRUE(keszletinvariansok::Eltero(elotte, keszletinvariansok::Ujjlenyomat(true)).isEmpty())
        << "no head is left behind";
}

// The incoming order 500 has three lines and fills three rows. One row is deleted and another gets
// its own invoice number, so the save makes two vouchers from one order, and both must point back
// to it.
TEST_F(TomegesBeszallitas, ArrivalsRecordedForEveryVoucherOfTheIncomingOrder)
{
    Db().Exec(L("insert into karubeszfej (kod, partner, kulsomegrszam, deviza) values (500, 42, 'B-PO', 'HUF');"
                "insert into karubesztet (beszfej, cikk, mennyiseg, cikkardb, beszerzesi_ar, megjegyzes) values"
                " (500, 1, 10, 10, 45, 'első'), (500, 2, 4, 1, 7, null), (500, 3, 1, 1, 1, null)"));
    TfrmKaruTomegesBeszallitas_Item f;
    f.beszerzesFej = 500;
    f.BeszerzesBetoltes(500);
    ASSERT_EQ(f.qData->RecordCount(), 2 + 1);
    ASSERT_TRUE(f.qData->Locate(QStringLiteral("cikk"), 3, {}));
    f.qData->Delete();   // the third item is not delivered now
    ASSERT_TRUE(f.qData->Locate(QStringLiteral("cikk"), 2, {}));
    f.qData->Edit();
    f.qData->FieldByName(QStringLiteral("szamlaszam"))->SetAsString(L("INV-9"));
    // Three of the four ordered pieces arrive, so the arrived figure must follow the row and not
    // the order line.
    f.qData->FieldByName(QStringLiteral("mennyiseg"))->SetAsFloat(3);
    f.qData->Post();
    ASSERT_TRUE(f.SaveData(false));
    EXPECT_EQ(f.ujBizonylatok.size(), 2);
    EXPECT_EQ(I(L("select count(*) from karubizfej where beszfej = 500")), 2);
    // The deleted row leaves its order line without an arrival, null and not 0. The ordered prices
    // and units stay as they were.
    EXPECT_EQ(S(L("select string_agg(cikk || ':' || coalesce(erkezett::text, '-') || ':' || cikkardb || ':' ||"
                  " beszerzesi_ar, ',' order by cikk) from karubesztet")),
              L("1:10:10:45,2:3:1:7,3:-:1:1"));
    EXPECT_EQ(S(L("select string_agg(beszallito || ':' || kulsomegrszam || ':' || cikkbeszarnetto, ',' order by cikk)"
                  " from karucsomag")),
              L("42:B-PO:45,42:B-PO:7"));
}

// What an intake leaves: the voucher heads, the packages and the lines (a
// key shown as its rank) and the item stock.
QString BeszallitasAllapot()
{
    // Keys are shown as ranks because sequences do not go back on a rollback: keys 57 and 58 of
    // one run and 61 and 62 of the next both read 1 and 2. concat_ws skips nulls, so some columns
    // get a dash to keep a missing value visible. One empty part would make the whole text null,
    // so the state is read only with at least one row booked.
    return GlobalPgConnection
        ->QueryValue(QStringLiteral(
            "with f as (select kod, dense_rank() over (order by kod) rk from karubizfej), c as (select kod,"
            " dense_rank() over (order by kod) rk from karucsomag) select (select string_agg(concat_ws(' ', f.rk,"
            " h.mozgastipus, h.taskaszam, h.szallito, h.megjegyzes, h.szamlaszam, h.rogzitve), ',' order by f.rk) from"
            " karubizfej h join f on f.kod = h.kod) || ' | ' || (select string_agg(concat_ws(' ', c.rk,"
            " coalesce(cs.csomagszam, '-'), cs.csomagdatum, coalesce(cs.kulsomegrszam, '-'), cs.cikk, cs.raktar,"
            " cs.rakhely, cs.mennyiseg, cs.cikkbeszarnetto, cs.beszallito, coalesce(cs.sorszamelotag, '-'),"
            " cs.sorszamtol, cs.sorszamig, coalesce(cs.taskaszam, '-'), cs.aktiv), ',' order by c.rk) from karucsomag"
            " cs join c on c.kod = cs.kod) || ' | ' || (select string_agg(concat_ws(' ', f.rk, c.rk, t.cikk,"
            " t.rakhely, t.raktar, t.mennyiseg, t.listaardb, t.beszarhuf, t.listaarhuf), ',' order by t.kod) from"
            " karubiztet t join f on f.kod = t.bizfejkod join c on c.kod = t.csomag) || ' | ' || (select"
            " string_agg(cikk || '=' || mennyiseg || '/' || kiutalt, ',' order by cikk) from karucikkkeszlet)"))
        .toString();
}

// Over random intakes (rows of two items on several vouchers, numbered or
// not, with dates, PO numbers, suppliers, prefixes and serials, rows of one
// voucher apart), the packages by one insert and each voucher's lines by
// one statement leave what the package and line per row left.
TEST_F(TomegesBeszallitas, PackagesAndLinesByOneStatementEqualTheStatementsPerRow)
{
    // The seed is a constant, so a failing round can be run again. v(n) gives 0 to n-1.
    std::mt19937 g(11926);
    const auto v = [&g](int n) { return int(g() % unsigned(n)); };
    for (int kor = 0; kor < 8; ++kor) {
        SCOPED_TRACE(kor);
        TfrmKaruTomegesBeszallitas_Item f;
        for (int i = 0, n = 1 + v(7); i < n; ++i) {
            f.qData->Append();
            // Two job bags and two delivery notes give up to four vouchers, and rows of one
            // voucher often do not follow each other as typed.
            Ir(f, "taskaszam", v(2) == 0 ? 1001 : 1002);
            Ir(f, "szallitolevelszama", v(2) == 0 ? L("SZ-a") : L("SZ-b"));
            Ir(f, "cikk", 1 + v(2));
            Ir(f, "mennyiseg", 1 + v(50) + 0.25 * v(4));
            if (v(2) == 0)
                Ir(f, "csomagszam", QStringLiteral("CS-%1").arg(v(1000)));
            if (v(2) == 0)
                Ir(f, "csomagdatum", QDateToDateTime(QDate(2026, 1 + v(12), 1 + v(28))));
            if (v(2) == 0)
                Ir(f, "partnerpo", QStringLiteral("PO-%1").arg(v(9)));
            if (v(2) == 0)
                Ir(f, "beszallito", 42);
            if (v(3) == 0) {
                Ir(f, "sorszamelotag", L("AB"));
                // The ranges of two rows cannot meet and no end lies below its start: row 2 starts
                // at 200 and ends at 298 at the latest.
                Ir(f, "sorszamtol", 100 * i);
                Ir(f, "sorszamig", 100 * i + v(99));
            }
            if (v(3) == 0)
                Ir(f, "beszarhuf", 0.5 * v(100));
            f.qData->Post();
        }
        // Holds the state left by the row-by-row way. It is built from the same rows in a
        // transaction that is rolled back, so the real save starts from the same tables.
        QString soronkent;
        {
            // The package and the line per row, rolled back.
            TPgTransaction tr(Conn());
            const auto q = f.qData;
            const auto m = [q](const char* n) { return q->FieldByName(QString::fromLatin1(n)); };
            const auto ures = [](TField* x) { return x->IsNull() ? QVariant() : x->AsVariant(); };
            QString elozo;
            int fej = 0;
            for (q->First(); !q->Eof(); q->Next()) {
                // The key ignores letter case and outer spaces of the note and the invoice. The
                // separator keeps 1 and 23 apart from 12 and 3.
                const QString csoport = (m("taskaszam")->AsString() + QChar(0x1f) +
                                         m("szallitolevelszama")->AsString().trimmed() + QChar(0x1f) +
                                         m("szamlaszam")->AsString().trimmed())
                                            .toLower();
                // Compared with the row before only, so rows share a head here when they follow
                // one another in the order of qData.
                if (fej == 0 || csoport != elozo) {
                    fej = keszarudatamodule::UjKeszaruBizonylatFej(
                        keszarudatamodule::MozgasBeszallitas, m("taskaszam")->AsString(),
                        m("szallitolevelszama")->AsString(), m("megjegyzes")->AsString(),
                        QDateTimeToDateTime(f.dtBizonylatDatum->dateTime()), m("szamlaszam")->AsString());
                    elozo = csoport;
                }
                const int csomag =
                    TervixRovid::Ertek(
                        L("insert into karucsomag (csomagszam, csomagdatum, kulsomegrszam, cikk, raktar, rakhely,"
                          " mennyiseg, cikkbeszarnetto, beszallito, sorszamelotag, sorszamtol, sorszamig, taskaszam)"
                          " values (:csomagszam, coalesce(:csomagdatum, current_timestamp), :kulsomegrszam, :cikk,"
                          " :raktar, :rakhely, :mennyiseg, :beszar, :beszallito, :elotag, :tol, :ig, :taskaszam)"
                          " returning kod"),
                        {{"csomagszam", m("csomagszam")->AsString().trimmed().isEmpty() ? QVariant()
                                                                                       : m("csomagszam")->AsVariant()},
                         {"csomagdatum", m("csomagdatum")->IsNull()
                                             ? QVariant()
                                             : QVariant(DateTimeToQDateTime(m("csomagdatum")->AsDateTime()))},
                         {"kulsomegrszam", ures(m("partnerpo"))},
                         {"cikk", m("cikk")->AsInteger()},
                         {"raktar", m("raktar")->AsInteger()},
                         {"rakhely", m("rakhely")->AsInteger()},
                         {"mennyiseg", TervixCommonTools::Kerekit4Tizedes(m("mennyiseg")->AsFloat())},
                         {"beszar", ures(m("beszarhuf"))},
                         {"beszallito", ures(m("beszallito"))},
                         {"elotag", ures(m("sorszamelotag"))},
                         {"tol", ures(m("sorszamtol"))},
                         {"ig", ures(m("sorszamig"))},
                         {"taskaszam", m("taskaszam")->IsNull() ? QVariant() : QVariant(m("taskaszam")->AsString())}})
                        .toInt();
                // The line also books the item's stock, which is why the state text ends with the
                // stock rows.
                keszarudatamodule::UjKeszaruBizonylatTetel(fej, m("cikk")->AsInteger(), csomag, m("rakhely")->AsInteger(),
                                                           m("raktar")->AsInteger(), m("mennyiseg")->AsFloat(), 0, true,
                                                           m("listaardb")->AsInteger(), m("beszarhuf")->AsFloat(),
                                                           m("listaarhuf")->AsFloat());
            }
            soronkent = BeszallitasAllapot();
            tr.Rollback();
        }
        ASSERT_TRUE(f.SaveData(false));
        EXPECT_EQ(BeszallitasAllapot(), soronkent);
        // Emptied before the next round, as stock and vouchers of this one would add to it.
        Db().Exec(L("delete from karubiztet; delete from karubizfej; delete from karucsomag; delete from"
                    " karucikkkeszlet"));
    }
}

// The first row is complete, with an order of its own, and the second fails on an item that does
// not exist. Its currency is typed so that the row can be posted at all. The order, the packages
// and the voucher of the first row must go too, and the dialog must list no new voucher.
TEST_F(TomegesBeszallitas, AFailingLastRowRollsBackTheWholeIntake)
{
    const auto elotte = keszletinvariansok::Ujjlenyomat(true);
    TfrmKaruTomegesBeszallitas_Item f;
    Sor(f, {1001, L("SZ-1"), {}, 1, 10, {}, {}, QDate::currentDate()});
    Sor(f, {1002, L("SZ-2"), {}, 99, 1, {}, {}, QDate::currentDate(), L("HUF")});
    EXPECT_EQ(RaisedMessage([&] { f.SaveData(false); }), L("A keresett cikk nem található!"));
    EXPECT_TRUE(keszletinvariansok::Eltero(elotte, keszletinvariansok::Ujjlenyomat(true)).isEmpty());
    EXPECT_TRUE(f.ujBizonylatok.isEmpty());
    EXPECT_FALSE(Conn()->InTransaction());
}

TEST_F(TomegesBeszallitas, FailureAtEveryStatementOfTheSave)
{
    // The module is made before the sweep, so the statements of its making are not among those
    // made to fail.
    keszarudatamodule::KeszaruData_Peldany();
    TfrmKaruTomegesBeszallitas_Item f;
    Sor(f, {1001, L("SZ-1"), {}, 1, 10, 1, 10, QDate::currentDate().addDays(2)});
    Sor(f, {1001, L("SZ-1"), {}, 2, 3});
    Sor(f, {1002, L("SZ-1"), {}, 2, 4});
    // A run that is broken off can leave dialogs unanswered, and that is no failure here. The
    // handler is shared, so the strict one is put back after the sweep.
    TDialogScript::SetFailureHandler([](const QString&) {});
    // Orders numbered "yy/key": format 0 counts the day's orders in a
    // savepoint whose failure the numbering rightly survives.
    GlobalOpcioTabla()->WriteInt(QStringLiteral("def_karu_rendelfej_szam_mod"), 1);
    const int n = keszletinvariansok::HibaMindenUtasitasnal(Conn(), [&] {
        TDialogScript s;
        return f.SaveData(false);
    });
    TDialogScript::SetFailureHandler([](const QString& text) { ADD_FAILURE() << text.toStdString(); });
    EXPECT_GT(n, 15);
    // Two vouchers and one order stand for exactly one run that got through; anything left by a
    // failed run would raise the counts.
    EXPECT_EQ(I(L("select count(*) from karubizfej")), 2);
    EXPECT_EQ(I(L("select count(*) from karurendelfej where megrendelesszam like '__/%'")), 1);
}

TEST_F(TomegesBeszallitas, DerivedValuesAndTheDialogsButtons)
{
    TfrmKaruTomegesBeszallitas_Item f;
    const auto m = [&](const char* n) { return f.qData->FieldByName(QString::fromLatin1(n)); };
    f.qData->Append();
    m("cikk")->SetAsInteger(1);
    // The unit prices are 1.5*400 = 600 and 2*400 = 800 for ten pieces, so 30 pieces are worth
    // 600*30/10 = 1800 and 800*30/10 = 2400.
    m("mennyiseg")->SetAsFloat(30);
    // EUR at 400: 1.5 and 2 per 10 pieces, values of 30 pieces in forints.
    EXPECT_EQ(QStringLiteral("%1 %2 %3 %4 %5 %6")
                  .arg(m("partner")->AsInteger())
                  .arg(m("deviza")->AsString())
                  .arg(m("beszarhuf")->AsFloat())
                  .arg(m("listaarhuf")->AsFloat())
                  .arg(m("beszertekhuf")->AsFloat())
                  .arg(m("listaertekhuf")->AsFloat()),
              L("42 EUR 600 800 1800 2400"));
    // Another item on the same row replaces what came from the first: no customer, forints, one
    // piece per price. The typed quantity stays, so the value is 20*30 = 600.
    m("cikk")->SetAsInteger(2);
    EXPECT_EQ(QStringLiteral("%1 %2 %3 %4 %5")
                  .arg(m("partner")->IsNull())
                  .arg(m("deviza")->AsString())
                  .arg(m("listaardb")->AsInteger())
                  .arg(m("beszarhuf")->AsFloat())
                  .arg(m("beszertekhuf")->AsFloat()),
              L("1 HUF 1 20 600"))
        << "an item without currency is priced as forints";
    // The store follows the location: 21 belongs to store 2, although the default store is 1.
    m("rakhely")->SetAsInteger(21);
    EXPECT_EQ(m("raktar")->AsInteger(), 2);
    f.qData->Post();
    EXPECT_TRUE(f.btnMasol->isEnabled());
    f.btnMasolClick();
    EXPECT_EQ(f.qData->RecordCount(), 2);
    EXPECT_EQ(m("rakhely")->AsInteger(), 21);
    TDialogScript s;
    s.Expect(L("Biztosan törli ezt a bejegyzést?"), L("Igen"));
    f.btnTorolClick();
    EXPECT_EQ(f.qData->RecordCount(), 1);
    // Answering no keeps the dialog open, which shows as a modal result still at mrNone.
    s.Expect(L("Biztosan elveti a megadott adatokat?"), L("Nem"));
    f.btnMegsemClick();
    EXPECT_EQ(f.ModalResult(), mrNone);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    TfrmKaruTomegesBeszallitas_Item ures;
    ures.btnMegsemClick();
    EXPECT_EQ(ures.ModalResult(), mrCancel) << "no rows, no question";
    // Without a default location the dialog is refused when it is opened, by an exception and
    // before any row can be typed.
    GlobalOpcioTabla()->WriteInt(QStringLiteral("def_karu_rakhely"), 0);
    EXPECT_EQ(RaisedMessage([] { KaruTomegesBeszallitas_ItemForm::KaruTomegesBeszallitas_Megnyitas(nullptr, 0); }),
              L("Nem jelölt ki alapértelmezett raktárat és/vagy rakhelyet!"));
}

}  // namespace

}  // namespace test_karutomegesbeszallitas
