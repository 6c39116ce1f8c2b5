// The list editor over a real table (logical and physical deletion, the
// caller's in-use check, the colour, what a list without description or
// colour shows), the prepress categories and the article group picker.
#include "costing/editor/amod.h"
#include "costing/editor/csopval.h"
#include "costing/editor/prepresstorzs.h"

#include "framework/tervixquery.h"
#include "platform/db/fields.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"
#include "platform/gui/dialogs.h"
#include "tests/support/businesssuite.h"
#include "tests/support/globalscopes.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"
#include "ui/mtetel.h"

#include <QCheckBox>
#include <QColor>
#include <QStandardItemModel>

#include <gtest/gtest.h>

#include <memory>

namespace test_amod {

namespace {

// Tests run as user 950 on installation 431, and those numbers come back in the expected strings
// (px_del_user, px_ins_user, x_ins_user, x_mod_user), so changing a scope here means changing the
// expectations too. The two throwaway tables with and without the optional columns are created
// once for the suite and refilled before each test.
class ListaSzerkeszto : public tvxtest::BusinessSuite {
protected:
    tvxtest::TInstallationScope FNyomda{431};
    tvxtest::TUserScope FUser{950, QStringLiteral("Teszt Elek")};
    // Covers the product tables alone; the test_ tables are emptied by SetUp, which also restarts
    // their serials.
    tvxtest::TTruncateEachTest FUres{Db(), {"prepresskat", "kateg"}};

    static void SetUpTestSuite()
    {
        // The base set-up has to come first, because the next statement already works through
        // Db().
        tvxtest::BusinessSuite::SetUpTestSuite();
        // test_lista has the optional columns (order, description, colour, deletion marks), while
        // test_egyszeru has nothing beyond a key and a name. The foreign key in test_hivatkozo has
        // no "on delete" rule, so PostgreSQL refuses to delete a row it points to.
        Db().Exec("create table test_lista (kod serial primary key, nev varchar(50), sorrend integer, leiras text,"
                  " pszin integer not null default -1, px_ins_user integer, px_aktiv boolean not null default true,"
                  " px_del_user integer, px_del_date timestamp);"
                  "create table test_egyszeru (kod serial primary key, nev varchar(50));"
                  "create table test_hivatkozo (lista integer references test_egyszeru (kod))");
    }
    void SetUp() override
    {
        // One truncate names all three tables because PostgreSQL refuses to truncate a referenced
        // table without the one referencing it. Restarting the identity gives 'Egy' the kod 1
        // again, which the row in test_hivatkozo relies on.
        Db().Exec("truncate test_lista, test_egyszeru, test_hivatkozo restart identity;"
                  "insert into test_lista (nev, sorrend) values ('Első', 1), ('Második', 2);"
                  "insert into test_egyszeru (nev) values ('Egy'), ('Kettő');"
                  "insert into test_hivatkozo values (1)");
    }
    // Opens one of the test tables in key order. The caller owns the query and declares it before
    // the form, so the form that was handed the raw pointer is destroyed first. The table name is
    // pasted into the text because an identifier cannot be a bound parameter.
    static std::unique_ptr<TTervixQuery> Lista(const char* Tabla)
    {
        std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
            nullptr, QStringLiteral("select * from %1 order by kod").arg(QString::fromLatin1(Tabla)), true,
            QStringLiteral("kod")));
        q->SetUpdatingTable(QString::fromLatin1(Tabla));
        q->SetDefaultValues(true);
        q->Open();
        return q;
    }
};

TEST_F(ListaSzerkeszto, LogicalDeleteKeepsTheRowWithWhoAndWhen)
{
    auto q = Lista("test_lista");
    TAModForm f;
    bool szabad = false;
    // With the flags true, false the deletion below marks the row; the next test passes false,
    // true and gets a real delete. The callback answers whether the row is free, and it captures
    // szabad by reference, so flipping the variable later changes the answer without setting the
    // form up again.
    f.Beallitas(q.get(), true, false, QStringLiteral("p"), [&szabad] { return szabad; });
    EXPECT_TRUE(f.colSorrend->Visible());
    EXPECT_TRUE(f.btnSzin->isVisibleTo(&f));
    EXPECT_TRUE(f.mLeiras->isVisibleTo(&f));
    {
        TDialogScript s;
        // The refusal is the sole dialog scripted here: a row in use is turned down without the
        // confirmation question being asked.
        s.Expect(QStringLiteral("Az adott tétel használatban van, ezért nem törölhető!"), QStringLiteral("OK"),
                 TDialogScript::Exact);
        f.TorlesClick();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    szabad = true;
    {
        TDialogScript s;
        // The same click now gets true from the callback and goes on to the question.
        s.Expect(QStringLiteral("Valóban törli a kiválasztott sort?"), QStringLiteral("Igen"), TDialogScript::Exact);
        f.TorlesClick();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // concat_ws skips nulls, so the untouched row has three parts, not four: its px_del_user is
    // null and 'Második|t|f' is the name, the active flag and "no deletion date". Both rows are
    // still in the table.
    EXPECT_EQ(Db().QueryRows("select concat_ws('|', nev, px_aktiv, px_del_user, px_del_date is not null) from test_lista"
                             " order by kod"),
              QStringList({"Első|f|950|t", "Második|t|f"}));

    // A new row names its creator; the colour is written as $BBGGRR and cleared to -1.
    {
        // The dialogs are scripted in the order of the two clicks. The colour click needs the new
        // row to be the current one, as the check below looks for the colour on 'Harmadik'.
        TDialogScript s;
        s.ExpectForm(QStringLiteral("TMTetelForm"), [](TForm* m) {
            qobject_cast<TMTetelForm*>(m)->DBEdit1->SetEditingText(QStringLiteral("Harmadik"));
            return TModalResult(mrOk);
        });
        s.ExpectColor(QColor(0x10, 0x20, 0x30));
        f.UjSorClick();
        f.SzinClick();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // Red sits in the lowest byte: 0x10 + 0x20 * 256 + 0x30 * 65536 = 3153936, that is $302010. A
    // plain RRGGBB number would be $102030.
    EXPECT_EQ(Db().QueryValue("select concat_ws('|', px_ins_user, pszin) from test_lista where nev='Harmadik'"),
              QStringLiteral("950|%1").arg(0x10 + 0x20 * 256 + 0x30 * 65536));
    // -1 is also the column's default, so a cleared colour cannot be told from one that was never
    // set.
    f.SzinTorlesClick();
    EXPECT_EQ(Db().QueryValue("select pszin from test_lista where nev='Harmadik'").toInt(), -1);
}

TEST_F(ListaSzerkeszto, PhysicalDeleteReportsAFailureAndPlainListsShowNoExtras)
{
    auto q = Lista("test_egyszeru");
    TAModForm f;
    // The in-use check is an empty function here, so the foreign key is what protects a referenced
    // row.
    f.Beallitas(q.get(), false, true, QString(), {});
    EXPECT_FALSE(f.colSorrend->Visible());
    EXPECT_FALSE(f.btnSzin->isVisibleTo(&f)) << "no colour column";
    EXPECT_FALSE(f.mLeiras->isVisibleTo(&f)) << "no description column";
    {
        TDialogScript s;
        s.Expect(QStringLiteral("Valóban törli a kiválasztott sort?"), QStringLiteral("Igen"));
        // The expected text stops after the colon and is given without Exact, since what follows
        // it depends on the failure.
        s.Expect(QStringLiteral("A törlés nem sikerült: "), QStringLiteral("OK"));
        f.TorlesClick();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(Db().QueryValue("select count(*) from test_egyszeru").toInt(), 2) << "the referenced row stays";
    // Moves from 'Egy', which test_hivatkozo references, to 'Kettő', which nothing references. The
    // same click then succeeds, which also shows that the query is still usable after the failed
    // delete.
    q->Last();
    {
        TDialogScript s;
        s.Expect(QStringLiteral("Valóban törli a kiválasztott sort?"), QStringLiteral("Igen"));
        f.TorlesClick();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(Db().QueryRows("select nev from test_egyszeru"), QStringList({"Egy"}));
}

TEST_F(ListaSzerkeszto, DeletedPrepressCategoriesLeaveEveryList)
{
    Db().Exec("insert into prepresskat (nev, festektipus) values ('Offset', 'H'), ('Digitális', 'L')");
    TPrepressTorzsForm f;
    EXPECT_TRUE(f.grpFestek->isVisibleTo(&f)) << "installation 431";
    {
        TDialogScript s;
        s.ExpectForm(QStringLiteral("TMTetelForm"), [](TForm* m) {
            qobject_cast<TMTetelForm*>(m)->DBEdit1->SetEditingText(QStringLiteral("Flexó"));
            return TModalResult(mrOk);
        });
        f.UjSorClick();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // The three values come from the row as stored: active, created by the scoped user, with a
    // creation time. The dialog filled in nothing but the name.
    EXPECT_EQ(Db().QueryValue("select concat_ws('|', x_aktiv, x_ins_user, x_ins_date is not null) from prepresskat"
                              " where nev='Flexó'"),
              QStringLiteral("t|950|t"));
    // Puts the cursor back on 'Offset' after the insertion; the check on x_aktiv below looks for
    // the deletion mark on that row.
    f.qPrepress->First();
    {
        TDialogScript s;
        s.Expect(QStringLiteral("Valóban törli a kijelölt sort?"), QStringLiteral("Igen"), TDialogScript::Exact);
        f.TorlesClick();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // Two inserted rows and 'Flexó' make three; the deletion leaves two in the form's query,
    // although the table still holds three.
    EXPECT_EQ(f.qPrepress->RecordCount(), 2);
    EXPECT_EQ(Db().QueryValue("select concat_ws('|', x_aktiv, x_mod_user) from prepresskat where nev='Offset'"),
              QStringLiteral("f|950")) << "the row stays";
    // The order clause is appended to the shared SQL, so that text must not end in an order by or
    // a semicolon of its own. It has to leave the inactive row out just as the form does.
    EXPECT_EQ(Db().QueryRows(PrepressTorzs::KategoriaListaSQL() + QStringLiteral(" order by kod")).size(), 2);
}

TEST_F(ListaSzerkeszto, TheGroupPickerJumpsToAPrefixAndAnswersOnlyOnOK)
{
    // A focsoport of -1 marks a root and other values name the parent's kod, giving 1 > 2 and 3 >
    // 4. elo is the code shown to the user, where a child's begins with its parent's: '10' and
    // '1001'.
    Db().Exec("insert into kateg (kod, nev, szint, alcsoport, focsoport, elo) values"
              " (1, 'Papír', 1, 10, -1, '10'), (2, 'Ofszet', 2, 11, 1, '1001'), (3, 'Festék', 1, 20, -1, '20'),"
              " (4, 'Alma', 2, 21, 3, '2001')");
    struct Eset { const char* ugras; const char* elo; const char* nev; int alcsoport; };
    // "1001" is found and answered. "99" matches nothing, and OK then answers the first group, 10,
    // not an empty result.
    for (const Eset& e : {Eset{"1001", "1001", "1001 - Ofszet", 11}, Eset{"99", "10", "10 - Papír", 10}}) {
        QString elo, nev;
        TDialogScript s;
        s.ExpectForm(QStringLiteral("TCsopValForm"), QStringLiteral("OK"));
        EXPECT_TRUE(CsopVal::CsoportValasztas(QString::fromLatin1(e.ugras), elo, nev));
        EXPECT_EQ(elo, QString::fromLatin1(e.elo)) << e.ugras;
        EXPECT_EQ(nev, QString::fromUtf8(e.nev));
        int alcsoport = 0;
        // The second picker returns alcsoport and not the row's key: for "1001" that is 11, while
        // the kod is 2. The form has to be scripted before the call, because the call opens it and
        // waits for its answer.
        s.ExpectForm(QStringLiteral("TCsopValForm"), QStringLiteral("OK"));
        EXPECT_TRUE(CsopVal::CsoportKodValasztas(QString::fromLatin1(e.ugras), alcsoport, elo));
        EXPECT_EQ(alcsoport, e.alcsoport);
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // Filled with junk beforehand, so that the check proves Cancel empties both answers and does
    // not merely leave them alone.
    QString elo = QStringLiteral("x"), nev = QStringLiteral("y");
    TDialogScript s;
    s.ExpectForm(QStringLiteral("TCsopValForm"), QStringLiteral("Mégsem"));
    EXPECT_FALSE(CsopVal::CsoportValasztas(QStringLiteral("20"), elo, nev));
    EXPECT_TRUE(elo.isEmpty() && nev.isEmpty());

    TCsopValForm f;
    EXPECT_EQ(f.FModel->rowCount(), 2) << "two roots";
    // By code, '10 - Papír' would lead; by name Festék sorts before Papír, so the first root
    // changes.
    f.cbABC->setChecked(true);
    EXPECT_EQ(f.FModel->item(0)->text(), QStringLiteral("20 - Festék")) << "by name";
}

}  // namespace

}  // namespace test_amod
