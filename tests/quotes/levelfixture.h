/*
 * Seeds one complete offer letter and pins the global settings around it, so that results can be
 * compared with stored golden files. SetUp copies the globals into members, assigns the test
 * values and then has Beszuras insert the rows and load the user, the partner and the contacts
 * from them. TearDown writes the copies back. The option table is dropped on both sides of a test,
 * so options do not travel between tests.
 */
#pragma once
// The seeded offer letter of the letter tests: a writing user, a customer
// with a contact, and letter 901 with two items, part rows, price lines, a
// material requirement and a question. The installation, the letter
// settings and the option table are restored after each test.
#include "costing/engine/gyekdatamodule.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixopciotabla.h"
#include "platform/gui/dialogs.h"
#include "tests/support/businesssuite.h"
#include "tests/support/envscope.h"
#include "tests/support/golden.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tvxtest {

class LevelSuite : public BusinessSuite {
protected:
    // The name is relative to the golden folder of the quote tests, so callers pass the bare file
    // name.
    static void GoldenEgyezik(const QString& name, const QByteArray& bajtok)
    {
        ExpectGolden("tests/quotes/golden/" + name, bajtok);
    }
    static void Beszuras()
    {
        // The letter tables are emptied completely, while the user, partner and contact tables
        // below lose just the codes that are inserted again. Seeding can therefore be repeated
        // without duplicate keys and leaves other master data alone.
        Db().Truncate({"level", "levelfo", "levelal", "levelarak", "levelkerdes", "levelanyag", "tervixlevel",
                       "qw_xmldirektkuldes", "tervixparams"});
        // Many texts carry &, <, > or quotation marks on purpose, so missing escaping would show
        // in the result. Item 911 has nearly all its fields filled and item 912 is the sparse one,
        // with empty texts and zero amounts. The dictionary is an E'' literal, so PostgreSQL turns
        // its \r\n sequences into real line breaks between the entries. Contact 712 has an empty
        // language, unlike 711.
        Db().Exec(
            "delete from felhasznalo where kod = 951; delete from partner where code = 611;"
            "delete from nev where kod in (711, 712);"
            "insert into felhasznalo (kod, userkod, nev, beosztas, tel, email) values"
            " (951, 'kissa', 'Kiss Anna', 'értékesítő', '+36 1 111', 'anna@nyomda.hu');"
            "insert into partner (code, company, zip, city, street, ceg, isz, varos, utca, adoszam) values"
            " (611, 'Ügyfél & Társa Kft.', '1111', 'Budapest', 'Fő u. 1.', 'Ügyfél Számla Kft.', '2222', 'Győr',"
            " 'Kossuth u. 2.', '12345678-2-41');"
            "insert into nev (kod, partner, nev, email, tel, mobil, nyelv) values"
            " (711, 611, 'Kovács Éva', 'eva@ugyfel.hu', '+36 1 333', '+36 30 123', 'ENG'),"
            " (712, 611, 'Nyelv Nélkül', 'nn@ugyfel.hu', '+36 1 444', '', '');"
            "insert into level (kod, partner, kelt, userkod, ceg, nev, usernev, szotar, cegnev, isz, varos, utca,"
            " megszolit, fej, memo, vege, udv, fizmod, alanev, alabeoszt) values"
            " (901, 611, '2026-12-01', 951, 1, 711, 'Kovács Éva', "
            "E'Méret=Size\\r\\nDátum=yyyy.mm.dd.\\r\\nNyomás=Print',"
            " 'Ügyfél & \"Társa\" <Kft.>', '1111', 'Budapest', 'Fő u. 1.', 'Tisztelt <Kovács> Úr!',"
            " '<P>Köszönjük megkeresését.</P>', '<P>Bízunk a <B>közös</B> munkában.</P>', '<P>Várjuk válaszát.</P>',"
            " 'Üdvözlettel:', 'átutalás & 8 nap', 'Kiss Anna', 'értékesítő');"
            "insert into levelfo (kod, level, ajanlat, munkaszam, verzio, cim, lcim, leiras, lleiras, meret, lmeret,"
            " terjedelem, lterjed, pld, lpld, hozott, lhozott, koteszet, lkoteszet, ltag, kitotal, kimuv, kianyag,"
            " kialv, bontottar, dev, kime, ft, afa, kiegyeb, egyebar, ft2, nettodb, tdkg, td, atfutas, memo, keplink,"
            " zold, netto) values"
            " (911, 901, 7201, 9201, 0, '7201/0    Katalógus \"A&B\" <új>', true, 'Leírás <1>', true, 'A4',"
            " true, '16 oldal', true, '1 000 db', true, 'PDF', false, 'irkafűzés', true, true, 125.5, 50, 70.5, 5,"
            " true, 'Ft', 'db', 'Ft/db', 27, 3000, 'Futárdíj', 'Ft', 1000, 12.34, 20, '5 munkanap',"
            " '<P>Megjegyzés <B>fontos</B></P>', ' https://kep.example/a.png?x=1&y=\"2\" ', false, '12,3 kg'),"
            " (912, 901, 7201, 9202, 1, '7201/1    Katalógus', true, '', false, 'A5', false, '32 oldal', false,"
            " '2 000 db', true, '', false, 'ragasztókötés', false, false, 99, 0, 0, 0, false, '', '', 'Ft', 0, 0, '',"
            " '', 2000, 0, 0, '', null, null, true, '');"
            "insert into levelal (azo, kod, tipus, oldal, szin, egyeb, papir) values"
            " (921, 911, 'Belív', '16', '4+4 szín', 'lakk', 'Magno 115 g <matt>'),"
            " (922, 911, '', '', '', '', 'Karton 250 g');"
            "insert into levelarak (id, kod, nev, ar, ft) values (931, 911, 'Csomagolás & szállítás', 1500, 'Ft'),"
            " (932, 912, 'Minta', 200, 'Ft');"
            "insert into levelanyag (lany_kod, lany_levelfokod, lany_nev, lany_suly, lany_szi, lany_x, lany_y, lany_iv,"
            " lany_me) values (941, 911, 'Magno Matt', 115, 'H', 640, 900, 1250, 'ív');"
            "insert into levelkerdes (id, kod, kerdes, prior, tag, tagnev, nev) values"
            " (951, 911, 5, 1, 0, 'Belív', 'Szín?')");
        // These calls ask for the codes seeded just above, so they have to follow the inserts.
        TervixCommonTools::GetUserData(951, true);
        TervixCommonTools::GetPartnerData(611, true);
        TervixCommonTools::GetNevData(711, true);
        TervixCommonTools::GetNevData(712, true);
    }
    void SetUp() override
    {
        // The copies must be taken before the first assignment below; otherwise TearDown would put
        // the test's own values back.
        FNyomda = TervixCommonTools::Nyomda;
        FHeaders = TervixCommonTools::Headers;
        FCss = TervixCommonTools::LevelCSS;
        FAdm = GyekDataModule::AdmParam;
        FCegnevIs = GyekDataModule::LevelCegnevIs;
        FNettoIs = GyekDataModule::LevelNettoIs;
        FBruttoIs = GyekDataModule::LevelBruttoIs;
        TervixCommonTools::Nyomda.kod = 300;
        TervixCommonTools::Nyomda.nev = "Próba Nyomda";
        TervixCommonTools::Nyomda.Varos = "Budapest";
        TervixCommonTools::Headers.ceg1 = "logo.png";
        TervixCommonTools::LevelCSS = {"<style>x</style>"};
        // Starting from a default record means that the reply address set next is the one field
        // that differs from the defaults, whatever ran earlier.
        GyekDataModule::AdmParam = TAdmRecord();
        GyekDataModule::AdmParam.valaszemail = "rendeles+aj@nyomda.hu";
        GyekDataModule::LevelCegnevIs = false;
        GyekDataModule::LevelNettoIs = false;
        GyekDataModule::LevelBruttoIs = false;
        Beszuras();
        // Dropped after the seeding, so that options loaded before it are not used in the test.
        FreeGlobalOpcioTabla();
    }
    void TearDown() override
    {
        TervixCommonTools::Nyomda = FNyomda;
        TervixCommonTools::Headers = FHeaders;
        TervixCommonTools::LevelCSS = FCss;
        GyekDataModule::AdmParam = FAdm;
        GyekDataModule::LevelCegnevIs = FCegnevIs;
        GyekDataModule::LevelNettoIs = FNettoIs;
        GyekDataModule::LevelBruttoIs = FBruttoIs;
        // Options that the test itself wrote into the global table go with it.
        FreeGlobalOpcioTabla();
    }

private:
    // The order of these two members matters: FXdg is initialised from FDir.path(), and because
    // members are destroyed in reverse, the environment variable scope ends before the temporary
    // folder is removed.
    QTemporaryDir FDir;
    TEnvScope FXdg{"XDG_CONFIG_HOME", FDir.path()};
    TervixCommonTools::TNyomda FNyomda;
    TervixCommonTools::THeaders FHeaders;
    QStringList FCss;
    TAdmRecord FAdm;
    bool FCegnevIs = false, FNettoIs = false, FBruttoIs = false;
};

}  // namespace tvxtest
