// The invoice editor's item lists in files: the .xls and .xlsx import of the
// "XLSToDS" sheet against the expected lines, the item-list packet written
// and read back byte for byte against its golden file, and the messages of
// a file that lacks a field or a column.
#include "invoicing/registers/szamlatetelfajl.h"

#include "platform/core/exceptions.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "platform/gui/dialogs.h"
#include "tests/support/golden.h"
#include "tests/support/pgfixture.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace test_szamlatetelfajl {

namespace {

using namespace SzamlaTetelFajl;

// Fixtures are found from the source directory, so the tests don't depend on the working
// directory. The name is read as Latin-1.
QString Fixture(const char* name)
{
    return tvxtest::SourceDir() + QStringLiteral("/tests/invoicing/registers/fixtures/") + QString::fromLatin1(name);
}

// The fields of the editor's item table that the files carry.
std::unique_ptr<TClientDataSet> Tetelek()
{
    // The widths matter for the import: the expected lines hold a name of 250 characters, a tariff
    // code of 20, the unit "csoma" of 5 and a job bag of 10, each filling its field exactly. The
    // order matters too, as "sor" comes first and is the field named when a file lacks several.
    auto ds = std::make_unique<TClientDataSet>();
    ds->FieldDefs().Add(QStringLiteral("sor"), ftInteger);
    ds->FieldDefs().Add(QStringLiteral("DB"), ftFloat);
    ds->FieldDefs().Add(QStringLiteral("AFA"), ftSmallint);
    ds->FieldDefs().Add(QStringLiteral("NETTO"), ftFloat);
    ds->FieldDefs().Add(QStringLiteral("NEV"), ftString, 250);
    ds->FieldDefs().Add(QStringLiteral("VTSZ"), ftString, 20);
    ds->FieldDefs().Add(QStringLiteral("ME"), ftString, 5);
    ds->FieldDefs().Add(QStringLiteral("taska"), ftString, 10);
    ds->FieldDefs().Add(QStringLiteral("tipus"), ftInteger);
    ds->CreateDataSet();
    return ds;
}

void AddLine(TDataSet* ds, int sor, double db, int afa, double netto, const QString& nev, const QString& vtsz,
             const QString& me, const QString& taska)
{
    ds->Append();
    ds->FieldByName(QStringLiteral("sor"))->SetAsInteger(sor);
    ds->FieldByName(QStringLiteral("DB"))->SetAsFloat(db);
    ds->FieldByName(QStringLiteral("AFA"))->SetAsInteger(afa);
    ds->FieldByName(QStringLiteral("NETTO"))->SetAsFloat(netto);
    ds->FieldByName(QStringLiteral("NEV"))->SetAsString(nev);
    ds->FieldByName(QStringLiteral("VTSZ"))->SetAsString(vtsz);
    ds->FieldByName(QStringLiteral("ME"))->SetAsString(me);
    // An empty job bag leaves the field null instead of storing an empty string. Lines prints
    // "<null>" for the one but not for the other.
    if (!taska.isEmpty())
        ds->FieldByName(QStringLiteral("taska"))->SetAsString(taska);
    ds->FieldByName(QStringLiteral("tipus"))->SetAsInteger(0);
    ds->Post();
}

// One line per row: DB|AFA|NETTO|NEV|VTSZ|ME|taska ("<null>" for nulls).
QStringList Lines(TDataSet* ds)
{
    // The walk moves the dataset's cursor and leaves it at the end, so a caller that needs its
    // position must restore it. The fields sor and tipus aren't printed, so a difference in them
    // goes unnoticed here.
    QStringList out;
    ds->First();
    while (!ds->Eof()) {
        QStringList cells;
        for (const char* n : {"DB", "AFA", "NETTO", "NEV", "VTSZ", "ME", "taska"}) {
            const TField* f = ds->FieldByName(QString::fromLatin1(n));
            cells << (f->IsNull() ? QStringLiteral("<null>") : f->AsString());
        }
        out << cells.join(u'|');
        ds->Next();
    }
    return out;
}

TEST(TetelTablazatImport, XlsAndXlsxGiveTheExpectedLines)
{
    // Numbers are given as AsString writes them, with a decimal comma. The third line has a null
    // quantity because its cell holds the text 'sok', yet the line itself is still imported.
    const QStringList expected = {
        QStringLiteral("1000|27|12,5|Szórólap A5 4+4 (árvíztűrő)|4911|db|T-100"),
        QStringLiteral("2,5|5|1200|") + QString(250, u'H') + QStringLiteral("|49019900123456789012|csoma|<null>"),
        QStringLiteral("<null>|27|10|Hibás mennyiség|4911|db|1234567890"),
    };
    for (const char* name : {"tetelek.xls", "tetelek.xlsx"}) {
        SCOPED_TRACE(name);
        auto tetelek = Tetelek();
        // A line that is already there shows whether taking over appends or replaces.
        AddLine(tetelek.get(), 1, 1, 27, 100, QStringLiteral("Meglévő"), QStringLiteral("4911"), QStringLiteral("db"), {});
        TClientDataSet mentes;
        QString question;
        TDialogScript script;
        // The expected text is just the beginning of the question. Inspect keeps the whole of it,
        // so that its error list can be compared after the call.
        script.Expect(QStringLiteral("A jelzett hibák importálás után a vörös adatmezőkben módosítást igényelnek!"),
                      QStringLiteral("Igen"))
            .Inspect([&](const TDialogRequest& r) { question = r.Text; });
        // The lines go into mentes first, and the item table gets them in a separate step. The
        // question is asked during the reading, so a refusal can still leave the table as it was.
        ASSERT_TRUE(TetelekBeolvasasa(tetelek.get(), &mentes, Fixture(name)));
        EXPECT_EQ(Lines(&mentes), expected);
        // One error line, for the DB cell of the third row, and the question's
        // frame (the dialog shows line breaks as LF).
        EXPECT_EQ(question, QStringLiteral("A jelzett hibák importálás után a vörös adatmezőkben módosítást igényelnek!\n\nHibák:\n\n"
                                           "Mező, Sor, Hiba: DB , 3 , 'sok' is not a valid floating point value\n\n\n"
                                           "Szeretné az importálást folytatni?"))
            << question.toStdString();

        // One line was there and the file brings three, which makes four. The old line stays first
        // and unchanged, and mid(1) skips it so that the rest can be compared with the file's
        // lines.
        TetelekAtvetele(&mentes, tetelek.get());
        ASSERT_EQ(tetelek->RecordCount(), 4);
        EXPECT_EQ(Lines(tetelek.get()).mid(1), expected);
        EXPECT_EQ(Lines(tetelek.get()).first(), QStringLiteral("1|27|100|Meglévő|4911|db|<null>"));
    }
}

TEST(TetelTablazatImport, ANoToTheErrorQuestionTakesNothingOver)
{
    auto tetelek = Tetelek();
    TClientDataSet mentes;
    TDialogScript script;
    // The same file as above gives the same question, matched here by its closing sentence. "Nem"
    // turns the result into false, which tells the caller not to go on to TetelekAtvetele.
    script.Expect(QStringLiteral("Szeretné az importálást folytatni?"), QStringLiteral("Nem"));
    EXPECT_FALSE(TetelekBeolvasasa(tetelek.get(), &mentes, Fixture("tetelek.xlsx")));
}

TEST(TetelTablazatImport, MissingColumnAndMissingSheetEndTheImport)
{
    auto tetelek = Tetelek();
    TClientDataSet mentes;
    {
        TDialogScript script;
        // The message names the missing column and then the seven required ones. The fields sor
        // and tipus aren't among them, so a sheet needn't have these.
        script.Expect(QStringLiteral("Az adott mező nem található az xls(x) fájlban! (\"ME\") \r\n"
                                     "Szükséges adatmezők: taska, NEV, VTSZ, AFA, DB, ME, NETTO"),
                      QStringLiteral("OK"), TDialogScript::Exact);
        // A missing column is told to the user in a dialog and comes back as false. The missing
        // sheet below is tested on the inner import function, which throws instead.
        EXPECT_FALSE(TetelekBeolvasasa(tetelek.get(), &mentes, Fixture("hianyzo-me.xlsx")));
    }
    // A workbook without the sheet: the reader's error reaches the caller.
    EXPECT_THROW(TetelekTablazatImport(tetelek.get(), &mentes,
                                       tvxtest::SourceDir() + QStringLiteral("/tests/platform/archive/fixtures/sok-lap.xls")),
                 Exception);
    // Neither failure may leave a line in the item table.
    EXPECT_EQ(tetelek->RecordCount(), 0);
}

TEST(TetelListaFajl, PacketMatchesItsGoldenFileAndReadsBackTheSame)
{
    QTemporaryDir dir;
    auto tetelek = Tetelek();
    // The name has quotation marks, angle brackets, an ampersand and accented letters, so escaping
    // and encoding in the XML are both tested.
    AddLine(tetelek.get(), 1, 1000, 27, 12.5, QStringLiteral("Szórólap \"A5\" <4+4> & árvíztűrő"), QStringLiteral("4911"),
            QStringLiteral("db"), QStringLiteral("T-100"));
    // The price has four decimals and the job bag is null. Both must come through the file
    // unchanged.
    AddLine(tetelek.get(), 2, 2.5, 5, 1200.1234, QStringLiteral("Könyv"), QStringLiteral("4901"), QStringLiteral("csom"), {});
    TClientDataSet mentes;
    const QString fajl = dir.filePath(QString::fromLatin1(AlapFajlNev));
    TetelekMentese(tetelek.get(), &mentes, fajl);
    QFile f(fajl);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray written = f.readAll();
    // The raw bytes are compared, so a change in field order, number format or line ends fails
    // here even when the file would still read back properly.
    tvxtest::ExpectGolden(QStringLiteral("tests/invoicing/registers/fixtures/szamlatetelek.tvxszlaxml"), written);

    // Read into an empty item table and written again: the same bytes.
    auto masik = Tetelek();
    // A table and a buffer of their own make sure that the lines come from the file and not from
    // the first pair.
    TClientDataSet mentes2;
    ASSERT_TRUE(TetelekBeolvasasa(masik.get(), &mentes2, fajl));
    TetelekAtvetele(&mentes2, masik.get());
    EXPECT_EQ(Lines(masik.get()), Lines(tetelek.get()));
    const QString fajl2 = dir.filePath(QStringLiteral("masodik.tvxszlaxml"));
    TetelekMentese(masik.get(), &mentes2, fajl2);
    QFile f2(fajl2);
    ASSERT_TRUE(f2.open(QIODevice::ReadOnly));
    // Equal bytes cover what Lines leaves out, such as sor and tipus.
    EXPECT_EQ(f2.readAll(), written);

    // Loading the same file again doubles the lines.
    ASSERT_TRUE(TetelekBeolvasasa(masik.get(), &mentes2, fajl));
    // The buffer was already used for the first reading, so it must be emptied before it is filled
    // again. Two lines plus two make four; a buffer that kept its old lines would bring more.
    TetelekAtvetele(&mentes2, masik.get());
    EXPECT_EQ(masik->RecordCount(), 4);
}

TEST(TetelListaFajl, AFileLackingAFieldOfTheItemTableIsRefused)
{
    QTemporaryDir dir;
    TClientDataSet szukebb;
    // The file is valid as a packet but has just two of the item table's fields. Of the missing
    // ones the message names "sor", the first in the table's order.
    szukebb.FieldDefs().Add(QStringLiteral("NEV"), ftString, 250);
    szukebb.FieldDefs().Add(QStringLiteral("DB"), ftFloat);
    szukebb.CreateDataSet();
    szukebb.Append();
    szukebb.FieldByName(QStringLiteral("NEV"))->SetAsString(QStringLiteral("x"));
    szukebb.Post();
    const QString fajl = dir.filePath(QStringLiteral("szuk.tvxszlaxml"));
    szukebb.SaveToFile(fajl, dfXMLUTF8);

    auto tetelek = Tetelek();
    TClientDataSet mentes;
    TDialogScript script;
    script.Expect(QStringLiteral("Az adott mező nem található a fájlban! (\"sor\")"), QStringLiteral("OK"), TDialogScript::Exact);
    EXPECT_FALSE(TetelekBeolvasasa(tetelek.get(), &mentes, fajl));
    EXPECT_EQ(tetelek->RecordCount(), 0);
}

TEST(TetelListaFajl, ButtonsAskBeforeAppendingAndSayWhereTheyWrote)
{
    QTemporaryDir dir;
    const QString fajl = dir.filePath(QString::fromLatin1(AlapFajlNev));
    auto tetelek = Tetelek();
    TClientDataSet mentes;
    {
        // Without lines "Mentés" does nothing (no dialog).
        TDialogScript script;
        // The script expects nothing, so a file dialog opened here would have no answer prepared.
        TetelListaMentes(tetelek.get(), &mentes);
    }
    AddLine(tetelek.get(), 1, 3, 27, 10, QStringLiteral("Egy"), QStringLiteral("4911"), QStringLiteral("db"), {});
    {
        TDialogScript script;
        // The expectations are chained in the order in which the dialogs come: the file chooser,
        // then the message with the chosen path.
        script.ExpectFile(TDialogKind::SaveFile, QString(), fajl)
            .Expect(QStringLiteral("Sikeres mentés! Fájl\"") + fajl + QLatin1Char('"'), QStringLiteral("OK"), TDialogScript::Exact);
        TetelListaMentes(tetelek.get(), &mentes);
    }
    {
        TDialogScript script;
        script.Expect(QStringLiteral("Már vannak bevitt számla tételek. Folytatja?"), QStringLiteral("Nem"), TDialogScript::Exact);
        // After "Nem" no file chooser may open, which is why the script has no answer for one. The
        // single line stays.
        TetelListaBetoltes(tetelek.get(), &mentes);
        EXPECT_EQ(tetelek->RecordCount(), 1);
    }
    {
        TDialogScript script;
        script.Expect(QStringLiteral("Már vannak bevitt számla tételek. Folytatja?"), QStringLiteral("Igen"), TDialogScript::Exact)
            .ExpectFile(TDialogKind::OpenFile, QString(), fajl);
        // The saved file holds one line, which joins the one in the table to make two. The cursor
        // must then be back on the first line.
        TetelListaBetoltes(tetelek.get(), &mentes);
        EXPECT_EQ(tetelek->RecordCount(), 2);
        EXPECT_EQ(tetelek->RecNo(), 1);
    }
}

}  // namespace

}  // namespace test_szamlatetelfajl
