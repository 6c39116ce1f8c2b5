// The imposition templates on the test server: the list filter with its
// typed values bound (a text that is no number filters nothing), the
// template's name, the differences of a part from its template and the
// picker's answer.
#include "costing/editor/montirvazlattorzs.h"

#include "framework/tervixquery.h"
#include "platform/db/fields.h"
#include "platform/gui/dialogs.h"
#include "tests/support/businesssuite.h"
#include "tests/support/globalscopes.h"
#include "ui/guidatamodule.h"
#include "platform/editors/editors.h"
#include "ui/mtetel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <memory>

namespace test_montirvazlat {

namespace {

// Seeds three templates and four parts that each hit a different outcome: part 11 matches template
// 1, part 12 disagrees with template 2, part 13 has template code 0, and part 14 points at code
// 99, which no template has.
class Montirvazlat : public tvxtest::BusinessSuite {
protected:
    tvxtest::TInstallationScope FNyomda{7};
    tvxtest::TUserScope FUser{950, QStringLiteral("Teszt Elek")};
    // SetUp inserts the same fixed keys before each test, so rows left by an earlier test would
    // collide with them or change the expected lists and counts.
    tvxtest::TTruncateEachTest FUres{Db(), {"montirvazlat", "munka"}};

    // Moving the template sequence to 10 makes the next generated code 11, clear of the fixed
    // codes 1 to 3. The copy test looks its new row up by that 11.
    void SetUp() override
    {
        gui = std::make_unique<TGuiAdatmodul>();
        GuiAdatmodul = gui.get();
        // 1: A4 on a 700 x 500 sheet, 16 pages, work-and-turn; 2: the same
        // sheet 720 high, turned, double production; 3: a booklet binding.
        Db().Exec("insert into montirvazlat (montirvazlatkod, nev, vagottx, vagotty, meretxtol, meretytol, meretxig,"
                  " meretyig, oldal, kiloves, sw, dupla, koteszettipuskod) values"
                  " (1, 'A4 16 old.', 700, 500, 200, 280, 220, 310, 16, 0, true, false, 3),"
                  " (2, 'A4 turned', 500, 720, 200, 280, 220, 310, 16, 1, false, true, 3),"
                  " (3, 'B5', 700, 500, 160, 230, 180, 250, 32, 0, true, false, 5);"
                  "select setval('montirvazlat_montirvazlatkod_seq', 10);"
                  "insert into munka (kod) values (1);"
                  "insert into tag (kod, munka, tipusnev, montirvazlatkod, maxoldal, sw, kiloves, meretx, merety,"
                  " vagottx, vagotty, dupla) values"
                  " (11, 1, 'Belív', 1, 16, true, 0, 210, 297, 500, 700, false),"
                  " (12, 1, 'Borító', 2, 16, true, 0, 210, 297, 500, 700, false),"
                  " (13, 1, 'Melléklet', 0, 4, false, 0, 100, 100, 300, 300, false),"
                  " (14, 1, 'Betét', 99, 16, true, 0, 210, 297, 500, 700, false)");
    }
    void TearDown() override
    {
        // The global pointer is cleared before its object is destroyed, so it never points at a
        // deleted module.
        GuiAdatmodul = nullptr;
        gui.reset();
    }
    // Loads one part and hands the open row to the check, which writes its findings into the
    // string. An empty result means the part agrees with its template or has none.
    static QString Elteres(int Tag)
    {
        std::unique_ptr<TTervixQuery> t(CreateTervixQuery(nullptr, QStringLiteral("select * from tag where kod=:kod")));
        t->ParamByName(QStringLiteral("kod"))->SetAsInteger(Tag);
        t->Open();
        QString s;
        montirvazlattorzs::MontirvazlatEllenorzes(t.get(), s);
        return s;
    }
    // START runs the list again with the filter controls as they stand, then the codes are read in
    // row order. The callers compare that order too.
    static QStringList Lista(TmontirvazlattorzsForm& f)
    {
        f.START();
        QStringList l;
        for (f.qVazlat->First(); !f.qVazlat->Eof(); f.qVazlat->Next())
            l << f.qVazlat->FBN(QStringLiteral("montirvazlatkod"))->AsString();
        return l;
    }
    std::unique_ptr<TGuiAdatmodul> gui;
};

TEST_F(Montirvazlat, TheFilterBindsTypedSizesPagesAndChoices)
{
    TmontirvazlattorzsForm f(true);
    // Unticks the filters so that all templates are listed. It is repeated between the blocks
    // below because ticked filters combine and would otherwise narrow the next list.
    f.KijelolesTorles();
    EXPECT_EQ(Lista(f), QStringList({"1", "2", "3"}));
    struct Eset { const char* nev; const char* x; const char* y; const char* vart; };
    f.cbMeret->setChecked(true);
    // 210 x 297 lies within 200-220 by 280-310, so templates 1 and 2 match; 230 is above every
    // upper width. 170,5 x 240 fits 160-180 by 230-250, template 3. A lone or unreadable value
    // drops the whole size condition: 297 by itself would have excluded template 3, whose height
    // ends at 250.
    for (const Eset& e : {Eset{"in range", "210", "297", "1,2"}, Eset{"too wide", "230", "297", ""},
                          Eset{"decimal comma", "170,5", "240", "3"}, Eset{"one value", "210", "", "1,2,3"},
                          Eset{"no number", "210 or 1=1", "297", "1,2,3"}}) {
        f.edMeretX->setText(QString::fromUtf8(e.x));
        f.edMeretY->setText(QString::fromUtf8(e.y));
        EXPECT_EQ(Lista(f).join(u','), QString::fromUtf8(e.vart)) << e.nev;
    }
    f.KijelolesTorles();
    f.cbPapir->setChecked(true);
    f.edPapirX->setText(QStringLiteral("500"));
    f.edPapirY->setText(QStringLiteral("700"));
    // Templates 1 and 3 are stored as 700 x 500 and match when turned; template 2 is 500 x 720 and
    // fits neither way.
    EXPECT_EQ(Lista(f), QStringList({"1", "3"})) << "either orientation of the sheet";
    // The sheet filter stays ticked, so the page count narrows the previous pair, 1 and 3, to the
    // one with 32 pages.
    f.cbOldal->setChecked(true);
    f.edOldal->setText(QStringLiteral("32"));
    EXPECT_EQ(Lista(f), QStringList({"3"}));
    f.KijelolesTorles();
    f.cbKiloves->setChecked(true);
    f.cmbKiloves->setCurrentIndex(1);
    f.cbDupla->setChecked(true);
    // In the yes/no boxes index 0 selects true and index 1 false: here dupla true finds template
    // 2, and below sw false finds it as well.
    f.cmbDupla->setCurrentIndex(0);
    EXPECT_EQ(Lista(f), QStringList({"2"}));
    f.KijelolesTorles();
    f.cbSW->setChecked(true);
    f.cmbSW->setCurrentIndex(1);
    EXPECT_EQ(Lista(f), QStringList({"2"}));

    // The statement carries values only as parameters.
    montirvazlattorzs::TMontirvazlatSzuro sz;
    sz.Kivitel = true;
    sz.KoteszetTipusKod = 5;
    sz.MeretX = 210.0;
    sz.MeretY = 297.0;
    const montirvazlattorzs::TSzuroSQL s = montirvazlattorzs::SzuroSQL(sz);
    EXPECT_FALSE(s.SQL.contains(QStringLiteral("210")));
    // The names are compared in order. The names kiloves, sw and dupla are present although
    // nothing above sets them, so a newly made filter object already includes those three
    // conditions.
    EXPECT_EQ(s.Nevek, QStringList({"meretx", "merety", "kiloves", "kivitel", "sw", "dupla"}));
}

TEST_F(Montirvazlat, NamesAndDifferencesFromThePart)
{
    QString nev;
    // Codes -1 and 0 both count as having no template, while 99 is a real reference whose row does
    // not exist and gets the error text instead.
    for (auto [kod, vart] : {std::pair{-1, "Nincs"}, std::pair{0, "Nincs"}, std::pair{1, "A4 16 old."},
                             std::pair{99, "HIBA! A montírvázlat már nem található!"}}) {
        montirvazlattorzs::GetMontirvazlatNev(kod, nev);
        EXPECT_EQ(nev, QString::fromUtf8(vart)) << kod;
    }
    EXPECT_EQ(Elteres(11), QString()) << "a part cut to 500 x 700 matches its template of 700 x 500";
    EXPECT_EQ(Elteres(13), QString()) << "no template";
    const QString fej = QStringLiteral("\r- A montírvázlat paraméterei eltérnek! - ");
    // Part 12 against template 2: sw true against false, kiloves 0 against 1, sheet 500 x 700
    // against 500 x 720, dupla false against true. Pages and finished size agree and add no line.
    // The sheet line puts its label before the names, unlike the others, and the whole text is
    // compared literally.
    EXPECT_EQ(Elteres(12), fej + QStringLiteral("Borító> A4 turned - SW üzemmód") + fej +
                               QStringLiteral("Borító> A4 turned - kilövés") +
                               QStringLiteral("\r- A montírvázlat paraméterei eltérnek! - papír méretBorító> A4 turned - ") +
                               fej + QStringLiteral("Borító> A4 turned - dupla prod"));
    // A template that is gone: every line, with empty name and type.
    EXPECT_EQ(Elteres(14), fej + QStringLiteral("> - íven lévő oldalak száma") + fej + QStringLiteral("> - SW üzemmód") +
                               fej + QStringLiteral("> - kilövés") + fej + QStringLiteral("> - méret") +
                               QStringLiteral("\r- A montírvázlat paraméterei eltérnek! - papír méret> - ") + fej +
                               QStringLiteral("> - dupla prod"));
}

TEST_F(Montirvazlat, ThePickerPresetsItsFilterAndReturnsTheChosenTemplate)
{
    montirvazlattorzs::UtolsoKoteszetTipusKod = 0;
    // Starts on template 2 so that the 1 expected at the end can only come from the picker's
    // choice; the binding type is zeroed above for the same reason.
    int kod = 2;
    TDialogScript s;
    // The handler is registered first because the picker call below returns only after its window
    // has been answered, and the checks on the window run inside that call.
    s.ExpectForm(QStringLiteral("TmontirvazlattorzsForm"), [](TForm* f) {
        auto* m = qobject_cast<TmontirvazlattorzsForm*>(f);
        EXPECT_FALSE(m->btnUjSor->isVisibleTo(m)) << "picker mode";
        EXPECT_FALSE(m->grpTechnikai->isEnabled());
        EXPECT_EQ(m->edPapirX->text(), QStringLiteral("500"));
        EXPECT_FALSE(m->cbKivitel->isChecked()) << "binding style unticked by default";
        // Sixteen pages leave templates 1 and 2; the sheet of 500 x 700 and the flags passed in
        // then rule out 2.
        EXPECT_EQ(m->qVazlat->RecordCount(), 1) << "16 pages, S-W, single production, size and sheet";
        EXPECT_EQ(m->qVazlat->FBN(QStringLiteral("montirvazlatkod"))->AsInteger(), 1);
        m->btnOK->click();
        return m->ModalResult();
    });
    EXPECT_TRUE(montirvazlattorzs::MontirvazlatValasztas(kod, 210, 297, 500, 700, 16, 0, 0, true, false));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(kod, 1);
    EXPECT_EQ(montirvazlattorzs::UtolsoKoteszetTipusKod, 3);
}

TEST_F(Montirvazlat, TheMasterAddsCopiesAndDeletesTemplates)
{
    TmontirvazlattorzsForm f(false);
    f.KijelolesTorles();
    f.START();
    // isVisibleTo tells whether the button would show if the form did, so the check works on a
    // form that is never shown.
    EXPECT_TRUE(f.btnUjSor->isVisibleTo(&f));
    EXPECT_FALSE(f.btnOK->isVisibleTo(&f));
    // The copy is taken from the current row, so the cursor has to stand on template 3 before the
    // click.
    ASSERT_TRUE(f.qVazlat->Locate(QStringLiteral("montirvazlatkod"), 3));
    {
        TDialogScript s;
        s.ExpectForm(QStringLiteral("TMTetelForm"), [](TForm* m) {
            qobject_cast<TMTetelForm*>(m)->DBEdit1->SetEditingText(QStringLiteral("B5 másolat"));
            return TModalResult(mrOk);
        });
        f.MasolasClick();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // The new name comes from the scripted edit, while 32 pages and binding type 5 are carried
    // over from template 3.
    EXPECT_EQ(Db().QueryValue("select concat_ws('|', nev, oldal, koteszettipuskod) from montirvazlat where montirvazlatkod=11"),
              QStringLiteral("B5 másolat|32|5"));
    {
        TDialogScript s;
        s.Expect(QStringLiteral("Valóban törli a kijelölt sort?"), QStringLiteral("Igen"));
        f.TorlesClick();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // Three seeded rows plus the copy minus one deletion. The count does not tell which row was
    // deleted.
    EXPECT_EQ(Db().QueryValue("select count(*) from montirvazlat").toInt(), 3);
}

}  // namespace

}  // namespace test_montirvazlat
