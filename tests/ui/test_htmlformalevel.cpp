// The form-letter log on the test server, the feature switch and the subject option.
#include "ui/htmlformalevel.h"

#include "framework/tervix_zarolasok.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixopciotabla.h"
#include "framework/tervixquery.h"
#include "platform/db/pgconnection.h"
#include "tests/support/childtest.h"
#include "tests/support/businesssuite.h"

#include <gtest/gtest.h>

namespace test_htmlformalevel {

namespace {

// Tests built on this fixture reach the test server through Db() and start with both tables empty.
// The switch test further down does without it, because it touches no table.
class FormaLevel : public tvxtest::BusinessSuite {
protected:
    // Options are held in a global table once loaded, so it is dropped after each test; otherwise
    // the next test could see a subject that its own emptied tervixparams does not contain.
    void TearDown() override
    {
        FreeGlobalOpcioTabla();
    }
    // Emptying both tables is what allows the exact row list, the count of 0 and the empty default
    // subject expected below.
    tvxtest::TTruncateEachTest FEmpty{Db(), {QStringLiteral("html_formalevel_naplo"), QStringLiteral("tervixparams")}};
};

TEST_F(FormaLevel, OneRowPerLetterErrorOnlyWhenGiven)
{
    THTML_Formalevel_Parameterek p;
    p.Tipus_Kod = 501;
    p.Partner_Kod = 42;
    p.Cimzett_Ceg = QStringLiteral("Nyomda Kft.");
    p.Cimzett_Nev = QStringLiteral("Kovács Ödön");
    p.Cimzett_Email = QStringLiteral("odon@example.com");
    p.Targy = QStringLiteral("Elkészült a termék");
    p.Tartalom = QStringLiteral("<P>Tisztelt Kovács Ödön!</P>");
    p.Parameterek = QStringLiteral("TASKASZAM=T1\r\nCIMZETT=Kovács Ödön");
    p.Kikuldve = true;
    HTMLFormalevel::FormalevelNaplozas(p);
    // The same record is logged again with only the flag and the error text changed, so the two
    // rows may differ in just those two columns.
    p.Kikuldve = false;
    p.Hibauzenet = QStringLiteral("SMTP hiba: 550 ő");
    HTMLFormalevel::FormalevelNaplozas(p);
    // A null error text is turned into the word NULL, which tells it apart from an empty string.
    // The insert time varies, so it is only checked for being set, and ordering by id keeps the
    // rows in logging order.
    EXPECT_EQ(Db().QueryRows(QStringLiteral(
                  "select tipus_kod, partner_kod, cimzett_ceg, cimzett_nev, cimzett_email, targy, tartalom,"
                  " replace(parameterek, E'\\r\\n', '/'), kikuldve, coalesce(hibauzenet, 'NULL'), x_ins_date is not null"
                  " from html_formalevel_naplo order by id")),
              (QStringList{
                  QStringLiteral("501|42|Nyomda Kft.|Kovács Ödön|odon@example.com|Elkészült a termék|"
                                 "<P>Tisztelt Kovács Ödön!</P>|TASKASZAM=T1/CIMZETT=Kovács Ödön|t|NULL|t"),
                  QStringLiteral("501|42|Nyomda Kft.|Kovács Ödön|odon@example.com|Elkészült a termék|"
                                 "<P>Tisztelt Kovács Ödön!</P>|TASKASZAM=T1/CIMZETT=Kovács Ödön|f|SMTP hiba: 550 ő|t"),
              }));
}

TEST_F(FormaLevel, DatabaseErrorsReachTheCaller)
{
    // The temporary constraint makes the server reject the type code -1 set below, which gives a
    // real database error without breaking the connection.
    Db().Exec(QStringLiteral("alter table html_formalevel_naplo add constraint tmp_check check (tipus_kod > 0)"));
    THTML_Formalevel_Parameterek p;
    p.Tipus_Kod = -1;
    EXPECT_ANY_THROW(HTMLFormalevel::FormalevelNaplozas(p));
    // The constraint belongs to the table and would outlive the emptying of its rows, so it is
    // dropped here. EXPECT above, unlike ASSERT, lets this line run even when nothing was thrown.
    Db().Exec(QStringLiteral("alter table html_formalevel_naplo drop constraint tmp_check"));
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select count(*) from html_formalevel_naplo")), "0");
}

TEST_F(FormaLevel, SubjectFromTheOptionEmptyByDefault)
{
    // A non-empty starting value proves that loading overwrites the field with an empty string
    // instead of leaving it alone.
    TTermeke_Elkeszult_Parameterek p{QStringLiteral("régi")};
    HTMLFormalevel::TermekeElkeszultParameterekBetoltese(p);
    EXPECT_EQ(p.Targy, "");
    // Without this the second load would still use the options read before the row was inserted.
    FreeGlobalOpcioTabla();
    Db().Exec(QStringLiteral("insert into tervixparams values ('TERMEKE_ELKESZULT_EMAIL_TARGY', 'Kész: {TASKASZAM}')"));
    HTMLFormalevel::TermekeElkeszultParameterekBetoltese(p);
    EXPECT_EQ(p.Targy, "Kész: {TASKASZAM}");
}

TEST(FormaLevelSwitch, InstallationAndSwitch)
{
    EXPECT_EQ(ZarolasObjektum(), GlobalZarolasObjektum());
    struct Case { int kod; bool withSwitch, on; };
    // Code 331 is on without the switch, 7 stays off even with it, and 998 and 999 depend on it.
    const Case cases[] = {{331, false, true}, {7, true, false}, {999, true, true}, {999, false, false}, {998, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kod);
        // The switch is a command line argument, so each case runs the disabled test in a process
        // of its own. The code and the expected answer travel in the environment variables KOD and
        // ON.
        tvxtest::TChildTest t("FormaLevelSwitch.DISABLED_Body");
        t.Env("KOD", QString::number(c.kod)).Env("ON", c.on ? "1" : "0");
        if (c.withSwitch)
            t.Args({"/html_formalevel"});
        const tvxtest::TChildResult r = t.Run();
        EXPECT_TRUE(r.Ok()) << r.Output.constData();
    }
}

TEST(FormaLevelSwitch, DISABLED_Body)
{
    // The DISABLED_ prefix keeps this body out of a normal run, where neither variable would be
    // set.
    TervixCommonTools::Nyomda.kod = qEnvironmentVariableIntValue("KOD");
    EXPECT_EQ(HTMLFormalevel::IsHTMLFormalevelBekapcsolva(), qgetenv("ON") == "1");
}

}  // namespace

}  // namespace test_htmlformalevel
