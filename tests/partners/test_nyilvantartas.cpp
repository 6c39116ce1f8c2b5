// The partner rows on the test server: the register list's bounds and order
// in the Hungarian collation, the save rules, the delete question, the
// restore check and the copy in one transaction.
#include "partners/partnerlista.h"
#include "partners/partnerrekord.h"

#include "tests/support/businesssuite.h"

#include "framework/tervixquery.h"
#include "platform/core/exceptions.h"
#include "platform/db/fields.h"
#include "platform/gui/dialogs.h"

#include <QFile>

namespace test_nyilvantartas {

namespace {

// Each test gets installation 7, user 950 and the listed tables emptied. tvxconceg, fajlok and
// parttip are not in that list, so a test that fills them deletes the rows itself.
class PartnerSorok : public tvxtest::BusinessSuite {
protected:
    tvxtest::TInstallationScope FNyomda{7};
    tvxtest::TUserScope FUser{950, QStringLiteral("Teszt Elek")};
    tvxtest::TTruncateEachTest FUres{Db(), {"partner", "nev", "partcimek", "parktg", "szamfo", "bszamfo", "ajanlat",
                                            "taska", "tervix_history"}};

    static void Seed(int N)
    {
        Db().ExecFile(QStringLiteral("tests/partners/partnerseed.sql"));
        Db().Exec(QStringLiteral("select tvx_partner_seed(%1)").arg(N));
    }
    // Walks the whole result and leaves the query at Eof, so a caller that wants field values
    // afterwards has to reopen or reposition it.
    static QStringList Nevek(TTervixQuery* q)
    {
        QStringList l;
        for (q->First(); !q->Eof(); q->Next())
            l << q->FieldByName(QStringLiteral("company"))->AsString();
        return l;
    }
};

TEST_F(PartnerSorok, ListHoldsAtMostHundredLiveRowsAtOrAfterTheTextInHungarianOrder)
{
    // 600 partners are well above the limit of 100, so the size check below shows that the list is
    // really cut.
    Seed(600);
    // The query is created without an owner, so the unique_ptr alone frees it.
    std::unique_ptr<TTervixQuery> q(PartnerLista::Letrehozas(nullptr));
    PartnerLista::Nyitas(q.get(), QStringLiteral("Kis"), 0, false);
    const QStringList nevek = Nevek(q.get());
    // An ASSERT, because front() below needs a list that is not empty.
    ASSERT_EQ(nevek.size(), 100);
    // the same hundred, computed by the server in the collation
    const QStringList vart = Db().QueryRows(QStringLiteral(
        "select company from partner where not x_aktiv and company collate \"hu-HU-x-icu\" >= 'Kis'"
        " order by company collate \"hu-HU-x-icu\", code limit 100"));
    // Compares the order as well as the contents; code breaks ties between equal names, so the
    // hundredth row is well defined.
    EXPECT_EQ(nevek, vart);
    EXPECT_TRUE(nevek.front().startsWith(QStringLiteral("Kis ")));
    // "Ö" sorts after "O" and before "P" in Hungarian, not after "Z" as in code points
    PartnerLista::Nyitas(q.get(), QStringLiteral("Ö"), 0, false);
    EXPECT_TRUE(Nevek(q.get()).front().startsWith(QStringLiteral("Öreg")));
    // Only 'Öreg' sorts before 'Pál' here, hence 1. By code points "Ö" comes after "P" and the
    // count would be 0, so this confirms that the server's collation is the Hungarian one.
    EXPECT_EQ(Db().QueryValue(QStringLiteral(
                  "select count(*) from (values ('Öreg'), ('Zsigmond'), ('Pál')) v(n)"
                  " where n collate \"hu-HU-x-icu\" < 'Pál'")),
              QStringLiteral("1"));

    // deleted partners only with "Minden partner"
    q->Close();
    // x_aktiv is true for a deleted partner, the reverse of what the name suggests; live rows are
    // selected with "not x_aktiv".
    const int torolt = Db().QueryValue(QStringLiteral("select min(code) from partner where x_aktiv")).toInt();
    const QString toroltNev = Db().QueryValue(QStringLiteral("select company from partner where code = %1").arg(torolt));
    // Searching for the deleted partner's own name puts the list's start where it would stand, so
    // only the deleted state can keep it out. Nyitas returns whether it found the requested code.
    EXPECT_FALSE(PartnerLista::Nyitas(q.get(), toroltNev, torolt, false));
    EXPECT_TRUE(PartnerLista::Nyitas(q.get(), QString(), torolt, true));
    EXPECT_EQ(q->FieldByName(QStringLiteral("company"))->AsString(), toroltNev) << "the list starts at the partner";
    // an empty search lists the first hundred by name
    PartnerLista::Nyitas(q.get(), QString(), 0, false);
    // Code 0 asks for no particular partner, so the list starts at the beginning of the alphabet.
    EXPECT_EQ(q->RecordCount(), 100);
    EXPECT_EQ(Nevek(q.get()).front(),
              Db().QueryValue(QStringLiteral("select company from partner where not x_aktiv"
                                             " order by company collate \"hu-HU-x-icu\", code limit 1")));
    // a quote in the typed text is a value, not SQL
    PartnerLista::Nyitas(q.get(), QStringLiteral("Zsz' or '1'='1"), 0, false);
    // Spliced into the statement, the text would add a condition that is true for every row and
    // the list would fill up. As a value it is only a name that no live partner sorts after.
    EXPECT_EQ(q->RecordCount(), 0);
}

TEST_F(PartnerSorok, ListCountsAttachmentsAndNamesTheLinkedNetworkCompany)
{
    // The last statement leaves company 5 as the only row of tvxconceg, whatever was there before.
    // Partner 1 is linked to it by sc_nyomdakod, and partner 2 has 0, which links to nothing.
    Db().Exec(QStringLiteral("insert into tvxconceg values (5, 'Hálózati Nyomda');"
                             "insert into partner (code, company, sc_nyomdakod) values (1, 'Alfa', 5), (2, 'Béta', 0);"
                             "insert into fajlok (kod, tipus, nev) values (1, 'PAR', 'a'), (1, 'PAR', 'b'), (1, 'TSK', 'c');"
                             "delete from tvxconceg where kod <> 5"));
    std::unique_ptr<TTervixQuery> q(PartnerLista::Letrehozas(nullptr));
    ASSERT_TRUE(PartnerLista::Nyitas(q.get(), QString(), 1, false));
    // Three attachments carry the code 1, but the 'TSK' one belongs to another kind of record, so
    // two are counted.
    EXPECT_EQ(q->FieldByName(QStringLiteral("fajlokdb"))->AsInteger(), 2);
    EXPECT_EQ(q->FieldByName(QStringLiteral("kapcsoltnev"))->AsString(), QStringLiteral("Hálózati Nyomda"));
    q->Next();
    // A partner without a linked company must stay in the list with a null name; a join that drops
    // unmatched rows would lose it.
    EXPECT_TRUE(q->FieldByName(QStringLiteral("kapcsoltnev"))->IsNull());
    Db().Exec(QStringLiteral("delete from tvxconceg; delete from fajlok"));
}

TEST_F(PartnerSorok, DeleteQuestionNamesWhatThePartnerHas)
{
    // Partner 1 gets an offer and an outgoing invoice, partner 2 an offer only, partner 3 a job
    // bag and an incoming invoice. Code 4 has no row at all.
    Db().Exec(QStringLiteral("insert into partner (code, company) values (1, 'Alfa'), (2, 'Béta'), (3, 'Gamma');"
                             "insert into ajanlat (partner) values (1), (2);"
                             "insert into szamfo (partner) values (1);"
                             "insert into taska (partner) values (3); insert into bszamfo (partner) values (3)"));
    // The items found are joined by commas in a fixed order, offers before outgoing invoices and
    // job bags before incoming ones. With nothing found, as for code 4, the shorter question is
    // used.
    EXPECT_EQ(PartnerRekord::TorlesKerdes(1).toStdString(),
              "A partnernek ajánlata, kimenő számlája van. Valóban töröltnek állítja?");
    EXPECT_EQ(PartnerRekord::TorlesKerdes(2).toStdString(), "A partnernek ajánlata van. Valóban töröltnek állítja?");
    EXPECT_EQ(PartnerRekord::TorlesKerdes(3).toStdString(),
              "A partnernek táskája, bejövő számlája van. Valóban töröltnek állítja?");
    EXPECT_EQ(PartnerRekord::TorlesKerdes(4).toStdString(), "Valóban töröltnek állítja a partnert?");

    std::unique_ptr<TTervixQuery> q(PartnerLista::Letrehozas(nullptr));
    ASSERT_TRUE(PartnerLista::Nyitas(q.get(), QString(), 1, false));
    {
        TDialogScript s;
        s.Expect(QStringLiteral("A partnernek ajánlata, kimenő számlája van. Valóban töröltnek állítja?"),
                 QStringLiteral("Nem"));
        // After "Nem" the method returns false and the save's own question never appears, which is
        // why the script expects a single dialog.
        EXPECT_FALSE(PartnerRekord::Torles(q.get()));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select x_aktiv from partner where code = 1")), QStringLiteral("f"));
    {
        TDialogScript s;
        // Only the beginning of the question is given: expected texts match in part unless
        // TDialogScript::Exact is passed.
        s.Expect(QStringLiteral("A partnernek ajánlata, kimenő számlája van."), QStringLiteral("Igen"));
        // Marking as deleted is saved like an ordinary edit, so the general modification question
        // follows the delete question.
        s.Expect(QStringLiteral("Valóban módosítja a partner adatait?"), QStringLiteral("Igen"));
        EXPECT_TRUE(PartnerRekord::Torles(q.get()));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // The boolean cast to text gives 'true', and 950 is the user set by the fixture, so one value
    // shows both the mark and who made it.
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select x_aktiv::text || x_del_user from partner where code = 1")),
              QStringLiteral("true950"));
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select count(*) from partner")), QStringLiteral("3"))
        << "no row is removed";
}

// The duplicate check compares the digits of domestic numbers, so a number
// stored as "12345678-2-41" is found for "12345678241".
TEST_F(PartnerSorok, RestoreCheckComparesDomesticTaxNumberDigits)
{
    // Rows 1 and 2 hold the same domestic number, with and without hyphens. Rows 3 and 4 hold the
    // same EU number, apart from one space. Rows 5 and 6 have no digits to compare.
    Db().Exec(QStringLiteral("insert into partner (code, company, adoszam, orszagtipus, x_aktiv) values"
                             " (1, 'Élő', '12345678-2-41', 0, false),"
                             " (2, 'Törölt', '12345678241', 0, true),"
                             " (3, 'EU', 'HU12345678', 1, true), (4, 'EU élő', 'HU 12345678', 1, false),"
                             " (5, 'Nincs adószám', '', 0, true), (6, 'Csak jelek', '--', 0, true)"));
    EXPECT_TRUE(PartnerRekord::VanIlyenAdoszam(2, QStringLiteral("12345678241"), 0));
    // Spaces are dropped like hyphens, so this also becomes 12345678241 and finds row 1.
    EXPECT_TRUE(PartnerRekord::VanIlyenAdoszam(2, QStringLiteral(" 12345678 2 41"), 0));
    // Only the last digit differs, 42 against 41, and that is enough to make it another number.
    EXPECT_FALSE(PartnerRekord::VanIlyenAdoszam(1, QStringLiteral("12345678-2-42"), 0));
    // The partner's own row holds exactly this text and does not count as a duplicate; row 4 has a
    // space after "HU", so its text differs.
    EXPECT_FALSE(PartnerRekord::VanIlyenAdoszam(3, QStringLiteral("HU12345678"), 1)) << "EU numbers compare the text";
    // Reduced to digits, "--" is empty, and an empty value would otherwise equal every other
    // number without digits.
    EXPECT_FALSE(PartnerRekord::VanIlyenAdoszam(6, QStringLiteral("--"), 0)) << "no digits, no duplicate";

    std::unique_ptr<TTervixQuery> q(PartnerLista::Letrehozas(nullptr));
    // Partner 2 is deleted, so the list has to be opened with deleted partners included to stand
    // on it.
    ASSERT_TRUE(PartnerLista::Nyitas(q.get(), QString(), 2, true));
    {
        TDialogScript s;
        // One script serves two calls. The first stops at the duplicate warning. The second passes
        // it and then needs two more answers, the restore question and the save's own question, in
        // that order.
        s.Expect(QStringLiteral("Már van ilyen adószámú partner! Folytatja?"), QStringLiteral("Nem"));
        EXPECT_FALSE(PartnerRekord::Visszaallitas(q.get()));
        s.Expect(QStringLiteral("Már van ilyen adószámú partner! Folytatja?"), QStringLiteral("Igen"));
        s.Expect(QStringLiteral("Újra aktívra állítja a partnert?"), QStringLiteral("Igen"));
        s.Expect(QStringLiteral("Valóban módosítja a partner adatait?"), QStringLiteral("Igen"));
        EXPECT_TRUE(PartnerRekord::Visszaallitas(q.get()));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select x_aktiv from partner where code = 2")), QStringLiteral("f"));

    // without a tax number: no duplicate check; family 114 refuses
    ASSERT_TRUE(PartnerLista::Nyitas(q.get(), QString(), 5, true));
    {
        TDialogScript s;
        // No duplicate warning is expected here, since partner 5's tax number is empty. The answer
        // "Nem" leaves the partner deleted, so the same row can be used for the next case.
        s.Expect(QStringLiteral("Újra aktívra állítja a partnert?"), QStringLiteral("Nem"));
        EXPECT_FALSE(PartnerRekord::Visszaallitas(q.get()));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // Replaces the fixture's installation 7 until the end of the test.
    tvxtest::TInstallationScope csalad114{10114};
    {
        TDialogScript s;
        // The same partner that was only asked about under installation 7 is now refused outright,
        // before any question is put.
        s.Expect(QStringLiteral("A partnernek nincs adószáma, nem állítható aktívra!"), QStringLiteral("OK"));
        EXPECT_FALSE(PartnerRekord::Visszaallitas(q.get()));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
}

TEST_F(PartnerSorok, SaveRulesCheckTheMailTrimTheTaxNumberAndWarn)
{
    Db().Exec(QStringLiteral("insert into partner (code, company, adoszam, orszagtipus) values (1, 'Alfa', '', 0)"));
    std::unique_ptr<TTervixQuery> q(PartnerLista::Letrehozas(nullptr));
    ASSERT_TRUE(PartnerLista::Nyitas(q.get(), QString(), 1, false));
    {
        TDialogScript s;
        q->Edit();
        q->FieldByName(QStringLiteral("email"))->SetAsString(QStringLiteral("valaki@pelda"));
        // The modification question comes first and the mail check second, so the script lists
        // them in that order.
        s.Expect(QStringLiteral("Valóban módosítja a partner adatait?"), QStringLiteral("Igen"));
        s.Expect(QStringLiteral("A partner email címe hibás: \"valaki@pelda\"!"), QStringLiteral("OK"), TDialogScript::Exact);
        // A failed rule stops Post with EAbort after its message has been shown, and nothing is
        // written.
        EXPECT_THROW(q->Post(), EAbort);
        EXPECT_EQ(q->State(), dsEdit) << "the row stays in edit";
        // The test goes on in the same edit without a second Edit(). An empty address passes the
        // mail check.
        q->FieldByName(QStringLiteral("email"))->SetAsString(QString());
        q->FieldByName(QStringLiteral("adoszam"))->SetAsString(QStringLiteral(" 12345678-4-41 "));
        s.Expect(QStringLiteral("Valóban módosítja a partner adatait?"), QStringLiteral("Igen"));
        // The digit between the hyphens is 4, which brings up a reminder about the missing group
        // tax number. It is a warning only: the row is saved after "OK".
        s.Expect(QStringLiteral("Az adószám 4-es adókódú. Nincs megadva az 5-ös adókódú csoport adószám!"),
                 QStringLiteral("OK"));
        q->Post();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // The blanks around the tax number are gone, and the price list is 1 although the test never
    // set it.
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select adoszam || '|' || karuarlista from partner where code = 1")),
              QStringLiteral("12345678-4-41|1"));
    {
        TDialogScript s;
        q->Edit();
        q->FieldByName(QStringLiteral("company"))->SetAsString(QStringLiteral("Másik"));
        s.Expect(QStringLiteral("Valóban módosítja a partner adatait?"), QStringLiteral("Nem"));
        EXPECT_THROW(q->Post(), EAbort);
        // Differs from the failed mail check above: there the row stays open for correction, here
        // the user's refusal drops the edit.
        EXPECT_EQ(q->State(), dsBrowse) << "a declined change is cancelled";
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // an inserted partner's blanks are offered for trimming; an edited one's name is left
    PartnerRekord::TMentes m;
    m.Uj = true;
    m.Company = QStringLiteral("\tBéta Kft. ");
    m.Adoszam = QStringLiteral(" 12345678-2-41 ");
    bool megszakitva = false;
    {
        TDialogScript s;
        // The name has a tab in front and a space behind; "Igen" removes both.
        s.Expect(QStringLiteral("A partner név elején vagy végén üres karakterek szerepelnek"), QStringLiteral("Igen"));
        EXPECT_TRUE(PartnerRekord::MentesEllenorzes(m, megszakitva));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(m.Company, QStringLiteral("Béta Kft."));
    EXPECT_EQ(m.Adoszam, QStringLiteral(" 12345678-2-41 ")) << "an inserted row's tax number is stored as typed";
    // installation 325 lists what is missing and saves
    tvxtest::TInstallationScope nyomda325{325};
    // The address, tax number and Ugyintezo are filled in, so only the four billing fields are
    // left to be reported.
    PartnerRekord::TMentes h;
    h.Uj = true;
    h.Company = QStringLiteral("Gamma");
    h.Zip = QStringLiteral("1117");
    h.City = QStringLiteral("Budapest");
    h.Street = QStringLiteral("Fő utca 1.");
    h.Adoszam = QStringLiteral("12345678-2-41");
    h.Ugyintezo = 3;
    {
        TDialogScript s;
        // Exact matters here: a partial match would also accept a message with further missing
        // items after the four.
        s.Expect(QStringLiteral("Nincs számlázási név\r\nNincs számlázási irányítószám\r\nNincs számlázási város\r\n"
                                "Nincs számlázási utca"),
                 QStringLiteral("OK"), TDialogScript::Exact);
        // The list of missing data only informs. The result is still true, so the caller may go on
        // with the save.
        EXPECT_TRUE(PartnerRekord::MentesEllenorzes(h, megszakitva));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
}

// A copy that fails at any step leaves no partial partner: the row, its
// contacts and its addresses are made in one transaction.
TEST_F(PartnerSorok, CopyWithAnInjectedFailureLeavesNoPartialPartner)
{
    Seed(3);
    // Two cost lines let the copy's order be checked, and the parttip row shows that types are
    // left behind.
    Db().Exec(QStringLiteral("insert into parktg (partner, nev, ft) values (1, 'Szállítás', 1500), (1, 'Csomagolás', 200);"
                             "insert into parttip (partner, tipus) values (1, 4)"));
    // Four row counts in one string, so a single comparison covers partners, contacts, addresses
    // and cost lines.
    const QString elotte = Db().QueryValue(QStringLiteral(
        "select (select count(*) from partner) || '/' || (select count(*) from nev) || '/' ||"
        " (select count(*) from partcimek) || '/' || (select count(*) from parktg)"));
    // The trigger makes each insert into parktg raise, so it has to come after the test's own cost
    // lines. The copy then breaks at that table.
    Db().Exec(QStringLiteral(
        "create function tvx_hiba() returns trigger language plpgsql as $$ begin raise exception 'beinjektált hiba'; end $$;"
        "create trigger tvx_hiba before insert on parktg for each row execute function tvx_hiba()"));
    EXPECT_THROW(PartnerRekord::Masolas(1, QStringLiteral("Teszt Elek")), Exception);
    // The trigger goes first because it depends on the function. Both must be gone before the
    // second copy, which has to succeed.
    Db().Exec(QStringLiteral("drop trigger tvx_hiba on parktg; drop function tvx_hiba()"));
    EXPECT_EQ(Db().QueryValue(QStringLiteral(
                  "select (select count(*) from partner) || '/' || (select count(*) from nev) || '/' ||"
                  " (select count(*) from partcimek) || '/' || (select count(*) from parktg)")),
              elotte);
    // The failed copy must also close its transaction; left open, it would take in whatever the
    // connection runs next.
    EXPECT_FALSE(Conn()->InTransaction());

    const int uj = PartnerRekord::Masolas(1, QStringLiteral("Teszt Elek"));
    // The copy's name is the source's with '*' added, and rogzitette is the user name passed to
    // Masolas.
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select (select company from partner where code = 1) || '*' ="
                                             " company and rogzitette = 'Teszt Elek' from partner where code = %1")
                                  .arg(uj)),
              QStringLiteral("t"));
    // Expected "2/1/Szállítás1500,Csomagolás200/0": two contacts, one address, the cost lines in
    // their original order by kod, and no types although the source has one.
    EXPECT_EQ(Db().QueryValue(QStringLiteral(
                  "select (select count(*) from nev where partner = %1) || '/' || (select count(*) from partcimek where"
                  " partner = %1) || '/' || (select string_agg(nev || ft, ',' order by kod) from parktg where partner ="
                  " %1) || '/' || (select count(*) from parttip where partner = %1)")
                  .arg(uj)),
              QStringLiteral("2/1/Szállítás1500,Csomagolás200/0"))
        << "contacts, addresses and cost lines copied; types not";
    // The source still has its two contacts, so they were copied and not moved over to the new
    // partner.
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select count(*) from nev where partner = 1")), QStringLiteral("2"));
    // parttip is outside the fixture's table list, so its row would stay for later tests.
    Db().Exec(QStringLiteral("delete from parttip"));
}


// A copy is saved as a new partner: the save rules refuse a bad e-mail
// with their text, default an empty price list and leave the registration
// time to the database.
TEST_F(PartnerSorok, ACopyRunsTheSaveRulesOfANewPartner)
{
    Seed(3);
    // Set by plain SQL, which bypasses the save rules; otherwise the bad address could not get
    // into the source row.
    Db().Exec(QStringLiteral("update partner set email = 'rossz cim', karuarlista = null,"
                             " rogzitve = '2020-01-01' where code = 1"));
    const QString elotte = Db().QueryValue(QStringLiteral("select count(*) from partner"));
    {
        TDialogScript s;
        // The mail message is the only dialog: a new partner is saved without the modification
        // question that an edit brings up.
        s.Expect(QStringLiteral("A partner email címe hibás: \"rossz cim\"!"), QStringLiteral("OK"));
        EXPECT_THROW(PartnerRekord::Masolas(1, QStringLiteral("Teszt Elek")), EAbort);
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select count(*) from partner")), elotte);
    // A refusal by the rules must end the transaction just as a database error does.
    EXPECT_FALSE(Conn()->InTransaction());

    Db().Exec(QStringLiteral("update partner set email = 'info@vevo.hu' where code = 1"));
    const int uj = PartnerRekord::Masolas(1, QStringLiteral("Teszt Elek"));
    // The source was registered in 2020, so a carried-over time would give 'f'. concat_ws skips
    // nulls, so an empty price list would show up as a missing "1|" at the front.
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select concat_ws('|', karuarlista, email, rogzitve > '2025-01-01')"
                                             " from partner where code = %1").arg(uj)),
              QStringLiteral("1|info@vevo.hu|t"));
}

}  // namespace

}  // namespace test_nyilvantartas
