// The worksheet reader against hostile workbooks, each read in a child of
// this program whose memory may grow by a bounded amount: a .xls file whose
// container the BIFF library must not see, a .xls declaring a cell at its
// last row and column, .xlsx files with references outside the sheet, a
// header far to the right, and an archive bomb; and the compound-file
// checks the .xls reader shares with the e-mail import.
#include "platform/archive/compoundfile.h"
#include "platform/archive/spreadsheetreader.h"
#include "platform/archive/ziparchive.h"

#include "platform/core/exceptions.h"
#include "tests/support/childtest.h"
#include "tests/support/golden.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <iostream>
#include "platform/core/utf8.h"

namespace test_spreadsheetreader {

namespace {

// The reader's answer in a child: the headers and rows ("H:a|b", then
// "R:1|x" per row, null cells empty) or "HIBA: " + the message.
QString KorlatosOlvasas(const QString& Fajl, int MemoriaMb)
{
    const tvxtest::TChildResult r = tvxtest::TChildTest(L("Munkalap.DISABLED_ReadsOneFile"))
                                        .Env(L("TERVIX_MUNKALAP"), Fajl)
                                        .MemoryGrowthLimit(MemoriaMb)
                                        .Run(120000);
    if (!r.Ok())
        return L("A gyermek folyamat nem fejeződött be rendben: ") + QString::fromUtf8(r.Errors.right(400));
    const QString kimenet = QString::fromUtf8(r.Output);
    const qsizetype p = kimenet.indexOf(L("VALASZ{"));
    return p < 0 ? kimenet : kimenet.mid(p + 7).section(QLatin1Char('}'), 0, 0);
}

QString Cella(const QVariant& v)
{
    return v.isNull() ? QString() : v.toString();
}

TEST(Munkalap, DISABLED_ReadsOneFile)
{
    tvxtest::LimitChildMemory();
    QString valasz;
    try {
        const spreadsheetreader::TSheet s = spreadsheetreader::ReadSheet(qEnvironmentVariable("TERVIX_MUNKALAP"), L("Munka1"));
        QStringList sorok{L("H:") + QString::number(s.Headers.size()) + L(":") + s.Headers.mid(0, 5).join(L("|"))};
        for (const QVariantList& r : s.Rows.mid(0, 5)) {
            QStringList c;
            for (const QVariant& v : r)
                c << Cella(v);
            sorok << L("R:") + c.join(L("|"));
        }
        sorok << L("N:") + QString::number(s.Rows.size());
        valasz = sorok.join(L(" "));
    } catch (const Exception& e) {
        valasz = L("HIBA: ") + e.Message();
    }
    std::cout << "VALASZ{" << valasz.toStdString() << "}" << std::endl;
}

// A minimal workbook: the sheet "Munka1" with this sheet XML, and shared
// strings when given.
QString Xlsx(const QString& Fajl, const QByteArray& SheetData, const QByteArray& SharedStrings = {})
{
    ziparchive::TZipWriter z(Fajl);
    z.AddData(L("xl/workbook.xml"),
              "<?xml version=\"1.0\"?><workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
              "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><sheets>"
              "<sheet name=\"Munka1\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>");
    z.AddData(L("xl/_rels/workbook.xml.rels"),
              "<?xml version=\"1.0\"?><Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
              "<Relationship Id=\"rId1\" Type=\"worksheet\" Target=\"worksheets/sheet1.xml\"/></Relationships>");
    z.AddData(L("xl/worksheets/sheet1.xml"),
              "<?xml version=\"1.0\"?><worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
              "<sheetData>" + SheetData + "</sheetData></worksheet>");
    if (!SharedStrings.isEmpty())
        z.AddData(L("xl/sharedStrings.xml"), SharedStrings);
    z.Close();
    return Fajl;
}

QByteArray Sor(const QByteArray& R, const QByteArray& Cellak)
{
    return "<row" + (R.isEmpty() ? QByteArray() : " r=\"" + R + "\"") + ">" + Cellak + "</row>";
}

QByteArray Szoveg(const QByteArray& Ref, const QByteArray& S)
{
    return "<c r=\"" + Ref + "\" t=\"inlineStr\"><is><t>" + S + "</t></is></c>";
}

QByteArray Szam(const QByteArray& Ref, int N)
{
    return "<c r=\"" + Ref + "\"><v>" + QByteArray::number(N) + "</v></c>";
}

// References outside A1:XFD1048576 are refused naming the cell or row
// before the reader works with them: a header cell "AAAAA1" over 200 rows
// (it made 475,255 columns), "ZZZZZZZZZZ2", rows "-2147483648" and
// "2147483647" followed by a row without a number, and the row after
// 1048576. A header reaching XFD reads, its rows only as wide as their
// cells.
TEST(Munkalap, XlsxReferencesOutsideTheSheetAreRefusedNamingThem)
{
    QTemporaryDir d;
    QByteArray sokSor;
    for (int i = 2; i <= 201; ++i)
        sokSor += Sor(QByteArray::number(i), Szam("A" + QByteArray::number(i), i));
    const QByteArray fej = Sor("1", Szoveg("A1", "Raktár") + Szoveg("B1", "Anyagkód"));
    const struct {
        QByteArray Adat;
        const char* Mi;
    } esetek[] = {
        {Sor("1", Szoveg("A1", "Raktár") + Szoveg("B1", "Anyagkód") + Szoveg("AAAAA1", "x")) + sokSor,
         "a(z) \"AAAAA1\" cella"},
        {fej + Sor("2", Szam("ZZZZZZZZZZ2", 1)), "a(z) \"ZZZZZZZZZZ2\" cella"},
        {fej + Sor("-2147483648", Szam("A1", 1)), "a(z) \"-2147483648\" sor"},
        {fej + Sor("2147483647", Szam("A2", 1)) + Sor({}, Szam({}, 1)), "a(z) \"2147483647\" sor"},
        {fej + Sor("1048576", Szam("A1048576", 1)) + Sor({}, Szam({}, 1)), "a(z) \"1048577\" sor"},
        {fej + Sor("2", Szam("A2", 1) + Szam("XFE2", 1)), "a(z) \"XFE2\" cella"},
    };
    int n = 0;
    for (const auto& e : esetek) {
        const QString fn = Xlsx(d.filePath(QStringLiteral("r%1.xlsx").arg(++n)), e.Adat);
        EXPECT_EQ(KorlatosOlvasas(fn, 64),
                  L("HIBA: ") + fn + L(": ") + L(e.Mi) + L(" a munkalap határain (A1:XFD1048576) kívül esik"));
    }
    const QString jobbra = Xlsx(d.filePath(L("xfd.xlsx")),
                                Sor("1", Szoveg("A1", "Raktár") + Szoveg("B1", "Anyagkód") + Szoveg("XFD1", "Utolsó")) + sokSor);
    EXPECT_EQ(KorlatosOlvasas(jobbra, 64), L("H:16384:Raktár|Anyagkód||| R:2 R:3 R:4 R:5 R:6 N:200"));
}

// A shared-string index or a Boolean that is no number refuses the file with
// the cell named; a part with a document type declaration or nested past the
// loader's limit refuses it too. An index inside the table reads.
TEST(Munkalap, XlsxCellsAndPartsThatDoNotReadRefuseTheFile)
{
    QTemporaryDir d;
    const QByteArray kozos = "<?xml version=\"1.0\"?><sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
                             "<si><t>ANYAGKOD</t></si></sst>";
    const QByteArray melyen = QByteArray("<x>").repeated(1000) + QByteArray("</x>").repeated(1000);
    const struct {
        QByteArray Adat;
        QByteArray Kozos;
        const char* Valasz;
    } esetek[] = {
        {Sor("1", "<c r=\"A1\" t=\"s\"><v>0</v></c>") + Sor("2", "<c r=\"A2\" t=\"s\"><v>abc</v></c>"), kozos,
         "a(z) 2. sor 1. cellájának megosztott szöveg sorszáma hibás: \"abc\""},
        {Sor("1", "<c r=\"A1\" t=\"s\"><v>0</v></c>") + Sor("2", "<c r=\"A2\" t=\"s\"><v>7</v></c>"), kozos,
         "a(z) 2. sor 1. cellájának megosztott szöveg sorszáma hibás: \"7\""},
        {Sor("1", "<c r=\"A1\" t=\"s\"><v>0</v></c>") + Sor("2", "<c r=\"A2\" t=\"b\"><v>igen</v></c>"), kozos,
         "a(z) 2. sor 1. cellájának logikai értéke hibás: \"igen\""},
        {Sor("1", "<c r=\"A1\" t=\"s\"><v>0</v></c>"),
         "<?xml version=\"1.0\"?><!DOCTYPE sst [<!ENTITY e \"x\">]><sst><si><t>&e;</t></si></sst>",
         "nem olvasható XLSX munkafüzet: Az XML dokumentum típusdeklarációt (DOCTYPE) tartalmaz; nem dolgozható fel."},
        {Sor("1", "<c r=\"A1\" t=\"s\"><v>0</v></c>"), "<?xml version=\"1.0\"?><sst>" + melyen + "</sst>",
         nullptr},
    };
    int n = 0;
    for (const auto& e : esetek) {
        SCOPED_TRACE(n);
        const QString fn = Xlsx(d.filePath(QStringLiteral("s%1.xlsx").arg(++n)), e.Adat, e.Kozos);
        const QString v = KorlatosOlvasas(fn, 64);
        if (e.Valasz)
            EXPECT_EQ(v, L("HIBA: ") + fn + L(": ") + L(e.Valasz));
        else
            EXPECT_TRUE(v.startsWith(L("HIBA: ") + fn + L(": nem olvasható XLSX munkafüzet: Az XML dokumentum túl mélyen")))
                << v.toStdString();
    }
    const QString jo = Xlsx(d.filePath(L("jo.xlsx")), Sor("1", "<c r=\"A1\" t=\"s\"><v>0</v></c>") + Sor("2", Szam("A2", 5)),
                            kozos);
    EXPECT_EQ(KorlatosOlvasas(jo, 64), L("H:1:ANYAGKOD R:5 N:1"));
}

// An .xls above its size limit is refused before a byte is read (a sparse file).
TEST(Munkalap, XlsAboveItsSizeLimitIsRefusedUnread)
{
    QTemporaryDir d;
    const QString fn = d.filePath(L("nagy.xls"));
    {
        QFile f(fn);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray::fromHex("D0CF11E0A1B11AE1"));   // a compound file's signature, then nothing written
        ASSERT_TRUE(f.resize(200LL * 1024 * 1024));
    }
    const QString v = KorlatosOlvasas(fn, 16);
    EXPECT_TRUE(v.startsWith(L("HIBA: A(z) ") + fn + L(" fájl mérete (200 MB) nagyobb a megengedett 128 MB-nál.")))
        << v.toStdString();
}

// An archive bomb: a 1 MB part that inflates to 1 GiB of blanks is refused
// once 128 MB have been inflated.
TEST(Munkalap, XlsxPartInflatedPastTheLimitIsRefused)
{
    QTemporaryDir d;
    const QString fn = d.filePath(L("bomba.xlsx"));
    Xlsx(fn, Sor("1", "<c r=\"A1\" t=\"s\"><v>0</v></c>"));
    QProcess p;
    p.start(L("/usr/bin/python3"),
            {L("-c"), L("import sys, zipfile\n"
                        "with zipfile.ZipFile(sys.argv[1], 'a', zipfile.ZIP_DEFLATED, compresslevel=1) as z:\n"
                        "    with z.open('xl/sharedStrings.xml', 'w', force_zip64=True) as f:\n"
                        "        f.write(b'<sst><si><t>')\n"
                        "        blokk = b' ' * (1 << 20)\n"
                        "        for i in range(1024):\n"
                        "            f.write(blokk)\n"
                        "        f.write(b'</t></si></sst>')\n"),
             fn});
    ASSERT_TRUE(p.waitForFinished(120000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    ASSERT_LT(QFile(fn).size(), 8 * 1024 * 1024);
    EXPECT_EQ(KorlatosOlvasas(fn, 400),
              L("HIBA: ") + fn + L(": a(z) \"xl/sharedStrings.xml\" rész kibontva nagyobb, mint 128 MB"));
}

// A .xls whose compound-file header is followed by 0xFF bytes (a directory
// entry with a 65,535-byte name, which made the BIFF library read past a
// buffer) is refused by the container check before the library sees it.
TEST(Munkalap, XlsContainerIsCheckedBeforeTheLibrarySeesIt)
{
    QTemporaryDir d;
    const QString fn = d.filePath(L("ff.xls"));
    QFile f(fn);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(tvxtest::ReadGolden(L("tests/platform/archive/fixtures/ff-fejlec.xls")));
    f.close();
    EXPECT_EQ(KorlatosOlvasas(fn, 64), L("HIBA: ") + fn + L(": nem olvasható XLS munkafüzet: hibás könyvtár bejegyzés"));
}

// A 5.6 KB .xls with three headers, one data cell and a cell at row 65,536,
// column 256: only the cells under the headers are fetched, and those that
// hold a value kept. The library itself keeps a grid of the sheet's full
// size (about 270 MB for this one, the most a sheet can declare); a
// workbook whose sheets together declare more than one full sheet (five
// such sheets and "Munka1") is refused before the library opens it.
TEST(Munkalap, XlsCellAtTheLastRowAndColumnIsReadWithinTheSheetsGrid)
{
    QTemporaryDir d;
    const auto fixture = [&d](const char* Nev) {
        const QString fn = d.filePath(L(Nev));
        QFile f(fn);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(tvxtest::ReadGolden(L("tests/platform/archive/fixtures/") + L(Nev)));
        return fn;
    };
    EXPECT_EQ(KorlatosOlvasas(fixture("szelso-cella.xls"), 400), L("H:3:Raktár|Anyagkód|Mennyiség R:|D-1 N:1"));
    const QString sok = fixture("sok-lap.xls");
    EXPECT_EQ(KorlatosOlvasas(sok, 64), L("HIBA: ") + sok
                                            + L(": nem olvasható XLS munkafüzet: lapjai együtt 83886082 cellát jelölnek "
                                                "ki, több mint egy teljes munkalap (16777216)"));
}

// The compound-file checks on their own: a sound header with a directory
// entry of an unknown kind is refused; a file shorter than one sector too.
TEST(CompoundFile, RefusesUnknownEntriesAndShortFiles)
{
    QByteArray b = tvxtest::ReadGolden(L("tests/platform/archive/fixtures/ff-fejlec.xls"));
    const auto uzenet = [](const QByteArray& Adat) {
        try {
            compoundfile::Check(Adat);
        } catch (const Exception& e) {
            return e.Message();
        }
        return QString();
    };
    EXPECT_EQ(uzenet(b.left(700)), L("csonka fájl"));
    b.replace(512, 512, QByteArray(512, '\0'));
    b.replace(512, 4, QByteArray("\xFE\xFF\xFF\xFF", 4));   // the FAT: sector 0 ends its chain
    b[512 + 66] = char(7);
    EXPECT_EQ(uzenet(b), L("hibás könyvtár bejegyzés"));
}

}  // namespace

}  // namespace test_spreadsheetreader
