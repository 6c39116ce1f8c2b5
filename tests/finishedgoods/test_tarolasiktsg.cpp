// The storage-cost summary: three pages of packages with their captions,
// page footers and the total read back with pdftotext, an empty input on
// one page with a total of 0, the PDF stored as an attachment of the new
// invoice (its temporary file removed) and a failed attachment told with
// the PDF left at its temporary place.

#include "finishedgoods/mrtarolasiktsgreport.h"
#include "hooks/installerhooks.h"

#include "communication/attachments/fajl_csatolas_funkciok.h"
#include "framework/tervixopciotabla.h"
#include "framework/tervixquery.h"
#include "framework/tervixutils.h"
#include "platform/core/datetime.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "platform/gui/dialogs.h"
#include "tests/support/businesssuite.h"
#include "tests/support/printlayout.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include "platform/core/utf8.h"

namespace test_tarolasiktsg {

namespace {

// Fixture of the storage-cost tests. A test builds its rows in memory with Adatok, may overwrite
// fields with Kitoltes, has the PDF made and reads it back with Szoveg. tervixparams is emptied
// before and after the test body, so an attachment folder set in one test cannot decide the
// outcome of another.
class TarolasiKtsg : public tvxtest::BusinessSuite {
protected:
    // Root for stored attachments. The fixture object is built anew for each test and the folder
    // is deleted with it, so files copied under it need no removal by hand.
    QTemporaryDir FDir;

    void SetUp() override
    {
        // The rows go first and the loaded copies after them, so whatever loads the options next
        // reads the emptied table.
        Db().Exec(L("delete from tervixparams"));
        FreeGlobalOpcioTabla();
        fajl_csatolas_funkciok::CsatolasBeallitasokFelszabaditasa();
    }
    void TearDown() override
    {
        // Runs after a failed ASSERT too, so the parameters inserted by a test that stopped early
        // are still removed.
        Db().Exec(L("delete from tervixparams"));
        FreeGlobalOpcioTabla();
        fajl_csatolas_funkciok::CsatolasBeallitasokFelszabaditasa();
    }
    // The storage-fee rows as the high-bay warehouse hands them over.
    static std::unique_ptr<TClientDataSet> Adatok(int Sorok)
    {
        auto d = std::make_unique<TClientDataSet>();
        for (const char* n : {"csomagszam", "csomagpo", "cikkszam", "cikkszam2", "cikknev", "szallitolevelszama"})
            d->FieldDefs().Add(QString::fromLatin1(n), ftString, 60);
        d->FieldDefs().Add(L("tarolas_kezdete"), ftDate);
        for (const char* n : {"tarolt_napok", "komissiok_szama"})
            d->FieldDefs().Add(QString::fromLatin1(n), ftInteger);
        for (const char* n : {"raktarmozgas_huf", "komissio_huf", "raktarozasi_dij", "napidij_huf"})
            d->FieldDefs().Add(QString::fromLatin1(n), ftFloat);
        // The field list has to be complete here, because the set is created from these
        // definitions. With Sorok 0 it stays an open, empty set that still has all its fields.
        d->CreateDataSet();
        // Counting from 1 makes the package number equal to the row number, padded to four digits:
        // row 150 becomes CS-0150. cikkszam2 and szallitolevelszama are not set and stay null.
        for (int i = 1; i <= Sorok; ++i) {
            d->Append();
            d->FieldByName(L("csomagszam"))->SetAsString(QStringLiteral("CS-%1").arg(i, 4, 10, QLatin1Char('0')));
            d->FieldByName(L("csomagpo"))->SetAsString(L("PO-77"));
            d->FieldByName(L("cikkszam"))->SetAsString(L("K-100"));
            d->FieldByName(L("cikknev"))->SetAsString(L("Díszdoboz"));
            // With a valid date and a null time QDateTime takes midnight, so the value is the bare
            // day.
            d->FieldByName(L("tarolas_kezdete"))->SetAsDateTime(QDateTimeToDateTime(QDateTime(QDate(2026, 11, 2), QTime())));
            d->FieldByName(L("tarolt_napok"))->SetAsInteger(30);
            d->FieldByName(L("komissiok_szama"))->SetAsInteger(1);
            d->FieldByName(L("raktarmozgas_huf"))->SetAsFloat(100);
            d->FieldByName(L("komissio_huf"))->SetAsFloat(50);
            // 150 rows of this fee add up to 1500, the figure PagesFootersAndTotal looks for.
            d->FieldByName(L("raktarozasi_dij"))->SetAsFloat(10);
            d->FieldByName(L("napidij_huf"))->SetAsFloat(2);
            d->Post();
        }
        // After the appends the cursor stands on the last row, so it is moved back before the set
        // is handed over.
        d->First();
        return d;
    }
    static std::unique_ptr<TClientDataSet> Csatolmanyok()
    {
        // The empty attachment list in the shape the report call fills. The tests judge the
        // attachment by its record count and by the tipus and file fields.
        auto d = std::make_unique<TClientDataSet>();
        d->FieldDefs().Add(L("tipus"), ftString, 3);
        d->FieldDefs().Add(L("kod"), ftInteger);
        d->FieldDefs().Add(L("nev"), ftString, 100);
        d->FieldDefs().Add(L("file"), ftString, 200);
        d->FieldDefs().Add(L("memo"), ftMemo);
        d->FieldDefs().Add(L("usernev"), ftString, 50);
        d->CreateDataSet();
        return d;
    }
    // Sets the fields of every row and goes back to the first.
    static void Kitoltes(TClientDataSet* D, const QList<QPair<const char*, QVariant>>& Ertekek)
    {
        // Each row is posted before Next moves on. All rows receive the same values, so a package
        // number given here replaces the running ones of Adatok.
        for (D->First(); !D->Eof(); D->Next()) {
            D->Edit();
            for (const auto& [mezo, ertek] : Ertekek)
                D->FieldByName(QString::fromLatin1(mezo))->SetAsVariant(ertek);
            D->Post();
        }
        D->First();
    }
    // The summary of D through the layout check, of its pages and its PDF;
    // the PDF's path.
    static QString Ellenorzott(TClientDataSet* D)
    {
        // The report form is created directly here, so that its Report is still alive for the page
        // check after the PDF is written. fajl is filled by the call.
        TfrmTarolasiKtsgReport r(D);
        QString fajl;
        r.MakePDFRaktariKtsgOsszesito(nullptr, L("KSZ"), fajl);
        // Comparing the joined faults with an empty string makes a failure print them. EXPECT lets
        // the function go on and return the path, so the caller can still remove the file.
        EXPECT_EQ(tvxtest::PageLayoutFaults(*r.Report).join(u'\n').toStdString(), "");
        EXPECT_EQ(tvxtest::PdfLayoutFaults(fajl).join(u'\n').toStdString(), "");
        return fajl;
    }
    static QString Szoveg(const QString& Pdf)
    {
        QProcess p;
        // The last argument "-" sends the text to standard output, and -layout keeps the words of
        // a printed row on one line. If the program cannot start, the wait reports false and the
        // text is empty.
        p.start(L("pdftotext"), {L("-layout"), Pdf, L("-")});
        EXPECT_TRUE(p.waitForFinished(30000));
        return QString::fromUtf8(p.readAllStandardOutput());
    }
};

TEST_F(TarolasiKtsg, PagesFootersAndTotal)
{
    struct {
        int Sorok;
        // The last package CS-0150 and three numbered footers show that the 150 rows run on to the
        // end of page 3. With no rows the title, the column captions and a single footer must
        // still print.
        QStringList Vart;
    } esetek[] = {
        {150, {L("Raktári költség részletező"), L("raktári ktsg."), L("Szállítólevél"), L("CS-0150"),
               L("Oldal: 1 / 3 oldal"), L("Oldal: 2 / 3 oldal"), L("Oldal: 3 / 3 oldal"), L("1500"),
               L("Nyomtatva: ") + QDate::currentDate().toString(L("yyyy.MM.dd"))}},
        {0, {L("Raktári költség részletező"), L("Csomagszám"), L("Oldal: 1 / 1 oldal")}},
    };
    for (const auto& e : esetek) {
        auto d = Adatok(e.Sorok);
        QString fajl;
        // Without an attachment list the PDF stays where it was written, so the test has to delete
        // it itself.
        mrTarolasiKtsgReport::MakePDFRaktariKtsgOsszesitoDS(d.get(), nullptr, nullptr, fajl, L("KSZ"));
        ASSERT_TRUE(QFile::exists(fajl));
        EXPECT_TRUE(fajl.endsWith(L(".pdf")));
        const QString t = Szoveg(fajl);
        for (const QString& v : e.Vart)
            EXPECT_TRUE(t.contains(v)) << e.Sorok << " rows: " << v.toStdString() << "\n" << t.toStdString();
        EXPECT_FALSE(t.contains(L("Raktári költség összesen:"))) << "the caption is switched off";
        if (e.Sorok == 0) {
            // Looks only behind the first column caption for a 0 standing alone. The word
            // boundaries keep the zeros inside numbers such as 10 or 2026 from matching.
            EXPECT_TRUE(t.section(L("Csomagszám"), 1).contains(QRegularExpression(L("\\b0\\b")))) << t.toStdString();
        }
        QFile::remove(fajl);
    }
}

// The captions wrap between their words only, every figure keeps 1 mm from
// the next column's text, and nothing else is cut: the layout check over
// the summary of filled rows.
TEST_F(TarolasiKtsg, CaptionsWrapBetweenWordsAndColumnsKeepTheirGap)
{
    auto d = Adatok(3);
    // Fills the two text columns Adatok leaves null and gives two fees fractions, so these columns
    // have figures and text next to each other.
    Kitoltes(d.get(), {{"cikkszam2", L("SZ-1")}, {"szallitolevelszama", L("SZL-00123")},
                       {"raktarmozgas_huf", 12345.5}, {"raktarozasi_dij", 987.25}});
    const QString fajl = Ellenorzott(d.get());
    tvxtest::SavePrintPictures(fajl, L("raktari_koltseg"));
    const QString t = Szoveg(fajl);
    // A caption broken inside the word would not be found in one piece.
    EXPECT_TRUE(t.contains(L("Raktármozgási"))) << t.toStdString();
    QFile::remove(fajl);
}

// The longest values the warehouse hands over: 12-digit package numbers,
// a 19-character order number (its column widens to hold it at 5 pt), long
// article numbers, a name of several words, fees of seven digits.
TEST_F(TarolasiKtsg, LongValuesPrintWhole)
{
    auto d = Adatok(3);
    // The values stay within the 60-character fields of Adatok, the article name being 52
    // characters long, so any cut found would come from the print.
    Kitoltes(d.get(), {{"csomagszam", L("010000123456")}, {"csomagpo", L("4500123456789012345")},
                       {"cikkszam", L("K-100-2026-DE")}, {"cikkszam2", L("V-000077-A")},
                       {"cikknev", L("Díszdoboz karácsonyi, aranyfóliás, ablakos, 4 színes")},
                       {"szallitolevelszama", L("2026/000123")}, {"tarolt_napok", 1234}, {"komissiok_szama", 12345},
                       {"raktarmozgas_huf", 1234567.5}, {"komissio_huf", 7654321.25}, {"raktarozasi_dij", 2345678.75},
                       {"napidij_huf", 12345.5}});
    QFile::remove(Ellenorzott(d.get()));
}

TEST_F(TarolasiKtsg, AttachedToTheNewInvoicesList)
{
    // The option holds a data set as XML with one record: JEL is KSZ, the same mark the report
    // call passes, and ROOT is a folder inside FDir, where the stored file is expected below.
    for (const auto& [k, v] : QList<QPair<QString, QString>>{
             {"FAJLOK.CSATOLAS",
              "<R><DataSet><Meta><Field Name=\"JEL\" Type=\"ftString\" Size=\"20\"/>"
              "<Field Name=\"ROOT\" Type=\"ftWideString\" Size=\"200\"/>"
              "<Field Name=\"KELLALKONYVTAR\" Type=\"ftBoolean\"/></Meta><Records Count=\"1\"><Record>"
              "<Field Name=\"JEL\" Value=\"KSZ\"/><Field Name=\"ROOT\" Value=\"" +
                  FDir.filePath(L("ksz")) +
                  "\"/><Field Name=\"KELLALKONYVTAR\" Value=\"0\"/></Record></Records></DataSet></R>"}})
        TervixQuery::ExecSQLParams(L("insert into tervixparams (opcionev, ertek) values (:k, :v)"),
                                   {L("k"), L("v")}, {k, v});
    // An option table loaded since SetUp would lack the row just inserted, so it is dropped again.
    FreeGlobalOpcioTabla();
    // The program copies with a progress window; here a plain copy.
    const auto masolo = InstallerHooks.FajlMasolasAblakkalProc;
    // QFile::copy returns false if the target exists, and that result is handed on as the outcome
    // of the copy.
    InstallerHooks.FajlMasolasAblakkalProc = [](const QString& a, const QString& b) { return QFile::copy(a, b); };
    auto d = Adatok(3);
    auto lista = Csatolmanyok();
    QString fajl;
    mrTarolasiKtsgReport::MakePDFRaktariKtsgOsszesitoDS(d.get(), lista.get(), nullptr, fajl, L("KSZ"));
    ASSERT_EQ(lista->RecordCount(), 1);
    // After a successful attachment fajl no longer names the temporary PDF but the stored copy,
    // the same path the list row holds.
    EXPECT_EQ(lista->FieldByName(L("file"))->AsString(), fajl);
    EXPECT_EQ(lista->FieldByName(L("tipus"))->AsString(), L("KSZ"));
    EXPECT_TRUE(fajl.startsWith(FDir.filePath(L("ksz")))) << fajl.toStdString();
    EXPECT_TRUE(QFile::exists(fajl));
    // This searches the common temporary folder, so a PDF of this name left behind by an earlier
    // test fails it too.
    EXPECT_EQ(QDir::temp().entryList({L("RaktariKtsg*.pdf")}).size(), 0) << "the temporary copy is removed";
    EXPECT_TRUE(Szoveg(fajl).contains(L("CS-0003")));
    // The hook is global and outlives the test, so the earlier function is put back.
    InstallerHooks.FajlMasolasAblakkalProc = masolo;
}

TEST_F(TarolasiKtsg, FailedAttachmentLeavesThePdfAtItsTemporaryPlace)
{
    // No FAJLOK.CSATOLAS option is stored here, so KSZ has no folder and the attachment fails.
    auto d = Adatok(2);
    auto lista = Csatolmanyok();
    QString fajl;
    TDialogScript s;
    // The answer has to be set before the call, because the message appears while the call is
    // running.
    s.Expect(L("A melléklet csatolása nem sikerült!"), L("OK"));
    mrTarolasiKtsgReport::MakePDFRaktariKtsgOsszesitoDS(d.get(), lista.get(), nullptr, fajl, L("KSZ"));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    // The message ends with the path of the PDF, so the user can find it. value(0) gives an empty
    // entry if no message was seen.
    EXPECT_TRUE(s.Seen().value(0).Text.endsWith(fajl));
    EXPECT_EQ(lista->RecordCount(), 0);
    EXPECT_TRUE(QFile::exists(fajl));
    QFile::remove(fajl);
}

}  // namespace

}  // namespace test_tarolasiktsg
