// Event rules on the test server: creating, editing and removing rules and
// their recipients through the real windows.
#include "communication/events/esemenyek.h"

#include "framework/tervixcommontools.h"
#include "framework/tervixjogok.h"
#include "framework/tervixquery.h"
#include "platform/grid/cxgrid.h"
#include <QListWidget>
#include <QLabel>
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/gui/dialogs.h"
#include "tests/support/businesssuite.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include <gtest/gtest.h>

namespace test_esemenyek {

namespace {

// The rules are made and changed through the real windows, which scripts answer, and the outcome
// is then read back from the database. The two members set up the installation and the tables for
// each test.
class EsemenySzabaly : public tvxtest::BusinessSuite {
protected:
    tvxtest::TInstallationScope FNyomda{7};
    // The tests count whole tables and insert fixed keys such as partner 12, so rows left by
    // another test would break them.
    tvxtest::TTruncateEachTest FEmpty{Db(), {"esemenyek", "esemenycimzett", "csoport", "partner", "nev"}};
};

TEST_F(EsemenySzabaly, RuleWithoutRecipientsDisappears)
{
    TDialogScript s;
    // The script's function runs while the window is open, and its return value closes the window.
    s.ExpectForm("TEsemenyModosForm", [](TForm* f) {
        auto* w = static_cast<TEsemenyModosForm*>(f);
        EXPECT_TRUE(w->grpCikk->isVisibleTo(w));       // an article event
        EXPECT_FALSE(w->grpFeltetel->isVisibleTo(w));
        EXPECT_EQ(w->eCikkig->text(), "999999");
        return mrCancel;
    });
    Esemenyek::EsemenyLetrehozas(29, 0, 0);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    // The window was closed with no recipient chosen, so no rule may remain in the table.
    EXPECT_EQ(Db().QueryValue("select count(*) from esemenyek"), "0");
}

TEST_F(EsemenySzabaly, RecipientsOfOneKindOnceAddressesEachAndTheArticleRange)
{
    // Contact 41 has an empty address and must be missing from the addresses offered further down.
    Db().Exec("insert into partner (code, company, email) values (12, 'Ügyfél Kft.', 'iroda@ugyfel.hu');"
              "insert into nev (kod, partner, nev, email) values (40, 12, 'Kiss Anna', 'anna@ugyfel.hu'),"
              " (41, 12, 'Nincs Címe', '')");
    QStringList ajanlott;
    TDialogScript s;
    s.ExpectForm("TEsemenyModosForm", [&](TForm* f) {
        auto* w = static_cast<TEsemenyModosForm*>(f);
        // Two rounds of clicks on the three fixed kinds must still give one row each: types 0, 1
        // and 9.
        for (int i = 0; i < 2; ++i) {
            w->btnKapcsolattarto->click();
            w->btnGyekes->click();
            w->btnBelsos->click();
        }
        // Unlike the fixed kinds, each e-mail click opens its own window and adds its own row of
        // type 4.
        w->btnEmail->click();
        w->btnEmail->click();
        w->btnSMS->click();   // cancelled
        w->btnSMS->click();
        w->eCikktol->setText("100");
        // With the upper end cleared the range closes on the lower one, so 100 and blank are
        // stored as 100-100.
        w->eCikkig->clear();
        // The result is cancel here too, but the rule stays because it now has recipients.
        return mrCancel;
    });
    // The scripts are used in the order the windows open: these four belong to the clicks made
    // while the event window is still open, two for e-mail and two for SMS.
    s.ExpectForm("TEsemenyekEmailCimForm", [&](TForm* f) {
        auto* w = static_cast<TEsemenyekEmailCimForm*>(f);
        for (int i = 0; i < w->cbEmail->count(); ++i)
            ajanlott << w->cbEmail->itemText(i);
        // The second address offered is chosen, and its full text, name included, is what gets
        // stored.
        w->cbEmail->setEditText(w->cbEmail->itemText(1));
        return mrOk;
    });
    s.ExpectForm("TEsemenyekEmailCimForm", [](TForm* f) {
        static_cast<TEsemenyekEmailCimForm*>(f)->cbEmail->setEditText("fix@nyomda.hu");
        return mrOk;
    });
    s.ExpectForm("TEsemenyekSMSForm", [](TForm* f) {
        EXPECT_EQ(static_cast<TEsemenyekSMSForm*>(f)->eSzam->text(), "36");
        return mrCancel;
    });
    // Ticking the partner box leaves the preset 36 in the number field, which gives the row
    // 5:36:true.
    s.ExpectForm("TEsemenyekSMSForm", [](TForm* f) {
        static_cast<TEsemenyekSMSForm*>(f)->cbPartnerSMS->setChecked(true);
        return mrOk;
    });
    const int kod = Esemenyek::EsemenyLetrehozas(29, 12, 0);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(ajanlott, QStringList({"Ügyfél Kft. <iroda@ugyfel.hu>", "Kiss Anna <anna@ugyfel.hu>"}));
    // coalesce is needed because joining a null with || gives null in PostgreSQL, which would lose
    // the whole line for recipients without an address. Ordering by id gives the order in which
    // they were added.
    EXPECT_EQ(Db().QueryRows(QString("select tipus || ':' || coalesce(email, '') || ':' || partneremail from"
                                     " esemenycimzett where kod = %1 order by id").arg(kod)),
              QStringList({"0::false", "1::false", "9::false", "4:Kiss Anna <anna@ugyfel.hu>:false",
                           "4:fix@nyomda.hu:false", "5:36:true"}));
    EXPECT_EQ(Db().QueryValue(QString("select cikktol || '-' || cikkig || '|' || feltetelnev || '|' || partner"
                                      " from esemenyek where kod = %1").arg(kod)),
              "100-100|Cikkszám: 100-100|12");
}

TEST_F(EsemenySzabaly, ConditionShownWithEqualsAndAMissingConditionTableOpensNothing)
{
    const auto ertekek = Esemenyek::FeltetelErtekek("engedelykateg", "");
    // Stops the test before ertekek[1] is read from a list that is too short.
    ASSERT_GT(ertekek.size(), 1);
    const QString nev = ertekek[1].second;
    TDialogScript s;
    s.ExpectForm("TEsemenyModosForm", [](TForm* f) {
        auto* w = static_cast<TEsemenyModosForm*>(f);
        EXPECT_TRUE(w->grpFeltetel->isVisibleTo(w));
        // The window shows <= as the relation, while the stored condition text checked below is
        // written with =.
        EXPECT_EQ(w->lblRelacio->text(), "<=");
        // Index 1 of the box is the same value as ertekek[1], whose name is expected in the stored
        // text.
        w->cbFeltetel->setCurrentIndex(1);
        // One recipient is needed, or the rule would be dropped when the window closes.
        w->btnGyekes->click();
        return mrCancel;
    });
    const int kod = Esemenyek::EsemenyLetrehozas(14, 0, 0);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(Db().QueryValue(QString("select feltetelnev from esemenyek where kod = %1").arg(kod)),
              "Engedély = " + nev);

    // Type 3 takes its values from a table that is missing here.
    Db().Exec("alter table allapot rename to allapot_elrejtve");
    TDialogScript s2;
    // Only the message is scripted; the event window must not follow it.
    s2.Expect("A feltétel tábla (allapot) nem nyitható meg!", "OK");
    Esemenyek::EsemenyLetrehozas(3, 0, 0);
    EXPECT_TRUE(s2.Ok()) << s2.Report().toStdString();
    // The table gets its name back before the last checks. The checks in between are EXPECTs, so a
    // failed one does not skip this line and leave the table renamed for other tests.
    Db().Exec("alter table allapot_elrejtve rename to allapot");
    // The one rule is that of the first half; the failed attempt added none.
    EXPECT_EQ(Db().QueryValue("select count(*) from esemenyek"), "1");
    // A name that carries more SQL behind it has to raise an error.
    EXPECT_THROW(Esemenyek::FeltetelErtekek("felhasznalo; drop table x", ""), std::exception);
}

TEST_F(EsemenySzabaly, ListOfAPartnerGroupsByCategoryAndDeletesAfterTheQuestionOnlyWithTheRight)
{
    // Rules 1 and 2 belong to partner 12 and have different events, so they fall into two
    // categories. Rule 3 shares the event of rule 1 but has no partner, so it must neither be
    // listed nor deleted.
    Db().Exec("insert into partner (code, company) values (12, 'Ügyfél Kft.');"
              "insert into esemenyek (kod, esemeny, partner, feltetelnev) values (1, 3, 12, 'Nincs'), (2, 29, 12, 'Nincs'),"
              " (3, 3, 0, 'Nincs');"
              "insert into esemenycimzett (kod, tipus) values (1, 0), (1, 1), (2, 8)");
    // The run without the right comes first and deletes nothing, so the second run finds the same
    // rows.
    for (const bool jog : {false, true}) {
        TervixJogok::FelhasznaloJogai() = jog ? QList<int>{20} : QList<int>{};
        TDialogScript s;
        s.ExpectForm("TEsemenyekForm", [&](TForm* f) {
            auto* w = static_cast<TEsemenyekForm*>(f);
            EXPECT_EQ(w->lblFejlec->text(), "Ügyfél Kft. eseményei");
            EXPECT_EQ(w->btnTorles->isEnabled(), jog);
            // Two categories, each a group row with its rule.
            TcxGridViewData* rows = w->tvEsemenyek->ViewData();
            // Two group rows and two rules make 4; with rule 3 listed there would be more.
            EXPECT_EQ(rows->RowCount(), 4);
            if (jog) {
                // Rule 1 is made the current one, which fills the recipient list with its two rows
                // and makes it the target of the deletion.
                w->SetAktEsemeny(1);
                EXPECT_EQ(w->gridCimzettek->count(), 2);
                w->TorlesClick();
            }
            return mrCancel;
        });
        // The question comes up only when the deletion is really started, that is, in the run with
        // right 20.
        if (jog)
            s.Expect("Valóban törli a kijelölt eseményt?", "Igen");
        Esemenyek::EsemenyekMegjelenitese(12, 0);
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // The list of rights is global, so it is emptied for the tests that follow.
    TervixJogok::FelhasznaloJogai().clear();
    EXPECT_EQ(Db().QueryRows("select kod from esemenyek order by kod"), QStringList({"2", "3"}));
    // What is left is the single recipient of rule 2: both recipients of rule 1 went with their
    // rule.
    EXPECT_EQ(Db().QueryValue("select count(*) from esemenycimzett"), "1");
}

TEST_F(EsemenySzabaly, RecipientNames)
{
    Db().Exec("insert into csoport (kod, nev) values (20, 'Gyártás')");
    // A dataset in memory replaces the recipient query; the four fields defined here are all that
    // the naming is given.
    TClientDataSet cds;
    TClientDataSet* q = &cds;
    q->FieldDefs().Add("tipus", ftInteger);
    q->FieldDefs().Add("cimzettkod", ftInteger);
    q->FieldDefs().Add("email", ftWideString, 100);
    q->FieldDefs().Add("partneremail", ftBoolean);
    q->CreateDataSet();
    const struct {
        int tipus, kod;
        const char* email;
        bool partner;
        const char* nev;
    } esetek[] = {{0, 0, "", false, "Partner kapcsolattartója"}, {2, 20, "", false, "Gyártás"},
                  {2, 21, "", false, "Hibás csoport"},          {4, 0, "a@b.hu", false, "a@b.hu"},
                  {4, 0, "a@b.hu", true, "Partner e-mail címe"}, {5, 0, "3630", true, "Partner SMS címe"},
                  {8, 0, "", false, "QorVantá"},                {9, 0, "", false, "Partner belső kapcsolattartója"}};
    for (const auto& e : esetek) {
        q->Append();
        q->FieldByName("tipus")->SetAsInteger(e.tipus);
        q->FieldByName("cimzettkod")->SetAsInteger(e.kod);
        q->FieldByName("email")->SetAsString(e.email);
        q->FieldByName("partneremail")->SetAsBoolean(e.partner);
        EXPECT_EQ(Esemenyek::EsemenyCimzettNev(q).toStdString(), e.nev) << e.tipus;
        // The name is read from the row still being entered. Cancel then drops it, so no case sees
        // the values of the one before.
        q->Cancel();
    }
}

TEST_F(EsemenySzabaly, TabGoesFromTheRulesToTheRecipientsAndTheButtons)
{
    // Right 20 is set before the form is built, since the delete button is enabled only with it
    // and the loop passes over disabled controls.
    TervixJogok::FelhasznaloJogai() = {20};
    TEsemenyekForm f;
    // Each tab stop by the control of the window it belongs to, in Tab order.
    QList<QWidget*> sorrend;
    // The focus chain is a ring, so the walk ends when it is back at the form itself.
    for (QWidget* w = f.nextInFocusChain(); w != &f; w = w->nextInFocusChain()) {
        if (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisibleTo(&f) || !w->isEnabled())
            continue;
        // A grid may hold several inner widgets that take the focus; they are all counted as the
        // grid.
        QWidget* vezerlo = f.gridEsemenyek->isAncestorOf(w) ? f.gridEsemenyek : w;
        // Only neighbours are merged. If Tab left a control and came back later, it would be
        // listed twice and the comparison would fail.
        if (sorrend.isEmpty() || sorrend.last() != vezerlo)
            sorrend << vezerlo;
    }
    TervixJogok::FelhasznaloJogai().clear();
    EXPECT_EQ(sorrend, (QList<QWidget*>{f.gridEsemenyek, f.gridCimzettek, f.btnUj, f.btnModositas, f.btnTorles,
                                        f.btnBezaras}));
}

}  // namespace

}  // namespace test_esemenyek
