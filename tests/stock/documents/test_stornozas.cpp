// Reversals of stock vouchers on the test server: the full reversal of a
// receipt brings every article and package back to where it stood, is
// worth what the receipt was, marks both vouchers and cannot be repeated;
// its refusals; a failure at any statement changes nothing; partial
// reversals are priced as the reversed lines and never take back more than
// a line held, and the full reversal after them only takes the rest.

#include "stock/documents/bevet_stornozas.h"
#include "stock/documents/bizonylat_reszleges_stornozasa.h"
#include "tests/stock/documents/dokumentumfixture.h"

#include "framework/tervixcds.h"
#include "platform/editors/dropdownedits.h"
#include "platform/gui/dialogs.h"
#include "tests/support/raised.h"

#include <gtest/gtest.h>

#include <map>

namespace test_stornozas {

namespace {

using dokumentumteszt::DokumentumSuite;
using tvxtest::RaisedMessage;

// The helpers read the database directly or drive the reversal dialogs without showing them, so a
// test can compare the state before and after a reversal. Receipts, issues, voucher values and the
// invariant check come from the base suite.
class StornozasTest : public DokumentumSuite {
protected:
    // Every article's stock and every package's quantity and state.
    static std::map<QString, QString> Allapot()
    {
        // The "cikk " and "csomag " prefixes keep an article and a package that share a kod from
        // overwriting each other in the one map.
        std::map<QString, QString> r;
        for (auto q = keszletinvariansok::Lekerdezes(QStringLiteral("select kod, raktar from cikk")); !q->Eof(); q->Next())
            r[QStringLiteral("cikk ") + q->Fields()[0]->AsString()] = QString::number(keszletinvariansok::R4(q->Fields()[1]->AsFloat()));
        // The value is quantity, slash, state. The full reversal test cuts it at the slash when
        // only the quantity matters.
        for (auto q = keszletinvariansok::Lekerdezes(QStringLiteral("select kod, mennyiseg, allapot from cikk_csomag"));
             !q->Eof(); q->Next())
            r[QStringLiteral("csomag ") + q->Fields()[0]->AsString()] =
                QString::number(keszletinvariansok::R4(q->Fields()[1]->AsFloat())) + QLatin1Char('/') + q->Fields()[2]->AsString();
        return r;
    }
    // As the tests below expect it, the type is 0 for a voucher that can still be reversed, 1 for
    // a fully reversed one and 2 for the full reversal itself.
    static int Tipus(int Bizfo) { return Ertek(QStringLiteral("select bfo_tipus from bizfo where kod = $1"), {Bizfo}).toInt(); }

    // A partial reversal of the voucher with the marked rows (index in the
    // dialog's order -> quantity); the new voucher, or the refusal.
    static std::optional<QString> Reszleges(int Bizfo, const std::map<int, double>& Jelolt, int* Uj = nullptr)
    {
        // Each call prepares a new form, so the quantities still open are read afresh from the
        // database and a refusal leaves nothing behind for the next call.
        Tfrm_Bizonylat_Reszleges_Stornozasa f;
        EXPECT_TRUE(f.Reszleges_Stornozas_Elokeszites(Bizfo));
        int i = 0;
        // The index advances in the loop header, so rows skipped by the continue are counted too.
        // A key past the last row marks nothing.
        for (f.cdsValaszthato->First(); !f.cdsValaszthato->Eof(); f.cdsValaszthato->Next(), ++i) {
            const auto j = Jelolt.find(i);
            if (j == Jelolt.end())
                continue;
            // Both fields are set between Edit and Post, so the row is marked and carries its
            // quantity before the reversal reads the data set.
            f.cdsValaszthato->Edit();
            f.cdsValaszthato->FieldByName(QStringLiteral("_val"))->SetAsBoolean(true);
            f.cdsValaszthato->FieldByName(QStringLiteral("mennyiseg"))->SetAsFloat(j->second);
            f.cdsValaszthato->Post();
        }
        // A refusal arrives as an exception whose text is returned; nullopt means the reversal
        // went through.
        const auto r = RaisedMessage([&] { f.Reszleges_Stornozas(); });
        if (Uj)
            *Uj = f.FUj_Bizfo_Kod;
        return r;
    }
    // The quantities the dialog offers by default, one for each line in the dialog's order. The
    // form is prepared and read but no reversal is started.
    static QList<double> Felajanlott(int Bizfo)
    {
        Tfrm_Bizonylat_Reszleges_Stornozasa f;
        f.Reszleges_Stornozas_Elokeszites(Bizfo);
        QList<double> r;
        for (f.cdsValaszthato->First(); !f.cdsValaszthato->Eof(); f.cdsValaszthato->Next())
            r << f.cdsValaszthato->FieldByName(QStringLiteral("mennyiseg"))->AsFloat();
        return r;
    }
};

TEST_F(StornozasTest, FullReversalBringsBackEveryArticleAndPackageAtTheReceiptsValue)
{
    Bevetelezes({{Anonim, 5, 1}});   // older stock that the reversal must not touch
    // Taken after the older stock is in and before the receipt, so this is exactly the state the
    // reversal has to restore.
    const auto elotte = Allapot();
    const int bevet = Bevetelezes({{Sarzs, 400, 12}, {Sarzs, 600, 12}, {Anonim, 10, 2}, {Anonim, 20, 3}, {Anonim, 30, 5}});
    const QList<int> ujCsomagok = Csomagjai(bevet);
    // Anonymous lines get packages too: five lines, five packages. The loop further down relies on
    // this list being complete.
    ASSERT_EQ(ujCsomagok.size(), 5);
    const double ertek = Erteke(bevet);
    // 400 * 12 + 600 * 12 = 12000 for the two batch lines, and 10 * 2, 20 * 3 and 30 * 5 for the
    // anonymous ones: 12230. Whole numbers of this size are exact in a double, so plain equality
    // will do.
    EXPECT_EQ(ertek, 12000.0 + 20 + 60 + 150);

    int storno = -1;
    {
        // The script answers the windows in the order they are listed: the form, its question,
        // then the message of success. It sits in its own block so that it is gone before the
        // second script below.
        TDialogScript s;
        s.ExpectForm(QStringLiteral("Tfrm_Bevet_Stornozas"), [](TForm* f) {
            auto* d = static_cast<Tfrm_Bevet_Stornozas*>(f);
            EXPECT_EQ(d->qTetelek->RecordCount(), 5);
            EXPECT_EQ(d->cb_mozgas->EditValue().toInt(), Storno);
            // The result is read after the click handler has run, so the form ends with whatever
            // the handler decided.
            d->b_teljes_stornoClick();
            return d->ModalResult();
        });
        s.Expect(QStringLiteral("Valóban stornózza a(z) B0042 számú bizonylatot?\r\nA művelet nem visszavonható!"),
                 QStringLiteral("Igen"), TDialogScript::Exact);
        // Given without Exact: the text stops at the S, which leaves the digits of the new
        // voucher's number open.
        s.Expect(QStringLiteral("A stornó bizonylat sikeresen elkészült, száma: S"), QStringLiteral("OK"));
        EXPECT_TRUE(Bevet_Stornozas::Bevet_Stornozas_Megnyitasa(bevet, storno));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    ASSERT_GT(storno, 0);

    // Not const, because the packages of the receipt are looked up with operator[] and then
    // erased.
    auto utana = Allapot();
    // The receipt's packages stay as rows with quantity 0, which the earlier snapshot can't
    // contain, so they are checked and taken out first. If a package were missing, operator[]
    // would give an empty string and the comparison with "0" would fail.
    for (int k : ujCsomagok) {
        EXPECT_EQ(utana[QStringLiteral("csomag %1").arg(k)].section(QLatin1Char('/'), 0, 0), QStringLiteral("0"))
            << "package " << k << " of the receipt is used up";
        utana.erase(QStringLiteral("csomag %1").arg(k));
    }
    // Comparing the whole maps also shows that no further article or package has appeared.
    EXPECT_EQ(utana, elotte);
    EXPECT_EQ(Erteke(storno), ertek) << "the reversal is worth what the receipt was";
    EXPECT_EQ(Tipus(bevet), 1);
    EXPECT_EQ(Tipus(storno), 2);
    // The full reversal points back to the receipt through this column; a partial one uses
    // another, bfo_reszstornozott_bizfo_kod.
    EXPECT_EQ(Ertek(QStringLiteral("select bfo_hivatkozott_bizfo_kod from bizfo where kod = $1"), {storno}).toInt(), bevet);
    EXPECT_EQ(Ertek(QStringLiteral("select egyeb_megjegyzes || '|' || megjegyzes from bizfo where kod = $1"), {storno})
                  .toString(),
              QStringLiteral("stornó|Stornózva: B0042"));
    Invariansok();

    // The second attempt is stopped while the form is being prepared, and by an exception rather
    // than a dialog.
    Tfrm_Bevet_Stornozas masodik;
    EXPECT_EQ(RaisedMessage([&] { masodik.Bevet_Stornozas_Elokeszites(bevet); }),
              QStringLiteral("A bizonylat típusa nem normál (stornó(zott))!"));
    TDialogScript s;
    // A voucher code that doesn't exist is answered with a message and false, not with an
    // exception.
    s.Expect(QStringLiteral("Nem létező bizonylat!"), QStringLiteral("OK"));
    EXPECT_FALSE(Bevet_Stornozas::Bevet_Stornozas_Megnyitasa(987654, storno));
}

TEST_F(StornozasTest, FullReversalRefusesUsedReservedAndShortStockWithoutWriting)
{
    // Elotte spoils the receipt after it is booked; Hiba is the exact text of the refusal that
    // must follow.
    struct Eset {
        const char* Nev;
        std::function<void(int Bevet, const QList<int>& Csomagok)> Elotte;
        QString Hiba;
    };
    // The first case takes 10 from a package of 400. In the last, 15 of the 20 received are
    // issued, which leaves the 5 of "5 < 20".
    const Eset esetek[] = {
        {"a batch package partly used",
         [](int, const QList<int>& cs) { Kiadasa(Sarzs, 10, QString::number(cs[0])); },
         QStringLiteral("Egy csomagon már kevesebb a mennyiség, mint a bevételezéskori!")},
        {"a reserved batch package",
         [](int, const QList<int>& cs) {
             // The quantity stays at 400, so this refusal can come only from the reservation.
             Conn()->ExecSQL(QStringLiteral("update cikk_csomag set szamitott_foglalas = 5 where kod = $1"), {cs[0]});
         },
         QStringLiteral("Egy csomag már le van foglalva munkához. A stornózáshoz törölni kell a foglalást!")},
        {"an anonymous article without the stock",
         [](int, const QList<int>&) { Kiadasa(Anonim, 15); },
         QStringLiteral("Az adott cikken (2251 Festék) már nincs annyi készlet, hogy kiadható legyen!\r\n5 < 20")},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.Nev);
        // The framework has already run SetUp once for the test; running it again gives each case
        // a fresh stock.
        SetUp();
        const int bevet = Bevetelezes({{Sarzs, 400, 12}, {Anonim, 20, 2}});
        e.Elotte(bevet, Csomagjai(bevet));
        // Taken after the case has done its damage, so the case's own writes don't show up as
        // differences.
        const auto elotte = keszletinvariansok::Ujjlenyomat();
        Tfrm_Bevet_Stornozas f;
        // Preparation succeeds in all three cases. The stock is checked in Teljes_Stornozas, which
        // shows the reason in a dialog and returns false.
        ASSERT_TRUE(f.Bevet_Stornozas_Elokeszites(bevet));
        TDialogScript s;
        s.Expect(e.Hiba, QStringLiteral("OK"), TDialogScript::Exact);
        EXPECT_FALSE(f.Teljes_Stornozas());
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        EXPECT_TRUE(keszletinvariansok::Eltero(elotte, keszletinvariansok::Ujjlenyomat()).isEmpty());
    }
}

TEST_F(StornozasTest, AFailureAtAnyStatementOfTheFullReversalChangesNothing)
{
    const int bevet = Bevetelezes({{Sarzs, 400, 12}, {Anonim, 20, 2}});
    // The callback builds a new form on each call, so nothing held in memory by a failed attempt
    // reaches the next one.
    const int n = keszletinvariansok::HibaMindenUtasitasnal(Conn(), [bevet] {
        Tfrm_Bevet_Stornozas f;
        return f.Bevet_Stornozas_Elokeszites(bevet) && f.Teljes_Stornozas();
    });
    // The lower bound keeps the test from passing when hardly any statement was put to the trial.
    EXPECT_GT(n, 10);
    // Type 1 shows that the reversal did go through in the end, after the failed attempts.
    EXPECT_EQ(Tipus(bevet), 1);
    Invariansok();
}

TEST_F(StornozasTest, PartialReversalsArePricedAsTheLinesAndNeverExceedThem)
{
    const int bevet = Bevetelezes({{Sarzs, 400, 12}, {Anonim, 60, 5}});
    // At these later prices the first partial reversal would be worth 150 * 20 + 25 * 9 = 3225
    // instead of 1925, so a wrong choice of price can't go unnoticed.
    Bevetelezes({{Anonim, 10, 9}, {Sarzs, 10, 20}});   // a later purchase price
    EXPECT_EQ(Felajanlott(bevet), (QList<double>{400, 60}));

    int elso = 0;
    EXPECT_EQ(Reszleges(bevet, {{0, 150}, {1, 25}}, &elso), std::nullopt);
    ASSERT_GT(elso, 0);
    // 1800 + 125 = 1925.
    EXPECT_EQ(Erteke(elso), 150 * 12 + 25 * 5) << "the lines' own prices";
    EXPECT_EQ(Ertek(QStringLiteral("select bfo_reszstornozott_bizfo_kod from bizfo where kod = $1"), {elso}).toInt(), bevet);
    // Both vouchers stay at type 0. This is what lets the receipt be reversed again, in part here
    // and in full at the end.
    EXPECT_EQ(Tipus(bevet), 0);
    EXPECT_EQ(Tipus(elso), 0);
    Invariansok();

    // 400 - 150 = 250 and 60 - 25 = 35.
    EXPECT_EQ(Felajanlott(bevet), (QList<double>{250, 35})) << "what is left of each line";
    // The limit is inclusive: with 35 left, 36 is refused and 35 is taken by the next call.
    EXPECT_EQ(Reszleges(bevet, {{1, 36}}), QStringLiteral("A mennyiség több, mint ami a tételből még stornózható (35)!"));
    EXPECT_EQ(Reszleges(bevet, {{1, 35}}), std::nullopt);
    // A line with nothing left is still listed, so row 1 remains the anonymous article and its
    // refusal names 0.
    EXPECT_EQ(Reszleges(bevet, {{1, 1}}), QStringLiteral("A mennyiség több, mint ami a tételből még stornózható (0)!"));
    // Zero isn't more than the 0 that is left, so it needs a check of its own, with its own
    // message.
    EXPECT_EQ(Reszleges(bevet, {{1, 0}}), QStringLiteral("A mennyiség nem lehet 0 v. kisebb!"));
    EXPECT_EQ(Reszleges(bevet, {}), QStringLiteral("Nem jelölt ki tételt!"));
    // The 60 of the receipt are all taken back in 25 + 35; the 10 of the later receipt remain.
    EXPECT_EQ(Raktar(Anonim), 10.0);

    // The full reversal afterwards takes back only what is left.
    Tfrm_Bevet_Stornozas f;
    ASSERT_TRUE(f.Bevet_Stornozas_Elokeszites(bevet));
    EXPECT_TRUE(f.Teljes_Stornozas());
    // 400 + 10 received, 150 reversed in part and 250 now: 10 remain.
    EXPECT_EQ(Raktar(Sarzs), 10.0);
    EXPECT_EQ(Raktar(Anonim), 10.0);
    // Only the batch line had anything left, 250 at 12. The anonymous line adds nothing to the
    // value.
    EXPECT_EQ(Erteke(f.FStorno_Bizfo_Kod), 250 * 12);
    Invariansok();
}

TEST_F(StornozasTest, PartialReversalOfAnIssueRaisesThePackageWithTheReturnMovement)
{
    // The settings name the movement for issues and the one for returns. They are set before the
    // form is prepared, which picks the return movement from the choices below.
    TervixCommonTools::KAdmParam.felhasznal = Kiadas;
    TervixCommonTools::KAdmParam.Visszavet = Visszavet;
    const int bevet = Bevetelezes({{Sarzs, 400, 12}});
    const int csomag = Csomagjai(bevet).value(0);
    const int kiadas = Kiadasa(Sarzs, 100, QString::number(csomag));

    Tfrm_Bizonylat_Reszleges_Stornozasa f;
    ASSERT_TRUE(f.Reszleges_Stornozas_Elokeszites(kiadas));
    // Reversing an issue puts stock back, hence the direction 1.
    EXPECT_EQ(f.FStornoIrany, 1);
    EXPECT_EQ(f.cb_mozgas->EditValue().toInt(), Visszavet) << "an issue is reversed by the return movement";
    EXPECT_FALSE(f.qMozgasok->Locate(QStringLiteral("kod"), Bevet)) << "no purchase among the choices";
    f.cdsValaszthato->First();
    // The package holds 300 after the issue; reversing all 100 would bring it to 400.
    EXPECT_EQ(f.cdsValaszthato->FieldByName(QStringLiteral("csomag_st_utan_menny"))->AsFloat(), 400.0);

    EXPECT_EQ(Reszleges(kiadas, {{0, 60}}), std::nullopt);
    // 300 + 60 = 360. The form prepared above was only read, so it adds nothing here.
    EXPECT_EQ(Ertek(QStringLiteral("select mennyiseg from cikk_csomag where kod = $1"), {csomag}).toDouble(), 360.0);
    // Of the 100 issued, 60 are back, so 40 is the limit and 41 is refused.
    EXPECT_EQ(Reszleges(kiadas, {{0, 41}}), QStringLiteral("A mennyiség több, mint ami a tételből még stornózható (40)!"));
    Invariansok();
}

// A voucher whose movement requires a partner is reversed only by movements
// that require one too; any other voucher is offered every reversing one.
TEST_F(StornozasTest, APartnerVoucherIsOfferedOnlyPartnerMovementsForItsReversal)
{
    // 906 brings stock in and 907 takes it out, both with a partner. Only 907 can therefore
    // reverse a receipt made with 906.
    Conn()->ExecSQL(QStringLiteral(
        "insert into mozgas (kod, nev, keszletmod, beszerzes, jel, sorszam, partner) values"
        " (906, 'Bevét partnertől', 1, false, 'P', 1, true), (907, 'Visszaküldés partnernek', -1, false, 'R', 1, true);"
        "insert into partner (code, company) values (61, 'Papír Kft.') on conflict do nothing"));
    const int partneres = Bevetelezes({{Sarzs, 10, 12}}, 906, 61);
    const int sima = Bevetelezes({{Sarzs, 10, 12}});
    // The pairs spell out QStringList so that both have the same type, as the braced list needs.
    // The expected codes are in sorted order.
    for (const auto& [bizfo, vart] : {std::pair{partneres, QStringList{QStringLiteral("907")}},
                                      std::pair{sima, QStringList{QStringLiteral("902"), QStringLiteral("905"),
                                                                  QStringLiteral("907")}}}) {
        SCOPED_TRACE(bizfo);
        Tfrm_Bizonylat_Reszleges_Stornozasa f;
        ASSERT_TRUE(f.Reszleges_Stornozas_Elokeszites(bizfo));
        QStringList kodok;
        for (f.qMozgasok->First(); !f.qMozgasok->Eof(); f.qMozgasok->Next())
            kodok << f.qMozgasok->FieldByName(QStringLiteral("kod"))->AsString();
        // The order in which the dialog lists the movements isn't under test. All codes have three
        // digits, so sorting them as text equals sorting by number.
        kodok.sort();
        EXPECT_EQ(kodok, vart);
    }
}

}  // namespace

}  // namespace test_stornozas
