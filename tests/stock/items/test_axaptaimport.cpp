// The item master import from the Axapta export on the test server: the 29
// required columns (each one missing refuses the file, their order and
// extra columns do not matter), the mapped columns and the description,
// sizes and reel widths, numbering from the category path, a second run
// that writes nothing, row warnings, the whole run in one transaction (a
// failure at any statement leaves nothing), and the window's totals.
#include "stock/items/packages/cikktorzs_beimportalas.h"
#include "stock/items/packages/frmaxaptacikkimportfo.h"

#include "framework/tervixquery.h"
#include "platform/editors/editors.h"
#include "platform/gui/dialogs.h"
#include "tests/stock/keszletinvariansok.h"
#include "tests/support/businesssuite.h"
#include "tests/support/raised.h"

#include <QFile>
#include <QMap>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include "platform/core/utf8.h"

namespace test_axaptaimport {

namespace {

using tvxtest::RaisedMessage;
using TSor = QMap<QString, QString>;

// Writes small export files, runs the importer on them and reads the resulting cikk and kateg rows
// back with SQL. A test usually builds rows with Sor, changes the columns it cares about, turns
// them into a file with Fajl and imports it with Futtatas, which hands back the counts and the
// warnings. The article and category tables are emptied before each test, so the article numbers
// can be worked out in advance. Dialogs are met only where Start or the window is used; Futtatas
// lets errors out as exceptions.
class AxaptaImport : public tvxtest::BusinessSuite {
protected:
    // The directory goes with the fixture, and the files written into it go along.
    QTemporaryDir FDir;
    void SetUp() override
    {
        // A mismatch in a dialog script becomes a failure of the running test. The handler is
        // static, so TearDown has to take it off again.
        TDialogScript::SetFailureHandler([](const QString& t) { ADD_FAILURE() << t.toStdString(); });
        Conn()->ExecSQL(L("delete from cikk; delete from kateg"));
    }
    void TearDown() override { TDialogScript::SetFailureHandler(nullptr); }

    // A TAB file of the export (UTF-8 with its byte-order mark): every
    // required column but the left-out ones, in reverse order, and one extra.
    QString Fajl(const QList<TSor>& Sorok, const QStringList& Kihagyott = {})
    {
        QStringList fej;
        // prepend reverses the order of the required columns, so every import here also shows that
        // columns are found by name.
        for (const QString& o : TAxCikkTorzsImporter::Kotelezo_Oszlopok())
            if (!Kihagyott.contains(o))
                fej.prepend(o);
        fej << L("Megjegyzés");
        QString t = fej.join(QLatin1Char('\t')) + L("\r\n");
        for (const TSor& s : Sorok) {
            QStringList r;
            // Cells are looked up by heading and a missing key gives an empty one, so a row needs
            // only the columns that matter to it. The extra last column stays empty this way.
            for (const QString& o : fej)
                r << s.value(o);
            t += r.join(QLatin1Char('\t')) + L("\r\n");
        }
        // The counter gives each file its own name, "1.txt", "2.txt" and so on, so one test can
        // write several.
        const QString nev = FDir.filePath(QString::number(++FSzamlalo) + L(".txt"));
        QFile f(nev);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("\xEF\xBB\xBF");
        // The file is flushed and closed when f goes out of scope on return, before the importer
        // opens it.
        f.write(t.toUtf8());
        return nev;
    }
    // Fills nine of the required columns. The third subgroup and the size are parameters because
    // the numbering and size tests vary them.
    static TSor Sor(const QString& Kulso, const QString& Al3 = L("Fényes"), const QString& Meret = L("70x100"))
    {
        return {{L("Cikkszám"), Kulso},
                {L("Cikknév"), L("Ofszet papír")},
                {L("Szín kód"), L("fehér")},
                {L("Státusz"), L("Aktív")},
                {L("Grammsúly kód"), L("80")},
                {L("Méret"), Meret},
                {L("1. cikk alcsoport"), L("Papír")},
                {L("2. cikk alcsoport"), L("Ívpapír")},
                {L("3. cikk alcsoport"), Al3}};
    }
    struct TEredmeny {
        // Starting from -1 tells a count that was never set from a real 0.
        int Sorok = -1, Irt = -1;
        QString Figyelmeztetesek;
    };
    static TEredmeny Futtatas(const QString& Fajl)
    {
        TEredmeny e;
        TAxCikkTorzsImporter imp;
        imp.ImportFileName = Fajl;
        imp.Importalas(e.Sorok, e.Irt, e.Figyelmeztetesek);
        return e;
    }
    static QVariant Ertek(const QString& Sql, const QVariantList& P = {}) { return Conn()->QueryValue(Sql, P); }
    static QVariant Mezo(const char* Kulso, const char* Oszlop)
    {
        // The column name is put into the SQL text through %1, while the article number is bound
        // as $1.
        return Ertek(L("select %1 from cikk where axapta_cikkszam = $1").arg(L(Oszlop)), {L(Kulso)});
    }

private:
    int FSzamlalo = 0;
};

TEST_F(AxaptaImport, EveryRequiredColumnMustBeThere)
{
    // The list under test also builds the files and the expected messages, so a column lost from
    // it would go unnoticed without this fixed count.
    ASSERT_EQ(TAxCikkTorzsImporter::Kotelezo_Oszlopok().size(), 29);
    for (const QString& o : TAxCikkTorzsImporter::Kotelezo_Oszlopok()) {
        SCOPED_TRACE(o.toStdString());
        const QString f = Fajl({Sor(L("AX-1"))}, {o});
        TAxCikkTorzsImporter imp;
        imp.ImportFileName = f;
        int sorok = -1, irt = -1;
        QString fig;
        TDialogScript s;
        s.Expect(L("Importálási hiba. Hibaüzenet: Import fájl betöltési hiba: Hiányzó oszlop: \"") + o + L("\"!"),
                 L("OK"), TDialogScript::Exact);
        // Start shows the error in a dialog and returns false, whereas Importalas, used through
        // Futtatas, raises it.
        EXPECT_FALSE(imp.Start(sorok, irt, fig));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(Ertek(L("select count(*) from cikk")).toInt() + Ertek(L("select count(*) from kateg")).toInt(), 0)
        << "a refused file writes nothing";
    // A file with headings but no rows is refused too.
    EXPECT_EQ(RaisedMessage([&] { Futtatas(Fajl({})); }), L("Üres táblázat!"));
    // The counterpart of the loop: the same row goes in once no column is missing, so the refusals
    // above were due to the missing column alone.
    EXPECT_EQ(Futtatas(Fajl({Sor(L("AX-1"))})).Irt, 1) << "all columns, reversed and with an extra one";
}

TEST_F(AxaptaImport, ANewArticleGetsItsMappedColumnsAndDescription)
{
    TSor s = Sor(L("AX-100"));
    s[L("Szálirány kód")] = L("hosszú");
    s[L("Vámtarifaszám")] = L("48025620");
    s[L("Nettó tömeg")] = L("0,56");
    s[L("Szállító")] = L("Papír Kft.");
    s[L("4. cikk alcsoport")] = L("Extra");
    const TEredmeny e = Futtatas(Fajl({s}));
    EXPECT_EQ(e.Sorok, 1);
    EXPECT_EQ(e.Irt, 1);
    EXPECT_EQ(e.Figyelmeztetesek, QString());
    // The name is put together as "[Cikkszám] Cikknév (szín: Szín kód) - Státusz".
    EXPECT_EQ(Mezo("AX-100", "nev").toString(), L("[AX-100] Ofszet papír (szín: fehér) - Aktív"));
    // Two digits for the group on each of the three levels, then a four-digit serial: 01, 01, 01
    // and 0001.
    EXPECT_EQ(Mezo("AX-100", "cikkszam").toString(), L("0101010001"));
    EXPECT_TRUE(Mezo("AX-100", "aktiv").toBool());
    EXPECT_EQ(Mezo("AX-100", "szalirany").toString(), L("H"));
    EXPECT_EQ(Mezo("AX-100", "vtsz").toString(), L("48025620"));
    // The weight comes from "Grammsúly kód", 80, and not from the net mass of 0,56.
    EXPECT_EQ(Mezo("AX-100", "suly").toDouble(), 80.0);
    // The description lists the filled columns only, in an order of its own that does not follow
    // the file.
    EXPECT_EQ(Mezo("AX-100", "memo").toString(),
              L("1. cikk alcsoport=Papír\r\n2. cikk alcsoport=Ívpapír\r\n3. cikk alcsoport=Fényes\r\n"
                "4. cikk alcsoport=Extra\r\nAx. cikkszám=AX-100\r\nNév=Ofszet papír\r\nSzín=fehér\r\n"
                "Grammsúly kód=80\r\nSzálirány=hosszú\r\nMéret=70x100\r\nStátusz=Aktív\r\n"
                "Vámtarifaszám=48025620\r\nNettó tömeg=0,56\r\nSzállító=Papír Kft."));
    // Names are stored in capitals and focsoport holds the kod of the parent, 0 at the top. On
    // level 3 alcsoport is the next free serial: it stands at 2 after the first article took 1.
    EXPECT_EQ(Ertek(L("select string_agg(szint || ':' || nev || ':' || sorszam || ':' || alcsoport || ':' || focsoport,"
                      " ',' order by szint) from kateg"))
                  .toString(),
              L("1:PAPÍR:1:1:0,2:ÍVPAPÍR:1:1:%1,3:FÉNYES:1:2:%2")
                  .arg(Ertek(L("select kod from kateg where szint = 1")).toInt())
                  .arg(Ertek(L("select kod from kateg where szint = 2")).toInt()));
    // The same article number with a new status updates the existing row, so it counts as written.
    s[L("Státusz")] = L("Inaktív");
    EXPECT_EQ(Futtatas(Fajl({s})).Irt, 1);
    EXPECT_FALSE(Mezo("AX-100", "aktiv").toBool());
    EXPECT_EQ(Mezo("AX-100", "cikkszam").toString(), L("0101010001")) << "a known article keeps its number";
}

TEST_F(AxaptaImport, SizesAndReelWidths)
{
    // X and Y are the expected sizes, and a null warning means that none may come. Centimetres are
    // multiplied by ten: "7x10cm" gives 70 by 100, "52,5 cm" gives 525. Halves round to the even
    // number, so both 61,5 and 62,5 become 62. "70xabc" keeps its readable half, 70 and 0. A reel
    // width fills X only.
    struct Eset {
        const char* Meret;
        const char* Tekercs;
        double X, Y;
        const char* Figyelmeztetes;
    } esetek[] = {
        {"70x100", "", 70, 100, nullptr},
        {"7x10cm", "", 70, 100, nullptr},
        {"61,5x86", "", 62, 86, nullptr},
        {"62,5x86 mm", "", 62, 86, nullptr},
        {"A/4", "", 210, 297, nullptr},
        {"a/3", "", 297, 420, nullptr},
        {"B/2", "", 0, 0, "Érvénytelen méret: B/2"},
        {"70xabc", "", 70, 0, "Hibás méret: 70xabc"},
        {"", "52,5 cm", 525, 0, nullptr},
        {"", "520mm", 520, 0, nullptr},
        {"", "széles", 0, 0, "Érvénytelen tekercsméret: széles"},
        {"", "", 0, 0, nullptr},
    };
    QList<TSor> sorok;
    int i = 0;
    for (const Eset& e : esetek) {
        TSor s = Sor(L("M-") + QString::number(++i), L("Fényes"), L(e.Meret));
        s[L("Tekercs szélesség kód")] = L(e.Tekercs);
        sorok << s;
    }
    const TEredmeny r = Futtatas(Fajl(sorok));
    // A size that cannot be read costs a warning, not the row: all the articles are written.
    EXPECT_EQ(r.Irt, i);
    i = 0;
    for (const Eset& e : esetek) {
        const QString k = L("M-") + QString::number(++i);
        SCOPED_TRACE((L(e.Meret) + L(" / ") + L(e.Tekercs)).toStdString());
        EXPECT_EQ(Ertek(L("select x from cikk where axapta_cikkszam = $1"), {k}).toDouble(), e.X);
        EXPECT_EQ(Ertek(L("select y from cikk where axapta_cikkszam = $1"), {k}).toDouble(), e.Y);
        if (e.Figyelmeztetes) {
            // Each warning starts with the article number and ends with two carriage returns.
            EXPECT_TRUE(r.Figyelmeztetesek.contains(L(" * ") + k + L(" cikk figyelmezetés: ") + L(e.Figyelmeztetes)
                                                    + L("\r\r")))
                << r.Figyelmeztetesek.toStdString();
        }
    }
    // Three in all, so the rows with a valid or an empty size gave no warning.
    EXPECT_EQ(r.Figyelmeztetesek.count(L("figyelmezetés")), 3);
}

TEST_F(AxaptaImport, NumbersFollowTheCategoryPath)
{
    // A group of level 1 elsewhere in the tree already holds number 4.
    Conn()->ExecSQL(L("insert into kateg (nev, szint, sorszam, alcsoport, focsoport) values ('KARTON', 1, 4, 1, 0)"));
    // This number is taken by an article without an Axapta number, so the import has to step over
    // it.
    Conn()->ExecSQL(L("insert into cikk (cikkszam, nev) values ('0501010002', 'kézzel számozott')"));
    TSor egyeb = Sor(L("A3"), L("Matt"));
    // The quoted cell runs over a line break. Quotes, break and outer spaces are dropped before
    // the group is looked up.
    egyeb[L("1. cikk alcsoport")] = L("\" pa\r\npír \"");   // the same group as "Papír"
    TSor nevtelen = Sor(L("A4"));
    nevtelen[L("1. cikk alcsoport")] = QString();
    // Groups are numbered per level over the whole tree, not per parent. After KARTON's 4, "Papír"
    // gets 05. The unnamed group of A4 gets 06, and its own "Ívpapír" and "Fényes" become 02 and
    // 03, because 01 on level 2 and 01 and 02 on level 3 are already used elsewhere.
    const TEredmeny r = Futtatas(Fajl({Sor(L("A1")), Sor(L("A2")), egyeb, nevtelen, Sor(L("A5"))}));
    EXPECT_EQ(r.Figyelmeztetesek, QString());
    const auto szam = [](const char* k) { return Mezo(k, "cikkszam").toString().toStdString(); };
    EXPECT_EQ(szam("A1"), "0501010001") << "the next number after the highest of the level";
    EXPECT_EQ(szam("A2"), "0501010003") << "consecutive in the group, past a number given by hand";
    EXPECT_EQ(szam("A3"), "0501020001") << "a new level-3 group under the same parents";
    EXPECT_EQ(szam("A4"), "0602030001") << "an empty name is a group of its own";
    EXPECT_EQ(szam("A5"), "0501010004");
    // The empty name is stored as "(névtelen)".
    EXPECT_EQ(Ertek(L("select count(*) from kateg where nev = '(névtelen)'")).toInt(), 1);
}

TEST_F(AxaptaImport, ASecondRunOfTheSameFileWritesNothing)
{
    const QString f = Fajl({Sor(L("B1")), Sor(L("B2"), L("Matt"), L("A/4"))});
    EXPECT_EQ(Futtatas(f).Irt, 2);
    // The fingerprint is taken after the first run, so it also catches a changed serial or
    // category that the count of written rows would not show.
    const auto elotte = keszletinvariansok::Ujjlenyomat(true);
    const TEredmeny r = Futtatas(f);
    EXPECT_EQ(r.Sorok, 2);
    EXPECT_EQ(r.Irt, 0);
    EXPECT_EQ(keszletinvariansok::Eltero(elotte, keszletinvariansok::Ujjlenyomat(true)).join(L(", ")), QString());
}

TEST_F(AxaptaImport, ARefusedRowIsAWarningAndTheOthersGoIn)
{
    // Group number 9999 is the last one with four digits.
    const QString f = Fajl({Sor(L("C1")), Sor(QString()), Sor(L("C3"), L("Tele"))});
    // The category path is built by hand so that TELE's next serial is 10000, one digit too long.
    Conn()->ExecSQL(L("insert into kateg (nev, szint, sorszam, alcsoport, focsoport) values ('PAPÍR', 1, 1, 1, 0)"));
    const int k1 = Ertek(L("select kod from kateg")).toInt();
    Conn()->ExecSQL(L("insert into kateg (nev, szint, sorszam, alcsoport, focsoport) values ('ÍVPAPÍR', 2, 1, 1, $1)"), {k1});
    const int k2 = Ertek(L("select kod from kateg where szint = 2")).toInt();
    Conn()->ExecSQL(L("insert into kateg (nev, szint, sorszam, alcsoport, focsoport) values ('TELE', 3, 1, 10000, $1)"), {k2});
    const TEredmeny r = Futtatas(f);
    EXPECT_EQ(r.Sorok, 3);
    EXPECT_EQ(r.Irt, 1);
    // The second row has no article number, hence the two spaces after the star. The third would
    // get 01, 01, 01 and 10000, eleven characters instead of ten.
    EXPECT_EQ(r.Figyelmeztetesek,
              L(" *  cikk figyelmezetés: Cikk importálási hiba. Sor: 2\rHibaüzenet: Üres külső cikkszám!\r\r"
                " * C3 cikk figyelmezetés: Cikk importálási hiba. Sor: 3\rHibaüzenet: Túl hosszú cikkszám: 01010110000\r\r"));
    // "Fényes" is new on level 3, where TELE already holds 1, so it gets 02.
    EXPECT_EQ(Mezo("C1", "cikkszam").toString(), L("0101020001"));
    EXPECT_EQ(Ertek(L("select count(*) from cikk")).toInt(), 1);
    EXPECT_EQ(Ertek(L("select alcsoport from kateg where nev = 'TELE'")).toInt(), 10000) << "the refused row is undone";
}

TEST_F(AxaptaImport, AFailureAtAnyStatementLeavesNothing)
{
    const QString f = Fajl({Sor(L("D1")), Sor(L("D2"), L("Matt")), Sor(L("D3"))});
    const int n = keszletinvariansok::HibaMindenUtasitasnal(Conn(), [&] {
        const TEredmeny r = Futtatas(f);
        // Demanding three written rows also uncovers leftovers: an article kept from a failed
        // attempt would be known and unchanged in the next one and would not be counted.
        return r.Irt == 3;
    });
    EXPECT_GT(n, 20);
    // Only the attempt that ran to its end has left its articles, once each.
    EXPECT_EQ(Ertek(L("select count(*) from cikk")).toInt(), 3);
}

TEST_F(AxaptaImport, TheWindowListsTheWarningsAndTheTotals)
{
    Tfrm_AxaptaCikkImportFo f;
    const QString fajl = Fajl({Sor(L("E1"), L("Fényes"), L("B/2")), Sor(L("E2"))});
    TDialogScript s;
    // The window asks for the file itself, so the open dialog is answered with the prepared path.
    s.ExpectFile(TDialogKind::OpenFile, QString(), fajl);
    EXPECT_TRUE(f.InditasClick());
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    const QStringList sorok = f.m_hibak->Lines();
    // An assertion, because the lines below are read by index.
    ASSERT_EQ(sorok.size(), 6) << sorok.join(L("|")).toStdString();
    EXPECT_EQ(sorok[0], L(" * E1 cikk figyelmezetés: Érvénytelen méret: B/2"));
    // The two carriage returns that close a warning appear as one empty line.
    EXPECT_EQ(sorok[1], QString());
    // E1 counts as written in spite of its warning about the size.
    EXPECT_EQ(sorok[2], L("Összesen 2 db tétel beolvasva. Módosítva: 2 db tétel."));
    // The elapsed time differs from run to run, so only the start of the line is compared.
    EXPECT_TRUE(sorok[3].startsWith(L("Eltelt idő: "))) << sorok[3].toStdString();
    EXPECT_EQ(sorok[4], QString());
    EXPECT_EQ(sorok[5], L("A cikktörzsben történt változások csak a program újraindítása után lépnek érvénybe!"));
    EXPECT_EQ(f.Caption(), L("Axapta cikkek importálása"));
}

}  // namespace

}  // namespace test_axaptaimport
