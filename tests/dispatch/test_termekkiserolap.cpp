// The product accompanying sheet of a job bag: the record read from the job
// bag, the dialog's required fields by installation, the packaging values'
// list kept in its option, and the sheet's texts read back with pdftotext;
// the job-bag hooks reach it.

#include "dispatch/dispatchinit.h"
#include "dispatch/notes/rtermekkiserolap.h"
#include "dispatch/notes/termekkiserolap.h"

#include "framework/tervixopciotabla.h"
#include "hooks/dispatchhooks.h"
#include "jobbag/taskainfo.h"
#include "platform/db/clientdataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"
#include "platform/gui/dialogs.h"
#include "tests/support/businesssuite.h"
#include "tests/support/globalscopes.h"
#include "tests/support/pdfpreview.h"
#include "tests/support/printlayout.h"

#include <QLabel>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

#include "platform/core/utf8.h"

namespace test_termekkiserolap {

namespace {

using tvxtest::TPdfElonezet;

// Runs the printing of the sheet end to end: the seeded job bag is loaded, a scripted dialog plays
// the user, and the resulting PDF text is compared with what was seeded and typed. TDialogScript
// holds the expected dialogs in the order they will appear, so the script has to be filled before
// the call that opens them. Kitoltes supplies the callback that acts inside the dialog, and
// TPdfElonezet collects the print runs in Futasok. The installation scope must be set up before
// the dialog opens, because the order number's rules depend on it.
class TermekKisero : public tvxtest::BusinessSuite {
protected:
    void SetUp() override
    {
        // The key 9540 serves in all three tables, so the job bag's partner and nev columns lead
        // to the company and the contact. The taska and nev rows are deleted and inserted again
        // while the partner is upserted, which lets SetUp run over rows left by the previous test.
        Db().Exec(L("delete from taska where szam = 9540; delete from nev where kod = 9540;"
                    "insert into partner (code, company) values (9540, 'Gyógyszer Zrt.') on conflict (code) do update"
                    " set company = excluded.company;"
                    "insert into nev (kod, nev) values (9540, 'Kiss Anna');"
                    "insert into taska (szam, taskaszam, cim, partner, nev, rendszam) values (9540, 'T-9540',"
                    " 'Dobozos tabletta', 9540, 9540, 'PO-77')"));
        // Written again before each test because the "Törzs" test overwrites this option; its two
        // lines become the two choices of cbCsomagolas.
        GlobalOpcioTabla()->WriteText(TermekKiseroLap::TeruletekOpcio(), L("Raktár\nPorta"));
    }
    // Fills the packaging and the note, then presses "OK".
    static std::function<TModalResult(TForm*)> Kitoltes(const QString& Csomagolas, const QString& Rendszam = {})
    {
        // Both strings are captured by value, since the callback runs after Kitoltes has returned.
        return [Csomagolas, Rendszam](TForm* d) {
            auto* f = qobject_cast<Tfrm_TermekKiseroLap*>(d);
            TDataSet* a = f->dsAdat->DataSet();
            a->FieldByName(L("csomagolas"))->SetAsString(Csomagolas);
            a->FieldByName(L("megjegyzes"))->SetAsString(L("Hűtve tárolandó"));
            // A null Rendszam, the default, leaves the loaded order number alone. A blank one such
            // as L(" ") is not null and overwrites it.
            if (!Rendszam.isNull())
                a->FieldByName(L("rendszam"))->SetAsString(Rendszam);
            // The handler is called directly; if it refuses the input, ModalResult stays mrNone
            // and the caller gets that back.
            f->btnOKClick();
            return f->ModalResult();
        };
    }
};

// The record comes from the job bag; a blank packaging keeps the dialog
// open with the message; after "OK" the sheet shows every field; "Mégsem"
// prints nothing. The order number is neither shown nor required here.
TEST_F(TermekKisero, TheSheetRequiresItsFieldsAndPrintsThem)
{
    tvxtest::TInstallationScope nyomda{7};
    TPdfElonezet e;
    TDialogScript s;
    s.ExpectForm(L("Tfrm_TermekKiseroLap"), [](TForm* d) {
        auto* f = qobject_cast<Tfrm_TermekKiseroLap*>(d);
        TDataSet* a = f->dsAdat->DataSet();
        // One field carries two lines, the company from partner and the contact from nev.
        EXPECT_EQ(a->FieldByName(L("company"))->AsString(), L("Gyógyszer Zrt.\nKontakt: Kiss Anna"));
        EXPECT_EQ(a->FieldByName(L("taskaszam"))->AsString(), L("T-9540"));
        EXPECT_EQ(a->FieldByName(L("cim"))->AsString(), L("Dobozos tabletta"));
        // The seeded job bag does hold PO-77, so the empty value shows that the installation
        // decides, not the data.
        EXPECT_EQ(a->FieldByName(L("rendszam"))->AsString(), QString()) << "not an order-number installation";
        // isVisibleTo asks about the control relative to the form, so the answer does not depend
        // on the form being on screen.
        EXPECT_FALSE(f->edRendszam->isVisibleTo(f));
        EXPECT_EQ(f->cbCsomagolas->Items(), QStringList({L("Raktár"), L("Porta")}));
        // Three spaces count as unfilled, so a test for an empty string would not be enough. The
        // same dialog is then filled a second time with "Porta".
        EXPECT_EQ(Kitoltes(L("   "))(d), mrNone) << "a blank packaging keeps the dialog open";
        return Kitoltes(L("Porta"))(d);
    });
    // This message appears while the first form's callback is still running, so it is queued after
    // that form and before the cancelled one.
    s.Expect(L("A mezők egyike kitöltetlen!"), L("OK"));
    s.ExpectForm(L("Tfrm_TermekKiseroLap"), L("Mégsem"));
    RTermekKiseroLap::TermekKiseroLapNyomtatas(9540);
    RTermekKiseroLap::TermekKiseroLapNyomtatas(9540);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    // Two print calls but one run, because the second dialog is cancelled. ASSERT stops the test
    // here, as the lines below index into the list.
    ASSERT_EQ(e.Futasok.size(), 1);
    ASSERT_EQ(e.Futasok[0].Oldalak, 1);
    const QString lap = e.Futasok[0].Lapok[0];
    for (const char* t : {"TERMÉKKÍSÉRŐ LAP", "Megrendelő neve:", "Gyógyszer Zrt.", "Kontakt: Kiss Anna", "Táskaszám,",
                          "megrendelésszám:", "T-9540", "Munka címe:", "Dobozos tabletta", "Átvevő neve, dátum:", "Porta",
                          "Megjegyzés:", "Hűtve tárolandó"})
        EXPECT_TRUE(lap.contains(L(t))) << t << "\n" << lap.toStdString();
    EXPECT_FALSE(lap.contains(L("PO-77")));
    // The faults are joined into one text and compared with an empty one, so a failure prints the
    // faults themselves.
    EXPECT_EQ(tvxtest::PdfLayoutFaults(e.Futasok[0].Pdf).join(u'\n').toStdString(), "");
}

// An order-number installation shows the order number, requires it and
// prints it under the job number.
TEST_F(TermekKisero, AnOrderNumberInstallationRequiresAndPrintsTheOrderNumber)
{
    tvxtest::TInstallationScope nyomda{998};
    TPdfElonezet e;
    TDialogScript s;
    s.ExpectForm(L("Tfrm_TermekKiseroLap"), [](TForm* d) {
        auto* f = qobject_cast<Tfrm_TermekKiseroLap*>(d);
        EXPECT_TRUE(f->edRendszam->isVisibleTo(f));
        EXPECT_EQ(f->dsAdat->DataSet()->FieldByName(L("rendszam"))->AsString(), L("PO-77"));
        // The packaging and the note are filled here, so the refusal can come from the blank order
        // number alone.
        EXPECT_EQ(Kitoltes(L("Raktár"), L(" "))(d), mrNone) << "the order number is required";
        // PO-78 differs from the seeded PO-77, which proves that the sheet prints the edited
        // record and not the job bag's value.
        return Kitoltes(L("Raktár"), L("PO-78"))(d);
    });
    s.Expect(L("A mezők egyike kitöltetlen!"), L("OK"));
    RTermekKiseroLap::TermekKiseroLapNyomtatas(9540);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    ASSERT_EQ(e.Futasok.size(), 1);
    EXPECT_TRUE(e.Futasok[0].Lapok[0].contains(L("T-9540 PO-78"))) << e.Futasok[0].Lapok[0].toStdString();
}

// "Törzs" stores the trimmed list in the option and offers it at once; a
// cancelled editor changes nothing.
TEST_F(TermekKisero, TheListOfPackagingValuesIsKeptInItsOption)
{
    // Declared before the form, so the form is destroyed first, while the record given to Init
    // still exists.
    const std::unique_ptr<Tfra_Termek_Kisero_Lap> r = std::make_unique<Tfra_Termek_Kisero_Lap>();
    r->Betoltes(9540);
    const std::unique_ptr<Tfrm_TermekKiseroLap> f(CreateForm<Tfrm_TermekKiseroLap>(nullptr));
    f->Init(r->Adat);
    TDialogScript s;
    s.ExpectForm(L("TTermekKiseroLapTorzsForm"), [](TForm* d) {
        auto* t = qobject_cast<TTermekKiseroLapTorzsForm*>(d);
        EXPECT_EQ(t->windowTitle(), L("Csomagolás/Területek"));
        EXPECT_EQ(t->lblPrompt->text(), L("Választható értékek"));
        EXPECT_EQ(t->memErtekek->toPlainText(), L("Raktár\nPorta"));
        // The text is trimmed as a whole: the outer spaces and the last line break go, the empty
        // line in the middle stays in the option. The drop-down leaves that empty line out and
        // shows three items.
        t->memErtekek->setPlainText(L("  Raktár\nPorta\n\nPortás fülke \n"));
        return TModalResult(mrOk);
    });
    s.ExpectForm(L("TTermekKiseroLapTorzsForm"), [](TForm* d) {
        qobject_cast<TTermekKiseroLapTorzsForm*>(d)->memErtekek->setPlainText(L("Más"));
        return TModalResult(mrCancel);
    });
    f->btnTorzsClick();
    EXPECT_EQ(GlobalOpcioTabla()->ReadText(TermekKiseroLap::TeruletekOpcio(), QString()),
              L("Raktár\nPorta\n\nPortás fülke"));
    EXPECT_EQ(f->cbCsomagolas->Items(), QStringList({L("Raktár"), L("Porta"), L("Portás fülke")}));
    f->btnTorzsClick();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    // Storing "Más" would have left a single item.
    EXPECT_EQ(f->cbCsomagolas->Items().size(), 3);
}

// The editor's button and the information window's menu item reach the sheet.
TEST_F(TermekKisero, TheJobBagHooksOpenTheSheet)
{
    DispatchInit::Initialization();
    // Both entries are checked before use, since calling an empty hook would end the test without
    // a clear reason.
    ASSERT_TRUE(DispatchHooks.TermekkiseroLapProc);
    ASSERT_TRUE(TaskaInfo::AblakProcok[L("men_termekkisero_nyomtatas")]);
    TDialogScript s;
    s.ExpectForm(L("Tfrm_TermekKiseroLap"), [](TForm* d) {
        EXPECT_EQ(qobject_cast<Tfrm_TermekKiseroLap*>(d)->dsAdat->DataSet()->FieldByName(L("taskaszam"))->AsString(),
                  L("T-9540"));
        return TModalResult(mrCancel);
    });
    // Both routes end in a cancelled dialog, so nothing is printed and no preview object is
    // needed.
    s.ExpectForm(L("Tfrm_TermekKiseroLap"), L("Mégsem"));
    DispatchHooks.TermekkiseroLapProc(9540);
    TaskaInfo::AblakProcok[L("men_termekkisero_nyomtatas")](L("T-9540"), 9540);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

}  // namespace

}  // namespace test_termekkiserolap
