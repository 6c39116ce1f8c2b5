/*
 * Swaps the process-wide letter settings for known test values before a test and puts the old ones
 * back after it. SetUp copies the four globals, overwrites them, then writes one user and one
 * partner row and loads both into TervixCommonTools. TearDown restores the globals and leaves the
 * rows alone, since SetUp deletes them before inserting. Golden compares the HTML a test hands in
 * with a stored file.
 */
#pragma once
// The letter tests of purchasing: the installation's letter head and town,
// a signer with a name that needs escaping, a partner holding "<" and "&",
// and the letters compared with golden files.
#include "communication/letters/tervixlevel.h"

#include "framework/tervixcommontools.h"
#include "framework/tervixopciotabla.h"
#include "tests/support/businesssuite.h"
#include "tests/support/golden.h"

#include <gtest/gtest.h>

namespace tvxtest {

class BeszerzesLevel : public BusinessSuite {
protected:
    static void Golden(const QString& name, const QString& html)
    {
        ExpectGolden("tests/purchasing/golden/" + name, html.toUtf8());
    }
    void SetUp() override
    {
        // The copies come before the assignments below, because TearDown writes back exactly these
        // four; one more global changed here needs its own copy.
        FNyomda = TervixCommonTools::Nyomda;
        FHeaders = TervixCommonTools::Headers;
        FCss = TervixCommonTools::LevelCSS;
        FSablon = TervixLevel::LevelAlairasSablon;
        TervixCommonTools::Nyomda.kod = 7;
        TervixCommonTools::Nyomda.nev = "Próba & Nyomda";
        TervixCommonTools::Nyomda.Varos = "Budapest";
        TervixCommonTools::Nyomda.Cim1 = "Budapest";
        TervixCommonTools::Nyomda.Cim2 = "Nyomda u. 2.";
        TervixCommonTools::Headers.ceg1 = "logo.png";
        TervixCommonTools::LevelCSS = {"<style>x</style>"};
        TervixLevel::LevelAlairasSablon = "{aláíró_név}<BR>{aláíró_beosztás}<BR>{aláíró_email}<BR>{kelt}";
        // Rows 501 and 601 are deleted first, so the inserts also work when an earlier test left
        // them. The restarted identity gives letters the same numbers in each test.
        Db().Exec("truncate tervixlevel restart identity;"
                  "delete from felhasznalo where kod = 501; delete from partner where code = 601;"
                  "insert into felhasznalo (kod, userkod, nev, beosztas, tel, email) values"
                  " (501, 'kiss', 'Kiss <Anna>', 'beszerző & raktáros', '+36 1 111', 'anna@proba.hu');"
                  "insert into partner (code, company, zip, city, street) values"
                  " (601, 'Papír <Ker> & Társa Kft.', '1111', 'Budapest', 'Fő u. 1.')");
        TervixCommonTools::GetUserData(501, true);
        TervixCommonTools::GetPartnerData(601, true);
        Db().Truncate({"tervixparams"});
        FreeGlobalOpcioTabla();
    }
    void TearDown() override
    {
        TervixCommonTools::Nyomda = FNyomda;
        TervixCommonTools::Headers = FHeaders;
        TervixCommonTools::LevelCSS = FCss;
        TervixLevel::LevelAlairasSablon = FSablon;
    }

private:
    TervixCommonTools::TNyomda FNyomda;
    decltype(TervixCommonTools::Headers) FHeaders;
    QStringList FCss;
    QString FSablon;
};

}  // namespace tvxtest
