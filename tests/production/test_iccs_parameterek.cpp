// The machine-controller link settings in the option table.
#include "production/machines/iccs_parameterek.h"

#include "tests/support/businesssuite.h"

#include "framework/tervixnaplo.h"

namespace test_iccs_parameterek {

namespace {

// Each test starts without ICCS options and writes its own through the same function the program
// uses, so the name handling of that function is exercised as well.
class ICCSDb : public tvxtest::BusinessSuite {
protected:
    // LIKE is case-sensitive in PostgreSQL. The upper-case pattern is enough because option names
    // are stored in upper case, as the lookup after the first write shows.
    void SetUp() override { Db().Exec(QStringLiteral("delete from tervixparams where opcionev like 'ICCS%';")); }
    static void Opcio(const char* Nev, const QString& Ertek) { iccs_parameterek::ICCS_Opcio_Iras(QLatin1String(Nev), Ertek); }
};

TEST_F(ICCSDb, MachineLinesLoadWithTheirCodesAndSkipBadOnes)
{
    // The separators are mixed on purpose: a bare line feed, an empty line, then CRLF. The middle
    // machine has x where the others have a number.
    Opcio("icCS.plc.mysql.parameterek",
          QStringLiteral("1;SM 74;10.0.0.5;3306;100;101;7\n\r\n0;XL;10.0.0.6;x;1;2;3;4\r\n1;Rapida;10.0.0.7;3307;5;6;8;9;extra"));
    Opcio("ICCS.PLC.MYSQL.FELHASZNALO", QStringLiteral(" plc "));
    Opcio("ICCS.PLC.MYSQL.JELSZO", QStringLiteral("regi-tiszta"));  // an older installation's clear value
    EXPECT_EQ(Db().QueryValue("select opcionev from tervixparams where opcionev like 'ICCS.PLC.MYSQL.PARAM%'"),
              "ICCS.PLC.MYSQL.PARAMETEREK");
    // The log goes to memory while loading, so the message about the bad line can be read back
    // below.
    TervixNaplo::NaploPufferbeIs(true, true);
    TICCS_Parameterek p;
    p.Betoltes();
    TervixNaplo::NaploPufferbeIs(false, false);
    ASSERT_EQ(p.Gepek.size(), 2);
    // Codes count the machines that were loaded, not the lines: Rapida stands third in the text
    // and gets 2.
    EXPECT_EQ(p.Gepek[0].Kod, 1);
    // The input has seven fields and the saved form eight, the missing last one filled with 1. In
    // the Rapida line the ninth field, extra, is dropped.
    EXPECT_EQ(p.Gepek[0].SaveToString(), "1;SM 74;10.0.0.5;3306;100;101;7;1");
    EXPECT_EQ(p.Gepek[1].Kod, 2);
    EXPECT_EQ(p.Gepek[1].SaveToString(), "1;Rapida;10.0.0.7;3307;5;6;8;9");
    EXPECT_EQ(p.MySQL_Felhasznalo, "plc");
    EXPECT_EQ(p.MySQL_Jelszo, "regi-tiszta");
    EXPECT_TRUE(TervixNaplo::NaploMemoriaLista().join(u'\n').contains("ICCS gép paraméter olvasási hiba: "));

    // saved: the password not in the clear, read back the same; never in the log
    p.Gepek[0].Nev = QStringLiteral("SM;74\r\nA");
    // A semicolon in the password must survive, unlike one in a machine name, which would split
    // the line.
    p.MySQL_Jelszo = QStringLiteral("Titok;123");
    TervixNaplo::NaploPufferbeIs(true, true);
    p.Mentes();
    TervixNaplo::NaploPufferbeIs(false, false);
    EXPECT_FALSE(TervixNaplo::NaploMemoriaLista().join(u'\n').contains("Titok"));
    const QString tarolt = Db().QueryValue("select ertek from tervixparams where opcionev = 'ICCS.PLC.MYSQL.JELSZO'");
    EXPECT_FALSE(tarolt.contains("Titok"));
    // Semicolon and line break separate fields and machines, so in a name they become a comma and
    // a space: "SM;74\r\nA" is stored as "SM,74 A".
    EXPECT_EQ(Db().QueryValue("select ertek from tervixparams where opcionev = 'ICCS.PLC.MYSQL.PARAMETEREK'"),
              "1;SM,74 A;10.0.0.5;3306;100;101;7;1\r\n1;Rapida;10.0.0.7;3307;5;6;8;9");
    TICCS_Parameterek q;
    q.Betoltes();
    EXPECT_EQ(q.MySQL_Jelszo, "Titok;123");
    EXPECT_EQ(q.Gepek[0].Nev, "SM,74 A");
}

// Both credentials exist in the table, but without a machine list loading leaves them empty. An
// unknown option reads as an empty string.
TEST_F(ICCSDb, NoMachinesMeansNoCredentials)
{
    Opcio("ICCS.PLC.MYSQL.FELHASZNALO", QStringLiteral("plc"));
    Opcio("ICCS.PLC.MYSQL.JELSZO", QStringLiteral("x"));
    TICCS_Parameterek p;
    p.Betoltes();
    EXPECT_TRUE(p.Gepek.isEmpty());
    EXPECT_TRUE(p.MySQL_Felhasznalo.isEmpty());
    EXPECT_TRUE(p.MySQL_Jelszo.isEmpty());
    EXPECT_EQ(iccs_parameterek::ICCS_Opcio_Olvasas(QStringLiteral("ICCS.NINCS")), QString());
}

}  // namespace

}  // namespace test_iccs_parameterek
