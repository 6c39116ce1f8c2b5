// Job-bag numbers on the test server: the next free number, the numbers
// each installation accepts, letter case counting as taken, the new-number
// dialog, its copy options in locals.ini, and a number taken by a second
// client between the dialog's test and the save.
#include "jobbag/taska.h"
#include "jobbag/ujtaska.h"

#include "framework/nyomdaprofil.h"
#include "framework/tervix_zarolasok.h"
#include "framework/tervixjogok.h"
#include "framework/tervixlocalappstore.h"
#include "framework/tervixnaplo.h"
#include "platform/core/exceptions.h"
#include "platform/core/inifile.h"
#include "platform/db/pgconnection.h"
#include "platform/gui/dialogs.h"
#include "tests/support/envscope.h"
#include "tests/jobbag/jobbagsuite.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include "platform/core/utf8.h"

namespace test_ujtaska {

namespace {

// Checks how job-bag numbers are proposed, validated and reserved, from the pure text functions up
// to two clients competing for one number. A proposal takes the highest numeric core among the
// twenty newest job bags, adds one and steps over numbers already taken. The dialog repeats the
// test for a taken number when accepted, but the unique index has the last word at the save, after
// which the dialog is offered again. The dialog and the job-bag form live on between tests, so the
// fixture and some tests reset or free them explicitly.
std::string S(const QString& s)
{
    return s.toStdString();
}

class UjTaskaszam : public jobbagteszt::JobbagSuite {
public:
    // The order matters: the base class prepares the server, user 42 is inserted, and only then is
    // the global lock object connected and told which user it works for.
    static void SetUpTestSuite()
    {
        jobbagteszt::JobbagSuite::SetUpTestSuite();
        Db().Exec(L("insert into felhasznalo (kod, userkod, nev) values (42, 'teszt', 'Teszt Elek')"));
        TTervix_Kapcs_Parameterek p;
        GlobalZarolasObjektum()->Alapertelmezett_Alkalmazas_Infok_Generalasa(p);
        GlobalZarolasObjektum()->Kapcsolat_Inicializalas(p);
        GlobalZarolasObjektum()->Kapcsolat_Felhasznalo_Beallitas(42, QStringLiteral("teszt"));
    }
    static void TearDownTestSuite()
    {
        // The forms are freed while the lock connection is still open, and the base class is taken
        // down last.
        Taska::TaskaSzerkesztoFelszabaditas();
        UjTaska::UjTaskaFelszabaditas();
        GlobalZarolasObjektum()->Kapcsolat_Zarasa(false);
        jobbagteszt::JobbagSuite::TearDownTestSuite();
    }

protected:
    // Leaves the shared job-bag form neutral for the next test. The pointer is null when no test
    // has created the form yet.
    void TearDown() override
    {
        if (TTaskaForm* f = Taska::TaskaForm()) {
            // A pending edit is dropped first, so that closing the tables does not meet a
            // half-filled row.
            if (f->Taska->Active() && f->Taska->State() != dsBrowse)
                f->Taska->Cancel();
            f->TablakBezarasa();
            f->Taska->Close();
            // The lock on the job bag is given up only after its tables are closed.
            f->ZarFeloldas();
            f->hide();
        }
        TervixJogok::FelhasznaloJogai().clear();
        JobbagSuite::TearDown();
    }
    void SetUp() override
    {
        JobbagSuite::SetUp();
        Db().Exec(L("insert into partner (code, company) values (501, 'Plakát Kft.')"));
        // The list of rights is global; TearDown empties it again.
        TervixJogok::FelhasznaloJogai() = {6};
    }
    // Prefix + 1 .. N.
    static QStringList Alszamok(const QString& Elotag, int N)
    {
        QStringList l;
        for (int i = 1; i <= N; ++i)
            l << Elotag + QString::number(i);
        return l;
    }
    // Starts from an empty text and returns what the generator puts into it.
    static QString Javaslat()
    {
        QString s;
        UjTaska::TaskaszamGeneralas(s);
        return s;
    }
    // Job bags with these numbers, the first the newest.
    static void Taskak(const QStringList& Szamok)
    {
        Db().Exec(L("delete from taska"));
        // Age follows szam, which counts down here: the first number gets 1000, the second 999. A
        // later test relies on this when it copies job bag 1000.
        int szam = 1000;
        for (const QString& t : Szamok)
            Conn()->ExecSQL(L("insert into taska (szam, taskaszam, partner) values ($1, $2, 501)"), {szam--, t});
    }
    // locals.ini in a folder of the test's own.
    QTemporaryDir FIni;
    // Must stay below FIni: members are initialised in order of declaration, and this one needs
    // the folder's path. On destruction the variable is restored before the folder is deleted.
    tvxtest::TEnvScope FXdg{"XDG_CONFIG_HOME", FIni.path()};
};

TEST_F(UjTaskaszam, NumberCoresAndIncrementsByCase)
{
    // The core is the first run of digits: "X118354" and "118354-2" both give 118354, "a1b2" gives
    // 1, and a text without digits gives nothing.
    const std::pair<const char*, const char*> magok[] = {
        {"118354-2", "118354"}, {"X118354", "118354"}, {"133757V01", "133757"}, {"ABC", ""}, {"", ""}, {"a1b2", "1"}};
    for (const auto& [t, m] : magok)
        EXPECT_EQ(UjTaska::TaskaszamMag(L(t)), L(m)) << t;
    struct Eset { const char* be; bool ok; const char* ki; };
    // Leading zeros keep the width ("000123" becomes "000124"), an overflowing width grows ("999"
    // becomes "1000"), and spaces around are ignored. 2147483647 is refused because its successor
    // no longer fits a 32-bit int.
    const Eset esetek[] = {{"000123", true, "000124"}, {"999", true, "1000"}, {" 41 ", true, "42"},
                           {"abc", false, ""},        {"2147483647", false, ""}, {"99999999999", false, ""}};
    for (const Eset& e : esetek) {
        QString uj;
        EXPECT_EQ(UjTaska::TaskaszamNoveles(L(e.be), uj), e.ok) << e.be;
        // A refusal must also leave the output empty.
        EXPECT_EQ(uj, e.ok ? L(e.ki) : QString()) << e.be;
    }
}

TEST_F(UjTaskaszam, ProposalsByCase)
{
    struct Eset { QStringList taskak; const char* javaslat; };
    // The highest core decides, not the newest row: in the fourth case 118354-2 is newest, yet
    // 118355 leads to 118356. The proposal is a plain number, so X0099 and 0041 give 100 without
    // zeros. When no row has a usable core, counting starts at 1.
    const Eset esetek[] = {
        {{}, "1"},
        {{L("118354-2"), L("118354-1"), L("118353")}, "118355"},
        // taken ones further back than the 20 newest are skipped
        {Alszamok(L("118354-"), 20) + QStringList{L("118355"), L("118356")}, "118357"},
        {{L("118354-2"), L("118355"), L("118354-1")}, "118356"},
        {{L("X0099"), L("0041")}, "100"},
        // no digits and too large cores give nothing; the rest decide
        {{L("ABC"), L("99999999999"), L("T-12")}, "13"},
        {{L("ABC")}, "1"},
        {{L("99999999999")}, "1"},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(S(e.taskak.join(L(","))));
        Taskak(e.taskak);
        EXPECT_EQ(Javaslat(), L(e.javaslat));
    }
    // only the 20 newest count: a high number further back is not seen
    QStringList sok;
    // Fills the window of twenty with 500 down to 481.
    for (int i = 0; i < 20; ++i)
        sok << QString::number(500 - i);
    // As the twenty-first row this one is just outside the window, so the answer is 501, not
    // 900001.
    sok << L("900000");
    Taskak(sok);
    EXPECT_EQ(Javaslat(), L("501"));
}

TEST_F(UjTaskaszam, TheProposalIsLoggedStepByStep)
{
    Taskak({L("118354-2")});
    // The second row gets a low szam, so it is read after 118354-2 and raises the candidate a
    // second time.
    Db().Exec(L("insert into taska (szam, taskaszam) values (10, '118355')"));
    // The logged highest value is already the core plus one: core 118354 gives 118355, and the
    // next core, 118355, gives 118356. No "Létező szám" line is due, as that candidate is free.
    const QStringList vart = {
        L("Táskaszám generálás kezdete."), L("Utolsó táskaszámok lekérése."), L("Rekordszám: 2"),
        L("Kód / Táskaszám: 1000 / 118354-2"), L("Az elő- és utótagok leválasztása után: 118354"),
        L("Új legmagasabb érték: 118355"), L("Kód / Táskaszám: 10 / 118355"),
        L("Az elő- és utótagok leválasztása után: 118355"), L("Új legmagasabb érték: 118356"),
        L("Generált legnagyobb szám: 118356"), L("Eredmény: 118356"), L("Táskaszám generálás vége.")};
    // The log goes to memory while the two proposals are made; it is switched back before the
    // lines are read.
    TervixNaplo::NaploPufferbeIs(true, true);
    EXPECT_EQ(Javaslat(), L("118356"));
    // twenty newest with the core 7, then 8 and 9 further back
    QStringList t;
    // Makes A7 to T7. All twenty have core 7, so the candidate is 8, which the older 8 and 9 push
    // on to 10.
    for (char c = 'A'; c < 'A' + 20; ++c)
        t << QString(QChar::fromLatin1(c)) + L("7");
    Taskak(t + QStringList{L("8"), L("9")});
    EXPECT_EQ(Javaslat(), L("10"));
    TervixNaplo::NaploPufferbeIs(false, false);
    QStringList naplo;
    for (const QString& l : TervixNaplo::NaploMemoriaLista())
        for (const QString& v : vart + QStringList{L("Létező szám: 8 - újat keresünk."),
                                                   L("Létező szám: 9 - újat keresünk."), L("Eredmény: 10")})
            if (l.endsWith(v)) {
                // Keeps the known text without whatever precedes it in the log line. Lines that
                // end in none of the known texts are passed over.
                naplo << v;
                break;
            }
    EXPECT_EQ(S(naplo.mid(0, vart.size()).join(L("|"))), S(vart.join(L("|"))));
    // The second proposal logs several of the same step lines as the first, so only its "Létező
    // szám" lines are compared here.
    EXPECT_EQ(S(naplo.mid(vart.size()).filter(L("Létező")).join(L("|"))),
              "Létező szám: 8 - újat keresünk.|Létező szám: 9 - újat keresünk.");
}

// The run of taken numbers past the candidate, read in one query, gives the
// proposal and the "Létező szám" lines of one existence test per candidate:
// runs across a digit boundary, gaps, and taken texts that only look like
// the candidate (leading zeros, letters, lower case) do not take it.
TEST_F(UjTaskaszam, TheTakenRunGivesTheSameProposalAsOneTestPerCandidate)
{
    struct Eset { const char* mag; QStringList regebbiek; };
    // From core 996 the candidate is 997; 997 to 1000 are taken and 1001 is free, so 1002 beyond
    // the gap plays no part. From 000122 the candidate is 123, which is taken, while "000124" does
    // not take 124.
    const Eset esetek[] = {
        {"996", {L("997"), L("998"), L("999"), L("1000"), L("1002")}},
        {"41", {L("42"), L("44")}},
        {"000122", {L("123"), L("000124"), L("0125"), L("125a"), L("126")}},
        {"7", {L("8"), L("9"), L("10"), L("11 "), L("12")}},
        {"5", {L("6-1"), L("6"), L("T7")}},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.mag);
        // the twenty newest carry the core; the others lie further back
        QStringList ujak;
        for (char c = 'A'; c < 'A' + 20; ++c)
            ujak << QString(QChar::fromLatin1(c)) + L(e.mag);
        Taskak(ujak);
        // These get szam 1, 2 and so on, far below the 981 to 1000 of the others, so they stay
        // outside the twenty newest and cannot raise the candidate.
        for (int i = 0; i < e.regebbiek.size(); ++i)
            Conn()->ExecSQL(L("insert into taska (szam, taskaszam) values ($1, $2)"), {i + 1, e.regebbiek[i]});
        TervixNaplo::NaploPufferbeIs(true, true);
        const QString javaslat = Javaslat();
        TervixNaplo::NaploPufferbeIs(false, false);
        QStringList letezo;
        qint64 jelolt = -1;
        for (const QString& l : TervixNaplo::NaploMemoriaLista()) {
            const int i = l.indexOf(L("Generált legnagyobb szám: "));
            if (i >= 0)
                jelolt = l.mid(i + 26).trimmed().toLongLong();
            if (l.contains(L("Létező szám: ")))
                letezo << l.mid(l.indexOf(L("Létező szám: ")));
        }
        // Still -1 if the log had no candidate line; the loop below needs a real starting number.
        ASSERT_GT(jelolt, 0);
        QStringList vart;
        // The slow reference: one existence test per candidate. The postfix increment writes the
        // taken number into the line and then moves on, so the loop ends with jelolt at the first
        // free number.
        while (UjTaska::LetezoTaskaszam(QString::number(jelolt)))
            vart << L("Létező szám: ") + QString::number(jelolt++) + L(" - újat keresünk.");
        EXPECT_EQ(javaslat, QString::number(jelolt));
        EXPECT_EQ(S(letezo.join(L("|"))), S(vart.join(L("|"))));
        EXPECT_FALSE(vart.isEmpty()) << "each case has a taken run";
    }
}

TEST_F(UjTaskaszam, ValidationByInstallation)
{
    const QString formatum = L("Érvénytelen táskaszám!\r\nA táskaszám 6 számjegyű, altáskánál \"-[0-99]\" az "
                               "altáskaszám)!\r\nPéldául: \"320122\", \"118354-2\", stb.");
    // Builds the message that names one refused character, for the installations that accept
    // letters and digits without a hyphen.
    const auto karakter251 = [](const char* c) {
        return L("A táskaszám érvénytelen karaktert tartalmaz! (\"") + L(c) +
               L("\") \r\nA használható karakterek: \"A-Z\", \"0-9\", altáskákhoz a \"133757V01\", vagy a "
                 "\"123823A\" formátum használható.");
    };
    const QString per = L("A táskaszám érvénytelen karaktert tartalmaz (\"/\")!\r\nCsak betűk, számok és \"-\" "
                          "jelek elfogadhatóak.");
    struct Eset { int nyomda; const char* szam; QString hiba; };
    // An empty text means accepted. Installation 237 wants six digits and optionally a hyphen with
    // 0 to 99. 251, 10251 and 10252 take letters, small ones too, and digits, but no hyphen. A
    // slash in 251 gets the general message instead of the one naming the character. Installation
    // 1 even lets an accented letter and a space through.
    const Eset esetek[] = {
        {237, "118354", QString()},     {237, "118354-99", QString()}, {237, "118354-0", QString()},
        {237, "99999", formatum},       {237, "118354-", formatum},    {237, "118354-100", formatum},
        {237, "118354/2", formatum},    {237, "1183541", formatum},    {237, "A18354", formatum},
        {251, "133757V01", QString()},  {10252, "123823a", QString()}, {251, "133757-1", karakter251("-")},
        {10251, "ÁB12", karakter251("Á")}, {251, "12/3", per},
        {7, "2020/15", per},            {7, "ABC-12", QString()},      {1, "Á-1 x", QString()},
        {7, "", L("A táskaszám nem lehet üres!")}, {237, "", L("A táskaszám nem lehet üres!")},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(std::to_string(e.nyomda) + " " + e.szam);
        tvxtest::TInstallationScope ny(e.nyomda);
        QString hiba;
        UjTaska::TaskaszamEllenorzes(L(e.szam), hiba);
        EXPECT_EQ(S(hiba), S(e.hiba));
    }
}

TEST_F(UjTaskaszam, LetterCaseCountsAsTakenAndTheIndexRefusesIt)
{
    Taskak({L("ab-12")});
    EXPECT_TRUE(UjTaska::LetezoTaskaszam(L("AB-12")));
    EXPECT_TRUE(UjTaska::LetezoTaskaszam(L("aB-12")));
    EXPECT_FALSE(UjTaska::LetezoTaskaszam(L("AB-13")));
    // Goes straight to the table, past the program's own test, so it is the index that must refuse
    // the number.
    EXPECT_THROW(Db().Exec(L("insert into taska (szam, taskaszam) values (5, 'AB-12')")), std::exception);
    // a new job bag under that number is refused with the save's message
    TDialogScript s;
    s.Expect(L("A táskaszám már létezik!"), L("OK"), TDialogScript::Exact);
    int szam = 0;
    // The number is given by the caller, so no dialog is scripted: the refusal is a single message
    // and the function returns false.
    EXPECT_FALSE(Taska::UjUresTaska(501, 0, 0, QString(), L("Ab-12"), -1, false, QString(), 0, QString(), false, szam));
    EXPECT_TRUE(s.Ok()) << S(s.Report());
    // Only "ab-12" is left; the refused save has added no job bag.
    EXPECT_EQ(Db().QueryValue(L("select count(*) from taska")), L("1"));
}

// Numbers that differ only in case, made before the index compared without
// case, stop the schema with their list.
TEST_F(UjTaskaszam, TheSchemaReportsNumbersGivenTwiceBeforeItsIndex)
{
    // Takes the check from the schema script itself, so the test follows the script when it
    // changes.
    QFile f(qEnvironmentVariable("TERVIX_SOURCE_DIR") + L("/schema/business/12_jobbag.sql"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString sql = QString::fromUtf8(f.readAll());
    const int a = sql.indexOf(L("DO $$"));
    const int b = sql.indexOf(L("$$;"), a);
    ASSERT_GT(a, 0);
    // Cuts out the first DO block; the 3 adds the closing "$$;" to the part.
    const QString ellenorzes = sql.mid(a, b + 3 - a);
    // Works on a connection and in a transaction of its own, so the dropped index and the test
    // rows vanish at the rollback. Until then PostgreSQL keeps the table locked, and the main
    // connection must not use it.
    std::unique_ptr<TPgConnection> masik = Db().Connect();
    masik->ExecSQL(L("begin"));
    // With the index in place the duplicates below could not be inserted.
    masik->ExecSQL(L("drop index ux_taska_taskaszam"));
    masik->ExecSQL(L("delete from taska"));
    // Two pairs differ only in case and "y" stands alone; the message must list each pair once, in
    // capitals, and leave "y" out.
    masik->ExecSQL(L("insert into taska (szam, taskaszam) values (1, 'ab-1'), (2, 'AB-1'), (3, 'x'), (4, 'X'), (5, 'y')"));
    try {
        masik->ExecSQL(ellenorzes);
        ADD_FAILURE() << "the duplicates were not reported";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("Job-bag numbers given twice (letter case ignored): AB-1, X"),
                  std::string::npos)
            << e.what();
    }
    // After the error PostgreSQL refuses further commands in this transaction, so it has to end
    // before the second half can begin.
    masik->ExecSQL(L("rollback"));
    masik->ExecSQL(L("begin"));
    masik->ExecSQL(L("delete from taska"));
    masik->ExecSQL(ellenorzes);   // none: passes
    masik->ExecSQL(L("rollback"));
}

TEST_F(UjTaskaszam, TheDialogProposesRefusesTakenAndInvalidNumbersAndKeepsAFixedOne)
{
    tvxtest::TInstallationScope ny(237);
    Taskak({L("118354-2"), L("118354-1"), L("118353")});
    TUjTaskaForm* d = UjTaska::UjTaska_Szam_Bekeres();
    // The window is shared and may still carry the setting of an earlier use. It has to be set
    // before show(), which is where the proposal is made.
    d->FixSzam = false;
    d->show();
    EXPECT_EQ(d->Szam->text(), L("118355"));
    EXPECT_EQ(d->UtanCombo->currentIndex(), 1);
    EXPECT_EQ(d->UtanCombo->currentText(), L("Változatlan utánnyomás"));
    // The window is shown without a modal loop and its handler is called directly, so the result
    // is cleared by hand; mrNone afterwards means that the dialog would have stayed open.
    d->SetModalResult(mrNone);
    {
        // taken meanwhile: the message and the next proposal, the dialog stays
        Db().Exec(L("insert into taska (szam, taskaszam) values (1, '118355')"));
        TDialogScript s;
        s.Expect(L("Létező szám! Új számot ajánlunk fel."), L("OK"), TDialogScript::Exact);
        d->BitBtn1Click();
        EXPECT_TRUE(s.Ok()) << S(s.Report());
        EXPECT_EQ(d->Szam->text(), L("118356"));
        EXPECT_EQ(d->ModalResult(), mrNone);
    }
    {
        TDialogScript s;
        // Without Exact only the beginning of the message is given here; the format rules follow
        // it.
        s.Expect(L("Táskaszám hiba:\r\nÉrvénytelen táskaszám!"), L("OK"));
        d->Szam->setText(L(" 118356/2 "));
        d->BitBtn1Click();
        EXPECT_TRUE(s.Ok()) << S(s.Report());
        // The refused number stays in the box for correction, with the spaces around it removed.
        EXPECT_EQ(d->Szam->text(), L("118356/2"));
        EXPECT_EQ(d->ModalResult(), mrNone);
    }
    {
        // No step is registered, because a valid and free number must be accepted without a
        // message.
        TDialogScript s;
        d->Szam->setText(L("118356-7"));
        d->BitBtn1Click();
        EXPECT_TRUE(s.Ok()) << S(s.Report());
        EXPECT_EQ(d->ModalResult(), mrOk);
    }
    d->hide();
    // a fixed number: no proposal, and a taken one is refused as typed
    d->FixSzam = true;
    d->Szam->setText(L("118355"));
    d->SetModalResult(mrNone);
    d->show();
    EXPECT_EQ(d->Szam->text(), L("118355"));
    {
        TDialogScript s;
        // The text is shorter than in the first case, since nothing else is offered: a fixed
        // number was chosen by the caller.
        s.Expect(L("Létező szám!"), L("OK"), TDialogScript::Exact);
        d->BitBtn1Click();
        EXPECT_TRUE(s.Ok()) << S(s.Report());
        EXPECT_EQ(d->Szam->text(), L("118355"));
        EXPECT_EQ(d->ModalResult(), mrNone);
    }
    d->hide();
    // Set back because the window outlives this test.
    d->FixSzam = false;
    // 431, 5060 and 5090 start as "Új munka"
    for (int n : {431, 5060, 5090}) {
        tvxtest::TInstallationScope u(n);
        // Each call sets up the window again for the current installation, so the choice follows
        // the number in the loop.
        EXPECT_EQ(UjTaska::UjTaska_Szam_Bekeres()->UtanCombo->currentIndex(), 0) << n;
    }
}

TEST_F(UjTaskaszam, CopyOptionsRoundTripThroughLocalsIni)
{
    // The options are read when the window is made, so an existing one is freed before the setting
    // is written.
    UjTaska::UjTaskaFelszabaditas();
    {
        TTervixLocalAppStore store;
        // "1" at positions 1, 2 and 12, as a stored setting may read
        store.LocalIni()->WriteString(L("Tervix"), L("taskamasolas"), L("110000000001"));
    }
    TUjTaskaForm* d = UjTaska::UjTaskaAblak();
    QStringList bejelolt;
    for (QCheckBox* c : d->MasolasiJelolok())
        if (c->isChecked())
            bejelolt << c->objectName();
    // Sorting makes the comparison independent of the order in which the window lists its boxes.
    bejelolt.sort();
    // the boxes that shared positions 1 and 12 have their own now
    EXPECT_EQ(S(bejelolt.join(L(","))), "cbDatumok,cbDiszpomasol,cbRaklapozasmasol");
    EXPECT_EQ(TUjTaskaForm::Pozicio(d->cbAlvIs), 13);
    EXPECT_EQ(TUjTaskaForm::Pozicio(d->cbTerhel), 14);
    d->cbAlvIs->setChecked(true);
    d->cbTerhel->setChecked(true);
    d->cbDatumok->setChecked(false);
    d->cbTaskacikk->setChecked(true);
    // Each box has its own place in the text. Against the stored 1, 2 and 12, place 12 (cbDatumok)
    // is now off, 11 (cbTaskacikk) is on, and so are 13 and 14. The short text of 12 places was
    // accepted and is written back with 20.
    EXPECT_EQ(S(d->MasolasiBeallitasok()), "11000000001011000000");
    // Freeing the window is what saves the options, which the next block reads from the file.
    UjTaska::UjTaskaFelszabaditas();
    {
        TTervixLocalAppStore store;
        EXPECT_EQ(S(store.LocalIni()->ReadString(L("Tervix"), L("taskamasolas"), QString())), "11000000001011000000");
    }
    d = UjTaska::UjTaskaAblak();
    EXPECT_EQ(S(d->MasolasiBeallitasok()), "11000000001011000000");
    EXPECT_TRUE(d->cbAlvIs->isChecked());
    EXPECT_FALSE(d->cbDatumok->isChecked());
    UjTaska::UjTaskaFelszabaditas();
    // family 1: no invoicing options
    {
        tvxtest::TInstallationScope ny(111);
        {
            TTervixLocalAppStore store;
            // Turns on 14 places, so a box found off below was cleared because of the installation
            // and not for want of a setting.
            store.LocalIni()->WriteString(L("Tervix"), L("taskamasolas"), L("11111111111111"));
        }
        d = UjTaska::UjTaskaAblak();
        EXPECT_FALSE(d->lcSzamlaOpciok->isEnabled());
        EXPECT_FALSE(d->cbSzamlamemomasol->isChecked() || d->cbEgysegarmasol->isChecked() ||
                     d->cbEgyebSzamlara->isChecked());
        // The counterpart: an option that has nothing to do with invoicing keeps its stored tick.
        EXPECT_TRUE(d->cbFajlmasol->isChecked());
        UjTaska::UjTaskaFelszabaditas();
    }
}

// Two workstations with the same proposal: the second client saves first,
// between this dialog's test and this save; the unique index refuses the
// number, the dialog's message is shown and the dialog comes again with
// the next proposal, under which the job bag is made.
TEST_F(UjTaskaszam, ASecondClientTakingTheProposedNumberFirstGetsTheNextOffered)
{
    Taskak({L("700")});
    // A separate connection plays the other workstation; its insert takes effect at once, without
    // a transaction to commit.
    std::unique_ptr<TPgConnection> masik = Db().Connect();
    TDialogScript s;
    s.ExpectForm(L("TUjTaskaForm"), [&](TForm* f) {
        auto* d = qobject_cast<TUjTaskaForm*>(f);
        EXPECT_EQ(d->Szam->text(), L("701"));
        d->BitBtn1Click();   // free at the dialog's test
        // Has to come after the click. Inserted earlier, the number would be caught by the
        // dialog's own test and the save would never meet the index.
        masik->ExecSQL(L("insert into taska (szam, taskaszam, partner) values (2000, '701', 501)"));
        return d->ModalResult();
    });
    s.Expect(L("Létező szám! Új számot ajánlunk fel."), L("OK"), TDialogScript::Exact);
    s.ExpectForm(L("TUjTaskaForm"), [&](TForm* f) {
        auto* d = qobject_cast<TUjTaskaForm*>(f);
        // The other client's 701 has szam 2000 and so is the newest row; its core gives 702.
        EXPECT_EQ(d->Szam->text(), L("702"));
        d->BitBtn1Click();
        return d->ModalResult();
    });
    int szam = 0;
    ASSERT_TRUE(Taska::UjUresTaska(501, 0, 0, QString(), QString(), -1, false, QString(), 0, L("Plakát"), false, szam));
    EXPECT_TRUE(s.Ok()) << S(s.Report());
    EXPECT_EQ(S(Db().QueryValue(L("select taskaszam || '|' || cim from taska where szam = %1").arg(szam))),
              "702|Plakát");
    // Exactly three job bags: the original, the other client's and ours. The failed first attempt
    // has left none behind.
    EXPECT_EQ(S(Db().QueryValue(L("select string_agg(taskaszam, ',' order by taskaszam) from taska"))), "700,701,702");
    // The new job bag comes with one row in munka.
    EXPECT_EQ(Db().QueryValue(L("select count(*) from munka where taska = %1").arg(szam)), L("1"));
}

}  // namespace

namespace {

// The same race on a copy: the copy's dialog comes again with the next
// proposal and its copy options, and the copy is made under it.
TEST_F(UjTaskaszam, ACopyWhoseNumberASecondClientTakesFirstGetsTheNextOffered)
{
    Taskak({L("700")});
    // Gives job bag 1000, the source of the copy, a single munka row.
    Db().Exec(L("delete from munka; insert into munka (kod, taska, verzio, cim, pld) values (7000, 1000, 0, 'Alap', 100)"));
    std::unique_ptr<TPgConnection> masik = Db().Connect();
    bool masolas = false;
    TDialogScript s;
    s.ExpectForm(L("TUjTaskaForm"), [&](TForm* f) {
        auto* d = qobject_cast<TUjTaskaForm*>(f);
        EXPECT_EQ(d->Szam->text(), L("701"));
        d->BitBtn1Click();
        masik->ExecSQL(L("insert into taska (szam, taskaszam, partner) values (2000, '701', 501)"));
        return d->ModalResult();
    });
    s.Expect(L("Létező szám! Új számot ajánlunk fel."), L("OK"), TDialogScript::Exact);
    s.ExpectForm(L("TUjTaskaForm"), [&](TForm* f) {
        auto* d = qobject_cast<TUjTaskaForm*>(f);
        // isVisibleTo() tells whether the copy options would be seen if the window were shown, so
        // it does not depend on the window being on screen. The result is stored here and judged
        // after the copy.
        masolas = d->lcMasolas->isVisibleTo(d);
        EXPECT_EQ(d->Szam->text(), L("702"));
        d->BitBtn1Click();
        return d->ModalResult();
    });
    int uj = 0;
    // Takes the source by its szam, 1000, which is the job bag numbered 700.
    const bool ok = Taska::TaskaMasolas(1000, uj, false);
    // Comes before the assertion on the result, so that the script's report is printed even if the
    // copy has failed.
    EXPECT_TRUE(s.Ok()) << S(s.Report());
    ASSERT_TRUE(ok);
    EXPECT_TRUE(masolas);
    // The copy made at the second attempt must still refer to its source: utannyomas holds 700.
    EXPECT_EQ(S(Db().QueryValue(L("select taskaszam || '|' || coalesce(utannyomas, '') from taska where szam = %1")
                                    .arg(uj))),
              "702|700");
    EXPECT_EQ(S(Db().QueryValue(L("select string_agg(taskaszam, ',' order by taskaszam) from taska"))), "700,701,702");
}

}  // namespace

}  // namespace test_ujtaska
