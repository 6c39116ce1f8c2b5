// The materials page of the job-bag editor, as the page of a real editor:
// the job bag's requisitions, deleting them per installation (kept as
// deleted with the reason on 372 and 3730), copying one as a new unissued
// requisition, approving, and an empty list's "Módosítás" starting a new
// requisition from the calculation.
#include "purchasing/orders/taskaterheles.h"

#include "costing/editor/igenyles.h"
#include "costing/engine/gyekdatamodule.h"
#include "framework/tervix_zarolasok.h"
#include "framework/tervixjogok.h"
#include "jobbag/jobbaginit.h"
#include "jobbag/taska.h"
#include "platform/db/fields.h"
#include "platform/editors/editors.h"
#include "platform/gui/dialogs.h"
#include "purchasing/merchant/purchasinginit.h"
#include "tests/support/businesssuite.h"
#include "tests/jobbag/szerkesztokapcsolat.h"
#include "tests/support/globalscopes.h"
#include "ui/frmgetvalue.h"

#include <gtest/gtest.h>

namespace test_taskaterheles {

namespace {

class AnyagLap : public tvxtest::BusinessSuite {
public:
    static void SetUpTestSuite()
    {
        tvxtest::BusinessSuite::SetUpTestSuite();
        jobbagteszt::SzerkesztoKapcsolatNyitas(952, QStringLiteral("anyagteszt"), QStringLiteral("Teszt Anna"));
    }
    static void TearDownTestSuite()
    {
        jobbagteszt::SzerkesztoKapcsolatZaras();
        tvxtest::BusinessSuite::TearDownTestSuite();
    }

protected:
    void SetUp() override
    {
        Db().Exec("truncate tvxdb_zarolasok, naplo, autolog, terhel, munka, tag restart identity cascade;"
                  "delete from taska where szam in (900, 901);"
                  "insert into taska (szam, taskaszam, cim, allapot, userkod) values"
                  " (900, 'T-2026/15', 'Katalógus', 10, 952), (901, 'T-2026/16', 'Üres', 10, 952);"
                  "update taska set utannyomas = 'T-2026/15' where szam = 901;"
                  "insert into munka (kod, taska, cim, pld) values (700, 900, 'Katalógus', 1000),"
                  " (710, 901, 'Üres', 10);"
                  "insert into tag (kod, munka, papirnev, papirsuly) values (701, 700, 'Ofszet', 80), (711, 710, 'Karton', 250);"
                  "insert into terhel (kod, taska, tag, nev, db, dbok, allapot, leiras) values"
                  " (1, 900, 701, 'Ofszet', 100, 0, 0, 'első'), (2, 900, 701, 'Ofszet', 50, 50, 3, 'kiadott'),"
                  " (3, 900, 701, 'Karton', 10, 0, 1, 'jóváhagyott');"
                  "select setval('terhel_kod_seq', 100)");
        TervixJogok::FelhasznaloJogai() = {6, 85, 401};
        GetGyekData();
        JobbagInit::Initialization();
        PurchasingInit::Initialization();
    }
    void TearDown() override
    {
        jobbagteszt::TaskaSzerkesztoBezaras();
        TervixJogok::FelhasznaloJogai().clear();
    }

    // The page of the job bag in the editor.
    TTaskaTerhelesForm* Lap(const char* aTaskaszam)
    {
        Taska::TaskaSzerkesztoLetrehozas();
        TTaskaForm* t = Taska::TaskaForm();
        EXPECT_TRUE(t->GetTaska(QString::fromUtf8(aTaskaszam)));
        EXPECT_TRUE(t->ValasztNode(QStringLiteral("anyag")));
        return t->findChild<TTaskaTerhelesForm*>();
    }
    static QString Sorok()
    {
        return Db().QueryValue("select string_agg(kod || ':' || allapot || ':' || dbok || ':' || coalesce(leiras, ''),"
                               " ' ' order by kod) from terhel");
    }
    tvxtest::TUserScope FUser{952, QStringLiteral("Teszt Anna")};
};

TEST_F(AnyagLap, TheJobBagsRequisitionsAndDeletionPerInstallation)
{
    TTaskaTerhelesForm* lap = Lap("T-2026/15");
    ASSERT_NE(lap, nullptr);
    ASSERT_EQ(lap->Terhel->RecordCount(), 3);
    ASSERT_TRUE(lap->Terhel->Locate("kod", 2));
    EXPECT_EQ(lap->Terhel->FieldByName("allapotnev")->AsString(), "Kiadva");
    EXPECT_EQ(lap->tvTag->DataController()->RecordCount(), 1);

    struct TEset {
        int Nyomda, Kod;
        const char* Valasz;   // the reason given, or nullptr when refused
        const char* Vart;
    } esetek[] = {
        {1, 3, nullptr, "1:0:0:első 2:3:50:kiadott 3:1:0:jóváhagyott"},   // approved: refused
        {1, 1, "", "2:3:50:kiadott 3:1:0:jóváhagyott"},                      // requested: gone
        {372, 3, "Rossz papír", "2:3:50:kiadott 3:4:0:Rossz papír"},
        {3730, 2, "Maradt", "2:4:50:Maradt 3:4:0:Rossz papír"},
    };
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Nyomda);
        tvxtest::TInstallationScope ny(e.Nyomda);
        ASSERT_TRUE(lap->Terhel->Locate("kod", e.Kod));
        TDialogScript s;
        if (!e.Valasz) {
            s.Expect("Az igénylés nem törölhető!", "OK", TDialogScript::Exact);
        } else {
            s.Expect("Valóban törli a kiválasztott tételt?", "Igen", TDialogScript::Exact);
            if (*e.Valasz)
                s.ExpectForm("Tfrm_GetValue", [&e](TForm* f) {
                    auto* g = qobject_cast<Tfrm_GetValue*>(f);
                    EXPECT_EQ(g->cxLabel1->text(), "Törlés indoklása:");
                    g->e_str->SetEditingText(QString::fromUtf8(e.Valasz));
                    g->b_OK->click();
                    return g->ModalResult();
                });
        }
        lap->TorlesClick();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        EXPECT_EQ(Sorok(), QString::fromUtf8(e.Vart));
    }
    EXPECT_EQ(lap->Terhel->RecordCount(), 2);
}

TEST_F(AnyagLap, CopyIsANewUnissuedRequisitionAndApprovalMovesOn)
{
    TTaskaTerhelesForm* lap = Lap("T-2026/15");
    ASSERT_NE(lap, nullptr);
    ASSERT_TRUE(lap->Terhel->Locate("kod", 2));
    lap->MasolClick();
    EXPECT_EQ(Db().QueryValue("select string_agg(nev || ':' || db || ':' || dbok || ':' || allapot || ':' ||"
                              " tag || ':' || coalesce(leiras, ''), ' ') from terhel where kod > 3"),
              "Ofszet:50:0:0:701:kiadott");
    EXPECT_EQ(lap->Terhel->FieldByName("kod")->AsInteger(), Db().QueryValue("select max(kod) from terhel").toInt());

    ASSERT_TRUE(lap->Terhel->Locate("kod", 1));
    {
        TDialogScript s;
        s.Expect("Valóban módosítja a kiválasztott tételt állapotát?", "Igen", TDialogScript::Exact);
        lap->JovahagyvaClick();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(Db().QueryValue("select allapot from terhel where kod = 1"), "1");
    EXPECT_EQ(lap->Terhel->FieldByName("kod")->AsInteger(), 2) << "on the next row";
    {
        TDialogScript s;
        s.Expect("Az igénylés nem módosítható!", "OK", TDialogScript::Exact);
        lap->JovahagyvaClick();   // issued
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(Db().QueryValue("select string_agg(kod || ':' || allapot, ' ' order by id) from autolog where tipus = 1"),
              QString("%1:0 1:1").arg(Db().QueryValue("select max(kod) from terhel")));
}

TEST_F(AnyagLap, ChangingOnAnEmptyListStartsANewRequisitionFromTheCalculation)
{
    TTaskaTerhelesForm* lap = Lap("T-2026/16");
    ASSERT_NE(lap, nullptr);
    EXPECT_TRUE(lap->Terhel->IsEmpty());
    TDialogScript s;
    s.ExpectForm("TIgenylesForm", [](TForm* f) {
        EXPECT_EQ(static_cast<TIgenylesForm*>(f)->Taska->FieldByName("szam")->AsInteger(), 901);
        return mrCancel;
    });
    lap->ModositasClick();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

}  // namespace

}  // namespace test_taskaterheles
