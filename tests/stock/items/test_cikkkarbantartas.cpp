// Maintenance actions and lookups of the stock-items register on the test
// server: the CSK code onto the packages, the active state with its log
// under a second user's change and a failure at every statement, the
// package handling switch and its re-inventory hook, the unit correction,
// the field exits, barcodes, the last accumulated voucher, the usable
// stock, the external-number search, the package look-up, the reel
// settings, and the user's own list with its window.
#include "stock/items/register/cikkkarbantartas.h"
#include "stock/items/register/cikklekerdezesek.h"
#include "stock/items/register/sajatcikk.h"

#include "costing/editor/meret.h"
#include "stock/documents/bizonylat.h"
#include "framework/tervixcds.h"
#include "framework/tervixopciotabla.h"
#include "platform/editors/editors.h"
#include "stock/engine/tervixtekercsek.h"
#include "stock/items/packages/tolvenk_festek_leltar.h"
#include "stock/items/packages/ujkapcsoltcikk.h"
#include "stock/items/packages/vtszvalaszto.h"
#include "stock/items/register/cikkek.h"
#include "stock/items/register/cikkekakciok.h"
#include "stock/items/stockitemsinit.h"
#include "platform/gui/dialogs.h"
#include "ui/kontirtorzs.h"
#include "tests/stock/items/cikkfixture.h"
#include "tests/stock/keszletinvariansok.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QTabWidget>
#include <QTreeWidget>
#include "hooks/interfaceshooks.h"
#include "hooks/purchasinghooks.h"
#include "hooks/stockitemshooks.h"

namespace test_cikkkarbantartas {

namespace {

using namespace cikktest;

// Article 10 "P1" (lot-managed, stock 5 in two packages), 11 "P2" (no
// stock, automatic) and 12 "P3" with a stock of 0.001.
class Karbantartas : public TCikkSuite {
protected:
    void SetUp() override
    {
        Exec("delete from cikk_csomag; delete from cikk_egyseg; delete from bizal; delete from bizfo; delete from mozgas;"
             " delete from cikk; delete from sajatcikk; delete from cikk_vonalkodok; delete from altalanos_db_naplo;"
             " delete from mrraktar; delete from tervixparams; select setval('cikk_kod_seq', 100)");
        Exec("insert into cikk (kod, cikkszam, nev, raktar, cikk_csomag_tipus, csk_kod, me, x, y, suly, szalirany) values"
             " (10, 'P1', 'Papír egy', 5, 100, 'C1', 'ív', 700, 1000, 80, 'H'),"
             " (11, 'P2', 'Papír kettő', 0, 50, null, 'kg', null, null, null, null),"
             " (12, 'P3', 'Papír három', 0.001, 50, null, 'kg', null, null, null, null)");
        Exec("insert into cikk_csomag (cikk_kod, allapot, mennyiseg, eredeti_mennyiseg, csk_kod, mrraktar_kod) values"
             " (10, 1, 3, 3, 'C1', 1), (10, 1, 2, 2, null, 2)");
        Exec("insert into mrraktar (kod, nev) values (1, 'Fő'), (2, 'Selejt'), (3, 'Üzem')");
        // The option store read the emptied table afresh.
        FreeGlobalOpcioTabla();
    }
    static std::unique_ptr<TTervixQuery> Cikk(int Kod) { return CikkSor(Kod); }
};

// Packages with the same code or none take the article's code; one
// package with another code blocks the whole change.
TEST_F(Karbantartas, CskCodeOntoEveryPackageUnlessAnotherCodeIsThere)
{
    TDialogScript s;
    s.Expect(L("A Csk. kód sikeresen módosításra került a cikk minden csomagján!"), L("OK"));
    EXPECT_TRUE(CikkKarbantartas::CskKodMindenCsomagra(10));
    EXPECT_EQ(Ertek(L("select string_agg(csk_kod, ',') from cikk_csomag")).toString(), L("C1,C1"));
    Exec("update cikk set csk_kod = 'C2' where kod = 10; insert into cikk_csomag (cikk_kod, csk_kod) values (10, 'C3')");
    s.Expect(L("A CSK kód felülírása nem lehetséges, mert további, eltérő kódok szerepelnek a listában:\nC1,C3"),
             L("OK"), TDialogScript::Exact);
    EXPECT_FALSE(CikkKarbantartas::CskKodMindenCsomagra(10));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(Ertek(L("select count(*) from cikk_csomag where csk_kod = 'C2'")).toInt(), 0);
}

// Any stock, 0.001 too, keeps an article active; an inactive one can always
// be made active, with a log item naming both states.
TEST_F(Karbantartas, ActiveStateNeedsNoStockAndIsLogged)
{
    TDialogScript s;
    s.Expect(L("A cikk csak akkor állítható inaktívra, ha nincs készleten (jelenleg: 0,001)!"), L("OK"));
    EXPECT_FALSE(CikkKarbantartas::CikkAllapotModositas(12));
    s.Expect(L("Valóban módosítani kívánja a cikk állapotát erre: inaktív?\n\nVigyázat"), L("Igen"));
    s.Expect(L("Sikeres módosítás. Frissítem a nézetet!"), L("OK"));
    EXPECT_TRUE(CikkKarbantartas::CikkAllapotModositas(11));
    Exec("update cikk set raktar = 7 where kod = 11");
    s.Expect(L("erre: aktív?"), L("Igen"));
    s.Expect(L("Sikeres módosítás."), L("OK"));
    EXPECT_TRUE(CikkKarbantartas::CikkAllapotModositas(11));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_TRUE(Ertek(L("select aktiv from cikk where kod = 11")).toBool());
    EXPECT_EQ(Ertek(L("select string_agg(naplo, '|' order by 1) from altalanos_db_naplo where kategoria ="
                      " 'CIKK_ALLAPOT_MOD' and azonosito = '11'"))
                  .toString(),
              L("CIKK ÁLLAPOT MÓDOSÍTÁS\r\nKód: 11\r\nCikkszám: P2\r\nMiről: igen\r\nAktív: nem|"
                "CIKK ÁLLAPOT MÓDOSÍTÁS\r\nKód: 11\r\nCikkszám: P2\r\nMiről: nem\r\nAktív: igen"));
}

// A second user changes the state while the question is open: the first
// is told and nothing more changes.
TEST_F(Karbantartas, StateChangedMeanwhileByAnotherUserIsRefused)
{
    TPgConnection masik;
    masik.SetDatabase(Db().Name());
    masik.Connect();
    TDialogScript s;
    // The other user's change lands while the question is open.
    s.Expect(L("Valóban módosítani kívánja"), L("Igen")).Inspect([&masik](const TDialogRequest&) {
        masik.ExecSQL(L("update cikk set aktiv = false where kod = 11"));
    });
    s.Expect(L("A cikk állapot időközben már megváltozott!"), L("OK"));
    EXPECT_FALSE(CikkKarbantartas::CikkAllapotModositas(11));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_FALSE(Ertek(L("select aktiv from cikk where kod = 11")).toBool());
    EXPECT_EQ(Ertek(L("select count(*) from altalanos_db_naplo")).toInt(), 0);
}

// The state and its log item go together: a failure at any statement
// changes nothing.
TEST_F(Karbantartas, StateChangeFailingAtAnyStatementChangesNothing)
{
    const int n = keszletinvariansok::HibaMindenUtasitasnal(Conn(), [] { return CikkKarbantartas::CikkAllapotMentes(11, true); });
    EXPECT_GT(n, 3);
    EXPECT_FALSE(Ertek(L("select aktiv from cikk where kod = 11")).toBool());
}

// Automatic handling is refused while the article has stock; lot-managed
// handling is always allowed and the re-inventory is offered even after No.
TEST_F(Karbantartas, PackageHandlingSwitch)
{
    auto p = Cikk(10);
    TDialogScript s;
    s.Expect(L("Valóban átállítja a cikket nem sarzsosra?"), L("Igen"));
    s.Expect(L("A cikk mennyisége nem nulla, ezért típusa nem módosítható!"), L("OK"));
    EXPECT_FALSE(CikkKarbantartas::CsomagTipusValtas(p.get(), 50));
    auto q = Cikk(11);
    s.Expect(L("Valóban átállítja a cikket sarzsosra?"), L("Nem"));
    s.Expect(L("Akarja újraleltározni?"), L("Igen"));
    // The re-inventory window opens on the article; closed, nothing was booked.
    s.ExpectForm(L("Tfrm_Tolvenk_Festek_Leltar"), [](TForm* f) {
        auto* l = static_cast<Tfrm_Tolvenk_Festek_Leltar*>(f);
        EXPECT_EQ(l->qCikk->FieldByName(L("kod"))->AsInteger(), 11);
        return TModalResult(mrCancel);
    });
    bool valtozott = true;
    EXPECT_FALSE(CikkKarbantartas::CsomagTipusValtas(q.get(), 100, &valtozott));
    EXPECT_FALSE(valtozott);
    s.Expect(L("Valóban átállítja a cikket sarzsosra?"), L("Igen"));
    s.Expect(L("Akarja újraleltározni?"), L("Nem"));
    EXPECT_TRUE(CikkKarbantartas::CsomagTipusValtas(q.get(), 100));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(Ertek(L("select string_agg(cikk_csomag_tipus::text, ',' order by kod) from cikk")).toString(),
              L("100,100,50"));
}

// A used article's units stay locked even for the right holder until the
// second question is answered Yes; an unused one is free at once.
TEST_F(Karbantartas, UnitCorrectionOfAUsedArticle)
{
    Exec("insert into bizal (kod, cikk) values (1, 10)");
    const QString hiba = L("Az adott cikk már szerepel egy bizonylaton");
    TDialogScript s;
    {
        TJogScope j{{}};
        s.Expect(hiba, L("OK"));
        EXPECT_FALSE(CikkKarbantartas::MennyisegiEgysegekModositasa(10));
    }
    TJogScope j{{-468}};
    s.Expect(hiba, L("OK"));
    s.Expect(L("Ön rendelkezik azon joggal"), L("Nem"));
    EXPECT_FALSE(CikkKarbantartas::MennyisegiEgysegekModositasa(10));
    s.Expect(hiba, L("OK"));
    s.Expect(L("Ön rendelkezik azon joggal"), L("Igen"));
    EXPECT_TRUE(CikkKarbantartas::MennyisegiEgysegekModositasa(10));
    EXPECT_TRUE(CikkKarbantartas::MennyisegiEgysegekModositasa(11));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

// Pack counts below 0 and conversions of 0 or less are questioned; No keeps
// the user on the field; text that is not a number passes.
TEST(CikkMezoKilepes, SmallPackCountsAndConversionsAreQuestioned)
{
    struct Eset {
        const char* Nev;
        bool Valto;
        const char* Szoveg;
        const char* Kerdes;  // null: no question
        bool Vart;
    } esetek[] = {
        {"pack count 0", false, "0", nullptr, true},
        {"pack count -1, No", false, "-1", "Túl kicsi csomagszám! Biztos ezt használja?", false},
        {"pack count -1, Yes", false, "-1", "Túl kicsi csomagszám! Biztos ezt használja?", true},
        {"pack count not a number", false, "sok", nullptr, true},
        {"conversion 0, No", true, "0", "Túl kicsi váltó! Biztos ezt használja?", false},
        {"conversion -0,5, Yes", true, "-0,5", "Túl kicsi váltó! Biztos ezt használja?", true},
        {"conversion 0,056", true, "0,056", nullptr, true},
        {"conversion not a number", true, "x", nullptr, true},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.Nev);
        TDialogScript s;
        if (e.Kerdes)
            s.Expect(L(e.Kerdes), e.Vart ? L("Igen") : L("Nem"), TDialogScript::Exact);
        const QString t = L(e.Szoveg);
        EXPECT_EQ(e.Valto ? CikkKarbantartas::ValtoKilepes(t) : CikkKarbantartas::CsomagolasKilepes(t), e.Vart);
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
}

// A barcode already stored for any article is refused.
TEST_F(Karbantartas, BarcodesAreUnique)
{
    TDialogScript s;
    Szoveg(s, L("5990001"));
    const int kod = CikkKarbantartas::UjVonalkod(10);
    EXPECT_GT(kod, 0);
    Szoveg(s, L("5990001"));
    s.Expect(L("Létező kód, nem menthető!"), L("OK"));
    EXPECT_EQ(CikkKarbantartas::UjVonalkod(11), 0);
    s.Expect(L("Valóban törli a kijelölt sort?"), L("Igen"));
    EXPECT_TRUE(CikkKarbantartas::VonalkodTorles(kod));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(Ertek(L("select count(*) from cikk_vonalkodok")).toInt(), 0);
}

// The weight conversion from the size and grammage; without grammage
// nothing changes.
TEST_F(Karbantartas, WeightConversionFromSizeAndGrammage)
{
    auto p = Cikk(10);
    EXPECT_TRUE(CikkKarbantartas::SulyValtas(p.get()));
    EXPECT_DOUBLE_EQ(p->FieldByName(L("valto"))->AsFloat(), 0.056);
    EXPECT_EQ(p->FieldByName(L("me2"))->AsString(), L("kg"));
    auto q = Cikk(11);
    EXPECT_FALSE(CikkKarbantartas::SulyValtas(q.get()));
    EXPECT_EQ(q->State(), dsBrowse);
}

// --- Lookups ----------------------------------------------------------------------------

// Several accumulated lines on the last day: decreasing movements first,
// then the highest voucher number, then the highest line id.
TEST_F(Karbantartas, LastAccumulatedVoucherOfTheLastDay)
{
    Exec("insert into mozgas (kod, nev, keszletmod) values (1, 'Be', 1), (2, 'Ki', -1);"
         " insert into bizfo (kod, szam, datum, mozgas) values (1, 'B0009', '2026-12-10', 1),"
         " (2, 'K0001', '2026-12-11', 2), (3, 'K0002', '2026-12-11', 2), (4, 'B0010', '2026-12-11', 1),"
         " (5, 'K0003', '2026-12-12', 2);"
         " insert into bizal (id, kod, cikk, hmennyiseg, hertek) values (1, 1, 10, 5, 50), (2, 2, 10, 4, 40),"
         " (3, 3, 10, 3, 30), (4, 3, 10, 2.5, 25.5), (5, 4, 10, 9, 90), (6, 5, 10, 0, 0)");
    int tortenet = 0;
    CikkLekerdezesek::CikkTortenetSorraProc = [&tortenet](int, int Id) { tortenet = Id; };
    TDialogScript s;
    s.Expect(L("A cikk utolsó halmozott bizonylatának adatai:\nDátum: 2026.12.11\nBizonylatszáma: K0002\n"
               "A halmozott érték: 25,5000\nA halmozott mennyiség: 2,5000\n\nKívánja megtekinteni a cikk históriában?"),
             L("Igen"), TDialogScript::Exact);
    EXPECT_EQ(CikkLekerdezesek::NyitoErtek(10), 4);
    EXPECT_EQ(tortenet, 4);
    s.Expect(L("Nem létezik megfelelő bizonylata!"), L("OK"));
    EXPECT_EQ(CikkLekerdezesek::NyitoErtek(11), 0);
    Exec("update cikk set dodez_ertek_tipus = 10, elszamar = 1234.5 where kod = 11");
    s.Expect(L("A cikk aktuális elszámoló ára: 1 234,5000"), L("OK"), TDialogScript::Exact);
    EXPECT_EQ(CikkLekerdezesek::NyitoErtek(11), 0);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    CikkLekerdezesek::CikkTortenetSorraProc = nullptr;
}

// 21 articles sharing an external number are too many, 20 are listed, one
// is the answer; a number nobody has is reported. The typed text is bound.
TEST_F(Karbantartas, ExternalNumberSearch)
{
    Exec("insert into cikk (cikkszam, nev, regicikkszam) select 'X' || lpad(i::text, 2, '0'), 'x', 'K20'"
         " from generate_series(1, 20) i;"
         " insert into cikk (cikkszam, nev, regicikkszam) select 'Y' || lpad(i::text, 2, '0'), 'y', 'K21'"
         " from generate_series(1, 21) i;"
         " update cikk set regicikkszam = 'E''1' where kod = 11");
    QStringList husz;
    for (int i = 1; i <= 20; ++i)
        husz << L("\"X%1\"").arg(i, 2, 10, QChar(u'0'));
    TDialogScript s;
    Szoveg(s, L("K21"));
    s.Expect(L("Több, mint 20 találat!"), L("OK"));
    EXPECT_EQ(CikkLekerdezesek::KulsoCikkszamKereses(), QString());
    Szoveg(s, L("K20"));
    s.Expect(L("Több találat is akadt:\n") + husz.join(L(",")), L("OK"), TDialogScript::Exact);
    EXPECT_EQ(CikkLekerdezesek::KulsoCikkszamKereses(), QString());
    Szoveg(s, L("E'1"));
    EXPECT_EQ(CikkLekerdezesek::KulsoCikkszamKereses(), L("P2"));
    Szoveg(s, L("' or ''='"));
    s.Expect(L("Nem találtam ilyen külső cikkszámot: ' or ''='!"), L("OK"), TDialogScript::Exact);
    EXPECT_EQ(CikkLekerdezesek::KulsoCikkszamKereses(), QString());
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

// A package found under another article leads there; under the current
// one, or a missing package, does not.
TEST_F(Karbantartas, WhereIsAPackage)
{
    Exec("insert into cikk_egyseg (kod, cikk_kod) values (77, 11)");
    auto Kod = [](TDialogScript& s, int k) {
        s.ExpectForm(L("Tfrm_GetValue"), [k](TForm* f) {
            auto* d = qobject_cast<Tfrm_GetValue*>(f);
            d->spe_int->SetEditingText(QString::number(k));
            d->b_OK->click();
            return d->ModalResult();
        });
    };
    TDialogScript s;
    Kod(s, 77);
    s.Expect(L("A csomagot megtaláltam a következő cikk alatt:\nCikkszám: P2\nCikk név: Papír kettő\n"
               "Rá kíván állni az adott cikkre?"),
             L("Igen"), TDialogScript::Exact);
    EXPECT_EQ(CikkLekerdezesek::HolVanACsomag(10), L("P2"));
    Kod(s, 77);
    s.Expect(L("A csomagot megtaláltam"), L("Igen"));
    EXPECT_EQ(CikkLekerdezesek::HolVanACsomag(11), QString());
    Kod(s, 78);
    s.Expect(L("A csomag nem található!"), L("OK"));
    EXPECT_EQ(CikkLekerdezesek::HolVanACsomag(10), QString());
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

// Without scrap stores the check refuses; with none of the article's
// packages in them the usable stock is the stock; a package in a scrap
// store is taken off.
TEST_F(Karbantartas, UsableStockBesideTheScrapStores)
{
    tvxtest::TInstallationScope ny{431};
    TDialogScript s;
    s.Expect(L("A selejt raktárak kódjai nincsenek beállítva!"), L("OK"));
    EXPECT_FALSE(CikkLekerdezesek::FelhasznalhatoKeszlet(10));
    TervixBizonylatGenerator::Selejt_Raktarkodok_Iras({L("3")});
    s.Expect(L("Felhasználható készlet:\n    5,00"), L("OK"));
    EXPECT_TRUE(CikkLekerdezesek::FelhasznalhatoKeszlet(10));
    TervixBizonylatGenerator::Selejt_Raktarkodok_Iras({L("2"), L("3")});
    s.Expect(L("Selejt készlet:\n    2,00\n\nFelhasználható készlet:\n    3,00"), L("OK"));
    EXPECT_TRUE(CikkLekerdezesek::FelhasznalhatoKeszlet(10));
    s.Expect(L("Nem sarzs cikk!"), L("OK"));
    EXPECT_FALSE(CikkLekerdezesek::FelhasznalhatoKeszlet(11));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

// The scrap reasons are stored trimmed and read back by the engine.
TEST_F(Karbantartas, ReelScrapReasonsAreStoredTrimmed)
{
    TDialogScript s;
    s.ExpectForm(L("Tfrm_GetValue"), [](TForm* f) {
        auto* d = qobject_cast<Tfrm_GetValue*>(f);
        d->m_memo->SetEditingText(L("  Szakadás\r\nNedves  \r\n"));
        d->b_OK->click();
        return d->ModalResult();
    });
    s.Expect(L("Sikeres mentés!"), L("OK"));
    EXPECT_TRUE(CikkLekerdezesek::TekercsSelejtezesiIndokok());
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(TervixBizonylatGenerator::Selejtezesi_Indokok(), L("Szakadás\r\nNedves"));
}

// The message text of an article.
TEST_F(Karbantartas, ArticleTextForMessagesAndTheClipboard)
{
    EXPECT_EQ(CikkLekerdezesek::CikkSzoveg(10, L("\r\n")),
              L("P1 - Papír egy\r\nMéret: 700x1000\r\nSúly: 80 Sz.i.: H\r\nAktuális készlet: 5 ív"));
}

// --- Card pickers, internal movements, outside numbers ----------------------------------

// The special edit's VTSZ item, the size picker and the VTSZ clear button
// write their fields and leave the row in edit; the accounting pickers of
// the invoicing side write what they return and nothing while unassigned.
TEST_F(Karbantartas, CardPickersWriteTheirFieldsIntoTheEditedRow)
{
    Exec("insert into vtsz (kod, nev, afa) values ('4802', 'Papír', 27) on conflict do nothing;"
         " delete from meret; insert into meret (meret, x, y) values ('B1', 720, 1020)");
    TJogScope j{{-444}};
    auto p = Cikk(10);
    TDialogScript s;
    s.ExpectForm(L("Tfrm_VTSZValaszto"), [](TForm* f) {
        auto* d = static_cast<Tfrm_VTSZValaszto*>(f);
        d->cdsErtek->Edit();
        d->cdsErtek->FieldByName(L("vtsz"))->SetAsString(L("4802"));
        return mrOk;
    });
    EXPECT_TRUE(CikkKarbantartas::EgyebModositas(p.get(), 1));
    EXPECT_EQ(p->State(), dsEdit);
    EXPECT_EQ(p->FieldByName(L("vtsz"))->AsString(), L("4802"));
    s.ExpectForm(L("TMeretForm"), L("OK"));
    EXPECT_TRUE(CikkKarbantartas::MeretValasztas(p.get()));
    EXPECT_EQ(p->FieldByName(L("x"))->AsFloat(), 720);
    EXPECT_EQ(p->FieldByName(L("y"))->AsFloat(), 1020);
    p->Post();
    EXPECT_TRUE(CikkKarbantartas::VtszTorles(p.get()));
    EXPECT_TRUE(p->FieldByName(L("vtsz"))->IsNull());
    p->Post();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(Ertek(L("select coalesce(vtsz, '-') || '/' || x || 'x' || y from cikk where kod = 10")).toString(),
              L("-/720x1020"));

    // Cancelled in the accounting tree, or unassigned (StockItemsInit gives
    // the cost centres their tree), nothing is chosen.
    CikkKarbantartas::KodValasztasFabolProc = nullptr;
    TDialogScript fa;
    fa.ExpectForm(L("TKontirtorzsForm"), [](TForm*) { return mrCancel; });
    EXPECT_FALSE(CikkKarbantartas::KontirValasztas(p.get()));
    EXPECT_FALSE(CikkKarbantartas::KtghelyValasztas(p.get()));
    EXPECT_EQ(p->State(), dsBrowse);
    QString tabla;
    fa.ExpectForm(L("TKontirtorzsForm"), [](TForm* d) {
        auto* t = static_cast<TKontirtorzsForm*>(d);
        auto* csoport = new QTreeWidgetItem(t->tvKontir, {L("Anyagok")});
        t->tvKontir->setCurrentItem(new QTreeWidgetItem(csoport, {L("5110 - Papír")}));
        return mrOk;
    });
    CikkKarbantartas::KodValasztasFabolProc = [&tabla](const QString& t, const QString& f, QString& k) {
        tabla = t + L("/") + f;
        return k = L("K12"), true;
    };
    EXPECT_TRUE(CikkKarbantartas::KontirValasztas(p.get()));
    EXPECT_TRUE(CikkKarbantartas::KtghelyValasztas(p.get()));
    EXPECT_TRUE(fa.Ok()) << fa.Report().toStdString();
    CikkKarbantartas::KodValasztasFabolProc = nullptr;
    EXPECT_EQ(tabla, L("ktghely/Költséghelyek"));
    EXPECT_EQ(p->FieldByName(L("kontir"))->AsString() + p->FieldByName(L("ktghely"))->AsString(), L("5110K12"));
}

// The first internal movement of each direction; -1 when there is none.
TEST_F(Karbantartas, InternalMovementsAreTheFirstOfEachDirection)
{
    CikkKarbantartas::TBelsoMozgasok m = CikkKarbantartas::BelsoMozgasok();
    EXPECT_EQ(m.Novel, -1);
    EXPECT_EQ(m.Csokkent, -1);
    Exec("insert into mozgas (kod, nev, keszletmod, belso) values (4, 'Be', 1, false), (7, 'Belső be', 1, true),"
         " (5, 'Belső be 2', 1, true), (9, 'Belső ki', -1, true)");
    m = CikkKarbantartas::BelsoMozgasok();
    EXPECT_EQ(m.Novel, 5);
    EXPECT_EQ(m.Csokkent, 9);
    // "Belső cikk növel" opens the voucher editor on the movement and the
    // article; closed without saving it reports no change.
    TDialogScript s;
    s.ExpectForm(L("TBizonylatForm"), [](TForm* f) {
        auto* b = static_cast<TBizonylatForm*>(f);
        EXPECT_EQ(b->mozgaskod, 5);
        EXPECT_EQ(b->FalapCikk_kod, 11);
        return mrCancel;
    });
    EXPECT_FALSE(CikkKarbantartas::BelsoCikkMozgas(m.Novel, 11));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(Ertek(L("select count(*) from bizfo")).toInt(), 0);
}

// Dodez: without a partner code the settings are offered; with one, an
// existing row of that partner refuses, otherwise the picked number is
// stored. SAP: without its code an error; with it the dialog stores.
TEST_F(Karbantartas, OutsideSystemNumbersOnePerPartner)
{
    Exec("delete from idegencikk; delete from partner where code in (801, 802);"
         " insert into partner (code, company) values (801, 'Dodez'), (802, 'SAP')");
    int beallitas = 0;
    InterfacesHooks.DodezOpciokMegnyitasProc = [&beallitas] { ++beallitas; };
    TDialogScript s;
    s.Expect(L("A Dodez partner kód nincs beállítva! Most beállítja?"), L("Igen"), TDialogScript::Exact);
    s.Expect(L("Ha beállította a Dodez partner kódot, kattintson újra a Dodez cikk gombra!"), L("OK"));
    EXPECT_EQ(CikkKarbantartas::DodezCikkszam(10), 0);
    EXPECT_EQ(beallitas, 1);
    InterfacesHooks.DodezPartnerKodProc = [] { return 801; };
    InterfacesHooks.DodezCikkszamValasztasProc = [](QString& c) { return c = L("D-77"), true; };
    EXPECT_EQ(CikkKarbantartas::DodezCikkszam(10), 801);
    s.Expect(L("A cikkhez már van idegen cikkszám!"), L("OK"), TDialogScript::Exact);
    EXPECT_EQ(CikkKarbantartas::DodezCikkszam(10), 0);
    // Another user stores the row while the picker is open.
    InterfacesHooks.DodezCikkszamValasztasProc = [](QString& c) {
        Conn()->ExecSQL(L("insert into idegencikk (cikk, partner, cikkszam) values (11, 801, 'D-1')"));
        return c = L("D-78"), true;
    };
    s.Expect(L("A szállítónak már van cikkszáma."), L("OK"), TDialogScript::Exact);
    EXPECT_EQ(CikkKarbantartas::DodezCikkszam(11), 0);
    InterfacesHooks.DodezPartnerKodProc = nullptr;
    InterfacesHooks.DodezCikkszamValasztasProc = nullptr;
    InterfacesHooks.DodezOpciokMegnyitasProc = nullptr;

    s.Expect(L("Az SAP partner kód nincs beállítva!"), L("OK"), TDialogScript::Exact);
    EXPECT_EQ(CikkKarbantartas::SapCikkszam(10), 0);
    GlobalOpcioTabla()->WriteInt(L("KORAVEX.KESZLET.SAP.PARTNER"), 802);
    InterfacesHooks.SAPCikkszamHozzarendelesProc = [](int Cikk, QString& c) {
        Conn()->ExecSQL(L("insert into idegencikk (cikk, partner, cikkszam) values ($1, 802, 'S-5')"), {Cikk});
        return c = L("S-5"), true;
    };
    EXPECT_EQ(CikkKarbantartas::SapCikkszam(10), 802);
    s.Expect(L("A cikkhez már van idegen cikkszám!"), L("OK"), TDialogScript::Exact);
    EXPECT_EQ(CikkKarbantartas::SapCikkszam(10), 0);
    InterfacesHooks.SAPCikkszamHozzarendelesProc = nullptr;
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(Ertek(L("select string_agg(cikk || ':' || partner || ':' || cikkszam, ',' order by cikk, partner)"
                      " from idegencikk"))
                  .toString(),
              L("10:801:D-77,10:802:S-5,11:801:D-1"));
}

// The linked article of the other company is chosen in the picker and
// saved; "Törlés" sets -1.
TEST_F(Karbantartas, LinkedArticlesAreSavedOnTheRow)
{
    Exec("update cikk set cikkszam = '2201010001', cegkod = 0, kapcsoltsajat = -1, kapcsoltidegen = -1 where kod = 10;"
         " update cikk set cikkszam = '2201010005', cegkod = 1, idegencikk = true where kod = 11");
    auto p = Cikk(10);
    TDialogScript s;
    s.ExpectForm(L("TujKapcsoltCikkForm"), [](TForm* f) {
        auto* k = qobject_cast<TujKapcsoltCikkForm*>(f);
        EXPECT_TRUE(k->qCikkek->Locate(L("kod"), 11));
        k->b_ok->click();
        return k->ModalResult();
    });
    // The register's "Módosítás" goes through its hook.
    StockItemsInit::Initialization();
    CikkekAkciok::TCikkekAkcio a;
    a.Cikkek = p.get();
    a.CikkKod = 10;
    int frissites = 0;
    a.Frissites = [&frissites] { ++frissites; };
    ASSERT_TRUE(CikkekAkciok::KapcsoltCikkModositas);
    CikkekAkciok::KapcsoltCikkModositas(a);
    EXPECT_EQ(frissites, 1);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(Ertek(L("select kapcsoltsajat from cikk where kod = 10")).toInt(), 11);
    EXPECT_TRUE(CikkKarbantartas::KapcsoltCikkTorles(p.get(), false));
    EXPECT_FALSE(CikkKarbantartas::KapcsoltCikkTorles(p.get(), false));
    EXPECT_EQ(Ertek(L("select kapcsoltsajat from cikk where kod = 10")).toInt(), -1);
}

// --- The supplier numbers' buttons on the register --------------------------------------

class KarbantartasRegiszter : public Karbantartas {
protected:
    void SetUp() override
    {
        Karbantartas::SetUp();
        Exec("delete from kateg; delete from idegencikk;"
             " delete from partner where code in (700, 701);"
             " insert into kateg (kod, nev, szint, sorszam, alcsoport, focsoport, elo, ktg_tipus) values"
             " (1, 'Papír', 1, 1, 1, 0, 'P', 0);"
             " insert into partner (code, company) values (700, 'Papírker'), (701, 'Beszállító Bt');"
             " insert into idegencikk (cikk, partner, cikkszam, egysegar, dev) values"
             " (10, 700, 'PK-1', 12, 'HUF'), (10, 701, 'B-1', 3, 'EUR')");
        GlobalOpcioTabla()->WriteText(L("Papyrus.PartnerKod"), L("700"));
    }
    void TearDown() override
    {
        PurchasingHooks.IdegenCikkszamSzerkesztesProc = nullptr;
        PurchasingHooks.KereskedoiCikkInformacioProc = nullptr;
        Cikkek::CikkekForm_Felszabaditas();
    }
    TJogScope FJog{{33}};

    TCikkekForm* Regiszter()
    {
        TCikkekForm* f = Cikkek::CikkekForm_Peldany();
        f->Ujratoltes = false;
        f->SetBox();
        EXPECT_TRUE(f->Cikkek->Locate(L("kod"), 10));
        f->pcAdatlap->setCurrentWidget(f->tsIdegen);
        EXPECT_TRUE(f->qIdegen->Active());
        return f;
    }
};

// The merchant's functions are usable only on the merchant's row and open
// its article information for the row's number and 500; "Módosítás" edits
// the row through the purchasing side's editor and rereads the list on the
// same partner; the SAP button needs its partner code.
TEST_F(KarbantartasRegiszter, SupplierRowButtons)
{
    TCikkekForm* f = Regiszter();
    EXPECT_TRUE(f->btnPapyrusCikkszam->isVisibleTo(f));
    ASSERT_TRUE(f->qIdegen->Locate(L("partner"), 701));
    EXPECT_FALSE(f->btnPapyrusFunkciok->isEnabled());
    ASSERT_TRUE(f->qIdegen->Locate(L("partner"), 700));
    EXPECT_TRUE(f->btnPapyrusFunkciok->isEnabled());
    QString info;
    PurchasingHooks.KereskedoiCikkInformacioProc = [&info](const QString& c, int m) {
        info = c + L("/") + QString::number(m);
    };
    f->miPapyrusInfo->trigger();
    EXPECT_EQ(info, L("PK-1/500"));

    ASSERT_TRUE(f->qIdegen->Locate(L("partner"), 701));
    QString szerkesztve;
    PurchasingHooks.IdegenCikkszamSzerkesztesProc = [&szerkesztve](int c, int p) {
        szerkesztve = QString::number(c) + L("/") + QString::number(p);
        Conn()->ExecSQL(L("update idegencikk set cikkszam = 'B-2' where cikk = $1 and partner = $2"), {c, p});
        return true;
    };
    f->btnIdegenModositas->click();
    EXPECT_EQ(szerkesztve, L("10/701"));
    EXPECT_EQ(f->qIdegen->FieldByName(L("partner"))->AsInteger(), 701);
    EXPECT_EQ(f->qIdegen->FieldByName(L("cikkszam"))->AsString(), L("B-2"));

    TDialogScript s;
    s.Expect(L("Az SAP partner kód nincs beállítva!"), L("OK"));
    f->SapCikkszamClick();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();

    // A picture of the tab for a person to look at (under Xvfb: screenshots/).
    f->resize(1200, 700);
    f->show();
    QCoreApplication::processEvents();
    const QString dir = QCoreApplication::applicationDirPath() + L("/screenshots");
    QDir().mkpath(dir);
    EXPECT_TRUE(f->grab().save(dir + L("/cikkek_idegen_gombok.png")));
    f->hide();
}

// Installation group 325: each internal-movement button is usable only when
// its movement exists; "Belső cikk növel" opens the voucher editor on it.
TEST_F(KarbantartasRegiszter, InternalMovementButtonsFollowTheirMovements)
{
    tvxtest::TInstallationScope ny{325};
    // Right -10: every company's articles are listed; the group is enabled
    // for internal articles.
    TJogScope j{{33, -10}};
    Exec("insert into mozgas (kod, nev, keszletmod, belso) values (6, 'Belső be', 1, true);"
         " update cikk set belso = true where kod = 10");
    TCikkekForm* f = Regiszter();
    EXPECT_TRUE(f->btnBelsoNovel->isEnabled());
    EXPECT_FALSE(f->btnBelsoCsokkent->isEnabled());
    TDialogScript s;
    s.ExpectForm(L("TBizonylatForm"), [](TForm* w) {
        EXPECT_EQ(static_cast<TBizonylatForm*>(w)->mozgaskod, 6);
        return mrCancel;
    });
    f->btnBelsoNovel->click();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

// --- The own list -----------------------------------------------------------------------

// Adding twice says so the second time; each user has a list of their own.
TEST_F(Karbantartas, OwnListTakesAnArticleOnce)
{
    TDialogScript s;
    s.Expect(L("Papír egy a Saját listára felvéve."), L("OK"), TDialogScript::Exact);
    EXPECT_TRUE(SajatCikk::SajatListaraFelvetel(10));
    s.Expect(L("Papír egy már szerepel a listán."), L("OK"), TDialogScript::Exact);
    EXPECT_FALSE(SajatCikk::SajatListaraFelvetel(10));
    {
        tvxtest::TUserScope masik{951};
        s.Expect(L("a Saját listára felvéve."), L("OK"));
        EXPECT_TRUE(SajatCikk::SajatListaraFelvetel(10));
    }
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(Ertek(L("select count(*) from sajatcikk")).toInt(), 2);
}

// The window opens on the article passed, OK gives the chosen one; deleting
// the last article closes it without a choice; an empty list is reported.
TEST_F(Karbantartas, OwnListWindow)
{
    TDialogScript s;
    s.Expect(L("A lista üres!"), L("OK"));
    EXPECT_EQ(SajatCikk::SajatListaMegnyitas(10), 0);
    Exec("insert into sajatcikk values (950, 10), (950, 11), (951, 12)");
    s.ExpectForm(L("TSajatCikkForm"), [](TForm* f) {
        auto* w = qobject_cast<TSajatCikkForm*>(f);
        EXPECT_EQ(w->windowTitle(), L("Saját cikkek listája"));
        EXPECT_EQ(w->qSajat->RecordCount(), 2);
        EXPECT_EQ(w->AktualisKod(), 11);
        w->btnOK->click();
        return w->ModalResult();
    });
    EXPECT_EQ(SajatCikk::SajatListaMegnyitas(11), 11);
    s.ExpectForm(L("TSajatCikkForm"), [&s](TForm* f) {
        auto* w = qobject_cast<TSajatCikkForm*>(f);
        for (int i = 0; i < 2; ++i) {
            s.Expect(L("Valóban törli a cikket a listájáról?"), L("Igen"));
            w->btnTorlesClick();
        }
        EXPECT_EQ(w->ModalResult(), mrCancel);
        return w->ModalResult();
    });
    EXPECT_EQ(SajatCikk::SajatListaMegnyitas(10), 0);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(Ertek(L("select string_agg(userkod || ':' || cikk, ',') from sajatcikk")).toString(), L("951:12"));
}

}  // namespace

}  // namespace test_cikkkarbantartas
