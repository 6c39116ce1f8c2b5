// The Tolvenk job-bag data form: the part mark, the defaults of new rows, a
// cost type taken as a line, the copies and moves of parts and lines, the
// split of rest pages, every write all or nothing, and the page on a job.
#include "costing/editor/setpapir.h"
#include "editions/tolvenk/tolvenkadatlap.h"
#include "editions/tolvenk/tolvenkbemond.h"
#include "editions/tolvenk/tolvenkchecktag.h"
#include "editions/tolvenk/tolvenksegedablakok.h"
#include "editions/tolvenk/tolvenktag.h"
#include "editions/tolvenk/tolvenktag2.h"

#include "framework/tervixquery.h"
#include "hooks/productionhooks.h"
#include "hooks/stockitemshooks.h"
#include "platform/core/exceptions.h"
#include "platform/db/clientdataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/pgaftercommit.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "platform/gui/dialogs.h"
#include "tests/support/businesssuite.h"
#include "tests/support/oneshotstatements.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <memory>

namespace test_tolvenkadatlap {

namespace {

// A mark tells that a part departs from the ordinary. The table alters one property of a plain
// part at a time, so a wrong mark points to the rule behind it.
TEST(TolvenkAdatlapJel, PlainPartsAreUnmarked)
{
    using TolvenkAdatlap::TJelTag;
    // Only count and size are set; the remaining fields keep the defaults of TJelTag. The "plain"
    // case therefore also proves that those defaults count as ordinary.
    const auto sima = [] {
        TJelTag t;
        t.Db = 1;
        t.MeretX = 210;
        t.MeretY = 297;
        return t;
    };
    const struct {
        const char* Eset;
        std::function<void(TJelTag&)> Valtoztat;
        bool Jel;
    } esetek[] = {
        {"plain", [](TJelTag&) {}, false},
        {"two per copy", [](TJelTag& t) { t.Db = 2; }, true},
        {"fixed at the job's copies", [](TJelTag& t) { t.Fixpld = true; t.Db = 1000; }, false},
        {"fixed at other copies", [](TJelTag& t) { t.Fixpld = true; t.Db = 1; }, true},
        {"other size", [](TJelTag& t) { t.MeretY = 290; }, true},
        {"no montage", [](TJelTag& t) { t.Montir = false; }, true},
        {"packed", [](TJelTag& t) { t.Csomagolas = 1; }, true},
        {"no plates made", [](TJelTag& t) { t.Masol = false; }, true},
        {"no make-ready", [](TJelTag& t) { t.Nobeig = false; }, true},
        {"extra allowance", [](TJelTag& t) { t.Plushoz2 = -5; }, true},
        {"plate change", [](TJelTag& t) { t.Mutacio3 = 1; }, true},
        {"plate wear", [](TJelTag& t) { t.Lemezcsere = 2; }, true},
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.Eset);
        TJelTag t = sima();
        e.Valtoztat(t);
        // The arguments after the part are the job's copies and its size. For a fixed count Db is
        // compared with those 1000 copies and not with 1, which is why 1000 is unmarked there and
        // 1 is marked.
        EXPECT_EQ(TolvenkAdatlap::TagJel(t, 1000, 210, 297), e.Jel);
    }
}

// The sequences are moved past the keys written out here, so generated keys cannot collide and
// sort after them. Part 1001 has 28 pages on 16 and leaves a rest of 12; part 1002 has 4 pages on
// 4 and leaves none, but comes twice per copy. The tests lean on both differences.
const char* const AdatlapAdatok = R"SQL(
select setval('tagktg_id_seq', 100); select setval('munkaktg_id_seq', 100); select setval('tag_kod_seq', 5000);
insert into munka (kod, taska, verzio, cim, pld, meretx, merety, meretz) values (100, 0, 0, 'Prospektus', 1000, 210, 297, 0);
insert into gep (kod, nev, aktiv, maxx, maxy, minx, miny) values (3, 'B2 8W', true, 720, 1020, 300, 400);
insert into ktg (kod, nev, tag, termek, muvelet, artipus, perdb, ear, taskan, taskane, levelre, kiemelt, plusar, beig,
  color, megjegyzes) values
  (1, 'Hajtogatás', true, false, 5, 2, 1, 10, true, false, true, false, 5, 100, 3, 'géppel'),
  (2, 'Fóliázás', true, true, 2, 3, 1000, 20, false, true, false, true, 0, 0, -1, null);
insert into tag (kod, munka, tipusnev, db, oldal, maxoldal, meretx, merety, montir, masol, nobeig, gep, sf, kiloves,
  papirx, papiry, vagas, vagottx, vagotty)
  values (1001, 100, 'Belív', 1, 28, 16, 210, 297, true, true, true, 3, true, 1, 700, 1000, 1, 1000, 700),
         (1002, 100, 'Borító', 2, 4, 4, 210, 297, true, true, true, 3, false, 0, 700, 1000, 1, 1000, 700);
insert into tagktg (id, kod, nev, tipus) values (11, 1001, 'a', 1), (12, 1001, 'b', 2), (13, 1001, 'c', 3),
  (14, 1002, 'd', 9);
insert into tagstanc (tag, szerszam, memo) values (1001, 9, 'stanc');
insert into szitatag (tag, nev) values (1001, 'Pantone 485'), (1001, 'Ezüst');
insert into munkaktg (id, kod, nev) values (21, 100, 'első'), (22, 100, 'második'), (23, 100, 'harmadik');
)SQL";

class TolvenkAdatlapSuite : public tvxtest::BusinessSuite {
protected:
    // Truncating first makes the fixed keys insertable again, and the script resets its sequences.
    // That lets a test call this method a second time to get the same starting data in mid-run.
    void SetUp() override
    {
        Db().Exec(QStringLiteral("truncate munka, tag, tagktg, munkaktg, tagstanc, szitatag, ktg, gep cascade"));
        Db().Exec(QString::fromUtf8(AdatlapAdatok));
    }
    // Rows are joined with blanks into one std::string, which the test library prints readably
    // when a comparison fails. Queries that expect several rows aggregate them with an explicit
    // order, since the server promises none.
    static std::string Sorok(const QString& Sql)
    {
        return Db().QueryRows(Sql).join(QLatin1Char(' ')).toStdString();
    }
    // One hash per table over the text of its rows, so a change in a single column shows. The rows
    // are sorted by that text because an update may move a row without changing the data; an empty
    // table gives an empty string rather than null. The tables ktg and gep are not covered.
    static QString Ujjlenyomat()
    {
        QStringList r;
        for (const char* t : {"munka", "tag", "tagktg", "munkaktg", "tagstanc", "szitatag"})
            r << Db().QueryValue(QStringLiteral("select coalesce(md5(string_agg(t::text, '|' order by t::text)), '')"
                                                " from %1 t")
                                     .arg(QLatin1String(t)));
        return r.join(QLatin1Char(','));
    }
};

TEST_F(TolvenkAdatlapSuite, PartCopyTakesItsLinesDiesAndInksInOrder)
{
    // The returned key is that of the copy. With the sequence set to 5000 it lies above 1002,
    // which tells it from both existing parts.
    const int uj = TolvenkAdatlap::TagMasolas(1001);
    EXPECT_GT(uj, 1002);
    EXPECT_EQ(Sorok(QStringLiteral("select concat_ws(':', munka, tipusnev, oldal, maxoldal, gep, vagottx) from tag"
                                   " where kod=%1")
                        .arg(uj)),
              "100:Belív:28:16:3:1000");
    // Sorting by id checks more than the content: the lines must be inserted in the order of the
    // source, because the id is what orders them.
    EXPECT_EQ(Sorok(QStringLiteral("select string_agg(nev || ':' || tipus, ' ' order by id) from tagktg where kod=%1")
                        .arg(uj)),
              "a:1 b:2 c:3");
    EXPECT_EQ(Sorok(QStringLiteral("select string_agg(szerszam || ':' || memo, ' ') from tagstanc where tag=%1").arg(uj)),
              "9:stanc");
    EXPECT_EQ(Sorok(QStringLiteral("select string_agg(nev, ', ' order by kod) from szitatag where tag=%1").arg(uj)),
              "Pantone 485, Ezüst");
    EXPECT_EQ(Sorok(QStringLiteral("select count(*) from tagktg where kod=1001")), "3") << "the source keeps its lines";
}

TEST_F(TolvenkAdatlapSuite, CostTypeBecomesALineOfThePartOrTheJob)
{
    using TolvenkAdatlap::TSorok;
    const struct {
        TSorok Sorok;
        int Kod, Ktg;
        const char* Sor;  // ktg, name, type, operation, per, price, make-ready, per form, board flags, comment
        const char* Szin;
    } esetek[] = {
        // operation 5 becomes 1; the comment is the job-bag flag as text
        {TSorok::Tag, 1002, 1, "1|Hajtogatás|2|1|1|10|100|5|t|t|f|true|1|f", "3"},
        // "not on the job bag" clears the flag; no colour leaves the part's
        {TSorok::Tag, 1001, 2, "2|Fóliázás|3|2|1000|20|0|0|f|f|t|false|1|f", "-1"},
        {TSorok::Munka, 100, 1, "1|Hajtogatás|2|1|1|10|100|5|t|t|f|true|1|f", nullptr},
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.Ktg);
        // The returned id names the new line. It is looked up together with the key of its owner,
        // so a line written to the wrong part or job gives an empty result and fails.
        const int id = TolvenkAdatlap::KtgFelvetel(e.Sorok, e.Kod, e.Ktg);
        const QString tabla = e.Sorok == TSorok::Tag ? QStringLiteral("tagktg") : QStringLiteral("munkaktg");
        EXPECT_EQ(Sorok(QStringLiteral("select concat_ws('|', ktg, nev, tipus, muvelet, perdb, ar, beig, plusar, taskan,"
                                       " levelre, kiemelt, leiras, db, fix) from %1 where id=%2 and kod=%3")
                            .arg(tabla)
                            .arg(id)
                            .arg(e.Kod)),
                  e.Sor);
        EXPECT_EQ(Sorok(QStringLiteral("select max(id)=%2 from %1 where kod=%3").arg(tabla).arg(id).arg(e.Kod)), "t")
            << "appended last";
        // Only a part has a colour to take over from the cost type; the job case carries a null
        // here and skips the query.
        if (e.Szin) {
            EXPECT_EQ(Sorok(QStringLiteral("select color from tag where kod=%1").arg(e.Kod)), e.Szin);
        }
    }
    // A cost type that does not exist raises an error instead of adding an empty line.
    EXPECT_THROW(TolvenkAdatlap::KtgFelvetel(TSorok::Tag, 1001, 99), Exception);
}

TEST_F(TolvenkAdatlapSuite, LineCopyComesLastAndAMoveLeavesTheSourceLast)
{
    using TolvenkAdatlap::TSorok;
    TolvenkAdatlap::SorMasolas(TSorok::Munka, 22, false);
    EXPECT_EQ(Sorok(QStringLiteral("select string_agg(nev, ' ' order by id) from munkaktg where kod=100")),
              "első második harmadik második");
    // After a move the line has the highest id and its old place is gone: the count stays at four
    // and "első" goes from first to last.
    TolvenkAdatlap::SorMasolas(TSorok::Munka, 21, true);
    EXPECT_EQ(Sorok(QStringLiteral("select string_agg(nev, ' ' order by id) from munkaktg where kod=100")),
              "második harmadik második első");
    TolvenkAdatlap::SorMasolas(TSorok::Tag, 11, true);
    EXPECT_EQ(Sorok(QStringLiteral("select string_agg(nev, ' ' order by id) from tagktg where kod=1001")), "b c a");
}

TEST_F(TolvenkAdatlapSuite, SplitMakesAPartOfTheRestPages)
{
    const struct {
        int Maxoldal, Oldal, Maradek;
        const char* Regi;  // pages, work-and-turn, imposition of the source afterwards
    } esetek[] = {
        {16, 28, 12, "16|f|0"},  // whole sheets left: the imposition goes back to sheetwise
        {16, 28, 4, "24|t|1"},   // the rest of double production (28 mod 8)
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.Maradek);
        // The split of the previous case has already reduced part 1001, so the data is laid down
        // afresh before the next one.
        SetUp();
        // The given rest becomes a new part with its own lines, and the source keeps the
        // difference. 28 - 12 = 16 fills whole sheets of 16, so work-and-turn and imposition are
        // reset; 28 - 4 = 24 still leaves 8 over, so both stay.
        const int uj = TolvenkAdatlap::TagBontas(1001, e.Maradek);
        EXPECT_EQ(Sorok(QStringLiteral("select concat_ws('|', oldal, noraallas, maxoldal, tipusnev) from tag where kod=%1")
                            .arg(uj)),
                  QStringLiteral("%1|t|16|Belív").arg(e.Maradek).toStdString());
        EXPECT_EQ(Sorok(QStringLiteral("select string_agg(nev, ' ' order by id) from tagktg where kod=%1").arg(uj)),
                  "a b c");
        EXPECT_EQ(Sorok(QStringLiteral("select concat_ws('|', oldal, sf, kiloves) from tag where kod=1001")), e.Regi);
    }
    EXPECT_EQ(TolvenkAdatlap::BontasKerdes(12),
              QString::fromUtf8("A tag egy 12 oldalas részformát tartalamaz, amit célszerű külön kezelni.\n"
                                "Megbontja a formákat?"));
}

TEST_F(TolvenkAdatlapSuite, DeletingAPartTakesItsLinesAndAMissingPartIsAnError)
{
    TolvenkAdatlap::TagTorles(1001);
    EXPECT_EQ(Sorok(QStringLiteral("select string_agg(kod::text, ' ') from tag")), "1002");
    EXPECT_EQ(Sorok(QStringLiteral("select count(*) from tagktg where kod=1001")), "0");
    // The second delete finds no row, and that must be an error: a user working on an outdated
    // list would otherwise believe that something was deleted.
    EXPECT_THROW(TolvenkAdatlap::TagTorles(1001), Exception);
}

// Each write is first run to count its statements, then repeated with a failure injected at the
// first statement, the second and so on. After every run the error must have reached the caller,
// no transaction may be open and the fingerprint must equal the one taken before.
TEST_F(TolvenkAdatlapSuite, FailureAtEveryStatementLeavesEveryTable)
{
    using TolvenkAdatlap::TSorok;
    const struct {
        const char* Nev;
        std::function<void()> Iras;
    } irasok[] = {
        {"part copy", [] { TolvenkAdatlap::TagMasolas(1001); }},
        {"split", [] { TolvenkAdatlap::TagBontas(1001, 12); }},
        {"editor's split copy",
         [] {
             // This copy works inside a transaction handed in by its caller, so the case opens and
             // commits one itself. An exception skips the commit, and the transaction's destructor
             // has to undo the work.
             TPgTransaction tr(GlobalPgConnection);
             TolvenkAdatlap::ReszformaMasolat(tr, 1001, 12, true, 1);
             tr.Commit();
         }},
        {"part delete", [] { TolvenkAdatlap::TagTorles(1001); }},
        {"line move", [] { TolvenkAdatlap::SorMasolas(TSorok::Tag, 11, true); }},
        {"cost type line", [] { TolvenkAdatlap::KtgFelvetel(TSorok::Tag, 1002, 1); }},
    };
    TPgConnection* c = Conn();
    // Rollbacks are neither counted nor made to fail. A failure injected there would hit the very
    // clean-up whose result is being checked.
    const auto visszagorgetes = [](const QString& Sql) {
        return Sql.trimmed().startsWith(QLatin1String("rollback"), Qt::CaseInsensitive);
    };
    for (const auto& w : irasok) {
        SCOPED_TRACE(w.Nev);
        const QString elotte = Ujjlenyomat();
        // The counting run has to leave the data as it was, which the asserts below confirm;
        // otherwise the later runs would start from a changed state. At least two statements are
        // demanded, since a single one could not show a half-finished write.
        const int osszes = tvxtest::OneShotStatements(c, w.Iras);
        ASSERT_FALSE(c->InTransaction());
        ASSERT_EQ(Ujjlenyomat(), elotte);
        ASSERT_GE(osszes, 2);
        for (int n = 1; n <= osszes; ++n) {
            SCOPED_TRACE(n);
            int i = 0;
            bool sikerult = true;
            try {
                // The counter is raised only for statements that are not rollbacks, and the throw
                // comes before statement n is let through. If the count were too high, the last
                // round would meet no failure and be reported as unnoticed.
                SetStatementHook(c, [&](const QString& Sql) {
                    if (!visszagorgetes(Sql) && ++i == n)
                        throw Exception(QStringLiteral("injected failure at statement %1").arg(n));
                });
                w.Iras();
            } catch (const Exception&) {
                sikerult = false;
            }
            // The hook refers to the counter of this round, so it is removed before that variable
            // goes out of scope and before the checks below send their own queries.
            SetStatementHook(c, nullptr);
            EXPECT_FALSE(sikerult) << "the failure at statement " << n << " went unnoticed";
            EXPECT_FALSE(c->InTransaction());
            // A transaction left open has been reported by now; it is closed here so that the
            // fingerprint is not read from inside it.
            if (c->InTransaction())
                c->Rollback();
            EXPECT_EQ(Ujjlenyomat(), elotte);
            // After a failure the tables may differ from the starting state, and further rounds
            // would only report consequences of the first.
            if (::testing::Test::HasFailure())
                return;
        }
    }
}

// The page on job 100 without an editor.
class TolvenkAdatlapLap : public TolvenkAdatlapSuite {
protected:
    // The order matters: the base lays down the data, the job query is opened on it, and the page
    // gets that query as its job source before it opens job 100. The page reads the job's key and
    // size from there.
    void SetUp() override
    {
        TolvenkAdatlapSuite::SetUp();
        Munka.reset(CreateTervixQuery(nullptr, QStringLiteral("select * from munka where kod=100"), true,
                                      QStringLiteral("kod")));
        Munka->Open();
        Lap = std::make_unique<TTolvenkData>();
        Lap->dsMunka->SetDataSet(Munka.get());
        Lap->Megnyitas(100);
    }
    // The page goes first because its data source still points at the job query.
    void TearDown() override
    {
        Lap.reset();
        Munka.reset();
    }
    std::unique_ptr<TTervixQuery> Munka;
    std::unique_ptr<TTolvenkData> Lap;
};

TEST_F(TolvenkAdatlapLap, PartsLinesMarksAndChecks)
{
    TDataSet* t = Lap->Taskatag;
    ASSERT_EQ(t->RecordCount(), 2);
    // Part 1001 is plain, so its mark is empty.
    EXPECT_EQ(t->FieldByName(QStringLiteral("jel"))->AsString(), QString());
    EXPECT_EQ(Lap->Tagktg->RecordCount(), 3);
    QStringList tipusok;
    // The type numbers 1, 2 and 3 of lines a, b and c are shown as words. The loop leaves the line
    // list at its end, which is harmless here because moving to another part reloads it.
    for (Lap->Tagktg->First(); !Lap->Tagktg->Eof(); Lap->Tagktg->Next())
        tipusok << Lap->Tagktg->FieldByName(QStringLiteral("tipusnev"))->AsString();
    EXPECT_EQ(tipusok.join(QLatin1Char(',')), QString::fromUtf8("ív,példány,db"));
    EXPECT_EQ(Lap->MunkaKtg->RecordCount(), 3);
    // Eight pages of 210 x 297 on one side cover about 71% of the 700 x 1000 sheet. The waste of
    // 29% is below the limit of 40%, so there is nothing to warn of.
    EXPECT_TRUE(Lap->Ellenorzes().isEmpty());
    EXPECT_TRUE(Lap->Sugo->isHidden());
    t->Next();
    EXPECT_EQ(t->FieldByName(QStringLiteral("jel"))->AsString(), QStringLiteral("!")) << "two per copy";
    EXPECT_EQ(Lap->Tagktg->RecordCount(), 1) << "the lines follow the part";
    // four pages on a sheet of 1000 x 700: the indicator shows on moving to it
    EXPECT_FALSE(Lap->Sugo->isHidden());
    // Two pages a side cover 2 x 210 x 297 = 124740 of 700000 mm2, about 18%, which gives the 82%
    // of waste in the text.
    EXPECT_EQ(Lap->Ellenorzes().join(QLatin1Char('/')),
              QString::fromUtf8("40%-nál nagyobb (82%) eselék. Esetleg próbáljon meg más papírméretet vagy kilövést!"));
    t->Prior();
    EXPECT_TRUE(Lap->Sugo->isHidden());
}

TEST_F(TolvenkAdatlapLap, NewPartTakesTheDefaultsAndPostingOffersTheSplit)
{
    TDataSet* t = Lap->Taskatag;
    // F4 starts a new part. Key and size come from the job, the other values are fixed defaults;
    // the part is still unposted, so they are read from the fields and not from the table.
    Lap->TagBillentyu(Qt::Key_F4, {});
    ASSERT_EQ(t->State(), dsInsert);
    QStringList ertekek;
    for (const char* m : {"munka", "meretx", "merety", "gep", "gep2", "nyomasiv", "tipus", "nobeig", "nobeig2", "ivesar",
                          "kiloves", "futo", "masol", "montir", "masol2", "montir2", "sw", "sf", "phoziv", "phoziv2",
                          "vagas", "boritek", "szin12", "szin22", "szi"})
        ertekek << t->FieldByName(QString::fromLatin1(m))->AsString();
    EXPECT_EQ(ertekek.join(QLatin1Char('|')),
              QStringLiteral("100|210|297|0|0|1|0|T|T|F|0|3|T|T|T|T|F|F|T|T|1|F|1|1|?"));
    // a second pass of no colours loses its machine
    t->FieldByName(QStringLiteral("gep2"))->SetAsInteger(3);
    t->FieldByName(QStringLiteral("szin12"))->SetAsInteger(2);
    EXPECT_EQ(t->FieldByName(QStringLiteral("gep2"))->AsInteger(), 3);
    t->FieldByName(QStringLiteral("szin22"))->SetAsInteger(-2);
    EXPECT_EQ(t->FieldByName(QStringLiteral("gep2"))->AsInteger(), 0);
    // 20 pages on 16 leave a rest of 4, the number the question names. Setting the imposition to 1
    // is also what turns work-and-turn on in the stored row.
    t->FieldByName(QStringLiteral("oldal"))->SetAsInteger(20);
    t->FieldByName(QStringLiteral("maxoldal"))->SetAsInteger(16);
    t->FieldByName(QStringLiteral("kiloves"))->SetAsInteger(1);
    {
        TDialogScript s;
        s.Expect(QString::fromUtf8("A tag egy 4 oldalas részformát"), QStringLiteral("Nem"));
        t->Post();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    const int kod = t->FieldByName(QStringLiteral("kod"))->AsInteger();
    EXPECT_EQ(Sorok(QStringLiteral("select concat_ws('|', oldal, sf) from tag where kod=%1").arg(kod)), "20|t")
        << "work-and-turn follows the imposition";
    EXPECT_EQ(Sorok(QStringLiteral("select count(*) from tag where munka=100")), "3");
    // Declining the question does not settle it: the part still has its rest, so the next post
    // asks again. This time "Igen" leaves 16 pages here and puts the other 4 into a new part,
    // which keeps the imposition.
    t->Edit();
    t->FieldByName(QStringLiteral("oldal"))->SetAsInteger(20);
    {
        TDialogScript s;
        s.Expect(QString::fromUtf8("A tag egy 4 oldalas részformát"), QStringLiteral("Igen"));
        t->Post();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(Sorok(QStringLiteral("select string_agg(concat_ws(':', oldal, sf, kiloves, noraallas), ' ' order by kod)"
                                   " from tag where munka=100 and kod>=%1")
                        .arg(kod)),
              "16:f:0:f 4:t:1:t");
    EXPECT_EQ(t->FieldByName(QStringLiteral("kod"))->AsInteger(), kod) << "back on the part";
}

TEST_F(TolvenkAdatlapLap, KeysCopyAndDeletePartsAndLinesAndShowTheirFailure)
{
    TDataSet* t = Lap->Taskatag;
    // F9 copies the selected part. The list is reloaded to show the copy, yet the cursor returns
    // to the source, so a repeated key press acts on the same part.
    Lap->TagBillentyu(Qt::Key_F9, {});
    EXPECT_EQ(t->RecordCount(), 3);
    EXPECT_EQ(t->FieldByName(QStringLiteral("kod"))->AsInteger(), 1001) << "back on the source";
    // Ctrl with F9 moves the line instead of copying it. The cursor is on "első", which therefore
    // ends up last.
    Lap->SorBillentyu(TTolvenkData::TSorok::Munka, Qt::Key_F9, Qt::ControlModifier);
    EXPECT_EQ(Sorok(QStringLiteral("select string_agg(nev, ' ' order by id) from munkaktg where kod=100")),
              "második harmadik első");
    {
        TDialogScript s;
        s.Expect(QString::fromUtf8("Valóban törölni kívánja a kiválasztott tagot?"), QStringLiteral("Igen"),
                 TDialogScript::Exact);
        Lap->TagBillentyu(Qt::Key_F8, {});
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(Sorok(QStringLiteral("select count(*) from tag where kod=1001")), "0");
    EXPECT_EQ(t->RecordCount(), 2);
    // a part removed behind the grid: the failure is shown, not swallowed
    Db().Exec(QStringLiteral("delete from tag where kod=%1").arg(t->FieldByName(QStringLiteral("kod"))->AsInteger()));
    {
        TDialogScript s;
        s.Expect(QString::fromUtf8("Valóban törölni kívánja a kiválasztott tagot?"), QStringLiteral("Igen"),
                 TDialogScript::Exact);
        // The expectations are met in order: first the confirmation, then the error raised by the
        // delete that found no row.
        s.Expect(QString::fromUtf8("A tag nem található!"), QStringLiteral("OK"));
        Lap->TagBillentyu(Qt::Key_F8, {});
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // a cost type taken by the part list
    Lap->KtgTagos->Locate(QStringLiteral("kod"), 1);
    const int tag = t->FieldByName(QStringLiteral("kod"))->AsInteger();
    Lap->KtgFelvesz(TTolvenkData::TSorok::Tag);
    EXPECT_EQ(Lap->Tagktg->FieldByName(QStringLiteral("nev"))->AsString(), QString::fromUtf8("Hajtogatás"));
    EXPECT_EQ(Sorok(QStringLiteral("select count(*) from tagktg where kod=%1 and ktg=1").arg(tag)), "1");
}

TEST_F(TolvenkAdatlapLap, SpineButtonOpensTheCalculatorOnTheJob)
{
    TDialogScript s;
    // The function is run in place of the user's work in the dialog and returns the result the
    // dialog closes with. Two rows show that the calculator was loaded with both parts of the job.
    s.ExpectForm(QStringLiteral("TGerincvastagsagForm"), [](TForm* d) {
        EXPECT_EQ(static_cast<TGerincvastagsagForm*>(d)->mdTagok->RecordCount(), 2);
        return mrOk;
    });
    Lap->btnGerinc->click();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

TEST_F(TolvenkAdatlapLap, ANewCutCountGivesTheCutSheet)
{
    TDataSet* t = Lap->Taskatag;
    t->Next();  // the part of whole sheets, posted without a split question
    const struct {
        int Vagas;
        const char* Ertek;
        bool Uzenet;
    } esetek[] = {{4, "498|348", false}, {2, "700|499", false}, {7, "700|499", true}};
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.Vagas);
        t->Edit();
        TDialogScript s;
        if (e.Uzenet)
            s.Expect(QString::fromUtf8("Nem kezelhető vágásszám"), QStringLiteral("OK"));
        // Setting the field is enough to recompute the cut sheet, so the script must already be in
        // place here and the sizes are checked before the post.
        t->FieldByName(QStringLiteral("vagas"))->SetAsInteger(e.Vagas);
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        EXPECT_EQ((t->FieldByName(QStringLiteral("vagottx"))->AsString() + QLatin1Char('|') +
                   t->FieldByName(QStringLiteral("vagotty"))->AsString())
                      .toStdString(),
                  e.Ertek);
        t->Post();
    }
}

TEST_F(TolvenkAdatlapLap, CheckWindowListsTheWarningsAndBlinksWhileThereAreAny)
{
    // The check window is one shared form, not owned by the test. It keeps the warnings as text
    // and drives the blinking of the label that sits on the page.
    TTolvenkCheckTagForm* c = TolvenkCheckTag::GetCheckTagForm();
    Lap->Taskatag->Next();
    ASSERT_TRUE(c->Checktag(Lap->Taskatag, Lap->Gep));
    EXPECT_EQ(c->Lista->toPlainText(),
              QString::fromUtf8("40%-nál nagyobb (82%) eselék. Esetleg próbáljon meg más papírméretet vagy kilövést!"));
    EXPECT_TRUE(c->Villogo->isActive());
    EXPECT_EQ(c->Villogo->interval(), 300);
    // The steps are called by hand from a known count instead of waiting for the timer, which
    // cannot fire in between because no event loop runs. The text goes off and on in turn, and the
    // colour changes from one lit step to the next.
    c->Szamlalo = 0;
    const struct {
        const char* Szoveg;
        const char* Szin;  // a part of the style; empty: unchanged
    } lepesek[] = {{"", ""}, {"?!?!?!", "237, 240, 243"}, {"", ""}, {"?!?!?!", "255, 0, 255"}, {"", ""}};
    for (const auto& l : lepesek) {
        c->Villogas();
        EXPECT_EQ(Lap->Sugo->text(), QLatin1String(l.Szoveg));
        if (*l.Szin) {
            EXPECT_TRUE(Lap->Sugo->styleSheet().contains(QLatin1String(l.Szin))) << Lap->Sugo->styleSheet().toStdString();
        }
    }
    Lap->Taskatag->Prior();
    EXPECT_FALSE(c->Checktag(Lap->Taskatag, Lap->Gep));
    EXPECT_FALSE(c->Villogo->isActive()) << "no warnings: the blinking stops";
    EXPECT_TRUE(Lap->Sugo->isHidden());
    // a machine too small, then a closed part list: an error ends the checks with false
    Db().Exec(QStringLiteral("update gep set maxx=600, maxy=800 where kod=3"));
    // The machine was changed behind the page, so its list is reopened to read the new limits. The
    // part has no waste warning, which leaves the sheet size as the one entry: its 1000 mm exceed
    // the longer limit of 800.
    Lap->Gep->Close();
    Lap->Gep->Open();
    ASSERT_TRUE(c->Checktag(Lap->Taskatag, Lap->Gep));
    EXPECT_EQ(c->Lista->toPlainText(), QString::fromUtf8("1000×700 ív túl nagy az adott géphez! (Max.: 600×800 mm)"));
    // This result lacks the columns the checks read. The error must not escape: the answer is
    // false, and the timer started by the warning just before is stopped as well.
    TTervixQuery hibas;
    hibas.SetSQLText(QStringLiteral("select 1 as kod"));
    hibas.Open();
    EXPECT_FALSE(c->Checktag(&hibas, Lap->Gep));
    EXPECT_FALSE(c->Villogo->isActive());
}

TEST_F(TolvenkAdatlapLap, F2EditsThePartInTheSettingsDialog)
{
    TDataSet* t = Lap->Taskatag;
    t->Next();
    // No sketch 5 exists in the test data, which produces the error text in the dialog. The row is
    // changed directly on the server, so the refresh is needed before the dialog can show it.
    Db().Exec(QStringLiteral("update tag set montirvazlatkod=5, fixpld=true, phoziv=false where kod=1002"));
    t->Refresh();
    {
        TDialogScript s;
        s.ExpectForm(QStringLiteral("TTag2Form"), [](TForm* d) {
            auto* f = static_cast<TTag2Form*>(d);
            EXPECT_TRUE(f->gbAdatok->isEnabled());
            EXPECT_EQ(f->cbFixpld->currentText(), QStringLiteral("pld"));
            EXPECT_EQ(f->lVazlat->text(), QString::fromUtf8("HIBA! A montírvázlat már nem található!"));
            f->EgyDbPld();
            f->cbPhoziv->setCurrentIndex(1);
            // Setting the index from code does not emit activated, which Qt reserves for a choice
            // by the user, so the signal is sent by hand to run the form's handler.
            Q_EMIT f->cbPhoziv->activated(1);
            return mrOk;
        });
        s.ExpectForm(QStringLiteral("TTag2Form"), [](TForm* d) {
            auto* f = static_cast<TTag2Form*>(d);
            TDialogScript k;
            k.Expect(QString::fromUtf8("Valóban törli a montírvázlatot a tagról?"), QStringLiteral("Igen"));
            f->VazlatTorles();
            EXPECT_EQ(f->lVazlat->text(), QStringLiteral("Nincs"));
            f->EgyDbPld();
            return mrCancel;
        });
        Lap->TagBillentyu(Qt::Key_F2, {});
        EXPECT_EQ(Sorok(QStringLiteral("select concat_ws('|', db, fixpld, phoziv, montirvazlatkod) from tag where kod=1002")),
                  "1|f|t|5")
            << "OK posts";
        // The count is put back to 2 so that the second round can prove something: its EgyDbPld
        // would store 1 and the sketch deletion would clear the 5, and both must be gone after
        // Cancel.
        Db().Exec(QStringLiteral("update tag set db=2 where kod=1002"));
        t->Refresh();
        Lap->TagBillentyu(Qt::Key_F2, {});
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(Sorok(QStringLiteral("select concat_ws('|', db, montirvazlatkod) from tag where kod=1002")), "2|5")
        << "Cancel drops the edits";
    EXPECT_EQ(t->State(), dsBrowse);
}


// "Megnyitás" on part 1001 (28 pages, 16 on a sheet, work-and-turn).
TEST_F(TolvenkAdatlapLap, PartEditorShowsThePartAndItsOkSplitsTheRestIntoAPartOfItsOwn)
{
    // The plate counts of the two passes are shown as one sum, 4 + 2 = 6. The make-ready flag is
    // set to false so that the test can tell a copied value from the true that the split on the
    // page gives its new part.
    Db().Exec(QStringLiteral("update tag set lemez=4, lemez2=2, noraallas=false, color=-1 where kod=1001;"
                             " update gep set sw=true where kod=3"));
    Lap->Taskatag->Refresh();
    TDialogScript s;
    s.ExpectForm(QStringLiteral("TTolvenkTagForm"), [](TForm* d) {
        auto* f = static_cast<TTolvenkTagForm*>(d);
        EXPECT_EQ(f->lLemez->text(), QStringLiteral("6 db S-W"));
        EXPECT_EQ(f->cbKiloves->currentIndex(), 1);
        EXPECT_EQ(f->pnlColor->text(), QStringLiteral("Nincs"));
        EXPECT_EQ(f->TagStanc->RecordCount(), 1);
        EXPECT_EQ(f->Szitatag->RecordCount(), 2);
        TDataSet* t = f->dsTag->DataSet();
        t->FieldByName(QStringLiteral("terjedelem"))->SetAsString(QStringLiteral("28 old."));
        {
            TDialogScript k;
            // The colour is stored with blue in the highest byte and red in the lowest: 0x302010
            // is 3153936, the number found in the rows below.
            k.ExpectColor(QColor(0x10, 0x20, 0x30));
            f->SzinValasztas();
            EXPECT_TRUE(k.Ok()) << k.Report().toStdString();
        }
        EXPECT_EQ(f->pnlColor->text(), QString());
        {
            TDialogScript k;
            // 28 pages on 16 leave 12. The question comes while the edits are still unsaved, and
            // the typed text and the new colour must reach both parts.
            k.Expect(QString::fromUtf8("A tag egy 12 oldalas részformát"), QStringLiteral("Igen"));
            f->OkClick();
            EXPECT_TRUE(k.Ok()) << k.Report().toStdString();
        }
        EXPECT_EQ(f->ModalResult(), mrOk);
        return f->ModalResult();
    });
    Lap->TagMegnyitas();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    // the copy keeps the work-and-turn and make-ready of the part; the part
    // fills its sheets and loses them
    EXPECT_EQ(Sorok(QStringLiteral("select string_agg(concat_ws('|', oldal, sf, kiloves, noraallas, color, terjedelem,"
                                   " (select count(*) from tagktg k where k.kod=t.kod)), ' ' order by kod)"
                                   " from tag t where munka=100 and tipusnev='Belív'")),
              "16|f|0|f|3153936|28 old.|3 12|t|1|f|3153936|28 old.|3");
    // The page asks no question of its own afterwards, since 16 pages on 16 leave no rest. The new
    // part is in the list, and the cursor has come back to the source.
    EXPECT_EQ(Lap->Taskatag->RecordCount(), 3);
    EXPECT_EQ(Lap->Taskatag->FieldByName(QStringLiteral("kod"))->AsInteger(), 1001);
}

// In the part editor the colour is cleared to "Nincs", a double click on
// the printing text offers the printing sentences (group 3) for that field,
// and "Súgó" shows the shared part check.
TEST_F(TolvenkAdatlapLap, PartEditorClearsTheColourOffersATextsSentencesAndShowsTheCheck)
{
    Db().Exec(QStringLiteral("update tag set color=3153936 where kod=1001"));
    Lap->Taskatag->Refresh();
    TDialogScript s;
    s.ExpectForm(QStringLiteral("TTolvenkTagForm"), [](TForm* d) {
        auto* f = static_cast<TTolvenkTagForm*>(d);
        EXPECT_EQ(f->pnlColor->text(), QString());
        f->btnColorTorles->click();
        EXPECT_EQ(f->pnlColor->text(), QStringLiteral("Nincs"));
        // The value -1 stands for no colour and is what "Nincs" displays; at this point it exists
        // in the edited row alone.
        EXPECT_EQ(f->dsTag->DataSet()->FieldByName(QStringLiteral("color"))->AsInteger(), -1);
        TDialogScript k;
        k.ExpectForm(QStringLiteral("TBemondTorzsForm"), [](TForm* b) {
            auto* m = static_cast<TBemondTorzsForm*>(b);
            EXPECT_EQ(m->Csoport, 3);
            EXPECT_EQ(m->Mezo, QStringLiteral("nyomasmemo"));
            return mrCancel;
        });
        QPlainTextEdit* memo = f->memNyomas->Memo();
        const QPoint p = memo->rect().center();
        QMouseEvent dupla(QEvent::MouseButtonDblClick, p, memo->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        // The event is delivered synchronously, so the sentence window has opened and closed
        // before the next expectation is added.
        QApplication::sendEvent(memo, &dupla);
        k.ExpectForm(QStringLiteral("TCheckTagForm"), [](TForm*) { return mrOk; });
        f->btnSugo->click();
        EXPECT_TRUE(k.Ok()) << k.Report().toStdString();
        return mrCancel;
    });
    Lap->TagMegnyitas();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(Sorok(QStringLiteral("select color from tag where kod=1001")), "3153936") << "Mégsem keeps the colour";
}

TEST_F(TolvenkAdatlapLap, PartEditorsSplitThatFailsStoresNothingAndKeepsWhatWasTyped)
{
    // Taken before the editor opens, this is the state that must be found again after the failed
    // split and the cancel.
    const QString elotte = Ujjlenyomat();
    TPgConnection* c = Conn();
    TDialogScript s;
    s.ExpectForm(QStringLiteral("TTolvenkTagForm"), [&](TForm* d) {
        auto* f = static_cast<TTolvenkTagForm*>(d);
        TDataSet* t = f->dsTag->DataSet();
        t->FieldByName(QStringLiteral("terjedelem"))->SetAsString(QStringLiteral("28 old."));
        TDialogScript k;
        k.Expect(QString::fromUtf8("A tag egy 12 oldalas részformát"), QStringLiteral("Igen"));
        // The failure waits for a statement of the copy, so whatever the editor sends before it
        // has already run and needs to be undone.
        SetStatementHook(c, [](const QString& Sql) {
            if (Sql.contains(QLatin1String("jsonb_populate_record")))
                throw Exception(QStringLiteral("injected failure"));
        });
        EXPECT_THROW(f->OkClick(), Exception);
        // The hook is removed at once, before the cancel and the later queries use the connection.
        SetStatementHook(c, nullptr);
        EXPECT_TRUE(k.Ok()) << k.Report().toStdString();
        // An unset result keeps the dialog open. The row must still be in edit state with 28
        // pages, its work-and-turn and imposition as before and the typed text intact, so that the
        // user can try again.
        EXPECT_EQ(f->ModalResult(), mrNone);
        EXPECT_EQ(t->State(), dsEdit);
        EXPECT_EQ(t->FieldByName(QStringLiteral("oldal"))->AsInteger(), 28);
        EXPECT_TRUE(t->FieldByName(QStringLiteral("sf"))->AsBoolean());
        EXPECT_EQ(t->FieldByName(QStringLiteral("kiloves"))->AsInteger(), 1);
        EXPECT_EQ(t->FieldByName(QStringLiteral("terjedelem"))->AsString(), QStringLiteral("28 old."));
        return mrCancel;
    });
    Lap->TagMegnyitas();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_FALSE(c->InTransaction());
    EXPECT_EQ(Ujjlenyomat(), elotte);
}

TEST_F(TolvenkAdatlapLap, PartEditorWithoutPagesPerSheetStaysOpenAndItsCancelDropsTheEdits)
{
    // Without pages per sheet no rest can be worked out, as 28 mod 0 has no value. The editor has
    // to refuse such a part before it gets that far.
    Db().Exec(QStringLiteral("update tag set maxoldal=0 where kod=1001"));
    Lap->Taskatag->Refresh();
    const QString elotte = Ujjlenyomat();
    TDialogScript s;
    s.ExpectForm(QStringLiteral("TTolvenkTagForm"), [](TForm* d) {
        auto* f = static_cast<TTolvenkTagForm*>(d);
        // The imposition choice also sets work-and-turn: the first entry clears it, the third sets
        // it.
        f->KilovesValasztas(0);
        EXPECT_EQ(f->dsTag->DataSet()->FieldByName(QStringLiteral("sf"))->AsBoolean(), false);
        f->KilovesValasztas(2);
        EXPECT_EQ(f->dsTag->DataSet()->FieldByName(QStringLiteral("sf"))->AsBoolean(), true);
        f->btnNyomasTorles->click();
        TDialogScript k;
        k.Expect(QString::fromUtf8("Nem adott meg kilövést!"), QStringLiteral("OK"));
        f->OkClick();
        EXPECT_TRUE(k.Ok()) << k.Report().toStdString();
        EXPECT_EQ(f->ModalResult(), mrNone) << "kept open";
        return mrCancel;
    });
    Lap->TagMegnyitas();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    // The fingerprint was taken after the preparing update, so equality means that neither the
    // choices made nor the refused OK wrote anything.
    EXPECT_EQ(Ujjlenyomat(), elotte);
    EXPECT_EQ(Lap->Taskatag->State(), dsBrowse);
}

// The die picker of the tools subsystem stands in as its hook.
TEST_F(TolvenkAdatlapLap, PartEditorLinksDiesAndDeletesInksAtOnce)
{
    Db().Exec(QStringLiteral("insert into tervixszotar (kod, nev) values (70, 'Forgó');"
                             " insert into stanca (kod, nev, sorszam, allapot, stanc_tul_kod) values"
                             " (9, 'Doboz', 41, 'Aktív', 70), (12, 'Tasak', 42, 'Selejt', 70)"));
    // The hooks are shared by the whole program, so the previous one is kept and put back at the
    // end. The replacement also writes to a local list and must not remain in place after it.
    const auto regiStanc = ProductionHooks.StancValasztasTaghozProc;
    QStringList hivasok;
    // The number is passed by reference: on entry it is the die linked so far, or -1 for none, and
    // on return the one chosen. True reports that a choice was made.
    ProductionHooks.StancValasztasTaghozProc = [&](int& Sz, const QString&, const QString& Cim, TDataSet*, int) {
        hivasok << QStringLiteral("%1:%2").arg(Sz).arg(Cim);
        Sz = 12;
        return true;
    };
    TDialogScript s;
    s.ExpectForm(QStringLiteral("TTolvenkTagForm"), [&](TForm* d) {
        auto* f = static_cast<TTolvenkTagForm*>(d);
        TDataSet* st = f->TagStanc;
        EXPECT_EQ(st->FieldByName(QStringLiteral("nev"))->AsString(), QStringLiteral("Doboz"));
        EXPECT_EQ(st->FieldByName(QStringLiteral("stanctipusnev"))->AsString(), QString::fromUtf8("Forgó"));
        // Die 9 is replaced by 12 in the existing link, and the name and state shown are read
        // again from the new die.
        f->SzerszamModositas();
        EXPECT_EQ(st->FieldByName(QStringLiteral("allapot"))->AsString(), QStringLiteral("Selejt"));
        st->Edit();
        st->FieldByName(QStringLiteral("memo"))->SetAsString(QStringLiteral("új kés"));
        f->StancMentes();
        {
            TDialogScript k;
            k.Expect(QString::fromUtf8("Valóban törli a kijelölt sort?"), QStringLiteral("Igen"));
            f->SzerszamTorles();
            k.Expect(QString::fromUtf8("Valóban törli a kijelölt sort?"), QStringLiteral("Igen"));
            f->FestekTorles();
            EXPECT_TRUE(k.Ok()) << k.Report().toStdString();
        }
        EXPECT_TRUE(st->IsEmpty());
        // With the list empty there is no link to change, so this call asks with -1 and adds one.
        // The next call picks die 12 again and must not add a second link.
        f->SzerszamModositas();
        f->UjSzerszam();
        return mrCancel;
    });
    Lap->TagMegnyitas();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    ProductionHooks.StancValasztasTaghozProc = regiStanc;
    // The three calls show what was offered to the picker: die 9 for the change, then -1 twice,
    // with the job's title each time.
    EXPECT_EQ(hivasok.join(QLatin1Char(',')), QStringLiteral("9:Prospektus,-1:Prospektus,-1:Prospektus"));
    // the links and inks are stored at once, not with the part; a die
    // picked twice is linked once
    EXPECT_EQ(Sorok(QStringLiteral("select string_agg(szerszam || ':' || coalesce(memo, '-'), ' ' order by kod)"
                                   " from tagstanc where tag=1001")),
              "12:-");
    EXPECT_EQ(Sorok(QStringLiteral("select count(*) from szitatag where tag=1001")), "1");
}

TEST_F(TolvenkAdatlapLap, PartEditorTakesTheStockArticlesPaperAndItsCutSheet)
{
    // The four cuts are set beforehand so that a new sheet size must lead to a new cut sheet, and
    // the old paper name is the text the stock search should start from.
    Db().Exec(QStringLiteral("update tag set vagas=4, papirnev='Régi' where kod=1001"));
    Lap->Taskatag->Refresh();
    const auto regi = StockItemsHooks.KeszletCikkValasztasProc;
    TClientDataSet cikk;
    for (const char* n : {"nev", "szalirany"})
        cikk.FieldDefs().Add(QString::fromLatin1(n), ftWideString, 50);
    for (const char* n : {"suly", "x", "y"})
        cikk.FieldDefs().Add(QString::fromLatin1(n), ftFloat);
    cikk.CreateDataSet();
    cikk.Append();
    cikk.FieldByName(QStringLiteral("nev"))->SetAsString(QStringLiteral("Offset 90"));
    cikk.FieldByName(QStringLiteral("szalirany"))->SetAsString(QStringLiteral("H"));
    cikk.FieldByName(QStringLiteral("suly"))->SetAsFloat(90);
    // A width with a fraction shows the difference in rounding: the paper keeps 700.4, while the
    // cut sheet is in whole millimetres, 350.2 - 2 giving 348.
    cikk.FieldByName(QStringLiteral("x"))->SetAsFloat(700.4);
    cikk.FieldByName(QStringLiteral("y"))->SetAsFloat(1000);
    cikk.Post();
    QString kereses;
    // The replacement records the name searched for and hands over one article through the
    // callback, as a choice in the stock window would.
    StockItemsHooks.KeszletCikkValasztasProc = [&](const SetPapir::TKeszletKereses& K,
                                                    const std::function<void(const TDataSet&)>& Valasztott) {
        kereses = K.Nev;
        Valasztott(cikk);
        return true;
    };
    TDialogScript s;
    s.ExpectForm(QStringLiteral("TTolvenkTagForm"), [](TForm* d) {
        auto* f = static_cast<TTolvenkTagForm*>(d);
        f->KeszletValasztas();
        TDialogScript k;
        // The rest is refused here, so the part is posted with its 28 pages, and the page then
        // finds the same rest and asks once more.
        k.Expect(QString::fromUtf8("A tag egy 12 oldalas részformát"), QStringLiteral("Nem"));
        f->OkClick();
        EXPECT_TRUE(k.Ok()) << k.Report().toStdString();
        return f->ModalResult();
    });
    // the data form's own split question after the part is posted
    s.Expect(QString::fromUtf8("A tag egy 12 oldalas részformát"), QStringLiteral("Nem"));
    Lap->TagMegnyitas();
    StockItemsHooks.KeszletCikkValasztasProc = regi;
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(kereses, QString::fromUtf8("Régi"));
    EXPECT_EQ(Sorok(QStringLiteral("select concat_ws('|', papirnev, papirsuly, papirx, papiry, szi, vagottx, vagotty)"
                                   " from tag where kod=1001")),
              "Offset 90|90|700.4|1000|H|498|348");
}

}  // namespace

}  // namespace test_tolvenkadatlap
