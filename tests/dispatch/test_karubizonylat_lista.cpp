// The finished-goods voucher list's search with every user value bound and
// LIKE patterns taken literally; the receipt quantity correction: its
// voucher, the package and stock booked relatively, its refusals; the
// receipt modification with its history row; a failure at every statement
// of both.

#include "dispatch/karubizbeszallitas_itemform.h"
#include "dispatch/karubizonylat_listaform.h"

#include "finishedgoods/keszarudatamodule.h"
#include "tests/stock/keszletinvariansok.h"

#include "framework/tervixopciotabla.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "platform/db/mezotabla.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/forms.h"
#include "tests/support/businesssuite.h"
#include "tests/support/gridtexts.h"
#include "tests/support/raised.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <memory>
#include <random>
#include <utility>
#include "platform/core/utf8.h"

namespace test_karubizonylat_lista {

namespace {

using namespace KaruBizonylat_ListaForm;
using tvxtest::RaisedMessage;

// Fixture in which four receipts, one per article, go through the real booking, so that package,
// stock and voucher line agree before a test changes them. The tests then compare the tables with
// figures worked out from those receipts.
class KaruBizonylatLista : public tvxtest::BusinessSuite {
protected:
    tvxtest::TInstallationScope FNyomda{100};
    // The key 42 is more than a label: ReceiptModificationKeepsItsHistory looks for it as
    // x_ins_user in the history JSON.
    tvxtest::TUserScope FUser{42, L("Teszt Elek")};
    // The package of article 1 and the voucher line that booked it. Both are read back in SetUp
    // because the database gives out the keys.
    int FCsomag = 0, FSor = 0;

    void SetUp() override
    {
        // Lines go before heads and packages before articles, so that nothing is left pointing at
        // a deleted row. The article numbers are chosen for the search: 'ab-1' is contained in
        // both AB-1 and ab-10, '50%_OFF' holds both LIKE wildcards and O'Brien holds a quote.
        Db().Exec(L("delete from karubiztet; delete from karubizfej; delete from karucsomag; delete from karucikkkeszlet;"
                    " delete from karukiutalasnaplo; delete from karucikk; delete from partner where code in (42, 43);"
                    " delete from karurakhely; delete from karuraktar;"
                    "insert into karuraktar (kod, nev) values (1, 'Fő raktár');"
                    "insert into karurakhely (kod, nev, raktar) values (1, 'A-01', 1);"
                    "insert into partner (code, company) values (42, 'Vevő Kft.'), (43, 'Másik');"
                    "insert into karucikk (kod, partner, cikkszam, cikkszam2, nev, tomeg) values"
                    " (1, 42, 'AB-1', 'x-9', 'Doboz', 200), (2, 43, 'ab-10', null, 'Címke', 0),"
                    " (3, 42, '50%_OFF', null, 'Akció', 0), (4, 42, 'O''Brien', null, 'Név', 0)"));
        FreeGlobalOpcioTabla();
        // Article c arrives on delivery note SZ-c with 10 pieces at 50, on a voucher of its own.
        // Later tests rely on all three: the 10 as upper limit of a correction, the 50 as old
        // price in the history, the four heads for the period test.
        for (int c : {1, 2, 3, 4})
            keszarudatamodule::KeszaruBeszallitas(c, 1, 1, 10, 50, {}, 0, {}, {}, QStringLiteral("SZ-%1").arg(c), {}, {},
                                                  {}, 0, 0);
        FCsomag = Conn()->QueryValue(L("select min(kod) from karucsomag where cikk = 1")).toInt();
        FSor = Conn()->QueryValue(L("select kod from karubiztet where csomag = $1"), {FCsomag}).toInt();
        // Puts the four heads on one known instant instead of the time of the run; the period
        // cases for 15 and 16 November depend on it.
        Conn()->ExecSQL(L("update karubizfej set rogzitve = '2026-11-15 10:00'"));
    }
    // Joins the article numbers in the order the search returns them, so an expected string checks
    // the sort order along with the rows found.
    static QString Talalat(const TSzuro& s)
    {
        QStringList r;
        for (auto q = Kereses(s); !q->Eof(); q->Next())
            r << q->FieldByName(L("cikkszam"))->AsString();
        return r.join(L(","));
    }
};

TEST_F(KaruBizonylatLista, FiltersBindEveryValue)
{
    // A case sets one filter on an otherwise default TSzuro. A single number is searched as a
    // part, so "ab-1" also finds ab-10, while a comma list compares whole numbers. With "%_" read
    // as wildcards all four articles would match; taken literally only 50%_OFF does.
    struct TEset {
        const char* Nev;
        std::function<void(TSzuro&)> Beallit;
        // Article numbers joined by commas in result order; an empty string means that no line may
        // be found.
        const char* Vart;
    } esetek[] = {
        {"nothing", [](TSzuro&) {}, "AB-1,ab-10,50%_OFF,O'Brien"},
        {"one number is contained in any case", [](TSzuro& s) { s.Cikkszam = L("ab-1"); }, "AB-1,ab-10"},
        {"second number", [](TSzuro& s) { s.Cikkszam = L("X-9"); }, "AB-1"},
        {"a comma list is equal in any case", [](TSzuro& s) { s.Cikkszam = L(" ab-1, \"AB-10\" "); }, "AB-1,ab-10"},
        {"wildcards are letters", [](TSzuro& s) { s.Cikkszam = L("%_"); }, "50%_OFF"},
        {"an apostrophe", [](TSzuro& s) { s.Cikkszam = L("o'b"); }, "O'Brien"},
        {"partner", [](TSzuro& s) { s.Partner = 43; }, "ab-10"},
        {"movement types", [](TSzuro& s) { s.MozgasTipusok = {2, 5}; }, ""},
        {"period", [](TSzuro& s) { s.Tol = s.Ig = QDate(2026, 11, 15); }, "AB-1,ab-10,50%_OFF,O'Brien"},
        {"period after", [](TSzuro& s) { s.Tol = QDate(2026, 11, 16); }, ""},
        {"delivery note", [](TSzuro& s) { s.Szallito = L("sz-3"); }, "50%_OFF"},
        {"voucher number", [](TSzuro& s) { s.Bizonylatszam = L("'; drop table karucikk; --"); }, ""},
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.Nev);
        // A fresh filter per case, so that a value set by one case cannot narrow the next.
        TSzuro sz;
        e.Beallit(sz);
        EXPECT_EQ(Talalat(sz), L(e.Vart));
    }
    // The list is split at commas, trimmed, freed of its quotes and put in upper case. The blank
    // inside "b c" stays, and the empty entry between d and e is dropped.
    EXPECT_EQ(CikkszamLista(L("a, \"b c\" d,,e")), (QStringList{L("A"), L("B C"), L("D"), L("E")}));
    TSzuro s;
    // SetUp gives no package number, so one is written here. It is searched like an article
    // number: "p-7" is contained in P-77 whatever the case.
    Conn()->ExecSQL(L("update karucsomag set csomagszam = 'P-77' where kod = $1"), {FCsomag});
    s.Csomagszam = L("p-7");
    auto q = Kereses(s);
    EXPECT_EQ(q->RecordCount(), 1);
    // The column is in kilograms while the article's weight is in grams: 10 * 200 / 1000 = 2.
    EXPECT_EQ(q->FieldByName(L("csomagtomeg"))->AsFloat(), 2.0) << "10 pieces of 200 g";
}

// The list shows a quantity in its grouped format.
TEST_F(KaruBizonylatLista, TheListShowsQuantitiesGrouped)
{
    // Only the voucher line is raised; package and stock stay at 10, so the 12000 can reach the
    // grid from the line alone.
    Conn()->ExecSQL(L("update karubiztet set mennyiseg = 12000 where kod = $1"), {FSor});
    std::unique_ptr<TfrmKaruBizonylat_Lista, TFormDeleter> f(CreateForm<TfrmKaruBizonylat_Lista>(nullptr));
    f->Init();
    // A condition left in the filter by Init could hide the lines, which are dated 2026-11-15; the
    // count of 4 below needs an empty filter.
    f->btnFeltetelekTorleseClick();
    f->btnStartClick();
    ASSERT_EQ(f->qData->RecordCount(), 4);
    // Opens the groups first, so that the lines inside them are among the rows whose texts are
    // read.
    f->tvData->DataController()->Groups_FullExpand();
    const QStringList m = tvxtest::ColumnTexts(f->tvData, L("mennyiseg"));
    EXPECT_TRUE(m.contains(L("12 000"))) << m.join(L("|")).toStdString();
    // The three lines that were not touched still show 10, which proves that small quantities get
    // no separator.
    EXPECT_EQ(m.count(L("10")), 3) << m.join(L("|")).toStdString();
}

// The period as a half-open range on the recording time finds what the
// day of the recording time found: the first and last instant of both end
// days in, the instants around them out.
TEST_F(KaruBizonylatLista, ThePeriodTakesWholeDaysOfTheRecordingTime)
{
    // Entries 1 to 4 are the first and last instants of the 14th and the 15th; entries 0 and 5 lie
    // just outside those two days and are used only at the end.
    const char* idok[] = {"2026-11-13 23:59:59.999", "2026-11-14 00:00", "2026-11-14 23:59:59.999",
                          "2026-11-15 00:00", "2026-11-15 23:59:59.999", "2026-11-16 00:00"};
    // Ordered by key, so that kodok[i] is the voucher of article i + 1, received in that order by
    // SetUp.
    QStringList kodok = Conn()->QueryValue(L("select string_agg(kod::text, ',' order by kod) from karubizfej")).toString()
                            .split(u',');
    ASSERT_EQ(kodok.size(), 4);
    for (int i = 0; i < 4; ++i)
        Conn()->ExecSQL(L("update karubizfej set rogzitve = $1 where kod = $2"), {QString::fromLatin1(idok[i + 1]), kodok[i]});
    // One day, two days, a range without an end and a range without a start. The last one ends on
    // the 13th, before the four instants in use, and so expects nothing.
    for (const auto& [tol, ig] : {std::pair{QDate(2026, 11, 14), QDate(2026, 11, 14)},
                                  std::pair{QDate(2026, 11, 14), QDate(2026, 11, 15)},
                                  std::pair{QDate(2026, 11, 15), QDate()}, std::pair{QDate(), QDate(2026, 11, 13)}}) {
        SCOPED_TRACE(tol.toString(Qt::ISODate).toStdString() + " " + ig.toString(Qt::ISODate).toStdString());
        // The constant gives the join a first term, so a missing start or end needs no special
        // case in the where clause.
        QStringList felt{L("true")};
        if (tol.isValid())
            felt << L("cast(b.rogzitve as date) >= '%1'").arg(tol.toString(Qt::ISODate));
        if (ig.isValid())
            felt << L("cast(b.rogzitve as date) <= '%1'").arg(ig.toString(Qt::ISODate));
        // The expectation comes from the plain day comparison done by the database. string_agg
        // gives null over no rows, hence the coalesce to an empty text.
        const QString vart =
            Conn()
                ->QueryValue(L("select coalesce(string_agg(c.cikkszam, ',' order by t.kod), '') from karubiztet t join"
                               " karubizfej b on b.kod = t.bizfejkod join karucikk c on c.kod = t.cikk where ") +
                             felt.join(L(" and ")))
                .toString();
        TSzuro sz;
        sz.Tol = tol;
        sz.Ig = ig;
        QStringList r;
        for (auto q = Kereses(sz); !q->Eof(); q->Next())
            r << q->FieldByName(L("cikkszam"))->AsString();
        // Both sides are sorted because the expectation is ordered by line key and the search has
        // an order of its own; only the set of lines is compared here.
        std::sort(r.begin(), r.end());
        // Splitting an empty text would give a list with one empty entry, which never equals the
        // empty result of the search.
        QStringList v = vart.isEmpty() ? QStringList() : vart.split(u',');
        std::sort(v.begin(), v.end());
        EXPECT_EQ(r, v);
    }
    // The instants just outside both ends.
    Conn()->ExecSQL(L("update karubizfej set rogzitve = $1 where kod = $2"), {QString::fromLatin1(idok[0]), kodok[0]});
    // Vouchers 1 and 4 now lie just outside the two days. The other two keep 14 November
    // 23:59:59.999 and 15 November 00:00, so articles 2 and 3 remain.
    Conn()->ExecSQL(L("update karubizfej set rogzitve = $1 where kod = $2"), {QString::fromLatin1(idok[5]), kodok[3]});
    TSzuro sz;
    sz.Tol = QDate(2026, 11, 14);
    sz.Ig = QDate(2026, 11, 15);
    EXPECT_EQ(Talalat(sz), L("ab-10,50%_OFF"));
}

// The steps build on each other. The quantity passed is the new total and the voucher books the
// difference: the receipt's 10, then 0, -3.5 and -6.5 add up to 0, which the stock must equal at
// the end.
TEST_F(KaruBizonylatLista, ReceiptCorrection)
{
    // An unchanged quantity is not refused: it still leaves a type 10 voucher with a line of 0,
    // and the package stays active.
    ASSERT_TRUE(BevetJavitas(FSor, 10, L("nincs eltérés")));
    EXPECT_EQ(Conn()->QueryValue(L("select count(*) from karubiztet t join karubizfej b on b.kod = t.bizfejkod where"
                                   " b.mozgastipus = 10 and t.mennyiseg = 0")).toInt(), 1);
    EXPECT_EQ(Conn()->QueryValue(L("select aktiv from karucsomag where kod = $1"), {FCsomag}).toInt(), 1);
    ASSERT_TRUE(BevetJavitas(FSor, 6.5, L("hiány")));
    EXPECT_EQ(Conn()->QueryValue(L("select mennyiseg from karucsomag where kod = $1"), {FCsomag}).toDouble(), 6.5);
    // A correction to 0 also closes the package, and that is what makes the next correction of
    // this line fail.
    ASSERT_TRUE(BevetJavitas(FSor, 0, L("elveszett")));
    EXPECT_EQ(Conn()->QueryValue(L("select aktiv || '/' || mennyiseg from karucsomag where kod = $1"), {FCsomag})
                  .toString(),
              L("0/0"));
    EXPECT_EQ(Conn()->QueryValue(L("select mennyiseg from karucikkkeszlet where cikk = 1")).toDouble(),
              Conn()->QueryValue(L("select sum(mennyiseg) from karubiztet where cikk = 1")).toDouble());
    EXPECT_EQ(Conn()->QueryValue(L("select mennyiseg from karucikkkeszlet where cikk = 1")).toDouble(), 0.0);
    EXPECT_EQ(RaisedMessage([&] { BevetJavitas(FSor, 0, L("x")); }), L("A kapcsolódó csomag már nem aktív!"));
    // The package of article 2 has not been touched and still holds 10, so 11 is just over the
    // limit.
    const int masik = Conn()->QueryValue(L("select min(kod) from karucsomag where cikk = 2")).toInt();
    const int sor2 = Conn()->QueryValue(L("select kod from karubiztet where csomag = $1"), {masik}).toInt();
    EXPECT_EQ(RaisedMessage([&] { BevetJavitas(sor2, 11, L("x")); }),
              L("Az új mennyiség 0 és a csomag mennyisége között lehet!"));
    // The allocation takes 2 of the 10 pieces, so 5 would still cover it. The refusal comes from
    // the active log row itself, not from a shortage.
    Conn()->ExecSQL(L("insert into karukiutalasnaplo (csomag, mennyiseg, aktiv) values ($1, 2, 1)"), {masik});
    EXPECT_EQ(RaisedMessage([&] { BevetJavitas(sor2, 5, L("x")); }),
              L("A kapcsolódó csomagon aktív kiutalás szerepel, módosítás előtt szüntesse meg!"));
    // The newest line is the one that corrected the first package to 0. That package is inactive,
    // yet the message names the voucher type, so the type is checked before the package.
    const int tipus10 = Conn()->QueryValue(L("select max(kod) from karubiztet")).toInt();
    EXPECT_EQ(RaisedMessage([&] { BevetJavitas(tipus10, 5, L("x")); }), L("Ez a bizonylattípus nem módosítható!"));
}

TEST_F(KaruBizonylatLista, FailureAtEveryStatementOfTheCorrection)
{
    // Failed runs show an error that no script entry answers. Without this silent handler each of
    // them would be reported as a test failure.
    TDialogScript::SetFailureHandler([](const QString&) {});
    const int n = keszletinvariansok::HibaMindenUtasitasnal(Conn(), [&] {
        TDialogScript s;   // the error of each failed run is shown; no entry answers it
        return BevetJavitas(FSor, 3, L("x"));
    });
    // The handler is shared by the whole program, so reporting has to be switched on again for the
    // tests that follow.
    TDialogScript::SetFailureHandler([](const QString& text) { ADD_FAILURE() << text.toStdString(); });
    // Guards against a sweep that passes because it hardly reached a statement.
    EXPECT_GT(n, 5);
    // Since the booking is relative, a leftover of a failed run would show here: a stock change of
    // -7 kept from one failure and booked again by the good run would end at -4 instead of 3.
    EXPECT_EQ(Conn()->QueryValue(L("select mennyiseg from karucsomag where kod = $1"), {FCsomag}).toDouble(), 3.0);
    EXPECT_EQ(Conn()->QueryValue(L("select mennyiseg from karucikkkeszlet where cikk = 1")).toDouble(), 3.0);
}

// The history row keeps the reason and the voucher as it was, the head's
// old delivery note included; the lines and packages take the new prices.
TEST_F(KaruBizonylatLista, ReceiptModificationKeepsItsHistory)
{
    using namespace KaruBizonylat_BeszallitasItemForm;
    const int fej = Conn()->QueryValue(L("select bizfejkod from karubiztet where kod = $1"), {FSor}).toInt();
    // Blanks around the invoice number and the reason are there on purpose; the checks below
    // expect both trimmed.
    ASSERT_TRUE(Mentes(fej, {L("SZ-UJ"), L("T-5"), L(" SZL-9 "), L("javítva")}, {{FSor, 5, 130, 55, QDate(2026, 10, 3), 43}},
                       L("  rossz ár  ")));
    EXPECT_EQ(Conn()->QueryValue(L("select szallito || '/' || taskaszam || '/' || szamlaszam from karubizfej where kod = $1"),
                                 {fej}).toString(),
              L("SZ-UJ/T-5/SZL-9"));
    EXPECT_EQ(Conn()->QueryValue(L("select listaardb || '/' || listaarhuf || '/' || beszarhuf from karubiztet where kod = $1"),
                                 {FSor}).toString(),
              L("5/130/55"));
    // The purchase price of 55 has to reach the package as well as the line, together with the
    // line's date and supplier.
    EXPECT_EQ(Conn()->QueryValue(L("select cikkbeszarnetto || '/' || csomagdatum::date || '/' || beszallito from karucsomag"
                                   " where kod = $1"),
                                 {FCsomag}).toString(),
              L("55/2026-10-03/43"));
    // The head already says SZ-UJ at this point, so the SZ-1 in the history shows that the row was
    // filled from the values before the update.
    EXPECT_EQ(Conn()->QueryValue(L("select modositas_oka || '/' || szallito || '/' || mozgastipus from karubizhist where"
                                   " bizfejkod = $1"),
                                 {fej}).toString(),
              L("rossz ár/SZ-1/1"));
    const QString json = Conn()->QueryValue(L("select tetelek from karubizhist where bizfejkod = $1"), {fej}).toString();
    EXPECT_TRUE(json.startsWith(L("{\"tet\":[{"))) << json.toStdString();
    // The old purchase price, as text; the line itself now holds 55.
    EXPECT_TRUE(json.contains(L("\"beszarhuf\":\"50\""))) << json.toStdString();
    EXPECT_TRUE(json.contains(L(",\"x_ins_user\":42,\"x_ins_date\":\""))) << json.toStdString();
    // A column without a value is written as null and not left out, so the snapshot keeps its full
    // set of names.
    EXPECT_TRUE(json.contains(L("\"aktualis_mennyiseg\":null"))) << json.toStdString();
    // The reason is checked after trimming, so blanks alone count as none. This refusal and the
    // one for key 0 are raised to the caller.
    EXPECT_EQ(RaisedMessage([&] { Mentes(fej, {}, {}, L("  ")); }), L("A módosítás oka kötelezően kitöltendő!"));
    EXPECT_EQ(RaisedMessage([&] { Mentes(0, {}, {}, L("x")); }), L("Hibás azonosító (0)!"));
}

TEST_F(KaruBizonylatLista, FailureAtEveryStatementOfTheModification)
{
    using namespace KaruBizonylat_BeszallitasItemForm;
    const int fej = Conn()->QueryValue(L("select bizfejkod from karubiztet where kod = $1"), {FSor}).toInt();
    TDialogScript::SetFailureHandler([](const QString&) {});
    const int n = keszletinvariansok::HibaMindenUtasitasnal(Conn(), [&] {
        TDialogScript s;
        return Mentes(fej, {L("SZ-UJ"), {}, {}, {}}, {{FSor, 5, 130, 55, QDate(2026, 10, 3), 43}}, L("ok"));
    });
    TDialogScript::SetFailureHandler([](const QString& text) { ADD_FAILURE() << text.toStdString(); });
    EXPECT_GT(n, 5);
    // The history row has to be undone together with the rest of a failed save; otherwise the
    // retries would pile up rows here.
    EXPECT_EQ(Conn()->QueryValue(L("select count(*) from karubizhist where bizfejkod = $1"), {fej}).toInt(), 1)
        << "one history row however often a failed save was retried";
}

// Over random corrections of a receipt's lines (several lines on one
// package, dates and suppliers set and cleared), the lines and packages by
// one update each leave what the two updates per line left; a line of
// another voucher anywhere in the list is refused by its key and nothing is
// written.
TEST_F(KaruBizonylatLista, LinesByOneUpdateATableEqualTheUpdatesPerLine)
{
    using namespace KaruBizonylat_BeszallitasItemForm;
    // The fixed seed lets a failing round come back when the test is run again.
    std::mt19937 g(11916);
    // Gives 0 to n - 1; n must be above 0.
    const auto v = [&g](int n) { return int(g() % unsigned(n)); };
    const int fej = Conn()->QueryValue(L("select bizfejkod from karubiztet where kod = $1"), {FSor}).toInt();
    // More lines on the voucher: two on the first package, one on a package of item 2.
    const int masik = Conn()->QueryValue(L("select min(kod) from karucsomag where cikk = 2")).toInt();
    // With the receipt's own line the voucher now has four lines, three of them on the first
    // package. Those three compete for one package's price, date and supplier.
    Conn()->ExecSQL(L("insert into karubiztet (bizfejkod, cikk, csomag, rakhely, raktar, mennyiseg, listaardb)"
                      " values ($1, 1, $2, 1, 1, 1, 1), ($1, 2, $3, 1, 1, 2, 1), ($1, 1, $2, 1, 1, 3, 1)"),
                    {fej, FCsomag, masik});
    const QList<int> sorok = [&] {
        QList<int> r;
        for (const QString& k : Db().QueryRows(QStringLiteral("select kod from karubiztet where bizfejkod = %1 order by"
                                                              " kod").arg(fej)))
            r << k.toInt();
        return r;
    }();
    // Reads both tables whole, so a change to another voucher's line would show too. concat_ws
    // keeps a row whose date or supplier is null; joined with || it would turn null and drop out
    // of string_agg.
    const auto allapot = [] {
        // Read on the connection of the transaction.
        return Conn()
            ->QueryValue(L("select (select string_agg(concat_ws(' ', kod, listaardb, listaarhuf, beszarhuf), ',' order"
                           " by kod) from karubiztet) || ' | ' || (select string_agg(concat_ws(' ', kod,"
                           " cikkbeszarnetto, csomagdatum, beszallito), ',' order by kod) from karucsomag)"))
            .toString();
    };
    // A round applies the same lines twice from the same starting state: first one by one in a
    // transaction that is rolled back, then through Mentes, whose result stays as the start of the
    // next round.
    for (int kor = 0; kor < 8; ++kor) {
        SCOPED_TRACE(kor);
        QVector<TTetel> tetelek;
        QList<int> sorrend = sorok;
        // The order matters because the last line of a shared package decides its values;
        // shuffling makes a different line the last one.
        std::shuffle(sorrend.begin(), sorrend.end(), g);
        // Prices are multiples of 0.5 and 0.25, which a double holds exactly, so the text
        // comparison meets no rounding. Days stop at 28 to be valid in any month, and about one
        // line in three gets no date or no supplier.
        for (int k : sorrend)
            tetelek.append({k, 1 + v(10), 0.5 * v(300), 0.25 * v(400), v(3) == 0 ? QDate() : QDate(2026, 1 + v(12), 1 + v(28)),
                            v(3) == 0 ? 0 : 42 + v(2)});
        QString soronkent;
        {
            TPgTransaction tr(GlobalPgConnection.data());
            for (const TTetel& t : tetelek) {
                QVariantMap p;
                // Column values come from the field table TetelMezok, so the treatment of an empty
                // date or supplier 0 is not repeated in the test.
                for (const TPgColumnValue& c : MezoTabla::Sor(t, TetelMezok()))
                    p.insert(c.Name, c.Value);
                // Picks the parameters a statement names out of the full set of columns.
                const auto csak = [&p](std::initializer_list<const char*> Nevek) {
                    QVariantMap r;
                    for (const char* n : Nevek)
                        r.insert(QString::fromLatin1(n), p.value(QString::fromLatin1(n)));
                    return r;
                };
                QVariantMap tetel = csak({"listaardb", "listaarhuf", "beszarhuf", "kod"});
                tetel.insert(QStringLiteral("fej"), fej);
                EXPECT_EQ(TervixRovid::Vegrehajt(L("update karubiztet set listaardb = :listaardb, listaarhuf ="
                                                   " :listaarhuf, beszarhuf = :beszarhuf where kod = :kod and"
                                                   " bizfejkod = :fej"),
                                                 tetel),
                          1);
                // The package is found through its line. Lines sharing a package overwrite each
                // other here in list order, and the single update in Mentes has to end with the
                // same winner.
                TervixRovid::Vegrehajt(L("update karucsomag set cikkbeszarnetto = :beszarhuf, csomagdatum ="
                                         " cast(:csomagdatum as date), beszallito = :beszallito where kod = (select"
                                         " csomag from karubiztet where kod = :kod)"),
                                       csak({"beszarhuf", "csomagdatum", "beszallito", "kod"}));
            }
            // Must be read before the rollback, on this same connection, since the changes exist
            // only inside the transaction.
            soronkent = allapot();
            tr.Rollback();
        }
        ASSERT_TRUE(Mentes(fej, {L("SZ-1"), {}, {}, {}}, tetelek, L("javítás")));
        EXPECT_EQ(allapot(), soronkent);
    }
    // A line of another voucher, after lines of this one.
    const int idegen = Conn()->QueryValue(L("select min(kod) from karubiztet where bizfejkod <> $1"), {fej}).toInt();
    const QString elotte = allapot();
    TDialogScript s;
    s.Expect(QStringLiteral("A(z) %1 tétel nem ehhez a bizonylathoz tartozik!").arg(idegen), L("OK"));
    // The foreign line stands between two lines of the voucher, so a save that wrote as it went
    // would already have changed the first. This refusal is shown in a dialog and returned as
    // false, unlike the raised ones for an empty reason or key 0.
    EXPECT_FALSE(Mentes(fej, {}, {{sorok[0], 7, 1, 1, {}, 0}, {idegen, 7, 1, 1, {}, 0}, {sorok[1], 7, 1, 1, {}, 0}},
                        L("rossz")));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(allapot(), elotte);
}

}  // namespace

}  // namespace test_karubizonylat_lista
