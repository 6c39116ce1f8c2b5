// The Tolvenk data form inside the job-bag editor: the page of the
// installation family, its loading with the job bag and the recalculation
// key.
#include "tests/jobbag/jobbagsuite.h"

#include "costing/engine/gyekdatamodule.h"
#include "editions/tolvenk/tolvenkadatlap.h"
#include "editions/tolvenk/tolvenktaskazaras.h"
#include "framework/tervix_zarolasok.h"
#include "framework/tervixjogok.h"
#include "hooks/dispatchhooks.h"
#include "hooks/editionshooks.h"
#include "hooks/jobsheetshooks.h"
#include "jobbag/jobbaginit.h"
#include "jobbag/taska.h"
#include "jobbag/taskainfo.h"
#include "jobsheets/jobsheetsinit.h"
#include "jobsheets/rmontirvazlatok.h"
#include "platform/core/datetime.h"
#include "platform/db/fields.h"
#include "platform/gui/dialogs.h"
#include "platform/report/quickrep.h"
#include "tests/jobsheets/lapteszt.h"
#include "tests/support/golden.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace test_tolvenkadatlap_taska {

namespace {

// One lock connection, opened as user 42, serves the whole suite, while rights, page registration
// and editor are made anew for each test. Betoltes fills the tables before it creates the editor,
// and the tests set their installation before calling it, because the parameterek node is there or
// not according to the installation in force.
class TolvenkAdatlapTaska : public jobbagteszt::JobbagSuite {
public:
    static void SetUpTestSuite()
    {
        JobbagSuite::SetUpTestSuite();
        Db().Exec(QStringLiteral(
            "insert into felhasznalo (kod, userkod, nev) values (42, 'teszt', 'Teszt Elek') on conflict do nothing"));
        TTervix_Kapcs_Parameterek p;
        // The parameter record starts out empty, so the defaults have to be generated into it
        // before the connection is opened with it. The user is set last, on the open connection;
        // the code 42 and the name match the row inserted above.
        GlobalZarolasObjektum()->Alapertelmezett_Alkalmazas_Infok_Generalasa(p);
        GlobalZarolasObjektum()->Kapcsolat_Inicializalas(p);
        GlobalZarolasObjektum()->Kapcsolat_Felhasznalo_Beallitas(42, QStringLiteral("teszt"));
    }
    static void TearDownTestSuite()
    {
        // Takes SetUpTestSuite apart in reverse: the editor goes while its lock connection is
        // still open, and the database of the base suite goes last.
        Taska::TaskaSzerkesztoFelszabaditas();
        GlobalZarolasObjektum()->Kapcsolat_Zarasa(false);
        JobbagSuite::TearDownTestSuite();
    }

protected:
    void SetUp() override
    {
        // The base fixture runs first, since the statements below need its tables. State 10 is the
        // one the closing test puts on the job bag. The rights list and the page registration are
        // global, so TearDown has to undo both.
        JobbagSuite::SetUp();
        Db().Exec(QStringLiteral("delete from tvxdb_zarolasok; delete from tagstanc; delete from szitatag;"
                                 "insert into allapot (kod, nev) values (10, 'Új');"));
        TervixJogok::FelhasznaloJogai() = {6, 18, 34, 35, 44, 85};
        GetGyekData();
        JobbagInit::Initialization();
        TolvenkAdatlap::Regisztralas();
    }
    void TearDown() override
    {
        // An edit or insert still open is cancelled before the tables are closed, so that closing
        // finds nothing pending; the lock is given up only after that. TaskaForm may be null when
        // a test never got as far as an editor. The first test also calls this by hand, so it has
        // to leave a state from which SetUp can start again.
        if (TTaskaForm* f = Taska::TaskaForm()) {
            if (f->Taska->Active() && f->Taska->State() != dsBrowse)
                f->Taska->Cancel();
            f->TablakBezarasa();
            f->Taska->Close();
            f->ZarFeloldas();
            f->hide();
        }
        Taska::TaskaSzerkesztoFelszabaditas();
        // The registered extension and the parameter hook outlive the editor. Taking both out lets
        // the Regisztralas of the next SetUp start from nothing instead of adding to what the last
        // test left.
        Taska::TaskaFormKiegeszitok.erase(QStringLiteral("tolvenk"));
        EditionsHooks.TolvenkParambetoltesProc = nullptr;
        TervixJogok::FelhasznaloJogai().clear();
        JobbagSuite::TearDown();
    }
    // Job bag 55 with its job of two parts, loaded into a new editor.
    static TTaskaForm* Betoltes()
    {
        // The job bag is also marked torolt, which the first test sees as MEGSZÜNTETETT at the end
        // of the window title. The call here is the inherited helper; in Taska:: below the name
        // before the two colons is looked up among namespaces and types only, so the two do not
        // clash.
        Taska(QStringLiteral(
            "insert into munka (kod, taska, verzio, cim, pld, meretx, merety) values (550, 55, 0, 'Naptár', 500, 210, 297);"
            "insert into tag (kod, munka, tipusnev, db, oldal, maxoldal, meretx, merety) values"
            " (5501, 550, 'Belív', 1, 16, 16, 210, 297), (5502, 550, 'Borító', 1, 4, 4, 210, 297);"
            "update taska set torolt=true where szam=55;"));
        Taska::TaskaSzerkesztoLetrehozas();
        TTaskaForm* f = Taska::TaskaForm();
        // EXPECT and not ASSERT, because the gtest ASSERT macros return without a value and cannot
        // stand in a function that returns the form.
        EXPECT_TRUE(f->GetTaska(QStringLiteral("2026/55")));
        return f;
    }
};

TEST_F(TolvenkAdatlapTaska, FamilyOneGetsThePageLoadedWithTheJobBag)
{
    // Installations 1, 111 and 1111 get the page, 2 does not. The 2 has to stay last: its round
    // leaves through continue, before the TearDown and SetUp pair at the bottom, and the fixture's
    // own TearDown then clears up after it. A value added behind it would start on the old editor.
    for (int nyomda : {1, 111, 1111, 2}) {
        SCOPED_TRACE(nyomda);
        Urites();
        tvxtest::TInstallationScope ny(nyomda);
        TTaskaForm* f = Betoltes();
        const bool csalad = nyomda != 2;
        ASSERT_EQ(f->Node(QStringLiteral("parameterek")) != nullptr, csalad);
        auto* lap = f->findChild<TTolvenkData*>();
        ASSERT_EQ(lap != nullptr, csalad);
        if (!lap)
            continue;
        EXPECT_EQ(f->Node(QStringLiteral("parameterek"))->tcCaption, QString::fromUtf8("Paraméterek"));
        EXPECT_EQ(f->windowTitle(), QString::fromUtf8("Táska-szerkesztő - 2026/55              MEGSZÜNTETETT"));
        EXPECT_EQ(lap->Taskatag->RecordCount(), 2);
        EXPECT_EQ(lap->Taskatag->FieldByName(QStringLiteral("kod"))->AsInteger(), 5501);
        TearDown();
        SetUp();
    }
}

TEST_F(TolvenkAdatlapTaska, F12RunsTheEditionOnTheJobAndKeepsThePart)
{
    tvxtest::TInstallationScope ny(1);
    Db().Exec(QStringLiteral("delete from gep; insert into gep (kod, nev, aktiv) values (3, 'B2 8W', true)"));
    TTaskaForm* f = Betoltes();
    // Written behind the loaded editor, straight into the tables: an empty title, so that the run
    // has one to give, and machine 3 for both parts.
    Db().Exec(QStringLiteral("update munka set cim='' where kod=550; update tag set gep=3 where munka=550"));
    auto* lap = f->findChild<TTolvenkData*>();
    ASSERT_NE(lap, nullptr);
    // Moving to part 5502 makes the last check mean something, as a list that is simply read again
    // would stand on 5501.
    lap->Taskatag->Last();
    // The handler takes the key by reference and sets it to 0 to mark it as used, hence a variable
    // and not the constant.
    int key = Qt::Key_F12;
    ASSERT_TRUE(f->OnKeyDown);
    f->OnKeyDown(f, key, {});
    EXPECT_EQ(key, 0);
    // the run names an untitled job after its copies
    EXPECT_EQ(R(QStringLiteral("select cim from munka where kod=550")), "500 pld\n");
    EXPECT_EQ(lap->Taskatag->FieldByName(QStringLiteral("kod"))->AsInteger(), 5502);
}

TEST_F(TolvenkAdatlapTaska, CloseListsTheProblemsAndTheUserDecides)
{
    tvxtest::TInstallationScope ny(1);
    TTaskaForm* f = Betoltes();
    // Of the two paper names only the second says matt, so the list below names Belív and leaves
    // Borító out.
    Db().Exec(QString::fromUtf8("update tag set papirnev='Nyomópapír 80' where kod=5501;"
                                "update tag set papirnev='Nyomópapír matt 80' where kod=5502;"));
    f->Taska->Edit();
    // With category 0 the question ends at this one message; the list of problems does not come up
    // until a category is set.
    f->Taska->FieldByName(QStringLiteral("kateg"))->SetAsInteger(0);
    {
        TDialogScript s;
        s.Expect(QString::fromUtf8("A kategória kitöltése kötelező!"), QStringLiteral("OK"), TDialogScript::Exact);
        EXPECT_FALSE(f->FormCloseQuery());
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    f->Taska->FieldByName(QStringLiteral("kateg"))->SetAsInteger(3);
    f->Taska->FieldByName(QStringLiteral("allapot"))->SetAsInteger(10);
    f->Taska->FieldByName(QStringLiteral("terv"))->SetAsBoolean(false);
    f->Taska->FieldByName(QStringLiteral("tobbletatvesztipus"))->SetAsInteger(0);
    f->Taska->FieldByName(QStringLiteral("afa"))->SetAsFloat(27);
    const QString lista = QString::fromUtf8(
        "Hibalista:\r\n- Az anyagleadási határidő nincs megadva\r\n- Nincs anyagigénylés\r\n"
        "- Belív: nem adott meg papírtipust (fényes/matt)\r\n- Ez a megrendelő 1. táskája, ezért kp-s.\r\n\r\n"
        "Valóban bezárja a táskát?");
    {
        TDialogScript s;
        s.Expect(lista, QStringLiteral("Nem"), TDialogScript::Exact);
        EXPECT_FALSE(f->FormCloseQuery());
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // a planned job bag skips the detailed checks and the payment warning
    f->Taska->FieldByName(QStringLiteral("terv"))->SetAsBoolean(true);
    {
        TDialogScript s;
        // The result is left unchecked on purpose of the test: with nothing expected in the
        // script, a dialog that did come up would make Ok false.
        f->FormCloseQuery();
        EXPECT_TRUE(s.Ok()) << "no list and no payment warning: " << s.Report().toStdString();
    }
}

TEST_F(TolvenkAdatlapTaska, BeforeCloseWritesTheDeadlineIntoTheSchedule)
{
    tvxtest::TInstallationScope ny(1);
    Db().Exec(QStringLiteral("delete from gep; insert into gep (kod, nev, aktiv) values (3, 'B2 8W', true)"));
    TTaskaForm* f = Betoltes();
    // Two schedule rows of job bag 55, one of them already started with the text x, and one of job
    // bag 56. The last must come through unchanged, which shows that the update goes by job bag.
    // The partner's contact is 12, so it differs from user 42 further down.
    Db().Exec(QStringLiteral("update tag set gep=3 where munka=550;"
                             "insert into termel (taska, hatarido, gepindul) values (55, null, false), (55, 'x', true),"
                             " (56, 'más', false);"
                             "update partner set belsos=12 where code=7;"));
    f->Taska->Edit();
    f->Taska->FieldByName(QStringLiteral("resz"))->SetAsBoolean(false);
    f->Taska->FieldByName(QStringLiteral("ertesites"))->SetAsBoolean(true);
    // With resz off the text comes out empty here, and it still overwrites the x. Both rows of 55
    // end as an empty deadline with gepindul true, and the count returned is 2.
    const QString hatarido = TolvenkTaskaZaras::HataridoSzoveg(f->Taska);
    EXPECT_EQ(TolvenkTaskaZaras::TermelesHatarido(55, hatarido, true), 2);
    EXPECT_EQ(R(QStringLiteral("select concat_ws('|', coalesce(hatarido, ''), gepindul) from termel order by taska, hatarido")),
              "|t\n|t\nmás|f\n");
    f->Taska->FieldByName(QStringLiteral("resz"))->SetAsBoolean(true);
    f->Taska->FieldByName(QStringLiteral("reszdatum"))->SetAsDateTime(EncodeDate(2026, 12, 21));
    const QString resz = TolvenkTaskaZaras::HataridoSzoveg(f->Taska);
    EXPECT_FALSE(resz.isEmpty());
    EXPECT_LE(resz.size(), 25);
    EXPECT_EQ(resz, f->Taska->FieldByName(QStringLiteral("reszdatum"))->DisplayText().trimmed());
    // the user handling the job bag becomes the partner's contact on "Igen"
    Db().Exec(QStringLiteral("update taska set userkod=42 where szam=55"));
    // The user is set in the table and in the dataset as well, because the dataset is in edit and
    // would go on showing its old value.
    f->Taska->FieldByName(QStringLiteral("userkod"))->SetAsInteger(42);
    {
        TDialogScript s;
        s.Expect(QString::fromUtf8("A partnernek nincs/más a kapcsolattartója!"), QStringLiteral("Igen"));
        EXPECT_TRUE(TolvenkTaskaZaras::TaskaCikkFormClose(f, f->findChild<TTolvenkData*>()));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(R(QStringLiteral("select belsos from partner where code=7")), "42\n");
    // The $$ quotes of PostgreSQL take the date text as it is, whatever quote marks the display
    // format may hold.
    EXPECT_EQ(R(QStringLiteral("select count(*) from termel where taska=55 and hatarido=$$%1$$ and gepindul").arg(resz)),
              "2\n");
}


// The print buttons through the chosen target (the print-target chooser of
// dispatch stands in as its hook), the sheet of the installation to a PDF.
TEST_F(TolvenkAdatlapTaska, PrintGoesToTheChosenTargetAndRestoresThePrinterAndTheEdit)
{
    tvxtest::TInstallationScope ny(1);
    Db().Exec(QStringLiteral("delete from gep; insert into gep (kod, nev, aktiv) values (3, 'B2 8W', true)"));
    TTaskaForm* f = Betoltes();
    Db().Exec(QStringLiteral("update tag set gep=3 where munka=550"));
    JobSheetsInit::Initialization();
    ASSERT_TRUE(f->SajatNyomtatas);
    std::unique_ptr<TaskaInfo::TTaskaLap> lap = JobSheetsHooks.TaskaRiportValasztasProc(-1);
    ASSERT_TRUE(lap);
    // A reference into the report of lap, so lap has to live as long as the settings are read. The
    // editor's own printing goes by these settings too: its PDF turns up at the path set here.
    TQRPrinterSettings& ps = lap->Report()->PrinterSettings;
    QTemporaryDir d;
    ps.OutputFileName = d.filePath(QStringLiteral("taska.pdf"));
    ps.OutputBin = 3;
    // Joins six settings into one string, so a single comparison before and after a print shows
    // whether the print put them back.
    const auto beallitasok = [&ps] {
        return QStringLiteral("%1|%2|%3|%4|%5|%6")
            .arg(ps.OutputBin)
            .arg(ps.UseCustomBinCode)
            .arg(ps.CustomBinCode)
            .arg(ps.CustomBinSource)
            .arg(ps.PrinterIndex)
            .arg(ps.OutputFileName);
    };
    const QString elotte = beallitasok();
    const auto regi = DispatchHooks.NyomtatasiCelValasztasProc;
    QStringList hivasok;
    bool egyediTalca = false, megse = false;
    DispatchHooks.NyomtatasiCelValasztasProc = [&](const QString&, bool PeldanyMutatas, int& Peldany, bool& Elonezet,
                                                   bool ElonezetKinalas, TTervixEgyediTalcaInfoRec& Talca,
                                                   const QString& Felirat, const QString& Kulcs, bool& Egyedi) {
        // The incoming values are noted before they are overwritten. That the number of copies
        // arrives as 1 each time, although the answer is 2, shows that the choice of one print is
        // not carried into the next.
        hivasok << QStringLiteral("%1 %2 %3 %4 %5").arg(PeldanyMutatas).arg(Peldany).arg(ElonezetKinalas).arg(Felirat, Kulcs);
        Peldany = 2;
        Elonezet = false;
        Egyedi = egyediTalca;
        Talca.TalcaKod = 2;
        Talca.TalcaNev = QStringLiteral("Tray2");
        return !megse;
    };
    f->Taska->Edit();
    // Kind 5 brings the message about the missing surplus information; kind 1, set further down,
    // prints without it.
    f->Taska->FieldByName(QStringLiteral("tobbletatvesztipus"))->SetAsInteger(5);
    {
        TDialogScript s;
        s.Expect(QString::fromUtf8("A többlet információ nincs kitöltve"), QStringLiteral("OK"));
        f->SajatNyomtatas(true);
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(f->Taska->State(), dsEdit) << "the edit state comes back";
    EXPECT_EQ(beallitasok(), elotte);
    ASSERT_TRUE(QFile::exists(ps.OutputFileName));
    tvxtest::ExpectGolden(QStringLiteral("tests/editions/golden/tolvenk_taska_55.txt"),
                          lapteszt::PdfSzoveg(ps.OutputFileName));
    f->Taska->FieldByName(QStringLiteral("tobbletatvesztipus"))->SetAsInteger(1);
    // the custom tray: its settings for the print only, the sheet, and the
    // sketches of the parts on "Igen"
    QFile::remove(ps.OutputFileName);
    egyediTalca = true;
    // Both parts get a sketch code, which brings the question about the sketches and puts the word
    // Montírvázlat: on the sheet twice, once for each part.
    Db().Exec(QStringLiteral("update tag set montirvazlatkod=5 where munka=550"));
    const auto vazlatok = JobSheetsHooks.MontirvazlatNyomtatasProc;
    QStringList vazlatTaskak;
    JobSheetsHooks.MontirvazlatNyomtatasProc = [&](const QString& Taskaszam) { vazlatTaskak << Taskaszam; };
    {
        TDialogScript s;
        s.Expect(QString::fromUtf8("Nyomtat montírvázaltot is?"), QStringLiteral("Igen"), TDialogScript::Exact);
        f->SajatNyomtatas(true);
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    JobSheetsHooks.MontirvazlatNyomtatasProc = vazlatok;
    Db().Exec(QStringLiteral("update tag set montirvazlatkod=0 where munka=550"));
    EXPECT_EQ(vazlatTaskak, QStringList{f->Taska->FieldByName(QStringLiteral("taskaszam"))->AsString()});
    ASSERT_TRUE(QFile::exists(ps.OutputFileName));
    // The job bag's sheet as it now stands: the surplus kind just set and the parts' sketches.
    const QString egyedi = lapteszt::PdfSzoveg(ps.OutputFileName);
    EXPECT_TRUE(egyedi.contains(QStringLiteral("2026/55"))) << egyedi.toStdString();
    EXPECT_TRUE(egyedi.contains(QString::fromUtf8("A megrendelő nem vesz át többletet"))) << egyedi.toStdString();
    EXPECT_EQ(egyedi.count(QString::fromUtf8("Montírvázlat:")), 2) << egyedi.toStdString();
    EXPECT_EQ(beallitasok(), elotte);
    // a cancelled choice prints nothing
    QFile::remove(ps.OutputFileName);
    megse = true;
    f->SajatNyomtatas(true);
    EXPECT_FALSE(QFile::exists(ps.OutputFileName));
    EXPECT_EQ(f->Taska->State(), dsEdit);
    // The fake chooser holds references to locals of this test, so the former hook has to be back
    // before they go.
    DispatchHooks.NyomtatasiCelValasztasProc = regi;
    EXPECT_EQ(hivasok.join(QLatin1Char(',')),
              QString::fromUtf8("1 1 1 öntapadós Taska.Ontapados,1 1 1 öntapadós Taska.Ontapados,"
                                "1 1 1 öntapadós Taska.Ontapados"));
}

}  // namespace

}  // namespace test_tolvenkadatlap_taska
