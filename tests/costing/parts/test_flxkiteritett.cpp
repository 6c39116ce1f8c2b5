// The "Kiterített méret" dialog on the test server: a calculation without a
// product type is refused, one with a type shows its parameters, the
// unrolled size and the strips picture, which it saves to a file.

#include "costing/parts/flxkiteritett.h"

#include "framework/tervixquery.h"
#include "platform/db/dataset.h"
#include "platform/gui/dialogs.h"
#include "tests/support/businesssuite.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace test_flxkiteritett {

namespace {

// Opens the unrolled-size dialog for a job read from the server and checks the messages, the
// computed sizes and single pixels of the drawn picture. Munka hands over an open query on one
// job, and the job's mun_termektipus leads to the type row with the formulas, so both rows are
// inserted before the dialog runs. Messages, forms and file names are queued in a TDialogScript
// ahead of the call.
class KiteritettMeret : public tvxtest::BusinessSuite {
protected:
    tvxtest::TInstallationScope FNyomda{7};
    tvxtest::TTruncateEachTest FUres{Db(), {"termektipus", "munka"}};

    // The caller owns the query. In Munka(9401).get() the temporary lives to the end of the full
    // expression, so the query stays open while the dialog uses it.
    static std::unique_ptr<TTervixQuery> Munka(int Kod)
    {
        std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, QStringLiteral("select * from munka where kod=:kod"),
                                                          true, QStringLiteral("kod")));
        TervixQuery::ReopenByParam(q.get(), QStringLiteral("kod"), Kod, true);
        return q;
    }
};

TEST_F(KiteritettMeret, WithoutAProductTypeNothingOpens)
{
    // mun_termektipus is left out, and that null is what gets refused. Just the message is queued,
    // no form.
    Db().Exec(QStringLiteral("insert into munka (kod, meretx, merety) values (9401, 100, 60)"));
    TDialogScript script;
    script.Expect(QStringLiteral("Nincs termék kategória!"), QStringLiteral("OK"), TDialogScript::Exact);
    FLxKiteritett::KiteritettRajzMegjelenites(Munka(9401).get());
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
}

TEST_F(KiteritettMeret, TheTypesParametersTheUnrolledSizeAndThePictureSaved)
{
    // With p = 25 and x = 100 the formula p+x+p gives 150, and y stays 60. The 25 comes from
    // meretz, the one column in these rows that holds it.
    Db().Exec(QStringLiteral(
        "insert into termektipus (tertip_kod, tertip_nev, tertip_param1kell, tertip_param1nev, tertip_param1jel, "
        "tertip_x_keplet, tertip_y_keplet) values (31, 'Tasak', true, 'Fül', 'P', 'p+x+p', 'y');"
        "insert into munka (kod, meretx, merety, meretz, mun_termektipus) values (9402, 100, 60, 25, 31)"));
    QTemporaryDir dir;
    const QString fajl = dir.filePath(QStringLiteral("kiteritett.png"));
    TDialogScript script;
    script.ExpectForm(QStringLiteral("TFLxKiteritettForm"), [&](TForm* f) {
        auto* d = qobject_cast<TFLxKiteritettForm*>(f);
        EXPECT_EQ(d->Caption(), QStringLiteral("Kiterített méret"));
        EXPECT_EQ(d->lbP1->text(), QStringLiteral("Fül (mm):"));
        EXPECT_FALSE(d->edP2->isVisibleTo(d));
        EXPECT_EQ(d->edP1->text(), QStringLiteral("25"));
        EXPECT_EQ(d->edKiteritettX->text(), QStringLiteral("150"));
        EXPECT_EQ(d->edKiteritettY->text(), QStringLiteral("60"));
        // 150 x 60 mm on 400 x 240 px: the flaps of parameter 1 in $F0CAA6.
        const QImage& k = d->Kepe();
        EXPECT_EQ(k.size(), QSize(400, 240));
        // 400 px for 150 mm is 2.67 px per mm, so a flap of 25 mm covers about 67 px: x = 20 lies
        // in the left flap, x = 200 in the middle of the body. The colour $F0CAA6 is written blue
        // first, hence A6, CA, F0 here. The OR sets full alpha, as qRgb does.
        EXPECT_EQ(k.pixel(20, 120) | 0xFF000000u, qRgb(0xA6, 0xCA, 0xF0));
        EXPECT_EQ(k.pixel(200, 120) | 0xFF000000u, qRgb(0xFF, 0xFB, 0xF0));
        d->btnMentes->click();
        return mrCancel;
    });
    // The save dialog opens from the click inside the callback, so its answer has to be queued
    // before the launcher starts.
    script.ExpectFile(TDialogKind::SaveFile, QStringLiteral("Kép mentése"), fajl);
    FLxKiteritett::KiteritettRajzMegjelenites(Munka(9402).get());
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    const QImage mentett(fajl);
    EXPECT_EQ(mentett.size(), QSize(400, 240));
}

// The minus is not accepted in a formula, so 'x-10' brings a message ahead of the form, a size of
// 0 and a white picture. The pixel probed is the one that lies in the coloured body when the
// formula works.
TEST_F(KiteritettMeret, AFormulaThatFailsIsShownAndLeavesNoPicture)
{
    Db().Exec(QStringLiteral(
        "insert into termektipus (tertip_kod, tertip_x_keplet, tertip_y_keplet) values (32, 'x-10', 'y');"
        "insert into munka (kod, meretx, merety, mun_termektipus) values (9403, 100, 60, 32)"));
    TDialogScript script;
    script.Expect(QStringLiteral("Érvénytelen karakter: -"), QStringLiteral("OK"), TDialogScript::Exact);
    script.ExpectForm(QStringLiteral("TFLxKiteritettForm"), [](TForm* f) {
        auto* d = qobject_cast<TFLxKiteritettForm*>(f);
        EXPECT_EQ(d->edKiteritettX->text(), QStringLiteral("0"));
        EXPECT_EQ(d->Kepe().pixel(200, 120) | 0xFF000000u, qRgb(255, 255, 255));
        return mrCancel;
    });
    FLxKiteritett::KiteritettRajzMegjelenites(Munka(9403).get());
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
}

}  // namespace

}  // namespace test_flxkiteritett
