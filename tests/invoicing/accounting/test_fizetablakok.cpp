// The payment windows driven offscreen on the test server: the payment
// form recording what is owed, refusing nothing but a zero amount,
// noticing cancelled invoices and painting a settled one; the posting lock
// of a correction and the question of a deletion; the transfers of an
// incoming invoice with the remembered voucher number and bank date, the
// public-procurement question and an unknown invoice.
#include "invoicing/accounting/atut.h"
#include "invoicing/accounting/fizet.h"
#include "invoicing/accounting/szamlistnyomtatas.h"
#include "platform/report/quickrep.h"
#include "tests/support/golden.h"
#include "tests/support/printlayout.h"

#include "invoicing/data/tervixszamladata.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "platform/gui/dialogs.h"
#include "tests/invoicing/accounting/fizetesfixture.h"

#include <QCheckBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <memory>
#include "platform/core/utf8.h"

namespace test_fizetablakok {

namespace {

// Runs the payment forms against a test database and checks them from two sides: the values and
// colours the forms show, and the rows read back with SQL. One fixture works on outgoing invoices
// through a single payment form, the other on transfers for incoming ones, where the values
// remembered between dialogs are cleared before each test. Invoices come from the shared suite's
// helpers. A dialog is answered by a TDialogScript, whose expectation has to be registered before
// the call that opens the dialog and whose Ok() is checked after it.
class FizetesAblakok : public fizetesteszt::FizetesSuite {
protected:
    // Built together with the fixture object, so it exists before SetUp runs. The test framework
    // makes a new fixture for each test, which means no form state carries over from one test to
    // the next.
    std::unique_ptr<TFizetForm, TFormDeleter> Form{CreateForm<TFizetForm>(nullptr)};

    // Fills the four inputs and calls the OK handler directly, so it runs whether or not the
    // button is enabled. An invoice has to be opened with Megnyitas first. Nap serves as both the
    // day in March 2021 and the voucher suffix: Fizet(5000, 10) gives voucher B-10 dated
    // 2021-03-10.
    void Fizet(double Osszeg, int Nap, bool Banki = true)
    {
        Form->edErtek->SetValue(Osszeg);
        Form->edSzam->SetText(QStringLiteral("B-%1").arg(Nap));
        Form->cbBanki->setChecked(Banki);
        Form->edDatum->SetDate(QDate(2021, 3, Nap));
        Form->btnOKClick();
    }
    static QString Fizetesek()
    {
        // Without rows string_agg yields null, which coalesce turns into "-". A null in one of the
        // joined columns would make that row's text null and drop it from the list, so the tests
        // compare rows with all four columns filled.
        return Ertek("select coalesce(string_agg(dertek || ' ' || datum || ' ' || szam || ' ' || banki, ', ' order by id),"
                     " '-') from fizetes");
    }
};

TEST_F(FizetesAblakok, ThePaymentFormRecordsWhatIsOwedAndPaintsASettledInvoice)
{
    Kimeno();
    Form->Megnyitas(QStringLiteral("21/0001"));
    EXPECT_TRUE(Form->edSzamlaszam->ReadOnly());
    EXPECT_TRUE(Form->btnKiegyenlitetlen->isHidden());
    EXPECT_TRUE(Form->btnOK->isEnabled());
    EXPECT_EQ(Form->edErtek->Value(), 13750);
    EXPECT_EQ(Form->dlNev->text(), L("Vevő Kft."));
    Fizet(5000, 10);
    EXPECT_EQ(Form->edErtek->Value(), 8750) << "the amount shows what is still owed";
    // With the spaces removed, "8 750,00" becomes "8750,00", and its first four characters are the
    // whole amount.
    EXPECT_EQ(Form->dlTartozik->text().remove(QLatin1Char(' ')).left(4), L("8750"));
    // the head's amounts in the amount format, as the payments' grid shows them
    EXPECT_EQ(Form->dlTartozik->text(), L("8 750,00"));
    EXPECT_EQ(Form->dlBrutto->text(), L("13 750,00"));
    EXPECT_EQ(Form->dlFizetett->text(), L("5 000,00"));
    Fizet(0, 11);
    EXPECT_EQ(Fizetesek(), "5000.00 2021-03-10 B-10 true") << "a zero amount records nothing";
    // The two payments, 5000 + 8750, make up the full 13750. The invoice is then opened again so
    // that the checks see it as a user would find it already settled.
    Fizet(8750, 12, false);
    Form->Megnyitas(QStringLiteral("21/0001"));
    EXPECT_EQ(Form->edErtek->Value(), 0);
    EXPECT_EQ(Form->edErtek->StyleColor(), QColor(255, 128, 128)) << "a settled invoice is painted light red";
    EXPECT_EQ(Ertek("select tartozas from partner where code = 5"), "0");
    EXPECT_EQ(Megsertesek(), "");

    // An unknown number leaves OK and the preview off and the amount 0.
    Form->Megnyitas(QString());
    EXPECT_FALSE(Form->edSzamlaszam->ReadOnly());
    EXPECT_FALSE(Form->btnKiegyenlitetlen->isHidden());
    // Only one invoice was issued in this test, so 21/0099 cannot be found. The number is typed
    // into the field and searched for, instead of being passed to Megnyitas.
    Form->edSzamlaszam->SetEditingText(QStringLiteral("21/0099"));
    Form->SzamlaKereses(true);
    EXPECT_FALSE(Form->btnOK->isEnabled());
    EXPECT_FALSE(Form->btnSzamla->isEnabled());
    EXPECT_EQ(Form->edErtek->Value(), 0);
}

// A cancelled and a cancelling invoice are noticed, then paid all the same.
TEST_F(FizetesAblakok, APaymentOnACancelledInvoiceIsRecordedAfterTheNotice)
{
    const int a = Kimeno();
    const int b = Kimeno();
    // The flags are written straight to the table before either invoice is opened: the first
    // becomes the cancelled one, the second the cancelling one.
    Db().Exec(QStringLiteral("update szamfo set stornozott = true where kod = %1;"
                             "update szamfo set storno = true where kod = %2")
                  .arg(a)
                  .arg(b));
    // One script spans the whole loop, with the notices listed in the order the invoices are
    // visited. It covers both the opening and the payment, so the test does not fix which of the
    // two raises the notice.
    TDialogScript script;
    script.Expect(L("Sztornózott számla!"), L("OK"), TDialogScript::Exact);
    script.Expect(L("Sztornó számla!"), L("OK"), TDialogScript::Exact);
    for (const char* szam : {"21/0001", "21/0002"}) {
        Form->Megnyitas(QString::fromLatin1(szam));
        Fizet(100, 10);
    }
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    EXPECT_EQ(Ertek("select count(*) from fizetes"), "2");
}

// Family 1: a bank payment dated on the last posting day is not corrected;
// one a day later is, through the dialog; a deletion asks first.
TEST_F(FizetesAblakok, ACorrectionStopsAtThePostingDateAndADeletionAsks)
{
    tvxtest::TInstallationScope ny{1};
    SzData::Felejt();
    // The last posting day is set in the shared record in memory, before the payments are made. 15
    // March is therefore the last locked day and 16 March the first open one.
    SzData::Rekord().UtolsoFeladas = EncodeDate(2021, 3, 15);
    Kimeno();
    Form->Megnyitas(QStringLiteral("21/0001"));
    // The two payments sit on either side of the boundary, and their different amounts let Locate
    // find each row below.
    Fizet(100, 15);
    Fizet(200, 16);
    // This is the form's own data set, not a copy: the row that Locate makes current here is the
    // one the correction and deletion buttons act on.
    TDataSet* f = Form->FSzamla->dsFizetesek();
    {
        TDialogScript script;
        script.Expect(L("A tétel feladva, már nem módosítható!"), L("OK"), TDialogScript::Exact);
        ASSERT_TRUE(f->Locate(QStringLiteral("dertek"), 100));
        Form->btnJavitasClick();
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
        // A refused correction must not leave the row in edit state, or later moves on the same
        // data set would start from a half-open edit.
        EXPECT_EQ(f->State(), dsBrowse);
    }
    {
        TDialogScript script;
        // The function runs while the dialog is open and its return value closes it. The cast is
        // unchecked and relies on the form name given in the expectation.
        script.ExpectForm(L("TUjFizetForm"), [](TForm* d) {
            auto* u = static_cast<TUjFizetForm*>(d);
            EXPECT_EQ(u->windowTitle(), L("Módosítás"));
            EXPECT_EQ(u->lblDev->text(), L("HUF"));
            u->dsFizetes->DataSet()->FieldByName(QStringLiteral("dertek"))->SetAsFloat(250);
            return mrOk;
        });
        ASSERT_TRUE(f->Locate(QStringLiteral("dertek"), 200));
        Form->btnJavitasClick();
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
    EXPECT_EQ(Fizetesek(), "100.00 2021-03-15 B-15 true, 250.00 2021-03-16 B-16 true");
    // The invoice's paid total has to follow the correction: 100 + 250 = 350, not the 300 first
    // recorded.
    EXPECT_EQ(Ertek("select fizetett from szamfo"), "350.00");
    {
        TDialogScript script;
        // The two clicks meet the question twice, answered "Nem" and then "Igen". Locate is called
        // just once, so the refusal must also leave the cursor on the 100 row for the second
        // click.
        script.Expect(L("Valóban törli a kijelölt sort?"), L("Nem"), TDialogScript::Exact);
        script.Expect(L("Valóban törli a kijelölt sort?"), L("Igen"), TDialogScript::Exact);
        ASSERT_TRUE(f->Locate(QStringLiteral("dertek"), 100));
        Form->btnTorlesClick();
        Form->btnTorlesClick();
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
    EXPECT_EQ(Fizetesek(), "250.00 2021-03-16 B-16 true") << "a posted payment can still be deleted";
    EXPECT_EQ(Megsertesek(), "");
}

// The picker gives the chosen unsettled invoice to the form.
TEST_F(FizetesAblakok, ThePickerFillsTheSearchWithTheChosenInvoice)
{
    Kimeno(5, "HUF", "1", 2, QStringLiteral("Alfa Bt."));
    Kimeno(5, "HUF", "1", 2, QStringLiteral("Béta Bt."));
    Form->Megnyitas(QString());
    TDialogScript script;
    script.ExpectForm(L("TKiegylistForm"), [](TForm* d) {
        auto* k = static_cast<TKiegylistForm*>(d);
        EXPECT_EQ(k->Szamlak->RecordCount(), 2);
        EXPECT_EQ(k->Szamlak->FieldByName(QStringLiteral("nev"))->AsString(), L("Béta Bt.")) << "on the last row";
        // The picker opens on the last row, so moving to the first proves that the form receives
        // the row chosen and not merely the starting one.
        k->Szamlak->First();
        return mrOk;
    });
    Form->btnKiegyenlitetlenClick();
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    EXPECT_EQ(Form->edSzamlaszam->Text(), L("21/0001"));
    EXPECT_EQ(Form->edErtek->Value(), 13750);
}

// The payment query writes the payments of the period that pass its
// ticked filters; "Nem" keeps the cash payments only.
TEST_F(FizetesAblakok, ThePaymentQueryExportsTheFilteredPayments)
{
    Kimeno();
    Form->Megnyitas(QStringLiteral("21/0001"));
    Fizet(5000, 10);
    Fizet(200, 11, false);
    std::unique_ptr<TKiegystatform, TFormDeleter> q(CreateForm<TKiegystatform>(nullptr));
    q->edTol->SetDate(QDate(2021, 3, 1));
    q->edIg->SetDate(QDate(2021, 3, 31));
    // The check box turns the filter on and the combo box gives its value; index 1 is "Nem". Of
    // the two payments, B-10 is a bank payment and B-11 is cash, so one row should remain.
    q->cbBanki->setChecked(true);
    q->cmbBanki->setCurrentIndex(1);
    // The directory is deleted with its contents when this object goes out of scope, so it has to
    // outlive the reading of the file.
    QTemporaryDir dir;
    const QString fajl = dir.filePath(QStringLiteral("export.html"));
    TDialogScript script;
    script.ExpectFile(TDialogKind::SaveFile, L("Exportálás"), fajl);
    q->btnExportClick();
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    // The count checks the query, while the voucher numbers below check the written file, since
    // each number belongs to one payment.
    EXPECT_EQ(q->Lekerdezes->RecordCount(), 1);
    QFile f(fajl);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(html.contains(QStringLiteral("B-11")));
    EXPECT_FALSE(html.contains(QStringLiteral("B-10")));
}

// The printout's text as pdftotext lays it out, the print time blanked.
QByteArray Szoveg(TQuickRep* R)
{
    EXPECT_EQ(tvxtest::PageLayoutFaults(*R).join(u'\n').toStdString(), "");
    QTemporaryDir d;
    const QString pdf = d.filePath(QStringLiteral("kiegy.pdf"));
    QFile f(pdf);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(R->ExportToPDFBytes());
    // Closing flushes the buffered bytes; otherwise pdftotext could read an incomplete file.
    f.close();
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(p.waitForFinished(30000));
    QString s = QString::fromUtf8(p.readAllStandardOutput());
    // The two runs of non-blanks after the label are the print date and time. They change with
    // each run and would never match a stored text.
    s.replace(QRegularExpression(QStringLiteral("Nyomtatva: \\S+ \\S+")), QStringLiteral("Nyomtatva: <idő>"));
    return s.toUtf8();
}

// "OK" prints the query of its mode: one row per payment with its memo
// below it when it has one, each partner's sums, the grand total; the
// currency sums only with the currency filter (the incoming partner sums
// always).
TEST_F(FizetesAblakok, ThePaymentQueryPrintsItsRowsAndSumsAsTheGoldenTexts)
{
    Kimeno();
    // A second partner in a second currency gives the printout more than one partner sum and
    // something for the currency filter to separate.
    Kimeno(6, "EUR", "400", 2, QStringLiteral("Másik Bt."));
    Form->Megnyitas(QStringLiteral("21/0001"));
    Fizet(5000, 10);
    Fizet(200, 11, false);
    Form->Megnyitas(QStringLiteral("21/0002"));
    Fizet(10, 12);
    // The insertion time is fixed so that it cannot vary between runs. The case has no else
    // branch, so only the payment of 200 gets a memo and the others are left null, which covers
    // rows with and without the memo line.
    Db().Exec("update fizetes set x_ins_date = '2021-03-12 09:30', memo = case when dertek = 200 then 'Készpénzben' end");
    const int b = Bejovo();
    Db().Exec(QStringLiteral("update bszamfo set szam = 'B21/0077', userkod = 7 where kod = %1").arg(b));
    Db().Exec(QStringLiteral("insert into bfizetes (kod, datum, bankdatum, ertek, dertek, bankszam, userkod, memo) values"
                             " (%1, '2021-03-15', '2021-03-15', 600, 600, 'K-0315', 7, 'Első utalás')")
                  .arg(b));
    for (const bool bejovo : {false, true}) {
        for (const bool deviza : {false, true}) {
            SCOPED_TRACE(std::to_string(bejovo) + std::to_string(deviza));
            std::unique_ptr<TKiegystatform, TFormDeleter> q(CreateForm<TKiegystatform>(nullptr));
            q->Bejovo = bejovo;
            q->edTol->SetDate(QDate(2021, 3, 1));
            q->edIg->SetDate(QDate(2021, 3, 31));
            q->cbDev->setChecked(deviza);
            // The currency is filled in on all four passes but ticked on two. EUR matches the
            // payment of 10 on 21/0002, HUF the incoming side.
            q->edDev->SetText(bejovo ? QStringLiteral("HUF") : QStringLiteral("EUR"));
            std::unique_ptr<TRKiegyStatForm> r = q->Nyomtatvany();
            // The incoming query must return the derived form; the cast gives null for the
            // outgoing one.
            EXPECT_EQ(bejovo, qobject_cast<TRKiegyStat2Form*>(r.get()) != nullptr);
            // The name follows the two flags: incoming with the currency filter reads
            // kiegyenlitesek_be_deviza.txt, outgoing without it kiegyenlitesek_ki.txt.
            tvxtest::ExpectGolden(QStringLiteral("tests/invoicing/accounting/golden/kiegyenlitesek_%1%2.txt")
                                      .arg(bejovo ? QStringLiteral("be") : QStringLiteral("ki"))
                                      .arg(deviza ? QStringLiteral("_deviza") : QString()),
                                  Szoveg(r->Report));
        }
    }
}

class AtutalasAblakok : public fizetesteszt::FizetesSuite {
protected:
    void SetUp() override
    {
        FizetesSuite::SetUp();
        // The remembered voucher number and bank date outlive the form that set them, so without
        // this a test could start with values entered in an earlier one.
        Atut::Felejt();
    }
    static QString Atutalasok(int Kod)
    {
        // Unlike ||, concat_ws skips nulls, so a transfer lacking a voucher number or bank date
        // still appears with its remaining values. An invoice without transfers gives "-".
        return Ertek(QStringLiteral("select coalesce(string_agg(concat_ws(' ', dertek, bankszam, bankdatum), ', ' order by"
                                    " id), '-') from bfizetes where kod = %1")
                         .arg(Kod));
    }
};

// A first transfer starts on today's bank date with what is owed; the next
// new one starts with the voucher number and bank date entered last, also
// after "Mégsem" (the row current then is remembered); an invoice without
// payments leaves an empty voucher number and keeps the bank date.
TEST_F(AtutalasAblakok, TransfersStartWithTheLastVoucherAndBankDate)
{
    const int kod = Bejovo();
    std::unique_ptr<TAtut2Form, TFormDeleter> f(CreateForm<TAtut2Form>(nullptr));
    ASSERT_TRUE(f->Megnyitas(kod));
    // Reaches a field of the row being edited in the open transfer dialog. It may be used only
    // inside a TAtutForm expectation, because the cast is not checked.
    auto mezo = [](TForm* d, const char* m) {
        return static_cast<TAtutForm*>(d)->dsAtutalas->DataSet()->FieldByName(QString::fromLatin1(m));
    };
    {
        TDialogScript script;
        script.ExpectForm(L("TAtutForm"), [&](TForm* d) {
            EXPECT_EQ(mezo(d, "bankdatum")->AsDateTime(), Date());
            EXPECT_EQ(mezo(d, "dertek")->AsFloat(), 1270);
            EXPECT_EQ(mezo(d, "bankszam")->AsString(), QString());
            mezo(d, "bankszam")->SetAsString(QStringLiteral("BK-1"));
            mezo(d, "bankdatum")->SetAsDateTime(EncodeDate(2021, 3, 20));
            // Paying 500 of the 1270 owed leaves 770, the amount the next dialog has to offer.
            mezo(d, "dertek")->SetAsFloat(500);
            return mrOk;
        });
        f->btnModositas->click();   // no payment yet: a new one
        // This expectation is added after the first click has returned, when the first dialog is
        // already closed and its row saved.
        script.ExpectForm(L("TAtutForm"), [&](TForm* d) {
            EXPECT_EQ(mezo(d, "bankszam")->AsString(), L("BK-1"));
            EXPECT_EQ(mezo(d, "bankdatum")->AsDateTime(), EncodeDate(2021, 3, 20));
            EXPECT_EQ(mezo(d, "dertek")->AsFloat(), 770);
            // BK-2 is typed and then cancelled. It must reach neither the table nor the remembered
            // values, which the checks on the rows and on the next invoice's first dialog confirm.
            mezo(d, "bankszam")->SetAsString(QStringLiteral("BK-2"));
            return mrCancel;
        });
        f->btnUj->click();
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
    EXPECT_EQ(Atutalasok(kod), "500.00 BK-1 2021-03-20");
    EXPECT_EQ(Ertek(QStringLiteral("select dfizetett from bszamfo where kod = %1").arg(kod)), "500.00");

    const int ures = Bejovo();
    std::unique_ptr<TAtut2Form, TFormDeleter> g(CreateForm<TAtut2Form>(nullptr));
    ASSERT_TRUE(g->Megnyitas(ures));
    TDialogScript script;
    // Two cancelled dialogs in a row show the memory changing: the first still gets BK-1 from the
    // other invoice, and cancelling it with no row to return to empties the voucher number for the
    // second.
    script.ExpectForm(L("TAtutForm"), [&](TForm* d) {
        EXPECT_EQ(mezo(d, "bankszam")->AsString(), L("BK-1")) << "the cancelled row was not remembered";
        return mrCancel;
    });
    script.ExpectForm(L("TAtutForm"), [&](TForm* d) {
        EXPECT_EQ(mezo(d, "bankszam")->AsString(), QString());
        EXPECT_EQ(mezo(d, "bankdatum")->AsDateTime(), EncodeDate(2021, 3, 20));
        return mrCancel;
    });
    g->btnUj->click();
    g->btnUj->click();
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    EXPECT_EQ(Atutalasok(ures), "-");
}

// A public-procurement job bag on the invoice asks first; "Nem" changes
// nothing. An unknown key opens nothing.
TEST_F(AtutalasAblakok, PublicProcurementAsksAndAnUnknownInvoiceIsRefused)
{
    const int kod = Bejovo("K301");
    std::unique_ptr<TAtut2Form, TFormDeleter> f(CreateForm<TAtut2Form>(nullptr));
    ASSERT_TRUE(f->Megnyitas(kod));
    {
        // Only the question is scripted, as "Nem" has to end the action before the transfer form
        // opens.
        TDialogScript script;
        script.Expect(L("A számla közbeszerzéses munkához kötődik. Ellenőrizte a beszállító NAV tartozását?"), L("Nem"),
                      TDialogScript::Exact);
        f->btnUj->click();
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
    EXPECT_EQ(Atutalasok(kod), "-");
    {
        TDialogScript script;
        script.Expect(L("A számla közbeszerzéses munkához kötődik. Ellenőrizte a beszállító NAV tartozását?"), L("Igen"),
                      TDialogScript::Exact);
        // The form is accepted through its OK button with nothing edited, so the stored row holds
        // the amount offered, the full 1270.
        script.ExpectForm(L("TAtutForm"), L("btnOK"));
        f->btnUj->click();
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
    EXPECT_EQ(Ertek(QStringLiteral("select count(*) || ' ' || sum(dertek) from bfizetes where kod = %1").arg(kod)), "1 1270.00");
    TDialogScript script;
    script.Expect(L("Ismertetlen számla!"), L("OK"), TDialogScript::Exact);
    // The test has created a single incoming invoice, so a key 100 higher belongs to none.
    Atut::BejovoSzamlaAtutalasok(kod + 100);
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
}

TEST_F(AtutalasAblakok, EnterStepsToTheNextFieldAndBackButNotInTheMemo)
{
    // No invoice is opened, since only the movement of the focus is tested.
    std::unique_ptr<TAtutForm, TFormDeleter> f(CreateForm<TAtutForm>(nullptr));
    f->show();
    f->activateWindow();
    const auto enter = [&](Qt::KeyboardModifiers m) {
        // sendEvent delivers the key at once, so the event can live on the stack and the focus can
        // be checked right after the call. The target is looked up on each press because the
        // previous one may have moved it.
        QKeyEvent e(QEvent::KeyPress, Qt::Key_Return, m);
        QApplication::sendEvent(f->focusWidget(), &e);
    };
    // An editor may hand the focus to a widget inside it, so a focused descendant counts as well
    // as the editor itself.
    const auto benne = [&](QWidget* w) { return f->focusWidget() == w || w->isAncestorOf(f->focusWidget()); };
    f->edBankszam->setFocus();
    ASSERT_TRUE(benne(f->edBankszam));
    enter(Qt::NoModifier);
    EXPECT_TRUE(benne(f->edBankdatum)) << "Enter goes on to the bank date";
    // Starts from the bank date, where the previous Enter left the focus, so the order of these
    // steps matters.
    enter(Qt::ShiftModifier);
    EXPECT_TRUE(benne(f->edBankszam)) << "Shift+Enter comes back";
    f->mMemo->setFocus();
    ASSERT_TRUE(benne(f->mMemo));
    enter(Qt::NoModifier);
    EXPECT_TRUE(benne(f->mMemo)) << "the memo keeps its Enter";
}

}  // namespace

}  // namespace test_fizetablakok
