// The per-job aggregates of part colours and machines, and the packing text
// of a roll part for the letters.
#include "costing/engine/gyekdata_tekercs.h"
#include "costing/engine/gyekdatamodule.h"
#include "costing/engine/kalkulacioinit.h"

#include "communication/letters/vissza.h"

#include "framework/dmskin.h"
#include "framework/tervixutils.h"
#include "framework/tervixquery.h"
#include "platform/db/fields.h"
#include "platform/gui/imagelist.h"
#include "tests/costing/engine/kalkdbsuite.h"

#include <QPixmap>

#include <gtest/gtest.h>

#include <memory>
#include "hooks/kalkulaciohooks.h"

namespace test_gyekdata_levelszovegek {

namespace {

// Fixture for the aggregate and packing-text tests. Before each test it empties the part, job and
// lookup tables used here and builds a new TGyekData. The tests insert their own rows and read
// them back through the shared test database.
class GyekLevelSzovegek : public kalkteszt::KalkDbSuite {
protected:
    void SetUp() override
    {
        // The parts go first, since they carry the keys of jobs, part types and cores; the lookup
        // rows they point at follow.
        Db().Exec(QStringLiteral("delete from tag; delete from munka; delete from tagtip; delete from dudak;"
                                 " delete from termektipus; delete from hegesztes;"));
        gyek = std::make_unique<TGyekData>();
    }
    void TearDown() override
    {
        // The technology switches are static and outlive the module, so a switch set by one test,
        // such as 38 below, has to be cleared here or it would change the texts of the next.
        gyek.reset();
        GyekDataModule::TechnologiaKapcsolok.Clear();
    }
    static std::string R(const QString& sql)
    {
        // Rows are joined with line feeds and the last one gets a line feed too. No row at all
        // gives an empty string, while a single row with an empty value gives one line feed, so
        // the two cases stay apart.
        const QStringList r = Db().QueryRows(sql);
        return r.isEmpty() ? std::string() : (r.join(QLatin1Char('\n')) + QLatin1Char('\n')).toStdString();
    }
    std::unique_ptr<TTervixQuery> Tag(int kod)
    {
        // The caller owns the returned query, which is already open on the requested part. In
        // calls such as Tag(901).get() the temporary lives until the end of the full expression,
        // long enough for the call that reads it.
        std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, QStringLiteral("select * from tag where kod=%1").arg(kod)));
        q->Open();
        return q;
    }
    std::unique_ptr<TGyekData> gyek;
};

TEST_F(GyekLevelSzovegek, ColourAggregateTextIsTheTemplateWithItsPlaceholdersAndFilter)
{
    // With both flags true the filter keeps the inner parts and the type name is left out of the
    // entries. Both spellings are listed because upper() keeps the accent. The text is compared
    // exactly, including tabs, trailing blanks and the empty lines in the template.
    EXPECT_EQ(gyek->Tag_Szinek_Osszevonva_AlapQuery(true, true).toStdString(),
              "    select\n"
              "    \tmunka,\n"
              "    \tstring_agg(\n"
              "    \t\n"
              "    \tcoalesce(cast(tag.szin1 as varchar(10)), '') || '+' ||\n"
              "        coalesce(cast(tag.szin2 as varchar(10)), ''), '; ') as szininfo from tag\n"
              "    left join tagtip on (tagtip.kod = tag.tipus)\n"
              "    \n"
              "    where upper(tagtip.nev)  in ('BELÍV', 'BELIV') \n"
              "    group by munka\n");
    // With the first flag false there is no where clause even though the second is true, and each
    // entry starts with the type name.
    EXPECT_EQ(gyek->Tag_Gepek_Osszevonva_AlapQuery(false, true).toStdString(),
              "    select\n"
              "    \tmunka,\n"
              "    \tstring_agg(\n"
              "        \t coalesce(tagtip.nev, '') || ' ' || \n"
              "    \t    coalesce(gep.nev, ''),\n"
              "            '; ') as gepinfo\n"
              "        from tag\n"
              "    left join tagtip on (tagtip.kod = tag.tipus)\n"
              "    left join gep on (gep.kod = tag.gep)\n"
              "    \n"
              "    group by munka\n");
}

TEST_F(GyekLevelSzovegek, AggregatesJoinedByAJobListGiveTheColoursAndMachinesOfItsParts)
{
    // Job 80 has a cover in 4+0 and an inner part in 1+1; job 81 has just an inner part. A filter
    // that drops inner parts therefore leaves job 81 without an aggregate row.
    Db().Exec(QStringLiteral(
        "insert into tagtip (kod, nev) values (1, 'Borító'), (2, 'Beliv');"
        "insert into gep (kod, nev) values (901, 'Heidelberg'), (902, 'Ryobi');"
        "insert into munka (kod) values (80), (81);"
        "insert into tag (kod, munka, tipus, szin1, szin2, gep) values (801, 80, 1, 4, 0, 901), (802, 80, 2, 1, 1, 902),"
        " (811, 81, 2, 2, 2, 902);"));
    struct Eset {
        // Keres turns the filter on; Beliv then chooses between the inner parts (true) and the
        // rest (false). The type name disappears just in the true, true case, where it would be
        // the same in each entry.
        bool Keres, Beliv;
        std::string Szin, Gep;
    } esetek[] = {
        {false, false, "80|Beliv 1+1; Borító 4+0\n81|Beliv 2+2\n", "80|Beliv Ryobi; Borító Heidelberg\n81|Beliv Ryobi\n"},
        {true, true, "80|1+1\n81|2+2\n", "80|Ryobi\n81|Ryobi\n"},
        {true, false, "80|Borító 4+0\n81|<null>\n", "80|Borító Heidelberg\n81|<null>\n"},
    };
    for (const Eset& e : esetek) {
        // A failure is labelled with the two flags, for example 10 for Keres set and Beliv not
        // set.
        SCOPED_TRACE(std::to_string(e.Keres) + std::to_string(e.Beliv));
        // string_agg follows the rows' order: the entries are compared sorted.
        auto lista = [&](const QString& sql, const char* mezo) {
            // The aggregate is split at its separator, sorted and joined again. The left join
            // keeps jobs that have no aggregate row; for them string_agg runs over nothing and
            // gives null, which is the <null> expected for job 81.
            return R(QStringLiteral("select munka.kod, (select string_agg(x, '; ' order by x)"
                                    " from unnest(string_to_array(b.%1, '; ')) x)"
                                    " from munka left join (%2) b on (b.munka = munka.kod) order by munka.kod")
                         .arg(QLatin1String(mezo), sql));
        };
        EXPECT_EQ(lista(gyek->Tag_Szinek_Osszevonva_AlapQuery(e.Keres, e.Beliv), "szininfo"), e.Szin);
        EXPECT_EQ(lista(gyek->Tag_Gepek_Osszevonva_AlapQuery(e.Keres, e.Beliv), "gepinfo"), e.Gep);
    }
}

TEST_F(GyekLevelSzovegek, PackingTextOfSheetsWeldingAndRolls)
{
    QImage kep(2, 2, QImage::Format_RGB32);
    kep.fill(Qt::red);
    TSkinData* skin = dmSkin::GlobalSkinData();
    ASSERT_NE(skin, nullptr);
    // The skin's picture list is global, so it is topped up to three entries instead of being
    // filled anew; pictures already in it stay.
    while (skin->FlexoSmall->Count() < 3)
        skin->FlexoSmall->Add(QPixmap::fromImage(kep));
    // Part 901 is delivered in sheets of 1250 and 902 has packing type 1. 903 has type 0 but no
    // roll technology, core or quantity. 904 and 905 are rolls on core 7: 904 states 2000 copies
    // per roll on 3 lanes, 905 states 500 metres on one lane.
    Db().Exec(QStringLiteral(
        "insert into termektipus (tertip_kod, tertip_nev) values (5, 'Címke');"
        "insert into hegesztes (heg_kod, heg_nev) values (2, 'Oldalhegesztés');"
        "insert into dudak (kod, nev, belso, kulso) values (7, '76-os', 76, 82);"
        "insert into munka (kod) values (90);"
        "insert into tag (kod, munka, tag_kiszertipus, tekmennyiseg) values (901, 90, 2, 1250);"
        "insert into tag (kod, munka, tag_kiszertipus) values (902, 90, 1);"
        "insert into tag (kod, munka, tag_kiszertipus, tekmod2, fotojel) values (903, 90, 0, 'X', '');"
        "insert into tag (kod, munka, techkod, tag_kiszertipus, tekmod2, dudakod, tekmennytipus, tekmennyiseg,"
        " tekmennypalya, palya, meretx, merety, volumen) values"
        " (904, 90, 43, 0, 'A3', 7, 1, 2000, 3, 3, 100, 50, 80),"
        " (905, 90, 43, 0, '', 7, 3, 500, 1, 1, 100, 50, 80);"));
    // The core list is reopened after the insert so that it contains core 7; rows read earlier
    // would not include it.
    gyek->Dudak->Close();
    gyek->Dudak->Open();
    // Here 5 is the product type and 2 the welding. The empty function means no translation, so
    // captions appear in Hungarian. While switch 38 is off, neither the type nor the welding shows
    // up in the expected texts.
    auto szoveg = [&](int kod) { return gyek->TekercsesInfokLevelre(Tag(kod).get(), 10000, 5, 2, {}).toStdString(); };
    EXPECT_EQ(szoveg(901), "Ívben, 1 250 db/ív");
    // The order-confirmation proposal reaches the same text.
    KalkulacioInit::Initialization();
    ASSERT_TRUE(KalkulacioHooks.TekercsesInfokLevelreProc);
    // The hook takes the same values in another order: the translator comes third, then the
    // welding, then the product type.
    EXPECT_EQ(KalkulacioHooks.TekercsesInfokLevelreProc(Tag(901).get(), 10000, {}, 2, 5).toStdString(), "Ívben, 1 250 db/ív");
    EXPECT_EQ(szoveg(902), "");
    EXPECT_EQ(szoveg(903), "");

    auto q = Tag(904);
    // The expected roll text is built from the same quantity calculation the part goes through, so
    // this test checks the wording and not the winding formula.
    const GyekDataModule::TTekercsMennyisegek t = GyekDataModule::TekercsMennyisegek(q.get(), 10000, 0, gyek->Dudak);
    ASSERT_GT(t.k_tek_pld, 0);
    // Just the opening of the embedded picture is compared, not its image data.
    const QString kepTag = QStringLiteral("<IMG SRC=\"") + QStringLiteral("data:image/png;");
    const std::string roll = szoveg(904);
    // rfind with position 0 tests for a prefix: the picture has to open the text.
    EXPECT_EQ(roll.rfind(("Kiszerelés: " + kepTag).toStdString(), 0), 0u) << roll;
    std::string vart = "\"><BR>Duda belső átmérő: 76 mm";
    // The outer diameter is expected only when the calculation gives one above zero.
    if (t.k_tek_mm > 0)
        vart += ", Külső átmérő: " + TervixUtils::EzresTagoltEgesz(t.k_tek_mm).toStdString() + " mm ";
    vart += ", Mennyiség: " + TervixUtils::EzresTagoltEgesz(t.k_tek_pld).toStdString() + " pld/tekercs Pályaszám: 3";
    EXPECT_NE(roll.find(vart), std::string::npos) << roll;

    // Switch 38: the product type and the welding go first, the metres per
    // roll replace the copies, and every caption is translated.
    GyekDataModule::TechnologiaKapcsolok.Set(38, true);
    // The brackets make a caption that bypassed the translator visible in the comparison.
    auto fordito = [](const QString& s) { return QStringLiteral("[") + s + QStringLiteral("]"); };
    // Part 902 gave an empty text while the switch was off; now the product type and the welding
    // are written for it too. The text closes a bold tag that it does not open itself.
    EXPECT_EQ(gyek->TekercsesInfokLevelre(Tag(902).get(), 10000, 5, 2, fordito).toStdString(),
              "[Címke]</B><BR>[Hegesztés]: [Oldalhegesztés]");
    // Copies stated per roll still show as copies; metres stated show as metres.
    EXPECT_NE(gyek->TekercsesInfokLevelre(q.get(), 10000, 99, 2, fordito).toStdString().find(" [pld/tekercs] [Pályaszám]: 3"),
              std::string::npos);
    // No product type has key 99, and the text then starts directly at the core diameter, although
    // welding 2 is passed. Part 905 has an empty tekmod2, and no picture precedes the core either.
    const std::string m = gyek->TekercsesInfokLevelre(Tag(905).get(), 10000, 99, 2, fordito).toStdString();
    EXPECT_EQ(m.rfind("<BR>[Duda belső átmérő]: 76 mm, [Külső átmérő]: ", 0), 0u) << m;
    EXPECT_NE(m.find(" mm , [Mennyiség]: 500 [m/tekercs]"), std::string::npos) << m;
    // With a single lane the lane count is left out; part 904 with 3 lanes shows it.
    EXPECT_EQ(m.find("Pályaszám"), std::string::npos) << m;
}

}  // namespace

}  // namespace test_gyekdata_levelszovegek
