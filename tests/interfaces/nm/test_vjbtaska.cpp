// Imported job bags of installations 238 and 240: which order change wins,
// its acceptance into the job bag and calculation (one transaction: a
// failure at any statement changes nothing), the row marks, the template
// mark of a part number, the charges made from the parts, and the WST file.

#include "interfaces/nm/vjbtaska.h"

#include "interfaces/nm/lsspec.h"
#include "interfaces/nm/statuslog.h"

#include "communication/followup/todolezaras.h"
#include "framework/tervixquery.h"
#include "jobbag/lezaraslog.h"
#include "jobbag/palettalista.h"
#include "jobbag/taska.h"
#include "jobbag/tagstat.h"
#include "platform/core/utf8.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/db/params.h"
#include "platform/editors/editors.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/forms.h"
#include "tests/stock/keszletinvariansok.h"
#include "tests/support/businesssuite.h"
#include "tests/support/golden.h"
#include "tests/support/raised.h"

#include <QDir>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

#include <memory>

#include <pugixml.hpp>

#include <gtest/gtest.h>

namespace test_vjbtaska {

namespace {

using VJBTaska::TValtozas;

// Builds one change row for the Teendok cases. The quantity is derived from the id (9 gives 900),
// so rows with different ids never carry the same amount.
TValtozas V(int Id, const char* Allapot, bool Feldolgozva, bool Menny, bool Datum)
{
    TValtozas v;
    v.Id = Id;
    v.Allapot = L(Allapot);
    v.Feldolgozva = Feldolgozva;
    v.MennyisegValtozott = Menny;
    v.Mennyiseg = Id * 100;
    v.DatumValtozott = Datum;
    return v;
}

TEST(VJBValtozasok, TheNewestSentChangeWinsAndOlderOnesAreSkipped)
{
    // Mennyiseg and Datum hold the id of the row expected to supply that value, not the value
    // itself; 0 means that no row does. Storno is the expected VanStorno, whatever the processed
    // mark of the CNCL row.
    struct TEset {
        const char* Nev;
        QList<TValtozas> Sorok;  // the newest first
        int Mennyiseg, Datum;
        QList<int> Atugrando;
        bool Teendo, Storno;
    };
    // The states are written in mixed case on purpose: "sent" and "cncl" must count like the
    // upper-case forms. Atugrando lists the unprocessed SENT rows including the winner, so the
    // first case gives {9, 5} with 9 as MennyisegId. In the third case row 9 is already processed:
    // it still is the newest quantity, so 5 does not become the winner, but 5 is listed for
    // skipping and there is nothing to do.
    const TEset esetek[] = {
        {"newer quantity wins", {V(9, "SENT", false, true, false), V(5, "sent", false, true, false)}, 9, 0, {9, 5},
         true, false},
        {"date and quantity from different rows",
         {V(9, "SENT", false, false, true), V(7, "SENT", false, true, false)}, 7, 9, {9, 7}, true, false},
        {"a processed newest change is not reapplied and hides older ones",
         {V(9, "SENT", true, true, false), V(5, "SENT", false, true, false)}, 9, 0, {5}, false, false},
        {"only processed rows", {V(9, "SENT", true, true, true)}, 9, 9, {}, false, false},
        {"other states change nothing", {V(9, "OPEN", false, true, true), V(8, "CNCL", true, false, false)}, 0, 0, {},
         false, true},
        {"the newest CNCL counts", {V(9, "cncl", false, false, false), V(5, "SENT", false, true, false)}, 5, 0, {5},
         true, true},
    };
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Nev);
        const VJBTaska::TTeendok t = VJBTaska::Teendok(e.Sorok);
        EXPECT_EQ(t.MennyisegId, e.Mennyiseg);
        EXPECT_EQ(t.DatumId, e.Datum);
        EXPECT_EQ(t.Atugrando, e.Atugrando);
        EXPECT_EQ(t.VanTeendo(), e.Teendo);
        EXPECT_EQ(t.VanStorno, e.Storno);
    }
    // StornoFeldolgozva follows the newest CNCL: row 9 is processed, and the older unprocessed row
    // 3 does not turn the answer to false.
    const VJBTaska::TTeendok c = VJBTaska::Teendok({V(9, "CNCL", true, false, false), V(3, "CNCL", false, false, false)});
    EXPECT_TRUE(c.StornoFeldolgozva);
}

TEST(VJBTerheles, SheetsAreGrossSheetsOverTheCutsRoundedUp)
{
    // 7 / 2 = 3.5 is rounded up to 4, while 8 / 2 divides evenly and must not gain a sheet.
    EXPECT_EQ(VJBTaska::TerhelesIvek(7, 2), 4);
    EXPECT_EQ(VJBTaska::TerhelesIvek(8, 2), 4);
    // A cut count of 0 must not divide by zero; it counts as one cut, so the 7 gross sheets stay
    // 7.
    EXPECT_EQ(VJBTaska::TerhelesIvek(7, 0), 7);
    EXPECT_EQ(VJBTaska::TerhelesIvek(0, 4), 0);
}

// Fixture with two imported jobs that share a part number, the parts of job 300, and change rows
// covering the states that matter. Tests that need another starting point alter the tables by SQL
// before opening their datasets.
class VJB : public tvxtest::BusinessSuite {
protected:
    // The acting user during each test. The acceptance test looks for this name at the end of the
    // log text written into the change row.
    tvxtest::TUserScope FUser{7, QStringLiteral("Kiss Anna")};

    void SetUp() override
    {
        Db().Exec(L(
            "truncate ms_orders, terhel, tag, munka, taska cascade;"
            "insert into taska (szam, taskaszam, cim, rendszam, solutionid, linenum, importalt, szallitas, vanborito,"
            " arab, code) values (300, '238001', 'Könyv & <Tükör> – árvíztűrő', 'L-77', 5, 1, true,"
            " '2026-04-01', true, true, 'P-1'),"
            " (301, '238002', 'Régi sablon', 'L-78', 6, 1, true, null, false, false, 'P-1');"
            "update taska set sablonkent = true where szam = 301;"
            "insert into munka (kod, taska, pld) values (310, 300, 7000), (320, 301, 10);"
            "insert into tag (kod, munka, kotiv, biv, vagas, papirx, papiry, papirsuly, papirnev, vagottx, vagotty,"
            " szi, cikkszam) values (311, 310, 0, 7, 2, 700, 1000, 90, 'Ofszet 90', 350, 500, 'H', 'P-90'),"
            " (312, 310, 3, 10, 0, 640, 900, 115, 'Műnyomó', 0, 0, 'K', ''),"
            " (313, 310, 0, 0, 1, 0, 0, 0, null, 0, 0, null, null);"
            "insert into ms_orders (id, solutionid, lot, linenum, orderstatus, quantity, quantitychanged, duedate,"
            " duedatechanged, tervixprocessed) values"
            " (1, 5, 'L-77', 1, 'SENT', 5000, 'Y', null, null, 'N'),"
            " (2, 5, 'L-77', 1, 'NEW', 9999, 'Y', null, null, null),"
            " (3, 5, 'L-77', 1, 'SENT', 6000, 'Y', null, 'N', ''),"
            " (4, 5, 'L-77', 1, 'SENT', null, 'N', '2026-05-10', 'Y', 'Y'),"
            " (5, 5, 'L-77', 1, 'CNCL', null, null, null, null, 'N'),"
            " (6, 5, 'L-78', 1, 'SENT', 1, 'Y', null, null, 'N')"));
    }

    // Opens one record for editing and hands ownership to the caller. The SQL must contain the
    // :kod parameter, and the read-only flag is cleared before opening because the tested
    // functions write through this dataset.
    std::unique_ptr<TTervixQuery> Rekord(const char* Sql, int Kulcs)
    {
        std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, L(Sql)));
        q->SetReadOnly(false);
        q->ParamByName(L("kod"))->SetValue(Kulcs);
        q->Open();
        return q;
    }
    // Every call runs the query again. A test that changes the row by direct SQL calls this anew
    // to get a dataset with the current values.
    std::unique_ptr<TTervixQuery> Taska() { return Rekord("select * from taska where szam = :kod", 300); }
    std::unique_ptr<TTervixQuery> Munka() { return Rekord("select * from munka where kod = :kod", 310); }
    // Returns a single value as text, so numbers and dates are compared in their database
    // spelling, such as "6000.00".
    QString E(const char* Sql) { return Db().QueryValue(L(Sql)); }
};

TEST_F(VJB, AcceptingAppliesTheNewestUnprocessedChangeOnce)
{
    auto t = Taska();
    auto m = Munka();
    TDialogScript s;
    const QString kerdes =
        L("A sorban egy táska/munka stornó is szerepel (feldolgozva: nem). Ennek ellenére futtatja a módosításokat?");
    // Row 5 is an unprocessed CNCL, so the question comes before anything is written. Answering no
    // returns an empty string and leaves row 4 as the sole processed row, hence the count of 1.
    s.Expect(kerdes, L("Nem"), TDialogScript::Exact);
    EXPECT_EQ(VJBTaska::ValtozasElfogadas(t.get(), m.get()), QString());
    EXPECT_EQ(E("select count(*) from ms_orders where tervixprocessed = 'Y'"), L("1"));

    s.Expect(kerdes, L("Igen"), TDialogScript::Exact);
    // The text shown to the user and the returned text are the same, which lets a caller tell from
    // an empty result that nothing was applied.
    s.Expect(L("\r\n - Példányszám átírva!"), L("OK"), TDialogScript::Exact);
    EXPECT_EQ(VJBTaska::ValtozasElfogadas(t.get(), m.get()), L("\r\n - Példányszám átírva!"));
    EXPECT_EQ(E("select pld from munka where kod = 310"), L("6000.00"));
    // The processed due date stays as it was applied before.
    EXPECT_EQ(E("select szallitas::date from taska where szam = 300"), L("2026-04-01"));
    // The log entry ends in a bracketed stamp that differs from run to run; the regexp cuts it off
    // so the rest can be compared exactly.
    const QStringList sorok = Db().QueryRows(
        L("select id, tervixprocessed, coalesce(incidens_taskak, ''), regexp_replace(coalesce(incidens_naplo, ''),"
          " ' \\[.*\\]$', '') from ms_orders order by id"));
    // Row 3 wins with 6000 and logs the new quantity, while the older row 1 is marked processed
    // with the skipped text although its 5000 was never applied. Rows 2, 4, 5 and 6 keep their
    // marks: accepting does not process the CNCL row.
    EXPECT_EQ(sorok, (QStringList{L("1|Y|[238001]|Átugorva, van újabb."), L("2|<null>||"), L("3|Y|[238001]|Új pld: 6000"),
                                  L("4|Y||"), L("5|N||"), L("6|N||")}));
    EXPECT_TRUE(E("select incidens_naplo from ms_orders where id = 3").endsWith(L(" - Kiss Anna]")));

    // Row 5 is still an unprocessed CNCL here, yet the one dialog expected is the message that
    // nothing is to be done: the question about the cancellation is asked when there is a change
    // to apply.
    s.Expect(L("Jelenleg nincs teendő!"), L("OK"), TDialogScript::Exact);
    EXPECT_EQ(VJBTaska::ValtozasElfogadas(t.get(), m.get()), QString());
    Db().Exec(L("update taska set storno = true where szam = 300"));
    // The cancelled flag was set behind the back of the open dataset, so the job is read again
    // before the call.
    auto st = Taska();
    s.Expect(L("Ez a táska már stornózva lett!"), L("OK"), TDialogScript::Exact);
    VJBTaska::ValtozasElfogadas(st.get(), m.get());
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

TEST_F(VJB, ManualMarksToggleTheRowAndLogThem)
{
    TDialogScript s;
    s.Expect(L("Sikeres módosítás!"), L("OK"), TDialogScript::Exact);
    // The last argument selects the direction: false marks the row as processed, true sets it back
    // to unprocessed.
    VJBTaska::KezziJeloles(1, L("238001"), false);
    VJBTaska::KezziJeloles(1, L("238001"), false);  // already processed: nothing
    s.Expect(L("Sikeres módosítás!"), L("OK"), TDialogScript::Exact);
    VJBTaska::KezziJeloles(1, L("238001"), true);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    // The mark is back to 'N', and the job number stands there once although two calls changed the
    // row.
    EXPECT_EQ(E("select tervixprocessed || incidens_taskak from ms_orders where id = 1"), L("N[238001]"));
    // Entries are separated by CR LF and the newest comes last. Two entries after three calls show
    // that the repeated marking logged nothing.
    const QStringList naplo = E("select incidens_naplo from ms_orders where id = 1").split(L("\r\n"));
    ASSERT_EQ(naplo.size(), 2);
    EXPECT_TRUE(naplo[0].startsWith(L("Kézzel feldolgozva. [")));
    EXPECT_TRUE(naplo[1].startsWith(L("Kézzel visszaállítva. [")));
    // There is no change row 99. An id that matches no row raises instead of passing silently.
    EXPECT_THROW(VJBTaska::ValtozasFeldolgozasJeloles(99, L("238001"), L("x"), false), Exception);
}

TEST_F(VJB, AFailureAtEveryStatementOfAnAcceptanceLeavesEveryTable)
{
    // An unprocessed due date (the newest) and quantity, an older quantity to skip, no CNCL to ask about.
    Db().Exec(L("delete from ms_orders where id = 5; update ms_orders set tervixprocessed = 'N' where id = 4"));
    TDialogScript s;
    // The message is scripted once: the runs that fail must not report success, and just the
    // completed one shows it. The date part comes before the quantity part.
    s.Expect(L("\r\n - Dátum átírva!\r\n - Példányszám átírva!"), L("OK"), TDialogScript::Exact);
    // Both datasets are opened inside the callback, so each run starts from what the database
    // holds and not from edits left in memory by a failed run. A non-empty result reports that the
    // acceptance went through.
    const int n = keszletinvariansok::HibaMindenUtasitasnal(Conn(), [&] {
        auto t = Taska();
        auto m = Munka();
        return !VJBTaska::ValtozasElfogadas(t.get(), m.get()).isEmpty();
    });
    // A lower bound, not an exact count: it fails the test if hardly any statements were
    // exercised, without tying it to the precise number.
    EXPECT_GE(n, 5);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    // After the completed run both changes stand together: the date of row 4 and the 6000 of row
    // 3, which beats the older 5000 of row 1.
    EXPECT_EQ(E("select szallitas::date || ' ' || (select pld from munka where kod = 310) from taska where szam = 300"),
              L("2026-05-10 6000.00"));
}

TEST_F(VJB, TheTemplateMarkMovesWithinAPartNumber)
{
    auto t = Taska();
    TDialogScript s;
    s.Expect(L("Jelenleg ehhez a Part # a 238002. Régi sablon táska a sablon. Átjelöli erre a táskára?"), L("Nem"),
             TDialogScript::Exact);
    // Answering no must leave the record unmarked, with job 301 still the template.
    VJBTaska::SablonModositas(t.get());
    EXPECT_FALSE(t->FieldByName(L("sablonkent"))->AsBoolean());
    s.Expect(L("Jelenleg ehhez a Part # a 238002. Régi sablon táska a sablon. Átjelöli erre a táskára?"), L("Igen"),
             TDialogScript::Exact);
    // The mark of job 300 is set in the dataset and reaches the table with the caller's Post.
    // Afterwards 300 is the sole template, so the mark of 301 has been taken away as well.
    VJBTaska::SablonModositas(t.get());
    t->Post();
    EXPECT_EQ(Db().QueryRows(L("select szam from taska where sablonkent order by szam")), QStringList{L("300")});
    // The job now holds the mark itself, so the same call goes the other way and asks whether to
    // give it up.
    s.Expect(L("Valóban nem kívánja sablonként használni a táskát?"), L("Igen"), TDialogScript::Exact);
    VJBTaska::SablonModositas(t.get());
    t->Post();
    EXPECT_EQ(E("select count(*) from taska where sablonkent"), L("0"));
    // No other template: marked without a question.
    VJBTaska::SablonModositas(t.get());
    EXPECT_TRUE(t->FieldByName(L("sablonkent"))->AsBoolean());
    // Drops the edit that was checked but not posted.
    t->Cancel();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

TEST_F(VJB, NewRequestsReplaceUnissuedChargesOnePerPart)
{
    const QDateTime szallitas(QDate(2099, 4, 1), QTime(0, 0));
    // ErintettTodoTipusok is shared state that collects affected types. It is zeroed before the
    // call so that type 4 found afterwards must come from this call.
    ErintettTodoTipusok = 0;
    EXPECT_TRUE(VJBTaska::UjTerheles(300, 310, szallitas));
    EXPECT_TRUE(TodoLezaras::TaskaTodoTipusBenne(TodoLezaras::TTaskaTodoTipusok(ErintettTodoTipusok), 4));
    // Part 311 needs 7 sheets at 2 cuts, giving 4; part 312 has 10 sheets and no cuts, giving 10;
    // part 313 has no sheets but still gets a row with 0. Its null texts arrive as empty strings,
    // since QueryRows would print a null as <null>.
    EXPECT_EQ(Db().QueryRows(L("select tag, db, allapot, datum::date, x, y, suly, nev, vagottx, vagotty, vagas,"
                               " szalirany, vjb_cikkszam, alap, ok, dbok from terhel order by tag")),
              (QStringList{L("311|4|0|2099-04-01|700|1000|90|Ofszet 90|350|500|2|H|P-90|t|f|0"),
                           L("312|10|0|2099-04-01|640|900|115|Műnyomó|0|0|0|K||t|f|0"),
                           L("313|0|0|2099-04-01|0|0|0||0|0|1|||t|f|0")}));

    TDialogScript s;
    s.Expect(L("Törli az összes utalványt?"), L("Nem"), TDialogScript::Exact);
    ErintettTodoTipusok = 0;
    // Charges exist by now, so the replacement has to be confirmed. Refusing returns false, but
    // type 4 is reported as affected all the same.
    EXPECT_FALSE(VJBTaska::UjTerheles(300, 310, szallitas));
    EXPECT_TRUE(TodoLezaras::TaskaTodoTipusBenne(TodoLezaras::TTaskaTodoTipusok(ErintettTodoTipusok), 4));
    s.Expect(L("Törli az összes utalványt?"), L("Igen"), TDialogScript::Exact);
    // The old charges are kept with state 90 and three new ones with state 0 are added, giving
    // 90,90,90,0,0,0 in key order. Without a delivery date the new rows take the current date.
    EXPECT_TRUE(VJBTaska::UjTerheles(300, 310, QDateTime()));
    EXPECT_EQ(E("select string_agg(allapot::text, ',' order by kod) from terhel"), L("90,90,90,0,0,0"));
    EXPECT_EQ(E("select count(*) from terhel where allapot = 0 and datum::date = current_date"), L("3"));

    // State 1 makes the newest charge count as issued, and one such row is enough to block
    // replacing or deleting the list.
    Db().Exec(L("update terhel set allapot = 1 where kod = (select max(kod) from terhel)"));
    EXPECT_TRUE(VJBTaska::VaneKiadott(300));
    // The confirmation comes first and the refusal after it, so both dialogs must be scripted even
    // though the answer is yes.
    s.Expect(L("Törli az összes utalványt?"), L("Igen"), TDialogScript::Exact);
    s.Expect(L("Már van kiadott utalvány, a lista nem törölhető!"), L("OK"), TDialogScript::Exact);
    EXPECT_FALSE(VJBTaska::UjTerheles(300, 310, szallitas));
    s.Expect(L("Valóban törli az összes utalványt?"), L("Igen"), TDialogScript::Exact);
    s.Expect(L("Már van kiadott utalvány, a lista nem törölhető!"), L("OK"), TDialogScript::Exact);
    EXPECT_FALSE(VJBTaska::TerhelesTorles(300));
    // Puts the three retired rows back to 0 too, so the deletion that follows has to move all six
    // to 90.
    Db().Exec(L("update terhel set allapot = 0"));
    s.Expect(L("Valóban törli az összes utalványt?"), L("Igen"), TDialogScript::Exact);
    EXPECT_TRUE(VJBTaska::TerhelesTorles(300));
    EXPECT_EQ(E("select count(*) from terhel where allapot <> 90"), L("0"));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();

    // With no charges left the confirmation does not come up, so the repeated runs below need no
    // scripted answers.
    Db().Exec(L("truncate terhel"));
    const int n = keszletinvariansok::HibaMindenUtasitasnal(
        Conn(), [&] { return VJBTaska::UjTerheles(300, 310, szallitas); });
    EXPECT_GE(n, 5);
    // Three rows, one per part, come from the completed run. Rows left over from a failed run
    // would raise the count.
    EXPECT_EQ(E("select count(*) from terhel"), L("3"));
}

TEST_F(VJB, TheWstFileIsWellFormedUtf8)
{
    const QByteArray x = VJBTaska::WSTTartalom(300);
    // The stored file pins the exact bytes; the checks below read the same content through an XML
    // parser.
    tvxtest::ExpectGolden(L("tests/interfaces/nm/golden/vjb_wst.xml"), x);
    pugi::xml_document d;
    ASSERT_TRUE(d.load_buffer(x.constData(), size_t(x.size())));
    // The title contains &, < and > as well as accented letters. Getting it back unchanged proves
    // both the escaping and the encoding.
    EXPECT_EQ(QString::fromUtf8(d.child("VJB_Job").child_value("JobTitle")), L("Könyv & <Tükör> – árvíztűrő"));
    // Three parts of which two without forms: 1 + 3 + 1; the cover takes them all.
    EXPECT_STREQ(d.child("VJB_Job").child_value("NoOfForms"), "5");
    EXPECT_STREQ(d.child("VJB_Job").child_value("CoverFeederPos"), "5");
    // Turning off vanborito drops the cover position to 0, and turning off arab does the same for
    // the reverse order flag.
    Db().Exec(L("update taska set vanborito = false, arab = false where szam = 300"));
    pugi::xml_document e;
    const QByteArray y = VJBTaska::WSTTartalom(300);
    ASSERT_TRUE(e.load_buffer(y.constData(), size_t(y.size())));
    EXPECT_STREQ(e.child("VJB_Job").child_value("CoverFeederPos"), "0");
    EXPECT_STREQ(e.child("VJB_Job").child_value("CodeReverseOrder"), "0");

    QTemporaryDir mappa;
    // The file takes its name from the lot of the job, and the full path is returned.
    const QString ut = VJBTaska::WSTFeladas(300, mappa.path());
    EXPECT_EQ(ut, QDir(mappa.path()).filePath(L("L-77.xml")));
    QFile f(ut);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Compared with y, not x: the job was changed in between, and the file must hold the content
    // as it is now.
    EXPECT_EQ(f.readAll(), y);
    TDialogScript s;
    // The target folder does not exist. The user sees the message and the exception still reaches
    // the caller.
    s.Expect(L("A feladás nem sikerült!"), L("OK"), TDialogScript::Exact);
    EXPECT_THROW(VJBTaska::WSTFeladas(300, mappa.filePath(L("nincs"))), Exception);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

// The lot names the file inside the folder and visible; an empty lot is
// refused naming the job bag, instead of two jobs sharing the hidden ".xml".
TEST_F(VJB, TheWstFileNameStaysInTheFolderAndAnEmptyLotIsRefused)
{
    QTemporaryDir mappa;
    // A slash becomes a dash, a leading dot an underscore, and a control character a blank, with
    // blanks trimmed at the ends. Thus "../x" gives "_.-x": the first dot is replaced, the second
    // kept, the slash turned into a dash. A lone control character leaves nothing and is refused
    // like an empty lot. The literal after \x01 is split because the following b would otherwise
    // be read as another hex digit.
    struct {
        const char* Rendszam;
        const char* Fajl;   // empty: refused
    } const esetek[] = {
        {"L/77", "L-77.xml"}, {"../x", "_.-x.xml"}, {".rejtett", "_rejtett.xml"},
        {"a\x01" "b\x1b", "a b.xml"}, {"", ""}, {"  ", ""}, {"\x07", ""},
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.Rendszam);
        // The lot is passed as a parameter, so control characters reach the column without being
        // spelled into the SQL text.
        Conn()->ExecSQL(L("update taska set rendszam = $1 where szam = 300"), {L(e.Rendszam)});
        if (*e.Fajl) {
            EXPECT_EQ(VJBTaska::WSTFeladas(300, mappa.path()), QDir(mappa.path()).filePath(L(e.Fajl)));
        } else {
            EXPECT_EQ(tvxtest::RaisedMessage([&] { VJBTaska::WSTFeladas(300, mappa.path()); }),
                      L("A(z) 300 számú táskának nincs rendszáma; a feladási fájl neve nem képezhető."));
        }
    }
    // Hidden files are listed too; otherwise a stray ".xml" written for a refused lot could go
    // unnoticed. The list is sorted by character code, hence L before the underscore and the
    // underscore before a.
    QStringList fajlok = QDir(mappa.path()).entryList(QDir::Files | QDir::Hidden);
    fajlok.sort();
    EXPECT_EQ(fajlok, (QStringList{L("L-77.xml"), L("_.-x.xml"), L("_rejtett.xml"), L("a b.xml")}));
}


TEST_F(VJB, ThePageLocksAnImportedJobsIdentityAndShowsItsChanges)
{
    auto t = Taska();
    auto m = Munka();
    std::unique_ptr<TVJBTaskaForm, TFormDeleter> f(CreateForm<TVJBTaskaForm>(nullptr));
    // The form works on the datasets it is given; Betoltes then sets the controls from them, so
    // this call has to come first.
    f->SetTaskaAdatok(t.get(), m.get());
    f->Betoltes();
    EXPECT_TRUE(f->e_code->ReadOnly());
    EXPECT_FALSE(f->btnCodeCim->isEnabled());
    EXPECT_TRUE(f->pc->isTabVisible(f->pc->indexOf(f->page_valtozas)));
    EXPECT_EQ(f->pc->currentWidget(), f->page_valtozas);
    // NEW rows and other jobs' rows are left out, the newest first.
    EXPECT_EQ(f->q_valtozas->RecordCount(), 4);
    EXPECT_EQ(f->q_valtozas->FieldByName(L("id"))->AsInteger(), 5);
    EXPECT_EQ(f->lSablon->text(), L("Nem sablon"));

    Db().Exec(L("update taska set importalt = false where szam = 300"));
    // Read again so that the form sees the cleared importalt flag; the dataset opened earlier
    // still has it set.
    auto sajat = Taska();
    f->SetTaskaAdatok(sajat.get(), m.get());
    f->Betoltes();
    EXPECT_FALSE(f->e_code->ReadOnly());
    EXPECT_TRUE(f->btnCodeCim->isEnabled());
    EXPECT_FALSE(f->pc->isTabVisible(f->pc->indexOf(f->page_valtozas)));
    // Copies the title of the job into its code, a field that may be edited now that the job is
    // not an imported one.
    f->btnCodeCimClick();
    EXPECT_EQ(sajat->FieldByName(L("code"))->AsString(), L("Könyv & <Tükör> – árvíztűrő"));
    // The copied code was checked in the dataset alone and is not to be saved.
    sajat->Cancel();
}

TEST_F(VJB, TheSheetSummaryMaterialLogAndClosingLogOpenStartedOnTheJob)
{
    auto t = Taska();
    auto m = Munka();
    std::unique_ptr<TVJBTaskaForm, TFormDeleter> f(CreateForm<TVJBTaskaForm>(nullptr));
    f->SetTaskaAdatok(t.get(), m.get());
    TDialogScript s;
    // The callback runs while the form is open and closes it by returning mrCancel. The cast
    // relies on the class name given to ExpectForm. An active query shows that the form has
    // already searched for the job, not merely filled in its number.
    s.ExpectForm(L("TTagStatForm"), [](TForm* w) {
        auto* a = static_cast<TTagStatForm*>(w);
        EXPECT_EQ(a->eTaska->text(), L("238001"));
        EXPECT_TRUE(a->cbTaska->isChecked());
        EXPECT_TRUE(a->TagSQL->Active());
        return mrCancel;
    });
    s.ExpectForm(L("TPalettalistaForm"), [](TForm* w) {
        auto* a = static_cast<TPalettalistaForm*>(w);
        EXPECT_EQ(a->eTaska->text(), L("238001"));
        EXPECT_TRUE(a->cbTaska->isChecked());
        EXPECT_TRUE(a->PalettaSQL->Active());
        return mrCancel;
    });
    s.ExpectForm(L("TLezarasLogForm"), [](TForm* w) {
        auto* a = static_cast<TLezarasLogForm*>(w);
        EXPECT_EQ(a->eTaska->text(), L("238001"));
        EXPECT_TRUE(a->cbTaska->isChecked());
        EXPECT_TRUE(a->LogSQL->Active());
        return mrCancel;
    });
    // The buttons are pressed in the order in which the forms were scripted. A click on a disabled
    // button does nothing in Qt, so the state is asserted first.
    for (QPushButton* b : {f->btnIvenkenti, f->btnAnyagkovetes, f->btnKeszre}) {
        ASSERT_TRUE(b->isEnabled()) << b->objectName().toStdString();
        b->click();
    }
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

TEST_F(VJB, TheSpecificationAndTheStatusLogOfTheJob)
{
    // SetUp does not fill these tables, so the test prepares them. Each has a row of job 301 or
    // 238002 that must stay out, and the STOP entry is inserted before the earlier START to make
    // the ordering visible.
    Db().Exec(L("truncate lsspecs, statuslog; delete from dolgozo where kod = 77;"
                "insert into dolgozo (kod, nev) values (77, 'Nagy Péter');"
                "insert into lsspecs (id, taska, attributename, attributevalue) values (1, 300, 'Number of Total pages',"
                " '96'), (2, 301, 'Other', 'x');"
                "insert into statuslog (ido, taskaszam, dolgozo, status, ok) values ('2026-03-05 09:40', '238001', 77,"
                " 'STOP', false), ('2026-03-05 06:12', '238001', 77, 'START', true), ('2026-03-05 07:00', '238002', 77,"
                " 'START', true)"));
    std::unique_ptr<TLSSpecForm, TFormDeleter> s(CreateForm<TLSSpecForm>(nullptr));
    s->Megnyitas(300);
    ASSERT_EQ(s->qSpec->RecordCount(), 1);
    // The short name is the attribute name with its blanks removed and its letter case kept.
    EXPECT_EQ(s->qSpec->FieldByName(L("shortattributename"))->AsString(), L("NumberofTotalpages"));
    std::unique_ptr<TStatusLogForm, TFormDeleter> l(CreateForm<TStatusLogForm>(nullptr));
    l->Megnyitas(L("238001"));
    QStringList sorok;
    for (l->qStatus->First(); !l->qStatus->Eof(); l->qStatus->Next())
        sorok << l->qStatus->FieldByName(L("status"))->AsString() + L("|") + l->qStatus->FieldByName(L("eredmeny"))->AsString()
                     + L("|") + l->qStatus->FieldByName(L("dolgozonev"))->AsString();
    // Sorted by time, 06:12 before 09:40, with the flag ok turned into a word and the worker's
    // number into a name.
    EXPECT_EQ(sorok, (QStringList{L("START|Ok|Nagy Péter"), L("STOP|Sikertelen|Nagy Péter")}));

    // Export: the shown rows as an HTML table in the installation's code page.
    QTemporaryDir dir;
    const QString specFajl = dir.filePath(L("spec.html")), logFajl = dir.filePath(L("status.html"));
    TDialogScript d;
    // Scripts the two save dialogs in the order in which the export buttons are pressed below.
    d.ExpectFile(TDialogKind::SaveFile, L("Exportálás"), specFajl)
        .ExpectFile(TDialogKind::SaveFile, L("Exportálás"), logFajl);
    s->btnExport->click();
    l->btnExport->click();
    EXPECT_TRUE(d.Ok()) << d.Report().toStdString();
    // A file that cannot be opened yields an empty array, which makes the contains checks on its
    // content fail.
    const auto tartalom = [](const QString& Nev) {
        QFile f(Nev);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray spec = tartalom(specFajl), log = tartalom(logFajl);
    EXPECT_TRUE(spec.contains("<TD>Number of Total pages</TD>")) << spec.constData();
    EXPECT_TRUE(spec.contains("<TD>96</TD>"));
    EXPECT_FALSE(spec.contains("Other"));
    // Counts the rows that begin with a data cell, one for each of the two entries of this job.
    EXPECT_EQ(log.count("<TR><TD>"), 2) << log.constData();
    EXPECT_TRUE(log.contains("Sikertelen"));
    // The accented letter must be the single byte E9, as in the code page, and not the two bytes
    // of UTF-8.
    EXPECT_TRUE(log.contains("Nagy P\xe9ter"));
    EXPECT_LT(log.indexOf("START"), log.indexOf("STOP"));
}

}  // namespace

}  // namespace test_vjbtaska
