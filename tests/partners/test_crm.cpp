// CRM entries and the CRM list on the test server: every filter as a bound
// condition, the delete guard, linking a task to a quote, creating and
// cancelling an entry with its copied attachment, the tree view, and saved
// e-mails imported by drop and by the import button.
#include "partners/crmlista.h"
#include "hooks/installerhooks.h"

#include "communication/attachments/fajl_csatolas_funkciok.h"
#include "communication/attachments/fajlok.h"
#include "communication/mail/tervixemail.h"
#include "communication/messages/ujuzenet.h"
#include "framework/tervixjogok.h"
#include "framework/tervixopciotabla.h"
#include "framework/tervixquery.h"
#include "framework/tervixutils.h"
#include "installer/cloud/masolas.h"
#include "partners/partner.h"
#include "partners/partnerinit.h"
#include "partners/partnerlapok.h"
#include "partners/tervixproject.h"
#include "partners/taskakereses.h"
#include "partners/taskauzenetek.h"
#include "partners/ujcrm.h"
#include "platform/db/fields.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/cxtreelist.h"
#include "platform/gui/dialogs.h"
#include "tests/partners/partnersuite.h"
#include "tests/support/envscope.h"
#include "tests/support/golden.h"
#include "ui/tervixtaskabtn.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QCheckBox>
#include <QTemporaryDir>
#include <QTest>
#include <QStackedWidget>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace test_crm {

namespace {

using namespace CrmLista;

// Fixture shared by the tests below. Its members are built before SetUp runs, so they hold the
// state as it was before SetUp changes it, and TearDown puts that state back. The tests work as
// user 901 against the same small stock of partners and contacts, and reach the database through
// Db().
class CrmTest : public tvxtest::PartnerSuite {
protected:
    tvxtest::TKonstansScope FKonstans;
    // Names the tables the tests here fill. Several tests count or read a whole table, such as
    // "select count(*) from crm", so a row left by an earlier test would change their result. A
    // test that fills a further table must have it emptied as well.
    tvxtest::TTruncateEachTest FCrm{Db(), {"crm", "fajlok", "fileok", "ajanlat", "taska", "isotetel", "uzenet"}};
    // GoogleTest builds a new fixture object for each test, so each one gets its own directory,
    // and it is removed with the fixture. The attachment root set in SetUp lies below it.
    QTemporaryDir FDir;
    // Keeps the hook found at construction, because SetUp overwrites it and TearDown needs the
    // former value.
    decltype(InstallerHooks.FajlMasolasAblakkalProc) FMasolo = InstallerHooks.FajlMasolasAblakkalProc;
    // A copy of the list, not a reference to it, so the assignment in SetUp does not reach it.
    QList<int> FJogok = TervixJogok::FelhasznaloJogai();

    void SetUp() override
    {
        PartnerSuite::SetUp();
        // Both statics are built when the first test of this fixture starts and stay for the whole
        // run. The directory is declared first, so it is destroyed last and still exists while the
        // environment variable points to it.
        static QTemporaryDir beallitasok;
        static tvxtest::TEnvScope config("XDG_CONFIG_HOME", beallitasok.path().toUtf8());
        // The new-entry test looks for the copied attachment on disk, so the hook has to point to
        // a routine that copies the file.
        InstallerHooks.FajlMasolasAblakkalProc = &Masolas::CopyFileWithProgressWindow;
        // Replaces the whole list instead of adding to it, so the rights in force do not depend on
        // what was there before.
        TervixJogok::FelhasznaloJogai() = {34};
        // The tests lean on details of these rows. Partner 1 has belsos 902 and ugyintezo 901,
        // while partner 2 has null in both, which is the case without an internal user. Contacts
        // 11 and 12 have the same address but for letter case, and the address of contact 21 ends
        // in a space. Changing any of these changes expected values further down.
        Db().Exec(QStringLiteral(
            "insert into partner (code, company, belsos, ugyintezo, x_aktiv) values"
            " (1, 'Alfa Nyomda', 902, 901, false), (2, 'Béta Kft', null, null, false);"
            "insert into nev (kod, partner, nev, email) values (11, 1, 'Kovács Péter', 'peter.kovacs@pelda.hu'),"
            " (12, 1, 'Kovács Pál', 'PETER.KOVACS@pelda.hu'), (21, 2, 'Szabó Éva', 'eva@pelda.hu ');"
            "insert into tervixszotar (kod, szuro, nev) values (31, 'crmtipus', 'Értékesítés'), (32, 'crmtipus', 'Gyártás')"));
        // The CRM root is placed inside the test's own directory, so copies made for attachments
        // vanish with it. The second option is a stored data set with one record, for the type
        // "CRM".
        Opciok({{"ROOTDIRCRM", FDir.filePath(QStringLiteral("crm"))},
                {"FAJLOK.CSATOLAS",
                 QStringLiteral("<R><DataSet><Meta><Field Name=\"JEL\" Type=\"ftString\" Size=\"20\"/>"
                                "<Field Name=\"KELLALKONYVTAR\" Type=\"ftBoolean\"/></Meta><Records Count=\"1\">"
                                "<Record><Field Name=\"JEL\" Value=\"CRM\"/><Field Name=\"KELLALKONYVTAR\" Value=\"1\"/>"
                                "</Record></Records></DataSet></R>")}});
    }
    void TearDown() override
    {
        // The fixture's own changes are undone first and the base class is torn down last, the
        // reverse of SetUp. The empty option list leaves tervixparams without rows, so no later
        // test reads a path into a directory that is already gone.
        InstallerHooks.FajlMasolasAblakkalProc = FMasolo;
        TervixJogok::FelhasznaloJogai() = FJogok;
        Opciok({});
        PartnerSuite::TearDown();
    }
    // Replaces the whole option table with the given pairs; options that are not in the list are
    // gone afterwards, and an empty list empties the table. The values are bound, so the quotes in
    // the XML text need no escaping.
    static void Opciok(const QList<QPair<QString, QString>>& Sorok)
    {
        Db().Exec(QStringLiteral("delete from tervixparams"));
        for (const auto& [k, v] : Sorok)
            TervixQuery::ExecSQLParams(QStringLiteral("insert into tervixparams (opcionev, ertek) values (:k, :v)"),
                                       {QStringLiteral("k"), QStringLiteral("v")}, {k, v});
        // The release calls come after the rows are written, so whatever is loaded again after
        // them is loaded from the new rows.
        FreeGlobalOpcioTabla();
        fajl_csatolas_funkciok::CsatolasBeallitasokFelszabaditasa();
        Fajlok::Finalizacio();
    }
    // Writes a file below the test's directory, creating missing folders, and returns its full
    // path. An existing file of that name is overwritten. The file is closed when f goes out of
    // scope at the return, so the caller finds the content complete on disk.
    QString Fajl(const QString& Nev, const QByteArray& Adat) const
    {
        const QString fn = FDir.filePath(Nev);
        QDir().mkpath(QFileInfo(fn).absolutePath());
        QFile f(fn);
        // EXPECT and not ASSERT, since the fatal form needs a function that returns void.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Adat);
        return fn;
    }
    // Runs the list's SQL with its bound values and returns the keys in the order the query
    // delivers them, so comparing with an expected list checks the sorting as well as the
    // selection. The day is a parameter, which lets a test fix "today" instead of depending on the
    // clock.
    static QList<int> Kodok(const TCRMSzuro& Szuro, const QDate& Ma)
    {
        const TipKeres::TParameteresSQL s = ListaSQL(Szuro, Ma);
        std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, s.SQL));
        // The values have to be bound before Open, which runs the statement.
        s.Kotes(q.get());
        q->Open();
        QList<int> l;
        for (q->First(); !q->Eof(); q->Next())
            l << q->FieldByName(QStringLiteral("kod"))->AsInteger();
        return l;
    }
    // Reads one number. A null or a text that is not a number comes back as 0, because toInt gives
    // 0 for both.
    static int Szam(const QString& Sql) { return Db().QueryValue(Sql).toInt(); }
    // The list with no filter ticked, run.
    static std::unique_ptr<TCRMListaForm, TFormDeleter> Lista()
    {
        // The filters are cleared before Start, so that no filter ticked when the form is created
        // can hide a test's rows.
        std::unique_ptr<TCRMListaForm, TFormDeleter> f(CreateForm<TCRMListaForm>(nullptr));
        f->SzuroPipakTorlese();
        f->Start();
        return f;
    }
};

// One bound condition per ticked filter; no typed value ever stands in the
// SQL text. "Lejárt" takes in the tasks due today, "Adat:" compares the
// text exactly, entries without a partner never show.
TEST_F(CrmTest, EachFilterIsABoundCondition)
{
    // The rows differ in just the points the cases ask about. Entry 1 is due on the day used as
    // today, entry 2 one day later, entry 5 one day earlier. Entry 3 has a past deadline but no
    // open task. Entry 4 would fit several filters but has partner 0. By date the order is 5, 1,
    // 2, 3, which is the order of the expected lists.
    Db().Exec(QStringLiteral(
        "insert into crm (kod, partner, nev, userkod, followupuser, datum, terulet, adattipus, adat, followup,"
        " followupdate, feladattipus) values"
        " (1, 1, 11, 901, 901, '2026-12-01', 31, 1, '123', true, '2026-12-16', 1),"
        " (2, 1, 12, 902, 901, '2026-12-10', 32, 1, '0123', true, '2026-12-17', 2),"
        " (3, 2, 21, 902, 902, '2026-12-16', 31, 2, '123', false, '2026-12-01', 0),"
        " (4, 0, null, 901, 901, '2026-12-16', 31, 1, '123', true, '2026-12-01', 1),"
        " (5, 2, 21, 903, 902, '2026-11-30', null, 0, null, true, '2026-12-15', 4)"));
    const QDate ma(2026, 12, 16);
    // Starts from a default filter and lets the case set just the fields it is about, so a case
    // fits on one line of the table and the rest stays at its defaults.
    const auto sz = [](auto Beallit) {
        TCRMSzuro s;
        Beallit(s);
        return s;
    };
    // Some cases need a second look. "Recorder or responsible" for 901 gives 1 and 2, because 901
    // recorded entry 1 and is responsible for entry 2, which 902 recorded. "No contact chosen" has
    // the tick but no contact and must give an empty list, not an unfiltered one. Of the entries
    // linked to '123', type 1 gives entry 1 and type 2 gives entry 3.
    const struct {
        const char* Nev;
        TCRMSzuro Szuro;
        QList<int> Kodok;
    } esetek[] = {
        {"none", TCRMSzuro{}, {5, 1, 2, 3}},
        {"recorder or responsible", sz([](TCRMSzuro& s) { s.Rogzito = true; s.RogzitoUser = 901; }), {1, 2}},
        {"responsible", sz([](TCRMSzuro& s) { s.Felelos = true; s.FelelosUser = 902; }), {5, 3}},
        {"area", sz([](TCRMSzuro& s) { s.Terulet = true; s.TeruletKod = 31; }), {1, 3}},
        {"partner", sz([](TCRMSzuro& s) { s.Partner = true; s.PartnerKod = 2; }), {5, 3}},
        {"contact", sz([](TCRMSzuro& s) { s.Kontakt = true; s.NevKod = 12; }), {2}},
        {"no contact chosen", sz([](TCRMSzuro& s) { s.Kontakt = true; }), {}},
        {"dates inclusive", sz([](TCRMSzuro& s) { s.Datum = true; s.Tol = {2026, 12, 1}; s.Ig = {2026, 12, 10}; }),
         {1, 2}},
        {"link 123", sz([](TCRMSzuro& s) { s.Adat = true; s.AdatTipus = 1; s.AdatSzoveg = QStringLiteral("123"); }),
         {1}},
        {"link 0123", sz([](TCRMSzuro& s) { s.Adat = true; s.AdatTipus = 1; s.AdatSzoveg = QStringLiteral("0123"); }),
         {2}},
        {"link type counts", sz([](TCRMSzuro& s) { s.Adat = true; s.AdatTipus = 2; s.AdatSzoveg = QStringLiteral("123"); }),
         {3}},
        {"task type", sz([](TCRMSzuro& s) { s.Tipus = true; s.FeladatTipus = 4; }), {5}},
        {"open tasks", sz([](TCRMSzuro& s) { s.Feladat = true; }), {5, 1, 2}},
        {"due today or before", sz([](TCRMSzuro& s) { s.Feladat = true; s.Lejart = true; }), {5, 1}},
        {"two filters", sz([](TCRMSzuro& s) { s.Partner = true; s.PartnerKod = 1; s.Tipus = true; s.FeladatTipus = 2; }),
         {2}},
    };
    for (const auto& e : esetek) {
        EXPECT_EQ(Kodok(e.Szuro, ma), e.Kodok) << e.Nev;
        const TipKeres::TParameteresSQL s = ListaSQL(e.Szuro, ma);
        // Searching for "123" also catches "0123", and "2026" catches a date written into the
        // text, be it a limit of the range or the current day.
        EXPECT_FALSE(s.SQL.contains(QStringLiteral("123")) || s.SQL.contains(QStringLiteral("2026"))
                     || s.SQL.contains(QStringLiteral("901")))
            << e.Nev << ": a value in the text";
    }
    // A quote in the typed text is only a value.
    TCRMSzuro s;
    // Pasted into the statement, this text would close the string and add a condition that is true
    // for every row. As a bound value it is compared with adat as it stands, no entry holds it,
    // and the list is empty.
    s.Adat = true;
    s.AdatTipus = 1;
    s.AdatSzoveg = QStringLiteral("1' or '1'='1");
    EXPECT_TRUE(Kodok(s, ma).isEmpty());
}

// The guard compares the recorder column the entries fill (userkod): an
// entry whose old "user" column names the user but whose recorder is
// another is refused; right 2 or the own entry deletes it with its files.
TEST_F(CrmTest, DeleteGuardComparesTheRecorder)
{
    // The cases in turn: the own entry, another user's entry, another user's entry with the extra
    // right, and a recorder of -2, which equals no user here and must not open the entry to
    // everybody.
    const struct {
        int Rogzito, User;
        bool Jog2, Torolheti;
    } esetek[] = {{901, 901, false, true}, {902, 901, false, false}, {902, 901, true, true}, {-2, 901, false, false}};
    for (const auto& e : esetek)
        EXPECT_EQ(Torolheti(e.Rogzito, e.User, e.Jog2), e.Torolheti) << e.Rogzito << " " << e.Jog2;

    // Entry 1 names 901 in the "user" column but 902 as recorder, entry 2 was recorded by 901.
    // Both attachment rows have the key 2 and differ in type, so a delete that went by the key
    // alone would also take the row of type 'AJ'.
    Db().Exec(QStringLiteral(
        "insert into crm (kod, partner, userkod, \"user\", datum) values (1, 1, 902, 901, current_date),"
        " (2, 1, 901, null, current_date);"
        "insert into fajlok (kod, tipus, nev, file) values (2, 'CRM', 'a', '/x/a.pdf'), (2, 'AJ', 'b', '/x/b.pdf')"));
    auto f = Lista();
    TDialogScript d;
    ASSERT_TRUE(f->CRM->Locate(QStringLiteral("kod"), 1));
    // Answers are scripted before the click, because the dialogs open and are answered while the
    // click handler runs. For entry 1 just the refusal is scripted and no question, so the guard
    // has to act before the user is asked.
    d.Expect(QStringLiteral("Csak a rögzítő törölheti!"), QStringLiteral("OK"), TDialogScript::Exact);
    f->TorlesClick();
    ASSERT_TRUE(f->CRM->Locate(QStringLiteral("kod"), 2));
    d.Expect(QStringLiteral("Valóban törli a kijelölt sort?"), QStringLiteral("Igen"));
    f->TorlesClick();
    EXPECT_TRUE(d.Ok()) << d.Report().toStdString();
    // Entry 1 survived the refused attempt, and entry 2 is gone together with its 'CRM' attachment
    // row.
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select kod from crm")), QStringList{QStringLiteral("1")});
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select tipus from fajlok")), QStringList{QStringLiteral("AJ")});
}

// Linking a quote task copies the entry's attachment rows to the quote in
// one statement (a statement trigger counts the inserts), closes and
// re-links the task; a job bag takes them into its file table; a failure
// of the second step keeps neither.
TEST_F(CrmTest, LinkingToAQuoteCopiesTheAttachmentRowsInOneStatement)
{
    // The trigger is created after the attachment rows are inserted, so these are not counted. Row
    // 'Más' belongs to entry 8 and must not be copied with the two of entry 7. One memo is null,
    // to show that null is copied too.
    Db().Exec(QStringLiteral(
        "insert into crm (kod, partner, userkod, datum, followup, feladattipus) values (7, 1, 902, current_date, true, 2);"
        "insert into fajlok (kod, tipus, nev, file, memo, usernev) values (7, 'CRM', 'Vázlat', '/a/v.pdf', 'első', 'x'),"
        " (7, 'CRM', 'Ár', '/a/a.xlsx', null, 'x'), (8, 'CRM', 'Más', '/a/m.pdf', null, 'x');"
        "create table teszt_utasitas (n integer);"
        "create function teszt_szamlalo() returns trigger language plpgsql as"
        " $$ begin insert into teszt_utasitas values (1); return null; end $$;"
        "create trigger teszt_fajlok after insert on fajlok for each statement execute function teszt_szamlalo()"));
    Kapcsolas(7, 2, 4711, QStringLiteral("4711"), 901, QStringLiteral("Kiss Anna"));
    // Two rows are copied but the statement trigger fires once, so the count is 1. A loop
    // inserting row by row would give 2.
    EXPECT_EQ(Szam(QStringLiteral("select count(*) from teszt_utasitas")), 1);
    // In SQL a null operand makes the whole concatenation null, hence the coalesce around memo.
    // The copies take name, file and memo from the entry, while the user name changes from 'x' to
    // the one passed in and the time is new.
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select kod || '|' || nev || '|' || file || '|' || coalesce(memo, '') || '|'"
                                            " || usernev || '|' || (ido > now() - interval '1 minute')"
                                            " from fajlok where tipus = 'AJ' order by id")),
              (QStringList{QStringLiteral("4711|Vázlat|/a/v.pdf|első|Kiss Anna|true"),
                           QStringLiteral("4711|Ár|/a/a.xlsx||Kiss Anna|true")}));
    // The task type and the link type are numbered differently: linking a task of type 2 leaves
    // link type 1, and below a task of type 3 leaves link type 2. The entry is closed by 901, the
    // user passed to the call.
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select followup || '|' || adattipus || '|' || adat || '|' || lezarta"
                                            " || '|' || (lezarva is not null) from crm")),
              QStringList{QStringLiteral("false|1|4711|901|true")});
    // Three rows: the two of entry 7 and the one of entry 8.
    EXPECT_EQ(Szam(QStringLiteral("select count(*) from fajlok where tipus = 'CRM'")), 3) << "the entry keeps its rows";

    // A job bag takes the rows into its file table.
    Db().Exec(QStringLiteral("update crm set followup = true, feladattipus = 3 where kod = 7"));
    // The entry's own attachment rows are still there after the first linking, so the same two can
    // be copied again. The numeric key 50 goes into the file table, while the entry stores the
    // job-bag number 'T-50' as its link.
    Kapcsolas(7, 3, 50, QStringLiteral("T-50"), 902, QStringLiteral("Nagy Béla"));
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select taska || '|' || leiras || '|' || file || '|' || coalesce(memo, '')"
                                            " || '|' || usernev from fileok order by kod")),
              (QStringList{"50|Vázlat|/a/v.pdf|első|Nagy Béla", "50|Ár|/a/a.xlsx||Nagy Béla"}));
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select adattipus || '|' || adat || '|' || lezarta from crm")),
              QStringList{"2|T-50|902"});

    // This trigger makes any update of a crm row fail. The attachment copy can still succeed, so
    // the failure strikes in the step that closes the entry.
    Db().Exec(QStringLiteral(
        "update crm set followup = true, feladattipus = 4 where kod = 7;"
        "create function teszt_hiba() returns trigger language plpgsql as $$ begin raise exception 'nem'; end $$;"
        "create trigger teszt_crm before update on crm for each row execute function teszt_hiba()"));
    // The error has to reach the caller, and the count after it shows that no attachment row of
    // type 'ISO' stayed behind.
    EXPECT_ANY_THROW(Kapcsolas(7, 4, 501, QStringLiteral("501"), 901, QStringLiteral("Kiss Anna")));
    EXPECT_EQ(Szam(QStringLiteral("select count(*) from fajlok where tipus = 'ISO'")), 0);
    // Emptying tables does not remove triggers, functions or the helper table, and teszt_crm would
    // break every later update of an entry. Each trigger goes before its function, because
    // PostgreSQL refuses to drop a function that a trigger still uses.
    Db().Exec(QStringLiteral("drop trigger teszt_crm on crm; drop function teszt_hiba();"
                             "drop trigger teszt_fajlok on fajlok; drop function teszt_szamlalo(); drop table teszt_utasitas"));
}

// A new entry takes the given data, the partner's internal user as the
// responsible and the source file as its attachment. Cancelling removes
// the entry, its rows and the copy made in its folder (the source stays);
// OK keeps them, asks about the source and tells the responsible.
TEST_F(CrmTest, NewEntryIsKeptOnOkAndRemovedWithItsCopiedFilesOnCancel)
{
    const QString forras = Fajl(QStringLiteral("be/level.eml"), QByteArrayLiteral("From: a@b\r\n\r\nx"));
    TDialogScript d;
    // Filled inside the dialog callback and checked after the call, so it is declared outside and
    // captured by reference.
    QString masolat;
    // The callback runs while the dialog is open, and its return value is the dialog's result. The
    // copy and its row already exist at this point, before anything is confirmed, which is why
    // cancelling has something to clear away.
    d.ExpectForm(QStringLiteral("TUjCRMForm"), [&](TForm* f) {
        auto* u = qobject_cast<TUjCRMForm*>(f);
        EXPECT_EQ(u->Fajlok->Fajlok->RecordCount(), 1);
        masolat = u->Fajlok->Fajlok->FieldByName(QStringLiteral("file"))->AsString();
        EXPECT_TRUE(QFileInfo::exists(masolat)) << masolat.toStdString();
        return mrCancel;
    });
    EXPECT_FALSE(UjCRM::UjCRMBejegyzes(1, 11, 1, QStringLiteral("55"), QStringLiteral("Cím"), QStringLiteral("Leírás"), 0,
                                       forras, QString(), 1));
    EXPECT_EQ(Szam(QStringLiteral("select count(*) from crm")), 0);
    EXPECT_EQ(Szam(QStringLiteral("select count(*) from fajlok")), 0);
    // Without this check an empty path would pass the next one, because a file with an empty name
    // does not exist either.
    EXPECT_FALSE(masolat.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(masolat)) << "the copy in the attachment folder is removed too";
    EXPECT_TRUE(QFileInfo::exists(forras));

    // The second run goes through three windows in this order: the entry form, the question about
    // the source file, and the message to the responsible. The question names the source path, not
    // the copy.
    d.ExpectForm(QStringLiteral("TUjCRMForm"), QStringLiteral("btnOk"));
    d.Expect(QStringLiteral("Törli az eredeti \"") + forras + QStringLiteral("\" fájlt?"), QStringLiteral("Nem"),
             TDialogScript::Exact);
    d.ExpectForm(QStringLiteral("TUjUzenetForm"), [](TForm* f) {
        // The opening sentence is 22 characters long, accented letters counting as one each
        // because QString counts UTF-16 units and not bytes. The rest of the message is not
        // compared.
        EXPECT_EQ(f->findChild<QTextEdit*>()->toPlainText().left(22), QStringLiteral("Esemény felelőse lett."));
        return mrCancel;
    });
    EXPECT_TRUE(UjCRM::UjCRMBejegyzes(1, 11, 1, QStringLiteral("55"), QStringLiteral("Cím"), QStringLiteral("Leírás"), 3,
                                      forras, QString(), 1));
    // The recorder is 901, the logged-on user, and the responsible is 902, the belsos of partner
    // 1. The 3 is the preceding entry passed to the call. The last value, 12320699, is BBFFBB in
    // hexadecimal, the same digits as the colour expected for fontosNormal in the record opener's
    // test.
    EXPECT_EQ(Db().QueryRows(QStringLiteral(
                  "select partner || '|' || nev || '|' || adattipus || '|' || adat || '|' || cim || '|' || memo || '|'"
                  " || elozmeny || '|' || userkod || '|' || followupuser || '|' || followup || '|' || feladattipus"
                  " || '|' || (followupdate = current_date) || '|' || fontos from crm")),
              QStringList{QStringLiteral("1|11|1|55|Cím|Leírás|3|901|902|true|1|true|12320699")});
    // One row, from the confirmed entry; the cancelled one left none.
    EXPECT_EQ(Szam(QStringLiteral("select count(*) from fajlok where tipus = 'CRM'")), 1);
    EXPECT_TRUE(QFileInfo::exists(forras)) << "declined: the source stays";

    // A plain entry (task type -1) for a partner without internal user: the
    // logged-on user is responsible and is not told.
    d.ExpectForm(QStringLiteral("TUjCRMForm"), QStringLiteral("btnOk"));
    // There is no source file here, so neither the question about it nor a message is scripted,
    // just the form. Task type -1 is stored as no open task with type 0.
    EXPECT_TRUE(UjCRM::UjCRMBejegyzes(2, 21, 0, QString(), QStringLiteral("x"), QString(), 0, QString(), QString(), -1));
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select followupuser || '|' || followup || '|' || feladattipus from crm"
                                            " where partner = 2")),
              QStringList{QStringLiteral("901|false|0")});
    EXPECT_TRUE(d.Ok()) << d.Report().toStdString();
}

// Editing: a missing entry says so; only a change of the responsible user
// to someone else tells that user.
TEST_F(CrmTest, EditingTellsOnlyANewResponsible)
{
    // The responsible starts as 902, and the three edits build on each other: the first changes
    // nothing, the second moves the task to 901, and the third moves it back to 902. Without the
    // second edit the third would be no change, and no message would be due.
    Db().Exec(QStringLiteral("insert into crm (kod, partner, userkod, followupuser, cim) values (5, 1, 901, 902, 'x')"));
    TDialogScript d;
    d.Expect(QStringLiteral("A bejegyzés nem található!"), QStringLiteral("OK"), TDialogScript::Exact);
    EXPECT_FALSE(UjCRM::CRMBejegyzesModositas(99));
    d.ExpectForm(QStringLiteral("TUjCRMForm"), QStringLiteral("btnOk"));
    EXPECT_TRUE(UjCRM::CRMBejegyzesModositas(5));
    d.ExpectForm(QStringLiteral("TUjCRMForm"), [](TForm* f) {
        auto* u = qobject_cast<TUjCRMForm*>(f);
        // The user is found by the code stored with the item, so the test does not depend on the
        // order of the names in the box.
        u->cmbFelelos->setCurrentIndex(u->cmbFelelos->findData(901));
        return mrOk;
    });
    EXPECT_TRUE(UjCRM::CRMBejegyzesModositas(5)) << "the logged-on user is not told";
    d.ExpectForm(QStringLiteral("TUjCRMForm"), [](TForm* f) {
        auto* u = qobject_cast<TUjCRMForm*>(f);
        u->cmbFelelos->setCurrentIndex(u->cmbFelelos->findData(902));
        return mrOk;
    });
    d.ExpectForm(QStringLiteral("TUjUzenetForm"), QStringLiteral("Mégsem"));
    EXPECT_TRUE(UjCRM::CRMBejegyzesModositas(5));
    // Cancelling the message does not undo the edit; the new responsible is already stored.
    EXPECT_EQ(Szam(QStringLiteral("select followupuser from crm where kod = 5")), 902);
    EXPECT_TRUE(d.Ok()) << d.Report().toStdString();
}

// The tree hangs each follow-up under the entry it follows (root 0),
// fully expanded; "Lista nézet" and "Fa nézet" switch.
TEST_F(CrmTest, TreeViewHangsFollowUpsUnderTheirEntry)
{
    // Two threads: 1, 2, 3 form a chain three levels deep, and 4, 5 a pair. The entries of both
    // threads overlap in date, so grouping by date could not produce the expected tree.
    Db().Exec(QStringLiteral(
        "insert into crm (kod, partner, userkod, datum, cim, elozmeny) values"
        " (1, 1, 901, '2026-12-01', 'Ajánlatkérés', 0), (2, 1, 901, '2026-12-02', '>Ajánlatkérés', 1),"
        " (3, 1, 901, '2026-12-03', '>>Ajánlatkérés', 2), (4, 2, 902, '2026-12-02', 'Reklamáció', 0),"
        " (5, 2, 902, '2026-12-04', '>Reklamáció', 4)"));
    auto f = Lista();
    TcxDBTreeList* t = f->tlCRM;
    // The tree's Count gives the top-level nodes, here entries 1 and 4, and not all five rows.
    // ASSERT stops the test at once, since the lines below follow pointers that a wrong tree would
    // leave null.
    ASSERT_EQ(t->Count(), 2);
    TcxTreeListNode* a = t->FindNodeByKeyValue(1);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->Parent(), nullptr);
    ASSERT_EQ(a->Count(), 1);
    EXPECT_EQ(a->Items(0), t->FindNodeByKeyValue(2));
    ASSERT_EQ(a->Items(0)->Count(), 1);
    EXPECT_EQ(a->Items(0)->Items(0), t->FindNodeByKeyValue(3));
    EXPECT_EQ(t->FindNodeByKeyValue(5)->Parent(), t->FindNodeByKeyValue(4));
    EXPECT_EQ(t->VisibleNodes().size(), 5) << "all expanded";
    EXPECT_EQ(t->FindNodeByKeyValue(3)->Texts(3), QStringLiteral(">>Ajánlatkérés"));
    // The button names the view it leads to, not the one on show. The form starts with the tree,
    // so it offers the list; after one switch it offers the tree, and a second switch returns to
    // the start.
    EXPECT_EQ(f->btnNezet->text(), QStringLiteral("Lista nézet"));
    f->NezetValtas();
    EXPECT_EQ(f->stNezet->currentWidget(), static_cast<QWidget*>(f->cxGrid1));
    EXPECT_EQ(f->btnNezet->text(), QStringLiteral("Fa nézet"));
    f->NezetValtas();
    EXPECT_EQ(f->stNezet->currentWidget(), static_cast<QWidget*>(f->tlCRM));
}

// The sender is found among the contacts ignoring letter case only; the
// first one read wins; none leaves the host's partner and contact.
TEST_F(CrmTest, SenderIsTheFirstContactWithTheAddressButForCase)
{
    const struct {
        const char* Cim;
        bool Talalt;
        int Partner, Nev;
    } esetek[] = {{"Peter.Kovacs@PELDA.hu", true, 1, 11},
                  {"eva@pelda.hu", false, -1, -1},
                  {"eva@pelda.hu ", true, 2, 21},
                  {"nincs@pelda.hu", false, -1, -1}};
    for (const auto& e : esetek) {
        // Set to -1 again for every case, so that a search without a hit can be seen to leave both
        // values untouched.
        int p = -1, n = -1;
        EXPECT_EQ(GetNevByEmail(p, n, QString::fromUtf8(e.Cim)), e.Talalt) << e.Cim;
        EXPECT_EQ(p, e.Partner) << e.Cim;
        EXPECT_EQ(n, e.Nev) << e.Cim;
    }
}

// Dropped files: a working copy of each mail beside it (past an existing
// ".masolat" name), other files ignored; after the pause each becomes an
// entry of the sender's contact with the message as its description and
// the dropped file attached; declining the question keeps both files.
TEST_F(CrmTest, DroppedMailBecomesAnEntryOfItsSender)
{
    // The name a.masolat.eml is taken by another file, so the working copy of a.eml has to become
    // a.masolat1.eml and the existing file is not overwritten.
    const QString eml = Fajl(QStringLiteral("be/a.eml"), tvxtest::ReadGolden(QStringLiteral("tests/partners/crm/multipart.eml")));
    Fajl(QStringLiteral("be/a.masolat.eml"), "regi");
    const QString txt = Fajl(QStringLiteral("be/b.txt"), "x");
    std::unique_ptr<TCRMListaForm, TFormDeleter> f(CreateForm<TCRMListaForm>(nullptr));
    // Contact 12 now has the address spelled just as the sender line further down shows it. A
    // search that preferred the exact spelling would choose 12, but 11 is still expected.
    Db().Exec(QStringLiteral("update nev set email = 'Peter.Kovacs@Pelda.hu' where kod = 12"));
    TDialogScript d;
    d.ExpectForm(QStringLiteral("TPartnerForm"), [](TForm* Form) {
        auto* p = qobject_cast<TPartnerForm*>(Form);
        EXPECT_EQ(p->PartnerKod, 1);
        EXPECT_EQ(p->NevKod, 11) << "the first contact read with the address";
        // Calls the form's own handler and returns the result it sets, so the form itself decides
        // whether the choice is accepted.
        p->BitBtn1Click();
        return p->ModalResult();
    });
    d.ExpectForm(QStringLiteral("TUjCRMForm"), QStringLiteral("btnOk"));
    d.Expect(QStringLiteral("Törli az eredeti \"") + eml + QStringLiteral("\" fájlt?"), QStringLiteral("Nem"),
             TDialogScript::Exact);
    d.ExpectForm(QStringLiteral("TUjUzenetForm"), QStringLiteral("Mégsem"));
    // Returns pairs of the dropped file and its working copy. The text file yields no pair, so one
    // pair is left of two dropped files.
    const auto parok = f->FajlokEldobasa({eml, txt});
    const QString munka = FDir.filePath(QStringLiteral("be/a.masolat1.eml"));
    ASSERT_EQ(parok.size(), 1);
    EXPECT_EQ(parok.first(), qMakePair(eml, munka));
    EXPECT_TRUE(QFileInfo::exists(munka));
    EXPECT_EQ(Szam(QStringLiteral("select count(*) from crm")), 0) << "nothing before the pause";
    // Waits up to 100 times 50 ms, about five seconds, and stops as soon as an entry exists.
    // QTest::qWait keeps the event loop running, which the delayed import needs; a plain sleep
    // would block it and the scripted dialogs with it.
    for (int i = 0; i < 100 && Szam(QStringLiteral("select count(*) from crm")) == 0; ++i)
        QTest::qWait(50);
    EXPECT_EQ(Szam(QStringLiteral("select count(*) from crm")), 1);
    EXPECT_TRUE(d.Ok()) << d.Report().toStdString();
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select partner || '|' || nev || '|' || cim || '|' || feladattipus from crm")),
              QStringList{QStringLiteral("1|11|Ajánlatkérés szórólapra|1")});
    // Just the beginning of the description is compared: the sender line, a CRLF line end and the
    // start of the recipient line.
    EXPECT_TRUE(Db().QueryValue(QStringLiteral("select memo from crm")).startsWith(
        QStringLiteral("Küldő: Kovács Péter <Peter.Kovacs@Pelda.hu>\r\nCímzett: ")));
    EXPECT_EQ(Szam(QStringLiteral("select count(*) from fajlok where tipus = 'CRM'")), 1);
    EXPECT_TRUE(QFileInfo::exists(eml));
    EXPECT_TRUE(QFileInfo::exists(munka));
}

// A ".msg" that cannot be read says that nothing was imported.
TEST_F(CrmTest, UnreadableMsgReportsThatNothingWasImported)
{
    // The name ends in .msg but the content is plain text. Only the file choice and the final
    // notice are scripted, so the import has to give up before any partner or entry form opens.
    const QString msg = Fajl(QStringLiteral("be/rossz.msg"), "nem egy Outlook elem");
    std::unique_ptr<TCRMListaForm, TFormDeleter> f(CreateForm<TCRMListaForm>(nullptr));
    TDialogScript d;
    d.ExpectFile(TDialogKind::OpenFile, QStringLiteral("EML/MSG import"), msg);
    d.Expect(QStringLiteral("A levél nem lett importálva."), QStringLiteral("OK"));
    f->ImportClick();
    EXPECT_TRUE(d.Ok()) << d.Report().toStdString();
    EXPECT_EQ(Szam(QStringLiteral("select count(*) from crm")), 0);
}

// The record opener: the entries of one link, or the message when none.
TEST_F(CrmTest, RecordOpenerShowsItsEntriesOrSaysThereAreNone)
{
    Db().Exec(QStringLiteral("insert into crm (kod, partner, userkod, adattipus, adat) values (1, 1, 901, 2, 'T-1')"));
    TDialogScript d;
    d.Expect(QStringLiteral("Nincs hozzá tartozó esemény!"), QStringLiteral("OK"), TDialogScript::Exact);
    // No entry is linked to T-2, so the message appears in place of the list form.
    CrmLista::CRMEsemenyekMegnyitas(2, QStringLiteral("T-2"));
    d.ExpectForm(QStringLiteral("TCRMListaForm"), [](TForm* Form) {
        auto* f = qobject_cast<TCRMListaForm*>(Form);
        EXPECT_EQ(f->CRM->RecordCount(), 1);
        EXPECT_FALSE(f->grpSzurok->isVisible());
        EXPECT_TRUE(f->btnTaska->isVisible()) << "a job-bag link";
        return mrCancel;
    });
    CrmLista::CRMEsemenyekMegnyitas(2, QStringLiteral("T-1"));
    EXPECT_TRUE(d.Ok()) << d.Report().toStdString();
    // A link text that is not a plain number gives the key 0, while "4711" gives 4711. The e-mail
    // test below meets the same two cases.
    EXPECT_EQ(AdatKulcs(QStringLiteral("T-1")), 0);
    EXPECT_EQ(AdatKulcs(QStringLiteral("4711")), 4711);
    EXPECT_EQ(FontossagSzin(UjCRM::fontosNormal), QColor(0xBB, 0xFF, 0xBB));
    EXPECT_EQ(FontossagSzin(UjCRM::fontosSurgos), QColor(0xFF, 0x80, 0x80));
}

}  // namespace

namespace {

using namespace CrmLista;

// "Követés" records a follow-up under the row (title ">" + title, no task)
// and closes the row's open task; "Lezárás" closes after its question.
TEST_F(CrmTest, FollowUpAndClosingEndTheTask)
{
    // Rows inserted with explicit keys do not move the sequence forward. Setting it to 2 makes the
    // next generated key 3; without that the follow-up could be given a key already in use.
    Db().Exec(QStringLiteral(
        "insert into crm (kod, partner, nev, userkod, followupuser, datum, cim, followup, feladattipus, adattipus, adat)"
        " values (1, 1, 11, 901, 901, current_date, 'Hívás', true, 1, 2, 'T-1'),"
        " (2, 2, 21, 901, 901, current_date, 'Levél', true, 1, 0, null);"
        "select setval('crm_kod_seq', 2)"));
    auto f = Lista();
    ASSERT_TRUE(f->CRM->Locate(QStringLiteral("kod"), 1));
    TDialogScript d;
    d.ExpectForm(QStringLiteral("TUjCRMForm"), [](TForm* Form) {
        auto* u = qobject_cast<TUjCRMForm*>(Form);
        EXPECT_FALSE(u->cbFeladat->isChecked());
        return mrOk;
    });
    d.ExpectForm(QStringLiteral("TUjUzenetForm"), QStringLiteral("Mégsem"));
    f->KovetesClick();
    // Row 1 has lost its open task and was closed by 901. Row 2 is untouched, its null closing
    // user shown as 0. Row 3 is the follow-up: it points to entry 1, takes over the link 2 and
    // T-1, has ">" before the title and no task of its own.
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select kod || '|' || cim || '|' || elozmeny || '|' || adattipus || '|' || coalesce(adat, '')"
                                            " || '|' || followup || '|' || coalesce(lezarta, 0) from crm order by kod")),
              (QStringList{"1|Hívás|0|2|T-1|false|901", "2|Levél|0|0||true|0", "3|>Hívás|1|2|T-1|false|0"}));
    EXPECT_EQ(f->CRM->FieldByName(QStringLiteral("kod"))->AsInteger(), 3) << "on the last row";
    EXPECT_EQ(f->tlCRM->FindNodeByKeyValue(3)->Parent(), f->tlCRM->FindNodeByKeyValue(1));

    ASSERT_TRUE(f->CRM->Locate(QStringLiteral("kod"), 2));
    EXPECT_TRUE(f->btnLezaras->isEnabled());
    // Answering "Nem" must leave the task open, which is why the second click can ask the same
    // question again. Only after "Igen" is the row closed and the button disabled.
    d.Expect(QStringLiteral("Valóban lezárja a feladatot?"), QStringLiteral("Nem"));
    f->LezarasClick();
    d.Expect(QStringLiteral("Valóban lezárja a feladatot?"), QStringLiteral("Igen"));
    f->LezarasClick();
    EXPECT_TRUE(d.Ok()) << d.Report().toStdString();
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select followup || '|' || lezarta || '|' || (lezarva is not null) from crm"
                                            " where kod = 2")),
              QStringList{"false|901|true"});
    EXPECT_FALSE(f->btnLezaras->isEnabled());
}

// Embedded for a project: the project's own entries and those of its
// quotes and job bags, counted to the host after every opening.
TEST_F(CrmTest, ProjectListTakesItsQuotesAndJobBags)
{
    // The wanted entries for project 7 are 1 (the project itself), 2 (quote 40) and 4 (job bag
    // T-50). The others each miss by one point: 3 has a quote of project 8, 5 a job bag without a
    // project, 6 the link '07', which differs from '7' as text, and 7 the right number under
    // another link type.
    Db().Exec(QStringLiteral(
        "insert into ajanlat (szam, partner, projectkod) values (40, 1, 7), (41, 1, 8);"
        "insert into taska (szam, taskaszam, partner, projectkod) values (50, 'T-50', 1, 7), (51, 'T-51', 1, null);"
        "insert into crm (kod, partner, userkod, datum, adattipus, adat) values"
        " (1, 1, 901, '2026-12-01', 6, '7'), (2, 1, 901, '2026-12-02', 1, '40'), (3, 1, 901, '2026-12-03', 1, '41'),"
        " (4, 1, 901, '2026-12-04', 2, 'T-50'), (5, 1, 901, '2026-12-05', 2, 'T-51'), (6, 1, 901, '2026-12-06', 6, '07'),"
        " (7, 1, 901, '2026-12-07', 5, '7')"));
    std::unique_ptr<TCRMListaForm, TFormDeleter> f(CrmLista::CRMListaBeagyazas(6));
    // Uses isHidden because the form has not been shown: isVisible would be false for a child of
    // an unshown window even if the panel itself had not been hidden.
    EXPECT_TRUE(f->pnlGombok->isHidden());
    // Starts at -1, which no record count can be, so the 3 below proves that the callback ran. It
    // is connected before SetCRMForm, since that call opens the list and reports the count.
    int darab = -1;
    f->FCrmszamValtozott = [&darab](TTervixQuery* CRM) { darab = CRM->RecordCount(); };
    f->SetCRMForm(QStringLiteral("7"), 1, 11);
    QList<int> kodok;
    for (f->CRM->First(); !f->CRM->Eof(); f->CRM->Next())
        kodok << f->CRM->FieldByName(QStringLiteral("kod"))->AsInteger();
    EXPECT_EQ(kodok, (QList<int>{1, 2, 4}));
    EXPECT_EQ(darab, 3);
    EXPECT_EQ(f->FPkod, 1);
    EXPECT_EQ(f->FNkod, 11);
    std::unique_ptr<TTaskaUzenetekForm, TFormDeleter> uzenetek(
        TaskaUzenetek::TaskaUzenetekBeagyazas(QStringLiteral("PRJ")));
    uzenetek->SetUzenet(QStringLiteral("7"));
    EXPECT_EQ(uzenetek->FTsz, QStringLiteral("7"));
}

}  // namespace

namespace {

// "Küldés" sends the entry as an internal message tied to its link (type
// code and number); "E-mail" hands the composer the same text as HTML, the
// link's number as key (0 for a job-bag number with letters), the partner
// and the title as subject.
TEST_F(CrmTest, SendingAnEntryAsMessageOrEmailCarriesItsLink)
{
    // One entry is linked to a job bag whose number contains letters, the other to a quote with a
    // plain number. These are the two cases of the e-mail key, 0 and 4711.
    Db().Exec(QStringLiteral(
        "insert into crm (kod, partner, nev, userkod, datum, cim, memo, adattipus, adat) values"
        " (1, 1, 11, 901, '2026-12-15', 'Ajánlatkérés', 'Szórólap', 2, 'T-0042'),"
        " (2, 1, 11, 901, '2026-12-16', 'Ajánlat', 'Elküldve', 1, '4711')"));
    auto l = Lista();
    ASSERT_TRUE(l->CRM->Locate(QStringLiteral("kod"), 1));
    TDialogScript d;
    d.ExpectForm(QStringLiteral("TUjUzenetForm"), [](TForm* Form) {
        auto* u = qobject_cast<TUjUzenetForm*>(Form);
        // The text is built from partner, contact and date on a line each, then title and
        // description, set apart by blank lines. The link is not in the text but in the message's
        // type and number field.
        EXPECT_EQ(u->memo->toPlainText(),
                  QStringLiteral("Alfa Nyomda\nKovács Péter\n2026.12.15.\n\nAjánlatkérés\n\nSzórólap"));
        EXPECT_EQ(u->Uzenet.tipus, QStringLiteral("TSK"));
        EXPECT_EQ(u->edTaskaszam->text(), QStringLiteral("T-0042"));
        return mrCancel;
    });
    l->KuldesClick();
    const struct {
        int Kod;
        const char* Tipus;
        int Kulcs;
    } esetek[] = {{1, "TSK", 0}, {2, "AJ", 4711}};
    for (const auto& e : esetek) {
        ASSERT_TRUE(l->CRM->Locate(QStringLiteral("kod"), e.Kod));
        // Capturing the case by reference is sound here, because the form opens during EmailClick
        // and so within the same turn of the loop.
        d.ExpectForm(QStringLiteral("TTervixEmailForm"), [&e](TForm* Form) {
            auto* m = qobject_cast<TTervixEmailForm*>(Form);
            EXPECT_EQ(m->FTipus, QString::fromLatin1(e.Tipus));
            EXPECT_EQ(m->FKod, e.Kulcs);
            EXPECT_EQ(m->FPartnerKod, 1);
            EXPECT_FALSE(m->FAddRobot);
            EXPECT_TRUE(m->FHTML.contains(QStringLiteral("Alfa Nyomda"))) << m->FHTML.toStdString();
            return mrCancel;
        });
        l->EmailClick();
    }
    EXPECT_TRUE(d.Ok()) << d.Report().toStdString();
}

}  // namespace

namespace {

// "Meglévőhöz kapcsol" picks the quote of the row's partner in the quote
// search and links the task to it; the dialog's "+nap", "+hét", "K" and
// "B" move the deadline and take the partner's users.
TEST_F(CrmTest, LinkButtonPicksTheQuoteAndTheDialogButtonsFillTheTask)
{
    // Quote 41 belongs to partner 2 and is there to show that the search leaves it out. The
    // deadline is a fixed date, so the date expected at the end does not depend on the current
    // day.
    Db().Exec(QStringLiteral(
        "insert into ajanlat (szam, partner, cim) values (40, 1, 'Prospektus'), (41, 2, 'Másé');"
        "insert into crm (kod, partner, userkod, followupuser, datum, followup, followupdate, feladattipus) values"
        " (1, 1, 901, 901, current_date, true, '2026-12-20', 2)"));
    auto l = Lista();
    TDialogScript d;
    d.ExpectForm(QStringLiteral("TTaskakeresesForm"), [](TForm* Form) {
        auto* k = qobject_cast<TTaskakeresesForm*>(Form);
        EXPECT_EQ(k->windowTitle(), QStringLiteral("Ajánlat keresés"));
        EXPECT_EQ(k->qLista->RecordCount(), 1) << "the row's partner only";
        // Nothing is selected by hand; confirming takes the single row found, quote 40, and the
        // entry then has link type 1 and key 40.
        return mrOk;
    });
    l->KapcsolClick();
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select adattipus || '|' || adat || '|' || followup from crm")),
              QStringList{"1|40|false"});

    d.ExpectForm(QStringLiteral("TUjCRMForm"), [](TForm* Form) {
        auto* u = qobject_cast<TUjCRMForm*>(Form);
        EXPECT_TRUE(u->btnK->isEnabled());
        EXPECT_TRUE(u->btnB->isEnabled());
        // The deadline moves from 2026-12-20 by one day to the 21st and by a week to the 28th, the
        // date checked after saving. The other two buttons have to pick the codes SetUp gave to
        // partner 1, ugyintezo 901 and then belsos 902.
        u->btnNap->click();
        u->btnHet->click();
        u->btnK->click();
        EXPECT_EQ(u->cmbFelelos->currentData().toInt(), 901);
        u->btnB->click();
        EXPECT_EQ(u->cmbFelelos->currentData().toInt(), 902);
        return mrOk;
    });
    // The responsible changes from 901 to 902, somebody other than the logged-on user, so a
    // message form follows the saving.
    d.ExpectForm(QStringLiteral("TUjUzenetForm"), QStringLiteral("Mégsem"));
    EXPECT_TRUE(UjCRM::CRMBejegyzesModositas(1));
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select followupdate || '|' || followupuser from crm")),
              QStringList{"2026-12-28|902"});
    EXPECT_TRUE(d.Ok()) << d.Report().toStdString();
}

}  // namespace

// The start-up connects the contact delete guard to the CRM property count
// (only the properties of contacts count).
TEST_F(CrmTest, StartUpGuardsContactsWithFilledPropertiesAndOpensTheCard)
{
    // All three values are stored under the key 11, but property 3 belongs to a category of the
    // table 'partner'. That leaves two that count for the contact, the "2 db" of the message;
    // counting by key alone would give 3.
    Db().Exec(QStringLiteral(
        "insert into crm_extprops_kategoria (kod, nev, tabla) values (1, 'Kontakt', 'nev'), (2, 'Partner', 'partner');"
        "insert into crm_extprops_props (kod, nev, tipus, kateg_kod) values (1, 'Hobbi', 'STR', 1), (2, 'Kor', 'STR', 1),"
        " (3, 'Szektor', 'STR', 2);"
        "insert into crm_extprops_adat (prop_kod, kapcsolt_kod, ertek_str) values (1, 11, 'horgászat'), (2, 11, '40'),"
        " (3, 11, 'nyomda')"));
    // Must run before the deletion is tried, because it makes the connection that lets the guard
    // refuse it.
    PartnerInit::Initialization();
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, QStringLiteral("select * from nev where kod = 11"), true,
                                                      QStringLiteral("kod")));
    q->Open();
    TDialogScript s;
    s.Expect(QStringLiteral("Az adott tétel nem törölhető, mert kitöltött tulajdonságokkal rendelkezik (2 db)!"),
             QStringLiteral("OK"), TDialogScript::Exact);
    EXPECT_FALSE(PartnerLapok::KontaktTorles(q.get(), true));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    // The refusal is checked in the table too, not just by the return value: the contact's row is
    // still there.
    EXPECT_EQ(Db().QueryValue("select count(*) from nev where kod = 11"), "1");
}

}  // namespace test_crm
