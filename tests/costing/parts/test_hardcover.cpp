// Hard-cover board items, the lamination row and the letter items of
// laminated and booklet parts, and the broker's material picker, on the
// test server.

#include "app/init/alrendszerinit.h"
#include "costing/editor/munka.h"
#include "costing/editor/setpapir.h"
#include "costing/engine/kalkmotor.h"
#include "costing/engine/techkontrollerunit.h"
#include "costing/parts/kasir.h"
#include "costing/parts/kasirdata.h"
#include "costing/parts/ktabla.h"
#include "costing/parts/ktabla1.h"
#include "costing/parts/framektglistak.h"
#include "costing/parts/kotanyag.h"
#include "costing/parts/ktglistaadatok.h"
#include "costing/parts/setbrokeranyag.h"
#include "costing/parts/setbrokeranyagform.h"
#include "costing/parts/tagszerkesztoinit.h"
#include "costing/parts/ujktabla.h"
#include "framework/dmkonstansok.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixopciotabla.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixjogok.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "platform/db/fields.h"
#include "platform/grid/cxgrid.h"
#include "platform/gui/dialogs.h"
#include "tests/costing/engine/kalkdbsuite.h"
#include "tests/costing/engine/kalktabla.h"
#include "tests/support/globalscopes.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <memory>
#include "hooks/stockitemshooks.h"
#include "hooks/tagszerkesztohooks.h"
#include "platform/core/utf8.h"

namespace test_hardcover {

namespace {

// Checks the binding materials, the lamination and the broker's material picker, from plain
// arithmetic up to whole dialogs on the database. HardCover loads one job with its parts and
// masters once for the suite, and BrokerAnyag adds papers to that load, so rows outlive a single
// test: tests clear the tables they count in and remove rows that would disturb a later one. The
// technology switches built here, the hooks and the user's rights are global and are put back
// after use. Dialogs are worked by TDialogScript, with the answers queued before the click that
// needs them.
TTechnologiak Kapcsolok(std::initializer_list<int> Be)
{
    // Value-initialised, so switches missing from Be are off and Kapcsolok({}) turns the whole set
    // off.
    TTechnologiak t{};
    for (int n : Be)
        t[static_cast<std::size_t>(n)] = true;
    return t;
}

// The letter's item list as the letter editor makes it.
std::unique_ptr<TClientDataSet> Levelal()
{
    // An in-memory table with no database behind it. The field definitions come first because
    // CreateDataSet builds and opens the table from them. The caller owns the result.
    auto t = std::make_unique<TClientDataSet>();
    t->FieldDefs().Add(QStringLiteral("kod"), ftInteger);
    for (const char* m : {"papir", "oldal", "szin", "egyeb"})
        t->FieldDefs().Add(QLatin1String(m), ftString, 150);
    t->FieldDefs().Add(QStringLiteral("tipus"), ftString, 40);
    t->CreateDataSet();
    return t;
}

// Leaves the cursor at the end of the set, so code that relies on the current row has to position
// it again. An item without a type shows as two bars in a row, as in '9700||Ofszet 250|'.
QStringList Tetelek(TDataSet* Levelal)
{
    QStringList r;
    for (Levelal->First(); !Levelal->Eof(); Levelal->Next())
        r << QStringLiteral("%1|%2|%3|%4")
                 .arg(Levelal->FieldByName(QStringLiteral("kod"))->AsString(),
                      Levelal->FieldByName(QStringLiteral("tipus"))->AsString(),
                      Levelal->FieldByName(QStringLiteral("papir"))->AsString(),
                      Levelal->FieldByName(QStringLiteral("egyeb"))->AsString());
    return r;
}

// --- Board items without the server ------------------------------------

TEST(KTablaIvOptimum, PiecesPerSheetWithLongAndCrossGrain)
{
    struct Case { double gerinc, vastagsag; int hossz, kereszt; };
    // 200 x 280 with overhang 3 on 700 x 1000: d 407 (spine 15), e 286.
    const Case cases[] = {{15, 0, 3, 4}, {0, 15, 3, 4}, {15.9, 40, 3, 4}, {0, 300, 0, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gerinc);
        // Spine 15 gives d = (200 + 3 - 7) * 2 + 15 = 407 and e = 280 + 2 * 3 = 286. One way round
        // the sheet holds trunc(700 / 407) * trunc(1000 / 286) = 1 * 3 = 3, the other trunc(1000 /
        // 407) * trunc(700 / 286) = 2 * 2 = 4. With spine 0 the thickness counts: at 300 the cover
        // no longer goes into 700 but still once into 1000, hence 0 and 1 * 2 = 2.
        const KTabla::TIvOptimum o = KTabla::KTablaIvOptimum(c.gerinc, c.vastagsag, 200, 280, 3, 700, 1000);
        EXPECT_EQ(o.Hossz, c.hossz);
        EXPECT_EQ(o.Kereszt, c.kereszt);
    }
    EXPECT_EQ(KTabla::IvOptimumSzoveg({3, 4}),
              L("Hossz száliránnyal: 3 db/ív\rKereszt száliránnyal: 4 db/ív"));
}

// Both sizes are divisors in the piece count, so a 0 has to be refused before the division. The
// first row gets there by the width, the second by the height, the third with nothing filled in.
TEST(KTablaIvOptimum, AZeroCoverSizeIsRefusedWithAMessage)
{
    // d = (0 + 3 - 7) * 2 + 8 = 0; e = 0 with no height and no overhang.
    const struct { double gerinc, x, y, kantni; } cases[] = {{8, 0, 280, 3}, {15, 200, 0, 0}, {0, 0, 0, 0}};
    for (const auto& c : cases) {
        try {
            KTabla::KTablaIvOptimum(c.gerinc, 0, c.x, c.y, c.kantni, 700, 1000);
            // Reached just when no exception came, so a silent result counts as a failure.
            ADD_FAILURE() << "no error for " << c.x << " x " << c.y;
        } catch (const KTabla::EKTabla& e) {
            EXPECT_TRUE(e.Message().contains(L("a borító mérete 0")));
        }
    }
}

TEST(KTablaTipusok, ElevenTypesOutsideTheCaseInstallation)
{
    // Collects the codes in list order, because the order is part of the expectation: installation
    // 237 gets type 10 between 11 and 12, not in its numeric place.
    const auto kodok = [](const TNyomdaProfil& p) {
        QList<int> r;
        for (const KTabla::TKTablaTipus& t : KTabla::KTablaTipusok(p))
            r << t.Kod;
        return r;
    };
    EXPECT_EQ(kodok(TNyomdaProfil(7, {})), QList<int>({1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12}));
    EXPECT_EQ(kodok(TNyomdaProfil(237, {})), QList<int>({1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 10, 12}));
    QStringList listak;
    for (const KTabla::TKTablaTipus& t : KTabla::AnyagListak())
        listak << QStringLiteral("%1 %2").arg(t.AnyagKod).arg(t.Me);
    // A material list has a code and a unit of its own. Codes 7, 9 and 12 have no list, so nine
    // lists stand against eleven or twelve row types.
    EXPECT_EQ(listak, QStringList({"1 kg", "2 kg", "3 kg", "4 m", "5 m", "6 m", "8 cm", "11 db", "10 m"}));
}

// The expected text holds one digit per flag. For type 3, 001101001 means size 1, size 2, weight
// and fixed copies; at installation 237 the fourth digit drops to 0 and size 2 disappears. The
// seventh digit, the optimum, is set for types 2 and 12 in this table.
TEST(KTablaMegjelenes, WhatTheRowEditorShowsByType)
{
    // Kiad, kiad quantity, size 1, size 2, grain, weight, optimum, unit, fixed copies.
    struct Case { int tipus, nyomda; const char* vart; const char* felirat; };
    const Case cases[] = {
        {1, 7, "111111001", "Méret:"},  {2, 7, "111111101", "Méret:"},   {3, 7, "001101001", "Méret:"},
        {3, 237, "001001001", "Méret:"}, {5, 7, "000000001", "Méret:"},  {8, 7, "001100011", "Méret:"},
        {9, 7, "001000011", "Széles.:"}, {10, 7, "001100001", "Klisé méret:"}, {11, 7, "111111000", "Méret:"},
        {12, 7, "111111101", "Méret:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tipus);
        const KTabla::TKTablaMegjelenes m = KTabla::Megjelenes(c.tipus, TNyomdaProfil(c.nyomda, {}));
        QString s;
        // This order defines the digits of the expected texts; moving a flag shifts them.
        for (bool b : {m.Kiad, m.KiadDb, m.Meret1, m.Meret2, m.Szalirany, m.Suly, m.OptimalisIv, m.MeretEgyseg,
                       m.FixPld})
            s += b ? u'1' : u'0';
        EXPECT_EQ(s.toStdString(), c.vart);
        EXPECT_EQ(m.MeretFelirat, L(c.felirat));
        EXPECT_EQ(m.KiadDbFelirat, c.tipus == 11 ? L("Darab/pld:") : QString());
    }
    EXPECT_EQ(KTabla::Megjelenes(10, TNyomdaProfil(7, {})).EgysegSzoveg, L("prod."));
}

// Name and note are trimmed and joined by one space, then come ' + ' and the paper. An empty piece
// leaves no stray space: no note gives 'N + P', no name gives 'M + P'.
TEST(KasirLevel, MaterialAndNoteBeforeThePaper)
{
    struct Case { const char *nev, *megj, *papir, *vart; };
    const Case cases[] = {
        {"N", "M", "P", "N M + P"},
        {"N", "", "P", "N + P"},
        {" N ", " M ", "P", "N M + P"},
        {"", "M", "P", "M + P"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Kasir::LevelPapir(L(c.nev), L(c.megj), L(c.papir)), L(c.vart)) << c.vart;
}

// --- On the server ----------------------------------------------------------

const char* const CAdatok = R"SQL(
insert into munka (kod, ajanlat, taska, cim, pld, meretx, merety, kantni, nyitas, gerinc)
values (9700, 1, -1, 'keménytábla', 1000, 210, 297, 3, 7, 20);
insert into kotanyag (kod, tipus, nev, x, y, szi, suly, ar) values
  (1, 1, 'Előzék 120', 700, 1000, 'H', 120, 400),
  (2, 8, 'Fólia 50', 50, 100, null, 0, 3),
  (3, 11, 'Címke', 0, 0, null, 0, 7);
select setval('kotanyag_kod_seq', 100);
insert into tag (kod, munka, techkod) values (97001, 9700, 1), (97002, 9700, 1), (97003, 9700, 1);
insert into kasirgep (kod, nev) values (3, 'Kasírozó B'), (2, 'Kasírozó A');
insert into kasirfo (kod, nev) values (1, 'Lemez 2 mm');
insert into kasirtag (tag, kasirgep, kasirpapir, kasirnev, kasirmegjegyzes) values
  (97001, 2, 1, null, 'matt'),
  (97002, 2, 99, 'Nincs a törzsben', null);
insert into bltag (tag, papir1nev, papir2nev, laminalas) values
  (97001, 'Hordozó papír', 'Fólia', false),
  (97002, 'Hordozó papír', 'Fólia', true);
)SQL";

// Gives the tests job 9700 with the parts 97001 to 97003 and small masters. The script moves the
// key sequence of kotanyag to 100, so materials added later do not collide with the fixed keys 1
// to 3. The load happens once per suite, so a changed row is seen by the tests that follow.
class HardCover : public kalkteszt::KalkDbSuite {
public:
    static void SetUpTestSuite()
    {
        // The static function hides the one of the base class, so that one has to be called by
        // hand, and first, since the inserts need the database it prepares.
        KalkDbSuite::SetUpTestSuite();
        Db().Exec(QString::fromUtf8(CAdatok));
    }

protected:
    tvxtest::TInstallationScope FNyomda{100};
    // Copied when the fixture is built, before a test body can switch technologies. TearDown
    // writes it back even when an assertion ended the body early.
    TTechnologiak FRegiKapcsolok = Technologiak;
    void TearDown() override { Technologiak = FRegiKapcsolok; }

    // Ordered by kod, so rows come in the order they were added. The parameter called kod takes
    // the key of the job, not that of a row.
    static std::unique_ptr<TTervixQuery> KTablaSorok()
    {
        std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
            nullptr, QStringLiteral("select * from ktabla where munka=:kod order by kod"), true, QStringLiteral("kod")));
        q->ParamByName(QStringLiteral("kod"))->SetAsInteger(9700);
        q->Open();
        return q;
    }
    // The caller owns the query; in a call such as uj(1, Anyag(1).get(), false) it lives until the
    // call has returned.
    static std::unique_ptr<TTervixQuery> Anyag(int Kod)
    {
        std::unique_ptr<TTervixQuery> q(
            CreateTervixQuery(nullptr, QStringLiteral("select * from kotanyag where kod=%1").arg(Kod)));
        q->Open();
        return q;
    }
    // A part in memory with just its key and its job. Whatever the lamination code needs beyond
    // these it has to fetch by the key.
    static std::unique_ptr<TClientDataSet> Tag(int Kod)
    {
        return kalkteszt::Sor({{"kod", Kod}, {"munka", 9700}});
    }
};

TEST_F(HardCover, RowsFromTheMasterAndFromStockSavedAndCosted)
{
    Db().Exec(QStringLiteral("delete from ktabla"));
    auto q = KTablaSorok();
    // tipus is set before the filling because the filling depends on it: the same stock article
    // gives szel and hossz as type 8 and no size as type 11. Post follows here, so both filling
    // functions have to leave the row in edit state.
    const auto uj = [&](int Tipus, const TDataSet* Forras, bool Keszlet) {
        q->Append();
        q->FieldByName(QStringLiteral("tipus"))->SetAsInteger(Tipus);
        if (Keszlet)
            KTabla::Keszletcikkbol(q.get(), Forras, 9700);
        else
            KTabla::AnyagbolKitoltes(q.get(), Forras, 9700);
        q->Post();
    };
    uj(1, Anyag(1).get(), false);
    uj(8, Anyag(2).get(), false);
    uj(11, Anyag(3).get(), false);
    auto cikk = kalkteszt::Sor({{"kod", 555}, {"nev", L("Fólia raktárról")}, {"elszamar", 4.5}, {"x", 50.7},
                                {"y", 100.2}, {"szalirany", L("K")}, {"suly", 0.0}});
    uj(8, cikk.get(), true);
    uj(11, cikk.get(), true);
    // The master's foil of 50 x 100 goes to szel 50 and hossz 100, while the stock foil of 50.7 x
    // 100.2 with grain K ends as 100 and 50: whole numbers, sides exchanged. A stock row carries
    // the article's key in cikkkod, where a master row gives -1, and the stock label also gets
    // kiad 1.
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select tipus, nev, ar, coalesce(me, ''), meretx, merety,"
                                            " coalesce(szalirany, ''), suly, szel, hossz, kiad, coalesce(cikkkod, -1)"
                                            " from ktabla order by kod"))
                  .join(u'\n')
                  .toStdString(),
              QStringList({L("1|Előzék 120|400|ív|700|1000|H|120|0|0|0|-1"),
                           L("8|Fólia 50|3|cm|0|0||0|50|100|0|-1"),
                           L("11|Címke|7|db|0|0||0|0|0|0|-1"),
                           L("8|Fólia raktárról|4.5||0|0||0|100|50|0|555"),
                           L("11|Fólia raktárról|4.5||0|0||0|0|0|1|555")})
                  .join(u'\n')
                  .toStdString());

    // The endpaper from the master costs as the hand-worked row:
    // kiad trunc(700 / 430) x trunc(1000 / 307) = 3, db up(2000 / 3) = 667,
    // total 400 x 667 x 0.084 = 22411.2.
    Db().Exec(QStringLiteral("delete from ktabla where tipus <> 1"));
    TTechKontroller tk;
    // The engine takes the job from this memory row, which repeats the figures of the stored job.
    // A sheet of 0.7 x 1 m at 120 g weighs 0.084 kg, so the 400 acts as a price per kilogram: 667
    // sheets weigh 56.028 kg and cost 22411.2.
    auto munka = kalkteszt::Sor({{"kod", 9700}, {"Pld", 1000.0}, {"Meretx", 210.0}, {"Merety", 297.0},
                                 {"kantni", 3.0}, {"Nyitas", 7.0}, {"gerinc", 20.0}});
    TKalkMotor m;
    m.SetTechkontroller(&tk);
    m.Munka = munka.get();
    m.SetKtabla();
    // Rounding as numeric and casting back to float8 removes floating-point noise, so the total
    // can be compared as text.
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select kiad, db, round(total::numeric, 6)::float8 from ktabla")),
              QStringList({"3|667|22411.2"}));
}

// The prefix of the option picks the first index and its number the second: ktbeig1 lands in
// KtBeig[1][1], bktbeig12 in KtBeig[2][12]. The 99 planted in [1][3] must turn into 0, because an
// option that is not stored resets its place and leaves no old allowance standing.
TEST_F(HardCover, AllowancesFromTheOptions)
{
    TTervixOpcioTabla o;
    o.WriteFloat(QStringLiteral("ktbeig1"), 2.5);
    o.WriteFloat(QStringLiteral("bktbeig12"), 10);
    TTechKontroller tk;
    tk.KtBeig[1][3] = 99;
    KTabla::FillKTBeig(&o, &tk);
    EXPECT_DOUBLE_EQ(tk.KtBeig[1][1], 2.5);
    EXPECT_DOUBLE_EQ(tk.KtBeig[2][12], 10);
    EXPECT_DOUBLE_EQ(tk.KtBeig[1][3], 0);
}

// OKClick opens the row editor, and the button pressed there decides: Mégsem gives false and an
// empty table, OK gives true and the posted row. Locating a type narrows Anyagok to the materials
// of that type, so type 8 lists the one foil.
TEST_F(HardCover, AddDialogPostsTheRowOnTheRowEditorsOK)
{
    Db().Exec(QStringLiteral("delete from ktabla"));
    auto q = KTablaSorok();
    auto munka = kalkteszt::Sor({{"kod", 9700}});
    TKTabla1Form f;
    f.SetKTabla(q.get(), munka.get());
    EXPECT_EQ(f.windowTitle(), L("Kötészeti anyagok"));
    EXPECT_EQ(f.Tipusok()->RecordCount(), 11);
    ASSERT_TRUE(f.Tipusok()->Locate(QStringLiteral("kod"), 8));
    EXPECT_EQ(f.Anyagok()->RecordCount(), 1);
    {
        TDialogScript s;
        s.ExpectForm(QStringLiteral("TUjKTablaForm"), QStringLiteral("Mégsem"));
        EXPECT_FALSE(f.OKClick());
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select count(*) from ktabla")), QStringLiteral("0"));
    {
        TDialogScript s;
        s.ExpectForm(QStringLiteral("TUjKTablaForm"), QStringLiteral("OK"));
        EXPECT_TRUE(f.OKClick());
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select munka, tipus, nev, szel, hossz, me from ktabla")),
              QStringList({L("9700|8|Fólia 50|50|100|cm")}));

    // A material added in the master is listed on return.
    {
        TDialogScript s;
        // The master form is answered by a direct insert and a cancel, so the new material can
        // reach Anyagok just by the list being read again when the form has closed.
        s.ExpectForm(QStringLiteral("TKotAnyagForm"), [](TForm*) {
            DefaultPgConnection()->ExecSQL(QStringLiteral("insert into kotanyag (tipus, nev) values (8, 'Fólia 80')"));
            return mrCancel;
        });
        f.findChild<QPushButton*>(QStringLiteral("btnTorzs"))->click();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(f.Anyagok()->RecordCount(), 2);
    // The masters are loaded once for the suite, so this foil would still be there for the tests
    // that follow.
    Db().Exec(QStringLiteral("delete from kotanyag where nev='Fólia 80'"));
}

TEST_F(HardCover, MaterialsMasterByListWithItsAllowances)
{
    TTechKontroller tk;
    // Puts the global pointer back when the scope is left, also on an early return by ASSERT.
    // Declared after tk, it is destroyed first, so the pointer does not outlive the controller it
    // points to.
    struct TVissza {
        TTechKontroller* Regi = GyekDataModule::TechKontroller;
        ~TVissza() { GyekDataModule::TechKontroller = Regi; }
    } vissza;
    GyekDataModule::TechKontroller = &tk;
    GlobalOpcioTabla()->WriteFloat(QStringLiteral("bktbeig8"), 4);
    {
        TKotAnyagForm f;
        EXPECT_EQ(f.windowTitle(), L("Kötészeti anyagok"));
        EXPECT_EQ(f.Listak()->RecordCount(), 9);
        // The visible columns follow the chosen list: list 4 has the unit m, so the name, one size
        // and the price per metre remain.
        ASSERT_TRUE(f.Listak()->Locate(QStringLiteral("anyagkod"), 4));
        QStringList lathato;
        for (int i = 0; i < 6; ++i)
            if (f.AnyagNezet()->Columns(i)->Visible())
                lathato << f.AnyagNezet()->Columns(i)->Caption();
        EXPECT_EQ(lathato, QStringList({L("Megnevezés"), L("x"), L("Ft/m")}));
        // tipus is not set here, yet the query further down finds 4 in it: the new row takes the
        // code of the selected list.
        f.Anyagok()->Append();
        f.Anyagok()->FieldByName(QStringLiteral("nev"))->SetAsString(L("Vászon kék"));
        f.Anyagok()->Post();
        // Loading the allowances also fills the shared controller, where the option bktbeig8
        // written above turns up as KtBeig[2][8].
        f.BeigBetoltes();
        EXPECT_DOUBLE_EQ(tk.KtBeig[2][8], 4);
        auto* e = f.findChild<QLineEdit*>(QStringLiteral("edBeig5"));
        ASSERT_TRUE(e);
        // Written with the decimal sign of the default locale, as a user would type it.
        e->setText(QLocale().toString(1.5));
        // Saving has two targets, both checked below: the stored option ktbeig5 and KtBeig[1][5]
        // in the controller in use.
        f.BeigMentes();
    }
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select tipus from kotanyag where nev='Vászon kék'")), QStringList({"4"}));
    EXPECT_DOUBLE_EQ(tk.KtBeig[1][5], 1.5);
    EXPECT_DOUBLE_EQ(GlobalOpcioTabla()->ReadFloat(QStringLiteral("ktbeig5"), 0), 1.5);
}

// The word is looked for regardless of case and position, so a name that has it stays as it is.
// The price drops from 12 to 0 in either case. The row must be in edit state when the function
// gets it.
TEST_F(HardCover, HozottAnyagMarksTheNameOnce)
{
    struct Case { const char *nev, *vart; };
    const Case cases[] = {{"Vászon", "Hozott Vászon"}, {"hozott vászon", "hozott vászon"},
                          {"Vászon (HoZoTT)", "Vászon (HoZoTT)"}};
    for (const Case& c : cases) {
        auto r = kalkteszt::Sor({{"nev", L(c.nev)}, {"ar", 12.0}});
        r->Edit();
        KTabla::HozottAnyag(r.get());
        EXPECT_EQ(r->FieldByName(QStringLiteral("nev"))->AsString(), L(c.vart));
        EXPECT_DOUBLE_EQ(r->FieldByName(QStringLiteral("ar"))->AsFloat(), 0);
    }
}

// With technology 1 off no item may appear, and the log has to give the reason. With it on, the
// flag true writes the quantity and false leaves it blank. 1234.6 is rounded and grouped by
// thousands to '1 235 ív'.
TEST_F(HardCover, LetterItemsOfTheBoardRowsWithTheirLog)
{
    Db().Exec(QStringLiteral("delete from ktabla;"
                             "insert into ktabla (kod, munka, tipus, nev, db, me) values"
                             " (11, 9700, 2, 'Lemez 2 mm', 1234.6, 'ív'), (12, 9700, 5, 'Szalag', 12, 'm')"));
    TervixNaplo::NaploPufferbeIs(true, true);
    Technologiak = Kapcsolok({});
    auto l = Levelal();
    KTabla::KTablaLevelTetelek(9700, l.get(), true);
    EXPECT_TRUE(Tetelek(l.get()).isEmpty());
    EXPECT_TRUE(TervixNaplo::NaploMemoriaLista().join(u'\n').contains(L("Nincs keménytábla technológia.")));

    TervixNaplo::NaploPufferbeIs(false, true);
    TervixNaplo::NaploPufferbeIs(true, true);
    Technologiak = Kapcsolok({1});
    KTabla::KTablaLevelTetelek(9700, l.get(), true);
    KTabla::KTablaLevelTetelek(9700, l.get(), false);
    EXPECT_EQ(Tetelek(l.get()), QStringList({L("9700|KK Lemez|Lemez 2 mm|1 235 ív"), L("9700|Jelzőszalag|Szalag|12 m"),
                                             L("9700|KK Lemez|Lemez 2 mm|"), L("9700|Jelzőszalag|Szalag|")}));
    // Copied while the memory log is still on, and searched after it has been switched off.
    const QString naplo = TervixNaplo::NaploMemoriaLista().join(u'\n');
    TervixNaplo::NaploPufferbeIs(false, true);
    int hol = 0;
    for (const char* sor : {"Keménytábla levél adatok kitöltése.", "Keménytábla adathalmaz megnyitása.",
                            "Levél tételhez adás.", " - kész.", "Levél tételhez adás.", " - kész.",
                            "Tételek hozzáadva.", "Adathalmaz zárás.", "Adathalmaz felszabadítás.",
                            "Keménytábla levél adatok kitöltésének vége."}) {
        // The search starts behind the last hit, so the entries must come in this order, though
        // others may stand between them. That is also how the pair of adding and done is found
        // once per row. After a miss the position stays, so the remaining entries are still looked
        // for.
        const int i = naplo.indexOf(L(sor), hol);
        EXPECT_GE(i, 0) << sor;
        hol = i < 0 ? hol : i + 1;
    }
}

// Asking twice returns the same key and makes no second row. The machine chosen is 2 although 3
// was inserted earlier, so the choice does not follow the order of entry. The cut -2 is stored in
// kasirvagas as 2, without its sign.
TEST_F(HardCover, LaminationRowCreatedOnceWithTheFirstMachineAndDeleted)
{
    const int kod = Kasir::KasirSorLetrehozas(Conn(), 97003);
    EXPECT_EQ(Kasir::KasirSorLetrehozas(Conn(), 97003), kod);
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select kasirgep from kasirtag where tag=97003")), QStringList({"2"}));
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, Kasir::PanelSQL(), true, QStringLiteral("kod")));
    q->ParamByName(QStringLiteral("kod"))->SetAsInteger(97003);
    q->Open();
    EXPECT_EQ(q->FieldByName(QStringLiteral("gepnev"))->AsString(), L("Kasírozó A"));

    // 1:2 on a 700 x 1000 sheet: the picker's cut of n = -2, 2 pieces.
    q->Edit();
    q->FieldByName(QStringLiteral("kasirx"))->SetAsFloat(700);
    q->FieldByName(QStringLiteral("kasiry"))->SetAsFloat(1000);
    ASSERT_TRUE(Kasir::Vagas(q.get(), -2));
    q->Post();
    double vx = 0, vy = 0;
    // The expected size is computed by the paper picker's function and not typed in, so the
    // lamination cut has to agree with the picker whatever its rule is.
    ASSERT_TRUE(SetPapir::VagottMeretSzamitas(vx, vy, -2, 700, 1000, false));
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select vagottx, vagotty, kasirvagas from kasirtag where tag=97003")),
              QStringList({QStringLiteral("%1|%2|2").arg(vx).arg(vy)}));
    EXPECT_EQ(Kasir::TorlesKerdes(), L("Valóban törli a kasírozási adatokat?"));
    Kasir::KasirSorTorles(Conn(), 97003);
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select count(*) from kasirtag where tag=97003")), QStringLiteral("0"));
}

TEST_F(HardCover, LaminationAndBookletLetterItems)
{
    auto l = Levelal();
    // The letter row is posted with its paper before the two calls, because the lamination call
    // rewrites papir in that row. The booklet call comes last, as it adds rows of its own behind
    // it.
    const auto tetel = [&](int TagKod, const char* Papir) {
        l->Append();
        l->FieldByName(QStringLiteral("kod"))->SetAsInteger(9700);
        l->FieldByName(QStringLiteral("papir"))->SetAsString(L(Papir));
        l->Post();
        auto t = Tag(TagKod);
        Kasir::KasirLevelTetel(t.get(), l.get());
        Kasir::BookletLevelTetelek(t.get(), l.get());
    };
    tetel(97001, "Ofszet 300");  // master's name with the note; booklet without lamination
    tetel(97002, "Ofszet 250");  // material missing from the master; laminated booklet
    tetel(97003, "Ofszet 200");  // neither
    // Part 97001 points to master row 1, whose name and the note 'matt' go before the paper. Part
    // 97002 points to 99, which the master does not have, so its paper stays bare although
    // kasirnev holds a name. The booklet gives its carrier in both cases and adds the film when
    // laminalas is true.
    EXPECT_EQ(Tetelek(l.get()),
              QStringList({L("9700||Lemez 2 mm matt + Ofszet 300|"), L("9700|Hordozó|Hordozó papír|"),
                           L("9700||Ofszet 250|"), L("9700|Hordozó|Hordozó papír|"), L("9700|Lamináló|Fólia|"),
                           L("9700||Ofszet 200|")}));
}

// The job repeats the figures of the optimum calculation, spine 15 and 200 x 280 with overhang 3,
// so the message has to say 3 and 4 again.
TEST_F(HardCover, RowEditorShowsByTypeAndTellsTheOptimumSheet)
{
    auto munka = kalkteszt::Sor({{"kod", 9700}, {"gerinc", 15.0}, {"vastagsag", 0.0}, {"meretx", 200.0},
                                 {"merety", 280.0}, {"kantni", 3.0}, {"nyitas", 7.0}});
    auto sor = kalkteszt::Sor({{"tipus", 12}, {"nev", L("Lemez")}, {"ar", 5.0}, {"meretx", 700.0},
                               {"merety", 1000.0}, {"fixkiad", true}, {"fixpld", false}, {"fixdb", false},
                               {"kiad", 0}, {"pld", 0}, {"szalirany", L("H")}, {"suly", 0.0},
                               {"megjegyzes", L("")}, {"db", 0.0}, {"me", L("ív")}});
    // The editor writes straight into this row, so it has to be in edit state first.
    sor->Edit();
    TUjKTablaForm f;
    f.SetKTabla(sor.get(), munka.get());
    struct {
        QLabel *lblTipusnev, *lblKiadDb;
        QPushButton *btnOptimalis, *btnHozott;
        QCheckBox *cbFixKiad, *cbFixPld;
    } u{f.findChild<QLabel*>(QStringLiteral("lblTipusnev")), f.findChild<QLabel*>(QStringLiteral("lblKiadDb")),
        f.findChild<QPushButton*>(QStringLiteral("btnOptimalis")), f.findChild<QPushButton*>(QStringLiteral("btnHozott")),
        f.findChild<QCheckBox*>(QStringLiteral("cbFixKiad")), f.findChild<QCheckBox*>(QStringLiteral("cbFixPld"))};
    ASSERT_TRUE(u.lblTipusnev && u.lblKiadDb && u.btnOptimalis && u.btnHozott && u.cbFixKiad && u.cbFixPld);
    EXPECT_EQ(f.windowTitle(), L("Kötészeti anyag"));
    EXPECT_EQ(u.lblTipusnev->text(), L("KK lemez + gerinc"));
    // isHidden is asked and not isVisible, because this form is not shown, and the children of an
    // unshown form count as not visible whatever their own state.
    EXPECT_FALSE(u.btnOptimalis->isHidden());
    EXPECT_TRUE(u.cbFixKiad->isChecked());
    {
        TDialogScript s;
        // The message box shows the carriage return as a line break.
        s.Expect(L("Hossz száliránnyal: 3 db/ív\nKereszt száliránnyal: 4 db/ív"), QStringLiteral("OK"),
                 TDialogScript::Exact);
        u.btnOptimalis->click();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    munka->Edit();
    // Height 0 together with overhang 0 makes e = 0, so the calculation throws. The button has to
    // turn that into a message and not let the exception out.
    munka->FieldByName(QStringLiteral("merety"))->SetAsFloat(0);
    munka->FieldByName(QStringLiteral("kantni"))->SetAsFloat(0);
    munka->Post();
    {
        TDialogScript s;
        s.Expect(L("a borító mérete 0"), QStringLiteral("OK"));
        u.btnOptimalis->click();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // The row changes at the click itself, without waiting for OK.
    u.cbFixKiad->click();
    EXPECT_FALSE(sor->FieldByName(QStringLiteral("fixkiad"))->AsBoolean());

    // The type is changed in the row and not through the editor, so Megjelenites must be called to
    // fit the widgets to it. Type 11 has neither the optimum button nor the fixed copies, and its
    // count gets a label of its own.
    sor->FieldByName(QStringLiteral("tipus"))->SetAsInteger(11);
    f.Megjelenites();
    EXPECT_TRUE(u.btnOptimalis->isHidden());
    EXPECT_EQ(u.lblKiadDb->text(), L("Darab/pld:"));
    EXPECT_TRUE(u.cbFixPld->isHidden());
    u.btnHozott->click();
    EXPECT_EQ(sor->FieldByName(QStringLiteral("nev"))->AsString(), L("Hozott Lemez"));
    EXPECT_DOUBLE_EQ(sor->FieldByName(QStringLiteral("ar"))->AsFloat(), 0);
}

// KasirClick works as a switch: without a row it creates one and shows the group, with a row it
// asks and then deletes. The opening delete makes sure that the panel starts without a row.
TEST_F(HardCover, LaminationPanelShowsItsGroupOnlyWithARow)
{
    Db().Exec(QStringLiteral("delete from kasirtag where tag=97003"));
    auto tag = Tag(97003);
    TKasirData panel;
    panel.FdsTag = tag.get();
    QWidget* csoport = panel.findChild<QWidget*>(QStringLiteral("grpKasir"));
    ASSERT_TRUE(csoport);
    EXPECT_TRUE(panel.TagformShow());
    EXPECT_TRUE(csoport->isHidden());

    panel.KasirClick();
    EXPECT_FALSE(csoport->isHidden());
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select kasirgep from kasirtag where tag=97003")), QStringList({"2"}));

    // Edits are posted by the close hook.
    panel.qKasir()->Edit();
    panel.qKasir()->FieldByName(QStringLiteral("kasirx"))->SetAsFloat(700);
    panel.qKasir()->FieldByName(QStringLiteral("kasiry"))->SetAsFloat(1000);
    // The sizes and the cut are still unposted edits at this point; TagformClose is what brings
    // them to the table.
    panel.VagasClick(4);
    EXPECT_TRUE(panel.TagformClose());
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select kasirx, kasiry, kasirvagas from kasirtag where tag=97003")),
              QStringList({"700|1000|4"}));

    panel.TagformShow();
    {
        TDialogScript s;
        // Nem has to leave both the row and the group in place; Igen, further down, removes both.
        s.Expect(L("Valóban törli a kasírozási adatokat?"), QStringLiteral("Nem"), TDialogScript::Exact);
        panel.KasirClick();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_FALSE(csoport->isHidden());
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select count(*) from kasirtag where tag=97003")), QStringLiteral("1"));
    {
        TDialogScript s;
        s.Expect(L("Valóban törli a kasírozási adatokat?"), QStringLiteral("Igen"), TDialogScript::Exact);
        panel.KasirClick();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_TRUE(csoport->isHidden());
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select count(*) from kasirtag where tag=97003")), QStringLiteral("0"));
    panel.TagformClose();
}

// The stock buttons: the add dialog's "Cikkek" makes a row of the current
// type from the chosen article through the row editor (OK posts, Mégsem
// leaves nothing), the row editor's "Cikkek" starts from the row's article
// and refills it, the lamination panel's "Készlet" takes the article's
// name, size and grain; nothing is chosen, nothing changes.
TEST_F(HardCover, StockButtonsOfTheBoardItemsAndTheLaminationTakeTheChosenArticle)
{
    Db().Exec(QStringLiteral("delete from ktabla; delete from kasirtag where tag=97003"));
    auto cikk = kalkteszt::Sor({{"kod", 556}, {"nev", L("Lemez raktárról")}, {"elszamar", 12.5}, {"x", 650.4},
                                {"y", 920.0}, {"szalirany", L("H")}, {"suly", 1200.0}});
    // Collects the article key the caller hands over as its starting point; -1 stands for none.
    QList<int> kiindulas;
    // Read by the hook through a reference, so changing it later switches between choosing cikk
    // and choosing nothing.
    bool valaszt = true;
    // Takes the place of the stock window: Valasztott hands the article back, and the return value
    // tells whether one was chosen.
    StockItemsHooks.KeszletCikkValasztasProc = [&](const SetPapir::TKeszletKereses& k,
                                             const std::function<void(const TDataSet&)>& Valasztott) {
        kiindulas << k.Cikkkod;
        if (valaszt)
            Valasztott(*cikk);
        return valaszt;
    };
    // The hook holds references to cikk, kiindulas and valaszt, so it has to be gone before they
    // are. Declared after them, this object is destroyed earlier and clears it, also on an early
    // return.
    struct TVissza {
        ~TVissza() { StockItemsHooks.KeszletCikkValasztasProc = nullptr; }
    } vissza;
    auto q = KTablaSorok();
    auto munka = kalkteszt::Sor({{"kod", 9700}});
    TKTabla1Form f;
    f.SetKTabla(q.get(), munka.get());
    ASSERT_TRUE(f.Tipusok()->Locate(QStringLiteral("kod"), 2));
    {
        TDialogScript s;
        // Two row editors are queued for three clicks: Mégsem drops the first row, OK posts the
        // second, and the third click gets no article and must open no editor.
        s.ExpectForm(QStringLiteral("TUjKTablaForm"), QStringLiteral("Mégsem"));
        s.ExpectForm(QStringLiteral("TUjKTablaForm"), QStringLiteral("OK"));
        EXPECT_FALSE(f.CikkekClick());
        EXPECT_TRUE(f.CikkekClick());
        valaszt = false;
        EXPECT_FALSE(f.CikkekClick());
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select munka, tipus, nev, ar, me, meretx, merety, szalirany, suly, cikkkod from ktabla")),
              QStringList({L("9700|2|Lemez raktárról|12.5|ív|650|920|H|1200|556")}));

    // the row editor starts from the row's article and refills the row
    valaszt = true;
    cikk->Edit();
    cikk->FieldByName(QStringLiteral("nev"))->SetAsString(L("Másik lemez"));
    cikk->Post();
    // Read again from the table, so the editor starts from the posted row with cikkkod 556. That
    // key is the fourth entry of kiindulas, after three of -1 from the add dialog.
    q->Close();
    q->Open();
    q->Edit();
    {
        TUjKTablaForm e;
        e.SetKTabla(q.get(), munka.get());
        e.CikkekClick();
    }
    q->Post();
    EXPECT_EQ(kiindulas, QList<int>({-1, -1, -1, 556}));
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select nev from ktabla")), L("Másik lemez"));

    auto tag = Tag(97003);
    TKasirData panel;
    panel.FdsTag = tag.get();
    panel.TagformShow();
    panel.KeszletClick();   // no row yet: nothing to fill
    EXPECT_EQ(kiindulas.size(), 4);
    panel.KasirClick();
    panel.KeszletClick();
    EXPECT_TRUE(panel.TagformClose());
    // The lamination row keeps the width 650.4, where the board row above stored 650 for the same
    // article.
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select kasirnev, kasirx, kasiry, kasirszi from kasirtag where tag=97003")),
              QStringList({L("Másik lemez|650.4|920|H")}));
    Db().Exec(QStringLiteral("delete from kasirtag where tag=97003"));
}

// The calculation editor lists the board items with technology 1 and edits
// them through the add dialog and the row editor: "Módosítás" without rows
// adds, a change of a job bag with material charges reminds of the
// vouchers, a failing delete is shown and the row stays.
TEST_F(HardCover, TheCalculationEditorListsTheBoardItemsAndEditsThemThroughTheDialogs)
{
    Db().Exec(QStringLiteral("delete from ktabla; update munka set taska = 4711 where kod = 9700"));
    const QList<int> jogok = TervixJogok::FelhasznaloJogai();
    // The rights list is handed out by reference, so it is replaced in place and put back from the
    // copy at the end.
    TervixJogok::FelhasznaloJogai() = {7};
    {
        // With technology 1 off the group has to be hidden even before a calculation is opened.
        Technologiak = Kapcsolok({});
        TMunkaForm f;
        f.InitMunkaForm();
        EXPECT_FALSE(f.grpKTabla->isVisibleTo(&f));
    }
    Technologiak = Kapcsolok({1});
    AlrendszerInit::Initialization();
    const auto regisztralas = TagSzerkesztoHooks.TechnologiakRegisztralasaProc;
    // Null while the editor works on the calculation; the saved hook is put back at the end, like
    // the rights and the job bag number.
    TagSzerkesztoHooks.TechnologiakRegisztralasaProc = nullptr;
    // The job bag has a material charge: a changed board row asks to check it.
    Db().Exec(QStringLiteral("insert into terhel (taska, tag) values (4711, 0)"));
    {
        TMunkaForm f;
        f.InitMunkaForm();
        ASSERT_TRUE(f.Megnyitas(9700, QString(), mfmTaska));
        EXPECT_TRUE(f.grpKTabla->isVisibleTo(&f));
        EXPECT_TRUE(f.qKTabla->IsEmpty());
        TDialogScript s;
        // Without rows, Módosítás opens the add dialog, and its OKClick opens the row editor from
        // inside this callback. Both answers must therefore be queued before the one click.
        s.ExpectForm(QStringLiteral("TKTabla1Form"), [](TForm* w) {
            auto* d = qobject_cast<TKTabla1Form*>(w);
            EXPECT_TRUE(d->Tipusok()->Locate(QStringLiteral("kod"), 8));
            return d->OKClick() ? TModalResult(mrOk) : TModalResult(mrCancel);
        });
        s.ExpectForm(QStringLiteral("TUjKTablaForm"), QStringLiteral("OK"));
        f.btnKTablaModositas->click();
        ASSERT_EQ(f.qKTabla->RecordCount(), 1);
        EXPECT_EQ(f.qKTabla->FieldByName(QStringLiteral("tipusnev"))->AsString(), dmKonstansok::KotesElemNev(8));
        // Now that a row exists the same button goes straight to the row editor. OK keeps the new
        // name and brings the voucher reminder. The third editor ends in mrCancel, which has to
        // restore 'Fólia 60' and bring no reminder.
        s.ExpectForm(QStringLiteral("TUjKTablaForm"), [&f](TForm*) {
            f.qKTabla->FieldByName(QStringLiteral("nev"))->SetAsString(L("Fólia 60"));
            return TModalResult(mrOk);
        });
        s.Expect(L("Ellenőrizze az anyagutalványokat is!"), QStringLiteral("OK"), TDialogScript::Exact);
        s.ExpectForm(QStringLiteral("TUjKTablaForm"), [&f](TForm*) {
            f.qKTabla->FieldByName(QStringLiteral("nev"))->SetAsString(L("Elvetett"));
            return TModalResult(mrCancel);
        });
        f.btnKTablaModositas->click();
        f.btnKTablaModositas->click();
        EXPECT_EQ(Db().QueryRows(QStringLiteral("select munka, tipus, nev from ktabla")), QStringList({L("9700|8|Fólia 60")}));

        // A trigger that raises on delete makes the server refuse, so the editor has to show the
        // error and keep the row. The message is given by its beginning, as the server's text
        // follows it. The trigger has to go before the second attempt, which must succeed.
        Db().Exec(QStringLiteral("create function ktabla_tiltas() returns trigger language plpgsql as"
                                 " $$ begin raise exception 'tiltott törlés'; end $$;"
                                 " create trigger ktabla_tiltas before delete on ktabla"
                                 " for each row execute function ktabla_tiltas()"));
        s.Expect(L("Valóban törli a kijelölt sort?"), QStringLiteral("Igen"), TDialogScript::Exact);
        s.Expect(L("A törlés során hiba történt. A hibaüzenet: "), QStringLiteral("OK"));
        f.btnKTablaTorles->click();
        Db().Exec(QStringLiteral("drop trigger ktabla_tiltas on ktabla; drop function ktabla_tiltas()"));
        EXPECT_EQ(Db().QueryValue(QStringLiteral("select count(*) from ktabla")), QStringLiteral("1"));
        // Brings the list back in line with the table after the failed delete, so the second
        // attempt works on the row that is still there.
        f.qKTabla->Refresh();
        s.Expect(L("Valóban törli a kijelölt sort?"), QStringLiteral("Igen"), TDialogScript::Exact);
        f.btnKTablaTorles->click();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        EXPECT_EQ(Db().QueryValue(QStringLiteral("select count(*) from ktabla")), QStringLiteral("0"));
        f.Bezaras();
        EXPECT_FALSE(f.qKTabla->Active());
    }
    TagSzerkesztoHooks.TechnologiakRegisztralasaProc = regisztralas;
    Db().Exec(QStringLiteral("delete from terhel where taska = 4711"));
    TervixJogok::FelhasznaloJogai() = jogok;
    Db().Exec(QStringLiteral("update munka set taska = -1 where kod = 9700"));
}

// --- The broker's picker ------------------------------------------------------

const char* const CPapirok = R"SQL(
insert into tvxpapir (id, kod, nev, x, y, suly, kgar, ivar, ivesar, pcsoport) values
  (1, 1, 'Ofszet', 700, 1000, 80, 300, 0, false, 1),
  (2, 2, 'Karton', 720, 1020, 250, 0.5, 0, true, 2),
  (3, 3, 'Öntapadó', 500, 700, null, 900, 0, false, 2),
  (4, 4, 'Nulla', 450, 640, 0, 1000, 0, false, 2);
insert into munkaanyag (munkaany_kod, munkaany_munkakod, munkaany_nev, munkaany_x, munkaany_y, munkaany_suly,
  munkaany_ar, munkaany_artipus)
values (1, 9700, 'Régi', 1, 2, 3, 4, 3);
)SQL";

// Runs the hard-cover load and adds four papers and the line 'Régi' of job 9700. The papers cover
// the price and weight cases: Karton has ivesar true and yields artipus 0, Ofszet has it false and
// yields 1; one weight is null and one is 0.
class BrokerAnyag : public HardCover {
public:
    static void SetUpTestSuite()
    {
        HardCover::SetUpTestSuite();
        Db().Exec(QString::fromUtf8(CPapirok));
    }

protected:
    // Handed out in edit state because the picker writes into it. The tests that take it end with
    // Cancel, which leaves 'Régi' in the table.
    static std::unique_ptr<TTervixQuery> Sor()
    {
        std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
            nullptr, QStringLiteral("select * from munkaanyag where munkaany_kod=1"), true,
            QStringLiteral("munkaany_kod")));
        q->Open();
        q->Edit();
        return q;
    }
    // AsString writes the decimal comma, so a price of 0.5 reads '0,5' in the expected texts.
    static QString Ertekek(TDataSet* q)
    {
        QStringList r;
        for (const char* m : {"nev", "x", "y", "suly", "ar", "artipus", "dev"})
            r << q->FieldByName(QStringLiteral("munkaany_") + QLatin1String(m))->AsString();
        return r.join(u'|');
    }
};

// Under pmMind a move in the list copies nothing until Valaszt takes the whole paper. Under
// pmNevSuly name and weight are kept: after the move to Ofszet the line still says Karton and 250,
// with the sizes and price of Ofszet. Under pmSemmi the moves copy freely.
TEST_F(BrokerAnyag, ModesProtectTheirFieldsAndValasztCopiesAll)
{
    // The picker is one shared object, so each use starts with Megjelenites, which gives it the
    // row and the mode.
    TAnyagValaszto& v = SetBrokerAnyag::MunkaAnyagValaszto();
    auto q = Sor();
    SetBrokerAnyag::Megjelenites(v, q.get(), pmMind);
    v.Lista()->Next();
    EXPECT_EQ(Ertekek(q.get()), L("Régi|1|2|3|4|3|"));
    v.Valaszt();
    EXPECT_EQ(Ertekek(q.get()), L("Karton|720|1020|250|0,5|0|"));

    SetBrokerAnyag::Megjelenites(v, q.get(), pmNevSuly);
    v.Lista()->First();
    EXPECT_EQ(Ertekek(q.get()), L("Karton|700|1000|250|300|1|"));

    // A hand edit of the price keeps it on later moves.
    SetBrokerAnyag::Megjelenites(v, q.get(), pmSemmi);
    // The price type is held together with the price; without this the move to Karton would bring
    // 0,5 and artipus 0.
    v.KeziValtozas(SetBrokerAnyag::bvAr);
    v.Lista()->Next();
    EXPECT_EQ(Ertekek(q.get()), L("Karton|720|1020|250|300|1|"));
    q->Cancel();
}

// pmSemmi copies the first paper as soon as the picker is given the row, before a move. The dev
// field gets EUR here, while the same copy at installation 100 leaves it empty.
TEST_F(BrokerAnyag, EuroAtTheInstallationThatPricesInEuro)
{
    tvxtest::TInstallationScope n(5084);
    auto q = Sor();
    SetBrokerAnyag::Megjelenites(SetBrokerAnyag::MunkaAnyagValaszto(), q.get(), pmSemmi);
    EXPECT_EQ(Ertekek(q.get()), L("Ofszet|700|1000|80|300|1|EUR"));
    q->Cancel();
}

TEST_F(BrokerAnyag, WeightFilterBoundAndTheEmptyWeightClauseBracketed)
{
    TAnyagValaszto& v = SetBrokerAnyag::KeroAnyagValaszto();
    const auto nevek = [&v] {
        QStringList r;
        for (v.Lista()->First(); !v.Lista()->Eof(); v.Lista()->Next())
            r << v.ListaErtek(QStringLiteral("nev")).toString();
        return r;
    };
    // Moving through the list can copy a paper into a row, so the picker is given none before
    // nevek walks the list.
    v.SetTag(nullptr);
    v.SetCsoportSzures(true, 2);
    // An empty QVariant asks for papers without a weight, and 0 counts as such: Öntapadó with null
    // and Nulla with 0 pass, Karton with 250 does not.
    v.SetSulySzures(true, QVariant());
    v.Szures();
    EXPECT_EQ(nevek(), QStringList({L("Öntapadó"), L("Nulla")}));
    // AND binds tighter than OR, so without the brackets 'suly is null' would let in papers of
    // other groups. The one null weight in the data belongs to group 2 itself, so the names could
    // not show the difference; the SQL text does.
    EXPECT_TRUE(v.ListaSQL().contains(QStringLiteral("(suly = 0 or suly is null)")));
    v.SetCsoportSzures(false, {});
    v.SetSulySzures(true, 80);
    v.Szures();
    EXPECT_EQ(nevek(), QStringList({L("Ofszet")}));
    EXPECT_TRUE(v.ListaSQL().contains(QStringLiteral("suly = :psuly")));
    // The picker outlives the test, so the filter is switched off for whoever uses it next.
    v.SetSulySzures(false, {});
}

// Comparing addresses shows that repeated calls give one object and not equal copies, which is why
// modes and filters last between calls. ArTipus turns the flag for a price per sheet into the
// stored artipus.
TEST_F(BrokerAnyag, EachPrefixHasItsOwnPicker)
{
    EXPECT_EQ(SetBrokerAnyag::KeroAnyagValaszto().Elotag(), L("keroany_"));
    EXPECT_EQ(SetBrokerAnyag::MunkaAnyagValaszto().Elotag(), L("munkaany_"));
    EXPECT_EQ(&SetBrokerAnyag::MunkaAnyagValaszto(), &SetBrokerAnyag::MunkaAnyagValaszto());
    EXPECT_EQ(SetBrokerAnyag::ArTipus(true), 0);
    EXPECT_EQ(SetBrokerAnyag::ArTipus(false), 1);
}

// The cost list's material buttons open the broker picker window: "Új
// anyag" copies every move and posts on OK, "Módosítás" copies nothing
// until "Választ", Mégsem leaves the line as it was.
TEST_F(BrokerAnyag, TheCostListsMaterialButtonsOpenThePickerWindow)
{
    TagSzerkesztoInit::Initialization();
    // The sequence is moved to 100, so new lines get keys above the fixed 1 and sort behind it.
    Db().Exec(QStringLiteral("delete from munkaanyag where munkaany_kod <> 1;"
                             " select setval('munkaanyag_munkaany_kod_seq', 100)"));
    TKtgListaAdatok a(QStringLiteral("termek"), QStringLiteral("MunkaKtg"));
    a.Megnyitas(9700);
    a.Munka_enabled = true;
    const auto sorok = [] {
        return Db().QueryRows(QStringLiteral("select munkaany_munkakod, munkaany_nev, munkaany_x from munkaanyag"
                                             " order by munkaany_kod"));
    };
    // Moves the list as a user would. Whether the move already fills the line depends on the
    // button that opened the window.
    const auto karton = [](TForm* f) {
        TAnyagValaszto& v = qobject_cast<TSetBrokerAnyagForm*>(f)->Valaszto();
        v.Lista()->Locate(QStringLiteral("nev"), QStringLiteral("Karton"));
    };
    TDialogScript s;
    s.ExpectForm(QStringLiteral("TSetBrokerAnyagForm"), [&](TForm* f) {
        karton(f);
        return TModalResult(mrOk);
    });
    s.ExpectForm(QStringLiteral("TSetBrokerAnyagForm"), [&](TForm* f) {
        karton(f);
        return TModalResult(mrCancel);
    });
    // Two clicks for the two queued answers: OK posts a Karton line, Mégsem returns false and adds
    // none.
    EXPECT_TRUE(a.AnyagUj());
    EXPECT_FALSE(a.AnyagUj());
    EXPECT_EQ(sorok(), QStringList({L("9700|Régi|1"), L("9700|Karton|720")}));
    ASSERT_TRUE(a.Munkaanyag()->Locate(QStringLiteral("munkaany_nev"), QStringLiteral("Régi")));
    // Closed by OK but without Választ, so the move to Karton must not reach the line, neither
    // while the window is open nor after posting.
    s.ExpectForm(QStringLiteral("TSetBrokerAnyagForm"), [&](TForm* f) {
        karton(f);
        EXPECT_EQ(a.Munkaanyag()->FieldByName(QStringLiteral("munkaany_nev"))->AsString(), L("Régi"));
        return TModalResult(mrOk);
    });
    EXPECT_TRUE(a.AnyagModositas());
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(sorok(), QStringList({L("9700|Régi|1"), L("9700|Karton|720")}));
    Db().Exec(QStringLiteral("delete from munkaanyag where munkaany_kod <> 1"));
    KtgListaAdatok::BrokerAnyagProc = nullptr;
}

// In the broker edition the calculation editor's cost list shows the
// calculation's material lines; elsewhere it has no materials tab.
TEST_F(BrokerAnyag, TheBrokerCalculationEditorsCostListShowsItsMaterials)
{
    TagSzerkesztoInit::Initialization();
    const auto regisztralas = TagSzerkesztoHooks.TechnologiakRegisztralasaProc;
    TagSzerkesztoHooks.TechnologiakRegisztralasaProc = nullptr;
    const QList<int> jogok = TervixJogok::FelhasznaloJogai();
    TervixJogok::FelhasznaloJogai() = {7};
    for (const int kod : {100, 5084}) {
        SCOPED_TRACE(kod);
        // Built before the form on each pass, so the form is created and destroyed under its own
        // installation.
        tvxtest::TInstallationScope n(kod);
        TMunkaForm f;
        f.InitMunkaForm();
        ASSERT_TRUE(f.Megnyitas(9700, QString(), mfmTaska));
        auto* frame = f.pnlKtgLista->findChild<TKtgListaFrame*>();
        ASSERT_TRUE(frame);
        // indexOf gives -1 for a page that is not in the tab widget, so the check covers both the
        // tab present at 5084 and absent at 100.
        EXPECT_EQ(frame->tabOldal->indexOf(frame->tabAnyagok) >= 0, kod == 5084);
        if (kod == 5084) {
            EXPECT_EQ(frame->Adatok()->Munkaanyag()->RecordCount(), 1);
            EXPECT_EQ(frame->Adatok()->Munkaanyag()->FieldByName(QStringLiteral("munkaany_nev"))->AsString(), L("Régi"));
        }
        f.Bezaras();
    }
    TervixJogok::FelhasznaloJogai() = jogok;
    TagSzerkesztoHooks.TechnologiakRegisztralasaProc = regisztralas;
}

TEST_F(BrokerAnyag, WindowSuggestsNamesAndListsTheWeights)
{
    TSetBrokerAnyagForm f;
    EXPECT_EQ(f.windowTitle(), L("Anyag választás"));
    // 0, 80, 250 and the missing weight.
    EXPECT_EQ(f.SulyLenyitasSorok(), 4);
    auto q = Sor();
    f.Megjelenites(q.get(), pmSemmi);
    EXPECT_EQ(Ertekek(q.get()), L("Ofszet|700|1000|80|300|1|"));
    EXPECT_EQ(f.NevJavaslatok(), QStringList({L("Ofszet"), L("Ofszet fényes"), L("Ofszet matt")}));
    // The window is closed before the edit is cancelled, so it is done with the row by then, and
    // the table keeps 'Régi'.
    f.Bezaras();
    q->Cancel();
    // The list has three places: the name, the name with 'fényes' and the name with 'matt'. A word
    // the name already has is not added again, whatever its case, so 'Karton Fényes' appears
    // twice.
    EXPECT_EQ(AnyagValaszto::NevJavaslatok(L("Karton Fényes")),
              QStringList({L("Karton Fényes"), L("Karton Fényes"), L("Karton Fényes matt")}));
}

}  // namespace

}  // namespace test_hardcover
