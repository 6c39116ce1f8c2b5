// Job bags made from the quote editor with the job bag's own routines: the
// editor closes on "Táska" and on "Váltás" of its job-bag list and the
// job-bag editor opens on the job bag; a kit through the job bag's routine
// asks its number and question before anything is written; a part tree of
// the 488 family is copied by a costing module that copied elsewhere first.
#include "jobbag/dmtaskapopupmenu.h"
#include "jobbag/jobbaginit.h"
#include "jobbag/taska.h"
#include "jobbag/ujtaska.h"

#include "costing/engine/gyekdatamodule.h"
#include "framework/tervix_zarolasok.h"
#include "framework/tervixjogok.h"
#include "framework/tervixquery.h"
#include "partners/tervixproject.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/grid/cxgrid.h"
#include "platform/gui/dialogs.h"
#include "quotes/ajanlat.h"
#include "quotes/ajanlattaska.h"
#include "tests/support/businesssuite.h"
#include "tests/support/globalscopes.h"
#include "ui/guidatamodule.h"

#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>
#include "platform/core/utf8.h"

namespace test_ajanlatbol {

namespace {

class AjanlatbolTaska : public tvxtest::BusinessSuite {
public:
    static void SetUpTestSuite()
    {
        tvxtest::BusinessSuite::SetUpTestSuite();
        Db().Exec(L("insert into felhasznalo (kod, userkod, nev) values (950, 'teszt', 'Teszt Elek')"));
        TTervix_Kapcs_Parameterek p;
        GlobalZarolasObjektum()->Alapertelmezett_Alkalmazas_Infok_Generalasa(p);
        GlobalZarolasObjektum()->Kapcsolat_Inicializalas(p);
        GlobalZarolasObjektum()->Kapcsolat_Felhasznalo_Beallitas(950, QStringLiteral("teszt"));
    }
    static void TearDownTestSuite()
    {
        Ajanlat::AjanlatFormFelszabaditas();
        Taska::TaskaSzerkesztoFelszabaditas();
        UjTaska::UjTaskaFelszabaditas();
        GlobalZarolasObjektum()->Kapcsolat_Zarasa(false);
        tvxtest::BusinessSuite::TearDownTestSuite();
    }

protected:
    tvxtest::TInstallationScope FNyomda{300};
    tvxtest::TUserScope FUser{950, L("Teszt Elek")};
    tvxtest::TKonstansScope FKonstans;
    tvxtest::TTruncateEachTest FUres{
        Db(),
        {"taska", "munka", "tag", "munkaktg", "tagktg", "munkakomp", "ajanlat", "partner", "naplo", "taskatodo",
         "autolog", "isotetel", "tvxdb_zarolasok", "allapot", "fileok", "fajlok"}};

    void SetUp() override
    {
        Db().Exec(L("insert into allapot (kod, nev) values (0, 'Új');"
                    "insert into partner (code, company) values (501, 'Plakát Kft.');"
                    "insert into ajanlat (szam, partner, cim, mod, kateg, verzio) values (7201, 501, 'Plakát', 1, 0, 2);"
                    "insert into munka (kod, ajanlat, taska, verzio, cim, pld, dev, kime) values "
                    "(9202, 7201, -1, 1, 'Nagy', 5000, 'ft', 'db');"
                    "insert into tag (kod, munka, techkod, tag_parent, tag_masterkod, megj) values "
                    "(92021, 9202, 1, -1, 92021, 'fő'), (92022, 9202, 1, 92021, 92021, 'gyerek');"
                    "select setval('taska_szam_seq', 100); select setval('munka_kod_seq', 100000);"
                    "select setval('tag_kod_seq', 1000000);"));
        TervixJogok::FelhasznaloJogai() = {6, 7, 85};
        GetGyekData();
        FGui = std::make_unique<TGuiAdatmodul>();
        GuiAdatmodul = FGui.get();
        JobbagInit::Initialization();
    }
    void TearDown() override
    {
        Ajanlat::AjanlatFormFelszabaditas();
        TervixJogok::FelhasznaloJogai().clear();
        GuiAdatmodul = nullptr;
        FGui.reset();
        AjanlatTaska::TaskaAjanlatbolProc = nullptr;
        delete GyekData;
        GyekData = nullptr;
    }
    // The job bag's number dialog answered with the number.
    static void Szam(TDialogScript& s, const QString& Taskaszam)
    {
        s.ExpectForm(L("TUjTaskaForm"), [Taskaszam](TForm* f) {
            qobject_cast<TUjTaskaForm*>(f)->Szam->setText(Taskaszam);
            return TModalResult(mrOk);
        });
    }
    // The job-bag editor expected on the job bag.
    static void Szerkeszto(TDialogScript& s, const QString& Taskaszam)
    {
        s.ExpectForm(L("TTaskaForm"), [Taskaszam](TForm* f) {
            auto* t = qobject_cast<TTaskaForm*>(f);
            EXPECT_NE(t, nullptr);
            if (t) {
                EXPECT_EQ(t->Taska->FieldByName(L("taskaszam"))->AsString(), Taskaszam);
            }
            return TModalResult(mrCancel);
        });
    }
    static QString Sor(const QString& Sql) { return Db().QueryRows(Sql).join(L("\n")); }
    std::unique_ptr<TGuiAdatmodul> FGui;
};

// "Táska" closes the quote editor with OK, and the job-bag editor opens on
// the new job bag; "Váltás" in "Táskák" does the same for a listed one,
// whose list has the job bag's popup and its standard fields.
TEST_F(AjanlatbolTaska, TheQuoteEditorHandsTheJobBagOverToItsEditor)
{
    {
        TDialogScript s;
        s.ExpectForm(L("TAjanlatForm"), [](TForm* f) {
            auto* a = qobject_cast<TAjanlatForm*>(f);
            EXPECT_TRUE(a->Ajanlatmunka->Locate(L("kod"), 9202));
            a->btnTaska->click();
            EXPECT_TRUE(a->TaskaNyitas);
            EXPECT_EQ(a->TaskaNyitasSzam, L("Q-1"));
            return a->ModalResult();
        });
        Szam(s, L("Q-1"));
        Szerkeszto(s, L("Q-1"));
        int szam = 7201;
        Ajanlat::AjanlatSzerkesztoMegnyitas(szam, -1, true);
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(Db().QueryValue(L("select count(*) from taska where taskaszam='Q-1' and ajanlat=7201")), L("1"));
    {
        TDialogScript s;
        s.ExpectForm(L("TAjanlatForm"), [](TForm* f) {
            auto* a = qobject_cast<TAjanlatForm*>(f);
            a->btnTaskak->click();
            return a->ModalResult();
        });
        s.ExpectForm(L("TAjanlatTaskakForm"), [](TForm* f) {
            auto* t = qobject_cast<TAjanlatTaskakForm*>(f);
            auto* menu = t->tvTaskak->findChild<TTaskaPopupMenu*>();
            EXPECT_NE(menu, nullptr);
            if (menu) {
                EXPECT_EQ(menu->KodMezoNev + L("/") + menu->TaskaszamMezonev, L("szam/taskaszam"));
            }
            TField* allapot = t->Taskak->FieldByName(L("allapotnev"));
            EXPECT_EQ(allapot->FieldKind(), fkCalculated) << "a standard job-bag list field";
            EXPECT_EQ(allapot->AsString(), L("Új"));
            return TModalResult(mrOk);
        });
        Szerkeszto(s, L("Q-1"));
        int szam = 7201;
        Ajanlat::AjanlatSzerkesztoMegnyitas(szam, -1, true);
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
}

// The project window's job-bag list gets the same menu from the job bags'
// start-up, keyed on the job bag's code and number.
TEST_F(AjanlatbolTaska, TheProjectWindowsJobBagListHasTheJobBagMenu)
{
    TervixProject::ProjectFormFelszabaditas();
    TTervixProjectForm* f = TervixProject::GetProjectForm();
    auto* menu = f->vTaskak->findChild<TTaskaPopupMenu*>();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->KodMezoNev + L("/") + menu->TaskaszamMezonev, L("szam/taskaszam"));
    EXPECT_EQ(menu->View(), f->vTaskak);
    TervixProject::ProjectFormFelszabaditas();
}

// A kit through the job bag's routine: the number and the question come
// before any write and outside a transaction; cancelling the number makes
// nothing; the one-bag kit holds the components' parts.
TEST_F(AjanlatbolTaska, AKitThroughTheJobBagsRoutine)
{
    tvxtest::TInstallationScope csomagolo{5099};
    Db().Exec(L("insert into munka (kod, ajanlat, taska, verzio, cim, pld, mun_techkod) values "
                "(9203, 7201, -1, 2, 'Készlet', 100, 70), (9301, -99, -99, 0, 'Doboz', 100, 28), "
                "(9302, -99, -99, 0, 'Betét', 200, 1);"
                "insert into munkakomp (mkomp_munkakod, mkomp_almunkakod, mkomp_x_aktiv) values "
                "(9203, 9301, true), (9203, 9302, true);"
                "insert into tag (kod, munka, techkod) values (93011, 9301, 28), (93021, 9302, 1);"));
    std::unique_ptr<TTervixQuery> ajanlat(CreateTervixQuery(nullptr, L("select * from ajanlat where szam=7201"), true,
                                                            L("szam")));
    ajanlat->Open();
    std::unique_ptr<TTervixQuery> munka(CreateTervixQuery(nullptr, L("select * from munka where kod=9203"), true,
                                                          L("kod")));
    munka->Open();
    QString szam;
    {
        TDialogScript s;
        s.ExpectForm(L("TKomponensValasztForm"), L("OK"));
        s.ExpectForm(L("TUjTaskaForm"), L("Mégsem"));
        EXPECT_FALSE(AjanlatTaska::TaskaVerziobol(ajanlat.get(), munka.get(), szam));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(Db().QueryValue(L("select count(*) from taska")), L("0"));
    {
        TDialogScript s;
        s.ExpectForm(L("TKomponensValasztForm"), L("OK"));
        Szam(s, L("K-1"));
        s.Expect(L("Egy táskára kerüljenek a komponensek?"), L("Igen"));
        s.Inspect([](const TDialogRequest&) {
            EXPECT_FALSE(Conn()->InTransaction());
            EXPECT_EQ(Db().QueryValue(L("select count(*) from taska")), L("0"));
        });
        ASSERT_TRUE(AjanlatTaska::TaskaVerziobol(ajanlat.get(), munka.get(), szam));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(szam, L("K-1"));
    EXPECT_EQ(Sor(L("select string_agg(t.techkod::text, ',' order by t.kod) from tag t join munka m on m.kod=t.munka "
                    "join taska k on k.szam=m.taska where k.taskaszam='K-1'")),
              L("28,1"));
}

// A costing module that copied a version of another installation first
// copies a 488 part tree into the job bag, and "ft" becomes "HUF" there.
TEST_F(AjanlatbolTaska, A488VersionAfterACopyElsewhere)
{
    Db().Exec(L("insert into ajanlat (szam, partner, cim, kateg) values (7300, 501, 'Előző', 0);"
                "insert into munka (kod, ajanlat, taska, verzio, pld, dev) values (9300, 7300, -1, 0, 10, 'ft');"
                "insert into tag (kod, munka, techkod) values (93001, 9300, 1);"));
    int elozo = 0;
    ASSERT_TRUE(Taska::TaskaAjanlatbol(7300, 0, elozo, true, -1, false));
    EXPECT_EQ(Db().QueryValue(L("select dev from taska where szam=%1").arg(elozo)), L("ft"));
    tvxtest::TInstallationScope nyomda{488};
    int uj = 0;
    ASSERT_TRUE(Taska::TaskaAjanlatbol(7201, 1, uj, true, -1, false));
    EXPECT_EQ(Db().QueryValue(L("select dev from taska where szam=%1").arg(uj)), L("HUF"));
    EXPECT_EQ(Sor(L("select t.megj || ':' || coalesce(p.megj, '-') from tag t join munka m on m.kod=t.munka "
                    "left join tag p on p.kod=t.tag_parent where m.taska=%1 order by t.kod").arg(uj)),
              L("fő:-\ngyerek:fő"));
}

}  // namespace

}  // namespace test_ajanlatbol
