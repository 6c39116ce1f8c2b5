// Semi-finished pallets in high-bay locations turned into finished-goods
// packages on the test server: one voucher for the whole selection, the
// packages where the pallets lay, refusals that write nothing and a failure
// at every statement.

#include "finishedgoods/mrfelkeszkeszaru.h"
#include "stock/highbay/magasraktardatamodule.h"
#include "tests/stock/highbay/magasraktarfixture.h"
#include "tests/stock/keszletinvariansok.h"

#include "platform/core/exceptions.h"
#include "platform/gui/dialogs.h"

#include <gtest/gtest.h>

#include "platform/core/utf8.h"

namespace test_mrfelkeszkeszaru {

namespace {

namespace FK = MRFelkeszbolKeszaru;
using FK::TFelkeszSor;

// A retrieval-list entry in a transaction of its own, committed.
bool KitarolasiListara(int aTipus, int aCsomag, bool aSurgos, TDateTime aDatum, int aAttarol, bool aCsendes, int& vTerv)
{
    // The entry is committed whatever the call returns, so the requalification finds the plan as
    // stored data and not as part of an open transaction. The caller gets the result and the plan
    // through vTerv.
    TPgTransaction tr(GlobalPgConnection);
    const bool r =
        MagasRaktarDatamodule::mrCsomagKitarolasiListahozAd(tr, aTipus, aCsomag, aSurgos, aDatum, aAttarol, aCsendes, vTerv);
    tr.Commit();
    return r;
}

// Extends the high-bay fixture with finished-goods stores and a second pallet. Each test starts
// with pallets 20 and 21 lying in the high bay and turns them into packages through Atminosites.
class FelkeszbolKeszaru : public tvxtest::MagasRaktarSuite {
protected:
    void SetUp() override
    {
        // The base set-up comes first because pallet 20 and article row 200, stored further down,
        // are not created here.
        tvxtest::MagasRaktarSuite::SetUp();
        // Of the two stores only 41 is linked to high bay 1, and its one location is 51. That is
        // why the expected voucher lines read 41/51, and why clearing the link is enough to cause
        // a refusal.
        Db().Exec(L("delete from karubiztet; delete from karubizfej; delete from karucikkkeszlet;"
                    " delete from karurakhely; delete from karuraktar;"
                    "insert into karuraktar (kod, nev, mrraktar) values (40, 'Kész raktár', null), (41, 'Automata', 1);"
                    "insert into karurakhely (kod, nev, raktar) values (50, 'KR-1', 40), (51, 'AUT', 41);"
                    "insert into palettak (kod, diszpokod, alap, sor, csomag, koteg, darab, suly, mrraktar,"
                    " mrrakhelynev, sorszam) values (21, 8, 4, 5, 2, 3, 1, 0.5, 1, 'B01', 2);"
                    "insert into mrcikk (kod, cikktipus, cikk, rakodasimod, forgasisebesseg, kategoria, bontott,"
                    " napiforgo) values (201, 2, 21, 1, 2, 0, false, false)"));
        // The 2 in front is the package type of a pallet, the same value that the tests later look
        // for in mrrakhelycikk.
        Tarol(2, 20, 200, 1, 500, 50);
        Tarol(2, 21, 201, 2, 400, 40);
    }
    static QList<TFelkeszSor> Paletta(int aTartalomTol)
    {
        // Builds the selection a user would make from whatever lies in the locations, in key
        // order. The query does not filter by type, so a raw-material row stored by a test comes
        // along too. Quantity 24 and job bag T-7 are fixed and reappear on the packages.
        QList<TFelkeszSor> r;
        const QStringList sorok = Db().QueryRows(
            QStringLiteral("select rc.kod || '|' || rc.csomagkod from mrrakhelycikk rc where rc.kod >= %1 order by"
                           " rc.kod")
                .arg(aTartalomTol));
        for (const QString& s : sorok) {
            const QStringList m = s.split(QLatin1Char('|'));
            r << TFelkeszSor{m[0].toInt(), m[1].toInt(), L("P") + m[1], 24, L("T-7"), 1, 2};
        }
        return r;
    }
};

// Two pallets, one already on the retrieval list: one voucher head with two
// lines, two packages of the article in the pallets' locations with closed
// putaway plans, the pallets inactive with status 30 and their retrieval
// plans closed as requalified.
TEST_F(FelkeszbolKeszaru, TwoPalletsBecomeTwoPackagesOnOneVoucher)
{
    int terv = 0;
    // Only pallet 21 goes on the list beforehand. The test thus covers both cases, a pallet whose
    // open plan has to be closed and one, 20, that has no plan yet.
    ASSERT_TRUE(KitarolasiListara(2, 21, false, Now(), 0, true, terv));
    const QList<TFelkeszSor> sorok = Paletta(0);
    ASSERT_EQ(sorok.size(), 2);
    // The second argument is the status the pallets must end with, and the returned key is that of
    // the one voucher.
    const int fej = FK::Atminosites(sorok, 30);
    EXPECT_EQ(Sorok(QStringLiteral("select concat_ws('|', mozgastipus, megjegyzes, (select count(*) from karubiztet"
                                   " where bizfejkod = f.kod), (select string_agg(raktar || '/' || rakhely || '/' ||"
                                   " mennyiseg, ',' order by kod) from karubiztet where bizfejkod = f.kod))"
                                   " from karubizfej f where kod = %1")
                        .arg(fej)),
              "1|félkészből készáru|2|41/51/24,41/51/24");
    EXPECT_EQ(Db().QueryValue(L("select count(*) from karubizfej")), L("1"));
    // The join goes through the location contents with type 3, so a package with no location entry
    // would be missing from the result. The location name stored on the package and the name of
    // the location it lies in must agree, A01 for pallet 20 and B01 for pallet 21.
    EXPECT_EQ(Sorok(L("select string_agg(concat_ws('|', k.csomagszam, k.cikk, k.raktar, k.rakhely, k.mennyiseg,"
                      " k.taskaszam, k.mrrakhelynev, k.mrraktar, k.paletta, h.nev), ',' order by k.paletta)"
                      " from karucsomag k join mrrakhelycikk rc on rc.csomagkod = k.kod and rc.csomagtipus = 3"
                      " join mrrakhely h on h.kod = rc.mrrakhely where k.paletta in (20, 21)")),
              "P20|30|41|51|24|T-7|A01|1|20|A01,P21|30|41|51|24|T-7|B01|1|21|B01");
    // Joining a boolean with the text operator spells it out as false, whereas concat_ws in the
    // next query writes f.
    EXPECT_EQ(Sorok(L("select string_agg(aktiv || '/' || statusz, ',' order by kod) from palettak where kod in (20, 21)")),
              "false/30,false/30");
    // False sorts before true, so the retrieval plans of the pallets, CS20 and CS21, precede the
    // putaway plans of the packages, P20 and P21. All four are inactive and carry the requalified
    // mark.
    EXPECT_EQ(Sorok(L("select string_agg(concat_ws('|', t.betarolas, t.aktiv, t.x_cls_comm, t.csomagszam), ','"
                      " order by t.betarolas, t.csomagkod) from mrmozgasterv t where t.x_cls_comm = 'Átminősített'")),
              "f|f|Átminősített|CS20,f|f|Átminősített|CS21,"
              "t|f|Átminősített|P20,t|f|Átminősített|P21");
    EXPECT_EQ(Db().QueryValue(L("select count(*) from mrmozgasterv where csomagkod = 21 and not betarolas")), L("1"))
        << "the pallet's open retrieval plan is the one closed";
    EXPECT_EQ(Db().QueryValue(L("select count(*) from mrrakhelycikk where csomagtipus = 2")), L("0"));
    EXPECT_TRUE(Megsertesek().isEmpty()) << Megsertesek().join(L("; ")).toStdString();
}

// A raw-material row among the pallets, or no finished-goods store linked
// to the high bay: refused, nothing written.
TEST_F(FelkeszbolKeszaru, RefusalsWriteNothing)
{
    // The raw material is stored last and so gets the highest key, which makes it the last element
    // of the selection. The fingerprint is taken after this, so the row counts as part of the
    // starting state.
    Tarol(1, 10, 100, 2, 100, 10);
    const auto elotte = keszletinvariansok::Ujjlenyomat(true);
    QList<TFelkeszSor> vegyes = Paletta(0);
    vegyes.last().Cikktipus = 1;
    EXPECT_EQ(HibaUzenet([&] { FK::Atminosites(vegyes, 30); }),
              L("A kijelölt elemek között csak félkész termék szerepelhet!"));
    Db().Exec(L("update karuraktar set mrraktar = null"));
    // A second fingerprint is needed because the test itself has just changed the store table.
    const auto elotte2 = keszletinvariansok::Ujjlenyomat(true);
    // The first two rows are the pallets. Taking the raw material along would risk meeting the
    // other refusal before the missing link is noticed.
    EXPECT_EQ(HibaUzenet([] { FK::Atminosites(Paletta(0).mid(0, 2), 30); }),
              L("FIGYELEM! A készáru raktáraknál hiányosan van beállítva az automata raktári kapcsolat!"));
    EXPECT_TRUE(keszletinvariansok::Eltero(elotte2, keszletinvariansok::Ujjlenyomat(true)).isEmpty());
    // Store 40 had no link to begin with, so restoring 41 alone brings back the starting state.
    // The comparison with the first fingerprint then covers both refusals.
    Db().Exec(L("update karuraktar set mrraktar = 1 where kod = 41"));
    EXPECT_TRUE(keszletinvariansok::Eltero(elotte, keszletinvariansok::Ujjlenyomat(true)).isEmpty());
}

TEST_F(FelkeszbolKeszaru, FailureAtAnyStatementLeavesEveryTable)
{
    // The selection is read once and used for each attempt, which works as long as a failed
    // attempt leaves the pallets where they lay.
    const QList<TFelkeszSor> sorok = Paletta(0);
    // A failure inside the retrieval add shows its own message: answered
    // when it comes, not missed when the failure falls elsewhere.
    TDialogScript::SetFailureHandler([](const QString& text) {
        if (!text.contains(L("never came")))
            ADD_FAILURE() << text.toStdString();
    });
    const int n = keszletinvariansok::HibaMindenUtasitasnal(Conn(), [&] {
        // A new script for each attempt means that one unanswered or used-up expectation does not
        // carry over into the next.
        TDialogScript s;
        s.Expect(L("injektált hiba"), L("OK"));
        return FK::Atminosites(sorok, 30) > 0;
    });
    // The handler is static and outlives the test, so the strict one, which reports each message
    // as a failure, is put back.
    TDialogScript::SetFailureHandler([](const QString& text) { ADD_FAILURE() << text.toStdString(); });
    EXPECT_GT(n, 10);
    // One package for each pallet is the result of a single complete run, so a package left by a
    // failed attempt would show here.
    EXPECT_EQ(Db().QueryValue(L("select count(*) from karucsomag where paletta in (20, 21)")), L("2"));
}

}  // namespace

}  // namespace test_mrfelkeszkeszaru
