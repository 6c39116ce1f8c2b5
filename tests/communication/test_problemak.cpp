// Job-bag problems on the test server: the job bag's flag follows its open
// problems, with the events of recording, closing and solving.
#include "communication/followup/problemak.h"
#include "hooks/kommunikaciohooks.h"

#include "tests/communication/followupfixture.h"

#include "framework/tervixjogok.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "communication/mail/tervixemail.h"
#include "platform/db/clientdataset.h"
#include "ui/frmgetvalue.h"

#include <QDateTime>
#include <QLineEdit>
#include <QTest>

#include <memory>
#include "hooks/jobsheetshooks.h"

namespace test_problemak {

using namespace Problemak;

namespace {

// Works on job bag 1. Hooks take the place of the problem dialog and the message window, and the
// counters record how often the form and the global notification report a change.
class ProblemaTest : public tvxtest::FollowupSuite {
protected:
    void SetUp() override
    {
        FollowupSuite::SetUp();
        // Set before the form is created; the dialog hook checks that a new problem arrives with
        // this delivery time already filled in.
        Db().Exec("update taska set szallitas='2026-12-20 12:00' where szam=1");
        // Stands in for the user: fills in the new record and returns Valasz, where false means
        // cancel. The counter is raised first, so the titles run "Hiba 1", "Hiba 2".
        JobSheetsHooks.ProblemaDialogusProc = [this](TDataSet* ds) {
            ++Dialogus;
            EXPECT_EQ(DateTimeToQDateTime(ds->FieldByName("szallitas")->AsDateTime()),
                      QDateTime(QDate(2026, 12, 20), QTime(12, 0)));
            ds->FieldByName("cim")->SetAsString(QStringLiteral("Hiba %1").arg(Dialogus));
            ds->FieldByName("memo")->SetAsString("Elszakadt a papír.");
            ds->FieldByName("csuszas")->SetAsString("2 nap");
            ds->FieldByName("hatarido")->SetAsDateTime(EncodeDateTime(2026, 12, 22, 14, 0, 0, 0));
            return Valasz;
        };
        // Keeps the parameters of the message instead of opening a window, so a test can examine
        // them.
        KommunikacioHooks.UjUzenetMegnyitasProc = [this](const KommunikacioSzolgaltatas::TUjUzenetParameterek& p) {
            Uzenetek.append(p);
            return true;
        };
        // The lambda is called on the spot and only builds the entry. FErtesitesGazda is its owner
        // object, and events of other types are not counted.
        TervixFormDevExUnit::GlobalErtesitesList()->AddProc(&FErtesitesGazda, [this] {
            TTervixErtesitesProc p;
            p.Object = &FErtesitesGazda;
            p.Call = [this](TTervixEsemenyTipus t, const QVariant&) {
                if (t == seTaskaTervProblema)
                    ++Ertesites;
            };
            return p;
        }());
        InitTaskaProblema(1, FForm);
        // InitTaskaProblema hands the form back through FForm. From here F owns it, and FForm must
        // not be used once F has been reset.
        F.reset(FForm);
        F->OnTaskaProblemaValtozik = [this](QObject*) { ++FlagValtozas; };
    }
    void TearDown() override
    {
        F.reset();
        // The hooks are global and their lambdas hold this fixture's pointer, so they must be
        // cleared before the fixture is destroyed.
        JobSheetsHooks.ProblemaDialogusProc = nullptr;
        KommunikacioHooks.UjUzenetMegnyitasProc = nullptr;
        // Undoes the installation code that InstallationMessageToTheResponsibleUser sets, which
        // would otherwise make later tests produce messages too.
        TervixCommonTools::Nyomda.kod = 0;
        FollowupSuite::TearDown();
    }
    // Reads the table and not the form's dataset, so it shows what was really saved.
    QString Flag() { return Db().QueryValue("select problema::text from taska where szam=1"); }
    // Makes the named problem current, because LezarasClick works on the selected row. The script
    // has to exist before the click, since the question appears during it. A failed ASSERT_TRUE
    // leaves only this helper.
    void Lezaras(const char* Cim)
    {
        ASSERT_TRUE(F->Problema->Locate("cim", Cim));
        TDialogScript s;
        s.Expect("Valóban lezárja a kijelölt problémát?", "Igen", TDialogScript::Exact);
        F->LezarasClick();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    TProblemakForm* FForm = nullptr;
    std::unique_ptr<TProblemakForm> F;
    QObject FErtesitesGazda;
    int Dialogus = 0, FlagValtozas = 0, Ertesites = 0;
    bool Valasz = true;
    QList<KommunikacioSzolgaltatas::TUjUzenetParameterek> Uzenetek;
};

TEST_F(ProblemaTest, TheJobBagsFlagFollowsItsOpenProblems)
{
    F->UjProblemaClick();
    EXPECT_EQ(Flag(), "true");
    // Recording the first problem gives two events: 23 for the problem itself, then 11 because the
    // job bag's flag has turned on. The texts checked below stand in the same order.
    EXPECT_EQ(Esemenyek(), QList<int>({23, 11}));
    EXPECT_EQ(FlagValtozas, 1);
    EXPECT_EQ(Ertesites, 1);
    ASSERT_EQ(Kuldott.size(), 2);
    EXPECT_TRUE(Kuldott[0].Szoveg.startsWith("Probléma: Hiba 1\rT:T-001 Nyomda Kft. - Naptár\rElszakadt a papír.\r\rJavítás: "))
        << Kuldott[0].Szoveg.toStdString();
    EXPECT_EQ(Kuldott[1].Szoveg, "A táska PROBLÉMA állapotú lett! \rT:T-001 Nyomda Kft. - Naptár\r");
    for (const auto& k : Kuldott) {
        EXPECT_EQ(k.Feltetel, 0);
        EXPECT_EQ(k.Relacio, "=");
        EXPECT_EQ(k.Taska, 1);
    }
    EXPECT_TRUE(Uzenetek.isEmpty()) << "no internal message outside installations 1, 111 and 1111";

    // Esemenyek() follows Kuldott, so clearing the list leaves only the events of the next step.
    Kuldott.clear();
    F->UjProblemaClick();
    EXPECT_EQ(Esemenyek(), QList<int>({23})) << "the flag is already set";
    EXPECT_EQ(F->Problema->RecordCount(), 2);
    EXPECT_EQ(F->Problema->FBN("cim")->AsString(), "Hiba 2") << "the new problem is current";

    Kuldott.clear();
    Lezaras("Hiba 1");
    EXPECT_EQ(Esemenyek(), QList<int>({24})) << "one open problem is left";
    EXPECT_EQ(Flag(), "true");
    EXPECT_TRUE(Kuldott[0].Szoveg.startsWith("Javítás: Hiba 1\r"));
    EXPECT_EQ(F->Problema->FBN("cim")->AsString(), "Hiba 1") << "the row is kept";
    EXPECT_EQ(F->Problema->FBN("lezarnev")->AsString(), "Kiss Anna");

    Kuldott.clear();
    Lezaras("Hiba 2");
    // Closing the last open problem also turns the flag off, which adds event 12. Closing "Hiba 1"
    // gave 24 alone, as "Hiba 2" was still open.
    EXPECT_EQ(Esemenyek(), QList<int>({12, 24})) << "the flag is set before the closing's event";
    EXPECT_EQ(Kuldott[0].Szoveg, "A táska már nem Probléma állapotú. \rT:T-001 Nyomda Kft. - Naptár\r");
    EXPECT_EQ(Flag(), "false");
    // Two changes for four steps: on with the first problem and off with the last closing. The
    // second recording and the first closing left the flag as it was.
    EXPECT_EQ(FlagValtozas, 2);
    EXPECT_EQ(Ertesites, 2);
    // User 901 both recorded and closed the problems. The closing time depends on the run, so only
    // its presence is compared.
    EXPECT_EQ(Db().QueryRows("select cim || '|' || ok::text || '|' || lezarta || '|' || (lezarva is not null)::text || '|'"
                             " || letrehozta || '|' || csuszas from problema order by kod"),
              QStringList({"Hiba 1|true|901|true|901|2 nap", "Hiba 2|true|901|true|901|2 nap"}));
}

TEST_F(ProblemaTest, CancelledDialogSavesNothing)
{
    // The hook still fills in every field before it returns false, so the count of 0 shows that a
    // record already filled in is dropped.
    Valasz = false;
    F->UjProblemaClick();
    EXPECT_EQ(Db().QueryValue("select count(*) from problema"), "0");
    EXPECT_TRUE(Kuldott.isEmpty());
    EXPECT_EQ(Flag(), "false");
}

TEST_F(ProblemaTest, ClosedProblemOnlyShowsItsMessages)
{
    F->UjProblemaClick();
    Lezaras("Hiba 1");
    Kuldott.clear();
    TDialogScript s;
    // The answers are listed in the order of the two clicks below: closing first, then the new fix
    // deadline.
    s.Expect("A problémát már lezárta.", "OK", TDialogScript::Exact);
    s.Expect("Lezárt probléma!", "OK", TDialogScript::Exact);
    F->LezarasClick();
    F->UjJavitasClick();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_TRUE(Kuldott.isEmpty());
}

TEST_F(ProblemaTest, NewFixDeadlineSendsNothingASolutionSendsItsEvent)
{
    F->UjProblemaClick();
    Kuldott.clear();
    TDialogScript s;
    // The first form belongs to UjJavitasClick and asks for a date and time, the second to
    // MegoldasClick and asks for a text. They share a class, so the captions tell them apart.
    s.ExpectForm("Tfrm_GetValue", [](TForm* f) {
        auto* d = static_cast<Tfrm_GetValue*>(f);
        EXPECT_EQ(d->Caption(), "Problémák");
        d->DatumIdo->SetDateTime(QDateTime(QDate(2026, 12, 28), QTime(9, 15)));
        d->b_OK->click();
        return d->ModalResult();
    });
    s.ExpectForm("Tfrm_GetValue", [](TForm* f) {
        auto* d = static_cast<Tfrm_GetValue*>(f);
        EXPECT_EQ(d->Caption(), "Probléma");
        d->m_memo->SetEditingText("Új tekercs rendelve.");
        d->b_OK->click();
        return d->ModalResult();
    });
    F->UjJavitasClick();
    EXPECT_EQ(Db().QueryValue("select to_char(hatarido, 'YYYY-MM-DD HH24:MI') from problema"), "2026-12-28 09:15");
    // Checked between the two clicks, so the single event found later can only come from the
    // solution.
    EXPECT_TRUE(Kuldott.isEmpty());
    F->MegoldasClick();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    ASSERT_EQ(Esemenyek(), QList<int>({1104}));
    EXPECT_TRUE(Kuldott[0].Szoveg.startsWith("Megoldás rögzítése: Hiba 1\r"));
    EXPECT_TRUE(Kuldott[0].Szoveg.endsWith("\r\rMegoldás: Új tekercs rendelve.")) << Kuldott[0].Szoveg.toStdString();
    EXPECT_EQ(Db().QueryValue("select megoldas from problema"), "Új tekercs rendelve.");
}

TEST_F(ProblemaTest, RefusedFlagUpdateIsShownAndTheProblemKept)
{
    // The trigger refuses every update of taska, as a lock held by someone else might. The problem
    // goes into its own table and can still be saved.
    Db().Exec("create function tiltas() returns trigger language plpgsql as $$ begin raise exception 'foglalt'; end $$;"
              "create trigger tiltas before update on taska for each row execute function tiltas()");
    TDialogScript s;
    // Not matched exactly, because the database's own message follows this text; Inspect looks for
    // it separately.
    s.Expect("A táskán a \"Problémás\" mező beállítása nem sikerült (valószínűleg meg van nyitva más által)! A hibaüzenet:",
             "OK");
    s.Inspect([](const TDialogRequest& r) { EXPECT_TRUE(r.Text.contains("foglalt")); });
    F->UjProblemaClick();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    // SetUp updates taska as well, so a trigger left behind would break the tests that follow.
    Db().Exec("drop trigger tiltas on taska; drop function tiltas()");
    EXPECT_EQ(Db().QueryValue("select count(*) from problema"), "1");
    EXPECT_EQ(Flag(), "false");
    // Both events are expected although the flag in the table stays false.
    EXPECT_EQ(Esemenyek(), QList<int>({23, 11}));
}

TEST_F(ProblemaTest, InstallationMessageToTheResponsibleUser)
{
    // 1111 is one of the installations that send the internal message. It must be set before the
    // click, and TearDown puts it back to 0.
    TervixCommonTools::Nyomda.kod = 1111;
    F->UjProblemaClick();
    ASSERT_EQ(Uzenetek.size(), 1);
    const auto& p = Uzenetek[0];
    EXPECT_EQ(p.CimzettUser, 902);
    EXPECT_EQ(p.CsoportKod, 23);
    EXPECT_TRUE(p.Elintezve);
    EXPECT_FALSE(p.Csendes);
    EXPECT_EQ(p.UzenetTipus, "TSK");
    EXPECT_EQ(p.Taskaszam, "T-001");
    // The deadline 2026-12-22 14:00 from the dialog hook ends the text. Its date and its time are
    // checked separately, so what stands between them is left open.
    EXPECT_TRUE(p.Szoveg.startsWith("Probléma: Hiba 1\rT-001 Nyomda Kft. - Naptár\r\rElszakadt a papír.\r\rJavítás: 12.22 "))
        << p.Szoveg.toStdString();
    EXPECT_TRUE(p.Szoveg.endsWith(" 14:00"));
}

TEST_F(ProblemaTest, MailGoesToTheContactElseToThePartner)
{
    // Contact 3 has an address and contact 4 an empty one, so the partner's office address must be
    // used for contact 4 only.
    Db().Exec("update partner set email='iroda@nyomda.hu' where code=1;"
              "insert into nev (kod, partner, nev, email) values (3, 1, 'Tóth Anna', 'anna@nyomda.hu'), (4, 1, 'Szabó Ede', '');"
              "update taska set nev=3 where szam=1");
    F->UjProblemaClick();
    const struct {
        int nev;
        const char* cim;
    } esetek[] = {{4, "iroda@nyomda.hu"}, {3, "anna@nyomda.hu"}};
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.cim);
        Db().Exec(QStringLiteral("update taska set nev=%1 where szam=1").arg(e.nev));
        // The contact was changed directly in the table, so job bag data kept in memory has to be
        // dropped, or the mail could still go by the previous contact.
        TervixCommonTools::TaskaDataReset();
        TDialogScript s;
        s.ExpectForm("TTervixEmailForm", [&](TForm* f) {
            auto* m = static_cast<TTervixEmailForm*>(f);
            EXPECT_EQ(m->FTipus, "TSK");
            EXPECT_EQ(m->FKod, 1);
            EXPECT_EQ(m->FPartnerKod, 1);
            EXPECT_EQ(m->teTargy->text(), "T:T-001 Naptár probléma");
            QStringList cimzettek;
            for (m->mdCimzettek->First(); !m->mdCimzettek->Eof(); m->mdCimzettek->Next())
                cimzettek << m->mdCimzettek->FieldByName("to")->AsString() + "|" +
                                 m->mdCimzettek->FieldByName("nev")->AsString();
            // Exactly one recipient: the partner's address replaces a missing contact address and
            // is not added beside an existing one.
            EXPECT_EQ(cimzettek.size(), 1);
            EXPECT_TRUE(cimzettek.value(0).startsWith("TO|")) << cimzettek.join(";").toStdString();
            EXPECT_TRUE(cimzettek.value(0).contains(e.cim)) << cimzettek.join(";").toStdString();
            EXPECT_TRUE(m->FHTML.contains("Elszakadt a papír.")) << m->FHTML.toStdString();
            // The form is cancelled once it has been examined, so no mail is sent.
            return mrCancel;
        });
        F->EmailClick();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
}

TEST_F(ProblemaTest, ListShownOnlyWithProblemsOrWhenForced)
{
    TDialogScript s;
    // Job bag 2 has no problems and the call is not forced, so no form may open. It runs before
    // any form is expected, which makes a form opened here unexpected.
    TaskaProblemakMegjelenitese(2, false);
    s.ExpectForm("TProblemakForm", [](TForm* f) {
        EXPECT_EQ(f->Caption(), "Problémák");
        // isVisibleTo() gives the button's own state within the form, which is valid even though
        // the form has not been shown yet.
        EXPECT_TRUE(static_cast<TProblemakForm*>(f)->btnBezaras->isVisibleTo(f));
        // Esc is "Bezárás"
        f->show();
        QTest::keyClick(f, Qt::Key_Escape);
        EXPECT_EQ(f->ModalResult(), mrCancel);
        f->hide();
        return mrCancel;
    });
    TaskaProblemakMegjelenitese(2, true);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

}  // namespace

}  // namespace test_problemak
