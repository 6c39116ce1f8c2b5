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
#include "tests/support/compoundwriter.h"
#include "tests/support/golden.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>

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

// The answer for each file of TERVIX_MUNKALAP (one per line), in turn.
TEST(Munkalap, DISABLED_ReadsOneFile)
{
    tvxtest::LimitChildMemory();
    for (const QString& fajl : qEnvironmentVariable("TERVIX_MUNKALAP").split(QLatin1Char('\n'))) {
        QString valasz;
        try {
            const spreadsheetreader::TSheet s = spreadsheetreader::ReadSheet(fajl, L("Munka1"));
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
// entry with a 65,535-byte name) is refused by the container check before
// its records are read.
TEST(Munkalap, XlsContainerIsCheckedBeforeItsRecordsAreRead)
{
    QTemporaryDir d;
    const QString fn = d.filePath(L("ff.xls"));
    QFile f(fn);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(tvxtest::ReadGolden(L("tests/platform/archive/fixtures/ff-fejlec.xls")));
    f.close();
    EXPECT_EQ(KorlatosOlvasas(fn, 64), L("HIBA: ") + fn + L(": nem olvasható XLS munkafüzet: hibás könyvtár bejegyzés"));
}

// --- BIFF8 workbooks written record by record

QByteArray Le16(quint16 v)
{
    QByteArray b(2, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

QByteArray Le32(quint32 v)
{
    QByteArray b(4, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

QByteArray Dupla(double v)
{
    QByteArray b(8, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

QByteArray Rek(quint16 Tipus, const QByteArray& Adat)
{
    return Le16(Tipus) + Le16(quint16(Adat.size())) + Adat;
}

QByteArray Bof(quint16 Fajta)
{
    return Rek(0x0809, Le16(0x0600) + Le16(Fajta) + QByteArray(12, '\0'));
}

// A BIFF8 string: its length (16 or 8 bits), then UTF-16 characters.
QByteArray Szeles(const QString& s, bool Hossz16 = true)
{
    QByteArray b = Hossz16 ? Le16(quint16(s.size())) : QByteArray(1, char(s.size()));
    b += '\x01';
    for (QChar c : s)
        b += Le16(c.unicode());
    return b;
}

QByteArray Hely(int Sor, int Oszlop, int Xf = 15)
{
    return Le16(quint16(Sor)) + Le16(quint16(Oszlop)) + Le16(quint16(Xf));
}

QByteArray Label(int Sor, int Oszlop, const QString& s)
{
    return Rek(0x0204, Hely(Sor, Oszlop) + Szeles(s));
}

QByteArray Number(int Sor, int Oszlop, double v, int Xf = 15)
{
    return Rek(0x0203, Hely(Sor, Oszlop, Xf) + Dupla(v));
}

// A workbook stream: the globals (after their BOF, before the sheet list),
// then each sheet's records between its BOF and EOF.
QByteArray Munkafuzet(const QByteArray& Globalis, const QList<QPair<QString, QByteArray>>& Lapok)
{
    const auto lista = [&](const QList<quint32>& Helyek) {
        QByteArray b;
        for (int i = 0; i < Lapok.size(); ++i)
            b += Rek(0x0085, Le32(Helyek.value(i)) + QByteArray(2, '\0') + Szeles(Lapok.at(i).first, false));
        return b;
    };
    const QByteArray eleje = Bof(0x0005) + Globalis;
    const QByteArray eof = Rek(0x000A, {});
    quint32 p = quint32(eleje.size() + lista({}).size() + eof.size());
    QList<quint32> helyek;
    QByteArray lapok;
    for (const auto& l : Lapok) {
        helyek << p;
        const QByteArray b = Bof(0x0010) + l.second + eof;
        lapok += b;
        p += quint32(b.size());
    }
    return eleje + lista(helyek) + eof + lapok;
}

QString XlsFajl(const QString& Fajl, const QByteArray& Folyam)
{
    QFile f(Fajl);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(tvxtest::OleFajl({{L("Workbook"), Folyam}}));
    return Fajl;
}

QByteArray Fejlecek()
{
    return Label(0, 0, L("Raktár")) + Label(0, 1, L("Anyagkód"));
}

// The XF records: 0-15 general, 16 a date (format 14), 17 a custom
// date and time format.
QByteArray Formatumok()
{
    QByteArray b = Rek(0x041E, Le16(164) + Szeles(L("yyyy.mm.dd hh:mm")));
    for (int i = 0; i < 18; ++i)
        b += Rek(0x00E0, Le16(0) + Le16(quint16(i == 16 ? 14 : i == 17 ? 164 : 0)) + QByteArray(16, '\0'));
    return b;
}

// Every kind of cell the reader takes: shared strings (the last one split
// into a CONTINUE record that goes on in UTF-16), a text, numbers as
// NUMBER, RK (an integer and a hundredth) and MULRK, a date and a date and
// time by their formats, a Boolean and an error, formulas with a number and
// a text result; cells right of the headers are left out.
QByteArray MindenCella()
{
    QByteArray sst = Le32(3) + Le32(3) + Szeles(L("Mennyiség")) + Szeles(L("D-1"));
    const QString hosszu = L("Árvíztűrő tükörfúrógép");
    // The string's first 5 characters as Latin-1, the rest in the CONTINUE.
    sst += Le16(quint16(hosszu.size())) + QByteArray(1, '\0') + hosszu.left(5).toLatin1();
    QByteArray folytatas(1, '\x01');
    for (QChar c : hosszu.mid(5))
        folytatas += Le16(c.unicode());
    const QByteArray globalis = Formatumok() + Rek(0x00FC, sst) + Rek(0x003C, folytatas);
    QByteArray lap = Fejlecek() + Rek(0x00FD, Hely(0, 2) + Le32(0)) + Label(0, 9, QString());
    lap += Rek(0x00FD, Hely(1, 0) + Le32(1)) + Number(1, 1, 12.5) + Rek(0x027E, Hely(1, 2) + Le32((42u << 2) | 2))
           + Label(1, 20, L("kívül"));
    lap += Rek(0x00BD, Le16(2) + Le16(0) + Le16(15) + Le32((1234u << 2) | 3) + Le16(15) + Le32((7u << 2) | 2)
                           + Le16(16) + Le32((45292u << 2) | 2) + Le16(2));
    lap += Number(3, 0, 45292.75, 17) + Rek(0x0205, Hely(3, 1) + QByteArray("\x01\x00", 2))
           + Rek(0x0205, Hely(3, 2) + "\x07\x01");
    lap += Rek(0x0006, Hely(4, 0) + Dupla(3.25) + QByteArray(6, '\0')) +
           Rek(0x0006, Hely(4, 1) + QByteArray("\x00\x00\x00\x00\x00\x00\xFF\xFF", 8) + QByteArray(6, '\0')) +
           Rek(0x0207, Szeles(L("képlet"))) + Rek(0x00FD, Hely(4, 2) + Le32(2));
    return Munkafuzet(globalis, {{L("Lap0"), Label(0, 0, L("x"))}, {L("Munka1"), lap}});
}

TEST(Munkalap, XlsCellsOfEveryKindRead)
{
    QTemporaryDir d;
    const QString fn = XlsFajl(d.filePath(L("minden.xls")), MindenCella());
    EXPECT_EQ(KorlatosOlvasas(fn, 64), L("H:10:Raktár|Anyagkód|Mennyiség|| R:D-1|12.5|42 R:12.34|7|2024-01-01 "
                                         "R:2024-01-01 18:00:00|1 R:3.25|képlet|Árvíztűrő tükörfúrógép N:4"));
}

struct TXlsEset {
    const char* Nev;
    QByteArray Folyam;
    const char* Ok;
};

// Workbooks that made the BIFF library read past its buffers, and others
// that lie about their records, with the reason each is refused for.
QList<TXlsEset> HamisMunkafuzetek()
{
    const QByteArray sst1 = Rek(0x00FC, Le32(1) + Le32(1) + Szeles(L("Mennyiség")));
    const auto lap = [](const QByteArray& Rekordok) { return QList<QPair<QString, QByteArray>>{{L("Munka1"), Rekordok}}; };
    // A text claiming 65,535 UTF-16 characters (131,070 bytes) in a record of 23.
    const QByteArray tulfuto = Rek(0x0204, Hely(0, 0) + Le16(0xFFFF) + "\x01" + QByteArray(14, 'a'));
    QByteArray csonka = Munkafuzet({}, lap(Fejlecek()));
    csonka.chop(2);   // the stream ends inside the last record's header
    QByteArray kivul = Munkafuzet({}, lap(Fejlecek()));
    kivul.replace(kivul.indexOf(QByteArray::fromHex("8500")) + 4, 4, Le32(0x7FFFFFF0));
    return {
        {"szoveg-tulfut.xls", Munkafuzet({}, lap(tulfuto)), "a szöveg túlfut a rekordján"},
        {"sst-tulfut.xls", Munkafuzet(Rek(0x00FC, Le32(1) + Le32(1) + Le16(0xFFFF) + "\x01" + QByteArray(40, 'a')),
                                      lap(Fejlecek())),
         "a szöveg túlfut a rekordján"},
        {"sst-sorszam.xls", Munkafuzet(sst1, lap(Fejlecek() + Rek(0x00FD, Hely(1, 0) + Le32(5)))),
         "a(z) 2. sor 1. cellájának megosztott szöveg sorszáma hibás: 5"},
        {"sst-szamossag.xls", Munkafuzet(Rek(0x00FC, Le32(4000000) + Le32(4000000)), lap(Fejlecek())),
         "a megosztott szövegek táblája 4000000 szöveget jelez, több mint 1000000"},
        {"rovid-szam.xls", Munkafuzet({}, lap(Fejlecek() + Rek(0x0203, Hely(1, 0)))), "csonka rekord"},
        {"csonka.xls", csonka, "csonka rekord"},
        {"lap-kivul.xls", kivul, "a(z) \"Munka1\" munkalap kezdete hibás"},
        {"oszlop-300.xls", Munkafuzet({}, lap(Fejlecek() + Label(1, 300, L("x")))),
         "a(z) 2. sor 301. cellája a munkalap határain (A1:IV65536) kívül esik"},
        {"jelszavas.xls", Munkafuzet(Rek(0x002F, QByteArray(54, '\0')), lap(Fejlecek())), "jelszóval védett munkafüzet"},
        {"nem-biff8.xls", Rek(0x0809, Le16(0x0400) + Le16(5)), "nem BIFF5/BIFF8 munkafüzet (változat: 0400)"},
    };
}

// Each of those refused with its reason, in a child whose memory may grow
// by 64 MB; a workbook without the sheet says so.
TEST(Munkalap, XlsRecordsThatLieAreRefusedWithTheirReason)
{
    QTemporaryDir d;
    for (const TXlsEset& e : HamisMunkafuzetek()) {
        SCOPED_TRACE(e.Nev);
        const QString fn = XlsFajl(d.filePath(L(e.Nev)), e.Folyam);
        EXPECT_EQ(KorlatosOlvasas(fn, 64), L("HIBA: ") + fn + L(": nem olvasható XLS munkafüzet: ") + L(e.Ok));
    }
    const QString nincs = XlsFajl(d.filePath(L("nincs.xls")), Munkafuzet({}, {{L("Munka2"), Fejlecek()}}));
    EXPECT_EQ(KorlatosOlvasas(nincs, 64), L("HIBA: ") + nincs + L(": nincs \"Munka1\" munkalap"));
}

// The reader run through the memory checker on each of those workbooks,
// one of every kind of cell and the two fixtures of full grids: each file
// gets its answer, and the checker reports no error in the process.
TEST(Munkalap, XlsReadingPassesTheMemoryChecker)
{
    QTemporaryDir d;
    QStringList fajlok;
    for (const TXlsEset& e : HamisMunkafuzetek())
        fajlok << XlsFajl(d.filePath(L(e.Nev)), e.Folyam);
    fajlok << XlsFajl(d.filePath(L("minden.xls")), MindenCella());
    for (const char* nev : {"szelso-cella.xls", "sok-lap.xls", "ff-fejlec.xls"}) {
        QFile f(d.filePath(L(nev)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(tvxtest::ReadGolden(L("tests/platform/archive/fixtures/") + L(nev)));
        fajlok << f.fileName();
    }
    const tvxtest::TChildResult r =
        tvxtest::TChildTest(L("Munkalap.DISABLED_ReadsOneFile"))
            .Env(L("TERVIX_MUNKALAP"), fajlok.join(QLatin1Char('\n')))
            .Env(L("QT_QPA_PLATFORM"), L("offscreen"))
            .Through(L("/usr/bin/valgrind"), {L("--tool=memcheck"), L("--error-exitcode=97"), L("--leak-check=no"),
                                              L("--track-origins=no")})
            .Run(600000);
    const QString hibak = QString::fromUtf8(r.Errors);
    EXPECT_TRUE(r.Finished && !r.Crashed) << hibak.right(2000).toStdString();
    EXPECT_EQ(r.ExitCode, 0) << hibak.right(4000).toStdString();
    EXPECT_TRUE(hibak.contains(L("ERROR SUMMARY: 0 errors"))) << hibak.right(4000).toStdString();
    EXPECT_EQ(QString::fromUtf8(r.Output).count(L("VALASZ{")), fajlok.size()) << r.Output.right(2000).toStdString();
}

// A 5.6 KB .xls with three headers, one data cell and a cell at row 65,536,
// column 256, and one whose five sheets each declare 65,536 x 256 cells
// (the BIFF library kept that grid: 1.5 GB): both read in a child whose
// memory may grow by 32 MB, as only the cells present are kept.
TEST(Munkalap, XlsSheetsDeclaringTheirFullGridReadWithinASmallBound)
{
    QTemporaryDir d;
    const auto fixture = [&d](const char* Nev) {
        const QString fn = d.filePath(L(Nev));
        QFile f(fn);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(tvxtest::ReadGolden(L("tests/platform/archive/fixtures/") + L(Nev)));
        return fn;
    };
    EXPECT_EQ(KorlatosOlvasas(fixture("szelso-cella.xls"), 32), L("H:3:Raktár|Anyagkód|Mennyiség R:|D-1 N:1"));
    EXPECT_EQ(KorlatosOlvasas(fixture("sok-lap.xls"), 32), L("H:1:A R:x N:1"));
}

// A sheet of 3,922 rows of 255 numbers (6 MB) under 255 headers: more
// than a million cells is refused, in a child whose memory may grow by
// 256 MB; one row less (999,855 cells) reads.
TEST(Munkalap, XlsSheetWithMoreCellsThanTheLimitIsRefused)
{
    QTemporaryDir d;
    const auto sor = [](int r) {
        QByteArray b = Le16(quint16(r)) + Le16(0);
        for (int c = 0; c < 255; ++c)
            b += Le16(15) + Le32((quint32(c + 1) << 2) | 2);
        return Rek(0x00BD, b + Le16(254));
    };
    QByteArray lap;
    for (int r = 0; r <= 3920; ++r)
        lap += sor(r);
    const QString jo = XlsFajl(d.filePath(L("eppen.xls")), Munkafuzet({}, {{L("Munka1"), lap}}));
    const QString sok = XlsFajl(d.filePath(L("sok.xls")), Munkafuzet({}, {{L("Munka1"), lap + sor(3921)}}));
    const QString v = KorlatosOlvasas(jo, 256);
    EXPECT_TRUE(v.startsWith(L("H:255:1|2|3|4|5 R:1|2|3|4|5|")) && v.endsWith(L(" N:3920"))) << v.left(200).toStdString();
    EXPECT_EQ(KorlatosOlvasas(sok, 256),
              L("HIBA: ") + sok + L(": nem olvasható XLS munkafüzet: a munkalapnak több mint 1000000 kitöltött cellája van"));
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
