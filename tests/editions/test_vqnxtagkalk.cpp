// The VQNX part costing through the real costing engine on the test server:
// a printed head part with losses, plate changes, two inks and a cut, a
// cutting-only step on a binding machine below it; the part rows and the
// job's sums against figures costed by hand, and a cut without its cost
// type refused with nothing written.
#include "editions/vqnx/vqnxdata.h"
#include "editions/vqnx/vqnxtagkalk.h"

#include "costing/engine/gyekdatamodule.h"
#include "costing/engine/kalkmotor.h"
#include "costing/engine/tech/tech_ivoffset.h"
#include "costing/engine/tech/tech_plotter.h"
#include "framework/tervixcommontools.h"
#include "hooks/interfaceshooks.h"
#include "platform/core/restoreguard.h"
#include "platform/db/pgconnection.h"
#include "tests/support/businesssuite.h"

#include <gtest/gtest.h>

namespace test_vqnxtagkalk {

namespace {

using TervixCommonTools::Nyomda;

class VqnxTagKalk : public tvxtest::BusinessSuite {
protected:
    void SetUp() override
    {
        tvxtest::BusinessSuite::SetUp();
        // Press 951: 4 units, plates last 500 impressions, 8000 sheets an
        // hour at 20 000 an hour; binding machine 952 without forms. Cost
        // type 961 cuts 1000 pieces for 1500.
        Conn()->ExecSQL(QStringLiteral(
            "delete from szitatag where tag in (3501, 3502); delete from tag where munka = 2501;"
            "delete from munka where kod = 2501; delete from gep where kod in (951, 952);"
            "delete from ktg where kod = 961;"
            "insert into gep (kod, nev, werk, sw, raallasar, formavaltasar, beigar, beforgar, montirar, lemezar,"
            " lanyagar, periv, lemezcsere, nyomasar, nyomasido, gep_atereszto, vqnx_gye_szam, vqnx_kotgep) values"
            " (951, 'Speedmaster', 4, false, 1.5, 0.25, 0.1, 0.3, 500, 1200, 800, 10000, 500, 20000, 8000, 30, 1, false),"
            " (952, 'Vágógép', 0, false, 9, 9, 9, 9, 9, 9, 9, 1000, 0, 5, 0, 0, 0, true);"
            "insert into ktg (kod, nev, perdb, ear) values (961, 'Vágás', 1000, 1500);"
            "insert into munka (kod, pld, ajanlat, taska, cim, mun_vqnxveszteseg) values (2501, 1000, 0, 0, 'VQNX', 3);"
            "insert into tag (kod, munka, techkod, tag_masterkod, tag_parent, gep, db, oldal, maxoldal, szin1, szin2,"
            " nobeig, raallaskell, formavaltaskell, montir, masol, lcs, vqnx_tagveszteseg, papirx, papiry, vagottx,"
            " vagotty, vagas, ivesar, papirar, meretx, merety, tipus, papirsuly, volumen) values"
            " (3501, 2501, 5, 3501, -1, 951, 1, 16, 16, 4, 4, true, true, true, true, true, true, 0.5, 1000, 700,"
            " 500, 700, 2, true, 50, 500, 700, 3, 100, 1000),"
            " (3502, 2501, 5, 3501, 3501, 952, 1, 2, 2, 4, 1, true, true, true, true, true, true, 0, 1000, 700,"
            " 700, 1000, 1, false, 0, 700, 1000, 3, 0, 0);"
            "update tag set tag_vqnxcsakvagas = true, tag_fixatereszto = true, tag_atereszto = 50, nyomasiv = 0"
            " where kod = 3502;"
            "insert into szitatag (tag, nev, vqnx_gperiv, festekar) values (3501, 'Cián', 0.5, 4000);"
            "insert into szitatag (tag, nev, szin1, szin2, telitett, terulet, minimum, festekar) values"
            " (3501, 'Direkt', 4, 4, 50, 1, 2, 3000);"));
        RegiNyomda = Nyomda;
        Nyomda.kod = 488;
        Nyomda.MeretValto = 1000;
        RegiVagas = TVQNXData::VagasKod;
        TVQNXData::VagasKod = 961;
        GetGyekData();
        GyekData->RefreshLocalGep();
        GyekData->RefreshLocalKtg();
        InterfacesHooks.VQNXTagKalkulacioProc = VQNXTagKalk::TagKalkulacio;
    }
    void TearDown() override
    {
        InterfacesHooks.VQNXTagKalkulacioProc = nullptr;
        TVQNXData::VagasKod = RegiVagas;
        Nyomda = RegiNyomda;
        tvxtest::BusinessSuite::TearDown();
    }
    // The engine's web-shop amounts after a run: operations|materials|subcontracting.
    struct TWebshop {
        QString Osszegek;
    };
    static TKalkEredmeny Szamol(TWebshop* Webshop = nullptr)
    {
        TKalkMotor motor;
        motor.SetTechkontroller(GyekDataModule::TechKontroller);
        motor.SetNyomasAlap(true);
        QString uzenet;
        motor.Kalkulacio(2501, uzenet, 1);
        if (Webshop)
            Webshop->Osszegek = QStringLiteral("%1|%2|%3").arg(motor.WebShopMuv).arg(motor.WebShopAnyag).arg(motor.WebShopAlv);
        return motor.Eredmeny();
    }
    static QString Sor(const QString& sql) { return Db().QueryRows(sql).join(QLatin1Char('\n')); }
    // A float column to 6 decimals (11.200000000000001 is 11.2).
    static QString K(const char* Oszlop) { return QStringLiteral("round(%1::numeric, 6)::float8").arg(QLatin1String(Oszlop)); }

    decltype(Nyomda) RegiNyomda;
    int RegiVagas = -1;
};

TEST_F(VqnxTagKalk, ChainOfAPrintedPartAndACutMatchesTheHandCostedFigures)
{
    TWebshop w;
    const TKalkEredmeny e = Szamol(&w);
    ASSERT_TRUE(e.Sikeres()) << e.Hibak.join(u'\n').toStdString();
    // Head: 1000 sheets, 8 plates; 1035 impressions with 3 % + 0.5 % losses
    // change the plates twice (16 more); set-up 1.5 h + 2 × 0.25 h forms +
    // 24 × 0.1 h make-ready = 4.4 h; 4+4 colours on 4 units run twice;
    // inks 0.5 g a sheet → 0.5 kg and 8 × 0.5 × 0.7 × 8 × 1000 × 0.5 ×
    // 0.001 = 11.2 kg.
    EXPECT_EQ(Sor(QStringLiteral("select niv, biv, nhozalek, khozalek, lemez, lemezcsere, flmontir, nyomasiv, %1,"
                                 " ford, %2, nyomasar, panyag, lanyag, %3, sw::int from tag where kod = 3501")
                      .arg(K("beigido"), K("nyomasido"), K("fanyag"))),
              QStringLiteral("1000|1000|0|0|8|16|8|10000|4.4|2000|0.5|20000|25000|19200|35600|0"));
    EXPECT_EQ(Sor(QStringLiteral("select %1, gep from szitatag where tag = 3501 order by kod").arg(K("festekkg"))),
              QStringLiteral("0.5|951\n11.2|951"));
    // The cutting-only step on the binding machine: colours and forms
    // cleared, no machine prices, no cutting cost (700 × 1000 is the paper
    // turned); its 1000 sheets run at 5 a sheet on one sheet an hour.
    EXPECT_EQ(Sor(QStringLiteral("select szin1, szin2, lemez, raallasar, ford, nyomasar, beigido, lcs::int,"
                                 " tag_masterkod, tag_sorrend from tag where kod = 3502")),
              QStringLiteral("0|0|0|0|1000|5|0|0|3501|0"));
    // Montage 8 × 500 and plates 24 × 1200; make-ready ceil(20 000 × 4.4)
    // fixed, printing it + 2000 / 10 000 × 20 000, the step 5000; the cut
    // ceil(1000 / 2) / 1000 × 1500; paper 500 × 50, plates 24 × 800, inks;
    // the job's fixed operations take the preparation too.
    EXPECT_EQ(Sor(QStringLiteral("select %1, %2, %3, %4, %5, %6 from munka where kod = 2501")
                      .arg(K("elokeszit"), K("nyomas"), K("koteszet"), K("anyag"), K("fixmuv"), K("fixanyag"))),
              QStringLiteral("32800|97000|750|79800|120800|19200"));
    // Only the head part counts: 16 pages of type 3; 1 × 100 / 1000 × 0.5 ×
    // 0.7 × 16 / 2 × 1000 copies = 280 kg; 100 × 1000 / 1000 × 16 / 2 × 1 = 800.
    EXPECT_EQ(Sor(QStringLiteral("select oldal, %1, %2 from munka where kod = 2501").arg(K("suly"), K("vastagsag"))),
              QStringLiteral("16|280|800"));
    // Web shop: montage 8 × 500 + plates 8 × 1200 (the changes left out) +
    // set-up 1.5 + 1 form × 0.25 × 2 sides; plate material 8 × 800; the
    // cutting-only step on its own machine adds nothing.
    EXPECT_EQ(w.Osszegek, QStringLiteral("13602|6400|0"));
}

// A head part printed twice (Db 2): its pages, weight and thickness double;
// with a fixed copy count (FixPld) the pages and thickness count it once and
// the weight takes one copy instead of the job's 1000.
TEST_F(VqnxTagKalk, TheHeadPartsCountersFollowItsCountAndFixedCopies)
{
    struct TEset {
        bool FixPld;
        const char* Vart;   // oldal|suly|vastagsag
    } esetek[] = {
        {false, "32|560|1600"},   // 2 × 0.1 × 0.5 × 0.7 × 8 × 1000
        {true, "16|0.6|800"},     // 2 × 0.1 × 0.5 × 0.7 × 8 × 1 = 0.56 kg
    };
    for (const TEset& c : esetek) {
        Conn()->ExecSQL(QStringLiteral("update tag set db = 2, fixpld = %1 where kod = 3501")
                            .arg(c.FixPld ? u"true" : u"false"));
        const TKalkEredmeny e = Szamol();
        ASSERT_TRUE(e.Sikeres()) << e.Hibak.join(u'\n').toStdString();
        EXPECT_EQ(Sor(QStringLiteral("select oldal, %1, %2 from munka where kod = 2501").arg(K("suly"), K("vastagsag"))),
                  QString::fromUtf8(c.Vart))
            << c.FixPld;
    }
}

// The second production-tool set changes its 4 plates after every 300 of the
// 1035 impressions a form (3 changes, 12 plates) only on a machine that uses
// two sets; one set clears the second, none clears both and the first
// set's changes too.
TEST_F(VqnxTagKalk, TheSecondToolSetsPlateChangesFollowTheMachinesSetCount)
{
    Conn()->ExecSQL(QStringLiteral("update gep set lemezcsere2 = 300 where kod = 951;"
                                   "update tag set tag_lcs2 = true, tag_vqformaszam2 = 4 where kod = 3501"));
    struct TEset {
        int Keszletek;
        const char* Vart;   // tag_vqformaszam2|tag_lemezcsere2|lemezcsere|lcs|tag_lcs2
    } esetek[] = {
        {2, "4|12|16|1|1"},
        {1, "0|0|16|1|1"},
        {0, "0|0|0|0|0"},
    };
    for (const TEset& c : esetek) {
        Conn()->ExecSQL(QStringLiteral("update gep set vqnx_gye_szam = %1 where kod = 951;"
                                       "update tag set tag_lcs2 = true, tag_vqformaszam2 = 4, lcs = true where kod = 3501")
                            .arg(c.Keszletek));
        GyekData->RefreshLocalGep();
        const TKalkEredmeny e = Szamol();
        ASSERT_TRUE(e.Sikeres()) << e.Hibak.join(u'\n').toStdString();
        EXPECT_EQ(Sor(QStringLiteral("select tag_vqformaszam2, tag_lemezcsere2, lemezcsere, lcs::int, tag_lcs2::int"
                                     " from tag where kod = 3501")),
                  QString::fromUtf8(c.Vart))
            << c.Keszletek;
    }
}

// On a subcontracted press the head part's preparation (32 800) and printing
// (88 000 + 4000) go to the subcontracting sum, its make-ready to the fixed
// subcontracting, and its web-shop amounts to the subcontracting's; the
// cutting step on the own machine keeps its 5000 printing.
TEST_F(VqnxTagKalk, ASubcontractedPressMovesItsSumsAndWebShopAmounts)
{
    Conn()->ExecSQL(QStringLiteral("update gep set alvall = true where kod = 951"));
    GyekData->RefreshLocalGep();
    TWebshop w;
    const TKalkEredmeny e = Szamol(&w);
    ASSERT_TRUE(e.Sikeres()) << e.Hibak.join(u'\n').toStdString();
    EXPECT_EQ(Sor(QStringLiteral("select %1, %2, %3, %4, %5, %6, %7 from munka where kod = 2501")
                      .arg(K("elokeszit"), K("nyomas"), K("alvall"), K("fixmuv"), K("fixalv"), K("anyag"),
                           K("fixanyag"))),
              QStringLiteral("0|5000|124800|0|88000|79800|19200"));
    EXPECT_EQ(w.Osszegek, QStringLiteral("0|6400|13602"));
}

// Mounting onto board (technology switch 11) on the head part: 1000 sheets
// mounted on 1000 × 700 boards, 700 m²: make-ready 2000 + 700 × 300 to
// binding; boards 700 m² at the 500 m² band's 350 and glue 700 × 50 to
// material; 1000 × 0.7 = 700 kg more weight. Without the switch nothing.
TEST_F(VqnxTagKalk, MountingOntoBoardAddsItsBindingMaterialAndWeight)
{
    Conn()->ExecSQL(QStringLiteral(
        "delete from kasirgep where kod = 971; delete from kasirfo where kod = 981;"
        "delete from kasirhoz where kod = 971; delete from kasiral where kod = 981;"
        "insert into kasirgep (kod, nev, beighoz, beigido, oradij, ragasztoar) values (971, 'Kasírozó', 0, 2000, 300, 50);"
        "insert into kasirhoz (kod, ivtol, hozzalek) values (971, 0, 0);"
        "insert into kasirfo (kod, nev, minimumpapir) values (981, 'Karton', 10);"
        "insert into kasiral (kod, dbtol, ar) values (981, 0, 400), (981, 500, 350), (981, 800, 300);"
        "insert into kasirtag (tag, kasirgep, kasirmod, kasirx, kasiry, kasirpapir) values (3501, 971, 0, 1000, 700, 981)"));
    const bool regiKapcsolo = GyekDataModule::TechnologiaKapcsolok[11];
    const auto regiBeig = KalkMotor::KasirBeigazitasProc;
    const auto regiKoltseg = KalkMotor::KasirKoltsegProc;
    TRestoreGuard vissza([=] {
        GyekDataModule::TechnologiaKapcsolok.Set(11, regiKapcsolo);
        KalkMotor::KasirBeigazitasProc = regiBeig;
        KalkMotor::KasirKoltsegProc = regiKoltseg;
    });
    KalkMotor::KasirBeigazitasProc = KalkMotor::KasirBeigazitas;
    KalkMotor::KasirKoltsegProc = KalkMotor::KasirKoltseg;
    const char* const munka = "select %1, %2, %3, %4 from munka where kod = 2501";
    for (const bool kapcsolo : {false, true}) {
        GyekDataModule::TechnologiaKapcsolok.Set(11, kapcsolo);
        const TKalkEredmeny e = Szamol();
        ASSERT_TRUE(e.Sikeres()) << e.Hibak.join(u'\n').toStdString();
        EXPECT_EQ(Sor(QString::fromLatin1(munka).arg(K("koteszet"), K("anyag"), K("suly"), K("fixanyag"))),
                  kapcsolo ? QStringLiteral("212750|359800|980|19200") : QStringLiteral("750|79800|280|19200"))
            << kapcsolo;
    }
    EXPECT_EQ(Sor(QStringLiteral("select kasiriv, kasirm2, kasirbeig, kasirar, kasirrag, kasirpapirar, minimumpapir,"
                                 " vagottx, vagotty, kasirvagas from kasirtag where tag = 3501")),
              QStringLiteral("1000|700|2000|300|50|350|10|1000|700|1"));
}

TEST_F(VqnxTagKalk, PassesAndPlatesFollowThePrintingUnitsAndTurning)
{
    struct TEset {
        int Werk;
        bool GepSw, Sf;
        const char* Vart;   // ford|lemez
    } esetek[] = {
        {2, true, false, "4000|8"},    // perfecting on two units: 8 colours in 4 passes
        {4, true, true, "2000|12"},    // work and turn on a perfector: 4 more plates
        {4, false, true, "2000|8"},    // work and turn: both sides of 4 colours
        {0, false, false, "1000|8"},   // no printing units: the gross sheets
    };
    for (const TEset& e : esetek) {
        Conn()->ExecSQL(QStringLiteral("update gep set werk = %1, sw = %2 where kod = 951;"
                                       "update tag set sf = %3 where kod = 3501")
                            .arg(e.Werk)
                            .arg(e.GepSw ? u"true" : u"false", e.Sf ? u"true" : u"false"));
        GyekData->RefreshLocalGep();
        const TKalkEredmeny r = Szamol();
        ASSERT_TRUE(r.Sikeres()) << r.Hibak.join(u'\n').toStdString();
        EXPECT_EQ(Sor(QStringLiteral("select ford, lemez from tag where kod = 3501")), QString::fromUtf8(e.Vart))
            << e.Werk << e.GepSw << e.Sf;
    }
}

TEST_F(VqnxTagKalk, ACutWithoutItsCostTypeIsRefusedAndNothingIsWritten)
{
    const QString elotte = Sor(QStringLiteral("select t::text from tag t where munka = 2501 order by kod"));
    for (const char* sql : {"", "update ktg set perdb = 0 where kod = 961"}) {
        TVQNXData::VagasKod = *sql ? 961 : -1;
        if (*sql)
            Conn()->ExecSQL(QString::fromUtf8(sql));
        GyekData->RefreshLocalKtg();
        const TKalkEredmeny e = Szamol();
        ASSERT_FALSE(e.Sikeres()) << sql;
        ASSERT_EQ(e.Hibak.size(), 1);
        EXPECT_TRUE(e.Hibak[0].contains(QStringLiteral("vág"))) << e.Hibak[0].toStdString();
        EXPECT_EQ(Sor(QStringLiteral("select t::text from tag t where munka = 2501 order by kod")), elotte);
    }
}

}  // namespace

}  // namespace test_vqnxtagkalk
