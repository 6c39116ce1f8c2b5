// The finished-goods delivery-note list on the test server: the goods of
// a note taken back into stock once (a type-9 voucher, each package given
// back its pieces on top of what it still holds), an inter-store note at
// its voucher's price, the logical delete turning its pallets back, the
// refusals, a failure at every statement of both, the filters, the return
// to finance and the list opened for one article.

#include "dispatch/dispatchinit.h"
#include "hooks/dispatchhooks.h"
#include "dispatch/notes/karuszallitolevel_listaform.h"
#include "dispatch/notes/karuszallvisszaerkeztetes.h"
#include "dispatch/pallets/raklapkeszlet.h"
#include "dispatch/notes/rszallitobase.h"
#include "dispatch/notes/szallitdata.h"
#include "finishedgoods/keszarudatamodule.h"
#include "tests/stock/keszletinvariansok.h"
#include "ui/frmgetvalue.h"

#include "framework/tervixcommontools.h"
#include "framework/tervixjogok.h"
#include "framework/tervixopciotabla.h"
#include "framework/tervixquery.h"
#include "platform/core/exceptions.h"
#include "platform/db/clientdataset.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "platform/gui/dialogs.h"
#include "platform/report/quickrep.h"
#include "platform/grid/cxgrid.h"
#include "tests/support/businesssuite.h"
#include "tests/support/gridtexts.h"
#include "tests/support/globalscopes.h"
#include "tests/support/printlayout.h"
#include "tests/support/raised.h"
#include "tests/support/zarvaras.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <utility>
#include <memory>
#include <thread>
#include "platform/core/utf8.h"

namespace test_karuszallitolevel_lista {

namespace {

using namespace KaruSzallitoLevel_ListaForm;
using tvxtest::RaisedMessage;

class KaruSzallitoLista : public tvxtest::BusinessSuite {
protected:
    tvxtest::TInstallationScope FNyomda{100};
    tvxtest::TUserScope FUser{42, L("Teszt Elek")};
    QList<int> FJogok = TervixJogok::FelhasznaloJogai();
    int FRendel = 0, FSorA = 0, FSorB = 0;
    int FP1 = 0, FP2 = 0;   // P1 10 pieces all allocated, P2 10 pieces with 4 allocated
    int FSzall = 0;          // the note delivering both

    // The dispatch data module made by the suite (the subsystem's own one,
    // when an earlier suite of the program made it, is left to its owner).
    static inline TSzallitData* FSajat = nullptr;

    static void SetUpTestSuite()
    {
        tvxtest::BusinessSuite::SetUpTestSuite();
        if (!SzallitData)
            SzallitData = FSajat = new TSzallitData();
    }
    static void TearDownTestSuite()
    {
        if (FSajat) {
            delete FSajat;
            FSajat = nullptr;
            SzallitData = nullptr;
        }
        keszarudatamodule::KeszaruData_Felszabaditas();
        tvxtest::BusinessSuite::TearDownTestSuite();
    }

    void SetUp() override
    {
        Db().Exec(L("delete from karubiztet; delete from karubizfej; delete from karucsomag; delete from karucikkkeszlet;"
                    " delete from karukiutalasnaplo; delete from karurendeltet; delete from karurendelfej;"
                    " delete from karuszalltet; delete from karuszallfej; delete from karucikk; delete from karurakhely;"
                    " delete from karuraktar; delete from szallit; delete from szallitraklap; delete from \"PartnerRaklap\";"
                    " delete from raklapok; delete from tervix_history; delete from dev; delete from tervixparams;"
                    " delete from partner where code = 42;"
                    "insert into karuraktar (kod, nev) values (1, 'Fő raktár'), (2, 'Visszáru');"
                    "insert into karurakhely (kod, nev, raktar) values (11, 'A-01', 1), (21, 'V-01', 2);"
                    "insert into partner (code, company) values (42, 'Vevő Kft.');"
                    "insert into dev (dev, nev, arfolyam) values ('EUR', 'euró', 400);"
                    "insert into raklapok (kod, megnevezes, cikk, csak_kalkhoz) values (1, 'EUR raklap', 21, false),"
                    " (2, 'Egyutas', 22, false);"
                    "insert into karucikk (kod, cikkszam, cikkszam2, nev, listaar, listaardb, arfolyam, tomeg, meegyseg,"
                    " vtsz, fsc_minosites) values (1, 'K-100', 'EAN-1', 'Doboz', 2, 1, 400, 250, 'db', '4819', 'FSC Mix'),"
                    " (2, 'K-200', null, 'Címke', 10, 1, 1, 5, 'ív', '4821', null)"));
        FreeGlobalOpcioTabla();
        GlobalOpcioTabla()->WriteInt(L("def_karu_raktar"), 2);
        GlobalOpcioTabla()->WriteInt(L("def_karu_rakhely"), 21);
        FRendel = I(L("insert into karurendelfej (partner, cegkod, ceg, statusz, megrendelesszam, kulsomegrszam, deviza)"
                      " values (42, 1, 'Vevő Kft.', 10, 'R-1', 'PO-9', 'EUR') returning kod"));
        FSorA = Sor(1, 10, 1.5);
        FSorB = Sor(1, 16, 2);
        FP1 = Csomag(1, 10, L("2026/77"));
        FP2 = Csomag(1, 10, QString());
        Kiutal(FSorA, FP1, 10);
        Kiutal(FSorB, FP2, 4);
        FSzall = keszarudatamodule::KeszaruSzallitoKeszites(FRendel, {});
    }
    void TearDown() override
    {
        SetStatementHook(Conn(), nullptr);
        TervixJogok::FelhasznaloJogai() = FJogok;
        FreeGlobalOpcioTabla();
    }

    static QString S(const QString& sql, const QVariantList& p = {}) { return Conn()->QueryValue(sql, p).toString(); }
    static int I(const QString& sql, const QVariantList& p = {}) { return Conn()->QueryValue(sql, p).toInt(); }
    int Sor(int cikk, double m, double ar) const
    {
        return I(L("insert into karurendeltet (rendelfej, cikk, cikkszam, cikknev, mennyiseg, egyedi_cikk_ar, statusz)"
                   " select $1, kod, cikkszam, nev, $2, $3, 10 from karucikk where kod = $4 returning kod"),
                 {FRendel, m, ar, cikk});
    }
    static int Csomag(int cikk, double m, const QString& taska)
    {
        const int k = I(L("insert into karucsomag (cikk, raktar, rakhely, mennyiseg, taskaszam, cikkbeszarnetto, arfolyam)"
                          " values ($1, 1, 11, $2, nullif($3, ''), 1, 1) returning kod"),
                        {cikk, m, taska});
        Conn()->ExecSQL(L("insert into karucikkkeszlet (cikk, mennyiseg, kiutalt) values ($1, $2, 0) on conflict (cikk)"
                          " do update set mennyiseg = karucikkkeszlet.mennyiseg + excluded.mennyiseg"),
                        {cikk, m});
        return k;
    }
    static void Kiutal(int sor, int csomag, double m)
    {
        Conn()->ExecSQL(L("insert into karukiutalasnaplo (aktiv, rendeltet, csomag, mennyiseg, bejegyzes) values"
                          " (1, $1, $2, $3, 'Kiutalás')"),
                        {sor, csomag, m});
        Conn()->ExecSQL(L("update karurendeltet set kiutalt = kiutalt + $2 where kod = $1"), {sor, m});
        Conn()->ExecSQL(L("update karucikkkeszlet set kiutalt = kiutalt + $2 where cikk = (select cikk from karucsomag"
                          " where kod = $1)"),
                        {csomag, m});
    }
    // F1: an item's stock is the sum of its active packages; G4: a note is
    // re-received at most once, by a type-9 voucher booking its lines.
    void Ellenoriz(const char* lepes)
    {
        const QStringList m = Db().QueryRows(
            L("select 'F1 item ' || c.kod || ': stock ' || coalesce(k.mennyiseg, 0) || ', packages ' ||"
              " coalesce((select sum(cs.mennyiseg) from karucsomag cs where cs.cikk = c.kod and cs.aktiv = 1), 0)"
              " from karucikk c left join karucikkkeszlet k on k.cikk = c.kod where coalesce(k.mennyiseg, 0) <>"
              " coalesce((select sum(cs.mennyiseg) from karucsomag cs where cs.cikk = c.kod and cs.aktiv = 1), 0)"
              " union all select 'G4 note ' || h.kod || ': lines ' || coalesce((select sum(t.mennyiseg) from"
              " karuszalltet t where t.szallfej = h.kod), 0) || ', type-9 voucher ' || coalesce((select"
              " sum(bt.mennyiseg) from karubiztet bt join karubizfej bf on bf.kod = bt.bizfejkod where bf.kod ="
              " h.visszavetbizkod and bf.mozgastipus = 9), 0) from karuszallfej h where coalesce(h.visszavetbizkod, 0)"
              " > 0 and coalesce((select sum(t.mennyiseg) from karuszalltet t where t.szallfej = h.kod), 0) <>"
              " coalesce((select sum(bt.mennyiseg) from karubiztet bt join karubizfej bf on bf.kod = bt.bizfejkod"
              " where bf.kod = h.visszavetbizkod and bf.mozgastipus = 9), 0)"
              " union all select 'G4 voucher ' || bf.kod || ' of ' || count(*) || ' notes' from karubizfej bf join"
              " karuszallfej h on h.visszavetbizkod = bf.kod group by bf.kod having count(*) > 1"));
        EXPECT_TRUE(m.isEmpty()) << lepes << ": " << m.join(L("; ")).toStdString();
    }
    // A pallet table of the booking's shape: EUR handed over 2, taken back 1.
    static std::unique_ptr<TClientDataSet> Raklapok()
    {
        SzallitData->RaklapTipusokBetoltese();
        auto k = std::make_unique<TClientDataSet>();
        k->CopyDataSet(SzallitData->mdRaklapok);
        k->First();
        k->Edit();
        k->FieldByName(L("oda"))->SetAsInteger(2);
        k->FieldByName(L("vissza"))->SetAsInteger(1);
        k->Post();
        return k;
    }
};

// The delivered pieces come back into the default location at the
// converted sale price; a package that kept its unallocated rest gets them
// on top of it where it lies, so its place and the voucher lines booked
// there agree; the note is marked and cannot be re-received or deleted.
TEST_F(KaruSzallitoLista, ReReceiptBringsTheDeliveredPiecesBackOnce)
{
    Ellenoriz("after the note");
    ASSERT_EQ(Db().QueryRows(L("select aktiv || '|' || mennyiseg from karucsomag order by kod")),
              (QStringList{L("0|0"), L("1|6")}));
    const int fej = Visszavetelezes(FSzall, L("Sérült"), nullptr);
    Ellenoriz("after the re-receipt");
    const QString szam = S(L("select szallitolevelszama from karuszallfej where kod = $1"), {FSzall});
    EXPECT_EQ(S(L("select mozgastipus || '|' || szallito || '|' || megjegyzes from karubizfej where kod = $1"), {fej}),
              L("9|") + szam + L("|Sérült"));
    // Prices in HUF: 1.5 EUR and 2 EUR at 400; the list price 2 x 400.
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select csomag || '|' || mennyiseg || '|' || raktar || '/' || rakhely || '|'"
                                            " || beszarhuf || '|' || listaarhuf from karubiztet where bizfejkod = %1"
                                            " order by kod").arg(fej)),
              (QStringList{QStringLiteral("%1|10|2/21|600|800").arg(FP1), QStringLiteral("%1|4|1/11|800|800").arg(FP2)}));
    EXPECT_EQ(Db().QueryRows(L("select aktiv || '|' || mennyiseg || '|' || raktar || '/' || rakhely || '|' ||"
                               " cikkbeszarnetto from karucsomag order by kod")),
              (QStringList{L("1|10|2/21|600"), L("1|10|1/11|800")}));
    EXPECT_EQ(S(L("select mennyiseg from karucikkkeszlet where cikk = 1")), L("20"));
    // The order lines are open again, as before the note.
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select leszallitott || '|' || statusz from karurendeltet where rendelfej ="
                                            " %1 order by kod").arg(FRendel)),
              (QStringList{L("0|10"), L("0|10")}));
    EXPECT_NE(S(L("select statusz from karurendelfej where kod = $1"), {FRendel}), L("30"));
    EXPECT_EQ(S(L("select (visszavetbizkod = $2) || '|' || x_ret_user || '|' || (x_ret_date is not null) from"
                  " karuszallfej where kod = $1"),
                {FSzall, fej}),
              L("true|42|true"));
    EXPECT_EQ(I(L("select count(*) from tervix_history where tablanev = 'karuszallfej' and tablakod = $1"), {FSzall}), 1);

    const auto elotte = keszletinvariansok::Ujjlenyomat(true);
    EXPECT_EQ(RaisedMessage([&] { Visszavetelezes(FSzall, L("újra"), nullptr); }),
              L("Ez a szállítólevél már vissza lett vételezve!"));
    EXPECT_EQ(RaisedMessage([&] { Torles(FSzall); }), L("Visszavételezett szállítólevél nem törölhető!"));
    EXPECT_TRUE(keszletinvariansok::Eltero(elotte, keszletinvariansok::Ujjlenyomat(true)).isEmpty());
}

// Two lines of one package: the second comes back where the first put the
// goods, the emptied package's at the default place, the one with a rest
// where it lies.
TEST_F(KaruSzallitoLista, TwoLinesOfOnePackageComeBackWhereTheFirstPutThem)
{
    Conn()->ExecSQL(L("insert into karuszalltet (szallfej, cikk, csomagkod, mennyiseg, rendeltetkod, egyedi_cikk_ar)"
                      " values ($1, 1, $2, 2, $3, 1.5), ($1, 1, $4, 1, $5, 2)"),
                    {FSzall, FP1, FSorA, FP2, FSorB});
    const int fej = Visszavetelezes(FSzall, L("Sérült"), nullptr);
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select csomag || '|' || mennyiseg || '|' || raktar || '/' || rakhely from"
                                            " karubiztet where bizfejkod = %1 order by kod").arg(fej)),
              (QStringList{QStringLiteral("%1|10|2/21").arg(FP1), QStringLiteral("%1|4|1/11").arg(FP2),
                           QStringLiteral("%1|2|2/21").arg(FP1), QStringLiteral("%1|1|1/11").arg(FP2)}));
    EXPECT_EQ(Db().QueryRows(L("select aktiv || '|' || mennyiseg || '|' || raktar || '/' || rakhely from karucsomag"
                               " order by kod")),
              (QStringList{L("1|12|2/21"), L("1|11|1/11")}));
}

// An inter-store note holds a voucher key: its lines take the voucher's
// own price in HUF, never an order's currency.
TEST_F(KaruSzallitoLista, InterStoreNoteTakesItsVoucherPrice)
{
    const int biz = keszarudatamodule::UjKeszaruBizonylatFej(keszarudatamodule::MozgasAthelyezes, {}, {}, {}, 0, {});
    Conn()->ExecSQL(L("insert into karubiztet (bizfejkod, cikk, csomag, rakhely, raktar, mennyiseg, beszarhuf) values"
                      " ($1, 1, $2, 11, 1, -6, 123)"),
                    {biz, FP2});
    // The voucher's key is also an order key: its currency must not count.
    Conn()->ExecSQL(L("update karurendelfej set kod = $1 where kod = $2"), {biz, FRendel});
    const int k = I(L("insert into karuszallfej (szallitotipus, rendelfej, partner, szallitolevelszama) values (2, $1, 42,"
                      " 'K-RK-1') returning kod"),
                    {biz});
    Conn()->ExecSQL(L("insert into karuszalltet (szallfej, cikk, csomagkod, mennyiseg, egyedi_cikk_ar) values ($1, 1, $2,"
                      " 6, 5)"),
                    {k, FP2});
    Conn()->ExecSQL(L("update karucsomag set mennyiseg = 0, aktiv = 0 where kod = $1"), {FP2});
    Conn()->ExecSQL(L("update karucikkkeszlet set mennyiseg = 0 where cikk = 1"));
    const int fej = Visszavetelezes(k, L("Vissza"), nullptr);
    EXPECT_EQ(S(L("select beszarhuf from karubiztet where bizfejkod = $1"), {fej}), L("123"));
    EXPECT_EQ(S(L("select aktiv || '|' || mennyiseg from karucsomag where kod = $1"), {FP2}), L("1|6"));
}

// A line that left no package (an inter-store note's goods stay in theirs)
// is not booked back onto none: the re-receipt is refused, nothing written.
TEST_F(KaruSzallitoLista, ALineWithoutAPackageIsNotReReceived)
{
    const int k = I(L("insert into karuszallfej (szallitotipus, rendelfej, partner, szallitolevelszama) values (2, 0, 42,"
                      " 'K-RK-2') returning kod"));
    Conn()->ExecSQL(L("insert into karuszalltet (szallfej, cikk, mennyiseg) values ($1, 1, 6)"), {k});
    const auto elotte = keszletinvariansok::Ujjlenyomat(true);
    EXPECT_EQ(RaisedMessage([&] { Visszavetelezes(k, L("Vissza"), nullptr); }),
              L("A szállítólevélnek csomag nélküli tétele van, ezért nem vételezhető vissza!"));
    EXPECT_TRUE(keszletinvariansok::Eltero(elotte, keszletinvariansok::Ujjlenyomat(true)).isEmpty());
    EXPECT_EQ(I(L("select coalesce(visszavetbizkod, 0) from karuszallfej where kod = $1"), {k}), 0);
}

// Installation 1: the pallets of a re-receipt are booked in its own
// transaction, a failure at any statement leaves every table as it was;
// the delete books the note's "KÁKI" pallets back with swapped counts and
// leaves another document's rows alone, all or nothing too.
TEST_F(KaruSzallitoLista, PalletsAndFailureAtEveryStatement)
{
    tvxtest::TInstallationScope egy{TervixCommonTools::Nyomda1Kod()};
    // Another document of the same key (a dispatch note's "SZL" row).
    Conn()->ExecSQL(L("insert into szallitraklap (tipus, szallito_kod, partner, raklap_kod, nev, cikk, oda, vissza)"
                      " values (null, $1, 42, 1, 'EUR raklap', 21, 7, 0)"),
                    {FSzall});
    const auto raklapok = Raklapok();
    const int n = keszletinvariansok::HibaMindenUtasitasnal(
        Conn(), [&] { return Visszavetelezes(FSzall, L("Sérült"), raklapok.get()) > 0; });
    EXPECT_GT(n, 12);
    Ellenoriz("after the sweep");
    EXPECT_EQ(Db().QueryRows(L("select coalesce(tipus, '-') || '|' || oda || '|' || vissza from szallitraklap order by"
                               " kod")),
              (QStringList{L("-|7|0"), L("KÁKI|2|1")}));
    EXPECT_EQ(S(L("select parrak_db from \"PartnerRaklap\" where parrak_partner = 42 and parrak_cikk = 21")), L("1"));

    // A second note, not re-received, with its own "KÁKI" pallets.
    Conn()->ExecSQL(L("update karuszallfej set visszavetbizkod = null where kod = $1"), {FSzall});
    const int m = keszletinvariansok::HibaMindenUtasitasnal(Conn(), [&] {
        Torles(FSzall);
        return true;
    });
    EXPECT_GT(m, 3);
    EXPECT_EQ(Db().QueryRows(L("select coalesce(tipus, '-') || '|' || oda || '|' || vissza from szallitraklap order by"
                               " kod")),
              (QStringList{L("-|7|0"), L("KÁKI|2|1"), L("KÁKI|1|2")}));
    EXPECT_EQ(S(L("select parrak_db from \"PartnerRaklap\" where parrak_partner = 42 and parrak_cikk = 21")), L("0"));
    EXPECT_EQ(I(L("select torolt from karuszallfej where kod = $1"), {FSzall}), 1);
    EXPECT_EQ(I(L("select sum(mennyiseg) from karucsomag where aktiv = 1")), 20) << "a delete returns no goods";
}

// A finished-goods note of installation 1 asks the pallet counts after its
// data and books them with kind "KÁKI" in the note's own transaction: a
// cancelled count makes nothing, a failure at any statement leaves no note
// and no pallet row.
TEST_F(KaruSzallitoLista, FamilyOneNoteBooksItsPalletsWithTheNote)
{
    tvxtest::TInstallationScope egy{TervixCommonTools::Nyomda1Kod()};
    // The start-up's wiring: the pallet dialog and the booking of dispatch.
    DispatchInit::Initialization();
    const std::shared_ptr<void> vege(nullptr, [](void*) {
        DispatchHooks.RaklapokBekereseProc = nullptr;
        DispatchHooks.RaklapFoglalasProc = nullptr;
    });
    Kiutal(FSorB, FP2, 6);
    const auto elotte = keszletinvariansok::Ujjlenyomat(true);
    int fej = -1;
    {
        TDialogScript s;
        s.ExpectForm(L("TfrmKaruSzallitoAdatok"), [](TForm*) { return TModalResult(mrOk); });
        s.ExpectForm(L("TGetRaklapokForm"), L("btnMegsem"));
        EXPECT_FALSE(keszarudatamodule::UjKeszaruSzallitoEhhez(FRendel, fej, false));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(fej, 0);
    EXPECT_TRUE(keszletinvariansok::Eltero(elotte, keszletinvariansok::Ujjlenyomat(true)).isEmpty());

    keszarudatamodule::TKaruSzallitoAdatok a;
    a.Raklapok = Raklapok();
    const int n = keszletinvariansok::HibaMindenUtasitasnal(
        Conn(), [&] { return keszarudatamodule::KeszaruSzallitoKeszites(FRendel, a) > 0; });
    EXPECT_GT(n, 15);
    Ellenoriz("after the sweep");
    const int sweep = I(L("select max(kod) from karuszallfej"));
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select tipus || '|' || oda || '|' || vissza || '|' || partner from"
                                            " szallitraklap where szallito_kod = %1").arg(sweep)),
              QStringList{L("KÁKI|2|1|42")});
    EXPECT_EQ(S(L("select parrak_db from \"PartnerRaklap\" where parrak_partner = 42 and parrak_cikk = 21")), L("1"));
}

TEST_F(KaruSzallitoLista, Refusals)
{
    struct {
        const char* Beallitas;
        const char* Visszavet;
        const char* Torol;
    } esetek[] = {
        {"update karuszallfej set torolt = 1", "Törölt szállítólevél nem vételezhető vissza!",
         "Törölt szállítólevél nem törölhető!"},
        {"update karuszallfej set szamlazott = 1", nullptr, "Számlázott szállítólevél nem törölhető!"},
        {"update karuszallfej set visszavetbizkod = 7", "Ez a szállítólevél már vissza lett vételezve!",
         "Visszavételezett szállítólevél nem törölhető!"},
    };
    for (const auto& e : esetek) {
        Conn()->ExecSQL(L("update karuszallfej set torolt = 0, szamlazott = 0, visszavetbizkod = null"));
        Conn()->ExecSQL(L(e.Beallitas));
        const auto elotte = keszletinvariansok::Ujjlenyomat(true);
        if (e.Visszavet) {
            EXPECT_EQ(RaisedMessage([&] { Visszavetelezes(FSzall, L("x"), nullptr); }), L(e.Visszavet)) << e.Beallitas;
        }
        EXPECT_EQ(RaisedMessage([&] { Torles(FSzall); }), L(e.Torol)) << e.Beallitas;
        EXPECT_TRUE(keszletinvariansok::Eltero(elotte, keszletinvariansok::Ujjlenyomat(true)).isEmpty()) << e.Beallitas;
    }
    Conn()->ExecSQL(L("update karuszallfej set torolt = 0, szamlazott = 0, visszavetbizkod = null"));
    EXPECT_EQ(RaisedMessage([&] { Visszavetelezes(FSzall + 100, L("x"), nullptr); }),
              L("A keresett bejegyzés nem található!"));
    FreeGlobalOpcioTabla();
    Conn()->ExecSQL(L("delete from tervixparams"));
    EXPECT_EQ(RaisedMessage([&] { Visszavetelezes(FSzall, L("x"), nullptr); }),
              L("Nem jelölt ki alapértelmezett raktárat és/vagy rakhelyet!"));
}

// The period as a half-open range on the note's date finds what the day of
// the date found: the first and last instant of both end days in, the
// instants around them out.
TEST_F(KaruSzallitoLista, ThePeriodTakesWholeDaysOfTheNotesDate)
{
    // The notes of this test are numbered by their date; the fixture's own note is left aside.
    for (const char* kelt : {"2026-01-13 23:59:59.999", "2026-01-14 00:00", "2026-01-14 23:59:59.999", "2026-01-15 00:00",
                             "2026-01-15 23:59:59.999", "2026-01-16 00:00"})
        Conn()->ExecSQL(L("insert into karuszallfej (szallitotipus, rendelfej, partner, szallitolevelszama, kelt)"
                          " values (1, 0, 42, $1, $2)"),
                        {QString::fromLatin1(kelt), QString::fromLatin1(kelt)});
    for (const auto& [tol, ig] : {std::pair{QDate(2026, 1, 14), QDate(2026, 1, 14)},
                                  std::pair{QDate(2026, 1, 14), QDate(2026, 1, 15)},
                                  std::pair{QDate(2026, 1, 15), QDate()}, std::pair{QDate(), QDate(2026, 1, 13)}}) {
        SCOPED_TRACE(tol.toString(Qt::ISODate).toStdString() + " " + ig.toString(Qt::ISODate).toStdString());
        QStringList felt{L("szallitolevelszama like '2026-01-1%'")};
        if (tol.isValid())
            felt << L("cast(kelt as date) >= '%1'").arg(tol.toString(Qt::ISODate));
        if (ig.isValid())
            felt << L("cast(kelt as date) <= '%1'").arg(ig.toString(Qt::ISODate));
        const QStringList vart = Db().QueryRows(L("select szallitolevelszama from karuszallfej where ") +
                                                felt.join(L(" and ")) + L(" order by kelt desc, kod desc"));
        TSzuro s;
        s.Tol = tol;
        s.Ig = ig;
        std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, QString()));
        Kereses(q.get(), s);
        QStringList r;
        for (; !q->Eof(); q->Next())
            if (const QString sz = q->FieldByName(L("szallitolevelszama"))->AsString(); sz.startsWith(L("2026-01-1")))
                r << sz;
        EXPECT_EQ(r, vart);
        EXPECT_FALSE(r.isEmpty());
    }
}

TEST_F(KaruSzallitoLista, FiltersBindEveryValue)
{
    // A second note: item 2 of another order, deleted and invoiced, returned to finance.
    const int k = I(L("insert into karuszallfej (szallitotipus, rendelfej, partner, szallitolevelszama, torolt, szamlazott,"
                      " vissza, kelt) values (1, 0, 42, 'K%_1''', 1, 1, 1, '2026-01-15') returning kod"));
    Conn()->ExecSQL(L("insert into karuszalltet (szallfej, cikk, csomagkod, mennyiseg, me) values ($1, 2, null, 3, 'ív')"),
                    {k});
    struct {
        const char* Nev;
        std::function<void(TSzuro&)> Beallit;
        QStringList Vart;
    } esetek[] = {
        {"nothing", [](TSzuro&) {}, {L("1"), L("2")}},
        {"deleted", [](TSzuro& s) { s.Torolt = Qt::Checked; }, {L("2")}},
        {"not invoiced", [](TSzuro& s) { s.Szamlazott = Qt::Unchecked; }, {L("1")}},
        {"returned to finance", [](TSzuro& s) { s.Visszavett = Qt::Checked; }, {L("2")}},
        {"not re-received", [](TSzuro& s) { s.Visszavetelezett = Qt::Unchecked; }, {L("1"), L("2")}},
        {"period", [](TSzuro& s) { s.Tol = s.Ig = QDate(2026, 1, 15); }, {L("2")}},
        {"wildcards are letters", [](TSzuro& s) { s.Szallitolevelszam = L("%_1'"); }, {L("2")}},
        {"order or PO", [](TSzuro& s) { s.Megrendelesszam = L("po-9"); }, {L("1")}},
        {"article number or its second", [](TSzuro& s) { s.Cikkszam = L("ean"); }, {L("1")}},
        {"article key", [](TSzuro& s) { s.CikkKod = 2; }, {L("2")}},
        {"FSC", [](TSzuro& s) { s.FSC = Qt::Checked; }, {L("1")}},
        {"no FSC", [](TSzuro& s) { s.FSC = Qt::Unchecked; }, {L("2")}},
        {"job bag", [](TSzuro& s) { s.Taskaszam = L(" 2026/77 "); }, {L("1")}},
        {"an injection", [](TSzuro& s) { s.Taskaszam = L("'; delete from karuszallfej; --"); }, {}},
    };
    for (const auto& e : esetek) {
        TSzuro s;
        e.Beallit(s);
        std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, QString()));
        Kereses(q.get(), s);
        QStringList r;
        for (; !q->Eof(); q->Next())
            r << (q->FieldByName(L("kod"))->AsInteger() == k ? L("2") : L("1"));
        EXPECT_EQ(r, e.Vart) << e.Nev;
    }
    std::unique_ptr<TTervixQuery> t(CreateTervixQuery(nullptr, QString()));
    EXPECT_TRUE(Tetelek(t.get(), FSzall));
    EXPECT_EQ(t->RecordCount(), 2);
    Conn()->ExecSQL(L("update karuszalltet set me = 'karton' where kod = (select min(kod) from karuszalltet where"
                      " szallfej = $1)"),
                    {FSzall});
    EXPECT_FALSE(Tetelek(t.get(), FSzall)) << "two units";
}

// Opening the return dialog sets the flag and the date, so cancelling
// asks; OK writes the values and the change history.
TEST_F(KaruSzallitoLista, ReturnToFinance)
{
    {
        std::unique_ptr<TfrmKaruSzallVisszaerkeztetes> f(CreateForm<TfrmKaruSzallVisszaerkeztetes>(nullptr));
        EXPECT_EQ(RaisedMessage([&] { f->Init(FSzall + 100); }), L("A keresett bejegyzés nem található!"));
        f->Init(FSzall);
        EXPECT_TRUE(f->cbVissza->isChecked());
        EXPECT_TRUE(f->Valtozott());
        TDialogScript s;
        s.Expect(L("Biztosan elveti a változtatásait?"), L("Nem"));
        f->btnMegsemClick();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        EXPECT_NE(f->ModalResult(), mrCancel);
        f->edMegjegyzes->setText(L("Aláírva"));
        f->seVisszaRaklap->setValue(2);
        f->btnOkClick();
        EXPECT_EQ(f->ModalResult(), mrOk);
    }
    EXPECT_EQ(S(L("select vissza || '|' || (vissza_datum is not null) || '|' || megjegyzes || '|' || visszaraklap from"
                  " karuszallfej where kod = $1"),
                {FSzall}),
              L("1|true|Aláírva|2"));
    EXPECT_EQ(I(L("select count(*) from tervix_history where tablanev = 'karuszallfej'")), 1);
}

// The article list's "Szállítólevelek": the right, the caption, the
// article filter hidden and only that article's notes of this month.
TEST_F(KaruSzallitoLista, ListOfOneArticle)
{
    Conn()->ExecSQL(L("insert into karuszallfej (szallitotipus, partner, szallitolevelszama) values (1, 42, 'MASIK');"
                      "insert into karuszalltet (szallfej, cikk, mennyiseg) select max(kod), 2, 1 from karuszallfej"));
    TervixJogok::FelhasznaloJogai().removeAll(1810);
    {
        TDialogScript s;
        s.Expect(L("Önnek nincs megfelelő jogosultsága ehhez a funkcióhoz!"), L("OK"));
        KaruCikk_Szallitolevelei(1, nullptr);
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    TervixJogok::FelhasznaloJogai() << 1810 << 1820;
    TDialogScript s;
    s.ExpectForm(L("TfrmKaruSzallitoLevel_Lista"), [this](TForm* f) {
        auto* l = qobject_cast<TfrmKaruSzallitoLevel_Lista*>(f);
        EXPECT_EQ(l->windowTitle(), L("Készáru szállítólevelek - \"K-100\" számú cikkhez"));
        EXPECT_FALSE(l->edCikkszam->isVisibleTo(l));
        EXPECT_EQ(l->qData->RecordCount(), 1);
        EXPECT_EQ(l->SelectedKey(), FSzall);
        EXPECT_TRUE(l->_AzonosTetelMee);
        EXPECT_TRUE(l->btnVisszaru->isVisibleTo(l));
        return TModalResult(mrCancel);
    });
    KaruCikk_Szallitolevelei(1, nullptr);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}


// A finished-goods note on the delivery-note layout from its own datasets:
// number, partner, the order's PO with the certification text, its lines;
// nothing of the layout's own queries (they would print another note).
TEST_F(KaruSzallitoLista, FinishedGoodsNotePrintsOnTheDeliveryNoteLayout)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(L("karu.pdf"));
    TervixCommonTools::Nyomda.FSCSzoveg = L("FSC tanúsított termék");
    RSzallito::Felszabaditas();
    DispatchHooks.SzallitoReportNyomtatasProc = [&pdf](TDataSet* t, TDataSet* f, bool, int kod) {
        RSzallito::SzallitoElokeszites(t, f, false, kod);
        EXPECT_FALSE(RSzallito::SzallitoFormLetrehozasa()->SajatAdat());
        EXPECT_EQ(tvxtest::ReportLayoutFaults(RSzallito::SzallitoFormLetrehozasa()->SzallitoReport(), pdf)
                      .join(u'\n')
                      .toStdString(),
                  "");
    };
    keszarudatamodule::Keszaru_Szallitolevel_Nyomtatas(FSzall, L("karuszallfej"), L("karuszalltet"), true);
    DispatchHooks.SzallitoReportNyomtatasProc = nullptr;
    TervixCommonTools::Nyomda.FSCSzoveg.clear();
    QProcess p;
    p.start(L("pdftotext"), {L("-layout"), pdf, L("-")});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString t = QString::fromUtf8(p.readAllStandardOutput()).simplified();
    RSzallito::Felszabaditas();
    for (const QString& v : {S(L("select szallitolevelszama from karuszallfej where kod = $1"), {FSzall}), L("Vevő Kft."),
                             L("Partner PO: PO-9"), L("FSC tanúsított termék"), L("K-100 Doboz")})
        EXPECT_TRUE(t.contains(v)) << v.toStdString() << " in: " << t.toStdString();
}


// Two workstations re-receiving one note: the second waits for the head's
// lock, then finds it re-received; one type-9 voucher, G4 and F1 hold.
TEST_F(KaruSzallitoLista, TwoClientsReReceiveANoteOnce)
{
    std::unique_ptr<TPgConnection> masik = Db().Connect();
    std::optional<QString> hiba;
    std::atomic<bool> kesz{false};
    {
        TPgTransaction tr(Conn(), TPgTransactionMode::New);
        Visszavetelezes(tr, FSzall, L("első"), nullptr);
        UseGlobalConnection(masik.get());
        std::thread t([&] {
            hiba = RaisedMessage([&] { Visszavetelezes(FSzall, L("második"), nullptr); });
            kesz = true;
        });
        EXPECT_TRUE(tvxtest::ZarraVar(Conn(), masik.get()));
        EXPECT_FALSE(kesz);
        tr.Commit();
        t.join();
    }
    UseGlobalConnection(Conn());
    EXPECT_EQ(hiba, L("Ez a szállítólevél már vissza lett vételezve!"));
    EXPECT_EQ(I(L("select count(*) from karubizfej where mozgastipus = 9")), 1);
    Ellenoriz("after both");
}


// The notes' EKÁER value and the lines' quantities show grouped, as their
// footer sums do.
TEST_F(KaruSzallitoLista, ValuesAndQuantitiesShowGrouped)
{
    Conn()->ExecSQL(L("update karuszalltet set mennyiseg = 1000, ekaer_ertek = 45150 where szallfej = $1"), {FSzall});
    std::unique_ptr<TfrmKaruSzallitoLevel_Lista> f(CreateForm<TfrmKaruSzallitoLevel_Lista>(nullptr));
    f->Init();
    f->btnSzuresClick();
    ASSERT_EQ(f->SelectedKey(), FSzall);
    EXPECT_EQ(tvxtest::ColumnTexts(f->tvData, L("ekaer_ertek")), QStringList{L("90 300")});
    EXPECT_EQ(tvxtest::ColumnTexts(f->tvTetelek, L("mennyiseg")), (QStringList{L("1 000"), L("1 000")}));
    EXPECT_EQ(tvxtest::ColumnTexts(f->tvTetelek, L("ekaer_ertek")), (QStringList{L("45 150"), L("45 150")}));
    EXPECT_EQ(tvxtest::FooterText(f->tvTetelek, L("mennyiseg")), L("2 000"));
    EXPECT_EQ(tvxtest::FooterText(f->tvTetelek, L("ekaer_ertek")), L("90 300"));
}

// The list's own buttons: "Visszáru" asks the reason and re-receives, a
// second one and the delete of a re-received note are refused with their
// messages; the note text is stored.
TEST_F(KaruSzallitoLista, ListButtons)
{
    TervixJogok::FelhasznaloJogai() << 1810 << 1820;
    std::unique_ptr<TfrmKaruSzallitoLevel_Lista> f(CreateForm<TfrmKaruSzallitoLevel_Lista>(nullptr));
    f->Init();
    f->btnSzuresClick();
    ASSERT_EQ(f->SelectedKey(), FSzall);
    {
        TDialogScript s;
        s.ExpectForm(L("Tfrm_GetValue"), [](TForm* d) {
            auto* g = qobject_cast<Tfrm_GetValue*>(d);
            EXPECT_EQ(g->windowTitle(), L("Szállító visszavételezése"));
            g->e_str->SetEditingText(L("Sérült raklap"));
            g->b_OK->click();
            return g->ModalResult();
        });
        f->btnVisszaruClick();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(S(L("select megjegyzes from karubizfej where mozgastipus = 9")), L("Sérült raklap"));
    EXPECT_TRUE(f->qData->FieldByName(L("visszavetelezett"))->AsBoolean()) << "the list is reloaded";
    {
        TDialogScript s;
        s.Expect(L("Ez a szállítólevél már vissza lett vételezve!"), L("OK"));
        s.Expect(L("Visszavételezett szállítólevél nem törölhető!"), L("OK"));
        s.ExpectForm(L("Tfrm_GetValue"), [](TForm* d) {
            auto* g = qobject_cast<Tfrm_GetValue*>(d);
            g->m_memo->SetText(L("Aláírva jött vissza"));
            g->b_OK->click();
            return g->ModalResult();
        });
        f->btnVisszaruClick();
        f->btnTorolClick();
        f->btnModositClick();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(S(L("select megjegyzes from karuszallfej where kod = $1"), {FSzall}), L("Aláírva jött vissza"));
    Ellenoriz("after the buttons");
}

}  // namespace

}  // namespace test_karuszallitolevel_lista
