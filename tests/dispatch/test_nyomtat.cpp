// The print-mode question by its buttons, the report output's log lines for
// each answer, and the hooks of the lower layers reaching both after the
// dispatch start-up.

#include "dispatch/dispatchinit.h"
#include "dispatch/notes/nyomtat.h"

#include "framework/tervixnaplo.h"
#include "hooks/dispatchhooks.h"
#include "platform/gui/dialogs.h"
#include "platform/report/quickrep.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>

#include <algorithm>
#include <functional>
#include "platform/core/utf8.h"

namespace test_nyomtat {

namespace {

TEST(NyomtatasiMod, EachButtonGivesItsMode)
{
    struct TEset {
        const char* Gomb;
        int Mod;
    } esetek[] = {{"Képernyő", Nyomtat::Megtekintes}, {"Nyomtató", Nyomtat::Nyomtatas}, {"Mégsem", 0}};
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.Gomb);
        TDialogScript s;
        s.ExpectForm(L("TNyomtatForm"), L(e.Gomb));
        EXPECT_EQ(Nyomtat::NyomtatasiModKerdes(), e.Mod);
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // Esc presses the cancel button; the close box answers as cancel.
    TDialogScript s;
    s.ExpectForm(L("TNyomtatForm"), [](TForm* f) {
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(f, &esc);
        EXPECT_EQ(f->ModalResult(), mrCancel);
        return f->ModalResult();
    });
    EXPECT_EQ(Nyomtat::NyomtatasiModKerdes(), 0);
    s.ExpectForm(L("TNyomtatForm"), [](TForm*) { return TModalResult(mrNone); });
    EXPECT_EQ(Nyomtat::NyomtatasiModKerdes(), 0);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

// Cancel logs the start, the name and the end only; a report without a
// title logs nothing after the colon.
TEST(NyomtatasiMod, CancelledOutputLogsStartNameAndEnd)
{
    TQuickRep r;
    TervixNaplo::NaploPufferbeIs(true, true);
    {
        TDialogScript s;
        s.ExpectForm(L("TNyomtatForm"), L("Mégsem"));
        Nyomtat::RiportMegtekintesVagyNyomtatas(&r);
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    QStringList naplo = TervixNaplo::NaploMemoriaLista();
    TervixNaplo::NaploPufferbeIs(false, true);
    const QString szoveg = naplo.join(u'\n');
    EXPECT_TRUE(szoveg.contains(L("Nyomtatvány megtekintés/nyomtatás kezdete."))) << szoveg.toStdString();
    EXPECT_TRUE(std::any_of(naplo.cbegin(), naplo.cend(), [](const QString& l) { return l.endsWith(L("Neve: TQuickRep: ")); }))
        << szoveg.toStdString();
    EXPECT_TRUE(szoveg.contains(L("Nyomtatvány megtekintés/nyomtatás vége."))) << szoveg.toStdString();
    EXPECT_FALSE(szoveg.contains(L("Megtekintés.")));
    EXPECT_FALSE(szoveg.contains(L("Nyomtatás.")));
}

// After the start-up the job bag's and the costing's hooks ask this
// question and lead this output.
TEST(NyomtatasiMod, TheDispatchStartUpAssignsTheHooks)
{
    const auto mod = DispatchHooks.NyomtatasiModKerdes;
    const auto riport = DispatchHooks.RiportMegtekintesVagyNyomtatasProc;
    DispatchInit::Initialization();
    {
        TDialogScript s;
        s.ExpectForm(L("TNyomtatForm"), L("Nyomtató"));
        ASSERT_TRUE(DispatchHooks.NyomtatasiModKerdes);
        EXPECT_EQ(DispatchHooks.NyomtatasiModKerdes(), 2);
        TQuickRep r;
        r.ReportTitle = L("Vágólap");
        TervixNaplo::NaploPufferbeIs(true, true);
        s.ExpectForm(L("TNyomtatForm"), L("Mégsem"));
        ASSERT_TRUE(DispatchHooks.RiportMegtekintesVagyNyomtatasProc);
        DispatchHooks.RiportMegtekintesVagyNyomtatasProc(&r);
        const QString szoveg = TervixNaplo::NaploMemoriaLista().join(u'\n');
        TervixNaplo::NaploPufferbeIs(false, true);
        EXPECT_TRUE(szoveg.contains(L("Neve: TQuickRep: Vágólap"))) << szoveg.toStdString();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    DispatchHooks.NyomtatasiModKerdes = mod;
    DispatchHooks.RiportMegtekintesVagyNyomtatasProc = riport;
}

}  // namespace

}  // namespace test_nyomtat
