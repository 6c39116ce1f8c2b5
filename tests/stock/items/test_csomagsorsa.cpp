// The package history: a package never split, the family of a split
// package with the voucher lines of all of them oldest first, codes that
// are not numbers or not packages, and a parent chain that loops.
#include "stock/items/variant/frmcsomagsorsa.h"

#include "stock/items/variant/frmcsomagbonto.h"

#include "platform/grid/cxverticalgrid.h"
#include "tests/stock/items/virelfixture.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QTreeWidget>

namespace test_csomagsorsa {

namespace {

using namespace virelteszt;

class CsomagSorsa : public VirelSuite {
protected:
    // Drives the window as a user does: code, family box, then the button, and hands the filled
    // form back for the checks. Each text in Uzenetek is a dialog that must come up with exactly
    // that wording and is answered with OK. The script stands before the click, because the
    // dialogs open during it.
    static std::unique_ptr<Tfrm_CsomagSorsa, TFormDeleter> Sorsa(const QString& Kod, bool Csalad,
                                                                 const QStringList& Uzenetek = {})
    {
        std::unique_ptr<Tfrm_CsomagSorsa, TFormDeleter> f(CreateForm<Tfrm_CsomagSorsa>(nullptr));
        f->eKod->SetText(Kod);
        f->chkLeszarmazas->setChecked(Csalad);
        TDialogScript s;
        for (const QString& u : Uzenetek)
            s.Expect(u, "OK", TDialogScript::Exact);
        f->btnMehetClick();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        return f;
    }
    // Flattens the tree parent first, two blanks per level, so one list comparison covers order
    // and nesting alike.
    static QStringList Fa(QTreeWidget* t)
    {
        QStringList r;
        // A std::function rather than auto, because the lambda calls itself by name.
        std::function<void(QTreeWidgetItem*, int)> Bejar = [&](QTreeWidgetItem* n, int szint) {
            r << QString(szint * 2, ' ') + n->text(0);
            for (int i = 0; i < n->childCount(); ++i)
                Bejar(n->child(i), szint + 1);
        };
        for (int i = 0; i < t->topLevelItemCount(); ++i)
            Bejar(t->topLevelItem(i), 0);
        return r;
    }
    // One text per voucher line: movement name, package code, signed quantity. It leaves the
    // dataset behind its last record.
    static QStringList Sorok(TDataSet* q)
    {
        QStringList r;
        for (q->First(); !q->Eof(); q->Next())
            r << q->FieldByName("mozgas_nev")->AsString() + " " + q->FieldByName("ce_kod")->AsString() + " "
                     + q->FieldByName("mennyiseg")->AsString();
        return r;
    }
};

TEST_F(CsomagSorsa, APackageNeverSplitShowsItselfAndItsOwnLines)
{
    const int a = Csomag(10);
    // An unrelated package, which must not turn up in the tree or the lines of the first.
    Csomag(5);
    auto f = Sorsa(QString::number(a), true);
    EXPECT_EQ(Fa(f->tvLeszarmazas), QStringList{QString::number(a)});
    // isVisibleTo asks whether the box would show along with the form; isVisible would also need
    // the form itself on the screen.
    EXPECT_TRUE(f->gbLeszarmazas->isVisibleTo(f.get()));
    EXPECT_EQ(Sorok(f->q_bizal), QStringList{L("Bevételezés ") + QString::number(a) + " 10"});
    EXPECT_EQ(f->vgCsomag->RowCount(), 12);
    EXPECT_EQ(f->vgCsomag->RowCaption(0), L("Csomag kód"));
    EXPECT_EQ(f->vgCsomag->RowText(0), QString::number(a));
    f->btnMehetClick();
    EXPECT_EQ(f->vgCsomag->RowCount(), 12) << "the rows are added once";
}

// After a split, from one of the new packages: the tree starts at the
// source and shows the brothers; every line of the family, oldest first.
TEST_F(CsomagSorsa, ASplitPackageShowsItsFamilyAndAllTheirLines)
{
    const int a = Csomag(10);
    QStringList uj;
    {
        TDialogScript s;
        s.ExpectForm("Tfrm_CsomagBonto", [](TForm* w) {
            auto* f = qobject_cast<Tfrm_CsomagBonto*>(w);
            f->btnMennyisegekClick();
            f->btnBontasClick();
            return f->ModalResult();
        });
        // Answering 6 out of 10 leaves 4 for the second package, hence the lines of 6 and 4 below.
        Valasz(s, "6");
        s.Expect(L("A megbontás sikerült!"), "OK");
        ASSERT_TRUE(frmCsomagBonto::Csomag_Bontasa(a, uj));
    }
    ASSERT_EQ(uj.size(), 2);
    auto f = Sorsa(uj[1], true);
    EXPECT_EQ(Fa(f->tvLeszarmazas), (QStringList{QString::number(a), "  " + uj[0], "  " + uj[1]}));
    // The tree is rooted at the source, but the selected node is the package that was asked for.
    EXPECT_EQ(f->tvLeszarmazas->currentItem()->text(0), uj[1]);
    // The source comes in with 10 and goes out with -10; the new packages take over 6 + 4 = 10.
    EXPECT_EQ(Sorok(f->q_bizal),
              (QStringList{L("Bevételezés ") + QString::number(a) + " 10", L("Csomag bontás ") + QString::number(a) + " -10",
                           L("Csomag bontás ") + uj[0] + " 6", L("Csomag bontás ") + uj[1] + " 4"}));
    auto g = Sorsa(uj[1], false);
    EXPECT_FALSE(g->gbLeszarmazas->isVisibleTo(g.get()));
    EXPECT_EQ(Sorok(g->q_bizal), QStringList{L("Csomag bontás ") + uj[1] + " 4"});
}

TEST_F(CsomagSorsa, CodesThatAreNotPackages)
{
    // The same unknown number gives a different message depending on the family box.
    Sorsa("12a", true, {L("Érvénytelen csomag kód!")});
    Sorsa("4711", false, {L("Nem létező csomag!")});
    Sorsa("4711", true, {L("Az adott csomag nem található!")});
}

// Parents that point at each other end the walk instead of looping.
TEST_F(CsomagSorsa, AParentChainThatLoopsEndsWhereItWouldRepeat)
{
    // The parents run 71 to 72 to 73 and back to 71; 74 hangs on 72 outside the loop.
    Db().Exec("insert into cikk_egyseg (kod, cikk_kod, mennyiseg, eredeti_mennyiseg, szulo_kod) values"
              " (71, 1, 1, 1, 72), (72, 1, 1, 1, 73), (73, 1, 1, 1, 71), (74, 1, 1, 1, 72)");
    auto f = Sorsa("71", true);
    // Going up from 71 the walk passes 72 and 73 and stops, as the next parent would be 71 again,
    // so 73 is the root. Going down, 71 is listed but its child 73 is not repeated.
    EXPECT_EQ(Fa(f->tvLeszarmazas), (QStringList{"73", "  72", "    71", "    74"}));
    // The asked package comes first, then the tree from its root, so 71 stands in the list twice.
    EXPECT_EQ(f->FCsomagKodok, QStringLiteral("71,73,72,71,74"));
}

}  // namespace

}  // namespace test_csomagsorsa
