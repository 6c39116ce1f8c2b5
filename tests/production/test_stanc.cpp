// Die-cutting tools: the plate arithmetic, the size search, state changes
// and deletion stored before their log and messages, the property grid and
// its texts, the master data's category deletion and reordering, letter
// templates, the order letter against its golden file, the scrapping list,
// shapes and their silhouettes, the search window's files/properties group
// and saved filter sets, the template editor's dictionary buttons, the
// card's storage-place list, file drop and page switching, the master
// data's machines, and the card as a picture.

#include "communication/attachments/fajl_csatolas_funkciok.h"
#include "communication/attachments/fajlkonyvtar.h"
#include "communication/attachments/fajlok.h"
#include "communication/kommunikacioinit.h"
#include "communication/letters/tervixlevel.h"
#include "communication/templates/levelsablon.h"
#include "costing/editor/amod.h"
#include "costing/editor/kalkszerkesztoinit.h"
#include "costing/parts/ktglistaadatok.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixjogok.h"
#include "framework/tervixlocalappstore.h"
#include "framework/tervixopciotabla.h"
#include "framework/tervixquery.h"
#include "jobbag/dmtaskapopupmenu.h"
#include "jobbag/taska.h"
#include "jobsheets/tervixtaskabaseform.h"
#include "partners/partner.h"
#include "partners/tervix_lekerdezes_parameter_kezelo.h"
#include "platform/core/inifile.h"
#include "platform/core/sysutils.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"
#include "platform/gui/dialogs.h"
#include "ui/cxtervixbuttonlista.h"
#include "ui/cxtervixdbcombobox.h"
#include "ui/frmgetvalue.h"
#include "ui/frmtervixsqlfuttatas.h"
#include "ui/tervixcimkecombo.h"
#include "production/productioninit.h"
#include "production/tools/alak.h"
#include "production/tools/stanc.h"
#include "production/tools/stancfunkciok.h"
#include "production/tools/stanclista.h"
#include "production/tools/stancrendeles.h"
#include "production/tools/stanctulajdonsag.h"
#include "tests/support/businesssuite.h"
#include "tests/support/golden.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QTabWidget>
#include <QUrl>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include "hooks/productionhooks.h"
#include "platform/core/utf8.h"

namespace test_stanc {

namespace {

// The tooth pitch is 3.175 mm, so 3 teeth give 9.525 and 317.5 gives 100. In the other direction
// the result is rounded down with a small allowance: 9.52 is 2.998 teeth and counts as 3, while
// 9.49 is 2.989 teeth and gives 2.
TEST(StancGeometria, TeethPlateLengthAndGap)
{
    EXPECT_DOUBLE_EQ(StancFunkciok::LemezFogszambol(3), 9.525);
    struct TEset {
        double Lemez;
        int Fog;
    };
    for (const TEset& e : {TEset{9.525, 3}, TEset{9.52, 3}, TEset{9.49, 2}, TEset{317.5, 100}}) {
        SCOPED_TRACE(e.Lemez);
        EXPECT_EQ(StancFunkciok::FogszamLemezbol(e.Lemez), e.Fog);
    }
    // The gap is the plate length divided by the number of copies, less the size of one: 317.5 / 3
    // - 100 = 5.8333, rounded up to 5.834. The result is optional and is tested before it is
    // dereferenced. With zero copies or a zero plate length there is no value.
    ASSERT_TRUE(StancFunkciok::Gap(317.5, 3, 100));
    EXPECT_DOUBLE_EQ(*StancFunkciok::Gap(317.5, 3, 100), 5.834);
    EXPECT_FALSE(StancFunkciok::Gap(317.5, 0, 100));
    EXPECT_FALSE(StancFunkciok::Gap(0, 3, 100));
}

class Stancok : public tvxtest::BusinessSuite {
protected:
    void SetUp() override
    {
        // The start-up routines assign the hooks through which other modules reach the tool
        // windows. Tests that call ProductionHooks depend on them.
        KommunikacioInit::Initialization();
        ProductionInit::Initialization();
        // The tables are emptied before each test, so rows left by an earlier one do not matter.
        // F_AutoUzenet is replaced by a function that merely stores event, condition, title and
        // text in t_uzenet. Tests read the messages from there with their order and contents. The
        // names with apostrophes show whether texts reach the database unharmed.
        Db().Exec(L(
            "delete from stanclog; delete from stanc_ertek; delete from stanc_tul; delete from stanctip;"
            " delete from stancrendeles; delete from tervixlevel where leveltipus = 'stancrendeles';"
            " delete from tagstanc; delete from stanca; delete from nev; delete from partner;"
            " delete from tervixszotar where szuro in ('stanckateg', 'szotar'); delete from levelsablon where tipus = 7;"
            " delete from fajlok;"
            "create table if not exists t_uzenet (id serial, esemeny integer, feltetel integer, cim text, uzenet text);"
            " delete from t_uzenet;"
            "create or replace function F_AutoUzenet(AEsemenykod integer, APartner integer, ATaskakod integer,"
            " AFeltetel integer, ATaskacim text, AGyekes integer, AUzenet text, ATipus text, ATaskaszam text,"
            " ANevkod integer, AHTML_level text, ARobotIs boolean, ATargy text, ARelacio text) returns integer"
            " language sql as $$ insert into t_uzenet (esemeny, feltetel, cim, uzenet)"
            " values (AEsemenykod, AFeltetel, ATaskacim, AUzenet) returning id $$;"
            "insert into partner (code, company, email) values (7, 'O''Brien Doboz Kft', 'info@obrien.hu'),"
            " (8, 'Béta Nyomda', 'beta@beta.hu');"
            "insert into nev (kod, partner, nev, beosztas, email) values (70, 7, 'Kiss Anna', 'beszerző', 'anna@obrien.hu');"
            "insert into tervixszotar (kod, szuro, nev, sorrend) values (501, 'stanckateg', 'Stancforma', 1),"
            " (502, 'stanckateg', 'Mágneslemez', 2);"));
        // With 999 in the list the controls that ask for right 56 or 84 are open, as the tests of
        // the card show. Tests about a missing right put their own list in its place. The list is
        // global, which is why TearDown empties it.
        TervixJogok::FelhasznaloJogai() = {999};
    }
    void TearDown() override { TervixJogok::FelhasznaloJogai().clear(); }
    // Runs a query for a single number, such as a count or a code.
    static int Ertek(const QString& sql) { return Db().QueryValue(sql).toInt(); }
    // Returns a whole result as one text, with "|" between columns and a line break between rows.
    // One comparison then covers values, order and number of rows, and a failure prints readable
    // text.
    static std::string R(const QString& sql) { return Db().QueryRows(sql).join(QLatin1Char('\n')).toStdString(); }

    // These members exist from before SetUp until after TearDown. User 42 is the code that the
    // tests expect in the log, in the order rows and in the insert and modification columns.
    tvxtest::TInstallationScope FNyomda{100};
    tvxtest::TUserScope FUser{42, L("Teszt Elek")};
    tvxtest::TKonstansScope FKonstans;
};

TEST_F(Stancok, TheSizeSearchFindsToolsWithinTwoMillimetresEitherWayRound)
{
    Db().Exec(L("insert into stanca (kod, nev, x, y, z, stanc_tul_kod, allapot) values"
                " (1, 'Pontos', 101, 69, 0, 501, 'Aktív'), (2, 'Fordított', 70.5, 98, 0, 501, 'Aktív'),"
                " (3, 'Széles', 103, 70, 0, 501, 'Aktív'), (4, 'Doboz', 100, 70, 40, 501, 'Aktív'),"
                " (5, 'Doboz fordítva', 70, 100, 40, 501, 'Aktív'), (6, 'O''Brien tető', 10, 10, 0, 502, 'Kidobva');"
                "insert into stanca (kod, nev, x, y, x_aktiv) values (7, 'Törölt', 101, 69, false);"));
    // The six fields of M are the lower and upper limits for x, y and z, as typed texts. An empty
    // lower limit switches its dimension off, and a lower limit alone asks for the exact value.
    struct TEset {
        const char* Nev;
        StancLista::TMeretSzuro M;
        const char* Kodok;
    };
    // In the first case tool 2 (70.5 x 98) and tool 5 (70 x 100) fit only when turned, and tool 3
    // is 1 mm too wide. Once z is given, sides are no longer swapped, so tool 5 drops out. An
    // upper x of 50 without a lower one is ignored, and tool 2 is found by y = 98. With nothing
    // filled in, the thrown-away tool 6 still appears but the inactive 7 does not.
    for (const TEset& e : {
             TEset{"±2 mm", {L("98"), L("102"), L("68"), L("72"), {}, {}}, "1|2|4|5"},
             TEset{"decimal comma", {L("70"), L("71,5"), L("97"), L("99"), {}, {}}, "2"},
             TEset{"exact x", {L("103"), {}, {}, {}, {}, {}}, "3"},
             TEset{"min z: no turning", {L("98"), L("102"), L("68"), L("72"), L("40"), {}}, "4"},
             TEset{"max x without min x ignored", {{}, L("50"), L("98"), L("98"), {}, {}}, "2"},
             TEset{"nothing filled", {}, "1|2|3|4|5|6"},
         }) {
        SCOPED_TRACE(e.Nev);
        StancLista::TSzurok sz;
        sz.Meret = true;
        sz.M = e.M;
        QStringList n;
        QVariantList v;
        // KeresesSQL returns the text and fills n and v in step with each other. The parameters
        // must be bound by name before Open, otherwise the statement would run without its limits.
        std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, StancLista::KeresesSQL(sz, n, v)));
        for (int i = 0; i < n.size(); ++i)
            q->ParamByName(n[i])->SetValue(v[i]);
        q->Open();
        QStringList kodok;
        for (q->First(); !q->Eof(); q->Next())
            kodok << q->FieldByName(L("kod"))->AsString();
        EXPECT_EQ(kodok.join(L("|")).toStdString(), e.Kodok);
    }
    // The picker runs at once with X ± 2 and Y ± 2 and returns the chosen tool.
    TDialogScript s;
    // The call below asks for 70 x 100, the turned form of the first case, and again finds four
    // tools. The handler moves to tool 2 and confirms, and that code must come back through the
    // reference argument.
    s.ExpectForm(L("TSTancListForm"), [](TForm* f) {
        auto* l = qobject_cast<TSTancListForm*>(f);
        EXPECT_EQ(l->Stanc->RecordCount(), 4);
        EXPECT_EQ(l->windowTitle(), L("Szerszámok - 4 tétel"));
        l->Stanc->Locate(L("kod"), 2);
        return mrOk;
    });
    int kod = 0, fog = 0;
    ASSERT_TRUE(ProductionHooks.StancValasztasProc);
    EXPECT_TRUE(ProductionHooks.StancValasztasProc(kod, fog, 70, 100));
    EXPECT_EQ(kod, 2);
    // The name filter binds its text; an apostrophe finds the name.
    TSTancListForm f;
    EXPECT_EQ(f.Stanc->Active(), false) << "the search is not run before START";
    f.cbNev->setChecked(true);
    // The text is lower case and only part of the name, so the filter ignores case and matches
    // within the name. Tool 6 has the state "Kidobva" and is found too, since no filter on the
    // state is set.
    f.edNev->SetText(L("o'brien"));
    f.StartClick();
    ASSERT_EQ(f.Stanc->RecordCount(), 1);
    EXPECT_EQ(f.AktKod(), 6);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

TEST_F(Stancok, AStateChangeIsStoredThenLoggedAndAnnounced)
{
    // Tool 10 has a customer and an apostrophe in its name. The customer is needed for the title
    // of message 1107 further down.
    Db().Exec(L("insert into stanca (kod, nev, stanc_tul_kod, partner, allapot) values (10, 'O''Neill doboz', 501, 7, 'Aktív')"));
    using namespace StancFunkciok;
    EXPECT_TRUE(StancAllapotValtas(10, AllapotHibas, HibasTag, TValtasHelye::Kartya));
    EXPECT_EQ(R(L("select esemeny, feltetel, cim from t_uzenet order by id")),
              "1002|501|10. O'Neill doboz\n1137|501|10. O'Neill doboz")
        << "the faulty state sends a second message";
    // The message goes on with the user's line, so the text is cut there and only the stable first
    // part is compared.
    EXPECT_EQ(R(L("select split_part(uzenet, E'\\r\\rFelhasználó:', 1) from t_uzenet where esemeny = 1002")),
              "Szerszám állapot változott. 10. O'Neill doboz\rÚj állapot: Hibás/javítandó\r\rKategória: Stancforma");
    Db().Exec(L("delete from t_uzenet"));

    // Given back on the card: the delivery-note question, then 1107 and 1002.
    TDialogScript s;
    // The question comes only with the state "Visszaadva" in this test. The answer "Nem" ends it
    // without a delivery note, and the state change goes on all the same.
    s.Expect(L("Készít szállítólevelet a szerszámhoz?"), L("Nem"), TDialogScript::Exact);
    EXPECT_TRUE(StancAllapotValtas(10, AllapotVisszaadva, VisszaadvaTag, TValtasHelye::Kartya));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(R(L("select esemeny, cim from t_uzenet order by id")),
              "1107|10. O'Neill doboz Megrendelő: O'Brien Doboz Kft\n1002|10. O'Neill doboz");
    EXPECT_EQ(R(L("select esemeny, userkod from stanclog order by id")), "Hibás/javítandó|42\nVisszaadva|42")
        << "a name with an apostrophe is logged unchanged";

    // A store the database refuses: the error shows, nothing is logged or sent.
    Db().Exec(L("delete from t_uzenet;"
                "create function tvx_stanc_hiba() returns trigger language plpgsql as $$ begin"
                " raise exception 'tárolási hiba'; end $$;"
                "create trigger tr_stanc_hiba before update on stanca for each row execute function tvx_stanc_hiba();"));
    s.Expect(L("tárolási hiba"), L("OK"));
    EXPECT_FALSE(StancAllapotValtas(10, AllapotAktiv, 0, TValtasHelye::Kartya));
    s.Expect(L("tárolási hiba"), L("OK"));
    EXPECT_FALSE(StancTorles(10));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    Db().Exec(L("drop trigger tr_stanc_hiba on stanca; drop function tvx_stanc_hiba();"));
    // After an error PostgreSQL refuses further statements until the transaction is rolled back.
    // The check makes sure that the two failed calls did not leave one open.
    EXPECT_FALSE(GlobalPgConnection->InTransaction());
    EXPECT_EQ(Ertek(L("select count(*) from t_uzenet")), 0);
    // The two log rows are those of the successful changes before, and the state is still the last
    // one stored.
    EXPECT_EQ(Ertek(L("select count(*) from stanclog")), 2);
    EXPECT_EQ(R(L("select allapot, x_aktiv from stanca where kod = 10")), "Visszaadva|t");

    // Deletion keeps the row, and its message reports the deleted state.
    EXPECT_TRUE(StancTorles(10));
    EXPECT_EQ(R(L("select allapot, x_aktiv from stanca where kod = 10")), "-X-TÖRÖLT-X-|f");
    EXPECT_EQ(R(L("select esemeny from stanclog order by id desc limit 1")), "Törölve!");
    // The table was empty after the refused calls, so this query without a condition returns the
    // deletion's message alone.
    EXPECT_EQ(R(L("select split_part(uzenet, E'\\r\\rFelhasználó:', 1) from t_uzenet")),
              "Szerszám állapot változott. 10. O'Neill doboz\rÚj állapot: -X-TÖRÖLT-X-\r\rKategória: Stancforma");
}

// Category 501 with three properties (one inactive, one with a choice list)
// and tool 20 with a value of another category's property.
class StancTulajdonsagok : public Stancok {
protected:
    // Property 9 belongs to category 502 and property 3 is inactive, yet tool 20 has a value for
    // both. These two rows show that the grid leaves alone what it does not display. The flags
    // levelre and taskara differ between the properties, so each text selection below gives a
    // different result.
    void SetUp() override
    {
        Stancok::SetUp();
        Db().Exec(L("insert into stanc_tul (kod, szerszamkateg_kod, nev, sorrend, aktiv, levelre, taskara, val_ertekek)"
                    " values (1, 501, 'Kés', 10, true, true, true, E'Egyenes\\nHullám'),"
                    " (2, 501, 'Bigzés', 20, true, true, false, null), (3, 501, 'Régi', 30, false, true, true, null),"
                    " (4, 501, 'Anyag', 40, true, false, true, null), (9, 502, 'Más', 1, true, true, true, null);"
                    "insert into stanca (kod, nev, stanc_tul_kod) values (20, 'Doboz', 501);"
                    "insert into stanc_ertek (stanc_szerszam_kod, stanc_tul_kod, ertek) values (20, 9, 'másik'),"
                    " (20, 3, 'inaktív');"));
    }
};

TEST_F(StancTulajdonsagok, TheGridShowsActivePropertiesAndTheFirstSaveStoresEveryValue)
{
    TStancTulListaObject g;
    // Open takes the category and the tool. The rows come in the order of sorrend with the
    // inactive property 3 left out: 1, 2 and 4. They start empty, as tool 20 has no value for
    // these yet.
    g.Open(501, 20);
    ASSERT_EQ(g.RowCount(), 3);
    EXPECT_EQ(g.RowCaption(0), L("Kés"));
    EXPECT_TRUE(qobject_cast<QComboBox*>(g.RowEditor(0))) << "a choice list gets a drop-down";
    // The choices are the lines of val_ertekek, here "Egyenes" and "Hullám".
    EXPECT_EQ(qobject_cast<QComboBox*>(g.RowEditor(0))->count(), 2);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(g.RowValue(i).isEmpty());
    g.SetRowValue(0, L("Hullám"));
    g.SetRowValue(1, L("   "));
    g.SetRowValue(2, L("<b>karton</b>"));
    g.SaveValues();
    // The fixture's own rows have no modification time, so the condition on modositva picks out
    // just what SaveValues wrote. An empty property gets a row as well.
    EXPECT_EQ(R(L("select stanc_tul_kod, coalesce(ertek, '') from stanc_ertek where stanc_szerszam_kod = 20"
                  " and modositva is not null order by stanc_tul_kod")),
              "1|Hullám\n2|\n4|<b>karton</b>")
        << "spaces are stored as empty";
    EXPECT_EQ(Ertek(L("select count(*) from stanc_ertek where stanc_tul_kod in (3, 9)")), 2)
        << "values of another category or an inactive property stay";
    // The second save must update the three rows it finds. Together with the two untouched ones
    // the tool has 5 rows, where repeated inserts would give 8.
    g.SaveValues();
    EXPECT_EQ(Ertek(L("select count(*) from stanc_ertek where stanc_szerszam_kod = 20")), 5) << "no second row";
    // The row editors are built anew by ReOpen. The read-only setting has to be remembered by the
    // object and applied to the new editors, not just to those present when it was set.
    g.SetReadOnly(true);
    g.ReOpen();
    EXPECT_EQ(g.RowValue(0), L("Hullám"));
    EXPECT_FALSE(g.RowEditor(0)->isEnabled()) << "read-only holds for the rows of a later Open";

    struct TEset {
        const char* Fajtak;
        bool HTML, Kihagy;
        const char* Szoveg;
    };
    // "L" takes properties flagged for letters, "T" those for the job bag, and both letters
    // together need both flags, in either case of letters. An empty selection takes every active
    // one. Values count whatever the category, so "Más" is included, while the inactive "Régi" is
    // not. The third member drops empty values. In HTML an empty cell becomes &nbsp; and angle
    // brackets are written as character codes.
    for (const TEset& e : {
             TEset{"", false, false, "[Más: másik]  [Kés: Hullám]  [Bigzés: ]  [Anyag: <b>karton</b>]"},
             TEset{"L", false, true, "[Más: másik]  [Kés: Hullám]"},
             TEset{"lt", false, false, "[Más: másik]  [Kés: Hullám]"},
             TEset{"T", true, false,
                   "\r\n<tr>\r\n<td>Más</td>\r\n<td>másik</td>\r\n</tr>\r\n<tr>\r\n<td>Kés</td>\r\n<td>Hullám</td>\r\n</tr>\r\n<tr>\r\n<td>Anyag</td>\r\n"
                   "<td>&#060;b&#062;karton&#060;/b&#062;</td>\r\n</tr>"},
             TEset{"L", true, false,
                   "\r\n<tr>\r\n<td>Más</td>\r\n<td>másik</td>\r\n</tr>\r\n<tr>\r\n<td>Kés</td>\r\n<td>Hullám</td>\r\n</tr>\r\n<tr>\r\n<td>Bigzés</td>\r\n<td>&nbsp;</td>\r\n</tr>"},
         }) {
        SCOPED_TRACE(std::string(e.Fajtak) + (e.HTML ? " html" : "") + (e.Kihagy ? " skip" : ""));
        QString s;
        StancTulajdonsag::StancErtekekSzovegkent(20, L(e.Fajtak), e.Kihagy, s, e.HTML);
        EXPECT_EQ(s.toStdString(), e.Szoveg);
    }
    // The job-bag sheets reach the routine through the variable the start-up assigns.
    EXPECT_EQ(TaskaRiport::StancTulajdonsagok(20, true).toStdString(), "[Más: másik]  [Kés: Hullám]  [Anyag: <b>karton</b>]");
    // Property 1 has a stored value and may not be deleted, which is reported by an exception.
    // Number 99 has none.
    EXPECT_THROW(TStancTulListaObject::Torolheto_e_a_Tulajdonsag(1), Exception);
    EXPECT_NO_THROW(TStancTulListaObject::Torolheto_e_a_Tulajdonsag(99));
}

TEST_F(StancTulajdonsagok, MovingAPropertyRenumbersTheListAndDeletingACategoryIsOneTransaction)
{
    using StancTulajdonsag::TulajdonsagMozgatas;
    // The last argument is the direction, with -1 for one place up. The inactive property 3 takes
    // part in the numbering too.
    TulajdonsagMozgatas(501, 1, -1);
    EXPECT_EQ(R(L("select kod, sorrend from stanc_tul where szerszamkateg_kod = 501 order by sorrend")),
              "1|10\n2|20\n3|30\n4|40")
        << "the first one up changes nothing";
    // Property 2 changes places with 1, and the list is numbered again in steps of ten. Property 2
    // now has 10 and property 1 has 20.
    TulajdonsagMozgatas(501, 2, -1);
    EXPECT_EQ(R(L("select kod, sorrend from stanc_tul where szerszamkateg_kod = 501 order by sorrend")),
              "2|10\n1|20\n3|30\n4|40");

    TDialogScript s;
    s.Expect(L("Van ilyen kategóriájú szerszám, nem törölhető!"), L("OK"), TDialogScript::Exact);
    // Tool 20 belongs to category 501, so the refusal comes before any question about deleting.
    EXPECT_FALSE(StancTulajdonsag::KategoriaTorles(501)) << "a deleted tool counts too";
    // A type row is added so that category 502 has something in all three tables. The trigger
    // makes the last step fail, the removal from the dictionary, after the properties and types
    // have already been deleted.
    Db().Exec(L("insert into stanctip (nev, stanc_tul_kod) values ('Lapos', 502);"
                "create function tvx_szotar_hiba() returns trigger language plpgsql as $$ begin"
                " raise exception 'szótár hiba'; end $$;"
                "create trigger tr_szotar_hiba before delete on tervixszotar for each row execute function tvx_szotar_hiba();"));
    s.Expect(L("Valóban törli a kategóriát?"), L("Igen"), TDialogScript::Exact);
    s.Expect(L("szótár hiba"), L("OK"));
    EXPECT_FALSE(StancTulajdonsag::KategoriaTorles(502));
    // Both counts must be 1 again, which holds only if all the deletes share one transaction that
    // is rolled back as a whole.
    EXPECT_EQ(R(L("select (select count(*) from stanc_tul where szerszamkateg_kod = 502),"
                  " (select count(*) from stanctip where stanc_tul_kod = 502)")),
              "1|1")
        << "a failed third delete leaves the first two undone";
    Db().Exec(L("drop trigger tr_szotar_hiba on tervixszotar; drop function tvx_szotar_hiba();"));
    s.Expect(L("Valóban törli a kategóriát?"), L("Igen"), TDialogScript::Exact);
    EXPECT_TRUE(StancTulajdonsag::KategoriaTorles(502));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(R(L("select (select count(*) from stanc_tul where szerszamkateg_kod = 502),"
                  " (select count(*) from stanctip where stanc_tul_kod = 502),"
                  " (select count(*) from tervixszotar where kod = 502)")),
              "0|0|0");
}

TEST_F(Stancok, ANewTemplateIsStoredOnOkOnlyAndTheDefaultStaysSingle)
{
    TDialogScript s;
    s.ExpectForm(L("TLevelSablonForm"), QStringLiteral("btnMegsem"));
    // The arguments are the template, its kind and whether to copy it; -1 asks for a new one.
    EXPECT_FALSE(LevelSablon::LevelSablonSzerkesztes(-1, 7, false));
    EXPECT_EQ(Ertek(L("select count(*) from levelsablon where tipus = 7")), 0) << "cancelling stores nothing";
    s.ExpectForm(L("TLevelSablonForm"), [](TForm* f) {
        auto* e = qobject_cast<TLevelSablonForm*>(f);
        // A new template starts with seven labels whose text equals the label. One is changed to
        // "Order" and posted before OK, so that the stored dictionary shows both an edited entry
        // and untouched ones.
        EXPECT_EQ(e->Cimkek->RecordCount(), 7);
        e->Cimkek->Locate(L("cimke"), L("Megrendelés"));
        e->Cimkek->Edit();
        e->Cimkek->FieldByName(L("szoveg"))->SetAsString(L("Order"));
        e->Cimkek->Post();
        e->btnOk->click();
        return e->ModalResult();
    });
    EXPECT_TRUE(LevelSablon::LevelSablonSzerkesztes(-1, 7, false));
    // The dictionary is stored as "label=text" entries separated by carriage returns. They are
    // replaced by "|" to keep the row readable, and the double "|" shows that the text begins with
    // a separator.
    EXPECT_EQ(R(L("select nev, default_, replace(szotar, E'\\r', '|') from levelsablon where tipus = 7")),
              "Új sablon|f||Tárgy=Tárgy|Táskaszám=Táskaszám|Szám=Szám|Megjegyzés=Megjegyzés|"
              "Szállítási határidő=Szállítási határidő|Megrendelés=Order|Módosítás=Módosítás");
    const int elso = Ertek(L("select id from levelsablon where tipus = 7"));
    // An old template: the plain opening becomes a paragraph with the new marker at once.
    Db().Exec(L("update levelsablon set levstart = 'Kedves <kapcsolattarto>!', megszolitas = 'Tisztelt <név>!'"
                " where tipus = 7"));
    s.ExpectForm(L("TLevelSablonForm"), QStringLiteral("btnMegsem"));
    // The editor is cancelled, yet the converted texts are in the table. The conversion is
    // therefore stored when the template is opened and does not wait for OK. The greeting gets the
    // new marker but no paragraph tags.
    EXPECT_FALSE(LevelSablon::LevelSablonSzerkesztes(elso, 7, false));
    EXPECT_EQ(R(L("select levstart, megszolitas from levelsablon where id = %1").arg(elso)),
              "<P>Kedves {KAPCSOLATTARTO}!</P>|Tisztelt {NÉV}!");
    s.ExpectForm(L("TLevelSablonForm"), [](TForm* f) {
        qobject_cast<TLevelSablonForm*>(f)->btnOk->click();
        return f->ModalResult();
    });
    // With true as the last argument the same template is opened as a copy. OK stores a second row
    // with a star after the name, and the original keeps its own.
    EXPECT_TRUE(LevelSablon::LevelSablonSzerkesztes(elso, 7, true));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(R(L("select nev, default_ from levelsablon where tipus = 7 order by id")), "Új sablon|f\nÚj sablon*|f");
    const int masodik = Ertek(L("select max(id) from levelsablon where tipus = 7"));
    // Each call has to take the default away from the kind's other templates. After the second
    // call only the copy is marked, although the first had been set just before.
    LevelSablon::AlapertelmezettBeallitas(7, elso);
    LevelSablon::AlapertelmezettBeallitas(7, masodik);
    EXPECT_EQ(R(L("select id = %1, default_ from levelsablon where tipus = 7 order by id").arg(masodik)), "f|f\nt|t");
}

// Tool 31 in state "Új" (with spaces) of customer 7, two properties for
// letters, one attachment, and the default template 70 of kind 7.
class StancRendelesek : public StancTulajdonsagok {
protected:
    // The fixture's rows prepare particular checks: the spaces around the state " Új ", the "&" in
    // the tool's name and the "<2 mm>" value that must reach the letter as text. The template's
    // dictionary has "MEGRENDELÉS" in capitals, from which the subject is formed.
    void SetUp() override
    {
        StancTulajdonsagok::SetUp();
        Db().Exec(L("insert into levelsablon (id, tipus, nev, default_, szotarkod, szotar, datum, megszolitas, udv,"
                    " levstart, levend, levmemo) values (70, 7, 'Szerszám', true, 0,"
                    " E'Megrendelés=MEGRENDELÉS\\rTáskaszám=Táska', 'éééé.hh.nn.', 'Kedves {név}!', 'Üdvözlettel:',"
                    " '<P>Kérjük az alábbi szerszám elkészítését.</P>', '<P>Köszönjük.</P>', '<P>Sürgős.</P>');"
                    "insert into stanca (kod, nev, stanc_tul_kod, partner, allapot, taskaszam, memo) values"
                    " (31, 'Doboz & tető', 501, 7, ' Új ', 'T-2026/17', 'Kézi bigzés');"
                    "insert into stanc_ertek (stanc_szerszam_kod, stanc_tul_kod, ertek) values (31, 1, 'Hullám'),"
                    " (31, 2, '<2 mm>'), (31, 4, 'karton');"
                    "insert into fajlok (kod, tipus, nev, file) values (31, 'STN', 'a', 'rajz.pdf');"));
        TervixCommonTools::Nyomda.nev = L("Teszt Nyomda");
        TervixCommonTools::Nyomda.Varos = L("Szeged");
    }
    // Queues the answer to the partner window: customer 7, its first contact and the button that
    // accepts. The first contact is 70, Kiss Anna, which the order row and the greeting are later
    // compared with.
    static void PartnerValasztas(TDialogScript& s)
    {
        s.ExpectForm(L("TPartnerForm"), [](TForm* f) {
            auto* p = qobject_cast<TPartnerForm*>(f);
            p->PartnerLista->Locate(L("code"), 7);
            p->Nev->First();
            p->BitBtn1Click();
            return p->ModalResult();
        });
    }
};

TEST_F(StancRendelesek, AnOrderLetterIsRegisteredStoredAndOrdersANewTool)
{
    TDialogScript s;
    // The script follows the order in which the windows appear: partner, order form, the question
    // about registering and the e-mail window. All are queued before the call that opens them.
    PartnerValasztas(s);
    QString html;
    s.ExpectForm(L("TUjStancRendelesForm"), [&](TForm* f) {
        auto* r = qobject_cast<TUjStancRendelesForm*>(f);
        TDataSet* l = r->Level;
        // The template's "Kedves {név}!" has been filled with the chosen contact. The subject
        // comes from the label's text "MEGRENDELÉS", turned into "Megrendelés".
        EXPECT_EQ(l->FieldByName(L("megszolitas"))->AsString(), L("Kedves Kiss Anna!"));
        EXPECT_EQ(l->FieldByName(L("targy"))->AsString(), L("Megrendelés")) << "the label text capitalised";
        EXPECT_EQ(l->FieldByName(L("cim"))->AsString(), L("31 Doboz & tető"));
        // Properties 1 and 2 are flagged for letters. Property 4 also has a value for this tool
        // but is meant for the job bag only.
        EXPECT_EQ(r->Parameterek->RecordCount(), 2) << "the properties flagged for letters";
        l->Edit();
        l->FieldByName(L("hatarido"))->SetAsDateTime(EncodeDate(2026, 12, 24) + EncodeTime(14, 30, 0, 0));
        l->Post();
        EXPECT_EQ(r->lbFajlok->Count(), 1);
        r->lbFajlok->SetChecked(0, true);
        r->btnOk->click();
        // The text is copied while the form still exists, since it belongs to the window that
        // closes after this handler.
        html = r->FTervixLevel->Text();
        return r->ModalResult();
    });
    s.Expect(L("Valóban iktatja a levelet?"), L("Igen"), TDialogScript::Exact);
    s.ExpectForm(L("TTervixEmailForm"), TDialogScript::CloseBox);
    EXPECT_TRUE(StancRendeles::StancRendelesLevelKeszites(31, nullptr));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    // One row gathers the choices made along the way: partner and contact, template 70, the ticked
    // attachment, the deadline set in the form and the user.
    EXPECT_EQ(R(L("select stanckod, partner, nev, sablonkod, targy, cim, taskaszam, email, mellekletek, userkod,"
                  " hatarido from stancrendeles")),
              "31|7|70|70|Megrendelés|31 Doboz & tető|T-2026/17|anna@obrien.hu|rajz.pdf|42|2026-12-24 14:30:00");
    EXPECT_EQ(R(L("select allapot, hatarido from stanca where kod = 31")), "Megrendelve|2026-12-24 14:30:00")
        << "a stored \" Új \" is still a new tool";
    EXPECT_EQ(R(L("select esemeny from stanclog")), "Megrendelés 31 Doboz & tető");
    // Ordering sends a single message, with the bare tool name as its title and without the number
    // that the card puts in front.
    EXPECT_EQ(R(L("select esemeny, cim from t_uzenet")), "1002|Doboz & tető");
    const int kod = Ertek(L("select kod from stancrendeles"));
    // The letter read back from the store must equal what the form showed. It is compared before
    // the date is replaced, because the next line changes the local text.
    EXPECT_EQ(TervixLevel::HTMLLevelSzoveg(L("stancrendeles"), kod), html);
    // The letter contains today's date. It is replaced by a fixed marker, so that the golden file
    // does not differ from one day to the next.
    html.replace(FormatDateTime(L("yyyy.mm.dd."), Date()), L("{ma}"));
    tvxtest::ExpectGolden(L("tests/production/golden/stancrendeles.html"), html.toUtf8());

    // The copy of the letter: an active tool keeps its state.
    Db().Exec(L("update stanca set allapot = 'Aktív' where kod = 31; delete from t_uzenet;"));
    s.ExpectForm(L("TUjStancRendelesForm"), [](TForm* f) {
        auto* r = qobject_cast<TUjStancRendelesForm*>(f);
        EXPECT_TRUE(r->Parameterek->Locate(L("adat"), L("<2 mm>"))) << "the stored value as text";
        r->btnOk->click();
        return r->ModalResult();
    });
    s.Expect(L("Valóban iktatja a levelet?"), L("Igen"), TDialogScript::Exact);
    s.ExpectForm(L("TTervixEmailForm"), TDialogScript::CloseBox);
    EXPECT_TRUE(StancRendeles::StancRendelesMasolas(kod, nullptr));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(R(L("select allapot from stanca where kod = 31")), "Aktív");
    EXPECT_EQ(Ertek(L("select count(*) from t_uzenet")), 0);
    s.Expect(L("Ismeretlen szerszám!"), L("OK"), TDialogScript::Exact);
    // For an unknown tool or order number the message is the only window. Nothing else is queued,
    // and the functions return false.
    EXPECT_FALSE(StancRendeles::StancRendelesLevelKeszites(999, nullptr));
    s.Expect(L("A megrendelés nem található!"), L("OK"), TDialogScript::Exact);
    EXPECT_FALSE(StancRendeles::StancRendelesMasolas(999, nullptr));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

TEST_F(StancRendelesek, AnOlderLetterWithoutStoredRowsGetsAGeneratedBody)
{
    // Only the order row is inserted, with its parameters as ready table rows and no contact. The
    // greeting then has to address the company itself. The job number is empty, which is why
    // nothing follows "T:" in the subject.
    Db().Exec(L("insert into stancrendeles (kod, stanckod, partner, userkod, targy, taskaszam, hatarido, parameterek)"
                " values (900, 31, 7, 42, 'Megrendelés', '', '2026-03-05 09:00', '<TR><TD>Kés</TD></TR>')"));
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, L("select * from stancrendeles where kod = 900")));
    q->Open();
    QString html, targy;
    // Fills the body and the subject from the row the query stands on, so the query must be open
    // and on the order.
    StancRendeles::LevelTorzs(q.get(), html, targy);
    EXPECT_EQ(targy, L("31. Megrendelés T:")) << "the older subject ends with \" T:\"";
    EXPECT_TRUE(html.contains(L("<TR><TD><P class=\"megszolitas\">Tisztelt O'Brien Doboz Kft!</P><BR></TD></TR>")));
    EXPECT_TRUE(html.contains(L("<TR><TD>Kés</TD></TR>")));
    EXPECT_TRUE(html.contains(L("<B>2026. március 05. 09:00</B>")));
}

TEST_F(StancRendelesek, TheScrappingListAndItsLetterAskOnlyAboutTheTickedTools)
{
    // The update without a condition covers tools 20 and 31 and makes both due. Of the others 32
    // and 33 are due today, 34 tomorrow, and 35 is already thrown away. Tool 36 was due five days
    // ago but was used in a job bag ten days ago, within its 30 days, so it is left out.
    Db().Exec(L("update stanca set selejtdatum = current_date - 1, selejtnap = 30, megkerdezni = true, allapot = 'Aktív',"
                " partner = 7;"
                "insert into stanca (kod, nev, stanc_tul_kod, partner, allapot, selejtdatum, megkerdezni) values"
                " (32, 'Tető', 501, 7, 'Aktív', current_date, true), (33, 'Alj', 501, 7, 'Aktív', current_date, true),"
                " (34, 'Jövő', 501, 7, 'Aktív', current_date + 1, true), (35, 'Kidobott', 501, 7, 'Kidobva', current_date, true),"
                " (36, 'Friss', 501, 8, 'Aktív', current_date - 5, false);"
                "update stanca set selejtnap = 30 where kod = 36;"
                "insert into taska (szam, taskaszam, kelt) values (9001, 'T-1', current_date - 10);"
                "insert into munka (kod, taska) values (9001, 9001); insert into tag (kod, munka) values (9001, 9001);"
                "insert into tagstanc (tag, szerszam) values (9001, 36);"));
    TStancSelejtezesForm f;
    // The category is given by name and must be set before the list is loaded.
    f.FKategNev = L("Stancforma");
    f.Frissites();
    QStringList kodok;
    for (f.Lista->First(); !f.Lista->Eof(); f.Lista->Next())
        kodok << f.Lista->FieldByName(L("kod"))->AsString();
    EXPECT_EQ(kodok.join(L("|")).toStdString(), "20|31|32|33")
        << "neither a future date, a gone tool nor one used within its days";
    // None of the four listed tools has been used in a job bag, so the value is null and is shown
    // as the text "Nincs adat!".
    EXPECT_EQ(StancRendeles::UtolsoFelhasznalasSzoveg(f.Lista->FieldByName(L("utolsofelhasznalas"))->Value()),
              L("Nincs adat!"));

    TDialogScript s;
    s.ExpectForm(L("TStancSelejtEmailForm"), [](TForm* e) {
        auto* l = qobject_cast<TStancSelejtEmailForm*>(e);
        // Only tools marked to be asked about are offered. Tool 20 loses that mark below, which
        // leaves 31, 32 and 33. Unticking index 1 removes 32, and the log has entries for 31 and
        // 33 alone.
        EXPECT_EQ(l->lbTetelek->Count(), 3);
        l->lbTetelek->SetChecked(1, false);
        return mrOk;
    });
    QString html;
    s.ExpectForm(L("TTervixEmailForm"), TDialogScript::CloseBox);
    f.Lista->Locate(L("kod"), 31);
    // The mark is changed directly in the table, so the list has to be loaded again to see it. The
    // tool is then located anew, because the reload does not promise to keep the position.
    Db().Exec(L("update stanca set megkerdezni = false where kod = 20"));
    f.Frissites();
    f.Lista->Locate(L("kod"), 31);
    f.EmailClick();
    EXPECT_EQ(f.AktKod(), 31) << "back on the remembered tool";
    EXPECT_EQ(f.Lista->RecordCount(), 4) << "the filter is removed";
    EXPECT_EQ(R(L("select kod, esemeny from stanclog order by kod")), "31|Selejtezés kérése\n33|Selejtezés kérése");

    s.Expect(L("Átállítja a szerszám státuszát?"), L("Igen"), TDialogScript::Exact);
    f.Lista->Locate(L("kod"), 32);
    // The change works on the current row, hence the Locate before it. Afterwards the tool no
    // longer meets the list's condition, and looking for it fails.
    f.AllapotClick(StancFunkciok::AllapotKidobva);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_FALSE(f.Lista->Locate(L("kod"), 32)) << "a thrown-away tool leaves the list";
    EXPECT_EQ(R(L("select esemeny, cim from t_uzenet")), "1002|Tető") << "the bare name as title";
}

// A picture file of the test's own.
QString KepFajl(const QTemporaryDir& d, const char* nev, const QByteArray& bajtok)
{
    const QString p = d.filePath(QString::fromLatin1(nev));
    QFile f(p);
    // Opening for writing truncates an existing file, so a name can be used twice in one folder.
    // The file is closed when f goes out of scope, and its bytes are on disk before the caller
    // opens the path.
    f.open(QIODevice::WriteOnly);
    f.write(bajtok);
    return p;
}

// Encodes a picture in memory, so that the tests need no stored sample files. The buffer writes
// straight into b. A format for which Qt has no writer would leave the array empty.
QByteArray Kodolas(const QImage& k, const char* formatum)
{
    QByteArray b;
    QBuffer buf(&b);
    buf.open(QIODevice::WriteOnly);
    k.save(&buf, formatum);
    return b;
}

TEST(Alakok, TheKindComesFromTheMagicBytes)
{
    QTemporaryDir d;
    QImage k(4, 4, QImage::Format_RGB32);
    k.fill(Qt::white);
    struct TEset {
        const char* Nev;
        QByteArray Bajtok;
        int Tipus;
    };
    // Kinds 1 to 5 are JPEG, GIF, BMP, PNG and TIFF, and 0 is unknown. A TIFF header beginning
    // with "MM" is not recognised, nor are four bytes of a GIF, and text in a file named .png
    // shows that the extension does not count. The explicit length 8 is needed because the bytes
    // contain zeros, where a plain C string would end.
    for (const TEset& e : {TEset{"a.jpg", Kodolas(k, "JPEG"), 1}, TEset{"a.gif", QByteArray("GIF89a......"), 2},
                           TEset{"a.bmp", Kodolas(k, "BMP"), 3}, TEset{"a.png", Kodolas(k, "PNG"), 4},
                           TEset{"a.tif", Kodolas(k, "TIFF"), 5}, TEset{"mm.tif", QByteArray("MM\0*\0\0\0\x08", 8), 0},
                           TEset{"rovid.gif", QByteArray("GIF8"), 0}, TEset{"szoveg.png", QByteArray("hello world"), 0}}) {
        SCOPED_TRACE(e.Nev);
        EXPECT_EQ(Alak::KepFajlTipus(KepFajl(d, e.Nev, e.Bajtok)), e.Tipus);
    }
    // A missing file is no error here: the kind is 0 and the picture is null.
    EXPECT_EQ(Alak::KepFajlTipus(d.filePath(QStringLiteral("nincs.png"))), 0);
    EXPECT_TRUE(Alak::PngFajlBitmapre(d.filePath(QStringLiteral("nincs.png"))).isNull());
}

TEST(Alakok, ATransparentPngGivesWhiteAroundABlackSilhouette)
{
    QTemporaryDir d;
    // The left half is opaque and the right half stays transparent, so the expected share of the
    // shape is 128 of 256 columns, or 50 percent.
    QImage k(256, 128, QImage::Format_ARGB32);
    k.fill(Qt::transparent);
    {
        QPainter p(&k);
        p.fillRect(0, 0, 128, 128, QColor(230, 230, 230));   // light grey: black in the silhouette
    }
    const QString fajl = KepFajl(d, "alak.png", Kodolas(k, "PNG"));
    const Alak::TAlakKep a = Alak::AlakKepBetoltes(fajl);
    QFile f(fajl);
    f.open(QIODevice::ReadOnly);
    EXPECT_EQ(a.Kep, f.readAll()) << "the file byte for byte";
    EXPECT_EQ(a.X, 256);
    EXPECT_EQ(a.Y, 128);
    // The small pictures keep the proportions: 256 x 128 is halved to 128 x 64 and divided by
    // eight to 32 x 16.
    EXPECT_EQ(a.Kis128.size(), QSize(128, 64));
    EXPECT_EQ(a.Kis32.size(), QSize(32, 16));
    EXPECT_DOUBLE_EQ(a.Arany, 50.0);
    // In the picture 32 wide the border between the halves lies at x = 16, so 5 is inside the
    // shape and 25 outside. The mask drops the alpha byte and compares the colour only.
    EXPECT_EQ(a.Kis32.pixel(5, 5) & 0xFFFFFF, 0u);
    EXPECT_EQ(a.Kis32.pixel(25, 5) & 0xFFFFFF, 0xFFFFFFu) << "the transparent area counts as white";
    QImage b;
    // Kep128 holds the picture as BMP file bytes, so decoding it checks both the format and the
    // size.
    ASSERT_TRUE(b.loadFromData(a.Kep128, "BMP"));
    EXPECT_EQ(b.size(), QSize(128, 64));
    const QString kimenet = QStringLiteral(TVX_STANC_PNG_DIR);
    QDir().mkpath(kimenet);
    a.Kis128.save(kimenet + QStringLiteral("/alak128.png"));
    a.Kis32.save(kimenet + QStringLiteral("/alak32.png"));
    // An unknown format is reported by an exception when a shape is loaded, unlike the query for
    // the kind, which returns 0.
    EXPECT_THROW(Alak::AlakKepBetoltes(KepFajl(d, "mm.tif", QByteArray("MM\0*\0\0\0\x08", 8))), Exception);
}

TEST_F(Stancok, AShapeIsStoredWithItsPictureAndADeletedOneLosesItsNameOnTheTools)
{
    QTemporaryDir d;
    QImage k(64, 32, QImage::Format_RGB32);
    k.fill(Qt::white);
    // The painter is a temporary object and ends with this statement, so the drawing is finished
    // before the picture is encoded. The black part is 16 of 64 columns, which gives the 25
    // percent expected below.
    QPainter(&k).fillRect(0, 0, 16, 32, Qt::black);
    const QByteArray png = Kodolas(k, "PNG");
    TDialogScript s;
    s.ExpectForm(L("TUjAlakForm"), [&](TForm* f) {
        auto* e = qobject_cast<TUjAlakForm*>(f);
        // The message is queued inside the handler, because it appears while the shape's form is
        // open. The refused file leaves the form usable, and the next call loads a good one.
        s.Expect(L("Ismeretlen képformátum!"), L("OK"), TDialogScript::Exact);
        EXPECT_FALSE(e->KepBetoltes(KepFajl(d, "mm.tif", QByteArray("MM\0*\0\0\0\x08", 8))));
        EXPECT_TRUE(e->KepBetoltes(KepFajl(d, "alak.png", png)));
        e->Alak->FieldByName(L("nev"))->SetAsString(L("Téglalap"));
        e->btnOk->click();
        return e->ModalResult();
    });
    EXPECT_TRUE(Alak::AlakSzerkesztes(-1));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    // The stored picture is compared in the database with the original bytes sent as hexadecimal
    // text, which yields a single true or false column.
    EXPECT_EQ(R(L("select nev, x, y, arany, x_ins_user, kep = decode('%1', 'hex') from alak where nev = 'Téglalap'")
                    .arg(QString::fromLatin1(png.toHex()))),
              "Téglalap|64|32|25|42|t");
    const int alak = Ertek(L("select kod from alak where nev = 'Téglalap'"));
    // The tool refers to the shape before the deletion, so that the test can show what remains of
    // the link.
    Db().Exec(L("insert into stanca (kod, nev, stanc_tul_kod, sta_alakkod) values (61, 'Alakos', 501, %1)").arg(alak));
    TAlakokForm l;
    ASSERT_TRUE(l.Alakok->Locate(L("kod"), alak));
    s.Expect(L("Valóban törli a kijelölt alakot?"), L("Igen"), TDialogScript::Exact);
    l.TorlesClick();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_FALSE(l.Alakok->Locate(L("kod"), alak));
    // The shape's row stays in the table, marked inactive, with the user who deleted it.
    EXPECT_EQ(R(L("select x_aktiv, x_mod_user from alak where kod = %1").arg(alak)), "f|42");
    TStancForm c;
    c.SelectedStancKod = 61;
    c.FormShowBeallitas();
    EXPECT_EQ(c.Stanc->FieldByName(L("sta_alakkod"))->AsInteger(), alak) << "the tool keeps the code";
    // The code is still on the tool, but the name is looked up among active shapes and comes back
    // empty.
    EXPECT_TRUE(c.Stanc->FieldByName(L("alaknev"))->AsString().isEmpty());
}

TEST_F(Stancok, TheCardOpensOnTheToolsCategoryAndShowsItsData)
{
    Db().Exec(L("insert into stanca (kod, sorszam, nev, stanc_tul_kod, allapot, x, y, partner) values"
                " (41, 'S-41', 'Címke 100x70', 501, 'Aktív', 100, 70, 7), (42, 'S-42', 'Régi doboz', 501, 'Kidobva', 200, 150, 7),"
                " (43, 'M-1', 'Mágnes', 502, 'Új', 50, 50, 8), (44, 'S-44', 'Dobozka', 501, 'Új', 80, 60, 8);"
                "insert into stanc_tul (kod, szerszamkateg_kod, nev, sorrend) values (1, 501, 'Kés', 10);"
                "insert into stanc_ertek (stanc_szerszam_kod, stanc_tul_kod, ertek) values (41, 1, 'Egyenes');"));
    TStancForm f;
    // SelectedStancKod names the tool to open on and has to be set before FormShowBeallitas, which
    // does the work of showing without a visible window. Tool 43 belongs to the second category,
    // so the combo cannot be right by chance on the first one.
    f.SelectedStancKod = 43;
    f.FormShowBeallitas();
    EXPECT_EQ(f.AktKateg(), 502) << "the combo follows the tool";
    EXPECT_EQ(f.AktKod(), 43);
    // Category 501 has three tools: 41, 42 and 44. The box for live tools leaves out 42, which is
    // thrown away.
    f.cmbKategoria->SetEditValue(501);
    f.SetSQL();
    EXPECT_EQ(f.Stanc->RecordCount(), 3);
    f.cbElo->setChecked(true);
    EXPECT_EQ(f.Stanc->RecordCount(), 2) << "only the live tools";
    // The box is cleared again so that the steps after it work on the whole category.
    f.cbElo->setChecked(false);
    f.Stanc->Locate(L("kod"), 41);
    f.AktualisValtozas();
    EXPECT_EQ(f.btnAllapot->text(), L("Aktív"));
    EXPECT_EQ(f.StacTulSQL->RecordCount(), 1);

    // A new tool from a job part takes its sizes.
    TClientDataSet tag;
    // The card reads the part's sizes by field name, so all seven fields are defined although only
    // three get a value. The others stay null, as they would on a part that is not filled in.
    for (const char* m : {"meretx", "merety", "vagotty", "henger", "palya", "palyakoz", "prody"})
        tag.FieldDefs().Add(QString::fromLatin1(m), ftFloat);
    tag.CreateDataSet();
    tag.Append();
    tag.FieldByName(L("meretx"))->SetAsFloat(100);
    tag.FieldByName(L("merety"))->SetAsFloat(70);
    tag.FieldByName(L("henger"))->SetAsFloat(317.5);
    tag.Post();
    f.Ftag = &tag;
    f.taskaszam = L("T-9");
    TDialogScript s;
    // The name is asked for in a small window whose suggestion is "Új szerszám". The typed text
    // replaces it and later serves to find the row.
    s.ExpectForm(L("Tfrm_GetValue"), [](TForm* g) {
        auto* d = qobject_cast<Tfrm_GetValue*>(g);
        EXPECT_EQ(d->e_str->Text(), L("Új szerszám"));
        d->e_str->SetEditingText(L("Új címke"));
        d->b_OK->click();
        return d->ModalResult();
    });
    f.UjSzerszamClick();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    // The part's henger goes into sta_lemezy, the category comes from the combo and the scrapping
    // date lies 730 days ahead, two years of 365 days.
    EXPECT_EQ(R(L("select nev, x, y, sta_lemezy, taskaszam, stanc_tul_kod, allapot, userkod, selejtdatum = current_date + 730"
                  " from stanca where nev = 'Új címke'")),
              "Új címke|100|70|317.5|T-9|501|Új|42|t");
    // Creating the tool writes two log entries and sends message 1001, which has the category as
    // its condition.
    EXPECT_EQ(R(L("select esemeny from stanclog order by id")), "Létrehozva\nÚj szerszám");
    EXPECT_EQ(R(L("select esemeny, feltetel, cim from t_uzenet")), "1001|501|Új címke");

    f.SelectedStancKod = 41;   // showing opens the window on it
    f.resize(1200, 780);
    f.show();
    QApplication::processEvents();
    const QImage kep = f.grab().toImage();
    ASSERT_FALSE(kep.isNull());
    QSet<QRgb> szinek;
    // Every seventh pixel in both directions is enough for a sample. More than three colours means
    // that the card was really painted and is not just an empty area.
    for (int y = 0; y < kep.height(); y += 7)
        for (int x = 0; x < kep.width(); x += 7)
            szinek.insert(kep.pixel(x, y));
    EXPECT_GT(szinek.size(), 3);
    QDir().mkpath(QStringLiteral(TVX_STANC_PNG_DIR));
    EXPECT_TRUE(kep.save(QStringLiteral(TVX_STANC_PNG_DIR "/TStancForm.png")));
    f.hide();
}

TEST_F(Stancok, TheJobBagsAndPartEditorsCallsReachTheToolWindows)
{
    Db().Exec(L("insert into stanca (kod, nev, stanc_tul_kod) values (51, 'A', 501), (52, 'B', 501);"
                "insert into taska (szam, taskaszam, cim, partner) values (9101, 'T-9101', 'Doboz', 7);"
                "insert into munka (kod, taska) values (9101, 9101);"
                "insert into tag (kod, munka) values (9101, 9101), (9102, 9101);"
                "insert into tagstanc (tag, szerszam) values (9101, 51), (9102, 52);"));
    ASSERT_TRUE(ProductionHooks.TaskaStancListaProc);
    TDialogScript s;
    s.ExpectForm(L("TStancListaForm"), [](TForm* f) {
        auto* l = qobject_cast<TStancListaForm*>(f);
        EXPECT_EQ(l->Lista->RecordCount(), 2);
        EXPECT_TRUE(l->SorStilus(9102)) << "the caller's part is highlighted";
        EXPECT_FALSE(l->SorStilus(9101));
        return mrCancel;
    });
    // The arguments are the job bag and the part it was called from. The list shows the tools of
    // both parts, and only the caller's row is highlighted.
    ProductionHooks.TaskaStancListaProc(9101, 9102);
    // Pick mode: "Felvesz" twice gives two links, "OK" a third.
    std::unique_ptr<TTervixQuery> linkek(CreateTervixQuery(nullptr, L("select * from tagstanc where tag = 9102"), true,
                                                           L("kod"), L("tagstanc_kod_seq")));
    // The query selects everything from tagstanc but has to be told which table to write to. With
    // the key field and the sequence given above, rows added by the picker get their codes.
    linkek->SetUpdatingTable(L("tagstanc"));
    linkek->Open();
    s.ExpectForm(L("TStancForm"), [](TForm* f) {
        auto* c = qobject_cast<TStancForm*>(f);
        EXPECT_EQ(c->btnMegsem->text(), L("Bezár"));
        c->Stanc->Locate(L("kod"), 51);
        // Each press stores a link at once and leaves the card open. The result mrOk then adds the
        // current tool once more, so the part ends with its old 52 and three times 51.
        c->btnFelvesz->click();
        c->btnFelvesz->click();
        return mrOk;
    });
    StancKartya::StancFelvetelTaghoz(linkek.get(), 9102, L("T-9101"), L("Doboz"), 7);
    EXPECT_EQ(R(L("select szerszam from tagstanc where tag = 9102 order by kod")), "52\n51\n51\n51");
    // "Módosítás" of a part's link through the card.
    s.ExpectForm(L("TStancForm"), [](TForm* f) {
        auto* c = qobject_cast<TStancForm*>(f);
        EXPECT_EQ(c->taskaszam, L("T-9101"));
        c->Stanc->Locate(L("kod"), 52);
        return mrOk;
    });
    TTagstancForm t;
    t.TagMegnyitas(9101);
    // With true the existing link of part 9101 is changed. The row count stays at one and the tool
    // goes from 51 to 52.
    t.UjModositas(true);
    EXPECT_EQ(R(L("select szerszam from tagstanc where tag = 9101")), "52");
    s.Expect(L("Nincs tag!"), L("OK"), TDialogScript::Exact);
    // A number without parts and a tool that is not programmed each end with a message and open no
    // list.
    StancLista::MunkaTagStancMegjelenites(-7);
    s.Expect(L("A szerszám nincs programozva."), L("OK"), TDialogScript::Exact);
    StancLista::StancProgramban(51);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

// The files/properties group is collapsed at first and loads nothing; once
// expanded it follows the current tool; the filter sets button opens the
// saved sets of the filter group, and OK restores the chosen one.
// The job bags in which a tool, a sketch, a cliché set or an ink was used:
// each list shows the job bag's state by name and carries the shared
// job-bag popup; the programme rows of a tool carry it keyed by job bag.
TEST_F(Stancok, TheJobBagListsOfTheToolsCarryTheJobBagPopup)
{
    // The state may already exist in the database, so the insert updates its name in that case.
    // Job bag 9202 has the neighbouring codes 72 and 82, which would show up in the lists if the
    // filter on the code were missing.
    Db().Exec(L("insert into allapot (kod, nev) values (5, 'Gyártásban') on conflict (kod) do update set nev = excluded.nev;"
                "insert into stanca (kod, nev, stanc_tul_kod) values (61, 'C', 501);"
                "insert into taska (szam, taskaszam, cim, partner, allapot) values (9201, 'T-9201', 'Doboz', 7, 5),"
                " (9202, 'T-9202', 'Más', 8, 5);"
                "insert into munka (kod, taska, pld) values (9201, 9201, 1500), (9202, 9202, 10);"
                "insert into tag (kod, munka, montirvazlatkod, tag_klisesetkod) values (9201, 9201, 71, 81),"
                " (9202, 9202, 72, 82);"
                "insert into tagstanc (tag, szerszam, memo) values (9201, 61, 'Élesítve');"
                "insert into szitatag (tag, partszin_kod, megjegyzes) values (9201, 91, 'Pantone');"));
    QStringList latott;
    // One handler serves all four lists and records title, row count, fields, visible captions and
    // the popup's key fields as a text. If the window is of another kind it gives up early, so the
    // pointer is not used. Each return is converted to TModalResult, since a lambda's returns must
    // have one type.
    const auto lista = [&latott](TForm* w) {
        auto* f = qobject_cast<TTervixSQLFuttatasForm*>(w);
        EXPECT_NE(f, nullptr);
        if (!f)
            return TModalResult(mrCancel);
        TDataSet* d = f->TableView1->DataController()->DataSource()->DataSet();
        auto* menu = f->TableView1->findChild<TTaskaPopupMenu*>();
        EXPECT_NE(menu, nullptr) << f->windowTitle().toStdString();
        QStringList oszlopok;
        for (int i = 0; i < f->TableView1->ColumnCount(); ++i)
            if (f->TableView1->Columns(i)->Visible())
                oszlopok << f->TableView1->Columns(i)->Caption();
        latott << f->windowTitle() + L(": ") + QString::number(d->RecordCount()) + L(" ")
                      + d->FieldByName(L("taskaszam"))->AsString() + L(" ") + d->FieldByName(L("allapotnev"))->AsString()
                      + L(" ") + d->FieldByName(L("megjegyzes"))->AsString() + L(" | ") + oszlopok.join(L(","))
                      + (menu ? L(" | ") + menu->KodMezoNev + L("/") + menu->TaskaszamMezonev : QString());
        return TModalResult(mrCancel);
    };
    TDialogScript s;
    // The handler is queued four times, once for each list called below.
    for (int i = 0; i < 4; ++i)
        s.ExpectForm(L("TTervixSQLFuttatasForm"), lista);
    StancLista::StancTaskak(61);
    StancLista::MontirvazlatTaskak(71);
    StancLista::KlisesetTaskak(81);
    StancLista::FestekTaskak(91);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    // Captions and popup fields are the same for all lists, so they are written once. What differs
    // is the title and the remark, which comes from the tool's link or from the ink's row and is
    // empty for the sketch and the cliché set.
    const QString oszlopok = L("Szám,Partner,Cím,Kelt,Pld,Állapot,Megjegyzés | szam/taskaszam");
    EXPECT_EQ(latott.join(L("\n")).toStdString(),
              (L("Szerszám lista: 1 T-9201 Gyártásban Élesítve | ") + oszlopok + L("\n")
               + L("Montírvázlat: 1 T-9201 Gyártásban  | ") + oszlopok + L("\n")
               + L("Klise garnitúra: 1 T-9201 Gyártásban  | ") + oszlopok + L("\n")
               + L("Festékek: 1 T-9201 Gyártásban Pantone | ") + oszlopok)
                  .toStdString());

    // The tool counts as programmed when a machine of its category has an active item not yet done
    // for a part that uses it. The rows build exactly this chain: category 501, machine 9201, part
    // 9201.
    Db().Exec(L("insert into program (kod, nev) values (9201, 'Stancgép') on conflict do nothing;"
                "insert into stanckateggep (stanckateg, proggep) values (501, 9201);"
                "insert into termel (gep, tag, taska, idopont, x_aktiv, ok, taska_info) values"
                " (9201, 9201, 9201, now(), true, false, 'T-9201 Doboz');"));
    s.ExpectForm(L("TTervixSQLFuttatasForm"), [](TForm* w) {
        auto* f = qobject_cast<TTervixSQLFuttatasForm*>(w);
        auto* menu = f ? f->TableView1->findChild<TTaskaPopupMenu*>() : nullptr;
        EXPECT_NE(menu, nullptr);
        if (menu) {
            // These rows are programme items, so the popup has to take the job bag from the field
            // taska instead of szam.
            EXPECT_EQ(menu->KodMezoNev, L("taska"));
        }
        return TModalResult(mrCancel);
    });
    StancLista::StancProgramban(61);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

TEST_F(Stancok, TheSearchWindowsFilesGroupAndSavedFilterSets)
{
    Db().Exec(L("insert into stanca (kod, nev, stanc_tul_kod, allapot) values (91, 'Első', 501, 'Aktív'),"
                " (92, 'Második', 501, 'Aktív');"
                "insert into stanc_tul (kod, szerszamkateg_kod, nev, sorrend) values (1, 501, 'Kés', 10);"
                "insert into stanc_ertek (stanc_szerszam_kod, stanc_tul_kod, ertek) values (91, 1, 'Egyenes'),"
                " (92, 1, 'Hullám');"
                "insert into fajlok (tipus, kod, file, nev) values ('STN', 92, '/rajz.pdf', 'rajz');"));
    TSTancListForm f;
    f.cbKategoria->setChecked(true);
    f.cmbKategoria->SetEditValue(501);
    f.StartClick();
    ASSERT_EQ(f.Stanc->RecordCount(), 2);
    EXPECT_FALSE(f.gbFajlokTul->isChecked());
    EXPECT_FALSE(f.StacTulSQL->Active()) << "collapsed: nothing loaded";
    // Expanding the group loads the properties and files of the row the list stands on, which is
    // tool 91. It has a property value but no file.
    f.gbFajlokTul->setChecked(true);
    EXPECT_EQ(f.StacTulSQL->FieldByName(L("ertek"))->AsString(), L("Egyenes"));
    EXPECT_EQ(f.Fajlokform->kod, 91);
    EXPECT_TRUE(f.Fajlokform->Fajlok->IsEmpty());
    EXPECT_TRUE(f.Fajlokform->CsakLista) << "the list is read-only";
    // Moving in the list must reload both parts of the group. Tool 92 has another value and one
    // attachment, so data left from the previous tool would be noticed.
    f.Stanc->Locate(L("kod"), 92);
    EXPECT_EQ(f.StacTulSQL->FieldByName(L("ertek"))->AsString(), L("Hullám"));
    EXPECT_EQ(f.Fajlokform->kod, 92);
    EXPECT_EQ(f.Fajlokform->Fajlok->FieldByName(L("nev"))->AsString(), L("rajz"));

    // A saved set with the name filter; the window's fields are changed,
    // then the set is chosen from the dialog.
    using namespace Tervix_Lekerdezes_Parameter_Kezelo;
    auto* szurok = f.findChild<QWidget*>(L("gbSzurok"));
    ASSERT_NE(szurok, nullptr);
    f.cbNev->setChecked(true);
    f.edNev->SetText(L("O'Brien"));
    TIniFile& ini = *TervixLocalAppStore::GlobalLocalAppStore()->LocalIni();
    // The section name is built from the program's path and the window. It has to match the one
    // the dialog builds, because the dialog finds the saved sets by it.
    const QString szekcio = SzekcioNev(QCoreApplication::applicationFilePath(), &f, QString());
    // The set is encoded from what the controls hold at this moment. It must be saved while the
    // name filter is still filled in, before the next lines clear it.
    Mentes(ini, szekcio,
           {TLPK_Keszlet{L("Név"), false, Tervix_Lekerdezes_Parameter_Kezelo::Kodolas(KeresoElemek({TLPK_KeresesParameter{QString(), szurok}}), false,
                                                      QDate::currentDate())}});
    f.cbNev->setChecked(false);
    f.edNev->SetText(QString());
    f.btnSzuroBeallitasok->click();
    // The click returns with the dialog still open as a child of the window, so it is found among
    // the children and needs no scripted answer.
    auto* d = f.findChild<Tfrm_LekerdParamKezeles*>();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->FTeljesSzekcioNev, szekcio);
    ASSERT_EQ(d->cdsParams->RecordCount(), 1);
    d->btnOk->click();
    EXPECT_TRUE(f.cbNev->isChecked());
    EXPECT_EQ(f.edNev->Text(), L("O'Brien"));
    // The set is removed and the file written again, so the local settings are not left with a set
    // from this test.
    ini.EraseSection(szekcio);
    ini.UpdateFile();
}

// The template editor's dictionary combo: its master-list button opens the
// list editor (through the start-up's assignment), which refuses to delete
// a dictionary that a template uses and deletes one that none uses; the
// delete button empties the template's choice.
TEST_F(Stancok, TheTemplateEditorsDictionaryButtons)
{
    // This start-up assigns the list editor that the combo's button calls. The last line of the
    // test takes the assignment back, as it is a global variable.
    KalkSzerkesztoInit::Initialization();
    // Template 71 uses dictionary 601, while 602 is free. The refusal and the successful deletion
    // can both be shown in one window.
    Db().Exec(L("insert into tervixszotar (kod, szuro, nev) values (601, 'szotar', 'Angol'), (602, 'szotar', 'Német');"
                "insert into levelsablon (id, tipus, nev, szotarkod) values (71, 7, 'Sablon', 601);"));
    TDialogScript s;
    s.ExpectForm(L("TLevelSablonForm"), [&s](TForm* f) {
        auto* e = qobject_cast<TLevelSablonForm*>(f);
        EXPECT_EQ(e->cmbSzotar->EditValue().toInt(), 601);
        EXPECT_TRUE(e->cmbSzotar->TorzsGomb());
        EXPECT_TRUE(e->cmbSzotar->TorlesGomb());
        // The list editor opens from within the template editor, so its answer is queued in the
        // outer handler, just before the button that opens it is pressed.
        s.ExpectForm(L("TAModForm"), [&s](TForm* a) {
            auto* m = qobject_cast<TAModForm*>(a);
            EXPECT_EQ(m->FLista->RecordCount(), 2);
            m->FLista->Locate(L("kod"), 601);
            // The refused deletion shows two messages one after the other and asks no question.
            // For 602 the question comes, and its row is marked inactive rather than removed.
            s.Expect(L("A tétel használatban van, nem törölhető!"), L("OK"), TDialogScript::Exact);
            s.Expect(L("Az adott tétel használatban van, ezért nem törölhető!"), L("OK"), TDialogScript::Exact);
            m->TorlesClick();
            m->FLista->Locate(L("kod"), 602);
            s.Expect(L("Valóban törli a kiválasztott sort?"), L("Igen"), TDialogScript::Exact);
            m->TorlesClick();
            return mrCancel;
        });
        // Button 1 opens the master list and button 2 empties the choice.
        e->cmbSzotar->ClickButton(1);
        e->cmbSzotar->ClickButton(2);
        EXPECT_TRUE(e->cmbSzotar->EditValue().isNull()) << "emptied; stored as 0 (no dictionary)";
        e->btnOk->click();
        return e->ModalResult();
    });
    EXPECT_TRUE(LevelSablon::LevelSablonSzerkesztes(71, 7, false));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(R(L("select kod, szotar_x_aktiv from tervixszotar where szuro = 'szotar' order by kod")), "601|t\n602|f");
    // coalesce treats a null and a 0 alike, as both mean that the template has no dictionary.
    EXPECT_EQ(R(L("select coalesce(szotarkod, 0) from levelsablon where id = 71")), "0");
    TervixCimkeCombo::SzotarSzerkesztoProc = nullptr;
}

// The storage place offers the list "stanc"; its button (right 84) offers
// a typed place for the list and stores the edited list.
TEST_F(Stancok, TheStoragePlacePickList)
{
    // The common set-up does not empty listak, so it is done here. The list is one text with a
    // line break after each entry, including the last.
    Db().Exec(L("delete from listak; insert into listak (mezo, lista) values ('stanc.tarolo', E'A polc\\r\\nB polc\\r\\n');"
                "insert into stanca (kod, nev, stanc_tul_kod, allapot, tarolo) values (95, 'Doboz', 501, 'Aktív', 'A polc');"));
    {
        // The block destroys the first card before the rights are changed. The second card is then
        // built under the new rights, and the button's state is compared between two separate
        // windows.
        TervixJogok::FelhasznaloJogai() = {56};
        TStancForm f;
        EXPECT_FALSE(f.cmbTarolo->Button(1)->Enabled()) << "without right 84";
    }
    TervixJogok::FelhasznaloJogai() = {999};
    TStancForm f;
    EXPECT_TRUE(f.cmbTarolo->Button(1)->Enabled());
    EXPECT_EQ(f.cmbTarolo->Items(), (QStringList{L("A polc"), L("B polc")}));
    f.SelectedStancKod = 95;
    f.FormShowBeallitas();
    EXPECT_EQ(f.cmbTarolo->Text(), L("A polc"));
    // The typed text is not on the list yet. That is what brings up the question when the button
    // is pressed.
    f.cmbTarolo->SetEditingText(L("C polc"));
    TDialogScript s;
    s.Expect(L("Felveszi a jelenlegi szöveget a listára?"), L("Igen"), TDialogScript::Exact);
    s.ExpectForm(L("TcxTervixButtonListaForm"), [](TForm* l) {
        // The new place is already at the end when the list window opens. Closing it with OK
        // stores all the lines.
        EXPECT_EQ(static_cast<TcxTervixButtonListaForm*>(l)->Lines(), (QStringList{L("A polc"), L("B polc"), L("C polc")}));
        return mrOk;
    });
    f.cmbTarolo->ClickButton(1);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    // The line break after the last entry is kept, which shows as the closing "|". The typed place
    // also stays in the field.
    EXPECT_EQ(R(L("select replace(lista, E'\\r\\n', '|') from listak where mezo = 'stanc.tarolo'")), "A polc|B polc|C polc|");
    EXPECT_EQ(f.cmbTarolo->Text(), L("C polc"));
}

// Files dropped on the card become attachments of the current tool; a user
// without right 56 has a read-only list and no drop target. As a switchable
// page the card stores a pending edit when switched off and registers the
// drop target again on the first switch on after showing.
TEST_F(Stancok, FilesDroppedOnTheCardAndItsPageSwitching)
{
    Db().Exec(L("insert into stanca (kod, nev, stanc_tul_kod, allapot) values (96, 'Doboz', 501, 'Aktív'),"
                " (97, 'Címke', 501, 'Aktív');"));
    QTemporaryDir d;
    // The tools' attachment root.
    TervixQuery::ExecSQLParams(L("insert into tervixparams (opcionev, ertek) values ('ROOTDIRSTN', :v)"), {L("v")},
                               {d.path()});
    // Options and attachment settings are kept in memory once read. They are released here so that
    // the new root folder takes effect, and again at the end so that it does not stay behind.
    FreeGlobalOpcioTabla();
    fajl_csatolas_funkciok::CsatolasBeallitasokFelszabaditasa();
    const QString rajz = d.filePath(L("rajz.pdf"));
    {
        QFile f(rajz);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("%PDF-1.4");
    }
    // Imitates a drop by handing the file's address straight to the registered handler. Without a
    // holder the expression stops at the null test and gives false, so the same helper serves the
    // case without a drop target.
    const auto ejtes = [&](TStancForm& c) {
        QMimeData m;
        m.setUrls({QUrl::fromLocalFile(rajz)});
        return c.Stancfajlokform->FDNDHolder && c.Stancfajlokform->FDNDHolder->Handler()->Drop(&m, 0, QPoint());
    };
    {
        // Only right 84 is given here. The card opens, but its file list is read-only and there is
        // no handler to accept the drop.
        TervixJogok::FelhasznaloJogai() = {84};
        TStancForm c;
        c.SelectedStancKod = 96;
        c.FormShowBeallitas();
        EXPECT_TRUE(c.Stancfajlokform->CsakLista);
        EXPECT_FALSE(ejtes(c)) << "no drop target without right 56";
    }
    TervixJogok::FelhasznaloJogai() = {999};
    TStancForm c;
    c.SelectedStancKod = 97;
    c.FormShowBeallitas();
    EXPECT_NE(c.pcLapok->currentWidget(), c.tsFajlok) << "dropped while another page shows";
    TDialogScript s;
    // The library window asks what to do with the file. With the first choice the attachment is
    // recorded under the very path it was dropped from.
    s.ExpectForm(L("TFajlKonyvtarForm"), [](TForm* k) {
        static_cast<TFajlKonyvtarForm*>(k)->rgMuvelet->SetItemIndex(0);
        return mrOk;
    });
    EXPECT_TRUE(ejtes(c));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(R(L("select tipus, kod, file from fajlok")), "STN|97|" + rajz.toStdString());
    c.pcLapok->setCurrentWidget(c.tsFajlok);
    EXPECT_EQ(c.Stancfajlokform->Fajlok->RecordCount(), 1);

    // Switching the page off stores the pending edit; the first switch on
    // after showing registers the drop target, later ones leave it.
    c.Stanc->Edit();
    c.Stanc->FieldByName(L("nev"))->SetAsString(L("Címke új"));
    s.Expect(L("Menti a szerszám új adatait?"), L("Igen"), TDialogScript::Exact);
    c.OnSwitchOFF(&c);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(R(L("select nev from stanca where kod = 97")), "Címke új");
    // FormClose gives up the drop target, so a holder found after the next call can only come from
    // OnSwitchON. The same pattern is repeated for each case.
    c.Stancfajlokform->FormClose();
    c.OnSwitchON(&c);
    EXPECT_EQ(c.Stancfajlokform->FDNDHolder, nullptr) << "not shown since the last switch";
    c.show();
    QApplication::processEvents();
    // The target is released again after showing. The first OnSwitchON then registers it, which
    // uses up the permission given by the showing, and the second call leaves the holder null.
    c.Stancfajlokform->FormClose();
    c.OnSwitchON(&c);
    EXPECT_NE(c.Stancfajlokform->FDNDHolder, nullptr);
    c.Stancfajlokform->FormClose();
    c.OnSwitchON(&c);
    EXPECT_EQ(c.Stancfajlokform->FDNDHolder, nullptr) << "only the first switch after showing";
    c.hide();
    Db().Exec(L("delete from tervixparams where opcionev = 'ROOTDIRSTN'"));
    FreeGlobalOpcioTabla();
    fajl_csatolas_funkciok::CsatolasBeallitasokFelszabaditasa();
}

// A double click on a machine adds it to the category once.
TEST_F(Stancok, ADoubleClickAddsAMachineToTheCategory)
{
    // Both tables are emptied so that the grid has exactly two machines and the link table starts
    // without rows.
    Db().Exec(L("delete from stanckateggep; delete from program;"
                "insert into program (kod, nev) values (1, 'Bobst'), (2, 'Heidelberg');"));
    Tfrm_StancTulajdonsagok f;
    f.resize(900, 700);
    f.show();
    QApplication::processEvents();
    // The machine is added to the current category, so this has to be set before the clicks.
    ASSERT_TRUE(f.Kategoriak->Locate(L("kod"), 501));
    // The machines' page.
    for (QWidget* w = f.cxGridGepek; w; w = w->parentWidget())
        if (auto* t = qobject_cast<QTabWidget*>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr))
            t->setCurrentWidget(w);
    QApplication::processEvents();
    auto* racs = f.cxGridGepek->findChild<QAbstractItemView*>();
    ASSERT_NE(racs, nullptr);
    ASSERT_TRUE(racs->isVisible());
    // Index 1 is the second row, "Heidelberg" with code 2. The click goes to the middle of its
    // first cell.
    const QPoint hol = racs->visualRect(racs->model()->index(1, 0)).center();
    // The whole double click is sent twice. The second round would add another link if the
    // existing one were not respected.
    for (int i = 0; i < 2; ++i) {
        // Qt delivers a double click as press, release, double click and release, and the same
        // order is kept here. On a release no button is held any more, so the set of pressed
        // buttons is empty.
        for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                               QEvent::MouseButtonRelease}) {
            QMouseEvent e(t, hol, racs->viewport()->mapToGlobal(hol), Qt::LeftButton,
                          t == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(racs->viewport(), &e);
        }
    }
    EXPECT_EQ(R(L("select stanckateg, proggep from stanckateggep")), "501|2");
    EXPECT_EQ(f.KategGepek->FieldByName(L("nev"))->AsString(), L("Heidelberg"));
    f.hide();
}

}  // namespace

}  // namespace test_stanc
