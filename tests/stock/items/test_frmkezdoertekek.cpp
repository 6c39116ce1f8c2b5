// The windows of the opening values on the test server: the list gives new
// average-price articles their rows and filters them, the read-only list
// edits nothing, the row editor writes back, and the import reads a file
// with its errors on the first page and uploads a good one.
#include "stock/items/valuation/frmkezdoertekek.h"

#include "framework/tervixquery.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "platform/gui/dialogs.h"
#include "tests/support/businesssuite.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTemporaryDir>
#include "platform/core/utf8.h"

namespace test_frmkezdoertekek {

namespace {

// Two of the three articles have dodez_ertek_tipus 30, and of these only article 1 starts with an
// opening-value row. Article 3 is therefore the one whose row must be added, and article 2, with
// type 10, is the one the list must leave out.
class KezdoAblakok : public tvxtest::BusinessSuite {
protected:
    tvxtest::TInstallationScope FNyomda{7};
    tvxtest::TUserScope FUser{950, L("Teszt Elek")};
    // The exact lists and counts below hold only if no rows of an earlier test remain, and SetUp
    // inserts the same codes each time.
    tvxtest::TTruncateEachTest FUres{Db(), {"bizfo", "bizal", "cikk", "dodez_kezdo_halm_arak"}};

    void SetUp() override
    {
        Db().Exec(L("insert into cikk (kod, cikkszam, nev, dodez_ertek_tipus) values"
                    " (1, '100001', 'Átlagáras A', 30), (2, '100002', 'Elszámoló B', 10), (3, '100003', 'Átlagáras C', 30);"
                    "insert into dodez_kezdo_halm_arak (cikk_kod, ertek, mennyiseg, rendben) values (1, 5, 6, true)"));
    }
    // Moves the cursor of the dataset it is given: the walk starts at the first row, ends at Eof
    // and does not go back to the earlier position.
    static QStringList Cikkszamok(TDataSet* d)
    {
        QStringList r;
        for (d->First(); !d->Eof(); d->Next())
            r << d->FieldByName(L("cikkszam"))->AsString();
        return r;
    }
};

TEST_F(KezdoAblakok, ListAddsMissingRowsFiltersAndEdits)
{
    Tfrm_HalmElsoErtekek f;
    // Loading is what creates the missing row of article 3, so the query below must come after it.
    f.Betoltes();
    EXPECT_EQ(Cikkszamok(f.qLista), (QStringList{"100001", "100003"}));
    // Joining a null with || would make the whole text null, so coalesce turns an unset rendben
    // into '-'. "0 0 -" means the row exists with zero amounts and no decision yet.
    EXPECT_EQ(Db().QueryValue(L("select ertek || ' ' || mennyiseg || ' ' || coalesce(rendben::text, '-')"
                                " from dodez_kezdo_halm_arak where cikk_kod = 3")),
              L("0 0 -"));
    EXPECT_EQ(f.lblStatusz->text(), L("2"));
    TDialogScript s;
    // The answer is queued before the click because the dialog runs inside btnSzuresClick. Entry 2
    // keeps article 3, whose rendben is null, and drops article 1, whose rendben is true.
    s.ExpectForm(L("Tfrm_KezdHalmSzuro"), [](TForm* w) {
        auto* sz = qobject_cast<Tfrm_KezdHalmSzuro*>(w);
        EXPECT_EQ(sz->cmbRendben->count(), 3);
        sz->cmbRendben->setCurrentIndex(2);
        return mrOk;
    });
    f.btnSzuresClick();
    EXPECT_EQ(Cikkszamok(f.qLista), QStringList{"100003"});
    EXPECT_EQ(f.cmbRendben->currentIndex(), 2);

    s.ExpectForm(L("Tfrm_KezdHalmEdit"), [](TForm* w) {
        auto* e = qobject_cast<Tfrm_KezdHalmEdit*>(w);
        EXPECT_EQ(e->lblCikk->text(), L("100003 - Átlagáras C"));
        // Typed with a decimal comma; the query below must find it stored as 12.5.
        e->edErtek->setText(L("12,5"));
        e->edMennyiseg->setText(L("40"));
        e->cbRendben->setChecked(true);
        // Pressing the form's own OK makes it save, and the result it sets is handed back instead
        // of a fixed mrOk.
        e->btnOKClick();
        return e->ModalResult();
    });
    f.btnModositasClick();
    EXPECT_EQ(Db().QueryValue(L("select ertek || ' ' || mennyiseg || ' ' || rendben from dodez_kezdo_halm_arak"
                                " where cikk_kod = 3")),
              L("12.5 40 true"));
    // The filter is still on, and article 3 is now marked true, so it drops out and the list is
    // empty until the filter is cleared.
    EXPECT_EQ(Cikkszamok(f.qLista), QStringList());
    f.btnSzuroTorlesClick();
    EXPECT_EQ(Cikkszamok(f.qLista).size(), 2);

    f.FCsakOlvashato = true;
    f.btnModositasClick();   // nothing may open
    // No article has code 99, so the editor must give this message and return false instead of
    // opening.
    s.Expect(L("Nem létező tétel. Kód: 99"), L("OK"));
    EXPECT_FALSE(KezdoErtekek::KezdHalmTetelSzerkesztes(L("x"), 99));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

TEST_F(KezdoAblakok, ImportShowsFileErrorsThenUploadsAGoodFile)
{
    QTemporaryDir d;
    // Both calls write to the same path, so the second content replaces the first. The file is
    // closed when q goes out of scope on return, before the window reads it.
    auto Fajl = [&](const QByteArray& Tartalom) {
        const QString f = d.filePath(L("kezdo.txt"));
        QFile q(f);
        q.open(QIODevice::WriteOnly | QIODevice::Truncate);
        q.write(Tartalom);
        return f;
    };
    Tfrm_KezdoImportalasa f;
    // Rows are counted after the header, so the repeated 100001 is row 2 and the unknown 999 is
    // row 3. The good first row does not help: one bad row is enough to stay on page 0.
    f.Beolvasas(Fajl("cikkszam\tmennyiseg\tear\n100001\t1 250,5\t3\n100001\t1\t1\n999\t1\t1\n"));
    EXPECT_EQ(f.Lapok->currentIndex(), 0);
    EXPECT_EQ(f.mHibak->toPlainText(), L("Feldolgozási hibák\n2. sor) cikkszám: 100001 > Ismétlődő cikk\n"
                                         "3. sor) cikkszám: 999 > Érvénytelen cikkszám: 999"));
    TDialogScript s;
    s.Expect(L("A szövegfájl beolvasás sikerült."), L("OK"));
    f.Beolvasas(Fajl("cikkszam\tmennyiseg\tear\n100001\t1 250,5\t3\n100002\t0\t7\n"));
    EXPECT_EQ(f.Lapok->currentIndex(), 1);
    EXPECT_EQ(f.lblStatusz->text(), L("Szövegfájl beolvasva. Tételek száma: 2"));
    s.Expect(L("Sikeres adatbázis import!"), L("OK"));
    f.Feltoltes();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_FALSE(f.btnVissza->isEnabled());
    // The row of article 1 is overwritten, from 5 and 6 to 3 and 1250.5, the space in "1 250,5"
    // being a thousands separator. Article 2 gets no row here.
    EXPECT_EQ(Db().QueryRows(L("select cikk_kod || ' ' || ertek || ' ' || mennyiseg || ' ' || rendben"
                               " from dodez_kezdo_halm_arak order by 1")),
              QStringList{"1 3 1250.5 true"});
    // The price of article 2 goes to the article itself instead.
    EXPECT_EQ(Db().QueryValue(L("select elszamar from cikk where kod = 2")), L("7"));
}

}  // namespace

}  // namespace test_frmkezdoertekek
