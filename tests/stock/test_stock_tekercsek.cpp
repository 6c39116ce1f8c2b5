// Stock options, the scrap-store rule, the store lists, the reel's complaint
// data and the cutting sheets on the test server.

#include "stock/engine/tervixcikkdata.h"
#include "stock/engine/tervixtekercsek.h"

#include "framework/tervixcommontools.h"
#include "framework/tervixopciotabla.h"
#include "framework/tervixquery.h"
#include "platform/core/exceptions.h"
#include "platform/db/clientdataset.h"
#include "tests/support/businesssuite.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include "platform/core/utf8.h"

namespace test_stock_tekercsek {

using namespace TervixBizonylatGenerator;

namespace {

// Runs the stock functions against live tables and compares return values, output arguments and
// stored rows with fixed expectations. Before each test the tables are emptied and one article and
// a few stores are seeded; packages are then inserted by Csomag as a test needs them. The
// functions share three pieces of global state: the installation number, the admin parameters and
// the global option table. The first is held by a scope member, the other two are reset around
// each test, so no test depends on the one before it. Datasets are compared as flat text rows made
// by Lista.
class Tekercsek : public tvxtest::BusinessSuite {
protected:
    // The members are constructed before SetUp runs and destroyed after TearDown, so both of those
    // already work under this installation and user. ScrapStoreRule shows that the number matters:
    // a move refused under 431 is accepted under 1.
    tvxtest::TInstallationScope FNyomda{431};
    tvxtest::TUserScope FUser{950, QStringLiteral("Teszt Elek")};

    // Rows that refer to others are deleted before the rows they refer to. The seed carries the
    // edge cases: store 12 has type 2, store 13 has a deletion date, location 5 is inactive
    // although its code is lower than that of the active 6, and location 4 belongs to store 9,
    // which leaves store 7 without one.
    void SetUp() override
    {
        Db().Exec(QStringLiteral(
            "delete from terhel_naplo; delete from terhel_csomag; delete from terhel; delete from cikk_csomag;"
            " delete from mrcikk; delete from mrrakhely; delete from mrraktar; delete from cikk;"
            " delete from tervixparams where upper(opcionev) like 'KESZLET.%';"
            " insert into cikk (kod, cikkszam, nev, cikk_csomag_tipus) values (1, 'P-100', 'Papír', 100);"
            " insert into mrraktar (kod, nev, raktartipus) values (3, 'Főraktár', 1), (7, 'Selejt A', 1),"
            "  (9, 'Selejt B', 1), (12, 'Automata', 2);"
            " insert into mrraktar (kod, nev, raktartipus, x_del_date) values (13, 'Törölt', 1, now());"
            " insert into mrrakhely (kod, nev, mrraktar, aktiv) values (5, 'H-5', 3, false), (6, 'H-6', 3, true),"
            "  (4, 'H-4', 9, true);"));
        // Freed after the option rows were deleted, so that values held from an earlier test
        // cannot hide the defaults.
        FreeGlobalOpcioTabla();
        // The whole parameter record is copied because tests switch single members of it; TearDown
        // puts the copy back.
        FRegiParam = TervixCommonTools::KAdmParam;
    }
    void TearDown() override
    {
        TervixCommonTools::KAdmParam = FRegiParam;
        FreeGlobalOpcioTabla();
    }
    // Inserts a package of article 1 whose original quantity equals its current one and whose
    // identifiers come from its code: code 11 gives AZ11 and K11. The argument tobbi is a raw SQL
    // assignment list for columns the insert leaves out. It must not contain a percent sign
    // followed by a digit, as the arg call after it could fill that in.
    static void Csomag(int kod, int allapot, double menny, int raktar, const QString& tobbi = QString())
    {
        Db().Exec(QStringLiteral("insert into cikk_csomag (kod, cikk_kod, allapot, mennyiseg, eredeti_mennyiseg,"
                                 " csomag_azonosito, kulso_azo, mrraktar_kod) values (%1, 1, %2, %3, %3, 'AZ%1', 'K%1', %4)")
                      .arg(kod)
                      .arg(allapot)
                      .arg(menny)
                      .arg(raktar));
        if (!tobbi.isEmpty())
            Db().Exec(QStringLiteral("update cikk_csomag set %1 where kod = %2").arg(tobbi).arg(kod));
    }
    // Turns each row into one text with six parts, for example 11|AZ11|300|36|Főraktár|A-1. An
    // empty location shows as a trailing bar, so a lost value cannot go unnoticed. First rewinds
    // the dataset, so it may be listed wherever its cursor stands.
    static QStringList Lista(TClientDataSet* ds)
    {
        QStringList r;
        for (ds->First(); !ds->Eof(); ds->Next())
            r << QStringLiteral("%1|%2|%3|%4|%5|%6")
                     .arg(ds->FieldByName(QStringLiteral("csomag_kod"))->AsString(),
                          ds->FieldByName(QStringLiteral("azo"))->AsString(),
                          ds->FieldByName(QStringLiteral("mennyiseg"))->AsString(),
                          ds->FieldByName(QStringLiteral("cm"))->AsString(),
                          ds->FieldByName(QStringLiteral("raktar"))->AsString(),
                          ds->FieldByName(QStringLiteral("helykod"))->AsString());
        return r;
    }
    TervixCommonTools::TKAdmParam FRegiParam;
};

TEST_F(Tekercsek, OptionsHaveTheirDefaultsAndWriters)
{
    // No KESZLET row exists at this point, so these are the values the getters fall back to.
    EXPECT_EQ(Vagolap_Csomag_Minimum_Meret(), 500);
    EXPECT_EQ(Selejt_Raktarkodok(), QStringList());
    EXPECT_EQ(Uzemi_Terulet_Raktarkod(), 0);
    EXPECT_EQ(Nem_Tekercses_Cikktartomany(), QString());
    EXPECT_EQ(Selejtezesi_Indokok(), L("Duda hiba\r\nPapír minőségi hiba\r\nSzakadás (ritka)\r\nSzakadás (gyakori)\r\n"
                                       "Elázás\r\nNagy sérülés\r\nEgyéb"));
    Vagolap_Csomag_Minimum_Meret_Iras(120.5);
    Selejt_Raktarkodok_Iras({QStringLiteral("7"), QStringLiteral("9")});
    Uzemi_Terulet_Raktarkod_Iras(20);
    Nem_Tekercses_Cikktartomany_Iras(QStringLiteral("A1-A9"));
    // The blanks at both ends and the closing line break are expected to be trimmed, while the
    // break between the two reasons must stay, since it separates the entries.
    Selejtezesi_Indokok_Iras(QStringLiteral("  Szakadás\r\nEgyéb \r\n"));
    // Dropping the table makes the getters further down read what was stored instead of what the
    // writers may have left in memory.
    FreeGlobalOpcioTabla();
    // The C collation orders the names by bytes, so the joined text does not depend on the locale
    // of the database. It also fixes the stored forms: the store list is joined with commas and
    // the decimal sign is a point.
    EXPECT_EQ(Db().QueryValue(QStringLiteral(
                  "select string_agg(opcionev || '=' || ertek, ';' order by opcionev collate \"C\") from tervixparams"
                  " where opcionev like 'KESZLET.%'")).toStdString(),
              L("KESZLET.TEKERCS.NEM_TEKERCSES_CIKKTART=A1-A9;KESZLET.TEKERCS.SELEJTEZESI_INDOKOK=Szakadás\r\nEgyéb;"
                "KESZLET.TEKERCS.SELEJT_RAKTARKODOK=7,9;KESZLET.TEKERCS.UZEMI_TERULET_RAKTARKOD=20;"
                "KESZLET.VAGOLAP.CSOMAG_MINIMUM_MERET=120.5").toStdString());
    EXPECT_EQ(Vagolap_Csomag_Minimum_Meret(), 120.5);
    EXPECT_EQ(Selejt_Raktarkodok(), (QStringList{QStringLiteral("7"), QStringLiteral("9")}));
    EXPECT_EQ(Uzemi_Terulet_Raktarkod(), 20);
}

TEST_F(Tekercsek, ScrapStoreRule)
{
    Selejt_Raktarkodok_Iras({QStringLiteral("7"), QStringLiteral("9")});
    TervixCommonTools::KAdmParam.Tekercs_Selejt_Raktarak_Megkotessel_Hasznalhatoak = true;
    Csomag(1, 1, 10, 3);
    Csomag(2, 1, 10, 7);
    Db().Exec(QStringLiteral("update cikk_csomag set kulso_azo = '' where kod = 2"));
    // Info packs seven results into one text: old store, new store, old is scrap, new is scrap,
    // same store, move into scrap, move out of scrap. Package 1 from store 3 to 7 gives
    // 3/7/0/1/0/1/0. From 7 to 9 both stores are scrap, so neither direction flag is set and the
    // move is allowed.
    struct TEset {
        int Csomag, Cel;
        bool Kulon;
        bool Eredmeny;
        const char* Uzenet;
        const char* Info;   // Regi/Uj/RegiS/UjS/Azonos/NS_S/S_NS
    } esetek[] = {
        {1, 7, false, false,
         "A tekercs (Azo: \"AZ1\"; Külső: \"K1\") ezzel a funkcióval nem mozgatható selejt raktárba, csak külön felületen keresztül!",
         "3/7/0/1/0/1/0"},
        {1, 7, true, true, "", "3/7/0/1/0/1/0"},
        {2, 9, false, true, "", "7/9/1/1/0/0/0"},
        {2, 3, false, true, "", "7/3/1/0/0/0/1"},
        {1, 3, false, true, "", "3/3/0/0/1/0/0"},
    };
    for (const TEset& e : esetek) {
        // The number names the failing case: package 1 to store 7 is traced as 107.
        SCOPED_TRACE(e.Csomag * 100 + e.Cel);
        TSelejtRaktar_Mozgatas_Info info;
        QString uzenet;
        EXPECT_EQ(Selejt_Raktarba_Mozgatas_Ellenorzes(e.Csomag, nullptr, e.Kulon, QString(), info, uzenet, e.Cel),
                  e.Eredmeny);
        // The info record is compared for the refused case too, so it has to be filled before the
        // refusal is returned.
        EXPECT_EQ(uzenet, L(e.Uzenet));
        EXPECT_EQ(QStringLiteral("%1/%2/%3/%4/%5/%6/%7")
                      .arg(info.Regi_Raktar)
                      .arg(info.Uj_Raktar)
                      .arg(int(info.Regi_Selejt))
                      .arg(int(info.Uj_Selejt))
                      .arg(int(info.Azonos_Raktar))
                      .arg(int(info.NS_S))
                      .arg(int(info.S_NS)),
                  L(e.Info));
    }
    // only the identifiers there are; none on a sheet-fed installation
    Db().Exec(QStringLiteral("update cikk_csomag set kulso_azo = null, csomag_azonosito = '\"Q\"' where kod = 1"));
    // With a null external identifier the message leaves out that whole part. The package's own
    // identifier is stored with its quotes here, and they appear once in the message, not doubled.
    TSelejtRaktar_Mozgatas_Info info;
    QString uzenet;
    EXPECT_FALSE(Selejt_Raktarba_Mozgatas_Ellenorzes(1, nullptr, false, QString(), info, uzenet, 9));
    EXPECT_EQ(uzenet, L("A tekercs (Azo: \"Q\") ezzel a funkcióval nem mozgatható selejt raktárba, csak külön felületen keresztül!"));
    // The inner scope overrides the fixture's installation until the end of the test; the very
    // move refused above is now accepted.
    tvxtest::TInstallationScope ives(1);
    EXPECT_TRUE(Selejt_Raktarba_Mozgatas_Ellenorzes(1, nullptr, false, QString(), info, uzenet, 9));
}

TEST_F(Tekercsek, ScrapStorePrecheck)
{
    // Each refused package fails for one kind of reason, so the expected texts say nothing about
    // the order of the checks. Packages 1 and 5 share a message although 5 still has a quantity of
    // 10: the state alone is enough to refuse.
    Csomag(1, 5, 0, 3);
    Csomag(2, 1, 10, 3, QStringLiteral("szamitott_foglalas = 2"));
    Csomag(3, 1, 10, 12);
    Csomag(4, 1, 10, 3);
    Csomag(5, 10, 10, 3);
    const struct {
        int Kod;
        bool Eredmeny;
        const char* Uzenet;
    } esetek[] = {
        {1, false, "A tekercs már ki lett adva vagy nem aktív!"},
        {5, false, "A tekercs már ki lett adva vagy nem aktív!"},
        {2, false, "Van még foglalás a tekercsen!"},
        {3, false, "A csomag automatikus raktárban van, ezért az adott művelet nem végezhető el vele!"},
        {4, true, ""},
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.Kod);
        QString uzenet;
        EXPECT_EQ(Tekercs_Selejt_Raktarba_Mozgathato(e.Kod, uzenet), e.Eredmeny);
        EXPECT_EQ(uzenet, L(e.Uzenet));
    }
}

TEST_F(Tekercsek, StoreListAndFirstLocation)
{
    // Runs the generated text instead of comparing it, which proves that it is valid SQL and
    // checks the row order as well.
    auto nevek = [](const QString& sql) {
        QStringList r;
        std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, sql));
        q->Open();
        for (q->First(); !q->Eof(); q->Next())
            r << q->FBN(QStringLiteral("nev"))->AsString();
        return r.join(QLatin1Char(','));
    };
    QString sql;
    Raktar_Lista_SQL(false, sql);
    // The rows come by name, not by code (12, 3, 7, 9), and the store with a deletion date is left
    // out.
    EXPECT_EQ(nevek(sql), L("Automata,Főraktár,Selejt A,Selejt B"));
    Selejt_Raktarkodok_Iras({QStringLiteral("7"), QStringLiteral("9")});
    TervixCommonTools::KAdmParam.Tekercs_Selejt_Raktarak_Megkotessel_Hasznalhatoak = true;
    Raktar_Lista_SQL(false, sql);
    EXPECT_EQ(nevek(sql), L("Automata,Főraktár"));
    // With true the scrap stores are listed in spite of the option.
    Raktar_Lista_SQL(true, sql);
    EXPECT_EQ(nevek(sql), L("Automata,Főraktár,Selejt A,Selejt B"));
    // a code in the option that is not a number stays out of the text
    Selejt_Raktarkodok_Iras({QStringLiteral("7"), QStringLiteral("0) or (1=1")});
    // Store 7 is still hidden, so one bad entry does not spoil the rest of the list. Store 9 is
    // back because the option no longer names it.
    Raktar_Lista_SQL(false, sql);
    EXPECT_EQ(nevek(sql), L("Automata,Főraktár,Selejt B"));
    QString hely;
    Raktar_Elso_Helykodja(3, hely);
    EXPECT_EQ(hely, L("H-6"));
    // The variable still holds H-6 from the call before, so this also proves that the output is
    // cleared when a store has no active location.
    Raktar_Elso_Helykodja(7, hely);
    EXPECT_EQ(hely, QString());
    Raktar_Elso_Helykodja(0, hely);
    EXPECT_EQ(hely, QString());
}

TEST_F(Tekercsek, ComplaintDataRoundTrip)
{
    Csomag(1, 1, 10, 3);
    std::unique_ptr<TTervixCikkCsomagData> cs = std::make_unique<TTervixCikkCsomagData>(nullptr);
    cs->Megnyitas_Koddal2(1, true);
    TTekercs_Reklamacios_Adatok a;
    a.Van_Adat = true;
    a.Hiba_Leiras = QStringLiteral("  Duda hiba ");
    // The half must survive the round trip; a column that kept whole days would give back 46000.
    a.Mikor_Tortent = 46000.5;
    a.Reklamacio_Szovege = QStringLiteral("Szöveg\r\n");
    // Saving fills the fields of the open record; the Post that follows writes the row.
    Tekercs_Reklamacios_Adatok_Mentese(cs.get(), a);
    cs->Post();
    cs->Megnyitas_Koddal2(1, true);
    TTekercs_Reklamacios_Adatok b;
    Tekercs_Reklamacios_Adatok_Olvasasa(cs.get(), b);
    // The flag is an input of the save. Reading fills the data fields but leaves the flag as it
    // was, even though there is data.
    EXPECT_FALSE(b.Van_Adat);
    EXPECT_EQ(b.Hiba_Leiras, L("Duda hiba"));
    EXPECT_EQ(b.Mikor_Tortent, 46000.5);
    EXPECT_EQ(b.Reklamacio_Idopontja, 0);
    EXPECT_EQ(b.Reklamacio_Szovege, L("Szöveg"));
    // without data the four columns are cleared
    cs->Edit();
    // A default record has the flag off, which sets the columns to null instead of storing empty
    // texts and zero dates.
    Tekercs_Reklamacios_Adatok_Mentese(cs.get(), TTekercs_Reklamacios_Adatok());
    cs->Post();
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select num_nulls(reklamacio_oka, hiba_idopontja, reklamacio_idopontja,"
                                             " reklamacio_memo) from cikk_csomag where kod = 1")),
              L("4"));
}

TEST_F(Tekercsek, CuttingSheets)
{
    Db().Exec(QStringLiteral("insert into terhel (kod, cikk, db, dbok, allapot, tag) values (1, 1, 5000, 0, 2, 0)"));
    EXPECT_EQ(Vagolap_Letrehozasa(99, false), 0) << "no such charge";
    // The search creates a sheet when the charge has no open one, and the repeated call below must
    // return that same sheet.
    const int lap = Nyitott_Vagolap_Keresese(1);
    ASSERT_GT(lap, 0);
    EXPECT_EQ(Nyitott_Vagolap_Keresese(1), lap);
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select concat_ws('|', terhel_kod, aktiv::text, cikk, mennyiseg,"
                                             " terheles_kiadasi_naplo_kod, coalesce(bizfo_kod, 0), coalesce(ertek, -1))"
                                             " from terhel_naplo where kod = %1")
                                  .arg(lap)),
              L("1|true|1|0|0|0|-1"));
    Vagolap_Zarasa(lap);
    const int uj = Nyitott_Vagolap_Keresese(1);
    EXPECT_NE(uj, lap);
    // Closing clears aktiv and stamps the modifying user; the new sheet carries no such stamp yet.
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select string_agg(aktiv::text || '/' || (x_mod_user is not null)::text,"
                                             " ',' order by kod) from terhel_naplo")),
              L("false/true,true/false"));
    // A sheet is open already, yet the call returns a code and a single active sheet is left after
    // it.
    EXPECT_NE(Vagolap_Letrehozasa(1, true), 0);
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select count(*) from terhel_naplo where aktiv")), L("1"));
    try {
        Vagolap_Zarasa(999);
        ADD_FAILURE() << "a missing sheet closes";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), L("Az adott vágólap hiányzik, nem létezik, vagy megnyitása nem sikerült!"));
    }
}

TEST_F(Tekercsek, PackagesThatStillFitOnThePallet)
{
    Db().Exec(QStringLiteral(
        "insert into terhel (kod, cikk, db, dbok, allapot, tag) values (1, 1, 5000, 0, 2, 0);"
        " insert into mrcikk (cikk, cikktipus, cikkmagassag) values (1, 1, 1.2);"));
    // Package 12 holds 5000 but its open charge row takes 4000, and the list below shows 4000: the
    // quantity comes from the charge row. Its second row, in state 10, is not added, or the figure
    // would be 4001.
    Csomag(11, 1, 300, 3, QStringLiteral("helykod = 'A-1'"));
    Csomag(12, 1, 5000, 3);
    Db().Exec(QStringLiteral("insert into terhel_csomag (terhel_kod, csomag_kod, mennyiseg, allapot) values"
                             " (1, 11, 300, 1), (1, 12, 4000, 1), (1, 12, 1, 10)"));
    const int lap = Nyitott_Vagolap_Keresese(1);
    // At thickness 1.2 the listed height is quantity times 1.2 divided by 10, so 300 gives 36 cm.
    // The 400 on the sheet take 48 cm, which leaves room for package 11 but not for the 480 cm of
    // package 12.
    Db().Exec(QStringLiteral("update terhel_naplo set mennyiseg = 400 where kod = %1").arg(lap));
    TClientDataSet ds;
    bool nyitott = false;
    Vagolap_Kombinalhato_Csomagok(lap, &ds, nyitott);
    EXPECT_TRUE(nyitott);
    EXPECT_EQ(Lista(&ds), (QStringList{L("11|AZ11|300|36|Főraktár|A-1")}));
    // This list has no height rule, so both open packages appear.
    Vagolap_Nyitott_Csomagjai(lap, &ds);
    EXPECT_EQ(Lista(&ds), (QStringList{L("11|AZ11|300|36|Főraktár|A-1"), L("12|AZ12|4000|480|Főraktár|")}));
    // a full pallet lists nothing, but there are packages open still
    Db().Exec(QStringLiteral("update terhel_naplo set mennyiseg = 4200 where kod = %1").arg(lap));
    // 4200 make 504 cm, and now not even the 36 cm package fits. The flag tells this case apart
    // from having no open package at all.
    Vagolap_Kombinalhato_Csomagok(lap, &ds, nyitott);
    EXPECT_TRUE(nyitott);
    EXPECT_EQ(Lista(&ds), QStringList());
    // without a thickness every package fits
    Db().Exec(QStringLiteral("delete from mrcikk"));
    Vagolap_Kombinalhato_Csomagok(lap, &ds, nyitott);
    EXPECT_EQ(Lista(&ds).size(), 2);
    // Both start at 1 so that the check proves they are set to zero when no thickness is found.
    double v = 1, cm = 1;
    EXPECT_FALSE(Cikk_Vastagsag(1, v, cm, 10));
    EXPECT_EQ(v + cm, 0);
    // a closed sheet lists nothing and has nothing open
    Vagolap_Zarasa(lap);
    // The charge rows are still open; it is the closed sheet that turns the flag off and empties
    // the list.
    Vagolap_Kombinalhato_Csomagok(lap, &ds, nyitott);
    EXPECT_FALSE(nyitott);
    EXPECT_EQ(Lista(&ds), QStringList());
}

}  // namespace

}  // namespace test_stock_tekercsek
