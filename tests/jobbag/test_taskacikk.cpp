// A job bag's article lines on the test server: the import by column names
// and by descriptions, refused rows, the header template pasted back, the
// import in one transaction; the line editor's defaults; and the article
// page in the editor: serials, copies, renumbering, deletion leaving the
// requisition marked deleted, requisitions following their line, and the
// lines taken onto the invoice items.
#include "jobbag/jobbaginit.h"
#include "hooks/stockhooks.h"
#include "hooks/kommunikaciohooks.h"
#include "communication/followup/todolezaras.h"
#include "dispatch/dispatchinit.h"
#include "jobbag/taska.h"
#include "jobbag/taskacikk.h"
#include "jobbag/szamlaarak.h"
#include "jobbag/taskacikkimport.h"
#include "jobbag/taskaklisediszpo.h"
#include "jobbag/ujtaska.h"
#include "jobbag/ujtaskacikk.h"
#include "jobbag/ujtaskaszamla.h"
#include "jobbag/vevokarucikkek.h"

#include "base/kxtextdataobject.h"
#include "partners/iranyitoszam.h"
#include "costing/engine/gyekdatamodule.h"
#include "finishedgoods/finishedgoodsinit.h"
#include "framework/kommunikacioszolgaltatas.h"
#include "framework/tervix_zarolasok.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixdiszpodata.h"
#include "framework/tervixjogok.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixopciotabla.h"
#include "stock/engine/stockinit.h"
#include "stock/engine/tervixbizonylatgenerator.h"
#include "stock/engine/tervixkeszletrutinok.h"
#include "stock/items/stockitemsinit.h"
#include "tests/support/pdfpreview.h"
#include "ui/frmgetvalue.h"
#include "ui/frmtervixsqlfuttatas.h"
#include "platform/core/datetime.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "platform/editors/editors.h"
#include "platform/gui/dialogs.h"
#include "platform/grid/cxgrid.h"
#include "tests/stock/keszletinvariansok.h"
#include "tests/support/businesssuite.h"
#include "ui/guidatamodule.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <memory>
#include "platform/core/utf8.h"

namespace test_taskacikk {

namespace {

// Converts for gtest, which prints a std::string readably when a comparison fails.
std::string S(const QString& s)
{
    return s.toStdString();
}

// Builds the import's input from text as it would stand on the clipboard: cells divided by tabs,
// quotes around cells that need them, the first line as header. The delimiter and the quote have
// to be set before the text is loaded.
TKXTextDataObject Tabla(const QString& Szoveg)
{
    TKXTextDataObject t;
    t.SetDelimiter(L("\t"));
    t.SetQuote(L("\""));
    t.LoadFromCSVString(Szoveg);
    return t;
}

// Fixture around one job bag, code 10 and number T-10, with its job 100. The lock connection lasts
// for the suite; installation, user, tables, rights and the GUI data module are set for each test.
// The forms stay alive between tests unless a derived fixture releases them.
class TaskaCikkek : public tvxtest::BusinessSuite {
public:
    static void SetUpTestSuite()
    {
        tvxtest::BusinessSuite::SetUpTestSuite();
        Db().Exec(L("insert into felhasznalo (kod, userkod, nev) values (950, 'teszt', 'Teszt Elek')"));
        TTervix_Kapcs_Parameterek p;
        GlobalZarolasObjektum()->Alapertelmezett_Alkalmazas_Infok_Generalasa(p);
        GlobalZarolasObjektum()->Kapcsolat_Inicializalas(p);
        // User 950 is the row inserted above and the same one FUser sets for the tests, so the
        // lock connection and the program agree about who is working.
        GlobalZarolasObjektum()->Kapcsolat_Felhasznalo_Beallitas(950, QStringLiteral("teszt"));
    }
    static void TearDownTestSuite()
    {
        // The forms made during the suite go first, while the lock connection and the database are
        // still there.
        TaskaCikk::TaskaCikkFormFelszabaditas();
        Taska::TaskaSzerkesztoFelszabaditas();
        UjTaska::UjTaskaFelszabaditas();
        GlobalZarolasObjektum()->Kapcsolat_Zarasa(false);
        tvxtest::BusinessSuite::TearDownTestSuite();
    }

protected:
    // gtest makes a new fixture object for each test, so these scopes hold for one test. Members
    // are built in this order and destroyed in reverse.
    tvxtest::TInstallationScope FNyomda{300};
    tvxtest::TUserScope FUser{950, L("Teszt Elek")};
    tvxtest::TKonstansScope FKonstans;
    // A table written by a test must be in this list or be emptied by the test or its fixture. The
    // voucher tables and the customer orders, for example, are not here, and the derived fixtures
    // delete them.
    tvxtest::TTruncateEachTest FUres{
        Db(), {"taska", "munka", "tag", "taskacikkek", "terhel", "szamla", "partner", "naplo", "autolog", "vtsz",
               "termekdij", "karucikk", "tvxdb_zarolasok", "taskatodo", "allapot", "taskateg", "cikk", "szallit", "nev", "ajanlat", "bemunka", "vridegencikk"}};

    void SetUp() override
    {
        // These values come back in the expected rows: tariff number 4911, product fee 3, VAT 27,
        // order number PO-1, delivery on 12-20, 250 to a box, and the size 210 x 297 x 5 from the
        // job. Changing one changes many results below.
        Db().Exec(L("insert into allapot (kod, nev) values (0, 'Új');"
                    "insert into partner (code, company) values (501, 'Plakát Kft.');"
                    "insert into termekdij (kod, nev) values (3, 'Papír');"
                    "insert into vtsz (kod, nev, afa) values ('4911', 'Nyomtatvány', 27), ('4901', 'Könyv', 5);"
                    "insert into taska (szam, taskaszam, partner, cim, allapot, vtsz, termekdij, afa, rendszam,"
                    " szallitas, csomagolas) values (10, 'T-10', 501, 'Naptár', 0, '4911', 3, 27, 'PO-1',"
                    " '2026-12-20', '250');"
                    "insert into munka (kod, taska, verzio, cim, pld, meretx, merety, meretz) values"
                    " (100, 10, 0, 'Naptár', 1000, 210, 297, 5)"));
        TervixJogok::FelhasznaloJogai() = {6, 85};
        GetGyekData();
        // FGui owns the data module and the global only points to it, so TearDown clears the
        // global before the object is destroyed.
        FGui = std::make_unique<TGuiAdatmodul>();
        GuiAdatmodul = FGui.get();
        JobbagInit::Initialization();
    }
    // The editor form is reused, so it is left without a pending edit, open tables or a lock.
    // Cancelling comes first, because closing the tables can save a row that is still being
    // edited.
    void TearDown() override
    {
        if (TTaskaForm* f = Taska::TaskaForm()) {
            if (f->Taska->Active() && f->Taska->State() != dsBrowse)
                f->Taska->Cancel();
            f->TablakBezarasa();
            f->Taska->Close();
            f->ZarFeloldas();
            f->hide();
        }
        TervixJogok::FelhasznaloJogai().clear();
        GuiAdatmodul = nullptr;
        FGui.reset();
    }
    // Rows joined by line breaks, with none at the end; a query without rows gives an empty text.
    static QString Sorok(const QString& Sql) { return Db().QueryRows(Sql).join(L("\n")); }
    // The article page on job bag T-10 in the editor.
    static TTaskaCikkForm* Lap()
    {
        // Loads the job bag afresh, so rows written before the call are on the page. Rows written
        // after it need Megnyitas. The function returns a value and therefore cannot use ASSERT;
        // callers that go on to use the page should check for null themselves.
        Taska::TaskaSzerkesztoLetrehozas();
        TTaskaForm* f = Taska::TaskaForm();
        EXPECT_TRUE(f->GetTaska(L("T-10")));
        EXPECT_TRUE(f->ValasztNode(L("termekadatok")));
        TTaskaCikkForm* l = TaskaCikk::TaskaCikkFormHaVan();
        EXPECT_NE(l, nullptr);
        return l;
    }

private:
    std::unique_ptr<TGuiAdatmodul> FGui;
};

// --- import ---------------------------------------------------------------------------------

TEST_F(TaskaCikkek, ImportByColumnNamesAndByDescriptionsAlike)
{
    // The three headers name the columns by field name, by description, and by a mixture with
    // other letter case. The column "idegen" is unknown in each of them and has to be passed over
    // without an error.
    const char* fejlecek[] = {"cikkszam\tdb\tnev\tidegen", "Cikkszám\tMennyiség\tMegnevezés\tidegen",
                              "CIKKSZAM\tMennyiség\tnev\tidegen"};
    for (const char* f : fejlecek) {
        SCOPED_TRACE(f);
        // Emptied in each round, otherwise the rows of the previous header would be counted too.
        Db().Exec(L("delete from taskacikkek"));
        const TaskaCikkImport::TEredmeny r =
            TaskaCikkImport::ImportCikkek(10, Tabla(L(f) + L("\r\nA-1\t500\tFalinaptár\tx\r\nA-2\t20\tAsztali\ty\r\n")));
        EXPECT_EQ(r.Sorok, 2);
        EXPECT_TRUE(r.Hibak.isEmpty()) << S(r.Hibak.join(L("|")));
        // The file has only number, quantity and name. The tariff number, the product fee and the
        // VAT are filled in from the job bag.
        EXPECT_EQ(S(Sorok(L("select concat_ws('|', taska, cikkszam, db, nev, vtsz, termekdij, afa) from taskacikkek"
                            " order by kod"))),
                  "10|A-1|500|Falinaptár|4911|3|27\n10|A-2|20|Asztali|4911|3|27");
    }
}

// A header with no known column reports every row empty and adds nothing;
// a row with a failed cell is left out whole, though later cells store.
TEST_F(TaskaCikkek, RefusedRowsAreReportedAndNotAdded)
{
    TaskaCikkImport::TEredmeny r = TaskaCikkImport::ImportCikkek(10, Tabla(L("egy\tketto\r\na\tb\r\nc\td\r\n")));
    EXPECT_EQ(r.Sorok, 0);
    EXPECT_EQ(S(r.Hibak.join(L("|"))), "Üres sor (1), nem tartalmazott megfelelő mezőket!|"
                                       "Üres sor (2), nem tartalmazott megfelelő mezőket!");
    // Three rows, three outcomes: "sok" is no number, so row 1 is refused although its name and
    // article number are good; the row of bare tabs gives neither a line nor a report; row 3 is
    // added. Row numbers in the messages count from 1 and leave out the header.
    r = TaskaCikkImport::ImportCikkek(10, Tabla(L("db\tnev\tcikkszam\r\nsok\tHibás\tH-1\r\n\t\t\r\n3\tJó\tJ-1\r\n")));
    EXPECT_EQ(r.Sorok, 1);
    ASSERT_EQ(r.Hibak.size(), 1) << S(r.Hibak.join(L("|")));
    EXPECT_TRUE(r.Hibak[0].startsWith(L("Importálási hiba az 1. sorban! Mező: db. Hibaüzenet:\r"))) << S(r.Hibak[0]);
    EXPECT_EQ(S(Sorok(L("select concat_ws('|', nev, db) from taskacikkek order by kod"))), "Jó|3");
    // 372: an empty article number fails its row, whatever comes after
    tvxtest::TInstallationScope ny(372);
    r = TaskaCikkImport::ImportCikkek(10, Tabla(L("cikkszam\tnev\r\n\tNincs szám\r\nK-1\tVan\r\n")));
    EXPECT_EQ(r.Sorok, 1);
    ASSERT_EQ(r.Hibak.size(), 1);
    EXPECT_EQ(S(r.Hibak[0]), "Importálási hiba az 1. sorban! Mező: cikkszam. Hibaüzenet:\rÜres cikkszám!");
    // Nothing was deleted between the two imports, so "Jó" from the earlier one stands beside
    // "Van".
    EXPECT_EQ(S(Sorok(L("select string_agg(nev, ',' order by kod) from taskacikkek"))), "Jó,Van");
}

// The rows written with one insert equal the rows of a post per line
// through the data set, the former way: a clean file of every column and a
// file of bad cells, empty cells left to the columns' defaults, empty rows,
// quotes and accents.
TEST_F(TaskaCikkek, TheImportStoresWhatAPostPerLineStored)
{
    // The former way: the line appended to a data set of the table and posted.
    const auto soronkent = [](int Taska, const TKXTextDataObject& T) {
        // The result is collected in the same structure as the import's, so that the counts and
        // the messages can be compared directly.
        TaskaCikkImport::TEredmeny r;
        const QString vtsz = Db().QueryValue(QStringLiteral("select coalesce(vtsz, '') from taska where szam = %1").arg(Taska));
        // The condition 1=0 opens the data set without rows: it is needed for its columns and for
        // appending. The key comes from the table's sequence.
        std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, L("select * from taskacikkek where 1=0"), true,
                                                          L("kod"), L("taskacikkek_kod_seq")));
        q->SetUpdatingTable(L("taskacikkek"));
        q->Open();
        int darab = 0;
        const TaskaCikkImport::TMezo* mezok = TaskaCikkImport::Mezok(darab);
        for (int sor = 0; sor < T.Count(); ++sor) {
            q->Append();
            q->FieldByName(L("taska"))->SetAsInteger(Taska);
            // adat means that at least one cell was stored, hibas that at least one was refused. A
            // row is posted only with the first and without the second; a row with neither is
            // reported as empty.
            bool adat = false, hibas = false;
            for (int i = 0; i < darab; ++i) {
                const QString nev = QString::fromLatin1(mezok[i].Nev), leiras = QString::fromUtf8(mezok[i].Leiras);
                // The field name is tried before the description. A column found under neither is
                // skipped, and the name that matched is the one shown in the messages.
                const QString fejlec = T.IsFieldExists(nev) ? nev : T.IsFieldExists(leiras) ? leiras : QString();
                if (fejlec.isEmpty())
                    continue;
                const QString ertek = T.GetValues(sor, fejlec).trimmed();
                // An empty cell is not assigned at all, so the column keeps its default instead of
                // getting an empty text or a zero.
                if (ertek.isEmpty())
                    continue;
                // The exception is caught cell by cell and the loop goes on, so a row with two bad
                // cells gives two messages, as H-5 with its "x" and "y" does below.
                try {
                    q->FieldByName(nev)->SetAsString(ertek);
                    adat = true;
                } catch (const std::exception& e) {
                    r.Hibak << L("Importálási hiba az ") + QString::number(sor + 1) + L(". sorban!") + L(" Mező: ") +
                                   fejlec + L(".") + L(" Hibaüzenet:\r") + QString::fromUtf8(e.what());
                    hibas = true;
                }
            }
            if (!adat && !hibas)
                r.Hibak << L("Üres sor (") + QString::number(sor + 1) + L("), nem tartalmazott megfelelő mezőket!");
            // The record was already appended when the cells were read, so it must be cancelled
            // before the next row begins.
            if (!adat || hibas) {
                q->Cancel();
                continue;
            }
            // What the file does not bring: the tariff number read from the job bag, and 3 and 27,
            // the product fee and VAT that SetUp gives to T-10.
            q->FieldByName(L("vtsz"))->SetAsString(vtsz);
            q->FieldByName(L("termekdij"))->SetAsInteger(3);
            q->FieldByName(L("afa"))->SetAsFloat(27);
            q->Post();
            ++r.Sorok;
        }
        return r;
    };
    // The key is used for the order but not selected: the sequence runs on between the two
    // imports, so the keys differ while the contents must not.
    const QString oszlopok = L(
        "select concat_ws('|', taska, sorszam, cikkszam, rendszam, nev, db, pld, ar, vtsz, afa, termekdij, suly,"
        " dobozban, tobblet, meretx, merety, meretz, meret, szin, terj, info, ean, ean2, produkcio, memo, cikk_kod)"
        " from taskacikkek order by kod");
    // A header of every column with four rows: one with every cell filled and doubled quotes in
    // its name, one nearly empty, one of tabs only, one partly filled. The decimal commas and the
    // accents belong to what is compared.
    const QString tiszta =
        TaskaCikkImport::FejlecSablon() +
        L("\r\nC-1\tR-1\t\"Poszter \"\"A\"\"\"\t12\tdb\t150,5\t80\t599\t7\t100\t200\t3\tA4\t4+0\t2\t50\t5\t5999\tmegj\t4\tleírás"
          "\r\nC-2\t\tÁrvíztűrő\t0,125\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t"
          "\r\n\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t"
          "\r\nC-4\tR-4\tNév\t1000\tív\t0,1\t0,2\t\t\t1,5\t2,5\t\t\t\t\t7\t0\t\t\t\t\r\n");
    // Here letters stand in number columns, some cells are empty, one row has only tabs, and some
    // rows between the bad ones are good, so the comparison covers what follows a refused row too.
    const QString hibas = L("cikkszam\tdb\tdobozban\tar\tnev\r\nH-1\tsok\t1\t2\tA\r\nH-2\t3\t2.5\t\tB\r\nH-3\t4\t\t-1\tC\r\n"
                            "\t\t\t\t\r\nH-5\t5\tx\ty\tE\r\nH-6\t1,75\t3\t0\tF\r\nH-7\t2\t4\t3,5\tG\r\n");
    for (const QString& f : {tiszta, hibas}) {
        SCOPED_TRACE(f.left(40).toStdString());
        Db().Exec(L("delete from taskacikkek"));
        // The old way runs first and its rows are kept as text, because the table is emptied
        // before the new import writes to it.
        const TaskaCikkImport::TEredmeny regi = soronkent(10, Tabla(f));
        const QString regiSorok = Sorok(oszlopok);
        Db().Exec(L("delete from taskacikkek"));
        const TaskaCikkImport::TEredmeny uj = TaskaCikkImport::ImportCikkek(10, Tabla(f));
        EXPECT_EQ(uj.Sorok, regi.Sorok);
        EXPECT_EQ(uj.Hibak, regi.Hibak);
        EXPECT_EQ(S(Sorok(oszlopok)), S(regiSorok));
        // Keeps the comparison from passing on two empty results.
        EXPECT_GE(uj.Sorok, 3);
    }
}

TEST_F(TaskaCikkek, TheHeaderTemplatePastedBackImportsAll21Columns)
{
    // The form is used without being shown, so the job bag it would get from its caller is set by
    // hand, and the handlers are called directly.
    QApplication::clipboard()->clear();
    TTaskaCikkImportForm f;
    f.FTaska = 10;
    f.cxButton2Click();
    const QString sablon = QApplication::clipboard()->text();
    // A line of 21 column names holds 20 tabs. With no line break at its end, the user's rows can
    // be put under it after a single break, as is done next.
    EXPECT_EQ(sablon.split(u'\t').size(), 21);
    EXPECT_FALSE(sablon.endsWith(u'\n'));
    const QString adat = L("C-9\tR-9\tPoszter\t12\tdb\t150\t80\t599\t7\t100\t200\t3\tA4\t4+0\t2\t50\t5\t5999\t"
                           "megj\t4\tleírás");
    QApplication::clipboard()->setText(sablon + L("\r\n") + adat + L("\r\n"));
    TDialogScript s;
    // The count in the question leaves out the header: two lines on the clipboard are one item.
    s.Expect(L("A vágólapon 1 tétel szerepel. Betölti a listát a táskához?"), L("Igen"), TDialogScript::Exact);
    s.Expect(L("A felvett sorok száma: 1"), L("OK"), TDialogScript::Exact);
    f.actClipBoardImportExecute();
    EXPECT_TRUE(s.Ok()) << S(s.Report());
    EXPECT_EQ(f.ModalResult(), mrOk);
    // The columns are listed in the order of the template, so the expected text is simply the
    // pasted row with bars in place of tabs. A column stored under the wrong name would show up as
    // two swapped values.
    EXPECT_EQ(S(Sorok(L("select concat_ws('|', cikkszam, rendszam, nev, db, pld, ar, suly, ean, produkcio, meretx,"
                        " merety, meretz, meret, szin, terj, dobozban, tobblet, ean2, info, sorszam, memo)"
                        " from taskacikkek"))),
              "C-9|R-9|Poszter|12|db|150|80|599|7|100|200|3|A4|4+0|2|50|5|5999|megj|4|leírás");
    // an empty clipboard and one without data rows
    TDialogScript s2;
    // Two different refusals: a cleared clipboard is not a table at all, while the bare template
    // is a valid table without rows. Neither gets as far as the question.
    QApplication::clipboard()->clear();
    s2.Expect(L("Nem megfelelő vágólap formátum!"), L("OK"), TDialogScript::Exact);
    f.actClipBoardImportExecute();
    QApplication::clipboard()->setText(sablon);
    s2.Expect(L("Üres adathalmaz!"), L("OK"), TDialogScript::Exact);
    f.actClipBoardImportExecute();
    EXPECT_TRUE(s2.Ok()) << S(s2.Report());
}

TEST_F(TaskaCikkek, AnImportFailingAtAnyStatementLeavesEveryTable)
{
    const TKXTextDataObject t = Tabla(L("cikkszam\tdb\r\nA\t1\r\nB\t2\r\nC\t3\r\n"));
    // The action counts as successful only when it reports three lines. The lower bound on n shows
    // that failures were really tried, at several statements.
    const int n = keszletinvariansok::HibaMindenUtasitasnal(Conn(), [&] {
        return TaskaCikkImport::ImportCikkek(10, t).Sorok == 3;
    });
    EXPECT_GE(n, 4);
    // Exactly the three rows of the one run that succeeded. A failed run that had left a row would
    // raise the number.
    EXPECT_EQ(Db().QueryValue(L("select count(*) from taskacikkek")), L("3"));
}

// --- the line editor ------------------------------------------------------------------------

TEST_F(TaskaCikkek, TheLineEditorTakesTheJobBagsDefaultsAndAFinishedGoodsItemsData)
{
    Lap();
    // The item differs from the job bag in its sizes, tariff number and price, so the expected
    // rows show which source each value came from.
    Db().Exec(L("insert into karucikk (kod, cikkszam, nev, vtsz, listaar, meret_x, meret_y, meret_z, termekdij) values"
                " (7, 'K-7', 'Készáru', '4901', 990, 100, 150, 2, 3)"));
    // Four windows are listed for the four calls further down, in the same order: two new lines
    // saved as offered, one change, one cancelled.
    TDialogScript s;
    s.ExpectForm(L("TUjTaskaCikkForm"), [](TForm* f) {
        auto* d = qobject_cast<TUjTaskaCikkForm*>(f);
        d->cxButton6Click();
        return d->ModalResult();
    });
    s.ExpectForm(L("TUjTaskaCikkForm"), [](TForm* f) {
        auto* d = qobject_cast<TUjTaskaCikkForm*>(f);
        d->cxButton6Click();
        return d->ModalResult();
    });
    // a tariff number not in the code table keeps the VAT
    s.ExpectForm(L("TUjTaskaCikkForm"), [](TForm* f) {
        auto* d = qobject_cast<TUjTaskaCikkForm*>(f);
        // 9999 is not among the tariff numbers of SetUp, so no VAT can be looked up for it and the
        // 18 typed in has to survive the saving.
        d->Taskacikkek->FieldByName(L("vtsz"))->SetAsString(L("9999"));
        d->Taskacikkek->FieldByName(L("afa"))->SetAsFloat(18);
        d->cxButton6Click();
        return d->ModalResult();
    });
    s.ExpectForm(L("TUjTaskaCikkForm"), L("Mégsem"));
    // Code 0 asks for a new line. The order number is passed with spaces around it and is stored
    // trimmed, as "PO-2".
    EXPECT_TRUE(UjTaskaCikk::TaskaCikkSzerkesztes(0, 10, 1, 0, L(" PO-2 ")));
    EXPECT_TRUE(UjTaskaCikk::TaskaCikkSzerkesztes(0, 10, 2, 7, QString()));
    // The highest key is the line the second call made, so the third call changes that line and
    // adds none. That is why two rows come out of four calls.
    const int harmadik = Db().QueryValue(L("select max(kod) from taskacikkek")).toInt();
    EXPECT_TRUE(UjTaskaCikk::TaskaCikkSzerkesztes(harmadik, 10, 2, 0, QString()));
    // A cancelled editor answers false, and serial 3 does not appear in the table.
    EXPECT_FALSE(UjTaskaCikk::TaskaCikkSzerkesztes(0, 10, 3, 0, QString()));
    EXPECT_TRUE(s.Ok()) << S(s.Report());
    EXPECT_EQ(S(Sorok(L("select concat_ws('|', taska, sorszam, vtsz, termekdij, afa, dobozban, meretx, merety, meretz,"
                        " coalesce(rendszam, '-'), keszarucikkkod, coalesce(cikkszam, '-'), coalesce(ar, 0))"
                        " from taskacikkek order by kod"))),
              "10|1|4911|3|27|250|210|297|5|PO-2|0|-|0\n"
              "10|2|9999|3|18|250|100|150|2|-|7|K-7|990");
}

// A finished-goods item without sizes gives a line of sizes 0, not a
// refusal of the required size columns.
TEST_F(TaskaCikkek, AFinishedGoodsItemWithoutSizesGivesALineOfSizesZero)
{
    Lap();
    Db().Exec(L("insert into karucikk (kod, cikkszam, nev, listaar) values (8, 'K-8', 'Méret nélkül', 10)"));
    TDialogScript s;
    s.ExpectForm(L("TUjTaskaCikkForm"), [](TForm* f) {
        auto* d = qobject_cast<TUjTaskaCikkForm*>(f);
        d->cxButton6Click();
        return d->ModalResult();
    });
    EXPECT_TRUE(UjTaskaCikk::TaskaCikkSzerkesztes(0, 10, 2, 8, QString()));
    EXPECT_TRUE(s.Ok()) << S(s.Report());
    // As concat_ws drops nulls, three zeros in the text prove that zeros were stored and not
    // nulls.
    EXPECT_EQ(S(Sorok(L("select concat_ws('|', keszarucikkkod, meretx, merety, meretz) from taskacikkek"
                        " where keszarucikkkod = 8"))),
              "8|0|0|0");
}

// --- the page -------------------------------------------------------------------------------

TEST_F(TaskaCikkek, ThePageNumbersCopiesRenumbersAndBoldsItsNode)
{
    TTaskaCikkForm* l = Lap();
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->KovetkezoSorszam(), 1);
    EXPECT_FALSE(Taska::TaskaForm()->Node(L("termekadatok"))->tcBold);
    {
        // The handlers are called on an empty list. An empty script that stays Ok means that none
        // of them opened a dialog.
        TDialogScript s;   // no line: nothing asked, nothing done
        l->btnMasolasClick();
        l->btnTorlesClick();
        l->btnSzamlaraClick();
        EXPECT_TRUE(s.Ok()) << S(s.Report());
    }
    // The serials are out of order on purpose. The rows come with their own keys, which does not
    // move the sequence, so setval puts it to 2; otherwise the copy would ask for key 1 and
    // collide.
    Db().Exec(L("insert into taskacikkek (kod, taska, sorszam, nev, db, tcikk_terhelkod, tcikk_szallitva) values"
                " (1, 10, 5, 'Első', 10, 0, 0), (2, 10, 2, 'Második', 20, 0, 4);"
                "select setval('taskacikkek_kod_seq', 2)"));
    // The rows were written past the form's data set, so the page has to read again before it can
    // see them.
    l->Megnyitas();
    EXPECT_TRUE(Taska::TaskaForm()->Node(L("termekadatok"))->tcBold);
    // The next serial is the highest one plus one, 5 + 1 = 6, not the number of lines plus one.
    EXPECT_EQ(l->KovetkezoSorszam(), 6);
    // The page's commands work on the current line, so the tests choose it by its key first.
    ASSERT_TRUE(l->Taskacikkek->Locate(L("kod"), 2));
    l->btnMasolasClick();
    // The copy takes name and quantity but begins with 0 delivered, though its original has 4, and
    // it gets the free serial 6 rather than 2.
    EXPECT_EQ(S(Sorok(L("select concat_ws('|', sorszam, nev, db, tcikk_szallitva) from taskacikkek where kod > 2"))),
              "6|Második|20|0");
    {
        TDialogScript s;
        s.Expect(L("Valóban átsorszámozza a listát?"), L("Igen"), TDialogScript::Exact);
        l->btnSorszamozasClick();
        EXPECT_TRUE(s.Ok()) << S(s.Report());
    }
    // the grid's order, by serial: Második (2), Első (5), the copy (6)
    EXPECT_EQ(S(Sorok(L("select string_agg(nev || sorszam, ',' order by sorszam) from taskacikkek"))),
              "Második1,Első2,Második3");
}

// J2: a line's requisition keeps the line's quantity and the job bag's
// deadline after every change; a deleted line leaves it in state 4.
TEST_F(TaskaCikkek, RequisitionsFollowTheirLineAndADeletedLineLeavesItDeleted)
{
    Db().Exec(L("insert into cikk (kod, cikkszam, nev) values (40, 'P-40', 'Papír')"));
    Db().Exec(L("insert into taskacikkek (kod, taska, sorszam, nev, db, cikk_kod, meretx, merety, suly, pld) values"
                " (1, 10, 1, 'Doboz', 120.6, 40, 300.7, 400.2, 12.9, 'db'), (2, 10, 2, 'Címke', 5, 0, 0, 0, 0, 'db')"));
    TTaskaCikkForm* l = Lap();
    ASSERT_NE(l, nullptr);
    ASSERT_TRUE(l->Taskacikkek->Locate(L("kod"), 1));
    const int terhel = l->TaskaCikkterhelesre();
    ASSERT_GT(terhel, 0);
    // The requisition holds whole numbers rounded to the nearest: 300.7 to 301, 400.2 to 400, 12.9
    // to 13 and 120.6 to 121. Its date is the job bag's delivery date and its tag is the line's
    // key with a minus sign.
    EXPECT_EQ(S(Sorok(L("select concat_ws('|', taska, datum::date, cikk, x, vagottx, y, vagotty, nev, suly, me,"
                        " allapot, vagas, db, tag) from terhel"))),
              "10|2026-12-20|40|301|301|400|400|Doboz|13|db|0|1|121|-1");
    ASSERT_TRUE(l->Taskacikkek->Locate(L("kod"), 2));
    EXPECT_EQ(l->TaskaCikkterhelesre(), 0) << "a line without a stock article";
    const auto j2 = [] {
        return Sorok(L("select concat_ws('|', t.db, t.datum::date) = concat_ws('|', c.db, k.szallitas::date)"
                       " from taskacikkek c join terhel t on t.kod = c.tcikk_terhelkod join taska k on k.szam = c.taska"));
    };
    // The call above returned the new requisition's code; the test writes it into the line itself
    // and reads the list again, so that the change below finds a linked line.
    Db().Exec(L("update taskacikkek set tcikk_terhelkod = %1 where kod = 1").arg(terhel));
    l->Megnyitas();
    ASSERT_TRUE(l->Taskacikkek->Locate(L("kod"), 1));
    l->Taskacikkek->Edit();
    l->Taskacikkek->FieldByName(L("db"))->SetAsFloat(333);
    // Saving the line is enough to carry the 333 over to its requisition; no button is pressed.
    l->Taskacikkek->Post();
    EXPECT_EQ(S(j2()), "t");
    EXPECT_EQ(Db().QueryValue(L("select db from terhel")), L("333"));
    {
        TDialogScript s;
        s.Expect(L("Valóban felveszi az összes cikket az anyagigénylés listára?"), L("Igen"), TDialogScript::Exact);
        l->btnTerhelesreClick();
        EXPECT_TRUE(s.Ok()) << S(s.Report());
    }
    EXPECT_EQ(Db().QueryValue(L("select count(*) from terhel")), L("2")) << "one more, for the stock line only";
    ASSERT_TRUE(l->Taskacikkek->Locate(L("kod"), 1));
    {
        TDialogScript s;
        s.Expect(L("Valóban törli a kiválasztott sort?"), L("Igen"), TDialogScript::Exact);
        l->btnTorlesClick();
        EXPECT_TRUE(s.Ok()) << S(s.Report());
    }
    EXPECT_EQ(S(Sorok(L("select string_agg(kod::text, ',' order by kod) from taskacikkek"))), "2");
    // The line is gone but its requisition stays as a row in state 4, so the number of
    // requisitions does not fall.
    EXPECT_EQ(S(Sorok(L("select allapot from terhel where kod = %1").arg(terhel))), "4");
    EXPECT_EQ(Db().QueryValue(L("select count(*) from terhel")), L("2"));
}

TEST_F(TaskaCikkek, LinesOntoTheInvoiceItems)
{
    struct Eset { double db, suly, kg; };
    // The weight is quantity times piece weight in grams, given in kilograms and rounded. 3 pieces
    // of 333.333 g are 0.999999 kg and give 1.0; 7 of 0.7 g are 0.0049 kg and give 0.0.
    for (const Eset& e : {Eset{1000, 12.5, 12.5}, Eset{3, 333.333, 1.0}, Eset{7, 0.7, 0.0}, Eset{0, 50, 0}})
        EXPECT_DOUBLE_EQ(TaskaCikk::SzamlaKg(e.db, e.suly), e.kg) << e.db << " " << e.suly;
    // The name is put together from parts: the article number if there is one, and the order
    // number only when it differs from the job bag's. In the second case the number is empty and
    // both order numbers are PO-1, so the bare name remains.
    EXPECT_EQ(S(TaskaCikk::SzamlaNev(L("Doboz"), L("D-1"), L("PO-9"), L("PO-1"))), "Doboz Cikkszám: D-1 Rend.szám: PO-9");
    EXPECT_EQ(S(TaskaCikk::SzamlaNev(L("Doboz"), QString(), L("PO-1"), L("PO-1"))), "Doboz");
    Db().Exec(L("insert into taskacikkek (kod, taska, sorszam, nev, cikkszam, rendszam, db, suly, ar, vtsz, afa,"
                " termekdij) values (1, 10, 1, 'Doboz', 'D-1', 'PO-1', 1000, 12.5, 45.5, '4911', 27, 3),"
                " (2, 10, 2, 'Címke', '', 'PO-7', 10, 0, 2, '4901', 5, 3)"));
    TTaskaCikkForm* l = Lap();
    ASSERT_NE(l, nullptr);
    TDialogScript s;
    s.Expect(L("Valóban felveszi az összes cikket számlázandó tételnek?"), L("Igen"), TDialogScript::Exact);
    l->btnSzamlaraMindClick();
    EXPECT_TRUE(s.Ok()) << S(s.Report());
    EXPECT_EQ(S(Sorok(L("select concat_ws('|', taska, nev, vtsz, afa, db, termekdij, kg, netto) from szamla"
                        " order by kod"))),
              "10|Doboz Cikkszám: D-1|4911|27.00|1000.00|3|12.50|45.5000\n"
              "10|Címke Rend.szám: PO-7|4901|5.00|10.00|3|0.00|2.0000");
    // one line through the invoice-line editor: OK posts it, "Mégsem" not
    Db().Exec(L("delete from szamla"));
    ASSERT_TRUE(l->Taskacikkek->Locate(L("kod"), 2));
    TDialogScript s2;
    s2.ExpectForm(L("TUjTaskaSzamlaForm"), [](TForm* f) {
        auto* d = qobject_cast<TUjTaskaSzamlaForm*>(f);
        // The item is already filled in from the current line when the editor opens, before
        // anything is saved.
        EXPECT_EQ(d->dsSzamla->DataSet()->FieldByName(L("nev"))->AsString(), L("Címke Rend.szám: PO-7"));
        d->btnOK->click();
        return d->ModalResult();
    });
    s2.ExpectForm(L("TUjTaskaSzamlaForm"), L("Mégsem"));
    l->btnSzamlaraClick();
    l->btnSzamlaraClick();
    EXPECT_TRUE(s2.Ok()) << S(s2.Report());
    // Two openings, one item: the cancelled one has to take its appended record back.
    EXPECT_EQ(S(Sorok(L("select concat_ws('|', nev, db) from szamla"))), "Címke Rend.szám: PO-7|10.00");
}

// The invoice-line editor: a tariff number takes its VAT, one not in the
// table keeps it; in 114 "szállítás" takes 6024 and the job category's VAT.
TEST_F(TaskaCikkek, TheInvoiceLineEditorTakesTheVatOfItsTariffNumber)
{
    // Category 5 points to tariff number 4819 with VAT 18, while 6024 itself has 27. The two
    // differ so that the end of the test can tell which one was used.
    Db().Exec(L("insert into vtsz (kod, nev, afa) values ('6024', 'Szállítás', 27), ('4819', 'Doboz', 18);"
                "insert into taskateg (kod, nev, vtsz) values (5, 'Doboz', '4819');"
                "update taska set kateg = 5 where szam = 10"));
    Lap();
    TTaskaForm* t = Taska::TaskaForm();
    t->CheckSzamlaOpen();
    TDataSet* sz = t->Szamla;
    // The editor works on this unsaved record, handed to it by SetSzamla. The test cancels the
    // record at the end, so nothing reaches the table.
    sz->Append();
    TUjTaskaSzamlaForm f;
    f.SetSzamla(sz);
    // A VAT of 10 belongs to none of the tariff numbers, so finding it again proves that it was
    // kept and not looked up.
    sz->FieldByName(L("afa"))->SetAsFloat(10);
    sz->FieldByName(L("vtsz"))->SetAsString(L("9999"));
    f.VTszComboClick();
    EXPECT_EQ(sz->FieldByName(L("afa"))->AsFloat(), 10.0);
    sz->FieldByName(L("vtsz"))->SetAsString(L("4901"));
    f.VTszComboClick();
    EXPECT_EQ(sz->FieldByName(L("afa"))->AsFloat(), 5.0);
    // The spaces around the word are deliberate: the comparison has to work without them.
    sz->FieldByName(L("nev"))->SetAsString(L(" szállítás "));
    f.DBComboBox1Click();   // not in 114: nothing
    EXPECT_EQ(sz->FieldByName(L("vtsz"))->AsString(), L("4901"));
    {
        // The scope ends with the block, so the special rule for 114 is switched on for this one
        // click.
        tvxtest::TInstallationScope ny(114);
        f.DBComboBox1Click();
    }
    EXPECT_EQ(sz->FieldByName(L("vtsz"))->AsString(), L("6024"));
    // 18 is the VAT of the category's tariff number 4819. The 27 of 6024 is not used, although
    // 6024 is the number now in the field.
    EXPECT_EQ(sz->FieldByName(L("afa"))->AsFloat(), 18.0);
    sz->Cancel();
}

// --- the delivery address page --------------------------------------------------------------

// The job bag's instruction edited in place, or a new one (type 1, one copy)
// that is saved only when typed into; "Megrendelő" takes the address of the
// ordering partner, the contact's mobile, else its phone, else the
// partner's; the postcode gives the city.
TEST_F(TaskaCikkek, TheDeliveryAddressPageFillsTheOrderersAddress)
{
    // The contact has a phone but no mobile, so the first fallback is tested at once. The second
    // one follows when the phone is set to null as well.
    Db().Exec(L("delete from szallit;"
                "update partner set zip = '7600', city = 'Pécs', street = 'Fő utca 1', adoszam = '12345678-2-02',"
                " tel = '+36 72 111' where code = 501;"
                "insert into nev (kod, partner, nev, tel, mobil) values (41, 501, 'Kiss Anna', '+36 72 222', null);"
                "update taska set nev = 41 where szam = 10"));
    Lap();
    TTaskaForm* t = Taska::TaskaForm();
    // the page on the job bag loaded anew; the editor's closing of its
    // tables saves the page's row
    const auto oldal = [t] {
        // Used once for each part of the test. The job bag is loaded again, so the page looks for
        // its instruction anew: it stands on a new record when there is none and on the saved one
        // when there is.
        EXPECT_TRUE(t->GetTaska(L("T-10")));
        EXPECT_TRUE(t->ValasztNode(L("termekadatok")));
        EXPECT_TRUE(t->ValasztNode(L("vrdiszpo")));
        return TaskaKliseDiszpo::TaskaKliseDiszpoFormHaVan();
    };
    TTaskaKliseDiszpoForm* d = oldal();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->udDiszpo->State(), dsInsert);
    // Closing is what saves the page. The new record is filled with defaults at this point, and
    // these alone must not count as something typed in.
    t->TablakBezarasa();   // left untouched: no instruction is made
    EXPECT_EQ(Db().QueryValue(L("select count(*) from szallit")), L("0"));
    d = oldal();
    d->btnMegrendeloClick();
    t->TablakBezarasa();
    EXPECT_EQ(S(Sorok(L("select concat_ws('|', taskaszam, tipus, pld, ceg, kontakt, tel, isz, varos, utca, adoszam)"
                        " from szallit"))),
              "10|1|1.00|Plakát Kft.|Kiss Anna|+36 72 222|7600|Pécs|Fő utca 1|12345678-2-02");
    Db().Exec(L("update nev set tel = null where kod = 41"));
    d = oldal();
    // The instruction saved above is found again, so the page edits it instead of beginning a
    // second one.
    EXPECT_EQ(d->udDiszpo->State(), dsEdit);
    d->btnMegrendeloClick();
    // With neither mobile nor phone on the contact, the partner's own number is used.
    EXPECT_EQ(d->udDiszpo->FieldByName(L("tel"))->AsString(), L("+36 72 111"));
    d->udDiszpo->FieldByName(L("isz"))->SetAsString(L("2000"));
    d->CimExit();
    EXPECT_EQ(d->udDiszpo->FieldByName(L("varos"))->AsString(), Iranyitoszam::Jegyzek().Varos(L("2000")));
    // The comparison above would also hold for two empty texts, so the city is checked to be
    // there.
    EXPECT_FALSE(d->udDiszpo->FieldByName(L("varos"))->AsString().isEmpty());
    d->udDiszpo->FieldByName(L("megjegyzes"))->SetAsString(L("x"));
    d->btnHozottAnyagClick();
    EXPECT_TRUE(d->udDiszpo->FieldByName(L("megjegyzes"))->IsNull());
    // a message about the instruction to the job bag's manager
    d->udDiszpo->FieldByName(L("memo"))->SetAsString(L("Raklapon"));
    QList<KommunikacioSzolgaltatas::TUjUzenetParameterek> uzenetek;
    // Takes the place of the message window and keeps what it would be opened with. It writes into
    // a local list, so it is taken off right after the click.
    KommunikacioHooks.UjUzenetMegnyitasProc = [&](const KommunikacioSzolgaltatas::TUjUzenetParameterek& p) {
        uzenetek << p;
        return true;
    };
    Db().Exec(L("update taska set userkod = 950 where szam = 10"));
    // The editor read its record before the update above, so the manager is set in the open record
    // too.
    t->Taska->FieldByName(L("userkod"))->SetAsInteger(950);
    d->btnUjUzenetClick();
    KommunikacioHooks.UjUzenetMegnyitasProc = nullptr;
    ASSERT_EQ(uzenetek.size(), 1);
    EXPECT_TRUE(uzenetek[0].Szoveg.startsWith(L("Diszpó: T-10"))) << S(uzenetek[0].Szoveg);
    EXPECT_TRUE(uzenetek[0].Szoveg.endsWith(L("\r\nCím: Plakát Kft.\r\n2000, ") + Iranyitoszam::Jegyzek().Varos(L("2000")) +
                                            L("\r\nFő utca 1\r\nMennyiség: 1 \r\nLeírás: Raklapon\r\nBelső: ")))
        << S(uzenetek[0].Szoveg);
    // The recipient, 950, is the job bag's manager set a few lines earlier.
    EXPECT_EQ(S(uzenetek[0].UzenetTipus + L("|") + uzenetek[0].Taskaszam + L("|") +
                QString::number(uzenetek[0].CimzettUser)),
              "TSK|T-10|950");
    // Still one row, with the changed phone and postcode: the closing updated the instruction
    // instead of adding another.
    t->TablakBezarasa();
    EXPECT_EQ(Db().QueryValue(L("select count(*) || '|' || max(tel) || '|' || max(isz) from szallit")),
              L("1|+36 72 111|2000"));
}

// --- the invoice prices -------------------------------------------------------------------

TEST_F(TaskaCikkek, InvoicePricesFromTheCalculationAndTheExtraItems)
{
    // Job 7700 is the calculation of quote 77: it has no job bag (taska -1) and the same version 0
    // as T-10. Price and quantity of the job bag start at 100 and 0, so it shows when they are
    // taken over.
    Db().Exec(L("insert into ajanlat (szam, partner, cim) values (77, 501, 'Naptár');"
                "update taska set ajanlat = 77, verzio = 0, ear = 100, szamlazni = 0 where szam = 10;"
                "insert into munka (kod, ajanlat, taska, verzio, cim, pld, kitotal, egyseg, memo1) values"
                " (7700, 77, -1, 0, 'Naptár', 1500, 420000, 'Ft', 'Bemondani: 1500 db');"
                "insert into bemunka (munka, szoveg, ertek) values (7700, 'Stancszerszám', 15000), (7700, 'Üres', 0)"));
    TTaskaCikkForm* l = Lap();
    ASSERT_NE(l, nullptr);
    TTaskaForm* t = Taska::TaskaForm();
    bool megnyitva = false;
    TDialogScript s;
    // Presses the window's buttons from inside its own script step. The windows these buttons open
    // are listed after it, because they appear while this step is still running.
    s.ExpectForm(L("TSzamlaArakForm"), [&](TForm* f) {
        auto* d = qobject_cast<TSzamlaArakForm*>(f);
        megnyitva = true;
        EXPECT_EQ(d->bemondSQL->RecordCount(), 1) << "items of value 0 are not listed";
        d->SpeedButton1Click();
        d->SpeedButton2Click();
        d->btnEgysegarhozClick();
        d->btnEgysegarhozClick();
        d->btnEgyebSzamlazandoClick();
        d->btnUjTetelClick();
        return TModalResult(mrCancel);
    });
    s.ExpectForm(L("TUjTaskaSzamlaForm"), L("OK"));
    s.ExpectForm(L("TUjTaskaSzamlaForm"), L("Mégsem"));
    // The call answers true although the window is closed with mrCancel, and what its buttons did
    // to price, quantity and items remains.
    EXPECT_TRUE(SzamlaArak::SzamlaArakMegnyitas(t));
    EXPECT_TRUE(s.Ok()) << S(s.Report());
    EXPECT_TRUE(megnyitva);
    // the offered price, then its item added twice; the offered quantity
    EXPECT_EQ(t->Taska->FieldByName(L("ear"))->AsFloat(), 450000.0);
    // The price above is the calculated 420000 plus 15000 twice, 450000; the quantity is the
    // calculation's 1500 copies.
    EXPECT_EQ(t->Taska->FieldByName(L("szamlazni"))->AsFloat(), 1500.0);
    // One item only: the extra item saved with OK, at 1 piece and net 15000. The item begun by
    // btnUjTetelClick was cancelled and left nothing.
    EXPECT_EQ(S(Sorok(L("select concat_ws('|', taska, nev, db, me, netto, vtsz, afa) from szamla"))),
              "10|Stancszerszám|1.00|db|15000.0000|4911|27.00");
    // a deletion the database refuses is shown, and the row stays
    Db().Exec(L("create function szamla_zarolt() returns trigger language plpgsql as"
                " $$ begin raise exception 'a tétel zárolt'; end $$;"
                "create trigger szamla_zarolt before delete on szamla for each row execute function szamla_zarolt()"));
    // A second form, not shown, bound by hand to the editor's open data sets so that the delete
    // button can be tried alone.
    TSzamlaArakForm f;
    f.Bind(t->Taska, t->Szamla);
    t->Szamla->First();
    TDialogScript s2;
    s2.Expect(L("Valóban törli a tételt?"), L("Igen"), TDialogScript::Exact);
    s2.Expect(L("a tétel zárolt"), L("OK"));
    f.btnTorlesClick();
    EXPECT_TRUE(s2.Ok()) << S(s2.Report());
    // Dropped by hand, because a trigger left on the table would make deletions of invoice items
    // fail in later tests. The checks before it are EXPECTs, which let the test run on, so this
    // line is reached even when they fail.
    Db().Exec(L("drop trigger szamla_zarolt on szamla; drop function szamla_zarolt()"));
    EXPECT_EQ(Db().QueryValue(L("select count(*) from szamla")), L("1"));
    EXPECT_EQ(t->Szamla->RecordCount(), 1);
    // without a calculation
    Db().Exec(L("update taska set ajanlat = 78 where szam = 10"));
    // The prices taken over above are still pending in the open record. They are cancelled first,
    // and then the record is read again with quote 78, which has no calculation.
    t->Taska->Cancel();
    t->Taska->Refresh();
    TDialogScript s3;
    s3.Expect(L("A kalkuláció nem található!"), L("OK"), TDialogScript::Exact);
    Db().Exec(L("delete from munka where ajanlat = 77"));
    EXPECT_FALSE(SzamlaArak::SzamlaArakMegnyitas(t));
    EXPECT_TRUE(s3.Ok()) << S(s3.Report());
}

// --- lines from the customer's article list -----------------------------------------------

// A finished-goods job bag: the page hides the import and the invoice
// buttons and shows what was delivered; a line from the customer's list
// takes the customer's number and price (an expired price keeps the
// article's, said so) and gets a requisition of its own.
TEST_F(TaskaCikkek, AFinishedGoodsJobBagTakesItsLinesFromTheCustomersList)
{
    // The two articles differ from the customer's list in price: 20 against 55 and 25 against 66.
    // The first list price is valid for another 30 days, the second ended yesterday.
    Db().Exec(L("update taska set tas_keszaru = true where szam = 10;"
                "insert into cikk (kod, cikkszam, nev, vtsz, me, suly, x, y, elszamar) values"
                " (40, 'P-40', 'Doboz 100', '4901', 'db', 30, 120, 80, 20), (41, 'P-41', 'Doboz 200', '4911', 'db', 40,"
                " 160, 100, 25);"
                "insert into vridegencikk (vric_cikk, vric_partner, vric_cikkszam, vric_egysegar, vric_dev,"
                " vric_ervenyesseg_datuma, vric_aktiv) values (40, 501, 'V-100', 55, 'HUF', current_date + 30, true),"
                " (41, 501, 'V-200', 66, 'HUF', current_date - 1, true)"));
    TTaskaCikkForm* l = Lap();
    ASSERT_NE(l, nullptr);
    // The editor window is not shown in these tests, so isVisible would be false for everything on
    // it. isVisibleTo tells whether the button would be seen if the page were.
    EXPECT_FALSE(l->btnImport->isVisibleTo(l));
    EXPECT_FALSE(l->btnSzamlaraMind->isVisibleTo(l));
    EXPECT_TRUE(l->gvTaskaCikkek->FindItemByName(L("colLeszallitva"))->Visible());
    ASSERT_GT(l->TaskaKod(), 0);
    // Makes the script step that picks one row by the customer's number. The returned function
    // keeps just the pointer, which is sound for the string literals used here.
    const auto valaszt = [](const char* Vevoi) {
        return [Vevoi](TForm* f) {
            auto* d = qobject_cast<TVevoKAruCikkekForm*>(f);
            EXPECT_EQ(d->VevoCikk->RecordCount(), 2);
            EXPECT_TRUE(d->VevoCikk->Locate(L("vric_cikkszam"), L(Vevoi)));
            d->btnOKClick();
            return d->ModalResult();
        };
    };
    // The order is that of the three clicks: list and line editor; list, warning and line editor;
    // list cancelled. The warning comes before the line editor opens.
    TDialogScript s;
    s.ExpectForm(L("TVevoKAruCikkekForm"), valaszt("V-100"));
    s.ExpectForm(L("TUjTaskaCikkForm"), L("OK"));
    s.ExpectForm(L("TVevoKAruCikkekForm"), valaszt("V-200"));
    s.Expect(L("A partnerhez beállított egységár már nem érvényes!"), L("OK"), TDialogScript::Exact);
    s.ExpectForm(L("TUjTaskaCikkForm"), L("OK"));
    s.ExpectForm(L("TVevoKAruCikkekForm"), L("Mégsem"));
    l->btnVevoCikkszamClick();
    l->btnVevoCikkszamClick();
    l->btnVevoCikkszamClick();   // cancelled: nothing
    EXPECT_TRUE(s.Ok()) << S(s.Report());
    EXPECT_EQ(S(Sorok(L("select concat_ws('|', c.sorszam, c.cikk_kod, c.cikkszam, c.nev, c.pld, c.afa, c.termekdij,"
                        " c.suly, c.meretx, c.merety, c.ar, c.rendszam, t.tag = -c.kod, t.db = c.db, t.cikk)"
                        " from taskacikkek c join terhel t on t.kod = c.tcikk_terhelkod order by c.kod"))),
              "1|40|V-100|Doboz 100|db|5|3|30|120|80|55|PO-1|t|t|40\n"
              "2|41|V-200|Doboz 200|db|27|3|40|160|100|25|PO-1|t|t|41");
    // a customer without a list picks nothing
    int cikk = 0;
    TDialogScript s2;
    s2.ExpectForm(L("TVevoKAruCikkekForm"), [](TForm* f) {
        auto* d = qobject_cast<TVevoKAruCikkekForm*>(f);
        // OK without a row to choose leaves the result at mrNone, so the window would stay open;
        // it is then closed by cancelling.
        d->btnOKClick();   // no row: the list stays open
        EXPECT_EQ(d->ModalResult(), mrNone);
        return TModalResult(mrCancel);
    });
    EXPECT_FALSE(VevoKAruCikkek::VevoKAruCikkek_Valasztas(cikk, 999));
    EXPECT_TRUE(s2.Ok()) << S(s2.Report());
}

// --- finished goods ---------------------------------------------------------------------------

// The page with finished-goods packages on in the development module: job
// bag T-9 of the same partner has line A-1 linked to item 70; item 71 is
// numbered with the partner's prefix "PK" and A-2.
class TaskaCikkKeszaru : public TaskaCikkek {
protected:
    void SetUp() override
    {
        // The base set-up comes first, because the rows below refer to its partner and job bag.
        TaskaCikkek::SetUp();
        TaskaCikk::TaskaCikkFormFelszabaditas();   // made again with finished goods on
        // The module flag and the program code are globals, so the former values are kept and
        // given back in TearDown.
        FRegiModul = TervixCommonTools::ModulJelzok.KaruCsomagAktiv;
        FRegiProgram = TervixCommonTools::ProgramKod;
        TervixCommonTools::ModulJelzok.KaruCsomagAktiv = true;
        TervixCommonTools::ProgramKod = L("TERVIXPRO_DEV");
        FinishedGoodsInit::Initialization();
        Opciok(1);
        Db().Exec(L("delete from karurendeltet; delete from karurendelfej;"
                    "update partner set karucikkprefix = 'PK' where code = 501;"
                    "insert into taska (szam, taskaszam, partner, cim, allapot) values (9, 'T-9', 501, 'Régi', 0);"
                    "insert into karucikk (kod, cikkszam, nev, partner) values (70, 'PK-A-1', 'Naptár A', 501),"
                    " (71, 'PK-A-2', 'Naptár B', 501);"
                    "insert into taskacikkek (kod, taska, sorszam, cikkszam, nev, db, keszarucikkkod) values"
                    " (90, 9, 1, 'A-1', 'Régi naptár', 100, 70), (1, 10, 1, 'A-1', 'Naptár A', 500, 0),"
                    " (2, 10, 2, 'A-2', 'Naptár B', 300, 0), (3, 10, 3, 'A-3', 'Naptár C', 200, 0);"
                    "select setval('taskacikkek_kod_seq', 100)"));
    }
    // The base TearDown still closes the editor with the page in it, so the page is released only
    // after that. Released here, it is built anew, with the flag off, for the next test that needs
    // it.
    void TearDown() override
    {
        TaskaCikk::KeszaruProcok.CikkValasztas = nullptr;
        Opciok(0);
        TervixCommonTools::ModulJelzok.KaruCsomagAktiv = FRegiModul;
        TervixCommonTools::ProgramKod = FRegiProgram;
        TaskaCikkek::TearDown();
        TaskaCikk::TaskaCikkFormFelszabaditas();
    }
    // Sets the default store, the default location and the numbering by prefix together. The
    // option table is global; 0 switches the three off again at the end.
    static void Opciok(int Ertek)
    {
        for (const char* n : {"def_karu_raktar", "def_karu_rakhely", "KeszaruCikk.CikkszamPrefix"})
            GlobalOpcioTabla()->WriteInt(L(n), Ertek);
    }
    // Shows the links of T-10 in one text, line key and item key, such as "1:70 2:0 3:0" where 0
    // means not linked.
    static QString Kapcsolt() { return Sorok(L("select string_agg(kod || ':' || keszarucikkkod, ' ' order by kod)"
                                               " from taskacikkek where taska = 10")); }
    bool FRegiModul = false;
    QString FRegiProgram;
};

TEST_F(TaskaCikkKeszaru, TheAutomaticLinkTakesThePartnersItemOrMakesOne)
{
    // The rows build on each other, since nothing is reset between them: the fourth makes the item
    // that the fifth finds already linked. Reordering them would change the expected counts.
    struct TEset {
        int Sor;
        bool Fejlesztoi;
        const char* Cikk;   // the line's item number afterwards, "" for none
        bool Kapcsolt;      // linked by this call
        const char* Tetelek;
    } esetek[] = {
        {1, false, "", false, "2"},        // outside the development module nothing
        {1, true, "PK-A-1", true, "2"},    // the earlier job bag's item
        {2, true, "PK-A-2", true, "2"},    // the item of the prefixed number
        {3, true, "PK-A-3", true, "3"},    // made from the newest line of the number
        {3, true, "PK-A-3", false, "3"},   // a linked line is left alone
    };
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Sor);
        TervixCommonTools::ProgramKod = e.Fejlesztoi ? L("TERVIXPRO_DEV") : L("TERVIXPRO");
        // The returned item code is positive only when this very call made a link; a line linked
        // earlier gives no code, though its item is still there.
        const int cikk = TaskaCikk::KeszaruAutoKapcsolas(e.Sor, true);
        // The inner select gives null for a line without an item, and coalesce turns that into the
        // empty text used in the table above.
        EXPECT_EQ(S(Sorok(QStringLiteral("select coalesce((select k.cikkszam from taskacikkek t join karucikk k on"
                                         " k.kod = t.keszarucikkkod where t.kod = %1), '')").arg(e.Sor))),
                  e.Cikk);
        EXPECT_EQ(cikk > 0, e.Kapcsolt);
        EXPECT_EQ(S(Sorok(L("select count(*) from karucikk"))), e.Tetelek);
    }
    EXPECT_EQ(S(Sorok(L("select concat_ws('|', nev, szamlazando) from karucikk where cikkszam = 'PK-A-3'"))),
              "Naptár C|t")
        << "a call-off item from the line";
}

// The automatic link is work of its own: inside an open transaction it is
// refused before any statement and the other goes on.
TEST_F(TaskaCikkKeszaru, TheAutomaticLinkIsRefusedInsideAnOpenTransaction)
{
    TervixCommonTools::ProgramKod = L("TERVIXPRO_DEV");
    // This outer transaction stands for work already going on when the link is called.
    TPgTransaction kulso(Conn());
    EXPECT_ANY_THROW(TaskaCikk::KeszaruAutoKapcsolas(2, true));
    // Asked inside the same transaction. PostgreSQL refuses further queries after a failed
    // statement, so an answer here shows that the transaction was not harmed, and the commit that
    // follows can succeed.
    EXPECT_EQ(S(Sorok(L("select count(*) from karucikk"))), "2");
    kulso.Commit();
    EXPECT_GT(TaskaCikk::KeszaruAutoKapcsolas(2, true), 0) << "alone it links";
}

TEST_F(TaskaCikkKeszaru, TheGroupLinksUnlinksAndMakesAnItemFromTheLine)
{
    TTaskaCikkForm* l = Lap();
    ASSERT_NE(l, nullptr);
    EXPECT_TRUE(l->gbKeszaru->isVisibleTo(l));
    EXPECT_TRUE(l->rbLehivasos->isVisibleTo(l));
    int partner = 0;
    // The item list's pick (the dispatch's window) stands in by the item it answers.
    TaskaCikk::KeszaruProcok.CikkValasztas = [&partner](int& Cikk, int Partner) {
        partner = Partner;
        Cikk = 70;
        return true;
    };
    ASSERT_TRUE(l->Taskacikkek->Locate(L("kod"), 1));
    EXPECT_EQ(l->btnHozzarendel->text(), L("Hozzárendel"));
    EXPECT_FALSE(l->btnKeszarucikk->isEnabled() || l->btnRendelesek->isEnabled());
    {
        TDialogScript s;
        // The button is disabled at this point, but its handler is called directly and has to
        // notice the missing item by itself.
        s.Expect(L("Nincs hozzárendelt készáru cikk!"), L("OK"), TDialogScript::Exact);
        l->btnRendelesekClick();
        EXPECT_TRUE(s.Ok()) << S(s.Report());
    }
    // Order 5 has item 70 twice and order 7 belongs to another job bag. Counting orders of T-10
    // gives 2, where counting rows would give 3 or 4.
    Db().Exec(L("insert into karurendelfej (kod, taska) values (5, 10), (6, 10), (7, 9);"
                "insert into karurendeltet (rendelfej, cikk) values (5, 70), (5, 70), (6, 70), (7, 70)"));
    l->btnHozzarendelClick();
    EXPECT_EQ(partner, 501);
    EXPECT_EQ(S(Kapcsolt()), "1:70 2:0 3:0");
    EXPECT_EQ(l->btnHozzarendel->text(), L("Leválaszt"));
    EXPECT_TRUE(l->btnKeszarucikk->isEnabled() && l->btnRendelesek->isEnabled());
    EXPECT_EQ(l->btnRendelesek->text(), L("2 rendelés")) << "the orders of this job bag";
    {
        TcxGridDBColumn* nev = l->gvTaskaCikkek->GetColumnByFieldName(L("nev"));
        TcxStyle* stilus = nullptr;
        l->gvTaskaCikkek->OnGetContentStyle(l->gvTaskaCikkek, l->gvTaskaCikkek->ViewData()->Rows(0), nev, stilus);
        EXPECT_NE(stilus, nullptr) << "the linked line's name stands out";
        stilus = nullptr;
        l->gvTaskaCikkek->OnGetContentStyle(l->gvTaskaCikkek, l->gvTaskaCikkek->ViewData()->Rows(1), nev, stilus);
        EXPECT_EQ(stilus, nullptr);
    }
    // "Nem" comes first on purpose: the question can appear a second time only if the link
    // survived the first answer.
    for (const char* v : {"Nem", "Igen"}) {
        TDialogScript s;
        s.Expect(L("A kijelölt táskacikk már készárucikkhez van kapcsolva!\nKívánja törölni ezt a kapcsolatot?"),
                 L(v), TDialogScript::Exact);
        l->btnHozzarendelClick();
        EXPECT_TRUE(s.Ok()) << S(s.Report());
    }
    EXPECT_EQ(S(Kapcsolt()), "1:0 2:0 3:0");
    EXPECT_EQ(l->btnRendelesek->text(), L("Rendelések"));

    // One of the two defaults missing is enough for the refusal. It is set back before the next
    // part, which needs both.
    GlobalOpcioTabla()->WriteInt(L("def_karu_rakhely"), 0);
    {
        TDialogScript s;
        s.Expect(L("Nem jelölt ki alapértelmezett készáru raktárat és/vagy rakhelyet!"), L("OK"), TDialogScript::Exact);
        l->btnTaskacikkbolClick();
        EXPECT_TRUE(s.Ok()) << S(s.Report());
    }
    GlobalOpcioTabla()->WriteInt(L("def_karu_rakhely"), 1);
    // J3: the item and its link together or neither.
    ASSERT_TRUE(l->Taskacikkek->Locate(L("kod"), 2));
    // The item's history row is written by a log that swallows its errors.
    const auto naplo = [](const QString& Sql) {
        return Sql.contains(L("tervix_history")) || Sql.startsWith(L("select * from \"karucikk\""));
    };
    const int n = keszletinvariansok::HibaMindenUtasitasnal(
        Conn(),
        [l] {
            l->btnTaskacikkbolClick();
            return Db().QueryValue(L("select keszarucikkkod from taskacikkek where kod = 2")).toInt() > 0;
        },
        5000, naplo);
    EXPECT_GT(n, 3);
    // The item made by this button is not marked szamlazando, while the one from the automatic
    // link in the earlier test was.
    EXPECT_EQ(S(Sorok(L("select concat_ws('|', k.nev, k.szamlazando) from taskacikkek t join karucikk k on"
                        " k.kod = t.keszarucikkkod where t.kod = 2"))),
              "Naptár B|f");
    EXPECT_FALSE(l->btnTaskacikkbol->isEnabled()) << "the line has its item";
    // A changed line is linked as it is saved.
    ASSERT_TRUE(l->Taskacikkek->Locate(L("kod"), 1));
    TDialogScript s;
    s.ExpectForm(L("TUjTaskaCikkForm"), L("OK"));
    l->btnModositasClick();
    EXPECT_TRUE(s.Ok()) << S(s.Report());
    EXPECT_EQ(S(Sorok(L("select keszarucikkkod from taskacikkek where kod = 1"))), "70");
    EXPECT_EQ(l->btnHozzarendel->text(), L("Leválaszt"));
}

// --- the finished-goods job bag's own fields -------------------------------------------------

// A finished-goods job bag shows its deadline, order number and memos on the
// page; a changed deadline moves every line's requisition and the job bag's
// dispatch instructions, an unchanged one moves nothing; the glyph beside
// the deadline is the editor's own dispatch button.
TEST_F(TaskaCikkek, TheDeadlineOfAFinishedGoodsJobBagMovesItsRequisitionsAndInstructions)
{
    DispatchInit::Initialization();
    Db().Exec(L("insert into taska (szam, taskaszam, partner, cim, allapot) values (11, 'T-11', 501, 'Más', 0);"
                "insert into taskacikkek (kod, taska, sorszam, cikkszam, nev, db, tcikk_terhelkod) values"
                " (1, 10, 1, 'A', 'Első', 500, 40), (2, 10, 2, 'B', 'Második', 300, 41), (3, 10, 3, 'C', 'Harmadik', 7, 0);"
                "insert into terhel (kod, taska, datum, db, allapot) values (40, 10, '2026-12-20', 500, 0),"
                " (41, 10, '2026-12-20', 300, 0), (42, 11, '2026-12-20', 9, 0);"
                "insert into szallit (kod, taskaszam, datum, pld) values (60, 10, '2026-12-20 10:00', 500),"
                " (61, 11, '2026-12-20 10:00', 9);"
                "select setval('taskacikkek_kod_seq', 3)"));
    // The keys of the two tables do not overlap, 40 to 42 and 60 to 61, so both fit into one
    // sorted text of key and day.
    const auto datumok = [] {
        return S(Sorok(L("select string_agg(kod || ':' || to_char(datum, 'MM-DD'), ' ' order by kod) from"
                         " (select kod, datum from terhel union all select kod, datum from szallit) d")));
    };
    Db().Exec(L("update taska set tas_keszaru = true where szam = 10"));
    TTaskaCikkForm* l = Lap();
    ASSERT_NE(l, nullptr);
    EXPECT_TRUE(l->gbVRTaska->isVisibleTo(l));
    EXPECT_EQ(l->edRendszam->Text(), L("PO-1"));
    TDataSet* t = Taska::TaskaForm()->Taska;
    // Entering and leaving the deadline without a change, as when the user only steps through the
    // field.
    l->HataridoBelepes();
    l->HataridoKilepes();
    // The instruction is moved away from the deadline by hand. If leaving the field wrote the date
    // without a change, 12-21 would be set back to 12-20.
    Db().Exec(L("update szallit set datum = '2026-12-21 08:00' where kod = 60"));
    l->HataridoBelepes();
    l->HataridoKilepes();
    EXPECT_EQ(datumok(), "40:12-20 41:12-20 42:12-20 60:12-21 61:12-20") << "an unchanged deadline moves nothing";
    l->HataridoBelepes();
    // A field can be set only in a record under edit, and the editor may or may not have begun one
    // already.
    if (t->State() == dsBrowse)
        t->Edit();
    t->FieldByName(L("szallitas"))->SetAsDateTime(QDateToDateTime(QDate(2026, 12, 28)));
    l->HataridoKilepes();
    // Instruction 60 stood on 12-21, yet it goes to 12-28 with the rest: the new date is written,
    // not a difference added.
    EXPECT_EQ(datumok(), "40:12-28 41:12-28 42:12-20 60:12-28 61:12-20") << "this job bag's rows only";
    // Only the dates moved; the quantities of the requisitions are as they were.
    EXPECT_EQ(S(Sorok(L("select string_agg(kod || ':' || db, ' ' order by kod) from terhel"))), "40:500 41:300 42:9");
    // The glyph: the editor's button makes the job bag's instruction by itself.
    l->btnDiszporaFelvesz->click();
    EXPECT_EQ(S(Sorok(L("select count(*) from szallit where taskaszam = 10"))), "2");
    // The group can be switched off on the open page, without loading another job bag.
    l->SetVRTaskaForm(false);
    EXPECT_FALSE(l->gbVRTaska->isVisibleTo(l)) << "a normal job bag has them in the editor";
}

// "Új készáru" opens the line editor on a new last line of the picked item,
// with the job bag's number as order number at 415; "Készárucikk" opens the
// linked item's card; "Rendel mind" makes one customer order of the linked
// lines, which "Rendelések" then counts.
TEST_F(TaskaCikkKeszaru, ANewLineOfAnItemItsCardAndAnOrderOfEveryLinkedLine)
{
    TTaskaCikkForm* l = Lap();
    ASSERT_NE(l, nullptr);
    {
        // None of the three lines of T-10 is linked yet, so there is nothing to order and no order
        // head may be made either.
        TDialogScript s;
        s.Expect(L("Ehhez a táskához nem tartoznak készárus táskacikkek!"), L("OK"), TDialogScript::Exact);
        l->btnRendelMindClick();
        EXPECT_TRUE(s.Ok()) << S(s.Report());
    }
    EXPECT_EQ(S(Sorok(L("select count(*) from karurendelfej"))), "0");
    Db().Exec(L("update karucikk set meret_x = 100, meret_y = 150, meret_z = 2, listaar = 40 where kod = 71"));
    TaskaCikk::KeszaruProcok.CikkValasztas = [](int& Cikk, int) {
        Cikk = 71;
        return true;
    };
    // The same command runs at two installations, and both new lines stay, so they get the serials
    // 4 and 5 after the three lines of the set-up.
    for (int nyomda : {300, 415}) {
        SCOPED_TRACE(nyomda);
        tvxtest::TInstallationScope ny{nyomda};
        TDialogScript s;
        s.ExpectForm(L("TUjTaskaCikkForm"), [](TForm* f) {
            auto* d = qobject_cast<TUjTaskaCikkForm*>(f);
            d->cxButton6Click();
            return d->ModalResult();
        });
        l->btnUjKeszaruClick();
        EXPECT_TRUE(s.Ok()) << S(s.Report());
        EXPECT_EQ(l->Taskacikkek->FieldByName(L("keszarucikkkod"))->AsInteger(), 71) << "the list on the new line";
    }
    // The sequence started from 100, so a key above it picks out just the two lines made here. The
    // first has no order number, shown as "-"; the second, made at 415, has the job bag's number.
    EXPECT_EQ(S(Sorok(L("select string_agg(concat_ws('|', sorszam, keszarucikkkod, coalesce(rendszam, '-')), ' '"
                        " order by kod) from taskacikkek where taska = 10 and kod > 100"))),
              "4|71|- 5|71|T-10");
    {
        TDialogScript s;
        int kartya = 0;
        s.ExpectForm(L("TfrmKaruCikk_Item"), [&kartya](TForm* f) {
            // The card is known here only by the name of its data source, so both the source and
            // its data set are checked before the key is read. 0 would mean that it was not found.
            TDataSource* d = f->findChild<TDataSource*>(L("dsData"));
            kartya = d && d->DataSet() ? d->DataSet()->FieldByName(L("kod"))->AsInteger() : 0;
            return TModalResult(mrCancel);
        });
        // Acts on the current line, which is still the new one of item 71.
        l->btnKeszarucikkClick();
        EXPECT_TRUE(s.Ok()) << S(s.Report());
        EXPECT_EQ(kartya, 71);
    }
    TDialogScript s;
    // The order is already stored when its window opens. Cancelling the window leaves it, with a
    // row of quantity 0 for each of the two linked lines.
    s.ExpectForm(L("TfrmKaruRendeles_Item"), [](TForm*) { return TModalResult(mrCancel); });
    l->btnRendelMindClick();
    EXPECT_TRUE(s.Ok()) << S(s.Report());
    EXPECT_EQ(S(Sorok(L("select string_agg(t.cikk || ':' || t.mennyiseg, ' ' order by t.kod) from karurendeltet t"
                        " join karurendelfej f on f.kod = t.rendelfej where f.taska = 10"))),
              "71:0 71:0");
    EXPECT_EQ(l->btnRendelesek->text(), L("1 rendelés"));
}

// --- dispatch instructions ------------------------------------------------------------------

// "Diszpóra" makes the current line's instruction in the instruction editor;
// "Mind" makes the first line's and copies it to every further line with
// that line's quantity, key, text and weight.
TEST_F(TaskaCikkek, DispatchInstructionsForALineAndForEveryLine)
{
    DispatchInit::Initialization();
    Db().Exec(L("insert into taskacikkek (kod, taska, sorszam, cikkszam, nev, db, suly) values"
                " (1, 10, 1, 'A', 'Első', 500, 20), (2, 10, 2, 'B', 'Második', 300.7, 30);"
                "select setval('taskacikkek_kod_seq', 2)"));
    TTaskaCikkForm* l = Lap();
    ASSERT_NE(l, nullptr);
    EXPECT_TRUE(l->btnDiszpora->isVisibleTo(l) && l->btnDiszpoMind->isVisibleTo(l));
    // The touched to-do types are collected in a global, so it is emptied before the clicks that
    // are to be judged by it.
    ErintettTodoTipusok = 0;
    ASSERT_TRUE(l->Taskacikkek->Locate(L("kod"), 2));
    {
        TDialogScript s;
        // Only the dialog's result decides: with mrCancel no instruction may remain and no to-do
        // type may be marked.
        s.ExpectForm(L("TUjDiszpoForm"), [](TForm*) { return TModalResult(mrCancel); });
        l->btnDiszporaClick();
        EXPECT_TRUE(s.Ok()) << S(s.Report());
    }
    EXPECT_EQ(ErintettTodoTipusok, 0u) << "nothing saved, nothing touched";
    {
        TDialogScript s;
        s.ExpectForm(L("TUjDiszpoForm"), [](TForm*) { return TModalResult(mrOk); });
        l->btnDiszporaClick();
        EXPECT_TRUE(s.Ok()) << S(s.Report());
    }
    // The single button carries the fraction over, 300.70. The copy made for the same line by
    // "Mind" further down has 300.00.
    EXPECT_EQ(S(Sorok(L("select concat_ws('|', taskaszam, taskacikk, pld) from szallit order by kod"))), "10|2|300.70");
    EXPECT_EQ(Taska::TaskaForm()->TaskaDiszpo()->RecordCount(), 1) << "the editor's list read again";
    // Saving marks to-do type 3 as touched, which the cancelled attempt before it did not.
    EXPECT_TRUE(TodoLezaras::TaskaTodoTipusBenne(TodoLezaras::TTaskaTodoTipusok(ErintettTodoTipusok), 3));
    Db().Exec(L("delete from szallit"));
    TDialogScript s;
    // One window for two lines: the instruction confirmed here serves as the pattern, and the
    // second one is made without asking.
    s.ExpectForm(L("TUjDiszpoForm"), [](TForm*) { return TModalResult(mrOk); });
    l->btnDiszpoMindClick();
    EXPECT_TRUE(s.Ok()) << S(s.Report());
    // The first row is the one from the editor, so it has neither text nor weight. The copy has
    // the article number and name joined into "B Második", the weight 30 and the quantity without
    // its fraction.
    EXPECT_EQ(S(Sorok(L("select concat_ws('|', taskaszam, taskacikk, pld, coalesce(megjegyzes, '-'),"
                        " coalesce(ekaer_suly, 0)) from szallit order by kod"))),
              "10|1|500.00|-|0\n10|2|300.00|B Második|30");
    EXPECT_EQ(Taska::TaskaForm()->TaskaDiszpo()->RecordCount(), 2);
}

// A line from a job part: the parts listed with their weights, the chosen
// weight deciding the quantity; a part of no kinds lists without dividing
// by zero, and no weight chosen adds nothing.
TEST_F(TaskaCikkek, ANewLineFromAJobPartTakesTheChosenWeight)
{
    // Part 1001 has oldal 4 and db 2, so its fele_db is 8. Part 1002 has oldal 0, which would make
    // the weight by kind a division by zero.
    Db().Exec(L("delete from tagtip; insert into tagtip (kod, nev) values (1, 'Belív'), (2, 'Nincs');"
                "update taska set cikkszam = 'C-10', terjedelem = '64 old.' where szam = 10;"
                "insert into tag (kod, munka, tipus, megj, oldal, db, meretx, merety, meretz, papirsuly) values"
                " (1001, 100, 1, ' ', 4, 2, 200, 300, 1, 100), (1002, 100, 2, '', 0, 1, 100, 100, 0, 80)"));
    TTaskaCikkForm* l = Lap();
    ASSERT_NE(l, nullptr);
    QStringList sorok, valasztek;
    // Reads the whole list and then goes back to the first row, because the row that is current at
    // OK is the one taken.
    const auto lista = [&sorok](TForm* f) {
        TDataSet* d = qobject_cast<TTervixSQLFuttatasForm*>(f)->SQLSource->DataSet();
        for (d->First(); !d->Eof(); d->Next())
            sorok << d->FieldByName(L("nev"))->AsString() + u'|' + d->FieldByName(L("fele_db"))->AsString() + u'|'
                         + d->FieldByName(L("ossztomeg"))->AsString() + u'|'
                         + d->FieldByName(L("feletomeg"))->AsString();
        d->First();
        return TModalResult(mrOk);
    };
    // Gives a step that keeps the offered weights and then chooses one by its position; -1 presses
    // OK with nothing chosen.
    const auto suly = [&valasztek](int Sor) {
        return [&valasztek, Sor](TForm* f) {
            auto* d = qobject_cast<Tfrm_GetValue*>(f);
            valasztek = d->cbCombo->Items();
            if (Sor >= 0)
                d->cbCombo->SetEditValue(valasztek.at(Sor));
            d->b_OK->click();
            return d->ModalResult();
        };
    };
    {
        TDialogScript s;
        s.ExpectForm(L("TTervixSQLFuttatasForm"), lista);
        s.ExpectForm(L("Tfrm_GetValue"), suly(-1));
        l->btnUjSorTagbolClick();
        EXPECT_TRUE(s.Ok()) << S(s.Report());
    }
    // A total of 4800 over 4 kinds gives 1200. The second part has no kinds, so its weight by kind
    // stays empty, and its type "Nincs" is shown without a name.
    EXPECT_EQ(sorok, (QStringList{L("Belív|8|4800|1200"), L("|0|0|")}));
    // The three offers divide the same total of 4800: by 4 kinds it is 1200, by 2 pieces 2400, by
    // both, 8, it is 600.
    EXPECT_EQ(valasztek.mid(valasztek.size() - 3),
              (QStringList{L("féle - tömeg (g): 1200 g"), L("db - tömeg (g): 2400 g"),
                           L("féle*db - tömeg (g): 600 g")}));
    EXPECT_EQ(S(Sorok(L("select count(*) from taskacikkek"))), "0") << "no weight chosen";
    TDialogScript s;
    s.ExpectForm(L("TTervixSQLFuttatasForm"), lista);
    s.ExpectForm(L("Tfrm_GetValue"), suly(1));
    l->btnUjSorTagbolClick();
    EXPECT_TRUE(s.Ok()) << S(s.Report());
    // The chosen weight of 2400 goes with a quantity of 2, which is again the total of 4800. Name
    // and sizes come from the part; the numbers, the extent and the tariff number come from the
    // job bag.
    EXPECT_EQ(S(Sorok(L("select concat_ws('|', sorszam, cikkszam, vtsz, nev, pld, termekdij, meretx, merety, meretz,"
                        " terj, rendszam, db, suly) from taskacikkek"))),
              "1|C-10|4911|Belív|db|3|200|300|1|64 old.|PO-1|2|2400");
}

// The box labels take the current line (the job-bag number with its serial)
// or, without lines, the job bag itself.
TEST_F(TaskaCikkek, TheBoxLabelsOfALineOrOfTheJobBag)
{
    DispatchInit::Initialization();
    Db().Exec(L("update taska set cikkszam = 'C-10' where szam = 10"));
    TTaskaCikkForm* l = Lap();
    ASSERT_NE(l, nullptr);
    QStringList cimke;
    // Keeps the four fields of the label window in a fixed order and cancels it. The list is
    // cleared first, as the same step serves both halves of the test.
    const auto dialogus = [&cimke](TForm* f) {
        cimke.clear();
        for (const char* n : {"eTaskaszam", "eCim", "eRaktariSzam", "eDoboz"})
            cimke << f->findChild<TcxTextEdit*>(L(n))->Text();
        return TModalResult(mrCancel);
    };
    {
        TDialogScript s;
        s.ExpectForm(L("TTizvaCimkeForm"), dialogus);
        l->btnTizvaplenClick();
        EXPECT_TRUE(s.Ok()) << S(s.Report());
    }
    // There are no lines yet, so number, title, article number and the 250 to a box are those of
    // the job bag.
    EXPECT_EQ(cimke, (QStringList{L("T-10"), L("Naptár"), L("C-10"), L("250")}));
    Db().Exec(L("insert into taskacikkek (kod, taska, sorszam, cikkszam, nev, db, dobozban) values"
                " (1, 10, 3, 'A-3', 'Asztali naptár', 500, 40)"));
    l->Megnyitas();
    TDialogScript s;
    s.ExpectForm(L("TTizvaCimkeForm"), dialogus);
    l->btnTizvaplenClick();
    EXPECT_TRUE(s.Ok()) << S(s.Report());
    // With a line, the serial 3 is put after the job bag's number, and the box quantity is the
    // line's 40 instead of 250.
    EXPECT_EQ(cimke, (QStringList{L("T-10-3"), L("Asztali naptár"), L("A-3"), L("40")}));
}

// --- stock receipt ----------------------------------------------------------------------------

// An installation with the stock buttons; line 1 of T-10 holds stock
// article 40, line 2 none; movement 1 is the purchase.
class TaskaCikkKeszlet : public TaskaCikkek {
protected:
    void SetUp() override
    {
        TaskaCikkek::SetUp();
        // The page was perhaps built at another installation by an earlier test, so it is released
        // here and built again when Lap asks for it.
        TaskaCikk::TaskaCikkFormFelszabaditas();   // made again for the installation
        FRegiParam = TervixCommonTools::KAdmParam;
        // The setting holds the code of the movement inserted below; the whole parameter structure
        // was saved just before and is given back in TearDown.
        TervixCommonTools::KAdmParam.beszerez = 1;
        StockInit::Initialization();
        StockItemsInit::Initialization();
        // The voucher tables and the movements are not in the base fixture's list of emptied
        // tables, so they are cleared here. Both articles start with no stock.
        Db().Exec(L("delete from bizal; delete from bizfo; delete from mozgas;"
                    "insert into mozgas (kod, nev, keszletmod, beszerzes, jel, sorszam) values"
                    " (1, 'Beszerzés', 1, true, 'B', 41);"
                    "insert into cikk (kod, cikkszam, nev, raktar, cikk_csomag_tipus, ubear) values"
                    " (40, 'P-40', 'Doboz', 0, 50, 10), (41, 'P-41', 'Doboz kicsi', 0, 50, 10);"
                    "insert into taskacikkek (kod, taska, sorszam, cikkszam, nev, db, ar, cikk_kod) values"
                    " (1, 10, 1, 'P-40', 'Doboz', 500, 12.5, 40), (2, 10, 2, 'X', 'Más', 10, 1, 0)"));
    }
    void TearDown() override
    {
        TervixCommonTools::KAdmParam = FRegiParam;
        TaskaCikkek::TearDown();
        // After the base TearDown, which still needs the page in the editor. The next fixture thus
        // does not inherit a page with the stock buttons.
        TaskaCikk::TaskaCikkFormFelszabaditas();
    }
    // The quantity dialog: its prompt and offer, then Db entered (0: cancelled).
    static std::function<TModalResult(TForm*)> Mennyiseg(QString& Kerdes, int& Ajanlat, int Db)
    {
        // Inside this function Db is the number to enter, not the connection. The prompt and the
        // offer are written back through references, so the caller's variables must outlive the
        // script.
        return [&Kerdes, &Ajanlat, Db](TForm* f) {
            auto* d = qobject_cast<Tfrm_GetValue*>(f);
            Kerdes = d->cxLabel1->text();
            Ajanlat = d->spe_int->Value();
            if (Db == 0)
                return TModalResult(mrCancel);
            d->spe_int->SetValue(Db);
            d->b_OK->click();
            return d->ModalResult();
        };
    }
    // One text row for each voucher line with its head, in the order in which the vouchers were
    // made.
    static QString Bizonylatok()
    {
        return Sorok(L("select concat_ws('|', f.mozgas, f.taska, f.megjegyzes, a.cikk, a.mennyiseg, a.ertek) from bizfo f"
                       " join bizal a on a.kod = f.kod order by f.kod"));
    }
    // Built after the base fixture's own scope and destroyed before it, so 998 is in force for the
    // whole test and the base scope is the last to let go.
    tvxtest::TInstallationScope FKeszletes{998};
    TervixCommonTools::TKAdmParam FRegiParam;
};

TEST_F(TaskaCikkKeszlet, TheLinesArticleIsReceivedOnAPurchaseVoucherOfTheJobBag)
{
    tvxtest::TPdfElonezet elonezet;   // the closed voucher is shown
    TTaskaCikkForm* l = Lap();
    ASSERT_NE(l, nullptr);
    EXPECT_TRUE(l->btnBeszRaktarra->isVisibleTo(l) && l->btnBizonylatok->isVisibleTo(l));
    ASSERT_TRUE(l->Taskacikkek->Locate(L("kod"), 2));
    {
        TDialogScript s;
        s.Expect(L("Ez a funkció csak készlet cikk-kel összekötött soroknál működik."), L("OK"), TDialogScript::Exact);
        l->btnBeszRaktarraClick();
        EXPECT_TRUE(s.Ok()) << S(s.Report());
    }
    ASSERT_TRUE(l->Taskacikkek->Locate(L("kod"), 1));
    QString kerdes;
    int ajanlat = 0;
    {
        TDialogScript s;
        s.ExpectForm(L("Tfrm_GetValue"), Mennyiseg(kerdes, ajanlat, 300));
        l->btnBeszRaktarraClick();
        EXPECT_TRUE(s.Ok()) << S(s.Report());
    }
    EXPECT_EQ(S(kerdes), "Mennyiség");
    // The full quantity of the line is offered, since nothing has been received yet; 300 is
    // entered instead.
    EXPECT_EQ(ajanlat, 500);
    EXPECT_EQ(S(Bizonylatok()), "1|10|T-10 Plakát Kft. - Naptár|40|300|12.5");
    // The stock of article 40 has risen from 0 by the 300 booked, not by the 500 offered.
    EXPECT_EQ(S(Sorok(L("select raktar from cikk where kod = 40"))), "300");
    EXPECT_EQ(l->Taskacikkek->FieldByName(L("osszbedb"))->AsInteger(), 300) << "the list read again";
    ASSERT_EQ(elonezet.Futasok.size(), 1);
    EXPECT_TRUE(elonezet.Futasok[0].Lapok.value(0).contains(L("P-40"))) << S(elonezet.Futasok[0].Lapok.value(0));
    {
        TDialogScript s;
        s.ExpectForm(L("Tfrm_GetValue"), Mennyiseg(kerdes, ajanlat, 0));
        l->btnBeszRaktarraClick();
        EXPECT_TRUE(s.Ok()) << S(s.Report());
    }
    // The prompt now tells what was received before, and the offer is the rest: 500 - 300 = 200.
    EXPECT_EQ(S(kerdes), "Mennyiség (eddig készletre vett: 300)");
    EXPECT_EQ(ajanlat, 200);
    EXPECT_EQ(S(Sorok(L("select count(*) from bizfo"))), "1") << "cancelled: nothing";

    // J3: a failure at any statement books nothing and uses no number.
    const int n = keszletinvariansok::HibaMindenUtasitasnal(
        Conn(), [] { return !StockHooks.KeszletreVetelProc(10, 501, 40, 100, 12.5).isEmpty(); });
    EXPECT_GT(n, 3);
    // One voucher from the button and one from the run that succeeded. Failed runs left no
    // vouchers with numbers of their own.
    EXPECT_EQ(S(Sorok(L("select count(distinct szam) from bizfo"))), "2") << "two vouchers, two numbers";

    // Where stock is kept by packages: a package line through the voucher
    // generator, the voucher bound to the job bag after its save.
    {
        // The installation is changed for this block only. The label question belongs to the
        // receipt by packages and did not appear above.
        tvxtest::TInstallationScope csomagos{5099};
        TDialogScript s;
        s.Expect(L("Kíván címkét nyomtatni?"), L("Nem"), TDialogScript::Exact);
        EXPECT_FALSE(StockHooks.KeszletreVetelProc(10, 501, 41, 50, 12.5).isEmpty());
        EXPECT_TRUE(s.Ok()) << S(s.Report());
        EXPECT_EQ(S(Sorok(L("select concat_ws('|', f.mozgas, f.taska, f.megjegyzes, a.cikk, a.mennyiseg) from bizfo f"
                            " join bizal a on a.kod = f.kod order by f.kod desc limit 1"))),
                  "1|10|T-10 Plakát Kft. - Naptár|41|50");
        // No movement is marked as a purchase any more, so the receipt cannot choose one and
        // throws. The voucher's queries may be open by then and are closed before going on.
        Db().Exec(L("update mozgas set beszerzes = false"));
        EXPECT_THROW(StockHooks.KeszletreVetelProc(10, 501, 41, 50, 12.5), Exception);
        TervixKeszletRutinok::Bizonylat_Lekerdezesek_Bezarasa();
    }
    // The same kind of failure through the button: the exception arrives at the user as a message,
    // and the quantity is asked before it.
    Db().Exec(L("delete from mozgas"));
    TDialogScript s;
    s.ExpectForm(L("Tfrm_GetValue"), Mennyiseg(kerdes, ajanlat, 1));
    s.Expect(L("Érvénytelen mozgás típus!"), L("OK"), TDialogScript::Exact);
    l->btnBeszRaktarraClick();
    EXPECT_TRUE(s.Ok()) << S(s.Report());
    // The three successful receipts, of 300, 100 and 50; the two failures added none.
    EXPECT_EQ(S(Sorok(L("select count(*) from bizfo"))), "3");
}


// At 1, 111 and 1111 the package-level receipt asks no label question and
// names its voucher's number; a failure after the voucher's save leaves the
// voucher booked and bound to the job bag, and says so before the number.
TEST_F(TaskaCikkKeszlet, AtTheFirstInstallationsTheReceiptNamesItsNumberAndReportsAFailedAfterStep)
{
    tvxtest::TPdfElonezet elonezet;   // the closed voucher is shown
    // The package tables are filled by these receipts and are emptied by no fixture shown above,
    // so they are cleared here.
    Db().Exec(L("delete from bizal_csomag; delete from cikk_csomag_naplo; delete from cikk_csomag"));
    for (int nyomda : {1, 111, 1111}) {
        SCOPED_TRACE(nyomda);
        tvxtest::TInstallationScope ny{nyomda};
        TDialogScript s;
        s.Expect(L("Nyomtat azonosító lapot?"), L("Nem"), TDialogScript::Exact);
        // Not matched exactly, because the voucher's number follows the text and changes from one
        // round to the next.
        s.Expect(L("A bizonylat száma: "), L("OK"));
        const QString szam = StockHooks.KeszletreVetelProc(10, 501, 41, 5, 12.5);
        EXPECT_TRUE(s.Ok()) << S(s.Report());
        // The returned number has to lead to the voucher, and the voucher to job bag 10, so the
        // binding is checked together with the number.
        EXPECT_EQ(S(Sorok(QStringLiteral("select taska from bizfo where szam = '%1'").arg(szam))), "10");
        TervixKeszletRutinok::Bizonylat_Lekerdezesek_Bezarasa();
    }
    // The print hook is global, so the real one is kept and put back as soon as the call has
    // returned, before any check.
    const auto regi = TervixBizonylatGenerator::Keszlet_Bizonylat_Nyomtatas_Proc;
    // The voucher's print, the first step after the save, fails.
    TervixBizonylatGenerator::Keszlet_Bizonylat_Nyomtatas_Proc = [](int, bool) {
        throw Exception(L("A nyomtató nem érhető el."));
    };
    tvxtest::TInstallationScope ny{1111};
    TDialogScript s;
    // The order counts: first the message that the booking succeeded but a later step failed, with
    // the error's own text, then the number as usual. The call still returns the number instead of
    // throwing.
    s.Expect(L("A beérkeztetési bizonylat rögzítés sikerült, de az utóműveletek során hibát kaptunk:\n"
               "A nyomtató nem érhető el."),
             L("OK"), TDialogScript::Exact);
    s.Expect(L("A bizonylat száma: "), L("OK"));
    const QString szam = StockHooks.KeszletreVetelProc(10, 501, 41, 7, 12.5);
    TervixBizonylatGenerator::Keszlet_Bizonylat_Nyomtatas_Proc = regi;
    EXPECT_TRUE(s.Ok()) << S(s.Report());
    // In spite of the failed print, the voucher is there with its article and quantity, and it is
    // bound to the job bag.
    EXPECT_EQ(S(Sorok(QStringLiteral("select concat_ws('|', f.taska, a.cikk, a.mennyiseg) from bizfo f join bizal a"
                                     " on a.kod = f.kod where f.szam = '%1'").arg(szam))),
              "10|41|7");
    TervixKeszletRutinok::Bizonylat_Lekerdezesek_Bezarasa();
}

}  // namespace

}  // namespace test_taskacikk
