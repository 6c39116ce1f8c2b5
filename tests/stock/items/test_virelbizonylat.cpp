// The customer-variant voucher module on the test server: numbering under
// the movement lock, packages written per line (new, partly and wholly
// issued, the issue half of a split), the checks before saving, the two-
// voucher transaction, the below-minimum message through the real message
// route, the article lock probe against a second connection, and every
// statement of a save failed in turn. The stock invariants of the variant
// (stock = its packages, each line = its line package) after each booking.
#include "stock/items/variant/virelbizonylatdm.h"

#include "stock/engine/virelbizonylatmodul.h"
#include "stock/items/stockitemsinit.h"

#include "communication/kommunikacioinit.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "platform/db/pgtransaction.h"
#include "platform/gui/dialogs.h"
#include "tests/stock/keszletinvariansok.h"
#include "tests/stock/items/virelfixture.h"
#include "tests/support/businesssuite.h"
#include "tests/support/raised.h"

#include <gtest/gtest.h>
#include "platform/core/utf8.h"

namespace test_virelbizonylat {

namespace {

const char* const Hiba = "A bizonylat rögzítése során hiba történt! A hibaüzenet: ";

// Each test starts from the same small master data: the listed tables are emptied, then SetUp
// fills in movements, stores, locations and two articles under fixed keys. Packages come from
// Bevet or from the voucher under test, so a test reads their keys back with a query instead of
// assuming them.
class VirelBizonylat_ : public virelteszt::ZarolasSuite<> {
protected:
    // The list has to cover the tables SetUp inserts into, because its rows carry fixed keys and
    // would collide with those of the previous test.
    tvxtest::TTruncateEachTest FUres{Db(), {"bizfo", "bizal", "bizal_csomag", "mozgas", "cikk", "cikk_egyseg",
                                            "egyseg_lokacio", "raktar", "cikkcsoport_mozgas_konyveles", "taska",
                                            "esemenyek", "esemenycimzett", "uzenet"}};
    tvxtest::TInstallationScope FNyomda{251};
    // User 950 is also the code the tests hand to Uj_Bizonylat, and the one the first test expects
    // in bizfo.userkod.
    tvxtest::TUserScope FUser{950, QStringLiteral("Teszt Elek")};

    // The tests lean on these values. keszletmod gives the direction: 1 brings stock in, -1 takes
    // it out, 0 moves it. Movement 1 starts at counter 7, so its first voucher is BE0007. Location
    // 3 lies in the external store, the other two in the internal one. Both articles start with
    // stock 0 and minimum 0, so no test begins below a minimum.
    void SetUp() override
    {
        Db().Exec("insert into mozgas (kod, keszletmod, nev, jel, sorszam, beszerzes) values"
                  " (1, 1, 'Bevételezés', 'BE', 7, true), (2, -1, 'Kiadás', 'KI', 1, false),"
                  " (3, 0, 'Áthelyezés', 'AT', 1, false), (4, 1, 'Csomag bontás be', 'CB', 1, false),"
                  " (5, 1, 'Tiltott', 'TI', 1, false);"
                  "update mozgas set tiltott = true where kod = 5;"
                  "insert into raktar (kod, nev, kulsos) values (1, 'Belső', false), (2, 'Külső', true);"
                  "insert into egyseg_lokacio (kod, nev, raktar_kod) values (1, 'A-01', 1), (2, 'B-01', 1), (3, 'K-01', 2);"
                  "insert into cikk (kod, cikkszam, nev, x, y, suly, szalirany, raktar, minimum, elszamar,"
                  " dodez_ertek_tipus) values (1, '100001', 'Címke 100x50', 100, 50, 80, 'H', 0, 0, 2, 10),"
                  " (2, '200002', 'Tekercs', 30, 40, 90, 'K', 0, 0, 0, 30)");
    }

    // Converts the value with toInt, so text that is not a number comes back as 0.
    static int Szam(const char* Sql) { return Db().QueryValue(L(Sql)).toInt(); }

    // A new line of the local table.
    static void Sor(Tdm_VirelBizonylat& m, int Cikk, double Menny, double Ertek, int Egyseg = -1, int Lokacio = 1,
                    QVariant Tol = QVariant(), QVariant Ig = QVariant())
    {
        // Egyseg -1 stands for a line without an existing package, for which an intake creates
        // one; any other value names the package to book on. Serials left out reach the fields as
        // an invalid QVariant and count as no serials.
        TDataSet* c = m.TetelDS();
        c->Append();
        c->FieldByName("CIKK")->SetAsInteger(Cikk);
        c->FieldByName("NEV")->SetAsString("x");
        // The quantity goes in as given, sign included: an issue is entered as a positive number
        // and the movement supplies the direction. The split test is the one that passes a
        // negative quantity.
        c->FieldByName("MENNYISEG")->SetAsFloat(Menny);
        c->FieldByName("ERTEK")->SetAsFloat(Ertek);
        c->FieldByName("egyseg_kod")->SetAsInteger(Egyseg);
        c->FieldByName("lokacio_kod")->SetAsInteger(Lokacio);
        c->FieldByName("sorsz_tol")->SetAsVariant(Tol);
        c->FieldByName("sorsz_ig")->SetAsVariant(Ig);
        c->Post();
    }

    static void Fej(Tdm_VirelBizonylat& m, const char* Mezo, const QVariant& Ertek)
    {
        TDataSet* f = m.FejDS();
        // The head may already be open for editing, from the new voucher or an earlier call, so
        // Edit is called only when it is not. The head is left unposted here, and no test posts it
        // before saving.
        if (f->State() != dsInsert && f->State() != dsEdit)
            f->Edit();
        f->FieldByName(QString::fromLatin1(Mezo))->SetAsVariant(Ertek);
    }

    // Books an intake of one package (quantity, serials) of article 1.
    static int Bevet(double Menny, QVariant Tol = QVariant(), QVariant Ig = QVariant(), int Cikk = 1)
    {
        // Saves a complete intake through a module of its own, with the delivery-note number set.
        // Each call commits one voucher and one package and moves the counter of movement 1 on by
        // one, so later counts of bizfo and of packages must include these.
        Tdm_VirelBizonylat m;
        m.Uj_Bizonylat(1, 950, false);
        Fej(m, "szallito", "SZ-1");
        Sor(m, Cikk, Menny, 5, -1, 1, Tol, Ig);
        // With -1, -1 and an empty text the caller names no parent package, supplier or delivery
        // note, and the package takes supplier and note from the head. The split test passes real
        // values here.
        m.Bizonylat_Mentese(true, -1, -1, QString());
        return m.Bizonylat_Kod();
    }

    // The variant's invariants: an article's stock is the sum of its
    // packages, each package within 0 and its initial quantity, a serial
    // range as long as its quantity.
    static QStringList Megsertesek()
    {
        // The left join keeps articles without packages in the result, and coalesce turns their
        // missing sum into 0, so such an article must have stock 0 as well.
        QStringList r = Db().QueryRows(
            "select 'stock ' || c.kod || ': ' || c.raktar || ' <> ' || coalesce(sum(e.mennyiseg), 0) from cikk c"
            " left join cikk_egyseg e on e.cikk_kod = c.kod group by c.kod, c.raktar"
            " having tervix_r4(c.raktar) <> tervix_r4(coalesce(sum(e.mennyiseg), 0))");
        // Comparing the two null tests catches a package with just one end of its range set. The
        // length is checked only where serials exist: 1031-1100 must hold 1100 - 1031 + 1 = 70. An
        // emptied package must therefore have lost its serials too.
        r += Db().QueryRows("select 'package ' || kod || ': ' || mennyiseg || '/' || eredeti_mennyiseg from cikk_egyseg"
                            " where mennyiseg < 0 or mennyiseg > eredeti_mennyiseg or (sorsz_tol is null) <> (sorsz_ig"
                            " is null) or (sorsz_tol is not null and sorsz_ig - sorsz_tol + 1 <> mennyiseg)");
        // Each violation is one readable text, so comparing with an empty list makes a failing
        // test print the packages and articles concerned.
        return r;
    }

    // Elotte is the stock taken with RaktarAllapot after the preparing intakes and before the
    // voucher under test is saved. Taken later, it would already contain the booking that is to be
    // checked.
    void Ellenoriz(int Bizfo, const std::map<int, double>& Elotte)
    {
        EXPECT_EQ(Megsertesek(), QStringList());
        EXPECT_EQ(keszletinvariansok::BizonylatMegsertesei(Bizfo, Elotte), QStringList());
    }
};

TEST_F(VirelBizonylat_, IntakeNumbersTheVoucherAndWritesOnePackagePerLine)
{
    const auto elotte = keszletinvariansok::RaktarAllapot();
    Tdm_VirelBizonylat m;
    m.Uj_Bizonylat(1, 950, false);
    // Read before the save, so that the key of the saved voucher can be compared with the one
    // promised for the new head.
    const int fej = m.FejDS()->FieldByName("kod")->AsInteger();
    EXPECT_GT(fej, 0) << "the head's key is known before it is posted";
    Fej(m, "szallito", "SZ-7");
    Fej(m, "partner", 12);
    Sor(m, 1, 30, 5, -1, 1, 1001, 1030);
    // 10.00004 must be stored as 10. Otherwise the quantity would no longer match the ten serials
    // 1031-1040, and the stock would not come to exactly 40.
    Sor(m, 1, 10.00004, 5, -1, 2, 1031, 1040);
    m.Bizonylat_Mentese(true, -1, -1, QString());
    EXPECT_EQ(m.Bizonylat_Kod(), fej);
    EXPECT_FALSE(GlobalPgConnection->InTransaction());
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select szam || ' ' || userkod || ' ' || tipus_egyseg || ' ' || storno"
                                             " from bizfo where kod = %1").arg(fej)),
              "BE0007 950 true false");
    // The number used is the counter's old value, and the counter then points to the next free
    // one: 7 is used, 8 is stored.
    EXPECT_EQ(Db().QueryValue("select sorszam from mozgas where kod = 1"), "8");
    // The join follows line to package through egyseg_kod and package line to line through
    // bizal_id, so a wrong link drops a row from the result. The price 2 in the line is the
    // article's elszamar; the 5 entered as the line's value appears in ubear below.
    EXPECT_EQ(Db().QueryRows("select e.cikk_kod || ' ' || e.lokacio_kod || ' ' || e.mennyiseg || '/' || e.eredeti_mennyiseg"
                             " || ' ' || e.sorsz_tol || '-' || e.sorsz_ig || ' ' || e.partner_kod || ' ' || e.szallitoszam"
                             " || ' | ' || b.mennyiseg || ' ' || b.elszamolo_ar || ' ' || bc.csomag_akt_menny || ' '"
                             " || bc.sorsz_tol || '-' || bc.sorsz_ig from cikk_egyseg e join bizal b on b.egyseg_kod = e.kod"
                             " join bizal_csomag bc on bc.bizal_id = b.id order by e.kod"),
              (QStringList{"1 1 30/30 1001-1030 12 SZ-7 | 30 2 30 1001-1030", "1 2 10/10 1031-1040 12 SZ-7 | 10 2 10 1031-1040"}));
    EXPECT_EQ(Db().QueryValue("select raktar || ' ' || ubear || ' ' || (ubed = current_date) from cikk where kod = 1"),
              "40 5 true");
    // The module now holds the saved voucher with its lines.
    EXPECT_EQ(m.q_BizAl()->RecordCount(), 2);
    Ellenoriz(fej, elotte);
}

TEST_F(VirelBizonylat_, TheNumberIsPaddedToFourDigitsAndNeverCut)
{
    // Three counters cover padding and overflow: 7 and 1 are filled up to 0007 and 0001, while
    // 12345 has more than four digits and must be kept whole.
    struct Eset { int Sorszam; const char* Szam; } esetek[] = {{7, "BE0007"}, {12345, "BE12345"}, {1, "BE0001"}};
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.Szam);
        // The counter is set afresh for each case, since the intake of the previous case has moved
        // it on.
        Db().Exec(QStringLiteral("update mozgas set sorszam = %1 where kod = 1").arg(e.Sorszam));
        const int fej = Bevet(1);
        EXPECT_EQ(Db().QueryValue(QStringLiteral("select szam from bizfo where kod = %1").arg(fej)), e.Szam);
        EXPECT_EQ(Db().QueryValue("select sorszam from mozgas where kod = 1").toInt(), e.Sorszam + 1);
    }
}

// The line package's key comes from its own sequence: an engine package
// line that already holds the key the new line's id would give is left alone.
TEST_F(VirelBizonylat_, LinePackageKeyIsASequenceKeyNotTheLineId)
{
    Db().Exec("select setval('bizal_id_seq', 499); insert into bizal_csomag (kod, bizal_id, csomag_kod, mennyiseg)"
              " values (500, 1, 1, 1); select setval('bizal_csomag_kod_seq', 600)");
    Bevet(3);
    EXPECT_EQ(Db().QueryRows("select bc.kod || ' ' || bc.bizal_id from bizal_csomag bc order by bc.kod"),
              (QStringList{"500 1", "601 500"}));
}

TEST_F(VirelBizonylat_, IssueTakesTheLowestSerialsAndLeavesTheRestInThePackage)
{
    // The package with the higher serials is booked first and also named first in the choice
    // below. Neither package key nor order of choice would put 1-5 in front, so the expected order
    // can only come from the serials.
    Bevet(100, 1001, 1100);
    Bevet(5, 1, 5);
    const int p1 = Szam("select kod from cikk_egyseg where sorsz_tol = 1001");
    const int p2 = Szam("select kod from cikk_egyseg where sorsz_tol = 1");
    const auto elotte = keszletinvariansok::RaktarAllapot();
    Tdm_VirelBizonylat m;
    m.Uj_Bizonylat(2, 950, false);
    double bemasolt = 0;
    ASSERT_TRUE(m.Kivalasztottak_Masolasa_a_TBizalba_2(-1, 35, 1, "Címke", 0, "ki", 2,
                                                      {QString::number(p1), QString::number(p2)}, bemasolt));
    EXPECT_DOUBLE_EQ(bemasolt, 35);
    // Ordered by serials: all of the 1-5 package, then 30 of 1001-1100.
    TDataSet* c = m.TetelDS();
    // Each text shows package, quantity and serials taken, then after the r what stays behind. Of
    // the 35 pieces, 5 empty the first package, leaving r0 and no range; the other 30 take
    // 1001-1030 and leave 70 pieces, 1031-1100.
    QStringList sorok;
    for (c->First(); !c->Eof(); c->Next())
        sorok << c->FieldByName("egyseg_kod")->AsString() + " " + c->FieldByName("MENNYISEG")->AsString() + " "
                     + c->FieldByName("sorsz_tol")->AsString() + "-" + c->FieldByName("sorsz_ig")->AsString() + " r"
                     + c->FieldByName("r_mennyiseg")->AsString() + " " + c->FieldByName("r_sorsz_tol")->AsString() + "-"
                     + c->FieldByName("r_sorsz_ig")->AsString() + " " + c->FieldByName("lokacio_nev")->AsString() + " "
                     + c->FieldByName("Cikkszam")->AsString();
    EXPECT_EQ(sorok, (QStringList{QStringLiteral("%1 5 1-5 r0 - A-01 100001").arg(p2),
                                  QStringLiteral("%1 30 1001-1030 r70 1031-1100 A-01 100001").arg(p1)}));
    // The loop has left the table on its last line, the one starting at 1001. DisplayText groups
    // the digits for the screen, while AsString in the loop above gives the plain number.
    EXPECT_EQ(c->FieldByName("sorsz_tol")->DisplayText(), "1 001");
    m.Bizonylat_Mentese(true, -1, -1, QString());
    // The concatenation is null when the serials are null, so coalesce shows none for the emptied
    // package. The package row itself stays, with quantity 0.
    EXPECT_EQ(Db().QueryRows("select kod || ' ' || mennyiseg || ' ' || coalesce(sorsz_tol || '-' || sorsz_ig, 'none')"
                             " from cikk_egyseg order by kod"),
              (QStringList{QStringLiteral("%1 70 1031-1100").arg(p1), QStringLiteral("%1 0 none").arg(p2)}));
    EXPECT_EQ(Db().QueryValue("select raktar from cikk where kod = 1"), "70");
    Ellenoriz(m.Bizonylat_Kod(), elotte);
}

TEST_F(VirelBizonylat_, CopyRefusesPackagesThatChangedSinceTheyWereChosen)
{
    // None of the refusals may leave lines behind, which the record count at the end checks for
    // all four attempts together. Two return false without a scripted dialog, one returns false
    // after a message, and one raises an error.
    Bevet(10);
    Tdm_VirelBizonylat m;
    m.Uj_Bizonylat(2, 950, false);
    double bemasolt = -1;
    EXPECT_FALSE(m.Kivalasztottak_Masolasa_a_TBizalba_2(1, 5, 1, "x", 0, "", 0, {"1"}, bemasolt)) << "incoming";
    EXPECT_FALSE(m.Kivalasztottak_Masolasa_a_TBizalba_2(-1, 5, 1, "x", 0, "", 0, {}, bemasolt)) << "nothing chosen";
    const QString p = Db().QueryValue("select kod from cikk_egyseg");
    {
        // One of the two codes exists and the other does not. The whole copy is refused; the
        // package that is still there is not copied alone.
        TDialogScript s;
        s.Expect(L("A kiválasztott tételek állapota megváltozott, egyesek közülük már nem átvehetőek!"), "OK",
                 TDialogScript::Exact);
        EXPECT_FALSE(m.Kivalasztottak_Masolasa_a_TBizalba_2(-1, 5, 1, "x", 0, "", 0, {p, "99999"}, bemasolt));
    }
    // A code that is not a number raises an error that quotes it, in contrast to the dialog for a
    // package that has vanished.
    EXPECT_EQ(tvxtest::RaisedMessage([&] { m.Kivalasztottak_Masolasa_a_TBizalba_2(-1, 5, 1, "x", 0, "", 0, {"1) or (1=1"}, bemasolt); }),
              L("Érvénytelen csomagkód: 1) or (1=1"));
    EXPECT_EQ(m.TetelDS()->RecordCount(), 0);
}

TEST_F(VirelBizonylat_, RelocationMovesThePackageWithoutChangingTheStock)
{
    Bevet(10);
    const QString p = Db().QueryValue("select kod from cikk_egyseg");
    const auto elotte = keszletinvariansok::RaktarAllapot();
    Tdm_VirelBizonylat m;
    m.Uj_Bizonylat(3, 950, false);
    double bemasolt = 0;
    // Direction 0 copies the package as a move. After the save its quantity and the article's
    // stock are still 10, while location and remark are new.
    ASSERT_TRUE(m.Kivalasztottak_Masolasa_a_TBizalba_2(0, 10, 1, "x", 2, "új hely", 2, {p}, bemasolt));
    m.Bizonylat_Mentese(true, -1, -1, QString());
    EXPECT_EQ(Db().QueryValue("select mennyiseg || ' ' || lokacio_kod || ' ' || megjegyzes from cikk_egyseg"), "10 2 új hely");
    EXPECT_EQ(Db().QueryValue("select raktar from cikk where kod = 1"), "10");
    Ellenoriz(m.Bizonylat_Kod(), elotte);
}

// The issue half of a package split: a negative quantity on an incoming
// movement empties the package, with its parent, supplier and delivery note
// given, and sends no below-minimum message.
TEST_F(VirelBizonylat_, IssueHalfOfASplitEmptiesThePackageAndSendsNoMessage)
{
    KommunikacioInit::Initialization();
    Db().Exec("insert into esemenyek (kod, esemeny, feltetelvan, feltetel) values (1, 29, false, 0);"
              "insert into esemenycimzett (kod, tipus, cimzettkod, prioritas) values (1, 3, 7, 1)");
    Bevet(10);
    // The minimum is raised only after the intake, and messages are cleared, so the count at the
    // end belongs to the split alone. The new stock 0 lies under 100, so a booking treated as an
    // ordinary one would qualify for a message.
    Db().Exec("update cikk set minimum = 100 where kod = 1; delete from uzenet");
    const int p = Szam("select kod from cikk_egyseg");
    Tdm_VirelBizonylat m;
    // Movement 4 is an incoming one, so the quantity -10 on the package of 10 gives 10 - 10 = 0.
    m.Uj_Bizonylat(4, 950, true);
    Sor(m, 1, -10, 0, p);
    TDataSet* c = m.TetelDS();
    // Sor does not fill r_lokacio_kod, so the line is opened again to set it.
    c->Edit();
    c->FieldByName("r_lokacio_kod")->SetAsInteger(1);
    c->Post();
    m.SetCsomagBontas_Tortenik(true);
    // The three values given here end up in szulo_kod, partner_kod and szallitoszam of the
    // package. SZ-9 replaces the SZ-1 which the intake had written.
    m.Bizonylat_Mentese(true, 77, 12, "SZ-9");
    EXPECT_EQ(Db().QueryValue("select mennyiseg || ' ' || szulo_kod || ' ' || partner_kod || ' ' || szallitoszam"
                              " from cikk_egyseg"),
              "0 77 12 SZ-9");
    EXPECT_EQ(Db().QueryValue("select raktar from cikk where kod = 1"), "0");
    EXPECT_EQ(Db().QueryValue("select count(*) from uzenet"), "0");
}

TEST_F(VirelBizonylat_, BelowMinimumSendsTheStockMessageOnlyWhenAMinimumIsSet)
{
    KommunikacioInit::Initialization();
    Db().Exec("insert into esemenyek (kod, esemeny, feltetelvan, feltetel) values (1, 29, false, 0);"
              "insert into esemenycimzett (kod, tipus, cimzettkod, prioritas) values (1, 3, 7, 1)");
    // Stock 4 with minimum 0 sends nothing. After the minimum becomes 10.5, the second intake
    // brings the stock to 4 + 2.5 = 6.5, still below it, and exactly one message is expected
    // although the movement is incoming.
    Bevet(4);
    EXPECT_EQ(Db().QueryValue("select count(*) from uzenet"), "0") << "minimum 0";
    Db().Exec("update cikk set minimum = 10.5 where kod = 1");
    Bevet(2.5);
    const QStringList u = Db().QueryRows("select memo from uzenet");
    ASSERT_EQ(u.size(), 1);
    // Lines are separated by a carriage return and numbers carry a decimal comma. The size is put
    // together from the article's x and y. The text is searched for inside the memo, so anything
    // around it does not matter.
    EXPECT_TRUE(u[0].contains(L("Minimum készlet figyelés\rCikkszám: 100001\rMegnevezés: Címke 100x50\rMéret: 100x50\r"
                                "Súly: 80\rSz.i.: H\rÚj készlet: 6,5\rMinimum készlet: 10,5")))
        << u[0].toStdString();
}

TEST_F(VirelBizonylat_, AReversedPurchaseLeavesTheLastPurchasePrice)
{
    // An old price and date make a change visible. An ordinary purchase would overwrite them with
    // 9 and today's date, as the first test shows for its own intake.
    Db().Exec("update cikk set ubear = 3, ubed = '2020-01-01' where kod = 1");
    Tdm_VirelBizonylat m;
    m.Uj_Bizonylat(1, 950, false);
    Fej(m, "szallito", "SZ-1");
    Fej(m, "storno", true);
    Sor(m, 1, 2, 9);
    m.Bizonylat_Mentese(true, -1, -1, QString());
    EXPECT_EQ(Db().QueryValue("select ubear || ' ' || ubed from cikk where kod = 1"), "3 2020-01-01");
}

// Mode 1 leaves the transaction open for a second voucher saved with 128;
// the second failing undoes the first as well.
TEST_F(VirelBizonylat_, TwoVouchersInOneTransactionFailTogether)
{
    Bevet(10);
    const int p = Szam("select kod from cikk_egyseg");
    const QString elotte = Db().QueryValue("select string_agg(kod || ' ' || mennyiseg, ',') from cikk_egyseg");
    // Each module holds one voucher, so two are needed to have both halves at hand. They are
    // reused in the second block, which also shows that a module can start a new voucher after a
    // failed save.
    Tdm_VirelBizonylat ki, be;
    {
        // The scope of tr decides the outcome. This block ends without Commit, so the issue of 4
        // pieces, already saved successfully, disappears together with the refused intake.
        TPgTransaction tr(GlobalPgConnection.data());
        ki.Uj_Bizonylat(2, 950, false);
        Sor(ki, 1, 4, 2, p);
        ki.Bizonylat_Mentese(tr, true, -1, -1, QString());
        EXPECT_TRUE(GlobalPgConnection->InTransaction());
        EXPECT_GT(ki.Bizonylat_Kod(), 0);
        be.Uj_Bizonylat(1, 950, false);   // no delivery-note number: the purchase rule refuses it
        Sor(be, 1, 4, 2);
        Db().Exec("insert into cikkcsoport_mozgas_konyveles (mozgas_kod, cikkcsoport, dodez_mod) values (1, 10, 1)");
        EXPECT_EQ(tvxtest::RaisedMessage([&] { be.Bizonylat_Mentese(tr, true, -1, -1, QString()); }),
                  L("A szállítószám megadása kötelező!"));
    }
    EXPECT_FALSE(GlobalPgConnection->InTransaction());
    // The one voucher left is the preparing intake.
    EXPECT_EQ(Db().QueryValue("select count(*) from bizfo"), "1");
    EXPECT_EQ(Db().QueryValue("select string_agg(kod || ' ' || mennyiseg, ',') from cikk_egyseg"), elotte);
    EXPECT_EQ(be.TetelDS()->RecordCount(), 0) << "a failed save discards the voucher";

    {
        // The same pair once more, now with the delivery-note number. Both saves take part in tr
        // and are kept only because Commit is reached: one voucher from the preparation and two
        // from here make 3.
        TPgTransaction tr(GlobalPgConnection.data());
        ki.Uj_Bizonylat(2, 950, false);
        Sor(ki, 1, 4, 2, p);
        ki.Bizonylat_Mentese(tr, true, -1, -1, QString());
        be.Uj_Bizonylat(1, 950, false);
        Fej(be, "szallito", "SZ-2");
        Sor(be, 1, 4, 2);
        be.Bizonylat_Mentese(tr, true, -1, -1, QString());
        tr.Commit();
    }
    EXPECT_FALSE(GlobalPgConnection->InTransaction());
    EXPECT_EQ(Db().QueryValue("select count(*) from bizfo"), "3");
    EXPECT_EQ(Megsertesek(), QStringList());
}

// Without a caller's transaction the save runs in one of its own and
// commits it.
TEST_F(VirelBizonylat_, SaveWithoutACallersTransactionRunsInOneOfItsOwn)
{
    Tdm_VirelBizonylat m;
    m.Uj_Bizonylat(1, 950, false);
    Fej(m, "szallito", "SZ-1");
    Sor(m, 1, 3, 5);
    // An already open transaction would make this save part of it, and the checks below would say
    // nothing about a transaction of its own.
    ASSERT_FALSE(GlobalPgConnection->InTransaction());
    m.Bizonylat_Mentese(true, -1, -1, QString());
    EXPECT_FALSE(GlobalPgConnection->InTransaction());
    EXPECT_EQ(Db().QueryValue("select count(*) || ' ' || min(szam) from bizfo"), "1 BE0007");
    EXPECT_EQ(Megsertesek(), QStringList());
}

TEST_F(VirelBizonylat_, ChecksRefuseTheVoucherWithTheirMessages)
{
    // Two intakes give two vouchers, the 2 expected in bizfo after each case, and two packages of
    // 10 pieces each.
    Bevet(10);
    Bevet(10);
    const int p = Szam("select min(kod) from cikk_egyseg");
    Db().Exec("insert into taska (szam, taskaszam, cim) values (77, 'T-0077', 'Őszi prospektus')");
    // Epit fills a fresh voucher of the given movement so that exactly one check has reason to
    // refuse it. For the package of 10, issuing 11 would leave -1, and taking in 1 more would give
    // 11, above its initial quantity.
    struct Eset {
        const char* Nev;
        int Mozgas;
        std::function<void(Tdm_VirelBizonylat&)> Epit;
        QString Uzenet;
    } esetek[] = {
        {"no lines", 2, [](Tdm_VirelBizonylat&) {}, L("A bizonylatnak nincsenek tételei!")},
        {"below zero", 2, [&](Tdm_VirelBizonylat& m) { Sor(m, 1, 11, 2, p); }, L("A csomag új mennyiség kisebb, mint 0!")},
        {"above the original", 1, [&](Tdm_VirelBizonylat& m) { Fej(m, "szallito", "S"); Sor(m, 1, 1, 2, p); },
         L("A csomag új mennyiség nagyobb, mint az eredeti (11,00 > 10,00)!")},
        {"zero quantity", 2, [&](Tdm_VirelBizonylat& m) { Sor(m, 1, 0, 2, p); },
         L("A bizonylaton szereplő tételek egyikének mennyisége 0 v. kisebb!")},
        {"forbidden movement", 5, [&](Tdm_VirelBizonylat& m) { Sor(m, 1, 1, 2); },
         L("Az adott mozgás (\"Tiltott\") tiltott a rendszerben, így bizonylatoláshoz nem használható!")},
        {"repeated package", 2, [&](Tdm_VirelBizonylat& m) { Sor(m, 1, 1, 2, p); Sor(m, 1, 1, 2, p); },
         L("A csomagkód(%1) ismétlődik a bizonylatban!").arg(p)},
        {"empty package code", 2,
         [&](Tdm_VirelBizonylat& m) {
             Sor(m, 1, 1, 2, p);
             // Sor always writes a package code, so the empty one is made by clearing the field of
             // the posted line.
             m.TetelDS()->Edit();
             m.TetelDS()->FieldByName("egyseg_kod")->Clear();
             m.TetelDS()->Post();
         },
         L("Érvénytelen, üres csomagkód a listában!")},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.Nev);
        // Count and sum together show whether a refused save created a package or changed a
        // quantity.
        const QString elotte = Db().QueryValue("select count(*) || ' ' || sum(mennyiseg) from cikk_egyseg");
        Tdm_VirelBizonylat m;
        m.Uj_Bizonylat(e.Mozgas, 950, false);
        e.Epit(m);
        EXPECT_EQ(tvxtest::RaisedMessage([&] { m.Bizonylat_Mentese(true, -1, -1, QString()); }), e.Uzenet);
        EXPECT_FALSE(GlobalPgConnection->InTransaction());
        // The key reserved for the new head must be gone after the failure, because callers take a
        // key above 0 as the sign of a saved voucher.
        EXPECT_EQ(m.Bizonylat_Kod(), 0);
        EXPECT_EQ(Db().QueryValue("select count(*) from bizfo"), "2");
        EXPECT_EQ(Db().QueryValue("select count(*) || ' ' || sum(mennyiseg) from cikk_egyseg"), elotte);
    }
}

TEST_F(VirelBizonylat_, MovementAndArticleGroupRules)
{
    // The rules are stored per movement and article group. The row for movement 1 does not hinder
    // the intake of article 1 just below, but it does refuse article 2 at the end of the test.
    Db().Exec("insert into cikkcsoport_mozgas_konyveles (mozgas_kod, cikkcsoport, dodez_mod) values (2, 10, 2), (1, 20, 5);"
              "update mozgas set taska = true, selejt_megsemm_tipus = true where kod = 2");
    Bevet(10);
    const int p = Szam("select kod from cikk_egyseg");
    // Each case satisfies the other two rules and breaks one: the first lacks a value, the second
    // the protocol number, the third the job bag. The lower-case "jkv 12" of the third passes the
    // protocol check, so letter case does not count there.
    struct Eset {
        const char* Nev;
        double Ertek;
        const char* Megjegyzes;
        QVariant Taska;
        QString Uzenet;
    } esetek[] = {
        {"value required", 0, "JKV 1", 77, L("Az adott mozgásnál és cikkcsoportnál kötelező az bizonylat tételek értékének megadása!")},
        {"protocol number", 2, "jegyzőkönyv", 77,
         L("Az adott mozgás/cikkcsoport selejtezés Dodez feladási módot takar.\rEnnél kötelező jegyzőkönyvszám (\"JKV\" + "
           "szám) megadása a bizonylat megjegyzésében!")},
        {"job bag", 2, "jkv 12", QVariant(), L("Az adott mozgás/cikkcsoport megköveteli a táska megadását!")},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.Nev);
        Tdm_VirelBizonylat m;
        m.Uj_Bizonylat(2, 950, false);
        Fej(m, "megjegyzes", L(e.Megjegyzes));
        Fej(m, "taska", e.Taska);
        Sor(m, 1, 1, e.Ertek, p);
        EXPECT_EQ(tvxtest::RaisedMessage([&] { m.Bizonylat_Mentese(true, -1, -1, QString()); }), e.Uzenet);
    }
    Tdm_VirelBizonylat m;
    m.Uj_Bizonylat(1, 950, false);
    Fej(m, "szallito", "S");
    Sor(m, 2, 1, 1);
    EXPECT_EQ(tvxtest::RaisedMessage([&] { m.Bizonylat_Mentese(true, -1, -1, QString()); }),
              L("Az adott mozgás/cikkcsoport használata a bizonylatban tiltott!"));
    EXPECT_EQ(Db().QueryValue("select count(*) from bizfo"), "1");
}

TEST_F(VirelBizonylat_, QuestionsOfTheChecks)
{
    Tdm_VirelBizonylat m;
    m.Uj_Bizonylat(1, 950, false);
    Fej(m, "szallito", "S");
    // Location 1 is internal and location 3 external, which is what triggers the first question.
    // The same voucher is checked three times, so the check on its own must leave the lines in
    // place.
    Sor(m, 1, 1, 1, -1, 1);
    Sor(m, 2, 1, 1, -1, 3);   // an external location beside an internal one
    {
        TDialogScript s;
        s.Expect(L("Az adott bizonylaton külsős és belsős cél helykódok (raktárak) is szerepelnek!"), "Nem");
        // Answering no to the location question ends with EAbort, while no to the value-type
        // question below raises an error with its own text.
        EXPECT_TRUE(tvxtest::RaisedMessage<EAbort>([&] { m.Bizonylat_Mentesi_Eloellenorzes(false); }).has_value());
    }
    // Price 0 puts article 1 on the list of the second question. Article 2 has had price 0 from
    // the start but, with value type 30, is not expected in the list.
    Db().Exec("update cikk set elszamar = 0 where kod = 1");
    {
        TDialogScript s;
        s.Expect(L("külsős és belsős"), "Igen");
        s.Expect(L("Az adott bizonylaton szereplő alábbi cikkek értéktípusa érvénytelen, vagy elszámoló áruk 0:\n100001\n"
                   "Biztos, hogy folytatja?"),
                 "Nem", TDialogScript::Exact);
        EXPECT_EQ(tvxtest::RaisedMessage([&] { m.Bizonylat_Mentesi_Eloellenorzes(false); }), L("Cikk értéktípus hiba!"));
    }
    {
        TDialogScript s;
        // Only the location question is scripted here. With the argument true the value-type
        // question is not asked, although the price of article 1 is still 0, and nullopt means
        // that nothing was raised.
        s.Expect(L("külsős és belsős"), "Igen");
        EXPECT_EQ(tvxtest::RaisedMessage([&] { m.Bizonylat_Mentesi_Eloellenorzes(true); }), std::nullopt)
            << "the value-type question is skipped when the caller asked it";
    }
}

// Another workstation's transaction holds the article: the probe refuses at
// once, before anything is written.
TEST_F(VirelBizonylat_, AnArticleHeldByAnotherTransactionIsRefusedAtOnce)
{
    auto masik = Db().Connect();
    masik->StartTransaction();
    // Setting the name to itself changes nothing, but PostgreSQL locks the row until that
    // transaction ends. Both connections are driven from this one test, so a save that waited for
    // the lock would never return; it has to be refused immediately.
    masik->ExecSQL("update cikk set nev = nev where kod = 1");
    Tdm_VirelBizonylat m;
    m.Uj_Bizonylat(1, 950, false);
    Fej(m, "szallito", "S");
    Sor(m, 1, 1, 1);
    EXPECT_EQ(tvxtest::RaisedMessage([&] { m.Bizonylat_Mentese(true, -1, -1, QString()); }),
              L("A cikket (\"100001\") az egyik felhasználó éppen módosítja, így nem szerkeszthető!"));
    EXPECT_FALSE(GlobalPgConnection->InTransaction());
    masik->Rollback();
    EXPECT_EQ(Db().QueryValue("select count(*) from bizfo"), "0");
    // The counter still stands at 7, so the refused voucher has used up no number.
    EXPECT_EQ(Db().QueryValue("select sorszam from mozgas where kod = 1"), "7");
}

// Every statement of an issue save failed in turn: the save fails, no
// transaction is left open and no table changes.
TEST_F(VirelBizonylat_, EveryStatementOfASaveFailedInTurnLeavesNothingBehind)
{
    Bevet(100, 1001, 1100);
    const int p = Szam("select kod from cikk_egyseg");
    // Issuing 30 of 100 leaves 70, well under 1000, so the save runs with the below-minimum
    // condition met.
    Db().Exec("update cikk set minimum = 1000 where kod = 1");
    const int n = keszletinvariansok::HibaMindenUtasitasnal(GlobalPgConnection.data(), [&] {
        // The module is built anew on each run, so nothing a failed attempt left in memory reaches
        // the next one. The result tells the helper whether the voucher was saved: the key is
        // above 0 only after success.
        Tdm_VirelBizonylat m;
        m.Uj_Bizonylat(2, 950, false);
        double b = 0;
        m.Kivalasztottak_Masolasa_a_TBizalba_2(-1, 30, 1, "x", 0, "", 2, {QString::number(p)}, b);
        m.Bizonylat_Mentese(true, -1, -1, QString());
        return m.Bizonylat_Kod() > 0;
    });
    // A lower bound is enough to show that the save really was interrupted at many statements; the
    // exact number may change with the code.
    EXPECT_GT(n, 10);
    // The run that succeeds is the only one to count: 100 - 30 = 70 with 1031 as the next serial.
    // A second booking left behind by a failed run would show 40 and 1061.
    EXPECT_EQ(Db().QueryValue("select mennyiseg || ' ' || sorsz_tol from cikk_egyseg"), "70 1031");
    EXPECT_EQ(Megsertesek(), QStringList());
}

TEST_F(VirelBizonylat_, HeadRemarkComesFromTheJobBagOnlyWhenEmpty)
{
    Db().Exec("insert into taska (szam, taskaszam, cim) values (77, 'T-0077', 'Őszi prospektus')");
    Tdm_VirelBizonylat m;
    m.Uj_Bizonylat(2, 950, false);
    Fej(m, "taska", 77);
    m.BizFo_Megjegyzes_Kitoltese_Ha_Kell();
    // The remark is the bag's number and title joined by a dash. The second call finds text of the
    // user's own and must keep it, even though the bag is still set.
    EXPECT_EQ(m.FejDS()->FieldByName("megjegyzes")->AsString(), L("T-0077 - Őszi prospektus"));
    Fej(m, "megjegyzes", "saját");
    m.BizFo_Megjegyzes_Kitoltese_Ha_Kell();
    EXPECT_EQ(m.FejDS()->FieldByName("megjegyzes")->AsString(), L("saját"));
}

TEST_F(VirelBizonylat_, MovementDirectionCheckNamesTheCallersText)
{
    // The list holds the allowed directions. Movement 99 does not exist; movement 2 has direction
    // -1, which is not in {1}; an empty list accepts any direction. The name in the messages is
    // the caller's text, not the movement's own name Kiadás.
    EXPECT_EQ(tvxtest::RaisedMessage([] { VirelBizonylatDM::Mozgas_Irany_Ellenorzes(99, L("csomag bontás"), {1}); }),
              L("Az adott mozgás (kód: 99; név: csomag bontás) nem található!"));
    EXPECT_EQ(tvxtest::RaisedMessage([] { VirelBizonylatDM::Mozgas_Irany_Ellenorzes(2, L("csomag bontás"), {1}); }),
              L("Az adott mozgás (kód: 2; név: csomag bontás) iránya nem megfelelő!"));
    EXPECT_EQ(tvxtest::RaisedMessage([] { VirelBizonylatDM::Mozgas_Irany_Ellenorzes(2, L("x"), {}); }), std::nullopt);
}

TEST(VirelBizonylatDM, SerialRangesFollowTheQuantity)
{
    // The range calculation works on a dataset alone, so a table in memory with just these fields
    // is enough and no database is needed.
    TClientDataSet c;
    for (const char* n : {"sorsz_tol", "sorsz_ig", "r_sorsz_tol", "r_sorsz_ig", "e_sorsz_tol", "e_sorsz_ig"})
        c.FieldDefs().Add(QString::fromLatin1(n), ftLargeint);
    c.FieldDefs().Add("MENNYISEG", ftFloat);
    c.FieldDefs().Add("r_mennyiseg", ftFloat);
    c.CreateDataSet();
    // This value does not fit into 32 bits, so any step through an int would spoil the range.
    const qint64 nagy = Q_INT64_C(9000000000001);
    // Expected texts give the line's range, then that of the rest. Intake of 25.7 from 100 counts
    // whole pieces only: 100 + 25 - 1 = 124. Issue of 30 from 1001-1100 takes the start from the
    // package and gives 1001-1030, leaving 1031-1100. With nothing left the rest has no range, and
    // a relocation leaves the fields as they were.
    struct Eset {
        const char* Nev;
        int Irany;
        double Menny, Marad;
        QVariant Tol, ETol, EIg;
        const char* Vart;
    } esetek[] = {
        {"in", 1, 25.7, 0, 100, {}, {}, "100-124 -"},
        {"in without serials", 1, 5, 0, {}, {}, {}, "- -"},
        {"out, rest stays", -1, 30, 70, {}, 1001, 1100, "1001-1030 1031-1100"},
        {"out, all of it", -1, 100, 0, {}, 1001, 1100, "1001-1100 -"},
        {"out, 64-bit", -1, 2, 3, {}, nagy, nagy + 4, "9000000000001-9000000000002 9000000000003-9000000000005"},
        {"relocation", 0, 2, 3, 7, 1, 5, "7- -"},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.Nev);
        c.EmptyDataSet();
        c.Append();
        c.FieldByName("MENNYISEG")->SetAsFloat(e.Menny);
        c.FieldByName("r_mennyiseg")->SetAsFloat(e.Marad);
        c.FieldByName("sorsz_tol")->SetAsVariant(e.Tol);
        c.FieldByName("e_sorsz_tol")->SetAsVariant(e.ETol);
        c.FieldByName("e_sorsz_ig")->SetAsVariant(e.EIg);
        // The record is still being inserted at this point; the function sets the range fields in
        // place, and Cancel below drops the record after the comparison.
        VirelBizonylatDM::Sorszam_Tartomany_Igazitasa(&c, e.Irany);
        // A range with both ends empty is shown as a single dash. One with just one end set keeps
        // that end visible, as in the 7- of the relocation case.
        auto T = [&](const char* a, const char* b) {
            const QString x = c.FieldByName(a)->AsString(), y = c.FieldByName(b)->AsString();
            return x.isEmpty() && y.isEmpty() ? QStringLiteral("-") : x + "-" + y;
        };
        EXPECT_EQ(T("sorsz_tol", "sorsz_ig") + " " + T("r_sorsz_tol", "r_sorsz_ig"), e.Vart);
        c.Cancel();
    }
}

TEST(VirelBizonylatModul, TheStockItemsRegisterTheModuleTheEngineCreates)
{
    // The registration has to come first: Uj knows only the base type, and the concrete module it
    // returns is the one the stock items have registered.
    StockItemsInit::Initialization();
    QObject tulaj;
    TVirelBizonylatModul* m = VirelBizonylatModul::Uj(&tulaj);
    ASSERT_NE(m, nullptr);
    EXPECT_NE(dynamic_cast<Tdm_VirelBizonylat*>(m), nullptr);
    // The owner becomes the QObject parent, so the module is deleted along with tulaj at the end
    // of the test and needs no delete of its own.
    EXPECT_EQ(m->parent(), &tulaj);
}

}  // namespace

}  // namespace test_virelbizonylat
