// The package picker on the test server: adding with the need as a cap,
// the boxes and their colours, "Ajánlás", the checks of OK against the
// packages as they are in the database (stale quantities and reservations,
// whole packages, the split rule of charges), the list query's search with
// quotes and wildcards, the engine's package choice reaching the window,
// and the transfer between articles as one transaction.

#include "stock/packages/cikkcsomagparancsok.h"
#include "stock/packages/cikkcsomagvalaszto.h"
#include "platform/grid/cxgrid.h"
#include "ui/frmelemzogrid.h"
#include "stock/packages/cikkcsomagvalasztologika.h"
#include "stock/packages/cikkvalasztas.h"

#include "framework/tervixcommontools.h"
#include "platform/core/exceptions.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "platform/gui/dialogs.h"
#include "stock/engine/stockinit.h"
#include "stock/engine/tervixbizonylatgenerator.h"
#include "stock/engine/tervixcikkdata.h"
#include "stock/engine/tervixcsomagkodok.h"
#include "stock/engine/tervixcsomagoperator.h"
#include "stock/engine/tervixkeszletlekerdezesek.h"
#include "tests/stock/keszletinvariansok.h"
#include "tests/support/businesssuite.h"
#include "tests/support/raised.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QMap>
#include <QTableView>

#include <gtest/gtest.h>

#include <memory>
#include "hooks/stockitemshooks.h"
#include "platform/core/utf8.h"

namespace test_csomagvalaszto {

namespace {

// The colours of the quantity boxes: light red, light green, light yellow.
const QColor VilagosPiros(0xFF, 0xA8, 0xA8), VilagosZold(0xBB, 0xFF, 0xBB), VilagosSarga(0xFF, 0xFF, 0xB0);

namespace TBG = TervixBizonylatGenerator;
namespace KI = keszletinvariansok;
using tvxtest::RaisedMessage;

// These codes must match the rows SetUp writes into mozgas as plain literals, where keszletmod is
// 1 for 901 and 906 and -1 for 902 and 905. A code changed here alone would point at a movement
// that does not exist.
constexpr int MozgasBevet = 901;
constexpr int MozgasKiadas = 902;
constexpr int MozgasAtKi = 905;
constexpr int MozgasAtBe = 906;
constexpr int CikkA = 1;  // batch article, packages called "tekercs"
constexpr int CikkB = 2;  // batch article
// Differs from A and B in its cikk_csomag_tipus, 50 instead of 100. No test receives packages of
// it; it serves as a source that the transfer must refuse.
constexpr int CikkAuto = 3;

// Each test starts from emptied stock tables, four movements and three articles with zero stock.
// Packages come from real vouchers through Bevet and Kiadas, and most tests then drive the
// picker's logic without a window through Logika. States that the tested calls do not produce,
// such as reservations or blocked packages, are written straight into cikk_csomag.
class CsomagValaszto : public tvxtest::BusinessSuite {
protected:
    // As members these two scopes are constructed before SetUp and destroyed after TearDown, so
    // the whole test runs under them. A test that needs another installation opens its own scope
    // on top.
    tvxtest::TInstallationScope FNyomda{375};
    tvxtest::TUserScope FUser{950, L("Teszt Elek")};
    // Copy of the global parameters taken before SetUp overwrites four of their fields; TearDown
    // writes it back so that later suites see the former values.
    TervixCommonTools::TKAdmParam FAdm;

    void SetUp() override
    {
        FAdm = TervixCommonTools::KAdmParam;
        // The engine keeps shared article records in memory. They are dropped here because the
        // rows of codes 1 to 3 are about to be replaced, and a record loaded by an earlier test
        // would still describe the old row.
        TervixCikkData::Megosztott_Rekordok_Felszabaditasa();
        // Voucher lines go before their headers and packages before their articles. mrcikk is
        // emptied too, otherwise the "may not be split" row that one test inserts would make
        // partial quantities fail in the next.
        Conn()->ExecSQL(
            L("delete from bizal_csomag; delete from bizal; delete from bizfo; delete from cikk_csomag_naplo;"
              " delete from cikk_csomag; delete from keszlet_utomunka; delete from mrcikk; delete from mrraktar;"
              " delete from konszigcikkek; delete from cikk; delete from mozgas"));
        Conn()->ExecSQL(
            L("insert into mozgas (kod, nev, keszletmod, beszerzes, jel, sorszam, taska, partner) values"
              " (901, 'Bevét', 1, true, 'B', 1, false, false), (902, 'Kiadás', -1, false, 'K', 1, false, false),"
              " (905, 'Áttárolás ki', -1, false, 'AK', 1, false, false),"
              " (906, 'Áttárolás be', 1, false, 'AB', 1, false, false)"));
        // raktar starts at 0, so stock found later comes from vouchers alone. A and B have a
        // non-zero elszamar, which a consignment transfer needs; one refusal test sets it to 0 on
        // purpose.
        Conn()->ExecSQL(L("insert into cikk (kod, cikkszam, nev, raktar, cikk_csomag_tipus, csomag_megnevezes, x, suly,"
                          " ubear, elszamar) values (1, 'P100', 'Papír A', 0, 100, 'tekercs', 700, 80, 12, 10),"
                          " (2, 'P200', 'Papír B', 0, 100, null, 720, 90, 15, 11),"
                          " (3, 'F300', 'Festék', 0, 50, null, null, 0, 0, 0)"));
        // Plain transfers and consignment share the same pair of movements, 905 out and 906 in.
        TervixCommonTools::KAdmParam.Csomag_Cikk_Attarolas_Kivet = MozgasAtKi;
        TervixCommonTools::KAdmParam.Csomag_Cikk_Attarolas_Bevet = MozgasAtBe;
        TervixCommonTools::KAdmParam.konszigKivet = MozgasAtKi;
        TervixCommonTools::KAdmParam.konszigBevet = MozgasAtBe;
    }
    void TearDown() override
    {
        TervixCommonTools::KAdmParam = FAdm;
        // The function pointers and hooks are global and outlive the test.
        // StockInit::Initialization or a lambda of a test may have filled them, so they go back to
        // null and the next test starts unconnected.
        TBG::CikkCsomag_Valasztas = nullptr;
        TBG::Keszlet_Bizonylat_Nyomtatas_Proc = nullptr;
        StockItemsHooks.Cikk_Valasztas = nullptr;
        // The shared package operator and the article records hold data of rows that the next
        // SetUp deletes, so both are released.
        TBG::Kozos_Csomag_Operator_Felszabaditas();
        TervixCikkData::Megosztott_Rekordok_Felszabaditasa();
    }

    static QVariant Ertek(const QString& Sql, const QVariantList& P = {}) { return Conn()->QueryValue(Sql, P); }

    // A receipt of new packages of the article; their codes in order.
    static QList<int> Bevet(int Cikk, const QList<double>& Mennyisegek)
    {
        // The generator hands out a provisional key for each new package and knows the database
        // code only after the voucher is saved. The method therefore collects the keys first,
        // saves, and then translates them.
        TTervixBizonylatGenerator g;
        g.Uj_Bizonylat_Keszitese(MozgasBevet);
        // A fixed day at noon (the fraction .5), so that the voucher's date does not depend on the
        // clock.
        g.Datum_Mezo()->SetAsDateTime(TDateTime(46000.5));
        QStringList helyi;
        for (double m : Mennyisegek) {
            // Declared inside the loop so that it is empty for each package: an empty code asks
            // for a new package, while Kiadas passes the code of an existing one. The call fills
            // it with the provisional key.
            QString kod;
            g.Csomag_Hozzaadasa(Cikk, m, 10, false, QString(), QString(), QString(), QString(), kod);
            helyi << kod;
        }
        g.Normal_Bizonylat_Teljes_Mentese(true);
        QList<int> r;
        // The outer loop runs over the keys in the order of adding, so r[i] belongs to
        // Mennyisegek[i] whatever the order of the generator's list. The tests rely on this when
        // they use p[0], p[1] and so on.
        for (const QString& h : helyi)
            for (const TKXKeyValueRec& p : g.Letrehozott_Csomag_Kodok())
                if (p.Key == h)
                    r << p.Value.toInt();
        // An EXPECT and not an ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value. A broken stock rule is reported here, at the booking, before the picker
        // is involved.
        EXPECT_TRUE(KI::Megsertesek().isEmpty()) << KI::Megsertesek().join(L("; ")).toStdString();
        return r;
    }
    static void Kiadas(int Cikk, int Csomag, double Mennyiseg)
    {
        TTervixBizonylatGenerator g;
        g.Uj_Bizonylat_Keszitese(MozgasKiadas);
        g.Datum_Mezo()->SetAsDateTime(TDateTime(46000.5));
        // A filled code makes the line draw on that package instead of creating one.
        QString kod = QString::number(Csomag);
        g.Csomag_Hozzaadasa(Cikk, Mennyiseg, 0, false, QString(), QString(), QString(), QString(), kod);
        g.Normal_Bizonylat_Teljes_Mentese(true);
        EXPECT_TRUE(KI::Megsertesek().isEmpty()) << KI::Megsertesek().join(L("; ")).toStdString();
    }

    // The settings of one picker with chained setters. The defaults describe an issue without a
    // given need, so a plain {} is a valid request. The setters return a reference to the same
    // object, which also works on a temporary: it lives until the end of the full expression, and
    // Logika copies what it needs before that.
    struct TKeres {
        // Left invalid it means that no need is given, which is not the same as a need of 0: the
        // total is then not checked on OK.
        QVariant Igeny;
        // -1 is an issue and 1 a return. The direction decides what a package offers: what is
        // still in it, or what has been taken out of it.
        QVariant Irany = -1;
        bool Terheleshez = false;
        bool Konszig = false;
        bool FoglaltNem = false;
        QStringList Kodok;
        QList<double> Mennyisegek;
        TKeres& I(const QVariant& v)
        {
            Igeny = v;
            return *this;
        }
        TKeres& R(const QVariant& v)
        {
            Irany = v;
            return *this;
        }
        TKeres& T(bool v = true)
        {
            Terheleshez = v;
            return *this;
        }
        TKeres& K()
        {
            Konszig = true;
            return *this;
        }
        TKeres& F()
        {
            FoglaltNem = true;
            return *this;
        }
        TKeres& P(const QStringList& k, const QList<double>& m)
        {
            // The two lists belong together by index. Codes are text, and a code without a record
            // may be given as well.
            Kodok = k;
            Mennyisegek = m;
            return *this;
        }
    };
    // Builds a picker as the window would see it, but without the window. The fields must be set
    // before Inditas and Elokeszites, since these two start the logic and load the list and the
    // preset packages from them.
    static std::unique_ptr<TCikkCsomagValasztoLogika> Logika(int Cikk, const TKeres& k)
    {
        auto l = std::make_unique<TCikkCsomagValasztoLogika>();
        l->FCikk_Kod = Cikk;
        l->FCsakAktivakatEngedi = true;
        l->FSzuksegesMennyiseg = k.Igeny;
        l->FIrany = k.Irany;
        l->FTerheleshez = k.Terheleshez;
        l->FKonszignacios_Vagy_Attarolasi_Beszerzesi_Cikk_Valasztas = k.Konszig;
        l->FFoglalt_Csomagok_Nem_Valaszthatoak = k.FoglaltNem;
        l->Inditas();
        l->Elokeszites(k.Kodok, k.Mennyisegek);
        return l;
    }
    static QStringList Kodok(const TCikkCsomagValasztoLogika& l)
    {
        // The result is turned into "code=quantity" texts, so one comparison covers which packages
        // are chosen, their order and their quantities.
        QStringList kodok;
        QList<double> m;
        l.Eredmeny(kodok, m);
        QStringList r;
        for (int i = 0; i < kodok.size(); ++i)
            r << kodok[i] + L("=") + QString::number(m[i]);
        return r;
    }
    // Returns the codes in the order the list shows them. It walks the picker's own dataset, so
    // the cursor stands at the end afterwards; a test that needs a current row must locate it
    // again.
    static QList<int> ListaKodok(TCikkCsomagValasztoLogika& l)
    {
        QList<int> r;
        TDataSet* t = l.Lista();
        for (t->First(); !t->Eof(); t->Next())
            r << t->FieldByName(L("kod"))->AsInteger();
        return r;
    }
    // Must format numbers exactly as Kodok does. QString::number drops trailing zeros, so 6.0
    // gives "6" and 2.5 gives "2.5".
    static QString K(int Kod, double M) { return QString::number(Kod) + L("=") + QString::number(M); }
};

// --- Adding, the boxes, the checks of OK -------------------------------------------------

TEST_F(CsomagValaszto, ChargeOfTenFromSixAndSixCapsTheSecondAndNeedsItSplittable)
{
    const QList<int> p = Bevet(CikkA, {6, 6});
    auto l = Logika(CikkA, TKeres().I(10.0).T());
    EXPECT_EQ(l->MegSzukseges, 10);
    EXPECT_EQ(l->SzinMegSzukseges, VilagosPiros);
    // The need of 10 is used up in the order of adding: the first package gives its full 6, the
    // second only the 4 that remain out of its 6.
    l->Csomagok_Hozzaadasa({p[0], p[1]});
    EXPECT_EQ(Kodok(*l), (QStringList{K(p[0], 6), K(p[1], 4)}));
    EXPECT_EQ(l->Kivalasztva, 10);
    EXPECT_EQ(l->MegSzukseges, 0);
    EXPECT_EQ(l->Elteres.toDouble(), 0);
    EXPECT_EQ(l->SzinMegSzukseges, VilagosZold);
    EXPECT_EQ(l->SzinElteres, VilagosZold);
    EXPECT_EQ(l->SzinKivalasztottJelolt, VilagosSarga);
    EXPECT_TRUE(l->Ok2Engedelyezve);
    EXPECT_TRUE(ListaKodok(*l).isEmpty()) << "chosen packages stay in the list";
    // There is no mrcikk row yet, so the partial 4 of 6 is accepted.
    EXPECT_TRUE(l->OK());

    // The second package is taken partly: the article must allow splitting.
    Conn()->ExecSQL(L("insert into mrcikk (cikktipus, cikk, bonthato) values (1, 1, false)"));
    // The same picker passed OK a moment ago and is not reloaded. The refusal shows that OK reads
    // the split rule from the database on each call.
    EXPECT_EQ(RaisedMessage([&] { l->OK(); }), L("Az adott csomag a cikk tulajdonság alapján nem bontható!"));
    // A further package cannot be added once the need is met.
    const QList<int> p3 = Bevet(CikkA, {2});
    // The package of 2 was received after the list was loaded, so it has to be fetched before it
    // can be added.
    l->Frissites();
    TDialogScript s;
    // This refusal is a message box and not an exception. The expected dialog must be scripted
    // before the call that opens it.
    s.Expect(L("Az igény már 0 v. kevesebb!"), L("OK"), TDialogScript::Exact);
    l->Csomagok_Hozzaadasa({p3[0]});
    EXPECT_EQ(Kodok(*l).size(), 2);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

TEST_F(CsomagValaszto, TotalAgainstTheNeedOnOK)
{
    const QList<int> p = Bevet(CikkA, {6, 6});
    const QString a = QString::number(p[0]), b = QString::number(p[1]);
    // One row per case. Hiba is the expected message, or null where OK has to succeed.
    struct TEset {
        const char* Nev;
        QVariant Igeny;
        bool Terheleshez;
        QStringList Kodok;
        QList<double> Mennyisegek;
        const char* Hiba;
    };
    const TEset esetek[] = {
        {"no need: any quantities", QVariant(), false, {a, b}, {6, 3}, nullptr},
        {"total equal to the need", 10.0, false, {a, b}, {6, 4}, nullptr},
        {"total above the need", 10.0, false, {a, b}, {6, 6}, "Az összes mennyiség több, mint az igény!"},
        {"total below the need", 10.0, false, {a}, {6}, "A csomagok mennyisége nem adja ki a szükségeset!"},
        {"a charge accepts less than its need", 10.0, true, {a}, {6}, nullptr},
        {"a charge refuses more than its need", 10.0, true, {a, b}, {6, 6}, "Az összes mennyiség több, mint az igény!"},
    };
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Nev);
        // The quantities are preset through P and not added, because adding would cap them at the
        // need: 6 and 6 would become 6 and 4, and a total of 12 against 10 could never reach OK.
        auto l = Logika(CikkA, TKeres().I(e.Igeny).T(e.Terheleshez).P(e.Kodok, e.Mennyisegek));
        // Without a need nothing is missing and there is nothing to colour, and the second OK
        // stays disabled even though packages are chosen.
        if (e.Igeny.isNull()) {
            EXPECT_EQ(l->MegSzukseges, 0);
            EXPECT_FALSE(l->SzinMegSzukseges.isValid());
            EXPECT_FALSE(l->Ok2Engedelyezve);
        }
        // RaisedMessage gives no value when nothing was raised. Both that and a null Hiba become
        // an empty string, so one comparison serves the passing and the failing cases. When OK
        // raises, the inner EXPECT_TRUE is not evaluated.
        const auto hiba = RaisedMessage([&] { EXPECT_TRUE(l->OK()); });
        EXPECT_EQ(hiba.value_or(QString()), e.Hiba ? L(e.Hiba) : QString());
    }
}

TEST_F(CsomagValaszto, StalePackageIsRefusedOnOK)
{
    const QList<int> p = Bevet(CikkA, {6});
    // Elotte and Kozben are assignments pasted into an update of the same package, one before the
    // picker loads it and one after it was chosen.
    struct TEset {
        const char* Nev;
        QVariant Irany;
        const char* Elotte;  // the package before the picker opens
        double Kiadando;
        const char* Kozben;  // what another workstation does meanwhile
        const char* Hiba;
    };
    const TEset esetek[] = {
        {"quantity dropped", -1, "", 6, "mennyiseg = 3",
         "Az aktuális csomag mennyisége időközben megváltozott, nem elegendő (3,00)!"},
        {"reserved meanwhile", -1, "", 5, "szamitott_foglalas = 2",
         "Az aktuális csomag kiadható mennyisége időközben megváltozott, nem elegendő (4,00)!"},
        {"return: partly returned meanwhile", 1, "mennyiseg = 2", 4, "mennyiseg = 3",
         "Az aktuális csomag mennyisége időközben megváltozott, nem elegendő (3,00)!"},
    };
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Nev);
        // All cases share one package, so each begins by putting it back to 6 with no reservation.
        Conn()->ExecSQL(L("update cikk_csomag set mennyiseg = 6, szamitott_foglalas = 0 where kod = $1"), {p[0]});
        if (*e.Elotte)
            Conn()->ExecSQL(L("update cikk_csomag set ") + L(e.Elotte) + L(" where kod = $1"), {p[0]});
        auto l = Logika(CikkA, TKeres().R(e.Irany));
        l->Csomagok_Hozzaadasa({p[0]});
        // An issue offers the whole 6. The return case starts with 2 left of the 6 received, so 4
        // can come back.
        ASSERT_EQ(Kodok(*l), QStringList{K(p[0], e.Irany.toInt() == 1 ? 4 : 6)});
        // Only the reservation case types a quantity. It takes 5, which is within the 6 in stock
        // but above the 4 left once 2 are reserved, so the refusal can only come from the
        // reservation.
        if (e.Kiadando != l->Kivalasztva) {
            l->Kivalasztott()->Edit();
            l->Kivalasztott()->FieldByName(L("kiadando"))->SetAsFloat(e.Kiadando);
            l->Kivalasztott()->Post();
        }
        // Changes the row behind the picker's back. In the return case the quantity rises from 2
        // to 3, so only 3 of the original 6 can still come back and the chosen 4 is too much.
        Conn()->ExecSQL(L("update cikk_csomag set ") + L(e.Kozben) + L(" where kod = $1"), {p[0]});
        EXPECT_EQ(RaisedMessage([&] { l->OK(); }), L(e.Hiba));
        EXPECT_EQ(Kodok(*l), QStringList{K(p[0], e.Kiadando)}) << "the chosen list stays as it was";
    }
}

TEST_F(CsomagValaszto, QuantityTypedIntoTheChosenListIsBounded)
{
    const QList<int> p = Bevet(CikkA, {6});
    auto l = Logika(CikkA, {});
    l->Csomagok_Hozzaadasa({p[0]});
    TDataSet* t = l->Kivalasztott();
    // The package holds 6, so the accepted range is above 0 and up to 6. Zero, a negative value
    // and 6.5 each miss it.
    for (double rossz : {0.0, -1.0, 6.5}) {
        t->Edit();
        // The check runs when the field is set and not at Post, so the exception leaves the
        // dataset in edit mode. The Cancel below ends that before the next round.
        EXPECT_EQ(RaisedMessage([&] { t->FieldByName(L("kiadando"))->SetAsFloat(rossz); }),
                  L("Érvénytelen mennyiség!"));
        t->Cancel();
    }
    t->Edit();
    t->FieldByName(L("kiadando"))->SetAsFloat(2.5);
    t->Post();
    EXPECT_EQ(l->Kivalasztva, 2.5) << "a post recalculates";
}

TEST_F(CsomagValaszto, ReturnOffersWhatWasIssuedAndAFullPackageNothing)
{
    const QList<int> p = Bevet(CikkA, {6, 6});
    // Leaves 4 of 6 in the first package, so 2 may be returned; the second is untouched and offers
    // 0.
    Kiadas(CikkA, p[0], 2);
    auto l = Logika(CikkA, TKeres().R(1));
    EXPECT_EQ(l->Lista()->Lookup(L("kod"), p[0], L("kiadhato")).toDouble(), 2);
    EXPECT_EQ(l->Lista()->Lookup(L("kod"), p[1], L("kiadhato")).toDouble(), 0);
    // A package that offers nothing is skipped without a message, and the other one is still
    // added.
    l->Csomagok_Hozzaadasa({p[0], p[1]});
    EXPECT_EQ(Kodok(*l), QStringList{K(p[0], 2)});
    EXPECT_TRUE(l->OK());
}

TEST_F(CsomagValaszto, ConsignmentModeTakesPackagesWhole)
{
    const QList<int> p = Bevet(CikkA, {6});
    // The package holds 6: taking 3 is refused and taking all 6 passes. The quantity is preset, so
    // OK is what judges it.
    for (double m : {3.0, 6.0}) {
        auto l = Logika(CikkA, TKeres().K().P({QString::number(p[0])}, {m}));
        const auto hiba = RaisedMessage([&] { EXPECT_TRUE(l->OK()); });
        if (m == 3.0)
            EXPECT_TRUE(hiba && hiba->contains(L("csak teljes mennyiségben átvehető")))
                << hiba.value_or(QString()).toStdString();
        else
            EXPECT_FALSE(hiba) << hiba->toStdString();
    }
}

TEST_F(CsomagValaszto, ReservedPackagesAreRefusedWhenTheCallerSaysSo)
{
    const QList<int> p = Bevet(CikkA, {6, 5});
    // Only the second package is reserved, so the call below adds one package before it meets the
    // obstacle.
    Conn()->ExecSQL(L("update cikk_csomag set szamitott_foglalas = 1 where kod = $1"), {p[1]});
    auto l = Logika(CikkA, TKeres().F());
    // Packages are added one by one and the exception does not undo the earlier ones: p[0] stays
    // chosen and p[1] stays in the list.
    EXPECT_EQ(RaisedMessage([&] {
                  l->Csomagok_Hozzaadasa({p[0], p[1]});
              }),
              L("Lefoglalt csomagok nem adhatóak a kiválasztottakhoz!"));
    EXPECT_EQ(Kodok(*l), QStringList{K(p[0], 6)}) << "the package added before stays chosen";
    EXPECT_EQ(ListaKodok(*l), QList<int>{p[1]});
    // The reservation now falls on a package that is already chosen, so adding can no longer catch
    // it. OK looks at the database again, and this time answers with a message and false instead
    // of an exception.
    Conn()->ExecSQL(L("update cikk_csomag set szamitott_foglalas = 2 where kod = $1"), {p[0]});
    TDialogScript s;
    s.Expect(L("Lefoglalt csomagok nem kiválaszthatóak!"), L("OK"), TDialogScript::Exact);
    EXPECT_FALSE(l->OK());
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

TEST_F(CsomagValaszto, AjanlasMarksTheSmallestPackagesFirstUntilTheNeedIsCovered)
{
    const QList<int> p = Bevet(CikkA, {6, 3, 5});
    auto l = Logika(CikkA, TKeres().I(7.0));
    EXPECT_EQ(ListaKodok(*l), (QList<int>{p[1], p[2], p[0]})) << "default order: smallest first";
    // Whole packages are marked in list order until the need is reached: 3 is below 7, 3 + 5 = 8
    // covers it, and the package of 6 stays unmarked.
    l->Ajanlas();
    EXPECT_EQ(l->Kijelolve, 8);
    EXPECT_EQ(l->SzinKijelolve, VilagosSarga);
    // The difference is the need minus the marked total, 7 - 8 = -1; a negative value means that
    // more is marked than needed.
    EXPECT_EQ(l->Elteres.toDouble(), -1);
    // Marking takes whole packages, but adding caps them: 3 goes in full and 4 of the 5 fill up
    // the 7. The marks are cleared afterwards.
    l->Kijeloltek_Hozzaadasa();
    EXPECT_EQ(Kodok(*l), (QStringList{K(p[1], 3), K(p[2], 4)}));
    EXPECT_EQ(l->Kijelolve, 0);

    // The first picker booked nothing, so a second one sees all three packages again. Together
    // they give 14 of the 20 needed: all are marked and a message tells that it is not enough.
    auto l2 = Logika(CikkA, TKeres().I(20.0));
    TDialogScript s;
    s.Expect(L("A hozzáadható mennyiség kisebb, mint a beírt!"), L("OK"), TDialogScript::Exact);
    l2->Ajanlas();
    EXPECT_EQ(l2->Kijelolve, 14);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

TEST_F(CsomagValaszto, AddedPackageFollowsThePresetOnesAndMovesUpAndDown)
{
    const QList<int> p = Bevet(CikkA, {6, 5, 4});
    // 99999 has no record. It is kept in its place with "?" as identifier and a quantity of 0
    // instead of the requested 1, so the caller's list does not silently lose an entry.
    auto l = Logika(CikkA, TKeres().P({QString::number(p[0]), QString::number(p[1]), L("99999")}, {6, 5, 1}));
    EXPECT_EQ(l->Kivalasztott()->Lookup(L("kod"), 99999, L("azo")).toString(), L("?"));
    l->Csomagok_Hozzaadasa({p[2]});
    EXPECT_EQ(Kodok(*l), (QStringList{K(p[0], 6), K(p[1], 5), L("99999=0"), K(p[2], 4)}));
    // Fel and Le move the current row of the chosen list, so the package has to be located first.
    // Two steps up take it from the fourth place to the second.
    l->Kivalasztott()->Locate(L("kod"), p[2]);
    l->Fel();
    l->Fel();
    EXPECT_EQ(Kodok(*l), (QStringList{K(p[0], 6), K(p[2], 4), K(p[1], 5), L("99999=0")}));
    EXPECT_EQ(l->Kivalasztott()->FieldByName(L("kod"))->AsInteger(), p[2]) << "the moved package keeps the focus";
    // The first row moved down changes places with the one below it, which then comes first.
    l->Kivalasztott()->Locate(L("kod"), p[0]);
    l->Le();
    EXPECT_EQ(Kodok(*l).first(), K(p[2], 4));
    // The unknown preset package fails on OK as a missing record.
    EXPECT_TRUE(RaisedMessage([&] { l->OK(); }));
}

// --- The list query ------------------------------------------------------------------------

TEST_F(CsomagValaszto, SearchTextWithQuoteOrWildcardFindsTheRightRows)
{
    const QList<int> p = Bevet(CikkA, {1, 2, 3, 4});
    // The external ids become AB'C1, AB%X, ABZZ and Q. The doubled quote is how SQL writes a
    // single one. The last package keeps an id that does not start with AB, so it is found by its
    // printed identifier only.
    Conn()->ExecSQL(L("update cikk_csomag set kulso_azo = case kod when $1 then 'AB''C1' when $2 then 'AB%X'"
                      " when $3 then 'ABZZ' else 'Q' end"),
                    {p[0], p[1], p[2]});
    const QString azo3 = Ertek(L("select csomag_azonosito from cikk_csomag where kod = $1"), {p[3]}).toString();
    // Talalat lists the packages in order of creation, the order that the sorted codes are
    // compared with.
    struct TEset {
        const char* Nev;
        QString Kereses;
        TCikkCsomagSzurok::TKeresesTipus Tipus;
        QList<int> Talalat;
    };
    const TEset esetek[] = {
        {"a quote is a character", L("ab'"), TCikkCsomagSzurok::Azonosito, {p[0]}},
        {"percent is a character", L("AB%"), TCikkCsomagSzurok::Azonosito, {p[1]}},
        {"underscore is a character", L("AB_"), TCikkCsomagSzurok::Azonosito, {}},
        {"a prefix of the external id", L("AB"), TCikkCsomagSzurok::Azonosito, {p[0], p[1], p[2]}},
        {"the printed id exactly", azo3, TCikkCsomagSzurok::Azonosito, {p[3]}},
        {"an injection attempt", L("x' or '1'='1"), TCikkCsomagSzurok::Azonosito, {}},
        {"code", QString::number(p[2]), TCikkCsomagSzurok::Kod, {p[2]}},
        {"a code that is not a number searches for 0", L("1 or 1=1"), TCikkCsomagSzurok::Kod, {}},
    };
    // One picker serves all cases. A changed filter takes effect only at Frissites, so both fields
    // are set before it.
    auto l = Logika(CikkA, {});
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Nev);
        l->Szurok.Kereses = e.Kereses;
        l->Szurok.KeresesTipus = e.Tipus;
        l->Frissites();
        QList<int> talalat = ListaKodok(*l);
        // This test is about which rows are found. The list's own order by quantity is checked
        // elsewhere, so it is removed here.
        std::sort(talalat.begin(), talalat.end());
        EXPECT_EQ(talalat, e.Talalat);
        // Only texts with a quote or a percent sign are looked for in the SQL. A short plain text
        // such as a code could occur there for other reasons and would fail the check wrongly.
        if (e.Kereses.contains(u'\'') || e.Kereses.contains(u'%')) {
            EXPECT_FALSE(l->ListaSQL().contains(e.Kereses.toUpper()))
                << "the typed text is bound, not written into the SQL";
        }
    }
}

TEST_F(CsomagValaszto, ListFiltersAndPositioning)
{
    const QList<int> p = Bevet(CikkA, {6, 5});
    Bevet(CikkB, {7});
    // Blocks the second package and gives it a place, so the default filter hides it and the place
    // filter finds it alone.
    Conn()->ExecSQL(L("update cikk_csomag set blokkolt = true, helykod = 'H1' where kod = $1"), {p[1]});
    auto l = Logika(CikkA, {});
    EXPECT_EQ(ListaKodok(*l), QList<int>{p[0]}) << "blocked packages are left out by default";
    l->Szurok.NemBlokkolt = false;
    // The blanks around the place code have to be ignored for the package at H1 to be found.
    l->Szurok.HelyKod = L(" H1 ");
    l->Frissites();
    EXPECT_EQ(ListaKodok(*l), QList<int>{p[1]});
    l->Szurok.HelyKod.clear();
    // A lower limit: 6 stays and 5 drops out. Blocked packages are still allowed here, so it is
    // the limit that hides p[1]. The 7 of the other article is above the limit too, yet does not
    // appear, because the list is tied to the article.
    l->Szurok.MennyisegLimit = 5.5;
    l->Frissites();
    EXPECT_EQ(ListaKodok(*l), QList<int>{p[0]});

    // A package to position on: its identifier searched, zero quantities shown.
    Kiadas(CikkA, p[0], 6);
    // Built by hand because TKeres has no field for a package to position on. Package p[0] is now
    // down to 0, which the usual filter would hide.
    auto m = std::make_unique<TCikkCsomagValasztoLogika>();
    m->FCikk_Kod = CikkA;
    m->FPozicio_Kod = p[0];
    m->Inditas();
    m->Elokeszites({}, {});
    EXPECT_EQ(ListaKodok(*m), QList<int>{p[0]});
    // The filter on non-zero quantities has been switched off, otherwise the package asked for
    // could not be shown.
    EXPECT_FALSE(m->Szurok.MennyisegNemNulla);
    auto n = std::make_unique<TCikkCsomagValasztoLogika>();
    n->FCikk_Kod = CikkA;
    n->FPozicio_Kod = 77777;
    n->Inditas();
    // The message comes up during Elokeszites, so the script has to stand ready before that call.
    // With no such package the search field stays empty and does not narrow the list.
    TDialogScript s;
    s.Expect(L("A megadott cikk csomag kód (77777 nem található!"), L("OK"), TDialogScript::Exact);
    n->Elokeszites({}, {});
    EXPECT_TRUE(n->Szurok.Kereses.isEmpty());
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

// --- The window and the engine's call ------------------------------------------------------------

TEST_F(CsomagValaszto, RollLabelsShowTheExternalIdWithTwoBlanksAfterItsEighthCharacter)
{
    // Opened on top of the fixture's installation and ended with the test; the grouping of the
    // roll label is expected under this one.
    tvxtest::TInstallationScope tekercses{431};
    const QList<int> p = Bevet(CikkA, {6, 3});
    // The first id has blanks around it that must not count: 12 digits are split after the eighth
    // into 12345678 and 9012. The second is shorter than eight characters and has to stay as it
    // is.
    Conn()->ExecSQL(L("update cikk_csomag set kulso_azo = case when kod = $1 then ' 123456789012 ' else '1234' end"),
                    {p[0]});
    TDialogScript s;
    // The handler runs while the picker is open inside the call further down, and its return value
    // closes the window. It captures locals by reference, which is fine because the call returns
    // before they go out of scope.
    s.ExpectForm(L("Tfrm_CikkCsomagValaszto"), [&](TForm* f) {
        auto* w = qobject_cast<Tfrm_CikkCsomagValaszto*>(f);
        TDataSet* l = w->Logika()->Lista();
        EXPECT_TRUE(l->Locate(L("kod"), p[0]));
        // DisplayText is what the grid shows; the stored value is not changed by the grouping.
        EXPECT_EQ(l->FieldByName(L("kulso_azo"))->DisplayText(), L("12345678  9012"));
        EXPECT_TRUE(l->Locate(L("kod"), p[1]));
        EXPECT_EQ(l->FieldByName(L("kulso_azo"))->DisplayText(), L("1234"));
        return TModalResult(mrCancel);
    });
    QStringList kodok;
    QList<double> menny;
    TCikkCsomagValasztas_IgenyMod_Rekord igeny;
    CikkCsomagValaszto::CikkCsomag_Valasztas(CikkA, true, QVariant(), -1, false, kodok, menny, false, false, false,
                                             QVariant(), igeny, 0, false);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

TEST_F(CsomagValaszto, NotesAreTheHintOfTheirCell)
{
    const QList<int> p = Bevet(CikkA, {6, 3});
    // A line break and angle brackets, so that a hint altered on the way to the cell would be
    // noticed.
    const QString megj = L("Sérült szél,\nvisszaküldeni <5 m>");
    Conn()->ExecSQL(L("update cikk_csomag set megjegyzesek = $1 where kod = $2"), {megj, p[0]});
    TDialogScript s;
    s.ExpectForm(L("Tfrm_CikkCsomagValaszto"), [&](TForm* f) {
        auto* w = qobject_cast<Tfrm_CikkCsomagValaszto*>(f);
        TcxGridDBColumn* c = w->tvLista->GetColumnByFieldName(L("megjegyzesek"));
        TcxGridDBColumn* azo = w->tvLista->GetColumnByFieldName(L("csomag_azonosito"));
        EXPECT_TRUE(c && azo && c->Visible());
        QTableView* t = w->Grid->findChild<QTableView*>();
        // The EXPECT above only records a failure and does not stop the handler. Without this exit
        // the lines below would use null pointers.
        if (!c || !azo || !t)
            return TModalResult(mrCancel);
        // Keyed by package code and not by row, because the list shows the smaller package first
        // and the rows do not follow the order of p.
        QMap<int, QVariant> hintek, azoHintek;
        for (int i = 0; i < w->tvLista->ViewData()->RowCount(); ++i) {
            // A visible row and its record are numbered separately, so the code is read through
            // RecordIndex while the hint is read by the row's own position.
            const int rec = w->tvLista->ViewData()->Rows(i).RecordIndex();
            const int kod = w->tvLista->DataController()->Values(rec, L("kod")).toInt();
            hintek[kod] = t->model()->index(i, c->VisibleIndex()).data(Qt::ToolTipRole);
            azoHintek[kod] = t->model()->index(i, azo->VisibleIndex()).data(Qt::ToolTipRole);
        }
        // Makes sure that both packages were really seen; otherwise a missing entry in the map
        // would pass as "no hint" below.
        EXPECT_EQ(hintek.keys(), (QList<int>{p[0], p[1]}));
        EXPECT_EQ(hintek.value(p[0]).toString(), megj);
        EXPECT_FALSE(hintek.value(p[1]).isValid()) << "no notes, no hint";
        EXPECT_FALSE(azoHintek.value(p[0]).isValid()) << "only the notes column has hints";
        return TModalResult(mrCancel);
    });
    QStringList kodok;
    QList<double> menny;
    TCikkCsomagValasztas_IgenyMod_Rekord igeny;
    CikkCsomagValaszto::CikkCsomag_Valasztas(CikkA, true, QVariant(), -1, false, kodok, menny, false, false, false,
                                             QVariant(), igeny, 0, false);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

TEST_F(CsomagValaszto, EnginePackageChoiceReachesThePickerWindow)
{
    const QList<int> p = Bevet(CikkA, {6, 3});
    // Connects the engine's package choice with the picker window. Without it the engine call
    // below would have no window to open, and TearDown removes the connection again.
    StockInit::Initialization();
    TDialogScript s;
    s.ExpectForm(L("Tfrm_CikkCsomagValaszto"), [&](TForm* f) {
        auto* w = qobject_cast<Tfrm_CikkCsomagValaszto*>(f);
        EXPECT_TRUE(w);
        if (!w)
            return TModalResult(mrCancel);
        // The word comes from the article's csomag_megnevezes, which SetUp fills for this article.
        EXPECT_EQ(w->Caption(), L("tekercs választás"));
        EXPECT_EQ(w->gb_mennyisegek->title(), L("Mennyiségek (m. e: tekercs)"));
        EXPECT_EQ(w->ce_igeny->text(), L("5"));
        EXPECT_EQ(w->b_ok->text(), L("OK"));
        // The grid's name carries the direction, so the layouts of issue and return are kept
        // apart; the read-only view below has no direction and no suffix.
        EXPECT_EQ(w->ElemzoGrid->GridNev(), L("CIKK_CSOMAG_VALASZTO_GRID_IRANY_-1"));
        // The marked total shows the whole package, 6. Adding then takes only the needed 5, so the
        // chosen total is 5 and 0 is missing.
        w->Logika()->Jeloles(p[0], true);
        EXPECT_EQ(w->ce_kij->text(), L("6"));
        w->b_kijeloltek_hozzaadasa->click();
        EXPECT_EQ(w->ce_kiv->text(), L("5"));
        EXPECT_EQ(w->ce_megkell->text(), L("0"));
        // The click runs the same checks as a user's OK and sets the modal result that the handler
        // passes on.
        w->b_ok->click();
        return w->ModalResult();
    });
    QStringList kodok;
    QList<double> menny;
    TCikkCsomagValasztas_IgenyMod_Rekord igeny;
    // The arrays are filled only through the window here: they go in empty and come back with the
    // one package and the capped quantity.
    EXPECT_TRUE(TBG::Csomagkodok_Valasztasa(-1, false, CikkA, 5, kodok, menny, false, igeny, false));
    EXPECT_EQ(kodok, QStringList{QString::number(p[0])});
    EXPECT_EQ(menny, QList<double>{5});

    // The read-only view of the stock reports opens the same window.
    s.ExpectForm(L("Tfrm_CikkCsomagValaszto"), [&](TForm* f) {
        auto* w = qobject_cast<Tfrm_CikkCsomagValaszto*>(f);
        EXPECT_EQ(w->b_ok->text(), L("Bezárás"));
        EXPECT_FALSE(w->b_megsem->isVisibleTo(w));
        // No direction is given in this view, since nothing is to be issued or returned. The OK
        // button only closes the window and the cancel button is hidden.
        EXPECT_FALSE(w->Logika()->FIrany.isValid());
        EXPECT_EQ(w->ElemzoGrid->GridNev(), L("CIKK_CSOMAG_VALASZTO_GRID"));
        w->b_ok->click();
        return w->ModalResult();
    });
    CikkCsomagValaszto::CikkCsomag_Megtekintes(CikkA, 0);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();

    // An article without a valid package type never opens the window.
    Conn()->ExecSQL(L("update cikk set cikk_csomag_tipus = 7 where kod = 2"));
    // Without this the engine could still use the article record loaded before the update and
    // would see the valid type.
    TervixCikkData::Megosztott_Rekordok_Felszabaditasa();
    EXPECT_EQ(RaisedMessage([&] {
                  CikkCsomagValaszto::CikkCsomag_Valasztas(CikkB, true, QVariant(), -1, false, kodok, menny, false,
                                                           false, false, QVariant(), igeny, 0, false);
              }),
              L("A cikkhez tartozó csomag típus nem kitöltött, vagy hibás!"));
}

// Under Xvfb (QT_QPA_PLATFORM=xcb) the picture is the real window.
TEST_F(CsomagValaszto, PickerWindowPng)
{
    const QList<int> p = Bevet(CikkA, {6, 3, 5});
    Conn()->ExecSQL(L("update cikk_csomag set kulso_azo = 'SZ-' || kod, helykod = 'A-01' where cikk_kod = 1"));
    const QString path = QCoreApplication::applicationDirPath() + L("/screenshots/cikkcsomagvalaszto.png");
    QDir().mkpath(QFileInfo(path).path());
    // A picture left by an earlier run would satisfy the size check below even if nothing had been
    // saved this time.
    QFile::remove(path);
    TDialogScript s;
    s.ExpectForm(L("Tfrm_CikkCsomagValaszto"), [&](TForm* f) {
        auto* w = qobject_cast<Tfrm_CikkCsomagValaszto*>(f);
        // One package is chosen and another only marked, so the picture shows both lists and the
        // coloured boxes in use.
        w->Logika()->Jeloles(p[1], true);
        w->b_kijeloltek_hozzaadasa->click();
        w->Logika()->Jeloles(p[2], true);
        w->resize(1180, 760);
        w->show();
        EXPECT_TRUE(w->grab().save(path));
        return TModalResult(mrCancel);
    });
    QStringList kodok;
    QList<double> menny;
    TCikkCsomagValasztas_IgenyMod_Rekord igeny;
    EXPECT_FALSE(CikkCsomagValaszto::CikkCsomag_Valasztas(CikkA, true, 10.0, -1, false, kodok, menny, true, false,
                                                          false, QVariant(), igeny, 0, false));
    EXPECT_TRUE(kodok.isEmpty()) << "cancel leaves the caller's arrays";
    // A file that cannot be loaded gives a null image of width 0, so this check also covers a
    // failed save.
    const QImage kep(path);
    EXPECT_GE(kep.width(), 800);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

// --- Transfers between articles ----------------------------------------------------------------

TEST_F(CsomagValaszto, TransferMovesThePackagesOntoTheCurrentArticle)
{
    const QList<int> p = Bevet(CikkA, {6, 4});
    Bevet(CikkB, {1});
    // Both packages go over whole, with the quantities paired to the codes by index.
    CikkCsomagParancsok::Attarolas_Vegrehajtasa(false, CikkA, CikkB, {QString::number(p[0]), QString::number(p[1])},
                                                {6, 4});
    // Each package reads as article:quantity:state. The codes are the old ones: the packages
    // themselves change their article and are not replaced by new ones.
    EXPECT_EQ(Ertek(L("select string_agg(cikk_kod || ':' || mennyiseg || ':' || allapot, ',' order by kod) from"
                      " cikk_csomag where kod in ($1, $2)"),
                    {p[0], p[1]})
                  .toString(),
              L("2:6:1,2:4:1"));
    EXPECT_EQ(Ertek(L("select raktar from cikk where kod = 1")).toDouble(), 0);
    // 10 from the transfer and 1 from the article's own receipt.
    EXPECT_EQ(Ertek(L("select raktar from cikk where kod = 2")).toDouble(), 11);
    // One voucher out and one in, each with a single line per article that sums the packages, 6 +
    // 4 = 10.
    EXPECT_EQ(Ertek(L("select string_agg(b.mozgas || ':' || a.cikk || ':' || a.mennyiseg, ',' order by b.kod) from"
                      " bizfo b join bizal a on a.kod = b.kod where b.mozgas in (905, 906)"))
                  .toString(),
              L("905:1:10,906:2:10"));
    EXPECT_TRUE(KI::Megsertesek().isEmpty()) << KI::Megsertesek().join(L("; ")).toStdString();
}

TEST_F(CsomagValaszto, TransferIsOneTransactionUnderFaultInjection)
{
    const QList<int> p = Bevet(CikkA, {6, 4});
    // The transfer is handed over as a lambda that can be run again after a failure. It first
    // drops the shared records and the package operator, so that a new attempt does not build on
    // what a broken one left in memory.
    const int n = KI::HibaMindenUtasitasnal(Conn(), [&] {
        TervixCikkData::Megosztott_Rekordok_Felszabaditasa();
        TBG::Kozos_Csomag_Operator_Felszabaditas();
        CikkCsomagParancsok::Attarolas_Vegrehajtasa(false, CikkA, CikkB, {QString::number(p[0]), QString::number(p[1])},
                                                    {6, 4});
        return true;
    });
    // Guards against a run that ends after a few statements and would prove little.
    EXPECT_GT(n, 10);
    // Article B receives nothing of its own in this test, so the two packages are exactly those of
    // one completed transfer.
    EXPECT_EQ(Ertek(L("select count(*) from cikk_csomag where cikk_kod = 2 and mennyiseg > 0")).toInt(), 2);
    EXPECT_TRUE(KI::Megsertesek().isEmpty()) << KI::Megsertesek().join(L("; ")).toStdString();
}

TEST_F(CsomagValaszto, TransferRefusals)
{
    const QList<int> p = Bevet(CikkA, {6});
    // A reserved package: the out voucher refuses and nothing is written.
    Conn()->ExecSQL(L("update cikk_csomag set szamitott_foglalas = 1 where kod = $1"), {p[0]});
    // Taken after the reservation is written, so that the comparison below shows only what the
    // refused transfer changed.
    const auto elotte = KI::Ujjlenyomat(true);
    const auto hiba = RaisedMessage(
        [&] { CikkCsomagParancsok::Attarolas_Vegrehajtasa(false, CikkA, CikkB, {QString::number(p[0])}, {6}); });
    ASSERT_TRUE(hiba);
    // The text begins with the general failure and then gives the engine's reason after a line
    // break, so the two parts are checked separately.
    EXPECT_TRUE(hiba->startsWith(L("A konszignációval beszerzett/áttárolandó cikk kivezetése nem sikerült!\r")));
    EXPECT_TRUE(hiba->contains(L("előfoglalás van, ezért nem használható! Törölje a foglalást!")))
        << hiba->toStdString();
    EXPECT_TRUE(KI::Eltero(elotte, KI::Ujjlenyomat(true)).isEmpty());
    // Removes the reservation, so that the next refusal can only come from the missing price.
    Conn()->ExecSQL(L("update cikk_csomag set szamitott_foglalas = 0 where kod = $1"), {p[0]});

    // Consignment from an article without a settlement price.
    Conn()->ExecSQL(L("update cikk set elszamar = 0 where kod = 1"));
    // The price was changed by SQL, so the shared article record must be read again.
    TervixCikkData::Megosztott_Rekordok_Felszabaditasa();
    EXPECT_EQ(RaisedMessage([&] {
                  CikkCsomagParancsok::Attarolas_Vegrehajtasa(true, CikkA, CikkB, {QString::number(p[0])}, {6});
              }),
              L("A cikk elszámoló ára nem lesz megfelelő a bevételezéséhez!"));

    // A plain transfer whose source is the current article itself.
    auto l = Logika(CikkA, {});
    // Stands in for the article chooser: it writes the chosen code into the reference, and true
    // means that a choice was made.
    StockItemsHooks.Cikk_Valasztas = [](int& c, bool) {
        c = CikkA;
        return true;
    };
    TDialogScript s;
    // The order of the script is the order of the dialogs: first the request to choose the source,
    // then the refusal.
    s.Expect(L("Kérem, hogy válassza ki a forrás cikket"), L("OK"));
    s.Expect(L("A választott cikk maga az aktuális!"), L("OK"), TDialogScript::Exact);
    EXPECT_FALSE(CikkCsomagParancsok::Csomag_Attarolas(*l, false));
    // An article with automatic package handling as the source.
    StockItemsHooks.Cikk_Valasztas = [](int& c, bool) {
        // This source is neither the current article nor a batch article, so it passes the check
        // before and is stopped by the next one.
        c = CikkAuto;
        return true;
    };
    s.Expect(L("Kérem, hogy válassza ki a forrás cikket"), L("OK"));
    s.Expect(L("A cél cikk nem sarzs!"), L("OK"), TDialogScript::Exact);
    EXPECT_FALSE(CikkCsomagParancsok::Csomag_Attarolas(*l, false));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    // Counts the whole table: the receipt at the start is the only voucher, so none of the refused
    // transfers left one behind.
    EXPECT_EQ(Ertek(L("select count(*) from bizfo")).toInt(), 1) << "only the receipt was booked";
}

TEST_F(CsomagValaszto, PlainTransferThroughTheNestedPicker)
{
    // The packages start on article B while the picker below is open on article A: the current
    // article is the target and the chosen one the source.
    const QList<int> p = Bevet(CikkB, {6, 2});
    StockInit::Initialization();
    // Has to follow StockInit::Initialization, which could otherwise set the procedure again.
    TBG::Keszlet_Bizonylat_Nyomtatas_Proc = nullptr;   // the voucher print has tests of its own
    auto l = Logika(CikkA, {});
    StockItemsHooks.Cikk_Valasztas = [](int& c, bool) {
        c = CikkB;
        return true;
    };
    TDialogScript s;
    s.Expect(L("Kérem, hogy válassza ki a forrás cikket"), L("OK"));
    s.ExpectForm(L("Tfrm_CikkCsomagValaszto"), [&](TForm* f) {
        auto* w = qobject_cast<Tfrm_CikkCsomagValaszto*>(f);
        TCikkCsomagValasztoLogika* n = w->Logika();
        // The second picker opens for the source article and in the mode that takes packages
        // whole, which is why setting quantities automatically is disabled in it.
        EXPECT_EQ(n->FCikk_Kod, CikkB);
        EXPECT_TRUE(n->FKonszignacios_Vagy_Attarolasi_Beszerzesi_Cikk_Valasztas);
        EXPECT_FALSE(w->b_auto_Mennyiseg->isEnabled());
        n->Csomagok_Hozzaadasa({p[0]});
        w->b_ok->click();
        return w->ModalResult();
    });
    // Nothing is booked before this question is answered with yes; the success message follows
    // only after the transfer.
    s.Expect(L("Valóban átváltja a kiválasztott konszignációs/normál anyagot az aktuális cikkre?"), L("Igen"),
             TDialogScript::Exact);
    s.Expect(L("Az áttárolás sikeresen lezajlott!"), L("OK"), TDialogScript::Exact);
    EXPECT_TRUE(CikkCsomagParancsok::Csomag_Attarolas(*l, false));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    // Article A had no packages before, so the list was empty. p[1] was not chosen and stays on
    // article B.
    EXPECT_EQ(ListaKodok(*l), QList<int>{p[0]}) << "the list reloads with the moved package";
    EXPECT_EQ(Ertek(L("select cikk_kod from cikk_csomag where kod = $1"), {p[0]}).toInt(), CikkA);
    EXPECT_TRUE(KI::Megsertesek().isEmpty()) << KI::Megsertesek().join(L("; ")).toStdString();
}

// --- Package commands ----------------------------------------------------------------------------

TEST_F(CsomagValaszto, CskCodeChangeAsksWhenSeveralCodesAreInPlay)
{
    const QList<int> p = Bevet(CikkA, {6, 5});
    Conn()->ExecSQL(L("update cikk set csk_kod = 'C1' where kod = 1"));
    // "Nem" comes first because it must change nothing: the second round then meets the same codes
    // and asks the same question.
    for (const char* valasz : {"Nem", "Igen"}) {
        TDialogScript s;
        s.Expect(L("Valóban módosítja a Csk kódot erre:\nÚj kód:C9"), L("Igen"), TDialogScript::Exact);
        // C1 is the code passed as the first argument, C2 the one passed for the selected package.
        // Its trailing blank is cut off, so the question lists it as "C2".
        s.Expect(L("A kijelölt tételekben többféle Csk. kód is szerepel:\nC1\nC2\nValóban felülírja őket?"), L(valasz),
                 TDialogScript::Exact);
        EXPECT_EQ(CikkCsomagParancsok::CSK_Kod_Modositas(L("C1"), {p[0]}, {L("C2 ")}, L("C9")), L(valasz) == L("Igen"));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // string_agg skips nulls, so null and empty codes are both turned into "-" to keep one entry
    // per package. The selected package has the new code and the other is untouched.
    EXPECT_EQ(
        Ertek(L("select string_agg(coalesce(nullif(csk_kod, ''), '-'), ',' order by kod) from cikk_csomag")).toString(),
        L("C9,-"));
    EXPECT_TRUE(KI::Megsertesek().isEmpty()) << KI::Megsertesek().join(L("; ")).toStdString();
}

}  // namespace

}  // namespace test_csomagvalaszto
