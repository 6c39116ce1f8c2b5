// Ink colours: the Pantone look-up over a table text (case, the first word,
// the coated form) and the program's own table; the colour master on the
// test server with shared and partner colours, logical deletion, the kind
// switch, the picker's answer and a failed delete reported.
#include "costing/editor/partszin.h"
#include "costing/editor/szinek.h"

#include "framework/tervixquery.h"
#include "platform/db/fields.h"
#include "platform/gui/dialogs.h"
#include "tests/support/businesssuite.h"
#include "tests/support/globalscopes.h"
#include "platform/editors/editors.h"
#include "ui/mtetel.h"

#include <QCheckBox>

#include <gtest/gtest.h>

namespace test_partszin {

namespace {

// Checks the ink colour code on two levels: the Pantone look-up on a small table text, and the
// colour forms against the test database. The form tests share a fixture that loads one shared
// colour and the colours of two partners, then drive the click handlers directly while a dialog
// script, set up beforehand, answers the modal windows. Results are read back with SQL, so what
// was stored is checked as well as what the form displays. The form tests depend on the current
// row of qSzin, because the handlers act on it.
TEST(PantoneTabla, LookUpByCodeFirstWordOrCoatedForm)
{
    Partszin::TPantoneTabla t;
    // Eight lines go in and six rows stay: the line without a TAB has no code column, and "100 c"
    // repeats "100 C" once case is ignored.
    t.Betoltes(QStringLiteral("C\t0\t255\t255\r\n"
                              "Proba Blue C\t1\t2\t3\r\n"
                              "100 C\t10\t20\t30\r\n"
                              "100 U\t11\t21\t31\r\n"
                              "sor tabulátor nélkül\r\n"
                              "100 c\t99\t99\t99\r\n"
                              "Hibás\tx\t5\t1.5\r\n"
                              "200\t255\t16\t1"));
    EXPECT_EQ(t.Count(), 6) << "the line without a TAB and the duplicate code skipped";
    struct Eset { const char* kod; const char* talalat; };
    // "100" matches no code itself and gets "100 C", not "100 U", so the coated form wins. "200 U"
    // has neither its own row nor a coated one and falls back to its first word, "200".
    for (const Eset& e : {Eset{"100 c", "100 C"}, Eset{"100", "100 C"}, Eset{"200 U", "200"},
                          Eset{"proba blue", "Proba Blue C"}, Eset{"C", "C"}})
        EXPECT_EQ(t.Szinkereses(QString::fromUtf8(e.kod)) ? t.Szinkereses(QString::fromUtf8(e.kod))->code : QString(),
                  QString::fromUtf8(e.talalat))
            << e.kod;
    EXPECT_EQ(t.Szinkereses(QStringLiteral("186")), nullptr);
    // The first word is tried here too, but no "999" exists, so the result is a null pointer that
    // callers must check.
    EXPECT_EQ(t.Szinkereses(QStringLiteral("999 U")), nullptr);
    const Partszin::TPantoneSor* h = t.Keres(QStringLiteral("Hibás"));
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->r, 0) << "a number that is not an integer reads as 0";
    EXPECT_EQ(h->b, 0);
    const Partszin::TPantoneSor* k = t.Keres(QStringLiteral("200"));
    // Red sits in the lowest byte: 255 + 4096 + 65536 = 69887. The web form has the opposite
    // order, with red first, each part as two hex digits: FF, 10, 01.
    EXPECT_EQ(k->color, 255 + 16 * 256 + 1 * 65536);
    EXPECT_EQ(k->web, QStringLiteral("#FF1001"));

    // The program's table holds the process colours.
    int szin = 0;
    EXPECT_TRUE(Partszin::PantoneSzin(QStringLiteral("c"), szin));
    EXPECT_EQ(szin, 255 * 256 + 255 * 65536);
    EXPECT_FALSE(Partszin::PantoneSzin(QStringLiteral("186"), szin));
    // The previous call left a real colour in szin, so this shows that a miss overwrites the
    // output argument instead of leaving it alone.
    EXPECT_EQ(szin, 0x1FFFFFFF);
}

// Every test starts as user 950 at installation 7 with three known colours; the 950 reappears in
// the checks of the x_ins_user and x_mod_user columns.
class PartszinTorzs : public tvxtest::BusinessSuite {
protected:
    tvxtest::TInstallationScope FNyomda{7};
    tvxtest::TUserScope FUser{950, QStringLiteral("Teszt Elek")};
    tvxtest::TTruncateEachTest FUres{Db(), {"partszin", "szinek"}};

    void SetUp() override
    {
        // Partner -1 marks a shared colour. Row 3 belongs to partner 8 and must stay out of
        // partner 7's lists. The explicit ids do not advance the sequence, so setval moves it to
        // 10 and the next generated id is 11, clear of the rows here.
        Db().Exec("insert into partszin (id, partner, szin, szintipus, pantone) values"
                  " (1, -1, 'Kék közös', 1, 'C'), (2, 7, 'Zöld egyedi', 0, null), (3, 8, 'Más partneré', 0, null);"
                  "select setval('partszin_id_seq', 10)");
    }
    // Walks the form's own dataset, so the names come in display order and with the current
    // filter. The cursor is left at the end, so a test must call Locate before it acts on a row.
    static QStringList Nevek(TPartszinForm& f)
    {
        QStringList l;
        for (f.qSzin->First(); !f.qSzin->Eof(); f.qSzin->Next())
            l << f.qSzin->FBN(QStringLiteral("szin"))->AsString();
        return l;
    }
};

TEST_F(PartszinTorzs, SharedAndPartnerColours)
{
    TPartszinForm f;
    f.Megnyitas(-1);
    EXPECT_EQ(Nevek(f), QStringList({"Kék közös"})) << "without a partner only the shared colours";
    EXPECT_FALSE(f.cbKozosIs->isVisibleTo(&f));
    EXPECT_FALSE(f.btnUjEgyedi->isEnabled());
    f.Megnyitas(7);
    EXPECT_TRUE(f.cbKozosIs->isVisibleTo(&f));
    EXPECT_EQ(Nevek(f), QStringList({"Kék közös", "Zöld egyedi"}));
    f.cbKozosIs->setChecked(false);
    EXPECT_EQ(Nevek(f), QStringList({"Zöld egyedi"}));
    // The shared colours have to be listed again, because the steps below locate row 1, which is
    // shared.
    f.cbKozosIs->setChecked(true);

    // A new own colour.
    {
        TDialogScript s;
        // The handler runs while the name form is open inside UjClick; it types the name and
        // closes the form with mrOk.
        s.ExpectForm(QStringLiteral("TMTetelForm"), [](TForm* m) {
            qobject_cast<TMTetelForm*>(m)->DBEdit1->SetEditingText(QStringLiteral("Arany"));
            return TModalResult(mrOk);
        });
        f.UjClick(false);
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // concat_ws writes a boolean as "t", while the ::text casts further down give "true". It also
    // skips nulls, so an unfilled column would shorten the string and fail the comparison.
    EXPECT_EQ(Db().QueryValue("select concat_ws('|', partner, x_ins_user, x_aktiv) from partszin where szin='Arany'"),
              QStringLiteral("7|950|t"));
    EXPECT_EQ(f.qSzin->FBN(QStringLiteral("szin"))->AsString(), QStringLiteral("Arany")) << "reopened on the new row";

    // A Pantone colour has no sample: the group is off and saving clears the flag.
    ASSERT_TRUE(f.qSzin->Locate(QStringLiteral("id"), 1));
    // Row 1 carries the Pantone code "C" and row 2 has none, which is why the sample group is off
    // here and on for row 2.
    EXPECT_FALSE(f.grpMinta->isEnabled());
    f.qSzin->Edit();
    // Sets the flag through the dataset, past the disabled group, so that it is the saving itself
    // that has to clear it.
    f.qSzin->FBN(QStringLiteral("mintaok"))->SetAsBoolean(true);
    f.qSzin->Post();
    EXPECT_EQ(Db().QueryValue("select mintaok::text from partszin where id=1"), QStringLiteral("false"));
    ASSERT_TRUE(f.qSzin->Locate(QStringLiteral("id"), 2));
    EXPECT_TRUE(f.grpMinta->isEnabled());

    // The shared colour becomes the partner's.
    ASSERT_TRUE(f.qSzin->Locate(QStringLiteral("id"), 1));
    {
        TDialogScript s;
        s.Expect(QStringLiteral("Átállítja a színt egyedinek? A továbbiakban csak ennél a partnernél jelenik meg!"),
                 QStringLiteral("Igen"), TDialogScript::Exact);
        f.TipusValtasClick();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(Db().QueryValue("select partner from partszin where id=1").toInt(), 7);
    // The switch changes the row's partner from -1 to 7, and the form must still stand on it: the
    // delete below takes the current row.
    EXPECT_EQ(f.qSzin->FBN(QStringLiteral("id"))->AsInteger(), 1);

    // Deleting keeps the row, inactive, with who and when.
    {
        TDialogScript s;
        s.Expect(QStringLiteral("Valóban törli a színt?"), QStringLiteral("Igen"), TDialogScript::Exact);
        f.TorlesClick();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(Db().QueryValue("select concat_ws('|', x_aktiv, x_mod_user, x_mod_date is not null) from partszin where id=1"),
              QStringLiteral("f|950|t"));
    EXPECT_FALSE(Nevek(f).contains(QStringLiteral("Kék közös")));
}

TEST_F(PartszinTorzs, AFailedDeleteIsReportedAndTheColourStays)
{
    // The trigger fires on update, which is enough to break the delete because deleting a colour
    // only updates its row.
    Db().Exec("create function test_szin_hiba() returns trigger language plpgsql as"
              " $$ begin raise exception 'injected'; end $$;"
              "create trigger tr_szin_hiba before update on partszin for each row execute function test_szin_hiba()");
    TPartszinForm f;
    f.Megnyitas(7);
    ASSERT_TRUE(f.qSzin->Locate(QStringLiteral("id"), 2));
    TDialogScript s;
    s.Expect(QStringLiteral("Valóban törli a színt?"), QStringLiteral("Igen"));
    // Exact is left out here, since the expected text stops at the colon.
    s.Expect(QStringLiteral("A szín törlése nem sikerült: "), QStringLiteral("OK"));
    f.TorlesClick();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    // The cascade drops the trigger together with its function; otherwise later updates of
    // partszin would keep failing.
    Db().Exec("drop function test_szin_hiba() cascade");
    EXPECT_EQ(Db().QueryValue("select x_aktiv::text from partszin where id=2"), QStringLiteral("true"));
    EXPECT_EQ(f.qSzin->FBN(QStringLiteral("id"))->AsInteger(), 2);
}

TEST_F(PartszinTorzs, ThePickerReturnsTheChosenColourAndPartColoursAreKept)
{
    QString szin;
    {
        TDialogScript s;
        // The picker is modal, so the check of the starting row and the click on OK happen inside
        // this handler. Returning ModalResult passes on what the button set.
        s.ExpectForm(QStringLiteral("TPartszinForm"), [](TForm* f) {
            auto* p = qobject_cast<TPartszinForm*>(f);
            EXPECT_EQ(p->qSzin->FBN(QStringLiteral("id"))->AsInteger(), 2) << "positioned on the id";
            p->btnOK->click();
            return p->ModalResult();
        });
        EXPECT_TRUE(Partszin::PartszinValasztas(szin, 7, 2));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(szin, QStringLiteral("Zöld egyedi"));
    {
        TDialogScript s;
        s.ExpectForm(QStringLiteral("TPartszinForm"), QStringLiteral("Bezárás"));
        // Closing the form without choosing makes the picker return false.
        EXPECT_FALSE(Partszin::PartszinValasztas(szin, 7, 2));
    }

    TSzinekForm f(55);
    f.UjSorClick();
    f.qSzinek->FBN(QStringLiteral("nev"))->SetAsString(QStringLiteral("Direkt 1"));
    // Asking for another row also stores the pending "Direkt 1", as there is one explicit Post and
    // yet two rows are found below. The code 55 comes from the form's constructor argument.
    f.UjSorClick();
    f.qSzinek->FBN(QStringLiteral("nev"))->SetAsString(QStringLiteral("Direkt 2"));
    f.qSzinek->Post();
    EXPECT_EQ(Db().QueryRows("select kod || ':' || nev from szinek order by id"),
              QStringList({"55:Direkt 1", "55:Direkt 2"}));
    TDialogScript s;
    s.Expect(QStringLiteral("Valóban törli a kijelölt sort?"), QStringLiteral("Igen"));
    f.TorlesClick();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    // The count has no filter on activity, so a part colour is really removed, unlike a colour of
    // the master.
    EXPECT_EQ(Db().QueryValue("select count(*) from szinek").toInt(), 1);
}

}  // namespace

}  // namespace test_partszin
