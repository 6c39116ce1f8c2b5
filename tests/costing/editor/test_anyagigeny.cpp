// The material requisition of a calculation on the test server: raw sheets
// rounded up per cut piece, grain directions of the cut piece, boxes of
// envelopes, cost lines and articles, the roll parts' rows once, and the
// stop when the list is asked for another calculation.

#include "costing/editor/igenyles.h"
#include "costing/editor/igenyleslista.h"
#include "costing/engine/kalkulacioinit.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixopciotabla.h"
#include "framework/tervixquery.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "tests/costing/engine/kalkdbsuite.h"
#include "tests/support/globalscopes.h"

#include <QTemporaryDir>

#include "platform/grid/cxgrid.h"
#include "platform/gui/forms.h"

#include <gtest/gtest.h>

#include <memory>
#include "hooks/stockitemshooks.h"
#include "hooks/tagszerkesztohooks.h"
#include "platform/core/utf8.h"

namespace test_anyagigeny {

namespace {

using TervixCommonTools::Nyomda;

// The rows of the list as "TAG|NEV|DB|me|szi2", in list order.
QStringList Sorok(TIgenylesLista& Lista)
{
    // Walking the list moves its cursor past the last row, so callers must locate a row again
    // before reading fields. Numbers come out as AsString writes them, with a decimal comma: 3.2
    // is "3,2".
    QStringList out;
    TClientDataSet* d = Lista.Adatok();
    for (d->First(); !d->Eof(); d->Next()) {
        auto s = [d](const char* n) { return d->FieldByName(L(n))->AsString(); };
        out << QStringList{s("TAG"), s("NEV"), s("DB"), s("me"), s("szi2")}.join(u'|');
    }
    return out;
}

// The job's row in the form the list builder takes it. The query belongs to the caller and is
// empty when no job has the code.
std::unique_ptr<TTervixQuery> MunkaSor(int Kod)
{
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, L("select * from munka where kod=:kod")));
    q->ParamByName(L("kod"))->SetAsInteger(Kod);
    q->Open();
    return q;
}

// The rows of job 9701 are loaded once for the whole suite, so a test that alters them has to put
// them back. The global switches and the roll hook, on the other hand, are restored after each
// test by TearDown.
class AnyagIgeny : public kalkteszt::KalkDbSuite {
public:
    static void SetUpTestSuite()
    {
        // Must precede the inserts, which go through the connection of the base suite.
        KalkDbSuite::SetUpTestSuite();
        Db().ExecFile(QStringLiteral("tests/costing/engine/golden/ives_technologiak.sql"));
        Db().Exec(L(
            "insert into gep (kod, nev) values (301, 'Speedmaster');"
            "insert into munka (kod, ajanlat, taska, cim, pld) values (9701, 1, -1, 'igény', 10000);"
            // Sheet-fed parts: 1050 and 1051 gross sheets cut in two, one without a cut count.
            "insert into tag (kod, munka, tipus, tipusnev, techkod, gep, papirnev, papirx, papiry, vagottx, vagotty,"
            " papirsuly, vagas, biv, szi, szipara, szin1) values"
            " (97011, 9701, 1, 'Belív', 1, 301, 'Ofszet 80', 700, 1000, 500, 700, 80, 2, 1050, 'h', false, 4),"
            " (97012, 9701, 1, 'Belív', 1, 301, 'Ofszet 80', 700, 1000, 500, 700, 80, 2, 1051, 'K', false, 4),"
            " (97013, 9701, 2, 'Borító', 1, 301, 'Karton', 700, 1000, 700, 1000, 250, 0, 40, '-', false, 4),"
            " (97014, 9701, 2, 'Borító', 1, 301, 'Karton', 700, 1000, 700, 1000, 250, 1, 40, 'H', true, 4),"
            // A roll-offset part: no row of its own; an envelope part packed 250 a box.
            " (97015, 9701, 3, 'Tekercs', 10, 301, 'Tekercs 60', 500, 0, 500, 0, 60, 1, 900, '', false, 4),"
            " (97016, 9701, 4, 'Boríték', 100, 301, 'Boríték', 229, 324, 229, 324, 90, 1, 10000, '', false, 1);"
            "insert into bortag (tag, dobozcikk, doboznev, dobozban) values (97016, 55, 'Doboz 250', 250);"
            "insert into cikk (kod, cikkszam, nev, me, x, y, suly, szalirany) values"
            " (55, 'D-250', 'Doboz 250', 'db', 0, 0, 0, ''), (56, 'F-01', 'Fólia', 'kg', 320, 0, 0, 'H');"
            // Material cost lines: one tied to an article, one not.
            "insert into ktg (kod, nev, muvelet, ktg_cikkkod) values (7001, 'Fólia', 7, 56), (7002, 'Ragasztó', 7, 0);"
            "insert into tagktg (kod, ktg, nev, me, muvelet, mennyiseg, perdb, kerekites) values"
            " (97011, 7001, 'Fólia', 'kg', 7, 12.5, 0, false),"
            " (97011, 7002, 'Ragasztó', 'kg', 7, 3.2, 0, false);"
            "insert into munkaktg (kod, ktg, nev, me, muvelet, mennyiseg, perdb, kerekites) values"
            " (9701, 7002, 'Ragasztó', 'kg', 7, 7.5, 2, true);"));
        Nyomda.MeretValto = 1000;
        KalkulacioInit::Initialization();
        GetGyekData();
    }
    static void TearDownTestSuite()
    {
        // The reverse of the set-up: what was built on top of the base suite goes before the base
        // suite itself.
        KalkLebont();
        KalkDbSuite::TearDownTestSuite();
    }

protected:
    tvxtest::TInstallationScope FNyomda{7};
    tvxtest::TKonstansScope FKonstans;
    // Copied while the fixture is constructed, before a test body can flip a switch in the global.
    TTechnologiak FRegiTech = Technologiak;
    // Done here and not at the end of a test, because TearDown also runs after a failed ASSERT.
    // The roll hook captures locals of its test by reference, and these no longer exist once the
    // body has returned, so it must not stay installed.
    void TearDown() override
    {
        Technologiak = FRegiTech;
        TagSzerkesztoHooks.TekercsIgenylesProc = nullptr;
    }
};

TEST(AnyagIgenyKepletek, RawSheetsAndCutGrain)
{
    struct Case {
        double biv, vagas, db;
    };
    // The division is rounded up: 1051 / 2 = 525.5 gives 526, and 7 / 3 gives 3. A cut count below
    // 1 means an uncut sheet, so 0 does not divide by zero and 40 with 0.5 stays 40, not 80.
    for (const Case& c : {Case{1050, 2, 525}, Case{1051, 2, 526}, Case{1000, 4, 250}, Case{40, 0, 40},
                          Case{40, 0.5, 40}, Case{0, 2, 0}, Case{7, 3, 3}}) {
        SCOPED_TRACE(c.biv);
        EXPECT_EQ(Igenyles::NyersIv(c.biv, c.vagas), c.db);
    }
    struct Irany {
        const char *szi, *vart;
        bool szipara, nyomda1;
    };
    // Cutting turns the grain, so H becomes K and K becomes H, in upper case whatever the input
    // was; any other mark gives an empty one. With either flag set the mark passes through
    // unchanged, which is why "h" then stays in lower case.
    for (const Irany& c : {Irany{"h", "K", false, false}, Irany{"H", "K", false, false}, Irany{"K", "H", false, false},
                           Irany{"k", "H", false, false}, Irany{"-", "", false, false}, Irany{"", "", false, false},
                           Irany{"h", "h", true, false}, Irany{"K", "K", false, true}}) {
        SCOPED_TRACE(c.szi);
        EXPECT_EQ(Igenyles::VagottSzalirany(L(c.szi), c.szipara, c.nyomda1), L(c.vart));
    }
}

TEST_F(AnyagIgeny, PartsCostLinesArticlesAndBoxesOfACalculation)
{
    TIgenylesLista lista;
    auto munka = MunkaSor(9701);
    Igenyles::Anyagok(munka.get(), QString(), lista);
    // The roll part 97015 is absent. The box row is 10000 envelopes / 250 = 40. A part's cost line
    // carries the negated part code, and the job's own line has TAG 0 with 7.5 / 2 = 3.75 rounded
    // up to 4. The cost line tied to article 56 is listed under the article's number and name. The
    // last column is the cut piece's grain: "h" and "K" are turned, "-" gives nothing, and 97014
    // keeps its H because szipara is set.
    EXPECT_EQ(Sorok(lista), (QStringList{
                                L("97011|Ofszet 80|525|ív|K"),
                                L("97012|Ofszet 80|526|ív|H"),
                                L("97013|Karton|40|ív|"),
                                L("97014|Karton|40|ív|H"),
                                L("97016|Boríték|10000|ív|"),
                                L("97016|Doboz 250|40|DB|"),
                                L("-97011|Ragasztó|3,2|kg|"),
                                L("0|Ragasztó|4|kg|"),
                                L("0|F-01 - Fólia|12,5|kg|"),
                            }));
    // The substrate rows carry the part's paper; the article row its article.
    TClientDataSet* d = lista.Adatok();
    ASSERT_TRUE(d->Locate(L("TAG"), 97011));
    EXPECT_TRUE(d->FieldByName(L("papir"))->AsBoolean());
    EXPECT_EQ(d->FieldByName(L("VAGAS"))->AsInteger(), 2);
    // The stored mark of the raw sheet, untouched; the turned one, K, is in szi2.
    EXPECT_EQ(d->FieldByName(L("SZALIRANY"))->AsString(), L("h"));
    EXPECT_EQ(d->FieldByName(L("TIPUS"))->AsString(), L("Belív"));
    EXPECT_EQ(d->FieldByName(L("me2"))->AsString(), L("kg"));
    // 525 x 0.7 x 1 x 0.08 kg = 29.4 kg, which becomes 30.
    EXPECT_EQ(d->FieldByName(L("mennyiseg2"))->AsFloat(), 30) << "525 sheets of 0.7 x 1 m at 80 g, rounded up";
    ASSERT_TRUE(d->Locate(L("NEV"), L("F-01 - Fólia")));
    EXPECT_EQ(d->FieldByName(L("cikkkod"))->AsInteger(), 56);
    // The grain comes from the article here, as a cost line has none of its own.
    EXPECT_EQ(d->FieldByName(L("SZALIRANY"))->AsString(), L("H"));
    EXPECT_FALSE(d->FieldByName(L("papir"))->AsBoolean());

    // With no envelopes per box the box quantity stays empty.
    Db().Exec(L("update bortag set dobozban=0 where tag=97016"));
    // Builds into the same list again. The dataset pointer taken above stays usable across builds,
    // but the row has to be located anew.
    Igenyles::Anyagok(munka.get(), QString(), lista);
    ASSERT_TRUE(d->Locate(L("NEV"), L("Doboz 250")));
    // Null and not 0: the quantity is unknown, and 10000 must not be divided by zero.
    EXPECT_TRUE(d->FieldByName(L("DB"))->IsNull());
    // Put back because the other tests of the suite use the same row; the nine-row counts further
    // down need the box to be there.
    Db().Exec(L("update bortag set dobozban=250 where tag=97016"));

    // A cleared box (its article code is text, emptied by the envelope editor) lists no box.
    Db().Exec(L("update bortag set dobozcikk='' where tag=97016"));
    Igenyles::Anyagok(munka.get(), QString(), lista);
    EXPECT_FALSE(d->Locate(L("NEV"), L("Doboz 250")));
    Db().Exec(L("update bortag set dobozcikk='55' where tag=97016"));
}

TEST_F(AnyagIgeny, RollPartsAreListedOnceWithBothRollTechnologies)
{
    int hivasok = 0;
    // Takes the place of the roll module: it adds one row straight to the list it is given and
    // counts its calls.
    TagSzerkesztoHooks.TekercsIgenylesProc = [&](TIgenylesLista& Lista, int Munka) {
        ++hivasok;
        TIgenylesSor s;
        s.TAG = 97015;
        s.NEV = L("Tekercs 60");
        s.DB = 450;
        s.me = L("m2");
        s.papir = true;
        Lista.Hozzaad(s);
        EXPECT_EQ(Munka, 9701);
    };
    // Both switches are on at once, and the hook must still be called a single time; one call per
    // switch would list, and later charge, the roll twice.
    Technologiak[6] = true;
    Technologiak[9] = true;
    TIgenylesLista lista;
    auto munka = MunkaSor(9701);
    Igenyles::Anyagok(munka.get(), QString(), lista);
    EXPECT_EQ(hivasok, 1);
    EXPECT_EQ(Sorok(lista).filter(L("Tekercs 60")), QStringList{L("97015|Tekercs 60|450|m2|")});
    // Without either switch the roll rows are not asked for.
    Technologiak[6] = Technologiak[9] = false;
    Igenyles::Anyagok(munka.get(), QString(), lista);
    // The count stays at 1, and the roll row of the previous build is gone as well, since a build
    // starts from an empty list.
    EXPECT_EQ(hivasok, 1);
    EXPECT_TRUE(Sorok(lista).filter(L("Tekercs 60")).isEmpty());
}

TEST_F(AnyagIgeny, AnotherCalculationsCheckCodeStopsTheBuild)
{
    // Declared first, so the directory outlives what is logged into it below.
    QTemporaryDir naploDir;
    TervixNaplo::NaploLezarasa();
    TervixNaplo::NaploBeallitasokBeolvasasa();
    // The path is changed after the settings have been read, so that the entries of this test go
    // to the temporary directory.
    TervixNaplo::NaploBeallitasok().NaploUtvonal = naploDir.path();
    TervixNaplo::NaploPufferbeIs(true, true);
    // The stopped build is expected to queue one mail, and this option holds the developers'
    // addresses. The queue is emptied next so that the counts below start from 0.
    GlobalOpcioTabla()->WriteOption(TervixCommonTools::FejlesztoiEmailCimekOpcio, L("dev@x.hu"));
    Db().Exec(L("delete from mailtosend"));

    TIgenylesLista lista;
    auto munka = MunkaSor(9701);
    Igenyles::Anyagok(munka.get(), QString(), lista);
    ASSERT_GT(lista.Darab(), 0);
    // The matching code builds as an empty one does.
    Igenyles::Anyagok(munka.get(), L("9701"), lista);
    // Nine and not eighteen after the second build: a build replaces the list and does not append
    // to it.
    EXPECT_EQ(lista.Darab(), 9);
    EXPECT_EQ(Db().QueryValue(L("select count(*) from mailtosend")), L("0"));

    // A plain try block, because the message matters too: the code asked for comes first, then the
    // job's own.
    try {
        Igenyles::Anyagok(munka.get(), L("9501"), lista);
        ADD_FAILURE() << "the build went on";
    } catch (const EIgenylesKodElteres& e) {
        EXPECT_EQ(e.Message(), L("Az ellenőrző és aktuális munkakód eltér:\r9501 <> 9701"));
    }
    // The list held nine rows before the call, so the failed build must have emptied it before
    // throwing. A caller that catches the error cannot charge the old rows.
    EXPECT_EQ(lista.Darab(), 0) << "nothing of the earlier list is left to charge";
    const QString naplo = TervixNaplo::NaploMemoriaLista().join(u'\n');
    // The two halves of the message are looked up separately, so the test does not depend on how
    // the log writes the line break between them.
    EXPECT_TRUE(naplo.contains(L("Az ellenőrző és aktuális munkakód eltér:"))) << naplo.toStdString();
    EXPECT_TRUE(naplo.contains(L("9501 <> 9701"))) << naplo.toStdString();
    EXPECT_EQ(Db().QueryValue(L("select count(*) from mailtosend")), L("1"));
    // The log is closed and its own settings are read again while the temporary directory still
    // exists.
    TervixNaplo::NaploLezarasa();
    TervixNaplo::NaploPufferbeIs(false, true);
    TervixNaplo::NaploBeallitasokBeolvasasa();
}

TEST_F(AnyagIgeny, SheetsOfACostedJobAreItsGrossSheetsPerCutPiece)
{
    // Costs the job first, as the gross sheet counts (biv) that the list is built from are results
    // of the calculation.
    Szamol(9501);
    TIgenylesLista lista;
    auto munka = MunkaSor(9501);
    Igenyles::Anyagok(munka.get(), QString(), lista);
    // The database works out the expected numbers by the same rule as NyersIv: no division when
    // vagas is below 1, otherwise rounded up. The techkods left out include ones that get other
    // rows than plain sheets, such as 10 (rolls), 45 (square metres) and 104 (recipes).
    const QStringList vart = Db().QueryRows(
        L("select kod || '|' || (case when vagas < 1 then biv else ceil(biv / vagas) end)::bigint from tag "
          "where munka=9501 and techkod not in (10, 12, 104, 22, 24, 42, 45) order by kod"));
    // Guards against an empty success: two empty lists, or nothing but zero sheet counts, would
    // compare equal as well.
    ASSERT_FALSE(vart.isEmpty());
    ASSERT_GT(Db().QueryValue(L("select max(biv) from tag where munka=9501")).toDouble(), 0) << "priced";
    QStringList kapott;
    TClientDataSet* d = lista.Adatok();
    // Keeps the substrate rows counted in sheets, so boxes and cost lines drop out. The list order
    // has to follow the part codes too, since the lists are compared in order.
    for (d->First(); !d->Eof(); d->Next())
        if (d->FieldByName(L("papir"))->AsBoolean() && d->FieldByName(L("me"))->AsString() == L("ív"))
            kapott << d->FieldByName(L("TAG"))->AsString() + u'|' + d->FieldByName(L("DB"))->AsString();
    EXPECT_EQ(kapott, vart);
}

TEST(AnyagIgenyKepletek, ChargeDateByInstallationTodayWhenA431JobBagHasNoMaterialDate)
{
    // A fixed day is passed in as today, so the result does not depend on when the test runs.
    const QDate ma(2026, 12, 16);
    const QDateTime regi(QDate(2026, 12, 1), QTime(0, 0)), kesobbi(QDate(2026, 12, 20), QTime(8, 0)),
        legkesobbi(QDate(2026, 12, 22), QTime(0, 0)), nincs, maNap(ma, QTime(0, 0));
    struct Case {
        int kod;
        QDateTime anyagle, nyomasd, vart;
    };
    // Installation 7 takes the latest of today and the two dates, with missing ones ignored: 20
    // and 22 December give the 22nd, and two old dates give today at midnight. Installation 431
    // takes the material date even when it has passed, so 1 December stands against a printing
    // date of the 22nd; it falls back to today when there is none.
    for (const Case& c : {Case{7, regi, regi, maNap}, Case{7, kesobbi, regi, kesobbi}, Case{7, kesobbi, legkesobbi, legkesobbi},
                          Case{7, nincs, nincs, maNap}, Case{431, regi, legkesobbi, regi},
                          Case{5060, kesobbi, nincs, kesobbi}, Case{431, nincs, legkesobbi, maNap}}) {
        SCOPED_TRACE(c.kod);
        EXPECT_EQ(Igenyles::TerhelesDatum(TNyomdaProfil(c.kod, {}), ma, c.anyagle, c.nyomasd), c.vart);
    }
}

TEST_F(AnyagIgeny, ChargesFromTheListOneByOneOrInBatches)
{
    // The printing date is so far ahead that it beats the current day whenever the test runs,
    // while the material date is the earlier of the two.
    Db().Exec(L("insert into taska (szam, taskaszam, anyagle, nyomasd) values (30100, '30100', '2026-01-05', '2099-01-07')"));
    std::unique_ptr<TTervixQuery> taska(CreateTervixQuery(nullptr, L("select * from taska where szam=30100")));
    taska->Open();
    struct THivas {
        QString Nev;
        int Taska;
        bool Kereses;
        QDateTime Datum;
    };
    QList<THivas> hivasok;
    int mentendo = 1000;   // the charges the user saves before cancelling one
    // Records the charge and answers whether the user saved it. The call is appended before the
    // comparison, so with mentendo = 1 the first charge is saved and the second cancelled.
    StockItemsHooks.UjTerhelesProc = [&](TDataSet* l, int t, bool k, const QDateTime& d) {
        hivasok << THivas{l->FieldByName(L("NEV"))->AsString(), t, k, d};
        return int(hivasok.size()) <= mentendo;
    };
    std::unique_ptr<TIgenylesForm, TFormDeleter> f(CreateForm<TIgenylesForm>(nullptr));
    // The form gets a plain pointer; taska is declared before the form and so outlives it.
    f->Taska = taska.get();
    auto munka = MunkaSor(9701);
    f->Anyagok(munka.get(), QString());
    EXPECT_EQ(f->TableView1->DataController()->RecordCount(), 9);

    f->btnMind->click();
    // An ASSERT, since the next lines read the first element. This button charges all nine rows
    // and passes no request for an article search.
    ASSERT_EQ(hivasok.size(), 9);
    EXPECT_EQ(hivasok[0].Taska, 30100);
    EXPECT_FALSE(hivasok[0].Kereses);
    EXPECT_EQ(hivasok[0].Datum, QDateTime(QDate(2099, 1, 7), QTime(0, 0))) << "the latest of the three dates";

    hivasok.clear();
    f->btnNyomathordozok->click();
    QStringList nevek;
    for (const THivas& h : hivasok) {
        nevek << h.Nev;
        EXPECT_TRUE(h.Kereses) << "each after an article search";
    }
    EXPECT_EQ(nevek, (QStringList{L("Ofszet 80"), L("Ofszet 80"), L("Karton"), L("Karton"), L("Boríték")}));

    // A cancelled charge ends the substrate batch, not the other.
    hivasok.clear();
    // Clearing hivasok restarts the count that the hook compares with mentendo, so again one
    // charge goes through. The substrate batch then ends at the second call, whereas the other
    // button carries on through all nine.
    mentendo = 1;
    f->btnNyomathordozok->click();
    EXPECT_EQ(hivasok.size(), 2);
    hivasok.clear();
    f->btnMind->click();
    EXPECT_EQ(hivasok.size(), 9);

    // Installation 431: the material date, no article search.
    tvxtest::TInstallationScope i431(431);
    hivasok.clear();
    // The inner scope replaces installation 7 until the end of the test, and all charges are saved
    // again.
    mentendo = 1000;
    f->tterhel->Adatok()->First();
    f->btnNyomathordozok->click();
    ASSERT_EQ(hivasok.size(), 5);
    EXPECT_FALSE(hivasok[0].Kereses);
    // The material date is used although the printing date in 2099 is later.
    EXPECT_EQ(hivasok[0].Datum.date(), QDate(2026, 1, 5));
    // The hook holds references to locals of this test, so it is taken out before they go.
    StockItemsHooks.UjTerhelesProc = nullptr;
}

TEST_F(AnyagIgeny, FilmsLaminationBookletsRecipesAndBoardsWithWholePartsTruncated)
{
    // One part for each way of listing a material: a laminated roll label, a box with laminated
    // board, a booklet and a recipe, plus two board rows that hang on the job and not on a part.
    Db().Exec(L(
        "insert into munka (kod, ajanlat, taska, cim, pld) values (9702, 1, -1, 'opciók', 1000);"
        "insert into kasirfo (kod, nev) values (1, 'Kasír B');"
        "insert into tag (kod, munka, tipus, tipusnev, techkod, papirnev, papirx, papiry, vagottx, vagotty, papirsuly,"
        " vagas, biv, niv, khozalek, szi, laminalas, papirx2, papirnev2, papirsuly2, bmeter, tag_termektipus,"
        " nyomasmod) values"
        " (97021, 9702, 1, 'Címke', 45, 'PP fehér', 320, 0, 320, 0, 60, 1, 5000, 0, 0, '', true, 330, 'Fólia PP',"
        "  20, 5000, null, 0),"
        " (97022, 9702, 2, 'Doboz', 1, 'Karton', 700, 1000, 350, 1000, 300, 2, 1000, 900, 50, 'K', false, 0, null,"
        "  0, 0, null, 0),"
        " (97023, 9702, 3, 'Füzet', 1, 'Öntapadó', 250, 0, 250, 0, 80, 1, 0, 0, 0, '', false, 0, null, 0, 0, null,"
        "  0),"
        " (97024, 9702, 4, 'Recept', 104, '', 0, 0, 0, 0, 0, 1, 1000, 0, 0, '', false, 0, null, 0, 0, 1, 250);"
        "insert into flxkasiranyag (tag, nev, papirx, papirsuly) values (97021, 'Ragasztós', 300, 40);"
        "insert into kasirtag (tag, kasirx, kasiry, kasiriv, kasirvagas, kasirpapir, kasirszi, kasirmod) values"
        " (97022, 700, 1000, 1001, 2, 1, 'H', 1);"
        "insert into bltag (tag, papir1x, papir1nev, bhossz, laminalas, papir2x, papir2nev) values"
        " (97023, 250, 'Öntapadó', 1200, true, 240, 'Fólia');"
        "insert into ktabla (munka, tipus, nev, meretx, merety, kiad, szalirany, suly, db, me, megjegyzes) values"
        " (9702, 1, 'Tábla', 300, 400, 4, 'H', 1200.5, 250, 'db', 'szürke'),"
        " (9702, 11, 'Vászon', 0, 0, 3, '', 0, 12, 'm2', '');"));
    // TearDown puts these switches back.
    for (int n : {1, 10, 11, 37})
        Technologiak[size_t(n)] = true;
    TIgenylesLista lista;
    auto munka = MunkaSor(9702);
    Igenyles::Anyagok(munka.get(), QString(), lista);
    // Boards carry the negated tipus as TAG, and a board without sizes shows its bare name. The
    // unprinted counter board is counted from niv and khozalek, (900 + 50) / 2 = 475, and not from
    // the 1000 gross sheets. The second booklet material is 240 mm wide, which would give 288 m2;
    // it is listed with the 300 of the first, 1200 m x 250 mm.
    EXPECT_EQ(Sorok(lista), (QStringList{
                                L("97021|PP fehér|1600|m2|"),       // 320 mm x 5000 m
                                L("-100|Fólia PP|33|kg|"),          // 5000 m x 330 mm x 20 g
                                L("-101|Ragasztós|1500|m2|"),       // 5000 m x 300 mm
                                L("97022|Karton|500|ív|H"),
                                L("-100|Kasír B|501|ív|"),          // 1001 sheets cut in two
                                L("-100|Nyomatlan ellenkasír - Karton|475|ív|"),
                                L("97023|Öntapadó|0|ív|"),
                                L("97023|Öntapadó (1200 m)|300|m2|"),
                                L("97023|Fólia (1200 m)|300|m2|"),  // on the first material's width
                                L("-97024|A|240|kg|"),
                                L("-97024|B|160|kg|"),
                                L("-1|Tábla, 300x400 (kiad:4)|250|db|"),
                                L("-11|Vászon|12|m2|"),
                            }));
    TClientDataSet* d = lista.Adatok();
    ASSERT_TRUE(d->Locate(L("NEV"), L("Tábla, 300x400 (kiad:4)")));
    // The board's kiad is carried over as its cut count, whereas 'Vászon' has a kiad of 3 and
    // still gets 1.
    EXPECT_EQ(d->FieldByName(L("VAGAS"))->AsInteger(), 4);
    // Stored as 1200.5; the fraction is cut off.
    EXPECT_EQ(d->FieldByName(L("SULY"))->AsFloat(), 1200);
    EXPECT_EQ(d->FieldByName(L("leiras"))->AsString(), L("szürke"));
    ASSERT_TRUE(d->Locate(L("NEV"), L("Vászon")));
    EXPECT_EQ(d->FieldByName(L("VAGAS"))->AsInteger(), 1);
    ASSERT_TRUE(d->Locate(L("NEV"), L("Kasír B")));
    EXPECT_EQ(d->FieldByName(L("VagottX"))->AsFloat(), 700) << "the raw size without a cut size of its own";
    // The laminating board has a cut count of its own (kasirvagas), the one behind 1001 / 2 =
    // 500.5, listed as 501.
    EXPECT_EQ(d->FieldByName(L("VAGAS"))->AsInteger(), 2);
}

}  // namespace

}  // namespace test_anyagigeny
