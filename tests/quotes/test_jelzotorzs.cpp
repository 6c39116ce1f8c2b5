// Quote status indicators on the test server: the master window with its
// options, colour, closing mark and deletion errors, and the status log of
// a quote row.
#include "quotes/jelzotorzs.h"

#include "costing/engine/gyekdatamodule.h"
#include "framework/tervixopciotabla.h"
#include "framework/tervixquery.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "platform/gui/dialogs.h"
#include "tests/support/businesssuite.h"
#include "tests/support/globalscopes.h"
#include "ui/mtetel.h"

#include <QCheckBox>
#include <QColor>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>
#include "platform/core/utf8.h"

namespace test_jelzotorzs {

namespace {

// Every test starts from the same three statuses, because SetUp rebuilds the tables. The two
// status codes in GyekDataModule are globals and are put back afterwards.
class JelzoTorzs : public tvxtest::BusinessSuite {
protected:
    tvxtest::TInstallationScope FNyomda{300};
    tvxtest::TUserScope FUser{950, L("Teszt Elek")};
    // Initialised when the fixture is constructed, before SetUp overwrites the globals, so these
    // hold the values TearDown has to restore.
    int FUj = GyekDataModule::UjAjanlatAllapot, FMegrendelt = GyekDataModule::MegrendeltAllapot;

    void SetUp() override
    {
        // test_hivatkozo has to be dropped first: its foreign key on status 1 would make the
        // delete from jelzo fail on the next test. A szin of -1 stands for no colour.
        Db().Exec(L("drop table if exists test_hivatkozo; delete from jelzo; delete from tervixparams; delete from autolog;"
                    "insert into jelzo (szam, nev, lezaras, szin) values (1, 'Elküldve', false, -1), "
                    "(2, 'Megrendelve', true, 255), (3, 'Elveszett', true, -1);"
                    "create table test_hivatkozo (allapot integer references jelzo (szam));"
                    "insert into test_hivatkozo values (1);"));
        // Comes after tervixparams is emptied, so that options held from an earlier test do not
        // survive it.
        FreeGlobalOpcioTabla();
        GyekDataModule::UjAjanlatAllapot = 1;
        GyekDataModule::MegrendeltAllapot = -1;
    }
    void TearDown() override
    {
        GyekDataModule::UjAjanlatAllapot = FUj;
        GyekDataModule::MegrendeltAllapot = FMegrendelt;
        FreeGlobalOpcioTabla();
    }
    static QString Opciok()
    {
        // The option names are lowered, so the checks do not depend on the case they are saved in.
        // No rows give an empty string.
        return Db().QueryRows(L("select lower(opcionev) || '=' || ertek from tervixparams order by 1")).join(L(","));
    }
};

TEST_F(JelzoTorzs, ClosingUntouchedWritesNoOptionAChangedComboWritesItsOption)
{
    {
        TJelzoTorzsForm f;
        f.FormShow();
        EXPECT_EQ(f.cbUjAjanlat->EditValue().toInt(), 1);
        EXPECT_EQ(f.Jelzo->RecordCount(), 3);
        f.Close();
    }
    EXPECT_EQ(Opciok(), QString()) << "the combos were not touched";
    EXPECT_EQ(GyekDataModule::MegrendeltAllapot, -1);
    {
        TJelzoTorzsForm f;
        f.FormShow();
        // Of the two combos just this one is changed, so closing must write one option and update
        // one global; UjAjanlatAllapot stays 1 without a row.
        f.cbMegrendeles->SetEditValue(2);
        f.Close();
    }
    EXPECT_EQ(Opciok(), L("megrendeltallapot=2"));
    EXPECT_EQ(GyekDataModule::MegrendeltAllapot, 2);
    EXPECT_EQ(GyekDataModule::UjAjanlatAllapot, 1);
}

TEST_F(JelzoTorzs, RowsClosingMarkAndColour)
{
    TJelzoTorzsForm f;
    f.FormShow();
    EXPECT_FALSE(f.cbLezaras->isChecked());
    EXPECT_EQ(f.pnlSzin->text(), L("Nincs"));
    // Row 1 is current after FormShow. The handler is called by hand after the box is set, and it
    // writes to the database at once.
    f.cbLezaras->setChecked(true);
    f.LezarasClick();
    EXPECT_EQ(Db().QueryValue(L("select lezaras from jelzo where szam=1")), L("t"));
    {
        TDialogScript s;
        // The colour is stored with red in the lowest byte: 0x10, 0x20, 0x30 becomes 0x302010,
        // that is 3153936.
        s.ExpectColor(QColor(0x10, 0x20, 0x30));
        f.SzinClick();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(Db().QueryValue(L("select szin from jelzo where szam=1")), QString::number(0x302010));
    EXPECT_EQ(f.pnlSzin->text(), QString()) << "a coloured row shows no text";
    f.SzinTorlesClick();
    EXPECT_EQ(Db().QueryValue(L("select szin from jelzo where szam=1")), L("-1"));
    EXPECT_EQ(f.pnlSzin->text(), L("Nincs"));
    // A new row takes the next number; a cancelled change keeps the name.
    {
        TDialogScript s;
        // Fills in the name of the new row, which gets 3 + 1 = 4 as its number. The second form is
        // opened by the modify call and cancelled, so the count stays 4.
        s.ExpectForm(L("TMTetelForm"), [](TForm* m) {
            qobject_cast<TMTetelForm*>(m)->DBEdit1->SetEditingText(L("Visszavonva"));
            return TModalResult(mrOk);
        });
        s.ExpectForm(L("TMTetelForm"), L("Mégsem"));
        f.UjSorModositasClick(0);
        f.UjSorModositasClick(1);
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(Db().QueryValue(L("select szam || ' ' || nev from jelzo order by szam desc limit 1")), L("4 Visszavonva"));
    EXPECT_EQ(Db().QueryValue(L("select count(*) from jelzo")), L("4"));
}

TEST_F(JelzoTorzs, ADeleteTheDatabaseRefusesIsShownAndTheRowStays)
{
    TJelzoTorzsForm f;
    f.FormShow();
    // Row 1 is referenced by test_hivatkozo, so the foreign key refuses its deletion. Row 3 below
    // has no reference, and there the answer to the question decides: kept on "Nem", gone on
    // "Igen".
    ASSERT_TRUE(f.Jelzo->Locate(L("szam"), 1));
    {
        TDialogScript s;
        s.Expect(L("Valóban törli a kiválasztott sort?"), L("Igen"));
        s.Expect(L("A törlés nem sikerült: "), L("OK"));
        f.TorlesClick();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(Db().QueryValue(L("select count(*) from jelzo where szam=1")), L("1"));
    EXPECT_EQ(f.Jelzo->RecordCount(), 3);
    ASSERT_TRUE(f.Jelzo->Locate(L("szam"), 3));
    {
        TDialogScript s;
        s.Expect(L("Valóban törli a kiválasztott sort?"), L("Nem"));
        s.Expect(L("Valóban törli a kiválasztott sort?"), L("Igen"));
        f.TorlesClick();
        f.TorlesClick();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(Db().QueryRows(L("select szam from jelzo order by szam")).join(L(",")), L("1,2"));
}

TEST_F(JelzoTorzs, EachPostThatChangedTheStatusWritesOneLogRow)
{
    Db().Exec(L("insert into ajanlat (szam, mod, cim) values (7001, 1, 'Katalógus')"));
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, L("select * from ajanlat where szam=7001"), true,
                                                      L("szam")));
    q->SetUpdatingTable(L("ajanlat"));
    q->Open();
    // Declared after the query it watches, so it is destroyed first.
    TAjanlatAllapotNaplo naplo(q.get(), nullptr);
    // An invalid Mod leaves the status alone, while the title changes on each call, so every Post
    // has something to write.
    const auto mentes = [&q](const QVariant& Mod, const char* Cim) {
        q->Edit();
        if (Mod.isValid())
            q->FieldByName(L("mod"))->SetAsVariant(Mod);
        q->FieldByName(L("cim"))->SetAsString(L(Cim));
        q->Post();
    };
    mentes(QVariant(), "cím más");
    EXPECT_EQ(Db().QueryValue(L("select count(*) from autolog")), L("0")) << "status unchanged";
    // The status goes 1, 2, 2, 3 over these calls. The repeated 2 adds nothing, which leaves one
    // row for 2 and one for 3, both with the user code 950 of the fixture.
    mentes(2, "megrendelve");
    EXPECT_EQ(naplo.Allapot(), 2);
    mentes(2, "ismét");
    mentes(3, "elveszett");
    EXPECT_EQ(Db().QueryRows(L("select concat_ws('|', tipus, kod, allapot, userkod) from autolog order by id")).join(L(",")),
              L("16|7001|2|950,16|7001|3|950"));
}

}  // namespace

}  // namespace test_jelzotorzs
