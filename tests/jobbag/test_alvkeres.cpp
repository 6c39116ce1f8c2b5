// The subcontractor orders on the test server: the orders of a job bag with
// their documents, the operation text matched literally regardless of case,
// the document period by whole days, and a job bag without orders.
#include "jobbag/alvkeres.h"

#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"
#include "platform/gui/dialogs.h"
#include "platform/grid/cxgrid.h"
#include "tests/jobbag/jobbagsuite.h"

#include <QCheckBox>
#include <QLineEdit>
#include "hooks/purchasinghooks.h"

namespace test_alvkeres {

namespace {

using jobbagteszt::JobbagSuite;

class AlvkeresTeszt : public JobbagSuite {
protected:
    void SetUp() override
    {
        JobbagSuite::SetUp();
        // The base set-up does not empty these two tables, and the fixed codes inserted below
        // would meet rows left by an earlier test. Documents go before the orders they refer to
        // through alvrend.
        Db().Exec(QStringLiteral("delete from alvmegr; delete from alvrend;"));
        // Orders hold the job bag's number as text, not its szam. Order 2 has three document
        // versions and order 4 has none, while orders 3 and 4 differ in name only by "100%" and
        // "1000".
        Taska(QStringLiteral(
            "insert into partner (code, company) values (8, 'Kötő Bt');"
            "insert into taska (szam, taskaszam, partner, cim, resz, reszdatum) values"
            " (56, '2026/56', 7, 'Plakát', 1, '2026-12-20');"
            "insert into alvrend (kod, taska, partner, megnevezes, ar, igenyelt, allapot) values"
            " (1, '2026/55', 8, 'Kötészet', 1000, 500, 10), (2, '2026/55', 8, 'KÖTÉS és vágás', 200, 500, 0),"
            " (3, '2026/56', 8, 'Lakk 100%', 50, 10, 0), (4, '2026/56', 8, 'Lakk 1000', 50, 10, 0);"
            "insert into alvmegr (kod, alvrend, verzio, kelt, muvelet, ar, rendeltpld) values"
            " (11, 1, 1, '2026-05-03', 'Kötés', 900, 500), (12, 2, 1, '2026-05-04', 'Kötés', 100, 500),"
            " (13, 2, 2, '2026-05-05', 'Kötés', 100, 500), (14, 2, 3, '2026-05-06', 'Vágás', 100, 500),"
            " (15, 3, 1, '2026-04-30', 'Lakk', 50, 10);"));
    }
    static QStringList Kodok(TDataSet* d, const char* mezo = "kod")
    {
        QStringList r;
        for (d->First(); !d->Eof(); d->Next())
            r << d->FieldByName(QString::fromUtf8(mezo))->AsString();
        // Returning to the first row matters to the callers: the document list follows the current
        // order, and the tests go on to read fields or step on from the first order.
        d->First();
        return r;
    }
    static void CsakEz(TAlvkeresForm& f, QCheckBox* c)
    {
        // Sets all five boxes, not just the wanted one, so a filter left on by an earlier search
        // in the same form cannot narrow the next.
        for (QCheckBox* x : {f.chkPartner, f.chkTaska, f.chkRendszam, f.chkMuvelet, f.chkIdoszak})
            x->setChecked(x == c);
    }
};

TEST_F(AlvkeresTeszt, OrdersOfAJobBagWithTheirDocuments)
{
    TDialogScript script;
    script.ExpectForm(QStringLiteral("TAlvkeresForm"), [](TForm* d) {
        auto* f = static_cast<TAlvkeresForm*>(d);
        // isHidden() reports that the panel itself was hidden, whereas isVisible() would also be
        // false when merely a parent is not shown.
        EXPECT_TRUE(f->pnlSzurok->isHidden());
        EXPECT_EQ(Kodok(f->Alvrend), (QStringList{"1", "2"}));
        EXPECT_EQ(Kodok(f->Alvmeg), QStringList{"11"});
        f->Alvrend->Next();
        EXPECT_EQ(Kodok(f->Alvmeg, "verzio"), (QStringList{"1", "2", "3"})) << "moving shows the second's documents";
        EXPECT_EQ(f->Alvrend->FieldByName("allapotnev")->AsString(), QStringLiteral("Új"));
        for (TcxGridDBTableView* v : {f->tvRend, f->tvMeg}) {
            TcxGridDBColumn* ar = v->GetColumnByFieldName("ar");
            EXPECT_FALSE(ar->Visible());
            // Prices must also be missing from the column chooser, otherwise the user could bring
            // the hidden column back.
            EXPECT_FALSE(ar->VisibleForCustomization());
        }
        EXPECT_FALSE(f->tvRend->GetColumnByFieldName("reszszallitas")->Visible());
        return mrCancel;
    });
    Alvkeres::TaskaAlvallalkozoiRendelesei(QStringLiteral("2026/55"));
    // Number 2026/99 has no orders, so the message is expected and the form does not open a second
    // time.
    script.Expect(QStringLiteral("A táskához nem tartozik Alvállalkozói feladat!"), QStringLiteral("OK"));
    Alvkeres::TaskaAlvallalkozoiRendelesei(QStringLiteral("2026/99"));
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
}

TEST_F(AlvkeresTeszt, FiltersAsValues)
{
    TAlvkeresForm f;
    CsakEz(f, f.chkMuvelet);
    f.edMuvelet->setText(QStringLiteral("Kötés"));
    f.Kereses();
    EXPECT_EQ(Kodok(f.Alvrend), (QStringList{"1", "2"})) << "kötészet and KÖTÉS";
    // As a wildcard the percent sign would let "100%" match "Lakk 1000" of order 4 too; taken
    // literally it finds order 3 alone.
    f.edMuvelet->setText(QStringLiteral("100%"));
    f.Kereses();
    EXPECT_EQ(Kodok(f.Alvrend), QStringList{"3"}) << "the percent sign is a character";
    f.edMuvelet->setText(QStringLiteral("x' or '1'='1"));
    f.Kereses();
    EXPECT_TRUE(f.Alvrend->IsEmpty()) << "a quote in the text is a character";

    CsakEz(f, f.chkIdoszak);
    f.edTol->SetDate(QDate(2026, 5, 1));
    // Documents 11 and 12, of 3 and 4 May, fall inside the period and bring in orders 1 and 2.
    // Document 15, of 30 April, is a day too early, so order 3 stays out.
    f.edIg->SetDate(QDate(2026, 5, 4));
    f.Kereses();
    EXPECT_EQ(Kodok(f.Alvrend), (QStringList{"1", "2"})) << "the last day whole, order 2 once";

    CsakEz(f, f.chkTaska);
    f.edTaska->setText(QStringLiteral("2026/56' or '1'='1"));
    f.Kereses();
    EXPECT_TRUE(f.Alvrend->IsEmpty());
    f.edTaska->setText(QStringLiteral("2026/56"));
    f.Kereses();
    EXPECT_EQ(Kodok(f.Alvrend), (QStringList{"3", "4"}));
    // Read from the first order of bag 56, whose resz is 1 and whose reszdatum 2026-12-20 is shown
    // as a two-digit year, month and day. Bag 55 is inserted without either value and shows
    // "Nincs".
    EXPECT_EQ(f.Alvrend->FieldByName("reszszallitas")->AsString(), QStringLiteral("26.12.20"));
    f.edTaska->setText(QStringLiteral("2026/55"));
    f.Kereses();
    EXPECT_EQ(f.Alvrend->FieldByName("reszszallitas")->AsString(), QStringLiteral("Nincs"));
}

TEST_F(AlvkeresTeszt, OrderLetterWithPricesOnlyFromTheFullList)
{
    QList<std::pair<int, bool>> hivasok;
    // The hook is global and the lambda holds a reference to the local list, so it must be cleared
    // before the test returns.
    PurchasingHooks.AlvkeresAlvMegrendelesLevelProc = [&](int Kod, bool Arak) { hivasok << std::pair{Kod, Arak}; };
    TAlvkeresForm f;
    CsakEz(f, f.chkTaska);
    f.edTaska->setText(QStringLiteral("2026/55"));
    f.Kereses();
    f.btnMegnezClick();
    // Panel visibility is what decides the price flag: the same click passes true while the
    // filters are showing and false once they are hidden.
    f.pnlSzurok->setVisible(false);
    f.btnMegnezClick();
    PurchasingHooks.AlvkeresAlvMegrendelesLevelProc = nullptr;
    // The code passed is that of the current document, 11, and not that of its order, 1.
    EXPECT_EQ(hivasok, (QList<std::pair<int, bool>>{{11, true}, {11, false}}));
}

}  // namespace

}  // namespace test_alvkeres
