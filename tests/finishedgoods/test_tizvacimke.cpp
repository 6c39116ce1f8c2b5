// The end customer's box labels: the stock/batch and quantity symbols as a
// table of cases, a sheet of 8 large and one of 12 small labels previewed
// to PDF and read back with zbarimg, the quantity's weight, and the
// dispatch hook the job-bag editor's button calls.

#include "dispatch/dispatchinit.h"
#include "finishedgoods/tizvacimke.h"
#include "platform/gui/dialogs.h"
#include "platform/report/quickrep.h"
#include "tests/support/businesssuite.h"
#include "tests/support/pdfpreview.h"
#include "tests/support/qtprinters.h"

#include <gtest/gtest.h>
#include "hooks/dispatchhooks.h"
#include "platform/core/utf8.h"

namespace test_tizvacimke {

namespace {

TEST(TizvaCimke, TheTextsOfTheTwoSymbols)
{
    // The stock number is padded with blanks to 15 characters, then PN and the batch follow:
    // TZ-4410 has 7 characters and gets 8 blanks. At 15 there is no blank, at 16 nothing is cut.
    // Outer blanks are dropped, so an empty stock number leaves just PN26/0412.
    const struct {
        const char *Raktari, *Taska, *Kod;
    } kesz[] = {{"TZ-4410", "26/0412 ", "TZ-4410        PN26/0412"},
                {"ABCDEFGHIJKLMNOP", "7", "ABCDEFGHIJKLMNOPPN7"},
                {"ABCDEFGHIJKLMNO", "7", "ABCDEFGHIJKLMNOPN7"},
                {"", "26/0412", "PN26/0412"},
                {" TZ", "", "TZ            PN"}};
    for (const auto& k : kesz)
        EXPECT_EQ(TizvaCimke::KeszletKod(L(k.Raktari), L(k.Taska)), L(k.Kod)) << k.Raktari;
    // The quantity is trimmed and filled with zeros to eight digits before ",000", so 500 becomes
    // 00000500,000. Nine digits are kept whole.
    const struct {
        const char *Doboz, *Kod;
    } menny[] = {{"500", "00000500,000"}, {" 25 ", "00000025,000"}, {"123456789", "123456789,000"}};
    for (const auto& m : menny)
        EXPECT_EQ(TizvaCimke::MennyisegKod(L(m.Doboz)), L(m.Kod)) << m.Doboz;
}

TEST(TizvaCimke, ASheetOfLargeAndOfSmallLabels)
{
    std::unique_ptr<TTizvaCimkeForm> f(CreateForm<TTizvaCimkeForm>(nullptr));
    f->eRaktariSzam->SetText(L("TZ-4410"));
    f->eCim->SetText(L("Használati útmutató"));
    f->eDoboz->SetText(L("500"));
    f->eTaskaszam->SetText(L("26/0412-2"));
    // The preview object has to exist before the buttons are clicked, since it collects their runs
    // in Futasok: first the large sheet, then the small one.
    tvxtest::TPdfElonezet e;
    f->BitBtn1Click();
    f->cxButton1Click();
    ASSERT_EQ(e.Futasok.size(), 2);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const auto& r = e.Futasok[i];
        ASSERT_EQ(r.Oldalak, 1) << "one A4 sheet";
        EXPECT_EQ(r.Lapok[0].count(L("QUANTITY:")), i == 0 ? 8 : 12);
        EXPECT_EQ(r.Lapok[0].count(L("LOT NO:")), i == 0 ? 8 : 12) << r.Lapok[0].toStdString();
        // The batch stands twice on a label, as text and within the symbol's text: 8 labels give
        // 16 and 12 give 24.
        EXPECT_EQ(r.Lapok[0].count(L("26/0412-2")), i == 0 ? 16 : 24) << "the batch and the symbol's text";
        EXPECT_TRUE(r.Lapok[0].contains(L("Használati útmutató")));
        EXPECT_TRUE(r.Lapok[0].contains(L("Date: ")));
        // zbarimg names each distinct symbol once.
        const QStringList kodok = e.Vonalkodok(r, 1).split(u'\n');
        // The decoded text keeps the padding blanks, so the 15-character column is checked on the
        // printed symbol itself.
        EXPECT_TRUE(kodok.contains(L("CODE-128:TZ-4410        PN26/0412-2"))) << kodok.join(u'\n').toStdString();
        EXPECT_TRUE(kodok.contains(L("CODE-128:00000500,000"))) << kodok.join(u'\n').toStdString();
    }
    EXPECT_FALSE(f->FNagy.Doboz->Font.Bold) << "500 prints in regular weight";
    f->eDoboz->SetText(L("250"));
    f->eRaktariSzam->SetText(QString());
    f->eTaskaszam->SetText(QString());
    // Kitoltes fills the labels without printing: false the large ones in FNagy, true the small
    // ones in FKicsi. The weight follows the quantity, 250 being bold where 500 was not.
    f->Kitoltes(false);
    EXPECT_TRUE(f->FNagy.Doboz->Font.Bold);
    EXPECT_FALSE(f->FNagy.KeszletKod->Enabled) << "no stock number and no batch: no symbol";
    f->eDoboz->SetText(QString());
    f->Kitoltes(true);
    EXPECT_FALSE(f->FKicsi.MennyisegKod->Enabled);
}

// The longest texts a clerk types: a stock number of 16 characters, a title
// of a whole line, a batch with its part suffix; the preview checks every
// text of both sheets.
TEST(TizvaCimke, LongTextsPrintWholeOnBothSheets)
{
    std::unique_ptr<TTizvaCimkeForm> f(CreateForm<TTizvaCimkeForm>(nullptr));
    // 16 characters are one more than the padded column, so PN follows without a blank and the
    // symbol is at its widest here.
    f->eRaktariSzam->SetText(L("ABCDEFGHIJKLMNOP"));
    f->eCim->SetText(L("Használati útmutató és betegtájékoztató, négynyelvű, hajtogatva, 2027"));
    f->eDoboz->SetText(L("123456789"));
    f->eTaskaszam->SetText(L("2026/004512-12-B"));
    tvxtest::TPdfElonezet e;
    f->BitBtn1Click();
    f->cxButton1Click();
    ASSERT_EQ(e.Futasok.size(), 2);
    for (const auto& r : e.Futasok) {
        EXPECT_EQ(tvxtest::PdfLayoutFaults(r.Pdf).join(u'\n').toStdString(), "");
        EXPECT_TRUE(r.Lapok[0].contains(L("2026/004512-12-B"))) << r.Lapok[0].toStdString();
    }
}

// A suite name of its own is needed, because googletest does not allow TEST and TEST_F with
// different fixture classes under one name.
class TizvaCimkeHook : public tvxtest::BusinessSuite {};

TEST_F(TizvaCimkeHook, TheJobBagEditorsButtonOpensTheDialog)
{
    // This call sets the hook. The assertion behind it stops the test before an empty hook would
    // be called.
    DispatchInit::Initialization();
    ASSERT_TRUE(DispatchHooks.VevoiCimkeProc);
    TDialogScript s;
    // The function runs while the dialog is open and its return value closes it. The four
    // different texts show that no two arguments are swapped on their way into the fields.
    s.ExpectForm(L("TTizvaCimkeForm"), [](TForm* f) {
        auto* d = qobject_cast<TTizvaCimkeForm*>(f);
        EXPECT_EQ(d->eTaskaszam->Text(), L("26/0412"));
        EXPECT_EQ(d->eCim->Text(), L("Útmutató"));
        EXPECT_EQ(d->eRaktariSzam->Text(), L("TZ-4410"));
        EXPECT_EQ(d->eDoboz->Text(), L("500"));
        return mrCancel;
    });
    DispatchHooks.VevoiCimkeProc(L("26/0412"), L("Útmutató"), L("TZ-4410"), L("500"));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

}  // namespace

}  // namespace test_tizvacimke
