// The rubber-stamp items, price groups and stock on the test server: the items'
// tab-separated export (golden file), a new item by its name, the active
// filter and search, the purchase price carried into the price groups; a
// group's prices changed by a ratio (bands too, bound values, a failure at
// every statement), a group copied with "*", and a new price row whose
// dialog is cancelled leaving nothing behind; stamp vouchers with their
// signs and stock below zero, the stock rows' delete and duplicate guards.
#include "finishedgoods/belyegzocikkekform.h"
#include "finishedgoods/finishedgoodsinit.h"
#include "finishedgoods/partnerkeszletform.h"
#include "finishedgoods/pkhistform.h"
#include "finishedgoods/stampbizonylatform.h"
#include "finishedgoods/ujpkform.h"
#include "finishedgoods/stampegyediarform.h"
#include "finishedgoods/stampujegyediarform.h"
#include "tests/stock/keszletinvariansok.h"

#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "hooks/finishedgoodshooks.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "platform/gui/dialogs.h"
#include "tests/support/businesssuite.h"
#include "tests/support/golden.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include "platform/core/utf8.h"

namespace test_belyegzo {

namespace {

// The rows are inserted once and shared by all tests of the suite, so a test that changes them
// puts the old values back at its end. A test that stops early on an ASSERT skips that step and
// can make later ones fail.
class Belyegzok : public tvxtest::BusinessSuite {
public:
    static void SetUpTestSuite()
    {
        tvxtest::BusinessSuite::SetUpTestSuite();
        // The seeded rows use kod 1 to 3 and the sequences are set to 10, so rows made by the
        // tests start at 11 and can be found and deleted by "kod > 10". Price row 1 has bands, row
        // 2 its own purchase price; row 3 belongs to the other group and has a band although its
        // savos is false. Stock rows 1 and 2 are partner 77's, row 3 is under partner -1.
        Conn()->ExecSQL(
            L("insert into taskateg (kod, nev) values (3, 'Bélyegző');"
              "insert into stampcikk (kod, cikkszam, nev, ar, bear, rendelni, teljesar, kateg, vtsz, afa, aktiv, cm2)"
              " values (1, 'B-40', 'Bélyegző 40', 1000, 400, true, false, 3, '4906', 27, true, 12.5),"
              " (2, 'P-10', 'Párna kék', 350, 120, false, true, null, null, null, true, null),"
              " (3, 'R-01', 'Régi gumi', 90, 30, true, false, null, null, null, false, null);"
              "select setval('stampcikk_kod_seq', 10);"
              "insert into tervixszotar (kod, szuro, nev) values (901, 'parcikkcsoport', 'Viszonteladó'),"
              " (902, 'parcikkcsoport', 'Végfelhasználó');"
              "insert into parcikk (kod, partner, cikk, ar, beszar, egyedi_beszar, savos) values"
              " (1, 901, 1, 1000, 400, false, true), (2, 901, 2, 333.33, 120, true, false),"
              " (3, 902, 1, 950, 400, false, false);"
              "select setval('parcikk_kod_seq', 10);"
              "insert into parcikksav (kod, db, ar) values (1, 1, 500), (1, 10, 450), (3, 1, 800);"
              "insert into belyegzokeszlet (kod, partner, cikk, db) values (1, 77, 1, 20), (2, 77, 2, 0),"
              " (3, -1, 1, 4);"
              "select setval('belyegzokeszlet_kod_seq', 10)"));
    }

protected:
    // Runs a select and flattens the result for comparison: a space between fields, "; " between
    // rows, an empty text for no rows. Values are in display form, so booleans read T or F and
    // decimals have a comma. A select of several rows needs an order by to compare reliably.
    static QString Sorok(const QString& Sql)
    {
        std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, Sql));
        q->Open();
        QStringList r;
        for (; !q->Eof(); q->Next()) {
            QStringList s;
            for (int i = 0; i < q->FieldCount(); ++i)
                s << q->Fields()[i]->AsString();
            r << s.join(L(" "));
        }
        return r.join(L("; "));
    }
};

// The file is read without the Text flag, so its bytes reach the comparison unconverted. The
// content comes from the shared item rows, so an item left changed by another test shows up here.
TEST_F(Belyegzok, ItemExportWritesEveryValueFollowedByATab)
{
    QTemporaryDir dir;
    const QString fajl = dir.filePath(L("cikkek.txt"));
    BelyegzoCikkek::CikktorzsExport(fajl);
    QFile f(fajl);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    tvxtest::ExpectGolden(L("tests/finishedgoods/golden/stampcikkek.txt"), f.readAll());
}

TEST_F(Belyegzok, RegisterFiltersSearchesAndKeepsOnlyNamedNewItems)
{
    std::unique_ptr<TBelyegzoCikkekForm> f(CreateForm<TBelyegzoCikkekForm>(nullptr));
    f->show();
    EXPECT_EQ(f->qCikk->RecordCount(), 2) << "the inactive item is filtered out";
    ASSERT_TRUE(f->qCikk->Locate(L("kod"), 1, {}));
    EXPECT_EQ(f->qCikk->FBN(L("ar"))->DisplayText(), L("1 000,00")) << "prices shown with thousands and decimals";
    EXPECT_EQ(f->qCikk->FBN(L("bear"))->DisplayText(), L("400,00"));
    // Index 1 makes the search go by name: "párna" finds "Párna kék", whatever the case of the
    // first letter.
    f->cbKeresesMod->setCurrentIndex(1);
    f->edKereses->setText(L("párna"));
    EXPECT_EQ(f->qCikk->FBN(L("cikkszam"))->AsString(), L("P-10"));
    f->edKereses->setText(L("régi"));
    EXPECT_EQ(f->qCikk->FBN(L("cikkszam"))->AsString(), L("P-10")) << "an inactive item is not found";
    // In Qt setChecked does not emit clicked, so the handler is called by hand to apply the new
    // filter.
    f->chAktiv->setChecked(false);
    f->chAktivClick();
    // A shorter text than before, because QLineEdit emits no textChanged when it is given the text
    // it already holds.
    f->edKereses->setText(L("rég"));
    EXPECT_EQ(f->qCikk->FBN(L("cikkszam"))->AsString(), L("R-01"));

    // Dialog answers are queued before the click that opens the dialog, since the click returns
    // after the dialog has closed. The first new item is cancelled and the count stays at the
    // three seeded items.
    TDialogScript s;
    s.ExpectForm(L("TMTetelForm"), L("Mégsem"));
    f->btnUjCikkClick();
    EXPECT_EQ(Conn()->QueryValue(L("select count(*) from stampcikk")).toInt(), 3);
    // The callback runs while the dialog is open and writes the name into the new record of the
    // form's own dataset; OK then keeps the row. The check below also shows that rendelni and
    // aktiv are true without being set here.
    s.ExpectForm(L("TMTetelForm"), [&](TForm*) {
        f->qCikk->FBN(L("nev"))->SetAsString(L("Dátumbélyegző"));
        return mrOk;
    });
    f->btnUjCikkClick();
    EXPECT_EQ(Sorok(L("select nev, rendelni, aktiv from stampcikk where kod > 10")), L("Dátumbélyegző T T"));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    f->hide();
    Conn()->ExecSQL(L("delete from stampcikk where kod > 10"));
}

// Item 1 has price rows 1 and 3, neither with a purchase price of its own, so the message counts 2
// places. Row 2, of item 2, has egyedi_beszar set and keeps 120.
TEST_F(Belyegzok, PurchasePriceReachesOnlyRowsWithoutTheirOwn)
{
    std::unique_ptr<TBelyegzoCikkekForm> f(CreateForm<TBelyegzoCikkekForm>(nullptr));
    f->show();
    ASSERT_TRUE(f->qCikk->Locate(L("kod"), 1, {}));
    f->qCikk->Edit();
    f->qCikk->FBN(L("bear"))->SetAsFloat(420);
    TDialogScript s;
    s.Expect(L("2 helyen a cégcsoport árakban átjavításra került a beszerzési ár."), L("OK"), TDialogScript::Exact);
    // Called while the record is still being edited: the 420 that reaches the price rows has not
    // been posted yet.
    f->edBearExit();
    // Item 2's only row keeps its own price: no row, no message.
    f->qCikk->Post();
    ASSERT_TRUE(f->qCikk->Locate(L("kod"), 2, {}));
    f->edBearExit();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(Sorok(L("select kod, beszar from parcikk order by kod")), L("1 420; 2 120; 3 420"));
    f->hide();
    Conn()->ExecSQL(L("update parcikk set beszar = 400 where cikk = 1; update stampcikk set bear = 400 where kod = 1"));
}

TEST_F(Belyegzok, GroupPricesChangeByARatioWithTheirBands)
{
    std::unique_ptr<TStampEgyediArForm> f(CreateForm<TStampEgyediArForm>(nullptr));
    ASSERT_TRUE(f->qCsoport->Locate(L("kod"), 901, {}));
    TDialogScript s;
    // Queues one answer to the ratio prompt, which must open with 100,00. The inner lambda copies
    // the pointer because it runs after this one has returned; the string literals it points to
    // outlive both.
    const auto arany = [&](const char* Szoveg) {
        s.ExpectForm(L("TInputQueryForm"), [Szoveg](TForm* w) {
            QLineEdit* e = w->findChild<QLineEdit*>(L("Edit"));
            EXPECT_EQ(e->text(), L("100,00"));
            e->setText(L(Szoveg));
            return mrOk;
        });
    };
    // 100 would change nothing, and zero or less is no usable ratio. Each is refused with the
    // message; that no price moved shows in the next step, which still starts from 1000.
    for (const char* rossz : {"100", "0", "-5"}) {
        arany(rossz);
        s.Expect(L("Az arányszám nem lehet 100 és 0-nál nagyobbnak kell lennie."), L("OK"), TDialogScript::Exact);
        f->btnCsopArakClick();
    }
    // 110 percent: 1000 becomes 1100, and 333.33 becomes 366.663, stored as 366,66. The bands of
    // price row 1 go from 500 and 450 to 550 and 495, while group 902 keeps its 950 and its band
    // of 800.
    arany("110");
    f->btnCsopArakClick();
    EXPECT_EQ(Sorok(L("select kod, ar from parcikk order by kod")), L("1 1100; 2 366,66; 3 950"));
    EXPECT_EQ(Sorok(L("select kod, db, ar from parcikksav order by id")), L("1 1 550; 1 10 495; 3 1 800"))
        << "the bands of the group's banded rows only";
    // The ratio is typed with a decimal comma and works on the stored, already rounded prices:
    // 1100 × 0.955 = 1050.5, and 366.66 × 0.955 = 350.1603, kept as 350,16.
    arany("95,5");
    f->btnCsopArakClick();
    EXPECT_EQ(Sorok(L("select kod, ar from parcikk order by kod")), L("1 1050,5; 2 350,16; 3 950"));
    EXPECT_EQ(f->qArak->RecordCount(), 2);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    // The old prices are written back as fixed values, since an inverse ratio would not undo the
    // rounding.
    Conn()->ExecSQL(L("update parcikk set ar = 1000 where kod = 1; update parcikk set ar = 333.33 where kod = 2;"
                      " update parcikksav set ar = 500 where db = 1 and kod = 1; update parcikksav set ar = 450"
                      " where db = 10"));
}

TEST_F(Belyegzok, AFailureAtEveryStatementLeavesEveryTable)
{
    EXPECT_GT(keszletinvariansok::HibaMindenUtasitasnal(Conn(),
                                                        [] {
                                                            StampArak::CsoportArakModositasa(901, 110);
                                                            return true;
                                                        }),
              2);
    // The price change went through in the end, so the seeded prices must be restored before the
    // group is copied; the copy is checked against 1000 and 333,33.
    Conn()->ExecSQL(L("update parcikk set ar = 1000 where kod = 1; update parcikk set ar = 333.33 where kod = 2;"
                      " update parcikksav set ar = 500 where db = 1 and kod = 1; update parcikksav set ar = 450"
                      " where db = 10"));
    // Captured by reference and assigned when CsoportMasolas returns, so it ends up holding the
    // kod of the finished copy, which the checks and the clean-up below use.
    int uj = 0;
    EXPECT_GT(keszletinvariansok::HibaMindenUtasitasnal(Conn(),
                                                        [&] {
                                                            uj = StampArak::CsoportMasolas(901);
                                                            return true;
                                                        }),
              2);
    EXPECT_EQ(Sorok(L("select nev from tervixszotar where kod = ") + QString::number(uj)), L("Viszonteladó*"));
    EXPECT_EQ(Sorok(L("select cikk, ar, beszar, egyedi_beszar from parcikk where partner = ") + QString::number(uj) +
                    L(" order by cikk")),
              L("1 1000 400 F; 2 333,33 120 T"));
    EXPECT_EQ(Sorok(L("select count(*) from parcikksav s join parcikk p on p.kod = s.kod where p.partner = ") +
                    QString::number(uj)),
              L("0"))
        << "bands are not copied";
    Conn()->ExecSQL(L("delete from parcikk where partner = $1"), {uj});
    Conn()->ExecSQL(L("delete from tervixszotar where kod = $1"), {uj});
}

TEST_F(Belyegzok, HtmlExportsWriteTheRowsOfTheGroupAndOfTheStock)
{
    QTemporaryDir dir;
    // EXPECT and not ASSERT, because a failing gtest ASSERT does a plain return, which a lambda
    // returning the bytes cannot contain.
    const auto olvas = [](const QString& Fajl) {
        QFile f(Fajl);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << Fajl.toStdString();
        return f.readAll();
    };
    TDialogScript s;
    std::unique_ptr<TStampEgyediArForm> a(CreateForm<TStampEgyediArForm>(nullptr));
    ASSERT_TRUE(a->qCsoport->Locate(L("kod"), 901, {}));
    s.ExpectFile(TDialogKind::SaveFile, L("Exportálás"), dir.filePath(L("arak.html")));
    a->btnExportClick();
    const QByteArray arak = olvas(dir.filePath(L("arak.html")));
    EXPECT_EQ(arak.count("<TR>"), 2) << "one line per price row of the group";
    // The escapes are the windows-1250 bytes for é, ő and á. A hex escape runs on through any
    // following hex digits, so a text where a digit or a letter from a to f comes next needs the
    // literal split there.
    EXPECT_TRUE(arak.contains("<TD>B\xe9lyegz\xf5 40</TD>") && arak.contains("<TD>P\xe1rna k\xe9k</TD>"))
        << "in the page's windows-1250";

    std::unique_ptr<TPartnerKeszletForm> k(CreateForm<TPartnerKeszletForm>(nullptr));
    // The list has to be loaded for the partner before the export. Partner 77 has two stock rows,
    // hence two table rows; the third stock row, of partner -1, stays out.
    k->Betoltes(77);
    s.ExpectFile(TDialogKind::SaveFile, L("Exportálás"), dir.filePath(L("keszlet.html")));
    k->btnExportClick();
    const QByteArray keszlet = olvas(dir.filePath(L("keszlet.html")));
    EXPECT_EQ(keszlet.count("<TR>"), 2);
    EXPECT_TRUE(keszlet.contains("<TD>B-40</TD>") && keszlet.contains("<TD>P-10</TD>"));
    s.ExpectFile(TDialogKind::SaveFile, L("Exportálás"), QString());
    k->btnExportClick();
    EXPECT_FALSE(QFile::exists(dir.filePath(L("export.html")))) << "a cancelled dialog writes nothing";
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

TEST_F(Belyegzok, ACancelledNewPriceLeavesNoRowAndOkKeepsIt)
{
    FinishedGoodsInit::Initialization();
    std::unique_ptr<TStampEgyediArForm> f(CreateForm<TStampEgyediArForm>(nullptr));
    ASSERT_TRUE(f->qCsoport->Locate(L("kod"), 902, {}));
    TDialogScript s;
    // Queues the answer to the item list, which serves as the picker here: the callback moves its
    // cursor to the wanted item and OK hands that item on.
    const auto cikk = [&](int Kod) {
        s.ExpectForm(L("TBelyegzoCikkekForm"), [Kod](TForm* w) {
            EXPECT_TRUE(qobject_cast<TBelyegzoCikkekForm*>(w)->qCikk->Locate(L("kod"), Kod, {}));
            return mrOk;
        });
    };
    // One click opens two windows, first the item list and then the price dialog, so the answers
    // are queued in that order.
    cikk(2);
    s.ExpectForm(L("TStampUjEgyediArForm"), [](TForm* w) {
        auto* d = qobject_cast<TStampUjEgyediArForm*>(w);
        EXPECT_FALSE(d->edBeszar->isEnabled()) << "the purchase price is the item's";
        // 120 is item 2's bear, already filled in when the dialog opens. With the edit disabled,
        // the row saved in the second round has the same 120.
        EXPECT_EQ(d->dsArak->DataSet()->FieldByName(L("beszar"))->AsInteger(), 120);
        return mrCancel;
    });
    f->btnUjCikkClick();
    // Cancelling the second dialog leaves group 902 with its one seeded row, although an item had
    // been picked.
    EXPECT_EQ(Sorok(L("select count(*) from parcikk where partner = 902")), L("1"));
    cikk(2);
    s.ExpectForm(L("TStampUjEgyediArForm"), [](TForm* w) {
        qobject_cast<TStampUjEgyediArForm*>(w)->dsArak->DataSet()->FieldByName(L("ar"))->SetAsFloat(310);
        return mrOk;
    });
    f->btnUjCikkClick();
    EXPECT_EQ(Sorok(L("select cikk, ar, beszar from parcikk where partner = 902 order by cikk")),
              L("1 950 400; 2 310 120"));
    // After OK the price list stands on the new row, not on the first one.
    EXPECT_EQ(f->qArak->FBN(L("cikknev"))->AsString(), L("Párna kék"));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    Conn()->ExecSQL(L("delete from parcikk where partner = 902 and cikk = 2"));
    // The partner register's button reaches the window.
    s.ExpectForm(L("TStampEgyediArForm"), L("Bezárás"));
    FinishedGoodsHooks.BelyegzoArlistakProc();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

// Over random vouchers of both kinds (several lines on one stock row, zero
// and large counts), the lines and the stock by one statement each equal the
// statements per line.
TEST_F(Belyegzok, VoucherLinesByOneStatementEqualTheStatementsPerLine)
{
    // The fixed seed gives the same vouchers on each run. The C++ standard fixes the output of
    // mt19937 but not that of its distributions, so the numbers are cut to 0..n-1 by a plain
    // remainder.
    std::mt19937 g(11919);
    const auto v = [&g](int n) { return int(g() % unsigned(n)); };
    // Puts all vouchers with their lines, and all the stock, into one text for comparison. The
    // voucher's kod serves for ordering and is not printed: PostgreSQL does not give back sequence
    // numbers on a rollback, so the two ways of saving get different ones.
    const QString allapot = L("select concat_ws(' | ', (select string_agg(concat_ws(':', b.partner, b.nev, b.tipus,"
                              " (select string_agg(concat_ws('/', a.cikkkod, a.cikk, a.db), ',' order by a.id) from"
                              " stampbizal a where a.kod = b.kod)), ';' order by b.kod) from stampbizfo b), (select"
                              " string_agg(kod || '=' || db, ',' order by kod) from belyegzokeszlet))");
    // Saved vouchers stay until the end of the test, so each round starts from the stock left by
    // the one before and compares the whole history again.
    for (int kor = 0; kor < 10; ++kor) {
        SCOPED_TRACE(kor);
        const QString nev = v(2) == 0 ? L("Bevételezés") : L("Felhasználás");
        QList<StampKeszlet::TBizonylatSor> sorok;
        // Zero to six lines, so a head without lines occurs too. With three stock rows to choose
        // from, lines often share one, and their quantities must add up; a PostgreSQL update
        // joined to the lines would apply just one matching line per stock row.
        for (int i = 0, n = v(7); i < n; ++i) {
            // k is the stock row. As in the seeded data, row 2 holds item 2 and rows 1 and 3 hold
            // item 1. One draw in four forces a quantity of zero.
            const int k = 1 + v(3);
            sorok.append({k, k == 2 ? 2 : 1, v(4) == 0 ? 0 : v(500)});
        }
        QString vart;
        {
            // The statements per line, rolled back.
            TPgTransaction tr(Conn());
            const int tipus = StampKeszlet::Tipus(nev);
            const int kod = Conn()
                                ->QueryValue(L("insert into stampbizfo (partner, datum, userkod, nev, megjegyzes, tipus)"
                                               " values (77, current_date, $1, $2, 'x', $3) returning kod"),
                                             {TervixCommonTools::AktUserKod, nev, tipus})
                                .toInt();
            for (const StampKeszlet::TBizonylatSor& s : sorok) {
                Conn()->ExecSQL(L("insert into stampbizal (kod, cikkkod, cikk, db) values ($1, $2, $3, $4)"),
                                {kod, s.CikkKod, s.Cikk, tipus * s.Db});
                Conn()->ExecSQL(L("update belyegzokeszlet set db = db + $1 where kod = $2"), {tipus * s.Db, s.CikkKod});
            }
            // Read inside the transaction, before the rollback removes the voucher, so that
            // BizonylatMentes then starts from the same stock.
            vart = Conn()->QueryValue(allapot).toString();
            tr.Rollback();
        }
        StampKeszlet::BizonylatMentes(77, nev, L("x"), sorok);
        EXPECT_EQ(Conn()->QueryValue(allapot).toString(), vart);
    }
    Conn()->ExecSQL(L("delete from stampbizal; delete from stampbizfo;"
                      " update belyegzokeszlet set db = 20 where kod = 1; update belyegzokeszlet set db = 0 where kod = 2;"
                      " update belyegzokeszlet set db = 4 where kod = 3"));
}

TEST_F(Belyegzok, VouchersBookSignedLinesAndMayTakeStockBelowZero)
{
    // Db is the quantity entered, Sor the signed quantity expected on the line, Keszlet the stock
    // expected afterwards, starting from 20.
    struct TEset {
        const char* Nev;
        int Db, Sor, Keszlet;
    };
    // Of these names Bevételezés alone adds stock; the others, the empty name included, take it
    // away. Taking 30 from 20 is booked as -10 and not refused.
    const TEset esetek[] = {
        {"Bevételezés", 5, 5, 25},
        {"Felhasználás", 5, -5, 15},
        {"Selejtezés", 5, -5, 15},
        {"", 5, -5, 15},
        {"Felhasználás", 30, -30, -10},
    };
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Nev);
        // The transaction is never committed, so each case starts again from 20 and leaves no
        // voucher behind. The reads below see the uncommitted rows.
        TPgTransaction tr(Conn());
        const int kod = StampKeszlet::BizonylatMentes(tr, 77, L(e.Nev), L("leltár"), {{1, 1, e.Db}});
        EXPECT_EQ(Sorok(L("select tipus from stampbizfo where kod = ") + QString::number(kod)), e.Sor > 0 ? L("1") : L("-1"));
        EXPECT_EQ(Sorok(L("select cikkkod, cikk, db from stampbizal where kod = ") + QString::number(kod)),
                  L("1 1 ") + QString::number(e.Sor));
        EXPECT_EQ(Sorok(L("select db from belyegzokeszlet where kod = 1")), QString::number(e.Keszlet));
    }
    EXPECT_GT(keszletinvariansok::HibaMindenUtasitasnal(Conn(),
                                                        [] {
                                                            StampKeszlet::BizonylatMentes(77, L("Felhasználás"), {},
                                                                                          {{1, 1, 2}, {2, 2, 3}});
                                                            return true;
                                                        }),
              2)
        << "the head, the lines and the stock";
    // 20 - 2 and 0 - 3: for all the failed attempts, the voucher was booked exactly once.
    EXPECT_EQ(Sorok(L("select kod, db from belyegzokeszlet where partner = 77 order by kod")), L("1 18; 2 -3"));
    Conn()->ExecSQL(L("delete from stampbizal; delete from stampbizfo;"
                      " update belyegzokeszlet set db = 20 where kod = 1; update belyegzokeszlet set db = 0 where kod = 2"));
}

TEST_F(Belyegzok, VoucherDialogAddsLinesAndRefusesAnEmptyVoucher)
{
    // The voucher form works on this form's qKeszlet. Being declared first, the list is destroyed
    // last and so outlives its user.
    std::unique_ptr<TPartnerKeszletForm> l(CreateForm<TPartnerKeszletForm>(nullptr));
    l->Betoltes(77);
    std::unique_ptr<TStampBizonylatForm> f(CreateForm<TStampBizonylatForm>(nullptr));
    f->Betoltes(77, l->qKeszlet);
    TDialogScript s;
    s.Expect(L("Üres bizonylat!"), L("OK"), TDialogScript::Exact);
    f->btnMentesClick();
    // mrNone keeps the dialog open after the refusal, so the same form can go on to take a line.
    EXPECT_EQ(f->ModalResult(), mrNone);
    // Leaving the search box completes the beginning of an article number, in either case, to the
    // full number of the matching stock item.
    f->edKereses->setText(L("p-1"));
    f->edKeresesExit();
    EXPECT_EQ(f->edKereses->text(), L("P-10"));
    f->edDb->clear();
    // Sent as key events because setText would bypass the check on typed characters; the x is
    // dropped and the 7 stays.
    for (const auto& [kulcs, szoveg] : {std::pair{Qt::Key_X, "x"}, std::pair{Qt::Key_7, "7"}}) {
        QKeyEvent e(QEvent::KeyPress, kulcs, Qt::NoModifier, QString::fromLatin1(szoveg));
        QApplication::sendEvent(f->edDb, &e);
    }
    EXPECT_EQ(f->edDb->text(), L("7")) << "the quantity takes digits only";
    f->btnFelveszClick();
    // With a line on the voucher, cancelling asks first. The answer Nem keeps the dialog and the
    // line, which is saved next.
    s.Expect(L("Valóban eldobja a bizonylatot?"), L("Nem"), TDialogScript::Exact);
    f->btnMegsemClick();
    EXPECT_EQ(f->ModalResult(), mrNone);
    // The kind is chosen after the line was added and still decides the sign: stock row 2 goes
    // from 0 to 7.
    f->cbNev->setCurrentText(L("Bevételezés"));
    f->btnMentesClick();
    EXPECT_EQ(f->ModalResult(), mrOk);
    EXPECT_EQ(Sorok(L("select db from belyegzokeszlet where kod = 2")), L("7"));
    // The list was loaded before the voucher was saved; it is refreshed with stock row 2, the row
    // whose history is opened next.
    l->Frissites(2);
    s.ExpectForm(L("TPKHistForm"), [](TForm* w) {
        auto* h = static_cast<TPKHistForm*>(w);
        EXPECT_EQ(h->qHist->RecordCount(), 1) << "the item's lines of this partner";
        EXPECT_EQ(h->qHist->FBN(L("nev"))->AsString(), L("Bevételezés"));
        EXPECT_EQ(h->qHist->FBN(L("db"))->AsInteger(), 7);
        return mrCancel;
    });
    l->btnTortenetClick();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    Conn()->ExecSQL(L("delete from stampbizal; delete from stampbizfo; update belyegzokeszlet set db = 0 where kod = 2"));
}

// Relies on the seeded stock: row 1 has 20 pieces and may not be deleted, row 2 has none and may.
TEST_F(Belyegzok, StockRowsWithStockStayAndAnItemComesOncePerPartner)
{
    std::unique_ptr<TPartnerKeszletForm> l(CreateForm<TPartnerKeszletForm>(nullptr));
    l->Betoltes(77);
    EXPECT_EQ(l->qKeszlet->RecordCount(), 2);
    TDialogScript s;
    ASSERT_TRUE(l->qKeszlet->Locate(L("kod"), 1, {}));
    s.Expect(L("A termékből van készlet, nem törölhető!"), L("OK"), TDialogScript::Exact);
    l->btnTorlesClick();
    std::unique_ptr<TUjPKForm> u(CreateForm<TUjPKForm>(nullptr));
    u->Betoltes(-1, 77);
    // Chosen by the item's kod stored as the entry's data, so the order of the list does not
    // matter.
    u->cbCikk->setCurrentIndex(u->cbCikk->findData(1));
    s.Expect(L("Létező cikk"), L("OK"), TDialogScript::Exact);
    u->btnOkClick();
    EXPECT_EQ(u->ModalResult(), mrCancel);
    // The same form is loaded again, now for partner -1. That partner has item 1 but not item 2,
    // so the item partner 77 already has is accepted here, with a stock of 0.
    u->Betoltes(-1, -1);
    u->cbCikk->setCurrentIndex(u->cbCikk->findData(2));
    u->btnOkClick();
    EXPECT_EQ(u->ModalResult(), mrOk);
    EXPECT_EQ(Sorok(L("select partner, cikk, db from belyegzokeszlet where kod = ") + QString::number(u->Kod)),
              L("-1 2 0"));
    ASSERT_TRUE(l->qKeszlet->Locate(L("kod"), 2, {}));
    s.Expect(L("Valóban törli a kijelölt sort?"), L("Igen"), TDialogScript::Exact);
    l->btnTorlesClick();
    // Row 1 survived the refused delete and row 2 is gone. The new row's kod comes from the
    // sequence, above 10, so it sorts last.
    EXPECT_EQ(Sorok(L("select kod from belyegzokeszlet order by kod")), L("1; 3; ") + QString::number(u->Kod));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    // Row 2 is put back under its old kod, given explicitly, because other tests look it up by
    // that number.
    Conn()->ExecSQL(L("insert into belyegzokeszlet (kod, partner, cikk, db) values (2, 77, 2, 0);"
                      " delete from belyegzokeszlet where kod > 10"));
}

}  // namespace

}  // namespace test_belyegzo
