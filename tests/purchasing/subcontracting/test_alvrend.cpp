// Subcontract orders on the test server: the copy rules, the state routine
// and its history, new and copied letters saved as versions (a saved letter
// never changes), the deletion of a letter with its rows, the deletion of an
// incoming delivery, the pallet sheets, the invoice line values, a failure
// at every statement of each write leaving every table as it was, and the
// network link against the loopback stand-in of the print-shop network.

#include "purchasing/subcontracting/alvfo.h"
#include "purchasing/subcontracting/alvmegr.h"
#include "purchasing/subcontracting/beszallitasinfo.h"
#include "purchasing/subcontracting/bszamlalista.h"

#include "costing/engine/gyekdatamodule.h"
#include "dispatch/dispatchinit.h"
#include "framework/szolgaltatasok.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "hooks/dispatchhooks.h"
#include "platform/core/datetime.h"
#include "platform/core/fmtbcd.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "platform/db/pgaftercommit.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "platform/gui/dialogs.h"
#include "purchasing/merchant/purchasinginit.h"
#include "purchasing/rfq/tvxconuzenet.h"
#include "tests/stock/keszletinvariansok.h"
#include "tests/support/businesssuite.h"
#include "tests/support/qtprinters.h"
#include "tests/support/httpsserver.h"
#include "ui/guidatamodule.h"

#include <QCryptographicHash>

#include <random>

#include <gtest/gtest.h>
#include "platform/core/utf8.h"

namespace test_alvrend {

namespace {

// Sets up a single order, 30, that already has a history: state 30, version 4, a token, quantities
// handed over and received, and both dates. Copies and letters can so be checked for what they
// take over and what they reset.
class Alvrend : public tvxtest::BusinessSuite {
protected:
    void SetUp() override
    {
        // The ordered quantity 499.6 is there to show the rounding to 500 in a letter. The
        // sequence is set to 100, so a copied order can be told from the seeded one by its key.
        // "RaklapMozgas" is quoted because PostgreSQL would otherwise fold the name to lower case.
        Db().Exec(L("truncate alvrend, alvmegr, alval, alvar, alvparamtag, beszallito, beszallital, autolog, szallit,"
                    " \"RaklapMozgas\", raklapleltar, tvxcon, bszamfo, bszamal restart identity cascade;"
                    " delete from taska; delete from partner; delete from nev;"
                    "insert into partner (code, company, zip, city, street, qc_nyomdakod) values"
                    " (5, 'Kötő & Társa <Bt>', '1111', 'Budapest', 'Fő utca 1.', ''),"
                    " (6, 'Stanc Kft.', '6720', 'Szeged', 'Ipar u. 3.', null);"
                    "insert into nev (kod, partner, nev, email) values (51, 5, 'Kiss Anna', 'anna@koto.hu'),"
                    " (61, 6, 'Nagy Béla', 'bela@stanc.hu');"
                    "insert into taska (szam, taskaszam, cim, partner, ceg) values (900, 'T-2026/15', 'Katalógus', 5, 2);"
                    "insert into alvrend (kod, taska, partner, nev, megnevezes, atadott, atadottme, igenyelt,"
                    " igenyeltme, ar, ft, allapot, verzio, alvrend_token, tenyatadott, beerkezett, atadasidod,"
                    " atadasido, hataridod, hatarido, megjegyzes) values"
                    " (30, 'T-2026/15', 5, 51, 'Cérnafűzés', 1000, 'ív', 499.6, 'db', 120, 'Ft/db', 30, 4, 'régi',"
                    " 1000, 500, '2026-12-12', '10:00', '2026-12-20', '14:00', '<P>Gondosan</P>');"
                    "select setval('alvrend_kod_seq', 100);"));
        GyekDataModule::AdmParam.alvstart = L("Kérjük az alábbi munka elvégzését.");
        // The placeholder appears once in lower and once in upper case, and both have to be
        // replaced by the job number.
        GyekDataModule::AdmParam.alvend = L("A <taskaszam> számú munkához. <TASKASZAM>");
    }
    static QString E(const QString& Sql) { return Db().QueryValue(Sql); }
    // One checksum per saved letter, with its rows.
    static QString Levelek()
    {
        // Gives "key:checksum" for each letter in key order, separated by blanks. A later letter
        // is added at the end, so the earlier text stays a prefix of the new one. The inner
        // coalesce matters for a letter without rows: string_agg gives null there, and null would
        // swallow the whole concatenation.
        return E(L("select coalesce(string_agg(m.kod || ':' || md5(m::text || coalesce((select string_agg(a::text, ','"
                   " order by id) from alval a where a.kod = m.kod), '') || coalesce((select string_agg(a::text, ','"
                   " order by id) from alvar a where a.kod = m.kod), '') || coalesce((select string_agg(a::text, ','"
                   " order by id) from alvparamtag a where a.kod = m.kod), '')), ' ' order by m.kod), '')"
                   " from alvmegr m"));
    }
    // Appends and posts one row in the client dataset. It reaches the database only when the
    // letter is saved with Mentes.
    static void Sor(TClientDataSet* d, std::initializer_list<std::pair<const char*, QVariant>> Ertekek)
    {
        d->Append();
        for (const auto& [n, v] : Ertekek)
            d->FieldByName(QString::fromLatin1(n))->SetValue(v);
        d->Post();
    }
    // A letter of order 30 with one row of each kind, saved.
    static int MentettLevel()
    {
        // Each call also raises the version of order 30 by one, so after one call it stands at 5
        // and after two at 6. Tests that expect an order version count these calls.
        TAlvMegrLevel l;
        l.UjLevel(30, 5, 51, 900);
        Sor(l.tAlvAl, {{"pld", 300}, {"ceg", L("Vevő & Fia")}, {"varos", L("Budapest")}});
        Sor(l.TAlvAr, {{"nev", L("Fóliázás")}, {"mennyiseg", 1}, {"ar", 12}});
        Sor(l.Alvparamtag, {{"tipus", L("Belív")}, {"tagoldal", 96}});
        return l.Mentes();
    }

    tvxtest::TInstallationScope FNyomda{100};
    tvxtest::TUserScope FUser{42, L("Teszt Elek")};
    tvxtest::TKonstansScope FKonstans;
};

TEST_F(Alvrend, CopyKeepsOrOverridesTheSubcontractorAndStartsUnsentUnlinked)
{
    // For partner and contact -1 keeps the source's value, while 0 is stored as 0; an empty job
    // number keeps the job. T-2026/16 is not among the seeded jobs, so the number is taken over as
    // given.
    struct TEset {
        int Partner, Nev;
        const char* Taska;
        const char* Vart;   // taska/partner/nev/allapot/verzio/token/tenyatadott/beerkezett/megnevezes
    } esetek[] = {
        {-1, -1, "", "T-2026/15/5/51/0/0//1000.00/500.00/Cérnafűzés"},
        {6, 61, "", "T-2026/15/6/61/0/0//1000.00/500.00/Cérnafűzés"},
        {-1, -1, "T-2026/16", "T-2026/16/5/51/0/0//1000.00/500.00/Cérnafűzés"},
        {0, 0, "", "T-2026/15/0/0/0/0//1000.00/500.00/Cérnafűzés"},
    };
    for (const TEset& e : esetek) {
        SCOPED_TRACE(testing::Message() << e.Partner << "/" << e.Nev << "/" << e.Taska);
        int uj = 0;
        ASSERT_TRUE(AlvMegr::AlvrendMasolas(30, e.Partner, e.Nev, L(e.Taska), uj));
        EXPECT_GT(uj, 100);
        // concat_ws leaves out nulls, so a missing token is turned into an empty string to keep
        // its place, seen as the double slash. State and version drop from 30 and 4 to 0, while
        // the quantities 1000 and 500 stay.
        EXPECT_EQ(E(QStringLiteral("select concat_ws('/', taska, partner, nev, allapot, verzio, coalesce(alvrend_token,"
                                   " ''), tenyatadott, beerkezett, megnevezes) from alvrend where kod = %1")
                        .arg(uj)),
                  L(e.Vart));
    }
    TDialogScript s;
    s.Expect(L("A rendelés nem található!"), L("OK"), TDialogScript::Exact);
    // The odd start value shows that a failed copy does not write to its output parameter.
    int uj = -5;
    EXPECT_FALSE(AlvMegr::AlvrendMasolas(77, -1, -1, QString(), uj));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(uj, -5);
    // The source and four copies; the failed call added no order.
    EXPECT_EQ(E("select count(*) from alvrend"), "5");
}

TEST_F(Alvrend, EveryStateChangeWritesOneHistoryRowOfItsUser)
{
    for (int allapot : {AlvFo::AllapotMegrendelve, AlvFo::AllapotTorolt, AlvFo::AllapotLezart})
        AlvFo::AlvrendAllapotBeallitas(30, allapot);
    AlvFo::AlvrendAllapotBeallitas(77, AlvFo::AllapotTorolt);   // no such order: no history either
    EXPECT_EQ(E("select allapot from alvrend where kod = 30"), "99");
    // One row for each of the three changes, with the user of the scope above. The call for order
    // 77 changed no order and so left no row.
    EXPECT_EQ(E("select string_agg(concat_ws('/', tipus, kod, allapot, userkod), ' ' order by id) from autolog"),
              "13/30/10/42 13/30/90/42 13/30/99/42");
    // A failure of the history row leaves the state as it was.
    SetStatementHook(Conn(), [](const QString& Sql) {
        // The hook sees the text of each statement and fails the history insert. The state change
        // belongs to the same unit of work, so it has to be undone with it.
        if (Sql.contains(QLatin1String("insert into autolog")))
            throw Exception(L("nincs napló"));
    });
    EXPECT_THROW(AlvFo::AlvrendAllapotBeallitas(30, AlvFo::AllapotUj), Exception);
    SetStatementHook(Conn(), nullptr);
    // Still state 99 and three history rows, as before the failed call.
    EXPECT_EQ(E("select allapot || '/' || (select count(*) from autolog) from alvrend where kod = 30"), "99/3");
}

TEST_F(Alvrend, NewLetterTakesTheOrderAndTheTemplatesAndSavesAsTheNextVersion)
{
    // The same letter object is used twice in this test: once for the order with its dates and
    // again at the end for the order without them.
    TAlvMegrLevel l;
    l.UjLevel(30, 5, 51, 900);
    TDataSet* m = l.Alvmeg;
    const auto f = [m](const char* n) { return m->FieldByName(QString::fromLatin1(n))->AsString(); };
    // The letter starts at version 1 although the order stands at 4; the two counters are
    // separate.
    EXPECT_EQ(f("verzio"), "1");
    EXPECT_EQ(f("alvrend") + "/" + f("rendkod") + "/" + f("taska") + "/" + f("ceg"), "30/30/900/2");
    EXPECT_EQ(f("alvceg") + "|" + f("alvirszam") + "|" + f("alvvaros") + "|" + f("alvutca"),
              L("Kötő & Társa <Bt>|1111|Budapest|Fő utca 1."));
    EXPECT_EQ(f("alvugyintezo") + "|" + f("email") + "|" + f("alairo"), L("Kiss Anna|anna@koto.hu|Teszt Elek"));
    EXPECT_EQ(f("muvelet") + "|" + f("munkapld") + "|" + f("rendeltegyseg") + "|" + f("atadottpld") + "|" +
                  f("atadottegyseg"),
              L("Cérnafűzés|500|db|1000|ív")) << "the ordered quantity as a whole number";
    EXPECT_EQ(f("cim"), L("Tsz.: T-2026/15. Katalógus"));
    EXPECT_EQ(f("felnem") + "|" + f("pluszegyseg"), L("szállítsák vissza|%"));
    EXPECT_EQ(f("fej"), GyekDataModule::AdmParam.alvstart);
    EXPECT_EQ(f("vege"), L("A T-2026/15 számú munkához. T-2026/15")) << "the placeholder in any case";
    // The stored dates appear in the Hungarian text form, and the field holds that text. Further
    // down the new deadline is therefore entered as text and comes back from the order as
    // 2026-12-24.
    EXPECT_EQ(f("atadasidod") + " " + f("atadasido") + "|" + f("hataridod") + " " + f("hatarido"),
              L("2026.12.12. 10:00|2026.12.20. 14:00"));
    // The order's note is HTML and is taken over unescaped, with a line break put before it.
    EXPECT_EQ(f("megjegyzes"), L("<BR><P>Gondosan</P>"));

    Sor(l.tAlvAl, {{"pld", 300}, {"ceg", L("Vevő & Fia")}});
    Sor(l.TAlvAr, {{"nev", L("Fóliázás")}, {"mennyiseg", 1}, {"ar", 12}});
    Sor(l.Alvparamtag, {{"tipus", L("Belív")}, {"tagoldal", 96}});
    // The changes are made in the dataset and posted before the save, which writes the letter and
    // its rows and then carries the values back to the order.
    m->Edit();
    m->FieldByName(L("hataridod"))->SetAsString(L("2026.12.24."));
    m->FieldByName(L("megjegyzes"))->SetAsString(L("<P>Új</P>"));
    m->Post();
    const int kod = l.Mentes();
    EXPECT_EQ(E(QStringLiteral("select concat_ws('/', alvrend, verzio, rendeltpld, munkapld) from alvmegr where kod = %1")
                    .arg(kod)),
              "30/1/500.00/500.00");
    // One row of each kind was added, and each has to be stored under the key of the new letter.
    EXPECT_EQ(E(QStringLiteral("select (select count(*) from alval where kod = %1) || '/' || (select count(*) from alvar"
                               " where kod = %1) || '/' || (select count(*) from alvparamtag where kod = %1)")
                    .arg(kod)),
              "1/1/1");
    // The order: one version more, the letter's dates and description.
    EXPECT_EQ(E("select concat_ws('/', verzio, atadasidod, hataridod, hatarido, megjegyzes, allapot) from alvrend"
                " where kod = 30"),
              L("5/2026-12-12/2026-12-24/14:00/<P>Új</P>/30"));

    // An order without dates: today for both.
    Db().Exec("update alvrend set atadasidod = null, hataridod = null where kod = 30");
    // With both dates of the order empty, the letter falls back to the current day for handing
    // over and for the deadline.
    l.UjLevel(30, 5, 51, 900);
    const QString ma = AlvMegr::DatumSzoveg(DateTimeToQDate(Date()));
    EXPECT_EQ(f("atadasidod") + "|" + f("hataridod"), ma + "|" + ma);
}

TEST_F(Alvrend, CopiedLetterIsANewVersionAndNoSavedLetterEverChanges)
{
    const int elso = MentettLevel();
    // Each row gives the partner, contact and version asked for, whether today's dates are wanted,
    // and the expected letter. The version decides the subject: 2 and above give "módosítás", 1
    // keeps the old subject. In the last row the partner is the source's own, so Kiss Anna stays
    // although contact 61 is passed.
    struct TEset {
        int Partner, Nev, Verzio;
        bool Datum;
        const char* Vart;   // partner/alvceg/alvugyintezo/verzio/targy/cim
    } esetek[] = {
        {-1, -1, 6, false, "5/Kötő & Társa <Bt>/Kiss Anna/6/módosítás/T:T-2026/15. Katalógus"},
        {6, 61, 1, true, "6/Stanc Kft./Nagy Béla/1//T:T-2026/15. Katalógus"},
        {5, 61, 2, false, "5/Kötő & Társa <Bt>/Kiss Anna/2/módosítás/T:T-2026/15. Katalógus"},
    };
    Db().Exec(QStringLiteral("update alvmegr set targy = 'ajánlat kérés'"));
    // The checksum is of the letters as saved: the subject above is a test's own change.
    const QString kiindulo = Levelek();
    // The first save raised the order from 4 to 5, and each saved copy adds one more: 6, 7, 8.
    // This does not depend on the versions 6, 1 and 2 asked for in the letters.
    int verzio = 5;
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Verzio);
        TAlvMegrLevel l;
        ASSERT_TRUE(l.Masolat(elso, 30, e.Partner, e.Datum, 900, e.Verzio, e.Nev));
        TDataSet* m = l.Alvmeg;
        const auto f = [m](const char* n) { return m->FieldByName(QString::fromLatin1(n))->AsString(); };
        // The subject is part of the comparison only from version 2 on. For version 1 the empty
        // string stands in its place, and the subject is checked separately below.
        const QString targy = e.Verzio >= 2 ? f("targy") : QString();
        EXPECT_EQ(f("partner") + "/" + f("alvceg") + "/" + f("alvugyintezo") + "/" + f("verzio") + "/" + targy + "/" +
                      f("cim"),
                  L(e.Vart));
        if (e.Verzio < 2) {
            EXPECT_EQ(f("targy"), L("ajánlat kérés")) << "version 1 keeps the source's subject";
        }
        const QString ma = AlvMegr::DatumSzoveg(DateTimeToQDate(Date()));
        // With Datum set the copy takes the current day, otherwise it keeps the source letter's
        // date.
        EXPECT_EQ(f("atadasidod") == ma, e.Datum);
        // Packs three counts into one number: 111 means exactly one row in each of the three
        // tables of the copy.
        EXPECT_EQ(l.tAlvAl->RecordCount() * 100 + l.TAlvAr->RecordCount() * 10 + l.Alvparamtag->RecordCount(), 111);
        const int kod = l.Mentes();
        EXPECT_GT(kod, elso);
        EXPECT_EQ(E("select verzio from alvrend where kod = 30").toInt(), ++verzio);
        // S1: the letters saved before are untouched.
        EXPECT_TRUE(Levelek().startsWith(kiindulo)) << Levelek().toStdString();
    }
    TAlvMegrLevel l;
    // A source letter that does not exist gives false.
    EXPECT_FALSE(l.Masolat(777, 30, -1, false, 900, 2, -1));
}

TEST_F(Alvrend, DeletingALetterTakesItsRowsAndLeavesTheOrder)
{
    // The two letters are saved in the order written, so elso has the lower key and comes first in
    // the checksum text.
    const int elso = MentettLevel(), masodik = MentettLevel();
    // Cuts off the first letter's entry and keeps the rest, which is what has to remain after the
    // first letter is deleted.
    const QString masodikLevel = Levelek().section(' ', 1);
    ASSERT_TRUE(AlvFo::LevelTorles(elso));
    // Collects the letter keys found in all three row tables. Only the second letter's key may be
    // left, so no row of the deleted one stays behind.
    EXPECT_EQ(E("select string_agg(distinct kod::text, ',') from (select kod from alval union all select kod from alvar"
                " union all select kod from alvparamtag) k"),
              QString::number(masodik));
    EXPECT_EQ(Levelek(), masodikLevel);
    EXPECT_EQ(E("select verzio || '/' || allapot from alvrend where kod = 30"), "6/30") << "not lowered by a deletion";

    // A failure is shown, and the letter stays with its rows.
    SetStatementHook(Conn(), [](const QString& Sql) {
        // The delete of the letter itself fails here. Rows that were already removed have to come
        // back, as the unchanged checksum at the end shows.
        if (Sql.contains(QLatin1String("delete from alvmegr")))
            throw Exception(L("zárolt sor"));
    });
    TDialogScript s;
    s.Expect(L("zárolt sor"), L("OK"));
    // The error does not leave the function: its text is shown in a message and the result is
    // false.
    EXPECT_FALSE(AlvFo::LevelTorles(masodik));
    SetStatementHook(Conn(), nullptr);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(Levelek(), masodikLevel);
}

class Beszallitas : public Alvrend {
protected:
    void SetUp() override
    {
        Alvrend::SetUp();
        DispatchInit::Initialization();
        // The received quantities 530 and 100 do not match the lines here. A test that checks the
        // sums through S2 first sets them to the lines' totals.
        Db().Exec(L("insert into alvrend (kod, taska, partner, megnevezes, igenyelt, beerkezett, allapot, kovetkezo)"
                    " values (31, 'T-2026/15', 6, 'Stancolás', 100, 100, 20, 'Kötészet');"
                    "update alvrend set igenyelt = 520, beerkezett = 530 where kod = 30;"
                    "insert into szallit (kod, taskaszam, tipus, rendkod, pld, okdb, ok) values"
                    " (71, 900, 3, 30, 520, 30, true), (72, 900, 3, 31, 100, 100, true);"
                    "insert into beszallito (szam, partner, kelt, raklap, visszaraklap, torolt) values"
                    " (1, 6, '2026-12-20', 3, 1, false);"
                    "insert into beszallital (kod, szam, rendkod, diszpokod, taska, nev, db, raklap, memo) values"
                    " (1, 1, 30, 71, 'T-2026/15', 'Katalógus belív', 10.5, 0, 'első'),"
                    " (2, 1, 31, 72, 'T-2026/15', 'Stancolt borító', 40, 2, 'második'),"
                    " (3, 1, 30, 71, 'T-2026/15', 'Katalógus borító', 20, 0, 'harmadik');"
                    "insert into raklapleltar (partner, db) values (6, 10);"));
    }
    // S2: every order's arrived quantity is the sum of its lines on deliveries not deleted.
    static QString S2()
    {
        // Counts the orders that break the rule, so "0" means it holds. A negative okdb in szallit
        // makes the condition true for each order, which gives a count above 0 whenever there are
        // orders.
        return E(L("select count(*) from alvrend r where r.beerkezett <> coalesce((select sum(l.db) from beszallital l"
                   " join beszallito b on b.szam = l.szam where l.rendkod = r.kod and not b.torolt), 0)"
                   " or exists (select 1 from szallit where okdb < 0)"));
    }
};

TEST_F(Beszallitas, DeletionTakesBackExactQuantitiesPalletsAndStates)
{
    // 10.5 + 20 = 30.5 for order 30 and 40 for order 31, so the rule holds before the deletion and
    // can be checked again after it.
    Db().Exec("update alvrend set beerkezett = 30.5 where kod = 30; update alvrend set beerkezett = 40 where kod = 31");
    EXPECT_EQ(S2(), "0");
    EXPECT_EQ(BeszallitasInfo::BeszallitasTorles(1), BeszallitasInfo::TTorlesEredmeny::Torolve);
    // Order 30 was complete (30) and is short now: back to 20; order 31 stays 20.
    EXPECT_EQ(E("select string_agg(concat_ws('/', kod, beerkezett, allapot), ' ' order by kod) from alvrend"),
              "30/0.00/20 31/0.00/20");
    // 30 - 10.5 - 20 stops at 0; a done instruction that is short again is reopened.
    EXPECT_EQ(E("select string_agg(concat_ws('/', kod, okdb, ok), ' ' order by kod) from szallit"),
              "71/0.00/f 72/60.00/f");
    // Order 30 has two lines on the delivery but gets a single history row, and so does
    // instruction 71. Order 31 gets none because its state was 20 already.
    EXPECT_EQ(E("select string_agg(concat_ws('/', tipus, kod, allapot), ' ' order by id) from autolog"),
              "13/30/20 7/71/20 7/72/20");
    // Both pallet movements are booked in reverse: the 3 pallets that came are taken out as -3,
    // the 1 that was given back returns as 1. The last number is the delivery.
    EXPECT_EQ(E("select string_agg(concat_ws('/', partner, db, mozgas, bizonylatszam), ' ' order by kod)"
                " from \"RaklapMozgas\""),
              "6/-3/1/1 6/1/2/1");
    // The partner's balance follows the two movements: 10 - 3 + 1 = 8.
    EXPECT_EQ(E("select db from raklapleltar where partner = 6"), "8");
    // The delivery is only marked as deleted; its three lines stay in the table.
    EXPECT_EQ(E("select torolt || '/' || (select count(*) from beszallital) from beszallito"), "true/3");
    EXPECT_EQ(S2(), "0");

    // Deleted once: not again, nothing moves.
    const auto elotte = keszletinvariansok::Ujjlenyomat(true);
    // A second call and an unknown number have different results, and neither of them may change a
    // table. The fingerprints before and after are compared for that.
    EXPECT_EQ(BeszallitasInfo::BeszallitasTorles(1), BeszallitasInfo::TTorlesEredmeny::MarTorolt);
    EXPECT_EQ(BeszallitasInfo::BeszallitasTorles(2), BeszallitasInfo::TTorlesEredmeny::Nincs);
    EXPECT_TRUE(keszletinvariansok::Eltero(elotte, keszletinvariansok::Ujjlenyomat(true)).isEmpty());
}

// What a deletion leaves in the orders, the instructions, the history, the
// pallet movements and the delivery head.
QString TorlesAllapot(TPgConnection* c)
{
    // Puts the outcome into one string, each table in a fixed order, so two ways of deletion can
    // be compared directly. The generated keys of the history and movement rows serve for sorting
    // only and are not printed: PostgreSQL does not give back sequence values on rollback, so they
    // would differ.
    return c
        ->QueryValue(L("select concat_ws(' | ', (select string_agg(concat_ws('/', kod, beerkezett, allapot), ' ' order"
                       " by kod) from alvrend), (select string_agg(concat_ws('/', kod, okdb, ok), ' ' order by kod) from"
                       " szallit), (select string_agg(concat_ws('/', tipus, kod, allapot, userkod), ' ' order by id) from"
                       " autolog), (select string_agg(concat_ws('/', partner, db, mozgas, bizonylatszam), ' ' order by"
                       " kod) from \"RaklapMozgas\"), (select string_agg(szam || '/' || torolt, ' ' order by szam) from"
                       " beszallito))"))
        .toString();
}

// Over random deliveries (lines on few orders and instructions, empty and
// negative quantities, lines of no order or instruction, orders complete,
// short and in other states, instructions done and open), the deletion by
// one statement a table leaves every table as the statements per line did.
TEST_F(Beszallitas, DeletionByOneStatementATableEqualsTheStatementsPerLine)
{
    // A fixed start value makes the same 40 rounds come up in each run, so the round number in a
    // failure message is enough to find the case again.
    std::mt19937 g(11917);
    // Gives a whole number from 0 to n - 1, so "v(4) == 0" is true in about one case out of four.
    const auto v = [&g](int n) { return int(g() % unsigned(n)); };
    for (int kor = 0; kor < 40; ++kor) {
        SCOPED_TRACE(kor);
        Db().Exec(L("delete from beszallital; delete from beszallito; delete from autolog; delete from szallit;"
                    " delete from \"RaklapMozgas\"; delete from alvrend where kod > 31"));
        QStringList sql;
        // Five orders, 30 to 34. The ordered quantity is sometimes null, the received one has
        // quarter steps up to 79.75, and the state is 20 or 30. The upsert is needed because
        // orders 30 and 31 survive the cleaning above.
        for (int k = 30; k < 35; ++k)
            sql << QStringLiteral("insert into alvrend (kod, taska, partner, megnevezes, igenyelt, beerkezett, allapot)"
                                  " values (%1, 'T-2026/15', 6, 'R', %2, %3, %4) on conflict (kod) do update set"
                                  " igenyelt = excluded.igenyelt, beerkezett = excluded.beerkezett, allapot ="
                                  " excluded.allapot")
                       .arg(k)
                       .arg(v(4) == 0 ? QStringLiteral("null") : QString::number(v(60)))
                       .arg(v(80) + 0.25 * v(4))
                       .arg(v(3) == 0 ? 20 : 30);
        // Four instructions, 70 to 73, whose finished quantity runs from -5 to 54, so some start
        // below zero.
        for (int k = 70; k < 74; ++k)
            sql << QStringLiteral("insert into szallit (kod, taskaszam, tipus, pld, okdb, ok) values (%1, 900, 3, %2,"
                                  " %3, %4)")
                       .arg(k)
                       .arg(v(5) == 0 ? QStringLiteral("null") : QString::number(v(50)))
                       .arg(v(60) - 5)
                       .arg(v(3) == 0 ? L("false") : L("true"));
        sql << L("insert into beszallito (szam, partner, kelt, raklap, visszaraklap, torolt) values (1, 6, '2026-12-20',"
                 " 2, 1, false)");
        // One to nine lines with falling keys 100, 93, 86 and so on, so the order of insertion is
        // the reverse of the key order in which the lines are worked off. Quantities run from -35
        // to 39.5 or are null.
        for (int i = 0, n = 1 + v(9); i < n; ++i)
            sql << QStringLiteral("insert into beszallital (kod, szam, rendkod, diszpokod, nev, db) values (%1, 1, %2,"
                                  " %3, 'L', %4)")
                       .arg(100 - 7 * i)
                       .arg(v(6) == 0 ? QStringLiteral("null") : QString::number(30 + v(5)))
                       .arg(v(6) == 0 ? QStringLiteral("null") : QString::number(70 + v(4)))
                       .arg(v(8) == 0 ? QStringLiteral("null") : QString::number(v(40) - (v(3) == 0 ? 35 : 0) + 0.5 * v(2)));
        Db().Exec(sql.join(u';'));
        QString vart;
        {
            // The statements per line, rolled back.
            TPgTransaction tr(Conn());
            // The lines are taken in key order, and that order matters because of the limit at 0
            // for the instructions.
            for (const QString& l : Db().QueryRows(L("select kod from beszallital where szam = 1 order by kod"))) {
                // RETURNING sees the row after the update, so the comparison uses the reduced
                // quantity. The result is the order's key if it was complete and is short now,
                // otherwise 0. With a null ordered quantity the condition is null, and the order
                // keeps its state.
                const QVariant vissza = Conn()->QueryValue(
                    L("with l as (select rendkod, db from beszallital where kod = $1), r as (update alvrend a set"
                      " beerkezett = a.beerkezett - coalesce(l.db, 0) from l where a.kod = l.rendkod returning a.kod,"
                      " a.allapot = 30 and a.igenyelt > a.beerkezett as vissza) select coalesce((select kod from r"
                      " where vissza), 0)"),
                    {l.toInt()});
                // After this the order is in state 20, so a further line of the same order no
                // longer meets the condition and writes no second history row.
                if (vissza.toInt() > 0)
                    AlvFo::AlvrendAllapotBeallitas(tr, vissza.toInt(), AlvFo::AllapotAtadva);
                // The limit at 0 applies after each line, not to the total. From 5, lines of 10
                // and -3 give 0 and then 3, while subtracting their sum 7 at once would give 0.
                // The single statement has to arrive at the same 3.
                const QVariant nyitas = Conn()->QueryValue(
                    L("with l as (select diszpokod, db from beszallital where kod = $1), s as (update szallit d set"
                      " okdb = greatest(d.okdb - coalesce(l.db, 0), 0) from l where d.kod = l.diszpokod returning"
                      " d.kod, d.ok and d.pld > d.okdb as nyit) select coalesce((select kod from s where nyit), 0)"),
                    {l.toInt()});
                if (nyitas.toInt() > 0) {
                    Conn()->ExecSQL(L("update szallit set ok = false where kod = $1"), {nyitas});
                    TervixCommonTools::AutologBeirasAktUser(7, nyitas.toInt(), 20);
                }
            }
            // The delivery is inserted with 2 pallets received and 1 returned, so the reverse
            // movements are -2 and 1, in the same order as the deletion books them.
            DispatchHooks.RaklapMozgasRogzitesProc(tr, 6, -2, 1, 1);
            DispatchHooks.RaklapMozgasRogzitesProc(tr, 6, 1, 2, 1);
            Conn()->ExecSQL(L("update beszallito set torolt = true where szam = 1"));
            // The result is read inside the transaction. The rollback then restores the starting
            // rows, so the real deletion below works on the same data.
            vart = TorlesAllapot(Conn());
            tr.Rollback();
        }
        EXPECT_EQ(BeszallitasInfo::BeszallitasTorles(1), BeszallitasInfo::TTorlesEredmeny::Torolve);
        EXPECT_EQ(TorlesAllapot(Conn()), vart);
    }
}

TEST_F(Beszallitas, AFailureAtEveryStatementOfEachWriteLeavesEveryTableAsItWas)
{
    // This letter is saved before any failure is injected. It is the source of the copy and later
    // the one to be deleted.
    const int level = MentettLevel();
    // Each operation has to return true when it succeeds and must be repeatable, since it is run
    // again for each failing statement. For this reason the copy builds a new letter object inside
    // the lambda.
    struct TEset {
        const char* Nev;
        std::function<bool()> Muvelet;
    } esetek[] = {
        {"letter save", [] { return MentettLevel() > 0; }},
        {"letter copy",
         [level] {
             TAlvMegrLevel l;
             return l.Masolat(level, 30, 6, true, 900, 7, 61) && l.Mentes() > 0;
         }},
        {"order copy",
         [] {
             int uj = 0;
             return AlvMegr::AlvrendMasolas(30, 6, 61, QString(), uj);
         }},
        {"delivery deletion",
         [] { return BeszallitasInfo::BeszallitasTorles(1) == BeszallitasInfo::TTorlesEredmeny::Torolve; }},
        {"state change",
         [] {
             // The state routine returns nothing, so success is reported by reaching the next
             // line.
             AlvFo::AlvrendAllapotBeallitas(31, AlvFo::AllapotLezart);
             return true;
         }},
    };
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Nev);
        // The returned number has to be above 0: with 0, no statement would have been tried and
        // the case would prove nothing.
        EXPECT_GT(keszletinvariansok::HibaMindenUtasitasnal(Conn(), e.Muvelet), 0);
    }
    // The letter deletion reports its failure and keeps the letter.
    TDialogScript s;
    s.Expect(L("injektált hiba"), L("OK"));
    EXPECT_GT(keszletinvariansok::HibaMindenUtasitasnal(Conn(), [level] { return AlvFo::LevelTorles(level); }), 0);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    // One letter saved at the start, one from the save and one from the copy make three; the
    // deletion takes one away. The failed attempts add none.
    EXPECT_EQ(E("select count(*) from alvmegr"), "2");
}

TEST_F(Beszallitas, PalletSheetsCountDownPerLine)
{
    // Writes each sheet as line:total/number:area, so the whole set can be compared in one string.
    const auto lapok = [](int Darab) {
        QStringList r;
        for (const auto& l : BeszallitasInfo::PalettaLapok(1, Darab))
            r << QString::number(l.Sor) + ":" + l.Szam + ":" + l.Terulet;
        return r.join(' ');
    };
    // Each of the three lines gets three sheets, numbered from the highest down. The area comes
    // from kovetkezo of the line's order, which is set for order 31 only, so just the middle line
    // shows "Kötészet".
    EXPECT_EQ(lapok(3), L("0:3/3: 0:3/2: 0:3/1: 1:3/3:Kötészet 1:3/2:Kötészet 1:3/1:Kötészet 2:3/3: 2:3/2: 2:3/1:"));
    // Count 0: the first line's pallets (none): one sheet per line.
    EXPECT_EQ(lapok(0), L("0:0/0: 1:0/0:Kötészet 2:0/0:"));
    Db().Exec("update beszallital set raklap = 2 where kod = 1");
    // The first line's 2 pallets now count for all lines: the third, which has 0 itself, gets two
    // sheets as well.
    EXPECT_EQ(lapok(0), L("0:2/2: 0:2/1: 1:2/2:Kötészet 1:2/1:Kötészet 2:2/2: 2:2/1:"));
    const auto l = BeszallitasInfo::PalettaLapok(1, 1);
    ASSERT_EQ(l.size(), 3);
    // Index 1 is the second line because a count of 1 gives exactly one sheet per line.
    EXPECT_EQ(l[1].Nev + "|" + l[1].Memo, L("Stancolt borító|második"));
    EXPECT_TRUE(BeszallitasInfo::PalettaLapok(99, 3).isEmpty());
}

TEST(BejovoSzamla, LineValueTakesTheExactRateAndRoundsOnce)
{
    // Parses the numbers from text into exact decimals. Going through a double would bring in
    // binary fractions, and a tie such as 7.5 could then round the wrong way in other cases.
    const auto b = [](const char* s) {
        TBcd v;
        EXPECT_TRUE(TBcd::TryFromText(QByteArrayView(s), v));
        return v;
    };
    // The product of price, quantity and rate is rounded to whole forints once, at the end.
    // 12.3456 × 100 = 1234.56 gives 1235; rounding the price first would give 1200. A negative
    // line keeps its sign.
    struct {
        const char *Ar, *Db, *Arfolyam;
        qint64 Vart;
    } esetek[] = {
        {"10", "1", "395.6", 3956},          // the rate taken as 396 would give 3960
        {"2.5", "3", "1", 8},                // 7.5: ties to even
        {"1.25", "2", "395.61", 989},        // 989.025
        {"12.3456", "100", "1", 1235},       // a forint line: its net value
        {"-10", "1", "395.6", -3956},
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.Ar);
        EXPECT_EQ(BszamlaLista::SorErtek(b(e.Ar), b(e.Db), b(e.Arfolyam)), e.Vart);
    }
}

TEST_F(Alvrend, InvoiceLinesOfAnOrderComeByInvoiceNumber)
{
    Db().Exec(L("insert into bszamfo (kod, szamlaszam, nev, arfolyam) values (1, 'B-2', 'Kötő', 395.6),"
                " (2, 'A-1', 'Kötő', 1);"
                "insert into bszamal (kod, bszamfo, taska, nev, db, netto, adattipus, adat) values"
                " (1, 1, 'T-2026/15', 'fűzés', 1, 10, 2, 30), (2, 2, 'T-2026/15', 'stanc', 3, 2.5, 2, 30),"
                " (3, 2, 'T-2026/15', 'más', 1, 1, 0, 30), (4, 2, 'T-9', 'más rendelés', 1, 1, 2, 31);"));
    // With true the query filters by order and takes the parameter rendkod; with false it filters
    // by job and takes taskaszam.
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, BszamlaLista::ListaSQL(true)));
    q->ParamByName(L("rendkod"))->SetAsInteger(30);
    q->Open();
    QStringList r;
    for (; !q->Eof(); q->Next())
        r << q->FieldByName(L("szamlaszam"))->AsString() + ":" + q->FieldByName(L("nev1"))->AsString() + ":" +
                 QString::number(BszamlaLista::SorErtek(q->FieldByName(L("ear"))->AsBCD(),
                                                        q->FieldByName(L("db"))->AsBCD(),
                                                        q->FieldByName(L("arfolyam"))->AsBCD()));
    // Invoice A-1 comes first although its key is higher. The values are 2.5 × 3 × 1 = 7.5,
    // rounded to 8, and 10 × 1 × 395.6 = 3956.
    EXPECT_EQ(r.join(' '), L("A-1:stanc:8 B-2:fűzés:3956"));
    std::unique_ptr<TTervixQuery> t(CreateTervixQuery(nullptr, BszamlaLista::ListaSQL(false)));
    t->ParamByName(L("taskaszam"))->SetAsString(L("T-2026/15"));
    t->Open();
    EXPECT_EQ(t->RecordCount(), 3);
}

// ------------------------------------------------------------ network link

const char* const Salt = "0123456789abcdef0123456789abcdef0";

// Gives the hash as lower-case hex digits, the form in which the token stands in the address and
// in the tables.
QByteArray Md5(const QByteArray& s) { return QCryptographicHash::hash(s, QCryptographicHash::Md5).toHex(); }

// Runs the order data against a local HTTPS server in place of the network. The server checks the
// token of each call, so a wrongly built one fails like a refused call.
class AlvrendHalozat : public Alvrend {
protected:
    tvxtest::THttpsServer FServer;
    // Read by the handler at each call, so a test can turn refusal on and off between two sends.
    bool FElutasit = false;

    void SetUp() override
    {
        Alvrend::SetUp();
        // The stand-in recomputes the token of every call:
        // /connection/1/common/felad/<own>/<row>/<operation>/<token>.
        FServer.Handle("GET", "*", [this](const tvxtest::THttpsRequest& r) {
            // The path starts with a slash, so part 0 is empty and a full address splits into nine
            // parts. Parts 5, 6 and 7 are the own code, the row and the operation, part 8 is the
            // token over them.
            const QList<QByteArray> p = r.Path.split('/');
            if (p.size() != 9 || p[3] != "common" || p.last() != Md5(p[5] + p[6] + p[7] + Salt))
                return tvxtest::THttpsReply::Text(401, "hibás token");
            if (FElutasit)
                return tvxtest::THttpsReply::Text(500, "{\"message\":\"Nem elérhető\"}", "application/json");
            return tvxtest::THttpsReply::Text(200, "{}", "application/json");
        });
        TTvxConBeallitas b;
        b.Url = FServer.Url(QString());
        b.Salt = Salt;
        b.CaFile = tvxtest::TTestCa::Default().CaFile();
        b.ConnectTimeoutMs = 5000;
        b.TimeoutMs = 5000;
        TvxConUzenet::Beallitas = b;
        // Marks the settings as loaded, so the ones assigned here stay in use. They point to the
        // local server and accept its test certificate authority.
        TvxConUzenet::BeallitasBetoltve = true;
        PurchasingInit::Initialization();
        // The codes 1 and 1303 and the order keys 3031 and 1 are chosen together so that the two
        // orders get the same token. Letter 504 belongs to order 30, whose partner has an empty
        // network code.
        Db().Exec(L("insert into partner (code, company, qc_nyomdakod) values (7, 'Egyes Nyomda', '1'),"
                    " (8, 'Másik Nyomda', '1303');"
                    "insert into alvrend (kod, taska, partner, megnevezes) values (3031, 'T-2026/15', 7, 'Fóliázás'),"
                    " (1, 'T-2026/15', 8, 'Stancolás');"
                    "insert into alvmegr (kod, alvrend, rendkod, verzio, taska, targy) values"
                    " (501, 3031, '3031', 1, 900, ''), (502, 3031, '3031', 2, 900, 'módosítás'),"
                    " (503, 1, '1', 1, 900, ''), (504, 30, '30', 1, 900, '');"));
    }
    // The settings are static and would outlive the server they point to, so they no longer count
    // as loaded after the test.
    void TearDown() override { TvxConUzenet::BeallitasBetoltve = false; }
    // The posted rows: network code/operation/key, and the calls the stand-in took.
    static QString Sorok()
    {
        // Sorting by key lists the rows in the order in which they were posted.
        return E("select coalesce(string_agg(concat_ws('/', nyomdakod, muvelet, adat), ' ' order by kod), '')"
                 " from tvxcon");
    }
    QString Hivasok() const
    {
        // Takes the operation out of each address the server received, in the order of arrival.
        QStringList r;
        for (const auto& q : FServer.Requests())
            r << QString::fromLatin1(q.Path.split('/')[7]);
        return r.join(' ');
    }
};

TEST_F(AlvrendHalozat, OneOrderRecordPerOrderOneLetterRecordPerLetterAndCollidingTokensApart)
{
    QString t1, t2;
    // The token is built from code, operation and key written together without a separator: 1,
    // 303, 3031 and 1303, 303, 1 both give 13033031. This has to hold for the rest of the test to
    // mean anything.
    GuiDatamodule::TvxConToken(1, 303, 3031, t1);
    GuiDatamodule::TvxConToken(1303, 303, 1, t2);
    ASSERT_EQ(t1, t2) << "the two orders share their token";

    EXPECT_TRUE(AlvFo::CheckTvxConFeladas(3031, 501));
    EXPECT_TRUE(AlvFo::CheckTvxConFeladas(3031, 502));
    EXPECT_TRUE(AlvFo::CheckTvxConFeladas(1, 503));
    // The first letter of an order posts a 300 row for itself and a 303 row for the order; the
    // second letter adds only its 300. Order 1 still gets its own 303 row, so an existing row must
    // not be recognised by the token alone.
    EXPECT_EQ(Sorok(), "1/300/501 1/303/3031 1/300/502 1303/300/503 1303/303/1");
    EXPECT_EQ(Hivasok(), "300 303 300 300 303") << "every row reached the stand-in";
    // Each order holds the token of its own 303 row. The subquery may find only one such row per
    // order; a second one would make PostgreSQL raise an error.
    EXPECT_EQ(E("select string_agg(kod || ':' || (alvrend_token = (select token from tvxcon t where t.muvelet = 303"
                " and t.adat = alvrend.kod)), ' ' order by kod) from alvrend where kod in (1, 3031)"),
              "1:true 3031:true");
    EXPECT_EQ(E("select megjegyzes from tvxcon where adat = 502"), L("3031. megrendelés (T:T-2026/15 Katalógus)"
                                                                       " módosítás (2. verzió)"));

    // A subcontractor without network code: no token, no rows.
    EXPECT_FALSE(AlvFo::CheckTvxConFeladas(30, 504));
    // The order keeps the token it had before, as no new one is written for a partner outside the
    // network.
    EXPECT_EQ(E("select coalesce(alvrend_token, '-') from alvrend where kod = 30"), "régi");
    EXPECT_EQ(E("select count(*) from tvxcon"), "5");
}

TEST_F(AlvrendHalozat, AFailedSendKeepsRowsAndTokenAndTheNextCheckPostsNothingTwice)
{
    FElutasit = true;
    TDialogScript s;
    // Two rows are sent, one for the letter and one for the order, so the server's message comes
    // up twice.
    s.Expect(L("Nem elérhető"), L("OK")).Expect(L("Nem elérhető"), L("OK"));
    // The result is true even though both sends fail: the rows have been posted, and the failure
    // is only reported.
    EXPECT_TRUE(AlvFo::CheckTvxConFeladas(3031, 501));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(Sorok(), "1/300/501 1/303/3031");
    // The token is on the order although nothing was accepted, built from code 1, operation 303
    // and key 3031.
    EXPECT_EQ(E("select alvrend_token from alvrend where kod = 3031"),
              QString::fromLatin1(Md5(QByteArray("13033031") + Salt)));

    FElutasit = false;
    EXPECT_TRUE(AlvFo::CheckTvxConFeladas(3031, 502));
    // The server accepts calls again, and the second letter adds only its own row. The order's 303
    // row from the failed attempt is found and not posted a second time.
    EXPECT_EQ(Sorok(), "1/300/501 1/303/3031 1/300/502");
}

}  // namespace

}  // namespace test_alvrend
