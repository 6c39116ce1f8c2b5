// The cost-list frame on the test server: the item tree, the cost-line
// operations with their changed flag and failures, the tools, and the frame
// as part and calculation editors embed it.

#include "costing/parts/framektglistak.h"
#include "costing/parts/ktglistaadatok.h"

#include "costing/engine/gyekdatamodule.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixformdevexunit.h"
#include "framework/tervixquery.h"
#include "platform/core/exceptions.h"
#include "platform/db/pgconnection.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/cxgridhint.h"
#include "platform/grid/cxtreelist.h"
#include "platform/gui/dialogs.h"
#include "tests/costing/engine/kalkdbsuite.h"
#include "tests/support/globalscopes.h"

#include <QSignalSpy>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include "hooks/kalkszerkesztohooks.h"
#include "hooks/productionhooks.h"

namespace test_ktglista {

namespace {

// Groups: Előkészítés (order 1), Kötészet and Nyomás (order 2, by name),
// Csomagolás (only an inactive item), Anyag (one item). Items 1-4, 6, 7 are
// for parts, 5 for jobs; 6 is inactive. Templates: one for parts (its rows
// 3, a missing 99, then 4), one for jobs.
const char* const CTorzs = R"SQL(
insert into tervixszotar (kod, szuro, nev, sorrend) values
  (10, 'ktgcsoport', 'Nyomás', 2), (11, 'ktgcsoport', 'Előkészítés', 1), (12, 'ktgcsoport', 'Kötészet', 2),
  (13, 'ktgcsoport', 'Csomagolás', 3), (14, 'ktgcsoport', 'Anyag', 5);
insert into ktg (kod, nev, csoport, tag, termek, ktg_x_aktiv, megjegyzes, figyelmeztetes, ear, artipus, me) values
  (1, 'Ofszet nyomás', 10, true, false, true, 'Ívenként ', ' ', 10, 1, 'ív'),
  (2, 'Digitális nyomás', 10, true, false, true, null, 'Csak A3-ig', 20, 1, 'ív'),
  (3, 'Lemezkészítés', 11, true, false, true, null, null, 30, 4, 'db'),
  (4, 'Hajtogatás', 12, true, false, true, null, null, 40, 2, 'db'),
  (5, 'Fóliázás', 12, false, true, true, null, null, 50, 2, 'db'),
  (6, 'Régi csomagolás', 13, true, false, false, null, null, 60, 2, 'db'),
  (7, 'Karton', 14, true, false, true, null, null, 70, 2, 'db');
insert into kotcsopfo (kod, nev, memo, termek) values (1, 'Borító sablon', 'A borító műveletei', false),
  (2, 'Munka sablon', null, true);
insert into kotcsopal (id, kod, ktg) values (1, 1, 3), (2, 1, 99), (3, 1, 4), (4, 2, 5);
insert into egyszeruktg (techkod, ktg) values (22, 1), (22, 4), (22, 5), (22, 1);
insert into munka (kod) values (60);
insert into tag (kod, munka) values (601, 60), (602, 60);
)SQL";

// The tree, one node per line: groups with their image, items indented
// with their code.
std::string Fa(const std::vector<TKtgFaElem>& fa)
{
    // The codes of items and templates overlap, so the S is what tells them apart: item 1 prints
    // as "[1]" and template 1 as "[S1]". An empty vector gives an empty text.
    QString s;
    for (const TKtgFaElem& e : fa) {
        if (e.Szulo < 0)
            s += e.Nev + QStringLiteral(" (%1)\n").arg(e.Kep);
        else
            s += QStringLiteral("  ") + e.Nev + QStringLiteral(" [%1%2]\n").arg(e.Sablon ? "S" : "").arg(e.Kod);
    }
    return s.toStdString();
}

// The database and the rows of CTorzs are shared by the whole suite, while the cost lines, the
// hook and the counter start afresh for each test. A test that changes master rows has to leave
// them as the later tests expect them.
class KtgLista : public kalkteszt::KalkDbSuite {
public:
    static void SetUpTestSuite()
    {
        kalkteszt::KalkDbSuite::SetUpTestSuite();
        Db().Exec(QString::fromUtf8(CTorzs));
    }
    static void TearDownTestSuite()
    {
        kalkteszt::MotorLebontas();
        kalkteszt::KalkDbSuite::TearDownTestSuite();
    }

protected:
    void SetUp() override
    {
        // Clearing at the start instead of the end means that a test stopped by an ASSERT leaves
        // nothing to the next one. The tests compare the whole content of these tables, so one
        // leftover line would fail them.
        Db().Exec(QStringLiteral("delete from tagktg; delete from tagstanc; delete from munkaktg;"));
        GetGyekData()->RefreshLocalKtg();
        // The hook is global and captures this fixture, which gtest destroys after the test.
        // TearDown therefore empties it; otherwise a later change would count into a dead object.
        KalkSzerkesztoHooks.TagokValtoztakProc = [this] { ++FValtozott; };
    }
    void TearDown() override { KalkSzerkesztoHooks.TagokValtoztakProc = nullptr; }

    // Cost lines of part 601 (id, ktg, nev), by id.
    static std::string Sorok(const char* Tabla = "tagktg")
    {
        // The select has no condition on the part, so a line written to another owner would show
        // too. Ordering by id gives the order of insertion, which is what moving a line to the end
        // changes.
        const QStringList r =
            Db().QueryRows(QStringLiteral("select ktg, nev from %1 order by id").arg(QLatin1String(Tabla)));
        return r.join(QLatin1Char('\n')).toStdString();
    }
    static int Sor(int Ktg, const char* Nev)
    {
        // The line is written past any open dataset, so a test calls this before opening, or binds
        // the frame again afterwards. The name goes into the SQL text between apostrophes and must
        // not hold one.
        return Db().QueryValue(QStringLiteral("insert into tagktg (kod, ktg, nev) values (601, %1, '%2') returning id")
                                   .arg(Ktg)
                                   .arg(QString::fromUtf8(Nev)))
            .toInt();
    }
    // A trigger that fails the statement of that kind on tagktg.
    static void Tiltas(const char* Mikor)
    {
        // A row trigger fires for each affected row, so a statement that touches no row still
        // succeeds. The function is created without "or replace", so a second call fails until
        // TiltasVege has run.
        Db().Exec(QStringLiteral("create function test_tilt() returns trigger language plpgsql as $$"
                                 " begin raise exception 'tiltott sor'; end $$;"
                                 "create trigger tr_tilt before %1 on tagktg for each row execute function test_tilt();")
                      .arg(QLatin1String(Mikor)));
    }
    // The cascade drops the trigger along with its function. The template test gives its own
    // trigger function the same name, so this clears that one too.
    static void TiltasVege() { Db().Exec(QStringLiteral("drop function test_tilt() cascade;")); }
    // The part frame as a part editor creates it, bound to part 601.
    static std::unique_ptr<TKtgListaFrame> ReszKeret(bool Enabled = true)
    {
        TKtgListaFrame* f = nullptr;
        frameKtglistak::KtgListaFrameLetrehozas(f, nullptr, QStringLiteral("tag"), QStringLiteral("TagKtg"), true,
                                                nullptr);
        // The factory returns the frame through f, and the unique_ptr takes it over at once, so it
        // is deleted when the test ends.
        std::unique_ptr<TKtgListaFrame> keret(f);
        keret->Setenabled2(601, Enabled);
        return keret;
    }

    tvxtest::TInstallationScope FNyomda{7};
    tvxtest::TUserScope FUser{950, QStringLiteral("Teszt Elek")};
    tvxtest::TKonstansScope FKonstans;
    int FValtozott = 0;
};

TEST_F(KtgLista, TreeByFilterTechnologyAndInstallation)
{
    struct Case { const char* nev; int nyomda; const char* filter; int tech; const char* fa; };
    // Technology 22 has the rows 1, 4, 5 and 1 again in egyszeruktg: the repeated 1 is listed
    // once, and 1 and 4 appear although they are no job items. Technologies 23 and 50 have no rows
    // there, yet 23 gives an empty tree and 50 every active item. Kötészet and Nyomás share order
    // 2, so their names decide.
    const Case cases[] = {
        {"parts: groups by order then name, an inactive item's group left out, templates last", 7, "tag", -1,
         "Előkészítés (1)\n  Lemezkészítés [3]\n"
         "Kötészet (1)\n  Hajtogatás [4]\n"
         "Nyomás (1)\n  Digitális nyomás [2]\n  Ofszet nyomás [1]\n"
         "Anyag (1)\n  Karton [7]\n"
         "Sablonok (2)\n  Borító sablon [S1]\n"},
        {"jobs, any case of the filter", 7, "TERMEK", -1,
         "Kötészet (1)\n  Fóliázás [5]\nSablonok (2)\n  Munka sablon [S2]\n"},
        {"the templates of family 1", 111, "termek", -1,
         "Kötészet (1)\n  Fóliázás [5]\nPáros műveletek (2)\n  Munka sablon [S2]\n"},
        {"one technology: its items once each, whatever the filter, no templates", 7, "termek", 22,
         "Kötészet (1)\n  Fóliázás [5]\n  Hajtogatás [4]\nNyomás (1)\n  Ofszet nyomás [1]\n"},
        {"a technology without items", 7, "tag", 23, ""},
        {"technology 50: every active item", 7, "tag", 50,
         "Előkészítés (1)\n  Lemezkészítés [3]\nKötészet (1)\n  Fóliázás [5]\n  Hajtogatás [4]\n"
         "Nyomás (1)\n  Digitális nyomás [2]\n  Ofszet nyomás [1]\nAnyag (1)\n  Karton [7]\n"},
        {"the 5088 group: every active item whatever the filter", 6048, "tag", -1,
         "Előkészítés (1)\n  Lemezkészítés [3]\nKötészet (1)\n  Fóliázás [5]\n  Hajtogatás [4]\n"
         "Nyomás (1)\n  Digitális nyomás [2]\n  Ofszet nyomás [1]\nAnyag (1)\n  Karton [7]\n"
         "Sablonok (2)\n  Borító sablon [S1]\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nev);
        TervixCommonTools::Nyomda.kod = c.nyomda;
        EXPECT_EQ(Fa(KtgListaAdatok::KtgFaElemek(QString::fromLatin1(c.filter), c.tech)), c.fa);
    }
}

TEST_F(KtgLista, HintsParentsAndNamesOutsideTheListedOnes)
{
    const std::vector<TKtgFaElem> fa = KtgListaAdatok::KtgFaElemek(QStringLiteral("tag"), -1);
    // The positions used below count on the full tree: Előkészítés at 0, Nyomás at 4 with its
    // items at 5 and 6, Sablonok at 9 and its template at 10. Asserting the size keeps an index
    // from running past the end.
    ASSERT_EQ(fa.size(), 11u);
    EXPECT_EQ(fa[0].Kod, -1);
    EXPECT_EQ(fa[1].Szulo, 0);
    // The hint draws on two columns. Item 2 has no remark but a warning; item 1 has the remark
    // "Ívenként " and a warning of one blank, which adds nothing.
    EXPECT_EQ(fa[5].Hint, QStringLiteral("Csak A3-ig"));   // no remark
    EXPECT_EQ(fa[6].Hint, QStringLiteral("Ívenként"));     // trimmed
    EXPECT_EQ(fa[10].Hint, QStringLiteral("A borító műveletei"));
    EXPECT_EQ(fa[9].Kod, -1);
    EXPECT_EQ(fa[9].Szulo, -1);
    // Only the listed column and table names reach the SQL text.
    EXPECT_THROW(KtgListaAdatok::KtgFaElemek(QStringLiteral("tag=true or true"), -1), Exception);
    EXPECT_THROW(KtgListaAdatok::KtgFaElemek(QStringLiteral("kod"), -1), Exception);
    EXPECT_THROW(TKtgListaAdatok(QStringLiteral("tag"), QStringLiteral("tagktg; delete from ktg")), Exception);
    EXPECT_EQ(KtgListaAdatok::KtgTabla(QStringLiteral(" MunkaKtg ")), QStringLiteral("munkaktg"));
}

TEST_F(KtgLista, AddingAnItemATemplateAndNothingOnAGroupOrALockedOwner)
{
    TKtgListaAdatok a(QStringLiteral("tag"), QStringLiteral("TagKtg"));
    a.Megnyitas(601);
    const std::vector<TKtgFaElem> fa = KtgListaAdatok::KtgFaElemek(QStringLiteral("tag"), -1);
    a.Munka_enabled = false;
    EXPECT_FALSE(a.Felvesz(fa[1]));
    a.Munka_enabled = true;
    EXPECT_FALSE(a.Felvesz(fa[0]));   // a group
    EXPECT_EQ(FValtozott, 0);
    EXPECT_TRUE(a.Felvesz(fa[1]));    // Lemezkészítés
    // The template's rows in id order, the missing item skipped.
    EXPECT_TRUE(a.Felvesz(fa[10]));
    // One line comes from the item itself and two from the template with its rows 3, 99 and 4.
    // Equal items are not merged, so 3 stands twice.
    EXPECT_EQ(Sorok(), "3|Lemezkészítés\n3|Lemezkészítés\n4|Hajtogatás");
    // The hook is raised once for a successful Felvesz, not once for a line: the template adds two
    // lines and counts as one change.
    EXPECT_EQ(FValtozott, 2);
    EXPECT_EQ(a.KtgQuery()->RecordCount(), 3);
}

TEST_F(KtgLista, ATemplateThatFailsHalfWayAddsNoLine)
{
    TKtgListaAdatok a(QStringLiteral("tag"), QStringLiteral("TagKtg"));
    a.Megnyitas(601);
    a.Munka_enabled = true;
    // Only item 4 is refused, so the template's first row, item 3, goes in before the failure.
    // That makes the test prove a rollback and not just a refused first insert. "return new" lets
    // the other rows through; a before trigger returning null would skip them silently.
    Db().Exec(QStringLiteral("create function test_tilt() returns trigger language plpgsql as $$"
                             " begin if new.ktg = 4 then raise exception 'tiltott sor'; end if; return new; end $$;"
                             "create trigger tr_tilt before insert on tagktg for each row execute function test_tilt();"));
    TDialogScript script;
    script.Expect(QStringLiteral("tiltott sor"), QStringLiteral("OK"));
    EXPECT_FALSE(a.Felvesz(KtgListaAdatok::KtgFaElemek(QStringLiteral("tag"), -1)[10]));
    TiltasVege();
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    EXPECT_EQ(Sorok(), "");
    EXPECT_EQ(a.KtgQuery()->RecordCount(), 0);
    EXPECT_EQ(FValtozott, 0);
}

TEST_F(KtgLista, MoveToEndKeepsOneLineAndAFailureLeavesNoDuplicate)
{
    const int elso = Sor(3, "Lemez");
    const int masodik = Sor(4, "Hajtás");
    TKtgListaAdatok a(QStringLiteral("tag"), QStringLiteral("TagKtg"));
    a.Megnyitas(601);
    ASSERT_TRUE(a.KtgQuery()->Locate(QStringLiteral("id"), elso));
    EXPECT_TRUE(a.Vegere());
    EXPECT_EQ(Sorok(), "4|Hajtás\n3|Lemez");
    // The line is moved by copying it to a new row and deleting the old one, so its id is now
    // higher than that of the former last line. The dataset stands on the new row.
    EXPECT_GT(a.KtgQuery()->FieldByName(QStringLiteral("id"))->AsInteger(), masodik);
    EXPECT_EQ(FValtozott, 0);   // the order is no change of costs

    // The source's delete fails: neither the copy nor the delete stays.
    Tiltas("delete");
    // After the first move this line stands first. The insert of its copy is allowed and only the
    // delete fails, so without a common rollback a third line would remain.
    ASSERT_TRUE(a.KtgQuery()->Locate(QStringLiteral("id"), masodik));
    {
        TDialogScript script;
        script.Expect(QStringLiteral("tiltott sor"), QStringLiteral("OK"));
        EXPECT_FALSE(a.Vegere());
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
    TiltasVege();
    EXPECT_EQ(Sorok(), "4|Hajtás\n3|Lemez");
    EXPECT_EQ(a.KtgQuery()->RecordCount(), 2);
    EXPECT_EQ(a.KtgQuery()->FieldByName(QStringLiteral("id"))->AsInteger(), masodik);
}

TEST_F(KtgLista, DeleteAndCopyRaiseTheChangeOnlyWhenDoneAndShowTheirErrors)
{
    Sor(3, "Lemez");
    TKtgListaAdatok a(QStringLiteral("tag"), QStringLiteral("TagKtg"));
    int esemeny = 0;
    a.OnValtozott = [&] { ++esemeny; };
    a.Megnyitas(601);
    EXPECT_TRUE(a.Masolas());
    EXPECT_EQ(Sorok(), "3|Lemez\n3|Lemez");
    EXPECT_EQ(FValtozott, 1);
    EXPECT_EQ(esemeny, 1);

    // A pointer to member lets the same checks run for both operations. Each case pairs an
    // operation with the kind of statement it issues, so the trigger hits exactly that one.
    struct Case { const char* tiltas; bool (TKtgListaAdatok::*muvelet)(); };
    for (const Case& c : {Case{"insert", &TKtgListaAdatok::Masolas}, Case{"delete", &TKtgListaAdatok::Torles}}) {
        SCOPED_TRACE(c.tiltas);
        Tiltas(c.tiltas);
        TDialogScript script;
        script.Expect(QStringLiteral("tiltott sor"), QStringLiteral("OK"));
        EXPECT_FALSE((a.*c.muvelet)());
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
        TiltasVege();
        EXPECT_EQ(Sorok(), "3|Lemez\n3|Lemez");
        EXPECT_EQ(a.KtgQuery()->RecordCount(), 2);
        EXPECT_EQ(FValtozott, 1);
        EXPECT_EQ(esemeny, 1);
    }
    EXPECT_TRUE(a.Torles());
    EXPECT_TRUE(a.Torles());
    // Two lines were left, so two deletes succeed and take the count from 1 to 3. The third finds
    // no record, returns false and raises nothing.
    EXPECT_FALSE(a.Torles());   // no line left
    EXPECT_EQ(Sorok(), "");
    EXPECT_EQ(FValtozott, 3);
}

TEST_F(KtgLista, AnOtherLineIsPostedOnlyWhenTheDialogSaysOk)
{
    TKtgListaAdatok a(QStringLiteral("tag"), QStringLiteral("TagKtg"));
    a.Megnyitas(601);
    a.Munka_enabled = true;
    // The hook captures ok by reference, so the same function first plays a cancelled dialog and
    // then a confirmed one. It writes the name both times, so the first round shows that a
    // half-filled record is dropped.
    bool ok = false;
    KalkSzerkesztoHooks.EgyebMuveletProc = [&](TDataSet* d) {
        d->FieldByName(QStringLiteral("nev"))->SetAsString(QStringLiteral("Futárdíj"));
        return ok;
    };
    EXPECT_FALSE(a.Egyeb());
    ok = true;
    EXPECT_TRUE(a.Egyeb());
    // The hook refers to locals of this test and TearDown does not clear it, so it is emptied
    // here.
    KalkSzerkesztoHooks.EgyebMuveletProc = nullptr;
    // A single row proves that the cancelled round left nothing. The dialog gave only the name;
    // the other values came with the new line, and ktg 0 points to no item of the master list.
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select kod, ktg, nev, db, muvelet, tipus, perdb, ar, me from tagktg"))
                  .join(QLatin1Char(';')),
              QStringLiteral("601|0|Futárdíj|1|7|2|1|0|db"));
    EXPECT_EQ(FValtozott, 1);
}

TEST_F(KtgLista, TheDeleteKeyInTheGridDeletesTheLineAndSetsTheChangedFlag)
{
    Sor(3, "Lemez");
    Sor(4, "Hajtás");
    std::unique_ptr<TKtgListaFrame> keret = ReszKeret();
    int esemeny = 0;
    keret->KtgListaValtozott = [&] { ++esemeny; };
    keret->show();
    auto* racs = keret->tvKtg->Site()->findChild<QTableView*>();
    ASSERT_NE(racs, nullptr);
    // No line is located first: the dataset stands on its first record after opening, so "Lemez"
    // goes and "Hajtás" stays.
    QTest::keyClick(racs, Qt::Key_Delete);
    EXPECT_EQ(Sorok(), "4|Hajtás");
    EXPECT_EQ(FValtozott, 1);
    EXPECT_EQ(esemeny, 1);
    // A locked owner takes no key.
    keret->Set_enabled(false);
    QTest::keyClick(racs, Qt::Key_Delete);
    EXPECT_EQ(Sorok(), "4|Hajtás");
    EXPECT_EQ(FValtozott, 1);
}

// A part without cost lines: the line's editors are off, so a price typed
// and Tab starts no line without a quantity; once a line is there they edit
// it and leaving them keeps it whole.
TEST_F(KtgLista, TheLineEditorsStartNoLineOnAPartWithoutLines)
{
    std::unique_ptr<TKtgListaFrame> keret = ReszKeret();
    keret->show();
    // The frame is enabled here, so the group needs two conditions: an owner that is not locked
    // and a line to edit. The last check of the test takes away the first condition while the line
    // is there.
    EXPECT_FALSE(keret->grpSor->isEnabled());
    EXPECT_EQ(Sorok(), "");
    Sor(3, "Lemez");
    // The line was inserted behind the open dataset; binding the same part again loads it and
    // turns the editors on.
    keret->Setenabled2(601, true);
    ASSERT_TRUE(keret->grpSor->isEnabled());
    QWidget* ar = keret->edAr->InnerControl();
    ar->setFocus();
    QTest::keyClick(ar, Qt::Key_Tab);
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select ktg, nev, db from tagktg")).join(QLatin1Char(';')),
              QStringLiteral("3|Lemez|1"));
    keret->Set_enabled(false);
    EXPECT_FALSE(keret->grpSor->isEnabled());
}

TEST_F(KtgLista, ACostItemMasterNotificationRebuildsEachOpenFrameOnce)
{
    std::unique_ptr<TKtgListaFrame> resz = ReszKeret();
    TKtgListaFrame* m = nullptr;
    frameKtglistak::KtgListaFrameLetrehozas(m, nullptr, QStringLiteral("termek"), QStringLiteral("MunkaKtg"), false,
                                            nullptr);
    std::unique_ptr<TKtgListaFrame> munka(m);
    // Initialised again, still subscribed once.
    munka->KtgListaInit(QStringLiteral("termek"), QStringLiteral("MunkaKtg"));
    // Technology 22 narrows the tree to two groups and three items, 5 elements. The later return
    // to 11 shows that the rebuild really ran and that it drops the technology.
    resz->CreateKtgLista(22);
    ASSERT_EQ(resz->FaElemek().size(), 5u);
    // The spies start after both frames were built and narrowed, so they count only what the
    // notifications cause. For the job frame the 1 also shows that its second KtgListaInit added
    // no second subscription.
    QSignalSpy reszEpites(resz.get(), &TKtgListaFrame::KtgFaFelepult);
    QSignalSpy munkaEpites(munka.get(), &TKtgListaFrame::KtgFaFelepult);
    TervixFormDevExUnit::GlobalErtesitesList()->Execute(seMuveletTorzs, QVariant());
    EXPECT_EQ(reszEpites.count(), 1);
    EXPECT_EQ(munkaEpites.count(), 1);
    // The rebuild shows every item of the filter again.
    EXPECT_EQ(resz->FaElemek().size(), 11u);
    EXPECT_EQ(munka->FaElemek().size(), 4u);
    // The groups are the 5 roots of the tree control, and the other 6 of the 11 elements hang
    // below them. The job frame's 4 elements are Kötészet and Sablonok with one child each.
    ASSERT_EQ(resz->tlKtg->Count(), 5);
    TcxTreeListNode* sablonok = resz->tlKtg->Root(4);
    EXPECT_EQ(sablonok->Texts(0), QStringLiteral("Sablonok"));
    ASSERT_EQ(sablonok->Count(), 1);
    EXPECT_TRUE(resz->NodeElem(sablonok->Items(0))->Sablon);
    TervixFormDevExUnit::GlobalErtesitesList()->Execute(seKalkgeptorzs, QVariant());
    EXPECT_EQ(reszEpites.count(), 1);
    // A closed frame is no longer called.
    munka.reset();
    // Had the destroyed frame stayed subscribed, this call would reach a deleted object. The other
    // frame is still rebuilt, which takes its count to 2.
    TervixFormDevExUnit::GlobalErtesitesList()->Execute(seMuveletTorzs, QVariant());
    EXPECT_EQ(reszEpites.count(), 2);
}

TEST_F(KtgLista, TheUnitPriceIsLockedOnlyOnBandedLines)
{
    // The price is locked when savos is set and tktg_fixsavos is not, so the first line is locked
    // and the other two are open. The quantity follows fix: only the second line has it set, and
    // only there can the quantity be typed.
    Db().Exec(QStringLiteral("insert into tagktg (kod, ktg, nev, savos, tktg_fixsavos, fix, tipus) values"
                             " (601, 1, 'Sávos', true, false, false, 2), (601, 2, 'Nem sávos', true, true, true, 2),"
                             " (601, 3, 'Egyszerű', false, false, false, 1)"));
    std::unique_ptr<TKtgListaFrame> keret = ReszKeret();
    TDataSet* q = keret->Adatok()->KtgQuery();
    struct Case { const char* nev; bool arZart, fixZart; };
    for (const Case& c : {Case{"Sávos", true, true}, Case{"Nem sávos", false, false}, Case{"Egyszerű", false, true}}) {
        SCOPED_TRACE(c.nev);
        ASSERT_TRUE(q->Locate(QStringLiteral("nev"), QString::fromUtf8(c.nev)));
        EXPECT_EQ(keret->edAr->ReadOnly(), c.arZart);
        EXPECT_EQ(keret->edAr->toolTip().isEmpty(), !c.arZart);
        EXPECT_EQ(keret->edMennyiseg->ReadOnly(), c.fixZart);
    }
    // The unit code shows as its name.
    EXPECT_EQ(keret->cbTipus->Text(), QStringLiteral("ív"));
}

// A fixed-quantity line is painted in the skin's fixed-data style, the
// others plainly; the remark column's hint is the remark itself.
TEST_F(KtgLista, AFixedLineHasTheFixedDataStyleAndTheRemarkItsTextAsHint)
{
    // Neither line is given a remark here. The hint expected for the first comes from item 2 of
    // the master list, whose warning is "Csak A3-ig"; item 3 has none.
    Db().Exec(QStringLiteral("insert into tagktg (kod, ktg, nev, fix) values (601, 2, 'Fix', true),"
                             " (601, 3, 'Változó', false)"));
    std::unique_ptr<TKtgListaFrame> keret = ReszKeret();
    TcxGridDBTableView* v = keret->tvKtg;
    TcxGridDBColumn* megj = v->GetColumnByFieldName(QStringLiteral("figyelleiras"));
    ASSERT_EQ(v->ViewData()->RowCount(), 2);
    ASSERT_TRUE(v->OnGetContentStyle);
    QStringList stilusok, hintek;
    for (int i = 0; i < v->ViewData()->RowCount(); ++i) {
        // The handler sets a style only where it has one to give. Starting from null in each round
        // keeps the first line's colour from being taken for the second's.
        TcxStyle* st = nullptr;
        v->OnGetContentStyle(v, v->ViewData()->Rows(i), megj, st);
        stilusok << (st ? st->Color.name() : QStringLiteral("-"));
        hintek << cxgridhint::CellHint(megj, v->ViewData()->Rows(i));
    }
    EXPECT_EQ(stilusok, (QStringList{"#c4e1ff", "-"}));
    EXPECT_EQ(hintek, (QStringList{"Csak A3-ig", ""}));
}

TEST_F(KtgLista, TheSideTabsOfPartAndCalculationFramesPerInstallation)
{
    std::unique_ptr<TTervixQuery> tag(CreateTervixQuery(nullptr, QStringLiteral("select * from tag where kod = 601")));
    tag->Open();
    struct Case { int nyomda; bool munka; const char* lapok; };
    const Case cases[] = {
        {7, false, "Műveletek|Szerszám"},
        {488, false, "Műveletek|Szerszám|Leírás|Utasítás"},
        {5099, false, "Műveletek|Szerszám|Leírás|Utasítás|Kép"},
        {7, true, "Műveletek"},
        {488, true, "Műveletek"},
        {5099, true, "Műveletek"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nyomda);
        SCOPED_TRACE(c.munka);
        // The code is set before the frame is created, because the tabs and the button text are
        // chosen while it is built.
        TervixCommonTools::Nyomda.kod = c.nyomda;
        TKtgListaFrame* f = nullptr;
        if (c.munka)
            frameKtglistak::KtgListaFrameLetrehozas(f, nullptr, QStringLiteral("termek"), QStringLiteral("MunkaKtg"),
                                                    false, nullptr);
        else
            frameKtglistak::KtgListaFrameLetrehozas(f, nullptr, QStringLiteral("tag"), QStringLiteral("TagKtg"), true,
                                                    tag.get());
        std::unique_ptr<TKtgListaFrame> keret(f);
        QStringList lapok;
        for (int i = 0; i < keret->tabOldal->count(); ++i)
            lapok << keret->tabOldal->tabText(i);
        EXPECT_EQ(lapok.join(QLatin1Char('|')).toStdString(), c.lapok);
        EXPECT_TRUE(keret->isHidden());
        EXPECT_EQ(keret->btnEgyeb->text(), c.nyomda == 488 ? QStringLiteral("Anyag") : QStringLiteral("Egyéb"));
    }
}

TEST_F(KtgLista, ANewToolComesFromTheToolCardWithTheJobBagOfThePart)
{
    // The bag is reached from the part in two steps: part 601 belongs to job 60, which now points
    // to bag 70. Its number, title and partner are what the tool card must be given.
    Db().Exec(QStringLiteral("insert into taska (szam, taskaszam, cim, partner) values (70, 'T-70', 'Doboz', 5);"
                             "update munka set taska = 70 where kod = 60;"
                             "insert into stanca (kod, nev, sorszam) values (900, 'Dobozstanc', 'S-900');"));
    TKtgListaAdatok a(QStringLiteral("tag"), QStringLiteral("TagKtg"));
    a.Megnyitas(601);
    int valtozott = 0;
    a.OnSzerszamValtozott = [&] { ++valtozott; };
    QString kartya;
    // The first argument goes both ways: it brings the current tool, 0 when there is none, and
    // takes back the chosen one. The return value says whether a choice was made.
    ProductionHooks.StancValasztasTaghozProc = [&](int& sz, const QString& taskaszam, const QString& cim, TDataSet*,
                                                   int partner) {
        kartya = QStringLiteral("%1|%2|%3|%4").arg(sz).arg(taskaszam, cim).arg(partner);
        sz = 900;
        return true;
    };
    EXPECT_TRUE(a.SzerszamUj());
    EXPECT_EQ(kartya, QStringLiteral("0|T-70|Doboz|5"));
    EXPECT_EQ(a.TagStanc()->FieldByName(QStringLiteral("sorszam"))->AsString(), QStringLiteral("S-900"));
    // Change starts from the current tool; a card left without a tool
    // changes nothing.
    ProductionHooks.StancValasztasTaghozProc = [&](int& sz, const QString&, const QString&, TDataSet*, int) {
        kartya = QString::number(sz);
        return false;
    };
    EXPECT_FALSE(a.SzerszamModositas());
    ProductionHooks.StancValasztasTaghozProc = nullptr;
    EXPECT_EQ(kartya, QStringLiteral("900"));
    EXPECT_EQ(valtozott, 1);
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select tag, szerszam from tagstanc")).join(QLatin1Char(';')),
              QStringLiteral("601|900"));
    // The job lets go of the bag before the bag is deleted, and later tests find job 60 without
    // one again.
    Db().Exec(QStringLiteral("delete from tagstanc; update munka set taska = null where kod = 60; delete from taska;"));
}

}  // namespace

}  // namespace test_ktglista
