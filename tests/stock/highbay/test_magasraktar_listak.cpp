// The high-bay warehouse's plain routines on the test server: the code
// names, the display expressions per element type, the registration of
// elements, and the putaway and retrieval lists with their invariants.

#include "stock/engine/tervixcsomagkodok.h"
#include "stock/highbay/magasraktardatamodule.h"
#include "stock/highbay/magasraktarinit.h"
#include "stock/highbay/mrbetarolas.h"
#include "tests/stock/highbay/magasraktarfixture.h"
#include "tests/stock/keszletinvariansok.h"
#include "tests/support/childtest.h"

#include "platform/core/datetime.h"
#include "platform/core/exceptions.h"
#include "platform/db/pgaftercommit.h"
#include "platform/db/pgconnection.h"
#include "framework/tervixquery.h"
#include "platform/db/pgtransaction.h"
#include "platform/editors/editors.h"
#include "platform/gui/dialogs.h"
#include "ui/frmgetvalue.h"

#include <gtest/gtest.h>

#include "platform/core/utf8.h"
#include <functional>
#include <memory>
#include <random>
#include <vector>

namespace test_magasraktar_listak {

namespace {

namespace MR = MagasRaktarDatamodule;

// A retrieval-list entry in a transaction of its own, committed.
bool KitarolasiListara(int aTipus, int aCsomag, bool aSurgos, TDateTime aDatum, int aAttarol, bool aCsendes, int& vTerv)
{
    TPgTransaction tr(GlobalPgConnection);
    const bool r =
        MagasRaktarDatamodule::mrCsomagKitarolasiListahozAd(tr, aTipus, aCsomag, aSurgos, aDatum, aAttarol, aCsendes, vTerv);
    tr.Commit();
    return r;
}

class MagasRaktarListak : public tvxtest::MagasRaktarSuite {
protected:
    void TearDown() override
    {
        TervixBizonylatGenerator::MagasRaktar() = TervixBizonylatGenerator::TMagasRaktarSzolgaltatasok();
        MR::MagasRaktarValasztas = nullptr;
        tvxtest::MagasRaktarSuite::TearDown();
    }
    // aktiv|betarolas|mrraktar|mrrakhely|csomagszam|sos|x_cls_comm of the plans of a package, oldest first.
    static std::string Tervek(int aCsomag)
    {
        return Sorok(QStringLiteral("select concat_ws('|', aktiv, betarolas, mrraktar, mrrakhely, csomagszam,"
                                    " sos_mozgas, coalesce(x_cls_comm, '-')) from mrmozgasterv where csomagkod = %1"
                                    " order by kod")
                         .arg(aCsomag));
    }
    static QString Hely(int aCsomag)
    {
        return Db().QueryValue(
            QStringLiteral("select coalesce(mrraktar_kod, 0) || '|' || coalesce(helykod, '-') from cikk_csomag"
                           " where kod = %1")
                .arg(aCsomag));
    }
};

// The package on the removal list in a transaction of its own.
static bool KitarolasiListara(int aCsomag, bool aSurgos, bool aCsakAutomata, int aJelzo, const QString& aSzoveg,
                              TDateTime aIdopont)
{
    TPgTransaction tr(GlobalPgConnection.data());
    const bool r =
        TervixBizonylatGenerator::Csomag_Kitarolasi_Listara(tr, aCsomag, aSurgos, aCsakAutomata, aJelzo, aSzoveg, aIdopont);
    tr.Commit();
    return r;
}

TEST_F(MagasRaktarListak, CodeNamesAndNAOutsideTheTables)
{
    struct Eset {
        std::function<QString(int)> Fv;
        int Kod;
        const char* Nev;
    } esetek[] = {
        {MR::mrForgasiSebessegNeve, 1, "Lassú"},
        {MR::mrForgasiSebessegNeve, 3, "Gyors"},
        {MR::mrForgasiSebessegNeve, 0, "N/A"},
        {MR::mrForgasiSebessegNeve, 4, "N/A"},
        {MR::mrElemTipusNeve, 2, "Félkész termék"},
        {MR::mrElemTipusNeve, -1, "N/A"},
        {MR::mrRakodasiModNeve, 2, "Csak azonos cikkre"},
        {MR::mrRaktarTipusNeve, 2, "Automata raktár"},
        {MR::mrKategoriaNeve, 5, "Hűtött"},
        {MR::mrKategoriaNeve, 6, "N/A"},
    };
    for (const Eset& e : esetek)
        EXPECT_EQ(e.Fv(e.Kod), QString::fromUtf8(e.Nev)) << e.Kod;
}

// One row per element type (and one of no type) through every display
// expression: the pallet's quantity counts (alap x sor + csomag) x koteg +
// darab, its weight is in tonnes, the size of a raw material is "x x y".
TEST_F(MagasRaktarListak, DisplayExpressionsPerElementType)
{
    const QString t = L("e.tipus"), c = L("e.cikk"), p = L("e.csomag");
    const QString sql =
        L("select concat_ws('|', tn, coalesce(cikkszam, '<null>'), partner, cikknev, menny, tomeg, meret,"
          " coalesce(szal, '<null>'), me, rm, fs) from (select e.tipus")
        + MR::mrSQLCikktipusNev(t, L("tn")) + MR::mrSQLCikkszam(t, c, L("cikkszam"))
        + MR::mrSQLPartner(t, c, L("partner")) + MR::mrSQLCikkNev(t, c, L("cikknev"))
        + MR::mrSQLMennyiseg(t, p, L("menny")) + MR::mrSQLTomeg(t, c, L("tomeg"))
        + MR::mrSQLMeret(t, c, L("meret"), L("n'a")) + MR::mrSQLSzalirany(t, c, L("szal"), L("-"))
        + MR::mrSQLMennyisegiEgyseg(t, c, L("me")) + MR::mrSQLRakodasiModNev(t, L("rm"))
        + MR::mrSQLForgasiSebessegNev(t, L("fs"))
        + L("\nfrom (values (1, 1, 10), (2, 20, 20), (3, 30, 31), (4, 1, 10)) e(tipus, cikk, csomag)) x"
            " order by tipus");
    EXPECT_EQ(Sorok(sql), "Alapanyag|P-100|N/A|Ofszet|500|80|700 x 1000|H|ív|Nem rakodható|Lassú\n"
                          "Félkész termék|T-7|Nyomda Kft|T-7/Plakát|67|500|n'a|-|db|Csak azonos cikkre|Normál\n"
                          "Készáru|K-30|Nyomda Kft|Doboz|40|12.5|300 x 200|-|db|Bármely cikkre|Gyors\n"
                          "N/A|<null>|N/A|N/A|0|0|n'a|<null>|-|N/A|N/A");
}

// The labels of a location that does not fit what it holds, in their order;
// a null (or 0) dedicated element or category gives none.
TEST_F(MagasRaktarListak, LocationMismatchLabels)
{
    Tarol(1, 10, 100, 1, 1000, 400);
    const QString sql = L("select coalesce(x.hiba, '<none>') from cikk_csomag cs")
                        + MR::mrSQLRakhelyHiba(L("x"), L("hiba"), L("1"), L("cs.kod")) + L(" where cs.kod = 10");
    EXPECT_EQ(Db().QueryValue(sql), L(""));
    Db().Exec(L("update mrrakhely set aktiv = false, cikktipus = 2, mrcikk = 999, forgasisebesseg = 3,"
                " kategoria = 5, napiforgo = true, bontott = true where kod = 1"));
    EXPECT_EQ(Db().QueryValue(sql),
              L("Tiltott rakhely, Cikktípus, Cikk, Forgási sebesség, Kategória, Napi forgó, Bontott, "));
    Db().Exec(L("update mrrakhely set aktiv = true, cikktipus = 1, mrcikk = 0, forgasisebesseg = 2, kategoria = null,"
                " napiforgo = false, bontott = false where kod = 1"));
    EXPECT_EQ(Db().QueryValue(sql), L(""));
    // A package that lies nowhere joins no row.
    EXPECT_EQ(Db().QueryValue(L("select coalesce(x.hiba, '<none>') from cikk_csomag cs")
                              + MR::mrSQLRakhelyHiba(L("x"), L("hiba"), L("1"), L("cs.kod")) + L(" where cs.kod = 11")),
              L("<none>"));
}

TEST_F(MagasRaktarListak, ElementOfAnArticleIsLookedUpAndRegisteredOnce)
{
    EXPECT_EQ(MR::mrCikkToMRCIKK(MR::etAlapanyag, L(" p-100 "), 0, 0, true), 100);
    EXPECT_EQ(MR::mrCikkToMRCIKK(MR::etKeszaru, L("alt-30"), 0, 0, true), 300);
    EXPECT_EQ(MR::mrCikkToMRCIKK(5, L("P-100"), 3, 0, true), 0);
    // Rule 0 only looks up: an article holding a quote is found, nothing written.
    EXPECT_EQ(MR::mrCikkToMRCIKK(MR::etAlapanyag, L("P'200"), 0, 0, true), 0);
    EXPECT_EQ(Db().QueryValue(L("select count(*) from mrcikk")), L("3"));
    const int uj = MR::mrCikkToMRCIKK(MR::etAlapanyag, L("P'200"), MR::rmAzonosCikkre, 2, true);
    EXPECT_GT(uj, 1000);
    EXPECT_EQ(MR::mrCikkToMRCIKK(MR::etAlapanyag, L("p'200"), MR::rmBarmire, 0, true), uj);
    EXPECT_EQ(
        Sorok(L("select concat_ws('|', cikktipus, cikk, csomagnev, rakodasimod, raktar) from mrcikk where cikk = 2")),
        "1|2|Paletta|2|2");
    // A pallet's home store follows the store given.
    EXPECT_EQ(MR::mrCikkToMRCIKK(MR::etFelkeszTermek, L("20"), 1, 3, true), 200);
    EXPECT_EQ(Db().QueryValue(L("select raktar from mrcikk where kod = 200")), L("3"));
    const auto hiba = [](const char* szam) {
        try {
            MR::mrCikkToMRCIKK(MR::etAlapanyag, QString::fromUtf8(szam), 3, 0, true);
        } catch (const Exception& e) {
            return e.Message();
        }
        return QString();
    };
    EXPECT_EQ(hiba(" NINCS "), L("A megadott cikkszámon (NINCS) nem található cikk!"));
}

TEST_F(MagasRaktarListak, RegistrationAsksForThePackingUnit)
{
    Db().Exec(L("delete from mrcikk where kod = 100"));
    {
        TDialogScript s;
        s.ExpectForm(QStringLiteral("Tfrm_GetValue"), [](TForm*) { return TModalResult(mrCancel); });
        EXPECT_EQ(MR::mrCikkToMRCIKK(MR::etAlapanyag, L("P-100"), 3, 0, false), 0);
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(Db().QueryValue(L("select count(*) from mrcikk where cikk = 1 and cikktipus = 1")), L("0"));
    {
        TDialogScript s;
        s.ExpectForm(QStringLiteral("Tfrm_GetValue"), [](TForm* d) {
            auto* g = qobject_cast<Tfrm_GetValue*>(d);
            EXPECT_EQ(g->Caption(), L("Ez a cikk még nem szerepel a magasraktárban"));
            EXPECT_EQ(g->e_str->Text(), L("Paletta"));
            g->e_str->SetText(L("Raklap"));
            return TModalResult(mrOk);
        });
        EXPECT_GT(MR::mrCikkToMRCIKK(MR::etAlapanyag, L("P-100"), 3, 0, false), 0);
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(Db().QueryValue(L("select csomagnev from mrcikk where cikk = 1 and cikktipus = 1")), L("Raklap"));
}

TEST_F(MagasRaktarListak, ElementOfAPackageAndItsSplitRule)
{
    EXPECT_EQ(MR::mrCsomagElemKod(MR::etAlapanyag, 10), 100);
    EXPECT_EQ(MR::mrCsomagElemKod(MR::etFelkeszTermek, 20), 200);
    EXPECT_EQ(MR::mrCsomagElemKod(MR::etKeszaru, 31), 300);
    EXPECT_EQ(MR::mrCsomagElemKod(MR::etKeszaru, 99), 0);
    EXPECT_EQ(MR::mrCsomagElemKod(0, 10), 0);
    Db().Exec(
        L("update mrcikk set bonthato = false where kod = 100; update mrcikk set bonthato = true where kod = 300"));
    EXPECT_EQ(MR::mrCikkBonthato(1, 1), 1);
    EXPECT_EQ(MR::mrCikkBonthato(3, 30), 2);
    EXPECT_EQ(MR::mrCikkBonthato(2, 20), 0);
    EXPECT_EQ(MR::mrCikkBonthato(1, 2), 0);
}

// The retrieval entry joins the caller's transaction: the caller's
// rollback takes it back, and a refusal undoes only its own part.
TEST_F(MagasRaktarListak, ARetrievalInsideACallersTransactionIsTheCallers)
{
    Tarol(1, 10, 100, 1, 1000, 400);
    const auto elotte = keszletinvariansok::Ujjlenyomat(true);
    {
        TPgTransaction tr(Conn());
        int terv = 0;
        ASSERT_TRUE(MR::mrCsomagKitarolasiListahozAd(tr, 1, 10, false, Now(), 0, false, terv));
        EXPECT_GT(terv, 0);
        TDialogScript s;
        s.Expect(L("Hibás függványhívás: mrCsomagKitarolasiListahozAd"), L("OK"));
        EXPECT_FALSE(MR::mrCsomagKitarolasiListahozAd(tr, 0, 10, false, Now(), 0, false, terv));
        EXPECT_TRUE(tr.Active());
        EXPECT_TRUE(MR::mrCsomagKitarolasiListanVan(1, 10)) << "the caller's work goes on after a refusal";
    }
    EXPECT_TRUE(keszletinvariansok::Eltero(elotte, keszletinvariansok::Ujjlenyomat(true)).isEmpty());
}

// Stored, then on the retrieval list once however often it is asked for,
// then off it: the plan copies the putaway's data and the contents row.
TEST_F(MagasRaktarListak, RetrievalOfAStoredPackage)
{
    Tarol(1, 10, 100, 1, 1000, 400);
    int raktar = 0, rakhely = 0, tartalom = 0;
    ASSERT_TRUE(MR::mrCsomagRakhelye(1, 10, raktar, rakhely, tartalom));
    EXPECT_EQ(raktar, 1);
    EXPECT_EQ(rakhely, 1);
    EXPECT_GT(tartalom, 0);
    EXPECT_FALSE(MR::mrCsomagRakhelye(1, 11, raktar, rakhely, tartalom));
    EXPECT_EQ(raktar + rakhely + tartalom, 0);
    EXPECT_FALSE(MR::mrCsomagKitarolasiListanVan(1, 10));

    int terv = 0;
    const TDateTime ido = EncodeDateTime(2026, 3, 4, 5, 6, 7, 0);
    ASSERT_TRUE(KitarolasiListara(1, 10, true, ido, 0, false, terv));
    EXPECT_GT(terv, 0);
    EXPECT_TRUE(MR::mrCsomagKitarolasiListanVan(1, 10));
    EXPECT_TRUE(Megsertesek().isEmpty()) << Megsertesek().join(L("; ")).toStdString();
    EXPECT_EQ(
        Sorok(QStringLiteral("select concat_ws('|', mrraktar, mrcikk, mrrakhely, magassag, tomeg, rakhelynev,"
                             " csomagszam, cikkszam, raklap, oszlopok, meret_x, meret_y, sos_mozgas, mozgasi_datum,"
                             " x_ins_user, attarol_raktarba) from mrmozgasterv where kod = %1")
                  .arg(terv)),
        "1|100|1|1000|400.0000|A01|CS10|C-100|4|2|800|1200|t|2026-03-04 05:06:07|950|0");
    // Asked again: the same plan, nothing written.
    const auto elotte = keszletinvariansok::Ujjlenyomat(true);
    int masodik = 0;
    EXPECT_TRUE(KitarolasiListara(1, 10, false, ido, 0, false, masodik));
    EXPECT_EQ(masodik, terv);
    EXPECT_TRUE(keszletinvariansok::Eltero(elotte, keszletinvariansok::Ujjlenyomat(true)).isEmpty());

    // The reason is trimmed and cut to 50 characters.
    const QString indok = L("  ") + QString(60, QLatin1Char('x')) + L(" ");
    EXPECT_TRUE(MR::mrCsomagKitarolasiListabolTorol(1, 10, indok));
    EXPECT_EQ(Db().QueryValue(
                  QStringLiteral("select x_cls_comm || '|' || x_cls_user from mrmozgasterv where kod = %1").arg(terv)),
              QString(50, QLatin1Char('x')) + L("|950"));
    EXPECT_FALSE(MR::mrCsomagKitarolasiListanVan(1, 10));
    EXPECT_FALSE(MR::mrCsomagKitarolasiListabolTorol(1, 10, L("Újra")));
}

TEST_F(MagasRaktarListak, RetrievalOfAPackageNotStored)
{
    // A package of a manual store without contents is taken out at once.
    int terv = 0;
    EXPECT_FALSE(KitarolasiListara(1, 11, false, Now(), 0, true, terv));
    EXPECT_EQ(Hely(11), L("2|-"));
    EXPECT_TRUE(KitarolasiListara(1, 11, false, Now(), 0, false, terv));
    EXPECT_EQ(terv, 0);
    EXPECT_EQ(Hely(11), L("0|<Kitárolva>"));
    EXPECT_EQ(Db().QueryValue(L("select count(*) from mrmozgasterv")), L("0"));
    // Elsewhere it is an error, shown, and nothing changes.
    for (const auto& [tipus, csomag, uzenet] :
         {std::tuple{1, 12, "A keresett csomag nincs a raktárban!"},
          std::tuple{3, 31, "A keresett csomag nincs a raktárban!"},
          std::tuple{0, 12, "Hibás függványhívás: mrCsomagKitarolasiListahozAd"}}) {
        const auto elotte = keszletinvariansok::Ujjlenyomat(true);
        TDialogScript s;
        s.Expect(QString::fromUtf8(uzenet), L("OK"), TDialogScript::Exact);
        EXPECT_FALSE(KitarolasiListara(tipus, csomag, false, Now(), 0, false, terv));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        EXPECT_TRUE(keszletinvariansok::Eltero(elotte, keszletinvariansok::Ujjlenyomat(true)).isEmpty());
    }
    // A contents row without its putaway is refused as the data's fault.
    Db().Exec(L("insert into mrrakhelycikk (mrrakhely, mrcikk, csomagkod, csomagtipus) values (2, 300, 31, 3)"));
    TDialogScript s;
    s.Expect(L("A kitárolandó elem betárolási előzménye nem található!"), L("OK"), TDialogScript::Exact);
    EXPECT_FALSE(KitarolasiListara(3, 31, false, Now(), 0, false, terv));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(Db().QueryValue(L("select count(*) from mrmozgasterv")), L("0"));
}

// The database keeps one open plan of each kind per element and package,
// whatever a workstation checked before; two plans under two elements of
// one type make the on-list test answer false.
TEST_F(MagasRaktarListak, OneOpenPlanOfEachKindPerPackage)
{
    Db().Exec(L("insert into mrmozgasterv (aktiv, betarolas, mrcikk, csomagkod) values (true, true, 100, 12),"
                " (false, true, 100, 12), (false, true, 100, 12), (true, false, 100, 12)"));
    EXPECT_TRUE(MR::mrCsomagBetarolasiListanVan(1, 12));
    EXPECT_THROW(
        Db().Exec(L("insert into mrmozgasterv (aktiv, betarolas, mrcikk, csomagkod) values (true, true, 100, 12)")),
        std::exception);
    Db().Exec(L("insert into mrcikk (kod, cikktipus, cikk) values (101, 1, 2);"
                "insert into mrmozgasterv (aktiv, betarolas, mrcikk, csomagkod) values (true, true, 101, 12)"));
    EXPECT_FALSE(MR::mrCsomagBetarolasiListanVan(1, 12));
    EXPECT_FALSE(MR::mrCsomagBetarolasiListanVan(3, 12));
    EXPECT_THROW(Db().Exec(L("insert into mrcikk (cikktipus, cikk) values (1, 2)")), std::exception);
}

// The retrieval plan a second workstation opens between the test and the
// insert is the one the package is listed with: no second plan, no error.
TEST_F(MagasRaktarListak, RetrievalPlanOpenedMeanwhileIsTaken)
{
    Tarol(1, 10, 100, 1, 1000, 400);
    bool egyszer = false;
    SetStatementHook(Conn(), [&egyszer](const QString& Sql) {
        if (!egyszer && Sql.trimmed().startsWith(QLatin1String("insert into mrmozgasterv"))) {
            egyszer = true;
            Db().Exec(
                L("insert into mrmozgasterv (aktiv, betarolas, mrcikk, csomagkod) values (true, false, 100, 10)"));
        }
    });
    int terv = 0;
    const bool ok = KitarolasiListara(1, 10, false, Now(), 0, false, terv);
    SetStatementHook(Conn(), nullptr);
    EXPECT_TRUE(egyszer);
    EXPECT_TRUE(ok);
    EXPECT_EQ(terv, Db().QueryValue(L("select kod from mrmozgasterv where not betarolas")).toInt());
    EXPECT_EQ(Db().QueryValue(L("select count(*) from mrmozgasterv where not betarolas")), L("1"));
}

TEST_F(MagasRaktarListak, PutawayRemovalByElementType)
{
    Db().Exec(L("insert into mrmozgasterv (aktiv, betarolas, mrraktar, mrcikk, csomagkod) values"
                " (true, true, 1, 100, 12), (true, true, 1, 200, 20), (true, true, 3, 300, 31)"));
    EXPECT_THROW(MR::mrCsomagBetarolasiListabolTorol(1, 10, L("x")), Exception);
    EXPECT_TRUE(MR::mrCsomagBetarolasiListabolTorol(1, 12, L(" Csomagbontás ")));
    EXPECT_EQ(Hely(12), L("0|<Betárolás ide: Automata>"));
    EXPECT_TRUE(MR::mrCsomagBetarolasiListabolTorol(2, 20, L("Felhasználói igény.")));
    EXPECT_EQ(Db().QueryValue(L("select coalesce(mrraktar::text, '-') || coalesce(mrrakhelynev, '-') from palettak")),
              L("--"));
    EXPECT_TRUE(MR::mrCsomagBetarolasiListabolTorol(3, 31, L("Szállítás")));
    EXPECT_EQ(Db().QueryValue(L("select mrraktar || coalesce(mrrakhelynev, '-') from karucsomag")), L("0-"));
    EXPECT_EQ(Sorok(L("select x_cls_comm || '|' || (x_cls_date is not null) from mrmozgasterv order by kod")),
              "Csomagbontás|true\nFelhasználói igény.|true\nSzállítás|true");
    EXPECT_FALSE(MR::mrCsomagBetarolasiListanVan(1, 12));
}

TEST_F(MagasRaktarListak, PutawayRemovalFailingAtAnyStatementLeavesEveryTable)
{
    Db().Exec(
        L("insert into mrmozgasterv (aktiv, betarolas, mrraktar, mrcikk, csomagkod) values (true, true, 1, 100, 12)"));
    const int n = keszletinvariansok::HibaMindenUtasitasnal(
        Conn(), [] { return MR::mrCsomagBetarolasiListabolTorol(1, 12, L("Csomagbontás")); });
    EXPECT_GT(n, 3);
    EXPECT_EQ(Hely(12), L("0|<Betárolás ide: Automata>"));
}

TEST_F(MagasRaktarListak, PlannedPutawaySentToAnotherStore)
{
    Db().Exec(L("insert into mrmozgasterv (kod, aktiv, betarolas, mrraktar, mrcikk, csomagkod) values"
                " (1, true, true, 1, 100, 12), (2, true, true, 1, 300, 31)"));
    int cel = 1;
    const auto elotte = keszletinvariansok::Ujjlenyomat(true);
    EXPECT_FALSE(MR::mrCsomagBetarolasiListanAthelyez(1, cel));
    cel = -4;  // counts as 0: the picker, here unassigned
    EXPECT_FALSE(MR::mrCsomagBetarolasiListanAthelyez(1, cel));
    EXPECT_TRUE(keszletinvariansok::Eltero(elotte, keszletinvariansok::Ujjlenyomat(true)).isEmpty());
    MR::MagasRaktarValasztas = [](int& r) {
        r = 3;
        return true;
    };
    cel = 0;
    EXPECT_TRUE(MR::mrCsomagBetarolasiListanAthelyez(1, cel));
    EXPECT_EQ(cel, 3);
    EXPECT_EQ(Hely(12), L("0|<Betárolás ide: Második>"));
    cel = 3;
    EXPECT_TRUE(MR::mrCsomagBetarolasiListanAthelyez(2, cel));
    EXPECT_EQ(Db().QueryValue(L("select mrrakhelynev from karucsomag")), L("<Betárolás ide: Második>"));
    EXPECT_EQ(Sorok(L("select mrraktar from mrmozgasterv order by kod")), "3\n3");
    int raktar = 0;
    EXPECT_TRUE(MR::mrCsomagBetarolasiRaktara(1, 12, raktar));
    EXPECT_EQ(raktar, 3);
    EXPECT_FALSE(MR::mrCsomagBetarolasiRaktara(1, 10, raktar));
}

// At installations 5012 and 15012 the retrieval test takes a raw-material
// package of a manual store off the list and out of its location.
TEST_F(MagasRaktarListak, RetrievalTestOfAManualStorePackageAtTheseInstallations)
{
    Db().Exec(
        L("insert into mrrakhely (kod, nev, mrraktar) values (9, '01', 2);"
          "insert into mrmozgasterv (aktiv, betarolas, mrraktar, mrcikk, csomagkod) values (true, false, 2, 100, 11);"
          "insert into mrrakhelycikk (mrrakhely, mrcikk, csomagkod, csomagtipus) values (9, 100, 11, 1)"));
    EXPECT_TRUE(MR::mrCsomagKitarolasiListanVan(1, 11));
    for (int kod : {5012, 15012}) {
        tvxtest::TInstallationScope n(kod);
        EXPECT_FALSE(MR::mrCsomagKitarolasiListanVan(1, 11));
    }
    EXPECT_EQ(Sorok(L("select aktiv || '|' || x_cls_comm from mrmozgasterv")), "false|Kézi kitárolás");
    EXPECT_EQ(Db().QueryValue(L("select count(*) from mrrakhelycikk")), L("0"));
}

// Inside a caller's transaction (the voucher save's, through the stock
// engine) that removal is the caller's: its rollback brings the plan and
// the contents row back. The form without one is refused inside it.
TEST_F(MagasRaktarListak, TheRetrievalTestsRemovalGoesWithTheCallersRollback)
{
    Db().Exec(
        L("insert into mrrakhely (kod, nev, mrraktar) values (9, '01', 2);"
          "insert into mrmozgasterv (aktiv, betarolas, mrraktar, mrcikk, csomagkod) values (true, false, 2, 100, 11);"
          "insert into mrrakhelycikk (mrrakhely, mrcikk, csomagkod, csomagtipus) values (9, 100, 11, 1)"));
    tvxtest::TInstallationScope n(5012);
    MagasRaktarInit::Initialization();
    const auto elotte = keszletinvariansok::Ujjlenyomat(true);
    {
        TPgTransaction tr(Conn());
        EXPECT_FALSE(TervixBizonylatGenerator::MagasRaktar().mrCsomagKitarolasiListanVan(tr, 1, 11));
        EXPECT_TRUE(tr.Active());
        EXPECT_EQ(Conn()->QueryValue(L("select aktiv || '|' || x_cls_comm from mrmozgasterv")).toString(),
                  L("false|Kézi kitárolás"));
        EXPECT_EQ(Conn()->QueryValue(L("select count(*) from mrrakhelycikk")).toInt(), 0);
        EXPECT_ANY_THROW(MR::mrCsomagKitarolasiListanVan(1, 11));
        EXPECT_TRUE(tr.Active());
    }
    EXPECT_TRUE(keszletinvariansok::Eltero(elotte, keszletinvariansok::Ujjlenyomat(true)).isEmpty());
    EXPECT_FALSE(MR::mrCsomagKitarolasiListanVan(1, 11));
    EXPECT_EQ(Db().QueryValue(L("select count(*) from mrrakhelycikk")), L("0"));
}

// The stock engine's calls reach these routines once the warehouse has
// registered them.
TEST_F(MagasRaktarListak, StockEngineHooksReachTheRoutines)
{
    namespace TBG = TervixBizonylatGenerator;
    Tarol(1, 10, 100, 1, 1000, 400);
    EXPECT_TRUE(KitarolasiListara(10, false, false, 1, QString(), -1));
    EXPECT_EQ(Db().QueryValue(L("select count(*) from mrmozgasterv where not betarolas")), L("0"));
    MagasRaktarInit::Initialization();
    // The engine's entry is written in the caller's transaction: its
    // roll-back leaves no plan.
    {
        TPgTransaction tr(GlobalPgConnection);
        EXPECT_TRUE(TBG::Csomag_Kitarolasi_Listara(tr, 10, true, true, 1, QString(), -1));
        tr.Rollback();
    }
    EXPECT_EQ(Db().QueryValue(L("select count(*) from mrmozgasterv where not betarolas")), L("0"));
    EXPECT_TRUE(KitarolasiListara(10, true, true, 1, QString(), -1));
    EXPECT_EQ(Tervek(10), "f|t|1|1|CS10|f|-\nt|f|1|1|CS10|t|-");
    TBG::TMagasRaktarSzolgaltatasok& mr = TBG::MagasRaktar();
    int raktar = 0, tartalom = 0;
    QString hely;
    EXPECT_TRUE(mr.mrCsomagRakhelye(1, 10, raktar, hely, tartalom));
    EXPECT_EQ(hely, L("A01"));
    EXPECT_TRUE(mr.Utolso_Betarolas_Raktara(1, 10, raktar));
    EXPECT_EQ(raktar, 1);
    EXPECT_TRUE(mr.mrCsomagKitarolasiListabolTorol(1, 10, L("Visszavont kiutalás")));
    Db().Exec(
        L("insert into mrmozgasterv (aktiv, betarolas, mrraktar, mrcikk, csomagkod) values (true, true, 1, 100, 12)"));
    EXPECT_TRUE(mr.mrCsomagBetarolasiListanVan(1, 12));
    // The engine's removal closes the plan and leaves the package alone.
    TBG::Betarolasi_Lista_Torles_Mennyisegvaltozaskor(12);
    EXPECT_FALSE(mr.mrCsomagBetarolasiListanVan(1, 12));
    EXPECT_EQ(Hely(12), L("0|-"));
    EXPECT_EQ(Sorok(L("select x_cls_comm from mrmozgasterv where csomagkod = 12")), "Mennyiségi változás.");
    EXPECT_FALSE(mr.mrCsomagBetarolasiListabolTorol(1, 12, L("x")));
}

}  // namespace

namespace {

// One workstation: retrieval requests and removals of the stored packages
// and test pallets put on and taken off the two shared locations, chosen by
// its seed. Runs as a child of the test below.
TEST(MagasRaktarKliens, DISABLED_Muveletek)
{
    if (!tvxtest::InChildTest())
        GTEST_SKIP();
    TPgConnection conn;
    conn.SetDatabase(qEnvironmentVariable("MR_DB"));
    conn.Connect();
    tvxtest::TGlobalConnectionScope kapcsolat(&conn);
    tvxtest::TInstallationScope nyomda(7);
    tvxtest::TUserScope user(43, L("Kliens"));
    TDialogScript::SetFailureHandler([](const QString&) {});
    std::mt19937 rnd(qEnvironmentVariableIntValue("MR_SEED"));
    const std::pair<int, int> csomagok[] = {{1, 10}, {2, 20}, {3, 31}};
    std::vector<int> tesztek;
    int sikeres = 0;
    for (int i = 0; i < 60; ++i) {
        TDialogScript s;
        const auto [tipus, csomag] = csomagok[rnd() % 3];
        try {
            int terv = 0;
            switch (rnd() % 4) {
            case 0:
                sikeres += KitarolasiListara(tipus, csomag, rnd() % 2 == 0, Now(), 0, true, terv);
                break;
            case 1:
                sikeres += MR::mrCsomagKitarolasiListabolTorol(tipus, csomag, L("Kliens"));
                break;
            case 2:
                tesztek.push_back(MRBetarolas::ProbaBetarolasRogzitese(1 + int(rnd() % 2), 100, 1, 10, 1.25));
                ++sikeres;
                break;
            default:
                if (!tesztek.empty()) {
                    sikeres += MRBetarolas::ProbaBetarolasTorlese(tesztek.back());
                    tesztek.pop_back();
                }
            }
        } catch (const Exception&) {
            // refused under another workstation's change: nothing of it stays
        }
    }
    std::printf("sikeres %d\n", sikeres);
    EXPECT_GT(sikeres, 0);
}

// Four workstation processes request and cancel retrievals of the same
// packages and put test pallets on the same locations at once: every
// package ends with at most one open plan of each kind, and every
// location's free room is its capacity less what lies on it.
TEST_F(MagasRaktarListak, SeveralWorkstationsKeepThePlansAndTheRoom)
{
    Tarol(1, 10, 100, 1, 1000, 400);
    Tarol(2, 20, 200, 1, 500, 200);
    Tarol(3, 31, 300, 2, 300, 50);
    std::vector<std::unique_ptr<tvxtest::TChildTest>> kliensek;
    for (int i = 0; i < 4; ++i) {
        kliensek.push_back(
            std::make_unique<tvxtest::TChildTest>(QStringLiteral("MagasRaktarKliens.DISABLED_Muveletek")));
        kliensek.back()
            ->Env(QStringLiteral("MR_DB"), Db().Name())
            .Env(QStringLiteral("MR_SEED"), QString::number(11 + i));
        kliensek.back()->Start();
    }
    for (auto& k : kliensek) {
        const tvxtest::TChildResult r = k->Wait(240000);
        EXPECT_TRUE(r.Ok()) << r.Output.toStdString() << r.Errors.toStdString();
    }
    EXPECT_TRUE(Megsertesek().isEmpty())
        << Megsertesek().join(L("; ")).toStdString() << "\n"
        << Sorok(L("select concat_ws('|', h.nev, h.magassag, h.szabadmagassag, h.teherbiras, h.szabadteherbiras,"
                   " (select sum(magassag) || '/' || sum(tomeg) || '/' || count(*) from mrrakhelycikk where mrrakhely ="
                   " h.kod)) from mrrakhely h order by h.kod"));
    EXPECT_GT(Db().QueryValue(L("select count(*) from mrmozgasterv where not betarolas")).toInt(), 0);
}

}  // namespace

}  // namespace test_magasraktar_listak
