/*
 * Builds the state that the quote tests start from, in two layers. SetUpTestSuite prepares the
 * database and the costing engine once per suite, while SetUp rewrites the job, quote and partner
 * rows before each test, so one test's changes to them do not reach the next. The rights list and
 * the printing house settings are process-wide, so SetUp assigns them again each time and TearDown
 * puts the rights back.
 */
#pragma once
// The quote editor tests' server fixture: the costing fixture job 9501 as
// version 5 of quote 1234 of a partner with its own margins, a second
// version, the user with the quote rights and the costing engine.

#include "costing/engine/kalkulacioinit.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixjogok.h"
#include "quotes/ajanlat.h"
#include "tests/costing/engine/kalkdbsuite.h"

#include <gtest/gtest.h>

namespace ajanlatteszt {

class AjanlatSuite : public kalkteszt::KalkDbSuite {
public:
    static void SetUpTestSuite()
    {
        KalkDbSuite::SetUpTestSuite();
        Db().ExecFile(QStringLiteral("tests/costing/engine/golden/ives_technologiak.sql"));
        TervixCommonTools::Nyomda.MeretValto = 1000;
        KalkulacioInit::Initialization();
        GetGyekData();
    }
    static void TearDownTestSuite()
    {
        // The editor form goes first, before the costing engine and the database it works on,
        // which is the reverse of the set-up order.
        Ajanlat::AjanlatFormFelszabaditas();
        KalkLebont();
        KalkDbSuite::TearDownTestSuite();
    }

protected:
    tvxtest::TInstallationScope FNyomda{7};
    tvxtest::TUserScope FUser{950, QStringLiteral("Teszt Elek")};
    // Declared after FUser, so the copy is taken with the user scope already in force and before
    // SetUp overwrites the list.
    QList<int> FRegiJogok = TervixJogok::FelhasznaloJogai();

    void SetUp() override
    {
        TervixJogok::FelhasznaloJogai() = {7, 78};
        TervixCommonTools::Nyomda.MeretValto = 1000;
        // The quote's verzio is 3 although job 9501 carries 5; the repair test needs that gap.
        // Lifting the sequence to at least 10000 keeps generated codes above the fixed 95xx and
        // 96xx ones.
        Db().Exec(QStringLiteral(
            "delete from autolog; delete from munkakomp where mkomp_munkakod <> 9501 or mkomp_almunkakod <> 9501;"
            " delete from munkaktg where kod <> 9501; delete from tag where munka <> 9501;"
            "delete from munka where kod <> 9501; delete from ajanlat; delete from partner where code = 7;"
            "insert into partner (code, company, lfed, fed, fedanyag, fedalv) values (7, 'Nyomda Vevő Kft.', true, 20, 10, 5);"
            "insert into ajanlat (szam, verzio, partner, cim, mod) values (1234, 3, 7, 'Szórólapok', 0);"
            "update munka set ajanlat=1234, taska=-1, verzio=5, meretx=210, merety=297, fedezet=25, afedezet=10,"
            " fedalv=5, egyeb=0, pld=1000, mun_me_tipus=1, lezart=false, allapot=0, ok=false, cim='Alap verzió',"
            " arfolyam=400 where kod=9501;"
            "update tag set meretx=210 where kod in (95011, 95012);"
            "update tag set meretx=100 where kod=95013;"
            "insert into munka (kod, ajanlat, taska, verzio, cim, pld, mun_me_tipus, allapot, lezart)"
            " values (9601, 1234, -1, 2, 'Kisebb', 500, 1, 0, false);"
            "select setval('munka_kod_seq', greatest(10000, (select max(kod) from munka)));"));
    }
    void TearDown() override { TervixJogok::FelhasznaloJogai() = FRegiJogok; }
    static QString Ertek(const QString& Sql) { return Db().QueryValue(Sql); }
};

}  // namespace ajanlatteszt
