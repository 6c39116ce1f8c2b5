// The delivery-note editor on the test server: lines from instructions
// (quantity, pallets, refusals, line text), the closing's delivered
// quantities, numbers, job-bag states, subcontract orders and messages after
// every step of a scenario, one note from two pallets, the silent closing's
// real result, a failure at every statement of a closing, clients closing at
// once in child processes, and the job bag's button reaching the editor.

#include "dispatch/dispatchinit.h"
#include "hooks/kommunikaciohooks.h"
#include "dispatch/instructions/diszpotekercsek.h"
#include "dispatch/notes/szallitdata.h"
#include "dispatch/notes/szallitomentes.h"
#include "dispatch/notes/szallitovissza.h"
#include "communication/attachments/fajlok.h"
#include "platform/report/qrprinter.h"
#include "platform/report/qrpreview.h"
#include "dispatch/notes/rszallitobase.h"
#include "dispatch/notes/ujszallit.h"
#include "dispatch/notes/ujszallit2.h"
#include "dispatch/notes/ujszallittekercs.h"
#include "partners/partner.h"

#include "tests/support/printlayout.h"
#include "tests/stock/keszletinvariansok.h"
#include "tests/support/bcdtext.h"
#include "tests/support/mezokotes.h"
#include "tests/support/raised.h"

#include "framework/kommunikacioszolgaltatas.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixformunit.h"
#include "framework/tervixopciotabla.h"
#include "framework/tervixlocalappstore.h"
#include "framework/tervixquery.h"
#include "hooks/dispatchhooks.h"
#include "hooks/invoiceoutputhooks.h"
#include "platform/core/datetime.h"
#include "platform/core/inifile.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "platform/db/pgaftercommit.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "platform/grid/cxgrid.h"
#include "platform/gui/dialogs.h"
#include "tests/support/businesssuite.h"
#include "tests/support/childtest.h"
#include "tests/support/gridtexts.h"
#include "ui/guidatamodule.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <random>
#include <tuple>
#include <vector>
#include "platform/core/utf8.h"

namespace test_ujszallit {

namespace {

// State code of the delivered job bag. SetUp stores it as an allapot row and as
// Nyomda.SzallitoAllapot, so a closing that completes the last open customer delivery of a job bag
// moves taska.allapot from the seeded 10 to 60. The tests compare with this constant and not with
// a literal.
constexpr int Kiszallitva = 60;

// Shared fixture of the delivery-note tests. SetUp gives each test the same rows, its own GUI data
// module and a message hook that only records, and TearDown puts the process-wide pointers back.
// The static helpers build a note as values (Ertek), close it silently (Lezaras) or save it in a
// transaction of its own (Mentes), and Invariansok can be asked after any step. Counts and note
// numbers expected in the tests rest on the tables being emptied in SetUp.
class UjSzallitSuite : public tvxtest::BusinessSuite {
protected:
    // Installation 100 is the neutral case here: a test that needs the behaviour of 107, 998 or
    // another one opens a nested scope of its own, which then holds until the end of that block.
    tvxtest::TInstallationScope FNyomda{100};
    // User 42 is the one the closings run as; the certificate form test finds this number again as
    // the creator of the saved form.
    tvxtest::TUserScope FUser{42, L("Teszt Elek")};
    // The fixture owns this module while the global pointer GuiAdatmodul shows to it. The former
    // global is kept in a QPointer, which becomes null if that object is destroyed meanwhile, so
    // TearDown cannot put back a dangling pointer.
    std::unique_ptr<TGuiAdatmodul> FGui;
    QPointer<TGuiAdatmodul> FRegiGui;
    QList<int> FEsemenyek;       // the messages queued inside a transaction
    int FKivulKuldott = 0;       // and those sent outside one

    void SetUp() override
    {
        // Instructions 1 and 2 belong to job bag 500 (1,000 pieces of type 1, 100 of type 5), 3 is
        // a type 3 line of job bag 501 tied to subcontract order 30 through rendkod. Instructions
        // 4 and 5 have 5,000 ordered and 1,200 delivered, so 3,800 are open; they differ in alap
        // alone, 6 against 0, which decides whether a pallet count can be worked out. Their 1,200
        // each have no szallital line behind them.
        Db().Exec(L("delete from szallital; delete from szallito; delete from szallitoszam_szamlalo; delete from"
                    " szallit; delete from palettak; delete from autolog; delete from taska; delete from partner;"
                    " delete from alvrend; delete from allapot; delete from \"RaklapMozgas\"; delete from raklapleltar;"
                    "insert into allapot (kod, nev) values (10, 'Gyártás'), (60, 'Kiszállítva');"
                    "insert into partner (code, company) values (7, 'Vevő Kft'), (8, 'Alvállalkozó Bt');"
                    "insert into taska (szam, taskaszam, cim, partner, allapot, ceg, rendszam) values"
                    " (500, '2026/500', 'Naptár', 7, 10, 1, 'R-77'), (501, '2026/501', 'Doboz', 7, 10, 1, null),"
                    " (502, '2026/502', 'Plakát', 7, 10, 1, null);"
                    "insert into alvrend (kod, taska, partner, allapot, atadott) values (30, '2026/501', 8, 10, 50);"
                    "insert into szallit (kod, taskaszam, tipus, pld, okdb, ceg, isz, varos, utca, ki, me, koteg,"
                    " alap, raklapsor, memo, kontakt, tel, rendkod) values"
                    " (1, 500, 1, 1000, 0, 'Vevő Kft', '1111', 'Budapest', 'Fő utca 1', 'KI', 'db', 0, 0, 0,"
                    "  'Hátsó kapu', 'Kiss Anna', '+36 1 234', 0),"
                    " (2, 500, 5, 100, 0, 'Raktár', '2222', 'Győr', 'Út 2', 'KI', 'db', 0, 0, 0, null, null, null, 0),"
                    " (3, 501, 3, 50, 0, 'Alvállalkozó Bt', '3333', 'Pécs', 'Tér 3', 'KI', 'db', 0, 0, 0, null, null,"
                    "  null, 30),"
                    " (4, 502, 1, 5000, 1200, 'Vevő Kft', '1111', 'Budapest', 'Fő utca 1', 'KI', 'db', 100, 6, 5,"
                    "  null, null, null, 0),"
                    " (5, 502, 1, 5000, 1200, 'Vevő Kft', '1111', 'Budapest', 'Fő utca 1', 'KI', 'db', 100, 0, 5,"
                    "  null, null, null, 0)"));
        // Eight small instructions of 10 pieces each, 11 to 18, all in job bag 502. They let eight
        // clients close at once without sharing an instruction, and give the many-line closing
        // targets that are quickly filled.
        for (int k = 11; k <= 18; ++k)
            Conn()->ExecSQL(L("insert into szallit (kod, taskaszam, tipus, pld, ceg, ki) values ($1, 502, 1, 10,"
                              " 'Vevő Kft', 'KI')"),
                            {k});
        // These settings are process-wide, so they are written before each test. A value changed
        // by one test, such as PalettaElSzallitva = 30 in the many-line closing, is thereby back
        // at its start value when the next test of the suite begins.
        auto& ny = TervixCommonTools::Nyomda;
        ny.SzallitoTobbCeg = true;
        ny.SzallitoAllapot = Kiszallitva;
        ny.Raklapnyilvantartas = false;
        ny.PalettaElSzallitva = 0;
        // The dispatch module is initialised once per process, while SzallitData is still null.
        // The print procedure is cleared after the initialisation, not before it, so that whatever
        // the initialisation installs there is gone when the first note is closed.
        if (!SzallitData) {
            DispatchInit::Initialization();
            UjSzallit::SzallitoNyomtatasProc = nullptr;   // no printer here
        }
        // The new module is created first and the former global remembered before it is replaced.
        // TearDown goes the other way: it restores the global and then destroys the module, so the
        // global does not point to a deleted object in between.
        FGui = std::make_unique<TGuiAdatmodul>();
        FRegiGui = GuiAdatmodul;
        GuiAdatmodul = FGui.get();
        // Stands in for the message sending. A message raised while the connection is in a
        // transaction is recorded by its event number, one raised outside is just counted, so a
        // test can prove that the closing queues its messages before its commit. The lambda
        // captures the fixture, therefore TearDown has to clear the hook before the fixture goes
        // away.
        KommunikacioHooks.AutoUzenetKuldesProc = [this](const TervixCommonTools::TAutoUzenetRekord& r,
                                                                const QString&, bool, const QString&) {
            if (GlobalPgConnection->InTransaction())
                FEsemenyek << r.Esemeny;
            else
                ++FKivulKuldott;
        };
    }
    void TearDown() override
    {
        // Runs only for tests that called KaruBeszallitas. The default store and location were
        // written as options, so both the stored rows and the global option table are dropped;
        // otherwise a later test that expects no default warehouse would still find one.
        if (FKaru) {
            Db().Exec(L("delete from tervixparams"));
            FreeGlobalOpcioTabla();
            TervixCommonTools::ModulJelzok.KaruCsomagAktiv = FKaruRegi;
        }
        KommunikacioHooks.AutoUzenetKuldesProc = nullptr;
        GuiAdatmodul = FRegiGui;
        FGui.reset();
    }
    static QString E(const QString& sql) { return Conn()->QueryValue(sql).toString(); }
    // Finished goods in use: item 5 (price unit 10), article line 90 of job
    // bag 500 at 500 on instruction 1, the default store 1 / location 11,
    // and two pallets of instruction 1 of 400 and 600 pieces.
    void KaruBeszallitas()
    {
        // The module flag is saved before it is switched on, and FKaru tells TearDown that there
        // is something to restore. The helper is meant to be called once in a test: a second call
        // would save the value true as the former one.
        FKaruRegi = TervixCommonTools::ModulJelzok.KaruCsomagAktiv;
        TervixCommonTools::ModulJelzok.KaruCsomagAktiv = true;
        FKaru = true;
        // The numbers are chosen to be followed through: an article price of 500 over the item's
        // price unit of 10 gives a unit price of 50, and the two pallets of 400 and 600 together
        // make up the 1,000 pieces of instruction 1. Order number R-90 sits on the article line
        // while the job bag has R-77, so the receipt shows which of the two was used.
        Db().Exec(L("delete from karuszalltet; delete from karubizhist; delete from karubiztet; delete from karubizfej;"
                    " delete from karucsomag; delete from karucikkkeszlet; delete from karucikk; delete from"
                    " karurakhely; delete from karuraktar; delete from taskacikkek; delete from tervixparams;"
                    "insert into karuraktar (kod, nev) values (1, 'Fő raktár');"
                    "insert into karurakhely (kod, nev, raktar) values (11, 'A-01', 1);"
                    "insert into karucikk (kod, cikkszam, nev, listaardb) values (5, 'N-5', 'Naptár', 10);"
                    "insert into taskacikkek (kod, taska, nev, keszarucikkkod, ar, rendszam) values (90, 500,"
                    " 'Naptár A4', 5, 500, 'R-90');"
                    "update szallit set taskacikk = 90 where kod = 1;"
                    "insert into palettak (kod, diszpokod, alap, sor, csomag, koteg, darab) values (81, 1, 0, 0, 0, 0,"
                    " 400), (82, 1, 0, 0, 0, 0, 600)"));
        // The option rows were just deleted directly by SQL, so the global option table is dropped
        // before the two defaults are written through it.
        FreeGlobalOpcioTabla();
        GlobalOpcioTabla()->WriteInt(QStringLiteral("def_karu_raktar"), 1);
        GlobalOpcioTabla()->WriteInt(QStringLiteral("def_karu_rakhely"), 11);
    }
    bool FKaru = false, FKaruRegi = false;

    // A note of Db pieces of instruction Diszpo, built as the editor builds
    // it and saved by the delivery-note save; its szam or 0.
    static SzallitoMentes::TSzallito Ertek(int Diszpo, double Db)
    {
        // The head comes from SzallitoDiszpobol and the line from DiszpoTetel, which gets the same
        // head and dictionary; that is why the head has to be filled first. DiszpoTetel also needs
        // the whole szallit row, hence the query of its own.
        SzallitoMentes::TSzallito sz;
        EXPECT_TRUE(UjSzallit::SzallitoDiszpobol(Diszpo, sz));
        std::unique_ptr<TTervixQuery> d(CreateTervixQuery(nullptr, L("select * from szallit where kod = :kod")));
        d->ParamByName(QStringLiteral("kod"))->SetAsInteger(Diszpo);
        d->Open();
        SzallitoMentes::TTetel t;
        EXPECT_TRUE(UjSzallit::DiszpoTetel(d.get(), sz.Fej, sz.Szotar, t));
        // Replaces the quantity the line was built with by the caller's, so that partial
        // deliveries (600 of 1,000) and deliveries beyond the order (25 more on a closed
        // instruction) can be made from the same instruction.
        t.Db = TBcd::FromDouble(Db);
        sz.Tetelek.push_back(t);
        return sz;
    }
    // Closes without dialogs and turns a refusal into 0, so callers check for a result above 0.
    // Unlike Mentes, which lets the save's exception through with its message, this helper says
    // only whether the closing went through.
    static int Lezaras(int Diszpo, double Db)
    {
        SzallitoMentes::TSzallito sz = Ertek(Diszpo, Db);
        int szam = 0;
        return UjSzallit::CsendesLezaras(sz, szam) ? szam : 0;
    }
    // The save in a transaction of its own.
    static SzallitoMentes::TMentett Mentes(const SzallitoMentes::TSzallito& Sz)
    {
        // If the save throws, the commit is not reached and the transaction is rolled back when tr
        // leaves its scope, so a failing save leaves the database as it was. Tests that need the
        // error text call this helper inside RaisedMessage.
        TPgTransaction tr(GlobalPgConnection.data());
        SzallitoMentes::TMentett m = SzallitoMentes::Mentes(tr, Sz);
        tr.Commit();
        return m;
    }

    // D1: okdb of an instruction on a note is the sum of its delivered lines
    // and ok holds once it reaches pld; D2: printed numbers distinct and gapless per company.
    static QStringList Invariansok()
    {
        // Returns one text per broken rule, so an empty list means that both hold. The inner join
        // leaves out instructions without a delivered line. Instructions 4 and 5 start with 1,200
        // delivered and no lines; once a note is closed on one of them its okdb exceeds the sum of
        // its lines by 1,200, so tests that deliver on them cannot use this check.
        QStringList r;
        for (const QString& s : Db().QueryRows(
                 L("select s.kod || ' okdb ' || s.okdb || ' lines ' || coalesce(sum(l.db), 0) || ' ok ' || s.ok from"
                   " szallit s join szallital l on l.diszpokod = s.kod group by s.kod having s.okdb <>"
                   " sum(l.db) or s.ok <> (coalesce(s.pld, 0) <= s.okdb)")))
            r << L("D1 ") + s;
        // Distinct numbers as many as notes and a maximum equal to the count together mean the
        // numbers run from 1 without a gap. Numbers 1, 2, 4 give a count of 3 and a maximum of 4
        // and are reported; 1, 2, 2 fail on the distinct count. Notes without a company form the
        // group 0.
        for (const QString& s : Db().QueryRows(
                 L("select coalesce(cegkod, 0) || ': ' || count(*) || ' notes, ' || count(distinct szallitoszam) ||"
                   " ' numbers up to ' || max(szallitoszam) from szallito group by coalesce(cegkod, 0) having"
                   " count(distinct szallitoszam) <> count(*) or max(szallitoszam) <> count(*)")))
            r << L("D2 ") + s;
        return r;
    }
};

// Instructions 4 and 5 both go on one note with their open quantity, 5,000 - 1,200 = 3,800. The
// pallet count comes from the packing data: 100 x 6 x 5 = 3,000 fit on a pallet, so 3,800 need 2,
// while alap 0 gives a capacity of 0 and the count stays 0.
TEST_F(UjSzallitSuite, LinesFromInstructions)
{
    std::unique_ptr<TUjSzallitForm> f(CreateForm<TUjSzallitForm>(nullptr));
    f->StartSzallito(4, true);
    // AddTDiszpo works from the row the passed data set stands on, so the cursor must be moved to
    // the instruction before the call, and the move is asserted since a failed Locate would add
    // some other row.
    ASSERT_TRUE(f->Diszpo2->Locate(QStringLiteral("kod"), 4));
    f->AddTDiszpo(f->Diszpo2, false);
    ASSERT_TRUE(f->Diszpo2->Locate(QStringLiteral("kod"), 5));
    f->AddTDiszpo(f->Diszpo2, false);
    struct {
        int Diszpo;
        double Db;
        int Raklap;
    } esetek[] = {{4, 3800, 2} /* 3,800 / (100 x 6 x 5) rounded up */, {5, 3800, 0} /* no packing data */};
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.Diszpo);
        ASSERT_TRUE(f->T_Szallital->Locate(QStringLiteral("kod"), e.Diszpo));
        EXPECT_EQ(f->T_Szallital->FieldByName(QStringLiteral("DB"))->AsFloat(), e.Db);
        EXPECT_EQ(f->T_Szallital->FieldByName(QStringLiteral("kertdb"))->AsInteger(), static_cast<int>(e.Db));
        EXPECT_EQ(f->T_Szallital->FieldByName(QStringLiteral("raklapdb"))->AsInteger(), e.Raklap);
        EXPECT_EQ(f->T_Szallital->FieldByName(QStringLiteral("taska"))->AsString(), L("2026/502"));
    }
    {
        // The refusal is a modal message, so the script that answers it has to exist before
        // AddTDiszpo is called. Its Ok() also fails the test if the expected message did not come.
        TDialogScript s;
        s.Expect(L("A diszpó már szerepel a szállítón!"), L("OK"));
        ASSERT_TRUE(f->Diszpo2->Locate(QStringLiteral("kod"), 4));
        f->AddTDiszpo(f->Diszpo2, false);
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(f->T_Szallital->RecordCount(), 2) << "a second line of one instruction is refused";
    EXPECT_EQ(f->Szallito->FieldByName(QStringLiteral("cegkod"))->AsInteger(), 1);
    // A quantity that truncates to 0 shows in the warning colour; a line
    // made from pallets keeps its quantity.
    f->T_Szallital->First();
    // Both special cases are set on the first line: 0.4 truncates to 0 and asks for the warning
    // colour, and raklapos locks its quantity. The second line keeps 3,800 and raklapos false as
    // the counterexample.
    f->T_Szallital->Edit();
    f->T_Szallital->FieldByName(QStringLiteral("DB"))->SetAsFloat(0.4);
    f->T_Szallital->FieldByName(QStringLiteral("raklapos"))->SetAsBoolean(true);
    f->T_Szallital->Post();
    // The grid's style event is called by hand for the quantity column, with no painting needed.
    // The style pointer starts as null and stays null for an ordinary quantity, so the list reads
    // as "warned or not" row by row.
    QList<bool> szines;
    for (int sor : {0, 1}) {
        TcxStyle* st = nullptr;
        f->tvTetelek->OnGetContentStyle(f->tvTetelek, TcxCustomGridRecord(f->tvTetelek, sor),
                                        f->tvTetelek->GetColumnByFieldName(QStringLiteral("DB")), st);
        szines << (st != nullptr);
    }
    EXPECT_EQ(szines, (QList<bool>{true, false}));
    // Whether the quantity box can be edited follows the current line, so the cursor is moved and
    // the same control is asked twice. Going to the last line first shows that the box is opened
    // as well as locked by the move.
    f->T_Szallital->Last();
    EXPECT_TRUE(f->edDB->isEnabled());
    f->T_Szallital->First();
    EXPECT_FALSE(f->edDB->isEnabled());
}

// The line text is put together from the instruction's contact and phone, its memo and the job
// bag's order number, separated by carriage returns. The caption cases show the rules of Angolul:
// the dictionary key matches without regard to case, an entry without "=" adds nothing, and
// installations 1 and 1111 give their English text whatever the dictionary says, as "Order No."
// wins over "Bestellnummer".
TEST_F(UjSzallitSuite, LineTextAndBilingualCaptions)
{
    std::unique_ptr<TUjSzallitForm> f(CreateForm<TUjSzallitForm>(nullptr));
    f->StartSzallito(1, true);
    ASSERT_TRUE(f->Diszpo2->Locate(QStringLiteral("kod"), 1));
    f->AddTDiszpo(f->Diszpo2, false);
    EXPECT_EQ(f->T_Szallital->FieldByName(QStringLiteral("memo"))->AsString(),
              L("Kontakt: Kiss Anna Telefon: +36 1 234\rHátsó kapu\rRendelési szám: R-77"));
    EXPECT_EQ(f->T_Szallital->FieldByName(QStringLiteral("NEV"))->AsString().left(8), L("2026/500"));
    struct {
        int Nyomda;
        QStringList Szotar;
        const char* Felirat;
        const char* Vart;
    } esetek[] = {
        {100, {}, "Cikkszám", "Cikkszám"},
        {100, {L("cikkszám=Artikelnummer")}, "Cikkszám", "Cikkszám\\Artikelnummer"},
        {100, {L("Cikkszám")}, "Cikkszám", "Cikkszám"},
        {1, {L("Rendelési szám=Bestellnummer")}, "Rendelési szám", "Rendelési szám\\Order No."},
        {1111, {}, "Nettó terméksúly", "Nettó terméksúly\\Net weight"},
    };
    // The installation code and the dictionary are changed under the same open form, since Angolul
    // reads both at the time of the call.
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.Felirat);
        TervixCommonTools::Nyomda.kod = e.Nyomda;
        f->SzotarSL = e.Szotar;
        EXPECT_EQ(f->Angolul(L(e.Felirat)), L(e.Vart));
    }
}

// 1,000 pieces delivered as 600 and 400, then a third note on the closed
// instruction; the invariants after every step.
TEST_F(UjSzallitSuite, ClosingsAddToTheInstructionAndMoveTheJobBagOnce)
{
    // The second helper counts the completion events of instruction 1 (type 7, state 10). There
    // must be exactly one however many notes follow, because the event belongs to the change of ok
    // from false to true and not to a delivery.
    auto allapot = [] { return E(L("select allapot from taska where szam = 500")); };
    auto zarasok = [] { return E(L("select count(*) from autolog where tipus = 7 and kod = 1 and allapot = 10")); };
    // First part delivery: 600 of 1,000 leaves ok false, so neither the instruction nor job bag
    // 500 changes its state, yet the messages 401 and 1004 are queued already.
    const int n1 = Lezaras(1, 600);
    ASSERT_GT(n1, 0);
    EXPECT_EQ(E(L("select okdb::integer || '/' || ok from szallit where kod = 1")), L("600/false"));
    EXPECT_EQ(allapot(), L("10"));
    EXPECT_TRUE(Invariansok().isEmpty()) << Invariansok().join(L("\n")).toStdString();
    EXPECT_EQ(FEsemenyek, (QList<int>{401, 1004})) << "queued inside the closing";
    EXPECT_EQ(FKivulKuldott, 0);

    // 600 + 400 reaches the 1,000 ordered: ok turns true, the one completion event is written and
    // the job bag goes to the delivered state, although instruction 2 of the same job bag is still
    // open.
    const int n2 = Lezaras(1, 400);
    ASSERT_GT(n2, 0);
    EXPECT_EQ(E(L("select okdb::integer || '/' || ok from szallit where kod = 1")), L("1000/true"));
    EXPECT_EQ(zarasok(), L("1"));
    // Instruction 2 is of type 5: it never holds the job bag back.
    EXPECT_EQ(allapot(), QString::number(Kiszallitva)) << "the last open customer delivery closed";

    // A delivery beyond the order is accepted and added, giving 1,025. As ok was true before, no
    // second completion event is logged, and the job bag keeps the state it has reached.
    const int n3 = Lezaras(1, 25);
    ASSERT_GT(n3, 0);
    EXPECT_EQ(E(L("select okdb::integer || '/' || ok from szallit where kod = 1")), L("1025/true"));
    EXPECT_EQ(zarasok(), L("1")) << "a closed instruction only adds";
    EXPECT_EQ(allapot(), QString::number(Kiszallitva)) << "the state only moves forward";
    EXPECT_TRUE(Invariansok().isEmpty()) << Invariansok().join(L("\n")).toStdString();

    // The printed number counts 1, 2, 3 within company 1, while szam is the record's own key. The
    // two are compared separately, since the keys are whatever the closings returned.
    EXPECT_EQ(E(L("select string_agg(szallitoszam || ':' || cegkod || ':' || partner || ':' || tipus || ':' || ceg,"
                  " ',' order by szam) from szallito")),
              L("1:1:7:1:Vevő Kft,2:1:7:1:Vevő Kft,3:1:7:1:Vevő Kft"));
    EXPECT_EQ(E(L("select string_agg(n.szam::text, ',' order by n.szam) from szallito n")),
              QStringLiteral("%1,%2,%3").arg(n1).arg(n2).arg(n3));
    // Every stored note writes one event of type 14 with state 0; a later return adds its own
    // states to the same series.
    EXPECT_EQ(E(L("select count(*) from autolog where tipus = 14 and allapot = 0")), L("3"));
    EXPECT_EQ(E(L("select string_agg(diszpokod || ':' || db::integer || ':' || taska || ':' || me, ',' order by kod)"
                  " from szallital")),
              L("1:600:2026/500:db,1:400:2026/500:db,1:25:2026/500:db"));
}

// Type 5 closes its instruction but sends no message 401 and leaves the job bag's state alone.
// Type 3 books on subcontract order 30, which has 50 handed over: 30 pieces keep it at state 10,
// and the next 20 make 50 and move it to 20 with a single event. The partner of such a note is the
// subcontractor 8, not the job bag's customer 7.
TEST_F(UjSzallitSuite, TypesFiveAndThree)
{
    ASSERT_GT(Lezaras(2, 100), 0);
    EXPECT_FALSE(FEsemenyek.contains(401)) << "type 5 sends no 401";
    EXPECT_EQ(E(L("select allapot from taska where szam = 500")), L("10")) << "type 5 moves no state";
    EXPECT_EQ(E(L("select ok from szallit where kod = 2")), L("true"));

    ASSERT_GT(Lezaras(3, 30), 0);
    EXPECT_EQ(E(L("select tenyatadott::integer || '/' || allapot from alvrend where kod = 30")), L("30/10"));
    ASSERT_GT(Lezaras(3, 20), 0);
    EXPECT_EQ(E(L("select tenyatadott::integer || '/' || allapot from alvrend where kod = 30")), L("50/20"));
    EXPECT_EQ(E(L("select count(*) from autolog where tipus = 13 and kod = 30 and allapot = 20")), L("1"));
    EXPECT_EQ(E(L("select partner from szallito order by szam desc limit 1")), L("8")) << "the subcontractor";
    EXPECT_TRUE(Invariansok().isEmpty()) << Invariansok().join(L("\n")).toStdString();
}

// An EDI partner's note takes the partner's GLN code while its first
// delivery address has none; the invoicing code is copied only while no
// address has one; a note without the code is refused before anything is
// written; a closed note's place of departure is remembered for the next one.
TEST_F(UjSzallitSuite, EdiGlnCodeAndThePlaceOfDeparture)
{
    // The hook makes the program believe that EDI is in use. The partner gets two different codes,
    // one for delivery ending in 17 and one for invoicing ending in 24, so the field's value tells
    // which of them was copied.
    InvoiceOutputHooks.EDIHasznalatbanProc = [] { return true; };
    Conn()->ExecSQL(L("update partner set par_edi_glnkod = '5990000000017', par_edi_szamlaglnkod = '5990000000024'"
                      " where code = 7"));
    auto gln = [](TUjSzallitForm* f) { return f->Szallito->FieldByName(L("szallf_EDI_GLNkod"))->AsString(); };
    {
        // The address carries a third code, ending in 31. While it exists neither partner code is
        // offered: the field stays empty when the note is started, and the invoicing button
        // answers with a message. Once the address is deleted, the same button on the same form
        // copies the invoicing code.
        Db().Exec(L("insert into partcimek (kod, partner, ceg, partc_edi_glnkod) values (70, 7, 'Telephely',"
                    " '5990000000031')"));
        std::unique_ptr<TUjSzallitForm> f(CreateForm<TUjSzallitForm>(nullptr));
        f->StartSzallito(1, true);
        EXPECT_EQ(gln(f.get()), QString()) << "the first delivery address has a code";
        TDialogScript s;
        s.Expect(L("Ha van a címek között GLN kód, akkor nem lehet a választott szállítási cim után átírni a GLN-t a"
                   " számlázásira!\r\nVálasszon a címek közül!"),
                 L("OK"));
        f->btnSzamlazasiGln->click();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        EXPECT_EQ(gln(f.get()), QString());
        Db().Exec(L("delete from partcimek"));
        f->btnSzamlazasiGln->click();
        EXPECT_EQ(gln(f.get()), L("5990000000024"));
    }
    std::unique_ptr<TUjSzallitForm> f(CreateForm<TUjSzallitForm>(nullptr));
    f->StartSzallito(1, true);
    EXPECT_EQ(gln(f.get()), L("5990000000017"));
    // The line is added from a query of its own and not from the editor's instruction list, which
    // AddTDiszpo accepts just as well, since it needs a szallit row and not a certain data set.
    std::unique_ptr<TTervixQuery> d(CreateTervixQuery(nullptr, L("select * from szallit where kod = 1")));
    d->Open();
    f->AddTDiszpo(d.get(), false);
    ASSERT_EQ(f->Szallito->FieldByName(L("partner"))->AsInteger(), 7);
    f->Szallito->FieldByName(L("szallf_EDI_GLNkod"))->Clear();
    // The editor was started silently; the flag is turned off so that the refusal is shown as a
    // message the script can catch. It goes back to true before the closing that has to succeed.
    f->_Csendes = false;
    {
        TDialogScript s;
        s.Expect(L("EDI parner. GLN kód kitöltése kötelező! Válasszon címet!"), L("OK"));
        EXPECT_FALSE(f->SzallitoLezaras(false));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // EDI is switched off before the second closing, because the note's code is still the one
    // cleared above. The empty szallito table checked next proves that the refusal came before the
    // first write.
    InvoiceOutputHooks.EDIHasznalatbanProc = nullptr;
    EXPECT_EQ(E(L("select count(*) from szallito")), L("0"));
    f->_Csendes = true;
    // After the refused closing the head may or may not be in edit state, and a field can be set
    // only while it is, so Edit is called just when the data set is browsing.
    if (f->Szallito->State() == dsBrowse)
        f->Szallito->Edit();
    f->Szallito->FieldByName(L("indulasi_hely"))->SetAsString(L("Győr, II. telep"));
    ASSERT_TRUE(f->SzallitoLezaras(false));
    // The place goes two ways: into the stored note and into the installation settings held in
    // memory, from which the next note takes it.
    EXPECT_EQ(TervixCommonTools::Nyomda.Szallitoindulasi_hely, L("Győr, II. telep"));
    EXPECT_EQ(E(L("select indulasi_hely from szallito")), L("Győr, II. telep"));
    // The note's GLN code is one column, the one the EDI invoice reads.
    EXPECT_EQ(E(L("select count(*) from information_schema.columns where table_name = 'szallito' and"
                  " lower(column_name) = 'szallf_edi_glnkod'")),
              L("1"));
}

// The two pallets are merged into one line: (4 x 5 + 0) x 24 + 0 = 480 and 500 loose pieces make
// 980 on 2 pallets. The line is not marked raklapos even though it was made from pallets.
TEST_F(UjSzallitSuite, TwoPalletsOfOneInstructionMakeOneLine)
{
    // 4 x 5 + 0 bundles of 24 = 480, and 500 loose pieces.
    Db().Exec(L("insert into palettak (kod, diszpokod, alap, sor, csomag, koteg, darab) values (71, 1, 4, 5, 0, 24, 0),"
                " (72, 1, 0, 0, 0, 0, 500)"));
    // The pallet functions read the pieces on a pallet from the computed column raklapondb, so a
    // query passed to them has to supply it besides the columns of palettak.
    std::unique_ptr<TTervixQuery> p(CreateTervixQuery(
        nullptr, L("select *, (alap*sor+csomag)* koteg + darab as raklapondb from palettak order by kod")));
    p->Open();
    int szam = 0;
    ASSERT_TRUE(UjSzallit::UjSzallitoPalettakbol(p.get(), szam, true));
    EXPECT_EQ(E(L("select count(*) || ':' || min(db)::integer || ':' || min(raklapdb) || ':' || bool_or(raklapos) from"
                  " szallital where szam = ") +
                QString::number(szam)),
              L("1:980:2:false"));
    EXPECT_EQ(E(L("select okdb::integer from szallit where kod = 1")), L("980"));
    // Starting from -1 shows that an empty pallet list returns false without touching the output
    // number. The query still carries raklapondb, so it is the missing rows and not a missing
    // column that is tested.
    int nincs = -1;
    p->Close();
    p->SetSQLText(L("select *, 0 as raklapondb from palettak where false"));
    p->Open();
    EXPECT_FALSE(UjSzallit::UjSzallitoPalettakbol(p.get(), nincs, true));
    EXPECT_EQ(nincs, -1);
}

// Pallets of several instructions, interleaved, one of an instruction that
// is gone: a line per instruction in the order of its first pallet, with the
// quantity and pallets of its own; the pallet of no instruction is left out.
TEST_F(UjSzallitSuite, PalletsOfSeveralInstructionsMakeALinePerInstruction)
{
    // Instruction 4 gets 100 from pallet 81 and (1 x 2 + 1) x 10 = 30 from pallet 83, so 130 on 2
    // pallets; instruction 5 gets 50 + 20 = 70. Pallet 84 names instruction 99, which does not
    // exist, and disappears from both the lines and the pallets of the note. Instruction 1 comes
    // last because its first pallet does, not because of its code.
    Db().Exec(L("insert into palettak (kod, diszpokod, alap, sor, csomag, koteg, darab) values (81, 4, 0, 0, 0, 0, 100),"
                " (82, 5, 0, 0, 0, 0, 50), (83, 4, 1, 2, 1, 10, 0), (84, 99, 0, 0, 0, 0, 7), (85, 5, 0, 0, 0, 0, 20),"
                " (86, 1, 0, 0, 0, 0, 3)"));
    std::unique_ptr<TTervixQuery> p(CreateTervixQuery(
        nullptr, L("select *, (alap*sor+csomag)* koteg + darab as raklapondb from palettak order by kod")));
    p->Open();
    SzallitoMentes::TSzallito sz;
    ASSERT_TRUE(UjSzallit::SzallitoPalettakbol(p.get(), sz));
    QStringList sorok, palettak;
    for (const SzallitoMentes::TTetel& t : sz.Tetelek)
        sorok << QStringLiteral("%1:%2/%3 %4").arg(t.Diszpo).arg(t.Db.ToString()).arg(t.Raklapdb).arg(t.Taska);
    for (const SzallitoMentes::TPaletta& t : sz.Palettak)
        palettak << QStringLiteral("%1>%2:%3").arg(t.Kod).arg(t.Diszpo).arg(t.RaklaponDb.ToString());
    EXPECT_EQ(sorok, (QStringList{L("4:130/2 2026/502"), L("5:70/2 2026/502"), L("1:3/1 2026/500")}));
    EXPECT_EQ(palettak, (QStringList{L("81>4:100"), L("82>5:50"), L("83>4:30"), L("85>5:20"), L("86>1:3")}));
}

// The pallet station's silent note sees a finished-goods receipt that fails:
// nothing is stored and the caller is told.
TEST_F(UjSzallitSuite, SilentClosingAnswersWithTheReceiptsResult)
{
    // The flag is saved by hand here, as this test does not use KaruBeszallitas and so gets no
    // restoring from TearDown. An article line with a finished item is needed as well, or the
    // closing would have nothing to receive.
    const bool regi = TervixCommonTools::ModulJelzok.KaruCsomagAktiv;
    TervixCommonTools::ModulJelzok.KaruCsomagAktiv = true;
    Db().Exec(L("insert into taskacikkek (kod, taska, nev, keszarucikkkod) values (90, 500, 'Naptár A4', 5);"
                "update szallit set taskacikk = 90 where kod = 1"));
    // The fingerprint of the database is compared before and after the refused closing, which
    // covers tables the test does not name. With the module flag back at its former value the same
    // call succeeds and delivers the full 1,000, so it was the receipt that stopped it.
    const auto elotte = keszletinvariansok::Ujjlenyomat(true);
    EXPECT_FALSE(UjSzallit::UjSzallitoDiszpobol(1, true)) << "no default warehouse: the receipt fails";
    EXPECT_TRUE(keszletinvariansok::Eltero(elotte, keszletinvariansok::Ujjlenyomat(true)).isEmpty());
    TervixCommonTools::ModulJelzok.KaruCsomagAktiv = regi;
    EXPECT_TRUE(UjSzallit::UjSzallitoDiszpobol(1, true));
    EXPECT_EQ(E(L("select okdb::integer from szallit where kod = 1")), L("1000"));
}

// A closing of pallets takes the finished goods in at the article line's
// price over the item's price unit (500 / 10), with the line's order
// number, one package per pallet of the instruction.
TEST_F(UjSzallitSuite, TheClosingsReceiptTakesTheArticleLinesPrice)
{
    // One package is booked per pallet with its own quantity, 400 and 600, at 500 / 10 = 50, into
    // the default store 1 and location 11. Both belong to one receipt document, which refers to
    // the delivery note by its szam.
    KaruBeszallitas();
    std::unique_ptr<TTervixQuery> p(CreateTervixQuery(
        nullptr, L("select *, (alap*sor+csomag)* koteg + darab as raklapondb from palettak order by kod")));
    p->Open();
    int szam = 0;
    ASSERT_TRUE(UjSzallit::UjSzallitoPalettakbol(p.get(), szam, true));
    EXPECT_EQ(E(L("select string_agg(paletta || ':' || mennyiseg || ':' || cikkbeszarnetto || ':' || kulsomegrszam ||"
                  " ':' || raktar || '/' || rakhely, ',' order by paletta) from karucsomag")),
              L("81:400:50:R-90:1/11,82:600:50:R-90:1/11"));
    EXPECT_EQ(E(L("select count(*) from karubizfej where szallito = '") + QString::number(szam) + L("'")), L("1"));
}

// A receipt the closing cannot make stops it with the receipt's own
// message, and nothing is written.
TEST_F(UjSzallitSuite, AFailedReceiptStopsTheClosingWithItsOwnMessage)
{
    // Each case breaks one condition by SQL and expects the receipt's own text. The pallets are
    // still turned into a note without complaint, which the size of 2 confirms; it is the save
    // that refuses. The save is called directly because the silent closing would hide the message.
    KaruBeszallitas();
    struct {
        const char* Eset;
        const char* Elokeszites;
        const char* Uzenet;
    } esetek[] = {
        {"a pallet already received", "insert into karucsomag (csomagszam, cikk, raktar, rakhely, mennyiseg, paletta)"
                                      " values ('K-81', 5, 1, 11, 400, 81)",
         "Az alábbi palettákból már készült készáru csomag:\r81"},
        {"a missing item", "update taskacikkek set keszarucikkkod = 99 where kod = 90", "Ismeretlen Cikk!"},
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.Eset);
        Db().Exec(L(e.Elokeszites));
        std::unique_ptr<TTervixQuery> p(CreateTervixQuery(
            nullptr, L("select *, (alap*sor+csomag)* koteg + darab as raklapondb from palettak order by kod")));
        p->Open();
        SzallitoMentes::TSzallito sz;
        ASSERT_TRUE(UjSzallit::SzallitoPalettakbol(p.get(), sz));
        ASSERT_EQ(sz.Palettak.size(), 2u);
        const auto elotte = keszletinvariansok::Ujjlenyomat(true);
        EXPECT_EQ(tvxtest::RaisedMessage([&] { Mentes(sz); }), L(e.Uzenet));
        EXPECT_TRUE(keszletinvariansok::Eltero(elotte, keszletinvariansok::Ujjlenyomat(true)).isEmpty());
        // Puts the rows back for the next case: the package of the first would otherwise stop the
        // second with the wrong message.
        Db().Exec(L("delete from karucsomag; update taskacikkek set keszarucikkkod = 5"));
    }
}

// The first 600 are stored normally, so the tested closing is the one that completes instruction 1
// and moves job bag 500. With 2 pallets out and 1 taken back it also goes through the pallet
// balance, which covers more of the statements a closing can issue.
TEST_F(UjSzallitSuite, FailureAtEveryStatementOfAClosingLeavesNothing)
{
    ASSERT_GT(Lezaras(1, 600), 0);
    SzallitoMentes::TSzallito sz = Ertek(1, 400);
    sz.Fej.Raklap = 2;
    sz.Fej.Visszaraklap = 1;
    // The job bags whose state may move are worked out beforehand and travel with the note as
    // values, so every run of the loop saves the very same input. The assertion makes sure the
    // state change is part of what is broken.
    sz.AllapotTaskak = SzallitoMentes::AllapotJeloltek(sz);
    ASSERT_EQ(sz.AllapotTaskak, QList<int>{500});
    // The helper runs the save again and again with a failure at the next statement until one run
    // gets through, and returns how many statements it went over. The bound of 10 guards against a
    // loop that had nothing to break. The values below are those of one successful save: 600 + 400
    // pieces, note number 2 and a pallet balance of 2 - 1 = 1.
    const int n = keszletinvariansok::HibaMindenUtasitasnal(Conn(), [&sz] {
        Mentes(sz);
        return true;
    });
    EXPECT_GT(n, 10);
    EXPECT_EQ(E(L("select okdb::integer || '/' || ok from szallit where kod = 1")), L("1000/true"));
    EXPECT_EQ(E(L("select allapot from taska where szam = 500")), QString::number(Kiszallitva));
    EXPECT_EQ(E(L("select string_agg(szallitoszam::text, ',' order by szam) from szallito")), L("1,2"))
        << "the failed runs drew no number";
    EXPECT_EQ(E(L("select db from raklapleltar where partner = 7")), L("1"));
    EXPECT_TRUE(Invariansok().isEmpty()) << Invariansok().join(L("\n")).toStdString();
}

// What a closing leaves in the instructions, subcontract orders, pallets
// and their events, in the events' order.
QString LezarasNyoma(TPgConnection* c)
{
    // Builds one text from four groups, ordered by g and then by code; events are ordered by their
    // id, so their sequence in time is compared too. The id itself is not part of the text, so two
    // closings that drew different ids can still be equal. Only the event types 7, 10 and 13 are
    // taken, which are those of instructions, pallets and subcontract orders.
    return c->QueryValue(L("select string_agg(r, ' / ' order by g, n) from (select 1 g, 'diszpo ' || kod || ' ' || okdb ||"
                       " ' ' || ok r, kod n from szallit union all select 2, 'alvrend ' || kod || ' ' || tenyatadott ||"
                       " ' ' || allapot, kod from alvrend union all select 3, 'paletta ' || kod || ' ' || allapot, kod"
                       " from palettak union all select 4, 'esemény ' || tipus || ' ' || kod || ' ' || allapot, id from"
                       " autolog where tipus in (7, 10, 13)) t"))
        .toString();
}

// A note of many lines on shared instructions, subcontract lines and
// pallets: the closing leaves the same counts, states and events (in order)
// as the lines closed one by one with the statements of one line each.
TEST_F(UjSzallitSuite, ClosingOfManyLinesEqualsTheLineByLineClosing)
{
    // With a state given here, the closing sets the note's pallets to 30 and logs it; with the 0
    // of SetUp the pallets would not take part in the comparison.
    auto& ny = TervixCommonTools::Nyomda;
    ny.PalettaElSzallitva = 30;
    Db().Exec(L("insert into palettak (kod, diszpokod, alap, sor, csomag, koteg, darab) values (71, 3, 0, 0, 0, 0, 10),"
                " (72, 3, 0, 0, 0, 0, 10), (73, 11, 0, 0, 0, 0, 5), (74, 12, 0, 0, 0, 0, 5)"));
    // One real line serves as the pattern for all ten, which then differ in instruction and
    // quantity alone. The head is kept from it as well and has to be of type 3, since subcontract
    // orders are to be booked.
    SzallitoMentes::TSzallito sz = Ertek(3, 20);
    const SzallitoMentes::TTetel minta = sz.Tetelek.front();
    sz.Tetelek.clear();
    // Instruction 11 (10 ordered) gets 6, 6 and 1: it closes at its second line and the third only
    // adds. Instruction 3 (50 ordered) goes 20, 45.5, 55.5, 60.5 and closes at its third.
    // Instruction 12 closes at once, 13 stays open at 4, and 14 stays open at 9.99, a hundredth
    // short. The interleaving makes the order of the events matter.
    const std::pair<int, double> sorok[] = {{11, 6}, {3, 20}, {12, 10}, {11, 6},  {3, 25.5},
                                            {13, 4}, {3, 10}, {11, 1},  {3, 5},   {14, 9.99}};
    for (const auto& [diszpo, db] : sorok) {
        SzallitoMentes::TTetel t = minta;
        t.Diszpo = diszpo;
        t.Db = TBcd::FromDouble(db);
        sz.Tetelek.push_back(t);
    }
    sz.Palettak = {{71, 0, 3, TBcd::FromInt64(10)}, {72, 0, 3, TBcd::FromInt64(10)}, {73, 0, 11, TBcd::FromInt64(5)},
                   {74, 0, 12, TBcd::FromInt64(5)}};
    ASSERT_EQ(sz.Fej.Tipus, 3);
    QString soronkent;
    {
        // The expected result is produced on the same rows in a transaction that is rolled back,
        // so the closing under test starts from an identical state.
        TPgTransaction tr(Conn(), TPgTransactionMode::New);
        for (const SzallitoMentes::TTetel& t : sz.Tetelek) {
            // The inner select locks the row and keeps the old value of ok, which the update alone
            // could not return together with the new one. The result is the text "old new
            // rendkod"; if no row matched it does not fall into three parts and nothing is logged
            // for the line.
            const QStringList v = Conn()
                                      ->QueryValue(L("update szallit s set okdb = s.okdb + $2, ok = s.ok or"
                                                     " coalesce(s.pld, 0) <= s.okdb + $2 from (select kod, ok from"
                                                     " szallit where kod = $1 for update) v where s.kod = v.kod"
                                                     " returning v.ok || ' ' || s.ok || ' ' || s.rendkod"),
                                                   {t.Diszpo, t.Db.ToString()})
                                      .toString()
                                      .split(u' ');
            if (v.size() == 3) {
                if (v[0] == L("false") && v[1] == L("true"))
                    TervixCommonTools::AutologBeirasAktUser(SzallitAutolog::Diszpo, t.Diszpo,
                                                            SzallitAutolog::DiszpoTeljesitve);
                // The quantity is cut to whole pieces for each line before it is added, so order
                // 30 gets 20, 25, 10 and 5 = 60 and not 60.5. The statement returns true only when
                // this line took the order from below 20 to 20, here at 55 against 50 handed over,
                // which limits the event to one.
                if (v[2].toInt() > 0 &&
                    Conn()
                        ->QueryValue(L("update alvrend set tenyatadott = tenyatadott + $2, allapot = case when allapot"
                                       " < 20 and tenyatadott + $2 >= atadott then 20 else allapot end from (select kod,"
                                       " allapot as volt from alvrend where kod = $1 for update) v where alvrend.kod ="
                                       " v.kod returning v.volt < 20 and alvrend.allapot = 20"),
                                     {v[2].toInt(), static_cast<qint64>(std::trunc(t.Db.ToDouble()))})
                        .toBool())
                    TervixCommonTools::AutologBeirasAktUser(SzallitAutolog::AlvrendAllapot, v[2].toInt(), 20);
            }
            // The pallets of an instruction are set and logged again for each of its lines:
            // pallets 71 and 72 get an event at all four lines of instruction 3. The closing under
            // test has to leave the same repetitions.
            for (const SzallitoMentes::TPaletta& p : sz.Palettak)
                if (p.Diszpo == t.Diszpo) {
                    Conn()->ExecSQL(L("update palettak set allapot = $2 where kod = $1"), {p.Kod, 30});
                    TervixCommonTools::AutologBeirasAktUser(SzallitAutolog::PalettaAllapot, p.Kod, 30);
                }
        }
        // The text is read before the rollback, while the line-by-line changes are still visible
        // to this connection.
        soronkent = LezarasNyoma(Conn());
        tr.Rollback();
    }
    // Makes sure the comparison has something in it: the expected text must hold the state change
    // of order 30 and the completion of instruction 3, or two closings that logged nothing would
    // count as equal.
    EXPECT_TRUE(soronkent.contains(L("esemény 13 30 20"))) << soronkent.toStdString();
    EXPECT_TRUE(soronkent.contains(L("esemény 7 3 10"))) << soronkent.toStdString();
    Mentes(sz);
    EXPECT_EQ(LezarasNyoma(Conn()), soronkent);
    EXPECT_TRUE(Invariansok().isEmpty()) << Invariansok().join(L("\n")).toStdString();
}

// A note written by hand as values: exact quantities, the caller's
// transaction joined (its rollback leaves nothing) and a savepoint nested.
TEST_F(UjSzallitSuite, TheSaveTakesValuesAndJoinsTheCallersTransaction)
{
    // No form, instruction query or dictionary takes part: the head and lines are filled by hand
    // with just the values the save needs. The quantity 4.25 is given as a decimal text, so an
    // inexact conversion through a binary fraction could not go unnoticed.
    SzallitoMentes::TSzallito sz;
    sz.Fej.Cegkod = 1;
    sz.Fej.Partner = 7;
    sz.Fej.Taska = L("2026/502");
    sz.Fej.Ceg = L("Vevő Kft");
    sz.Fej.Raklap = 3;
    for (int diszpo : {11, 12}) {
        SzallitoMentes::TTetel t;
        t.Diszpo = diszpo;
        t.Taska = L("2026/502");
        t.Taskakod = 502;
        t.Nev = L("Plakát");
        t.Db = tvxtest::Bcd("4.25");
        t.Me = L("db");
        sz.Tetelek.push_back(t);
    }
    const auto elotte = keszletinvariansok::Ujjlenyomat(true);
    {
        // The save writes inside the transaction it is given and does not commit it. Since the
        // caller leaves the block without a commit, note, lines, delivered quantities and pallet
        // balance are all taken back.
        TPgTransaction tr(GlobalPgConnection.data());
        SzallitoMentes::Mentes(tr, sz);
    }
    EXPECT_TRUE(keszletinvariansok::Eltero(elotte, keszletinvariansok::Ujjlenyomat(true)).isEmpty())
        << "the caller's rollback takes the note back";
    SzallitoMentes::TMentett m;
    {
        // The inner save is undone with its savepoint while the outer transaction goes on, and the
        // second save is committed. One note with number 1 and 3 pallets shows that the undone
        // save gave back its number and its pallet booking too.
        TPgTransaction tr(GlobalPgConnection.data());
        {
            TPgTransaction resz(tr, TPgNesting::Savepoint);
            SzallitoMentes::Mentes(resz, sz);
        }
        m = SzallitoMentes::Mentes(tr, sz);
        tr.Commit();
    }
    EXPECT_EQ(E(L("select count(*) || ':' || max(szallitoszam) || ':' || sum(raklap) from szallito")), L("1:1:3"));
    EXPECT_EQ(m.Szallitoszam, 1);
    EXPECT_EQ(E(L("select string_agg(diszpokod || ':' || db, ',' order by diszpokod) from szallital where szam = ") +
                QString::number(m.Szam)),
              L("11:4.25,12:4.25"));
    EXPECT_EQ(E(L("select string_agg(okdb::text || '/' || ok, ',' order by kod) from szallit where kod in (11, 12)")),
              L("4.25/false,4.25/false"));
    EXPECT_EQ(E(L("select db from raklapleltar where partner = 7")), L("3"));
    EXPECT_TRUE(Invariansok().isEmpty()) << Invariansok().join(L("\n")).toStdString();
}

// A pallet count the integer columns cannot hold is refused in the
// program's words before anything is written.
TEST_F(UjSzallitSuite, APalletCountBeyondTheColumnsIsRefusedBeforeAnyWrite)
{
    // 2^31 is 2,147,483,648, one more than the largest value of a 32-bit integer column. The
    // values are kept in 64 bits until the save checks them; the case with -tul shows that the
    // check works below zero as well.
    const qint64 tul = qint64(1) << 31;
    struct {
        const char* Mi;
        std::function<void(SzallitoMentes::TSzallito&)> Allit;
    } esetek[] = {
        {"EUR raklap", [tul](SzallitoMentes::TSzallito& s) { s.Fej.Raklap = tul; }},
        {"kapott csere EUR", [tul](SzallitoMentes::TSzallito& s) { s.Fej.Visszaraklap = tul; }},
        {"egyutas raklap", [tul](SzallitoMentes::TSzallito& s) { s.Fej.Raklap2 = -tul; }},
        {"sor", [tul](SzallitoMentes::TSzallito& s) { s.Tetelek[0].Raklapdb = tul; }},
    };
    // Each case starts from a fresh valid note and spoils one count, three in the head and one in
    // a line. The fingerprint can be taken once for the loop because none of the refused saves may
    // change anything.
    const auto elotte = keszletinvariansok::Ujjlenyomat(true);
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.Mi);
        SzallitoMentes::TSzallito sz = Ertek(1, 600);
        e.Allit(sz);
        const auto uzenet = tvxtest::RaisedMessage([&] { Mentes(sz); });
        // The message is an optional value that is empty when nothing was raised, so it has to be
        // asserted before it is read below.
        ASSERT_TRUE(uzenet);
        EXPECT_TRUE(uzenet->startsWith(L("Érvénytelen raklapszám"))) << uzenet->toStdString();
        EXPECT_TRUE(uzenet->contains(L("Legfeljebb 2147483647 raklap rögzíthető."))) << uzenet->toStdString();
        EXPECT_TRUE(keszletinvariansok::Eltero(elotte, keszletinvariansok::Ujjlenyomat(true)).isEmpty());
    }
    SzallitoMentes::TSzallito sz = Ertek(1, 600);
    // The largest allowed count goes through and is stored unchanged, which fixes the limit from
    // the other side: 2,147,483,647 is accepted and one more is refused.
    sz.Fej.Raklap = SzallitoMentes::MaxRaklap;
    Mentes(sz);
    EXPECT_EQ(E(L("select raklap from szallito")), L("2147483647")) << "the bound itself is booked";
    // A quantity the line cannot hold, an instruction or a pallet that does
    // not exist: refused before any write.
    const auto utana = keszletinvariansok::Ujjlenyomat(true);
    // From here one note is spoiled step by step. After each refusal the wrong value is replaced
    // by a good one before the next is spoiled, so each message can come from a single cause: a
    // quantity that is no number, one of 10^13, an unknown instruction and an unknown pallet. The
    // first 22 characters compared are exactly the message's opening sentence.
    sz.Tetelek[0].Db = TBcd::NaN();
    EXPECT_EQ(tvxtest::RaisedMessage([&] { Mentes(sz); }).value_or(QString()).left(22), L("Érvénytelen mennyiség!"));
    sz.Tetelek[0].Db = tvxtest::Bcd("1e13");
    EXPECT_EQ(tvxtest::RaisedMessage([&] { Mentes(sz); }).value_or(QString()).left(22), L("Érvénytelen mennyiség!"));
    sz.Tetelek[0].Db = 5;
    sz.Tetelek[0].Diszpo = 999;
    EXPECT_EQ(tvxtest::RaisedMessage([&] { Mentes(sz); }), L("A diszpo nem található! (999)"));
    sz.Tetelek[0].Diszpo = 1;
    sz.Palettak.push_back({777, 0, 1, 5});
    EXPECT_EQ(tvxtest::RaisedMessage([&] { Mentes(sz); }), L("Ismeretlen paletta! (777)"));
    EXPECT_TRUE(keszletinvariansok::Eltero(utana, keszletinvariansok::Ujjlenyomat(true)).isEmpty());
}

// The pallet station's intake makes and saves its note with no window.
TEST_F(UjSzallitSuite, ThePalletStationsIntakeOpensNoWindow)
{
    Db().Exec(L("insert into palettak (kod, diszpokod, alap, sor, csomag, koteg, darab) values (71, 1, 0, 0, 0, 0, 480)"));
    int utasitas = 0;
    bool ablak = false;
    // The hook is called for the statements of the connection and looks through the open forms
    // each time, so an editor that was created and destroyed again during the intake would be
    // noticed as well, not just one left open.
    SetStatementHook(Conn(), [&](const QString&) {
        ++utasitas;
        for (TTervixBaseForm* f : TervixFormUnit::GlobalFormManager()->Forms())
            ablak = ablak || qobject_cast<TUjSzallitForm*>(f) != nullptr;
    });
    const bool r = UjSzallit::UjKeszaruBeszalitasPalettabol(71);
    // The hook holds references to local variables and must be taken off before they go out of
    // scope; it also keeps the later checks from being counted. More than 5 statements prove that
    // the hook was running, without which "no window seen" would say nothing.
    SetStatementHook(Conn(), nullptr);
    EXPECT_TRUE(r);
    EXPECT_GT(utasitas, 5);
    EXPECT_FALSE(ablak) << "no delivery-note editor was created";
    EXPECT_EQ(E(L("select count(*) || ':' || min(db)::integer || ':' || min(raklapdb) from szallital")), L("1:480:1"));
}

// A child process's closing on the parent's database.
TEST_F(UjSzallitSuite, DISABLED_ClosingInAChild)
{
    // The DISABLED_ prefix keeps this out of an ordinary run; ClientsClosingAtOnce starts it by
    // name in child processes and passes the database, instruction and quantity in the
    // environment. The child's SetUp fills a database of its own, so the closing is pointed to the
    // parent's by a second connection made global for this scope. The scope is declared after the
    // connection and therefore ends before it.
    auto c = std::make_unique<TPgConnection>();
    c->SetDatabase(qEnvironmentVariable("UJSZALLIT_DB"));
    c->Connect();
    tvxtest::TGlobalConnectionScope g(c.get());
    const int db = qEnvironmentVariableIntValue("UJSZALLIT_DB_DARAB");
    // The return code of the child is the only thing the parent sees of this, so a closing that
    // gives no number has to fail the test here.
    const int szam = Lezaras(qEnvironmentVariableIntValue("UJSZALLIT_DISZPO"), db);
    ASSERT_GT(szam, 0);
}

// Separate processes are used and not threads, since the connection, the settings and the forms
// are global to a process. The first round checks the drawing of numbers, the second the adding up
// on a shared instruction.
TEST_F(UjSzallitSuite, ClientsClosingAtOnce)
{
    // Eight clients of one company, each on an instruction of its own, then
    // two on one instruction.
    auto futtat = [](const std::vector<std::pair<int, int>>& Zarasok) {
        std::vector<std::unique_ptr<tvxtest::TChildTest>> gyerekek;
        for (const auto& [diszpo, db] : Zarasok) {
            gyerekek.push_back(std::make_unique<tvxtest::TChildTest>(L("UjSzallitSuite.DISABLED_ClosingInAChild")));
            gyerekek.back()
                ->Env(L("UJSZALLIT_DB"), Db().Name())
                .Env(L("UJSZALLIT_DISZPO"), QString::number(diszpo))
                .Env(L("UJSZALLIT_DB_DARAB"), QString::number(db));
        }
        // All children are started before the first is waited for; waiting inside the starting
        // loop would run the closings one after the other and test nothing.
        for (auto& g : gyerekek)
            g->Start();
        for (auto& g : gyerekek) {
            const tvxtest::TChildResult r = g->Wait();
            EXPECT_TRUE(r.Ok()) << r.Output.toStdString() << r.Errors.toStdString();
        }
    };
    // All eight notes belong to company 1 and compete for its number counter. Eight distinct
    // numbers from 1 to 8 mean that no number was given twice and none was lost.
    futtat({{11, 10}, {12, 10}, {13, 10}, {14, 10}, {15, 10}, {16, 10}, {17, 10}, {18, 10}});
    EXPECT_EQ(E(L("select count(distinct szallitoszam) || '/' || min(szallitoszam) || '/' || max(szallitoszam) from"
                  " szallito where cegkod = 1")),
              L("8/1/8"));
    // Two clients add to the same row: 400 + 300 has to give 700. If one had worked from a
    // quantity read before the other's commit, 400 or 300 would be left. 700 of 1,000 also keeps
    // ok false.
    futtat({{1, 400}, {1, 300}});
    EXPECT_EQ(E(L("select okdb::integer || '/' || ok from szallit where kod = 1")), L("700/false"));
    EXPECT_EQ(E(L("select string_agg(diszpokod::text, ',') from szallital where diszpokod between 11 and 18 and db <> 10")),
              QString());
    EXPECT_TRUE(Invariansok().isEmpty()) << Invariansok().join(L("\n")).toStdString();
}

// The hook opens the editor as a modal window, so the checks run in the script's function while it
// is open, and the returned mrCancel closes it. The chosen instruction is on the note already, and
// the list holds both open instructions of job bag 500.
TEST_F(UjSzallitSuite, JobBagButtonReachesTheEditor)
{
    // The hook is filled by the dispatch initialisation in SetUp; it is asserted first since
    // calling an empty one would end the test with an exception instead of a clear failure.
    ASSERT_TRUE(DispatchHooks.SzallitasDiszpobol);
    TDialogScript s;
    s.ExpectForm(L("TUjSzallitForm"), [](TForm* f) {
        auto* u = qobject_cast<TUjSzallitForm*>(f);
        EXPECT_EQ(u->Caption(), L("Új szállítólevél"));
        EXPECT_EQ(u->T_Szallital->RecordCount(), 1);
        EXPECT_EQ(u->Diszpo2->RecordCount(), 2) << "the job bag's open instructions";
        // the copies grouped by the format's blanks (its unused leading
        // places stay blanks in the right-aligned cell)
        const QStringList pld = tvxtest::ColumnTexts(u->tvDiszpo, L("pld"));
        EXPECT_EQ(pld, (QStringList{L(" 1 000"), L("  100")}));
        return TModalResult(mrCancel);
    });
    EXPECT_FALSE(DispatchHooks.SzallitasDiszpobol(1));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(E(L("select count(*) from szallito")), L("0")) << "a cancelled editor stores nothing";
}

// Enter in the receiver and in a line's quantity moves on: the editor stays
// open and nothing is stored, printed or booked.
TEST_F(UjSzallitSuite, EnterInTheReceiverOrAQuantityLeavesTheEditorOpenAndWritesNothing)
{
    TDialogScript s;
    s.ExpectForm(L("TUjSzallitForm"), [](TForm* f) {
        auto* u = qobject_cast<TUjSzallitForm*>(f);
        // The inner line edits of the two controls get the key, as they are the widgets that have
        // the focus in use.
        for (QLineEdit* e : {u->edAtvette->LineEdit(), u->edDB->LineEdit()}) {
            SCOPED_TRACE(e->parentWidget()->objectName().toStdString());
            e->setFocus();
            QKeyEvent le(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QKeyEvent fel(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
            // Both press and release are sent, because a form may react to either of them. Pending
            // events are then processed, so that a closing that was only queued would take place
            // before the window is checked.
            QApplication::sendEvent(e, &le);
            QApplication::sendEvent(e, &fel);
            QApplication::processEvents();
            EXPECT_TRUE(u->isVisible());
            EXPECT_EQ(u->ModalResult(), mrNone);
        }
        return TModalResult(mrCancel);
    });
    EXPECT_FALSE(DispatchHooks.SzallitasDiszpobol(1));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(E(L("select count(*) from szallito")), L("0"));
    EXPECT_EQ(E(L("select count(*) from szallital")), L("0"));
}

// The die-cutting tool card's note: one line of the text, type 5, the
// company's next number, no instruction, state or message touched.
TEST_F(UjSzallitSuite, QuickNoteFromTheToolCard)
{
    // The editor of this note is filled by the hook with partner 7, the text, quantity 1 and the
    // unit. The script adds 3 pallets and confirms, so the stored note can be followed from there
    // to the pallet balance.
    ASSERT_TRUE(DispatchHooks.UjSzallitolevelSzoveggelProc);
    TDialogScript s;
    s.ExpectForm(L("TUjSzallit2Form"), [](TForm* f) {
        auto* u = qobject_cast<TUjSzallit2Form*>(f);
        EXPECT_EQ(u->Caption(), L("Egyéb szállítólevél"));
        u->Szallito->Edit();
        u->Szallito->FieldByName(QStringLiteral("raklap"))->SetAsInteger(3);
        EXPECT_TRUE(u->btnOKClick());
        return u->ModalResult();
    });
    DispatchHooks.UjSzallitolevelSzoveggelProc(7, L("Stancszerszám - 412. Díszdoboz"), 1, L("db"));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    // The note has number 1 in the group without a company and state 30. The sum of 2,400 below is
    // the 1,200 + 1,200 that instructions 4 and 5 were seeded with, so no instruction took part.
    EXPECT_EQ(E(L("select tipus || ':' || partner || ':' || ceg || ':' || coalesce(cegkod, 0) || ':' || szallitoszam ||"
                  " ':' || allapot from szallito")),
              L("5:7:Vevő Kft:0:1:30"));
    EXPECT_EQ(E(L("select string_agg(nev || ':' || db::integer || ':' || me || ':' || coalesce(diszpokod, 0), ',') from"
                  " szallital")),
              L("Stancszerszám - 412. Díszdoboz:1:db:0"));
    EXPECT_EQ(E(L("select db from raklapleltar where partner = 7")), L("3"));
    EXPECT_EQ(E(L("select sum(okdb)::integer from szallit")), L("2400"));
    EXPECT_TRUE(FEsemenyek.isEmpty());
    // The receivers are the partner's contacts, also of one picked later;
    // an empty note stores nothing.
    Db().Exec(L("delete from nev; insert into nev (partner, nev) values (7, 'Kiss Anna'), (9, 'Bodó Béla'),"
                " (9, 'Arató Antal');"
                "insert into partner (code, company, zip, city, street) values (9, 'Záhony Bt', '4625', 'Záhony',"
                " 'Fő u. 9.')"));
    // The second part drives the form directly and stores nothing. After partner 9 is picked in
    // the partner window, the list of receivers is replaced by that partner's contacts in
    // alphabetical order, although they were inserted the other way round.
    std::unique_ptr<TUjSzallit2Form> f(CreateForm<TUjSzallit2Form>(nullptr));
    f->CreateSzallitofej(7);
    EXPECT_EQ(f->edAtvette->Items(), QStringList{L("Kiss Anna")});
    s.ExpectForm(L("TPartnerForm"), [](TForm* w) {
        auto* p = qobject_cast<TPartnerForm*>(w);
        EXPECT_TRUE(p->PartnerLista->Locate(L("code"), 9));
        p->BitBtn1Click();
        return p->ModalResult();
    });
    f->btnPartner->click();
    // The partner window is kept beyond its use, so it is released here by hand.
    Partner::PartnerFormFelszabaditas();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(f->Szallito->FieldByName(L("partner"))->AsString() + L(":") + f->Szallito->FieldByName(L("ceg"))->AsString(),
              L("9:Záhony Bt"));
    EXPECT_EQ(f->edAtvette->Items(), (QStringList{L("Arató Antal"), L("Bodó Béla")}));
    // A note without a line is not an error: the OK button returns false and the window ends as
    // cancelled, and the count stays at the one note stored earlier.
    EXPECT_FALSE(f->btnOKClick());
    EXPECT_EQ(f->ModalResult(), mrCancel);
    EXPECT_EQ(E(L("select count(*) from szallito")), L("1"));
}

// The whole window is built anew in each run, so that a failed attempt leaves no state behind in
// the form. The outcome must be that of one successful note: number 1 and a pallet balance of 2 -
// 1 = 1.
TEST_F(UjSzallitSuite, FailureAtEveryStatementOfAQuickNote)
{
    // Here a failure is reported through the result of the OK button, which the function hands on,
    // and the run that returns true ends the loop.
    const int n = keszletinvariansok::HibaMindenUtasitasnal(Conn(), [] {
        std::unique_ptr<TUjSzallit2Form> f(CreateForm<TUjSzallit2Form>(nullptr));
        f->CreateSzallitofej(7);
        f->UjSor(L("Minta"));
        f->Szallito->Edit();
        f->Szallito->FieldByName(QStringLiteral("raklap"))->SetAsInteger(2);
        f->Szallito->FieldByName(QStringLiteral("visszaraklap"))->SetAsInteger(1);
        return f->btnOKClick();
    });
    EXPECT_GT(n, 5);
    EXPECT_EQ(E(L("select count(*) || ':' || max(szallitoszam) from szallito")), L("1:1"));
    EXPECT_EQ(E(L("select db from raklapleltar where partner = 7")), L("1"));
}

// The return dialog shows the note's print from the layout's own queries
// and its files, the tab counting them while hidden; the zoom buttons go
// with the preview.
TEST_F(UjSzallitSuite, ReturnShowsTheNoteAndItsFiles)
{
    const int szam = Lezaras(1, 600);
    ASSERT_GT(szam, 0);
    // The file is tied to the note by the type 'SZL' and the note's szam. It only needs a row: the
    // tab counts it from the table.
    Conn()->ExecSQL(L("insert into fajlok (kod, tipus, nev, file) values ($1, 'SZL', 'Aláírt', '/tmp/alairt.pdf')"),
                    {szam});
    std::unique_ptr<TSzallitoVisszaForm> f(CreateForm<TSzallitoVisszaForm>(nullptr));
    ASSERT_TRUE(f->InitSzallito(szam));
    // The preview is built by this call, so the checks on its pages come after it. The layout's
    // own query must carry the note's number as its parameter, which shows that the print was made
    // from the layout and not from the dialog's data.
    f->Megjelenites();
    ASSERT_NE(f->Elonezet->QRPrinter(), nullptr);
    EXPECT_GE(f->Elonezet->QRPrinter()->PageCount(), 1);
    EXPECT_EQ(tvxtest::PageLayoutFaults(f->Elonezet->QRPrinter()->Pages()).join(u'\n').toStdString(), "");
    EXPECT_EQ(RSzallito::SzallitoFormLetrehozasa()->SzallitoSQL()->ParamByName(QStringLiteral("szam"))->AsInteger(), szam);
    ASSERT_NE(f->FFajlokForm, nullptr);
    EXPECT_EQ(f->FFajlokForm->parentWidget(), f->tsFajlok);
    // The tab shows the count while another tab is in front and the plain name once it is
    // selected. The two zoom buttons belong to the preview and disappear with it.
    const int lap = f->pcLapok->indexOf(f->tsFajlok);
    EXPECT_EQ(f->pcLapok->tabText(lap), L("Fájlok - 1"));
    EXPECT_FALSE(f->btnTeljesLap->isHidden());
    f->pcLapok->setCurrentWidget(f->tsFajlok);
    EXPECT_EQ(f->pcLapok->tabText(lap), L("Fájlok"));
    EXPECT_TRUE(f->btnTeljesLap->isHidden());
    EXPECT_TRUE(f->btnSzelesseg->isHidden());
    f->btnMegsemClick();
}

// Follows one note through its states: 30 when delivered, 40 when it came back, and 30 again when
// the return is cleared. The log holds a row only for a real change, and the pallet balance must
// equal the sum of the movements at each point.
TEST_F(UjSzallitSuite, Returns)
{
    const int szam = Lezaras(1, 600);
    ASSERT_GT(szam, 0);
    // The return time is read down to the microsecond, so that a second return that wrote the time
    // anew would be noticed even within the same second.
    auto fej = [szam] {
        return E(L("select allapot || ':' || vissza || ':' || visszaraklap || ':' || to_char(vdatum, 'HH24:MI:SS.US')"
                   " from szallito where szam = ") +
                 QString::number(szam));
    };
    auto naplo = [szam] {
        return E(L("select string_agg(allapot::text, ',' order by id) from autolog where tipus = 14 and kod = ") +
                 QString::number(szam));
    };
    // "Mégsem" writes nothing, the taken-over quantity included.
    {
        // The quantity is posted to the dialog's data set only; the dialog is left by the cancel
        // button and the database must still hold 0 and state 30.
        std::unique_ptr<TSzallitoVisszaForm> f(CreateForm<TSzallitoVisszaForm>(nullptr));
        ASSERT_TRUE(f->InitSzallito(szam));
        f->Tetelek->Edit();
        f->Tetelek->FieldByName(QStringLiteral("visszadb"))->SetAsFloat(550);
        f->Tetelek->Post();
        f->btnMegsemClick();
    }
    EXPECT_EQ(E(L("select allapot || ':' || vissza from szallito")), L("30:false"));
    EXPECT_EQ(E(L("select visszadb::integer from szallital")), L("0"));

    // The silent return asks nothing and takes every line back in full, 600 here. The head is kept
    // as text for the comparison after the second return.
    ASSERT_TRUE(Szallitovissza::SzallitoVisszavetel(szam, true));
    const QString elso = fej();
    EXPECT_TRUE(elso.startsWith(L("40:true:0:"))) << elso.toStdString();
    EXPECT_EQ(E(L("select visszadb::integer from szallital")), L("600")) << "silent: every line in full";
    EXPECT_EQ(naplo(), L("0,40"));
    // A second return keeps the state and the first time; 0 -> 5 pallets taken back writes -5.
    {
        std::unique_ptr<TSzallitoVisszaForm> f(CreateForm<TSzallitoVisszaForm>(nullptr));
        ASSERT_TRUE(f->InitSzallito(szam));
        f->Fej->FieldByName(QStringLiteral("visszaraklap"))->SetAsInteger(5);
        f->SzallitoMentes();
    }
    // The time itself contains colons, so everything from the fourth part on is taken. Only the
    // pallet count may differ from the first return: neither the state nor the time nor the log
    // changes.
    EXPECT_EQ(fej(), L("40:true:5:") + elso.section(QLatin1Char(':'), 3));
    EXPECT_EQ(naplo(), L("0,40"));
    // Pallets taken back count against the partner: going from 0 to 5 writes one movement of -5
    // that carries the note's number.
    EXPECT_EQ(E(L("select string_agg(db || '/' || mozgas || '/' || bizonylatszam, ',') from \"RaklapMozgas\"")),
              QStringLiteral("-5/2/%1").arg(szam));
    EXPECT_EQ(E(L("select db from raklapleltar where partner = 7")), L("-5")) << "the balance is the movements' sum";
    {
        TDialogScript s;
        s.Expect(L("A szállítólevél nem található!"), L("OK"));
        EXPECT_FALSE(Szallitovissza::SzallitoVisszavetel(99999, true));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // Clearing it goes back to 30 with its log row.
    {
        std::unique_ptr<TSzallitoVisszaForm> f(CreateForm<TSzallitoVisszaForm>(nullptr));
        ASSERT_TRUE(f->InitSzallito(szam));
        f->VisszaerkezesTorlesClick();
    }
    EXPECT_EQ(E(L("select allapot || ':' || vissza || ':' || (vdatum is null) from szallito")), L("30:false:true"));
    EXPECT_EQ(naplo(), L("0,40,30"));

    // Repeats a return with a failure at each statement. The save raises its errors, so reaching
    // its end means success, while a failed loading is reported by the result and has to be passed
    // on. The balance ends at -2, the 2 pallets of this return; the 5 of the earlier, cleared one
    // no longer count.
    const int n = keszletinvariansok::HibaMindenUtasitasnal(Conn(), [szam] {
        std::unique_ptr<TSzallitoVisszaForm> f(CreateForm<TSzallitoVisszaForm>(nullptr));
        if (!f->InitSzallito(szam))
            return false;
        f->MindRendbenClick();
        f->Fej->FieldByName(QStringLiteral("visszaraklap"))->SetAsInteger(2);
        f->SzallitoMentes();
        return true;
    });
    EXPECT_GT(n, 4);
    EXPECT_EQ(E(L("select db from raklapleltar where partner = 7")), L("-2"));
}

// Over a note of many lines given random returned quantities and freights
// (empty ones, fractions past the columns' two places among them), the lines
// written by one statement equal the statement per line.
TEST_F(UjSzallitSuite, ReturnedLinesByOneStatementEqualTheStatementPerLine)
{
    const int szam = Lezaras(1, 600);
    ASSERT_GT(szam, 0);
    // Thirty lines with quantities 1 to 30 are added directly by SQL, which together with the
    // closed one makes 31. The instruction's delivered quantity no longer fits them, so the
    // invariants are not asked in this test.
    Conn()->ExecSQL(L("insert into szallital (szam, diszpokod, db) select $1, 1, g from generate_series(1, 30) g"), {szam});
    std::unique_ptr<TSzallitoVisszaForm> f(CreateForm<TSzallitoVisszaForm>(nullptr));
    ASSERT_TRUE(f->InitSzallito(szam));
    ASSERT_EQ(f->Tetelek->RecordCount(), 31);
    // The fixed seed gives the same values in each run, so a difference found can be reproduced.
    std::mt19937 r(11921);
    for (f->Tetelek->First(); !f->Tetelek->Eof(); f->Tetelek->Next()) {
        f->Tetelek->Edit();
        for (const char* m : {"visszadb", "fuvar"}) {
            TField* mezo = f->Tetelek->FieldByName(QString::fromLatin1(m));
            // About a quarter of the values are left empty. The others are divided by 8 or by 100:
            // eighths have up to three decimals, such as .125, and must be rounded by the
            // two-place columns, while hundredths fit exactly.
            if (r() % 4 == 0)
                mezo->Clear();
            else
                mezo->SetAsFloat(double(r() % 100000) / (r() % 2 ? 8.0 : 100.0));
        }
        f->Tetelek->Post();
    }
    const QString sorok = L("select string_agg(concat_ws(':', kod, db, visszadb, fuvar), ',' order by kod) from szallital");
    QString vart;
    {
        // The statement per line, rolled back.
        TPgTransaction tr(Conn());
        // An empty field is passed as an empty value and not as 0. The two columns then treat it
        // differently: visszadb becomes 0 through coalesce, fuvar stays NULL.
        const auto Ertek = [](TField* m) { return m->IsNull() ? QVariant() : m->AsVariant(); };
        for (f->Tetelek->First(); !f->Tetelek->Eof(); f->Tetelek->Next())
            Conn()->ExecSQL(L("update szallital set visszadb = coalesce($2, 0), fuvar = $3 where kod = $1"),
                            {f->Tetelek->FieldByName(L("kod"))->AsInteger(), Ertek(f->Tetelek->FieldByName(L("visszadb"))),
                             Ertek(f->Tetelek->FieldByName(L("fuvar")))});
        // The result is read back inside the transaction, after the columns have rounded it, and
        // the rollback then gives the save the same starting rows.
        vart = E(sorok);
        tr.Rollback();
    }
    f->SzallitoMentes();
    EXPECT_EQ(E(sorok), vart);
    // Guards the test data: at least one stored value must end in .50 or .13, which is what an
    // eighth such as .5 or .125 becomes, so fractions were really among those compared.
    EXPECT_GT(vart.count(L(".50")) + vart.count(L(".13")), 0) << vart.toStdString();
}

// The print follows the commit: to a PDF file when one is chosen; a
// cancelled file dialog leaves the stored note unprinted.
TEST_F(UjSzallitSuite, PdfOfTheClosedNote)
{
    QStringList nyomtatott;
    // Replaces the printing by a record of number and file name. The check inside shows that the
    // note has been committed when the print is asked for. The function refers to the local list,
    // so it is removed before the test ends.
    UjSzallit::SzallitoNyomtatasProc = [&nyomtatott](int Szam, const QString& Fajl) {
        EXPECT_FALSE(GlobalPgConnection->InTransaction());
        nyomtatott << QString::number(Szam) + L(":") + Fajl;
    };
    int diszpo = 11;
    // The empty file name stands for a cancelled dialog. In both rounds the closing returns true
    // and the note is stored; only the second is printed, so the list ends with a single entry
    // that has the later note's number.
    for (const QString& fajl : {QString(), L("/tmp/szallito.pdf")}) {
        std::unique_ptr<TUjSzallitForm> f(CreateForm<TUjSzallitForm>(nullptr));
        f->StartSzallito(diszpo, true);
        // The instruction is advanced here, after its last use in this round, so the first note is
        // made from 11 and the second from 12.
        ASSERT_TRUE(f->Diszpo2->Locate(QStringLiteral("kod"), diszpo++));
        f->AddTDiszpo(f->Diszpo2, false);
        TDialogScript s;
        s.ExpectFile(TDialogKind::SaveFile, L("Szállító mentése"), fajl);
        EXPECT_TRUE(f->SzallitoLezaras(true));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        if (fajl.isEmpty()) {
            EXPECT_TRUE(nyomtatott.isEmpty()) << "stored, not printed";
        }
    }
    UjSzallit::SzallitoNyomtatasProc = nullptr;
    EXPECT_EQ(E(L("select count(*) from szallito")), L("2"));
    EXPECT_EQ(nyomtatott, QStringList{E(L("select max(szam) from szallito")) + L(":/tmp/szallito.pdf")});
}

// The editor's head and line helpers: the receivers offered from the
// partner's contacts, the delivery memos of the job bag and its customer,
// the default template and a picked one, the date menu, another job bag of
// the customer picked for its instructions, and the line-text menu.
TEST_F(UjSzallitSuite, TheEditorsTemplatesDatesReceiversJobBagsAndLineTexts)
{
    Db().Exec(L("delete from levelsablon; delete from nev; delete from taskacikkek;"
                "insert into levelsablon (id, tipus, nev, default_, levend, szotar) values"
                " (50, 5, 'Alap', true, 'Köszönjük', 'Cikkszám=Art.'), (51, 5, 'Angol', false, '', 'Tételek=Items'),"
                " (52, 1, 'Levél', false, 'Más', '');"
                "insert into nev (partner, nev) values (7, 'Nagy Ádám'), (7, 'Balogh Béla'), (7, 'Kiss Zoltán'),"
                " (8, 'Más Mária');"
                "update taska set szallmemo = 'Hátsó kapu' where szam = 500;"
                "update partner set szallmemo = 'Csak délelőtt' where code = 7;"
                "insert into taskacikkek (kod, taska, nev, pld) values (91, 500, 'Naptár A4', 'db'),"
                " (92, 500, 'Boríték', 'db')"));
    std::unique_ptr<TUjSzallitForm> f(CreateForm<TUjSzallitForm>(nullptr));
    f->StartSzallito(1, true);
    auto fej = [&f](const char* Nev) { return f->Szallito->FieldByName(L(Nev))->AsString(); };
    // The contacts come sorted by name, and the one of partner 8 is not among them.
    EXPECT_EQ(f->edAtvette->Items(), (QStringList{L("Balogh Béla"), L("Kiss Zoltán"), L("Nagy Ádám")}));
    EXPECT_EQ(f->memoSzallitasi->toPlainText().simplified(), L("Hátsó kapuCsak délelőtt")) << "the job bag's first";
    EXPECT_EQ(f->cbSablon->EditValue().toInt(), 50);
    EXPECT_EQ(f->Sablonok->RecordCount(), 2) << "delivery-note templates only";
    EXPECT_EQ(fej("vege"), L("Köszönjük"));
    EXPECT_EQ(f->SzotarSL, QStringList{L("Cikkszám=Art.")});
    // Picking a template replaces the whole dictionary, but its empty closing text does not
    // overwrite the text that is already there.
    f->cbSablon->PickRecord(f->cbSablon->RecNoOfKey(51));
    EXPECT_EQ(f->SzotarSL, QStringList{L("Tételek=Items")});
    EXPECT_EQ(fej("vege"), L("Köszönjük")) << "a template without closing text keeps it";
    // Pairs of menu position and days from today. The entry for today is tried last, so that the
    // following cancel entry can be seen to leave the date as it was.
    struct {
        int Menu;
        int Nap;
    } napok[] = {{0, -1}, {2, 1}, {3, 2}, {1, 0}};
    for (const auto& n : napok) {
        f->pmKelt->actions()[n.Menu]->trigger();
        EXPECT_EQ(f->Szallito->FieldByName(L("kelt"))->AsDateTime(), Date() + n.Nap) << n.Menu;
    }
    f->pmKelt->actions()[4]->trigger();   // "Mégsem"
    EXPECT_EQ(f->Szallito->FieldByName(L("kelt"))->AsDateTime(), Date());
    // Picking another job bag loads its title, its instructions and its memo. Job bag 502 has no
    // delivery memo of its own, so only the customer's remains.
    f->cbTaska->PickRecord(f->cbTaska->RecNoOfKey(L("2026/502")));
    EXPECT_EQ(f->lblTaskaCim->text(), L("Plakát"));
    EXPECT_TRUE(f->Diszpo2->Locate(QStringLiteral("kod"), 4));
    EXPECT_EQ(f->memoSzallitasi->toPlainText().simplified(), L("Csak délelőtt"));
    f->btnFelveszClick();
    EXPECT_EQ(f->T_Szallital->FieldByName(L("taska"))->AsString(), L("2026/502"));
    f->T_Szallital->Edit();
    f->T_Szallital->FieldByName(L("memo"))->SetAsString(L("Első"));
    f->T_Szallital->Post();
    // The menu is filled for job bag 500 although the line belongs to 502; it has one entry for
    // everything and one per article. An entry adds its text after a carriage return and does not
    // look for repeats: one article picked first and then "Mind" gives that article twice.
    f->FillPopup(500);
    ASSERT_EQ(f->pmTetelSzoveg->actions().size(), 3);
    EXPECT_EQ(f->pmTetelSzoveg->actions()[2]->text(), L("Boríték: db pld"));
    f->pmTetelSzoveg->actions()[2]->trigger();
    f->pmTetelSzoveg->actions()[0]->trigger();   // "Mind"
    EXPECT_EQ(f->T_Szallital->FieldByName(L("memo"))->AsString(),
              L("Első\rBoríték: db pld\rNaptár A4: db pld\rBoríték: db pld"));
    // Closed without a closing: the head is dropped, the lists closed.
    f->show();
    f->close();
    EXPECT_TRUE(f->Szallito->IsEmpty());
    EXPECT_FALSE(f->SQL->Active() || f->Diszpo2->Active());
}

// A stamp note (type 6) at installation 107 is the stamp partner's and
// offers only that partner's instructions of the job bag; elsewhere the
// job bag's open instructions and its customer.
TEST_F(UjSzallitSuite, AStampNoteAt107OffersTheStampPartnersInstructions)
{
    // Two stamp instructions of the same job bag, one for partner 8 and one for partner 9, so the
    // filter by partner has something to leave out.
    Db().Exec(L("insert into szallit (kod, taskaszam, tipus, pld, ceg, ki, belyegzopartner) values"
                " (21, 500, 6, 5, 'Bélyegző', 'KI', 8), (22, 500, 6, 5, 'Bélyegző', 'KI', 9)"));
    struct {
        int Nyomda;
        const char* Vart;
    } esetek[] = {{107, "8: 21"}, {100, "7: 1 2 21 22"}};
    // At 107 the note started from 21 belongs to partner 8 and lists 21 alone. At 100 the same
    // start gives customer 7 and the four open instructions of job bag 500.
    for (const auto& e : esetek) {
        tvxtest::TInstallationScope n{e.Nyomda};
        std::unique_ptr<TUjSzallitForm> f(CreateForm<TUjSzallitForm>(nullptr));
        f->StartSzallito(21, true);
        QString r = f->Szallito->FieldByName(L("partner"))->AsString() + L(":");
        for (f->Diszpo2->First(); !f->Diszpo2->Eof(); f->Diszpo2->Next())
            r += L(" ") + f->Diszpo2->FieldByName(L("kod"))->AsString();
        EXPECT_EQ(r, L(e.Vart)) << e.Nyomda;
    }
}

// A stamp note (type 6) at 107: its line carries the instruction's stamp
// code, net price and VAT, the stamp article in its name and the order's
// numbers in its text; the order's freight raises the head's postage.
TEST_F(UjSzallitSuite, AStampNoteAt107CarriesTheStampOrdersLine)
{
    tvxtest::TInstallationScope n{107};
    // The instructions point to the two orders through belyegzokod. Order 40 has a freight of 500
    // and an Oskavi number, order 41 a freight of 250.5 and none, which shows the optional part of
    // the line text both with and without.
    Db().Exec(L("delete from rendeles; delete from stampcikk;"
                "insert into stampcikk (kod, cikkszam, nev) values (3, 'B-3', 'Bélyegző 40x20');"
                "insert into rendeles (kod, rendszam2, cikk, fuvarktg, oskavi, oskaviszam) values"
                " (40, 'RS-2', 3, 500, true, 'OSK-1'), (41, 'RS-3', 3, 250.5, false, null);"
                "insert into szallit (kod, taskaszam, tipus, pld, ceg, ki, belyegzopartner, belyegzokod, netto, afa)"
                " values (21, 500, 6, 5, 'Bélyegző', 'KI', 8, 40, 1200, 27), (22, 500, 6, 2, 'Bélyegző', 'KI', 8,"
                " 41, 800, 5)"));
    SzallitoMentes::TSzallito sz;
    ASSERT_TRUE(UjSzallit::SzallitoDiszpobol(21, sz));
    // Both lines are built against the same head, since DiszpoTetel adds the order's freight to
    // it: 500 + 250.5 = 750.5. The text of a line names two order numbers, the job bag's and the
    // stamp order's.
    for (int diszpo : {21, 22}) {
        std::unique_ptr<TTervixQuery> d(CreateTervixQuery(nullptr, L("select * from szallit where kod = :kod")));
        d->ParamByName(QStringLiteral("kod"))->SetAsInteger(diszpo);
        d->Open();
        SzallitoMentes::TTetel t;
        ASSERT_TRUE(UjSzallit::DiszpoTetel(d.get(), sz.Fej, sz.Szotar, t));
        sz.Tetelek.push_back(t);
    }
    EXPECT_EQ(sz.Fej.Postaktg, tvxtest::Bcd("750.5"));
    const SzallitoMentes::TMentett m = Mentes(sz);
    EXPECT_EQ(Db().QueryRows(L("select nev || '|' || memo || '|' || belyegzokod || '|' || netto || '|' || afa from"
                               " szallital where szam = ") +
                             QString::number(m.Szam) + L(" order by diszpokod")),
              (QStringList{L("B-3. Bélyegző 40x20|Rendelési szám: R-77 Rendelési szám: RS-2 Oskavi szám: OSK-1|40|"
                             "1200.00|27.00"),
                           L("B-3. Bélyegző 40x20|Rendelési szám: R-77 Rendelési szám: RS-3|41|800.00|5.00")}));
    EXPECT_EQ(E(L("select partner || ':' || postaktg from szallito")), L("8:750.50"));
    // The editor's head takes the freight as each such line is added.
    Db().Exec(L("update szallit set ok = false, okdb = 0 where kod = 21"));
    // The saved note had delivered all 5 pieces of instruction 21, so it was reopened by SQL to be
    // offered again. One such line brings its own freight of 500 into the editor's head.
    std::unique_ptr<TUjSzallitForm> f(CreateForm<TUjSzallitForm>(nullptr));
    f->StartSzallito(21, true);
    ASSERT_TRUE(f->Diszpo2->Locate(QStringLiteral("kod"), 21));
    f->AddTDiszpo(f->Diszpo2, false);
    EXPECT_EQ(f->Szallito->FieldByName(L("postaktg"))->AsFloat(), 500);
    // Elsewhere a type-6 line is the job bag's, with no stamp fields.
    tvxtest::TInstallationScope masik{100};
    SzallitoMentes::TSzallito sz2;
    ASSERT_TRUE(UjSzallit::SzallitoDiszpobol(21, sz2));
    std::unique_ptr<TTervixQuery> d(CreateTervixQuery(nullptr, L("select * from szallit where kod = 21")));
    d->Open();
    SzallitoMentes::TTetel t;
    ASSERT_TRUE(UjSzallit::DiszpoTetel(d.get(), sz2.Fej, sz2.Szotar, t));
    EXPECT_EQ(t.Nev.left(8), L("2026/500"));
    EXPECT_EQ(t.Belyegzokod, 0);
    EXPECT_TRUE(sz2.Fej.Postaktg.IsZero());
}

// With the user's switch on, a closing asks first and "Nem" writes
// nothing; a partner that needs quality certificates gets a form of its kind
// opened for every job bag on the note, and one not saved is removed.
TEST_F(UjSzallitSuite, AskedClosingAndTheCertificateFormOfEveryJobBag)
{
    Db().Exec(L("delete from mbur_adat; delete from mbur_urlapok; delete from mbur_mezo;"
                "insert into mbur_urlaptipus (kod, nev, entitas_tipus_kod, sorrend) values (3, 'Minőségi bizonyítvány',"
                " 1, 1) on conflict do nothing;"
                "update partner set par_minbizkell = true, par_minbizkod = 3 where code = 7"));
    // The switch is a user setting in the local store, not in the database, so it is set
    // explicitly both on and off and does not depend on what an earlier run left there.
    auto kapcsolo = [](bool Be) {
        TTervixLocalAppStore* store = TervixLocalAppStore::GlobalLocalAppStore();
        store->SetIniFilePlace(tsifp_LocalApplication);
        store->LocalIni()->WriteBool(L("userparams"), L("SzallitoLezarasRakerdez"), Be);
    };
    // A note of 300 pieces of instruction 1 (job bag 500) and instruction
    // Masik of job bag 502, in a shown editor.
    auto szerkeszto = [](int Masik) {
        std::unique_ptr<TUjSzallitForm> f(CreateForm<TUjSzallitForm>(nullptr));
        f->StartSzallito(1, false);
        for (int diszpo : {1, Masik}) {
            std::unique_ptr<TTervixQuery> d(CreateTervixQuery(nullptr, L("select * from szallit where kod = :kod")));
            d->ParamByName(QStringLiteral("kod"))->SetAsInteger(diszpo);
            d->Open();
            f->AddTDiszpo(d.get(), false);
        }
        f->T_Szallital->Locate(QStringLiteral("kod"), 1);
        f->T_Szallital->Edit();
        f->T_Szallital->FieldByName(QStringLiteral("DB"))->SetAsFloat(300);
        f->T_Szallital->Post();
        return f;
    };
    kapcsolo(true);
    auto f = szerkeszto(4);
    {
        TDialogScript s;
        s.Expect(L("Valóban lezárja a szállítót?"), L("Nem"));
        EXPECT_FALSE(f->SzallitoLezaras(false));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // The two counts are joined as text, so "00" means no note and nothing delivered.
    EXPECT_EQ(E(L("select count(*) from szallito")) + E(L("select okdb::integer from szallit where kod = 1")), L("00"));
    kapcsolo(false);
    {
        // A form kind without fields cannot open: told for each job bag,
        // the stored note stays a successful closing.
        TDialogScript s;
        s.Expect(L("Az űrlap nem tartalmaz mezőket!"), L("OK"));
        s.Expect(L("Az űrlap nem tartalmaz mezőket!"), L("OK"));
        s.Expect(L("Vissza is érkezteti a szállítólevelet?"), L("Nem"));
        EXPECT_TRUE(f->SzallitoLezaras(false));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // Each of the two job bags brought its message and no form was kept, yet the closing counts as
    // successful with both lines stored.
    EXPECT_EQ(E(L("select count(*) from szallital where szam = ") + QString::number(f->_lastSzam)), L("2"));
    EXPECT_EQ(E(L("select count(*) from mbur_urlapok")), L("0"));
    Db().Exec(L("insert into mbur_mezo (urlaptipus_kod, nev, leiras, mezo_tipus, sorrend) values (3, 'Tétel', 'Tétel',"
                " 'str', 1)"));
    // The second note uses instruction 5, because the first delivered the remaining 3,800 of
    // instruction 4. With a field added to the form kind its editor can open; the one for job bag
    // 500 is saved and the one for 502 closed, so a single row is left.
    f = szerkeszto(5);
    TDialogScript s;
    s.ExpectForm(L("Tfrm_MBUrlap_Editor"), L("bbtn_save"));   // job bag 500
    s.ExpectForm(L("Tfrm_MBUrlap_Editor"), L("btn_close"));   // job bag 502
    s.Expect(L("Vissza is érkezteti a szállítólevelet?"), L("Nem"));
    EXPECT_TRUE(f->SzallitoLezaras(false));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(Db().QueryRows(L("select entitas_kod || ':' || urlaptipus_kod || ':' || letrehozo_felhasznalo_kod"
                               " from mbur_urlapok")),
              QStringList{L("500:3:42")})
        << "the form left unsaved is removed";
    Db().Exec(L("update partner set par_minbizkell = false where code = 7"));
}

// The installations' own fields; at 998 and 6022 the current line's reels
// are picked for its requested quantity, the editor keeps them and the
// closing stores nothing of them.
TEST_F(UjSzallitSuite, TheLinesReelsArePickedAt998And6022)
{
    // One box with code 12 holds two reels of 100 and 150 pieces in state 10, both of job bag 500.
    Db().Exec(L("delete from diszpotekercs; delete from tekercsek; delete from tasdobozok;"
                "insert into tasdobozok (tdob_kod, tdob_taska, tdob_szam) values (12, 500, 1);"
                "insert into tekercsek (tek_kod, tek_taska, tek_szam, tek_dobozkod, tek_allapot, tek_pld, tek_x_aktiv)"
                " values (1201, 500, 1, 12, 10, 100, true), (1202, 500, 2, 12, 10, 150, true)"));
    // The fields each installation shows: "Tekercsek", "E.ár:", "Krúdában",
    // "Fizetési mód:" and, with the pallet register, "Raklap típus:".
    struct {
        int Nyomda;
        bool Raklapnyilvantartas;
        const char* Vart;
    } esetek[] = {{100, false, "-----"}, {998, false, "T----"}, {6022, false, "T----"}, {331, false, "-E---"},
                  {5060, false, "--K--"}, {369, false, "---F-"}, {100, true, "----R"}};
    // The form reads the installation when it is created, so a new one is made for each case
    // inside its scope. The last case shows that the pallet type depends on the register setting
    // and not on the installation number.
    for (const auto& e : esetek) {
        tvxtest::TInstallationScope n{e.Nyomda};
        TervixCommonTools::Nyomda.Raklapnyilvantartas = e.Raklapnyilvantartas;
        std::unique_ptr<TUjSzallitForm> f(CreateForm<TUjSzallitForm>(nullptr));
        QString r;
        const std::pair<QWidget*, char> mezok[] = {{f->btnTekercsek, 'T'}, {f->edEar, 'E'}, {f->chKruda, 'K'},
                                                   {f->edFizmod, 'F'}, {f->cbRaklapkod, 'R'}};
        // The form is not shown, so a control's own isVisible would be false throughout;
        // isVisibleTo tells whether it would appear if the form were shown. A letter or a dash per
        // control makes a pattern that is easy to compare.
        for (const auto& [w, jel] : mezok)
            r += w->isVisibleTo(f.get()) ? QLatin1Char(jel) : QLatin1Char('-');
        EXPECT_EQ(r, L(e.Vart)) << e.Nyomda;
    }
    tvxtest::TInstallationScope n{998};
    std::unique_ptr<TUjSzallitForm> f(CreateForm<TUjSzallitForm>(nullptr));
    f->StartSzallito(1, true);
    ASSERT_TRUE(f->Diszpo2->Locate(QStringLiteral("kod"), 1));
    f->AddTDiszpo(f->Diszpo2, false);
    TDialogScript s;
    // The requested quantity is the line's 1,000. Searching "*12" takes the contents of box 12 at
    // once, 100 + 150 pieces, which leaves 750 missing; confirming is possible nevertheless.
    s.ExpectForm(L("TUjSzallitTekercsForm"), [](TForm* w) {
        auto* p = qobject_cast<TUjSzallitTekercsForm*>(w);
        EXPECT_EQ(p->Kert->Value(), 1000);
        p->edKereses->SetText(L("*12"));
        p->btnKeresesFelveszClick();
        EXPECT_EQ(p->Hianyzo->Value(), 750);
        return TModalResult(mrOk);
    });
    f->btnTekercsek->click();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    ASSERT_EQ(f->TTekercsek.size(), 2u);
    // The codes are compared by their sum, so the order in which the two reels were picked does
    // not matter.
    EXPECT_EQ(f->TTekercsek[0].Kod + f->TTekercsek[1].Kod, 1201 + 1202);
    ASSERT_TRUE(f->SzallitoLezaras(false));
    // Two results joined as text: 0 stored reel rows, then "10,10", the unchanged states of the
    // two reels.
    EXPECT_EQ(E(L("select count(*) from diszpotekercs")) + E(L("select string_agg(tek_allapot::text, ',' order by"
                                                                 " tek_kod) from tekercsek")),
              L("010,10"));
}


// name:kind:size:precision:required:kind of field, one a field.
QString Szerkezet(TDataSet* d)
{
    // The display label is written as the last part. The precision is known only to decimal fields
    // and is 0 for the others. The fields are listed in their order in the data set, so a changed
    // order counts as a difference too.
    QStringList r;
    for (TField* f : d->Fields()) {
        const auto* b = dynamic_cast<const TBCDField*>(f);
        r << QStringLiteral("%1:%2:%3:%4:%5:%6:%7")
                 .arg(f->FieldName())
                 .arg(int(f->DataType()))
                 .arg(f->Size())
                 .arg(b ? b->Precision() : 0)
                 .arg(f->Required())
                 .arg(int(f->FieldKind()))
                 .arg(f->DisplayLabel());
    }
    return r.join(u'\n');
}

QString Sor(const TPgRowValues& r)
{
    // An empty value is written as NULL, which keeps it apart from an empty text when two rows are
    // compared.
    QStringList l;
    for (const TPgColumnValue& v : r)
        l << v.Name + u'=' + (v.Value.isNull() ? QStringLiteral("NULL") : v.Value.toString());
    return l.join(u'|');
}

// The editor's head and line data sets come from the note's field tables:
// the head as the table's structure made it (every column of szallito, none
// required), the lines as the editor's own list did; the values go into
// them and back through the same names, and every control the windows bind
// to them is a field the tables declare.
TEST_F(UjSzallitSuite, TheEditorsDataSetsComeFromTheFieldTables)
{
    // The reference structure is taken from the table through a query that returns no rows. The
    // required marks are removed before CreateDataSet, because the fields are made from these
    // definitions and the editor has to hold a head that is not yet filled in.
    TClientDataSet regiFej;
    {
        std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, L("select * from szallito where false")));
        q->Open();
        regiFej.CopyStructure(q.get());
    }
    for (int i = 0; i < regiFej.FieldDefs().Count(); ++i)
        regiFej.FieldDefs()[i].Required = false;
    regiFej.CreateDataSet();
    std::unique_ptr<TClientDataSet> fej(UjSzallit::SzallitoFej(nullptr));
    EXPECT_EQ(Szerkezet(fej.get()).toStdString(), Szerkezet(&regiFej).toStdString());

    // The expected list spelled out by hand. Its order, the types, the sizes and even the case of
    // the names count, since Szerkezet compares them as text.
    struct {
        const char* Nev;
        TFieldType Tipus;
        int Meret;
    } const regiSor[] = {{"kod", ftInteger, 0},      {"taska", ftString, 30},       {"taskakod", ftInteger, 0},
                         {"NEV", ftString, 150},     {"DB", ftFloat, 0},            {"ME", ftString, 10},
                         {"memo", ftMemo, 0},        {"hatarido", ftDateTime, 0},   {"forgatas", ftInteger, 0},
                         {"koteg", ftInteger, 0},    {"raklapdb", ftInteger, 0},    {"raklapkod", ftInteger, 0},
                         {"raklapos", ftBoolean, 0}, {"kertdb", ftInteger, 0},      {"taskacikk", ftInteger, 0},
                         {"ekaer_suly", ftFloat, 0}, {"ekaer_ertek", ftFloat, 0},   {"ekaeres", ftBoolean, 0},
                         {"vtsz", ftString, 15},     {"regi_esuly", ftFloat, 0},    {"kruda", ftBoolean, 0},
                         {"ear", ftFloat, 0},        {"belyegzokod", ftInteger, 0}, {"netto", ftFloat, 0},
                         {"afa", ftFloat, 0},        {"ok", ftBoolean, 0},          {"osszsuly", ftFloat, 0}};
    TClientDataSet regiTetel;
    for (const auto& o : regiSor)
        regiTetel.FieldDefs().Add(QString::fromLatin1(o.Nev), o.Tipus, o.Meret);
    regiTetel.CreateDataSet();
    std::unique_ptr<TUjSzallitForm> f(CreateForm<TUjSzallitForm>(nullptr));
    EXPECT_EQ(Szerkezet(f->T_Szallital).toStdString(), Szerkezet(&regiTetel).toStdString());

    // The columns written are those written before (their order aside).
    SzallitoMentes::TFej h;
    h.Cegkod = 1;
    h.Taska = L("2026/502");
    h.Partner = 7;
    // The fraction 0.25 is a quarter of a day, 06:00, so a conversion that dropped the time would
    // be noticed on the way back.
    h.Kelt = EncodeDate(2026, 3, 5) + 0.25;
    h.Tipus = 5;
    h.Ceg = L("Vevő Kft");
    h.Isz = L("1111");
    h.Varos = L("Budapest");
    h.Utca = L("Fő utca 1");
    h.Adoszam = L("12345678-2-41");
    h.SzallfOrszag = L("HU");
    h.EdiGln = L("5990000000001");
    h.Szallito = L("Saját");
    h.Fuvarozonev = L("Fuvar Bt");
    h.Atvette = L("Kiss Anna");
    h.Userkod = 42;
    h.Sajat = h.Atveteli = h.Torolt = h.Resz = h.Vissza = true;
    h.Megjegyzes = L("megj");
    h.Memo = L("belső");
    h.Vege = L("vége");
    h.Bmargo = L("margó");
    h.Raklap = 3;
    h.Raklap2 = 4;
    h.Visszaraklap = 5;
    h.Csomag = 6;
    h.Fuvar = tvxtest::Bcd("1234.5");
    h.Fuvarkod = 8;
    h.Km = tvxtest::Bcd("12.25");
    h.Postaktg = tvxtest::Bcd("99.99");
    h.IndulasiHely = L("Győr");
    h.Szotar = L("Szállítás módja=Means of Delivery");
    h.Karuszallfejkod = 9;
    // Names are sorted before the comparison, so that the order in the field table is free while a
    // missing or additional column still fails.
    QStringList oszlopok;
    for (const TPgColumnValue& v : MezoTabla::Sor(h, SzallitoMentes::FejMezok()))
        oszlopok << v.Name;
    oszlopok.sort();
    EXPECT_EQ(oszlopok.join(u',').toStdString(),
              "adoszam,atveteli,atvette,bmargo,ceg,cegkod,csomag,fuvar,fuvarkod,fuvarozonev,indulasi_hely,isz,"
              "karuszallfejkod,kelt,km,megjegyzes,memo,partner,postaktg,raklap,raklap2,resz,sajat,szallf_EDI_GLNkod,"
              "szallf_orszag,szallito,szotar,taska,tipus,torolt,userkod,utca,varos,vege,vissza,visszaraklap");
    SzallitoMentes::TTetel t;
    t.Diszpo = 11;
    t.Taska = L("2026/502");
    t.Taskakod = 502;
    t.Nev = L("Plakát");
    t.Db = tvxtest::Bcd("4.25");
    t.Me = L("db");
    t.Memo = L("sor");
    t.Hatarido = EncodeDate(2026, 4, 1);
    t.Forgatas = 1;
    t.Koteg = 2;
    t.Raklapdb = 3;
    t.Raklapkod = 4;
    t.Raklapos = t.Ekaeres = t.Kruda = true;
    t.Kertdb = 5;
    t.Taskacikk = 6;
    t.EkaerSuly = 1.5;
    t.RegiEsuly = 2.5;
    t.EkaerErtek = 3.5;
    t.Vtsz = L("4911");
    t.Ear = tvxtest::Bcd("1.25");
    t.Netto = tvxtest::Bcd("5.5");
    t.Afa = tvxtest::Bcd("1.5");
    t.Belyegzokod = 7;
    oszlopok.clear();
    for (const TPgColumnValue& v : MezoTabla::Sor(t, SzallitoMentes::TetelMezok()))
        oszlopok << v.Name;
    oszlopok.sort();
    // The instruction code is not among these columns although the line has one. A comparison of
    // two such rows would not notice its loss, which is why Diszpo is checked on its own after the
    // way back.
    EXPECT_EQ(oszlopok.join(u',').toStdString(),
              "afa,belyegzokod,db,ear,ekaer_ertek,ekaer_suly,ekaeres,forgatas,hatarido,kertdb,koteg,kruda,me,memo,netto,"
              "nev,raklapdb,raklapkod,raklapos,regi_esuly,taska,taskacikk,taskakod,vtsz");

    // Into the editor's data sets and back: the same row.
    fej->Append();
    SzallitoMentes::FejAdatba(h, fej.get());
    fej->Post();
    EXPECT_EQ(Sor(MezoTabla::Sor(SzallitoMentes::FejAdatbol(fej.get()), SzallitoMentes::FejMezok())).toStdString(),
              Sor(MezoTabla::Sor(h, SzallitoMentes::FejMezok())).toStdString());
    f->T_Szallital->Append();
    SzallitoMentes::TetelAdatba(t, f->T_Szallital);
    f->T_Szallital->Post();
    const SzallitoMentes::TTetel vissza = SzallitoMentes::TetelAdatbol(f->T_Szallital);
    EXPECT_EQ(vissza.Diszpo, 11);
    EXPECT_EQ(Sor(MezoTabla::Sor(vissza, SzallitoMentes::TetelMezok())).toStdString(),
              Sor(MezoTabla::Sor(t, SzallitoMentes::TetelMezok())).toStdString());
    f->T_Szallital->Delete();

    // The Designer forms bind nothing the tables do not declare.
    EXPECT_EQ(tvxtest::KotottMezok(f.get(), L("dsSzallito")).size(), 21);
    EXPECT_EQ(tvxtest::KotottMezok(f.get(), L("dsTetel")).size(), 10);
    EXPECT_EQ(tvxtest::NemTablabeli(tvxtest::KotottMezok(f.get(), L("dsSzallito")), SzallitoMentes::FejMezok()),
              QStringList());
    EXPECT_EQ(tvxtest::NemTablabeli(tvxtest::KotottMezok(f.get(), L("dsTetel")), SzallitoMentes::TetelMezok()),
              QStringList());
    EXPECT_EQ(tvxtest::NemTablabeli(tvxtest::OszlopMezok(f->tvTetelek), SzallitoMentes::TetelMezok()), QStringList());
    std::unique_ptr<TUjSzallit2Form> f2(CreateForm<TUjSzallit2Form>(nullptr));
    EXPECT_EQ(tvxtest::KotottMezok(f2.get(), L("dsSzallito")).size(), 12);
    EXPECT_EQ(tvxtest::NemTablabeli(tvxtest::KotottMezok(f2.get(), L("dsSzallito")), SzallitoMentes::FejMezok()),
              QStringList());
    // The head of the other window must have the same structure, as both are saved through the
    // same head table.
    EXPECT_EQ(Szerkezet(f2->Szallito).toStdString(), Szerkezet(&regiFej).toStdString());
}

// The closing reads the editor's lines all at once: each equals the line read
// alone at its row, empty values and the instruction included, in the rows'
// order; the cursor ends past the last and the controls are back on. A
// stored line's instruction comes from diszpokod, not kod.
TEST_F(UjSzallitSuite, TheLinesReadAtOnceEqualEachLineReadAlone)
{
    std::unique_ptr<TUjSzallitForm> f(CreateForm<TUjSzallitForm>(nullptr));
    TClientDataSet* d = f->T_Szallital;
    // The three lines are made to uncover values carried over from one row to the next: the second
    // is empty, and the third sets fields the first left out and clears some it had, such as the
    // deadline and the pallet code.
    SzallitoMentes::TTetel a;
    a.Diszpo = 11;
    a.Taska = L("2026/502");
    a.Taskakod = 502;
    a.Nev = L("Plakát");
    a.Db = tvxtest::Bcd("4.25");
    a.Me = L("db");
    a.Memo = L("sor");
    a.Hatarido = EncodeDate(2026, 4, 1);
    a.Forgatas = 1;
    a.Raklapdb = 3;
    a.Raklapkod = 4;
    a.Raklapos = a.Kruda = true;
    a.Kertdb = 5;
    a.Taskacikk = 6;
    a.EkaerSuly = 1.5;
    a.Vtsz = L("4911");
    a.Ear = tvxtest::Bcd("1.25");
    a.Belyegzokod = 7;
    SzallitoMentes::TTetel b;   // every value empty or zero
    SzallitoMentes::TTetel c = a;
    c.Diszpo = 12;
    c.Nev = L("Szórólap");
    c.Koteg = 9;
    c.Hatarido = 0;
    c.Raklapkod = 0;
    c.Ekaeres = true;
    c.RegiEsuly = 2.5;
    c.EkaerErtek = 3.5;
    c.Netto = tvxtest::Bcd("5.5");
    c.Afa = tvxtest::Bcd("1.5");
    for (const SzallitoMentes::TTetel* t : {&a, &b, &c}) {
        d->Append();
        SzallitoMentes::TetelAdatba(*t, d);
        d->Post();
    }
    // The expected rows come from reading at the cursor, one row at a time. The instruction codes
    // are collected beside them, because the row text does not contain them; 11, 0, 12 also shows
    // that the empty line is kept in its place.
    std::vector<std::string> egyenkent;
    std::vector<int> diszpok;
    for (d->First(); !d->Eof(); d->Next()) {
        const SzallitoMentes::TTetel t = SzallitoMentes::TetelAdatbol(d);
        egyenkent.push_back(Sor(MezoTabla::Sor(t, SzallitoMentes::TetelMezok())).toStdString());
        diszpok.push_back(t.Diszpo);
    }
    EXPECT_EQ(diszpok, (std::vector<int>{11, 0, 12}));
    d->First();
    const std::vector<SzallitoMentes::TTetel> egyszerre = SzallitoMentes::TetelekAdatbol(d);
    ASSERT_EQ(egyszerre.size(), 3u);
    for (size_t i = 0; i < egyszerre.size(); ++i) {
        EXPECT_EQ(Sor(MezoTabla::Sor(egyszerre[i], SzallitoMentes::TetelMezok())).toStdString(), egyenkent[i]) << i;
        EXPECT_EQ(egyszerre[i].Diszpo, diszpok[i]) << i;
    }
    EXPECT_TRUE(d->Eof());
    EXPECT_FALSE(d->ControlsDisabled());

    // This data set resembles stored lines, with both a kod and a diszpokod. Where diszpokod is
    // empty the instruction must be 0 and not the line's own key 2. The data set has no quantity
    // field either, and the quantity read is simply zero.
    TClientDataSet tarolt;
    tarolt.FieldDefs().Add(L("kod"), ftInteger);
    tarolt.FieldDefs().Add(L("diszpokod"), ftInteger);
    tarolt.FieldDefs().Add(L("taska"), ftString, 30);
    tarolt.CreateDataSet();
    for (const auto& [kod, diszpo, taska] : {std::tuple{1, 21, "2026/502"}, std::tuple{2, 0, "2026/503"}}) {
        tarolt.Append();
        tarolt.FieldByName(L("kod"))->SetAsInteger(kod);
        if (diszpo > 0)
            tarolt.FieldByName(L("diszpokod"))->SetAsInteger(diszpo);
        tarolt.FieldByName(L("taska"))->SetAsString(L(taska));
        tarolt.Post();
    }
    const std::vector<SzallitoMentes::TTetel> t = SzallitoMentes::TetelekAdatbol(&tarolt);
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].Diszpo, 21);
    EXPECT_EQ(t[1].Diszpo, 0);
    EXPECT_EQ(t[1].Taska, L("2026/503"));
    EXPECT_TRUE(t[1].Db.IsZero());
}

// "Egyéb szállítólevél"'s line data set is made from the note's line table:
// field by field the list the window had (names as the data sets compare
// them), a line goes in and back through the same names, and every control
// and grid column bound to it is a field the table declares.
TEST_F(UjSzallitSuite, TheOtherGoodsNotesLinesComeFromTheLineTable)
{
    // The expected fields of the shorter line list used by this window; it has a barcode field and
    // lacks, among others, the pallet count and the stamp fields.
    const struct {
        const char* Nev;
        TFieldType Tipus;
        int Meret;
    } regiSor[] = {{"kod", ftInteger, 0},     {"taska", ftString, 30},     {"NEV", ftString, 150},
                   {"DB", ftFloat, 0},        {"ME", ftString, 10},        {"MEMO", ftMemo, 0},
                   {"hatarido", ftDateTime, 0}, {"raklapos", ftBoolean, 0}, {"ok", ftBoolean, 0},
                   {"ekaer_suly", ftFloat, 0}, {"osszsuly", ftFloat, 0},   {"vonalkod", ftString, 50}};
    TClientDataSet regi;
    for (const auto& o : regiSor)
        regi.FieldDefs().Add(QString::fromLatin1(o.Nev), o.Tipus, o.Meret);
    regi.CreateDataSet();
    std::unique_ptr<TUjSzallit2Form> f(CreateForm<TUjSzallit2Form>(nullptr));
    // Both structures are turned to lower case, since the list writes names such as MEMO in
    // another case than the table and field names are found regardless of case.
    EXPECT_EQ(Szerkezet(f->TSzallital).toLower().toStdString(), Szerkezet(&regi).toLower().toStdString());
    // Only fields this window's data set has are filled in. The comparison below goes over the
    // full line table, so the values of fields it lacks have to come back as empty as they were.
    SzallitoMentes::TTetel t;
    t.Taska = L("2026/502");
    t.Nev = L("Plakát");
    t.Db = tvxtest::Bcd("4.25");
    t.Me = L("db");
    t.Memo = L("sor");
    t.Hatarido = EncodeDate(2026, 4, 1);
    t.Raklapos = true;
    t.EkaerSuly = 1.5;
    f->TSzallital->Append();
    SzallitoMentes::TetelAdatba(t, f->TSzallital);
    f->TSzallital->Post();
    const SzallitoMentes::TTetel vissza = SzallitoMentes::TetelAdatbol(f->TSzallital);
    EXPECT_EQ(Sor(MezoTabla::Sor(vissza, SzallitoMentes::TetelMezok())).toStdString(),
              Sor(MezoTabla::Sor(t, SzallitoMentes::TetelMezok())).toStdString());
    EXPECT_EQ(tvxtest::KotottMezok(f.get(), L("dsTetel")).size(), 6);
    EXPECT_EQ(tvxtest::NemTablabeli(tvxtest::KotottMezok(f.get(), L("dsTetel")), SzallitoMentes::EgyebTetelMezok()),
              QStringList());
    EXPECT_EQ(tvxtest::NemTablabeli(tvxtest::OszlopMezok(f->tvTetelek), SzallitoMentes::EgyebTetelMezok()),
              QStringList());
}

}  // namespace

}  // namespace test_ujszallit
