// The part-editor registration: the order of the new-part buttons and the
// registered codes by installation and switches, the dispatcher applying it
// through the editors that exist, the letter items by technology and the
// one placeholder machine.

#include "communication/letters/vissza.h"
#include "costing/editor/munka.h"
#include "costing/engine/gyekdatamodule.h"
#include "costing/parts/framektglistak.h"
#include "costing/parts/tagszerkesztoinit.h"
#include "costing/parts/technologiaregisztracio.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/forms.h"
#include "tests/support/businesssuite.h"
#include "ui/guidatamodule.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include "hooks/interfaceshooks.h"
#include "hooks/tagszerkesztohooks.h"

namespace test_technologiaregisztracio {

using namespace TechnologiaRegisztracio;

namespace {

// Builds a switch set for a test: everything starts off, and the numbers given are used as indexes
// of the elements to turn on. Kapcsolok({22, 42}) has elements 22 and 42 true and the rest false;
// an empty list gives a set with nothing on.
TTechnologiak Kapcsolok(std::initializer_list<int> Be)
{
    TTechnologiak t{};
    for (int n : Be)
        t[static_cast<std::size_t>(n)] = true;
    return t;
}

TEST(TechnologiaRegisztracio, ButtonsAndCodesByInstallationAndSwitches)
{
    // Captions and codes are compared as two separate lists because a registration may carry one
    // without the other. Installation 449 shows two buttons, "Új tekercs" and "Új Screen", but
    // registers the single code 25.
    struct Case {
        const char* nev;
        int kod;
        std::initializer_list<int> kapcsolok;
        QStringList feliratok;   // the buttons in order
        QList<int> kodok;        // the codes registered, in order
    };
    // Case stores an initializer_list, which merely refers to its numbers, so this list has to
    // outlive the table that shares it.
    const std::initializer_list<int> mind = {1, 4, 5, 6, 7, 9, 14, 18, 22, 24, 25, 30, 31, 39, 42};
    // A row's switches say what is on, while the expected lists also fix the order. At
    // installation 7 switch 22 puts "Új íves" first; at 300 it comes after the digital and plotter
    // buttons, and turning 22 on as well must not add it a second time.
    const Case cases[] = {
        {"488 family: only the edition's own", 488, mind, {}, {}},
        {"10488 likewise", 10488, mind, {}, {}},
        {"nothing switched on", 7, {}, {}, {}},
        {"sheet-fed and box each their own", 7, {22, 42}, {"Új íves", "Új doboz"}, {1, 15}},
        {"300: sheet-fed after digital and plotter without switch 22", 300, {4, 5},
         {"Új digitális", "Új plotter", "Új íves"}, {20, 22, 1}},
        {"300 with switch 22: still once, after them", 300, {4, 5, 22},
         {"Új digitális", "Új plotter", "Új íves"}, {20, 22, 1}},
        {"every switch of a plain installation", 7, mind,
         {"Új íves", "Új doboz", "Új digitális", "Új plotter", "Új d.tekercs", "Új info", "Új karton", "Új tekercs",
          "Új tekercs", "Új flexo", "Új szita", "Új tábla", "Új tekercs", "Új ofszet tek."},
         {1, 15, 60, 20, 22, 42, 50, 27, 40, 30, 23, 24, 43}},
        {"packaging: goods, carton board and foam", 5099, {18, 24}, {"Új áru", "Új karton", "Új hab"}, {50, 23, 26}},
        {"449: the customer's continuous forms, then Screen", 449, {}, {"Új tekercs", "Új Screen"}, {25}},
        {"439: film casting last, no Screen", 439, {4}, {"Új digitális", "Új öntés"}, {20}},
        {"141: Screen", 141, {}, {"Új Screen"}, {25}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nev);
        QStringList feliratok;
        QList<int> kodok;
        // Installation and switches go in through the profile object, so this table sets none of
        // the globals that the fixture below has to save and put back.
        for (const TTechRegisztracio& r : TechnologiaRegisztraciok(TNyomdaProfil(c.kod, Kapcsolok(c.kapcsolok)))) {
            // An empty caption means no button and a negative code means nothing to register. Such
            // entries are left out of the list concerned, and the others keep their order.
            if (!r.Felirat.isEmpty())
                feliratok.append(r.Felirat);
            if (r.Kod >= 0)
                kodok.append(r.Kod);
        }
        EXPECT_EQ(feliratok, c.feliratok);
        EXPECT_EQ(kodok, c.kodok);
    }
}

TEST(TechnologiaRegisztracio, EditorsOfSeveralTechnologiesAndTheCostProcedures)
{
    QStringList sorok;
    // Technologies 1 and 15 share one pair of procedures, 40 and 43 another. Technology 30 takes
    // the pair of 1 but adds a cost procedure; the other lines end in a bare colon, which stands
    // for an empty KtgProc.
    for (const TTechRegisztracio& r : TechnologiaRegisztraciok(TNyomdaProfil(7, Kapcsolok({22, 42, 14, 31, 7}))))
        sorok.append(QStringLiteral("%1:%2:%3:%4").arg(r.FormTechKod).arg(r.UjTag, r.EditProc, r.KtgProc));
    EXPECT_EQ(sorok, (QStringList{"1:UjIvesTag:EditIvesTag:", "15:UjIvesTag:EditIvesTag:", "40:UjFlexoTag:EditFLXTag:",
                                  "30:UjIvesTag:EditIvesTag:TSzitaData.ListSzitaTagktg",
                                  "43:UjFlexoTag:EditFLXTag:"}));
}

// Runs the registration against a data module and switches of its own. These are globals, so the
// fixture keeps their old values, replaces them for the test and puts them back in TearDown. A
// test sets the switches and its factories first, then calls Munka::GetMunkaForm, which does the
// registering, and reads the outcome from the form, FDm, the controller and FNaplo.
class Regisztralas : public tvxtest::BusinessSuite {
protected:
    tvxtest::TInstallationScope FNyomda{7};
    tvxtest::TKonstansScope FKonstans;
    TGuiAdatmodul FDm;
    // Read by the member initialiser, so before SetUp replaces the global. A QPointer turns null
    // if that module is deleted in the meantime, so TearDown cannot put back a dangling pointer
    // from here.
    QPointer<TGuiAdatmodul> FRegiDm = GuiAdatmodul;
    TTechnologiak FRegiKapcsolok = Technologiak;
    QStringList FNaplo;

    void SetUp() override
    {
        // Has to point at FDm before a test makes the calculation editor, because the codes
        // registered then are looked up in FDm afterwards.
        GuiAdatmodul = &FDm;
        if (!GyekDataModule::TechKontroller)
            GyekDataModule::TechKontroller = new TTechKontroller();
        TagSzerkesztoInit::Initialization();
    }
    void TearDown() override
    {
        // The form goes first, while the data module and the controller it was registered with are
        // still in place. The next GetMunkaForm then builds and registers a new one.
        Munka::MunkaFormFelszabaditas();
        // The factories made by Gyar, like the hook procedures cleared below, capture this
        // fixture. Left registered, they would be called on a destroyed object in a later test.
        for (const char* r : {"IvesTag.IvesRegisztralas", "dmSzita.SzitaRegisztralas"})
            SzerkesztoGyarTorles(QString::fromLatin1(r));
        InterfacesHooks.VQNXSzerkesztoRegisztralasProc = nullptr;
        for (auto* p : {&BookletLevelTetelekProc, &KasirLevelTetelProc, &TagPapirLevelTetelekProc,
                        &TarsitottAnyagLevelTetelekProc})
            *p = nullptr;
        Technologiak = FRegiKapcsolok;
        GuiAdatmodul = FRegiDm;
        delete GyekDataModule::TechKontroller;
        GyekDataModule::TechKontroller = nullptr;
    }

    // An editor that logs what the calculation editor calls.
    TTagSzerkesztoGyar Gyar(const QString& Nev)
    {
        // Nev is copied into the factory because the factory runs after Gyar has returned. Making
        // an editor logs "made for" with the technology code, and the editor logs its own calls,
        // so FNaplo shows the order in which they happened.
        return [this, Nev](const TTechRegisztracio& R, TMunkaForm&) {
            FNaplo.append(Nev + QStringLiteral(" made for ") + QString::number(R.FormTechKod));
            TTagSzerkeszto sz;
            sz.UjTag = [this, Nev] { FNaplo.append(Nev + QStringLiteral(" new")); };
            sz.EditTag = [this, Nev](int kod, int techkod) {
                FNaplo.append(QStringLiteral("%1 edit %2/%3").arg(Nev).arg(kod).arg(techkod));
            };
            // With switches 22, 7 and 14 just the registration of technology 30 names a cost
            // procedure, hence the count of 1 expected in the controller's list.
            if (!R.KtgProc.isEmpty())
                sz.KtgProc = [](TDataSet*, TDataSet*) {};
            return sz;
        };
    }
};

TEST_F(Regisztralas, TheCalculationEditorGetsTheButtonsOfTheEditorsThatExist)
{
    // The switches take effect when the form is first made, so they and the factories must be set
    // before GetMunkaForm. The second call returns the same form and logs no further "made for".
    Technologiak = Kapcsolok({22, 7, 14});
    SzerkesztoGyarRegisztralas(QStringLiteral("IvesTag.IvesRegisztralas"), Gyar(QStringLiteral("ives")));
    SzerkesztoGyarRegisztralas(QStringLiteral("dmSzita.SzitaRegisztralas"), Gyar(QStringLiteral("szita")));

    TMunkaForm* f = Munka::GetMunkaForm();
    EXPECT_EQ(Munka::GetMunkaForm(), f) << "one shared editor, initialised once";
    QStringList feliratok;
    for (TButton* b : f->UjTechGombok())
        feliratok.append(b->text());
    EXPECT_EQ(feliratok, (QStringList{"Új íves", "Új flexo", "Új szita"})) << "the flexo editor of this build";
    EXPECT_TRUE(FDm.TechkodRegisztralt(1));
    EXPECT_TRUE(FDm.TechkodRegisztralt(30));
    EXPECT_TRUE(FDm.TechkodRegisztralt(40));
    EXPECT_EQ(GyekDataModule::TechKontroller->TervixListTagKtgList()->Count(), 1);

    // Button 2 is "Új szita", so just that editor logs "new". The edit call reaches both logging
    // editors with 77/30, so an editor has to look at the technology code itself to tell whether
    // the part is its own.
    f->UjTechGombok().at(2)->click();
    f->EditTagList->Execute(77, 30, false);
    EXPECT_EQ(FNaplo, (QStringList{"ives made for 1", "szita made for 30", "szita new", "ives edit 77/30",
                                   "szita edit 77/30"}));
}

// The digital flexo editor of this build: its button and its code.
TEST_F(Regisztralas, TheDigitalFlexoEditorOfThisBuildRegisters)
{
    // Switches and technology codes are numbered separately: switch 30 brings code 42 here, while
    // code 30 in the next test comes from switch 14.
    Technologiak = Kapcsolok({30});
    TMunkaForm* f = Munka::GetMunkaForm();
    ASSERT_EQ(f->UjTechGombok().size(), 1);
    EXPECT_EQ(f->UjTechGombok().at(0)->text(), QStringLiteral("Új d.tekercs"));
    EXPECT_TRUE(FDm.TechkodRegisztralt(42));
}

// The editors of this build register themselves: the screen editor with
// its button, its code and its cost procedure in the controller.
TEST_F(Regisztralas, TheScreenEditorOfThisBuildRegistersWithItsCostProcedure)
{
    Technologiak = Kapcsolok({14});
    TMunkaForm* f = Munka::GetMunkaForm();
    ASSERT_EQ(f->UjTechGombok().size(), 1);
    EXPECT_EQ(f->UjTechGombok().at(0)->text(), QStringLiteral("Új szita"));
    EXPECT_TRUE(FDm.TechkodRegisztralt(30));
    EXPECT_EQ(GyekDataModule::TechKontroller->TervixListTagKtgList()->Count(), 1);
}

// The foam, info and carton editors of this build add their buttons and
// codes, and their registration makes the one placeholder machine.
TEST_F(Regisztralas, TheFoamInfoAndCartonEditorsRegisterTheirButtons)
{
    struct Eset {
        int nyomda;
        std::initializer_list<int> kapcsolok;
        QStringList feliratok;
        QList<int> kodok;
        int nincs;   // a code still without an editor (the codes stay registered)
    } esetek[] = {
        {7, {18, 39}, {"Új info", "Új karton"}, {50, 27}, 26},
        {5099, {18}, {"Új áru", "Új hab"}, {50, 26}, -1},
    };
    // FDm is shared by both cases and its codes add up. Code 26 can therefore be checked as absent
    // only in the first case, since the second registers it; there nincs is -1, which skips the
    // check.
    for (const Eset& c : esetek) {
        SCOPED_TRACE(c.nyomda);
        TervixCommonTools::Nyomda.kod = c.nyomda;
        Technologiak = Kapcsolok(c.kapcsolok);
        TMunkaForm* f = Munka::GetMunkaForm();
        QStringList feliratok;
        for (TButton* b : f->UjTechGombok())
            feliratok.append(b->text());
        EXPECT_EQ(feliratok, c.feliratok);
        for (int kod : c.kodok)
            EXPECT_TRUE(FDm.TechkodRegisztralt(kod)) << kod;
        if (c.nincs >= 0) {
            EXPECT_FALSE(FDm.TechkodRegisztralt(c.nincs));
        }
        // Without this the second case would get the first one's form back, with the buttons of
        // installation 7.
        Munka::MunkaFormFelszabaditas();
    }
    // Both cases register technology 50, so the second must have found the machine made by the
    // first instead of inserting another.
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select count(*) from gep where techkod=50")).toInt(), 1);
}

TEST_F(Regisztralas, TheCalculationsCostListSitsInTheEditor)
{
    Db().Exec(QStringLiteral("insert into munka (kod, taska) values (8101, 1)"));
    TMunkaForm* f = Munka::GetMunkaForm();
    auto* frame = f->pnlKtgLista->findChild<TKtgListaFrame*>();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->Filter(), QStringLiteral("termek"));
    ASSERT_TRUE(f->Megnyitas(8101, QString(), mfmTaska));
    EXPECT_EQ(frame->Masterkod(), 8101);
    EXPECT_TRUE(frame->Munka_enabled());
    // Opening a calculation is no change by itself, so the flag seen after the next call can come
    // only from KtgListaValtozott.
    EXPECT_FALSE(f->Szerkesztes().Valtozott());
    frame->KtgListaValtozott();
    EXPECT_TRUE(f->Szerkesztes().Valtozott()) << "a changed cost line is a change of the calculation";
}

TEST_F(Regisztralas, PriceReloadPostsTheCostListAndOpensItAgain)
{
    Db().Exec(QStringLiteral("insert into munka (kod, taska) values (8102, 1);"
                             "insert into munkaktg (id, kod, ktg, nev, mennyiseg) values (81021, 8102, -1, 'Kézi', 1)"));
    TMunkaForm* f = Munka::GetMunkaForm();
    auto* frame = f->pnlKtgLista->findChild<TKtgListaFrame*>();
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(f->Megnyitas(8102, QString(), mfmTaska));
    TTervixQuery* sorok = frame->Adatok()->KtgQuery();
    ASSERT_EQ(sorok->RecordCount(), 1);
    sorok->Edit();
    // The edit is left unposted here. The price reload has to post it before reading the rows
    // again, or the 7 would be lost.
    sorok->FieldByName(QStringLiteral("mennyiseg"))->SetAsFloat(7);
    // A line another workstation added meanwhile.
    Db().Exec(QStringLiteral("insert into munkaktg (id, kod, ktg, nev) values (81022, 8102, -1, 'Másik')"));
    {
        TDialogScript script;
        script.Expect(QStringLiteral("Valóban újratölti a kalkuláció műveleti paramétereit"), QStringLiteral("Igen"));
        f->btnArakClick();
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select mennyiseg from munkaktg where id=81021")), QStringLiteral("7"))
        << "the pending edit is stored";
    EXPECT_EQ(sorok->State(), dsBrowse);
    EXPECT_EQ(sorok->RecordCount(), 2) << "the list is read again";
    EXPECT_TRUE(f->Szerkesztes().Valtozott());
}

TEST_F(Regisztralas, The488FamilyRunsOnlyTheEditionsRegistration)
{
    // Number 489 stands for the family rather than 488 itself. Switch 22 and a sheet-fed factory
    // are both present, which at installation 7 would log "ives made for 1"; here neither the
    // factory runs nor code 1 is registered.
    TervixCommonTools::Nyomda.kod = 489;
    Technologiak = Kapcsolok({22, 7, 14});
    SzerkesztoGyarRegisztralas(QStringLiteral("IvesTag.IvesRegisztralas"), Gyar(QStringLiteral("ives")));
    InterfacesHooks.VQNXSzerkesztoRegisztralasProc = [this](TMunkaForm& f) {
        f.AddUjTechGomb()->setText(QStringLiteral("Új íves"));
        FNaplo.append(QStringLiteral("edition"));
    };
    TMunkaForm* f = Munka::GetMunkaForm();
    EXPECT_EQ(FNaplo, QStringList{"edition"});
    EXPECT_EQ(f->UjTechGombok().size(), 1);
    EXPECT_FALSE(FDm.TechkodRegisztralt(1));
}

TEST_F(Regisztralas, LetterItemsComeByTechnologyInTheirOrder)
{
    // The four item procedures are replaced by loggers that ignore their datasets, which is why
    // the dispatcher can be called with null ones below.
    BookletLevelTetelekProc = [this](TDataSet*, TDataSet*) { FNaplo.append(QStringLiteral("booklet")); };
    KasirLevelTetelProc = [this](TDataSet*, TDataSet*) { FNaplo.append(QStringLiteral("lamination")); };
    TagPapirLevelTetelekProc = [this](TDataSet*, TDataSet*) { FNaplo.append(QStringLiteral("paper variants")); };
    TarsitottAnyagLevelTetelekProc = [this](TDataSet*, TDataSet*) { FNaplo.append(QStringLiteral("laminates")); };
    struct Case { int kod; std::initializer_list<int> kapcsolok; QStringList vart; };
    const Case cases[] = {
        {10251, {11, 9, 37}, {"booklet", "lamination", "paper variants", "laminates"}},
        {7, {37, 9}, {"paper variants", "laminates"}},
        {7, {}, {}},
    };
    // The order of the switches in the list has no effect: {37, 9} still gives the paper variants
    // before the laminates.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kod);
        TervixCommonTools::Nyomda.kod = c.kod;
        Technologiak = Kapcsolok(c.kapcsolok);
        FNaplo.clear();
        // The letters reach the dispatcher through their procedure variable.
        TagSzerkesztoHooks.TechnologiaLevelTetelekProc(nullptr, nullptr);
        EXPECT_EQ(FNaplo, c.vart);
    }
}

class HelyettesitoGepTest : public tvxtest::BusinessSuite {
protected:
    // Both tests count on a table without other machines: one compares the complete list of rows,
    // the other expects the codes to run 1, 2, 3.
    tvxtest::TTruncateEachTest FUres{Db(), {"gep"}};
};

TEST_F(HelyettesitoGepTest, TwoWorkstationsCreateExactlyOne)
{
    std::unique_ptr<TPgConnection> masik = Db().Connect();
    // A transaction belongs to its connection, so the second workstation needs one of its own. The
    // machine made inside this transaction cannot be seen from there until the commit.
    Conn()->StartTransaction();
    const int elso = HelyettesitoGep(Conn(), 50);
    int masodik = 0;
    // The second waits for the first's transaction, then finds its machine.
    std::thread t([&] { masodik = HelyettesitoGep(masik.get(), 50); });
    // Gives the thread time to reach its wait. If it starts later than this, it finds the
    // committed machine at once and the test still passes, just without exercising the wait.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    Conn()->Commit();
    // The join must come before masodik is read, as the thread writes it without a lock.
    t.join();
    EXPECT_EQ(masodik, elso);
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select nev || '/' || techkod from gep")), QStringList{"- - -/50"});

    EXPECT_NE(HelyettesitoGep(Conn(), 26), elso) << "one per technology";
    Db().Exec(QStringLiteral("insert into gep (kod, nev, techkod) values (100, 'Valódi', 27)"));
    EXPECT_EQ(HelyettesitoGep(Conn(), 27), 100) << "a real machine of the technology serves";
}

TEST_F(HelyettesitoGepTest, AMachineInsertedMeanwhileTakesTheCodeAndBothSucceed)
{
    Db().Exec(QStringLiteral("insert into gep (kod, nev, techkod) values (1, 'Ív 1', 1)"));
    // Another workstation inserts machine 2 and has not committed yet.
    std::unique_ptr<TPgConnection> masik = Db().Connect();
    masik->StartTransaction();
    // Other connections cannot see this row before the commit, so to them code 2 looks free
    // although it is taken. The placeholder must end up with 3, and neither insert may fail.
    masik->ExecSQL(QStringLiteral("insert into gep (kod, nev, techkod) values (2, 'Új gép', 1)"));
    int hely = 0;
    std::string hiba;
    std::thread t([&] {
        // An exception leaving a thread function would end the whole test program, so its text is
        // kept and compared with an empty string after the join.
        try {
            std::unique_ptr<TPgConnection> sajat = Db().Connect();
            hely = HelyettesitoGep(sajat.get(), 50);
        } catch (const std::exception& e) {
            hiba = e.what();
        }
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    masik->Commit();
    t.join();
    EXPECT_EQ(hiba, "");
    EXPECT_EQ(hely, 3);
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select kod || ':' || nev from gep order by kod")),
              (QStringList{"1:Ív 1", "2:Új gép", "3:- - -"}));
}

}  // namespace

}  // namespace test_technologiaregisztracio
