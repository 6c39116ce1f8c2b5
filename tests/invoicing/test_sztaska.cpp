// Job bags onto invoices on the test server: the job line with its weight,
// the product-fee lines of the job bag and of its packaging with their
// texts in the note, the waiting items, the picker's list, the quantity
// dialog, and the save that takes every waiting item off its job bag once.
#include "invoicing/sztaska.h"

#include "communication/attachments/fajlok.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixjogok.h"
#include "framework/tervixopciotabla.h"
#include "framework/tervixquery.h"
#include "hooks/dispatchhooks.h"
#include "hooks/invoicinghooks.h"
#include "invoicing/data/szdata.h"
#include "invoicing/invoicinginit.h"
#include "invoicing/belyegzo.h"
#include "invoicing/nerivokimport.h"
#include "invoicing/proofszamlazas.h"
#include "invoicing/registers/elolegszamlak.h"
#include "invoicing/szallitok.h"
#include "invoicing/szamlalista.h"
#include "invoicing/sztaskaform.h"
#include "invoicing/szamlamentes.h"
#include "invoicing/taskaszamlara.h"
#include "invoicing/ujszamla.h"
#include "jobbag/dmtaskapopupmenu.h"
#include "jobbag/szamlataskalezarasok.h"
#include "jobbag/taskainfo.h"
#include "platform/db/datasource.h"
#include "platform/db/disablecontrols.h"
#include "platform/db/fields.h"
#include "platform/db/pgaftercommit.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "platform/grid/cxgrid.h"
#include "platform/gui/dialogs.h"
#include "tests/invoicing/szamlainvariansok.h"
#include "tests/stock/keszletinvariansok.h"
#include "tests/support/businesssuite.h"
#include "tests/support/globalscopes.h"
#include "tests/support/raised.h"
#include "ui/mtetel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <chrono>
#include <memory>
#include <optional>
#include <thread>

#include <gtest/gtest.h>
#include "platform/core/utf8.h"

namespace test_sztaska {

namespace {

// Rows shared by the fixture tests. Job bag 101 weighs 260 less 10, so 250 for 1000 copies. Its
// second packaging row has tcsk_x_aktiv false and must not show up in any expected line. The
// waiting items cover one case each: 11 plain, 12 in "Ft" without a unit, 13 in a foreign
// currency, 14 with its own fee category and 4.4 kg. Fee category 3 has blanks around its text and
// a lower-case marker, 4 has price 0, 5 has no text.
constexpr const char* TaskaTorzs =
    "insert into szadm (jel) values ('21/');"
    "insert into fizmod (kod, nev, nap) values (2, 'Átutalás', 8);"
    "insert into vtsz (kod, nev, afa, kontir) values ('4911', 'Nyomtatvány', 27, '911'), ('4819', 'Doboz', 27, '912');"
    "insert into partner (code, company, ceg, varos, utca, isz, fizmod) values"
    " (5, 'Customer Ltd.', 'Vevő Kft.', 'Szeged', 'Fő u. 1.', '6720', 2),"
    " (6, 'Other Ltd.', 'Másik Kft.', 'Pécs', 'Kossuth 3.', '7621', 2);"
    "insert into allapot (kod, nev) values (10, 'Aktív'), (50, 'Számlázva'), (99, 'Lezárt');"
    "insert into termekdij (kod, nev, ar, vtsz, szamlaszoveg) values"
    " (3, 'Papír', 57, '4819', ' <csere>: a termékdíj összege <FT> Ft. '),"
    " (4, 'Díjmentes', 0, '4819', '<CSERE>: díjmentes (<ft> Ft)'),"
    " (5, 'Szöveg nélkül', 20, '4819', null);"
    "insert into taska (szam, taskaszam, cim, partner, allapot, szamlazni, ear, vtsz, termekdij, dev, szamlaarfolyam,"
    " me) values (101, 'T101', 'Katalógus', 5, 10, 1000, 80, '4911', 3, 'HUF', 1, 'db');"
    "insert into munka (taska, pld, suly, mun_suly2) values (101, 1000, 260, 10);"
    "insert into taskacsk (tcsk_taska, tcsk_jelleg, tcsk_anyag, tcsk_penzugy, tcsk_ujra, tcsk_gramm, tcsk_dij)"
    " values (101, 'A', 'P', '1', '0', 12, 30);"
    "insert into taskacsk (tcsk_taska, tcsk_jelleg, tcsk_anyag, tcsk_penzugy, tcsk_ujra, tcsk_gramm, tcsk_dij,"
    " tcsk_x_aktiv) values (101, 'A', 'X', '1', '0', 99, 99, false);"
    "insert into szamla (kod, taska, nev, db, netto, afa, vtsz, dev, me, termekdij, kg) values"
    " (11, 101, 'Grafika', 1, 5000, 27, '4911', 'HUF', 'óra', null, null),"
    " (12, 101, 'Kiszállítás', 2, 1500, 27, '4911', 'Ft', null, null, null),"
    " (13, 101, 'Import', 1, 10, 27, '4911', 'EUR', null, null, null),"
    " (14, 101, 'Többlet', 150, 16, 27, '4911', 'HUF', 'db', 3, 4.4)";

// Every TEST_F here begins with the same rows, because the members are constructed before SetUp
// runs and the inserts use fixed keys. The helpers below open the invoice editor, open queries and
// turn invoice lines into text, so a test can compare a whole invoice in one expectation.
class TaskakSzamlara : public tvxtest::BusinessSuite {
protected:
    // The tables these tests and their saves write to. A test that fills a further table with
    // fixed keys has to add it here. The option table tervixparams is not in the list, so a test
    // that writes options has to take them back itself.
    tvxtest::TTruncateEachTest FUres{Db(), {"szadm", "szamfo", "szamal", "pszamfo", "pszamal", "fizmod", "partner",
                                            "vtsz", "termekdij", "taska", "munka", "taskacsk", "szamla", "allapot",
                                            "alvrend", "proofok", "taskateg", "szamla_utomunka", "autolog",
                                            "taskatodo", "listak", "folyamat", "altalanos_db_naplo",
                                            "nerivok_szallito_szamla", "proofcikk", "belyegzo",
                                            "szallito", "szallital", "beszallito", "beszallital", "nev"}};
    // The installation decides roundings, line names and messages, so a test of another print shop
    // opens a local scope of its own on top of this one.
    tvxtest::TInstallationScope FNyomda{500};
    // The delivery note test reads this 7 back from the link row, which is how it shows that the
    // save records the current user.
    tvxtest::TUserScope FUser{7};

    // The register rows go in after SzData has been told to forget, so nothing it kept from an
    // earlier test stands beside the new rows. TearDown does the same for whatever runs next.
    void SetUp() override
    {
        SzData::Felejt();
        Db().Exec(TaskaTorzs);
        // The state a job bag gets when an invoice closes it. The failure test reads 50 from taska
        // after the save that takes the whole quantity.
        TervixCommonTools::Nyomda.SzamlaAllapot = 50;
    }
    void TearDown() override { SzData::Felejt(); }

    // Opens the editor for a partner the way the program does and prepares its head. The form
    // comes from UjSzamlaFormPeldany and the tests hold it as a plain pointer without deleting it.
    // They reach the lines through f->TKSzamal, so the second dataset is not passed on. A test may
    // call this again for a fresh invoice, as the one-by-one and in-one-go comparison does.
    static TUjSzamlaForm* Uj(int Partner)
    {
        TDataSet *fej = nullptr, *tetelek = nullptr;
        EXPECT_TRUE(UjSzamla::UjSzamlaLetrehozas(false, fej, tetelek, Partner));
        TUjSzamlaForm* f = UjSzamla::UjSzamlaFormPeldany();
        f->PrepareSzamfo(fej, 3, Partner);
        return f;
    }
    // The caller owns the returned query, which stands on its first row. TaskaSzamlara is handed
    // such a query as the job bag and reads the row it stands on, so a test that changes the job
    // bag in the database afterwards has to open it again.
    static std::unique_ptr<TTervixQuery> Nyit(const QString& Sql)
    {
        std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, Sql));
        q->Open();
        return q;
    }
    // tipus|name|quantity|net|VAT|unit|tariff|waiting item of every line.
    static QStringList Sorok(TDataSet* t)
    {
        // Numbers are read as BCD, so 0.1425 or 4.8 compares digit by digit without floating-point
        // noise. An empty field leaves an empty part: a line that comes from no waiting item ends
        // in a bare bar. The loop moves the dataset to its end, so a test that then wants the
        // first line's fields calls First again.
        QStringList r;
        for (t->First(); !t->Eof(); t->Next())
            r << QStringList{t->FieldByName(L("tipus"))->AsString(), t->FieldByName(L("NEV"))->AsString(),
                             t->FieldByName(L("DB"))->AsBCD().ToString(), t->FieldByName(L("NETTO"))->AsBCD().ToString(),
                             t->FieldByName(L("AFA"))->AsString(), t->FieldByName(L("ME"))->AsString(),
                             t->FieldByName(L("VTSZ"))->AsString(), t->FieldByName(L("szamla_kod"))->AsString()}
                     .join(L("|"));
        return r;
    }
    static QString Ertek(const QString& Sql) { return Db().QueryValue(Sql); }
};

TEST(TaskaSzamlaraSzamitas, WeightsOfPartsAndPackagingAndTheCurrencyNames)
{
    // CsomagolasSuly rounds by installation, so the scope is needed even though this test uses no
    // fixture and no rows.
    tvxtest::TInstallationScope ny{500};
    struct Eset {
        const char* Nev;
        double Suly, Pld, Mennyiseg, Vart;
    };
    // The weight is that of the whole print run, taken per copy and multiplied by the invoiced
    // quantity: 250 kg / 1000 copies x 400 = 100 kg. In the fourth case 1 kg / 3 copies is kept as
    // 333.333 g, and 3000 of them give 999.999 kg, which goes up to 1000. With 0 copies there is
    // nothing to divide by, and the weight 42 comes back without regard to the quantity.
    const Eset aranyos[] = {
        {"250 g x 400 copies", 250, 1000, 400, 100},
        {"below 10 kg: one decimal", 9.46, 1000, 1000, 9.5},
        {"10 kg and above: up to a whole kg", 10.2, 1000, 1000, 11},
        {"per-copy grams to three decimals", 1, 3, 3000, 1000},   // 333.333 g
        {"no copies: the weight as it is", 42, 0, 10, 42},
    };
    for (const Eset& e : aranyos) {
        SCOPED_TRACE(e.Nev);
        EXPECT_DOUBLE_EQ(SzTaska::AranyosSuly(e.Suly, e.Pld, e.Mennyiseg), e.Vart);
    }
    // Here Pld holds the grams of packaging per copy and Suly is unused. Grams times quantity
    // gives kilograms after division by 1000: 12 x 500 = 6 kg. From 10 kg on the result is whole,
    // so 12.55 becomes 13, while 3.333 x 3 = 9.999 g stays a small weight and shows as 0.01.
    const Eset csomagolas[] = {
        {"12 g x 500: two decimals", 0, 12, 500, 6},
        {"1000 g x 50: a whole number", 0, 1000, 50, 50},
        {"25.1 g x 500 = 12.55 kg: a whole number", 0, 25.1, 500, 13},
        {"3.333 g x 3: two decimals", 0, 3.333, 3, 0.01},
    };
    for (const Eset& e : csomagolas) {
        SCOPED_TRACE(e.Nev);
        EXPECT_DOUBLE_EQ(SzTaska::CsomagolasSuly(e.Mennyiseg, e.Pld), e.Vart);
    }
    {
        // The same 25.1 g x 500 that gave 13 above. The block ends the scope, so what follows runs
        // as installation 500 again.
        tvxtest::TInstallationScope csomagolo{5099};
        EXPECT_DOUBLE_EQ(SzTaska::CsomagolasSuly(500, 25.1), 12.55) << "packaging print shops keep two decimals";
    }
    // The forint is written in two ways in the data, and both have to meet in one name before
    // currencies are compared. Without this the waiting item in "Ft" would count as foreign on a
    // "HUF" invoice. Other names and the empty one pass unchanged.
    for (auto [be, ki] : {std::pair{"Ft", "HUF"}, {"ft", "HUF"}, {"FT", "HUF"}, {"HUF", "HUF"}, {"EUR", "EUR"}, {"", ""}})
        EXPECT_EQ(SzTaska::DevizaNev(L(be)), L(ki)) << be;
}

TEST_F(TaskakSzamlara, FeeTextsFillTheirMarkersInAnyCase)
{
    // The stored text of category 3 has a blank at each end, and the result has none. The amount
    // is grouped in thousands: 1234567 becomes 1 234 567. A category without a text and an unknown
    // category both give an empty string, so a caller needs no separate check for them.
    EXPECT_EQ(SzTaska::TermekdijSzamlaSzoveg(3, L("Könyv"), 1234567), L("Könyv: a termékdíj összege 1 234 567 Ft."));
    EXPECT_EQ(SzTaska::TermekdijSzamlaSzoveg(4, L("Doboz"), 0), L("Doboz: díjmentes (0 Ft)"));
    EXPECT_EQ(SzTaska::TermekdijSzamlaSzoveg(5, L("Doboz"), 10), QString()) << "a category without a text";
    EXPECT_EQ(SzTaska::TermekdijSzamlaSzoveg(77, L("Doboz"), 10), QString()) << "no such category";

    // A category with fee 0 adds no line, but its text; a missing one neither.
    TUjSzamlaForm* f = Uj(5);
    // Three calls that must add no line, each for its own reason: price 0, unknown category,
    // weight 0. The note afterwards holds the text of the first alone, so a weight of 0 drops the
    // text as well as the line, while a price of 0 drops just the line.
    SzTaska::TermekdijSorSzamlara(f->TSzamfo, f->TKSzamal, 4, 0, 27, L("T101"), L("Doboz"), 12);
    SzTaska::TermekdijSorSzamlara(f->TSzamfo, f->TKSzamal, 77, 0, 27, L("T101"), L("Doboz"), 12);
    SzTaska::TermekdijSorSzamlara(f->TSzamfo, f->TKSzamal, 3, 0, 27, L("T101"), L("Doboz"), 0);
    EXPECT_EQ(f->TKSzamal->RecordCount(), 0);
    EXPECT_EQ(f->TSzamfo->FieldByName(L("memo"))->AsString(), L("Doboz: díjmentes (0 Ft)"));

    // In EUR the fee per kg is converted by the head's rate; its forint
    // amount goes into the text.
    f->TSzamfo->FieldByName(L("arfolyam"))->SetAsFloat(400);
    // The rate of 400 turns 57 per kg into 57 / 400 = 0.1425 on the line, while tdHUF keeps the 57
    // and the note states 10 kg x 57 = 570. The VAT passed in is 5, yet the line has 27: the
    // register's value for tariff code 4819 wins over the caller's.
    SzTaska::TermekdijSorSzamlara(f->TSzamfo, f->TKSzamal, 3, 0, 5, L("T101"), L("Doboz"), 10);
    EXPECT_EQ(Sorok(f->TKSzamal), QStringList{L("1|Termékdíj - Papír (Doboz)|10|0.1425|27|kg|4819|")});
    EXPECT_EQ(f->TKSzamal->FieldByName(L("tdHUF"))->AsBCD().ToString(), L("57"));
    EXPECT_EQ(f->TSzamfo->FieldByName(L("memo"))->AsString(),
              L("Doboz: díjmentes (0 Ft)\rDoboz: a termékdíj összege 570 Ft."));
}

// The whole job bag: its job line with the prorated weight, its own and its
// packaging's product fee, the waiting items (one in another currency left
// out); saved, every taken waiting item leaves the list, the invariants hold
// and a second invoice made of the same items is refused with nothing written.
TEST_F(TaskakSzamlara, AJobBagWithFeesAndWaitingItemsIsInvoicedOnce)
{
    // Taken before anything is invoiced, because Megsertesek compares the job bags after the save
    // with this state.
    const auto taskak = szamlainvariansok::TaskaAllapotok();
    TUjSzamlaForm* f = Uj(5);
    auto taska = Nyit(L("select * from taska where szam = 101"));
    auto varakozok = Nyit(L("select * from szamla where taska = 101 order by kod"));
    {
        TDialogScript s;
        // The item in another currency is reported and skipped, and the call still returns true
        // with the remaining items on the invoice. The currency is compared with that of the
        // invoice, so the item in "Ft" raises no message.
        s.Expect(L("Import: a devizanem különbözik, ezért nem került rá a számlára!"), L("OK"), TDialogScript::Exact);
        EXPECT_TRUE(SzTaska::TaskaSzamlara(f->TSzamfo, f->TKSzamal, taska.get(), 400, varakozok.get()));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    const QString kat = Ertek(L("select kod from termekdij where vtsz = 'CSK AP10'"));
    // The tariff code of a packaging category is put together from the packaging row: 'A', 'P',
    // '1' and '0' make "CSK AP10". No such category was in the register, so putting the job bag on
    // has created it, with the row's fee of 30 as its price and a default text.
    EXPECT_EQ(Ertek(L("select concat_ws('|', nev, ar, szamlaszoveg) from termekdij where vtsz = 'CSK AP10'")),
              L("P: ??? termékdíj|30.00|<CSERE>: a P: ??? termékdíj összege a bruttó árból <FT> Ft."))
        << "the packaging code's new category";
    // Order of the lines: the job line, its own fee, the packaging fees, then the waiting items by
    // code, each followed by its own fee. For 400 of 1000 copies the weight is 100 kg and the
    // packaging 12 g x 400 = 4.8 kg. The inactive packaging row yields nothing, and the item
    // without a unit gets "db". The code in the last part is what the save uses to take an item
    // off the job bag.
    EXPECT_EQ(Sorok(f->TKSzamal),
              (QStringList{L("0|T101 Katalógus (100,00 kg)|400|80|27|db|4911|"),
                           L("1|Termékdíj - Papír ( T.sz.: T101 Katalógus)|100|57|27|kg|4819|"),
                           L("1|Termékdíj - P: ??? termékdíj ( T.sz.: T101 Katalógus)|4.8|30|27|kg|CSK AP10|"),
                           L("0|Grafika|1|5000|27|óra|4911|11"),
                           L("0|Kiszállítás|2|1500|27|db|4911|12"),
                           L("0|Többlet (4,40 kg)|150|16|27|db|4911|14"),
                           L("1|Termékdíj - Papír (Többlet)|4.4|57|27|kg|4819|")}));
    // The amounts are fee times weight in whole forints: 100 x 57 = 5700, 4.8 x 30 = 144, and 4.4
    // x 57 = 250.8, written as 251. The entries are separated by a carriage return, and the first
    // one lacks the leading blank that the packaging entry keeps.
    EXPECT_EQ(f->TSzamfo->FieldByName(L("memo"))->AsString(),
              L("T.sz.: T101 Katalógus: a termékdíj összege 5 700 Ft.\r"
                " T.sz.: T101 Katalógus: a P: ??? termékdíj összege a bruttó árból 144 Ft.\r"
                "Többlet: a termékdíj összege 251 Ft."));
    Q_UNUSED(kat);

    // The same items taken by a second invoice before the first is saved.
    const TervixSzamlaMentes::TSzamla masodik = f->SzamlaAdatok();
    {
        TDialogScript s;
        // Saving through the editor brings up the window of the job bags to close. It has to be
        // scripted before the click, since the click returns only when the window is done.
        s.ExpectForm(L("TSzamlaTaskaLezarasokForm"), [](TForm*) { return mrOk; });
        f->BitBtn1Click();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        ASSERT_EQ(f->ModalResult(), mrOk);
    }
    // Invoicing removes the row of a waiting item. The foreign-currency item was never on the
    // invoice, so it is the one left.
    EXPECT_EQ(Ertek(L("select string_agg(nev, ',' order by kod) from szamla")), L("Import")) << "the rest waits";
    // The head's product fee is 5700 + 144 + 250.8 = 6094.8, stored as a whole 6095.00.
    EXPECT_EQ(Ertek(L("select count(*) || ' ' || sum(termekdij) from szamfo")), L("1 6095.00"));
    const QStringList h = szamlainvariansok::Megsertesek(taskak);
    EXPECT_TRUE(h.isEmpty()) << h.join(L("\n")).toStdString();

    const QString elotte = Ertek(L("select count(*) || ' ' || (select count(*) from szamal) from szamfo"));
    // The save raises before Commit, so the transaction object is destroyed uncommitted and
    // everything it wrote is rolled back. The counts of heads and lines taken just before have to
    // come out the same. If nothing were raised, the empty text would fail the comparison with the
    // message.
    const auto hiba = tvxtest::RaisedMessage([&] {
        TPgTransaction tr(Conn());
        TervixSzamlaMentes::Mentes(tr, masodik);
        tr.Commit();
    });
    EXPECT_EQ(hiba.value_or(QString()), L("A táska számlázandó tételei közül 3 már másik számlára került!"));
    EXPECT_EQ(Ertek(L("select count(*) || ' ' || (select count(*) from szamal) from szamfo")), elotte);
    EXPECT_EQ(Ertek(L("select jel from szadm")), L("21/")) << "the parameter row is untouched";
}

// The lines' computed net and gross follow the values each line was posted
// with, and a line edited by hand after the job bag is put on computes them
// at once again.
TEST_F(TaskakSzamlara, EachLinesTotalsAreThoseOfItsPostedValues)
{
    TUjSzamlaForm* f = Uj(5);
    auto taska = Nyit(L("select * from taska where szam = 101"));
    // The foreign-currency item is left out by the query, so no message comes up and the test
    // needs no dialog script.
    auto varakozok = Nyit(L("select * from szamla where taska = 101 and dev <> 'EUR' order by kod"));
    ASSERT_TRUE(SzTaska::TaskaSzamlara(f->TSzamfo, f->TKSzamal, taska.get(), 400, varakozok.get()));
    TDataSet* t = f->TKSzamal;
    QStringList osszegek;
    for (t->First(); !t->Eof(); t->Next())
        osszegek << t->FieldByName(L("Total"))->AsBCD().ToString() + L("|") + t->FieldByName(L("Brutto"))->AsBCD().ToString();
    // Net is quantity times price and gross adds the VAT, rounded to two decimals: 250.8 x 1.27 =
    // 318.516 gives 318.52. The net stays 250.8 here, although the note gives this fee as a whole
    // 251.
    EXPECT_EQ(osszegek, (QStringList{L("32000|40640"), L("5700|7239"), L("144|182.88"), L("5000|6350"),
                                     L("3000|3810"), L("2400|3048"), L("250.8|318.52")}));
    // 32000 + 5700 + 144 + 5000 + 3000 + 2400 + 250.8 = 48494.8.
    EXPECT_EQ(f->NettoOsszesen().ToString(), L("48494.8"));

    // Going from 400 to 500 copies at 80 adds 8000 to the line and to the invoice: 48494.8 becomes
    // 56494.8. The rise is exactly that, so the fee lines keep the weights they were given when
    // the job bag was put on.
    t->First();
    t->Edit();
    t->FieldByName(L("DB"))->SetAsBCD(TBcd(500));
    EXPECT_EQ(t->FieldByName(L("Total"))->AsBCD().ToString(), L("40000")) << "before the line is posted";
    t->Post();
    EXPECT_EQ(f->NettoOsszesen().ToString(), L("56494.8"));
}

// A failure at every statement of a save made of a picked job bag leaves
// the waiting items, the job bag and every other table as they were.
TEST_F(TaskakSzamlara, AFailureAtEveryStatementLeavesTheWaitingItemsAndTheJobBag)
{
    TUjSzamlaForm* f = Uj(5);
    auto taska = Nyit(L("select * from taska where szam = 101"));
    auto varakozok = Nyit(L("select * from szamla where taska = 101 and dev <> 'EUR' order by kod"));
    // 1000 is the whole quantity to invoice, so the save also has to close the job bag. That
    // brings the change of its state among the statements that are made to fail.
    ASSERT_TRUE(SzTaska::TaskaSzamlara(f->TSzamfo, f->TKSzamal, taska.get(), 1000, varakozok.get()));
    TervixSzamlaMentes::TSzamla sz = f->SzamlaAdatok();
    QStringList naplo;
    // The test calls Mentes directly, without the editor's save button, so the list of job bags to
    // close has to be filled in here.
    sz.Taskak = TervixSzamlaMentes::LezarandoTaskak(sz, naplo);
    ASSERT_EQ(sz.Taskak.size(), 1u);
    EXPECT_TRUE(sz.Taskak[0].Lezar) << "the whole quantity closes the job bag";
    // The helper runs the save again and again, with a failure at one statement after another, and
    // returns how many there were. The same sz serves every run. The run without a failure goes
    // through, which is why the checks below find the items gone and the state at 50.
    const int n = keszletinvariansok::HibaMindenUtasitasnal(Conn(), [&] {
        TPgTransaction tr(Conn());
        TervixSzamlaMentes::Mentes(tr, sz);
        tr.Commit();
        return true;
    });
    EXPECT_GT(n, 5);
    EXPECT_EQ(Ertek(L("select string_agg(nev, ',' order by kod) from szamla")), L("Import"));
    EXPECT_EQ(Ertek(L("select allapot from taska where szam = 101")), L("50"));
}

// Several job bags on one invoice, one by one (the line grid and the head's
// editors refreshed after each) and in one go (the caller holding both): the
// same lines in the
// same order with the same fee texts and totals, each looked-up tariff code
// and fee category the right one (a padded tariff code of a category, a
// waiting item's code missing from the register), a new packaging code's
// category made once and taken by the later lines and job bags, and the
// job bag's reads in two statements whatever its lines.
TEST_F(TaskakSzamlara, ManyJobBagsInOneGoOrOneByOneGiveTheSameLines)
{
    // T102 has a fee category whose tariff code is stored with blanks around it, and two packaging
    // rows with the same code. T103 has no work row, hence no weight, and fee category 0, hence no
    // fee of its own. Its waiting item has a tariff code that is not in the register. The
    // foreign-currency item is deleted, so that neither run stops at a message.
    Db().Exec("insert into vtsz (kod, nev, afa, kontir) values ('4820', 'Füzet', 5, '913');"
              "insert into termekdij (kod, nev, ar, vtsz, szamlaszoveg) values"
              " (6, 'Karton', 40, ' 4820 ', '<CSERE>: karton <FT> Ft.');"
              "insert into taska (szam, taskaszam, cim, partner, allapot, szamlazni, ear, vtsz, termekdij, dev,"
              " szamlaarfolyam, me) values (102, 'T102', 'Füzet', 5, 10, 500, 20, '4820', 6, 'HUF', 1, 'db'),"
              " (103, 'T103', 'Plakát', 5, 10, 100, 300, '4911', 0, 'HUF', 1, 'db');"
              "insert into munka (taska, pld, suly, mun_suly2) values (102, 500, 50, 0);"
              "insert into taskacsk (tcsk_taska, tcsk_jelleg, tcsk_anyag, tcsk_penzugy, tcsk_ujra, tcsk_gramm, tcsk_dij)"
              " values (102, 'B', 'K', '2', '1', 10, 25), (102, 'B', 'K', '2', '1', 20, 25),"
              " (103, 'B', 'K', '2', '1', 6, 25), (103, 'A', 'P', '1', '0', 10, 30);"
              "insert into szamla (kod, taska, nev, db, netto, afa, vtsz, dev, me, termekdij, kg) values"
              " (21, 102, 'Csomagolás', 1, 900, 5, '4820', 'HUF', 'db', 6, 2),"
              " (22, 103, 'Tervezés', 3, 100, 27, '9999', 'HUF', 'db', null, null);"
              "delete from szamla where dev = 'EUR'");
    // T102 weighs 50 kg for all its 500 copies, and its packaging gives 10 g x 500 = 5 kg and 20 g
    // x 500 = 10 kg: two lines, one category. A fee line repeats the category's code with its
    // blanks, but still finds the VAT of 5 under the bare code. Packaging codes are not in the
    // tariff register, so those lines take the job line's VAT. The waiting item with code 9999
    // keeps its own 27.
    const QStringList vart{
        L("0|T101 Katalógus (250,00 kg)|1000|80|27|db|4911|"),
        L("1|Termékdíj - Papír ( T.sz.: T101 Katalógus)|250|57|27|kg|4819|"),
        L("1|Termékdíj - P: ??? termékdíj ( T.sz.: T101 Katalógus)|12|30|27|kg|CSK AP10|"),
        L("0|Grafika|1|5000|27|óra|4911|11"),
        L("0|Kiszállítás|2|1500|27|db|4911|12"),
        L("0|Többlet (4,40 kg)|150|16|27|db|4911|14"),
        L("1|Termékdíj - Papír (Többlet)|4.4|57|27|kg|4819|"),
        L("0|T102 Füzet (50,00 kg)|500|20|5|db|4820|"),
        L("1|Termékdíj - Karton ( T.sz.: T102 Füzet)|50|40|5|kg| 4820 |"),
        L("1|Termékdíj - K: ??? termékdíj ( T.sz.: T102 Füzet)|5|25|5|kg|CSK BK21|"),
        L("1|Termékdíj - K: ??? termékdíj ( T.sz.: T102 Füzet)|10|25|5|kg|CSK BK21|"),
        L("0|Csomagolás (2,00 kg)|1|900|5|db|4820|21"),
        L("1|Termékdíj - Karton (Csomagolás)|2|40|5|kg| 4820 |"),
        L("0|T103 Plakát|100|300|27|db|4911|"),
        L("1|Termékdíj - K: ??? termékdíj ( T.sz.: T103 Plakát)|0.6|25|27|kg|CSK BK21|"),
        L("1|Termékdíj - P: ??? termékdíj ( T.sz.: T103 Plakát)|1|30|27|kg|CSK AP10|"),
        L("0|Tervezés|3|100|27|db|9999|22"),
    };
    // One entry for each fee line, in line order. For example 250 kg x 57 = 14 250, 50 kg x 40 = 2
    // 000, 0.6 kg x 25 = 15.
    const QString vartMemo = L("T.sz.: T101 Katalógus: a termékdíj összege 14 250 Ft.\r"
                               " T.sz.: T101 Katalógus: a P: ??? termékdíj összege a bruttó árból 360 Ft.\r"
                               "Többlet: a termékdíj összege 251 Ft.\r"
                               " T.sz.: T102 Füzet: karton 2 000 Ft.\r"
                               " T.sz.: T102 Füzet: a K: ??? termékdíj összege a bruttó árból 125 Ft.\r"
                               " T.sz.: T102 Füzet: a K: ??? termékdíj összege a bruttó árból 250 Ft.\r"
                               "Csomagolás: karton 80 Ft.\r"
                               " T.sz.: T103 Plakát: a K: ??? termékdíj összege a bruttó árból 15 Ft.\r"
                               " T.sz.: T103 Plakát: a P: ??? termékdíj összege a bruttó árból 30 Ft.");
    // What one run leaves behind, kept as plain values because the next run starts a new invoice
    // in the editor. Lablec joins three footer values with blanks. The checks below read the first
    // as the net sum and the third as the number of lines.
    struct TEredmeny {
        QStringList Sorok;
        QString Memo, Netto, Brutto, Lablec;
    };
    // Puts all job bags onto one new invoice and returns the result. Nothing is saved, so the
    // waiting items and the quantities to invoice are the same for both runs.
    auto felvetel = [&](bool Egyben) {
        TUjSzamlaForm* f = Uj(5);
        auto taskak = Nyit(L("select * from taska order by taskaszam"));
        auto varakozok = Nyit(L("select * from szamla where taska = :szam order by kod"));
        int utasitas = 0;
        // The hook writes to a local variable through a reference, so it has to be taken off
        // before this function returns.
        SetStatementHook(Conn(), [&](const QString&) { ++utasitas; });
        {
            // Empty optionals leave the controls live, filled ones hold them for the whole loop.
            // They are released at the end of this block, before the hook is removed, so
            // statements caused by the release are counted too. The footer is read after that,
            // when the grid is live again.
            std::optional<TDisableControls> tartas, fejTartas;
            if (Egyben) {
                tartas.emplace(f->TKSzamal);
                fejTartas.emplace(f->TSzamfo);
            }
            for (; !taskak->Eof(); taskak->Next()) {
                // One query serves all job bags and is reopened with each one's number, so it
                // holds the items of the current job bag when TaskaSzamlara reads it.
                TervixQuery::ReopenByParam(varakozok.get(), L("szam"), taskak->FieldByName(L("szam"))->AsInteger(),
                                           true);
                EXPECT_TRUE(SzTaska::TaskaSzamlara(f->TSzamfo, f->TKSzamal, taskak.get(),
                                                   taskak->FieldByName(L("szamlazni"))->AsFloat(), varakozok.get()));
            }
        }
        SetStatementHook(Conn(), nullptr);
        // Held, a job bag reads in two statements besides its waiting items,
        // and the editor checks each tariff code of the lines once.
        if (Egyben) {
            // For each job bag one statement for its waiting items and two for its own data, 3 x 3
            // = 9, plus one for each of the codes 4911, 4819, 4820, 9999, CSK AP10 and CSK BK21. A
            // lookup made anew for each of the 17 lines would go over the 15.
            EXPECT_LE(utasitas, 3 * 3 + 6) << "3 job bags, 6 tariff codes, 17 lines";
        }
        const auto& lab = f->gvSzamla->DataController()->Summary();
        return TEredmeny{Sorok(f->TKSzamal), f->TSzamfo->FieldByName(L("memo"))->AsString(),
                         f->NettoOsszesen().ToString(), f->BruttoOsszesen().ToString(),
                         lab.FooterSummaryValues(0).toString() + L(" ") + lab.FooterSummaryValues(1).toString() + L(" ")
                             + lab.FooterSummaryValues(2).toString()};
    };
    // This run goes first and creates the two packaging categories. The second run finds them in
    // the register, so its statement count has no inserts in it, and the final count of 2 shows
    // that it added none.
    const TEredmeny egyenkent = felvetel(false);
    EXPECT_EQ(egyenkent.Sorok, vart);
    EXPECT_EQ(egyenkent.Memo, vartMemo);
    EXPECT_EQ(Ertek(L("select string_agg(vtsz || ' ' || nev, ',' order by kod) from termekdij where vtsz like 'CSK%'")),
              L("CSK AP10 P: ??? termékdíj,CSK BK21 K: ??? termékdíj"))
        << "each new packaging code gets one category";
    const TEredmeny egyben = felvetel(true);
    EXPECT_EQ(egyben.Sorok, vart);
    EXPECT_EQ(egyben.Memo, vartMemo);
    EXPECT_EQ(egyben.Netto, egyenkent.Netto);
    EXPECT_EQ(egyben.Brutto, egyenkent.Brutto);
    EXPECT_EQ(egyben.Lablec, egyenkent.Lablec);
    EXPECT_EQ(egyben.Lablec.section(L(" "), 2), QString::number(vart.size())) << "the footer counts every line";
    // Both sides are brought to two decimals, because the footer's value and the BCD sum need not
    // be written with the same digits.
    EXPECT_EQ(QString::number(egyben.Lablec.section(L(" "), 0, 0).toDouble(), 'f', 2),
              QString::number(egyben.Netto.toDouble(), 'f', 2))
        << "the footer sums every line";
    EXPECT_EQ(Ertek(L("select count(*) from termekdij where vtsz like 'CSK%'")), L("2"));
}

TEST_F(TaskakSzamlara, TheUnitThePriceAndTheCurrencyOfTheJobLine)
{
    // Modositas is the SET part of an update on job bag 101 and is pasted into the statement as it
    // stands, so a case can change several columns.
    struct Eset {
        const char* Nev;
        const char* Modositas;
        int Nyomda;
        double Mennyiseg;
        QStringList Vart;   // the job line and the line after it
    };
    // With a unit of 100 copies, 250 copies become 2.5 units, while weight and packaging still
    // follow the copies: 62.5 kg goes up to 63, and 12 g x 250 = 3 kg. A declared weight of 40 is
    // used whole and is not prorated to the 250 copies. With the tariff code missing, the job
    // line's VAT is empty and the packaging line gets 0.
    const Eset esetek[] = {
        {"invoicing unit of 100 copies", "tas_szamlaegyseg = 100, tas_szamlame = 'csomag', termekdij = 0", 500, 250,
         {L("0|T101 Katalógus (63,00 kg)|2.5|80|27|csomag|4911|"),
          L("1|Termékdíj - P: ??? termékdíj ( T.sz.: T101 Katalógus)|3|30|27|kg|CSK AP10|")}},
        {"the declared weight replaces the work's", "tdsuly = 40, szamlazni = 0, me = 'db'", 500, 250,
         {L("0|T101 Katalógus (40,00 kg)|250|80|27|db|4911|"),
          L("1|Termékdíj - Papír ( T.sz.: T101 Katalógus)|40|57|27|kg|4819|")}},
        {"107: no job line at unit price 0, the fees stay", "ear = 0", 107, 1000,
         {L("1|Termékdíj - Papír ( T.sz.: T101 Katalógus)|250|57|27|kg|4819|"),
          L("1|Termékdíj - P: ??? termékdíj ( T.sz.: T101 Katalógus)|12|30|27|kg|CSK AP10|")}},
        {"a tariff code missing from the register leaves the VAT empty", "vtsz = '9999', termekdij = 0", 500, 1000,
         {L("0|T101 Katalógus (250,00 kg)|1000|80||db|9999|"),
          L("1|Termékdíj - P: ??? termékdíj ( T.sz.: T101 Katalógus)|12|30|0|kg|CSK AP10|")}},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.Nev);
        tvxtest::TInstallationScope ny{e.Nyomda};
        // Every case works on the same row, so the first statement puts back all columns that a
        // case may change before the second applies the case.
        Db().Exec(QStringLiteral("update taska set tas_szamlaegyseg = null, tas_szamlame = null, termekdij = 3,"
                                 " tdsuly = null, szamlazni = 1000, me = 'db', ear = 80, vtsz = '4911' where szam = 101;"
                                 "update taska set %1 where szam = 101")
                      .arg(L(e.Modositas)));
        TUjSzamlaForm* f = Uj(5);
        auto taska = Nyit(L("select * from taska where szam = 101"));
        // Only the case with the missing tariff code expects a message. For the others the script
        // stays empty.
        TDialogScript s;
        if (QString::fromLatin1(e.Modositas).contains(L("9999")))
            s.Expect(L("A táska Vtsz szám nem található \"9999\" a törzsben, ezért az ÁFA érték üresen marad!"), L("OK"),
                     TDialogScript::Exact);
        EXPECT_TRUE(SzTaska::TaskaSzamlara(f->TSzamfo, f->TKSzamal, taska.get(), e.Mennyiseg, nullptr));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        EXPECT_EQ(Sorok(f->TKSzamal).mid(0, 2), e.Vart);
    }
}

// The job line's name by installation (graphic number first at 5088, order
// and article number in brackets at 375, the contact at 998) and the
// certified paper's text in the invoice note (none for an Ecolabel job);
// where the SaldoSoft posting is in use (5012) the line carries the job
// bag's category.
TEST_F(TaskakSzamlara, TheJobLinesNameByInstallationAndTheCertifiedPapersNote)
{
    Db().Exec("insert into nev (kod, partner, nev) values (31, 5, 'Kiss Anna');"
              "insert into taskateg (kod, nev) values (41, 'Nyomdai termék') on conflict do nothing");
    // An empty Sor means that the name is not looked at. An empty Megjegyzes is a check of its
    // own: the note must then hold no certified-paper sentence at all.
    struct Eset {
        const char* Nev;
        const char* Modositas;
        int Nyomda;
        QString Sor, Megjegyzes;
        int Kategoria = -1;   // the line's Taskateg_kod; -1: not looked at
    };
    // Installation 500 gets its own sentence in the loop, with {FSCTIPUS} replaced by the job's
    // type. The others have none and show what they do by default: 107 puts in type and number,
    // 142 the number alone, 5 nothing. The job's title stands before the sentence in each case. In
    // the last two cases the same job bag category is carried over at 5012 and left 0 at 500.
    const Eset esetek[] = {
        {"5088: the graphic number first", "tas_grafikaszam = 'G-12'", 5088, L("G-12/T101 Katalógus (250,00 kg)"), {}},
        {"375: order and article number", "rendszam = 'R1', cikkszam = 'C1'", 375,
         L("T101 Katalógus (250,00 kg) [R.Sz.: R1] [Cikkszám: C1]"), {}},
        {"998: the contact", "nev = 31", 998, L("T101 Katalógus (250,00 kg) (Kiss Anna)"), {}},
        {"FSC text in the note", "fsc = true, fsctipus = 'FSC Mix'", 500, L("T101 Katalógus (250,00 kg)"),
         L("Katalógus: FSC Mix minősítésű papír")},
        {"no text for an Ecolabel job", "fsc = true, fsctipus = 'EU Ecolabel'", 500, L("T101 Katalógus (250,00 kg)"),
         {}},
        {"107: the default sentence with the type and number", "fsc = true, fsctipus = 'FSC Mix'", 107, {},
         L("Katalógus: A számlán szereplő valamennyi termék FSC FSC Mix minősítésű alapanyagból készült. Cert. no. "
           "SGS-COC-1234")},
        {"142: the default sentence with the number", "fsc = true, fsctipus = 'FSC Mix'", 142, {},
         L("Katalógus: A számlán szereplő valamennyi termék FSC minősítésű alapanyagból készült. Cert. no. SGS-COC-1234")},
        {"5: no default sentence", "fsc = true, fsctipus = 'FSC Mix'", 5, {}, {}},
        {"5012: the job bag's category for the SaldoSoft posting", "kateg = 41", 5012,
         L("T101 Katalógus (250,00 kg)"), {}, 41},
        {"500: no SaldoSoft category", "kateg = 41", 500, L("T101 Katalógus (250,00 kg)"), {}, 0},
    };
    // The certificate number is written once and holds for all cases. The loop deletes just the
    // sentence.
    GlobalOpcioTabla()->WriteText(L("szamla.FSCTanusitvanySzam"), L("SGS-COC-1234"));
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.Nev);
        tvxtest::TInstallationScope ny{e.Nyomda};
        // The installation's own sentence where it has one, else the default.
        FreeGlobalOpcioTabla();
        // The delete goes straight to the database, past the option table held in memory. That
        // table is dropped before and after it, so the next read comes from the database and not
        // from the previous case.
        Db().Exec("delete from tervixparams where upper(opcionev) = 'SZAMLA.FSCSZOVEG'");
        FreeGlobalOpcioTabla();
        if (e.Nyomda == 500)
            GlobalOpcioTabla()->WriteText(L("szamla.fscszoveg"), L("{FSCTIPUS} minősítésű papír"));
        SzData::Felejt();
        Db().Exec(QStringLiteral("update taska set tas_grafikaszam = null, rendszam = null, cikkszam = null, nev = null,"
                                 " fsc = false, fsctipus = null, kateg = null where szam = 101;"
                                 " update taska set %1 where szam = 101")
                      .arg(L(e.Modositas)));
        TUjSzamlaForm* f = Uj(5);
        auto taska = Nyit(L("select * from taska where szam = 101"));
        TDialogScript s;
        EXPECT_TRUE(SzTaska::TaskaSzamlara(f->TSzamfo, f->TKSzamal, taska.get(), 1000, nullptr));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        f->TKSzamal->First();
        if (!e.Sor.isEmpty()) {
            EXPECT_EQ(f->TKSzamal->FieldByName(L("nev"))->AsString(), e.Sor);
        }
        if (e.Kategoria >= 0) {
            EXPECT_EQ(f->TKSzamal->FieldByName(L("Taskateg_kod"))->AsInteger(), e.Kategoria);
        }
        // The certified paper's text comes before the fee texts.
        const QString memo = f->TSzamfo->FieldByName(L("memo"))->AsString().trimmed();
        if (e.Megjegyzes.isEmpty())
            EXPECT_FALSE(memo.contains(L("minősítésű"))) << memo.toStdString();
        else
            EXPECT_TRUE(memo.startsWith(e.Megjegyzes + L("\r"))) << memo.toStdString();
    }
    // tervixparams is not emptied between tests, so the options are deleted here and the copy in
    // memory is dropped. Otherwise later tests would find this sentence and number in their notes.
    FreeGlobalOpcioTabla();
    Db().Exec("delete from tervixparams where upper(opcionev) in ('SZAMLA.FSCSZOVEG', 'SZAMLA.FSCTANUSITVANYSZAM')");
    FreeGlobalOpcioTabla();
    SzData::Felejt();
}

TEST_F(TaskakSzamlara, ACurrencyChangeIsToldAndAskedWhenTheInvoiceHasLines)
{
    Db().Exec("update taska set dev = 'Ft' where szam = 101");
    TUjSzamlaForm* f = Uj(5);
    auto taska = Nyit(L("select * from taska where szam = 101"));
    {
        TDialogScript s;   // "Ft" and "HUF" are one currency: nothing asked
        EXPECT_TRUE(SzTaska::TaskaSzamlara(f->TSzamfo, f->TKSzamal, taska.get(), 1000, nullptr));
        EXPECT_TRUE(s.Seen().isEmpty());
    }
    Db().Exec("update taska set dev = 'EUR', szamlaarfolyam = 400 where szam = 101");
    // The open query still holds the values read before the update, so the job bag has to be read
    // again to show the new currency and rate.
    taska = Nyit(L("select * from taska where szam = 101"));
    const int sorok = f->TKSzamal->RecordCount();
    {
        TDialogScript s;
        // The first message only informs, the second asks. By the time of the question the head
        // already has the new currency, so "Nem" stops the lines from being added but does not
        // bring the old currency back.
        s.Expect(L("A számla devizaneme megváltozott."), L("OK"), TDialogScript::Exact);
        s.Expect(L("A számlán már voltak tételek az előző devizanemmel számolva!"), L("Nem"));
        EXPECT_FALSE(SzTaska::TaskaSzamlara(f->TSzamfo, f->TKSzamal, taska.get(), 1000, nullptr));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(f->TKSzamal->RecordCount(), sorok) << "nothing added";
    EXPECT_EQ(f->TSzamfo->FieldByName(L("dev"))->AsString() + L(" ") + f->TSzamfo->FieldByName(L("arfolyam"))->AsString(),
              L("EUR 400")) << "the head keeps the new currency";
}

// On the installation-1 family a web-shop job bag taken through the
// editor's picker ticks the editor's web-shop box when the picker closes.
TEST_F(TaskakSzamlara, AWebShopJobBagTicksTheEditorsWebShopBoxWhenThePickerCloses)
{
    tvxtest::TInstallationScope telepites{111};
    Db().Exec("update taska set tirvalesk = true, kelt = now() where szam = 101; update partner set nap = 8 where code = 5");
    // Here the test creates the editor itself and owns it, unlike the form that Uj returns. It
    // therefore prepares the head on the form's own dataset.
    std::unique_ptr<TUjSzamlaForm, TFormDeleter> f(CreateForm<TUjSzamlaForm>(nullptr));
    f->FormReset();
    f->PrepareSzamfo(f->TSzamfo, 3, 5);
    f->WebshopJelzes();
    // The form is never shown, so the box is asked whether it would be visible within its form. It
    // has to be offered but empty before the job bag is picked.
    ASSERT_TRUE(f->c_tolvenk_tirvalesk_hu->isVisibleTo(f.get()));
    EXPECT_FALSE(f->c_tolvenk_tirvalesk_hu->isChecked());
    TDialogScript s;
    // The expectations nest: the picker's handler presses "Felvesz", which opens the quantity
    // dialog and then the currency message, all before the picker closes. They are listed in that
    // order and set up before the click, which returns only after the last of them.
    s.ExpectForm(L("TSzTaskaForm"), [](TForm* w) {
        auto* p = static_cast<TSzTaskaForm*>(w);
        p->SetSQL();
        EXPECT_TRUE(p->Taskak->Locate(L("taskaszam"), L("T101")));
        p->FelveszClick();
        return mrOk;
    });
    s.ExpectForm(L("TTaskaSzamlaraForm"), [](TForm*) { return mrOk; });
    s.Expect(L("Import: a devizanem különbözik"), L("OK"));
    f->btnTaskak->click();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    // The flag first reaches the invoice head, and the box then follows it. It is also disabled,
    // so the mark that came from the job bag cannot be taken off by hand.
    EXPECT_TRUE(f->TSzamfo->FieldByName(L("tirvalesk"))->AsBoolean());
    EXPECT_TRUE(f->c_tolvenk_tirvalesk_hu->isChecked());
    EXPECT_FALSE(f->c_tolvenk_tirvalesk_hu->isEnabled());
    // The head is still being edited. Cancel gives up the unsaved invoice before the form and its
    // dataset are destroyed.
    f->TSzamfo->Cancel();
}

TEST_F(TaskakSzamlara, ThePickerListsByBoundFiltersAndPutsTheChosenJobBagOn)
{
    // The numbers with an underscore, a percent sign and a quote are there for the search filter.
    // T107 is on an invoice already, found by its number in szamal. The line without a job bag
    // matters too: in SQL a null inside a NOT IN list makes the condition fail for every row,
    // which would empty the whole list.
    Db().Exec("insert into taska (szam, taskaszam, cim, partner, allapot, kelt) values"
              " (102, 'T10_2', 'Plakát', 5, 10, now()), (103, 'T1%3', 'Szórólap', 5, 10, now()),"
              " (104, 'X''1', 'Idézőjel', 5, 10, now()), (105, 'T105', 'Lezárt', 5, 99, now()),"
              " (106, 'T106', 'Másik partneré', 6, 10, now()), (107, 'T107', 'Számlán már', 5, 10, now());"
              "update taska set kelt = now() where szam = 101;"
              "insert into szamal (kod, taska, nev) values (900, 'T107', 'régi'), (900, null, 'táska nélkül');"
              "insert into alvrend (taska, partner) values ('T10_2', 6)");
    // Runs the picker's SQL by itself. The filter values come back in a map and are bound as
    // parameters, so a quote in a search text cannot end a string. A star marks job bags with a
    // subcontracting order. The result is sorted here, by character code, so that the order of the
    // query does not matter: "%" comes before the digits and "_" after them.
    const auto lista = [](const SzTaska::TTaskaSzuro& sz) {
        QVariantMap ertekek;
        std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, SzTaska::TaskaListaSQL(sz, ertekek)));
        for (auto it = ertekek.cbegin(); it != ertekek.cend(); ++it)
            q->ParamByName(it.key())->SetValue(it.value());
        q->Open();
        QStringList r;
        for (; !q->Eof(); q->Next())
            r << q->FieldByName(L("taskaszam"))->AsString() + (q->FieldByName(L("alvkod"))->AsInteger() > 0 ? L("*") : QString());
        r.sort();
        return r.join(L(","));
    };
    struct Eset {
        const char* Nev;
        SzTaska::TTaskaSzuro Szuro;
        const char* Vart;
    };
    // Fields left out keep the filter's defaults, and the second case shows that open job bags
    // alone are listed by default. The number is matched from its start and in any case: "t10_"
    // finds T10_2 but not T101, since the underscore is no wildcard. The last case takes day
    // numbers 1 and 2, long before the job bags' date of today.
    const Eset esetek[] = {
        {"open job bags of the partner not yet invoiced", {.Partner = 5}, "T1%3,T101,T10_2*,X'1"},
        {"closed ones too", {.Nyitott = false, .Partner = 5}, "T1%3,T101,T105,T10_2*,X'1"},
        {"every partner", {.Partner = 0}, "T1%3,T101,T106,T10_2*,X'1"},
        {"on an invoice already", {.Partner = 5, .SzamlanMar = true}, "T107"},
        {"an underscore matches itself", {.Partner = 5, .Taskaszam = L("t10_")}, "T10_2*"},
        {"a percent sign matches itself", {.Partner = 5, .Taskaszam = L("T1%")}, "T1%3"},
        {"a quote is a character", {.Partner = 5, .Taskaszam = L("x'")}, "X'1"},
        {"a date range before the job bags", {.Partner = 5, .Tol = 1, .Ig = 2}, ""},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.Nev);
        EXPECT_EQ(lista(e.Szuro), L(e.Vart));
    }

    // The window: the list at show, the waiting items and buttons of the
    // current row, "Felvesz" through the quantity dialog.
    TUjSzamlaForm* f = Uj(5);
    std::unique_ptr<TSzTaskaForm, TFormDeleter> p(CreateForm<TSzTaskaForm>(nullptr));
    // The picker writes into the editor's head and lines, so it needs both datasets before
    // "Felvesz" is pressed.
    p->SzamlaFej = f->TSzamfo;
    p->SzamlaTetel = f->TKSzamal;
    p->SetSQL();
    ASSERT_EQ(p->Taskak->RecordCount(), 4);
    ASSERT_TRUE(p->Taskak->Locate(L("taskaszam"), L("T101")));
    // Moving to a row reloads its waiting items and sets the buttons. T101 has four items and no
    // subcontractor, T10_2 below is the opposite.
    EXPECT_EQ(p->Varakozok->RecordCount(), 4);
    EXPECT_FALSE(p->btnAlvallalkozo->isEnabled());
    TDialogScript s;
    s.ExpectForm(L("TTaskaSzamlaraForm"), [](TForm* w) {
        auto* d = qobject_cast<TTaskaSzamlaraForm*>(w);
        EXPECT_EQ(d->edMennyiseg->text(), L("1000")) << "the quantity to invoice proposed";
        EXPECT_EQ(d->btnOTaskan->text(), L("1 000"));
        EXPECT_EQ(d->btnEddig->text(), L("0"));
        // The button puts the job bag's quantity into the field, here the same 1000. The 500 typed
        // afterwards is what has to arrive on the invoice.
        d->btnNTaskan->click();
        EXPECT_EQ(d->edMennyiseg->text(), L("1000"));
        d->edMennyiseg->setText(L("500"));
        return mrOk;
    });
    s.Expect(L("Import: a devizanem különbözik"), L("OK"));
    p->FelveszClick();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    f->TKSzamal->First();
    EXPECT_EQ(f->TKSzamal->FieldByName(L("DB"))->AsBCD().ToString(), L("500"));
    // The job line, its fee, the packaging fee, three waiting items and the fee of one of them
    // make seven. The foreign-currency item is missing here as well.
    EXPECT_EQ(f->TKSzamal->RecordCount(), 7);
    ASSERT_TRUE(p->Taskak->Locate(L("taskaszam"), L("T10_2")));
    EXPECT_TRUE(p->btnAlvallalkozo->isEnabled()) << "a subcontracting order";
    {
        // T10_2 has no waiting items, so there is no row to take over.
        TDialogScript n;
        n.Expect(L("Nincs mit másolni!"), L("OK"), TDialogScript::Exact);
        p->EgySorClick();
        EXPECT_TRUE(n.Ok()) << n.Report().toStdString();
    }
}

// The invoice lines of a job bag: two lines of one invoice are two rows, an
// invoice of net and VAT 0 has no settled percentage, a job-bag number with
// a quote is one value.
TEST_F(TaskakSzamlara, TheInvoiceLinesOfAJobBag)
{
    // In szamfo the VAT is an amount, in szamal a rate. The settled share is 635 / (1000 + 270) =
    // 50 percent and is repeated on each line of the invoice. The pro forma has the same code 1 as
    // an ordinary invoice, so a mix-up of the two registers would show in the result.
    Db().Exec("insert into szamfo (kod, szamlaszam, netto, afa, fizetett) values (1, '21/0001', 1000, 270, 635),"
              " (2, '21/0002', 0, 0, 0);"
              "insert into szamal (kod, taska, nev, db, netto, afa) values (1, 'T101', 'Katalógus', 400, 2, 27),"
              " (1, 'T101', 'Katalógus II', 100, 2, 27), (2, 'T101', 'Mentes', 1, 0, 0), (2, 'T''1', 'Idéző', 1, 5, 27);"
              "insert into pszamfo (kod, szamlaszam) values (1, 'P/1');"
              "insert into pszamal (kod, taska, nev, db, netto, afa) values (1, 'T101', 'Proforma', 3, 4, 27)");
    std::unique_ptr<TSzamlaListaForm, TFormDeleter> f(CreateForm<TSzamlaListaForm>(nullptr));
    const auto sorok = [&f] {
        QStringList r;
        TDataSet* d = f->Lista;
        for (d->First(); !d->Eof(); d->Next())
            r << QStringList{d->FieldByName(L("szamlaszam"))->AsString(), d->FieldByName(L("nev1"))->AsString(),
                             d->FieldByName(L("total"))->AsString(), d->FieldByName(L("FizetettPerc"))->AsString()}
                     .join(L("|"));
        return r;
    };
    f->Megnyitas(L("T101"), false);
    EXPECT_EQ(sorok(), (QStringList{L("21/0001|Katalógus|800|50"), L("21/0001|Katalógus II|200|50"),
                                    L("21/0002|Mentes|0|")}));
    f->Megnyitas(L("T'1"), false);
    EXPECT_EQ(sorok(), QStringList{L("21/0002|Idéző|5|")});
    // The second argument switches to the pro forma tables, where T101 has one line of 3 x 4 = 12.
    f->Megnyitas(L("T101"), true);
    EXPECT_EQ(sorok(), QStringList{L("P/1|Proforma|12|")});
}

// A partner's delivery note into the invoice: the head's note, memo and
// fulfilment date, its items with the options' accounting code and
// category; the link is written by the save, and a second invoice of the
// same note is refused before the editor opens and, raced, by the save.
TEST_F(TaskakSzamlara, AnImportedDeliveryNoteIsInvoicedOnce)
{
    TNerivok_AdatObjektum a;
    a.SzallitoLevelID = 4711;
    a.SzallitoLevelSzam = L("SZL-4711");
    a.BatchKod = L("B-9");
    a.POSzam = L("PO-77");
    a.PODatum = EncodeDateTime(2026, 11, 30, 0, 0, 0, 0);
    // Each item is given as name, quantity, tariff code, VAT and unit price. The name gets a fixed
    // text in front when it becomes an invoice line.
    a.Elemek = {{L("logó, 2 oldal"), 250, L("4911"), 27, 12.5}, {L("sorszám"), 10, L("4911"), 27, 3}};

    // Options unset: no accounting code and no category.
    TUjSzamlaForm* f = Uj(5);
    a.Szamlaba_Masolas(f->TSzamfo, f->TKSzamal);
    EXPECT_EQ(Sorok(f->TKSzamal), (QStringList{L("0|Lézeres jelölés: logó, 2 oldal|250|12.5|27|db|4911|"),
                                               L("0|Lézeres jelölés: sorszám|10|3|27|db|4911|")}));
    // The register has an accounting code for tariff code 4911, but an imported line does not fall
    // back on it. Without the option the field stays empty.
    EXPECT_EQ(f->TKSzamal->FieldByName(L("kontir"))->AsString() + f->TKSzamal->FieldByName(L("KATEG"))->AsString(),
              QString());

    GlobalOpcioTabla()->WriteOption(L("VURN.IMPORT.KONTIRSZAM"), L("9111"));
    GlobalOpcioTabla()->WriteOption(L("VURN.IMPORT.KATEGORIA"), L("12"));
    // Puts the options back from its destructor, so it also happens when an ASSERT leaves the test
    // early. The option table is not among those emptied for each test.
    struct TVisszaallit {
        ~TVisszaallit()
        {
            GlobalOpcioTabla()->WriteOption(L("VURN.IMPORT.KONTIRSZAM"), QString());
            GlobalOpcioTabla()->WriteOption(L("VURN.IMPORT.KATEGORIA"), QString());
        }
    } visszaallit;
    f = Uj(5);
    // The editor copies the note in when it is shown, so the pointer has to be set before
    // FormShow. It refers to the local object, which has to live as long as the editor uses it.
    f->NerivokAdat = &a;
    f->FormShow();
    EXPECT_EQ(f->TSzamfo->FieldByName(L("MEGJEGYZES"))->AsString(), L("Szállítólevél szám: SZL-4711"));
    EXPECT_EQ(f->TSzamfo->FieldByName(L("memo"))->AsString(), L("Batch szám: \"B-9\" PO szám: \"PO-77\""));
    EXPECT_EQ(f->TSzamfo->FieldByName(L("TELJESITES"))->AsDateTime(), a.PODatum);
    f->TKSzamal->First();
    EXPECT_EQ(f->TKSzamal->FieldByName(L("kontir"))->AsString() + L("/") + f->TKSzamal->FieldByName(L("KATEG"))->AsString(),
              L("9111/12"));
    // Taken before the first save, while the note is still free, to stand for a second window that
    // got past the check at opening.
    const TervixSzamlaMentes::TSzamla masodik = f->SzamlaAdatok();
    {
        TDialogScript s;
        f->BitBtn1Click();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        ASSERT_EQ(f->ModalResult(), mrOk);
    }
    EXPECT_EQ(NerivokImport::SzamlaKod(4711), f->UtolsoSzamlakod);
    EXPECT_EQ(Ertek(L("select user_kod from nerivok_szallito_szamla")), L("7"));

    const auto hiba = tvxtest::RaisedMessage([&] {
        TPgTransaction tr(Conn());
        TervixSzamlaMentes::Mentes(tr, masodik);
        tr.Commit();
    });
    EXPECT_TRUE(hiba.value_or(QString()).contains(L("A szállítólevél (SZL-4711) már számlázva van."))) << hiba->toStdString();
    // One head and one link row: the refused save left neither an invoice nor a second link.
    EXPECT_EQ(Ertek(L("select count(*) || ' ' || (select count(*) from nerivok_szallito_szamla) from szamfo")), L("1 1"));
    {
        // The ordinary way to the refusal: the link already exists, so the user gets a message and
        // no editor is opened.
        TDialogScript s;
        s.Expect(L("A szállítólevél (SZL-4711) már számlázva van."), L("OK"), TDialogScript::Exact);
        EXPECT_FALSE(NerivokImport::SzamlaKeszites(&a, 5));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
}

// An advance of 100 000 with 60 000 used offers 40 000; the save that
// deducts them holds the advance's head, and a deduction beyond the open
// advance is refused with nothing written.
TEST_F(TaskakSzamlara, AnAdvanceIsDeductedOnlyUpToItsOpenAmount)
{
    // Invoice 51 carries the deduction line for the 60 000 already used and points to the advance
    // by its invoice number in adat. The used amount in the head and the deduction lines thus
    // agree at the start.
    Db().Exec("insert into szamfo (kod, szamlaszam, partner, cegkod, kelt, arfolyam, dev, netto, eloleg,"
              " felhasznalteloleg, storno, stornozott) values"
              " (50, 'E/1', 5, 1, '2026-01-05', 1, 'HUF', 100000, 100000, 60000, false, false),"
              " (51, 'R/1', 5, 1, '2026-01-06', 1, 'HUF', 0, 0, 0, false, false);"
              "insert into szamal (kod, tipus, nev, db, netto, afa, eng, felar) values (50, 2, 'Előleg', 1, 100000, 27, 0, 0);"
              "insert into szamal (kod, tipus, adattipus, adat, nev, db, netto, afa, eng, felar) values"
              " (51, 3, 1, 'E/1', 'Levonás', 1, -60000, 27, 0, 0)");
    std::unique_ptr<TElolegszamlakForm, TFormDeleter> e(CreateForm<TElolegszamlakForm>(nullptr));
    ASSERT_TRUE(e->Megnyitas(5));
    EXPECT_EQ(e->Szamlak->FieldByName(L("nyitott"))->AsFloat(), 40000);
    EXPECT_DOUBLE_EQ(frmElolegszamlakForm::LevonasNetto(100000, 1, 40000), -40000);

    // Builds the invoice without the editor, to reach the check in the save itself. The deduction
    // line begins as a copy of the ordinary one, then gets type 3, the number of the advance and a
    // negative net. The amount comes in as text and is parsed exactly into BCD.
    const auto szamla = [](const char* Netto) {
        TervixSzamlaMentes::TSzamla sz;
        sz.Fej.Partner = 5;
        sz.Fej.Nev = L("Vevő Kft.");
        sz.Fej.Kelt = sz.Fej.Teljesites = sz.Fej.Fizetes = EncodeDateTime(2026, 12, 1, 0, 0, 0, 0);
        TervixSzamlaMentes::TSor s;
        s.Nev = L("Katalógus");
        s.Db = TBcd(1);
        s.Netto = TBcd(100000);
        s.Afa = TBcd(27);
        TervixSzamlaMentes::TSor l = s;
        l.Tipus = 3;
        l.Adattipus = 1;
        l.Adat = L("E/1");
        l.Nev = L("E/1 számla előleg: Előleg");
        TBcd n;
        EXPECT_TRUE(TBcd::TryFromText(QString::fromLatin1(Netto), QLatin1Char('.'), n));
        l.Netto = n;
        sz.Sorok = {s, l};
        return sz;
    };
    // Each call has a transaction of its own. When Mentes raises, Commit is not reached and
    // nothing stays.
    const auto ment = [](const TervixSzamlaMentes::TSzamla& sz) {
        TPgTransaction tr(Conn());
        TervixSzamlaMentes::Mentes(tr, sz);
        tr.Commit();
    };
    // Two windows deduct the same 40 000 at once: the other one's save holds
    // the advance's head when this one arrives; this one waits for it and is
    // refused, with nothing written.
    {
        // The second connection plays the other window. It locks the advance's row, writes its own
        // deduction and leaves all of it uncommitted. The transaction is declared after the
        // connection, so it is also destroyed before it.
        TPgConnection masik;
        masik.SetDatabase(Db().Name());
        masik.Connect();
        auto tartja = std::make_unique<TPgTransaction>(&masik);
        masik.QueryValue(L("select kod from szamfo where szamlaszam = 'E/1' for update"));
        masik.ExecSQL(L("insert into szamfo (kod, szamlaszam, partner, cegkod, kelt, arfolyam, dev, netto, storno,"
                        " stornozott) values (52, 'R/2', 5, 1, '2026-01-07', 1, 'HUF', 0, false, false);"
                        "insert into szamal (kod, tipus, adattipus, adat, nev, db, netto, afa, eng, felar) values"
                        " (52, 3, 1, 'E/1', 'Levonás', 1, -40000, 27, 0, 0);"
                        "update szamfo set felhasznalteloleg = 100000 where kod = 50"));
        // The commit has to come from another thread, because this one is blocked on the row lock
        // inside the save. The half second gives the save time to reach the lock. If the commit
        // came first, the result would be the same, since the advance is then used up already.
        std::thread vege([&tartja] {
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            tartja->Commit();
        });
        // RaisedMessage catches the refusal, so join is reached in any case. Destroying a thread
        // that was not joined would end the program.
        const QString hiba = tvxtest::RaisedMessage([&] { ment(szamla("-40000")); }).value_or(QString());
        vege.join();
        EXPECT_EQ(hiba, L("A(z) E/1 előlegszámla nyitott előlegénél nagyobb a levonás!"));
        EXPECT_EQ(Ertek(L("select count(*) from szamfo")), L("3")) << "only the other window's invoice";
    }
    // Takes the other window's invoice away and sets the used amount back to 60 000, so that 40
    // 000 is open again for the next save.
    Db().Exec("delete from szamal where kod = 52; delete from szamfo where kod = 52;"
              "update szamfo set felhasznalteloleg = 60000 where kod = 50");
    // Deducting exactly the open amount is allowed: 60 000 + 40 000 = 100 000. After that nothing
    // is open, and even a deduction of 1 is refused.
    ment(szamla("-40000"));
    EXPECT_EQ(Ertek(L("select eloleg || ' ' || felhasznalteloleg from szamfo where kod = 50")), L("100000.00 100000.00"));
    const QString elotte = Ertek(L("select count(*) || ' ' || (select count(*) from szamal) from szamfo"));
    const auto hiba = tvxtest::RaisedMessage([&] { ment(szamla("-1")); });
    EXPECT_EQ(hiba.value_or(QString()), L("A(z) E/1 előlegszámla nyitott előlegénél nagyobb a levonás!"));
    EXPECT_EQ(Ertek(L("select count(*) || ' ' || (select count(*) from szamal) from szamfo")), elotte);
    EXPECT_EQ(Ertek(L("select felhasznalteloleg from szamfo where kod = 50")), L("100000.00"));
}

// Proofs onto the waiting items: one without a job bag goes to the window's
// job bag, one of another job bag keeps its own, a code missing from the
// register leaves the VAT empty, and each is marked invoiced with its item;
// a proof marked meanwhile writes nothing. Then the picker puts it on.
TEST_F(TaskakSzamlara, ProofsBecomeWaitingItemsOnceAndTheInvoiceTakesThem)
{
    // The shared waiting items are removed, so that szamla holds proofs alone. Proof 1 has no job
    // bag, 2 belongs to T102, 3 has an empty text as its job bag number, which counts as none.
    // Proof 4 is another partner's and 5 is invoiced already, so the list shows three. Article 2
    // has a tariff code that is not in the register.
    Db().Exec("delete from szamla;"
              "insert into taska (szam, taskaszam, cim, partner, allapot) values (102, 'T102', 'Plakát', 5, 10);"
              "insert into proofcikk (kod, megnevezes, vtsz) values (1, 'Színproof', '4911'), (2, 'Digitális proof', '0000');"
              "insert into proofok (kod, proof_kod, partner_kod, taskaszam, darab, ar, szamlazando, szamlazva, megjegyzes)"
              " values (1, 1, 5, null, 2, 3500, true, false, 'A3'), (2, 1, 5, 'T102', 1, 3500, true, false, null),"
              " (3, 2, 5, '', 4, 900, true, false, null), (4, 1, 6, null, 1, 100, true, false, null),"
              " (5, 1, 5, null, 1, 100, true, true, null)");
    std::unique_ptr<TProofSzamlazasForm, TFormDeleter> f(CreateForm<TProofSzamlazasForm>(nullptr));
    f->Megnyitas(5, 101);
    EXPECT_EQ(f->Proofok->RecordCount(), 3) << "the partner's proofs to invoice";
    {
        TDialogScript s;
        s.Expect(L("Valóban felveszi az összes sort a számlázandó tételekhez?"), L("Igen"));
        f->MindClick();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(f->ModalResult(), mrOk);
    // An item that goes to its own job bag has that job's title before the article name, and a
    // remark follows the name, as in "Színproof A3". The dash stands for an empty VAT.
    EXPECT_EQ(Ertek(L("select string_agg(concat_ws('|', taska, nev, db, coalesce(afa::text, '-'), netto, me, dev), ','"
                      " order by nev) from szamla")),
              L("101|Digitális proof|4.00|-|900.0000|db|HUF,102|Plakát Színproof|1.00|27.00|3500.0000|db|HUF,"
                "101|Színproof A3|2.00|27.00|3500.0000|db|HUF"));
    EXPECT_EQ(Ertek(L("select string_agg(kod || ':' || szamlazva, ',' order by kod) from proofok")),
              L("1:true,2:true,3:true,4:false,5:true"));

    // Taken by another workstation after the list was read: nothing written.
    Db().Exec("update proofok set szamlazva = false where kod = 4; update proofok set partner_kod = 5 where kod = 4");
    f->Megnyitas(5, 101);
    ASSERT_EQ(f->Proofok->RecordCount(), 1);
    Db().Exec("update proofok set szamlazva = true where kod = 4");
    const QString elotte = Ertek(L("select count(*) from szamla"));
    EXPECT_TRUE(tvxtest::RaisedMessage([&] { f->EgysorSzamlara(); }).has_value());
    EXPECT_EQ(Ertek(L("select count(*) from szamla")), elotte);

    // The proofs' items go onto the invoice with the job bag and leave.
    TUjSzamlaForm* u = Uj(5);
    auto taska = Nyit(L("select * from taska where szam = 101"));
    auto varakozok = Nyit(L("select * from szamla where taska = 101 order by kod"));
    ASSERT_TRUE(SzTaska::TaskaSzamlara(u->TSzamfo, u->TKSzamal, taska.get(), 1000, varakozok.get()));
    TervixSzamlaMentes::TSzamla sz = u->SzamlaAdatok();
    // The item whose VAT was left empty arrives on the invoice with 0, and such a line gets an
    // exemption code before it is saved.
    for (auto& sor : sz.Sorok)
        if (sor.Afa.IsZero())
            sor.NavAdomentesId = L("AAM");
    {
        TPgTransaction tr(Conn());
        TervixSzamlaMentes::Mentes(tr, sz);
        tr.Commit();
    }
    // The query took the items of job bag 101, so the proof that stayed with T102 is still
    // waiting.
    EXPECT_EQ(Ertek(L("select string_agg(nev, ',') from szamla")), L("Plakát Színproof")) << "T102's item waits";
}

// Stamp articles: the search moves only on an exact number, a new article
// whose name is cancelled leaves no row, and the chosen one fills the
// editor's entry line on installation 107.
TEST_F(TaskakSzamlara, StampArticlesAreFoundExactlyAndFillTheEntryLine)
{
    tvxtest::TInstallationScope ny{107};
    Db().Exec("insert into belyegzo (kod, nev, vtsz, kateg, ear) values ('B-10', 'Bélyegző 10 mm', '4911', 3, 1450),"
              " ('B-100', 'Bélyegző 100 mm', '4911', 3, 4200), ('C-1', 'Cserepárna', '4819', 4, 390)");
    std::unique_ptr<TBelyegzoForm, TFormDeleter> b(CreateForm<TBelyegzoForm>(nullptr));
    b->FormShow();
    const auto aktualis = [&b] { return b->Belyegzo->FieldByName(L("kod"))->AsString(); };
    struct Eset {
        const char *Keres, *Vart;
    };
    // The cases build on one another, because a failed search leaves the cursor where the previous
    // one put it. "B-1" is the beginning of two numbers but equal to neither, so the row stays on
    // C-1, and "x" leaves it on B-100.
    for (const Eset& e : {Eset{"C-1", "C-1"}, Eset{"B-1", "C-1"}, Eset{"B-100", "B-100"}, Eset{"x", "B-100"},
                          Eset{"B-10", "B-10"}}) {
        b->Kereses(L(e.Keres));
        EXPECT_EQ(aktualis(), L(e.Vart)) << e.Keres;
    }
    {
        TDialogScript s;
        // The number typed into the search field is meant for the new article, and the dialog then
        // asks for its name. After a cancel the count is still the three rows inserted above.
        s.ExpectForm(L("TMTetelForm"), [](TForm*) { return mrCancel; });
        b->edKereses->setText(L("N-1"));
        b->UjCikkClick();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(Ertek(L("select count(*) from belyegzo")), L("3")) << "no row without a name";
    {
        TDialogScript s;
        s.Expect(L("Valóban törli a kiválasztott cikket?"), L("Igen"));
        b->Kereses(L("C-1"));
        b->TorlesClick();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(Ertek(L("select string_agg(kod, ',' order by kod) from belyegzo")), L("B-10,B-100"));

    TUjSzamlaForm* f = Uj(5);
    TDialogScript s;
    // The editor opens the article window itself, so the choice is made inside the script. The
    // entry line then gets number and name joined by a dash, a quantity of 1, the price and the
    // tariff code.
    s.ExpectForm(L("TBelyegzoForm"), [](TForm* w) {
        auto* v = qobject_cast<TBelyegzoForm*>(w);
        v->Kereses(L("B-100"));
        return mrOk;
    });
    f->BelyegzoValasztas();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(f->NEV->currentText() + L("|") + f->Pld->text() + L("|") + f->Ar->text() + L("|") + f->dbluc_vtsz->text(),
              L("B-100 - Bélyegző 100 mm|1|4200|4911"));
}

// The delivery notes of a job bag: a deleted note shows only when asked and
// never counts as delivered; neither do dispatch types other than 1 and 2.
TEST_F(TaskakSzamlara, TheDeliveryNotesOfAJobBagCountOnlyLiveCustomerDeliveries)
{
    // Notes 1 and 2 count as delivered. Note 3 is deleted, note 4 is of type 5 and note 5 belongs
    // to another job bag. The 200.7 is there for the fraction: the window shows 500, so it is cut
    // off and not rounded up to 501.
    Db().Exec("insert into szallito (szam, kelt, tipus, torolt) values (1, '2026-11-01', 1, false),"
              " (2, '2026-11-02', 2, false), (3, '2026-11-03', 1, true), (4, '2026-11-04', 5, false),"
              " (5, '2026-11-05', 1, false);"
              "insert into szallital (szam, taska, nev, db) values (1, 'T101', 'a', 300), (2, 'T101', 'b', 200.7),"
              " (3, 'T101', 'c', 1000), (4, 'T101', 'd', 50), (5, 'T999', 'e', 7);"
              "insert into alvrend (kod, taska, partner, megnevezes) values (31, 'T101', 6, 'Kötészet');"
              "insert into beszallito (szam, kelt, torolt) values (41, '2026-11-06', false), (42, '2026-11-07', true);"
              "insert into beszallital (szam, rendkod, taska, nev, db, me) values (41, 31, 'T101', 'Kötött', 900, 'db'),"
              " (42, 31, 'T101', 'Törölt', 1, 'db')");
    std::unique_ptr<TSzallitokForm, TFormDeleter> f(CreateForm<TSzallitokForm>(nullptr));
    f->Megnyitas(L("T101"));
    // Note 4 is in the list although its type does not count as delivered, so the list and the sum
    // follow different rules.
    EXPECT_EQ(f->Szallitok->RecordCount(), 3);
    EXPECT_EQ(f->Beszallitasok->RecordCount(), 1);
    EXPECT_EQ(f->Kiszallitva->text(), L("500")) << "300 + 200, types 1 and 2 only";
    EXPECT_FALSE(f->btnSzamlara->isVisible() || f->edTaskaszam->isVisibleTo(f.get()));
    // Without the tick the deleted notes join both lists: 3 becomes 4 and 1 becomes 2.
    f->cbAktiv->setChecked(false);
    EXPECT_EQ(f->Szallitok->RecordCount(), 4);
    EXPECT_EQ(f->Beszallitasok->RecordCount(), 2);
    EXPECT_EQ(f->Kiszallitva->text(), L("500")) << "the deleted note never counts";
    TDialogScript s;
    s.Expect(L("Ismeretlen táskaszám!"), L("OK"), TDialogScript::Exact);
    f->edTaskaszam->setText(L("NINCS"));
    f->StartClick();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(f->Szallitok->RecordCount(), 4) << "the list stays";
}

// On 331 and 998 the picker asks before it closes while the partner has
// proofs to invoice, and stays open on "Nem"; elsewhere, or without
// proofs, it closes without asking.
TEST_F(TaskakSzamlara, ThePickerAsksBeforeClosingOverProofsToInvoiceAt331And998)
{
    Db().Exec("insert into proofcikk (kod, megnevezes, vtsz) values (1, 'Színproof', '4911');"
              "insert into proofok (kod, proof_kod, partner_kod, darab, ar, szamlazando, szamlazva)"
              " values (1, 1, 5, 2, 3500, true, false)");
    const QString kerdes = L("A megrendelőnek számlázandó grafikai tételei vannak. Valóban bezárja az ablakot?");
    TUjSzamlaForm* f = Uj(5);
    struct Eset {
        int Nyomda;
        const char* Sql;
        const char* Valasz;  // empty: no question
        bool Bezar;
    };
    // The last case marks all proofs as invoiced and no later one sets them back, so it has to
    // stay last.
    const Eset esetek[] = {
        {331, "", "Nem", false}, {998, "", "Igen", true}, {500, "", "", true},
        {331, "update proofok set szamlazva = true", "", true},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(std::to_string(e.Nyomda) + " " + e.Sql);
        if (*e.Sql)
            Db().Exec(L(e.Sql));
        tvxtest::TInstallationScope ny{e.Nyomda};
        std::unique_ptr<TSzTaskaForm, TFormDeleter> p(CreateForm<TSzTaskaForm>(nullptr));
        p->SzamlaFej = f->TSzamfo;
        p->SzamlaTetel = f->TKSzamal;
        p->SetSQL();
        p->show();
        TDialogScript s;
        // Where no question is expected the script stays empty, and the result of CloseQuery alone
        // shows that the window may close.
        if (*e.Valasz)
            s.Expect(kerdes, L(e.Valasz), TDialogScript::Exact);
        EXPECT_EQ(p->CloseQuery(), e.Bezar);
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        p->hide();
    }
}

// The delivery notes' buttons: "Fájlok" shows the note's attachments of
// kind "SZL"; "Visszaérkezés" needs right 75 and opens the note's return;
// both do nothing on an empty list.
TEST_F(TaskakSzamlara, TheDeliveryNotesButtonsReachTheNotesFilesAndItsReturn)
{
    Db().Exec("insert into szallito (szam, kelt, tipus, torolt) values (7, '2026-11-01', 1, false);"
              "insert into szallital (szam, taska, nev, db) values (7, 'T101', 'Katalógus', 300)");
    for (const bool jog : {false, true}) {
        SCOPED_TRACE(jog);
        // The right is set before the window is opened, since opening decides whether the return
        // button is enabled. The list of rights is shared by the whole program, which is why the
        // test clears it at the end.
        TervixJogok::FelhasznaloJogai() = jog ? QList<int>{75} : QList<int>{};
        std::unique_ptr<TSzallitokForm, TFormDeleter> f(CreateForm<TSzallitokForm>(nullptr));
        f->Megnyitas(L("T101"));
        EXPECT_EQ(f->btnVisszaerkezes->isEnabled(), jog);
        if (!jog)
            continue;
        TDialogScript s;
        s.ExpectForm(L("TFajlokForm"), [](TForm* w) {
            auto* d = qobject_cast<TFajlokForm*>(w);
            EXPECT_EQ(d->tipus + L("|") + QString::number(d->kod) + L("|") + d->homedir, L("SZL|7|7"));
            return TModalResult(mrCancel);
        });
        f->btnFajlok->click();
        // Both buttons act on the current note, and the check of szam afterwards shows that the
        // list still stands on note 7 when the return window is closed.
        s.ExpectForm(L("TSzallitoVisszaForm"), L("Mégsem"));
        f->btnVisszaerkezes->click();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        EXPECT_EQ(f->Szallitok->FieldByName(L("szam"))->AsInteger(), 7);
        f->cbAktiv->setChecked(true);
        f->edTaskaszam->setText(L("T999"));
        // The job bag has to exist, because an unknown number brings a message and leaves the old
        // list in place. T999 exists but has no notes, which gives the empty list. The insert is
        // reached only in the pass with the right, so its key is used once.
        Db().Exec("insert into taska (szam, taskaszam, cim, partner, allapot) values (999, 'T999', 'Üres', 5, 10)");
        f->StartClick();
        ASSERT_TRUE(f->Szallitok->IsEmpty());
        TDialogScript ures;  // nothing on an empty list
        f->btnFajlok->click();
        f->btnVisszaerkezes->click();
        EXPECT_TRUE(ures.Ok()) << ures.Report().toStdString();
    }
    TervixJogok::FelhasznaloJogai().clear();
}

// The job bag's four ways to its delivery notes (its button, the invoice
// closings' button, the info window's "Szállítások" and the popup menu's
// "Szállítások") open the one list of that job bag's notes once the
// subsystem starts.
TEST_F(TaskakSzamlara, TheJobBagsFourButtonsOpenTheListOfItsDeliveryNotes)
{
    Db().Exec("insert into szallito (szam, kelt, tipus, torolt) values (8, '2026-11-01', 1, false);"
              "insert into szallital (szam, taska, nev, db) values (8, 'T101', 'Katalógus', 300)");
    // The four ways are hooks and table entries that this call fills in. Without it the at()
    // lookups below would find no entry.
    InvoicingInit::Initialization();
    // The ways differ in what they pass: the hooks take the job bag's number, the info window
    // number and code, the popup menu code and number. All of them have to end at the same window
    // for T101.
    const std::function<void()> utak[] = {
        [] { DispatchHooks.TaskaSzallitolevelekProc(L("T101")); },
        [] { InvoicingHooks.TaskaSzallitokMegjelenitesProc(L("T101")); },
        [] { TaskaInfo::AblakProcok.at(L("cxButton4"))(L("T101"), 101); },
        [] { dmTaskaPopupmenu::MenuProcok().at(L("btnSzallitasok"))(101, L("T101")); },
    };
    int i = 0;
    for (const auto& ut : utak) {
        // The trace tells by its number which of the four ways failed.
        SCOPED_TRACE(++i);
        TDialogScript s;
        s.ExpectForm(L("TSzallitokForm"), [](TForm* w) {
            auto* f = qobject_cast<TSzallitokForm*>(w);
            EXPECT_EQ(f->tsz, L("T101"));
            EXPECT_EQ(f->Szallitok->RecordCount(), 1);
            EXPECT_EQ(f->Szallitok->FieldByName(L("szam"))->AsInteger(), 8);
            return TModalResult(mrCancel);
        });
        ut();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
}

}  // namespace

}  // namespace test_sztaska
