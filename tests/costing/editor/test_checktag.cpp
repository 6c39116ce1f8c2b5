// The plausibility check of a part on fixture machines and parts, the check
// window's blinking button and the check-list dialog.
#include "costing/editor/checktag.h"
#include "costing/editor/getchecklist.h"

#include "framework/nyomdaprofil.h"
#include "framework/tervixquery.h"
#include "platform/db/dataset.h"
#include "platform/gui/dialogs.h"
#include "tests/support/businesssuite.h"
#include "tests/support/globalscopes.h"

#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace test_checktag {

namespace {

// Builds parts that differ from a faultless one in just the columns a case names, so a warning can
// be traced to its cause. The installation is mostly passed in as a profile; the scope here
// matters for calls that take none.
class CheckTag : public tvxtest::BusinessSuite {
protected:
    tvxtest::TInstallationScope FNyomda{300};
    tvxtest::TTruncateEachTest FUres{Db(), {"munka", "gep"}};

    // A limit of 0 means no limit: machine 2 reports only sheets that are too small, machine 3
    // none at all. For the roll machine the width limits are in the y columns. The two jobs have
    // products of 100×115 and 100×105 for the size comparison.
    void SetUp() override
    {
        // 1 max 1020×720, 4 units; 2 min 300×400; 3 S/W-capable, 10 units;
        // 4 roll 250..500 wide.
        Db().Exec("insert into munka (kod, meretx, merety) values (1, 100, 115), (2, 100, 105);"
                  "insert into gep (kod, maxx, maxy, minx, miny, werk, sw) values"
                  " (1, 1020, 720, 0, 0, 4, false), (2, 0, 0, 300, 400, 4, false),"
                  " (3, 0, 0, 0, 0, 10, true), (4, 0, 500, 0, 250, 4, false)");
    }
    // A part that passes every check (8 pages of 210×297 on a 450×640 sheet,
    // 4+4 colours), changed by Valtozas.
    static int Tag(const char* Valtozas, int Munka = 1)
    {
        const int kod =
            Db().QueryValue(QStringLiteral(
                                "insert into tag (munka, techkod, gep, maxoldal, oldal, meretx, merety, vagottx, vagotty,"
                                " vagas, papirx, papiry, szin1, szin2) values (%1, 1, null, 8, 8, 210, 297, 450, 640, 1,"
                                " 450, 640, 4, 4) returning kod")
                                .arg(Munka))
                .toInt();
        // With no change the update is left out, since an empty SET list is not valid SQL.
        if (*Valtozas)
            Db().Exec(QStringLiteral("update tag set %1 where kod=%2").arg(QString::fromUtf8(Valtozas)).arg(kod));
        return kod;
    }
    // Sql must have a :kod parameter. The returned query is open and owned by the caller, even
    // when no row matches.
    static std::unique_ptr<TTervixQuery> Nyit(const QString& Sql, int Kod)
    {
        std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, Sql));
        q->ParamByName(QStringLiteral("kod"))->SetAsInteger(Kod);
        q->Open();
        return q;
    }
    static std::unique_ptr<TTervixQuery> TagSor(int Kod)
    {
        return Nyit(QStringLiteral("select * from tag where kod=:kod"), Kod);
    }
};

TEST_F(CheckTag, WarningsOnFixtureParts)
{
    // nyomda is the installation whose rules apply, sorok the exact lines in their order, and
    // villog whether the help button should blink. A part can have lines and still not blink.
    struct Case {
        const char* nev;
        int nyomda;
        const char* valtozas;
        QStringList sorok;
        bool villog;
    };
    // Comes up when the part has half the pages the sheet could hold, 4 of 8 here. The waste is
    // worked out from maxoldal, which stays 8, so no waste line joins it.
    const QString turning = QStringLiteral("Az ívet esetleg beforgatva is lehet nyomni.");
    // The paper of 700×1000 has 700000 mm². Two sheets of 500×700 use it all; a single one uses
    // 350000 and leaves half, above the 40 % mark. The 250×350 pages fill that sheet exactly,
    // which keeps the page area check quiet.
    const QString diff40 = QStringLiteral("A nyersívméret és a nyomott ívek mérete között több, mint 40% "
                                          "különbség van.Esetleg próbáljon meg más papírméretet!");
    // The size cases set meretx=420 to avoid a second finding: 4 × 420 × 297 covers 68 % of
    // 720×1020, while a width of 210 would cover 34 % and add the waste line. With 4 pages on the
    // basic sheet the use is 124740 of 288000, so the waste of 56.7 % is shown as 56. For S/W, 4+4
    // colours need 8 units: machine 1 has 4, machine 3 has 10.
    const Case cases[] = {
        {"clean part", 300, "", {}, false},
        {"roll too wide: only the roll check runs", 300,
         "techkod=10, gep=4, papirx=520, vagas=5, maxoldal=64",
         {"A megadott tekercsszélesség túl nagy az adott géphez! (Max.: 500 mm)"}, true},
        {"roll too narrow", 300, "techkod=10, gep=4, papirx=200",
         {"A megadott tekercsszélesség túl kicsi az adott géphez! (Min.: 250 mm)"}, true},
        {"720×1020 fits a 1020×720 machine", 300,
         "gep=1, meretx=420, vagottx=720, vagotty=1020, papirx=720, papiry=1020", {}, false},
        {"1030×720 is too large and cannot be cut", 300,
         "gep=1, meretx=420, vagottx=1030, vagotty=720, papirx=720, papiry=1020",
         {"720×1020 ívet nem lehet 1 db, 1030×720 ívre vágni!",
          "1030×720 ív túl nagy az adott géphez! (Max.: 1020×720 mm)"},
         true},
        {"350×350 is below the 300×400 minimum", 300,
         "gep=2, meretx=175, merety=175, vagottx=350, vagotty=350, papirx=350, papiry=350",
         {"350×350 ív túl kicsi az adott géphez! (Min.: 300×400 mm)"}, true},
        {"700×1000 into 2 of 500×700: no waste", 300,
         "meretx=250, merety=350, vagottx=500, vagotty=700, papirx=700, papiry=1000, vagas=2", {}, false},
        {"700×1000 into 1 of 500×700: 40 % line", 300,
         "meretx=250, merety=350, vagottx=500, vagotty=700, papirx=700, papiry=1000", {diff40}, true},
        {"cannot cut two sheets", 300, "vagas=2",
         {"450×640 ívet nem lehet 2 db, 450×640 ívre vágni!"}, true},
        {"4 pages: waste 56 %, no blinking", 300, "maxoldal=4, oldal=4",
         {"40%-nál nagyobb (56%) eselék. Esetleg próbáljon meg más papírméretet vagy kilövést!"}, false},
        {"4 pages counted on one side", 325, "maxoldal=4, oldal=4", {}, false},
        {"pages larger than the sheet", 300, "maxoldal=16, oldal=16",
         {"A kirakott oldalak területe nagyobb, mint a nyomott ív területe!"}, true},
        {"packaging skips the page area", 5099, "maxoldal=16, oldal=16", {}, false},
        {"turning hint", 300, "oldal=4", {turning}, false},
        {"digital: no turning hint", 300, "oldal=4, techkod=20", {}, false},
        {"one side and own form", 300, "szin2=0, sf=true",
         {"A csak az egyik oldalon nyomott ívet ritkán kell beforgatva nyomni."}, false},
        {"digital: no one-side hint", 300, "szin2=0, sf=true, techkod=20", {}, false},
        {"S/W needs more units", 300, "gep=1, sw=true, meretx=420, vagottx=720, vagotty=1020, papirx=720, papiry=1020",
         {"S/W üzemmódban nem lehet egy menetben kinyomni a munkát!"}, true},
        {"digital: no S/W line", 300,
         "gep=1, sw=true, techkod=20, meretx=420, vagottx=720, vagotty=1020, papirx=720, papiry=1020", {}, false},
        {"S/W offered", 300, "gep=3", {"Esetleg S/W üzemmódban is ki lehet nyomni a munkát!"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nev);
        auto t = TagSor(Tag(c.valtozas));
        // The profile is built from the case, so the rules of several installations are tested
        // without touching the global one. No job row is given, as none of these cases needs the
        // product size.
        const TCheckTagEredmeny e = Checktag::Ellenorzes(t.get(), nullptr, TNyomdaProfil(c.nyomda, {}));
        EXPECT_EQ(e.Sorok, c.sorok);
        EXPECT_EQ(e.Villog, c.villog);
        // Findings are a normal result: the check has run to its end and is not marked as failed,
        // whatever lines it gives.
        EXPECT_TRUE(e.Lefutott);
        EXPECT_FALSE(e.Hibas);
    }
}

TEST_F(CheckTag, ProductSizeInInstallation239)
{
    const QString sor = QStringLiteral("A tag és a termék mérete között 10%-nál nagyobb eltérés van!");
    // Four pages of 100×100 fill a 200×200 sheet exactly and the paper is the same size, so no
    // other check adds a line.
    const char* valtozas = "meretx=100, merety=100, vagottx=200, vagotty=200, papirx=200, papiry=200";
    // Against the part's 100×100, the 115 of job 1 is off by more than 10 % and the 105 of job 2
    // by about 5 %, so only job 1 gives the line.
    for (int munka : {1, 2}) {
        SCOPED_TRACE(munka);
        auto t = TagSor(Tag(valtozas, munka));
        auto m = Nyit(QStringLiteral("select * from munka where kod=:kod"), munka);
        EXPECT_EQ(Checktag::Ellenorzes(t.get(), m.get(), TNyomdaProfil(239, {})).Sorok,
                  munka == 1 ? QStringList{sor} : QStringList{});
        // The same rows give nothing under another installation, so the comparison hangs on the
        // profile and not on the data alone.
        EXPECT_TRUE(Checktag::Ellenorzes(t.get(), m.get(), TNyomdaProfil(300, {})).Sorok.isEmpty());
    }
}

TEST_F(CheckTag, OwnFormMaterialOnlyWhereTheRowHasTheFlag)
{
    // The part row carries the material's flag (tag.nonsf).
    EXPECT_EQ(Checktag::Ellenorzes(TagSor(Tag("sf=true, nonsf=true")).get(), nullptr, TNyomdaProfil(300, {})).Sorok,
              QStringList{"Az alapanyag nem használható saját formánál!"});
    EXPECT_TRUE(Checktag::Ellenorzes(TagSor(Tag("sf=true")).get(), nullptr, TNyomdaProfil(300, {})).Sorok.isEmpty());
}

TEST_F(CheckTag, AFailedCheckReportsItselfWithTheLinesSoFar)
{
    // No printed sheet: the area line comes first, then the waste ratio
    // cannot be computed.
    auto t = TagSor(Tag("vagottx=0"));
    const TCheckTagEredmeny e = Checktag::Ellenorzes(t.get(), nullptr, TNyomdaProfil(300, {}));
    // ASSERT rather than EXPECT, because the next lines index into the list and must not run if it
    // is shorter.
    ASSERT_EQ(e.Sorok.size(), 2);
    EXPECT_EQ(e.Sorok[0], QStringLiteral("A kirakott oldalak területe nagyobb, mint a nyomott ív területe!"));
    EXPECT_EQ(e.Sorok[1], Checktag::HibaSor(QStringLiteral("Nullával osztás (a nyomott ív mérete)")));
    EXPECT_TRUE(e.Hibas);
    EXPECT_TRUE(e.Villog);

    TCheckTagForm f;
    // The window must report true here as well: a caller that takes false for "nothing to show"
    // would otherwise pass over a check that broke off.
    EXPECT_TRUE(f.Checktag(t.get())) << "a failed check is not a part without findings";
    EXPECT_TRUE(f.Hibas());
    EXPECT_EQ(f.Figyelmeztetesek(), e.Sorok);
}

TEST_F(CheckTag, EmptyPartsChangeNothing)
{
    TCheckTagForm f;
    QPushButton sugo;
    f.SugoBtn = &sugo;
    // Gives exactly two lines, the impossible cut, which blinks, and the 56 % waste. The later
    // size checks compare with these 2.
    auto hibas = TagSor(Tag("oldal=4, maxoldal=4, vagas=2"));
    ASSERT_TRUE(f.Checktag(hibas.get()));
    ASSERT_TRUE(f.Timer1->isActive());

    // No part has key -1, so the query is open but empty. Neither this nor the closed query below
    // may clear the lines of the last real part.
    auto ures = Nyit(QStringLiteral("select * from tag where kod=:kod"), -1);
    EXPECT_FALSE(f.Checktag(ures.get()));
    EXPECT_EQ(f.Figyelmeztetesek().size(), 2) << "an empty data set leaves the list";
    ures->Close();
    EXPECT_FALSE(f.Checktag(ures.get()));
    EXPECT_EQ(f.Figyelmeztetesek().size(), 2);

    // A row that exists but has no pages is a different case: the old lines are cleared, nothing
    // is checked, and the timer keeps running from the part before.
    for (const char* v : {"maxoldal=0", "oldal=0"}) {
        SCOPED_TRACE(v);
        EXPECT_FALSE(f.Checktag(TagSor(Tag(v)).get()));
        EXPECT_TRUE(f.Figyelmeztetesek().isEmpty());
        EXPECT_TRUE(f.Timer1->isActive()) << "blinking left as it was";
    }
}

TEST_F(CheckTag, TheTimerBlinksTheHelpButtonWhileAWarningStands)
{
    TCheckTagForm f;
    EXPECT_EQ(f.Timer1->interval(), 500);
    EXPECT_FALSE(f.Timer1->isActive());
    QPushButton sugo;
    f.SugoBtn = &sugo;
    // QIcon has no comparison operator; copies of one icon share their cache key, so equal keys
    // mean the same picture.
    const auto kep = [&] { return sugo.icon().cacheKey(); };

    ASSERT_TRUE(f.Checktag(TagSor(Tag("vagas=2")).get()));
    EXPECT_TRUE(f.Timer1->isActive());
    EXPECT_EQ(kep(), f.Kep(0).cacheKey());
    // The phase is global and its value depends on what ran before, so the test compares with the
    // value found here instead of a fixed one.
    const bool fazis = Checktag::VillogasFazis;
    f.Timer1Timer();
    EXPECT_EQ(Checktag::VillogasFazis, !fazis);
    // The picture follows the new phase: Kep(0) when it is true, Kep(1) when it is false. Two
    // ticks bring the phase back to where it began.
    EXPECT_EQ(kep(), f.Kep(Checktag::VillogasFazis ? 0 : 1).cacheKey());
    f.Timer1Timer();
    EXPECT_EQ(kep(), f.Kep(Checktag::VillogasFazis ? 0 : 1).cacheKey());
    EXPECT_EQ(Checktag::VillogasFazis, fazis);

    // Hints that do not blink: the button is reset and the timer stops.
    f.Timer1Timer();
    // The turning hint is still a finding, so the result is true, but it is not one that blinks.
    // The return value and the blinking are separate answers.
    EXPECT_TRUE(f.Checktag(TagSor(Tag("oldal=4")).get()));
    EXPECT_FALSE(f.Timer1->isActive());
    EXPECT_EQ(kep(), f.Kep(0).cacheKey());

    f.SugoBtn = nullptr;
    const bool most = Checktag::VillogasFazis;
    f.Timer1Timer();
    EXPECT_EQ(Checktag::VillogasFazis, most) << "no help button, no flip";
}

TEST_F(CheckTag, TheSharedWindowChecksAStoredPart)
{
    // TagEllenorzes takes no profile, so the installation has to be set globally. The product size
    // line exists under 239 and not under the fixture's 300.
    tvxtest::TInstallationScope nyomda{239};
    QPushButton sugo;
    const int kod = Tag("meretx=100, merety=100, vagottx=200, vagotty=200, papirx=200, papiry=200");
    // The job is passed separately from the part. The part belongs to job 1, yet checking it
    // against job 2 below finds nothing, so the product size comes from the argument and not from
    // the part's own column.
    EXPECT_TRUE(Checktag::TagEllenorzes(kod, 1, &sugo));
    EXPECT_EQ(Checktag::GetCheckTagForm()->Figyelmeztetesek(),
              QStringList{"A tag és a termék mérete között 10%-nál nagyobb eltérés van!"});
    EXPECT_EQ(Checktag::GetCheckTagForm()->SugoBtn, &sugo);
    EXPECT_TRUE(Checktag::GetCheckTagForm()->Timer1->isActive());
    EXPECT_FALSE(Checktag::TagEllenorzes(kod, 2, nullptr));
    EXPECT_FALSE(Checktag::GetCheckTagForm()->Timer1->isActive());
    // One window serves all callers, so its lines, button and timer are those of the latest check.
    EXPECT_EQ(Checktag::GetCheckTagForm(), Checktag::GetCheckTagForm());
}

TEST(GetCheckList, AllNoneAndTheTickedItemsInListOrder)
{
    TGetCheckListForm f;
    // On an empty list both buttons must simply do nothing.
    f.btnMind->click();
    f.btnEgySe->click();
    EXPECT_TRUE(f.Kijeloltek().isEmpty());
    // The second argument is the initial tick. The result follows the order in which the items
    // were added, whatever their ticks.
    f.AddItem(QStringLiteral("Anyagleadás"), true);
    f.AddItem(QStringLiteral("Imprimálás"), false);
    f.AddItem(QStringLiteral("Szállítás"), true);
    EXPECT_EQ(f.Kijeloltek(), QStringList({"Anyagleadás", "Szállítás"}));
    f.btnMind->click();
    EXPECT_EQ(f.Kijeloltek().size(), 3);
    f.btnEgySe->click();
    EXPECT_TRUE(f.Kijeloltek().isEmpty());
}

TEST(GetCheckList, OkReadsTheTicksCancelReadsNothing)
{
    const QStringList elemek{"Egy", "Kettő", "Három"};
    // The old entry marks the list as untouched: it must survive a cancel and be replaced, not
    // added to, by an OK.
    QStringList kijelolt{"régi"};
    {
        TDialogScript s;
        s.ExpectForm(QStringLiteral("TGetCheckListForm"), [](TForm* f) {
            auto* c = static_cast<TGetCheckListForm*>(f);
            // Changes a tick before cancelling, so the test covers a dialog that was edited and
            // then given up, not merely one closed at once.
            c->SelectList->item(1)->setCheckState(Qt::Unchecked);
            return mrCancel;
        });
        EXPECT_FALSE(GetCheckList::Valasztas(elemek, kijelolt));
    }
    EXPECT_EQ(kijelolt, QStringList{"régi"});
    {
        TDialogScript s;
        s.ExpectForm(QStringLiteral("TGetCheckListForm"), [](TForm* f) {
            // Only the second item is unticked, yet the first and third come back: the items start
            // out ticked.
            static_cast<TGetCheckListForm*>(f)->SelectList->item(1)->setCheckState(Qt::Unchecked);
            return mrOk;
        });
        EXPECT_TRUE(GetCheckList::Valasztas(elemek, kijelolt));
    }
    EXPECT_EQ(kijelolt, QStringList({"Egy", "Három"}));
    {
        TDialogScript s;
        s.ExpectForm(QStringLiteral("TGetCheckListForm"), [](TForm*) { return mrOk; });
        // True means the dialog was confirmed, not that something was chosen. With no items an OK
        // still overwrites the earlier choice with an empty list.
        EXPECT_TRUE(GetCheckList::Valasztas({}, kijelolt));
    }
    EXPECT_TRUE(kijelolt.isEmpty());
}

}  // namespace

}  // namespace test_checktag
