// Model-making letters on the test server: the HTML letter against its
// golden file with every data text escaped, a part without pages per sheet
// or without a cut count, the letters window's new letter, delete and
// e-mail through the dialog script, and the order sheet's sections.

#include "communication/mail/tervixemail.h"
#include "costing/editor/modell.h"
#include "costing/editor/munka.h"
#include "costing/editor/rmodell.h"
#include "costing/editor/ujmodell.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/db/fields.h"
#include "platform/editors/editors.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/guitools.h"
#include "platform/report/qrexport.h"
#include "platform/report/qrprinter.h"
#include "platform/report/quickrep.h"
#include "tests/support/businesssuite.h"
#include "tests/support/printlayout.h"
#include "tests/support/globalscopes.h"
#include "tests/support/golden.h"

#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include "platform/core/utf8.h"

namespace test_modell {

namespace {

using TervixCommonTools::Nyomda;

// Seeds one calculation, 9901, with four parts and two letters for the suite. Letter 57 has signer
// 950 and a memo full of markup; letter 58 has no signer. Tests that add or delete rows restore
// them, as the rows are inserted only once.
class ModellLevel : public tvxtest::BusinessSuite {
public:
    static void SetUpTestSuite()
    {
        tvxtest::BusinessSuite::SetUpTestSuite();
        // The angle brackets, quotes and ampersands in the names are deliberate test data for the
        // escaping. Setting the sequence to 100 makes new letters start at 101, clear of the fixed
        // keys 57 and 58.
        Db().Exec(L(
            "insert into felhasznalo (kod, nev, tel, email) values"
            " (950, 'Teszt <Elek>', '+36 1 234 5678', 'elek&co@x.hu'), (951, 'Író Iván', '', '');"
            "insert into tagtip (kod, nev) values (1, 'Belív'), (2, 'Borító <4+0>'), (3, 'Melléklet');"
            "insert into munka (kod, ajanlat, taska, cim, pld, oldal, meretx, merety, kottipus) values"
            " (9901, 1, -1, 'modell', 1000, 36, 210, 297, 2);"
            // 32 pages at 16 a sheet; a cover without pages per sheet; 1000
            // pages in two with no cut count; 8 pages at 4 cut in two.
            "insert into tag (kod, munka, tipus, papirnev, papirx, papiry, papirsuly, kotiv, szi, oldal, maxoldal, vagas)"
            " values"
            " (99011, 9901, 1, 'Ofszet \"80\"', 700, 1000, 80, 2, 'H', 32, 16, 1),"
            " (99012, 9901, 2, 'Karton <250>', 700, 1000, 250, 0, 'K', 4, 0, 1),"
            " (99013, 9901, 3, 'Újság', 640, 900, 45, 0, '', 1000, 2, 0),"
            " (99014, 9901, 3, 'Újság', 640, 900, 45, 0, '', 8, 4, 2);"
            "insert into ktabla (munka, tipus, nev, db) values (9901, 1, 'Tábla <2 mm>', 1);"
            "insert into modell (kod, munka, userkod, \"user\", hatarido, db, memo, kelt) values"
            " (57, 9901, 951, 950, '2026-12-20', 3, E'Kérjük <b>sürgősen</b> & pontosan.\\nKöszönjük!',"
            "  '2026-12-16 10:00'),"
            " (58, 9901, 951, null, '2026-12-21', 1, '', '2026-12-16 11:00');"
            "select setval('modell_kod_seq', 100);"
            "insert into tagktg (kod, ktg, nev, muvelet, mennyiseg, taskara) values"
            " (99011, 1, 'Hajtogatás', 3, 2000, 'ív');"));
    }

protected:
    tvxtest::TInstallationScope FNyomda{7};
    tvxtest::TUserScope FUser{951, L("Író Iván")};
    // Copied when the fixture is constructed, thus before SetUp changes anything; TearDown writes
    // both copies back.
    TTechnologiak FRegiTech = Technologiak;
    TervixCommonTools::THeaders FRegiFejlec = TervixCommonTools::Headers;
    void SetUp() override
    {
        Nyomda.Varos = L("Budapest");
        // Switches on the hard-cover binding, without which the letter leaves out its board table.
        Technologiak[1] = true;
    }
    void TearDown() override
    {
        Technologiak = FRegiTech;
        TervixCommonTools::Headers = FRegiFejlec;
    }
};

TEST_F(ModellLevel, TheLetterIsGoldenWithEveryDataTextEscaped)
{
    // Accents and quotes in the path test the escaping inside the image tag's attribute.
    TervixCommonTools::Headers.ceg1 = L("/srv/fejléc \"cég\".png");
    const QString html = Modell::ModellLevelHtml(57, L("4711/2"), L("Kovács & Társa <Kft.>"),
                                                 L("Könyv \"A\" <első>"), QDate(2026, 12, 16));
    tvxtest::ExpectGolden(L("tests/costing/editor/golden/modell_level.html"), html.toUtf8());
    // The memo of letter 57 holds a <b> and the partner's name a <Kft.>. These checks stand apart
    // from the golden file, so a golden rewritten with raw markup would still fail.
    EXPECT_FALSE(html.contains(L("<b>"))) << "the letter text is text";
    EXPECT_FALSE(html.contains(L("<Kft.>")));
}

TEST_F(ModellLevel, SheetsPerModelGuardedAgainstZeroAndALetterWithoutSignerSignedByItsWriter)
{
    // 3 models of 32 pages at 16 a sheet: 6 sheets; no pages per sheet: 0,
    // no cut count: the sheets whole; cut in two: half, rounded up.
    Technologiak[1] = false;
    // Letter 57 asks for 3 models. By part: 3 * 32 / 16 = 6; no pages per sheet gives 0 instead of
    // a division by zero; 3 * 1000 / 2 = 1500 left whole; 3 * 8 / 4 = 6, cut in two, is 3.
    const QString html = Modell::ModellLevelHtml(57, L("1"), L("x"), L("y"), QDate(2026, 12, 16));
    EXPECT_TRUE(html.contains(L("<TD ALIGN=Center>6</TD></TR>")));
    EXPECT_TRUE(html.contains(L("<TD ALIGN=Center>0</TD></TR>")));
    EXPECT_TRUE(html.contains(L("<TD ALIGN=Center>1 500</TD></TR>")));
    EXPECT_TRUE(html.contains(L("<TD ALIGN=Center>3</TD></TR>")));
    // The ktabla row is still there; it is the switch set to false above that keeps the table out.
    EXPECT_FALSE(html.contains(L("Tábla"))) << "no board table without hard-cover binding";
    // Relies on TearDown having restored the headers after the test that sets ceg1.
    EXPECT_FALSE(html.contains(L("<IMG"))) << "no header image set";
    // A letter without a signer is signed by its writer, with no contact lines.
    const QString masik = Modell::ModellLevelHtml(58, L("1"), L("x"), L("y"), QDate(2026, 12, 16));
    // Letter 58 was written by user 951, whose telephone and e-mail are empty, hence no contact
    // lines either.
    EXPECT_TRUE(masik.contains(L("<TR><TD COLSPAN=2 ALIGN=RIGHT>Író Iván</TD></TR>")));
    EXPECT_FALSE(masik.contains(L("Tel.:")));
    EXPECT_FALSE(masik.contains(L("E-mail:")));
}

// The letters window on the calculation editor's current calculation.
class ModellAblak : public ModellLevel {
protected:
    // Created with the fixture but opened only in SetUp, after the base has prepared the globals.
    std::unique_ptr<TTervixQuery> FMunka{CreateTervixQuery(nullptr, L("select * from munka where kod=9901"))};
    void SetUp() override
    {
        ModellLevel::SetUp();
        FMunka->Open();
        // The global gets a plain pointer while the fixture keeps ownership, so TearDown has to
        // clear it before the query is destroyed.
        Munka::AktMunka = FMunka.get();
    }
    void TearDown() override
    {
        Munka::AktMunka = nullptr;
        ModellLevel::TearDown();
    }
    // The letters' keys as one string, "57,58" for the seeded rows, for comparing the table before
    // and after.
    static QString Levelek() { return Db().QueryRows(L("select kod from modell where munka=9901 order by kod")).join(u','); }
};

TEST_F(ModellAblak, NewLetterDeleteAndEmail)
{
    const QString elotte = Levelek();
    TDialogScript script;
    QString targy, html;
    // This handler drives the whole test from inside the letters window. The dialogs its clicks
    // open take their answers from the entries queued below, so the order of the clicks and that
    // of the entries must match.
    script.ExpectForm(L("TModellForm"), [&](TForm* f) {
        auto* m = qobject_cast<TModellForm*>(f);
        EXPECT_EQ(m->Modell->RecordCount(), 2);
        EXPECT_EQ(m->ktgsql->RecordCount(), 1) << "the parts' binding lines";
        // Lets the pending paint and layout events run, so the picture shows the finished window.
        guitools::ProcessMessages();
        // Saving does not create folders, so the gallery's must exist first.
        QDir().mkpath(L(TVX_GALLERY_DIR));
        EXPECT_TRUE(f->grab().toImage().save(L(TVX_GALLERY_DIR "/TModellForm.png")));
        // A new letter cancelled leaves nothing; one confirmed is the last.
        m->btnUjLevel->click();
        m->btnUjLevel->click();
        // The two seeded letters and the confirmed one; the cancelled dialog must not have added a
        // fourth.
        EXPECT_EQ(m->Modell->RecordCount(), 3);
        // The new letter has become the current row, so the e-mail and the deletion that follow
        // act on it and not on a seeded one.
        EXPECT_EQ(m->Modell->FieldByName(L("db"))->AsInteger(), 2);
        EXPECT_EQ(m->Modell->FieldByName(L("usernev"))->AsString(), L("Író Iván"));
        // E-mail of the current letter: its subject and its HTML.
        m->btnEmail->click();
        // Delete: No keeps it, Yes removes it.
        m->btnTorles->click();
        // The second click gets the Yes; with the first one's No the count would still be 3.
        m->btnTorles->click();
        EXPECT_EQ(m->Modell->RecordCount(), 2);
        return mrCancel;
    });
    // Two entries for the same form are used in turn: the first click on new letter is cancelled,
    // the second confirmed.
    script.ExpectForm(L("TUjModellForm"), [](TForm*) { return mrCancel; });
    script.ExpectForm(L("TUjModellForm"), [](TForm* f) {
        auto* u = qobject_cast<TUjModellForm*>(f);
        u->dsUj->DataSet()->FieldByName(L("db"))->SetAsInteger(2);
        u->dsUj->DataSet()->FieldByName(L("memo"))->SetAsString(L("Új & modell"));
        return mrOk;
    });
    // Only the subject is taken; Cancel closes the window without sending.
    script.ExpectForm(L("TTervixEmailForm"), [&](TForm* f) {
        auto* e = qobject_cast<TTervixEmailForm*>(f);
        targy = e->teTargy->text();
        return mrCancel;
    });
    script.Expect(L("Valóban törli a kijelölt levelet?"), L("Nem"));
    script.Expect(L("Valóban törli a kijelölt levelet?"), L("Igen"));
    Modell::ModellMegnyitas(L("4711/2"), L("Kovács"), L("Könyv"));
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    EXPECT_TRUE(targy.endsWith(L(". MODELL készítés"))) << targy.toStdString();
    // The same keys as before show that the deleted letter was the new one; a count alone would
    // also accept the loss of a seeded letter.
    EXPECT_EQ(Levelek(), elotte);
    EXPECT_EQ(Db().QueryValue(L("select count(*) from modell where memo='Új & modell'")), L("0"));
}

TEST_F(ModellAblak, TheOrderSheetPrintsOnlyTheSectionsItHas)
{
    // Prints the order sheet of a window to a PDF, checks its layout and returns its text. The PDF
    // lies in a temporary folder that is removed on return, so the text has to be read before
    // that.
    auto szoveg = [](TModellForm& m) {
        TRModellForm r(&m);
        QTemporaryDir dir;
        const QString pdf = dir.filePath(L("modell.pdf"));
        EXPECT_TRUE(r.Report->ExportToPDF(pdf));
        EXPECT_EQ(tvxtest::PdfLayoutFaults(pdf).join(u'\n').toStdString(), "") << "no text overprints another";
        EXPECT_EQ(tvxtest::PageLayoutFaults(*r.Report).join(u'\n').toStdString(), "");
        QProcess p;
        // The "-" sends the text to standard output. If the tool is not found the result is an
        // empty string, and the checks for expected words fail.
        p.start(QStandardPaths::findExecutable(L("pdftotext")), {L("-layout"), pdf, L("-")});
        p.waitForFinished(30000);
        return QString::fromUtf8(p.readAllStandardOutput());
    };
    // Builds the letters window without running it modally. The texts and the key that
    // ModellMegnyitas would otherwise supply are set by hand before show().
    auto ablak = [] {
        std::unique_ptr<TModellForm, TFormDeleter> m(CreateForm<TModellForm>(nullptr));
        m->szam = L("4711/2");
        m->partnernev = L("Kovács & Társa");
        m->cim = L("Könyv");
        m->MunkaKod = 9901;
        m->show();
        m->Modell->First();
        return m;
    };
    auto m = ablak();
    QString t = szoveg(*m);
    // The words come from letter 57 and its calculation; the names with angle brackets must print
    // as they are, since escaping belongs to the HTML letter.
    for (const char* s : {"MODELL - készítés", "SZÁM", "4711/2", "MEGRENDELŐ", "Kovács & Társa", "Könyv", "HATÁRIDŐ",
                          "2026.12.20.", "KÉSZÍTENDŐ", "TERJEDELEM", "36", "VÁGOTT MÉRET", "210 x 297", "KÖTÉSZET",
                          "Tag", "G.súly", "Köt.ív", "Borító <4+0>", "700 × 1000",
                          "Karton <250>", "1 500", "Tábla <2 mm>", "Kötészet", "Hajtogatás", "Dátum/Aláírás",
                          "Kérjük <b>sürgősen</b> & pontosan.", "Író Iván", "Nyomtatva: "})
        EXPECT_TRUE(t.contains(L(s))) << s << "\n" << t.toStdString();
    // Without board rows and binding lines those sections stay out.
    Db().Exec(L("delete from tagktg where kod=99011 and muvelet=3; delete from ktabla where munka=9901"));
    // A fresh window is needed, as the old one was opened while the rows still existed.
    m = ablak();
    t = szoveg(*m);
    // Restored before the checks, so the shared rows are back whatever these find.
    Db().Exec(L("insert into tagktg (kod, ktg, nev, muvelet, mennyiseg, taskara) values (99011, 1, 'Hajtogatás', 3, 2000, 'ív');"
                "insert into ktabla (munka, tipus, nev, db) values (9901, 1, 'Tábla <2 mm>', 1)"));
    // The search is case-sensitive: the heading "KÖTÉSZET", which belongs to another section, does
    // not count as "Kötészet".
    for (const char* s : {"Tábla", "Kötészet", "Dátum/Aláírás", "Mennyiség"})
        EXPECT_FALSE(t.contains(L(s))) << s << "\n" << t.toStdString();
    // Proves that the text was really read; the absence checks above would also pass on an empty
    // string.
    EXPECT_TRUE(t.contains(L("Karton <250>")));
}

}  // namespace

}  // namespace test_modell
