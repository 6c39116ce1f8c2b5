// The voucher generator on the test server: building a voucher in memory,
// the check before saving, saving (aggregated lines, new packages, oldest
// packages first for anonymous requests, consecutive numbers), a failed or
// rolled-back save leaving every table as it was, the lock order of two
// vouchers sharing articles, and the after-save work queued with the voucher.

#include "stock/engine/tervixbizonylatgenerator.h"

#include "stock/engine/keszletutomunka.h"
#include "stock/engine/tervixcsomagoperator.h"

#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/core/datetime.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/db/pgaftercommit.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "tests/support/businesssuite.h"
#include "tests/support/raised.h"

#include <QDateTime>
#include <QRegularExpression>

#include <atomic>
#include <gtest/gtest.h>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

namespace test_stock_bizonylatgenerator {

namespace {

using tvxtest::RaisedMessage;

// The codes 901 to 904 and 9101 to 9103 also stand as plain numbers in the SQL text of SetUp, so a
// changed constant needs the same change in the deletes and inserts there.
constexpr int MozgasBevet = 901;     // purchase receipt, +1, "B"
constexpr int MozgasKiadas = 902;    // issue, -1, "K"
constexpr int MozgasVissza = 903;    // return (not a purchase), +1, "V"
constexpr int MozgasNulla = 904;     // stock sign 0
constexpr int CikkSarzs = 9101;      // batch article (package type 100)
constexpr int CikkAuto = 9102;       // anonymous article (package type 50)
constexpr int CikkSarzs2 = 9103;

// The tables a voucher writes, as row counts and checksums.
QString Allapot(TPgConnection* c)
{
    // Each table adds "name=count:checksum " to the text. The rows are cast to text and sorted by
    // that text before hashing, so a row that only moved within its table changes nothing, while a
    // changed column does. For an empty table string_agg gives null, which coalesce turns into
    // nothing: "bizal=0: ". The purchase log altalanos_db_naplo is not among the tables, so a test
    // that cares about it has to count it separately.
    QString r;
    for (const char* t : {"bizfo", "bizal", "bizal_csomag", "cikk", "cikk_csomag", "cikk_csomag_naplo", "mozgas",
                          "keszlet_utomunka"}) {
        r += QString::fromLatin1(t) + QLatin1Char('=')
             + c->QueryValue(QStringLiteral("select count(*) || ':' || coalesce(md5(string_agg(x::text, '|' order by x::text)), '')"
                                            " from ") + QString::fromLatin1(t) + QStringLiteral(" x"))
                   .toString()
             + QLatin1Char(' ');
    }
    return r;
}

// Shared ground for the voucher tests. The two scope members are constructed before SetUp runs, so
// the installation and the user are already set when the tables are filled. Uj starts a dated
// voucher, Bevet puts packages into stock through a real save, and Sorrend records in which order
// a save sends its statements.
class BizonylatGeneratorTest : public tvxtest::BusinessSuite {
protected:
    tvxtest::TInstallationScope FNyomda{375};   // batch-level stock
    tvxtest::TUserScope FUser{950, QStringLiteral("Teszt Elek")};

    void SetUp() override
    {
        // The voucher, package and after-work tables are emptied whole, but articles and movements
        // only by the test's own codes, so any other rows in cikk and mozgas stay. The purchase
        // log is not cleared here; tests that count its rows delete them first or compare with a
        // count taken before.
        TPgConnection* c = Conn();
        c->ExecSQL(QStringLiteral("delete from bizal_csomag"));
        c->ExecSQL(QStringLiteral("delete from bizal"));
        c->ExecSQL(QStringLiteral("delete from bizfo"));
        c->ExecSQL(QStringLiteral("delete from cikk_csomag_naplo"));
        c->ExecSQL(QStringLiteral("delete from cikk_csomag"));
        c->ExecSQL(QStringLiteral("delete from keszlet_utomunka"));
        c->ExecSQL(QStringLiteral("delete from cikk where kod in (9101, 9102, 9103)"));
        c->ExecSQL(QStringLiteral("delete from mozgas where kod between 901 and 904"));
        // keszletmod is the stock sign, jel the letter that leads the voucher number and sorszam
        // the next number to give out. Movement 901 starts at 41, which is why the first purchase
        // receipt of a test is expected as B0041 and the second as B0042.
        c->ExecSQL(QStringLiteral(
            "insert into mozgas (kod, nev, keszletmod, beszerzes, jel, sorszam, taska, partner) values"
            " (901, 'Bevét', 1, true, 'B', 41, false, false),"
            " (902, 'Kiadás', -1, false, 'K', 1, false, false),"
            " (903, 'Visszavét', 1, false, 'V', 1, false, false),"
            " (904, 'Átkönyvelés', 0, false, 'A', 1, false, false)"));
        // Every test article starts with a stock of 0, so after the receipts of a test raktar must
        // equal the sum of the quantities received. The package type decides whether a request may
        // come without a package code: 9102 with type 50 takes one on an issue, the batch articles
        // with type 100 do not.
        c->ExecSQL(QStringLiteral(
            "insert into cikk (kod, cikkszam, nev, raktar, cikk_csomag_tipus) values"
            " (9101, 'S-1', 'Sarzs papír', 0, 100), (9102, 'A-1', 'Festék', 0, 50),"
            " (9103, 'S-2', 'Sarzs karton', 0, 100)"));
    }

    // Reads the stock figure kept on the article row, not a sum over its packages, so a test that
    // checks both sees whether the save moved the two together.
    double Raktar(int cikk)
    {
        return Conn()->QueryValue(QStringLiteral("select raktar from cikk where kod = $1"), {cikk}).toDouble();
    }
    int Szam(const QString& sql, const QVariantList& p = {}) { return Conn()->QueryValue(sql, p).toInt(); }

    // The statements g's save sends, in order: "lock" for a row lock, else
    // the name of the first of Jelek (text, name) whose text the statement
    // holds; others are left out. The save must succeed.
    static QStringList Sorrend(TTervixBizonylatGenerator& g,
                               const std::vector<std::pair<const char*, const char*>>& Jelek)
    {
        // Every statement of the save passes through the hook, which adds at most one name for it.
        // "for update" is looked for first, so a locking statement counts as "lock" even if it
        // also holds one of the texts in Jelek. The comparison is case sensitive.
        QStringList sorrend;
        SetStatementHook(Conn(), [&](const QString& sql) {
            if (sql.contains(QLatin1String("for update"))) {
                sorrend << QStringLiteral("lock");
                return;
            }
            for (const auto& [szoveg, nev] : Jelek)
                if (sql.contains(QLatin1String(szoveg))) {
                    sorrend << QString::fromLatin1(nev);
                    return;
                }
        });
        // RaisedMessage turns an exception into a returned message, so the next line takes the
        // hook off after a failed save too. The hook writes into the local list and must not
        // outlive this call.
        const auto uz = RaisedMessage([&] { g.Normal_Bizonylat_Teljes_Mentese(true); });
        SetStatementHook(Conn(), nullptr);
        EXPECT_EQ(uz, std::nullopt);
        return sorrend;
    }

    // Starting a voucher leaves its date empty and the check before saving refuses a voucher
    // without one, so the date is set here. All vouchers made this way carry the same date; a test
    // that needs an older one has to move it back itself.
    std::unique_ptr<TTervixBizonylatGenerator> Uj(int mozgas)
    {
        auto g = std::make_unique<TTervixBizonylatGenerator>();
        g->Uj_Bizonylat_Keszitese(mozgas);
        g->Datum_Mezo()->SetAsDateTime(TDateTime(46000.5));
        return g;
    }
    // A receipt of new packages of one article; the new package codes.
    QList<int> Bevet(int cikk, const QList<QPair<double, double>>& tetelek, int mozgas = MozgasBevet)
    {
        // Each pair is quantity and unit price. The code goes in empty, which asks for a new
        // package, and comes back as the voucher's own local code such as H-1; the real package
        // codes exist only after the save.
        auto g = Uj(mozgas);
        QStringList helyi;
        for (const auto& t : tetelek) {
            QString kod;
            g->Csomag_Hozzaadasa(cikk, t.first, t.second, false, QString(), QString(), QString(), QString(), kod);
            helyi << kod;
        }
        g->Normal_Bizonylat_Teljes_Mentese(true);
        // The local codes are translated through the key and value pairs the save leaves behind.
        // Searching by key for each local code keeps the result in the order of tetelek, whatever
        // the order of the pairs. A local code without a pair is left out silently, so a result
        // shorter than tetelek means a package was not reported; some callers check the size for
        // this.
        QList<int> r;
        for (const QString& h : helyi)
            for (const TKXKeyValueRec& p : g->Letrehozott_Csomag_Kodok())
                if (p.Key == h)
                    r << p.Value.toInt();
        return r;
    }
};

// --- Building ---------------------------------------------------------------------------

TEST_F(BizonylatGeneratorTest, LocalCodesCountFromOneForEveryVoucher)
{
    // The code variable is fresh in each round, because an empty one asks for a new package and
    // the call writes the local code into it.
    auto g = Uj(MozgasBevet);
    QStringList kodok;
    for (int i = 0; i < 3; ++i) {
        QString k;
        g->Csomag_Hozzaadasa(CikkSarzs, 1, 10, false, QString(), QString(), QString(), QString(), k);
        kodok << k;
    }
    EXPECT_EQ(kodok, (QStringList{QStringLiteral("H-1"), QStringLiteral("H-2"), QStringLiteral("H-3")}));
    EXPECT_EQ(g->Csomagok_Szama(), 3);
    // Starting another voucher on the same object drops the three lines and sets the counter back,
    // so the next code asked for is H-1 again and not H-4.
    g->Uj_Bizonylat_Keszitese(MozgasBevet);
    EXPECT_EQ(g->Csomagok_Szama(), 0);
    EXPECT_EQ(g->Generalj_Helyi_CsomagKodot(), QStringLiteral("H-1"));
    // A local code is recognised by its prefix with a capital H; the same text in lower case does
    // not count as one.
    EXPECT_TRUE(TTervixBizonylatGenerator::Ez_Virtualis_Csomag(QStringLiteral("H-5")));
    EXPECT_FALSE(TTervixBizonylatGenerator::Ez_Virtualis_Csomag(QStringLiteral("h-5")));
}

TEST_F(BizonylatGeneratorTest, OptionsDoNotCarryOverToTheNextVoucher)
{
    // One generator object can serve several vouchers in turn. Each option is given a value other
    // than its default, then a new voucher of another movement is started, so a setting that
    // survives the start shows in the checks below. A new option of the generator belongs in both
    // halves of this test.
    auto g = Uj(MozgasBevet);
    g->Rendeles_Kod = 5;
    g->Konszignacio_Vagy_Attarolas = true;
    g->Gyartaskozi_Kivezetes = true;
    g->Cimke_Nyomtatas_Tiltott = true;
    g->Raktar_Es_Helykod_Megadas = true;
    g->Szulo_Csomag_Kod = 3;
    g->Magasraktari_Leltarozas = true;
    g->Extra_Parametereket_Ne_Ellenorizze = true;
    g->Tekercs_Modban_Mindenkeppen_Torolje_A_Terhelesrol = true;
    g->Ne_Legyen_Ki_Be_Tarolas = true;
    g->Dzum_Cikk_Import_Muvelet = true;
    g->Bevetnel_Figyelmeztessen_Azonos_Kulso_Azonositora = true;
    g->Extra_Online_Mezok(1, 2, 3);
    g->Storno_Bizonylat_Generalasa = true;
    g->Uj_Bizonylat_Keszitese(MozgasKiadas);
    EXPECT_EQ(g->Rendeles_Kod, 0);
    // The flags are joined into one condition: a single flag left on fails it, but the failure
    // does not tell which one it was.
    EXPECT_FALSE(g->Konszignacio_Vagy_Attarolas || g->Gyartaskozi_Kivezetes || g->Cimke_Nyomtatas_Tiltott
                 || g->Raktar_Es_Helykod_Megadas || g->Magasraktari_Leltarozas || g->Extra_Parametereket_Ne_Ellenorizze
                 || g->Tekercs_Modban_Mindenkeppen_Torolje_A_Terhelesrol || g->Ne_Legyen_Ki_Be_Tarolas
                 || g->Dzum_Cikk_Import_Muvelet || g->Bevetnel_Figyelmeztessen_Azonos_Kulso_Azonositora
                 || g->Storno_Bizonylat_Generalasa);
    // One sum stands for four fields being zero. The parent package was set to 3 above, so a value
    // carried over would show in the sum.
    EXPECT_EQ(g->Szulo_Csomag_Kod + g->MGEP_Kod + g->Munkalap_Szam + g->Munkalap_Tetel_ID, 0);
    EXPECT_EQ(g->MozgasKod(), MozgasKiadas);
    // The direction comes from the keszletmod of the movement the voucher was started with, here
    // 902 with -1, after the same object had held a +1 voucher.
    EXPECT_EQ(g->Irany(), -1);
}

TEST_F(BizonylatGeneratorTest, AddingLinesRefusesWhatThePartsRefuse)
{
    struct TEset {
        const char* Nev;
        int Mozgas;
        int Cikk;
        double Menny, Ertek;
        const char* Uzenet;   // nullptr: accepted
    };
    // The quantity is judged after rounding to four decimals: 0.00004 becomes 0 and is refused
    // just as 0 is, with the message showing two decimals. A zero value is refused on the purchase
    // 901 but accepted on the return 903, which has the same +1 sign, so the purchase mark decides
    // and not the direction. Code 9199 is not among the articles SetUp inserts.
    const TEset esetek[] = {
        {"zero quantity", MozgasBevet, CikkSarzs, 0, 10, "A mennyiség nem lehet nulla, vagy kisebb (0,00)!"},
        {"quantity rounding to zero", MozgasKiadas, CikkSarzs, 0.00004, 10,
         "A mennyiség nem lehet nulla, vagy kisebb (0,00)!"},
        {"zero value on a purchase", MozgasBevet, CikkSarzs, 1, 0, "Az érték nem lehet nulla, vagy kisebb!"},
        {"zero value on a return of a batch article", MozgasVissza, CikkSarzs, 1, 0, nullptr},
        {"zero value on an issue", MozgasKiadas, CikkSarzs, 1, 0, nullptr},
        {"missing article", MozgasBevet, 9199, 1, 10, "A cikk nem létezik (kód: 9199)!"},
    };
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Nev);
        // The refusal comes from adding the line, before any check or save. Each case gets its own
        // generator, so what one case left in its voucher cannot affect the next.
        auto g = Uj(e.Mozgas);
        QString k;
        const auto uz = RaisedMessage([&] {
            g->Csomag_Hozzaadasa(e.Cikk, e.Menny, e.Ertek, false, QString(), QString(), QString(), QString(), k);
        });
        if (e.Uzenet)
            EXPECT_EQ(uz, QString::fromUtf8(e.Uzenet));
        else
            EXPECT_EQ(uz, std::nullopt);
    }
}

TEST_F(BizonylatGeneratorTest, GroupAddTakesThePackagesInOrderUpToTheRequest)
{
    // Three packages of 4 are offered against a request of 10. Two of them cover 8 and leave 2,
    // which is refused; all three cover it, with the last one used only in part.
    const QList<int> cs = Bevet(CikkSarzs, {{4, 10}, {4, 10}, {4, 10}});
    ASSERT_EQ(cs.size(), 3);
    const QStringList kodok{QString::number(cs[0]), QString::number(cs[1]), QString::number(cs[2])};
    {
        auto g = Uj(MozgasKiadas);
        EXPECT_EQ(RaisedMessage([&] {
                      g->Csomagok_Hozzaadasa_Egyben_Nem_Pozitivnal(CikkSarzs, 10, 10, kodok.mid(0, 2), {4, 4});
                  }),
                  QStringLiteral("A megadott csomagokból nem lehet teljesíteni a igényelt mennyiséget (maradék: 2,00)!"));
        // The call adds lines as it goes and does not take them back when the packages run out:
        // after the refusal both lines of 4 are still in the voucher. A caller that catches the
        // message has to clear them itself.
        EXPECT_EQ(g->Csomagok_Szama(), 2);
    }
    auto g = Uj(MozgasKiadas);
    g->Csomagok_Hozzaadasa_Egyben_Nem_Pozitivnal(CikkSarzs, 10, 10, kodok, {4, 4, 4});
    ASSERT_EQ(g->Csomagok_Szama(), 3);
    // The lines are read in dataset order, and the expected 4, 4, 2 shows that the packages are
    // used up in the order given: the third gives only 10 - 4 - 4 = 2.
    TDataSet* t = g->Tetelek();
    QList<double> m;
    for (t->First(); !t->Eof(); t->Next())
        m << t->FieldByName(QStringLiteral("mennyiseg"))->AsFloat();
    EXPECT_EQ(m, (QList<double>{4, 4, 2}));
}

// --- Checking -------------------------------------------------------------------------------

TEST_F(BizonylatGeneratorTest, TheCheckStopsAtTheFirstBrokenRule)
{
    // One package of 10 is all the stock there is. The cases below lean on this figure, both for
    // the fall below zero and for the quantity a package had at its creation.
    const QList<int> cs = Bevet(CikkSarzs, {{10, 100}});
    ASSERT_EQ(cs.size(), 1);
    const QString p = QString::number(cs[0]);
    // Adding a line takes the package code by reference and may write a local code into it. The
    // helper takes it by value, so the cases can pass the constant p or a temporary, and p stays
    // the same for every case.
    auto sor = [](TTervixBizonylatGenerator& g, int cikk, double m, QString kod) {
        g.Csomag_Hozzaadasa(cikk, m, 100, false, QString(), QString(), QString(), QString(), kod);
    };
    // Epit builds a voucher that breaks the rule named in Nev. The %1 and %2 in an expected text
    // stand for the package code and its printed id, which are known only at run time.
    struct TEset {
        const char* Nev;
        std::function<void(TTervixBizonylatGenerator&)> Epit;
        QString Uzenet;
    };
    const std::vector<TEset> esetek = {
        {"no line", [](TTervixBizonylatGenerator&) {}, QStringLiteral("A bizonylatnak egy tétele sincsen!")},
        {"two lines of 6 against a stock of 10",
         [&](TTervixBizonylatGenerator& g) {
             // Either line of 6 alone would fit the stock of 10. Only the sum per article, 10 - 12
             // = -2, breaks the rule, so the check must add up the lines before it compares.
             g.Uj_Bizonylat_Keszitese(MozgasKiadas);
             g.Datum_Mezo()->SetAsDateTime(46000);
             sor(g, CikkSarzs, 6, p);
             sor(g, CikkSarzs, 6, p);
         },
         QStringLiteral("A cikk (kód: 9101; cikkszam: S-1) készlet a bizonylat rögzítésével nulla alá csökkenne (-2,00)!")},
        {"a package id for a package code",
         [&](TTervixBizonylatGenerator& g) {
             // Adding the line accepts a code that is not a number; it is the check before saving
             // that refuses it.
             g.Uj_Bizonylat_Keszitese(MozgasKiadas);
             g.Datum_Mezo()->SetAsDateTime(46000);
             sor(g, CikkSarzs, 1, QStringLiteral("AB12"));
         },
         QStringLiteral("Érvénytelen csomag kód (\"AB12\")!")},
        {"virtual line of a batch article on an issue",
         [&](TTervixBizonylatGenerator& g) {
             // An empty code makes a line that names no existing package. On an increase it
             // becomes a new package, but an issue of a batch article must say which package it
             // takes from.
             g.Uj_Bizonylat_Keszitese(MozgasKiadas);
             g.Datum_Mezo()->SetAsDateTime(46000);
             sor(g, CikkSarzs, 1, QString());
         },
         QStringLiteral("A nem automatikus csomagkezelés negatív irányban nem használhat virtuális tételeket!")},
        {"receipt beyond the quantity at creation",
         [&](TTervixBizonylatGenerator& g) {
             // The package is full at 10, so even 0.0001 more breaks the limit. The message prints
             // two decimals and therefore reads 10,00 > 10,00, although the values compared differ
             // in the fourth decimal.
             g.Uj_Bizonylat_Keszitese(MozgasVissza);
             g.Datum_Mezo()->SetAsDateTime(46000);
             sor(g, CikkSarzs, 0.0001, p);
         },
         QStringLiteral("Az adott tétel (kód: %1, azo: %2) új mennyisége túllépné az eredetit (10,00 > 10,00)!")},
        {"work-in-progress issue on an increase",
         [&](TTervixBizonylatGenerator& g) {
             // The line itself would be fine for this movement; it is the option together with the
             // +1 sign of movement 903 that is refused.
             g.Uj_Bizonylat_Keszitese(MozgasVissza);
             g.Datum_Mezo()->SetAsDateTime(46000);
             g.Gyartaskozi_Kivezetes = true;
             sor(g, CikkSarzs, 1, QString());
         },
         QStringLiteral("Gyártásközi kivezetés módot csak negatív mozgásnál lehet használni!")},
        {"parent package with two lines",
         [&](TTervixBizonylatGenerator& g) {
             // A parent package can be named only when the voucher creates a single package. The
             // two lines without a code would create two.
             g.Uj_Bizonylat_Keszitese(MozgasVissza);
             g.Datum_Mezo()->SetAsDateTime(46000);
             g.Szulo_Csomag_Kod = cs[0];
             sor(g, CikkSarzs, 1, QString());
             sor(g, CikkSarzs, 1, QString());
         },
         QStringLiteral("Szülő csomag csak 1 létrehozandó tételre alkalmazható!")},
        {"no date",
         [&](TTervixBizonylatGenerator& g) {
             // Starting a voucher does not fill in a date, and this case leaves it so. The line is
             // there because the rule about having no line would otherwise be the one reported.
             g.Uj_Bizonylat_Keszitese(MozgasVissza);
             sor(g, CikkSarzs, 1, QString());
         },
         QStringLiteral("A bizonylat dátum hiányzik!")},
    };
    // The printed id is given to the package when it is created, so the expected message has to
    // look it up.
    const QString azo = Conn()->QueryValue(QStringLiteral("select csomag_azonosito from cikk_csomag where kod = $1"),
                                           {cs[0]}).toString();
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Nev);
        TTervixBizonylatGenerator g;
        // Each case starts from a purchase voucher whose lines are cleared. The "no line" case
        // adds nothing to that and so has no date either; that its message speaks of the lines
        // shows that this rule comes before the one about the date.
        g.Uj_Bizonylat_Keszitese(MozgasBevet);
        g.Torles();
        e.Epit(g);
        // The two values are put in only where the expected text has a place for them, since
        // QString::arg warns about a text without markers.
        EXPECT_EQ(RaisedMessage([&] { g.Eloellenorzes_Mentesre(0); }),
                  e.Uzenet.contains(QLatin1String("%1")) ? e.Uzenet.arg(p, azo) : e.Uzenet);
    }
}

TEST_F(BizonylatGeneratorTest, AMovementSwitchedAfterTheStartIsRefused)
{
    // The voucher is started while movement 903 has the sign +1, and the row is then turned to -1
    // behind it. The check reads the movement again and compares it with what the voucher was
    // started with; the message gives the present value first, -1, and the remembered one second,
    // 1.
    auto g = Uj(MozgasVissza);
    QString k;
    g->Csomag_Hozzaadasa(CikkSarzs, 1, 10, false, QString(), QString(), QString(), QString(), k);
    Conn()->ExecSQL(QStringLiteral("update mozgas set keszletmod = -1 where kod = $1"), {MozgasVissza});
    EXPECT_EQ(RaisedMessage([&] { g->Eloellenorzes_Mentesre(0); }),
              QStringLiteral("A mozgásnem legalább 1 lényegi jellemzője megváltozott a bizonylat rögzítése közben"
                             " (irány: -1 vs. 1 vagy beszerzés: nem vs. nem)!"));
}

// --- Saving ---------------------------------------------------------------------------------

TEST_F(BizonylatGeneratorTest, LinesAreOnePerArticleAndUnitPrice)
{
    // Three packages of 10 go in at 1200, 1250 and 1200. The two at 1200 share one voucher line of
    // 20 and the one at 1250 gets a line of its own, but packages and line packages stay three
    // each: only the voucher lines are gathered, by article and unit price.
    auto g = Uj(MozgasBevet);
    for (double ar : {1200.0, 1250.0, 1200.0}) {
        QString k;
        g->Csomag_Hozzaadasa(CikkSarzs, 10, ar, false, QString(), QString(), QString(), QString(), k);
    }
    g->Normal_Bizonylat_Teljes_Mentese(true);
    const int kod = g->Elkeszult_Bizonylat_Kod();
    ASSERT_GT(kod, 0);
    // The number is the letter of the movement followed by its counter, filled up with zeros to
    // four digits: B and 41 give B0041.
    EXPECT_EQ(g->Elkeszult_Bizonylat_Szam(), QStringLiteral("B0041"));
    EXPECT_EQ(g->Bizonylat_Mentes_Allapot(), 100);
    EXPECT_EQ(Conn()->QueryValue(QStringLiteral("select string_agg(mennyiseg || '@' || ertek, ' ' order by ertek)"
                                                " from bizal where kod = $1"), {kod}).toString(),
              QStringLiteral("20@1200 10@1250"));
    EXPECT_EQ(Szam(QStringLiteral("select count(*) from bizal_csomag bc join bizal b on b.id = bc.bizal_id"
                                  " where b.kod = $1"), {kod}),
              3);
    EXPECT_EQ(Szam(QStringLiteral("select count(*) from cikk_csomag where cikk_kod = $1 and allapot = 1"
                                  " and mennyiseg = 10"), {CikkSarzs}),
              3);
    EXPECT_EQ(g->Letrehozott_Csomag_Kodok().size(), 3);
    // The article started at 0, so the stock is the sum of the three packages, 10 + 10 + 10.
    EXPECT_DOUBLE_EQ(Raktar(CikkSarzs), 30);
    // Every line package names the line of its unit price.
    EXPECT_EQ(Szam(QStringLiteral("select count(*) from bizal_csomag bc join bizal b on b.id = bc.bizal_id"
                                  " join cikk_csomag cs on cs.kod = bc.csomag_kod"
                                  " where b.kod = $1 and cs.egysegar = b.ertek and bc.ertek = b.ertek"), {kod}),
              3);
    // The putaway list gathers the new packages of the article (labels too: not forbidden).
    EXPECT_EQ(g->Betarolasi_Lista()->RecordCount(), 1);
    EXPECT_EQ(g->CsomagKodLista_CimkeNyomtatashoz().size(), 3);
}

// A receipt of new packages writes them, their log rows and their line
// packages in one statement each: the rows are those the package operator
// makes one at a time with the same values.
TEST_F(BizonylatGeneratorTest, ReceiptPackagesAreTheRowsTheOperatorMakes)
{
    // An expiry date on the last package, then on one in the middle: the next
    // package must not take it over.
    for (const int datumos : {2, 1}) {
        SCOPED_TRACE(datumos);
        // Statements of a receipt of N new packages (the first save warms up).
        auto Mentes = [&](int N, std::unique_ptr<TTervixBizonylatGenerator>& g) {
            // Makes a receipt of N packages and returns how many statements its save took. The
            // generator is handed back through g, so the caller can look at the voucher saved
            // last.
            g = Uj(MozgasBevet);
            for (int i = 0; i < N; ++i) {
                QString k;
                // The values are chosen to show any difference between the two ways of writing: a
                // quantity with five decimals that has to be rounded, a note with quotes and a
                // backslash that has to be escaped, and a flag and an expiry date that are set on
                // one package only.
                g->Csomag_Hozzaadasa(CikkSarzs, 10.12345 + i, 1200.5, i == 1, QStringLiteral("1"), QStringLiteral("H1"),
                                     QStringLiteral("CSK") + QString::number(i), QStringLiteral("KA") + QString::number(i),
                                     k, QStringLiteral("megj ' \\ \" ") + QString::number(i),
                                     i == datumos ? TDateTime(46100) : 0);
            }
            int utasitasok = 0;
            // The hook goes on after the lines are added, so reads made while building the
            // voucher, which grow with the number of lines, stay out of the count.
            SetStatementHook(Conn(), [&](const QString&) { ++utasitasok; });
            g->Normal_Bizonylat_Teljes_Mentese(true);
            SetStatementHook(Conn(), nullptr);
            return utasitasok;
        };
        std::unique_ptr<TTervixBizonylatGenerator> g;
        Mentes(1, g);
        // Six packages must take as many statements as three, so nothing is sent per package. The
        // receipt of three comes last because g then holds it for the comparisons that follow.
        const int hat = Mentes(6, g);
        EXPECT_EQ(Mentes(3, g), hat);
        const int bizonylat = g->Elkeszult_Bizonylat_Kod();
        ASSERT_GT(bizonylat, 0);
        ASSERT_EQ(g->Letrehozott_Csomag_Kodok().size(), 3);
        EXPECT_EQ(Szam(QStringLiteral("select count(*) from bizal_csomag bc join bizal b on b.id = bc.bizal_id"
                                      " where b.kod = $1 and bc.csomag_akt_menny = bc.mennyiseg"), {bizonylat}),
                  3);
        // All three packages have the same article and the unit price 1200.5, so the voucher has
        // just one line and its id serves for every package below.
        const int tetel = Szam(QStringLiteral("select id from bizal where kod = $1"), {bizonylat});
        // The row is compared as a whole, less its key and printed id, which differ between any
        // two packages. A column added to the table later is compared too without a change here.
        const QString sor = QStringLiteral("select (to_jsonb(cs) - 'kod' - 'csomag_azonosito')::text from cikk_csomag cs"
                                           " where kod = $1");
        // A log row also carries the key of the package it belongs to and its own insertion stamp.
        // These differ between the two rows by nature and are left out along with the key and the
        // printed id.
        const QString naplo = QStringLiteral(
            "select (to_jsonb(n) - 'kod' - 'csomag_azonosito' - 'naplo_eredeti_rekord_id' - 'naplo_rekord_beszurva')::text"
            " from cikk_csomag_naplo n where naplo_eredeti_rekord_id = $1");
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            // Unlike Bevet, this takes the created codes by position: entry i has to be the i-th
            // package added, since the values passed to the operator are computed from the same i.
            const int kod = g->Letrehozott_Csomag_Kodok()[i].Value.toInt();
            int egyenkent = 0;
            // The package made on its own is rolled back: the article's stock stays whole.
            TPgTransaction tr(Conn());
            {
                TTervixCsomagOperator op;
                // The operator gets the values of the i-th package once more, with the voucher's
                // own line and time, so any difference in the stored rows comes from the way they
                // were written and not from the input.
                op.Csomag_Letrehozas(QStringLiteral("EGYENKENT") + QString::number(i), 100, false, tetel, CikkSarzs,
                                     10.12345 + i, 1200.5, i == 1, g->Bizonylat_Idopont(),
                                     QStringLiteral("CSK") + QString::number(i), QVariant(), QString(), 0,
                                     QStringLiteral("KA") + QString::number(i), egyenkent,
                                     QStringLiteral("megj ' \\ \" ") + QString::number(i),
                                     i == datumos ? TDateTime(46100) : 0, QString());
            }
            // Both rows are read while the transaction is still open, because the package made on
            // its own is gone once tr leaves its scope at the end of this round.
            EXPECT_EQ(Conn()->QueryValue(sor, {kod}).toString(), Conn()->QueryValue(sor, {egyenkent}).toString());
            EXPECT_EQ(Conn()->QueryValue(naplo, {kod}).toString(), Conn()->QueryValue(naplo, {egyenkent}).toString());
        }
    }
}

// A receipt of many new packages goes as arrays: packages, their log rows
// and their line packages still leave in one statement, and are the rows
// the operator makes one package at a time; the log rows and the line
// packages take their keys in the order of the packages.
TEST_F(BizonylatGeneratorTest, AReceiptOfManyPackagesWritesPackagesLogAndLinePackagesInOneStatement)
{
    constexpr int n = 60;
    auto g = Uj(MozgasBevet);
    for (int i = 0; i < n; ++i) {
        QString k;
        // The remainders spread the values: seven quantities, three unit prices and so three
        // voucher lines, four identifiers, and one expiry date, at package 30. The $1 in the note
        // must be stored as text and not be taken for a parameter of the statement.
        g->Csomag_Hozzaadasa(CikkSarzs, 1.5 + i % 7, 1200.5 + i % 3, i % 2 == 1, QStringLiteral("1"), QStringLiteral("H1"),
                             QStringLiteral("CSK") + QString::number(i % 4), QStringLiteral("KA") + QString::number(i), k,
                             QStringLiteral("megj ' $1 \\ ") + QString::number(i), i == 30 ? TDateTime(46100) : 0);
    }
    const double elotte = Raktar(CikkSarzs);
    QStringList irok;   // the statements that write packages, log rows or line packages
    // The space required after the optional quote keeps the names apart: "insert into
    // cikk_csomag_naplo " does not count as an insert into cikk_csomag, because _naplo stands
    // where the space should be.
    const QRegularExpression tabla(QStringLiteral("insert into \"?(cikk_csomag|cikk_csomag_naplo|bizal_csomag)\"? "));
    SetStatementHook(Conn(), [&](const QString& sql) {
        // A statement is noted once, however many of the three tables it writes. One entry in the
        // list together with the search for each table below proves that all three inserts travel
        // in the same statement.
        if (tabla.match(sql.toLower()).hasMatch())
            irok << sql.toLower();
    });
    g->Normal_Bizonylat_Teljes_Mentese(true);
    SetStatementHook(Conn(), nullptr);
    ASSERT_EQ(irok.size(), 1);
    for (const char* t : {"cikk_csomag", "cikk_csomag_naplo", "bizal_csomag"})
        EXPECT_TRUE(irok[0].contains(QRegularExpression(QStringLiteral("insert into \"?%1\"? ").arg(QLatin1String(t)))))
            << t;
    const int bizonylat = g->Elkeszult_Bizonylat_Kod();
    ASSERT_EQ(g->Letrehozott_Csomag_Kodok().size(), n);
    // The quantities are 1.5 + i % 7 for 60 packages. 60 is 8 full rounds of 7 and 4 more, so the
    // remainders add 21 * 8 = 168 and 0 + 1 + 2 + 3 = 6; with 60 * 1.5 = 90 the stock grows by
    // 264.
    EXPECT_DOUBLE_EQ(Raktar(CikkSarzs), elotte + 60 * 1.5 + (0 + 1 + 2 + 3 + 4 + 5 + 6) * 8 + 0 + 1 + 2 + 3);
    // Log rows and line packages in the order of the packages, each line
    // package with its package's quantity.
    EXPECT_EQ(Szam(QStringLiteral("select count(*) from (select cs.kod, rank() over (order by cs.kod) p,"
                                  " rank() over (order by n.kod) np, rank() over (order by bc.kod) bp"
                                  " from cikk_csomag cs join cikk_csomag_naplo n on n.naplo_eredeti_rekord_id = cs.kod"
                                  " join bizal_csomag bc on bc.csomag_kod = cs.kod join bizal b on b.id = bc.bizal_id"
                                  " where b.kod = $1 and bc.csomag_akt_menny = cs.mennyiseg and bc.mennyiseg = cs.mennyiseg"
                                  " and n.naplo_bizonylat_tetel_id = cs.besz_biz_tetel_id and n.naplo_muvelet_kod = 100) x"
                                  " where p = np and p = bp"),
                   {bizonylat}),
              n);
    const QString sor = QStringLiteral("select (to_jsonb(cs) - 'kod' - 'csomag_azonosito')::text from cikk_csomag cs"
                                       " where kod = $1");
    const QString naplo = QStringLiteral(
        "select (to_jsonb(n) - 'kod' - 'csomag_azonosito' - 'naplo_eredeti_rekord_id' - 'naplo_rekord_beszurva')::text"
        " from cikk_csomag_naplo n where naplo_eredeti_rekord_id = $1");
    // A sample stands for the sixty: the first and the last package, one with the flag set, and
    // number 30 with the expiry date.
    for (const int i : {0, 1, 30, n - 1}) {
        SCOPED_TRACE(i);
        const int kod = g->Letrehozott_Csomag_Kodok()[i].Value.toInt();
        // The three unit prices give the voucher three lines, so the line has to be looked up for
        // each package; the operator must get the one this package was booked on.
        const int tetel = Szam(QStringLiteral("select besz_biz_tetel_id from cikk_csomag where kod = $1"), {kod});
        int egyenkent = 0;
        // Not committed, so the package made for comparison disappears at the end of the round and
        // the next one starts from the same tables.
        TPgTransaction tr(Conn());
        {
            TTervixCsomagOperator op;
            op.Csomag_Letrehozas(QStringLiteral("EGYENKENT"), 100, false, tetel, CikkSarzs, 1.5 + i % 7, 1200.5 + i % 3,
                                 i % 2 == 1, g->Bizonylat_Idopont(), QStringLiteral("CSK") + QString::number(i % 4),
                                 QVariant(), QString(), 0, QStringLiteral("KA") + QString::number(i), egyenkent,
                                 QStringLiteral("megj ' $1 \\ ") + QString::number(i), i == 30 ? TDateTime(46100) : 0,
                                 QString());
        }
        EXPECT_EQ(Conn()->QueryValue(sor, {kod}).toString(), Conn()->QueryValue(sor, {egyenkent}).toString());
        EXPECT_EQ(Conn()->QueryValue(naplo, {kod}).toString(), Conn()->QueryValue(naplo, {egyenkent}).toString());
    }
}

// The record new packages are made from, and its row of defaults, are read
// before the movement and the articles are locked; its creation time is
// never what the packages keep, they take the voucher's time.
TEST_F(BizonylatGeneratorTest, TheNewPackageRecordIsReadBeforeTheLocks)
{
    // Two articles give two new packages, yet the expected list has a single "record" and a single
    // "defaults": what is read is shared by all new packages of the voucher.
    auto g = Uj(MozgasBevet);
    for (int cikk : {CikkSarzs, CikkSarzs2}) {
        QString k;
        g->Csomag_Hozzaadasa(cikk, 2, 10, false, QString(), QString(), QString(), QString(), k);
    }
    // These texts are pieces of the statements the save really sends. If the wording of those
    // queries changes, the names no longer turn up and the test fails although the order may still
    // be right.
    const QStringList sorrend = Sorrend(*g, {{"from cikk_csomag where kod = $1", "record"},
                                             {"nextval('cikk_csomag_kod_seq'::regclass)", "defaults"}});
    const qsizetype zar = sorrend.indexOf(QStringLiteral("lock"));
    // Without a lock in the list the index would be -1 and the splits below would mean nothing, so
    // the test stops here in that case.
    ASSERT_GE(zar, 0);
    EXPECT_EQ(sorrend.mid(0, zar), (QStringList{QStringLiteral("record"), QStringLiteral("defaults")}));
    EXPECT_FALSE(sorrend.mid(zar).contains(QStringLiteral("record")));
    EXPECT_FALSE(sorrend.mid(zar).contains(QStringLiteral("defaults")));
    ASSERT_EQ(g->Letrehozott_Csomag_Kodok().size(), 2);
    // Both package codes go in as one array literal such as {12,13}. Creation and modification
    // time must each equal the voucher's time, which would not hold if the time from the record
    // read earlier had been kept.
    EXPECT_EQ(Szam(QStringLiteral("select count(*) from cikk_csomag where kod = any(cast($1 as integer[]))"
                                  " and letrehozva = cast($2 as timestamp) and modositva = letrehozva"),
                   {QStringLiteral("{%1,%2}").arg(g->Letrehozott_Csomag_Kodok()[0].Value.toString(),
                                                  g->Letrehozott_Csomag_Kodok()[1].Value.toString()),
                    DateTimeToQDateTime(g->Bizonylat_Idopont())}),
              2);
}

TEST_F(BizonylatGeneratorTest, VoucherNumbersFollowEachOther)
{
    Bevet(CikkSarzs, {{1, 10}});
    // The counter is moved to a number of five digits to show that four digits are a minimum and
    // not a limit: B12345 comes out whole.
    Conn()->ExecSQL(QStringLiteral("update mozgas set sorszam = 12345 where kod = $1"), {MozgasBevet});
    auto g = Uj(MozgasBevet);
    QString k;
    g->Csomag_Hozzaadasa(CikkSarzs, 1, 10, false, QString(), QString(), QString(), QString(), k);
    g->Normal_Bizonylat_Teljes_Mentese(true);
    EXPECT_EQ(g->Elkeszult_Bizonylat_Szam(), QStringLiteral("B12345"));
    EXPECT_EQ(Conn()->QueryValue(QStringLiteral("select string_agg(szam, ' ' order by kod) from bizfo")).toString(),
              QStringLiteral("B0041 B12345"));
    // The counter holds the next number to give, so after B12345 it stands at 12346.
    EXPECT_EQ(Szam(QStringLiteral("select sorszam from mozgas where kod = $1"), {MozgasBevet}), 12346);
}

TEST_F(BizonylatGeneratorTest, AnAnonymousRequestTakesTheOldestPackagesFirst)
{
    // Packages of 10 (older) and 8 (newer) of the anonymous article.
    Bevet(CikkAuto, {{10, 5}});
    // Uj gives both receipts the same date. Only the first one exists at this point, so the update
    // moves just that voucher back by a day and makes its package the older of the two.
    Conn()->ExecSQL(QStringLiteral("update bizfo set datum = datum - interval '1 day'"));
    Bevet(CikkAuto, {{8, 6}});
    const int regi = Szam(QStringLiteral("select kod from cikk_csomag where cikk_kod = $1 and mennyiseg = 10"), {CikkAuto});
    const int uj = Szam(QStringLiteral("select kod from cikk_csomag where cikk_kod = $1 and mennyiseg = 8"), {CikkAuto});

    auto g = Uj(MozgasKiadas);
    QString k;
    // With an empty code the request names no package and the save chooses them itself: 15 is met
    // with the whole older package of 10 and 5 of the newer 8.
    g->Csomag_Hozzaadasa(CikkAuto, 15, 0, false, QString(), QString(), QString(), QString(), k);
    g->Normal_Bizonylat_Teljes_Mentese(true);
    const int kod = g->Elkeszult_Bizonylat_Kod();
    ASSERT_GT(kod, 0);
    EXPECT_EQ(Conn()->QueryValue(QStringLiteral("select string_agg(bc.csomag_kod || ':' || bc.mennyiseg, ' '"
                                                " order by bc.kod) from bizal_csomag bc join bizal b on b.id = bc.bizal_id"
                                                " where b.kod = $1"), {kod}).toString(),
              QStringLiteral("%1:10 %2:5").arg(regi).arg(uj));
    EXPECT_DOUBLE_EQ(Raktar(CikkAuto), 3);
    // The emptied package keeps its row with quantity 0, and the newer one is left with 8 - 5 = 3,
    // the same as the stock of the article.
    EXPECT_EQ(Conn()->QueryValue(QStringLiteral("select string_agg(kod || ':' || mennyiseg, ' ' order by kod)"
                                                " from cikk_csomag where cikk_kod = $1"), {CikkAuto}).toString(),
              QStringLiteral("%1:0 %2:3").arg(regi).arg(uj));
}

TEST_F(BizonylatGeneratorTest, ARequestThePackagesCannotCoverWritesNothing)
{
    Bevet(CikkAuto, {{10, 5}});
    Bevet(CikkAuto, {{8, 6}});
    // The packages offered hold 10 + 8 = 18. The stock figure is raised to 19, so that the
    // comparison of the request with the article's stock passes and the shortage comes out only
    // when the save divides the 19 among the packages.
    Conn()->ExecSQL(QStringLiteral("update cikk set raktar = 19 where kod = $1"), {CikkAuto});
    // 1 more of stock in a package that is usable but never offered (waiting for a check).
    Conn()->ExecSQL(QStringLiteral("insert into cikk_csomag (cikk_kod, allapot, mennyiseg, eredeti_mennyiseg, egysegar)"
                                   " values ($1, 92, 1, 1, 5)"),
                    {CikkAuto});
    // Taken after the manual changes above, so that they belong to the state the failed save has
    // to leave alone.
    const QString elotte = Allapot(Conn());
    auto g = Uj(MozgasKiadas);
    QString k;
    g->Csomag_Hozzaadasa(CikkAuto, 19, 0, false, QString(), QString(), QString(), QString(), k);
    // The save wraps the cause in its own text, with carriage returns between the parts.
    EXPECT_EQ(RaisedMessage([&] { g->Normal_Bizonylat_Teljes_Mentese(true); }),
              QStringLiteral("A bizonylat mentése nem sikerült!\rA hibaüzenet:\r"
                             "Az igényelt (19,00) mennyiség nem kiadható a meglévő csomagokból!"));
    EXPECT_EQ(Allapot(Conn()), elotte);
    // After the failure the generator shows no finished voucher, and the transaction the save
    // worked in is closed.
    EXPECT_EQ(g->Bizonylat_Mentes_Allapot(), 0);
    EXPECT_EQ(g->Elkeszult_Bizonylat_Kod(), 0);
    EXPECT_FALSE(Conn()->InTransaction());
}

TEST_F(BizonylatGeneratorTest, ARolledBackSaveLeavesEveryTableAndNumberAsTheyWere)
{
    Bevet(CikkSarzs, {{5, 10}});
    const QString elotte = Allapot(Conn());
    auto g = Uj(MozgasBevet);
    QString k;
    g->Csomag_Hozzaadasa(CikkSarzs, 3, 10, false, QString(), QString(), QString(), QString(), k);
    // Held through a pointer, so that the test can end the transaction in the middle by destroying
    // the object.
    auto tr = std::make_unique<TPgTransaction>(Conn());
    // Given a transaction, the save writes into it and leaves the commit to the caller. The
    // voucher already has its code and reads as complete, although the transaction is still open
    // and the rows can still be lost.
    g->Bizonylat_Mentese(*tr);
    EXPECT_EQ(g->Bizonylat_Mentes_Allapot(), 100);
    EXPECT_TRUE(Conn()->InTransaction());
    EXPECT_GT(g->Elkeszult_Bizonylat_Kod(), 0);
    // The caller fails after the voucher: its transaction object rolls back.
    tr.reset();
    // Rolled back: nothing reads as committed any more.
    EXPECT_EQ(g->Bizonylat_Mentes_Allapot(), 0);
    // No call on the generator stands between the rollback and this line: it learns of the end of
    // the transaction by itself and gives up the code, so a caller must not keep a copy of the
    // code from before the commit.
    EXPECT_EQ(g->Elkeszult_Bizonylat_Kod(), 0);
    EXPECT_FALSE(Conn()->InTransaction());
    EXPECT_EQ(Allapot(Conn()), elotte);
    // The next voucher takes the number the rolled-back one would have had.
    g->Uj_Bizonylat_Keszitese(MozgasBevet);
    g->Datum_Mezo()->SetAsDateTime(46000);
    // The variable still holds the local code of the earlier voucher and has to be empty to ask
    // for a new package.
    k.clear();
    g->Csomag_Hozzaadasa(CikkSarzs, 3, 10, false, QString(), QString(), QString(), QString(), k);
    g->Normal_Bizonylat_Teljes_Mentese(true);
    // The counter is a column of the mozgas row and is rolled back with everything else: the first
    // receipt used 41, the undone one gave 42 back, and this one gets it again, so no number is
    // skipped.
    EXPECT_EQ(g->Elkeszult_Bizonylat_Szam(), QStringLiteral("B0042"));
}

// A failure at any statement of a save (receipt into an existing package,
// a new package, an anonymous issue) leaves every table as it was.
TEST_F(BizonylatGeneratorTest, AFailureAtAnyStatementOfASaveLeavesEveryTableAsItWas)
{
    const QList<int> cs = Bevet(CikkSarzs, {{5, 10}});
    Bevet(CikkAuto, {{10, 5}});
    // Builds the same voucher for every round. The receipt adds one new package; the issue takes 2
    // from a named package of 5 and 4 from the anonymous article, so that both ways of choosing
    // packages are gone through.
    auto epit = [&](TTervixBizonylatGenerator& g, int mozgas) {
        g.Uj_Bizonylat_Keszitese(mozgas);
        g.Datum_Mezo()->SetAsDateTime(46000);
        QString k;
        if (mozgas == MozgasBevet) {
            g.Csomag_Hozzaadasa(CikkSarzs, 2, 10, false, QString(), QString(), QString(), QString(), k);
        } else {
            k = QString::number(cs[0]);
            g.Csomag_Hozzaadasa(CikkSarzs, 2, 10, false, QString(), QString(), QString(), QString(), k);
            k.clear();
            g.Csomag_Hozzaadasa(CikkAuto, 4, 0, false, QString(), QString(), QString(), QString(), k);
        }
    };
    for (int mozgas : {MozgasBevet, MozgasKiadas}) {
        SCOPED_TRACE(mozgas);
        // Taken anew for each movement, because the sweep of the movement before ended with a save
        // that succeeded and changed the tables.
        const QString elotte = Allapot(Conn());
        // Fail the first statement, then the second ... until the save gets through.
        int hiba = 1;
        // The round number says which statement fails. Once the save sends fewer statements than
        // that, nothing is thrown and the sweep ends; the bound of 1000 stops it if that should
        // not happen.
        for (; hiba < 1000; ++hiba) {
            SCOPED_TRACE(hiba);
            TTervixBizonylatGenerator g;
            epit(g, mozgas);
            // Counting starts after the voucher is built, so statement 1 is the first one of the
            // save itself.
            int szamlalo = 0;
            SetStatementHook(Conn(), [&](const QString&) {
                if (++szamlalo == hiba)
                    throw Exception(QStringLiteral("Beinjektált hiba."));
            });
            const auto uz = RaisedMessage([&] { g.Bizonylat_Mentese(); });
            // The hook has to go before the tables are read for comparison, since Allapot sends
            // its queries on the same connection and they would pass through it.
            SetStatementHook(Conn(), {});
            if (!uz) {
                EXPECT_EQ(g.Bizonylat_Mentes_Allapot(), 100);
                break;
            }
            EXPECT_FALSE(Conn()->InTransaction());
            // A failed save must stay below 60, the state another test below sees once the voucher
            // is committed and its after-save work is still to be done.
            EXPECT_LT(g.Bizonylat_Mentes_Allapot(), 60);
            // Stops at the first difference, because each later round is compared with the same
            // snapshot and would only repeat the failure.
            ASSERT_EQ(Allapot(Conn()), elotte);
        }
        // A sweep that ended after a few rounds would prove little, so a minimum number of failed
        // statements is asked for.
        EXPECT_GT(hiba, 10);   // the sweep went through the whole save
    }
}

// The server connection ends before each statement of a purchase receipt
// in turn (the backend ended from another connection): whatever step it
// hits, also the purchase log that is let fail on its own errors, the save
// fails with the lost connection in Hungarian, and no table or number moved.
TEST_F(BizonylatGeneratorTest, ALostConnectionAtAnyStatementOfASaveIsReportedAsSuch)
{
    Bevet(CikkSarzs, {{5, 10}});
    // Allapot leaves out the purchase log, so its row count is added to the text to be compared.
    const QString elotte = Allapot(Conn()) + Conn()->QueryValue(QStringLiteral("select count(*) from altalanos_db_naplo")).toString();
    const QString megszakadt = QString::fromUtf8("Megszakadt a kapcsolat az adatbázis-kiszolgálóval.");
    const QString mentesHiba = QStringLiteral("A bizonylat mentése nem sikerült!\rA hibaüzenet:\r");
    QStringList naploLepesek;
    // The workstation's connection, connected again after each loss as the
    // program's connection is.
    std::unique_ptr<TPgConnection> kapcsolat = Db().Connect();
    int hiba = 1;
    for (; hiba < 1000; ++hiba) {
        SCOPED_TRACE(hiba);
        // The round before ended the backend of this connection, so it is opened again before the
        // next voucher is built.
        if (!kapcsolat->Connected())
            kapcsolat->Connect();
        // The save works on the global connection. That is set to the one about to be lost, while
        // Conn() stays alive to end the backend and to read the tables afterwards.
        UseGlobalConnection(kapcsolat.get());
        TTervixBizonylatGenerator g;
        g.Uj_Bizonylat_Keszitese(MozgasBevet);
        g.Datum_Mezo()->SetAsDateTime(46000);
        QString k;
        g.Csomag_Hozzaadasa(CikkSarzs, 2, 10, false, QString(), QString(), QString(), QString(), k);
        int szamlalo = 0;
        QString utolso;
        // Each new connection has a backend of its own, so the process id is read in every round.
        const int pid = kapcsolat->BackendPid();
        SetStatementHook(kapcsolat.get(), [&](const QString& sql) {
            if (++szamlalo != hiba)
                return;
            utolso = sql;
            Conn()->ExecSQL(QStringLiteral("select pg_terminate_backend($1)"), {pid});
            // pg_terminate_backend only sends a signal. The hook waits until the process has left
            // pg_stat_activity, for at most 500 * 10 ms = 5 seconds; otherwise the statement could
            // still reach a living backend and succeed.
            for (int i = 0; i < 500 && Szam(QStringLiteral("select count(*) from pg_stat_activity where pid = $1"), {pid}) > 0; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
        });
        const auto uz = RaisedMessage([&] { g.Bizonylat_Mentese(); });
        SetStatementHook(kapcsolat.get(), {});
        // The global connection goes back to the suite's own before anything else is done, since
        // the other one is dead in every round but the last.
        UseGlobalConnection(Conn());
        TervixBizonylatGenerator::Kozos_Csomag_Operator_Felszabaditas();
        if (!uz) {
            // A save without an error must have sent exactly hiba - 1 statements. A higher count
            // would mean that the connection was lost on the way and the save swallowed it.
            EXPECT_EQ(szamlalo, hiba - 1);
            break;
        }
        SCOPED_TRACE(utolso.toStdString());
        // The loss may arrive bare or wrapped in the text of the save, depending on the step it
        // hits. Either way the cause itself must be the message about the connection.
        EXPECT_TRUE(*uz == megszakadt || *uz == mentesHiba + megszakadt) << uz->toStdString();
        // Notes the rounds that hit the statements of the purchase log. The log is let fail on its
        // own errors, so a loss of the connection could most easily go unnoticed there; the check
        // after the loop makes sure that these steps were reached.
        if (utolso.contains(QLatin1String("altalanos_db_naplo")) || utolso.contains(QLatin1String("bizal_id = $")))
            naploLepesek << utolso;
        EXPECT_LT(g.Bizonylat_Mentes_Allapot(), 60);
        ASSERT_EQ(Allapot(Conn()) + Conn()->QueryValue(QStringLiteral("select count(*) from altalanos_db_naplo")).toString(),
                  elotte);
    }
    EXPECT_GT(hiba, 10);
    // The sweep went through the purchase log's statements too.
    EXPECT_FALSE(naploLepesek.isEmpty());
}

// The head row takes every field of the buffer: one left empty is stored
// empty, not replaced by the column's default (an installation's own head
// column with a default here, in a database of its own); a column that
// cannot hold NULL and the server's creation stamp keep their defaults.
class BizonylatFejTest : public BizonylatGeneratorTest {};

TEST_F(BizonylatFejTest, AnEmptyHeadFieldIsStoredEmpty)
{
    // The column is added before the voucher is started, so that the generator meets it as one
    // more field of the head row that nobody fills in.
    Conn()->ExecSQL(QStringLiteral("alter table bizfo add column sajat_mezo varchar(20) default 'alap'"));
    auto g = Uj(MozgasBevet);
    QString k;
    g->Csomag_Hozzaadasa(CikkSarzs, 2, 10, false, QString(), QString(), QString(), QString(), k);
    g->Normal_Bizonylat_Teljes_Mentese(true);
    // concat_ws leaves out null arguments, so the empty field is turned into the word NULL to stay
    // visible. The expected "NULL|0|true" tells the three cases apart: stored empty instead of
    // 'alap', the default 0 kept, and the server's stamp set.
    EXPECT_EQ(Conn()->QueryValue(QStringLiteral("select concat_ws('|', coalesce(sajat_mezo, 'NULL'), bfo_tipus,"
                                                " (letrehozva is not null)::text) from bizfo where kod = $1"),
                                 {g->Elkeszult_Bizonylat_Kod()})
                  .toString(),
              QStringLiteral("NULL|0|true"));
}

TEST_F(BizonylatGeneratorTest, AFailureInsideTheCallersTransactionUndoesOnlyTheVoucher)
{
    Bevet(CikkSarzs, {{5, 10}});
    TPgTransaction tr(Conn(), TPgTransactionMode::New);
    // A write of the caller's own, on an article the voucher does not use. It shows later that
    // only the voucher was undone.
    Conn()->ExecSQL(QStringLiteral("update cikk set nev = 'Hívó írta' where kod = $1"), {CikkSarzs2});
    const int p = Szam(QStringLiteral("select kod from cikk_csomag where cikk_kod = $1"), {CikkSarzs});
    auto g = Uj(MozgasKiadas);
    QString k = QString::number(p);
    g->Csomag_Hozzaadasa(CikkSarzs, 2, 10, false, QString(), QString(), QString(), QString(), k);
    // The package is emptied behind the generator's back after its check.
    Conn()->ExecSQL(QStringLiteral("update cikk_csomag set allapot = 10 where kod = $1"), {p});
    // The exception leaves the block before resz is committed, so destroying resz rolls back to
    // the savepoint alone. Without the savepoint the caller's update would be lost together with
    // the voucher.
    EXPECT_TRUE(RaisedMessage([&] {
        TPgTransaction resz(tr, TPgNesting::Savepoint);
        g->Bizonylat_Mentese(resz);
        resz.Commit();
    }));
    // The caller's transaction is still open and usable, with its own write.
    ASSERT_TRUE(Conn()->InTransaction());
    EXPECT_EQ(Conn()->QueryValue(QStringLiteral("select nev from cikk where kod = $1"), {CikkSarzs2}).toString(),
              QStringLiteral("Hívó írta"));
    // The head row written for the issue must be gone as well, even when read inside the caller's
    // open transaction.
    EXPECT_EQ(Szam(QStringLiteral("select count(*) from bizfo where mozgas = $1"), {MozgasKiadas}), 0);
    tr.Rollback();
}

TEST_F(BizonylatGeneratorTest, AStockSignOfZeroChangesNoPackage)
{
    const QList<int> cs = Bevet(CikkSarzs, {{5, 10}});
    // Just one package exists, so the rows need no sorting before they are joined into a text.
    const QString csomagok = Conn()->QueryValue(QStringLiteral("select string_agg(x::text, '|') from cikk_csomag x")).toString();
    auto g = Uj(MozgasNulla);
    QString k = QString::number(cs[0]);
    g->Csomag_Hozzaadasa(CikkSarzs, 2, 10, false, QString(), QString(), QString(), QString(), k);
    g->Normal_Bizonylat_Teljes_Mentese(true);
    // The voucher is still made and gets its code; a sign of 0 only keeps the 2 on its line from
    // reaching the package or the stock, which stay at 5.
    EXPECT_GT(g->Elkeszult_Bizonylat_Kod(), 0);
    EXPECT_EQ(Conn()->QueryValue(QStringLiteral("select string_agg(x::text, '|') from cikk_csomag x")).toString(), csomagok);
    EXPECT_DOUBLE_EQ(Raktar(CikkSarzs), 5);
}

// Two vouchers on the same two articles, their lines in opposite orders:
// another workstation holds the lower article, the save waits for it, and
// meanwhile that workstation locks the higher one. Locked in scan order the
// save would hold the higher article and the two would deadlock.
TEST_F(BizonylatGeneratorTest, ArticlesAreLockedInKeyOrder)
{
    Bevet(CikkSarzs, {{5, 10}});
    Bevet(CikkSarzs2, {{5, 10}});
    // Set to 1 by the other workstation once it holds the lower article, or when it has failed.
    // The save must not start before that, or it could take both articles without having to wait.
    std::atomic<int> lepes{0};
    std::atomic<bool> hiba{false};
    QString masikHiba;
    // Read before the thread starts, because the thread watches this process id to see when the
    // save is waiting.
    const int sajatPid = Conn()->BackendPid();
    std::unique_ptr<TPgConnection> masikKapcsolat = Db().Connect();
    std::thread masik([&] {
        try {
            TPgConnection& c2 = *masikKapcsolat;
            c2.StartTransaction();
            // If the save did hold the higher article, the second lock below would end with an
            // error after at most 5 seconds, and the test would fail instead of hanging.
            c2.ExecSQL(QStringLiteral("set local lock_timeout = 5000"));
            c2.ExecSQL(QStringLiteral("select kod from cikk where kod = $1 for update"), {CikkSarzs});
            lepes = 1;
            // Wait until the save waits for a row lock.
            for (int i = 0; i < 600; ++i) {
                // The server itself reports when the save's backend waits for a lock, so the
                // second lock is taken at the right moment and not after a guessed delay. The loop
                // gives up after 600 * 50 ms = 30 seconds.
                if (c2.QueryValue(QStringLiteral("select count(*) from pg_stat_activity where pid = $1"
                                                 " and wait_event_type = 'Lock'"), {sajatPid}).toInt() > 0)
                    break;
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
            // Succeeds at once if the save is waiting at the lower article without holding this
            // one. The commit after it frees both and lets the save go on.
            c2.ExecSQL(QStringLiteral("select kod from cikk where kod = $1 for update"), {CikkSarzs2});
            c2.Commit();
        } catch (const std::exception& e) {
            // The error is kept for the main thread, since an exception that leaves a thread
            // function ends the program. lepes is set here too, or the main thread would wait for
            // it forever.
            masikHiba = QString::fromUtf8(e.what());
            hiba = true;
            lepes = 1;
        }
    });
    while (lepes == 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    auto g = Uj(MozgasVissza);
    // The higher article is added first, so a save that locked in the order of its lines would
    // take 9103 before 9101 and meet the other workstation crosswise.
    for (int cikk : {CikkSarzs2, CikkSarzs}) {
        QString k;
        g->Csomag_Hozzaadasa(cikk, 1, 10, false, QString(), QString(), QString(), QString(), k);
    }
    // The message is caught rather than let through, so that join is reached in any case;
    // destroying a thread that was not joined ends the program. masikHiba is read only after the
    // join, when the thread no longer writes it.
    const auto uz = RaisedMessage([&] { g->Normal_Bizonylat_Teljes_Mentese(true); });
    masik.join();
    EXPECT_EQ(uz, std::nullopt);
    EXPECT_FALSE(hiba) << masikHiba.toStdString();
    EXPECT_DOUBLE_EQ(Raktar(CikkSarzs), 6);
    EXPECT_DOUBLE_EQ(Raktar(CikkSarzs2), 6);
}

// A save in a transaction that is not nested queues for its movement in
// the server's lock table, which serves waiters in their order, and holds
// that lock until the transaction ends; nested in a caller's savepoint it
// takes none, so an undone savepoint leaves nothing locked.
TEST_F(BizonylatGeneratorTest, AVoucherQueuesForItsMovementInTheServersLockTableUnlessNested)
{
    Bevet(CikkSarzs, {{5, 10}});
    // Counts the advisory locks this session holds under the movement's code. Advisory locks are a
    // table of their own on the server and do not show as locks on the mozgas row.
    const QString sajat = QStringLiteral("select count(*) from pg_locks where pid = pg_backend_pid()"
                                         " and locktype = 'advisory' and objid = $1 and granted");
    for (bool beagyazott : {false, true}) {
        SCOPED_TRACE(beagyazott);
        // Neither round commits: the count has to be taken while the outer transaction is open,
        // and the rollback returns the tables to the same state for the second round.
        TPgTransaction tr(Conn(), TPgTransactionMode::New);
        auto g = Uj(MozgasBevet);
        QString k;
        g->Csomag_Hozzaadasa(CikkSarzs, 1, 10, false, QString(), QString(), QString(), QString(), k);
        if (beagyazott) {
            TPgTransaction resz(tr, TPgNesting::Savepoint);
            g->Bizonylat_Mentese(resz);
            resz.Rollback();
        } else {
            g->Bizonylat_Mentese(tr);
        }
        // Saved directly in the outer transaction, the lock is still there after the save has
        // returned. In the savepoint case, read after its rollback, there is none.
        EXPECT_EQ(Szam(sajat, {MozgasBevet}), beagyazott ? 0 : 1);
        tr.Rollback();
        // The lock belongs to the transaction and goes with it; no separate release is needed.
        EXPECT_EQ(Szam(sajat, {MozgasBevet}), 0);
    }
}

// The printed ids and the keys of a receipt's new packages come from
// sequences: they are taken before the movement and the articles are
// locked, and nothing of them is asked for under the locks.
TEST_F(BizonylatGeneratorTest, AReceiptTakesItsNewPackagesIdsAndKeysBeforeTheLocks)
{
    const QList<int> cs = Bevet(CikkSarzs, {{5, 10}});
    {
        // Room in the package for the return below.
        auto g = Uj(MozgasKiadas);
        // A package may not grow beyond its quantity at creation. Taking 2 out of 5 leaves 3, so
        // the return of 1 in the second case brings it to 4 and passes the check.
        QString k = QString::number(cs[0]);
        g->Csomag_Hozzaadasa(CikkSarzs, 2, 10, false, QString(), QString(), QString(), QString(), k);
        g->Normal_Bizonylat_Teljes_Mentese(true);
    }
    struct TEset {
        const char* Nev;
        int Mozgas;
        bool Meglevo;   // a line returns quantity to an existing package
    };
    for (const TEset& e : {TEset{"new packages only", MozgasBevet, false},
                           TEset{"a package returned and new ones", MozgasVissza, true}}) {
        SCOPED_TRACE(e.Nev);
        // The two cases run one after the other on the same articles, so the stock is compared
        // with its value before the save and not with a fixed number.
        const double elotte = Raktar(CikkSarzs), elotte2 = Raktar(CikkSarzs2);
        auto g = Uj(e.Mozgas);
        if (e.Meglevo) {
            QString k = QString::number(cs[0]);
            g->Csomag_Hozzaadasa(CikkSarzs, 1, 10, false, QString(), QString(), QString(), QString(), k);
        }
        for (int cikk : {CikkSarzs, CikkSarzs2}) {
            QString k;
            g->Csomag_Hozzaadasa(cikk, 2, 10, false, QString(), QString(), QString(), QString(), k);
        }
        // Only the requests for printed ids and for keys are named, besides the locks. Other
        // statements of the save may come or go without disturbing this test.
        const QStringList sorrend =
            Sorrend(*g, {{"tervix_egyedi_azonosito_kerese", "ids"}, {"nextval('cikk_csomag_kod_seq')", "keys"}});
        const qsizetype zar = sorrend.indexOf(QStringLiteral("lock"));
        ASSERT_GE(zar, 0);
        // A package made on its own takes its key from its record.
        EXPECT_EQ(sorrend.mid(0, zar),
                  e.Meglevo ? QStringList{QStringLiteral("ids")} : (QStringList{QStringLiteral("ids"), QStringLiteral("keys")}));
        // A request after the first lock would make other workstations wait longer for the same
        // articles, so nothing of the kind may appear in the rest of the list.
        EXPECT_FALSE(sorrend.mid(zar).contains(QStringLiteral("ids")));
        EXPECT_FALSE(sorrend.mid(zar).contains(QStringLiteral("keys")));
        ASSERT_EQ(g->Letrehozott_Csomag_Kodok().size(), 2);
        EXPECT_EQ(Szam(QStringLiteral("select count(distinct csomag_azonosito) from cikk_csomag"
                                      " where kod = any(cast($1 as integer[])) and csomag_azonosito like '01%'"),
                       {QStringLiteral("{%1,%2}").arg(g->Letrehozott_Csomag_Kodok()[0].Value.toString(),
                                                      g->Letrehozott_Csomag_Kodok()[1].Value.toString())}),
                  2);
        // Article 9101 gets a new package of 2 and, in the second case, 1 back into the existing
        // package, 3 in all; article 9102 is not used, and 9103 gets only its new package of 2.
        EXPECT_DOUBLE_EQ(Raktar(CikkSarzs), elotte + (e.Meglevo ? 3 : 2));
        EXPECT_DOUBLE_EQ(Raktar(CikkSarzs2), elotte2 + 2);
    }
}

// With labels off a purchase receipt still builds its putaway list, and
// the purchase log is written.
TEST_F(BizonylatGeneratorTest, WithLabelsOffAReceiptStillBuildsItsPutawayList)
{
    for (bool tiltott : {true, false}) {
        SCOPED_TRACE(tiltott);
        // SetUp leaves this log alone, so it is emptied here in each round.
        Conn()->ExecSQL(QStringLiteral("delete from altalanos_db_naplo"));
        auto g = Uj(MozgasBevet);
        g->Cimke_Nyomtatas_Tiltott = tiltott;
        for (int i = 0; i < 2; ++i) {
            QString k;
            g->Csomag_Hozzaadasa(CikkSarzs, 2, 10, false, QStringLiteral("3"), QStringLiteral("A-1"), QString(), QString(), k);
        }
        g->Bizonylat_Mentese();
        TDataSet* b = g->Betarolasi_Lista();
        // Both packages are of the same article and go to the same warehouse and place, so the
        // list has one row for them, with the two package codes in one field separated by a
        // carriage return.
        ASSERT_EQ(b->RecordCount(), 1);
        b->First();
        EXPECT_EQ(b->FieldByName(QStringLiteral("mrraktar_kod"))->AsInteger(), 3);
        EXPECT_EQ(b->FieldByName(QStringLiteral("helykod"))->AsString(), QStringLiteral("A-1"));
        EXPECT_EQ(b->FieldByName(QStringLiteral("csomag_kodok"))->AsString().split(QLatin1Char('\r')).size(), 2);
        // Only the list of labels follows the option; the row of the putaway list above is the
        // same in both rounds.
        EXPECT_EQ(g->CsomagKodLista_CimkeNyomtatashoz().size(), tiltott ? 0 : 2);
        EXPECT_EQ(Szam(QStringLiteral("select count(*) from altalanos_db_naplo where kategoria = 'BESZERZÉSI BIZONYLAT'"
                                      " and azonosito = $1"),
                       {QString::number(g->Elkeszult_Bizonylat_Kod())}),
                  1);
    }
}

// Roll installations: a new reel whose barcode begins like an older reel's.
class BizonylatGeneratorTekercsTest : public BizonylatGeneratorTest {
protected:
    // Members of the base class are constructed first, so this installation is set after FNyomda
    // and is the one these tests run under.
    tvxtest::TInstallationScope FTekercs{431};
    int FHossz = 0;
    void SetUp() override
    {
        BizonylatGeneratorTest::SetUp();
        FHossz = TervixCommonTools::KAdmParam.Tekercs_VonalKod_Parameterek.Vonalkod_Hossza;
        // The ids used below, ABCDEFGH-0001 and ABCDEFGH-0002, have 13 characters and agree in the
        // first 12. With this length they count as the same barcode although the full texts
        // differ.
        TervixCommonTools::KAdmParam.Tekercs_VonalKod_Parameterek.Vonalkod_Hossza = 12;
        Conn()->ExecSQL(QStringLiteral("delete from altalanos_db_naplo"));
    }
    void TearDown() override { TervixCommonTools::KAdmParam.Tekercs_VonalKod_Parameterek.Vonalkod_Hossza = FHossz; }
};

TEST_F(BizonylatGeneratorTekercsTest, AnOlderReelWithTheSameBarcodeIsArchivedOrTheNewIdMarkedDuplicate)
{
    struct TEset {
        const char* Nev;
        int Allapot;
        double Menny;
        const char* Letrehozva;   // before now
        const char* Modositva;    // before now, or null
        bool Archivalt;
    };
    // An older reel is archived when it is empty and has not been touched for long. Quantity left
    // on it prevents that, and so does a recent change: the third reel was created 200 days ago,
    // but its modification 30 days ago counts.
    const TEset esetek[] = {
        {"empty reel created 100 days ago", 5, 0, "100 days", nullptr, true},
        {"reel that still has quantity", 1, 5, "100 days", nullptr, false},
        {"empty reel modified 30 days ago", 5, 0, "200 days", "30 days", false},
    };
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Nev);
        SetUp();
        // The ages are passed as intervals and taken from the server's now(). A null in place of
        // the modification age makes the whole subtraction null, which gives a reel that was never
        // modified.
        Conn()->ExecSQL(QStringLiteral("insert into cikk_csomag (kod, cikk_kod, allapot, mennyiseg, eredeti_mennyiseg,"
                                       " csomag_azonosito, kulso_azo, letrehozva, modositva) values (5000, $1, $2, $3, 10,"
                                       " 'R5000', 'ABCDEFGH-0001', now() - cast($4 as interval),"
                                       " now() - cast($5 as interval))"),
                        {CikkSarzs, e.Allapot, e.Menny, QString::fromLatin1(e.Letrehozva),
                         e.Modositva ? QVariant(QString::fromLatin1(e.Modositva)) : QVariant()});
        // The stock of the article is made to agree with the quantity on the old reel, since the
        // reel was inserted directly and not through a voucher.
        Conn()->ExecSQL(QStringLiteral("update cikk set raktar = $2 where kod = $1"), {CikkSarzs, e.Menny});
        auto g = Uj(MozgasBevet);
        QString k;
        g->Csomag_Hozzaadasa(CikkSarzs, 10, 10, false, QString(), QString(), QString(), QStringLiteral("ABCDEFGH-0002"), k);
        g->Bizonylat_Mentese();
        // Only the old reel 5000 and the one just received exist, so "not 5000" is enough to find
        // the new one.
        const QString uj = Conn()->QueryValue(QStringLiteral("select kulso_azo from cikk_csomag where kod <> 5000")).toString();
        const QString regi = Conn()->QueryValue(QStringLiteral("select kulso_azo from cikk_csomag where kod = 5000")).toString();
        const QString naplok = Conn()->QueryValue(QStringLiteral("select coalesce(string_agg(kategoria, ',' order by kategoria), '')"
                                                                 " from altalanos_db_naplo where kategoria like 'CSOM_KULSO_AZO%'"))
                                   .toString();
        // The two outcomes exclude each other: either the old reel gives up the barcode and gets
        // the archive prefix, or it stays as it is and the new reel is stored with the duplicate
        // prefix. The log gets the entry of the one that happened and not of the other.
        if (e.Archivalt) {
            EXPECT_EQ(uj, QStringLiteral("ABCDEFGH-0002"));
            EXPECT_EQ(regi, QStringLiteral("ARCHÍV - ABCDEFGH-0001"));
            EXPECT_EQ(naplok, QStringLiteral("CSOM_KULSO_AZO_ARCH"));
        } else {
            EXPECT_EQ(uj, QStringLiteral("DUP - ABCDEFGH-0002"));
            EXPECT_EQ(regi, QStringLiteral("ABCDEFGH-0001"));
            EXPECT_EQ(naplok, QStringLiteral("CSOM_KULSO_AZO_DUP"));
            const QString dup = Conn()->QueryValue(QStringLiteral("select naplo from altalanos_db_naplo"
                                                                  " where kategoria = 'CSOM_KULSO_AZO_DUP'"))
                                    .toString();
            // The log text has to name the old id, the new one and the reel that was examined, so
            // that a user can find out why the barcode was changed.
            EXPECT_TRUE(dup.contains(QStringLiteral(": Duplikált külső azonosító: ABCDEFGH-0002 - átnevezve erre:"
                                                    " DUP - ABCDEFGH-0002\r\nVizsgálati napló: \r\nID: 5000, azo: R5000")))
                << dup.toStdString();
            EXPECT_TRUE(dup.contains(QStringLiteral(", KELL ARCHIVÁLNI: NEM"))) << dup.toStdString();
        }
        EXPECT_EQ(Szam(QStringLiteral("select count(*) from altalanos_db_naplo where kategoria = 'BESZERZÉSI BIZONYLAT'")), 1);
    }
}

// --- After the save ---------------------------------------------------------------------

class BizonylatGeneratorAtlagarTest : public BizonylatGeneratorTest {
protected:
    // Average-price valuation and batch-level stock, not a roll installation.
    tvxtest::TInstallationScope FAtlagar{5099};
};

TEST_F(BizonylatGeneratorAtlagarTest, ReaccumulationIsQueuedWithTheVoucherAndDoneAfterTheCommit)
{
    QList<int> halmozott;
    // Puts a recorder in the place of the real work: it only notes the voucher codes it is called
    // with. It refers to the local list, so it has to be taken out again before the test ends.
    KeszletUtomunka::Regisztral(QString::fromLatin1(TervixBizonylatGenerator::UtomunkaHalmozas),
                                [&](int b) { halmozott << b; });
    auto g = Uj(MozgasBevet);
    QString k;
    g->Csomag_Hozzaadasa(CikkSarzs, 3, 10, false, QString(), QString(), QString(), QString(), k);
    TPgTransaction tr(Conn());
    g->Bizonylat_Mentese(tr);
    const int kod = g->Elkeszult_Bizonylat_Kod();
    // Read inside the open transaction: the request for the work is written together with the
    // voucher, so a rollback would take both away and a commit keeps both.
    EXPECT_EQ(Szam(QStringLiteral("select count(*) from keszlet_utomunka where bizfo_kod = $1 and tipus = 'HALMOZAS'"),
                   {kod}),
              1);
    tr.Commit();
    // Committed, but the work after the save has not been run yet, which the generator shows as
    // 60.
    EXPECT_EQ(g->Bizonylat_Mentes_Allapot(), 60);
    g->Bizonylat_Elkeszulte_Utani_Muveletek(true);
    // The handler ran once, with the code of this voucher, and only after the commit. The queue
    // row is then marked as done, so no row with an empty kesz is left.
    EXPECT_EQ(halmozott, QList<int>{kod});
    EXPECT_EQ(Szam(QStringLiteral("select count(*) from keszlet_utomunka where kesz is null")), 0);
    // An empty handler replaces the recorder, whose list is about to go out of scope.
    KeszletUtomunka::Regisztral(QString::fromLatin1(TervixBizonylatGenerator::UtomunkaHalmozas), {});
}

}  // namespace

}  // namespace test_stock_bizonylatgenerator
