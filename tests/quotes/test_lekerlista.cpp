// The job and quote list on the test server: every filter of both modes
// against the fixture with its typed values bound as parameters (LIKE
// patterns matched literally), the list with materials, the calculated
// fields with their guarded divisions, the exports read back, the window
// offscreen and its pickers.
#include "quotes/leker.h"

#include "framework/nyomdaprofil.h"
#include "framework/tervixjogok.h"
#include "framework/tervixquery.h"
#include "platform/core/datetime.h"
#include "platform/db/fields.h"
#include "platform/grid/cxgrid.h"
#include "platform/gui/dialogs.h"
#include "tests/support/businesssuite.h"
#include "tests/support/qtprinters.h"

#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include "hooks/jobbaghooks.h"

namespace test_lekerlista {

namespace {

using Leker::TLekerKornyezet;
using Leker::TLekerSzuro;

// The fixture script runs once for the suite and the tests expect exact row lists, so a test that
// inserts rows deletes them again before it ends.
class LekerTest : public tvxtest::BusinessSuite {
public:
    static void SetUpTestSuite()
    {
        tvxtest::BusinessSuite::SetUpTestSuite();
        Db().ExecFile(QStringLiteral("tests/quotes/lekerlista.sql"));
    }

protected:
    // Installation 7 is the plain case of these tests. Cases that need the behaviour of another
    // installation pass their own number to TNyomdaProfil.
    tvxtest::TInstallationScope FNyomda{7};
    tvxtest::TUserScope FUser{901, QStringLiteral("Kiss Anna")};
    // The user's rights are a global set. Clearing them lets the next test start without any, on
    // which the job-bag window test relies.
    void TearDown() override { TervixJogok::FelhasznaloJogai().clear(); }

    // The rows of a run: "number/version code", sorted.
    static QStringList Sorok(const TLekerSzuro& Szuro, TLekerKornyezet k, int Nyomda = 7)
    {
        // LekerSQL returns the text together with its parameter values; Kotes has to put these
        // into the query before it is opened.
        const TipKeres::TParameteresSQL q = Leker::LekerSQL(Szuro, k, TNyomdaProfil(Nyomda, {}));
        std::unique_ptr<TTervixQuery> lista(CreateTervixQuery(nullptr, q.SQL));
        q.Kotes(lista.get());
        lista->Open();
        QStringList l;
        // The two modes show their number in different columns: szam for quotes, taskaszam for job
        // bags.
        const char* szam = k.Mod == lmAjanlat ? "szam" : "taskaszam";
        for (; !lista->Eof(); lista->Next())
            l << lista->FieldByName(QLatin1String(szam))->AsString() + QLatin1Char('/') +
                     lista->FieldByName(QStringLiteral("kod"))->AsString();
        // Sorted as text, so the expected lists must be in text order and the order of the SQL
        // itself is not tested. A quote without a version has an empty code and appears as "105/".
        l.sort();
        return l;
    }
    // No text of the user's in the SQL, no quoted literal but the list's own constants.
    static void CsakParameterek(const TipKeres::TParameteresSQL& q, const QStringList& Szovegek)
    {
        for (const QString& s : Szovegek) {
            // An empty text is contained in every string, so an unused filter field would fail the
            // check below.
            if (!s.isEmpty()) {
                EXPECT_FALSE(q.SQL.contains(s, Qt::CaseInsensitive)) << s.toStdString();
            }
        }
        QString sql = q.SQL;
        // Takes out the literals that belong to the list itself: the empty string, 'HUF', a single
        // space and a single backslash. Any apostrophe left after that means a value was written
        // into the SQL and not bound.
        sql.remove(QRegularExpression(QStringLiteral(R"('(|HUF| |\\)')")));
        EXPECT_FALSE(sql.contains(QLatin1Char('\''))) << q.SQL.toStdString();
    }
};

// One filter case: a name for the failure trace, a function that sets a fresh filter, the expected
// rows and the installation it runs under.
struct TEset {
    const char* Nev;
    std::function<void(TLekerSzuro&)> Beallit;
    QStringList Vart;
    int Nyomda = 7;
};

TEST_F(LekerTest, QuoteModeFiltersFindTheirVersionsWithEveryValueBound)
{
    // The full result, used also where a filter must be ignored. Quote 105 has no version and
    // still counts as a row.
    const QStringList mind = {"101/1001", "101/1002", "102/1003", "103/1004", "104/1005", "105/"};
    // An empty upper bound means equality and not "from here on": a unit price from 50000 finds
    // 1001 alone, while 60000 to 80000 finds 1002 and 1005. Z is the exception, where a lower
    // bound alone is open upwards. Dates compare by day, so a range from 10 January to 10 January
    // covers that whole day. A filter that is ticked without a picked contact, or that belongs to
    // another installation, gives the full result.
    const TEset esetek[] = {
        // 2001 is the job bag's calculation made from quote 101
        {"nothing ticked: job-bag calculations of a quote are no versions", [](TLekerSzuro&) {}, mind},
        {"title: % matched literally", [](TLekerSzuro& s) { s.Cim = true; s.CimSzoveg = "100%"; }, {"101/1001", "101/1002"}},
        {"title case-blind", [](TLekerSzuro& s) { s.Cim = true; s.CimSzoveg = "KATA"; }, {"101/1001", "101/1002", "104/1005"}},
        {"title: _ matched literally", [](TLekerSzuro& s) { s.Cim = true; s.CimSzoveg = "t_A"; }, {"102/1003"}},
        {"title with a quote", [](TLekerSzuro& s) { s.Cim = true; s.CimSzoveg = "'; drop table partner; --"; }, {}},
        {"version title", [](TLekerSzuro& s) { s.CikkVagyVerzioCim = true; s.CikkVagyVerzioCimSzoveg = "második"; }, {"101/1002"}},
        {"made by", [](TLekerSzuro& s) { s.Keszitette = true; s.KeszitetteKod = 902; }, {"102/1003"}},
        {"last version: the whole last day",
         [](TLekerSzuro& s) { s.UtolsoVerzio = true; s.UtolsoVerzioTol = s.UtolsoVerzioIg = QDate(2026, 1, 10); }, {"101/1001"}},
        {"unit price: empty to is exactly from",
         [](TLekerSzuro& s) { s.Egysegar = true; s.EgysegarTol = 50000; }, {"101/1001"}},
        {"unit price range",
         [](TLekerSzuro& s) { s.Egysegar = true; s.EgysegarTol = 60000; s.EgysegarIg = "80000"; }, {"101/1002", "104/1005"}},
        {"costed by", [](TLekerSzuro& s) { s.Kalkulalta = true; s.KalkulaltaKod = 902; }, {"101/1002", "102/1003"}},
        {"internal note", [](TLekerSzuro& s) { s.BelsoMegj = true; s.BelsoMegjSzoveg = "JEGYZET"; }, {"101/1001"}},
        {"note to the customer", [](TLekerSzuro& s) { s.Megrendelonek = true; s.MegrendelonekSzoveg = "szól"; }, {"101/1001"}},
        {"quote state", [](TLekerSzuro& s) { s.Allapot = true; s.AllapotTol = 2; }, {"102/1003"}},
        {"subcontractor offer", [](TLekerSzuro& s) { s.Alvallalkozo = true; s.AlvallalkozoKod = 1; }, {"102/1003"}},
        {"number", [](TLekerSzuro& s) { s.Szam = true; s.SzamTol = "101"; }, {"101/1001", "101/1002"}},
        {"number range",
         [](TLekerSzuro& s) { s.Szam = true; s.SzamTol = "102"; s.SzamIg = "104"; }, {"102/1003", "103/1004", "104/1005"}},
        {"customer", [](TLekerSzuro& s) { s.Megrendelo = true; s.MegrendeloKod = 1; }, {"101/1001", "101/1002", "104/1005"}},
        {"contact", [](TLekerSzuro& s) { s.Kontakt = true; s.KontaktKod = 52; }, {"103/1004"}},
        {"contact ticked, none picked", [](TLekerSzuro& s) { s.Kontakt = true; s.KontaktKod = -1; }, mind},
        {"category", [](TLekerSzuro& s) { s.Kategoria = true; s.KategoriaKod = 2; }, {"102/1003"}},
        {"account manager", [](TLekerSzuro& s) { s.Kapcsolattarto = true; s.KapcsolattartoKod = 901; },
         {"101/1001", "101/1002", "104/1005"}},
        {"inside contact", [](TLekerSzuro& s) { s.Kapcsolattarto = true; s.KapcsolattartoKod = 902; }, {"102/1003", "105/"}},
        {"no account manager", [](TLekerSzuro& s) { s.Kapcsolattarto = true; s.NincsKapcsolattarto = true; }, {"103/1004"}},
        {"date by day",
         [](TLekerSzuro& s) { s.Datum = true; s.DatumTol = QDate(2026, 1, 10); s.DatumIg = QDate(2026, 1, 11); },
         {"101/1001", "101/1002", "104/1005"}},
        {"copies: empty to is exact", [](TLekerSzuro& s) { s.Peldanyszam = true; s.PeldanyszamTol = 1000; },
         {"101/1001", "104/1005"}},
        {"copies range", [](TLekerSzuro& s) { s.Peldanyszam = true; s.PeldanyszamTol = 500; s.PeldanyszamIg = "1000"; },
         {"101/1001", "103/1004", "104/1005"}},
        {"size: empty to is exact", [](TLekerSzuro& s) { s.Alak = true; s.XTol = 210; s.YTol = 297; },
         {"101/1001", "101/1002", "104/1005"}},
        {"size range", [](TLekerSzuro& s) { s.Alak = true; s.XTol = 400; s.XIg = "600"; s.YTol = 600; s.YIg = "800"; },
         {"102/1003"}},
        {"size: only X to filled is exact",
         [](TLekerSzuro& s) { s.Alak = true; s.XTol = 500; s.XIg = "600"; s.YTol = 700; }, {"102/1003"}},
        {"Z open upwards",
         [](TLekerSzuro& s) { s.Alak = true; s.XIg = "1000"; s.YIg = "1000"; s.ZTol = "10"; }, {"102/1003"}},
        {"Z range", [](TLekerSzuro& s) { s.Alak = true; s.XIg = "1000"; s.YIg = "1000"; s.ZTol = "1"; s.ZIg = "6"; },
         {"103/1004"}},
        {"extent begins with, and needs a part",
         [](TLekerSzuro& s) { s.Terjedelem = true; s.TerjedelemSzoveg = "4+3"; }, {"101/1001"}},
        {"binding", [](TLekerSzuro& s) { s.Koteszet = true; s.KoteszetSzoveg = "1"; }, {"101/1001"}},
        {"partner label", [](TLekerSzuro& s) { s.Cimke = true; s.CimkeKod = 7; }, {"101/1001", "101/1002", "104/1005"}},
        {"company", [](TLekerSzuro& s) { s.Ceg = true; s.CegIndex = 1; }, {"102/1003"}},
        {"machine", [](TLekerSzuro& s) { s.Gep = true; s.GepKod = 1; }, {"101/1001", "101/1002"}},
        {"raw size", [](TLekerSzuro& s) { s.NyersMeret = true; s.NyersX = "320"; s.NyersY = "450"; }, {"103/1004"}},
        {"paper, not the cover", [](TLekerSzuro& s) { s.Anyag = true; s.AnyagSzoveg = "chromo"; }, {}},
        {"paper weight", [](TLekerSzuro& s) { s.Gm2 = true; s.Gm2Ertek = 90; }, {"101/1001", "101/1002"}},
        {"varnish", [](TLekerSzuro& s) { s.Lakk = true; }, {"101/1001"}},
        {"colours, not the cover", [](TLekerSzuro& s) { s.Szin = true; s.Szin1 = 4; s.Szin2 = 4; }, {"101/1001", "103/1004"}},
        {"colours of the 427 family: type 2 only",
         [](TLekerSzuro& s) { s.Szin = true; s.Szin1 = 4; s.Szin2 = 4; }, {"103/1004"}, 427},
        {"part conditions meet on one part",
         [](TLekerSzuro& s) { s.Gep = true; s.GepKod = 1; s.Szin = true; s.Szin1 = 1; s.Szin2 = 1; }, {"101/1002"}},
        {"operation of the version", [](TLekerSzuro& s) { s.Muvelet = true; s.MuveletSzoveg = "LAKK"; }, {"101/1002"}},
        {"operation of a part", [](TLekerSzuro& s) { s.Muvelet = true; s.MuveletSzoveg = "stanc"; }, {"103/1004"}},
        {"filing number of 364", [](TLekerSzuro& s) { s.IktSzam = true; s.IktSzamSzoveg = "IK-5"; },
         {"101/1001", "101/1002"}, 364},
        {"filing number elsewhere ignored", [](TLekerSzuro& s) { s.IktSzam = true; s.IktSzamSzoveg = "IK-5"; }, mind},
    };
    TLekerKornyezet k;
    k.Mod = lmAjanlat;
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Nev);
        // A new filter for each case, so that no setting reaches the next one.
        TLekerSzuro s;
        e.Beallit(s);
        EXPECT_EQ(Sorok(s, k, e.Nyomda), e.Vart);
        // Builds the SQL again, this time only to look at its text. The fields listed are the free
        // texts a user can type in quote mode.
        CsakParameterek(Leker::LekerSQL(s, k, TNyomdaProfil(e.Nyomda, {})),
                        {s.CimSzoveg, s.CikkVagyVerzioCimSzoveg, s.BelsoMegjSzoveg, s.MegrendelonekSzoveg,
                         s.TerjedelemSzoveg, s.AnyagSzoveg, s.MuveletSzoveg, s.IktSzamSzoveg});
    }
    // cover paper and cover colours only with a general technology
    TLekerSzuro s;
    // The same filter is run twice. Without AltalanosTech both cover conditions are ignored and
    // the full result comes back; with it they leave version 1001.
    s.BoritoPapir = true;
    s.BoritoPapirSzoveg = "chromo";
    s.Borito = true;
    s.BoritoSzin1 = 4;
    s.BoritoSzin2 = 0;
    EXPECT_EQ(Sorok(s, k), mind);
    k.AltalanosTech = true;
    EXPECT_EQ(Sorok(s, k), QStringList{"101/1001"});
}

TEST_F(LekerTest, JobBagModeFiltersSkipDeletedAndFinishedGoodsJobBags)
{
    const QStringList mind = {"26/0001/2001", "26/0002/2002"};
    // The job bags differ in nearly every filtered property, so most cases expect exactly one of
    // these two lists.
    const QStringList elso = {"26/0001/2001"}, masodik = {"26/0002/2002"};
    // ISBN is compared as a whole: "978-963" matches and "978" does not, unlike the title, where a
    // part is enough. Two kinds of inactive filter are told apart: one that does not apply to the
    // installation returns the full list, while the stock voucher filter finds nothing when its
    // table is not named in the environment.
    const TEset esetek[] = {
        {"nothing ticked", [](TLekerSzuro&) {}, mind},
        {"made by", [](TLekerSzuro& s) { s.Keszitette = true; s.KeszitetteKod = 902; }, masodik},
        {"dealer", [](TLekerSzuro& s) { s.Kereskedo = true; s.KereskedoKod = 902; }, elso},
        {"production", [](TLekerSzuro& s) { s.Gyartas = true; s.GyartasIndex = 1; }, elso},
        {"type", [](TLekerSzuro& s) { s.Tipus = true; s.TipusIndex = 0; }, masodik},
        {"important", [](TLekerSzuro& s) { s.Fontos = true; }, elso},
        {"cancelled", [](TLekerSzuro& s) { s.Visszamondott = true; }, masodik},
        {"planned", [](TLekerSzuro& s) { s.Tervezett = true; }, masodik},
        {"web", [](TLekerSzuro& s) { s.Webes = true; }, elso},
        {"number as text", [](TLekerSzuro& s) { s.Szam = true; s.SzamTol = "26/0002"; }, masodik},
        {"number range", [](TLekerSzuro& s) { s.Szam = true; s.SzamTol = "26/0001"; s.SzamIg = "26/0009"; }, mind},
        {"subcontractor order", [](TLekerSzuro& s) { s.Alvallalkozo = true; s.AlvallalkozoKod = 2; }, elso},
        {"title", [](TLekerSzuro& s) { s.Cim = true; s.CimSzoveg = "NYOMÁS"; }, elso},
        {"ISBN equal, case-blind", [](TLekerSzuro& s) { s.ISBN = true; s.ISBNSzoveg = "978-963"; }, elso},
        {"ISBN part is no match", [](TLekerSzuro& s) { s.ISBN = true; s.ISBNSzoveg = "978"; }, {}},
        {"payment", [](TLekerSzuro& s) { s.FizMod = true; s.FizModSzoveg = "átutalás"; }, elso},
        {"article number", [](TLekerSzuro& s) { s.Cikkszam = true; s.CikkszamSzoveg = "abc"; }, elso},
        {"order number", [](TLekerSzuro& s) { s.RendSzam = true; s.RendSzamSzoveg = "r-7"; }, elso},
        {"order number of 107 also in the article number",
         [](TLekerSzuro& s) { s.RendSzam = true; s.RendSzamSzoveg = "abc"; }, elso, 107},
        {"FSC job of a kind", [](TLekerSzuro& s) { s.FSC = true; s.FSCMunka = true; s.FSCTipus = "fsc mix"; }, elso},
        {"not FSC", [](TLekerSzuro& s) { s.FSC = true; s.FSCMunka = false; }, masodik},
        {"state range", [](TLekerSzuro& s) { s.Allapot = true; s.AllapotTol = 1; s.AllapotIg = 99; }, elso},
        {"currency", [](TLekerSzuro& s) { s.Dev = true; s.DevKod = "EUR"; }, masodik},
        {"currency hidden for 114", [](TLekerSzuro& s) { s.Dev = true; s.DevKod = "EUR"; }, mind, 114},
        {"delivery by day",
         [](TLekerSzuro& s) { s.Szallitas = true; s.SzallitasTol = s.SzallitasIg = QDate(2026, 2, 10); }, elso},
        {"material handover by day",
         [](TLekerSzuro& s) { s.Anyagleadas = true; s.AnyagleadasTol = s.AnyagleadasIg = QDate(2026, 2, 3); }, masodik},
        {"invoice name", [](TLekerSzuro& s) { s.Szamlazando = true; s.SzamlazandoSzoveg = "ELŐLEG"; }, elso},
        {"watched by the user", [](TLekerSzuro& s) { s.Megfigyeltek = true; }, masodik},
        {"active job bags of 431", [](TLekerSzuro& s) { s.AktivTaska = true; }, elso, 431},
        {"active job bags elsewhere ignored", [](TLekerSzuro& s) { s.AktivTaska = true; }, mind},
        {"web shop of family 1", [](TLekerSzuro& s) { s.Webshop = true; }, {}, 1},
        {"stock voucher without the stock tables", [](TLekerSzuro& s) { s.KeszletBizonylat = true; }, {}},
        {"customer", [](TLekerSzuro& s) { s.Megrendelo = true; s.MegrendeloKod = 2; }, masodik},
        {"copies", [](TLekerSzuro& s) { s.Peldanyszam = true; s.PeldanyszamTol = 5000; }, masodik},
        {"machine", [](TLekerSzuro& s) { s.Gep = true; s.GepKod = 1; }, elso},
    };
    TLekerKornyezet k;
    k.Mod = lmTaska;
    // The filter for watched job bags takes its user from here and not from the filter.
    k.UserKod = 901;
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Nev);
        TLekerSzuro s;
        e.Beallit(s);
        EXPECT_EQ(Sorok(s, k, e.Nyomda), e.Vart);
        // SzamTol is checked here too, because a job bag's number is text such as "26/0001".
        CsakParameterek(Leker::LekerSQL(s, k, TNyomdaProfil(e.Nyomda, {})),
                        {s.SzamTol, s.CimSzoveg, s.ISBNSzoveg, s.FizModSzoveg, s.CikkszamSzoveg, s.RendSzamSzoveg,
                         s.FSCTipus, s.DevKod, s.SzamlazandoSzoveg});
    }
}

TEST_F(LekerTest, FiltersOnTablesOfOtherSubsystemsReadThemOnceTheyExist)
{
    // The finished-goods subsystem owns this one; as far as the list reads it.
    Db().Exec(QStringLiteral(
        "create table if not exists taskacikkek (kod serial primary key, taska integer, nev text, cikkszam varchar(50),"
        " info text, rendszam varchar(100));"
        "insert into bizfo (kod, mozgas, taska) values (1, 1, 202);"
        "insert into taskacikkek (taska, nev, cikkszam, info, rendszam) values (202, 'Tűzött füzet', 'ZZ-9', 'abc info', 'Q-1');"
        "insert into terhel (taska, allapot, trhl_szabaditas, trhl_szabaddatum) values"
        " (201, 1, true, '2026-03-05'), (201, 2, true, '2026-03-01'), (201, 3, true, '2026-02-01'), (201, 1, false, '2026-01-01')"));
    TLekerKornyezet k;
    k.Mod = lmTaska;
    // The SQL reads these tables only if they are named here. The earlier job-bag test leaves the
    // list empty, and there the stock voucher filter finds nothing.
    k.Tablak = {QStringLiteral("bizfo"), QStringLiteral("taskacikkek"), QStringLiteral("terhel")};
    TLekerSzuro s;
    s.KeszletBizonylat = true;
    EXPECT_EQ(Sorok(s, k), QStringList{"26/0002/2002"});
    // Resets the whole filter, so that the next condition is tested alone.
    s = {};
    s.CikkVagyVerzioCim = true;
    s.CikkVagyVerzioCimSzoveg = "FÜZET";
    EXPECT_EQ(Sorok(s, k), QStringList{"26/0002/2002"});
    s = {};
    s.Cikkszam = true;
    s.CikkszamSzoveg = "abc";   // the job bag's own and an article's info
    EXPECT_EQ(Sorok(s, k), (QStringList{"26/0001/2001", "26/0002/2002"}));
    s = {};
    s.RendSzam = true;
    s.RendSzamSzoveg = "q-1";
    EXPECT_EQ(Sorok(s, k), QStringList{"26/0002/2002"});
    // 431: the earliest release of the loads set free and below state 3
    const TipKeres::TParameteresSQL q = Leker::LekerSQL({}, k, TNyomdaProfil(431, {}));
    // No Kotes call is needed, as an empty filter leaves no values to bind.
    std::unique_ptr<TTervixQuery> lista(CreateTervixQuery(nullptr, q.SQL));
    lista->Open();
    // Four loads belong to this job bag. That of 1 January is not set free and that of 1 February
    // is in state 3, so both drop out; of 5 March and 1 March the earlier one remains.
    ASSERT_TRUE(lista->Locate(QStringLiteral("taskaszam"), QStringLiteral("26/0001")));
    EXPECT_EQ(lista->FieldByName(QStringLiteral("szabaditas"))->AsDateTime(), QDateToDateTime(QDate(2026, 3, 1)));
    // The other tests expect the database without these rows and without taskacikkek.
    Db().Exec(QStringLiteral("delete from bizfo where kod = 1; delete from terhel where taska = 201; drop table taskacikkek"));
}

TEST_F(LekerTest, WithMaterialsOneRowPerVersionAndMaterial)
{
    TLekerKornyezet k;
    k.Mod = lmAjanlat;
    k.Anyaggal = true;
    TLekerSzuro s;
    s.Szam = true;
    s.SzamTol = "101";
    s.SzamIg = "102";
    // The number range covers quotes 101 and 102, that is versions 1001, 1002 and 1003. They give
    // four rows, because 1001 has two materials.
    const TipKeres::TParameteresSQL q = Leker::LekerSQL(s, k, TNyomdaProfil(431, {}));
    std::unique_ptr<TTervixQuery> lista(CreateTervixQuery(nullptr, q.SQL));
    q.Kotes(lista.get());
    lista->Open();
    QStringList sorok;
    // A version without parts has null fields here. They read as empty texts and 0, which is why
    // its line is "1003", three spaces and "0.000".
    for (; !lista->Eof(); lista->Next())
        sorok << QStringLiteral("%1 %2 %3 %4")
                     .arg(lista->FieldByName(QStringLiteral("kod"))->AsString(),
                          lista->FieldByName(QStringLiteral("papirnev"))->AsString(),
                          lista->FieldByName(QStringLiteral("tagtipnev"))->AsString(),
                          QString::number(lista->FieldByName(QStringLiteral("bruttokg"))->AsFloat(), 'f', 3));
    // 90 g × 0.7 m × 1 m × 100 sheets / 2 cuts; the version without parts once, empty
    EXPECT_EQ(sorok, (QStringList{"1001 Chromo 250 Borító 4.375", "1001 Ofszet 90g Belív 3.150",
                                  "1002 Ofszet 90g Belív 6.300", "1003   0.000"}));
    // the run without materials has the same columns (the placeholders)
    k.Anyaggal = false;
    // Runs without any filter, since only the columns are compared. Names and order must agree, so
    // that one set of fields can serve both forms of the list.
    std::unique_ptr<TTervixQuery> sima(CreateTervixQuery(nullptr, Leker::LekerSQL({}, k, TNyomdaProfil(431, {})).SQL));
    sima->Open();
    QStringList a, b;
    for (int i = 0; i < lista->FieldCount(); ++i)
        a << lista->Fields()[i]->FieldName();
    for (int i = 0; i < sima->FieldCount(); ++i)
        b << sima->Fields()[i]->FieldName();
    EXPECT_EQ(a, b);
}

TEST_F(LekerTest, CalculatedFieldsRoundHalvesToEvenAndLeaveOnlyTheGuardedOnesEmpty)
{
    using Leker::TLekerSor;
    const TNyomdaProfil p7(7, {});
    // The surcharges are percentages. Work is 1000 + 2000 + 500 = 3500 and 10% of it is 350;
    // material is 1234 × 1.2 = 1480.8, subcontracting 999 × 1.05 = 1048.95. With these rounded to
    // 1481 and 1049 the total is 3500 + 350 + 1481 + 1049 = 6380.
    TLekerSor r;
    r.Elokeszit = 1000;
    r.Nyomas = 2000;
    r.Koteszet = 500;
    r.Anyag = 1234;
    r.Alvall = 999;
    r.Fedezet = 10;
    r.AFedezet = 20;
    r.FedAlv = 5;
    r.Pld = 1000;
    r.Utan = 2;
    r.EgyszeruTechMod = 42;
    Leker::TLekerErtekek v = Leker::Szamitas(r, p7);
    EXPECT_EQ(v.muvelet, 3500);
    EXPECT_EQ(v.Fed, 350);
    EXPECT_EQ(v.BrAnyag, 1481);   // 1480.8
    EXPECT_EQ(v.BrAlvall, 1049);  // 1048.95
    EXPECT_EQ(v.Total, 6380);
    EXPECT_EQ(v.MuvFed, 3850);
    // Unit prices keep two decimals: 6380 / 1000 copies is 6.38.
    EXPECT_EQ(v.ear, 6.38);
    EXPECT_EQ(v.EBrAlvall, 1.05);
    EXPECT_EQ(v.utannev, QStringLiteral(" Mód.Utánny."));
    EXPECT_EQ(v.kalktipus, QStringLiteral("Digit."));
    EXPECT_FALSE(v.tov1000eur.has_value()) << "no EUR columns outside the 431 family";

    SCOPED_TRACE("halves go to the even neighbour");
    TLekerSor f;
    // Each pair of values is chosen to land on a half: 5 × 50% = 2.5 goes to 2, 7 × 1.5 = 10.5 to
    // 10 and 1 × 3.5 to 4. Ordinary rounding up would give 3 and 11, so the first two tell the
    // methods apart.
    f.Elokeszit = 5;
    f.Fedezet = 50;   // 2.5
    f.Anyag = 7;
    f.AFedezet = 50;  // 10.5
    f.Alvall = 1;
    f.FedAlv = 250;   // 3.5
    f.Utan = 7;
    v = Leker::Szamitas(f, p7);
    EXPECT_EQ(v.Fed, 2);
    EXPECT_EQ(v.BrAnyag, 10);
    EXPECT_EQ(v.BrAlvall, 4);
    // Pld was left at 0 in this row. The unit prices would divide by it, so they stay empty and do
    // not become 0.
    EXPECT_FALSE(v.ear.has_value()) << "no unit prices without a quantity";
    EXPECT_FALSE(v.EElo.has_value());
    EXPECT_TRUE(v.utannev.isEmpty());

    SCOPED_TRACE("the 431 family's fixed and variable EUR figures");
    const TNyomdaProfil p431(431, {});
    TLekerSor e;
    e.Elokeszit = 1000;
    e.Nyomas = 2000;
    e.Fedezet = 10;
    e.Fixmuv = 1000;
    e.ScoMuv = 5;
    e.Egyeb = 2;
    e.Pld = 2000;
    e.Arfolyam = 400;
    v = Leker::Szamitas(e, p431);
    // The three values are optional, and reading an empty one below would be undefined, hence the
    // fatal check.
    ASSERT_TRUE(v.brFixmuv && v.tovmuv1000eur && v.tov1000eur);
    EXPECT_EQ(*v.brFixmuv, 2.94);       // 1177 Ft
    // The variable part is stated per thousand copies, so 2000 copies give the divisor 2. At a
    // rate of 400 the 1178.5 Ft become 2.946, rounded to 2.95.
    EXPECT_EQ(*v.tovmuv1000eur, 2.95);  // (3534 - 1177) / 2 = 1178.5 Ft
    EXPECT_EQ(*v.tov1000eur, 2.95);
    // The two guards are tested one at a time. Without a quantity the per-thousand figures are
    // empty and the fixed one remains; without a rate all the EUR figures checked here are empty.
    e.Pld = 0;
    v = Leker::Szamitas(e, p431);
    EXPECT_TRUE(v.brFixmuv.has_value()) << "the fixed part needs no quantity";
    EXPECT_FALSE(v.tovmuv1000eur.has_value());
    EXPECT_FALSE(v.tov1000eur.has_value());
    e.Pld = 2000;
    e.Arfolyam = 0;
    v = Leker::Szamitas(e, p431);
    EXPECT_FALSE(v.brFixmuv.has_value()) << "no EUR figure without a rate";
    EXPECT_FALSE(v.tov1000eur.has_value());
    // 1000 + 2000 and 10% on it: the HUF total depends neither on the rate nor on the quantity.
    EXPECT_EQ(v.Total, 3300) << "the HUF figures stay";
}

// A plain TEST without the database fixture, since the name follows from the technology code and
// the installation alone.
TEST(LekerKalkTipus, NamesByTechnologyAndInstallation)
{
    struct Eset {
        int Tech, Nyomda;
        const char* Nev;
    };
    // Codes 46, 104 and -1 appear twice, because some installations have their own name for them:
    // 46 is "Konfekcionálás" for 7 and "Nyomás nélkül" for 439.
    const Eset esetek[] = {{1, 7, "Ofszet"},        {43, 7, "Ofszet"},   {15, 7, "Doboz"},  {28, 7, "Doboz"},
                           {40, 7, "Flexo"},        {42, 7, "Digit."},   {45, 7, "Fólia gyártás"},
                           {46, 7, "Konfekcionálás"}, {46, 439, "Nyomás nélkül"}, {50, 7, "Info"},
                           {51, 7, "Öntés"},        {70, 7, "Kit"},      {100, 7, "Boríték"}, {103, 7, "Ívesítés"},
                           {104, 7, "Fólia gyártás"}, {104, 5099, "Légpárnás"}, {-1, 7, "Teljes"}, {-1, 5088, "Multi"}};
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.Tech);
        EXPECT_EQ(Leker::KalkTipusNev(e.Tech, TNyomdaProfil(e.Nyomda, {})), QString::fromUtf8(e.Nev));
    }
}

// The window on quote mode with its list open.
std::unique_ptr<TLekerForm, TFormDeleter> Ablak(TLekeresMod Mod)
{
    std::unique_ptr<TLekerForm, TFormDeleter> f(CreateForm<TLekerForm>(nullptr));
    // Sets the mode, on which the captions and visible columns depend. The list is not run here; a
    // test clicks btnStart for that.
    f->InitLeker(Mod);
    return f;
}

TEST_F(LekerTest, WindowRunsTheTickedFiltersAndShowsThePartsOfTheCurrentVersion)
{
    // Right 3 is the one that allows the export. It is set before the window is created.
    TervixJogok::FelhasznaloJogai() = {3};
    auto f = Ablak(lmAjanlat);
    EXPECT_FALSE(f->btnExport->isEnabled()) << "export only after a run";
    f->Elem<QCheckBox>("cbMegrendelo")->setChecked(true);
    QComboBox* m = f->Elem<QComboBox>("cmbMegrendelo");
    // The entry is found by the customer's code stored with it, so the order of the names in the
    // box does not matter.
    m->setCurrentIndex(m->findData(1));
    f->btnStart->click();
    // The title carries the number of rows: two versions of quote 101 and one of quote 104.
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Lekérdezés - 3"));
    // After a run the cursor stands on the last row. Tests that mean the first version therefore
    // call First() themselves.
    EXPECT_EQ(f->qLista->FieldByName(QStringLiteral("kod"))->AsInteger(), 1005) << "the current row is the last";
    EXPECT_TRUE(f->btnExport->isEnabled());
    EXPECT_TRUE(f->qTagok->IsEmpty());
    f->qLista->First();
    // qTagok follows the current row of qLista: it was empty on version 1005 and holds two parts
    // on 1001.
    EXPECT_EQ(f->qTagok->RecordCount(), 2) << "the parts of version 1001";
    EXPECT_EQ(f->qTagok->FieldByName(QStringLiteral("gepnev"))->AsString(), QStringLiteral("Heidelberg SM74"));
    // the calculated fields of the rows
    EXPECT_EQ(f->qLista->FieldByName(QStringLiteral("Total"))->AsFloat(), 6380);
    EXPECT_EQ(f->qLista->FieldByName(QStringLiteral("ear"))->AsFloat(), 6.38);
    EXPECT_EQ(f->qLista->FieldByName(QStringLiteral("muvelet"))->DisplayLabel(), QStringLiteral("Művelet"));
    EXPECT_EQ(f->qLista->FieldByName(QStringLiteral("partnernev"))->DisplayLabel(), QStringLiteral("Megrendelő"));
    // in quote mode the quote number and version are shown, not the job-bag columns
    EXPECT_TRUE(f->TableView1->FindItemByName(QStringLiteral("colSzam"))->Visible());
    EXPECT_FALSE(f->TableView1->FindItemByName(QStringLiteral("colTaskaszam"))->Visible());
    EXPECT_FALSE(f->TableView1->FindItemByName(QStringLiteral("colUtannev"))->Visible());
    EXPECT_FALSE(f->TableView1->FindItemByName(QStringLiteral("colElo"))->Visible());
    EXPECT_EQ(f->Elem<QCheckBox>("cbCikkVerzioCim")->text(), QStringLiteral("Verzió cím:"));

    // the version without a quantity shows no unit prices
    f->Elem<QCheckBox>("cbMegrendelo")->setChecked(false);
    f->Elem<QCheckBox>("cbSzam")->setChecked(true);
    // Quote 102 has one version, and that has no quantity. Its unit price is null while its total
    // is still calculated.
    f->Elem<QLineEdit>("edSzamTol")->setText(QStringLiteral("102"));
    f->btnStart->click();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Lekérdezés - 1"));
    EXPECT_TRUE(f->qLista->FieldByName(QStringLiteral("ear"))->IsNull());
    EXPECT_FALSE(f->qLista->FieldByName(QStringLiteral("Total"))->IsNull());

    // "Törlés" unticks every filter
    f->btnTorles->click();
    EXPECT_FALSE(f->Elem<QCheckBox>("cbSzam")->isChecked());
    // With nothing ticked the run gives the six rows of the full result, including the quote
    // without a version.
    f->btnStart->click();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Lekérdezés - 6"));

    // the contact label follows its box
    f->Elem<QCheckBox>("cbKontakt")->setChecked(true);
    EXPECT_TRUE(f->btnKontakt->isEnabled());
    // Unticking also disables the picker button and leaves "Nincs" on the label.
    f->Elem<QCheckBox>("cbKontakt")->setChecked(false);
    EXPECT_FALSE(f->btnKontakt->isEnabled());
    EXPECT_EQ(f->lblKontakt->text(), QStringLiteral("Nincs"));
}

TEST_F(LekerTest, JobBagWindowOpensTheEditorAndWithoutRightSixNothingElse)
{
    auto f = Ablak(lmTaska);
    EXPECT_EQ(f->Elem<QCheckBox>("cbCikkVerzioCim")->text(), QStringLiteral("Táska cikk:"));
    f->btnStart->click();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Lekérdezés - 2"));
    EXPECT_TRUE(f->TableView1->FindItemByName(QStringLiteral("colTaskaszam"))->Visible());
    EXPECT_FALSE(f->TableView1->FindItemByName(QStringLiteral("colVerzio"))->Visible());
    // No rights have been set yet, because TearDown of the fixture empties them after each test.
    EXPECT_FALSE(f->btnExport->isEnabled()) << "export needs right 3";
    QStringList megnyitott;
    // The hook is a global and its function holds a reference to a local list, so it must be reset
    // before the test ends.
    JobbagHooks.LekerTaskaSzerkesztoMegnyitasProc = [&](const QString& t) { megnyitott << t; };
    // Tried first without the right: the call has to return without reaching the hook.
    f->MegnyitasClick();
    EXPECT_TRUE(megnyitott.isEmpty());
    TervixJogok::FelhasznaloJogai() = {6};
    f->MegnyitasClick();
    EXPECT_EQ(megnyitott, QStringList{"26/0002"});
    // Opening the editor refreshes the list. The cursor must come back to the row that was opened,
    // here the second job bag.
    EXPECT_EQ(f->qLista->FieldByName(QStringLiteral("szam"))->AsInteger(), 202) << "back on its row after the refresh";
    EXPECT_EQ(f->qLista->FieldByName(QStringLiteral("qwtaska"))->AsBoolean(), false);
    f->qLista->First();
    EXPECT_EQ(f->qLista->FieldByName(QStringLiteral("qwtaska"))->AsBoolean(), true);
    EXPECT_EQ(f->qLista->FieldByName(QStringLiteral("utannev"))->AsString(), QStringLiteral(" Utánny."));
    JobbagHooks.LekerTaskaSzerkesztoMegnyitasProc = nullptr;
}

TEST_F(LekerTest, QuoteRowOpensInTheEditorOnlyWhileItIsNotShowing)
{
    auto f = Ablak(lmAjanlat);
    f->btnStart->click();
    QList<std::pair<int, int>> nyitott;
    // Stands for an editor that is already showing; while it does, a row must not be opened in it.
    bool latszik = true;
    Leker::AjanlatSzerkesztoMegnyitasProc = [&](int a, int v) { nyitott.append({a, v}); };
    Leker::AjanlatSzerkesztoLathatoProc = [&] { return latszik; };
    f->qLista->First();
    // The second row is version 2 of quote 101, so the pair the hook receives is {101, 2}: quote
    // number and version, not the version's code.
    f->qLista->Next();
    f->MegnyitasClick();
    EXPECT_TRUE(nyitott.isEmpty());
    latszik = false;
    f->MegnyitasClick();
    EXPECT_EQ(nyitott, (QList<std::pair<int, int>>{{101, 2}}));
    // Both hooks are globals whose functions refer to locals of this test, so they may not outlive
    // it.
    Leker::AjanlatSzerkesztoMegnyitasProc = nullptr;
    Leker::AjanlatSzerkesztoLathatoProc = nullptr;
}

TEST_F(LekerTest, PickersReturnTheChosenRowWithTheirPresets)
{
    {
        SCOPED_TRACE("the quote picker with a number and a partner");
        TDialogScript script;
        // This function runs while the picker is open and plays the user. What it returns is the
        // form's result, so it passes on the one set by the button's click.
        script.ExpectForm(QStringLiteral("TLekerForm"), [](TForm* form) {
            auto* f = static_cast<TLekerForm*>(form);
            EXPECT_TRUE(f->Elem<QCheckBox>("cbSzam")->isChecked());
            EXPECT_TRUE(f->Elem<QCheckBox>("cbMegrendelo")->isChecked());
            EXPECT_TRUE(f->btnKivalaszt->isVisible());
            // The title already shows two rows, so a picker called with presets runs its list
            // before the user does anything.
            EXPECT_EQ(f->windowTitle(), QStringLiteral("Lekérdezés - 2"));
            f->qLista->First();
            f->btnKivalaszt->click();
            return f->ModalResult();
        });
        // szam is read and written: 101 goes in as the preset and the number of the chosen row
        // comes back. verzio and kod are results only.
        int szam = 101, verzio = 0, kod = 0;
        EXPECT_TRUE(Leker::LekerAjanlatValasztas(szam, verzio, kod, TLekerParam{}, 1));
        EXPECT_EQ(szam, 101);
        EXPECT_EQ(verzio, 1);
        EXPECT_EQ(kod, 1001);
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
    {
        SCOPED_TRACE("the job-bag picker with a size and quantity preset");
        TDialogScript script;
        script.ExpectForm(QStringLiteral("TLekerForm"), [](TForm* form) {
            auto* f = static_cast<TLekerForm*>(form);
            EXPECT_TRUE(f->Elem<QCheckBox>("cbAlak")->isChecked());
            EXPECT_EQ(f->Elem<QSpinBox>("seXTol")->value(), 100);   // 99.6 rounded
            EXPECT_EQ(f->Elem<QLineEdit>("edYIg")->text(), QStringLiteral("210"));
            // The quantity is filled in but not ticked, so it does not narrow the list. The size
            // is ticked and leaves one job bag.
            EXPECT_FALSE(f->Elem<QCheckBox>("cbPeldanyszam")->isChecked());
            EXPECT_EQ(f->Elem<QLineEdit>("edPldIg")->text(), QStringLiteral("5000"));
            EXPECT_EQ(f->Elem<QLineEdit>("edTerjedelem")->text(), QStringLiteral("2"));
            EXPECT_EQ(f->windowTitle(), QStringLiteral("Lekérdezés - 1"));
            // The single row is already current, so no First() is needed.
            f->btnKivalaszt->click();
            return f->ModalResult();
        });
        QString taska;
        int kod = 0;
        TLekerParam p;
        p.init = true;
        p.meretx = 99.6;
        p.merety = 210;
        p.pld = 5000;
        p.terjedelem = QStringLiteral("2");
        EXPECT_TRUE(Leker::LekerTaskaValasztas(taska, kod, p));
        EXPECT_EQ(taska, QStringLiteral("26/0002"));
        EXPECT_EQ(kod, 2002);
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
    {
        SCOPED_TRACE("picking on an empty list does nothing; cancel returns false");
        TDialogScript script;
        // Without presets the list has not been run and there is nothing to pick. The click must
        // leave the form open with mrNone, and only then does the function cancel.
        script.ExpectForm(QStringLiteral("TLekerForm"), [](TForm* form) {
            auto* f = static_cast<TLekerForm*>(form);
            f->btnKivalaszt->click();
            EXPECT_EQ(f->ModalResult(), mrNone);
            return mrCancel;
        });
        QString taska = QStringLiteral("x");
        EXPECT_FALSE(Leker::LekerTaskaValasztas(taska));
        // A cancelled picker leaves the caller's variable as it was.
        EXPECT_EQ(taska, QStringLiteral("x"));
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
}

// The cells of an XLSX file's sheet, one tab-joined line per row.
QStringList XlsxSorok(const QString& Fajl)
{
    // Reads the file with a library independent of the exporting code. The path goes in as an
    // argument and so needs no quoting inside the script. Empty cells become empty texts, which
    // keeps the columns aligned between the tabs.
    QProcess py;
    // Debian's own Python, which has openpyxl, before one a PATH may put first.
    py.start(QFile::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3") : QStringLiteral("python3"),
             {QStringLiteral("-c"),
              QStringLiteral("import openpyxl,sys\n"
                             "ws=openpyxl.load_workbook(sys.argv[1]).active\n"
                             "for r in ws.iter_rows(values_only=True):\n"
                             " print('\\t'.join('' if v is None else (('%g' % v) if isinstance(v,float) else str(v)) for v in r))\n"),
              Fajl});
    EXPECT_TRUE(py.waitForFinished(30000));
    // A Python without openpyxl ends up here too; its error text is then part of the failure
    // message.
    EXPECT_EQ(py.exitCode(), 0) << py.readAllStandardError().toStdString();
    return QString::fromUtf8(py.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

TEST_F(LekerTest, ExportsReadBackEqualToTheList)
{
    TervixJogok::FelhasznaloJogai() = {3};
    auto f = Ablak(lmAjanlat);
    f->btnStart->click();
    QTemporaryDir dir;
    // Nev is the name typed into the dialog and Irt the one expected on disk. They differ where
    // the export changes the extension, and the message must name the written file.
    const auto exportalas = [&](const QString& Nev, const QString& Irt) {
        TDialogScript script;
        script.ExpectFile(TDialogKind::SaveFile, QString(), dir.filePath(Nev));
        script.Expect(QStringLiteral("Sikeres exportálás. Fájlnév: ") + dir.filePath(Irt), QStringLiteral("OK"),
                      TDialogScript::Exact);
        f->btnExport->click();
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
        return dir.filePath(Irt);
    };
    // what the list holds: number, customer, unit price and title per row
    QStringList vart;
    // The expected rows are read from the query itself, so the test compares file and list and
    // need not know the contents of the fixture.
    for (f->qLista->First(); !f->qLista->Eof(); f->qLista->Next())
        vart << QStringList{f->qLista->FieldByName(QStringLiteral("szam"))->AsString(),
                            f->qLista->FieldByName(QStringLiteral("partnernev"))->AsString(),
                            f->qLista->FieldByName(QStringLiteral("munkacim"))->AsString()}
                    .join(QLatin1Char('|'));

    {
        SCOPED_TRACE("XLSX, and XLS written as XLSX");
        // A name ending in .xls is written as .xlsx, and the new name is the one read back.
        for (const auto& [nev, irt] : {std::pair{"lista.xlsx", "lista.xlsx"}, std::pair{"export.xls", "export.xlsx"}}) {
            const QStringList sorok = XlsxSorok(exportalas(QLatin1String(nev), QLatin1String(irt)));
            // One line more than the list has rows, for the headings.
            ASSERT_EQ(sorok.size(), vart.size() + 1);
            const QStringList fej = sorok[0].split(QLatin1Char('\t'));
            // Columns are found by their heading, so a new or moved column does not break the
            // test. indexOf gives -1 for an absent heading, which the next assertion catches.
            const int szam = int(fej.indexOf(QStringLiteral("Szám"))), partner = int(fej.indexOf(QStringLiteral("Megrendelő"))),
                      cim = int(fej.indexOf(QStringLiteral("Alcím"))), ear = int(fej.indexOf(QStringLiteral("Egységár")));
            ASSERT_TRUE(szam >= 0 && partner >= 0 && cim >= 0 && ear >= 0) << sorok[0].toStdString();
            EXPECT_FALSE(fej.contains(QStringLiteral("kod"))) << "hidden fields stay out";
            QStringList kapott;
            for (int i = 1; i < sorok.size(); ++i) {
                // value() gives an empty text for an index beyond the end, so a short line shows
                // up as a difference and not as a crash.
                const QStringList c = sorok[i].split(QLatin1Char('\t'));
                kapott << QStringList{c.value(szam), c.value(partner), c.value(cim)}.join(QLatin1Char('|'));
            }
            EXPECT_EQ(kapott, vart);
            // The first data row is version 1001 with its unit price of 6.38. The reader prints a
            // numeric cell with a decimal point, whatever the locale.
            EXPECT_EQ(sorok[1].split(QLatin1Char('\t')).value(ear), QStringLiteral("6.38")) << "numbers as numbers";
        }
    }
    {
        SCOPED_TRACE("tab-separated UTF-8 text");
        QFile csv(exportalas(QStringLiteral("lista.csv"), QStringLiteral("lista.csv")));
        ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
        const QStringList sorok = QString::fromUtf8(csv.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        ASSERT_EQ(sorok.size(), vart.size() + 1);
        const QStringList fej = sorok[0].split(QLatin1Char('\t'));
        // In the text export the headings are in quotation marks, which have to be part of the
        // search text.
        const int szam = int(fej.indexOf(QStringLiteral("\"Szám\""))), partner = int(fej.indexOf(QStringLiteral("\"Megrendelő\""))),
                  cim = int(fej.indexOf(QStringLiteral("\"Alcím\"")));
        ASSERT_TRUE(szam >= 0 && partner >= 0 && cim >= 0);
        QStringList kapott;
        for (int i = 1; i < sorok.size(); ++i) {
            QStringList c = sorok[i].split(QLatin1Char('\t'));
            // Cuts the first and last character, the quotation marks, from each cell before the
            // comparison.
            for (QString& x : c)
                x = x.mid(1, x.size() - 2);
            kapott << QStringList{c.value(szam), c.value(partner), c.value(cim)}.join(QLatin1Char('|'));
        }
        EXPECT_EQ(kapott, vart);
    }
    {
        SCOPED_TRACE("HTML");
        // The extension is given in capitals: it must still select the HTML export, and the file
        // name keeps its spelling.
        QFile html(exportalas(QStringLiteral("lista.HTML"), QStringLiteral("lista.HTML")));
        ASSERT_TRUE(html.open(QIODevice::ReadOnly));
        const QString t = QString::fromUtf8(html.readAll());
        EXPECT_EQ(t.count(QStringLiteral("<tr")), vart.size() + 1);
        // The ampersand in the customer's name must be escaped. The apostrophe may be escaped or
        // plain, as both are valid HTML text.
        EXPECT_TRUE(t.contains(QStringLiteral("O&apos;Brien &amp; 100% Kft.")) || t.contains(QStringLiteral("O'Brien &amp; 100% Kft.")));
    }
    {
        SCOPED_TRACE("a cancelled dialog does nothing");
        TDialogScript script;
        // An empty file name plays the cancelled dialog. No success message is scripted after it.
        script.ExpectFile(TDialogKind::SaveFile, QString(), QString());
        f->btnExport->click();
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
}

// Draws the window for the picture gallery. It checks that an image is made and saved, not what it
// shows.
TEST_F(LekerTest, WindowPictureWithTheFixture)
{
    TervixJogok::FelhasznaloJogai() = {3};
    auto f = Ablak(lmAjanlat);
    f->resize(1400, 820);
    f->btnStart->click();
    f->qLista->First();
    f->show();
    // Layout and painting happen in the event loop, so pending events are handled before the
    // picture is taken.
    QCoreApplication::processEvents();
    const QImage kep = f->grab().toImage();
    f->hide();
    ASSERT_FALSE(kep.isNull());
    // Creates the directory with its parents and succeeds if it is already there. The macro must
    // expand to a string literal, since the next line joins it to the file name at compile time.
    QDir().mkpath(QStringLiteral(TVX_GALLERY_DIR));
    EXPECT_TRUE(kep.save(QStringLiteral(TVX_GALLERY_DIR "/TLekerForm_lista.png")));
}

}  // namespace

}  // namespace test_lekerlista
