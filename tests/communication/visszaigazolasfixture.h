/*
 * Brings the database and the process-wide letter settings into a known state before each
 * confirmation test, and puts the settings back afterwards. SetUp saves the globals, refills the
 * tables and writes the portal options. A test then picks the installation and flags, and passes
 * one of the head texts, a column list and a value list parted by a bar, to Fej. The code Fej
 * returns is what the letter is rendered from, and GoldenEgyezik compares the resulting bytes with
 * a stored file. Rows written by a test stay in the database until the next SetUp clears them.
 */
#pragma once
// The seeded order-confirmation data of the confirmation tests: a user with
// and one without a stored signature, a customer with a contact, a job bag,
// the portal link's options, and heads stored with two parts and two price
// items.
#include "communication/letters/visszaigazololevel.h"

#include "framework/tervixcommontools.h"
#include "framework/tervixopciotabla.h"
#include "framework/tervixquery.h"
#include "platform/db/pgconnection.h"
#include "platform/gui/dialogs.h"
#include "tests/support/envscope.h"
#include "tests/support/golden.h"
#include "tests/support/businesssuite.h"

#include <QTemporaryDir>

#include <QClipboard>
#include <QGuiApplication>

#include <gtest/gtest.h>

namespace tvxtest {

using NoDialogs = TDialogScript;

// Every flag on, every text filled.
inline const char* const MindenFej =
    "userkod, usernev, kelt, taskaszam, partner, cegkod, ceg, isz, varos, utca, nev, beoszt, megszolit, targy, fej,"
    " vege, memo, udv, alanev, alabeoszt, szotar, lcim, cim, lleiras, leiras, lmeret, meret, lterjed, terjedelem, lpld,"
    " pld, lhozott, hozott, lkoteszet, koteszet, ltag, lcsomag, csomagolas, lszallitas, szallitas, szallit, anyagle,"
    " imprimalas, fizetes, kitotal, dev, ft, ft2, kime, bontottar, kimuv, kianyag, kialv, kiegyeb, egyebar, afa,"
    " nettodb, szamlaegyseg, netto, tdkg, tdar, szamlacim, szamlaceg, szamlaisz, szamlavaros, szamlautca, htmlszoveg|"
    "501, 'Kiss Anna', '2026-12-16', 801, 601, 0, 'Ügyfél & Társa Kft.', '1111', 'Budapest', 'Fő u. 1.',"
    " 'Kovács Éva', 'eva@ugyfel.hu', 'Tisztelt Kovács Éva!', 'Visszaigazolás - T:801', E'Köszönjük megrendelését.\\r\\n"
    "Az alábbiakat visszaigazoljuk:', '<P>Várjuk további megrendelését.</P>', 'Megjegyzés: <nem HTML> & más', 'Üdvözlettel:',"
    " 'Kiss Anna', 'értékesítő', E'Dátum=éééé. hh. nn.\\r\\nMéret=Méret (mm)\\r\\nÁFA=Áfa', true, '801. Szórólap \"A\"',"
    " true, 'FSC - <B>Mix</B> munka!', true, '210x297 mm (A4)', true, '4 oldal', true, '1 000 pld', true, 'PS file', true,"
    " 'hajtogatás', true, true, 'dobozban', true, 'Nyomda szállít', '2026. dec. 30.', '2026. dec. 20.', 'diszpó szerint',"
    " 'átutalással (teljesítés után 8 nap)', 12.5, 'Ft', 'Ft/db', 'Ft', 'db', true, 1000, 2000.5, 300, 5000,"
    " 'Levilágítás', 27, 1000, 0, '', 12.345, 57, true, 'Ügyfél Kft.', '2222', 'Győr', 'Kossuth u. 2.',"
    " E'\\r<TABLE><TR><TD>diszpó</TD></TR></TABLE>'";

// Every flag off; parts stored all the same.
inline const char* const AlapFej =
    "userkod, kelt, taskaszam, partner, cegkod, megszolit, alanev, alabeoszt, ltag, cim, meret, kitotal, dev, ft, afa,"
    " nettodb, szamlaegyseg, tdkg, netto, fizetes|"
    "502, '2026-12-16', 801, 601, 1, 'Tisztelt Uram!', 'Nagy Béla', 'igazgató', false, 'nem látszik', 'nem látszik', 0,"
    " 'Ft', 'Ft/db', 27, 1000, 0, 0, '', ''";

// Product fee per 1000 pieces, customer block, invoicing unit of 100.
inline const char* const FlexoFej =
    "userkod, kelt, taskaszam, partner, ceg, isz, varos, utca, megszolit, alanev, ltag, kitotal, dev, kime, ft, afa,"
    " nettodb, szamlaegyseg, tdkg, tdar, netto, fizetes|"
    "501, '2026-12-16', 801, 601, 'Címke <Bt.>', '3333', 'Eger', 'Dobó tér 1.', 'Kedves Partnerünk!', 'Más Név', true,"
    " 20, 'EUR', '', 'EUR/db', 0, 5000, 100, 2, 100, '2,1 kg', 'készpénzzel'";

// GoogleTest makes a new object for every TEST_F, so the settings saved in the private fields
// serve one test only.
class Visszaigazolas : public BusinessSuite {
protected:
    // The name is relative to the golden folder of these tests. The comparison takes bytes, so the
    // caller decides the encoding; the letter is passed as UTF-8.
    static void GoldenEgyezik(const QString& name, const QByteArray& bajtok)
    {
        tvxtest::ExpectGolden("tests/communication/golden/" + name, bajtok);
    }
    // Stores a head with two parts and two price items; its code.
    int Fej(const char* mezok)
    {
        // Both halves go into the SQL as they stand: "kitotal, dev|20, 'EUR'" becomes (kitotal,
        // dev) values (20, 'EUR'). The lists must agree in number and order, and no value may hold
        // a bar, since only the first two pieces are used.
        const QStringList r = QString::fromUtf8(mezok).split(u'|');
        // The head texts name no kod column; the database gives the code, and the parts and items
        // below are tied to the head by it.
        const QString kod =
            Db().QueryValue("insert into visszafo (" + r[0] + ") values (" + r[1] + ") returning kod");
        // One part and one item have markup characters in their names, which exercises escaping
        // and the dictionary lookup. The items' VAT rates differ, 27 and 0, to show which rate a
        // total used: the 300 item stays 300 at its own rate but becomes 381 at a head rate of 27.
        Db().Exec("insert into visszaal (kod, tipus, oldal, szin, papir, egyeb, oldalszam) values"
                  " (" + kod + ", 'Belív', '4 oldal', '4+4 szín', 'Magno Matt 115 g', 'lakk', 4),"
                  " (" + kod + ", 'Borító <1>', '2 oldal', '1+0 szín', 'Karton 250 g', '', 2);"
                  "insert into vlevelar (kod, nev, db, ear, me, afa) values"
                  " (" + kod + ", 'Szerszám', 2, 1500.5, 'Ft/db', 27), (" + kod + ", 'Minta & próba', 1, 300, 'Ft', 0)");
        return kod.toInt();
    }
    // The order counts: globals are saved before they are overwritten, old rows go before the new
    // ones come, and the lookups and options follow last.
    void SetUp() override
    {
        FNyomda = TervixCommonTools::Nyomda;
        FHeaders = TervixCommonTools::Headers;
        FCss = TervixCommonTools::LevelCSS;
        FModul = TervixCommonTools::ModulJelzok;
        // Fixed name, town, logo and style keep the rendered letter independent of what the
        // process held before. The golden files rest on these values.
        TervixCommonTools::Nyomda.nev = "Próba Nyomda";
        TervixCommonTools::Nyomda.Varos = "Budapest";
        TervixCommonTools::Headers.ceg1 = "logo.png";
        TervixCommonTools::LevelCSS = {"<style>x</style>"};
        // Restarting the identities makes generated codes begin afresh in each test. The emptied
        // tervixlevel lets a test prove that rendering stores no letter. Of the two users only 502
        // gets an alairas.
        Db().Exec("truncate visszafo, visszaal, vlevelar, qw_xmldirektkuldes, tervixlevel, kimenoemail restart identity;"
                  "delete from felhasznalo where kod in (501, 502); delete from partner where code = 601;"
                  "delete from nev where kod = 701; delete from taska where szam = 801; delete from project;"
                  "insert into felhasznalo (kod, userkod, nev, beosztas, tel, email) values"
                  " (501, 'kiss', 'Kiss Anna', 'értékesítő', '+36 1 111', 'anna@proba.hu');"
                  "insert into felhasznalo (kod, userkod, nev, beosztas, tel, email, alairas) values"
                  " (502, 'nagy', 'Nagy <Béla>', 'igazgató', '+36 1 222', 'bela@proba.hu',"
                  " '<B>Nagy Béla</B><BR>igazgató');"
                  "insert into partner (code, company, zip, city, street, adoszam, cg, bank, ugyvezeto, tel, fax) values"
                  " (601, 'Ügyfél & Társa Kft.', '1111', 'Budapest', 'Fő u. 1.', '12345678-2-41', '01-09-123456',"
                  " '11700000-12345678', 'Kovács <Ügyvezető>', '+36 1 333', '+36 1 334');"
                  "insert into nev (kod, partner, nev, email, tel) values (701, 601, 'Kovács Éva', 'eva@ugyfel.hu',"
                  " '+36 30 123');"
                  "insert into taska (szam, taskaszam, cim, partner, nev) values (801, '26/0801', 'Szórólap', 601, 701)");
        // The codes are those just inserted, so these calls have to come after the SQL. Their
        // results are not used; they are made for their effect.
        TervixCommonTools::GetUserData(501, true);
        TervixCommonTools::GetUserData(502, true);
        TervixCommonTools::GetPartnerData(601, true);
        TervixCommonTools::GetNevData(701, true);
        TervixCommonTools::GetTaskaData(801, true);
        // The stored options are emptied and the table object is freed before a new one is asked
        // for, so that options written by an earlier test do not carry over.
        Db().Truncate({"tervixparams"});
        FreeGlobalOpcioTabla();
        TTervixOpcioTabla* o = GlobalOpcioTabla();
        o->WriteText(VisszaigazoloLevel::QWPortalHostOpcio, "portal.proba.hu");
        o->WriteText(VisszaigazoloLevel::QWTesztPortalHostOpcio, "teszt.portal.proba.hu");
        // These two words enclose the job bag number in the text that is digested for the upload
        // link: installation 427 and number 801 give "427abcde801fghijk". A test that changes
        // either word changes the token or, with an empty one, loses the link.
        o->WriteText(VisszaigazoloLevel::QWTokenElotagOpcio, "abcde");
        o->WriteText(VisszaigazoloLevel::QWTokenUtotagOpcio, "fghijk");
        o->WriteBool(VisszaigazoloLevel::QWTesztModOpcio, false);
    }
    void TearDown() override
    {
        TervixCommonTools::Nyomda = FNyomda;
        TervixCommonTools::Headers = FHeaders;
        TervixCommonTools::LevelCSS = FCss;
        TervixCommonTools::ModulJelzok = FModul;
        // Beallitas is not saved in SetUp; it goes back to its default values, whatever it held
        // before the test.
        VisszaigazoloLevel::Beallitas = VisszaigazoloLevel::TVisszaigazolasBeallitas();
        FreeGlobalOpcioTabla();
    }

private:
    // FDir has to stay above FXdg: members are built in the order of declaration, and FXdg takes
    // its path from FDir. Destruction runs the other way, so the directory outlives the variable
    // that points to it.
    QTemporaryDir FDir;
    TEnvScope FXdg{"XDG_CONFIG_HOME", FDir.path()};
    // These four hold the globals as SetUp found them, until TearDown writes them back.
    TervixCommonTools::TNyomda FNyomda;
    TervixCommonTools::THeaders FHeaders;
    QStringList FCss;
    TervixCommonTools::TModulJelzok FModul;
};

}  // namespace tvxtest
