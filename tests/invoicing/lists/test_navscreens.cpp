// The reporting screens on the test server. The transaction log of an
// invoice number: the attempts of the active company's invoice (test rows
// hidden outside test mode), the customer line, the steps of the current
// attempt with the details read from the service's answer, and the sent
// document refused or saved byte for byte. The overview: its pages over
// the period with their counts, the submit button refused on the pages of
// reported invoices and for an invoice in process, the transaction-id
// lookup.
#include "invoicing/lists/navszamlainfok.h"
#include "invoicing/lists/navtransactions.h"

#include "invoicing/data/szdata.h"
#include "invoicing/nav/tervixnav2018.h"
#include "framework/tervixquery.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "platform/gui/dialogs.h"
#include "tests/support/businesssuite.h"
#include "tests/support/globalscopes.h"
#include "tests/support/recordingxdgemail.h"

#include <QDate>
#include <QFile>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QTabWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include "platform/core/utf8.h"

namespace {

using NAV_Transactions::StatuszIndokReszletek;

// Rows pair a schema version and a stored answer with the text to be read from it. Under 2.0 the
// first element of the array gives "key: value" lines; under 3.0 the businessValidationMessages
// object gives bare values without labels. Lines are joined with CRLF, and input of the wrong
// shape gives an empty text rather than an error.
TEST(NavStatuszIndok, TheDetailsComeFromTheAnswerOfItsSchemaVersion)
{
    struct TCase {
        const char *Verzio, *Szoveg, *Vart;
    };
    // The second row holds three rules at once: the unlisted key "egyeb" is skipped, "Message"
    // matches in spite of its capital and is printed as it was written, and the second element
    // ("2.") is ignored. The third row is an object where 2.0 needs an array. The last rows cover
    // plain text, empty arrays and JSON that breaks off.
    const TCase esetek[] = {
        {"2.0", R"([{"resultCode":"ERROR","message":"X"}])", "resultCode: ERROR\r\nmessage: X"},
        {"2.0", R"([{"errorCode":"E12","technicalResultCode":"CRITICAL","egyeb":"nem","Message":"Hiba"},{"message":"2."}])",
         "errorCode: E12\r\ntechnicalResultCode: CRITICAL\r\nMessage: Hiba"},
        {"2.0", R"({"message":"X"})", ""},
        {"3.0",
         R"({"businessValidationMessages":{"validationResultCode":"WARN","validationErrorCode":"INVOICE_LINE_MISSING","message":"Nincs tétel"}})",
         "WARN\r\nINVOICE_LINE_MISSING\r\nNincs tétel"},
        {"3.0", R"({"funcCode":"OK"})", ""},
        {"3.0", "TSTKFT1222564", ""},
        {"3.0", "", ""},
        {"2.0", R"("")", ""},
        {"2.0", "[]", ""},
        {"2.0", "[[]]", ""},
        {"2.0", "[{\"message\":", ""},
    };
    // The version and the text are printed on failure because EXPECT_EQ lets the loop run on, so
    // several rows may fail in one run.
    for (const TCase& e : esetek)
        EXPECT_EQ(StatuszIndokReszletek(L(e.Verzio), L(e.Szoveg)), L(e.Vart)) << e.Verzio << " " << e.Szoveg;
}

// Seeds one company, one user and the invoice 26/0042. A test then adds attempts with Sor, hangs
// steps under them with Lepes and opens the searched window with Ablak. The rows must be in place
// before Ablak, since the search runs there.
class NavTranzakcioLog : public tvxtest::BusinessSuite {
protected:
    // With 375 an attempt flagged as a test stays out of the list. The first test puts a scope of
    // 986 over this one to make the same row appear.
    tvxtest::TInstallationScope FNyomda{375};
    // User 7 is also the x_ins_user of the rows written below and the kod of the felhasznalo row,
    // which is where the log gets the name "Teszt Elek".
    tvxtest::TUserScope FUser{7, L("Teszt Elek")};
    // Names the five tables this fixture writes to. An attempt left over from another test would
    // change the record counts and the row on which the window opens.
    tvxtest::TTruncateEachTest FUres{Db(), {"nav_trans_hist", "nav_trans", "szamfo", "cegadat", "felhasznalo"}};

    void SetUp() override
    {
        // Called at both ends of the test, so that company data held by SzData does not pass from
        // one test to the next while the cegadat row is replaced.
        SzData::Felejt();
        Db().Exec(L("insert into cegadat (kod, alapertelmezett, nev) values (0, true, 'Nyomda Kft.');"
                    "insert into felhasznalo (kod, nev) values (7, 'Teszt Elek')"));
        // The invoice takes its company from AktivCeg() and not from a literal, because the log
        // shows the attempts of the active company. The returned key is needed by Sor.
        FSzamfo = Conn()->QueryValue(L("insert into szamfo (szamlaszam, cegkod, nev, isz, varos, cim, adoszam) values"
                                       " ('26/0042', $1, 'Vevő Kft.', '1111', 'Budapest', 'Fő utca 1.', '12345678-2-41')"
                                       " returning kod"),
                                     {SzData::AktivCeg()})
                      .toInt();
    }
    void TearDown() override { SzData::Felejt(); }

    // Writes one attempt for the invoice and returns its key, to which Lepes can attach steps.
    // Status and version are fixed; Feladando decides whether the document may be written out,
    // Teszt whether the attempt is hidden, and Ido sets the time. Tests pass rising times, in the
    // order in which they then walk the records.
    int Sor(bool Feladando, const QString& Xml, bool Teszt = false, const char* Ido = "2026-03-01 10:00")
    {
        return Conn()
            ->QueryValue(L("insert into nav_trans (ceg_kod, szamfo_kod, szamlaszam, statusz, feladando, teszt_feladas,"
                           " kuldottxml, verzio, x_ins_user, x_ins_date) values ($1, $2, '26/0042', 'feldolgozva', $3, $4,"
                           " $5, '3.0', 7, $6::timestamp) returning kod"),
                         {SzData::AktivCeg(), FSzamfo, Feladando, Teszt, Xml, L(Ido)})
            .toInt();
    }
    // Adds a step with a schema version of its own. It may differ from the attempt's, which Sor
    // sets to 3.0: a step saved as 2.0 is still read by the 2.0 rules, as the first test shows
    // with its "resultCode:" label.
    void Lepes(int Trans, const char* Verzio, const char* Indok)
    {
        Conn()->ExecSQL(L("insert into nav_trans_hist (trans_kod, statusz, statuszindok, verzio, nav_statusz, x_ins_user)"
                          " values ($1, 'feldolgozva_hibaval', $2, $3, 'ABORTED', 7)"),
                        {Trans, L(Indok), L(Verzio)});
    }

    // Gives a window already searched for 26/0042. The click handler is called directly, so the
    // form need not be shown. The caller owns the form, and TFormDeleter disposes of it at the end
    // of the scope.
    std::unique_ptr<TNAVTransactionsForm, TFormDeleter> Ablak()
    {
        std::unique_ptr<TNAVTransactionsForm, TFormDeleter> f(CreateForm<TNAVTransactionsForm>(nullptr));
        f->eSzamlaszam->SetText(L("26/0042"));
        f->btnKeresesClick();
        return f;
    }

    // Key of the szamfo row, filled by SetUp; Sor must not run before that.
    int FSzamfo = 0;
};

// Two ordinary attempts and one test attempt belong to the same invoice. The ordinary ones carry
// steps of different schema versions, so moving between them checks both the master-detail link
// and the choice of the parser.
TEST_F(NavTranzakcioLog, TheAttemptsOfTheNumberShowWithTheCustomerAndTheStepsOfTheCurrentOne)
{
    // A window that has not been searched: the number is preset, but the query stays closed until
    // the button is pressed.
    std::unique_ptr<TNAVTransactionsForm, TFormDeleter> ures(CreateForm<TNAVTransactionsForm>(nullptr));
    EXPECT_EQ(ures->eSzamlaszam->Text(), L("18/0001"));
    EXPECT_FALSE(ures->q_trans->Active());

    const int elso = Sor(true, L("<?xml version=\"1.0\"?><a/>"), false, "2026-03-01 10:00");
    const int masodik = Sor(true, L("<?xml version=\"1.0\"?><b/>"), false, "2026-03-02 10:00");
    // The third attempt differs in its test flag. It is the gap between the 2 records counted
    // under 375 and the 3 counted under 986.
    Sor(true, L("<?xml version=\"1.0\"?><c/>"), true, "2026-03-03 10:00");
    Lepes(elso, "2.0", R"([{"resultCode":"ERROR","message":"X"}])");
    Lepes(masodik, "3.0", R"({"businessValidationMessages":{"validationResultCode":"ERROR","validationErrorCode":"E1","message":"Rossz"}})");

    auto f = Ablak();
    EXPECT_EQ(f->q_trans->RecordCount(), 2);
    EXPECT_EQ(f->eVevoAdatok->Text(), L("26/0042 - Vevő Kft. , 1111 Budapest Fő utca 1. , Adószám: 12345678-2-41"));
    // The window opens on the oldest attempt, the one of 1 March, so the steps below it are the
    // 2.0 ones.
    EXPECT_EQ(f->q_trans->FieldByName(L("kod"))->AsInteger(), elso);
    EXPECT_EQ(f->q_trans->FieldByName(L("statusz_nev"))->AsString(),
              Tervix_NAV_2018::NAVStatuszNev(L("feldolgozva")));
    EXPECT_EQ(f->q_trans->FieldByName(L("x_ins_user_nev"))->AsString(), L("Teszt Elek"));
    EXPECT_EQ(f->q_hist->FieldByName(L("c_si"))->AsString(), L("resultCode: ERROR\r\nmessage: X"));
    // The field keeps CRLF while the memo gives back plain LF, so the two texts cannot be compared
    // with each other directly.
    EXPECT_EQ(f->mCSi->Text(), L("resultCode: ERROR\nmessage: X")) << "the memo shows the line breaks";
    // Stepping the attempts is enough to bring the steps of the next one; nothing is reopened here
    // by hand.
    f->q_trans->Next();
    EXPECT_EQ(f->q_hist->FieldByName(L("trans_kod"))->AsInteger(), masodik);
    EXPECT_EQ(f->q_hist->FieldByName(L("c_si"))->AsString(), L("ERROR\r\nE1\r\nRossz"));

    // Holds from here to the end of the test. A second window is searched under it, because the
    // list in the first was read under the earlier setting.
    tvxtest::TInstallationScope teszt{986};
    auto t = Ablak();
    EXPECT_EQ(t->q_trans->RecordCount(), 3);
}

// Three attempts give the three outcomes in the order of their times: not to be reported, reported
// but without a real document, and a proper document. Next() therefore walks from one case to the
// other.
TEST_F(NavTranzakcioLog, TheSentDocumentIsRefusedWhenNotReportedOrNotADocumentAndOtherwiseSavedAsItIs)
{
    Sor(false, L("<?xml version=\"1.0\"?><a/>"), false, "2026-03-01 10:00");
    // Marked for reporting, so it passes the first refusal, but the text is no XML document and is
    // stopped by the second.
    Sor(true, L(" köztes állapot"), false, "2026-03-02 10:00");
    // The accented letters and the closing line break matter: a change of encoding or a trimmed
    // end would show in the byte comparison below.
    const QString xml = L("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<InvoiceData>árvíztűrő</InvoiceData>\n");
    Sor(true, xml, false, "2026-03-03 10:00");
    auto f = Ablak();
    {
        TDialogScript script;
        // Queued twice because both values of the argument are tried, and the refusal must come
        // for either.
        script.Expect(L("Nem feladandó tétel!"), L("OK"), TDialogScript::Exact);
        script.Expect(L("Nem feladandó tétel!"), L("OK"), TDialogScript::Exact);
        f->XMLKiiras(false);
        f->XMLKiiras(true);
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
    f->q_trans->Next();
    {
        TDialogScript script;
        script.Expect(L("A tétel XML üres, vagy nem megfelelő (köztes v. technikai állapotú tétel!)!"), L("OK"),
                      TDialogScript::Exact);
        f->XMLKiiras(true);
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
    f->q_trans->Next();
    QTemporaryDir dir;
    const QString cel = dir.filePath(L("mentett.xml"));
    // Must exist before the save, so that the xdg-open started by the window is recorded with its
    // arguments.
    tvxtest::TRecordingProgram megnyito(L("xdg-open"));
    {
        TDialogScript script;
        // The file dialog gives back no name, as on cancel. No message follows and the opener does
        // not run.
        script.ExpectFile(TDialogKind::SaveFile, QString(), QString());
        f->XMLKiiras(true);
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
        EXPECT_FALSE(megnyito.Ran());
    }
    {
        TDialogScript script;
        // The dialog answers with the target path, and the closing message has to repeat that same
        // path after its line break.
        script.ExpectFile(TDialogKind::SaveFile, QString(), cel);
        script.Expect(L("Az XML mentésre került a fájlba!\r\n") + cel, L("OK"), TDialogScript::Exact);
        f->XMLKiiras(true);
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
    QFile mentett(cel);
    ASSERT_TRUE(mentett.open(QIODevice::ReadOnly));
    EXPECT_EQ(mentett.readAll(), xml.toUtf8());
    // The opener is a separate process, so its run has to be waited for before its arguments can
    // be read. The saved path must be the sole argument.
    ASSERT_TRUE(megnyito.WaitForRun());
    EXPECT_EQ(megnyito.Arguments(), QStringList{cel});
}

// Sets up the company and the reporting version for the overview screen. Tests add invoices with
// Szamla, whose age and status decide the page and the period they fall into, and then open the
// form and load it with Megnyitas.
class NavSzamlaInfok : public tvxtest::BusinessSuite {
protected:
    tvxtest::TInstallationScope FNyomda{375};
    tvxtest::TUserScope FUser{7, L("Teszt Elek")};
    tvxtest::TTruncateEachTest FUres{Db(), {"nav_trans_hist", "nav_trans", "szamfo", "cegadat", "tervixparams"}};

    void SetUp() override
    {
        SzData::Felejt();
        Db().Exec(L("insert into cegadat (kod, alapertelmezett, nev) values (0, true, 'Nyomda Kft.');"
                    "insert into tervixparams (opcionev, ertek) values ('NAV_VERZIO', '3.0')"));
    }
    void TearDown() override
    {
        SzData::Felejt();
        // The hook is global, and one test puts a lambda there that refers to its own local list.
        // Left in place, it would be called by a later test after that list is gone.
        NAV_Onl_Szamla_Infok::NAVSzamlaFeladasProc = nullptr;
    }

    // An invoice issued Nap days ago with one attempt of that status (none: no attempt).
    int Szamla(const char* Szam, int Nap, const char* Statusz, bool Feladando = true, const char* Trid = "")
    {
        // The database counts the issue date back from its own current date, so an invoice keeps
        // its place in the form's default period on whatever day the test runs.
        const int kod = Conn()
                            ->QueryValue(L("insert into szamfo (szamlaszam, cegkod, nev, kelt) values ($1, $2, 'Vevő Kft.',"
                                           " current_date - $3::int) returning kod"),
                                         {L(Szam), SzData::AktivCeg(), Nap})
                            .toInt();
        // An empty status writes no attempt at all, which is how 26/0005 gets to the page of
        // unclassified invoices. An empty Trid is stored as NULL through nullif, and such an
        // attempt does not count on the transaction page.
        if (*Statusz)
            Conn()->ExecSQL(L("insert into nav_trans (ceg_kod, szamfo_kod, szamlaszam, statusz, feladando, transaction_id,"
                              " verzio) values ($1, $2, $3, $4, $5, nullif($6, ''), '3.0')"),
                            {SzData::AktivCeg(), kod, L(Szam), L(Statusz), Feladando, L(Trid)});
        return kod;
    }
};

// One invoice or more for each page. 26/0003 and 26/0004 share "nem befogadott", and the
// transaction page counts again those with a transaction id: 0001, 0002 and 0007 make its 3.
TEST_F(NavSzamlaInfok, ThePagesShowTheirInvoicesOfThePeriodWithTheirCounts)
{
    Szamla("26/0001", 1, "feldolgozva", true, "TR0001");
    Szamla("26/0002", 2, "feldolgozva_hibaval", true, "TR0002");
    Szamla("26/0003", 3, "bekuldve");
    Szamla("26/0004", 3, "bekuldesihiba");
    Szamla("26/0005", 4, "", false);
    Szamla("26/0006", 5, "nem_feladando", false);
    Szamla("26/0007", 6, "feldolgozva_figyelmeztetessel", true, "TR0007");
    // Thirty days old, so outside the default week. It is counted when the start is moved back 40
    // days, and RENDBEN goes from 1 to 2.
    Szamla("26/0008", 30, "feldolgozva", true, "TR0008");
    std::unique_ptr<Tfrm_NAV_Onl_Szamla_Infok, TFormDeleter> f(CreateForm<Tfrm_NAV_Onl_Szamla_Infok>(nullptr));
    EXPECT_EQ(f->deKezdo->Date(), QDate::currentDate().addDays(-7));
    EXPECT_EQ(f->deVege->Date(), QDate::currentDate());
    EXPECT_FALSE(f->btnFeladas->isVisible());
    // Loads the pages, writes their counts into the captions and leaves the page of faulty
    // invoices in front.
    f->Megnyitas();
    EXPECT_EQ(f->AktualisLap()->Nev, L("[HIBÁS]"));
    QStringList feliratok, szamok;
    // The captions are compared in tab order, so the index 3 used at the end of the test means
    // RENDBEN.
    for (int i = 0; i < f->pcLapok->count(); ++i)
        feliratok << f->pcLapok->tabText(i);
    EXPECT_EQ(feliratok, (QStringList{L("1 db - nem feladandó"), L("1 db - nem besorolt"), L("1 db - figyelmezetéssel rendben"),
                                      L("1 db - RENDBEN"), L("2 db - nem befogadott"), L("1 db - [HIBÁS]"),
                                      L("3 db - tranzakció/számla")}));
    TLapInfok* be = f->LapNevvel(L("nem befogadott"));
    // Both invoices of this page were not accepted, but just the one sent and still waiting for an
    // answer (bekuldve) is flagged as in process. The submit button relies on that difference.
    for (be->Query->First(); !be->Query->Eof(); be->Query->Next())
        szamok << be->Query->FieldByName(L("szamlaszam"))->AsString() + L(":")
                      + (be->Query->FieldByName(L("folyamatban"))->AsBoolean() ? L("folyamatban") : L("-"));
    EXPECT_EQ(szamok, (QStringList{L("26/0003:folyamatban"), L("26/0004:-")}));
    TLapInfok* tr = f->LapNevvel(L("tranzakció/számla"));
    EXPECT_EQ(tr->Query->FieldByName(L("tranz_id"))->AsString(), L("TR0001"));

    f->deKezdo->SetDate(QDate::currentDate().addDays(-40));
    // Setting the date is followed by an explicit refresh of the one page; its query runs again
    // and its caption gets the new count.
    ASSERT_TRUE(f->LapFrissites(f->LapNevvel(L("RENDBEN"))));
    EXPECT_EQ(f->pcLapok->tabText(3), L("2 db - RENDBEN"));
}

// Walks the button through its two refusals and then one success: first the page is wrong, then
// the page is right but the record is in process, and at last both are right.
TEST_F(NavSzamlaInfok, OnlyAnInvoiceWithoutAnAttemptInProcessOnTheFourPagesMayBeSubmitted)
{
    Szamla("26/0001", 1, "feldolgozva", true, "TR0001");
    Szamla("26/0003", 3, "bekuldve");
    Szamla("26/0004", 3, "bekuldesihiba");
    QStringList feladott;
    // Takes the place of the real submission and notes the number and version handed over. An
    // empty list afterwards proves that a refusal stopped before this point.
    NAV_Onl_Szamla_Infok::NAVSzamlaFeladasProc = [&](const QString& Szam, const QString& Verzio) {
        feladott << Szam + L(" ") + Verzio;
        return true;
    };
    std::unique_ptr<Tfrm_NAV_Onl_Szamla_Infok, TFormDeleter> f(CreateForm<Tfrm_NAV_Onl_Szamla_Infok>(nullptr));
    f->Megnyitas();
    f->pcLapok->setCurrentWidget(f->LapNevvel(L("RENDBEN"))->Lap);
    TLapInfok* be = f->LapNevvel(L("nem befogadott"));
    {
        TDialogScript script;
        script.Expect(L("Ezeken a lapokon szereplő tételeket nem lehet újból feladni!"), L("OK"), TDialogScript::Exact);
        f->btnFeladasClick();
        f->pcLapok->setCurrentWidget(be->Lap);
        // The button works on the current record of the page's query, so the record is chosen by
        // Locate and not in the grid.
        ASSERT_TRUE(be->Query->Locate(L("szamlaszam"), L("26/0003")));
        // Without Exact a fragment of the message is enough here.
        script.Expect(L("folyamatban"), L("OK"));
        f->btnFeladasClick();
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
    EXPECT_TRUE(feladott.isEmpty());
    ASSERT_TRUE(be->Query->Locate(L("szamlaszam"), L("26/0004")));
    // Same page, but the attempt ended in a sending error and is not in process, so the hook is
    // reached with no message before it.
    f->btnFeladasClick();
    EXPECT_EQ(feladott, QStringList{L("26/0004 3.0")});
}

// Two lookups are scripted in advance, each taking an input form and a message: a stored id first,
// then an unknown one. The entries must stand in the order in which the dialogs open.
TEST_F(NavSzamlaInfok, TheTransactionIdGivesItsInvoiceNumber)
{
    Szamla("26/0001", 1, "feldolgozva", true, "3IKKGTXWZ11A2LWC");
    TDialogScript script;
    // Runs while the input form is open: the edit is found by its object name, and the returned
    // mrOk closes the form as accepted.
    script.ExpectForm(L("Tfrm_GetValue"), [](TForm* f) {
        f->findChild<TcxTextEdit*>(L("e_str"))->SetText(L("3IKKGTXWZ11A2LWC"));
        return mrOk;
    });
    script.Expect(L("A megadott tranzakció azonosítóhoz (\"3IKKGTXWZ11A2LWC\") a következő számlaszám tartozik:\r\n26/0001"),
                  L("OK"), TDialogScript::Exact);
    script.ExpectForm(L("Tfrm_GetValue"), [](TForm* f) {
        f->findChild<TcxTextEdit*>(L("e_str"))->SetText(L("ISMERETLEN"));
        return mrOk;
    });
    script.Expect(L("Ezzel az azonosítóval nem szerepel számlaszám az adatbázisban!"), L("OK"), TDialogScript::Exact);
    NAV_Onl_Szamla_Infok::SzamlaszamTranzakciobol();
    NAV_Onl_Szamla_Infok::SzamlaszamTranzakciobol();
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
}

}  // namespace

namespace {

// The preview of the current page: its rows, titled with the page and the period.
TEST_F(NavSzamlaInfok, PrintShowsTheCurrentPagesRowsTitledWithThePeriod)
{
    Szamla("26/0001", 1, "feldolgozva", true, "TR0001");
    Szamla("26/0002", 2, "feldolgozva_hibaval", true, "TR0002");
    std::unique_ptr<Tfrm_NAV_Onl_Szamla_Infok, TFormDeleter> f(CreateForm<Tfrm_NAV_Onl_Szamla_Infok>(nullptr));
    f->Megnyitas();
    // Fixed dates make the title independent of the day of the run. The page is not refreshed
    // after them, so it keeps the rows that Megnyitas loaded for the past week.
    f->deKezdo->SetDate(QDate(2026, 12, 1));
    f->deVege->SetDate(QDate(2026, 12, 20));
    f->pcLapok->setCurrentWidget(f->LapNevvel(L("RENDBEN"))->Lap);
    int oldalak = 0;
    TDialogScript script;
    script.ExpectForm(L("TGridPrintPreviewForm"), [&](TForm* p) {
        // The pages are counted inside the callback, while the preview is still open. The cast
        // rests on the class name the script has just matched.
        oldalak = static_cast<TGridPrintPreviewForm*>(p)->Preview->pageCount();
        return mrClose;
    });
    f->btnNyomtatas->click();
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    EXPECT_EQ(oldalak, 1);
    EXPECT_EQ(f->FNyomtatas.Title, L("RENDBEN [26.12.01 - 26.12.20]"));

    // The painted page carries the title and the page's own invoice only.
    QTemporaryDir dir;
    const QString pdf = dir.filePath(L("lap.pdf"));
    // Prints with the settings that the button left in FNyomtatas, so the PDF gets the title
    // checked above.
    gridprint::PrintGridToPdf(*f->AktualisLap()->View, f->FNyomtatas, pdf);
    QProcess p;
    // The last "-" sends the text to standard output, where it is read below. The program must be
    // installed, or the wait fails and the test stops.
    p.start(L("pdftotext"), {L("-layout"), pdf, L("-")});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString szoveg = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(szoveg.contains(L("RENDBEN [26.12.01 - 26.12.20]"))) << szoveg.toStdString();
    EXPECT_TRUE(szoveg.contains(L("26/0001")));
    // 26/0002 was processed with an error and belongs to another page, so finding it here would
    // mean that rows of several pages were printed.
    EXPECT_FALSE(szoveg.contains(L("26/0002")));
}

}  // namespace
