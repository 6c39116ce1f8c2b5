// The subcontracting windows on the test server, driven as a clerk drives
// them: the task dialog and its automatic message, the letter editor's two
// saves and the composer, the task list's filters and its letter flow, the
// dispatch steps through the instruction editor, the delivery window, the
// pallet sheets read back from their PDF, and the hooks the windows answer.

#include "purchasing/subcontracting/alvdiszpo.h"
#include "purchasing/subcontracting/alvfo.h"
#include "purchasing/subcontracting/alvmegr.h"
#include "purchasing/subcontracting/beszallitasinfo.h"
#include "purchasing/subcontracting/elozorendeles.h"
#include "purchasing/subcontracting/rbeszallit.h"
#include "purchasing/subcontracting/ujalvrend.h"

#include "communication/kommunikacioinit.h"
#include "communication/mail/tervixemail.h"
#include "costing/engine/gyekdatamodule.h"
#include "dispatch/dispatchinit.h"
#include "dispatch/instructions/diszpolistaform.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixdiszpodata.h"
#include "framework/tervixjogok.h"
#include "framework/tervixquery.h"
#include "hooks/dispatchhooks.h"
#include "hooks/purchasinghooks.h"
#include "jobbag/taska.h"
#include "partners/partner.h"
#include "partners/partnerlista.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"
#include "platform/grid/cxgrid.h"
#include "ui/frmelemzogrid.h"
#include "platform/gui/dialogs.h"
#include "platform/report/quickrep.h"
#include "purchasing/merchant/purchasinginit.h"
#include "tests/support/printlayout.h"
#include "tests/support/businesssuite.h"
#include "tests/support/qtprinters.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include "platform/core/utf8.h"

namespace test_alvfo {

namespace {

// Fixture whose rows most of these tests share. Tasks 30 to 33 stand in the states 10 (active), 30
// (received), 90 (deleted) and 99 (closed), one of each, so a filter shows its effect in the codes
// it lets through.
class AlvAblakok : public tvxtest::BusinessSuite {
protected:
    void SetUp() override
    {
        // The sequence is moved to 100, so a task made by a test gets code 101 and a search for
        // kod above 100 finds new rows only. The event row and its recipient are there because a
        // saved task sends its message through them. The ampersand, the angle brackets and the
        // percent sign in the names test escaping in the letter and in the filters.
        Db().Exec(L("truncate alvrend, alvmegr, alval, alvar, alvparamtag, beszallito, beszallital, autolog, szallit,"
                    " uzenet, esemenyek, esemenycimzett, esemenytipus restart identity cascade;"
                    " delete from taska; delete from partner; delete from nev;"
                    "insert into partner (code, company, zip, city, street, tel) values"
                    " (5, 'Kötő & Társa <Bt>', '1111', 'Budapest', 'Fő utca 1.', '+36 1 111'),"
                    " (6, 'Stanc Kft.', '6720', 'Szeged', 'Ipar u. 3.', '');"
                    "insert into nev (kod, partner, nev, email) values (51, 5, 'Kiss Anna', 'anna@koto.hu'),"
                    " (61, 6, 'Nagy Béla', 'bela@stanc.hu');"
                    "insert into taska (szam, taskaszam, cim, partner, ceg, allapot) values"
                    " (900, 'T-2026/15', 'Katalógus', 5, 0, 10), (901, 'T-2026/16', 'Naptár', 6, 1, 99);"
                    "insert into alvrend (kod, taska, partner, nev, megnevezes, igenyelt, igenyeltme, atadott,"
                    " atadottme, ar, allapot, atadasidod, hataridod, megjegyzes, belso) values"
                    " (30, 'T-2026/15', 5, 51, 'Cérnafűzés', 500, 'db', 520, 'ív', 120, 10, '2026-12-12', '2026-12-20',"
                    " '<P>Gondosan & pontosan</P>', 'belső <jegyzet>'),"
                    " (31, 'T-2026/15', 6, 61, 'Stancolás 100%', 100, 'db', 100, 'ív', 30, 30, null, null, '', ''),"
                    " (32, 'T-2026/15', 6, 61, 'Fóliázás', 100, 'db', 100, 'ív', 30, 90, null, null, '', ''),"
                    " (33, 'T-2026/16', 5, 51, 'Hajtogatás', 100, 'db', 100, 'ív', 30, 99, null, null, '', '');"
                    "insert into esemenytipus (kod, nev, uzenet) values (1110, 'Új alvállalkozói feladat', '<UZENET>');"
                    "insert into esemenyek (kod, esemeny, partner, feltetelvan, feltetel, cikk) values"
                    " (1, 1110, 0, false, 0, false);"
                    "insert into esemenycimzett (kod, tipus, cimzettkod, partneremail, prioritas) values"
                    " (1, 3, 42, false, 1);"
                    "select setval('alvrend_kod_seq', 100);"));
        GyekDataModule::AdmParam.alvstart = L("Kérjük az alábbi munka elvégzését.");
        GyekDataModule::AdmParam.alvend = L("Köszönjük.");
        KommunikacioInit::Initialization();
    }
    static QString E(const QString& Sql) { return Db().QueryValue(Sql); }
    static QString Uzenetek() { return E("select count(*) from uzenet"); }

    tvxtest::TInstallationScope FNyomda{100};
    tvxtest::TUserScope FUser{42, L("Teszt Elek")};
    tvxtest::TKonstansScope FKonstans;
};

// ------------------------------------------------------------ task dialog

TEST_F(AlvAblakok, TaskDialogSavesOnOkOrOrderAndOnlyThenSendsTheMessage)
{
    // Uzenet is the running number of messages: Cancel leaves it at 0, OK makes it 1 and the order
    // button 2. The rows have to stay in this order.
    struct TEset {
        TModalResult Gomb;
        int Eredmeny;
        const char* Uzenet;
    } esetek[] = {{mrCancel, 0, "0"}, {mrOk, 1, "1"}, {mrYes, 2, "2"}};
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Eredmeny);
        TDialogScript s;
        s.ExpectForm(L("TUjAlvrendForm"), [&](TForm* f) {
            auto* d = static_cast<TUjAlvrendForm*>(f);
            EXPECT_EQ(d->edPartner->text(), L("Kötő & Társa <Bt>"));
            // isVisibleTo asks whether the button would show when the dialog does, so the answer
            // does not depend on the dialog being on the screen at that moment.
            EXPECT_TRUE(d->btnMegrendeles->isVisibleTo(d));
            // Each round writes its own text, so the value read back after the loop, "szerkesztve
            // 2", can only come from the last save.
            d->Alvrend->FieldByName(L("belso"))->SetAsString(L("szerkesztve ") + QString::number(e.Eredmeny));
            return e.Gomb;
        });
        // An existing task: no subcontractor question.
        EXPECT_EQ(UjAlvrend::AlvrendSzerkesztes(30, 900, -1), e.Eredmeny);
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        EXPECT_EQ(Uzenetek(), L(e.Uzenet));
    }
    EXPECT_EQ(E("select belso from alvrend where kod = 30"), L("szerkesztve 2"));
    const QString memo = E("select memo from uzenet order by kod desc limit 1");
    EXPECT_TRUE(memo.startsWith(L("Új alvállalkozói feladat: T:"))) << memo.toStdString();
    // The lines of the message are divided by a lone carriage return, and the partner's name
    // stands in it unescaped, since this is plain text.
    EXPECT_TRUE(memo.contains(L("Partner: Kötő & Társa <Bt>\rFeladat: 30. Cérnafűzés"))) << memo.toStdString();
    EXPECT_TRUE(memo.contains(L("Belső: szerkesztve 2"))) << memo.toStdString();
}

TEST_F(AlvAblakok, PlannedTaskAsksForNoSubcontractorAndHasNoOrderButton)
{
    TDialogScript s;
    s.ExpectForm(L("TUjAlvrendForm"), [](TForm* f) {
        auto* d = static_cast<TUjAlvrendForm*>(f);
        EXPECT_FALSE(d->btnMegrendeles->isVisibleTo(d));
        d->Alvrend->FieldByName(L("megnevezes"))->SetAsString(L("Terv"));
        return mrOk;
    });
    // The code -2 asks for a planned task. No partner window is in the script, so a question about
    // the subcontractor would make the script report fail.
    EXPECT_EQ(UjAlvrend::AlvrendSzerkesztes(-2, 900, -1), 1);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    // concat_ws leaves out nulls, and a missing partner would move the later fields to the left;
    // coalesce makes it a visible 0. The result reads: job bag, no partner, state 1, letter count
    // 0.
    EXPECT_EQ(E("select concat_ws('/', taska, coalesce(partner, 0), allapot, verzio) from alvrend where"
                " megnevezes = 'Terv'"),
              L("T-2026/15/0/1/0"));
}

TEST_F(AlvAblakok, NewTaskFromAQuoteWithoutNumberTakesTheTitleAlone)
{
    // One request has two quotes from partner 6. Quote 81 has an empty number and 82 has "A-12",
    // and the kerofo rows tie them to the request with quantities 750 and 800.
    Db().Exec(L("insert into kero (kod, ajanlat, cim) values (71, 1, 'Katalógus kötése');"
                "insert into ajanlatok (kod, ajanlat, partner, ar, szam) values (81, 1, 6, 95, ''),"
                " (82, 1, 6, 97, 'A-12');"
                "insert into kerofo (kod, level, munkaszam, munkapld) values (91, 71, 81, 750), (92, 71, 82, 800);"));
    struct TEset {
        int Ajanlat;
        const char* Megnevezes;
    } esetek[] = {{81, "Katalógus kötése"}, {82, "Katalógus kötése (A-12 alapján)"}};
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Ajanlat);
        TDialogScript s;
        // The partner window comes first and the task dialog second. The contact is set on the
        // form directly, in place of a click in its list.
        s.ExpectForm(L("TPartnerForm"), [](TForm* f) {
            auto* p = static_cast<TPartnerForm*>(f);
            EXPECT_EQ(p->PartnerKod, 6) << "the quote's subcontractor is offered";
            p->NevKod = 61;
            return mrOk;
        });
        s.ExpectForm(L("TUjAlvrendForm"), L("OK"));
        EXPECT_EQ(UjAlvrend::AlvrendSzerkesztes(-1, 900, e.Ajanlat), 1);
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        // The title comes from the request, the quantity from the kerofo row and the price from
        // the quote. For 81 the row ends in "/6/61/750.00/95.00/81", and for 82 the name gets
        // "(A-12 alapján)" added.
        EXPECT_EQ(E(QStringLiteral("select concat_ws('/', megnevezes, partner, nev, igenyelt, ar, ajanlatok_kod) from"
                                   " alvrend where ajanlatok_kod = %1")
                        .arg(e.Ajanlat)),
                  L(e.Megnevezes) + QStringLiteral("/6/61/%1.00/%2.00/%3")
                                        .arg(e.Ajanlat == 81 ? 750 : 800)
                                        .arg(e.Ajanlat == 81 ? 95 : 97)
                                        .arg(e.Ajanlat));
    }
}

// ------------------------------------------------------------ letter editor

TEST_F(AlvAblakok, SaveOnlyGivesOneCreateGivesTwoEvenWithTheComposerCancelled)
{
    {
        TDialogScript s;
        // The button is clicked for real, so its handler saves the letter and sets the modal
        // result, which is handed back unchanged.
        s.ExpectForm(L("TAlvMegrForm"), [](TForm* f) {
            static_cast<TAlvMegrForm*>(f)->btnCsakMentes->click();
            return f->ModalResult();
        });
        EXPECT_EQ(AlvMegr::UjAlvMegrendeles(30, 5, 51, 900), 1);
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // The task's version and the number of stored letters are read together: one save moves both
    // to 1, and the next block moves both to 2.
    EXPECT_EQ(E("select verzio || '/' || (select count(*) from alvmegr) from alvrend where kod = 30"), "1/1");
    QString html, tipus, targy;
    TDialogScript s;
    s.ExpectForm(L("TAlvMegrForm"), [](TForm* f) {
        static_cast<TAlvMegrForm*>(f)->btnLetrehoz->click();
        return f->ModalResult();
    });
    // The composer opens only after the letter is stored. Its content is copied out while it is
    // open, and cancelling it takes nothing back, hence the result 2.
    s.ExpectForm(L("TTervixEmailForm"), [&](TForm* f) {
        auto* e = static_cast<TTervixEmailForm*>(f);
        html = e->FHTML;
        tipus = e->FTipus;
        targy = e->teTargy->text();
        return mrCancel;
    });
    // The letter just saved is copied as the next version of the same task, so this call has a
    // letter to start from only because the block above saved one.
    EXPECT_EQ(AlvMegr::AlvMegrendelesMasolas(AlvMegr::UtolsoMentettLevel(), 30, -1, false, 900, 2, -1), 2);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(E("select verzio || '/' || (select count(*) from alvmegr) from alvrend where kod = 30"), "2/2");
    EXPECT_EQ(tipus, L("ALV"));
    EXPECT_EQ(targy, L("30. megrendelés ( T:T-2026/15. Katalógus) módosítás"));
    // The letter is HTML, so the partner's name has to appear with entities. The check below makes
    // sure that the raw form, which a mail reader would take as a tag and hide, does not occur as
    // well.
    EXPECT_TRUE(html.contains(L("Kötő &amp; Társa &lt;Bt&gt;"))) << html.toStdString();
    EXPECT_FALSE(html.contains(L("<Bt>")));
}

TEST_F(AlvAblakok, AnotherSubcontractorInTheLetterBringsItsAddressAndFirstContact)
{
    QString vart;
    TDialogScript s;
    s.ExpectForm(L("TAlvMegrForm"), [&vart](TForm* w) {
        auto* m = static_cast<TAlvMegrForm*>(w);
        // This click runs the partner window to its end inside the letter window's handler. That
        // is why the second expectation is used up before the following lines read the fields.
        m->btnPartner->click();
        TDataSet* d = m->Level->Alvmeg;
        // A short way to read a field of the letter being edited. The values are taken after the
        // partner window has closed and before the letter is cancelled.
        const auto f = [d](const char* n) { return d->FieldByName(L(n))->AsString(); };
        vart = QStringList{f("partner"), f("alvceg"), f("alvvaros"), f("alvugyintezo"), f("email")}.join(u'|');
        m->btnMegsem->click();
        return w->ModalResult();
    });
    s.ExpectForm(L("TPartnerForm"), [](TForm* f) {
        auto* p = static_cast<TPartnerForm*>(f);
        EXPECT_TRUE(p->PartnerLista->Locate(L("code"), 6));
        p->BitBtn1Click();
        return p->ModalResult();
    });
    // The result 0 stands for a cancelled letter, against 1 for a saved one and 2 for one that
    // went on to the composer.
    EXPECT_EQ(AlvMegr::UjAlvMegrendeles(30, 5, 51, 900), 0);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(vart, L("6|Stanc Kft.|Szeged|Nagy Béla|bela@stanc.hu"));
    EXPECT_EQ(E("select count(*) || '/' || (select verzio from alvrend where kod = 30) from alvmegr"), "0/0")
        << "a cancelled letter saves nothing";
}

// ------------------------------------------------------------ task list

TEST_F(AlvAblakok, GeneralListFilters)
{
    struct TVissza {
        // The settings are copied when the object is made, so it has to be declared before they
        // are changed below. The destructor puts them back even when an ASSERT leaves the test
        // early.
        TervixCommonTools::TNyomda Regi = TervixCommonTools::Nyomda;
        ~TVissza() { TervixCommonTools::Nyomda = Regi; }
    } vissza;
    TervixCommonTools::Nyomda.TobbCeg = true;
    TervixCommonTools::Nyomda.CegNevekLista = {L("Első Nyomda"), L("Második Nyomda")};
    std::unique_ptr<TAlvFoForm, TFormDeleter> f(AlvFo::AlvFoFormLetrehozas(nullptr, false));
    // SetSQL builds the query from the controls as they stand, so each case sees the setting made
    // just before. The codes are joined in list order, which checks the order of the rows too.
    const auto sorok = [&f] {
        f->SetSQL();
        QStringList r;
        for (f->Alvrend->First(); !f->Alvrend->Eof(); f->Alvrend->Next())
            r << f->Alvrend->FieldByName(L("kod"))->AsString();
        return r.join(' ');
    };
    // The cases build on one another, and each first undoes the filter of the one before. Deleted
    // tasks stay switched on from the third case, which is why 32 turns up in later results. A new
    // case in the middle has to leave the controls as the next one expects them.
    struct TEset {
        const char* Nev;
        std::function<void()> Beallitas;
        const char* Vart;
    } esetek[] = {
        {"Aktív by default", [] {}, "30"},
        {"Mind without deleted", [&f] { f->cbAllapot->setCurrentIndex(0); }, "30 31 33"},
        {"Mind with deleted", [&f] { f->chkTorolt->setChecked(true); }, "30 31 32 33"},
        {"Nyitott", [&f] { f->cbAllapot->setCurrentIndex(2); }, "30 31"},
        {"open job bags", [&f] {
             f->cbAllapot->setCurrentIndex(0);
             // Job bag 901 is in state 99, so its task 33 drops out, while the three tasks of job
             // bag 900 stay.
             f->chkNyitottTaskak->setChecked(true);
         }, "30 31 32"},
        {"second company by its code", [&f] {
             f->chkNyitottTaskak->setChecked(false);
             f->chkCeg->setChecked(true);
             // The second entry of the list stands for company code 1. Only job bag 901 has that
             // code, so task 33 is left.
             f->cbCeg->setCurrentIndex(1);
         }, "33"},
        {"job-bag number", [&f] {
             f->chkCeg->setChecked(false);
             f->chkTaskaszam->setChecked(true);
             // The quotation marks are meant as part of the job-bag number. No job bag has such a
             // number, so the list is empty; read as SQL, the condition would let every row
             // through.
             f->edTaskaszam->setText(L("T-2026/15' or '1'='1"));
         }, ""},
        {"operation with a percent sign", [&f] {
             f->chkTaskaszam->setChecked(false);
             f->chkMuvelet->setChecked(true);
             // The percent sign has to count as an ordinary character. Task 31, "Stancolás 100%",
             // is the one operation that contains the text.
             f->edMuvelet->setText(L("100%"));
         }, "31"},
        {"subcontractor", [&f] {
             f->chkMuvelet->setChecked(false);
             f->chkAlvallalkozo->setChecked(true);
             f->cbAlvallalkozo->SetEditValue(6);
         }, "31 32"},
        {"dates", [&f] {
             f->chkAlvallalkozo->setChecked(false);
             f->chkDatumtol->setChecked(true);
             // Task 30 is the one with dates: its hand-over on 12-12 is before the chosen day and
             // its deadline on 12-20 after it. Tasks without dates are left out.
             f->edDatumtol->SetDate(QDate(2026, 12, 15));
         }, "30"},
    };
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Nev);
        e.Beallitas();
        EXPECT_EQ(sorok(), L(e.Vart));
    }
    // The list keeps its row after START.
    f->chkDatumtol->setChecked(false);
    f->SetSQL();
    ASSERT_TRUE(f->Alvrend->Locate(L("kod"), 31, {}));
    // The second call opens the query again, which by itself would put the cursor on the first
    // row; the list has to find 31 again.
    f->SetSQL();
    EXPECT_EQ(f->Alvrend->FieldByName(L("kod"))->AsInteger(), 31);
    EXPECT_EQ(f->Alvrend->FieldByName(L("rendallapotnev"))->AsString(), L("Beérkezett"));
    // Task 31 has a quantity of 100 at a price of 30, which makes 3000.
    EXPECT_EQ(f->Alvrend->FieldByName(L("devertek"))->AsFloat(), 3000);
}

// The general list's job-bag columns (the job bag's material, imposition
// and approval states among them, three hidden), none of them in job-bag
// mode; both partner filters start on the register's current partner.
TEST_F(AlvAblakok, TheGeneralListShowsTheJobBagsStatesAndStartsOnTheCurrentPartner)
{
    // Each of the three kinds of to-do gets a different state, 2, 1 and 3, so two columns that
    // were swapped would be noticed.
    Db().Exec(L("delete from taskatodo where taska = 900;"
                "insert into taskatodo (taska, tipus, allapot) values (900, 1, 2), (900, 7, 1), (900, 8, 3)"));
    // The register's partner has to be set before the window is made, because the filters take
    // their starting value when it is created.
    PartnerLista::AktualisPartnerBeallitas(6);
    std::unique_ptr<TAlvFoForm, TFormDeleter> f(AlvFo::AlvFoFormLetrehozas(nullptr, false));
    EXPECT_EQ(f->cbMegrendelo->EditValue().toInt(), 6);
    EXPECT_EQ(f->cbAlvallalkozo->EditValue().toInt(), 6);
    // The filters carry partner 6 but are switched off. Task 30 belongs to partner 5 and can be
    // found below only for that reason.
    EXPECT_FALSE(f->chkMegrendelo->isChecked());
    EXPECT_FALSE(f->chkAlvallalkozo->isChecked());
    f->SetSQL();
    ASSERT_TRUE(f->Alvrend->Locate(L("kod"), 30, {}));
    const struct {
        const char* Mezo;
        const char* Felirat;
        bool Lathato;
        // A null value means that only the caption and the visibility of the column are checked.
        const char* Ertek;
    } oszlopok[] = {
        {"taska_anyagleadasallapot", "Anyagleadás", true, "2"},
        {"taska_imprimalasallapot", "Imprimálás", true, "1"},
        {"taska_engedelyallapot", "Engedély", true, "3"},
        {"atadasido", "Átadás idő", false, nullptr},
        {"hatarido", "Határidő idő", false, nullptr},
        {"taskapld", "Táska pld", false, nullptr},
    };
    for (const auto& o : oszlopok) {
        SCOPED_TRACE(o.Mezo);
        TcxGridDBColumn* c = f->tvAlvrend->GetColumnByFieldName(L(o.Mezo));
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->Caption(), L(o.Felirat));
        EXPECT_EQ(c->Visible(), o.Lathato);
        if (o.Ertek) {
            EXPECT_EQ(f->Alvrend->FieldByName(L(o.Mezo))->AsString(), L(o.Ertek));
        }
    }
    // The states stand after "Gyekes".
    const int gyekes = f->tvAlvrend->GetColumnByFieldName(L("keszitette"))->Index();
    // The place is checked relative to its neighbour, so columns added further to the left do not
    // break the test.
    EXPECT_EQ(f->tvAlvrend->GetColumnByFieldName(L("taska_anyagleadasallapot"))->Index(), gyekes + 1);

    // A window made with true works for a single job bag. These columns would repeat the same
    // values in each row there, and they must not exist at all, not merely be hidden.
    std::unique_ptr<TAlvFoForm, TFormDeleter> t(AlvFo::AlvFoFormLetrehozas(nullptr, true));
    for (const char* m : {"taskaszam", "partnernev", "cim", "allapotnev", "szallitas", "keszitette",
                          "taska_anyagleadasallapot", "taska_imprimalasallapot", "taska_engedelyallapot", "taskapld"})
        EXPECT_EQ(t->tvAlvrend->GetColumnByFieldName(L(m)), nullptr) << m;

    // Without partners there is no current one: both filters stay empty.
    PartnerLista::AktualisPartnerBeallitas(0);
    Db().Exec(L("delete from nev; delete from partner"));
    std::unique_ptr<TAlvFoForm, TFormDeleter> u(AlvFo::AlvFoFormLetrehozas(nullptr, false));
    EXPECT_TRUE(u->cbMegrendelo->EditValue().isNull());
    EXPECT_TRUE(u->cbAlvallalkozo->EditValue().isNull());
}

// The list's analysis frame: a layout saved on the list comes back when the
// list is opened again, and its export holds the list's rows.
TEST_F(AlvAblakok, TheListsFrameKeepsItsLayoutAndExportsItsRows)
{
    QTemporaryDir dir;
    {
        std::unique_ptr<TAlvFoForm, TFormDeleter> f(AlvFo::AlvFoFormLetrehozas(nullptr, false));
        f->SetSQL();
        ASSERT_EQ(f->ElemzoGrid1->FrameGrid(), f->AlvRendGrid);
        // The width 321 is a mark. The new window further down must not have it before the layout
        // is loaded and must have it afterwards, so it can only have come from the saved layout.
        f->tvAlvrend->GetColumnByFieldName(L("megnevezes"))->SetWidth(321);
        f->ElemzoGrid1->dxBarButton7Click();
        const QString ki = dir.path() + L("/lista.txt");
        TDialogScript s;
        // The export asks for a file name in a dialog with this title, and the script answers with
        // a path in the temporary directory.
        s.ExpectFile(TDialogKind::SaveFile, L("Exportálás"), ki);
        f->ElemzoGrid1->X2Click(5);
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        QFile fajl(ki);
        ASSERT_TRUE(fajl.open(QIODevice::ReadOnly));
        const QString szoveg = QString::fromUtf8(fajl.readAll());
        EXPECT_TRUE(szoveg.contains(L("\"Cérnafűzés\""))) << szoveg.toStdString();
        EXPECT_EQ(szoveg.count(L("\r\n")), 2) << "the heading and the one active order";
    }
    // The first window was destroyed at the end of the block, so nothing but the stored layout can
    // carry the width over.
    std::unique_ptr<TAlvFoForm, TFormDeleter> f(AlvFo::AlvFoFormLetrehozas(nullptr, false));
    f->SetSQL();
    EXPECT_NE(f->tvAlvrend->GetColumnByFieldName(L("megnevezes"))->Width(), 321);
    ASSERT_TRUE(f->ElemzoGrid1->btnLoadLayout->isEnabled());
    f->ElemzoGrid1->btnLoadLayoutClick();
    EXPECT_EQ(f->tvAlvrend->GetColumnByFieldName(L("megnevezes"))->Width(), 321);
    // The job-bag list keeps its layouts apart.
    std::unique_ptr<TAlvFoForm, TFormDeleter> t(AlvFo::AlvFoFormLetrehozas(nullptr, true));
    EXPECT_EQ(t->ElemzoGrid1->FrameGrid(), t->AlvRendGrid);
    // Nothing was saved for the job-bag form of the list, so there is nothing to load; the layout
    // saved on the general list must not be offered here.
    EXPECT_FALSE(t->ElemzoGrid1->btnLoadLayout->isEnabled());
}

// "Beszállítva" sums per group; the "Adatok" tab shows the order's
// hand-over and deadline dates, read-only, and the source-quote group.
TEST_F(AlvAblakok, TheDeliveriesSumPerGroupAndTheDataTabShowsTheOrdersDates)
{
    // Delivery 1 has two lines for task 30, of 20 and 15, and delivery 2 has one of 7.
    Db().Exec(L("insert into beszallito (szam, partner, kelt, torolt) values (1, 5, '2026-12-20', false),"
                " (2, 5, '2026-12-21', false);"
                "insert into beszallital (kod, szam, rendkod, taska, nev, db) values (1, 1, 30, 'T-2026/15', 'első', 20),"
                " (2, 1, 30, 'T-2026/15', 'második', 15), (3, 2, 30, 'T-2026/15', 'harmadik', 7)"));
    std::unique_ptr<TAlvFoForm, TFormDeleter> f(AlvFo::AlvFoFormLetrehozas(nullptr, true));
    f->SetTaskahoz(900);
    ASSERT_TRUE(f->Alvrend->Locate(L("kod"), 30, {}));
    f->pcAlTablak->setCurrentWidget(f->tsBeszallitasok);
    // Grouped by delivery number, the lines fall into two groups with the sums 20 + 15 = 35 and 7.
    // The single line of the second group shows that the sum starts again for each group.
    f->tvBeszallitas->GetColumnByFieldName(L("szam"))->SetGroupIndex(0);
    TcxDataSummary& o = f->tvBeszallitas->DataController()->Summary();
    f->tvBeszallitas->ViewData()->RowCount();
    ASSERT_EQ(o.GroupCount(), 2);
    EXPECT_EQ(o.GroupSummaryValues(0, 0).toDouble(), 35);
    EXPECT_EQ(o.GroupSummaryValues(1, 0).toDouble(), 7);

    f->pcAlTablak->setCurrentWidget(f->tsAdatok);
    EXPECT_EQ(f->edAtadas->Date(), QDate(2026, 12, 12));
    EXPECT_EQ(f->edHatarido->Date(), QDate(2026, 12, 20));
    EXPECT_TRUE(f->edAtadas->ReadOnly());
    EXPECT_TRUE(f->edHatarido->ReadOnly());
    EXPECT_EQ(f->gbKiinduloAjanlat->title(), L("Kiinduló ajánlat"));
    EXPECT_TRUE(f->gbKiinduloAjanlat->isAncestorOf(f->btnAjanlatkero));
    EXPECT_TRUE(f->gbKiinduloAjanlat->isAncestorOf(f->btnAjanlatFajlok));
    ASSERT_TRUE(f->Alvrend->Locate(L("kod"), 31, {}));
    // Task 31 has no dates. The editor has to become empty and must not keep the date of task 30,
    // which it showed a moment before.
    EXPECT_TRUE(f->edAtadas->Date().isNull());
}

TEST_F(AlvAblakok, DeletedDeliveriesNeverShowAndTheDeliveryWindowDeletesOnce)
{
    // Both deliveries have a line for task 30, but the second one is marked as deleted, so its
    // line must not be listed. The received quantity is set to 20 by hand to match the one that
    // counts.
    Db().Exec(L("insert into beszallito (szam, partner, kelt, torolt) values (1, 5, '2026-12-20', false),"
                " (2, 5, '2026-12-21', true);"
                "insert into beszallital (kod, szam, rendkod, taska, nev, db) values (1, 1, 30, 'T-2026/15', 'első', 20),"
                " (2, 2, 30, 'T-2026/15', 'törölt', 5);"
                "update alvrend set beerkezett = 20 where kod = 30;"));
    std::unique_ptr<TAlvFoForm, TFormDeleter> f(AlvFo::AlvFoFormLetrehozas(nullptr, true));
    f->SetTaskahoz(900);
    ASSERT_TRUE(f->Alvrend->Locate(L("kod"), 30, {}));
    f->pcAlTablak->setCurrentWidget(f->tsBeszallitasok);
    EXPECT_EQ(f->Beszallitas->RecordCount(), 1);
    EXPECT_EQ(f->Beszallitas->FieldByName(L("nev1"))->AsString(), L("első"));

    TDialogScript s;
    s.ExpectForm(L("TBeszallitasInfoForm"), [](TForm* w) {
        auto* b = static_cast<TBeszallitasInfoForm*>(w);
        EXPECT_EQ(b->AlSQL->RecordCount(), 1);
        // The first click asks and deletes. The second finds the delivery already deleted and only
        // says so, which is why the script has one question and then one message.
        b->btnTorles->click();
        b->btnTorles->click();
        return mrCancel;
    });
    s.Expect(L("Valóban törli a teljes beszállítást?"), L("Igen"));
    s.Expect(L("Törölt beszállítás!"), L("OK"));
    f->btnBeszallitasClick();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(f->Beszallitas->RecordCount(), 0) << "the list is reopened after the deletion";
    // The quantity goes from 20 back to 0.00. If the second click had taken the delivery off
    // again, it would be below zero.
    EXPECT_EQ(E("select beerkezett from alvrend where kod = 30"), "0.00");

    TDialogScript n;
    n.Expect(L("A beszállítás nem található!"), L("OK"));
    EXPECT_FALSE(BeszallitasInfo::Beszallitas_Megnyitas(77));
    EXPECT_TRUE(n.Ok()) << n.Report().toStdString();
}

TEST_F(AlvAblakok, FirstLetterFromTheListOrdersTheTaskAndOffersItsDispatch)
{
    std::unique_ptr<TAlvFoForm, TFormDeleter> f(AlvFo::AlvFoFormLetrehozas(nullptr, true));
    f->SetTaskahoz(900);
    // Task 31 is in state 30 and has no letter, so a change to state 10 can be seen.
    ASSERT_TRUE(f->Alvrend->Locate(L("kod"), 31, {}));
    TDialogScript s;
    // No letter yet: no question, a new letter.
    s.ExpectForm(L("TAlvMegrForm"), [](TForm* w) {
        auto* m = static_cast<TAlvMegrForm*>(w);
        EXPECT_EQ(m->Level->Alvmeg->FieldByName(L("verzio"))->AsInteger(), 1);
        m->btnCsakMentes->click();
        return w->ModalResult();
    });
    // After the letter is saved the dispatch window is offered. It is cancelled here, which takes
    // back neither the letter nor the new state.
    s.ExpectForm(L("TAlvDiszpoForm"), L("Mégsem"));
    f->UjLevel(false);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(E("select allapot || '/' || verzio from alvrend where kod = 31"), "10/1");
    // Exactly one log row is expected, and its last part is the task's new state, 10.
    EXPECT_EQ(E("select string_agg(concat_ws('/', tipus, kod, allapot), ' ' order by id) from autolog"), "13/31/10");
    EXPECT_EQ(f->Alvmeg->RecordCount(), 1);

    // Deleting the only letter leaves state and version.
    TDialogScript t;
    t.Expect(L("Valóban törli a kijelölt megrendelést?"), L("Igen"));
    f->btnLevelTorlesClick();
    EXPECT_TRUE(t.Ok()) << t.Report().toStdString();
    EXPECT_EQ(f->Alvmeg->RecordCount(), 0);
    EXPECT_EQ(E("select allapot || '/' || verzio from alvrend where kod = 31"), "10/1");
}

TEST_F(AlvAblakok, CopyFromTheRepeatedJobBagTakesTheChosenOrderAndItsLetter)
{
    std::unique_ptr<TAlvFoForm, TFormDeleter> f(AlvFo::AlvFoFormLetrehozas(nullptr, true));
    f->SetTaskahoz(900);
    {
        TDialogScript s;
        s.Expect(L("A táskához nem volt Alvállalkozói megrendelés!"), L("OK"), TDialogScript::Exact);
        // Job bag 900 names no earlier job bag yet, so a message is all that happens and no window
        // opens.
        f->Elozobol(false);
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // Now job bag 900 is a reprint of T-2026/16, whose task 33 has one letter, already at version
    // 3.
    Db().Exec(L("update taska set utannyomas = 'T-2026/16' where szam = 900;"
                "insert into alvmegr (kod, alvrend, rendkod, verzio, taska, partner, alvceg, muvelet, targy) values"
                " (70, 33, '33', 3, 901, 5, 'Kötő & Társa <Bt>', 'Hajtogatás', 'módosítás');"));
    TDialogScript s;
    s.ExpectForm(L("TElozoRendelesForm"), [](TForm* w) {
        auto* e = static_cast<TElozoRendelesForm*>(w);
        EXPECT_EQ(e->Rendelesek->RecordCount(), 1);
        EXPECT_EQ(e->Levelek->RecordCount(), 1);
        return mrOk;
    });
    s.ExpectForm(L("TAlvMegrForm"), [](TForm* w) {
        auto* m = static_cast<TAlvMegrForm*>(w);
        TDataSet* d = m->Level->Alvmeg;
        // The copy starts its own count at version 1 although the source was at 3, and the title
        // is that of the new job bag. The subject is taken over as it stands.
        EXPECT_EQ(d->FieldByName(L("verzio"))->AsString() + L("|") + d->FieldByName(L("cim"))->AsString() + L("|") +
                      d->FieldByName(L("targy"))->AsString(),
                  L("1|T:T-2026/15. Katalógus|módosítás"));
        m->btnCsakMentes->click();
        return w->ModalResult();
    });
    s.ExpectForm(L("TAlvDiszpoForm"), L("Mégsem"));
    f->Elozobol(false);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    // The new order belongs to job bag 900 and takes partner, contact and operation from task 33.
    // It has version 1 and one letter of its own.
    EXPECT_EQ(E("select concat_ws('/', taska, partner, nev, allapot, verzio, megnevezes, (select count(*) from alvmegr m"
                " where m.alvrend = r.kod)) from alvrend r where kod > 100"),
              L("T-2026/15/5/51/0/1/Hajtogatás/1"));
    EXPECT_EQ(f->Alvrend->FieldByName(L("kod"))->AsInteger(), 101) << "the list is on the new order";
}

TEST_F(AlvAblakok, ClosingAndDeletingAnEmptyListAskNothing)
{
    std::unique_ptr<TAlvFoForm, TFormDeleter> f(AlvFo::AlvFoFormLetrehozas(nullptr, true));
    f->SetTaskahoz(901 + 1000);   // no such job bag: an empty list
    TDialogScript s;
    // With no row under the cursor both buttons have to return at once. The script expects
    // nothing, so any question would show up in its report.
    f->btnLezarasClick();
    f->btnTorlesClick();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    f->SetTaskahoz(900);
    ASSERT_TRUE(f->Alvrend->Locate(L("kod"), 31, {}));
    s.Expect(L("Valóban lezárja a rendelést?"), L("Igen"));
    f->btnLezarasClick();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(E("select allapot from alvrend where kod = 31"), "99");
    // Closing reads the list again, and the cursor has to come back to the same task, now in state
    // 99.
    EXPECT_EQ(f->Alvrend->FieldByName(L("kod"))->AsInteger(), 31) << "the row is kept";
}

// ------------------------------------------------------------ dispatch steps

class AlvDiszpok : public AlvAblakok {
protected:
    void SetUp() override
    {
        // The base rows come first, because the letter and its shipments below refer to task 30
        // and job bag 900.
        AlvAblakok::SetUp();
        DispatchInit::Initialization();
        // The letter keeps its dates and times as text: "8:30" can be read as a time and "délután"
        // cannot. The dispatch row with number 4 makes new rows go on from 5, and the sequence is
        // moved on so that their keys do not meet the fixed ones.
        Db().Exec(L("insert into alvmegr (kod, alvrend, rendkod, verzio, taska, partner, alvugyintezo, alvfax, muvelet,"
                    " atadotta, atadottpld, atadottegyseg, rendeltpld, rendeltegyseg, atadasidod, atadasido,"
                    " hataridod, hatarido, szall_mod, megjegyzes) values"
                    " (40, 30, '30', 1, 900, 5, 'Kiss Anna', '+36 1 999', 'Cérnafűzés', 'nyomott ív', 520, 'ív', 500,"
                    " 'db', '2026.12.12.', '8:30', '2026.12.20.', 'délután', '', 'leírás');"
                    "insert into alval (kod, datum, ido, pld, ceg, isz, varos, utca, megjegyzes, kiszallitas) values"
                    " (40, '2026-12-21', '9:00', 300, 'Vevő & Fia', '1111', 'Budapest', 'Fő utca 2.', 'rámpa', true),"
                    " (40, '2026-12-22', '', 200, 'Raktár', '', 'Szeged', 'Ipar u. 3.', '', false);"
                    "insert into szallit (kod, taskaszam, sor, tipus, pld) values (1, 900, '4', 1, 10);"
                    "select setval('szallit_kod_seq', 10);"));
    }
    static std::unique_ptr<TTervixQuery> Level()
    {
        std::unique_ptr<TTervixQuery> l(CreateTervixQuery(nullptr, L("select * from alvmegr where kod = 40")));
        l->Open();
        return l;
    }
    static std::unique_ptr<TTervixQuery> Diszpo()
    {
        // The query is handed over unopened. It has its key field and sequence, so rows can be
        // added through it.
        return std::unique_ptr<TTervixQuery>(CreateTervixQuery(
            nullptr, L("select * from szallit where taskaszam=:tsz order by kod"), true, L("kod"), L("szallit_kod_seq")));
    }
};

TEST_F(AlvDiszpok, KeptRowsAreNumberedOnAndEveryRowTheEditorRefusesIsGone)
{
    auto l = Level();
    auto d = Diszpo();
    int szerkesztett = 0;
    TDialogScript s;
    s.ExpectForm(L("TAlvDiszpoForm"), [](TForm* w) {
        auto* f = static_cast<TAlvDiszpoForm*>(w);
        EXPECT_TRUE(f->cbAlvalLista->isChecked() && f->cbAlvalLista->isEnabled());
        // The date comes from "2026.12.12." and the time from "8:30". The incoming side has
        // "délután" for its time, which gives midnight.
        EXPECT_EQ(f->Kidatum->DateTime(), QDateTime(QDate(2026, 12, 12), QTime(8, 30)));
        EXPECT_EQ(f->beDatum->DateTime(), QDateTime(QDate(2026, 12, 20), QTime(0, 0))) << "no time in the text";
        EXPECT_EQ(f->Megj->text(), L("nyomott ív"));
        f->cbAlvMinta->setChecked(true);
        f->cKiszallit->setChecked(true);
        f->cBeszallit->setChecked(true);
        f->cbLeiras->setChecked(true);
        return mrOk;
    });
    // The instruction editor: the sample, the outgoing, the incoming row
    // and the first list row kept, the second list row refused.
    for (TModalResult v : {mrOk, mrOk, mrOk, mrOk, mrCancel})
        s.ExpectForm(L("TUjDiszpoForm"), [v, &szerkesztett](TForm*) {
            // Counted here because a refused row leaves no trace in the table: five editors open,
            // but four rows stay and the call returns 4.
            ++szerkesztett;
            return v;
        });
    EXPECT_EQ(AlvDiszpo::AlvSzallitas(l.get(), 900, d.get()), 4);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(szerkesztett, 5);
    // In order: the sample with one piece and the mark MINTA, the 520 sheets going out, the 500
    // pieces coming back, and the first shipment with its own company and town. The description is
    // on the sample and the outgoing row only; "-" stands for a null memo. The refused shipment to
    // Szeged must not appear.
    EXPECT_EQ(Db().QueryRows(L("select concat_ws('/', sor, tipus, rendkod, ki, pld, me, ceg, varos, kontakt, tel,"
                               " sajat, megjegyzes, coalesce(memo, '-')) from szallit where kod > 1 order by kod")),
              QStringList({L("5/3/30/KI/1.00/db/Kötő & Társa <Bt>/Budapest/Kiss Anna/+36 1 999/f/MINTA/leírás"),
                           L("6/3/30/KI/520.00/ív/Kötő & Társa <Bt>/Budapest/Kiss Anna/+36 1 999/t/nyomott ív/leírás"),
                           L("7/3/30/BE/500.00/db/Kötő & Társa <Bt>/Budapest/Kiss Anna/+36 1 999/t/Cérnafűzés/-"),
                           L("7/3/30/KI/300.00/ív/Vevő & Fia/Budapest/Kiss Anna/+36 1 999/t/rámpa/-")}));
}

TEST_F(AlvDiszpok, TransportChoicesAndNothingTickedMakesNothing)
{
    // The first text leaves the transport to the subcontractor both ways, the second takes only
    // the way out, and the third takes both; the two ticks are expected to follow.
    struct TEset {
        const char* Mod;
        bool Ki, Be;
    } esetek[] = {{"Önök szállítják", false, false}, {"oda mi, vissza Önök", true, false}, {"mi szállítjuk", true, true}};
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Mod);
        // The shipments are deleted too, so the option for the shipment list has to be both
        // unticked and disabled.
        Db().Exec(QStringLiteral("update alvmegr set szall_mod = '%1'; delete from alval").arg(L(e.Mod)));
        auto l = Level();
        auto d = Diszpo();
        TDialogScript s;
        s.ExpectForm(L("TAlvDiszpoForm"), [&e](TForm* w) {
            auto* f = static_cast<TAlvDiszpoForm*>(w);
            EXPECT_EQ(f->kiszallito->isChecked(), e.Ki);
            EXPECT_EQ(f->beszallito->isChecked(), e.Be);
            EXPECT_FALSE(f->cbAlvalLista->isChecked() || f->cbAlvalLista->isEnabled()) << "a letter without shipments";
            f->cbAlvMinta->setChecked(false);
            return mrOk;
        });
        // The transport ticks alone make no instruction, even in the third case, where both are
        // set. The one row counted afterwards is the one the fixture put in.
        EXPECT_EQ(AlvDiszpo::AlvSzallitas(l.get(), 900, d.get()), 0);
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        EXPECT_EQ(E("select count(*) from szallit"), "1");
    }
}

// The order's and the job bag's tabs are the instruction list itself: its
// columns over the order's rows, its buttons working on them, and the job
// bag's list without the full editor.
TEST_F(AlvDiszpok, TheDispatchTabsAreTheInstructionListsOfTheOrderAndOfItsJobBag)
{
    // Instruction 2 belongs to task 30 and instruction 3 to task 31, both in job bag 900, which
    // also has the fixture's row without an order. Of the two pallet rows the second is marked as
    // surplus.
    Db().Exec(L("insert into tervixszotar (kod, szuro, nev) values (9701, 'diszpoauto', 'Saját autó');"
                "insert into szallit (kod, taskaszam, sor, tipus, rendkod, ki, pld, autokod) values"
                " (2, 900, '5', 3, 30, 'KI', 300, 9701), (3, 900, '6', 3, 31, 'BE', 100, null);"
                "insert into palettak (diszpokod, alap, sor, csomag, koteg, darab, tobblet) values"
                " (2, 2, 3, 1, 10, 5, false), (2, 1, 1, 0, 10, 0, true);"));
    // The rights list is shared by the whole process, so it is emptied again when the test ends,
    // also after a failed ASSERT. The object is made before the windows whose buttons depend on
    // the rights.
    struct TJogok {
        TJogok() { TervixJogok::FelhasznaloJogai() = {73, 74, 1721}; }
        ~TJogok() { TervixJogok::FelhasznaloJogai().clear(); }
    } jogok;
    // Reads the list through its own data set, with number, type, vehicle and palletised quantity
    // in each row; a missing vehicle gives an empty part, as in "6/Alv.//0".
    const auto sorok = [](TDiszpolistaForm* Lista) {
        QStringList r;
        for (Lista->SQL->First(); !Lista->SQL->Eof(); Lista->SQL->Next()) {
            const auto m = [Lista](const char* n) { return Lista->SQL->FieldByName(L(n)); };
            r << m("sor")->AsString() + u'/' + m("tipusnev")->AsString() + u'/' + m("fuvarnev")->AsString() + u'/'
                     + QString::number(m("raklapozott")->AsInteger());
        }
        return r;
    };
    std::unique_ptr<TAlvFoForm, TFormDeleter> f(AlvFo::AlvFoFormLetrehozas(nullptr, false));
    // The default filter shows active tasks only and would hide task 31, which is needed further
    // down.
    f->cbAllapot->setCurrentIndex(0);
    f->SetSQL();
    ASSERT_TRUE(f->Alvrend->Locate(L("kod"), 30, {}));
    f->pcAlTablak->setCurrentWidget(f->tsDiszpok);
    auto* rend = f->tsDiszpok->findChild<TDiszpolistaForm*>();
    ASSERT_NE(rend, nullptr);
    // The embedded list has no query of its own but works on the window's data set, so it follows
    // when the cursor of the task list moves.
    EXPECT_EQ(rend->SQL, f->FDiszpolista);
    EXPECT_TRUE(f->pcAlTablak->isTabVisible(f->pcAlTablak->indexOf(f->tsDiszpok)));
    // The first pallet row gives (2 × 3 + 1) × 10 + 5 = 75. The surplus row would add 1 × 1 × 10
    // and make 85.
    EXPECT_EQ(sorok(rend), QStringList{L("5/Alv./Saját autó/75")}) << "pallets that are not surplus";
    EXPECT_FALSE(rend->btnBezaras->isVisibleTo(rend) || rend->btnLezaras->isVisibleTo(rend));
    EXPECT_TRUE(rend->btnModositas->isEnabled());
    rend->SQL->First();
    // The button writes to the database, and the list has to read its row again, so both the table
    // and the open data set are checked.
    rend->btnSzallithato->click();
    EXPECT_EQ(E("select szallithato from szallit where kod = 2"), L("t"));
    EXPECT_TRUE(rend->SQL->FieldByName(L("szallithato"))->AsBoolean()) << "the list read again";
    ASSERT_TRUE(f->Alvrend->Locate(L("kod"), 31, {}));
    EXPECT_EQ(sorok(rend), QStringList{L("6/Alv.//0")});

    f->pcAlTablak->setCurrentWidget(f->tsTaskaDiszpok);
    auto* taska = f->tsTaskaDiszpok->findChild<TDiszpolistaForm*>();
    ASSERT_NE(taska, nullptr);
    EXPECT_EQ(taska->SQL, f->FTaskaDiszpolista);
    // The job bag's list does not depend on the chosen task: it has the rows of both orders and
    // the one that belongs to none.
    EXPECT_EQ(sorok(taska), (QStringList{L("4/Teljes//0"), L("5/Alv./Saját autó/75"), L("6/Alv.//0")}));
    // Not the full editor: "Módosítás" opens the quick edit.
    EXPECT_FALSE(taska->TeljesModositas);
    EXPECT_TRUE(taska->btnModositas->isEnabled());
}

// ------------------------------------------------------------ pallet sheets

QString Futtat(const QString& Program, const QStringList& Args)
{
    QProcess p;
    // If the tool is not on the PATH, the name found is empty, nothing starts and the output is
    // empty. The page counts compared by the caller then differ and the test fails.
    p.start(QStandardPaths::findExecutable(Program), Args);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

TEST_F(AlvAblakok, PalletSheetsToPdf)
{
    Db().Exec(L("update alvrend set kovetkezo = 'Expediálás' where kod = 30;"
                "insert into beszallito (szam, partner, kelt) values (1, 5, '2026-12-20');"
                "insert into beszallital (kod, szam, rendkod, taska, nev, db, raklap, memo) values"
                " (1, 1, 30, 'T-2026/15', 'Katalógus belív', 20, 0, 'első rész'),"
                " (2, 1, 31, 'T-2026/15', 'Stancolt borító', 5, 0, '');"));
    // Each delivery line gets the given number of sheets. Two lines with 3 sheets make 6 pages,
    // counted down from 3/3 for each line; 0 still gives one sheet for each line, marked 0/0.
    struct TEset {
        int Darab;
        int Oldalak;
        QStringList Szamok;
    } esetek[] = {{3, 6, {"3/3", "3/2", "3/1", "3/3", "3/2", "3/1"}}, {0, 2, {"0/0", "0/0"}}};
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Darab);
        TRBeszallitForm r;
        r.Elokeszites(1, e.Darab);
        QTemporaryDir dir;
        const QString pdf = dir.filePath(L("p.pdf"));
        ASSERT_TRUE(r.Report->ExportToPDF(pdf));
        // The faults are joined and compared with an empty text, so a failure prints them instead
        // of only their number.
        EXPECT_EQ(tvxtest::PageLayoutFaults(*r.Report).join(u'\n').toStdString(), "");
        // Takes what follows "Pages:" up to the end of that line; if the tool gave no output, this
        // becomes 0.
        const int oldalak = Futtat(L("pdfinfo"), {pdf}).section(L("Pages:"), 1).trimmed().section(u'\n', 0, 0).toInt();
        EXPECT_EQ(oldalak, e.Oldalak);
        const QString t = Futtat(L("pdftotext"), {L("-layout"), pdf, L("-")});
        // pdftotext ends each page with a form feed, so the split leaves an empty piece at the
        // end, which is dropped.
        const QStringList lapok = t.split(u'\f', Qt::SkipEmptyParts);
        QStringList szamok;
        for (const QString& lap : lapok)
            szamok << lap.section(L("Palettaszám:"), 1).trimmed().section(u'\n', 0, 0).trimmed();
        EXPECT_EQ(szamok, e.Szamok) << t.toStdString();
        // value(0) gives an empty text when no page was read, so the check fails instead of
        // reaching past the end of the list. The company name has to be printed with its ampersand
        // and brackets as they are.
        EXPECT_TRUE(lapok.value(0).contains(L("Kötő & Társa <Bt>")) && lapok.value(0).contains(L("Expediálás")) &&
                    lapok.value(0).contains(L("2026.12.20.")) && lapok.value(0).contains(L("első rész")))
            << t.toStdString();
    }
}

// The longest texts a delivery from a subcontractor carries.
TEST_F(AlvAblakok, PalletSheetsPrintLongTextsWhole)
{
    // The name, the next operation, the job-bag number, the item and the note are all made long at
    // once, so every field of the sheet that could cut off its text or run into its neighbour is
    // tried.
    Db().Exec(L("update alvrend set kovetkezo = 'Expediálás a B raktárból, előtte minőségellenőrzés' where kod = 30;"
                "update partner set company = 'Dél-alföldi Kötészeti, Stancoló és Csomagoló Szolgáltató Kft.'"
                " where code = 5;"
                "insert into beszallito (szam, partner, kelt) values (1, 5, '2026-12-20');"
                "insert into beszallital (kod, szam, rendkod, taska, nev, db, raklap, memo) values"
                " (1, 1, 30, 'T-2026/004512', 'Katalógus belív, 4+4 színnel, 135 g fényes műnyomó, hajtogatva', 20, 0,"
                " 'első rész, a második a jövő héten érkezik, külön raklapon, fóliázva')"));
    TRBeszallitForm r;
    // Twelve sheets also give two digits on both sides of the stroke in the sheet number.
    r.Elokeszites(1, 12);
    QTemporaryDir dir;
    EXPECT_EQ(tvxtest::ReportLayoutFaults(r.Report, dir.filePath(L("p.pdf"))).join(u'\n').toStdString(), "");
}

// ------------------------------------------------------------ hooks

TEST_F(AlvAblakok, HooksReachTheSubcontractingWindows)
{
    // The hooks are filled by this call, so it has to come before they are checked. The checks are
    // fatal because calling an empty function object throws.
    PurchasingInit::Initialization();
    ASSERT_TRUE(PurchasingHooks.AlvFoTaskahozProc);
    ASSERT_TRUE(PurchasingHooks.BeszallitasMegnyitasProc);
    ASSERT_TRUE(Taska::LapBetoltoProcok.count(L("alvrend")));
    TDialogScript s;
    // The answers are laid down in the order of the calls below. Job bag 902 has no order and
    // gives only the message; 900 opens the list.
    s.Expect(L("A táskához nincs alvállalkozói megrendelés!"), L("OK"));
    s.ExpectForm(L("TAlvFoForm"), [](TForm* w) {
        auto* f = static_cast<TAlvFoForm*>(w);
        EXPECT_EQ(f->Alvrend->RecordCount(), 3) << "the orders of the job bag, the deleted one too";
        // Opened as a window of its own, the list has a button to close itself.
        EXPECT_TRUE(f->btnBezaras->isVisibleTo(f));
        return mrCancel;
    });
    Db().Exec("insert into taska (szam, taskaszam, cim) values (902, 'T-2026/17', 'Üres')");
    PurchasingHooks.AlvFoTaskahozProc(902);
    PurchasingHooks.AlvFoTaskahozProc(900);
    s.Expect(L("A beszállítás nem található!"), L("OK"));
    // The fixture leaves the delivery tables empty, so number 5 cannot be found: the message comes
    // up and the hook returns false.
    EXPECT_FALSE(PurchasingHooks.BeszallitasMegnyitasProc(5));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

}  // namespace

}  // namespace test_alvfo
