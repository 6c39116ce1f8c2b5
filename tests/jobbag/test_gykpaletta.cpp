// Production pallets of a job bag on the test server: uses summed, the
// part's type name, the footer figures and deleted pallets left out.
#include "jobbag/gykpaletta.h"

#include "platform/db/fields.h"
#include "tests/jobbag/jobbagsuite.h"

#include <QLabel>

namespace test_gykpaletta {

namespace {

using jobbagteszt::JobbagSuite;

// Seeds three pallets of job bag 55, opens the pallet form on it and checks the joined names, the
// summed uses and the footer labels. The expected values all come from the one insert batch in the
// test.
class PalettaTeszt : public JobbagSuite {};

TEST_F(PalettaTeszt, UsesPartNamesAndFooter)
{
    // Part 301 has an empty megj and part 302 has one of its own, which decides the name shown for
    // each. Pallet 3 is inactive.
    Db().Exec(QStringLiteral(
        "delete from gykp_felhasznalas; delete from gykpalettak; delete from tagtip; delete from mgep; delete from ktghely;"
        "delete from tervixszotar where szuro='gykpallapot';"
        "insert into tagtip (kod, nev) values (2, 'Belív');"
        "insert into munka (kod, taska) values (30, 55);"
        "insert into tag (kod, munka, tipus, megj) values (301, 30, 2, ''), (302, 30, 2, 'Borító külön');"
        "insert into ktghely (kod, nev) values (4, 'Nyomda');"
        "insert into mgep (kod, nev, ktghely) values (6, 'SM74', 4);"
        "insert into tervixszotar (kod, szuro, nev) values (91, 'gykpallapot', 'Kész');"
        "insert into gykpalettak (gykp_kod, gykp_taska, gykp_tag, gykp_db, gykp_gep, gykp_allapot, gykp_x_aktiv) values"
        " (1, 55, 301, 1200, 6, 91, true), (2, 55, 302, 2500000, 6, null, true), (3, 55, 301, 7, 6, null, false);"
        "insert into gykp_felhasznalas (gykpfel_gykp_kod, gykpfel_db) values (1, 100), (1, 50)"));
    Taska();
    TGyKPalettaForm f;
    f.Megnyitas(55);
    ASSERT_EQ(f.gykpaletta->RecordCount(), 2);
    // The two use rows of pallet 1 are summed in one field, 100 + 50, without doubling the
    // pallet's row.
    EXPECT_EQ(f.gykpaletta->FieldByName("felhasznalt")->AsInteger(), 150);
    EXPECT_EQ(f.gykpaletta->FieldByName("tipusnev")->AsString(), "Belív");
    EXPECT_EQ(f.gykpaletta->FieldByName("ktghelynev")->AsString(), "Nyomda");
    EXPECT_EQ(f.gykpaletta->FieldByName("allapotnev")->AsString(), "Kész");
    f.gykpaletta->Next();
    // The part's own megj takes the place of the type name.
    EXPECT_EQ(f.gykpaletta->FieldByName("tipusnev")->AsString(), "Borító külön");
    // A pallet without use rows gives null here, not 0.
    EXPECT_TRUE(f.gykpaletta->FieldByName("felhasznalt")->IsNull());
    EXPECT_EQ(f.lblDarab->text(), "2 paletta");
    // 1200 + 2500000 over the active pallets; the 7 of pallet 3 is not added.
    EXPECT_EQ(f.lblOsszeg->text(), "2 501 200");
}

}  // namespace

}  // namespace test_gykpaletta
