// Cost lines of roll-fed, continuous, flexo and offset roll parts on the
// test server, listed by the costing run's cost preparation; the material
// requests of roll-fed parts; and the wide roll part's costing run.

#include "costing/editor/igenyleslista.h"
#include "costing/engine/gyekdata_koltseglista.h"
#include "costing/engine/gyekdatamodule.h"
#include "costing/engine/kalkmotor.h"
#include "costing/engine/kalkulacioinit.h"
#include "costing/parts/dmtekercs.h"
#include "costing/parts/flexotag.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "tests/costing/engine/kalkdbsuite.h"
#include "tests/costing/engine/kalkgolden.h"
#include "tests/support/qtprinters.h"

#include <gtest/gtest.h>

#include <memory>

namespace test_tekercsktg {

namespace {

using TervixCommonTools::Nyomda;

// One cost line as text: tag|muvelet|nev|mennyiseg|perdb|ar|me|total.
QString Sor(TDataSet* T)
{
    QStringList c;
    for (const char* m : {"tag", "MUVELET", "NEV", "MENNYISEG", "PERDB", "AR", "ME", "TOTAL"})
        c << T->FieldByName(QLatin1String(m))->AsString();
    return c.join(QLatin1Char('|'));
}

const char* const CTorzs = R"SQL(
insert into gep (kod, nev, techkod) values (900, 'Rotó', 10), (910, 'Flexo 1', 40), (920, 'Csévélő', 62);
insert into levezetes (kod, nev) values (1, 'Hajtogató');
insert into tervixszotar (kod, szuro, nev) values (3, 'flxextra', 'Lakkozás'), (7, 'flxextra', 'Stancolás');
insert into munka (kod, ajanlat, taska, cim, pld, arfolyam) values (9000, 1, -1, 'tekercs', 1000, 400);
insert into gep (kod, nev, techkod, turbo, beighoz, minimumar, progformaido) values (930, 'Nagy', 24, false, 500, 0, 0.2);
insert into gepar (gep, ivtol, ar1) values (930, 0, 10), (930, 100, 8);
insert into munka (kod, ajanlat, taska, cim, pld, arfolyam) values (9300, 1, -1, 'nagy tekercs', 200, 1);
insert into tag (kod, munka, tipus, techkod, gep, meretx, merety, vagottx, vagotty, maxoldal, oldal, db, tekercs,
  ford, nyomasiv, papirar, szin1, szin2, vagas, megj) values
  (93001, 9300, 1, 24, 930, 1000, 700, 1000, 700, 1, 1, 1, 50, 0, 1, 2, 4, 0, 1, 'Molinó');
insert into gep (kod, nev, techkod, turbo) values (931, 'Vágó plotter', 24, true);
insert into munka (kod, ajanlat, taska, cim, pld, arfolyam) values (9310, 1, -1, 'vágott', 200, 1);
insert into tag (kod, munka, tipus, techkod, gep, meretx, merety, vagottx, vagotty, maxoldal, oldal, db, nyomasiv,
  papirar, vagas, megj) values (93101, 9310, 1, 24, 931, 100, 100, 1000, 300, 10, 1, 1, 0, 1, 1, 'Matrica');
)SQL";

class TekercsKtg : public kalkteszt::KalkDbSuite {
public:
    static void SetUpTestSuite()
    {
        KalkDbSuite::SetUpTestSuite();
        Db().Exec(QString::fromUtf8(CTorzs));
        Nyomda.MeretValto = 1000;
        KalkulacioInit::Initialization();
        dmTekercs::Regisztralas();
        FlexoTag::Regisztralas();
        GetGyekData()->RefreshLocalGep();
    }
    static void TearDownTestSuite()
    {
        kalkteszt::MotorLeallitas();
        KoltsegLista::ClearTagKtgListak();
        KalkDbSuite::TearDownTestSuite();
    }

protected:
    void SetUp() override
    {
        Nyomda.kod = 0;
        GyekDataModule::TechnologiaKapcsolok.Clear();
        Db().Exec(QStringLiteral("delete from tag where munka=9000"));
    }
    // A part of the job with the given columns.
    static void Tag(int Kod, int Techkod, const QString& Oszlopok, const QString& Ertekek)
    {
        Db().Exec(QStringLiteral("insert into tag (kod, munka, tipus, oldal, techkod, %1) values (%2, 9000, 1, 2, %3, %4)")
                      .arg(Oszlopok)
                      .arg(Kod)
                      .arg(Techkod)
                      .arg(Ertekek));
    }
    // The lines of the job (and the errors the preparation reports).
    static QStringList Lista(QStringList* Hibak = nullptr)
    {
        std::unique_ptr<TTervixQuery> m(CreateTervixQuery(nullptr, QStringLiteral("select * from munka where kod=9000")));
        m->Open();
        const QStringList h = GyekData->PrepareTKtg(m.get());
        if (Hibak)
            *Hibak = h;
        else
            EXPECT_TRUE(h.isEmpty()) << h.join(QLatin1Char('\n')).toStdString();
        QStringList s;
        auto* T = GyekData->TKtg;
        // the order of the index, equal keys in the order appended
        T->SetIndexName(QString());
        T->SetIndexName(QStringLiteral("TM"));
        for (T->First(); !T->Eof(); T->Next())
            s << Sor(T);
        return s;
    }
    // The requisition rows of the job: part, cut size, kg, name.
    static QStringList Igenyles()
    {
        TIgenylesLista l;
        l.Ujranyitas();
        dmTekercs::ListTekercsIgenyles(l, 9000);
        QStringList r;
        TDataSet* a = l.Adatok();
        const auto m = [a](const char* n) { return a->FieldByName(QLatin1String(n))->AsString(); };
        for (a->First(); !a->Eof(); a->Next())
            r << QStringLiteral("%1 %2x%3 %4 %5").arg(m("TAG"), m("VagottX"), m("vagotty"), m("DB"), m("NEV"));
        return r;
    }
    static QStringList Szurt(const QStringList& Sorok, const QString& Resz)
    {
        QStringList r;
        for (const QString& s : Sorok)
            if (s.contains(Resz))
                r << s;
        return r;
    }
};

// A roll-fed part of one lane: make-ready, fixed and variable printing,
// washing, the paper lane with the packaging loss, ink and plates.
TEST_F(TekercsKtg, RollFedPartListsItsLinesInOrder)
{
    Tag(90001, 10,
        "gep, levezetes, montir, flmontir, montirar, masol, lemez, masolar, nobeig, beigido, nyomasar, nyomasiv,"
        " tnyomasmod, ford, nyomasido, fordulatar, mosaskell, mosasdb, mosasft, fanyag, festekar, lanyag, lemezar,"
        " biv, vagas, papirx, papiry, papirsuly, papirnev, papirar, palya, csomagolas, panyag",
        "900, 1, true, 2, 1500, true, 4, 800, true, 0.5, 20000, 10000, 1, 25000, 2.5, 0.1, true, 1, 3000, 5000,"
        " 0.2, 8000, 2000, 25000, 1, 500, 600, 80, 'Ofszet', 1000, 1, 2, 240000");
    // 25000 sheets of 0.5 x 0.6 m at 80 g: 600 kg at 1000 EUR/t and rate 400
    EXPECT_EQ(Lista(), QStringList({"90001|1|Montírozás|2|1|1500|montír|3000",
                                     "90001|1|Lemezmásolás|4|1|800|lemez|3200",
                                     "90001|1|Gépmosás|1|1|3000|db|3000",
                                     "90001|2|Beigazítás|0,5|1|20000|óra|10000",
                                     "90001|2|Nyomás -Rotó-Hajtogató - fix @10 000 2,50 óra|25000|10000|20000|ív|50000",
                                     "90001|2|Nyomás -Rotó Hajtogató - változó|25000|1|0,1|ív|2500",
                                     "2147483645|7|Ofszet 80 g (500x600) |600|1|1000|kg|240000",
                                     "2147483645|7|Csomagolási veszteség|1|1|4800||4800",
                                     "2147483645|7|Festék|25000|1|80|ív|5000",
                                     "2147483645|7|Lemez|4|1|2000|db|8000"}));
}

// Two paper variants: one kg line each under the material group with
// operation 1, and no packaging line although the part has a loss percent.
TEST_F(TekercsKtg, TwoPaperVariantsGiveTwoKgLinesAndNoPackagingLine)
{
    Tag(90002, 10, "gep, nyomasiv, tnyomasmod, vagas, palya, csomagolas, panyag, papirnev", "900, 1, 1, 1, 1, 5, 1000, 'Saját'");
    Db().Exec(QStringLiteral(
        "insert into tagpapir (tag, pld, papirnev, papirsuly, papirx, papiry, papirar, niv, nhozalek, khozalek) values"
        " (90002, 1000, 'A', 80, 500, 600, 900, 1000, 50, 50), (90002, 2000, 'B', 70, 400, 600, 900, 2000, 0, 0)"));
    const QStringList s = Lista();
    // 1100 × 0.5 × 0.6 × 0.08 = 26.4 → 27 kg; 2000 × 0.4 × 0.6 × 0.07 = 33.6 → 34 kg
    EXPECT_EQ(Szurt(s, QStringLiteral("|kg|")), QStringList({"2147483645|1|A 80 g (500 mm) 27 kg|27|1|900|kg|9720",
                                                              "2147483645|1|B 70 g (400 mm) 34 kg|34|1|900|kg|12240"}));
    EXPECT_TRUE(Szurt(s, QStringLiteral("Csomagolási")).isEmpty());
    // Each variant is requested by its own weight and size.
    EXPECT_EQ(Igenyles(), QStringList({"90002 500x600 27 A", "90002 400x600 34 B"}));
    Db().Exec(QStringLiteral("delete from tagpapir"));
}

// Two and a half lanes cost three lane lines; the requisition asks for two
// whole lanes and one of half the roll width.
TEST_F(TekercsKtg, HalfALaneCostsAWholeLaneAndIsRequestedAtHalfWidth)
{
    Tag(90003, 10, "gep, nyomasiv, tnyomasmod, biv, vagas, palya, papirx, papirx2, papirx3, papiry, papirsuly, papirnev, papirar",
        "900, 1, 1, 1000, 1, 2.5, 300, 300, 150, 500, 100, 'Ofszet', 1000");
    EXPECT_EQ(Szurt(Lista(), QStringLiteral("|kg|")),
              QStringList({"2147483645|7|Ofszet 100 g (300x500) |15|1|1000|kg|6000",
                           "2147483645|7|2. pálya: Ofszet 100 g (300x500) |15|1|1000|kg|6000",
                           "2147483645|7|3. pálya: Ofszet 100 g (150x500) |7,5|1|1000|kg|3000"}));
    // 1000 × 0.3 × 2 × 0.5 × 0.1 = 30 kg; 1000 × 0.15 × 0.5 × 0.1 = 7.5 → 8 kg
    EXPECT_EQ(Igenyles(), QStringList({"90003 300x0 30 Ofszet", "90003 150x0 8 Ofszet"}));
}

// Installation 370 weighs the paper with its packaging loss in 0.01 kg
// steps and files ink and plates under the part; no packaging line.
TEST_F(TekercsKtg, Installation370AddsThePackagingLossToThePaper)
{
    Nyomda.kod = 370;
    Tag(90004, 10, "gep, nyomasiv, tnyomasmod, biv, vagas, palya, papirx, papiry, papirsuly, papirnev, papirar, csomagolas, fanyag, festekar, lanyag, lemez, lemezar",
        "900, 1, 1, 1000, 1, 1, 1000, 1000, 100, 'Ofszet', 1000, 5, 500, 0.1, 100, 2, 50");
    const QStringList s = Lista();
    EXPECT_EQ(Szurt(s, QStringLiteral("|7|")), QStringList({"90004|7|Festék|0|1|40|ív|500", "90004|7|Lemez|2|1|50|db|100",
                                                             "2147483645|7|Ofszet 100 g (1000x1000) |105|1|1000|kg|42000"}));
}

// What the lines cannot divide by or read is a costing error naming the
// part and the field; the other parts of the job are still listed.
TEST_F(TekercsKtg, AZeroCutZeroSpeedOrFiveLanesIsAnErrorOfThePart)
{
    struct TEset {
        const char* Nev;
        const char* Oszlopok;
        const char* Ertekek;
        const char* Hiba;
    } esetek[] = {
        {"no cut count", "vagas, nyomasiv, palya", "0, 100, 1", "A(z) 90005. tag hibás: Vagas = 0"},
        {"no speed", "vagas, nyomasiv, palya", "1, 0, 1", "A(z) 90005. tag hibás: nyomasiv = 0"},
        {"five lanes", "vagas, nyomasiv, palya, papirx2, papirx3, papirx4", "1, 100, 4.5, 1, 1, 1",
         "A(z) 90005. tag hibás: palya = 4.5"},
    };
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Nev);
        SetUp();
        Tag(90005, 10, QStringLiteral("gep, tnyomasmod, biv, ford, nyomasar, ") + QLatin1String(e.Oszlopok),
            QStringLiteral("900, 1, 100, 100, 10, ") + QLatin1String(e.Ertekek));
        Tag(90006, 12, "gep, nyomasiv, tnyomasmod, ford, nyomasar", "900, 100, 1, 1000, 50");
        QStringList hibak;
        const QStringList s = Lista(&hibak);
        ASSERT_EQ(hibak.size(), 1);
        EXPECT_TRUE(hibak[0].startsWith(QString::fromUtf8(e.Hiba))) << hibak[0].toStdString();
        EXPECT_TRUE(Szurt(s, QStringLiteral("90005|")).isEmpty()) << "no line of the failed part";
        EXPECT_EQ(Szurt(s, QStringLiteral("90006|")), QStringList({"90006|2|Nyomás -Rotó |1000|100|50|ív (24\")|500"}));
    }
}

// Continuous forms: the 12 part's paper from its variants per sheet, the 14
// part's printing in hours, its own paper and its ink rows.
TEST_F(TekercsKtg, ContinuousFormsPrintByTheSheetOrTheHour)
{
    Tag(90007, 12, "gep, levezetes, nobeig, beigido, beforgar, nyomasiv, tnyomasmod, ford, nyomasar",
        "900, 1, true, 1, 0, 3000, 1, 7500, 9000");
    Db().Exec(QStringLiteral("insert into tagpapir (tag, papirnev, papirsuly, papirx, papiry, papirar, niv, nhozalek)"
                             " values (90007, 'Leporelló', 60, 240, 305, 1000, 7000, 500)"));
    Tag(90008, 14, "gep, nyomasiv, tnyomasmod, ford, nyomasar, biv, papirx, papiry, papirsuly, papirnev, papirar",
        "900, 2000, 1, 5000, 12000, 5000, 240, 305, 60, 'Ív', 1000");
    Db().Exec(QStringLiteral("insert into szitatag (tag, nev, festekkg, festekar, telitett, terulet) values"
                             " (90008, 'Fekete', 2, 3000, 20, 1.5), (90008, 'Üres', 0, 3000, 0, 0)"));
    // 7500 / 3000 × 9000 = 22500; 7500 sheets of 0.24 × 0.305 m at 60 g:
    // 32.94 → 33 kg; 5000 / 2000 = 2.5 hours; 5000 sheets: 21.96 → 22 kg
    EXPECT_EQ(Lista(), QStringList({"90007|2|Beigazítási idő-gépóra díja|1|1|9000|óra|9000",
                                     "90007|2|Nyomás -Rotó Hajtogató|7500|3000|9000|ív (24\")|22500",
                                     "90008|2|Nyomás -Rotó : 5 000 ív (24\")|2,5|2000|12000|óra|30000",
                                     "2147483645|1|Leporelló 60 g (240 mm) 33 kg|7500|1|1000|ív|13200",
                                     "2147483645|1|Ív 60 g (240 mm) 5 000 ív|22|1|400|kg|8800",
                                     "2147483645|7|Festék - Fekete 20 % 1,5 g/m2)|2|1|3000|kg|6000"}));
    Db().Exec(QStringLiteral("delete from tagpapir"));
}

// A flexo part: cliché making without mounting, the set-up, the extras
// without a zero material line, two roll changes, production, the clichés
// as material, the carrier and a laminate of 15 kg costing 30.
TEST_F(TekercsKtg, FlexoPartLinesWithExtrasRollChangesAndLaminate)
{
    Tag(91001, 40,
        "gep, masol, lemez, lemezcsere, masolar, lemezar, raallaskell, raallasar, nyomasar, nobeig, beigar, niv,"
        " tekercs, tekercsvaltasar, ford, nyomasiv, nyomasido, laminalas, papirnev2, papirx2, papirsuly2, papirar2,"
        " biv, vagas, papirnev, papirx, papiry, papirsuly, papirar",
        "910, true, 3, 1, 5000, 7000, true, 0.5, 30000, true, 0.1, 3000, 1000, 0.2, 3300, 50, 1.1, true, 'Fólia',"
        " 300, 50, 2, 1000, 1, 'Papír', 300, 1000, 80, 1.5");
    Db().Exec(QStringLiteral("insert into taggepktg (tag, extrakod, beigido, muvelet, anyag, alv) values (91001, 3, 0.25, 1000, 0, 500)"));
    const QStringList s = Lista();
    EXPECT_EQ(Szurt(s, QStringLiteral("91001|")),
              QStringList({"91001|1|Klisékészítés|4|1|5000|klisé|20000", "91001|2|Ráállás|0,5|1|30000|óra|15000",
                           "91001|2|Beigazítás - 4 klisé|0,4|1|30000|óra|12000",
                           "91001|2|Lakkozás beigazítás|0,25|1|30000|óra|7500",
                           "91001|2|Lakkozás +Művelet|1|1|1000|db|1000",
                           "91001|2|Tekercsváltás - 2x|0,4|1|30000|óra|12000",
                           "91001|2|Gyártás - Flexo 1|3300|50|30000|m|33000", "91001|8|Lakkozás +Alv|1|1|500|db|500"}));
    const QStringList anyag = Szurt(s, QStringLiteral("2147483645|"));
    // 1000 m of 0.3 m at 80 g: 24 kg, 300 m at 0.08 kg and 1.5 per kg: 36
    EXPECT_EQ(anyag, QStringList({"2147483645|7|Klisé|4|1|7000|db|28000",
                                  "2147483645|7|Papír 80 g/m2 (1 000 m)|24|1|1,5|kg|36",
                                  "2147483645|7|Fólia 50 g/m2 (1000,00 m)|15|1|2|kg|30"}));
    Db().Exec(QStringLiteral("delete from taggepktg"));
}

// With roll finishing (switch 33) the finishing machine's set-up, its run
// at the minimum price and its own extras at its rate follow.
TEST_F(TekercsKtg, RollFinishingRunsAtLeastAtTheMinimumPrice)
{
    GyekDataModule::TechnologiaKapcsolok.Set(33, true);
    Tag(91002, 40, "gep, ford, nyomasiv, nyomasar, nyomasido, biv, vagas, papirx", "910, 0, 0, 0, 0, 0, 1, 0");
    Db().Exec(QStringLiteral(
        "insert into tekfeltag (tag, gep, raallas, gepar, sebesseg, tekfel_nyomasido, minimumarft) values"
        " (91002, 920, 0.25, 6000, 100, 0.5, 5000);"
        "insert into taggepktg (tag, extrakod, beigido) values (-91002, 7, 0.5);"));
    EXPECT_EQ(Szurt(Lista(), QStringLiteral("91002|")),
              QStringList({"91002|2|Stancolás beigazítás|0,5|1|6000|óra|3000",
                           "91002|3|Csévélő - ráállás|0,25|1|6000|óra|1500", "91002|3|Csévélő|0,5|100|6000|óra|5000"}));
    Db().Exec(QStringLiteral("delete from taggepktg; delete from tekfeltag"));
}

// An offset roll part: plates and their make-ready, two roll changes, no
// production line without a divisor, the carrier rounded up after the rate.
TEST_F(TekercsKtg, OffsetRollPartRoundsTheCarrierUpAfterTheRate)
{
    Tag(92001, 43,
        "gep, masol, lemez, lemezcsere, masolar, nobeig, beigar, nyomasar, niv, tekercs, tekercsvaltasar, ford,"
        " nyomasiv, biv, papirnev, papirx, papirsuly, papirar, ivesar",
        "910, true, 2, 1, 1000, true, 0.25, 10000, 5000, 2000, 0.3, 5000, 0, 1000, 'Címke', 330, 80, 1.2, false");
    // 400 × 1000 × 0.33 × 0.08 × 1.2 = 12671.99… → 12672
    EXPECT_EQ(Lista(), QStringList({"92001|1|Lemezkészítés|3|1|1000|Lemez|3000",
                                     "92001|2|Beigazítás - 3 lemez|0,75|1|10000|óra|7500",
                                     "92001|2|Tekercsváltás - 2x|0,6|1|10000|óra|6000",
                                     "2147483645|7|Címke|1000|1|1,2|m|12672"}));
}

// The wide roll part: 200 products of 700 mm on 50 m rolls with a 500 mm
// threading allowance: 70 a roll, 3 rolls, the 500 mm ends of the two full
// rolls charged; the price band is the one of this run's 140 m2, so the
// first run and a rerun price alike.
TEST_F(TekercsKtg, AWideRollPartPricesItsBandFromThisRunsQuantity)
{
    const auto ertekek = [] {
        return Db().QueryRows(QStringLiteral(
            "select concat_ws('|', biv, bruttom2, ford, nyomasar, tekercsdb, papirm, panyag) from tag where kod=93001"));
    };
    const TKalkEredmeny e = Szamol(9300);
    ASSERT_TRUE(e.Sikeres()) << e.Hibak.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(e.Figyelmeztetesek.isEmpty()) << e.Figyelmeztetesek.join(QLatin1Char('\n')).toStdString();
    const QStringList elso = ertekek();
    EXPECT_EQ(elso, QStringList({"200|140|140|8|3|141|282"}));
    ASSERT_TRUE(Szamol(9300).Sikeres());
    EXPECT_EQ(ertekek(), elso) << "a rerun prices as the first run";
}

// A product longer than the usable roll is a warning of the costing's
// result; the part is costed on one roll.
TEST_F(TekercsKtg, AProductLongerThanTheRollIsAWarningOfTheResult)
{
    Db().Exec(QStringLiteral("update tag set tekercs=0.5 where kod=93001"));
    const TKalkEredmeny e = Szamol(9300);
    Db().Exec(QStringLiteral("update tag set tekercs=50 where kod=93001"));
    ASSERT_TRUE(e.Sikeres()) << e.Hibak.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(e.Figyelmeztetesek,
              QStringList({"HIBA! A nyomandó termék hosszabb, mint a tekercs - befűzés! (a(z) 93001 kódú tag)"}));
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select tekercsdb from tag where kod=93001")), QStringLiteral("1"));
}

// On a cutting plotter the part is checked against the cheapest cut
// length: 100 × 100 mm products on 1000 mm media cost least on 200 cm
// (20 a length, 10 lengths); cut at 300 the costing warns and goes on.
TEST_F(TekercsKtg, ACutLengthOtherThanTheCheapestIsAWarning)
{
    const TKalkEredmeny e = Szamol(9310);
    ASSERT_TRUE(e.Sikeres()) << e.Hibak.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(e.Figyelmeztetesek,
              QStringList({"Matrica: nem a legolcsóbb tekercshosszúsággal számol! (Legolcsóbb: 200,00 cm)"}));
    Db().Exec(QStringLiteral("update tag set vagotty=200 where kod=93101"));
    const TKalkEredmeny jo = Szamol(9310);
    EXPECT_TRUE(jo.Figyelmeztetesek.isEmpty()) << jo.Figyelmeztetesek.join(QLatin1Char('\n')).toStdString();
}

// The installations of the roll-fed lines: the plate change information
// and plate wear of the 431 family, the kg price of 427, the forint price
// shown at 390.
TEST_F(TekercsKtg, RollFedLinesOfTheInstallations)
{
    Tag(90010, 10,
        "gep, nyomasiv, tnyomasmod, nobeig, beigido, nyomasar, lemezcsere, biv, vagas, palya, papirx, papiry,"
        " papirsuly, papirnev, papirar, lcselo, lcsfestek",
        "900, 1, 1, true, 1, 100, 3, 1000, 1, 1, 1000, 1000, 100, 'P', 500, 10, 20");
    struct TEset {
        int Kod;
        QStringList Sorok;
    } esetek[] = {
        {0, {"90010|2|Beigazítás|1|1|100|óra|100", "2147483645|7|P 100 g (1000x1000) |100|1|500|kg|20000"}},
        {431,
         {"90010|1|Lemez kopás - előkészítés|1|1|10|db|10", "90010|2|Beigazítás|1|1|100|óra|100",
          "90010|2|(3 db lemezcsere - csak a végárban szerepel!)|0|1|100|db|0",
          "90010|7|Lemez kopás - festék|1|1|20|db|20", "2147483645|7|P 100 g (1000x1000) |100|1|500|kg|20000"}},
        {427, {"90010|2|Beigazítás|1|1|100|óra|100", "2147483645|7|P 100 g (1000x1000) |100|1|500|kg|50000"}},
        {390, {"90010|2|Beigazítás|1|1|100|óra|100", "2147483645|7|P 100 g (1000x1000) |100|1|200|kg|20000"}},
    };
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Kod);
        Nyomda.kod = e.Kod;
        EXPECT_EQ(Lista(), e.Sorok);
    }
}

// Letter items: one per paper variant with the part's colours, one per
// laminate layer with its thickness and grammage.
TEST_F(TekercsKtg, LetterItemsOfPaperVariantsAndLaminateLayers)
{
    Tag(90011, 10, "szin1, szin2", "4, 1");
    Db().Exec(QStringLiteral(
        "insert into tagtip (kod, nev) values (5, 'Belív');"
        "insert into tagpapir (tag, tipus, papirnev, papirsuly) values (90011, 5, 'A', 80);"
        "insert into flxkasiranyag (tag, papirnev, volumen, papirsuly) values (90011, 'PP fólia', 20, 18), (90011, 'Papír', 0, 60);"));
    std::unique_ptr<TTervixQuery> t(CreateTervixQuery(nullptr, QStringLiteral("select * from tag where kod=90011")));
    t->Open();
    TClientDataSet l;
    l.FieldDefs().Add(QStringLiteral("kod"), ftInteger);
    for (const char* m : {"tipus", "papir", "szin"})
        l.FieldDefs().Add(QLatin1String(m), ftString, 150);
    l.CreateDataSet();
    dmTekercs::TagPapirLevelTetelek(t.get(), &l);
    FlexoTag::TarsitottAnyagLevelTetelek(t.get(), &l);
    QStringList r;
    for (l.First(); !l.Eof(); l.Next())
        r << QStringList({l.FieldByName(QStringLiteral("kod"))->AsString(), l.FieldByName(QStringLiteral("tipus"))->AsString(),
                          l.FieldByName(QStringLiteral("papir"))->AsString(), l.FieldByName(QStringLiteral("szin"))->AsString()})
                 .join(QLatin1Char('|'));
    EXPECT_EQ(r, QStringList({"9000|Belív|A 80 g|4+1 szín", "9000||PP fólia 20 µm 18 g/m2|", "9000||Papír 60 g/m2|"}));
    Db().Exec(QStringLiteral("delete from tagpapir; delete from flxkasiranyag; delete from tagtip where kod=5"));
}

}  // namespace

}  // namespace test_tekercsktg
