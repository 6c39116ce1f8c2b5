// The accounting packages' VAT-code list editors on the test server: a list
// is saved only when every line has its code and name (and a number code
// where numbers are asked), a row is deleted after the question, and the
// register's button reaches the editor.
#include "invoicing/accounting/afakodlista.h"
#include "hooks/invoicinghooks.h"
#include "invoicing/accounting/tempszamal.h"

#include "framework/tervixopciotabla.h"
#include "invoicing/accounting/accountinginit.h"
#include "invoicing/registers/vtszform.h"
#include "invoicing/ujszamla.h"
#include "platform/db/clientdataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/gui/dialogs.h"
#include "tests/invoicing/accounting/fizetesfixture.h"

#include "platform/core/utf8.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QMouseEvent>

#include <memory>

namespace test_afakodlista {

namespace {

// Takes the database and its data from the payment fixture. That fixture does not empty
// tempszamal, so each test using the line templates truncates the table itself.
class AFAKodListak : public fizetesteszt::FizetesSuite {
protected:
    // The default "-" tells an option that was never written from one saved as an empty text.
    static QString Opcio(const char* Kulcs) { return GlobalOpcioTabla()->ReadText(QString::fromLatin1(Kulcs), QStringLiteral("-")); }
    // Leaves the new row in insert state without posting it, as if the user had just typed it. The
    // button clicked next has to deal with the pending row.
    static void Sor(TAFAKodListaForm* f, const char* Kod, const char* Nev)
    {
        f->Lista->Append();
        f->Lista->FieldByName(QStringLiteral("kod"))->SetAsString(QString::fromLatin1(Kod));
        f->Lista->FieldByName(QStringLiteral("NEV"))->SetAsString(L(Nev));
    }
};

TEST_F(AFAKodListak, AListIsSavedOnlyWhenEveryLineHasItsCodeAndName)
{
    // The stored text has stray blanks, a closing line break and a line without "=". The two good
    // lines are expected back trimmed, as the saved text at the end shows.
    GlobalOpcioTabla()->WriteText(QStringLiteral("SZAMLA.INTERFACE.KULCSSZOFT.AFADEF"), QStringLiteral(" 1=27%\r\n2 = 5% \r\nrossz\r\n"));
    TDialogScript script;
    // The lambda runs later, while the editor opened by KulcsAFADefSzerkesztes is waiting. All
    // answers must therefore be queued before that call.
    script.ExpectForm(L("Tfrm_KulcsAFADef"), [](TForm* d) {
        auto* f = static_cast<TAFAKodListaForm*>(d);
        EXPECT_EQ(f->windowTitle(), L("Kulcs-Soft ÁFA definíciók"));
        EXPECT_EQ(f->Lista->RecordCount(), 2) << "a line without = is left out";
        Sor(f, "3", "");
        f->btnMentesClick();
        EXPECT_EQ(f->ModalResult(), mrNone) << "an empty name keeps the form open";
        // The cursor is still on the row with code 3 after the refused save, so editing it now
        // fills in the missing name.
        f->Lista->Edit();
        f->Lista->FieldByName(QStringLiteral("NEV"))->SetAsString(QStringLiteral("0%"));
        // The name is filled in but the code is not a number, which this editor refuses; the
        // general editor in the next test accepts a code such as "A1".
        Sor(f, "x", "hibás");
        f->btnMentesClick();
        EXPECT_EQ(f->ModalResult(), mrNone) << "a code that is no number";
        // The first click is answered with "Igen" and removes the faulty row, the second with
        // "Nem" and removes nothing. Three rows remain for the save.
        f->btnTorlesClick();
        f->btnTorlesClick();
        f->btnMentesClick();
        return f->ModalResult();
    });
    // One message for each of the two refused saves. Exact asks for the whole text, while the two
    // deletion questions below are matched by a part of theirs.
    script.Expect(L("Egy vagy több Kulcs ÁFA kód v. név kitöltetlen (hibás); vagy nincs definálva egyetlen elem sem!"), L("OK"),
                  TDialogScript::Exact);
    script.Expect(L("Egy vagy több Kulcs ÁFA kód v. név kitöltetlen (hibás); vagy nincs definálva egyetlen elem sem!"), L("OK"),
                  TDialogScript::Exact);
    script.Expect(L("az aktuális tételt"), L("Igen"));
    script.Expect(L("az aktuális tételt"), L("Nem"));
    EXPECT_TRUE(AFAKodLista::KulcsAFADefSzerkesztes());
    // Lines are joined by CRLF with none at the end, blanks around code and name are gone, and the
    // line without "=" is not written back.
    EXPECT_EQ(Opcio("SZAMLA.INTERFACE.KULCSSZOFT.AFADEF"), QStringLiteral("1=27%\r\n2=5%\r\n3=0%"));
}

TEST_F(AFAKodListak, TheGeneralEditorTakesTextCodesAndAnEmptyListIsRefused)
{
    TDialogScript script;
    script.ExpectForm(L("Tfrm_TervixparamsBeszedes"), [](TForm* d) {
        auto* f = static_cast<TAFAKodListaForm*>(d);
        EXPECT_EQ(f->windowTitle(), L("Témák"));
        // Saving with no rows at all must give the same message as a half-filled row; after one
        // complete row the second save goes through.
        f->btnMentesClick();
        Sor(f, "A1", "Első");
        f->btnMentesClick();
        return f->ModalResult();
    });
    script.Expect(L("Egy vagy több Kód v. név kitöltetlen (hibás); vagy nincs definálva egyetlen elem sem!"), L("OK"),
                  TDialogScript::Exact);
    EXPECT_TRUE(AFAKodLista::KodListaSzerkesztes(L("Témák"), QStringLiteral("TESZT.KODOK"), 1));
    EXPECT_EQ(Opcio("TESZT.KODOK"), L("A1=Első"));

    // "Mégsem" saves nothing; the register's button reaches the editors.
    AccountingInit::Initialization();
    // The hooks are filled by the Initialization call above. They are asserted because one of them
    // is called directly below.
    ASSERT_TRUE(InvoicingHooks.KulcsAFADefSzerkesztesProc);
    ASSERT_TRUE(InvoicingHooks.MegaOraAFADefSzerkesztesProc);
    TDialogScript megsem;
    megsem.ExpectForm(L("Tfrm_TervixparamsBeszedes"), [](TForm* d) {
        EXPECT_EQ(d->windowTitle(), L("MegaOra ÁFA definíciók"));
        return mrCancel;
    });
    EXPECT_FALSE(InvoicingHooks.MegaOraAFADefSzerkesztesProc());
    // Reading back the default shows that cancelling did not even write an empty list.
    EXPECT_EQ(Opcio("SZAMLA.INTERFACE.MEGAORA.AFADEF"), "-");
}

TEST_F(AFAKodListak, LineTemplatesAreAddedPostedOnClosingAndDeleted)
{
    Db().Exec("truncate tempszamal; insert into tempszamal (szoveg, vtsz, ear, me) values ('Régi', null, 10, 'db')");
    TDialogScript script;
    script.ExpectForm(L("TTempSzamalForm"), [](TForm* d) {
        auto* f = static_cast<TTempSzamalForm*>(d);
        EXPECT_EQ(f->windowTitle(), L("Sablonok"));
        TDataSet* t = f->dsSablonok->DataSet();
        EXPECT_EQ(t->RecordCount(), 1);
        f->btnTorlesClick();
        f->btnUjSorClick();
        // The new row is still only in the dataset here; it reaches the table when the form
        // closes, even with mrCancel.
        EXPECT_EQ(t->State(), dsInsert);
        t->FieldByName(QStringLiteral("szoveg"))->SetAsString(L("Plakát A2"));
        t->FieldByName(QStringLiteral("ear"))->SetAsFloat(1250.5);
        t->FieldByName(QStringLiteral("me"))->SetAsString(QStringLiteral("db"));
        return mrCancel;   // closing posts what was typed
    });
    TempSzamal::SablonokSzerkesztese();
    // The deleted template is gone and the typed one is stored. 1250.5 reads back as 1250.500000
    // because the column's text form has six decimals.
    EXPECT_EQ(Ertek("select string_agg(szoveg || ' ' || ear || ' ' || me, ',') from tempszamal"), L("Plakát A2 1250.500000 db"));
}


// The invoice editor's button opens the templates on its own query and
// offers the new names in its name list afterwards.
TEST_F(AFAKodListak, TheInvoiceEditorsButtonEditsTheTemplatesAndRefillsItsNames)
{
    Db().Exec("truncate tempszamal; insert into tempszamal (szoveg, vtsz, ear, me) values ('Régi', null, 10, 'db')");
    AccountingInit::Initialization();
    std::unique_ptr<TUjSzamlaForm, TFormDeleter> f(CreateForm<TUjSzamlaForm>(nullptr));
    // The form is never shown, so isVisible would be false whatever the button's own state.
    // isVisibleTo asks whether it would be visible if the form were.
    EXPECT_TRUE(f->btnSablonok->isVisibleTo(f.get()));
    TDialogScript script;
    script.ExpectForm(L("TTempSzamalForm"), [](TForm* d) {
        auto* t = static_cast<TTempSzamalForm*>(d);
        t->btnUjSorClick();
        t->dsSablonok->DataSet()->FieldByName(QStringLiteral("szoveg"))->SetAsString(L("Névjegy"));
        return mrOk;
    });
    // The template window runs inside this call, so its changes are stored and the name list is
    // refilled by the time it returns.
    f->btnSablonokClick();
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    QStringList nevek;
    for (int i = 0; i < f->NEV->count(); ++i)
        nevek << f->NEV->itemText(i);
    // The new name comes first although it was entered last, so the list is in name order and not
    // in order of entry.
    EXPECT_EQ(nevek.join(QLatin1Char(',')), L("Névjegy,Régi"));
    // The hook is global, and clearing it keeps the template editor from staying connected in
    // later tests.
    InvoicingHooks.SablonSzerkesztesProc = nullptr;
}


// A click on the name caption opens the same templates; a template posted
// without text is refused with its message and not stored.
TEST_F(AFAKodListak, TheNameCaptionOpensTheTemplatesAndATemplateWithoutTextIsNotKept)
{
    Db().Exec("truncate tempszamal; insert into tempszamal (szoveg, vtsz, ear, me) values ('Régi', null, 10, 'db')");
    AccountingInit::Initialization();
    std::unique_ptr<TUjSzamlaForm, TFormDeleter> f(CreateForm<TUjSzamlaForm>(nullptr));
    TDialogScript script;
    script.ExpectForm(L("TTempSzamalForm"), [](TForm* d) {
        auto* t = static_cast<TTempSzamalForm*>(d);
        t->btnUjSorClick();
        // Two blanks must count as no text. The price set below makes the row otherwise filled in,
        // so the missing text is the reason for the refusal.
        t->dsSablonok->DataSet()->FieldByName(QStringLiteral("szoveg"))->SetAsString(QStringLiteral("  "));
        t->dsSablonok->DataSet()->FieldByName(QStringLiteral("ear"))->SetAsFloat(99);
        return mrOk;
    });
    script.Expect(L("Üres szöveg!"), L("OK"));
    // The caption is a label without a click method to call, so the test hands it a left-button
    // release. sendEvent delivers it at once and returns after the window has closed.
    QMouseEvent katt(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(f->lblNEV, &katt);
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    EXPECT_EQ(Ertek("select string_agg(szoveg || ' ' || ear, ',') from tempszamal"), L("Régi 10.000000"));
    // The refused template must not show up among the names offered either, so only the existing
    // one is left.
    EXPECT_EQ(f->NEV->count(), 1);
    InvoicingHooks.SablonSzerkesztesProc = nullptr;
}

}  // namespace

}  // namespace test_afakodlista
