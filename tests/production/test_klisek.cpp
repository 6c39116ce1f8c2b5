// Cliché sets: the derived values, the set editor's new set in one
// transaction, copies and new versions, deletion, the register's filters,
// the order letter against its golden file and the register as a picture.

#include "communication/letters/tervixlevel.h"
#include "costing/parts/flexotagform.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "partners/partner.h"
#include "platform/core/sysutils.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "platform/db/pgtransaction.h"
#include "platform/editors/editors.h"
#include "platform/gui/dialogs.h"
#include "production/cliches/iccprofil.h"
#include "production/cliches/kliseset.h"
#include "production/cliches/parflxgepek.h"
#include "production/cliches/klisesetimport.h"
#include "production/cliches/ujkliserendeles.h"
#include "production/cliches/ujkliseset.h"
#include "production/productioninit.h"
#include "tests/support/businesssuite.h"
#include "tests/support/golden.h"
#include "ui/guidatamodule.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QSet>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <cmath>
#include "hooks/productionhooks.h"
#include "platform/core/utf8.h"

namespace test_klisek {

namespace {

// Pins the pure calculations, which need no database. The expected figures include the rounding,
// so a change from truncating to ordinary rounding shows up here.
TEST(KliseGeometria, TeethLengthDistortionAndGap)
{
    // One tooth is 3.175 mm, so 96 teeth give 96 x 3.175 = 304.8 mm.
    EXPECT_DOUBLE_EQ(UjKliseSet::KliseHosszFogbol(96), 304.8);
    struct TEset {
        double Hossz;
        int Fog;
    };
    // Whole teeth are counted with a small tolerance: 304.79 / 3.175 = 95.997 still counts as 96,
    // while 304.7 / 3.175 = 95.969 is cut to 95.
    for (const TEset& e : {TEset{304.8, 96}, TEset{304.79, 96}, TEset{304.7, 95}, TEset{3.175, 1}}) {
        SCOPED_TRACE(e.Hossz);
        EXPECT_EQ(UjKliseSet::FogKliseHosszbol(e.Hossz), e.Fog);
    }
    EXPECT_DOUBLE_EQ(UjKliseSet::Felepitmeny(1.7, 0.1), 1.8);
    // Both distortion figures agree with (length - 2 pi x 1.6) / length cut to three decimals:
    // 294.747 / 304.8 = 0.96702 gives 0.967, and -0.053 / 10 = -0.0053 gives -0.005.
    ASSERT_TRUE(UjKliseSet::Torzitas(304.8, 1.7, 0.1));
    EXPECT_DOUBLE_EQ(*UjKliseSet::Torzitas(304.8, 1.7, 0.1), 0.967);
    // below zero the nudge goes the other way before truncating
    EXPECT_DOUBLE_EQ(*UjKliseSet::Torzitas(10, 1.7, 0.1), -0.005);
    // A zero length has no distortion, so the result is empty instead of a division by zero.
    // Callers must test it before dereferencing.
    EXPECT_FALSE(UjKliseSet::Torzitas(0, 1.7, 0.1));
    // The gap is what remains of one repeat after the product: 300 / 3 - 99.5 = 0.5.
    EXPECT_DOUBLE_EQ(*UjKliseSet::Gap(300, 3, 99.5), 0.5);
    EXPECT_DOUBLE_EQ(*UjKliseSet::Gap(304.8, 3, 100), 1.601);
    // With no repeats or no length there is nothing to divide, and the result is empty, not 0.
    EXPECT_FALSE(UjKliseSet::Gap(300, 0, 99.5));
    EXPECT_FALSE(UjKliseSet::Gap(0, 3, 99.5));
    // sizes compared as integers, the ruling as text
    EXPECT_FALSE(UjKliseSet::KliseElter(100.4, 100.0, false));
    // 100.4 and 100.0 both become 100 and count as equal, while 101.0 differs. In text mode "60"
    // and "60 L/cm" differ although they begin with the same number.
    EXPECT_TRUE(UjKliseSet::KliseElter(101.0, 100.0, false));
    EXPECT_TRUE(UjKliseSet::KliseElter(L("60"), L("60 L/cm"), true));
}

// Common ground of the database tests: emptied cliché tables, two partners, one machine type and a
// known user. Tests insert their own sets with small fixed keys and compare rows as text.
class Klisek : public tvxtest::BusinessSuite {
protected:
    void SetUp() override
    {
        // The sequences move to 5000 so that generated keys start at 5001 and cannot meet the
        // fixed keys of the tests. The machine's template text mixes line endings and ends with
        // one, yet must give exactly four clichés.
        Db().Exec(L("delete from kliserendeles; delete from tervixlevel where leveltipus='kliserendeles';"
                    " delete from klise; delete from kliseset; delete from iccprofil; delete from parflxgep;"
                    " delete from autolog; delete from fajlok; delete from nev; delete from partner;"
                    " delete from levelsablon where tipus = 8;"
                    "select setval('klise_klis_kod_seq', 5000); select setval('kliseset_kset_kod_seq', 5000);"
                    "insert into partner (code, company) values (7, 'O''Brien Címke Kft'), (8, 'Béta Nyomda');"
                    "insert into nev (kod, partner, nev, beosztas, email) values (70, 7, 'Kiss Anna', 'beszerző',"
                    " 'anna@obrien.hu');"
                    "insert into parflxgep (pfg_kod, pfg_partner, pfg_nev, pfg_klisevastagsag, pfg_ragvastagsag,"
                    " pfg_sablonklise, pfg_sablonfoto) values (3, -1, 'Gallus EM 280', 1.7, 0.1,"
                    " E'Cyan\\nMagenta\\r\\nYellow\\nFekete\\n', 2);"));
    }
    // An empty or non-numeric result becomes 0, because QString::toInt returns 0 when it cannot
    // convert. Use it for counts and keys that are known to exist.
    static int Ertek(const QString& sql) { return Db().QueryValue(sql).toInt(); }
    // One row per line, fields separated by | and nulls shown as <null>. It returns std::string so
    // that a failed comparison prints readable text.
    static std::string R(const QString& sql)
    {
        return Db().QueryRows(sql).join(QLatin1Char('\n')).toStdString();
    }

    // The scopes are members, so they are set up before SetUp runs and last until the test object
    // is destroyed. 42 is the user number expected in the inserted-by and deleted-by columns.
    tvxtest::TInstallationScope FNyomda{100};
    tvxtest::TUserScope FUser{42, L("Teszt Elek")};
    tvxtest::TKonstansScope FKonstans;
};

// Runs the editor twice with the same input. The cancelled round comes first, while the tables are
// still empty, so its zero counts prove that nothing was left behind.
TEST_F(Klisek, ANewSetWithTemplateClichesIsWrittenOnOkAndLeavesNothingOnCancel)
{
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok);
        // Modal windows are answered from this script, so every answer has to be queued before the
        // call that opens the window.
        TDialogScript s;
        s.ExpectForm(L("TUjKliseSetForm"), [ok](TForm* f) {
            auto* e = qobject_cast<TUjKliseSetForm*>(f);
            TDataSet* d = e->Kliseset;
            d->FieldByName(L("kset_nev"))->SetAsString(L("Joghurt fedél"));
            d->FieldByName(L("kset_geptipus"))->SetAsInteger(3);
            d->FieldByName(L("kset_fog"))->SetAsInteger(96);
            EXPECT_DOUBLE_EQ(d->FieldByName(L("kset_klisey"))->AsFloat(), 304.8) << "the length follows the teeth";
            // Teeth and length follow each other in both directions. Setting 304.7 gives 95 teeth,
            // and that is the value expected in the saved row, not the 96 typed first.
            d->FieldByName(L("kset_klisey"))->SetAsFloat(304.7);
            EXPECT_EQ(d->FieldByName(L("kset_fog"))->AsInteger(), 95) << "and the teeth the length";
            // The template clichés come from the chosen machine type, so the type has to be set
            // before this click.
            e->SablonClick();
            EXPECT_EQ(e->Klisek->RecordCount(), 4);
            return ok ? mrOk : mrCancel;
        });
        int kod = -1;
        // The return value follows the button, and on OK kod receives the key of the new set,
        // which the queries below rely on.
        EXPECT_EQ(UjKliseSet::Uj_Kliseset(kod, 7, nullptr), ok);
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        // The editor works inside a transaction; whichever way it closes, that must be finished by
        // now.
        EXPECT_FALSE(GlobalPgConnection->InTransaction());
        if (!ok) {
            EXPECT_EQ(Ertek(L("select count(*) from klise")), 0) << "cancelling leaves no clichés";
            EXPECT_EQ(Ertek(L("select count(*) from kliseset")), 0);
            EXPECT_EQ(Ertek(L("select count(*) from autolog")), 0);
            continue;
        }
        EXPECT_EQ(R(L("select kset_partner, kset_allapot, kset_fog, kset_x_ins_user from kliseset")), "7|0|95|42");
        // The machine type has a photo count of 2, so the first two clichés of the template carry
        // the photo mark and the others do not.
        EXPECT_EQ(R(L("select klis_nev, klis_fotojeles, klis_klisesetkod = %1 from klise order by klis_kod").arg(kod)),
                  "Cyan|t|t\nMagenta|t|t\nYellow|f|t\nFekete|f|t");
        EXPECT_EQ(R(L("select tipus, kod = %1, allapot, userkod from autolog").arg(kod)), "19|t|0|42");
    }
}

TEST_F(Klisek, DeletingACliche)
{
    // Cliché 21 of set 2 refers to cliché 11, which makes 11 a cliché in use. Nothing refers to
    // 12.
    Db().Exec(L("insert into kliseset (kset_kod, kset_nev) values (1, 'A'), (2, 'B');"
                "insert into klise (klis_kod, klis_klisesetkod, klis_nev) values (11, 1, 'Cyan'), (12, 1, 'Magenta');"
                "insert into klise (klis_kod, klis_klisesetkod, klis_masikset, klis_masikkod) values (21, 2, true, 11);"));
    // Deletion acts on the row the query stands on. The ordering puts 11 first, and the Next below
    // moves to 12.
    std::unique_ptr<TTervixQuery> k(
        CreateTervixQuery(nullptr, L("select * from v_klise where klis_klisesetkod=1 order by klis_kod")));
    k->Open();
    TDialogScript s;
    // For a cliché in use this warning is asked in place of the ordinary question. Answering no
    // must leave the row untouched, which the query at the end confirms for 11.
    s.Expect(L("A klisét másik garnitúránál használja! Valóban törli a klisét?"), L("Nem"), TDialogScript::Exact);
    EXPECT_FALSE(UjKliseSet::KliseTorles(k.get()));
    k->Next();
    s.Expect(L("Valóban töröltnek állítja a kijelölt klisét?"), L("Igen"), TDialogScript::Exact);
    EXPECT_TRUE(UjKliseSet::KliseTorles(k.get()));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    // Deleting only clears the active flag and records the user. The row remains, so references to
    // it can still be resolved.
    EXPECT_EQ(R(L("select klis_kod, klis_x_aktiv, klis_x_del_user from klise where klis_klisesetkod=1 order by 1")),
              "11|t|<null>\n12|f|42");
    // the imported row shows the referenced cliché's values
    EXPECT_EQ(R(L("select nev, masiksetkod from v_klise where klis_kod=21")), "Cyan|1");
}

TEST_F(Klisek, ImportingFromItselfOrNothingAddsNoRow)
{
    Db().Exec(L("insert into kliseset (kset_kod) values (1), (2);"
                "insert into klise (klis_kod, klis_klisesetkod, klis_nev) values (11, 1, 'Cyan'), (12, 1, 'Magenta');"));
    TKlisesetImportForm f;
    // Set 2 is the target and is also typed as the source. The list stays empty and OK disabled,
    // so a set cannot refer to its own clichés.
    f.CelSet = 2;
    f.edSet->SetText(L("2"));
    f.StartClick();
    EXPECT_FALSE(f.btnOk->isEnabled());
    EXPECT_EQ(f.lbKlisek->Count(), 0);
    f.edSet->SetText(L("1"));
    f.StartClick();
    ASSERT_EQ(f.lbKlisek->Count(), 2);
    EXPECT_TRUE(f.btnOk->isEnabled());
    // Only the second line is ticked, so only cliché 12 is brought over, and the return value
    // counts the ticked ones.
    f.lbKlisek->SetChecked(1, true);
    EXPECT_EQ(f.Importalas(), 1);
    // Importing stores a reference to cliché 12 and does not duplicate its data; the target row
    // belongs to set 2 and to the importing user.
    EXPECT_EQ(R(L("select klis_klisesetkod, klis_masikset, klis_masikkod, klis_x_ins_user from klise"
                  " where klis_klisesetkod=2")),
              "2|t|12|42");
}

TEST_F(Klisek, CopyAndNewVersionCarryEveryClicheInOneTransaction)
{
    // Set 1 holds the three kinds a copy has to handle: an active cliché of its own, a deleted
    // one, and one imported from set 2.
    Db().Exec(L("insert into kliseset (kset_kod, kset_nev, kset_allapot, kset_partner) values (1, 'A', 20, 7), (2, 'B', 20, 7);"
                "insert into klise (klis_kod, klis_klisesetkod, klis_nev, klis_x_aktiv) values"
                " (11, 1, 'Cyan', true), (12, 1, 'Régi', false), (21, 2, 'Fekete', true);"
                "insert into klise (klis_kod, klis_klisesetkod, klis_masikset, klis_masikkod) values (13, 1, true, 21);"));
    const int masolat = KliseSet::KlisesetMasolas(1, false);
    ASSERT_GT(masolat, 2);
    // The copy keeps name and customer but starts again in state 0, although the original was in
    // state 20, and it belongs to the user who copies.
    EXPECT_EQ(R(L("select kset_nev, kset_allapot, kset_partner, kset_x_ins_user from kliseset where kset_kod=%1").arg(masolat)),
              "A|0|7|42");
    // In a plain copy the set's own clichés become independent rows with reference 0. The imported
    // one still points to 21 and has no name of its own.
    EXPECT_EQ(R(L("select klis_nev, klis_x_aktiv, klis_masikset, klis_masikkod, klis_x_ins_user from klise"
                  " where klis_klisesetkod=%1 order by klis_kod").arg(masolat)),
              "Cyan|t|f|0|42\nRégi|f|f|0|42\n<null>|t|t|21|42")
        << "a deleted cliché stays deleted in the copy";
    const int verzio = KliseSet::KlisesetMasolas(1, true);
    // References stay one level deep: the new version of 13 points to 21, the cliché that holds
    // the data, and not to 13, which is itself a reference. The deleted 12 is carried over too.
    EXPECT_EQ(R(L("select klis_masikset, klis_masikkod from klise where klis_klisesetkod=%1 order by klis_kod").arg(verzio)),
              "t|11\nt|12\nt|21")
        << "own clichés become references, an imported one is copied unchanged";
    EXPECT_EQ(R(L("select allapot from autolog where tipus=19 order by id")), "0\n0");

    // A failure on the way leaves neither set nor clichés.
    Db().Exec(L("create function tvx_klise_hiba() returns trigger language plpgsql as $$ begin"
                " if new.klis_x_ins_user = 99 then raise exception 'hiba'; end if; return new; end $$;"
                "create trigger tr_klise_hiba before update on klise for each row execute function tvx_klise_hiba();"));
    // The trigger rejects an update of a cliché row made by user 99 only, so the copy breaks off
    // after it has begun writing. The number of sets is taken beforehand, for comparison.
    const int elotte = Ertek(L("select count(*) from kliseset"));
    {
        // Inside this block the copy runs as user 99; afterwards user 42 is in force again and the
        // trigger no longer matters.
        tvxtest::TUserScope hibas{99, L("Hibás")};
        EXPECT_ANY_THROW(KliseSet::KlisesetMasolas(1, false));
    }
    // Other tests use the same tables, and a plain create function fails if the function already
    // exists, so both objects must go.
    Db().Exec(L("drop trigger tr_klise_hiba on klise; drop function tvx_klise_hiba();"));
    EXPECT_FALSE(GlobalPgConnection->InTransaction());
    // The two counts cover both halves of the copy: no extra set and no cliché row left by user
    // 99.
    EXPECT_EQ(Ertek(L("select count(*) from kliseset")), elotte);
    EXPECT_EQ(Ertek(L("select count(*) from klise where klis_x_ins_user = 99")), 0);
}

// Copying opens and closes a transaction of its own. Inside an open one it could not undo its work
// alone, so it throws instead of joining in.
TEST_F(Klisek, ACopyIsItsOwnTransactionAndIsRefusedInsideAnOpenOne)
{
    Db().Exec(L("insert into kliseset (kset_kod, kset_nev, kset_allapot, kset_partner) values (1, 'A', 20, 7);"
                "insert into klise (klis_kod, klis_klisesetkod, klis_nev, klis_x_aktiv) values (11, 1, 'Cyan', true);"));
    {
        TPgTransaction kulso(GlobalPgConnection);
        EXPECT_ANY_THROW(KliseSet::KlisesetMasolas(1, false));
        EXPECT_TRUE(kulso.Current()) << "the caller's transaction is left to the caller";
    }
    // The refused call wrote nothing: only the inserted set is there once the outer transaction
    // has ended.
    EXPECT_EQ(Ertek(L("select count(*) from kliseset")), 1);
    EXPECT_GT(KliseSet::KlisesetMasolas(1, false), 1) << "alone it copies";
}

TEST_F(Klisek, DeletingASetAsksTwiceAndTheFirstQuestionIsStrongerWhenItsClichesAreUsed)
{
    // Set 1 owns a cliché that set 2 refers to. Set 2 merely uses someone else's cliché, and
    // nobody refers to its own.
    Db().Exec(L("insert into kliseset (kset_kod, kset_allapot) values (1, 20), (2, 20);"
                "insert into klise (klis_kod, klis_klisesetkod, klis_nev) values (11, 1, 'Cyan');"
                "insert into klise (klis_kod, klis_klisesetkod, klis_masikset, klis_masikkod) values (21, 2, true, 11);"));
    TDialogScript s;
    s.Expect(L("A másik garnitúra használja a klisét! Valóban törli a garnitúrát?"), L("Igen"), TDialogScript::Exact);
    // The second question is the same for every set, and a no here still stops the deletion, even
    // after a yes to the first.
    s.Expect(L("Valóban törli a klisé garnitúrát?"), L("Nem"), TDialogScript::Exact);
    EXPECT_FALSE(KliseSet::KlisesetTorles(1));
    EXPECT_EQ(R(L("select kset_x_aktiv, kset_allapot from kliseset where kset_kod=1")), "t|20");
    // Set 2 gets the milder first question, because referring to another set does not count as
    // being used.
    s.Expect(L("Valóban töröltnek állítja a kijelölt garnitúrát?"), L("Igen"), TDialogScript::Exact);
    s.Expect(L("Valóban törli a klisé garnitúrát?"), L("Igen"), TDialogScript::Exact);
    EXPECT_TRUE(KliseSet::KlisesetTorles(2));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    // A deleted set is kept as an inactive row in state 99 with the deleting user's number.
    EXPECT_EQ(R(L("select kset_x_aktiv, kset_allapot, kset_x_del_user from kliseset where kset_kod=2")), "f|99|42");
    // One log row, for set 2. The deletion abandoned halfway through the questions for set 1 is
    // not logged.
    EXPECT_EQ(R(L("select tipus, kod, allapot from autolog")), "19|2|99");
}

TEST_F(Klisek, TheListFiltersBindTheirValues)
{
    // Set 4 is inactive and must not appear under any filter. Sets 1 and 5 are flagged active but
    // stand in states 0 and 95, which separates the state filter from the flag.
    Db().Exec(L("insert into kliseset (kset_kod, kset_allapot, kset_partner, kset_geptipus, kset_grafikaszam, kset_x_aktiv)"
                " values (1, 0, 7, 3, 'G''1', true), (2, 20, 7, 3, 'G''1', true), (3, 20, 8, 0, 'G2', true),"
                " (4, 99, 7, 3, 'G''1', false), (5, 95, 7, 3, 'G''1', true);"
                "insert into klise (klis_klisesetkod, klis_nev, klis_x_aktiv) values (2, 'a', true), (2, 'b', true),"
                " (2, 'c', false);"));
    struct TEset {
        const char* Nev;
        KliseSet::TSzurok Sz;
        const char* Kodok;
    };
    KliseSet::TSzurok aktiv, partner, gep, grafika;
    // This tick goes by state: of the four listed sets only 2 and 3, both in state 20, remain.
    aktiv.CsakAktiv = true;
    partner.Megrendelo = true;
    partner.Partner = 7;
    gep.Geptipus = true;
    gep.GeptipusKod = 3;
    gep.Partner = 8;   // not ticked: not applied
    grafika.Grafika = true;
    // The apostrophe would end a string literal if the value were pasted into the SQL. Finding 1,
    // 2 and 5 shows that it travels as a parameter.
    grafika.Grafikaszam = L("G'1");
    for (const TEset& e : {TEset{"nincs", {}, "1\n2\n3\n5"}, TEset{"aktiv", aktiv, "2\n3"},
                           TEset{"partner", partner, "1\n2\n5"}, TEset{"gep", gep, "1\n2\n5"},
                           TEset{"grafika", grafika, "1\n2\n5"}}) {
        SCOPED_TRACE(e.Nev);
        QStringList n;
        QVariantList v;
        // ListaSQL returns the text and fills two parallel lists: n[i] is the parameter name and
        // v[i] its value. They have to be bound before Open.
        std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, KliseSet::ListaSQL(e.Sz, n, v)));
        for (int i = 0; i < n.size(); ++i)
            q->ParamByName(n[i])->SetValue(v[i]);
        q->Open();
        QStringList kodok;
        for (q->First(); !q->Eof(); q->Next())
            kodok << q->FieldByName(L("kset_kod"))->AsString();
        EXPECT_EQ(kodok.join(L("\n")).toStdString(), e.Kodok);
    }
    QStringList n;
    QVariantList v;
    // Without filters the text has no parameters and can stand as a subquery. Set 2 has three
    // clichés, one of them deleted, so the count is 2.
    EXPECT_EQ(R(L("select db, kepszam from (%1) l where kset_kod = 2").arg(KliseSet::ListaSQL({}, n, v))), "2|0")
        << "active clichés only";
}

// The order letter: partner 7's contact, template 80, a set in state 0 with
// two clichés (one photo-marked) and two files, two of the ticks.
class KliseRendeles : public Klisek {
protected:
    void SetUp() override
    {
        // The base must run first: it deletes the letter templates of type 8 and all sets, and
        // would take the rows inserted below with it.
        Klisek::SetUp();
        // The ampersand and angle brackets in the names test the escaping in the letter. The third
        // cliché is switched off at once and must not appear in any count or list.
        Db().Exec(L("insert into levelsablon (id, tipus, nev, default_, szotarkod, szotar, datum, megszolitas, udv,"
                    " levstart, levend, levmemo) values (80, 8, 'Klisé', true, 0, E'Megrendelés=MEGRENDELÉS\\nDátum=yyyy.mm.dd.',"
                    " 'yyyy.mm.dd.', 'Kedves {név}!', 'Üdvözlettel:', '<P>Kérjük az alábbi klisék elkészítését.</P>',"
                    " '<P>Köszönjük.</P>', '<P>Sürgős.</P>');"
                    "insert into iccprofil (icc_kod, icc_nev, icc_gepkod) values (5, 'Fólia <fehér>', 3);"
                    "insert into kliseset (kset_kod, kset_nev, kset_partner, kset_geptipus, kset_icckod, kset_allapot,"
                    " kset_klisex, kset_klisey, kset_fog, kset_x, kset_y, kset_palya, kset_palyakoz, kset_prod,"
                    " kset_racs, kset_memo, kset_templatenev) values (31, 'Joghurt & fedél', 7, 3, 5, 0, 330, 304.8,"
                    " 96, 99.5, 100, 3, 2.5, 3, '60 L/cm', 'Fehér alnyomat', 'T-96');"
                    "insert into klise (klis_klisesetkod, klis_nev, klis_fotojeles) values (31, 'Cyan', true),"
                    " (31, 'Magenta', false), (31, 'Törölt', false);"
                    "update klise set klis_x_aktiv = false where klis_nev = 'Törölt';"
                    "insert into fajlok (kod, tipus, nev, file) values (31, 'KSET', 'a', 'terv.pdf'),"
                    " (31, 'KSET', 'b', 'szinek.pdf');"));
        TervixCommonTools::Nyomda.nev = L("Teszt Nyomda");
        TervixCommonTools::Nyomda.Varos = L("Szeged");
    }
};

// Follows a letter through its whole course: choice of the contact, the letter window, the
// registering question, then the e-mail composer. The script queues the windows in the order in
// which they open.
TEST_F(KliseRendeles, ANewLetterIsRegisteredStoredAndMovesTheSetToOrdered)
{
    TDialogScript s;
    s.ExpectForm(L("TPartnerForm"), [](TForm* f) {
        auto* p = qobject_cast<TPartnerForm*>(f);
        p->PartnerLista->Locate(L("code"), 7);
        p->Nev->First();
        p->BitBtn1Click();
        return p->ModalResult();
    });
    QString html;
    s.ExpectForm(L("TUjKliseRendelesForm"), [&](TForm* f) {
        auto* r = qobject_cast<TUjKliseRendelesForm*>(f);
        TDataSet* l = r->Level;
        // The {név} placeholder of the template is replaced by the name of the chosen contact.
        EXPECT_EQ(l->FieldByName(L("megszolitas"))->AsString(), L("Kedves Kiss Anna!"));
        EXPECT_EQ(l->FieldByName(L("email"))->AsString(), L("anna@obrien.hu"));
        EXPECT_EQ(l->FieldByName(L("targy"))->AsString(), L("Megrendelés")) << "the label text capitalised";
        EXPECT_EQ(l->FieldByName(L("cim"))->AsString(), L("31. Joghurt & fedél"));
        // The remark of the set comes first and the closing memo of the template follows it.
        EXPECT_EQ(l->FieldByName(L("memo"))->AsString(), L("Fehér alnyomat<P>Sürgős.</P>"));
        l->Edit();
        l->FieldByName(L("hatarido"))->SetAsDateTime(EncodeDate(2026, 12, 24) + EncodeTime(14, 30, 0, 0));
        // Only two of the ticks are set. The third flag is expected as f in the saved row, so
        // mixed-up columns would be noticed.
        l->FieldByName(L("proof"))->SetAsBoolean(true);
        l->FieldByName(L("vonalkod"))->SetAsBoolean(true);
        l->Post();
        EXPECT_EQ(r->lbFajlok->Count(), 2);
        r->lbFajlok->SetChecked(0, true);
        r->lbFajlok->SetChecked(1, true);
        r->btnOk->click();
        // The text is taken while the window still exists. It is compared later with what can be
        // rebuilt from the stored rows.
        html = r->FTervixLevel->Text();
        return r->ModalResult();
    });
    s.Expect(L("Valóban iktatja a levelet?"), L("Igen"), TDialogScript::Exact);
    QString targy;
    // The letter is already registered when the composer opens, so closing it without sending does
    // not undo the order.
    s.ExpectForm(L("TTervixEmailForm"), TDialogScript::CloseBox);
    EXPECT_TRUE(UjKliseRendeles::Kliserendeles_Uj_Level(31, nullptr));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    // The file names are stored in one field with a carriage return between them; the query turns
    // it into | for comparison.
    EXPECT_EQ(R(L("select klrend_klisesetkod, klrend_partner, klrend_nev, klrend_sablonkod, klrend_targy, klrend_cim,"
                  " klrend_email, klrend_poof, klrend_vonalkod, klrend_softpoof, replace(klrend_mellekletek, E'\\r', '|'),"
                  " klrend_x_ins_user from kliserendeles")),
              "31|7|70|80|Megrendelés|31. Joghurt & fedél|anna@obrien.hu|t|t|f|terv.pdf|szinek.pdf|42");
    EXPECT_EQ(R(L("select kset_allapot from kliseset where kset_kod=31")), "10")
        << "the set is ordered although the composer was closed";
    EXPECT_EQ(R(L("select tipus, kod, allapot from autolog")), "19|31|10");
    // The derived lines can be checked by hand: gap 304.8 / 3 - 100 = 1.60 and image count 3 x 3 =
    // 9. Two clichés are counted without the deleted one, and markup characters are stored
    // escaped.
    EXPECT_EQ(R(L("select cimke || '=' || adat from tervixlevel where sortipus='adatsor' order by kod")),
              "Gép típus=Gallus EM 280\nSzínprofil=Fólia &lt;fehér&gt;\nTermék méret keresztbe=99,5 mm\n"
              "Termék méret futási irányba=100 mm\nKlisé méret=330x304,8 mm\nFogszám (Z)=96\nPályaszám=3\n"
              "Pályaköz=2,5 mm\nProd. Y=3\nGap=1,60 mm\nKépszám=9\nRács=60 L/cm\nKlisék száma=2\n"
              "Megnevezés=Cyan, Magenta\nFotójel=Cyan\nTemplate=T-96");
    // The letter as stored is the one built; today's date is the only moving part.
    EXPECT_EQ(TervixLevel::HTMLLevelSzoveg(L("kliserendeles"), Ertek(L("select klrend_kod from kliserendeles"))), html);
    // This changes html itself, so it must come after the comparison with the stored letter. With
    // the date replaced, the golden file stays valid on any day.
    html.replace(FormatDateTime(L("yyyy.mm.dd."), Date()), L("{ma}"));
    tvxtest::ExpectGolden(L("tests/production/golden/kliserendeles.html"), html.toUtf8());

    // A copy keeps the ticks and the stored parameters; the set stays in state 10.
    s.ExpectForm(L("TUjKliseRendelesForm"), [&](TForm* f) {
        auto* r = qobject_cast<TUjKliseRendelesForm*>(f);
        EXPECT_TRUE(r->Level->FieldByName(L("proof"))->AsBoolean());
        EXPECT_TRUE(r->Level->FieldByName(L("vonalkod"))->AsBoolean());
        EXPECT_FALSE(r->Level->FieldByName(L("arajanlat"))->AsBoolean());
        // The same sixteen lines as in the first letter, now loaded from its stored rows.
        EXPECT_EQ(r->Parameterek->RecordCount(), 16);
        // Stored as &lt;fehér&gt; but shown as plain text, so registering the copy does not escape
        // it a second time.
        EXPECT_TRUE(r->Parameterek->Locate(L("adat"), L("Fólia <fehér>"))) << "the stored value as text";
        r->btnOk->click();
        return r->ModalResult();
    });
    s.Expect(L("Valóban iktatja a levelet?"), L("Igen"), TDialogScript::Exact);
    s.ExpectForm(L("TTervixEmailForm"), TDialogScript::CloseBox);
    // The lowest key is the letter made above. No contact window is queued, because a copy takes
    // the recipient from the original.
    EXPECT_TRUE(UjKliseRendeles::Kliserendeles_Masolas(Ertek(L("select min(klrend_kod) from kliserendeles")), nullptr));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(R(L("select klrend_poof, klrend_vonalkod, klrend_mellekletek is null or klrend_mellekletek = ''"
                  " from kliserendeles order by klrend_kod desc limit 1")),
              "t|t|t")
        << "no file ticked: no attachments";
    // The set already stood in state 10, so the second letter changes no state and adds nothing to
    // the log.
    EXPECT_EQ(R(L("select count(*) from autolog")), "1");
}

TEST_F(KliseRendeles, ASetWithoutOptionalDataHasAShortParameterListAndMissingSetsStop)
{
    // Clears the optional values, some with zero, some with an empty text, one with null; each of
    // these counts as not given.
    Db().Exec(L("update kliseset set kset_geptipus=0, kset_icckod=0, kset_racs='', kset_templatenev=null, kset_prod=0,"
                " kset_fog=0 where kset_kod=31; update klise set klis_fotojeles=false;"));
    TUjKliseRendelesForm f;
    TDialogScript s;
    s.ExpectForm(L("TPartnerForm"), [](TForm* p) {
        auto* pf = qobject_cast<TPartnerForm*>(p);
        pf->PartnerLista->Locate(L("code"), 7);
        pf->Nev->First();
        pf->BitBtn1Click();
        return pf->ModalResult();
    });
    // Builds the letter without showing or registering it, which is enough to inspect its
    // parameter list.
    ASSERT_TRUE(f.CreateLevel(31));
    QStringList cimkek;
    for (f.Parameterek->First(); !f.Parameterek->Eof(); f.Parameterek->Next())
        cimkek << f.Parameterek->FieldByName(L("cimke"))->AsString();
    // Seven of the sixteen lines are gone: machine, profile, teeth, gap, ruling, photo mark and
    // template. Prod. Y and Képszám remain even though the repeat count is 0.
    EXPECT_EQ(cimkek.join(L("|")).toStdString(), "Termék méret keresztbe|Termék méret futási irányba|Klisé méret|"
                                                 "Pályaszám|Pályaköz|Prod. Y|Képszám|Klisék száma|Megnevezés");
    s.Expect(L("Ismeretlen szerszám!"), L("OK"), TDialogScript::Exact);
    // An unknown set stops with a message before any contact window opens, and an unknown letter
    // likewise below.
    EXPECT_FALSE(UjKliseRendeles::Kliserendeles_Uj_Level(999, nullptr));
    s.Expect(L("A megrendelés nem található!"), L("OK"), TDialogScript::Exact);
    EXPECT_FALSE(UjKliseRendeles::Kliserendeles_Masolas(999, nullptr));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

TEST_F(KliseRendeles, TheOrderTabDeletesALetterAndRefusesOneWithoutStoredRows)
{
    // The order has a header row but none of the stored letter lines, so it can be deleted but not
    // displayed.
    Db().Exec(L("insert into kliserendeles (klrend_kod, klrend_klisesetkod, klrend_targy) values (5, 31, 'Megrendelés')"));
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
        nullptr, L("select * from kliserendeles where klrend_klisesetkod=31 order by klrend_kod"), true,
        L("klrend_kod")));
    q->Open();
    TDialogScript s;
    s.Expect(L("Valóban töröltre állítja a rendelést?"), L("Igen"), TDialogScript::Exact);
    EXPECT_TRUE(UjKliseRendeles::RendelesTorles(q.get()));
    // No answer is queued for this call, so it has to return without asking.
    EXPECT_FALSE(UjKliseRendeles::RendelesTorles(q.get())) << "a deleted letter is not deleted again";
    s.Expect(L("A levél nem található!"), L("OK"), TDialogScript::Exact);
    // The missing lines are reported with a message, and no empty letter window opens.
    UjKliseRendeles::LevelMegnezes(q.get(), true);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(R(L("select klrend_x_aktiv, klrend_x_del_user, klrend_x_del_date is not null from kliserendeles")),
              "f|42|t");
}

TEST_F(KliseRendeles, TheRegisterAsAPicture)
{
    // A second set with a different customer and state gives the register two differing rows to
    // draw.
    Db().Exec(L("update kliseset set kset_allapot = 20 where kset_kod = 31;"
                "insert into kliseset (kset_kod, kset_nev, kset_partner, kset_allapot, kset_azonosito, kset_tarolasihely)"
                " values (32, 'Sajt címke', 8, 10, 'SC-1', 'B polc');"));
    TKliseSetForm f;
    f.StartClick();
    ASSERT_EQ(f.KliseSet->RecordCount(), 2);
    f.pcLapok->setCurrentIndex(3);
    // Only set 31 has clichés, so the 2 also shows that the register stands on that set.
    EXPECT_EQ(f.Klisek->RecordCount(), 2) << "a deleted cliché is not listed";
    f.resize(1100, 760);
    f.show();
    // Lets Qt carry out layout and painting, so that the picture shows the finished window.
    QApplication::processEvents();
    const QImage kep = f.grab().toImage();
    ASSERT_FALSE(kep.isNull());
    // Looks at every seventh pixel in both directions, which is quick and still enough to tell a
    // drawn window from a blank one with its one or two colours.
    QSet<QRgb> szinek;
    for (int y = 0; y < kep.height(); y += 7)
        for (int x = 0; x < kep.width(); x += 7)
            szinek.insert(kep.pixel(x, y));
    EXPECT_GT(szinek.size(), 3);
    // QImage::save does not create directories, so the target must exist first.
    QDir().mkpath(QStringLiteral(TVX_KLISE_PNG_DIR));
    EXPECT_TRUE(kep.save(QStringLiteral(TVX_KLISE_PNG_DIR "/TKliseSetForm.png")));
    f.hide();
}

TEST_F(Klisek, TheMachineTypesAndProfilesMastersAddAndDeleteRows)
{
    // Connects the production windows to their hooks.
    ProductionInit::Initialization();
    TDialogScript s;
    s.ExpectForm(L("TParflxGepekForm"), [](TForm* f) {
        auto* g = qobject_cast<TParflxGepekForm*>(f);
        EXPECT_EQ(g->Torzs->RecordCount(), 1) << "the shop's own types only";
        // A new machine type arrives with a default name and the shop's own partner code -1; only
        // the thickness is entered here.
        g->UjClick();
        g->Torzs->FieldByName(L("pfg_ragvastagsag"))->SetAsFloat(0.1);
        return mrCancel;   // closing posts the new row
    });
    s.ExpectForm(L("TICCProfilForm"), [](TForm* f) {
        auto* p = qobject_cast<TICCProfilForm*>(f);
        p->UjClick();
        // The first profile is posted with its default name and the second gets its own. First
        // then returns to the unnamed one, which is the one deleted.
        p->Torzs->Post();
        p->UjClick();
        p->Torzs->FieldByName(L("icc_nev"))->SetAsString(L("Fólia"));
        p->Torzs->Post();
        p->Torzs->First();
        p->TorlesClick();
        EXPECT_EQ(p->Torzs->RecordCount(), 1);
        return mrCancel;
    });
    // This question appears while the profile window is open, so it is queued after that window.
    s.Expect(L("Valóban töröltnek állítja a kijelölt színprofilt?"), L("Igen"), TDialogScript::Exact);
    TUjKliseSetForm e;
    ASSERT_TRUE(e.btnGepTorzs->isEnabled());
    e.btnGepTorzs->click();
    e.btnProfilTorzs->click();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(R(L("select pfg_nev, pfg_partner, pfg_ragvastagsag from parflxgep where pfg_kod <> 3")), "Új gép|-1|0.100");
    // The deleted profile is still in the table, only inactive; its window had already stopped
    // listing it.
    EXPECT_EQ(R(L("select icc_nev, icc_x_aktiv, icc_kelt = current_date from iccprofil order by icc_kod")),
              "Új gép|f|t\nFólia|t|t");
    EXPECT_EQ(e.Gepek->RecordCount(), 2) << "the editor's list reopened";
}

TEST_F(Klisek, ThePickerListsTheCustomersSetsAndTheEditorAsksAboutAProfileOfAnotherMachine)
{
    // The picker finds the customer through work 7701 and its order, partner 7, so sets 1 and 3
    // qualify and 2 does not. SetUp does not clear these two tables, hence on conflict do nothing.
    Db().Exec(L("insert into taska (szam, taskaszam, partner) values (7701, 'T-7701', 7) on conflict do nothing;"
                "insert into munka (kod, taska, ajanlat) values (7701, 7701, -1) on conflict do nothing;"
                "insert into kliseset (kset_kod, kset_partner, kset_nev) values (1, 7, 'Egy'), (2, 8, 'Más'), (3, 7, 'Három');"
                "insert into iccprofil (icc_kod, icc_nev, icc_gepkod) values (5, 'Profil', 4);"));
    TDialogScript s;
    s.ExpectForm(L("TKliseSetForm"), [](TForm* f) {
        auto* r = qobject_cast<TKliseSetForm*>(f);
        EXPECT_EQ(r->KliseSet->RecordCount(), 2) << "the customer's sets";
        EXPECT_EQ(r->AktKod(), 3) << "on the given set";
        EXPECT_FALSE(r->btnBezaras->isVisible());
        // Moves away from the preselected set 3, so that the returned 1 can only come from the row
        // chosen in the window.
        r->KliseSet->First();
        return mrOk;
    });
    std::unique_ptr<TTervixQuery> tag(CreateTervixQuery(nullptr, L("select 7701 as munka")));
    tag->Open();
    int kod = 3;
    // kod works in both directions: it names the set to stand on and receives the chosen one.
    EXPECT_TRUE(KliseSet::Kliseset_Valasztas(kod, tag.get()));
    EXPECT_EQ(kod, 1);

    TUjKliseSetForm e;
    e.Kliseset->ParamByName(L("kod"))->SetAsInteger(1);
    e.Kliseset->Open();
    e.Kliseset->Edit();
    // The set is for machine 3, while profile 5 belongs to machine 4, so closing has to ask first.
    // A no keeps the window open, hence false.
    e.Kliseset->FieldByName(L("kset_geptipus"))->SetAsInteger(3);
    e.Kliseset->FieldByName(L("kset_icckod"))->SetAsInteger(5);
    s.Expect(L("A garnitúra és a színprofil gép típusa különbözik! Bezárja az ablakot?"), L("Nem"), TDialogScript::Exact);
    EXPECT_FALSE(e.BezarasEllenorzes());
    // With both on machine 4 there is nothing to ask, and the check passes without a dialog.
    e.Kliseset->FieldByName(L("kset_geptipus"))->SetAsInteger(4);
    EXPECT_TRUE(e.BezarasEllenorzes());
    // Drops the unposted changes, which served only the check.
    e.Kliseset->Cancel();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

TEST_F(Klisek, TheFlexoPartEditorsCallsReachTheSetWindows)
{
    ProductionInit::Initialization();
    // The part editor reaches these windows only through hooks. ASSERT ends the test here if one
    // is unset, before it is called.
    ASSERT_TRUE(ProductionHooks.KlisesetMegtekintesProc && ProductionHooks.UjKlisesetProc && ProductionHooks.KlisesetValasztasProc);
    TDialogScript s;
    s.Expect(L("A garnitúra nem található!"), L("OK"), TDialogScript::Exact);
    ProductionHooks.KlisesetMegtekintesProc(999);
    Db().Exec(L("insert into kliseset (kset_kod, kset_nev) values (1, 'A')"));
    s.ExpectForm(L("TUjKliseSetForm"), [](TForm* f) {
        auto* e = qobject_cast<TUjKliseSetForm*>(f);
        EXPECT_TRUE(e->Kliseset->ReadOnly()) << "without right 2024 the set is only shown";
        // isHidden reports a button hidden explicitly, whether or not its window is on screen,
        // which isVisible would not distinguish.
        EXPECT_TRUE(e->btnUjKlise->isHidden());
        EXPECT_TRUE(e->btnMegsem->isHidden());
        EXPECT_TRUE(e->btnGepTorzs->isHidden());
        return mrOk;
    });
    ProductionHooks.KlisesetMegtekintesProc(1);
    // Presses the cancel button of the new-set window, so the hook must return false.
    s.ExpectForm(L("TUjKliseSetForm"), QStringLiteral("btnMegsem"));
    int kod = -1;
    EXPECT_FALSE(ProductionHooks.UjKlisesetProc(kod, 8, nullptr));
    // a part of a work without a customer: no picker at all
    TClientDataSet tag;
    // An in-memory dataset stands in for the part. Its fields must be defined before
    // CreateDataSet, and the row must be posted before it is used.
    tag.FieldDefs().Add(L("munka"), ftInteger);
    tag.CreateDataSet();
    tag.Append();
    tag.FieldByName(L("munka"))->SetAsInteger(-5);
    tag.Post();
    // Work -5 leads to no customer. No window is queued, so the call has to return false by
    // itself.
    EXPECT_FALSE(ProductionHooks.KlisesetValasztasProc(kod, &tag));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

}  // namespace

}  // namespace test_klisek
