// The calculation editor offscreen on a costed job of ten technologies: the
// part list, the size edit carried to the parts, delete through its
// question and the approval cleared only after a real change; a picture of
// the window.

#include "costing/editor/munka.h"
#include "costing/editor/munkakit.h"
#include "costing/engine/gyekdatamodule.h"
#include "costing/engine/kalkulacioinit.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixjogok.h"
#include "framework/tervixquery.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "platform/gui/dialogs.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/cxtreelist.h"
#include "platform/gui/guitools.h"
#include "tests/costing/engine/kalkdbsuite.h"
#include "tests/support/globalscopes.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QImage>
#include <QMouseEvent>
#include <QRadioButton>
#include <QRegularExpression>

#include <gtest/gtest.h>
#include "hooks/interfaceshooks.h"
#include "hooks/tagszerkesztohooks.h"
#include "platform/core/exceptions.h"
#include "platform/editors/dbcheckbox.h"
#include "ui/cxtervixdbcombobox.h"
#include "ui/frmtvxnotificationmsg.h"

namespace test_munkaform {

namespace {

using TervixCommonTools::Nyomda;

// The costed job 9501 is loaded once for the suite; the tests that need other data insert jobs
// under codes of their own. Two tests open 9501, and the first of them deletes a part, so the
// other relies on nothing but the job being there.
class MunkaFormTest : public kalkteszt::KalkDbSuite {
public:
    // The base set-up runs first because the statements below already need its database, and the
    // costing engine is started after the job and its sizes are in place.
    static void SetUpTestSuite()
    {
        KalkDbSuite::SetUpTestSuite();
        Db().ExecFile(QStringLiteral("tests/costing/engine/golden/ives_technologiak.sql"));
        // Two parts get the job's width of 210 and a third gets 100, so the size test can tell
        // parts that follow the job from one that does not. The ok flag is set so that there is an
        // approval to lose.
        Db().Exec(QStringLiteral("update munka set meretx=210, merety=297, ok=true where kod=9501;"
                                 "update tag set meretx=210 where kod in (95011, 95012);"
                                 "update tag set meretx=100 where kod=95013;"));
        Nyomda.MeretValto = 1000;
        KalkulacioInit::Initialization();
        GetGyekData();
    }
    // Undoes the set-up in reverse: the costing side is taken down while the base suite's database
    // still exists.
    static void TearDownTestSuite()
    {
        KalkLebont();
        KalkDbSuite::TearDownTestSuite();
    }

protected:
    tvxtest::TInstallationScope FNyomda{7};
    tvxtest::TUserScope FUser{950, QStringLiteral("Teszt Elek")};
    tvxtest::TKonstansScope FKonstans;
    // Copied when the fixture is constructed, before SetUp overwrites the shared list of rights,
    // so TearDown can put the original back.
    QList<int> FRegiJogok = TervixJogok::FelhasznaloJogai();

    // The function returns a reference to the shared list, so assigning to it changes the rights
    // that the editor sees. With an empty list a calculation opens read-only, as a later test
    // shows.
    void SetUp() override { TervixJogok::FelhasznaloJogai() = {7}; }
    void TearDown() override { TervixJogok::FelhasznaloJogai() = FRegiJogok; }
};

TEST_F(MunkaFormTest, OpensOnACostedJobAndClearsTheApprovalOnlyAfterAChange)
{
    Nyomda.MeretValto = 1000;
    Szamol(9501);
    ASSERT_GT(Db().QueryValue(QStringLiteral("select nyomas from tag where kod=95011")).toDouble(), 0)
        << "the fixture job is costed";

    TMunkaForm f;
    f.InitMunkaForm();
    // The return value tells whether the job was found and opened, not whether it may be edited;
    // Szerkesztheto answers that.
    ASSERT_TRUE(f.Megnyitas(9501, QStringLiteral("Kalkuláció"), mfmTaska));
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Kalkuláció"));
    EXPECT_TRUE(f.Szerkesztheto());
    EXPECT_EQ(f.qTag->RecordCount(), 10);
    EXPECT_EQ(f.qTag->FieldByName(QStringLiteral("gepnev"))->AsString(), QStringLiteral("digit"));
    EXPECT_TRUE(f.btnTorles->isEnabled());
    EXPECT_FALSE(f.cbOfku->isVisibleTo(&f)) << "the customer edition's only";
    EXPECT_FALSE(f.edVeszteseg->isVisibleTo(&f)) << "the customer edition's only";
    // The tree pointer stays null here. Under installation 489 the same form creates a tree and
    // hides the grid, so code that uses tlTagok has to check it first.
    EXPECT_EQ(f.tlTagok, nullptr) << "the grid lists the parts";

    f.show();
    guitools::ProcessMessages();
    // QImage::save does not create directories, so the path is made first. The messages are
    // processed before the grab so that the shown window has been laid out.
    QDir().mkpath(QStringLiteral(TVX_GALLERY_DIR));
    const QImage kep = f.grab().toImage();
    EXPECT_TRUE(kep.save(QStringLiteral(TVX_GALLERY_DIR "/TMunkaForm_technologiak.png")));

    // The width edit: entered at 210, left at 200.
    f.edMeretx->OnEnter(f.edMeretx);
    // The enter and exit handlers are called directly, in the order a real focus change would
    // trigger them. The width at entry decides which parts follow: 95011 and 95012 stood at 210
    // and become 200, while 95013 at 100 keeps its own size.
    f.edMeretx->SetEditingText(QStringLiteral("200"));
    f.edMeretx->OnExit(f.edMeretx);
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select kod || ':' || meretx from tag where kod in (95011, 95012, 95013)"
                                            " order by kod")),
              (QStringList{"95011:200", "95012:200", "95013:100"}));

    {
        TDialogScript script;
        script.Expect(QStringLiteral("Valóban törölni kívánja a kiválasztott tagot?"), QStringLiteral("Nem"));
        // The click does not return until the question is answered, so the script with its answer
        // has to exist beforehand.
        f.btnTorlesClick();
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
    EXPECT_EQ(f.qTag->RecordCount(), 10);
    EXPECT_FALSE(f.Szerkesztes().Valtozott()) << "a size edit is no part change, a No no delete";
    {
        TDialogScript script;
        script.Expect(QStringLiteral("Valóban törölni kívánja a kiválasztott tagot?"), QStringLiteral("Igen"));
        f.btnTorlesClick();
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
    EXPECT_EQ(f.qTag->RecordCount(), 9);
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select count(*) from tag where kod=95011")), QStringLiteral("0"));
    f.Bezaras();
    // The size edit alone left Valtozott false; the confirmed delete is the change that lets
    // closing reset ok to false. The cast to float8 gives a plain 200 without trailing zeros.
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select ok::text || ':' || meretx::float8 from munka where kod=9501")),
              QStringList{"false:200"});
    f.hide();
}

TEST_F(MunkaFormTest, TheLoadingNoticeIsShownAndHiddenAlsoWhenTheLoadFails)
{
    // GetMunkaForm keeps one shared editor. Freeing it first forces the next call to build a new
    // one and so to reach the hook.
    Munka::MunkaFormFelszabaditas();
    const auto regi = TagSzerkesztoHooks.TechnologiakRegisztralasaProc;
    QString szoveg;
    bool lathato = false;
    // Runs in the middle of building the editor. It records the state of the notice at that moment
    // and then throws to make the build fail; the pointer is tested because the notice form may
    // not exist yet.
    TagSzerkesztoHooks.TechnologiakRegisztralasaProc = [&](TMunkaForm&) {
        Tfrm_TvxNotificationMsg* n = frmTvxNotificationMsg::NotificationMsgForm();
        lathato = n && n->isVisible();
        szoveg = n ? n->cxLabel1->text() : QString();
        throw Exception(QStringLiteral("regisztráció"));
    };
    EXPECT_THROW(Munka::GetMunkaForm(), Exception);
    // Restored at once, since the lambda holds references to locals of this test and the second
    // GetMunkaForm call below has to register the technologies normally.
    TagSzerkesztoHooks.TechnologiakRegisztralasaProc = regi;
    EXPECT_TRUE(lathato);
    EXPECT_EQ(szoveg, QStringLiteral("Technológiák hozzáadása..."));
    // The notice form itself survives the failure and is merely hidden, so the pointer must be
    // valid before its visibility is asked.
    ASSERT_NE(frmTvxNotificationMsg::NotificationMsgForm(), nullptr);
    EXPECT_FALSE(frmTvxNotificationMsg::NotificationMsgForm()->isVisible()) << "hidden after the failure";

    // The next call builds the editor again.
    TMunkaForm* f = Munka::GetMunkaForm();
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(frmTvxNotificationMsg::NotificationMsgForm()->isVisible());
    ASSERT_TRUE(f->Megnyitas(9501, QString(), mfmTaska));
    f->show();
    guitools::ProcessMessages();
    // The focus may rest on the edit itself or on a widget inside it, so both are accepted.
    EXPECT_TRUE(f->focusWidget() == f->edMeretx || f->edMeretx->isAncestorOf(f->focusWidget()));
    f->hide();
    // Frees the shared editor again so that it does not outlive the test.
    Munka::MunkaFormFelszabaditas();
}

TEST_F(MunkaFormTest, CategoryCombosAndNumberingFollowTheInstallationAndFlag21)
{
    Db().Exec(QStringLiteral("insert into munka (kod, ajanlat) values (9611, 1)"));
    // Each row gives an installation code, flag 21 and which of the three controls should show.
    // Installation 7 without the flag shows none and with it the size category; 431 shows the
    // paper category, 5060 with the flag shows both, and 238 and 240 show the numbering.
    struct Eset {
        int kod;
        bool flag21;
        bool meret, papir, sorszam;
    } esetek[] = {{7, false, false, false, false},  {7, true, true, false, false},   {431, false, false, true, false},
                  {5060, true, true, true, false}, {238, false, false, false, true}, {240, false, false, false, true}};
    for (const Eset& c : esetek) {
        SCOPED_TRACE(std::to_string(c.kod) + (c.flag21 ? " flag 21" : ""));
        Nyomda.kod = c.kod;
        // The flags are global, so they are copied, replaced and put back. They need to hold only
        // while the form is constructed and initialised: the visibility checked later still
        // follows them after the restore.
        const TTechnologiak regi = Technologiak;
        Technologiak = {};
        Technologiak[21] = c.flag21;
        TMunkaForm f;
        f.InitMunkaForm();
        Technologiak = regi;
        ASSERT_TRUE(f.Megnyitas(9611, QString(), mfmAjanlat));
        EXPECT_EQ(f.cbMeretkateg->isVisibleTo(&f), c.meret);
        EXPECT_EQ(f.cbPapirkateg->isVisibleTo(&f), c.papir);
        EXPECT_EQ(f.chSorszamozas->isVisibleTo(&f), c.sorszam);
        EXPECT_EQ(f.chSorszamozas->isVisibleTo(&f), f.btnKotforma->isVisibleTo(&f));
        EXPECT_EQ(f.cbMeretkateg->Items(), (QStringList{"B4", "A4", "B5", "A5"}));
        EXPECT_EQ(f.cbPapirkateg->Items(), (QStringList{"", "1", "2", "3", "4"}));
        // Index 3 means different things in the two lists: A5 in the size list, but 3 in the paper
        // list, whose first entry is blank.
        if (c.meret)
            f.cbMeretkateg->SetItemIndex(3);
        if (c.papir)
            f.cbPapirkateg->SetItemIndex(3);
        if (c.sorszam)
            f.chSorszamozas->SetChecked(true);
        f.Bezaras();
        // concat_ws leaves out nulls, so the expected list drops its blank entries before joining.
        // Installation 5060 gives A5|3|false, and 7 without the flag gives just false, because the
        // numbering column is never null here.
        EXPECT_EQ(Db().QueryValue(QStringLiteral("select concat_ws('|', meretkateg, papirkateg, sorszamozas::text) from munka "
                                                 "where kod=9611")),
                  QStringList({c.meret ? "A5" : "", c.papir ? "3" : "", c.sorszam ? "true" : "false"})
                      .filter(QRegularExpression(QStringLiteral(".+")))
                      .join(u'|'));
        // The cases share one job, so its fields are reset; otherwise a value saved by one case
        // would turn up in the next, where the control is hidden.
        Db().Exec(QStringLiteral("update munka set meretkateg=null, papirkateg=null, sorszamozas=false where kod=9611"));
    }
}

TEST_F(MunkaFormTest, TheBindingTypeComboListsItsPickListAndWritesTheField)
{
    // One row holds the whole pick list, keyed by table and field name, with one entry per line.
    // The escapes are already real line breaks when the statement reaches the server.
    Db().Exec(QStringLiteral("insert into munka (kod, ajanlat) values (9612, 1);"
                             "insert into listak (mezo, lista) values ('munka.kottipus', E'Ragasztott\r\nSpirál')"));
    std::unique_ptr<TTervixQuery> listak(CreateTervixQuery(nullptr, QStringLiteral("select * from listak")));
    listak->Open();
    // A static pointer that the combo boxes read while the job is opened. It is cleared before the
    // query goes out of scope, and the entries checked afterwards show that the combo no longer
    // needs it.
    cxTervixDBComboBox::ListakDataSet = listak.get();
    TMunkaForm f;
    f.InitMunkaForm();
    ASSERT_TRUE(f.Megnyitas(9612, QString(), mfmAjanlat));
    cxTervixDBComboBox::ListakDataSet = nullptr;
    EXPECT_EQ(f.cbKottipus->Items(), (QStringList{"Ragasztott", "Spirál"}));
    EXPECT_EQ(f.findChild<QLabel*>(QStringLiteral("lblKottipus"))->text(), QStringLiteral("Kötészet"));
    f.cbKottipus->SetItemIndex(1);
    // Closing is what saves the choice: the new value is read from the table only after Bezaras.
    f.Bezaras();
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select kottipus from munka where kod=9612")), QStringLiteral("Spirál"));
}

TEST_F(MunkaFormTest, AKitComponentShowsItsCountGroupInPlaceOfTheQuantity)
{
    // Job 9613 carries -99 in both ajanlat and taska and is shown as a kit component; 9614 is an
    // ordinary quote for comparison.
    Db().Exec(QStringLiteral("insert into munka (kod, ajanlat, taska, pld) values (9613, -99, -99, 500), (9614, 1, 0, 500)"));
    TMunkaForm f;
    f.InitMunkaForm();
    ASSERT_TRUE(f.Megnyitas(9614, QString(), mfmAjanlat));
    EXPECT_TRUE(f.grpMennyiseg->isVisibleTo(&f));
    EXPECT_FALSE(f.grpKitDb->isVisibleTo(&f));
    // The same form is opened again on the other job, so the two groups must swap on every opening
    // and not just when the form is built.
    ASSERT_TRUE(f.Megnyitas(9613, QString(), mfmAjanlat));
    EXPECT_FALSE(f.grpMennyiseg->isVisibleTo(&f));
    EXPECT_TRUE(f.grpKitDb->isVisibleTo(&f));
    ASSERT_EQ(f.rgMunFixpld->ItemCount(), 2);
    EXPECT_EQ(f.rgMunFixpld->RadioButton(0)->text(), QStringLiteral("db/kit"));
    EXPECT_EQ(f.rgMunFixpld->RadioButton(1)->text(), QStringLiteral("db"));
    f.edMunDb->SetEditingText(QStringLiteral("3"));
    // The second button, db, stores true in mun_fixpld; together with the count this gives 3|true.
    f.rgMunFixpld->RadioButton(1)->click();
    f.Bezaras();
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select mun_db || '|' || mun_fixpld from munka where kod=9613")),
              QStringLiteral("3|true"));
}

TEST_F(MunkaFormTest, ColumnsAndGroupsFollowContextAndInstallation)
{
    Db().Exec(QStringLiteral("insert into munka (kod, ajanlat) values (9615, 1)"));
    // Two independent influences are crossed. The context mfmAutokalk hides the quantity, title
    // button, paper and surface columns and allows grouping. Installations 5099 and 6078 replace
    // the page column with thickness and pieces and change the weight caption, whatever the
    // context.
    struct Eset {
        int kod;
        TMunkaFormMod mod;
        bool mennyiseg, cimGomb, anyag, felulet, csoportok, oldal, csomagolas;
        const char* suly;
    } esetek[] = {{7, mfmAjanlat, true, true, true, false, false, true, false, "g/m2"},
                  {7, mfmTaska, true, true, true, false, false, true, false, "g/m2"},
                  {7, mfmAutokalk, false, false, false, true, true, true, false, "g/m2"},
                  {5099, mfmAjanlat, true, true, true, false, false, false, true, "Súly/Sűrűség"},
                  {6078, mfmAutokalk, false, false, false, true, true, false, true, "Súly/Sűrűség"}};
    for (const Eset& c : esetek) {
        SCOPED_TRACE(std::to_string(c.kod) + " context " + std::to_string(int(c.mod)));
        // The installation code is set before the form is made, and every case gets a new form, so
        // no layout carries over from the case before.
        Nyomda.kod = c.kod;
        TMunkaForm f;
        f.InitMunkaForm();
        ASSERT_TRUE(f.Megnyitas(9615, QString(), c.mod));
        EXPECT_EQ(f.grpMennyiseg->isVisibleTo(&f), c.mennyiseg);
        EXPECT_EQ(f.btnCim->isVisibleTo(&f), c.cimGomb);
        EXPECT_EQ(f.colPapirnev->Visible(), c.anyag);
        EXPECT_EQ(f.colPapirsuly->Visible(), c.anyag);
        EXPECT_EQ(f.colPapirsuly->Caption(), QString::fromUtf8(c.suly));
        EXPECT_EQ(f.colFelulet->Visible(), c.felulet);
        // Grouping, sorting and filtering are switched together with the group-by box, so a change
        // to one of them has to keep the other three in step.
        EXPECT_EQ(f.TableView1->OptionsView().GroupByBox(), c.csoportok);
        EXPECT_EQ(f.colPapirnev->Options.Grouping, c.csoportok);
        EXPECT_EQ(f.colPapirnev->Options.Sorting, c.csoportok);
        EXPECT_EQ(f.colPapirnev->Options.Filtering, c.csoportok);
        EXPECT_EQ(f.colOldal->Visible(), c.oldal);
        // This caption, like the two checked below, is the same in every case, even where its
        // column is hidden.
        EXPECT_EQ(f.colOldal->Caption(), QStringLiteral("Terjedelem"));
        EXPECT_EQ(f.colPapirz->Visible(), c.csomagolas);
        EXPECT_EQ(f.colDb->Visible(), c.csomagolas);
        EXPECT_EQ(f.colPapirz->Caption(), QStringLiteral("Vastagság"));
        EXPECT_EQ(f.colDb->Caption(), QStringLiteral("Db/termék"));
    }
}

TEST_F(MunkaFormTest, InAJobBagTheTitleEditsTheJobBagsRow)
{
    // The job bag and the calculation get different titles, so the text in the edit shows which
    // row it is bound to.
    Db().Exec(QStringLiteral("insert into taska (szam, cim) values (9616, 'Táska cím');"
                             "insert into munka (kod, taska, cim) values (9616, 9616, 'Kalkuláció cím')"));
    // Declared before the form and therefore destroyed after it, because the title edit works on
    // this data set while the form is open.
    std::unique_ptr<TTervixQuery> taska(CreateTervixQuery(nullptr, QStringLiteral("select * from taska where szam=9616"),
                                                          true, QStringLiteral("szam")));
    taska->Open();
    TMunkaForm f;
    f.InitMunkaForm();
    ASSERT_TRUE(f.Megnyitas(9616, QString(), mfmTaska, taska.get()));
    EXPECT_EQ(f.edCim->EditingText(), QStringLiteral("Táska cím"));
    f.edCim->SetEditingText(QStringLiteral("Új cím"));
    // The job bag's data set belongs to the caller, so the test posts the new title itself and
    // does not leave it to Bezaras.
    taska->Post();
    f.Bezaras();
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select cim from taska where szam=9616")), QStringLiteral("Új cím"));
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select cim from munka where kod=9616")), QStringLiteral("Kalkuláció cím"));

    // Without the job bag's data set, and in quote context, the calculation's.
    ASSERT_TRUE(f.Megnyitas(9616, QString(), mfmAjanlat));
    EXPECT_EQ(f.edCim->EditingText(), QStringLiteral("Kalkuláció cím"));
}

TEST_F(MunkaFormTest, AMissingCalculationIsSaidAndAClosedOneIsReadOnly)
{
    Db().Exec(QStringLiteral("insert into munka (kod, ajanlat, lezart) values (9601, 3, true);"
                             "insert into tag (kod, munka) values (96011, 9601);"));
    // One form is opened four times. Each opening has to work out the editing state anew: it goes
    // from read-only to editable and back to read-only.
    TMunkaForm f;
    {
        TDialogScript script;
        script.Expect(QStringLiteral("A kalkuláció nem található!"), QStringLiteral("OK"));
        // An unknown code is reported to the user and then returned as false. A closed calculation
        // below is reported too, but still opens and returns true.
        EXPECT_FALSE(f.Megnyitas(123456, QString(), mfmAjanlat));
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
    {
        TDialogScript script;
        script.Expect(QStringLiteral("Lezárt verzió, nem módosítható!"), QStringLiteral("OK"));
        ASSERT_TRUE(f.Megnyitas(9601, QString(), mfmAjanlat));
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
    EXPECT_FALSE(f.Szerkesztheto());
    EXPECT_FALSE(f.btnTorles->isEnabled());
    EXPECT_FALSE(f.grpUjTag->isEnabled());
    {
        TDialogScript script;
        script.Expect(QStringLiteral("Lezárt verzió, nem módosítható!"), QStringLiteral("OK"));
        // The context decides: the closed version brings the same message in a job bag, but there
        // it stays editable.
        ASSERT_TRUE(f.Megnyitas(9601, QString(), mfmTaska));
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
    EXPECT_TRUE(f.Szerkesztheto()) << "a job bag's calculation stays editable";
    EXPECT_TRUE(f.btnTorles->isEnabled());

    // The version is reopened first, so that the lack of rights is the one reason left for the
    // read-only state.
    Db().Exec(QStringLiteral("update munka set lezart=false where kod=9601"));
    TervixJogok::FelhasznaloJogai() = {};
    {
        TDialogScript script;
        script.Expect(QStringLiteral("Nincs jogosultsága a kalkuláció módosítására!"), QStringLiteral("OK"));
        ASSERT_TRUE(f.Megnyitas(9601, QString(), mfmAjanlat));
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
    EXPECT_FALSE(f.Szerkesztheto());
}

TEST_F(MunkaFormTest, PriceRefreshOffersThePartnersOwnMargins)
{
    // The partner's margins are 20, 15 and 10 and the calculation has 20, 5 and 10. The single
    // difference, afedezet, is enough to bring up the second question.
    Db().Exec(QStringLiteral(
        "insert into partner (code, company, lfed, fed, fedanyag, fedalv) values (77, 'Vevő Kft.', true, 20, 15, 10);"
        "insert into ajanlat (szam, partner) values (7001, 77);"
        "insert into munka (kod, ajanlat, fedezet, afedezet, fedalv) values (9701, 7001, 20, 5, 10);"));
    TMunkaForm f;
    // InitMunkaForm is not called here: Megnyitas also works on a form that has not been
    // initialised by hand.
    ASSERT_TRUE(f.Megnyitas(9701, QString(), mfmAjanlat));
    EXPECT_TRUE(f.btnArak->isEnabled());
    {
        TDialogScript script;
        script.Expect(QStringLiteral("Valóban újratölti a kalkuláció műveleti paramétereit"), QStringLiteral("Nem"));
        // The two questions are independent: refusing the reload still leads to the margin
        // question, and accepting that one writes 15 into afedezet without marking the job as
        // changed.
        script.Expect(QStringLiteral("A partner fedezetekkel is frissít?"), QStringLiteral("Igen"));
        f.btnArakClick();
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
    EXPECT_FALSE(f.Szerkesztes().Valtozott()) << "no reload asked for";
    EXPECT_EQ(f.qMunka->FieldByName(QStringLiteral("afedezet"))->AsFloat(), 15);
    // Closing saves the margins but leaves the job loaded, so the next click works on 9701 without
    // another Megnyitas.
    f.Bezaras();
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select fedezet || '/' || afedezet || '/' || fedalv from munka where kod=9701")),
              QStringList{"20/15/10"});
    {
        // Equal margins: no second question.
        TDialogScript script;
        script.Expect(QStringLiteral("Valóban újratölti a kalkuláció műveleti paramétereit"), QStringLiteral("Igen"));
        f.btnArakClick();
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
    // Accepting the reload counts as a change although the margins were already equal.
    EXPECT_TRUE(f.Szerkesztes().Valtozott());
}

TEST_F(MunkaFormTest, TheQuantityRewritesOnlyAnAutomaticTitle)
{
    // The first title is exactly the quantity followed by pld, which marks it as automatic; the
    // second was typed by someone and must survive a new quantity.
    Db().Exec(QStringLiteral("insert into munka (kod, taska, pld, cim) values (9801, 1, 500, '500 pld'),"
                             " (9802, 1, 500, 'Plakát')"));
    TMunkaForm f;
    ASSERT_TRUE(f.Megnyitas(9801, QString(), mfmTaska));
    // Enter and exit are called by hand around the edit, as the old quantity of 500 is needed to
    // recognise the title 500 pld before it becomes 1000 pld.
    f.edPld->OnEnter(f.edPld);
    f.edPld->SetEditingText(QStringLiteral("1000"));
    f.edPld->OnExit(f.edPld);
    EXPECT_EQ(f.qMunka->FieldByName(QStringLiteral("cim"))->AsString(), QStringLiteral("1000 pld"));
    // A new quantity counts as a change of the job, unlike the size edit in the first test.
    EXPECT_TRUE(f.Szerkesztes().Valtozott());
    f.Bezaras();

    ASSERT_TRUE(f.Megnyitas(9802, QString(), mfmTaska));
    f.edPld->OnEnter(f.edPld);
    f.edPld->SetEditingText(QStringLiteral("2000"));
    f.edPld->OnExit(f.edPld);
    EXPECT_EQ(f.qMunka->FieldByName(QStringLiteral("cim"))->AsString(), QStringLiteral("Plakát"));
    f.Bezaras();
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select pld::float8 || ' ' || cim from munka where kod in (9801, 9802)"
                                            " order by kod")),
              (QStringList{"1000 1000 pld", "2000 Plakát"}));
}

TEST_F(MunkaFormTest, CollectingBoxesAreShownAndClearedAfterTheQuestion)
{
    Db().Exec(QStringLiteral("insert into munka (kod, taska) values (9901, 1), (9902, 1);"
                             "insert into munka_dobozok (munka, dobozbafer_db) values (9901, 50);"));
    const TTechnologiak regi = Technologiak;
    Technologiak = {};
    // Flag 20 has to be set when the form is constructed; it is already restored before
    // InitMunkaForm runs.
    Technologiak[20] = true;
    TMunkaForm f;
    Technologiak = regi;
    f.InitMunkaForm();
    ASSERT_TRUE(f.Megnyitas(9902, QString(), mfmTaska));
    EXPECT_EQ(f.lblDobozok->text(), QStringLiteral("Nincs kiválasztva"));
    // Called with no script waiting for a question, because a job without boxes must return before
    // asking.
    f.btnDobozTorlesClick();   // nothing to clear, nothing asked

    ASSERT_TRUE(f.Megnyitas(9901, QString(), mfmTaska));
    EXPECT_NE(f.lblDobozok->text(), QStringLiteral("Nincs kiválasztva"));
    // The No pass has to keep the row: with nothing left to clear the second pass would ask
    // nothing, and its script would still be waiting for the question.
    for (const char* valasz : {"Nem", "Igen"}) {
        TDialogScript script;
        script.Expect(QStringLiteral("Valóban törlni a gyűjtődoboz beállításokat?"), QString::fromUtf8(valasz));
        f.btnDobozTorlesClick();
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select count(*) from munka_dobozok")), QStringLiteral("0"));
    EXPECT_EQ(f.lblDobozok->text(), QStringLiteral("Nincs kiválasztva"));
}

TEST_F(MunkaFormTest, Installation239MarksAPartOfAnotherArea)
{
    TervixCommonTools::Nyomda.kod = 239;
    // The job's area is 100 x 115 = 11500. The parts have 10000, 11000 and 0, and only the first
    // is far enough off to be marked; the zero width must not count as a difference.
    Db().Exec(QStringLiteral("insert into munka (kod, taska, meretx, merety) values (9911, 1, 100, 115);"
                             "insert into tag (kod, munka, meretx, merety, megj) values (99111, 9911, 100, 100, 'más'),"
                             " (99112, 9911, 100, 110, 'közel'), (99113, 9911, 0, 100, 'üres');"));
    TMunkaForm f;
    ASSERT_TRUE(f.Megnyitas(9911, QString(), mfmTaska));
    TcxGridDBTableView* v = f.TableView1;
    TcxGridDBColumn* nev = v->GetColumnByFieldName(QStringLiteral("megj"));
    QStringList jelolt;
    for (int i = 0; i < v->ViewData()->RowCount(); ++i) {
        TcxStyle* st = nullptr;
        // The style handler is called directly for each row instead of painting the grid. The
        // pointer stays null for a row that gets no style, so it is tested before the font is
        // read.
        v->OnGetContentStyle(v, v->ViewData()->Rows(i), nev, st);
        if (st && st->Font.bold())
            jelolt.append(v->ViewData()->Rows(i).DisplayTexts(nev->Index()));
    }
    EXPECT_EQ(jelolt, QStringList{"más"}) << "15 % is marked, 4.3 % and a part without an area are not";
}

TEST_F(MunkaFormTest, TheCustomerEditionsPartsFollowTheirTree)
{
    TervixCommonTools::Nyomda.kod = 489;
    // Parts 99211 and 99213 have parent -1 and become roots with main numbers 10 and 20; 99212
    // names 99211 as its parent and hangs under it.
    Db().Exec(QStringLiteral(
        "insert into munka (kod, taska) values (9921, 1);"
        "insert into tag (kod, munka, techkod, tag_fosorszam, tag_parent, tag_masterkod) values"
        " (99211, 9921, 7, 10, -1, 99211), (99212, 9921, 7, 10, 99211, 99211), (99213, 9921, 1, 20, -1, 0);"));
    QStringList hivasok;
    // The hooks stand in for the real part editors and just record their arguments, so the clicks
    // below open no window. The flags appear as 1 or 0 in the text.
    InterfacesHooks.VqkarUjIvesTagProc = [&](int Parent, bool Masodik, int FoSorszam, bool Tekercs) {
        hivasok.append(QStringLiteral("új %1 %2 %3 %4").arg(Parent).arg(Masodik).arg(FoSorszam).arg(Tekercs));
    };
    InterfacesHooks.VqkarNyomottTagModositasProc = [&](int Master, int Kod) {
        hivasok.append(QStringLiteral("módosít %1 %2").arg(Master).arg(Kod));
    };
    TMunkaForm f;
    ASSERT_TRUE(f.Megnyitas(9921, QString(), mfmTaska));
    EXPECT_TRUE(f.btnKotTag->isVisibleTo(&f));
    EXPECT_FALSE(f.btnVegere->isVisibleTo(&f));
    // The parts as a tree: two roots, the second part under the first.
    ASSERT_NE(f.tlTagok, nullptr);
    EXPECT_TRUE(f.tlTagok->isVisibleTo(&f));
    EXPECT_FALSE(f.cxGrid1->isVisibleTo(&f));
    ASSERT_EQ(f.tlTagok->Count(), 2);
    ASSERT_EQ(f.tlTagok->Root(0)->Count(), 1);
    // Column 8 of the tree holds the part's code, which links a node to its row in qTag.
    EXPECT_EQ(f.tlTagok->Root(0)->Items(0)->Values(8).toInt(), 99212);
    EXPECT_EQ(f.tlTagok->Root(1)->Values(8).toInt(), 99213);

    ASSERT_EQ(f.qTag->FieldByName(QStringLiteral("kod"))->AsInteger(), 99211);
    // The current part 99211 has a child, so neither a following part nor deletion is offered, but
    // copying is. For the child 99212 below it is the other way round: the next step is offered
    // and copying is not.
    EXPECT_FALSE(f.btnKovetkezo->isEnabled()) << "a part with children";
    EXPECT_FALSE(f.btnTorles->isEnabled());
    EXPECT_TRUE(f.btnMasol->isEnabled());
    f.btnKotTag->click();
    f.btnModositClick();

    // Focusing a node must move qTag as well, because the buttons act on the current row of the
    // data set.
    f.tlTagok->Root(0)->Items(0)->SetFocused(true);
    ASSERT_EQ(f.qTag->FieldByName(QStringLiteral("kod"))->AsInteger(), 99212) << "the tree moves the part list";
    EXPECT_TRUE(f.btnKovetkezo->isEnabled());
    EXPECT_TRUE(f.btnCsakVagas->isEnabled());
    EXPECT_FALSE(f.btnMasol->isEnabled()) << "a child part";
    EXPECT_FALSE(f.btnFel->isEnabled());
    f.btnCsakVagas->click();
    // Cleared because the lambdas refer to a local list that ends with this test.
    InterfacesHooks.VqkarUjIvesTagProc = nullptr;
    InterfacesHooks.VqkarNyomottTagModositasProc = nullptr;
    // The binding part is a new root with main number 30, the next after 10 and 20. The edit
    // passes 99211 as both master and part, and the cutting step gets the focused child 99212 as
    // its parent.
    EXPECT_EQ(hivasok, (QStringList{"új -1 1 30 0", "módosít 99211 99211", "új 99212 1 0 0"}));
}

TEST_F(MunkaFormTest, TheCustomerEditionsCostItemListFollowsTheMaster)
{
    TervixCommonTools::Nyomda.kod = 489;
    // One item passes and two fail for one reason each: 9962 is inactive and 9963 has a different
    // muvelet.
    Db().Exec(QStringLiteral("insert into ktg (kod, nev, muvelet, ktg_x_aktiv) values (9961, 'Ofkü', 1, true),"
                             " (9962, 'Inaktív', 1, false), (9963, 'Más művelet', 2, true)"));
    TMunkaForm f;
    f.InitMunkaForm();
    EXPECT_TRUE(f.cbOfku->isVisibleTo(&f));
    EXPECT_TRUE(f.edVeszteseg->isVisibleTo(&f));
    EXPECT_GT(f.cbOfku->RecNoOfKey(9961), 0);
    // RecNoOfKey gives 0 for a key that is not in the list; found records count from 1.
    EXPECT_EQ(f.cbOfku->RecNoOfKey(9962), 0) << "an inactive item";
    EXPECT_EQ(f.cbOfku->RecNoOfKey(9963), 0) << "another operation kind";

    Db().Exec(QStringLiteral("insert into ktg (kod, nev, muvelet) values (9964, 'Új ofkü', 1)"));
    int frissitesek = 0;
    // Counts refreshes, so the test can tell that the machine event leaves the list alone and the
    // operation event refreshes it exactly once.
    f.qOfku->AfterRefresh.AddListener([&frissitesek](TDataSet*) { ++frissitesek; });
    TTervixErtesitesList* l = TervixFormDevExUnit::GlobalErtesitesList();
    l->Execute(seKalkgeptorzs, QVariant());
    EXPECT_EQ(frissitesek, 0);
    l->Execute(seMuveletTorzs, QVariant());
    EXPECT_EQ(frissitesek, 1);
    // Item 9964 was inserted after the list had been loaded, so it can be found only because of
    // the refresh. Its ktg_x_aktiv was left to the column's default.
    EXPECT_GT(f.cbOfku->RecNoOfKey(9964), 0);
}

TEST_F(MunkaFormTest, WithoutPartsADoubleClickStartsTheFirstVisibleNewPartButton)
{
    Db().Exec(QStringLiteral("insert into munka (kod, taska) values (9951, 1)"));
    TMunkaForm f;
    QList<int> kattintasok(3, 0);
    for (int i = 0; i < 3; ++i) {
        TButton* b = f.AddUjTechGomb();
        // The index is captured by value so each button counts its own clicks, while the counters
        // are shared by reference.
        QObject::connect(b, &QPushButton::clicked, &f, [&kattintasok, i] { ++kattintasok[i]; });
    }
    // With the first button hidden, a double click has to pass over it and press the second.
    f.UjTechGombok()[0]->setVisible(false);
    ASSERT_TRUE(f.Megnyitas(9951, QString(), mfmTaska));
    ASSERT_TRUE(f.Szerkesztheto());

    {
        TDialogScript script;   // nothing is asked
        const quint64 elotte = Conn()->RoundTrips();
        // The handlers are called directly, past any disabled button, so each must itself notice
        // that there is no current part. The unchanged round-trip count shows that they stop
        // before reaching the server.
        f.btnTorlesClick();
        f.btnModositClick();
        f.btnVegereClick();
        EXPECT_EQ(Conn()->RoundTrips(), elotte) << "no statement without a part";
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
    EXPECT_FALSE(f.Szerkesztes().Valtozott());

    QAbstractScrollArea* lista = MunkaKit::ListaTerulet(f.TableView1);
    ASSERT_NE(lista, nullptr);
    auto dupla = [lista] {
        QMouseEvent e(QEvent::MouseButtonDblClick, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
        // A scroll area receives mouse input through its viewport, so the event goes there and not
        // to the area itself. sendEvent delivers it before returning, which lets the event live on
        // the stack.
        QCoreApplication::sendEvent(lista->viewport(), &e);
    };
    dupla();
    EXPECT_EQ(kattintasok, (QList<int>{0, 1, 0})) << "the first visible button, once";

    Db().Exec(QStringLiteral("insert into tag (kod, munka) values (99511, 9951)"));
    // The part was inserted behind the form's back, so the job has to be opened again before the
    // list knows about it.
    ASSERT_TRUE(f.Megnyitas(9951, QString(), mfmTaska));
    dupla();
    EXPECT_EQ(kattintasok, (QList<int>{0, 1, 0})) << "a list with parts starts no new part";
}

TEST_F(MunkaFormTest, ATemplateIsACopyOfTheCalculation)
{
    Db().Exec(QStringLiteral("insert into munka (kod, ajanlat, taska, cim) values (9931, 12, -1, 'Szórólap');"
                             "insert into tag (kod, munka, megj) values (99311, 9931, 'egy'), (99312, 9931, 'kettő');"));
    TMunkaForm f;
    ASSERT_TRUE(f.Megnyitas(9931, QString(), mfmAjanlat));
    EXPECT_TRUE(f.btnSablon->isVisibleTo(&f));
    int uj = 0;
    {
        TDialogScript script;
        script.Expect(QStringLiteral("Elmenti a munkát sablonként?"), QStringLiteral("Nem"));
        // Refusing returns 0 and accepting returns the code of the new calculation, so a caller
        // can use the result as its test for success.
        EXPECT_EQ(f.btnSablonClick(), 0);
        script.Expect(QStringLiteral("Elmenti a munkát sablonként?"), QStringLiteral("Igen"));
        uj = f.btnSablonClick();
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
    ASSERT_GT(uj, 0);
    // The copy keeps the title and both parts in their order but carries -2 in ajanlat instead of
    // 12, which sets it apart from the original quote.
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select ajanlat || ' ' || cim || ' ' ||"
                                            " (select string_agg(megj, ',' order by kod) from tag where munka=m.kod)"
                                            " from munka m where kod=%1").arg(uj)),
              QStringList{"-2 Szórólap egy,kettő"});
}

TEST_F(MunkaFormTest, StandardSizesImpositionAndCheckOpenFromTheEditor)
{
    Db().Exec(QStringLiteral(
        "insert into meret (meret, x, y) values ('A5', 148, 210);"
        "insert into gep (kod, nev, techkod, mjobb, mbal, mfent, mlent) values (9941, 'Nézet', 1, 5, 5, 12, 8);"
        "insert into munka (kod, taska, meretx, merety) values (9941, 1, 210, 297);"
        "insert into tag (kod, munka, techkod, gep, oldal, meretx, merety, vagottx, vagotty, papirx, papiry, kiloves)"
        " values (99411, 9941, 1, 9941, 4, 210, 297, 700, 500, 700, 1000, 1),"
        " (99412, 9941, 1, 9941, 4, 100, 297, 700, 500, 700, 1000, 1);"));
    // The machine was inserted after GyekData had been set up for the suite, so its local machine
    // data is refreshed before the editor is opened.
    GyekData->RefreshLocalGep();
    TMunkaForm f;
    ASSERT_TRUE(f.Megnyitas(9941, QString(), mfmTaska));
    {
        TDialogScript script;
        script.ExpectForm(QStringLiteral("TMeretForm"), [](TForm* m) {
            m->findChild<QLineEdit*>(QStringLiteral("edKereses"))->setText(QStringLiteral("A5"));
            return mrOk;
        });
        f.MeretValasztasClick();
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
    EXPECT_EQ(f.qMunka->FieldByName(QStringLiteral("meretx"))->AsFloat(), 148);
    // Width and height are carried over separately. Part 99411 had both old sizes and becomes 148
    // x 210; part 99412 had its own width of 100 and keeps it, but its height of 297 matched and
    // becomes 210.
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select meretx::float8 || 'x' || merety::float8 from tag where munka=9941"
                                            " order by kod")),
              (QStringList{"148x210", "100x210"}));
    {
        TDialogScript script;
        // This window and the check window below are both cancelled: the test covers that each
        // opens for the current job, not what it does when accepted.
        script.ExpectForm(QStringLiteral("TNezetForm1"), QStringLiteral("Mégsem"));
        f.btnKilovesClick();
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
    {
        TDialogScript script;
        script.ExpectForm(QStringLiteral("TCheckTagForm"), [](TForm*) { return mrCancel; });
        f.btnEllenorzesClick();
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
}

}  // namespace

}  // namespace test_munkaform
