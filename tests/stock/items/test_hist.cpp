// The movement history of an article on the test server: its lines in the
// accumulation order with the running figures stored by the accumulation,
// the calculated columns, the opener and its callers, the order message;
// the corrections of a booked voucher with their checks, log items,
// re-accumulation and the stock invariants afterwards; a PNG of the window.
#include "stock/items/register/hist.h"

#include "stock/items/charges/cikkker.h"
#include "stock/items/register/cikkekakciok.h"
#include "stock/items/stockitemsinit.h"
#include "stock/items/valuation/halmozo.h"
#include "stock/items/valuation/kezdoertekek.h"

#include "framework/tervixjogok.h"
#include "framework/tervixopciotabla.h"
#include "framework/tervixquery.h"
#include "partners/partner.h"
#include "platform/core/datetime.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"
#include "platform/gui/dialogs.h"
#include "tests/stock/keszletinvariansok.h"
#include "tests/support/businesssuite.h"
#include "tests/support/raised.h"
#include "ui/frmgetvalue.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QLocale>
#include <QToolButton>

#include <memory>
#include <tuple>
#include "hooks/interfaceshooks.h"
#include "platform/core/utf8.h"

namespace test_hist {

namespace {

// Drives the article history window against real tables: a test inserts vouchers by SQL, runs the
// accumulation where stored figures matter, queues the expected dialogs in a TDialogScript, and
// then opens the window through Ablak or one of the program's callers. The queue has to be filled
// before the action that raises the dialogs, and in the order they appear. Afterwards the tests
// compare the script's report, the table rows and the log. User rights, the posting hook, the
// option table and the accumulator are shared by the whole program, so the base fixture resets
// them around each test.
const QStringList Tablak = {"bizfo", "bizal", "mozgas", "cikk", "partner", "ktghely", "altalanos_db_naplo",
                            "rendfo", "rendal", "tervixparams", "keszlet_utomunka"};

// Base fixture with the common master data and helpers. It picks no installation itself; the two
// derived fixtures do, because the menus and the accumulation order depend on it.
class Tortenet : public tvxtest::BusinessSuite {
protected:
    tvxtest::TTruncateEachTest FUres{Db(), Tablak};
    tvxtest::TUserScope FUser{950, L("Teszt Elek")};
    // Members are built in declaration order, so this copy is taken after FUser is in place and
    // before SetUp overwrites the list. TearDown puts it back.
    QList<int> FJogok = TervixJogok::FelhasznaloJogai();

    void SetUp() override
    {
        // Released before and after a test, so that no accumulator is carried over with settings
        // or data of emptied tables.
        Halmozo::CikkErtekHalmozoFelszabaditas();
        // The option rows were emptied: the program's copy follows.
        GlobalOpcioTabla()->Refresh();
        // With this one right the correction menus are shown; MenusOfTheRollLabelInstallation
        // empties the list to see them disappear.
        TervixJogok::FelhasznaloJogai() = {999};
        // Movement 1 adds to the stock and movement 2 takes from it, by the sign in keszletmod.
        // Article 1 has valto 2, so 10 sheets give a second quantity of 20 and a price of 100
        // gives 50; article 2 has valto 0 to cover the case without conversion. The vouchers refer
        // to these codes, so the rows must exist before Biz is called.
        Db().Exec("insert into mozgas (kod, keszletmod, nev, beszerzes) values"
                  " (1, 1, 'Beszerzés', true), (2, -1, 'Kiadás', false);"
                  "insert into cikk (kod, cikkszam, nev, valto, me) values"
                  " (1, '100001', 'Ofszet papír', 2, 'ív'), (2, '100002', 'Karton', 0, 'ív');"
                  "insert into partner (code, company) values (501, 'Papír Kft.'), (502, 'Karton Zrt.');"
                  "insert into ktghely (kod, nev) values (7, 'Nyomda'), (8, 'Kötészet')");
    }
    void TearDown() override
    {
        TervixJogok::FelhasznaloJogai() = FJogok;
        // The tests install lambdas that hold a reference to a local counter. Clearing the hook
        // here as well keeps a test that ends early from leaving a callback to a dead variable.
        InterfacesHooks.BizonylatFeladvaTiltasProc = nullptr;
        Halmozo::CikkErtekHalmozoFelszabaditas();
    }

    // A voucher with one line per (article, quantity, price).
    static void Biz(int Kod, const char* Szam, const char* Datum, int Mozgas,
                    std::initializer_list<std::tuple<int, int, double, double>> Sorok, int Partner = 501,
                    int Tipus = 0)
    {
        // Only the raw rows are written. The running figures stay empty until
        // Cikk_Halmozas_Futtatas is run for the article, and an issue may be given price 0 because
        // that run fills in its price.
        Db().Exec(QStringLiteral("insert into bizfo (kod, szam, datum, mozgas, partner, bfo_tipus) values"
                                 " (%1, '%2', '%3', %4, %5, %6)")
                      .arg(Kod)
                      .arg(L(Szam), L(Datum))
                      .arg(Mozgas)
                      .arg(Partner)
                      .arg(Tipus));
        // Quantities and prices are written in the shortest form that reads back exactly; the
        // default of six significant digits would turn 1234.567 into 1234.57.
        for (const auto& [id, cikk, m, e] : Sorok)
            Db().Exec(QStringLiteral("insert into bizal (id, kod, cikk, mennyiseg, ertek) values (%1, %2, %3, %4, %5)")
                          .arg(id)
                          .arg(Kod)
                          .arg(cikk)
                          .arg(m, 0, 'g', QLocale::FloatingPointShortest)
                          .arg(e, 0, 'g', QLocale::FloatingPointShortest));
    }
    // Returns one text per row, built from the display texts, so number formats and calculated
    // columns are compared as the user sees them. It leaves the dataset at its end: check the
    // current line before calling it.
    static QStringList Sorok(TDataSet* d, const QStringList& Mezok)
    {
        QStringList r;
        for (d->First(); !d->Eof(); d->Next()) {
            QStringList s;
            for (const QString& m : Mezok)
                s << d->FieldByName(m)->DisplayText().trimmed();
            r << s.join(L(" | "));
        }
        return r;
    }
    // Sorted by line id, not by accumulation order. In PostgreSQL || with a null gives null, so a
    // line without running figures loses its whole text instead of showing a gap.
    static QStringList Halmozott(int Cikk)
    {
        return Db().QueryRows(QStringLiteral("select id || ' ' || hmennyiseg || ' ' || hertek || ' ' || ertek"
                                             " from bizal where cikk = %1 order by id")
                                  .arg(Cikk));
    }
    // The stored figures are those a full accumulation computes, and the
    // engine's invariants hold.
    static void Kovetkezetes(int Cikk)
    {
        // The snapshot has to come before the run, which overwrites the same columns. The start
        // date lies before all test vouchers, so nothing stored earlier is taken over as an
        // opening figure. A correction that re-accumulated from too late a day shows up as a
        // difference here.
        const QStringList tarolt = Halmozott(Cikk);
        Halmozo::Cikk_Halmozas_Futtatas(Cikk, EncodeDate(2000, 1, 1));
        EXPECT_EQ(Halmozott(Cikk), tarolt);
        EXPECT_EQ(keszletinvariansok::Megsertesek(false), QStringList());
    }
    // The history window as the opener makes it, shown (the scripted
    // dialogs answer what it asks), with Body run on it.
    static void Ablak(int Cikk, int Bizal, const std::function<void(THistForm*)>& Body, TDialogScript&)
    {
        // The article and the line to jump to are set before show(). With Bizal 0 the newest
        // movement becomes current; an id that is not in the history brings a message and the
        // newest stays current. Body runs directly, without a modal loop, and the form is owned
        // here, so Body must not keep the pointer. The unused script parameter makes the caller
        // have a script alive while the window is open.
        std::unique_ptr<THistForm> f(CreateForm<THistForm>(nullptr));
        f->FCikk_Kod = Cikk;
        f->FCikk->ParamByName(L("kod"))->SetAsInteger(Cikk);
        f->FCikk->Open();
        f->SetUgras_Erre_A_Bizalra(Bizal);
        f->show();
        Body(f.get());
        f->close();
    }
    // Log items in the order of writing, as user, category, voucher code and text. An empty list
    // proves that a refused correction logged nothing.
    static QStringList Naplo()
    {
        return Db().QueryRows(
            "select user_kod || '|' || kategoria || '|' || azonosito || '|' || naplo from altalanos_db_naplo order by kod");
    }
};

// A plain-order installation with average prices.
class Tortenet237 : public Tortenet {
protected:
    // Built before SetUp runs, so the base setup already works under this installation.
    tvxtest::TInstallationScope FNyomda{237};
};

// A roll-label installation: average prices in the narrowed order,
// every correction shown.
class Tortenet431 : public Tortenet {
protected:
    tvxtest::TInstallationScope FNyomda{431};
    void SetUp() override
    {
        // The base setup comes first: it inserts the movements, articles and partners the vouchers
        // below refer to.
        Tortenet::SetUp();
        // Purchase 10 @ 100, issue 4, purchase 10 @ 130; voucher 4 has two articles.
        Biz(1, "BE0001", "2024-03-01", 1, {{1, 1, 10, 100}});
        Biz(2, "KI0001", "2024-03-02", 2, {{2, 1, 4, 0}});
        // Running figures of article 1: 10 at 100, then 6 at 100 after the issue, then (600 +
        // 1300) / 16 = 118.75, and with voucher 4 (1900 + 320) / 18 = 123.3333.
        Biz(3, "BE0002", "2024-03-04", 1, {{3, 1, 10, 130}});
        // The second article on this voucher is there for the partner change, which applies to the
        // whole voucher and has to warn about it.
        Biz(4, "BE0003", "2024-03-05", 1, {{4, 1, 2, 160}, {5, 2, 3, 10}});
        // The accumulation works on one article per call, so both articles need their own run
        // before a window shows stored figures.
        Halmozo::Cikk_Halmozas_Futtatas(1, EncodeDate(2000, 1, 1));
        Halmozo::Cikk_Halmozas_Futtatas(2, EncodeDate(2000, 1, 1));
    }
};

TEST_F(Tortenet237, OpenerRefusesAnUnknownArticleAndIgnoresANegativeCode)
{
    TDialogScript s;
    // A negative code must return quietly: an exception here would end the test. An unknown
    // positive code is an error and raises the message with the code in it.
    Hist::Cikk_Tortenet_Megnyitas(-1, 0);
    EXPECT_EQ(tvxtest::RaisedMessage([] { Hist::Cikk_Tortenet_Megnyitas(77, 0); }),
              L("Az adott cikket (kód: 77) nem találom!"));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

TEST_F(Tortenet237, LinesInAccumulationOrderWithTheStoredRunningFigures)
{
    // One day holds an issue entered before a receipt: the receipt comes first.
    Biz(1, "BE0001", "2024-01-02", 1, {{1, 1, 10, 100}});
    // The issue gets line id 2 and the receipt of the same day id 3, so a list sorted by line id
    // would give 1, 2, 3 instead of the expected 1, 3, 2.
    Biz(3, "KI0001", "2024-01-03", 2, {{2, 1, 4, 0}});
    Biz(2, "BE0002", "2024-01-03", 1, {{3, 1, 10, 130}});
    // A line of the other article, which must not appear in the history of article 1.
    Biz(4, "BE0003", "2024-01-04", 1, {{4, 2, 5, 10}});
    Halmozo::Cikk_Halmozas_Futtatas(1, EncodeDate(2000, 1, 1));
    TDialogScript s;
    Ablak(1, 0, [](THistForm* f) {
        EXPECT_EQ(f->windowTitle(), L("Bizonylatok"));
        EXPECT_EQ(f->edCikkszam->Text(), L("100001"));
        // Newest movement current.
        EXPECT_EQ(f->AktBizal(), 2);
        EXPECT_TRUE(f->BitBtn1->isEnabled());
        // The receipt brings the average to (1000 + 1300) / 20 = 115, and the total is running
        // quantity times average: 20 × 115 = 2300, after the issue 16 × 115 = 1840. With valto 2
        // the issue shows 4 × 2 = 8 and 115 / 2 = 57.5; its price of 0 was replaced by 115 in the
        // accumulation. This comes after the AktBizal check because Sorok moves the cursor.
        EXPECT_EQ(Sorok(f->Hist, {L("id"), L("jel"), L("SZAM"), L("MENNYISEG"), L("hmennyiseg"), L("hertek"),
                                  L("total"), L("kg"), L("kgar"), L("beszerzes"), L("PartnerNev")}),
                  (QStringList{L("1 | Be | BE0001 | 10,00 | 10,00 | 100 | 1 000 | 20 | 50 | igen | Papír Kft."),
                               L("3 | Be | BE0002 | 10,00 | 20,00 | 115 | 2 300 | 20 | 65 | igen | Papír Kft."),
                               L("2 | Ki | KI0001 | 4,00 | 16,00 | 115 | 1 840 | 8 | 57,5 |  | Papír Kft.")}));
    }, s);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

TEST_F(Tortenet237, EmptyHistoryMissingLineAndZeroConversion)
{
    TDialogScript s;
    Ablak(1, 0, [](THistForm* f) {
        EXPECT_TRUE(f->Hist->IsEmpty());
        EXPECT_FALSE(f->BitBtn1->isEnabled());
    }, s);
    Biz(1, "BE0001", "2024-01-02", 1, {{1, 2, 5, 10}});
    Biz(2, "KI0001", "2024-01-03", 2, {{2, 2, 1, 10}});
    s.Expect(L("Nem találom az adott bizonylat tételt!"), L("OK"), TDialogScript::Exact);
    Ablak(2, 99, [](THistForm* f) {
        EXPECT_EQ(f->AktBizal(), 2);
        // Valto 0: no second unit price, the second quantity 0.
        EXPECT_TRUE(f->Hist->FieldByName(L("kgar"))->IsNull());
        EXPECT_EQ(f->Hist->FieldByName(L("kg"))->AsFloat(), 0);
    }, s);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

TEST_F(Tortenet237, OrderMessageAndFilterOnJobBag)
{
    Db().Exec("insert into rendfo (kod, kelt) values (40, '2024-01-01');"
              "insert into rendal (pkod, kod, cikk, rendeltmennyiseg, me, rendeltar, ft, ftme, arfolyam, megjegyzes,"
              " megjegyzes2) values (41, 40, 1, 100, 'ív', 12.5, 'EUR', 'ív', 395, '<b>Sürgős</b>', 'belső')");
    Biz(1, "BE0001", "2024-01-02", 1, {{1, 1, 10, 100}});
    Db().Exec("update bizal set rendeles = 41 where id = 1");
    TDialogScript s;
    // The dialog shows each CR as a line break.
    s.Expect(L("Rendelés száma: 40\nElküldve: 2024.01.01.\nRendelt mennyiség: 100 ív\nRendelt ár: 12,5 EUR/ív"
               "\nÁrfolyam: 395 Ft/EUR\n\nBelső: belső\nMegjegyzés: Sürgős"),
             L("OK"), TDialogScript::Exact);
    Ablak(1, 0, [](THistForm* f) {
        f->BitBtn3Click();
        // The text matches no job bag, so ticking the box must empty the list, and the clear
        // button must bring the line back.
        f->ed_szurestaskara->setText(L("nincs-ilyen"));
        f->cb_szurestaskara->setChecked(true);
        EXPECT_TRUE(f->Hist->IsEmpty());
        f->b_szurestaskara_torlesClick();
        EXPECT_FALSE(f->Hist->IsEmpty());
    }, s);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

TEST_F(Tortenet237, CallersReachTheHistory)
{
    // Has to run first: the callback in CikkekAkciok is checked and called further down.
    StockItemsInit::Initialization();
    Biz(1, "BE0001", "2024-01-02", 1, {{1, 1, 10, 100}});
    TDialogScript s;
    int cikk = 0;
    // The code is read while the form is open, and returning mrCancel ends the modal window so
    // that the caller gets control back.
    s.ExpectForm(L("THistForm"), [&cikk](TForm* f) {
        cikk = qobject_cast<THistForm*>(f)->FCikk_Kod;
        return mrCancel;
    });
    CikkKer::CikkTortenet(1);
    EXPECT_EQ(cikk, 1);
    // Reset so that the second check cannot pass on the value left by the first call.
    cikk = 0;
    s.ExpectForm(L("THistForm"), [&cikk](TForm* f) {
        cikk = qobject_cast<THistForm*>(f)->FCikk_Kod;
        EXPECT_EQ(qobject_cast<THistForm*>(f)->AktBizal(), 1);
        return mrCancel;
    });
    // Stops the test before an empty callback would be called.
    ASSERT_TRUE(CikkekAkciok::Cikk_Tortenet_Megnyitas);
    CikkekAkciok::Cikk_Tortenet_Megnyitas(1, 1);
    EXPECT_EQ(cikk, 1);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

TEST_F(Tortenet237, PngOfTheWindow)
{
    Biz(1, "BE0001", "2024-01-02", 1, {{1, 1, 10, 100}});
    Biz(2, "KI0001", "2024-01-03", 2, {{2, 1, 4, 0}});
    Biz(3, "BE0002", "2024-01-04", 1, {{3, 1, 10, 130}});
    Halmozo::Cikk_Halmozas_Futtatas(1, EncodeDate(2000, 1, 1));
    const QString path = QCoreApplication::applicationDirPath() + L("/screenshots/hist.png");
    QDir().mkpath(QFileInfo(path).path());
    // An old picture is removed, otherwise the size check could pass on the file of an earlier
    // run.
    QFile::remove(path);
    TDialogScript s;
    Ablak(1, 0, [&path](THistForm* f) { EXPECT_TRUE(f->grab().save(path)); }, s);
    EXPECT_TRUE(QFileInfo(path).size() > 0);
}

TEST_F(Tortenet431, MenusOfTheRollLabelInstallation)
{
    TDialogScript s;
    Ablak(1, 0, [](THistForm* f) {
        for (QAction* a : {f->men_biz_datum_modositas, f->men_biz_napon_beluli_sorrend, f->men_biz_partner_mod,
                           f->men_ktghely, f->men_bev_biz_teljes_storno, f->men_biz_reszleges_storno})
            EXPECT_TRUE(a->isVisible()) << a->text().toStdString();
        // isHidden() looks at the button's own state, while isVisible() would also depend on its
        // parents being shown.
        EXPECT_FALSE(f->btnBevetStorno->isHidden());
    }, s);
    // The rights are taken away between two windows, and the second form is newly created. Without
    // them the date, partner and reversal menus disappear, while the cost centre menu is only
    // required to be disabled.
    TervixJogok::FelhasznaloJogai() = {};
    Ablak(1, 0, [](THistForm* f) {
        for (QAction* a : {f->men_biz_datum_modositas, f->men_biz_partner_mod, f->men_bev_biz_teljes_storno})
            EXPECT_FALSE(a->isVisible()) << a->text().toStdString();
        EXPECT_FALSE(f->men_ktghely->isEnabled());
    }, s);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

// Answers the value dialog with a date / an integer / a lookup key.
std::function<TModalResult(TForm*)> Datum(const QDate& D)
{
    // The date is captured by value because the handler runs later, when the dialog opens. The OK
    // handler is called as a click would call it, and the result it sets is passed on to the
    // script.
    return [D](TForm* f) {
        auto* d = qobject_cast<Tfrm_GetValue*>(f);
        d->d_datum->SetDate(D);
        d->b_OKClick(nullptr);
        return d->ModalResult();
    };
}
std::function<TModalResult(TForm*)> Egesz(int V)
{
    return [V](TForm* f) {
        auto* d = qobject_cast<Tfrm_GetValue*>(f);
        d->spe_int->SetEditingText(QString::number(V));
        d->b_OKClick(nullptr);
        return d->ModalResult();
    };
}

TEST_F(Tortenet431, DateChangeReaccumulatesAndKeepsTheInvariants)
{
    TDialogScript s;
    // Later: purchase BE0001 moves behind the issue (the issue then runs
    // short); earlier: purchase BE0002 moves before the issue.
    s.ExpectForm(L("Tfrm_GetValue"), Datum(QDate(2024, 3, 3)));
    // Without Exact a part of the message is enough, so only the voucher number and the new date
    // are fixed here.
    s.Expect(L("Mindezek figyelembe vételével módosítja a bizonylat (BE0001) dátumot erre: 2024.03.03.?"), L("Igen"));
    s.ExpectForm(L("Tfrm_GetValue"), Datum(QDate(2024, 3, 1)));
    s.Expect(L("(BE0002) dátumot erre: 2024.03.01.?"), L("Igen"));
    Ablak(1, 1, [](THistForm* f) {
        f->men_biz_datum_modositasClick();
        // The change re-accumulates and reloads the history, and the cursor has to stay on the
        // changed line although its place in the order moved.
        EXPECT_EQ(f->AktBizal(), 1);
        EXPECT_EQ(f->Hist->FieldByName(L("hnegamennyiseg"))->AsString(), QString());
        ASSERT_TRUE(f->Hist->Locate(L("id"), 2));
        EXPECT_EQ(f->Hist->FieldByName(L("hnegamennyiseg"))->AsFloat(), -4);
        ASSERT_TRUE(f->Hist->Locate(L("id"), 3));
        f->men_biz_datum_modositasClick();
    }, s);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(Db().QueryRows("select kod || ' ' || datum::date from bizfo where kod in (1, 3) order by kod"),
              (QStringList{"1 2024-03-03", "3 2024-03-01"}));
    // BE0002 first now: the issue goes at its price, BE0001 averages in after.
    EXPECT_EQ(Halmozott(1),
              (QStringList{"1 16 111.25 100", "2 6 130 130", "3 10 130 130", "4 18 116.6667 160"}));
    // Called after the row check because it rewrites the figures. They come from 6 × 130 + 10 ×
    // 100 = 1780, over 16 = 111.25, then 1780 + 2 × 160 = 2100, over 18 = 116.6667.
    Kovetkezetes(1);
    EXPECT_EQ(Naplo(), (QStringList{L("950|BIZ_DATUM_MOD|1|Eredeti dátum: 2024-03-01\r\nÚj dátum: 2024-03-03\r\n"
                                      "Biz. szám: BE0001"),
                                    L("950|BIZ_DATUM_MOD|3|Eredeti dátum: 2024-03-04\r\nÚj dátum: 2024-03-01\r\n"
                                      "Biz. szám: BE0002")}));
}

TEST_F(Tortenet431, DateChangeChecks)
{
    TDialogScript s;
    // The same day at another time of day is no change; a posted voucher
    // and a reversed one are refused; a closed period stops the change.
    s.ExpectForm(L("Tfrm_GetValue"), Datum(QDate(2024, 3, 1)));
    // Only one value dialog is queued for four attempts: the posted, reversed and closed-period
    // refusals must come before a date is asked for.
    s.Expect(L("Nincs mit módosítani!"), L("OK"), TDialogScript::Exact);
    s.Expect(L("A bizonylat típusa nem normál, így nem módosítható!"), L("OK"), TDialogScript::Exact);
    s.Expect(L("Lezárt időszak, 2024.03.03-nál korábbi bizonylat nem módosítható!"), L("OK"), TDialogScript::Exact);
    Ablak(1, 1, [](THistForm* f) {
        f->men_biz_datum_modositasClick();
        int posted = 0;
        // Refuses any voucher and counts the calls, so posted == 1 shows that the check was asked
        // exactly once.
        InterfacesHooks.BizonylatFeladvaTiltasProc = [&posted](int) { return ++posted > 0; };
        f->men_biz_datum_modositasClick();
        EXPECT_EQ(posted, 1);
        InterfacesHooks.BizonylatFeladvaTiltasProc = nullptr;
        // Changed in the table behind the open window, so the refusal has to come from the
        // voucher's present state. It is set back to 0 below, or this refusal would hide the
        // closed-period one.
        Db().Exec("update bizfo set bfo_tipus = 1 where kod = 1");
        f->men_biz_datum_modositasClick();
        Db().Exec("update bizfo set bfo_tipus = 0 where kod = 1");
        // The closing day is later than the voucher's day, 03-01, so the voucher falls into the
        // closed period.
        GlobalOpcioTabla()->WriteDate(L("KESZLETLEZARAS"), EncodeDate(2024, 3, 3));
        f->men_biz_datum_modositasClick();
    }, s);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(Naplo(), QStringList());
}

TEST_F(Tortenet431, InDayOrderWritesLogsAndReaccumulates)
{
    // The issue of 03-02 moved onto 03-01 before the purchase: order 0 puts
    // it first, the running quantity goes below zero.
    Db().Exec("update bizfo set datum = '2024-03-01' where kod = 2");
    // The date was changed by SQL, which leaves the old running figures in place; the window must
    // start from correct ones.
    Halmozo::Cikk_Halmozas_Futtatas(1, EncodeDate(2000, 1, 1));
    TDialogScript s;
    // Checks the offered value before answering: the voucher was inserted without an in-day order
    // and the dialog shows 100. The answer itself is left to Egesz(0).
    s.ExpectForm(L("Tfrm_GetValue"), [](TForm* f) {
        auto* d = qobject_cast<Tfrm_GetValue*>(f);
        EXPECT_EQ(d->spe_int->Value(), 100);
        return Egesz(0)(f);
    });
    s.Expect(L("A sorrend módosítása negatívba viheti a halmozott készletet.\r\nMindezek figyelembe vételével "
               "módosítja a bizonylat (KI0001) sorrendjét?"),
             L("Igen"));
    s.Expect(L("Sikeres módosítás!"), L("OK"), TDialogScript::Exact);
    Ablak(1, 2, [](THistForm* f) { f->men_biz_napon_beluli_sorrendClick(); }, s);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    // Zero must be stored as a real order and not be taken for an empty entry. With the issue
    // first, the stock runs from 0 to -4, which is the mark checked next.
    EXPECT_EQ(Db().QueryValue("select bfo_halmozas_sorrend from bizfo where kod = 2"), "0");
    EXPECT_EQ(Db().QueryValue("select hnegamennyiseg from bizal where id = 2"), "-4");
    Kovetkezetes(1);
    EXPECT_EQ(Naplo(), QStringList{L("950|BIZ_SORREND_MOD|2|Eredeti sorrend: 100\r\nÚj sorrend: 0\r\nBiz. szám: KI0001")});
}

std::function<TModalResult(TForm*)> PartnerValasztas(int Kod)
{
    return [Kod](TForm* Form) {
        auto* p = qobject_cast<TPartnerForm*>(Form);
        // The register opens on the voucher's partner; another is searched for.
        p->SearchTimerTimer();
        EXPECT_TRUE(p->PartnerLista->Locate(L("code"), Kod));
        p->BitBtn1Click();
        return p->ModalResult();
    };
}

TEST_F(Tortenet431, PartnerChangeOfATwoArticleVoucher)
{
    TDialogScript s;
    // The voucher's own partner is chosen first, which must end in the message that nothing
    // changes; only the second choice writes. That is why one log item is expected for two visits.
    s.ExpectForm(L("TPartnerForm"), PartnerValasztas(501));
    s.Expect(L("Nincs mit módosítani!"), L("OK"), TDialogScript::Exact);
    s.ExpectForm(L("TPartnerForm"), PartnerValasztas(502));
    s.Expect(L("A bizonylat partner módosítása a statisztikai és könyvelési adatok változásával jár.\r\n\r\n"
               "A bizonylat több cikket érint.\r\nA partner módosítás a bizonylat fejhez kötődik, így mindegyikre "
               "vonatkozni fog!\r\n\r\nMindezek figyelembe vételével módosítja a bizonylat (BE0003) partnerét erre?"
               "\r\nKarton Zrt."),
             L("Igen"), TDialogScript::Exact);
    s.Expect(L("Sikeres módosítás! Ha van kapcsolódó bizonylat (pl. stornó),  ne felejtse"), L("OK"));
    Ablak(1, 4, [](THistForm* f) {
        f->men_biz_partner_modClick();
        f->men_biz_partner_modClick();
        EXPECT_EQ(f->AktBizal(), 4);
        EXPECT_EQ(f->Hist->FieldByName(L("PartnerNev"))->AsString(), L("Karton Zrt."));
    }, s);
    // The partner register is released separately from the history window, so that it does not
    // stay around for the next test.
    Partner::PartnerFormFelszabaditas();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(Naplo(), QStringList{L("950|BIZ_PARTNER_MOD|4|Eredeti ID: 501\r\nEredeti név: Papír Kft.\r\nÚj ID: 502\r\n"
                                     "Új név: Karton Zrt.\r\nBiz. szám: BE0003")});
}

std::function<TModalResult(TForm*)> Ktghely(const QVariant& Kod)
{
    return [Kod](TForm* f) {
        auto* d = qobject_cast<Tfrm_GetValue*>(f);
        d->lu_lookup->SetEditValue(Kod);
        d->b_OKClick(nullptr);
        return d->ModalResult();
    };
}

// The cost centre is changed as the partner: a posted voucher and a closed
// period are refused, the write and its log item are one transaction.
TEST_F(Tortenet431, CostCentreChangeIsCheckedLoggedAndTransactional)
{
    // Five attempts but only three value dialogs: the first sets 7, the second repeats it, the
    // third fails in the database. The posted and closed-period attempts are refused before a
    // value is asked for.
    TDialogScript s;
    s.ExpectForm(L("Tfrm_GetValue"), Ktghely(7));
    s.ExpectForm(L("Tfrm_GetValue"), Ktghely(7));
    s.Expect(L("Nincs mit módosítani!"), L("OK"), TDialogScript::Exact);
    s.ExpectForm(L("Tfrm_GetValue"), Ktghely(8));
    s.Expect(L("Lezárt időszak, 2024.03.03 dátumnál korábbi bizonylat nem módosítható/készíthető!"), L("OK"),
             TDialogScript::Exact);
    Ablak(1, 1, [](THistForm* f) {
        f->men_ktghelyClick();
        EXPECT_EQ(f->Hist->FieldByName(L("ktghely_nev"))->AsString(), L("Nyomda"));
        f->men_ktghelyClick();
        // A failing write leaves neither the change nor its log item.
        Db().Exec("create function tiltott() returns trigger language plpgsql as"
                  " $$ begin raise exception 'tiltott'; end $$;"
                  "create trigger tr_tiltott before update of ktghely on bizfo for each row execute function tiltott()");
        // value_or covers the case that nothing was raised: the empty text then fails the check
        // instead of breaking the test.
        EXPECT_TRUE(tvxtest::RaisedMessage([f] { f->men_ktghelyClick(); }).value_or(QString()).contains(L("tiltott")));
        // Emptying the tables between tests does not remove triggers or functions, so both are
        // dropped here; otherwise the next cost centre change would fail too.
        Db().Exec("drop trigger tr_tiltott on bizfo; drop function tiltott()");
        int posted = 0;
        InterfacesHooks.BizonylatFeladvaTiltasProc = [&posted](int) { return ++posted > 0; };
        f->men_ktghelyClick();
        EXPECT_EQ(posted, 1);
        InterfacesHooks.BizonylatFeladvaTiltasProc = nullptr;
        GlobalOpcioTabla()->WriteDate(L("KESZLETLEZARAS"), EncodeDate(2024, 3, 3));
        f->men_ktghelyClick();
    }, s);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    // Still the value of the first attempt: neither the failed write nor the refusals changed it.
    // The single log item below has an empty original because the voucher was inserted without a
    // cost centre.
    EXPECT_EQ(Db().QueryValue("select ktghely from bizfo where kod = 1"), "7");
    EXPECT_EQ(Naplo(), QStringList{L("950|BIZ_KTGHELY_MOD|1|Eredeti ID: \r\nEredeti név: \r\nÚj ID: 7\r\n"
                                     "Új név: Nyomda\r\nBiz. szám: BE0001")});
}

TEST_F(Tortenet431, AReversalVoucherIsNotReversedAgain)
{
    // Set before the window opens. Full and partial reversal each have to refuse the voucher, so
    // the same message is queued twice.
    Db().Exec("update bizfo set bfo_tipus = 2 where kod = 3");
    TDialogScript s;
    s.Expect(L("Az adott bizonylat típusa már stornó/zott!"), L("OK"), TDialogScript::Exact);
    s.Expect(L("Az adott bizonylat típusa már stornó/zott!"), L("OK"), TDialogScript::Exact);
    Ablak(1, 3, [](THistForm* f) {
        f->men_bev_biz_teljes_stornoClick();
        f->men_biz_reszleges_stornoClick();
    }, s);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

}  // namespace

}  // namespace test_hist
