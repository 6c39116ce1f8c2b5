// Template letters: rendering per template code on a seeded job bag against
// golden pages, the subject, the template master and the sending dialog
// through the real windows on the test server.
#include "communication/letters/dmsablonlevel.h"
#include "communication/letters/sablonlevelkuldes.h"
#include "communication/letters/sablonleveltorzs.h"
#include "communication/mail/tervixemail.h"
#include "costing/editor/amod.h"
#include "costing/editor/getchecklist.h"
#include "costing/editor/kalkszerkesztoinit.h"

#include "framework/tervixcommontools.h"
#include "framework/tervixjogok.h"
#include "framework/tervixquery.h"
#include "platform/core/sysutils.h"
#include "platform/db/pgconnection.h"
#include "platform/gui/dialogs.h"
#include "tests/support/golden.h"
#include "tests/support/businesssuite.h"
#include "ui/framedbhtmleditor.h"
#include "platform/editors/editors.h"
#include "ui/htmleditor.h"
#include "ui/mtetel.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace test_sablonlevel {

namespace {

// The name is relative to the golden directory of these tests, and the text is handed over as
// UTF-8 bytes, so accented letters count in the comparison.
void GoldenEgyezik(const QString& name, const QString& text)
{
    tvxtest::ExpectGolden("tests/communication/golden/" + name, text.toUtf8());
}

// The seeded job bag 500 (category 1 and 2 data), its contacts, dispatch
// rows, invoice items and to-dos; templates 1-8 in groups 9001 and 9002.
const char* const KSeed = R"SQL(
delete from felhasznalo where kod between 950 and 952;
insert into felhasznalo (kod, userkod, nev, alairas) values
 (950, 'teszt', 'Teszt Elek', '<P><B>Teszt Elek</B><BR>nyomdavezető</P>'),
 (951, 'kiss', 'Kiss & Fia', null), (952, 'nagy', 'Nagy Béla', null);
insert into allapot (kod, nev) values (3, 'Gyártásban') on conflict do nothing;
insert into termekdij (kod, nev) values (7, 'Papír <csomagolás>');
insert into partner (code, company, email, szamlaemail, tel) values
 (600, 'Kovács & <Társa> Kft.', 'info@kovacs.hu', 'penzugy@kovacs.hu', '+36 1 111');
insert into nev (kod, partner, nev, email, beosztas) values
 (701, 600, 'Szabó "Pista" István', 'szabo@kovacs.hu', 'beszerző'),
 (702, 600, 'Tóth Éva', 'toth@kovacs.hu', 'grafikus'),
 (703, 600, 'Horváth Jenő', '', 'raktáros'),
 (704, 600, 'Varga Ilona', 'varga@kovacs.hu', 'titkárnő');
insert into taska (szam, taskaszam, cim, allapot, partner, nev, ertnev, anyaglenev, impnev, userkod, rendszam,
  anyagle, szallitas, reszdatum, imphatarido, nyomasd, meretx, merety, fizmod, termekdij,
  szamlazni, ear, td, tdsuly, afa)
 values (500, '26/0042', 'Katalógus <2027>', 3, 600, 701, 703, 702, 701, 950, 'R-77',
  '2026-12-01', '2026-12-20 14:00', null, '2026-12-05 09:30', '2026-12-10', 210, 297, 2, 7,
  1000, 12.5, 30, 2.5, 27);
insert into munka (kod, taska, ajanlat, verzio, pld, oldal, kottipus, suly) values
 (800, 500, 321, 2, 1000, '4+32', 3, 0.25);
insert into taskatobblet (taska, mennyiseg) values (500, 50);
insert into taskaimprimalo (taska, nev) values (500, 704);
insert into szallit (taskaszam, tipus, datum, ceg, isz, varos, utca, pld) values
 (500, 1, '2026-12-20 14:00', 'Kovács & <Társa> Kft.', '1111', 'Budapest', 'Fő utca 1.', 800),
 (500, 3, '2026-12-21 08:00', 'Nem látszik', '2222', 'Vác', 'Mellék utca 2.', 5),
 (500, 2, '2026-12-22 10:15', 'Raktár', '3333', 'Eger', 'Ipari út 9.', 200);
insert into szamla (taska, db, netto, afa) values (500, 2, 1000, 27), (500, 1, 333.33, 5);
insert into taskatodo (taska, tipus, allapot) values (500, 1, 0), (500, 3, 1), (500, 4, 3);
insert into tervixszotar (kod, szuro, nev, kategoria) values
 (9001, 'sablonlevel', 'Gyártás', 1), (9002, 'sablonlevel', 'CTP', 2), (9003, 'sablonlevel', 'Üres', 1);
insert into sablonlevel (kod, csoport, nev, memo, html, datumformatum, targy) values
 (1, 9001, 'Minden mező', '<P>{{Táskaszám}} | {{Megrendelő}} | {{Munka címe}} | {{Kontakt neve}} | {{Rendelési szám}}'
  || ' | {{Kalkuláció száma}}<BR>{{Anyagleadás}} | {{Szállítás}} | {{Imprimálás határidő}} | {{Részszállítás}}'
  || ' | {{Nyomás kezdete}}<BR>{{Példányszám}} | {{Méret}} | {{Terjedelem}} | {{Kötészet}} | {{Terméksúly}}'
  || ' | {{Többletpéldány}} | {{Állapot}} | {{Termékdíjkategória}} | {{Gyekes}} | {{Fizetési mód}}'
  || '<BR>{{Felhasználó}}<BR>{{Diszpó lista}}<BR>{{Probléma lista}}<BR>{{Felhasználó - aláírás}}'
  || '<BR>{{Bruttó ár}}</P>', true, 'éééé.hh.nn.', 'Értesítés {{Munka címe}} & {{Megrendelő}}'),
 (2, 9001, 'Sima szöveg', 'Kedves {{Kontakt neve}}!' || chr(13) || chr(10) || 'A munka: {{Munka címe}}', false, '',
  '{{Táskaszám}} kész'),
 (3, 9001, 'Div', '<DIV>Nincs helyőrző</DIV>', true, 'yyyy.mm.dd', 'Tárgy'),
 (4, 9001, 'Kisbetű', '<P>{{táskaszám}} / {{Táskaszám}} / {{TÁSKASZÁM}}</P>', true, 'yyyy.mm.dd', ''),
 (5, 9001, 'Csak kisbetű', '<P>{{táskaszám}} {{Méret}}</P>', true, 'yyyy.mm.dd', ''),
 (6, 9002, 'CTP', '<P>{{Táskaszám}} | {{Anyagleadás kontakt neve}} | {{Imprimálás kontakt neve}}'
  || ' | {{Imprimálás határidő}} | {{Állapot}} | {{Gyekes}}</P>', true, 'nn/hh/éééé', 'CTP {{Táskaszám}}'),
 (7, 9001, 'Üres formátum', '<P>{{Szállítás}} | {{Anyagleadás}} | {{Imprimálás határidő}}</P>', true, '', '');
select setval('sablonlevel_kod_seq', 100);
)SQL";

// Fixture for letters, template master and sending dialog. SetUp changes process-wide state
// (headers, installation data, user rights, the category in the shared data module) and seeds job
// bag 500; TearDown puts back the headers, clears the rights and deletes the seeded users. The
// tests then change single rows of the seed with SQL, so a change in the seed can alter expected
// values far from it.
class SablonLevel : public tvxtest::BusinessSuite {
protected:
    void SetUp() override
    {
        // The copy has to be taken before ceg1 is overwritten below, as TearDown restores the
        // headers from it.
        FHeaders = TervixCommonTools::Headers;
        TervixCommonTools::Nyomda.nev = "Próba Nyomda";
        TervixCommonTools::Nyomda.LegyenRobotEmail = false;
        TervixCommonTools::Headers.ceg1 = "fejlec.png";
        // With this right the sending test finds cxButton2 enabled; the chooser test clears the
        // set and finds it disabled.
        TervixJogok::FelhasznaloJogai() = {2};
        // The seed starts by deleting users 950 to 952, because felhasznalo is not among the
        // tables of FEmpty and rows left by an interrupted run would still be there.
        Db().Exec(QString::fromUtf8(KSeed));
        // The data module is shared by the tests, and some of them switch it to category 2.
        // Setting it here keeps the result independent of the order in which they run.
        dmSablonLevel::SablonLevelData()->SabKateg = 1;
        KalkSzerkesztoInit::Initialization();
    }
    // The check-list dialog of the problem list, once: its items recorded,
    // all ticked; on Ok the user keeps the second one, else cancels.
    void Valasztas(TDialogScript& Script, bool Ok)
    {
        // The handler runs later, when the dialog opens, so Ok is captured by value: the parameter
        // is gone by then. The fixture outlives the script, which makes capturing this possible.
        Script.ExpectForm("TGetCheckListForm", [this, Ok](TForm* f) {
            auto* w = static_cast<TGetCheckListForm*>(f);
            QStringList t;
            for (int i = 0; i < w->SelectList->count(); ++i) {
                t << w->SelectList->item(i)->text();
                EXPECT_EQ(w->SelectList->item(i)->checkState(), Qt::Checked);
            }
            // The items are recorded before the decision about Ok, so a cancelled dialog leaves an
            // entry too. One entry is added per opening, and the size of FCheckList tells how
            // often the user was asked.
            FCheckList << t;
            if (!Ok)
                return mrCancel;
            // With the seeded to-dos this drops "Anyagleadás" and leaves "Szállítási lista" ticked
            // for the letter.
            w->SelectList->item(0)->setCheckState(Qt::Unchecked);
            // The result is read back from the window after the click, so the dialog's own Ok
            // handling is part of the test.
            w->btnOk->click();
            return w->ModalResult();
        });
    }
    void TearDown() override
    {
        TervixCommonTools::Headers = FHeaders;
        TervixJogok::FelhasznaloJogai().clear();
        // Needed besides FEmpty, whose table list does not contain felhasznalo.
        Db().Exec("delete from felhasznalo where kod between 950 and 952");
    }
    TSablonLevelData* D() { return dmSablonLevel::SablonLevelData(); }
    QList<QStringList> FCheckList;
    tvxtest::TInstallationScope FNyomda{7};
    // The name differs from the 'Teszt Elek' stored for user 950, so a page shows which of the two
    // sources a value came from. The brackets show how it is escaped.
    tvxtest::TUserScope FUser{950, QStringLiteral("Teszt <Elek>")};
    TervixCommonTools::THeaders FHeaders;
    // This lists the tables filled by the seed except felhasznalo. A table newly added to the seed
    // has to be added here as well, or be cleaned by hand in TearDown, otherwise its rows reach
    // the next test.
    tvxtest::TTruncateEachTest FEmpty{
        Db(), {"sablonlevel", "tervixszotar", "taska", "munka", "partner", "nev", "szallit", "szamla", "taskatodo",
               "taskatobblet", "taskaimprimalo", "termekdij", "allapot"}};
};

TEST_F(SablonLevel, EachTemplateRendersItsGoldenPage)
{
    // Kateg has to fit the group of the template: template 6 belongs to group 9002 of category 2,
    // the others to group 9001 of category 1. Kontakt is given for template 2 alone, with brackets
    // in it to bring escaping into the golden page.
    struct Eset {
        int Kateg;
        int Sablon;
        const char* Kontakt;
        const char* Golden;
    } esetek[] = {
        {1, 1, "", "sablonlevel_1_minden_mezo.html"},
        {1, 2, "Új <Kontakt>", "sablonlevel_2_sima_szoveg.html"},
        {1, 3, "", "sablonlevel_3_div.html"},
        {1, 4, "", "sablonlevel_4_kisbetu.html"},
        {1, 5, "", "sablonlevel_5_csak_kisbetu.html"},
        {2, 6, "", "sablonlevel_6_ctp.html"},
        {1, 7, "", "sablonlevel_7_ures_formatum.html"},
    };
    TDialogScript lista;
    // The script must be in place before the first rendering, because template 1 opens the modal
    // check list while it is being rendered.
    Valasztas(lista, true);
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.Golden);
        D()->SabKateg = e.Kateg;
        GoldenEgyezik(e.Golden, D()->RenderTaskaLevel(500, e.Sablon, QString::fromUtf8(e.Kontakt)));
    }
    // Only the template with the problem list asked, once, with the open to-dos.
    EXPECT_TRUE(lista.Ok()) << lista.Report().toStdString();
    // Job bag 500 has to-dos in states 0, 1 and 3. The first two are offered, and the one in state
    // 3 (type 4) is not.
    EXPECT_EQ(FCheckList, QList<QStringList>({{"Anyagleadás", "Szállítási lista"}}));
}

TEST_F(SablonLevel, SubjectIsPlainTextAndGetsTheJobBagNumberForTheRobot)
{
    // For the robot the number is appended unless the subject has it already. Template 2 renders
    // "{{Táskaszám}} kész" to "T:26/0042 kész" and gets no second number, while template 4 has an
    // empty subject and ends up as the suffix alone, with its leading blank.
    struct Eset {
        bool Robot;
        int Sablon;
        const char* Targy;
    } esetek[] = {
        {false, 1, "Értesítés Katalógus <2027> & Kovács & <Társa> Kft."},
        {true, 1, "Értesítés Katalógus <2027> & Kovács & <Társa> Kft. (T:26/0042)"},
        {true, 2, "T:26/0042 kész"},
        {true, 4, " (T:26/0042)"},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.Targy);
        TervixCommonTools::Nyomda.LegyenRobotEmail = e.Robot;
        TervixCommonTools::Nyomda.RobotEmail = "robot@proba.hu";
        EXPECT_EQ(D()->RenderTaskaTargy(500, e.Sablon).toStdString(), e.Targy);
    }
    // Robot copies wanted but no robot address: no suffix.
    TervixCommonTools::Nyomda.RobotEmail.clear();
    // LegyenRobotEmail is still true from the last row of the table, so the missing suffix is due
    // to the empty address. A new last row with Robot false would take the point out of this
    // check.
    EXPECT_EQ(D()->RenderTaskaTargy(500, 4), "");
}

TEST_F(SablonLevel, TodayAndMissingTemplateOrJobBag)
{
    Db().Exec("insert into sablonlevel (kod, csoport, nev, memo, datumformatum) values"
              " (20, 9001, 'Ma', '<P>{{Dátum}}</P>', 'éééé-hh-nn')");
    // The template writes the format with Hungarian letters, 'éééé-hh-nn', where hh is the month
    // and nn the day. The expected text is the same date in the "yyyy-mm-dd" form.
    const QString ma = FormatDateTime("yyyy-mm-dd", Date());
    EXPECT_TRUE(D()->RenderTaskaLevel(500, 20, QString()).contains("<P>" + ma + "</P></BODY>"));
    TDialogScript s;
    // The messages are expected in the order of the calls below: the first for template 99, the
    // second for job bag 501, the third for job bag 500 once it points to a state without a row.
    s.Expect("A sablon nem található!", "OK", TDialogScript::Exact);
    s.Expect("A táska/partner nem található!", "OK", TDialogScript::Exact);
    s.Expect("A táska/partner nem található!", "OK", TDialogScript::Exact);
    EXPECT_EQ(D()->RenderTaskaLevel(500, 99, QString()), "");
    EXPECT_EQ(D()->RenderTaskaLevel(501, 1, QString()), "");
    // A job bag without its state row fails the inner join.
    Db().Exec("update taska set allapot = 4 where szam = 500");
    // The seed creates state 3 but not state 4, so the job bag row exists and is still reported as
    // not found. The subject goes through the same check as the letter.
    EXPECT_EQ(D()->RenderTaskaTargy(500, 1), "");
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_TRUE(FCheckList.isEmpty());
}

// Invoice items whose products of doubles land a hair below or above x.49
// (19.74 x 50 x 1.27 = 1253.4899999999998, 0.71 x 19 = 13.489999999999998):
// the exact 1253.49 and 13.49 go to the even neighbours 1254 and 14. The
// head gives 15 970 (12 575 x 1.27 = 15 970.25).
TEST_F(SablonLevel, GrossPriceIsTheExactSumRoundedWhereItIsTruncated)
{
    // The seeded invoice items are removed first so that these two alone are added to the price of
    // the job bag. Its 12 575 agrees with the seeded row: 1000 x 12.5 + 30 x 2.5.
    Db().Exec("delete from szamla;"
              "insert into szamla (taska, db, netto, afa) values (500, 50, 19.74, 27), (500, 19, 0.71, 0);"
              "insert into sablonlevel (kod, csoport, nev, memo, datumformatum) values"
              " (21, 9001, 'Ár', '<P>{{Bruttó ár}}</P>', '')");
    // The parts add up to 15 970 + 1254 + 14 = 17 238. Cutting the two items to whole numbers
    // would give 1253 and 13, and a total of 17 236. The second rendering is evaluated on failure,
    // for the message.
    EXPECT_TRUE(D()->RenderTaskaLevel(500, 21, QString()).contains("<P>17 238,00</P>"))
        << D()->RenderTaskaLevel(500, 21, QString()).toStdString();
}

// A value holding another placeholder's text is not expanded again, in the
// body and in the subject.
TEST_F(SablonLevel, ValuesAreNotReadAsPlaceholders)
{
    // The values form a chain: the company holds the placeholder of the title, and the title holds
    // that of the job bag number. Replacing one name after the other over the whole text could
    // turn {{Megrendelő}} into the title and then into T:26/0042.
    Db().Exec("update partner set company = '{{Munka címe}}' where code = 600;"
              "update taska set cim = '{{Táskaszám}} <x>' where szam = 500;"
              "insert into sablonlevel (kod, csoport, nev, memo, datumformatum, targy) values"
              " (22, 9001, 'Érték', '<P>{{Megrendelő}} / {{Munka címe}}</P>', '', '{{Megrendelő}} / {{Munka címe}}')");
    EXPECT_TRUE(D()->RenderTaskaLevel(500, 22, QString()).contains("<P>{{Munka címe}} / {{Táskaszám}} &lt;x&gt;</P>"))
        << D()->RenderTaskaLevel(500, 22, QString()).toStdString();
    // The title's "<x>" is escaped in the body but stays as it is here, since a subject is plain
    // text.
    EXPECT_EQ(D()->RenderTaskaTargy(500, 22), "{{Munka címe}} / {{Táskaszám}} <x>");
}

TEST_F(SablonLevel, ProblemListIsEmptyWithoutOpenToDosOrWhenCancelled)
{
    // The brackets around the placeholder make an empty list visible as exactly "[]".
    Db().Exec("update sablonlevel set memo = '<P>[{{Probléma lista}}]</P>' where kod = 1");
    // State 4 does not count as open, so the letter is rendered without asking. The later update
    // to 0 opens the three to-dos again.
    Db().Exec("update taskatodo set allapot = 4");
    EXPECT_TRUE(D()->RenderTaskaLevel(500, 1, QString()).contains("<P>[]</P>"));
    EXPECT_TRUE(FCheckList.isEmpty());
    Db().Exec("update taskatodo set allapot = 0");
    TDialogScript lista;
    Valasztas(lista, false);
    EXPECT_TRUE(D()->RenderTaskaLevel(500, 1, QString()).contains("<P>[]</P>"));
    EXPECT_TRUE(lista.Ok()) << lista.Report().toStdString();
    // One recorded dialog proves that the list was offered this time, so the empty brackets come
    // from the cancel and not from a lack of to-dos.
    EXPECT_EQ(FCheckList.size(), 1);
}

TEST_F(SablonLevel, DispatchTableOfAllTypesAndOfNone)
{
    // The query reads the three seeded dispatch rows without a filter on tipus, so the row of type
    // 3 is among them. The order by keeps the table rows in the order of the golden file.
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
        nullptr, "select datum, to_char(datum, 'HH24:MI') as ido, ceg, isz, varos, utca, pld, 'db' as me, tipus"
                 " from szallit order by datum"));
    q->Open();
    GoldenEgyezik("diszpotabla_minden_tipus.html",
                  dmSablonLevel::DiszpoTablaHTML(q.get(), true, "Date", "Address", "Qty"));
    // "where false" gives a result with columns but no rows. The expected text is empty, so no
    // heading is written for an empty table.
    std::unique_ptr<TTervixQuery> ures(CreateTervixQuery(nullptr, "select * from szallit where false"));
    ures->Open();
    EXPECT_EQ(dmSablonLevel::DiszpoTablaHTML(ures.get(), true, "Date", "Address", "Qty"), "");
}

// ------------------------------------------------------------------ template master

TEST_F(SablonLevel, MasterEnablesByGroupAndRefusesToDeleteAGroupInUse)
{
    TDialogScript s;
    s.ExpectForm("TSablonLevelTorzsForm", [](TForm* f) {
        auto* w = static_cast<TSablonLevelTorzsForm*>(f);
        // Groups 9001 and 9003 are of category 1; 9002 is of category 2 and is not offered.
        EXPECT_EQ(w->CbCsoport->count(), 2);
        EXPECT_EQ(w->lbSablonok->count(), 27);
        EXPECT_EQ(w->lbSablonok->item(0)->text(), "{{Táskaszám}}");
        // Group 9003 has no templates. Editing, deleting and preview need a current template and
        // are off, whereas a new one can be added to an empty group.
        w->CbCsoport->setCurrentIndex(w->CbCsoport->findText("Üres"));
        EXPECT_FALSE(w->lcAdatok->isEnabled());
        EXPECT_FALSE(w->btnTorles->isEnabled());
        EXPECT_FALSE(w->btnElonezet->isEnabled());
        EXPECT_TRUE(w->btnUjsablon->isEnabled());
        w->cxButton7Click();   // nothing to insert into
        // The group list editor asks before it deletes; a group in use stays.
        TDialogScript csoportok;
        // A script of its own is needed, set up before cxButton2Click: that call opens the modal
        // list inside the handler of the master window and does not return until the list is
        // closed.
        csoportok.ExpectForm("TAModForm", [](TForm* f) {
            auto* m = static_cast<TAModForm*>(f);
            TDialogScript t;
            // The group in use is refused with a message and no question. The question belongs to
            // the second deletion, that of group 9003.
            t.Expect("Az adott tétel használatban van, ezért nem törölhető!", "OK", TDialogScript::Exact);
            t.Expect("Valóban törli a kiválasztott sort?", "Igen", TDialogScript::Exact);
            // The delete button works on the current row of the list, so each click is preceded by
            // a Locate. Checking its result keeps a missed row from turning into the deletion of
            // another group.
            EXPECT_TRUE(m->FLista->Locate("kod", 9001));
            m->btnTorles->click();
            EXPECT_TRUE(m->FLista->Locate("kod", 9003));
            m->btnTorles->click();
            EXPECT_TRUE(t.Ok()) << t.Report().toStdString();
            // The deletion is already done at this point: the list is closed with cancel, and
            // still the master window shows one group afterwards.
            return mrCancel;
        });
        w->cxButton2Click();
        EXPECT_TRUE(csoportok.Ok()) << csoportok.Report().toStdString();
        EXPECT_EQ(w->CbCsoport->count(), 1);
        // The selected group "Üres" no longer exists, so the selection has moved to the remaining
        // one and the editing area is enabled again.
        EXPECT_EQ(w->CbCsoport->currentText(), "Gyártás");
        EXPECT_TRUE(w->lcAdatok->isEnabled());
        // Templates 1 to 5 and 7 belong to group 9001; template 6 is in 9002.
        EXPECT_EQ(w->cxGrid1->count(), 6);
        return mrCancel;
    });
    dmSablonLevel::SablonLevelTorzsMegnyitas(1, 500);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(Db().QueryRows("select kod from tervixszotar order by kod"), QStringList({"9001", "9002"}));
}

TEST_F(SablonLevel, MasterWithoutGroupsOffersNoNewTemplate)
{
    // The templates of group 9001 stay in the table, so the disabled controls follow from the
    // missing group and not from a lack of templates.
    Db().Exec("delete from tervixszotar where kategoria = 1");
    TDialogScript s;
    s.ExpectForm("TSablonLevelTorzsForm", [](TForm* f) {
        auto* w = static_cast<TSablonLevelTorzsForm*>(f);
        EXPECT_EQ(w->CbCsoport->count(), 0);
        EXPECT_FALSE(w->btnUjsablon->isEnabled());
        EXPECT_FALSE(w->lcAdatok->isEnabled());
        return mrCancel;
    });
    dmSablonLevel::SablonLevelTorzsMegnyitas(1, 500);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

TEST_F(SablonLevel, MasterEditsInsertsAPlaceholderAndPreviews)
{
    // The second and third windows open while the handler of the first is still running. Their
    // handlers are therefore registered before the master is opened, in the order in which the
    // windows appear.
    TDialogScript s;
    s.ExpectForm("TSablonLevelTorzsForm", [](TForm* f) {
        auto* w = static_cast<TSablonLevelTorzsForm*>(f);
        EXPECT_EQ(w->CbCsoport->currentText(), "CTP");
        // New template: named in the one-field dialog.
        w->btnUjsablonClick();
        // The group holds the seeded template 6 and the one just added, which is now the current
        // row: the fields below show its name.
        EXPECT_EQ(w->cxGrid1->count(), 2);
        EXPECT_EQ(w->cxDBTextEdit1->text(), "Új levél");
        // The test presses no save button. The query at the end finds the format, the subject and
        // the body in the table, so the edits are stored on the way through preview and closing.
        w->cxDBTextEdit2->setText("éééé.hh.nn.");
        w->cxDBTextEdit3->setText("Tárgy {{Táskaszám}}");
        // Row 0 of the placeholder list is {{Táskaszám}}; the next call puts the selected
        // placeholder into the body of the letter.
        w->lbSablonok->setCurrentRow(0);
        w->cxButton7Click();
        w->btnElonezetClick();
        return mrCancel;
    });
    s.ExpectForm("TMTetelForm", [](TForm* f) {
        qobject_cast<TMTetelForm*>(f)->DBEdit1->SetEditingText("Új levél");
        return TModalResult(mrOk);
    });
    s.ExpectForm("THTMLEditorForm", [](TForm* f) {
        auto* w = static_cast<THTMLEditorForm*>(f);
        // The number of job bag 500 in the page shows that the placeholder inserted before was
        // rendered, and that the preview uses the job bag given when the master was opened.
        EXPECT_TRUE(w->FHTMLText.contains("T:26/0042")) << w->FHTMLText.toStdString();
        return mrCancel;
    });
    // The category of the data module is set to the same value as the argument below. SetUp takes
    // it back to 1 for the next test.
    D()->SabKateg = 2;
    dmSablonLevel::SablonLevelTorzsMegnyitas(2, 500);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    // The three columns are joined into one value for a single comparison. PostgreSQL writes the
    // result of the like as "true", and a null in one of the columns would make the whole value
    // null.
    EXPECT_EQ(Db().QueryValue("select datumformatum || '|' || targy || '|' || (memo like '%{{Táskaszám}}%')"
                              " from sablonlevel where nev = 'Új levél'"),
              "éééé.hh.nn.|Tárgy {{Táskaszám}}|true");
}

TEST_F(SablonLevel, MasterPreviewOfAMissingTestJobBagShowsNoPage)
{
    TDialogScript s;
    s.ExpectForm("TSablonLevelTorzsForm", [](TForm* f) {
        static_cast<TSablonLevelTorzsForm*>(f)->btnElonezetClick();
        return mrCancel;
    });
    // The message comes up inside the handler above, during the preview. No editor window is
    // expected after it, so an empty page must not be opened.
    s.Expect("A táska/partner nem található!", "OK", TDialogScript::Exact);
    dmSablonLevel::SablonLevelTorzsMegnyitas(1, 12345);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

// ------------------------------------------------------------------ sending

QAction* MenuPont(QMenu* m, const QString& csoport, const QString& nev)
{
    // The menu has two levels, a submenu per group and the templates in it, and both texts must
    // match exactly. The result is null when the group or the template is missing, which one test
    // uses to show that a group is not offered.
    for (QAction* a : m->actions())
        if (a->menu() && a->text() == csoport)
            for (QAction* b : a->menu()->actions())
                if (b->text() == nev)
                    return b;
    return nullptr;
}

TEST_F(SablonLevel, SendingAsksForATemplateThenOpensTheComposer)
{
    TDialogScript s;
    s.ExpectForm("TSablonLevelKuldesForm", [](TForm* f) {
        auto* w = static_cast<TSablonLevelKuldesForm*>(f);
        // In this mode the dialog sends and returns no choice, so the Ok button is hidden.
        // isVisibleTo answers for the button itself, even when the window is not on the screen.
        EXPECT_FALSE(w->btnOK->isVisibleTo(w));
        EXPECT_TRUE(w->cxButton2->isEnabled());
        // Both calls come before a template is chosen, and each has to end in the message asking
        // for one, expected twice below, without a composer being opened.
        w->cxButton3Click();
        w->cxButton5Click();
        QAction* a = MenuPont(w->Popup, "Gyártás", "Sima szöveg");
        // Group "CTP" is of category 2, and the dialog was opened for category 1.
        EXPECT_EQ(MenuPont(w->Popup, "CTP", "CTP"), nullptr);
        a->trigger();
        EXPECT_EQ(w->cxTextEdit1->text(), "Sima szöveg");
        QStringList jeloltek;
        // The visible text is the name; the item data holds the address and the role. A person can
        // appear once per role, as Tóth Éva does for "Anyagleadás probléma" and "grafikus".
        // Horváth Jenő, also named on the job bag, has no address and is left out.
        for (int i = 0; i < w->cbEmail->count(); ++i)
            jeloltek << w->cbEmail->itemText(i) + " / " + w->cbEmail->itemData(i).toStringList().join(" / ");
        EXPECT_EQ(jeloltek, QStringList({"Szabó \"Pista\" István / szabo@kovacs.hu / Táska kontakt",
                                         "Tóth Éva / toth@kovacs.hu / Anyagleadás probléma",
                                         "Szabó \"Pista\" István / szabo@kovacs.hu / Imprimáló",
                                         "Varga Ilona / varga@kovacs.hu / További imprimáló",
                                         "Tóth Éva / toth@kovacs.hu / grafikus",
                                         "Varga Ilona / varga@kovacs.hu / titkárnő",
                                         "Kovács & <Társa> Kft. / info@kovacs.hu / Központ",
                                         "Kovács & <Társa> Kft. / penzugy@kovacs.hu / Pénzügy"}));
        // The address given by the caller stays in the edit field although it is not among the
        // candidates.
        EXPECT_EQ(w->cbEmail->currentText(), "kezdő@cím.hu");
        w->cbEmail->setCurrentIndex(1);
        // setCurrentIndex does not emit Qt's activated signal as a pick by the user does, so the
        // test calls this method itself. Index 1 is Tóth Éva.
        w->EmailekPozicio();
        w->cxButton5Click();
        return mrCancel;
    });
    s.Expect("Válasszon ki egy sablont!", "OK", TDialogScript::Exact);
    s.Expect("Válasszon ki egy sablont!", "OK", TDialogScript::Exact);
    s.ExpectForm("TTervixEmailForm", [](TForm* f) {
        auto* e = static_cast<TTervixEmailForm*>(f);
        EXPECT_EQ(e->FTipus, "TSK");
        EXPECT_EQ(e->FKod, 500);
        EXPECT_EQ(e->FPartnerKod, 600);
        EXPECT_TRUE(e->FAddRobot);
        // The number comes from the subject of template 2 itself, so it stands there once.
        EXPECT_EQ(e->teTargy->text(), "T:26/0042 kész");
        EXPECT_EQ(e->CimzettSorok(), QStringList({"TO: \"Tóth Éva\" <toth@kovacs.hu>"}));
        // Template 2 is plain text: its line end (CR LF in the seed) becomes "<BR>" with a line
        // break. The greeting names the candidate picked in the dialog, not Szabó, the contact of
        // the job bag.
        EXPECT_TRUE(e->FHTML.contains("<P>\r\nKedves Tóth Éva!<BR>\r\n")) << e->FHTML.toStdString();
        return mrCancel;
    });
    dmSablonLevel::SablonLevelKuldes(1, 500, -1, "kezdő@cím.hu");
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

TEST_F(SablonLevel, ChooserReturnsTheChoiceOnOkAndKeepsTheValuesOnCancel)
{
    TervixJogok::FelhasznaloJogai().clear();
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok);
        TDialogScript s;
        s.ExpectForm("TSablonLevelKuldesForm", [ok](TForm* f) {
            auto* w = static_cast<TSablonLevelKuldesForm*>(f);
            EXPECT_TRUE(w->btnOK->isVisibleTo(w));
            EXPECT_FALSE(w->cxButton2->isEnabled());
            // The dialog finds the name by the code passed in: sablon is 3, the template "Div".
            // The old text in nev is not what is shown.
            EXPECT_EQ(w->cxTextEdit1->text(), "Div");
            MenuPont(w->Popup, "Gyártás", "Kisbetű")->trigger();
            // An address typed in freely is accepted, without being one of the candidates.
            w->cbEmail->setEditText("valaki@mas.hu");
            (ok ? w->btnOK : w->cxButton4)->click();
            return w->ModalResult();
        });
        int sablon = 3;
        QString cim = "elozo@cim.hu", nev = "előző";
        // The last three arguments go in as the current choice and come back as the new one. By
        // then the dialog has a new template and address in both rounds, so the cancel round
        // proves that they reach the caller's variables on Ok alone: 4 and "Kisbetű" against the
        // kept 3 and "előző".
        EXPECT_EQ(dmSablonLevel::SablonLevelValasztas(1, 500, sablon, cim, nev), ok);
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        EXPECT_EQ(sablon, ok ? 4 : 3);
        EXPECT_EQ(cim, ok ? "valaki@mas.hu" : "elozo@cim.hu");
        EXPECT_EQ(nev, ok ? "Kisbetű" : "előző");
    }
}

}  // namespace

}  // namespace test_sablonlevel
