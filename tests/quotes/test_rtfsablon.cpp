// RTF letter templates: the placeholders filled in order and in any case
// (golden text), the letter date, import and preview of the templates on
// the test server, and the quote editor's template letter reaching the
// print window.
#include "quotes/rtfnyomtat.h"
#include "quotes/rtfsablon.h"

#include "platform/core/codepage.h"
#include "platform/core/exceptions.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "platform/editors/editors.h"
#include "platform/gui/dialogs.h"
#include "platform/report/qrexport.h"
#include "platform/report/qrpreview.h"
#include "platform/report/qrprinter.h"
#include "platform/report/quickrep.h"
#include "quotes/ajanlatlevel.h"
#include "quotes/quotesinit.h"
#include "tests/support/businesssuite.h"
#include "tests/support/globalscopes.h"
#include "tests/support/golden.h"
#include "tests/support/pgfixture.h"
#include "tests/support/printlayout.h"
#include "ui/mtetel.h"

#include <QComboBox>
#include <QDate>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include "platform/core/utf8.h"

namespace test_rtfsablon {

namespace {

// The path is relative to the source tree: ReadGolden takes it as it is, while the file dialog
// below needs the source directory put in front.
const char* const CMinta = "tests/quotes/golden/rtfsablon_minta.rtf";

// The order is company, telephone, fax, addressee, price, date, reference number, and it decides
// which placeholder is filled first. The company's ampersand and braces must come out as text
// although braces are RTF syntax, the empty fax must leave nothing behind, and the last value
// looks like a placeholder itself.
TRTFMezok Mezok()
{
    return {L("Kovács & Fia {Bt.}"), L("+36 1 234 5678"), QString(), L("Dr. Őri Péter"), L("12 500,5"),
            RTFNyomtat::KeltSzoveg(QDate(2026, 3, 5)), L("<ar>/7")};
}

// The preview the program registers, here keeping the pages as text.
class TSzovegElonezet : public TQRPreviewInterface {
public:
    QWidget* Show(TQRPrinter* p) override
    {
        ShowModal(p);
        return nullptr;
    }
    void ShowModal(TQRPrinter* p) override
    {
        // Counted so that a test can tell one preview from none or several before it reads the
        // text.
        ++Hivasok;
        Szoveg = qrexport::PlainText(p->Pages());
        // No text of the sheet runs into another or off the paper.
        EXPECT_EQ(tvxtest::PageLayoutFaults(p->Pages()).join(QLatin1Char('\n')).toStdString(), "");
    }
    QString Szoveg;
    int Hivasok = 0;
};

TEST(RtfSablon, PlaceholdersAreFilledInOrderInAnyCaseAndKeepTheDocumentWhole)
{
    // The golden files hold 8-bit ANSI text. It is decoded for the string work and encoded again
    // before the comparison, so accented letters are compared in the form in which a file stores
    // them.
    const QString minta = codepage::DecodeAnsi(tvxtest::ReadGolden(L(CMinta)));
    tvxtest::ExpectGolden(L("tests/quotes/golden/rtfsablon_kitoltve.rtf"),
                          codepage::EncodeAnsi(RTFNyomtat::Behelyettesites(minta, Mezok())));
    EXPECT_EQ(RTFNyomtat::Behelyettesites(L("<CEG><Ceg><ceg>"), {L("x"), {}, {}, {}, {}, {}, {}}), L("xxx"));
    // an earlier field's text is filled by a later placeholder, not the other way
    EXPECT_EQ(RTFNyomtat::Behelyettesites(L("<ceg>|<iktszam>"), {L("<tel>"), L("T"), {}, {}, {}, {}, L("<ceg>")}),
              L("T|<ceg>"));
}

TEST(RtfSablon, TheLetterDateIsYearMonthNameAndTwoDigitDay)
{
    // A one-digit day is padded, so 5 becomes "05."; the second date shows that a two-digit day is
    // left as it is.
    EXPECT_EQ(RTFNyomtat::KeltSzoveg(QDate(2026, 3, 5)), L("2026. március 05."));
    EXPECT_EQ(RTFNyomtat::KeltSzoveg(QDate(2027, 12, 24)), L("2027. december 24."));
}

class RtfSablonDb : public tvxtest::BusinessSuite {
protected:
    tvxtest::TInstallationScope FNyomda{300};
    TSzovegElonezet FElonezet;

    void SetUp() override
    {
        qrpreview::RegisterPreviewInterface(&FElonezet);
        // The tests below count templates and rely on which one comes first, so each starts from
        // an empty table.
        Db().Exec(L("delete from rtfsablon"));
    }
    void TearDown() override { qrpreview::RegisterPreviewInterface(nullptr); }
};

TEST_F(RtfSablonDb, ATemplateIsNamedImportedFromAFileAndPreviewed)
{
    TrtfsablonForm f;
    f.Megnyitas();
    // With no row there is nothing to import into or to preview, so both buttons start disabled.
    EXPECT_FALSE(f.btnImportalas->isEnabled()) << "no template yet";
    EXPECT_FALSE(f.btnMegnez->isEnabled());
    {
        // The answers have to be queued before the clicks, because each dialog is modal and is
        // answered while the click is still running. The order is that of the clicks: the name
        // form for the new row, then the file dialog for the import.
        TDialogScript s;
        s.ExpectForm(L("TMTetelForm"), [](TForm* m) {
            qobject_cast<TMTetelForm*>(m)->DBEdit1->SetEditingText(L("Ajánlat kísérőlevél"));
            return TModalResult(mrOk);
        });
        s.ExpectFile(TDialogKind::OpenFile, QString(), tvxtest::SourceDir() + L("/") + L(CMinta));
        f.UjSorClick();
        f.ImportalasClick();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_TRUE(f.btnMegnez->isEnabled());
    EXPECT_EQ(Db().QueryValue(L("select nev from rtfsablon")), L("Ajánlat kísérőlevél"));
    // The column holds the decoded text, not the file's bytes. White space at either end is left
    // out of the comparison.
    EXPECT_EQ(Db().QueryValue(L("select rtf from rtfsablon")).trimmed(),
              codepage::DecodeAnsi(tvxtest::ReadGolden(L(CMinta))).trimmed());
    // a file that cannot be read leaves the template as it was
    QTemporaryDir dir;
    {
        TDialogScript s;
        s.ExpectFile(TDialogKind::OpenFile, QString(), dir.filePath(L("nincs.rtf")));
        EXPECT_THROW(f.ImportalasClick(), EInOutError);
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // The failed import must not leave the data set in edit or insert state, where a half-made
    // change could still be posted.
    EXPECT_EQ(f.qSablon->State(), dsBrowse);
    EXPECT_TRUE(Db().QueryValue(L("select rtf from rtfsablon")).startsWith(L("{\\rtf1")));
    f.MegnezClick();
    ASSERT_EQ(FElonezet.Hivasok, 1);
    // The template window previews the raw template, so the placeholders appear unfilled.
    EXPECT_TRUE(FElonezet.Szoveg.contains(L("Tisztelt <CIMZETT>!"))) << FElonezet.Szoveg.toStdString();
    EXPECT_TRUE(FElonezet.Szoveg.contains(L("Cég: <Ceg>"))) << "8-bit text read in the ANSI code page";
}

TEST_F(RtfSablonDb, ALongTemplateGoesOnToTheNextPageWithItsParagraphsFormats)
{
    // The title is centred and bold, with \'ed standing for í in code page 1250, and an empty
    // paragraph follows it.
    QString rtf = L("{\\rtf1\\ansi\\ansicpg1250{\\fonttbl{\\f0 Arial;}}\\pard\\qc\\b C\\'edm\\b0\\par\\pard\\par");
    for (int i = 1; i <= 120; ++i)
        rtf += L("\\pard Bekezd\\'e9s ") + QString::number(i) + L("\\par");
    rtf += L("}");
    const QStringList b = Rtfsablon::RtfBekezdesek(rtf);
    // One title, one empty paragraph and 120 numbered ones make 122. The assertion stops the test
    // before at(0) could be used on an empty list.
    ASSERT_EQ(b.size(), 122);
    EXPECT_TRUE(b.at(0).contains(L("align=\"center\""))) << b.at(0).toStdString();
    EXPECT_TRUE(b.at(0).contains(L("font-weight"))) << "the run's format";
    EXPECT_TRUE(b.at(0).contains(L("Cím")));
    std::unique_ptr<TQuickRep> r = Rtfsablon::RtfRiport(rtf);
    // The pages exist only once the report is prepared, so the count is asked for afterwards.
    r->Prepare();
    EXPECT_GT(r->PageCount(), 1);
    Rtfsablon::RtfElonezet(rtf);
    EXPECT_TRUE(FElonezet.Szoveg.contains(L("Bekezdés 120"))) << "nothing is cut off at the page's end";
    EXPECT_LT(FElonezet.Szoveg.indexOf(L("Cím")), FElonezet.Szoveg.indexOf(L("Bekezdés 1")));
    // "Bekezdés 1" also begins "Bekezdés 10", but indexOf returns the first occurrence, which is
    // paragraph 1 while the order is right. The same holds for 2 and 20.
    EXPECT_LT(FElonezet.Szoveg.indexOf(L("Bekezdés 1")), FElonezet.Szoveg.indexOf(L("Bekezdés 2")));
}

TEST_F(RtfSablonDb, ThePrintWindowFillsTheChosenTemplateAndPreviewsIt)
{
    const QString minta = codepage::DecodeAnsi(tvxtest::ReadGolden(L(CMinta)));
    // B is inserted before A, so the chooser can show A first only by sorting on the name. Dollar
    // quoting lets the template's backslashes and apostrophes into the statement unchanged.
    Db().Exec(L("insert into rtfsablon (nev, rtf) values ('B sablon', '{\\rtf1 B <ceg>}'), ('A sablon', $m$") + minta
              + L("$m$)"));
    TRTFNyomtatForm f;
    EXPECT_EQ(f.edKelt->Text(), RTFNyomtat::KeltSzoveg(QDate::currentDate()));
    ASSERT_EQ(f.cbSablon->count(), 2);
    EXPECT_EQ(f.cbSablon->currentText(), L("A sablon")) << "by name, the first chosen";
    f.SetMezok(Mezok());
    // The date handed over replaces today's date, which the window had filled in when it was
    // created.
    EXPECT_EQ(f.edKelt->Text(), L("2026. március 05."));
    // This is the same golden file as for the plain function, so the window must fill a template
    // exactly as Behelyettesites does.
    tvxtest::ExpectGolden(L("tests/quotes/golden/rtfsablon_kitoltve.rtf"), codepage::EncodeAnsi(f.KitoltottRtf()));
    f.MegnezClick();
    ASSERT_EQ(FElonezet.Hivasok, 1);
    // These are the filled values as a reader sees them: the braces are back as text, nothing
    // follows "fax:", and the reference number still reads "<ar>/7".
    for (const char* s : {"Tisztelt Dr. Őri Péter!", "Cég: Kovács & Fia {Bt.}", "Tel.: +36 1 234 5678, fax:",
                          "Ajánlatunk: 12 500,5 Ft (<ar>/7)", "Kelt: 2026. március 05."})
        EXPECT_TRUE(FElonezet.Szoveg.contains(L(s))) << s << "\n" << FElonezet.Szoveg.toStdString();
    // the template list in between: the chooser is loaded again
    TDialogScript s;
    // The new template is stored by Post, so closing the window with mrCancel does not take it
    // back and the chooser must show three afterwards.
    s.ExpectForm(L("TrtfsablonForm"), [](TForm* m) {
        auto* t = qobject_cast<TrtfsablonForm*>(m);
        EXPECT_EQ(t->qSablon->RecordCount(), 2);
        t->qSablon->Append();
        t->qSablon->FieldByName(L("nev"))->SetAsString(L("C sablon"));
        t->qSablon->Post();
        return TModalResult(mrCancel);
    });
    f.TorzsadatokClick();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(f.cbSablon->count(), 3);
    // Reloading the list must not change which template is chosen.
    EXPECT_EQ(f.cbSablon->currentText(), L("A sablon"));
}

TEST_F(RtfSablonDb, TheQuoteEditorsTemplateLetterOpensThePrintWindowWithTheQuotesData)
{
    Db().Exec(L("insert into partner (code, company, tel, fax) values (8801, 'Sablon Vevő Kft.', '+36 1 111', '+36 1 222');"
                "insert into nev (kod, partner, nev) values (8802, 8801, 'Kiss Anna');"));
    // The program's own initialization runs before SablonLevel is called; the procedure pointer is
    // cleared again at the end of the test.
    QuotesInit::Initialization();
    // Two in-memory data sets play the editor's quote and version. They carry just the fields
    // added here, and a_token is left null.
    TClientDataSet ajanlat, munka;
    for (const char* m : {"partner", "nev", "szam"})
        ajanlat.FieldDefs().Add(L(m), ftInteger);
    ajanlat.FieldDefs().Add(L("a_token"), ftWideString, 40);
    ajanlat.CreateDataSet();
    ajanlat.Append();
    ajanlat.FieldByName(L("partner"))->SetAsInteger(8801);
    ajanlat.FieldByName(L("nev"))->SetAsInteger(8802);
    ajanlat.FieldByName(L("szam"))->SetAsInteger(7301);
    ajanlat.Post();
    munka.FieldDefs().Add(L("kitotal"), ftFloat);
    munka.CreateDataSet();
    munka.Append();
    // The window must show this as "125000,5", with a decimal comma and no thousands separator.
    munka.FieldByName(L("kitotal"))->SetAsFloat(125000.5);
    munka.Post();
    TDialogScript s;
    // The checks run inside the handler, while the window is open. The quote holds only the codes
    // 8801 and 8802, so the company, the numbers and the addressee must have been looked up in
    // partner and nev.
    s.ExpectForm(L("TRTFNyomtatForm"), [](TForm* m) {
        auto* f = qobject_cast<TRTFNyomtatForm*>(m);
        EXPECT_EQ(f->edCeg->Text(), L("Sablon Vevő Kft."));
        EXPECT_EQ(f->edTel->Text(), L("+36 1 111"));
        EXPECT_EQ(f->edFax->Text(), L("+36 1 222"));
        EXPECT_EQ(f->edCimzett->Text(), L("Kiss Anna"));
        EXPECT_EQ(f->edAr->Text(), L("125000,5"));
        EXPECT_EQ(f->edIktszam->Text(), L("7301"));
        EXPECT_EQ(f->edKelt->Text(), RTFNyomtat::KeltSzoveg(QDate::currentDate()));
        return TModalResult(mrCancel);
    });
    Ajanlatlevel::SablonLevel(&ajanlat, &munka);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    Ajanlatlevel::SablonLevelProc = nullptr;
}

}  // namespace

}  // namespace test_rtfsablon
