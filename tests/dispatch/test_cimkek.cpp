// A job bag's customer box labels on the test server with two IPP printers
// on loopback (the large and the small label printer): the values the
// layouts print, the copies dialog, normal and overproduction labels, the
// partner's own serials under two sessions, test labels, reprints, the
// quantity field, a failure at every statement of a new label, the layouts'
// texts and barcodes read back from the printed pages, and the bundle label.

#include "dispatch/labels/cimkek.h"
#include "dispatch/labels/rcimkek.h"
#include "dispatch/labels/sznyom.h"
#include "framework/tervixnaplo.h"

#include "tests/stock/keszletinvariansok.h"

#include "platform/core/exceptions.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "platform/editors/editors.h"
#include "platform/gui/dialogs.h"
#include "platform/report/cupsprint.h"
#include "platform/report/quickrep.h"
#include "tests/support/businesssuite.h"
#include "tests/support/envscope.h"
#include "tests/support/ippprinter.h"
#include "tests/support/pdfpreview.h"
#include "tests/support/printlayout.h"
#include "tests/support/zarvaras.h"
#include "tests/support/zxingolvaso.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <thread>
#include "platform/core/utf8.h"

namespace test_cimkek {

namespace {

// These are plain static functions, so the test needs neither the database nor a printer, and a
// wrong value shows up here before it is looked for on a printed page.
TEST(VevoiCimke, TheValuesTheLayoutsPrint)
{
    // The day is padded to two digits and followed by two blanks, so 5 January gives "05  Jan
    // 2021". The month name is English whatever language the program runs in.
    EXPECT_EQ(Cimkek::AngolDatum(QDate(2021, 1, 5)), L("05  Jan 2021"));
    EXPECT_EQ(Cimkek::AngolDatum(QDate(2026, 12, 20)), L("20  Dec 2026"));
    // The number takes exactly seven places behind the prefix. 42 is filled up to 0000042, while
    // the nine-digit 123456789 keeps its first seven digits, and with an empty prefix nothing
    // stands before them.
    EXPECT_EQ(Cimkek::SorszamVonalkod(L("AB"), 42), L("AB0000042"));
    EXPECT_EQ(Cimkek::SorszamVonalkod(QString(), 123456789), L("1234567"));
    // In these cases the short form is the last five characters before the dot, and empty when
    // there is no dot. The long form has exactly ten characters: "12345.6" gets three zeros in
    // front, while the twelve characters of "123456789.01" are cut after the tenth, which is the
    // dot itself.
    const struct {
        const char *Kod, *Rovid, *Hosszu;
    } cikkek[] = {{"123456789.01", "56789", "123456789."}, {"12345.6", "12345", "00012345.6"},
                  {"ABC", "", "0000000ABC"}, {"", "", "0000000000"}};
    for (const auto& c : cikkek) {
        SCOPED_TRACE(c.Kod);
        EXPECT_EQ(Cimkek::RovidCikkszam(L(c.Kod)), L(c.Rovid));
        EXPECT_EQ(Cimkek::HosszuCikkszam(L(c.Kod)), L(c.Hosszu));
    }
    // A part box counts as a box: 1001 pieces at 250 make 4.004, hence 5. A bag without a quantity
    // per box gives 0 instead of a division by zero, and a caller must expect that 0.
    EXPECT_EQ(Cimkek::DobozSzam(1000, 250), 4);
    EXPECT_EQ(Cimkek::DobozSzam(1001, 250), 5);
    EXPECT_EQ(Cimkek::DobozSzam(1000, 0), 0);
    // The text splits at the dash into order and position. Without a dash the whole text lands in
    // the second half and the order stays empty, so a caller can't take the first half as given.
    EXPECT_EQ(Cimkek::RendelesPozicio(L("4500-10")), qMakePair(L("4500"), L("10")));
    EXPECT_EQ(Cimkek::RendelesPozicio(L("4500")), qMakePair(QString(), L("4500")));
    EXPECT_EQ(Cimkek::DataMatrixSzoveg(L("P1"), L("C7"), L("B"), 250), L("!MP1;!CC7;!IB;!Q250;"));
    EXPECT_EQ(Cimkek::AdatKod(QDate(2021, 1, 20)), L("9D2103"));
}

// Every layout on a job bag whose texts are as long as real ones get: a
// customer of several words, long part, order and lot numbers, addresses
// of a whole line.
TEST(VevoiCimke, EveryLayoutPrintsEveryTextWholeWithLongValues)
{
    // The data is filled by hand under the column names the layouts ask for, so the label layouts
    // are measured without a dialog, a database row or a print job.
    TVevoiCimkeAdatok a;
    const char* taska[][2] = {
        {"code", "123456789.01-EXPORT-DE"}, {"version", "B-2027-rev12"}, {"nyelv", "Hajtogatott doboz DE"},
        {"rendszam", "L2026-004512-NYOMDA-II"}, {"krk", "KRK-2026-0045127"}, {"cust_po", "4500123456-00010"},
        {"charge", "CH2026-0451-A"}, {"taskaszam", "2026/004512"}, {"familycode", "EDB-PHARMA-2026-HU"},
        {"family", "Hajtogatott dobozok, gyógyszeripar"}, {"foldedsize", "120 x 45 x 210 mm"},
        {"revisionvalue", "R12-2026-11-30"}, {"upcnumber", "012345678905"}, {"vomba_ean", "5990001234564"},
        {"vomba_reference", "REF-2026-0045-ALDI-HU"}, {"dobozban", "2500"}, {"qtyperbundle", "40"},
        {"munka_meretx", "210"}, {"munka_merety", "297"}, {"productweight", "0,0125"}, {"dobozsuly", "12,5"},
        {"sorszamelo", "AB"},
        {"partnermemo", "Dél-alföldi Gyógyszergyártó és Kereskedelmi Zrt.\n6800 Hódmezővásárhely,"
                        " Szent István tér 12.\nRaktár: B épület, 4-es rámpa"}};
    for (const auto& t : taska)
        a.Taska.insert(L(t[0]), L(t[1]));
    // Seven digits fill the serial barcode to its full width, and three-digit box numbers make the
    // box text longer than the small job bag of the other tests does.
    a.Szam = 1234567;
    a.Taskasorszam = 123;
    a.Dobozok = 456;
    a.Tipus = L("N");
    a.Ido = QDateTime(QDate(2026, 12, 30), QTime(14, 5, 9));
    a.Ma = QDate(2026, 12, 30);
    a.Mennyiseg = L("2 500");
    const char* szovegek[][2] = {
        {"VEVO", "END CUSTOMER PHARMA HOLDING GMBH & CO. KG"}, {"SZALLITO", "VENDOR-4500123-HU"},
        {"VEVOCIM1", "Dél-alföldi Gyógyszergyártó és Kereskedelmi Zrt."},
        {"VEVOCIM2", "6800 Hódmezővásárhely, Szent István tér 12."}, {"VEVOCIM3", "Magyarország / Hungary"},
        {"GYARTASCIM1", "Nyomda és Csomagolóanyag-gyártó Kft., II. üzem"},
        {"GYARTASCIM2", "2040 Budaörs, Ipari Park, Szabadság út 117."}, {"GYARTASCIM3", "Magyarország / Hungary"},
        {"GYARTASIHELY", "Made in Hungary, Budaörs plant II"}, {"ELOTAG", "0"}};
    for (const auto& t : szovegek)
        a.Szovegek.insert(L(t[0]), L(t[1]));
    // Each report keeps its name beside it, since the checks run in a later loop and a failure has
    // to say which layout it belongs to.
    std::vector<std::pair<QString, std::unique_ptr<TQuickRep>>> riportok;
    for (int tipus = 1; tipus <= 29; ++tipus)
        if (TRCimkekForm::VanElrendezes(tipus))
            riportok.emplace_back(QString::number(tipus), TRCimkekForm::Elrendezes(tipus, a));
    // The loop above silently passes over a type without a layout, so this count is what notices a
    // lost one. Of the 29 numbers only 10 has none, which leaves 28.
    EXPECT_EQ(riportok.size(), 28u);
    // Weight, bag and bundle labels have no type number and so are added after the count, or the
    // 28 would no longer match.
    riportok.emplace_back(L("weight"), TRCimkekForm::SulyCimke(a, 2));
    riportok.emplace_back(L("bag"), TRCimkekForm::ZacskoCimke(a, 2, 1250));
    riportok.emplace_back(L("bundle"), TRCimkekForm::KotegCimke(a.T("code") + L(" ") + a.T("version"), 2));
    for (auto& [nev, r] : riportok) {
        SCOPED_TRACE(nev.toStdString());
        // The faults are joined and compared with an empty text, so a failure prints the list
        // itself and not just its length.
        EXPECT_EQ(tvxtest::PageLayoutFaults(*r).join(u'\n').toStdString(), "");
    }
}

TEST(SzNyomDialog, CopiesComeBackRoundedOnlyFromPrint)
{
    // Incoming 0 is shown as 1, and a typed 2.6 comes back as 3. With E-mail and Mégsem the
    // caller's number must stay as it was: 9 typed over 4 still gives 4, and 8 typed over 5 still
    // gives 5. The results 1, 6 and 2 tell the three buttons apart.
    const struct {
        int Be;
        bool Email;
        const char* Gomb;
        double Ertek;   // typed; < 0 keeps the field
        const char* Mutat;
        int Eredmeny, Ki;
    } esetek[] = {
        {0, false, "Nyomtatás", -1, "1", 1, 1},   {3, false, "Nyomtatás", 2.6, "3", 1, 3},
        {4, true, "E-mail", 9, "4", 6, 4},        {5, false, "Mégsem", 8, "5", 2, 5},
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.Gomb);
        TDialogScript script;
        QString mutat;
        bool email = false;
        // The handler plays the user while the question is open. What it sees is copied out to the
        // locals, because the form belongs to the function under test and is not used after that
        // function returns.
        script.ExpectForm(L("TSzNyomForm"), [&](TForm* f) {
            auto* d = static_cast<TSzNyomForm*>(f);
            mutat = d->pld->Text();
            // isVisibleTo asks whether the button would show if the form did, so the answer does
            // not depend on the form being on the screen at this moment.
            email = d->lcEmailBtn->isVisibleTo(d);
            if (e.Ertek >= 0)
                d->pld->SetValue(e.Ertek);
            QPushButton* b = L(e.Gomb) == L("E-mail") ? d->btnEmail : L(e.Gomb) == L("Mégsem") ? d->btnMegsem
                                                                                                 : d->btnNyomtatas;
            b->click();
            return d->ModalResult();
        });
        // The count is passed in and out through the same variable, so it must be set afresh from
        // the case before the call and compared only after it.
        int pld = e.Be;
        EXPECT_EQ(SzNyom::PeldanyszamKerdes(pld, e.Email), e.Eredmeny);
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
        EXPECT_EQ(mutat, L(e.Mutat));
        EXPECT_EQ(email, e.Email);
        EXPECT_EQ(pld, e.Ki);
    }
}

// Fixture with one job bag, small enough to follow by hand, and two printers shared by the whole
// suite. Their job numbers run on from test to test, so a test notes the count before it prints
// and looks only at the jobs after it.
class CimkekSuite : public tvxtest::BusinessSuite {
protected:
    static void SetUpTestSuite()
    {
        tvxtest::BusinessSuite::SetUpTestSuite();
        Nagy = new tvxtest::TIppPrinter(L("Tvx-Nagy"));
        Kis = new tvxtest::TIppPrinter(L("Tvx-Kis"));
        // Registering the printer under its name with its own address lets the program find it by
        // that name, as it would a configured printer.
        cupsprint::AddDirectPrinter(Nagy->Name(), Nagy->Uri());
        cupsprint::AddDirectPrinter(Kis->Name(), Kis->Uri());
    }
    static void TearDownTestSuite()
    {
        // The names are taken back first because they are read from the printer objects, which are
        // gone after the deletes.
        cupsprint::RemoveDirectPrinter(Nagy->Name());
        cupsprint::RemoveDirectPrinter(Kis->Name());
        delete Nagy;
        delete Kis;
        tvxtest::BusinessSuite::TearDownTestSuite();
    }
    void SetUp() override
    {
        ASSERT_TRUE(Nagy->Ready()) << Nagy->Output().toStdString();
        ASSERT_TRUE(Kis->Ready()) << Kis->Output().toStdString();
        // Rows that refer to others go first: labels and jobs before the bag, the bag before its
        // partner. The numbers carry the later expectations: 1000 pieces at 250 per box are 4
        // boxes, the partner has label type 1, and its counter stands at 5000 but is switched off
        // until a test sets sajatsorszam.
        Db().Exec(L("delete from jog; delete from taskacimke; delete from munka; delete from taska; delete from partner;"
                    "insert into partner (code, company, cimke, sajatsorszam, sorszamelo, sorszamkov, memo)"
                    " values (7, 'Vevő Kft', 1, false, 'AB', '5000', 'Vevő Kft' || chr(10) || 'Győr');"
                    "insert into taska (szam, taskaszam, cim, partner, code, version, nyelv, rendszam, krk, cust_po,"
                    " charge, dobozban, dobozsuly, qtyperbundle)"
                    " values (500, '2026/500', 'Doboz', 7, '123456789.01', 'B', 'Hajtogatott doboz', 'L77', 'K9',"
                    " '4500-10', 'CH1', 250, 5.4, 40);"
                    "insert into munka (kod, taska, pld, meretx, merety) values (900, 500, 1000, 210, 297)"));
        // Without this the size warning would open a message that most scripts here do not expect.
        // The reprint test turns it on again for its second half.
        Beallitas(L("Warningkell=0\n"));
    }
    // The all-users local settings file's Tervix section.
    void Beallitas(const QString& Sorok)
    {
        // The folder lies under the temporary directory that FXdg puts into XDG_CONFIG_DIRS, so
        // the settings of the machine running the test are neither read nor changed.
        QDir().mkpath(FConfig.path() + L("/Tervix4"));
        QFile f(FConfig.path() + L("/Tervix4/locals.ini"));
        // Opening with WriteOnly empties the file, so each call replaces the earlier settings and
        // must name again those it wants to keep. A failed ASSERT leaves only this helper; the
        // test that called it goes on.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write((L("[Tervix]\n") + Sorok).toUtf8());
    }
    static QString E(const QString& sql) { return Conn()->QueryValue(sql).toString(); }
    static QString Sorok()
    {
        // One entry per row as type:number:box, in the order of insertion, so "N:5002:1" is a
        // normal label with number 5002 on the bag's first box. A row with a null in one of the
        // three columns would drop out of the text, because || then yields null and string_agg
        // skips it.
        return E(L("select string_agg(tipus || ':' || szam || ':' || taskasorszam, ' ' order by kod) from taskacimke"));
    }
    std::unique_ptr<TCimkekForm> Dialog()
    {
        // Tests that change the partner open a fresh dialog through here instead of going on with
        // the one they have.
        auto f = std::make_unique<TCimkekForm>();
        f->Megnyitas(500, L("Teszt Elek"));
        return f;
    }
    // The pages of the jobs after job Elotte on printer P, as pdftotext reads them.
    QStringList Lapok(tvxtest::TIppPrinter* P, int Elotte, int Db)
    {
        // One list entry per job, with the pages of a job joined into it. A file that can't be
        // written ends the loop early, which is why the callers assert the size before they index
        // the list.
        QStringList out;
        for (int id = Elotte + 1; id <= Elotte + Db; ++id) {
            // Asking for the job first waits for it, so the document below is complete when it is
            // saved.
            P->Job(id);
            // The PDF stays in the folder under this name, and the tests build the same name again
            // to read the barcodes from it. A change here has to be made there too.
            const QString pdf = FLapok.filePath(QStringLiteral("job%1-%2.pdf").arg(P->Name()).arg(id));
            QFile f(pdf);
            if (!f.open(QIODevice::WriteOnly))
                return out;
            f.write(P->Document(id));
            f.close();
            out << tvxtest::PdfFutas(pdf).Lapok.join(L(" | "));
        }
        return out;
    }
    // The jobs the printer has finished, after waiting for job Varja.
    static int Munkak(tvxtest::TIppPrinter* P, int Varja = 0)
    {
        // The count doubles as the number of the last job, since the jobs are numbered without
        // gaps from 1. Passing the last expected job therefore also shows that no further one had
        // finished: the count must equal that very number.
        if (Varja > 0)
            P->Job(Varja);
        return int(P->Jobs().size());
    }
    // The symbols zbarimg reads on the first page of a PDF.
    QString Vonalkodok(const QString& Pdf)
    {
        const QString stem = Pdf + L("-kep");
        // With -singlefile the picture is called exactly stem.png, without a page number, which is
        // the name the next call opens. 300 dpi keeps narrow bars wide enough to be told apart.
        tvxtest::FuttatKimenet(L("pdftoppm"), {L("-png"), L("-r"), L("300"), L("-f"), L("1"), L("-l"), L("1"),
                                               L("-singlefile"), Pdf, stem});
        // zbarimg writes one line per symbol as type:content, for example "CODE-128:250", and the
        // expected values use that same form.
        return tvxtest::FuttatKimenet(L("zbarimg"), {L("-q"), stem + L(".png")}).trimmed();
    }

    // Members are initialised in the order they are declared, and FXdg takes its path from
    // FConfig, so the folders must stay above it.
    QTemporaryDir FConfig, FLapok;
    tvxtest::TEnvScope FXdg{"XDG_CONFIG_DIRS", FConfig.path()};
    // CUPS looks at LPDEST before PRINTER, so a value inherited from a developer's shell would win
    // over the default printer set on the next line.
    tvxtest::TEnvScope FNoLpdest{"LPDEST", QByteArray()};
    tvxtest::TEnvScope FDefault{"PRINTER", "Tvx-Nagy"};
    tvxtest::TInstallationScope FNyomda{100};
    // The number is the one the right is granted to in the jog table, and the name the one
    // expected in the rogzitette column.
    tvxtest::TUserScope FUser{42, L("Teszt Elek")};
    static tvxtest::TIppPrinter *Nagy, *Kis;
};
// gtest builds a new fixture object for each test, so the printers have to be static to live
// through the suite.
tvxtest::TIppPrinter* CimkekSuite::Nagy = nullptr;
tvxtest::TIppPrinter* CimkekSuite::Kis = nullptr;

TEST_F(CimkekSuite, FourBoxesOf250MakeFourNormalLabelsThenOverproduction)
{
    auto f = Dialog();
    EXPECT_EQ(f->Dobozok(), 4);
    EXPECT_EQ(f->eAllapot->Text(), L("Normal"));
    EXPECT_EQ(f->eKovetkezo->Text(), L("1"));
    const int elotte = Munkak(Nagy);
    // The state shown is that of the next label, not of the one just printed. After the third
    // click (i = 2) the fourth box is still to come and it says Normal; after the fourth click the
    // 4 boxes are used up and it turns to Overproduction.
    for (int i = 0; i < 5; ++i) {
        f->btnEgyUjClick();
        EXPECT_EQ(f->eAllapot->Text(), i < 3 ? L("Normal") : L("Overproduction")) << i;
    }
    EXPECT_EQ(Sorok(), L("N:1:1 N:2:2 N:3:3 N:4:4 OP:5:5"));
    // The distinct leaves a single value only if all five rows agree. The text ends in a slash and
    // not in "/-", so the reason of a new label is an empty text and not null.
    EXPECT_EQ(E(L("select string_agg(distinct rogzitette || '/' || db || '/' || coalesce(ok, '-'), ',')"
                  " from taskacimke")),
              L("Teszt Elek/250/"));
    EXPECT_EQ(f->eKovetkezo->Text(), L("6"));
    const QStringList lapok = Lapok(Nagy, elotte, 5);
    ASSERT_EQ(lapok.size(), 5);
    // pdftotext folds the two blanks after the day.
    const QString ma = Cimkek::AngolDatum(QDate::currentDate()).replace(L("  "), L(" "));
    // The bag does have a cust_po, yet type 1 prints "n/a" for the order number. The customer and
    // vendor texts carry the type's number, which shows whose texts were read.
    for (const char* s : {"CUSTOMER: END CUSTOMER 1", "VENDOR: VENDOR-1", "PO#: n/a", "EXP DATE: n/a",
                          "CUST PART: 123456789.01", "DESC: Hajtogatott doboz", "REV: B", "QTY: 250", "LOT: L77",
                          "BOX 1/4 (N)", "KRK JBT: K9", "JBT: 2026/500"})
        EXPECT_TRUE(lapok[0].contains(L(s))) << s << "\n" << lapok[0].toStdString();
    EXPECT_TRUE(lapok[0].contains(L("PROD DATE: ") + ma)) << lapok[0].toStdString();
    // The fifth label still counts against the planned 4 boxes, so the first figure may exceed the
    // second.
    EXPECT_TRUE(lapok[4].contains(L("BOX 5/4 (OP)"))) << lapok[4].toStdString();
    // The first of the five jobs, from the file that Lapok has just saved; this has to come after
    // that call.
    const QString kodok = Vonalkodok(FLapok.filePath(QStringLiteral("jobTvx-Nagy-%1.pdf").arg(elotte + 1)));
    for (const char* k : {"CODE-128:123456789.01", "CODE-128:250", "CODE-128:L77"})
        EXPECT_TRUE(kodok.contains(L(k))) << k << "\n" << kodok.toStdString();
    // The dialog reopened later goes on from the database.
    auto g = Dialog();
    EXPECT_EQ(g->eKovetkezo->Text(), L("6"));
    EXPECT_EQ(g->eAllapot->Text(), L("Overproduction"));
}

TEST_F(CimkekSuite, APartnersOwnSerialsAreTakenAndAdvancedInOneStepUnderTwoSessions)
{
    // The second bag belongs to the same partner, and the counter is kept per partner, so labels
    // of both bags draw on one series of numbers.
    Db().Exec(L("update partner set sajatsorszam = true, cimke = 5;"
                "insert into taska (szam, taskaszam, partner, dobozban) values (501, '2026/501', 7, 100)"));
    // Another workstation's label of another job bag holds the counter.
    auto masik = Db().Connect();
    // The update keeps partner row 7 locked until this transaction ends. It returns the old value,
    // 5000, as the number taken and leaves 5001 for the next one.
    masik->StartTransaction();
    EXPECT_EQ(masik->QueryValue(L("update partner set sorszamkov = (sorszamkov::integer + 1)::text where code = 7"
                                  " returning sorszamkov::integer - 1"))
                  .toInt(),
              5000);
    Cimkek::TUjCimke uj;
    QString hiba;
    // An exception leaving the function of a std::thread would end the whole program, so its text
    // is carried out in hiba. Both captured variables are read only after the join.
    std::thread t([&] {
        try {
            uj = Cimkek::CimkeRogzites(500, false, L("Teszt Elek"));
        } catch (const Exception& e) {
            hiba = e.Message();
        }
    });
    // The wait has to be seen before the commit. Otherwise the thread might start late, find the
    // row free and get the right number without the two sessions ever having met.
    EXPECT_TRUE(tvxtest::ZarraVar(masik.get(), Conn())) << "the second session did not wait for the counter";
    masik->Commit();
    t.join();
    EXPECT_EQ(hiba, QString());
    // Had the second session kept the value from before its wait, it would have taken 5000 as
    // well. It reads the counter again after the commit, gets 5001 and leaves 5002.
    EXPECT_EQ(uj.Szam, 5001);
    EXPECT_EQ(uj.Tipus, L("N"));
    EXPECT_EQ(E(L("select sorszamkov from partner where code = 7")), L("5002"));

    // "Több új címke": two labels at 5002 and 5003, exactly those printed,
    // newest first, with the partner's serial barcode.
    Db().Exec(L("delete from taskacimke"));
    // Deleting the labels does not set the counter back, so the series goes on at 5002 while the
    // boxes of the bag start again at 1.
    auto f = Dialog();
    TDialogScript script;
    int javasolt = 0;
    script.ExpectForm(L("TSzNyomForm"), [&](TForm* d) {
        auto* sz = static_cast<TSzNyomForm*>(d);
        // The proposal is read before it is overwritten: 4, as the bag has four boxes and no
        // labels. Only the 2 typed over it may be recorded and printed.
        javasolt = int(sz->pld->Value());
        sz->pld->SetValue(2);
        return mrOk;
    });
    const int elotte = Munkak(Nagy);
    f->btnTobbUjClick();
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    EXPECT_EQ(javasolt, 4);
    EXPECT_EQ(Sorok(), L("N:5002:1 N:5003:2"));
    EXPECT_EQ(E(L("select sorszamkov from partner where code = 7")), L("5004"));
    const QStringList lapok = Lapok(Nagy, elotte, 2);
    ASSERT_EQ(lapok.size(), 2);
    // Recording and printing run in opposite directions: 5002 is the first row, but the first job
    // carries 5003.
    EXPECT_TRUE(lapok[0].contains(L("AB0005003"))) << lapok[0].toStdString();
    EXPECT_TRUE(lapok[1].contains(L("AB0005002"))) << lapok[1].toStdString();
    EXPECT_TRUE(lapok[0].contains(L("PO#: 4500-10"))) << lapok[0].toStdString();
    EXPECT_TRUE(lapok[0].contains(L("Győr"))) << "the partner memo as customer block";
    // Waiting for the second job and then finding exactly that many finished jobs shows that no
    // third label followed.
    EXPECT_EQ(Munkak(Nagy, elotte + 2), elotte + 2);
}

TEST_F(CimkekSuite, TestLabelsAndReprintsKeepTheNumbering)
{
    auto f = Dialog();
    for (int i = 0; i < 3; ++i)
        f->UjCimkek(false, false);
    f->UjCimkek(false, true);
    // A test label is recorded with number 0 and box 0. It takes no number from the series, so the
    // next one is still 4.
    EXPECT_EQ(Sorok(), L("N:1:1 N:2:2 N:3:3 T:0:0"));
    EXPECT_EQ(f->Nextszam(), 4);
    f->Frissites();
    // The change of the box size shows where a reprint gets its figures. 1000 pieces at 200 are 5
    // boxes, so the reprint must say 2/5 and store 200, while the old row of label 2 keeps its
    // 250.
    Db().Exec(L("update taska set dobozban = 200 where szam = 500"));
    // Reprint of label 2: a reason is required, the range is locked to it.
    ASSERT_TRUE(f->qCimkek->Locate(L("szam"), 2));
    TDialogScript script;
    bool zarva = false;
    // The first OK comes without a reason and must only bring up the message; the second closes
    // the form. The message is therefore scripted after the form, although it appears while the
    // form's handler is still running.
    script.ExpectForm(L("TCimkeOkForm"), [&](TForm* d) {
        auto* ok = static_cast<TCimkeOkForm*>(d);
        zarva = ok->eTol->ReadOnly() && ok->eIg->ReadOnly() && ok->eTol->Value() == 2 && ok->eIg->Value() == 2;
        ok->btnOkClick();
        ok->eOk->SetText(L("sérült doboz"));
        ok->btnOkClick();
        return ok->ModalResult();
    });
    script.Expect(L("Az ok megadása kötelező!"), L("OK"));
    const int elotte = Munkak(Nagy);
    f->btnUjranyomtatasClick();
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    EXPECT_TRUE(zarva);
    EXPECT_EQ(Sorok(), L("N:1:1 N:2:2 N:3:3 T:0:0 RP:2:2"));
    EXPECT_EQ(E(L("select ok || '/' || db || '/' || rogzitette from taskacimke where tipus = 'RP'")),
              L("sérült doboz/200/Teszt Elek"));
    // The original row is neither renamed nor updated by the reprint, which is a row of its own.
    EXPECT_EQ(E(L("select coalesce(ok, '') || '/' || db from taskacimke where tipus = 'N' and szam = 2")), L("/250"));
    QStringList lapok = Lapok(Nagy, elotte, 1);
    ASSERT_EQ(lapok.size(), 1);
    EXPECT_TRUE(lapok[0].contains(L("BOX 2/5 (RP)"))) << lapok[0].toStdString();

    // Several: every normal label of the range, newest first, after the size warning.
    Beallitas(L("Warningkell=1\n"));
    TDialogScript tobb;
    tobb.ExpectForm(L("TCimkeOkForm"), [&](TForm* d) {
        auto* ok = static_cast<TCimkeOkForm*>(d);
        // The upper end offered is 3, the highest normal label. The test label and the reprint
        // recorded since then do not move it.
        EXPECT_EQ(ok->eIg->Value(), 3);
        EXPECT_FALSE(ok->eTol->ReadOnly());
        ok->eTol->SetValue(2);
        ok->eOk->SetText(L("elázott"));
        return mrOk;
    });
    tobb.Expect(L("Ellenőrizze a címke méretét!"), L("OK"));
    f->btnTobbUjranyomtatasClick();
    EXPECT_TRUE(tobb.Ok()) << tobb.Report().toStdString();
    // Taking only the rows after the earlier reprint separates this series from it. In the order
    // of kod label 3 comes before label 2, so here the rows are also written newest first.
    EXPECT_EQ(E(L("select string_agg(szam || ':' || ok, ' ' order by kod) from taskacimke where kod >"
                  " (select max(kod) from taskacimke where ok = 'sérült doboz')")),
              L("3:elázott 2:elázott"));
    // The single reprint was job elotte + 1, so the two of this series are the jobs after that.
    EXPECT_EQ(Lapok(Nagy, elotte + 1, 2).size(), 2);
    EXPECT_EQ(Munkak(Nagy, elotte + 3), elotte + 3);
}

// "Összes címke" asks for the boxes still without a normal label and prints
// exactly those; the reprint buttons need right 1857; a partner without
// labels (-2) has no new-label, all-labels or reprint buttons.
TEST_F(CimkekSuite, AllLabelsTheReprintRightAndAPartnerWithoutLabels)
{
    auto f = Dialog();
    // SetUp has emptied the jog table, so this user holds no rights yet.
    EXPECT_FALSE(f->btnUjranyomtatas->isEnabled());
    f->UjCimkek(false, false);
    TDialogScript script;
    // One label exists already, so 4 - 1 = 3 boxes are left, and the question has to name that
    // number.
    script.Expect(L("Valóban kinyomtat 3 db címkét?"), L("Igen"));
    const int elotte = Munkak(Nagy);
    f->btnOsszesClick();
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    EXPECT_EQ(Sorok(), L("N:1:1 N:2:2 N:3:3 N:4:4"));
    const QStringList lapok = Lapok(Nagy, elotte, 3);
    ASSERT_EQ(lapok.size(), 3);
    EXPECT_TRUE(lapok[0].contains(L("BOX 4/4 (N)"))) << lapok[0].toStdString();
    EXPECT_TRUE(lapok[2].contains(L("BOX 2/4 (N)"))) << lapok[2].toStdString();
    f->btnOsszesClick();   // nothing left: no question

    // The right is granted together with the switch to -2, so the reprint buttons that stay grey
    // below do so because of the partner and not for want of the right. The last dialog, with type
    // 1 again, shows the right at work.
    Db().Exec(L("insert into jog (jog, userkod) values (1857, 42); update partner set cimke = -2"));
    TDialogScript nincs;
    // The message comes up while the dialog is being opened, so it has to be scripted before that.
    nincs.Expect(L("A partnerhez nincs címke!"), L("OK"));
    auto g = Dialog();
    EXPECT_TRUE(nincs.Ok()) << nincs.Report().toStdString();
    for (QPushButton* b : {g->btnEgyUj, g->btnTobbUj, g->btnOsszes, g->btnUjranyomtatas, g->btnTobbUjranyomtatas})
        EXPECT_FALSE(b->isEnabled()) << b->text().toStdString();
    EXPECT_TRUE(g->btnTeszt->isEnabled());
    Db().Exec(L("update partner set cimke = 1"));
    auto h = Dialog();
    EXPECT_TRUE(h->btnUjranyomtatas->isEnabled());
    EXPECT_TRUE(h->btnTobbUjranyomtatas->isEnabled());
}

TEST_F(CimkekSuite, TheQuantityFieldOfTypes25And29IsRequired)
{
    Db().Exec(L("update partner set cimke = 29"));
    auto f = Dialog();
    EXPECT_FALSE(f->eVomba->isHidden());
    EXPECT_EQ(f->lVomba->text(), L("WUX láda címke, Original Quantity értéke:"));
    // The field starts with the bag's qtyperbundle.
    EXPECT_EQ(f->eVomba->Text(), L("40"));
    // Blanks alone count as empty.
    f->eVomba->SetText(L("  "));
    try {
        f->UjCimkek(true, false);
        ADD_FAILURE() << "an empty quantity field was accepted";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), L("A Vomba QTY mező értéke nem lehet üres!"));
    }
    // The refusal must come before the insert, or a label that was never printed would use up a
    // number.
    EXPECT_EQ(E(L("select count(*) from taskacimke")), L("0"));
    Db().Exec(L("update partner set cimke = 1"));
    auto g = Dialog();
    EXPECT_TRUE(g->eVomba->isHidden());
}

// Over random job bags (own serials or not, an empty or spaced counter,
// boxes already labelled and reprinted, the job's boxes reached inside the
// series or before it), a series of labels by one insert leaves the rows
// and the counter the statements per label left.
TEST_F(CimkekSuite, ASeriesByOneInsertEqualsTheStatementsPerLabel)
{
    // The fixed seed gives the same twelve job bags on each run, so a failing round can be
    // repeated. v(n) yields 0 to n - 1.
    std::mt19937 g(11922);
    const auto v = [&g](int n) { return int(g() % unsigned(n)); };
    // The whole outcome in one text. kod only sorts and is not shown, because the rolled back rows
    // and the real ones get different keys; ido is left out since the two runs happen at different
    // times.
    const QString allapot = L("select concat_ws(' | ', (select string_agg(concat_ws(':', taska, tipus, szam, taskasorszam,"
                              " ok, rogzitette, db), ' ' order by kod) from taskacimke), (select sorszamkov from partner"
                              " where code = 7))");
    for (int kor = 0; kor < 12; ++kor) {
        SCOPED_TRACE(kor);
        // The blanks around 12 are trimmed, while an empty or null counter counts as 0, so the
        // first own serial of such a partner is 0 and the counter then stands at 1.
        const char* szamlalo[] = {"'5000'", "' 12 '", "''", "null"};
        // One round in five or so has 0 per box. The box count is then 0 too, and each new label
        // is overproduction from the start.
        Db().Exec(QStringLiteral("delete from taskacimke; update partner set sajatsorszam = %1, sorszamkov = %2;"
                                 " update taska set dobozban = %3 where szam = 500; update munka set pld = %4")
                      .arg(v(2) == 0 ? L("true") : L("false"), L(szamlalo[v(4)]))
                      .arg(v(5) == 0 ? 0 : 100 + v(200))
                      .arg(v(3000)));
        // Zero to four earlier rows. A reprint row raises the highest box number but not the count
        // of normal labels: after one N and one RP the next box is 3, though only one normal label
        // is done. The series must keep these two figures apart.
        for (int i = 0, n = v(5); i < n; ++i)
            Db().Exec(QStringLiteral("insert into taskacimke (taska, tipus, szam, taskasorszam, ok) values (500, '%1',"
                                     " %2, %3, '')")
                          .arg(v(3) == 0 ? L("RP") : L("N"))
                          .arg(1000 + i)
                          .arg(i + 1));
        const int db = 1 + v(9);
        QString vart;
        {
            // The statements per label, rolled back.
            TPgTransaction tr(Conn());
            for (int i = 0; i < db; ++i) {
                const QStringList t =
                    Conn()
                        ->QueryValue(L("select concat_ws('|', coalesce(t.dobozban, 0), coalesce((select pld from munka"
                                       " where taska = t.szam order by kod limit 1), 0), coalesce(p.sajatsorszam,"
                                       " false)::integer, coalesce(t.partner, 0)) from taska t left join partner p on"
                                       " p.code = t.partner where t.szam = 500"))
                        .toString()
                        .split(u'|');
                const int doboz =
                    Conn()->QueryValue(L("select coalesce(max(taskasorszam), 0) + 1 from taskacimke where taska = 500")).toInt();
                // Own serials come from the partner: the old value becomes the number, the next
                // one is stored, and the row is locked meanwhile. Otherwise the number is one
                // above the highest of this bag, for example 1002 after 1000 and 1001.
                const int szam =
                    t.at(2) == L("1")
                        ? Conn()
                              ->QueryValue(L("update partner p set sorszamkov = (o.v + 1)::text from (select code,"
                                             " coalesce(nullif(trim(sorszamkov), ''), '0')::integer as v from partner"
                                             " where code = 7 for update) o where p.code = o.code returning o.v"))
                              .toInt()
                        : Conn()->QueryValue(L("select coalesce(max(szam), 0) + 1 from taskacimke where taska = 500")).toInt();
                // The label is overproduction once the normal ones have reached the box count.
                // With 4 boxes and 3 normal labels the next is still N, and with 4 it becomes OP.
                // Counting afresh per label lets the switch fall inside a series.
                const int keszek =
                    Conn()->QueryValue(L("select count(*) from taskacimke where taska = 500 and tipus = 'N'")).toInt();
                Conn()->ExecSQL(L("insert into taskacimke (taska, tipus, szam, taskasorszam, ok, rogzitette, db, ido)"
                                  " values (500, $1, $2, $3, '', 'Teszt Elek', $4, localtimestamp)"),
                                {keszek >= Cimkek::DobozSzam(t.at(1).toDouble(), t.at(0).toInt()) ? L("OP") : L("N"),
                                 szam, doboz, t.at(0).toInt()});
            }
            // The state has to be read before the rollback, which takes the rows away again.
            vart = E(allapot);
            tr.Rollback();
        }
        const QList<Cimkek::TUjCimke> uj = Cimkek::CimkekRogzitese(500, db, false, L("Teszt Elek"));
        EXPECT_EQ(E(allapot), vart);
        ASSERT_EQ(uj.size(), db);
        // The returned list must match the stored rows in key, number, type and order, as the
        // caller prints from the list and not from the table.
        EXPECT_EQ(E(L("select string_agg(kod || ':' || szam || ':' || tipus, ' ' order by kod) from taskacimke where kod"
                      " >= ") + QString::number(uj.front().Kod)),
                  [&uj] {
                      QStringList r;
                      for (const Cimkek::TUjCimke& c : uj)
                          r << QStringLiteral("%1:%2:%3").arg(c.Kod).arg(c.Szam).arg(c.Tipus);
                      return r.join(u' ');
                  }());
    }
}

TEST_F(CimkekSuite, AFailureAtEveryStatementOfANewLabelLeavesEveryTable)
{
    Db().Exec(L("update partner set sajatsorszam = true"));
    // The lambda is run again and again with a failure at another statement, until it gets
    // through; n says how many statements were met. More than 4 guards against a run that never
    // reached the inner ones.
    const int n = keszletinvariansok::HibaMindenUtasitasnal(Conn(), [] {
        Cimkek::CimkeRogzites(500, false, L("Teszt Elek"));
        return true;
    });
    EXPECT_GT(n, 4);
    // Just one label and one step of the counter, from 5000 to 5001, may remain after all the
    // attempts. A failed one that left something behind would show as a second row or a skipped
    // number.
    EXPECT_EQ(Sorok(), L("N:5000:1"));
    EXPECT_EQ(E(L("select sorszamkov from partner where code = 7")), L("5001"));
    // The keys stand behind the lock.
    EXPECT_THROW(Db().Exec(L("insert into taskacimke (taska, tipus, szam, taskasorszam) values (500, 'N', 6, 1)")),
                 std::exception);
    // Here box 2 is free and the number 5000 is taken, even though the type differs. Reprints are
    // outside both keys: a reprint row repeats the number and the box of its original.
    EXPECT_THROW(Db().Exec(L("insert into taskacimke (taska, tipus, szam, taskasorszam) values (500, 'OP', 5000, 2)")),
                 std::exception);
}

TEST_F(CimkekSuite, LayoutsPrintTheirTextsAndBarcodesOnTheirPrinter)
{
    // With both printers named in the settings a layout must pick by its size, which the check of
    // the other printer below relies on.
    Beallitas(L("Warningkell=0\nCimkeNyomtato=Nagy\nKisCimkeNyomtato=Kis\n"));
    // Columns that only some of the layouts print, each with a value that can be recognised on the
    // page.
    Db().Exec(L("update taska set familycode = 'EDB1', upcnumber = '0123456789', productweight = 0.0125,"
                " foldedsize = '100x50', revisionvalue = 'R3', vomba_ean = '5990001234564', vomba_reference = 'REF9'"
                " where szam = 500;"
                "update vevoicimke_szoveg set ertek = 'PLANT' where tipus = 7 and nev = 'GYARTASIHELY'"));
    // Kicsi tells which printer the layout belongs to. The texts are looked for as parts of the
    // page, the codes as lines of zbarimg. Types 19 and 21 show the order split at the dash, 4500
    // and 10, whereas others print 4500-10 whole; type 6 uses the short part number 56789 and the
    // long one that ends in the dot.
    const struct {
        int Tipus;
        bool Kicsi;
        QStringList Szovegek;
        QStringList Kodok;
    } esetek[] = {
        {6, false, {L("CUST PART: 56789"), L("LS2 CUST PART: 123456789.")}, {L("CODE-128:56789")}},
        {19, false, {L("PO#: 4500"), L("POSITION#: 10"), L("QTY/BUNDLE: 40"), L("CHARGE: CH1")}, {L("CODE-128:CH1")}},
        {3, false, {L("CUSTOMER ADDRESS: VEVOCIM 1 VEVOCIM 2"), L("PRODUCTION ADDRESS: GYARTASCIM 1"), L("PO#: 4500-10")}, {}},
        {14, false, {L("/REVISION: R3"), L("CHARGE: CH1"), L("AB0000001")}, {L("CODE-128:AB0000001")}},
        {20, false, {L("Part#: 123456789.01"), L("Carton weight: 12,50"), L("Box: 1/4")}, {L("CODE-128:0000000123456789")}},
        {7, true, {L("EDB: EDB1"), L("Format: 210x297"), L("PLANT"), L("Box: 1/4 (N)")}, {L("CODE-128:L77")}},
        {28, true, {L("MFG. REF. 2026/500-L77"), L("BOXQTY 250")}, {}},
        {26, false, {L("(9D) Data Code:"), L("1TL77")}, {L("CODE-128:K4500-10"), L("CODE-128:1TL77")}},
        {29, false, {L("Original qty: 40"), L("Maradék menny / (Qty left)"), L("BOX: 1/4 (N)")}, {L("CODE-128:2026/500")}},
        {21, false, {L("PROD SIZE: 100x50"), L("POSITION#: 10")}, {}},
        {24, false, {L("PART: 123456789.01"), L("!M123456789.01;!CCH1;!IB;!Q250;")}, {}},
        {22, false, {L("CUSTOMER: END CUSTOMER 22"), L("PO#: n/a")}, {}},
        {11, false, {L("FORMAT: 210x297"), L("VENDOR: Vevő Kft"), L("PO#: 4500-10")}, {}},
        {13, false, {L("CUSTOMER: Vevő Kft"), L("Hask JDE: K9"), L("AB0000001")}, {}},
        {15, false, {L("CUSTOMER: END CUSTOMER 15"), L("VENDOR: VENDOR-15"), L("Hask JDE: K9")}, {}},
        {23, true, {L("P.O: 4500-10"), L("Rev.: B"), L("BOX 1/4 (N)")}, {}},
        {25, false, {L("QTY: 40"), L("Reference: REF9"), L("EAN: 5990001234564")}, {L("EAN-13:5990001234564")}},
        {27, false, {L("PO#: 4500-10"), L("AB0000001")}, {L("CODE-128:B")}},
        {8, true, {L("(K) PO NUMBER 4500-10"), L("*K4500-10*"), L("| ITEM CODE 123456789.01"), L("LOT NUMBER L77")},
         {L("CODE-39:K4500-10")}},
        // The layouts sharing the code of 1, 3 and 15 read their own type's texts.
        {2, false, {L("CUSTOMER: END CUSTOMER 2"), L("VENDOR: VENDOR-2"), L("PO#: n/a")}, {L("CODE-128:123456789.01")}},
        {9, false, {L("CUSTOMER: END CUSTOMER 9"), L("VENDOR: VENDOR-9"), L("KRK JBT: K9")}, {L("CODE-128:123456789.01")}},
        {12, false, {L("CUSTOMER: END CUSTOMER 12"), L("VENDOR: VENDOR-12"), L("QTY: 250")}, {L("CODE-128:250")}},
        {4, false, {L("CUSTOMER ADDRESS: VEVOCIM 1 VEVOCIM 2"), L("PRODUCTION ADDRESS: GYARTASCIM 1"), L("PO#: 4500-10")}, {}},
        {16, false, {L("CUSTOMER: END CUSTOMER 16"), L("VENDOR: VENDOR-16"), L("Hask JDE: K9")}, {L("CODE-128:AB0000001")}},
        {17, false, {L("CUSTOMER: END CUSTOMER 17"), L("VENDOR: VENDOR-17"), L("Hask JDE: K9")}, {L("CODE-128:AB0000001")}},
        {18, false, {L("CUSTOMER: END CUSTOMER 18"), L("VENDOR: VENDOR-18"), L("Hask JDE: K9")}, {L("CODE-128:AB0000001")}},
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.Tipus);
        // Without the delete the numbers would run on from type to type, and neither "1/4 (N)" nor
        // AB0000001 would hold after the first round.
        Db().Exec(L("delete from taskacimke; update partner set cimke = ") + QString::number(e.Tipus));
        auto f = Dialog();
        tvxtest::TIppPrinter* p = e.Kicsi ? Kis : Nagy;
        // Both counts are taken before the click, so that the job can be found on one printer and
        // ruled out on the other.
        const int elotte = Munkak(p), masik = Munkak(e.Kicsi ? Nagy : Kis);
        f->btnEgyUjClick();
        const QStringList lapok = Lapok(p, elotte, 1);
        ASSERT_EQ(lapok.size(), 1);
        for (const QString& s : e.Szovegek)
            EXPECT_TRUE(lapok[0].contains(s)) << s.toStdString() << "\n" << lapok[0].toStdString();
        const QString kodok = Vonalkodok(FLapok.filePath(QStringLiteral("job%1-%2.pdf").arg(p->Name()).arg(elotte + 1)));
        for (const QString& k : e.Kodok)
            EXPECT_TRUE(kodok.contains(k)) << k.toStdString() << "\n" << kodok.toStdString();
        // Checked last, when the expected job has been fetched and the print is done.
        EXPECT_EQ(Munkak(e.Kicsi ? Nagy : Kis), masik) << "the other printer got a job";
    }
    // Type 0 records the label and prints nothing; types without a layout print nothing.
    Db().Exec(L("delete from taskacimke; update partner set cimke = 0"));
    auto f = Dialog();
    const int elotte = Munkak(Nagy);
    TDialogScript script;
    script.Expect(L("A vevőhöz nincs partner rendelve."), L("OK"));
    f->btnEgyUjClick();
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    EXPECT_EQ(Sorok(), L("N:1:1"));
    EXPECT_FALSE(TRCimkekForm::VanElrendezes(10));
    EXPECT_EQ(Munkak(Nagy), elotte);
}

// A new label logs its steps; the WUX labels (28 the label, 29 the box)
// log their own around the print, other types none of them.
TEST_F(CimkekSuite, ANewLabelLogsItsSteps)
{
    // The call replaces the whole file, so the size warning has to be switched off again here
    // along with naming the printers.
    Beallitas(L("Warningkell=0\nCimkeNyomtato=Nagy\nKisCimkeNyomtato=Kis\n"));
    // The fragments to look for among all the log lines. "Címke kód: " is left open at the end
    // because the type's number follows it.
    const QStringList lepesek = {L("Új címkék nyomtatásának kezdete."), L("Címke rekord hozzáadása."), L("- mentve."),
                                 L("Nyomtatás eljárás kezdete."), L("Inicializálás."), L("Címke kód: "),
                                 L("WUX előkészítés."), L("WUX nyomtatás."), L("WUX nyomtatás kész."),
                                 L("WUX láda előkészítés."), L("WUX láda nyomtatás."), L("WUX láda nyomtatás kész."),
                                 L("Nyomtatás eljárás vége."), L("Új címkék nyomtatásának vége.")};
    // The sequences are alike at both ends and differ only between the type's code and the end of
    // the print. Type 6 has nothing there, which shows that those lines belong to 28 and 29 alone.
    const struct {
        int Tipus;
        QStringList Vart;
    } esetek[] = {
        {28, {L("Új címkék nyomtatásának kezdete."), L("Címke rekord hozzáadása."), L("- mentve."),
              L("Nyomtatás eljárás kezdete."), L("Inicializálás."), L("Címke kód: 28"), L("WUX előkészítés."),
              L("WUX nyomtatás."), L("WUX nyomtatás kész."), L("Nyomtatás eljárás vége."),
              L("Új címkék nyomtatásának vége.")}},
        {29, {L("Új címkék nyomtatásának kezdete."), L("Címke rekord hozzáadása."), L("- mentve."),
              L("Nyomtatás eljárás kezdete."), L("Inicializálás."), L("Címke kód: 29"), L("WUX láda előkészítés."),
              L("WUX láda nyomtatás."), L("WUX láda nyomtatás kész."), L("Nyomtatás eljárás vége."),
              L("Új címkék nyomtatásának vége.")}},
        {6, {L("Új címkék nyomtatásának kezdete."), L("Címke rekord hozzáadása."), L("- mentve."),
             L("Nyomtatás eljárás kezdete."), L("Inicializálás."), L("Címke kód: 6"), L("Nyomtatás eljárás vége."),
             L("Új címkék nyomtatásának vége.")}},
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.Tipus);
        Db().Exec(L("delete from taskacimke; update partner set cimke = ") + QString::number(e.Tipus));
        auto f = Dialog();
        if (e.Tipus == 29)
            f->eVomba->SetText(L("40"));
        // Collecting starts only after the dialog is open, so lines from opening it stay out of
        // the comparison.
        TervixNaplo::NaploPufferbeIs(true, true);
        f->btnEgyUjClick();
        // The list is fetched before buffering is switched off.
        const QStringList naplo = TervixNaplo::NaploMemoriaLista();
        TervixNaplo::NaploPufferbeIs(false, true);
        QStringList sajat;
        for (const QString& sor : naplo)
            for (const QString& l : lepesek)
                if (const qsizetype i = sor.indexOf(l); i >= 0 && (l != L("WUX nyomtatás.") || !sor.contains(L("láda")))) {
                    // The line is cut from where the step begins, which drops whatever the log
                    // puts before it but keeps what follows, as in "Címke kód: 28". The break lets
                    // a line count once at most.
                    sajat << sor.mid(i);
                    break;
                }
        EXPECT_EQ(sajat, e.Vart);
    }
}

// The DataMatrix of types 21 and 24 read back from the rendered label.
TEST_F(CimkekSuite, TheDataMatrixOfTypes21And24CarriesTheBoxsIdentifiers)
{
    TVevoiCimkeAdatok a;
    a.Taska = {{L("code"), L("123456789.01")}, {L("charge"), L("CH1")}, {L("version"), L("B")},
               {L("dobozban"), L("250")}, {L("cust_po"), L("4500-10")}, {L("partnermemo"), L("Vevő Kft\nGyőr")}};
    a.Tipus = L("N");
    a.Ma = QDate(2026, 12, 20);
    for (int tipus : {21, 24}) {
        SCOPED_TRACE(tipus);
        const std::unique_ptr<TQuickRep> r = TRCimkekForm::Elrendezes(tipus, a);
        ASSERT_TRUE(r);
        TQRBarcode* dm = nullptr;
        // The control is picked by its symbology number among all the controls of the report, so
        // the test does not depend on the control's name or place.
        for (TQRPrintable* c : r->AllControls())
            if (auto* b = qobject_cast<TQRBarcode*>(c); b && b->Symbology == 71)
                dm = b;
        ASSERT_NE(dm, nullptr);
        const QString pdf = FLapok.filePath(QStringLiteral("dm%1.pdf").arg(tipus));
        ASSERT_TRUE(r->ExportToPDF(pdf));
        // The output stem is the PDF's full name, so the picture becomes dm21.pdf.png, and the
        // reading below opens it under that name.
        tvxtest::FuttatKimenet(L("pdftoppm"), {L("-png"), L("-r"), L("300"), L("-singlefile"), pdf, pdf});
        // The symbol's box on the 300 dpi page, with 3 mm around it.
        const double px = 300.0 / QRPixelsPerInch, mm = 300.0 / 25.4;
        // The first 3 mm move the control's position onto the page and the second step back again
        // for the border, so the two cancel out. The size grows by 6 mm, 3 on each side, as a
        // reader needs some white around the symbol.
        const QRect resz(int(3 * mm + dm->Left * px - 3 * mm), int(3 * mm + dm->Top * px - 3 * mm),
                         int(dm->Width * px + 6 * mm), int(dm->Height * px + 6 * mm));
        // Comparing with a list of one demands that this symbol and no other is read in the area,
        // with part number, charge, version and box quantity in that order.
        EXPECT_EQ(tvxtest::ZXingOlvasas(pdf + L(".png"), resz), QStringList{L("DataMatrix:!M123456789.01;!CCH1;!IB;!Q250;")});
    }
}

TEST_F(CimkekSuite, WeightBagAndBundleLabels)
{
    Beallitas(L("Warningkell=0\nCimkeNyomtato=Nagy\nKisCimkeNyomtato=Kis\n"));
    auto f = Dialog();
    // Three bags per box. This gives both the copies proposed for the bag label and its quantity.
    f->eZacsko->SetValue(3);
    TDialogScript script;
    int sulyJavas = 0, zacskoJavas = 0;
    // Both questions use the same form class, so only the order tells them apart: the weight label
    // is asked for first and the bag label second, as the clicks below go.
    script.ExpectForm(L("TSzNyomForm"), [&](TForm* d) {
        sulyJavas = int(static_cast<TSzNyomForm*>(d)->pld->Value());
        return mrOk;
    });
    script.ExpectForm(L("TSzNyomForm"), [&](TForm* d) {
        zacskoJavas = int(static_cast<TSzNyomForm*>(d)->pld->Value());
        static_cast<TSzNyomForm*>(d)->pld->SetValue(2);
        return mrOk;
    });
    const int kis = Munkak(Kis), nagy = Munkak(Nagy);
    f->btnSulyClick();
    f->btnZacskoClick();
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    // One weight label per box makes 4, and one bag label per bag makes 4 * 3 = 12.
    EXPECT_EQ(sulyJavas, 4);
    EXPECT_EQ(zacskoJavas, 12);
    const QStringList suly = Lapok(Kis, kis, 1);
    ASSERT_EQ(suly.size(), 1);
    // The four copies arrive as one job, so the weight is counted within a single document.
    EXPECT_EQ(suly[0].count(L("5,4 kg")), 4) << suly[0].toStdString();
    const QStringList zacsko = Lapok(Nagy, nagy, 1);
    ASSERT_EQ(zacsko.size(), 1);
    // 250 pieces in 3 bags are 83.3 each, rounded up to 84. It is found twice because the 12
    // proposed was overwritten with 2.
    EXPECT_EQ(zacsko[0].count(L("QTY: 84")), 2) << zacsko[0].toStdString();
    EXPECT_TRUE(zacsko[0].contains(L("PO#: 4500-10"))) << zacsko[0].toStdString();

    const int elotte = Munkak(Nagy);
    // This label is printed by a direct call with its text and count, without a dialog or a job
    // bag.
    Cimkek::KotegCimkeNyomtatas(L("123456789.01 B"), 3);
    const QStringList koteg = Lapok(Nagy, elotte, 1);
    ASSERT_EQ(koteg.size(), 1);
    EXPECT_EQ(koteg[0].count(L("123456789.01 B")), 3) << "the text on each of three pages";
    // Only the first page is turned into a picture, so the barcode is checked on one of the three
    // pages and the text on all of them.
    EXPECT_TRUE(Vonalkodok(FLapok.filePath(QStringLiteral("jobTvx-Nagy-%1.pdf").arg(elotte + 1)))
                    .contains(L("CODE-128:123456789.01 B")));
}

}  // namespace

}  // namespace test_cimkek
