// New job parts as the quote editor, the job bag and the network requests
// make them, on the test server: the default machine, the technology and
// partner defaults, the automatic costs in one transaction; the embedded
// editors' records and the material pickers by technology.
#include "quotes/leker.h"

#include "costing/engine/gyekdatamodule.h"
#include "costing/parts/tagbeagyazas.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/core/exceptions.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/forms.h"
#include "platform/gui/layoutcontrol.h"
#include "tests/support/businesssuite.h"
#include "tests/support/globalscopes.h"

#include <gtest/gtest.h>

#include <memory>

namespace test_leker {

namespace {

// The base data is inserted once for the suite and the parts made by the tests pile up, so the
// tests compare codes or counts taken before and after, not fixed totals.
class LekerUjTag : public tvxtest::BusinessSuite {
protected:
    tvxtest::TInstallationScope FNyomda{300};
    tvxtest::TUserScope FUser{7};

    static void SetUpTestSuite()
    {
        tvxtest::BusinessSuite::SetUpTestSuite();
        // Of the ktg rows 1 and 2 meet every condition for a part. 3 belongs to the product, 4 is
        // inactive and 5 is not automatic, so each of these fails for one reason.
        Db().Exec(QStringLiteral(
            "insert into munka (kod) values (1);"
            // sheet-fed: the alap machine before the lower codes
            "insert into gep (kod, techkod, alap, sw) values (10, 1, false, false), (11, 1, true, true), "
            "(12, 1, false, false);"
            // flexo: no alap, the lowest code
            "insert into gep (kod, techkod, palyakoz, mfent) values (21, 40, 9, 9), (20, 40, 3.5, 2.5);"
            "insert into gep (kod, techkod, palyakoz, mfent) values (30, 43, 4, 6), (31, 42, 5, 7);"
            "insert into partner (code, tekmod, fotojel, dudakod) values (500, 'K1', 'X', 3);"
            "insert into ktg (kod, nev, tag, termek, auto, ktg_x_aktiv) values "
            "(1, 'tag auto', true, false, true, true), (2, 'tag auto 2', true, false, true, true), "
            "(3, 'termék auto', false, true, true, true), (4, 'inaktív', true, false, true, false), "
            "(5, 'nem auto', true, false, false, true);"));
    }
    static void TearDownTestSuite()
    {
        // The pointer is a global; setting it to null keeps a later suite from using the deleted
        // module.
        delete GyekData;
        GyekData = nullptr;
        tvxtest::BusinessSuite::TearDownTestSuite();
    }
    // concat_ws leaves nulls out, which would shift the later values. Callers therefore wrap
    // nullable columns in coalesce with '~'.
    static QString Oszlopok(int Tag, const QString& Oszlopok)
    {
        return Db().QueryValue(
            QStringLiteral("select concat_ws('|', %1) from tag where kod=%2").arg(Oszlopok).arg(Tag));
    }
    static QString Koltsegek(int Tag)
    {
        return Db().QueryRows(QStringLiteral("select ktg from tagktg where kod=%1 order by ktg").arg(Tag))
            .join(QLatin1Char(','));
    }
};

TEST_F(LekerUjTag, MachineTechnologyAndPartnerDefaultsPerTechnology)
{
    // gep (null as ~), palyakoz, futo, sw, oldal, fotojel, papirnev, tekmod2,
    // dudakod
    const QString o = QStringLiteral(
        "techkod, coalesce(gep::text, '~'), palyakoz, futo, sw, oldal, coalesce(fotojel, '~'), "
        "coalesce(papirnev, '~'), coalesce(tekmod2, '~'), coalesce(dudakod::text, '~')");
    struct Case { const char* nev; int tech; int partner; const char* vart; };
    // Technology 15 borrows machine 11 but not its sw flag. 40 takes 3.5 from machine 20 and
    // leaves futo at 0, while 43 takes both 4 and 6 from machine 30. Without a partner, 42 gets
    // '-' as fotojel in place of the partner's 'X'.
    const Case cases[] = {
        {"sheet-fed: the alap machine and its sw", 1, 500, "1|11|0|0|t|0|~|~|~|~"},
        {"box: the machines of sheet-fed offset", 15, 500, "15|11|0|0|f|1|~|~|~|~"},
        {"flexo: lane gap kept, running length back to 0, partner after", 40, 500, "40|20|3.5|0|f|2|X|?|K1|3"},
        {"offset roll: lane gap and running length", 43, 500, "43|30|4|6|f|2|X|?|K1|3"},
        {"digital roll", 42, 500, "42|31|5|7|f|2|X|?|K1|3"},
        {"digital roll without partner defaults", 42, 0, "42|31|5|7|f|2|-|?|~|~"},
        {"info: no machine leaves gep null", 50, 500, "50|~|0|0|f|2|~|?|~|~"},
        {"carton: no defaults of its own", 27, 500, "27|~|0|0|f|0|~|~|~|~"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nev);
        const int kod = Leker::UjTagLetrehozas(1, c.tech, c.partner, false);
        EXPECT_EQ(Oszlopok(kod, o).toStdString(), c.vart);
        EXPECT_EQ(Db().QueryValue(QStringLiteral("select munka from tag where kod=%1").arg(kod)), QStringLiteral("1"));
    }
}

TEST_F(LekerUjTag, AutomaticCostsOfThePartAndOnRequestOfTheProduct)
{
    // The last argument decides about the product's costs: false gives 1 and 2, true adds 3. The
    // inactive cost 4 and the non-automatic 5 stay out in both cases.
    const int a = Leker::UjTagLetrehozas(1, 1, 0, false);
    const int b = Leker::UjTagLetrehozas(1, 1, 0, true);
    EXPECT_NE(a, b) << "two calls for one technology make two parts";
    EXPECT_EQ(Koltsegek(a), QStringLiteral("1,2"));
    EXPECT_EQ(Koltsegek(b), QStringLiteral("1,2,3"));
}

TEST_F(LekerUjTag, AFailureLeavesNeitherThePartNorItsCosts)
{
    Db().Exec(QStringLiteral(
        "create function test_ktg_hiba() returns trigger language plpgsql as "
        "$$ begin if new.ktg = 2 then raise exception 'ktg hiba'; end if; return new; end $$;"
        "create trigger tr_ktg_hiba before insert on tagktg for each row execute function test_ktg_hiba();"));
    // Parts of earlier tests are still in the table, so the count is taken here and compared after
    // the failure.
    const QString elotte = Db().QueryValue(QStringLiteral("select count(*) from tag"));
    EXPECT_THROW(Leker::UjTagLetrehozas(1, 1, 0, false), Exception);
    // The trigger has to go before the last call of the test, which must succeed.
    Db().Exec(QStringLiteral("drop trigger tr_ktg_hiba on tagktg; drop function test_ktg_hiba();"));
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select count(*) from tag")), elotte);
    // Looks for costs whose part does not exist, which an incomplete rollback would leave behind.
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select count(*) from tagktg t where not exists "
                                             "(select 1 from tag where tag.kod=t.kod)")),
              QStringLiteral("0"));
    // the shared query is usable again
    EXPECT_GT(Leker::UjTagLetrehozas(1, 1, 0, false), 0);
}

TEST_F(LekerUjTag, MaterialPickerByTechnology)
{
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, QStringLiteral("select * from tag where kod=:kod"),
                                                      true, QStringLiteral("kod")));
    q->SetUpdatingTable(QStringLiteral("tag"));
    // An empty form name means that no picker opens and the choice counts as made. Where a picker
    // opens, mrOk gives true and mrCancel false.
    struct Case { int tech; const char* form; TModalResult valasz; bool vart; };
    const Case cases[] = {
        {1, "TSetPapirForm", mrOk, true},      {15, "TSetPapirForm", mrCancel, false},
        {28, "TSetPapirForm", mrOk, true},     {40, "TSetFlxPapForm", mrOk, true},
        {43, "TSetFlxPapForm", mrCancel, false}, {51, "TSetFlxPapForm", mrOk, true},
        {50, "", mrNone, true},                {46, "", mrNone, true},
        {100, "", mrNone, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tech);
        const int kod = Leker::UjTagLetrehozas(1, c.tech, 0, false);
        // One query serves all cases and is reopened on the part just made. It is put into edit
        // mode before the picker gets it, and Cancel drops the changes before the next round.
        TervixQuery::ReopenByParam(q.get(), QStringLiteral("kod"), kod, true);
        q->Edit();
        TDialogScript script;
        if (*c.form)
            script.ExpectForm(QLatin1String(c.form), [&c](TForm*) { return c.valasz; });
        EXPECT_EQ(Leker::TagAnyagValasztas(q.get()), c.vart);
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
        q->Cancel();
    }
}

// The embedded editors: one record more per call, filled by the editor of
// the code or left empty; the envelope's title always shown.
class LekerKezelok : public ::testing::Test {
protected:
    // The registrations are global, and those made in the test capture its local variables by
    // reference.
    void TearDown() override { TagBeagyazas::ClearRegistrations(); }
};

TEST_F(LekerKezelok, OneRecordPerCallFilledByTheRegisteredEditor)
{
    QList<bool> cimRejtve;
    int mentve = 0;
    TLayoutControl layout(nullptr);
    // Just 50 and 100 get an editor, so the later call with 20 shows the unregistered case. kod is
    // captured by value because it changes with each round; the other captures refer to locals
    // declared before.
    for (int kod : {50, 100})
        TagBeagyazas::RegisterLapEpito(kod, [&, kod](TTagTechFormKezelo& K, TDataSet*, bool CimRejtve,
                                                std::function<void(QObject*)> Mentve, QObject*) {
            K.Techkod = kod;
            K.LayoutControll = &layout;
            K.MentesBtnClick = std::move(Mentve);
            cimRejtve << CimRejtve;
        });
    TTagTechFormKezelok kezelok;
    // Every call passes true for the hidden title, yet the list records {true, false}: the flag is
    // turned off for 100.
    Leker::TagTechFormKezeloHozzaadas(50, kezelok, nullptr, true, [&](QObject*) { ++mentve; }, nullptr);
    Leker::TagTechFormKezeloHozzaadas(100, kezelok, nullptr, true, [&](QObject*) { ++mentve; }, nullptr);
    Leker::TagTechFormKezeloHozzaadas(20, kezelok, nullptr, true, nullptr, nullptr);
    ASSERT_EQ(kezelok.size(), 3);
    EXPECT_EQ(kezelok[0].Techkod, 50);
    EXPECT_EQ(kezelok[0].LayoutControll, &layout);
    EXPECT_EQ(kezelok[1].Techkod, 100);
    EXPECT_EQ(cimRejtve, (QList<bool>{true, false})) << "the envelope editor never gets the job-bag flag";
    kezelok[1].MentesBtnClick(nullptr);
    EXPECT_EQ(mentve, 1);
    EXPECT_EQ(kezelok[2].Techkod, 0) << "no editor: the record stays empty";
    EXPECT_EQ(kezelok[2].LayoutControll, nullptr);
    // Kezelo returns a pointer to the element in the list itself, not to a copy.
    EXPECT_EQ(TagBeagyazas::Kezelo(kezelok, 100), &kezelok[1]);
}

}  // namespace

}  // namespace test_leker
