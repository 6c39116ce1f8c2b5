// The package operator on the test server: every operation with the package
// row and the log row it leaves, its refusals, the split, a failure in the
// middle of a call, two clients changing one package at once (a second
// process), unique ids from two connections, the operation-name table and
// the automatic messages after the commit.

#include "stock/engine/tervixcikkdata.h"
#include "hooks/kommunikaciohooks.h"
#include "stock/engine/tervixcsomagoperator.h"

#include "framework/kommunikacioszolgaltatas.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixopciotabla.h"
#include "framework/tervixquery.h"
#include "platform/core/exceptions.h"
#include "platform/db/pgaftercommit.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "tests/support/businesssuite.h"
#include "tests/support/childtest.h"
#include "ui/guidatamodule.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include "platform/core/utf8.h"

namespace test_stock_csomagoperator {

using namespace TervixBizonylatGenerator;

namespace {

// Fixture for the operator tests. Before a test it empties the stock tables, loads a small fixed
// set of articles and stores, and puts a recording function in place of the automatic message
// sender. The helpers write a package through the test database and read its row and log back as
// short strings, so a whole outcome is compared in one assertion.
class CsomagOperator : public tvxtest::BusinessSuite {
protected:
    // Both scopes are members, so they are in force before SetUp runs and until the fixture object
    // is destroyed. A test that needs another installation opens an inner scope of its own.
    tvxtest::TInstallationScope FNyomda{1};
    // Code 950 is what the log rows must carry in naplo_user_kod; the second client signs in as
    // 951 so that the two can be told apart.
    tvxtest::TUserScope FUser{950, QStringLiteral("Teszt Elek")};

    void SetUp() override
    {
        // Rows that refer to others are deleted first: log, reservations, charges, packages, then
        // stores and articles. The sequence is set to 100000, so generated package codes start at
        // 100001 and cannot meet the small codes the tests choose themselves. Store 12 has
        // raktartipus 2 and serves the automatic store refusal.
        Db().Exec(QStringLiteral(
            "delete from cikk_csomag_naplo; delete from terhel_csomag; delete from terhel; delete from cikk_csomag;"
            " select setval('cikk_csomag_kod_seq', 100000);"
            " delete from mrrakhely; delete from mrraktar; delete from cikk;"
            " delete from tervixparams where upper(opcionev) like 'KESZLET.%';"
            " insert into cikk (kod, cikkszam, nev, cikk_csomag_tipus, csomag_megnevezes) values"
            "  (1, 'P-100', 'Papír', 100, 'tekercs'), (2, 'P-200', 'Karton', 100, ''), (3, 'A-50', 'Ömlesztett', 50, '');"
            " insert into mrraktar (kod, nev, raktartipus) values (3, 'Főraktár', 1), (7, 'Selejt A', 1),"
            "  (9, 'Selejt B', 1), (12, 'Automata', 2), (20, 'Üzem', 1);"));
        // The option rows were just deleted with plain SQL, so objects left from an earlier test
        // are dropped after that, not before; otherwise they could be filled from the old rows.
        FreeGlobalOpcioTabla();
        Kozos_Csomag_Operator_Felszabaditas();
        FGui = std::make_unique<TGuiAdatmodul>();
        // The global pointer is borrowed for the test; the earlier value is kept here and put back
        // in TearDown.
        FOldGui = GuiAdatmodul;
        GuiAdatmodul = FGui.get();
        Uzenetek.clear();
        // The hook captures this fixture, so it must be cleared before the fixture goes away. It
        // records instead of sending, which lets a test count the messages and check the moment
        // they arrive.
        KommunikacioHooks.AutoUzenetKuldesProc = [this](const TervixCommonTools::TAutoUzenetRekord& r,
                                                                const QString&, bool, const QString&) { Uzenetek << r; };
        // Built while installation 1 is in force. Tests that open a 431 scope later go on using
        // this object, so they also rely on the operator looking at the installation when an
        // operation is called.
        FOp = std::make_unique<TTervixCsomagOperator>();
    }
    void TearDown() override
    {
        // Taking down runs against the order of building: the operators go first, then the hook,
        // and the global pointer is turned back before the module it pointed to is destroyed.
        FOp.reset();
        Kozos_Csomag_Operator_Felszabaditas();
        KommunikacioHooks.AutoUzenetKuldesProc = nullptr;
        GuiAdatmodul = FOldGui;
        FGui.reset();
        FreeGlobalOpcioTabla();
    }

    // A package of article 1 in store 3; further columns as "col=value, ...".
    static int Csomag(int kod, int allapot, double menny, double eredeti, const QString& tobbi = QString())
    {
        // The identifiers are derived from the code: package 101 gets AZ101 and K101. Columns not
        // listed keep their database defaults, which is why an untouched package shows 0 for
        // mgep_melyik_ag in Sor.
        Db().Exec(QStringLiteral("insert into cikk_csomag (kod, cikk_kod, allapot, mennyiseg, eredeti_mennyiseg,"
                                 " csomag_azonosito, kulso_azo, mrraktar_kod, megbontott) values (%1, 1, %2, %3, %4,"
                                 " 'AZ%1', 'K%1', 3, false)")
                      .arg(kod)
                      .arg(allapot)
                      .arg(menny)
                      .arg(eredeti));
        // Runs after the insert, so the extra columns may also override what was just written, for
        // example mrraktar_kod=12 in place of store 3.
        if (!tobbi.isEmpty())
            Db().Exec(QStringLiteral("update cikk_csomag set %1 where kod = %2").arg(tobbi).arg(kod));
        return kod;
    }
    // allapot|mennyiseg|eredeti|megbontott|mgep_kod|mgep_melyik_ag|mrraktar|helykod
    static std::string Sor(int kod)
    {
        // concat_ws skips nulls, which would shift the later fields to the left. The nullable
        // columns are therefore turned into '-', and this also keeps a machine code of null ('-')
        // distinct from a machine code set to 0.
        return Db()
            .QueryValue(QStringLiteral("select concat_ws('|', allapot, mennyiseg, eredeti_mennyiseg, megbontott::text,"
                                       " coalesce(mgep_kod::text, '-'), coalesce(mgep_melyik_ag::text, '-'),"
                                       " coalesce(mrraktar_kod::text, '-'), coalesce(helykod, '-')) from cikk_csomag where kod = %1")
                            .arg(kod))
            .toStdString();
    }
    // Log rows of a package: operation:state:quantity, oldest first.
    static std::string Naplo(int kod)
    {
        // A package without log rows gives an empty string, and the tests use that to assert that
        // an operation logged nothing.
        return Db()
            .QueryRows(QStringLiteral("select naplo_muvelet_kod || ':' || allapot || ':' || mennyiseg"
                                      " from cikk_csomag_naplo where naplo_eredeti_rekord_id = %1 order by kod")
                           .arg(kod))
            .join(QLatin1Char(' '))
            .toStdString();
    }
    // A null value converts to 0, so an expected 0 cannot tell a null from a real zero.
    static int Szam(const QString& sql) { return Db().QueryValue(sql).toInt(); }
    // The same operator object is handed out at each call and merely pointed to another package,
    // so a reference kept from an earlier call follows the latest code. Code 0 is used for
    // creating a package.
    TTervixCsomagOperator& Op(int kod)
    {
        FOp->SetCsomagKod(kod);
        return *FOp;
    }
    // Turns the outcome into text: the message of the exception, or a fixed marker when nothing
    // was thrown. A missing refusal then shows up as a plain difference between strings.
    // Exceptions of other types pass through to the test framework.
    static QString Hiba(const std::function<void()>& f)
    {
        try {
            f();
        } catch (const Exception& e) {
            return e.Message();
        }
        return QStringLiteral("<nincs hiba>");
    }

    std::unique_ptr<TTervixCsomagOperator> FOp;
    QList<TervixCommonTools::TAutoUzenetRekord> Uzenetek;

private:
    std::unique_ptr<TGuiAdatmodul> FGui;
    // A QPointer becomes null by itself if the earlier module is destroyed during the test, so
    // TearDown cannot put back a dangling address.
    QPointer<TGuiAdatmodul> FOldGui;
};

// One line of the operation table. Sor and Naplo are written in the formats of the helpers with
// the same names, and an empty Naplo means that the operation must not leave a log row.
struct TMuveletEset {
    const char* Nev;
    const char* Kiindulas;   // extra columns of package 10 (qty 10 of 10, state 1 unless given)
    int Allapot;
    double Menny;
    std::function<void(TTervixCsomagOperator&)> Muvelet;
    const char* Sor;     // the package row afterwards
    const char* Naplo;   // its log rows
};

TEST_F(CsomagOperator, EveryOperationLeavesItsRowAndOneLogRow)
{
    // Receives the used-up flag of the consuming cases through the captured reference. Its value
    // is not examined here; UsingUpTellsTheCallerAndTheArticleChangeCarriesOver does that.
    bool zerus = false;
    // The quantities follow from the start: a use of 4 leaves 10 - 4 = 6 in state 1, and with 4
    // reserved a use of 6 takes exactly the free part and leaves 4. A return of 5 onto 3 gives 8
    // and counts as opened, while a return of 10 onto 0 reaches the original 10 and counts as
    // unopened. Using up writes machine code 0, a partial use leaves it null.
    const TMuveletEset esetek[] = {
        {"use all", "", 1, 10, [&](auto& o) { o.Csomag_Felhasznalas(10, false, 5, false, false, zerus); },
         "5|0|10|true|0|0|3|-", "100:5:0"},
        {"use all out of production", "", 1, 10, [&](auto& o) { o.Csomag_Felhasznalas(10, false, 5, false, true, zerus); },
         "50|0|10|true|0|0|3|-", "100:50:0"},
        {"use part", "", 1, 10, [&](auto& o) { o.Csomag_Felhasznalas(4, false, 5, false, false, zerus); },
         "1|6|10|true|-|0|3|-", "100:1:6"},
        {"use within the reservation", "szamitott_foglalas=4", 1, 10,
         [&](auto& o) { o.Csomag_Felhasznalas(6, false, 5, true, false, zerus); }, "1|4|10|true|-|0|3|-", "100:1:4"},
        {"return", "mennyiseg=3", 5, 3, [](auto& o) { o.Csomag_Visszavetelezes(5, false, 6, false); },
         "1|8|10|true|-|0|3|-", "100:1:8"},
        {"return of an inactive package", "mennyiseg=0", 0, 0, [](auto& o) { o.Csomag_Visszavetelezes(10, false, 6, false); },
         "1|10|10|false|-|0|3|-", "100:1:10"},
        {"state", "", 1, 10, [](auto& o) { o.Csomag_Allapot_Allitas(92); }, "92|10|10|false|-|0|3|-", "50:92:10"},
        {"opened flag", "", 1, 10, [](auto& o) { o.Csomag_Bontas_Allitas(true); }, "1|10|10|true|-|0|3|-", "50:1:10"},
        {"move", "", 1, 10, [](auto& o) { o.Csomag_Mozgatas(20, QStringLiteral("B-2"), true); },
         "1|10|10|false|-|0|20|B-2", "40:1:10"},
        {"move of the location only", "helykod='A-1'", 1, 10,
         [](auto& o) { o.Csomag_Mozgatas(20, QString(), false, true); }, "1|10|10|false|-|0|3|-", "40:1:10"},
        {"unwind to a machine", "", 1, 10, [](auto& o) { o.Csomag_Leforgatas_Erre_A_Gepre(7, false); },
         "70|10|10|false|7|0|3|-", "300:70:10"},
        {"put on the machine", "mgep_kod=7, mgep_melyik_ag=0", 70, 10, [](auto& o) { o.Csomag_Felrakasa_A_Gepre(2); },
         "72|10|10|false|7|2|3|-", "300:72:10"},
        {"back from the machine", "mgep_kod=7", 72, 10, [](auto& o) { o.Csomag_Visszaforgatas(); },
         "60|10|10|false|-|0|3|-", "50:60:10"},
        {"off the machine, emptied", "mgep_kod=7, mennyiseg=0", 72, 0, [](auto& o) { o.Csomag_Torlese_A_Geprol(); },
         "5|0|10|false|-|0|3|-", "50:5:0"},
        {"off the machine without one: nothing", "", 1, 10, [](auto& o) { o.Csomag_Torlese_A_Geprol(); },
         "1|10|10|false|-|0|3|-", ""},
        {"scrap decision", "mgep_kod=7", 1, 10, [](auto& o) { o.Csomag_Selejtezes(false, L("Szakadás"), 0, 7, 3, 0); },
         "90|10|10|false|0|0|3|-", "310:90:10"},
        {"scrap decision only when empty: nothing", "", 1, 10,
         [](auto& o) { o.Csomag_Selejtezes(true, L("Szakadás"), 0, 7, 3, 0); }, "1|10|10|false|-|0|3|-", ""},
        {"scrapped", "mennyiseg=0", 90, 0, [](auto& o) { o.Csomag_Teljes_Selejt(4); }, "91|4|10|false|0|0|3|-",
         "310:91:4"},
        {"end of the scrap decision", "", 90, 10, [](auto& o) { o.Csomag_Dontesre_Var_Torlese(L("Csak belső munkára")); },
         "1|10|10|false|-|0|3|-", "50:1:10"},
        {"waiting for a check", "", 60, 10, [](auto& o) { o.Legyen_Ellenorzesre_Var_Ha_Megfelelo(); },
         "92|10|10|false|-|0|3|-", "50:92:10"},
        {"unit price", "egysegar=5", 1, 10, [](auto& o) { EXPECT_TRUE(o.Csomag_EgysegAr_Modositas(6)); },
         "1|10|10|false|-|0|3|-", "60:1:10"},
        {"same unit price: nothing", "egysegar=5", 1, 10, [](auto& o) { EXPECT_FALSE(o.Csomag_EgysegAr_Modositas(5)); },
         "1|10|10|false|-|0|3|-", ""},
        {"CSK code", "", 1, 10, [](auto& o) { o.Csomag_CSK_Kod_Allitas(QStringLiteral("CSK9")); },
         "1|10|10|false|-|0|3|-", "50:1:10"},
        {"article change of an empty package", "mennyiseg=0", 5, 0,
         [](auto& o) { o.Csomag_Cikk_Modositasa_Konszignaciohoz_Vagy_Attarolashoz(2); }, "5|0|10|false|-|0|3|-",
         "150:5:0"},
        {"reservation recount on a machine", "mgep_kod=7, mgep_melyik_ag=1, szamitott_foglalas=3", 72, 10,
         [](auto& o) { o.A_Foglalas_Mezo_Ujraszamitasa(false); }, "1|10|10|false|0|0|3|-", "52:1:10"},
        {"reservation recount of an active package with a machine", "mgep_kod=7", 1, 10,
         [](auto& o) { o.A_Foglalas_Mezo_Ujraszamitasa(false); }, "1|10|10|false|0|0|3|-", "52:1:10"},
    };
    // Each case gets a package of its own from 101 upwards, so the log read for one code holds
    // that case's rows and nothing from the others.
    int kod = 100;
    for (const TMuveletEset& e : esetek) {
        SCOPED_TRACE(e.Nev);
        ++kod;
        Csomag(kod, e.Allapot, e.Menny, 10, QString::fromUtf8(e.Kiindulas));
        e.Muvelet(Op(kod));
        EXPECT_EQ(Sor(kod), e.Sor);
        EXPECT_EQ(Naplo(kod), e.Naplo);
        // Called without a surrounding transaction, the operation has to finish whatever
        // transaction it opened itself.
        EXPECT_FALSE(Conn()->InTransaction());
    }
    // "is distinct from" also counts rows whose user is null, which a plain <> would pass over.
    EXPECT_EQ(Szam(QStringLiteral("select count(*) from cikk_csomag_naplo where naplo_user_kod is distinct from 950")), 0);
}

// Roll-label installations keep a package waiting for its scrap decision
// in that state: used up it stays at 90 unless told to let it go, leaving
// production it goes to 50 all the same, and a return keeps 90.
TEST_F(CsomagOperator, OnRollLabelInstallationsAScrapDecisionStateOutlivesTheQuantity)
{
    // Covers the fixture's installation 1 until the end of this test.
    tvxtest::TInstallationScope tekercses{431};
    struct TEset {
        const char* Nev;
        int Allapot;
        double Menny;
        // The flag comes in as a parameter because these lambdas capture nothing; the loop
        // supplies a fresh one for each case.
        std::function<void(TTervixCsomagOperator&, bool&)> Muvelet;
        const char* Utana;   // state|quantity
    };
    // The state and the quantity are decided separately. Using 10 of 10 in state 90 gives 90|0,
    // the same call with the extra last argument true gives 5|0, and a return of 5 onto 3 gives
    // 90|8. The last case shows that state 1 still goes to 5 on this installation.
    const TEset esetek[] = {
        {"90 used up stays 90", 90, 10, [](auto& o, bool& z) { o.Csomag_Felhasznalas(10, false, 5, false, false, z); },
         "90|0"},
        {"90 used up, told not to keep it", 90, 10,
         [](auto& o, bool& z) { o.Csomag_Felhasznalas(10, false, 5, false, false, z, true); }, "5|0"},
        {"90 used up out of production", 90, 10, [](auto& o, bool& z) { o.Csomag_Felhasznalas(10, false, 5, false, true, z); },
         "50|0"},
        {"90 used in part", 90, 10, [](auto& o, bool& z) { o.Csomag_Felhasznalas(4, false, 5, false, false, z); }, "90|6"},
        {"90 return", 90, 3, [](auto& o, bool&) { o.Csomag_Visszavetelezes(5, false, 6, false); }, "90|8"},
        {"an active package used up", 1, 10, [](auto& o, bool& z) { o.Csomag_Felhasznalas(10, false, 5, false, false, z); },
         "5|0"},
    };
    int kod = 400;
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Nev);
        ++kod;
        Csomag(kod, e.Allapot, e.Menny, 10);
        bool zerus = false;
        e.Muvelet(Op(kod), zerus);
        EXPECT_EQ(Db().QueryValue(QStringLiteral("select allapot || '|' || mennyiseg from cikk_csomag where kod = %1").arg(kod))
                      .toStdString(),
                  e.Utana);
    }
}

TEST_F(CsomagOperator, UsingUpTellsTheCallerAndTheArticleChangeCarriesOver)
{
    // The order of the steps matters: the article change is refused while the package holds any
    // quantity, so the 10 must be used up before article 2 can be set.
    Csomag(1, 1, 10, 10);
    bool zerus = false;
    Op(1).Csomag_Felhasznalas(10, false, 5, false, false, zerus);
    EXPECT_TRUE(zerus);
    // Reads the table without a filter, which works because the use has left the single log row so
    // far. The 5 is the voucher line passed to the call; the article change below adds a second
    // row.
    EXPECT_EQ(Szam(QStringLiteral("select naplo_bizonylat_tetel_id from cikk_csomag_naplo")), 5);
    Op(1).Csomag_Cikk_Modositasa_Konszignaciohoz_Vagy_Attarolashoz(2);
    EXPECT_EQ(Szam(QStringLiteral("select cikk_kod from cikk_csomag where kod = 1")), 2);
}

// One refused call. The text in Uzenet may contain %1, which stands for the code of the package
// and is filled in just before the comparison.
struct TElutasitas {
    const char* Nev;
    const char* Kiindulas;
    int Allapot;
    double Menny;
    std::function<void(TTervixCsomagOperator&)> Muvelet;
    const char* Uzenet;
};

TEST_F(CsomagOperator, RefusalsChangeNothingAndTheSplitMessageShowsFourDecimals)
{
    bool zerus = false;
    // The figures in the messages come from the starting row: 10 - 4 reserved leaves 6 free
    // against 7 asked, and 8 + 7 = 15 exceeds the original 10. The split compares 6 + 3.9999 =
    // 9.9999 with 10 and needs four decimals, since with two both sides would read 10,00.
    const TElutasitas esetek[] = {
        {"use above the free quantity", "szamitott_foglalas=4", 1, 10,
         [&](auto& o) { o.Csomag_Felhasznalas(7, false, 5, true, false, zerus); },
         "A csomagon (AZ%1) kevesebb kiadható mennyiség, mint az igényelt (6,00 < 7,00)!"},
        {"use without a voucher line", "", 1, 10, [&](auto& o) { o.Csomag_Felhasznalas(1, false, 0, false, false, zerus); },
         "A felhasználáshoz kötelező a bizonylat azonosító megadása!"},
        {"use of an inactive package", "", 0, 10, [&](auto& o) { o.Csomag_Felhasznalas(1, false, 5, false, false, zerus); },
         "Inaktív tekercs, ezzel nem végezhető művelet!"},
        {"return above the original", "mennyiseg=8", 1, 8, [](auto& o) { o.Csomag_Visszavetelezes(7, false, 6, false); },
         "A csomagon (AZ%1) visszavételezéssel megnövelt mennyiség nagyobb lenne, mint az eredeti mennyiség (15,00 > 10,00)!"},
        {"put on without unwinding", "mgep_kod=7", 60, 10, [](auto& o) { o.Csomag_Felrakasa_A_Gepre(1); },
         "A gépre felrakás nem lehetséges, mivel nincs egy géphez leforgatva!"},
        {"put on without a machine", "", 70, 10, [](auto& o) { o.Csomag_Felrakasa_A_Gepre(1); },
         "A gépre felrakás nem lehetséges, mivel nincs géphez rendelve!"},
        {"unwind while waiting for the scrap decision", "", 90, 10,
         [](auto& o) { o.Csomag_Leforgatas_Erre_A_Gepre(7, false); },
         "A tekercs selejtezés miatt döntésre vár, így nem használható!"},
        {"an automatic store", "mrraktar_kod=12", 1, 10, [](auto& o) { o.Csomag_Allapot_Allitas(92); },
         "A csomag automatikus raktárban van, ezért az adott művelet nem végezhető el vele!"},
        {"article change of a package with quantity", "", 1, 10,
         [](auto& o) { o.Csomag_Cikk_Modositasa_Konszignaciohoz_Vagy_Attarolashoz(2); },
         "Az adott csomagnak már van mennyisége (10,00)!"},
        {"reservation above the quantity", "", 1, 10, [](auto& o) { o.A_Foglalas_Mezo_Ujraszamitasa(false); },
         "A csomag foglalása nem lehet nagyobb, mint a mennyisége (12,00 > 10,00)!"},
        {"split into pieces that do not add up", "", 1, 10,
         [](auto& o) {
             QList<int> kodok;
             o.Csomag_Megbontas({6, 3.9999}, kodok);
         },
         "A csomag (kód: %1) nem bontható a megadott darabokra (9,9999 <> 10,0000)!"},
        {"split with a zero piece", "", 1, 10,
         [](auto& o) {
             // The pieces add up to 10, so the sum test alone would accept them; the zero piece
             // has to be caught by a check of its own.
             QList<int> kodok;
             o.Csomag_Megbontas({10, 0}, kodok);
         },
         "A megbontás mennyiségének nullánál nagyobbnak kell lennie (0,00)!"},
    };
    // The charge that the reservation row inserted in the loop refers to by code 1.
    Db().Exec(QStringLiteral("insert into terhel (kod, cikk, db, dbok, allapot) values (1, 1, 20, 0, 2)"));
    int kod = 200;
    for (const TElutasitas& e : esetek) {
        SCOPED_TRACE(e.Nev);
        ++kod;
        Csomag(kod, e.Allapot, e.Menny, 10, QString::fromUtf8(e.Kiindulas));
        // The recount works from the terhel_csomag rows, so an excess of 12 over 10 must be
        // entered there and not as a package column. The case is found by its name: if the name in
        // the table is changed, this text must change too, or the row is not inserted and the call
        // has nothing to refuse.
        if (std::string(e.Nev) == "reservation above the quantity")
            Db().Exec(QStringLiteral("insert into terhel_csomag (terhel_kod, csomag_kod, mennyiseg, allapot)"
                                     " values (1, %1, 12, 1)").arg(kod));
        // Taken after all preparation and before the call, so that any difference later comes from
        // the refused operation.
        const std::string elotte = Sor(kod);
        EXPECT_EQ(Hiba([&] { e.Muvelet(Op(kod)); }), QString::fromUtf8(e.Uzenet).replace(QStringLiteral("%1"), QString::number(kod)));
        EXPECT_EQ(Sor(kod), elotte);
        EXPECT_EQ(Naplo(kod), "");
        EXPECT_FALSE(Conn()->InTransaction());
    }
    // Codes run from 201, so kod - 200 is the number of cases and also of packages inserted here.
    // A piece left behind by a refused split would raise the count.
    EXPECT_EQ(Szam(QStringLiteral("select count(*) from cikk_csomag")), kod - 200);
}

TEST_F(CsomagOperator, SplitCreatesThePiecesFirstAndKeepsTheSum)
{
    // The extra columns are filled so that the comparison below can show that the new pieces take
    // them over.
    Csomag(1, 1, 100, 100, QStringLiteral("egysegar=2.5, csk_kod='C1', helykod='A-1', megjegyzesek='m'"));
    QList<int> kodok;
    // The first piece stays on the original code and the others become new packages: 100 turns
    // into 60 on package 1, plus 30 and 10. The list returns the codes in the order of the pieces,
    // with the original first.
    Op(1).Csomag_Megbontas({60, 30, 10}, kodok);
    ASSERT_EQ(kodok.size(), 3);
    EXPECT_EQ(kodok[0], 1);
    // The generated codes are not predictable enough to spell out, so the row says whether it is
    // package 1 instead. Three different quantities make the descending order unambiguous. The
    // original quantity is rewritten along with the quantity, 100 to 60 on the kept package, and
    // the new pieces name package 1 as their parent.
    EXPECT_EQ(Db().QueryRows(QStringLiteral(
                  "select concat_ws('|', (kod = 1)::text, allapot, mennyiseg, eredeti_mennyiseg, megbontott::text,"
                  " coalesce(szulo_csomag_kod, 0), egysegar, csk_kod, helykod, megjegyzesek, (length(csomag_azonosito) > 0)::text)"
                  " from cikk_csomag order by mennyiseg desc")),
              (QStringList{L("true|1|60|60|true|0|2.5|C1|A-1|m|true"), L("false|1|30|30|true|1|2.5|C1|A-1|m|true"),
                           L("false|1|10|10|true|1|2.5|C1|A-1|m|true")}));
    EXPECT_EQ(Szam(QStringLiteral("select sum(mennyiseg) from cikk_csomag")), 100);
    // The pieces may not inherit the identifier of the split package; each needs a new one.
    EXPECT_EQ(Szam(QStringLiteral("select count(distinct csomag_azonosito) from cikk_csomag")), 3);
    // one log row per package, the pieces' before the split package's
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select naplo_muvelet_kod || ':' || (naplo_eredeti_rekord_id = 1)::text"
                                            " from cikk_csomag_naplo order by kod")),
              (QStringList{L("20:false"), L("20:false"), L("20:true")}));
    // Ties the codes handed back to the caller to rows that exist in the table.
    EXPECT_EQ(Szam(QStringLiteral("select count(*) from cikk_csomag c where kod in (%1, %2)")
                       .arg(kodok[1])
                       .arg(kodok[2])),
              2);
}

// A package of 20 with 15 reserved for a charge, split in two: the piece
// that keeps the code keeps the reservation, so it may not be left with
// less than 15. Below: refused with the recount's message and nothing
// changed; equal and above: split. No package ever holds more reserved
// than it has.
TEST_F(CsomagOperator, ASplitNeverLeavesTheReservationAboveTheKeptPiece)
{
    struct TEset {
        const char* Nev;
        QList<double> Darabok;
        const char* Uzenet;   // empty: split
    };
    const TEset esetek[] = {
        {"kept piece below the reservation", {10, 10}, "A csomag foglalása nem lehet nagyobb, mint a mennyisége (15,00 > 10,00)!"},
        {"kept piece equal to the reservation", {15, 5}, ""},
        {"kept piece above the reservation", {16, 4}, ""},
    };
    // A fingerprint of packages, reservations and charges: the row count and a hash of whole rows
    // in code order, followed by the number of log rows. string_agg over an empty table gives
    // null, and a null would wipe out the whole concatenation, hence the coalesce.
    const QString ujjlenyomat = QStringLiteral(
        "select (select count(*) || md5(coalesce(string_agg(x::text, '|' order by x.kod), '')) from cikk_csomag x)"
        " || (select count(*) || md5(coalesce(string_agg(x::text, '|' order by x.kod), '')) from terhel_csomag x)"
        " || (select count(*) || md5(coalesce(string_agg(x::text, '|' order by x.kod), '')) from terhel x)"
        " || (select count(*) from cikk_csomag_naplo)");
    int kod = 300;
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Nev);
        ++kod;
        // The 15 reserved is entered consistently in three places: on the package, on the charge
        // and on the row that links them. The charge takes the package's code, so each case has
        // its own.
        Csomag(kod, 1, 20, 20, QStringLiteral("szamitott_foglalas=15"));
        Db().Exec(QStringLiteral("insert into terhel (kod, cikk, db, dbok, allapot, szamitott_foglalas) values (%1, 1, 15, 0, 2, 15);"
                                 " insert into terhel_csomag (terhel_kod, csomag_kod, mennyiseg, allapot) values (%1, %1, 15, 1)")
                      .arg(kod));
        const QString elotte = Db().QueryValue(ujjlenyomat);
        QList<int> kodok;
        const QString uz = Hiba([&] { Op(kod).Csomag_Megbontas(e.Darabok, kodok); });
        // Looks at the first character of the text: an empty message means that the split has to
        // succeed.
        if (*e.Uzenet) {
            EXPECT_EQ(uz, QString::fromUtf8(e.Uzenet));
            EXPECT_EQ(Db().QueryValue(ujjlenyomat), elotte);
        } else {
            EXPECT_EQ(uz, QStringLiteral("<nincs hiba>"));
            // The kept piece gives both quantity fields, so {15, 5} must read
            // 1|15|15|true|-|0|3|-. Equality with the reservation of 15 is the boundary that is
            // still accepted.
            EXPECT_EQ(Sor(kod), QStringLiteral("1|%1|%1|true|-|0|3|-").arg(e.Darabok[0]).toStdString());
            EXPECT_EQ(Szam(QStringLiteral("select szamitott_foglalas from cikk_csomag where kod = %1").arg(kod)), 15);
        }
        // Covers the whole table, so the new pieces and the packages of the earlier cases are
        // checked as well.
        EXPECT_EQ(Szam(QStringLiteral("select count(*) from cikk_csomag where coalesce(szamitott_foglalas, 0) > mennyiseg")), 0);
        EXPECT_FALSE(Conn()->InTransaction());
    }
}

TEST_F(CsomagOperator, CreationAndAnInactivePackageSaveIsLogged)
{
    int kod = 0;
    // Creation starts from code 0 and returns the new code in the last argument. The quantity
    // 12.34567 is stored rounded to four decimals as 12.3457, and both the original quantity and
    // the log row carry the rounded value.
    Op(0).Csomag_Letrehozas(QString(), CsomagMuvelet::Letrehozas, false, 0, 1, 12.34567, 3.5, false, QVariant(),
                            QStringLiteral("C"), QVariant(), QStringLiteral("SZ-1"), 0, QStringLiteral("EXT1"), kod);
    EXPECT_GT(kod, 0);
    EXPECT_EQ(Sor(kod), "1|12.3457|12.3457|false|-|0|-|-");
    EXPECT_EQ(Naplo(kod), "10:1:12.3457");
    int rendeles = 0;
    // An order breakdown creates the package in state 0, inactive, and its log row carries
    // operation 200. The 77 ends up in rendal_pkod.
    Op(0).Csomag_Letrehozas(QString(), CsomagMuvelet::Rendeles_Alabontas, false, 0, 1, 5, QVariant(), false, QVariant(),
                            QString(), 77, QString(), 0, QString(), rendeles);
    EXPECT_EQ(Sor(rendeles), "0|5|5|false|-|0|-|-");
    // every save leaves its log row, an inactive package's too
    EXPECT_EQ(Naplo(rendeles), "200:0:5");
    EXPECT_EQ(Szam(QStringLiteral("select rendal_pkod from cikk_csomag where kod = %1").arg(rendeles)), 77);
    // The operation code is checked as well: a change code is refused here, although the other
    // arguments resemble those of the first creation.
    EXPECT_EQ(Hiba([&] {
                  Op(0).Csomag_Letrehozas(QString(), CsomagMuvelet::Modositas, false, 0, 1, 5, QVariant(), false,
                                          QVariant(), QString(), QVariant(), QString(), 0, QString(), kod);
              }),
              L("A(z) tekercs létrehozás csak inicializálással történhet!"));
    // Here the refusal comes from the constructor, so no operation is called. The scope stands
    // last because it stays in force until the end of the test.
    tvxtest::TInstallationScope sorszamos(251);
    EXPECT_EQ(Hiba([] { TTervixCsomagOperator o; }), L("Ez a készlet funkció még nem elérhető ebből a programból!"));
}

TEST_F(CsomagOperator, ExternalIdsOfUsedUpPackagesAreArchived)
{
    // The three packages cover the decision: the first is used up and gets the archive prefix, the
    // second still holds 10 and is skipped, the third is used up but its external id already
    // begins with ARCH, so it is skipped too.
    Csomag(1, 5, 0, 10);
    Csomag(2, 1, 10, 10);
    Csomag(3, 5, 0, 10, QStringLiteral("kulso_azo = 'ARCH K3'"));
    GlobalOpcioTabla()->WriteText(QStringLiteral("KESZLET.TEKERCS.ARCHIVALAS_HIBA_EMAIL"), QStringLiteral("tamogatas@example.com"));
    // SetUp does not empty the mail table, so the test compares with the count found at the start.
    const int levelek = Szam(QStringLiteral("select count(*) from mailtosend"));
    int archivalt = 0, kihagyott = 0;
    QString jelentes;
    Kulso_Azonositok_Archivalasa({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}, archivalt, kihagyott,
                                 jelentes);
    EXPECT_EQ(archivalt, 1);
    EXPECT_EQ(kihagyott, 2);
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select kulso_azo from cikk_csomag where kod = 1")), L("ARCHÍV - K1"));
    EXPECT_EQ(Naplo(1), "50:5:0");
    EXPECT_EQ(Naplo(2), "");
    // The report shows the external id as it was before the change, K1 and not the archived form.
    // Lines are joined by \r\n with none after the last, which matters for the endsWith check
    // further down.
    EXPECT_EQ(jelentes, L("ARCH: [ID: 1; Azo: AZ1; Aktív: igen; Mennyiség: 0; Külső azo: \"K1\"]\r\n"
                          "KIHAGY: [ID: 2; Azo: AZ2; Aktív: igen; Mennyiség: 10; Külső azo: \"K2\"]\r\n"
                          "KIHAGY: [ID: 3; Azo: AZ3; Aktív: igen; Mennyiség: 0; Külső azo: \"ARCH K3\"]"));
    EXPECT_EQ(Szam(QStringLiteral("select count(*) from mailtosend")), levelek);
    // a code not found, or not a number, is an anomaly the support hears of
    Kulso_Azonositok_Archivalasa({QStringLiteral("2"), QStringLiteral("99"), QStringLiteral("2 or 1=1")}, archivalt,
                                 kihagyott, jelentes);
    // The counters are set anew by each call: after 2 in the first run this one reports 1, not 3.
    EXPECT_EQ(kihagyott, 1);
    // One row was found for three given codes. The third text is taken as a code that matches
    // nothing; read as a condition it would have matched all three packages.
    EXPECT_TRUE(jelentes.endsWith(L("\r\nEltérő számú tétel (DB vs. megadott): 1<>3"))) << jelentes.toStdString();
    // Two codes are missing, yet the call produces a single mail.
    EXPECT_EQ(Szam(QStringLiteral("select count(*) from mailtosend")), levelek + 1);
}

TEST_F(CsomagOperator, AFailureInTheMiddleLeavesPackageAndLogAsTheyWere)
{
    // The trigger below fires for packages 1 and 2 alone. New pieces have codes above 100000, so
    // their log rows go in and the split fails late, with the most work to undo.
    Csomag(1, 1, 100, 100);
    Csomag(2, 1, 10, 10);
    // the log row of the split package itself (its last statement) fails
    Db().Exec(QStringLiteral(
        "create function teszt_naplo_hiba() returns trigger language plpgsql as $$"
        " begin if new.naplo_eredeti_rekord_id in (1, 2) then raise exception 'teszt hiba'; end if; return new; end $$;"
        " create trigger teszt_naplo_hiba before insert on cikk_csomag_naplo"
        " for each row execute function teszt_naplo_hiba();"));
    // Casting the row to text takes in all its columns, so a leftover change in any of them is
    // noticed.
    const QString elotte = Db().QueryRows(QStringLiteral("select cikk_csomag::text from cikk_csomag order by kod")).join('\n');
    QList<int> kodok;
    // Searches inside the message because the database may wrap the raised text in further
    // details.
    EXPECT_NE(Hiba([&] { Op(1).Csomag_Megbontas({50, 30, 20}, kodok); }).indexOf(L("teszt hiba")), -1);
    bool zerus = false;
    EXPECT_NE(Hiba([&] { Op(2).Csomag_Felhasznalas(4, false, 5, false, false, zerus); }).indexOf(L("teszt hiba")), -1);
    EXPECT_FALSE(Conn()->InTransaction());
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select cikk_csomag::text from cikk_csomag order by kod")).join('\n'), elotte);
    EXPECT_EQ(Szam(QStringLiteral("select count(*) from cikk_csomag_naplo")), 0);
    // inside the caller's transaction the call neither commits nor ends it
    Db().Exec(QStringLiteral("drop trigger teszt_naplo_hiba on cikk_csomag_naplo"));
    {
        // The transaction now belongs to the caller, and the block ends without a commit on
        // purpose; the scope object has to roll the use back when it is destroyed.
        TPgTransaction tr(Conn());
        Op(2).Csomag_Felhasznalas(4, false, 5, false, false, zerus);
        EXPECT_TRUE(Conn()->InTransaction());
        // Db() reads through another connection than Conn(), so it still sees 10 although 4 were
        // used in the open transaction. A reading of 6 would mean that the operator had committed
        // on its own.
        EXPECT_EQ(Db().QueryValue(QStringLiteral("select mennyiseg from cikk_csomag where kod = 2")), L("10"));
    }
    EXPECT_EQ(Sor(2), "1|10|10|false|-|0|3|-");
    EXPECT_EQ(Naplo(2), "");
}

TEST_F(CsomagOperator, AFailureAtAnyStatementOfASplitOrAUseChangesNothing)
{
    Csomag(1, 1, 100, 100);
    // Packages as one hash and the log as a count, read through Db(), so that the look does not
    // pass the statement hook set on Conn().
    auto allapot = [] {
        return Db().QueryValue(QStringLiteral(
            "select coalesce((select md5(string_agg(c::text, ',' order by kod)) from cikk_csomag c), '') || '/'"
            " || (select count(*) from cikk_csomag_naplo)"));
    };
    // The operations build on each other: the split has to come first and leave 50 on package 1,
    // which the use then takes in full.
    const std::function<void(TTervixCsomagOperator&)> muveletek[] = {
        [](TTervixCsomagOperator& o) {
            QList<int> kodok;
            o.Csomag_Megbontas({50, 30, 20}, kodok);
        },
        [](TTervixCsomagOperator& o) {
            bool zerus = false;
            o.Csomag_Felhasznalas(50, false, 5, false, false, zerus);
        },
    };
    for (const auto& muvelet : muveletek) {
        // The operation is repeated with the failure moved one statement further each time. If it
        // had six counted statements, runs 1 to 6 would fail at statements 1 to 6 and run 7 would
        // go through, which ends the loop. Repeating is possible because each failed run must
        // leave the data as it found it.
        int n = 0;
        bool kesz = false;
        while (!kesz && n < 200) {
            ++n;
            SCOPED_TRACE(n);
            const QString elotte = allapot();
            int szamlalo = 0;
            // The hook refers to local variables of this pass, so it must be removed before they
            // go out of scope, on the failing path as well as on the good one.
            SetStatementHook(Conn(), [&](const QString& sql) {
                // the data layer's catalog look-ups are not the operator's
                if (sql.contains(QStringLiteral("to_regclass")) || sql.contains(QStringLiteral("pg_attribute")))
                    return;
                if (++szamlalo == n)
                    throw Exception(QStringLiteral("teszt hiba"));
            });
            try {
                muvelet(Op(1));
                kesz = true;
            } catch (const Exception&) {
                // Removed first, so that the checks that follow cannot set off the failure again.
                SetStatementHook(Conn(), nullptr);
                EXPECT_FALSE(Conn()->InTransaction());
                EXPECT_EQ(allapot(), elotte);
            }
            SetStatementHook(Conn(), nullptr);
        }
        EXPECT_TRUE(kesz);
        // The successful run has number n, so n > 4 proves that at least four statements were made
        // to fail. If the hook were not called at all, the first run would succeed and the test
        // would prove nothing.
        EXPECT_GT(n, 4) << "the operation had statements to fail";
    }
    // The split made 50, 30 and 20, and the use took the 50, so 30 + 20 remain. The log of package
    // 1 holds one row for each operation that succeeded and none from the failed attempts.
    EXPECT_EQ(Szam(QStringLiteral("select sum(mennyiseg) from cikk_csomag")), 50);
    EXPECT_EQ(Naplo(1), "20:1:50 100:5:0");
}

// The other client: uses 4 of package 1 in its own process.
TEST(CsomagOperatorMasikKliens, DISABLED_Felhasznalas)
{
    // A plain TEST, because the fixture's SetUp would delete the rows the parent is working on.
    // The DISABLED_ prefix keeps it out of a normal run; the parent starts it by name and passes
    // the database in the environment. The connection is declared first, so it outlives the scopes
    // and the operator that use it.
    auto c = std::make_unique<TPgConnection>();
    c->SetDatabase(qEnvironmentVariable("TVX_CSOMAG_DB"));
    c->Connect();
    tvxtest::TGlobalConnectionScope g(c.get());
    tvxtest::TInstallationScope n(1);
    tvxtest::TUserScope u(951);
    TTervixCsomagOperator op;
    op.SetCsomagKod(1);
    bool zerus = false;
    // Blocks on the row of package 1 until the parent commits.
    op.Csomag_Felhasznalas(4, false, 9, false, false, zerus);
    printf("kesz\n");
}

TEST_F(CsomagOperator, TwoClientsOnOnePackageLoseNoUpdate)
{
    Csomag(1, 1, 10, 10);
    // The outer transaction keeps the row lock after the use has returned; without it the operator
    // would commit by itself and the other client would not have to wait.
    TPgTransaction tr(Conn());
    bool zerus = false;
    Op(1).Csomag_Felhasznalas(3, false, 5, false, false, zerus);
    tvxtest::TChildTest masik(QStringLiteral("CsomagOperatorMasikKliens.DISABLED_Felhasznalas"));
    masik.Env(QStringLiteral("TVX_CSOMAG_DB"), Db().Name());
    masik.Start();
    // the other client waits for the row lock this transaction holds
    QElapsedTimer t;
    t.start();
    int var = 0;
    // Polls until a session in this database is waiting for a lock, for at most 30 seconds. Going
    // by the observed wait and not by a fixed pause makes sure that the two uses really overlap.
    while (var == 0 && t.elapsed() < 30000) {
        var = Db().QueryValue(QStringLiteral("select count(*) from pg_stat_activity where datname = current_database()"
                                             " and wait_event_type = 'Lock'"))
                  .toInt();
        if (var == 0)
            QThread::msleep(20);
    }
    EXPECT_EQ(var, 1);
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select mennyiseg from cikk_csomag where kod = 1")), L("10"));
    // Must come before Wait: the child cannot finish while this lock is held, and the parent would
    // wait for the child.
    tr.Commit();
    const tvxtest::TChildResult r = masik.Wait();
    EXPECT_TRUE(r.Ok()) << r.Output.toStdString() << r.Errors.toStdString();
    // the other one read the row under the lock, after this one's commit
    EXPECT_EQ(Sor(1), "1|3|10|true|-|0|3|-");
    EXPECT_EQ(Naplo(1), "100:1:7 100:1:3");
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select naplo_user_kod from cikk_csomag_naplo order by kod")),
              (QStringList{L("950"), L("951")}));
}

// A program that used the shared operator: one entry, then its end.
TEST(CsomagOperatorKilepes, DISABLED_KozosOperatorral)
{
    // Creates the shared operator and does not free it, so its release is left to the end of the
    // process, which is what the parent test looks at.
    Kozos_Csomag_Operator(false);
    TervixNaplo::Naploz(QStringLiteral("Gyermek bejegyzés."));
}

// The shared operator is freed before the log ends: the lines of its release
// close the run's one log file, and no second file is opened for them.
TEST(CsomagOperatorKilepes, TheSharedOperatorIsFreedIntoTheRunsOnlyLog)
{
    // An empty directory of its own, given to the child as its configuration home, so that the log
    // files found there are from this one run.
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    tvxtest::TChildTest p(QStringLiteral("CsomagOperatorKilepes.DISABLED_KozosOperatorral"));
    p.Env(QStringLiteral("XDG_CONFIG_HOME"), home.path());
    const tvxtest::TChildResult r = p.Run();
    ASSERT_TRUE(r.Ok()) << r.Output.toStdString() << r.Errors.toStdString();
    QStringList naplok;
    for (QDirIterator it(home.path(), {QStringLiteral("*.log")}, QDir::Files, QDirIterator::Subdirectories);
         it.hasNext();)
        naplok << it.next();
    ASSERT_EQ(naplok.size(), 1) << naplok.join(u' ').toStdString();
    QFile f(naplok[0]);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QStringList bejegyzesek;
    // Keeps the lines that carry the marker "> [N] " and cuts them after it. The 6 is the length
    // of the marker, so the two must change together.
    for (const QString& sor : QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n")))
        if (const qsizetype i = sor.indexOf(QStringLiteral("> [N] ")); i >= 0)
            bejegyzesek << sor.mid(i + 6);
    EXPECT_TRUE(bejegyzesek.contains(QStringLiteral("Gyermek bejegyzés."))) << bejegyzesek.join(u'\n').toStdString();
    // Without three entries the start position below would be negative, so the test stops here.
    ASSERT_GE(bejegyzesek.size(), 3);
    // The last three entries fix the order: release begins, release is done, and the log closes
    // after both.
    EXPECT_EQ(bejegyzesek.mid(bejegyzesek.size() - 3),
              (QStringList{QStringLiteral("CSO objektum felszabadítása."),
                           QStringLiteral("CSO objektum felszabadítása kész."),
                           QStringLiteral("A naplózás befejeződik.")}));
}

TEST_F(CsomagOperator, UniqueIdsFromTwoConnectionsDiffer)
{
    QStringList egyik;
    Egyedi_Azonositok_Kerese_Elore(20, 1, egyik);
    EXPECT_EQ(egyik.size(), 20);
    QString egy;
    Egyedi_Azonosito_Kerese(1, egy);
    egyik << egy;
    // A second connection draws ids of the same type and then rolls back, while the fixture's
    // connection asks before and after it.
    std::unique_ptr<TPgConnection> masik = Db().Connect();
    QStringList masikLista;
    masik->StartTransaction();
    for (int i = 0; i < 20; ++i)
        masikLista << masik->QueryValue(QStringLiteral("select tervix_egyedi_azonosito_kerese(1, 2)")).toString();
    // a rolled-back transaction's ids are not handed out again
    masik->Rollback();
    // Asked for after the rollback. If that had put the other connection's ids back, they would
    // turn up here again.
    Egyedi_Azonositok_Kerese_Elore(20, 1, egyik);
    Egyedi_Azonosito_Kerese(1, egy);
    egyik << egy;
    QStringList mind = egyik + masikLista;
    // Any id that occurs twice makes the joined list shorter than the two lists together.
    mind.removeDuplicates();
    EXPECT_EQ(mind.size(), egyik.size() + masikLista.size());
    for (const QString& a : mind)
        EXPECT_TRUE(a == a.toUpper() && a.size() <= 50 && !a.isEmpty()) << a.toStdString();
    // Type 0 must be refused with a message instead of giving back an identifier.
    EXPECT_EQ(Hiba([] {
                  QString a;
                  Egyedi_Azonosito_Kerese(0, a);
              }).indexOf(L("Ismeretlen azonosító típus")) >= 0,
              true);
}

TEST_F(CsomagOperator, OperationNameTableHoldsTheLongestName)
{
    QString nev;
    Csomag_Muvelet_Tabla(nev);
    // The second call has to hand back the same table name, not that of another table.
    QString ujra;
    Csomag_Muvelet_Tabla(ujra);
    EXPECT_EQ(ujra, nev);
    QVariant v;
    TervixQuery::GetSQLValue(QStringLiteral("select string_agg(kod || '=' || nev, ';' order by kod) from ") + nev,
                             QString(), v);
    // Comparing the full texts would reveal a name cut short by a column that is too narrow. The
    // order also shows that the codes sort as numbers: as text, 100 would come before 20.
    EXPECT_EQ(v.toString(),
              L("10=Létrehozás;20=Kivezetés megbontáshoz;30=Kivezetés egyesítéshez;35=Egyesítés;40=Helykód váltás;"
                "50=Módosítás;52=Terhelés/törlés;60=Egységár módosítás;100=Bizonylat;150=Cikk váltás.;"
                "200=Rendelés alábontás;300=Leforgatás/gépre rakás;310=Selejtezés"));
}

TEST_F(CsomagOperator, ScrapStoreMessageOnlyAfterTheCommit)
{
    tvxtest::TInstallationScope tekercses(431);
    // Makes stores 7 and 9 the scrap stores for this test; the package starts in store 3, outside
    // them.
    Selejt_Raktarkodok_Iras({QStringLiteral("7"), QStringLiteral("9")});
    Csomag(1, 1, 10, 10);
    {
        // The first move is rolled back, so neither its message nor its store change nor its log
        // row may remain.
        TPgTransaction tr(Conn());
        Op(1).Csomag_Mozgatas_Selejt_Raktarba(7, QString(), TTekercs_Reklamacios_Adatok());
        tr.Rollback();
    }
    EXPECT_EQ(Uzenetek.size(), 0);
    EXPECT_EQ(Sor(1), "1|10|10|false|-|0|3|-");
    TTekercs_Reklamacios_Adatok adatok;
    adatok.Van_Adat = true;
    // The blanks around the text are deliberate: the stored reason is expected without them.
    adatok.Hiba_Leiras = QStringLiteral(" Szakadt ");
    adatok.Reklamacio_Szovege = QStringLiteral("Panasz");
    {
        TPgTransaction tr(Conn());
        Op(1).Csomag_Mozgatas_Selejt_Raktarba(7, QStringLiteral("S-1"), adatok);
        // The move is done but not committed, so the message has to wait. It must arrive with the
        // commit and not with the call.
        EXPECT_EQ(Uzenetek.size(), 0);
        tr.Commit();
    }
    ASSERT_EQ(Uzenetek.size(), 1);
    EXPECT_EQ(Uzenetek[0].Esemeny, 1124);
    // Source and target are given by store name, 3 as Főraktár and 7 as Selejt A, and the package
    // appears under its external id K1.
    EXPECT_EQ(Uzenetek[0].Uzenetszoveg,
              L("A tekercs selejt raktárba került.\r\nForrás raktár: Főraktár\r\nCél raktár: Selejt A\r\n\r\n"
                "Cikkszám: P-100\r\nTekercs azonosító: K1"));
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select reklamacio_oka || '/' || reklamacio_memo from cikk_csomag")),
              L("Szakadt/Panasz"));
    // One row, from the committed move; the one rolled back earlier left no trace.
    EXPECT_EQ(Naplo(1), "40:1:10");
    Uzenetek.clear();
    {
        // The two stand-alone messages follow the same rule as the move: in a transaction that is
        // rolled back they are dropped.
        TPgTransaction tr(Conn());
        Tekercs_Azonosito_Duplikacio_Auto_Uzenet(1, QStringLiteral("x"));
        Visszavet_Taska_Nelkul_Auto_Uzenet(1, 2.5);
        tr.Rollback();
    }
    EXPECT_EQ(Uzenetek.size(), 0);
    // With no transaction open there is no commit to wait for, so both messages are there as soon
    // as the calls return.
    Tekercs_Azonosito_Duplikacio_Auto_Uzenet(1, QStringLiteral("x"));
    Visszavet_Taska_Nelkul_Auto_Uzenet(1, 2.5);
    ASSERT_EQ(Uzenetek.size(), 2);
    EXPECT_EQ(Uzenetek[0].Esemeny, 1136);
    EXPECT_EQ(Uzenetek[0].TaskaCim, L("P-100 Papír"));
    EXPECT_EQ(Uzenetek[0].Cegkod, 1);
    EXPECT_EQ(Uzenetek[0].Uzenetszoveg,
              L("Tekercs azonosító duplikálást találtunk.\r\rCikkszám: P-100\r\nNév: Papír\r\nInfo: 0 / X: \r\n"
                "Tekercs azonosító: AZ1 / K1\r\nInfo: \r\nx"));
    // The messages arrive in the order of the calls, so the second entry belongs to the return;
    // its 2.5 is printed with a decimal comma.
    EXPECT_EQ(Uzenetek[1].Esemeny, 1126);
    EXPECT_EQ(Uzenetek[1].Uzenetszoveg,
              L("A tekercs visszavétnél nem találtunk megfelelő táskaszámot.\r\rCikkszám: P-100\r\nNév: Papír\r\n"
                "Info: 0 / X: \r\nTekercs azonosító: AZ1 / K1\r\nMennyiségi változás: 2,5"));
}

}  // namespace

}  // namespace test_stock_csomagoperator
