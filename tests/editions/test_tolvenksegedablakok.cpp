// The Tolvenk quote's small dialogs on the test server: the commissions of
// a job, the spine thickness of its parts, another paper weight as a job
// text and the offered price entered again.
#include "editions/tolvenk/tolvenksegedablakok.h"

#include "framework/tervixjogok.h"
#include "framework/tervixquery.h"
#include "platform/db/clientdataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/gui/dialogs.h"
#include "tests/support/businesssuite.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QValidator>

#include <memory>

namespace test_tolvenksegedablakok {

namespace {

// Partner 7 has no commission cap and partner 8 has 5000. Job 100 stays open in an updatable
// query, because the commission and paper weight dialogs work on the dataset of their caller.
class TolvenkSegedablakSuite : public tvxtest::BusinessSuite {
protected:
    void SetUp() override
    {
        Db().Exec(QString::fromUtf8(
            "truncate munka, tag, bemunka, partner cascade;"
            "insert into partner (code, company, maxjutalek) values (7, 'Kiadó Kft', 0), (8, 'Plafonos Bt', 5000);"
            "insert into munka (kod, taska, verzio, cim, pld, ok, afedezet, kift, jut1, jut2, jut3, jut4, egyeb) values"
            " (100, 0, 1, 'Könyv', 1000, false, 20, 'Ft/pld', 10, 0, 0, 0, 2);"
            "insert into tag (kod, munka, tipusnev, db, fixpld, oldal, papirsuly, volumen, biv, vagas, papirx, papiry,"
            " papirnev, papirar) values"
            " (1001, 100, 'Belív', 1, false, 200, 80, 1.2, 1000, 2, 700, 1000, 'Offset', 300),"
            " (1002, 100, 'Betét', 5, true, 200, 80, 1.2, 0, 1, 0, 0, 'Offset', 0);"));
        // The rights sit in a list shared by the whole process. Here -1 lets the commission fields
        // be edited, and TearDown empties the list so that the next suite does not inherit it.
        TervixJogok::FelhasznaloJogai() = {-1};
        Munka.reset(CreateTervixQuery(nullptr, QStringLiteral("select * from munka where kod=100"), true,
                                      QStringLiteral("kod")));
        Munka->SetUpdatingTable(QStringLiteral("munka"));
        Munka->Open();
    }
    void TearDown() override
    {
        Munka.reset();
        TervixJogok::FelhasznaloJogai().clear();
    }
    static std::string Sorok(const QString& Sql) { return Db().QueryRows(Sql).join(QLatin1Char(' ')).toStdString(); }
    std::unique_ptr<TTervixQuery> Munka;
};

TEST_F(TolvenkSegedablakSuite, CommissionsGrossUpThePercentagesAndKeepTheCap)
{
    // Own price 100000 with 10 % commission: 100000 / 0.9 = 111111.11, raised to 111112, of which
    // 11112 is commission. With partner 8 the offered price stops at 100000 + 5000, while the
    // commission label still shows the uncapped 11112.
    const struct {
        int Partner;
        double Jut1, Jut2, Pld;
        const char* Vart;  // company fixed, company variable, offered, offered per copy
    } esetek[] = {
        {7, 10, 0, 1000, "11 112|0|111 112|111,11"},
        {8, 10, 0, 1000, "11 112|0|105 000|105,00"},  // the partner's largest commission
        {7, 0, 300, 1000, "0|300|100 300|100,30"},    // no percentages
        {7, 10, 0, 0, "0|0|0|0"},                      // no quantity: the values stay 0
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.Partner);
        // The values stay unposted in the edited record, which shows that the dialog reads the
        // dataset and not the table. Cancel at the end gives the next case the stored row back.
        Munka->Edit();
        Munka->FieldByName(QStringLiteral("jut1"))->SetAsFloat(e.Jut1);
        Munka->FieldByName(QStringLiteral("jut2"))->SetAsFloat(e.Jut2);
        Munka->FieldByName(QStringLiteral("pld"))->SetAsFloat(e.Pld);
        TDialogScript s;
        s.ExpectForm(QStringLiteral("TTolvenkJutalekForm"), [&e](TForm* d) {
            auto* f = static_cast<TTolvenkJutalekForm*>(d);
            const QStringList l{f->lCegesFixOsszeg->text(), f->lCegesValtozoOsszeg->text(), f->lKiajanlottOsszeg->text(),
                                f->lKiajanlottPeldany->text()};
            EXPECT_EQ(l.join(QLatin1Char('|')).toStdString(), e.Vart);
            EXPECT_TRUE(f->edCegesFix->isEnabled());
            return mrOk;
        });
        TolvenkSegedablakok::JutalekSzamitas(Munka.get(), e.Partner, 100000);
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        Munka->Cancel();
    }
    // a closed job, or a user without the right, only looks
    TervixJogok::FelhasznaloJogai().clear();
    // Job 100 is still open here, so the emptied rights list alone accounts for the disabled
    // field.
    TDialogScript s;
    s.ExpectForm(QStringLiteral("TTolvenkJutalekForm"), [](TForm* d) {
        EXPECT_FALSE(static_cast<TTolvenkJutalekForm*>(d)->edCegesFix->isEnabled());
        return mrOk;
    });
    TolvenkSegedablakok::JutalekSzamitas(Munka.get(), 7, 100000);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

TEST_F(TolvenkSegedablakSuite, SpineThicknessOfTheParts)
{
    TDialogScript s;
    s.ExpectForm(QStringLiteral("TGerincvastagsagForm"), [](TForm* d) {
        auto* f = static_cast<TGerincvastagsagForm*>(d);
        EXPECT_EQ(f->mdTagok->RecordCount(), 2);
        // 200 pages are 100 leaves of 80 g with volume 1.2, so 100 * 80 * 1.2 / 1000 = 9.6 mm. The
        // second part has db 5 but is fixed; multiplying by it would give a sum of 57.6 instead of
        // 19.2.
        EXPECT_DOUBLE_EQ(f->mdTagok->FieldByName(QStringLiteral("vastagsag"))->AsFloat(), 9.6);
        EXPECT_NEAR(f->Osszeg(), 19.2, 1e-9) << "a fixed part counts once";
        EXPECT_EQ(f->lOsszeg->text(), QStringLiteral("19,2"));
        // The new row becomes the current one, which the next check reads and Torles later
        // removes. It adds -1 mm, so 19.2 turns into 18.2 and goes back after the deletion.
        f->RagasztottKotes();
        EXPECT_EQ(f->mdTagok->FieldByName(QStringLiteral("tipusnev"))->AsString(), QString::fromUtf8("Ragasztőkötés"));
        EXPECT_NEAR(f->Osszeg(), 18.2, 1e-9);
        TDialogScript k;
        k.Expect(QString::fromUtf8("Valóban törli a kiválasztott sort?"), QStringLiteral("Igen"));
        f->Torles();
        EXPECT_TRUE(k.Ok()) << k.Report().toStdString();
        EXPECT_EQ(f->lOsszeg->text(), QStringLiteral("19,2"));
        return mrOk;
    });
    TolvenkSegedablakok::GerincvastagsagMegnyitas(100);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

TEST_F(TolvenkSegedablakSuite, OtherPaperWeightBecomesAJobText)
{
    std::unique_ptr<TTervixQuery> t(
        CreateTervixQuery(nullptr, QStringLiteral("select * from tag where kod=1001"), true, QStringLiteral("kod")));
    t->Open();
    TDialogScript s;
    s.ExpectForm(QStringLiteral("TMasSulyForm"), [&s](TForm* d) {
        auto* f = static_cast<TMasSulyForm*>(d);
        f->edG->setText(QStringLiteral("90"));
        f->Start();
        // 1000 sheets at 2 to a raw sheet need 500 raw sheets of 0.7 m2. 10 g more makes 3.5 kg,
        // at 300 that is 1050, and the 20 % margin gives 1260. Over 1000 copies, 1.26 is cut to
        // 1.20.
        EXPECT_EQ(f->lFt->text(), QStringLiteral("1 260"));
        EXPECT_EQ(f->lFtPld->text(), QStringLiteral("1,20"));
        EXPECT_EQ(f->Szoveg->toPlainText(), QString::fromUtf8("Belív: Alapár Offset 80 számolva, 90 g-ra 1,20"));
        // Bemondani opens a second form from inside this one, so the answer to it goes into the
        // outer script before the call.
        s.ExpectForm(QStringLiteral("TUjBemondForm"), QStringLiteral("OK"));
        f->Bemondani();
        return mrOk;
    });
    TolvenkSegedablakok::MasPapirsulyAr(t.get(), Munka.get());
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(Sorok(QStringLiteral("select format('%s|%s|%s', szoveg, ertek, ft) from bemunka where munka=100")),
              "Belív: Alapár Offset 80 grammra számolva, 90 grammra+|1.2|Ft/pld");
    // The sentence is already in bemunka, but memo1 is left in the edited job record, so the
    // caller still decides between Post and Cancel.
    ASSERT_EQ(Munka->State(), dsEdit);
    EXPECT_EQ(Munka->FieldByName(QStringLiteral("memo1"))->AsString(),
              QString::fromUtf8("Belív: Alapár Offset 80 grammra számolva, 90 grammra+: 1,2 Ft/pld."));
}

TEST_F(TolvenkSegedablakSuite, OfferedPriceEntryTakesWholeNumbersOnly)
{
    std::unique_ptr<TSetJoarForm, TFormDeleter> f(CreateForm<TSetJoarForm>(nullptr));
    // A value is put in beforehand, as an empty field would pass the check below even if showing
    // did nothing.
    f->edAr->setText(QStringLiteral("123"));
    TDialogScript s;
    s.ExpectForm(QStringLiteral("TSetJoarForm"), [](TForm* d) {
        auto* j = static_cast<TSetJoarForm*>(d);
        EXPECT_TRUE(j->edAr->text().isEmpty()) << "emptied on showing";
        // validate takes both arguments by reference, hence the variables. Invalid, unlike
        // Intermediate, makes the line edit refuse the keystroke, while a negative whole number
        // passes.
        QString x = QStringLiteral("12a");
        int pos = 0;
        EXPECT_EQ(j->edAr->validator()->validate(x, pos), QValidator::Invalid);
        x = QStringLiteral("-1500");
        EXPECT_EQ(j->edAr->validator()->validate(x, pos), QValidator::Acceptable);
        return mrOk;
    });
    EXPECT_EQ(f->ShowModal(), mrOk);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

}  // namespace

}  // namespace test_tolvenksegedablakok
