// Saving invoices on the test server: the invoice scenarios (typed lines,
// discounts and surcharges, EUR, proforma, correcting, cash and card,
// advance and its deduction) with the invariants after every save; the
// checks' messages; a failure at every statement of the write leaving every
// table as it was; the follow-up queue after the commit; the job-bag and
// to-do states; concurrent client processes; the held parameter row.
#include "invoicing/szamlamentes.h"
#include "hooks/kommunikaciohooks.h"
#include "hooks/purchasinghooks.h"

#include "framework/szolgaltatasok.h"
#include "hooks/invoicinghooks.h"
#include "invoicing/invoicinginit.h"

#include "framework/kommunikacioszolgaltatas.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixopciotabla.h"
#include "framework/tervixpartnerdata.h"
#include "invoicing/data/szdata.h"
#include "invoicing/data/tervixszamladata.h"
#include "invoicing/ujszamla.h"
#include "invoicing/ujszamlaszamitas.h"
#include "invoicing/registers/tvpx_fajl_letolto.h"
#include "stock/items/valuation/hurolfeladas.h"
#include "platform/db/pgaftercommit.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pginsert.h"
#include "platform/db/pgtransaction.h"
#include "platform/gui/dialogs.h"
#include "tests/invoicing/szamlainvariansok.h"
#include "tests/stock/keszletinvariansok.h"
#include "tests/support/bcdtext.h"
#include "tests/support/businesssuite.h"
#include "tests/support/childtest.h"
#include "tests/support/globalscopes.h"
#include "tests/support/httpsserver.h"
#include "tests/support/raised.h"

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <random>

#include <gtest/gtest.h>

namespace test_szamlamentes {

namespace {

using tvxtest::Bcd;
using namespace TervixSzamlaMentes;
using szamlainvariansok::Megsertesek;
using szamlainvariansok::TaskaAllapotok;

// The prefix 21/ makes the first invoice 21/0001. Partner 5 is domestic, partner 6 foreign. T101
// is in state 10, before the invoice state, and T102 in state 60, beyond it, so one save shows
// both a job bag that moves and one that stays. Of the to-dos of T101, type 8 is open and type 9
// is done already (3).
constexpr const char* Torzsadatok =
    "insert into szadm (jel) values ('21/');"
    "insert into fizmod (kod, nev) values (1, 'Készpénz'), (2, 'Átutalás'), (4, 'Bankkártya');"
    "insert into partner (code, company, orszagtipus, hitelkeret) values (5, 'Vevő Kft.', 0, 0),"
    " (6, 'Külföldi GmbH', 1, 0);"
    "insert into taska (szam, taskaszam, cim, allapot) values (101, 'T101', 'Szórólap', 10), (102, 'T102', 'Plakát', 60);"
    "insert into taskatodo (taska, tipus, allapot) values (101, 8, 0), (101, 9, 3)";

// The figures are given as text and turned into decimals directly, so 10.005 is exactly that and
// the rounding tests do not depend on a binary fraction.
TSor Sor(const char* Db, const char* Netto, const char* Afa, const char* Eng = "0", const char* Felar = "0", int Tipus = 0)
{
    TSor s;
    s.Tipus = Tipus;
    s.Nev = QStringLiteral("Tétel");
    s.Me = QStringLiteral("db");
    s.Db = Bcd(Db);
    s.Netto = Bcd(Netto);
    s.Afa = Bcd(Afa);
    s.Eng = Bcd(Eng);
    s.Felar = Bcd(Felar);
    // A 0 % line is refused by the save unless it has an exemption code, so it gets one here. A
    // test that sets Afa to 0 afterwards has no code on the line, which is how the refusals are
    // provoked.
    if (s.Afa.IsZero())
        s.NavAdomentesId = QStringLiteral("AAM");
    return s;
}

// Builds an entry of the closing list by hand, where the program would take it from
// LezarandoTaskak. Lezar moves the job bag on, the other two flags tick its permission to-dos.
TTaskaLezaras Lezaras(const char* Taskaszam, int Szam, bool Lezar, bool TaskaEng, bool SzallitasEng)
{
    TTaskaLezaras l;
    l.Taskaszam = QString::fromLatin1(Taskaszam);
    l.Szam = Szam;
    l.Lezar = Lezar;
    l.TaskaEngLezar = TaskaEng;
    l.SzallitasEngLezar = SzallitasEng;
    return l;
}

// The standard invoice has lines of 3 × 10.005 and 1 × 1 000. In forints that is net 30 + 1 000 =
// 1 030 and VAT 8 + 50 = 58, so 1 088 to pay; in a foreign currency it is 1 030.02 and 58.10. Many
// expected values in the tests rest on these numbers.
TSzamla Szamla(int Partner = 5, const char* Dev = "HUF", const char* Arfolyam = "1", int Fizmod = 2)
{
    TSzamla sz;
    sz.Fej.Partner = Partner;
    sz.Fej.Nev = QStringLiteral("Vevő Kft.");
    sz.Fej.Varos = QStringLiteral("Budapest");
    // A fixed day, the same for each invoice made here. Saves in a row therefore pass the rule
    // that an invoice may not be dated before the last one.
    sz.Fej.Kelt = sz.Fej.Teljesites = EncodeDate(2021, 3, 1);
    sz.Fej.Fizetes = EncodeDate(2021, 3, 9);
    sz.Fej.Dev = QString::fromLatin1(Dev);
    sz.Fej.Arfolyam = Bcd(Arfolyam);
    sz.Fej.Fizmod = Fizmod;
    sz.Sorok = {Sor("3", "10.005", "27"), Sor("1", "1000", "5")};
    return sz;
}

class SzamlaMentes : public tvxtest::BusinessSuite {
protected:
    // Besides the tables filled by the tests, the list has those that a save or its follow-up
    // steps write to, such as the step queue, the attachments and the network records. Leftover
    // rows there would upset the counts.
    tvxtest::TTruncateEachTest FUres{Db(), {"szadm", "szamfo", "szamal", "pszamfo", "pszamal", "fizmod", "partner",
                                            "taska", "taskatodo", "szamla_utomunka", "autolog", "allapot", "vtsz",
                                            "fajlok", "folyamat", "munka", "tvxcon", "mailtosend"}};
    tvxtest::TInstallationScope FNyomda{375};
    tvxtest::TUserScope FUser{7};
    // Messages handed to the sending hook are collected here instead of being sent, so a test can
    // tell what went out and when.
    QList<TervixCommonTools::TAutoUzenetRekord> Uzenetek;

    void SetUp() override
    {
        // Some tests switch an option directly in SzData::Rekord(). It is forgotten before and
        // after each test, so that the option does not reach the next one.
        SzData::Felejt();
        Db().Exec(Torzsadatok);
        // The state an invoice brings its job bags to: T101 goes from 10 to 50, T102 at 60 stays
        // where it is.
        TervixCommonTools::Nyomda.SzamlaAllapot = 50;
        // The hook is global while the lambda holds a pointer to this fixture, so TearDown has to
        // clear it before the fixture is destroyed.
        KommunikacioHooks.AutoUzenetKuldesProc = [this](const TervixCommonTools::TAutoUzenetRekord& r,
                                                                const QString&, bool, const QString&) { Uzenetek << r; };
    }
    void TearDown() override
    {
        KommunikacioHooks.AutoUzenetKuldesProc = nullptr;
        // The step handlers live in a registry outside the fixture and some of them refer to local
        // variables of a test. Left registered, they would be called by a later test after those
        // variables are gone.
        for (const QString& t : UtomunkaTipusok)
            Regisztral(t, nullptr);
        SzData::Felejt();
    }

    // The save as a client does it, in a transaction of its own. If Mentes throws, Commit is not
    // reached and the transaction is rolled back when it goes out of scope, which the refusal
    // tests rely on.
    static TMentett Ment(const TSzamla& sz)
    {
        TMentett m;
        TPgTransaction tr(Conn());
        m = Mentes(tr, sz);
        tr.Commit();
        return m;
    }
    static QString Ertek(const QString& Sql) { return Db().QueryValue(Sql); }
};

TEST_F(SzamlaMentes, InvoiceScenariosKeepTheInvariantsAfterEverySave)
{
    // Taken before the first save, so that the invariant check after each one has the starting
    // states of the job bags to go by.
    const auto taskak = TaskaAllapotok();
    // The cases build on one another and their order matters: the tables are not emptied in
    // between, the numbers run on, the correcting invoice refers to 21/0001 and the deduction to
    // 21/0007. A case put in the middle shifts all later numbers.
    struct TEset {
        const char* Nev;
        std::function<TSzamla()> Keszit;
        const char* Szam;
        const char* Fej;   // netto afa dnetto dafa fizetett dfizetett
    } esetek[] = {
        {"typed lines in HUF", [] { return Szamla(); }, "21/0001", "1030 58 1030 58 0 0"},
        {"discounts and surcharges", [] {
             // Discount and surcharge are both taken on the base: 1 000 − 10 % + 5 % = 950, not
             // 945. The second line is 2 × 333.335 = 666.67, less 15 % = 566.67. Together that is
             // 1 517 in whole forints.
             TSzamla s = Szamla();
             s.Sorok = {Sor("1", "1000", "27", "10", "5"), Sor("2", "333.335", "27", "15", "0")};
             return s;
         }, "21/0002", "1517 410 1517 410 0 0"},
        {"in EUR", [] {
             TSzamla s = Szamla(6, "EUR", "385.55");
             s.Sorok = {Sor("1", "12.345", "27"), Sor("1", "100", "0")};
             return s;
         }, "21/0003", "43317 1284 112.35 3.33 0 0"},
        {"a proforma", [] {
             // Proformas have a table, a prefix and a counter of their own. This one takes
             // P21/0001, and the next outgoing invoice is 21/0004 without a gap.
             TSzamla s = Szamla();
             s.Fej.Proforma = true;
             return s;
         }, "P21/0001", "1030 58 1030 58 0 0"},
        {"cash", [] { return Szamla(5, "HUF", "1", 1); }, "21/0004", "1030 58 1030 58 1088 1088"},
        {"card", [] { return Szamla(5, "HUF", "1", 4); }, "21/0005", "1030 58 1030 58 1088 1088"},
        {"correcting", [] {
             // A correction has a negative quantity and names the invoice it corrects. Rounding is
             // symmetric: −30.015 gives −30, and its VAT −8.
             TSzamla s = Szamla();
             s.Fej.Tipus = 5;
             s.Fej.Kapcsoltszamla = QStringLiteral("21/0001");
             s.Sorok = {Sor("-3", "10.005", "27")};
             return s;
         }, "21/0006", "-30 -8 -30 -8 0 0"},
        {"an advance", [] {
             TSzamla s = Szamla();
             s.Fej.Tipus = 1;
             s.Sorok = {Sor("1", "5000", "27", "0", "0", 2)};
             return s;
         }, "21/0007", "5000 1350 5000 1350 0 0"},
        {"the advance deducted", [] {
             // The deducting line points to the advance through Adattipus 1 and the invoice number
             // in Adat. The amounts are net 8 000 − 5 000 = 3 000 and VAT 2 160 − 1 350 = 810.
             TSzamla s = Szamla();
             TSor d = Sor("1", "-5000", "27", "0", "0", 3);
             d.Adattipus = 1;
             d.Adat = QStringLiteral("21/0007");
             s.Sorok = {Sor("1", "8000", "27"), d};
             return s;
         }, "21/0008", "3000 810 3000 810 0 0"},
    };
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Nev);
        const TSzamla sz = e.Keszit();
        const TMentett m = Ment(sz);
        EXPECT_EQ(m.Szamlaszam, QString::fromLatin1(e.Szam));
        // trim_scale drops the zeros at the end, so 1030.00 reads as 1030 and forint and currency
        // amounts can be written alike in the table of cases. The prefix p selects the proforma's
        // head table.
        EXPECT_EQ(Ertek(QStringLiteral("select concat_ws(' ', netto::bigint, afa::bigint, trim_scale(dnetto),"
                                       " trim_scale(dafa), trim_scale(fizetett), trim_scale(dfizetett)) from %1szamfo"
                                       " where kod = %2")
                            .arg(sz.Fej.Proforma ? "p" : "")
                            .arg(m.Kod)),
                  e.Fej);
        const QStringList h = Megsertesek(taskak);
        EXPECT_TRUE(h.isEmpty()) << h.join("\n").toStdString();
    }
    // The 5 000 deducted by the last case is booked on the advance itself as used, equal to its
    // whole amount, so nothing of it remains open.
    EXPECT_EQ(Ertek("select felhasznalteloleg from szamfo where szamlaszam = '21/0007'"), "5000.00");
    EXPECT_EQ(Ertek("select eloleg from szamfo where szamlaszam = '21/0007'"), "5000.00");
    EXPECT_EQ(Ertek("select tipus from pszamfo"), "6");
    // The cash invoice is paid on the day of the save, although its own date is in 2021.
    EXPECT_EQ(Ertek("select fizetettd = current_date from szamfo where szamlaszam = '21/0004'"), "t");
    // Follow-up steps of each outgoing invoice, none of the proforma.
    EXPECT_EQ(Ertek("select count(distinct szamfo_kod) from szamla_utomunka"), "8");
    EXPECT_EQ(Ertek("select string_agg(u.tipus, ',' order by u.sorrend) from szamla_utomunka u join szamfo f on f.kod ="
                    " u.szamfo_kod where f.szamlaszam = '21/0004'"),
              "NAV,ESZAMLA,NYOMTATAS,PENZTAR,AUTOESEMENY,EDI");
}

TEST_F(SzamlaMentes, TheEventOfAProformaAfterItsCommitWithItsOwnCodeAndPrefix)
{
    TSzamla sz = Szamla();
    sz.Fej.Proforma = true;
    {
        // The message has to wait for the commit, as the receiver could otherwise hear of an
        // invoice that is rolled back. The list is therefore checked between Mentes and Commit.
        TPgTransaction tr(Conn());
        Mentes(tr, sz);
        EXPECT_TRUE(Uzenetek.isEmpty());
        tr.Commit();
    }
    ASSERT_EQ(Uzenetek.size(), 1);
    EXPECT_EQ(Uzenetek[0].Esemeny, 15);
    EXPECT_EQ(Uzenetek[0].Uzenetszoveg,
              "Új proforma számla: Vevő Kft.\rSzáma: P21/0001\rFizetendő: 1088,00\rHatáridő: 2021.03.09");
    Uzenetek.clear();
    // The event of an outgoing invoice goes through the follow-up queue and so needs a handler and
    // a run of the queue. The proforma above has no steps in the queue and sent its event right
    // after its commit.
    Regisztral(QStringLiteral("AUTOESEMENY"), [](int Kod) { UjSzamlaAutoEsemeny(Kod, false); });
    Ment(Szamla());
    // One step done: the invoice has others in the queue too, but only this type has a handler
    // registered here.
    EXPECT_EQ(UtomunkaFeldolgozas(), 1);
    ASSERT_EQ(Uzenetek.size(), 1);
    EXPECT_EQ(Uzenetek[0].Esemeny, 14);
    EXPECT_TRUE(Uzenetek[0].Uzenetszoveg.startsWith("Új számla: Vevő Kft.\rSzáma: 21/0001"));
    EXPECT_EQ(Uzenetek[0].Relacio, "<=");
}

// The job bag closes forward only; the permission to-dos are ticked; their
// messages go out after the commit; a proforma touches neither.
TEST_F(SzamlaMentes, JobBagsMoveForwardAndToDoMessagesWaitForTheCommit)
{
    TSzamla sz = Szamla();
    sz.Sorok[0].Taska = QStringLiteral("T101");
    // T101 is to be closed with both to-dos ticked. T102 is marked for closing as well, though its
    // state is already past the invoice state.
    sz.Taskak = {Lezaras("T101", 101, true, true, true), Lezaras("T102", 102, true, false, false)};
    TSzamla pf = sz;
    pf.Fej.Proforma = true;
    Ment(pf);
    EXPECT_EQ(Ertek("select string_agg(allapot::text, ' ' order by szam) from taska"), "10 60");
    EXPECT_EQ(Ertek("select allapot from taskatodo where taska = 101 and tipus = 8"), "0");
    // The proforma sends its own event message, so later counts are compared with this number and
    // not with 0.
    const size_t proformaUzenetek = Uzenetek.size();
    {
        // No Commit on purpose: the transaction is rolled back at the closing brace, and with it
        // both the changes and the messages waiting for the commit have to vanish.
        TPgTransaction tr(Conn());
        Mentes(tr, sz);
        EXPECT_EQ(size_t(Uzenetek.size()), proformaUzenetek) << "no message before the commit";
    }
    EXPECT_EQ(size_t(Uzenetek.size()), proformaUzenetek) << "a rolled-back save sends nothing";
    EXPECT_EQ(Ertek("select allapot from taskatodo where taska = 101 and tipus = 8"), "0");
    Ment(sz);
    EXPECT_EQ(Ertek("select string_agg(allapot::text, ' ' order by szam) from taska"), "50 60")
        << "60 is beyond the invoice state: it stays";
    // Type 8 went from 0 to 3; type 9 was at 3 from the start.
    EXPECT_EQ(Ertek("select string_agg(allapot::text, ' ' order by tipus) from taskatodo where taska = 101"), "3 3");
    EXPECT_GT(size_t(Uzenetek.size()), proformaUzenetek);
    // An advance invoice ticks to-dos but moves no job bag.
    Db().Exec("update taska set allapot = 10 where szam = 101; update taskatodo set allapot = 0");
    // Type 1 is the advance. The states were set back before this save, so the 3 of both to-dos
    // can only come from it, while the job bag has to stay at 10.
    sz.Fej.Tipus = 1;
    Ment(sz);
    EXPECT_EQ(Ertek("select allapot from taska where szam = 101"), "10");
    EXPECT_EQ(Ertek("select string_agg(allapot::text, ' ' order by tipus) from taskatodo where taska = 101"), "3 3");
}

// A job bag is proposed for closing when the pieces invoiced before and now reach the quantity to
// invoice. T101 has 1 000 to invoice and 400 invoiced earlier, so 600 closes it and 599 leaves one
// piece open.
TEST_F(SzamlaMentes, TheClosingListCountsPiecesAndProposesFullyInvoicedJobBags)
{
    Db().Exec("insert into allapot (kod, nev) values (10, 'Gyártásban');"
              "update taska set szamlazni = 1000, tas_szamlaegyseg = 1 where szam = 101;"
              "insert into taska (szam, taskaszam, cim, allapot, szamlazni, tas_szamlaegyseg) values"
              " (103, 'T103', 'Füzet', 10, 600, 0);"
              "update taska set szamlazni = 2000000, tas_szamlaegyseg = 1000 where szam = 102;"
              // 400 invoiced before on job bag 101.
              "insert into szamfo (kod, szamlaszam, cegkod) values (900, 'RÉGI', 9);"
              "insert into szamal (kod, tipus, taska, db, netto) values (900, 0, 'T101', 400, 1)");
    // The expected pieces of this invoice per job bag. A −1 for T101 means that it may not be in
    // the list at all; for T102 and T103 it means that the case does not look at them.
    const struct {
        const char* Nev;
        std::vector<std::pair<const char*, const char*>> Sorok;   // job bag, quantity
        int Tipus;
        qint64 Mostani101, Mostani102, Mostani103;
        bool Lezar101;
    } esetek[] = {
        {"600 more closes 1000", {{"T101", "600"}}, 0, 600, -1, -1, true},
        {"599 does not", {{"T101", "599"}}, 0, 599, -1, -1, false},
        {"two lines per 1000 are 1 200 000 pieces", {{"T102", "500"}, {"T102", "700"}}, 0, -1, 1200000, -1, false},
        {"unit 0: the quantity rounded", {{"T103", "500.4"}, {"T103", "99.6"}}, 0, -1, -1, 600, false},
        {"advance and product-fee lines never count", {{"T101", "600"}}, 2, -1, -1, -1, false},
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.Nev);
        TSzamla sz = Szamla();
        sz.Sorok.clear();
        for (const auto& [t, db] : e.Sorok) {
            TSor s = Sor(db, "1", "27", "0", "0", e.Tipus);
            s.Taska = QString::fromLatin1(t);
            sz.Sorok.push_back(s);
        }
        QStringList naplo;
        const auto lista = LezarandoTaskak(sz, naplo);
        // Finds a job bag in the closing list, null if it is not there. The pointer leads into the
        // list and is good only while the list of this case lives.
        auto sor = [&](const char* t) {
            auto i = std::find_if(lista.begin(), lista.end(), [&](const TTaskaLezaras& l) { return l.Taskaszam == t; });
            return i == lista.end() ? nullptr : &*i;
        };
        if (e.Mostani101 < 0) {
            EXPECT_EQ(sor("T101"), nullptr);
        } else {
            ASSERT_NE(sor("T101"), nullptr);
            EXPECT_EQ(sor("T101")->Mostani, e.Mostani101);
            EXPECT_EQ(sor("T101")->Szamlazva, 400);
            EXPECT_EQ(sor("T101")->Lezar, e.Lezar101);
            EXPECT_EQ(sor("T101")->Allapotnev, "Gyártásban");
            // The state of the permission to-do is passed on as it is: 0 is open and can be
            // ticked. For a job bag without such a to-do, like T102, it is −1.
            EXPECT_EQ(sor("T101")->TaskaEngedely, 0);
            EXPECT_TRUE(sor("T101")->TaskaEngLezar);
            EXPECT_FALSE(sor("T101")->SzallitasEngLezar) << "already Rendben";
        }
        if (e.Mostani102 >= 0) {
            ASSERT_NE(sor("T102"), nullptr);
            EXPECT_EQ(sor("T102")->Mostani, e.Mostani102);
            EXPECT_EQ(sor("T102")->TaskaEngedely, -1);
        }
        if (e.Mostani103 >= 0) {
            ASSERT_NE(sor("T103"), nullptr);
            EXPECT_EQ(sor("T103")->Mostani, e.Mostani103);
            EXPECT_TRUE(sor("T103")->Lezar) << "600 of 600";
        }
    }
    // A proforma's rows carry only the job bag itself.
    TSzamla pf = Szamla();
    // The second line of the invoice has no job bag, so the list has a single entry, with its
    // title but no quantity and nothing to close or tick.
    pf.Fej.Proforma = true;
    pf.Sorok[0].Taska = QStringLiteral("T101");
    QStringList naplo;
    const auto lista = LezarandoTaskak(pf, naplo);
    ASSERT_EQ(lista.size(), 1u);
    EXPECT_EQ(lista[0].Cim, "Szórólap");
    EXPECT_FALSE(lista[0].Lezar);
    EXPECT_FALSE(lista[0].TaskaEngLezar);
    EXPECT_EQ(lista[0].Mostani, 0);
}

// Over random invoices (job bags known, unknown, repeated and empty, plain
// and other lines, units of 0, 1 and 1000, fractions, a proforma), the job
// bags read for all lines by one statement give the closing list of a read
// per line: job bag, title, state, quantities and the log.
TEST_F(SzamlaMentes, JobBagsOfTheLinesByOneStatementEqualAReadPerLine)
{
    // The rows hold the awkward cases: numbers with a space and with a quotation mark, which need
    // care when many are passed in one parameter, a state without a name (99), a null quantity,
    // and units of 0.5 and 2. Of the two jobs of T103 the one with the lower code, 70, is inserted
    // last, so a read that forgot to order by code could pick the wrong one.
    Db().Exec("insert into allapot (kod, nev) values (10, 'Gyártásban'), (60, 'Kész');"
              "update taska set szamlazni = 1000, tas_szamlaegyseg = 1 where szam = 101;"
              "update taska set szamlazni = 2000000, tas_szamlaegyseg = 1000 where szam = 102;"
              "insert into taska (szam, taskaszam, cim, allapot, szamlazni, tas_szamlaegyseg) values"
              " (103, 'T103', 'Füzet', 10, 600, 0), (104, 'T 104', 'Naptár', 99, null, 0.5),"
              " (105, 'T\"105', 'Doboz', 0, 10.5, 2);"
              "insert into munka (kod, taska, pld, ajanlat, cim) values (71, 103, 1500, 0, 'A'), (70, 103, 900, 0, 'B'),"
              " (72, 105, 13, 0, 'C')");
    // "T9" does not exist, and "t101" and "T101 " differ from T101 only in case or by a space. The
    // match has to be exact, so those three must not appear in the list.
    const char* const taskak[] = {"T101", "T102", "T103", "T 104", "T\"105", "T9", "", "t101", "T101 "};
    // A fixed seed gives the same invoices on each run, so a failing round can be repeated by its
    // number.
    std::mt19937 r(11929);
    for (int n = 0; n < 40; ++n) {
        SCOPED_TRACE(n);
        TSzamla sz = Szamla();
        sz.Fej.Proforma = n % 7 == 0;
        sz.Sorok.clear();
        for (int i = 0, db = 1 + int(r() % 10); i < db; ++i) {
            // About half of the quantities are whole and half are sevenths cut to four decimals,
            // such as 100 / 7 = 14.2857, so that rounding matters. One line in five or so gets
            // type 2, which does not count towards closing.
            TSor s = Sor(QString::number(double(r() % 100000) / (r() % 2 ? 1.0 : 7.0), 'f', 4).toLatin1().constData(),
                         "1", "27", "0", "0", r() % 5 ? 0 : 2);
            s.Taska = QString::fromUtf8(taskak[r() % std::size(taskak)]);
            sz.Sorok.push_back(s);
        }
        // The read per line, as the closing list made it.
        QStringList vart;
        QStringList lattak;
        for (const TSor& s : sz.Sorok) {
            // The rules of the closing list: only plain lines with a job bag count, an unknown job
            // bag is passed over, and a repeated one appears once, at the place of its first line.
            if (s.Tipus != 0 || s.Taska.trimmed().isEmpty())
                continue;
            // concat_ws leaves nulls out, which would shift the parts after them; the coalesces
            // keep each value at its place. The outer one turns an unknown job bag into an empty
            // text.
            const QString sor = Conn()
                                    ->QueryValue(QStringLiteral(
                                                     "select coalesce((select concat_ws('|', t.szam, t.cim, coalesce(a.nev,"
                                                     " ''), coalesce(t.szamlazni, 0), coalesce(t.tas_szamlaegyseg, 0),"
                                                     " coalesce((select m.pld from munka m where m.taska = t.szam order by"
                                                     " m.kod limit 1), 0)) from taska t left join allapot a on a.kod ="
                                                     " t.allapot where t.taskaszam = $1), '')"),
                                                 {s.Taska})
                                    .toString();
            if (sor.isEmpty() || lattak.contains(s.Taska))
                continue;
            lattak << s.Taska;
            vart << s.Taska + QStringLiteral("|") + sor;
        }
        QStringList naplo;
        const auto lista = LezarandoTaskak(sz, naplo);
        QStringList kapott;
        for (const TTaskaLezaras& l : lista) {
            // Read back by the key in the entry, not by its number: a wrong key in the list would
            // bring another job bag's title and quantities and fail the comparison.
            const QString sor = Conn()
                                    ->QueryValue(QStringLiteral(
                                                     "select concat_ws('|', t.szam, t.cim, coalesce(a.nev, ''),"
                                                     " coalesce(t.szamlazni, 0), coalesce(t.tas_szamlaegyseg, 0),"
                                                     " coalesce((select m.pld from munka m where m.taska = t.szam order by"
                                                     " m.kod limit 1), 0)) from taska t left join allapot a on a.kod ="
                                                     " t.allapot where t.szam = $1"),
                                                 {l.Szam})
                                    .toString();
            kapott << l.Taskaszam + QStringLiteral("|") + sor;
            EXPECT_EQ(QStringLiteral("%1|%2").arg(l.Cim, l.Allapotnev), sor.section(QLatin1Char('|'), 1, 2));
            // The pieces of the job bag's lines, each rounded by its unit (a
            // proforma's first line counts none, as the closing list had it).
            qint64 darab = 0;
            bool elso = true;
            for (const TSor& s : sz.Sorok)
                if (s.Tipus == 0 && s.Taska == l.Taskaszam) {
                    // Part 4 of the text is the invoicing unit. Below 1 the quantity itself is
                    // rounded: 14.2857 on T 104 with unit 0.5 counts as 14. Otherwise the product
                    // is: with unit 2 the same quantity is 28.5714, counted as 29. Each line is
                    // rounded before adding, as rounding the sum could differ.
                    const TBcd egyseg = Bcd(sor.section(QLatin1Char('|'), 4, 4).toLatin1().constData());
                    const qint64 d = egyseg < TBcd(1) ? s.Db.Rounded(0).ToInt64()
                                                      : TervixSzamlaData::KerekitesEgeszre(s.Db * egyseg).ToInt64();
                    darab += elso && sz.Fej.Proforma ? 0 : d;
                    elso = false;
                }
            EXPECT_EQ(l.Mostani, darab);
        }
        EXPECT_EQ(kapott, vart);
        EXPECT_EQ(naplo.filter(QStringLiteral("Lezárható táska: ")).size(), vart.size());
    }
}

TEST_F(SzamlaMentes, RefusalsOfTheWriteLeaveNothing)
{
    TSzamla sz = Szamla();
    // Set after the line was built with 5 %, so it has no exemption code. The message counts lines
    // from 1, hence the second line is named as 2.
    sz.Sorok[1].Afa = TBcd();
    sz.Sorok[1].Nev = QStringLiteral("Könyv");
    EXPECT_EQ(tvxtest::RaisedMessage([&] { Ment(sz); }),
              QStringLiteral("A(z) 2. tétel (Könyv) 0%-os, de nincs NAV adómentességi kódja!"));
    // An issue date earlier than the last invoice's, found under the lock.
    Ment(Szamla());
    TSzamla korabbi = Szamla();
    // The invoice saved just before is dated 2021-03-01, two days later than this one.
    korabbi.Fej.Kelt = EncodeDate(2021, 2, 27);
    EXPECT_EQ(tvxtest::RaisedMessage([&] { Ment(korabbi); }),
              QStringLiteral("A számla kelte korábbi, mint az utolsó számla kelte! 2021.03.01."));
    EXPECT_EQ(Ertek("select count(*) || ' ' || max(szamlaszam) from szamfo"), "1 21/0001");
    // Once the user has accepted the earlier date the same invoice is saved. It gets 21/0002, the
    // number right after the last one, so the refused attempt used up none.
    korabbi.KorabbiKeltElfogadva = true;
    EXPECT_EQ(Ment(korabbi).Szamlaszam, "21/0002");
}

TEST_F(SzamlaMentes, ChecksBeforeTheWriteAskAndStopWithTheirMessages)
{
    QStringList naplo;
    {
        TSzamla sz = Szamla();
        // The smallest departure from 1 is enough: a forint invoice has to have a rate of exactly
        // 1, and this check only has an OK, so the result is false.
        sz.Fej.Arfolyam = Bcd("1.0001");
        TDialogScript s;
        s.Expect(QStringLiteral("A számla devizaneme HUF, de az árfolyam értéke nem 1!"), QStringLiteral("OK"),
                 TDialogScript::Exact);
        EXPECT_FALSE(Ellenorzes(sz, naplo));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    {
        TSzamla sz = Szamla();
        // Two faults that can be overruled are gathered into one question, and "Igen" lets the
        // invoice through. The cases after this one have only an OK and stop it.
        sz.Sorok[0].Afa = TBcd(10);
        sz.Fej.Nev.clear();
        TDialogScript s;
        // The dialog shows each "\r" of the text as a line break.
        s.Expect(QStringLiteral("A program a következő hibákat találta:\nA vevő név üres!\nEgy vagy több tétel ÁFA"
                                " értéke (10) eltér a megadhatóaktól!\nEnnek ellenére folytatja?"),
                 QStringLiteral("Igen"), TDialogScript::Exact);
        EXPECT_TRUE(Ellenorzes(sz, naplo));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    const struct {
        const char* Nev;
        std::function<void(TSzamla&)> Allit;
        const char* Uzenet;
    } megallok[] = {
        {"no rate", [](TSzamla& s) { s.Fej.Arfolyam = TBcd(); }, "Nincs árfolyam!"},
        {"a negative rate", [](TSzamla& s) { s.Fej.Arfolyam = TBcd(-1); }, "Érvénytelen árfolyam!"},
        {"a unit missing", [](TSzamla& s) { s.Sorok[1].Me.clear(); }, "A mennyiségi egységek kitöltése kötelező!"},
        {"0 % without its code", [](TSzamla& s) { s.Sorok[1].Afa = TBcd(); s.Sorok[1].NavAdomentesId.clear(); },
         "Egy 0% áfás téltel (NAV 0% adómentes) adóneme üres a VTSZ törzsben! Kitöltése kötelező!"},
    };
    for (const auto& e : megallok) {
        SCOPED_TRACE(e.Nev);
        TSzamla sz = Szamla();
        e.Allit(sz);
        TDialogScript s;
        s.Expect(QString::fromUtf8(e.Uzenet), QStringLiteral("OK"), TDialogScript::Exact);
        EXPECT_FALSE(Ellenorzes(sz, naplo));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // A domestic tax number of VAT code 4 without a group number asks; the
    // online check is skipped with a log line while its subsystem is absent.
    Db().Exec("update partner set adoszam = '12345678-4-42', par_adoszamnavvalid = false where code = 5");
    TSzamla sz = Szamla();
    sz.Fej.Adoszam = QStringLiteral("12345678-4-42");
    {
        TDialogScript s;
        s.Expect(QStringLiteral("Az adószám 4-es adókódú. Nincs megadva az 5-ös adókódú csoport adószám!"),
                 QStringLiteral("Nem"));
        // Emptied so that the log line looked for afterwards can only come from this call.
        naplo.clear();
        EXPECT_FALSE(Ellenorzes(sz, naplo));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        EXPECT_TRUE(naplo.join(' ').contains("Adószám ellenőrzés kihagyva")) << naplo.join('\n').toStdString();
    }
    // With a group number of VAT code 5 nothing is asked.
    sz.Fej.CsoportAdoszam = QStringLiteral("12345678-5-42");
    TDialogScript s;
    EXPECT_TRUE(Ellenorzes(sz, naplo));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

TEST_F(SzamlaMentes, LinePreChecksOfTheInstallationsNameTheFirstError)
{
    Db().Exec("insert into vtsz (kod, nev, afa) values ('4911', 'Nyomtatvány', 27)");
    const struct {
        const char* Nev;
        int Telepites;
        const char* Vtsz;
        const char* Db;
        const char* Hiba;
    } esetek[] = {
        {"an empty code", 142, "", "1", "A beírt VTSZ szám üres!"},
        {"a code missing", 142, "4820", "1", "A megadott VTSZ (\"4820\") hiányzik a törzsből!"},
        {"a known code", 142, "4911", "1", ""},
        {"quantity 0 on 142", 142, "4911", "0", ""},
        {"quantity 0 on family 1", 111, "4911", "0", "A mennyiség vagy bruttó ár 0!"},
    };
    // The faulty line is the second one with a good line before it, so the check has to go through
    // the lines and not stop at the first.
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.Nev);
        // The same quantity of 0 passes at 142 and is refused at 111, so the rule belongs to the
        // installation and not to the line.
        tvxtest::TInstallationScope ny{e.Telepites};
        TSzamla sz = Szamla();
        for (TSor& s : sz.Sorok)
            s.Vtsz = QStringLiteral("4911");
        sz.Sorok[1].Vtsz = QString::fromLatin1(e.Vtsz);
        sz.Sorok[1].Db = Bcd(e.Db);
        QStringList naplo;
        EXPECT_EQ(KonyveloiFeladasHiba(sz, naplo), QString::fromUtf8(e.Hiba));
    }
    {
        // The lines made by Sor have no VTSZ, so the check fails at once. The question is whether
        // to break off the closing, so "Igen" means stop and gives false.
        TSzamla sz = Szamla();
        QStringList naplo;
        TDialogScript s;
        s.Expect(QStringLiteral("A hiba oka:\nA beírt VTSZ szám üres!\nMegszakítja a számla lezárási folyamatot?"),
                 QStringLiteral("Igen"));
        EXPECT_FALSE(KonyveloiFeladasElellenorzes(sz, naplo));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }

    // Installations 325 and 485.
    const struct {
        const char* Nev;
        std::function<void(TSzamla&)> Allit;
        const char* Hiba;
    } tetelek[] = {
        {"four letters", [](TSzamla& s) { s.Fej.Dev = QStringLiteral("EURO"); }, "A devizanemnek 3 karakteresnek kell lennie!"},
        {"a code not a number", [](TSzamla& s) { s.Sorok[1].Vtsz = QStringLiteral("49a"); },
         "A VTSZ nem lehet üres, illetve nem egész pozitív szám!"},
        {"no job bag", [](TSzamla& s) { s.Sorok[0].Taska.clear(); }, "A táskaszám megadása kötelező!"},
        {"an unknown job bag", [](TSzamla& s) { s.Sorok[0].Taska = QStringLiteral("T9"); },
         "Az adott táskaszám nem található a táskák között!(\"T9\")"},
    };
    for (const auto& e : tetelek) {
        SCOPED_TRACE(e.Nev);
        // The invoice is correct in all that is checked here before Allit spoils one field, so the
        // message can only come from that field.
        TSzamla sz = Szamla();
        for (TSor& s : sz.Sorok) {
            s.Vtsz = QStringLiteral("4911");
            s.Taska = QStringLiteral("T101");
        }
        e.Allit(sz);
        EXPECT_EQ(tvxtest::RaisedMessage([&] { TetelElellenorzes(sz); }), QString::fromUtf8(e.Hiba));
    }
    TSzamla sz = Szamla();
    // Spaces and small letters do not hide the old name of the forint. The call replaces it with
    // HUF in the invoice and then aborts, so the user sees the change before going on; a second
    // call finds the corrected currency and passes this check.
    sz.Fej.Dev = QStringLiteral(" ft ");
    for (TSor& s : sz.Sorok) {
        s.Vtsz = QStringLiteral("4911");
        s.Taska = QStringLiteral("T101");
    }
    {
        TDialogScript s;
        s.Expect(QStringLiteral("A \"Ft\" devizanem helyett \"HUF\" használandó!"), QStringLiteral("OK"));
        EXPECT_THROW(TetelElellenorzes(sz), EAbort);
        EXPECT_EQ(sz.Fej.Dev, "HUF");
    }
    // A quantity of 0 is only asked about. With the answer "Nem" the routine stops by an exception
    // with its own text, unlike the silent abort at the currency.
    sz.Sorok[0].Db = TBcd();
    TDialogScript s;
    s.Expect(QStringLiteral("A számla 0-s mennyisége(ke)t is tartalmaz."), QStringLiteral("Nem"));
    EXPECT_EQ(tvxtest::RaisedMessage([&] { TetelElellenorzes(sz); }), QStringLiteral("Felhasználói megszakítás!"));

    // The credit check's HUF amounts, each rounded up.
    TSzamla eur = Szamla(6, "EUR", "385.55");
    // Net and VAT are converted and rounded up separately: 397 124.211 gives 397 125 and 22
    // 400.455 gives 22 401.
    qint64 n = 0, a = 0;
    KintlevosegSzamitas(eur, n, a);
    EXPECT_EQ(n, 397125);   // 1030.02 × 385.55 = 397124.211
    EXPECT_EQ(a, 22401);    // 58.10 × 385.55 = 22400.455
    EXPECT_TRUE(KintlevosegEllenorzesKell(eur));
    // Paying by card leaves no debt behind, so the credit check is not needed; with a transfer (2)
    // it was.
    eur.Fej.Fizmod = 4;
    EXPECT_FALSE(KintlevosegEllenorzesKell(eur));
}

// A failure at every statement of the write leaves every table as it was
// (no number taken, no message sent); the run that gets through commits.
// Over random invoices (codes and job bags known, unknown, empty, repeated
// and with spaces), the line checks reading every line's code and job bag
// by one statement give the message and log of a statement per line.
TEST_F(SzamlaMentes, LineChecksByOneStatementEqualTheStatementPerLine)
{
    // The code " 4909" is stored with a space in front. On an invoice only the same text counts as
    // known, while "4909" without the space does not.
    Db().Exec("insert into vtsz (kod, nev, afa) values ('4911', 'Nyomtatvány', 27), ('4820', 'Füzet', 27),"
              " (' 4909', 'Kártya', 27)");
    const char* const vtszek[] = {"4911", "4820", " 4909", "4909", "4819", "", "49a"};
    const char* const taskak[] = {"T101", "T102", "T101 ", "T9", "", " "};
    // The rule written out line by line, as the expected result. It stops at the first faulty
    // line, so the log has the codes up to and including that line and then the reason; with no
    // fault it ends with an empty reason.
    const auto soronkentKonyveloi = [](const TSzamla& Sz, QStringList& Naplo) {
        Naplo << QStringLiteral("Előellenőrzés az könyvelői rendszerbe feladáshoz.");
        for (const TSor& s : Sz.Sorok) {
            Naplo << QStringLiteral("VTSZ kód: \"") + s.Vtsz + QStringLiteral("\" ");
            QString hiba;
            if (s.Vtsz.isEmpty()) {
                hiba = QStringLiteral("A beírt VTSZ szám üres!");
            } else {
                const int db =
                    Conn()->QueryValue(QStringLiteral("select count(*) from vtsz where kod = $1"), {s.Vtsz}).toInt();
                if (db == 0)
                    hiba = QStringLiteral("A megadott VTSZ (\"") + s.Vtsz + QStringLiteral("\") hiányzik a törzsből!");
            }
            if (!hiba.isEmpty()) {
                Naplo << QStringLiteral("A hiba oka, ha volt: ") + hiba;
                return hiba;
            }
        }
        Naplo << QStringLiteral("A hiba oka, ha volt: ");
        return QString();
    };
    // The order inside a line matters, since only the first fault is told: the code has to be a
    // positive whole number, then the job bag has to be given, then it has to exist. Spaces around
    // the code do not matter here, so " 4909" passes this check.
    const auto soronkentTetel = [](const TSzamla& Sz) {
        for (const TSor& s : Sz.Sorok) {
            bool ok = false;
            if (s.Vtsz.trimmed().toLongLong(&ok) < 1 || !ok)
                return QStringLiteral("A VTSZ nem lehet üres, illetve nem egész pozitív szám!");
            if (s.Taska.trimmed().isEmpty())
                return QStringLiteral("A táskaszám megadása kötelező!");
            if (Conn()->QueryValue(QStringLiteral("select count(*) from taska where taskaszam = $1"), {s.Taska}).toInt()
                == 0)
                return QStringLiteral("Az adott táskaszám nem található a táskák között!(\"%1\")").arg(s.Taska);
        }
        return QString();
    };
    tvxtest::TInstallationScope ny{142};
    std::mt19937 r(11920);
    int hibas = 0;
    for (int n = 0; n < 60; ++n) {
        SCOPED_TRACE(n);
        TSzamla sz = Szamla();
        // One to twelve copies of the standard line, so the checks see single lines as well as
        // longer invoices with repeated codes and job bags.
        sz.Sorok.resize(1 + r() % 12, sz.Sorok[0]);
        for (TSor& s : sz.Sorok) {
            // Mostly good lines, so that a fault shows late in the invoice too.
            s.Vtsz = QString::fromLatin1(r() % 3 ? "4911" : vtszek[r() % std::size(vtszek)]);
            s.Taska = QString::fromLatin1(r() % 3 ? "T101" : taskak[r() % std::size(taskak)]);
        }
        QStringList naplo, vartNaplo;
        const QString vart = soronkentKonyveloi(sz, vartNaplo);
        EXPECT_EQ(KonyveloiFeladasHiba(sz, naplo), vart);
        EXPECT_EQ(naplo, vartNaplo);
        const QString vartTetel = soronkentTetel(sz);
        hibas += !vart.isEmpty() + !vartTetel.isEmpty();
        // No exception gives no message, which is taken as an empty text and equals the expected
        // result of a faultless invoice.
        EXPECT_EQ(tvxtest::RaisedMessage([&] { TetelElellenorzes(sz); }).value_or(QString()), vartTetel);
    }
    // Each of the 60 invoices can add up to two faults, 120 in all. The two limits make sure that
    // the random data holds plenty of both faulty and faultless checks, as otherwise the
    // comparison would prove little.
    EXPECT_GT(hibas, 20);
    EXPECT_LT(hibas, 100) << "clean invoices among them";
}

TEST_F(SzamlaMentes, AFailureAtEveryStatementOfTheWriteLeavesEveryTable)
{
    Ment(Szamla());   // a previous invoice, so the partner's debt changes
    // This invoice is meant to touch as many tables as it can: foreign currency, cash, a line of
    // another type, a job bag to close, an attachment and a workflow. A write it did not cause
    // would have no failure tried at it.
    TSzamla sz = Szamla(6, "EUR", "385.55", 1);
    sz.Sorok.push_back(Sor("2", "7.5", "27", "0", "0", 1));
    sz.Taskak = {Lezaras("T101", 101, true, true, true)};
    // The attachments and the workflow closing are written by the same transaction.
    sz.Csatolmanyok = {{QStringLiteral("Megrendelő"), QStringLiteral("/tmp/megrendelo.pdf"), QStringLiteral("aláírt"),
                        QStringLiteral("teszt"), EncodeDateTime(2021, 3, 1, 10, 0, 0, 0)}};
    SzData::Rekord().Folyamatlezaras = true;
    Db().Exec("insert into folyamat (taska, terulet) values ('T101', 3)");
    int kuldottHibaUtan = 0;
    const auto elotte = Uzenetek.size();
    // The helper runs the save again and again, failing it at one statement after another until a
    // run gets through, and gives the number of statements. The limit of 10 guards against a run
    // that reached hardly any of them.
    const int n = keszletinvariansok::HibaMindenUtasitasnal(Conn(), [&] {
        const auto e = Uzenetek.size();
        try {
            Ment(sz);
        } catch (...) {
            // A message already sent cannot be taken back by the rollback, so a failed save that
            // added one is counted. The exception is passed on because the helper needs to see it.
            kuldottHibaUtan += Uzenetek.size() != e;
            throw;
        }
        return true;
    });
    EXPECT_GT(n, 10);
    EXPECT_EQ(kuldottHibaUtan, 0) << "a failed save sent a message";
    EXPECT_GT(Uzenetek.size(), elotte) << "the save that committed sent its to-do message";
    const QStringList h = Megsertesek();
    EXPECT_TRUE(h.isEmpty()) << h.join("\n").toStdString();
    // After all the failed attempts the save that got through still has the very next number.
    EXPECT_EQ(Ertek("select string_agg(szamlaszam, ',' order by szamlaszam) from szamfo"), "21/0001,21/0002");
    EXPECT_EQ(Ertek("select string_agg(tipus || ' ' || nev || ' ' || file, ',') from fajlok where kod ="
                    " (select kod from szamfo where szamlaszam = '21/0002')"),
              "KSZ Megrendelő /tmp/megrendelo.pdf");
    EXPECT_EQ(Ertek("select allapot || ' ' || elkuldve from folyamat"), "4 true");
}

// A step failing after the commit stays queued with its message; a rerun
// finishes it once and never repeats a done step.
TEST_F(SzamlaMentes, FollowUpStepsAfterTheCommitAreRetriedUntilDoneOnce)
{
    QMap<QString, int> futott;
    bool nyomtatoHibas = true;
    // Three step types get a handler; ESZAMLA and AUTOESEMENY are left without one to show that
    // such steps wait and do not count as done. The type is captured by value, as the loop
    // variable is gone when the handler is called.
    for (const QString& t : {QStringLiteral("NAV"), QStringLiteral("NYOMTATAS"), QStringLiteral("EDI")})
        Regisztral(t, [&, t](int) {
            if (t == QLatin1String("NYOMTATAS") && nyomtatoHibas)
                throw Exception(QStringLiteral("A nyomtató nem elérhető."));
            ++futott[t];
        });
    const TMentett m = Ment(Szamla());
    // NAV and EDI are done. EDI comes after the printing in the queue, so the failed printing did
    // not hold up the steps behind it.
    EXPECT_EQ(UtomunkaFeldolgozas(), 2);
    EXPECT_EQ(Ertek(QStringLiteral("select string_agg(tipus || ':' || coalesce(hiba, '-'), ',' order by sorrend) from"
                                   " szamla_utomunka where kesz is null and szamfo_kod = %1")
                        .arg(m.Kod)),
              "ESZAMLA:-,NYOMTATAS:A nyomtató nem elérhető.,AUTOESEMENY:-");
    nyomtatoHibas = false;
    // Only the printing is left for a handler: the steps done before are not run again. The run
    // after that finds nothing to do.
    EXPECT_EQ(UtomunkaFeldolgozas(), 1);
    EXPECT_EQ(UtomunkaFeldolgozas(), 0);
    EXPECT_EQ(futott.value("NAV"), 1);
    EXPECT_EQ(futott.value("NYOMTATAS"), 1);
    EXPECT_EQ(futott.value("EDI"), 1);
    EXPECT_EQ(Ertek("select count(*) from szamla_utomunka where kesz is null"), "2") << "steps without a handler wait";
}

TEST_F(SzamlaMentes, AHeldParameterRowFailsTheSaveWithoutANumber)
{
    // A second connection is needed, since a row lock holds back other transactions but not the
    // one that took it.
    TPgConnection masik;
    masik.SetDatabase(Db().Name());
    masik.Connect();
    TPgTransaction tartja(&masik);
    // Locks the row with the number counters, as a save on another workstation would, until the
    // rollback further on.
    masik.QueryValue(QStringLiteral("select jel from szadm for update"));
    const QString hiba = tvxtest::RaisedMessage([&] { Ment(Szamla()); }).value_or(QString());
    // The save does not wait for the other client without limit: the database breaks it off, and
    // this text comes from the server's own message.
    EXPECT_TRUE(hiba.contains("lock timeout")) << hiba.toStdString();
    tartja.Rollback();
    EXPECT_EQ(Ertek("select count(*) from szamfo"), "0");
    // The first number is still free, so the failed save took none.
    EXPECT_EQ(Ment(Szamla()).Szamlaszam, "21/0001");
}

// The start-up assigns the lower layers' hooks to the real routines.
TEST_F(SzamlaMentes, StartUpAssignsThePartnerDebtAndTheCalculationCheck)
{
    InvoicingInit::Initialization();
    Ment(Szamla());
    // Spoils the stored debt on purpose, so the 1 088 read afterwards can only come from the new
    // calculation.
    Db().Exec("update partner set tartozas = 0 where code = 5");
    SzamlaSzolgaltatas::PartnerTartozasFrissites(5);
    EXPECT_EQ(Ertek("select tartozas from partner where code = 5"), "1088");
    ASSERT_TRUE(bool(InvoicingHooks.CheckSzamlaTaskaAranyProc));
    EXPECT_TRUE(InvoicingHooks.CheckSzamlaTaskaAranyProc(101, 0));
    // The start-up filled hooks and a handler that are shared by the whole process. They are
    // emptied again so that later tests run without them, as they expect.
    Regisztral(QStringLiteral("AUTOESEMENY"), nullptr);
    InvoicingHooks.PartnerTartozasFrissitesProc = nullptr;
    InvoicingHooks.CheckSzamlaTaskaAranyProc = nullptr;
}

// On the 427 family the start-up's posting step writes the invoice's files
// after the commit, and a failed posting is shown and stays pending until a
// rerun posts it; a partner with a QC print-shop code gets its network
// record once; the editor's folder check warns of a missing folder.
TEST_F(SzamlaMentes, StartUpPostsThe427FilesAndTheQCRecordAsFollowUpSteps)
{
    tvxtest::TInstallationScope nyomda{427};
    QTemporaryDir mappa;
    ASSERT_TRUE(mappa.isValid());
    GlobalOpcioTabla()->Refresh();
    // A folder that does not exist, so both the editor's check and the posting fail at first.
    GlobalOpcioTabla()->WriteText(QStringLiteral("feladasdir"), mappa.path() + "/nincs");
    // The posting folder has to be read again after each change of the option, here and when the
    // good folder is set.
    HurolFeladas::FeladasKonyvtarUjraolvasas();
    tvxtest::THttpsServer server;
    // A local server that accepts each POST, so the network record can be sent without leaving the
    // machine and the requests can be counted.
    server.Handle("POST", "*", [](const tvxtest::THttpsRequest&) { return tvxtest::THttpsReply::Text(200, ""); });
    BeszerzesSzolgaltatas::TvxConAlapSzolgaltatas(
        {server.Url(QString()), QStringLiteral("v2"), QStringLiteral("só"), tvxtest::TTestCa::Default().CaFile()});
    // The code has spaces around it; the record stored further on has 12 without them.
    Db().Exec("update partner set qc_nyomdakod = ' 12 ' where code = 5");
    InvoicingInit::Initialization();
    {
        TDialogScript script;
        script.Expect("A feladás könyvtár hibás v. nem elérhető!\r\n" + mappa.path() + "/nincs\r\n", "OK");
        UjSzamla::FeladasiKonyvtarEllenorzesProc();
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }

    const TMentett m = Ment(Szamla());
    const QString k = QString::number(m.Kod);
    {
        TDialogScript script;
        script.Expect("A számla feladása (kód: " + k + "Szám: 21/0001) nem sikerült!", "OK");
        // Both steps are tried in this run: the posting fails and stays in the queue with its
        // error, while the network record is written already.
        UtomunkaFeldolgozas();
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
    EXPECT_EQ(Ertek("select string_agg(tipus, ',' order by sorrend) from szamla_utomunka where kesz is null and"
                    " hiba is not null"),
              "KESZLET");
    EXPECT_EQ(Ertek("select count(*) from tvxcon"), "1");

    GlobalOpcioTabla()->WriteText(QStringLiteral("feladasdir"), mappa.path());
    HurolFeladas::FeladasKonyvtarUjraolvasas();
    // The second run has only the posting to make up for. Its two files are named after the
    // invoice's code, not its number, as the number has a slash in it.
    UtomunkaFeldolgozas();
    EXPECT_TRUE(QFile::exists(mappa.filePath(k + ".szf")));
    EXPECT_TRUE(QFile::exists(mappa.filePath(k + ".szt")));
    EXPECT_EQ(Ertek("select string_agg(concat_ws('|', nyomdakod, cegkod, muvelet, adat, megjegyzes, x_ins_user), ',')"
                    " from tvxcon"),
              QStringLiteral("12|0|10|%1|21/0001|7").arg(k))
        << "company 1 as 0, sent once";
    // One request after two runs of the queue: the finished step was not sent again.
    EXPECT_EQ(server.RequestCount(), 1);
    EXPECT_EQ(Ertek("select count(*) from szamla_utomunka where tipus in ('KESZLET', 'QC') and kesz is null"), "0");

    PurchasingHooks.TvxConTokenDigestProc = nullptr;
    PurchasingHooks.TvxConKuldesProc = nullptr;
    PurchasingHooks.TvxConUzenetKuldesProc = nullptr;
    for (const QString& t : UtomunkaTipusok)
        Regisztral(t, nullptr);
    UjSzamla::FeladasiKonyvtarEllenorzesProc = nullptr;
    InvoicingHooks.PartnerTartozasFrissitesProc = nullptr;
    InvoicingHooks.CheckSzamlaTaskaAranyProc = nullptr;
}

// --- Several workstations --------------------------------------------------------------

constexpr int Gyerekek = 4;
// Five outgoing invoices and one proforma per child; the totals checked by the parent are
// calculated from this.
constexpr int GyerekSzamlai = 6;

// The DISABLED_ prefix keeps it out of an ordinary run. ConcurrentClientsGetDistinctGaplessNumbers
// starts it in processes of their own and passes the database and the child's number in the
// environment.
TEST(SzamlaMentesGyerek, DISABLED_Mentesek)
{
    const QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    TPgConnection conn;
    conn.SetDatabase(env.value("TVX_SZ_DB"));
    conn.SetApplicationName(QStringLiteral("tervix invoice child"));
    conn.Connect();
    // The code under test also reaches the database through the global connection, so the child's
    // own connection has to be put there before anything is saved.
    tvxtest::TGlobalConnectionScope scope(&conn);
    tvxtest::TInstallationScope ny{375};
    // Each child works as a user of its own, 900 to 903.
    tvxtest::TUserScope user{900 + env.value("TVX_SZ_N").toInt()};
    SzData::Felejt();
    for (int i = 0; i < GyerekSzamlai; ++i) {
        // Mixes partners, currencies and payment modes: i = 0 is a EUR transfer for partner 6, i =
        // 1 forints in cash for partner 5, i = 3 EUR in cash for partner 5. The children thus
        // compete for the same two partner rows as well as for the counters.
        TSzamla sz = Szamla(i % 2 ? 5 : 6, i % 3 ? "HUF" : "EUR", i % 3 ? "1" : "390.12", i % 2 ? 1 : 2);
        sz.Fej.Proforma = i == 5;
        try {
            TPgTransaction tr(&conn);
            Mentes(tr, sz);
            tr.Commit();
        } catch (const Exception& e) {
            // Reported without ending the loop, so the remaining invoices are still tried and the
            // parent gets all the failures of the child.
            ADD_FAILURE() << "invoice " << i << ": " << e.Message().toStdString();
        }
    }
}

TEST_F(SzamlaMentes, ConcurrentClientsGetDistinctGaplessNumbers)
{
    std::vector<std::unique_ptr<tvxtest::TChildTest>> gyerekek;
    // All children are started before the first is waited for. Waiting inside this loop would run
    // them one after another, and nothing would compete.
    for (int n = 0; n < Gyerekek; ++n) {
        gyerekek.push_back(std::make_unique<tvxtest::TChildTest>(QStringLiteral("SzamlaMentesGyerek.DISABLED_Mentesek")));
        gyerekek.back()->Env("TVX_SZ_DB", Db().Name()).Env("TVX_SZ_N", QString::number(n));
        gyerekek.back()->Start();
    }
    for (auto& g : gyerekek) {
        const tvxtest::TChildResult r = g->Wait();
        EXPECT_TRUE(r.Ok()) << r.Output.toStdString() << r.Errors.toStdString();
    }
    // 4 × 5 = 20 invoices. The counters hold the next number to give out, so they have to stand at
    // 21 and 5; a higher value would mean a number lost.
    EXPECT_EQ(Ertek("select count(*) from szamfo"), QString::number(Gyerekek * (GyerekSzamlai - 1)));
    EXPECT_EQ(Ertek("select count(*) from pszamfo"), QString::number(Gyerekek));
    const QStringList h = Megsertesek();
    EXPECT_TRUE(h.isEmpty()) << h.join("\n").toStdString();
    EXPECT_EQ(Ertek("select szamla1 || ' ' || pszamla from szadm"),
              QStringLiteral("%1 %2").arg(Gyerekek * (GyerekSzamlai - 1) + 1).arg(Gyerekek + 1));
}

TEST_F(SzamlaMentes, TheHeadKeepsItsTextsBankAndDatesAsTheEditorHeldThem)
{
    TSzamla sz = Szamla();
    sz.Fej.Memo = QStringLiteral("Megjegyzés sor\r\nmásodik sor");
    sz.Fej.Zaro = QStringLiteral("Köszönjük!");
    sz.Fej.Szekhely = QStringLiteral("1111 Budapest, Fő tér 1.");
    sz.Fej.Cg = QStringLiteral("01-09-123456");
    sz.Fej.Swift = QStringLiteral("OTPVHUHB");
    sz.Fej.IsoOrszagkod = QStringLiteral("HU");
    sz.Fej.PartnerBankNev = QStringLiteral("K&H");
    sz.Fej.PartnerBankSzam = QStringLiteral("10400000-00000000");
    // A day before the issue date, so a save that filled in the issue date instead would show.
    sz.Fej.SzamvitelDatum = EncodeDate(2021, 2, 28);
    sz.Fej.Tirvalesk = true;
    // The head of a proforma goes to another table, so the same texts are checked in both.
    for (bool proforma : {false, true}) {
        SCOPED_TRACE(proforma);
        sz.Fej.Proforma = proforma;
        const TMentett m = Ment(sz);
        EXPECT_EQ(Ertek(QStringLiteral("select concat_ws('|', memo, zaro, szekhely, cg, swift, iso_orszagkod, partnerbanknev,"
                                       " partnerbankszam, szamviteli_datum, tirvalesk) from %1szamfo where kod = %2")
                            .arg(proforma ? QStringLiteral("p") : QString())
                            .arg(m.Kod)),
                  QStringLiteral("Megjegyzés sor\r\nmásodik sor|Köszönjük!|1111 Budapest, Fő tér 1.|01-09-123456|OTPVHUHB|HU|"
                                 "K&H|10400000-00000000|2021-02-28|t"));
    }
}

// The lines go in one statement of one array per column: over a mix of
// lines (empty and accented texts, numbers past the columns' scale and
// negative, categories, serial ranges and codes left out as 0) they are the
// rows, in order, that an insert of a row of values per line writes, on an
// invoice and on a proforma.
TEST_F(SzamlaMentes, TheLinesInOneStatementAreTheRowsOfAnInsertPerLine)
{
    TSzamla sz = Szamla();
    sz.Sorok.clear();
    const char* const db[] = {"3", "0.12345", "-2", "1000000", "0"};
    const char* const netto[] = {"10.005", "0.1234567", "-99.99", "1", "12345.678901"};
    const char* const afa[] = {"27", "5", "18", "27", "0"};
    for (int i = 0; i < 60; ++i) {
        // The quantity changes with each line and the price with each fifth, so all 25 pairs of
        // the two lists occur. The rate goes along with the quantity, and the lines of 0 % get
        // their exemption code from Sor.
        TSor s = Sor(db[i % 5], netto[(i / 5) % 5], afa[i % 5], i % 7 == 0 ? "12.5" : "0", i % 11 == 0 ? "3" : "0",
                     i % 3);
        // Quotation marks, a backslash, a comma and braces are the characters with a meaning
        // inside an array's text form. A wrong quoting would split or change the name.
        s.Nev = i % 4 == 0 ? QString() : QStringLiteral("Tétel ő ű \"%1\" ' \\ ,{}").arg(i);
        s.Taska = i % 6 == 0 ? QString() : QStringLiteral("T%1").arg(i % 9);
        s.Vtsz = i % 2 == 0 ? QStringLiteral("4911") : QString();
        s.Me = i % 5 == 0 ? QString() : QStringLiteral("db");
        s.Adattipus = i % 4 == 1 ? 4 : 0;
        s.Adat = s.Adattipus ? QStringLiteral("adat %1").arg(i) : QString();
        s.Jel = i % 10 == 0 ? QStringLiteral("S") : QString();
        // 5 000 000 000 does not fit in 32 bits, so a column or array of too narrow a type would
        // show here. Most lines have no range and keep the 0, which has to be stored as null.
        s.Szamtol = i % 10 == 0 ? 5000000000LL + i : 0;
        s.Szamig = s.Szamtol ? s.Szamtol + 99 : 0;
        s.Kateg = i % 8 == 0 ? 7 : 0;
        s.Kategnev = s.Kateg ? QStringLiteral("Kat") : QString();
        s.Cikkszam = i % 9 == 0 ? QStringLiteral("C-%1").arg(i) : QString();
        s.Termekkategoria = i % 5 == 1 ? 41 : 0;
        s.Kontir = QStringLiteral("91%1").arg(i % 3);
        s.Khkod = i % 2 ? QStringLiteral("KH") : QString();
        sz.Sorok.push_back(s);
    }
    // The columns compared. The row's id and the invoice's code are left out, as they differ
    // between the two ways of writing.
    const QString oszlopok = QStringLiteral(
        "tipus, taska, taskateg_kod, nev, vtsz, me, db, netto, eng, felar, afa, nav_adomentes_id, adattipus, adat, jel,"
        " szamtol, szamig, kateg, kategnev, szamal_cikkszam, kontir, khkod");
    for (bool proforma : {false, true}) {
        SCOPED_TRACE(proforma);
        sz.Fej.Proforma = proforma;
        const QString tabla = proforma ? QStringLiteral("pszamal") : QStringLiteral("szamal");
        const TMentett m = Ment(sz);
        // The reference rows go into the same table under the negative of the invoice's code, so
        // they stay apart from the rows of the save. The conditions write out the rule that a 0 in
        // a category, a serial number or a product category is stored as null.
        for (const TSor& s : sz.Sorok)
            PgInsertRow(Conn(), tabla,
                        {{QStringLiteral("kod"), -m.Kod},
                         {QStringLiteral("tipus"), s.Tipus},
                         {QStringLiteral("taska"), s.Taska},
                         {QStringLiteral("taskateg_kod"), s.Termekkategoria == 0 ? QVariant() : QVariant(s.Termekkategoria)},
                         {QStringLiteral("nev"), s.Nev},
                         {QStringLiteral("vtsz"), s.Vtsz},
                         {QStringLiteral("me"), s.Me},
                         {QStringLiteral("db"), QVariant::fromValue(s.Db)},
                         {QStringLiteral("netto"), QVariant::fromValue(s.Netto)},
                         {QStringLiteral("eng"), QVariant::fromValue(s.Eng)},
                         {QStringLiteral("felar"), QVariant::fromValue(s.Felar)},
                         {QStringLiteral("afa"), QVariant::fromValue(s.Afa)},
                         {QStringLiteral("nav_adomentes_id"), s.NavAdomentesId},
                         {QStringLiteral("adattipus"), s.Adattipus},
                         {QStringLiteral("adat"), s.Adat},
                         {QStringLiteral("jel"), s.Jel},
                         {QStringLiteral("szamtol"), s.Szamtol == 0 ? QVariant() : QVariant(s.Szamtol)},
                         {QStringLiteral("szamig"), s.Szamig == 0 ? QVariant() : QVariant(s.Szamig)},
                         {QStringLiteral("kateg"), s.Kateg == 0 ? QVariant() : QVariant(s.Kateg)},
                         {QStringLiteral("kategnev"), s.Kategnev},
                         {QStringLiteral("szamal_cikkszam"), s.Cikkszam},
                         {QStringLiteral("kontir"), s.Kontir},
                         {QStringLiteral("khkod"), s.Khkod}},
                        QStringLiteral("id"));
        // Ordering by id gives the order of insertion, so lines that changed places in the common
        // statement would be noticed.
        auto sorok = [&](int Kod) {
            return Ertek(QStringLiteral("select string_agg(row(%1)::text, E'\\n' order by id) from %2 where kod = %3")
                             .arg(oszlopok, tabla)
                             .arg(Kod));
        };
        const QString egyben = sorok(m.Kod);
        // 60 lines have 59 breaks between them, and no text in them contains one. The count makes
        // sure that two empty results are not taken for equal.
        EXPECT_EQ(egyben.count(QLatin1Char('\n')), 59);
        EXPECT_EQ(egyben, sorok(-m.Kod));
    }
}

TEST_F(SzamlaMentes, AZeroRateLineNeedsAKnownExemptionCode)
{
    tvxtest::TKonstansScope konstansok;
    TSzamla sz = Szamla();
    sz.Sorok[1].Afa = TBcd();
    sz.Sorok[1].Nev = QStringLiteral("Könyv");
    // A code is given here, so the refusal is for an unknown one, with another message than for
    // none at all.
    sz.Sorok[1].NavAdomentesId = QStringLiteral("XYZ");
    EXPECT_EQ(tvxtest::RaisedMessage([&] { Ment(sz); }),
              QStringLiteral("A(z) 2. tétel (Könyv) NAV adómentességi kódja (XYZ) ismeretlen!"));
    EXPECT_EQ(Ertek("select count(*) from szamfo"), "0");
    // A few codes that have to be accepted, one of them with an accented letter, which is why the
    // text is read as UTF-8.
    for (const char* kod : {"AAM", "KBAET", "EUFAD37", "ÁTK"}) {
        sz.Sorok[1].NavAdomentesId = QString::fromUtf8(kod);
        EXPECT_NO_THROW(Ment(sz)) << kod;
    }
}

TEST_F(SzamlaMentes, AttachmentsMustBeReadableFilesOrLinksOfTheMakersSite)
{
    QTemporaryDir dir;
    QFile jo(dir.filePath(QStringLiteral("rendeles.pdf")));
    ASSERT_TRUE(jo.open(QIODevice::WriteOnly));
    jo.write("%PDF");
    jo.close();
    // Opened for writing and closed at once, which leaves a file of length 0: it can be opened,
    // but is refused for its size.
    QFile ures(dir.filePath(QStringLiteral("ures.pdf")));
    ASSERT_TRUE(ures.open(QIODevice::WriteOnly));
    ures.close();
    // The site's address is a setting shared by the whole process; it is put back at the end of
    // the test.
    const QString web = TVPX_Fajl_Letolto::Beallitas().WebCim;
    TVPX_Fajl_Letolto::Beallitas().WebCim = QStringLiteral("https://www.tervixpro.hu/");
    // Runs only the attachment check and gives its message, empty if the file or link is accepted.
    // Nothing is saved.
    const auto hiba = [](const QString& Fajl) {
        TSzamla sz = Szamla();
        sz.Csatolmanyok = {{QStringLiteral("Melléklet"), Fajl, {}, {}, 0}};
        return tvxtest::RaisedMessage([&] { CsatolmanyEllenorzes(sz); }).value_or(QString());
    };
    EXPECT_EQ(hiba(jo.fileName()), QString());
    EXPECT_EQ(hiba(QStringLiteral("https://www.tervixpro.hu/letoltes/attachment/abc")), QString());
    EXPECT_EQ(hiba(QStringLiteral("https://example.com/rendeles.pdf")),
              QStringLiteral("A melléklet fájl URL-nek tűnik, de nem a TervixPRO weboldalára mutat!"));
    EXPECT_EQ(hiba(ures.fileName()), QStringLiteral("A melléklet fájl (\"%1\") nem megnyitható/olvasható! Hibaüzenet:\r"
                                                    "A fájl méret nem lehet 0!")
                                         .arg(ures.fileName()));
    // Only the beginning is compared, since the reason after it is not fixed by this test.
    EXPECT_TRUE(hiba(dir.filePath(QStringLiteral("nincs.pdf")))
                    .startsWith(QStringLiteral("A melléklet fájl (\"%1\") nem megnyitható/olvasható! Hibaüzenet:\r")
                                    .arg(dir.filePath(QStringLiteral("nincs.pdf")))));
    TVPX_Fajl_Letolto::Beallitas().WebCim = web;
}

TEST_F(SzamlaMentes, AClosedJobBagsWorkflowClosesWithTheOptionAndTheListShowsTheFirstJobsQuantity)
{
    Db().Exec("insert into munka (taska, pld) values (101, 1500), (101, 99);"
              "insert into folyamat (taska, terulet) values ('T101', 3), ('T102', 3);"
              "update taska set allapot = 10 where szam = 102");
    TSzamla sz = Szamla();
    sz.Sorok[0].Taska = QStringLiteral("T101");
    QStringList naplo;
    const auto lista = LezarandoTaskak(sz, naplo);
    ASSERT_EQ(lista.size(), 1u);
    EXPECT_EQ(lista[0].Taskan, 1500) << "the first job's quantity";
    // T101 is closed by the invoice and T102 is only listed, so at the end just one of the two
    // workflows may change.
    sz.Taskak = {Lezaras("T101", 101, true, false, false), Lezaras("T102", 102, false, false, false)};
    Ment(sz);
    EXPECT_EQ(Ertek("select string_agg(allapot::text, ' ' order by taska) from folyamat"), "0 0") << "option off";
    // The option is switched on in memory only; TearDown forgets it. The same invoice is then
    // saved as an advance (1), which closes nothing, and as type 3, which does.
    SzData::Rekord().Folyamatlezaras = true;
    sz.Fej.Tipus = 1;
    Ment(sz);
    EXPECT_EQ(Ertek("select string_agg(allapot::text, ' ' order by taska) from folyamat"), "0 0")
        << "an advance invoice closes nothing";
    sz.Fej.Tipus = 3;
    Ment(sz);
    // 4 is the closed state, t that it was sent on, and 7 the user of the fixture. The untouched
    // row has no sender, and concat_ws leaves the null out, hence just "0 f".
    EXPECT_EQ(Ertek("select string_agg(concat_ws(' ', allapot, elkuldve, tovabbkuldo), ', ' order by taska)"
                    " from folyamat"),
              "4 t 7, 0 f")
        << "only the job bag closed by the invoice";
}

TEST_F(SzamlaMentes, AWebShopOrderMustBeInForints)
{
    tvxtest::TInstallationScope telepites{1};
    TSzamla sz = Szamla(6, "EUR", "385.55");
    // Marks the invoice as a web shop order. The same mark on a forint invoice passes further on,
    // so it is the currency that is refused.
    sz.Fej.Tirvalesk = true;
    QStringList naplo;
    {
        TDialogScript s;
        s.Expect(QStringLiteral("A webes megrendelés devizaneme HUF kell legyen!"), QStringLiteral("OK"), TDialogScript::Exact);
        EXPECT_FALSE(Ellenorzes(sz, naplo));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // A forint order passes without a question.
    TSzamla huf = Szamla();
    huf.Fej.Tirvalesk = true;
    TDialogScript s;
    EXPECT_TRUE(Ellenorzes(huf, naplo));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

// A partner whose open invoices pass the 32-bit range can still be
// invoiced: its debt and a credit limit of that size are stored and read
// back exactly.
TEST_F(SzamlaMentes, APartnersDebtPastTheThirtyTwoBitRangeIsStoredAndReadBack)
{
    // An open invoice put straight into the table brings the debt near the 32-bit limit of 2 147
    // 483 647. The next save adds 127 000 000 and passes it: 2 227 000 000.
    Db().Exec("insert into szamfo (kod, szamlaszam, partner, netto, afa, fizetett, cegkod, tipus, kelt) values"
              " (900, 'R-1', 5, 2100000000, 0, 0, 1, 3, '2021-02-01')");
    TSzamla sz = Szamla();
    sz.Sorok = {Sor("1", "100000000", "27")};
    {
        TPgTransaction tr(Conn());
        Mentes(tr, sz);
        tr.Commit();
    }
    EXPECT_EQ(Ertek(QStringLiteral("select tartozas from partner where code = 5")), QStringLiteral("2227000000"));
    EXPECT_EQ(TervixCommonTools::GetPartnerData(5, true)->daTartozas(), Bcd("2227000000"));
    // One line of 1 800 000 000 at 27 %: gross 2 286 000 000 on its own.
    sz.Sorok = {Sor("1", "1800000000", "27")};
    {
        TPgTransaction tr(Conn());
        Mentes(tr, sz);
        tr.Commit();
    }
    // 2 227 000 000 + 2 286 000 000 = 4 513 000 000, which is more than even an unsigned 32-bit
    // number holds. Here a single invoice is past the signed limit by itself.
    EXPECT_EQ(Ertek(QStringLiteral("select tartozas from partner where code = 5")), QStringLiteral("4513000000"));
    Db().Exec("update partner set hitelkeret = 3000000000 where code = 5");
    EXPECT_EQ(TervixCommonTools::PartnerHitelkeret(5), Bcd("3000000000"));
}

// A foreign-currency advance is used in its own terms: deducting its whole
// amount uses it up at any rate of the deducting invoice and it is not
// offered again; a cent more is refused; a HUF advance as before.
TEST_F(SzamlaMentes, AnAdvanceIsUsedUpInItsOwnTermsWhateverTheRate)
{
    // The advance is 1 000 EUR at 400, so 400 000 forints. Converted at the later invoice's rate,
    // the same 1 000 EUR would be 410 000, more than is open, or 390 000, which would leave 10 000
    // open. The deduction is therefore measured in the advance's own currency, and in both cases
    // exactly 400 000 is booked as used.
    const struct {
        const char* Nev;
        const char* Dev;
        const char* Eloleg;   // the advance's rate
        const char* Vegso;    // the deducting invoice's rate
        const char* Levonas;
        bool Ment;
    } esetek[] = {
        {"rate up", "EUR", "400", "410", "1000", true},
        {"rate down", "EUR", "400", "390", "1000", true},
        {"a cent more", "EUR", "400", "390", "1000.01", false},
        {"HUF", "HUF", "1", "1", "400000", true},
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.Nev);
        // Each case starts without invoices, so no open advance of an earlier case is left for
        // partner 6. The number counter is not set back, which is why the advance's number is
        // taken from its save.
        Db().Exec("delete from szamal; delete from szamfo; delete from szamla_utomunka");
        TSzamla a = Szamla(6, e.Dev, e.Eloleg);
        a.Fej.Tipus = 1;
        a.Sorok = {Sor(QLatin1String(e.Dev) == QLatin1String("HUF") ? "400000" : "1000", "1", "27", "0", "0", 2)};
        // The amount belongs in the price and the quantity is 1, so both are set again after Sor.
        a.Sorok[0].Db = Bcd("1");
        a.Sorok[0].Netto = Bcd(QLatin1String(e.Dev) == QLatin1String("HUF") ? "400000" : "1000");
        const QString szam = Ment(a).Szamlaszam;
        EXPECT_EQ(Ertek(QStringLiteral("select eloleg from szamfo where szamlaszam = '%1'").arg(szam)),
                  QStringLiteral("400000.00"));
        TSzamla v = Szamla(6, e.Dev, e.Vegso);
        TSor d = Sor("1", "0", "27", "0", "0", 3);
        // The deduction is a negative price with a quantity of 1, and the next two assignments tie
        // it to the advance's number.
        d.Netto = -Bcd(e.Levonas);
        d.Adattipus = 1;
        d.Adat = szam;
        v.Sorok = {Sor("1", "5000", "27"), d};
        if (!e.Ment) {
            EXPECT_TRUE(tvxtest::RaisedMessage([&] { Ment(v); }).value_or(QString()).contains(
                QStringLiteral("nyitott előlegénél nagyobb a levonás")));
            // The refused case ends here, since nothing was booked as used and there is no final
            // state to compare.
            continue;
        }
        Ment(v);
        EXPECT_EQ(Ertek(QStringLiteral("select felhasznalteloleg from szamfo where szamlaszam = '%1'").arg(szam)),
                  QStringLiteral("400000.00"));
        EXPECT_FALSE(UjSzamlaSzamitas::VanNyitottEloleg(6)) << "not offered again";
    }
}

}  // namespace

}  // namespace test_szamlamentes
