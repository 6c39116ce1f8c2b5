// The history window of a record on the test server, and the state names per kind.
#include "communication/events/autolog.h"
#include "communication/followup/todolezaras.h"

#include "framework/tervixquery.h"
#include "platform/db/pgconnection.h"
#include "platform/gui/dialogs.h"
#include "platform/grid/cxgrid.h"
#include "tests/support/businesssuite.h"

#include <gtest/gtest.h>

namespace test_autolog {

namespace {

class AutologTest : public tvxtest::BusinessSuite {
protected:
    QStringList Sorok(int Tipus, int Kod)
    {
        QStringList sorok;
        TDialogScript s;
        s.ExpectForm("TAutologForm", [&](TForm* f) {
            auto* w = static_cast<TAutologForm*>(f);
            EXPECT_EQ(w->Caption(), "Történet");
            TcxGridViewData* rows = w->TableView1->ViewData();
            for (int i = 0; i < rows->RowCount(); ++i)
                sorok << rows->Rows(i).DisplayTexts(w->colFelhasznalo->Index()) + " | " +
                             rows->Rows(i).DisplayTexts(w->colAllapot->Index());
            return mrCancel;
        });
        Autolog::AutologMegjelenitese(Tipus, Kod);
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        return sorok;
    }
    tvxtest::TTruncateEachTest FEmpty{Db(), {"autolog", "jelzo"}};
};

TEST_F(AutologTest, HistoryRowsWithUsersAndStateNamesInTimeOrder)
{
    Db().Exec("insert into felhasznalo (kod, userkod, nev) values (902, 'kissa', 'Kiss Anna')");
    Db().Exec("insert into tervixszotar (kod, nev) values (90301, 'Raktárban')");
    Db().Exec("insert into autolog (tipus, kod, allapot, userkod, ido) values"
              " (10, 5, 90301, 902, '2026-12-01 10:00'), (10, 5, -1, 0, '2026-12-01 09:00'),"
              " (10, 5, 7, -2, '2026-12-02 08:00'), (10, 6, 1, 902, '2026-12-01 08:00')");
    const QStringList sorok = Sorok(10, 5);
    Db().Exec("delete from felhasznalo where kod = 902; delete from tervixszotar where kod = 90301");
    EXPECT_EQ(sorok, QStringList({"<online dolgozó> | Töröltre állítva", "Kiss Anna | Raktárban",
                                  "Tervix online szolgáltatás | "}));
    EXPECT_TRUE(Sorok(10, 99).isEmpty());
}

TEST_F(AutologTest, StateNamesPerKind)
{
    Db().Exec("insert into jelzo (szam, nev) values (3, 'Sürgős')");
    const struct {
        int tipus, allapot;
        const char* nev;
    } esetek[] = {{6, 20, "Átadva"},          {7, 30, "Újra szállít"}, {7, 40, ""},
                  {8, 3, "Rendben"},          {8, 9, "?"},             {9, 1, "Szállítható"},
                  {16, 3, "Sürgős"},          {20, 20, "Táska indítva"}, {-1, 35, "Másolható"},
                  {-2, 7, "Kamu ár"},         {99, 1, ""}};
    for (const auto& e : esetek)
        EXPECT_EQ(TAutologForm::AllapotNev(e.tipus, e.allapot).toStdString(), e.nev) << e.tipus << "/" << e.allapot;
    EXPECT_EQ(TodoLezaras::TodoAllapotNev(-1), "-");
    EXPECT_EQ(TodoLezaras::TodoTipusNev(12), "Gyártási rajz");
    EXPECT_TRUE(TodoLezaras::TodoNyitott(2));
    EXPECT_FALSE(TodoLezaras::TodoNyitott(3));
}

}  // namespace

}  // namespace test_autolog
