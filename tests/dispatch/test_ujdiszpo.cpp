// A new dispatch instruction on the test server: the values of a new line
// from the job bag and its partner's default address, a sample line, the
// deadline of a job bag without a delivery date, the copy and the forward
// delivery (numbering, direction, never the delivered state, the label on
// request), and the save with the message of a dispatch due today (an
// injected clock), the autolog and the history, all or nothing.

#include "dispatch/instructions/diszpoinzert.h"
#include "hooks/kommunikaciohooks.h"
#include "dispatch/notes/tervixekaerconsts.h"
#include "dispatch/instructions/ujdiszpo.h"

#include "tests/stock/keszletinvariansok.h"

#include "framework/kommunikacioszolgaltatas.h"
#include "platform/db/pgconnection.h"
#include "framework/tervixquery.h"
#include "platform/db/fields.h"
#include "platform/db/pgtransaction.h"
#include "platform/gui/dialogs.h"
#include "tests/support/businesssuite.h"
#include "ui/guidatamodule.h"

#include <gtest/gtest.h>
#include "platform/core/utf8.h"

namespace test_ujdiszpo {

namespace {

using namespace UjDiszpo;

// The tariff check over a small fixture list; the shipped list is empty.
TEST(EKAERLista, TariffHeadingsOfTheList)
{
    using namespace TervixEKAERConsts;
    EXPECT_TRUE(Lista(rsekaervtsz).isEmpty()) << "the installation supplies the entries";
    EXPECT_FALSE(EKAERVTSZ(QStringLiteral("4911")));
    // Of the four lines, the one starting with a semicolon and the one without an equals sign are
    // skipped, which leaves two entries.
    const QMap<QString, QString> l =
        ListaOlvasas("; fixture\r\n4911=1;F;0;0\r\n4819=2;O;1;0\r\nrossz sor\r\n");
    EXPECT_EQ(l.size(), 2);
    // The list is shared state, so it is emptied again at the end of the test; otherwise the
    // entries would reach later tests.
    ListaBeallitas(rsekaervtsz, l);
    struct {
        const char* Vtsz;
        const char* Szamjegyek;
        bool Talal;
    } esetek[] = {{"4911", "4911", true}, {" 49.11 ", "4911", true}, {"491 100", "491100", false},
                  {"4820", "4820", false}, {"abc", "0", false}};
    for (const auto& e : esetek) {
        EXPECT_EQ(VTSZSzamjegyek(QString::fromUtf8(e.Vtsz)), QString::fromLatin1(e.Szamjegyek)) << e.Vtsz;
        EXPECT_EQ(EKAERVTSZ(QString::fromUtf8(e.Vtsz)), e.Talal) << e.Vtsz;
    }
    ListaBeallitas(rsekaervtsz, {});
}

// Fixture for the two-step path of a new line: UjDiszpoErtekek fills a map of column values
// without saving, then Ment stores that map in a transaction. Today's date, the message hook and
// the global GuiAdatmodul are replaced for the length of a test.
class UjDiszpoSuite : public tvxtest::BusinessSuite {
protected:
    tvxtest::TInstallationScope FNyomda{100};
    tvxtest::TUserScope FUser{42, L("Teszt Elek")};
    std::unique_ptr<TGuiAdatmodul> FGui;
    QPointer<TGuiAdatmodul> FRegiGui;
    // Keeps the event codes alone, since these tests ask whether a message went out and not what
    // it said.
    QList<int> FEsemenyek;

    void SetUp() override
    {
        // Job bag 500 has a delivery date, a tariff number and a job with copies; 501 has none of
        // these. The partner's default address has an empty city on purpose, so the city must be
        // taken from the partner.
        Db().Exec(L("delete from szallit; delete from autolog; delete from tervix_history; delete from munka where taska in (500, 501);"
                    " delete from partcimek; delete from taska; delete from partner;"
                    "insert into partner (code, company, city, street, zip, adoszam) values (7, 'Vevő Kft', 'Pécs',"
                    " 'Fő tér 1', '7600', '1234');"
                    "insert into partcimek (partner, ceg, varos, utca, isz, belso, memo, alapertelmezett) values"
                    " (7, 'Vevő raktár', '', 'Raktár út 2', '7601', 'kapu 3', 'hétköznap', true);"
                    "insert into taska (szam, taskaszam, cim, partner, szallitas, szallit, me, vtsz) values"
                    " (500, 'T500', 'Naptár', 7, '2026-12-18', true, 'pld', '4911'),"
                    " (501, 'T501', 'Füzet', 7, null, false, 'ív', null);"
                    "insert into munka (kod, taska, pld, elokeszit, nyomas, koteszet, alvall, anyag) values"
                    " (9001, 500, 300, 1000, 500, 0, 0, 0)"));
        FGui = std::make_unique<TGuiAdatmodul>();
        FRegiGui = GuiAdatmodul;
        GuiAdatmodul = FGui.get();
        KommunikacioHooks.AutoUzenetKuldesProc = [this](const TervixCommonTools::TAutoUzenetRekord& r,
                                                                const QString&, bool, const QString&) {
            FEsemenyek << r.Esemeny;
        };
        // The fixed day equals the delivery date of job bag 500, which makes its new lines due
        // today whenever the tests run.
        MaiNap = [] { return QDate(2026, 12, 18); };
    }
    void TearDown() override
    {
        // MaiNap is a global function, so the real clock has to be put back for later tests.
        MaiNap = [] { return QDate::currentDate(); };
        KommunikacioHooks.AutoUzenetKuldesProc = nullptr;
        GuiAdatmodul = FRegiGui;
        FGui.reset();
    }
    static QString E(const QString& sql) { return Conn()->QueryValue(sql).toString(); }
    // The parameter E hides the static query helper E inside this method.
    static int Ment(TUjDiszpoMod Mod, const QVariantMap& E)
    {
        TPgTransaction tr(Conn());
        const int k = UjDiszpoMentes(tr, Mod, E);
        tr.Commit();
        return k;
    }
};

TEST_F(UjDiszpoSuite, NewLineFromTheJobBagAndItsPartner)
{
    QVariantMap e;
    ASSERT_TRUE(UjDiszpoErtekek(500, udmUj, 2500, 0, 0, false, e));
    const int k = Ment(udmUj, e);
    // The company, street and postcode come from the default address, the city Pécs and the tax
    // number from the partner. The value 5 agrees with the job's 1000 + 500 spread over its 300
    // copies. As concat_ws leaves out NULLs, a missing value would shorten the text and fail the
    // comparison.
    EXPECT_EQ(E(QStringLiteral("select concat_ws('|', ki, ceg, varos, utca, isz, adoszam, belso, memo, pld::integer,"
                               " taskaszam, me, to_char(datum, 'YYYY-MM-DD HH24:MI'), to_char(felpakolas, 'HH24:MI'),"
                               " sajat::text, vtsz, ekaer_ertek, ekaer_suly, ok::text, okdb::integer) from szallit where kod = %1")
                    .arg(k)),
              L("KI|Vevő raktár|Pécs|Raktár út 2|7601|1234|kapu 3|hétköznap|2500|500|pld|2026-12-18 08:00|08:00|true|4911|5|0|false|0"))
        << "the default address with the partner's own values where it has none";
    // The deadline falls on the day given by MaiNap, which is the condition for event 1105.
    EXPECT_EQ(FEsemenyek, QList<int>({1105})) << "due today";
    EXPECT_EQ(E(QStringLiteral("select string_agg(tipus || ':' || allapot, ',') from autolog where kod = %1").arg(k)), L("7:0"));

    // A sample line: no message even when due today, no autolog of a new line.
    ASSERT_TRUE(UjDiszpoErtekek(500, udmMinta, 2500, 0, 0, false, e));
    const int m = Ment(udmMinta, e);
    // The 2500 copies passed in are not used for a sample: the line gets 1 copy and a fixed
    // remark.
    EXPECT_EQ(E(QStringLiteral("select tipus || '|' || megjegyzes || '|' || pld::integer from szallit where kod = %1").arg(m)),
              L("5|Minta/Proof|1"));
    EXPECT_EQ(FEsemenyek.size(), 1);
    // The clock is moved one day back while the delivery date stays the 18th, so the next line is
    // no longer due today.
    MaiNap = [] { return QDate(2026, 12, 17); };
    ASSERT_TRUE(UjDiszpoErtekek(500, udmKozvetlen, 10, 0, 0, false, e));
    Ment(udmKozvetlen, e);
    EXPECT_EQ(FEsemenyek.size(), 1) << "another day sends nothing";
    // No delivery date: no deadline; a first job without copies leaves the values.
    ASSERT_TRUE(UjDiszpoErtekek(501, udmUj, 10, 0, 0, false, e));
    EXPECT_TRUE(e.value(QStringLiteral("datum")).isNull());
    // The map is reused from the earlier calls and did hold this key after the first one, so the
    // check also shows that old values do not survive a new fill.
    EXPECT_FALSE(e.contains(QStringLiteral("ekaer_ertek")));
    // Installation 348 keeps the delivery date as it is, without the hour.
    tvxtest::TInstallationScope n348{348};
    ASSERT_TRUE(UjDiszpoErtekek(500, udmUj, 10, 0, 0, false, e));
    // Midnight here, against the 08:00 seen above for installation 100 with the same job bag.
    EXPECT_EQ(e.value(QStringLiteral("datum")).toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")),
              L("2026-12-18 00:00"));
    EXPECT_EQ(e.value(QStringLiteral("felpakolas")), e.value(QStringLiteral("datum")));
}

TEST_F(UjDiszpoSuite, CopiesAndForwardDeliveries)
{
    // The two sources differ in what the modes change: a numbered outgoing line already delivered
    // with label 12, and a lettered incoming line partly delivered.
    Conn()->ExecSQL(L("insert into szallit (kod, taskaszam, sor, ki, pld, okdb, ok, cimke, ceg) values"
                      " (101, 500, '3', 'KI', 100, 100, true, 12, 'A'), (102, 500, 'A', 'BE', 50, 10, false, 0, 'B')"));
    struct {
        int Forras;
        TUjDiszpoMod Mod;
        bool Cimke;
        // A forward delivery turns the direction round, so KI becomes BE and BE becomes KI; the
        // number 3 moves on to 4, while the letter A stays. A copy keeps the direction but loses
        // its number. Label 12 is carried over where the flag is true and dropped where it is
        // false. All three start undelivered, with ok false and okdb 0.
        const char* Vart;
    } esetek[] = {{101, udmTovabbszallitas, false, "4|BE|0|false|0|A"}, {102, udmTovabbszallitas, true, "A|KI|0|false|0|B"},
                  {101, udmMasolat, true, "-|KI|12|false|0|A"}};
    for (const auto& c : esetek) {
        SCOPED_TRACE(testing::Message() << c.Forras << "/" << c.Mod);
        QVariantMap e;
        ASSERT_TRUE(UjDiszpoErtekek(500, c.Mod, 0, c.Forras, 0, c.Cimke, e));
        const int k = Ment(c.Mod, e);
        // The coalesce is needed for sor because concat_ws would drop a NULL and shift the other
        // values.
        EXPECT_EQ(E(QStringLiteral("select concat_ws('|', coalesce(sor, '-'), ki, cimke, ok::text, okdb::integer, ceg) from"
                                   " szallit where kod = %1")
                        .arg(k)),
                  L(c.Vart));
    }
    QVariantMap e;
    // A missing source is reported by the return value, not by an exception, so the caller has to
    // check it before saving.
    EXPECT_FALSE(UjDiszpoErtekek(500, udmMasolat, 0, 99, 0, false, e)) << "a missing line to copy";
    EXPECT_EQ(E(L("select count(*) from autolog")), L("0")) << "copies write no autolog of a new line";
}

TEST_F(UjDiszpoSuite, SaveIsAllOrNothing)
{
    QVariantMap e;
    // The values are worked out once, outside the sweep, so the repeated attempts all save the
    // same map.
    ASSERT_TRUE(UjDiszpoErtekek(500, udmKozvetlen, 10, 0, 0, false, e));
    // This line is due today, so the fixture would otherwise record a message; with the hook empty
    // the save has to do without it.
    KommunikacioHooks.AutoUzenetKuldesProc = nullptr;
    const int n = keszletinvariansok::HibaMindenUtasitasnal(Conn(), [&] {
        TPgTransaction tr(Conn());
        UjDiszpoMentes(tr, udmKozvetlen, e);
        tr.Commit();
        return true;
    });
    EXPECT_GE(n, 3);
    // The one row belongs to the attempt that succeeds; the failed ones must have rolled back
    // theirs.
    EXPECT_EQ(E(L("select count(*) from szallit")), L("1"));
}

// An edit writes its own columns only: a delivery booked meanwhile stays.
TEST_F(UjDiszpoSuite, EditWritesTheEditedColumnsOnly)
{
    Conn()->ExecSQL(L("insert into szallit (kod, taskaszam, pld, okdb, ok, memo) values (301, 500, 1000, 0, false, 'régi')"));
    // Another workstation closes a delivery while the editor is open.
    Conn()->ExecSQL(L("update szallit set okdb = okdb + 1000, ok = true where kod = 301"));
    {
        TPgTransaction tr(Conn());
        // The map names the two edited columns alone. The okdb of 1000 and the true ok booked
        // meanwhile are not in it and so stay as they are; writing the whole row back would undo
        // the delivery.
        DiszpoModositasMentes(tr, 301, {{QStringLiteral("memo"), L("új leírás")}, {QStringLiteral("pld"), 1200}});
        tr.Commit();
    }
    EXPECT_EQ(E(L("select concat_ws('|', memo, pld::integer, okdb::integer, ok::text) from szallit where kod = 301")),
              L("új leírás|1200|1000|true"));
    TPgTransaction tr(Conn());
    // A column name cannot be bound as a query parameter, so the keys of the map must not reach
    // the statement unchecked; an unknown one throws.
    EXPECT_THROW(DiszpoModositasMentes(tr, 301, {{QStringLiteral("memo; drop table szallit"), 1}}), Exception);
    // An update that finds no row is not an error in SQL, so a missing instruction has to be
    // detected separately.
    EXPECT_THROW(DiszpoModositasMentes(tr, 999, {{QStringLiteral("memo"), L("x")}}), Exception);
}

// The insert lines of an instruction: a second line of the same insert only
// after the question, the fixed quantity edited in place, a line deleted.
TEST_F(UjDiszpoSuite, InsertLinesOfAnInstruction)
{
    // SetUp does not clear these two tables, so the test does it before adding its inserts 31 and
    // 32.
    Conn()->ExecSQL(L("delete from diszpoinzert; delete from inzertek;"
                      " insert into szallit (kod, taskaszam, pld) values (201, 500, 10);"
                      " insert into inzertek (kod, taska, nev) values (31, 500, 'Szórólap'), (32, 500, 'Matrica')"));
    TDialogScript s;
    s.Expect(L("A táskához nincs inzert rögzítve."), L("OK"));
    // Job bag 501 has no inserts, so the script expects the message and no form.
    DiszpoInzert::DiszpoInzertMegnyitas(501, 201, false);
    TDiszpoInzertForm f;
    ASSERT_TRUE(f.Megnyitas(500, 201, false));
    // The new line takes the current insert of the Inzertek dataset, here 31. The second press
    // meets the same insert and asks, and "Nem" adds nothing.
    f.btnUjSorClick();
    s.Expect(L("A diszpónál mer szerepel ez az inzert. Újra felveszi?"), L("Nem"));
    f.btnUjSorClick();
    // Moving on to insert 32 needs no question, as the instruction does not contain it yet.
    f.Inzertek->Last();
    f.btnUjSorClick();
    EXPECT_EQ(f.Sorok->RecordCount(), 2);
    f.Sorok->First();
    // The dataset has to be in edit state before its fields can be set.
    f.Sorok->Edit();
    f.Sorok->FieldByName(QStringLiteral("fix"))->SetAsBoolean(true);
    f.Sorok->FieldByName(QStringLiteral("fixmennyiseg"))->SetAsInteger(500);
    // The test does not post the edit itself, so closing has to store the pending change; the
    // query below finds it in the table.
    f.btnBezarasClick();
    // The second line has no fixed quantity, and coalesce turns that NULL into 0 so that the line
    // does not vanish from the aggregated text.
    EXPECT_EQ(E(L("select string_agg(inzertkod || ':' || fix || ':' || coalesce(fixmennyiseg, 0), ',' order by kod) from"
                  " diszpoinzert")),
              L("31:true:500,32:false:0"));
    s.Expect(L("Valóban törli a kijelölt sort?"), L("Igen"));
    // The form was never run modally and lives on the stack, so it can still be used after the
    // close button.
    f.btnTorlesClick();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(E(L("select count(*) from diszpoinzert")), L("1"));
}

}  // namespace

}  // namespace test_ujdiszpo
