// The finished-goods package list on the test server: the filters bound
// with their wildcards taken literally, the package-number suffix, the
// lineage history with running quantities, the locks, and the guards of
// the operations on a selection.

#include "finishedgoods/karucsomag_listaform.h"
#include "finishedgoods/karutomegesbeszallitas_itemform.h"
#include "finishedgoods/keszarudatamodule.h"

#include "framework/tervixjogok.h"
#include "framework/tervixquery.h"
#include "platform/db/fields.h"
#include "platform/grid/cxgrid.h"
#include "platform/gui/dialogs.h"
#include "stock/engine/tervixcsomagkodok.h"
#include "ui/frmtvxnotificationmsg.h"
#include "ui/frmgetvalue.h"
#include "tests/finishedgoods/karusuite.h"
#include "tests/support/businesssuite.h"
#include "tests/support/globalscopes.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>

#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include "platform/core/utf8.h"

namespace test_karucsomag_lista {

namespace {

using namespace karucsomag_listaform;

// The rows are inserted once for the suite, not per test, so a test that changes them has to put
// them back, or the lists and counts of the others shift. Partner 42 owns item 1 with packages 123
// to 126, partner 43 owns item 2 with 127 and 128; 124, 126 and 128 are active. The vouchers book
// 10 into 123, take those 10 out again with 6 going to 125, then move 2 from 125 to 126.
class KaruCsomagLista : public tvxtest::KaruSuite {
public:
    // This static method hides the one of the base class, and googletest calls the one it finds on
    // the fixture, so the base set-up has to be called by hand, ahead of the first use of Db().
    static void SetUpTestSuite()
    {
        tvxtest::KaruSuite::SetUpTestSuite();
        // 123 has no own number (00000123); 124 holds "123" inside; 125 is a
        // child of 123, 126 a child of 125; 127 is inactive.
        Db().Exec(L(
            "insert into partner (code, company) values (42, 'Vevő Kft.'), (43, 'Más Bt.');"
            "insert into karuraktar (kod, nev) values (1, 'Fő raktár');"
            "insert into karurakhely (kod, nev, raktar) values (11, 'A-01', 1), (12, 'A-02', 1);"
            "insert into karucikk (kod, partner, cikkszam, cikkszam2, nev) values (1, 42, 'K-100', 'EAN_1', 'Doboz'),"
            " (2, 43, 'K%200', null, 'Címke');"
            "insert into karucsomag (kod, cikk, csomagszam, kulsomegrszam, raktar, rakhely, mennyiseg, aktiv, szulocsomag)"
            " values (123, 1, null, 'PO-7', 1, 11, 10, 0, null), (124, 1, 'X123Y', 'po-8', 1, 11, 5, 1, null),"
            " (125, 1, 'AB-1', null, 1, 12, 6, 0, 123), (126, 1, '', null, 1, 12, 2, 1, 125),"
            " (127, 2, 'K%9', null, 1, 11, 3, 0, null), (128, 2, 'Z-77', null, 1, 11, 4, 1, null);"
            "insert into karubizfej (kod, mozgastipus, rogzitve) values (1, 1, '2026-01-01 08:00'),"
            " (2, 3, '2026-01-02 08:00'), (3, 3, '2026-01-03 08:00');"
            "insert into karubiztet (bizfejkod, cikk, csomag, raktar, rakhely, mennyiseg) values (1, 1, 123, 1, 11, 10),"
            " (2, 1, 123, 1, 11, -10), (2, 1, 125, 1, 12, 6), (3, 1, 125, 1, 12, -2), (3, 1, 126, 1, 12, 2)"));
    }

protected:
    tvxtest::TKonstansScope FKonstans;

    // Gives the shown numbers of the packages a filter finds. A package whose own number is null
    // or empty shows its key padded to eight digits, so 126 appears as 00000126. The lists are
    // compared with their order, and the expected ones stand in ascending package key.
    static QStringList Szamok(const TSzuro& s) { return Talalatok(s, QStringLiteral("csomagszam")); }
};

TEST_F(KaruCsomagLista, FiltersBindTheirValuesAndTakeWildcardsLiterally)
{
    // The designated initialisers must follow the order in which TSzuro declares its members. What
    // a case leaves out keeps its default: without Aktiv the inactive packages stay out, so the
    // search for ean_ gives 124 and 126 but not 123 and 125, which belong to the same item.
    struct {
        const char* Nev;
        TSzuro Szuro;
        QStringList Varhato;
    } const esetek[] = {
        {"suffix finds a zero-padded key, not a number holding it",
         {.Aktiv = -1, .Csomagszam = L(" 123 "), .SzuloIs = false}, {L("00000123")}},
        {"the parent's number may match", {.Aktiv = -1, .Csomagszam = L("123")}, {L("00000123"), L("AB-1")}},
        {"suffix in any letter case", {.Aktiv = -1, .Csomagszam = L("b-1"), .SzuloIs = false}, {L("AB-1")}},
        {"a percent sign is a character", {.Aktiv = -1, .Csomagszam = L("%9"), .SzuloIs = false}, {L("K%9")}},
        {"item number in either column", {.Cikkszam = L("ean_")}, {L("X123Y"), L("00000126")}},
        {"underscore is a character", {.Cikkszam = L("K_2"), .Aktiv = -1}, {}},
        {"percent in the item number", {.Cikkszam = L("K%2"), .Aktiv = -1}, {L("K%9"), L("Z-77")}},
        {"partner PO contains, any case", {.PartnerPO = L("PO-")}, {L("X123Y")}},
        {"inactive ones", {.Partner = 42, .Aktiv = 0}, {L("00000123"), L("AB-1")}},
        {"location", {.Aktiv = -1, .Rakhely = 12}, {L("AB-1"), L("00000126")}},
        {"quote in a text", {.Taskaszam = L("x' or '1'='1")}, {}},
    };
    // With parents included, 123 also finds AB-1, whose parent shows 00000123; 126 stays out,
    // because its parent is AB-1 and the grandparent is not looked at. K_2 read as a pattern would
    // match K%200, so the empty result proves that the underscore stands for itself. The text with
    // apostrophes finds nothing, as a bound value cannot end the literal.
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.Nev);
        EXPECT_EQ(Szamok(e.Szuro), e.Varhato);
    }
}

// The search by the end of the number over the reversed number's index
// finds the packages that the suffix test on the shown number found: own
// numbers and zero-padded keys, mixed case, accented letters, wildcard
// characters, parents with and without an own number, children of children.
TEST_F(KaruCsomagLista, TheNumberSuffixSearchFindsWhatTheSuffixTestFound)
{
    // The rows pair up near misses: a_b\1 and AXB\1 differ where an underscore wildcard would not
    // tell them apart, and the backslash is the escape character itself. 1003 has no number and
    // shows 00001003, which is also the end of P00001003, its own child. 1006 is empty instead of
    // null.
    Db().Exec(L("insert into karucsomag (kod, cikk, csomagszam, mennyiseg, aktiv, szulocsomag) values"
                " (1001, 1, 'ÁRVÍZ-é1', 1, 1, null), (1002, 1, 'árvíz-É1', 1, 1, 1001), (1003, 1, null, 1, 1, 1002),"
                " (1004, 1, 'a_b\\1', 1, 1, null), (1005, 1, 'AXB\\1', 1, 1, 1004), (1006, 1, '', 1, 0, 123),"
                " (1007, 1, 'P00001003', 1, 1, 1003), (1008, 2, 'k%9', 1, 1, 127)"));
    // The other tests of the suite see the suite's packages only.
    const auto torles = qScopeGuard([] { Db().Exec(L("delete from karucsomag where kod between 1001 and 1008")); });
    // The reference is a plain LIKE over the shown number, computed for the package and for its
    // parent. For 1003 it takes the last eight characters of 00000001003, giving 00001003. AND
    // binds tighter than OR, so the parent's branch counts only when :szulo is true and a parent
    // row was joined.
    std::unique_ptr<TTervixQuery> regi(CreateTervixQuery(nullptr, L(
        "select cs.kod from karucsomag cs left join karucsomag szcs on szcs.kod = cs.szulocsomag where"
        " upper(coalesce(nullif(cs.csomagszam, ''), right('0000000' || cast(cs.kod as varchar), 8))) like upper(:minta)"
        " escape '\\' or (:szulo and szcs.kod is not null and upper(coalesce(nullif(szcs.csomagszam, ''),"
        " right('0000000' || cast(szcs.kod as varchar), 8))) like upper(:minta) escape '\\') order by cs.kod")));
    // Counts the reference hits over all texts, since two empty lists are equal too; the check
    // after the loops keeps the comparison from passing on nothing.
    int talalt = 0;
    for (const char* szoveg : {"123", "1", "É1", "z-é1", "_B\\1", "b\\1", "%9", "01003", "00001003", "y", "-1", "P"})
        for (const bool szulo : {false, true}) {
            SCOPED_TRACE(std::string(szoveg) + (szulo ? " with parents" : ""));
            // The query is still open from the previous round, so it is closed before its
            // parameters change and opened again to run with the new ones.
            regi->Close();
            regi->ParamByName(L("minta"))->SetAsString(LikeMinta(QString::fromUtf8(szoveg), true, false));
            regi->ParamByName(L("szulo"))->SetValue(szulo);
            regi->Open();
            QStringList vart;
            for (; !regi->Eof(); regi->Next())
                vart << regi->Fields()[0]->AsString();
            talalt += int(vart.size());
            EXPECT_EQ(Talalatok(TSzuro{.Aktiv = -1, .Csomagszam = QString::fromUtf8(szoveg), .SzuloIs = szulo},
                                QStringLiteral("kod")),
                      vart);
        }
    EXPECT_GT(talalt, 30);
}

// The ancestors' lines come first, then the package's own, then its
// descendants'; the running quantity adds up per item.
TEST_F(KaruCsomagLista, HistoryShowsTheLineageWithRunningQuantities)
{
    // The three flags choose the ancestors' lines, the package's own and the descendants'. Column
    // forras tells the groups apart as 0, 1 and 2. The quantities are those of the voucher lines,
    // not of the package rows: 125 shows 6 and -2 although its row holds 6.
    auto q = CsomagTortenet(125, true, true, true);
    QStringList r;
    for (; !q->Eof(); q->Next())
        r << QStringLiteral("%1 %2 %3").arg(q->FieldByName(QStringLiteral("forras"))->AsInteger())
                 .arg(q->FieldByName(QStringLiteral("csomagszam"))->AsString())
                 .arg(q->FieldByName(QStringLiteral("mennyiseg"))->AsInteger());
    EXPECT_EQ(r, (QStringList{L("0 00000123 10"), L("0 00000123 -10"), L("1 AB-1 6"), L("1 AB-1 -2"),
                              L("2 00000126 2")}));
    // With the middle flag alone just the two own lines remain, and the running quantity goes 6,
    // then 6 - 2 = 4. With no flag set the result is an empty set, not an error.
    auto sajat = CsomagTortenet(125, false, true, false);
    QStringList futo;
    for (; !sajat->Eof(); sajat->Next())
        futo << sajat->FieldByName(QStringLiteral("runsum"))->AsString();
    EXPECT_EQ(futo, (QStringList{L("6"), L("4")}));
    EXPECT_TRUE(CsomagTortenet(125, false, false, false)->IsEmpty());
}

TEST_F(KaruCsomagLista, SelectionGuardsAndLocks)
{
    TervixJogok::FelhasznaloJogai() = {1820, 2436};
    std::unique_ptr<TfrmKaruCsomag_Lista> f(CreateForm<TfrmKaruCsomag_Lista>(nullptr));
    f->Init();
    f->btnFeltetelekTorleseClick();
    // The partly checked state asks for active and inactive packages together. K%200 then gives
    // 127, which is inactive, and 128, which is active: the mixed selection that the guards below
    // have to refuse.
    f->chkAktiv->setCheckState(Qt::PartiallyChecked);
    f->edCikkszam->setText(L("K%200"));
    f->btnStartClick();
    ASSERT_EQ(f->qData->RecordCount(), 2);
    f->tvData->Controller()->SelectAll();
    EXPECT_TRUE(f->btnOsszevonas->isEnabled());
    EXPECT_FALSE(f->btnSelejtezes->isEnabled()) << "scrapping takes one package";
    {
        // An inactive package in the selection: the merge changes nothing.
        TDialogScript s;
        // The expected dialog and its answer are queued before the click, because the click does
        // not return until the dialog is answered. Merging and locking share the same refusal, so
        // each gets a script of its own.
        s.Expect(L("Ennél a műveletnél csak aktív csomagok választhatóak!"), L("OK"));
        f->btnOsszevonasClick();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        TDialogScript z;
        z.Expect(L("Ennél a műveletnél csak aktív csomagok választhatóak!"), L("OK"));
        f->Zarolas(true);
        EXPECT_TRUE(z.Ok()) << z.Report().toStdString();
    }
    // If the merge or the lock had gone on with the active part of the selection, 128 would have
    // changed; one active package of item 2 shows that the whole operation stopped.
    EXPECT_EQ(Db().QueryValue(L("select count(*) from karucsomag where cikk = 2 and aktiv = 1")), L("1"));
    // One package locks without a question; three ask with their number.
    CsomagZarolas({128}, true);
    EXPECT_EQ(Db().QueryValue(L("select statusz from karucsomag where kod = 128")), L("10"));
    f->btnStartClick();
    f->qData->Locate(QStringLiteral("kod"), 128, {});
    EXPECT_EQ(f->qData->FieldByName(QStringLiteral("statusznev"))->AsString(), L("Zárolt"));
    f->edCikkszam->setText(L("K-100"));
    f->chkAktiv->setCheckState(Qt::Checked);
    f->btnStartClick();
    // The lock takes active packages only, so 123 and 125 are switched on to bring the selection
    // from two to four. The list has to be queried again afterwards, as the rows loaded before
    // still show two.
    Db().Exec(L("update karucsomag set aktiv = 1 where kod in (123, 125)"));
    f->btnStartClick();
    f->tvData->Controller()->SelectAll();
    {
        TDialogScript s;
        s.Expect(L("Biztosan zárolja a kijelölt 4 csomagot?"), L("Igen"));
        f->Zarolas(true);
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(Db().QueryValue(L("select count(*) from karucsomag where cikk = 1 and statusz = 10")), L("4"));
    // Puts back the state the other tests count on: 123 and 125 inactive again, and no package
    // locked, including 128 from the single lock above.
    Db().Exec(L("update karucsomag set aktiv = 0 where kod in (123, 125); update karucsomag set statusz = 0"));
}

// Rows by state (active green, inactive and locked pink) and the high-bay
// location waiting for retrieval yellow; the pallet-label menu of the
// current package: details and labels of its pallet, a package without
// pallet refused, the pallet's note only with right 2433.
TEST_F(KaruCsomagLista, PalletMenuAndRowStyles)
{
    // Pallet 901 is deleted first because the row is left behind at the end, and a second run on
    // the same database would otherwise insert it twice.
    Db().Exec(L("delete from palettak where kod = 901; insert into palettak (kod, megjegyzes) values (901, 'régi');"
                "update karucsomag set paletta = 901 where kod = 124; update karucsomag set statusz = 10 where kod = 128"));
    QStringList hivasok;
    // The two hooks stand in for the label and the pallet window and note their calls. They hold a
    // reference to a local list, so they are set to null again before the test ends.
    RaklapCimkeProc = [&](int p, bool n) { hivasok << QStringLiteral("cimke %1 %2").arg(p).arg(n); };
    PalettaInfoProc = [&](int p, QWidget*) { hivasok << QStringLiteral("info %1").arg(p); };
    TervixJogok::FelhasznaloJogai() = {1820};
    std::unique_ptr<TfrmKaruCsomag_Lista> f(CreateForm<TfrmKaruCsomag_Lista>(nullptr));
    f->Init();
    f->btnFeltetelekTorleseClick();
    f->chkAktiv->setCheckState(Qt::PartiallyChecked);
    f->btnStartClick();
    // Puts 124 on the retrieval list by hand. This colours the location cell alone: the row of 124
    // keeps the green of an active package while the cell turns to #ffff80.
    f->_KitarolasiListan = {124};
    TcxGridDBTableView* v = f->tvData;
    QStringList stilusok;
    for (int i = 0; i < v->ViewData()->RowCount(); ++i) {
        TcxStyle* sor = nullptr;
        TcxStyle* hely = nullptr;
        // The style handler is called directly, once without a column for the row and once with
        // the location column. The pointers start as null, so a handler that sets nothing would
        // show as a dash. RecordIndex is needed to read the key, as a view row's position need not
        // be the record's.
        v->OnGetContentStyle(v, v->ViewData()->Rows(i), nullptr, sor);
        v->OnGetContentStyle(v, v->ViewData()->Rows(i), v->GetColumnByFieldName(L("mrrakhelynev")), hely);
        const auto nev = [](TcxStyle* st) { return st ? st->Color.name() : QStringLiteral("-"); };
        stilusok << QStringLiteral("%1:%2:%3")
                        .arg(v->DataController()->Values(v->ViewData()->Rows(i).RecordIndex(), L("kod")).toInt())
                        .arg(nev(sor), nev(hely));
    }
    // Sorting makes the check independent of the list's order; the keys all have three digits, so
    // text order is key order here.
    stilusok.sort();
    EXPECT_EQ(stilusok, (QStringList{L("123:#ffdfe1:#ffdfe1"), L("124:#bbffbb:#ffff80"), L("125:#ffdfe1:#ffdfe1"),
                                     L("126:#bbffbb:#bbffbb"), L("127:#ffdfe1:#ffdfe1"), L("128:#ffdfe1:#ffdfe1")}));
    ASSERT_TRUE(f->qData->Locate(QStringLiteral("kod"), 124, {}));
    EXPECT_TRUE(f->actRaklapNyomtat->isEnabled());
    f->actRaklapReszletek->trigger();
    f->actRaklapMegnez->trigger();
    f->actRaklapNyomtat->trigger();
    {
        TDialogScript s;
        s.Expect(L("Önnek nincs jogosultsága ehhez a művelethez!"), L("OK"));
        f->actRaklapMegjegyzes->trigger();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // The right is granted while the form is open, and the next trigger already obeys it, so the
    // action asks for its right when it runs and not when the form is made.
    TervixJogok::FelhasznaloJogai() = {1820, 2433};
    {
        TDialogScript s;
        s.ExpectForm(L("Tfrm_GetValue"), [](TForm* w) {
            auto* g = qobject_cast<Tfrm_GetValue*>(w);
            EXPECT_EQ(g->e_str->EditingText(), L("régi"));
            // The apostrophes in the new note show that the text reaches the table unchanged; the
            // reopened row is compared with the same text below.
            g->e_str->SetEditingText(L("új 'jel'"));
            g->b_OK->click();
            return g->ModalResult();
        });
        f->actRaklapMegjegyzes->trigger();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(f->qData->FieldByName(QStringLiteral("kod"))->AsInteger(), 124) << "reopened on the package";
    EXPECT_EQ(f->qData->FieldByName(QStringLiteral("palettamegjegyzes"))->AsString(), L("új 'jel'"));
    ASSERT_TRUE(f->qData->Locate(QStringLiteral("kod"), 128, {}));
    {
        TDialogScript s;
        s.Expect(L("Nincs raklapcimke beállítva"), L("OK"));
        f->actRaklapMegnez->trigger();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    RaklapCimkeProc = nullptr;
    PalettaInfoProc = nullptr;
    // Exactly three calls, for details, view and print of pallet 901. The refused view of 128,
    // which has no pallet, left no entry, and the flag of the label call is 0 for viewing and 1
    // for printing.
    EXPECT_EQ(hivasok, (QStringList{L("info 901"), L("cimke 901 0"), L("cimke 901 1")}));
    Db().Exec(L("update karucsomag set paletta = null, statusz = 0"));
}

// Selection mode: the count limit, one customer's packages, and no
// package of a customer under stocktaking.
TEST_F(KaruCsomagLista, SelectionModeChecksBeforeOk)
{
    std::unique_ptr<TfrmKaruCsomag_Lista> f(CreateForm<TfrmKaruCsomag_Lista>(nullptr));
    f->Init();
    f->chkAktiv->setCheckState(Qt::Checked);
    f->btnStartClick();
    ASSERT_EQ(f->qData->RecordCount(), 3);
    f->tvData->Controller()->SelectAll();
    f->_MaxSelCount = 2;
    f->_CsakEgypartnerCsomagjaibol = true;
    // The cases build on each other and must run in this order: each step lifts the limit that
    // stopped the one before. The three selected packages break the count and the one-customer
    // rule at once, so the first message also shows that the count is checked first. A limit of 0
    // means none.
    struct {
        const char* Nev;
        std::function<void()> Elotte;
        const char* Uzenet;
    } const esetek[] = {
        {"too many", [] {}, "Legfeljebb 2 bejegyzést választhat!"},
        {"two customers", [&] { f->_MaxSelCount = 0; }, "Ennél a műveletnél csak egy partnerhez tartozó csomagok választhatóak!"},
        {"stocktaking of a customer", [&] {
             f->_CsakEgypartnerCsomagjaibol = false;
             Db().Exec(L("insert into karuleltarfej (kod, partner) values (1, 43)"));
         }, "A kijelölt csomagok között leltározás alatt álló partner csomagja is szerepel!"},
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.Nev);
        e.Elotte();
        TDialogScript s;
        s.Expect(L(e.Uzenet), L("OK"));
        f->btnOKClick();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        EXPECT_EQ(f->ModalResult(), mrNone);
    }
    // A stocktaking with a closing date no longer blocks, so the same selection that was refused
    // in the last case is now accepted.
    Db().Exec(L("update karuleltarfej set x_cls_date = now()"));
    f->btnOKClick();
    EXPECT_EQ(f->ModalResult(), mrOk);
    Db().Exec(L("delete from karuleltarfej"));
}

// Moving takes the target from the location picker: the package's own
// location is refused, another one moves the package with a voucher.
TEST_F(KaruCsomagLista, MovingTakesTheTargetFromThePicker)
{
    int cel = 11;
    // The hook reads cel by reference, so changing the variable later sends the next pick to
    // another location without a new hook.
    KeszaruRakhelyValasztasProc = [&cel](int& r, QWidget*) {
        r = cel;
        return true;
    };
    TervixJogok::FelhasznaloJogai() = {1820};
    std::unique_ptr<TfrmKaruCsomag_Lista> f(CreateForm<TfrmKaruCsomag_Lista>(nullptr));
    f->Init();
    f->btnFeltetelekTorleseClick();
    f->btnStartClick();
    ASSERT_TRUE(f->qData->Locate(QStringLiteral("kod"), 124, {}));
    // The vouchers of the fixture were inserted with explicit keys, which does not advance the
    // serial sequence. Without this step the first generated voucher could draw a key that exists
    // already, such as 1.
    Db().QueryValue(L("select setval(pg_get_serial_sequence('karubizfej', 'kod'), (select max(kod) from karubizfej))"));
    const int elotte = Db().QueryValue(L("select max(kod) from karubizfej")).toInt();
    {
        TDialogScript s;
        s.Expect(L("A csomag már ezen a rakhelyen van."), L("OK"));
        f->btnMozgatas->click();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    cel = 12;
    {
        TDialogScript s;
        s.Expect(L("Kíván most szállítólevelet nyomtatni?"), L("Nem"));
        f->btnMozgatas->click();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    KeszaruRakhelyValasztasProc = nullptr;
    EXPECT_EQ(Db().QueryValue(L("select rakhely from karucsomag where kod = 124")), L("12"));
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select count(*) from karubizfej where kod > %1").arg(elotte)), L("1"));
    EXPECT_TRUE(f->RefreshNeeded);
    // Vouchers above the remembered key are those of this test. They are removed with their lines,
    // and 124 goes back to location 11, which the filter test relies on.
    Db().Exec(QStringLiteral("delete from karubiztet where bizfejkod > %1; delete from karubizfej where kod > %1;"
                             " update karucsomag set rakhely = 11 where kod = 124")
                  .arg(elotte));
}

// Repricing the selection asks first, takes the new price with a note,
// writes the repricing voucher and offers its print.
TEST_F(KaruCsomagLista, RepricingAsksTakesThePriceAndOffersTheVouchersPrint)
{
    QList<int> nyomtatott;
    KaruTomegesBeszallitas_ItemForm::KeszaruBizonylatNyomtatasProc = [&](int fej) { nyomtatott << fej; };
    TervixJogok::FelhasznaloJogai() = {1820};
    std::unique_ptr<TfrmKaruCsomag_Lista> f(CreateForm<TfrmKaruCsomag_Lista>(nullptr));
    f->Init();
    f->btnFeltetelekTorleseClick();
    f->btnStartClick();
    ASSERT_TRUE(f->qData->Locate(QStringLiteral("kod"), 124, {}));
    const int elotte = Db().QueryValue(L("select coalesce(max(kod), 0) from karubizfej")).toInt();
    Db().QueryValue(L("select setval(pg_get_serial_sequence('karubizfej', 'kod'), (select max(kod) from karubizfej))"));
    TDialogScript s;
    // Answering no must end the operation: no value dialog is scripted for this click. The
    // expectations for the second click are queued afterwards in the same script.
    s.Expect(L("A kijelölt csomagok átárazására készül."), L("Nem"));
    f->btnAtarazas->click();
    s.Expect(L("A kijelölt csomagok átárazására készül."), L("Igen"));
    s.ExpectForm(L("Tfrm_GetValue"), [](TForm* w) {
        auto* g = qobject_cast<Tfrm_GetValue*>(w);
        // Nothing is selected explicitly, the list merely stands on 124, and the caption counts
        // this as one package.
        EXPECT_EQ(g->Caption(), L("A kijelölt 1 csomag átárazása"));
        g->ce_float->SetEditingText(QStringLiteral("25"));
        g->Megjegyzes->SetEditingText(L("árváltozás"));
        g->b_OK->click();
        return g->ModalResult();
    });
    s.Expect(L("Kíván most bizonylatot nyomtatni?"), L("Igen"));
    f->btnAtarazas->click();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    KaruTomegesBeszallitas_ItemForm::KeszaruBizonylatNyomtatasProc = nullptr;
    EXPECT_TRUE(f->RefreshNeeded);
    EXPECT_EQ(Db().QueryValue(L("select cikkbeszarnetto from karucsomag where kod = 124")), L("25"));
    const QString fej = Db().QueryValue(L("select max(kod) from karubizfej"));
    EXPECT_GT(fej.toInt(), elotte);
    // The print hook got the key of the voucher just written, once, and that key lies above the
    // highest one from before the repricing.
    EXPECT_EQ(nyomtatott, QList<int>{fej.toInt()});
    Db().Exec(QStringLiteral("delete from karubiztet where bizfejkod > %1; delete from karubizfej where kod > %1;"
                             " update karucsomag set cikkbeszarnetto = null where kod = 124")
                  .arg(elotte));
}

// With package-level stock the high-bay buttons follow where the selection
// lies: packages outside the automatic stores go on the putaway list of the
// finished-goods automatic store in one call, packages inside one go on the
// retrieval list one by one under the notification window; success is told
// only when every package went on the list.
TEST_F(KaruCsomagLista, HighBayButtonsPutTheSelectionOnTheAutomaticStoresLists)
{
    tvxtest::TInstallationScope alabontas{375};
    Db().Exec(L("insert into karuraktar (kod, nev, mrraktar) values (2, 'Automata', 5);"
                "insert into karurakhely (kod, nev, raktar) values (21, 'MR', 2)"));
    // The finished-goods data is released right after the warehouse rows change, and again when
    // they are deleted at the end, so that nothing read before the change stays in use.
    keszarudatamodule::KeszaruData_Felszabaditas();
    auto& mr = TervixBizonylatGenerator::MagasRaktar();
    // MagasRaktar gives a reference to a shared object, so the old handlers are kept and put back;
    // the new ones hold references to locals of this test.
    const auto regiBe = mr.mrCsomagBetarolasiListahozAd;
    const auto regiKi = mr.mrCsomagKitarolasiListahozAd;
    QStringList hivasok;
    bool sikeres = true;
    mr.mrCsomagBetarolasiListahozAd = [&](int t, const QStringList& k, QObject*, const QString&, bool, int r, bool) {
        hivasok << QStringLiteral("be %1 %2 %3").arg(t).arg(k.join(QLatin1Char(','))).arg(r);
        return true;
    };
    mr.mrCsomagKitarolasiListahozAd = [&](int t, int k, bool s, int, TDateTime) {
        // The text of the notification window is read inside the call, which proves that the
        // window is up, with the right package number, while the package is being added.
        auto* ertesites = frmTvxNotificationMsg::NotificationMsgForm();
        hivasok << QStringLiteral("ki %1 %2 %3 %4").arg(t).arg(k).arg(s).arg(ertesites ? ertesites->cxLabel1->text() : QString());
        return sikeres;
    };
    TervixJogok::FelhasznaloJogai() = {1820};
    std::unique_ptr<TfrmKaruCsomag_Lista> f(CreateForm<TfrmKaruCsomag_Lista>(nullptr));
    f->Init();
    f->btnFeltetelekTorleseClick();
    f->chkAktiv->setCheckState(Qt::PartiallyChecked);
    f->btnStartClick();
    ASSERT_GE(f->tvData->DataController()->RecordCount(), 2);
    const auto kod = [&](int i) { return f->tvData->DataController()->Values(i, L("kod")).toString(); };
    // The keys are read from the grid, so the test does not depend on which packages come first.
    // Both lie in warehouse 1, outside the automatic store.
    const QString ketto = kod(0) + L(",") + kod(1);
    f->tvData->Controller()->SelectRecords({0, 1});
    EXPECT_TRUE(f->btnAutoRaktarbaKuldes->isEnabled());
    EXPECT_FALSE(f->btnAutoRaktarbolKitarol->isEnabled());
    f->btnAutoRaktarbaKuldes->click();
    EXPECT_TRUE(f->RefreshNeeded);

    Db().Exec(L("update karucsomag set csomagszam = 'MR-1', raktar = 2, rakhely = 21 where kod = 124"));
    f->btnStartClick();
    ASSERT_TRUE(f->qData->Locate(QStringLiteral("kod"), 124, {}));
    // With the selection cleared, the buttons work on the current package, 124, which now lies in
    // the automatic store: the putaway button goes off and the retrieval button on.
    f->tvData->Controller()->ClearSelection();
    EXPECT_FALSE(f->btnAutoRaktarbaKuldes->isEnabled());
    EXPECT_TRUE(f->btnAutoRaktarbolKitarol->isEnabled());
    {
        TDialogScript s;
        s.Expect(L("Kitárolási listához sikeresen hozzáadva!"), L("OK"));
        f->btnAutoRaktarbolKitarol->click();
        // The second click makes the same call, but the handler reports failure. The script holds
        // a single success message, so a second one would make it fail.
        sikeres = false;
        f->tvData->Controller()->ClearSelection();
        f->btnAutoRaktarbolKitarol->click();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    mr.mrCsomagBetarolasiListahozAd = regiBe;
    mr.mrCsomagKitarolasiListahozAd = regiKi;
    Db().Exec(L("update karucsomag set csomagszam = 'X123Y', raktar = 1, rakhely = 11 where kod = 124;"
                "delete from karurakhely where kod = 21; delete from karuraktar where kod = 2"));
    keszarudatamodule::KeszaruData_Felszabaditas();
    EXPECT_EQ(hivasok, (QStringList{QStringLiteral("be 3 %1 2").arg(ketto),
                                     L("ki 3 124 0 Kitárolási listára: MR-1"), L("ki 3 124 0 Kitárolási listára: MR-1")}));
}

}  // namespace

}  // namespace test_karucsomag_lista
