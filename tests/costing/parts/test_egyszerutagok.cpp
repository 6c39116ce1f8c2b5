// The simple part editors: the film recipes and components on the test
// server, the sheet geometry and calculated fields of sheeting parts, the
// air-cushion quantity and the defaults of new parts of these technologies.

#include "costing/editor/partszin.h"
#include "costing/parts/ivesitestag.h"
#include "costing/parts/receptek.h"
#include "costing/parts/tagbeagyazas.h"
#include "framework/tervixquery.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/editors/editors.h"
#include "platform/gui/dialogs.h"
#include "tests/support/businesssuite.h"
#include "ui/mtetel.h"
#include "tests/support/globalscopes.h"

#include <gtest/gtest.h>

#include <memory>
#include "hooks/stockitemshooks.h"

namespace test_egyszerutagok {

namespace {

// Fixture for the recipe tests. It empties the tables before the test's own rows go in and fixes
// the acting user, so a test may compare whole tables without filtering and expect known user
// stamps.
class ReceptekTest : public tvxtest::BusinessSuite {
protected:
    // The article table cikk is not in this list, so tests that insert an article delete it
    // themselves.
    tvxtest::TTruncateEachTest FUres{Db(), {"receptkomponens", "receptek", "komponensek"}};
    // This number comes back in the expected strings as the inserting and the deactivating user.
    tvxtest::TUserScope FUser{950};

    // The lines of a recipe as "component:ratio" in component order.
    static QString Sorok(int RecKod)
    {
        // The coalesce turns a recipe without lines into an empty string instead of null. The join
        // does not look at the active flag, so lines of a deactivated component are still listed.
        return Db().QueryValue(QStringLiteral(
            "select coalesce(string_agg(komp_nev || ':' || arany, ',' order by komp_nev), '') "
            "from receptkomponens join komponensek on komp_kod = komponenskod where receptkod = %1")
                                   .arg(RecKod));
    }
    // Two components and a recipe "Fólia" of 60 g/m2 with both as lines.
    int Recept()
    {
        // The Uj... calls return the key of the row they insert, and the updates below rely on it.
        const int a = Receptek::UjKomponens(QStringLiteral("LDPE"));
        const int b = Receptek::UjKomponens(QStringLiteral("Színező"));
        const int r = Receptek::UjRecept(QStringLiteral("Fólia"));
        Db().Exec(QStringLiteral("update receptek set rec_suly = 60, memo = 'leírás' where rec_kod = %1").arg(r));
        // UjSor runs while the statement text is being built, so the line already exists when the
        // update looks for its key. The ratio is set afterwards because UjSor takes just the
        // recipe and the component.
        Db().Exec(QStringLiteral("update receptkomponens set arany = 97 where kod = %1").arg(Receptek::UjSor(r, a)));
        Db().Exec(QStringLiteral("update receptkomponens set arany = 3 where kod = %1").arg(Receptek::UjSor(r, b)));
        return r;
    }
};

// Copies a recipe and then its copy. One star is appended to the name of the source each time, so
// "Fólia*" becomes "Fólia**", and weight, memo and lines come along.
TEST_F(ReceptekTest, CopyAddsAStarWithTheLinesAndACopyOfTheCopyASecond)
{
    const int r = Recept();
    const int m = Receptek::ReceptMasolas(r);
    const int mm = Receptek::ReceptMasolas(m);
    EXPECT_NE(m, r);
    // All recipes are joined into one string in key order, so a surplus row or a changed original
    // would fail the comparison as well.
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select string_agg(concat_ws('|', rec_nev, rec_suly, memo, rec_x_aktiv, "
                                             "rec_x_ins_user), ',' order by rec_kod) from receptek")),
              QStringLiteral("Fólia|60|leírás|t|950,Fólia*|60|leírás|t|950,Fólia**|60|leírás|t|950"));
    EXPECT_EQ(Sorok(m), QStringLiteral("LDPE:97,Színező:3"));
    EXPECT_EQ(Sorok(mm), QStringLiteral("LDPE:97,Színező:3"));
    EXPECT_EQ(Sorok(r), QStringLiteral("LDPE:97,Színező:3")) << "the original keeps its lines";
}

// A copy is all or nothing: when one line is refused, the new recipe row and lines already copied
// must disappear with it.
TEST_F(ReceptekTest, ACopyThatFailsOnItsLinesLeavesNoRecipeBehind)
{
    // The recipe must exist before the trigger does, since the trigger works on inserts into the
    // same line table. It will refuse the copy of the "Színező" line, whose ratio is 3.
    const int r = Recept();
    // A line that the server refuses half-way through the copy.
    Db().Exec("create function pg_temp_nincs_masolat() returns trigger language plpgsql as "
              "$$ begin if new.arany = 3 then raise exception 'line refused'; end if; return new; end $$");
    Db().Exec("create trigger t_nincs_masolat before insert on receptkomponens for each row "
              "execute function pg_temp_nincs_masolat()");
    // A non-fatal check, so the trigger and function below are dropped even if nothing is thrown.
    // Left behind, they would disturb later tests.
    EXPECT_ANY_THROW(Receptek::ReceptMasolas(r));
    // The trigger goes first because PostgreSQL refuses to drop a function that a trigger still
    // depends on. Despite its prefix the function is not a temporary object and does not vanish
    // with the session.
    Db().Exec("drop trigger t_nincs_masolat on receptkomponens");
    Db().Exec("drop function pg_temp_nincs_masolat()");
    // One recipe and two lines are exactly what Recept() created.
    EXPECT_EQ(Db().QueryValue("select count(*) from receptek"), QStringLiteral("1"));
    EXPECT_EQ(Db().QueryValue("select count(*) from receptkomponens"), QStringLiteral("2"));
    // A failed transaction left open would make PostgreSQL reject the statements that follow on
    // this connection.
    EXPECT_FALSE(Conn()->InTransaction());
    // The connection goes on: the next copy works.
    EXPECT_EQ(Sorok(Receptek::ReceptMasolas(r)), QStringLiteral("LDPE:97,Színező:3"));
}

// Switching a recipe off records who did it and when. Switching it on again changes just the
// active flag, so the record of the last deactivation survives.
TEST_F(ReceptekTest, DeactivationStampsAndReactivationKeepsTheStamp)
{
    const int r = Receptek::UjRecept(QStringLiteral("R"));
    EXPECT_EQ(Receptek::ReceptTorlesKerdes(true), QStringLiteral("Valóban törli a kijelölt receptúrát?"));
    EXPECT_EQ(Receptek::ReceptTorlesKerdes(false), QStringLiteral("Valóban visszaállítja a kijelölt receptúrát?"));
    // concat_ws skips nulls, which would shift the later columns to the left. The -1 holds the
    // place of a missing user.
    const auto allapot = [&] {
        return Db().QueryValue(QStringLiteral("select concat_ws('|', rec_x_aktiv, rec_x_ins_user, "
                                              "coalesce(rec_x_del_user, -1), rec_x_del_date is not null) "
                                              "from receptek where rec_kod = %1")
                                   .arg(r));
    };
    EXPECT_EQ(allapot(), QStringLiteral("t|950|-1|f"));
    // The return value is the new state: false after switching off, true after switching on.
    EXPECT_FALSE(Receptek::ReceptAktivValtas(r));
    EXPECT_EQ(allapot(), QStringLiteral("f|950|950|t"));
    const QString ido = Db().QueryValue(QStringLiteral("select rec_x_del_date from receptek where rec_kod = %1").arg(r));
    {
        // A different user reactivates, so a stamp rewritten at this point would show 951 instead
        // of 950.
        tvxtest::TUserScope masik{951};
        EXPECT_TRUE(Receptek::ReceptAktivValtas(r));
    }
    EXPECT_EQ(allapot(), QStringLiteral("t|950|950|t")) << "the old stamp stays";
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select rec_x_del_date from receptek where rec_kod = %1").arg(r)), ido);
}

TEST_F(ReceptekTest, ADeactivatedComponentStaysInItsLinesButIsNoLongerOffered)
{
    const int r = Recept();
    const int ldpe = Db().QueryValue("select komp_kod from komponensek where komp_nev = 'LDPE'").toInt();
    EXPECT_FALSE(Receptek::KomponensAktivValtas(ldpe));
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select concat_ws('|', komp_x_aktiv, komp_x_del_user, "
                                             "komp_x_del_date is not null) from komponensek where komp_kod = %1")
                                  .arg(ldpe)),
              QStringLiteral("f|950|t"));
    EXPECT_EQ(Sorok(r), QStringLiteral("LDPE:97,Színező:3"));
    // This query feeds the choice of components for new lines, so the deactivated LDPE must be
    // missing although the recipe still uses it.
    std::unique_ptr<TTervixQuery> kinalat(CreateTervixQuery(nullptr, Receptek::AktivKomponensekSQL()));
    kinalat->Open();
    QStringList nevek;
    for (; !kinalat->Eof(); kinalat->Next())
        nevek << kinalat->FieldByName(QStringLiteral("komp_nev"))->AsString();
    EXPECT_EQ(nevek, QStringList{QStringLiteral("Színező")});

    // The lines query of the form lists the recipe's lines by component name.
    std::unique_ptr<TTervixQuery> sorok(CreateTervixQuery(nullptr, Receptek::ReceptSorokSQL()));
    // The query takes the recipe key as parameter "kod", while the result column "kod" is the key
    // of the line, which SorTorles needs below.
    TervixQuery::ReopenByParam(sorok.get(), QStringLiteral("kod"), r, true);
    EXPECT_EQ(sorok->RecordCount(), 2);
    EXPECT_EQ(sorok->FieldByName(QStringLiteral("komp_nev"))->AsString(), QStringLiteral("LDPE"));
    // The dataset still stands on its first row, the LDPE line, so that is the one removed and the
    // component itself is not touched.
    Receptek::SorTorles(sorok->FieldByName(QStringLiteral("kod"))->AsInteger());
    EXPECT_EQ(Sorok(r), QStringLiteral("Színező:3"));
    EXPECT_EQ(Receptek::SorTorlesKerdes(), QStringLiteral("Valóban törli a komponenst?"));
}

// The component stores just the article's key. The article number and name are read through the
// list query, which is why both are checked there.
TEST_F(ReceptekTest, AComponentTakesItsStockArticleAndTheListShowsIt)
{
    Db().Exec("insert into cikk (kod, cikkszam, nev) values (77, 'C-77', 'Granulátum')");
    const int k = Receptek::UjKomponens(QStringLiteral("LDPE"));
    Receptek::KomponensCikk(k, 77);
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, Receptek::KomponensekSQL()));
    q->Open();
    EXPECT_EQ(q->FieldByName(QStringLiteral("cikkszam"))->AsString(), QStringLiteral("C-77"));
    EXPECT_EQ(q->FieldByName(QStringLiteral("nev"))->AsString(), QStringLiteral("Granulátum"));
    EXPECT_EQ(q->FieldByName(QStringLiteral("komp_x_ins_user"))->AsInteger(), 950);
    Db().Exec("delete from cikk where kod = 77");
}

// Walks one form through adding, copying, line editing and switching off. The steps build on each
// other: the copy made in the middle is the recipe that the later steps work on.
TEST_F(ReceptekTest, TheRecipesFormAddsCopiesAndSwitchesOffRecipesWithTheirLines)
{
    const int r = Recept();
    // The form is created after the recipe, so it opens with that recipe as the current row and
    // its lines loaded.
    TReceptekForm f;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Receptúrák"));
    ASSERT_EQ(f.qReceptek->FieldByName(QStringLiteral("rec_kod"))->AsInteger(), r);
    EXPECT_EQ(f.qSorok->RecordCount(), 2) << "the lines of the current recipe";

    // "Új sor": the name asked, the recipe posted by the user; cancelled, no row.
    {
        // The answers are queued before the clicks and used up in order: the first name dialog is
        // accepted with "Buborék", the second is cancelled.
        TDialogScript s;
        s.ExpectForm(QStringLiteral("TMTetelForm"), [](TForm* m) {
            qobject_cast<TMTetelForm*>(m)->DBEdit1->SetEditingText(QStringLiteral("Buborék"));
            return TModalResult(mrOk);
        });
        s.ExpectForm(QStringLiteral("TMTetelForm"), QStringLiteral("Mégsem"));
        f.UjReceptClick();
        EXPECT_EQ(f.qSorok->RecordCount(), 0) << "a new recipe has no lines";
        f.UjReceptClick();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // Two rows after two clicks: the cancelled dialog left no empty recipe behind.
    EXPECT_EQ(Db().QueryRows("select concat_ws('|', rec_nev, rec_x_ins_user, rec_x_aktiv) from receptek order by rec_kod"),
              QStringList({"Fólia|950|t", "Buborék|950|t"}));

    // "Másolás" on the first recipe; the form moves to the copy and its lines.
    ASSERT_TRUE(f.qReceptek->Locate(QStringLiteral("rec_kod"), r));
    f.MasolasClick();
    EXPECT_EQ(f.qReceptek->FieldByName(QStringLiteral("rec_nev"))->AsString(), QStringLiteral("Fólia*"));
    EXPECT_EQ(f.qSorok->RecordCount(), 2);
    const int m = f.qReceptek->FieldByName(QStringLiteral("rec_kod"))->AsInteger();
    EXPECT_EQ(Sorok(m), QStringLiteral("LDPE:97,Színező:3"));

    // A line of the copy with the current active component, then deleted.
    f.qKomponensek->First();
    f.UjSorClick();
    // UjSorClick leaves the new line current, so the ratio lands on it and not on one of the
    // copied lines.
    f.qSorok->FieldByName(QStringLiteral("arany"))->SetAsFloat(1);
    f.qSorok->Post();
    EXPECT_EQ(Sorok(m), QStringLiteral("LDPE:1,LDPE:97,Színező:3"));
    {
        TDialogScript s;
        s.Expect(QStringLiteral("Valóban törli a komponenst?"), QStringLiteral("Igen"), TDialogScript::Exact);
        // Located by ratio because the name LDPE now fits two lines. If this failed, the click
        // would delete whichever line is current, hence the ASSERT.
        ASSERT_TRUE(f.qSorok->Locate(QStringLiteral("arany"), 1.0));
        f.TorlesSorClick();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(Sorok(m), QStringLiteral("LDPE:97,Színező:3"));

    // "Törlés" switches the copy off, answered no it stays.
    {
        // Three answers for three clicks. The third question differs because its text follows the
        // state of the recipe, which the second click has switched off.
        TDialogScript s;
        s.Expect(QStringLiteral("Valóban törli a kijelölt receptúrát?"), QStringLiteral("Nem"), TDialogScript::Exact);
        s.Expect(QStringLiteral("Valóban törli a kijelölt receptúrát?"), QStringLiteral("Igen"), TDialogScript::Exact);
        s.Expect(QStringLiteral("Valóban visszaállítja a kijelölt receptúrát?"), QStringLiteral("Nem"),
                 TDialogScript::Exact);
        f.TorlesReceptClick();
        EXPECT_TRUE(f.qReceptek->FieldByName(QStringLiteral("rec_x_aktiv"))->AsBoolean());
        f.TorlesReceptClick();
        EXPECT_FALSE(f.qReceptek->FieldByName(QStringLiteral("rec_x_aktiv"))->AsBoolean());
        // The inactive recipe stays in the list and remains current, so the next click can offer
        // to restore it.
        EXPECT_EQ(f.qReceptek->FieldByName(QStringLiteral("rec_kod"))->AsInteger(), m) << "back on the row";
        f.TorlesReceptClick();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
}

TEST_F(ReceptekTest, TheComponentsFormAddsSwitchesOffAndAssignsAnArticle)
{
    Db().Exec("insert into cikk (kod, cikkszam, nev) values (78, 'C-78', 'Festék')");
    // Stands in for the article picker, so no window opens. It hands the chosen key back through
    // the reference, and true means that a choice was made.
    StockItemsHooks.PartszinCikkValasztasProc = [](int& Cikk) {
        EXPECT_EQ(Cikk, 0) << "preset to the component's article";
        Cikk = 78;
        return true;
    };
    {
        TKomponensekForm f;
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Komponensek"));
        f.UjSorClick();
        // Name and price are still unposted when the picker is called. The final query proves that
        // they reach the server together with the article.
        f.qKomponensek->FieldByName(QStringLiteral("komp_nev"))->SetAsString(QStringLiteral("PE"));
        f.qKomponensek->FieldByName(QStringLiteral("komp_ar"))->SetAsFloat(1.5);
        f.CikkClick();
        EXPECT_EQ(f.qKomponensek->FieldByName(QStringLiteral("cikkszam"))->AsString(), QStringLiteral("C-78"));
        {
            TDialogScript s;
            s.Expect(QStringLiteral("Valóban törli a kijelölt komponenst?"), QStringLiteral("Igen"),
                     TDialogScript::Exact);
            f.TorlesClick();
            EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        }
    }
    // The hook is global and outlives the test, so it is cleared once the form is gone.
    StockItemsHooks.PartszinCikkValasztasProc = nullptr;
    EXPECT_EQ(Db().QueryValue("select concat_ws('|', komp_nev, komp_ar, komp_cikkkod, komp_x_ins_user, komp_x_aktiv, "
                              "komp_x_del_user) from komponensek"),
              QStringLiteral("PE|1.5|78|950|f|950"));
    Db().Exec("delete from cikk where kod = 78");
}

// The grain letter decides which side lies across the roll. With "K" it is the 1000 side: 1020 -
// 1000 = 20 mm trim, 20 / 1020 = 1.96 %, and 700 is cut along the roll. With "H" the 700 side lies
// across, which leaves 320 mm or 31.37 %.
TEST(Ivesites, SheetGeometryAndCalculatedFieldsByGrain)
{
    struct Case {
        const char* szi;
        double across, eselekmm, eselekp;
        int maxoldal;
        double papiry;
    };
    // Sheet 700 x 1000 on a roll 1020 wide.
    const Case cases[] = {{"K", 1000, 20, 1.96, 1, 700}, {"H", 700, 320, 31.37, 1, 1000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.szi);
        const Ivesites::TGeometria g = Ivesites::Geometria(700, 1000, QString::fromLatin1(c.szi), 1020, 0);
        EXPECT_EQ(g.papirx, 1020);
        EXPECT_EQ(g.papiry, c.papiry);
        EXPECT_EQ(g.vagotty, c.papiry);
        EXPECT_EQ(g.maxoldal, c.maxoldal);
        EXPECT_EQ(g.oldal, 1) << "oldal 0 becomes 1";
        Ivesites::TBemenet be;
        be.meretx = 700;
        be.merety = 1000;
        be.szi = QString::fromLatin1(c.szi);
        be.vagottx = 1020;
        const auto sz = Ivesites::Szamitott(be);
        // Szamitott returns an optional, which is empty when it cannot calculate, so it is tested
        // before being dereferenced.
        ASSERT_TRUE(sz);
        EXPECT_EQ(sz->eselekmm, c.eselekmm);
        EXPECT_DOUBLE_EQ(sz->eselekp, c.eselekp);
    }
    // An empty result tells the caller to leave the stored value alone, which is different from
    // the 0 expected below for a sheet that does not fit.
    EXPECT_EQ(Ivesites::Geometria(0, 0, QStringLiteral("K"), 1020, 3).maxoldal, std::nullopt) << "no size: kept";
    EXPECT_EQ(Ivesites::Geometria(0, 0, QStringLiteral("K"), 1020, 3).oldal, 3);
    // The 1100 side lies across a roll of 1020, so not even one sheet fits.
    EXPECT_EQ(Ivesites::Geometria(1100, 1200, QStringLiteral("H"), 1020, 1).maxoldal, 0);

    Ivesites::TBemenet ures;
    ures.vagottx = 1020;
    EXPECT_FALSE(Ivesites::Szamitott(ures)) << "no side across the roll";
    ures.meretx = 700;
    // The roll width is the divisor of the trim percentage, so zero must give no result.
    ures.vagottx = 0;
    EXPECT_FALSE(Ivesites::Szamitott(ures)) << "no roll width";

    // A sheet wider than the roll: everything is trim, shown light red.
    Ivesites::TBemenet szeles;
    szeles.meretx = 1100;
    szeles.merety = 1200;
    szeles.szi = QStringLiteral("H");
    szeles.vagottx = 1020;
    // The plain formula would give (1020 - 1100) / 1020, a negative trim of about -7.8 %. The
    // result is set to 100 instead.
    EXPECT_EQ(Ivesites::Szamitott(szeles)->eselekp, 100);
    EXPECT_EQ(Ivesites::EselekSzin(100), 8421631);
    EXPECT_EQ(Ivesites::EselekSzin(1.96), -1);
}

TEST(Ivesites, NetMetresAndGrossKg)
{
    Ivesites::TBemenet be;
    be.meretx = 700;
    be.merety = 1000;
    be.szi = QStringLiteral("K");
    be.vagottx = 1020;
    be.papirx = 1020;
    be.papirsuly = 80;
    be.PapirM = 10000;
    be.selejt = 5;
    be.befuzes = 50;
    be.tekercsdb = 3;
    be.beforgar = 20;
    be.thozmod = 2;
    auto sz = Ivesites::Szamitott(be);
    ASSERT_TRUE(sz);
    // Spoilage comes off by division: 10000 / 1.05 = 9523.8. Then go 50 m of threading and 3 rolls
    // of 20 m, which leaves 9413.8, and dividing by 1.02 gives 9229.2.
    EXPECT_NEAR(sz->nettom, 9229.2, 0.05);
    EXPECT_NEAR(sz->nettom, (10000 / 1.05 - 50 - 60) / 1.02, 1e-9);
    // The weight uses the gross metres, not the net ones: 1.02 m x 10000 m x 0.08 kg per square
    // metre = 816 kg.
    EXPECT_DOUBLE_EQ(sz->bruttokg, 1.02 * 10000 * 0.08);
    // A second roll: both widths, each running half the metres.
    be.dupla = true;
    be.papirx2 = 500;
    // The widths add up to 1.52 m and the metres are halved to 5000, so the result is 608 kg.
    EXPECT_DOUBLE_EQ(Ivesites::Szamitott(be)->bruttokg, 1.52 * 5000 * 0.08);
    be.papirx2 = 0;
    // The halving depends on the second width as well as on the flag. Otherwise a missing width
    // would cut the weight to 408 kg.
    EXPECT_DOUBLE_EQ(Ivesites::Szamitott(be)->bruttokg, 1.02 * 10000 * 0.08) << "no second width: one roll";
    be.dupla = false;
    be.PapirM = -10;
    // Negative metres give zero weight, not a negative one.
    EXPECT_EQ(Ivesites::Szamitott(be)->bruttokg, 0);
}

TEST(Ivesites, AirCushionCopiesAreTheSquareMetresRoundedUp)
{
    struct Case { double meretx, rendelt; int pld; };
    // Width in mm times the ordered metres, divided by 1000. 1200 x 2501 gives 3001.2 and becomes
    // 3002, 333 x 3 gives 0.999 and becomes 1, while exact products such as 2500 must not be
    // pushed up by one.
    const Case cases[] = {{1200, 2500, 3000}, {1000, 2500, 2500}, {1200, 2501, 3002}, {333, 3, 1}, {0, 2500, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(Ivesites::PufiPld(c.meretx, c.rendelt), c.pld) << c.meretx << " x " << c.rendelt;
}

class EgyszeruUjTag : public tvxtest::BusinessSuite {
protected:
    tvxtest::TTruncateEachTest FUres{Db(), {"munka"}};
};

TEST_F(EgyszeruUjTag, DefaultsOfInfoCartonBoxSheetingAndAirCushionParts)
{
    Db().Exec("insert into munka (kod) values (1)");
    struct Case { int kod; const char* vart; };
    // oldal, papirnev, tag_kepszam, papirx, papiry, vagotty, szi, rendelesme
    // (the row's own: 0, null, 0, 0, 0, 0, null, 1).
    const Case cases[] = {
        {50, "2|?|1|0|0|0|~|1"}, {27, "1|?|1|0|0|0|~|1"}, {28, "1|?|1|0|0|0|~|1"},
        {103, "1|?|0|0|0|0|K|0"}, {104, "1|?|0|0|0|0|K|0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kod);
        // No row has key -1, so the query opens empty and just supplies the columns for the
        // append. The real key comes from the sequence.
        std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, QStringLiteral("select * from tag where kod=-1"),
                                                          true, QStringLiteral("kod"), QStringLiteral("tag_kod_seq")));
        q->SetUpdatingTable(QStringLiteral("tag"));
        q->Open();
        q->Append();
        q->FieldByName(QStringLiteral("munka"))->SetAsInteger(1);
        q->FieldByName(QStringLiteral("techkod"))->SetAsInteger(c.kod);
        // A value set beforehand shows whether the defaults reset it: the sheeting and air-cushion
        // parts, 103 and 104, must come back with 0. For the other technologies the query below
        // masks this column.
        q->FieldByName(QStringLiteral("papirx"))->SetAsFloat(5);
        // The defaults are written into the record while it is still being inserted, so this has
        // to come between Append and Post.
        TagBeagyazas::UjTagAlap(c.kod, q.get(), 0);
        q->Post();
        // Read back from the server by the new key, so other rows in tag do not matter. The "~"
        // marks a null, which concat_ws would otherwise leave out.
        EXPECT_EQ(Db().QueryValue(QStringLiteral("select concat_ws('|', oldal, coalesce(papirnev, '~'), tag_kepszam, "
                                                 "case when techkod >= 103 then papirx else 0 end, papiry, vagotty, "
                                                 "coalesce(szi, '~'), rendelesme) from tag where kod = %1")
                                      .arg(q->FieldByName(QStringLiteral("kod"))->AsInteger()))
                      .toStdString(),
                  c.vart);
    }
}

}  // namespace

}  // namespace test_egyszerutagok
