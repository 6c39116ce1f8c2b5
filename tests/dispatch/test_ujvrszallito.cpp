// The delivery note of a finished-goods job bag's article lines on the test
// server: what the note starts with, the checks that refuse it, a closing
// with everything that follows from it (delivered quantities added, the
// instructions given what this note delivers, the stock issue and the
// requisition), a failure at every statement of a closing, and two clients
// closing notes of one job bag at once.

#include "dispatch/dispatchinit.h"
#include "hooks/kommunikaciohooks.h"
#include "dispatch/notes/rszallitobase.h"
#include "dispatch/notes/szallitdata.h"
#include "dispatch/notes/ujszallit.h"
#include "dispatch/notes/ujvrszallito.h"

#include "framework/kommunikacioszolgaltatas.h"
#include "partners/partcimek.h"
#include "partners/partner.h"
#include "hooks/invoiceoutputhooks.h"
#include "stock/engine/tervixbizonylatgenerator.h"
#include "framework/tervixcommontools.h"
#include "platform/core/datetime.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/gui/dialogs.h"
#include "tests/stock/keszletinvariansok.h"
#include "tests/support/businesssuite.h"
#include "tests/support/childtest.h"
#include "tests/support/mezokotes.h"
#include "tests/support/pdfpreview.h"
#include "tests/support/qtprinters.h"
#include "ui/guidatamodule.h"

#include <QDate>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <vector>
#include "platform/core/utf8.h"

namespace test_ujvrszallito {

namespace {

// Runs the delivery note window against a real test database with a fixed seed, and compares the
// tables afterwards with literal numbers or with a second computation. SetUp rewrites the seed
// before a test, so expected values can be derived from it by hand. The usual path is Betoltes to
// load a job bag, Mennyisegek to set quantities, then SaveData, or Ellenorzes followed by Iras
// where the test must act between check and write. J1 then compares delivered totals with the
// stored note lines. Global hooks, parameters and the GUI module are shared state, which the
// fixture replaces and partly puts back.
class VRSzallito : public tvxtest::BusinessSuite {
protected:
    // The two scope members are constructed before SetUp runs and destroyed after TearDown, so the
    // installation and the user are in force while the seed is written and while the window lives.
    tvxtest::TInstallationScope FNyomda{100};
    tvxtest::TUserScope FUser{42, L("Teszt Elek")};
    std::unique_ptr<TGuiAdatmodul> FGui;
    // The module that was global before the test. A QPointer turns null if that object is deleted
    // meanwhile, so TearDown cannot put back a dangling pointer.
    QPointer<TGuiAdatmodul> FRegiGui;
    QList<int> FEsemenyek;   // the messages sent inside the closing's transaction

    // Gives a test its complete starting state: rows, movement parameter, print hook, GUI module
    // and message hook. A changed number in the seed shifts expected values in nearly all the
    // tests below.
    void SetUp() override
    {
        Db().Exec(L("delete from szallital; delete from szallito; delete from szallitoszam_szamlalo; delete from"
                    " szallit; delete from autolog; delete from taskacikkek; delete from taska; delete from partner;"
                    " delete from nev; delete from \"RaklapMozgas\"; delete from raklapleltar; delete from bizal;"
                    " delete from bizfo; delete from terhel; delete from cikk; delete from mozgas;"
                    "insert into partner (code, company, zip, city, street, adoszam) values"
                    " (7, 'Vevő Kft', '1111', 'Budapest', 'Fő utca 1', '1234');"
                    "insert into nev (kod, partner, nev) values (71, 7, 'Kiss Anna'), (72, 7, 'Bognár Béla');"
                    "insert into taska (szam, taskaszam, cim, partner, ceg, rendszam, tas_keszaru) values"
                    " (600, '2026/600', 'Naptár', 7, 1, 'PO-9', true), (601, '2026/601', 'Üres', 7, 1, null, true);"
                    "insert into mozgas (kod, nev, keszletmod, taska, partner) values (66, 'VR kiszállítás', -1,"
                    " true, true), (67, 'Rossz irány', 1, true, false);"
                    "insert into cikk (kod, cikkszam, nev, raktar, ubear) values (70, 'K-70', 'Naptár', 100, 10),"
                    " (71, 'K-71', 'Doboz', 15, 4);"
                    "insert into terhel (kod, cikk, taska, db, dbok, allapot) values (900, 70, 600, 60, 0, 1);"
                    "insert into taskacikkek (kod, taska, cikkszam, nev, db, pld, cikk_kod, tcikk_terhelkod,"
                    " tcikk_szallitva, ar, vtsz, dobozban) values"
                    " (80, 600, 'A-1', 'Naptár A', 60, 'db', 70, 900, 0, 250, '4910', 20),"
                    " (81, 600, 'A-2', 'Naptár B', 30, 'db', 70, 0, 10, 260, '4910', 20),"
                    " (82, 600, 'A-3', 'Doboz', 10, 'db', 71, 0, 0, 90, '4819', 0);"
                    "insert into szallit (kod, taskaszam, tipus, pld, okdb, ceg, isz, varos, utca, adoszam, kontakt,"
                    " tel, memo, sajat) values"
                    " (1, 600, 1, 100, 0, 'Vevő Raktár', '2222', 'Győr', 'Út 2', '1234', 'Kiss Anna', '+36 1',"
                    "  'Hátsó kapu', true),"
                    " (2, 600, 1, 50, 20, 'Vevő Raktár', '2222', 'Győr', 'Út 2', '1234', null, null, null, true)"));
        // Movement 66 has direction -1 and is tied to a job bag, which the closing demands.
        // Movement 67 is tied to one too but has direction 1, and serves as the refused case.
        TervixCommonTools::KAdmParam.VR_Kiszallitas_Mozgasnem = 66;
        auto& ny = TervixCommonTools::Nyomda;
        ny.SzallitoTobbCeg = true;
        ny.SzallitoNemUres = false;
        // The data module is created once and then shared by the later tests of the process, so
        // initialization is skipped when it already exists.
        if (!SzallitData)
            DispatchInit::Initialization();
        UjSzallit::SzallitoNyomtatasProc = nullptr;   // no printer here
        FGui = std::make_unique<TGuiAdatmodul>();
        // The old pointer has to be saved before the next line overwrites the global one.
        FRegiGui = GuiAdatmodul;
        GuiAdatmodul = FGui.get();
        // Records a message only when it is sent while a transaction is open, so FEsemenyek shows
        // that the message belongs to the closing and was not sent after the commit. The lambda
        // captures the fixture, so it must not outlive it.
        KommunikacioHooks.AutoUzenetKuldesProc = [this](const TervixCommonTools::TAutoUzenetRekord& r,
                                                                const QString&, bool, const QString&) {
            if (GlobalPgConnection->InTransaction())
                FEsemenyek << r.Esemeny;
        };
    }
    void TearDown() override
    {
        // Cleared first because the hook holds a pointer to this fixture, which is destroyed right
        // after TearDown.
        KommunikacioHooks.AutoUzenetKuldesProc = nullptr;
        // The global pointer goes back before the test's own module is destroyed, so it does not
        // point to a deleted object in between.
        GuiAdatmodul = FRegiGui;
        FGui.reset();
    }
    static QString E(const QString& Sql) { return Db().QueryValue(Sql); }
    static QStringList Sorok(const QString& Sql) { return Db().QueryRows(Sql); }
    // The quantities of the note's lines, by article line.
    static void Mennyisegek(TUjVRSzallitoForm* f, std::initializer_list<std::pair<int, double>> Db)
    {
        // SorMennyiseg works on the current row, so the row has to be located first. The parameter
        // Db hides the fixture's Db() inside this method. A line not listed keeps the quantity
        // Betoltes gave it.
        for (const auto& [kod, db] : Db) {
            EXPECT_TRUE(f->mdTetelek->Locate(L("kod"), kod, {}));
            f->SorMennyiseg(db);
        }
    }
    // J1: an article line's delivered quantity is the sum of its note lines.
    static QStringList J1()
    {
        return Sorok(L("select c.kod || ': ' || c.tcikk_szallitva || ' <> ' || coalesce(sum(l.db), 0) from"
                       " taskacikkek c left join szallital l on l.taskacikk = c.kod group by c.kod"
                       " having c.tcikk_szallitva - 10 * (c.kod = 81)::int <> coalesce(sum(l.db), 0)"));
    }
};

TEST_F(VRSzallito, TheNoteStartsFromTheJobBagsInstructionAndItsOpenQuantities)
{
    {
        // Job bag 601 has no article lines, so loading shows the message and returns false instead
        // of opening an empty note.
        TDialogScript s;
        s.Expect(L("Nincs tétel!"), L("OK"));
        TUjVRSzallitoForm f;
        EXPECT_FALSE(f.Betoltes(601));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    TUjVRSzallitoForm f;
    ASSERT_TRUE(f.Betoltes(600));
    const auto m = [&f](const char* n) { return f.Szallito->FieldByName(L(n))->AsString(); };
    // The address comes from instruction 1, not from the partner's own record: the partner is in
    // Budapest, the instruction in Győr. The field taska holds the job bag's readable number, not
    // its key 600.
    EXPECT_EQ((QStringList{m("cegkod"), m("taska"), m("partner"), m("ceg"), m("isz"), m("varos"), m("utca"),
                           m("adoszam"), m("sajat"), m("tipus"), m("megjegyzes")}),
              (QStringList{L("1"), L("2026/600"), L("7"), L("Vevő Raktár"), L("2222"), L("Győr"), L("Út 2"),
                           L("1234"), L("T"), L("1"), L("Rendelési (PO) szám: PO-9")}));
    EXPECT_EQ(m("memo"), L("Kontakt: Kiss Anna Telefon: +36 1\r\nHátsó kapu"));
    EXPECT_EQ(f.cbAtvette->Items(), (QStringList{L("Bognár Béla"), L("Kiss Anna")}));
    QStringList sorok;
    for (f.mdTetelek->First(); !f.mdTetelek->Eof(); f.mdTetelek->Next()) {
        const auto t = [&f](const char* n) { return f.mdTetelek->FieldByName(L(n))->AsString(); };
        sorok << t("kod") + u':' + t("db") + u'/' + t("szallitando") + u'/' + t("keszlet");
    }
    EXPECT_EQ(sorok, (QStringList{L("80:60/60/100"), L("81:20/20/100"), L("82:10/10/15")}));
    // "Semmi" and "Rész:" leave the rest to deliver in "Marad".
    ASSERT_TRUE(f.mdTetelek->Locate(L("kod"), 81, {}));
    // Delivering 5 of the open 20 must leave 15.
    f.SorMennyiseg(5);
    EXPECT_EQ(f.mdTetelek->FieldByName(L("maradek"))->AsString(), L("15"));
}

// The article lines' data set is made from their field table, field by field
// the list the window had, and every line goes into it and back through the
// same names; the grid shows only fields the table declares.
TEST_F(VRSzallito, TheArticleLinesComeFromTheirFieldTable)
{
    // The expected structure, built by hand so that it does not depend on the field table under
    // test.
    TClientDataSet regi;
    const struct {
        const char* Nev;
        TFieldType Tipus;
        int Meret;
    } oszlopok[] = {{"kod", ftInteger, 0},       {"cikkszam", ftString, 30},   {"nev", ftString, 300},
                    {"rendelt", ftFloat, 0},     {"kiszallitott", ftFloat, 0}, {"db", ftFloat, 0},
                    {"keszlet", ftFloat, 0},     {"cikk", ftInteger, 0},       {"terhelkod", ftInteger, 0},
                    {"ekaer_suly", ftFloat, 0},  {"dobozban", ftInteger, 0},   {"szallitando", ftFloat, 0},
                    {"maradek", ftFloat, 0},     {"pld", ftString, 50},        {"vtsz", ftString, 20},
                    {"ar", ftFloat, 0}};
    for (const auto& o : oszlopok)
        regi.FieldDefs().Add(QString::fromLatin1(o.Nev), o.Tipus, o.Meret);
    regi.CreateDataSet();
    // Lists name, type, size and required flag in field order, so a moved field fails the
    // comparison as well as a changed one.
    const auto szerkezet = [](TDataSet* d) {
        QStringList r;
        for (TField* f : d->Fields())
            r << QStringLiteral("%1:%2:%3:%4").arg(f->FieldName()).arg(int(f->DataType())).arg(f->Size()).arg(f->Required());
        return r;
    };
    TUjVRSzallitoForm f;
    EXPECT_EQ(szerkezet(f.mdTetelek), szerkezet(&regi));
    // The helper's result must be empty: a grid column bound to a field the table does not declare
    // would be listed here.
    EXPECT_EQ(tvxtest::NemTablabeli(tvxtest::OszlopMezok(f.tvTetelek), UjVRSzallito::CikkSorMezok()), QStringList());
    ASSERT_TRUE(f.Betoltes(600));
    ASSERT_TRUE(f.mdTetelek->Locate(L("kod"), 82, {}));
    const UjVRSzallito::TCikkSor c = UjVRSzallito::CikkSorAdatbol(f.mdTetelek);
    EXPECT_EQ(c.Kod, 82);
    EXPECT_EQ(c.Db, 10);
    EXPECT_EQ(c.Keszlet, 15);
    f.mdTetelek->Append();
    MezoTabla::Adatba(c, f.mdTetelek, UjVRSzallito::CikkSorMezok());
    f.mdTetelek->Post();
    const UjVRSzallito::TCikkSor vissza = UjVRSzallito::CikkSorAdatbol(f.mdTetelek);
    EXPECT_EQ((QStringList{QString::number(vissza.Kod), vissza.Cikkszam, vissza.Nev, QString::number(vissza.Rendelt),
                           QString::number(vissza.Kiszallitott), QString::number(vissza.Db), QString::number(vissza.Cikk),
                           QString::number(vissza.Terhelkod), QString::number(vissza.EkaerSuly),
                           QString::number(vissza.Dobozban), vissza.Pld, vissza.Vtsz, QString::number(vissza.Ar)}),
              (QStringList{QString::number(c.Kod), c.Cikkszam, c.Nev, QString::number(c.Rendelt),
                           QString::number(c.Kiszallitott), QString::number(c.Db), QString::number(c.Cikk),
                           QString::number(c.Terhelkod), QString::number(c.EkaerSuly), QString::number(c.Dobozban),
                           c.Pld, c.Vtsz, QString::number(c.Ar)}));
    // Adatba does not fill this field, so it is still null in the appended row, while Betoltes had
    // filled it in the loaded ones.
    EXPECT_TRUE(f.mdTetelek->FieldByName(L("szallitando"))->IsNull()) << "the window's own field";
    f.mdTetelek->Delete();
}

TEST_F(VRSzallito, ChecksRefuseTheNoteAndWriteNothing)
{
    // A case changes something after the window has loaded, then names the exact message SaveData
    // must show. The std::function gets the window because some cases alter its rows and others
    // the database or a parameter.
    struct TEset {
        const char* Nev;
        std::function<void(TUjVRSzallitoForm*)> Elokeszites;
        QString Uzenet;
    } esetek[] = {
        {"every line 0", [](TUjVRSzallitoForm* f) { Mennyisegek(f, {{80, 0}, {81, 0}, {82, 0}}); },
         L("Nincs a tételekhez rendelt egyetlen cikk sem!")},
        {"two lines of one article over its stock",
         [](TUjVRSzallitoForm*) { Db().Exec("update cikk set raktar = 70 where kod = 70"); },
         L("K-70 - Naptár: nincs elég készleten\r\nAktuális: 70 < Szállítandó: 80")},
        {"a line without an article",
         [](TUjVRSzallitoForm* f) {
             ASSERT_TRUE(f->mdTetelek->Locate(L("kod"), 82, {}));
             f->mdTetelek->Edit();
             f->mdTetelek->FieldByName(L("cikk"))->SetAsInteger(0);
             f->mdTetelek->Post();
         },
         L("Ismeretlen cikk!")},
        {"an issue movement that receives",
         [](TUjVRSzallitoForm*) { TervixCommonTools::KAdmParam.VR_Kiszallitas_Mozgasnem = 67; },
         L("A szükséges készletmozgás nincs beállítva, vagy annak iránya nem negatív, esetleg nem kapcsolódik "
           "táskához!")},
    };
    // Taken before the first case and compared once after the last, so a write by one of the
    // refused notes would still be there to show.
    const auto elotte = keszletinvariansok::Ujjlenyomat(true);
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Nev);
        TUjVRSzallitoForm f;
        ASSERT_TRUE(f.Betoltes(600));
        e.Elokeszites(&f);
        TDialogScript s;
        s.Expect(e.Uzenet, L("OK"), TDialogScript::Exact);
        EXPECT_FALSE(f.SaveData());
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        // Undoes what the cases change outside their window. Without it the next case would meet
        // the previous one's obstacle first and show another message, and the stock would differ
        // from its state before the loop.
        Db().Exec("update cikk set raktar = 100 where kod = 70");
        TervixCommonTools::KAdmParam.VR_Kiszallitas_Mozgasnem = 66;
    }
    EXPECT_TRUE(keszletinvariansok::Eltero(elotte, keszletinvariansok::Ujjlenyomat(true)).isEmpty());
}

TEST_F(VRSzallito, ClosingAddsWhatTheNoteDeliversEverywhere)
{
    TUjVRSzallitoForm f;
    ASSERT_TRUE(f.Betoltes(600));
    // A pallet count is set by hand because the seed has none; it must turn up as 2 in the
    // partner's pallet stock below.
    f.Szallito->Edit();
    f.Szallito->FieldByName(L("raklap"))->SetAsInteger(2);
    f.Szallito->Post();
    ASSERT_TRUE(f.SaveData());
    EXPECT_EQ(f.ModalResult(), mrOk);
    EXPECT_EQ(E("select szallitoszam || '/' || cegkod || '/' || taska || '/' || partner from szallito"),
              L("1/1/2026/600/7"));
    // The note line takes its value from the article line's price (250, 260, 90) and koteg from
    // dobozban (20, 20, 0).
    EXPECT_EQ(Sorok("select taskacikk || ':' || db || ' ' || me || ' ' || vtsz || ' ' || ekaer_ertek || ' ' ||"
                    " coalesce(koteg, 0) from szallital order by taskacikk"),
              (QStringList{L("80:60.00 db 4910 250 20"), L("81:20.00 db 4910 260 20"), L("82:10.00 db 4819 90 0")}));
    EXPECT_EQ(Sorok("select kod || ':' || tcikk_szallitva from taskacikkek order by kod"),
              (QStringList{L("80:60"), L("81:30"), L("82:10")}));
    // The instructions get what this note delivered (90), the first up to
    // its quantity; the 20 another note delivered on the second stays.
    EXPECT_EQ(Sorok("select kod || ':' || okdb::integer || '/' || ok from szallit order by kod"),
              (QStringList{L("1:90/true"), L("2:20/true")}));
    // Article 70 loses both of its lines, 100 - 60 - 20 = 20, and article 71 has 15 - 10 = 5 left.
    EXPECT_EQ(Sorok("select kod || ':' || raktar from cikk order by kod"), (QStringList{L("70:20"), L("71:5")}));
    // One voucher with three rows, one per note line. Grouping by partner would give more than one
    // result row if the vouchers carried different partners.
    EXPECT_EQ(E("select count(*) || '/' || string_agg(distinct f.taska::text, ',') || '/' || f.partner from bizal a"
                " join bizfo f on f.kod = a.kod group by f.partner"),
              L("3/600/7"));
    EXPECT_EQ(E("select megjegyzes from bizfo"), L("2026/600 Vevő Kft - 1"));
    EXPECT_EQ(E("select dbok || '/' || allapot from terhel where kod = 900"), L("60/3"));
    EXPECT_EQ(E("select db from raklapleltar where partner = 7"), L("2"));
    EXPECT_EQ(E("select count(*) from autolog where tipus = 14"), L("1"));
    // Exactly one message, sent while the transaction was open.
    EXPECT_EQ(FEsemenyek, (QList<int>{401}));
    EXPECT_TRUE(J1().isEmpty()) << J1().join(u'\n').toStdString();

    // The stored note on the delivery-note print target, read back.
    QTemporaryDir dir;
    const QString pdf = dir.filePath(L("szallito.pdf"));
    // Printed by note number, so the text comes from what the closing stored and not from the
    // window's rows. The pdftotext program has to be installed, or the wait below fails.
    ASSERT_TRUE(RSzallito::SzallitoPdfbe(f.FSzallitoSzam, pdf));
    QProcess p;
    p.start(QStandardPaths::findExecutable(L("pdftotext")), {L("-layout"), pdf, L("-")});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString t = QString::fromUtf8(p.readAllStandardOutput());
    for (const char* s : {"Vevő Raktár", "Győr", "Naptár A", "Naptár B", "Doboz", "Rendelési (PO) szám: PO-9"})
        EXPECT_TRUE(t.contains(L(s))) << s << "\n" << t.toStdString();
}

// The lines, article lines and instructions a closing leaves, on the given
// connection (keys and note numbers left out).
QString Allapot(TPgConnection* c)
{
    // Lines are joined in key order, so the order of insertion is compared although the keys are
    // not. The outer pieces are joined with ||, where a single null would make the whole result
    // null; the lines can be absent, hence the coalesce around them.
    return c->QueryValue(L("select (select coalesce(string_agg(concat_ws(' ', taskacikk, nev, db, me, taska, taskakod,"
                           " vtsz, ekaer_suly, ekaer_ertek, koteg), ',' order by kod), '') from szallital) || ' | ' ||"
                           " (select string_agg(kod || ':' || tcikk_szallitva::text, ',' order by kod) from taskacikkek)"
                           " || ' | ' || (select string_agg(kod || ':' || okdb || '/' || ok, ',' order by kod) from"
                           " szallit)"))
        .toString();
}

// The lines, article lines and instructions as a statement per line and per
// instruction wrote them, run in a transaction that is rolled back.
QString SoronkentiAllapot(TUjVRSzallitoForm& f, int Taska)
{
    // Uses the same connection as the window and ends in a rollback, so the closing that follows
    // starts from the same rows. It therefore has to be called before Iras and outside a
    // transaction. It also leaves the article rows' cursor at the end.
    TPgConnection* c = GlobalPgConnection.data();
    c->StartTransaction();
    double osszesen = 0;
    TDataSet* t = f.mdTetelek;
    const auto m = [t](const char* n) { return t->FieldByName(L(n)); };
    for (t->First(); !t->Eof(); t->Next()) {
        // Lines at 0 get no note line and add nothing to the total.
        const double db = m("db")->AsFloat();
        if (db <= 0)
            continue;
        osszesen += db;
        c->ExecSQL(L("insert into szallital (szam, nev, db, me, taska, taskakod, vtsz, ekaer_suly, ekaer_ertek,"
                     " taskacikk, koteg) values (0, $1, $2, $3, (select taskaszam from taska where szam = $4), $4, $5,"
                     " $6, $7, $8, $9)"),
                   {m("nev")->AsString(), db, m("pld")->AsString(), Taska, m("vtsz")->AsString(),
                    m("ekaer_suly")->AsFloat(), m("ar")->AsFloat(), m("kod")->AsInteger(), m("dobozban")->AsInteger()});
        c->ExecSQL(L("update taskacikkek set tcikk_szallitva = tcikk_szallitva + $2 where kod = $1"),
                   {m("kod")->AsInteger(), db});
    }
    // Asked after the updates above, so it already counts this note: true when no article line of
    // the job bag is short of its ordered quantity.
    const bool mind =
        !c->QueryValue(L("select exists (select 1 from taskacikkek where taska = $1 and tcikk_szallitva < db)"), {Taska})
             .toBool();
    // Minus binds tighter than || in PostgreSQL, so an item is the key, a space and the open
    // quantity, such as "1 100,2 30" for the seed. With no instructions the aggregate is null, and
    // SkipEmptyParts turns that into an empty list.
    const QStringList d = c->QueryValue(L("select string_agg(kod || ' ' || coalesce(pld, 0) - coalesce(okdb, 0), ','"
                                          " order by kod) from szallit where taskaszam = $1"),
                                        {Taska})
                              .toString()
                              .split(u',', Qt::SkipEmptyParts);
    // Shares the total among the instructions in key order. With 90 to share and 40 and 30 open,
    // the first gets 40 and the last the remaining 50, going over its quantity, so nothing
    // delivered is lost. An instruction already over its quantity counts as 0 open unless it is
    // the last.
    double marad = osszesen;
    for (int i = 0; i < d.size(); ++i) {
        const QStringList k = d[i].split(u' ');
        double resz = std::min(marad, std::max(0.0, k[1].toDouble()));
        if (i == d.size() - 1)
            resz = marad;
        marad -= resz;
        // On the right side of SET, okdb is still the old value, so the ok test sees the same sum
        // that is being stored. An instruction already ok stays so; another becomes ok when the
        // job bag is complete or its own quantity is reached.
        c->ExecSQL(L("update szallit set okdb = coalesce(okdb, 0) + $2, ok = ok or $3 or coalesce(pld, 0) <="
                     " coalesce(okdb, 0) + $2 where kod = $1"),
                   {k[0].toInt(), resz, mind});
    }
    const QString r = Allapot(c);
    c->Rollback();
    return r;
}

// Over random notes (partial and fractional quantities, lines left at 0,
// instructions over and under their quantities), the closing leaves the
// lines, article lines and instructions as the statement per line did.
TEST_F(VRSzallito, ClosingEqualsTheStatementPerLineOverRandomNotes)
{
    // The fixed seed lets a failing round be repeated; SCOPED_TRACE names the round. v(n) gives
    // whole numbers from 0 to n - 1.
    std::mt19937 g(119);
    const auto v = [&g](int n) { return int(g() % unsigned(n)); };
    int osszevetve = 0;
    for (int kor = 0; kor < 12; ++kor) {
        SCOPED_TRACE(kor);
        // Removes the previous round's note, its voucher and the extra instructions, and refills
        // stock to 1000 so that it does not limit the random quantities. The ordered quantities
        // are not reset.
        Db().Exec(L("delete from szallital; delete from szallito; delete from bizal; delete from bizfo;"
                    " delete from szallit where kod > 2; update cikk set raktar = 1000;"
                    " update terhel set dbok = 0, allapot = 1"));
        Conn()->ExecSQL(L("update taskacikkek set tcikk_szallitva = case kod when 81 then 10 else $1 end, db = db + $2"
                          " where taska = 600"),
                        {v(3) * 0.25, v(4)});
        // The delivered part may already exceed the quantity, for example 29 of 5, which exercises
        // the case where an instruction has nothing open.
        Conn()->ExecSQL(L("update szallit set pld = $1, okdb = $2, ok = false where kod = 1"), {v(120), v(30)});
        Conn()->ExecSQL(L("update szallit set pld = $1, okdb = $2, ok = $3 where kod = 2"), {v(60), v(40), v(2) == 1});
        // Adds 0 to 2 further instructions, so the one that takes the remainder is not the same in
        // all rounds. Their delivered part always ends in .5, which brings fractions into the
        // sharing.
        for (int k = 3, n = v(3); k < 3 + n; ++k)
            Conn()->ExecSQL(L("insert into szallit (kod, taskaszam, tipus, pld, okdb) values ($1, 600, 1, $2, $3)"),
                            {k, v(50), v(10) + 0.5});
        TUjVRSzallitoForm f;
        ASSERT_TRUE(f.Betoltes(600));
        Mennyisegek(&f, {{80, v(61) + 0.5 * v(2)}, {81, v(3) == 0 ? 0 : v(21)}, {82, v(11) + 0.25 * v(4)}});
        // A note the checks refuse is skipped, since Iras is meant to follow a passed check. The
        // count at the end keeps the test from passing with too few rounds compared.
        if (!f.Ellenorzes())
            continue;
        // The order matters: the expected state is computed and rolled back first, because Iras
        // changes the rows for good.
        const QString soronkent = SoronkentiAllapot(f, 600);
        f.Iras();
        EXPECT_EQ(Allapot(Conn()), soronkent);
        ++osszevetve;
    }
    EXPECT_GE(osszevetve, 8) << "most notes pass the checks";
}

TEST_F(VRSzallito, AFailureAtEveryStatementOfAClosingLeavesNothingAndUsesNoNumber)
{
    // The helper runs this closing with a failure at one statement after another. The window is
    // built anew inside the lambda, so a run does not inherit rows from a failed one. A false
    // return tells the helper that the closing could not even begin.
    const int n = keszletinvariansok::HibaMindenUtasitasnal(Conn(), [] {
        TUjVRSzallitoForm f;
        if (!f.Betoltes(600))
            return false;
        Mennyisegek(&f, {{80, 10}, {81, 5}, {82, 0}});
        if (!f.Ellenorzes())
            return false;
        f.Iras();
        return true;
    });
    // Guards against a sweep that stopped early and so tested hardly anything.
    EXPECT_GT(n, 15);
    TUjVRSzallitoForm f;
    ASSERT_TRUE(f.Betoltes(600));
    ASSERT_TRUE(f.SaveData());
    // The sweep's one completed closing took number 1 and the note saved here takes 2. A number
    // used up by a failed run would leave a gap.
    EXPECT_EQ(Sorok("select szallitoszam::text from szallito order by szam"), (QStringList{L("1"), L("2")}));
    EXPECT_TRUE(J1().isEmpty()) << J1().join(u'\n').toStdString();
}

// "Megnéz" shows the note from the lines to deliver, with the article
// number after the name; the glyph beside "Átvette:" opens the partner's
// contacts and offers the names again afterwards.
TEST_F(VRSzallito, PreviewAndTheReceiversContacts)
{
    // Must exist before the click, as it collects the pages that the preview produces.
    tvxtest::TPdfElonezet elonezet;
    TUjVRSzallitoForm f;
    ASSERT_TRUE(f.Betoltes(600));
    Mennyisegek(&f, {{80, 10}, {81, 0}, {82, 3}});
    f.btnMegnez->click();
    ASSERT_EQ(elonezet.Futasok.size(), 1);
    const QString t = elonezet.Futasok[0].Lapok.value(0);
    EXPECT_TRUE(t.contains(L("Naptár A A-1")) && t.contains(L("Doboz A-3"))) << t.toStdString();
    EXPECT_FALSE(t.contains(L("Naptár B"))) << "a line of nothing is left out";
    EXPECT_EQ(E("select count(*) from szallito"), L("0")) << "nothing written";
    EXPECT_FALSE(f.cbAtvette->Items().contains(L("Új Átvevő")));
    TDialogScript s;
    // The new contact is inserted while the contacts window counts as open, so it can appear in
    // the list only if the names are read again after that window closes.
    s.ExpectForm(L("TNevekForm"), [](TForm*) {
        Db().Exec(L("insert into nev (kod, partner, nev) values (73, 7, 'Új Átvevő')"));
        return TModalResult(mrOk);
    });
    f.btnTorzsbe->click();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_TRUE(f.cbAtvette->Items().contains(L("Új Átvevő")));
    // The window is not shown in this test, so isVisible would be false either way; isVisibleTo
    // tells whether the field would appear together with its window.
    EXPECT_FALSE(f.edEDI->isVisibleTo(&f)) << "no EDI here";

    // With EDI partner data the note starts with the ordering partner's GLN code.
    InvoiceOutputHooks.EDIHasznalatbanProc = [] { return true; };
    Db().Exec(L("update partner set par_edi_glnkod = '5990000000017' where code = 7"));
    TUjVRSzallitoForm e;
    ASSERT_TRUE(e.Betoltes(600));
    InvoiceOutputHooks.EDIHasznalatbanProc = nullptr;
    EXPECT_EQ(e.Szallito->FieldByName(L("szallf_EDI_GLNkod"))->AsString(), L("5990000000017"));
    EXPECT_TRUE(e.edEDI->isVisibleTo(&e));
}

// The note's addresses: the glyph beside the name takes another partner's
// name, address and tax number while the note's partner stays, "Címek" one
// of the partner's own addresses, and the hidden carrier button a partner's
// name and its contact's as the carrier.
TEST_F(VRSzallito, AnotherPartnersNameAnAddressOfThePartnerAndTheCarrier)
{
    Db().Exec(L("delete from partcimek;"
                "insert into partner (code, company, zip, city, street, adoszam) values"
                " (8, 'Zala Bt', '6720', 'Szeged', 'Kapu u. 3', '1111-2'), (9, 'Zöld Fuvar Kft', '1000', 'Pest', 'Út 1', '');"
                "insert into nev (kod, partner, nev) values (91, 9, 'Sofőr Sanyi');"
                "insert into partcimek (kod, partner, ceg, isz, varos, utca, adoszam) values"
                " (95, 7, 'Vevő telep', '3300', 'Eger', 'Telep út 5', '1234')"));
    TUjVRSzallitoForm f;
    ASSERT_TRUE(f.Betoltes(600));
    // Hidden from the user, yet click() further down still works, since Qt ignores it only for a
    // disabled button.
    EXPECT_FALSE(f.btnFuvarozo->isVisibleTo(&f));
    const auto mezok = [&f](std::initializer_list<const char*> Nevek) {
        QStringList m;
        for (const char* n : Nevek)
            m << f.Szallito->FieldByName(QString::fromLatin1(n))->AsString();
        return m.join(L("|")).toStdString();
    };
    // Builds a handler that picks a partner in the selection window and, when Nev is above 0, a
    // contact as well. The values are captured by copy because the handler runs later, when the
    // window opens.
    const auto partner = [](int Kod, int Nev) {
        return [Kod, Nev](TForm* Form) {
            auto* p = qobject_cast<TPartnerForm*>(Form);
            EXPECT_TRUE(p->PartnerLista->Locate(L("code"), Kod));
            p->BitBtn1Click();
            if (Nev > 0)
                p->NevKod = Nev;
            return p->ModalResult();
        };
    };
    {
        TDialogScript s;
        s.ExpectForm(L("TPartnerForm"), partner(8, 0));
        f.btnPartner->click();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // The last value is the point: five fields come from partner 8, but the note still belongs to
    // partner 7.
    EXPECT_EQ(mezok({"ceg", "isz", "varos", "utca", "adoszam", "partner"}), "Zala Bt|6720|Szeged|Kapu u. 3|1111-2|7");
    EXPECT_TRUE(f.cbAtvette->Items().contains(L("Kiss Anna"))) << "the receivers are still the note's partner's";
    {
        TDialogScript s;
        s.ExpectForm(L("TPartCimekForm"), [](TForm* Form) {
            auto* c = qobject_cast<TPartCimekForm*>(Form);
            // The address list is opened for the note's partner, 7, although the note shows the
            // other partner's name by now.
            EXPECT_EQ(c->p, 7);
            EXPECT_TRUE(c->qCimek->Locate(L("kod"), 95));
            c->BitBtn17Click();
            return TModalResult(mrOk);
        });
        f.btnCimek->click();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(mezok({"ceg", "isz", "varos", "utca"}), "Vevő telep|3300|Eger|Telep út 5");
    {
        TDialogScript s;
        s.ExpectForm(L("TPartnerForm"), partner(9, 91));
        f.btnFuvarozo->click();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // The carrier goes into its own two fields, and the recipient chosen a step earlier stays.
    EXPECT_EQ(mezok({"szallito", "fuvarozonev", "ceg"}), "Zöld Fuvar Kft|Sofőr Sanyi|Vevő telep");
}

// Where stock is kept by packages the closing issues through the voucher
// generator in its own transaction: the articles and their packages go
// down together, the voucher names the note, and a failure at any
// statement leaves every table as it was.
TEST_F(VRSzallito, PackageLevelStockIssuesFromThePackagesInTheClosing)
{
    // Replaces the fixture's installation until the end of this test, so the windows and the
    // generator below both run under it.
    tvxtest::TInstallationScope csomagos{375};
    // Stock is set to 0 first because the receipt below brings it in again. Left at 100, article
    // 70 would end at 200 with only 100 of it in packages.
    Db().Exec(L("update cikk set raktar = 0, cikk_csomag_tipus = 50;"
                "insert into mozgas (kod, nev, keszletmod, beszerzes, jel, sorszam) values"
                " (901, 'Bevét', 1, true, 'B', 1)"));
    {
        // The stock on hand, received into packages.
        TTervixBizonylatGenerator g;
        g.Uj_Bizonylat_Keszitese(901);
        g.Datum_Mezo()->SetAsDateTime(QDateToDateTime(QDate::currentDate()));
        for (const auto& [cikk, menny] : {std::pair{70, 100.0}, std::pair{71, 15.0}}) {
            QString kod;
            g.Csomag_Hozzaadasa(cikk, menny, 10, false, QString(), QString(), QString(), QString(), kod);
        }
        g.Normal_Bizonylat_Teljes_Mentese(true);
    }
    // Shows an article's stock beside the sum of its packages. The two must agree, and the left
    // join keeps an article without packages in the list with 0.
    const auto csomagban = [] {
        return Sorok(L("select c.kod || ':' || c.raktar || '/' || coalesce(sum(p.mennyiseg), 0) from cikk c"
                       " left join cikk_csomag p on p.cikk_kod = c.kod group by c.kod order by c.kod"));
    };
    ASSERT_EQ(csomagban(), (QStringList{L("70:100/100"), L("71:15/15")}));
    const int n = keszletinvariansok::HibaMindenUtasitasnal(Conn(), [] {
        TUjVRSzallitoForm f;
        if (!f.Betoltes(600) || !f.Ellenorzes())
            return false;
        f.Iras();
        return true;
    });
    EXPECT_GT(n, 15);
    // The sweep's failed runs must leave no trace, so the result is that of a single closing: 100
    // - 80 = 20 and 15 - 10 = 5, in the articles and in the packages.
    EXPECT_EQ(csomagban(), (QStringList{L("70:20/20"), L("71:5/5")})) << "the articles and their packages alike";
    EXPECT_EQ(Sorok(L("select concat_ws('|', f.taska, f.megjegyzes, f.egyeb_megjegyzes, count(a.id)) from bizfo f"
                      " join bizal a on a.kod = f.kod where f.mozgas = 66 group by f.kod")),
              (QStringList{L("600|2026/600 Vevő Kft - 1|VR szállító: 1|2")}))
        << "the generator keeps one line per article";
    EXPECT_TRUE(J1().isEmpty()) << J1().join(u'\n').toStdString();
}

// A child process's note of 10 of line 80 on the parent's database.
TEST_F(VRSzallito, DISABLED_ClosingInAChild)
{
    // Declared before the scope and the window, so it is destroyed after both and neither is left
    // with a closed connection.
    auto c = std::make_unique<TPgConnection>();
    c->SetDatabase(qEnvironmentVariable("UJVRSZALLITO_DB"));
    c->Connect();
    tvxtest::TGlobalConnectionScope g(c.get());
    TUjVRSzallitoForm f;
    ASSERT_TRUE(f.Betoltes(600));
    Mennyisegek(&f, {{80, 10}, {81, 0}, {82, 0}});
    ASSERT_TRUE(f.SaveData());
}

TEST_F(VRSzallito, TwoClientsClosingAtOnceGetTheirOwnNumbersAndBothDeliveries)
{
    std::vector<std::unique_ptr<tvxtest::TChildTest>> gyerekek;
    for (int i = 0; i < 2; ++i) {
        gyerekek.push_back(std::make_unique<tvxtest::TChildTest>(L("VRSzallito.DISABLED_ClosingInAChild")));
        gyerekek.back()->Env(L("UJVRSZALLITO_DB"), Db().Name());
    }
    // Both are started before either is waited for; starting and waiting in one loop would run
    // them one after the other.
    for (auto& g : gyerekek)
        g->Start();
    for (auto& g : gyerekek) {
        const tvxtest::TChildResult r = g->Wait();
        EXPECT_TRUE(r.Ok()) << r.Output.toStdString() << r.Errors.toStdString();
    }
    // Sorted by number, since it is not fixed which process closes first.
    EXPECT_EQ(Sorok("select szallitoszam::text from szallito order by szallitoszam"), (QStringList{L("1"), L("2")}));
    // From here on a lost update would show as half the change: 10 instead of 20 delivered, or 90
    // instead of 80 in stock.
    EXPECT_EQ(E("select tcikk_szallitva from taskacikkek where kod = 80"), L("20"));
    EXPECT_EQ(E("select raktar from cikk where kod = 70"), L("80"));
    EXPECT_EQ(E("select dbok from terhel where kod = 900"), L("20"));
    // The seed already has 20 on the second instruction, so two notes of 10 make 20 + 10 + 10 =
    // 40.
    EXPECT_EQ(E("select sum(okdb)::integer from szallit"), L("40")) << "both notes' 10 on the instructions";
    EXPECT_TRUE(J1().isEmpty()) << J1().join(u'\n').toStdString();
}

}  // namespace

}  // namespace test_ujvrszallito
