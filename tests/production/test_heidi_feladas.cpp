// The press workflow link on the test server: the ticket's data, the
// generators and their hot-folder files, the submission against a stand-in
// watcher with its log entries, the test dialog and the submission log.
#include "production/press/heidi_edb_adatkinyeres.h"
#include "production/press/heidi_feladas.h"
#include "production/press/heidi_feladas_naplo.h"
#include "production/press/heidi_level1.h"
#include "production/press/heidi_level1_ex.h"
#include "production/press/heidi_teszt_feladas.h"
#include "production/productioninit.h"
#include "jobbag/taska.h"

#include "tests/production/heidifixture.h"
#include "tests/support/childprocess.h"
#include "tests/support/businesssuite.h"
#include "tests/support/envscope.h"
#include "tests/support/qtprinters.h"

#include "framework/tervixopciotabla.h"
#include "framework/tervixquery.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/gui/dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <pugixml.hpp>
#include "hooks/productionhooks.h"

namespace test_heidi_feladas {

namespace {

// Common start of the option keys: tests append the rest, as in FELADAS_MAPPA or LEVEL_1_EX. SetUp
// deletes options by the shorter pattern HEIDELBERG%, which covers whatever is written under this
// prefix.
const QString Kulcs = QStringLiteral("HEIDELBERG.INTERFACE.");

// Polls the condition until it holds or Ms milliseconds have passed. The condition is tested
// before the clock, so one that already holds succeeds even with a tiny limit. A timeout returns
// false rather than failing, so callers wrap the call in EXPECT_TRUE or ASSERT_TRUE.
bool Var(const std::function<bool()>& Feltetel, int Ms = 20000)
{
    QElapsedTimer t;
    t.start();
    while (!Feltetel()) {
        if (t.elapsed() > Ms)
            return false;
        // Timers and queued signals of this thread run only while events are processed. A plain
        // sleep here would freeze the dialog whose outcome is being awaited.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(5);
    }
    return true;
}

// The stand-in press workflow: a script polling the hot folder.
class TFigyelo {
public:
    // Starts the watcher script on the folder and returns once it has reported itself ready, so a
    // test may drop files straight afterwards. The script receives the folder, the polling
    // interval in milliseconds and the mode that decides what it does with a ticket.
    TFigyelo(const QString& Mappa, const QString& Mod, int IdokozMs = 20) : FMappa(Mappa)
    {
        // Several watchers may run one after another in the same folder, so leftovers must go
        // before the start. An old "stop" could end the new process at once, an old "ready" would
        // satisfy the wait below too early, and an old log would mix earlier lines into Naplo.
        QFile::remove(Mappa + QStringLiteral("/stop"));
        QFile::remove(Mappa + QStringLiteral("/ready"));
        QFile::remove(Mappa + QStringLiteral("/watcher.log"));
        tvxtest::EndsWithTheTest(FP);
        FP.start(QStringLiteral("python3"), {QStringLiteral(WATCHER_PATH), Mappa, QString::number(IdokozMs), Mod});
        // EXPECT and not ASSERT, because the ASSERT macros return from the function and cannot be
        // used in a constructor. A watcher that fails to start is therefore recorded as a failure
        // while the test carries on.
        EXPECT_TRUE(Var([this] { return QFile::exists(FMappa + QStringLiteral("/ready")); }));
    }
    // Asks the script to end by creating an empty "stop" file and kills it if it is still running
    // after ten seconds. Waiting here keeps two watchers from polling the same folder when a test
    // creates them in turn.
    ~TFigyelo()
    {
        QFile f(FMappa + QStringLiteral("/stop"));
        f.open(QIODevice::WriteOnly);
        f.close();
        if (!FP.waitForFinished(10000))
            FP.kill();
    }
    // Reads the whole log afresh on each call, so it can be polled through Var. A log that does
    // not exist yet gives an empty list, and the empty piece after the final newline is dropped,
    // so the size equals the number of lines.
    QStringList Naplo() const
    {
        QFile f(FMappa + QStringLiteral("/watcher.log"));
        f.open(QIODevice::ReadOnly);
        return QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }

private:
    QString FMappa;
    QProcess FP;
};

// A recording "xdg-open" first on PATH: keeps the path it was given.
class TXdgOpen {
public:
    // Writes a small shell script into its own temporary directory and puts that directory in
    // front of PATH. The script stores its first argument in args.tmp and then renames it to args,
    // so a reader that finds args finds the full path in it.
    TXdgOpen()
    {
        QFile f(FDir.filePath(QStringLiteral("xdg-open")));
        if (f.open(QIODevice::WriteOnly)) {
            f.write("#!/bin/sh\nprintf '%s' \"$1\" > \"$(dirname \"$0\")/args.tmp\"\n"
                    "mv \"$(dirname \"$0\")/args.tmp\" \"$(dirname \"$0\")/args\"\n");
            f.close();
            // The execute bit is required, otherwise the PATH search passes over this file and
            // goes on to a real xdg-open.
            f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        // The old PATH is kept behind the new directory, since the script itself needs dirname and
        // mv from it.
        FPath = std::make_unique<tvxtest::TEnvScope>("PATH", FDir.path().toLocal8Bit() + ':' + qgetenv("PATH"));
    }
    // The program launches the opener as a separate process, so the file may appear some time
    // after the call that caused it. Waits up to ten seconds and returns an empty string if
    // nothing was opened.
    QString Megnyitott() const
    {
        QFile f(FDir.filePath(QStringLiteral("args")));
        Var([&] { return f.exists(); }, 10000);
        return f.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(f.readAll()) : QString();
    }

private:
    QTemporaryDir FDir;
    // Declared after FDir and so destroyed before it: the PATH scope ends while the directory
    // still exists.
    std::unique_ptr<tvxtest::TEnvScope> FPath;
};

// Fixture with two lifetimes. The partners, persons and job bags are inserted once for the suite
// and shared by its tests, while the options, the submission log and the hot folder start anew for
// each test. A test that alters the shared rows has to put them back before it ends.
class HeidiDb : public tvxtest::BusinessSuite {
protected:
    static void SetUpTestSuite()
    {
        tvxtest::BusinessSuite::SetUpTestSuite();
        // Job 100 (26/0042) has a different person in each part, so a wrong choice shows up:
        // contact 5, outside imprimatur 8, inner imprimatur user 4, user in charge 3, file
        // uploader 7. Job 101 is a reprint of 25/0999, 102 is finished (state 99), 103 belongs to
        // the foreign partner 18, and 104 to partner 19, who has no contacts. The spaces around
        // KAT-7 and the \x0b in the partner memo are deliberate input for the clean-up checks.
        Db().Exec(QStringLiteral(
            "insert into partner (code, company, zip, city, street, tel, email, orszagtipus, taskamemo, elomemo) values"
            " (17, 'Alfa Kiadó Kft.', '1111', 'Budapest', 'Fő utca 1.', '+36 1 111', 'info@alfa.hu', 0, 'Partner\x0bjegyzet', 'Partner elő'),"
            " (18, 'Beta GmbH', '1010', 'Wien', 'Ring 1', '', '', 1, null, null),"
            " (19, 'Üres Bt.', '', '', '', '', '', 0, null, null);"
            "insert into nev (kod, partner, nev, beosztas, email, tel, heidi_szerepkor, nyelv, varos) values"
            " (5, 17, 'Szabó Béla', 'grafikus', 'bela@alfa.hu', '1', null, 'eng', 'Budapest'),"
            " (6, 17, 'Kiss Éva', 'beszerző', 'eva@alfa.hu', '2', 'approver', 'FRA', 'Budapest'),"
            " (7, 17, 'Nagy Ádám', '', '', '', '', null, ''),"
            " (8, 18, 'Hans Imprimatur', 'Chef', 'hans@beta.at', '3', null, 'deu', 'Wien');"
            "insert into felhasznalo (kod, nev, beosztas, email, tel) values"
            " (3, 'Kovács Anna', 'ügyintéző', 'anna@nyomda.hu', '9'), (4, 'Belső Imre', 'imprimátor', 'imre@nyomda.hu', '8');"
            "insert into taska (szam, taskaszam, cim, cikkszam, partner, userkod, nev, imprimalas, impnev, impbelso, impuser,"
            " anyaglenev, utan, utannyomas, allapot, szallitas, nyomasd, anyagle, elo, csomagolas, elomemo) values"
            " (100, '26/0042', 'Tavaszi katalógus', ' KAT-7 ', 17, 3, 5, true, 8, true, 4, 7, 0, null, 10,"
            "  '2026-03-25 14:30', '2026-03-20 06:00', '2026-03-12', 'PDF', 'dobozban', 'Saját elő'),"
            " (101, '26/0043', 'Utánnyomás', '', 17, 3, 5, false, null, false, null, null, 1, '25/0999', 10,"
            "  '2026-04-01', null, null, '', '', null),"
            " (102, '26/0044', 'Kész munka', '', 17, 3, 5, false, null, false, null, null, 0, null, 99, null, null, null, '', '', null),"
            " (103, '26/0045', 'Bécsi munka', '', 18, 3, 8, false, null, false, null, null, 0, null, 10, null, null, null, '', '', null),"
            " (104, '26/0046', 'Üres partner', '', 19, 3, null, false, null, false, null, null, 0, null, 10, null, null, null, '', '', null);"
            "insert into munka (kod, taska, pld, oldal, meretx, merety) values (200, 100, 12500, '48', 210, 297),"
            " (201, 101, 1000, '', 100, 100), (202, 102, 1, '', 1, 1), (203, 103, 10, '4', 90, 50), (204, 104, 5, '', 1, 1);"
            "insert into taskaimprimalo (taska, nev) values (100, 6), (100, 5);"
            "insert into stanca (kod, nev, tarolo) values (31, 'Doboz', 'A-12'), (32, 'Ablak', null);"));
        FHotFolder = std::make_unique<QTemporaryDir>();
    }
    static void TearDownTestSuite()
    {
        FHotFolder.reset();
        tvxtest::BusinessSuite::TearDownTestSuite();
    }
    void SetUp() override
    {
        // Tests compare exact numbers of log entries, so entries of an earlier test must not
        // remain. The options are deleted in the database first and the table in memory is dropped
        // after that; in the reverse order a reload in between could bring the old values back.
        Db().Exec(QStringLiteral("delete from altalanos_db_naplo; delete from tervixparams where opcionev like 'HEIDELBERG%';"));
        FreeGlobalOpcioTabla();
        FMappa = std::make_unique<QTemporaryDir>();
        // A fresh hot folder per test, set through the same option the program reads. Tests that
        // need a missing or unusable folder overwrite it later.
        GlobalOpcioTabla()->WriteText(Kulcs + QStringLiteral("FELADAS_MAPPA"), FMappa->path());
    }
    void TearDown() override { FreeGlobalOpcioTabla(); }

    // Turns the contacts into short strings of the form ID:role, with :language added when there
    // is one, for example K-5:Approver:EN. The order of the list is kept, so comparisons also
    // check the order in which the contacts were gathered.
    static QStringList Kontaktok(const THeidiJDF_Partner_AlapAdatok& P)
    {
        QStringList l;
        for (const THeidiJDF_Kontakt_AlapAdatok& k : P.Kontakt_Adatok)
            l << k.ID + u':' + k.Heidi_Szerepkor + (k.NyelvKod.isEmpty() ? QString() : u':' + k.NyelvKod);
        return l;
    }
    // Returns the log texts of one category in ascending order of kod, so that last() is the
    // newest entry. It goes to the database each time and thus sees entries written since the
    // previous call.
    static QStringList Naplo(const QString& Kategoria)
    {
        std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
            nullptr, QStringLiteral("select naplo from altalanos_db_naplo where kategoria = :k order by kod")));
        q->ParamByName(QStringLiteral("k"))->SetAsString(Kategoria);
        q->Open();
        QStringList l;
        for (; !q->Eof(); q->Next())
            l << q->FieldByName(QStringLiteral("naplo"))->AsString();
        return l;
    }
    // Lists the finished tickets in the hot folder or, with Al, in a folder below it. Al is
    // appended as it stands and needs its own leading slash. Hidden files are not listed, which is
    // why the test looking for leftovers makes its own listing.
    QStringList Jdfek(const QString& Al = QString()) const
    {
        return QDir(FMappa->path() + Al).entryList({QStringLiteral("*.jdf")}, QDir::Files);
    }

    tvxtest::TInstallationScope FNyomda{7};
    // User 3 is also a row of felhasznalo and the user in charge of the job bags, so the same
    // person turns up as contact F-3 in the tickets and as Kovács Anna in the log list.
    tvxtest::TUserScope FUser{3, QStringLiteral("Kovács Anna")};
    heiditest::TFixKornyezet FKornyezet;
    std::unique_ptr<QTemporaryDir> FMappa;
    static inline std::unique_ptr<QTemporaryDir> FHotFolder;
};

// Checks the two reading steps together: the job record first picks the contact and user codes for
// the mode, then the partner record turns these codes into contacts with roles. In mode 0 person
// 5, whose role is null, becomes Customer, person 6 keeps the stored "approver" with its small
// letter, and person 7 with an empty role becomes Supplier. In the other modes the stored role
// gives way to Approver.
TEST_F(HeidiDb, ContactModesChooseContactsUsersAndRoles)
{
    struct TEset {
        const char* Nev;
        const char* Taska;
        int Mod;
        bool Ex;
        QStringList Vart;
    } esetek[] = {
        {"0: all contacts of the partner, roles 1 and 2 where none", "26/0042", 0, false,
         {"K-5:Customer", "K-6:approver", "K-7:Supplier"}},
        {"1: contact, imprimatur, user in charge and inner imprimatur", "26/0042", 1, false,
         {"K-5:Approver", "K-8:Approver", "F-3:Approver", "F-4:Approver"}},
        {"2: outside imprimatur and user in charge", "26/0042", 2, false, {"K-8:Approver", "F-3:Approver"}},
        {"2 without an outside imprimatur: only the user in charge", "26/0043", 2, false, {"F-3:Approver"}},
        {"3: outside and inner imprimatur and user in charge", "26/0042", 3, false,
         {"K-8:Approver", "F-3:Approver", "F-4:Approver"}},
        {"1000 on the Ex path: contact, imprimatur and file uploader", "26/0042", 1000, true,
         {"K-5:Approver", "K-8:Approver", "K-7:Approver"}},
        {"1000 on the classic path: nobody", "26/0042", 1000, false, {}},
        {"1010: imprimaturs, each once", "26/0042", 1010, true, {"K-8:Approver", "K-6:Approver", "K-5:Approver"}},
        {"0 with a partner without contacts", "26/0046", 0, false, {}},
    };
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Nev);
        QString naplo;
        // The mode and the Ex flag must be the same here and in the partner reading below. Mode
        // 1000 shows why: it yields three contacts on the Ex path and none on the classic one.
        const THeidiJDF_Taska_Alapadatok a =
            heidi_adatok::TaskaAlapadat({QString::fromLatin1(e.Taska), e.Mod, 0, e.Ex}, naplo);
        heidi_adatok::TPartnerOlvasas p;
        p.PartnerID = a.Partner_ID;
        // The codes chosen by the first step are the input of the second. K- in the results marks
        // a person from nev and F- a user from felhasznalo.
        p.Kontakt_Kodok = a.Kontakt_Kodok;
        p.User_Kodok = a.User_Kodok;
        p.KontaktMod = e.Mod;
        p.Szerepkor1 = QStringLiteral("Customer");
        p.Szerepkor2 = QStringLiteral("Supplier");
        p.Ex = e.Ex;
        EXPECT_EQ(Kontaktok(heidi_adatok::PartnerAlapadat(p, naplo)), e.Vart);
    }
}

TEST_F(HeidiDb, JobRecordFieldsMemosAndProjectID)
{
    // Gives job 100 a padded WB article number and two tools, 31 with the storage place A-12 and
    // 32 without one. With the article number trimmed to KAT-7, the classic path joins them as
    // "KAT-7, WB-1, 31 A-12, 32"; a tool without a place leaves just its code.
    Db().Exec(QStringLiteral("insert into taskawambrel (taska, wbcikkszam) values (100, ' WB-1 ');"
                             "insert into tag (kod, munka) values (300, 200), (301, 200);"
                             "insert into tagstanc (tag, szerszam) values (300, 31), (301, 32);"));
    QString naplo;
    const THeidiJDF_Taska_Alapadatok a = heidi_adatok::TaskaAlapadat({QStringLiteral("26/0042"), 0, 1, false}, naplo);
    EXPECT_EQ(a.Taska_Cikkszam, "KAT-7");
    EXPECT_EQ(a.Peldany, 12500);
    EXPECT_EQ(a.MeretX, 210);
    EXPECT_EQ(a.Terjedelem, "48");
    EXPECT_EQ(a.Hivatkozott_TaskaSzam, QString());
    // The job bag's own memo comes before the partner's, with a line break between them.
    EXPECT_EQ(a.Elokeszites_Memo_Teljes, "Saját elő\r\nPartner elő");
    // The vertical tab stored in the database arrives as a carriage return.
    EXPECT_EQ(a.Partner_TaskaMemo, "Partner\rjegyzet");
    EXPECT_EQ(a.ProjectID, "KAT-7, WB-1, 31 A-12, 32");
    // The same data on the Ex path is laid out as one labelled line per kind instead of a comma
    // list, while the tools remain joined by commas within their line.
    const THeidiJDF_Taska_Alapadatok ex = heidi_adatok::TaskaAlapadat({QStringLiteral("26/0042"), 0, 1, true}, naplo);
    EXPECT_EQ(ex.ProjectID, "Cikkszám: KAT-7\r\nWB cikkszám: WB-1\r\nSzerszámok: 31 A-12, 32");
    // A job without article numbers and tools gives an empty ProjectID, with no stray separators.
    // The reprint is also the one that carries a referenced job number; job 100 above has an empty
    // one.
    const THeidiJDF_Taska_Alapadatok ures = heidi_adatok::TaskaAlapadat({QStringLiteral("26/0043"), 0, 1, false}, naplo);
    EXPECT_EQ(ures.ProjectID, QString());
    EXPECT_EQ(ures.Hivatkozott_TaskaSzam, "25/0999");
    // The base rows are inserted once per suite, so these additions would otherwise change the
    // ProjectID seen by later tests.
    Db().Exec(QStringLiteral("delete from taskawambrel; delete from tagstanc; delete from tag;"));

    try {
        heidi_adatok::TaskaAlapadat({QStringLiteral("nincs"), 0, 0, false}, naplo);
        // Reached only when the call above did not throw. Without it a missing exception would let
        // the test pass unnoticed.
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Az adott táskaszám (\"nincs\") nem létezik!");
    }
    heidi_adatok::TPartnerOlvasas p;
    p.PartnerID = QStringLiteral("999");
    try {
        heidi_adatok::PartnerAlapadat(p, naplo);
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Érvénytelen (nem létező) partner (kód: \"999\")!");
    }
}

// Covers the additions of the Ex path to a contact and the tidying of option values on loading.
TEST_F(HeidiDb, ExLanguageCodesRobotAndOptions)
{
    QString naplo;
    heidi_adatok::TPartnerOlvasas p;
    p.PartnerID = QStringLiteral("17");
    // Person 5 is given twice on purpose: the result and the log both show 5,6. In the language
    // column "eng" becomes EN, while "FRA" comes out as HU.
    p.Kontakt_Kodok = QStringLiteral("5,6,5");
    p.KontaktMod = 1;
    p.Ex = true;
    p.NyelviValtozat = true;
    p.Robot = true;
    TervixCommonTools::Nyomda.RobotEmail = QStringLiteral("robot@nyomda.hu");
    const THeidiJDF_Partner_AlapAdatok r = heidi_adatok::PartnerAlapadat(p, naplo);
    EXPECT_EQ(Kontaktok(r), (QStringList{"K-5:Approver:EN", "K-6:Approver:HU", "ROBOT:Approver"}));
    // The robot is appended after the real persons and takes its address from the installation's
    // data, not from a database row.
    EXPECT_EQ(r.Kontakt_Adatok.last().Email, "robot@nyomda.hu");
    EXPECT_TRUE(naplo.contains("Nev.ID: 5,6"));

    // 12 and 012 are the same partner code and x is not a number, so three lines shrink to the
    // single entry "12".
    GlobalOpcioTabla()->WriteText(Kulcs + QStringLiteral("CSAK_EZEN_CEGEKNEK"), QStringLiteral("12\r\n012\r\nx"));
    // A known role is accepted in any case shown here and normalised, "approver" to "Approver".
    // The unknown "Főnök" for the second role is replaced by the default Supplier.
    GlobalOpcioTabla()->WriteText(Kulcs + QStringLiteral("SZEREPKOR1"), QStringLiteral("approver"));
    GlobalOpcioTabla()->WriteText(Kulcs + QStringLiteral("SZEREPKOR2"), QStringLiteral("Főnök"));
    THeidelberg_Ex_Feladasi_Parameterek fp;
    fp.Betoltes();
    EXPECT_EQ(fp.Csak_Ezen_Cegeknek, QStringList{"12"});
    EXPECT_EQ(fp.Szerepkor1, "Approver");
    EXPECT_EQ(fp.Szerepkor2, "Supplier");
}

// Follows one ticket through the generator in the order it needs: source data and job number, XML,
// hot folder, free file name, then saving. The result is checked in the folder, in the generator's
// log and in the parsed XML.
TEST_F(HeidiDb, ClassicGeneratorPlacesTheTicketUnderAFreeName)
{
    // The generators hold a plain pointer to this object, and g and h share it. Being declared
    // before both, it outlives them.
    THeidi_EDB_AdatGenerator adat;
    adat.Alapertelmezett_Szerepkor = QStringLiteral("Customer");
    adat.Alapertelmezett_Szerepkor2 = QStringLiteral("Supplier");
    adat.Kontakt_Feladas_Mod = 1;
    THeidi_Level_Taska_Generator g;
    g.TaskaSzam = QStringLiteral("26/0043");  // a reprint: no contact persons
    g.DB_AdatGenerator = &adat;
    g.XML_Generalas();
    g.Heidi_HotFolder_Alap = FMappa->path();
    g.Egyedi_FajlNev_Generalasa();
    // The slash of the job number turns into an underscore, as it could not stand in a file name.
    // The eight hexadecimal digits at the end differ between names, so they are matched by pattern
    // only.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^TJ_26_0043_260315_102030456_[0-9A-F]{8}\\.jdf$"))
                    .match(g.Egyedi_FajlNev()).hasMatch())
        << g.Egyedi_FajlNev().toStdString();
    g.XML_Mentese();
    EXPECT_EQ(Jdfek(), QStringList{g.Egyedi_FajlNev()});
    // Hidden files are included here to prove that saving leaves no temporary file beside the
    // ticket.
    EXPECT_EQ(QDir(FMappa->path()).entryList(QDir::Files | QDir::Hidden), QStringList{g.Egyedi_FajlNev()});
    QFile f(g.Teljes_FajlNev());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray x = f.readAll();
    // The log has to end with exactly the bytes that were written, since the log window later cuts
    // the ticket out of such an entry.
    EXPECT_TRUE(g.Naplo().endsWith(QString::fromUtf8(x)));
    EXPECT_TRUE(g.Naplo().contains("Kontakt kódok: \r\nUser kódok: 3"));
    pugi::xml_document d;
    ASSERT_TRUE(d.load_buffer(x.constData(), size_t(x.size())));
    EXPECT_STREQ(d.child("JDF").attribute("JobID").value(), "26_0043");
    EXPECT_STREQ(d.child("JDF").attribute("RelatedJobID").value(), "25/0999");
    // The XML agrees with the code lists in the log: there are no contact codes, so the first
    // Contact is user 3.
    EXPECT_STREQ(d.child("JDF").child("ResourcePool").child("Contact").attribute("ID").value(), "Link-1_cF-3");
    EXPECT_EQ(g.XML_Allapot(), 0);

    // the same job again gets another name; a missing hot folder fails the move
    THeidi_Level_Taska_Generator h;
    h.TaskaSzam = QStringLiteral("26/0043");
    h.DB_AdatGenerator = &adat;
    h.XML_Generalas();
    h.Heidi_HotFolder_Alap = FMappa->path();
    h.Egyedi_FajlNev_Generalasa();
    EXPECT_NE(h.Egyedi_FajlNev(), g.Egyedi_FajlNev());
    // The folder is changed after the name has been generated, so name generation still sees an
    // existing folder and the exception can only come from saving.
    h.Heidi_HotFolder_Alap = FMappa->path() + QStringLiteral("/nincs");
    EXPECT_THROW(h.XML_Mentese(), EInOutError);
}

// Works in two halves. The first shows that this watcher does catch a half-written file, without
// which the second would prove little; the second places twelve large tickets through the program
// and expects each to be read whole.
TEST_F(HeidiDb, TheWatcherNeverReadsAPartialTicket)
{
    const QString mappa = FMappa->path();
    // The watcher does see a ticket written in place before it is complete.
    {
        TFigyelo w(mappa, QStringLiteral("auto"), 2);
        QFile f(mappa + QStringLiteral("/kozvetlen.jdf"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<?xml version=\"1.0\"?>\n<JDF xmlns=\"http://www.CIP4.org/JDFSchema_1_1\"><ResourcePool>");
        // The flush makes the unfinished XML visible on disk while the file stays open, so the
        // watcher meets a ticket without its closing tags for as long as the wait lasts.
        f.flush();
        EXPECT_TRUE(Var([&] { return w.Naplo().contains(QStringLiteral("kozvetlen.jdf error")); }));
        f.close();
    }
    QByteArray nagy = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<JDF xmlns=\"http://www.CIP4.org/JDFSchema_1_1\">\n"
                      "<Comment>";
    // Four mebibytes of filler against a polling interval of 1 ms: a ticket written directly under
    // its final name would very likely be met halfway.
    nagy += QByteArray(4 * 1024 * 1024, 'x');
    nagy += "</Comment>\n<ResourcePool/>\n</JDF>\n";
    TFigyelo w(mappa, QStringLiteral("auto"), 1);
    QStringList nevek;
    for (int i = 0; i < 12; ++i) {
        QString naplo;
        // The same job number is used twelve times, so the names must differ through their other
        // parts. A repeated name would make the list of expected log lines disagree with the
        // watcher's.
        const QString nev = heidi_level1::Egyedi_FajlNev(mappa, QStringLiteral("26/0042"));
        heidi_level1::JDFElhelyezes(mappa, nev, nagy, naplo);
        nevek << nev;
    }
    // Waits for at least twelve lines, not exactly twelve, so an extra line ends the wait and is
    // then reported by the comparison.
    EXPECT_TRUE(Var([&] { return w.Naplo().size() >= 12; }, 60000));
    QStringList vart;
    for (const QString& n : nevek)
        vart << n + QStringLiteral(" ok");
    QStringList kapott = w.Naplo();
    // The watcher may take the files in another order than they were placed, so both lists are
    // sorted before they are compared.
    std::sort(vart.begin(), vart.end());
    std::sort(kapott.begin(), kapott.end());
    EXPECT_EQ(kapott, vart);
}

// Adds the submission dialog to the database fixture. The tests drive it by calling its click
// handlers directly instead of showing it modally.
class HeidiFeladasAblak : public HeidiDb {
protected:
    std::unique_ptr<Tfrm_HeidiTaskaFeladas> Ablak(const QString& Taskaszam = QStringLiteral("26/0042"))
    {
        std::unique_ptr<Tfrm_HeidiTaskaFeladas> f(CreateForm<Tfrm_HeidiTaskaFeladas>(nullptr));
        f->SetTaskaszam(Taskaszam);
        // The dialog looks for the outcome every 20 ms here, to keep the waits short. It is set
        // before the submission is started.
        f->VizsgalatiIdokoz = 20;
        return f;
    }
};

// The watcher's mode brings about the outcome, and message, modal result and log entry must all
// agree with it. The waiting time is long where something is expected to happen and short (1500
// and 600 ms) where running out is the expected end. Only success gives mrOk; errors and timeouts
// give mrNone, and a cancelled wait gives mrCancel.
TEST_F(HeidiFeladasAblak, OutcomesOfTheWaitEachWithItsLogEntry)
{
    struct TEset {
        const char* Mod;
        const char* Uzenet;
        bool Megszakitas;
        int Ido;
        const char* Eredmeny;
        TModalResult Vart;
    } esetek[] = {
        {"auto", "A feladott állomány sikeresen feldolgozásra került!", false, 20000,
         "A feladott állomány sikeresen feldolgozásra került!", mrOk},
        {"error", "A feladott állomány a \"hiba\" mappába került!", false, 20000,
         "A feladott állomány a \"hiba\" mappába került!", mrNone},
        {"vanish", "Nem érkezett visszajelzés a várakozási időn belül! A fájl az alapmappából eltűnt!", false, 1500,
         "Nem érkezett visszajelzés a várakozási időn belül! A fájl az alapmappából eltűnt!", mrNone},
        {"none", "Nem érkezett visszajelzés a várakozási időn belül!", false, 600,
         "Nem érkezett visszajelzés a várakozási időn belül!", mrNone},
        {"none", "Felhasználói megszakítás!", true, 20000, "Felhasználói megszakítás!", mrCancel},
    };
    // The runs share one folder and one log, so the number of entries must grow by exactly one per
    // run.
    int n = 0;
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Mod);
        TFigyelo w(FMappa->path(), QString::fromLatin1(e.Mod));
        std::unique_ptr<Tfrm_HeidiTaskaFeladas> f = Ablak();
        f->VarakozasiIdo = e.Ido;
        TDialogScript s;
        // The expected message is registered before the click, because the dialog may show it
        // during any later event processing.
        s.Expect(QString::fromUtf8(e.Uzenet), QStringLiteral("OK"), TDialogScript::Exact);
        f->FeladasVarakozasClick();
        // The click returns while the wait is still going on; the rest happens in the event loop
        // run by Var. ASSERT is used because there would be nothing to wait for below.
        ASSERT_TRUE(f->Varakozik());
        EXPECT_FALSE(f->btnFeladasVarakozas->isEnabled());
        if (e.Megszakitas) {
            // Cancels only once the ticket is really in the folder and the watcher has left it
            // alone, so the case tests an interrupted wait and not a failed placing.
            ASSERT_TRUE(Var([&] { return w.Naplo().isEmpty() && QFile::exists(f->Teljes_FajlNev()); }));
            f->MegsemClick();
        }
        EXPECT_TRUE(Var([&] { return !f->Varakozik(); }));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        EXPECT_EQ(f->ModalResult(), e.Vart);
        EXPECT_TRUE(f->btnFeladasVarakozas->isEnabled());
        const QStringList naplo = Naplo(HeidiFeladas::KategoriaKlasszikus);
        // The ASSERT macros evaluate their arguments once, so n is raised once per run.
        ASSERT_EQ(naplo.size(), ++n);
        // The outcome is known last but stands first in the entry, ahead of the job number, and
        // the ticket closes it.
        EXPECT_TRUE(naplo.last().startsWith(QStringLiteral("Eredmény: ") + QString::fromUtf8(e.Eredmeny) +
                                            QStringLiteral("\r\nTáskaszám: 26/0042")))
            << naplo.last().left(200).toStdString();
        EXPECT_TRUE(naplo.last().trimmed().endsWith("</JDF>"));
    }
}

// A finished job, an unknown job number and a missing folder are all turned down before anything
// is written. The dialog stays usable afterwards, so the user can correct the input and try again.
TEST_F(HeidiFeladasAblak, RefusedSubmissionsLeaveNoEntry)
{
    struct TEset {
        const char* Taska;
        QString Mappa;
        const char* Uzenet;
    } esetek[] = {
        {"26/0044", QString(), "A táska már \"kész\" állapotú!"},
        {"nincs", QString(), "Érvénytelen táskaszám (\"nincs\")!"},
        {"26/0042", QStringLiteral("/nincs/ilyen"), "Hibás Heidelberg transzfer könyvtár (\"/nincs/ilyen\")!"},
    };
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Uzenet);
        std::unique_ptr<Tfrm_HeidiTaskaFeladas> f = Ablak(QString::fromUtf8(e.Taska));
        // Overrides the folder in the dialog alone; the stored option still points to the test's
        // folder. An empty Mappa keeps the value loaded from the options.
        if (!e.Mappa.isEmpty())
            f->edHotFolder->setText(e.Mappa);
        TDialogScript s;
        s.Expect(QString::fromUtf8(e.Uzenet), QStringLiteral("OK"), TDialogScript::Exact);
        f->FeladasVarakozasClick();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        EXPECT_FALSE(f->Varakozik());
        EXPECT_TRUE(f->grpParameterek->isEnabled());
    }
    EXPECT_TRUE(Naplo(HeidiFeladas::KategoriaKlasszikus).isEmpty());
    EXPECT_TRUE(Jdfek().isEmpty());
}

// With true as second argument the job is submitted without the dialog and without waiting for the
// watcher, and the return value tells whether the ticket was placed. With false a missing folder
// is also reported in a message.
TEST_F(HeidiFeladasAblak, ImmediateSubmissionAndTheMissingFolder)
{
    EXPECT_TRUE(HeidiFeladas::Heidi_Taska_Feladas(QStringLiteral("26/0042"), true));
    EXPECT_EQ(Jdfek().size(), 1);
    EXPECT_EQ(Naplo(HeidiFeladas::KategoriaKlasszikus).size(), 1);
    EXPECT_FALSE(HeidiFeladas::Heidi_Taska_Feladas(QStringLiteral("26/0044"), true));  // finished
    EXPECT_EQ(Jdfek().size(), 1);

    GlobalOpcioTabla()->WriteText(Kulcs + QStringLiteral("FELADAS_MAPPA"), QString());
    // No dialog script exists yet at this point, so this call has to get by without a message. The
    // script for the second call is created after it.
    EXPECT_FALSE(HeidiFeladas::Heidi_Taska_Feladas(QStringLiteral("26/0042"), true));  // only logged
    TDialogScript s;
    s.Expect(QStringLiteral("A Heidelberg feladás mappa nem létezik vagy nem elérhető!"), QStringLiteral("OK"),
             TDialogScript::Exact);
    EXPECT_FALSE(HeidiFeladas::Heidi_Taska_Feladas(QStringLiteral("26/0042"), false));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

TEST_F(HeidiFeladasAblak, TheJobBagEditorsButtonReachesTheSubmission)
{
    // Cleared first, so that the check below proves the initialisation sets the hook and not some
    // earlier test.
    ProductionHooks.HeidelbergTaskaFeladasProc = nullptr;
    ProductionInit::Initialization();
    ASSERT_TRUE(bool(ProductionHooks.HeidelbergTaskaFeladasProc));
    // An empty folder option makes the submission stop at its first message. That message is
    // enough to show that the hook leads there, with no watcher or dialog needed.
    GlobalOpcioTabla()->WriteText(Kulcs + QStringLiteral("FELADAS_MAPPA"), QString());
    TDialogScript s;
    s.Expect(QStringLiteral("A Heidelberg feladás mappa nem létezik vagy nem elérhető!"), QStringLiteral("OK"),
             TDialogScript::Exact);
    ProductionHooks.HeidelbergTaskaFeladasProc(QStringLiteral("26/0042"));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    ASSERT_TRUE(bool(ProductionHooks.HeidelbergTortenetProc));
    TDialogScript n;
    // The callback runs while the log form is open. It checks that the job number was passed on
    // and the search already run, then closes the form through mrCancel. The cast relies on the
    // class name given to ExpectForm.
    n.ExpectForm(QStringLiteral("Tfrm_HeidiFeladasNaplo"), [](TForm* Ablak) {
        auto* f = static_cast<Tfrm_HeidiFeladasNaplo*>(Ablak);
        EXPECT_EQ(f->edTaskaszam->text(), "26/0042");
        EXPECT_TRUE(f->qNaplo->Active());
        return mrCancel;
    });
    ProductionHooks.HeidelbergTortenetProc(QStringLiteral("26/0042"));
    EXPECT_TRUE(n.Ok()) << n.Report().toStdString();
}

// Switches the options on one by one to show their rank: nothing goes the Ex way until the main
// switch is on, then listed partners do, then everyone, minus barred foreign partners and listed
// exceptions. After that come real submissions on this path.
TEST_F(HeidiFeladasAblak, ExPathChoiceAndItsSubmissions)
{
    tvxtest::TInstallationScope nyomda(111);
    TervixCommonTools::Nyomda.nev = QStringLiteral("Próba Nyomda");
    auto opcio = [](const char* K, const QString& V) { GlobalOpcioTabla()->WriteText(Kulcs + QLatin1String(K), V); };
    QString m;
    EXPECT_FALSE(HeidiFeladas::ExUtvonal(QStringLiteral("26/0042"), m));  // Level_1_Ex off
    opcio("LEVEL_1_EX", QStringLiteral("1"));
    EXPECT_FALSE(HeidiFeladas::ExUtvonal(QStringLiteral("26/0042"), m));  // not listed
    opcio("CSAK_EZEN_CEGEKNEK", QStringLiteral("17"));
    EXPECT_TRUE(HeidiFeladas::ExUtvonal(QStringLiteral("26/0042"), m));
    opcio("LEVEL_1_EX_LEGYEN_MINDENKINEK", QStringLiteral("1"));
    opcio("LEVEL_1_EX.KULFOLDIEK_TILTVA", QStringLiteral("1"));
    // Job 26/0045 belongs to partner 18 with country type 1. The bar on foreigners wins over the
    // option that admits everyone, and m carries the reason as text.
    EXPECT_FALSE(HeidiFeladas::ExUtvonal(QStringLiteral("26/0045"), m));  // foreign partner barred
    EXPECT_TRUE(m.endsWith("Külföldi, nem új típusú."));
    // The table is made and dropped through the fixture's own connection, so
    // the program's connection is told to read its catalog again.
    Db().Exec(QStringLiteral("create table heidi_l1ext_kivetelek (partner_kod integer); insert into heidi_l1ext_kivetelek values (17);"));
    Conn()->ClearCatalogCache();
    // Partner 17 is on the list of admitted partners and still refused, so the exception table
    // outranks it. Once the table is dropped the same job is admitted again, so a database without
    // this table works too.
    EXPECT_FALSE(HeidiFeladas::ExUtvonal(QStringLiteral("26/0042"), m));  // listed as an exception
    Db().Exec(QStringLiteral("drop table heidi_l1ext_kivetelek;"));
    Conn()->ClearCatalogCache();
    EXPECT_TRUE(HeidiFeladas::ExUtvonal(QStringLiteral("26/0042"), m));

    // a finished job bag is not submitted; an open one is, with its entry
    EXPECT_FALSE(HeidiFeladas::Heidi_Taska_Feladas(QStringLiteral("26/0044"), false));
    EXPECT_TRUE(Jdfek().isEmpty());
    EXPECT_TRUE(Naplo(HeidiFeladas::KategoriaEx).isEmpty());
    // On this path the dialogless call returns false even though the ticket is placed, so success
    // is read from the folder and the log entry instead.
    EXPECT_FALSE(HeidiFeladas::Heidi_Taska_Feladas(QStringLiteral("26/0042"), false));
    ASSERT_EQ(Jdfek().size(), 1);
    QStringList naplo = Naplo(HeidiFeladas::KategoriaEx);
    ASSERT_EQ(naplo.size(), 1);
    // The entry opens with the grounds for choosing the path (partner 17, country type 0, name),
    // followed by the decision and the ticket. It holds the robot contact as well.
    EXPECT_TRUE(naplo[0].startsWith("Partner kód, országtípus, név: 17 0 Alfa Kiadó Kft.")) << naplo[0].left(80).toStdString();
    EXPECT_TRUE(naplo[0].contains("Új típusú!\r\nTáskaszám: 26/0042"));
    EXPECT_TRUE(naplo[0].contains("CUSI_ID_1_cROBOT"));

    // an error of the Ex path (a job bag whose partner is gone) is reported, not thrown
    Db().Exec(QStringLiteral("update taska set partner = 77 where szam = 104;"));
    opcio("LEVEL_1_EX_LEGYEN_MINDENKINEK", QStringLiteral("1"));
    TDialogScript s;
    // Matched without Exact, as the text of the exception follows this opening.
    s.Expect(QStringLiteral("Heidelberg JDF feladási hiba. A hibaüzenet:"), QStringLiteral("OK"));
    EXPECT_NO_THROW(EXPECT_FALSE(HeidiFeladas::Heidi_Taska_Feladas(QStringLiteral("26/0046"), false)));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    Db().Exec(QStringLiteral("update taska set partner = 19 where szam = 104;"));
    // Still the one entry from before: an error while the data is being gathered leaves none,
    // unlike a failure to place the finished ticket.
    EXPECT_EQ(Naplo(HeidiFeladas::KategoriaEx).size(), 1);
}

// Checks two small services: the list of submission modes as code and name in display order, and
// the language variant, which depends on the installation's code alone here.
TEST_F(HeidiFeladasAblak, PartnerFormServices)
{
    TClientDataSet d;
    heidi_level1_ex::Heidi_JDF_Feladasi_Mod_Lista(&d);
    QStringList sorok;
    for (d.First(); !d.Eof(); d.Next())
        sorok << d.FieldByName(QStringLiteral("kod"))->AsString() + u'|' + d.FieldByName(QStringLiteral("nev"))->AsString();
    EXPECT_EQ(sorok, (QStringList{"10|Helyi feladás beállítás szerint (Customer / Supplier)",
                                  "100|Prinect Portál típusú feladás (Approver)"}));
    for (const auto& [kod, vart] : {std::pair{1111, true}, {1, true}, {999, false}, {7, false}}) {
        SCOPED_TRACE(kod);
        // A scope inside the loop, so each code applies to a single pass and temporarily covers
        // the fixture's installation 7.
        tvxtest::TInstallationScope nyomda(kod);
        EXPECT_EQ(heidi_level1_ex::Heidi_Nyelvi_Valtozat_Engedelyezett(), vart);
    }
}

// When the ticket cannot be put into the folder, the attempt is still logged, with the failure at
// the front of the entry so that it cannot be taken for a submission.
TEST_F(HeidiFeladasAblak, ExPlacingFailureIsLoggedAsAFailure)
{
    tvxtest::TInstallationScope nyomda(1);
    GlobalOpcioTabla()->WriteText(Kulcs + QStringLiteral("LEVEL_1_EX"), QStringLiteral("1"));
    GlobalOpcioTabla()->WriteText(Kulcs + QStringLiteral("CSAK_EZEN_CEGEKNEK"), QStringLiteral("17"));
    // a folder that exists but takes no file, not even from root
    GlobalOpcioTabla()->WriteText(Kulcs + QStringLiteral("FELADAS_MAPPA"), QStringLiteral("/proc"));
    TDialogScript s;
    s.Expect(QStringLiteral("Heidelberg JDF feladási hiba. A hibaüzenet:"), QStringLiteral("OK"));
    EXPECT_FALSE(HeidiFeladas::Heidi_Taska_Feladas(QStringLiteral("26/0042"), false));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    const QStringList naplo = Naplo(HeidiFeladas::KategoriaEx);
    ASSERT_EQ(naplo.size(), 1);
    EXPECT_TRUE(naplo[0].startsWith("Sikertelen feladás: ")) << naplo[0].left(100).toStdString();
    // immediate: logged the same way, without a message
    EXPECT_FALSE(HeidiFeladas::Heidi_Taska_Feladas(QStringLiteral("26/0042"), true));
    EXPECT_EQ(Naplo(HeidiFeladas::KategoriaEx).size(), 2);
}

TEST_F(HeidiFeladasAblak, SettingsSaveAndTheFieldsMenu)
{
    std::unique_ptr<Tfrm_HeidiTaskaFeladas> f = Ablak();
    f->memoKomment->clear();
    // The three arguments are the label, the field name and the closing text, and they become
    // "label: <FIELD> text". The memo is emptied first, since the dialog may have filled it with a
    // stored template.
    f->MezoBeszurasa(QStringLiteral("Példány"), QStringLiteral("PÉLDÁNY"), QStringLiteral("Példány"));
    EXPECT_EQ(f->memoKomment->toPlainText(), "Példány: <PÉLDÁNY> Példány");
    f->cbLastEnd->setCurrentIndex(1);
    f->cbProjectID->setCurrentIndex(1);
    f->BeallitasokMenteseClick();
    // Drops the options held in memory, so the reads below come from the database and prove that
    // the settings were really saved.
    FreeGlobalOpcioTabla();
    EXPECT_EQ(GlobalOpcioTabla()->ReadText(Kulcs + QStringLiteral("KOMMENT_SABLON"), QString()), "Példány: <PÉLDÁNY> Példány");
    EXPECT_EQ(GlobalOpcioTabla()->ReadInt(Kulcs + QStringLiteral("LASTEND"), 0), 1);
    // A second dialog shows that saved settings are also loaded again. It is then given a missing
    // folder, which saving refuses with a message.
    std::unique_ptr<Tfrm_HeidiTaskaFeladas> g = Ablak();
    EXPECT_EQ(g->cbProjectID->currentIndex(), 1);
    g->edHotFolder->setText(QStringLiteral("/nincs/ilyen"));
    TDialogScript s;
    s.Expect(QStringLiteral("Nem létező mappa!"), QStringLiteral("OK"), TDialogScript::Exact);
    g->BeallitasokMenteseClick();
    EXPECT_TRUE(s.Ok());
}

// Walks the test dialog through its job number check, a mode the classic generator refuses, a
// successful Ex ticket and a wrong path. Its tickets go to the chosen folder but are not entered
// in the submission log.
TEST_F(HeidiFeladasAblak, TestDialogWritesTicketsOfBothGenerators)
{
    std::unique_ptr<Tfrm_Heidi_Teszt_Feladas> f(CreateForm<Tfrm_Heidi_Teszt_Feladas>(nullptr));
    f->edTaskaszam->setText(QStringLiteral("26/0043"));
    f->TaskaszamEllenorzes();
    EXPECT_EQ(f->lblInfo->text(), "Utánnyomás");
    f->edTaskaszam->setText(QStringLiteral("nincs"));
    f->TaskaszamEllenorzes();
    EXPECT_EQ(f->lblInfo->text(), "Nem létező táska!");
    f->edTaskaszam->setText(QStringLiteral("26/0042"));
    f->edMappa->setText(FMappa->path());
    // Chosen by position in the list. The classic generator finds no contacts in this mode, and
    // the dialog refuses it before generating.
    f->cbKontaktMod->setCurrentIndex(4);  // 1000
    {
        TDialogScript s;
        s.Expect(QStringLiteral("A régi interfész ezt a kontakt feladási módot nem támogatja!"), QStringLiteral("OK"));
        f->GeneralasClick();
        EXPECT_TRUE(s.Ok());
    }
    f->rbEx->setChecked(true);
    f->chkNyelvi->setChecked(true);
    {
        TDialogScript s;
        s.Expect(QStringLiteral("A JDF generálás sikerült!"), QStringLiteral("OK"), TDialogScript::Exact);
        f->GeneralasClick();
        EXPECT_TRUE(s.Ok());
    }
    // Exactly one file also confirms that the refused attempt wrote nothing.
    ASSERT_EQ(Jdfek().size(), 1);
    // The field shows the path with the platform's own separators, so it is converted back for
    // QFile.
    QFile x(QDir::fromNativeSeparators(f->edFajlNev->text()));
    ASSERT_TRUE(x.open(QIODevice::ReadOnly));
    // The EN comes from person 5, whose language is stored as "eng", and appears because the
    // language option is ticked.
    EXPECT_TRUE(x.readAll().contains("Languages=\"EN\""));
    EXPECT_TRUE(Naplo(HeidiFeladas::KategoriaEx).isEmpty());
    f->edMappa->setText(QStringLiteral("/nincs"));
    TDialogScript s;
    s.Expect(QStringLiteral("Hibás útvonal!"), QStringLiteral("OK"), TDialogScript::Exact);
    f->GeneralasClick();
    EXPECT_TRUE(s.Ok());
}

TEST_F(HeidiFeladasAblak, LogListsBothSubmissionsNewestFirst)
{
    // Of the four rows two belong to the job searched for: the third has another job's identifier
    // and the fourth another category. The log stores the job bag's inner number 100, while the
    // user searches by 26/0042. The second row has a capital XML declaration and two trailing
    // spaces for the cutting test.
    Db().Exec(QStringLiteral(
        "insert into altalanos_db_naplo (user_kod, kategoria, azonosito, naplo) values"
        " (3, 'HEIDI_TASKA_FELADAS', '100', 'Táskaszám: 26/0042\r\n<?xml version=\"1.0\"?><JDF ContactTypes=\"Customer\"/>'),"
        " (3, 'HEIDI_TASKA_FELADAS_L1EXT', '100', 'Új típusú!\r\n<?XML version=\"1.0\"?><JDF ContactTypes=\"approver\"/>  '),"
        " (3, 'HEIDI_TASKA_FELADAS', '101', 'másik táska'), (3, 'EGYEB', '100', 'más');"));
    std::unique_ptr<Tfrm_HeidiFeladasNaplo> f(CreateForm<Tfrm_HeidiFeladasNaplo>(nullptr));
    f->edTaskaszam->setText(QStringLiteral("26/0042"));
    f->Kereses();
    QStringList sorok;
    for (f->qNaplo->First(); !f->qNaplo->Eof(); f->qNaplo->Next())
        sorok << f->qNaplo->FieldByName(QStringLiteral("kategoria"))->AsString() + u'|' +
                     f->qNaplo->FieldByName(QStringLiteral("user_nev"))->AsString() + u'|' +
                     QString::number(f->qNaplo->FieldByName(QStringLiteral("c_info"))->AsBoolean());
    // The row inserted later comes first. c_info is 1 for the ticket with "approver", written in
    // small letters, and 0 for the one with Customer.
    EXPECT_EQ(sorok, (QStringList{"HEIDI_TASKA_FELADAS_L1EXT|Kovács Anna|1", "HEIDI_TASKA_FELADAS|Kovács Anna|0"}));
    // The loop above left the cursor at the end. Both the cutting check and the saving below work
    // on the current row, which has to be the newest one.
    f->qNaplo->First();
    // The ticket starts at the XML declaration, whatever its letter case, so the heading line
    // before it falls away, as do the spaces after it.
    EXPECT_EQ(HeidiFeladasNaplo::JDFResz(f->qNaplo->FieldByName(QStringLiteral("naplo"))->AsString()),
              "<?XML version=\"1.0\"?><JDF ContactTypes=\"approver\"/>");
    const QString cel = FMappa->path() + QStringLiteral("/mentett.xml");
    // Must exist before the save, because saving also opens the file with the desktop's default
    // program.
    TXdgOpen megnyito;
    TDialogScript s;
    s.ExpectFile(TDialogKind::SaveFile, QString(), cel);
    f->XMLMenteseClick();
    EXPECT_EQ(megnyito.Megnyitott(), cel);
    QFile m(cel);
    ASSERT_TRUE(m.open(QIODevice::ReadOnly));
    // The file starts with the three-byte UTF-8 byte order mark, followed by the cut-out ticket
    // unchanged.
    EXPECT_EQ(m.readAll(), QByteArray("\xEF\xBB\xBF<?XML version=\"1.0\"?><JDF ContactTypes=\"approver\"/>"));

    f->edTaskaszam->setText(QStringLiteral("nincs"));
    TDialogScript s2;
    s2.Expect(QStringLiteral("Nem létező táskaszám!"), QStringLiteral("OK"), TDialogScript::Exact);
    f->KeresesClick();
    EXPECT_TRUE(s2.Ok());
}

}  // namespace

}  // namespace test_heidi_feladas
