// The stock comparison with the former stock system on the test server,
// from the same article list written as .xlsx (libxlsxwriter) and as .xls
// (a BIFF8 generator on xlwt): every error code, a code in lower case with
// blanks, two articles on one code, a difference of 0.0001, the excluded
// range, a sheet without a needed column and the refusals.
#include "stock/items/charges/dzumkeszletosszevetes.h"

#include "platform/archive/spreadsheetreader.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "platform/gui/dialogs.h"
#include "stock/engine/tervixtekercsek.h"
#include "framework/tervixopciotabla.h"
#include "stock/items/charges/frmcikktartszerkeszto.h"
#include "tests/stock/items/cikkfixture.h"
#include "tests/support/businesssuite.h"
#include "tests/support/golden.h"
#include "tests/support/raised.h"

#include <gtest/gtest.h>
#include <xlsxwriter.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include "platform/core/utf8.h"

namespace test_dzumkeszletosszevetes {

namespace {

// The order matters: the rows below are matched to these captions by position, and a test replaces
// the caption at index 3.
const QStringList cFejlec = {L("Raktár"), L("Anyagkód"), L("Anyag neve"), L("Mennyiség"), L("M.e."),
                             L("Nyilv.tart.ár (Ft/me)"), L("Érték (Ft)"), L("Tervix-kód")};
// Cells are separated by a bar, and the closing bar leaves the last column empty. Against the
// articles of SetUp, D-1 agrees, D-2 is off by 0.0001, " d-3 " agrees only once trimmed and
// upper-cased, and D-7 has no article.
const QStringList cSorok = {L("R1|D-1|Ofszet 90 |10|ív|5|50|"), L("R1|D-2|Műnyomó|5.0001|ív|2|10|"),
                            L("R1| d-3 |Karton|7|ív|3|21|"), L("R1|D-7|Csak a másik oldalon|4|kg|1|4|")};

// Writes the captions to row 0 and the data from row 1 on. It returns void because the ASSERT
// macros leave the function with a plain return.
void Xlsx(const QString& Fajl, const QStringList& Fejlec, const QStringList& Sorok)
{
    lxw_workbook* wb = workbook_new(Fajl.toUtf8().constData());
    lxw_worksheet* ws = workbook_add_worksheet(wb, "Munka1");
    for (int c = 0; c < Fejlec.size(); ++c)
        worksheet_write_string(ws, 0, lxw_col_t(c), Fejlec[c].toUtf8().constData(), nullptr);
    for (int r = 0; r < Sorok.size(); ++r) {
        const QStringList cellak = Sorok[r].split(QLatin1Char('|'));
        for (int c = 0; c < cellak.size(); ++c) {
            bool szam = false;
            const double d = cellak[c].toDouble(&szam);
            if (szam)
                worksheet_write_number(ws, lxw_row_t(r + 1), lxw_col_t(c), d, nullptr);
            else if (!cellak[c].isEmpty())
                worksheet_write_string(ws, lxw_row_t(r + 1), lxw_col_t(c), cellak[c].toUtf8().constData(), nullptr);
        }
    }
    // Closing is what writes the file to disk and frees the workbook, so nothing can be read from
    // the path before this.
    ASSERT_EQ(workbook_close(wb), LXW_NO_ERROR);
}

// The same content as Xlsx, made by a Python script in a separate process.
void Xls(const QString& Fajl, const QStringList& Fejlec, const QStringList& Sorok)
{
    // With a path list given, findExecutable looks only there; the second call searches PATH when
    // /usr/bin has no python3.
    QString python = QStandardPaths::findExecutable(L("python3"), {L("/usr/bin")});
    if (python.isEmpty())
        python = QStandardPaths::findExecutable(L("python3"));
    QProcess p;
    // The argument order is the script's interface: target file, sheet name, captions, "--", then
    // one argument per row with its bars still in it. The "--" marks where the captions end, as
    // their number is not passed.
    p.start(python, QStringList{QString::fromUtf8(qgetenv("TERVIX_SOURCE_DIR")) + L("/tests/stock/items/fixtures/dzumxls.py"),
                                Fajl, L("Munka1")} + Fejlec + QStringList{L("--")} + Sorok);
    // The exit code means something only after the process has ended, so the wait is checked
    // first.
    ASSERT_TRUE(p.waitForFinished(60000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
}

// The parameter names the file format, so one set of expectations has to hold for both kinds of
// workbook.
class Osszevetes : public tvxtest::BusinessSuite, public ::testing::WithParamInterface<const char*> {
protected:
    // Members are built in this order and destroyed in reverse: installation, user and emptied
    // tables are in place before the form is constructed, and the form is gone before the folder
    // and the scopes are.
    tvxtest::TInstallationScope FNyomda{431};
    tvxtest::TUserScope FUser{950, L("Teszt Elek")};
    tvxtest::TTruncateEachTest FUres{Db(), {"cikk", "bizal", "bizfo", "mozgas"}};
    QTemporaryDir FMappa;
    Tfrm_DzumKeszletOsszevetes F;

    void SetUp() override
    {
        // Each article stands for one case: 1 and 3 agree with the sheet, 2 differs slightly, 4
        // has no old code, 5 has one the sheet lacks, and 6 shares the code of 1 once 'd-1 ' is
        // trimmed and upper-cased. The third voucher has bfo_tipus 1 and a value of 99, which must
        // leave no trace in the expected values.
        Db().Exec(L("insert into cikk (kod, cikkszam, nev, raktar, regicikkszam, ubear) values"
                    " (1, '100001', 'Ofszet 90', 10, 'D-1', 4), (2, '100002', 'Műnyomó', 5, 'D-2', 2),"
                    " (3, '100003', 'Karton', 7, 'D-3', 3), (4, '100004', 'Új cikk', 2, null, 1),"
                    " (5, '100005', 'Régi cikk', 1, 'D-9', 1), (6, '100006', 'Ofszet 90 B', 3, 'd-1 ', 1);"
                    "insert into mozgas (kod, keszletmod) values (1, 1);"
                    "insert into bizfo (kod, szam, datum, mozgas, bfo_tipus) values"
                    " (1, 'B1', '2026-01-05', 1, 0), (2, 'B2', '2026-02-05', 1, 0), (3, 'B3', '2026-03-05', 1, 1);"
                    "insert into bizal (id, kod, cikk, mennyiseg, ertek, hertek) values"
                    " (1, 1, 1, 5, 4, 4), (2, 2, 1, 5, 8, 6), (3, 3, 1, 5, 99, 99)"));
    }
    // Writes cSorok in the format of the parameter and returns the path. Only the captions can be
    // varied, which is enough to make a needed column disappear.
    QString Fajl(const QStringList& Fejlec = cFejlec)
    {
        const bool xls = QByteArray(GetParam()) == "xls";
        const QString f = FMappa.filePath(xls ? L("dzum.xls") : L("dzum.xlsx"));
        if (xls)
            Xls(f, Fejlec, cSorok);
        else
            Xlsx(f, Fejlec, cSorok);
        return f;
    }
    // Joins eleven fields of each result row with semicolons. An empty field leaves two semicolons
    // side by side, and a row without an error text ends in one.
    QStringList Sorok()
    {
        QStringList r;
        TClientDataSet* d = F.FOsszevetes;
        for (d->First(); !d->Eof(); d->Next()) {
            QStringList s;
            for (const char* m : {"TERVIX_CIKKSZAM", "TERVIX_IDEGEN_CIKKSZAM", "DZUM_CIKKSZAM", "TERVIX_MENNY",
                                  "DZUM_MENNY", "ELTERES", "TERVIX_ERTEK", "TERVIX_HERTEK", "DZUM_ERTEK", "HIBAKOD",
                                  "HIBA"})
                s << d->FieldByName(L(m))->AsString();
            r << s.join(L(";"));
        }
        return r;
    }
};

TEST_P(Osszevetes, EveryErrorCodeFromTheSheet)
{
    F.edFajl->setText(Fajl());
    F.btnBetoltesClick();
    ASSERT_TRUE(F.FAdatokRendben) << F.mNaplo->toPlainText().toStdString();
    EXPECT_EQ(F.lblCikkSzam->text(), L("Cikk: 4"));
    // The point in the caption "M.e." is turned into # in the field name. The number 4 counts from
    // zero: "M.e." is the fifth column.
    EXPECT_TRUE(F.mNaplo->toPlainText().contains(L("Mező 4.) \"M#e#\" / \"M#e#\""))) << F.mNaplo->toPlainText().toStdString();
    F.btnOsszevetesClick();
    // The difference is stock minus sheet: 5 - 5.0001 = -0.0001 already counts as H-2. The first
    // value is stock times ubear, for 100001 10 * 4 = 40. Articles without voucher lines have 0 in
    // the next column. Rows follow the article number, and what is left over from the sheet comes
    // last.
    EXPECT_EQ(Sorok(), (QStringList{
                           L("100001;D-1;D-1;10;10;0;40;60;50;H-0;"),
                           L("100002;D-2;D-2;5;5,0001;-0,0001;10;0;10;H-2;Mennyiségi eltérés"),
                           L("100003;D-3;D-3;7;7;0;21;0;21;H-0;"),
                           L("100004;;;2;;;2;0;;H-1;Nincs megadva a régi (Dzúm) cikkszám!"),
                           L("100005;D-9;;1;;;1;0;;H-3;A régi cikkszám nem található a Dzúm oldalon!"),
                           L("100006;D-1;D-1;3;10;-7;3;0;50;H-2;Mennyiségi eltérés"),
                           L(";;D-7;;4;;;;4;H-7;Tervix cikk hiányzik!"),
                       }));
    // 100006 is still compared with the 10 of D-1, giving 3 - 10 = -7, but 100001 had already used
    // that code, hence the third warning.
    EXPECT_EQ(F.mFigyelmeztetesek->toPlainText(),
              L("100004: Nincs megadva a régi (Dzúm) cikkszám!\n"
                "100005: A régi cikkszám nem található a Dzúm oldalon!\n"
                "A régi cikkszám \"D-1\" nem található a belső tárolóban!"));
    const QString naplo = F.mNaplo->toPlainText();
    EXPECT_TRUE(naplo.contains(L("Feldolgozás napló:\nCikk feldolgozása: 100001\nRégi cikkszám: D-1 / Mennyiség: 10\n"
                                 "Létező Dzúm anyagkód.\nDzúm név: Ofszet 90\n")))
        << naplo.toStdString();
    // Only D-7 is left over; D-1 counts as used although two articles claim it.
    EXPECT_TRUE(naplo.contains(L("====================\nMaradék (Tervixban nem létező) Dzúm cikkek száma: 1\n"
                                 "Anyagkód: D-7\nMegtaláltuk a Dzúm anyagtörzsben.")));
    // An empty code is treated like H-0, while H-2 and H-7 each have a value of their own.
    EXPECT_EQ(Tfrm_DzumKeszletOsszevetes::SorSzin(L("H-0")), 1);
    EXPECT_EQ(Tfrm_DzumKeszletOsszevetes::SorSzin(QString()), 1);
    EXPECT_EQ(Tfrm_DzumKeszletOsszevetes::SorSzin(L("H-2")), 2);
    EXPECT_EQ(Tfrm_DzumKeszletOsszevetes::SorSzin(L("H-7")), 0);

    // The excluded range leaves its articles out.
    F.cbKizaras->setChecked(true);
    // Both ends belong to the range: 100004, 100005 and 100006 drop out of the seven rows, leaving
    // three articles and the leftover D-7.
    F.edTartomany->setText(L("100004-100006"));
    F.btnOsszevetesClick();
    EXPECT_EQ(Sorok().size(), 4);
    F.edTartomany->clear();
    // With the box still ticked, an empty range is refused by an exception instead of being taken
    // as no exclusion.
    EXPECT_EQ(tvxtest::RaisedMessage([&] { F.btnOsszevetesClick(); }), L("Nem adott meg kivétel tartományt!"));
    // The exception must not leave the window disabled.
    EXPECT_TRUE(F.isEnabled());
}

// A quantity cell holding NaN or infinity is no quantity: no row of the
// comparison shows one.
TEST_P(Osszevetes, AQuantityThatIsNoFiniteNumberIsNoQuantity)
{
    // This sheet is written as .xlsx under both parameters, since it bypasses Fajl.
    const QString f = FMappa.filePath(L("nemszam.xlsx"));
    Xlsx(f, cFejlec, {L("R1|D-1|Ofszet 90 |nan|ív|5|50|"), L("R1|D-2|Műnyomó|inf|ív|2|10|")});
    F.edFajl->setText(f);
    F.btnBetoltesClick();
    ASSERT_TRUE(F.FAdatokRendben) << F.mNaplo->toPlainText().toStdString();
    F.btnOsszevetesClick();
    const QStringList sorok = Sorok();
    // Without rows the loop below would pass without having checked anything.
    ASSERT_FALSE(sorok.isEmpty());
    // The search covers the whole joined row, article codes and error texts included, so none of
    // those may contain these letters either.
    for (const QString& sor : sorok)
        EXPECT_FALSE(sor.contains(L("nan"), Qt::CaseInsensitive) || sor.contains(L("inf"), Qt::CaseInsensitive))
            << sor.toStdString();
}

TEST_P(Osszevetes, ASheetWithoutANeededColumnIsRefused)
{
    QStringList fejlec = cFejlec;
    // The new caption still begins with the needed name, so the test also shows that a column must
    // match in full.
    fejlec[3] = L("Mennyiség db");
    F.edFajl->setText(Fajl(fejlec));
    TDialogScript s;
    s.Expect(L("Az XLS fájlt nem sikerült memóriába tölteni!"), L("OK"));
    F.btnBetoltesClick();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_FALSE(F.FAdatokRendben);
    EXPECT_TRUE(F.mNaplo->toPlainText().contains(L("A(z) \"Mennyiség\" mező nem található az xls(x) fájlban!")));
    // A refused load leaves nothing to compare, and the comparison says so by an exception rather
    // than a dialog.
    EXPECT_EQ(tvxtest::RaisedMessage([&] { F.btnOsszevetesClick(); }), L("Nincs betöltött XLS!"));
}

// A .xls whose container is broken (a compound-file header, the rest 0xFF),
// and one whose text record claims 65,535 UTF-16 characters in 23 bytes
// (the BIFF library copied 131,070 bytes from past its buffer): each is
// refused by the reader with the window's message, its reason in the log.
TEST_P(Osszevetes, AnXlsThatLiesAboutItsContainerOrRecordsIsRefused)
{
    // Each pair holds a fixture and the reason the log must give. The user sees the same message
    // for both; only the log tells them apart.
    for (const auto& [nev, ok] : {std::pair{"ff-fejlec.xls", "nem olvasható XLS munkafüzet: hibás könyvtár bejegyzés"},
                                  std::pair{"szoveg-tulfut.xls", "nem olvasható XLS munkafüzet: a szöveg túlfut a rekordján"}}) {
        SCOPED_TRACE(nev);
        const QString fn = FMappa.filePath(L(nev));
        QFile f(fn);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The fixture is copied into the test's own folder, and the file is closed before the
        // window opens it, so that all its bytes are on disk.
        f.write(tvxtest::ReadGolden(L("tests/platform/archive/fixtures/") + L(nev)));
        f.close();
        F.edFajl->setText(fn);
        TDialogScript s;
        s.Expect(L("Az XLS fájlt nem sikerült memóriába tölteni!"), L("OK"));
        F.btnBetoltesClick();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        EXPECT_FALSE(F.FAdatokRendben);
        EXPECT_TRUE(F.mNaplo->toPlainText().contains(L(ok))) << F.mNaplo->toPlainText().toStdString();
    }
}

// Every TEST_P above runs once for each of these values.
INSTANTIATE_TEST_SUITE_P(Munkafuzetek, Osszevetes, ::testing::Values("xlsx", "xls"));

// The reader itself: a missing sheet and a file of neither kind.
TEST(MunkalapOlvaso, RefusesMissingSheetsAndOtherFiles)
{
    QTemporaryDir d;
    const QString x = d.filePath(L("a.xlsx"));
    Xlsx(x, {L("A")}, {L("1")});
    // The result of RaisedMessage tests true when the call raised something; the wording is left
    // open here.
    EXPECT_TRUE(tvxtest::RaisedMessage([&] { spreadsheetreader::ReadSheet(x, L("Munka2")); }));
    // The sheet was written as "Munka1", so its name is found regardless of case.
    const spreadsheetreader::TSheet s = spreadsheetreader::ReadSheet(x, L("munka1"));
    EXPECT_EQ(s.Headers, QStringList{L("A")});
    // The caption row is not counted among the rows, and the "1" comes back as a number because
    // Xlsx wrote a numeric cell.
    ASSERT_EQ(s.Rows.size(), 1);
    EXPECT_EQ(s.Rows[0][0].toDouble(), 1.0);
    QFile f(d.filePath(L("b.xls")));
    f.open(QIODevice::WriteOnly);
    // Plain text under an .xls name: the extension alone does not make it a workbook.
    f.write("Raktár;Anyagkód\n");
    f.close();
    EXPECT_TRUE(tvxtest::RaisedMessage([&] { spreadsheetreader::ReadSheet(f.fileName(), L("Munka1")); }));
}

// "Módosítás" of the non-reel range wants right 1864; the export writes
// the article list with the captions given and says where.
class OsszevetesMuveletek : public tvxtest::BusinessSuite {
protected:
    tvxtest::TInstallationScope FNyomda{431};
    tvxtest::TUserScope FUser{950, L("Teszt Elek")};
    tvxtest::TTruncateEachTest FUres{Db(), {"cikk"}};
    QTemporaryDir FMappa;
};

TEST_F(OsszevetesMuveletek, TheRangeWantsItsRightAndTheExportWritesTheArticleList)
{
    for (const auto& [jogok, szabad] : {std::pair{QList<int>{}, false}, std::pair{QList<int>{1864}, true}}) {
        SCOPED_TRACE(szabad);
        cikktest::TJogScope j(jogok);
        // Set anew in each pass, so that the refused pass has a known value to keep and the
        // allowed one a different value to replace.
        TervixBizonylatGenerator::Nem_Tekercses_Cikktartomany_Iras(L("100000-199999"));
        Tfrm_DzumKeszletOsszevetes f;
        TDialogScript script;
        if (szabad)
            script.ExpectForm(L("Tfrm_CikkTartSzerkeszto"), [](TForm* form) {
                auto* d = qobject_cast<Tfrm_CikkTartSzerkeszto*>(form);
                // The blanks around the range are typed on purpose; the stored value is expected
                // without them.
                d->edTartomany->setText(L(" 200000-299999 "));
                d->btnOKClick();
                return d->ModalResult();
            });
        else
            script.Expect(L("Nincs joga ehhez a funkcióhoz!"), L("OK"), TDialogScript::Exact);
        f.btnModositasClick();
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
        // Read back through the generator and not from the form, so this shows what was really
        // stored: the new range with the right, the old one without it.
        EXPECT_EQ(TervixBizonylatGenerator::Nem_Tekercses_Cikktartomany(), szabad ? L("200000-299999") : L("100000-199999"));
    }
    // The keys run against the article numbers: key 1 has 100002. The first exported row being
    // 100001 therefore shows sorting by number, not by key.
    Db().Exec(L("insert into cikk (kod, cikkszam, nev, x, y, suly, regicikkszam, raktar) values"
                " (1, '100002', 'Műnyomó', 700, 1000, 90, 'D-2', 5), (2, '100001', 'Ofszet', 610, 860, 80, null, 12.5)"));
    const QString fajl = FMappa.filePath(L("export.xlsx"));
    Tfrm_DzumKeszletOsszevetes f;
    TDialogScript script;
    // The two steps are expected in this order: the save dialog, answered with the path, then the
    // message naming that same path.
    script.ExpectFile(TDialogKind::SaveFile, QString(), fajl);
    script.Expect(L("Sikeres export ebbe a fájlba: \n") + fajl, L("OK"), TDialogScript::Exact);
    f.btnExportClick();
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    // The export is checked by reading it with the reader that also loads the comparison sheets,
    // so captions, sheet name and cell types must suit it.
    const spreadsheetreader::TSheet lap = spreadsheetreader::ReadSheet(fajl, L("Munka1"));
    EXPECT_EQ(lap.Headers, (QStringList{L("Tervix cikkszám"), L("Név"), L("x"), L("y"), L("Súly"), L("Dzúm cikkszám"),
                                         L("Készlet (raktáron)")}));
    ASSERT_EQ(lap.Rows.size(), 2);
    EXPECT_EQ(lap.Rows[0].value(0).toString(), L("100001"));
    EXPECT_EQ(lap.Rows[1].value(5).toString(), L("D-2"));
    // 12.5 must survive with its fraction as a numeric value.
    EXPECT_EQ(lap.Rows[0].value(6).toDouble(), 12.5);
    FreeGlobalOpcioTabla();
}

}  // namespace

}  // namespace test_dzumkeszletosszevetes
